/*
 * Encodes and decodes the system configuration: which units a panel and a switcher use, which
 * panel is master, the operation mode and the single-simul flag of each processor. Panel items are
 * all built by setup_msg, while items for switchers and effects units go through
 * sys_unit_setup_item. Assignment writes also change the connection record at once, through
 * sys_dec_syscon_tally. The assign decoders gather a whole block into a PanelView first and then
 * print lines for the own panel only. Nearly every handler starts from the own connection record,
 * and the assign handlers put its conn_id into the messages as the panel number.
 */
#include "menus/syspnl/sysassign.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/bytes.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/fxupnl/fxu_std.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"
#include "menus/syspnl/hosts.h"
#include "menus/syspnl/panel_walk.h"
#include "menus/syspnl/setup_panel.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/startup.h"
#include "menus/syspnl/sysconf.h"

namespace {
enum { kModule = 1106, kSysSetupAid = 10, kMaxFields = 8 };

// The initial read counts as a read here, so it takes the same path as a get.
bool read_id(int id)
{
    return id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ ||
           id == CMD_INITREAD;
}
bool write_id(int id) { return id == CMD_PUT || id == CMD_SET; }
// Ids a set-up item encoder serves: 2 to 12 without assign and the core's own ids.
bool served_id(int id)
{
    return id >= CMD_ADD && id <= CMD_INITREAD && id != CMD_ASSIGN && id != CMD_UNKNOWN &&
           id != CMD_SUBSCRIBED && id != CMD_UNSUBSCRIBED;
}

// The value's fields: each run of commas and blanks ends one. The count.
int split_fields(const char* value, char fields[kMaxFields][64])
{
    // The splitter wants separate pointer and size arrays, so the rows of fields are handed over
    // one by one.
    char* to[kMaxFields];
    size_t room[kMaxFields];
    for (int i = 0; i < kMaxFields; ++i) {
        to[i] = fields[i];
        room[i] = sizeof fields[i];
    }
    return setup_text_fields(value, to, room, kMaxFields);
}

// A missing field, or one without digits, gives 0. Only the low byte is kept, so 255 is the
// highest number that comes through unchanged.
uint8_t field_byte(int n, char fields[kMaxFields][64], int i)
{
    return i < n ? (uint8_t)strtoul(fields[i], nullptr, 10) : 0;
}
bool field_flag(int n, char fields[kMaxFields][64], int i)
{
    // The spelling "ture" is accepted as well. Any other text, and a missing field, is false.
    return i < n && (strcmp(fields[i], "true") == 0 || strcmp(fields[i], "ture") == 0);
}

// One aid-10 message [command][data...] at the chain's end; the write bit with write.
void setup_msg(CmdData_t** out, uint16_t cmd, const uint8_t* data, int n, bool write)
{
    // The layout is host byte 0, protocol, length (2 bytes), aid (2), command (2), then the data
    // from byte 8. The length field counts aid, command and data: three data bytes give 7 there
    // and 11 in node->length. In the framed form two more bytes come first, so the decoders find
    // the data from byte 10.
    CmdData_t* node = cmddata_append(out);
    uint8_t* p = node->data;
    p[0] = 0;
    p[1] = PID_PANEL;
    put_be16(p + 2, (uint16_t)(4 + n));
    put_be16(p + 4, kSysSetupAid);
    put_be16(p + 6, (uint16_t)(write ? (cmd | 0x8000) : cmd));
    // Reads without data pass a null pointer, which must not reach memcpy.
    if (n)
        memcpy(p + 8, data, (size_t)n);
    node->length = (uint16_t)(8 + n);
}

// A request of the handler's own: the given command id, the panel's system set-up items.
ClientReqData_t own_request(const ClientReqData_t* req, int cmdid)
{
    // Works on a copy: the value, hostinfo and other fields stay as the caller sent them, and the
    // caller's request is not changed.
    ClientReqData_t r = *req;
    r.cmdid = cmdid;
    r.pid = PID_PANEL;
    r.aid = kSysSetupAid;
    return r;
}

const ConnectionInfo_t* own_connection(const char* who)
{
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci)
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", who);
    return ci;
}

