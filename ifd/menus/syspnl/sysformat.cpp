/*
 * Builds and reads the messages behind the video format, reference, 3D mode and format converter
 * rows of a panel, its switchers and its effects units. For a single device, enc_device matches
 * the row's number against the own panel's connection record, build_item packs the message, and a
 * read also queues a placeholder line to the client. On the way back dec_device checks the framed
 * message, read_format fetches the item from the mirror and the bytes become text if the item is
 * pending. The list row does this for several devices in one block, and its decoder relies on the
 * order in which its encoder appended the messages. Several methods work in static buffers, so
 * they must not run in parallel.
 */
#include "menus/syspnl/sysformat.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/fxupnl/fxu_dualproc.h"
#include "menus/fxupnl/fxu_header.h"
#include "menus/fxupnl/fxu_std.h"
#include "menus/fxupnl/headers.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"
#include "menus/swr/header.h"
#include "menus/swr/std.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sysconf.h"

// Codes 0 to 2 and 3 to 5 carry the same three texts, and format_bytes moves 1080PsF to the upper
// three. "30", "29.97" and "25" are further names for 3 to 5.
const ValEntry_t val_framerate[] = {
    {"30/60", 0}, {"29.97/59.94", 1}, {"25/50", 2}, {"30/60", 3},  {"29.97/59.94", 4}, {"25/50", 5},
    {"24", 6},    {"23.976", 7},      {"30", 3},    {"29.97", 4}, {"25", 5},           {nullptr, 0},
};

// The numbers from 0x80 up are a working form for line code 0 together with a scan; format_bytes
// splits them before a message is built. The others are the line code itself.
const ValEntry_t val_activeline[] = {
    {"1080", 0},  {"1080PsF", 0x82}, {"1080i", 0x81}, {"1080p", 0x80}, {"1035i", 1},
    {"720p", 2},  {"576i", 3},       {"480i", 4},     {nullptr, 0},
};

namespace {
enum { kModule = 1107 };
enum Kind { K_PANEL, K_SWR, K_FXU };

bool write_id(int id) { return id == CMD_PUT || id == CMD_SET; }

// Offsets of cmd1 (write bit) and the first data byte in a built message, by kind.
int cmd1_at(Kind k) { return k == K_PANEL ? 6 : 4; }

// Panel messages hold a 16-bit big-endian length at byte 2, the other two kinds a single byte
// there. That length and node->length must rise together. The caller puts its data at the old
// node->length first, then calls this.
void grow(Kind k, CmdData_t* node, int n)
{
    if (k == K_PANEL)
        put_be16(node->data + 2, (uint16_t)(be16(node->data + 2) + n));
    else
        node->data[2] = (uint8_t)(node->data[2] + n);
    node->length = (uint16_t)(node->length + n);
}

// Rate and line text to the three bytes; false (logged under who) when the text is refused.
bool format_bytes(const char* value, uint8_t out[3], const char* who)
{
    char work[REQ_VALUE_SIZE];
    ifd_strncpy(work, value, sizeof work);
    // Splits the copy in place: "24, 720p" becomes "24" and "720p", and words after the second are
    // dropped. Without a separator, line points at the end of the text and is empty.
    size_t cut = strcspn(work, ", ");
    char* line = work + cut;
    if (*line) {
        *line++ = '\0';
        line += strspn(line, ", ");
        line[strcspn(line, ", ")] = '\0';
    }
    int32_t rate = valentry_find_text(val_framerate, work);
    if (rate < 0) {
        Log_Output(0, kModule, "%s: could not found [%s].", who, work);
        return false;
    }
    int32_t l = valentry_find_text(val_activeline, line);
    if (l < 0) {
        Log_Output(0, kModule, "%s: could not found [%s].", who, line);
        return false;
    }
    uint8_t code = 0, scan = 0;
    switch (l) {
    case 0x81: code = 0; scan = 0; break;
    case 0x80: code = 0; scan = 1; break;
    case 0x82: code = 0; scan = 2; break;
    case 1: code = 1; scan = 0; break;
    case 2: code = 2; scan = 1; break;
    case 3: code = 3; scan = 0; break;
    case 4: code = 4; scan = 0; break;
    default: return false;  // "1080" names no scan
    }
    // 1080PsF uses the upper rate codes: a rate found as 0 becomes 3, while "30" is 3 already and
    // "24" stays 6.
    if (l == 0x82 && rate <= 2)
        rate += 3;
    // The bytes go line, rate, scan, although the text names the rate first: "24,720p" gives 2, 6,
    // 1. sys_format_videoformat_text reads them back in this order.
    out[0] = code;
    out[1] = (uint8_t)rate;
    out[2] = scan;
    return true;
}

// Shared encoder of the three kinds. The node joins *out before the command and value are checked,
// so after -1 it is still in the chain and the caller has to dispose of it with the rest.
int enc_videoformat(Kind k, ClientReqData_t* req, CmdData_t** out, const char* who)
{
    // Indexed by Kind, so the rows must keep the order of that enum.
    static const CmdArg_t kRows[3] = {
        MENU_LEAF("Video Format", 0, 6, 0, nullptr, nullptr),
        MENU_LEAF("Video Format", 0, 0x10, 0x06, nullptr, nullptr),
        MENU_LEAF("Video Format", 0, 0x00, 0x0080, nullptr, nullptr),
    };
    ClientReqData_t r = *req;
    r.cmdargp = &kRows[k];
    CmdData_t* node = cmddata_append(out);
    if (k == K_PANEL) {
        r.aid = 10;
        pnl_pack_pnlheader(&r, node);
    } else if (k == K_SWR) {
        r.ea = QLX_EA_SETUP;
        qlx_enc_pack_qlxheader(&r, node);
        // For a switcher, num_arg1 is the host (1 or 2) and replaces the host byte the header came
        // with.
        node->data[0] = (uint8_t)r.num_arg1;
    } else {
        fxu_pack_fxuheader_with_host_cm(&r, node, r.num_arg1, 0x01);
    }
    int id = req->cmdid, rc = 0;
    if (id < CMD_ADD || id > CMD_INITREAD || id == CMD_UNKNOWN || id == CMD_SUBSCRIBED ||
        id == CMD_UNSUBSCRIBED) {
        rc = -1;
    } else if (id == CMD_ASSIGN) {
        // An assign sets the write bit but carries no data bytes.
        node->data[cmd1_at(k)] |= 0x80;
    } else if (write_id(id)) {
        uint8_t b[3];
        if (!format_bytes(req->value, b, who)) {
            rc = -1;
        } else {
            // A refused text leaves the message as a plain header without the write bit; otherwise
            // three bytes follow the header and the length grows by 3.
            memcpy(node->data + node->length, b, 3);
            grow(k, node, 3);
            node->data[cmd1_at(k)] |= 0x80;
        }
    }
    if (k == K_SWR)
        qlx_update_cmddata_host(&r, *out);
    if (rc == 0)
        sys_format_dump(node);
    return rc;
}

// The item of a framed read, as the mirror holds it: 0 with the three bytes and the flag, or
// -1 when the read cannot be made (logged under who).
int read_format(Kind k, int framedlen, const uint8_t* framed, CmdString_t* node, uint8_t bytes[3],
                int* flag, uint8_t* plain, const char* who)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    memset(rec, 0, sizeof rec);
    static const char* const kPack[3] = {"pnl_dec_pack_pnlcommand", "qlx_dec_pack_qlxcommand",
                                         "fxu_dec_pack_fxucommand"};
    int r = k == K_PANEL ? pnl_dec_pack_pnlcommand(framedlen, framed, rec)
            : k == K_SWR ? qlx_dec_pack_qlxcommand(framedlen, framed, rec, node)
                         : fxu_dec_pack_fxucommand(framedlen, framed, rec);
    if (r != 0) {
        Log_Output(3, kModule, "%s: %s returns -1, EXIT", who, kPack[k]);
        return -1;
    }
    // Clears the write bit, so that a message stored from a write reads its item too. In a panel
    // message cmd1 is at byte 6, so byte 4 is something else there and is left alone.
    if (k != K_PANEL)
        rec[4] &= 0x7F;
    // Keeps the request as it was before the read fills rec. lower_sendcount and the byte
    // conversion in dec_device work from this copy.
    memcpy(plain, rec, BRIDGE_MSG_MAX);
    int f = k == K_PANEL ? pnl_access(RD_DATA, rec)
            : k == K_SWR ? qlx_bridgefunc_bufaccess(RD_DATA, rec)
                         : fxu_bridgefunc_bufaccess(RD_DATA, rec);
    if (f < 0)
        return -1;
    // The first data byte follows a header of 8 bytes for the panel, 6 for a switcher and 7 for an
    // effects unit, whose cmd2 takes two bytes. Three bytes are copied for one-byte items as well;
    // their callers use the first alone.
    int at = k == K_PANEL ? 8 : k == K_SWR ? 6 : 7;
    memcpy(bytes, rec + at, 3);
    *flag = f;
    return 0;
}

