// The devices' self-diagnosis status files as kw4 reads them, below a scratch PANEL_ROOT: the
// fetch of a switcher's, an effects unit's, my panel's or a DCU's file (SelfDiag_GetStatusDat_*),
// the transfer answered with the bytes at the local copy's place, and the file applied line by
// line against the kind's rule table for the model types the input picks; the self-diagnosis
// notices of the same devices between the files. Every entry keeps a known state and ended
// texts, the error count is what the entries hold and the log stays inside its rows.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "pages/diag/selfdiag.h"
#include "services/filexfer.h"
#include "util/syspath.h"
#include "widgets/ba.h"
#include "fuzz_check.h"
#include "fuzz_link.h"
#include "kw4_fuzz_start.h"

namespace {
const int kSwrModels[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};
const int kFxuModels[] = {0, 1, 2, 4, 8, 32};
const int kPnlModels[] = {0, 512};

void setDevice(DeviceRecord& d, const char* name, const char* id, int model)
{
    memset(&d, 0, sizeof d);
    strcpy(d.name, name);
    strcpy(d.id, id);
    d.model_type = model;
}

// The request line a fetch queued: its label and the local copy's board path; false for none.
bool queuedTransfer(std::string* label, std::string* local)
{
    for (std::string l : Net_PeekTextQueue()) {
        const size_t hash = l.find("#L"), comma = l.find(',', hash), host = l.find(",MYHOST:");
        if (hash == std::string::npos || comma == std::string::npos || host == std::string::npos)
            continue;
        *label = l.substr(hash + 2, comma - hash - 2);
        *local = l.substr(host + 8);
        while (!local->empty() && local->back() == '\n')
            local->pop_back();
        return true;
    }
    return false;
}

void quiet()
{
    Net_TestReset();
    Net_TestSetAutoConnect(false);
}

// Fetches one status file and answers its transfer with the bytes (result "OK", or a failure
// when ok is false).
void statusFile(int which, const uint8_t* data, size_t n, bool ok, unsigned job)
{
    quiet();
    int r;
    switch (which) {
    case 0: r = SelfDiag_GetStatusDat_SWR("SWR1"); break;
    case 1: r = SelfDiag_GetStatusDat_SWR("SWR2"); break;
    case 2: r = SelfDiag_GetStatusDat_FXU("FXU1"); break;
    default: r = SelfDiag_GetStatusDat_PNL(which - 3); break;
    }
    check(r == 0);
    std::string label, local;
    check(queuedTransfer(&label, &local));
    quiet();
    fuzz_write_file(PanelPath(local), data, n);
    const std::string ack = "L" + label + "," + std::to_string(job);
    FileProc(MSG_TALLY, (MsgArg) "File@Transfer@Transfer", (MsgArg)ack.c_str(), 0, 0);
    const std::string result = std::to_string(job) + (ok ? ",OK" : ",NG(no file)");
    FileProc(MSG_TALLY, (MsgArg) "File@Transfer@Status", (MsgArg)result.c_str(), 0, 0);
    unlink(PanelPath(local).c_str());
}

// A notice: the part's text up to its first zero byte the item, the rest the value.
void notice(int kind, const uint8_t* data, size_t n)
{
    const std::string text((const char*)data, n);
    const size_t zero = text.find('\0');
    const std::string item = text.substr(0, zero);
    std::string value = zero == std::string::npos ? "" : text.substr(zero + 1);
    value = value.substr(0, value.find('\0'));
    switch (kind) {
    case 0: SelfDiag_SWR_Tally(item.c_str(), value.c_str()); break;
    case 1: SelfDiag_FXU_Tally(item.c_str(), value.c_str()); break;
    default: SelfDiag_PNL_Tally(item.c_str(), value.c_str()); break;
    }
}

void checkRecord(const DeviceRecord& d, int entries)
{
    for (int i = 0; i < DEV_STATUS_SWR; ++i) {
        const DeviceStatusEntry& e = d.status[i];
        check(i < entries || e.state == 0);
        check(e.state == 0 || e.state == 1 || e.state == 2 || e.state == 128 || e.state == 129 || e.state == 130);
        check(memchr(e.message, 0, sizeof e.message) != nullptr);
        check(memchr(e.time, 0, sizeof e.time) != nullptr);
    }
}

void checkAll()
{
    int errors = 0;
    auto count = [&](const DeviceRecord& d, int entries) {
        checkRecord(d, entries);
        for (int i = 0; i < entries; ++i)
            errors += d.status[i].state >= 128;
    };
    count(DEV_Swr[0], DEV_STATUS_SWR);
    count(DEV_Swr[1], DEV_STATUS_SWR);
    count(DEV_Fxu[0], DEV_STATUS_FXU);
    count(DEV_Pnl[0], DEV_STATUS_PNL);
    count(DEV_Dcu[0], DEV_STATUS_PNL);
    count(DEV_Dcu[1], DEV_STATUS_PNL);
    check(SelfDiag_GetLogMax() >= 0 && SelfDiag_GetLogMax() <= SELFDIAG_LOG_ROWS);
    // The count goes over my devices; SWR2 is another panel's.
    for (int i = 0; i < DEV_STATUS_SWR; ++i)
        errors -= DEV_Swr[1].status[i].state >= 128;
    check(GL_ErrorExist == errors);
}
}  // namespace

