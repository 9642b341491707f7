// The top menu, page 0x00110000: the first row of PageTable and the page kw4 starts on. A grid
// of 28 fields, one a top menu, framed "Top Menu", and the Shutdown button.
#include "pages/groupcalls/topmenu.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "services/filexfer.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/pagekit.h"
#include "widgets/pc.h"
#include "widgets/rows.h"
#include "widgets/vf.h"

namespace {

// Draws the top menu's 28 fields as a grid of 7 rows by 4 columns and answers touches on them. A
// field's number runs row by row; btnOf turns it into a rectangle, which drawing and hit testing
// share, so the picture and the touch area agree. A touch lights the field, reports its name
// through SendDummyTally and starts a count in Btn_push_redraw that the page's ticks run down
// until the grid is drawn unlit again. The Shutdown button takes a separate way, through the
// page's button message to a message box.
struct TopBtn {
    int top, left, right, bottom;
};

// The row pitch is uneven, 61 pixels down to the fifth row and 59 after it, so the edges are
// listed and not computed.
const int kRowTop[7] = {105, 166, 227, 288, 349, 408, 467};
const int kRowBottom[7] = {151, 212, 273, 334, 395, 454, 513};
const int kColLeft[4] = {175, 270, 365, 460};
const int kColRight[4] = {260, 355, 450, 545};

const char* const top_menu_name_list[TOPMENU_FIELDS] = {
    "M/E\n  1", "M/E\n  2", "M/E\n  3", "P/P",
    "FRAME\n  MEM", "COLOR\n BKGD", "AUX", "CCR",
    "COPY\nSWAP", "MISC", "STATS", "",
    "FXU", "GLB\nEFF", "", "",
    "RTR", "", "DEV", "MCRO",
    "  KEY\nFRAME", "EFF", "SNAP\nSHOT", "SHOT\n BOX",
    "FILE", "", "  ENG\nSETUP", "DIAG",
};


// Ticks left until the lit field goes dark; 0 when no field is lit.
int Btn_push_redraw = 0;

// Field 5 is row 5 / 4 = 1 and column 5 % 4 = 1: top 166, left 270, right 355, bottom 212. The
// values must follow the member order of TopBtn.
TopBtn btnOf(int i) { return {kRowTop[i / 4], kColLeft[i % 4], kColRight[i % 4], kRowBottom[i / 4]}; }

void drawField(int i, bool lit)
{
    const TopBtn b = btnOf(i);
    // The picture goes first, as the caption is drawn over it.
    TDL_PutS(b.left, b.top, lit ? G_PSEL_on : G_PSEL_off);
    TDL_SymbolCS(b.left + 5, b.top + 5, b.right - 5, b.bottom - 5, top_menu_name_list[i], 5,
                 lit ? 0x000000 : 0xFFFFFF);
}

void drawAll(int lit)
{
    // A lit of -1 matches no field, which draws the whole grid unlit.
    for (int i = 0; i < TOPMENU_FIELDS; ++i)
        drawField(i, i == lit);
    TDL_UpdateRect(kColLeft[0], kRowTop[0], kColRight[3] + 8, kRowBottom[6] + 7);
}

ButtonDef bt_top_menu[] = {
    BT_BUTTON(54, "Shutdown", "", BTT_EXECUTE, BT_RECT(602, 448, 686, 513),
              "LOCAL@TOP@TOP MENU@Shutdown#*"),
    BT_END,
};


int pc_user_top_menu_create(int on)
{
    if (!on)
        return 0;
    // A count left from an earlier visit would otherwise redraw the grid on a later tick.
    Btn_push_redraw = 0;
    drawAll(-1);
    Button_Frame_drow(kRowTop[0] - 3, kColLeft[0] - 3, kColRight[3] + 3, kRowBottom[6] + 3,
                      "Top Menu", 0x787878);
    return 0;
}

void shutdownRequest()
{
    // A file transfer blocks the shutdown outright, a hard-disk transfer only while
    // GL_Progressbar_Restore_End is still 0.
    if (BkgdFileTransfer_Check(0) || (BkgdHDDTransfer_Check(0) && GL_Progressbar_Restore_End == 0))
        CreateWindow(WIN_MBOX, "Shutdown", 0,
                     (MsgArg) "Operation in this button is inhibited\nduring file transfer.", 0, 0);
    else
        CreateWindow(WIN_MBOXYESNO, "Shutdown", 1,
                     (MsgArg) "Are you sure you want to shutdown\nthe menu?", (MsgArg)&logoff_exec,
                     0);
}

int pc_user_top_menu_proc(int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_DOWN: {
        const int i = TopMenu_FieldAt((int)a, (int)b);
        if (i < 0)
            return 0;
        // A field without a caption gives an empty name: it lights up but sends no tally.
        if (const char* name = TopMenu_FieldName(i); name[0]) {
            char line[64];
            snprintf(line, sizeof line, "TopMenu#%s", name);
            SendDummyTally(line);
        }
        drawAll(i);
        // A second touch while a field is lit moves the light and starts the 40 ticks afresh.
        Btn_push_redraw = 40;
        return 1;
    }
    case MSG_TICK:
        if (Btn_push_redraw > 0 && --Btn_push_redraw == 0)
            drawAll(-1);
        return 0;
    case LMSG_BTNSEL:
        if (IsLocalPath(a, "TOP@TOP MENU@Shutdown"))
            shutdownRequest();
        return 0;
    default: return 0;
    }
}

