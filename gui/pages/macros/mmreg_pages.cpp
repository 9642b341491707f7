// Macro > Menu Macro Register: Recall & Run (0x54310000), Lock, Copy, Delete and Rename
// (0x54320000 to 0x54370000) of the menu program's own 99 menu macro registers, and the hidden
// set-up page of the recorder and player (0x70460036). Nothing here is sent to the daemon but
// the run report.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/macros/macros_frame.h"
#include "pages/macros/mmpages.h"
#include "pages/macros/mmrecord.h"
#include "services/filexfer.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "widgets/rows.h"
#include "widgets/pagekit.h"
#include "widgets/regops.h"

// ================================================================ tables

#define LOCAL_MM "LOCAL@Menu Macro@Register@"
// Buttons are 84 wide and stand 98 apart: column 0 spans x 112 to 196, column 5 x 602 to 686.
#define OP_RECT(col) BT_RECT(112 + 98 * (col), 448, 196 + 98 * (col), 513)

// Shows and manages the stored registers, with the selection held in the globals that the recorder
// and player also use. On Recall & Run, selecting a register only moves register_list1; recalling
// it makes it the current one, and running it leaves a request for the next tick. The player
// reports back through the functions that the page enters in mm_run_page while it is open. Lock,
// Copy, Delete and Rename hand their messages to the shared RegOps code, which comes back through
// kMenuMacroOps. Registers are counted from 1 in the globals and from 0 in reg_data.
ButtonDef bt_menu_macro_exec[] = {
    BT_BUTTON(1, "Recall &\nRun", nullptr, BTT_EXECUTE, BT_RECT(406, 184, 490, 249), LOCAL_MM "Exec@Recall_Run#*"),
    BT_BUTTON(2, "Recall", nullptr, BTT_EXECUTE, BT_RECT(504, 184, 588, 249), LOCAL_MM "Exec@Recall#*"),
    BT_JUMPTO(3, "Menu\nMacro\nEdit", nullptr, BT_RECT(602, 184, 686, 249), "71440102"),
    BT_BUTTON(49, "Rewind", nullptr, BTT_EXECUTE, OP_RECT(0), LOCAL_MM "Exec@Rewind#*"),
    BT_BUTTON(50, "Run", nullptr, BTT_EXECUTE, OP_RECT(1), LOCAL_MM "Exec@Run#*"),
    BT_BUTTON(51, "Stop", nullptr, BTT_EXECUTE, OP_RECT(2), LOCAL_MM "Exec@Stop#*"),
    BT_END,
};
// Id 54 is the one editJumpState switches, so the pages sharing this button must keep it.
#define EDIT_JUMP BT_JUMPTO(54, "Menu\nMacro\nEdit", nullptr, OP_RECT(5), "71440102")
ButtonDef bt_menu_macro_lock[] = {
    BT_BUTTON(49, "Lock", nullptr, BTT_TOGGLE, OP_RECT(0), LOCAL_MM "Lock@Lock#*"),
    EDIT_JUMP,
    BT_END,
};
ButtonDef bt_menu_macro_copy[] = {
    BT_BUTTON(49, "Copy", nullptr, BTT_EXECUTE, OP_RECT(0), LOCAL_MM "Copy@Copy#*"),
    BT_BUTTON(50, "W/o Name", nullptr, BTT_TOGGLE, OP_RECT(1), LOCAL_MM "Copy@W/o Name#*"),
    BT_END,
};
ButtonDef bt_menu_macro_delete[] = {
    BT_BUTTON(49, "Delete", nullptr, BTT_EXECUTE, OP_RECT(0), LOCAL_MM "Delete@Delete#*"),
    EDIT_JUMP,
    BT_END,
};
ButtonDef bt_menu_macro_rename[] = {
    BT_BUTTON(49, "Rename", nullptr, BTT_KEYBOARD, OP_RECT(0), LOCAL_MM "Rename@Rename#*"),
    EDIT_JUMP,
    BT_END,
};
#undef EDIT_JUMP
// 52 and 53 are one choice: both carry the same path and differ only in the value, 0 or 1. The
// others are switches, turned over in setupProc.
ButtonDef bt_menu_macro_setup[] = {
    BT_BUTTON(49, "Pause\nAutoIns", nullptr, BTT_TOGGLE, OP_RECT(0), "LOCAL@Menu Macro@Reg@Pause Auto Insert#*"),
    BT_BUTTON(50, "Run\nRecycle", nullptr, BTT_TOGGLE, OP_RECT(1), "LOCAL@Menu Macro@Reg@Recycle#*"),
    BT_BUTTON(52, "Current\nEvent", "Event Counter Status", BTT_SELECT, OP_RECT(3), "LOCAL@Menu Macro@Reg@Event#0"),
    BT_BUTTON(53, "ALL Event", "Event Counter Status", BTT_SELECT, OP_RECT(4), "LOCAL@Menu Macro@Reg@Event#1"),
    BT_BUTTON(54, "Event Wait\nPause Time", nullptr, BTT_TOGGLE, OP_RECT(5), "LOCAL@Menu Macro@Reg@Pause Time#*"),
    BT_END,
};
#undef OP_RECT

