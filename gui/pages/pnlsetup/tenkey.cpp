/*
 * Lets an operator give each button of a drawn key area up to four regions, one per slot. A touch
 * or a tally mostly updates shared globals and raises a redraw flag, and tick() then paints the
 * picture and refreshes the slot list. Set and Clear send all four slot names to the daemon, and
 * the button's row in BtnNo changes when the assignment tally comes back. While All Select is on,
 * a touch flips the selection of the button's codes instead of choosing the button for editing.
 */
#include "pages/pnlsetup/tenkey.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

const char PanelConfig10KeyRegionAssignPath[] = "Engineering Setup@Panel@Config@10 Key Region Assign";

// The four slots of the chosen button as list 1 shows them. setRegion() and clearRegion() build
// their commands from these names, so showList1() has to run whenever the button or its row
// changes.
TenKeyListRow BtnRegAssi[4];
TenKeyListRow TenKey_BtnAssign[41];
// BtnNoSet is the button being shown and edited, RegBtn_select the one last touched and
// RegBtn_change the one a tally last altered. BtnRegionAssignSel is the slot, 0 to 3, and
// BtnAssignSelect the row of the region list, from 0.
int BtnNoSet = 0, RegBtn_select = 0, RegBtn_change = 0, BtnRegionAssignSel = 0, BtnAssignSelect = 0;
// TenKey_RegBtnMax counts the ordinary buttons and is also the index of the All Select area, which
// follows them. Allsel_pushed is the time left before a pressed button is drawn released.
int TenKey_RegBtnMax = 22, RegAllSelect = 0, Allsel_pushed = 0;
// Redraw requests that tick() takes up: a touch, a changed assignment and the end of a press.
int RegBtn_redraw = 0, RegBtn_try_redraw = 0, Allsel_redraw = 0;

