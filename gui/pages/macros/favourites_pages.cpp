// Home > Favorites: Shortcut (0x00210000), Group Edit (0x00220000), Button Edit (0x00230000)
// and its Menu Macro Set sub-page (0x00230001). The buttons and group names are the mirror of
// the panel's operation set-up data (favourites.cpp); the pages change it only by "put" lines.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/routes.h"
#include "base/globals.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/macros/favourites.h"
#include "pages/macros/favpages.h"
#include "pages/macros/macros_frame.h"
#include "pages/macros/mmrecord.h"
#include "pages/groupcalls/topmenu.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/bt_special.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/pc.h"
#include "widgets/rows.h"

// ================================================================ tables

#define FAV_FNS bt_sel_normal, bt_drw_color_select, bt_tly_normal
// The pages share one pattern: an event changes the selection or sends a "put" line, the page's
// draw function sets button states and queues a decoration in gDecorate, and a later tick draws
// it. The 15 shortcut buttons have this path in common and differ in the number after '#', which
// reaches the page as the message's value.
#define FAV_JUMP "LOCAL@Utility@Menu Shortcut@Shortcut@Jump#"
// Five columns 98 pixels apart and rows 91 apart, each button 84 by 65. Index 7 with top 260 lies
// in column 2, row 1: x 308 to 392, y 351 to 416.
#define FAV_RECT(i, top) BT_RECT(112 + 98 * ((i) % 5), (top) + 91 * ((i) / 5), 196 + 98 * ((i) % 5), (top) + 65 + 91 * ((i) / 5))
// i counts from 0 for the position and n from 1 for the button number, so n has to be i + 1. The
// caption is empty because buttonStates() supplies it.
#define FAV_BTN(i, n, top) BT_ROW(n, "", nullptr, BTT_JUMP, FAV_RECT(i, top), FAV_FNS, 0, 0, FAV_JUMP #n)
#define FAV_15(top)                                                                                             \
    FAV_BTN(0, 1, top), FAV_BTN(1, 2, top), FAV_BTN(2, 3, top), FAV_BTN(3, 4, top), FAV_BTN(4, 5, top),       \
        FAV_BTN(5, 6, top), FAV_BTN(6, 7, top), FAV_BTN(7, 8, top), FAV_BTN(8, 9, top), FAV_BTN(9, 10, top), \
        FAV_BTN(10, 11, top), FAV_BTN(11, 12, top), FAV_BTN(12, 13, top), FAV_BTN(13, 14, top),              \
        FAV_BTN(14, 15, top)

// The top of 260 is repeated in shortcutDecorate(), which places the labels above these buttons.
ButtonDef bt_fav_shortcut[] = {
    FAV_15(260),
    BT_JUMPTO(16, "Group\nEdit", nullptr, BT_RECT(602, 105, 686, 170), "00220000"),
    BT_JUMPTO(17, "Button\nEdit", nullptr, BT_RECT(602, 184, 686, 249), "00230000"),
    BT_BUTTON(54, "MenuMacro\nStop", nullptr, BTT_EXECUTE, BT_GRID(54), "LOCAL@MenuMacro@Stop#*"),
    BT_END,
};
ButtonDef bt_fav_group_edit[] = {
    BT_JUMPTO(16, "Shortcut", nullptr, BT_RECT(602, 105, 686, 170), "00210000"),
    BT_BUTTON(50, "Rename", nullptr, BTT_KEYBOARD, BT_GRID(50), "LOCAL@Top Menu@Group Name@Rename#*"),
    BT_BUTTON(51, "Clear", nullptr, BTT_EXECUTE, BT_GRID(51), "LOCAL@Top Menu@Group Name@Clear#*"),
    BT_BUTTON(52, "Copy", nullptr, BTT_EXECUTE, BT_GRID(52), "LOCAL@Top Menu@Group Name@Copy#*"),
    BT_BUTTON(53, "Paste", nullptr, BTT_EXECUTE, BT_GRID(53), "LOCAL@Top Menu@Group Name@Paste#*"),
    BT_END,
};
// The top of 130 is also built into buttonEditDecorate() and fav_button_edit_at(); moving the
// buttons means changing all three.
ButtonDef bt_fav_button_edit[] = {
    FAV_15(130),
    BT_JUMPTO(18, "Shortcut", nullptr, BT_RECT(602, 130, 686, 195), "00210000"),
    BT_JUMPTO(38, "MenuMacro\nSet", nullptr, BT_RECT(602, 221, 686, 286), "00230001"),
    BT_BUTTON(49, "Page Set", nullptr, BTT_EXECUTE, BT_GRID(49), "LOCAL@Top Menu@Page Name@Page Set#*"),
    BT_BUTTON(50, "Rename", nullptr, BTT_KEYBOARD, BT_GRID(50), "LOCAL@Top Menu@Page Name@Rename#*"),
    BT_BUTTON(51, "Clear", nullptr, BTT_EXECUTE, BT_GRID(51), "LOCAL@Top Menu@Page Name@Clear#*"),
    BT_BUTTON(52, "Copy", nullptr, BTT_EXECUTE, BT_GRID(52), "LOCAL@Top Menu@Page Name@Copy#*"),
    BT_BUTTON(53, "Paste", nullptr, BTT_EXECUTE, BT_GRID(53), "LOCAL@Top Menu@Page Name@Paste#*"),
    BT_BUTTON(54, "Color Set", nullptr, BTT_POPUP, BT_GRID(54), "LOCAL@Top Menu@Page Name@Color Set#*"),
    BT_END,
};
ButtonDef bt_fav_macro_set[] = {
    BT_BUTTON(53, "Set", nullptr, BTT_EXECUTE, BT_GRID(53), "LOCAL@Top Menu@Macro Set@Set#*"),
    BT_BUTTON(54, "Clear", nullptr, BTT_EXECUTE, BT_GRID(54), "LOCAL@Top Menu@Macro Set@Exit#*"),
    BT_END,
};
#undef FAV_15
#undef FAV_BTN
#undef FAV_RECT
#undef FAV_FNS

