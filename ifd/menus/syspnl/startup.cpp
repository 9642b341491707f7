/*
 * Turns commands on the start-up, initialize, unit configuration and date rows into messages for
 * the panel, the switchers and the effects units, and their answers back into text. The start-up
 * encoders match a unit name against the own connection record, then panel_item or
 * sys_unit_setup_item builds each message with a standard encoder and a row filled in on the spot.
 * Decoders check the stored block before a standard decoder reads it. The first message byte is
 * the host: 1 and 2 for switchers, 3 to 6 for effects units. The TreeArea objects at the end tie
 * the rows to their paths.
 */
#include "menus/syspnl/startup.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/fxupnl/fxu_dualproc.h"
#include "menus/fxupnl/fxu_std.h"
#include "menus/fxupnl/headers.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/rows.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"
#include "menus/syspnl/setup_panel.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sys_initread.h"
#include "menus/syspnl/sysconf.h"

namespace {
enum { kModule = 1107, kSysSetupAid = 10, kSwrCmd1 = 0x10 };

// The three settings and what each processor calls the item.
struct Setting {
    // handler_name builds the log name from it: "setup" with K_PANEL and "enc" gives
    // "sys_enc_startup_setup_panel".
    const char* word;  // in the handler names
    uint16_t pnlcmd;
    uint8_t swrcmd2;
    uint16_t fxuitem;
    const char* pnlname;
    const char* swrname;
    const char* fxuname;
};
// Panel and switcher number the three items 1 to 3, the effects units 0x82 to 0x84.
// sys_dec_startup_list turns an item back into an index by subtracting the first number, so these
// runs must stay without gaps and in the order of kSettings.
const Setting kResume = {"resume", 1, 1, 0x82, "PNL_Resume", "CMD2_Resume", "ENC_SC_ResumeMode"};
const Setting kSetup = {"setup", 2, 2, 0x83, "PNL_StartupSetup", "CMD2_StartupSetup",
                        "ENC_SC_StartupSetup"};
const Setting kInitStatus = {"initstatus", 3, 3, 0x84, "PNL_StartupInitStatus",
                             "CMD2_StartupInitStatus", "ENC_SC_StartupInitStatus"};
// The position here is also the index into the values of unit_items and into the arrays of
// ListUnit: 0 Resume, 1 Setup, 2 Init Status.
const Setting* const kSettings[3] = {&kResume, &kSetup, &kInitStatus};

enum UnitKind { K_PANEL, K_SWITCHER, K_FXU };
// This table and the next are indexed by UnitKind and must keep its order.
const char* const kKindWord[3] = {"panel", "switcher", "fxu"};
const char* const kKindName[3] = {"PNL", "SWR", "FXU"};

// CMD_INITREAD is not included. Callers test for it apart, because the switcher and effects-unit
// encoders then answer only for the host that is being read.
bool read_id(int id) { return id == CMD_ADD || id == CMD_REMOVE || id == CMD_READ; }
bool write_id(int id) { return id == CMD_PUT || id == CMD_SET; }

void handler_name(char* out, size_t n, const char* dir, const Setting& s, UnitKind k)
{
    snprintf(out, n, "sys_%s_startup_%s_%s", dir, s.word, kKindWord[k]);
}

const ConnectionInfo_t* own_connection(const char* who)
{
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci)
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", who);
    return ci;
}

void append_chain(CmdData_t** out, CmdData_t* sub)
{
    // Walks to the end so that the new messages follow those already in the list. A null sub
    // leaves the list as it was.
    CmdData_t** tail = out;
    while (*tail)
        tail = &(*tail)->next;
    *tail = sub;
}

// Slot of a record (CI_*) that is set and carries the name.
bool slot_named(const ConnectionInfo_t* ci, int slot, const char* name)
{
    // A slot whose host id is 0 never matches, even if a name is left in it, and an empty name
    // matches nothing. The names sit one place further on than the ids: slot 0 has name[1].
    return ci->host_id[slot] != 0 && name[0] && strcmp(ci->name[slot + 1], name) == 0;
}
bool slot_addressed(int slot)
{
    // The second switcher and the third and fourth effects units depend on the dual modes; the
    // remaining slots are addressed in every mode.
    if (slot == CI_SWR2)
        return sys_swr2_addressed();
    if (slot == CI_FXU3 || slot == CI_FXU4)
        return sys_fxu34_addressed();
    return true;
}
bool own_panel_named(const ConnectionInfo_t* ci, const char* name)
{
    return ci->conn_id != 0 && name[0] && strcmp(ci->name[CIN_PANEL], name) == 0;
}

// One panel system set-up item (application 10) of the command, with the base's id and value.
int panel_item(const ClientReqData_t* base, CmdData_t** out, uint16_t cmd)
{
    // The row is static because the request copy points to it, and cmd picks the element, so items
    // 1 to 3 and the defines' 4 and 5 each have their own and do not overwrite one another.
    static CmdArg_t rows[16];
    CmdArg_t& row = rows[cmd & 15];
    row.name = "";
    row.cmd1 = cmd;
    row.scvindex = -1;
    // Works on a copy: the caller's row, pid and aid stay as they were for its next item.
    ClientReqData_t r = *base;
    r.cmdargp = &row;
    r.pid = PID_PANEL;
    r.aid = kSysSetupAid;
    // The message is built on a list of its own, so a failure can free it without touching what
    // *out already holds.
    CmdData_t* sub = nullptr;
    int rc = pnl_enc_byte_std(&r, &sub);
    if (rc < 0) {
        cmddata_free(sub);
        return -1;
    }
    if (sub)
        append_chain(out, sub);
    return 0;
}

