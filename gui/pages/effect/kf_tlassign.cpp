// Key Frame > Timeline Assign, page 0x61150000: which key-frame regions the timeline shows and
// in which order. Display and priority changes act on the key-frame module at once and reach
// the daemon's operation set-up data when the page closes; the Active Region mode at once.
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "base/globals.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/effect/effect_frame.h"
#include "pages/effect/kf_pages.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/kf.h"
#include "widgets/rows.h"

// Edits the order and visibility of timeline regions through two lists. List 1 holds the regions
// in priority order plus one empty row at its end, and list 2 holds the regions that are assigned.
// A knob and the marked line of its list follow each other, and the buttons act on the marked
// lines. Each edit changes the key-frame module first and then rebuilds list 1 from it, so the
// module and not the list holds the truth. tlassign_savedata sends the result when the page is
// closed.
ListDef ls_keyframe_tlassign[] = {
    LS_ROW(1, 3, 15, 100, 76, LS_COLS("Priority", "Region", "Display"), LS_COLS(70, 110, 50), LS_COLS(1, 1, 999), 0, 1,
           0, 76, 429, 0),
    LS_ROW(2, 2, 15, 420, 76, LS_COLS("No", "Region"), LS_COLS(50, 180), LS_COLS(1, 999), 0, 1, 0, 76, 429, 0),
    LS_END,
};

ButtonDef bt_keyframe_tlassign[] = {
    BT_BUTTON(49, "Active\nRegion", nullptr, BTT_TOGGLE, BT_RECT(112, 448, 196, 513),
              "LOCAL@Key Frame@Timeline Assign@Active Region#*"),
    BT_BUTTON(51, "Display", nullptr, BTT_TOGGLE, BT_RECT(308, 448, 392, 513),
              "LOCAL@Key Frame@Timeline Assign@Display#*"),
    BT_BUTTON(52, "Insert", "@Priority", BTT_EXECUTE, BT_RECT(406, 448, 490, 513),
              "LOCAL@Key Frame@Timeline Assign@Priority@Insert#*"),
    BT_BUTTON(53, "Delete", "@Priority", BTT_EXECUTE, BT_RECT(504, 448, 588, 513),
              "LOCAL@Key Frame@Timeline Assign@Priority@Delete#*"),
    BT_BUTTON(54, "Default", "@Priority", BTT_EXECUTE, BT_RECT(602, 448, 686, 513),
              "LOCAL@Key Frame@Timeline Assign@Priority@Default#*"),
    BT_END,
};