// List 1 offers the macro registers; list 2 is a single row with the register the selected button
// holds.
ListDef ls_fav_macro_set[] = {
    LS_ROW(1, 3, 7, 100, 76, LS_COLS("No", "Name", "L/E"), LS_COLS(40, 120, 50), LS_COLS(1, 1, 999), 0, 1, 0, 76,
           252, 0),
    LS_ROW(2, 2, 1, 100, 300, LS_COLS("", "No"), LS_COLS(200, 60), LS_COLS(1, 999), 0, 1, 1, 300, 344, 0),
    LS_END,
};
KnobDef nb_fav_macro_set[] = {
    NB_ROW(1, "Menu Macro\nRegister", NBF_INT, 1, 99, "Panel@Common@Knob0", 7),
    NB_END,
};

// ================================================================ shared

namespace {

// These edges serve both drawing and touch, so a field reacts exactly where it is drawn.
const int kFieldLeft[5] = {120, 215, 310, 405, 500};
const int kFieldRight[5] = {205, 300, 395, 490, 585};
const int kFieldTop[2] = {105, 160};
const int kFieldBottom[2] = {151, 206};

// BT_SetCaption() is given pointers into this array, so the texts are kept in static storage
// rather than in a local buffer.
char gCaption[FAV_BUTTONS][32];
int gWasRunning = -1;
int gSelMacro = 1;  // Menu Macro Set: the register chosen
// The keyboard window receives this address and stays open after the handler has returned, so the
// text cannot be a local variable.
char gRenameText[32];
// The colour pane opened by colourSet(), 0 when none is open; buttonEditProc() uses it to
// recognise the pane's answer.
int gColourPane;

// What a page draws itself (fields, labels, frames, outlines) waits for the pass after the
// buttons redrew their area, which clears it.
void (*gDecorate)();
void decorateOnTick(int type)
{
    if (type == MSG_TICK && gDecorate) {
        // The pointer is cleared before the call, so the decoration runs once per request and a
        // request made during the call would not be lost.
        void (*f)() = gDecorate;
        gDecorate = nullptr;
        f();
    }
}

// Unlike currentGroup() in the mirror, this does not check the index; unit_groups_idx has to be 0
// to 9 and i 0 to 14.
ShortcutButton& button(int i) { return util_pages[unit_groups_idx][i]; }

// The group's name for a title: its own ("|" shown as a blank) or the default.
std::string groupTitle(int g)
{
    char name[40];
    if (unit_group_name[g][0])
        conv_bar_to_ret(1, unit_group_name[g], name);
    else
        snprintf(name, sizeof name, "Group Name #%d", g + 1);
    return name;
}

// The macro number a button value's two hexadecimal digits read as, 0 when they do not.
int macroNumber(uint32_t value)
{
    const int hi = int((value >> 4) & 0xF), lo = int(value & 0xF);
    // 0x42 gives 42, while 0x4A is refused because A is not a decimal digit. A page id is above
    // 0xFF and gives 0 as well.
    if (value > 0xFF || hi > 9 || lo > 9)
        return 0;
    return hi * 10 + lo;
}

// The Shortcut page marks the current group by lighting its field, Group Edit by a white outline.
void drawGroupFields(bool litCurrent, bool outlines)
{
    for (int g = 0; g < FAV_GROUPS; g++) {
        const int c = g % 5, r = g / 5;
        const bool lit = litCurrent && g == unit_groups_idx;
        TDL_PutS(kFieldLeft[c], kFieldTop[r], lit ? G_PSEL_on : G_PSEL_off);
        char name[40];
        if (unit_group_name[g][0])
            conv_bar_to_ret(0, unit_group_name[g], name);
        else
            snprintf(name, sizeof name, "Group Name\n#%d", g + 1);
        TDL_SymbolCS(kFieldLeft[c] + 3, kFieldTop[r] + 3, kFieldRight[c] - 3, kFieldBottom[r] - 3, name, 3,
                     lit ? 0x000000 : 0xFFFFFF);
        // The outline of the other groups is drawn in the background colour, which wipes the white
        // one left from the previous selection.
        if (outlines)
            TDL_RectS(kFieldLeft[c] - 2, kFieldTop[r] - 2, kFieldRight[c] + 2, kFieldBottom[r] + 2,
                      g == unit_groups_idx ? 0xFFFFFF : 0x100E18);
    }
    Button_Frame_drow(kFieldTop[0] - 3, kFieldLeft[0] - 3, kFieldRight[4] + 3, kFieldBottom[1] + 3, "Group Select",
                      0x3C5096);
}

// The edges belong to the field; a touch in a gap gives -1 and the callers ignore it.
int groupAt(int x, int y)
{
    for (int g = 0; g < FAV_GROUPS; g++) {
        const int c = g % 5, r = g / 5;
        if (x >= kFieldLeft[c] && x <= kFieldRight[c] && y >= kFieldTop[r] && y <= kFieldBottom[r])
            return g;
    }
    return -1;
}

// The 15 buttons of the current group: captions, hidden when empty, a menu macro button
// disabled while its register is empty or a macro runs (on the Shortcut page).
void buttonStates(bool forShortcut)
{
    for (int i = 0; i < FAV_BUTTONS; i++) {
        const ShortcutButton& b = button(i);
        conv_bar_to_ret(0, b.name, gCaption[i]);
        BT_SetCaption(i + 1, gCaption[i]);
        if (!b.value) {
            // A hidden button needs no enabled state, so the rest of the loop body is skipped.
            BT_SetCutoff(i + 1, 1);
            continue;
        }
        BT_SetCutoff(i + 1, 0);
        bool off = false;
        // Button Edit passes false, so a macro button can still be selected and changed there when
        // its register is empty or a macro is running.
        if (forShortcut && b.kind == FAV_KIND_MACRO) {
            const int n = macroNumber(b.value);
            off = (n >= 1 && n <= MM_REGISTERS && MM_macro_data_enpty(n)) || GL_MenuMacro_Run == 1;
        }
        BT_SetDisable(i + 1, off ? 1 : 0);
    }
}

// The labels above the buttons and the frame titled with the group, top the first row's y.
void drawLabels(int top)
{
    for (int i = 0; i < FAV_BUTTONS; i++) {
        const ShortcutButton& b = button(i);
        const int x = 112 + 98 * (i % 5), y = top + 91 * (i / 5);
        // The strip is cleared even for an empty button, so the label of a shortcut that has just
        // been cleared disappears.
        TDL_FillRectS(x, y - 14, x + 84, y - 3, 0x100E18);
        if (b.value)
            TDL_SymbolS(x + 2, y - 14, b.label, 3, 0xFFFFFF);
    }
    Button_Frame_drow(top - 17, 109, 589, top + 91 * 2 + 68, groupTitle(unit_groups_idx).c_str(), 0x787878);
}

// Once a run, for all three pages: the panel lacks the extended set-up area.
bool gSoftwareMessageShown;
void softwareMessage(bool shortcut)
{
    // The flag is shared, so whichever page opens first shows its wording and the others stay
    // silent until Favourites_PagesReset().
    if (GL_SRAM_12K_Extension || gSoftwareMessageShown)
        return;
    gSoftwareMessageShown = true;
    if (shortcut)
        PaneMessage_Create("Internal Error:Application Software", 2,
                           " You cannot operate this menu normally.\nPlease make sure the panel software and\n"
                           "   change the version 7.10 or later.");
    else
        PaneMessage_Create("Internal Error:Panel Application", 2,
                           "Due to mismatch the panel application\n  software, you cannot operate this\n"
                           "  menu normally. Please make sure\n  software version, and install\n"
                           "  application software again.");
}

// The tallies every favourites page takes (the info module stores them too; doing it again
// is harmless). True when one was taken.
bool favouritesTally(MsgArg ax, MsgArg bx)
{
    if (!ax || !bx)
        return false;
    const char* path = (const char*)ax;
    static const char kGroup[] = "Info@Operation Setup Data@Group Name@";
    static const char kButton[] = "Info@Operation Setup Data@Shortcut Name@";
    // The group number follows the prefix and counts from 1. The result is true only when the
    // mirror accepted the value, so a malformed tally causes no redraw.
    if (strncmp(path, kGroup, sizeof kGroup - 1) == 0)
        return shortcut_menu_group_name_tally(atoi(path + sizeof kGroup - 1), (const char*)bx) == 0;
    if (strncmp(path, kButton, sizeof kButton - 1) == 0)
        return shortcut_menu_data_tally(atoi(path + sizeof kButton - 1), (const char*)bx) == 0;
    return false;
}

// Line breaks turn into blanks because the command is a single line, and the name is cut to the 24
// characters the mirror can hold.
void sendGroupName(int g, const char* name)
{
    std::string s = name ? name : "";
    for (char& c : s)
        if (c == '\n' || c == '\r')
            c = ' ';
    if (s.size() > FAV_NAME_MAX)
        s.resize(FAV_NAME_MAX);
    Net_SendCommandFormat("put Info@Operation Setup Data@Group Name@%d#,%s", g + 1, s.c_str());
}

// Sends the button as given and leaves the mirror alone. A zeroed ShortcutButton is the way to
// clear one, since the returning tally treats value 0 as empty.
void sendButton(int g, int i, const ShortcutButton& b)
{
    std::string name = b.name;
    for (char& c : name)
        if (c == ',' || c == '\n' || c == '\r')
            c = ' ';
    Net_SendCommandFormat("put Info@Operation Setup Data@Shortcut Name@%d#%d,%d,%08lX,%d,%s", g + 1, i + 1, b.kind,
                          (unsigned long)b.value, b.colour, name.c_str());
}

// An unnamed group gets its default name before a button is pasted into it; a group that has a
// name is left as it is.
void ensureGroupName(int g)
{
    if (unit_group_name[g][0] == '\0') {
        char name[32];
        snprintf(name, sizeof name, "Group Name|#%d", g + 1);
        sendGroupName(g, name);
    }
}

// ================================================================ Shortcut

void shortcutDecorate()
{
    drawGroupFields(true, false);
    drawLabels(260);
}

void shortcutDraw()
{
    buttonStates(true);
    // Stop works the other way round from the macro buttons: it is available only while a macro
    // runs.
    BT_SetDisable(54, GL_MenuMacro_Run == 1 ? 0 : 1);
    // Remembered so that the tick can notice a macro starting or ending and redraw just then.
    gWasRunning = GL_MenuMacro_Run;
    gDecorate = shortcutDecorate;
}

int shortcutCreate(int on)
{
    if (!on) {
        // A decoration still waiting would otherwise be drawn over the next page at its first
        // tick.
        gDecorate = nullptr;
        return 0;
    }
    shortcutDraw();
    softwareMessage(true);
    return 0;
}

int shortcutProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        // The start and end of a macro are found by comparison on each tick; shortcut_redraw is a
        // request from elsewhere and is taken back once served.
        if (gWasRunning != GL_MenuMacro_Run || shortcut_redraw) {
            shortcut_redraw = 0;
            shortcutDraw();
        }
        decorateOnTick(type);
        return 0;
    case MSG_DOWN: {
        const int g = groupAt((int)ax, (int)bx);
        if (g >= 0) {
            // Choosing a group is local to the interface; nothing is sent.
            unit_groups_idx = g;
            shortcutDraw();
        }
        return 0;
    }
    case MSG_TALLY:
        if (favouritesTally(ax, bx))
            shortcutDraw();
        return 0;
    case LMSG_BTNSEL: {
        if (IsPath(ax, "LOCAL@MenuMacro@Stop")) {
            MM_macro_ext_stop();
            return 0;
        }
        if (!IsPath(ax, "LOCAL@Utility@Menu Shortcut@Shortcut@Jump") || !bx)
            return 0;
        // The button number counts from 1. Text that is not a number becomes 0, then -1, which
        // fav_shortcut_press() ignores.
        fav_shortcut_press(atoi((const char*)bx) - 1);
        return 0;
    }
    default: return 0;
    }
}