// Input: [switcher models][effects-unit and panel models][failures] then parts as fuzz_next_part
// reads them: kind % 9 below 6 a status file (SWR1, SWR2, FXU1, my panel, DCU1, DCU2), 6 to 8
// a notice of a switcher, an effects unit or the panel. The first byte picks the model types
// of SWR1 (% 12) and SWR2 (/ 12), the second those of FXU1, my panel and DCU1; bit n of the
// failure byte: transfers n, n + 8 ... fail.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        kw4_fuzz_start("kw4-statusdat-fuzz");
        for (const char* d : {"/var", "/var/tmp"})
            mkdir((fuzz_scratch_root_path() + d).c_str(), 0755);
        GL_ErrorPopup = 0;  // no screen: the popup stays down
        return true;
    }();
    (void)ready;
    if (size < 3)
        return 0;
    Device_Preset();
    SelfDiag_Reset();
    SelfDiag_SetClock(1798462800);
    GL_ErrorExist = 0;
    setDevice(DEV_Swr[0], "SWR1", "SWR001D001", kSwrModels[data[0] % 12]);
    setDevice(DEV_Swr[1], "SWR2", "SWR002D001", kSwrModels[data[0] / 12 % 12]);
    setDevice(DEV_Fxu[0], "FXU1", "FXU001D001", kFxuModels[data[1] % 6]);
    setDevice(DEV_Pnl[0], "PNL1", "PNL001D001", kPnlModels[data[1] / 6 % 2]);
    setDevice(DEV_Dcu[0], "DCU1", "DCU001D001", kPnlModels[data[1] / 12 % 2]);
    setDevice(DEV_Dcu[1], "DCU2", "DCU002D001", 0);
    SYS_SwrMax = 2;
    SYS_FxuMax = SYS_PnlMax = 1;
    DEV_MySwr[0] = &DEV_Swr[0], DEV_MyFxu[0] = &DEV_Fxu[0], DEV_MyPnl[0] = &DEV_Pnl[0];
    SYS_MySwrMax = SYS_MyFxuMax = SYS_MyPnlMax = 1;
    SYS_RefSwrType = data[1] & 0x80 ? 4 : 1;
    const unsigned failures = data[2];
    size_t pos = 3;
    FuzzPart part;
    int transfers = 0;
    unsigned job = 100;
    while (fuzz_next_part(data, size, &pos, &part)) {
        const int kind = part.kind % 9;
        if (kind < 6) {
            statusFile(kind, part.bytes, part.size, ((failures >> (transfers % 8)) & 1) == 0, job++);
            ++transfers;
        } else {
            notice(kind - 6, part.bytes, part.size);
        }
        checkAll();
    }
    File_Reset();
    quiet();
    SelfDiag_Reset();
    return 0;
}
