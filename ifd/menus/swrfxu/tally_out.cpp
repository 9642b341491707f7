// Handlers and rows of the parallel and serial tally outputs: the parallel list served from the
// set-up cache with its Set and Clear editors, the serial ports' tally types read through the
// panel mirror, their bit lists served from the cache with All Clear and Bit, and the initial
// read's single-item rows.
#include "menus/swrfxu/tally_out.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/bytes.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"
#include "menus/swrfxu/tally_tables.h"
#include "menus/syspnl/initloop.h"
#include "menus/syspnl/setup_panel.h"
#include "menus/syspnl/setupcache.h"

namespace {

enum {
    kModule = 1113, kTallyAid = 12, kDcus = SETUP_DCUS, kOutputs = SETUP_PARA_PORTS, kPorts = SETUP_SERIAL_PORTS,
    kBits = TALLYOUT_BITS, kAddrs = SETUP_TALLY_ADDRS, kLevels = SETUP_TALLY_LEVELS, kNoAddr = SETUP_NO_ADDR,
    kTypes = 16, kCmdParaAddr = 0x1400, kCmdParaType = 0x1401, kCmdSerialSrc = 0x1500, kCmdSerialType = 0x1501,
    kCmdSerialBit = 0x1530, kCmdPortType = 0x3000, kSerialPortsPerDcu = 30
};

// The serial tally ports in cache order and the command words of their source items.
const uint16_t kSrcCmd[kPorts] = {0x1500, 0x1505, 0x1510, 0x1515, 0x1520};
int32_t* const kPortChanged[kPorts] = {&IsSerialTallyInfoDCU1_1Changed, &IsSerialTallyInfoDCU1_2Changed,
                                       &IsSerialTallyInfoDCU2_1Changed, &IsSerialTallyInfoDCU2_2Changed,
                                       &IsSerialTallyInfoSCU_Changed};

bool addr_ok(unsigned a) { return a >= 1 && a <= (unsigned)kAddrs; }
const char* src_name(unsigned a) { return addr_ok(a) ? TallyMatrixName_src[a - 1].name : "--"; }
const char* dst_name(unsigned a) { return addr_ok(a) ? TallyMatrixName_dst[a - 1].name : "--"; }
const char* or_dashes(const char* s) { return s ? s : "--"; }

// The numbers of a value, a missing one 0; -1 when a field is no whole decimal number. A read's
// value may end in the line's "#".
int numbers(const char* value, long* out, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = 0;
    std::string v = value ? value : "";
    if (!v.empty() && v.back() == '#')
        v.pop_back();
    return setup_number_fields(v.c_str(), out, n);
}

// The cache port of an "Engineering Setup" serial row: DCU 0 or 1 with port 0 or 1, or the SCU
// (16) with any port name; -1 for anything else.
int serial_port(const ClientReqData_t* req)
{
    if (req->num_arg1 == TALLYOUT_SCU)
        return 4;
    if (req->num_arg1 > 1 || req->num_arg2 > 1)
        return -1;
    return req->num_arg1 * 2 + req->num_arg2;
}

// The [index][DCU] key of a parallel output.
void para_key(uint8_t* d, unsigned index, unsigned dcu)
{
    put_be16(d, (uint16_t)index);
    d[2] = (uint8_t)dcu;
}

void para_writes(const ClientReqData_t* req, CmdData_t** out, unsigned index, unsigned dcu, unsigned addr,
                 unsigned level, unsigned cls, unsigned type)
{
    uint8_t a[7];
    para_key(a, index, dcu);
    put_be16(a + 3, (uint16_t)addr);
    a[5] = (uint8_t)level;
    a[6] = (uint8_t)cls;
    setup_panel_msg(req, out, kCmdParaAddr, a, 7, true);
    uint8_t t[4];
    para_key(t, index, dcu);
    t[3] = (uint8_t)type;
    setup_panel_msg(req, out, kCmdParaType, t, 4, true);
}

// DCU number 1 or 2 and the output of slot and port, checked; false after the refusal's line.
bool para_target(const long* f, const char* who, unsigned* dcu, unsigned* index)
{
    const int i = f[0] >= 1 && f[0] <= kDcus && f[1] >= 0 && f[2] >= 0 ? tallyout_index((unsigned)f[1], (unsigned)f[2])
                                                                       : -1;
    if (i < 0) {
        Log_Output(3, kModule, "%s: illegal parameter.", who);
        return false;
    }
    *dcu = (unsigned)f[0] - 1;
    *index = (unsigned)i;
    return true;
}

// The four type bytes of a put: exactly four numbers, each a tally type 0 to 16.
bool four_types(const char* value, uint8_t* d)
{
    long t[5];
    if (numbers(value, t, 5) != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (t[i] < 0 || t[i] > kTypes)
            return false;
        d[i] = (uint8_t)t[i];
    }
    return true;
}

// A port item of a serial tally port (types or sources): put and set write the value, assign
// the bare write head, the other ids of 2 to 12 without 9 to 11 read.
int serial_item(ClientReqData_t* req, CmdData_t** out, uint16_t cmd, bool sources, const char* who)
{
    if (!req || !out || !setup_commandsetup_id(req->cmdid))
        return -1;
    if (!setup_put_id(req->cmdid)) {
        setup_panel_msg(req, out, cmd, nullptr, 0, req->cmdid == CMD_ASSIGN);
        return 0;
    }
    if (!sources) {
        uint8_t d[4];
        if (!four_types(req->value, d)) {
            Log_Output(3, kModule, "%s: illegal parameter.", who);
            return -1;
        }
        setup_panel_msg(req, out, cmd, d, 4, true);
        return 0;
    }
    long a[kBits + 1];
    const int n = numbers(req->value, a, kBits + 1);
    if (n < 0 || n > kBits) {
        Log_Output(3, kModule, "%s: illegal parameter.", who);
        return -1;
    }
    uint8_t d[2 * kBits];
    for (int i = 0; i < kBits; ++i) {
        if (a[i] > 0xFFFF) {
            Log_Output(3, kModule, "%s: illegal parameter.", who);
            return -1;
        }
        put_be16(d + 2 * i, (uint16_t)a[i]);
    }
    setup_panel_msg(req, out, cmd, d, (int)sizeof d, true);
    return 0;
}

}  // namespace