// Takes the request kept in plain, not the record that the read filled.
void lower_sendcount(Kind k, uint8_t* plain)
{
    if (k == K_PANEL)
        pnl_access(SUB_SENDCOUNT, plain);
    else if (k == K_SWR)
        qlx_bridgefunc_bufaccess(SUB_SENDCOUNT, plain);
    else
        fxu_bridgefunc_bufaccess(SUB_SENDCOUNT, plain);
}

// In TallyMode a value is given whether its item is marked or not.
bool pending(int flag) { return TallyMode || (flag & BUFHEAD_NEEDSEND); }

// An item that is not pending gives 0 with an empty text, just as a success gives 0 with a value,
// so callers have to look at text[0] to tell the two apart.
int dec_videoformat(Kind k, int framedlen, const uint8_t* framed, char* text, int size,
                    CmdString_t* node, const char* who)
{
    static uint8_t plain[BRIDGE_MSG_MAX];
    uint8_t b[3];
    int flag = 0;
    ifd_strncpy(text, "", (size_t)size);
    if (read_format(k, framedlen, framed, node, b, &flag, plain, who) < 0)
        return -1;
    if (!pending(flag)) {
        Log_Output(0, kModule, "%s: no need to update value.", who);
        return 0;
    }
    sys_format_videoformat_text(b, text, size);
    lower_sendcount(k, plain);
    return 0;
}

// ---- per-device rows ----

enum Item { I_FORMAT, I_REFERENCE, I_3DMODE };

// A place in the own panel's connection record. The unit here is the place, not the assigned
// number: if the FXU1 slot holds unit 3, the name to match is "FXU3" while unit stays 1.
struct Candidate {
    int unit;      // 1 or 2 switcher, 1 to 4 effects unit, 0 the panel
    int name_at;   // CIN_*
    int id_at;     // CI_* or -1 for the panel (conn_id)
    int hostbit;   // the initial read's hostinfo of the device
};

const Candidate kPanel[] = {{0, CIN_PANEL, -1, 0}};
const Candidate kSwr[] = {{1, CIN_SWR1, CI_SWR1, 0x10}, {2, CIN_SWR2, CI_SWR2, 0x20}};
const Candidate kFxu[] = {{1, CIN_FXU1, CI_FXU1, 0x01},
                          {2, CIN_FXU2, CI_FXU2, 0x02},
                          {3, CIN_FXU3, CI_FXU3, 0x04},
                          {4, CIN_FXU4, CI_FXU4, 0x08}};