// ================================================================ Group Edit

std::string gCopyName;
// A copy by value: later changes to the source group do not alter what Paste sends.
ShortcutButton gCopyPages[FAV_BUTTONS];
bool gCopyHeld;

void groupEditDecorate() { drawGroupFields(false, true); }

// Clear and Copy need a named group, and Paste needs a held copy whose name is not empty.
void groupEditDraw()
{
    gDecorate = groupEditDecorate;
    const bool named = unit_group_name[unit_groups_idx][0] != '\0';
    BT_SetDisable(51, named ? 0 : 1);
    BT_SetDisable(52, named ? 0 : 1);
    BT_SetDisable(53, gCopyHeld && !gCopyName.empty() ? 0 : 1);
}

// Called when the question is answered with yes. The name is emptied in the mirror at once, so the
// redraw below already shows the default; the 15 buttons empty as their tallies return.
int clearYes(MsgArg)
{
    const int g = unit_groups_idx;
    unit_group_name[g][0] = '\0';
    sendGroupName(g, "");
    for (int i = 0; i < FAV_BUTTONS; i++) {
        ShortcutButton empty{};
        sendButton(g, i, empty);
    }
    // Another page may be showing by the time the answer comes, and its buttons must not be
    // changed by this one.
    if (GL_NowPage == 0x00220000)
        groupEditDraw();
    return 0;
}

