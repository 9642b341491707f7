// The Global Effect rows, the effects-unit set-up rows below "Engineering Setup@FXU" and the
// effects-unit port enables: most name their unit and channel through the common word, which
// the routing reads. Rows whose handlers other menu areas own join later.
#include "core/tree.h"
#include "menus/fxupnl/fxu_crop.h"
#include "menus/fxupnl/fxu_geffect.h"
#include "menus/fxupnl/rows.h"
#include "menus/fxupnl/fxu_setup.h"
#include "menus/fxupnl/fxu_std.h"

namespace fxurows_setup {

// Describes a menu tree as constant tables: a row joins a name with a common word, two command
// numbers, an encoder and a decoder, and in some cases a pointer to the table one level down.
// Walking a path such as "Global Effect@Ch1-Ch4@Combine@Ch2" goes from table to table and ends at
// the row that holds the command. Upper rows put the channel group, the unit or the aspect into
// the common word, so one lower table can serve several parents and leave those fields empty. The
// TreeArea objects at the end hang the root tables into the full tree during static
// initialisation.
extern const CmdArg_t kGlobalEffect[];
// The tables point at one another before they are defined, so they are declared up front. The
// extern is needed twice over: a const array at namespace scope would otherwise have internal
// linkage, and an array of unknown size can't be declared ahead without it. The size is unknown
// here, so a parent row holds just a pointer, and the CMDARG_END entry is what marks where a table
// stops. A table without it would be read past its end.
extern const CmdArg_t kGlobalEffect_Ch1Ch4_CombinerPriority[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_CombinerPriority_Mix[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_CombinerPriority_Depth[];
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Combine[];
// Set, Reset and Available share one handler pair and one first command number, 0x70. The second
// number (0x10, 0x11, 0x12) is what tells the three apart, so a handler change touches all of
// them.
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
// The shadow rows name a channel by bit within its group of four: Ch1 is 1, Ch2 is 2, Ch3 is 4,
// and Ch5 to Ch7 repeat 1, 2, 4. The pair rows carry the bit of their first channel, so "Ch2+Ch3
// Shadow" has 2, and use 0x34/0x21 where a single channel's source uses 0x34/0x20.
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow[];
// Shared by the shadow rows of Ch1, Ch2, Ch3, Ch5, Ch6 and Ch7 in spite of its name. Its rows give
// no channel number, so the channel has to come from the row above. Putting a number in here would
// tie all six parents to one channel.
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow[];
// Reached through the shadow source level of every channel that has one, so its rows leave the
// channel to the path as well. The four items run from 0x08 to 0x0B under 0x58, and the last macro
// argument picks the scaling: 76 for the two levels, 81 for the hue, 61 for its speed.
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource_FlatColor[];
// "Disparity" and "Parallax" open the same table, so either word leads to both kinds of row: "3D
// Mode@Disparity@1ch Parallax" is as good a path as "3D Mode@Parallax@1ch Parallax".
extern const CmdArg_t kGlobalEffect_Ch1Ch4_N3DMode[];
// Parallax is item 0x220 and disparity 0x221. Both are above 0xFF, so the second command number
// must not be narrowed to a byte: 0x220 would turn into 0x20, which is the shadow's Position H
// under the same 0x50. The 5ch and 6ch rows repeat the numbers of 1ch and 2ch.
extern const CmdArg_t kGlobalEffect_Ch1Ch4_N3DMode_Parallax[];
// Here NUMARG1 names the effects unit as its number plus 2: FXU1 is 3, FXU2 is 4, FXU3 is 5 and
// FXU4 is 6. The Initial Crop rows are levels without a command; they put the unit into the common
// word for the shared crop tables below them.
extern const CmdArg_t kEngineeringSetup_Fxu_Input[];
// One item, 0x05/0x10, for all four units. The rows differ in the unit number alone and share
// scaling 70, so a change to one belongs in all four.
extern const CmdArg_t kEngineeringSetup_Fxu_Input_SystemPhase[];
// Adds the aspect to the unit that the row above has set. It goes into NUMARG2 because NUMARG1 is
// already taken by the unit: "FXU2 Initial Crop@4:3" carries 4 in the first and 1 in the second.
extern const CmdArg_t kEngineeringSetup_Fxu_Input_InitialCrop[];
extern const CmdArg_t kEngineeringSetup_Fxu_Input_InitialCrop_Aspect[];
extern const CmdArg_t kEngineeringSetup_Fxu_Input_InitialCrop_All[];
// These rows address a unit, with 0x61 in the top byte and 3 to 6 in NUMARG1. The External Video
// rows next to them address a channel instead, so the two tables can't share a row pattern.
extern const CmdArg_t kEngineeringSetup_Fxu_Input_TbcCenter_VideoKey[];
// NUMARG1 is a channel from 1 to 8 here, not a unit. The same 3 that means FXU1 in the Video/Key
// table means Ch3 in this one; the top byte 0x62 and the chmap encoder go with that reading.
// Replies still use the decoder of the unit rows.
extern const CmdArg_t kEngineeringSetup_Fxu_Input_TbcCenter_ExternalVideo[];
// The four Video Clip levels hold the unit for one shared table, while Monitor Output holds none,
// since the rows below it name their units themselves.
extern const CmdArg_t kEngineeringSetup_Fxu_Output[];
// Serves all four units although it is named after the first. Its common words are 0, so the unit
// and the top byte come from the Video Clip row above. White and dark clip share scaling 31, while
// chroma clip uses 30.
extern const CmdArg_t kEngineeringSetup_Fxu_Output_Fxu1VideoClip[];
// FXU1 rows carry no unit number in this table, whereas FXU2 to FXU4 carry 4 to 6; in the Input
// table FXU1 is written as 3. The three Editor settings differ by their second command number:
// 0x00 for the enable, 0x01 for the protocol and 0x03 for the port setting. Number 0x02 is the GPI
// enable one level down.
extern const CmdArg_t kEngineeringSetup_Fxu_DeviceInterface[];
// Shared by the four GPI Input rows. The top byte 0x61 is set here, but the unit is not: for "FXU3
// GPI Input" the 5 is in the parent row.
extern const CmdArg_t kEngineeringSetup_Fxu_DeviceInterface_Fxu1GpiInput[];
// Sets 0x41 in the top byte for the whole branch. The tables below leave that byte empty, so it
// has to stay on this row.
extern const CmdArg_t kMisc_Enable_PortEnable[];
// The four units lead to one table and differ by unit number alone: none for FXU1 and 4, 5, 6 for
// the others, as in the Device Interface table.
extern const CmdArg_t kMisc_Enable_PortEnable_Fxu[];
// A second way to two settings of the Device Interface menu: GPI uses 0x02/0x02 like "GPI Enable",
// and Editor uses 0x02/0x00 like "FXU1 Editor Enable", with the same handlers. The top byte
// differs, 0x41 from the branch here against 0x61 there. A change to these command numbers has to
// be made in both places.
extern const CmdArg_t kMisc_Enable_PortEnable_Fxu_Fxu1[];
// Shared by every channel group of the Global Effect table, from "Ch1-Ch4" to "Ch7-Ch8". Nothing
// in it depends on the group, which the path carries in CW_EA, from 1 for "Ch5-Ch8" to 5 for
// "Ch7-Ch8" and plain 0 for "Ch1-Ch4".
extern const CmdArg_t kGlobalEffect_Ch1Ch4[];
// Holds no command of its own. The source itself is set on the parent row, which has both handlers
// and this sub-table, and this level just leads on to the flat colour values.
extern const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource[];
extern const CmdArg_t kEngineeringSetup[];
// Hung into the tree through its own one-row root table, so a new branch of effects-unit set-up
// becomes reachable by adding a row here.
extern const CmdArg_t kEngineeringSetup_Fxu[];
extern const CmdArg_t kEngineeringSetup_Fxu_Input_TbcCenter[];
extern const CmdArg_t kMisc[];
extern const CmdArg_t kMisc_Enable[];
// Trigger types of inputs and outputs share one handler pair and differ by item: 0x10 for inputs,
// 0x18 for outputs.
extern const CmdArg_t kFXU1GPIInput_TriggerType[];
extern const CmdArg_t kFXU1GPIInput_ActionType[];
extern const CmdArg_t kFXU1GPIOutput_TriggerType[];
// Output actions lie at 0x19 and input actions at 0x11, the same distance of 8 as between the
// trigger items. Unlike the triggers they have separate handlers, gpioutaction here and
// gpiinaction for inputs, so the two can't be swapped.
extern const CmdArg_t kFXU1GPIOutput_ActionType[];
extern const CmdArg_t kFXU1GPIOutput[];
// The units name themselves here by 3 to 6, since the "Monitor Output" row above adds nothing to
// the common word.
extern const CmdArg_t kEngineeringSetup_Fxu_Output_MonitorOutput[];
// Item 0x70/0x05 is read in two ways: these rows use the model handlers, and the Model Code ID
// rows use the modelcode handlers on the same item and unit numbers. A change to the item has to
// reach both tables.
extern const CmdArg_t kEngineeringSetup_Fxu_Model[];

// Global Effect
const CmdArg_t kGlobalEffect[] = {
    FXU_CHANNEL_LEVELS(kGlobalEffect),
    MENU_NODE("Ch5-Ch8", CW(CW_EA, 1), kGlobalEffect_Ch1Ch4),
    MENU_NODE("Ch1-Ch2", CW(CW_EA, 2), kGlobalEffect_Ch1Ch4),
    MENU_NODE("Ch3-Ch4", CW(CW_EA, 3), kGlobalEffect_Ch1Ch4),
    MENU_NODE("Ch5-Ch6", CW(CW_EA, 4), kGlobalEffect_Ch1Ch4),
    MENU_NODE("Ch7-Ch8", CW(CW_EA, 5), kGlobalEffect_Ch1Ch4),
    MENU_NODE("Ch1-Ch4", 0, kGlobalEffect_Ch1Ch4),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@Combiner Priority. A combiner's Mix and Depth rows share the tables of
// the group's Mix and Depth and, like every shared-table row here, its handlers too, so that a
// put on the row itself reaches the unit.
#define PRIORITY(name, place) \
    FXU_PAIR(name, CW(CW_NUMARG1, place) | 0x4Au << 24, 0x34, 0x50, combiner_priority)
// Auto, Mix and Depth are the same command, 0x34/0x51, so the handler pair alone tells which mode
// a row stands for. The kind is pasted into both handler names; pasting also makes the keyword
// auto usable, as it becomes part of fxu_enc_combiner_auto. The shift binds tighter than the |, so
// 0x42 lands in the top byte beside NUMARG1 without brackets.
#define MODE(name, ch, kind, sub) \
    MENU_ROW(name, CW(CW_NUMARG1, ch) | 0x42u << 24, 0x34, 0x51, sub, fxu_enc_combiner_##kind, fxu_dec_combiner_##kind, -1)
// The priority rows count places 1 to 4, with two for each combiner: "Combiner2 Priority1" is
// place 3, the same command as "Priority3". The mode rows hold a set of channel bits instead: 3 is
// 1+2 for the first two channels, 12 is 4+8 for the last two, and 15 is all four. So a 3 means
// something different in the two kinds of row.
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

// Global Effect@Ch1-Ch4@Combiner Priority@Mix: mix ratios 0 to 100.
#define MIX_RATIO(name, common) \
    MENU_ROW(name, (common) | 0x46u << 24, 0x50, 0x60, nullptr, fxu_enc_combiner_mixratio, fxu_dec_short_std_geffect, 76)
// Uses the same item and decoder as MIX_RATIO, but with the plain encoder and 0x42 in the top byte
// instead of 0x46. The number is a channel bit here, and a mix number from 1 to 3 there, so the
// two macros aren't interchangeable.
#define CH_RATIO(name, ch) \
    MENU_ROW(name, CW(CW_NUMARG1, ch) | 0x42u << 24, 0x50, 0x60, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, 76)
// "Mix" adds no number of its own, while Mix1 to Mix3 add 1 to 3. The channel rows use bits 1, 2,
// 4 and 8, and Ch5 to Ch8 start again at 1: "Ch7 Ratio" has the same 4 as "Ch3 Ratio". The two are
// the same command until the channel group higher up the path tells them apart. Scaling 76 applies
// to every row.
const CmdArg_t kGlobalEffect_Ch1Ch4_CombinerPriority_Mix[] = {
    MIX_RATIO("Mix", 0),
    MIX_RATIO("Mix1", CW(CW_NUMARG1, 1)),
    MIX_RATIO("Mix2", CW(CW_NUMARG1, 2)),
    MIX_RATIO("Mix3", CW(CW_NUMARG1, 3)),
    CH_RATIO("Ch1 Ratio", 1),
    CH_RATIO("Ch2 Ratio", 2),
    CH_RATIO("Ch3 Ratio", 4),
    CH_RATIO("Ch4 Ratio", 8),
    CH_RATIO("Ch5 Ratio", 1),
    CH_RATIO("Ch6 Ratio", 2),
    CH_RATIO("Ch7 Ratio", 4),
    CH_RATIO("Ch8 Ratio", 8),
    CMDARG_END,
};
#undef CH_RATIO
#undef MIX_RATIO

// Global Effect@Ch1-Ch4@Combiner Priority@Depth: softness 0 to 100, as every other soft value.
#define DEPTH_SOFT(name, common) \
    MENU_ROW(name, (common) | 0x46u << 24, 0x50, 0x61, nullptr, fxu_enc_combiner_depthsoft, fxu_dec_short_std_geffect, 76)
// Built like the Mix rows, with item 0x61 instead of 0x60 and an encoder of its own, and numbered
// in the same way: none for "Soft" and 1 to 3 for the others. All three Depth mode rows lead here,
// so the table must not assume one combiner.
const CmdArg_t kGlobalEffect_Ch1Ch4_CombinerPriority_Depth[] = {
    DEPTH_SOFT("Soft", 0),
    DEPTH_SOFT("Soft1", CW(CW_NUMARG1, 1)),
    DEPTH_SOFT("Soft2", CW(CW_NUMARG1, 2)),
    DEPTH_SOFT("Soft3", CW(CW_NUMARG1, 3)),
    CMDARG_END,
};
#undef DEPTH_SOFT

// Global Effect@Ch1-Ch4@Combine (channel n is combined with channel n-1)
#define COMBINE(name, n) \
    FXU_PAIR(name, CW(CW_NUMARG1, n) | 0x42u << 24, 0x32, 0x50, combine_status)
// The number is a plain count from 0 to 7, channel less one, and not a channel bit as in the ratio
// and shadow rows: Ch4 is 3 here and 8 in "Ch4 Ratio". Each channel is listed as both "Ch" and
// "CH" with the same command, so a changed row needs its twin changed too.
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
    FXU_PAIR("Set", 0x41u << 24, 0x70, 0x10, combine_gpselect),
    FXU_PAIR("Reset", 0x41u << 24, 0x70, 0x11, combine_gpselect),
    FXU_PAIR("Available", 0x41u << 24, 0x70, 0x12, combine_gpselect),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@Brick
#define BB(name, cmd1, cmd2, sub) MENU_ROW(name, 0, cmd1, cmd2, sub, fxu_enc_byte_brick, fxu_dec_byte_std_geffect, -1)
// Leaves the common word at 0, so the top byte 0x42 has to come from the Brick row above. It names
// no scaling number, which is the difference from SBO.
#define SB(name, cmd2) MENU_LEAF(name, 0, 0x50, cmd2, fxu_enc_short_brick, fxu_dec_short_std_geffect)
// An overlap, 0 to 100 over the unit's word as every density of the units; the other brick
// items take their scaling from the format's position tables.
#define SBO(name, cmd2) MENU_ROW(name, 0, 0x50, cmd2, nullptr, fxu_enc_short_brick, fxu_dec_short_std_geffect, 76)
// Differs from SB in the encoder alone; a reply goes through the same decoder.
#define SBH(name, cmd2) MENU_LEAF(name, 0, 0x50, cmd2, fxu_enc_short_brick_h, fxu_dec_short_std_geffect)
// Brick, Side H and Side V are both settings and levels: they have handlers for a value put on the
// row itself and a sub-table for the items below. The Front and Back rows are levels only. Both
// command numbers are needed to know an item, as the second repeats: 0xB1 is Side V under 0x34,
// Invert H of the Side H front under 0x32, and Front Over Lap under 0x50.
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick[] = {
    MENU_ROW("Brick", 0x42u << 24, 0x32, 0xB0, kGlobalEffect_Ch1Ch4_Brick_Brick, fxu_enc_byte_brick, fxu_dec_byte_std_geffect, -1),
    MENU_ROW("Side H", 0x42u << 24, 0x34, 0xB0, kGlobalEffect_Ch1Ch4_Brick_SideH, fxu_enc_byte_brick, fxu_dec_byte_std_geffect, -1),
    MENU_NODE("Side H Front", 0x42u << 24, kGlobalEffect_Ch1Ch4_Brick_SideHFront),
    MENU_NODE("Side H Back", 0x42u << 24, kGlobalEffect_Ch1Ch4_Brick_SideHBack),
    MENU_ROW("Side V", 0x42u << 24, 0x34, 0xB1, kGlobalEffect_Ch1Ch4_Brick_SideV, fxu_enc_byte_brick, fxu_dec_byte_std_geffect, -1),
    MENU_NODE("Side V Front", 0x42u << 24, kGlobalEffect_Ch1Ch4_Brick_SideVFront),
    MENU_NODE("Side V Back", 0x42u << 24, kGlobalEffect_Ch1Ch4_Brick_SideVBack),
    CMDARG_END,
};
// Items 0xB0 to 0xB3 under 0x50. Height is an SB row and the three overlaps are SBO rows, so a new
// item has to be given the macro that fits its range.
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_Brick[] = {
    SB("Height", 0xB0), SBO("Front Over Lap", 0xB1), SBO("Side H Over Lap", 0xB2), SBO("Side V Over Lap", 0xB3),
    CMDARG_END,
};
// Crop and Compress are two views of the same items, not separate settings. Both lead to items
// 0xB4 to 0xB7 and to the same rotation, so a value put through one can change what the other
// reads.
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideH[] = {
    MENU_NODE("Crop", 0, kGlobalEffect_Ch1Ch4_Brick_SideH_Crop),
    MENU_NODE("Compress", 0, kGlobalEffect_Ch1Ch4_Brick_SideH_Compress),
    CMDARG_END,
};
// H and V take the first item of an edge pair from the Compress table: H is 0xB4, which is Left
// there, and V is 0xB6, which is Top. The SBH encoder is what sets them apart from those rows when
// a value is put.
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideH_Crop[] = {
    SBH("H", 0xB4), SBH("V", 0xB6), BB("Rotation", 0x34, 0xB2, nullptr),
    CMDARG_END,
};
// The rows aren't in item order: Left, Right, Top and Bottom are 0xB4, 0xB5, 0xB6 and 0xB7, but
// Top is listed first. Rotation is the very item that the Crop table has.
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideH_Compress[] = {
    SB("Top", 0xB6), SB("Left", 0xB4), SB("Right", 0xB5), SB("Bottom", 0xB7), BB("Rotation", 0x34, 0xB2, nullptr),
    CMDARG_END,
};
// The invert items follow one another under 0x32, two for each face: 0xB1 and 0xB2 here, then Side
// H back, Side V front and Side V back up to 0xB8. 0xB0 before them is the Brick setting itself.
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideHFront[] = {
    BB("Invert H", 0x32, 0xB1, nullptr), BB("Invert V", 0x32, 0xB2, nullptr),
    CMDARG_END,
};
// H comes before V, as in the other three faces, so H has the odd number: 0xB3 and 0xB4.
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideHBack[] = {
    BB("Invert H", 0x32, 0xB3, nullptr), BB("Invert V", 0x32, 0xB4, nullptr),
    CMDARG_END,
};
// Mirrors the Side H level, with the short items four higher: 0xB8 to 0xBB in place of 0xB4 to
// 0xB7.
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideV[] = {
    MENU_NODE("Crop", 0, kGlobalEffect_Ch1Ch4_Brick_SideV_Crop),
    MENU_NODE("Compress", 0, kGlobalEffect_Ch1Ch4_Brick_SideV_Compress),
    CMDARG_END,
};
// Follows the Side H crop: H and V sit on the Left and Top items of the side, 0xB8 and 0xBA.
// Rotation is 0xB3 here, one above that of Side H.
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideV_Crop[] = {
    SBH("H", 0xB8), SBH("V", 0xBA), BB("Rotation", 0x34, 0xB3, nullptr),
    CMDARG_END,
};
// Left is 0xB8, Right 0xB9, Top 0xBA and Bottom 0xBB, again not in the order listed. Each is its
// Side H counterpart plus 4, for example Right 0xB5 + 4 = 0xB9.
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideV_Compress[] = {
    SB("Top", 0xBA), SB("Left", 0xB8), SB("Right", 0xB9), SB("Bottom", 0xBB), BB("Rotation", 0x34, 0xB3, nullptr),
    CMDARG_END,
};
// Items 0xB5 and 0xB6 under 0x32. Under 0x50 the same two numbers are Right and Top of Side H, so
// the first command number must stay 0x32.
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideVFront[] = {
    BB("Invert H", 0x32, 0xB5, nullptr), BB("Invert V", 0x32, 0xB6, nullptr),
    CMDARG_END,
};
// The last invert pair, 0xB7 and 0xB8, which ends the run that begins at the Side H front.
const CmdArg_t kGlobalEffect_Ch1Ch4_Brick_SideVBack[] = {
    BB("Invert H", 0x32, 0xB7, nullptr), BB("Invert V", 0x32, 0xB8, nullptr),
    CMDARG_END,
};
#undef BB
#undef SB
#undef SBH
#undef SBO

// Global Effect@Ch1-Ch4@Shadow
const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow[] = {
    FXU_PAIR_SUB("Ch1 Shadow", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x32, 0x18, kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow, byte_std_geffect),
    FXU_PAIR_SUB("Ch1 Shadow Source", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x34, 0x20, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource, byte_std_geffect),
    FXU_PAIR("Ch1+Ch2 Shadow", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x34, 0x21, byte_std_geffect),
    FXU_PAIR("Ch2+Ch3 Shadow", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x34, 0x21, byte_std_geffect),
    FXU_PAIR_SUB("Ch2 Shadow", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x32, 0x18, kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow, byte_std_geffect),
    FXU_PAIR_SUB("Ch2 Shadow Source", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x34, 0x20, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource, byte_std_geffect),
    FXU_PAIR_SUB("Ch3 Shadow", CW(CW_NUMARG1, 4) | 0x42u << 24, 0x32, 0x18, kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow, byte_std_geffect),
    FXU_PAIR_SUB("Ch3 Shadow Source", CW(CW_NUMARG1, 4) | 0x42u << 24, 0x34, 0x20, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource, byte_std_geffect),
    FXU_PAIR_SUB("Ch5 Shadow", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x32, 0x18, kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow, byte_std_geffect),
    FXU_PAIR_SUB("Ch5 Shadow Source", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x34, 0x20, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource, byte_std_geffect),
    FXU_PAIR("Ch5+Ch6 Shadow", CW(CW_NUMARG1, 1) | 0x42u << 24, 0x34, 0x21, byte_std_geffect),
    FXU_PAIR("Ch6+Ch7 Shadow", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x34, 0x21, byte_std_geffect),
    FXU_PAIR_SUB("Ch6 Shadow", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x32, 0x18, kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow, byte_std_geffect),
    FXU_PAIR_SUB("Ch6 Shadow Source", CW(CW_NUMARG1, 2) | 0x42u << 24, 0x34, 0x20, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource, byte_std_geffect),
    FXU_PAIR_SUB("Ch7 Shadow", CW(CW_NUMARG1, 4) | 0x42u << 24, 0x32, 0x18, kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow, byte_std_geffect),
    FXU_PAIR_SUB("Ch7 Shadow Source", CW(CW_NUMARG1, 4) | 0x42u << 24, 0x34, 0x20, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource, byte_std_geffect),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow
const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow_Ch1Shadow[] = {
    FXU_PAIR("Position H", 0x42u << 24, 0x50, 0x20, short_std_geffect),
    FXU_PAIR("Position V", 0x42u << 24, 0x50, 0x21, short_std_geffect),
    // 0 to 100 over the unit's word, as every density of the units.
    MENU_ROW("Density", 0x42u << 24, 0x50, 0x22, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, 76),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow Source@Flat Color: the colour values scale as every
// other flat colour does (levels 0 to 100, hue in degrees, hue speed).
#define GEFFECT_SHORT(name, cmd2, scv) \
    MENU_ROW(name, 0x42u << 24, 0x58, cmd2, nullptr, fxu_enc_short_std_geffect, fxu_dec_short_std_geffect, scv)
// The rows repeat the 0x42 of the shadow source row above, so both levels agree on the top byte,
// and leave out the channel, which that row supplies.
const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource_FlatColor[] = {
    GEFFECT_SHORT("Luminance", 0x08, 76),
    GEFFECT_SHORT("Saturation", 0x09, 76),
    GEFFECT_SHORT("Hue", 0x0A, 81),
    GEFFECT_SHORT("Hue Speed", 0x0B, 61),
    CMDARG_END,
};
#undef GEFFECT_SHORT

// Global Effect@Ch1-Ch4@3D Mode
const CmdArg_t kGlobalEffect_Ch1Ch4_N3DMode[] = {
    MENU_NODE("Disparity", 0, kGlobalEffect_Ch1Ch4_N3DMode_Parallax),
    MENU_NODE("Parallax", 0, kGlobalEffect_Ch1Ch4_N3DMode_Parallax),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@3D Mode@Parallax
const CmdArg_t kGlobalEffect_Ch1Ch4_N3DMode_Parallax[] = {
    FXU_PAIR("1ch Parallax", CW(CW_NUMARG1, 1) | 0x46u << 24, 0x50, 0x220, short_std_geffect),
    FXU_PAIR("2ch Parallax", CW(CW_NUMARG1, 2) | 0x46u << 24, 0x50, 0x220, short_std_geffect),
    FXU_PAIR("5ch Parallax", CW(CW_NUMARG1, 1) | 0x46u << 24, 0x50, 0x220, short_std_geffect),
    FXU_PAIR("6ch Parallax", CW(CW_NUMARG1, 2) | 0x46u << 24, 0x50, 0x220, short_std_geffect),
    FXU_PAIR("1ch Disparity", CW(CW_NUMARG1, 1) | 0x46u << 24, 0x50, 0x221, short_std_geffect),
    FXU_PAIR("2ch Disparity", CW(CW_NUMARG1, 2) | 0x46u << 24, 0x50, 0x221, short_std_geffect),
    FXU_PAIR("5ch Disparity", CW(CW_NUMARG1, 1) | 0x46u << 24, 0x50, 0x221, short_std_geffect),
    FXU_PAIR("6ch Disparity", CW(CW_NUMARG1, 2) | 0x46u << 24, 0x50, 0x221, short_std_geffect),
    CMDARG_END,
};

// Engineering Setup@FXU@Input
const CmdArg_t kEngineeringSetup_Fxu_Input[] = {
    MENU_LEAF("FXU1 Matte Illegal Color Limit", CW(CW_NUMARG1, 3) | 0x61u << 24, 0x02, 0x09, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU2 Matte Illegal Color Limit", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x02, 0x09, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU3 Matte Illegal Color Limit", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x02, 0x09, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU4 Matte Illegal Color Limit", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x02, 0x09, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_NODE("System Phase", 0, kEngineeringSetup_Fxu_Input_SystemPhase),
    MENU_NODE("TBC Center", 0, kEngineeringSetup_Fxu_Input_TbcCenter),
    MENU_NODE("FXU1 Initial Crop", CW(CW_NUMARG1, 3) | 0x61u << 24, kEngineeringSetup_Fxu_Input_InitialCrop),
    MENU_NODE("FXU2 Initial Crop", CW(CW_NUMARG1, 4) | 0x61u << 24, kEngineeringSetup_Fxu_Input_InitialCrop),
    MENU_NODE("FXU3 Initial Crop", CW(CW_NUMARG1, 5) | 0x61u << 24, kEngineeringSetup_Fxu_Input_InitialCrop),
    MENU_NODE("FXU4 Initial Crop", CW(CW_NUMARG1, 6) | 0x61u << 24, kEngineeringSetup_Fxu_Input_InitialCrop),
    CMDARG_END,
};

// Engineering Setup@FXU@Input@FXU1 Initial Crop: the aspect in num_arg2 (the 4:3 items follow
// the four 16:9 ones).
const CmdArg_t kEngineeringSetup_Fxu_Input_InitialCrop[] = {
    MENU_NODE("16:9", CW(CW_NUMARG2, 0), kEngineeringSetup_Fxu_Input_InitialCrop_Aspect),
    MENU_NODE("4:3", CW(CW_NUMARG2, 1), kEngineeringSetup_Fxu_Input_InitialCrop_Aspect),
    CMDARG_END,
};
// Both aspects lead here, and the row adds nothing to the common word, so the unit and the aspect
// pass through to the edge rows unchanged.
const CmdArg_t kEngineeringSetup_Fxu_Input_InitialCrop_Aspect[] = {
    MENU_NODE("All", 0, kEngineeringSetup_Fxu_Input_InitialCrop_All),
    CMDARG_END,
};

// Engineering Setup@FXU@Input@FXU1 Initial Crop@16:9@All
#define INITIAL_CROP(name, cmd2, scv) \
    MENU_ROW(name, 0, 0x0D, cmd2, nullptr, fxu_enc_setup_initialcrop, fxu_dec_setup_initialcrop, scv)
// The second command number is the edge, 0 to 3, within the aspect chosen above. With the 4:3
// items after the four 16:9 ones, Top of 4:3 is item 4 + 2 = 6. Left and Right share scaling 104,
// Top and Bottom 109. Unity has the same numbers as Left, so its encoder alone makes it a
// different action, and with no decoder it has no value to report.
const CmdArg_t kEngineeringSetup_Fxu_Input_InitialCrop_All[] = {
    INITIAL_CROP("Left", 0, 104),
    INITIAL_CROP("Right", 1, 104),
    INITIAL_CROP("Top", 2, 109),
    INITIAL_CROP("Bottom", 3, 109),
    MENU_LEAF("Unity", 0, 0x0D, 0, fxu_enc_setup_initialcrop_unity, nullptr),
    CMDARG_END,
};
#undef INITIAL_CROP

// Engineering Setup@FXU@Input@System Phase
const CmdArg_t kEngineeringSetup_Fxu_Input_SystemPhase[] = {
    FXU_SHORT("FXU1 Phase", CW(CW_NUMARG1, 3) | 0x61u << 24, 0x05, 0x10, 70),
    FXU_SHORT("FXU2 Phase", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x05, 0x10, 70),
    FXU_SHORT("FXU3 Phase", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x05, 0x10, 70),
    FXU_SHORT("FXU4 Phase", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x05, 0x10, 70),
    CMDARG_END,
};

// Engineering Setup@FXU@Input@TBC Center@Video/Key
const CmdArg_t kEngineeringSetup_Fxu_Input_TbcCenter_VideoKey[] = {
    MENU_LEAF("FXU1", CW(CW_NUMARG1, 3) | 0x61u << 24, 0x02, 0x0B, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU2", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x02, 0x0B, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU3", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x02, 0x0B, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU4", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x02, 0x0B, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    CMDARG_END,
};

// Engineering Setup@FXU@Input@TBC Center@External Video
const CmdArg_t kEngineeringSetup_Fxu_Input_TbcCenter_ExternalVideo[] = {
    MENU_LEAF("Ch1", CW(CW_NUMARG1, 1) | 0x62u << 24, 0x02, 0x0C, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("Ch2", CW(CW_NUMARG1, 2) | 0x62u << 24, 0x02, 0x0C, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("Ch3", CW(CW_NUMARG1, 3) | 0x62u << 24, 0x02, 0x0C, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("Ch4", CW(CW_NUMARG1, 4) | 0x62u << 24, 0x02, 0x0C, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("Ch5", CW(CW_NUMARG1, 5) | 0x62u << 24, 0x02, 0x0C, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("Ch6", CW(CW_NUMARG1, 6) | 0x62u << 24, 0x02, 0x0C, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("Ch7", CW(CW_NUMARG1, 7) | 0x62u << 24, 0x02, 0x0C, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("Ch8", CW(CW_NUMARG1, 8) | 0x62u << 24, 0x02, 0x0C, fxu_enc_byte_setup_chmap, fxu_dec_byte_std_noconv_cm),
    CMDARG_END,
};

// Engineering Setup@FXU@Output
const CmdArg_t kEngineeringSetup_Fxu_Output[] = {
    MENU_NODE("FXU1 Video Clip", CW(CW_NUMARG1, 3) | 0x61u << 24, kEngineeringSetup_Fxu_Output_Fxu1VideoClip),
    MENU_NODE("FXU2 Video Clip", CW(CW_NUMARG1, 4) | 0x61u << 24, kEngineeringSetup_Fxu_Output_Fxu1VideoClip),
    MENU_NODE("FXU3 Video Clip", CW(CW_NUMARG1, 5) | 0x61u << 24, kEngineeringSetup_Fxu_Output_Fxu1VideoClip),
    MENU_NODE("FXU4 Video Clip", CW(CW_NUMARG1, 6) | 0x61u << 24, kEngineeringSetup_Fxu_Output_Fxu1VideoClip),
    MENU_NODE("Monitor Output", 0, kEngineeringSetup_Fxu_Output_MonitorOutput),
    CMDARG_END,
};

// Engineering Setup@FXU@Output@FXU1 Video Clip
const CmdArg_t kEngineeringSetup_Fxu_Output_Fxu1VideoClip[] = {
    FXU_SHORT("White Clip", 0, 0x05, 0x00, 31),
    FXU_SHORT("Dark Clip", 0, 0x05, 0x01, 31),
    FXU_SHORT("Chroma Clip", 0, 0x05, 0x02, 30),
    CMDARG_END,
};

// Engineering Setup@FXU@Device Interface
const CmdArg_t kEngineeringSetup_Fxu_DeviceInterface[] = {
    MENU_LEAF("FXU1 Editor Port Setting", 0x61u << 24, 0x02, 0x03, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU2 Editor Port Setting", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x02, 0x03, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU3 Editor Port Setting", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x02, 0x03, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU4 Editor Port Setting", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x02, 0x03, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU1 Editor Enable", 0x61u << 24, 0x02, 0x00, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU2 Editor Enable", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x02, 0x00, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU3 Editor Enable", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x02, 0x00, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU4 Editor Enable", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x02, 0x00, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU1 Editor Protocol", 0x61u << 24, 0x02, 0x01, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU2 Editor Protocol", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x02, 0x01, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU3 Editor Protocol", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x02, 0x01, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("FXU4 Editor Protocol", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x02, 0x01, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_NODE("FXU2 GPI Input", CW(CW_NUMARG1, 4), kEngineeringSetup_Fxu_DeviceInterface_Fxu1GpiInput),
    MENU_NODE("FXU3 GPI Input", CW(CW_NUMARG1, 5), kEngineeringSetup_Fxu_DeviceInterface_Fxu1GpiInput),
    MENU_NODE("FXU4 GPI Input", CW(CW_NUMARG1, 6), kEngineeringSetup_Fxu_DeviceInterface_Fxu1GpiInput),
    MENU_NODE("FXU1 GPI Input", 0, kEngineeringSetup_Fxu_DeviceInterface_Fxu1GpiInput),
    MENU_NODE("FXU1 GPI Output", 0, kFXU1GPIOutput),
    MENU_NODE("FXU2 GPI Output", CW(CW_NUMARG1, 4), kFXU1GPIOutput),
    MENU_NODE("FXU3 GPI Output", CW(CW_NUMARG1, 5), kFXU1GPIOutput),
    MENU_NODE("FXU4 GPI Output", CW(CW_NUMARG1, 6), kFXU1GPIOutput),
    CMDARG_END,
};

// Engineering Setup@FXU@Device Interface@FXU1 GPI Input
const CmdArg_t kEngineeringSetup_Fxu_DeviceInterface_Fxu1GpiInput[] = {
    MENU_LEAF("GPI Enable", 0x61u << 24, 0x02, 0x02, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_NODE("Trigger Type", 0x61u << 24, kFXU1GPIInput_TriggerType),
    MENU_NODE("Action Type", 0x61u << 24, kFXU1GPIInput_ActionType),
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
    MENU_NODE("Trigger Type", 0x61u << 24, kFXU1GPIOutput_TriggerType),
    MENU_NODE("Action Type", 0x61u << 24, kFXU1GPIOutput_ActionType),
    CMDARG_END,
};

// Engineering Setup@FXU@Output@Monitor Output
const CmdArg_t kEngineeringSetup_Fxu_Output_MonitorOutput[] = {
    FXU_PAIR("FXU1", CW(CW_NUMARG1, 3) | 0x61u << 24, 0x02, 0x0A, monitor_select),
    FXU_PAIR("FXU2", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x02, 0x0A, monitor_select),
    FXU_PAIR("FXU3", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x02, 0x0A, monitor_select),
    FXU_PAIR("FXU4", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x02, 0x0A, monitor_select),
    CMDARG_END,
};

// Engineering Setup@FXU@Model
const CmdArg_t kEngineeringSetup_Fxu_Model[] = {
    FXU_PAIR("FXU1", CW(CW_NUMARG1, 3) | 0x61u << 24, 0x70, 0x05, model),
    FXU_PAIR("FXU2", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x70, 0x05, model),
    FXU_PAIR("FXU3", CW(CW_NUMARG1, 5) | 0x61u << 24, 0x70, 0x05, model),
    FXU_PAIR("FXU4", CW(CW_NUMARG1, 6) | 0x61u << 24, 0x70, 0x05, model),
    CMDARG_END,
};

// Engineering Setup@System@Install@License@Model Code ID: an effects unit's code follows from
// its Model item; the panels' and switchers' rows are refused (no item carries their code).
#define MODEL_CODE(name, host) \
    MENU_LEAF(name, CW(CW_NUMARG1, host) | 0x61u << 24, 0x70, 0x05, fxu_enc_modelcode, fxu_dec_modelcode)
// The zero command numbers name no item, so the encoder has to do the refusing, and there is no
// decoder because no reply belongs to the row.
#define MODEL_CODE_UNREPORTED(name) MENU_LEAF(name, 0, 0, 0, fxu_enc_modelcode_unreported, nullptr)
// FXU1 to FXU4 map to 3 to 6 as in the other set-up tables. The rows hang straight under their
// path, so this table needs no parent row in this tree and is defined before the TreeArea that
// takes it.
const CmdArg_t kModelCodeId[] = {
    MODEL_CODE("FXU1", 3),
    MODEL_CODE("FXU2", 4),
    MODEL_CODE("FXU3", 5),
    MODEL_CODE("FXU4", 6),
    MODEL_CODE_UNREPORTED("PNL1"),
    MODEL_CODE_UNREPORTED("PNL2"),
    MODEL_CODE_UNREPORTED("PNL3"),
    MODEL_CODE_UNREPORTED("PNL4"),
    MODEL_CODE_UNREPORTED("SWR1"),
    MODEL_CODE_UNREPORTED("SWR2"),
    CMDARG_END,
};
#undef MODEL_CODE
#undef MODEL_CODE_UNREPORTED

// Misc@Enable@Port Enable
const CmdArg_t kMisc_Enable_PortEnable[] = {
    MENU_NODE("FXU", 0x41u << 24, kMisc_Enable_PortEnable_Fxu),
    CMDARG_END,
};

// Misc@Enable@Port Enable@FXU
const CmdArg_t kMisc_Enable_PortEnable_Fxu[] = {
    MENU_NODE("FXU2", CW(CW_NUMARG1, 4), kMisc_Enable_PortEnable_Fxu_Fxu1),
    MENU_NODE("FXU3", CW(CW_NUMARG1, 5), kMisc_Enable_PortEnable_Fxu_Fxu1),
    MENU_NODE("FXU4", CW(CW_NUMARG1, 6), kMisc_Enable_PortEnable_Fxu_Fxu1),
    MENU_NODE("FXU1", 0, kMisc_Enable_PortEnable_Fxu_Fxu1),
    CMDARG_END,
};

// Misc@Enable@Port Enable@FXU@FXU1
const CmdArg_t kMisc_Enable_PortEnable_Fxu_Fxu1[] = {
    MENU_LEAF("GPI", 0, 0x02, 0x02, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    MENU_LEAF("Editor", 0, 0x02, 0x00, fxu_enc_byte_std_with_cm01, fxu_dec_byte_std_noconv_cm),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4
const CmdArg_t kGlobalEffect_Ch1Ch4[] = {
    MENU_NODE("Combine", 0, kGlobalEffect_Ch1Ch4_Combine),
    MENU_NODE("Combiner Priority", 0, kGlobalEffect_Ch1Ch4_CombinerPriority),
    MENU_NODE("Brick", 0, kGlobalEffect_Ch1Ch4_Brick),
    MENU_NODE("Shadow", 0, kGlobalEffect_Ch1Ch4_Shadow),
    MENU_NODE("3D Mode", 0, kGlobalEffect_Ch1Ch4_N3DMode),
    MENU_NODE("Combine Gp Select", 0, kGlobalEffect_Ch1Ch4_CombineGpSelect),
    CMDARG_END,
};

// Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow Source
const CmdArg_t kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource[] = {
    MENU_NODE("Flat Color", 0, kGlobalEffect_Ch1Ch4_Shadow_Ch1ShadowSource_FlatColor),
    CMDARG_END,
};

// Engineering Setup
const CmdArg_t kEngineeringSetup[] = {
    MENU_NODE("FXU", 0, kEngineeringSetup_Fxu),
    CMDARG_END,
};

// Engineering Setup@FXU
const CmdArg_t kEngineeringSetup_Fxu[] = {
    MENU_NODE("Input", 0, kEngineeringSetup_Fxu_Input),
    MENU_NODE("Output", 0, kEngineeringSetup_Fxu_Output),
    MENU_NODE("Device Interface", 0, kEngineeringSetup_Fxu_DeviceInterface),
    MENU_NODE("Model", 0, kEngineeringSetup_Fxu_Model),
    CMDARG_END,
};

// Engineering Setup@FXU@Input@TBC Center
const CmdArg_t kEngineeringSetup_Fxu_Input_TbcCenter[] = {
    MENU_NODE("Video/Key", 0, kEngineeringSetup_Fxu_Input_TbcCenter_VideoKey),
    MENU_NODE("External Video", 0, kEngineeringSetup_Fxu_Input_TbcCenter_ExternalVideo),
    CMDARG_END,
};

// Misc
const CmdArg_t kMisc[] = {
    MENU_NODE("Enable", 0, kMisc_Enable),
    CMDARG_END,
};

// Misc@Enable
const CmdArg_t kMisc_Enable[] = {
    MENU_NODE("Port Enable", 0, kMisc_Enable_PortEnable),
    CMDARG_END,
};

// Channel copy, swap and undo of the effects units, beside the switcher's rows of one name
// (same common words, so the merged levels read alike whichever registers first).
const CmdArg_t kCopySwap_Fxu[] = {
    MENU_LEAF("FXU", 0x41u << 24, 0x00, 0x03, fxu_enc_copyswap, nullptr),
    CMDARG_END,
};
// NUMARG1 holds the operation here, not a unit or a channel: 0 copies, 1 swaps and 2 undoes. The
// three rows share one leaf, whose encoder therefore depends on the number set at this level. The
// leaf has no decoder, as these are actions and not values to read back.
const CmdArg_t kCopySwap[] = {
    MENU_NODE("Copy", CW(CW_NUMARG1, 0), kCopySwap_Fxu),
    MENU_NODE("Swap", CW(CW_NUMARG1, 1), kCopySwap_Fxu),
    MENU_NODE("Undo", CW(CW_NUMARG1, 2), kCopySwap_Fxu),
    CMDARG_END,
};
// Both spellings of the name open the same table with the same CW_EA value, 0x20. The value has to
// stay equal in the two rows, and equal to that of the switcher's rows of the same name, or the
// merged level would depend on which side registered first.
const CmdArg_t kCopySwapRoot[] = {
    MENU_NODE("Copy Swap", CW(CW_EA, 0x20), kCopySwap),
    MENU_NODE("Copy/Swap", CW(CW_EA, 0x20), kCopySwap),
    CMDARG_END,
};

// A table of one row, since an area takes a table of rows to hang under its path and the level's
// own name has to be one of them.
const CmdArg_t kGlobalEffectRoot[] = {MENU_NODE("Global Effect", 0, kGlobalEffect), CMDARG_END};
// Starts at "FXU" and not at "Engineering Setup", because the area's path already supplies that
// upper level.
const CmdArg_t kEngineeringSetup_FxuRoot[] = {MENU_NODE("FXU", 0, kEngineeringSetup_Fxu), CMDARG_END};
// Gives the "Port Enable" name that the area's path "Misc@Enable" stops short of.
const CmdArg_t kMisc_Enable_PortEnableRoot[] = {MENU_NODE("Port Enable", 0, kMisc_Enable_PortEnable), CMDARG_END};

}  // namespace fxurows_setup

// The areas stand below the tables because objects in one source file are initialised in the order
// they are defined, so the tables are ready when an area takes them. Nothing uses the objects by
// name afterwards; constructing them is what counts. Across source files the order isn't fixed, so
// no area may rely on another menu's area being there first.
static TreeArea gGlobalEffectArea("", fxurows_setup::kGlobalEffectRoot);
// Path and root row together give "Engineering Setup@FXU". Writing FXU into the path as well would
// double that level.
static TreeArea gEngineeringSetup_FxuArea("Engineering Setup", fxurows_setup::kEngineeringSetup_FxuRoot);
// The path already ends in the table's own level, so the unit names follow directly, as in "Model
// Code ID@FXU1", and no one-row root is needed.
static TreeArea gModelCodeIdArea("Engineering Setup@System@Install@License@Model Code ID", fxurows_setup::kModelCodeId);
// Adds "Port Enable" below "Misc@Enable", a level that other menu areas can add rows to as well.
static TreeArea gMisc_Enable_PortEnableArea("Misc@Enable", fxurows_setup::kMisc_Enable_PortEnableRoot);
// Shares its level names with the switcher's copy and swap rows, so the rows of both end up side
// by side.
static TreeArea gFxuCopySwapArea("", fxurows_setup::kCopySwapRoot);