// Knob values count from 1 while list lines count from 0, so the handlers add or take off one. The
// upper limits here are replaced once the lists are filled.
KnobDef nb_keyframe_tlassign[] = {
    NB_ROW(1, "Priority", NBF_INT, 1, 64, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Region", NBF_INT, 1, 64, "Panel@Common@Knob1", 10),
    NB_END,
};

namespace {

enum { kEmpty = 255 };

// The number of rows in list 2, which bounds its line and knob values.
int TlAssign_RegionMax = 0;
int PriorityRows = 0;
// Texts of the list cells (the list keeps pointers).
char PriorityNo[KF_REGIONS + 1][12], RegionNo[KF_REGIONS][12];

// The priority table ends at its first entry that is no valid region. With five regions, rows 1 to
// 5 are filled, row 6 stays empty and PriorityRows is 6. Display value 0 means shown.
int tlassign_prilist_init()
{
    LS_ClearData(1);
    int i = 0;
    for (; i < KF_REGIONS; ++i) {
        const int r = KF_GetRegionPriority(i);
        if (r < 0 || r >= KF_REGIONS)
            break;
        snprintf(PriorityNo[i], sizeof PriorityNo[i], "%d", i + 1);
        LS_SetData(1, 0, i, PriorityNo[i]);
        LS_SetData(1, 1, i, KF_GetRegionName(r));
        LS_SetData(1, 2, i, KF_GetRegionDisplay(r) == 0 ? "ON" : "");
    }
    // The place to insert at the end.
    snprintf(PriorityNo[i], sizeof PriorityNo[i], "%d", i + 1);
    LS_SetData(1, 0, i, PriorityNo[i]);
    LS_SetData(1, 1, i, "");
    LS_SetData(1, 2, i, "");
    PriorityRows = i + 1;
    LS_SetNData(1, PriorityRows);
    NB_SetMinMax(1, 1, PriorityRows);
    LS_SetVStatus(1, 2, GL_TimelineDisplayPriority ? 1 : 0);
    LS_RedrawData(1);
    return 0;
}

// Lists the assigned regions in the order of TlAssign_TBL_List and numbers them without gaps.
// tlassign_insert_sel walks the table with the same filter, so the two loops must stay alike.
int tlassign_reglist_init()
{
    LS_ClearData(2);
    TlAssign_RegionMax = 0;
    for (int k = 0; k < KF_REGIONS; ++k) {
        const int r = TlAssign_TBL_List[k];
        if (!KF_IsRegionAssigned(r))
            continue;
        snprintf(RegionNo[TlAssign_RegionMax], sizeof RegionNo[0], "%d", TlAssign_RegionMax + 1);
        LS_SetData(2, 0, TlAssign_RegionMax, RegionNo[TlAssign_RegionMax]);
        LS_SetData(2, 1, TlAssign_RegionMax, KF_GetRegionName(r));
        ++TlAssign_RegionMax;
    }
    LS_SetNData(2, TlAssign_RegionMax);
    // The knob keeps the range 1 to 1 when no region is assigned, so its maximum never falls below
    // its minimum.
    NB_SetMinMax(2, 1, TlAssign_RegionMax > 0 ? TlAssign_RegionMax : 1);
    LS_RedrawData(2);
    return 0;
}

// The region of the current priority row, or -1 for the empty row.
int current_region()
{
    // The line is checked before the lookup because in a full list the empty row has index
    // KF_REGIONS, one past the last priority.
    const int p = LS_GetNowLine(1);
    const int r = p >= 0 && p < KF_REGIONS ? KF_GetRegionPriority(p) : kEmpty;
    return r >= 0 && r < KF_REGIONS ? r : -1;
}

void tlassign_buttons()
{
    SendDummyTally("LOCAL@Key Frame@Timeline Assign@Active Region", GL_TimelineDisplayPriority ? "true" : "false");
    const int r = current_region();
    SendDummyTally("LOCAL@Key Frame@Timeline Assign@Display", r >= 0 && KF_GetRegionDisplay(r) == 0 ? "true" : "false");
    // Display cannot be operated while the Active Region mode is on.
    BT_SetDisable(51, GL_TimelineDisplayPriority ? 1 : 0);
}

void refill()
{
    tlassign_prilist_init();
    tlassign_buttons();
}

void tlassign_activeregion_sel()
{
    // The new mode is sent at once, unlike the display and priority edits, and the refill updates
    // both the list column and the buttons.
    GL_TimelineDisplayPriority = !GL_TimelineDisplayPriority;
    Net_SendCommandFormat("put Info@Operation Setup Data@Timeline Display Priority#%d", GL_TimelineDisplayPriority ? 1 : 0);
    refill();
}

void tlassign_display_sel()
{
    const int r = current_region();
    if (r < 0)
        return;
    // Shown (0) becomes 1, and any other value becomes 0. The priorities are then set up again
    // before the list is rebuilt from them.
    KF_SetRegionDisplay(r, KF_GetRegionDisplay(r) == 0 ? 1 : 0);
    KF_InitPriority();
    refill();
}

// Puts the region marked in list 2 at the marked place of list 1. The empty row is allowed as a
// place and appends, except in a full list, where its index KF_REGIONS is refused.
void tlassign_insert_sel()
{
    const int p = LS_GetNowLine(1), q = LS_GetNowLine(2);
    if (p < 0 || p > KF_REGIONS - 1 || q < 0 || q > TlAssign_RegionMax - 1)
        return;
    int seen = 0;
    for (int k = 0; k < KF_REGIONS; ++k) {
        const int r = TlAssign_TBL_List[k];
        if (!KF_IsRegionAssigned(r))
            continue;
        // Line q counts assigned regions only: with q = 2 the loop passes two assigned regions and
        // takes the third, however many unassigned ones lie between.
        if (seen++ == q) {
            KF_InsertRegionPriority(p, r);
            break;
        }
    }
    refill();
}

void tlassign_delete_sel()
{
    const int p = LS_GetNowLine(1);
    if (p < 0 || p > KF_REGIONS - 1)
        return;
    const int r = KF_GetRegionPriority(p);
    if (r < 0 || r >= KF_REGIONS)
        return;
    // A region is taken off the list by giving it display value 2, which differs from both values
    // that the Display button sets. KF_InitPriority then has to run before the list is read again.
    KF_SetRegionDisplay(r, 2);
    KF_InitPriority();
    refill();
}

void tlassign_default_sel()
{
    KF_DefaultRegionPriority();
    refill();
}

// Closing the page saves the settings. On opening, the lines are set to 0 before tlassign_buttons
// runs, because the Display button shows the state of the marked region.
int pc_keyframe_tlassign_create(int on)
{
    if (!on) {
        tlassign_savedata();
        return 1;
    }
    KF_InitPriority();
    tlassign_prilist_init();
    tlassign_reglist_init();
    LS_SetNowLine(1, 0);
    LS_SetNowLine(2, 0);
    tlassign_buttons();
    NB_SetVar(1, 1);
    NB_SetVar(2, 1);
    TDL_Put(385, 250, G_hidariya);
    TDL_UpdateRect(385, 250, 420, 290);
    return 0;
}

int pc_keyframe_tlassign_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_LISTSEL:
        // The same limits apply on both ways, from list to knob and from knob to list, so a
        // message outside the filled range changes nothing.
        if (ax == 1 && bx >= 0 && bx <= KF_REGIONS - 1) {
            NB_SetVar(1, (int)bx + 1);
            tlassign_buttons();
        } else if (ax == 2 && bx >= 0 && bx < TlAssign_RegionMax) {
            NB_SetVar(2, (int)bx + 1);
        }
        return 0;
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 1 && bx <= KF_REGIONS) {
            LS_SetNowLine(1, (int)bx - 1);
            tlassign_buttons();
        } else if (ax == 2 && bx >= 1 && bx <= TlAssign_RegionMax) {
            LS_SetNowLine(2, (int)bx - 1);
        }
        return 0;
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        if (!path)
            return 0;
        static const struct {
            const char* path;
            void (*fn)();
        } kButtons[] = {
            {"LOCAL@Key Frame@Timeline Assign@Active Region", tlassign_activeregion_sel},
            {"LOCAL@Key Frame@Timeline Assign@Display", tlassign_display_sel},
            {"LOCAL@Key Frame@Timeline Assign@Priority@Insert", tlassign_insert_sel},
            {"LOCAL@Key Frame@Timeline Assign@Priority@Delete", tlassign_delete_sel},
            {"LOCAL@Key Frame@Timeline Assign@Priority@Default", tlassign_default_sel},
        };
        for (const auto& b : kButtons)
            if (strcmp(path, b.path) == 0)
                b.fn();
        return 0;
    }
    default: return 0;
    }
}

}  // namespace