// A copy of the request with its own id and value.
ClientReqData_t with(const ClientReqData_t* req, int cmdid, const char* value)
{
    // A null value keeps the request's own text, so a caller can change the id alone.
    ClientReqData_t r = *req;
    r.cmdid = cmdid;
    if (value)
        ifd_strncpy(r.value, value, sizeof r.value);
    return r;
}

// ---- the nine per-unit rows ----

const int kFxuSlots[4] = {CI_FXU1, CI_FXU2, CI_FXU3, CI_FXU4};
// One bit per effects unit, in the order of kFxuSlots: an initial read with hostinfo 4 is meant
// for FXU3.
const uint16_t kFxuHostInfo[4] = {1, 2, 4, 8};

// What every per-unit handler starts with: its name for the log, the own record and the
// row's unit name ("PNL2", "SWR1", "FXU3").
struct UnitCall {
    char who[64];
    const ConnectionInfo_t* ci;
    char name[16];
    bool start(const char* dir, const Setting& s, UnitKind k, int unit)
    {
        // The log name has to be ready before the record is looked up, since own_connection logs
        // with it. The unit name comes from the kind and the number: K_SWITCHER and 2 give "SWR2".
        // False means there is no own record, and ci must not be used.
        handler_name(who, sizeof who, dir, s, k);
        snprintf(name, sizeof name, "%s%d", kKindName[k], unit);
        ci = own_connection(who);
        return ci != nullptr;
    }
};

int enc_panel(ClientReqData_t* req, CmdData_t** out, const Setting& s)
{
    UnitCall u;
    // The low four bits of the row's argument are the unit: 0x42 is panel 2. The number is kept in
    // num_arg2, from which node_unit takes it when an answer is decoded.
    req->num_arg2 = (uint16_t)(req->num_arg1 & 0x0F);
    if (!u.start("enc", s, K_PANEL, req->num_arg2))
        return -1;
    const int id = req->cmdid;
    const bool own = own_panel_named(u.ci, u.name);
    if (read_id(id) || id == CMD_INITREAD) {
        // A read of another panel's row fails without a log line; a write to one is logged below.
        if (!own)
            return -1;
        return panel_item(req, out, s.pnlcmd);
    }
    if (!write_id(id))
        return -1;
    if (!own) {
        Log_Output(3, kModule, "%s: hostname_str == [%s] does not much..", u.who, u.name);
        return -1;
    }
    // CMD_SET is turned into CMD_PUT here, so the standard encoder sees a single write id.
    ClientReqData_t r = with(req, CMD_PUT, nullptr);
    return panel_item(&r, out, s.pnlcmd);
}

int enc_switcher(ClientReqData_t* req, CmdData_t** out, const Setting& s)
{
    UnitCall u;
    req->num_arg2 = (uint16_t)(req->num_arg1 & 0x0F);
    if (!u.start("enc", s, K_SWITCHER, req->num_arg2))
        return -1;
    const ConnectionInfo_t* ci = u.ci;
    const int id = req->cmdid;
    // SWR2 must be addressed as well as named. When neither slot fits, reads and writes alike send
    // nothing and return 0.
    const bool one = slot_named(ci, CI_SWR1, u.name), two = slot_named(ci, CI_SWR2, u.name) && sys_swr2_addressed();
    // A subscription decodes its item from the host its read went to, not from the switchers
    // the record routes a row to: SWR2's row must not show SWR1's setting.
    if (read_id(id) || id == CMD_INITREAD)
        req->sendhostinfo = (uint16_t)((req->sendhostinfo & ~0x3000) | QLX_SENDHOST_KEEP);
    // Both slots are tried, so if the two carry the same name, both are read.
    if (read_id(id)) {
        if (one && sys_unit_setup_item(req, out, CI_SWR1, ci->host_id[CI_SWR1], s.swrcmd2) < 0)
            return -1;
        if (two && sys_unit_setup_item(req, out, CI_SWR2, ci->host_id[CI_SWR2], s.swrcmd2) < 0)
            return -1;
        return 0;
    }
    if (id == CMD_INITREAD) {
        // hostinfo 16 is the initial read of SWR1 and 32 that of SWR2. The rows take part in both
        // reads, so the pass that does not fit this row's unit returns 0 with nothing sent.
        if (req->hostinfo == 16 && one)
            return sys_unit_setup_item(req, out, CI_SWR1, ci->host_id[CI_SWR1], s.swrcmd2);
        if (req->hostinfo == 32 && two)
            return sys_unit_setup_item(req, out, CI_SWR2, ci->host_id[CI_SWR2], s.swrcmd2);
        return 0;
    }
    if (!write_id(id))
        return -1;
    ClientReqData_t r = with(req, CMD_PUT, nullptr);
    // A write goes to one unit only: if both slots carry the name, SWR1 gets it.
    if (one)
        return sys_unit_setup_item(&r, out, CI_SWR1, ci->host_id[CI_SWR1], s.swrcmd2);
    if (two)
        return sys_unit_setup_item(&r, out, CI_SWR2, ci->host_id[CI_SWR2], s.swrcmd2);
    return 0;
}