int tallyout_index(unsigned slot, unsigned port)
{
    if (slot < TALLYOUT_SLOT_FIRST || slot > TALLYOUT_SLOT_LAST || port < 1 || port > TALLYOUT_SLOT_PORTS)
        return -1;
    return (int)(slot * TALLYOUT_SLOT_PORTS + port) - 109;
}

// ================================================================ parallel tally

int sys_enc_paratally_list(ClientReqData_t* req, CmdData_t**)
{
    if (!req)
        return -1;
    const int r = setup_entries_enc(&ParaTallyInfo[0][0], kDcus * kOutputs, req->cmdid, &IsParaTallyInfoChanged);
    // The lines carry the names: they are counted with the list.
    if (r == 0 && (req->cmdid == CMD_SUBSCRIBED || req->cmdid == CMD_UNSUBSCRIBED)) {
        setup_entries_enc(TallyMatrixName_src, kOutputs, req->cmdid, nullptr);
        setup_entries_enc(TallyMatrixName_dst, kOutputs, req->cmdid, nullptr);
    }
    return r;
}

int sys_dec_paratally_list(ClientReqDataQueue_t*, CmdString_t* node, char* text, int size)
{
    ifd_strncpy(text, "", (size_t)size);
    if (!IsParaTallyInfoChanged || !node)
        return 1;
    setup_list_kill(node);
    char buf[TALLY_VALUE_SIZE] = "";
    std::string last;
    for (int i = 0; i < kOutputs; ++i) {
        for (int d = 0; d < kDcus; ++d) {
            ParaTallyInfo_t& e = ParaTallyInfo[d][i];
            if (e.address == kNoAddr)
                continue;
            const bool src = e.cls == 0;
            const char* cls = src ? "Src" : e.cls == 1 ? "Dest" : "--";
            char level[4] = "-";
            if (!src)
                snprintf(level, sizeof level, "%u", (unsigned)e.level);
            snprintf(buf, sizeof buf, "%d,%d,%d,%s,%u,%.*s,%s,%s", d + 1, i / TALLYOUT_SLOT_PORTS + 2,
                     i % TALLYOUT_SLOT_PORTS + 1, cls, (unsigned)e.address, (int)SETUP_NAME_SIZE,
                     src ? src_name(e.address) : dst_name(e.address), level,
                     or_dashes(valentry_find_num(val_tallytype, e.type)));
            setup_list_line(node, buf);
            setup_sendcount_down(&e.h);
            last = buf;
        }
        setup_sendcount_down(&TallyMatrixName_src[i].h);
        setup_sendcount_down(&TallyMatrixName_dst[i].h);
    }
    IsParaTallyInfoChanged = 0;
    ifd_strncpy(text, last.c_str(), (size_t)size);
    return 1;
}