// Keeps the question's text alive while the message box, which was given a pointer to it, is open.
std::string gClearText;

void groupRenamed(const char* text)
{
    const int g = unit_groups_idx;
    // An empty entry restores the default name; for the third group that is "Group Name|#3".
    if (text && text[0]) {
        sendGroupName(g, text);
    } else {
        char name[32];
        snprintf(name, sizeof name, "Group Name|#%d", g + 1);
        sendGroupName(g, name);
    }
}

int groupEditCreate(int on)
{
    if (!on) {
        gDecorate = nullptr;
        return 0;
    }
    groupEditDraw();
    softwareMessage(false);
    return 0;
}

int groupEditProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // Ahead of the switch, this acts on ticks alone, so a decoration queued by another message
    // waits for the next tick.
    decorateOnTick(type);
    switch (type) {
    case MSG_DOWN: {
        const int g = groupAt((int)ax, (int)bx);
        if (g >= 0) {
            unit_groups_idx = g;
            groupEditDraw();
        }
        return 0;
    }
    case MSG_TALLY:
        if (favouritesTally(ax, bx))
            groupEditDraw();
        return 0;
    case LMSG_BTNSEL: {
        const int g = unit_groups_idx;
        if (IsPath(ax, "LOCAL@Top Menu@Group Name@Rename")) {
            qlx_strncpy(gRenameText, unit_group_name[g], FAV_NAME_MAX + 1);
            CreateWindow(WIN_KEYBOARD, "ReName", (MsgArg)gRenameText, (MsgArg)&groupRenamed, FAV_NAME_MAX, 0);
        } else if (IsPath(ax, "LOCAL@Top Menu@Group Name@Clear")) {
            gClearText = fav_group_clear_text(unit_group_name[g]);
            CreateWindow(WIN_MBOXYESNO, "Group Name Clear", 1, (MsgArg)gClearText.c_str(), (MsgArg)&clearYes, 0);
        } else if (IsPath(ax, "LOCAL@Top Menu@Group Name@Copy")) {
            gCopyName = unit_group_name[g];
            memcpy(gCopyPages, util_pages[g], sizeof gCopyPages);
            gCopyHeld = true;
        } else if (IsPath(ax, "LOCAL@Top Menu@Group Name@Paste") && gCopyHeld) {
            sendGroupName(g, gCopyName.c_str());
            // Empty buttons are sent too, so the target group ends up as a full copy and keeps
            // none of its old shortcuts.
            for (int i = 0; i < FAV_BUTTONS; i++)
                sendButton(g, i, gCopyPages[i]);
        }
        // Runs after each button message so that Paste becomes available directly after Copy.
        groupEditDraw();
        return 0;
    }
    default: return 0;
    }
}