// The own connection with a connection id, or null after the handler's log line.
const ConnectionInfo_t* own_assigned_connection(const char* who, bool reload)
{
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci) {
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", who);
        // The host file is loaded again only when no record was found. This request still fails; a
        // later one can profit from the reload.
        if (reload)
            load_hostfile();
        return nullptr;
    }
    // The id becomes the panel number in the messages, so a record with id 0 cannot be used for
    // them.
    if (ci->conn_id == 0) {
        Log_Output(3, kModule, "%s: EXIT with error, cip->conn_id == 0.", who);
        return nullptr;
    }
    return ci;
}

// The panel's command-7 item: a read, or a write of the value through the mode table (a text
// the table lacks builds nothing).
void sysmode_item(CmdData_t** out, const char* value, bool write, const char* who)
{
    if (!write) {
        setup_msg(out, 7, nullptr, 0, false);
        return;
    }
    // The function has no result, so a caller is not told that a text was unknown and goes on with
    // its other items.
    int32_t mode = valentry_find_text(val_simulmode, value);
    if (mode < 0) {
        Log_Output(0, kModule, "%s: could not found [%s].", who, value);
        return;
    }
    const uint8_t b = (uint8_t)mode;
    setup_msg(out, 7, &b, 1, true);
}

// The single-simul item of a switcher (1 or 2) or an effects unit (slot 1 to 4) with the
// request's id and value; the host byte is set to the processor's own.
int singlesimul_item(const ClientReqData_t* base, CmdData_t** out, bool swr, int slot, int unitid)
{
    // slot counts from 1 and is turned into the record's index. Switchers take the item under
    // command 0x09, effects units under 0x0085.
    return sys_unit_setup_item(base, out, swr ? CI_SWR1 + slot - 1 : CI_FXU1 + slot - 1, unitid,
                               swr ? 0x09 : 0x0085);
}

// The single-simul writes of the listed record slots (CI_*), each only when assigned.
int singlesimul_writes(ClientReqData_t* req, CmdData_t** out, const char* text, const int* slots,
                       int n, const char* who)
{
    const ConnectionInfo_t* ci = own_connection(who);
    if (!ci)
        return -1;
    // The request's id and value are both replaced: whatever mode text the caller sent, each unit
    // is written "true" or "false".
    ClientReqData_t r = own_request(req, CMD_PUT);
    ifd_strncpy(r.value, text, sizeof r.value);
    int rc = 0;
    for (int i = 0; i < n; ++i) {
        int s = slots[i];
        // A host id of 0 means the slot has no processor. If that holds for all listed slots,
        // nothing is built and the result is 0.
        if (ci->host_id[s] == 0)
            continue;
        bool swr = s == CI_SWR1 || s == CI_SWR2;
        int unit = swr ? s - CI_SWR1 + 1 : s - CI_FXU1 + 1;
        rc = singlesimul_item(&r, out, swr, unit, ci->host_id[s]);
        // The walk ends at the first failure, with items of earlier slots already in the chain.
        if (rc < 0)
            return -1;
    }
    return rc;
}

