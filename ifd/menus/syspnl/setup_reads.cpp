/*
 * Fills gPieEncoders, the table through which the plug-in editor's item set finds its encoders,
 * and then lets dcu_reads_install_forms add its part. It only stores function pointers and sends
 * nothing, so it has to run before the first read goes through the table.
 */
#include "menus/syspnl/setup_reads.h"

#include "core/pie_items.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/swrfxu/dcu_reads.h"
#include "menus/syspnl/sys_initread.h"
#include "menus/syspnl/sysformat.h"

void pie_encoders_install()
{
    // Each encoder is stored under its PIE_ENC_ constant, not by position, so a new one needs a
    // constant of its own and a line here.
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
