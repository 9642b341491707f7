/*
 * Builds and reads the panel's byte messages for menu rows. An encoder appends a node, packs the
 * head, writes the value behind it and raises the length field and the node's count together. A
 * decoder repacks the stored command into a record, lets the panel mirror fill in the value and
 * turns that into text. Byte values are translated in both directions through one table keyed by
 * aid and command range. The item readers follow the same read path but also lower the send count.
 * The last functions reach the mirror directly, without a client request.
 */
#include "menus/fxupnl/pnl_header.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "bridge/pnl_events.h"
#include "bridge/pnl_items.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/scale.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/syspnl/xptassign.h"

namespace {

const int kModule = 12;

// The length field counts the bytes behind itself, so a whole message is 4 bytes longer: head and
// command word alone give 4, in a node of 8.
uint16_t msg_len(const uint8_t* m) { return be16(m + 2); }

// Raises the message's length field and the node's count by n.
void grow(CmdData_t* node, int n)
{
    // Both counts must move together, and after the value is written: the conversions find the
    // first free byte from the length field. The field is taken at data + 2, so the message has to
    // start at the beginning of the node.
    put_be16(node->data + 2, (uint16_t)(msg_len(node->data) + n));
    node->length = (uint16_t)(node->length + n);
}

// To be asked before writing, as grow() itself does not check the limit.
bool room(const CmdData_t* node, int n) { return node->length + n <= CMDDATA_SIZE; }

// Byte 6 is the high byte of the command word, so the bit is the word's 0x8000. The table lookup
// masks it off again.
void set_write_bit(CmdData_t* node) { node->data[6] |= 0x80; }

void clear_node(CmdData_t* node)
{
    // Wipes the head as well, so that a refused value leaves no half-built message behind.
    memset(node->data, 0, sizeof node->data);
    node->length = 0;
}

// Head without the command word: length 2, the aid. count + 6.
void pack_nocmd(const ClientReqData_t* req, CmdData_t* node, uint16_t aid)
{
    uint8_t* p = node->data + node->length;
    p[0] = 0;
    p[1] = PID_PANEL;
    put_be16(p + 2, 2);
    put_be16(p + 4, aid);
    (void)req;
    node->length = (uint16_t)(node->length + 6);
}

// A request without a tree row reads as command 0 and as scvindex -1, which selects plain number
// text.
uint16_t row_cmd1(const ClientReqData_t* req) { return req->cmdargp ? req->cmdargp->cmd1 : 0; }
uint16_t row_cmd2(const ClientReqData_t* req) { return req->cmdargp ? req->cmdargp->cmd2 : 0; }
int row_scv(const ClientReqData_t* req) { return req->cmdargp ? req->cmdargp->scvindex : -1; }

// The ids that send head and keys with no value and no write bit.
bool is_read_id(int cmdid)
{
    return cmdid == CMD_ADD || cmdid == CMD_REMOVE || cmdid == CMD_GET || cmdid == CMD_READ ||
           cmdid == CMD_INITREAD;
}

// One conversion rule: an aid, an inclusive range of commands without the write bit, and either a
// word table or a printf format.
struct ConvRow {
    uint16_t aid, lo, hi;
    PnlByteConv_t conv;
};

// Each macro fills exactly one of the two members and leaves the other null; the conversion tests
// the table pointer to tell them apart. PU and PD print alike, because the value is an unsigned
// byte: 0xC8 gives 200 with both.
#define T(tbl) {tbl, nullptr}
#define PU {nullptr, "%u"}
#define PD {nullptr, "%d"}
// Searched from the top, the first match winning. Command 0x101F of aid 10, for instance, falls in
// the row 0x101E to 0x1020 and uses the on/off words. A command without a row cannot be converted,
// so a put to it ends with a cleared node.
const ConvRow kConv[] = {
    {10, 0x0000, 0x0000, T(val_reset)}, {10, 0x000E, 0x000E, T(val_reset)},
    {10, 0x0001, 0x0001, T(val_resume)}, {10, 0x0002, 0x0003, T(val_startup)},
    {10, 0x0004, 0x0005, T(val_store)}, {10, 0x0007, 0x0007, T(val_simulmode)},
    {10, 0x000F, 0x000F, T(val_systemtallytype)}, {10, 0x1001, 0x1001, T(val_xptshiftmode)},
    {10, 0x1004, 0x1004, T(val_xptshiftmode)}, {10, 0x1005, 0x1005, T(val_xptnamemode)},
    {10, 0x1006, 0x1006, T(val_xptnamedisplaymode)}, {10, 0x1007, 0x1007, T(val_onoff)},
    {10, 0x101E, 0x1020, T(val_onoff)}, {10, 0x1026, 0x1026, T(val_onoff)},
    {10, 0x1033, 0x1034, T(val_onoff)}, {10, 0x1043, 0x1043, T(val_onoff)},
    {10, 0x1047, 0x1047, T(val_onoff)}, {10, 0x104C, 0x104C, T(val_onoff)},
    {10, 0x1057, 0x1057, T(val_onoff)}, {10, 0x1059, 0x1059, T(val_onoff)},
    {10, 0x106C, 0x106C, T(val_onoff)}, {10, 0x1073, 0x1073, T(val_onoff)},
    {10, 0x1008, 0x1008, T(val_transpvwmode)}, {10, 0x100F, 0x100F, T(val_mainsplitfader)},
    {10, 0x1010, 0x1010, T(val_mereassign)}, {10, 0x1011, 0x1011, T(val_meenable)},
    {10, 0x1013, 0x1013, T(val_nrmlsense)}, {10, 0x1015, 0x1015, T(val_nrmlsense)},
    {10, 0x1014, 0x1014, T(val_finesense)}, {10, 0x1016, 0x1016, T(val_finesense)},
    {10, 0x1017, 0x1017, T(val_dblclksense)}, {10, 0x1018, 0x101A, T(val_brightness)},
    {10, 0x101B, 0x101B, T(val_alarm)}, {10, 0x101C, 0x101C, T(val_dskfaderassign)},
    {10, 0x101D, 0x101D, T(val_effrecallmode)}, {10, 0x1022, 0x1022, T(val_autotransmode)},
    {10, 0x1024, 0x1024, T(val_autotransmode)}, {10, 0x1023, 0x1023, T(val_nexttransall)},
    {10, 0x1025, 0x1025, T(val_keybusxpthold)}, {10, 0x1027, 0x1027, T(val_buttontallymode)},
    {10, 0x1028, 0x1028, T(val_transratedisplaymode)}, {10, 0x1029, 0x1029, T(val_refmodule)},
    {10, 0x102A, 0x102A, T(val_utilmode)}, {10, 0x102B, 0x102B, T(val_shiftallbusmode)},
    {10, 0x102C, 0x102C, T(val_pbustriggertimeline)}, {10, 0x102D, 0x102D, T(val_fxuselect)},
    {10, 0x102E, 0x102E, T(val_workpaddisplaymode)},
    {10, 0x102F, 0x102F, T(val_sseffectdisplaymode)}, {10, 0x1030, 0x1030, T(val_10keyregion)},
    {10, 0x1031, 0x1032, T(val_dcuserialport_device)},
    {10, 0x1038, 0x1038, T(val_transmodulelimit)}, {10, 0x1039, 0x1039, T(val_transmodulenormal)},
    {10, 0x1041, 0x1041, T(val_macroactionmode)}, {10, 0x1042, 0x1042, T(val_undobuttonassign)},
    {10, 0x1044, 0x1044, T(val_ftbautotransmode)}, {10, 0x1045, 0x1045, T(val_xpthold)},
    {10, 0x1048, 0x1048, T(val_transitionbuttonlink)},
    {10, 0x1049, 0x1049, T(val_workpadeditmode)}, {10, 0x104D, 0x104D, T(val_scueditorportassign)},
    {10, 0x1050, 0x1050, T(val_num)}, {10, 0x1053, 0x1053, T(val_dskftbmodule)},
    {10, 0x1054, 0x1054, T(val_xptmodulemcro)}, {10, 0x1055, 0x1055, T(val_ftbmodule)},
    {10, 0x1056, 0x1056, T(val_mainsubassign)}, {10, 0x1058, 0x1058, T(val_compactkeyassign)},
    {10, 0x105A, 0x105A, T(val_devctrlmodule)}, {10, 0x105B, 0x105B, T(val_SHTLDialRange)},
    {10, 0x105E, 0x105E, T(val_keysrcbusselectmode)}, {10, 0x105F, 0x105F, T(val_menupanel)},
    {10, 0x1062, 0x1062, T(val_attachmentsettingmode)},
    {10, 0x1064, 0x1064, T(val_transmoduletranstype)},
    {10, 0x104E, 0x104E, T(val_onoff)}, {10, 0x104F, 0x104F, PU},
    {10, 0x1051, 0x1051, T(val_xptaudiofollow)},
    {10, 0x1065, 0x1065, T(val_xpttableassign)}, {10, 0x1067, 0x1067, T(val_extensionpanel)},
    {10, 0x1068, 0x1068, T(val_modeselassign)}, {10, 0x1069, 0x1069, T(val_effmacro_editassign)},
    {10, 0x106A, 0x106A, T(val_compactkeytrans)}, {10, 0x106B, 0x106B, T(val_lcltransatakebtntly)},
    {10, 0x106F, 0x106F, T(val_macrorecalloverride)},
    {10, 0x1070, 0x1070, T(val_macro2ndrecallmode)},
    {10, 0x1071, 0x1071, T(val_auxbusxptoverride)},
    {10, 0x1072, 0x1072, T(val_jogdialsensitivity)},
    {11, 0x0002, 0x0002, T(val_procstatus)}, {11, 0x000A, 0x000A, PU}, {11, 0x0011, 0x0011, PU},
    {11, 0x000B, 0x000B, T(val_onoff)}, {11, 0x000E, 0x0010, T(val_onoff)},
    {11, 0x0016, 0x0017, T(val_onoff)}, {11, 0x0015, 0x0015, T(val_10keyregion)},
    {11, 0x001A, 0x001A, T(val_looprecuemode)},
    {12, 0x0200, 0x0202, PD}, {12, 0x0210, 0x0212, PD}, {12, 0x0220, 0x0222, PD},
    {12, 0x0230, 0x0232, PD}, {12, 0x0300, 0x0300, PD}, {12, 0x3200, 0x3200, PD},
    {12, 0x3210, 0x3210, PD}, {12, 0x3300, 0x3300, PD}, {12, 0x3310, 0x3310, PD},
    {12, 0x3400, 0x3400, PD}, {12, 0x3410, 0x3410, PD}, {12, 0x3500, 0x3500, PD},
    {12, 0x3510, 0x3510, PD}, {12, 0x3800, 0x3800, PD}, {12, 0x3810, 0x3810, PD},
    {12, 0x0205, 0x0205, T(val_onoff)}, {12, 0x0215, 0x0215, T(val_onoff)},
    {12, 0x0225, 0x0225, T(val_onoff)}, {12, 0x0235, 0x0235, T(val_onoff)},
    {12, 0x1002, 0x1002, T(val_onoff)}, {12, 0x3405, 0x3406, T(val_onoff)},
    {12, 0x3415, 0x3416, T(val_onoff)}, {12, 0x0400, 0x0400, T(val_onoff_reverse)},
    {12, 0x0410, 0x0410, T(val_onoff_reverse)}, {12, 0x1004, 0x1004, T(val_zbusremote)},
    {12, 0x3000, 0x3000, T(val_serialporttype)}, {12, 0x3010, 0x3010, T(val_serialporttype)},
    {12, 0x3002, 0x3002, T(val_serialportscu)}, {12, 0x3012, 0x3012, T(val_serialportscu)},
    {12, 0x3201, 0x3201, T(val_serialportvtrtcsrc)}, {12, 0x3211, 0x3211, T(val_serialportvtrtcsrc)},
    {12, 0x3301, 0x3301, T(val_serialportddrtype)}, {12, 0x3311, 0x3311, T(val_serialportddrtype)},
    {12, 0x3302, 0x3302, T(val_serialportddrtcsrc)}, {12, 0x3312, 0x3312, T(val_serialportddrtcsrc)},
    {12, 0x3401, 0x3401, T(val_serialportddrvdcptype)},
    {12, 0x3411, 0x3411, T(val_serialportddrvdcptype)},
    {12, 0x3402, 0x3402, T(val_serialportddrvdcptcsense)},
    {12, 0x3412, 0x3412, T(val_serialportddrvdcptcsense)},
    {12, 0x3403, 0x3403, T(val_serialportddrvdcpnamemode)},
    {12, 0x3413, 0x3413, T(val_serialportddrvdcpnamemode)},
    {12, 0x3404, 0x3404, T(val_serialportddrvdcp_framectrmode)},
    {12, 0x3414, 0x3414, T(val_serialportddrvdcp_framectrmode)},
    {12, 0x3802, 0x3802, T(val_serialportddrodeticstcsense)},
    {12, 0x3812, 0x3812, T(val_serialportddrodeticstcsense)},
    {13, 0x0001, 0x0001, T(val_shotbox_attr)}, {13, 0x0006, 0x0006, PD},
    {14, 0x0204, 0x0204, T(val_timelineaction)}, {14, 0x1204, 0x1204, T(val_timelineaction)},
    {14, 0x0301, 0x0301, T(val_ddrstatus)}, {14, 0x1301, 0x1301, T(val_ddrstatus)},
    {14, 0x2302, 0x2302, T(val_ddrstatus)}, {14, 0x2304, 0x2304, T(val_ddrstatus)},
    {14, 0x2306, 0x2306, T(val_ddrstatus)}, {14, 0x2202, 0x2202, T(val_vtrstatus)},
    {17, 0x0000, 0x0000, T(val_onoff_reverse)}, {17, 0x0004, 0x0004, T(val_onoff)},
    {17, 0x0007, 0x0007, T(val_macrobeforeaftermode)}, {17, 0x000B, 0x000B, T(val_macrorunmode)},
    {17, 0x000C, 0x000C, T(val_macroinsertmode)}, {17, 0x000D, 0x000D, T(val_macroinsertenableflag)},
    {17, 0x0010, 0x0010, PD}, {22, 0x0001, 0x0002, PD},
};
#undef T
#undef PU
#undef PD

// Decimal text without sign rubbish: at least one digit, blanks around allowed.
bool parse_decimal(const char* text, long* out)
{
    // strtol skips leading blanks and accepts a sign, so " -1 " passes as -1, while "12x" and an
    // empty text are refused. The output is written on success alone.
    char* end = nullptr;
    errno = 0;
    long v = strtol(text, &end, 10);
    if (end == text || errno == ERANGE) return false;
    while (*end == ' ') end++;
    if (*end != '\0') return false;
    *out = v;
    return true;
}

// The encoders' value step for one node: -1 ends the encoder, 0 done, 1 node cleared.
int value_step(ClientReqData_t* req, CmdData_t* node, bool shortValue)
{
    // The callers treat 1 like 0: a word that cannot be converted empties the node but is not an
    // error of the encoder. An id outside the served ones gives -1.
    switch (req->cmdid) {
    case CMD_PUT:
    case CMD_SET:
        if (shortValue) {
            // The value goes in first and the lengths grow afterwards, since the conversion places
            // it by the old length. With a bare head of length 4 the word lands in data[8] and
            // data[9].
            if (!room(node, 2)) return -1;
            pnl_convert_short_std(node->data + 1, req->value, PNL_CONV_TOMSG, row_scv(req), 0);
            grow(node, 2);
        } else {
            if (!room(node, 1) ||
                pnl_convert_byte_std(node->data + 1, req->value, PNL_CONV_TOMSG, 0) != 0) {
                clear_node(node);
                return 1;
            }
            grow(node, 1);
        }
        set_write_bit(node);
        return 0;
    // Assign marks the message as a write but carries no value.
    case CMD_ASSIGN:
        set_write_bit(node);
        return 0;
    default:
        return is_read_id(req->cmdid) ? 0 : -1;
    }
}

int enc_multiple(ClientReqData_t* req, CmdData_t** out, const uint16_t* cmds, int count,
                 bool shortValue)
{
    // One node per command, each with the same client value. An early return leaves the nodes
    // appended before it in the list.
    for (int i = 0; i < count; i++) {
        CmdData_t* node = cmddata_append(out);
        ClientReqData_t r = *req;
        // The row is copied so that its command can be replaced without touching the shared menu
        // tree. The copy lives for this pass of the loop, and only the head packer sees the
        // request that points to it.
        CmdArg_t row = req->cmdargp ? *req->cmdargp : CmdArg_t{};
        row.cmd1 = cmds[i];
        r.cmdargp = &row;
        pnl_pack_pnlheader(&r, node);
        if (req->cmdid < CMD_ADD || req->cmdid > CMD_INITREAD || req->cmdid == CMD_UNKNOWN ||
            req->cmdid == CMD_SUBSCRIBED || req->cmdid == CMD_UNSUBSCRIBED)
            return -1;
        // The original request serves here, as the value and the scvindex do not depend on the
        // replaced command.
        if (value_step(req, node, shortValue) < 0) return -1;
    }
    return 0;
}

// The decoders' record: the first stored command of the block, read from the mirror.
// Returns the item's flag, or -1 after the decoder's log line.
int read_record(ClientReqDataQueue_t* blk, uint8_t* rec, const char* who)
{
    // The first two bytes of the block hold the size of its first command. That size plus the two
    // bytes themselves must fit the block's length, so a block cut short is refused before
    // anything is copied.
    int n = blk && blk->length >= 2 ? be16(blk->cmd_array) + 2 : -1;
    if (n < 0 || n > blk->length || pnl_dec_pack_pnlcommand(n, blk->cmd_array, rec) != 0) {
        Log_Output(3, kModule, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    return pnl_access(RD_DATA, rec);
}

// In TallyMode a value is given whether or not the item is marked. Otherwise an unmarked item
// leaves the decoder's text empty, with result 0.
bool gate(int flag) { return TallyMode || (flag & BUFHEAD_NEEDSEND); }

// Item readers' common walk: repack, read, lower the send count. -1, or the flag.
int read_item(const uint8_t* stored, uint8_t* rec, const char* who)
{
    // There is no block length to compare with here, so the caller must pass a complete stored
    // command. Null is refused like a malformed one.
    int n = stored ? be16(stored) + 2 : -1;
    if (n < 0 || pnl_dec_pack_pnlcommand(n, stored, rec) != 0) {
        Log_Output(3, kModule, "%s: pnl_dec_pack_pnlcommand returns -1, EXIT", who);
        return -1;
    }
    // The flag is taken before the send count is lowered, so the caller learns the state from
    // before its own read.
    int flag = pnl_access(RD_DATA, rec);
    if (flag < 0) return -1;
    pnl_access(SUB_SENDCOUNT, rec);
    return flag;
}

// Mind the sense: 0 means the item was marked for sending, 1 that it was not.
int changed(int flag) { return (flag & BUFHEAD_NEEDSEND) ? 0 : 1; }

// A read record [0][4][len][aid][cmd?][keys] of a fixed item, read from the mirror; the value
// starts at rec + *at. -1 when the mirror refuses it.
int read_fixed(uint8_t* rec, uint16_t aid, int cmd, const uint8_t* keys, int nkeys, int* at)
{
    // A negative cmd leaves the command word out. With aid 11, cmd 2 and one key the position ends
    // at 9, the length field becomes 5 and the value is expected at rec[9]. The callers pass a
    // zeroed buffer of BRIDGE_MSG_MAX, because the mirror writes its answer into it.
    rec[0] = 0;
    rec[1] = PID_PANEL;
    put_be16(rec + 4, aid);
    int pos = 6;
    if (cmd >= 0) {
        put_be16(rec + 6, (uint16_t)cmd);
        pos = 8;
    }
    for (int i = 0; i < nkeys; i++) rec[pos++] = keys[i];
    put_be16(rec + 2, (uint16_t)(pos - 4));
    *at = pos;
    return pnl_access(RD_DATA, rec);
}

}  // namespace

// Writes behind whatever the node already holds. Length 4 covers aid and command word; the write
// bit is added later by the value step.
int pnl_pack_pnlheader(const ClientReqData_t* req, CmdData_t* node)
{
    uint8_t* p = node->data + node->length;
    p[0] = 0;
    p[1] = PID_PANEL;
    put_be16(p + 2, 4);
    put_be16(p + 4, req->aid);
    put_be16(p + 6, row_cmd1(req));
    node->length = (uint16_t)(node->length + 8);
    return 0;
}

// Sends one value to several commands, for settings the panel keeps under more than one number.
// Gives -1 as soon as one node fails.
int pnl_enc_byte_multiple_cmd(ClientReqData_t* req, CmdData_t** out, const uint16_t* cmds,
                              int count)
{
    return enc_multiple(req, out, cmds, count, false);
}

int pnl_enc_short_multiple_cmd(ClientReqData_t* req, CmdData_t** out, const uint16_t* cmds,
                               int count)
{
    return enc_multiple(req, out, cmds, count, true);
}

// The helper's result is dropped, so this gives 0 for whatever id came in. A word missing from the
// table shows as an emptied node instead.
int pnl_enc_byte_std(ClientReqData_t* req, CmdData_t** out)
{
    uint16_t cmd = row_cmd1(req);
    pnl_enc_byte_multiple_cmd(req, out, &cmd, 1);
    return 0;
}

// As with the byte form, the helper's result is not passed on.
int pnl_enc_short_std(ClientReqData_t* req, CmdData_t** out)
{
    uint16_t cmd = row_cmd1(req);
    pnl_enc_short_multiple_cmd(req, out, &cmd, 1);
    return 0;
}

int pnl_enc_byte_std_with_numarg1(ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    // The low byte of num_arg1 becomes a key in data[8]. grow() then makes the length 5, which
    // moves the value to data[9].
    node->data[8] = (uint8_t)req->num_arg1;
    grow(node, 1);
    if (req->cmdid < CMD_ADD || req->cmdid > CMD_INITREAD || req->cmdid == CMD_UNKNOWN ||
        req->cmdid == CMD_SUBSCRIBED || req->cmdid == CMD_UNSUBSCRIBED)
        return -1;
    return value_step(req, node, false) < 0 ? -1 : 0;
}

// The key comes from the row's cmd2 rather than from the request, so each knob needs its own row.
// A value of -2 is stored as FF FE and read back as a signed number by pnl_dec_commonknob.
int pnl_enc_commonknob(ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    node->data[8] = (uint8_t)row_cmd2(req);
    grow(node, 1);
    switch (req->cmdid) {
    case CMD_PUT:
    case CMD_SET:
        pnl_convert_short_std(node->data + 1, req->value, PNL_CONV_TOMSG, row_scv(req), 0);
        grow(node, 2);
        set_write_bit(node);
        return 0;
    case CMD_ASSIGN:
        set_write_bit(node);
        return 0;
    default:
        return is_read_id(req->cmdid) ? 0 : -1;
    }
}

namespace {

// Reference and selection share aid 8 and have no command word: byte 6 is the selector, 1 for the
// reference and 0 for the selection, with the write bit on top. The 32-bit mask follows from byte
// 7.
int enc_fxuch(ClientReqData_t* req, CmdData_t** out, bool ref)
{
    CmdData_t* node = cmddata_append(out);
    pack_nocmd(req, node, 8);
    uint8_t sel = ref ? 1 : 0;
    node->data[6] = sel;
    grow(node, 1);
    switch (req->cmdid) {
    case CMD_PUT:
    case CMD_SET: {
        uint32_t v = (uint32_t)strtoul(req->value, nullptr, 16);
        uint32_t mask = v;
        // v & (~v + 1) isolates the lowest set bit, so 0x0C becomes 0x04. A zero mask becomes 1,
        // which keeps one reference channel chosen.
        if (ref) mask = v ? (v & (~v + 1)) : 1;  // the lowest channel only
        node->data[6] = (uint8_t)(sel | 0x80);
        put_be32(node->data + 7, mask);
        grow(node, 4);
        // The mask sent is also written to the mirror, so that reads there give the new channels.
        if (ref) pnl_set_fxurefch(mask);
        else pnl_set_fxuselch(mask);
        return 0;
    }
    case CMD_ASSIGN:
        node->data[6] = (uint8_t)(sel | 0x80);
        return 0;
    default:
        return is_read_id(req->cmdid) ? 0 : -1;
    }
}

}  // namespace

int pnl_enc_fxurefch(ClientReqData_t* req, CmdData_t** out) { return enc_fxuch(req, out, true); }
int pnl_enc_fxuselch(ClientReqData_t* req, CmdData_t** out) { return enc_fxuch(req, out, false); }

int pnl_enc_topmenu(ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* node = cmddata_append(out);
    pack_nocmd(req, node, 5);
    switch (req->cmdid) {
    case CMD_PUT:
    case CMD_SET: {
        // The text is sent without its NUL; the length field tells where it ends. As byte 6 is its
        // first character, no write bit is set.
        int n = (int)strnlen(req->arg, sizeof req->arg);
        if (!room(node, n)) {
            Log_Output(3, kModule, "pnl_enc_topmenu: argument of [%d] bytes does not fit.", n);
            return -1;
        }
        memcpy(node->data + 6, req->arg, (size_t)n);
        grow(node, n);
        return 0;
    }
    case CMD_ADD:
    case CMD_READ:
    case CMD_INITREAD:
        // Clears the request's argument for the reading ids, so that no page name from the request
        // remains in it.
        req->arg[0] = '\0';
        return 0;
    case CMD_REMOVE:
    case CMD_GET:
    case CMD_ASSIGN:
        return 0;
    default:
        return -1;
    }
}

// Takes exactly four decimal numbers of one to three digits, with single dots between and nothing
// around them. Leading zeros do not mean octal: "010" is 10. On a refusal the first octets may
// already have been written.
bool pnl_parse_ipv4(const char* text, uint8_t out[4])
{
    const char* p = text;
    for (int i = 0; i < 4; i++) {
        int digits = 0, v = 0;
        while (*p >= '0' && *p <= '9') {
            if (++digits > 3) return false;
            v = v * 10 + (*p - '0');
            p++;
        }
        if (digits == 0 || v > 255) return false;
        out[i] = (uint8_t)v;
        if (i < 3) {
            if (*p != '.') return false;
            p++;
        }
    }
    return *p == '\0';
}

int pnl_enc_ipaddr(ClientReqData_t* req, CmdData_t** out)
{
    switch (req->cmdid) {
    case CMD_PUT:
    case CMD_SET: {
        uint8_t ip[4];
        // Parsed before a node is appended, so a bad address leaves the list unchanged.
        if (!pnl_parse_ipv4(req->value, ip)) {
            Log_Output(3, kModule, "pnl_enc_ipaddr: could not encode ip addr [%s].", req->value);
            return -1;
        }
        CmdData_t* node = cmddata_append(out);
        pack_nocmd(req, node, 9);
        memcpy(node->data + 6, ip, 4);
        node->data[6] |= 0x80;  // the write flag rides on the first octet
        grow(node, 4);
        return 0;
    }
    case CMD_ASSIGN:
    case CMD_ADD:
    case CMD_REMOVE:
    case CMD_GET:
    case CMD_READ:
    case CMD_INITREAD:
        pack_nocmd(req, cmddata_append(out), 9);
        return 0;
    default:
        return -1;
    }
}

int pnl_enc_versioninfo(ClientReqData_t* req, CmdData_t** out)
{
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    node->data[8] = (uint8_t)row_cmd2(req);
    grow(node, 1);
    switch (req->cmdid) {
    case CMD_PUT:
    case CMD_SET: {
        // The terminating NUL is counted and sent too: "1.02" takes five bytes behind the key.
        int n = (int)strnlen(req->value, sizeof req->value) + 1;
        if (!room(node, n)) return -1;
        set_write_bit(node);
        memcpy(node->data + 9, req->value, (size_t)n);
        grow(node, n);
        return 0;
    }
    case CMD_ADD:
    case CMD_REMOVE:
    case CMD_GET:
    case CMD_ASSIGN:
    case CMD_READ:
    case CMD_INITREAD:
        return 0;
    default:
        return -1;
    }
}

int pnl_dec_pack_pnlcommand(int n, const uint8_t* stored, uint8_t* rec)
{
    // The stored form is a two-byte count followed by the message. For a bare head the count is 8,
    // n is 10 and the message's length field is 4, and the three must agree. The upper limit keeps
    // the copy inside rec, which has to hold BRIDGE_MSG_MAX bytes.
    int count = n - 2;
    int have = stored ? be16(stored) : -1;
    // The message's own length field must agree too: the record is read from it.
    bool ok = stored && have == count && count >= 6 && count <= BRIDGE_MSG_MAX &&
              be16(stored + 4) + 4 == count;
    if (!ok) {
        Log_Output(3, kModule,
                   "pnl_dec_pack_pnlcommand: bc [%d] != length [%d], might be analyzed by another function.",
                   have, count);
        return -1;
    }
    // The whole record is zeroed because callers reuse static buffers; no value of an earlier item
    // may show behind the command.
    memset(rec, 0, BRIDGE_MSG_MAX);
    memcpy(rec, stored + 2, (size_t)count);
    return 0;
}

const PnlByteConv_t* pnl_byte_conversion(int aid, int cmd)
{
    // The command must come without its write bit. The pointer leads into the constant table, so
    // it stays valid and must not be freed.
    for (const ConvRow& r : kConv)
        if (r.aid == aid && cmd >= r.lo && cmd <= r.hi) return &r.conv;
    return nullptr;
}

int pnl_convert_byte_std(uint8_t* msg, char* text, int dir, int size)
{
    // msg points at the second byte of the message, hence length at msg + 1, aid at msg + 3 and
    // command at msg + 5.
    int len = be16(msg + 1);
    const PnlByteConv_t* c = pnl_byte_conversion(be16(msg + 3), be16(msg + 5) & 0x7FFF);
    if (!c) return -1;
    if (dir == PNL_CONV_TOMSG) {
        // Before the value is added a bare head has length 4, so this is msg[7]. After a read the
        // length includes the value and is 5, and msg[len + 2] below is the same msg[7].
        uint8_t* at = msg + len + 3;
        if (!c->table) {
            long v;
            if (!parse_decimal(text, &v)) {
                Log_Output(0, kModule, "pnl_convert_byte_std: could not found [%s].", text);
                return -1;
            }
            *at = (uint8_t)v;
            return 0;
        }
        // The text must be known to the table; a negative result is the table's way of saying it
        // is not.
        int32_t n = valentry_find_text(c->table, text);
        if (n < 0) {
            Log_Output(0, kModule, "pnl_convert_byte_std: could not found [%s].", text);
            return -1;
        }
        *at = (uint8_t)n;
        return 0;
    }
    // The last byte of the message is the value, however many keys stand before it.
    uint8_t b = msg[len + 2];
    if (!c->table) {
        char buf[8];
        snprintf(buf, sizeof buf, c->fmt, b);
        ifd_copy_text(text, buf, size);
        return 0;
    }
    const char* t = valentry_find_num(c->table, b);
    if (!t) {
        Log_Output(0, kModule, "pnl_convert_byte_std: could not found [0x%02X].", b);
        // An unknown number gives an empty text along with the -1, so callers that ignore the
        // result still hold a valid string.
        ifd_copy_text(text, "", size);
        return -1;
    }
    ifd_copy_text(text, t, size);
    return 0;
}

int pnl_convert_short_std(uint8_t* msg, char* text, int dir, int scvindex, int size)
{
    int len = be16(msg + 1);
    if (dir == PNL_CONV_TOMSG) {
        uint16_t w = 0;
        if (scvindex == -1) {
            const char* t = text;
            while (*t == ' ') t++;
            // Base 16 applies only behind 0x; otherwise the base is fixed at 10, so "010" is 10
            // and not octal. Text without digits gives 0, and the low 16 bits are kept.
            bool hex = t[0] == '0' && (t[1] == 'x' || t[1] == 'X');
            w = (uint16_t)strtoul(hex ? t + 2 : t, nullptr, hex ? 16 : 10);
        } else {
            scv_asc2para(&w, text, scvindex);
        }
        put_be16(msg + len + 3, w);
        return 0;
    }
    // Taken in the host's byte order as the mirror left it, while the other direction writes the
    // word big-endian. The length already includes the value, so the word is the message's last
    // two bytes.
    uint16_t w;
    memcpy(&w, msg + len + 1, 2);
    char buf[256] = "";
    if (scvindex == -1) snprintf(buf, sizeof buf, "%d", w);
    else scv_para2asc(&w, buf, scvindex, sizeof buf);
    // Leading blanks from the formatter are dropped before the text goes to the client.
    const char* s = buf;
    while (*s == ' ') s++;
    ifd_copy_text(text, s, size);
    return 0;
}

// Opens the decoders' record step to other menus. The result is the item's flag, still to be
// tested by the caller, or -1.
int pnl_dec_read_record(ClientReqDataQueue_t* blk, uint8_t* rec, const char* who)
{
    return read_record(blk, rec, who);
}

int pnl_dec_byte_std(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    // The text is emptied first, so a failed read and an item with nothing to report both leave a
    // valid empty string.
    ifd_copy_text(value, "", size);
    int flag = read_record(blk, rec, "pnl_dec_byte_std");
    if (flag < 0) return -1;
    // The conversion's result is ignored: a number without a word yields an empty text and still
    // 0.
    if (gate(flag)) pnl_convert_byte_std(rec + 1, value, PNL_CONV_TOTEXT, size);
    return 0;
}

int pnl_dec_short_std(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    ifd_copy_text(value, "", size);
    int flag = read_record(blk, rec, "pnl_dec_short_std");
    if (flag < 0) return -1;
    // The scale comes from the block, since no request is at hand when an item is decoded.
    if (gate(flag)) pnl_convert_short_std(rec + 1, value, PNL_CONV_TOTEXT, blk->scvindex, size);
    return 0;
}

int pnl_dec_commonknob(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    ifd_copy_text(value, "", size);
    int flag = read_record(blk, rec, "pnl_dec_commonknob");
    if (flag < 0) return -1;
    if (gate(flag)) {
        char buf[16];
        // Byte 8 is the knob's key, so the word starts at 9. The cast makes FF FE print as -2
        // instead of 65534.
        snprintf(buf, sizeof buf, "%d", (int16_t)be16(rec + 9));
        ifd_copy_text(value, buf, size);
    }
    return 0;
}

namespace {

int dec_fxuch(ClientReqDataQueue_t* blk, char* value, int size, bool ref, const char* who)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    ifd_copy_text(value, "", size);
    int flag = read_record(blk, rec, who);
    if (flag < 0) return -1;
    if (gate(flag)) {
        const uint8_t* d = rec + 7;
        // A zero byte in the low half is replaced by the matching byte of the high half, each on
        // its own. The bytes 03 00 00 00 give "03000300" for the selection and "00000300" for the
        // reference, whose high half is printed as zeros.
        uint8_t b2 = d[2] ? d[2] : d[0], b3 = d[3] ? d[3] : d[1];
        char buf[16];
        if (ref) snprintf(buf, sizeof buf, "%02X%02X%02X%02X", 0, 0, b2, b3);
        else snprintf(buf, sizeof buf, "%02X%02X%02X%02X", d[0], d[1], b2, b3);
        ifd_copy_text(value, buf, size);
    }
    return 0;
}

// The text a record carries from byte `from` to its end (its length field), bounded.
void record_text(const uint8_t* rec, int from, char* value, int size)
{
    // The record ends 4 bytes past its length: with length 7 and a start at 6 the end is 11 and
    // the text has 5 bytes. Longer text is cut to leave room for the NUL.
    int end = 4 + be16(rec + 2);
    int n = end - from;
    if (n <= 0 || size <= 0) {
        ifd_copy_text(value, "", size);
        return;
    }
    if (n > size - 1) n = size - 1;
    memcpy(value, rec + from, (size_t)n);
    value[n] = '\0';
}

}  // namespace

int pnl_dec_fxurefch(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_fxuch(blk, value, size, true, "pnl_dec_fxurefch");
}

int pnl_dec_fxuselch(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    return dec_fxuch(blk, value, size, false, "pnl_dec_fxuselch");
}

// Every page switch that came since the item last went out reaches the node's clients, in
// order: those before the item's own text are queued here, the item's text is the value.
int pnl_dec_topmenu(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    ifd_copy_text(value, "", size);
    int flag = read_record(blk, rec, "pnl_dec_topmenu");
    if (flag < 0) return -1;
    // The mark alone counts here, not TallyMode, so an unmarked page is not reported again.
    if (!(flag & BUFHEAD_NEEDSEND)) return 0;
    for (int i = 0; node && i < panel_pageswitch_earlier_count(); ++i) {
        const std::string line = std::string(node->strp ? node->strp : "") +
                                 panel_pageswitch_earlier(i) + "\r\n";
        // node->cid is a bit mask with bit c standing for client c. The lines are queued before
        // the function returns, which keeps them ahead of the value.
        for (int c = 0; c < SENDQ_CLIENTS; ++c)
            if (node->cid & (1u << c)) ifd_queue_client_text(c, line.c_str(), (int)line.size());
    }
    record_text(rec, 6, value, size);
    return 0;
}

int pnl_dec_ipaddr(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    ifd_copy_text(value, "", size);
    // The flag serves only to detect failure: the address is given for an unmarked item too. That
    // is why this decoder does not belong in the gated list at the end.
    if (read_record(blk, rec, "pnl_dec_ipaddr") < 0) return -1;
    char buf[20];
    snprintf(buf, sizeof buf, "%d.%d.%d.%d", rec[6], rec[7], rec[8], rec[9]);
    ifd_copy_text(value, buf, size);
    return 0;
}

int pnl_dec_versioninfo(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    ifd_copy_text(value, "", size);
    int flag = read_record(blk, rec, "pnl_dec_versioninfo");
    if (flag < 0) return -1;
    // Byte 8 is the key, so the text starts at 9.
    if (flag & BUFHEAD_NEEDSEND) record_text(rec, 9, value, size);
    return 0;
}

namespace {

// At is where the value starts: the 8 bytes of head and command plus the keys, so 9, 10 or 11 for
// one, two or three of them. The caller's buffer must hold Len bytes and is left alone on failure.
template <int At, int Len>
int reader_bytes(const uint8_t* stored, uint8_t* out, const char* who)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    int flag = read_item(stored, rec, who);
    if (flag < 0) return -1;
    memcpy(out, rec + At, Len);
    return changed(flag);
}

// Labels have a fixed width of 8 bytes without a terminator, so the caller needs room for 9.
template <int At>
int reader_label(const uint8_t* stored, char* out, const char* who)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    int flag = read_item(stored, rec, who);
    if (flag < 0) return -1;
    memcpy(out, rec + At, 8);
    out[8] = '\0';
    return changed(flag);
}

