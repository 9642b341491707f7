// Frame-memory rows of the clip controls of the outputs, the FTP put requests, the freeze
// folder and the external disk's and DDR/VTR's read-only items.
#include "menus/swr/hd_fmem.h"
#include "menus/swr/rows.h"
#include "menus/swr/rows_fmem_store.h"

namespace {

// Builds the constant row tables that lead from a path below "Frame Mem" to one frame-memory
// request. The tables stand leaf first, because a level's node takes the address of the table
// below it. The words of a path add up to the request: the branch in kFmemRows gives the effect
// address, the output, processor or partition row gives num_arg1, and the leaf gives the command,
// the handlers and the scaling id. The TreeArea at the end registers the result.
enum : uint16_t { kEaFmem = 0x14, kEaSetup = 0x20 };

// The position in the list becomes the output's index, so FM3 is 2; another order would address
// other outputs.
inline constexpr const char* kOutNames[] = {"FM1", "FM2", "FM3", "FM4",
                                            "FM5", "FM6", "FM7", "FM8"};
inline constexpr const char* kPairNames[] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
inline constexpr const char* kProcNames[] = {"PROC1", "PROC2"};

// A row without a name or arguments, meant as the prototype that swr_indexed copies and names.
#define FM_LEAF(cmd1, cmd2, enc, dec, scv) SWR_ROW("", 0, cmd1, cmd2, enc, dec, scv)

constexpr auto outs(CmdArg_t proto) { return swr_indexed<8>(kOutNames, 0, 0, proto); }
constexpr auto procs(CmdArg_t proto) { return swr_indexed<2>(kProcNames, 0, 0, proto); }

// ---- status: FTP put for switcher num_arg1 (0 the row itself) ----
const CmdArg_t kFtpInfoSwr[] = {
    SWR_ROW("SWR1", CW(CW_NUMARG1, 1), 0x04, 0x83, qlx_enc_fmem_ftpputinfo, nullptr, -1),
    SWR_ROW("SWR2", CW(CW_NUMARG1, 2), 0x04, 0x83, qlx_enc_fmem_ftpputinfo, nullptr, -1),
    SWR_END,
};
const CmdArg_t kFtpReserveSwr[] = {
    SWR_ROW("SWR1", CW(CW_NUMARG1, 1), 0x04, 0x84, qlx_enc_fmem_ftpputreserve, nullptr, -1),
    SWR_ROW("SWR2", CW(CW_NUMARG1, 2), 0x04, 0x84, qlx_enc_fmem_ftpputreserve, nullptr, -1),
    SWR_END,
};
const CmdArg_t kStatusRows[] = {
    MENU_ROW("FTP Put Info", CW(CW_NUMARG1, 0), 0x04, 0x83, kFtpInfoSwr, qlx_enc_fmem_ftpputinfo, nullptr, -1),
    MENU_ROW("FTP Put Reserve", CW(CW_NUMARG1, 0), 0x04, 0x84, kFtpReserveSwr, qlx_enc_fmem_ftpputreserve, nullptr,
             -1),
    SWR_END,
};

// ---- clip ----
constexpr auto clip_pairs()
{
    auto rows = swr_indexed<4>(kPairNames, 0, 0,
                               FM_LEAF(0x00, 0x20, qlx_enc_fmem_clippair, qlx_dec_byte_std, -1));
    // A pair is addressed by its first output, so the running index is replaced: FM5&6 (i = 2)
    // gets num_arg1 4. The whole common word is overwritten, so anything else a prototype put
    // there would be lost.
    for (int i = 0; i < 4; ++i) rows[i].common = CW(CW_NUMARG1, (uint32_t)(2 * i));
    return rows;
}
constexpr auto kClipPairs = clip_pairs();
constexpr auto kRecallOuts =
    outs(FM_LEAF(0x40, 0x00, qlx_enc_fmem_cliprecall, qlx_dec_fmem_cliprecall, -1));
constexpr auto kLoopOuts = outs(FM_LEAF(0x00, 0x18, qlx_enc_fmem_cliploop, qlx_dec_byte_std, -1));
// The single outputs, then the pairs (0x80 plus the pair's first output).
constexpr auto play_rows()
{
    // Eight outputs, four pairs and one row left zeroed, whose null name ends the table; the size
    // must grow with any added row.
    std::array<CmdArg_t, 13> rows{};
    auto single = outs(FM_LEAF(0x41, 0x00, qlx_enc_fmem_clipplay, qlx_dec_byte_std, -1));
    for (int i = 0; i < 8; ++i) rows[i] = single[i];
    for (int i = 0; i < 4; ++i) {
        // The copy keeps the command and handlers of FM1; without a new name and num_arg1 it would
        // simply be FM1 again.
        rows[8 + i] = single[0];
        rows[8 + i].name = kPairNames[i];
        // FM3&4 (i = 1) gets 0x80 + 2 = 0x82, which stays distinct from plain 2, the single output
        // FM3.
        rows[8 + i].common = CW(CW_NUMARG1, (uint32_t)(0x80 + 2 * i));
    }
    return rows;
}
constexpr auto kPlayRows = play_rows();
constexpr auto kOutTimeOuts =
    outs(FM_LEAF(0x42, 0x00, qlx_enc_fmem_clipouttime, qlx_dec_fmem_clipouttime, -1));
constexpr auto kStartTcOuts =
    outs(FM_LEAF(0x43, 0x00, qlx_enc_fmem_clipstarttc, qlx_dec_fmem_clipstarttc, -1));
// Start and stop time codes share both handlers and differ only in the command byte, 0x43 or 0x44,
// so a handler change affects both.
constexpr auto kStopTcOuts =
    outs(FM_LEAF(0x44, 0x00, qlx_enc_fmem_clipstarttc, qlx_dec_fmem_clipstarttc, -1));
constexpr auto kRecProcs = procs(FM_LEAF(0x01, 0x18, qlx_enc_fmem_cliprec, qlx_dec_fmem_cliprec, -1));
constexpr auto kRecNameProcs =
    procs(FM_LEAF(0x01, 0x1B, qlx_enc_fmem_cliprecname, qlx_dec_fmem_cliprecname, -1));
constexpr auto kRecLenProcs =
    procs(FM_LEAF(0x01, 0x19, qlx_enc_fmem_clipreclen, qlx_dec_fmem_clipreclen, -1));

const CmdArg_t kClipRows[] = {
    SWR_NODE("Pair", 0, kClipPairs.data()),
    SWR_NODE("Recall", 0, kRecallOuts.data()),
    SWR_NODE("Loop", 0, kLoopOuts.data()),
    SWR_NODE("Play", 0, kPlayRows.data()),
    SWR_NODE("Out Time", 0, kOutTimeOuts.data()),
    SWR_NODE("Start TC", 0, kStartTcOuts.data()),
    SWR_NODE("Stop TC", 0, kStopTcOuts.data()),
    SWR_NODE("Rec", 0, kRecProcs.data()),
    SWR_NODE("Rec Name", 0, kRecNameProcs.data()),
    SWR_NODE("Rec Len", 0, kRecLenProcs.data()),
    SWR_END,
};

const CmdArg_t kFolderRows[] = {
    SWR_ROW("Freeze Folder Set", 0, 0x03, 0x24, qlx_enc_fmem_freesefolderset, qlx_dec_byte_std,
            -1),
    SWR_END,
};

// ---- external disk: partitions 1..15 in num_arg1 ----
constexpr auto kPartitionNames = swr_indexed<15>(
    kSwrNumberNames, 1, 0, FM_LEAF(0x08, 0x15, qlx_enc_fmem_hddinfo_n1, qlx_dec_fmem_hddname, -1));
const CmdArg_t kFileNumDirs[] = {
    SWR_ROW("0", CW(CW_NUMARG2, 0), 0x08, 0x18, qlx_enc_fmem_hddfilenum, qlx_dec_short_std, -1),
    SWR_ROW("1", CW(CW_NUMARG2, 1), 0x08, 0x18, qlx_enc_fmem_hddfilenum, qlx_dec_short_std, -1),
    SWR_END,
};
// The prototype is a level here, not a leaf: all partitions share kFileNumDirs. "File Num@3@1"
// gives num_arg1 3 from the partition and num_arg2 1 from the row below it.
constexpr auto kFileNumParts =
    swr_indexed<15>(kSwrNumberNames, 1, 0, SWR_NODE("", 0, kFileNumDirs));
const CmdArg_t kHddRows[] = {
    SWR_ROW("Model Name", 0, 0x08, 0x11, qlx_enc_fmem_hddinfo, qlx_dec_fmem_hddmodelname, -1),
    SWR_NODE("Partition Name", 0, kPartitionNames.data()),
    SWR_NODE("File Num", 0, kFileNumParts.data()),
    SWR_END,
};
const CmdArg_t kDeviceRows[] = {
    SWR_ROW("File Name Data", 0, 0x08, 0x44, qlx_enc_fmem_hddinfo, qlx_dec_fmem_fmvtrfilename,
            -1),
    SWR_END,
};

// Status and Clip are also branches of rows_fmem.cpp with the same effect address; keep the two
// files in step.
const CmdArg_t kFmemRows[] = {
    SWR_NODE("Status", CW(CW_EA, kEaFmem), kStatusRows),
    SWR_NODE("Clip", CW(CW_EA, kEaFmem), kClipRows),
    SWR_NODE("Folder", CW(CW_EA, kEaFmem), kFolderRows),
    SWR_NODE("External HDD", CW(CW_EA, kEaSetup), kHddRows),
    SWR_NODE("External Device", CW(CW_EA, kEaSetup), kDeviceRows),
    SWR_END,
};

const CmdArg_t kRootRows[] = {
    SWR_NODE("Frame Mem", 0, kFmemRows),
    SWR_END,
};

}  // namespace

TreeArea gSwrFmemClipArea("", kRootRows);