ProcDef pc_user_top_menu = {pc_user_top_menu_proc, pc_user_top_menu_create};

}  // namespace

VFDef vf_top_menu[] = {
    VF_ROW(1, "Top Menu\nList", 0x00110000, nullptr),
    VF_ROW(2, "Favorites", 0x00210000, nullptr),
    VF_END,
};

int TopMenu_FieldAt(int x, int y)
{
    // The edges belong to the field, the gaps between fields to none: (300, 170) gives 5, while x
    // = 265 lies between two columns and gives -1.
    for (int i = 0; i < TOPMENU_FIELDS; ++i) {
        const TopBtn f = btnOf(i);
        if (x >= f.left && x <= f.right && y >= f.top && y <= f.bottom)
            return i;
    }
    return -1;
}

int TopMenu_PushRedraw() { return Btn_push_redraw; }

const char* TopMenu_FieldName(int i)
{
    // Callers must tell two cases apart: null for a number outside the grid, an empty string for a
    // field that has no menu.
    if (i < 0 || i >= TOPMENU_FIELDS)
        return nullptr;
    // A field without a caption has no top menu (User Setup is offered by the page-jump
    // window only, greyed).
    return top_menu_name_list[i][0] ? TopMenuNames[i] : "";
}

void Button_Frame_drow(int top, int left, int right, int bottom, const char* title,
                       unsigned colour)
{
    // Clears the title strip first, so that a longer title drawn earlier leaves nothing behind.
    TDL_FillRectS(left - 4, top - 18, right + 4, top - 3, 0x100E18);
    TDL_FillRectS(left - 4, top - 9, right + 4, top - 3, colour);
    TDL_LineVS(left - 4, top - 2, bottom - top + 5, colour);
    TDL_LineVS(right + 4, top - 2, bottom - top + 5, colour);
    TDL_LineHS(left - 4, bottom + 2, right - left + 9, colour);
    // Measured in the same size, 3, as the title is drawn in below; the box around it grows with
    // this width.
    const int tw = TDL_GetSymbolWidth(title, 3);
    TDL_FillRectS(left + 7, top - 17, left + 12 + tw, top - 4, colour);
    // One pixel smaller on each side than the fill before it, which leaves a thin border in the
    // frame's colour.
    TDL_FillRectS(left + 8, top - 16, left + 11 + tw, top - 5, 0x231E28);
    TDL_SymbolS(left + 10, top - 15, title, 3, 0xFFFFFF);
    TDL_UpdateRect(left - 5, top - 20, right + 5, bottom + 5);
}

const PageRecord PageRows_TopMenu[] = {
    PAGE_ROW(0x00110000, PAGE_NAMES("Top", "Top Menu List"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_top_menu, 1),
                        PAGE_SLOT(OBJ_BT, bt_top_menu, 0), PAGE_SLOT(OBJ_PC, &pc_user_top_menu, 0))),
    PAGE_ROWS_END,
};