// The word is copied in the host's byte order, without a swap.
template <int At>
int reader_word(const uint8_t* stored, uint16_t* out, const char* who)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    int flag = read_item(stored, rec, who);
    if (flag < 0) return -1;
    memcpy(out, rec + At, 2);
    return changed(flag);
}

}  // namespace

int pnl_dec_shotbox_attribute(const uint8_t* s, uint8_t* o)
{
    return reader_bytes<10, 1>(s, o, "pnl_dec_shotbox_attribute");
}
int pnl_dec_shotbox_label(const uint8_t* s, char* o)
{
    return reader_label<10>(s, o, "pnl_dec_shotbox_label");
}
int pnl_dec_shotbox_contents(const uint8_t* s, uint8_t* o)
{
    return reader_bytes<10, 136>(s, o, "pnl_dec_shotbox_contents");
}
int pnl_dec_ms_snapshot_register_list_attr(const uint8_t* s, uint8_t* o)
{
    return reader_bytes<11, 1>(s, o, "pnl_dec_ms_snapshot_register_list_attr");
}
int pnl_dec_ms_snapshot_register_list_label(const uint8_t* s, char* o)
{
    return reader_label<11>(s, o, "pnl_dec_ms_snapshot_register_list_label");
}
int pnl_dec_ms_snapshot_register_list_contents(const uint8_t* s, uint8_t* o)
{
    return reader_bytes<11, 90>(s, o, "pnl_dec_ms_snapshot_register_list_contents");
}
int pnl_dec_xptassign(const uint8_t* s, uint16_t* o)
{
    return reader_word<10>(s, o, "pnl_dec_xptassign");
}
int pnl_dec_xpttableassign(const uint8_t* s, uint8_t* o)
{
    return reader_bytes<9, 1>(s, o, "pnl_dec_xpttableassign");
}
int pnl_dec_auxassign(const uint8_t* s, uint16_t* o)
{
    int r = reader_word<10>(s, o, "pnl_dec_auxassign");
    // The word is logged only after a successful read, as it is not set otherwise.
    if (r >= 0) Log_Output(2, kModule, "pnl_dec_auxassign: data = [0x%04X].", *o);
    return r;
}