int enc_fxu(ClientReqData_t* req, CmdData_t** out, const Setting& s)
{
    UnitCall u;
    req->num_arg2 = (uint16_t)(req->num_arg1 & 0x0F);
    if (!u.start("enc", s, K_FXU, req->num_arg2))
        return -1;
    const ConnectionInfo_t* ci = u.ci;
    const int id = req->cmdid;
    if (read_id(id) || id == CMD_INITREAD) {
        // All four slots are looked at, so slots sharing the name are each read. An initial read
        // narrows this to the slot whose bit is in hostinfo, and a read that fits no slot returns
        // 0 with nothing sent.
        for (int i = 0; i < 4; ++i) {
            const int slot = kFxuSlots[i];
            if (!slot_named(ci, slot, u.name) || !slot_addressed(slot))
                continue;
            if (id == CMD_INITREAD && req->hostinfo != kFxuHostInfo[i])
                continue;
            if (sys_unit_setup_item(req, out, slot, ci->host_id[slot], s.fxuitem) < 0)
                return -1;
        }
        return 0;
    }
    if (!write_id(id))
        return -1;
    for (int i = 0; i < 4; ++i) {
        const int slot = kFxuSlots[i];
        if (!slot_named(ci, slot, u.name))
            continue;
        // A named slot that the present mode does not address is not an error: nothing is sent and
        // 0 is returned. Only a name found in no slot reaches the log line below.
        if (!slot_addressed(slot))
            return 0;
        ClientReqData_t r = with(req, CMD_PUT, nullptr);
        return sys_unit_setup_item(&r, out, slot, ci->host_id[slot], s.fxuitem);
    }
    Log_Output(3, kModule, "%s: hostname_str == [%s] does not much..", u.who, u.name);
    return -1;
}

// The block's first stored message (from its host byte) and its length, or null.
const uint8_t* first_message(const ClientReqDataQueue_t* blk, int* len)
{
    if (!blk || blk->length < 2)
        return nullptr;
    // The count covers the message from its host byte and leaves out its own two bytes: a count of
    // 8 needs a block length of at least 10. Messages shorter than 6 bytes are refused, which lets
    // dec_unit read up to m[5] without another length test.
    const int count = be16(blk->cmd_array);
    if (count < 6 || count + 2 > blk->length)
        return nullptr;
    *len = count;
    return blk->cmd_array + 2;
}

// The unit of a subscribed per-unit path: the number its encoder kept, else the row's.
int node_unit(const CmdString_t* node)
{
    // Without a number in num_arg2 the row's argument is masked as in the encoders: 0x83 gives
    // unit 3.
    return node->num_arg2 ? node->num_arg2 : (node->num_arg1 & 0x0F);
}

// The slot host the unit's messages come from: 1 or 2 for a switcher (SWR1 first), 3 to 6 for
// an effects unit (FXU1 first); 0 when no slot of the own record has the name.
int unit_host(const ConnectionInfo_t* ci, UnitKind k, const char* name)
{
    if (k == K_SWITCHER)
        return slot_named(ci, CI_SWR1, name) ? 1 : slot_named(ci, CI_SWR2, name) ? 2 : 0;
    for (int i = 0; i < 4; ++i)
        if (slot_named(ci, kFxuSlots[i], name))
            return i + 3;
    return 0;
}

// The decoders: the block's first message must be the row's item from the unit's processor;
// then the standard decoder of that processor gives the text.
int dec_unit(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size, const Setting& s, UnitKind k)
{
    // Both tables are indexed by UnitKind, so their order must be panel, switcher, effects unit.
    static const uint8_t kProtocol[3] = {PID_PANEL, QLX_PROTOCOL, PID_FXUV2};
    static const char* const kProtocolName[3] = {"PID_PANEL", "PID_QLX", "PID_FXUV2"};
    text[0] = '\0';
    UnitCall u;
    int host = 0;
    // Switchers and effects units need the own record to learn which host the named unit is. The
    // panel needs only the log name, so its answers are decoded without a record.
    if (k != K_PANEL) {
        if (!u.start("dec", s, k, node_unit(node)))
            return -1;
        host = unit_host(u.ci, k, u.name);
        if (!host)
            return -1;
    } else {
        handler_name(u.who, sizeof u.who, "dec", s, k);
    }
    int len = 0;
    const uint8_t* m = first_message(blk, &len);
    // The host byte of an effects unit is compared here, that of a switcher in the item test
    // below, so a message from the wrong switcher is logged under the item's name and not the
    // protocol's.
    if (!m || m[1] != kProtocol[k] || (k == K_FXU && m[0] != host)) {
        Log_Output(3, kModule, "%s: not with %s.", u.who, kProtocolName[k]);
        return -1;
    }
    bool item;
    const char* itemName;
    if (k == K_PANEL) {
        // The mask drops the write flag, so 0x8002 counts as item 2 just like 0x0002. The command
        // ends at m[7], hence the length of 8.
        item = len >= 8 && (be16(m + 6) & 0x7FFF) == s.pnlcmd;
        itemName = s.pnlname;
    } else if (k == K_SWITCHER) {
        item = m[0] == host && m[3] == QLX_EA_SETUP && (m[4] & 0x7F) == kSwrCmd1 && m[5] == s.swrcmd2;
        itemName = s.swrname;
    } else {
        // The item's second byte is m[6], one more than first_message vouches for, so the length
        // is tested again.
        item = len >= 7 && (m[4] & 0x7F) == 0 && be16(m + 5) == s.fxuitem;
        itemName = s.fxuname;
    }
    if (!item) {
        Log_Output(3, kModule, "%s: not with %s.", u.who, itemName);
        return -1;
    }
    if (k == K_PANEL)
        return pnl_dec_byte_std(blk, node, text, size);
    if (k == K_SWITCHER)
        return qlx_dec_byte_std(blk, node, text, size);
    return fxu_dec_byte_std_noconv_cm(blk, node, text, size);
}

// ---- the list ----