// ================================================================ Button Edit

ShortcutButton gCopyButton;
// Doubles as the sign that a button has been copied: a used button has a label, so an empty text
// means there is nothing to paste.
char gCopyLabel[8];
char gPasteCaption[24];

void buttonEditDecorate()
{
    drawLabels(130);
    for (int i = 0; i < FAV_BUTTONS; i++) {
        const int x = 112 + 98 * (i % 5), y = 130 + 91 * (i / 5);
        // The outline lies 3 pixels outside the 84 by 65 button; the background colour removes it
        // from buttons no longer selected.
        TDL_RectS(x - 3, y - 3, x + 87, y + 68, i == page_select_idx ? 0xFFFFFF : 0x100E18);
    }
    TDL_UpdateRect(100, 100, 600, 410);
}

void buttonEditDraw()
{
    buttonStates(false);
    gDecorate = buttonEditDecorate;
    const ShortcutButton& b = button(page_select_idx);
    BT_SetDisable(50, b.value ? 0 : 1);
    BT_SetDisable(51, b.value ? 0 : 1);
    BT_SetDisable(52, b.value ? 0 : 1);
    // Colours apply to page shortcuts only; get_now_btn_color() reports a fixed 8 for a macro.
    BT_SetDisable(54, b.value && b.kind == FAV_KIND_PAGE ? 0 : 1);
    if (gCopyLabel[0]) {
        snprintf(gPasteCaption, sizeof gPasteCaption, "Paste\n[%s]", gCopyLabel);
        BT_SetCaption(53, gPasteCaption);
        BT_SetDisable(53, 0);
    } else {
        BT_SetCaption(53, "Paste");
        BT_SetDisable(53, 1);
    }
}