int pnl_dec_byte_std_setup(const uint8_t* stored, char* out, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    int flag = read_item(stored, rec, "pnl_dec_byte_std_setup");
    if (flag < 0) return -1;
    pnl_convert_byte_std(rec + 1, out, PNL_CONV_TOTEXT, size);
    // In TallyMode the item counts as changed whatever its mark, so that the setup goes out in
    // full.
    return TallyMode ? 0 : changed(flag);
}

int pnl_dec_short_std_setup(const uint8_t* stored, uint16_t* out)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    int flag = read_item(stored, rec, "pnl_dec_short_std_setup");
    if (flag < 0) return -1;
    // The offset is fixed at 9, which suits items with one key byte behind the command word.
    memcpy(out, rec + 9, 2);
    return TallyMode ? 0 : changed(flag);
}

// Hands the whole record to callers that pick out the value themselves; rec must hold
// BRIDGE_MSG_MAX bytes.
int pnl_dec_setup_record(const uint8_t* stored, uint8_t* rec, const char* who)
{
    int flag = read_item(stored, rec, who);
    return flag < 0 ? -1 : changed(flag);
}

int pnl_read_data1(const uint8_t* r)
{
    // r is a message without its first byte, so it is copied to rec + 1 and the leading 0 comes
    // from the initialiser.
    uint8_t rec[BRIDGE_MSG_MAX] = {};
    int len = be16(r + 1);
    if (len + 4 > BRIDGE_MSG_MAX) return 0;
    memcpy(rec + 1, r, (size_t)len + 3);
    // The mirror lengthens the length field by the value it adds. If it has not grown, there is no
    // value and the result is 0, which a caller cannot tell from a stored zero. With a request
    // length of 5 the value is rec[9].
    if (pnl_access(RD_DATA, rec) < 0 || be16(rec + 2) <= len) return 0;
    return rec[4 + len];
}

