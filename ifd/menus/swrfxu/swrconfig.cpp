// Handlers and rows of the switcher's configuration items with address bytes of their own:
// M/E Config, M/E Output Assign, the PGM and K-PVW Config background buses, key set-ups and
// key preview modes (the DSK background signals beside them are standard rows).
#include "menus/swrfxu/swrconfig.h"

#include <initializer_list>

#include "menus/swr/hd_util.h"
#include "menus/swr/header.h"
#include "menus/swr/rows.h"
#include "menus/swr/std.h"

using namespace swrhd;

namespace {

const int kModule = 7;

// One message of the set-up encoder pattern with the given address bytes.
int setup_message(ClientReqData_t* req, CmdData_t** out, const char* who, std::initializer_list<uint8_t> addr)
{
    Trace t(kModule, who);
    // Every item here is a set-up item of the switcher, whichever level of the shared
    // "PGM Config" and "K-PVW Config" levels holds the effect address.
    if (req) {
        req->pid = 3;
        req->ea = 0x20;
    }
    CmdData_t* node = own_node(req, out, byte_ids, who);
    if (!node) return -1;
    for (uint8_t b : addr) append(node, b);
    int rc = 0;
    if (put_or_set(req->cmdid))
        rc = put_byte(node, req->value);
    else if (req->cmdid == QLX_CMD_ASSIGN)
        node->data[4] |= QLX_WRITEBIT;
    qlx_update_cmddata_host(req, *out);
    return rc;
}

uint8_t lo(uint16_t v) { return (uint8_t)(v & 0xFF); }
uint8_t hi(uint16_t v) { return (uint8_t)(v >> 8); }

int empty_then_std(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    copy_text(value, "", size);
    return qlx_dec_byte_std(blk, node, value, size);
}

}  // namespace

int qlx_enc_setup_meconfig(ClientReqData_t* req, CmdData_t** out)
{
    return setup_message(req, out, "qlx_enc_setup_meconfig", {lo(req ? req->num_arg1 : 0)});
}

int qlx_enc_setup_meoutputassign(ClientReqData_t* req, CmdData_t** out)
{
    return setup_message(req, out, "qlx_enc_setup_meoutputassign",
                         {lo(req ? req->num_arg1 : 0), lo(req ? req->num_arg2 : 0)});
}

int qlx_enc_setup_bkgdbusassign(ClientReqData_t* req, CmdData_t** out)
{
    return setup_message(req, out, "qlx_enc_setup_bkgdbusassign",
                         {hi(req ? req->num_arg1 : 0), lo(req ? req->num_arg1 : 0)});
}

int qlx_enc_setup_keypvwmode(ClientReqData_t* req, CmdData_t** out)
{
    return setup_message(req, out, "qlx_enc_setup_keypvwmode",
                         {hi(req ? req->num_arg1 : 0), lo(req ? req->num_arg1 : 0)});
}

int qlx_enc_setup_pgm_keysetup(ClientReqData_t* req, CmdData_t** out)
{
    return setup_message(req, out, "qlx_enc_setup_pgm_keysetup",
                         {hi(req ? req->num_arg1 : 0), lo(req ? req->num_arg1 : 0), lo(req ? req->num_arg2 : 0)});
}

int qlx_dec_setup_bkgdbusassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return empty_then_std(blk, node, value, size);
}
int qlx_dec_setup_keypvwmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return empty_then_std(blk, node, value, size);
}
int qlx_dec_setup_pgm_keysetup(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return empty_then_std(blk, node, value, size);
}
int qlx_dec_setup_dskbussigassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size)
{
    return empty_then_std(blk, node, value, size);
}