// Reads (or, with values, writes Resume, Setup, Init Status) of one unit: kind and slot.
int unit_items(const ClientReqData_t* req, CmdData_t** out, const ConnectionInfo_t* ci, int slot,
               const char* const values[3])
{
    for (int k = 0; k < 3; ++k) {
        const Setting& s = *kSettings[k];
        // Each item starts from a fresh copy. Without values the request's own id is kept, so one
        // loop serves adds, removes and reads; with values each item becomes a put of its own
        // text.
        ClientReqData_t r = values ? with(req, CMD_PUT, values[k]) : *req;
        int rc;
        // A slot of -1 stands for the panel. Slots up to CI_SWR2 take the switcher item number,
        // later ones the effects unit's, which relies on the switchers coming first among the CI_
        // slots.
        if (slot < 0)
            rc = panel_item(&r, out, s.pnlcmd);
        else
            rc = sys_unit_setup_item(&r, out, slot, ci->host_id[slot],
                                     slot <= CI_SWR2 ? s.swrcmd2 : s.fxuitem);
        if (rc < 0)
            return -1;
    }
    return 0;
}

const int kListSlots[6] = {CI_SWR1, CI_SWR2, CI_FXU1, CI_FXU2, CI_FXU3, CI_FXU4};

int list_reads(ClientReqData_t* req, CmdData_t** out, const ConnectionInfo_t* ci)
{
    // Each slot that is in use and addressed gives three reads, and the panel's three come last:
    // with one switcher and one effects unit that makes nine messages.
    for (int slot : kListSlots)
        if (ci->host_id[slot] != 0 && slot_addressed(slot) && unit_items(req, out, ci, slot, nullptr) < 0)
            return -1;
    return unit_items(req, out, ci, -1, nullptr);
}

int list_write(ClientReqData_t* req, CmdData_t** out, const ConnectionInfo_t* ci)
{
    static const char* const who = "sys_enc_startup_list";
    char name[256], setup[16], resume[16], init[16];
    char* fields[4] = {name, setup, resume, init};
    const size_t room[4] = {sizeof name, sizeof setup, sizeof resume, sizeof init};
    // An empty value fills no field, and the log line below prints name even then.
    name[0] = '\0';
    const int n = setup_text_fields(req->value, fields, room, 4);
    // All four fields are needed, so a name with two values is refused. Commas and blanks both end
    // a field, so a unit name or value with a blank in it cannot be given here.
    if (n < 4) {
        Log_Output(3, kModule, "%s: [%s] is not a unit with three values.", who, name);
        return -1;
    }
    // The request gives Setup before Resume, but unit_items goes by kSettings, which starts with
    // Resume, so the values are put in that order here.
    const char* const values[3] = {resume, setup, init};
    // Slots are searched before the panel, so a name that both carry goes to the slot. The panel
    // is then passed on as slot -1.
    for (int slot : kListSlots)
        if (slot_named(ci, slot, name))
            return unit_items(req, out, ci, slot, values);
    if (own_panel_named(ci, name))
        return unit_items(req, out, ci, -1, values);
    Log_Output(3, kModule, "%s: hostname_str == [%s] does not much..", who, name);
    return -1;
}

// Per unit of a list pass: 0 panel, 1 SWR1, 2 SWR2, 3 to 6 FXU1 to FXU4 (the host).
struct ListUnit {
    // Both arrays are indexed by setting, in the order of kSettings.
    char value[3][16];
    bool read[3];
    // Raised by the first item of the unit that decodes as changed; from then on its lines are
    // sent.
    bool marked;
};

void list_line(const CmdString_t* node, const ConnectionInfo_t* ci, int unit, const ListUnit& u)
{
    const char* name = unit == 0 ? ci->name[CIN_PANEL] : ci->name[unit];
    char line[128];
    // A setting not yet read in this pass shows as "--": a panel PNL1 of which only Resume has
    // been decoded gives its name, that value and two "--".
    snprintf(line, sizeof line, "%s,%s,%s,%s", name, u.read[0] ? u.value[0] : "--",
             u.read[1] ? u.value[1] : "--", u.read[2] ? u.value[2] : "--");
    setup_list_line(node, line);
}
}  // namespace

bool sys_swr2_addressed() { return is_pnl_dualsimulmode() || is_swr_dualprocmode(); }
bool sys_fxu34_addressed() { return is_pnl_dualsimulmode() || is_fxu_dualprocmode(); }

int sys_unit_setup_item(const ClientReqData_t* base, CmdData_t** out, int slot, int unitid,
                        uint16_t cmd2)
{
    // Static for the same reason as the rows in panel_item. Switchers and effects units have a
    // table each because their item numbers overlap: 2 is Setup on a switcher, but the Initial
    // Status define on an effects unit.
    static CmdArg_t swrRows[256], fxuRows[256];
    const bool swr = slot == CI_SWR1 || slot == CI_SWR2;
    CmdArg_t& row = (swr ? swrRows : fxuRows)[cmd2 & 0xFF];
    row.name = "";
    row.cmd1 = swr ? kSwrCmd1 : 0;
    row.cmd2 = cmd2;
    row.scvindex = -1;
    row.dec = swr ? qlx_dec_byte_std : nullptr;  // the switcher encoder reads only rows that decode
    ClientReqData_t r = *base;
    r.cmdargp = &row;
    // The id given by the caller replaces the row's own argument, which only served to name the
    // unit.
    r.num_arg1 = (uint16_t)unitid;
    r.sendhostinfo = QLX_SENDHOST_KEEP;
    CmdData_t* sub = nullptr;
    int rc;
    if (swr) {
        r.pid = QLX_PROTOCOL;
        r.ea = QLX_EA_SETUP;
        rc = qlx_enc_byte_std(&r, &sub);
        // The host byte is set after encoding and comes from the slot: SWR1 gives 1 and SWR2 gives
        // 2, and below FXU1 gives 3. The decoders tell the units apart by these same numbers.
        if (sub)
            sub->data[0] = (uint8_t)(slot - CI_SWR1 + 1);
    } else {
        r.pid = PID_FXUV2;
        rc = fxu_enc_byte_setup(&r, &sub);
        if (sub)
            sub->data[0] = (uint8_t)(slot - CI_FXU1 + 3);
    }
    // The message is still on its own list, so freeing it leaves earlier messages in *out alone.
    if (rc < 0) {
        cmddata_free(sub);
        return -1;
    }
    if (sub)
        append_chain(out, sub);
    return rc;
}

