// The All Page Display page: it sets up and starts the walk of allpage.cpp.
#include "pages/diag/allpage_menu.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/page.h"
#include "draw/window.h"
#include "pages/diag/allpage.h"
#include "pages/diag/lanstatus.h"
#include "pages/pagegroups.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

namespace {

const char kDemo[] = "LOCAL@Menu7431@Mode@Demo";
const char kCursor[] = "LOCAL@Edit Menu@Mode@Corsor";
const char kDisp[] = "LOCAL@Edit Menu@Mode@Disp";
const char kTopMenu[] = "LOCAL@Top Menu@Mode";
const char kSelect[] = "LOCAL@All Page Display Mode@select@";
const char kEndless[] = "LOCAL@All Page Display Mode@Endless Loop";
const char kFxu[] = "LOCAL@All Page Display Mode@FXU";
const char kStart[] = "LOCAL@All Page Display Mode@Push START";

ButtonDef bt_allpagedisplaymode[] = {
    BT_JUMPTO(17, "SCR Saver\nSetup", "", BT_GRID(17), "58290001"),
    BT_BUTTON(19, "LAN Status\nDEMO", "", BTT_TOGGLE, BT_GRID(19), "LOCAL@Menu7431@Mode@Demo#*"),
    BT_BUTTON(20, "CorsorPos\nON/OFF", "", BTT_TOGGLE, BT_GRID(20), "LOCAL@Edit Menu@Mode@Corsor#*"),
    BT_BUTTON(21, "Screen\nON/OFF", "", BTT_TOGGLE, BT_GRID(21), "LOCAL@Edit Menu@Mode@Disp#*"),
    BT_BUTTON(22, "Extension\nTop Menu", "", BTT_TOGGLE, BT_GRID(22), "LOCAL@Top Menu@Mode#*"),
    BT_BUTTON(33, "QLX-9444", "", BTT_TOGGLE, BT_GRID(33), "LOCAL@All Page Display Mode@select@0#*"),
    BT_BUTTON(34, "QLX-9444\nMP2", "", BTT_TOGGLE, BT_GRID(34), "LOCAL@All Page Display Mode@select@1#*"),
    BT_BUTTON(35, "TRZ-3444", "", BTT_TOGGLE, BT_GRID(35), "LOCAL@All Page Display Mode@select@2#*"),
    BT_BUTTON(36, "TRZ-3444\nMP2", "", BTT_TOGGLE, BT_GRID(36), "LOCAL@All Page Display Mode@select@3#*"),
    BT_BUTTON(38, "Endless\nLoop", "", BTT_TOGGLE, BT_GRID(38), "LOCAL@All Page Display Mode@Endless Loop#*"),
    BT_BUTTON(49, "JOR-9444", "Reference FXU Type", BTT_SELECT, BT_GRID(49), "LOCAL@All Page Display Mode@FXU#1"),
    BT_BUTTON(50, "YPHG-3264", "Reference FXU Type", BTT_SELECT, BT_GRID(50), "LOCAL@All Page Display Mode@FXU#2"),
    BT_BUTTON(51, "JOR-3444", "Reference FXU Type", BTT_SELECT, BT_GRID(51), "LOCAL@All Page Display Mode@FXU#3"),
    BT_BUTTON(52, "JOR-9444A", "Reference FXU Type", BTT_SELECT, BT_GRID(52), "LOCAL@All Page Display Mode@FXU#4"),
    BT_BUTTON(54, "Push\nSTART", "", BTT_EXECUTE, BT_GRID(54), "LOCAL@All Page Display Mode@Push START#*"),
    BT_END,
};

KnobDef nb_allpagedisplaymode[] = {
    NB_ROW(1, "msec?", NBF_INT, 1, 999, "Panel@Common@Knob0", 10),
    NB_ROW(2, "LOOP", NBF_INT, 1, 999, "Panel@Common@Knob1", 10),
    NB_END,
};

ProcDef pc_allpagedisplaymode = {pc_allpagedisplaymode_proc, pc_allpagedisplaymode_create};

void handBack(const char* path, int on) { SendDummyTally(path, Bool(on)); }

void handBackMode(int mode)
{
    char path[64];
    snprintf(path, sizeof path, "%s%d", kSelect, mode);
    handBack(path, (GL_AllPageDisplaySelect >> mode) & 1);
}

void handBackFxu()
{
    char value[8];
    snprintf(value, sizeof value, "%d", (ST_fxu_sel_info & 3) + 1);
    SendDummyTally(kFxu, value);
}

// The toggles of this page and the flag each flips; a flip that redraws the overlays makes the
// page again.
struct Toggle {
    const char* path;
    int* flag;
    bool remake;
};
const Toggle kToggles[] = {
    {kDemo, &GL_DIAG_MENU_DEMO, false},
    {kCursor, &GL_MenuMacro_EditCursor, true},
    {kDisp, &GL_MenuMacro_EditGrid, true},
    {kTopMenu, &GL_TOP_MENU_EXP, false},
    {kEndless, &ST_EndlessLoop, false},
};

// A mode's bit goes off only while another stays on: the walk always has a mode to show.
void toggleMode(int mode)
{
    const int bit = 1 << mode;
    if (GL_AllPageDisplaySelect & bit) {
        if ((GL_AllPageDisplaySelect & ~bit & 15) != 0)
            GL_AllPageDisplaySelect &= ~bit;
    } else {
        GL_AllPageDisplaySelect |= bit;
    }
    handBackMode(mode);
}

int clampKnob(MsgArg v) { return (int)v < 1 ? 1 : (int)v > 999 ? 999 : (int)v; }

}  // namespace

