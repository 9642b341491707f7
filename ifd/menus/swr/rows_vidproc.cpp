// Video-process rows: the processor of each key's fill (below "Key1" to "Key4" and "DSK1" to
// "DSK4"), of the bank's background and utility buses (below "Misc@Video Process") and of the
// 48 aux buses (below "Aux/Mon@Aux Bus"), with the aux bus list. The bus and bank bytes come
// from the path: the bank's effect address or the aux block, and num_arg2 (7: the key's fill)
// or the aux bus index.
#include "menus/swr/hd_vidproc.h"
#include "menus/swr/rows.h"
#include "menus/syspnl/auxbus.h"

namespace {

enum : int16_t {
    kScvGain = 22,   // -200 to 200
    kScvBlack = 25,  // -7.31 to 109.59
    kScvHue = 20,    // -180 to 180
};

#define VPROC_AN(name, cmd1, scv) \
    SWR_ROW(name, 0, cmd1, 0, qlx_enc_videoprocess_an, qlx_dec_short_std, scv)
const CmdArg_t kVideoProcRows[] = {
    SWR_ROW("Video Process", 0, 0x00, 0, qlx_enc_videoprocess, qlx_dec_byte_std, -1),
    VPROC_AN("Video Gain", 0x20, kScvGain),
    VPROC_AN("Y Gain", 0x21, kScvGain),
    VPROC_AN("C Gain", 0x22, kScvGain),
    VPROC_AN("Black Level", 0x23, kScvBlack),
    VPROC_AN("Hue Delay", 0x24, kScvHue),
    // Written only: the five levels show the result.
    SWR_ROW("Unity", 0, 0x20, 0, qlx_enc_videoprocess_default, nullptr, -1),
    SWR_END,
};

// The bank bytes of the bank's own buses (the key fills take 7, 9, 11 and 13).
const CmdArg_t kMiscBuses[] = {
    SWR_NODE("Bkgd-A", CW(CW_NUMARG2, 0), kVideoProcRows),
    SWR_NODE("Bkgd-B", CW(CW_NUMARG2, 1), kVideoProcRows),
    SWR_NODE("Utility1", CW(CW_NUMARG2, 2), kVideoProcRows),
    SWR_NODE("Utility2", CW(CW_NUMARG2, 3), kVideoProcRows),
    SWR_NODE("Utility3", CW(CW_NUMARG2, 4), kVideoProcRows),
    SWR_END,
};
const CmdArg_t kMisc[] = {
    SWR_NODE("Video Process", 0, kMiscBuses),
    SWR_END,
};
const CmdArg_t kKeyRows[] = {
    SWR_NODE("Video Process", CW(CW_NUMARG2, 7), kVideoProcRows),
    SWR_END,
};
const CmdArg_t kBankKeys[] = {
    SWR_KEYS(kKeyRows),
    SWR_NODE("Misc", 0, kMisc),
    SWR_END,
};
const CmdArg_t kPgmKeys[] = {
    SWR_DSKS(kKeyRows),
    SWR_KEYS(kKeyRows),
    SWR_NODE("Misc", 0, kMisc),
    SWR_END,
};
const CmdArg_t kBankRows[] = {SWR_BANKS(kPgmKeys, kBankKeys)};

// Aux buses "1" to "48" (num_arg1 0 to 47) and their list; two tables that meet at the
// "Aux Bus" node.
constexpr auto kAuxBuses = swr_indexed<48>(kSwrNumberNames, 1, 1, SWR_NODE(nullptr, 0, kVideoProcRows));
const CmdArg_t kAuxList[] = {
    SWR_ROW("List", 0, 0, 0, sys_enc_auxbus, qlx_dec_auxmon_videoproc_list, -1),
    SWR_END,
};
const CmdArg_t kAuxBusNode[] = {
    SWR_NODE("Aux Bus", CW(CW_EA, QLX_EA_AUXBUS), kAuxBuses.data()),
    SWR_END,
};
const CmdArg_t kAuxListNode[] = {
    SWR_NODE("Aux Bus", CW(CW_EA, QLX_EA_AUXBUS), kAuxList),
    SWR_END,
};
const CmdArg_t kAuxMon[] = {
    SWR_NODE("Aux/Mon", 0, kAuxBusNode),
    SWR_END,
};
const CmdArg_t kAuxMonList[] = {
    SWR_NODE("Aux/Mon", 0, kAuxListNode),
    SWR_END,
};

}  // namespace

TreeArea gSwrVidProcArea("", kBankRows);
TreeArea gSwrAuxBusArea("", kAuxMon);
TreeArea gSwrAuxListArea("", kAuxMonList);