// Makes the encoder and decoder of one setting for all three kinds of unit. The word becomes part
// of the function names, and UNIT_ROW builds the same names again, so the words used in both
// places must agree.
#define STARTUP_FAMILY(word, setting)                                                             \
    int sys_enc_startup_##word##_panel(ClientReqData_t* req, CmdData_t** out)                     \
    {                                                                                             \
        return enc_panel(req, out, setting);                                                      \
    }                                                                                             \
    int sys_enc_startup_##word##_switcher(ClientReqData_t* req, CmdData_t** out)                  \
    {                                                                                             \
        return enc_switcher(req, out, setting);                                                   \
    }                                                                                             \
    int sys_enc_startup_##word##_fxu(ClientReqData_t* req, CmdData_t** out)                       \
    {                                                                                             \
        return enc_fxu(req, out, setting);                                                        \
    }                                                                                             \
    int sys_dec_startup_##word##_panel(ClientReqDataQueue_t* blk, CmdString_t* node, char* text,  \
                                       int size)                                                  \
    {                                                                                             \
        return dec_unit(blk, node, text, size, setting, K_PANEL);                                         \
    }                                                                                             \
    int sys_dec_startup_##word##_switcher(ClientReqDataQueue_t* blk, CmdString_t* node,           \
                                          char* text, int size)                                   \
    {                                                                                             \
        return dec_unit(blk, node, text, size, setting, K_SWITCHER);                                      \
    }                                                                                             \
    int sys_dec_startup_##word##_fxu(ClientReqDataQueue_t* blk, CmdString_t* node, char* text,    \
                                     int size)                                                    \
    {                                                                                             \
        return dec_unit(blk, node, text, size, setting, K_FXU);                                           \
    }

STARTUP_FAMILY(resume, kResume)
STARTUP_FAMILY(setup, kSetup)
STARTUP_FAMILY(initstatus, kInitStatus)

int sys_enc_startup_list(ClientReqData_t* req, CmdData_t** out)
{
    const ConnectionInfo_t* ci = own_connection("sys_enc_startup_list");
    if (!ci)
        return -1;
    const int id = req->cmdid;
    // An initial read is handled like any other read here: hostinfo is not looked at.
    if (read_id(id) || id == CMD_INITREAD)
        return list_reads(req, out, ci);
    if (write_id(id))
        return list_write(req, out, ci);
    return -1;
}

int sys_dec_startup_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    static const char* const who = "sys_dec_startup_list";
    text[0] = '\0';
    const ConnectionInfo_t* ci = own_connection(who);
    if (!ci)
        return -1;
    ListUnit units[7];
    // Every call starts empty, so a line shows only what this block holds, not what an earlier one
    // gave.
    memset(units, 0, sizeof units);
    int at = 0;
    // Walks the stored messages, each two count bytes followed by that many bytes: a count of 8
    // moves on by 10. A zero count, or a message that would run past the block, ends the walk
    // without an error, and the lines sent so far stand.
    while (at + 2 <= blk->length) {
        const int count = be16(blk->cmd_array + at);
        if (count <= 0 || at + 2 + count > blk->length)
            break;
        const uint8_t* framed = blk->cmd_array + at;
        const uint8_t* m = framed + 2;
        // Moved on before the message is looked at, so that each continue below goes to the next
        // message and not round the same one again.
        at += 2 + count;
        // These stay at -1 for a message that is none of the start-up items, and such a message is
        // skipped further down.
        int unit = -1, k = -1, rc = -1;
        char value[TALLY_VALUE_SIZE] = "";
        if (count >= 8 && m[1] == PID_PANEL) {
            const int cmd = be16(m + 6) & 0x7FFF;
            // Commands 1 to 3 become index 0 to 2; the write flag has been masked off above.
            if (cmd >= 1 && cmd <= 3) {
                unit = 0;
                k = cmd - 1;
                rc = pnl_dec_byte_std_setup(framed, value, sizeof value);
            }
        } else if (count >= 6 && m[1] == QLX_PROTOCOL) {
            if (m[0] != 1 && m[0] != 2) {
                Log_Output(3, kModule, "%s: Illegal Host ID == %02X.", who, m[0]);
                continue;
            }
            if (m[3] == QLX_EA_SETUP && (m[4] & 0x7F) == kSwrCmd1 && m[5] >= 1 && m[5] <= 3) {
                unit = m[0];
                k = m[5] - 1;
                // The decoder gets the message with its two count bytes in front, so its length is
                // count + 2.
                rc = qlx_dec_byte_std_setup(count + 2, framed, value, node, sizeof value);
            }
        } else if (count >= 7 && m[1] == PID_FXUV2) {
            if (m[0] < 3 || m[0] > 6) {
                Log_Output(3, kModule, "%s: Illegal Host ID == %02X.", who, m[0]);
                continue;
            }
            const int item = be16(m + 5);
            // Items 0x82 to 0x84 become index 0 to 2: 0x83 is Setup.
            if (item >= 0x82 && item <= 0x84) {
                unit = m[0];
                k = item - 0x82;
                rc = fxu_dec_byte_std_setup(count + 2, framed, value, node, sizeof value);
            }
        }
        if (unit < 0 || rc < 0)
            continue;
        ListUnit& u = units[unit];
        ifd_strncpy(u.value[k], value, sizeof u.value[k]);
        u.read[k] = true;
        // A result of 0 means changed. Once a unit is marked, each further item of it sends a line
        // again, even an unchanged one. If the first of three items has changed, three lines go
        // out, each with one more value; if only the third has, a single full line does.
        if (rc == 0)
            u.marked = true;
        if (u.marked)
            list_line(node, ci, unit, u);
    }
    (void)size;
    // The lines have gone straight to the clients' queues through setup_list_line, so text stays
    // empty.
    return 1;
}