#define KNOB_PATH(n) "Panel@Common@Knob" #n
// The range of knob 3 is only a start value; fillCommands sets its upper end to the number of
// commands in the current register.
KnobDef nb_menu_macro_exec[] = {
    NB_ROW(1, "Menu Macro\nRegister", NBF_INT, 1, 99, KNOB_PATH(0), 7),
    NB_ROW(3, "No", NBF_INT, 1, 1, KNOB_PATH(2), 7),
    NB_ROW(4, "Current\nInterval(Sec)", NBF_1DEC, 0, 0.5, KNOB_PATH(3), 70),
    NB_END,
};
KnobDef nb_menu_macro_range[] = {
    NB_ROW(1, "Menu Macro\nRegister", NBF_INT, 1, 99, KNOB_PATH(0), 7),
    NB_ROW(3, "Num", NBF_INT, 1, 99, KNOB_PATH(2), 7),
    NB_END,
};
KnobDef nb_menu_macro_copy[] = {
    NB_ROW(1, "From Reg", NBF_INT, 1, 99, KNOB_PATH(0), 7),
    NB_ROW(2, "To Reg", NBF_INT, 1, 99, KNOB_PATH(1), 7),
    NB_ROW(3, "Num", NBF_INT, 1, 99, KNOB_PATH(2), 7),
    NB_END,
};
KnobDef nb_menu_macro_rename[] = {
    NB_ROW(1, "Menu Macro\nRegister", NBF_INT, 1, 99, KNOB_PATH(0), 7),
    NB_END,
};
KnobDef nb_menu_macro_setup[] = {
    NB_ROW(4, "Pause Time\n(Sec)", NBF_1DEC, 0, 99.9, KNOB_PATH(3), 70),
    NB_END,
};
#undef KNOB_PATH

#define REG_COLS LS_COLS("No", "Name", "L/E")
#define REG_WIDTHS LS_COLS(40, 120, 50)
// List 1 holds the registers, list 2 the three lines of fillInfo, and list 3 the commands of the
// current register. The interval column exists only in this table, which is why fillRegList checks
// the page before filling it.
ListDef ls_menu_macro_exec[] = {
    LS_ROW(1, 4, 7, 100, 76, LS_COLS("No", "Name", "L/E", "Interval"), LS_COLS(36, 100, 40, 70),
           LS_COLS(1, 1, 1, 999), 0, 1, 0, 76, 252, 0),
    LS_ROW(2, 2, 3, 420, 76, LS_COLS("", "No"), LS_COLS(200, 80), LS_COLS(1, 999), 0, 1, 1, 76, 164, 0),
    LS_ROW(3, 3, 6, 100, 262, LS_COLS("No", "Event#", "Data"), LS_COLS(50, 60, 450), LS_COLS(1, 1, 999), 0, 1,
           0, 262, 416, 0),
    LS_END,
};
ListDef ls_menu_macro_range[] = {
    LS_ROW(1, 3, 12, 100, 76, REG_COLS, REG_WIDTHS, LS_COLS(1, 1, 999), 0, 0, 1, 76, 362, 1),
    LS_END,
};
ListDef ls_menu_macro_rename[] = {
    LS_ROW(1, 3, 12, 100, 76, REG_COLS, REG_WIDTHS, LS_COLS(1, 1, 999), 0, 1, 0, 76, 362, 0),
    LS_END,
};
ListDef ls_menu_macro_copy[] = {
    LS_ROW(1, 3, 12, 100, 86, REG_COLS, REG_WIDTHS, LS_COLS(1, 1, 999), 0, 0, 1, 86, 372, 1),
    LS_ROW(2, 3, 12, 440, 86, REG_COLS, REG_WIDTHS, LS_COLS(1, 1, 999), 0, 0, 1, 86, 372, 1),
    LS_END,
};
#undef REG_COLS
#undef REG_WIDTHS

// ================================================================ shared