void buttonRenamed(const char* text)
{
    // Works on a copy, so the value, kind and colour are sent back unchanged with the new name and
    // the mirror waits for the tally.
    ShortcutButton b = button(page_select_idx);
    qlx_strncpy(b.name, text ? text : "", sizeof b.name);
    sendButton(unit_groups_idx, page_select_idx, b);
}

int buttonEditCreate(int on)
{
    if (!on) {
        gDecorate = nullptr;
        return 0;
    }
    // Coming back from Menu Macro Set keeps the button that was being edited; from anywhere else
    // the page starts at the first one.
    if (GL_PrevPage != 0x00230001)
        page_select_idx = 0;
    buttonEditDraw();
    softwareMessage(false);
    return 0;
}

// The Button Edit page's buttons; those on the selected button do nothing while it is empty.
void jumpTouched(const char* value)
{
    if (!value)
        return;
    const int i = atoi(value) - 1;  // a touch on the button itself selects it
    if (i >= 0 && i < FAV_BUTTONS)
        page_select_idx = i;
}
void pageSet() { CreateWindow(WIN_PAGEGET, "Page", 0, 0, 0, 0); }
void renameButton()
{
    // The button is checked again here, as its content can change through a tally after the last
    // redraw.
    const ShortcutButton& b = button(page_select_idx);
    if (!b.value)
        return;
    qlx_strncpy(gRenameText, b.name, FAV_NAME_MAX + 1);
    CreateWindow(WIN_KEYBOARD, "ReName", (MsgArg)gRenameText, (MsgArg)&buttonRenamed, FAV_NAME_MAX, 0);
}
// Sends value 0, which the mirror reads as an empty button; the selection stays where it is.
void clearButton()
{
    ShortcutButton empty{};
    sendButton(unit_groups_idx, page_select_idx, empty);
}
void copyButton()
{
    const ShortcutButton& b = button(page_select_idx);
    if (!b.value)
        return;
    gCopyButton = b;
    qlx_strncpy(gCopyLabel, b.label, sizeof gCopyLabel);
}
void pasteButton()
{
    if (!gCopyLabel[0])
        return;
    // The group is named before the button is written, as writeSelected() does in the mirror.
    ensureGroupName(unit_groups_idx);
    sendButton(unit_groups_idx, page_select_idx, gCopyButton);
}
void colourSet()
{
    const ShortcutButton& b = button(page_select_idx);
    // The pane counts colours from 1 and the button from 0, so colour 3 is handed over as 4;
    // buttonEditProc() subtracts the 1 again.
    if (b.value)
        gColourPane = PaneSelect_Color_Button_Create(0, b.colour + 1);
}

using routes::call;
using routes::EXACT;
using routes::withValue;
// Each path must match in full. Only the jump handler needs the message's value, which holds the
// number of the button touched.
const routes::Route<routes::ValueHandler> kButtonEditRows[] = {
    {"LOCAL@Utility@Menu Shortcut@Shortcut@Jump", EXACT, withValue<jumpTouched>},
    {"LOCAL@Top Menu@Page Name@Page Set", EXACT, call<pageSet>},
    {"LOCAL@Top Menu@Page Name@Rename", EXACT, call<renameButton>},
    {"LOCAL@Top Menu@Page Name@Clear", EXACT, call<clearButton>},
    {"LOCAL@Top Menu@Page Name@Copy", EXACT, call<copyButton>},
    {"LOCAL@Top Menu@Page Name@Paste", EXACT, call<pasteButton>},
    {"LOCAL@Top Menu@Page Name@Color Set", EXACT, call<colourSet>},
};

int buttonEditProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (shortcut_redraw) {
            shortcut_redraw = 0;
            buttonEditDraw();
        }
        decorateOnTick(type);
        return 0;
    case MSG_DOWN: {
        // This area includes the label strip, so an empty button, which is hidden, can still be
        // selected by touching its place.
        const int i = fav_button_edit_at((int)ax, (int)bx);
        if (i >= 0) {
            page_select_idx = i;
            buttonEditDraw();
        }
        return 0;
    }
    case MSG_TALLY:
        if (favouritesTally(ax, bx))
            buttonEditDraw();
        return 0;
    case LMSG_PANEQUIT:
        // The message arrives for any closing pane, so its id is compared with the one opened here
        // and then forgotten.
        if (gColourPane && ax == gColourPane) {
            gColourPane = 0;
            const ShortcutButton& cur = button(page_select_idx);
            // Results 1 to 8 are colours; any other result changes nothing, and neither does a
            // button that has been emptied in the meantime.
            if (bx >= 1 && bx <= 8 && cur.value) {
                ShortcutButton b = cur;
                b.colour = int(bx) - 1;
                sendButton(unit_groups_idx, page_select_idx, b);
            }
        }
        return 0;
    case LMSG_BTNSEL: {
        routes::dispatchArg(kButtonEditRows, ax, (const char*)bx);
        buttonEditDraw();
        return 0;
    }
    default: return 0;
    }
}