int pc_allpagedisplaymode_create(int flag)
{
    if (!flag)
        return 1;
    for (const Toggle& t : kToggles)
        handBack(t.path, *t.flag);
    for (int m = 0; m < 4; ++m)
        handBackMode(m);
    handBackFxu();
    NB_SetVar(1, GL_AllPageDisplayMsec);
    NB_SetVar(2, GL_AllPageDisplayLoop);
    return 0;
}

int pc_allpagedisplaymode_proc(int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    if (type == LMSG_KNOBVAR) {
        if ((int)a == 1)
            GL_AllPageDisplayMsec = clampKnob(b);
        else if ((int)a == 2)
            GL_AllPageDisplayLoop = clampKnob(b);
        return 0;
    }
    if (type != LMSG_BTNSEL || !a)
        return 0;
    const char* path = (const char*)a;
    for (const Toggle& t : kToggles) {
        if (strcmp(path, t.path) == 0) {
            *t.flag = !*t.flag;
            handBack(t.path, *t.flag);
            if (t.remake)
                Page_AskAgain();
            return 0;
        }
    }
    const size_t n = strlen(kSelect);
    if (strncmp(path, kSelect, n) == 0) {
        const char* d = path + n;
        if (d[0] >= '0' && d[0] <= '3' && d[1] == '\0')
            toggleMode(d[0] - '0');
        return 0;
    }
    if (strcmp(path, kFxu) == 0) {
        const char* v = b ? (const char*)b : "";
        if (v[0] >= '1' && v[0] <= '4' && v[1] == '\0')
            ST_fxu_sel_info = v[0] - '1';
        handBackFxu();
        return 0;
    }
    if (strcmp(path, kStart) == 0) {
        GL_AllPageDisplayMode = 1;
        GL_AllPageDisplayBtn = ALLPAGE_RUN;
    }
    return 0;
}

// Out of the menus and the histories: reached by page jump or the service page list. Its
// child 5829.1 is the screen saver set-up (screensaver.cpp).
const PageRecord PageRows_DiagAllPageMenu[] = {
    PAGE_ROW(ALLPAGE_PAGE, PAGE_NAMES("All Page Display"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_BT(bt_allpagedisplaymode),
                        PAGE_NB(nb_allpagedisplaymode), PAGE_PC(pc_allpagedisplaymode))),
    PAGE_ROWS_END,
};