namespace {

// The Recall & Run page beside the register operations.
enum { OP_EXEC = -1 };

struct RegRow {
    char no[8], le[4], interval[16];
};
// One set of texts serves both lists of the Copy page, as they show the same registers.
RegRow gRows[MM_REGISTERS];



// Takes the index from 0; anything outside the table, such as -1 for "no current register", counts
// as unused.
bool used(int r) { return r >= 0 && r < MM_REGISTERS && reg_data[r].first != nullptr; }

// The first register (0-based) of a range of n that stays inside the 99.
int clampStart(int start, int n)
{
    // A range of 10 from index 95 would reach past the end, so it starts at 99 - 10 = 89, which is
    // register 90. The count must not exceed 99, or the start would turn negative.
    if (start < 0)
        start = 0;
    if (start + n > MM_REGISTERS)
        start = MM_REGISTERS - n;
    return start;
}

void fillRegList(int list, bool withInterval)
{
    mm_register_data_disp_tbl_set();
    for (int r = 0; r < MM_REGISTERS; r++) {
        const MenuMacroHead& h = mm_regster_tbl[r];
        // An emptied register must not pass its old interval on to the next macro stored there.
        // This is done only for callers that ask for intervals.
        if (h.empty && withInterval)
            RegDataWaitList[r] = MM_DEFAULT_INTERVAL;
        snprintf(gRows[r].no, sizeof gRows[r].no, "%d", r + 1);
        // Empty wins over locked, so an "L" always stands for a register that holds events.
        snprintf(gRows[r].le, sizeof gRows[r].le, "%s", h.empty ? "E" : h.lock ? "L" : "");
        snprintf(gRows[r].interval, sizeof gRows[r].interval, "%.1f ", RegDataWaitList[r] / 1000.0);
        LS_SetData(list, 0, r, gRows[r].no);
        LS_SetData(list, 1, r, mm_regster_tbl[r].name);
        LS_SetData(list, 2, r, gRows[r].le);
        if (list == 1 && withInterval && GL_NowPage == 0x54310000)
            LS_SetData(list, 3, r, gRows[r].interval);
        LS_SetHStatus(list, r, h.empty ? LST_GREY : LST_NORMAL);
    }
    LS_SetNData(list, MM_REGISTERS);
    LS_RedrawData(list);
}

void enterPage()
{
    mm_register_data_default_check();
    mm_register_data_disp_tbl_set();
}

// Lock, Delete and Rename: the editor is offered only for the register being edited.
void editJumpState()
{
    BT_SetDisable(54, GL_MenuMacro_Edit == 1 && register_list1 != GL_MenuMacro_Current_No ? 1 : 0);
}

bool transferring() { return BkgdFileTransfer_Check(0) || BkgdHDDTransfer_Check(0); }

// ================================================================ Recall & Run

struct CmdRow {
    char no[12], event[12], data[512];
};
// Sized in full before any cell is set, because growing it later would move the rows whose text
// has been handed to the list.
std::vector<CmdRow> gCmdRows;  // one a command of the current register
char gInfo[3][24];

void execButtons()
{
    char caption[32];
    snprintf(caption, sizeof caption, "Recall &\nRun %d", register_list1);
    static char c1[32], c2[32];
    qlx_strncpy(c1, caption, sizeof c1);
    snprintf(c2, sizeof c2, "Recall\n %d", register_list1);
    BT_SetCaption(1, c1);
    BT_SetCaption(2, c2);
    // Rewind and Run work on the current register, while Recall works on the selected one, so only
    // the first two depend on this.
    const bool hasEvents = used(GL_MenuMacro_Current_No - 1);
    // No run may start during an edit or a transfer. The editor can be reached only while the
    // selected register is also the current one.
    if (GL_MenuMacro_Edit == 1 || transferring()) {
        for (int id : {1, 2, 49, 50, 51})
            BT_SetDisable(id, 1);
        BT_SetDisable(3, register_list1 == GL_MenuMacro_Current_No ? 0 : 1);
    } else if (GL_MenuMacro_Run == 1) {
        // During a run only Stop can be pressed; recalling another register would change the
        // current number and the step counter under the player.
        for (int id : {1, 2, 3, 49, 50})
            BT_SetDisable(id, 1);
        BT_SetDisable(51, 0);
    } else {
        for (int id : {1, 2, 3})
            BT_SetDisable(id, 0);
        BT_SetDisable(49, hasEvents ? 0 : 1);
        BT_SetDisable(50, hasEvents ? 0 : 1);
        BT_SetDisable(51, 1);
    }
}

void fillInfo()
{
    static const char* const labels[3] = {"Current Menu Macro Register", "Current Event", "Current Interval Time"};
    const int n = GL_MenuMacro_Current_No;
    const int count = mm_current_protcol_sum(n);
    snprintf(gInfo[0], sizeof gInfo[0], "%d", n);
    // An empty register shows 0/0, although the step counter itself never rests below 1.
    snprintf(gInfo[1], sizeof gInfo[1], "%d/%d", count ? register_list3 : 0, count);
    snprintf(gInfo[2], sizeof gInfo[2], "%.1f Sec", CurrentDataWait / 1000.0);
    for (int r = 0; r < 3; r++) {
        LS_SetData(2, 0, r, labels[r]);
        LS_SetData(2, 1, r, gInfo[r]);
    }
    // Yellow marks an interval that was changed by the knob but is not the register's own: with
    // 500 ms stored and 0.8 set, 800 differs from 500.
    const bool differs = n >= 1 && n <= MM_REGISTERS && CurrentDataWait != RegDataWaitList[n - 1];
    LS_SetStatus(2, 1, 2, differs ? LST_YELLOW : LST_NORMAL);
    LS_SetNData(2, 3);
    LS_RedrawData(2);
}

void fillCommands()
{
    const int n = GL_MenuMacro_Current_No;
    LS_ClearData(3);
    gCmdRows.clear();
    if (n < 1 || n > MM_REGISTERS)
        return;
    // Sized from the command sum; the loop below checks the same bound, so it never writes past
    // the rows.
    gCmdRows.resize(size_t(mm_current_protcol_sum(n)));
    int line = 0, event = 0;
    for (const MenuMacroEvent* e = reg_data[n - 1].first; e; e = e->next) {
        event++;
        for (int i = 1; i <= e->count && line < int(gCmdRows.size()); i++, line++) {
            const char* cmd = mm_event_command(e, i);
            CmdRow& row = gCmdRows[size_t(line)];
            snprintf(row.no, sizeof row.no, "%3d", line + 1);
            // The event number stands only beside its first command. Events of 3 and 2 commands
            // give five rows, with 1 in the first and 2 in the fourth.
            if (i == 1)
                snprintf(row.event, sizeof row.event, "%3d", event);
            else
                snprintf(row.event, sizeof row.event, "   ");
            mm_cmd_display(cmd ? cmd : "", row.data, sizeof row.data);
        }
    }
    for (int r = 0; r < int(gCmdRows.size()); r++) {
        LS_SetData(3, 0, r, gCmdRows[size_t(r)].no);
        LS_SetData(3, 1, r, gCmdRows[size_t(r)].event);
        LS_SetData(3, 2, r, gCmdRows[size_t(r)].data);
    }
    LS_SetNData(3, int(gCmdRows.size()));
    const int count = int(gCmdRows.size());
    // An empty register still needs a valid knob range, hence 1 to 1.
    NB_SetMinMax(3, 1, count > 0 ? count : 1);
    LS_RedrawData(3);
}

void showStep(bool highlight)
{
    // After the last command the step counter is one past the final row, so there may be no row to
    // mark.
    const int row = register_list3 - 1;
    if (row >= 0 && row < LS_GetNData(3)) {
        LS_SetHStatus(3, row, highlight ? LST_YELLOW : LST_NORMAL);
        LS_SetNowLine(3, row);
    }
    NB_SetVar(3, register_list3);
}

void runStarted()
{
    // Called when mm_macro_run has made another register current. It only shows that register; the
    // run itself starts at the tick that finds mm_run_request set.
    fillInfo();
    fillCommands();
    LS_SetNowLine(3, 0);
    NB_SetVar(3, 1);
    NB_SetVar(4, CurrentDataWait / 1000.0);
}

void stepShown(int previous)
{
    fillInfo();
    // previous is the step at which the event just played began. Its mark is taken off, and
    // showStep marks register_list3, which by now is the command to be played next.
    if (previous - 1 >= 0 && previous - 1 < LS_GetNData(3))
        LS_SetHStatus(3, previous - 1, LST_NORMAL);
    showStep(true);
}

void runEnded()
{
    // All rows are cleared, not just the last one marked. The row then shown is the first after a
    // full run, or the one where a stop left the counter.
    for (int r = 0; r < LS_GetNData(3); r++)
        LS_SetHStatus(3, r, LST_NORMAL);
    showStep(false);
    fillInfo();
}

// The player calls this after each step and at the end, which is how the buttons return to their
// idle state once a run is over.
void pageRedraw() { execButtons(); }

void selectRegister(int n)
{
    if (n < 1 || n > MM_REGISTERS)
        return;
    // Only the selection changes; the current register, its commands and its interval wait for
    // recall.
    register_list1 = n;
    LS_SetNowLine(1, n - 1);
    LS_SetFromN(1, n - 1, 1, 0);
    NB_SetVar(1, n);
    execButtons();
}

void recall()
{
    const int n = register_list1;
    CurrentDataWait = RegDataWaitList[n - 1];
    NB_SetVar(4, CurrentDataWait / 1000.0);
    // The number and the step are set before the lists are filled, because fillInfo and
    // fillCommands read both.
    GL_MenuMacro_Current_No = n;
    register_list3 = 1;
    fillInfo();
    fillCommands();
    showStep(false);
}

int execCreate(int on)
{
    if (!on) {
        // Taken back on leaving, so that the player does not call into a page that is no longer
        // shown. A run goes on without it.
        mm_run_page = MMRunPage{};
        return 0;
    }
    enterPage();
    if (GL_MenuMacro_Current_No >= 1 && GL_MenuMacro_Current_No <= MM_REGISTERS) {
        register_list1 = GL_MenuMacro_Current_No;
        // A run that began elsewhere keeps its step, and the page joins it at that point;
        // otherwise the counter goes back to the first command.
        if (GL_MenuMacro_Run != 1)
            register_list3 = 1;
    } else {
        register_list1 = 1;
        register_list3 = 1;
    }
    mm_run_page = MMRunPage{runStarted, stepShown, runEnded, pageRedraw};
    fillRegList(1, true);
    fillInfo();
    fillCommands();
    selectRegister(register_list1);
    showStep(GL_MenuMacro_Run == 1);
    NB_SetVar(4, CurrentDataWait / 1000.0);
    execButtons();
    return 0;
}

int execProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    (void)cx;
    switch (type) {
    case MSG_TICK:
        // The request comes from the buttons here or from mm_macro_run. The start may move
        // register_list3 to the beginning of an event, so the step is shown only afterwards. If a
        // transfer refuses the start, the request is dropped and not tried again.
        if (mm_run_request) {
            mm_run_request = 0;
            if (mm_current_macro_run(mm_run_report, register_list3) == 0)
                showStep(true);
            fillInfo();
            execButtons();
        }
        return 0;
    case LMSG_LISTSEL:
        // List rows count from 0 and knob values from 1, hence the added one here and not in the
        // knob case. The step can be chosen only while nothing is running, since the player owns
        // the counter during a run.
        if (ax == 1)
            selectRegister((int)bx + 1);
        else if (ax == 3 && GL_MenuMacro_Run != 1 && bx >= 0 && bx < LS_GetNData(3)) {
            register_list3 = (int)bx + 1;
            NB_SetVar(3, register_list3);
            fillInfo();
        }
        return 0;
    case LMSG_KNOBVAR:
        if (ax == 1)
            selectRegister((int)bx);
        else if (ax == 3 && GL_MenuMacro_Run != 1 && bx >= 1 && bx <= LS_GetNData(3)) {
            register_list3 = (int)bx;
            LS_SetNowLine(3, register_list3 - 1);
            fillInfo();
        }
        return 0;
    case LMSG_KNOBFVAR:
        if (ax == 4 && bx) {
            // The half rounds to the nearest millisecond: 0.3 s gives 300 even if the product
            // falls just below it.
            CurrentDataWait = int(*(double*)bx * 1000.0 + 0.5);
            fillInfo();
        }
        return 0;
    case LMSG_BTNSEL:
        if (IsPath(ax, LOCAL_MM "Exec@Recall_Run")) {
            // The recall sets the step to 1, so this always plays from the top, whereas Run alone
            // starts at the chosen step.
            recall();
            mm_run_request = 1;
            mm_run_report = 0;
        } else if (IsPath(ax, LOCAL_MM "Exec@Recall")) {
            recall();
        } else if (IsPath(ax, LOCAL_MM "Exec@Run")) {
            mm_run_request = 1;
            mm_run_report = 0;
        } else if (IsPath(ax, LOCAL_MM "Exec@Rewind")) {
            register_list3 = 1;
            LS_SetNowLine(3, 0);
            NB_SetVar(3, 1);
            fillInfo();
        } else if (IsPath(ax, LOCAL_MM "Exec@Stop")) {
            // The run flag is still 1 here, so the buttons drawn below show a running macro until
            // the player's next call ends the run.
            mm_current_macro_stop();
        }
        execButtons();
        return 0;
    default: return 0;
    }
}