int pnl_read_data2(const uint8_t* r)
{
    uint8_t rec[BRIDGE_MSG_MAX] = {};
    int len = be16(r + 1);
    if (len + 4 > BRIDGE_MSG_MAX) return 0;
    memcpy(rec + 1, r, (size_t)len + 3);
    // Two more bytes than the request had are needed, otherwise half the word would be missing.
    if (pnl_access(RD_DATA, rec) < 0 || be16(rec + 2) < len + 2) return 0;
    uint16_t w;
    memcpy(&w, rec + 4 + len, 2);
    return w;
}

namespace {

int read_word_item(int cmd, int k1, int k2)
{
    uint8_t rec[BRIDGE_MSG_MAX] = {};
    const uint8_t keys[2] = {(uint8_t)k1, (uint8_t)k2};
    int at;
    // A refused read gives 0, which the functions below report as assignment 0 and not inhibited.
    if (read_fixed(rec, 10, cmd, keys, 2, &at) < 0) return 0;
    uint16_t w;
    memcpy(&w, rec + at, 2);
    return w;
}

}  // namespace

// One word holds both facts: the top bit is the inhibit mark and the lower 15 bits the assignment.
// A stored 0x8005 reads as assignment 5 here and as 1 from is_xpt_inhibit.
int pnl_read_xptassign(int table, int button) { return read_word_item(0x1000, table, button) & 0x7FFF; }
int is_xpt_inhibit(int table, int button) { return (read_word_item(0x1000, table, button) & 0x8000) ? 1 : 0; }
int pnl_read_auxassign(int box, int del) { return read_word_item(0x1003, box, del) & 0x7FFF; }
// Gives 0x8000 rather than 1 when inhibited, so test it for nonzero and do not compare it with 1.
int is_aux_inhibit(int box, int del) { return read_word_item(0x1003, box, del) & 0x8000; }