namespace {
// A define: the first unit of the record with the name gets one write "true" of the item.
int define(ClientReqData_t* req, CmdData_t** out, const char* who, const char* only,
           uint16_t pnlcmd, uint8_t swrcmd2, uint16_t fxuitem)
{
    const ConnectionInfo_t* ci = own_connection(who);
    if (!ci)
        return -1;
    if (!write_id(req->cmdid)) {
        Log_Output(3, kModule, "%s: only %s are available.", who, only);
        return -1;
    }
    // The value holds the unit's name, so it is saved before the copy below gets "true" in its
    // place.
    char name[256];
    ifd_strncpy(name, req->value, sizeof name);
    ClientReqData_t r = with(req, CMD_PUT, "true");
    // The panel is tried before the slots here, so a name that both carry goes to the panel,
    // unlike in list_write.
    if (own_panel_named(ci, name))
        return panel_item(&r, out, pnlcmd);
    for (int slot : kListSlots) {
        if (!slot_named(ci, slot, name))
            continue;
        const bool swr = slot <= CI_SWR2;
        // A switcher is passed its host id from the record, an effects unit its place counted from
        // 1: FXU3 gives 3.
        return sys_unit_setup_item(&r, out, slot, swr ? ci->host_id[slot] : slot - CI_FXU1 + 1,
                                   swr ? swrcmd2 : fxuitem);
    }
    // A name that fits no unit is not an error here: nothing is sent and 0 is returned.
    return 0;
}

int no_text(char* text)
{
    text[0] = '\0';
    return 0;
}
}  // namespace

int sys_enc_setup_define(ClientReqData_t* req, CmdData_t** out)
{
    return define(req, out, "sys_enc_setup_define", "PUT/SET/ADD/READ", 4, 4, 0x01);
}
int sys_dec_setup_define(ClientReqDataQueue_t*, CmdString_t*, char* text, int) { return no_text(text); }
int sys_enc_initialstatus_define(ClientReqData_t* req, CmdData_t** out)
{
    return define(req, out, "sys_enc_initialstatus_define", "PUT/SET", 5, 5, 0x02);
}
int sys_dec_initialstatus_define(ClientReqDataQueue_t*, CmdString_t*, char* text, int)
{
    return no_text(text);
}

// ---- Initialize, Unit Config, DateTime ----

int sys_enc_initialize_exec(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const who = "sys_enc_initialize_exec";
    const ConnectionInfo_t* ci = own_connection(who);
    if (!ci)
        return -1;
    if (!write_id(req->cmdid)) {
        Log_Output(3, kModule, "%s: only PUT/SET/ADD/READ are available.", who);
        return -1;
    }
    char mode[16] = "", name[16] = "";
    const char* comma = strchr(req->value, ',');
    // The value is cut at its first comma only. setup_text_fields would also cut at blanks, and a
    // mode may hold one: "All Clear,FXU1" gives the mode "All Clear" and the name "FXU1". Without
    // a comma the name stays empty, fits no unit and is refused below.
    const size_t mlen = comma ? (size_t)(comma - req->value) : strlen(req->value);
    // At most 15 characters are copied into a zero-filled buffer, so mode stays terminated.
    memcpy(mode, req->value, mlen < sizeof mode - 1 ? mlen : sizeof mode - 1);
    if (comma)
        ifd_strncpy(name, comma + 1, sizeof name);
    // These run parallel to kListSlots: SWR1 is 1, SWR2 is 2, FXU1 is 4, up to 32 for FXU4. The
    // panel has 64 and is tested first; a bit already found keeps the loop from starting.
    static const int kBits[6] = {1, 2, 4, 8, 16, 32};
    int bit = own_panel_named(ci, name) ? 64 : 0;
    for (int i = 0; i < 6 && !bit; ++i)
        if (slot_named(ci, kListSlots[i], name))
            bit = kBits[i];
    if (!bit) {
        Log_Output(3, kModule, "%s: hostname_str == [%s] does not much..", who, name);
        return -1;
    }
    // An unknown mode would go out as a command without its mode byte: refused here.
    if (valentry_find_text(val_reset, mode) < 0) {
        Log_Output(3, kModule, "%s: mode [%s] is neither Reset nor All Clear.", who, mode);
        return -1;
    }
    static CmdArg_t row = MENU_LEAF("", 0, 14, 0, nullptr, nullptr);
    ClientReqData_t r = with(req, CMD_PUT, mode);
    r.cmdargp = &row;
    r.pid = PID_PANEL;
    r.aid = kSysSetupAid;
    // The message names the unit by its bit, not by its number: FXU2 goes out as 8.
    r.num_arg1 = (uint16_t)bit;
    CmdData_t* sub = nullptr;
    if (pnl_enc_byte_std_with_numarg1(&r, &sub) < 0) {
        cmddata_free(sub);
        return -1;
    }
    append_chain(out, sub);
    return 0;
}

