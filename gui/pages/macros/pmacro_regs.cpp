// Macro > Register: Lock, Copy, Delete and Rename (0x54120000 to 0x54170000) of the control
// panel's 250 panel macro registers, listed from the register list cache and changed only by
// "put" lines; and the hand-over to the macro editors (fetching a register's file for the
// off-line editor, sending a stored one back, handing a register to the on-line editor).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "common/boardfs.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/groupcalls/macro_hooks.h"
#include "pages/macros/macros_frame.h"
#include "pages/macros/pmacro.h"
#include "pages/opkit/pmr.h"
#include "services/filexfer.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "widgets/rows.h"
#include "widgets/pagekit.h"
#include "widgets/regops.h"

// ================================================================ tables

#define LOCAL_REG "LOCAL@Macro@Register@"
// Columns repeat every 98 pixels and each button is 84 wide, which leaves a gap of 14. Column 4,
// for example, runs from 112 + 392 = 504 to 196 + 392 = 588.
#define OP_RECT(col) BT_RECT(112 + 98 * (col), 448, 196 + 98 * (col), 513)
// Ids 53 and 54 are the ones the two grayout functions disable, and pageProc matches the two paths
// before RegOps sees them, so ids and paths must change together. There is no trailing comma,
// because each table supplies it.
#define EDITORS                                                                                          \
    BT_BUTTON(53, "On Line\nEdit", nullptr, BTT_JUMP, OP_RECT(4), "LOCAL@File@Single@OnlineEdit#*"),   \
        BT_BUTTON(54, "Off Line\nEdit", nullptr, BTT_JUMP, OP_RECT(5), "LOCAL@File@Single@OfflineEdit#*")
ButtonDef bt_macro_register_lock[] = {
    BT_BUTTON(49, "Lock", nullptr, BTT_TOGGLE, OP_RECT(0), LOCAL_REG "Lock@Lock#*"),
    EDITORS,
    BT_END,
};
// Copy has no editor buttons, which is why pageProc skips its editor branches for this page.
ButtonDef bt_macro_register_copy[] = {
    BT_BUTTON(49, "Copy", nullptr, BTT_EXECUTE, OP_RECT(0), LOCAL_REG "Copy@Copy#*"),
    BT_BUTTON(50, "W/o Name", nullptr, BTT_TOGGLE, OP_RECT(1), LOCAL_REG "Copy@W/o Name#*"),
    BT_END,
};
ButtonDef bt_macro_register_delete[] = {
    BT_BUTTON(49, "Delete", nullptr, BTT_EXECUTE, OP_RECT(0), LOCAL_REG "Delete@Delete#*"),
    EDITORS,
    BT_END,
};
ButtonDef bt_macro_register_rename[] = {
    BT_BUTTON(49, "Rename", nullptr, BTT_KEYBOARD, OP_RECT(0), LOCAL_REG "Rename@Rename#*"),
    EDITORS,
    BT_END,
};
#undef EDITORS
#undef OP_RECT

#define KNOB(id, caption) NB_ROW(id, caption, NBF_INT, 1, 250, "Panel@Common@Knob" #id, 7)
// The knobs count registers from 1 to 250 while the selection globals count from 0, so changed()
// adds 1 on the way out. Id 2 is left out here because only Copy has a second register to choose.
KnobDef nb_macro_register_lock[] = {
    NB_ROW(1, "Macro Reg", NBF_INT, 1, 250, "Panel@Common@Knob0", 7),
    NB_ROW(3, "Num", NBF_INT, 1, 250, "Panel@Common@Knob2", 7),
    NB_END,
};
KnobDef nb_macro_register_delete[] = {
    NB_ROW(1, "Macro Reg", NBF_INT, 1, 250, "Panel@Common@Knob0", 7),
    NB_ROW(3, "Num", NBF_INT, 1, 250, "Panel@Common@Knob2", 7),
    NB_END,
};
KnobDef nb_macro_register_copy[] = {
    NB_ROW(1, "From Reg", NBF_INT, 1, 250, "Panel@Common@Knob0", 7),
    NB_ROW(2, "To Reg", NBF_INT, 1, 250, "Panel@Common@Knob1", 7),
    NB_ROW(3, "Num", NBF_INT, 1, 250, "Panel@Common@Knob2", 7),
    NB_END,
};
// Rename works on one register, so there is no Num knob, and changed() must not set knob 3 for
// this page.
KnobDef nb_macro_register_rename[] = {
    NB_ROW(1, "Macro Reg", NBF_INT, 1, 250, "Panel@Common@Knob0", 7),
    NB_END,
};
#undef KNOB

