// Auto-load, error, progress and self-diagnosis notices (see notices_proc.h). A switcher
// decoder sits after cmd2 (auto load, progress: host 6 bytes before the value) or after cmd1
// (error status: 5 bytes); an effects-unit decoder after its key byte (host 7 bytes before,
// the byte count 5 and the channel map 4). The bridges call a decoder once a mirror copy, unit
// and channel: a notice is acted on only for the first of them, so nothing goes out twice.
#include "bridge/notices_proc.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/initread.h"
#include "core/log.h"
#include "core/menu_hooks.h"
#include "core/net.h"
#include "core/notices.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"

uint32_t AutoLoadExist_SWR1_cid = 0, AutoLoadExist_SWR2_cid = 0;
uint32_t AutoLoadStart_SWR1_cid = 0, AutoLoadStart_SWR2_cid = 0;
uint32_t AutoLoadExist_FXU1_cid = 0, AutoLoadExist_FXU2_cid = 0, AutoLoadExist_FXU3_cid = 0,
         AutoLoadExist_FXU4_cid = 0;
uint32_t AutoLoadStart_FXU1_cid = 0, AutoLoadStart_FXU2_cid = 0, AutoLoadStart_FXU3_cid = 0,
         AutoLoadStart_FXU4_cid = 0;

ProcNoticeHooks gProcNoticeHooks = {};

namespace {

enum { kModule = 272 };
enum { kSwr1 = 0, kSwr2 = 1, kFxu1 = 2 };  // units of the connection record

// A client that goes must not leave its bits to the next client in its slot.
const bool kBitmapsKnown = [] {
    for (uint32_t* b : {&AutoLoadExist_SWR1_cid, &AutoLoadExist_SWR2_cid, &AutoLoadStart_SWR1_cid,
                        &AutoLoadStart_SWR2_cid, &AutoLoadExist_FXU1_cid, &AutoLoadExist_FXU2_cid,
                        &AutoLoadExist_FXU3_cid, &AutoLoadExist_FXU4_cid, &AutoLoadStart_FXU1_cid,
                        &AutoLoadStart_FXU2_cid, &AutoLoadStart_FXU3_cid, &AutoLoadStart_FXU4_cid})
        ifd_register_client_bitmap(b);
    return true;
}();

uint32_t* const kFxuExist[4] = {&AutoLoadExist_FXU1_cid, &AutoLoadExist_FXU2_cid,
                                &AutoLoadExist_FXU3_cid, &AutoLoadExist_FXU4_cid};
uint32_t* const kFxuStart[4] = {&AutoLoadStart_FXU1_cid, &AutoLoadStart_FXU2_cid,
                                &AutoLoadStart_FXU3_cid, &AutoLoadStart_FXU4_cid};

int mode_of(int (*pred)()) { return pred ? pred() : 0; }

// The connection record: -1 none, else whether unit is configured (its name in *name).
int record_unit(int unit, std::string* name)
{
    if (!gMenuHooks.unit_name)
        return -1;
    const char* n = nullptr;
    size_t size = 0;
    int r = gMenuHooks.unit_name(unit, &n, &size);
    if (r == 1 && name)
        *name = std::string(n, strnlen(n, size));
    return r;
}

bool has_record() { return record_unit(-1, nullptr) >= 0; }

bool configured(int unit, std::string* name) { return record_unit(unit, name) == 1; }

// The panel link is open and, while the initial-read notices are on, the panel's set-up steps
// that the exist notice needs have answered.
bool panel_ready(const int* words, int n)
{
    if (!(procstatus_pnl & 1))
        return false;
    if (InitreadNotify_status[0] == 0)
        return true;
    for (int i = 0; i < n; ++i)
        if (PnlInitReadInfo[words[i]] <= 0)
            return false;
    return true;
}

const char* start_text(int v)
{
    switch (v) {
    case 0: return "none";
    case 1: return "true";
    case 2: return "false";
    default: return "";
    }
}

// A switcher notice is taken once: the second copy of a message to both switchers is skipped.
bool swr_first(const uint8_t* base, int host) { return host != 128 || base == QlxBuf[0]; }

// An effects-unit notice is taken for its own unit and the first channel of its map only.
bool fxu_first(const uint8_t* base, long off, const uint8_t* val)
{
    int host = val[-7];
    if (host < 3 || host > 6 || base != FxuBuf[host - 3])
        return false;
    unsigned chmap = val[-4];
    int first = 0;
    while (first < 8 && !(chmap & (1u << first)))
        ++first;
    return off / FXU_CH_SIZE == first;
}

int be16(const uint8_t* p) { return p[0] << 8 | p[1]; }

// The start of both switcher auto-load decoders: true to go on with *host; false with their
// result in *result (0 another mode, 1 the second copy of a message to both, -1 no record).
bool swr_autoload_take(int mode, const uint8_t* base, const uint8_t* val, int* host, int* result)
{
    *result = 0;
    if (mode != WR_DATA || !val)
        return false;
    *host = val[-6];
    *result = !swr_first(base, *host) ? 1 : has_record() ? 0 : -1;
    return *result == 0;
}

}  // namespace

