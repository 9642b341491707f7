// The auto-load rows "Info@Auto Load@Data Exist@<unit>" and "Info@Auto Load@Start@<unit>" of
// the switchers and effects units: "add" and "remove" register a client for the processor's
// auto-load notices (nothing is subscribed or sent), "put" and "set" write the unit's item.
#include <cstdio>
#include <cstring>

#include "bridge/notices_proc.h"
#include "core/log.h"
#include "core/parser.h"
#include "menus/fxupnl/fxu_values.h"
#include "menus/swr/rows.h"
#include "menus/swr/rows_master.h"
#include "menus/swr/values.h"
#include "menus/syspnl/sysconf.h"

namespace {

enum { kModule = 2111 };

// Indexed by the connection's switcher host less one, not by the unit number in the row name.
uint32_t* const kSwrExist[2] = {&AutoLoadExist_SWR1_cid, &AutoLoadExist_SWR2_cid};
uint32_t* const kSwrStart[2] = {&AutoLoadStart_SWR1_cid, &AutoLoadStart_SWR2_cid};
// Indexed by unit number less one, FXU1 first, so the order must follow the unit numbers.
uint32_t* const kFxuExist[4] = {&AutoLoadExist_FXU1_cid, &AutoLoadExist_FXU2_cid,
                                &AutoLoadExist_FXU3_cid, &AutoLoadExist_FXU4_cid};
uint32_t* const kFxuStart[4] = {&AutoLoadStart_FXU1_cid, &AutoLoadStart_FXU2_cid,
                                &AutoLoadStart_FXU3_cid, &AutoLoadStart_FXU4_cid};

// add/remove change the client's bit and answer -1, so that nothing is subscribed or sent;
// true when the command id was one of them or is refused (*result set).
bool registration(const ClientReqData_t* req, uint32_t* bitmap, int* result)
{
    *result = -1;
    // The bitmap is one 32-bit word with a bit for each client, so an id outside 0 to 31 has no
    // bit and is refused with -1.
    if (req->cid < 0 || req->cid > 31)
        return true;
    switch (req->cmdid) {
    case CMD_ADD:
    case CMD_REMOVE: client_notice_registration(req, bitmap); return true;
    case CMD_UNKNOWN:
    case CMD_SUBSCRIBED:
    case CMD_UNSUBSCRIBED:
    case CMD_RAW: return true;
    default: break;
    }
    // Codes outside the range CMD_ADD to CMD_DEFAULT are refused with the -1 set at the top; those
    // inside it, other than put and set, answer 0 below without a message.
    if (req->cmdid < CMD_ADD || req->cmdid > CMD_DEFAULT)
        return true;
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET) {
        *result = 0;  // nothing to send
        return true;
    }
    // Put or set: the caller goes on to build the message and ignores *result, which still holds
    // -1.
    return false;
}

// The switchers' two rows (cmd2 0x0B exist, 0x0C start).
int swr_autoload(ClientReqData_t* req, CmdData_t** out, bool start, const char* who)
{
    const ConnectionInfo_t* rec = sys_search_my_connection();
    if (!rec) {
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", who);
        return -1;
    }
    // The low four bits of num_arg1 are the unit number: 0x32 of row "SWR2" gives 2.
    int n = req->num_arg1 & 0x0F;
    // The unit is matched against the connection's two switcher slots, and the slot becomes the
    // host. If the first slot holds unit 2, row "SWR2" goes to host 1; if both slots hold the same
    // unit, the first wins.
    int host = n == rec->host_id[CI_SWR1] ? 1 : n == rec->host_id[CI_SWR2] ? 2 : 0;
    // Unit 0 is refused even when it matches, since a slot holding 0 would otherwise pass as a
    // target.
    if (host == 0 || n == 0) {
        Log_Output(3, kModule, "%s: target SWR%d is not available.", who, n);
        printf("%s: target SWR%d is not available.\n", who, n);
        return -1;
    }
    int result;
    // Runs before the value is looked up, so add and remove work whatever the value text is.
    if (registration(req, start ? kSwrStart[host - 1] : kSwrExist[host - 1], &result))
        return result;
    // An unknown value name is refused before a node is appended, so *out gains no half-filled
    // message.
    int v = valentry_find_text(start ? swrval::val_autoload_start : swrval::val_onoff, req->value);
    if (v < 0)
        return -1;
    CmdData_t* node = cmddata_append(out);
    // The address bytes are written out here, not taken from the row's cmd1 and cmd2, so a change
    // to the row alone does not change the message.
    const uint8_t m[] = {(uint8_t)host, 3, 4, 0x20, 0x90, (uint8_t)(start ? 0x0C : 0x0B), (uint8_t)v};
    memcpy(node->data, m, sizeof m);
    node->length = sizeof m;
    return 0;
}

