/*
 * Draws the 38 programmable menu buttons on a grid of 22 places and lets the user give one of them
 * a menu or action from a list. MenuPanel_ButtonAt ties a scroll group and a place to a button
 * number, and drawing, touch and tally all go through it. A touch only picks a button, and the
 * next tick repaints it. Set, Clear and Default send a put command without touching the label,
 * which changes when the tally for that button comes back. The knobs, the list and the scroll bar
 * are kept in step by hand, so a change to one must be written to the others.
 */
#include "pages/pnlsetup/menupanel.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/scrollbar.h"
#include "draw/tdl.h"
#include "pages/setupkit/engsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Each row holds the list text, the value used in commands and tallies, and the label drawn on the
// button; they can differ, as in "Router", "RTR", "RTR". Rows 0 to 40 can be chosen from the list.
// Row 41, NO ASSIGN, is matched only when a tally is read, and row 42 lies past both loops. Adding
// a function therefore means changing kListRows and both array sizes too.
const MenuPanelFunc RegName_MenuPanel_Tbl[43] = {
    {"HOME", "TOP", "HOME"},
    {"M/E1", "M/E1", "M/E\n  1"},
    {"M/E2", "M/E2", "M/E\n  2"},
    {"M/E3", "M/E3", "M/E\n  3"},
    {"P/P", "P/P", "P/P"},
    {"FRAME MEM", "FRAME MEM", "FRAME\n  MEM"},
    {"COLOR BKGD", "COLOR BKGD", "COLOR\n BKGD"},
    {"AUX", "AUX/MON", "AUX"},
    {"CCR", "CCR", "CCR"},
    {"COPY SWAP", "COPY SWAP", "COPY\nSWAP"},
    {"MISC", "MISC", "MISC"},
    {"STATS", "STATS", "STATS"},
    {"FXU", "FXU", "FXU"},
    {"GLB EFF", "GLB EFF", " GLB\n EFF"},
    {"Router", "RTR", "RTR"},
    {"DEV", "DEV", "DEV"},
    {"MCRO", "MCRO", "MCRO"},
    {"KEY FRAME", "KEY FRAME", "  KEY\nFRAME"},
    {"EFF", "EFF", "EFF"},
    {"SNAPSHOT", "SNAPSHOT", "SNAP\nSHOT"},
    {"SHOTBOX", "SHOTBOX", "SHOT\n BOX"},
    {"FILE", "FILE", "FILE"},
    {"ENG SETUP", "ENG SETUP", "  ENG\nSETUP"},
    {"DIAG", "DIAG", "DIAG"},
    {"SUB MENU SITE", "SUB MENU SITE", " SUB\nMENU\n SITE"},
    {"Prefs1", "Prefs1", "Prefs\n   1"},
    {"Prefs2", "Prefs2", "Prefs\n   2"},
    {"Prefs3", "Prefs3", "Prefs\n   3"},
    {"Prefs4", "Prefs4", "Prefs\n   4"},
    {"Prefs5", "Prefs5", "Prefs\n   5"},
    {"Prefs6", "Prefs6", "Prefs\n   6"},
    {"Prefs7", "Prefs7", "Prefs\n   7"},
    {"Prefs8", "Prefs8", "Prefs\n   8"},
    {"Prefs9", "Prefs9", "Prefs\n   9"},
    {"Prefs10", "Prefs10", "Prefs\n  10"},
    {"Prefs11", "Prefs11", "Prefs\n  11"},
    {"Prefs12", "Prefs12", "Prefs\n  12"},
    {"Prefs13", "Prefs13", "Prefs\n  13"},
    {"Prefs14", "Prefs14", "Prefs\n  14"},
    {"Prefs15", "Prefs15", "Prefs\n  15"},
    {"Prefs16", "Prefs16", "Prefs\n  16"},
    {"NO ASSIGN", "NO ASSIGN", ""},
    {"", "", ""},
};

