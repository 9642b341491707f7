#include "core/ini.h"

#include <arpa/inet.h>

#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/boardfs.h"
#include "common/ini_number.h"
#include "core/log.h"
#include "core/syspath.h"
#include "core/util.h"

InitInfo_t InitInfo;
// Defaults hold from load time on, before (and without) a settings file.
static const bool s_defaults = (inifile_set_defaults(&InitInfo), true);

const char* const kTessindIniPath = "/usr/local/lib/Tessind/Tessind.ini";

namespace {
// ADDR: one dotted IPv4 address (a bad one leaves the default); ADDRS: a list of them,
// separated by commas or blanks (a bad one is left out).
enum Kind { INT, TEXT, ADDR, ADDRS };

struct IniKey {
    const char* key;
    const char* label;  // the echo's label; null: the key itself
    Kind kind;
    size_t offset;
    int32_t idef;
    const char* sdef;
    int32_t lo, hi;  // the values an integer key takes; others keep the default
};

// Integer ranges: a switch is 0 or 1, counts, waits and intervals are not negative, a byte
// budget or frame count of 0 would stop its traffic, a percentage is 0 to 100. Levels run from
// 0 up to 65535, the highest the log itself sets (to write nothing). The tally pass waits at most 60 VDs
// (about a second) so the menus never sit on stale values. A key whose every value means
// something (or that nothing reads) is only checked for being a number.
enum : int32_t { ANY_LO = INT32_MIN, MAX = INT32_MAX, LEVEL_MAX = 65535, TALLY_VDS_MAX = 60 };

#define I(k, d, lo, hi) {#k, nullptr, INT, offsetof(InitInfo_t, k), d, nullptr, lo, hi}
#define SW(k, d) I(k, d, 0, 1)
#define N(k, d) I(k, d, ANY_LO, MAX)
#define T(k, d) {#k, nullptr, TEXT, offsetof(InitInfo_t, k), 0, d, 0, 0}
#define TL(k, l, d) {#k, l, TEXT, offsetof(InitInfo_t, k), 0, d, 0, 0}
#define A(k, kind, d) {#k, nullptr, kind, offsetof(InitInfo_t, k), 0, d, 0, 0}

const IniKey kKeys[] = {
    SW(TallyInit, 1),
    T(TallyInitFilePath, "/mnt/data/tallyinit.dat"),
    TL(TallyInitFileUsbDefaultPath, "TallyInitUsbDefaultPath", "/mnt/usb/usb1/"),
    TL(TallyInitFileUsbPath, "TallyInitUsbFilePath", "tallyinit.dat"),
    SW(AuxInit, 1),
    T(AuxInitFilePath, "/mnt/data/auxinit.dat"),
    TL(AuxInitFileUsbPath, "AuxInitUsbFilePath", "auxinit.dat"),
    SW(InitialRead, 1),
    I(InitialReadCmdInterval, 20, 0, MAX),
    SW(DebugMode, 0),
    I(LogInitLevel, 2, 0, LEVEL_MAX),
    I(LogExtLevel, 10, 0, LEVEL_MAX),
    SW(LogAddAllModule, 1),
    I(VSendByteCount, 256, 1, MAX),
    SW(AnalogDataPolling, 1),
    I(AnalogDataPollingCmdNum, 2, 0, MAX),
    N(AnalogDataPollingAdjustCmd, 25),  // 0 or less picks the fallback count
    I(AnalogDataPollingWaitVdMax, 3, 0, MAX),
    I(PieProcDataCnt, 1, 1, MAX),
    T(HostFilePath, "/usr/local/etc/menuconfig/hosts"),
    TL(HostFileWorkPath, "HostWorkFilePath", "/tmp/hosts"),
    I(InitReadSendCmdPer, 20, 0, 100),
    SW(InitReadSendQueue, 1),
    I(ClientRecvSize, 2048, 1, CLIENT_RECV_SIZE_MAX),
    I(ReadTallyDataInterval, 1, 0, TALLY_VDS_MAX),
    N(TallyInitCmdInterval, 10),
    N(AuxInitCmdInterval, 10),
    T(InitialReadFilePath, "/usr/local/lib/Tessind/initcmd.dat"),
    N(InitialReadCmdNum, 5),
    N(VSendCount, 5),
    N(MaxSendCount, 10),
    N(MinSendCount, 1),
    N(AnalogDataPollingInterval, 30),
    A(ClientListenAddress, ADDR, "127.0.0.1"),
    A(ProcessorPeers, ADDRS, ""),
    T(ControlNetBroadcast, ""),
    T(ControlNetNetmask, ""),
    T(ControlNetGateway, ""),
};

#undef I
#undef SW
#undef N
#undef T
#undef TL
#undef A

bool ipv4(const char* text, uint32_t* out)
{
    struct in_addr a;
    if (inet_pton(AF_INET, text, &a) != 1)
        return false;
    *out = ntohl(a.s_addr);
    return true;
}

// Calls each(word, ok, addr) for every word of an address list; ok when it is an address.
template <class Each>
void each_listed_address(const char* list, Each each)
{
    const char* p = list;
    while (*p) {
        while (*p == ' ' || *p == ',')
            ++p;
        size_t n = strcspn(p, ", ");
        if (n == 0)
            break;
        char word[INI_TEXT_SIZE];
        memcpy(word, p, n);
        word[n] = '\0';
        uint32_t addr = 0;
        bool ok = ipv4(word, &addr);
        each(word, ok, addr);
        p += n;
    }
}

void refuse_address(const char* key, const char* value, const char* outcome)
{
    // The value is cut short rather than the outcome.
    char line[INI_REFUSAL_SIZE];
    snprintf(line, sizeof line, "Tessind.ini: %.32s = [%.160s] is not an IPv4 address; %s", key,
             value, outcome);
    ini_refusal_add(line);
}

// An address value as the field takes it: a bad one is refused in a line, as a bad number is.
// False when nothing of the value was taken (nothing to echo).
bool take_addresses(const IniKey& k, const char* value, char* field)
{
    if (k.kind == ADDR) {
        uint32_t addr;
        if (ipv4(value, &addr)) {
            ifd_strncpy(field, value, INI_TEXT_SIZE);
            return true;
        }
        ifd_strncpy(field, k.sdef, INI_TEXT_SIZE);
        char outcome[64];
        snprintf(outcome, sizeof outcome, "the default %s is used.", k.sdef);
        refuse_address(k.key, value, outcome);
        return false;
    }
    std::string kept;
    each_listed_address(value, [&](const char* word, bool ok, uint32_t) {
        if (!ok) {
            refuse_address(k.key, word, "it is left out.");
            return;
        }
        // One comma between the kept ones: never longer than the value.
        if (!kept.empty())
            kept += ',';
        kept += word;
    });
    ifd_strncpy(field, kept.c_str(), INI_TEXT_SIZE);
    return true;
}
}  // namespace