// A panel item read from a framed message: the record filled, the send count lowered. The
// item's flag, or -1.
int read_panel_item(const uint8_t* framed, uint8_t* rec, const char* who)
{
    // The first two bytes hold the length of what follows them, so the framed message is that
    // number plus 2.
    if (pnl_dec_pack_pnlcommand(be16(framed) + 2, framed, rec) != 0) {
        Log_Output(3, kModule, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    // The flag is taken before the count is lowered, so the callers judge need-send as it was when
    // the item was read. A failed read leaves the count alone.
    int flag = pnl_access(RD_DATA, rec);
    if (flag < 0)
        return -1;
    pnl_access(SUB_SENDCOUNT, rec);
    return flag;
}

// *unit is set whenever the item could be read, even if the result is -1 because it is not
// pending. The assign decoders rely on this: they keep the value and use the result only to mark
// the panel. When the read fails, *unit keeps what the caller put there.
int dec_setup_byte(const uint8_t* framed, uint8_t* unit, int at, const char* who)
{
    uint8_t rec[BRIDGE_MSG_MAX];
    int flag = read_panel_item(framed, rec, who);
    if (flag < 0)
        return -1;
    *unit = rec[at];
    return (TallyMode || (flag & BUFHEAD_NEEDSEND)) ? 0 : -1;
}

// Per-panel values gathered by one decoder walk.
struct PanelView {
    // Indexed by a panel number taken from a message byte, so 256 entries leave no value out of
    // range. The four unit columns are devices 17 to 20 for a switcher; the panel assignment uses
    // the first two.
    bool marked[256];
    uint8_t unit[256][4];
};
}  // namespace

int pnl_enc_systemconfig(ClientReqData_t* req, CmdData_t** out, int pnlid, int devid, int unit)
{
    if (!served_id(req->cmdid)) {
        Log_Output(3, kModule, "pnl_enc_systemconfig: Illegal cmdid [%d].", req->cmdid);
        return -1;
    }
    // Panel and device select the item, and the unit is its value. A read therefore sends two
    // bytes and leaves unit out; a write sends all three.
    const uint8_t d[3] = {(uint8_t)pnlid, (uint8_t)devid, (uint8_t)unit};
    bool write = write_id(req->cmdid);
    setup_msg(out, 8, d, write ? 3 : 2, write);
    return 0;
}

int pnl_enc_masterpanel(ClientReqData_t* req, CmdData_t** out, int pnlid, int flag)
{
    if (!served_id(req->cmdid)) {
        Log_Output(3, kModule, "pnl_enc_masterpanel: Illegal cmdid [%d].", req->cmdid);
        return -1;
    }
    uint16_t cmd = req->cmdargp ? req->cmdargp->cmd1 : 0;
    // The item holds the number of the panel with that role. A set flag writes pnlid and a cleared
    // one 0; sys_dec_panelassign later compares the number with the own id.
    const uint8_t d = (uint8_t)(flag ? pnlid : 0);
    bool write = write_id(req->cmdid);
    setup_msg(out, cmd, &d, write ? 1 : 0, write);
    return 0;
}

int pnl_dec_systemconfig(const uint8_t* framed, uint8_t* unit)
{
    // The record lacks the two length bytes in front, so panel, device and unit are at 8, 9 and
    // 10. A master item has a single data byte, at 8.
    return dec_setup_byte(framed, unit, 10, "pnl_dec_systemconfig");
}

int pnl_dec_masterpanel(const uint8_t* framed, uint8_t* unit)
{
    return dec_setup_byte(framed, unit, 8, "pnl_dec_masterpanel");
}

int sys_enc_panelassign(ClientReqData_t* req, CmdData_t** out)
{
    // These rows are not in the menu. They only carry the commands 9, 10 and 11, which
    // pnl_enc_masterpanel takes from cmdargp.
    static const CmdArg_t kMasterRows[3] = {
        MENU_LEAF("Network Master", 0, 9, 0, nullptr, nullptr),
        MENU_LEAF("Tally Master", 0, 10, 0, nullptr, nullptr),
        MENU_LEAF("GPI Master", 0, 11, 0, nullptr, nullptr),
    };
    static const char* const kMasterNames[3] = {"PNL_NetworkMaster", "PNL_TallyMaster",
                                                "PNL_GPIMaster"};
    // The value is panel, unit for switcher 1, unit for switcher 2, then the network, tally and
    // GPI master flags. "2,1,3,true,false,false" sends the triples (2,1,1) and (2,2,3), then 2
    // under command 9 and 0 under commands 10 and 11.
    if (write_id(req->cmdid)) {
        char f[kMaxFields][64];
        int n = split_fields(req->value, f);
        uint8_t panel = field_byte(n, f, 0);
        ClientReqData_t r = own_request(req, CMD_PUT);
        for (int dev = 1; dev <= 2; ++dev) {
            uint8_t unit = field_byte(n, f, dev);
            if (pnl_enc_systemconfig(&r, out, panel, dev, unit) != 0) {
                Log_Output(3, kModule,
                           "sys_enc_panelassign: EXIT with error on pnl_enc_systemconfig(SWR%d).",
                           dev);
                return -1;
            }
            // The record changes now, before the panel answers.
            sys_dec_syscon_tally(panel, dev, unit);
        }
        for (int i = 0; i < 3; ++i) {
            r.cmdargp = &kMasterRows[i];
            if (pnl_enc_masterpanel(&r, out, panel, field_flag(n, f, 3 + i)) != 0) {
                Log_Output(3, kModule, "sys_enc_panelassign: EXIT with error on pnl_enc_masterpanel(%s).",
                           kMasterNames[i]);
                return -1;
            }
        }
        return 0;
    }
    if (!read_id(req->cmdid))
        return -1;
    const ConnectionInfo_t* ci = own_assigned_connection("sys_enc_panelassign", true);
    if (!ci)
        return -1;
    uint8_t conn = (uint8_t)ci->conn_id;
    ClientReqData_t r = own_request(req, req->cmdid);
    // The last argument is 0 because a read does not send the unit.
    pnl_enc_systemconfig(&r, out, conn, 1, 0);
    pnl_enc_systemconfig(&r, out, conn, 2, 0);
    // The master items belong to no single panel number, so they are added only when num_arg1 is
    // 0.
    if (req->num_arg1 == 0)
        for (int i = 0; i < 3; ++i) {
            r.cmdargp = &kMasterRows[i];
            pnl_enc_masterpanel(&r, out, conn, 0);
        }
    return 0;
}

int sys_dec_panelassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    // Static, so it is cleared on each call; without that, marks and units of the previous block
    // would still be there.
    static PanelView v;
    memset(&v, 0, sizeof v);
    uint8_t master[3] = {0, 0, 0};
    setup_walk_panel_messages(blk, [&](const uint8_t* framed, int cmd) {
        uint8_t unit = 0;
        // A length of 6 covers aid, command, panel and device, the least that makes bytes 10 and
        // 11 valid.
        if (cmd == 8 && be16(framed + 4) >= 6) {
            int panel = framed[10], dev = framed[11];
            if (dev != 1 && dev != 2)
                return;
            int r = pnl_dec_systemconfig(framed, &unit);
            // In DebugMode an item that is not pending counts as answered, with the device number
            // itself as the unit: 1 for switcher 1, 2 for switcher 2.
            if (r != 0 && InitInfo.DebugMode) {
                unit = (uint8_t)dev;
                r = 0;
            }
            v.unit[panel][dev - 1] = unit;
            if (r == 0)
                v.marked[panel] = true;
        } else if (cmd >= 9 && cmd <= 11) {
            // A change of master can alter the flags in any panel's line, so panels 1 to 4 are all
            // marked. The value is stored below even when nothing is pending.
            if (pnl_dec_masterpanel(framed, &unit) == 0)
                for (int p = 1; p <= 4; ++p)
                    v.marked[p] = true;
            master[cmd - 9] = unit;
        }
    });
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci)
        Log_Output(3, kModule, "sys_dec_panelassign: sys_search_my_connection error.");
    // The id is cut to a byte to match the panel byte of the messages. Without a connection own is
    // -1, which is tested before it is used as an index.
    int own = ci ? (ci->conn_id & 0xFF) : -1;
    // The result is 0 with an empty text when the own panel has nothing to show, and 1 once a line
    // was made.
    if (own < 0 || !v.marked[own]) {
        ifd_strncpy(text, "", (size_t)size);
        return 0;
    }
    char line[TALLY_VALUE_SIZE];
    auto tf = [&](int i) { return master[i] == own ? "true" : "false"; };
    snprintf(line, sizeof line, "%d,%u,%u,%s,%s,%s", own, v.unit[own][0], v.unit[own][1], tf(0),
             tf(1), tf(2));
    setup_list_line(node, line);
    ifd_strncpy(text, line, (size_t)size);
    return 1;
}