int sys_enc_paratally_set(ClientReqData_t* req, CmdData_t** out)
{
    static const char* const kWho = "sys_enc_paratally_set";
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    // DCU, slot, port, class, address, level, type name.
    char f[7][16];
    char* const fields[7] = {f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
    const size_t room[7] = {16, 16, 16, 16, 16, 16, 16};
    for (auto& s : f)
        s[0] = '\0';
    const int n = setup_text_fields(req->value, fields, room, 7);
    long num[3], addr = 0, level = 0;
    const bool numeric = n == 7 && numbers((std::string(f[0]) + "," + f[1] + "," + f[2]).c_str(), num, 3) == 3 &&
                         numbers(f[4], &addr, 1) == 1 && numbers(f[5], &level, 1) == 1;
    const int cls = strcmp(f[3], "Src") == 0 ? 0 : strcmp(f[3], "Dest") == 0 ? 1 : -1;
    const int type = valentry_find_text(val_tallytype, f[6]);
    unsigned dcu = 0, index = 0;
    if (!numeric) {
        Log_Output(3, kModule, "%s: illegal parameter.", kWho);
        return -1;
    }
    if (!para_target(num, kWho, &dcu, &index))
        return -1;
    if (addr > kAddrs || level > kLevels || cls < 0 || type < 0) {
        Log_Output(3, kModule, "%s: illegal parameter.", kWho);
        return -1;
    }
    para_writes(req, out, index, dcu, (unsigned)addr, (unsigned)level, (unsigned)cls, (unsigned)type);
    return 0;
}

int sys_enc_paratally_clear(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    long f[3];
    unsigned dcu = 0, index = 0;
    if (numbers(req->value, f, 3) < 0) {
        Log_Output(3, kModule, "sys_enc_paratally_clear: illegal parameter.");
        return -1;
    }
    if (!para_target(f, "sys_enc_paratally_clear", &dcu, &index))
        return -1;
    para_writes(req, out, index, dcu, kNoAddr, 0, 0, 0);
    return 0;
}

// ================================================================ serial tally

int pnl_enc_serialtally_type(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !req->cmdargp)
        return -1;
    return serial_item(req, out, req->cmdargp->cmd1, false, "pnl_enc_serialtally_type");
}

int pnl_dec_serialtally_type(ClientReqDataQueue_t* blk, CmdString_t*, char* text, int size)
{
    static uint8_t rec[BRIDGE_MSG_MAX];
    ifd_strncpy(text, "", (size_t)size);
    const int flag = pnl_dec_read_record(blk, rec, "pnl_dec_serialtally_type");
    if (flag < 0)
        return -1;
    if (be16(rec + 2) < 8)
        return -1;
    if (TallyMode || (flag & BUFHEAD_NEEDSEND)) {
        uint8_t t[4];
        memcpy(t, rec + 8, 4);
        std::sort(t, t + 4);
        snprintf(text, (size_t)size, "%d,%d,%d,%d", t[0], t[1], t[2], t[3]);
    }
    return 0;
}

int sys_enc_serialtallysrc_list(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out)
        return -1;
    const int port = serial_port(req);
    if (port < 0)
        return -1;
    SerialTallySrc_t* e = SerialTallySrcAssign[port];
    switch (req->cmdid) {
    case CMD_ADD:
    case CMD_REMOVE:
    case CMD_READ:
        setup_entries_enc(e, kBits, CMD_ADD, kPortChanged[port]);
        setup_panel_msg(req, out, kSrcCmd[port], nullptr, 0, false);
        return 0;
    case CMD_SUBSCRIBED:
        setup_entries_enc(e, kBits, CMD_SUBSCRIBED, kPortChanged[port]);
        setup_entries_enc(e, kBits, CMD_ADD, nullptr);
        return 0;
    case CMD_UNSUBSCRIBED:
        return setup_entries_enc(e, kBits, CMD_UNSUBSCRIBED, nullptr);
    default:
        return -1;
    }
}

