#pragma once
// Snapshot > Snapshot > Attribute > Clip Event: the clip event of a user region's snapshot
// register for each frame-memory output assigned to that region.
#include <cstdint>

struct CeOut {
    char name[12];
    char kind[4];  // "Blk", "Com", "Frz", "Thr", "Clp" (a clip) or "Fil" (a still)
};
struct CeClipStatus {
    int32_t index;   // clip index, -1 none
    int32_t frames;  // 1 without a clip
    int32_t start, stop;  // frames, -1 undefined
};
// A clip or still description: what the two lists show.
struct CeClipInfo {
    char name[32];
    int32_t pair, clip, frames, index, start, stop;
};

extern int CE_FMUserReg[8];  // user region 1 to 8 of outputs FM1 to FM8, 0 none
extern int CE_Fm_Sel;        // 1 to 8, 0 none
extern int CE_SnapshotRegion, CE_Regin_sel, CE_SubRegin_sel, CE_ReginNo_sel;
extern CeOut CE_Out[8];
extern CeClipStatus CE_ClipStatus[8];
extern int CE_LoopEnable[8], CE_ClipPair[4];
extern int CE_Fm_Sel_redraw, CE_Reg_redraw, CE_Opt_List_redraw, CE_Thumbnail_redraw;

// The clip or still output o (0 to 7) holds now; false when neither.
bool CE_FM2_GetOutInfo(int o, CeClipInfo* info);
// The clip of that name as the frame-memory model knows it; false when it does not.
bool CE_FM_Get_Sel_FM(const char* name, CeClipInfo* info);
// The texts of the lists (built on the last draw): left (registered) and right (current).
extern char CE_ListText[2][7][48];
// The output state back to the start of the run (tests).
void CE_ResetState();