// ================================================================ Lock, Delete, Rename

// The register pages keep their selection in the menu program's globals (1 to 99).
using MmRegs = RegOpsGlobalSelection<&register_from_list, &register_to_list, &register_list1, &register_list_num>;
MmRegs gRegs;

void showRange()
{
    // The clamped start is written back, so a range pushed against the end moves the selection
    // too: register 95 with 10 registers becomes 90.
    const int start = clampStart(register_list1 - 1, register_list_num);
    register_list1 = start + 1;
    LS_SetFromN(1, start, register_list_num, 0);
    if (register_list_num >= MM_REGISTERS)
        LS_SetALL(1, 1);
}

bool lockedReg(int n) { return used(n - 1) && reg_data[n - 1].lock; }

// For a range, the lamp shows the state of its first register, the same one that decides in
// toggleLock.
void lockButton() { SendDummyTally(LOCAL_MM "Lock@Lock", Bool(lockedReg(register_list1))); }

// The list and the block (the Lock lamp is the caller's).
void rangeShown(int op)
{
    // Lock also asks for the intervals, which sets those of empty registers back to the default.
    // Rename always shows a single register, the others a block.
    fillRegList(1, op == REGOP_LOCK);
    if (op == REGOP_RENAME) {
        LS_SetFromN(1, register_list1 - 1, 1, 0);
        LS_SetNowLine(1, register_list1 - 1);
    } else {
        showRange();
    }
}