// The effects units' rows (key 0x11 exist, 0x12 start), channel 1.
int fxu_autoload(ClientReqData_t* req, CmdData_t** out, bool start, const char* who)
{
    const ConnectionInfo_t* rec = sys_search_my_connection();
    if (!rec) {
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", who);
        return -1;
    }
    int n = req->num_arg1 & 0x0F;
    // Unlike the switchers, the slot search is left to the helper, and 0 means that the unit has
    // no host on this connection.
    int host = sys_fxu_host_of_unit(rec, n);
    if (!host) {
        Log_Output(3, kModule, "%s: target FXU%d is not available.", who, n);
        printf("%s: target FXU%d is not available.\n", who, n);
        return -1;
    }
    int result;
    // The index is the unit number, not the host; the rows' 0x81 to 0x84 keep it within the four
    // entries.
    if (registration(req, start ? kFxuStart[n - 1] : kFxuExist[n - 1], &result))
        return result;
    int v = valentry_find_text(start ? fxuval_autoload_start : fxuval_onoff, req->value);
    if (v < 0)
        return -1;
    CmdData_t* node = cmddata_append(out);
    const uint8_t m[] = {(uint8_t)host, 8, 5, 0x01, 0xF0, 0x01, (uint8_t)(start ? 0x12 : 0x11),
                         (uint8_t)v};
    memcpy(node->data, m, sizeof m);
    node->length = sizeof m;
    return 0;
}

}  // namespace

int qlx_enc_autoload_exist(ClientReqData_t* req, CmdData_t** out)
{
    return swr_autoload(req, out, false, "qlx_enc_autoload_exist");
}
int qlx_enc_autoload_start(ClientReqData_t* req, CmdData_t** out)
{
    return swr_autoload(req, out, true, "qlx_enc_autoload_start");
}
int fxu_enc_autoload_exist(ClientReqData_t* req, CmdData_t** out)
{
    return fxu_autoload(req, out, false, "fxu_enc_autoload_exist");
}
int fxu_enc_autoload_start(ClientReqData_t* req, CmdData_t** out)
{
    return fxu_autoload(req, out, true, "fxu_enc_autoload_start");
}

namespace {

// Picks cmd1 from the size of cmd2: 0x0B gives 0x10 and 0x111 gives 0x70. The rows have no decoder
// and no initial-read mask.
#define AL_ROW(name, n, cmd2, enc) \
    SWR_ROW(name, CW(CW_NUMARG1, n), (cmd2) < 0x100 ? 0x10 : 0x70, cmd2, enc, nullptr, -1)
const CmdArg_t kExistRows[] = {
    AL_ROW("SWR1", 0x31, 0x0B, qlx_enc_autoload_exist),
    AL_ROW("SWR2", 0x32, 0x0B, qlx_enc_autoload_exist),
    AL_ROW("FXU1", 0x81, 0x111, fxu_enc_autoload_exist),
    AL_ROW("FXU2", 0x82, 0x111, fxu_enc_autoload_exist),
    AL_ROW("FXU3", 0x83, 0x111, fxu_enc_autoload_exist),
    AL_ROW("FXU4", 0x84, 0x111, fxu_enc_autoload_exist),
    SWR_END,
};
const CmdArg_t kStartRows[] = {
    AL_ROW("SWR1", 0x31, 0x0C, qlx_enc_autoload_start),
    AL_ROW("SWR2", 0x32, 0x0C, qlx_enc_autoload_start),
    AL_ROW("FXU1", 0x81, 0x112, fxu_enc_autoload_start),
    AL_ROW("FXU2", 0x82, 0x112, fxu_enc_autoload_start),
    AL_ROW("FXU3", 0x83, 0x112, fxu_enc_autoload_start),
    AL_ROW("FXU4", 0x84, 0x112, fxu_enc_autoload_start),
    SWR_END,
};
// Both nodes carry effect address 0x20, so the unit rows below add only their num_arg1.
const CmdArg_t kAutoLoad[] = {
    SWR_NODE("Data Exist", CW(CW_EA, 0x20), kExistRows),
    SWR_NODE("Start", CW(CW_EA, 0x20), kStartRows),
    SWR_END,
};
const CmdArg_t kInfoRows[] = {SWR_NODE("Auto Load", 0, kAutoLoad), SWR_END};

}  // namespace

// Hangs the table below "Info", which makes the full path of a row, for example, "Info@Auto
// Load@Start@FXU1".
TreeArea gSwrAutoLoadArea("Info", kInfoRows);
