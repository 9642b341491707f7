#include "core/ini.h"

#include <arpa/inet.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/syspath.h"
#include "core/util.h"

InitInfo_t InitInfo;
// Defaults hold from load time on, before (and without) a settings file.
static const bool s_defaults = (inifile_set_defaults(&InitInfo), true);

const char* const kTessindIniPath = "/usr/local/lib/Tessind/Tessind.ini";

namespace {
enum Kind { INT, TEXT };

struct IniKey {
    const char* key;
    const char* label;  // the echo's label; null: the key itself
    Kind kind;
    size_t offset;
    int32_t idef;
    const char* sdef;
};

#define I(k, d) {#k, nullptr, INT, offsetof(InitInfo_t, k), d, nullptr}
#define T(k, d) {#k, nullptr, TEXT, offsetof(InitInfo_t, k), 0, d}
#define TL(k, l, d) {#k, l, TEXT, offsetof(InitInfo_t, k), 0, d}

const IniKey kKeys[] = {
    I(TallyInit, 1),
    T(TallyInitFilePath, "/mnt/data/tallyinit.dat"),
    TL(TallyInitFileUsbDefaultPath, "TallyInitUsbDefaultPath", "/mnt/usb/usb1/"),
    TL(TallyInitFileUsbPath, "TallyInitUsbFilePath", "tallyinit.dat"),
    I(AuxInit, 1),
    T(AuxInitFilePath, "/mnt/data/auxinit.dat"),
    TL(AuxInitFileUsbPath, "AuxInitUsbFilePath", "auxinit.dat"),
    I(InitialRead, 1),
    I(InitialReadCmdInterval, 20),
    I(DebugMode, 0),
    I(LogInitLevel, 2),
    I(LogExtLevel, 10),
    I(LogAddAllModule, 1),
    I(VSendByteCount, 256),
    I(AnalogDataPolling, 1),
    I(AnalogDataPollingCmdNum, 2),
    I(AnalogDataPollingAdjustCmd, 25),
    I(AnalogDataPollingWaitVdMax, 3),
    I(PieProcDataCnt, 1),
    T(HostFilePath, "/usr/local/etc/menuconfig/hosts"),
    TL(HostFileWorkPath, "HostWorkFilePath", "/tmp/hosts"),
    I(InitReadSendCmdPer, 20),
    I(InitReadSendQueue, 1),
    I(ClientRecvSize, 2048),
    I(ReadTallyDataInterval, 1),
    I(TallyInitCmdInterval, 10),
    I(AuxInitCmdInterval, 10),
    T(InitialReadFilePath, "/usr/local/lib/Tessind/initcmd.dat"),
    I(InitialReadCmdNum, 5),
    I(VSendCount, 5),
    I(MaxSendCount, 10),
    I(MinSendCount, 1),
    I(AnalogDataPollingInterval, 30),
    T(ClientListenAddress, "127.0.0.1"),
    T(ProcessorPeers, ""),
    T(ControlNetBroadcast, ""),
    T(ControlNetNetmask, ""),
    T(ControlNetGateway, ""),
};

#undef I
#undef T
#undef TL

// Decimal with leading blanks and a sign, trailing text ignored, no digits 0; clamped to 32 bits.
int32_t parse_int(const char* s)
{
    errno = 0;
    long long v = strtoll(s, nullptr, 10);
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return (int32_t)v;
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
            int32_t v = parse_int(value);
            if (k.offset == offsetof(InitInfo_t, ClientRecvSize) &&
                (v < 1 || v > CLIENT_RECV_SIZE_MAX))
                v = 2048;
            *(int32_t*)field = v;
            printf("Tessind: %s = %d.\n", label, v);
        } else {
            ifd_strncpy(field, value, INI_TEXT_SIZE);
            printf("Tessind: %s = %s.\n", label, field);
        }
        return 1;
    }
    return 0;
}

int load_inifile_from(const char* path)
{
    inifile_set_defaults(&InitInfo);
    FILE* f = fopen(path, "r");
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

uint32_t inifile_client_listen_addr()
{
    struct in_addr a;
    if (inet_pton(AF_INET, InitInfo.ClientListenAddress, &a) != 1)
        return INADDR_LOOPBACK;
    return ntohl(a.s_addr);
}

bool inifile_processor_peer(uint32_t addr)
{
    const char* p = InitInfo.ProcessorPeers;
    while (*p) {
        while (*p == ' ' || *p == ',')
            ++p;
        size_t n = strcspn(p, ", ");
        char word[32];
        if (n > 0 && n < sizeof word) {
            memcpy(word, p, n);
            word[n] = '\0';
            struct in_addr a;
            if (inet_pton(AF_INET, word, &a) == 1 && ntohl(a.s_addr) == addr)
                return true;
        }
        p += n;
    }
    return false;
}