#define TK "LOCAL@Engineering Setup@Panel@Config@10 Key Region Assign@"
ListDef ls_engsetup_panel_config_10keybutton[] = {
    LS_ROW(1, 2, 4, 438, 76, LS_COLS("No", "Button Assign"), LS_COLS(60, 150), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 2, 8, 438, 220, LS_COLS("No", "Region"), LS_COLS(60, 150), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
// The text after # on buttons 53 and 54 is the value workPad() compares, so it must stay equal to
// WorkPadSel_Text.
ButtonDef bt_engsetup_panel_config_10keybutton[] = {
    BT_BUTTON(49, "Set", nullptr, BTT_EXECUTE, BT_GRID(49), TK "Set#*"),
    BT_BUTTON(50, "Clear", nullptr, BTT_EXECUTE, BT_GRID(50), TK "Clear#*"),
    BT_BUTTON(51, "Default", nullptr, BTT_EXECUTE, BT_GRID(51), TK "Default#*"),
    BT_BUTTON(52, "All\nSelect", nullptr, BTT_TOGGLE, BT_GRID(52), "LOCAL@All Select#*"),
    BT_BUTTON(53, "Region Sel\nBtn Area", "Work Pad Area Sel", BTT_SELECT, BT_GRID(53), TK "WorkPadSel#Region Sel"),
    BT_BUTTON(54, "Mem Rcl\nBtn Area", "Work Pad Area Sel", BTT_SELECT, BT_GRID(54), TK "WorkPadSel#Memory Recall"),
    BT_END,
};
// The upper limit of knob 2 is replaced by RegBtn_Knob_Max when fillRegionList() runs.
KnobDef nb_engsetup_panel_config_10keybutton[] = {
    NB_ROW(1, "Button\nAssign", NBF_INT, 1, 4, "Panel@Common@Knob0", 15),
    NB_ROW(2, "Region", NBF_INT, 1, 35, "Panel@Common@Knob1", 15),
    NB_END,
};

namespace {

// Both prefixes end in @, so what is left of a matching path is just the number that the tally
// handlers parse.
const char kSetPrefix[] = "Engineering Setup@Panel@Config@10 Key Region Assign@Set@";
const char kSelectPrefix[] = "Engineering Setup@Panel@Config@10 Key Region Assign@Select@";
const char kSet[] = TK "Set";
const char kClear[] = TK "Clear";
const char kDefault[] = TK "Default";
const char kWorkPad[] = TK "WorkPadSel";
const char kAllSelect[] = "LOCAL@All Select";
#undef TK
// Indexed by TenKey_WorkPadSel.
const char* const WorkPadSel_Text[2] = {"Region Sel", "Memory Recall"};
const unsigned kBackground = 0x100E18, kWhite = 0xFFFFFF, kCyan = 0x00DDD4, kBlack = 0x000000;

// The order is that of the two image tables in image().
enum Img { OFF, ON, ORG_OFF, ORG_ON };

// Both tests are needed: the area choice counts as Memory Recall only in mode 2.
bool memrcl() { return GL_WBT_Mode == 2 && TenKey_WorkPadSel == 1; }
const BtnRect* rects() { return RegBtn_LayoutRects(TenKey_WorkPadSel); }
// The All Select area's row (the Memory Recall area has none).
bool hasAllArea() { return !memrcl(); }
bool isAllArea(int i) { return hasAllArea() && i == TenKey_RegBtnMax; }

// The tables hold the addresses of the surface variables, so each call reads the current surface.
// It can be null, which the callers test before drawing.
SDL_Surface* image(Img k)
{
    static SDL_Surface** const normal[4] = {&G_PSELs_off, &G_PSELs_on, &G_PSELs_org_off, &G_PSELs_org_on};
    static SDL_Surface** const workpad[4] = {&G_PSELs_workpad_off, &G_PSELs_workpad_on, &G_PSELs_workpad_org_off,
                                             &G_PSELs_workpad_org_on};
    return *(memrcl() ? workpad : normal)[k];
}

// The short name of the first slot in use, where code 255 marks an empty slot. With codes 255, 7,
// 255, 255 the caption is short_name[1]; with four times 255 it is empty. The All Select area has
// its text in slot 0 whatever its codes are.
const char* caption(int i)
{
    const BtnNoRow& row = BtnNo[i];
    if (isAllArea(i))
        return row.short_name[0];
    for (int j = 0; j < 4; ++j)
        if (row.code[j] != 255)
            return row.short_name[j];
    return "";
}

// Ignores an index outside the area, and the All Select index where there is no such area, so
// callers may loop up to and including TenKey_RegBtnMax. The caption goes on after the image,
// which would cover it otherwise. Callers finish with updatePicture().
void drawButton(int i, Img k, unsigned colour)
{
    if (i < 0 || i > TenKey_RegBtnMax || (i == TenKey_RegBtnMax && !hasAllArea()))
        return;
    const BtnRect& r = rects()[i];
    if (SDL_Surface* s = image(k))
        TDL_PutS(r.x1, r.y1, s);
    TDL_SymbolCS(r.x1 + 1, r.y1 - 1, r.x2 - 2, r.y2 - 1, caption(i), 3, colour);
}
void updatePicture() { TDL_UpdateRect(110, 90, 390, 450); }

// Must choose by the same mode as assignableRows(), which gives the number of rows to read from
// this table.
const RegNameRow* regionTable() { return GL_WBT_Mode == 1 ? SL_RegName3444Tbl : SL_RegNameTbl; }
int assignableRows() { return GL_WBT_Mode == 1 ? SL_btnassign3444max : SL_btnassignmax; }

const char* layoutValue()
{
    switch (GL_WBT_Mode) {
    case 1: return "true";
    case 2: return TenKey_WorkPadSel ? "9444EMemRcl" : "9444ERegSel";
    default: return "false";
    }
}
// The mode comes first because layoutValue() depends on it. Also run when the page is created with
// on at 0, so the daemon gets the layout even then.
void sendLayout()
{
    GL_WBT_Mode = system_type_cheak_10key();
    Def_Tbl_seting();
    TenKey_RegBtnMax = RegBtn_LayoutMax(TenKey_WorkPadSel);
    Net_SendCommandFormat("put %s@Wbt#%s", PanelConfig10KeyRegionAssignPath, layoutValue());
}

// Asks for the ordinary buttons only. The numbers are the daemon's: in the Memory Recall area
// button 0 is read as 8.
void readArea()
{
    for (int i = 0; i < TenKey_RegBtnMax; ++i)
        Net_SendCommandFormat("read %s@Set@%d", PanelConfig10KeyRegionAssignPath, TenKey_DaemonNumber(i));
}

// Blanks the names but leaves the codes, so caption() yields an empty text until an assignment
// arrives. It stops before the All Select row, whose text allAreaText() writes.
void resetRows()
{
    for (int i = 0; i < TenKey_RegBtnMax && i < 22; ++i) {
        BtnNoRow& row = BtnNo[i];
        snprintf(row.label, sizeof row.label, "%d", i + 1);
        row.mark = 0;
        for (int j = 0; j < 4; ++j) {
            row.short_name[j][0] = '\0';
            snprintf(row.name[j], sizeof row.name[j], "%s", "No Assign");
        }
    }
}
void allAreaText() { snprintf(BtnNo[TenKey_RegBtnMax].short_name[0], 16, "%s", "All\nSelect"); }

// ---------------------------------------------------------------- views

void viewFrames()
{
    const BtnRect* t = rects();
    for (int i = 0; i < TenKey_RegBtnMax; ++i)
        if (SDL_Surface* s = image(OFF))
            TDL_PutS(t[i].x1, t[i].y1, s);
    RegBtnSel_assign_disp();
    // Drawn last so that the lit image replaces the unlit one from the loop.
    if (SDL_Surface* s = image(ON))
        TDL_PutS(t[BtnNoSet].x1, t[BtnNoSet].y1, s);
    updatePicture();
}

// Declared early because viewCaptions() and viewSelection() use it.
void setGreyOut();

void viewCaptions()
{
    const BtnRect* t = rects();
    for (int i = 0; i < TenKey_RegBtnMax; ++i) {
        // Wipes the old caption first, since the new one may be shorter.
        TDL_FillRectS(t[i].x1, t[i].y1, t[i].x2, t[i].y2, kBackground);
        drawButton(i, i == BtnNoSet ? ON : OFF, i == BtnNoSet ? kCyan : kWhite);
    }
    if (hasAllArea())
        drawButton(TenKey_RegBtnMax, OFF, kWhite);
    updatePicture();
    if (GL_WBT_Mode == 2)
        setGreyOut();
}

// The picture after All Select ends. allSelectTally() has set both indexes to 0 by then, so the
// first button is the lit one.
void viewPlainCaptions()
{
    for (int i = 0; i <= TenKey_RegBtnMax; ++i)
        drawButton(i, OFF, kWhite);
    if (RegBtn_change == BtnNoSet)
        drawButton(RegBtn_change, ON, kCyan);
    updatePicture();
}

void drawMarked(int i)
{
    if (BtnNo[i].mark)
        drawButton(i, ORG_OFF, kBlack);
    else
        drawButton(i, OFF, kWhite);
}

// Marked buttons get the ORG image and the rest the plain one. The All Select area is shown as on
// without looking at a mark.
void viewAllSelect()
{
    for (int i = 0; i < TenKey_RegBtnMax; ++i)
        drawMarked(i);
    if (hasAllArea())
        drawButton(TenKey_RegBtnMax, ORG_OFF, kBlack);
    updatePicture();
}

// Copies the names of button BtnNoSet into BtnRegAssi and shows them, so the next Set or Clear
// starts from what the list displays.
void showList1()
{
    const BtnNoRow& row = BtnNo[BtnNoSet];
    for (int j = 0; j < 4; ++j) {
        snprintf(BtnRegAssi[j].number, sizeof BtnRegAssi[j].number, "%d", j + 1);
        snprintf(BtnRegAssi[j].name, sizeof BtnRegAssi[j].name, "%s", row.name[j]);
        LS_SetData(1, 0, j, BtnRegAssi[j].number);
        LS_SetData(1, 1, j, BtnRegAssi[j].name);
    }
    LS_SetNData(1, 4);
    LS_RedrawData(1);
}

void listStatus(int status)
{
    for (int r = 0; r < 4; ++r)
        LS_SetHStatus(1, r, status);
    for (int r = 0; r < RegBtn_Knob_Max; ++r)
        LS_SetHStatus(2, r, status);
    LS_RedrawData(1);
    LS_RedrawData(2);
}

// MASTER may only go in slot 0, where it takes the whole button. So in mode 2 Set is disabled when
// another slot is chosen and either the region is MASTER or the button already holds MSTR in slot
// 0. It is also disabled during All Select. A locked page returns early so that Set is not enabled
// again.
void setGreyOut()
{
    if (GL_WBT_Mode != 2 || EngSetup_Locked())
        return;
    const bool master = BtnRegionAssignSel != 0 && (strcmp(TenKey_BtnAssign[BtnAssignSelect].name, "MASTER") == 0 ||
                                                    strcmp(BtnNo[BtnNoSet].short_name[0], "MSTR") == 0);
    BT_SetDisable(49, RegAllSelect || master ? 1 : 0);
}

void allSelectLines(const char* command)
{
    const RegNameRow* t = regionTable();
    for (int r = 0; r < assignableRows(); ++r)
        Net_SendCommandFormat("%s %s@Select@%d", command, PanelConfig10KeyRegionAssignPath, (int)t[r].code);
}

// The flag changes before the dummy tally is sent, because allSelectTally() decides by the flag
// and not by the tally's value.
void switchAllSelect()
{
    if (RegAllSelect) {
        RegAllSelect = 0;
        SendDummyTally(kAllSelect, "false");
        allSelectLines("remove");
        for (int i = 0; i < TenKey_RegBtnMax; ++i)
            BtnNo[i].mark = 0;
    } else {
        RegAllSelect = 1;
        SendDummyTally(kAllSelect, "true");
        allSelectLines("add");
    }
}

// Slots count from 0 and the knob from 1: slot 2 shows as 3.
void selectSlot(int r)
{
    BtnRegionAssignSel = r;
    LS_SetNowLine(1, r);
    NB_SetVar(1, r + 1);
}

void viewSelection()
{
    if (isAllArea(RegBtn_select)) {
        drawButton(RegBtn_select, ORG_ON, kBlack);
        updatePicture();
        switchAllSelect();
        return;
    }
    // The old button must be unlit before BtnNoSet moves on. If the same button was touched again
    // it is drawn unlit and then lit, and so ends lit.
    drawButton(BtnNoSet, OFF, kWhite);
    drawButton(RegBtn_select, ON, kCyan);
    updatePicture();
    BtnNoSet = RegBtn_select;
    // A newly chosen button starts at its first slot.
    selectSlot(0);
    if (GL_WBT_Mode == 2)
        setGreyOut();
}

// A press during All Select asks for the opposite of the button's mark: a marked button sends
// false for its codes, an unmarked one true. The mark itself waits for selectionTally().
void viewPress()
{
    const int i = RegBtn_select;
    if (!isAllArea(i)) {
        BtnNoRow& row = BtnNo[i];
        const bool was = row.mark != 0;
        drawButton(i, was ? ORG_ON : ON, was ? kBlack : kWhite);
        for (int j = 0; j < 4; ++j)
            Net_SendCommandFormat("put %s@Select@%d#%s", PanelConfig10KeyRegionAssignPath, (int)row.code[j],
                                  was ? "false" : "true");
    } else {
        drawButton(i, ON, kWhite);
    }
    updatePicture();
    // viewRelease() finds the pressed button through BtnNoSet.
    BtnNoSet = i;
    Allsel_pushed = 150;
}

// The All Select area switches the mode here, on release, and not in viewPress(). Other buttons
// are redrawn from whatever mark the tallies have set by now.
void viewRelease()
{
    if (isAllArea(BtnNoSet)) {
        drawButton(BtnNoSet, OFF, kWhite);
        updatePicture();
        switchAllSelect();
        return;
    }
    drawMarked(BtnNoSet);
    updatePicture();
}

// ---------------------------------------------------------------- tallies

// A button's assignment: digits, its number after the Set path.
void assignmentTally(const char* digits, const char* value)
{
    char* end = nullptr;
    const long n = strtol(digits, &end, 10);
    // Refuses an empty number and one with trailing characters, such as 12a.
    if (end == digits || *end)
        return;
    // Gives -1 for a number outside the area on show, whose tally is then dropped.
    const int i = TenKey_ButtonOf(n);
    if (i < 0)
        return;
    bool all = false;
    if (!RegBtn_ApplyAssignment(BtnNo[i], value, &all, true))
        return;
    RegBtn_change = i;
    // A code that arrives while All Select is on needs its own add line, as the lines sent at the
    // switch did not cover a later change. Empty slots are skipped.
    if (all && RegAllSelect)
        for (int j = 0; j < 4; ++j)
            if (BtnNo[i].code[j] != 255)
                Net_SendCommandFormat("add %s@Select@%d", PanelConfig10KeyRegionAssignPath, (int)BtnNo[i].code[j]);
    // Only a flag, so several tallies between two ticks cost one redraw.
    RegBtn_try_redraw = 1;
}

// A code's selection: digits, its number after the Select path.
void selectionTally(const char* digits, const char* value)
{
    // Selections count only while All Select is on.
    if (!RegAllSelect || !value)
        return;
    char* end = nullptr;
    const long c = strtol(digits, &end, 10);
    if (end == digits || *end || c < 0 || c > RegBtn_HighestCode())
        return;
    const bool on = strcmp(value, "true") == 0;
    for (int i = 0; i < TenKey_RegBtnMax; ++i) {
        BtnNoRow& row = BtnNo[i];
        bool any = false, holds = false;
        for (int j = 0; j < 4; ++j)
            any = any || row.code[j] != 255;
        // A button with four empty slots cannot be selected, so it loses any mark.
        if (!any) {
            row.mark = 0;
            drawMarked(i);
            continue;
        }
        // The loop runs on through the buttons because several may hold the same code. Each slot
        // remembers its own state, and an empty slot is cleared so that an old state cannot keep
        // the button marked.
        for (int j = 0; j < 4; ++j) {
            if (row.code[j] == c) {
                row.slot_mark[j] = on;
                holds = true;
            } else if (row.code[j] == 255) {
                row.slot_mark[j] = 0;
            }
        }
        if (holds) {
            // One selected slot is enough. With codes 5 and 9 both selected, a false for 5 leaves
            // the button marked through 9.
            row.mark = row.slot_mark[0] || row.slot_mark[1] || row.slot_mark[2] || row.slot_mark[3];
            drawMarked(i);
        }
    }
    updatePicture();
}

// setGreyOut() runs last because in mode 2 the chosen slot and region can disable Set even when
// All Select is off.
void setButtons()
{
    const int grey = RegAllSelect || EngSetup_Locked() ? 1 : 0;
    BT_SetDisable(49, grey);
    BT_SetDisable(50, grey);
    if (GL_WBT_Mode == 2)
        setGreyOut();
}

// Both ways of the switch return to the first button. Clearing RegBtn_redraw also drops a touch
// not yet drawn.
void allSelectTally()
{
    BtnNoSet = RegBtn_select = RegBtn_change = RegBtn_redraw = 0;
    if (RegAllSelect) {
        viewAllSelect();
        setButtons();
        listStatus(1);
    } else {
        viewPlainCaptions();
        setButtons();
        listStatus(0);
    }
}

// ---------------------------------------------------------------- operations

void sendButton(const char* const names[4])
{
    // The daemon takes the button's four names in one line, so the slots that do not change are
    // sent too.
    Net_SendCommandFormat("put %s@Set@%d#%s,%s,%s,%s", PanelConfig10KeyRegionAssignPath,
                          TenKey_DaemonNumber(BtnNoSet), names[0], names[1], names[2], names[3]);
}

void setRegion()
{
    const char* names[4];
    for (int j = 0; j < 4; ++j)
        names[j] = BtnRegAssi[j].name;
    const char* region = TenKey_BtnAssign[BtnAssignSelect].name;
    // MASTER in slot 0 empties the other three: the line becomes MASTER,No Assign,No Assign,No
    // Assign. Any other choice replaces just its own slot.
    if (strcmp(region, "MASTER") == 0 && BtnRegionAssignSel == 0)
        names[1] = names[2] = names[3] = "No Assign";
    names[BtnRegionAssignSel] = region;
    sendButton(names);
}

void clearRegion()
{
    const char* names[4];
    for (int j = 0; j < 4; ++j)
        names[j] = BtnRegAssi[j].name;
    names[BtnRegionAssignSel] = "No Assign";
    sendButton(names);
}

// Only marks are changed here; names and codes are left to the assignment tallies.
void defaults()
{
    Net_SendCommandFormat("put %s@Default#true", PanelConfig10KeyRegionAssignPath);
    Net_SendCommandFormat("put %s@Default Recall#true", PanelConfig10KeyRegionAssignPath);
    if (GL_WBT_Mode == 0)
        BtnNo[4].mark = 0;
    else if (GL_WBT_Mode == 1)
        BtnNo[10].mark = BtnNo[11].mark = 0;
    else if (memrcl())
        BtnNo[0].mark = BtnNo[1].mark = 0;
}

void workPad(const char* value)
{
    if (GL_WBT_Mode != 2 || !value)
        return;
    // An unknown value becomes -1 and is ignored, as is the area already on show.
    const int area = strcmp(value, "Memory Recall") == 0 ? 1 : strcmp(value, "Region Sel") == 0 ? 0 : -1;
    if (area < 0 || area == TenKey_WorkPadSel)
        return;
    // The area and its button count must be set before the calls below, which take the layout
    // value, the rows and the daemon numbers from them.
    TenKey_WorkPadSel = area;
    TenKey_RegBtnMax = RegBtn_LayoutMax(area);
    Net_SendCommandFormat("put %s@Wbt#%s", PanelConfig10KeyRegionAssignPath, layoutValue());
    BtnNoSet = RegBtn_select = RegBtn_change = 0;
    resetRows();
    for (int r = 0; r < 4; ++r)
        LS_SetHStatus(1, r, 0);
    for (int r = 0; r < SL_btnassignmax; ++r)
        LS_SetHStatus(2, r, 0);
    readArea();
    viewFrames();
    allAreaText();
    RegBtn_try_redraw = 1;
    SendDummyTally(kWorkPad, WorkPadSel_Text[area]);
    // Clears the whole picture, as the two areas may place their buttons differently. The flag set
    // above makes the next tick draw the captions.
    TDL_FillRectS(110, 80, 390, 432, kBackground);
    TDL_UpdateRect(110, 80, 390, 432);
    RegBtn_redraw = 0;
    RegAllSelect = 0;
    SendDummyTally(kAllSelect, "false");
}

void fillRegionList()
{
    const RegNameRow* t = regionTable();
    int n = 0;
    for (int r = 0; r < assignableRows() && n < 41; ++r) {
        // For this switcher type FXU3 and FXU4 are left out. n advances only for rows that are
        // kept, so numbering has no gap and a list row can differ from its table row. That is why
        // setRegion() sends the name and not a table index.
        if (SYS_TargetSwrType == 256 && (strcmp(t[r].name, "FXU3") == 0 || strcmp(t[r].name, "FXU4") == 0))
            continue;
        snprintf(TenKey_BtnAssign[n].number, sizeof TenKey_BtnAssign[n].number, "%d", n + 1);
        snprintf(TenKey_BtnAssign[n].name, sizeof TenKey_BtnAssign[n].name, "%s", t[r].name);
        LS_SetData(2, 0, n, TenKey_BtnAssign[n].number);
        LS_SetData(2, 1, n, TenKey_BtnAssign[n].name);
        ++n;
    }
    LS_SetNData(2, n);
    NB_SetMinMax(2, 1, RegBtn_Knob_Max);
}

int tenkey_create(int on)
{
    sendLayout();
    if (!on)
        return 1;
    readArea();
    fillRegionList();
    // The choice survives leaving the page, and the list may have become shorter since.
    if (BtnAssignSelect >= RegBtn_Knob_Max)
        BtnAssignSelect = 0;
    resetRows();
    allAreaText();
    BtnNoSet = 0;
    viewFrames();
    if (G_ueya)
        TDL_PutS(500, 188, G_ueya);
    if (GL_WBT_Mode == 2)
        SendDummyTally(kWorkPad, WorkPadSel_Text[TenKey_WorkPadSel]);
    RegAllSelect = 0;
    SendDummyTally(kAllSelect, "false");
    showList1();
    LS_SetNowLine(2, BtnAssignSelect);
    NB_SetVar(2, BtnAssignSelect + 1);
    selectSlot(BtnRegionAssignSel);
    setGreyOut();
    // The two area buttons exist in mode 2 only, so elsewhere they are cut off and left out of the
    // lock list below.
    if (GL_WBT_Mode != 2) {
        BT_SetCutoff(53, 1);
        BT_SetCutoff(54, 1);
    }
    if (GL_WBT_Mode == 2)
        EngSetup_LockButtons({49, 50, 51, 52, 53, 54});
    else
        EngSetup_LockButtons({49, 50, 51, 52});
    return 0;
}

// A press is shown at once and its release is drawn one tick after the time runs out. With 50 per
// tick, the 150 set by viewPress() falls to 100 in the same tick, then 50, then 0, which raises
// Allsel_redraw; the fourth tick calls viewRelease().
void tick(int elapsed)
{
    if (RegBtn_redraw) {
        RegBtn_redraw = 0;
        if (RegAllSelect)
            viewPress();
        else
            viewSelection();
        RegBtnSel_assign_disp();
        showList1();
    }
    if (RegBtn_try_redraw) {
        // During All Select the captions are not repainted, since viewCaptions() would draw marked
        // buttons as plain ones.
        if (!RegAllSelect)
            viewCaptions();
        RegBtnSel_assign_disp();
        showList1();
        RegBtn_try_redraw = 0;
    }
    if (Allsel_redraw) {
        Allsel_redraw = 0;
        viewRelease();
        showList1();
    }
    if (Allsel_pushed) {
        Allsel_pushed -= elapsed;
        if (Allsel_pushed < 1) {
            Allsel_redraw = 1;
            Allsel_pushed = 0;
        }
    }
}

void touch(int x, int y)
{
    if (EngSetup_Locked())
        return;
    const int hit = TenKey_HitTest(x, y);
    if (hit < 0)
        return;
    // In mode 2 a second touch on the chosen button is ignored, so the slot stays as it is. In the
    // other modes it goes back to the first slot.
    if (GL_WBT_Mode == 2 && hit == RegBtn_select && !RegAllSelect)
        return;
    RegBtn_select = hit;
    RegBtn_redraw = 1;
}

void allSelectLine()
{
    allSelectTally();
    showList1();
}

void allSelectPressed()
{
    switchAllSelect();
    setGreyOut();
}

using routes::EXACT;
using routes::PREFIX;
using routes::call;
using routes::withRest;
using routes::withValue;
// The page's lines: a button's assignment and a code's selection by number, All Select's own.
const routes::Route<routes::ValueHandler> kLines[] = {
    {kSetPrefix, PREFIX, withRest<assignmentTally>},
    {kSelectPrefix, PREFIX, withRest<selectionTally>},
    {kAllSelect, EXACT, call<allSelectLine>},
};
// All Select's path is in both tables: as a button it switches the mode, as a tally in kLines it
// redraws the page for the mode already set.
const routes::Route<routes::ValueHandler> kButtons[] = {
    {kSet, EXACT, call<setRegion>},
    {kClear, EXACT, call<clearRegion>},
    {kDefault, EXACT, call<defaults>},
    {kAllSelect, EXACT, call<allSelectPressed>},
    {kWorkPad, EXACT, withValue<workPad>},
};

int tenkey_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK: tick((int)ax); return 0;
    case MSG_DOWN: touch((int)ax, (int)bx); return 0;
    case MSG_TALLY:
        // Tallies are dropped while the screen saver is on.
        if (!GL_ScreenSaver_Now)
            routes::dispatchArg(kLines, ax, (const char*)bx);
        return 0;
    case LMSG_LISTSEL:
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < 4) {
            selectSlot((int)bx);
        } else if ((int)ax == 2 && (int)bx >= 0 && (int)bx < RegBtn_Knob_Max) {
            BtnAssignSelect = (int)bx;
            LS_SetNowLine(2, (int)bx);
            NB_SetVar(2, bx + 1);
        }
        // The slot and the region both decide whether Set is allowed, so it is worked out again
        // after either moves.
        setGreyOut();
        return 0;
    case LMSG_KNOBVAR: {
        const int v = (int)bx;
        // Knob values count from 1 and rows from 0: a 3 on knob 1 selects slot 2. Values out of
        // range change nothing.
        if ((int)ax == 1 && v >= 1 && v <= 4) {
            selectSlot(v - 1);
        } else if ((int)ax == 2 && v >= 1 && v <= RegBtn_Knob_Max) {
            BtnAssignSelect = v - 1;
            LS_SetNowLine(2, v - 1);
        }
        setGreyOut();
        return 0;
    }
    case LMSG_BTNSEL:
        routes::dispatchArg(kButtons, ax, (const char*)bx);
        return 0;
    default: return 0;
    }
}

}  // namespace

