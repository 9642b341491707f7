// Processed-key rows below "Processed Key" of every key: the effects channels a key selects
// ("FXU Select" and "Override", "FXU1" to "FXU8"), the monitor channel, the external processed
// key, the allocation status of all eight channels and the frame-memory feed.
#include "menus/swr/hd_pkey.h"
#include "menus/swr/rows.h"

namespace {

#define OWN(name, common, cmd1, cmd2, enc, dec, scv) SWR_ROW(name, common, cmd1, cmd2, enc, dec, scv)

// Written only: the selection shows through "FXU Status".
#define FXU(n) OWN("FXU" #n, CW(CW_NUMARG1, n - 1), 0x22, 0, qlx_enc_fxul_fxuselect, nullptr, -1)
const CmdArg_t kChannels[] = {FXU(1), FXU(2), FXU(3), FXU(4), FXU(5), FXU(6), FXU(7), FXU(8), SWR_END};

const CmdArg_t kProcessedKey[] = {
    SWR_NODE("FXU Select", CW(CW_NUMARG2, 0), kChannels),
    SWR_NODE("Override", CW(CW_NUMARG2, 1), kChannels),
    OWN("Monitor", 0, 0x23, 0, qlx_enc_fxul_monitor, qlx_dec_fxul_monitor, -1),
    OWN("Ext Proc Key", 0, 0x28, 0, qlx_enc_fxul_extprockey, qlx_dec_fxul_extprockey, -1),
    OWN("FXU Status", 0, 0x20, 0, qlx_enc_fxul_allocinfo, qlx_dec_fxul_allocinfo, -1),
    OWN("FM Feed", 0, 0x29, 0, qlx_enc_fxul_prockeyFmFeed, qlx_dec_fxul_prockeyFmFeed, -1),
    SWR_END,
};
const CmdArg_t kKeyRows[] = {
    SWR_NODE("Processed Key", 0, kProcessedKey),
    SWR_END,
};
const CmdArg_t kBankKeys[] = {SWR_KEYS(kKeyRows), SWR_END};
const CmdArg_t kPgmKeys[] = {SWR_DSKS(kKeyRows), SWR_KEYS(kKeyRows), SWR_END};
const CmdArg_t kBanks[] = {SWR_BANKS(kPgmKeys, kBankKeys)};

}  // namespace

TreeArea gSwrProcKeyArea("", kBanks);
