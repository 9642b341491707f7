#include "menus/fxupnl/pnl_macrorows.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "bridge/pnl_macro.h"
#include "core/bytes.h"
#include "core/log.h"
#include "core/notices.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"

int32_t Macro_Attachment_List_Notice = 0;

namespace {

enum { kModule = 782, kFlags = 13 };

bool served(int cmdid) { return cmdid >= CMD_ADD && cmdid <= CMD_READ; }
bool is_write(int cmdid) { return cmdid == CMD_PUT || cmdid == CMD_SET; }

// The head and its data bytes as one node; the write bit on request.
CmdData_t* head_node(const ClientReqData_t* req, CmdData_t** out, const uint8_t* data, int n,
                     bool write)
{
    CmdData_t* node = cmddata_append(out);
    pnl_pack_pnlheader(req, node);
    if (n > 0)
        memcpy(node->data + node->length, data, (size_t)n);
    node->length = (uint16_t)(node->length + n);
    put_be16(node->data + 2, (uint16_t)(node->length - 4));
    if (write)
        node->data[6] |= 0x80;
    return node;
}

// "a,b": exactly two decimal numbers of 16 bits.
bool two_numbers(const char* s, long* a, long* b)
{
    char* end;
    *a = strtol(s, &end, 10);
    if (end == s || *end != ',')
        return false;
    const char* t = end + 1;
    *b = strtol(t, &end, 10);
    if (end == t)
        return false;
    while (*end == ' ')
        ++end;
    return *end == 0 && *a >= -32768 && *a <= 65535 && *b >= -32768 && *b <= 65535;
}

const char* timing_text(int t)
{
    switch (t) {
    case 0: return "Pre";
    case 1: return "Post";
    case 2: return "Only";
    default: return "----";
    }
}

void entry_line(const CmdString_t* node, const MacroAttachEntry_t& e)
{
    const uint8_t* d = e.data;
    char text[64];
    snprintf(text, sizeof text, "%d,%d,%d,%d,%s", d[0], d[1] << 8 | d[2], d[3] << 8 | d[4], d[5],
             timing_text(d[6]));
    std::string line = std::string(node->strp ? node->strp : "") + text + "\r\n";
    for (int c = 0; c <= 30; ++c)
        if (node->cid & (1u << c))
            ifd_queue_client_text(c, line.c_str(), (int)line.size());
}

// The stored answer of the block when it is to be sent and holds at least `need` data bytes:
// 1 with the record's end in *end, 0 (logged) when there is nothing to send, -1.
int gated_record(ClientReqDataQueue_t* blk, uint8_t* rec, const char* who, int need, int* end)
{
    int flag = pnl_dec_read_record(blk, rec, who);
    if (flag < 0)
        return -1;
    *end = 4 + be16(rec + 2);
    if (!(TallyMode || (flag & BUFHEAD_NEEDSEND)) || *end < 8 + need) {
        Log_Output(0, kModule, "%s: no need to update knob value.", who);
        return 0;
    }
    return 1;
}

void sent(BufHead_t& h)
{
    h.sendcount = h.sendcount > 0 ? (int8_t)(h.sendcount - 1) : 0;
    h.flag &= (uint8_t)~BUFHEAD_NEEDSEND;
}

}  // namespace

int pnl_enc_macro_attach_list(ClientReqData_t* req, CmdData_t**)
{
    switch (req->cmdid) {
    case CMD_ADD:
    case CMD_READ:
    case CMD_INITREAD:
        for (MacroAttachEntry_t& e : MacroAttachData)
            e.h.sendcount = e.h.refcount;
        Macro_Attachment_List_Notice = 1;
        return 0;
    case CMD_REMOVE:
        return 0;
    case CMD_SUBSCRIBED:
        for (MacroAttachEntry_t& e : MacroAttachData) {
            if (e.h.refcount < 127)
                ++e.h.refcount;
            e.h.sendcount = e.h.refcount;
        }
        Macro_Attachment_List_Notice = 1;
        return 0;
    case CMD_UNSUBSCRIBED:
        for (MacroAttachEntry_t& e : MacroAttachData)
            e.h.refcount = e.h.refcount > 0 ? (int8_t)(e.h.refcount - 1) : 0;
        return 0;
    default:
        return -1;
    }
}

int pnl_dec_macro_attach_list(ClientReqDataQueue_t*, CmdString_t* node, char* value, int size)
{
    if (value && size > 0)
        value[0] = '\0';
    if (!node)
        return 1;
    if (Macro_Attachment_List_Notice) {
        for (MacroAttachEntry_t& e : MacroAttachData) {
            if (e.data[5] != 0)
                entry_line(node, e);
            sent(e.h);
        }
        Macro_Attachment_List_Notice = 0;
        return 1;
    }
    if (!IsMacroAttachChangedAll)
        return 1;
    IsMacroAttachChangedAll = 0;
    bool any = false;
    for (int32_t c : IsMacroAttachChanged)
        any = any || c != 0;
    if (!any)
        return 1;
    for (MacroAttachEntry_t& e : MacroAttachData)
        if (e.h.sendcount != 0) {
            entry_line(node, e);
            sent(e.h);
        }
    memset(IsMacroAttachChanged, 0, sizeof IsMacroAttachChanged);
    return 1;
}

