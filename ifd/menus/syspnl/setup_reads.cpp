#include "menus/syspnl/setup_reads.h"

#include <cstdlib>

#include "core/bytes.h"
#include "core/parser.h"
#include "core/pie_items.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/swr/header.h"
#include "menus/swrfxu/dcu_reads.h"
#include "menus/syspnl/sys_initread.h"
#include "menus/syspnl/sysformat.h"

namespace {
bool read_id(int id)
{
    return id == CMD_ADD || id == CMD_REMOVE || id == CMD_GET || id == CMD_READ ||
           id == CMD_INITREAD;
}

// The pair of the value text, or -1 when it is not a number from 1 to 128.
int pair_of(const char* text)
{
    char* end = nullptr;
    long v = strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 1 || v > 128)
        return -1;
    return (int)v;
}

// A switcher read of the pair behind the header the packer wrote.
int pair_read(ClientReqData_t* req, CmdData_t** out, bool cmd2)
{
    if (!req || !out || !req->cmdargp || !read_id(req->cmdid))
        return -1;
    int pair = pair_of(req->value);
    if (pair < 0)
        return -1;
    CmdData_t* node = cmddata_append(out);
    int r = cmd2 ? qlx_enc_pack_qlxheader(req, node) : qlx_enc_pack_qlxheader_nocmd2(req, node);
    if (r != 0)
        return -1;
    node->data[node->length] = (uint8_t)pair;
    node->data[2] = (uint8_t)(node->data[2] + 1);
    node->length = (uint16_t)(node->length + 1);
    return 0;
}
}  // namespace

int sys_enc_xptassign_name(ClientReqData_t* req, CmdData_t** out) { return pair_read(req, out, false); }

int qlx_enc_setupxptassign(ClientReqData_t* req, CmdData_t** out) { return pair_read(req, out, true); }

void pie_encoders_install()
{
    CmdEncFunc* e = gPieEncoders;
    e[PIE_ENC_IPADDR] = pnl_enc_ipaddr;
    e[PIE_ENC_SETUP_VIDEOFORMAT] = pnl_enc_setup_videoformat;
    e[PIE_ENC_DCU_OUTPUTCONF] = pnl_enc_dcu_outputconf;
    e[PIE_ENC_DCU_GPIOUTASSIGN] = pnl_enc_dcu_gpioutassign;
    e[PIE_ENC_DCU_SERIALSCU] = pnl_enc_dcu_serialscu;
    e[PIE_ENC_DCU_SERIALTYPE] = pnl_enc_dcu_serialtype;
    e[PIE_ENC_DCU_SERIALNAME] = pnl_enc_dcu_serialname;
    e[PIE_ENC_DCU_SERIALVTRTCSRC] = pnl_enc_dcu_serialvtrtcsrc;
    e[PIE_ENC_DCU_SERIALDDRZD9PTCSRC] = pnl_enc_dcu_serialddrzd9ptcsrc;
    e[PIE_ENC_DCU_SERIALSTATUS] = pnl_enc_dcu_serialstatus;
    e[PIE_ENC_BYTE_STD_WITH_NUMARG1] = pnl_enc_byte_std_with_numarg1;
    e[PIE_ENC_BYTE_STD] = pnl_enc_byte_std;
    e[PIE_ENC_XPTASSIGN_NAME] = sys_enc_xptassign_name;
    e[PIE_ENC_SETUPXPTASSIGN] = qlx_enc_setupxptassign;
    e[PIE_ENC_PANELASSIGN] = sys_enc_panelassign;
    e[PIE_ENC_SWITCHERASSIGN] = sys_enc_switcherassign;
    e[PIE_ENC_DCU_SERIALDDRVDCPTYPE] = pnl_enc_dcu_serialddrvdcptype;
    e[PIE_ENC_DCU_SERIALDDRVDCPTCSENSE] = pnl_enc_dcu_serialddrvdcptcsense;
    e[PIE_ENC_DCU_SERIALDDRVDCPNAMEMODE] = pnl_enc_dcu_serialddrvdcpnamemode;
    dcu_reads_install_forms();
}