namespace {

const uint32_t kSetup = CW(CW_EA, 0x20) | SWR_TO_SETUPTARGET;
enum : uint16_t { kOpeSetup = 0x12, kMeConfig = 0x0A, kMeOutAssign = 0x0B, kBkgdBus = 0x0C, kKeySetup = 0x0D,
                  kKeyPvwMode = 0x0E };
// Read from switchers 1 and 2 at the initial read.
const uint16_t kBothSwitchers = 0x6;

#define CONFIG_ROW(name, common, cmd2, enc, dec) \
    {name, (common) | SWR_TO_SETUPTARGET, kOpeSetup, cmd2, nullptr, enc, dec, -1, kBothSwitchers, 0, 0}

// ---- M/E Config: bank 1 to 3, the P/P bank 0 under both its names.
#define MECONFIG(name, bank) \
    CONFIG_ROW(name, CW(CW_NUMARG1, bank), kMeConfig, qlx_enc_setup_meconfig, qlx_dec_byte_std)
const CmdArg_t kMeConfigRows[] = {
    MECONFIG("M/E-1", 1), MECONFIG("M/E-2", 2), MECONFIG("M/E-3", 3), MECONFIG("PGM/PST", 0), MECONFIG("P/P", 0),
    SWR_END,
};

// ---- M/E Output Assign: Out1 to Out6 of a bank, output 0 to 5.
#define OUTASSIGN(name, out) \
    CONFIG_ROW(name, CW(CW_NUMARG2, out), kMeOutAssign, qlx_enc_setup_meoutputassign, qlx_dec_byte_std)
const CmdArg_t kOutRows[] = {
    OUTASSIGN("Out1", 0), OUTASSIGN("Out2", 1), OUTASSIGN("Out3", 2),
    OUTASSIGN("Out4", 3), OUTASSIGN("Out5", 4), OUTASSIGN("Out6", 5),
    SWR_END,
};
const CmdArg_t kMeOutAssignRows[] = {
    SWR_NODE("M/E-1", CW(CW_NUMARG1, 1), kOutRows),
    SWR_NODE("M/E-2", CW(CW_NUMARG1, 2), kOutRows),
    SWR_NODE("M/E-3", CW(CW_NUMARG1, 3), kOutRows),
    SWR_NODE("PGM/PST", CW(CW_NUMARG1, 0), kOutRows),
    SWR_NODE("P/P", CW(CW_NUMARG1, 0), kOutRows),
    SWR_END,
};

// ---- Bus names: high byte the bank, low byte the bus. The P/P and DSK names of one bus address
// one item. The background table spells the P/P bank's third key preview "P/P K-PVW3", the key
// and mode tables "P/P-3 K-PVW3".
#define BUS(name, value, cmd2, enc, dec) CONFIG_ROW(name, CW(CW_NUMARG1, value), cmd2, enc, dec)
#define ME_BUSES(me, n, cmd2, enc, dec)                                                        \
    BUS(me " PGM1", (n) << 8 | 0, cmd2, enc, dec), BUS(me " PGM2", (n) << 8 | 1, cmd2, enc, dec),     \
        BUS(me " PGM3", (n) << 8 | 2, cmd2, enc, dec), BUS(me " PGM4", (n) << 8 | 3, cmd2, enc, dec), \
        BUS(me " PGM5", (n) << 8 | 13, cmd2, enc, dec), BUS(me " PGM6", (n) << 8 | 14, cmd2, enc, dec)
#define ME_KPVWS(me, n, cmd2, enc, dec)                                                             \
    BUS(me " K-PVW1", (n) << 8 | 6, cmd2, enc, dec), BUS(me " K-PVW2", (n) << 8 | 7, cmd2, enc, dec), \
        BUS(me " K-PVW3", (n) << 8 | 8, cmd2, enc, dec)
#define PP_BUSES(kpvw3, cmd2, enc, dec)                                                                   \
    BUS("P/P PGM1", 0, cmd2, enc, dec), BUS("P/P PGM2", 1, cmd2, enc, dec), BUS("P/P PGM3", 2, cmd2, enc, dec), \
        BUS("P/P PGM4", 3, cmd2, enc, dec), BUS("P/P-3 PGM5", 13, cmd2, enc, dec),                         \
        BUS("P/P-3 PGM6", 14, cmd2, enc, dec), BUS("DSK PGM1", 0, cmd2, enc, dec),                         \
        BUS("DSK PGM2", 1, cmd2, enc, dec), BUS("DSK PGM3", 2, cmd2, enc, dec),                            \
        BUS("DSK PGM4", 3, cmd2, enc, dec), BUS("DSK PGM5", 13, cmd2, enc, dec),                           \
        BUS("DSK PGM6", 14, cmd2, enc, dec), PP_KPVWS(kpvw3, cmd2, enc, dec)
#define PP_KPVWS(kpvw3, cmd2, enc, dec)                                                      \
    BUS("DSK K-PVW1", 6, cmd2, enc, dec), BUS("DSK K-PVW2", 7, cmd2, enc, dec),              \
        BUS("DSK K-PVW3", 8, cmd2, enc, dec), BUS("P/P K-PVW1", 6, cmd2, enc, dec),          \
        BUS("P/P K-PVW2", 7, cmd2, enc, dec), BUS(kpvw3, 8, cmd2, enc, dec)
#define ALL_BUSES(kpvw3, cmd2, enc, dec)                                                     \
    ME_BUSES("M/E-1", 1, cmd2, enc, dec), ME_KPVWS("M/E-1", 1, cmd2, enc, dec),              \
        ME_BUSES("M/E-2", 2, cmd2, enc, dec), ME_KPVWS("M/E-2", 2, cmd2, enc, dec),          \
        ME_BUSES("M/E-3", 3, cmd2, enc, dec), ME_KPVWS("M/E-3", 3, cmd2, enc, dec),          \
        PP_BUSES(kpvw3, cmd2, enc, dec)

const CmdArg_t kBkgdBusRows[] = {
    ALL_BUSES("P/P K-PVW3", kBkgdBus, qlx_enc_setup_bkgdbusassign, qlx_dec_setup_bkgdbusassign),
    SWR_END,
};
const CmdArg_t kKeyBusRows[] = {
    ALL_BUSES("P/P-3 K-PVW3", kKeySetup, qlx_enc_setup_pgm_keysetup, qlx_dec_setup_pgm_keysetup),
    SWR_END,
};
const CmdArg_t kModeBusRows[] = {
    ME_KPVWS("M/E-1", 1, kKeyPvwMode, qlx_enc_setup_keypvwmode, qlx_dec_setup_keypvwmode),
    ME_KPVWS("M/E-2", 2, kKeyPvwMode, qlx_enc_setup_keypvwmode, qlx_dec_setup_keypvwmode),
    ME_KPVWS("M/E-3", 3, kKeyPvwMode, qlx_enc_setup_keypvwmode, qlx_dec_setup_keypvwmode),
    PP_KPVWS("P/P-3 K-PVW3", kKeyPvwMode, qlx_enc_setup_keypvwmode, qlx_dec_setup_keypvwmode),
    SWR_END,
};

// Below "PGM Config" and "K-PVW Config" alike (the standard rows add the DSK background
// signals below "Bkgd@Bkgd1" to "Bkgd@Bkgd4").
const CmdArg_t kOutputConfigRows[] = {
    SWR_NODE("Bkgd", kSetup, kBkgdBusRows),
    SWR_NODE("Key1", CW(CW_NUMARG2, 1) | SWR_TO_SETUPTARGET, kKeyBusRows),
    SWR_NODE("Key2", CW(CW_NUMARG2, 2) | SWR_TO_SETUPTARGET, kKeyBusRows),
    SWR_NODE("Key3", CW(CW_NUMARG2, 3) | SWR_TO_SETUPTARGET, kKeyBusRows),
    SWR_NODE("Key4", CW(CW_NUMARG2, 4) | SWR_TO_SETUPTARGET, kKeyBusRows),
    SWR_END,
};
const CmdArg_t kKpvwConfigRows[] = {
    SWR_NODE("Mode", kSetup, kModeBusRows),
    SWR_END,
};

const CmdArg_t kConfigRows[] = {
    SWR_NODE("M/E Config", kSetup, kMeConfigRows),
    SWR_NODE("M/E Output Assign", kSetup, kMeOutAssignRows),
    SWR_NODE("PGM Config", 0, kOutputConfigRows),
    SWR_NODE("K-PVW Config", 0, kOutputConfigRows),
    SWR_NODE("K-PVW Config", 0, kKpvwConfigRows),
    SWR_END,
};
const CmdArg_t kSwitcherRows[] = {
    SWR_NODE("Config", 0, kConfigRows),
    SWR_END,
};

}  // namespace

TreeArea gSwrConfigArea("Engineering Setup@Switcher", kSwitcherRows);