// Switcher 2 and the effects places 3 and 4 take part in dual simul mode or when their own kind
// runs in dual processor mode. The other places are served in any mode.
bool served(Kind k, int unit)
{
    if (k == K_SWR && unit == 2)
        return is_pnl_dualsimulmode() || is_swr_dualprocmode();
    if (k == K_FXU && unit >= 3)
        return is_pnl_dualsimulmode() || is_fxu_dualprocmode();
    return true;
}

// The address of one item and the name for its log lines. A switcher message has one byte for
// cmd2, an effects unit message two.
struct ItemDesc {
    Kind kind;
    Item item;
    uint8_t cmd1;
    uint16_t cmd2;
    const char* who;
};

// One item message of a candidate appended to *out.
int build_item(const ItemDesc& s, const ClientReqData_t* client, int cmdid, int unit,
               uint16_t hostinfo, CmdData_t** out)
{
    // A row of its own with the item's address; the decoder marks it readable for the
    // switcher encoder.
    CmdArg_t row = MENU_LEAF("", 0, s.cmd1, s.cmd2, nullptr, qlx_dec_byte_std);
    static ClientReqData_t r;
    memset(&r, 0, sizeof r);
    // The request refers to the local row, so the encoders called below must be done with it
    // before this method returns.
    r.cmdargp = &row;
    r.cmdid = cmdid;
    r.pid = (uint8_t)(s.kind == K_PANEL ? (int)PID_PANEL : s.kind == K_SWR ? (int)QLX_PROTOCOL : (int)PID_FXUV2);
    r.ea = s.kind == K_SWR ? QLX_EA_SETUP : 0;
    r.aid = s.kind == K_PANEL ? 10 : 0;
    r.num_arg1 = (uint16_t)unit;
    r.sendhostinfo = client->sendhostinfo;
    r.hostinfo = hostinfo;
    if (s.kind == K_FXU)
        r.fxu_sendcm = client->fxu_sendcm;
    ifd_strncpy(r.arg, client->arg, sizeof r.arg);
    // A format write is reduced to its first two words, each cut to 63 characters, and joined
    // again: "24 720p x" becomes "24, 720p". Other items get the client's value whole.
    if (write_id(cmdid) && s.item == I_FORMAT) {
        char f[2][64] = {"", ""};
        const char* p = client->value;
        for (int i = 0; i < 2; ++i) {
            p += strspn(p, ", ");
            size_t n = strcspn(p, ", ");
            size_t keep = n < 63 ? n : 63;
            memcpy(f[i], p, keep);
            f[i][keep] = '\0';
            p += n;
        }
        snprintf(r.value, sizeof r.value, "%s, %s", f[0], f[1]);
    } else {
        ifd_strncpy(r.value, client->value, sizeof r.value);
    }
    // The format encoders append to *out themselves. The other items are built in a chain of their
    // own, so a failure can free it and leave *out as it was.
    if (s.item == I_FORMAT)
        return s.kind == K_PANEL ? pnl_enc_setup_videoformat(&r, out)
               : s.kind == K_SWR ? qlx_enc_setup_videoformat(&r, out)
                                 : fxu_enc_setup_videoformat(&r, out);
    CmdData_t* sub = nullptr;
    int rc;
    if (s.kind == K_SWR) {
        rc = qlx_enc_byte_std(&r, &sub);
        // The host byte is set to the place, which for switchers is the host number itself.
        if (sub)
            sub->data[0] = (uint8_t)unit;
    } else {
        rc = fxu_enc_byte_setup(&r, &sub);
    }
    if (rc < 0) {
        cmddata_free(sub);
        return -1;
    }
    // Walks to the last link, so messages appended earlier keep their order ahead of this one.
    CmdData_t** tail = out;
    while (*tail)
        tail = &(*tail)->next;
    *tail = sub;
    return rc;
}

// Finds the places of the own record whose name equals the row's device and appends one message
// for each. Reads include CMD_REMOVE here; a put and a set both go on as CMD_PUT.
int enc_device(const ItemDesc& s, ClientReqData_t* req, CmdData_t** out)
{
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci) {
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", s.who);
        return -1;
    }
    static const char* const kFmt[3] = {"PNL%d", "SWR%d", "FXU%d"};
    char target[16];
    // The device number is in the low four bits: a row value of 0x82 looks for "FXU2".
    snprintf(target, sizeof target, kFmt[s.kind], req->num_arg1 & 0x0F);
    const Candidate* c = s.kind == K_PANEL ? kPanel : s.kind == K_SWR ? kSwr : kFxu;
    int n = s.kind == K_PANEL ? 1 : s.kind == K_SWR ? 2 : 4;
    int id = req->cmdid;
    bool reading = id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ;
    if (!reading && !write_id(id) && id != CMD_INITREAD)
        return -1;
    bool taken_any = false;
    for (int i = 0; i < n; ++i) {
        int devid = c[i].id_at < 0 ? ci->conn_id : ci->host_id[c[i].id_at];
        // Id 0 marks an unassigned slot. The comparison is by name, so a row reaches the device
        // wherever in the record it is assigned.
        if (devid == 0 || strcmp(ci->name[c[i].name_at], target) != 0 || !served(s.kind, c[i].unit))
            continue;
        uint16_t hostinfo = req->hostinfo;
        if (id == CMD_INITREAD && s.kind != K_PANEL) {
            // An initial read names one device by its bit: the FXU2 place is taken when hostinfo
            // is exactly 0x02.
            if (req->hostinfo != c[i].hostbit)
                continue;
            hostinfo = (uint16_t)c[i].hostbit;
        }
        taken_any = true;
        if (s.kind == K_FXU && !write_id(id))
            req->num_arg2 = (uint16_t)c[i].unit;
        int rc = build_item(s, req, write_id(id) ? CMD_PUT : id, c[i].unit, hostinfo, out);
        // A failed write ends the loop at once; a failed read still gets its placeholder line.
        if (rc < 0 && write_id(id))
            return -1;
        if (reading) {
            char line[REQ_ARG_SIZE + 16];
            // The client gets "--" at once, or "--,--" for a format, and the value follows when
            // the decoder finds the item pending.
            int len = snprintf(line, sizeof line, "%s%s\r\n", req->arg,
                               s.item == I_FORMAT ? "--,--" : "--");
            ifd_queue_client_text(req->cid, line, len);
        }
    }
    if (reading)
        return taken_any ? 0 : -1;
    // For switchers and effects units an initial read that matches no place is no error. A write
    // to a device that is not assigned also ends with 0 and appends nothing.
    if (id == CMD_INITREAD && s.kind == K_PANEL)
        return taken_any ? 0 : -1;
    return 0;
}