int sys_dec_initialize_exec(ClientReqDataQueue_t*, CmdString_t*, char* text, int) { return no_text(text); }

int sys_enc_unitconfig(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const who = "sys_enc_unitconfig";
    const int id = req->cmdid;
    if (id < CMD_ADD || id > CMD_INITREAD || id == CMD_UNKNOWN || id == CMD_SUBSCRIBED ||
        id == CMD_UNSUBSCRIBED)
        return -1;
    long v = 0;
    if (write_id(id)) {
        // Only a plain decimal number is a value; rubbish is not sent as 0.
        const char* p = req->value;
        char* end = nullptr;
        // strtol alone would accept a sign or leading blanks, so "-1", "+5" and " 5" are turned
        // away by the digit test. end then stays null, which the next line refuses together with
        // trailing text such as "12x" and numbers above 65535.
        v = isdigit((unsigned char)p[0]) ? strtol(p, &end, 10) : -1;
        if (!end || *end || v < 0 || v > 0xFFFF) {
            Log_Output(3, kModule, "%s: value [%s] is not a number of 0 to 65535.", who, p);
            return -1;
        }
    }
    CmdData_t* node = cmddata_append(out);
    ClientReqData_t r = *req;
    r.pid = QLX_PROTOCOL;
    // The header has to be packed first: the value is placed behind it, and the length byte and
    // the write bit are changes to it.
    if (qlx_enc_pack_qlxheader(&r, node) < 0)
        return -1;
    if (write_id(id)) {
        // The value takes two bytes, so the node's length and the message's own length byte in
        // data[2] both grow by 2.
        put_be16(node->data + node->length, (uint16_t)v);
        node->length = (uint16_t)(node->length + 2);
        node->data[2] = (uint8_t)(node->data[2] + 2);
    }
    // CMD_ASSIGN sets the write bit but carries no value.
    if (write_id(id) || id == CMD_ASSIGN)
        node->data[4] |= QLX_WRITEBIT;
    qlx_update_cmddata_host(req, *out);
    return 0;
}

int sys_dec_unitconfig(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    text[0] = '\0';
    int len = 0;
    // Only checks that a whole message is present. The unpacking below starts at the two count
    // bytes, hence len + 2.
    if (!first_message(blk, &len))
        return -1;
    uint8_t rec[BRIDGE_MSG_MAX] = {};
    if (qlx_dec_pack_qlxcommand(len + 2, blk->cmd_array, rec, node) != 0) {
        Log_Output(3, kModule, "sys_dec_unitconfig: the stored command is malformed.");
        return -1;
    }
    const int flag = qlx_bridgefunc_bufaccess(RD_DATA, rec);
    if (flag < 0)
        return -1;
    // Outside TallyMode an item that is not marked for sending leaves the text empty and still
    // returns 0.
    if (TallyMode || (flag & BUFHEAD_NEEDSEND)) {
        uint16_t w;
        memcpy(&w, rec + 1 + rec[2], 2);  // the bridge keeps the two bytes in host order
        snprintf(text, (size_t)size, "%d", (int)w);
    }
    return 0;
}

int sys_enc_setup_datetime(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const who = "sys_enc_setup_datetime";
    const ConnectionInfo_t* ci = own_connection(who);
    if (!ci)
        return -1;
    if (!write_id(req->cmdid)) {
        Log_Output(3, kModule, "%s: only PUT/SET/ADD/READ are available.", who);
        return -1;
    }
    const char* v = req->value;
    const size_t n = strlen(v);
    // One to eight hexadecimal digits fit into 32 bits: "5F3A" passes, while "0x5F", a blank or a
    // ninth digit is refused. strspn must cover the whole text, so one wrong character is enough.
    if (n == 0 || n > 8 || strspn(v, "0123456789abcdefABCDEF") != n) {
        Log_Output(3, kModule, "%s: [%s] is no 32-bit hexadecimal time.", who, v);
        return -1;
    }
    static CmdArg_t swrRow = MENU_LEAF("", 0, 0x48, 0x90, nullptr, nullptr);
    static CmdArg_t fxuRow = MENU_LEAF("", 0, 0x00, 0x90, nullptr, nullptr);
    auto swr = [&](int slot) {
        // An unused slot is no failure, so the remaining units still get the time.
        if (ci->host_id[slot] == 0)
            return 0;
        ClientReqData_t r = with(req, CMD_PUT, nullptr);
        r.cmdargp = &swrRow;
        r.pid = QLX_PROTOCOL;
        r.ea = QLX_EA_SETUP;
        r.sendhostinfo = QLX_SENDHOST_KEEP;
        CmdData_t* sub = nullptr;
        // A missing message counts as a failure as well, because its first byte is written next.
        if (qlx_enc_data4(&r, &sub) < 0 || !sub) {
            cmddata_free(sub);
            return -1;
        }
        sub->data[0] = (uint8_t)(slot - CI_SWR1 + 1);
        append_chain(out, sub);
        return 0;
    };
    auto fxu = [&](int slot) {
        if (ci->host_id[slot] == 0)
            return 0;
        ClientReqData_t r = with(req, CMD_PUT, nullptr);
        r.cmdargp = &fxuRow;
        r.pid = PID_FXUV2;
        // The effects unit's host number goes in as the argument, 3 for FXU1 up to 6 for FXU4, and
        // the encoder is given it beforehand; the switcher's host byte is written after encoding
        // instead.
        r.num_arg1 = (uint16_t)(slot - CI_FXU1 + 3);
        CmdData_t* sub = nullptr;
        if (sys_enc_setup_datetime_host(&r, &sub) < 0) {
            cmddata_free(sub);
            return -1;
        }
        append_chain(out, sub);
        return 0;
    };
    // These three are tried in every mode. The second switcher and the other two effects units
    // follow only when their mode addresses them, the same rule as slot_addressed.
    if (swr(CI_SWR1) < 0 || fxu(CI_FXU1) < 0 || fxu(CI_FXU2) < 0)
        return -1;
    if (sys_swr2_addressed() && swr(CI_SWR2) < 0)
        return -1;
    if (sys_fxu34_addressed() && (fxu(CI_FXU3) < 0 || fxu(CI_FXU4) < 0))
        return -1;
    return 0;
}