int sys_dec_serialtallysrc_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size)
{
    ifd_strncpy(text, "", (size_t)size);
    if (!blk || blk->length < 10)
        return 0;
    const uint16_t cmd = (uint16_t)(be16(blk->cmd_array + 8) & 0x7FFF);
    const uint16_t* hit = std::find(kSrcCmd, kSrcCmd + kPorts, cmd);
    if (hit == kSrcCmd + kPorts)
        return 0;
    const int port = (int)(hit - kSrcCmd);
    if (!*kPortChanged[port] || !node)
        return 1;
    setup_list_kill(node);
    char buf[TALLY_VALUE_SIZE] = "";
    for (int b = 0; b < kBits; ++b) {
        SerialTallySrc_t& e = SerialTallySrcAssign[port][b];
        const unsigned a = addr_ok(e.source) ? e.source : 0;
        snprintf(buf, sizeof buf, "%d,%u,%.*s", b, a, (int)SETUP_NAME_SIZE, src_name(a));
        setup_list_line(node, buf);
        setup_sendcount_down(&e.h);
    }
    *kPortChanged[port] = 0;
    ifd_strncpy(text, buf, (size_t)size);
    return 1;
}

int pnl_enc_serialtally_allclear(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    const int port = serial_port(req);
    if (port < 0)
        return -1;
    uint8_t d[2 * kBits];
    memset(d, 0xFF, sizeof d);
    setup_panel_msg(req, out, kSrcCmd[port], d, (int)sizeof d, true);
    return 0;
}

int pnl_enc_serialtally_srcassign(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !setup_put_id(req->cmdid))
        return -1;
    long f[2];
    if (serial_port(req) < 0 || numbers(req->value, f, 2) < 0 || f[0] >= kBits || f[1] > kAddrs) {
        Log_Output(3, kModule, "pnl_enc_serialtally_srcassign: illegal parameter.");
        return -1;
    }
    uint8_t d[5] = {(uint8_t)req->num_arg1, (uint8_t)req->num_arg2, (uint8_t)f[0], 0, 0};
    put_be16(d + 3, (uint16_t)(f[1] == 0 ? (long)kNoAddr : f[1]));
    setup_panel_msg(req, out, kCmdSerialBit, d, 5, true);
    return 0;
}

int pnl_dec_serialtally_srcassign(ClientReqDataQueue_t*, CmdString_t*, char* text, int size)
{
    ifd_strncpy(text, "", (size_t)size);
    return 0;
}

// ================================================================ initial-read rows

namespace {

// A parallel output row of "Option@Setup@ParaTally": the key (index, DCU) and then ndata
// numbers of the value; 4 and 7 write them, 6 sends the bare write head, 2, 3, 5, 8 and 12 read
// the key (12 also gives the loop over both DCUs' outputs).
int para_option(ClientReqData_t* req, CmdData_t** out, uint16_t cmd, int ndata, const char* who)
{
    if (!req || !out || !setup_commandsetup_id(req->cmdid))
        return -1;
    if (req->cmdid == CMD_ASSIGN) {
        setup_panel_msg(req, out, cmd, nullptr, 0, true);
        return 0;
    }
    long f[5];
    if (numbers(req->value, f, 2 + ndata) < 0 || f[0] >= kOutputs || f[1] >= kDcus) {
        Log_Output(3, kModule, "%s: illegal parameter.", who);
        return -1;
    }
    if (req->cmdid == CMD_INITREAD) {
        gInitReadLoop = kDcus * kOutputs;
        gInitReadLoopSub = kDcus;
    }
    uint8_t d[7];
    para_key(d, (unsigned)f[0], (unsigned)f[1]);
    int n = 3;
    if (setup_put_id(req->cmdid)) {
        if (ndata == 3) {
            put_be16(d + 3, (uint16_t)f[2]);
            d[5] = (uint8_t)f[3];
            d[6] = (uint8_t)f[4];
            n = 7;
        } else {
            d[3] = (uint8_t)f[2];
            n = 4;
        }
    }
    setup_panel_msg(req, out, cmd, d, n, setup_put_id(req->cmdid));
    return 0;
}

// The port item of an "Option@Setup@SerialTally" row: DCU 0 to 2 (2 the SCU), port 0 or 1.
int option_port_cmd(const ClientReqData_t* req, uint16_t base)
{
    if (req->num_arg1 > 2 || req->num_arg2 > 1)
        return -1;
    return base + 16 * req->num_arg1 + 5 * req->num_arg2;
}

}  // namespace