// Gives 0 with a text, 1 when the message holds nothing to show for this row, and -1 when the own
// record, the block, the device or the read fails.
int dec_device(const ItemDesc& s, ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    ifd_strncpy(text, "", (size_t)size);
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci) {
        Log_Output(3, kModule, "%s: sys_search_my_connection error.", s.who);
        return -1;
    }
    if (!blk || blk->length < 2)
        return -1;
    // The block starts with a 16-bit count that leaves out its own two bytes. At least 5 in total
    // means the message has its first three bytes.
    int framedlen = be16(blk->cmd_array) + 2;
    if (framedlen > blk->length || framedlen < 5)
        return -1;
    const uint8_t* framed = blk->cmd_array;
    const uint8_t* m = framed + 2;  // from the host byte
    if (s.kind == K_PANEL) {
        if (m[1] != PID_PANEL) {
            Log_Output(3, kModule, "%s: not with PID_PANEL.", s.who);
            return 1;
        }
        pnl_dec_setup_videoformat(framedlen, framed, text, size);
        // An empty text covers both a failed read and an item that is not pending; both give 1
        // here.
        return text[0] ? 0 : 1;
    }
    char target[16];
    int unit = s.kind == K_SWR ? (node->num_arg1 & 0x0F) : (node->num_arg2 & 0x0F);
    snprintf(target, sizeof target, s.kind == K_SWR ? "SWR%d" : "FXU%d", unit);
    const Candidate* c = s.kind == K_SWR ? kSwr : kFxu;
    int n = s.kind == K_SWR ? 2 : 4, host = -1;
    // Turns the name back into a host: switcher places 1 and 2 are hosts 1 and 2, effects places 1
    // to 4 are hosts 3 to 6. The place FXU3 gives host 5.
    for (int i = 0; i < n && host < 0; ++i)
        if (ci->host_id[c[i].id_at] != 0 && strcmp(ci->name[c[i].name_at], target) == 0)
            host = s.kind == K_SWR ? c[i].unit : c[i].unit + 2;
    if (host < 0)
        return -1;
    if (m[0] != host)
        return 1;
    if (m[1] != (s.kind == K_SWR ? (int)QLX_PROTOCOL : (int)PID_FXUV2)) {
        Log_Output(3, kModule, "%s: not with %s.", s.who, s.kind == K_SWR ? "PID_QLX" : "PID_FXUV2");
        return 1;
    }
    static const char* const kCmd2Name[3] = {"CMD2_VideoFormat", "CMD2_ReferenceInput",
                                             "CMD2_3DMode"};
    // The 16-bit cmd2 of an effects unit ends at m[6], which needs 9 bytes with the count in
    // front. A shorter message gets -1, which matches no item.
    int cmd2 = s.kind == K_SWR ? m[5] : (framedlen >= 9 ? be16(m + 5) : -1);
    if (cmd2 != s.cmd2) {
        Log_Output(3, kModule, "%s: not with %s.", s.who, kCmd2Name[s.item]);
        return 1;
    }
    static uint8_t plain[BRIDGE_MSG_MAX];
    uint8_t b[3];
    int flag = 0;
    if (read_format(s.kind, framedlen, framed, node, b, &flag, plain, s.who) < 0)
        return -1;
    if (!pending(flag)) {
        Log_Output(0, kModule, "%s: no need to update knob value.", s.who);
        return 1;
    }
    if (s.item == I_FORMAT) {
        sys_format_videoformat_text(b, text, size);
    } else {
        // The one value byte ends the item the mirror returned: convert from the read record.
        uint8_t msg[BRIDGE_MSG_MAX];
        // The kept request ends with its header, so the value byte is put behind it and the length
        // byte raised by one to cover it. The converters start at the protocol byte, hence msg +
        // 1.
        memcpy(msg, plain, sizeof msg);
        if (s.kind == K_SWR) {
            msg[6] = b[0];
            msg[2] = (uint8_t)(msg[2] + 1);
            qlx_convert_byte_std(msg + 1, text, QLX_CONV_TOTEXT, size);
        } else {
            msg[7] = b[0];
            msg[2] = (uint8_t)(msg[2] + 1);
            fxu_convert_byte_std(msg + 1, text, FXU_CONV_TOTEXT, size);
        }
    }
    if (!text[0]) {
        static const char* const kWhat[3] = {"VideoFormat", "ReferenceInput", "3DMode"};
        Log_Output(3, kModule, "%s: not get %s.", s.who, kWhat[s.item]);
        return 1;
    }
    return 0;
}

// The name in these descriptors is the encoder's. The addresses are repeated in kRows of
// enc_videoformat, and sys_dec_format_list tests for the format and reference commands as
// literals, so a change here has to be made there too.
const ItemDesc kPanelFormat = {K_PANEL, I_FORMAT, 6, 0, "sys_enc_format_panel_format"};
const ItemDesc kSwrFormat = {K_SWR, I_FORMAT, 0x10, 0x06, "sys_enc_format_switcher_format"};
const ItemDesc kFxuFormat = {K_FXU, I_FORMAT, 0x00, 0x0080, "sys_enc_format_fxu_format"};
const ItemDesc kSwrRef = {K_SWR, I_REFERENCE, 0x10, 0x0A, "sys_enc_format_switcher_reference"};
const ItemDesc kFxuRef = {K_FXU, I_REFERENCE, 0x00, 0x0086, "sys_enc_format_fxu_reference"};
const ItemDesc kSwr3d = {K_SWR, I_3DMODE, 0x3F, 0x00, "sys_enc_format_switcher_3dmode"};
const ItemDesc kFxu3d = {K_FXU, I_3DMODE, 0x00, 0x0087, "sys_enc_format_fxu_3dmode"};