void rangeRedraw(int op)
{
    rangeShown(op);
    if (op == REGOP_LOCK)
        lockButton();
    editJumpState();
}

void deleteRange(MmRegs&)
{
    const int start = clampStart(register_list1 - 1, register_list_num);
    for (int r = start; r < start + register_list_num; r++) {
        // Locked registers inside the range are passed over without a message: deleting 3 to 5
        // with 4 locked empties 3 and 5.
        if (!used(r) || reg_data[r].lock)
            continue;
        mm_register_default(r);
        mm_macro_file_del(r);
    }
    mm_register_data_disp_tbl_set();
    // The deletion can also be asked for through MM_set_del_button, so the lists are redrawn only
    // if they are on screen.
    if (GL_NowPage == 0x54360000)
        rangeRedraw(REGOP_DELETE);
    if (GL_MenuMacro_Edit == 1)
        BA_RedrawMenuMacro();
}

void renameEntered(MmRegs&, const char* text)
{
    mm_register_rename(register_list1 - 1, text);
    mm_register_data_disp_tbl_set();
    if (GL_NowPage == 0x54370000)
        rangeRedraw(REGOP_RENAME);
}

void toggleLock()
{
    const int start = clampStart(register_list1 - 1, register_list_num);
    // The first register decides for the whole range. With 3 open and 4 locked, the button locks
    // both; pressing it again opens both. Empty registers are left alone, and each changed one
    // goes to its file at once.
    const uint8_t lock = reg_data[start].lock ? 0 : 1;
    for (int r = start; r < start + register_list_num; r++) {
        if (!used(r))
            continue;
        reg_data[r].lock = lock;
        mm_macro_file_save(r);
    }
}

