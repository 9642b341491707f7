// kw4.ini text applied as the program applies it at start-up: every text setting must stay
// terminated inside its global.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        // The settings are echoed on standard output as the program starts.
        if (!freopen("/dev/null", "w", stdout))
            abort();
        return true;
    }();
    (void)ready;
    if (size == 0)
        return 0;
    FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (!f)
        return 0;
    IniApplyStream(f);
    fclose(f);
    const struct {
        const char* text;
        size_t size;
    } texts[] = {{GL_ServerAddress, sizeof GL_ServerAddress},
                 {GL_RegistDataPath, sizeof GL_RegistDataPath},
                 {GL_TempFile, sizeof GL_TempFile},
                 {GL_FormatCommand, sizeof GL_FormatCommand},
                 {GL_LogFileName, sizeof GL_LogFileName}};
    for (const auto& t : texts)
        if (!memchr(t.text, 0, t.size))
            abort();
    return 0;
}