// ---- format list ----

// The list's devices in their order: panel, switcher 1, effects units 1 and 2, then switcher 2
// and effects units 3 and 4 where the mode serves them.
struct ListDevice {
    Kind kind;
    const Candidate* c;
};
// The panel is in the list even if nothing is assigned to it. Three devices in each of the two
// groups bring the total to 7 at most, the size the caller must provide.
int list_devices(const ConnectionInfo_t* ci, ListDevice out[7])
{
    int n = 0;
    out[n++] = {K_PANEL, &kPanel[0]};
    const ListDevice first[] = {{K_SWR, &kSwr[0]}, {K_FXU, &kFxu[0]}, {K_FXU, &kFxu[1]}};
    const ListDevice second[] = {{K_SWR, &kSwr[1]}, {K_FXU, &kFxu[2]}, {K_FXU, &kFxu[3]}};
    for (const ListDevice& d : first)
        if (ci->host_id[d.c->id_at])
            out[n++] = d;
    // Each device of the second group is still tested on its own: with just the switchers in dual
    // processor mode, switcher 2 joins and the effects units 3 and 4 stay out.
    if (is_pnl_dualsimulmode() || is_swr_dualprocmode() || is_fxu_dualprocmode())
        for (const ListDevice& d : second)
            if (ci->host_id[d.c->id_at] && served(d.kind, d.c->unit))
                out[n++] = d;
    return n;
}

const ItemDesc& format_item(Kind k);
const ItemDesc& reference_item(Kind k);

// The value's words for a list write: device, rate, line and the reference (after an aspect
// word, the rest of the value; without one, the fourth word).
struct ListWrite {
    char name[64], rate[64], line[64], ref[REQ_VALUE_SIZE];
};
// "SWR1,24,720p,--,BB" gives the name, the rate, the line and the reference "BB", with "--"
// skipped; "SWR1,24,720p,BB" gives the same. A run of commas and blanks counts as one separator,
// so an empty field does not keep its place: in "SWR1,,720p" the rate becomes "720p".
void list_words(const char* value, ListWrite* w)
{
    char* outs[3] = {w->name, w->rate, w->line};
    const char* p = value;
    for (char* o : outs) {
        p += strspn(p, ", ");
        size_t n = strcspn(p, ", ");
        size_t keep = n < 63 ? n : 63;
        memcpy(o, p, keep);
        o[keep] = '\0';
        p += n;
    }
    p += strspn(p, ", ");
    size_t n = strcspn(p, ", ");
    std::string fourth(p, n);
    if (fourth == "BB" || fourth == "Tri-Sync") {
        ifd_strncpy(w->ref, fourth.c_str(), sizeof w->ref);
        return;
    }
    p += n;  // the aspect word goes nowhere
    p += strspn(p, ", ");
    ifd_strncpy(w->ref, p, sizeof w->ref);
}

// The decoder's own name in its log lines.
ItemDesc dec_desc(ItemDesc s, const char* who)
{
    s.who = who;
    return s;
}
}  // namespace

void sys_format_dump(const CmdData_t* node)
{
    if (log_get_loglevel() > 0)
        return;
    printf("*cmddata = ");
    for (int i = 0; i < node->length; ++i)
        printf("%02X ", node->data[i]);
    printf("\n");
    fflush(stdout);
}

// Cuts a block of [u16 count][message] pairs into its messages. at[] points to the count and
// lens[] includes it, so a count of 6 gives a length of 8. A count under 3, or one that runs past
// the block, ends the walk, so the entries returned lie wholly inside. A null block gives 0.
int sys_format_stored_messages(const ClientReqDataQueue_t* blk, const uint8_t* at[], int lens[],
                               int max)
{
    int count = 0;
    for (int pos = 0; blk && pos + 2 <= blk->length && count < max;) {
        int c = be16(blk->cmd_array + pos);
        if (c < 3 || pos + 2 + c > blk->length)
            break;
        at[count] = blk->cmd_array + pos;
        lens[count++] = c + 2;
        pos += 2 + c;
    }
    return count;
}

// The scan matters for line code 0 alone; code 2 is "720p" whatever the scan byte holds.
const char* sys_format_line_text(uint8_t line, uint8_t scan)
{
    if (line == 0)
        return scan == 0 ? "1080i" : scan == 1 ? "1080p" : scan == 2 ? "1080PsF" : "--";
    const char* t = valentry_find_num(val_activeline, line);
    return t ? t : "--";
}

// Bytes 2, 6, 1 give "24,720p". An unknown code shows as "--" in its own field.
void sys_format_videoformat_text(const uint8_t b[3], char* text, int size)
{
    const char* rate = valentry_find_num(val_framerate, b[1]);
    snprintf(text, (size_t)size, "%.15s,%.15s", rate ? rate : "--", sys_format_line_text(b[0], b[2]));
}

int qlx_enc_setup_videoformat(ClientReqData_t* req, CmdData_t** out)
{
    return enc_videoformat(K_SWR, req, out, "qlx_enc_setup_videoformat");
}
int pnl_enc_setup_videoformat(ClientReqData_t* req, CmdData_t** out)
{
    return enc_videoformat(K_PANEL, req, out, "pnl_enc_setup_videoformat");
}
int fxu_enc_setup_videoformat(ClientReqData_t* req, CmdData_t** out)
{
    return enc_videoformat(K_FXU, req, out, "fxu_enc_setup_videoformat");
}