// ================================================================ Menu Macro Set

struct MacroRow {
    // Backing text for list 1: the register number and the "E" or "L" mark of each row.
    char no[8], le[4];
};
MacroRow gMacroRows[MM_REGISTERS];
char gMacroInfo[8];

void macroSetDecorate();

// Shows the register the selected button holds. A page shortcut or an empty button gives n = 0,
// which leaves the field blank and disables Clear.
void macroSetInfo()
{
    const ShortcutButton& b = button(page_select_idx);
    const int n = b.kind == FAV_KIND_MACRO ? macroNumber(b.value) : 0;
    LS_SetData(2, 0, 0, "Menu Macro Register");
    if (n >= 1 && n <= MM_REGISTERS)
        snprintf(gMacroInfo, sizeof gMacroInfo, "%d", n);
    else
        gMacroInfo[0] = '\0';
    LS_SetData(2, 1, 0, gMacroInfo);
    LS_SetNData(2, 1);
    LS_RedrawData(2);
    BT_SetDisable(54, n >= 1 && n <= MM_REGISTERS ? 0 : 1);
    gDecorate = macroSetDecorate;
}

void macroSetDecorate()
{
    TDL_FillRectS(450, 150, 700, 185, 0x100E18);
    if (G_migiya)
        TDL_PutS(380, 180, G_migiya);
    TDL_SymbolS(450, 150, "Group Name", 3, 0xFFFFFF);
    TDL_SymbolS(450, 170, "Button No", 3, 0xFFFFFF);
    TDL_SymbolS(550, 150, (": " + groupTitle(unit_groups_idx)).c_str(), 3, 0xFFFFFF);
    char no[16];
    snprintf(no, sizeof no, ": %d", page_select_idx + 1);
    TDL_SymbolS(550, 170, no, 3, 0xFFFFFF);
    TDL_UpdateRect(380, 150, 700, 210);
}

void macroSetList()
{
    mm_register_data_disp_tbl_set();
    for (int r = 0; r < MM_REGISTERS; r++) {
        const MenuMacroHead& h = mm_regster_tbl[r];
        snprintf(gMacroRows[r].no, sizeof gMacroRows[r].no, "%d", r + 1);
        // "E" wins over "L": a register that is both empty and locked is marked as empty.
        snprintf(gMacroRows[r].le, sizeof gMacroRows[r].le, "%s", h.empty ? "E" : h.lock ? "L" : "");
        LS_SetData(1, 0, r, gMacroRows[r].no);
        LS_SetData(1, 1, r, h.name);
        LS_SetData(1, 2, r, gMacroRows[r].le);
        LS_SetHStatus(1, r, h.empty ? LST_GREY : LST_NORMAL);
    }
    LS_SetNData(1, MM_REGISTERS);
    LS_SetNowLine(1, gSelMacro - 1);
    LS_SetFromN(1, gSelMacro - 1, 1, 0);
    LS_RedrawData(1);
}

// The list and the knob both end up here, so the stored choice, the knob and the highlighted line
// stay in step. Registers count from 1 and list lines from 0.
void chooseMacro(int n)
{
    if (n < 1 || n > MM_REGISTERS)
        return;
    gSelMacro = n;
    NB_SetVar(1, n);
    LS_SetNowLine(1, n - 1);
    LS_SetFromN(1, n - 1, 1, 0);
}

int macroSetCreate(int on)
{
    if (!on) {
        gDecorate = nullptr;
        return 0;
    }
    // The page opens on register 1, not on the one the button already holds; that one is shown in
    // list 2.
    gSelMacro = 1;
    mm_register_data_default_check();
    macroSetList();
    NB_SetVar(1, 1);
    macroSetInfo();
    return 0;
}

int macroSetProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    decorateOnTick(type);
    switch (type) {
    case MSG_TALLY:
        if (favouritesTally(ax, bx))
            macroSetInfo();
        return 0;
    case LMSG_LISTSEL:
        if (ax == 1)
            chooseMacro((int)bx + 1);
        return 0;
    case LMSG_KNOBVAR:
        if (ax == 1)
            chooseMacro((int)bx);
        return 0;
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@Top Menu@Macro Set@Set")) {
            // Packs the decimal digits into one hexadecimal digit each, the reverse of
            // macroNumber(): register 42 becomes 0x42.
            edit_put_shortcut_macro_set(uint32_t((gSelMacro / 10) << 4 | (gSelMacro % 10)));
            // Leads back to Button Edit, which recognises this page as the previous one and keeps
            // the selection.
            GL_CreatePage = 0x00230000;
        } else if (IsPath(ax, "LOCAL@Top Menu@Macro Set@Exit")) {
            // This is the button captioned "Clear", although its path ends in "Exit": it empties
            // the shortcut and returns to Button Edit.
            ShortcutButton empty{};
            sendButton(unit_groups_idx, page_select_idx, empty);
            GL_CreatePage = 0x00230000;
        }
        return 0;
    default: return 0;
    }
}
}  // namespace

