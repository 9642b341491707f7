// File > Menu Macro > Menu Macro Edit (0x71440002, reached as 0x71440102): the working copy of
// the register being edited, command by command, and the recorder's current event, with the
// editing operations of the recorder.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/page.h"
#include "base/routes.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/macros/mmpages.h"
#include "pages/macros/mmrecord.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/pc.h"
#include "widgets/rows.h"

// Puts the edit page on screen and turns its input into recorder calls. editCreate starts an edit
// session if none is running, then draws everything. editProc receives list, knob, scroll bar and
// button messages, and sends the buttons through kButtons. The drawing functions rebuild their
// part from current_register_data, current_event_data and the recorder's flags, so a handler
// changes that state first and redraws after. sel_list_point, the selected command from 1, and
// str_move_point, the first character shown of it from 1, tie the lists, header and knobs
// together.
#define LOCAL_REG "LOCAL@Menu Macro@Reg@"

// The ids are the ones drawButtons passes to BT_SetDisable, and the local paths have their
// counterparts in kButtons, so a change here has to be made there too.
ButtonDef bt_file_menu_macro_edit[] = {
    BT_BUTTON(33, "Auto\nInsert", nullptr, BTT_TOGGLE, BT_GRID(33), LOCAL_REG "Auto Insert#*"),
    BT_BUTTON(34, "Pause\nSet", nullptr, BTT_EXECUTE, BT_GRID(34), LOCAL_REG "Pause Set#*"),
    BT_BUTTON(37, "All Event\nSelect", nullptr, BTT_TOGGLE, BT_GRID(37), LOCAL_REG "All Event Select#*"),
    BT_BUTTON(49, "Insert\nBefore", nullptr, BTT_EXECUTE, BT_GRID(49), LOCAL_REG "Before#*"),
    BT_BUTTON(50, "Insert\nAfter", nullptr, BTT_EXECUTE, BT_GRID(50), LOCAL_REG "After#*"),
    BT_BUTTON(51, "Delete", nullptr, BTT_EXECUTE, BT_GRID(51), LOCAL_REG "Delete#*"),
    BT_BUTTON(52, "Modify", nullptr, BTT_EXECUTE, BT_GRID(52), LOCAL_REG "Modify#*"),
    BT_BUTTON(53, "Store", nullptr, BTT_TENKEY, BT_GRID(53), LOCAL_REG "Store#*"),
    BT_BUTTON(54, "Exit", nullptr, BTT_EXECUTE, BT_GRID(54), LOCAL_REG "Exit#*"),
    BT_END,
};

// The ids come back as ax in editProc. The 1 to 1 ranges of knobs 1 and 2 only hold until
// drawList1 sets them from the command count and the length of the selected text.
KnobDef nb_file_menu_macro_edit[] = {
    NB_ROW(1, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 7),
    NB_ROW(2, "H Scroll", NBF_INT, 1, 1, "Panel@Common@Knob1", 7),
    NB_ROW(4, "Pause Time\n(Sec)", NBF_1DEC, 0.1, 99.9, "Panel@Common@Knob3", 70),
    NB_ROW(5, "Interval Time\n(Sec)", NBF_1DEC, 0, 0.5, "Panel@Common@Knob4", 70),
    NB_END,
};

ListDef ls_file_menu_macro_edit[] = {
    LS_ROW(1, 3, 6, 100, 100, LS_COLS("No", "Event #", "Data"), LS_COLS(50, 70, 440), LS_COLS(1, 1, 999), 0, 1, 0,
           100, 254, 0),
    LS_ROW(2, 1, 3, 100, 262, LS_COLS("Data"), LS_COLS(560), LS_COLS(999), 0, 1, 1, 262, 350, 0),
    LS_END,
};

