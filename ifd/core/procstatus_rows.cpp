// The processors' link status as the panel reports it ("Info@Processor Status@1" to "@6":
// aid 11, command 2, the processor as index byte), with the standard panel byte encoder and
// decoder these rows use. The codec is file-local: the panel menus bring the shared one.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bridge/access.h"
#include "bridge/pnl_bridge.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "core/util.h"

namespace {
enum { kConvModule = 3001 };

struct ValEntry_t {
    const char* text;
    int number;
};
const ValEntry_t val_procstatus[] = {{"NG", 0}, {"OK", 1}, {"OK->NG", 128}, {"NG->OK", 129},
                                     {nullptr, 0}};

// What a panel byte of (aid, command) means: a value table, a plain number, or nothing.
struct ByteConv {
    int aid;
    uint16_t first, last;
    const ValEntry_t* table;  // null: plain number
};
const ByteConv kByteConv[] = {
    {11, 0x0002, 0x0002, val_procstatus},
    {11, 0x000A, 0x000A, nullptr},
    {11, 0x0011, 0x0011, nullptr},
};

const ByteConv* find_conv(int aid, int cmd)
{
    for (const ByteConv& c : kByteConv)
        if (c.aid == aid && cmd >= c.first && cmd <= c.last)
            return &c;
    return nullptr;
}

int pnl_convert_byte_std(uint8_t* msg, char* text, int direction, int size);

void raise_length(CmdData_t* n, int by)
{
    int len = (n->data[2] << 8 | n->data[3]) + by;
    n->data[2] = (uint8_t)(len >> 8);
    n->data[3] = (uint8_t)len;
    n->length = (uint16_t)(n->length + by);
}

// The value part of a byte item by command id; -1 ends the encoder.
int byte_value(ClientReqData_t* req, CmdData_t* n)
{
    switch (req->cmdid) {
    case CMD_PUT:
    case CMD_SET:
        if (n->length + 1 > CMDDATA_SIZE ||
            pnl_convert_byte_std(n->data + 1, req->value, 1, 0) != 0) {
            memset(n, 0, offsetof(CmdData_t, next));
            return 0;
        }
        raise_length(n, 1);
        n->data[6] |= 0x80;
        return 0;
    case CMD_ASSIGN:
        n->data[6] |= 0x80;
        return 0;
    case CMD_ADD: case CMD_REMOVE: case CMD_GET: case CMD_READ: case CMD_INITREAD:
        return 0;
    default:
        return -1;
    }
}
int pnl_pack_pnlheader(const ClientReqData_t* req, CmdData_t* node)
{
    uint8_t* d = node->data + node->length;
    d[0] = 0;
    d[1] = 4;
    d[2] = 0;
    d[3] = 4;
    d[4] = (uint8_t)(req->aid >> 8);
    d[5] = (uint8_t)req->aid;
    uint16_t cmd = req->cmdargp ? req->cmdargp->cmd1 : 0;
    d[6] = (uint8_t)(cmd >> 8);
    d[7] = (uint8_t)cmd;
    node->length = (uint16_t)(node->length + 8);
    return 0;
}

int pnl_enc_byte_std_with_numarg1(ClientReqData_t* req, CmdData_t** out)
{
    if (req->cmdid < 2 || req->cmdid > 12 || (req->cmdid >= 9 && req->cmdid <= 11))
        return -1;
    CmdData_t* n = cmddata_append(out);
    pnl_pack_pnlheader(req, n);
    n->data[8] = (uint8_t)req->num_arg1;
    raise_length(n, 1);
    return byte_value(req, n);
}

int pnl_dec_pack_pnlcommand(int n, const uint8_t* stored, uint8_t* rec)
{
    if (n < 2 || n - 2 > BRIDGE_MSG_MAX - 16)
        return -1;
    int count = stored[0] << 8 | stored[1];
    if (count != n - 2)
        return -1;
    memcpy(rec, stored + 2, (size_t)count);
    return 0;
}

int pnl_dec_byte_std(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    memset(rec, 0, sizeof rec);
    if (pnl_dec_pack_pnlcommand(blk->length, blk->cmd_array, rec) != 0) {
        Log_Output(3, kConvModule, "pnl_dec_byte_std: pnl_dec_pack_pnlcommand returns -1, EXIT");
        return -1;
    }
    int flag = panel_bridgefunc_bufaccess(RD_DATA, rec);
    if (flag < 0)
        return -1;
    value[0] = '\0';
    if (TallyMode || (flag & BUFHEAD_NEEDSEND))
        pnl_convert_byte_std(rec + 1, value, 2, size);
    return 0;
}

int pnl_convert_byte_std(uint8_t* msg, char* text, int direction, int size)
{
    // msg is message byte 1: the length field at msg[1..2], aid at msg[3..4], command msg[5..6].
    int length = msg[1] << 8 | msg[2];
    int aid = msg[3] << 8 | msg[4];
    int cmd = (msg[5] << 8 | msg[6]) & 0x7FFF;
    const ByteConv* c = find_conv(aid, cmd);
    if (!c)
        return -1;
    if (direction == 1) {
        uint8_t* at = msg + length + 3;  // message byte length + 4
        if (!c->table) {
            *at = (uint8_t)strtol(text, nullptr, 10);
            return 0;
        }
        for (const ValEntry_t* e = c->table; e->text; ++e)
            if (strcmp(e->text, text) == 0) {
                *at = (uint8_t)e->number;
                return 0;
            }
        Log_Output(0, kConvModule, "pnl_convert_byte_std: could not found [%s].", text);
        return -1;
    }
    uint8_t b = msg[length + 2];  // message byte length + 3
    if (!c->table) {
        snprintf(text, (size_t)size, aid == 11 ? "%u" : "%d", (unsigned)b);
        return 0;
    }
    for (const ValEntry_t* e = c->table; e->text; ++e)
        if (e->number == b) {
            ifd_strncpy(text, e->text, (size_t)size);
            return 0;
        }
    Log_Output(0, kConvModule, "pnl_convert_byte_std: could not found [0x%02X].", b);
    text[0] = '\0';
    return -1;
}

#define PROC_ROW(name, n)                                                                      \
    {name, CW(CW_NUMARG1, n), 2, 0, nullptr, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std,  \
     -1, 0x0001, 0, 0}
const CmdArg_t kProcStatusRows[] = {
    PROC_ROW("1", 1), PROC_ROW("2", 2), PROC_ROW("3", 3),
    PROC_ROW("4", 4), PROC_ROW("5", 5), PROC_ROW("6", 6),
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0},
};
#undef PROC_ROW
const CmdArg_t kInfoPanelRows[] = {
    {"Processor Status", CW(CW_AID, 11), 0, 0, kProcStatusRows, nullptr, nullptr, -1, 0, 0x0001, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0},
};
TreeArea gInfoPanelArea("Info", kInfoPanelRows);
}  // namespace