// The values run top, left, right, bottom, for a square of 46 pixels. Columns are 58 apart and
// rows 73 apart.
#define SQ(t, l) {t, l, l + 46, t + 46}
#define ROW5(t) SQ(t, 112), SQ(t, 170), SQ(t, 228), SQ(t, 286), SQ(t, 344)
#define ROW4(t) SQ(t, 170), SQ(t, 228), SQ(t, 286), SQ(t, 344)
// Places 0 to 4 and 5 to 9 are the two rows of five, then come three rows of four. Places 0 and 5
// are the only ones in the left column, at x 112, which is why MenuPanel_ButtonAt treats them
// apart.
const BtnRect MenuPanelBtn[22] = {ROW5(94), ROW5(167), ROW4(240), ROW4(313), ROW4(386)};
#undef ROW4
#undef ROW5
#undef SQ

MenuPanelButton Btn_MenuPanel_No[38];
// GroupBtnSelect is the scroll group, 0 to 4, and RegBtn_MenuPanel_select the chosen button, 0 to
// 37. NoSet remembers the button last painted as chosen, so that the tick can put it out.
// AssignSelect is the table row that Set will send.
int Btn_MenuPanel_GroupBtnSelect = 0, Btn_MenuPanel_NoSet = 0, RegBtn_MenuPanel_select = 0,
    RegBtn_MenuPanel_change = 0, Btn_MenuPanel_AssignSelect = 0, RegBtn_MenuPanel_redraw = 0;

namespace {

const char MenuPanelPath[] = "Engineering Setup@Panel@Config@Program Button@Menu Panel";
const int kButtons = 38, kPlaces = 22, kGroups = 5, kListRows = 41;
const unsigned kWhite = 0xFFFFFF, kCyan = 0x00DDD4, kBackground = 0x100E18;
// These must equal the tops given to MenuPanelBtn, since the number strips above the rows are
// cleared from them.
const int kRowTops[5] = {94, 167, 240, 313, 386};

}  // namespace

// Each group moves the buttons up by one row of the grid. Group 0 shows 0 to 21, group 1 shows 5
// to 25, and groups 2, 3 and 4 start at 10, 14 and 18 and show twenty each.
int MenuPanel_ButtonAt(int group, int place)
{
    if (group < 0 || group >= kGroups || place < 0 || place >= kPlaces)
        return -1;
    if (group == 0)
        return place;
    // From group 1 on, the second row has four buttons, so place 5 is empty; from group 2 on, the
    // top row has four as well and place 0 is empty too.
    if (place == 5 || (group > 1 && place == 0))
        return -1;
    if (group == 1)
        return place <= 4 ? place + 5 : place + 4;
    // Past the empty place 5 the offset is one less, which keeps the numbers running on. In group
    // 2, place 4 is button 4 + 8 + 1 = 13 and place 6 is button 6 + 8 = 14.
    return place <= 4 ? place + 4 * group + 1 : place + 4 * group;
}

int pc_engsetup_panel_config_programbutton_meunpanel_selbutton(int group, int button)
{
    // Searches the places instead of inverting the formula, so the two cannot disagree. The test
    // on button keeps -1 from matching an empty place.
    for (int p = 0; p < kPlaces; ++p)
        if (MenuPanel_ButtonAt(group, p) == button && button >= 0)
            return p;
    return -1;
}

