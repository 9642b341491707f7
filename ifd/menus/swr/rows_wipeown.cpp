// Wipe and transition rows with handlers of their own: the pattern numbers and positions of the
// bank's wipe, its pattern generators and the keys' masks, mattes and transition wipes, the
// wipe's edge, direction, centre and pattern limit, the two-item pattern mix, pairing and multi
// switches, the bank's and the keys' transition types and rates with the phase-2 type and
// direction switches, the next transition, and the non-drop keys of the transition set-up.
#include "menus/swr/hd_key.h"
#include "menus/swr/hd_wipe.h"
#include "menus/swr/rows.h"

namespace {

enum : int16_t {
    kScvPm100 = 18,  // -100 to 100
};

enum : uint16_t {
    kNextTrans = 0x10, kTransType = 0x11, kPatternLimit = 0x15, kTransRate = 0x18, kWipe = 0x1B,
    kWipeAn = 0x23, kMainMaskGen = 0x30, kSubMaskGen = 0x31, kEdgeMatteGen = 0x32,
    kTransWipe = 0x33, kWipeEdgeMatte = 0x37,
};

#define OWN(name, common, cmd1, cmd2, enc, dec, scv) SWR_ROW(name, common, cmd1, cmd2, enc, dec, scv)
#define OWN_SUB(name, common, cmd1, cmd2, enc, dec, scv, sub) \
    MENU_ROW(name, common, cmd1, cmd2, sub, enc, dec, scv)
const CmdArg_t kNothingBelow[] = {SWR_END};

// The pattern number of generator B (sub-command C).
template <uint16_t B, uint16_t C>
struct Pattern {
    static const CmdArg_t rows[];
};
template <uint16_t B, uint16_t C>
const CmdArg_t Pattern<B, C>::rows[] = {
    OWN("Pattern", 0, B, C, qlx_enc_wipepattern, qlx_dec_wipepattern, -1),
    SWR_END,
};
// H and V of a 32-bit position item: mark in cmd2 (pattern generators) or in cmd1 (the wipe's
// analog block).
template <uint16_t B, uint16_t C, bool Abs1>
struct Position {
    static const CmdArg_t rows[];
};
template <uint16_t B, uint16_t C, bool Abs1>
const CmdArg_t Position<B, C, Abs1>::rows[] = {
    OWN("H Position", CW(CW_NUMARG1, 0), B, C, Abs1 ? qlx_enc_position_an_abscmd1 : qlx_enc_position_an,
        qlx_dec_position_an_h, kScvPm100),
    OWN("V Position", CW(CW_NUMARG1, 1), B, C, Abs1 ? qlx_enc_position_an_abscmd1 : qlx_enc_position_an,
        qlx_dec_position_an_v, kScvPm100),
    SWR_END,
};

// ---- Bank wipe.
const CmdArg_t kDirectionSwitches[] = {
    OWN("Normal", CW(CW_NUMARG1, 2), kWipe, 4, qlx_enc_direction_phase2, qlx_dec_direction_phase2, -1),
    OWN("Reverse", CW(CW_NUMARG1, 4), kWipe, 4, qlx_enc_direction_phase2, qlx_dec_direction_phase2, -1),
    OWN("Normal/Reverse", CW(CW_NUMARG1, 1), kWipe, 4, qlx_enc_direction_phase2, qlx_dec_direction_phase2, -1),
    SWR_END,
};
const CmdArg_t kMatteAdjust[] = {
    OWN_SUB("Multi", 0, kWipeEdgeMatte, 34, qlx_enc_washmulti, qlx_dec_byte_std, -1, kNothingBelow),
    SWR_NODE("Mix Ptn Select", 0, (Pattern<kWipeEdgeMatte, 0>::rows)),
    SWR_NODE("Position", 0, (Position<kWipeEdgeMatte, 0x86, false>::rows)),
    SWR_END,
};
const CmdArg_t kEdgeDirection[] = {
    OWN_SUB("Pattern Limit", 0, kPatternLimit, 0, qlx_enc_patternlimit, qlx_dec_byte_std, -1, kNothingBelow),
    OWN_SUB("Edge", 0, kWipe, 25, qlx_enc_wipeedge, qlx_dec_wipeedge, -1, kNothingBelow),
    OWN_SUB("Direction", 0, kWipe, 4, qlx_enc_direction, qlx_dec_direction, -1, kDirectionSwitches),
    SWR_NODE("Matte Adjust", 0, kMatteAdjust),
    SWR_END,
};
const CmdArg_t kPatternMix[] = {
    OWN_SUB("Dust Mix", 0, kWipe, 55, qlx_enc_dustmix, qlx_dec_byte_std, -1, kNothingBelow),
    SWR_END,
};
// Main Modify (O = 0) and Sub Modify (O = 0x80).
template <uint16_t O>
struct Modify {
    static const CmdArg_t position[], multiAdjust[], rows[];
};
template <uint16_t O>
const CmdArg_t Modify<O>::position[] = {
    OWN("H Position", CW(CW_NUMARG1, 0), kWipeAn, 0x21 + O, qlx_enc_position_an_abscmd1, qlx_dec_position_an_h, kScvPm100),
    OWN("V Position", CW(CW_NUMARG1, 1), kWipeAn, 0x21 + O, qlx_enc_position_an_abscmd1, qlx_dec_position_an_v, kScvPm100),
    // Written only: the centre is a command, the position items show the result.
    OWN("Center", 0, kWipeAn, 0x21 + O, qlx_enc_wipecenter, nullptr, -1),
    SWR_END,
};
// The multi pattern's own position: the second 32-bit position item of the analog block.
template <uint16_t O>
const CmdArg_t Modify<O>::multiAdjust[] = {
    SWR_NODE("Position", 0, (Position<kWipeAn, 0x2D + O, true>::rows)),
    SWR_END,
};
template <uint16_t O>
const CmdArg_t Modify<O>::rows[] = {
    SWR_NODE("Position", 0, position),
    SWR_NODE("Multi Adjust", 0, multiAdjust),
    OWN_SUB("Pairing", 0, kWipe, 38 + O, O ? qlx_enc_submod_pairing : qlx_enc_mainmod_pairing,
            qlx_dec_pairing, -1, kNothingBelow),
    OWN_SUB("Multi", 0, kWipe, 34 + O, O ? qlx_enc_submod_multi : qlx_enc_mainmod_multi,
            qlx_dec_byte_std, -1, kNothingBelow),
    SWR_END,
};
const CmdArg_t kWipeRows[] = {
    SWR_NODE("Main Pattern", 0, (Pattern<kWipe, 0>::rows)),
    SWR_NODE("Sub Pattern", 0, (Pattern<kWipe, 0x80>::rows)),
    SWR_NODE("Pattern Mix", 0, kPatternMix),
    SWR_NODE("Edge/Direction", 0, kEdgeDirection),
    SWR_NODE("Main Modify", 0, Modify<0>::rows),
    SWR_NODE("Sub Modify", 0, Modify<0x80>::rows),
    SWR_END,
};

// ---- Transitions. The rate below each type is the transition's one rate.
const CmdArg_t kRate[] = {
    OWN("Transition Rate", 0, kTransRate, 0, qlx_enc_transitionrate, qlx_dec_transitionrate, -1),
    SWR_END,
};
#define PHASE2(name, code) \
    OWN_SUB(name, CW(CW_NUMARG2, code), kTransType, 0, qlx_enc_transition_phase2, qlx_dec_transition_phase2, -1, kRate)
const CmdArg_t kBankTypes[] = {
    PHASE2("Mix", 2), PHASE2("Nam", 8), PHASE2("Super Mix", 16), PHASE2("Preset Color Mix", 18),
    PHASE2("Wipe", 4), PHASE2("FXU Wipe", 32),
    SWR_END,
};
const CmdArg_t kBankTransition[] = {
    OWN_SUB("Transition Type", 0, kTransType, 0, qlx_enc_transition, qlx_dec_byte_std, -1, kBankTypes),
    OWN("Next Transition", 0, kNextTrans, 0, qlx_enc_nexttransition, qlx_dec_nexttransition, -1),
    OWN("Transition Rate", 0, kTransRate, 0, qlx_enc_transitionrate, qlx_dec_transitionrate, -1),
    SWR_END,
};
const CmdArg_t kMisc[] = {
    SWR_NODE("Transition", 0, kBankTransition),
    SWR_END,
};

// ---- Keys: the ON and OFF transition (selector 0 and 1 from num_arg1), the key's masks,
// mattes and transition wipe.
const CmdArg_t kKeyRateWipe[] = {
    OWN("Transition Rate", 0, kTransRate, 1, qlx_enc_transitionrate, qlx_dec_transitionrate, -1),
    OWN("Pattern", 0, kTransWipe, 0, qlx_enc_wipepattern, qlx_dec_wipepattern, -1),
    SWR_END,
};
const CmdArg_t kKeyRate[] = {
    OWN("Transition Rate", 0, kTransRate, 1, qlx_enc_transitionrate, qlx_dec_transitionrate, -1),
    SWR_END,
};
const CmdArg_t kKeyTypes[] = {
    SWR_NODE("Mix", 0, kKeyRate), SWR_NODE("Wipe", 0, kKeyRateWipe), SWR_NODE("Nam", 0, kKeyRate),
    SWR_NODE("Super Mix", 0, kKeyRate), SWR_NODE("Preset Color Mix", 0, kKeyRate),
    SWR_NODE("FXU Wipe", 0, kKeyRate),
    SWR_END,
};
const CmdArg_t kKeyWipeAdjust[] = {
    SWR_NODE("Pattern Select", 0, (Pattern<kTransWipe, 0>::rows)),
    OWN("Direction", 0, kTransWipe, 4, qlx_enc_direction, qlx_dec_direction, -1),
    OWN("Normal/Reverse", 0, kTransWipe, 4, qlx_enc_normalreverse, qlx_dec_normalreverse, -1),
    SWR_NODE("Position", 0, (Position<kTransWipe, 0x86, false>::rows)),
    SWR_END,
};
const CmdArg_t kKeyTransition[] = {
    OWN_SUB("ON Transition Type", CW(CW_NUMARG1, 0), kTransType, 1, qlx_enc_transition, qlx_dec_byte_std, -1, kKeyTypes),
    OWN_SUB("OFF Transition Type", CW(CW_NUMARG1, 1), kTransType, 1, qlx_enc_transition, qlx_dec_byte_std, -1, kKeyTypes),
    SWR_NODE("Wipe Adjust", 0, kKeyWipeAdjust),
    SWR_END,
};
// The Pattern knobs of the main mask name its pattern below the mask source's own row.
const CmdArg_t kMainMaskSource[] = {
    SWR_NODE("Pattern", 0, (Pattern<kMainMaskGen, 0>::rows)),
    SWR_END,
};
const CmdArg_t kMainMask[] = {
    SWR_NODE("Mask Source", 0, kMainMaskSource),
    SWR_NODE("Mask Ptn Select", 0, (Pattern<kMainMaskGen, 0>::rows)),
    SWR_NODE("Position", 0, (Position<kMainMaskGen, 0x86, false>::rows)),
    SWR_END,
};
const CmdArg_t kSubMask[] = {
    SWR_NODE("Mask Ptn Select", 0, (Pattern<kSubMaskGen, 0>::rows)),
    SWR_END,
};
// The Mix Color knobs of the edge matte name its pattern below the matte's own row.
const CmdArg_t kEdgeMatteMix[] = {
    SWR_NODE("Mix Color", 0, (Pattern<kEdgeMatteGen, 0>::rows)),
    SWR_END,
};
const CmdArg_t kEdgeMatte[] = {
    SWR_NODE("Edge Matte", 0, kEdgeMatteMix),
    SWR_NODE("Mix Ptn Select", 0, (Pattern<kEdgeMatteGen, 0>::rows)),
    SWR_NODE("Position", 0, (Position<kEdgeMatteGen, 0x86, false>::rows)),
    SWR_END,
};
const CmdArg_t kEdge[] = {
    SWR_NODE("Matte Adjust", 0, kEdgeMatte),
    SWR_END,
};
const CmdArg_t kKeyRows[] = {
    SWR_NODE("Transition", 0, kKeyTransition),
    SWR_NODE("Main Mask", 0, kMainMask),
    SWR_NODE("Sub Mask", 0, kSubMask),
    SWR_NODE("Edge", 0, kEdge),
    SWR_END,
};

const CmdArg_t kBankKeys[] = {
    SWR_KEYS(kKeyRows),
    SWR_NODE("Wipe", 0, kWipeRows),
    SWR_NODE("Misc", 0, kMisc),
    SWR_END,
};
const CmdArg_t kPgmKeys[] = {
    SWR_DSKS(kKeyRows),
    SWR_KEYS(kKeyRows),
    SWR_NODE("Wipe", 0, kWipeRows),
    SWR_NODE("Misc", 0, kMisc),
    SWR_END,
};
const CmdArg_t kBanks[] = {SWR_BANKS(kPgmKeys, kBankKeys)};

// ---- Non-drop keys of the preset colour mix, per main bank and key bit.
const uint32_t kSetup = CW(CW_EA, 0x20) | SWR_TO_SETUPTARGET;
#define NONDROP(name, bit) \
    OWN(name, CW(CW_NUMARG2, bit), 0x12, 7, qlx_enc_nondropkey, qlx_dec_nondropkey, -1)
const CmdArg_t kNonDropKeys[] = {
    NONDROP("KEY1", 1), NONDROP("KEY2", 2), NONDROP("KEY3", 4), NONDROP("KEY4", 8), SWR_END,
};
const CmdArg_t kNonDropBanks[] = {
    SWR_NODE("M/E-1", CW(CW_NUMARG1, 1), kNonDropKeys),
    SWR_NODE("M/E-2", CW(CW_NUMARG1, 2), kNonDropKeys),
    SWR_NODE("M/E-3", CW(CW_NUMARG1, 3), kNonDropKeys),
    SWR_NODE("P/P", CW(CW_NUMARG1, 0), kNonDropKeys),
    SWR_END,
};
const CmdArg_t kPresetColorMix[] = {
    SWR_NODE("Non Drop Key", kSetup, kNonDropBanks),
    SWR_END,
};
const CmdArg_t kSetupTransition[] = {
    SWR_NODE("Preset Color Mix", 0, kPresetColorMix),
    SWR_END,
};
const CmdArg_t kSetupRows[] = {
    SWR_NODE("Transition", 0, kSetupTransition),
    SWR_END,
};

}  // namespace

TreeArea gSwrWipeOwnArea("", kBanks);
TreeArea gSwrWipeOwnSetupArea("Engineering Setup@Switcher", kSetupRows);