// ---- rows ----

namespace {
// The low four bits of arg1 must be the number in the row's name, because the encoders build the
// name they look up from them: 0x84 becomes "FXU4".
#define UNIT_ROW(name, arg1, kind, word, mask)                                                 \
    MENU_LEAF_READ(name, CW(CW_NUMARG1, arg1), 0, 0, sys_enc_startup_##word##_##kind,        \
                   sys_dec_startup_##word##_##kind, mask)
// The panel's Init Status rows are read in the panel's initial read (bit 0), every switcher
// row in the switchers' (bits 1, 2), every effects-unit row in the effects units' (bits 3-6).
#define UNIT_ROWS(word, pmask)                                                                  \
    UNIT_ROW("PNL1", 0x41, panel, word, pmask), UNIT_ROW("PNL2", 0x42, panel, word, pmask),    \
        UNIT_ROW("PNL3", 0x43, panel, word, pmask), UNIT_ROW("PNL4", 0x44, panel, word, pmask), \
        UNIT_ROW("SWR1", 0x31, switcher, word, 0x06), UNIT_ROW("SWR2", 0x32, switcher, word, 0x06), \
        UNIT_ROW("FXU1", 0x81, fxu, word, 0x78), UNIT_ROW("FXU2", 0x82, fxu, word, 0x78),      \
        UNIT_ROW("FXU3", 0x83, fxu, word, 0x78), UNIT_ROW("FXU4", 0x84, fxu, word, 0x78),      \
        CMDARG_END

// With a mask of 0 the panel's Resume rows, and the Setup rows below, stay out of the panel's
// initial read; the switcher and effects-unit rows take part in theirs in all three tables.
const CmdArg_t kResumeRows[] = {UNIT_ROWS(resume, 0)};
const CmdArg_t kSetupRows[] = {UNIT_ROWS(setup, 0)};
const CmdArg_t kInitStatusRows[] = {UNIT_ROWS(initstatus, 0x01)};

const CmdArg_t kStartUpRows[] = {
    MENU_LEAF("List", 0, 0, 0, sys_enc_startup_list, sys_dec_startup_list),
    MENU_NODE("Resume", 0, kResumeRows),
    MENU_NODE("Setup", 0, kSetupRows),
    MENU_NODE("Init Status", 0, kInitStatusRows),
    MENU_LEAF("Setup Define", 0, 0, 0, sys_enc_setup_define, sys_dec_setup_define),
    MENU_LEAF("Initial Status Define", 0, 0, 0, sys_enc_initialstatus_define, sys_dec_initialstatus_define),
    CMDARG_END,
};

// The list is the same as under Start Up, with the same encoder and decoder.
const CmdArg_t kInitializeRows[] = {
    MENU_LEAF("List", 0, 0, 0, sys_enc_startup_list, sys_dec_startup_list),
    MENU_LEAF("Initialize", 0, 0, 0, sys_enc_initialize_exec, sys_dec_initialize_exec),
    CMDARG_END,
};

// Read in the switchers' initial reads.
const CmdArg_t kUnitConfigRows[] = {
    MENU_LEAF_READ("CCR Config", 0, 0x10, 0x20, sys_enc_unitconfig, sys_dec_unitconfig, 0x06),
    MENU_LEAF_READ("FM Data", 0, 0x10, 0x21, sys_enc_unitconfig, sys_dec_unitconfig, 0x06),
    CMDARG_END,
};
// Both rows under this node share one encoder and decoder and differ only in their second command
// number, 0x20 or 0x21.
const CmdArg_t kInstallRows[] = {
    MENU_NODE("Unit Config", CW(CW_EA, 0x20), kUnitConfigRows),
    CMDARG_END,
};

// MC and Time have no handlers: commands on them fail in the core.
const CmdArg_t kMcRows[] = {
    MENU_LEAF("List", 0, 0, 0, nullptr, nullptr),
    MENU_LEAF("Format", 0, 0, 0, nullptr, nullptr),
    CMDARG_END,
};
// DateTime has no decoder, and its encoder refuses everything but put and set, so it can only be
// written.
const CmdArg_t kMaintenanceRows[] = {
    MENU_LEAF("DateTime", 0, 0, 0, sys_enc_setup_datetime, nullptr),
    MENU_NODE("MC", 0, kMcRows),
    MENU_LEAF("Time", 0, 0, 0, nullptr, nullptr),
    CMDARG_END,
};

// Each object gives a table its place in the command tree; the path text is what clients use to
// reach the rows, so changing it changes the commands.
TreeArea gStartUpArea("Engineering Setup@System@Start Up", kStartUpRows);
TreeArea gInitializeArea("Engineering Setup@System@Initialize", kInitializeRows);
TreeArea gUnitConfigArea("Engineering Setup@System@Install", kInstallRows);
TreeArea gMaintenanceArea("Engineering Setup@System@Maintenance", kMaintenanceRows);
}  // namespace

// The unit configuration answers only for its block's marked item.
static TallyGatedDecoders gUnitConfigGated({sys_dec_unitconfig});