#define REG_COLS LS_COLS("No", "Name", "L/E", "")
#define REG_WIDTHS LS_COLS(30, 110, 30, 0)
ListDef ls_macro_register_single[] = {
    LS_ROW(1, 4, 12, 100, 96, REG_COLS, REG_WIDTHS, LS_COLS(1, 1, 1, 999), 0, 0, 1, 96, 383, 1),
    LS_END,
};
ListDef ls_macro_register_rename[] = {
    LS_ROW(1, 4, 12, 100, 96, REG_COLS, REG_WIDTHS, LS_COLS(1, 1, 1, 999), 0, 1, 0, 96, 383, 0),
    LS_END,
};
ListDef ls_macro_register_dual[] = {
    LS_ROW(1, 4, 12, 100, 96, REG_COLS, REG_WIDTHS, LS_COLS(1, 1, 1, 999), 0, 0, 1, 96, 383, 1),
    LS_ROW(2, 4, 12, 480, 96, REG_COLS, REG_WIDTHS, LS_COLS(1, 1, 1, 999), 0, 0, 1, 96, 383, 1),
    LS_END,
};
#undef REG_COLS
#undef REG_WIDTHS

// The first number of each row is the tab number that the MR rows at the end of the file pass for
// the same page.
HFDef hf_macro_register[] = {
    HF_ROW(2, "Lock", 0x54120000),
    HF_ROW(3, "Copy", 0x54130000),
    HF_ROW(6, "Delete", 0x54160000),
    HF_ROW(7, "Rename", 0x54170000),
    HF_END,
};

// ================================================================ state

MacroRow MacroC[PMACRO_REGISTERS], MacroA[PMACRO_REGISTERS], MacroB[PMACRO_REGISTERS];
// Selections are zero-based: C serves Lock, Delete and Rename, while A is the source and B the
// destination of Copy. MacroListNum is the length of the range and is shared by the pages, so a
// page can open with the length another one left.
int MacroListSelC = 0, MacroListSelA = 0, MacroListSelB = 0, MacroListNum = 1, MacroWOName = 0;
// Id of the error pane shown when a file could not be sent back, or 0 for none. When that pane
// closes, pageProc goes to page 0x71420003.
static int StoreError_PaneID = 0;

char GL_MacroEditNoName[128];
// Zero-based, unlike GL_Macro_Online_MacroRegNo, which is one-based and uses 0 for "no register".
int GL_Macro_Offline_MacroRegNo = 0;
char GL_Macro_Offline_OriginalName[128];
int GL_Macro_Offline_RegStore = 0;
int MacroOffline_isHDDorMC = 0;
int GL_Macro_Offline_StoreSel = 0;
PageId GL_Macro_Offline_ChangePageID = 0;
int GL_Macro_Online_MacroRegNo = 0;
char GL_Macro_Online_MacroRegName[99][64];
int GL_Macro_Online_EditModeEnable = 0;

#define MACRO_MASK "0000100000000000"
#define ONLINE "Macro@Reg@On Line Edit@"