namespace {

enum { EDIT_WINDOW = 256, EDIT_TEXT = 512 };

struct EditRow {
    char no[12], event[12], data[EDIT_TEXT];
};
EditRow register_list[EDIT_WINDOW];
// Command (from 0) held in register_list[0]; command c is at register_list[c - block_offset].
int block_offset;
char event_list[EDIT_WINDOW][EDIT_TEXT];
// In seconds. It lives outside the page, so the last setting is shown again when the page is
// reopened.
double pause_sec = 1.0;
char gStoreValue[8];

// Event number (from 1) of command line (from 1) of the working copy; 0 when none.
int eventOfLine(int line)
{
    int first = 1, n = 0;
    for (const MenuMacroEvent* e = current_register_data; e; e = e->next) {
        n++;
        if (line < first + e->count)
            return n;
        first += e->count;
    }
    // A line past the end counts as the last event, so the header shows a valid number even before
    // drawList1 has pulled the selection back into range.
    return current_register_data ? n : 0;
}

// The display text of command line (from 1), empty past the end.
std::string lineText(int line)
{
    int first = 1;
    for (const MenuMacroEvent* e = current_register_data; e; e = e->next) {
        if (line < first + e->count) {
            char out[EDIT_TEXT];
            mm_cmd_display(mm_event_command(e, line - first + 1), out, sizeof out);
            return out;
        }
        first += e->count;
    }
    return "";
}

void drawHeader()
{
    TDL_FillRectS(100, 83, 700, 97, 0x100E18);
    char text[96];
    const int n = GL_MenuMacro_Current_No;
    snprintf(text, sizeof text, "%-3d   Name: %s", n, n >= 1 && n <= MM_REGISTERS ? reg_data[n - 1].name : "");
    TDL_SymbolS(100, 83, text, 3, 0xFFFFFF);
    snprintf(text, sizeof text, "Current Event No: %d", current_register_data ? eventOfLine(sel_list_point) : 0);
    TDL_SymbolS(310, 83, text, 3, 0xFFFFFF);
    int total = mm_real_time_event_cnt();
    // Keeps the percentage below from going under zero when the count exceeds the maximum.
    if (total > MM_EVENTS_MAX - 1)
        total = MM_EVENTS_MAX;
    snprintf(text, sizeof text, "Remaining Memory: %4.2f%%", 100.0 - total * 100.0 / MM_EVENTS_MAX);
    TDL_SymbolS(520, 83, text, 3, 0xFFFFFF);
    TDL_UpdateRect(100, 83, 700, 97);
}

void drawList1()
{
    const int n = mm_current_protcol_sum(0);
    LS_ClearData(1);
    // With nothing to show, the selection and both knobs go back to 1, so no line number of an
    // earlier, longer copy survives.
    if (!current_register_data || n == 0) {
        sel_event_no = 0;
        sel_list_point = 1;
        str_move_point = 1;
        NB_SetMinMax(1, 1, 1);
        NB_SetMinMax(2, 1, 1);
        LS_RedrawData(1);
        return;
    }
    // Deleting can leave the selection beyond the last command. It is clamped before the window
    // offset, the selected row and the knobs are worked out from it.
    if (sel_list_point < 1)
        sel_list_point = 1;
    if (sel_list_point > n)
        sel_list_point = n;
    block_offset = mm_edit_block_offset(sel_list_point, n);
    // line counts commands from 0 over the whole copy, and event keeps counting through those
    // before the window, so the numbers shown are absolute.
    int line = 0, event = 0;
    for (const MenuMacroEvent* e = current_register_data; e && line < block_offset + EDIT_WINDOW; e = e->next) {
        event++;
        for (int i = 1; i <= e->count && line < block_offset + EDIT_WINDOW; i++, line++) {
            if (line < block_offset)
                continue;
            EditRow& row = register_list[line - block_offset];
            snprintf(row.no, sizeof row.no, "%4d", line + 1);
            // Only the first command of an event shows its number; the second format has no
            // conversion, and printf ignores the extra argument.
            snprintf(row.event, sizeof row.event, i == 1 ? "%3d" : "   ", event);
            char out[EDIT_TEXT];
            mm_cmd_display(mm_event_command(e, i), out, sizeof out);
            const size_t len = strlen(out);
            // Only the selected row scrolls sideways: at str_move_point 5 its first 4 characters
            // are dropped. The minimum with len leaves an empty text when the point lies past the
            // end.
            const size_t from = line + 1 == sel_list_point && str_move_point > 1
                                    ? std::min(len, size_t(str_move_point - 1))
                                    : 0;
            qlx_strncpy(row.data, out + from, sizeof row.data);
            LS_SetData(1, 0, line, row.no);
            LS_SetData(1, 1, line, row.event);
            LS_SetData(1, 2, line, row.data);
        }
    }
    LS_SetNData(1, n);
    // Runs over all n rows, not just the 256 with text, as the list has been given n rows.
    for (int r = 0; r < n; r++)
        LS_SetSelected(1, r, GL_MenuMacro_SetAll || r + 1 == sel_list_point ? 1 : 0);
    LS_SetNowLine(1, sel_list_point - 1);
    NB_SetMinMax(1, 1, n);
    NB_SetVar(1, sel_list_point);
    const int len = int(lineText(sel_list_point).size());
    NB_SetMinMax(2, 1, len > 0 ? len : 1);
    LS_RedrawData(1);
}

void drawList2()
{
    LS_ClearData(2);
    MenuMacroEvent& c = current_event_data;
    if (c.count == 0) {
        LS_RedrawData(2);
        return;
    }
    int rows = 0;
    // event_list has EDIT_WINDOW rows, so commands of a longer event beyond that are not shown.
    for (int i = 1; i <= c.count && i <= EDIT_WINDOW; i++) {
        mm_cmd_display(mm_event_command(&c, i), event_list[i - 1], EDIT_TEXT);
        LS_SetData(2, 0, i - 1, event_list[i - 1]);
        rows++;
    }
    LS_SetNData(2, rows);
    LS_RedrawData(2);
}

void drawButtons()
{
    const bool copy = current_register_data != nullptr;
    const bool current = current_event_data.text && current_event_data.count > 0;
    const bool limit = mm_edit_at_limit() != 0;
    const bool autoIns = GL_MenuMacro_AT_Store == 1;
    SendDummyTally(LOCAL_REG "Auto Insert", Bool(autoIns));
    SendDummyTally(LOCAL_REG "All Event Select", Bool(GL_MenuMacro_SetAll));
    int before, after, modify, pause;
    // Auto Insert rules out Before, After and Modify, and makes Pause Set depend on the limit;
    // without it Pause Set stays enabled. When a working copy exists, Before, After and Modify
    // also need a current event.
    if (copy && current) {
        pause = autoIns ? !limit : 1;
        modify = !autoIns;
        before = after = !autoIns && !limit;
    } else if (copy) {
        before = after = modify = 0;
        pause = autoIns ? !limit : 1;
    } else {
        modify = 0;
        pause = autoIns ? !limit : 1;
        before = after = !autoIns && !limit;
    }
    BT_SetDisable(37, copy ? 0 : 1);
    BT_SetDisable(51, copy ? 0 : 1);
    // Store needs a working copy and both totals within their limits; a total exactly at its limit
    // can still be stored.
    BT_SetDisable(53, copy && mm_real_time_event_cnt() <= MM_EVENTS_MAX && mm_current_protcol_sum(0) <= MM_REG_EVENTS_MAX
                          ? 0
                          : 1);
    BT_SetDisable(34, pause ? 0 : 1);
    BT_SetDisable(49, before ? 0 : 1);
    BT_SetDisable(50, after ? 0 : 1);
    BT_SetDisable(52, modify ? 0 : 1);
}

void drawAll()
{
    drawList1();
    drawList2();
    drawButtons();
    drawHeader();
    BA_RedrawMenuMacro();
}

void storeEntered(double* v)
{
    // A null value stores nothing. Otherwise adding 0.5 before the cast rounds to the nearest
    // register number, so 11.9999 becomes 12.
    if (!v)
        return;
    mm_register_store(int(*v + 0.5));
}

void selectLine(int line)
{
    const int n = mm_current_protcol_sum(0);
    // An out of range line is ignored rather than clamped, and the old selection stays.
    if (line < 1 || line > n)
        return;
    sel_list_point = line;
    str_move_point = 1;
    NB_SetVar(2, 1);
    sel_event_no = eventOfLine(line);
    // Comes before the redraw, because drawList1 lights every row while GL_MenuMacro_SetAll is
    // set.
    if (GL_MenuMacro_SetAll)
        mm_event_set_all(0);
    drawHeader();
    drawList1();
}

int editCreate(int on)
{
    if (!on)
        return 0;
    // A session already running is kept, so coming back to the page does not start the edit again.
    if (GL_MenuMacro_Edit != 1)
        mm_edit_start(GL_PrevPage);
    mm_register_data_disp_tbl_set();
    SendDummyTally(LOCAL_REG "Auto Insert", Bool(GL_MenuMacro_AT_Store == 1));
    LS_ClearData(1);
    LS_ClearData(2);
    str_move_point = 1;
    NB_SetVar(2, 1);
    NB_SetVar(4, pause_sec);
    // register_list1 counts from 1 and the wait list from 0; outside the registers CurrentDataWait
    // keeps its value.
    if (register_list1 >= 1 && register_list1 <= MM_REGISTERS)
        CurrentDataWait = RegDataWaitList[register_list1 - 1];
    // The wait is kept in milliseconds and the knob shows seconds: 250 appears as 0.25 before the
    // knob's own formatting.
    NB_SetVar(5, CurrentDataWait / 1000.0);
    drawAll();
    return 0;
}

void autoInsert() { GL_MenuMacro_AT_Store = GL_MenuMacro_AT_Store ? 0 : 1; }
void pauseSet() { mm_pause_set(pause_sec); }
void allEventSelect() { mm_event_set_all(!GL_MenuMacro_SetAll); }
void insertBefore()
{
    if (mm_event_set_before() == 0)
        GL_MenuMacro_Store = 1;
}
void insertAfter() { mm_event_set_after(); }
void modifyEvent()
{
    if (mm_event_set_modify() == 0)
        GL_MenuMacro_Store = 1;
}
void deleteEvent()
{
    mm_event_del();
    GL_MenuMacro_Store = 1;
}
void store()
{
    snprintf(gStoreValue, sizeof gStoreValue, "%d", GL_MenuMacro_Current_No);
    qlx_strncpy(GL_KnobSetVar, gStoreValue, sizeof GL_KnobSetVar);
    // Only opens the number entry, with 1 and 99 as its limits. The register is written when
    // storeEntered is called with the number.
    CreateWindow(WIN_NUMINPUT, "Store", (MsgArg) "1", (MsgArg) "99", 0, (MsgArg)&storeEntered);
}

// A button that edits the working copy: the page is drawn again while it is being edited.
template <void (*F)()>
bool edits(const char*)
{
    F();
    // The flag is tested after F, since the operation itself may have ended the session.
    if (GL_MenuMacro_Edit == 1)
        drawAll();
    return true;
}

using routes::EXACT;
using routes::call;
// Entries wrapped in edits redraw the page afterwards. Store and Exit use call, as one only opens
// a window and the other leaves the editor.
const routes::Route<bool (*)(const char* rest)> kButtons[] = {
    {LOCAL_REG "Auto Insert", EXACT, edits<autoInsert>},
    {LOCAL_REG "Pause Set", EXACT, edits<pauseSet>},
    {LOCAL_REG "All Event Select", EXACT, edits<allEventSelect>},
    {LOCAL_REG "Before", EXACT, edits<insertBefore>},
    {LOCAL_REG "After", EXACT, edits<insertAfter>},
    {LOCAL_REG "Modify", EXACT, edits<modifyEvent>},
    {LOCAL_REG "Delete", EXACT, edits<deleteEvent>},
    {LOCAL_REG "Store", EXACT, call<store>},
    {LOCAL_REG "Exit", EXACT, call<mm_register_exit>},
};

int editProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        // Requests raised between two ticks end in one redraw. The flag is cleared first, so one
        // raised while drawing is kept for the next tick.
        if (event_draw_f) {
            event_draw_f = 0;
            drawList2();
            drawButtons();
            drawHeader();
            drawList1();
            BA_RedrawMenuMacro();
        }
        // 1 means a locked register, any other nonzero value a failed file. It is cleared before
        // the window opens, so each refusal is reported once.
        if (mm_store_refusal) {
            const char* text = mm_store_refusal == 1 ? "[Store]\ncannot be executed.\nMenu macro register is locked."
                                                     : "It was not possible to make a file.";
            mm_store_refusal = 0;
            CreateWindow(WIN_MBOX, "Menu Macro", 0, (MsgArg)text, 0, 0);
        }
        return 0;
    // List rows count from 0 and selectLine from 1; knob 1 below already counts from 1.
    case LMSG_LISTSEL:
        if (ax == 1)
            selectLine((int)bx + 1);
        return 0;
    case LMSG_KNOBVAR:
        if (ax == 1)
            selectLine((int)bx);
        else if (ax == 2 && bx >= 1) {
            str_move_point = (int)bx;
            drawList1();
        }
        return 0;
    // Here bx carries the address of a double, hence the null test before it is read.
    case LMSG_KNOBFVAR:
        if (!bx)
            return 0;
        if (ax == 4)
            pause_sec = *(double*)bx;
        else if (ax == 5) {
            // Seconds to milliseconds, so 0.5 becomes 500.
            CurrentDataWait = int(*(double*)bx * 1000.0);
            GL_MenuMacro_Store = 1;
        }
        return 0;
    case LMSG_SBSEL:
        // The top visible line becomes the selection, and selectLine then ends the selection of
        // all events.
        if (GL_MenuMacro_SetAll && ax == 0 && bx == 0) {  // a drag on list 1's bar
            NB_SetVar(1, 1);
            selectLine(LS_GetTopLine(1) + 1);
        }
        return 0;
    case LMSG_BTNSEL: routes::dispatchArg(kButtons, ax); return 0;
    default: return 0;
    }
}
}  // namespace

int mm_edit_block_offset(int s, int n)
{
    if (n <= EDIT_WINDOW || s <= EDIT_WINDOW / 2)
        return 0;
    if (s < n - EDIT_WINDOW / 2)
        return s - EDIT_WINDOW / 2;
    return n - EDIT_WINDOW;
}

ProcDef pc_file_menu_macro_edit = {editProc, editCreate};

const PageRecord PageRows_MenuMacroEdit[] = {
    PAGE_ROW(0x71440002, PAGE_NAMES("File", "Shotbox, Macro", "Menu Macro", "File Edit", "Menu Macro Edit"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_file_sub, 0x71440000), PAGE_SLOT(OBJ_BT, bt_file_menu_macro_edit, 0),
                        PAGE_SLOT(OBJ_LS, ls_file_menu_macro_edit, 0), PAGE_SLOT(OBJ_NB, nb_file_menu_macro_edit, 0),
                        PAGE_SLOT(OBJ_PC, &pc_file_menu_macro_edit, 0))),
    PAGE_ROWS_END,
};
#undef LOCAL_REG