int commandsetup_enc_paratally_assignaddr(ClientReqData_t* req, CmdData_t** out)
{
    return para_option(req, out, kCmdParaAddr, 3, "commandsetup_enc_paratally_assignaddr");
}

int commandsetup_enc_paratally_assigntype(ClientReqData_t* req, CmdData_t** out)
{
    return para_option(req, out, kCmdParaType, 1, "commandsetup_enc_paratally_assigntype");
}

int commandsetup_enc_serialtally_assignaddr(ClientReqData_t* req, CmdData_t** out)
{
    const int cmd = req ? option_port_cmd(req, kCmdSerialSrc) : -1;
    return cmd < 0 ? -1 : serial_item(req, out, (uint16_t)cmd, true, "commandsetup_enc_serialtally_assignaddr");
}

int commandsetup_enc_serialtally_assigntype(ClientReqData_t* req, CmdData_t** out)
{
    const int cmd = req ? option_port_cmd(req, kCmdSerialType) : -1;
    return cmd < 0 ? -1 : serial_item(req, out, (uint16_t)cmd, false, "commandsetup_enc_serialtally_assigntype");
}

int commandsetup_enc_serialtally_serialportassign(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !setup_commandsetup_id(req->cmdid) || req->num_arg1 >= kDcus || req->num_arg2 < 1 ||
        req->num_arg2 > kSerialPortsPerDcu)
        return -1;
    uint8_t d[2] = {(uint8_t)req->num_arg2, 0};
    int n = 1;
    if (setup_put_id(req->cmdid)) {
        long type = 0;
        if (numbers(req->value, &type, 1) != 1 || type > 255) {
            Log_Output(3, kModule, "commandsetup_enc_serialtally_serialportassign: illegal parameter.");
            return -1;
        }
        d[1] = (uint8_t)type;
        n = 2;
    }
    setup_panel_msg(req, out, (uint16_t)(kCmdPortType + 16 * req->num_arg1), d, n,
                    setup_put_id(req->cmdid) || req->cmdid == CMD_ASSIGN);
    return 0;
}

// ================================================================ rows