void lockRange(MmRegs&)
{
    toggleLock();
    rangeRedraw(REGOP_LOCK);
}

// ================================================================ Copy

int copyTotalAfter()
{
    // Adds up the commands as if the copy were done, with each target counted by its source. With
    // 10 commands in register 1, 30 in register 2 and the rest empty, copying 1 to 2 gives 20, not
    // 40.
    const int n = register_list_num;
    const int from = clampStart(register_from_list - 1, n), to = clampStart(register_to_list - 1, n);
    int total = 0;
    for (int r = 0; r < MM_REGISTERS; r++)
        total += (r >= to && r < to + n) ? reg_data[from + (r - to)].count : reg_data[r].count;
    return total;
}

void copyButtons()
{
    SendDummyTally(LOCAL_MM "Copy@W/o Name", Bool(mm_copy_name_frag));
    // Copy is already blocked when the total would just reach MM_EVENTS_MAX.
    BT_SetDisable(49, copyTotalAfter() > MM_EVENTS_MAX - 1 ? 1 : 0);
}

void copyRedraw()
{
    const int n = register_list_num;
    // Both starts are corrected in the globals, so the copy itself later uses the ranges that are
    // shown.
    register_from_list = clampStart(register_from_list - 1, n) + 1;
    register_to_list = clampStart(register_to_list - 1, n) + 1;
    fillRegList(1, false);
    fillRegList(2, false);
    LS_SetFromN(1, register_from_list - 1, n, 0);
    LS_SetFromN(2, register_to_list - 1, n, 0);
    if (n >= MM_REGISTERS) {
        LS_SetALL(1, 1);
        LS_SetALL(2, 1);
    }
    copyButtons();
    if (G_migiya)
        TDL_Put(405, 250, G_migiya);
}

void copyPair(int from, int to)
{
    MenuMacroRegister& s = reg_data[from];
    MenuMacroRegister& d = reg_data[to];
    // An empty source leaves its target untouched rather than emptying it, and a locked target is
    // never overwritten.
    if (!s.first || d.lock)
        return;
    MenuMacroEvent* copy = mm_chain_copy(s.first);
    if (!copy)
        return;
    // Must be read before the new events go in, as the naming below depends on it.
    const bool wasEmpty = d.first == nullptr;
    // Only now, with the copy in hand, are the target's old events given up.
    mm_register_release(to);
    d.first = copy;
    d.count = s.count;
    // The lock goes along, so the copy of a locked register is locked as well.
    d.lock = s.lock;
    // Without names, a target in use keeps its own name. One that was empty or has a blank name
    // gets a standard one: index 6 becomes "MMCR7".
    if (!mm_copy_name_frag)
        memcpy(d.name, s.name, sizeof d.name);
    else if (d.name[0] == '\0' || wasEmpty)
        snprintf(d.name, sizeof d.name, "MMCR%d", to + 1);
}

int copyYes(MsgArg)
{
    // Works from the globals as they stand when the question is answered. It can also be called
    // directly, when nothing would be overwritten.
    mm_register_copy_range(register_from_list, register_to_list, register_list_num);
    if (GL_NowPage == 0x54330000)
        copyRedraw();
    return 0;
}

void askCopy(MmRegs&, int, bool)
{
    const int n = register_list_num;
    const int to = clampStart(register_to_list - 1, n);
    bool anyUsed = false;
    // One used target is enough for the question, even a locked one that copyPair will then leave
    // alone.
    for (int r = to; r < to + n; r++)
        anyUsed = anyUsed || used(r);
    if (anyUsed)
        CreateWindow(WIN_MBOXYESNO, "Menu Macro Copy", 1,
                     (MsgArg) "This operation will cause the data to be\noverwritten in the register.\n\nContinue?",
                     (MsgArg)&copyYes, 0);
    else
        copyYes(0);
}

// After every selection change and on open: the lists and the knobs.
void changed(MmRegs&, int op)
{
    if (op == REGOP_COPY) {
        copyRedraw();
        NB_SetVar(1, register_from_list);
        NB_SetVar(2, register_to_list);
        NB_SetVar(3, register_list_num);
        return;
    }
    // The knobs are set after the lists, since showRange may have moved register_list1 to fit the
    // range.
    rangeShown(op);
    editJumpState();
    NB_SetVar(1, register_list1);
    if (op != REGOP_RENAME)
        NB_SetVar(3, register_list_num);
}

void rangeOpen(MmRegs&, int op)
{
    enterPage();
    // The selection is shared with other pages, so it is checked on each opening. Rename works on
    // one register, and a range left over from Lock or Delete is cut to 1.
    if (register_list1 < 1 || register_list1 > MM_REGISTERS)
        register_list1 = 1;
    if (op == REGOP_RENAME)
        register_list_num = 1;
}