namespace {

void pc_engsetup_panel_config_programbutton_meunpanel_drawbtn(int b, bool on)
{
    if (b < 0 || b >= kButtons)
        return;
    // A button outside the current group is not drawn. Its label is already stored and appears
    // when its group is scrolled in.
    const int p = pc_engsetup_panel_config_programbutton_meunpanel_selbutton(Btn_MenuPanel_GroupBtnSelect, b);
    if (p < 0)
        return;
    const BtnRect& r = MenuPanelBtn[p];
    if (SDL_Surface* s = on ? G_PSELs_on : G_PSELs_off)
        TDL_PutS(r.x1, r.y1, s);
    // The chosen button's label moves 2 pixels right and down. The text area is 5 pixels wider
    // than the button on both sides, and the update area below is widened to match.
    const int s = on ? 2 : 0;
    TDL_SymbolCS(r.x1 + s - 5, r.y1 + s, r.x2 + 5, r.y2, Btn_MenuPanel_No[b].label, 3, on ? kCyan : kWhite);
    TDL_UpdateRect(r.x1 - 5, r.y1, r.x2 + 5, r.y2);
}

void pc_engsetup_panel_config_programbutton_meunpanel_allbtndraw()
{
    const int g = Btn_MenuPanel_GroupBtnSelect;
    // The places this group leaves empty are wiped first, with the 14 pixels above them, or the
    // last group's button and number would stay on the screen.
    for (int p = 0; p < kPlaces; ++p)
        if (MenuPanel_ButtonAt(g, p) < 0) {
            const BtnRect& r = MenuPanelBtn[p];
            TDL_FillRectS(r.x1, r.y1 - 14, r.x2, r.y2, kBackground);
        }
    // The number strips have to be cleared before the loop below, which writes the new numbers
    // into them.
    for (int top : kRowTops)
        TDL_FillRectS(112, top - 20, 390, top - 1, kBackground);
    for (int p = 0; p < kPlaces; ++p) {
        const int b = MenuPanel_ButtonAt(g, p);
        if (b < 0)
            continue;
        const BtnRect& r = MenuPanelBtn[p];
        const bool on = b == RegBtn_MenuPanel_select;
        if (SDL_Surface* s = on ? G_PSELs_on : G_PSELs_off)
            TDL_PutS(r.x1, r.y1, s);
        TDL_SymbolCS(r.x1, r.y1, r.x2, r.y2, Btn_MenuPanel_No[b].label, 3, on ? kCyan : kWhite);
        // Numbers on the screen count from 1, while paths and arrays count from 0.
        TDL_SymbolCS(r.x1, r.y1 - 14, r.x2, r.y1, NumStr((unsigned)b + 1), 3, kWhite);
    }
    TDL_UpdateRect(100, 70, 400, 440);
}

// Limits the group, then updates the scroll bar and the grid. It leaves knob 1 alone, so callers
// set that themselves.
void setGroup(int g)
{
    if (g < 0)
        g = 0;
    if (g > kGroups - 1)
        g = kGroups - 1;
    Btn_MenuPanel_GroupBtnSelect = g;
    SB_SetPositionRedraw(0, g, 1, kGroups);
    pc_engsetup_panel_config_programbutton_meunpanel_allbtndraw();
}

// The label a tally value gives button b: the first equal row's; with none, "NO ASSIGN..." and
// "SPACE_..." empty it and anything else leaves it.
void pc_engsetup_panel_config_programbutton_meunpanel_tally(const char* path, const char* value)
{
    if (!path || !value)
        return;
    const std::string prefix = std::string(MenuPanelPath) + "@Set@";
    if (strncmp(path, prefix.c_str(), prefix.size()) != 0)
        return;
    const char* digits = path + prefix.size();
    // Turns away "@Set@Default" as well as signs and spaces, which strtol would accept; b is
    // therefore not negative.
    if (*digits < '0' || *digits > '9')
        return;
    char* end = nullptr;
    const long b = strtol(digits, &end, 10);
    // The number must end the path and be below 38, so "@Set@12" passes and "@Set@12@x" or
    // "@Set@38" does not.
    if (*end || b >= kButtons)
        return;
    MenuPanelButton& rec = Btn_MenuPanel_No[b];
    int row = -1;
    // Runs one row past the list on purpose, so that NO ASSIGN in row 41 is found and gives its
    // own label.
    for (int r = 0; r <= kListRows && row < 0; ++r)
        if (strcmp(value, RegName_MenuPanel_Tbl[r].value) == 0)
            row = r;
    if (row >= 0)
        snprintf(rec.label, sizeof rec.label, "%s", RegName_MenuPanel_Tbl[row].label);
    else if (strncmp(value, "NO ASSIGN", 9) == 0 || strncmp(value, "SPACE_", 6) == 0)
        rec.label[0] = '\0';
    RegBtn_MenuPanel_change = (int)b;
    pc_engsetup_panel_config_programbutton_meunpanel_drawbtn((int)b, b == RegBtn_MenuPanel_select);
}

void subscribe(const char* verb)
{
    for (int b = 0; b < kButtons; ++b)
        Net_SendCommandFormat("%s %s@Set@%d", verb, MenuPanelPath, b);
}

// Rows out of range are ignored, so AssignSelect stays a valid index for the Set command.
void chooseRow(int row)
{
    if (row >= 0 && row < kListRows)
        Btn_MenuPanel_AssignSelect = row;
}

int pc_engsetup_panel_config_programbutton_menupanel_create(int on)
{
    if (!on) {
        subscribe("remove");
        return 1;
    }
    // The group and the chosen button start from 0 on each opening; AssignSelect is not reset, so
    // the list opens on the row used last.
    Btn_MenuPanel_GroupBtnSelect = Btn_MenuPanel_NoSet = RegBtn_MenuPanel_select = RegBtn_MenuPanel_change = 0;
    RegBtn_MenuPanel_redraw = 0;
    subscribe("add");
    for (int r = 0; r < kListRows; ++r) {
        LS_SetData(2, 0, r, NumStr((unsigned)r + 1));
        LS_SetData(2, 1, r, RegName_MenuPanel_Tbl[r].list);
    }
    LS_SetNData(2, kListRows);
    for (int b = 0; b < kButtons; ++b) {
        // This text is what buttonSelected puts into the path, so it must be filled in before a
        // button can be sent.
        snprintf(Btn_MenuPanel_No[b].number, sizeof Btn_MenuPanel_No[b].number, "%d", b);
        Btn_MenuPanel_No[b].label[0] = '\0';
    }
    pc_engsetup_panel_config_programbutton_meunpanel_allbtndraw();
    CreateScrollBar(0, 402, 76, 352);
    SB_SetPosition(0, Btn_MenuPanel_GroupBtnSelect, 1, kGroups);
    if (Btn_MenuPanel_AssignSelect < 0 || Btn_MenuPanel_AssignSelect >= kListRows)
        Btn_MenuPanel_AssignSelect = 0;
    LS_SetNowLine(2, Btn_MenuPanel_AssignSelect);
    NB_SetVar(1, Btn_MenuPanel_GroupBtnSelect + 1);
    // The knob's own row gives 40 as its maximum; this raises it to 41, so that Prefs16 in the
    // last list line can be reached.
    NB_SetMinMax(3, 1, kListRows);
    NB_SetVar(3, Btn_MenuPanel_AssignSelect + 1);
    if (G_hidariya)
        TDL_PutS(455, 240, G_hidariya);
    TDL_UpdateRect(100, 70, 700, 440);
    EngSetup_LockButtons({49, 50, 51});
    return 0;
}

void buttonSelected(const char* path)
{
    if (!path || !strstr(path, "LOCAL"))
        return;
    const char* number = Btn_MenuPanel_No[RegBtn_MenuPanel_select].number;
    // The "@" matters: "Engineering Setup" in the path contains "Set", so a search without it
    // would take Clear and Default for Set as well. With button 11 chosen and the list on Router,
    // the command ends in "@Set@11#RTR".
    if (strstr(path, "@Set"))
        Net_SendCommandFormat("put %s@Set@%s#%s", MenuPanelPath, number,
                              RegName_MenuPanel_Tbl[Btn_MenuPanel_AssignSelect].value);
    else if (strstr(path, "@Clear"))
        Net_SendCommandFormat("put %s@Set@%s#NO ASSIGN", MenuPanelPath, number);
    else if (strstr(path, "@Default"))
        Net_SendCommandFormat("put %s@Set@Default#NO ASSIGN", MenuPanelPath);
}

int pc_engsetup_panel_config_programbutton_menupanel_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (RegBtn_MenuPanel_redraw) {
            // The old button is put out before the new one is lit. When the same button is touched
            // twice both calls paint it, and this order leaves it lit.
            pc_engsetup_panel_config_programbutton_meunpanel_drawbtn(Btn_MenuPanel_NoSet, false);
            pc_engsetup_panel_config_programbutton_meunpanel_drawbtn(RegBtn_MenuPanel_select, true);
            Btn_MenuPanel_NoSet = RegBtn_MenuPanel_select;
            RegBtn_MenuPanel_redraw = 0;
        }
        return 0;
    case MSG_DOWN: {
        if (EngSetup_Locked())
            return 0;
        const int x = (int)ax, y = (int)bx;
        for (int p = 0; p < kPlaces; ++p) {
            const int b = MenuPanel_ButtonAt(Btn_MenuPanel_GroupBtnSelect, p);
            const BtnRect& r = MenuPanelBtn[p];
            // The right and bottom edges do not count as inside, and empty places are skipped, so
            // touching one keeps the current choice.
            if (b >= 0 && x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2) {
                RegBtn_MenuPanel_select = b;
                RegBtn_MenuPanel_redraw = 1;
                break;
            }
        }
        return 0;
    }
    case MSG_TALLY:
        // The tally handler draws at once, so it is not called while GL_ScreenSaver_Now is set.
        if (!GL_ScreenSaver_Now)
            pc_engsetup_panel_config_programbutton_meunpanel_tally((const char*)ax, (const char*)bx);
        return 0;
    case LMSG_LISTSEL:
        if ((int)ax == 2 && (int)bx >= 0 && (int)bx < kListRows) {
            NB_SetVar(3, (int)bx + 1);
            chooseRow((int)bx);  // the row the list has just made current
        }
        return 0;
    case LMSG_KNOBVAR:
        if ((int)ax == 1) {
            setGroup((int)bx - 1);
            NB_SetVar(1, Btn_MenuPanel_GroupBtnSelect + 1);
        } else if ((int)ax == 3) {
            // The row is read back from the list after setting it, so that the choice follows the
            // line the list really stands on.
            LS_SetNowLine(2, (int)bx - 1);
            chooseRow(LS_GetNowLine(2));
        }
        return 0;
    case LMSG_SBSEL: {
        if ((int)bx != 0)
            return 0;
        const int before = Btn_MenuPanel_GroupBtnSelect;
        // With ax at 0, cx is the new position; otherwise it is a step from the current group.
        // From group 3, a step of 2 gives 5 and is cut to 4.
        int g = (int)ax == 0 ? (int)cx : before + (int)cx;
        if (g < 0)
            g = 0;
        if (g > kGroups - 1)
            g = kGroups - 1;
        // An unchanged group, such as a step past either end, costs no repaint.
        if (g != before) {
            setGroup(g);
            NB_SetVar(1, g + 1);
        }
        return 0;
    }
    case LMSG_BTNSEL: buttonSelected((const char*)ax); return 0;
    default: return 0;
    }
}

}  // namespace