int pnl_read_framerate()
{
    uint8_t rec[BRIDGE_MSG_MAX] = {};
    int at;
    int format = 0;
    // The format is the second byte of the value. If the item cannot be read it stays 0, which
    // leads to the default of 30 below.
    if (read_fixed(rec, 10, 6, nullptr, 0, &at) >= 0) format = rec[at + 1];
    if (format == 2 || format == 5) return 25;
    if (format == 6 || format == 7) return 24;
    return 30;
}

int pnl_read_procstatus(int host)
{
    uint8_t rec[BRIDGE_MSG_MAX] = {};
    const uint8_t key = (uint8_t)host;
    int at;
    if (read_fixed(rec, 11, 2, &key, 1, &at) < 0) return 0;
    // Bit 0 alone is reported; an unreadable item counts as 0.
    return rec[at] & 1;
}

// Returns the raw byte of the item that the conversion table serves with the val_nexttransall
// words, or 0 when it cannot be read.
int pnl_read_nexttrans()
{
    uint8_t rec[BRIDGE_MSG_MAX] = {};
    int at;
    if (read_fixed(rec, 10, 0x1023, nullptr, 0, &at) < 0) return 0;
    return rec[at];
}

// The two mode tests compare one stored number with 3 and 4, so they can never both hold for the
// same reading.
int is_pnl_dualprocmode() { return pnl_read_simulmode() == 3 ? 1 : 0; }