int qlx_dec_autoload_exist_addqueue(uint32_t bitmap, const char* name)
{
    notice_queue_line(bitmap, (std::string("Info@Auto Load@Data Exist@") + name + "#").c_str());
    return 0;
}

int fxu_dec_autoload_exist_addqueue(uint32_t bitmap, const char* name)
{
    return qlx_dec_autoload_exist_addqueue(bitmap, name);
}

int qlx_dec_autoload_start_addqueue(uint32_t bitmap, const char* name, const char* text)
{
    notice_queue_line(bitmap, (std::string("Info@Auto Load@Start@") + name + "#" + text).c_str());
    return 0;
}

int fxu_dec_autoload_start_addqueue(uint32_t bitmap, const char* name, const char* text)
{
    return qlx_dec_autoload_start_addqueue(bitmap, name, text);
}

int qlx_send_autoload_exist_force(int swr)
{
    if (swr != 1 && swr != 2)
        return -1;
    // A write of 0 to the switcher's auto-load exist item.
    const uint8_t item[] = {0x00, 0x07, (uint8_t)swr, 0x03, 0x04, 0x20, 0x90, 0x0B, 0x00};
    add_to_sendqueue((int)sizeof item, item, SENDQUE_MODE_FORCE);
    return 0;
}

int fxu_send_autoload_exist_force(int host)
{
    if (host < 3 || host > 6)
        return -1;
    const uint8_t item[] = {0x00, 0x08, (uint8_t)host, 0x08, 0x05, 0x01, 0xF0, 0x01, 0x11, 0x00};
    add_to_sendqueue((int)sizeof item, item, SENDQUE_MODE_FORCE);
    return 0;
}

int qlx_dec_autoload_exist(int mode, uint8_t* base, long, uint8_t* val, uint8_t*, int)
{
    int host = 0, r = 0;
    if (!swr_autoload_take(mode, base, val, &host, &r))
        return r;
    static const int kWords[] = {1, 2, 10};
    if (!panel_ready(kWords, 3)) {
        Log_Output(3, kModule, "qlx_dec_autoload_exist: the panel is not ready, notice dropped.");
        return -1;
    }
    std::string name;
    if (host == 1) {
        if (configured(kSwr1, &name))
            qlx_dec_autoload_exist_addqueue(AutoLoadExist_SWR1_cid, name.c_str());
        else
            qlx_send_autoload_exist_force(1);
    } else if (host == 2) {
        bool runs = is_pnl_dualsimulmode() || mode_of(gProcNoticeHooks.swr_dualproc);
        if (runs && configured(kSwr2, &name))
            qlx_dec_autoload_exist_addqueue(AutoLoadExist_SWR2_cid, name.c_str());
        else
            qlx_send_autoload_exist_force(2);
    }
    return 1;
}

int qlx_dec_autoload_start(int mode, uint8_t* base, long, uint8_t* val, uint8_t*, int avail)
{
    int host = 0, r = 0;
    if (!swr_autoload_take(mode, base, val, &host, &r))
        return r;
    if (host != 1 && host != 2)
        return 1;
    std::string name;
    record_unit(host == 1 ? kSwr1 : kSwr2, &name);
    if (name.empty())
        name = host == 1 ? "SWR1" : "SWR2";  // the unit need not be configured
    qlx_dec_autoload_start_addqueue(host == 1 ? AutoLoadStart_SWR1_cid : AutoLoadStart_SWR2_cid,
                                    name.c_str(), start_text(avail >= 1 ? val[0] : -1));
    return 1;
}