int sys_enc_switcherassign(ClientReqData_t* req, CmdData_t** out)
{
    const ConnectionInfo_t* ci = own_assigned_connection("sys_enc_switcherassign", false);
    if (!ci || !served_id(req->cmdid))
        return -1;
    uint8_t conn = (uint8_t)ci->conn_id;
    if (read_id(req->cmdid)) {
        ClientReqData_t r = own_request(req, req->cmdid);
        // Devices 17 and 18 are the first switcher's two effects units, 19 and 20 the second's.
        for (int dev = 17; dev <= 20; ++dev)
            pnl_enc_systemconfig(&r, out, conn, dev, 0);
        return 0;
    }
    char f[kMaxFields][64];
    int n = split_fields(req->value, f);
    int swr = field_byte(n, f, 0);
    int units = n >= 5 ? 4 : 2;  // a fourth field alone is not taken
    int first;
    // Five fields fill devices 17 to 20 whatever switcher id they start with. With three fields
    // the id decides: if the second switcher has id 2, "2,3,4" sends unit 3 for device 19 and unit
    // 4 for device 20. Id 0 is tested apart, since it would otherwise match a slot with no
    // switcher.
    if ((swr != 0 && swr == ci->host_id[CI_SWR1]) || units == 4)
        first = 17;
    else if (swr != 0 && swr == ci->host_id[CI_SWR2])
        first = 19;
    else {
        Log_Output(3, kModule, "sys_enc_switcherassign: Illegal Switcher ID.");
        return -1;
    }
    static const char* const kSteps[4] = {"SWR1", "SWR2", "FXU3", "FXU4"};
    ClientReqData_t r = own_request(req, CMD_PUT);
    for (int i = 0; i < units; ++i) {
        uint8_t unit = field_byte(n, f, 1 + i);
        if (pnl_enc_systemconfig(&r, out, conn, first + i, unit) != 0) {
            Log_Output(3, kModule, "sys_enc_switcherassign: EXIT with error on pnl_enc_systemconfig(%s).",
                       kSteps[i]);
            return -1;
        }
        // Each unit is recorded directly after its own message, so a failure further on does not
        // undo the earlier ones.
        sys_dec_syscon_tally(conn, first + i, unit);
    }
    return 0;
}