int qlx_dec_setup_videoformat(int framedlen, const uint8_t* framed, char* text, int size,
                              CmdString_t* node)
{
    return dec_videoformat(K_SWR, framedlen, framed, text, size, node, "qlx_dec_setup_videoformat");
}
int pnl_dec_setup_videoformat(int framedlen, const uint8_t* framed, char* text, int size)
{
    return dec_videoformat(K_PANEL, framedlen, framed, text, size, nullptr,
                           "pnl_dec_setup_videoformat");
}
int fxu_dec_setup_videoformat(int framedlen, const uint8_t* framed, char* text, int size)
{
    return dec_videoformat(K_FXU, framedlen, framed, text, size, nullptr,
                           "fxu_dec_setup_videoformat");
}

int sys_enc_format_panel_format(ClientReqData_t* r, CmdData_t** o) { return enc_device(kPanelFormat, r, o); }
int sys_enc_format_switcher_format(ClientReqData_t* r, CmdData_t** o) { return enc_device(kSwrFormat, r, o); }
int sys_enc_format_fxu_format(ClientReqData_t* r, CmdData_t** o) { return enc_device(kFxuFormat, r, o); }
int sys_enc_format_switcher_reference(ClientReqData_t* r, CmdData_t** o) { return enc_device(kSwrRef, r, o); }
int sys_enc_format_fxu_reference(ClientReqData_t* r, CmdData_t** o) { return enc_device(kFxuRef, r, o); }
int sys_enc_format_switcher_3dmode(ClientReqData_t* r, CmdData_t** o) { return enc_device(kSwr3d, r, o); }
int sys_enc_format_fxu_3dmode(ClientReqData_t* r, CmdData_t** o) { return enc_device(kFxu3d, r, o); }

// Makes a decoder with a static copy of the descriptor, in which the decoder's own name replaces
// the encoder's for the log.
#define SYS_FORMAT_DEC(name, desc)                                                        \
    int name(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)          \
    {                                                                                     \
        static const ItemDesc s = dec_desc(desc, #name);                                  \
        return dec_device(s, blk, node, text, size);                                      \
    }
SYS_FORMAT_DEC(sys_dec_format_panel_format, kPanelFormat)
SYS_FORMAT_DEC(sys_dec_format_switcher_format, kSwrFormat)
SYS_FORMAT_DEC(sys_dec_format_fxu_format, kFxuFormat)
SYS_FORMAT_DEC(sys_dec_format_switcher_reference, kSwrRef)
SYS_FORMAT_DEC(sys_dec_format_fxu_reference, kFxuRef)
SYS_FORMAT_DEC(sys_dec_format_switcher_3dmode, kSwr3d)
SYS_FORMAT_DEC(sys_dec_format_fxu_3dmode, kFxu3d)
#undef SYS_FORMAT_DEC

namespace {
// A device's format, reference or 3D mode row reads its block's one item and gives its text only
// while that item is marked: the pass skips the block while it is not.
const TallyGatedDecoders kSysFormatGated{
    sys_dec_format_panel_format,       sys_dec_format_switcher_format, sys_dec_format_fxu_format,
    sys_dec_format_switcher_reference, sys_dec_format_fxu_reference,   sys_dec_format_switcher_3dmode,
    sys_dec_format_fxu_3dmode};
}  // namespace

namespace {
const ItemDesc& format_item(Kind k) { return k == K_PANEL ? kPanelFormat : k == K_SWR ? kSwrFormat : kFxuFormat; }
// Not to be asked for the panel, which would get the effects units' item; the callers in
// sys_enc_format_list test the kind first.
const ItemDesc& reference_item(Kind k) { return k == K_SWR ? kSwrRef : kFxuRef; }
}  // namespace

int sys_enc_format_list(ClientReqData_t* req, CmdData_t** out)
{
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci) {
        Log_Output(3, kModule, "sys_enc_format_list: sys_search_my_connection error.");
        return -1;
    }
    ListDevice dev[7];
    int n = list_devices(ci, dev);
    int id = req->cmdid;
    if (id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ || id == CMD_INITREAD) {
        int rc = 0;
        for (int i = 0; i < n; ++i) {
            const ListDevice& d = dev[i];
            build_item(format_item(d.kind), req, id, d.c->unit, req->hostinfo, out);
            // The reference read goes directly behind the format read of the same device.
            // sys_dec_format_list pairs the two by that order, so nothing may be appended between
            // them.
            if (d.kind != K_PANEL)
                rc = build_item(reference_item(d.kind), req, id, d.c->unit, req->hostinfo, out);
            char line[REQ_ARG_SIZE + 64];
            // A placeholder for each device, such as "SWR1,--,--,--,--", goes out before a value
            // is read.
            int len = snprintf(line, sizeof line, "%s%s,--,--,--,--\r\n", req->arg,
                               ci->name[d.c->name_at]);
            ifd_queue_client_text(req->cid, line, len);
        }
        return rc;
    }
    if (!write_id(id))
        return -1;
    static ListWrite w;
    list_words(req->value, &w);
    for (int i = 0; i < n; ++i) {
        const ListDevice& d = dev[i];
        if (strcmp(ci->name[d.c->name_at], w.name) != 0)
            continue;
        static ClientReqData_t c;
        c = *req;
        if (d.kind != K_PANEL) {
            // The copied request serves twice: first with the reference as its value, then with
            // rate and line. The result of the format write alone decides what is returned.
            ifd_strncpy(c.value, w.ref, sizeof c.value);
            build_item(reference_item(d.kind), &c, CMD_PUT, d.c->unit, req->hostinfo, out);
        }
        snprintf(c.value, sizeof c.value, "%s,%s", w.rate, w.line);
        return build_item(format_item(d.kind), &c, CMD_PUT, d.c->unit, req->hostinfo, out) < 0 ? -1
                                                                                              : 0;
    }
    // A name that matches no listed device is no error; nothing is appended.
    return 0;
}