void inifile_set_defaults(InitInfo_t* info)
{
    memset(info, 0, sizeof *info);
    for (const IniKey& k : kKeys) {
        char* field = (char*)info + k.offset;
        if (k.kind == INT)
            *(int32_t*)field = k.idef;
        else
            ifd_strncpy(field, k.sdef, INI_TEXT_SIZE);
    }
    ifd_strncpy(info->QumoPath, "/usr/local/sbin/qumo", INI_TEXT_SIZE);
}

int inifile_apply_line(InitInfo_t* info, const char* line)
{
    if (line[0] == '#')
        return 0;
    const char* eq = strchr(line, '=');
    if (!eq)
        return 0;
    size_t klen = (size_t)(eq - line);
    char value[INI_TEXT_SIZE];
    size_t n = 0;
    for (const char* p = eq + 1; *p && n < INI_TEXT_SIZE - 1; ++p)
        if (*p != '\r' && *p != '\n')
            value[n++] = *p;
    value[n] = '\0';
    for (const IniKey& k : kKeys) {
        if (strlen(k.key) != klen || strncmp(k.key, line, klen) != 0)
            continue;
        char* field = (char*)info + k.offset;
        const char* label = k.label ? k.label : k.key;
        if (k.kind == INT) {
            int32_t v = 0;
            if (ini_number_setting("Tessind.ini", k.key, value, k.lo, k.hi, k.idef, &v))
                printf("Tessind: %s = %d.\n", label, v);
            *(int32_t*)field = v;
        } else if (k.kind == TEXT) {
            ifd_strncpy(field, value, INI_TEXT_SIZE);
            printf("Tessind: %s = %s.\n", label, field);
        } else if (take_addresses(k, value, field)) {
            printf("Tessind: %s = %s.\n", label, field);
        }
        return 1;
    }
    for (const IniKey& k : kKeys)
        if (ini_blank_key("Tessind.ini", line, klen, value, k.key))
            break;
    return 0;
}

int load_inifile_from(const char* path)
{
    inifile_set_defaults(&InitInfo);
    ini_refusals_clear();
    FILE* f = board_fopen_read(path);
    if (!f) {
        printf("Tessind: could not open INI file [%s], use default value.\n", path);
        return 0;
    }
    // A line longer than the limit is taken up to the limit; its tail is skipped rather than
    // read as a line of its own (a comment's tail must not become a setting).
    char line[INI_LINE_MAX + 1];
    for (;;) {
        int c = 0;
        size_t n = 0;
        bool any = false;
        while ((c = getc(f)) != EOF) {
            any = true;
            if (c == '\n')
                break;
            if (n < INI_LINE_MAX)
                line[n++] = (char)c;
        }
        if (!any)
            break;
        line[n] = '\0';
        inifile_apply_line(&InitInfo, line);
        if (c == EOF)
            break;
    }
    ifd_fclose(f);
    return 0;
}

int load_inifile() { return load_inifile_from(ifd_path(kTessindIniPath).c_str()); }

void inifile_log_refusals()
{
    // The start-up module: on whatever "LogAddAllModule" says.
    ini_refusals_flush([](const char* line) { Log_Output(LOG_ERROR, 1, "%s", line); });
}

uint32_t inifile_client_listen_addr()
{
    uint32_t addr;
    return ipv4(InitInfo.ClientListenAddress, &addr) ? addr : INADDR_LOOPBACK;
}

bool inifile_processor_peer(uint32_t addr)
{
    bool found = false;
    each_listed_address(InitInfo.ProcessorPeers,
                        [&](const char*, bool ok, uint32_t a) { found = found || (ok && a == addr); });
    return found;
}