int sys_dec_switcherassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    static PanelView v;
    memset(&v, 0, sizeof v);
    setup_walk_panel_messages(blk, [&](const uint8_t* framed, int cmd) {
        if (cmd != 8 || be16(framed + 4) < 6)
            return;
        int panel = framed[10], dev = framed[11];
        if (dev < 17 || dev > 20)
            return;
        uint8_t unit = 0;
        int r = pnl_dec_systemconfig(framed, &unit);
        if (r != 0 && InitInfo.DebugMode && (dev == 17 || dev == 19)) {
            unit = dev == 17 ? 1 : 3;
            r = 0;
        }
        v.unit[panel][dev - 17] = unit;
        if (r == 0)
            v.marked[panel] = true;
    });
    const ConnectionInfo_t* ci = sys_search_my_connection();
    int own = ci ? (ci->conn_id & 0xFF) : -1;
    if (own < 0 || !v.marked[own]) {
        ifd_strncpy(text, "", (size_t)size);
        return 0;
    }
    // From here ci cannot be null, because own is 0 or more only when a connection was found.
    const uint8_t* u = v.unit[own];
    char line[TALLY_VALUE_SIZE] = "";
    if (ci->host_id[CI_SWR1]) {
        snprintf(line, sizeof line, "%d,%u,%u,%u,%u", (int)ci->host_id[CI_SWR1], u[0], u[1], u[2],
                 u[3]);
        setup_list_line(node, line);
    }
    if (ci->host_id[CI_SWR2]) {
        // The first switcher's line shows all four units, the second's only its own two. With both
        // present the node receives two lines, while text ends up with the second, as line is used
        // again.
        snprintf(line, sizeof line, "%d,%u,%u", (int)ci->host_id[CI_SWR2], u[2], u[3]);
        setup_list_line(node, line);
    }
    ifd_strncpy(text, line, (size_t)size);
    return 1;
}