// Walks the stored messages in the order sys_enc_format_list appended them and sends one line per
// device whose format is pending. The lines go out through setup_list_line, so text stays empty
// and the result is 1.
int sys_dec_format_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    ifd_strncpy(text, "", (size_t)size);
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci) {
        Log_Output(3, kModule, "sys_dec_format_list: sys_search_my_connection error.");
        return -1;
    }
    const uint8_t* at[64];
    int lens[64];
    int count = sys_format_stored_messages(blk, at, lens, 64);
    char vf[64], ref[64], line[TALLY_VALUE_SIZE];
    for (int i = 0; i < count; ++i) {
        const uint8_t* m = at[i] + 2;
        int proto = m[1];
        if (proto == PID_PANEL) {
            pnl_dec_setup_videoformat(lens[i], at[i], vf, sizeof vf);
            if (!vf[0])
                continue;
            // The panel has neither of the last two fields, so they stay empty: "PNL1,24,720p,,".
            snprintf(line, sizeof line, "%s%u,%s,%s,%s", "PNL", (unsigned)(pnl_read_myhostid() & 0xFF),
                     vf, "", "");
            setup_list_line(node, line);
            continue;
        }
        // The length tests include the two count bytes: m[5] needs 8 bytes, and the 16-bit command
        // of an effects unit needs 9.
        bool swr = proto == QLX_PROTOCOL && lens[i] >= 8 && m[5] == 0x06;
        bool fxu = proto == PID_FXUV2 && lens[i] >= 9 && be16(m + 5) == 0x0080;
        if (!swr && !fxu)
            continue;
        if (swr)
            qlx_dec_setup_videoformat(lens[i], at[i], vf, sizeof vf, node);
        else
            fxu_dec_setup_videoformat(lens[i], at[i], vf, sizeof vf);
        // A format that is not pending gives no line, and its reference read is passed over on the
        // next turn because its command is not a format's. A format at the end of the block has no
        // partner and is skipped too.
        if (!vf[0] || i + 1 >= count)
            continue;
        const uint8_t* r = at[i + 1] + 2;
        // From here on at[i] and lens[i] mean the reference message. If it is not the one
        // expected, the line goes out with an empty reference.
        ++i;  // the reference read belongs to this device
        ref[0] = '\0';
        if (swr && r[1] == QLX_PROTOCOL && lens[i] >= 8 && r[5] == 0x0A)
            qlx_dec_byte_std_setup(lens[i], at[i], ref, node, sizeof ref);
        else if (fxu && r[1] == PID_FXUV2 && lens[i] >= 9 && be16(r + 5) == 0x0086)
            fxu_dec_byte_std_setup(lens[i], at[i], ref, node, sizeof ref);
        int devid;
        // Turns the host back into the assigned number: host 4 is the FXU2 slot, and if that holds
        // unit 3 the line begins with "FXU3".
        if (swr)
            devid = ci->host_id[r[0] == 1 ? CI_SWR1 : CI_SWR2];
        else
            devid = r[0] >= 3 && r[0] <= 6 ? ci->host_id[CI_FXU1 + r[0] - 3] : 0;
        snprintf(line, sizeof line, "%s%d,%s,%s,%s", swr ? "SWR" : "FXU", devid, vf, "--", ref);
        setup_list_line(node, line);
    }
    return 1;
}

int sys_enc_format_fcformat(ClientReqData_t* req, CmdData_t** out)
{
    const ConnectionInfo_t* ci = sys_search_my_connection();
    if (!ci) {
        Log_Output(3, kModule, "sys_enc_format_fcformat: sys_search_my_connection error.");
        return -1;
    }
    // The row's number is an assigned unit and the host is its place: with unit 2 in the SWR1
    // slot, row 2 addresses host 1. Zero is ruled out because it would match an empty slot.
    int n = req->num_arg1 & 0x0F, host;
    if (n != 0 && n == ci->host_id[CI_SWR1])
        host = 1;
    else if (n != 0 && n == ci->host_id[CI_SWR2])
        host = 2;
    else {
        Log_Output(3, kModule, "sys_enc_format_fcformat: target SWR%d is not available.", n);
        return -1;
    }
    int id = req->cmdid;
    if (id < CMD_ADD || id > CMD_INITREAD || id == CMD_ASSIGN || id == CMD_UNKNOWN ||
        id == CMD_SUBSCRIBED || id == CMD_UNSUBSCRIBED)
        return -1;
    static const CmdArg_t kRow = MENU_LEAF("FC Format", 0, 0x1A, 0x00, nullptr, nullptr);
    ClientReqData_t r = *req;
    r.cmdargp = &kRow;
    r.ea = QLX_EA_SETUP;
    CmdData_t* node = cmddata_append(out);
    if (qlx_enc_pack_qlxheader(&r, node) != 0)
        return -1;
    // The host found above replaces the one from the header.
    node->data[0] = (uint8_t)host;
    if (!write_id(id))
        return 0;
    const char* p = req->value;
    // Six decimal numbers, one byte each. Missing ones become 0, so "1,2" gives 1, 2, 0, 0, 0, 0,
    // and of a number over 255 the low eight bits are kept.
    for (int i = 0; i < 6; ++i) {
        p += strspn(p, ", ");
        size_t len = strcspn(p, ", ");
        node->data[node->length++] = (uint8_t)(len ? strtoul(std::string(p, len).c_str(), nullptr, 10) : 0);
        p += len;
    }
    // The loop has already raised node->length, so the length byte inside the message has to
    // follow by the same 6.
    node->data[2] = (uint8_t)(node->data[2] + 6);
    node->data[4] |= QLX_WRITEBIT;
    return 0;
}