namespace {

// One number text per register, shared by all lists. Both Copy lists write the same text for the
// same row, so they do not disturb each other.
char gNo[PMACRO_REGISTERS][12];
XferNode* gXfer = nullptr;  // the one transfer of the editors' hand-over

// The lock state is read from MacroC whichever page asks, and an index out of range counts as not
// locked.
bool locked(int r) { return r >= 0 && r < PMACRO_REGISTERS && MacroC[r].state[0] == 'L'; }
// There is no range check here, so the caller must pass a valid row.
bool empty(const MacroRow* rows, int r) { return rows[r].state[0] == 'E'; }

// Moves the start back so that the whole range fits: start 248 with n 5 would end at 253, so it
// becomes 245, which is registers 246 to 250. With n 250 the start is always 0. n must not exceed
// 250, or the result would be negative.
int clampStart(int start, int n)
{
    if (start < 0)
        start = 0;
    if (start + n > PMACRO_REGISTERS)
        start = PMACRO_REGISTERS - n;
    return start;
}

// The list's start: "E" until the register's line says otherwise.
void decodeRow(MacroRow* rows, int r)
{
    strcpy(rows[r].state, "E");
    rows[r].name[0] = '\0';
    // The register number inside the line picks the row that is written; r only picks the line.
    if (const char* line = Register_Tally_Macro(0, r))
        macro_setdata(line, rows);
}

// A new line of the register: a line that does not decode leaves the row as it was.
void updateRow(MacroRow* rows, int r)
{
    if (const char* line = Register_Tally_Macro(0, r))
        macro_setdata(line, rows);
}

// Writes one row without redrawing, so a caller can fill many rows and call LS_RedrawData once.
void showRow(int list, const MacroRow* rows, int r)
{
    snprintf(gNo[r], sizeof gNo[r], "%d", r + 1);
    LS_SetData(list, 0, r, gNo[r]);
    LS_SetData(list, 1, r, rows[r].name);
    LS_SetData(list, 2, r, rows[r].state);
    LS_SetData(list, 3, r, "");
    LS_SetHStatus(list, r, empty(rows, r) ? LST_GREY : LST_NORMAL);
}

void fillList(int list, MacroRow* rows)
{
    for (int r = 0; r < PMACRO_REGISTERS; r++) {
        decodeRow(rows, r);
        showRow(list, rows, r);
    }
    LS_SetNData(list, PMACRO_REGISTERS);
    LS_RedrawData(list);
}

// Reports the state of the first register of the selection, as last decoded into MacroC.
void lockEcho() { SendDummyTally(LOCAL_REG "Lock@Lock", Bool(locked(MacroListSelC))); }

void showRange(int list, int start)
{
    LS_SetFromN(list, start, MacroListNum, 3);
    if (MacroListNum >= PMACRO_REGISTERS)
        LS_SetALL(list, 1);
}

// Both buttons depend on the selected register and its lock state, so this has to run after a
// change of either.
void editorButtons()
{
    macro_set_onlineeditbutton_grayout();
    macro_set_offlineeditbutton_grayout();
}

// The macro registers' pages keep their selection in the Macro globals.
using MacroRegs = RegOpsGlobalSelection<&MacroListSelA, &MacroListSelB, &MacroListSelC, &MacroListNum>;
MacroRegs gRegs;

// After every selection change: the lists, the knobs and the editors' buttons.
void changed(MacroRegs&, int op)
{
    if (op == REGOP_COPY) {
        MacroListSelA = clampStart(MacroListSelA, MacroListNum);
        MacroListSelB = clampStart(MacroListSelB, MacroListNum);
        showRange(1, MacroListSelA);
        showRange(2, MacroListSelB);
        NB_SetVar(1, MacroListSelA + 1);
        NB_SetVar(2, MacroListSelB + 1);
        NB_SetVar(3, MacroListNum);
        return;
    }
    // Rename ignores MacroListNum on purpose: with 250 left over from another page, clampStart
    // would turn every selection into 0.
    if (op == REGOP_RENAME) {
        LS_SetFromN(1, MacroListSelC, 1, 0);
        LS_SetNowLine(1, MacroListSelC);
    } else {
        MacroListSelC = clampStart(MacroListSelC, MacroListNum);
        showRange(1, MacroListSelC);
    }
    NB_SetVar(1, MacroListSelC + 1);
    if (op != REGOP_RENAME)
        NB_SetVar(3, MacroListNum);
    editorButtons();
}

void sendLock(MacroRegs&)
{
    // The range goes out one-based with its last register included: selection 9 and length 5 give
    // 10,14. The new state is the opposite of the first register's, so a mixed range ends up with
    // one state.
    const int first = MacroListSelC + 1;
    Net_SendCommandFormat("put Macro@Register@Lock@Lock#%s,%d,%d,%s", MACRO_MASK, first, first + MacroListNum - 1,
                          Bool(!locked(MacroListSelC)));
    // Nothing here has changed MacroC, so this echo still carries the old state. The row changes
    // only when the register's new line arrives.
    lockEcho();
}

void sendDelete(MacroRegs&)
{
    const int first = MacroListSelC + 1;
    Net_SendCommandFormat("put Macro@Register@Delete@Delete#%s,%d,%d", MACRO_MASK, first, first + MacroListNum - 1);
}

// Null text counts as empty. A name that is empty after StrRegName sends nothing, so the register
// keeps its name.
void sendRename(MacroRegs&, const char* text)
{
    char name[32];
    qlx_strncpy(name, text ? text : "", sizeof name);
    StrRegName(name);
    if (!name[0])
        return;
    Net_SendCommandFormat("put Macro@Register@Rename@Rename#%s,%d,%s", MACRO_MASK, MacroListSelC + 1, name);
}

// The source is sent as first and last register, the destination as its first register only. With
// source 0, length 3 and destination 9 the numbers are 1,3 and 10. It is called directly or as the
// message box's callback, and it reads the globals at that moment.
int copyYes(MsgArg)
{
    Net_SendCommandFormat("put Macro@Register@Copy@Copy#%s,%d,%d,%s,%d,%s", "MACRO", MacroListSelA + 1,
                          MacroListSelA + MacroListNum, "MACRO", MacroListSelB + 1, Bool(MacroWOName));
    return 0;
}

void sendCopy(MacroRegs&, int, bool)
{
    if (empty(MacroB, MacroListSelB))
        copyYes(0);
    else
        CreateWindow(WIN_MBOXYESNO, "Macro Copy", 1,
                     (MsgArg) "This operation will cause the data to be\noverwritten in the register.\n\nContinue?",
                     (MsgArg)&copyYes, 0);
}

// The register number is cleared before the "add" lines, so a number from an earlier visit cannot
// move the selection: followPanel rejects 0 until a Recall line brings a new one.
void onlineSubscribe(bool on)
{
    if (on) {
        GL_Macro_Online_MacroRegNo = 0;
        GL_Macro_Online_TrueOrFalse = 0;
        Net_SendCommand("add " ONLINE "Macro Edit Mode");
        Net_SendCommand("add " ONLINE "Recall");
    } else {
        Net_SendCommand("remove " ONLINE "Recall");
        Net_SendCommand("remove " ONLINE "Macro Edit Mode");
    }
}

void singleClose(MacroRegs&, int)
{
    Register_StatusReport(0);
    onlineSubscribe(false);
}

// Coming back from the off-line editor passes through here: if a work file is present,
// macro_offline_store_result starts sending it to the panel. The selection is then brought into
// range, for Rename without regard to the length, as in changed().
void singleOpen(MacroRegs&, int op)
{
    Register_StatusReport(1);
    fillList(1, MacroC);
    macro_offline_store_result();
    if (op == REGOP_RENAME)
        MacroListSelC = MacroListSelC < 0 || MacroListSelC >= PMACRO_REGISTERS ? 0 : MacroListSelC;
    else
        MacroListSelC = clampStart(MacroListSelC, MacroListNum);
    onlineSubscribe(true);
}

// The panel edits a register: the list follows it (true when it moved the selection).
bool followPanel(int op, int reg)
{
    // reg is one-based, so 0 is refused here and leaves the selection alone.
    if (reg < 1 || reg > PMACRO_REGISTERS)
        return false;
    MacroListSelC = reg - 1;
    changed(gRegs, op);
    return true;
}

// Edit mode and register number may arrive in either order. A Recall of 12 with edit mode off is
// only remembered; when "true" follows, row 11 is selected. With edit mode already on, Recall
// moves the selection at once. Text that is not a number becomes 0 in atoi and is ignored.
bool onlineTally(MacroRegs&, int op, MsgArg ax, MsgArg bx)
{
    const char* path = (const char*)ax;
    const char* value = (const char*)bx;
    if (!path || !value)
        return false;
    bool moved = false;
    if (strcmp(path, ONLINE "Macro Edit Mode") == 0) {
        GL_Macro_Online_EditModeEnable = strcmp(value, "true") == 0;
        if (GL_Macro_Online_EditModeEnable)
            moved = followPanel(op, GL_Macro_Online_MacroRegNo);
    } else if (strcmp(path, ONLINE "Recall") == 0) {
        const int n = atoi(value);
        if (n >= 1 && n <= PMACRO_REGISTERS) {
            GL_Macro_Online_MacroRegNo = n;
            if (GL_Macro_Online_EditModeEnable)
                moved = followPanel(op, n);
        }
    } else {
        return false;
    }
    // Needed even when the selection did not move, because the on-line button also depends on the
    // edit mode and the panel's register.
    editorButtons();
    return moved;
}

// A register's new line: its row (the Lock lamp follows when it is the selected one).
bool singleRegister(MacroRegs&, MsgArg ax, MsgArg, MsgArg cx)
{
    if (ax != 9 || cx < 0 || cx >= PMACRO_REGISTERS)
        return false;
    updateRow(MacroC, (int)cx);
    showRow(1, MacroC, (int)cx);
    LS_RedrawData(1);
    editorButtons();
    return cx == MacroListSelC;
}

void dualRegister(MacroRegs&, MsgArg ax, MsgArg, MsgArg cx)
{
    if (ax != 9 || cx < 0 || cx >= PMACRO_REGISTERS)
        return;
    // Source and destination lists both show all 250 registers, so one new line changes a row in
    // each.
    updateRow(MacroA, (int)cx);
    updateRow(MacroB, (int)cx);
    showRow(1, MacroA, (int)cx);
    showRow(2, MacroB, (int)cx);
    LS_RedrawData(1);
    LS_RedrawData(2);
}

// Unlike singleOpen, this neither subscribes to the on-line editor's lines nor sends a work file
// back, and it leaves MacroC as it was.
void dualOpen(MacroRegs&, int)
{
    Register_StatusReport(1);
    fillList(1, MacroA);
    fillList(2, MacroB);
}

int gNoDetail = 0;

// The initialisers are positional, so each nullptr holds the place of a hook this family does not
// use. Adding or removing one shifts all the hooks after it.
const RegOpsFamily<MacroRegs> kMacroOps = {
    "LOCAL@Macro@Register", &gNoDetail, [](const MacroRegs&) { return (int)PMACRO_REGISTERS; },
    [](const MacroRegs&) { return 1; }, nullptr, 0, [](MacroRegs&) { return &MacroWOName; },
    [](const MacroRegs&) { return "Macro Delete"; }, [](const MacroRegs&, int j) { return (const char*)MacroC[j].name; },
    [](const MacroRegs&, int j) { return locked(j); }, nullptr, nullptr,
    sendLock, nullptr, sendDelete, sendRename, sendCopy,
    singleClose, singleOpen, nullptr, nullptr, nullptr, nullptr,
    [](MacroRegs&) {
        // The list's ALL state becomes the length: 250 or 1. With all registers chosen the range
        // can only start at 0.
        MacroListNum = LS_GetALL(1) ? PMACRO_REGISTERS : 1;
        if (MacroListNum == PMACRO_REGISTERS)
            MacroListSelC = 0;
    },
    nullptr, nullptr, singleRegister, nullptr, onlineTally, nullptr,
    [](MacroRegs&, int) { Register_StatusReport(0); }, dualOpen, nullptr, {nullptr, nullptr}, {nullptr, nullptr},
    nullptr, [](MacroRegs&, int list) { MacroListNum = LS_GetALL(list) ? PMACRO_REGISTERS : 1; }, nullptr, nullptr,
    dualRegister, nullptr, nullptr,
    nullptr, true, nullptr, nullptr, sizeof MacroC[0].name, nullptr, 0, 0, changed,
};

// Op is a template argument, so each page gets its own plain function to put in its ProcDef. The
// editor messages are taken out first and the rest goes to the shared RegOps code.
template <int Op>
int pageProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    if (Op != REGOP_COPY && type == LMSG_PANEQUIT) {
        // Only the pane of a failed send-back leads to the editor page. The work file still exists
        // then, because sentBack removes it only on success.
        if (StoreError_PaneID && ax == StoreError_PaneID) {
            StoreError_PaneID = 0;
            GL_CreatePage = 0x71420003;
        }
        return 0;
    }
    if (Op != REGOP_COPY && type == LMSG_BTNSEL && IsPath(ax, "LOCAL@File@Single@OnlineEdit")) {
        macro_online_edit_sel();
        return 0;
    }
    if (Op != REGOP_COPY && type == LMSG_BTNSEL && IsPath(ax, "LOCAL@File@Single@OfflineEdit")) {
        macro_offline_edit_sel();
        return 0;
    }
    if (Op == REGOP_COPY)
        return RegOps_DualProc(kMacroOps, gRegs, Op, type, ax, bx, cx);
    RegOps_SingleProc(kMacroOps, gRegs, Op, type, ax, bx, cx);
    return 0;
}
template <int Op>
int pageCreate(int on)
{
    return Op == REGOP_COPY ? RegOps_DualCreate(kMacroOps, gRegs, Op, on) : RegOps_SingleCreate(kMacroOps, gRegs, Op, on);
}