int create_command_single_proc(ClientReqData_t* req, CmdData_t** out, int flag)
{
    // Single modes use only the first switcher and effects units 1 and 2, so the second set is not
    // written.
    static const int kSlots[] = {CI_SWR1, CI_FXU1, CI_FXU2};
    return singlesimul_writes(req, out, flag ? "true" : "false", kSlots, 3,
                              "create_command_single_proc");
}

int create_command_dual_simul(ClientReqData_t* req, CmdData_t** out)
{
    // In both dual modes single simul is switched off on all six processors that are assigned.
    static const int kSlots[] = {CI_SWR1, CI_FXU1, CI_FXU2, CI_SWR2, CI_FXU3, CI_FXU4};
    return singlesimul_writes(req, out, "false", kSlots, 6, "create_command_dual_simul");
}

int sys_enc_sysopemode(ClientReqData_t* req, CmdData_t** out)
{
    if (!own_connection("sys_enc_sysopemode") || !served_id(req->cmdid))
        return -1;
    if (read_id(req->cmdid)) {
        sysmode_item(out, nullptr, false, "sys_enc_sysopemode");
        return 0;
    }
    // The panel's mode goes into the chain first and the processors' single-simul flags after it.
    // "Single Simul" writes "true" to the first set, both single proc modes "false", and the dual
    // modes "false" to both sets.
    sysmode_item(out, req->value, true, "sys_enc_sysopemode");
    const char* v = req->value;
    if (strcmp(v, "Single Proc") == 0 || strcmp(v, "Single Proc 3G") == 0)
        return create_command_single_proc(req, out, 0);
    if (strcmp(v, "Single Simul") == 0)
        return create_command_single_proc(req, out, 1);
    if (strcmp(v, "Dual Simul") == 0 || strcmp(v, "Dual Proc") == 0)
        return create_command_dual_simul(req, out);
    // A text that is none of the five leaves the processors' flags alone.
    return 0;
}

int sys_dec_sysopemode(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return pnl_dec_byte_std(blk, node, text, size);
}

int sys_enc_singlesimul(ClientReqData_t* req, CmdData_t** out)
{
    const ConnectionInfo_t* ci = own_connection("sys_enc_singlesimul");
    if (!ci)
        return -1;
    int id = req->cmdid;
    if (!served_id(id))
        return -1;
    // The low four bits give the system and the higher ones are dropped: 0x42 is system 2. For a
    // number other than 1 or 2 the loop below adds no unit item, and only the panel's mode item
    // can follow.
    int sys = req->num_arg1 & 0x0F;
    struct Unit {
        int slot, hostbit;
    };
    // hostbit is the hostinfo of the processor's own initial read: 16 and 32 for the switchers, 1,
    // 2, 4 and 8 for the effects units.
    static const Unit kSys[2][3] = {{{CI_SWR1, 16}, {CI_FXU1, 1}, {CI_FXU2, 2}},
                                    {{CI_SWR2, 32}, {CI_FXU3, 4}, {CI_FXU4, 8}}};
    ClientReqData_t r = own_request(req, write_id(id) ? CMD_PUT : id);
    for (int i = 0; (sys == 1 || sys == 2) && i < 3; ++i) {
        const Unit& u = kSys[sys - 1][i];
        if (ci->host_id[u.slot] == 0)
            continue;
        // An initial read is addressed to one processor, so at most one entry gets past this test;
        // with hostinfo 16 it is switcher 1.
        if (id == CMD_INITREAD && req->hostinfo != u.hostbit)
            continue;
        bool swr = u.slot == CI_SWR1 || u.slot == CI_SWR2;
        int unit = swr ? u.slot - CI_SWR1 + 1 : u.slot - CI_FXU1 + 1;
        if (singlesimul_item(&r, out, swr, unit, ci->host_id[u.slot]) < 0)
            return -1;
    }
    // A write always adds the panel's mode item. A read adds it only when the panel has an id, and
    // in the initial read only for hostinfo 0, which matches none of the processors' bits.
    if (write_id(id))
        sysmode_item(out, req->value, true, "sys_enc_singlesimul");
    else if (ci->conn_id != 0 && (id != CMD_INITREAD || req->hostinfo == 0))
        sysmode_item(out, nullptr, false, "sys_enc_singlesimul");
    return 0;
}