#define MP "LOCAL@Engineering Setup@Panel@Config@Program Button@Menu Panel@"
ButtonDef bt_engsetup_panel_config_programbutton_menupanel[] = {
    BT_BUTTON(49, "Set", nullptr, BTT_EXECUTE, BT_GRID(49), MP "Set#*"),
    BT_BUTTON(50, "Clear", nullptr, BTT_EXECUTE, BT_GRID(50), MP "Clear#*"),
    BT_BUTTON(51, "Default", nullptr, BTT_EXECUTE, BT_GRID(51), MP "Default#*"),
    BT_END,
};
#undef MP
ListDef ls_engsetup_panel_config_programbutton_menupanel[] = {
    LS_ROW(2, 2, 15, 490, 76, LS_COLS("No", "Menu / Action"), LS_COLS(40, 120), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
KnobDef nb_engsetup_panel_config_programbutton_menupanel[] = {
    NB_ROW(1, "Scroll", NBF_INT, 1, 5, "Panel@Common@Knob0", 1),
    NB_ROW(3, "Menu/Action", NBF_INT, 1, 40, "Panel@Common@Knob2", 1),
    NB_END,
};
ProcDef pc_engsetup_panel_config_programbutton_menupanel = {pc_engsetup_panel_config_programbutton_menupanel_proc,
                                                            pc_engsetup_panel_config_programbutton_menupanel_create};

const PageRecord PageRows_PnlMenuPanel[] = {
    PAGE_GROUP_ROW(0x73210019, PAGE_NAMES("Engineering Setup", "Panel", "Config", "Link/Program Button", "Menu Panel"),
                   ENGSETUP_PANEL_SUB(0x73210008, 1), PAGE_LS(ls_engsetup_panel_config_programbutton_menupanel),
                   PAGE_BT(bt_engsetup_panel_config_programbutton_menupanel),
                   PAGE_NB(nb_engsetup_panel_config_programbutton_menupanel),
                   PAGE_PC(pc_engsetup_panel_config_programbutton_menupanel)),
    PAGE_ROWS_END,
};