// ================================================================ editors' hand-over

const char* panelId() { return DEV_MyPnl[0] ? DEV_MyPnl[0]->id : ""; }

bool workFileExists()
{
    struct stat st;
    // lstat does not follow symbolic links, so a link under this name does not count as a work
    // file.
    return lstat(PanelPath(MacroEditFile).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int fetched(int, int, const char*, const char*)
{
    // The result is read before the list is removed, since the state belongs to the transfer node.
    const bool ok = gXfer && gXfer->state == XFER_OK;
    File_XferList_RemoveAll(&gXfer);
    // The editor page opens only here, once the file has arrived; macro_offline_edit_sel returns
    // while the transfer is still under way.
    if (ok)
        GL_CreatePage = 0x71420003;
    else
        PaneMessage_Create("Error", 2, "The file was not able to be read.");
    return 0;
}

int sentBack(int, int, const char*, const char*)
{
    const bool ok = gXfer && gXfer->state == XFER_OK;
    File_XferList_RemoveAll(&gXfer);
    const int r = GL_Macro_Offline_MacroRegNo;
    if (ok) {
        if (r >= 0 && r < PMACRO_REGISTERS) {
            // The list gets the name at once, without waiting for the register's new line. The
            // row's state is left alone.
            qlx_strncpy(MacroC[r].name, GL_Macro_Offline_OriginalName, 12);
            // On these three pages list 1 shows MacroC. On Copy it shows MacroA, so drawing this
            // row there would mix the two.
            if (GL_NowPage == 0x54120000 || GL_NowPage == 0x54160000 || GL_NowPage == 0x54170000) {
                showRow(1, MacroC, r);
                LS_RedrawData(1);
            }
        }
        // The file's presence is what makes singleOpen send it, so it has to go after success.
        // After a failure it stays, and the next opening of a single page tries again.
        board_remove(PanelPath(MacroEditFile));
    } else {
        StoreError_PaneID = PaneMessage_Create("Error", 2, "It was not possible to make a file.");
    }
    // A page change that was held until the transfer ended is carried out now, whether it
    // succeeded or not. The flag is cleared first so it happens once.
    if (GL_Macro_Offline_StoreSel == 1) {
        GL_Macro_Offline_StoreSel = 0;
        GL_CreatePage = GL_Macro_Offline_ChangePageID;
    }
    return 0;
}

}  // namespace

// Decodes the cache into MacroC without touching any list on screen.
void macro_rows_fill()
{
    for (int r = 0; r < PMACRO_REGISTERS; r++)
        decodeRow(MacroC, r);
}

void macro_rows_update(int index)
{
    if (index >= 0 && index < PMACRO_REGISTERS)
        updateRow(MacroC, index);
}

// Returns the zero-based row, or -1 for a line it refuses. All checks come before the first write,
// so a refused line leaves the rows untouched. A register field of "12" fills row 11 and returns
// 11.
int macro_setdata(const char* line, MacroRow* rows)
{
    if (!line)
        return -1;
    char copy[256];
    // The split works on a copy, so the caller's line stays whole.
    qlx_strncpy(copy, line, sizeof copy);
    char* fields[7];
    if (SplitVars(copy, fields, 7) != 6)  // a seventh part: more fields than the line has
        return -1;
    char* end = nullptr;
    const long reg = strtol(fields[0], &end, 10);
    // Refuses an empty number, trailing characters as in "12x", and anything outside 1 to 250.
    if (!fields[0][0] || *end || reg < 1 || reg > PMACRO_REGISTERS)
        return -1;
    MacroRow& row = rows[reg - 1];
    qlx_strncpy(row.name, fields[2], 12);
    // The state becomes "L", "E" or an empty string. The empty mark is tested last, so it wins
    // over a lock mark.
    strcpy(row.state, fields[3][0] == 'L' ? "L" : "");
    if (fields[1][0] == 'E')
        strcpy(row.state, "E");
    return int(reg - 1);
}

void macro_set_offlineeditbutton_grayout() { BT_SetDisable(54, locked(MacroListSelC) ? 1 : 0); }

void macro_set_onlineeditbutton_grayout()
{
    // While the panel edits one register, the button works only for that one: with 5 on the panel
    // and selection 3 (register 4), it is disabled.
    const bool other = GL_Macro_Online_EditModeEnable && GL_Macro_Online_MacroRegNo != MacroListSelC + 1;
    BT_SetDisable(53, other || locked(MacroListSelC) ? 1 : 0);
}

// Leaves the one-based register number and the first 99 names in globals, then asks for page
// 0x71420002. The flag set here is cleared again when a single page next opens.
int macro_online_edit_sel()
{
    GL_Macro_Online_MacroRegNo = MacroListSelC + 1;
    for (int r = 0; r < 99; r++)
        qlx_strncpy(GL_Macro_Online_MacroRegName[r], MacroC[r].name, sizeof GL_Macro_Online_MacroRegName[r]);
    GL_Macro_Online_TrueOrFalse = 1;
    GL_CreatePage = 0x71420002;
    return 0;
}

int macro_offline_edit_sel()
{
    const int r = MacroListSelC;
    // Refused while a transfer is running, since gXfer holds only one.
    if (r < 0 || r >= PMACRO_REGISTERS || gXfer)
        return -1;
    // A leftover work file must go before the register number changes, or singleOpen would send
    // the old contents to the new register.
    board_remove(PanelPath(MacroEditFile));
    GL_Macro_Offline_MacroRegNo = r;
    GL_Macro_Offline_RegStore = 1;
    // An empty register has no file to fetch, so a new one is created and the editor page is
    // requested at once. Row 11 gets the name "MCRO12".
    if (MacroC[r].state[0] == 'E' || MacroC[r].state[0] == 'e') {
        snprintf(GL_MacroEditNoName, sizeof GL_MacroEditNoName, "%d  Name: MCRO%d", r + 1, r + 1);
        snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "MCRO%d", r + 1);
        if (pmr_create_new_file(r + 1) != 0)
            return -1;
        GL_CreatePage = 0x71420003;
        return 0;
    }
    snprintf(GL_MacroEditNoName, sizeof GL_MacroEditNoName, "%d  Name: %s", r + 1, MacroC[r].name);
    snprintf(GL_Macro_Offline_OriginalName, sizeof GL_Macro_Offline_OriginalName, "%s", MacroC[r].name);
    if (pmr_work_dir() != 0)
        return -1;
    char source[64];
    // File names use the one-based number padded to four digits: row 11 becomes PNL_0012.PMR.
    snprintf(source, sizeof source, "%s:PNL_%04d.PMR", panelId(), r + 1);
    // The transfer starts only if the entry was added. On either failure the list is removed, so
    // that a later attempt is not refused because of gXfer.
    if (File_XferList_Add(&gXfer, source, "MYHOST:" MacroEditFile) != 0 ||
        File_ExecTransferList(&gXfer, fetched, 0) < 0) {
        File_XferList_RemoveAll(&gXfer);
        return -1;
    }
    return 0;
}

