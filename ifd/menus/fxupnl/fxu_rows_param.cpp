// The effects-unit parameter rows below "FXU": 3D parameter status, edge, video modify, freeze,
// input/output, enhanced video modify, non-linear and light/trail. "0" to "15" below the root
// repeat the whole tree with that channel bitmap (one message per channel). Rows whose
// handlers other menu areas own join later.
#include "core/tree.h"
#include "menus/fxupnl/fxu_crop.h"
#include "menus/fxupnl/rows.h"
#include "menus/fxupnl/fxu_setup.h"
#include "menus/fxupnl/fxu_std.h"

namespace fxurows_param {

// Builds the effects-unit parameter menu as static tables. A row binds a name to a command pair
// and handlers, or opens a deeper table, and CMDARG_END closes each list because the walker gets
// no length. FXU, Edge, Border/Crop, Border, Top descends by sub pointers to 0x50/0x03 with
// scaling id 103. Parents point at tables defined further down, so the tables are declared first,
// and gFxuArea takes the root at the end. This top table passes itself to the channel levels, so
// the tree is cyclic and a walk over all sub tables needs its own limit.
extern const CmdArg_t kFxu[];
// Local and Global open one and the same table; only the CW_FXUCH value in the common word, 0 or
// 1, tells them apart. A row added or changed below therefore applies to both.
extern const CmdArg_t kFxu_Status_N3DParam[];
// The cmd2 values step by 4 per axis: X 0x20, Y 0x24, Z 0x28. The other 3D groups keep that step
// too, apart from Aspect. FXU_LONG rows name no scaling id, unlike the FXU_SHORT rows elsewhere.
extern const CmdArg_t kFxu_Status_N3DParam_Local_Size[];
// X and Y sit at 0xC0 and 0xC4 but Z at 0x88, next to the skew ids 0x80 and 0x84. Z can't be
// worked out from X by adding 8 here.
extern const CmdArg_t kFxu_Status_N3DParam_Local_Aspect[];
// Has two axes, X and Y. The id that would follow, 0x88, is already Aspect's Z, so a further skew
// row can't simply continue the count.
extern const CmdArg_t kFxu_Status_N3DParam_Local_Skew[];
// In the X row both numbers are 0x40: the first is cmd1, shared by the whole 3D group, the second
// is this item's cmd2.
extern const CmdArg_t kFxu_Status_N3DParam_Local_SourceLocation[];
// Target ids are the source ids plus 0x10: X 0x40 becomes 0x50, Y 0x44 becomes 0x54, Z 0x48
// becomes 0x58. Rotation and spin keep the same distance between source and target.
extern const CmdArg_t kFxu_Status_N3DParam_Local_TargetLocation[];
// Takes the lowest ids of the 3D group, 0x10, 0x14 and 0x18. They are items apart from the source
// and target locations.
extern const CmdArg_t kFxu_Status_N3DParam_Local_AxisLocation[];
// Rotation at 0x60 to 0x68 and spin at 0xA0 to 0xA8 are separate items, so writing one row doesn't
// address the other.
extern const CmdArg_t kFxu_Status_N3DParam_Local_SourceRotation[];
// Source rotation plus 0x10: Y goes from 0x64 to 0x74.
extern const CmdArg_t kFxu_Status_N3DParam_Local_TargetRotation[];
// Source spin is source rotation plus 0x40, for example Z 0x68 against 0xA8.
extern const CmdArg_t kFxu_Status_N3DParam_Local_SourceSpin[];
// Target spin is target rotation plus 0x40, for example X 0x70 against 0xB0.
extern const CmdArg_t kFxu_Status_N3DParam_Local_TargetSpin[];
// Perspective has all three axes, 0x90, 0x94 and 0x98. The Perspective table under Flex Shadow is
// something else: 16-bit H and V items under cmd1 0x50.
extern const CmdArg_t kFxu_Status_N3DParam_Local_Perspective[];
// Despite the joint name these rows have ids of their own, 0x30, 0x34 and 0x38. They repeat
// neither Target Location (0x50 on) nor Size (0x20 on).
extern const CmdArg_t kFxu_Status_N3DParam_Local_TargetLocSize[];
// "Flex/Drop Shadow" and "Flex Shadow" are two names for one table, so both spellings of the path
// reach the same rows. Change the shared table, not one of the names, to keep them equal.
extern const CmdArg_t kFxu_Edge[];
// Most rows here do two jobs: a path may stop at Border, which addresses 0x32/0x12, or go on to
// Border, Top, which addresses 0x50/0x03. "Border Color" has no command of its own and merely
// opens its table.
extern const CmdArg_t kFxu_Edge_BorderCrop[];
// All, H and V carry the same pair, 0x50/0x00, and are told apart by their encoders alone, so a
// mix-up of encoders would not show in the ids. Horizontal sides use scaling id 58, vertical ones
// 103, and All takes the horizontal 58.
extern const CmdArg_t kFxu_Edge_BorderCrop_Border[];
// "Soft" and "Inner Soft" are two names for one item, 0x50/0x0F; the outer softness is 0x0A. "All"
// goes through its own encoder instead of an id of its own.
extern const CmdArg_t kFxu_Edge_BorderCrop_BorderSoft[];
// The ids run left 0x1A, right 0x1B, top 0x1C, bottom 0x1D, which is not the row order. Left and
// right scale with 104, top and bottom with 109, so copying a row to another side means changing
// both numbers.
extern const CmdArg_t kFxu_Edge_BorderCrop_Crop[];
// Softness exists twice on the path: the parent row "Edge Soft" is the byte item 0x32/0x15, and
// this row below it is the 16-bit item 0x50/0x05.
extern const CmdArg_t kFxu_Edge_BorderCrop_EdgeSoft[];
// Sets the pattern of the colour groups under cmd1 0x58: luminance at the base, saturation at base
// + 1, hue at base + 2. The base here is 0x00. Hue has scaling id 81, the other two 76.
extern const CmdArg_t kFxu_Edge_BorderCrop_BorderColor[];
// Reuses the Border Color table, so Border Fill, Flat Color, Hue and Border Color, Hue both end at
// 0x58/0x02.
extern const CmdArg_t kFxu_Edge_BorderCrop_BorderFill[];
// "Beveled Edge" and "Edge Mode" share cmd2 0xC0 and differ in cmd1, 0x32 against 0x34. An item is
// known by the pair, never by cmd2 alone.
extern const CmdArg_t kFxu_Edge_BeveledEdge[];
// Offers no rows for single sides. All three rows carry 0x50/0x00, so what is sent depends on the
// encoder named in each row.
extern const CmdArg_t kFxu_Edge_BeveledEdge_BeveledEdge[];
// The sides run left 0xA7, right 0xA8, top 0xA9, bottom 0xAA. Unlike border and crop, all of them
// share one scaling id, 56.
extern const CmdArg_t kFxu_Edge_BeveledEdge_EdgeMode_Light[];
// Inner is 0xA4 and bound 0xA5; the next id, 0xA6, is the density in the Color Adjust table.
extern const CmdArg_t kFxu_Edge_BeveledEdge_EdgeSoft[];
// Density is a value directly at this level and holds for no particular side, while the other rows
// open one colour table per side or the one for all sides.
extern const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust[];
// The pair 0x58/0x00 in these rows is the same as the border luminance in the Border Color table.
// Only the "all" encoders make them the bevel colours, so swapping in a plain FXU_SHORT row would
// address the border instead.
extern const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_All[];
// The four sides are colour groups 4 apart: left 0x40, right 0x44, top 0x48, bottom 0x4C. Hue of
// the top edge is thus 0x48 + 2 = 0x4A.
extern const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Top[];
// First of the four side groups: base 0x40, so saturation is 0x41. The id 0x43 after the hue has
// no row.
extern const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Left[];
// Base 0x44, which is the left group plus 4 for each of the three rows.
extern const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Right[];
// Base 0x4C. The group that follows at 0x50 already belongs to the Edge Matte of Sketch.
extern const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Bottom[];
// "Outline" is a plain byte item with nothing below it, while the other two rows hold a value and
// open a table as well.
extern const CmdArg_t kFxu_Edge_KeyBorder[];
// From here on some ids need more than one byte. By the message layout in fxu_route.h, 0x160
// travels as cmd2 high 0x01 and low 0x60. "All" carries the id of H, 0x160, and is set apart from
// it by its encoder.
extern const CmdArg_t kFxu_Edge_KeyBorder_KeyBorder[];
// Colour group with base 0x60, so hue is 0x62 with scaling id 81.
extern const CmdArg_t kFxu_Edge_KeyBorder_KeyBorderFill_FlatColor[];
// Edge Position and Color Adjust are levels without a command. "Round Corner" is the one row here
// that is a value with no table below.
extern const CmdArg_t kFxu_Edge_ArtEdge[];
// H and Left share 0x180, V and Top share 0x182, and All uses 0x180 again. The side rows address
// one item each, while H, V and All go through encoders of their own. Horizontal widths scale with
// 75, vertical ones with 97.
extern const CmdArg_t kFxu_Edge_ArtEdge_ArtEdge[];
// Left 0x184, right 0x185, top 0x186, bottom 0x187, directly after the four widths. "All" starts
// from the first of them, 0x184, with the horizontal scaling id 104.
extern const CmdArg_t kFxu_Edge_ArtEdge_EdgePosition[];
// "All" carries 0x18A, the id of Outer H, not the first id of the table, 0x188. Keep that in mind
// when comparing with the other "All" rows, which carry the lowest id of their group or 0x00.
extern const CmdArg_t kFxu_Edge_ArtEdge_Soft[];
// Angle is both a level and the row in it, so the whole path ends Rotation, Angle, Angle. The
// row's id is 0x18F.
extern const CmdArg_t kFxu_Edge_ArtEdge_Rotation_Angle[];
// The speed id 0x190 follows the angle's 0x18F. It scales with 56 where the angle uses 63.
extern const CmdArg_t kFxu_Edge_ArtEdge_Rotation_Speed[];
// Six names lead to four tables: "Rainbow Matte" opens the Gradation Matte table and "Radial
// Rainbow" the Radial Gradation table. The extra names add no items of their own.
extern const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource[];
// Also opened as "Color 1" under Color Adjust, so both paths edit the group at 0x64.
extern const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_FlatColor[];
// H and V, 0x18D and 0x18E, appear again in the Rainbow Gradation table; a value set in one mode
// is the same item in the other.
extern const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_GradationMatte[];
// Its one row, 0x192, is the item that Rainbow Gradation lists as "RBW Soft".
extern const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_RadialGradation[];
// Combines the two simpler tables: H, V and "GRD Soft" (0x191) are the rows of Gradation Matte,
// and "RBW Soft" (0x192) is the row of Radial Gradation. The names differ because both softnesses
// stand side by side here.
extern const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_RainbowGradation[];
// Color 1 is an ordinary colour group under cmd1 0x58, whereas colours 2 and 3 are items under
// cmd1 0x50. Code that handles colours by cmd1 alone would miss the latter two.
extern const CmdArg_t kFxu_Edge_ArtEdge_ColorAdjust[];
// The third row is a hue offset with scaling id 68, not a hue with 81. The ids are consecutive,
// 0x193 to 0x195, under cmd1 0x50.
extern const CmdArg_t kFxu_Edge_ArtEdge_ColorAdjust_Color2[];
// Color 2 plus 3: luminance goes from 0x193 to 0x196, saturation from 0x194 to 0x197 and the hue
// offset from 0x195 to 0x198.
extern const CmdArg_t kFxu_Edge_ArtEdge_ColorAdjust_Color3[];
// Holds two kinds of shadow: the flex shadow rows at 0xE0 and up and the drop shadow rows at 0x108
// and 0x109. That is why the parent opens it under a joint name as well.
extern const CmdArg_t kFxu_Edge_FlexShadow[];
// Size All, Soft and Density stand here and in the Size table with equal ids. A change to one of
// these rows has to be made in both places.
extern const CmdArg_t kFxu_Edge_FlexShadow_FlexShadow[];
// Colour group with base 0x68; the drop shadow has its own group at 0x80.
extern const CmdArg_t kFxu_Edge_FlexShadow_FlexShadowFill_FlatColor[];
// H and V can be set singly, 0x1A2 and 0x1A3, or together with "Size All", which carries the id of
// H and its own encoder. Size uses scaling id 71.
extern const CmdArg_t kFxu_Edge_FlexShadow_Size[];
// These are the lowest ids of the flex shadow, 0x1A0 and 0x1A1. H scales with 58 and V with 103,
// the same split as for the border sides.
extern const CmdArg_t kFxu_Edge_FlexShadow_AxisLoc[];
// Takes 0x1A6 and 0x1A7. Both directions scale with 56, so H and V need no separate scaling here.
extern const CmdArg_t kFxu_Edge_FlexShadow_Skew[];
// Continues the skew ids with 0x1A8 and 0x1A9; 0x1AA after them is already the shadow's softness.
extern const CmdArg_t kFxu_Edge_FlexShadow_Perspective[];
// Byte items, not 16-bit values: 0x32/0xE1 and 0x32/0xE2, right after the flex shadow's own 0xE0.
extern const CmdArg_t kFxu_Edge_FlexShadow_Invert[];
// This density, 0x1AC, belongs to the combined shadow. The flex shadow's is 0x1AB and the drop
// shadow's 0x202.
extern const CmdArg_t kFxu_Edge_FlexShadow_CombineShadow[];
// The ids start a new block at 0x200, sent as high byte 0x02 and low byte 0x00. The parent's byte
// item is 0x32/0x108, so value and parent share no numbering.
extern const CmdArg_t kFxu_Edge_FlexShadow_DropShadow[];
// Base 0x80, the highest colour group in these tables. Hue is 0x82.
extern const CmdArg_t kFxu_Edge_FlexShadow_DropShadowColor[];
// Wipe Crop and Invert are values at this level; Pattern Select, Position/Size, Aspect and Edge
// are levels without a command.
extern const CmdArg_t kFxu_Edge_WipeCrop[];
// Mixes two widths: the multi counts are 16-bit items with scaling id 12, while "Invert Type" is
// the item 0x34/0xDA served by the byte_knob handler pair and has no scaling id.
extern const CmdArg_t kFxu_Edge_WipeCrop_Multi[];
// Both rows are repeated in the Position/Size table with the same ids, 0x1D2 and 0x34/0xD8, so
// either menu page changes the same items.
extern const CmdArg_t kFxu_Edge_WipeCrop_PatternSelect[];
// H, V and size run from 0x1D0 to 0x1D2. "Pattern" goes through byte_knob because its item is
// under cmd1 0x34, not among the 16-bit values.
extern const CmdArg_t kFxu_Edge_WipeCrop_PositionSize[];
// One row, 0x1D3. Position, size, aspect, angle, speed and softness lie at 0x1D0 to 0x1D6, in the
// same order as those of Color Mix at 0x1B0 to 0x1B6.
extern const CmdArg_t kFxu_Edge_WipeCrop_Aspect[];
// The angle is 0x1D4 with scaling id 63, which the rotation angles of Art Edge, Color Mix and Mask
// use too.
extern const CmdArg_t kFxu_Edge_WipeCrop_Rotation_Angle[];
// The speed is 0x1D5 with scaling id 56, one id after the angle.
extern const CmdArg_t kFxu_Edge_WipeCrop_Rotation_Speed[];
// Amplitude, frequency and speed at 0x1DC, 0x1DD and 0x1DE. The byte item of the row that opens
// this table is 0x32/0xF7.
extern const CmdArg_t kFxu_Edge_WipeCrop_HMod[];
// H Mod plus 3: amplitude 0x1DF, frequency 0x1E0, speed 0x1E1. The step into 0x1E0 is ordinary
// counting, not a new block.
extern const CmdArg_t kFxu_Edge_WipeCrop_VMod[];
// Border, Soft and Soft Border are three byte items, 0xF4, 0xF3 and 0xF5, not values of one item.
// The tables below them overlap in the border width.
extern const CmdArg_t kFxu_Edge_WipeCrop_Edge[];
// The width 0x1D7 is listed again under Soft Border, so it is one width for both kinds of edge.
extern const CmdArg_t kFxu_Edge_WipeCrop_Edge_Border[];
// Softness without a border is 0x1D6; the inner and outer softness of a soft border are separate
// items.
extern const CmdArg_t kFxu_Edge_WipeCrop_Edge_Soft[];
// Shares the width 0x1D7 with the plain border and adds inner softness 0x1D8 and outer softness
// 0x1D9.
extern const CmdArg_t kFxu_Edge_WipeCrop_Edge_SoftBorder[];
// Colour group with base 0x78, giving hue 0x7A. The groups below it at 0x70 and 0x74 are the two
// colours of Color Mix.
extern const CmdArg_t kFxu_Edge_WipeCrop_BorderFill_FlatColor[];
// Built like Wipe Crop, with pattern, position, aspect, rotation and modulation pages, but with
// its own ids. Tables can't be shared between the two.
extern const CmdArg_t kFxu_Edge_ColorMix[];
// Base 0x70. Color2 is the same group plus 4.
extern const CmdArg_t kFxu_Edge_ColorMix_Color1[];
// Base 0x74, so saturation is 0x75 and hue 0x76.
extern const CmdArg_t kFxu_Edge_ColorMix_Color2[];
// The multi counts are 0x1B8 and 0x1B9, which is not Wipe Crop's 0x1DA minus 0x20. The parallel
// between the two pages holds only up to the softness at base + 6.
extern const CmdArg_t kFxu_Edge_ColorMix_Multi[];
// Size, softness and pattern stand here and in the Position/Size table with equal ids; keep the
// two lists in step.
extern const CmdArg_t kFxu_Edge_ColorMix_MixPatternSelect[];
// The Mix Pattern Select rows with H and V in front. H scales with 58 and V with 103 as for other
// positions.
extern const CmdArg_t kFxu_Edge_ColorMix_PositionSize[];
// Aspect is 0x1B3, between the size 0x1B2 and the angle 0x1B4.
extern const CmdArg_t kFxu_Edge_ColorMix_Aspect[];
// The angle row, 0x1B4, matches Wipe Crop's 0x1D4 minus 0x20.
extern const CmdArg_t kFxu_Edge_ColorMix_Rotation_Angle[];
// The speed row, 0x1B5, matches Wipe Crop's 0x1D5 minus 0x20.
extern const CmdArg_t kFxu_Edge_ColorMix_Rotation_Speed[];
// Three consecutive ids, 0x1BA to 0x1BC; frequency and amplitude share scaling id 76, speed uses
// 56.
extern const CmdArg_t kFxu_Edge_ColorMix_HMod[];
// H Mod plus 3, from 0x1BD to 0x1BF, which ends the Color Mix block.
extern const CmdArg_t kFxu_Edge_ColorMix_VMod[];
// Defocus is 0x32/0x57 and Blur 0x32/0x56, while their modes are 0x34/0x58 and 0x34/0x59. The
// order is reversed between the two commands, so don't derive a mode's id from its effect's.
extern const CmdArg_t kFxu_VideoModify_DefocusBlur[];
// Video and key alternate: Video H 0x6E, Key H 0x6F, Video V 0x70, Key V 0x71. The rows for
// several of them at once carry 0x00 and rely on encoders. "V/K All", "V/K H" and "V/K V" are
// second names for All, H and V with the same encoders.
extern const CmdArg_t kFxu_VideoModify_DefocusBlur_Defocus[];
// Same layout as Defocus with each single id 5 higher, for example Key V 0x71 + 5 = 0x76. The
// combined rows need blur encoders of their own, since the table gives them the same 0x50/0x00 as
// the defocus ones.
extern const CmdArg_t kFxu_VideoModify_DefocusBlur_Blur[];
// The level and its one row share a name, so the byte item 0x32/0x52 is reached by giving "Multi
// Move" twice.
extern const CmdArg_t kFxu_VideoModify_MultiMove[];
// Center X uses scaling id 104 and Center Y 108, which is neither the 103 of most V positions nor
// the 109 of the crop sides.
extern const CmdArg_t kFxu_VideoModify_MultiMove_MultiMove[];
// "Poster/Solar" and "Contrast" carry cmd2 0x00 and their own encoders, since each stands for
// items listed singly below it: 0x65 and 0x64, or 0x62 and 0x63. "Poster/Sola" only opens the
// table and has no command, and "Sola" is a second name for Solar's 0x64.
extern const CmdArg_t kFxu_VideoModify_ColorModify[];
// Mix Y is 0x98 and Mix C 0x99. "Mix All" has no id of its own and depends on its encoder.
extern const CmdArg_t kFxu_VideoModify_ColorModify_Sepia[];
// Opened by both "Poster/Solar" and "Poster/Sola", which is why the solar row also exists under
// the short name "Sola". Both rows are 0x91.
extern const CmdArg_t kFxu_VideoModify_ColorModify_PosterSolar[];
// The ids go 0x92, 0x93, 0x94 and then 0x96 for C Gain; 0x95 has no row. The clip uses scaling id
// 80 where the gains and the offset use 56.
extern const CmdArg_t kFxu_VideoModify_ColorModify_Contrast[];
// Colour group with base 0x24, between the trail colour at 0x20 and the motion decay colour at
// 0x28.
extern const CmdArg_t kFxu_VideoModify_ColorModify_SepiaColor[];
// A one-row level: "Mosaic" twice on the path addresses the byte item 0x32/0x68, and a third name
// picks size or aspect.
extern const CmdArg_t kFxu_VideoModify_Mosaic[];
// Size 0x9A and aspect 0x9B follow the sepia mix ids 0x98 and 0x99 directly.
extern const CmdArg_t kFxu_VideoModify_Mosaic_Mosaic[];
// "Mask" at this level is a mere opener without a command; the byte items are one level down.
// Rotation and Invert are the items with a command here.
extern const CmdArg_t kFxu_VideoModify_Mask[];
// Group 1, 0xD0, is the item the Sketch and Metal pages list as "Mask", and group 2, 0xD1, is the
// "Mask" of Glow. A change to either shows on those pages as well.
extern const CmdArg_t kFxu_VideoModify_Mask_Mask[];
// The pattern here is a 16-bit item, 0x50/0x170 with scaling id 11, not a byte_knob item as in
// Wipe Crop and Color Mix. It is the lowest id of the group though it stands last.
extern const CmdArg_t kFxu_VideoModify_Mask_PositionSize[];
// Aspect is 0x177, after the angle and speed ids, so this group has another order than Wipe Crop,
// where aspect comes before the angle.
extern const CmdArg_t kFxu_VideoModify_Mask_Aspect[];
// The angle is 0x175, directly after the softness 0x174.
extern const CmdArg_t kFxu_VideoModify_Mask_Rotation_Angle[];
// The speed is 0x176, between the angle and the aspect.
extern const CmdArg_t kFxu_VideoModify_Mask_Rotation_Speed[];
// "Pattern" opens the whole Position/Size table, so Pattern Select, Pattern, Size is a valid path
// and ends at the same 0x173 as Position/Size, Size.
extern const CmdArg_t kFxu_VideoModify_Mask_PatternSelect[];
// "Video Timing" and "Freeze Timing" are two names for 0x34/0x32. The "Freeze" row carries
// 0x00/0x00, so its ids name no item; the single kinds of freeze are in the table below it.
extern const CmdArg_t kFxu_Freeze_Freeze[];
// Hard Freeze, Time Strobe and Film are 0x31, 0x32 and 0x33 under cmd1 0x32. The timing rows of
// the parent use 0x32 and 0x33 too, but under cmd1 0x34.
extern const CmdArg_t kFxu_Freeze_Freeze_Freeze[];
// The duration uses scaling id 130, the same as the trail interval, while Live uses the common 76.
extern const CmdArg_t kFxu_Freeze_Freeze_Freeze_TimeStrobe[];
// The item 0x50/0x33 has the cmd2 of the byte row that opens it, 0x32/0x33. Only cmd1 separates
// the two.
extern const CmdArg_t kFxu_Freeze_Freeze_Freeze_Film[];
// Both rows have cmd2 0x10; cmd1 0x32 is the background itself and 0x34 its fill.
extern const CmdArg_t kFxu_InputOutput_Bkgd[];
// Colour group with base 0x04, the next after the border colour at 0x00. The Flat Color entry of
// Bkgd Fill opens this table as well.
extern const CmdArg_t kFxu_InputOutput_Bkgd_Bkgd[];
// Holds no items of its own: Flat Color leads back to the Bkgd colour table, so both paths set the
// same three values.
extern const CmdArg_t kFxu_InputOutput_Bkgd_BkgdFill[];
// "Front" and "Back" here open the invert rows and carry no command. They are not the "Front" and
// "Back" items under Shaped Video, nor the "Front Key" and "Back Key" rows.
extern const CmdArg_t kFxu_InputOutput_VideoKey[];
// The front inverts are 0x7A and 0x7B, which are not the back ids plus a round step, so look each
// one up.
extern const CmdArg_t kFxu_InputOutput_VideoKey_Front[];
// The back inverts are 0x71 and 0x72, right after Separate Side at 0x70.
extern const CmdArg_t kFxu_InputOutput_VideoKey_Back[];
// The parent row of the same name is the byte item 0x32/0x7E; this one is the 16-bit value
// 0x50/0x80.
extern const CmdArg_t kFxu_InputOutput_VideoKey_KeyDensity[];
// The three byte items 0x20, 0x21 and 0x22 are set independently, one each for front, back and
// output.
extern const CmdArg_t kFxu_InputOutput_VideoKey_ShapedVideo[];
// "Lum Key" and "Ext Key" share one table, so clip and gain are the same two items whichever key
// type the path names.
extern const CmdArg_t kFxu_InputOutput_VideoKey_FrontKey[];
// Front clip 0x81 and gain 0x82. The clip has scaling id 69, the gain 56.
extern const CmdArg_t kFxu_InputOutput_VideoKey_FrontKey_ExtKey[];
// As for the front key, both key types open the same table, here the one with the back key's ids.
extern const CmdArg_t kFxu_InputOutput_VideoKey_BackKey[];
// The front key's ids plus 3: clip 0x84, gain 0x85, with unchanged scaling ids.
extern const CmdArg_t kFxu_InputOutput_VideoKey_BackKey_ExtKey[];
// The items run from 0x18 to 0x1C under cmd1 0x34, except the moire filter, which is 0x32/0x7F.
// Video and key mode are two items, 0x18 and 0x19, above one shared table.
extern const CmdArg_t kFxu_InputOutput_Process[];
// Three names lead to one table. It is opened from the video row and from the key row, so it must
// hold the names of both, among them "Adaptive", which is a value of the key mode.
extern const CmdArg_t kFxu_InputOutput_Process_VideoFieldFrameMode[];
// Two parent modes times three names make six paths to this single item, 0x34/0x1A. The adaptive
// mode is therefore common to video and key.
extern const CmdArg_t kFxu_InputOutput_Process_VideoFieldFrameMode_AdaptiveYC[];
// The value is the item 0x34/0x1D, served by byte_knob, while the parent row is the byte item
// 0x32/0x7F.
extern const CmdArg_t kFxu_InputOutput_Process_AntiMoireFilter[];
// These rows use cmd1 0x12 and not the 0x32 and 0x34 of the effect pages. Six of them return in
// the Graphic Type table with the same ids, for example "Grid" at 0x84 in both; "Light" stands
// only here.
extern const CmdArg_t kFxu_InputOutput_Graphic[];
// The 16-bit value is under cmd1 0x15, 0x81, while the byte row above it is 0x12/0x89. The low ids
// of the two commands don't correspond. Scaling id 126 is used by no other row here.
extern const CmdArg_t kFxu_InputOutput_Graphic_AutoErase[];
// Same split as Auto Erase: the byte row is 0x12/0x88, the value 0x15/0x80.
extern const CmdArg_t kFxu_InputOutput_Graphic_Scale[];
// Repeats rows of the parent table, so a renumbered graphic item has to be changed in both lists.
extern const CmdArg_t kFxu_InputOutput_Graphic_GraphicType[];
// "Mask" is the group 1 item 0x32/0xD0 of the Video Modify mask page, not one private to Sketch.
// "Canvas Type" and "Chroma Type" are separate items, 0xB9 and 0xBA, but open the same table.
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch[];
// "Edge Color", "Draw" and "Sketch" open one table; Sharp and Relief have their own because their
// values differ.
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode[];
// The ids run clip 0x140, gain 0x141, mix 0x142, C gain 0x143, unlike the row order. Mix and gain
// appear again in the Relief table.
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode_Sketch[];
// H is 0x146 and V 0x147. "All" carries the id of H and is distinguished by its encoder, as in the
// Key Border table.
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode_Sharp[];
// Mix 0x142 and gain 0x141 are the Sketch table's items; angle 0x145 and offset 0x144 belong to
// Relief. Changing the mix in one mode changes it for the other.
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode_Relief[];
// Colour group with base 0x50, next after the bevel groups, which end at 0x4E.
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_EdgeMatte[];
// Colour group with base 0x54, apart from the Edge Matte at 0x50 although both are mattes of
// Sketch.
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_CanvasType_Matte[];
// Serves two parents, Canvas Type and Chroma Type, as its two path notes say. Either way "Matte"
// ends in the same colour group, so a row meant for one parent alone would need a table of its
// own.
extern const CmdArg_t kFxu_EnhancedVideoModify_Sketch_ChromaType[];
// "Mask" is 0x32/0xD0 again, shared with Sketch and the mask page, so this page has no mask switch
// to itself.
extern const CmdArg_t kFxu_EnhancedVideoModify_Metal[];
// Y Clip has scaling id 76 here but 80 on the Contrast page, and Y Offset 76 instead of 56. The
// equal names don't make the rows interchangeable.
extern const CmdArg_t kFxu_EnhancedVideoModify_Metal_Metal[];
// Lists saturation 0x59 and hue 0x5A without a luminance row. Counting base + 1 and base + 2 as in
// the other colour groups, the base would be 0x58.
extern const CmdArg_t kFxu_EnhancedVideoModify_Metal_MetalMode_Variable[];
// Dim and Fade are separate byte items, 0x38 and 0x3C, and each opens its own start and gain. The
// flat colour is one for the page.
extern const CmdArg_t kFxu_EnhancedVideoModify_DimFade[];
// Start 0x88 and gain 0x89; Fade has the same rows 4 ids higher.
extern const CmdArg_t kFxu_EnhancedVideoModify_DimFade_Dim[];
// Colour group with base 0x2C, after the motion decay colours, which take 0x28 to 0x2B.
extern const CmdArg_t kFxu_EnhancedVideoModify_DimFade_FlatColor[];
// Dim plus 4: start 0x8C, gain 0x8D.
extern const CmdArg_t kFxu_EnhancedVideoModify_DimFade_Fade[];
// "Mask" here is 0xD1, group 2 of the mask page, whereas Sketch and Metal use group 1 at 0xD0.
extern const CmdArg_t kFxu_EnhancedVideoModify_Glow[];
// Clip, gain and softness at 0x158 to 0x15A. Gain scales with 56, the other two with 76.
extern const CmdArg_t kFxu_EnhancedVideoModify_Glow_Glow[];
// Colour group with base 0x5C, so hue is 0x5E.
extern const CmdArg_t kFxu_EnhancedVideoModify_Glow_Matte[];
// "Type" and "Non Linear" are the same row under two names, and the FXU table also opens this
// level under two names. One item can thus be written in four ways, for example starting "Non
// Linear/Corner Pin", "Type" or "Non Linear", "Non Linear".
extern const CmdArg_t kFxu_NonLinear[];
// Each type row carries 0x00/0x00, so its ids don't tell which effect it is; the name and the sub
// table do. The ids below are reused from type to type: 0x50/0xE0 is "Amp H" in Wave and
// "Transition" in Rings. A message must be read together with the effect type.
extern const CmdArg_t kFxu_NonLinear_Type[];
// The mode takes 0x34/0xA1 here, which moves the forms on to 0xA2 and 0xA3. Mosaic Glass has no
// mode and starts its forms at 0xA1, so it can't share the Form table.
extern const CmdArg_t kFxu_NonLinear_Type_Wave[];
// H and V alternate: amplitude 0xE0 and 0xE1, frequency 0xE2 and 0xE3, offset 0xE4 and 0xE5, speed
// 0xE6 and 0xE7, then the slant at 0xE8. Mosaic Glass opens the same table under its own name.
extern const CmdArg_t kFxu_NonLinear_Type_Wave_Mode_HV[];
// The H rows of the "H&V" table plus the slant, with unchanged ids. The V items have no row in
// this mode.
extern const CmdArg_t kFxu_NonLinear_Type_Wave_Mode_Size[];
// "Form" is a second name for "Form H", both 0x34/0xA2, for the path that gives no direction.
extern const CmdArg_t kFxu_NonLinear_Type_Wave_Form[];
// "Random" equals "Random H" at 0xE9. "Random All" has no id in the table and goes through the
// wave encoder, which is why Mosaic Glass keeps a table of its own.
extern const CmdArg_t kFxu_NonLinear_Type_Wave_Random[];
// "Size" and "Offset" without a direction are the H items, 0xEB and 0xED. H and V alternate, so
// 0xEC is Size V and not Offset H.
extern const CmdArg_t kFxu_NonLinear_Type_Wave_Range[];
// Plain "Envelope" is the H item, 0xEF. Wave and Mosaic Glass share the table because the ids are
// equal for both.
extern const CmdArg_t kFxu_NonLinear_Type_Wave_RangeEnvelope[];
// Takes range, range envelope and the amplitude table from Wave and has its own Form and Random
// tables, where an id or an encoder differs. A change to the borrowed Wave tables shows here too.
extern const CmdArg_t kFxu_NonLinear_Type_MosaicGlass[];
// Each id is one lower than in Wave: Form H 0xA1, Form V 0xA2. Using Wave's table would send the H
// form to the V item.
extern const CmdArg_t kFxu_NonLinear_Type_MosaicGlass_Form[];
// The ids match Wave's Random table row by row; the difference is the encoder of "Random All". The
// tables have to stay apart for that one row.
extern const CmdArg_t kFxu_NonLinear_Type_MosaicGlass_Random[];
// Has one direction, so the byte ids close up: Range Rev is 0xA4 and Range Envelope 0xA5, where
// Wave has 0xA5 for Range Rev V and 0xA6 for the envelope.
extern const CmdArg_t kFxu_NonLinear_Type_Flag[];
// Five consecutive ids, 0xE0 to 0xE4, since no V items lie between them. Frequency is therefore
// 0xE1, which in Wave is Amp V.
extern const CmdArg_t kFxu_NonLinear_Type_Flag_Flag[];
// One form at 0x34/0xA1, the id that is the mode in Wave.
extern const CmdArg_t kFxu_NonLinear_Type_Flag_Form[];
// 0xE5 follows the slant at 0xE4. In Wave the same id is Offset V.
extern const CmdArg_t kFxu_NonLinear_Type_Flag_Random[];
// Size 0xE6 and offset 0xE7, with no second names since there is a single direction.
extern const CmdArg_t kFxu_NonLinear_Type_Flag_Range[];
// The envelope is 0xE8, the last of Flag's 16-bit ids.
extern const CmdArg_t kFxu_NonLinear_Type_Flag_RangeEnvelope[];
// Carries no random or range rows, unlike Wave and Flag; Lock is its one byte item at this level.
extern const CmdArg_t kFxu_NonLinear_Type_Twist[];
// The V amplitude comes first, 0xE0, and H second, 0xE1, the reverse of Wave. Frequency and speed
// exist for V alone. Offset H scales with 56 and Offset V with 57.
extern const CmdArg_t kFxu_NonLinear_Type_Twist_Twist[];
// Here too V comes first: Form V is 0xA1 and Form H 0xA2, although H is listed first.
extern const CmdArg_t kFxu_NonLinear_Type_Twist_Form[];
// The directions are R and A instead of H and V. "Plus Only" at 0xA2 pushes the following byte
// items up by one against Wave: Random 0xA3, Range 0xA4, and the envelope 0xA7.
extern const CmdArg_t kFxu_NonLinear_Type_Ripple[];
// The R items with Amp A added; the other A items are reached through the Angular or Both mode.
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Radial[];
// The mirror image of Radial: the A items with Amp R added. Offset A has scaling id 63, which the
// angles use, where Offset R has 58.
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Angular[];
// The union of the Radial and Angular rows with the same ids. Switching the mode doesn't switch to
// other items.
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Both[];
// The R items plus a shape. "Shape" is the byte item 0x34/0xA4 in the middle of 16-bit rows, and
// aspect and angle are 0xEA and 0xEB.
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Shape[];
// "Form" is a second name for "Form R". The ids start at 0xA2 because the mode holds 0xA1, as in
// Wave.
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Form[];
// Random R 0xEC, Random A 0xED; the plain "Random" is the R item. "Random All" needs the ripple
// encoder since Wave's ids, 0xE9 and 0xEA, mean Position V and Aspect here.
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Random[];
// 0xE8 and 0xE9, between the speeds and the aspect of the Shape mode. H and V scale differently,
// 58 and 103.
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Position[];
// R and A alternate: sizes 0xEE and 0xEF, offsets 0xF0 and 0xF1. The plain names stand for R.
// Offset A takes scaling id 63 instead of 58.
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Range[];
// Envelope R 0xF2 and A 0xF3, the highest of Ripple's 16-bit ids; the plain name is R.
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_RangeEnvelope[];
// Its four tables also serve Broken Glass, and single ones serve Flying Bars and Melt. Look at
// those types before changing anything below Rings.
extern const CmdArg_t kFxu_NonLinear_Type_Rings[];
// Opened by Rings, Broken Glass and Melt, for which density and random lie at 0xE8 and 0xE9.
// Explosion, Swirl and Character Trail have tables of their own because their pixel ids start
// elsewhere.
extern const CmdArg_t kFxu_NonLinear_Type_Rings_Pixel[];
// Shared with Broken Glass. The scaling ids are 102 and 104, not the 58 and 103 of the Ripple and
// Swirl positions.
extern const CmdArg_t kFxu_NonLinear_Type_Rings_Position[];
// Shared with Broken Glass. Flying Bars can't use it, because its third item, 0xE2, is an angle
// instead of a spiral.
extern const CmdArg_t kFxu_NonLinear_Type_Rings_Transition[];
// Width, random and angle at 0xE3 to 0xE5 hold for Rings, Broken Glass and Flying Bars alike, so
// one table serves all three.
extern const CmdArg_t kFxu_NonLinear_Type_Rings_Partition[];
// Rings plus one byte item, "Direction" at 0x32/0xA2. It adds no 16-bit values of its own.
extern const CmdArg_t kFxu_NonLinear_Type_BrokenGlass[];
// Differs from the Rings transition in the third row: 0xE2 is "Angle" with scaling id 63 here,
// "Spiral" with 67 there.
extern const CmdArg_t kFxu_NonLinear_Type_FlyingBars_Transition[];
// The mode is a plain value with no table below it, unlike the modes of Wave, Ripple, Split, Lens
// and Explosion.
extern const CmdArg_t kFxu_NonLinear_Type_Blind[];
// The position is 0xE7 and 0xE8, after the partition ids, although the level stands first.
extern const CmdArg_t kFxu_NonLinear_Type_Blind_Position[];
// Rotation 0xE0 uses scaling id 63 as an angle does; perspective 0xE1 uses 76.
extern const CmdArg_t kFxu_NonLinear_Type_Blind_Transition[];
// Five ids from 0xE2 to 0xE6. The offset scales with 102 while width and number use 76.
extern const CmdArg_t kFxu_NonLinear_Type_Blind_Partition[];
// The byte ids stop at the mode; sides and positions are all 16-bit items in the tables below.
extern const CmdArg_t kFxu_NonLinear_Type_Split[];
// "Double" and "Single" open one table, so the sides are the same items in both modes.
extern const CmdArg_t kFxu_NonLinear_Type_Split_Mode[];
// The sides are not consecutive: left 0xE0, top 0xE1, then right 0xEB and bottom 0xEC, with the
// position at 0xE2 and 0xE3 in the gap. "Transition H" and "Transition V" carry an encoder but a
// null decoder, so these two rows can't be decoded for reading.
extern const CmdArg_t kFxu_NonLinear_Type_Split_Mode_Single[];
// 0xE2 and 0xE3 directly follow the left and top items. H scales with 60, V with 105.
extern const CmdArg_t kFxu_NonLinear_Type_Split_Position[];
// H takes the even ids and V the odd ones from 0xE0 to 0xE7: Skew H 0xE4, Skew V 0xE5. The angle
// is 0xEA because 0xE8 and 0xE9 are the position.
extern const CmdArg_t kFxu_NonLinear_Type_SplitSlide_SplitSlide[];
// H and V share scaling id 102 here, unlike the position of Split with 60 and 105.
extern const CmdArg_t kFxu_NonLinear_Type_SplitSlide_Position[];
// The four directions are separate byte items, 0xA1 to 0xA4, not values of one mode item. Each can
// be written without touching the others.
extern const CmdArg_t kFxu_NonLinear_Type_Mirror[];
// H scales with 58 and V with 101, a pair used again for the texture position of Spot Lighting.
extern const CmdArg_t kFxu_NonLinear_Type_Mirror_Position[];
// The angle comes first in the ids, 0xE0, though last in the rows. The intervals are 0xE1 and 0xE2
// with scaling id 83, the offsets 0xE3 and 0xE4 with 60.
extern const CmdArg_t kFxu_NonLinear_Type_MultiMirror_MultiMirror[];
// 0xE5 and 0xE6 follow the offsets. V uses 60 as H does, not the 105 of Split and Kaleidoscope.
extern const CmdArg_t kFxu_NonLinear_Type_MultiMirror_Position[];
// Cyclic and the two mirrors are independent byte items, 0xA1 to 0xA3.
extern const CmdArg_t kFxu_NonLinear_Type_Kaleidoscope[];
// Offset and position are different items: the offset here is 0xE2 and 0xE3, the position 0xE4 and
// 0xE5.
extern const CmdArg_t kFxu_NonLinear_Type_Kaleidoscope_Kaleidoscope[];
// Scales with 60 and 105, like the offset rows of this effect.
extern const CmdArg_t kFxu_NonLinear_Type_Kaleidoscope_Position[];
// "Lens Only" is 0x32/0xA1 and "Mode" 0x34/0xA1, so again cmd1 decides between two items with one
// cmd2.
extern const CmdArg_t kFxu_NonLinear_Type_Lens[];
// 0xE6 and 0xE7 come after the V items that the Cross mode uses, so the position is the same item
// in every lens mode.
extern const CmdArg_t kFxu_NonLinear_Type_Lens_Position[];
// Rectangle, Star, Heart and Circle open the Circle table; Bar and Cross have fewer or other
// values and so have their own.
extern const CmdArg_t kFxu_NonLinear_Type_Lens_Mode[];
// Aspect 0xE8 and angle 0xE9 lie behind the position ids, not next to the size at 0xE2.
extern const CmdArg_t kFxu_NonLinear_Type_Lens_Mode_Circle[];
// The Circle rows without the aspect, with the same ids. A value carries over when the mode
// changes between them.
extern const CmdArg_t kFxu_NonLinear_Type_Lens_Mode_Bar[];
// Adds the V items, 0xE3 to 0xE5, which are the H ids plus 3, and has neither angle nor aspect.
extern const CmdArg_t kFxu_NonLinear_Type_Lens_Mode_Cross[];
// Level, effect and value table carry similar names: the 0x32/0xA1 item is "Mod V", while the
// inner "Circle" is an opener without a command.
extern const CmdArg_t kFxu_NonLinear_Type_Circle[];
// The radius is the effect's single 16-bit value here, at 0xE0. It has nothing to do with the
// Circle modes of Lens and Explosion, where 0xE0 is the magnification or the transition.
extern const CmdArg_t kFxu_NonLinear_Type_Circle_Circle[];
// Holds the position next to the curves instead of in a table of its own, with the 60 and 105
// scaling pair.
extern const CmdArg_t kFxu_NonLinear_Type_Panorama_Panorama[];
// "Back Video" is 0x34/0xA1 and "Split Mode" 0x34/0xA2. Roll has the same rows and the same inner
// tables.
extern const CmdArg_t kFxu_NonLinear_Type_PageTurn[];
// Opened as "Page Turn" and as "Roll". Offset is 0xE1 here but 0xE2 in the Cylinder table, so
// those two effects can't join in.
extern const CmdArg_t kFxu_NonLinear_Type_PageTurn_PageTurn[];
// Used by Page Turn, Roll, Cylinder and Sphere, all with the back video item at 0x34/0xA1. "Hue
// Rotation" and "Flat" open the same colour rows.
extern const CmdArg_t kFxu_NonLinear_Type_PageTurn_BackVideo[];
// Colour group with base 0x30 and a fourth item, speed, at base + 3. "Luminance" and "Luminace"
// are two spellings of one key for 0x30, so paths in either form resolve. Luminance and saturation
// scale with 56 here, not with the 76 of the other colour groups.
extern const CmdArg_t kFxu_NonLinear_Type_PageTurn_BackVideo_Flat[];
// Has the rows of Page Turn in another order; the only difference is the name of the level that
// opens the shared value table.
extern const CmdArg_t kFxu_NonLinear_Type_Roll[];
// Like Page Turn and Roll but without a split mode, so 0x34/0xA2 has no row here.
extern const CmdArg_t kFxu_NonLinear_Type_Cylinder[];
// Shared with Sphere. "MinR" takes 0xE1, which moves the offset on to 0xE2.
extern const CmdArg_t kFxu_NonLinear_Type_Cylinder_Cylinder[];
// Borrows both its tables, the values from Cylinder and the back video from Page Turn, and so
// follows any change made there.
extern const CmdArg_t kFxu_NonLinear_Type_Sphere[];
// "Pixel" is 0x32/0xA1 and "Mode" 0x34/0xA1; each opens a table of 16-bit values with different
// ids.
extern const CmdArg_t kFxu_NonLinear_Type_Explosion[];
// Density 0xE7, random 0xE8. The pair starts after the other values of each effect: 0xE8 for
// Rings, 0xE7 here, 0xE6 for Swirl, 0xE4 for Character Trail.
extern const CmdArg_t kFxu_NonLinear_Type_Explosion_Pixel[];
// Same scaling ids as the Rings position, 102 and 104, but one id lower: 0xE5 and 0xE6 instead of
// 0xE6 and 0xE7.
extern const CmdArg_t kFxu_NonLinear_Type_Explosion_Position[];
// All five shapes open one table, so the name after "Mode" selects no other items. It exists so
// that a path through any shape resolves.
extern const CmdArg_t kFxu_NonLinear_Type_Explosion_Mode[];
// Spiral scales with 56 here and with 67 in Rings, though both are 0xE2.
extern const CmdArg_t kFxu_NonLinear_Type_Explosion_Mode_Circle[];
// The values are in an inner level also named "Swirl", which has no command of its own.
extern const CmdArg_t kFxu_NonLinear_Type_Swirl[];
// Center and outer use scaling id 63, as the angles do, while transition and area use 76.
extern const CmdArg_t kFxu_NonLinear_Type_Swirl_Swirl[];
// Density 0xE6 and random 0xE7, directly after the position.
extern const CmdArg_t kFxu_NonLinear_Type_Swirl_Pixel[];
// 0xE4 and 0xE5 with the common position scaling, 58 and 103.
extern const CmdArg_t kFxu_NonLinear_Type_Swirl_Position[];
// "Pixel" is 0x32/0xA2 because "Lock" holds 0xA1; in the other effects with a pixel item it is
// 0xA1. The table below is still the one of Rings, whose 16-bit ids fit.
extern const CmdArg_t kFxu_NonLinear_Type_Melt[];
// Starts the 16-bit ids at 0xE0. The first row is named "Trans", not "Transition" as in the other
// effects, so a path must use the short form.
extern const CmdArg_t kFxu_NonLinear_Type_Melt_Transition[];
// The five wave values of the border, 0xE3 to 0xE7, in the order of the Flag table. The slant
// scales with 56 here, with 63 in Flag and Wave.
extern const CmdArg_t kFxu_NonLinear_Type_Melt_Border[];
// Its values are reached by giving "Character Trail" twice: first the type, then the level inside
// it.
extern const CmdArg_t kFxu_NonLinear_Type_CharacterTrail[];
// Transition has scaling id 58 here, where Rings, Swirl and Explosion use 76. The two angles also
// differ from each other: 63 for "Trans Angle", 56 for "Trail Angle".
extern const CmdArg_t kFxu_NonLinear_Type_CharacterTrail_CharacterTrail[];
// The pixel pair starts at 0xE4, the lowest of all the effects, since this effect has just four
// values before it.
extern const CmdArg_t kFxu_NonLinear_Type_CharacterTrail_Pixel[];
// Mixes three commands: 0x32 with ids above one byte (0x110 is sent as 0x01, 0x10), 0x12 for the
// marker, video-through and zoom rows, and 0x70/0x68 for the reset. The reset row names an encoder
// and a null decoder, so it can be sent but not decoded.
extern const CmdArg_t kFxu_NonLinear_CornerPinning[];
// A one-row table, so the corner values lie one level deeper than usual: Corner Pinning twice,
// then Corner Marker Select, then the value's name.
extern const CmdArg_t kFxu_NonLinear_CornerPinning_CornerPinning[];
// Each corner has X at an even and Y at an odd id: top left 0x210 and 0x211, up to bottom right
// 0x216 and 0x217. X scales with 58, Y with 59. "AllPosX" and "AllPosY" carry cmd2 0x00 and an
// encoder but no decoder, so reading has to use the single corners.
extern const CmdArg_t kFxu_NonLinear_CornerPinning_CornerPinning_CornerMarkerSelect[];
// The value is 0x15/0xB0 while its parent byte item is 0x12/0xB2.
extern const CmdArg_t kFxu_NonLinear_CornerPinning_VideoThrough[];
// The value is 0x15/0xB1 below the byte item 0x12/0xB3, so value and parent ids are both one above
// those of Video Through.
extern const CmdArg_t kFxu_NonLinear_CornerPinning_ZoomEnable[];
// "Light Invert" is under cmd1 0x34, 0x92, while the invert rows of the three spot lights are
// under 0x32.
extern const CmdArg_t kFxu_LightTrail_Lighting[];
// These three rows open the Light Pattern table as well, where "Total Ambient" joins them. Equal
// ids mean equal items.
extern const CmdArg_t kFxu_LightTrail_Lighting_Lighting[];
// Bar, Preset and Plane open one table, so the intensities don't change with the pattern.
extern const CmdArg_t kFxu_LightTrail_Lighting_LightPattern[];
// "Total Ambient", 0x100, is not private to Lighting: the Spot Lighting page and each of its three
// lights list the same item. A change from any of them is seen on the others.
extern const CmdArg_t kFxu_LightTrail_Lighting_LightPattern_Plane[];
// The ids run X 0xC0, Y 0xC1, width 0xC2, soft 0xC3, angle 0xC4, so the angle is last in the ids
// although third in the rows.
extern const CmdArg_t kFxu_LightTrail_Lighting_LightModify[];
// X and Y scale with 104 and 109 here, not with the 58 and 59 of Light Modify. The ids don't
// follow the row order, so take each from its row and don't count on from X.
extern const CmdArg_t kFxu_LightTrail_Lighting_ShadeModify[];
// Colour group with base 0x10.
extern const CmdArg_t kFxu_LightTrail_Lighting_LightColor[];
// Colour group with base 0x14, the light colour plus 4.
extern const CmdArg_t kFxu_LightTrail_Lighting_ShadeColor[];
// Offset 0xC8, width 0xC9, soft 0xCA and intensity 0xCB, although intensity is listed first.
extern const CmdArg_t kFxu_LightTrail_Lighting_BarLightMode[];
// Colour group with base 0x18. Its rows are named Lum and Sat, while the light and shade colours
// spell the names out, so paths can't be carried over from one table to another unchanged.
extern const CmdArg_t kFxu_LightTrail_Lighting_BarDiffuseColor[];
// Trail, Motion Decay, KF Strobe and Wind are built alike but interleave their ids, for example
// "Dust" at 0x42, 0x45, 0x49 and 0x102. Take every id from its own table.
extern const CmdArg_t kFxu_LightTrail_Trail[];
// The ids jump from 0x40 to 0x43, because 0x41 is the motion decay and 0x42 the strobe decay.
// Filling the gap here would address those pages.
extern const CmdArg_t kFxu_LightTrail_Trail_Trail[];
// Amount, softness, size and aspect at 0x48 to 0x4B. Motion Decay has the same four rows 4 ids
// higher.
extern const CmdArg_t kFxu_LightTrail_Trail_Dust[];
// "Rainbow" and "Hue Rotate" open one table; Flat Color has its own because it ends in a hue
// instead of a hue speed.
extern const CmdArg_t kFxu_LightTrail_Trail_TrailSource[];
// Colour group with base 0x20. Luminance and saturation are shared with the Hue Rotate table.
extern const CmdArg_t kFxu_LightTrail_Trail_TrailSource_FlatColor[];
// Replaces the hue at 0x22 by the hue speed at 0x23, with scaling id 61 instead of 81. The first
// two rows are the flat colour's own items.
extern const CmdArg_t kFxu_LightTrail_Trail_TrailSource_HueRotate[];
// V is 0x45 and K 0x46, directly after the trail's Live at 0x44.
extern const CmdArg_t kFxu_LightTrail_Trail_Defocus[];
// "Dust" opens a table of its own, since each decay effect has separate dust values; the shared
// part of these pages is the layout, not the ids.
extern const CmdArg_t kFxu_LightTrail_MotionDecay[];
// The one value, 0x41, lies between the trail decay 0x40 and the strobe decay 0x42.
extern const CmdArg_t kFxu_LightTrail_MotionDecay_MotionDecay[];
// The trail dust ids plus 4, 0x4C to 0x4F. The first row is named for the effect, "Decay Dust".
extern const CmdArg_t kFxu_LightTrail_MotionDecay_Dust[];
// Both sources open one table. It therefore lists the hue and the hue speed together, while Trail
// and Wind split them over two tables.
extern const CmdArg_t kFxu_LightTrail_MotionDecay_MotionDecaySource[];
// Colour group with base 0x28 using all four places: hue at 0x2A with scaling id 81 and hue speed
// at 0x2B with 61.
extern const CmdArg_t kFxu_LightTrail_MotionDecay_MotionDecaySource_FlatColor[];
// "Strobe Disable" is a byte item apart from the "KF Strobe" row: 0x48 against 0x46.
extern const CmdArg_t kFxu_LightTrail_KfStrobe[];
// The strobe decay is 0x42, third of the three decay ids that the trail page starts at 0x40.
extern const CmdArg_t kFxu_LightTrail_KfStrobe_KfStrobe[];
// Both numbers of the row are 0x50: the first is cmd1, the second the mix item's cmd2. "Mix" is a
// value of the priority and the name of the row, so it comes twice in the path.
extern const CmdArg_t kFxu_LightTrail_KfStrobe_Priority_Mix[];
// Starts at 0x51 because 0x50 is the mix, so these ids are not the motion decay dust plus 4.
extern const CmdArg_t kFxu_LightTrail_KfStrobe_Dust[];
// The byte items under cmd1 0x32 are 0x100 to 0x104 and need both cmd2 bytes; those under 0x34 are
// still below 0x100.
extern const CmdArg_t kFxu_LightTrail_Wind[];
// Decay is 0x1F0 and the shifts 0x1F7 and 0x1F8; dust and defocus lie between them.
extern const CmdArg_t kFxu_LightTrail_Wind_Wind[];
// H and V amplitude and frequency alternate from 0x1F9 to 0x1FC. Frequency scales with 56 here,
// while the Wipe Crop and Color Mix modulations use 76.
extern const CmdArg_t kFxu_LightTrail_Wind_Modulation[];
// Same arrangement as Trail Source: "Rainbow" goes to the Hue Rotate table.
extern const CmdArg_t kFxu_LightTrail_Wind_WindSource[];
// Colour group with base 0x7C, hue at 0x7E.
extern const CmdArg_t kFxu_LightTrail_Wind_WindSource_FlatColor[];
// Shares luminance and saturation with the flat colour and takes base + 3, 0x7F, for the hue
// speed.
extern const CmdArg_t kFxu_LightTrail_Wind_WindSource_HueRotate[];
// 0x1F1 to 0x1F4, in the order of the other dust tables. The aspect scales with 56, the other
// three with 76.
extern const CmdArg_t kFxu_LightTrail_Wind_Dust[];
// V 0x1F5 and K 0x1F6, right after the dust values.
extern const CmdArg_t kFxu_LightTrail_Wind_Defocus[];
// Holds the items common to the three lights and one level for each light. "Test Sphere" opens the
// table of the Non Linear surface, so its amplitude is the surface's amplitude.
extern const CmdArg_t kFxu_LightTrail_SpotLighting[];
// The same 0x50/0x100 as in the Lighting patterns and in the first row of each light; there is one
// total ambient for all.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_SpotLighting[];
// Position and amplitude are 0x103, 0x104 and 0x101, but the sizes lie far behind at 0x132 and
// 0x133. In the gap are the values of the three lights, except 0x102, the texture pattern number.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_SurfaceSelect_Texture[];
// Reached from Surface Select, from Test Sphere and from the pattern's Init Stat. Its amplitude
// 0x101 is also the last row of the Texture table, so all these paths set one item.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_SurfaceSelect_NonLinear[];
// X and Y are independent byte items, 0x92 and 0x93, between Spot Lighting at 0x91 and Light 1 at
// 0x94.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_TextureCyclic[];
// "Set" is a 16-bit item with scaling id 7. "Exist" and "Name" lead to queries under cmd1 0x70
// with their own handlers. "Init Stat" is 0x00/0x84, outside the commands used by its neighbours.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect[];
// The common word takes num_arg1 3 for FXU1 and 4 for FXU2, matching the host numbers of units 1
// and 2 in fxu_route.h. As << binds tighter than |, 0x61u << 24 adds 0x61000000 to that word.
// Dropping the u suffix would not change this value, but would matter for a top byte of 0x80 or
// more.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect_Exist[];
// The unit is set on this level and the texture number on the next, so the two parts of the common
// word come from two rows of the path. That lets both units share the table of 64 names.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name[];
// The name says Fxu1, but FXU2 opens it too. Row "1" carries num_arg2 1 and row "64" carries 64,
// so the count starts at one; ROWS_1_TO_8 in fxu_rows.h maps "1" to 0 and can't be used here.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name_Fxu1[];
// Copy and Swap share an encoder and differ in cmd2, 0x20 against 0x21, while Undo has an encoder
// of its own. All three name a null decoder: they are actions without a value to read.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_CopySwap[];
// The three lights have equal tables whose ids run in threes: Light 1 is 0x94, Light 2 0x95, Light
// 3 0x96, and likewise for the other rows. Add or change a row in all three tables, taking three
// neighbouring ids.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1[];
// Total Ambient is common to all lights and keeps 0x100 in each table. Intensity and softness are
// per light: 0x120 and 0x123 here, one more for each further light.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Light1[];
// Longitude is 0x105 and latitude 0x108, three apart because the ids between them are the
// longitudes of lights 2 and 3.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode_Parallel[];
// X 0x10B, Y 0x10E and Z 0x111 step by 3, one place per light. All axes use scaling id 101, so V
// is not scaled apart here.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode_Point[];
// The Point rows plus the longitude of the Parallel mode. The ids are those of the other two
// tables, so values carry over when the mode changes.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode_Line[];
// "Speed" and "Angle" open one table holding both values. The "Shape" row above it is the byte
// item 0x32/0x9D, and "Shape Speed" on the light's page is another, 0x8A.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Shape[];
// Despite its name it holds all the shape values, the speed included. "Shape Ptn" is the byte item
// 0x34/0x8C among 16-bit rows.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Shape_Angle[];
// As for Shape, both names open one table, but this level has no command of its own; the light's
// page lists "Ring Speed" as a separate byte item.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Ring[];
// The ids step by 3 per value: offset 0x114, angle 0x117, speed 0x11A, radius 0x11D. The radius
// uses scaling id 63, the same as the angle.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Ring_Angle[];
// The blending mode is 0x34/0x86 and the fill source 0x34/0x89; the ids between are the blending
// modes of the other two lights.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust[];
// The colour is the group at 0x34 under cmd1 0x58, but "Briliancy" is 0x126 under cmd1 0x50. The
// row name is a lookup key as spelled, so correcting it would change the path.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource_FlatColor[];
// Takes base + 3, 0x37, for the speed in place of the hue at 0x36. Scaling id 79 is used instead
// of the 61 of the trail and wind hue speeds.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource_HueRotation[];
// Light 1 with each byte id one higher, for example Surface Flat 0x8D to 0x8E and Area Select 0x83
// to 0x84.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2[];
// Intensity 0x121 and softness 0x124; Total Ambient stays 0x100 since it isn't per light.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Light2[];
// Longitude 0x106, latitude 0x109, each one above Light 1.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode_Parallel[];
// X 0x10C, Y 0x10F, Z 0x112, the second id of each group of three.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode_Point[];
// Combines this light's Point rows with its longitude, 0x106; the latitude has no row in this
// mode.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode_Line[];
// Both names must lead to the Light 2 values. Pointing one at Light 1's table would compile, since
// all tables have one type, and would silently steer the wrong light.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Shape[];
// Light 1 plus one throughout: deform goes from 0x12F to 0x130 and the byte item Shape Ptn from
// 0x8C to 0x8D.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Shape_Angle[];
// "Speed" and "Angle" both reach the Light 2 ring values; the byte item "Ring Speed", 0x9B, is on
// the light's page instead.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Ring[];
// Offset 0x115, angle 0x118, speed 0x11B, radius 0x11E, again Light 1 plus one.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Ring_Angle[];
// Blending mode 0x87 and fill source 0x8A, the middle ids of their groups of three.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust[];
// The colour group moves by 4 per light, not by one: 0x34, 0x38, 0x3C. Brilliancy, under cmd1
// 0x50, moves by one, here to 0x127.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource_FlatColor[];
// Speed is 0x38 + 3 = 0x3B. Luminance, saturation and "Briliancy" are the flat colour's items.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource_HueRotation[];
// The last light, so each byte id is Light 1 plus two, for example Spot Mode 0x80 to 0x82. The id
// after a group of three often belongs to another item: Light Invert ends at 0x99 and 0x9A is
// Light 1's Ring Speed.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3[];
// Intensity 0x122 is followed at once by Light 1's softness, 0x123, so the intensity group has no
// room for a fourth light.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Light3[];
// Longitude 0x107 and latitude 0x10A, the last ids of their groups.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode_Parallel[];
// X 0x10D, Y 0x110, Z 0x113. Each value is Light 1 plus two; the carry from 0x10E to 0x110 is
// ordinary hex counting.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode_Point[];
// Repeats the Point ids of this light and the longitude 0x107 of its Parallel table; keep the
// three tables equal when renumbering.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode_Line[];
// Both levels carry no command; the values lie in the one table they open.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Shape[];
// Size 0x12B, soft 0x12E, deform 0x131, angle 0x136, speed 0x139. The deform ids end here, and
// 0x132 is already the texture size X.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Shape_Angle[];
// Same pair of names as for lights 1 and 2, so a path differs between the lights in the light's
// name alone.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Ring[];
// Offset 0x116, angle 0x119, speed 0x11C, radius 0x11F. The next id, 0x120, is Light 1's
// intensity.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Ring_Angle[];
// Blending mode 0x88 and fill source 0x8B. The blending ids run straight into the fill sources,
// which start at 0x89.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust[];
// Colour base 0x3C, hue 0x3E, with "Briliancy" at 0x128. The next colour group, 0x40, is the left
// bevel edge.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource_FlatColor[];
// Speed is 0x3C + 3 = 0x3F, the last place of this light's colour group.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource_HueRotation[];
// The tables declared from here on hold level rows alone: they open other tables and carry no
// command. A path that ends on one of their rows names no item to send or read.
extern const CmdArg_t kFxu_Status[];
// Opened by Local and by Global. Its rows leave the common word at 0, so the CW_FXUCH choice is
// made by the row above and nowhere below.
extern const CmdArg_t kFxu_Status_N3DParam_Local[];
// "Light" is the one edge mode with values below it. The mode itself is the byte item 0x34/0xC0 in
// the row that opens this table.
extern const CmdArg_t kFxu_Edge_BeveledEdge_EdgeMode[];
// Contains the flat colour only; the fill choice itself is the parent row's item, 0x34/0xC8.
extern const CmdArg_t kFxu_Edge_KeyBorder_KeyBorderFill[];
// Splits angle and speed into two one-row tables. The byte item for the rotation, 0x32/0xDB, is in
// the row above.
extern const CmdArg_t kFxu_Edge_ArtEdge_Rotation[];
// Leads to the flex shadow's colour at 0x68. The drop shadow colour hangs directly on the Flex
// Shadow level instead.
extern const CmdArg_t kFxu_Edge_FlexShadow_FlexShadowFill[];
// Same shape as the Art Edge rotation, but it has to be a table of its own since the value ids
// differ: 0x1D4 and 0x1D5 against 0x18F and 0x190.
extern const CmdArg_t kFxu_Edge_WipeCrop_Rotation[];
// The fill is 0x34/0xD9 in the row above; below it the flat colour has values to set, in the group
// at 0x78.
extern const CmdArg_t kFxu_Edge_WipeCrop_BorderFill[];
// Opens the Color Mix angle and speed, 0x1B4 and 0x1B5.
extern const CmdArg_t kFxu_Edge_ColorMix_Rotation[];
// The pages below use several commands, so nothing about the command can be told at this level.
extern const CmdArg_t kFxu_VideoModify[];
// Opens the mask angle and speed, 0x175 and 0x176; the parent row is the byte item 0x32/0xD3.
extern const CmdArg_t kFxu_VideoModify_Mask_Rotation[];
// A single row of the same name, so "Freeze" occurs twice before the first item and three times on
// the way to Hard Freeze.
extern const CmdArg_t kFxu_Freeze[];
// "Graphic" is the odd one among the four pages: its items use cmd1 0x12 and 0x15 where the others
// use 0x32, 0x34, 0x50 and 0x58.
extern const CmdArg_t kFxu_InputOutput[];
// The "&" in "Dim & Fade" and the spaces around it are part of the key that a path must contain.
extern const CmdArg_t kFxu_EnhancedVideoModify[];
// "Variable" has a colour below it; the mode is the parent's item 0x34/0xC4.
extern const CmdArg_t kFxu_EnhancedVideoModify_Metal_MetalMode[];
// "H&V" has no spaces, unlike "Dim & Fade". "Size" names a mode here, not a size value.
extern const CmdArg_t kFxu_NonLinear_Type_Wave_Mode[];
// The four modes choose which rows are offered; where their tables overlap the ids are equal, so
// Amp R is 0xE0 in each of them.
extern const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode[];
// Has no byte items. The partition comes from Rings, the transition is its own because of the
// angle at 0xE2.
extern const CmdArg_t kFxu_NonLinear_Type_FlyingBars[];
// Has no byte items; both levels lead to 16-bit values, with the position ids lying inside the
// range of the effect's own.
extern const CmdArg_t kFxu_NonLinear_Type_SplitSlide[];
// Consists of two levels, with the effect's name repeated for the one that holds its values.
extern const CmdArg_t kFxu_NonLinear_Type_MultiMirror[];
// One level repeating the effect's name. The position is inside that table, so there is no
// "Position" level as in most other effects.
extern const CmdArg_t kFxu_NonLinear_Type_Panorama[];
// The four decay pages and the two light pages share this level but not their items, except Total
// Ambient, which both light pages list.
extern const CmdArg_t kFxu_LightTrail[];
// "Mix" is the priority with a value below it, 0x50/0x50. The priority itself is the parent's item
// 0x34/0x49.
extern const CmdArg_t kFxu_LightTrail_KfStrobe_Priority[];
// Both surfaces end in the same amplitude, 0x101; the texture table adds position and size.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_SurfaceSelect[];
// Parallel offers longitude and latitude, Point the three coordinates, and Line the coordinates
// with the longitude.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode[];
// Flat Color and Hue Rotation differ in one row, the hue at 0x36 against the speed at 0x37.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource[];
// Must point at the Light 2 tables in all three rows, since the light is encoded in the ids there
// and not in a common word.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode[];
// Leads to the colour group at 0x38, with hue 0x3A or speed 0x3B depending on the source.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource[];
// As for the other lights, the mode value is the parent's byte item, here 0x34/0x82, and this
// table only opens the values of each mode.
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode[];
// Leads to the colour group at 0x3C; both sources share luminance, saturation and "Briliancy".
extern const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource[];

// FXU
const CmdArg_t kFxu[] = {
    FXU_CHANNEL_LEVELS(kFxu),
    MENU_NODE("Non Linear/Corner Pin", 0, kFxu_NonLinear),
    MENU_NODE("Status", 0, kFxu_Status),
    MENU_NODE("Edge", 0, kFxu_Edge),
    MENU_NODE("Video Modify", 0, kFxu_VideoModify),
    MENU_NODE("Freeze", 0, kFxu_Freeze),
    MENU_NODE("Input/Output", 0, kFxu_InputOutput),
    MENU_NODE("Enhanced Video Modify", 0, kFxu_EnhancedVideoModify),
    MENU_NODE("Non Linear", 0, kFxu_NonLinear),
    MENU_NODE("Light/Trail", 0, kFxu_LightTrail),
    CMDARG_END,
};

// FXU@Status@3D Param
const CmdArg_t kFxu_Status_N3DParam[] = {
    MENU_NODE("Local", CW(CW_FXUCH, 0), kFxu_Status_N3DParam_Local),
    MENU_NODE("Global", CW(CW_FXUCH, 1), kFxu_Status_N3DParam_Local),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Size
const CmdArg_t kFxu_Status_N3DParam_Local_Size[] = {
    FXU_LONG("X", 0, 0x40, 0x20),
    FXU_LONG("Y", 0, 0x40, 0x24),
    FXU_LONG("Z", 0, 0x40, 0x28),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Aspect
const CmdArg_t kFxu_Status_N3DParam_Local_Aspect[] = {
    FXU_LONG("X", 0, 0x40, 0xC0),
    FXU_LONG("Y", 0, 0x40, 0xC4),
    FXU_LONG("Z", 0, 0x40, 0x88),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Skew
const CmdArg_t kFxu_Status_N3DParam_Local_Skew[] = {
    FXU_LONG("X", 0, 0x40, 0x80),
    FXU_LONG("Y", 0, 0x40, 0x84),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Source Location
const CmdArg_t kFxu_Status_N3DParam_Local_SourceLocation[] = {
    FXU_LONG("X", 0, 0x40, 0x40),
    FXU_LONG("Y", 0, 0x40, 0x44),
    FXU_LONG("Z", 0, 0x40, 0x48),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Target Location
const CmdArg_t kFxu_Status_N3DParam_Local_TargetLocation[] = {
    FXU_LONG("X", 0, 0x40, 0x50),
    FXU_LONG("Y", 0, 0x40, 0x54),
    FXU_LONG("Z", 0, 0x40, 0x58),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Axis Location
const CmdArg_t kFxu_Status_N3DParam_Local_AxisLocation[] = {
    FXU_LONG("X", 0, 0x40, 0x10),
    FXU_LONG("Y", 0, 0x40, 0x14),
    FXU_LONG("Z", 0, 0x40, 0x18),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Source Rotation
const CmdArg_t kFxu_Status_N3DParam_Local_SourceRotation[] = {
    FXU_LONG("X", 0, 0x40, 0x60),
    FXU_LONG("Y", 0, 0x40, 0x64),
    FXU_LONG("Z", 0, 0x40, 0x68),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Target Rotation
const CmdArg_t kFxu_Status_N3DParam_Local_TargetRotation[] = {
    FXU_LONG("X", 0, 0x40, 0x70),
    FXU_LONG("Y", 0, 0x40, 0x74),
    FXU_LONG("Z", 0, 0x40, 0x78),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Source Spin
const CmdArg_t kFxu_Status_N3DParam_Local_SourceSpin[] = {
    FXU_LONG("X", 0, 0x40, 0xA0),
    FXU_LONG("Y", 0, 0x40, 0xA4),
    FXU_LONG("Z", 0, 0x40, 0xA8),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Target Spin
const CmdArg_t kFxu_Status_N3DParam_Local_TargetSpin[] = {
    FXU_LONG("X", 0, 0x40, 0xB0),
    FXU_LONG("Y", 0, 0x40, 0xB4),
    FXU_LONG("Z", 0, 0x40, 0xB8),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Perspective
const CmdArg_t kFxu_Status_N3DParam_Local_Perspective[] = {
    FXU_LONG("X", 0, 0x40, 0x90),
    FXU_LONG("Y", 0, 0x40, 0x94),
    FXU_LONG("Z", 0, 0x40, 0x98),
    CMDARG_END,
};

// FXU@Status@3D Param@Local@Target Loc/Size
const CmdArg_t kFxu_Status_N3DParam_Local_TargetLocSize[] = {
    FXU_LONG("X", 0, 0x40, 0x30),
    FXU_LONG("Y", 0, 0x40, 0x34),
    FXU_LONG("Z", 0, 0x40, 0x38),
    CMDARG_END,
};

// FXU@Edge
const CmdArg_t kFxu_Edge[] = {
    MENU_NODE("Flex/Drop Shadow", 0, kFxu_Edge_FlexShadow),
    MENU_NODE("Border/Crop", 0, kFxu_Edge_BorderCrop),
    MENU_NODE("Beveled Edge", 0, kFxu_Edge_BeveledEdge),
    MENU_NODE("Key Border", 0, kFxu_Edge_KeyBorder),
    MENU_NODE("Art Edge", 0, kFxu_Edge_ArtEdge),
    MENU_NODE("Flex Shadow", 0, kFxu_Edge_FlexShadow),
    MENU_NODE("Wipe Crop", 0, kFxu_Edge_WipeCrop),
    MENU_NODE("Color Mix", 0, kFxu_Edge_ColorMix),
    CMDARG_END,
};

// FXU@Edge@Border/Crop
const CmdArg_t kFxu_Edge_BorderCrop[] = {
    FXU_BYTE_SUB("Border", 0, 0x32, 0x12, kFxu_Edge_BorderCrop_Border),
    FXU_BYTE_SUB("Border Soft", 0, 0x32, 0x14, kFxu_Edge_BorderCrop_BorderSoft),
    FXU_BYTE_SUB("Crop", 0, 0x32, 0x16, kFxu_Edge_BorderCrop_Crop),
    FXU_BYTE_SUB("Edge Soft", 0, 0x32, 0x15, kFxu_Edge_BorderCrop_EdgeSoft),
    FXU_BYTE_SUB("Border Fill", 0, 0x34, 0x13, kFxu_Edge_BorderCrop_BorderFill),
    FXU_BYTE("Invert/Crop Process", 0, 0x34, 0xE0),
    MENU_NODE("Border Color", 0, kFxu_Edge_BorderCrop_BorderColor),
    CMDARG_END,
};

// FXU@Edge@Border/Crop@Border
const CmdArg_t kFxu_Edge_BorderCrop_Border[] = {
    FXU_SHORT_BY("All", 0, 0x50, 0x00, fxu_enc_border_all, 58),
    FXU_SHORT_BY("H", 0, 0x50, 0x00, fxu_enc_border_h, 58),
    FXU_SHORT_BY("V", 0, 0x50, 0x00, fxu_enc_border_v, 103),
    FXU_SHORT("Top", 0, 0x50, 0x03, 103),
    FXU_SHORT("Left", 0, 0x50, 0x01, 58),
    FXU_SHORT("Right", 0, 0x50, 0x02, 58),
    FXU_SHORT("Bottom", 0, 0x50, 0x04, 103),
    FXU_SHORT("Density", 0, 0x50, 0x14, 76),
    CMDARG_END,
};

// FXU@Edge@Border/Crop@Border Soft
const CmdArg_t kFxu_Edge_BorderCrop_BorderSoft[] = {
    FXU_SHORT_BY("All", 0, 0x50, 0x00, fxu_enc_bordersoft_all, 76),
    FXU_SHORT("Soft", 0, 0x50, 0x0F, 76),
    FXU_SHORT("Inner Soft", 0, 0x50, 0x0F, 76),
    FXU_SHORT("Outer Soft", 0, 0x50, 0x0A, 76),
    CMDARG_END,
};

// FXU@Edge@Border/Crop@Crop
const CmdArg_t kFxu_Edge_BorderCrop_Crop[] = {
    FXU_SHORT("Top", 0, 0x50, 0x1C, 109),
    FXU_SHORT("Left", 0, 0x50, 0x1A, 104),
    FXU_SHORT("Right", 0, 0x50, 0x1B, 104),
    FXU_SHORT("Bottom", 0, 0x50, 0x1D, 109),
    FXU_SHORT_BY("All", 0, 0x50, 0x00, fxu_enc_crop_all, 104),
    FXU_SHORT_BY("H", 0, 0x50, 0x00, fxu_enc_crop_h, 104),
    FXU_SHORT_BY("V", 0, 0x50, 0x00, fxu_enc_crop_v, 109),
    CMDARG_END,
};

// FXU@Edge@Border/Crop@Edge Soft
const CmdArg_t kFxu_Edge_BorderCrop_EdgeSoft[] = {
    FXU_SHORT("Soft", 0, 0x50, 0x05, 76),
    CMDARG_END,
};

// FXU@Edge@Border/Crop@Border Color
const CmdArg_t kFxu_Edge_BorderCrop_BorderColor[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x00, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x01, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x02, 81),
    CMDARG_END,
};

// FXU@Edge@Border/Crop@Border Fill
const CmdArg_t kFxu_Edge_BorderCrop_BorderFill[] = {
    MENU_NODE("Flat Color", 0, kFxu_Edge_BorderCrop_BorderColor),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge
const CmdArg_t kFxu_Edge_BeveledEdge[] = {
    FXU_BYTE_SUB("Beveled Edge", 0, 0x32, 0xC0, kFxu_Edge_BeveledEdge_BeveledEdge),
    FXU_BYTE_SUB("Edge Mode", 0, 0x34, 0xC0, kFxu_Edge_BeveledEdge_EdgeMode),
    FXU_BYTE_SUB("Edge Soft", 0, 0x32, 0xC1, kFxu_Edge_BeveledEdge_EdgeSoft),
    MENU_NODE("Color Adjust", 0, kFxu_Edge_BeveledEdge_ColorAdjust),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Beveled Edge
const CmdArg_t kFxu_Edge_BeveledEdge_BeveledEdge[] = {
    FXU_SHORT_BY("All", 0, 0x50, 0x00, fxu_enc_beveled_all, 104),
    FXU_SHORT_BY("H", 0, 0x50, 0x00, fxu_enc_beveled_h, 104),
    FXU_SHORT_BY("V", 0, 0x50, 0x00, fxu_enc_beveled_v, 109),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Edge Mode@Light
const CmdArg_t kFxu_Edge_BeveledEdge_EdgeMode_Light[] = {
    FXU_SHORT_BY("All", 0, 0x50, 0x00, fxu_enc_beveledintensity_all, 56),
    FXU_SHORT("Top", 0, 0x50, 0xA9, 56),
    FXU_SHORT("Left", 0, 0x50, 0xA7, 56),
    FXU_SHORT("Right", 0, 0x50, 0xA8, 56),
    FXU_SHORT("Bottom", 0, 0x50, 0xAA, 56),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Edge Soft
const CmdArg_t kFxu_Edge_BeveledEdge_EdgeSoft[] = {
    FXU_SHORT("Inner Soft", 0, 0x50, 0xA4, 76),
    FXU_SHORT("Bound Soft", 0, 0x50, 0xA5, 76),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Color Adjust
const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust[] = {
    FXU_SHORT("Density", 0, 0x50, 0xA6, 76),
    MENU_NODE("All", 0, kFxu_Edge_BeveledEdge_ColorAdjust_All),
    MENU_NODE("Top", 0, kFxu_Edge_BeveledEdge_ColorAdjust_Top),
    MENU_NODE("Left", 0, kFxu_Edge_BeveledEdge_ColorAdjust_Left),
    MENU_NODE("Right", 0, kFxu_Edge_BeveledEdge_ColorAdjust_Right),
    MENU_NODE("Bottom", 0, kFxu_Edge_BeveledEdge_ColorAdjust_Bottom),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Color Adjust@All
const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_All[] = {
    FXU_SHORT_BY("Lum", 0, 0x58, 0x00, fxu_enc_beveledlum_all, 76),
    FXU_SHORT_BY("Sat", 0, 0x58, 0x00, fxu_enc_beveledsat_all, 76),
    FXU_SHORT_BY("Hue", 0, 0x58, 0x00, fxu_enc_beveledhue_all, 81),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Color Adjust@Top
const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Top[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x48, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x49, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x4A, 81),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Color Adjust@Left
const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Left[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x40, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x41, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x42, 81),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Color Adjust@Right
const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Right[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x44, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x45, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x46, 81),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Color Adjust@Bottom
const CmdArg_t kFxu_Edge_BeveledEdge_ColorAdjust_Bottom[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x4C, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x4D, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x4E, 81),
    CMDARG_END,
};

// FXU@Edge@Key Border
const CmdArg_t kFxu_Edge_KeyBorder[] = {
    FXU_BYTE_SUB("Key Border", 0, 0x32, 0xCC, kFxu_Edge_KeyBorder_KeyBorder),
    FXU_BYTE("Outline", 0, 0x32, 0xCD),
    FXU_BYTE_SUB("Key Border Fill", 0, 0x34, 0xC8, kFxu_Edge_KeyBorder_KeyBorderFill),
    CMDARG_END,
};

// FXU@Edge@Key Border@Key Border
const CmdArg_t kFxu_Edge_KeyBorder_KeyBorder[] = {
    FXU_SHORT("H", 0, 0x50, 0x160, 76),
    FXU_SHORT("V", 0, 0x50, 0x161, 76),
    FXU_SHORT_BY("All", 0, 0x50, 0x160, fxu_enc_keyborder_width_all, 76),
    FXU_SHORT("Soft", 0, 0x50, 0x162, 76),
    FXU_SHORT("Density", 0, 0x50, 0x163, 76),
    CMDARG_END,
};

// FXU@Edge@Key Border@Key Border Fill@Flat Color
const CmdArg_t kFxu_Edge_KeyBorder_KeyBorderFill_FlatColor[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x60, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x61, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x62, 81),
    CMDARG_END,
};

// FXU@Edge@Art Edge
const CmdArg_t kFxu_Edge_ArtEdge[] = {
    FXU_BYTE_SUB("Art Edge", 0, 0x32, 0xD8, kFxu_Edge_ArtEdge_ArtEdge),
    FXU_BYTE_SUB("Soft", 0, 0x32, 0xD9, kFxu_Edge_ArtEdge_Soft),
    FXU_BYTE("Round Corner", 0, 0x32, 0xDA),
    FXU_BYTE_SUB("Rotation", 0, 0x32, 0xDB, kFxu_Edge_ArtEdge_Rotation),
    FXU_BYTE_SUB("Art Edge Source", 0, 0x34, 0xCC, kFxu_Edge_ArtEdge_ArtEdgeSource),
    MENU_NODE("Edge Position", 0, kFxu_Edge_ArtEdge_EdgePosition),
    MENU_NODE("Color Adjust", 0, kFxu_Edge_ArtEdge_ColorAdjust),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Art Edge
const CmdArg_t kFxu_Edge_ArtEdge_ArtEdge[] = {
    FXU_SHORT_BY("H", 0, 0x50, 0x180, fxu_enc_artedge_width_h, 75),
    FXU_SHORT_BY("V", 0, 0x50, 0x182, fxu_enc_artedge_width_v, 97),
    FXU_SHORT_BY("All", 0, 0x50, 0x180, fxu_enc_artedge_width_all, 75),
    FXU_SHORT("Density", 0, 0x50, 0x18C, 76),
    FXU_SHORT("Top", 0, 0x50, 0x182, 97),
    FXU_SHORT("Left", 0, 0x50, 0x180, 75),
    FXU_SHORT("Right", 0, 0x50, 0x181, 75),
    FXU_SHORT("Bottom", 0, 0x50, 0x183, 97),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Edge Position
const CmdArg_t kFxu_Edge_ArtEdge_EdgePosition[] = {
    FXU_SHORT("Top", 0, 0x50, 0x186, 109),
    FXU_SHORT("Left", 0, 0x50, 0x184, 104),
    FXU_SHORT("Right", 0, 0x50, 0x185, 104),
    FXU_SHORT("Bottom", 0, 0x50, 0x187, 109),
    FXU_SHORT_BY("All", 0, 0x50, 0x184, fxu_enc_artedge_pos_all, 104),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Soft
const CmdArg_t kFxu_Edge_ArtEdge_Soft[] = {
    FXU_SHORT("Inner H", 0, 0x50, 0x188, 76),
    FXU_SHORT("Inner V", 0, 0x50, 0x189, 76),
    FXU_SHORT("Outer H", 0, 0x50, 0x18A, 76),
    FXU_SHORT("Outer V", 0, 0x50, 0x18B, 76),
    FXU_SHORT_BY("All", 0, 0x50, 0x18A, fxu_enc_artedge_soft_all, 76),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Rotation@Angle
const CmdArg_t kFxu_Edge_ArtEdge_Rotation_Angle[] = {
    FXU_SHORT("Angle", 0, 0x50, 0x18F, 63),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Rotation@Speed
const CmdArg_t kFxu_Edge_ArtEdge_Rotation_Speed[] = {
    FXU_SHORT("Speed", 0, 0x50, 0x190, 56),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Art Edge Source
const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource[] = {
    MENU_NODE("Rainbow Matte", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_GradationMatte),
    MENU_NODE("Radial Rainbow", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_RadialGradation),
    MENU_NODE("Flat Color", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_FlatColor),
    MENU_NODE("Gradation Matte", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_GradationMatte),
    MENU_NODE("Radial Gradation", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_RadialGradation),
    MENU_NODE("Rainbow Gradation", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_RainbowGradation),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Art Edge Source@Flat Color
const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_FlatColor[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x64, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x65, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x66, 81),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Art Edge Source@Gradation Matte
const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_GradationMatte[] = {
    FXU_SHORT("H", 0, 0x50, 0x18D, 58),
    FXU_SHORT("V", 0, 0x50, 0x18E, 103),
    FXU_SHORT("Soft", 0, 0x50, 0x191, 76),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Art Edge Source@Radial Gradation
const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_RadialGradation[] = {
    FXU_SHORT("Soft", 0, 0x50, 0x192, 76),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Art Edge Source@Rainbow Gradation
const CmdArg_t kFxu_Edge_ArtEdge_ArtEdgeSource_RainbowGradation[] = {
    FXU_SHORT("H", 0, 0x50, 0x18D, 58),
    FXU_SHORT("V", 0, 0x50, 0x18E, 103),
    FXU_SHORT("RBW Soft", 0, 0x50, 0x192, 76),
    FXU_SHORT("GRD Soft", 0, 0x50, 0x191, 76),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Color Adjust
const CmdArg_t kFxu_Edge_ArtEdge_ColorAdjust[] = {
    MENU_NODE("Color 1", 0, kFxu_Edge_ArtEdge_ArtEdgeSource_FlatColor),
    MENU_NODE("Color 2", 0, kFxu_Edge_ArtEdge_ColorAdjust_Color2),
    MENU_NODE("Color 3", 0, kFxu_Edge_ArtEdge_ColorAdjust_Color3),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Color Adjust@Color 2
const CmdArg_t kFxu_Edge_ArtEdge_ColorAdjust_Color2[] = {
    FXU_SHORT("Lum", 0, 0x50, 0x193, 76),
    FXU_SHORT("Sat", 0, 0x50, 0x194, 76),
    FXU_SHORT("Hue Ofst", 0, 0x50, 0x195, 68),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Color Adjust@Color 3
const CmdArg_t kFxu_Edge_ArtEdge_ColorAdjust_Color3[] = {
    FXU_SHORT("Lum", 0, 0x50, 0x196, 76),
    FXU_SHORT("Sat", 0, 0x50, 0x197, 76),
    FXU_SHORT("Hue Ofst", 0, 0x50, 0x198, 68),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow
const CmdArg_t kFxu_Edge_FlexShadow[] = {
    FXU_BYTE_SUB("Flex Shadow", 0, 0x32, 0xE0, kFxu_Edge_FlexShadow_FlexShadow),
    FXU_BYTE("Flex Shadow Source", 0, 0x34, 0xD0),
    FXU_BYTE_SUB("Flex Shadow Fill", 0, 0x34, 0xD1, kFxu_Edge_FlexShadow_FlexShadowFill),
    FXU_BYTE_SUB("Combine Shadow", 0, 0x32, 0xE4, kFxu_Edge_FlexShadow_CombineShadow),
    FXU_BYTE_SUB("Drop Shadow", 0, 0x32, 0x108, kFxu_Edge_FlexShadow_DropShadow),
    FXU_BYTE("Drop Shadow Soft", 0, 0x32, 0x109),
    MENU_NODE("Size", 0, kFxu_Edge_FlexShadow_Size),
    MENU_NODE("Axis Loc", 0, kFxu_Edge_FlexShadow_AxisLoc),
    MENU_NODE("Skew", 0, kFxu_Edge_FlexShadow_Skew),
    MENU_NODE("Perspective", 0, kFxu_Edge_FlexShadow_Perspective),
    MENU_NODE("Invert", 0, kFxu_Edge_FlexShadow_Invert),
    MENU_NODE("Drop Shadow Color", 0, kFxu_Edge_FlexShadow_DropShadowColor),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Flex Shadow
const CmdArg_t kFxu_Edge_FlexShadow_FlexShadow[] = {
    FXU_SHORT("H", 0, 0x50, 0x1A4, 58),
    FXU_SHORT("V", 0, 0x50, 0x1A5, 103),
    FXU_SHORT_BY("Size All", 0, 0x50, 0x1A2, fxu_enc_flexshadow_size_all, 71),
    FXU_SHORT("Soft", 0, 0x50, 0x1AA, 76),
    FXU_SHORT("Density", 0, 0x50, 0x1AB, 76),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Flex Shadow Fill@Flat Color
const CmdArg_t kFxu_Edge_FlexShadow_FlexShadowFill_FlatColor[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x68, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x69, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x6A, 81),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Size
const CmdArg_t kFxu_Edge_FlexShadow_Size[] = {
    FXU_SHORT("Size H", 0, 0x50, 0x1A2, 71),
    FXU_SHORT("Size V", 0, 0x50, 0x1A3, 71),
    FXU_SHORT_BY("Size All", 0, 0x50, 0x1A2, fxu_enc_flexshadow_size_all, 71),
    FXU_SHORT("Soft", 0, 0x50, 0x1AA, 76),
    FXU_SHORT("Density", 0, 0x50, 0x1AB, 76),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Axis Loc
const CmdArg_t kFxu_Edge_FlexShadow_AxisLoc[] = {
    FXU_SHORT("Axis Loc H", 0, 0x50, 0x1A0, 58),
    FXU_SHORT("Axis Loc V", 0, 0x50, 0x1A1, 103),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Skew
const CmdArg_t kFxu_Edge_FlexShadow_Skew[] = {
    FXU_SHORT("Skew H", 0, 0x50, 0x1A6, 56),
    FXU_SHORT("Skew V", 0, 0x50, 0x1A7, 56),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Perspective
const CmdArg_t kFxu_Edge_FlexShadow_Perspective[] = {
    FXU_SHORT("Perspective H", 0, 0x50, 0x1A8, 56),
    FXU_SHORT("Perspective V", 0, 0x50, 0x1A9, 56),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Invert
const CmdArg_t kFxu_Edge_FlexShadow_Invert[] = {
    FXU_BYTE("H", 0, 0x32, 0xE1),
    FXU_BYTE("V", 0, 0x32, 0xE2),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Combine Shadow
const CmdArg_t kFxu_Edge_FlexShadow_CombineShadow[] = {
    FXU_SHORT("Density", 0, 0x50, 0x1AC, 76),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Drop Shadow
const CmdArg_t kFxu_Edge_FlexShadow_DropShadow[] = {
    FXU_SHORT("H", 0, 0x50, 0x200, 58),
    FXU_SHORT("V", 0, 0x50, 0x201, 103),
    FXU_SHORT("Density", 0, 0x50, 0x202, 76),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Drop Shadow Color
const CmdArg_t kFxu_Edge_FlexShadow_DropShadowColor[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x80, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x81, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x82, 81),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop
const CmdArg_t kFxu_Edge_WipeCrop[] = {
    FXU_BYTE("Wipe Crop", 0, 0x32, 0xF0),
    FXU_BYTE("Invert", 0, 0x32, 0xF1),
    FXU_BYTE_SUB("Multi", 0, 0x32, 0xF6, kFxu_Edge_WipeCrop_Multi),
    FXU_BYTE_SUB("Rotation", 0, 0x32, 0xF2, kFxu_Edge_WipeCrop_Rotation),
    FXU_BYTE_SUB("H Mod", 0, 0x32, 0xF7, kFxu_Edge_WipeCrop_HMod),
    FXU_BYTE_SUB("V Mod", 0, 0x32, 0xF8, kFxu_Edge_WipeCrop_VMod),
    FXU_BYTE_SUB("Border Fill", 0, 0x34, 0xD9, kFxu_Edge_WipeCrop_BorderFill),
    MENU_NODE("Pattern Select", 0, kFxu_Edge_WipeCrop_PatternSelect),
    MENU_NODE("Position/Size", 0, kFxu_Edge_WipeCrop_PositionSize),
    MENU_NODE("Aspect", 0, kFxu_Edge_WipeCrop_Aspect),
    MENU_NODE("Edge", 0, kFxu_Edge_WipeCrop_Edge),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Multi
const CmdArg_t kFxu_Edge_WipeCrop_Multi[] = {
    FXU_SHORT("H Multi", 0, 0x50, 0x1DA, 12),
    FXU_SHORT("V Multi", 0, 0x50, 0x1DB, 12),
    FXU_PAIR("Invert Type", 0, 0x34, 0xDA, byte_knob),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Pattern Select
const CmdArg_t kFxu_Edge_WipeCrop_PatternSelect[] = {
    FXU_SHORT("Size", 0, 0x50, 0x1D2, 76),
    FXU_PAIR("Pattern", 0, 0x34, 0xD8, byte_knob),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Position/Size
const CmdArg_t kFxu_Edge_WipeCrop_PositionSize[] = {
    FXU_SHORT("H", 0, 0x50, 0x1D0, 58),
    FXU_SHORT("V", 0, 0x50, 0x1D1, 103),
    FXU_SHORT("Size", 0, 0x50, 0x1D2, 76),
    FXU_PAIR("Pattern", 0, 0x34, 0xD8, byte_knob),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Aspect
const CmdArg_t kFxu_Edge_WipeCrop_Aspect[] = {
    FXU_SHORT("Aspect", 0, 0x50, 0x1D3, 56),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Rotation@Angle
const CmdArg_t kFxu_Edge_WipeCrop_Rotation_Angle[] = {
    FXU_SHORT("Angle", 0, 0x50, 0x1D4, 63),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Rotation@Speed
const CmdArg_t kFxu_Edge_WipeCrop_Rotation_Speed[] = {
    FXU_SHORT("Speed", 0, 0x50, 0x1D5, 56),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@H Mod
const CmdArg_t kFxu_Edge_WipeCrop_HMod[] = {
    FXU_SHORT("Amp H", 0, 0x50, 0x1DC, 76),
    FXU_SHORT("Freq H", 0, 0x50, 0x1DD, 76),
    FXU_SHORT("Speed H", 0, 0x50, 0x1DE, 56),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@V Mod
const CmdArg_t kFxu_Edge_WipeCrop_VMod[] = {
    FXU_SHORT("Amp V", 0, 0x50, 0x1DF, 76),
    FXU_SHORT("Freq V", 0, 0x50, 0x1E0, 76),
    FXU_SHORT("Speed V", 0, 0x50, 0x1E1, 56),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Edge
const CmdArg_t kFxu_Edge_WipeCrop_Edge[] = {
    FXU_BYTE_SUB("Border", 0, 0x32, 0xF4, kFxu_Edge_WipeCrop_Edge_Border),
    FXU_BYTE_SUB("Soft", 0, 0x32, 0xF3, kFxu_Edge_WipeCrop_Edge_Soft),
    FXU_BYTE_SUB("Soft Border", 0, 0x32, 0xF5, kFxu_Edge_WipeCrop_Edge_SoftBorder),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Edge@Border
const CmdArg_t kFxu_Edge_WipeCrop_Edge_Border[] = {
    FXU_SHORT("Width", 0, 0x50, 0x1D7, 76),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Edge@Soft
const CmdArg_t kFxu_Edge_WipeCrop_Edge_Soft[] = {
    FXU_SHORT("Soft", 0, 0x50, 0x1D6, 76),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Edge@Soft Border
const CmdArg_t kFxu_Edge_WipeCrop_Edge_SoftBorder[] = {
    FXU_SHORT("Width", 0, 0x50, 0x1D7, 76),
    FXU_SHORT("Inner Soft", 0, 0x50, 0x1D8, 76),
    FXU_SHORT("Outer Soft", 0, 0x50, 0x1D9, 76),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Border Fill@Flat Color
const CmdArg_t kFxu_Edge_WipeCrop_BorderFill_FlatColor[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x78, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x79, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x7A, 81),
    CMDARG_END,
};

// FXU@Edge@Color Mix
const CmdArg_t kFxu_Edge_ColorMix[] = {
    FXU_BYTE("Color Invert", 0, 0x32, 0xE8),
    FXU_BYTE_SUB("Multi", 0, 0x32, 0xEA, kFxu_Edge_ColorMix_Multi),
    FXU_BYTE_SUB("Rotation", 0, 0x32, 0xE9, kFxu_Edge_ColorMix_Rotation),
    FXU_BYTE_SUB("H Mod", 0, 0x32, 0xEB, kFxu_Edge_ColorMix_HMod),
    FXU_BYTE_SUB("V Mod", 0, 0x32, 0xEC, kFxu_Edge_ColorMix_VMod),
    MENU_NODE("Color1", 0, kFxu_Edge_ColorMix_Color1),
    MENU_NODE("Color2", 0, kFxu_Edge_ColorMix_Color2),
    MENU_NODE("Mix Pattern Select", 0, kFxu_Edge_ColorMix_MixPatternSelect),
    MENU_NODE("Position/Size", 0, kFxu_Edge_ColorMix_PositionSize),
    MENU_NODE("Aspect", 0, kFxu_Edge_ColorMix_Aspect),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Color1
const CmdArg_t kFxu_Edge_ColorMix_Color1[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x70, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x71, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x72, 81),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Color2
const CmdArg_t kFxu_Edge_ColorMix_Color2[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x74, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x75, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x76, 81),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Multi
const CmdArg_t kFxu_Edge_ColorMix_Multi[] = {
    FXU_SHORT("H Multi", 0, 0x50, 0x1B8, 12),
    FXU_SHORT("V Multi", 0, 0x50, 0x1B9, 12),
    FXU_PAIR("Invert Type", 0, 0x34, 0xD5, byte_knob),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Mix Pattern Select
const CmdArg_t kFxu_Edge_ColorMix_MixPatternSelect[] = {
    FXU_SHORT("Size", 0, 0x50, 0x1B2, 76),
    FXU_SHORT("Soft", 0, 0x50, 0x1B6, 76),
    FXU_PAIR("Pattern", 0, 0x34, 0xD4, byte_knob),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Position/Size
const CmdArg_t kFxu_Edge_ColorMix_PositionSize[] = {
    FXU_SHORT("H", 0, 0x50, 0x1B0, 58),
    FXU_SHORT("V", 0, 0x50, 0x1B1, 103),
    FXU_SHORT("Size", 0, 0x50, 0x1B2, 76),
    FXU_SHORT("Soft", 0, 0x50, 0x1B6, 76),
    FXU_PAIR("Pattern", 0, 0x34, 0xD4, byte_knob),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Aspect
const CmdArg_t kFxu_Edge_ColorMix_Aspect[] = {
    FXU_SHORT("Aspect", 0, 0x50, 0x1B3, 56),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Rotation@Angle
const CmdArg_t kFxu_Edge_ColorMix_Rotation_Angle[] = {
    FXU_SHORT("Angle", 0, 0x50, 0x1B4, 63),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Rotation@Speed
const CmdArg_t kFxu_Edge_ColorMix_Rotation_Speed[] = {
    FXU_SHORT("Speed", 0, 0x50, 0x1B5, 56),
    CMDARG_END,
};

// FXU@Edge@Color Mix@H Mod
const CmdArg_t kFxu_Edge_ColorMix_HMod[] = {
    FXU_SHORT("Amp H", 0, 0x50, 0x1BA, 76),
    FXU_SHORT("Freq H", 0, 0x50, 0x1BB, 76),
    FXU_SHORT("Speed H", 0, 0x50, 0x1BC, 56),
    CMDARG_END,
};

// FXU@Edge@Color Mix@V Mod
const CmdArg_t kFxu_Edge_ColorMix_VMod[] = {
    FXU_SHORT("Amp V", 0, 0x50, 0x1BD, 76),
    FXU_SHORT("Freq V", 0, 0x50, 0x1BE, 76),
    FXU_SHORT("Speed V", 0, 0x50, 0x1BF, 56),
    CMDARG_END,
};

// FXU@Video Modify@Defocus/Blur
const CmdArg_t kFxu_VideoModify_DefocusBlur[] = {
    FXU_BYTE_SUB("Defocus", 0, 0x32, 0x57, kFxu_VideoModify_DefocusBlur_Defocus),
    FXU_BYTE("Clean Defocus", 0, 0x32, 0x5B),
    FXU_BYTE("Defocus Mode", 0, 0x34, 0x58),
    FXU_BYTE_SUB("Blur", 0, 0x32, 0x56, kFxu_VideoModify_DefocusBlur_Blur),
    FXU_BYTE("Blur Mode", 0, 0x34, 0x59),
    CMDARG_END,
};

// FXU@Video Modify@Defocus/Blur@Defocus
const CmdArg_t kFxu_VideoModify_DefocusBlur_Defocus[] = {
    FXU_SHORT_BY("All", 0, 0x50, 0x00, fxu_enc_defocus_all, 76),
    FXU_SHORT_BY("H", 0, 0x50, 0x00, fxu_enc_defocus_h, 76),
    FXU_SHORT_BY("V", 0, 0x50, 0x00, fxu_enc_defocus_v, 76),
    FXU_SHORT_BY("Video All", 0, 0x50, 0x00, fxu_enc_defocus_videoall, 76),
    FXU_SHORT_BY("Key All", 0, 0x50, 0x00, fxu_enc_defocus_keyall, 76),
    FXU_SHORT("Video H", 0, 0x50, 0x6E, 76),
    FXU_SHORT("Video V", 0, 0x50, 0x70, 76),
    FXU_SHORT("Key H", 0, 0x50, 0x6F, 76),
    FXU_SHORT("Key V", 0, 0x50, 0x71, 76),
    FXU_SHORT_BY("V/K All", 0, 0x50, 0x00, fxu_enc_defocus_all, 76),
    FXU_SHORT_BY("V/K H", 0, 0x50, 0x00, fxu_enc_defocus_h, 76),
    FXU_SHORT_BY("V/K V", 0, 0x50, 0x00, fxu_enc_defocus_v, 76),
    CMDARG_END,
};

// FXU@Video Modify@Defocus/Blur@Blur
const CmdArg_t kFxu_VideoModify_DefocusBlur_Blur[] = {
    FXU_SHORT_BY("All", 0, 0x50, 0x00, fxu_enc_blur_all, 76),
    FXU_SHORT_BY("H", 0, 0x50, 0x00, fxu_enc_blur_h, 76),
    FXU_SHORT_BY("V", 0, 0x50, 0x00, fxu_enc_blur_v, 76),
    FXU_SHORT_BY("Video All", 0, 0x50, 0x00, fxu_enc_blur_videoall, 76),
    FXU_SHORT_BY("Key All", 0, 0x50, 0x00, fxu_enc_blur_keyall, 76),
    FXU_SHORT("Video H", 0, 0x50, 0x73, 76),
    FXU_SHORT("Video V", 0, 0x50, 0x75, 76),
    FXU_SHORT("Key H", 0, 0x50, 0x74, 76),
    FXU_SHORT("Key V", 0, 0x50, 0x76, 76),
    FXU_SHORT_BY("V/K All", 0, 0x50, 0x00, fxu_enc_blur_all, 76),
    FXU_SHORT_BY("V/K H", 0, 0x50, 0x00, fxu_enc_blur_h, 76),
    FXU_SHORT_BY("V/K V", 0, 0x50, 0x00, fxu_enc_blur_v, 76),
    CMDARG_END,
};

// FXU@Video Modify@Multi Move
const CmdArg_t kFxu_VideoModify_MultiMove[] = {
    FXU_BYTE_SUB("Multi Move", 0, 0x32, 0x52, kFxu_VideoModify_MultiMove_MultiMove),
    CMDARG_END,
};

// FXU@Video Modify@Multi Move@Multi Move
const CmdArg_t kFxu_VideoModify_MultiMove_MultiMove[] = {
    FXU_SHORT("Center X", 0, 0x50, 0x69, 104),
    FXU_SHORT("Center Y", 0, 0x50, 0x6A, 108),
    FXU_SHORT("Size", 0, 0x50, 0x6B, 76),
    FXU_SHORT("Aspect", 0, 0x50, 0x6C, 56),
    CMDARG_END,
};

// FXU@Video Modify@Color Modify
const CmdArg_t kFxu_VideoModify_ColorModify[] = {
    FXU_BYTE_SUB("Sepia", 0, 0x32, 0x60, kFxu_VideoModify_ColorModify_Sepia),
    FXU_BYTE("Mono", 0, 0x32, 0x61),
    MENU_ROW("Poster/Solar", 0, 0x32, 0x00, kFxu_VideoModify_ColorModify_PosterSolar, fxu_enc_poster_solar, fxu_dec_byte_std, -1),
    MENU_NODE("Poster/Sola", 0, kFxu_VideoModify_ColorModify_PosterSolar),
    FXU_BYTE("Poster", 0, 0x32, 0x65),
    FXU_BYTE("Solar", 0, 0x32, 0x64),
    FXU_BYTE("Sola", 0, 0x32, 0x64),
    FXU_BYTE("Nega Y", 0, 0x32, 0x66),
    FXU_BYTE("Nega C", 0, 0x32, 0x67),
    MENU_ROW("Contrast", 0, 0x32, 0x00, kFxu_VideoModify_ColorModify_Contrast, fxu_enc_contrast, fxu_dec_byte_std, -1),
    FXU_BYTE("ContrastY", 0, 0x32, 0x62),
    FXU_BYTE("ContrastC", 0, 0x32, 0x63),
    MENU_NODE("Sepia Color", 0, kFxu_VideoModify_ColorModify_SepiaColor),
    CMDARG_END,
};

// FXU@Video Modify@Color Modify@Sepia
const CmdArg_t kFxu_VideoModify_ColorModify_Sepia[] = {
    FXU_SHORT_BY("Mix All", 0, 0x50, 0x00, fxu_enc_sepia_mixall, 76),
    FXU_SHORT("Mix Y", 0, 0x50, 0x98, 76),
    FXU_SHORT("Mix C", 0, 0x50, 0x99, 76),
    CMDARG_END,
};

// FXU@Video Modify@Color Modify@Poster/Solar
const CmdArg_t kFxu_VideoModify_ColorModify_PosterSolar[] = {
    FXU_SHORT("Poster", 0, 0x50, 0x90, 76),
    FXU_SHORT("Solar", 0, 0x50, 0x91, 76),
    FXU_SHORT("Sola", 0, 0x50, 0x91, 76),
    CMDARG_END,
};

// FXU@Video Modify@Color Modify@Contrast
const CmdArg_t kFxu_VideoModify_ColorModify_Contrast[] = {
    FXU_SHORT("Y Clip", 0, 0x50, 0x92, 80),
    FXU_SHORT("Y Gain", 0, 0x50, 0x93, 56),
    FXU_SHORT("Y Offset", 0, 0x50, 0x94, 56),
    FXU_SHORT("C Gain", 0, 0x50, 0x96, 56),
    CMDARG_END,
};

// FXU@Video Modify@Color Modify@Sepia Color
const CmdArg_t kFxu_VideoModify_ColorModify_SepiaColor[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x24, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x25, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x26, 81),
    CMDARG_END,
};

// FXU@Video Modify@Mosaic
const CmdArg_t kFxu_VideoModify_Mosaic[] = {
    FXU_BYTE_SUB("Mosaic", 0, 0x32, 0x68, kFxu_VideoModify_Mosaic_Mosaic),
    CMDARG_END,
};

// FXU@Video Modify@Mosaic@Mosaic
const CmdArg_t kFxu_VideoModify_Mosaic_Mosaic[] = {
    FXU_SHORT("Size", 0, 0x50, 0x9A, 76),
    FXU_SHORT("Aspect", 0, 0x50, 0x9B, 56),
    CMDARG_END,
};

// FXU@Video Modify@Mask
const CmdArg_t kFxu_VideoModify_Mask[] = {
    FXU_BYTE_SUB("Rotation", 0, 0x32, 0xD3, kFxu_VideoModify_Mask_Rotation),
    FXU_BYTE("Invert", 0, 0x32, 0xD2),
    MENU_NODE("Mask", 0, kFxu_VideoModify_Mask_Mask),
    MENU_NODE("Position/Size", 0, kFxu_VideoModify_Mask_PositionSize),
    MENU_NODE("Aspect", 0, kFxu_VideoModify_Mask_Aspect),
    MENU_NODE("Pattern Select", 0, kFxu_VideoModify_Mask_PatternSelect),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Mask
const CmdArg_t kFxu_VideoModify_Mask_Mask[] = {
    FXU_BYTE("Effect Gp1", 0, 0x32, 0xD0),
    FXU_BYTE("Effect Gp2", 0, 0x32, 0xD1),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Position/Size
const CmdArg_t kFxu_VideoModify_Mask_PositionSize[] = {
    FXU_SHORT("X", 0, 0x50, 0x171, 58),
    FXU_SHORT("Y", 0, 0x50, 0x172, 103),
    FXU_SHORT("Size", 0, 0x50, 0x173, 76),
    FXU_SHORT("Soft", 0, 0x50, 0x174, 76),
    FXU_SHORT("Pattern", 0, 0x50, 0x170, 11),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Aspect
const CmdArg_t kFxu_VideoModify_Mask_Aspect[] = {
    FXU_SHORT("Aspect", 0, 0x50, 0x177, 56),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Rotation@Angle
const CmdArg_t kFxu_VideoModify_Mask_Rotation_Angle[] = {
    FXU_SHORT("Angle", 0, 0x50, 0x175, 63),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Rotation@Speed
const CmdArg_t kFxu_VideoModify_Mask_Rotation_Speed[] = {
    FXU_SHORT("Speed", 0, 0x50, 0x176, 56),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Pattern Select
const CmdArg_t kFxu_VideoModify_Mask_PatternSelect[] = {
    MENU_NODE("Pattern", 0, kFxu_VideoModify_Mask_PositionSize),
    CMDARG_END,
};

// FXU@Freeze@Freeze
const CmdArg_t kFxu_Freeze_Freeze[] = {
    FXU_BYTE_SUB("Freeze", 0, 0x00, 0x00, kFxu_Freeze_Freeze_Freeze),
    FXU_BYTE("Delegation", 0, 0x34, 0x30),
    FXU_BYTE("Video Timing", 0, 0x34, 0x32),
    FXU_BYTE("Key Timing", 0, 0x34, 0x33),
    FXU_BYTE("Freeze Timing", 0, 0x34, 0x32),
    CMDARG_END,
};

// FXU@Freeze@Freeze@Freeze
const CmdArg_t kFxu_Freeze_Freeze_Freeze[] = {
    FXU_BYTE("Hard Freeze", 0, 0x32, 0x31),
    FXU_BYTE_SUB("Time Strobe", 0, 0x32, 0x32, kFxu_Freeze_Freeze_Freeze_TimeStrobe),
    FXU_BYTE_SUB("Film", 0, 0x32, 0x33, kFxu_Freeze_Freeze_Freeze_Film),
    CMDARG_END,
};

// FXU@Freeze@Freeze@Freeze@Time Strobe
const CmdArg_t kFxu_Freeze_Freeze_Freeze_TimeStrobe[] = {
    FXU_SHORT("Duration", 0, 0x50, 0x31, 130),
    FXU_SHORT("Live", 0, 0x50, 0x32, 76),
    CMDARG_END,
};

// FXU@Freeze@Freeze@Freeze@Film
const CmdArg_t kFxu_Freeze_Freeze_Freeze_Film[] = {
    FXU_SHORT("Film", 0, 0x50, 0x33, 76),
    CMDARG_END,
};

// FXU@Input/Output@Bkgd
const CmdArg_t kFxu_InputOutput_Bkgd[] = {
    FXU_BYTE_SUB("Bkgd", 0, 0x32, 0x10, kFxu_InputOutput_Bkgd_Bkgd),
    FXU_BYTE_SUB("Bkgd Fill", 0, 0x34, 0x10, kFxu_InputOutput_Bkgd_BkgdFill),
    CMDARG_END,
};

// FXU@Input/Output@Bkgd@Bkgd
const CmdArg_t kFxu_InputOutput_Bkgd_Bkgd[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x04, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x05, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x06, 81),
    CMDARG_END,
};

// FXU@Input/Output@Bkgd@Bkgd Fill
const CmdArg_t kFxu_InputOutput_Bkgd_BkgdFill[] = {
    MENU_NODE("Flat Color", 0, kFxu_InputOutput_Bkgd_Bkgd),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key
const CmdArg_t kFxu_InputOutput_VideoKey[] = {
    FXU_BYTE("Separate Side", 0, 0x32, 0x70),
    FXU_BYTE("Wrap Around", 0, 0x32, 0x5F),
    FXU_BYTE_SUB("Key Density", 0, 0x32, 0x7E, kFxu_InputOutput_VideoKey_KeyDensity),
    FXU_BYTE_SUB("Front Key", 0, 0x34, 0x70, kFxu_InputOutput_VideoKey_FrontKey),
    FXU_BYTE_SUB("Back Key", 0, 0x34, 0x71, kFxu_InputOutput_VideoKey_BackKey),
    MENU_NODE("Front", 0, kFxu_InputOutput_VideoKey_Front),
    MENU_NODE("Back", 0, kFxu_InputOutput_VideoKey_Back),
    MENU_NODE("Shaped Video", 0, kFxu_InputOutput_VideoKey_ShapedVideo),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Front
const CmdArg_t kFxu_InputOutput_VideoKey_Front[] = {
    FXU_BYTE("H Invert", 0, 0x32, 0x7A),
    FXU_BYTE("V Invert", 0, 0x32, 0x7B),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Back
const CmdArg_t kFxu_InputOutput_VideoKey_Back[] = {
    FXU_BYTE("H Invert", 0, 0x32, 0x71),
    FXU_BYTE("V Invert", 0, 0x32, 0x72),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Key Density
const CmdArg_t kFxu_InputOutput_VideoKey_KeyDensity[] = {
    FXU_SHORT("Key Density", 0, 0x50, 0x80, 76),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Shaped Video
const CmdArg_t kFxu_InputOutput_VideoKey_ShapedVideo[] = {
    FXU_BYTE("Front", 0, 0x32, 0x20),
    FXU_BYTE("Back", 0, 0x32, 0x21),
    FXU_BYTE("Output", 0, 0x32, 0x22),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Front Key
const CmdArg_t kFxu_InputOutput_VideoKey_FrontKey[] = {
    MENU_NODE("Lum Key", 0, kFxu_InputOutput_VideoKey_FrontKey_ExtKey),
    MENU_NODE("Ext Key", 0, kFxu_InputOutput_VideoKey_FrontKey_ExtKey),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Front Key@Ext Key
const CmdArg_t kFxu_InputOutput_VideoKey_FrontKey_ExtKey[] = {
    FXU_SHORT("Clip", 0, 0x50, 0x81, 69),
    FXU_SHORT("Gain", 0, 0x50, 0x82, 56),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Back Key
const CmdArg_t kFxu_InputOutput_VideoKey_BackKey[] = {
    MENU_NODE("Lum Key", 0, kFxu_InputOutput_VideoKey_BackKey_ExtKey),
    MENU_NODE("Ext Key", 0, kFxu_InputOutput_VideoKey_BackKey_ExtKey),
    CMDARG_END,
};

// FXU@Input/Output@Video/Key@Back Key@Ext Key
const CmdArg_t kFxu_InputOutput_VideoKey_BackKey_ExtKey[] = {
    FXU_SHORT("Clip", 0, 0x50, 0x84, 69),
    FXU_SHORT("Gain", 0, 0x50, 0x85, 56),
    CMDARG_END,
};

// FXU@Input/Output@Process
const CmdArg_t kFxu_InputOutput_Process[] = {
    FXU_BYTE_SUB("Video Field/Frame Mode", 0, 0x34, 0x18, kFxu_InputOutput_Process_VideoFieldFrameMode),
    // The key's own mode item (its values Adaptive, Field, Frame), with the video mode's table
    // below it for the adaptive mode.
    FXU_BYTE_SUB("Key Field/Frame Mode", 0, 0x34, 0x19, kFxu_InputOutput_Process_VideoFieldFrameMode),
    FXU_BYTE("Interpolation Mode", 0, 0x34, 0x1B),
    FXU_BYTE("Filter Mode", 0, 0x34, 0x1C),
    FXU_BYTE_SUB("Anti Moire Filter", 0, 0x32, 0x7F, kFxu_InputOutput_Process_AntiMoireFilter),
    CMDARG_END,
};

// FXU@Input/Output@Process@Video Field/Frame Mode
const CmdArg_t kFxu_InputOutput_Process_VideoFieldFrameMode[] = {
    MENU_NODE("Adaptive Y", 0, kFxu_InputOutput_Process_VideoFieldFrameMode_AdaptiveYC),
    MENU_NODE("Adaptive", 0, kFxu_InputOutput_Process_VideoFieldFrameMode_AdaptiveYC),
    MENU_NODE("Adaptive Y/C", 0, kFxu_InputOutput_Process_VideoFieldFrameMode_AdaptiveYC),
    CMDARG_END,
};

// FXU@Input/Output@Process@Video Field/Frame Mode@Adaptive Y/C
const CmdArg_t kFxu_InputOutput_Process_VideoFieldFrameMode_AdaptiveYC[] = {
    FXU_BYTE("Mode", 0, 0x34, 0x1A),
    CMDARG_END,
};

// FXU@Input/Output@Process@Anti Moire Filter
const CmdArg_t kFxu_InputOutput_Process_AntiMoireFilter[] = {
    FXU_PAIR("Moire", 0, 0x34, 0x1D, byte_knob),
    CMDARG_END,
};

// FXU@Input/Output@Graphic
const CmdArg_t kFxu_InputOutput_Graphic[] = {
    FXU_BYTE("Graphic", 0, 0x12, 0x80),
    FXU_BYTE_SUB("Auto Erase", 0, 0x12, 0x89, kFxu_InputOutput_Graphic_AutoErase),
    FXU_BYTE_SUB("Scale", 0, 0x12, 0x88, kFxu_InputOutput_Graphic_Scale),
    FXU_BYTE("Monitor Out", 0, 0x12, 0x8A),
    FXU_BYTE("Axis", 0, 0x12, 0x83),
    FXU_BYTE("Axis Name", 0, 0x12, 0x85),
    FXU_BYTE("Ch ID", 0, 0x12, 0x82),
    FXU_BYTE("Wire Frame", 0, 0x12, 0x81),
    FXU_BYTE("Grid", 0, 0x12, 0x84),
    FXU_BYTE("Light", 0, 0x12, 0x86),
    FXU_BYTE("Flex Shadow Center", 0, 0x12, 0x8B),
    MENU_NODE("Graphic Type", 0, kFxu_InputOutput_Graphic_GraphicType),
    CMDARG_END,
};

// FXU@Input/Output@Graphic@Auto Erase
const CmdArg_t kFxu_InputOutput_Graphic_AutoErase[] = {
    FXU_SHORT("Recover Time", 0, 0x15, 0x81, 126),
    CMDARG_END,
};

// FXU@Input/Output@Graphic@Scale
const CmdArg_t kFxu_InputOutput_Graphic_Scale[] = {
    FXU_SHORT("Scale", 0, 0x15, 0x80, 76),
    CMDARG_END,
};

// FXU@Input/Output@Graphic@Graphic Type
const CmdArg_t kFxu_InputOutput_Graphic_GraphicType[] = {
    FXU_BYTE("Axis", 0, 0x12, 0x83),
    FXU_BYTE("Axis Name", 0, 0x12, 0x85),
    FXU_BYTE("Ch ID", 0, 0x12, 0x82),
    FXU_BYTE("Wire Frame", 0, 0x12, 0x81),
    FXU_BYTE("Grid", 0, 0x12, 0x84),
    FXU_BYTE("Flex Shadow Center", 0, 0x12, 0x8B),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch
const CmdArg_t kFxu_EnhancedVideoModify_Sketch[] = {
    FXU_BYTE("Sketch", 0, 0x32, 0x24),
    FXU_BYTE_SUB("Sketch Mode", 0, 0x34, 0xB8, kFxu_EnhancedVideoModify_Sketch_SketchMode),
    FXU_BYTE("Nega", 0, 0x32, 0x25),
    FXU_BYTE_SUB("Canvas Type", 0, 0x34, 0xB9, kFxu_EnhancedVideoModify_Sketch_ChromaType),
    FXU_BYTE_SUB("Chroma Type", 0, 0x34, 0xBA, kFxu_EnhancedVideoModify_Sketch_ChromaType),
    FXU_BYTE("Mask", 0, 0x32, 0xD0),
    MENU_NODE("Edge Matte", 0, kFxu_EnhancedVideoModify_Sketch_EdgeMatte),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Sketch Mode
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode[] = {
    MENU_NODE("Edge Color", 0, kFxu_EnhancedVideoModify_Sketch_SketchMode_Sketch),
    MENU_NODE("Draw", 0, kFxu_EnhancedVideoModify_Sketch_SketchMode_Sketch),
    MENU_NODE("Sketch", 0, kFxu_EnhancedVideoModify_Sketch_SketchMode_Sketch),
    MENU_NODE("Sharp", 0, kFxu_EnhancedVideoModify_Sketch_SketchMode_Sharp),
    MENU_NODE("Relief", 0, kFxu_EnhancedVideoModify_Sketch_SketchMode_Relief),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Sketch Mode@Sketch
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode_Sketch[] = {
    FXU_SHORT("Mix", 0, 0x50, 0x142, 76),
    FXU_SHORT("Clip", 0, 0x50, 0x140, 56),
    FXU_SHORT("Gain", 0, 0x50, 0x141, 56),
    FXU_SHORT("C Gain", 0, 0x50, 0x143, 56),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Sketch Mode@Sharp
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode_Sharp[] = {
    FXU_SHORT("H", 0, 0x50, 0x146, 76),
    FXU_SHORT("V", 0, 0x50, 0x147, 76),
    FXU_SHORT_BY("All", 0, 0x50, 0x146, fxu_enc_sketchsharp_all, 76),
    FXU_SHORT("Coring", 0, 0x50, 0x148, 76),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Sketch Mode@Relief
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_SketchMode_Relief[] = {
    FXU_SHORT("Mix", 0, 0x50, 0x142, 76),
    FXU_SHORT("Angle", 0, 0x50, 0x145, 63),
    FXU_SHORT("Gain", 0, 0x50, 0x141, 56),
    FXU_SHORT("Offset", 0, 0x50, 0x144, 56),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Edge Matte
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_EdgeMatte[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x50, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x51, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x52, 81),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Canvas Type@Matte
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_CanvasType_Matte[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x54, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x55, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x56, 81),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Sketch@Chroma Type
// FXU@Enhanced Video Modify@Sketch@Canvas Type
const CmdArg_t kFxu_EnhancedVideoModify_Sketch_ChromaType[] = {
    MENU_NODE("Matte", 0, kFxu_EnhancedVideoModify_Sketch_CanvasType_Matte),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Metal
const CmdArg_t kFxu_EnhancedVideoModify_Metal[] = {
    FXU_BYTE_SUB("Metal", 0, 0x32, 0x28, kFxu_EnhancedVideoModify_Metal_Metal),
    FXU_BYTE_SUB("Metal Mode", 0, 0x34, 0xC4, kFxu_EnhancedVideoModify_Metal_MetalMode),
    FXU_BYTE("Mask", 0, 0x32, 0xD0),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Metal@Metal
const CmdArg_t kFxu_EnhancedVideoModify_Metal_Metal[] = {
    FXU_SHORT("Mix Ratio", 0, 0x50, 0x150, 76),
    FXU_SHORT("Y Clip", 0, 0x50, 0x151, 76),
    FXU_SHORT("Y Gain", 0, 0x50, 0x152, 56),
    FXU_SHORT("Y Offset", 0, 0x50, 0x153, 76),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Metal@Metal Mode@Variable
const CmdArg_t kFxu_EnhancedVideoModify_Metal_MetalMode_Variable[] = {
    FXU_SHORT("Sat", 0, 0x58, 0x59, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x5A, 81),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Dim & Fade
const CmdArg_t kFxu_EnhancedVideoModify_DimFade[] = {
    FXU_BYTE_SUB("Dim", 0, 0x32, 0x38, kFxu_EnhancedVideoModify_DimFade_Dim),
    FXU_BYTE_SUB("Fade", 0, 0x32, 0x3C, kFxu_EnhancedVideoModify_DimFade_Fade),
    MENU_NODE("Flat Color", 0, kFxu_EnhancedVideoModify_DimFade_FlatColor),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Dim & Fade@Dim
const CmdArg_t kFxu_EnhancedVideoModify_DimFade_Dim[] = {
    FXU_SHORT("Start", 0, 0x50, 0x88, 56),
    FXU_SHORT("Gain", 0, 0x50, 0x89, 76),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Dim & Fade@Flat Color
const CmdArg_t kFxu_EnhancedVideoModify_DimFade_FlatColor[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x2C, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x2D, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x2E, 81),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Dim & Fade@Fade
const CmdArg_t kFxu_EnhancedVideoModify_DimFade_Fade[] = {
    FXU_SHORT("Start", 0, 0x50, 0x8C, 56),
    FXU_SHORT("Gain", 0, 0x50, 0x8D, 76),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Glow
const CmdArg_t kFxu_EnhancedVideoModify_Glow[] = {
    FXU_BYTE_SUB("Glow", 0, 0x32, 0xC4, kFxu_EnhancedVideoModify_Glow_Glow),
    FXU_BYTE("Glow Invert", 0, 0x32, 0xC5),
    FXU_BYTE("Mask", 0, 0x32, 0xD1),
    MENU_NODE("Matte", 0, kFxu_EnhancedVideoModify_Glow_Matte),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Glow@Glow
const CmdArg_t kFxu_EnhancedVideoModify_Glow_Glow[] = {
    FXU_SHORT("Clip", 0, 0x50, 0x158, 76),
    FXU_SHORT("Gain", 0, 0x50, 0x159, 56),
    FXU_SHORT("Soft", 0, 0x50, 0x15A, 76),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Glow@Matte
const CmdArg_t kFxu_EnhancedVideoModify_Glow_Matte[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x5C, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x5D, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x5E, 81),
    CMDARG_END,
};

// FXU@Non Linear
const CmdArg_t kFxu_NonLinear[] = {
    FXU_PAIR_SUB("Type", 0, 0xA0, 0x00, kFxu_NonLinear_Type, nonlinear),
    FXU_PAIR_SUB("Non Linear", 0, 0xA0, 0x00, kFxu_NonLinear_Type, nonlinear),
    MENU_NODE("Corner Pinning", 0, kFxu_NonLinear_CornerPinning),
    CMDARG_END,
};

// FXU@Non Linear@Type
const CmdArg_t kFxu_NonLinear_Type[] = {
    FXU_BYTE_SUB("Wave", 0, 0x00, 0x00, kFxu_NonLinear_Type_Wave),
    FXU_BYTE_SUB("Mosaic Glass", 0, 0x00, 0x00, kFxu_NonLinear_Type_MosaicGlass),
    FXU_BYTE_SUB("Flag", 0, 0x00, 0x00, kFxu_NonLinear_Type_Flag),
    FXU_BYTE_SUB("Twist", 0, 0x00, 0x00, kFxu_NonLinear_Type_Twist),
    FXU_BYTE_SUB("Ripple", 0, 0x00, 0x00, kFxu_NonLinear_Type_Ripple),
    FXU_BYTE_SUB("Rings", 0, 0x00, 0x00, kFxu_NonLinear_Type_Rings),
    FXU_BYTE_SUB("Broken Glass", 0, 0x00, 0x00, kFxu_NonLinear_Type_BrokenGlass),
    FXU_BYTE_SUB("Flying Bars", 0, 0x00, 0x00, kFxu_NonLinear_Type_FlyingBars),
    FXU_BYTE_SUB("Blind", 0, 0x00, 0x00, kFxu_NonLinear_Type_Blind),
    FXU_BYTE_SUB("Split", 0, 0x00, 0x00, kFxu_NonLinear_Type_Split),
    FXU_BYTE_SUB("Split Slide", 0, 0x00, 0x00, kFxu_NonLinear_Type_SplitSlide),
    FXU_BYTE_SUB("Mirror", 0, 0x00, 0x00, kFxu_NonLinear_Type_Mirror),
    FXU_BYTE_SUB("Multi Mirror", 0, 0x00, 0x00, kFxu_NonLinear_Type_MultiMirror),
    FXU_BYTE_SUB("Kaleidoscope", 0, 0x00, 0x00, kFxu_NonLinear_Type_Kaleidoscope),
    FXU_BYTE_SUB("Lens", 0, 0x00, 0x00, kFxu_NonLinear_Type_Lens),
    FXU_BYTE_SUB("Circle", 0, 0x00, 0x00, kFxu_NonLinear_Type_Circle),
    FXU_BYTE_SUB("Panorama", 0, 0x00, 0x00, kFxu_NonLinear_Type_Panorama),
    FXU_BYTE_SUB("Page Turn", 0, 0x00, 0x00, kFxu_NonLinear_Type_PageTurn),
    FXU_BYTE_SUB("Roll", 0, 0x00, 0x00, kFxu_NonLinear_Type_Roll),
    FXU_BYTE_SUB("Cylinder", 0, 0x00, 0x00, kFxu_NonLinear_Type_Cylinder),
    FXU_BYTE_SUB("Sphere", 0, 0x00, 0x00, kFxu_NonLinear_Type_Sphere),
    FXU_BYTE_SUB("Explosion", 0, 0x00, 0x00, kFxu_NonLinear_Type_Explosion),
    FXU_BYTE_SUB("Swirl", 0, 0x00, 0x00, kFxu_NonLinear_Type_Swirl),
    FXU_BYTE_SUB("Melt", 0, 0x00, 0x00, kFxu_NonLinear_Type_Melt),
    FXU_BYTE_SUB("Character Trail", 0, 0x00, 0x00, kFxu_NonLinear_Type_CharacterTrail),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave
const CmdArg_t kFxu_NonLinear_Type_Wave[] = {
    FXU_BYTE_SUB("Mode", 0, 0x34, 0xA1, kFxu_NonLinear_Type_Wave_Mode),
    FXU_BYTE("Lock", 0, 0x32, 0xA1),
    FXU_BYTE_SUB("Random", 0, 0x32, 0xA2, kFxu_NonLinear_Type_Wave_Random),
    FXU_BYTE_SUB("Range", 0, 0x32, 0xA3, kFxu_NonLinear_Type_Wave_Range),
    FXU_BYTE_SUB("Range Envelope", 0, 0x32, 0xA6, kFxu_NonLinear_Type_Wave_RangeEnvelope),
    FXU_BYTE("Range Rev H", 0, 0x32, 0xA4),
    FXU_BYTE("Range Rev V", 0, 0x32, 0xA5),
    MENU_NODE("Form", 0, kFxu_NonLinear_Type_Wave_Form),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Mode@H&V
// FXU@Non Linear@Type@Mosaic Glass@Mosaic Glass
const CmdArg_t kFxu_NonLinear_Type_Wave_Mode_HV[] = {
    FXU_SHORT("Amp H", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Freq H", 0, 0x50, 0xE2, 76),
    FXU_SHORT("Offset H", 0, 0x50, 0xE4, 57),
    FXU_SHORT("Speed H", 0, 0x50, 0xE6, 56),
    FXU_SHORT("Amp V", 0, 0x50, 0xE1, 76),
    FXU_SHORT("Freq V", 0, 0x50, 0xE3, 76),
    FXU_SHORT("Offset V", 0, 0x50, 0xE5, 57),
    FXU_SHORT("Speed V", 0, 0x50, 0xE7, 56),
    FXU_SHORT("Slant", 0, 0x50, 0xE8, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Mode@Size
const CmdArg_t kFxu_NonLinear_Type_Wave_Mode_Size[] = {
    FXU_SHORT("Amp H", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Freq H", 0, 0x50, 0xE2, 76),
    FXU_SHORT("Offset H", 0, 0x50, 0xE4, 57),
    FXU_SHORT("Speed H", 0, 0x50, 0xE6, 56),
    FXU_SHORT("Slant", 0, 0x50, 0xE8, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Form
const CmdArg_t kFxu_NonLinear_Type_Wave_Form[] = {
    FXU_BYTE("Form H", 0, 0x34, 0xA2),
    FXU_BYTE("Form V", 0, 0x34, 0xA3),
    FXU_BYTE("Form", 0, 0x34, 0xA2),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Random
const CmdArg_t kFxu_NonLinear_Type_Wave_Random[] = {
    FXU_SHORT_BY("Random All", 0, 0x50, 0x00, fxu_enc_wave_random_all, 76),
    FXU_SHORT("Random H", 0, 0x50, 0xE9, 76),
    FXU_SHORT("Random V", 0, 0x50, 0xEA, 76),
    FXU_SHORT("Random", 0, 0x50, 0xE9, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Range
// FXU@Non Linear@Type@Mosaic Glass@Range
const CmdArg_t kFxu_NonLinear_Type_Wave_Range[] = {
    FXU_SHORT("Size H", 0, 0x50, 0xEB, 76),
    FXU_SHORT("Offset H", 0, 0x50, 0xED, 58),
    FXU_SHORT("Size V", 0, 0x50, 0xEC, 76),
    FXU_SHORT("Offset V", 0, 0x50, 0xEE, 58),
    FXU_SHORT("Size", 0, 0x50, 0xEB, 76),
    FXU_SHORT("Offset", 0, 0x50, 0xED, 58),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Range Envelope
// FXU@Non Linear@Type@Mosaic Glass@Range Envelope
const CmdArg_t kFxu_NonLinear_Type_Wave_RangeEnvelope[] = {
    FXU_SHORT("Envelope H", 0, 0x50, 0xEF, 76),
    FXU_SHORT("Envelope V", 0, 0x50, 0xF0, 76),
    FXU_SHORT("Envelope", 0, 0x50, 0xEF, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Mosaic Glass
const CmdArg_t kFxu_NonLinear_Type_MosaicGlass[] = {
    FXU_BYTE("Lock", 0, 0x32, 0xA1),
    FXU_BYTE_SUB("Random", 0, 0x32, 0xA2, kFxu_NonLinear_Type_MosaicGlass_Random),
    FXU_BYTE_SUB("Range", 0, 0x32, 0xA3, kFxu_NonLinear_Type_Wave_Range),
    FXU_BYTE_SUB("Range Envelope", 0, 0x32, 0xA6, kFxu_NonLinear_Type_Wave_RangeEnvelope),
    FXU_BYTE("Range Rev H", 0, 0x32, 0xA4),
    FXU_BYTE("Range Rev V", 0, 0x32, 0xA5),
    MENU_NODE("Mosaic Glass", 0, kFxu_NonLinear_Type_Wave_Mode_HV),
    MENU_NODE("Form", 0, kFxu_NonLinear_Type_MosaicGlass_Form),
    CMDARG_END,
};

// FXU@Non Linear@Type@Mosaic Glass@Form
const CmdArg_t kFxu_NonLinear_Type_MosaicGlass_Form[] = {
    FXU_BYTE("Form H", 0, 0x34, 0xA1),
    FXU_BYTE("Form V", 0, 0x34, 0xA2),
    FXU_BYTE("Form", 0, 0x34, 0xA1),
    CMDARG_END,
};

// FXU@Non Linear@Type@Mosaic Glass@Random
const CmdArg_t kFxu_NonLinear_Type_MosaicGlass_Random[] = {
    FXU_SHORT_BY("Random All", 0, 0x50, 0x00, fxu_enc_mosaicglass_random_all, 76),
    FXU_SHORT("Random H", 0, 0x50, 0xE9, 76),
    FXU_SHORT("Random V", 0, 0x50, 0xEA, 76),
    FXU_SHORT("Random", 0, 0x50, 0xE9, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flag
const CmdArg_t kFxu_NonLinear_Type_Flag[] = {
    FXU_BYTE("Lock", 0, 0x32, 0xA1),
    FXU_BYTE_SUB("Random", 0, 0x32, 0xA2, kFxu_NonLinear_Type_Flag_Random),
    FXU_BYTE_SUB("Range", 0, 0x32, 0xA3, kFxu_NonLinear_Type_Flag_Range),
    FXU_BYTE_SUB("Range Envelope", 0, 0x32, 0xA5, kFxu_NonLinear_Type_Flag_RangeEnvelope),
    FXU_BYTE("Range Rev", 0, 0x32, 0xA4),
    MENU_NODE("Flag", 0, kFxu_NonLinear_Type_Flag_Flag),
    MENU_NODE("Form", 0, kFxu_NonLinear_Type_Flag_Form),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flag@Flag
const CmdArg_t kFxu_NonLinear_Type_Flag_Flag[] = {
    FXU_SHORT("Amp", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Freq", 0, 0x50, 0xE1, 76),
    FXU_SHORT("Offset", 0, 0x50, 0xE2, 57),
    FXU_SHORT("Speed", 0, 0x50, 0xE3, 56),
    FXU_SHORT("Slant", 0, 0x50, 0xE4, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flag@Form
const CmdArg_t kFxu_NonLinear_Type_Flag_Form[] = {
    FXU_BYTE("Form", 0, 0x34, 0xA1),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flag@Random
const CmdArg_t kFxu_NonLinear_Type_Flag_Random[] = {
    FXU_SHORT("Random", 0, 0x50, 0xE5, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flag@Range
const CmdArg_t kFxu_NonLinear_Type_Flag_Range[] = {
    FXU_SHORT("Size", 0, 0x50, 0xE6, 76),
    FXU_SHORT("Offset", 0, 0x50, 0xE7, 58),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flag@Range Envelope
const CmdArg_t kFxu_NonLinear_Type_Flag_RangeEnvelope[] = {
    FXU_SHORT("Envelope", 0, 0x50, 0xE8, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Twist
const CmdArg_t kFxu_NonLinear_Type_Twist[] = {
    FXU_BYTE("Lock", 0, 0x32, 0xA1),
    MENU_NODE("Twist", 0, kFxu_NonLinear_Type_Twist_Twist),
    MENU_NODE("Form", 0, kFxu_NonLinear_Type_Twist_Form),
    CMDARG_END,
};

// FXU@Non Linear@Type@Twist@Twist
const CmdArg_t kFxu_NonLinear_Type_Twist_Twist[] = {
    FXU_SHORT("Amp H", 0, 0x50, 0xE1, 76),
    FXU_SHORT("Offset H", 0, 0x50, 0xE4, 56),
    FXU_SHORT("Slant", 0, 0x50, 0xE6, 63),
    FXU_SHORT("Amp V", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Freq V", 0, 0x50, 0xE2, 76),
    FXU_SHORT("Offset V", 0, 0x50, 0xE3, 57),
    FXU_SHORT("Speed V", 0, 0x50, 0xE5, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Twist@Form
const CmdArg_t kFxu_NonLinear_Type_Twist_Form[] = {
    FXU_BYTE("Form H", 0, 0x34, 0xA2),
    FXU_BYTE("Form V", 0, 0x34, 0xA1),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple
const CmdArg_t kFxu_NonLinear_Type_Ripple[] = {
    FXU_BYTE_SUB("Mode", 0, 0x34, 0xA1, kFxu_NonLinear_Type_Ripple_Mode),
    FXU_BYTE("Lock", 0, 0x32, 0xA1),
    FXU_BYTE_SUB("Random", 0, 0x32, 0xA3, kFxu_NonLinear_Type_Ripple_Random),
    FXU_BYTE("Plus Only", 0, 0x32, 0xA2),
    FXU_BYTE_SUB("Range", 0, 0x32, 0xA4, kFxu_NonLinear_Type_Ripple_Range),
    FXU_BYTE_SUB("Range Envelope", 0, 0x32, 0xA7, kFxu_NonLinear_Type_Ripple_RangeEnvelope),
    FXU_BYTE("Range Rev R", 0, 0x32, 0xA5),
    FXU_BYTE("Range Rev A", 0, 0x32, 0xA6),
    MENU_NODE("Form", 0, kFxu_NonLinear_Type_Ripple_Form),
    MENU_NODE("Position", 0, kFxu_NonLinear_Type_Ripple_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Mode@Radial
const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Radial[] = {
    FXU_SHORT("Amp R", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Freq R", 0, 0x50, 0xE2, 76),
    FXU_SHORT("Offset R", 0, 0x50, 0xE4, 58),
    FXU_SHORT("Speed R", 0, 0x50, 0xE6, 56),
    FXU_SHORT("Amp A", 0, 0x50, 0xE1, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Mode@Angular
const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Angular[] = {
    FXU_SHORT("Amp A", 0, 0x50, 0xE1, 76),
    FXU_SHORT("Freq A", 0, 0x50, 0xE3, 76),
    FXU_SHORT("Offset A", 0, 0x50, 0xE5, 63),
    FXU_SHORT("Speed A", 0, 0x50, 0xE7, 56),
    FXU_SHORT("Amp R", 0, 0x50, 0xE0, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Mode@Both
const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Both[] = {
    FXU_SHORT("Amp R", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Freq R", 0, 0x50, 0xE2, 76),
    FXU_SHORT("Offset R", 0, 0x50, 0xE4, 58),
    FXU_SHORT("Speed R", 0, 0x50, 0xE6, 56),
    FXU_SHORT("Amp A", 0, 0x50, 0xE1, 76),
    FXU_SHORT("Freq A", 0, 0x50, 0xE3, 76),
    FXU_SHORT("Offset A", 0, 0x50, 0xE5, 63),
    FXU_SHORT("Speed A", 0, 0x50, 0xE7, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Mode@Shape
const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode_Shape[] = {
    FXU_SHORT("Amp R", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Freq R", 0, 0x50, 0xE2, 76),
    FXU_SHORT("Offset R", 0, 0x50, 0xE4, 58),
    FXU_SHORT("Speed R", 0, 0x50, 0xE6, 56),
    FXU_BYTE("Shape", 0, 0x34, 0xA4),
    FXU_SHORT("Aspect", 0, 0x50, 0xEA, 76),
    FXU_SHORT("Angle", 0, 0x50, 0xEB, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Form
const CmdArg_t kFxu_NonLinear_Type_Ripple_Form[] = {
    FXU_BYTE("Form R", 0, 0x34, 0xA2),
    FXU_BYTE("Form A", 0, 0x34, 0xA3),
    FXU_BYTE("Form", 0, 0x34, 0xA2),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Random
const CmdArg_t kFxu_NonLinear_Type_Ripple_Random[] = {
    FXU_SHORT_BY("Random All", 0, 0x50, 0x00, fxu_enc_ripple_random_all, 76),
    FXU_SHORT("Random R", 0, 0x50, 0xEC, 76),
    FXU_SHORT("Random A", 0, 0x50, 0xED, 76),
    FXU_SHORT("Random", 0, 0x50, 0xEC, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Position
const CmdArg_t kFxu_NonLinear_Type_Ripple_Position[] = {
    FXU_SHORT("H", 0, 0x50, 0xE8, 58),
    FXU_SHORT("V", 0, 0x50, 0xE9, 103),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Range
const CmdArg_t kFxu_NonLinear_Type_Ripple_Range[] = {
    FXU_SHORT("Size R", 0, 0x50, 0xEE, 76),
    FXU_SHORT("Offset R", 0, 0x50, 0xF0, 58),
    FXU_SHORT("Size A", 0, 0x50, 0xEF, 76),
    FXU_SHORT("Offset A", 0, 0x50, 0xF1, 63),
    FXU_SHORT("Size", 0, 0x50, 0xEE, 76),
    FXU_SHORT("Offset", 0, 0x50, 0xF0, 58),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Range Envelope
const CmdArg_t kFxu_NonLinear_Type_Ripple_RangeEnvelope[] = {
    FXU_SHORT("Envelope R", 0, 0x50, 0xF2, 76),
    FXU_SHORT("Envelope A", 0, 0x50, 0xF3, 76),
    FXU_SHORT("Envelope", 0, 0x50, 0xF2, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Rings
const CmdArg_t kFxu_NonLinear_Type_Rings[] = {
    FXU_BYTE_SUB("Pixel", 0, 0x32, 0xA1, kFxu_NonLinear_Type_Rings_Pixel),
    MENU_NODE("Position", 0, kFxu_NonLinear_Type_Rings_Position),
    MENU_NODE("Transition", 0, kFxu_NonLinear_Type_Rings_Transition),
    MENU_NODE("Partition", 0, kFxu_NonLinear_Type_Rings_Partition),
    CMDARG_END,
};

// FXU@Non Linear@Type@Rings@Pixel
// FXU@Non Linear@Type@Broken Glass@Pixel
// FXU@Non Linear@Type@Melt@Pixel
const CmdArg_t kFxu_NonLinear_Type_Rings_Pixel[] = {
    FXU_SHORT("Density", 0, 0x50, 0xE8, 76),
    FXU_SHORT("Random", 0, 0x50, 0xE9, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Rings@Position
// FXU@Non Linear@Type@Broken Glass@Position
const CmdArg_t kFxu_NonLinear_Type_Rings_Position[] = {
    FXU_SHORT("H", 0, 0x50, 0xE6, 102),
    FXU_SHORT("V", 0, 0x50, 0xE7, 104),
    CMDARG_END,
};

// FXU@Non Linear@Type@Rings@Transition
// FXU@Non Linear@Type@Broken Glass@Transition
const CmdArg_t kFxu_NonLinear_Type_Rings_Transition[] = {
    FXU_SHORT("Transition", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Random", 0, 0x50, 0xE1, 76),
    FXU_SHORT("Spiral", 0, 0x50, 0xE2, 67),
    CMDARG_END,
};

// FXU@Non Linear@Type@Rings@Partition
// FXU@Non Linear@Type@Broken Glass@Partition
// FXU@Non Linear@Type@Flying Bars@Partition
const CmdArg_t kFxu_NonLinear_Type_Rings_Partition[] = {
    FXU_SHORT("Width", 0, 0x50, 0xE3, 76),
    FXU_SHORT("Random", 0, 0x50, 0xE4, 76),
    FXU_SHORT("Angle", 0, 0x50, 0xE5, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Broken Glass
const CmdArg_t kFxu_NonLinear_Type_BrokenGlass[] = {
    FXU_BYTE_SUB("Pixel", 0, 0x32, 0xA1, kFxu_NonLinear_Type_Rings_Pixel),
    FXU_BYTE("Direction", 0, 0x32, 0xA2),
    MENU_NODE("Position", 0, kFxu_NonLinear_Type_Rings_Position),
    MENU_NODE("Transition", 0, kFxu_NonLinear_Type_Rings_Transition),
    MENU_NODE("Partition", 0, kFxu_NonLinear_Type_Rings_Partition),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flying Bars@Transition
const CmdArg_t kFxu_NonLinear_Type_FlyingBars_Transition[] = {
    FXU_SHORT("Transition", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Random", 0, 0x50, 0xE1, 76),
    FXU_SHORT("Angle", 0, 0x50, 0xE2, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Blind
const CmdArg_t kFxu_NonLinear_Type_Blind[] = {
    FXU_BYTE("Mode", 0, 0x34, 0xA1),
    MENU_NODE("Position", 0, kFxu_NonLinear_Type_Blind_Position),
    MENU_NODE("Transition", 0, kFxu_NonLinear_Type_Blind_Transition),
    MENU_NODE("Partition", 0, kFxu_NonLinear_Type_Blind_Partition),
    CMDARG_END,
};

// FXU@Non Linear@Type@Blind@Position
const CmdArg_t kFxu_NonLinear_Type_Blind_Position[] = {
    FXU_SHORT("H", 0, 0x50, 0xE7, 58),
    FXU_SHORT("V", 0, 0x50, 0xE8, 103),
    CMDARG_END,
};

// FXU@Non Linear@Type@Blind@Transition
const CmdArg_t kFxu_NonLinear_Type_Blind_Transition[] = {
    FXU_SHORT("Rotation", 0, 0x50, 0xE0, 63),
    FXU_SHORT("Perspective", 0, 0x50, 0xE1, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Blind@Partition
const CmdArg_t kFxu_NonLinear_Type_Blind_Partition[] = {
    FXU_SHORT("Width", 0, 0x50, 0xE2, 76),
    FXU_SHORT("Offset", 0, 0x50, 0xE3, 102),
    FXU_SHORT("Angle", 0, 0x50, 0xE4, 63),
    FXU_SHORT("No", 0, 0x50, 0xE5, 76),
    FXU_SHORT("Phase", 0, 0x50, 0xE6, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split
const CmdArg_t kFxu_NonLinear_Type_Split[] = {
    FXU_BYTE_SUB("Mode", 0, 0x34, 0xA1, kFxu_NonLinear_Type_Split_Mode),
    MENU_NODE("Position", 0, kFxu_NonLinear_Type_Split_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split@Mode
const CmdArg_t kFxu_NonLinear_Type_Split_Mode[] = {
    MENU_NODE("Double", 0, kFxu_NonLinear_Type_Split_Mode_Single),
    MENU_NODE("Single", 0, kFxu_NonLinear_Type_Split_Mode_Single),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split@Mode@Single
const CmdArg_t kFxu_NonLinear_Type_Split_Mode_Single[] = {
    FXU_SHORT("Left", 0, 0x50, 0xE0, 56),
    FXU_SHORT("Top", 0, 0x50, 0xE1, 56),
    FXU_SHORT("Right", 0, 0x50, 0xEB, 56),
    FXU_SHORT("Bottom", 0, 0x50, 0xEC, 56),
    MENU_ROW("Transition H", 0, 0x50, 0x00, nullptr, fxu_enc_type_mode_transitionh, nullptr, 56),
    MENU_ROW("Transition V", 0, 0x50, 0x00, nullptr, fxu_enc_type_mode_transitionv, nullptr, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split@Position
const CmdArg_t kFxu_NonLinear_Type_Split_Position[] = {
    FXU_SHORT("H", 0, 0x50, 0xE2, 60),
    FXU_SHORT("V", 0, 0x50, 0xE3, 105),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split Slide@Split Slide
const CmdArg_t kFxu_NonLinear_Type_SplitSlide_SplitSlide[] = {
    FXU_SHORT("Transition H", 0, 0x50, 0xE0, 56),
    FXU_SHORT("Random H", 0, 0x50, 0xE2, 76),
    FXU_SHORT("Skew H", 0, 0x50, 0xE4, 76),
    FXU_SHORT("Width H", 0, 0x50, 0xE6, 76),
    FXU_SHORT("Transition V", 0, 0x50, 0xE1, 56),
    FXU_SHORT("Random V", 0, 0x50, 0xE3, 76),
    FXU_SHORT("Skew V", 0, 0x50, 0xE5, 76),
    FXU_SHORT("Width V", 0, 0x50, 0xE7, 76),
    FXU_SHORT("Angle", 0, 0x50, 0xEA, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split Slide@Position
const CmdArg_t kFxu_NonLinear_Type_SplitSlide_Position[] = {
    FXU_SHORT("H", 0, 0x50, 0xE8, 102),
    FXU_SHORT("V", 0, 0x50, 0xE9, 102),
    CMDARG_END,
};

// FXU@Non Linear@Type@Mirror
const CmdArg_t kFxu_NonLinear_Type_Mirror[] = {
    FXU_BYTE("Left to Right", 0, 0x32, 0xA1),
    FXU_BYTE("Right to Left", 0, 0x32, 0xA2),
    FXU_BYTE("Top to Bottom", 0, 0x32, 0xA3),
    FXU_BYTE("Bottom to Top", 0, 0x32, 0xA4),
    MENU_NODE("Position", 0, kFxu_NonLinear_Type_Mirror_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Mirror@Position
const CmdArg_t kFxu_NonLinear_Type_Mirror_Position[] = {
    FXU_SHORT("H", 0, 0x50, 0xE0, 58),
    FXU_SHORT("V", 0, 0x50, 0xE1, 101),
    CMDARG_END,
};

// FXU@Non Linear@Type@Multi Mirror@Multi Mirror
const CmdArg_t kFxu_NonLinear_Type_MultiMirror_MultiMirror[] = {
    FXU_SHORT("Interval H", 0, 0x50, 0xE1, 83),
    FXU_SHORT("Offset H", 0, 0x50, 0xE3, 60),
    FXU_SHORT("Interval V", 0, 0x50, 0xE2, 83),
    FXU_SHORT("Offset V", 0, 0x50, 0xE4, 60),
    FXU_SHORT("Angle", 0, 0x50, 0xE0, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Multi Mirror@Position
const CmdArg_t kFxu_NonLinear_Type_MultiMirror_Position[] = {
    FXU_SHORT("H", 0, 0x50, 0xE5, 60),
    FXU_SHORT("V", 0, 0x50, 0xE6, 60),
    CMDARG_END,
};

// FXU@Non Linear@Type@Kaleidoscope
const CmdArg_t kFxu_NonLinear_Type_Kaleidoscope[] = {
    FXU_BYTE("Cyclic", 0, 0x32, 0xA1),
    FXU_BYTE("Mirror H", 0, 0x32, 0xA2),
    FXU_BYTE("Mirror V", 0, 0x32, 0xA3),
    MENU_NODE("Kaleidoscope", 0, kFxu_NonLinear_Type_Kaleidoscope_Kaleidoscope),
    MENU_NODE("Position", 0, kFxu_NonLinear_Type_Kaleidoscope_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Kaleidoscope@Kaleidoscope
const CmdArg_t kFxu_NonLinear_Type_Kaleidoscope_Kaleidoscope[] = {
    FXU_SHORT("Number", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Phase", 0, 0x50, 0xE1, 63),
    FXU_SHORT("Offset H", 0, 0x50, 0xE2, 60),
    FXU_SHORT("Offset V", 0, 0x50, 0xE3, 105),
    CMDARG_END,
};

// FXU@Non Linear@Type@Kaleidoscope@Position
const CmdArg_t kFxu_NonLinear_Type_Kaleidoscope_Position[] = {
    FXU_SHORT("H", 0, 0x50, 0xE4, 60),
    FXU_SHORT("V", 0, 0x50, 0xE5, 105),
    CMDARG_END,
};

// FXU@Non Linear@Type@Lens
const CmdArg_t kFxu_NonLinear_Type_Lens[] = {
    FXU_BYTE("Lens Only", 0, 0x32, 0xA1),
    FXU_BYTE_SUB("Mode", 0, 0x34, 0xA1, kFxu_NonLinear_Type_Lens_Mode),
    MENU_NODE("Position", 0, kFxu_NonLinear_Type_Lens_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Lens@Position
const CmdArg_t kFxu_NonLinear_Type_Lens_Position[] = {
    FXU_SHORT("H", 0, 0x50, 0xE6, 102),
    FXU_SHORT("V", 0, 0x50, 0xE7, 107),
    CMDARG_END,
};

// FXU@Non Linear@Type@Lens@Mode
const CmdArg_t kFxu_NonLinear_Type_Lens_Mode[] = {
    MENU_NODE("Rectangle", 0, kFxu_NonLinear_Type_Lens_Mode_Circle),
    MENU_NODE("Star", 0, kFxu_NonLinear_Type_Lens_Mode_Circle),
    MENU_NODE("Heart", 0, kFxu_NonLinear_Type_Lens_Mode_Circle),
    MENU_NODE("Circle", 0, kFxu_NonLinear_Type_Lens_Mode_Circle),
    MENU_NODE("Bar", 0, kFxu_NonLinear_Type_Lens_Mode_Bar),
    MENU_NODE("Cross", 0, kFxu_NonLinear_Type_Lens_Mode_Cross),
    CMDARG_END,
};

// FXU@Non Linear@Type@Lens@Mode@Circle
const CmdArg_t kFxu_NonLinear_Type_Lens_Mode_Circle[] = {
    FXU_SHORT("Magnify H", 0, 0x50, 0xE0, 56),
    FXU_SHORT("Curve H", 0, 0x50, 0xE1, 56),
    FXU_SHORT("Size H", 0, 0x50, 0xE2, 76),
    FXU_SHORT("Angle", 0, 0x50, 0xE9, 63),
    FXU_SHORT("Aspect", 0, 0x50, 0xE8, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Lens@Mode@Bar
const CmdArg_t kFxu_NonLinear_Type_Lens_Mode_Bar[] = {
    FXU_SHORT("Magnify H", 0, 0x50, 0xE0, 56),
    FXU_SHORT("Curve H", 0, 0x50, 0xE1, 56),
    FXU_SHORT("Size H", 0, 0x50, 0xE2, 76),
    FXU_SHORT("Angle", 0, 0x50, 0xE9, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Lens@Mode@Cross
const CmdArg_t kFxu_NonLinear_Type_Lens_Mode_Cross[] = {
    FXU_SHORT("Magnify H", 0, 0x50, 0xE0, 56),
    FXU_SHORT("Curve H", 0, 0x50, 0xE1, 56),
    FXU_SHORT("Size H", 0, 0x50, 0xE2, 76),
    FXU_SHORT("Magnify V", 0, 0x50, 0xE3, 56),
    FXU_SHORT("Curve V", 0, 0x50, 0xE4, 56),
    FXU_SHORT("Size V", 0, 0x50, 0xE5, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Circle
const CmdArg_t kFxu_NonLinear_Type_Circle[] = {
    FXU_BYTE("Mod V", 0, 0x32, 0xA1),
    MENU_NODE("Circle", 0, kFxu_NonLinear_Type_Circle_Circle),
    CMDARG_END,
};

// FXU@Non Linear@Type@Circle@Circle
const CmdArg_t kFxu_NonLinear_Type_Circle_Circle[] = {
    FXU_SHORT("Radius", 0, 0x50, 0xE0, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Panorama@Panorama
const CmdArg_t kFxu_NonLinear_Type_Panorama_Panorama[] = {
    FXU_SHORT("Curve H", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Curve V", 0, 0x50, 0xE1, 76),
    FXU_SHORT("Position H", 0, 0x50, 0xE2, 60),
    FXU_SHORT("Position V", 0, 0x50, 0xE3, 105),
    CMDARG_END,
};

// FXU@Non Linear@Type@Page Turn
const CmdArg_t kFxu_NonLinear_Type_PageTurn[] = {
    FXU_BYTE("Split Mode", 0, 0x34, 0xA2),
    FXU_BYTE("Overlap Combine", 0, 0x32, 0xA1),
    FXU_BYTE_SUB("Back Video", 0, 0x34, 0xA1, kFxu_NonLinear_Type_PageTurn_BackVideo),
    MENU_NODE("Page Turn", 0, kFxu_NonLinear_Type_PageTurn_PageTurn),
    CMDARG_END,
};

// FXU@Non Linear@Type@Page Turn@Page Turn
const CmdArg_t kFxu_NonLinear_Type_PageTurn_PageTurn[] = {
    FXU_SHORT("Radius", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Offset", 0, 0x50, 0xE1, 56),
    FXU_SHORT("Angle", 0, 0x50, 0xE2, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Page Turn@Back Video
const CmdArg_t kFxu_NonLinear_Type_PageTurn_BackVideo[] = {
    MENU_NODE("Hue Rotation", 0, kFxu_NonLinear_Type_PageTurn_BackVideo_Flat),
    MENU_NODE("Flat", 0, kFxu_NonLinear_Type_PageTurn_BackVideo_Flat),
    CMDARG_END,
};

// FXU@Non Linear@Type@Page Turn@Back Video@Flat
const CmdArg_t kFxu_NonLinear_Type_PageTurn_BackVideo_Flat[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x30, 56),
    FXU_SHORT("Luminace", 0, 0x58, 0x30, 56),
    FXU_SHORT("Saturation", 0, 0x58, 0x31, 56),
    FXU_SHORT("Hue", 0, 0x58, 0x32, 81),
    FXU_SHORT("Speed", 0, 0x58, 0x33, 61),
    CMDARG_END,
};

// FXU@Non Linear@Type@Roll
const CmdArg_t kFxu_NonLinear_Type_Roll[] = {
    MENU_NODE("Roll", 0, kFxu_NonLinear_Type_PageTurn_PageTurn),
    FXU_BYTE("Split Mode", 0, 0x34, 0xA2),
    FXU_BYTE("Overlap Combine", 0, 0x32, 0xA1),
    FXU_BYTE_SUB("Back Video", 0, 0x34, 0xA1, kFxu_NonLinear_Type_PageTurn_BackVideo),
    CMDARG_END,
};

// FXU@Non Linear@Type@Cylinder
const CmdArg_t kFxu_NonLinear_Type_Cylinder[] = {
    FXU_BYTE("Overlap Combine", 0, 0x32, 0xA1),
    FXU_BYTE_SUB("Back Video", 0, 0x34, 0xA1, kFxu_NonLinear_Type_PageTurn_BackVideo),
    MENU_NODE("Cylinder", 0, kFxu_NonLinear_Type_Cylinder_Cylinder),
    CMDARG_END,
};

// FXU@Non Linear@Type@Cylinder@Cylinder
const CmdArg_t kFxu_NonLinear_Type_Cylinder_Cylinder[] = {
    FXU_SHORT("Radius", 0, 0x50, 0xE0, 76),
    FXU_SHORT("MinR", 0, 0x50, 0xE1, 76),
    FXU_SHORT("Offset", 0, 0x50, 0xE2, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Sphere
const CmdArg_t kFxu_NonLinear_Type_Sphere[] = {
    MENU_NODE("Sphere", 0, kFxu_NonLinear_Type_Cylinder_Cylinder),
    FXU_BYTE("Overlap Combine", 0, 0x32, 0xA1),
    FXU_BYTE_SUB("Back Video", 0, 0x34, 0xA1, kFxu_NonLinear_Type_PageTurn_BackVideo),
    CMDARG_END,
};

// FXU@Non Linear@Type@Explosion
const CmdArg_t kFxu_NonLinear_Type_Explosion[] = {
    FXU_BYTE_SUB("Pixel", 0, 0x32, 0xA1, kFxu_NonLinear_Type_Explosion_Pixel),
    FXU_BYTE_SUB("Mode", 0, 0x34, 0xA1, kFxu_NonLinear_Type_Explosion_Mode),
    MENU_NODE("Position", 0, kFxu_NonLinear_Type_Explosion_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Explosion@Pixel
const CmdArg_t kFxu_NonLinear_Type_Explosion_Pixel[] = {
    FXU_SHORT("Density", 0, 0x50, 0xE7, 76),
    FXU_SHORT("Random", 0, 0x50, 0xE8, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Explosion@Position
const CmdArg_t kFxu_NonLinear_Type_Explosion_Position[] = {
    FXU_SHORT("H", 0, 0x50, 0xE5, 102),
    FXU_SHORT("V", 0, 0x50, 0xE6, 104),
    CMDARG_END,
};

// FXU@Non Linear@Type@Explosion@Mode
const CmdArg_t kFxu_NonLinear_Type_Explosion_Mode[] = {
    MENU_NODE("Rectangle", 0, kFxu_NonLinear_Type_Explosion_Mode_Circle),
    MENU_NODE("Star", 0, kFxu_NonLinear_Type_Explosion_Mode_Circle),
    MENU_NODE("Heart", 0, kFxu_NonLinear_Type_Explosion_Mode_Circle),
    MENU_NODE("Ellipse", 0, kFxu_NonLinear_Type_Explosion_Mode_Circle),
    MENU_NODE("Circle", 0, kFxu_NonLinear_Type_Explosion_Mode_Circle),
    CMDARG_END,
};

// FXU@Non Linear@Type@Explosion@Mode@Circle
const CmdArg_t kFxu_NonLinear_Type_Explosion_Mode_Circle[] = {
    FXU_SHORT("Transition", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Curve", 0, 0x50, 0xE1, 76),
    FXU_SHORT("Spiral", 0, 0x50, 0xE2, 56),
    FXU_SHORT("Aspect", 0, 0x50, 0xE3, 56),
    FXU_SHORT("Angle", 0, 0x50, 0xE4, 63),
    CMDARG_END,
};

// FXU@Non Linear@Type@Swirl
const CmdArg_t kFxu_NonLinear_Type_Swirl[] = {
    FXU_BYTE_SUB("Pixel", 0, 0x32, 0xA1, kFxu_NonLinear_Type_Swirl_Pixel),
    MENU_NODE("Swirl", 0, kFxu_NonLinear_Type_Swirl_Swirl),
    MENU_NODE("Position", 0, kFxu_NonLinear_Type_Swirl_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Swirl@Swirl
const CmdArg_t kFxu_NonLinear_Type_Swirl_Swirl[] = {
    FXU_SHORT("Transition", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Center", 0, 0x50, 0xE1, 63),
    FXU_SHORT("Outer", 0, 0x50, 0xE2, 63),
    FXU_SHORT("Area", 0, 0x50, 0xE3, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Swirl@Pixel
const CmdArg_t kFxu_NonLinear_Type_Swirl_Pixel[] = {
    FXU_SHORT("Density", 0, 0x50, 0xE6, 76),
    FXU_SHORT("Random", 0, 0x50, 0xE7, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Swirl@Position
const CmdArg_t kFxu_NonLinear_Type_Swirl_Position[] = {
    FXU_SHORT("H", 0, 0x50, 0xE4, 58),
    FXU_SHORT("V", 0, 0x50, 0xE5, 103),
    CMDARG_END,
};

// FXU@Non Linear@Type@Melt
const CmdArg_t kFxu_NonLinear_Type_Melt[] = {
    FXU_BYTE("Direction", 0, 0x34, 0xA1),
    FXU_BYTE_SUB("Pixel", 0, 0x32, 0xA2, kFxu_NonLinear_Type_Rings_Pixel),
    FXU_BYTE("Lock", 0, 0x32, 0xA1),
    FXU_BYTE("Form", 0, 0x34, 0xA2),
    MENU_NODE("Transition", 0, kFxu_NonLinear_Type_Melt_Transition),
    MENU_NODE("Border", 0, kFxu_NonLinear_Type_Melt_Border),
    CMDARG_END,
};

// FXU@Non Linear@Type@Melt@Transition
const CmdArg_t kFxu_NonLinear_Type_Melt_Transition[] = {
    FXU_SHORT("Trans", 0, 0x50, 0xE0, 76),
    FXU_SHORT("Curve", 0, 0x50, 0xE1, 76),
    FXU_SHORT("Random", 0, 0x50, 0xE2, 76),
    CMDARG_END,
};

// FXU@Non Linear@Type@Melt@Border
const CmdArg_t kFxu_NonLinear_Type_Melt_Border[] = {
    FXU_SHORT("Amp", 0, 0x50, 0xE3, 76),
    FXU_SHORT("Freq", 0, 0x50, 0xE4, 76),
    FXU_SHORT("Offset", 0, 0x50, 0xE5, 57),
    FXU_SHORT("Speed", 0, 0x50, 0xE6, 56),
    FXU_SHORT("Slant", 0, 0x50, 0xE7, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Character Trail
const CmdArg_t kFxu_NonLinear_Type_CharacterTrail[] = {
    FXU_BYTE_SUB("Pixel", 0, 0x32, 0xA1, kFxu_NonLinear_Type_CharacterTrail_Pixel),
    MENU_NODE("Character Trail", 0, kFxu_NonLinear_Type_CharacterTrail_CharacterTrail),
    CMDARG_END,
};

// FXU@Non Linear@Type@Character Trail@Character Trail
const CmdArg_t kFxu_NonLinear_Type_CharacterTrail_CharacterTrail[] = {
    FXU_SHORT("Transition", 0, 0x50, 0xE0, 58),
    FXU_SHORT("Expand", 0, 0x50, 0xE1, 76),
    FXU_SHORT("Trans Angle", 0, 0x50, 0xE2, 63),
    FXU_SHORT("Trail Angle", 0, 0x50, 0xE3, 56),
    CMDARG_END,
};

// FXU@Non Linear@Type@Character Trail@Pixel
const CmdArg_t kFxu_NonLinear_Type_CharacterTrail_Pixel[] = {
    FXU_SHORT("Density", 0, 0x50, 0xE4, 76),
    FXU_SHORT("Random", 0, 0x50, 0xE5, 76),
    CMDARG_END,
};

// FXU@Non Linear@Corner Pinning
const CmdArg_t kFxu_NonLinear_CornerPinning[] = {
    FXU_BYTE_SUB("Corner Pinning", 0, 0x32, 0x110, kFxu_NonLinear_CornerPinning_CornerPinning),
    MENU_LEAF("Reset Corner", 0, 0x70, 0x68, fxu_enc_reset_corner, nullptr),
    FXU_BYTE("Crop Link", 0, 0x32, 0x111),
    FXU_BYTE("Corner Marker", 0, 0x12, 0xB0),
    FXU_BYTE_SUB("Video Through", 0, 0x12, 0xB2, kFxu_NonLinear_CornerPinning_VideoThrough),
    FXU_BYTE_SUB("Zoom Enable", 0, 0x12, 0xB3, kFxu_NonLinear_CornerPinning_ZoomEnable),
    CMDARG_END,
};

// FXU@Non Linear@Corner Pinning@Corner Pinning
const CmdArg_t kFxu_NonLinear_CornerPinning_CornerPinning[] = {
    FXU_BYTE_SUB("Corner Marker Select", 0, 0x12, 0xB1, kFxu_NonLinear_CornerPinning_CornerPinning_CornerMarkerSelect),
    CMDARG_END,
};

// FXU@Non Linear@Corner Pinning@Corner Pinning@Corner Marker Select
const CmdArg_t kFxu_NonLinear_CornerPinning_CornerPinning_CornerMarkerSelect[] = {
    FXU_SHORT("TopLeftPosX", 0, 0x50, 0x210, 58),
    FXU_SHORT("TopLeftPosY", 0, 0x50, 0x211, 59),
    FXU_SHORT("TopRightPosX", 0, 0x50, 0x212, 58),
    FXU_SHORT("TopRightPosY", 0, 0x50, 0x213, 59),
    FXU_SHORT("BottomLeftPosX", 0, 0x50, 0x214, 58),
    FXU_SHORT("BottomLeftPosY", 0, 0x50, 0x215, 59),
    FXU_SHORT("BottomRightPosX", 0, 0x50, 0x216, 58),
    FXU_SHORT("BottomRightPosY", 0, 0x50, 0x217, 59),
    MENU_ROW("AllPosX", 0, 0x50, 0x00, nullptr, fxu_enc_short_cornpin_allposx, nullptr, 58),
    MENU_ROW("AllPosY", 0, 0x50, 0x00, nullptr, fxu_enc_short_cornpin_allposy, nullptr, 59),
    CMDARG_END,
};

// FXU@Non Linear@Corner Pinning@Video Through
const CmdArg_t kFxu_NonLinear_CornerPinning_VideoThrough[] = {
    FXU_SHORT("Density", 0, 0x15, 0xB0, 76),
    CMDARG_END,
};

// FXU@Non Linear@Corner Pinning@Zoom Enable
const CmdArg_t kFxu_NonLinear_CornerPinning_ZoomEnable[] = {
    FXU_SHORT("Zoom", 0, 0x15, 0xB1, 82),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting
const CmdArg_t kFxu_LightTrail_Lighting[] = {
    FXU_BYTE_SUB("Lighting", 0, 0x32, 0x90, kFxu_LightTrail_Lighting_Lighting),
    FXU_BYTE_SUB("Light Pattern", 0, 0x34, 0x90, kFxu_LightTrail_Lighting_LightPattern),
    FXU_BYTE("Light Invert", 0, 0x34, 0x92),
    FXU_BYTE_SUB("Bar Light Mode", 0, 0x34, 0x99, kFxu_LightTrail_Lighting_BarLightMode),
    MENU_NODE("Light Modify", 0, kFxu_LightTrail_Lighting_LightModify),
    MENU_NODE("Shade Modify", 0, kFxu_LightTrail_Lighting_ShadeModify),
    MENU_NODE("Light Color", 0, kFxu_LightTrail_Lighting_LightColor),
    MENU_NODE("Shade Color", 0, kFxu_LightTrail_Lighting_ShadeColor),
    MENU_NODE("Bar Diffuse Color", 0, kFxu_LightTrail_Lighting_BarDiffuseColor),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Lighting
const CmdArg_t kFxu_LightTrail_Lighting_Lighting[] = {
    FXU_SHORT("Light", 0, 0x50, 0xC5, 76),
    FXU_SHORT("Ambient", 0, 0x50, 0xC6, 76),
    FXU_SHORT("Shade", 0, 0x50, 0xD5, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Light Pattern
const CmdArg_t kFxu_LightTrail_Lighting_LightPattern[] = {
    MENU_NODE("Bar", 0, kFxu_LightTrail_Lighting_LightPattern_Plane),
    MENU_NODE("Preset", 0, kFxu_LightTrail_Lighting_LightPattern_Plane),
    MENU_NODE("Plane", 0, kFxu_LightTrail_Lighting_LightPattern_Plane),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Light Pattern@Plane
const CmdArg_t kFxu_LightTrail_Lighting_LightPattern_Plane[] = {
    FXU_SHORT("Light", 0, 0x50, 0xC5, 76),
    FXU_SHORT("Ambient", 0, 0x50, 0xC6, 76),
    FXU_SHORT("Shade", 0, 0x50, 0xD5, 76),
    FXU_SHORT("Total Ambient", 0, 0x50, 0x100, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Light Modify
const CmdArg_t kFxu_LightTrail_Lighting_LightModify[] = {
    FXU_SHORT("X", 0, 0x50, 0xC0, 58),
    FXU_SHORT("Y", 0, 0x50, 0xC1, 59),
    FXU_SHORT("Angle", 0, 0x50, 0xC4, 63),
    FXU_SHORT("Width", 0, 0x50, 0xC2, 76),
    FXU_SHORT("Soft", 0, 0x50, 0xC3, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Shade Modify
const CmdArg_t kFxu_LightTrail_Lighting_ShadeModify[] = {
    FXU_SHORT("X", 0, 0x50, 0xD6, 104),
    FXU_SHORT("Y", 0, 0x50, 0xD1, 109),
    FXU_SHORT("Angle", 0, 0x50, 0xD4, 63),
    FXU_SHORT("Width", 0, 0x50, 0xD2, 76),
    FXU_SHORT("Soft", 0, 0x50, 0xD3, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Light Color
const CmdArg_t kFxu_LightTrail_Lighting_LightColor[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x10, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x11, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x12, 81),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Shade Color
const CmdArg_t kFxu_LightTrail_Lighting_ShadeColor[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x14, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x15, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x16, 81),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Bar Light Mode
const CmdArg_t kFxu_LightTrail_Lighting_BarLightMode[] = {
    FXU_SHORT("Intensity", 0, 0x50, 0xCB, 76),
    FXU_SHORT("Offset", 0, 0x50, 0xC8, 60),
    FXU_SHORT("Width", 0, 0x50, 0xC9, 76),
    FXU_SHORT("Soft", 0, 0x50, 0xCA, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Lighting@Bar Diffuse Color
const CmdArg_t kFxu_LightTrail_Lighting_BarDiffuseColor[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x18, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x19, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x1A, 81),
    CMDARG_END,
};

// FXU@Light/Trail@Trail
const CmdArg_t kFxu_LightTrail_Trail[] = {
    FXU_BYTE_SUB("Trail", 0, 0x32, 0x40, kFxu_LightTrail_Trail_Trail),
    FXU_BYTE("Priority", 0, 0x34, 0x43),
    FXU_BYTE("Trail Freeze Timing", 0, 0x34, 0x42),
    FXU_BYTE("Trail Eraser", 0, 0x32, 0x41),
    FXU_BYTE_SUB("Dust", 0, 0x32, 0x42, kFxu_LightTrail_Trail_Dust),
    FXU_BYTE_SUB("Trail Source", 0, 0x34, 0x46, kFxu_LightTrail_Trail_TrailSource),
    FXU_BYTE("Combine Process", 0, 0x34, 0x41),
    FXU_BYTE_SUB("Defocus", 0, 0x32, 0x4A, kFxu_LightTrail_Trail_Defocus),
    CMDARG_END,
};

// FXU@Light/Trail@Trail@Trail
const CmdArg_t kFxu_LightTrail_Trail_Trail[] = {
    FXU_SHORT("Decay", 0, 0x50, 0x40, 76),
    FXU_SHORT("Interval", 0, 0x50, 0x43, 130),
    FXU_SHORT("Live", 0, 0x50, 0x44, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Trail@Dust
const CmdArg_t kFxu_LightTrail_Trail_Dust[] = {
    FXU_SHORT("Trail Dust", 0, 0x50, 0x48, 76),
    FXU_SHORT("Dust Soft", 0, 0x50, 0x49, 76),
    FXU_SHORT("Dust Size", 0, 0x50, 0x4A, 76),
    FXU_SHORT("Dust Aspect", 0, 0x50, 0x4B, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Trail@Trail Source
const CmdArg_t kFxu_LightTrail_Trail_TrailSource[] = {
    MENU_NODE("Rainbow", 0, kFxu_LightTrail_Trail_TrailSource_HueRotate),
    MENU_NODE("Flat Color", 0, kFxu_LightTrail_Trail_TrailSource_FlatColor),
    MENU_NODE("Hue Rotate", 0, kFxu_LightTrail_Trail_TrailSource_HueRotate),
    CMDARG_END,
};

// FXU@Light/Trail@Trail@Trail Source@Flat Color
const CmdArg_t kFxu_LightTrail_Trail_TrailSource_FlatColor[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x20, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x21, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x22, 81),
    CMDARG_END,
};

// FXU@Light/Trail@Trail@Trail Source@Hue Rotate
const CmdArg_t kFxu_LightTrail_Trail_TrailSource_HueRotate[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x20, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x21, 76),
    FXU_SHORT("Hue Speed", 0, 0x58, 0x23, 61),
    CMDARG_END,
};

// FXU@Light/Trail@Trail@Defocus
const CmdArg_t kFxu_LightTrail_Trail_Defocus[] = {
    FXU_SHORT("V", 0, 0x50, 0x45, 76),
    FXU_SHORT("K", 0, 0x50, 0x46, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Motion Decay
const CmdArg_t kFxu_LightTrail_MotionDecay[] = {
    FXU_BYTE_SUB("Motion Decay", 0, 0x32, 0x43, kFxu_LightTrail_MotionDecay_MotionDecay),
    FXU_BYTE("Decay Eraser", 0, 0x32, 0x44),
    FXU_BYTE("Decay Mix Mode", 0, 0x34, 0x44),
    FXU_BYTE("Decay Freeze Timing", 0, 0x34, 0x45),
    FXU_BYTE_SUB("Dust", 0, 0x32, 0x45, kFxu_LightTrail_MotionDecay_Dust),
    FXU_BYTE_SUB("Motion Decay Source", 0, 0x34, 0x47, kFxu_LightTrail_MotionDecay_MotionDecaySource),
    CMDARG_END,
};

// FXU@Light/Trail@Motion Decay@Motion Decay
const CmdArg_t kFxu_LightTrail_MotionDecay_MotionDecay[] = {
    FXU_SHORT("Video Decay", 0, 0x50, 0x41, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Motion Decay@Dust
const CmdArg_t kFxu_LightTrail_MotionDecay_Dust[] = {
    FXU_SHORT("Decay Dust", 0, 0x50, 0x4C, 76),
    FXU_SHORT("Dust Soft", 0, 0x50, 0x4D, 76),
    FXU_SHORT("Dust Size", 0, 0x50, 0x4E, 76),
    FXU_SHORT("Dust Aspect", 0, 0x50, 0x4F, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Motion Decay@Motion Decay Source
const CmdArg_t kFxu_LightTrail_MotionDecay_MotionDecaySource[] = {
    MENU_NODE("Hue Rotate", 0, kFxu_LightTrail_MotionDecay_MotionDecaySource_FlatColor),
    MENU_NODE("Flat Color", 0, kFxu_LightTrail_MotionDecay_MotionDecaySource_FlatColor),
    CMDARG_END,
};

// FXU@Light/Trail@Motion Decay@Motion Decay Source@Flat Color
const CmdArg_t kFxu_LightTrail_MotionDecay_MotionDecaySource_FlatColor[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x28, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x29, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x2A, 81),
    FXU_SHORT("Hue Speed", 0, 0x58, 0x2B, 61),
    CMDARG_END,
};

// FXU@Light/Trail@KF Strobe
const CmdArg_t kFxu_LightTrail_KfStrobe[] = {
    FXU_BYTE_SUB("KF Strobe", 0, 0x32, 0x46, kFxu_LightTrail_KfStrobe_KfStrobe),
    FXU_BYTE_SUB("Priority", 0, 0x34, 0x49, kFxu_LightTrail_KfStrobe_Priority),
    FXU_BYTE("KF Freeze Timing", 0, 0x34, 0x48),
    FXU_BYTE("KF Strobe Eraser", 0, 0x32, 0x47),
    FXU_BYTE_SUB("Dust", 0, 0x32, 0x49, kFxu_LightTrail_KfStrobe_Dust),
    FXU_BYTE("Strobe Disable", 0, 0x32, 0x48),
    FXU_BYTE("Combine Process", 0, 0x34, 0x4A),
    CMDARG_END,
};

// FXU@Light/Trail@KF Strobe@KF Strobe
const CmdArg_t kFxu_LightTrail_KfStrobe_KfStrobe[] = {
    FXU_SHORT("Decay", 0, 0x50, 0x42, 76),
    CMDARG_END,
};

// FXU@Light/Trail@KF Strobe@Priority@Mix
const CmdArg_t kFxu_LightTrail_KfStrobe_Priority_Mix[] = {
    FXU_SHORT("Mix", 0, 0x50, 0x50, 76),
    CMDARG_END,
};

// FXU@Light/Trail@KF Strobe@Dust
const CmdArg_t kFxu_LightTrail_KfStrobe_Dust[] = {
    FXU_SHORT("KF Strobe Dust", 0, 0x50, 0x51, 76),
    FXU_SHORT("Dust Soft", 0, 0x50, 0x52, 76),
    FXU_SHORT("Dust Size", 0, 0x50, 0x53, 76),
    FXU_SHORT("Dust Aspect", 0, 0x50, 0x54, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Wind
const CmdArg_t kFxu_LightTrail_Wind[] = {
    FXU_BYTE_SUB("Wind", 0, 0x32, 0x100, kFxu_LightTrail_Wind_Wind),
    FXU_BYTE("Priority", 0, 0x34, 0x4D),
    FXU_BYTE_SUB("Modulation", 0, 0x32, 0x104, kFxu_LightTrail_Wind_Modulation),
    FXU_BYTE("Wind Freeze Timing", 0, 0x34, 0x4C),
    FXU_BYTE_SUB("Wind Source", 0, 0x34, 0x4E, kFxu_LightTrail_Wind_WindSource),
    FXU_BYTE("Wind Eraser", 0, 0x32, 0x101),
    FXU_BYTE_SUB("Dust", 0, 0x32, 0x102, kFxu_LightTrail_Wind_Dust),
    FXU_BYTE("Combine Process", 0, 0x34, 0x4B),
    FXU_BYTE_SUB("Defocus", 0, 0x32, 0x103, kFxu_LightTrail_Wind_Defocus),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Wind
const CmdArg_t kFxu_LightTrail_Wind_Wind[] = {
    FXU_SHORT("Decay", 0, 0x50, 0x1F0, 76),
    FXU_SHORT("Shift H", 0, 0x50, 0x1F7, 56),
    FXU_SHORT("Shift V", 0, 0x50, 0x1F8, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Modulation
const CmdArg_t kFxu_LightTrail_Wind_Modulation[] = {
    FXU_SHORT("Amp H", 0, 0x50, 0x1F9, 76),
    FXU_SHORT("Freq H", 0, 0x50, 0x1FA, 56),
    FXU_SHORT("Amp V", 0, 0x50, 0x1FB, 76),
    FXU_SHORT("Freq V", 0, 0x50, 0x1FC, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Wind Source
const CmdArg_t kFxu_LightTrail_Wind_WindSource[] = {
    MENU_NODE("Rainbow", 0, kFxu_LightTrail_Wind_WindSource_HueRotate),
    MENU_NODE("Flat Color", 0, kFxu_LightTrail_Wind_WindSource_FlatColor),
    MENU_NODE("Hue Rotate", 0, kFxu_LightTrail_Wind_WindSource_HueRotate),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Wind Source@Flat Color
const CmdArg_t kFxu_LightTrail_Wind_WindSource_FlatColor[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x7C, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x7D, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x7E, 81),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Wind Source@Hue Rotate
const CmdArg_t kFxu_LightTrail_Wind_WindSource_HueRotate[] = {
    FXU_SHORT("Luminance", 0, 0x58, 0x7C, 76),
    FXU_SHORT("Saturation", 0, 0x58, 0x7D, 76),
    FXU_SHORT("Hue Speed", 0, 0x58, 0x7F, 61),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Dust
const CmdArg_t kFxu_LightTrail_Wind_Dust[] = {
    FXU_SHORT("Wind Dust", 0, 0x50, 0x1F1, 76),
    FXU_SHORT("Dust Soft", 0, 0x50, 0x1F2, 76),
    FXU_SHORT("Dust Size", 0, 0x50, 0x1F3, 76),
    FXU_SHORT("Dust Aspect", 0, 0x50, 0x1F4, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Wind@Defocus
const CmdArg_t kFxu_LightTrail_Wind_Defocus[] = {
    FXU_SHORT("V", 0, 0x50, 0x1F5, 76),
    FXU_SHORT("K", 0, 0x50, 0x1F6, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting
const CmdArg_t kFxu_LightTrail_SpotLighting[] = {
    FXU_BYTE_SUB("Spot Lighting", 0, 0x32, 0x91, kFxu_LightTrail_SpotLighting_SpotLighting),
    FXU_BYTE_SUB("Surface Select", 0, 0x34, 0x95, kFxu_LightTrail_SpotLighting_SurfaceSelect),
    FXU_BYTE_SUB("Test Sphere", 0, 0x32, 0x89, kFxu_LightTrail_SpotLighting_SurfaceSelect_NonLinear),
    FXU_BYTE("Surface Axis", 0, 0x34, 0x94),
    MENU_NODE("Texture Cyclic", 0, kFxu_LightTrail_SpotLighting_TextureCyclic),
    MENU_NODE("Texture Ptn Select", 0, kFxu_LightTrail_SpotLighting_TexturePtnSelect),
    MENU_NODE("Copy/Swap", 0, kFxu_LightTrail_SpotLighting_CopySwap),
    MENU_NODE("Light 1", 0, kFxu_LightTrail_SpotLighting_Light1),
    MENU_NODE("Light 2", 0, kFxu_LightTrail_SpotLighting_Light2),
    MENU_NODE("Light 3", 0, kFxu_LightTrail_SpotLighting_Light3),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Spot Lighting
const CmdArg_t kFxu_LightTrail_SpotLighting_SpotLighting[] = {
    FXU_SHORT("Total Ambient", 0, 0x50, 0x100, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Surface Select@Texture
const CmdArg_t kFxu_LightTrail_SpotLighting_SurfaceSelect_Texture[] = {
    FXU_SHORT("Pos X", 0, 0x50, 0x103, 58),
    FXU_SHORT("Pos Y", 0, 0x50, 0x104, 101),
    FXU_SHORT("Size X", 0, 0x50, 0x132, 78),
    FXU_SHORT("Size Y", 0, 0x50, 0x133, 78),
    FXU_SHORT("Amp", 0, 0x50, 0x101, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Surface Select@Non Linear
// FXU@Light/Trail@Spot Lighting@Test Sphere
// FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Init Stat
const CmdArg_t kFxu_LightTrail_SpotLighting_SurfaceSelect_NonLinear[] = {
    FXU_SHORT("Amp", 0, 0x50, 0x101, 56),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Texture Cyclic
const CmdArg_t kFxu_LightTrail_SpotLighting_TextureCyclic[] = {
    FXU_BYTE("X", 0, 0x32, 0x92),
    FXU_BYTE("Y", 0, 0x32, 0x93),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Texture Ptn Select
const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect[] = {
    FXU_BYTE_SUB("Init Stat", 0, 0x00, 0x84, kFxu_LightTrail_SpotLighting_SurfaceSelect_NonLinear),
    FXU_SHORT("Set", 0, 0x50, 0x102, 7),
    MENU_NODE("Exist", 0, kFxu_LightTrail_SpotLighting_TexturePtnSelect_Exist),
    MENU_NODE("Name", 0, kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Exist
const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect_Exist[] = {
    FXU_PAIR("FXU1", CW(CW_NUMARG1, 3) | 0x61u << 24, 0x70, 0x23, textureexist),
    FXU_PAIR("FXU2", CW(CW_NUMARG1, 4) | 0x61u << 24, 0x70, 0x23, textureexist),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Name
const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name[] = {
    MENU_NODE("FXU1", CW(CW_NUMARG1, 3) | 0x61u << 24, kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name_Fxu1),
    MENU_NODE("FXU2", CW(CW_NUMARG1, 4) | 0x61u << 24, kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name_Fxu1),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Name@FXU1
const CmdArg_t kFxu_LightTrail_SpotLighting_TexturePtnSelect_Name_Fxu1[] = {
    FXU_PAIR("1", CW(CW_NUMARG2, 1), 0x70, 0x24, texturename),
    FXU_PAIR("2", CW(CW_NUMARG2, 2), 0x70, 0x24, texturename),
    FXU_PAIR("3", CW(CW_NUMARG2, 3), 0x70, 0x24, texturename),
    FXU_PAIR("4", CW(CW_NUMARG2, 4), 0x70, 0x24, texturename),
    FXU_PAIR("5", CW(CW_NUMARG2, 5), 0x70, 0x24, texturename),
    FXU_PAIR("6", CW(CW_NUMARG2, 6), 0x70, 0x24, texturename),
    FXU_PAIR("7", CW(CW_NUMARG2, 7), 0x70, 0x24, texturename),
    FXU_PAIR("8", CW(CW_NUMARG2, 8), 0x70, 0x24, texturename),
    FXU_PAIR("9", CW(CW_NUMARG2, 9), 0x70, 0x24, texturename),
    FXU_PAIR("10", CW(CW_NUMARG2, 10), 0x70, 0x24, texturename),
    FXU_PAIR("11", CW(CW_NUMARG2, 11), 0x70, 0x24, texturename),
    FXU_PAIR("12", CW(CW_NUMARG2, 12), 0x70, 0x24, texturename),
    FXU_PAIR("13", CW(CW_NUMARG2, 13), 0x70, 0x24, texturename),
    FXU_PAIR("14", CW(CW_NUMARG2, 14), 0x70, 0x24, texturename),
    FXU_PAIR("15", CW(CW_NUMARG2, 15), 0x70, 0x24, texturename),
    FXU_PAIR("16", CW(CW_NUMARG2, 16), 0x70, 0x24, texturename),
    FXU_PAIR("17", CW(CW_NUMARG2, 17), 0x70, 0x24, texturename),
    FXU_PAIR("18", CW(CW_NUMARG2, 18), 0x70, 0x24, texturename),
    FXU_PAIR("19", CW(CW_NUMARG2, 19), 0x70, 0x24, texturename),
    FXU_PAIR("20", CW(CW_NUMARG2, 20), 0x70, 0x24, texturename),
    FXU_PAIR("21", CW(CW_NUMARG2, 21), 0x70, 0x24, texturename),
    FXU_PAIR("22", CW(CW_NUMARG2, 22), 0x70, 0x24, texturename),
    FXU_PAIR("23", CW(CW_NUMARG2, 23), 0x70, 0x24, texturename),
    FXU_PAIR("24", CW(CW_NUMARG2, 24), 0x70, 0x24, texturename),
    FXU_PAIR("25", CW(CW_NUMARG2, 25), 0x70, 0x24, texturename),
    FXU_PAIR("26", CW(CW_NUMARG2, 26), 0x70, 0x24, texturename),
    FXU_PAIR("27", CW(CW_NUMARG2, 27), 0x70, 0x24, texturename),
    FXU_PAIR("28", CW(CW_NUMARG2, 28), 0x70, 0x24, texturename),
    FXU_PAIR("29", CW(CW_NUMARG2, 29), 0x70, 0x24, texturename),
    FXU_PAIR("30", CW(CW_NUMARG2, 30), 0x70, 0x24, texturename),
    FXU_PAIR("31", CW(CW_NUMARG2, 31), 0x70, 0x24, texturename),
    FXU_PAIR("32", CW(CW_NUMARG2, 32), 0x70, 0x24, texturename),
    FXU_PAIR("33", CW(CW_NUMARG2, 33), 0x70, 0x24, texturename),
    FXU_PAIR("34", CW(CW_NUMARG2, 34), 0x70, 0x24, texturename),
    FXU_PAIR("35", CW(CW_NUMARG2, 35), 0x70, 0x24, texturename),
    FXU_PAIR("36", CW(CW_NUMARG2, 36), 0x70, 0x24, texturename),
    FXU_PAIR("37", CW(CW_NUMARG2, 37), 0x70, 0x24, texturename),
    FXU_PAIR("38", CW(CW_NUMARG2, 38), 0x70, 0x24, texturename),
    FXU_PAIR("39", CW(CW_NUMARG2, 39), 0x70, 0x24, texturename),
    FXU_PAIR("40", CW(CW_NUMARG2, 40), 0x70, 0x24, texturename),
    FXU_PAIR("41", CW(CW_NUMARG2, 41), 0x70, 0x24, texturename),
    FXU_PAIR("42", CW(CW_NUMARG2, 42), 0x70, 0x24, texturename),
    FXU_PAIR("43", CW(CW_NUMARG2, 43), 0x70, 0x24, texturename),
    FXU_PAIR("44", CW(CW_NUMARG2, 44), 0x70, 0x24, texturename),
    FXU_PAIR("45", CW(CW_NUMARG2, 45), 0x70, 0x24, texturename),
    FXU_PAIR("46", CW(CW_NUMARG2, 46), 0x70, 0x24, texturename),
    FXU_PAIR("47", CW(CW_NUMARG2, 47), 0x70, 0x24, texturename),
    FXU_PAIR("48", CW(CW_NUMARG2, 48), 0x70, 0x24, texturename),
    FXU_PAIR("49", CW(CW_NUMARG2, 49), 0x70, 0x24, texturename),
    FXU_PAIR("50", CW(CW_NUMARG2, 50), 0x70, 0x24, texturename),
    FXU_PAIR("51", CW(CW_NUMARG2, 51), 0x70, 0x24, texturename),
    FXU_PAIR("52", CW(CW_NUMARG2, 52), 0x70, 0x24, texturename),
    FXU_PAIR("53", CW(CW_NUMARG2, 53), 0x70, 0x24, texturename),
    FXU_PAIR("54", CW(CW_NUMARG2, 54), 0x70, 0x24, texturename),
    FXU_PAIR("55", CW(CW_NUMARG2, 55), 0x70, 0x24, texturename),
    FXU_PAIR("56", CW(CW_NUMARG2, 56), 0x70, 0x24, texturename),
    FXU_PAIR("57", CW(CW_NUMARG2, 57), 0x70, 0x24, texturename),
    FXU_PAIR("58", CW(CW_NUMARG2, 58), 0x70, 0x24, texturename),
    FXU_PAIR("59", CW(CW_NUMARG2, 59), 0x70, 0x24, texturename),
    FXU_PAIR("60", CW(CW_NUMARG2, 60), 0x70, 0x24, texturename),
    FXU_PAIR("61", CW(CW_NUMARG2, 61), 0x70, 0x24, texturename),
    FXU_PAIR("62", CW(CW_NUMARG2, 62), 0x70, 0x24, texturename),
    FXU_PAIR("63", CW(CW_NUMARG2, 63), 0x70, 0x24, texturename),
    FXU_PAIR("64", CW(CW_NUMARG2, 64), 0x70, 0x24, texturename),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Copy/Swap
const CmdArg_t kFxu_LightTrail_SpotLighting_CopySwap[] = {
    MENU_LEAF("Copy", 0, 0x70, 0x20, fxu_enc_sptlgt_copyswap, nullptr),
    MENU_LEAF("Swap", 0, 0x70, 0x21, fxu_enc_sptlgt_copyswap, nullptr),
    MENU_LEAF("Undo", 0, 0x70, 0x22, fxu_enc_sptlgt_undo, nullptr),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1[] = {
    FXU_BYTE_SUB("Light 1", 0, 0x32, 0x94, kFxu_LightTrail_SpotLighting_Light1_Light1),
    FXU_BYTE_SUB("Spot Mode", 0, 0x34, 0x80, kFxu_LightTrail_SpotLighting_Light1_SpotMode),
    FXU_BYTE("Surface Flat", 0, 0x32, 0x8D),
    FXU_BYTE("Axis Select", 0, 0x34, 0x96),
    FXU_BYTE("Area Select", 0, 0x34, 0x83),
    FXU_BYTE("Light Invert", 0, 0x32, 0x97),
    FXU_BYTE_SUB("Shape", 0, 0x32, 0x9D, kFxu_LightTrail_SpotLighting_Light1_Shape),
    FXU_BYTE("Shape Speed", 0, 0x32, 0x8A),
    FXU_BYTE("Ring Speed", 0, 0x32, 0x9A),
    MENU_NODE("Ring", 0, kFxu_LightTrail_SpotLighting_Light1_Ring),
    MENU_NODE("Light Color Adjust", 0, kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Light 1
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Light1[] = {
    FXU_SHORT("Total Ambient", 0, 0x50, 0x100, 76),
    FXU_SHORT("Intensity", 0, 0x50, 0x120, 76),
    FXU_SHORT("Soft", 0, 0x50, 0x123, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Spot Mode@Parallel
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode_Parallel[] = {
    FXU_SHORT("Longitude", 0, 0x50, 0x105, 63),
    FXU_SHORT("Latitude", 0, 0x50, 0x108, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Spot Mode@Point
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode_Point[] = {
    FXU_SHORT("X", 0, 0x50, 0x10B, 101),
    FXU_SHORT("Y", 0, 0x50, 0x10E, 101),
    FXU_SHORT("Z", 0, 0x50, 0x111, 101),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Spot Mode@Line
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode_Line[] = {
    FXU_SHORT("X", 0, 0x50, 0x10B, 101),
    FXU_SHORT("Y", 0, 0x50, 0x10E, 101),
    FXU_SHORT("Z", 0, 0x50, 0x111, 101),
    FXU_SHORT("Longitude", 0, 0x50, 0x105, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Shape
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Shape[] = {
    MENU_NODE("Speed", 0, kFxu_LightTrail_SpotLighting_Light1_Shape_Angle),
    MENU_NODE("Angle", 0, kFxu_LightTrail_SpotLighting_Light1_Shape_Angle),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Shape@Angle
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Shape_Angle[] = {
    FXU_SHORT("Angle", 0, 0x50, 0x134, 63),
    FXU_SHORT("Speed", 0, 0x50, 0x137, 56),
    FXU_SHORT("Size", 0, 0x50, 0x129, 98),
    FXU_SHORT("Soft", 0, 0x50, 0x12C, 76),
    FXU_SHORT("Deform", 0, 0x50, 0x12F, 76),
    FXU_BYTE("Shape Ptn", 0, 0x34, 0x8C),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Ring
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Ring[] = {
    MENU_NODE("Speed", 0, kFxu_LightTrail_SpotLighting_Light1_Ring_Angle),
    MENU_NODE("Angle", 0, kFxu_LightTrail_SpotLighting_Light1_Ring_Angle),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Ring@Angle
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_Ring_Angle[] = {
    FXU_SHORT("Angle", 0, 0x50, 0x117, 63),
    FXU_SHORT("Speed", 0, 0x50, 0x11A, 56),
    FXU_SHORT("Offset", 0, 0x50, 0x114, 101),
    FXU_SHORT("Radius", 0, 0x50, 0x11D, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Light Color Adjust
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust[] = {
    FXU_BYTE("Fill Blending Mode", 0, 0x34, 0x86),
    FXU_BYTE_SUB("Fill Source", 0, 0x34, 0x89, kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Light Color Adjust@Fill Source@Flat Color
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource_FlatColor[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x34, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x35, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x36, 81),
    FXU_SHORT("Briliancy", 0, 0x50, 0x126, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Light Color Adjust@Fill Source@Hue Rotation
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource_HueRotation[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x34, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x35, 76),
    FXU_SHORT("Speed", 0, 0x58, 0x37, 79),
    FXU_SHORT("Briliancy", 0, 0x50, 0x126, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2[] = {
    FXU_BYTE_SUB("Light 2", 0, 0x32, 0x95, kFxu_LightTrail_SpotLighting_Light2_Light2),
    FXU_BYTE_SUB("Spot Mode", 0, 0x34, 0x81, kFxu_LightTrail_SpotLighting_Light2_SpotMode),
    FXU_BYTE("Surface Flat", 0, 0x32, 0x8E),
    FXU_BYTE("Axis Select", 0, 0x34, 0x97),
    FXU_BYTE("Area Select", 0, 0x34, 0x84),
    FXU_BYTE("Light Invert", 0, 0x32, 0x98),
    FXU_BYTE_SUB("Shape", 0, 0x32, 0x9E, kFxu_LightTrail_SpotLighting_Light2_Shape),
    FXU_BYTE("Shape Speed", 0, 0x32, 0x8B),
    FXU_BYTE("Ring Speed", 0, 0x32, 0x9B),
    MENU_NODE("Ring", 0, kFxu_LightTrail_SpotLighting_Light2_Ring),
    MENU_NODE("Light Color Adjust", 0, kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Light 2
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Light2[] = {
    FXU_SHORT("Total Ambient", 0, 0x50, 0x100, 76),
    FXU_SHORT("Intensity", 0, 0x50, 0x121, 76),
    FXU_SHORT("Soft", 0, 0x50, 0x124, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Spot Mode@Parallel
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode_Parallel[] = {
    FXU_SHORT("Longitude", 0, 0x50, 0x106, 63),
    FXU_SHORT("Latitude", 0, 0x50, 0x109, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Spot Mode@Point
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode_Point[] = {
    FXU_SHORT("X", 0, 0x50, 0x10C, 101),
    FXU_SHORT("Y", 0, 0x50, 0x10F, 101),
    FXU_SHORT("Z", 0, 0x50, 0x112, 101),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Spot Mode@Line
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode_Line[] = {
    FXU_SHORT("X", 0, 0x50, 0x10C, 101),
    FXU_SHORT("Y", 0, 0x50, 0x10F, 101),
    FXU_SHORT("Z", 0, 0x50, 0x112, 101),
    FXU_SHORT("Longitude", 0, 0x50, 0x106, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Shape
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Shape[] = {
    MENU_NODE("Speed", 0, kFxu_LightTrail_SpotLighting_Light2_Shape_Angle),
    MENU_NODE("Angle", 0, kFxu_LightTrail_SpotLighting_Light2_Shape_Angle),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Shape@Angle
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Shape_Angle[] = {
    FXU_SHORT("Angle", 0, 0x50, 0x135, 63),
    FXU_SHORT("Speed", 0, 0x50, 0x138, 56),
    FXU_SHORT("Size", 0, 0x50, 0x12A, 98),
    FXU_SHORT("Soft", 0, 0x50, 0x12D, 76),
    FXU_SHORT("Deform", 0, 0x50, 0x130, 76),
    FXU_BYTE("Shape Ptn", 0, 0x34, 0x8D),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Ring
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Ring[] = {
    MENU_NODE("Speed", 0, kFxu_LightTrail_SpotLighting_Light2_Ring_Angle),
    MENU_NODE("Angle", 0, kFxu_LightTrail_SpotLighting_Light2_Ring_Angle),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Ring@Angle
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_Ring_Angle[] = {
    FXU_SHORT("Angle", 0, 0x50, 0x118, 63),
    FXU_SHORT("Speed", 0, 0x50, 0x11B, 56),
    FXU_SHORT("Offset", 0, 0x50, 0x115, 101),
    FXU_SHORT("Radius", 0, 0x50, 0x11E, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Light Color Adjust
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust[] = {
    FXU_BYTE("Fill Blending Mode", 0, 0x34, 0x87),
    FXU_BYTE_SUB("Fill Source", 0, 0x34, 0x8A, kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Light Color Adjust@Fill Source@Flat Color
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource_FlatColor[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x38, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x39, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x3A, 81),
    FXU_SHORT("Briliancy", 0, 0x50, 0x127, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Light Color Adjust@Fill Source@Hue Rotation
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource_HueRotation[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x38, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x39, 76),
    FXU_SHORT("Speed", 0, 0x58, 0x3B, 79),
    FXU_SHORT("Briliancy", 0, 0x50, 0x127, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3[] = {
    FXU_BYTE_SUB("Light 3", 0, 0x32, 0x96, kFxu_LightTrail_SpotLighting_Light3_Light3),
    FXU_BYTE_SUB("Spot Mode", 0, 0x34, 0x82, kFxu_LightTrail_SpotLighting_Light3_SpotMode),
    FXU_BYTE("Surface Flat", 0, 0x32, 0x8F),
    FXU_BYTE("Axis Select", 0, 0x34, 0x98),
    FXU_BYTE("Area Select", 0, 0x34, 0x85),
    FXU_BYTE("Light Invert", 0, 0x32, 0x99),
    FXU_BYTE_SUB("Shape", 0, 0x32, 0x9F, kFxu_LightTrail_SpotLighting_Light3_Shape),
    FXU_BYTE("Shape Speed", 0, 0x32, 0x8C),
    FXU_BYTE("Ring Speed", 0, 0x32, 0x9C),
    MENU_NODE("Ring", 0, kFxu_LightTrail_SpotLighting_Light3_Ring),
    MENU_NODE("Light Color Adjust", 0, kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Light 3
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Light3[] = {
    FXU_SHORT("Total Ambient", 0, 0x50, 0x100, 76),
    FXU_SHORT("Intensity", 0, 0x50, 0x122, 76),
    FXU_SHORT("Soft", 0, 0x50, 0x125, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Spot Mode@Parallel
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode_Parallel[] = {
    FXU_SHORT("Longitude", 0, 0x50, 0x107, 63),
    FXU_SHORT("Latitude", 0, 0x50, 0x10A, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Spot Mode@Point
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode_Point[] = {
    FXU_SHORT("X", 0, 0x50, 0x10D, 101),
    FXU_SHORT("Y", 0, 0x50, 0x110, 101),
    FXU_SHORT("Z", 0, 0x50, 0x113, 101),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Spot Mode@Line
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode_Line[] = {
    FXU_SHORT("X", 0, 0x50, 0x10D, 101),
    FXU_SHORT("Y", 0, 0x50, 0x110, 101),
    FXU_SHORT("Z", 0, 0x50, 0x113, 101),
    FXU_SHORT("Longitude", 0, 0x50, 0x107, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Shape
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Shape[] = {
    MENU_NODE("Speed", 0, kFxu_LightTrail_SpotLighting_Light3_Shape_Angle),
    MENU_NODE("Angle", 0, kFxu_LightTrail_SpotLighting_Light3_Shape_Angle),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Shape@Angle
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Shape_Angle[] = {
    FXU_SHORT("Angle", 0, 0x50, 0x136, 63),
    FXU_SHORT("Speed", 0, 0x50, 0x139, 56),
    FXU_SHORT("Size", 0, 0x50, 0x12B, 98),
    FXU_SHORT("Soft", 0, 0x50, 0x12E, 76),
    FXU_SHORT("Deform", 0, 0x50, 0x131, 76),
    FXU_BYTE("Shape Ptn", 0, 0x34, 0x8E),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Ring
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Ring[] = {
    MENU_NODE("Speed", 0, kFxu_LightTrail_SpotLighting_Light3_Ring_Angle),
    MENU_NODE("Angle", 0, kFxu_LightTrail_SpotLighting_Light3_Ring_Angle),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Ring@Angle
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_Ring_Angle[] = {
    FXU_SHORT("Angle", 0, 0x50, 0x119, 63),
    FXU_SHORT("Speed", 0, 0x50, 0x11C, 56),
    FXU_SHORT("Offset", 0, 0x50, 0x116, 101),
    FXU_SHORT("Radius", 0, 0x50, 0x11F, 63),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Light Color Adjust
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust[] = {
    FXU_BYTE("Fill Blending Mode", 0, 0x34, 0x88),
    FXU_BYTE_SUB("Fill Source", 0, 0x34, 0x8B, kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Light Color Adjust@Fill Source@Flat Color
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource_FlatColor[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x3C, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x3D, 76),
    FXU_SHORT("Hue", 0, 0x58, 0x3E, 81),
    FXU_SHORT("Briliancy", 0, 0x50, 0x128, 76),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Light Color Adjust@Fill Source@Hue Rotation
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource_HueRotation[] = {
    FXU_SHORT("Lum", 0, 0x58, 0x3C, 76),
    FXU_SHORT("Sat", 0, 0x58, 0x3D, 76),
    FXU_SHORT("Speed", 0, 0x58, 0x3F, 79),
    FXU_SHORT("Briliancy", 0, 0x50, 0x128, 76),
    CMDARG_END,
};

// FXU@Status
const CmdArg_t kFxu_Status[] = {
    MENU_NODE("3D Param", 0, kFxu_Status_N3DParam),
    CMDARG_END,
};

// FXU@Status@3D Param@Local
const CmdArg_t kFxu_Status_N3DParam_Local[] = {
    MENU_NODE("Size", 0, kFxu_Status_N3DParam_Local_Size),
    MENU_NODE("Aspect", 0, kFxu_Status_N3DParam_Local_Aspect),
    MENU_NODE("Skew", 0, kFxu_Status_N3DParam_Local_Skew),
    MENU_NODE("Source Location", 0, kFxu_Status_N3DParam_Local_SourceLocation),
    MENU_NODE("Target Location", 0, kFxu_Status_N3DParam_Local_TargetLocation),
    MENU_NODE("Axis Location", 0, kFxu_Status_N3DParam_Local_AxisLocation),
    MENU_NODE("Source Rotation", 0, kFxu_Status_N3DParam_Local_SourceRotation),
    MENU_NODE("Target Rotation", 0, kFxu_Status_N3DParam_Local_TargetRotation),
    MENU_NODE("Source Spin", 0, kFxu_Status_N3DParam_Local_SourceSpin),
    MENU_NODE("Target Spin", 0, kFxu_Status_N3DParam_Local_TargetSpin),
    MENU_NODE("Perspective", 0, kFxu_Status_N3DParam_Local_Perspective),
    MENU_NODE("Target Loc/Size", 0, kFxu_Status_N3DParam_Local_TargetLocSize),
    CMDARG_END,
};

// FXU@Edge@Beveled Edge@Edge Mode
const CmdArg_t kFxu_Edge_BeveledEdge_EdgeMode[] = {
    MENU_NODE("Light", 0, kFxu_Edge_BeveledEdge_EdgeMode_Light),
    CMDARG_END,
};

// FXU@Edge@Key Border@Key Border Fill
const CmdArg_t kFxu_Edge_KeyBorder_KeyBorderFill[] = {
    MENU_NODE("Flat Color", 0, kFxu_Edge_KeyBorder_KeyBorderFill_FlatColor),
    CMDARG_END,
};

// FXU@Edge@Art Edge@Rotation
const CmdArg_t kFxu_Edge_ArtEdge_Rotation[] = {
    MENU_NODE("Angle", 0, kFxu_Edge_ArtEdge_Rotation_Angle),
    MENU_NODE("Speed", 0, kFxu_Edge_ArtEdge_Rotation_Speed),
    CMDARG_END,
};

// FXU@Edge@Flex Shadow@Flex Shadow Fill
const CmdArg_t kFxu_Edge_FlexShadow_FlexShadowFill[] = {
    MENU_NODE("Flat Color", 0, kFxu_Edge_FlexShadow_FlexShadowFill_FlatColor),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Rotation
const CmdArg_t kFxu_Edge_WipeCrop_Rotation[] = {
    MENU_NODE("Angle", 0, kFxu_Edge_WipeCrop_Rotation_Angle),
    MENU_NODE("Speed", 0, kFxu_Edge_WipeCrop_Rotation_Speed),
    CMDARG_END,
};

// FXU@Edge@Wipe Crop@Border Fill
const CmdArg_t kFxu_Edge_WipeCrop_BorderFill[] = {
    MENU_NODE("Flat Color", 0, kFxu_Edge_WipeCrop_BorderFill_FlatColor),
    CMDARG_END,
};

// FXU@Edge@Color Mix@Rotation
const CmdArg_t kFxu_Edge_ColorMix_Rotation[] = {
    MENU_NODE("Angle", 0, kFxu_Edge_ColorMix_Rotation_Angle),
    MENU_NODE("Speed", 0, kFxu_Edge_ColorMix_Rotation_Speed),
    CMDARG_END,
};

// FXU@Video Modify
const CmdArg_t kFxu_VideoModify[] = {
    MENU_NODE("Defocus/Blur", 0, kFxu_VideoModify_DefocusBlur),
    MENU_NODE("Multi Move", 0, kFxu_VideoModify_MultiMove),
    MENU_NODE("Color Modify", 0, kFxu_VideoModify_ColorModify),
    MENU_NODE("Mosaic", 0, kFxu_VideoModify_Mosaic),
    MENU_NODE("Mask", 0, kFxu_VideoModify_Mask),
    CMDARG_END,
};

// FXU@Video Modify@Mask@Rotation
const CmdArg_t kFxu_VideoModify_Mask_Rotation[] = {
    MENU_NODE("Angle", 0, kFxu_VideoModify_Mask_Rotation_Angle),
    MENU_NODE("Speed", 0, kFxu_VideoModify_Mask_Rotation_Speed),
    CMDARG_END,
};

// FXU@Freeze
const CmdArg_t kFxu_Freeze[] = {
    MENU_NODE("Freeze", 0, kFxu_Freeze_Freeze),
    CMDARG_END,
};

// FXU@Input/Output
const CmdArg_t kFxu_InputOutput[] = {
    MENU_NODE("Bkgd", 0, kFxu_InputOutput_Bkgd),
    MENU_NODE("Video/Key", 0, kFxu_InputOutput_VideoKey),
    MENU_NODE("Process", 0, kFxu_InputOutput_Process),
    MENU_NODE("Graphic", 0, kFxu_InputOutput_Graphic),
    CMDARG_END,
};

// FXU@Enhanced Video Modify
const CmdArg_t kFxu_EnhancedVideoModify[] = {
    MENU_NODE("Sketch", 0, kFxu_EnhancedVideoModify_Sketch),
    MENU_NODE("Metal", 0, kFxu_EnhancedVideoModify_Metal),
    MENU_NODE("Dim & Fade", 0, kFxu_EnhancedVideoModify_DimFade),
    MENU_NODE("Glow", 0, kFxu_EnhancedVideoModify_Glow),
    CMDARG_END,
};

// FXU@Enhanced Video Modify@Metal@Metal Mode
const CmdArg_t kFxu_EnhancedVideoModify_Metal_MetalMode[] = {
    MENU_NODE("Variable", 0, kFxu_EnhancedVideoModify_Metal_MetalMode_Variable),
    CMDARG_END,
};

// FXU@Non Linear@Type@Wave@Mode
const CmdArg_t kFxu_NonLinear_Type_Wave_Mode[] = {
    MENU_NODE("H&V", 0, kFxu_NonLinear_Type_Wave_Mode_HV),
    MENU_NODE("Size", 0, kFxu_NonLinear_Type_Wave_Mode_Size),
    CMDARG_END,
};

// FXU@Non Linear@Type@Ripple@Mode
const CmdArg_t kFxu_NonLinear_Type_Ripple_Mode[] = {
    MENU_NODE("Radial", 0, kFxu_NonLinear_Type_Ripple_Mode_Radial),
    MENU_NODE("Angular", 0, kFxu_NonLinear_Type_Ripple_Mode_Angular),
    MENU_NODE("Both", 0, kFxu_NonLinear_Type_Ripple_Mode_Both),
    MENU_NODE("Shape", 0, kFxu_NonLinear_Type_Ripple_Mode_Shape),
    CMDARG_END,
};

// FXU@Non Linear@Type@Flying Bars
const CmdArg_t kFxu_NonLinear_Type_FlyingBars[] = {
    MENU_NODE("Transition", 0, kFxu_NonLinear_Type_FlyingBars_Transition),
    MENU_NODE("Partition", 0, kFxu_NonLinear_Type_Rings_Partition),
    CMDARG_END,
};

// FXU@Non Linear@Type@Split Slide
const CmdArg_t kFxu_NonLinear_Type_SplitSlide[] = {
    MENU_NODE("Split Slide", 0, kFxu_NonLinear_Type_SplitSlide_SplitSlide),
    MENU_NODE("Position", 0, kFxu_NonLinear_Type_SplitSlide_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Multi Mirror
const CmdArg_t kFxu_NonLinear_Type_MultiMirror[] = {
    MENU_NODE("Multi Mirror", 0, kFxu_NonLinear_Type_MultiMirror_MultiMirror),
    MENU_NODE("Position", 0, kFxu_NonLinear_Type_MultiMirror_Position),
    CMDARG_END,
};

// FXU@Non Linear@Type@Panorama
const CmdArg_t kFxu_NonLinear_Type_Panorama[] = {
    MENU_NODE("Panorama", 0, kFxu_NonLinear_Type_Panorama_Panorama),
    CMDARG_END,
};

// FXU@Light/Trail
const CmdArg_t kFxu_LightTrail[] = {
    MENU_NODE("Lighting", 0, kFxu_LightTrail_Lighting),
    MENU_NODE("Trail", 0, kFxu_LightTrail_Trail),
    MENU_NODE("Motion Decay", 0, kFxu_LightTrail_MotionDecay),
    MENU_NODE("KF Strobe", 0, kFxu_LightTrail_KfStrobe),
    MENU_NODE("Wind", 0, kFxu_LightTrail_Wind),
    MENU_NODE("Spot Lighting", 0, kFxu_LightTrail_SpotLighting),
    CMDARG_END,
};

// FXU@Light/Trail@KF Strobe@Priority
const CmdArg_t kFxu_LightTrail_KfStrobe_Priority[] = {
    MENU_NODE("Mix", 0, kFxu_LightTrail_KfStrobe_Priority_Mix),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Surface Select
const CmdArg_t kFxu_LightTrail_SpotLighting_SurfaceSelect[] = {
    MENU_NODE("Texture", 0, kFxu_LightTrail_SpotLighting_SurfaceSelect_Texture),
    MENU_NODE("Non Linear", 0, kFxu_LightTrail_SpotLighting_SurfaceSelect_NonLinear),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Spot Mode
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_SpotMode[] = {
    MENU_NODE("Parallel", 0, kFxu_LightTrail_SpotLighting_Light1_SpotMode_Parallel),
    MENU_NODE("Point", 0, kFxu_LightTrail_SpotLighting_Light1_SpotMode_Point),
    MENU_NODE("Line", 0, kFxu_LightTrail_SpotLighting_Light1_SpotMode_Line),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 1@Light Color Adjust@Fill Source
const CmdArg_t kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource[] = {
    MENU_NODE("Flat Color", 0, kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource_FlatColor),
    MENU_NODE("Hue Rotation", 0, kFxu_LightTrail_SpotLighting_Light1_LightColorAdjust_FillSource_HueRotation),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Spot Mode
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_SpotMode[] = {
    MENU_NODE("Parallel", 0, kFxu_LightTrail_SpotLighting_Light2_SpotMode_Parallel),
    MENU_NODE("Point", 0, kFxu_LightTrail_SpotLighting_Light2_SpotMode_Point),
    MENU_NODE("Line", 0, kFxu_LightTrail_SpotLighting_Light2_SpotMode_Line),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 2@Light Color Adjust@Fill Source
const CmdArg_t kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource[] = {
    MENU_NODE("Flat Color", 0, kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource_FlatColor),
    MENU_NODE("Hue Rotation", 0, kFxu_LightTrail_SpotLighting_Light2_LightColorAdjust_FillSource_HueRotation),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Spot Mode
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_SpotMode[] = {
    MENU_NODE("Parallel", 0, kFxu_LightTrail_SpotLighting_Light3_SpotMode_Parallel),
    MENU_NODE("Point", 0, kFxu_LightTrail_SpotLighting_Light3_SpotMode_Point),
    MENU_NODE("Line", 0, kFxu_LightTrail_SpotLighting_Light3_SpotMode_Line),
    CMDARG_END,
};

// FXU@Light/Trail@Spot Lighting@Light 3@Light Color Adjust@Fill Source
const CmdArg_t kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource[] = {
    MENU_NODE("Flat Color", 0, kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource_FlatColor),
    MENU_NODE("Hue Rotation", 0, kFxu_LightTrail_SpotLighting_Light3_LightColorAdjust_FillSource_HueRotation),
    CMDARG_END,
};

// One level above kFxu, so that "FXU" is itself a name on the path. Unlike the tables above it has
// no extern declaration, and a const at namespace scope is then local to this file, so only
// gFxuArea below can take it. Its common word of 0 adds no routing choice for the tree underneath.
const CmdArg_t kFxuRoot[] = {MENU_NODE("FXU", 0, kFxu), CMDARG_END};

}  // namespace fxurows_param

// Nothing else here names this object; its constructor is what receives the tree, when the
// program's static objects are initialised. It is handed the address of the root table, which has
// static storage and so stays valid for the whole run. The object is static, so other files can't
// refer to it by name, and deleting it as unused would leave the tables without an owner.
static TreeArea gFxuArea("", fxurows_param::kFxuRoot);
