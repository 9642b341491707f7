#include "menus/syspnl/setup_reads.h"

#include <cstdlib>
#include <cstring>

#include "bridge/swr_setupitems.h"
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

// The switcher's signal number and class of source number n (1 to 128): the primaries are
// class 0, the re-entries class 1; the mirror files the name under the same number.
bool source_signal(int n, int* signal, int* cls)
{
    for (int s = 0; s < 200; ++s)
        if (sigconvert_slot(s) == n) {
            *signal = s;
            *cls = n <= 80 ? 0 : 1;
            return true;
        }
    return false;
}

// The switcher header of the request's row with the data bytes after it; null on failure.
CmdData_t* switcher_read(ClientReqData_t* req, CmdData_t** out, const uint8_t* data, int n)
{
    CmdData_t* node = cmddata_append(out);
    if (qlx_enc_pack_qlxheader(req, node) != 0)
        return nullptr;
    memcpy(node->data + node->length, data, (size_t)n);
    node->data[2] = (uint8_t)(node->data[2] + n);
    node->length = (uint16_t)(node->length + n);
    return node;
}
}  // namespace

// Read of a source name: cmd2 the source's class, then its signal number.
int sys_enc_xptassign_name(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !read_id(req->cmdid))
        return -1;
    int n = pair_of(req->value), signal = 0, cls = 0;
    if (n < 0 || !source_signal(n, &signal, &cls))
        return -1;
    const uint8_t data[2] = {(uint8_t)(signal >> 8), (uint8_t)signal};
    CmdData_t* node = switcher_read(req, out, data, 2);
    if (!node)
        return -1;
    node->data[5] = (uint8_t)cls;
    return 0;
}

// Read of one crosspoint pair: first pair and a count of 1.
int qlx_enc_setupxptassign(ClientReqData_t* req, CmdData_t** out)
{
    if (!req || !out || !req->cmdargp || !read_id(req->cmdid))
        return -1;
    int pair = pair_of(req->value);
    if (pair < 0)
        return -1;
    const uint8_t data[4] = {0, (uint8_t)pair, 0, 1};
    return switcher_read(req, out, data, 4) ? 0 : -1;
}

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