// Having no work file, or a transfer still running, is not an error and returns 0. The destination
// comes from the register stored when editing began, not from the current selection.
int macro_offline_store_result()
{
    if (!workFileExists() || gXfer)
        return 0;
    char destination[64];
    snprintf(destination, sizeof destination, "%s:PNL_%04d.PMR", panelId(), GL_Macro_Offline_MacroRegNo + 1);
    if (File_XferList_Add(&gXfer, "MYHOST:" MacroEditFile, destination) != 0 ||
        File_ExecTransferList(&gXfer, sentBack, 0) < 0) {
        File_XferList_RemoveAll(&gXfer);
        return -1;
    }
    return 0;
}

// Puts the selection and hand-over state back to their starting values and drops a pending
// transfer. The register rows are not cleared here; opening a page decodes them again from the
// cache.
void MacroPages_Reset()
{
    File_XferList_RemoveAll(&gXfer);
    MacroListSelC = MacroListSelA = MacroListSelB = 0;
    MacroListNum = 1;
    MacroWOName = 0;
    StoreError_PaneID = 0;
    GL_MacroEditNoName[0] = GL_Macro_Offline_OriginalName[0] = '\0';
    GL_Macro_Offline_MacroRegNo = GL_Macro_Offline_RegStore = MacroOffline_isHDDorMC = 0;
    GL_Macro_Offline_StoreSel = GL_Macro_Offline_Store = 0;
    GL_Macro_Offline_ChangePageID = 0;
    GL_Macro_Online_MacroRegNo = GL_Macro_Online_TrueOrFalse = GL_Macro_Online_EditModeEnable = 0;
    memset(GL_Macro_Online_MacroRegName, 0, sizeof GL_Macro_Online_MacroRegName);
}