int sys_dec_format_fcformat(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    ifd_strncpy(text, "", (size_t)size);
    // A missing or too short block gives -1, which the next test catches before it looks at
    // blk->length.
    int n = blk && blk->length >= 2 ? be16(blk->cmd_array) + 2 : -1;
    if (n < 0 || n > blk->length || qlx_dec_pack_qlxcommand(n, blk->cmd_array, rec, node) != 0) {
        Log_Output(3, kModule, "sys_dec_format_fcformat: qlx_dec_pack_qlxcommand returns -1, EXIT");
        return -1;
    }
    rec[4] &= 0x7F;
    int flag = qlx_bridgefunc_bufaccess(RD_DATA, rec);
    if (flag < 0)
        return -1;
    // Nothing pending leaves the text empty, and the result is 0 in both cases.
    if (pending(flag))
        snprintf(text, (size_t)size, "%d,%d,%d,%d,%d,%d", rec[6], rec[7], rec[8], rec[9], rec[10],
                 rec[11]);
    return 0;
}

namespace {
// Flags 0x51 of the subtree: routing word 0x1000 keeps the host the handler chose.
constexpr uint32_t kFlags = 0x51000000u;
// The row carries no command, because the handlers take it from their descriptor. What they need
// from the row is the device number in the low four bits of num_arg1: 0x83 stands for device 3.
#define DEV_ROW(name, unit, enc, dec, mask) \
    MENU_LEAF_READ(name, CW(CW_NUMARG1, unit) | kFlags, 0, 0, enc, dec, mask)
#define SWR_ROWS(enc, dec) DEV_ROW("SWR1", 0x31, enc, dec, 0x6), DEV_ROW("SWR2", 0x32, enc, dec, 0x6)
#define FXU_ROWS(enc, dec)                                                                   \
    DEV_ROW("FXU1", 0x81, enc, dec, 0x78), DEV_ROW("FXU2", 0x82, enc, dec, 0x78),             \
        DEV_ROW("FXU3", 0x83, enc, dec, 0x78), DEV_ROW("FXU4", 0x84, enc, dec, 0x78)
// Of the four panel rows, a request succeeds on the one whose name equals the own panel's;
// enc_device refuses reads of the others.
const CmdArg_t kVideoFormatRows[] = {
    DEV_ROW("PNL1", 0x41, sys_enc_format_panel_format, sys_dec_format_panel_format, 0x1),
    DEV_ROW("PNL2", 0x42, sys_enc_format_panel_format, sys_dec_format_panel_format, 0x1),
    DEV_ROW("PNL3", 0x43, sys_enc_format_panel_format, sys_dec_format_panel_format, 0x1),
    DEV_ROW("PNL4", 0x44, sys_enc_format_panel_format, sys_dec_format_panel_format, 0x1),
    SWR_ROWS(sys_enc_format_switcher_format, sys_dec_format_switcher_format),
    FXU_ROWS(sys_enc_format_fxu_format, sys_dec_format_fxu_format),
    CMDARG_END,
};
// The panel has no row here, in step with the list, which reads no reference for it.
const CmdArg_t kReferenceRows[] = {
    SWR_ROWS(sys_enc_format_switcher_reference, sys_dec_format_switcher_reference),
    FXU_ROWS(sys_enc_format_fxu_reference, sys_dec_format_fxu_reference),
    CMDARG_END,
};
const CmdArg_t k3DModeRows[] = {
    SWR_ROWS(sys_enc_format_switcher_3dmode, sys_dec_format_switcher_3dmode),
    FXU_ROWS(sys_enc_format_fxu_3dmode, sys_dec_format_fxu_3dmode),
    CMDARG_END,
};
#undef FXU_ROWS
#undef SWR_ROWS
#undef DEV_ROW

// Here num_arg1 is the plain switcher number, and the encoder brings its own row with the command.
const CmdArg_t kFcFormatRows[] = {
    MENU_LEAF_READ("SWR1", CW(CW_NUMARG1, 1) | kFlags, 0x1A, 0, sys_enc_format_fcformat, sys_dec_format_fcformat,
                   0x1006),
    MENU_LEAF_READ("SWR2", CW(CW_NUMARG1, 2) | kFlags, 0x1A, 0, sys_enc_format_fcformat, sys_dec_format_fcformat,
                   0x1006),
    CMDARG_END,
};
// The copy-swap page's converter rows: the same handlers (the encoder addresses ea 0x20 itself).
const CmdArg_t kCopySwapFcRows[] = {
    MENU_LEAF_READ("SWR1", CW(CW_NUMARG1, 1), 0x1A, 0, sys_enc_format_fcformat, sys_dec_format_fcformat, 0x1006),
    MENU_LEAF_READ("SWR2", CW(CW_NUMARG1, 2), 0x1A, 0, sys_enc_format_fcformat, sys_dec_format_fcformat, 0x1006),
    CMDARG_END,
};
const CmdArg_t kCopySwapRows[] = {
    MENU_NODE("Format", 0, kCopySwapFcRows),
    CMDARG_END,
};

const CmdArg_t kFormatRows[] = {
    SYS_PAIR("List", kFlags, 0, 0, format_list),
    MENU_NODE("FC Format", kFlags, kFcFormatRows),
    MENU_NODE("Video Format", kFlags, kVideoFormatRows),
    MENU_NODE("Reference", kFlags, kReferenceRows),
    MENU_NODE("3D Mode", kFlags, k3DModeRows),
    CMDARG_END,
};

TreeArea gFormatArea("Engineering Setup@System@Format", kFormatRows);
// The same rows hang under both spellings of the page, "Copy Swap" and "Copy/Swap", so a client
// may use either path.
TreeArea gCopySwapFcArea("Copy Swap@Format Converter", kCopySwapRows);
TreeArea gCopySwapSlashFcArea("Copy/Swap@Format Converter", kCopySwapRows);
}  // namespace
