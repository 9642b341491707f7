// The Global Effect rows, the effects-unit set-up rows below "Engineering Setup@FXU" and the
// effects-unit port enables: most name their unit and channel through the common word, which
// the routing reads. Rows whose handlers other menu areas own join later.
#include "core/tree.h"
#include "menus/fxupnl/fxu_geffect.h"
#include "menus/fxupnl/fxu_rows.h"
#include "menus/fxupnl/fxu_setup.h"
#include "menus/fxupnl/fxu_std.h"

namespace fxurows_setup {

extern const CmdArg_t kGlobalEffect[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_CombinerPriority[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_CombinerPriority_Mix[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_CombinerPriority_Depth[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Combine[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_CombineGpSelect[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Brick[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_Brick[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideH[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideH_Crop[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideH_Compress[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideHFront[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideHBack[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideV[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideV_Crop[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideV_Compress[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideVFront[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideVBack[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource_FlatColor[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_N3DMode[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_N3DMode_Parallax[];
extern const CmdArg_t kEngineeringSetup_Fxu_Input[];
extern const CmdArg_t kEngineeringSetup_Fxu_Input_SystemPhase[];
extern const CmdArg_t kEngineeringSetup_Fxu_Input_TbcCenter_VideoKey[];
extern const CmdArg_t kEngineeringSetup_Fxu_Input_TbcCenter_ExternalVideo[];
extern const CmdArg_t kEngineeringSetup_Fxu_Output[];
extern const CmdArg_t kEngineeringSetup_Fxu_Output_Fxu1VideoClip[];
extern const CmdArg_t kEngineeringSetup_Fxu_DeviceInterface[];
extern const CmdArg_t kEngineeringSetup_Fxu_DeviceInterface_Fxu1GpiInput[];
extern const CmdArg_t kMisc_Enable_PortEnable[];
extern const CmdArg_t kMisc_Enable_PortEnable_Fxu[];
extern const CmdArg_t kMisc_Enable_PortEnable_Fxu_Fxu1[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource[];
extern const CmdArg_t kEngineeringSetup[];
extern const CmdArg_t kEngineeringSetup_Fxu[];
extern const CmdArg_t kEngineeringSetup_Fxu_Input_TbcCenter[];
extern const CmdArg_t kMisc[];
extern const CmdArg_t kMisc_Enable[];
extern const CmdArg_t kFXU1GPIInput_TriggerType[];
extern const CmdArg_t kFXU1GPIInput_ActionType[];
extern const CmdArg_t kFXU1GPIOutput_TriggerType[];
extern const CmdArg_t kFXU1GPIOutput_ActionType[];
extern const CmdArg_t kFXU1GPIOutput[];
extern const CmdArg_t kEngineeringSetup_Fxu_Output_MonitorOutput[];
extern const CmdArg_t kEngineeringSetup_Fxu_Model[];

// Global Effect
const CmdArg_t kGlobalEffect[] = {
    LEVEL("0", 0, kGlobalEffect),
    LEVEL("1", CW(CW_FXUSENDCM, 1), kGlobalEffect),
    LEVEL("2", CW(CW_FXUSENDCM, 2), kGlobalEffect),
    LEVEL("3", CW(CW_FXUSENDCM, 3), kGlobalEffect),
    LEVEL("4", CW(CW_FXUSENDCM, 4), kGlobalEffect),
    LEVEL("5", CW(CW_FXUSENDCM, 5), kGlobalEffect),
    LEVEL("6", CW(CW_FXUSENDCM, 6), kGlobalEffect),
    LEVEL("7", CW(CW_FXUSENDCM, 7), kGlobalEffect),
    LEVEL("8", CW(CW_FXUSENDCM, 8), kGlobalEffect),
    LEVEL("9", CW(CW_FXUSENDCM, 9), kGlobalEffect),
    LEVEL("10", CW(CW_FXUSENDCM, 10), kGlobalEffect),
    LEVEL("11", CW(CW_FXUSENDCM, 11), kGlobalEffect),
    LEVEL("12", CW(CW_FXUSENDCM, 12), kGlobalEffect),
    LEVEL("13", CW(CW_FXUSENDCM, 13), kGlobalEffect),
    LEVEL("14", CW(CW_FXUSENDCM, 14), kGlobalEffect),
    LEVEL("15", CW(CW_FXUSENDCM, 15), kGlobalEffect),
    LEVEL("Ch5-Ch8", CW(CW_EA, 1), kGlobalEffect_Ch1Ch4),
    LEVEL("Ch1-Ch2", CW(CW_EA, 2), kGlobalEffect_Ch1Ch4),
    LEVEL("Ch3-Ch4", CW(CW_EA, 3), kGlobalEffect_Ch1Ch4),
    LEVEL("Ch5-Ch6", CW(CW_EA, 4), kGlobalEffect_Ch1Ch4),
    LEVEL("Ch7-Ch8", CW(CW_EA, 5), kGlobalEffect_Ch1Ch4),
    LEVEL("Ch1-Ch4", 0, kGlobalEffect_Ch1Ch4),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@Combiner Priority. A combiner's Mix and Depth rows share the tables of
// the group's Mix and Depth and, like every shared-table row here, its handlers too, so that a
// put on the row itself reaches the unit.
#define PRIORITY(name, place) \
    ROW(name, CW(CW_NUMARG1, place) | 0x4Au << 24, 0x34, 0x50, nullptr, fxu_enc_combiner_priority, fxu_dec_combiner_priority, -1)
#define MODE(name, ch, kind, sub) \
    ROW(name, CW(CW_NUMARG1, ch) | 0x42u << 24, 0x34, 0x51, sub, fxu_enc_combiner_##kind, fxu_dec_combiner_##kind, -1)
const CmdArg_t kGlobalEffect_Ch1Ch4_CombinerPriority[] = {
    PRIORITY("Priority1", 1),
    PRIORITY("Priority2", 2),
    PRIORITY("Priority3", 3),
    PRIORITY("Priority4", 4),
    MODE("Auto", 15, auto, nullptr),
    MODE("Mix", 15, mix, kGlobalEffect_Ch1Ch4_CombinerPriority_Mix),
    MODE("Depth", 15, depth, kGlobalEffect_Ch1Ch4_CombinerPriority_Depth),
    PRIORITY("Combiner1 Priority1", 1),
    PRIORITY("Combiner1 Priority2", 2),
    MODE("Combiner1 Auto", 3, auto, nullptr),
    MODE("Combiner1 Mix", 3, mix, kGlobalEffect_Ch1Ch4_CombinerPriority_Mix),
    MODE("Combiner1 Depth", 3, depth, kGlobalEffect_Ch1Ch4_CombinerPriority_Depth),
    PRIORITY("Combiner2 Priority1", 3),
    PRIORITY("Combiner2 Priority2", 4),
    MODE("Combiner2 Auto", 12, auto, nullptr),
    MODE("Combiner2 Mix", 12, mix, kGlobalEffect_Ch1Ch4_CombinerPriority_Mix),
    MODE("Combiner2 Depth", 12, depth, kGlobalEffect_Ch1Ch4_CombinerPriority_Depth),
    CMDARG_END,
};
#undef PRIORITY
#undef MODE

// Global Effect@Ch1-Ch4@Combiner Priority@Mix
const CmdArg_t kGlobalEffect_Ch1Ch4_CombinerPriority_Mix[] = {
    ROW("Mix", 0x46u << 24, 0x50, 0x60, nullptr, fxu_enc_combiner_mixratio, fxu_dec_short_std_geffect, -1),
    ROW("Mix1", CW(CW_NUMARG1, 1) | 0x46u << 24, 0x50, 0x60, nullptr, fxu_enc_combiner_mixratio, fxu_dec_short_std_geffect, -1),
    ROW("Mix2", CW(CW_NUMARG1, 2) | 0x46u << 24, 0x50, 0x60, nullptr, fxu_enc_combiner_mixratio, fxu_dec_short_std_geffect, -1),
    ROW("Mix3", CW(CW_NUMARG1, 3) | 0x46u << 24, 0x50, 0x60, nullptr, fxu_enc_combiner_mixratio, fxu_dec_short_std_geffect, -1),
    ROW("Ch1 Ratio", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x50, 0x60, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("Ch2 Ratio", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x50, 0x60, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("Ch3 Ratio", CW(CW_NUMARG1, 4) | 0x42u << 24, 0x50, 0x60, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("Ch4 Ratio", CW(CW_NUMARG1, 8) | 0x42u << 24, 0x50, 0x60, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("Ch5 Ratio", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x50, 0x60, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("Ch6 Ratio", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x50, 0x60, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("Ch7 Ratio", CW(CW_NUMARG1, 4) | 0x42u << 24, 0x50, 0x60, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("Ch8 Ratio", CW(CW_NUMARG1, 8) | 0x42u << 24, 0x50, 0x60, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@Combiner Priority@Depth
const CmdArg_t kGlobalEffect_Ch1Ch4_CombinerPriority_Depth[] = {
    ROW("Soft", 0x46u << 24, 0x50, 0x61, nullptr, fxu_enc_combiner_depthsoft, fxu_dec_short_std_geffect, -1),
    ROW("Soft1", CW(CW_NUMARG1, 1) | 0x46u << 24, 0x50, 0x61, nullptr, fxu_enc_combiner_depthsoft, fxu_dec_short_std_geffect, -1),
    ROW("Soft2", CW(CW_NUMARG1, 2) | 0x46u << 24, 0x50, 0x61, nullptr, fxu_enc_combiner_depthsoft, fxu_dec_short_std_geffect, -1),
    ROW("Soft3", CW(CW_NUMARG1, 3) | 0x46u << 24, 0x50, 0x61, nullptr, fxu_enc_combiner_depthsoft, fxu_dec_short_std_geffect, -1),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@Combine (channel n is combined with channel n-1)
#define COMBINE(name, n) \
    ROW(name, CW(CW_NUMARG1, n) | 0x42u << 24, 0x32, 0x50, nullptr, fxu_enc_combine_status, fxu_dec_combine_status, -1)
const CmdArg_t kGlobalEffect_Ch1Ch4_Combine[] = {
    COMBINE("Ch1", 0), COMBINE("Ch2", 1), COMBINE("Ch3", 2), COMBINE("Ch4", 3),
    COMBINE("Ch5", 4), COMBINE("Ch6", 5), COMBINE("Ch7", 6), COMBINE("Ch8", 7),
    COMBINE("CH1", 0), COMBINE("CH2", 1), COMBINE("CH3", 2), COMBINE("CH4", 3),
    COMBINE("CH5", 4), COMBINE("CH6", 5), COMBINE("CH7", 6), COMBINE("CH8", 7),
    CMDARG_END,
};
#undef COMBINE

// Global Effect@Ch1-Ch4@Combine Gp Select
const CmdArg_t kGlobalEffect_Ch1Ch4_CombineGpSelect[] = {
    ROW("Set", 0x41u << 24, 0x70, 0x10, nullptr, fxu_enc_combine_gpselect, fxu_dec_combine_gpselect, -1),
    ROW("Reset", 0x41u << 24, 0x70, 0x11, nullptr, fxu_enc_combine_gpselect, fxu_dec_combine_gpselect, -1),
    ROW("Available", 0x41u << 24, 0x70, 0x12, nullptr, fxu_enc_combine_gpselect, fxu_dec_combine_gpselect, -1),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@Brick
#define BB(name, cmd1, cmd2, sub) ROW(name, 0, cmd1, cmd2, sub, fxu_enc_byte_brick, fxu_dec_byte_std_geffect, -1)
#define SB(name, cmd2) ROW(name, 0, 0x50, cmd2, nullptr, fxu_enc_short_brick, fxu_dec_short_std_geffect, -1)
#define SBH(name, cmd2) ROW(name, 0, 0x50, cmd2, nullptr, fxu_enc_short_brick_h, fxu_dec_short_std_geffect, -1)
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick[] = {
    ROW("Brick", 0x42u << 24, 0x32, 0xB0, kGlobalEffect_Ch1Ch4_Brick_Brick, fxu_enc_byte_brick, fxu_dec_byte_std_geffect, -1),
    ROW("Side H", 0x42u << 24, 0x34, 0xB0, kGlobalEffect_Ch1Ch4_Brick_SideH, fxu_enc_byte_brick, fxu_dec_byte_std_geffect, -1),
    LEVEL("Side H Front", 0x42u << 24, kGlobalEffect_Ch1Ch4_Brick_SideHFront),
    LEVEL("Side H Back", 0x42u << 24, kGlobalEffect_Ch1Ch4_Brick_SideHBack),
    ROW("Side V", 0x42u << 24, 0x34, 0xB1, kGlobalEffect_Ch1Ch4_Brick_SideV, fxu_enc_byte_brick, fxu_dec_byte_std_geffect, -1),
    LEVEL("Side V Front", 0x42u << 24, kGlobalEffect_Ch1Ch4_Brick_SideVFront),
    LEVEL("Side V Back", 0x42u << 24, kGlobalEffect_Ch1Ch4_Brick_SideVBack),
    CMDARG_END,
};
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_Brick[] = {
    SB("Height", 0xB0), SB("Front Over Lap", 0xB1), SB("Side H Over Lap", 0xB2), SB("Side V Over Lap", 0xB3),
    CMDARG_END,
};
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideH[] = {
    LEVEL("Crop", 0, kGlobalEffect_Ch1Ch4_Brick_SideH_Crop),
    LEVEL("Compress", 0, kGlobalEffect_Ch1Ch4_Brick_SideH_Compress),
    CMDARG_END,
};
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideH_Crop[] = {
    SBH("H", 0xB4), SBH("V", 0xB6), BB("Rotation", 0x34, 0xB2, nullptr),
    CMDARG_END,
};
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideH_Compress[] = {
    SB("Top", 0xB6), SB("Left", 0xB4), SB("Right", 0xB5), SB("Bottom", 0xB7), BB("Rotation", 0x34, 0xB2, nullptr),
    CMDARG_END,
};
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideHFront[] = {
    BB("Invert H", 0x32, 0xB1, nullptr), BB("Invert V", 0x32, 0xB2, nullptr),
    CMDARG_END,
};
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideHBack[] = {
    BB("Invert H", 0x32, 0xB3, nullptr), BB("Invert V", 0x32, 0xB4, nullptr),
    CMDARG_END,
};
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideV[] = {
    LEVEL("Crop", 0, kGlobalEffect_Ch1Ch4_Brick_SideV_Crop),
    LEVEL("Compress", 0, kGlobalEffect_Ch1Ch4_Brick_SideV_Compress),
    CMDARG_END,
};
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideV_Crop[] = {
    SBH("H", 0xB8), SBH("V", 0xBA), BB("Rotation", 0x34, 0xB3, nullptr),
    CMDARG_END,
};
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideV_Compress[] = {
    SB("Top", 0xBA), SB("Left", 0xB8), SB("Right", 0xB9), SB("Bottom", 0xBB), BB("Rotation", 0x34, 0xB3, nullptr),
    CMDARG_END,
};
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideVFront[] = {
    BB("Invert H", 0x32, 0xB5, nullptr), BB("Invert V", 0x32, 0xB6, nullptr),
    CMDARG_END,
};
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideVBack[] = {
    BB("Invert H", 0x32, 0xB7, nullptr), BB("Invert V", 0x32, 0xB8, nullptr),
    CMDARG_END,
};
#undef BB
#undef SB
#undef SBH

// Global Effect@Ch1-Ch4@Shadow
const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow[] = {
    ROW("Ch1 Shadow", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x32, 0x18, kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch1 Shadow Source", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x34, 0x20, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch1+Ch2 Shadow", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x34, 0x21, nullptr, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch2+Ch3 Shadow", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x34, 0x21, nullptr, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch2 Shadow", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x32, 0x18, kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch2 Shadow Source", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x34, 0x20, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch3 Shadow", CW(CW_NUMARG1, 4) | 0x42u << 24, 0x32, 0x18, kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch3 Shadow Source", CW(CW_NUMARG1, 4) | 0x42u << 24, 0x34, 0x20, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch5 Shadow", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x32, 0x18, kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch5 Shadow Source", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x34, 0x20, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch5+Ch6 Shadow", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x34, 0x21, nullptr, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch6+Ch7 Shadow", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x34, 0x21, nullptr, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch6 Shadow", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x32, 0x18, kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch6 Shadow Source", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x34, 0x20, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch7 Shadow", CW(CW_NUMARG1, 4) | 0x42u << 24, 0x32, 0x18, kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    ROW("Ch7 Shadow Source", CW(CW_NUMARG1, 4) | 0x42u << 24, 0x34, 0x20, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource, fxu_enc_byte_std_geffect, fxu_dec_byte_std_geffect, -1),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow
const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow[] = {
    ROW("Position H", 0x42u << 24, 0x50, 0x20, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("Position V", 0x42u << 24, 0x50, 0x21, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("Density", 0x42u << 24, 0x50, 0x22, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow Source@Flat Color
const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource_FlatColor[] = {
    ROW("Luminance", 0x42u << 24, 0x58, 0x08, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("Saturation", 0x42u << 24, 0x58, 0x09, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("Hue", 0x42u << 24, 0x58, 0x0A, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("Hue Speed", 0x42u << 24, 0x58, 0x0B, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@3D Mode
const CmdArg_t kGlobalEffect_Ch1Ch4_N3DMode[] = {
    LEVEL("Disparity", 0, kGlobalEffect_Ch1Ch4_N3DMode_Parallax),
    LEVEL("Parallax", 0, kGlobalEffect_Ch1Ch4_N3DMode_Parallax),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@3D Mode@Parallax
const CmdArg_t kGlobalEffect_Ch1Ch4_N3DMode_Parallax[] = {
    ROW("1ch Parallax", CW(CW_NUMARG1, 1) | 0x46u << 24, 0x50, 0x220, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("2ch Parallax", CW(CW_NUMARG1, 2) | 0x46u << 24, 0x50, 0x220, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("5ch Parallax", CW(CW_NUMARG1, 1) | 0x46u << 24, 0x50, 0x220, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("6ch Parallax", CW(CW_NUMARG1, 2) | 0x46u << 24, 0x50, 0x220, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("1ch Disparity", CW(CW_NUMARG1, 1) | 0x46u << 24, 0x50, 0x221, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("2ch Disparity", CW(CW_NUMARG1, 2) | 0x46u << 24, 0x50, 0x221, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("5ch Disparity", CW(CW_NUMARG1, 1) | 0x46u << 24, 0x50, 0x221, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    ROW("6ch Disparity", CW(CW_NUMARG1, 2) | 0x46u << 24, 0x50, 0x221, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, -1),
    CMDARG_END,
};

// Engineering Setup@FXU@Input
const CmdArg_t kEngineeringSetup_Fxu_Input[] = {
    ROW("FXU1 Matte Illegal Color Limit", CW(CW_NUMARG1, 3) | 0x61u << 24, 0x02, 0x09, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU2 Matte Illegal Color Limit", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x02, 0x09, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU3 Matte Illegal Color Limit", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x02, 0x09, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU4 Matte Illegal Color Limit", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x02, 0x09, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    LEVEL("System Phase", 0, kEngineeringSetup_Fxu_Input_SystemPhase),
    LEVEL("TBC Center", 0, kEngineeringSetup_Fxu_Input_TbcCenter),
    CMDARG_END,
};

// Engineering Setup@FXU@Input@System Phase
const CmdArg_t kEngineeringSetup_Fxu_Input_SystemPhase[] = {
    ROW("FXU1 Phase", CW(CW_NUMARG1, 3) | 0x61u << 24, 0x05, 0x10, nullptr, fxu_enc_short_std, fxu_dec_short_std, 70),
    ROW("FXU2 Phase", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x05, 0x10, nullptr, fxu_enc_short_std, fxu_dec_short_std, 70),
    ROW("FXU3 Phase", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x05, 0x10, nullptr, fxu_enc_short_std, fxu_dec_short_std, 70),
    ROW("FXU4 Phase", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x05, 0x10, nullptr, fxu_enc_short_std, fxu_dec_short_std, 70),
    CMDARG_END,
};

// Engineering Setup@FXU@Input@TBC Center@Video/Key
const CmdArg_t kEngineeringSetup_Fxu_Input_TbcCenter_VideoKey[] = {
    ROW("FXU1", CW(CW_NUMARG1, 3) | 0x61u << 24, 0x02, 0x0B, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU2", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x02, 0x0B, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU3", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x02, 0x0B, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU4", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x02, 0x0B, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    CMDARG_END,
};

// Engineering Setup@FXU@Input@TBC Center@External Video
const CmdArg_t kEngineeringSetup_Fxu_Input_TbcCenter_ExternalVideo[] = {
    ROW("Ch1", CW(CW_NUMARG1, 1) | 0x62u << 24, 0x02, 0x0C, nullptr, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm, -1),
    ROW("Ch2", CW(CW_NUMARG1, 2) | 0x62u << 24, 0x02, 0x0C, nullptr, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm, -1),
    ROW("Ch3", CW(CW_NUMARG1, 3) | 0x62u << 24, 0x02, 0x0C, nullptr, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm, -1),
    ROW("Ch4", CW(CW_NUMARG1, 4) | 0x62u << 24, 0x02, 0x0C, nullptr, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm, -1),
    ROW("Ch5", CW(CW_NUMARG1, 5) | 0x62u << 24, 0x02, 0x0C, nullptr, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm, -1),
    ROW("Ch6", CW(CW_NUMARG1, 6) | 0x62u << 24, 0x02, 0x0C, nullptr, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm, -1),
    ROW("Ch7", CW(CW_NUMARG1, 7) | 0x62u << 24, 0x02, 0x0C, nullptr, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm, -1),
    ROW("Ch8", CW(CW_NUMARG1, 8) | 0x62u << 24, 0x02, 0x0C, nullptr, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm, -1),
    CMDARG_END,
};

// Engineering Setup@FXU@Output
const CmdArg_t kEngineeringSetup_Fxu_Output[] = {
    LEVEL("FXU1 Video Clip", CW(CW_NUMARG1, 3) | 0x61u << 24, kEngineeringSetup_Fxu_Output_Fxu1VideoClip),
    LEVEL("FXU2 Video Clip", CW(CW_NUMARG1, 4) | 0x61u << 24, kEngineeringSetup_Fxu_Output_Fxu1VideoClip),
    LEVEL("FXU3 Video Clip", CW(CW_NUMARG1, 5) | 0x61u << 24, kEngineeringSetup_Fxu_Output_Fxu1VideoClip),
    LEVEL("FXU4 Video Clip", CW(CW_NUMARG1, 6) | 0x61u << 24, kEngineeringSetup_Fxu_Output_Fxu1VideoClip),
    LEVEL("Monitor Output", 0, kEngineeringSetup_Fxu_Output_MonitorOutput),
    CMDARG_END,
};

// Engineering Setup@FXU@Output@FXU1 Video Clip
const CmdArg_t kEngineeringSetup_Fxu_Output_Fxu1VideoClip[] = {
    ROW("White Clip", 0, 0x05, 0x00, nullptr, fxu_enc_short_std, fxu_dec_short_std, 31),
    ROW("Dark Clip", 0, 0x05, 0x01, nullptr, fxu_enc_short_std, fxu_dec_short_std, 31),
    ROW("Chroma Clip", 0, 0x05, 0x02, nullptr, fxu_enc_short_std, fxu_dec_short_std, 30),
    CMDARG_END,
};

// Engineering Setup@FXU@Device Interface
const CmdArg_t kEngineeringSetup_Fxu_DeviceInterface[] = {
    ROW("FXU1 Editor Port Setting", 0x61u << 24, 0x02, 0x03, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU2 Editor Port Setting", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x02, 0x03, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU3 Editor Port Setting", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x02, 0x03, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU4 Editor Port Setting", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x02, 0x03, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU1 Editor Enable", 0x61u << 24, 0x02, 0x00, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU2 Editor Enable", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x02, 0x00, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU3 Editor Enable", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x02, 0x00, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU4 Editor Enable", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x02, 0x00, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU1 Editor Protocol", 0x61u << 24, 0x02, 0x01, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU2 Editor Protocol", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x02, 0x01, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU3 Editor Protocol", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x02, 0x01, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("FXU4 Editor Protocol", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x02, 0x01, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    LEVEL("FXU2 GPI Input", CW(CW_NUMARG1, 4), kEngineeringSetup_Fxu_DeviceInterface_Fxu1GpiInput),
    LEVEL("FXU3 GPI Input", CW(CW_NUMARG1, 5), kEngineeringSetup_Fxu_DeviceInterface_Fxu1GpiInput),
    LEVEL("FXU4 GPI Input", CW(CW_NUMARG1, 6), kEngineeringSetup_Fxu_DeviceInterface_Fxu1GpiInput),
    LEVEL("FXU1 GPI Input", 0, kEngineeringSetup_Fxu_DeviceInterface_Fxu1GpiInput),
    LEVEL("FXU1 GPI Output", 0, kFXU1GPIOutput),
    LEVEL("FXU2 GPI Output", CW(CW_NUMARG1, 4), kFXU1GPIOutput),
    LEVEL("FXU3 GPI Output", CW(CW_NUMARG1, 5), kFXU1GPIOutput),
    LEVEL("FXU4 GPI Output", CW(CW_NUMARG1, 6), kFXU1GPIOutput),
    CMDARG_END,
};

// Engineering Setup@FXU@Device Interface@FXU1 GPI Input
const CmdArg_t kEngineeringSetup_Fxu_DeviceInterface_Fxu1GpiInput[] = {
    ROW("GPI Enable", 0x61u << 24, 0x02, 0x02, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    LEVEL("Trigger Type", 0x61u << 24, kFXU1GPIInput_TriggerType),
    LEVEL("Action Type", 0x61u << 24, kFXU1GPIInput_ActionType),
    CMDARG_END,
};

// Engineering Setup@FXU@Device Interface@FXU1 GPI Input@Trigger Type
const CmdArg_t kFXU1GPIInput_TriggerType[] = {
    ROWS_1_TO_8(0x02, 0x10, fxu_enc_gpitrigger, fxu_dec_gpitrigger),
    CMDARG_END,
};

// Engineering Setup@FXU@Device Interface@FXU1 GPI Input@Action Type
const CmdArg_t kFXU1GPIInput_ActionType[] = {
    ROWS_1_TO_8(0x02, 0x11, fxu_enc_gpiinaction, fxu_dec_gpiinaction),
    CMDARG_END,
};

// Engineering Setup@FXU@Device Interface@FXU1 GPI Output@Trigger Type
const CmdArg_t kFXU1GPIOutput_TriggerType[] = {
    ROWS_1_TO_8(0x02, 0x18, fxu_enc_gpitrigger, fxu_dec_gpitrigger),
    CMDARG_END,
};

// Engineering Setup@FXU@Device Interface@FXU1 GPI Output@Action Type
const CmdArg_t kFXU1GPIOutput_ActionType[] = {
    ROWS_1_TO_8(0x02, 0x19, fxu_enc_gpioutaction, fxu_dec_gpioutaction),
    CMDARG_END,
};

// Engineering Setup@FXU@Device Interface@FXU1 GPI Output
const CmdArg_t kFXU1GPIOutput[] = {
    LEVEL("Trigger Type", 0x61u << 24, kFXU1GPIOutput_TriggerType),
    LEVEL("Action Type", 0x61u << 24, kFXU1GPIOutput_ActionType),
    CMDARG_END,
};

// Engineering Setup@FXU@Output@Monitor Output
const CmdArg_t kEngineeringSetup_Fxu_Output_MonitorOutput[] = {
    ROW("FXU1", CW(CW_NUMARG1, 3) | 0x61u << 24, 0x02, 0x0A, nullptr, fxu_enc_monitor_select, fxu_dec_monitor_select, -1),
    ROW("FXU2", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x02, 0x0A, nullptr, fxu_enc_monitor_select, fxu_dec_monitor_select, -1),
    ROW("FXU3", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x02, 0x0A, nullptr, fxu_enc_monitor_select, fxu_dec_monitor_select, -1),
    ROW("FXU4", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x02, 0x0A, nullptr, fxu_enc_monitor_select, fxu_dec_monitor_select, -1),
    CMDARG_END,
};

// Engineering Setup@FXU@Model
const CmdArg_t kEngineeringSetup_Fxu_Model[] = {
    ROW("FXU1", CW(CW_NUMARG1, 3) | 0x61u << 24, 0x70, 0x05, nullptr, fxu_enc_model, fxu_dec_model, -1),
    ROW("FXU2", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x70, 0x05, nullptr, fxu_enc_model, fxu_dec_model, -1),
    ROW("FXU3", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x70, 0x05, nullptr, fxu_enc_model, fxu_dec_model, -1),
    ROW("FXU4", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x70, 0x05, nullptr, fxu_enc_model, fxu_dec_model, -1),
    CMDARG_END,
};

// Misc@Enable@Port Enable
const CmdArg_t kMisc_Enable_PortEnable[] = {
    LEVEL("FXU", 0x41u << 24, kMisc_Enable_PortEnable_Fxu),
    CMDARG_END,
};

// Misc@Enable@Port Enable@FXU
const CmdArg_t kMisc_Enable_PortEnable_Fxu[] = {
    LEVEL("FXU2", CW(CW_NUMARG1, 4), kMisc_Enable_PortEnable_Fxu_Fxu1),
    LEVEL("FXU3", CW(CW_NUMARG1, 5), kMisc_Enable_PortEnable_Fxu_Fxu1),
    LEVEL("FXU4", CW(CW_NUMARG1, 6), kMisc_Enable_PortEnable_Fxu_Fxu1),
    LEVEL("FXU1", 0, kMisc_Enable_PortEnable_Fxu_Fxu1),
    CMDARG_END,
};

// Misc@Enable@Port Enable@FXU@FXU1
const CmdArg_t kMisc_Enable_PortEnable_Fxu_Fxu1[] = {
    ROW("GPI", 0, 0x02, 0x02, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    ROW("Editor", 0, 0x02, 0x00, nullptr, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm, -1),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4
const CmdArg_t kGlobalEffect_Ch1Ch4[] = {
    LEVEL("Combine", 0, kGlobalEffect_Ch1Ch4_Combine),
    LEVEL("Combiner Priority", 0, kGlobalEffect_Ch1Ch4_CombinerPriority),
    LEVEL("Brick", 0, kGlobalEffect_Ch1Ch4_Brick),
    LEVEL("Shadow", 0, kGlobalEffect_Ch1Ch4_Shadow),
    LEVEL("3D Mode", 0, kGlobalEffect_Ch1Ch4_N3DMode),
    LEVEL("Combine Gp Select", 0, kGlobalEffect_Ch1Ch4_CombineGpSelect),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow Source
const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource[] = {
    LEVEL("Flat Color", 0, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource_FlatColor),
    CMDARG_END,
};

// Engineering Setup
const CmdArg_t kEngineeringSetup[] = {
    LEVEL("FXU", 0, kEngineeringSetup_Fxu),
    CMDARG_END,
};

// Engineering Setup@FXU
const CmdArg_t kEngineeringSetup_Fxu[] = {
    LEVEL("Input", 0, kEngineeringSetup_Fxu_Input),
    LEVEL("Output", 0, kEngineeringSetup_Fxu_Output),
    LEVEL("Device Interface", 0, kEngineeringSetup_Fxu_DeviceInterface),
    LEVEL("Model", 0, kEngineeringSetup_Fxu_Model),
    CMDARG_END,
};

// Engineering Setup@FXU@Input@TBC Center
const CmdArg_t kEngineeringSetup_Fxu_Input_TbcCenter[] = {
    LEVEL("Video/Key", 0, kEngineeringSetup_Fxu_Input_TbcCenter_VideoKey),
    LEVEL("External Video", 0, kEngineeringSetup_Fxu_Input_TbcCenter_ExternalVideo),
    CMDARG_END,
};

// Misc
const CmdArg_t kMisc[] = {
    LEVEL("Enable", 0, kMisc_Enable),
    CMDARG_END,
};

// Misc@Enable
const CmdArg_t kMisc_Enable[] = {
    LEVEL("Port Enable", 0, kMisc_Enable_PortEnable),
    CMDARG_END,
};

// Channel copy, swap and undo of the effects units, beside the switcher's rows of one name
// (same common words, so the merged levels read alike whichever registers first).
const CmdArg_t kCopySwap_Fxu[] = {
    ROW("FXU", 0x41u << 24, 0x00, 0x03, nullptr, fxu_enc_copyswap, nullptr, -1),
    CMDARG_END,
};
const CmdArg_t kCopySwap[] = {
    LEVEL("Copy", CW(CW_NUMARG1, 0), kCopySwap_Fxu),
    LEVEL("Swap", CW(CW_NUMARG1, 1), kCopySwap_Fxu),
    LEVEL("Undo", CW(CW_NUMARG1, 2), kCopySwap_Fxu),
    CMDARG_END,
};
const CmdArg_t kCopySwapRoot[] = {
    LEVEL("Copy Swap", CW(CW_EA, 0x20), kCopySwap),
    LEVEL("Copy/Swap", CW(CW_EA, 0x20), kCopySwap),
    CMDARG_END,
};

const CmdArg_t kGlobalEffectRoot[] = {LEVEL("Global Effect", 0, kGlobalEffect), CMDARG_END};
const CmdArg_t kEngineeringSetup_FxuRoot[] = {LEVEL("FXU", 0, kEngineeringSetup_Fxu), CMDARG_END};
const CmdArg_t kMisc_Enable_PortEnableRoot[] = {LEVEL("Port Enable", 0, kMisc_Enable_PortEnable), CMDARG_END};

}  // namespace fxurows_setup

static TreeArea gGlobalEffectArea("", fxurows_setup::kGlobalEffectRoot);
static TreeArea gEngineeringSetup_FxuArea("Engineering Setup", fxurows_setup::kEngineeringSetup_FxuRoot);
static TreeArea gMisc_Enable_PortEnableArea("Misc@Enable", fxurows_setup::kMisc_Enable_PortEnableRoot);
static TreeArea gFxuCopySwapArea("", fxurows_setup::kCopySwapRoot);