int fxu_dec_autoload_exist(int mode, uint8_t* base, long off, uint8_t* val, uint8_t*, int)
{
    if (mode != WR_DATA || !val || !fxu_first(base, off, val))
        return 0;
    if (!has_record())
        return -1;
    static const int kWords[] = {10, 3, 4, 5, 6};
    if (!panel_ready(kWords, 5)) {
        Log_Output(3, kModule, "fxu_dec_autoload_exist: the panel is not ready, notice dropped.");
        return -1;
    }
    int host = val[-7];
    int u = host - 3;  // FXU1 to FXU4
    bool runs = true;
    if (host == 5 || host == 6) {
        // The third and fourth units hang on the second switcher, or serve the first one in
        // single-processor 3G mode.
        bool dual = is_pnl_dualsimulmode() || mode_of(gProcNoticeHooks.fxu_dualproc);
        bool single3g = mode_of(gProcNoticeHooks.fxu_singleproc3g) != 0;
        runs = (dual && configured(kSwr2, nullptr)) || (single3g && configured(kSwr1, nullptr));
    }
    std::string name;
    if (runs && configured(kFxu1 + u, &name))
        fxu_dec_autoload_exist_addqueue(*kFxuExist[u], name.c_str());
    else
        fxu_send_autoload_exist_force(host);
    return 1;
}

int fxu_dec_autoload_start(int mode, uint8_t* base, long off, uint8_t* val, uint8_t*, int avail)
{
    if (mode != WR_DATA || !val || !fxu_first(base, off, val))
        return 0;
    if (!has_record())
        return -1;
    int u = val[-7] - 3;
    std::string name;
    record_unit(kFxu1 + u, &name);
    if (name.empty())
        name = "FXU" + std::to_string(u + 1);
    fxu_dec_autoload_start_addqueue(*kFxuStart[u], name.c_str(),
                                    start_text(avail >= 1 ? val[0] : -1));
    return 1;
}

int qlx_dec_errorstatus(int mode, uint8_t* base, long, uint8_t* val, uint8_t*, int)
{
    if (mode != WR_DATA || !val)
        return -1;
    int host = val[-5];
    if (!swr_first(base, host))
        return 0;
    printf("qlx_dec_errorstatus: Host = 0x%2x \n", host);
    send_statusreport(10, host, "");
    return 0;
}

int fxu_dec_errorstatus(int mode, uint8_t* base, long off, uint8_t* val, uint8_t*, int)
{
    if (mode != WR_DATA || !val)
        return -1;
    if (fxu_first(base, off, val))
        send_statusreport(9, val[-7], "");
    return 0;
}

int qlx_dec_fileprocessprogress(int mode, uint8_t* base, long, uint8_t* val, uint8_t*, int avail)
{
    if (mode != WR_DATA || !val || avail < 4)
        return -1;
    int host = val[-6];
    if (!swr_first(base, host))
        return 0;
    char text[16];
    snprintf(text, sizeof text, "%04X,%04X", be16(val), be16(val + 2));
    send_statusreport(13, host, text);
    return 0;
}

int fxu_dec_fileprocessprogress(int mode, uint8_t* base, long off, uint8_t* val, uint8_t*,
                                int avail)
{
    if (mode != WR_DATA || !val || avail < 4)
        return -1;
    if (!fxu_first(base, off, val))
        return 0;
    char pid[8], progress[8], text[16];
    snprintf(pid, sizeof pid, "%04X", be16(val));
    snprintf(progress, sizeof progress, "%04X", be16(val + 2));
    printf("fxu_dec_fileprocessprogress: host_id = [0x%02X], pid = [0x%s], progress = [0x%s].\n",
           val[-7], pid, progress);
    snprintf(text, sizeof text, "%s,%s", pid, progress);
    send_statusreport(12, val[-7], text);
    return 0;
}

int fxu_dec_selfdiagnosis(int mode, uint8_t* base, long off, uint8_t* val, uint8_t*, int avail)
{
    if (mode != WR_DATA || !val)
        return -1;
    if (!fxu_first(base, off, val))
        return 0;
    int type = 0;
    switch (val[-1]) {
    case 0x14: type = 11; break;
    case 0x15: type = 18; break;
    case 0x16: type = 20; break;
    case 0x17: type = 21; break;
    case 0x18: type = 22; break;
    case 0x37:
        // By the value's length (the byte count less channel map, cmd1 and the two key bytes).
        type = avail == 3 ? 23 : avail == 4 ? 24 : avail == 6 ? 25 : 0;
        break;
    default: break;
    }
    if (type == 0)
        return 0;
    if (!gProcNoticeHooks.selfdiagnosis) {
        Log_Output(3, kModule, "fxu_dec_selfdiagnosis: no self-diagnosis service, type [%d] dropped.",
                   type);
        return 0;
    }
    gProcNoticeHooks.selfdiagnosis(type, val[-7], val, avail);
    return 0;
}