namespace {
constexpr uint16_t kPanelRead = 0x01;
constexpr uint16_t kParaLoop = kPanelRead | INITLOOP_MASK_LOOP | INITLOOP_MASK_TWO;

#define LEAF(name, cmd1, enc, dec) MENU_LEAF(name, 0, cmd1, 0, enc, dec)
const CmdArg_t kParallelRows[] = {
    LEAF("List", 0, sys_enc_paratally_list, sys_dec_paratally_list),
    LEAF("Set", kCmdParaAddr, sys_enc_paratally_set, nullptr),
    LEAF("Clear", kCmdParaAddr, sys_enc_paratally_clear, nullptr),
    CMDARG_END,
};
#define TYPE(name, cmd) MENU_LEAF_READ(name, 0, cmd, 0, pnl_enc_serialtally_type, pnl_dec_serialtally_type, kPanelRead)
const CmdArg_t kTypeRows[] = {
    TYPE("DCU1 Port1", 0x1501), TYPE("DCU1 Port2", 0x1506), TYPE("DCU2 Port1", 0x1511),
    TYPE("DCU2 Port2", 0x1516), TYPE("SCU Editor Panel Port", 0x1521), CMDARG_END,
};
#undef TYPE
const CmdArg_t kSourcePortRows[] = {
    LEAF("List", 0, sys_enc_serialtallysrc_list, sys_dec_serialtallysrc_list),
    LEAF("All Clear", 0, pnl_enc_serialtally_allclear, nullptr),
    LEAF("Bit", kCmdSerialBit, pnl_enc_serialtally_srcassign, pnl_dec_serialtally_srcassign),
    CMDARG_END,
};
#undef LEAF
const CmdArg_t kSourcePorts[] = {
    MENU_NODE("Port1", CW(CW_NUMARG2, 0), kSourcePortRows),
    MENU_NODE("Port2", CW(CW_NUMARG2, 1), kSourcePortRows),
    MENU_NODE("Editor Panel Port", CW(CW_NUMARG2, 0), kSourcePortRows),
    CMDARG_END,
};
const CmdArg_t kSourceDcus[] = {
    MENU_NODE("DCU1", CW(CW_NUMARG1, 0), kSourcePorts),
    MENU_NODE("DCU2", CW(CW_NUMARG1, 1), kSourcePorts),
    MENU_NODE("SCU", CW(CW_NUMARG1, TALLYOUT_SCU), kSourcePorts),
    CMDARG_END,
};
const CmdArg_t kSerialRows[] = {
    MENU_NODE("Tally Type", 0, kTypeRows),
    MENU_NODE("Source Assign", 0, kSourceDcus),
    CMDARG_END,
};
const CmdArg_t kTallyOutRows[] = {
    MENU_NODE("Parallel Tally", CW(CW_AID, kTallyAid), kParallelRows),
    MENU_NODE("Paralell Tally", CW(CW_AID, kTallyAid), kParallelRows),
    MENU_NODE("Serial Tally", CW(CW_AID, kTallyAid), kSerialRows),
    CMDARG_END,
};

#define OPTION(name, cmd1, enc, mask) MENU_LEAF_READ(name, 0, cmd1, 0, enc, nullptr, mask)
const CmdArg_t kOptParaRows[] = {
    OPTION("AssignAddr", kCmdParaAddr, commandsetup_enc_paratally_assignaddr, kParaLoop),
    OPTION("AssignType", kCmdParaType, commandsetup_enc_paratally_assigntype, kParaLoop),
    CMDARG_END,
};
const CmdArg_t kOptSerialPortRows[] = {
    OPTION("AssignAddr", kCmdSerialSrc, commandsetup_enc_serialtally_assignaddr, kPanelRead),
    OPTION("AssignType", kCmdSerialType, commandsetup_enc_serialtally_assigntype, kPanelRead),
    CMDARG_END,
};
constexpr auto kOptPortAssign = menu_numbered<kSerialPortsPerDcu>(
    1, CW_NUMARG2, 0, OPTION("", kCmdPortType, commandsetup_enc_serialtally_serialportassign, 0));
// The DCU level's own AssignAddr and AssignType are those of its port 1.
#define DCU_OPTION_ROWS(rows)                                                                          \
    const CmdArg_t rows[] = {                                                                          \
        MENU_NODE("Port1", CW(CW_NUMARG2, 0), kOptSerialPortRows),                                     \
        MENU_NODE("Port2", CW(CW_NUMARG2, 1), kOptSerialPortRows),                                     \
        OPTION("AssignAddr", kCmdSerialSrc, commandsetup_enc_serialtally_assignaddr, 0),              \
        OPTION("AssignType", kCmdSerialType, commandsetup_enc_serialtally_assigntype, 0),             \
        MENU_NODE("SerialPortAssign", 0, kOptPortAssign.data()),                                       \
        CMDARG_END,                                                                                    \
    }
DCU_OPTION_ROWS(kOptDcuRows);
#undef DCU_OPTION_ROWS
#undef OPTION
const CmdArg_t kOptScuRows[] = {
    MENU_NODE("Editor Panel Port", CW(CW_NUMARG2, 0), kOptSerialPortRows),
    CMDARG_END,
};
const CmdArg_t kOptSerialRows[] = {
    MENU_NODE("DCU1", CW(CW_NUMARG1, 0), kOptDcuRows),
    MENU_NODE("DCU2", CW(CW_NUMARG1, 1), kOptDcuRows),
    MENU_NODE("SCU", CW(CW_NUMARG1, 2), kOptScuRows),
    CMDARG_END,
};
const CmdArg_t kOptSetupRows[] = {
    MENU_NODE_WALK("ParaTally", CW(CW_AID, kTallyAid), kOptParaRows, kPanelRead),
    MENU_NODE_WALK("SerialTally", CW(CW_AID, kTallyAid), kOptSerialRows, kPanelRead),
    CMDARG_END,
};

TreeArea gTallyOutArea("Engineering Setup@Router/Tally", kTallyOutRows);
TreeArea gTallyOutOptionArea("Option@Setup", kOptSetupRows);
}  // namespace
