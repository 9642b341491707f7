// The DCU serial-port items that the device control pages subscribe, served for reading only:
// per DCU its ports' device type, SCU and name and the DDR type and name mode of its disk
// recorders (aid 12, the DCU2 command 0x10 above the DCU1 one, the port as the key byte), served
// for reading only (the DCU set-up pages that change them bring their own rows), and the panel's
// port assignments of devices and same-file-list groups (aid 10, the port index 0 to 59 as the
// key byte), which the panel's DCU Serial Port Assign page also writes.
#include <cstdio>
#include <cstring>

#include "core/bytes.h"
#include "core/mirror_hooks.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"
#include "menus/swrfxu/dcu_reads.h"

namespace {

enum { kPortName = 16 };

// The read verbs only: a put or set of these rows is refused.
template <CmdEncFunc Read>
int readOnly(ClientReqData_t* req, CmdData_t** out)
{
    if (req->cmdid == CMD_PUT || req->cmdid == CMD_SET || req->cmdid == CMD_ASSIGN)
        return -1;
    return Read(req, out);
}

// The port name: at most 16 bytes after the port, up to the first NUL, while it is to be sent.
int dec_portname(ClientReqDataQueue_t* blk, CmdString_t*, char* value, int size)
{
    if (value && size > 0)
        value[0] = '\0';
    static uint8_t rec[BRIDGE_MSG_MAX];
    const int flag = pnl_dec_read_record(blk, rec, "pnl_dec_dcu_serialname");
    if (flag < 0)
        return -1;
    // [aid][command][port][name]: the read gives back as many name bytes as the name has.
    const int n = be16(rec + 2) - 5;
    if (!(TallyMode || (flag & BUFHEAD_NEEDSEND)) || n < 0 || !value || size <= 0)
        return 0;
    const char* name = (const char*)rec + 9;
    snprintf(value, (size_t)size, "%.*s", (int)strnlen(name, n < kPortName ? n : kPortName), name);
    return 0;
}

// A serial-port item of a DCU, read from the panel at the initial read; the DCU2 commands lie
// Shift above the DCU1 ones.
#define SERIAL(name, cmd1, enc, dec) MENU_LEAF_READ(name, 0, cmd1 + Shift, 0, readOnly<enc>, dec, 0x1)
template <uint16_t Shift>
struct Dcu {
    // Ports 1 to 30 of one item, the port in num_arg2.
    static constexpr auto kTypes =
        menu_numbered<30>(1, CW_NUMARG2, 0, SERIAL("", 0x3000, pnl_enc_dcu_serialtype, pnl_dec_byte_std));
    static constexpr auto kScus =
        menu_numbered<30>(1, CW_NUMARG2, 0, SERIAL("", 0x3002, pnl_enc_dcu_serialscu, pnl_dec_byte_std));
    static constexpr auto kNames =
        menu_numbered<30>(1, CW_NUMARG2, 0, SERIAL("", 0x3001, pnl_enc_dcu_serialname, dec_portname));
    // Ports 1 to 30, each opening its items below it ("DDR ZD9P@3@DDR Type").
    static constexpr CmdArg_t kZd9pItems[] = {
        SERIAL("DDR Type", 0x3301, pnl_enc_dcu_serialddrzd9ptype, pnl_dec_byte_std),
        CMDARG_END,
    };
    static constexpr auto kZd9p = menu_numbered<30>(1, CW_NUMARG2, 0, MENU_NODE("", 0, kZd9pItems));
    static constexpr CmdArg_t kVdcpItems[] = {
        SERIAL("DDR Type", 0x3401, pnl_enc_dcu_serialddrvdcptype, pnl_dec_byte_std),
        SERIAL("Name Mode", 0x3403, pnl_enc_dcu_serialddrvdcpnamemode, pnl_dec_byte_std),
        CMDARG_END,
    };
    static constexpr auto kVdcp = menu_numbered<30>(1, CW_NUMARG2, 0, MENU_NODE("", 0, kVdcpItems));
    static constexpr CmdArg_t kAssign[] = {
        MENU_NODE("Device Type Set", 0, kTypes.data()),
        MENU_NODE("SCU Select", 0, kScus.data()),
        MENU_NODE("Name Set", 0, kNames.data()),
        MENU_NODE("DDR ZD9P", 0, kZd9p.data()),
        MENU_NODE("DDR VDCP", 0, kVdcp.data()),
        CMDARG_END,
    };
    static constexpr CmdArg_t kRows[] = {MENU_NODE("Serial Port Assign", CW(CW_AID, 12), kAssign), CMDARG_END};
};
#undef SERIAL

const CmdArg_t kDcuRows[] = {
    MENU_NODE("DCU1", CW(CW_NUMARG1, 1), Dcu<0>::kRows),
    MENU_NODE("DCU2", CW(CW_NUMARG1, 2), Dcu<0x10>::kRows),
    CMDARG_END,
};

// The panel's assignment of a DCU port (index 0 to 59): its device and its file-list group
// ("No Assign" or a device index).
const CmdArg_t kPanelPortItems[] = {
    MENU_LEAF("Device Assign", 0, 0x1031, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    MENU_LEAF("Same File List Set", 0, 0x1032, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    CMDARG_END,
};
constexpr auto kPanelPorts = menu_numbered<60>(0, CW_NUMARG1, 0, MENU_NODE("", 0, kPanelPortItems));
const CmdArg_t kPanelPortRows[] = {
    MENU_NODE("DCU Serial Port Assign", CW(CW_AID, 10), kPanelPorts.data()),
    CMDARG_END,
};

TreeArea gDcuPortArea("Engineering Setup", kDcuRows);
TreeArea gPanelDevicePortArea("Engineering Setup@Panel@Device Interface", kPanelPortRows);

}  // namespace