ProcDef pc_macro_register_lock = {pageProc<REGOP_LOCK>, pageCreate<REGOP_LOCK>};
ProcDef pc_macro_register_copy = {pageProc<REGOP_COPY>, pageCreate<REGOP_COPY>};
ProcDef pc_macro_register_delete = {pageProc<REGOP_DELETE>, pageCreate<REGOP_DELETE>};
ProcDef pc_macro_register_rename = {pageProc<REGOP_RENAME>, pageCreate<REGOP_RENAME>};

// tab has to match a row number in hf_macro_register, such as 6 for Delete.
#define MR(id, tab, name, ls, bt, nb, pc)                                                                   \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Macro", "Register", name), PAGE_MAIN_FRAME(vf_macro, 1, hf_macro_register, tab), \
        PAGE_BT(bt), PAGE_LS(ls), PAGE_NB(nb), PAGE_PC(pc))
// Lock and Delete share one list table because both act on a range in a single list. Copy and
// Rename have their own.
const PageRecord PageRows_Macro[] = {
    MR(0x54120000, 2, "Lock", ls_macro_register_single, bt_macro_register_lock, nb_macro_register_lock,
       pc_macro_register_lock),
    MR(0x54130000, 3, "Copy", ls_macro_register_dual, bt_macro_register_copy, nb_macro_register_copy,
       pc_macro_register_copy),
    MR(0x54160000, 6, "Delete", ls_macro_register_single, bt_macro_register_delete, nb_macro_register_delete,
       pc_macro_register_delete),
    MR(0x54170000, 7, "Rename", ls_macro_register_rename, bt_macro_register_rename, nb_macro_register_rename,
       pc_macro_register_rename),
    PAGE_ROWS_END,
};
#undef MR
