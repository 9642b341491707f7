// Register data file and folder names as kw4 reads them back from the daemon's file engine:
// the power-on auto load's PWON_LD searches (category finds, the frame-memory folder list and
// still finds) answered with hostile names through the engine's reply tallies, the register
// file name parse of every region group, and the register list lines the register cache keeps.
// The text link stays down, so every request line stays queued for the target to answer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/ini.h"
#include "base/message.h"
#include "base/netlink.h"
#include "app/status.h"
#include "services/autoload.h"
#include "services/filexfer.h"
#include "services/regcache.h"
#include "services/regname.h"
#include "util/syspath.h"
#include "fuzz_check.h"
#include "kw4_fuzz_start.h"

namespace {
const char* const kDevices[] = {"PNL", "SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};

struct Job {
    std::string status;  // the status path of the request's group
    unsigned label;
    unsigned job;
};

void reply(const std::string& path, const std::string& value)
{
    FileProc(MSG_TALLY, (MsgArg)path.c_str(), (MsgArg)value.c_str(), 0, 0);
}

// Acknowledges every queued request with a job id of its own.
std::vector<Job> acknowledge(unsigned* next)
{
    std::vector<Job> jobs;
    for (std::string l : Net_PeekTextQueue()) {
        const size_t sp = l.find(' '), hash = l.find("#L");
        if (sp == std::string::npos || hash == std::string::npos || hash < sp)
            continue;
        const std::string path = l.substr(sp + 1, hash - sp - 1);
        const unsigned label = (unsigned)strtoul(l.c_str() + hash + 2, nullptr, 10);
        Job j{path.substr(0, path.rfind('@')) + "@Status", label, (*next)++};
        reply(path, "L" + std::to_string(label) + "," + std::to_string(j.job));
        jobs.push_back(j);
    }
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    return jobs;
}

void parse_everywhere(const std::string& name)
{
    for (int group = -1; group <= 41; ++group) {
        char path[XFER_PATH * 2];
        snprintf(path, sizeof path, "%s", name.c_str());
        RegisterFileInfo info;
        RegNameParts parts;
        memset(&info, 0xA5, sizeof info);
        if (name2info_grp(path, &info, group, &parts) == 0) {
            check(memchr(info.regname, 0, sizeof info.regname) != nullptr);
            check(memchr(info.name, 0, sizeof info.name) != nullptr);
            check(memchr(parts.region, 0, sizeof parts.region) != nullptr);
            check(memchr(parts.ext, 0, sizeof parts.ext) != nullptr);
        }
    }
    const size_t slash = name.rfind('/');
    const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    RegName_DeviceOfDir(base.c_str());
    RegName_Kind(base.c_str());
    check(strlen(fname2dispname(base.c_str())) < 32);
    check(strlen(dispname2fname(base.c_str())) < 32);
}

// The lines of one round, up to an empty line.
std::vector<std::string> round_lines(const std::string& text, size_t* at)
{
    std::vector<std::string> out;
    while (*at < text.size()) {
        size_t nl = text.find('\n', *at);
        std::string line = text.substr(*at, nl == std::string::npos ? std::string::npos : nl - *at);
        *at = nl == std::string::npos ? text.size() : nl + 1;
        if (line.empty())
            break;
        out.push_back(line);
    }
    return out;
}
}  // namespace

// Input: [device][flags] then rounds of lines, an empty line between rounds. A line: one byte
// picking the pending request (or, past the requests, the register list a line goes to), then
// the name or list value. Flag bit 0: the new frame memory (folder list and still finds).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = kw4_fuzz_start("kw4-regnames-fuzz");
    (void)ready;
    if (size < 2)
        return 0;
    File_Reset();
    AutoLoad_Reset();
    Device_Preset();
    SYS_SwrMax = 2;
    strcpy(DEV_Swr[0].name, "SWR1");
    strcpy(DEV_Swr[0].id, "SWR000D001");
    strcpy(DEV_Swr[1].name, "SWR2");
    strcpy(DEV_Swr[1].id, "SWR000D002");
    DEV_MySwr[0] = &DEV_Swr[0];
    DEV_MySwr[1] = &DEV_Swr[1];
    SYS_MySwrMax = 2;
    strcpy(DEV_Pnl[0].name, "PNL1");
    strcpy(DEV_Pnl[0].id, "PNL001D001");
    DEV_MyPnl[0] = &DEV_Pnl[0];
    snprintf(GL_RegistDataPath, sizeof GL_RegistDataPath, "/mnt/data/");
    GL_AutoLoad = 1;
    memset(GL_FileLock, 0, sizeof GL_FileLock);
    SYS_FmemV6 = data[1] & 1;
    AutoLoad_DataExist(kDevices[data[0] % 7]);

    static const char* const kLists[] = {
        "Effect@Effect@Attribute@List@M/E-1", "Effect@Master Timeline@Store/Recall@List",
        "Snapshot@Master Snapshot@Store/Recall@List", "Shotbox@Register@Store/Recall@List",
        "Macro@Register@List", "Snapshot@Snapshot@Attribute@M/E-1@List",
        "Snapshot@Wipe Snapshot@M/E-1@List", "Snapshot@Key Snapshot@Attribute@Key1@List",
        "Snapshot@Snapshot@Clip Event@M/E-1@List"};
    const std::string text((const char*)data + 2, size - 2);
    size_t at = 0;
    unsigned next = 100;
    for (int round = 0; round < 8 && at < text.size(); ++round) {
        std::vector<Job> jobs = acknowledge(&next);
        for (const std::string& line : round_lines(text, &at)) {
            const unsigned pick = (unsigned char)line[0];
            const std::string value = line.substr(1);
            parse_everywhere(value);
            if (pick < jobs.size()) {
                const Job& j = jobs[pick];
                if (AutoLoad_FindLabel() && (int)j.label == AutoLoad_FindLabel())
                    AutoLoadFind_Tally(value.c_str());  // as the status page hands it on
                else
                    reply(j.status, std::to_string(j.job) + "," + value + ",Thu Dec 15 09:32:43 2026");
            } else {
                const char* list = kLists[pick % (sizeof kLists / sizeof kLists[0])];
                RegisterProc(MSG_TALLY, (MsgArg)list, (MsgArg)value.c_str(), 0, 0);
            }
        }
        for (const Job& j : jobs) {
            if (AutoLoad_FindLabel() && (int)j.label == AutoLoad_FindLabel())
                AutoLoadFindEnd_Tally();
            else
                reply(j.status, std::to_string(j.job) + ",OK");
        }
    }
    for (int i = 0; i < AutoLoad_FoundCount(); ++i) {
        check(strlen(AutoLoad_FoundSource(i)) < XFER_PATH);
        check(strlen(AutoLoad_FoundDestination(i)) < XFER_PATH);
    }
    AutoLoad_Reset();
    File_Reset();
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    return 0;
}