// Sends two tables under numbers from 1 to KF_REGIONS. The display entry is for region i itself,
// while the priority entry names the region at place i, counted from 0, or 255 if that place is
// empty.
int tlassign_savedata()
{
    for (int i = 0; i < KF_REGIONS; ++i) {
        Net_SendCommandFormat("put Info@Operation Setup Data@Timeline Region Display#%d,%d", i + 1,
                              KF_GetRegionDisplay(i));
        const int r = KF_GetRegionPriority(i);
        Net_SendCommandFormat("put Info@Operation Setup Data@Timeline Region Priority#%d,%d", i + 1,
                              r >= 0 && r < KF_REGIONS ? r : kEmpty);
    }
    return 0;
}

ProcDef pc_keyframe_tlassign = {pc_keyframe_tlassign_proc, pc_keyframe_tlassign_create};

const PageRecord PageRows_KeyFrameTlAssign[] = {
    PAGE_ROW(0x61150000, PAGE_NAMES("Key Frame", "Timeline Assign"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_HF, hf_kf, 5),
                        PAGE_SLOT(OBJ_LS, ls_keyframe_tlassign, 0), PAGE_SLOT(OBJ_BT, bt_keyframe_tlassign, 0),
                        PAGE_SLOT(OBJ_NB, nb_keyframe_tlassign, 0), PAGE_SLOT(OBJ_PC, &pc_keyframe_tlassign, 0))),
    PAGE_ROWS_END,
};