// ALL: the whole 99 or one register.
void allOrOne() { register_list_num = register_list_num < MM_REGISTERS ? MM_REGISTERS : 1; }

int gNoDetail = 0;

// The shared register operations reach this family through these functions. Unlike reg_data, they
// get register numbers from 1, so each access takes one off.
const RegOpsFamily<MmRegs> kMenuMacroOps = [] {
    RegOpsFamily<MmRegs> d{};
    d.local = "LOCAL@Menu Macro@Register";
    d.detailRedraw = &gNoDetail;
    d.regs = [](const MmRegs&) { return (int)MM_REGISTERS; };
    d.first = [](const MmRegs&) { return 1; };
    d.woName = [](MmRegs&) { return &mm_copy_name_frag; };
    d.deleteTitle = [](const MmRegs&) { return "Menu Macro Delete"; };
    d.deleteText = "This operation will cause the data to be\ndeleted in the register.\n\nContinue?";
    d.name = [](const MmRegs&, int n) { return (const char*)reg_data[n - 1].name; };
    d.locked = [](const MmRegs&, int n) { return lockedReg(n); };
    d.sendLock = lockRange;
    d.sendDelete = deleteRange;
    d.sendRename = renameEntered;
    d.sendDual = askCopy;
    d.singleOpen = rangeOpen;
    d.singleAll = [](MmRegs&) { allOrOne(); };
    // Copying changes the registers only in memory; their files are written here, for all
    // registers, when the page is left.
    d.dualClose = [](MmRegs&, int) {
        for (int i = 0; i < MM_REGISTERS; i++)
            mm_macro_file_save(i);
    };
    d.dualOpen = [](MmRegs&, int) { enterPage(); };
    d.dualAll = [](MmRegs&, int) { allOrOne(); };
    d.quietLamps = true;
    d.arrowX = -1;  // copyRedraw draws it at x 405 on every change
    d.selFirst = 1;
    d.changed = changed;
    return d;
}();

void askDelete() { RegOps_AskDelete(kMenuMacroOps, gRegs); }
void askRename() { RegOps_AskRename(kMenuMacroOps, gRegs); }

// ================================================================ set-up page

void setupStates()
{
    SendDummyTally("LOCAL@Menu Macro@Reg@Pause Auto Insert", Bool(SL_Reg_Pause_Auto_Insert));
    SendDummyTally("LOCAL@Menu Macro@Reg@Recycle", Bool(SL_Reg_Recycle));
    // Sent as a value and not as on or off, because two buttons share this path and the value
    // tells which of them is lit.
    SendDummyTally("LOCAL@Menu Macro@Reg@Event", SL_Reg_Event ? "1" : "0");
    SendDummyTally("LOCAL@Menu Macro@Reg@Pause Time", Bool(SL_Reg_PauseTime));
}

int setupCreate(int on)
{
    if (!on)
        return 0;
    setupStates();
    NB_SetVar(4, event_pause_sec);
    return 0;
}

int setupProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == LMSG_KNOBFVAR && ax == 4 && bx) {
        // One value with two uses: the length of the pauses the recorder inserts, and the player's
        // wait between events while SL_Reg_PauseTime is on.
        event_pause_sec = *(double*)bx;
        return 0;
    }
    if (type != LMSG_BTNSEL || !ax)
        return 0;
    const char* path = (const char*)ax;
    if (strcmp(path, "LOCAL@Menu Macro@Reg@Pause Auto Insert") == 0)
        SL_Reg_Pause_Auto_Insert = !SL_Reg_Pause_Auto_Insert;
    else if (strcmp(path, "LOCAL@Menu Macro@Reg@Recycle") == 0)
        SL_Reg_Recycle = !SL_Reg_Recycle;
    else if (strcmp(path, "LOCAL@Menu Macro@Reg@Pause Time") == 0)
        SL_Reg_PauseTime = !SL_Reg_PauseTime;
    else if (strcmp(path, "LOCAL@Menu Macro@Reg@Event") == 0)
        SL_Reg_Event = bx ? SameText((const char*)bx, "1") : SL_Reg_Event;
    else
        return 0;
    // Reached only when a setting was handled; it sends all four states again so that the lamps
    // follow.
    setupStates();
    return 0;
}

template <int Op>
int pageProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    // A page's handlers get no operation number, so each page has its own instance with Op fixed.
    // OP_EXEC goes to this file's own functions, the rest to the shared ones.
    if (Op == OP_EXEC)
        return execProc(type, ax, bx, cx, dx);
    if (Op == REGOP_COPY)
        return RegOps_DualProc(kMenuMacroOps, gRegs, Op, type, ax, bx, cx);
    RegOps_SingleProc(kMenuMacroOps, gRegs, Op, type, ax, bx, cx);
    return 0;
}
template <int Op>
int pageCreate(int on)
{
    if (Op == OP_EXEC)
        return execCreate(on);
    if (Op == REGOP_COPY)
        return RegOps_DualCreate(kMenuMacroOps, gRegs, Op, on);
    return RegOps_SingleCreate(kMenuMacroOps, gRegs, Op, on);
}
}  // namespace