int sys_dec_singlesimul(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    return qlx_dec_byte_std(blk, node, text, size);
}

int sys_enc_syscon_execute(ClientReqData_t* req, CmdData_t** out)
{
    if (!write_id(req->cmdid))
        return -1;
    // Execute is a write of one zero byte. Without a row its command falls back to 12, the number
    // the "Execute" row carries; any id but put and set is refused.
    const uint8_t zero = 0;
    setup_msg(out, req->cmdargp ? req->cmdargp->cmd1 : 12, &zero, 1, true);
    return 0;
}

namespace {
// Read at the initial read: "PNL0" in the panel's, the switcher rows in the switchers', the
// effects-unit rows in the effects units' (each read addresses only the processor it names).
enum : uint16_t { kReadPanel = 0x1, kReadSwitchers = 0x6, kReadUnits = 0x78 };
// Both command fields are 0 because sys_enc_singlesimul chooses the commands itself for each
// processor.
#define SS_ROW(name, unit, mask) \
    MENU_LEAF_READ(name, CW(CW_NUMARG1, unit), 0, 0, sys_enc_singlesimul, sys_dec_singlesimul, mask)
const CmdArg_t kSingleSimulRows[] = {
    SS_ROW("PNL0", 0x41, kReadPanel), SS_ROW("PNL1", 0x41, 0), SS_ROW("PNL2", 0x42, 0),
    SS_ROW("PNL3", 0x43, 0), SS_ROW("PNL4", 0x44, 0), SS_ROW("SWR1", 0x31, kReadSwitchers),
    SS_ROW("SWR2", 0x32, kReadSwitchers), SS_ROW("FXU1", 0x81, kReadUnits),
    SS_ROW("FXU2", 0x82, kReadUnits), SS_ROW("FXU3", 0x83, kReadUnits),
    SS_ROW("FXU4", 0x84, kReadUnits), CMDARG_END,
};
#undef SS_ROW

// These rows hang below "Switcher Assign", which also has handlers of its own, so the entry is
// both an item and a branch.
const CmdArg_t kSwitcherAssignRows[] = {
    MENU_NODE("Single Simul", 0, kSingleSimulRows),
    CMDARG_END,
};

#define MODE_ROW(name, unit) SYS_PAIR(name, CW(CW_NUMARG1, unit), 7, 0, sysopemode)
const CmdArg_t kSysOpeModeRows[] = {
    MODE_ROW("PNL1", 1), MODE_ROW("PNL2", 2), MODE_ROW("PNL3", 3), MODE_ROW("PNL4", 4), CMDARG_END,
};
#undef MODE_ROW

const CmdArg_t kAssignRows[] = {
    SYS_PAIR("Panel Assign", CW(CW_AID, 10), 8, 0, panelassign),
    MENU_ROW("Switcher Assign", CW(CW_AID, 10), 8, 0, kSwitcherAssignRows, sys_enc_switcherassign,
             sys_dec_switcherassign, -1),
    MENU_ROW("System Operation Mode", CW(CW_AID, 10), 7, 0, kSysOpeModeRows, nullptr, nullptr, -1),
    MENU_LEAF("Execute", CW(CW_AID, 10), 12, 0, sys_enc_syscon_execute, nullptr),
    CMDARG_END,
};

TreeArea gAssignArea("Engineering Setup@System@System Config", kAssignRows);
// The operation mode reads its block's one item as the panel's byte rows do.
TallyGatedDecoders gSysModeGated({sys_dec_sysopemode});
// The assign rows answer only for marked items, except in DebugMode, where a unit that does not
// answer is stood in on every pass.
bool assign_stands_in() { return InitInfo.DebugMode != 0; }
// The second argument is a function and not a value, so DebugMode is looked up when the gate asks
// and may change while the program runs.
TallyGatedDecoders gAssignGated({sys_dec_panelassign, sys_dec_switcherassign}, assign_stands_in);
}  // namespace
