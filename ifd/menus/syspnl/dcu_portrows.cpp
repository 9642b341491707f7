// The DCU serial-port items that the device control pages subscribe, served for reading only:
// per DCU its ports' device type, SCU and name and the DDR type and name mode of its disk
// recorders (aid 12, the DCU2 command 0x10 above the DCU1 one, the port as the key byte), and
// the panel's port assignments of devices and same-file-list groups (aid 10, the port index 0 to
// 59 as the key byte). Writes are refused here: the set-up pages that change these settings
// bring their own rows.
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/mirror_hooks.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/row_tables.h"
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

CmdArg_t leaf(const char* name, uint32_t common, uint16_t cmd1, CmdEncFunc enc, CmdDecFunc dec)
{
    return rowtable_leaf(name, common, cmd1, enc, dec);
}

// A serial-port item, read from the panel at the initial read.
CmdArg_t serial(const char* name, uint32_t common, uint16_t cmd1, CmdEncFunc enc, CmdDecFunc dec)
{
    CmdArg_t r = leaf(name, common, cmd1, enc, dec);
    r.initread_mask = 0x1;
    return r;
}

// Ports 1 to 30 of one item, the port in num_arg2.
const CmdArg_t* ports(uint16_t cmd1, CmdEncFunc enc, CmdDecFunc dec)
{
    std::vector<CmdArg_t> rows;
    for (int n = 1; n <= 30; ++n)
        rows.push_back(serial(rowtable_keep(std::to_string(n)), CW(CW_NUMARG2, (uint32_t)n), cmd1, enc, dec));
    return rowtable_finish(rows);
}

// Ports 1 to 30, each opening one item below it ("DDR ZD9P@3@DDR Type").
const CmdArg_t* portsWith(std::initializer_list<CmdArg_t> items)
{
    const CmdArg_t* sub = rowtable_finish(items);
    std::vector<CmdArg_t> rows;
    for (int n = 1; n <= 30; ++n)
        rows.push_back(rowtable_level(rowtable_keep(std::to_string(n)), CW(CW_NUMARG2, (uint32_t)n), sub));
    return rowtable_finish(rows);
}

const CmdArg_t* dcu(uint16_t shift)
{
    const CmdEncFunc type = readOnly<pnl_enc_dcu_serialtype>, scu = readOnly<pnl_enc_dcu_serialscu>,
                     name = readOnly<pnl_enc_dcu_serialname>, vdcp = readOnly<pnl_enc_dcu_serialddrvdcptype>,
                     mode = readOnly<pnl_enc_dcu_serialddrvdcpnamemode>,
                     zd9p = readOnly<pnl_enc_dcu_serialddrzd9ptype>;
    const CmdArg_t* assign = rowtable_finish({
        rowtable_level("Device Type Set", 0, ports((uint16_t)(0x3000 + shift), type, pnl_dec_byte_std)),
        rowtable_level("SCU Select", 0, ports((uint16_t)(0x3002 + shift), scu, pnl_dec_byte_std)),
        rowtable_level("Name Set", 0, ports((uint16_t)(0x3001 + shift), name, dec_portname)),
        rowtable_level("DDR ZD9P", 0,
                       portsWith({serial("DDR Type", 0, (uint16_t)(0x3301 + shift), zd9p, pnl_dec_byte_std)})),
        rowtable_level("DDR VDCP", 0,
                       portsWith({serial("DDR Type", 0, (uint16_t)(0x3401 + shift), vdcp, pnl_dec_byte_std),
                                  serial("Name Mode", 0, (uint16_t)(0x3403 + shift), mode, pnl_dec_byte_std)})),
    });
    return rowtable_finish({rowtable_level("Serial Port Assign", CW(CW_AID, 12), assign)});
}

const CmdArg_t* dcu_rows()
{
    return rowtable_finish({
        rowtable_level("DCU1", CW(CW_NUMARG1, 1), dcu(0)),
        rowtable_level("DCU2", CW(CW_NUMARG1, 2), dcu(0x10)),
    });
}

// The panel's assignment of a DCU port (index 0 to 59): its device and its file-list group.
const CmdArg_t* panel_port_rows()
{
    const CmdEncFunc enc = readOnly<pnl_enc_byte_std_with_numarg1>;
    const CmdArg_t* items = rowtable_finish({
        leaf("Device Assign", 0, 0x1031, enc, pnl_dec_byte_std),
        leaf("Same File List Set", 0, 0x1032, enc, pnl_dec_byte_std),
    });
    std::vector<CmdArg_t> rows;
    for (int p = 0; p < 60; ++p)
        rows.push_back(rowtable_level(rowtable_keep(std::to_string(p)), CW(CW_NUMARG1, (uint32_t)p), items));
    return rowtable_finish({rowtable_level("DCU Serial Port Assign", CW(CW_AID, 10), rowtable_finish(rows))});
}

TreeArea gDcuPortArea("Engineering Setup", dcu_rows());
TreeArea gPanelDevicePortArea("Engineering Setup@Panel@Device Interface", panel_port_rows());

}  // namespace
