// Global Effect 3D Mode pages: parallax and disparity of the first two channels of each half,
// shown in a list and set with the panel knobs while the switcher runs in 3D mode.
#include <cstdio>
#include <cstring>

#include "base/netlink.h"
#include "base/device.h"
#include "pages/geffect/geffect_frame.h"
#include "widgets/ls.h"

char GE_3DCells[2][2][2][32];

ListDef ls_globaleffect_ch14_3Dmode[] = {
    LS_ROW(1, 3, 2, 100, 260, LS_COLS("", "Ch1", "Ch2"), LS_COLS(120, 120, 120), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
ListDef ls_globaleffect_ch58_3Dmode[] = {
    LS_ROW(1, 3, 2, 100, 260, LS_COLS("", "Ch5", "Ch6"), LS_COLS(120, 120, 120), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

ButtonDef bt_globaleffect_ch14_3Dmode[] = {
    GE_TARGET_K(49, "Parallax", nullptr, 123, "LOCAL@Parallax"),
    GE_TARGET_K(50, "Disparity", nullptr, 125, "LOCAL@Disparity"),
    BT_END,
};
ButtonDef bt_globaleffect_ch58_3Dmode[] = {
    GE_TARGET_K(49, "Parallax", nullptr, 124, "LOCAL@Parallax"),
    GE_TARGET_K(50, "Disparity", nullptr, 126, "LOCAL@Disparity"),
    BT_END,
};

namespace {
// The four paths of a half: [channel][0 parallax, 1 disparity].
void paths(int half, char out[2][2][64])
{
    const char* group = half ? "Ch5-Ch8" : "Ch1-Ch4";
    static const char* const kCh[2][2] = {{"1ch", "2ch"}, {"5ch", "6ch"}};
    static const char* const kItem[2] = {"Parallax", "Disparity"};
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 2; ++k)
            snprintf(out[c][k], 64, "Global Effect@%s@3D Mode@%s@%s %s", group, kItem[k], kCh[half][c], kItem[k]);
}

int create3D(int half, int on)
{
    char p[2][2][64];
    paths(half, p);
    if (!on) {
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 2; ++c)
                Net_SendCommandFormat("remove %s", p[c][k]);
        return 1;
    }
    static const char* const kRow[2] = {"Parallax", "Disparity"};
    for (int k = 0; k < 2; ++k) {
        for (int c = 0; c < 2; ++c)
            Net_SendCommandFormat("add %s", p[c][k]);
        LS_SetData(1, 0, k, kRow[k]);
        for (int c = 0; c < 2; ++c)
            LS_SetData(1, c + 1, k, GE_3DCells[half][c][k]);
    }
    if (SYS_3DMode == 0) {
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
    }
    return 0;
}

int proc3D(int half, int type, MsgArg ax, MsgArg bx)
{
    const char *path, *value;
    if (!ge_tally(type, ax, bx, &path, &value))
        return 0;
    char p[2][2][64];
    paths(half, p);
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 2; ++k)
            if (strcmp(path, p[c][k]) == 0) {
                // A cell holds 31 characters; a longer value is cut there.
                snprintf(GE_3DCells[half][c][k], sizeof GE_3DCells[half][c][k], "%s", value);
                LS_SetData(1, c + 1, k, GE_3DCells[half][c][k]);
                LS_RedrawData(1);
            }
    return 0;
}

int ch14_create(int on) { return create3D(0, on); }
int ch58_create(int on) { return create3D(1, on); }
int ch14_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return proc3D(0, type, ax, bx); }
int ch58_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return proc3D(1, type, ax, bx); }
}  // namespace

ProcDef pc_globaleffect_ch14_3Dmode = {ch14_proc, ch14_create};
ProcDef pc_globaleffect_ch58_3Dmode = {ch58_proc, ch58_create};

#define D3(id, half, vtab, hf, ls, bt, st, pc)                                                                      \
    PAGE_GROUP_ROW(id, GE_NAMES(half, "3D Mode"), GE_FRAME(vtab, hf, 6), PAGE_LS(ls), PAGE_BT(bt), PAGE_NB(nb_non), \
                   PAGE_ST(st), PAGE_PC(pc))
#define D3X(...) D3(__VA_ARGS__)
#define H14 "Ch1-Ch4", 1, hf_globaleffect_ch14, ls_globaleffect_ch14_3Dmode, bt_globaleffect_ch14_3Dmode
#define H58 "Ch5-Ch8", 2, hf_globaleffect_ch58, ls_globaleffect_ch58_3Dmode, bt_globaleffect_ch58_3Dmode
const PageRecord PageRows_Geffect3DMode[] = {
    D3X(0x42160000, H14, st_globaleffect_ch14, pc_globaleffect_ch14_3Dmode),
    D3X(0x42160100, H14, st_globaleffect_ch14_dp, pc_globaleffect_ch14_3Dmode),
    D3X(0x42160200, H14, st_globaleffect_status_ch12_3d, pc_globaleffect_ch14_3Dmode),
    D3X(0x42260000, H58, st_globaleffect_ch58, pc_globaleffect_ch58_3Dmode),
    D3X(0x42260100, H58, st_globaleffect_ch58_dp, pc_globaleffect_ch58_3Dmode),
    D3X(0x42260200, H58, st_globaleffect_status_ch56_3d, pc_globaleffect_ch58_3Dmode),
    PAGE_ROWS_END,
};
#undef H58
#undef H14
#undef D3X
#undef D3