int is_pnl_singleproc3g() { return pnl_read_simulmode() == 4 ? 1 : 0; }

namespace {

int set_fxuch(uint8_t cmd, uint32_t mask)
{
    // Length 7 is aid 2, selector 1 and mask 4 bytes, the same layout enc_fxuch sends. The
    // mirror's result is not looked at, so 0 comes back in any case.
    uint8_t m[BRIDGE_MSG_MAX] = {0, PID_PANEL, 0, 7, 0, 8, cmd};
    put_be32(m + 7, mask);
    pnl_access(WR_DATA, m);
    return 0;
}

}  // namespace

// 0x81 is selector 1 with the write bit and 0x80 selector 0 with it, matching what the encoder
// puts in byte 6.
int pnl_set_fxurefch(uint32_t mask) { return set_fxuch(0x81, mask); }
int pnl_set_fxuselch(uint32_t mask) { return set_fxuch(0x80, mask); }

namespace {
// These answer only for a marked item: the tally pass may pass over their unchanged blocks.
const TallyGatedDecoders kGated{pnl_dec_byte_std, pnl_dec_short_std, pnl_dec_commonknob,
                                pnl_dec_fxurefch, pnl_dec_fxuselch, pnl_dec_topmenu,
                                pnl_dec_versioninfo};
}  // namespace