// Copying 1 to 3 onto 2 to 4 runs backwards, 3 to 4, then 2 to 3, then 1 to 2; forwards, register
// 1 would end up in all of them. The files are not written here.
void mm_register_copy_range(int from, int to, int n)
{
    if (n < 1 || n > MM_REGISTERS)
        return;
    // Clamped before the comparison, since different numbers can end up as the same range: 95 and
    // 99 with 10 registers both become 90.
    from = clampStart(from - 1, n);
    to = clampStart(to - 1, n);
    if (from == to)
        return;
    // Overlapping ranges copy away from the overlap first.
    if (to < from)
        for (int i = 0; i < n; i++)
            copyPair(from + i, to + i);
    else
        for (int i = n - 1; i >= 0; i--)
            copyPair(from + i, to + i);
    mm_register_data_disp_tbl_set();
}

void mm_register_lock_range(int first, int n)
{
    // Turns the lock over as the button does, by the first register's state, and leaves this range
    // selected for the register pages.
    register_list1 = first;
    register_list_num = n;
    toggleLock();
    mm_register_data_disp_tbl_set();
}

int MM_Register_Edit_line(int number)
{
    // A number out of range selects register 1 and is not reported, as the result is always 0.
    register_list1 = number >= 1 && number <= MM_REGISTERS ? number : 1;
    return 0;
}

int MM_set_rename_button(int index)
{
    if (index < 0 || index >= MM_REGISTERS)
        return -1;
    // The selection moves even if the register is empty or locked; in that case nothing is asked
    // and the result is still 0.
    register_list1 = index + 1;
    if (!used(index) || reg_data[index].lock)
        return 0;
    askRename();
    return 0;
}

int MM_set_del_button(int index, int count)
{
    if (index < 0 || index >= MM_REGISTERS)
        return -1;
    register_list1 = index + 1;
    // A count out of range means one register. Locked ones are not sorted out here but passed over
    // by deleteRange.
    register_list_num = count >= 1 && count <= MM_REGISTERS ? count : 1;
    askDelete();
    return 0;
}

ProcDef pc_menu_macro_register_exec = {pageProc<OP_EXEC>, pageCreate<OP_EXEC>};
ProcDef pc_menu_macro_register_lock = {pageProc<REGOP_LOCK>, pageCreate<REGOP_LOCK>};
ProcDef pc_menu_macro_register_copy = {pageProc<REGOP_COPY>, pageCreate<REGOP_COPY>};
ProcDef pc_menu_macro_register_delete = {pageProc<REGOP_DELETE>, pageCreate<REGOP_DELETE>};
ProcDef pc_menu_macro_register_rename = {pageProc<REGOP_RENAME>, pageCreate<REGOP_RENAME>};
ProcDef pc_menu_macro_register_setup = {setupProc, setupCreate};
#undef LOCAL_MM

// ================================================================ page rows

#define MMR(id, tab, name, ls, bt, nb, pc)                                                          \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Macro", "Menu Macro Register", name),                                      \
        PAGE_MAIN_FRAME(vf_macro, 3, hf_menu_macro, tab), PAGE_BT(bt), PAGE_LS(ls), PAGE_NB(nb), PAGE_PC(pc))

// Each row ties a page number to its tables. Lock and Delete share the range list and knobs, so a
// change to either table shows on both pages. The last entry marks the end and must stay last.
const PageRecord PageRows_MenuMacroRegister[] = {
    MMR(0x54310000, 1, "Recall & Run", ls_menu_macro_exec, bt_menu_macro_exec, nb_menu_macro_exec,
        pc_menu_macro_register_exec),
    MMR(0x54320000, 2, "Lock", ls_menu_macro_range, bt_menu_macro_lock, nb_menu_macro_range,
        pc_menu_macro_register_lock),
    MMR(0x54330000, 3, "Copy", ls_menu_macro_copy, bt_menu_macro_copy, nb_menu_macro_copy,
        pc_menu_macro_register_copy),
    MMR(0x54360000, 6, "Delete", ls_menu_macro_range, bt_menu_macro_delete, nb_menu_macro_range,
        pc_menu_macro_register_delete),
    MMR(0x54370000, 7, "Rename", ls_menu_macro_rename, bt_menu_macro_rename, nb_menu_macro_rename,
        pc_menu_macro_register_rename),
    PAGE_ROW(0x70460036, PAGE_NAMES("Macro", "Menu Macro Register", "Recall & Run", "Setup"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_sub, 0x54310000), PAGE_SLOT(OBJ_VF, vf_macro, 3),
                        PAGE_SLOT(OBJ_BT, bt_menu_macro_setup, 0), PAGE_SLOT(OBJ_NB, nb_menu_macro_setup, 0),
                        PAGE_SLOT(OBJ_PC, &pc_menu_macro_register_setup, 0))),
    PAGE_ROWS_END,
};
#undef MMR