int pnl_enc_short_x2_std(ClientReqData_t* req, CmdData_t** out)
{
    if (!served(req->cmdid))
        return -1;
    if (is_write(req->cmdid)) {
        long a, b;
        if (!two_numbers(req->value, &a, &b)) {
            Log_Output(3, kModule, "pnl_enc_short_x2_std: illegal value [%.40s].", req->value);
            return -1;
        }
        uint8_t d[4];
        put_be16(d, (uint16_t)a);
        put_be16(d + 2, (uint16_t)b);
        head_node(req, out, d, 4, true);
        return 0;
    }
    head_node(req, out, nullptr, 0, req->cmdid == CMD_ASSIGN);
    return 0;
}

int pnl_dec_short_x2_std(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    if (value && size > 0)
        value[0] = '\0';
    int end;
    if (int r = gated_record(blk, rec, "pnl_dec_short_x2_std", 4, &end); r <= 0)
        return r;
    // The mirror keeps the pair in host order: read back little-endian, the last field first.
    const int last = rec[end - 2] | rec[end - 1] << 8, before = rec[end - 4] | rec[end - 3] << 8;
    if (value && size > 0)
        snprintf(value, (size_t)size, "%d,%d", last, before);
    return 0;
}

int pnl_enc_macroregflag(ClientReqData_t* req, CmdData_t** out)
{
    if (!served(req->cmdid))
        return -1;
    const bool write = is_write(req->cmdid) || req->cmdid == CMD_ASSIGN;
    head_node(req, out, nullptr, 0, write);
    return 0;
}

int pnl_dec_macroregflag(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    if (value && size > 0)
        value[0] = '\0';
    int end;
    if (int r = gated_record(blk, rec, "pnl_dec_macroregflag", kFlags, &end); r <= 0)
        return r;
    char text[8 * kFlags + 1];
    const uint8_t* b = rec + end - kFlags;
    for (int i = 0; i < 8 * kFlags; ++i)
        text[i] = (b[i / 8] >> (i % 8)) & 1 ? '1' : '0';
    text[8 * kFlags] = 0;
    if (value && size > 0)
        snprintf(value, (size_t)size, "%s", text);
    return 0;
}

int pnl_enc_macro_eventdata(ClientReqData_t* req, CmdData_t** out)
{
    switch (req->cmdid) {
    case CMD_ADD:
    case CMD_REMOVE:
        return client_notice_registration(req, &MacroEventData_cid);
    case CMD_PUT:
    case CMD_SET: {
        uint8_t d[2];
        put_be16(d, (uint16_t)strtol(req->value, nullptr, 10));
        head_node(req, out, d, 2, false);
        return 0;
    }
    case CMD_GET:
    case CMD_ASSIGN:
    case CMD_READ:
    case CMD_INITREAD:
        return 0;
    default:
        return -1;
    }
}

int pnl_enc_macro_cliprecall(ClientReqData_t* req, CmdData_t** out)
{
    if (req->cmdid < CMD_ADD || req->cmdid > CMD_INITREAD ||
        (req->cmdid >= CMD_UNKNOWN && req->cmdid <= CMD_UNSUBSCRIBED))
        return -1;
    uint8_t d[6] = {(uint8_t)req->num_arg1};
    if (!is_write(req->cmdid)) {
        head_node(req, out, d, 1, req->cmdid == CMD_ASSIGN);
        return 0;
    }
    // The pair flag, then the clip list name after the separators.
    const char* v = req->value;
    d[1] = (uint8_t)strtol(v, nullptr, 10);
    const char* rest = v + strcspn(v, ", ");
    rest += strspn(rest, ", ");
    memcpy(d + 2, rest, strnlen(rest, 4));
    head_node(req, out, d, 6, true);
    return 0;
}

namespace {


const CmdArg_t kAttachmentRows[] = {
    PNL_PAIR("List", 0, 0x01, 0, macro_attach_list),
    CMDARG_END,
};
const CmdArg_t kOnLineEditRows[] = {
    PNL_PAIR("Current Macro Register Info", 0, 0x06, 0, short_x2_std),
    MENU_LEAF("Modify", 0, 0x08, 0, pnl_enc_short_x2_std, nullptr),
    MENU_LEAF("Delete", 0, 0x09, 0, pnl_enc_short_x2_std, nullptr),
    PNL_PAIR("Macro Event Edit Range", 0, 0x0A, 0, short_x2_std),
    MENU_LEAF("Current Work Register Event Data", 0, 0x0E, 0, pnl_enc_macro_eventdata, nullptr),
    PNL_PAIR("Current Work Register Modify Flag", 0, 0x0F, 0, macroregflag),
    CMDARG_END,
};
const CmdArg_t kRegRows[] = {MENU_NODE("On Line Edit", 0, kOnLineEditRows), CMDARG_END};
#define FM(n) MENU_LEAF("FM" #n, CW(CW_NUMARG1, n - 1), 0x11, 0, pnl_enc_macro_cliprecall, nullptr)
const CmdArg_t kClipRecallRows[] = {FM(1), FM(2), FM(3), FM(4), FM(5), FM(6), FM(7), FM(8), CMDARG_END};
#undef FM
const CmdArg_t kMacroRows[] = {
    MENU_NODE("Attachment", CW(CW_AID, 17), kAttachmentRows),
    MENU_NODE("Reg", CW(CW_AID, 17), kRegRows),
    MENU_NODE("Clip Recall", CW(CW_AID, 17), kClipRecallRows),
    CMDARG_END,
};
const CmdArg_t kRootRows[] = {MENU_NODE("Macro", 0, kMacroRows), CMDARG_END};


TreeArea gPanelMacroArea("", kRootRows);

}  // namespace
