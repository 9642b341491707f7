// Frame-memory rows of the outputs FM1..FM8 and processors PROC1/PROC2: recall of a stored
// still to an output, the freeze and composite edit of each processor, frame-to-field
// conversion, reposition and lock of the outputs, thumbnail delete and rename, animation.
// The PROC and FM rows give the index in num_arg1; the function rows above them num_arg2.
#include "menus/swr/hd_fmem.h"
#include "menus/swr/rows.h"

namespace {

// Builds the row tables for outputs and processors as constants, from the leaves up to "Frame
// Mem". One prototype leaf is multiplied into a row for each output or processor, and several
// levels then reuse the same array, telling their requests apart by the num_arg2 of the node above
// it. "Edit@Freeze@Freeze@Frame@PROC2", for example, gives effect address 0x14, num_arg2 1,
// num_arg1 1 and command 0x01/0x00. Arrays whose data() is stored in a node are kept at namespace
// scope, so that the pointers stay valid.
enum : uint16_t { kEaFmem = 0x14, kEaVproc = 0x1E };

inline constexpr const char* kOutNames[] = {"FM1", "FM2", "FM3", "FM4",
                                            "FM5", "FM6", "FM7", "FM8"};
inline constexpr const char* kProcNames[] = {"PROC1", "PROC2"};

#define FM_LEAF(cmd1, cmd2, enc, dec, scv) SWR_ROW("", 0, cmd1, cmd2, enc, dec, scv)

// The eight outputs, or the two processors, of one item.
constexpr auto outs(CmdArg_t proto) { return swr_indexed<8>(kOutNames, 0, 0, proto); }
// PROC1 is num_arg1 0 and PROC2 is 1; an end row follows them, so the array can serve as a level
// by itself.
constexpr auto procs(CmdArg_t proto) { return swr_indexed<2>(kProcNames, 0, 0, proto); }

// ---- recall ----
constexpr auto kThumbOuts =
    outs(FM_LEAF(0x20, 0x00, qlx_enc_fmem_out_filename, qlx_dec_fmem_out_filename, -1));
// FM1..FM8 join Pair and Select (rows_fmem.cpp) in the merged level.
const CmdArg_t kRecallRows[] = {
    SWR_NODE("Recall Thumbnail", CW(CW_EA, kEaFmem), kThumbOuts.data()),
    SWR_END,
};

// ---- freeze ----
constexpr auto kEnableProcs =
    procs(FM_LEAF(0x04, 0x00, qlx_enc_fmem_enable, qlx_dec_fmem_enable, -1));
constexpr auto kVprocProcs =
    procs(FM_LEAF(0x00, 0x04, qlx_enc_fmem_videoprocess, qlx_dec_byte_std, -1));
// The same command as the processor rows above, but with an encoder of its own and no decoder.
constexpr auto kUnityProcs =
    procs(FM_LEAF(0x00, 0x04, qlx_enc_fmem_videoprocess_default, nullptr, -1));
// The levels share sub-command 0x04, and the command byte selects the item. Black Level is 0x23
// and Hue Delay 0x24, so the order of the rows is not that of the commands.
#define VPROC_LEVEL(cmd1, scv) \
    procs(FM_LEAF(cmd1, 0x04, qlx_enc_fmem_videoprocess_an, qlx_dec_short_std, scv))
constexpr auto kVideoGain = VPROC_LEVEL(0x20, 22);
constexpr auto kYGain = VPROC_LEVEL(0x21, 22);
constexpr auto kCGain = VPROC_LEVEL(0x22, 22);
constexpr auto kHueDelay = VPROC_LEVEL(0x24, 20);
constexpr auto kBlackLevel = VPROC_LEVEL(0x23, 25);

// The two processor rows are copied one by one to stand beside the named levels. The array's third
// row is its end row; copied too, it would cut the level off before "Unity".
const CmdArg_t kVideoProcessRows[] = {
    kVprocProcs[0], kVprocProcs[1],
    SWR_NODE("Unity", 0, kUnityProcs.data()),
    SWR_NODE("Video Gain", 0, kVideoGain.data()),
    SWR_NODE("Y Gain", 0, kYGain.data()),
    SWR_NODE("C Gain", 0, kCGain.data()),
    SWR_NODE("Hue Delay", 0, kHueDelay.data()),
    SWR_NODE("Black Level", 0, kBlackLevel.data()),
    SWR_END,
};

constexpr auto kBoxMaskProcs =
    procs(FM_LEAF(0x02, 0x10, qlx_enc_fmem_boxmask, qlx_dec_fmem_boxmask, -1));
// Here the command byte is fixed and the sub-command selects the edge. Scaling id 18 is the one
// rows_fmem.cpp uses for -100 to 100.
#define BOX_EDGE(cmd2) procs(FM_LEAF(0x08, cmd2, qlx_enc_fmem_boxmask_an, qlx_dec_short_std, 18))
constexpr auto kBoxTop = BOX_EDGE(0x40);
constexpr auto kBoxBottom = BOX_EDGE(0x41);
constexpr auto kBoxLeft = BOX_EDGE(0x42);
constexpr auto kBoxRight = BOX_EDGE(0x43);
const CmdArg_t kBoxMaskRows[] = {
    kBoxMaskProcs[0], kBoxMaskProcs[1],
    SWR_NODE("Top", 0, kBoxTop.data()),
    SWR_NODE("Bottom", 0, kBoxBottom.data()),
    SWR_NODE("Left", 0, kBoxLeft.data()),
    SWR_NODE("Right", 0, kBoxRight.data()),
    SWR_END,
};

constexpr auto kFreezeProcs =
    procs(FM_LEAF(0x01, 0x00, qlx_enc_fmem_freeze, qlx_dec_fmem_freeze, -1));
constexpr auto kUndoProcs =
    procs(FM_LEAF(0x01, 0x20, qlx_enc_fmem_freezeundo, qlx_dec_fmem_freezeundo, -1));
// Frame, Field and Off are one command whose num_arg2 carries the mode: 1, 2 or 0. Undo has its
// own command, 0x01/0x20, and so needs no num_arg2.
const CmdArg_t kFreezeModeRows[] = {
    SWR_NODE("Frame", CW(CW_NUMARG2, 1), kFreezeProcs.data()),
    SWR_NODE("Field", CW(CW_NUMARG2, 2), kFreezeProcs.data()),
    SWR_NODE("Off", CW(CW_NUMARG2, 0), kFreezeProcs.data()),
    SWR_NODE("Undo", 0, kUndoProcs.data()),
    SWR_END,
};

// Store takes a processor index; StoreV3 in the level below is a single row without index or
// decoder, and its sub-command is 0x81 instead of 0x01.
constexpr auto kStoreProcs =
    procs(FM_LEAF(0x01, 0x01, qlx_enc_fmem_store, qlx_dec_fmem_store, -1));

// V/K Mode and Mask Link (rows_fmem.cpp) share this level.
const CmdArg_t kFreezeRows[] = {
    SWR_NODE("Freeze Enable", CW(CW_NUMARG2, 1), kEnableProcs.data()),
    SWR_NODE("Ext Clip Enable", CW(CW_NUMARG2, 9), kEnableProcs.data()),
    SWR_NODE("Video Process", CW(CW_EA, kEaVproc), kVideoProcessRows),
    SWR_NODE("Box Mask", 0, kBoxMaskRows),
    SWR_NODE("Freeze", 0, kFreezeModeRows),
    SWR_NODE("Store", 0, kStoreProcs.data()),
    SWR_ROW("StoreV3", 0, 0x01, 0x81, qlx_enc_fmem_storev3, nullptr, -1),
    SWR_END,
};

// ---- composite ----
constexpr auto kBkgdBlackProcs =
    procs(FM_LEAF(0x02, 0x01, qlx_enc_fmem_bkgdblack, qlx_dec_fmem_bkgdblack, -1));
constexpr auto kTypeProcs = procs(FM_LEAF(0x02, 0x20, qlx_enc_fmem_type, qlx_dec_fmem_type, -1));

#define MATTE(scv) FM_LEAF(0x08, 0x00, qlx_enc_fmem_matte_an, qlx_dec_fmem_matte_an, scv)
// Below a processor: the component in num_arg2.
const CmdArg_t kMatteComponents[] = {
    SWR_ROW("Luminance", CW(CW_NUMARG2, 0), 0x08, 0x00, qlx_enc_fmem_matte_an,
            qlx_dec_fmem_matte_an, 76),
    SWR_ROW("Saturation", CW(CW_NUMARG2, 1), 0x08, 0x00, qlx_enc_fmem_matte_an,
            qlx_dec_fmem_matte_an, 76),
    SWR_ROW("Hue", CW(CW_NUMARG2, 2), 0x08, 0x00, qlx_enc_fmem_matte_an, qlx_dec_fmem_matte_an,
            81),
    SWR_END,
};
// A processor row that is both an item and a level: the row itself carries the byte command
// 0x02/0x00, and the matte components open below it. FM_LEAF has no place for a sub table, so it
// is set afterwards.
constexpr CmdArg_t frgd_proc()
{
    CmdArg_t r = FM_LEAF(0x02, 0x00, qlx_enc_fmem_byte_std, qlx_dec_byte_std, -1);
    r.sub = kMatteComponents;
    return r;
}
constexpr auto kFrgdProcs = procs(frgd_proc());
// Luminance and saturation have the same scaling id and share this array; the num_arg2 of the
// level above tells them apart. A different scaling for one of them would need a separate array.
constexpr auto kMatteLum = procs(MATTE(76));
constexpr auto kMatteHue = procs(MATTE(81));
// The matte can be reached in two word orders. "PROC2@Hue" and "Hue@PROC2" both end in command
// 0x08/0x00 with num_arg1 1, num_arg2 2 and scaling id 81, so a change to one route must be made
// to the other.
const CmdArg_t kFrgdColorRows[] = {
    kFrgdProcs[0], kFrgdProcs[1],
    SWR_NODE("Lum", CW(CW_NUMARG2, 0), kMatteLum.data()),
    SWR_NODE("Sat", CW(CW_NUMARG2, 1), kMatteLum.data()),
    SWR_NODE("Hue", CW(CW_NUMARG2, 2), kMatteHue.data()),
    SWR_END,
};

// The sub-command selects the level. Of the scaling ids, 3 is 0 to 100 and 18 is -100 to 100 in
// rows_fmem.cpp.
#define VK_LEVEL(cmd2, scv) \
    procs(FM_LEAF(0x08, cmd2, qlx_enc_fmem_vkmode_an, qlx_dec_short_std, scv))
constexpr auto kKeyClip = VK_LEVEL(0x10, 43);
constexpr auto kKeyGain = VK_LEVEL(0x11, 18);
constexpr auto kMixRate = VK_LEVEL(0x20, 3);
const CmdArg_t kExtKeyRows[] = {
    SWR_NODE("Key Clip", CW(CW_NUMARG2, 0), kKeyClip.data()),
    SWR_NODE("Key Gain", CW(CW_NUMARG2, 1), kKeyGain.data()),
    SWR_END,
};
const CmdArg_t kMixRows[] = {
    SWR_NODE("Mix Rate", 0, kMixRate.data()),
    SWR_END,
};
// Used at two paths, below "Type@Ptrn Key" and below "Pattern Adjust@Pattern Select", neither of
// which passes a processor row, so no num_arg1 is given.
#define PATTERN_ROW SWR_ROW("Pattern", 0, 0x10, 0x00, qlx_enc_fmem_pattern, qlx_dec_fmem_pattern, -1)
// Size and Softness (rows_fmem.cpp) share this level.
const CmdArg_t kPtrnKeyRows[] = {
    PATTERN_ROW,
    SWR_END,
};
// Only the two processor rows are taken from the array, without its end row, so that the named
// levels after them can still be found.
const CmdArg_t kTypeRows[] = {
    kTypeProcs[0], kTypeProcs[1],
    SWR_NODE("Ptrn Key", 0, kPtrnKeyRows),
    SWR_NODE("Ext Key", 0, kExtKeyRows),
    SWR_NODE("Mix", 0, kMixRows),
    SWR_END,
};
const CmdArg_t kPatternSelectRows[] = {
    PATTERN_ROW,
    SWR_END,
};
const CmdArg_t kPatternAdjustRows[] = {
    SWR_NODE("Pattern Select", 0, kPatternSelectRows),
    SWR_END,
};

// Edit Enable reuses the enable rows of the freeze page: num_arg2 is 2 here, against 1 for Freeze
// Enable and 9 for Ext Clip Enable. These values must stay distinct, as the command is 0x04/0x00
// for all three.
const CmdArg_t kCompositeRows[] = {
    SWR_NODE("Edit Enable", CW(CW_NUMARG2, 2), kEnableProcs.data()),
    SWR_NODE("Bkgd Black", 0, kBkgdBlackProcs.data()),
    SWR_NODE("Type", 0, kTypeRows),
    SWR_NODE("Frgd Color", 0, kFrgdColorRows),
    SWR_NODE("Pattern Adjust", 0, kPatternAdjustRows),
    SWR_END,
};

// ---- frame to field ----
const CmdArg_t kConvProc1[] = {
    SWR_ROW("PROC1", CW(CW_NUMARG1, 0), 0x02, 0x40, qlx_enc_fmem_filedconv, qlx_dec_byte_std,
            -1),
    SWR_END,
};
// The field is num_arg2, counted from 0: "Field2@PROC1" sends 0x02/0x40 with num_arg2 1. The
// conversion rows exist for PROC1 only.
const CmdArg_t kConvertRows[] = {
    SWR_NODE("Field1", CW(CW_NUMARG2, 0), kConvProc1),
    SWR_NODE("Field2", CW(CW_NUMARG2, 1), kConvProc1),
    SWR_END,
};
// Not the freeze undo: that one is 0x01/0x20 with handlers of its own, this one 0x01/0x22 on the
// byte handlers.
const CmdArg_t kConvUndo[] = {
    SWR_ROW("PROC1", CW(CW_NUMARG1, 0), 0x01, 0x22, qlx_enc_fmem_byte_std, qlx_dec_byte_std, -1),
    SWR_END,
};
const CmdArg_t kConvStatus[] = {
    SWR_ROW("PROC1", CW(CW_NUMARG1, 0), 0x02, 0x42, qlx_enc_fmem_byte_std, qlx_dec_byte_std, -1),
    SWR_END,
};
const CmdArg_t kFieldConvRows[] = {
    SWR_NODE("Convert", 0, kConvertRows),
    SWR_NODE("Undo", 0, kConvUndo),
    SWR_NODE("Status", 0, kConvStatus),
    SWR_END,
};

const CmdArg_t kEditRows[] = {
    SWR_NODE("Freeze", 0, kFreezeRows),
    SWR_NODE("Composite", 0, kCompositeRows),
    SWR_NODE("Frame to Field Conv", 0, kFieldConvRows),
    SWR_END,
};

// ---- reposition and lock ----
constexpr auto kRepoOuts =
    outs(FM_LEAF(0x23, 0x00, qlx_enc_fmem_reposition, qlx_dec_fmem_reposition, -1));
// The same command as the plain output rows, 0x23/0x00; only the encoder and decoder make it the
// centre item.
constexpr auto kCenterOuts = outs(
    FM_LEAF(0x23, 0x00, qlx_enc_fmem_reposition_center, qlx_dec_fmem_reposition_center, -1));
// H and V belong to one item, 0x28/0x00. They share the encoder and are told apart by num_arg2,
// set to 0 or 1 in reposition_rows(), while each has its own decoder.
constexpr auto kPosHOuts =
    outs(FM_LEAF(0x28, 0x00, qlx_enc_fmem_reposition_an, qlx_dec_fmem_reposition_an_h, 22));
constexpr auto kPosVOuts =
    outs(FM_LEAF(0x28, 0x00, qlx_enc_fmem_reposition_an, qlx_dec_fmem_reposition_an_v, 22));
constexpr auto reposition_rows()
{
    // Eight outputs, three named levels and one row left zeroed, whose null name ends the table.
    // With a size of 11 a walk would run past the array.
    std::array<CmdArg_t, 12> rows{};
    for (int i = 0; i < 8; ++i) rows[i] = kRepoOuts[i];
    rows[8] = SWR_NODE("Center", 0, kCenterOuts.data());
    rows[9] = SWR_NODE("Position H", CW(CW_NUMARG2, 0), kPosHOuts.data());
    rows[10] = SWR_NODE("Position V", CW(CW_NUMARG2, 1), kPosVOuts.data());
    return rows;
}
constexpr auto kRepositionOuts = reposition_rows();
const CmdArg_t kRepositionRows[] = {
    SWR_NODE("Reposition", 0, kRepositionOuts.data()),
    SWR_END,
};
constexpr auto kLockOuts = outs(FM_LEAF(0x21, 0x00, qlx_enc_fmem_lock, qlx_dec_fmem_lock, -1));
const CmdArg_t kLockRows[] = {
    SWR_NODE("Lock", 0, kLockOuts.data()),
    SWR_END,
};
// The words repeat on the way down, so a full path is "Reposition/Lock@Lock@Lock@FM1"; dropping
// one of the two levels would break paths that name both.
const CmdArg_t kRepoLockRows[] = {
    SWR_NODE("Reposition", 0, kRepositionRows),
    SWR_NODE("Lock", 0, kLockRows),
    SWR_END,
};

// ---- thumbnails ----
const CmdArg_t kDeleteRows[] = {
    SWR_ROW("Single", CW(CW_NUMARG1, 0), 0x03, 0x01, qlx_enc_fmem_delete, nullptr, -1),
    SWR_ROW("All", CW(CW_NUMARG1, 1), 0x03, 0x01, qlx_enc_fmem_delete, nullptr, -1),
    SWR_END,
};
// Pair is marked by 0x80 in num_arg1, the same mark the pairs of the clip play rows carry; here no
// output number is added to it.
const CmdArg_t kRenameRows[] = {
    SWR_ROW("Single", CW(CW_NUMARG1, 0), 0x03, 0x00, qlx_enc_fmem_rename, nullptr, -1),
    SWR_ROW("Pair", CW(CW_NUMARG1, 0x80), 0x03, 0x00, qlx_enc_fmem_rename, nullptr, -1),
    SWR_END,
};
// The thumbnail and list words lead to the same tables, so the request does not tell which of them
// it came from.
const CmdArg_t kFileRows[] = {
    SWR_NODE("Delete Thumbnail", 0, kDeleteRows),
    SWR_NODE("Delete List", 0, kDeleteRows),
    SWR_NODE("Rename Thumbnail", 0, kRenameRows),
    SWR_NODE("Rename List", 0, kRenameRows),
    SWR_END,
};

// ---- animation ----
constexpr auto kAniOpProcs =
    procs(FM_LEAF(0x01, 0x10, qlx_enc_fmem_anioperation, qlx_dec_fmem_anioperation, -1));
constexpr auto kAniNameProcs =
    procs(FM_LEAF(0x01, 0x13, qlx_enc_fmem_anifilename, qlx_dec_fmem_anifilename, -1));
// Record and Stop are one command, 0x01/0x10, with num_arg2 1 or 0; the processor below supplies
// num_arg1.
const CmdArg_t kRecordRows[] = {
    SWR_NODE("Record", CW(CW_NUMARG2, 1), kAniOpProcs.data()),
    SWR_NODE("Stop", CW(CW_NUMARG2, 0), kAniOpProcs.data()),
    SWR_NODE("Name", 0, kAniNameProcs.data()),
    SWR_END,
};
constexpr auto kKeyFrameOuts =
    outs(FM_LEAF(0x22, 0x05, qlx_enc_fmem_createclipdata, qlx_dec_fmem_createclipdata, -1));
// Append has num_arg2 1. Create and Clip Data both have 0 and lead to the same rows, so they give
// the same command and arguments.
const CmdArg_t kCreateKeyFrameRows[] = {
    SWR_NODE("Append", CW(CW_NUMARG2, 1), kKeyFrameOuts.data()),
    SWR_NODE("Create", CW(CW_NUMARG2, 0), kKeyFrameOuts.data()),
    SWR_NODE("Clip Data", CW(CW_NUMARG2, 0), kKeyFrameOuts.data()),
    SWR_END,
};
const CmdArg_t kAnimationRows[] = {
    SWR_NODE("Record", 0, kRecordRows),
    SWR_NODE("Create Key Frame", 0, kCreateKeyFrameRows),
    SWR_END,
};

// Recall has no effect address at this level because "Recall Thumbnail" below it sets 0x14 itself;
// the other branches set it here for everything under them.
const CmdArg_t kFmemRows[] = {
    SWR_NODE("Recall", 0, kRecallRows),
    SWR_NODE("Edit", CW(CW_EA, kEaFmem), kEditRows),
    SWR_NODE("Reposition/Lock", CW(CW_EA, kEaFmem), kRepoLockRows),
    SWR_NODE("File", CW(CW_EA, kEaFmem), kFileRows),
    SWR_NODE("Animation", CW(CW_EA, kEaFmem), kAnimationRows),
    SWR_END,
};

const CmdArg_t kRootRows[] = {
    SWR_NODE("Frame Mem", 0, kFmemRows),
    SWR_END,
};

}  // namespace

// Must stay below the tables: objects of one source file are initialised in the order of their
// definition, so the rows are complete when the area is constructed.
TreeArea gSwrFmemOutArea("", kRootRows);