// Takes an index from 0. An empty button or a macro number outside the registers does nothing; a
// page is opened by setting GL_CreatePage.
void fav_shortcut_press(int i)
{
    if (i < 0 || i >= FAV_BUTTONS)
        return;
    const ShortcutButton& b = button(i);
    if (!b.value)
        return;
    if (b.kind == FAV_KIND_MACRO) {
        const int n = macroNumber(b.value);
        if (n >= 1 && n <= MM_REGISTERS)
            mm_macro_run(n);
    } else {
        GL_CreatePage = b.value;
    }
}

int fav_button_edit_at(int x, int y)
{
    for (int i = 0; i < FAV_BUTTONS; i++) {
        const int c = i % 5, r = i / 5;
        // Each area runs from 14 pixels above the button, where its label is, to its lower edge:
        // the first covers x 112 to 195 and y 116 to 194.
        if (x >= 112 + 98 * c && x < 196 + 98 * c && y >= 116 + 91 * r && y < 195 + 91 * r)
            return i;
    }
    return -1;
}

// Lays the name out so that it fits the message box: on one line with the ending if that is
// narrower than 281 pixels, else with the ending on a line of its own, else with the name itself
// broken.
std::string fav_group_clear_text(const char* groupName)
{
    char name[40];
    conv_bar_to_ret(1, groupName ? groupName : "", name);
    const std::string quoted = std::string("\"") + name + "\"";
    const std::string ending = " group to be cleared.";
    std::string middle;
    if (TDL_GetSymbolWidth((quoted + ending).c_str(), 4) < 281) {
        middle = quoted + ending;
    } else if (TDL_GetSymbolWidth(quoted.c_str(), 4) < 281) {
        // The line break replaces the blank at the start of the ending, so that blank is dropped.
        middle = quoted + "\n" + ending.substr(1);
    } else {
        // Broken after its longest beginning narrower than 280 pixels.
        size_t cut = quoted.size();
        // At least one character stays on the first line, which also ends the loop.
        while (cut > 1 && TDL_GetSymbolWidth(quoted.substr(0, cut).c_str(), 4) >= 280)
            cut--;
        middle = quoted.substr(0, cut) + "\n" + quoted.substr(cut) + ending;
    }
    return "This operation will cause all data of the \n" + middle + "\n\nContinue?";
}

ProcDef pc_fav_shortcut = {shortcutProc, shortcutCreate};
ProcDef pc_fav_group_edit = {groupEditProc, groupEditCreate};
ProcDef pc_fav_button_edit = {buttonEditProc, buttonEditCreate};
ProcDef pc_fav_macro_set = {macroSetProc, macroSetCreate};

// Resets what the pages remember between visits; the mirror has its own Favourites_Reset().
void Favourites_PagesReset()
{
    gSoftwareMessageShown = false;
    gCopyHeld = false;
    gCopyName.clear();
    gCopyLabel[0] = '\0';
    gColourPane = 0;
    gWasRunning = -1;
    gDecorate = nullptr;
}

#define FAV(id, tab, name, bt, pc)                                                                      \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Home", "Favorites", name), \
        PAGE_MAIN_FRAME(vf_top_menu, 2, hf_favourites, tab), PAGE_BT(bt), PAGE_PC(pc))

// The tab numbers 1 to 3 follow the order of the three main pages; the macro page carries tab 3
// because it belongs to Button Edit.
const PageRecord PageRows_Favourites[] = {
    FAV(0x00210000, 1, "Shortcut", bt_fav_shortcut, pc_fav_shortcut),
    FAV(0x00220000, 2, "Group Edit", bt_fav_group_edit, pc_fav_group_edit),
    FAV(0x00230000, 3, "Button Edit", bt_fav_button_edit, pc_fav_button_edit),
    PAGE_GROUP_ROW(0x00230001, PAGE_NAMES("Home", "Favorites", "Button Edit", "Menu Macro Set"),
                   PAGE_FRAME(base_sub, 0x00230000, vf_top_menu, 2, hf_favourites, 3), PAGE_BT(bt_fav_macro_set),
                   PAGE_LS(ls_fav_macro_set), PAGE_NB(nb_fav_macro_set), PAGE_PC(pc_fav_macro_set)),
    PAGE_ROWS_END,
};
#undef FAV
