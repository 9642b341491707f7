// The Global Effect menu's frame and what its pages share.
#include "pages/geffect/geffect_frame.h"

#include <cstring>

#include "base/message.h"
#include "base/globals.h"

// Holds the tab tables and small helpers that the Global Effect pages build on. Each left tab
// opens a page of its half and each bottom tab a page of that menu, by the page id in the row.
// Controllers read the grouping through ge_half and filter their messages through ge_tally.
VFDef vf_globaleffect[] = {
    VF_ROW(1, "Ch1 - Ch4", 0x42110000, nullptr),
    VF_ROW(2, "Ch5 - Ch8", 0x42210000, nullptr),
    VF_END,
};

HFDef hf_globaleffect_ch14[] = {
    HF_ROW(1, "Combiner\nPriority", 0x42110000),
    HF_ROW(2, "Brick", 0x42120000),
    HF_ROW(3, "Shadow", 0x42130000),
    HF_ROW(6, "3D Mode", 0x42160000),
    HF_ROW(7, "Combine\nGp Select", 0x42170000),
    HF_END,
};

HFDef hf_globaleffect_ch58[] = {
    HF_ROW(1, "Combiner\nPriority", 0x42210000),
    HF_ROW(2, "Brick", 0x42220000),
    HF_ROW(3, "Shadow", 0x42230000),
    HF_ROW(6, "3D Mode", 0x42260000),
    HF_ROW(7, "Combine\nGp Select", 0x42270000),
    HF_END,
};

HFDef hf_globaleffect_ch12[] = {
    HF_ROW(1, "Combiner\nPriority", 0x42110000),
    HF_ROW(3, "Shadow", 0x42130000),
    HF_END,
};

GeHalf ge_half(int half)
{
    // The first channel of a half has no neighbour before it in that half, so entries 0 and 4 are
    // skipped. Half 1 starts at 4 and returns entries 5, 6 and 7, the flags of channels 6, 7 and
    // 8.
    const int* k = SYS_CombineCh + (half ? 4 : 0);
    return GeHalf{k[1], k[2], k[3]};
}

void ge_grey(const int* ids)
{
    for (; *ids; ++ids)
        BT_SetDisable(*ids, 1);
}

void ge_enable(const int* ids, bool on)
{
    for (; *ids; ++ids)
        BT_SetDisable(*ids, on ? 0 : 1);
}

bool ge_tally(int type, MsgArg ax, MsgArg bx, const char** path, const char** value)
{
    if (type != MSG_TALLY || !ax || !bx)
        return false;
    *path = (const char*)ax;
    *value = (const char*)bx;
    return true;
}

bool ge_true(const char* v) { return v && strcmp(v, "true") == 0; }

void GE_ResetState()
{
    memset(GE_CombinerModes, 0, sizeof GE_CombinerModes);
    memset(GE_3DCells, 0, sizeof GE_3DCells);
    shadow_combine_proc = shadow_combine58_proc = 0;
    geff_ch[0] = '\0';
    geff_active = 0;
}
