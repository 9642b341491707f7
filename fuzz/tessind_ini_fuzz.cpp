// Tessind.ini lines, one a line of the input, applied to a settings record of its own: every
// text setting must stay terminated inside its field.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/ini.h"
#include "core/log.h"
#include "tessind_fuzz_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        // The settings are echoed on standard output as the daemon starts.
        tessind_fuzz_quiet();
        return true;
    }();
    (void)ready;
    InitInfo_t info;
    inifile_set_defaults(&info);
    std::string text(reinterpret_cast<const char*>(data), size);
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        // A line as read from the file is a C string: it ends at its first NUL.
        inifile_apply_line(&info, line.c_str());
        if (nl == std::string::npos)
            break;
        pos = nl + 1;
    }
    const char* texts[] = {info.TallyInitFilePath, info.TallyInitFileUsbDefaultPath,
                           info.TallyInitFileUsbPath, info.AuxInitFilePath, info.AuxInitFileUsbPath,
                           info.HostFilePath, info.HostFileWorkPath, info.InitialReadFilePath,
                           info.ClientListenAddress, info.QumoPath};
    for (const char* t : texts)
        if (!memchr(t, 0, INI_TEXT_SIZE))
            abort();
    return 0;
}
