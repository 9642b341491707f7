// The set-up texts kw4 checks before they reach a tool's argument vector, the daemon or a
// comparison: the NFS server, mount point and mount options (as typed and as kept), the network
// table's list tallies, the lock code typed, a device name that becomes a file name and the
// disk table's refresh lines, each line of the input one text put through every check; and the
// whole input as a tool's or a device's text (df output, a status file's model line). Each
// check is held to what its header promises, against a rule written here apart from it.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/version.h"
#include "base/files.h"
#include "base/ini.h"
#include "base/setuplock.h"
#include "common/nfs_option.h"
#include "pages/syssetup/lock.h"
#include "pages/syssetup/maintenance.h"
#include "pages/syssetup/netconf.h"
#include "pages/syssetup/newinstall.h"
#include "fuzz_check.h"
#include "kw4_fuzz_start.h"

namespace {

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> out;
    size_t at = 0;
    for (;;) {
        const size_t next = s.find(sep, at);
        out.push_back(s.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos)
            return out;
        at = next + 1;
    }
}

bool controlFree(const std::string& s)
{
    for (unsigned char c : s)
        if (c < 32 || c == 127)
            return false;
    return true;
}

// One argument for the network tools: not empty, no leading "-", no control character.
void valueUsable(const std::string& s)
{
    check(NFS_ValueUsable(s.c_str()) == (!s.empty() && s[0] != '-' && controlFree(s)));
}

// The mount's option argument: only allowed options, the typed ones first in their order, then
// nosuid and nodev unless typed; refused whole when one option is not allowed or it does not fit.
void mountOptions(const std::string& s)
{
    std::vector<std::string> typed = s.empty() ? std::vector<std::string>{} : split(s, ',');
    bool allowed = true, nosuid = false, nodev = false;
    for (const std::string& o : typed) {
        allowed = allowed && nfs_mount_option_allowed(o);
        nosuid |= o == "nosuid";
        nodev |= o == "nodev";
    }
    std::string want = s;
    if (!nosuid)
        want += want.empty() ? "nosuid" : ",nosuid";
    if (!nodev)
        want += ",nodev";
    for (unsigned size : {128u, 24u, 1u}) {
        char out[128];
        memset(out, 'X', sizeof out);
        const int r = NFS_MountOptions(s.c_str(), out, size);
        check(r == (allowed && want.size() < size));
        if (!r)
            continue;
        check(memchr(out, 0, size) != nullptr);
        check(out == want);
        for (const std::string& o : split(out, ','))
            check(nfs_mount_option_allowed(o) && !o.empty() && o.find(' ') == std::string::npos);
    }
    // An allowed option is a plain word of the list or a key with a number: never a space, a
    // control character, a quote or a second "=".
    for (const std::string& o : typed)
        if (nfs_mount_option_allowed(o)) {
            check(controlFree(o) && o.find_first_of(" \"'\\,") == std::string::npos);
            check(o.find('=') == o.rfind('='));
        }
}

// A typed NFS setting: the characters that are not control characters, in order, at most 31
// and never more than the room.
void typedText(const std::string& s)
{
    for (unsigned size : {32u, 8u, 1u}) {
        char out[32];
        memset(out, 'X', sizeof out);
        NetConf_TypedText(s.c_str(), out, size);
        check(memchr(out, 0, size) != nullptr);
        std::string want;
        for (unsigned char c : s)
            if (!iscntrl(c) && want.size() < size - 1 && want.size() < 31)
                want.push_back((char)c);
        check(out == want);
        // What the page sends, read back by the mount: usable unless empty or an option.
        valueUsable(out);
    }
}

// The network table after a list tally: used rows from row 0 on, each text ended, ids unique.
void networkTable(const std::string& s)
{
    const int r = NetConf_Update(s.c_str());
    check(r >= -2 && r < NETCONF_ROWS);
    bool free = false;
    for (int i = 0; i < NETCONF_ROWS; ++i) {
        const NetConfRow& row = NetConf[i];
        terminated(row.id);
        terminated(row.name);
        terminated(row.control);
        terminated(row.data);
        terminated(row.peripheral);
        if (!row.id[0]) {
            free = true;
            continue;
        }
        check(!free);
        for (int j = 0; j < i; ++j)
            check(strcmp(NetConf[j].id, row.id) != 0);
    }
    if (r >= 0)
        check(NetConf[r].id[0] != 0);
}

// The lock code: a typed text is accepted when its first 16 characters are the code.
void lockCode(const std::string& s)
{
    const std::string cut = s.substr(0, 16);
    memset(SetupLock.code, 0, sizeof SetupLock.code);
    memcpy(SetupLock.code, cut.data(), cut.size());
    check(SetupLock_CodeAccepted(s.c_str()));
    SetupLock.code[0] = cut.empty() ? 'x' : (char)(cut[0] ^ 1);
    if (strcmp(s.c_str(), GL_SetupLockMasterPassword) != 0)
        check(!SetupLock_CodeAccepted(s.c_str()));
}

// A device name that becomes a file name: 1 to 15 letters, digits, "_" or "-".
void deviceName(const std::string& s)
{
    bool plain = !s.empty() && s.size() <= 15;
    for (unsigned char c : s)
        plain = plain && c < 128 && (isalnum(c) || c == '_' || c == '-');
    check(DeviceVersion_NameUsable(s.c_str()) == plain);
}

// A refresh result line into the disk table: an index of the table or -1, every text ended.
void refreshLine(const std::string& s)
{
    const int r = Maintenance_RefreshLine(s.c_str());
    check(r >= -1 && r < DISK_FORMAT_ROWS);
    for (const DiskFormatRow& row : DiskFormat) {
        terminated(row.device);
        terminated(row.size);
        terminated(row.used);
        terminated(row.free);
        terminated(row.mount);
    }
}

// Texts a tool or a device wrote, read whole: the df figures (at most 15 characters each, no
// blank; "--" for all without a second line of four fields) and a status file's model text.
void toolOutput(const std::string& s)
{
    char size[16], used[16], free[16];
    memset(size, 'X', sizeof size);
    memset(used, 'X', sizeof used);
    memset(free, 'X', sizeof free);
    const int r = Maintenance_DfFigures(s.c_str(), size, used, free);
    for (const char* f : {size, used, free}) {
        check(memchr(f, 0, 16) != nullptr);
        for (const char* p = f; *p; ++p)
            check((unsigned char)*p > ' ');
        if (!r)
            check(strcmp(f, "--") == 0);
    }
    for (unsigned n : {16u, 8u, 3u, 1u}) {
        char model[16];
        memset(model, 'X', sizeof model);
        const bool found = NewInstall_ModelText(s.c_str(), model, n);
        check(memchr(model, 0, n) != nullptr && strlen(model) <= 15);
        if (!found)
            check(std::string(model) == std::string("--").substr(0, n - 1));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool started = kw4_fuzz_start("kw4_setuptext_fuzz");
    (void)started;
    memset(NetConf, 0, sizeof NetConf);
    memset(DiskFormat, 0, sizeof DiskFormat);
    const std::string text((const char*)data, size);
    toolOutput(text.substr(0, text.find('\0')));
    for (std::string line : split(text, '\n')) {
        line = line.substr(0, line.find('\0'));  // a C text ends at its NUL
        valueUsable(line);
        mountOptions(line);
        typedText(line);
        networkTable(line);
        lockCode(line);
        deviceName(line);
        refreshLine(line);
    }
    return 0;
}