// The daemon numbers the Memory Recall buttons from 8 and the others from 1.
int TenKey_DaemonNumber(int i) { return memrcl() ? i + 8 : i + 1; }

// The inverse of TenKey_DaemonNumber(): in the Memory Recall area 8 gives 0 and 22 gives 14. Any
// number outside the range gives -1, which callers must test before indexing BtnNo.
int TenKey_ButtonOf(long n)
{
    if (memrcl())
        return n >= 8 && n <= 22 ? (int)n - 8 : -1;
    return n >= 1 && n <= TenKey_RegBtnMax ? (int)n - 1 : -1;
}

// Returns the button's index, TenKey_RegBtnMax for the All Select area, or -1. Right and bottom
// edges are outside, so buttons that share an edge never both match.
int TenKey_HitTest(int x, int y)
{
    const BtnRect* t = rects();
    const int n = TenKey_RegBtnMax + (hasAllArea() ? 1 : 0);
    for (int i = 0; i < n; ++i)
        if (x >= t[i].x1 && x < t[i].x2 && y >= t[i].y1 && y < t[i].y2)
            return i;
    return -1;
}

// Returns the page's state to its starting values. BtnNo is not touched, and the button count
// holds only until sendLayout() sets it for the layout in use.
void TenKey_Reset()
{
    BtnNoSet = RegBtn_select = RegBtn_change = BtnRegionAssignSel = BtnAssignSelect = 0;
    TenKey_RegBtnMax = 22;
    RegAllSelect = Allsel_pushed = RegBtn_redraw = RegBtn_try_redraw = Allsel_redraw = 0;
    TenKey_WorkPadSel = 0;
    memset(BtnRegAssi, 0, sizeof BtnRegAssi);
    memset(TenKey_BtnAssign, 0, sizeof TenKey_BtnAssign);
}

ProcDef pc_engsetup_panel_config_10keybutton = {tenkey_proc, tenkey_create};

const PageRecord PageRows_PnlTenKey[] = {
    PAGE_GROUP_ROW(0x73210007, PAGE_NAMES("Engineering Setup", "Panel", "Config", "10 Key Region Assign"),
                   ENGSETUP_PANEL_SUB(0x73210000, 1), PAGE_LS(ls_engsetup_panel_config_10keybutton),
                   PAGE_BT(bt_engsetup_panel_config_10keybutton), PAGE_NB(nb_engsetup_panel_config_10keybutton),
                   PAGE_PC(pc_engsetup_panel_config_10keybutton)),
    PAGE_ROWS_END,
};
