// The screen saver set-up page.
#include "pages/diag/screensaver.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/diag/allpage.h"
#include "pages/pagegroups.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Keeps the screen saver's settings and runs the page that edits them. Opening the page loads the
// knobs, the name list and the path box from the settings; after that the message handler writes a
// knob change straight back, with no separate apply step. A new name or folder comes back from the
// keyboard window through a callback. The name's callback refills the list at once, while the
// folder's sets ssrc_disp_draw_f and leaves the drawing to the next tick. The selected row decides
// which name Rename and Default change.
int GL_ScreenSaverPTN_Mode = 17;
int GL_ScreenSaverVariable_speed = 0;
int GL_ScreenSaverPath_Time = 5;
char GL_Scr_disp_name[10][64] = {"QLX-1444"};
char GL_Scr_disp_ImagePath[64] = "/mnt/data/SSrc";
int GL_SSver_PVW = 0;
int src_select_idx = 0, ssrc_disp_draw_f = 0;

namespace {

constexpr int kNames = 10;
// One less than the 64-byte buffers, which leaves room for the terminator.
constexpr int kNameLimit = 63;
const char kDefaultName[] = "QLX-1444";

// The list shows the names as terminated copies: a stored name may fill all 64 bytes.
char s_shown[kNames][64];
char s_edit[64];  // the keyboard window's initial text

ButtonDef bt_screen_saver_setup[] = {
    BT_JUMPTO(38, "All Page\nDisplay", "", BT_RECT(602, 360, 686, 425), "58290000"),
    BT_BUTTON(49, "Rename", "", BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Screen Sever@Setup@Rename#*"),
    BT_BUTTON(50, "Default\nName", "", BTT_EXECUTE, BT_RECT(210, 448, 294, 513), "LOCAL@Screen Sever@Setup@Default#*"),
    BT_BUTTON(53, "Image File\nPath Set", "", BTT_EXECUTE, BT_RECT(504, 448, 588, 513), "LOCAL@Screen Sever@Setup@Path#*"),
    BT_BUTTON(54, "SCR Sver\nPVW", "", BTT_EXECUTE, BT_RECT(602, 448, 686, 513), "LOCAL@Screen Sever@Setup@Push START#*"),
    BT_END,
};

KnobDef nb_screen_saver_setup[] = {
    NB_ROW(1, "Screen\nSaver PTN", NBF_INT, 0, 17, "Panel@Common@Knob0", 20),
    NB_ROW(2, "Variable\nSpeed PTN", NBF_INT, 1, 10, "Panel@Common@Knob1", 20),
    NB_ROW(3, "Screen\nSaver Time", NBF_INT, 0, 999, "Panel@Common@Knob2", 5),
    NB_END,
};

ListDef ls_screen_saver_setup[] = {
    LS_ROW(1, 3, 10, 100, 86, LS_COLS("No", "Name", ""), LS_COLS(30, 160, 90), LS_COLS(1, 1, 1), 0, 1, 0, 86, 330, 0),
    LS_END,
};

ProcDef pc_screen_saver_setup = {pc_screen_saver_setup_proc, pc_screen_saver_setup_create};

// Bounds the shared index before it is used on the names: 0 to 9 pass, anything else, such as -1
// or 10, falls back to row 0.
int selected() { return src_select_idx >= 0 && src_select_idx < kNames ? src_select_idx : 0; }

void fillList()
{
    for (int i = 0; i < kNames; ++i) {
        // The precision stops the read at 63 bytes, so a name that fills its 64 bytes without a
        // terminator is not read past its end.
        snprintf(s_shown[i], sizeof s_shown[i], "%.*s", kNameLimit, GL_Scr_disp_name[i]);
        LS_SetData(1, 0, i, NumStr(i + 1));
        LS_SetData(1, 1, i, s_shown[i]);
    }
    LS_SetNowLine(1, selected());
    LS_RedrawData(1);
}

// Empty becomes one blank; longer than the limit is cut.
void storeText(char (&dst)[64], const char* text)
{
    snprintf(dst, sizeof dst, "%.*s", kNameLimit, text && text[0] ? text : " ");
}

void keyboard(const char* caption, const char* initial, void (*done)(const char*))
{
    // The text is copied into a static buffer, so the address handed to the window stays valid
    // after this function returns.
    snprintf(s_edit, sizeof s_edit, "%.*s", kNameLimit, initial);
    CreateWindow(WIN_KEYBOARD, caption, (MsgArg)s_edit, (MsgArg)done, kNameLimit, 0);
}

}  // namespace

int Scr_disp_ImagePath_Redraw()
{
    char folder[64];
    snprintf(folder, sizeof folder, "%.63s", GL_Scr_disp_ImagePath);
    TDL_FillRectS(440, 135, 695, 180, 0x003241);
    TDL_SymbolS(450, 140, "Image File Path :", 7, 0xFFFFFF);
    TDL_SymbolS(450, 160, folder, 7, 0xFFFFFF);
    return TDL_UpdateRect(440, 135, 695, 180);
}

void src_rename_set_exec(const char* text)
{
    storeText(GL_Scr_disp_name[selected()], text);
    fillList();
}

// Only stores the folder and raises the flag; MSG_TICK draws the box and clears the flag, so
// several changes before a tick cost one redraw.
void src_imagepath_set_exec(const char* text)
{
    storeText(GL_Scr_disp_ImagePath, text);
    ssrc_disp_draw_f = 1;
}

// A flag of 0 returns 1 and touches nothing; otherwise the controls are filled from the settings
// and 0 is returned.
int pc_screen_saver_setup_create(int flag)
{
    if (!flag)
        return 1;
    NB_SetVar(1, GL_ScreenSaverPTN_Mode);
    // The speed is stored as 0 to 9 but the knob runs from 1 to 10: a stored 0 shows as 1, and the
    // handler takes the 1 off again.
    NB_SetVar(2, GL_ScreenSaverVariable_speed + 1);
    NB_SetVar(3, GL_ScreenSaverPath_Time);
    fillList();
    Scr_disp_ImagePath_Redraw();
    return 0;
}

int pc_screen_saver_setup_proc(int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (ssrc_disp_draw_f == 1) {
            Scr_disp_ImagePath_Redraw();
            ssrc_disp_draw_f = 0;
        }
        break;
    case LMSG_LISTSEL:
        // A row outside 0 to 9 is ignored, so the previous selection stays.
        if ((int)a == 1 && (int)b >= 0 && (int)b < kNames) {
            src_select_idx = (int)b;
            LS_SetNowLine(1, src_select_idx);
        }
        break;
    case LMSG_KNOBVAR: {
        const int v = (int)b;
        // The knobs keep their ranges; a value from outside is held to them all the same.
        auto clamp = [](int x, int lo, int hi) { return x < lo ? lo : x > hi ? hi : x; };
        // Knob numbers match the rows of nb_screen_saver_setup. For knob 2 the value is clamped
        // first and then lowered, so 12 becomes 10 and is stored as 9.
        if ((int)a == 1)
            GL_ScreenSaverPTN_Mode = clamp(v, 0, 17);
        else if ((int)a == 2)
            GL_ScreenSaverVariable_speed = clamp(v, 1, 10) - 1;
        else if ((int)a == 3)
            GL_ScreenSaverPath_Time = clamp(v, 0, 999);
        break;
    }
    case LMSG_BTNSEL:
        if (IsPath(a, "LOCAL@Screen Sever@Setup@Rename"))
            keyboard("ReName", GL_Scr_disp_name[selected()], src_rename_set_exec);
        else if (IsPath(a, "LOCAL@Screen Sever@Setup@Default")) {
            // Resets the selected row only; the other nine names stay as they are.
            storeText(GL_Scr_disp_name[selected()], kDefaultName);
            fillList();
        } else if (IsPath(a, "LOCAL@Screen Sever@Setup@Path"))
            keyboard("Image File Path", GL_Scr_disp_ImagePath, src_imagepath_set_exec);
        else if (IsPath(a, "LOCAL@Screen Sever@Setup@Push START"))
            GL_SSver_PVW = 1;
        break;
    default:
        break;
    }
    return 0;
}

void ScreenSaverSetup_Reset()
{
    src_select_idx = 0;
    ssrc_disp_draw_f = 0;
}

// Child of the All Page Display page; out of the menus and the histories.
const PageRecord PageRows_DiagScreenSaver[] = {
    PAGE_ROW(PAGE_SCREENSAVER_SETUP, PAGE_NAMES("Screen Saver Setup"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, (int)ALLPAGE_PAGE), PAGE_LS(ls_screen_saver_setup),
                        PAGE_BT(bt_screen_saver_setup), PAGE_NB(nb_screen_saver_setup),
                        PAGE_PC(pc_screen_saver_setup))),
    PAGE_ROWS_END,
};
