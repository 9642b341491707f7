// Frame Memory / File (first generation): delete and rename stored stills by thumbnail or by
// list. The selection is the widget's marks on its register list of main/sub pairs.
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/window.h"
#include "pages/fmem/fm1_pages.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/fm.h"
#include "widgets/pagekit.h"

// Turns the messages of four pages into delete and rename commands. Position i of the register
// list belongs to row i / 2, with even positions on the main side and odd ones on the sub side.
// The delete pages toggle marks, ask for confirmation and read the marks again when the answer
// comes. The rename pages settle on one pair, keep its old names and send the commands from the
// keyboard's callback. Both list pages share the current row and the row count, so a fill must
// come before code that relies on them.
HFDef hf_fmem_file[] = {
    HF_ROW(1, "Delete\n(Thumbnail)", 0x21410000),
    HF_ROW(2, "Delete\n(List)", 0x21420000),
    HF_ROW(3, "Rename\n(Thumbnail)", 0x21430000),
    HF_ROW(4, "Rename\n(List)", 0x21440000),
    HF_ROW(5, "Backup\n/Restore", 0x21450000),
    HF_END,
};

ButtonDef bt_fmem_file_delthumb[] = {
    BT_BUTTON(49, "Delete", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Frame Mem@File@Delete Thumbnail@Delete#*"),
    BT_BUTTON(54, "Select\nAll", nullptr, BTT_TOGGLE, BT_RECT(602, 448, 686, 513),
              "LOCAL@Frame Mem@File@Delete Thumbnail@Select All#*"),
    BT_END,
};

ButtonDef bt_fmem_file_dellist[] = {
    BT_BUTTON(161, "Main", "@Select", BTT_TOGGLE, BT_RECT(112, 96, 196, 161), "LOCAL@Frame Mem@File@Delete List@Select@Main#*"),
    BT_BUTTON(177, "Sub", "@Select", BTT_TOGGLE, BT_RECT(112, 184, 196, 249), "LOCAL@Frame Mem@File@Delete List@Select@Sub#*"),
    BT_BUTTON(49, "Delete", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Frame Mem@File@Delete List@Delete#*"),
    BT_BUTTON(54, "Select\nAll", nullptr, BTT_TOGGLE, BT_RECT(602, 448, 686, 513), "LOCAL@Frame Mem@File@Delete List@Select All#*"),
    BT_END,
};

ButtonDef bt_fmem_file_renamethumb[] = {
    BT_BUTTON(49, "Rename", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Frame Mem@File@Rename Thumbnail@Rename#*"),
    BT_END,
};

ButtonDef bt_fmem_file_renamelist[] = {
    BT_BUTTON(49, "Rename", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Frame Mem@File@Rename List@Rename#*"),
    BT_END,
};

ListDef ls_fmem_file_dellist[] = {
    LS_ROW(1, 3, 15, 238, 76, LS_COLS("No", "Main", "Sub"), LS_COLS(60, 176, 176), LS_COLS(1, 1), 0, 1, 0, 76, 427, 0),
    LS_END,
};
ListDef ls_fmem_file_renamelist[] = {
    LS_ROW(1, 3, 15, 238, 76, LS_COLS("No", "Main", "Sub"), LS_COLS(60, 176, 176), LS_COLS(1, 1), 0, 1, 0, 76, 427, 0),
    LS_END,
};

namespace {

// ListSel counts rows from 0 while the knob shows ListSel + 1. ListMax is the row count of the
// last fill and bounds what moveRow accepts.
int ListSel, ListMax;
// Main and sub file names as they were when the keyboard opened. An empty string means that side
// has no file, and renamed() then sends nothing for it.
char OldName1[32], OldName2[32];
// Static because its address goes to the keyboard window, which is still in use after renamePair
// has returned.
char RenameText[40];
// Which delete page's lamp the refresh lights.
const char* SelectAllPath = "LOCAL@Frame Mem@File@Delete Thumbnail@Select All";

// Every position holding a register is marked (and there is one).
bool allMarked()
{
    // Without this flag a list of placeholders would count as fully marked, and deleteYes would
    // send the command for all.
    bool any = false;
    for (int i = 0; i < FM_GetRegMax(); ++i)
        if (FM_GetRegID(i) >= 0) {
            any = true;
            if (!FM_GetRegSelect(i))
                return false;
        }
    return any;
}

bool anyMarked()
{
    for (int i = 0; i < FM_GetRegMax(); ++i)
        if (FM_GetRegSelect(i))
            return true;
    return false;
}

void lamp() { SendDummyTally(SelectAllPath, FM_GetRegMax() > 0 && allMarked() ? "true" : "false"); }

void selectAll()
{
    // Position -1 addresses the whole list. With 3 of 4 registers marked a press marks the rest,
    // and the next press clears them all.
    FM_SetRegSelect(-1, allMarked() ? 0 : 1);
}

int deleteYes(MsgArg)
{
    // A full selection goes out as one command, a partial one as a command per marked register.
    // The delete list page uses these same Delete Thumbnail paths.
    if (allMarked()) {
        Net_SendCommand("put Frame Mem@File@Delete Thumbnail@All#true");
    } else {
        for (int i = 0; i < FM_GetRegMax(); ++i)
            if (FM_GetRegSelect(i))
                if (const char* n = FM_GetRegFilename(i))
                    Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%s", n);
    }
    // The marks may go only now, since the loop above reads them. The lamp follows because it is
    // computed from the marks.
    FM_SetRegSelect(-1, 0);
    lamp();
    return 0;
}

void askDelete()
{
    if (!anyMarked())
        return;
    CreateWindow(WIN_MBOXYESNO, "Delete", 1,
                 (MsgArg) "This operation will cause the data to be\ndeleted in the file.\n\nContinue?", (MsgArg)&deleteYes, 0);
}

// ---- list pages.

void fillList(bool deletePage) { ListMax = fm1::FillPairList(ListSel, deletePage); }

void shortRefresh()
{
    // Row 3 covers positions 6 (main) and 7 (sub).
    const int m = 2 * ListSel, s = m + 1;
    BT_SetDisable(161, FM_GetRegID(m) < 0);
    BT_SetDisable(177, FM_GetRegID(s) < 0);
    SendDummyTally("LOCAL@Frame Mem@File@Delete List@Select@Main", FM_GetRegSelect(m) ? "true" : "false");
    SendDummyTally("LOCAL@Frame Mem@File@Delete List@Select@Sub", FM_GetRegSelect(s) ? "true" : "false");
}

void fullRefresh()
{
    lamp();
    // Position 5 lands in column 2 of row 2. Grey is tested first, so a placeholder never shows as
    // marked.
    for (int i = 0; i < FM_GetRegMax(); ++i)
        LS_SetStatus(1, 1 + (i & 1), i / 2, FM_GetRegID(i) < 0 ? LST_GREY : FM_GetRegSelect(i) ? LST_YELLOW : LST_NORMAL);
    LS_RedrawData(1);
    shortRefresh();
}

// Current row from the list or the knob; false when outside the rows.
bool moveRow(int type, MsgArg ax, MsgArg bx)
{
    // The list reports rows from 0 and the knob from 1: with 5 rows the list may send 0 to 4 and
    // the knob 1 to 5. Whichever moved, the other is brought along. With no rows neither range
    // matches and ListSel stays.
    if (type == LMSG_LISTSEL && (int)ax == 1 && (int)bx >= 0 && (int)bx < ListMax) {
        ListSel = (int)bx;
        NB_SetVar(1, ListSel + 1);
        return true;
    }
    if (type == LMSG_KNOBVAR && (int)ax == 1 && (int)bx >= 1 && (int)bx <= ListMax) {
        ListSel = (int)bx - 1;
        LS_SetNowLine(1, ListSel);
        return true;
    }
    return false;
}

// ---- rename.

void renamed(const char* text)
{
    char name[32];
    snprintf(name, sizeof name, "%.31s", text ? text : "");
    StrRegName(name);
    // Tested after StrRegName, because the cleaning may leave nothing of what was typed.
    if (!name[0]) {
        CreateWindow(WIN_MBOX, "Invalid Name", 2, (MsgArg) "Empty...", 0, 0);
        return;
    }
    char m[40], s[40];
    snprintf(m, sizeof m, "M%s", name);
    snprintf(s, sizeof s, "S%s", name);
    // Both letters are checked even when the pair has one file. Otherwise a lone main could take
    // the name of an existing sub and form a pair with it.
    if (FMCtrl_ExistRegName(m) || FMCtrl_ExistRegName(s)) {
        CreateWindow(WIN_MBOX, "Invalid Name", 2, (MsgArg) "The file exists already...", 0, 0);
        return;
    }
    if (OldName1[0])
        Net_SendCommandFormat("put Frame Mem@File@Rename Thumbnail@Single#%s,%s", OldName1, m);
    if (OldName2[0])
        Net_SendCommandFormat("put Frame Mem@File@Rename Thumbnail@Single#%s,%s", OldName2, s);
}

void renamePair(int row)
{
    const char* m = FM_GetRegFilename(2 * row);
    const char* s = FM_GetRegFilename(2 * row + 1);
    // Copied because the rename happens later, in the keyboard's callback, when the register list
    // may have changed.
    snprintf(OldName1, sizeof OldName1, "%s", m ? m : "");
    snprintf(OldName2, sizeof OldName2, "%s", s ? s : "");
    if (!OldName1[0] && !OldName2[0])
        return;
    // The keyboard offers the name without its side letter, so "SCLIP" appears as "CLIP";
    // renamed() puts M and S back in front. The return above leaves at least one of the two
    // pointers set.
    snprintf(RenameText, sizeof RenameText, "%s", (s ? s : m) + 1);
    CreateWindow(WIN_KEYBOARD, "File Name", (MsgArg)RenameText, (MsgArg)&renamed, 8, 0);
}

// ---- page procedures.

int delThumbCreate(int flag)
{
    if (!flag)
        return 1;
    SelectAllPath = "LOCAL@Frame Mem@File@Delete Thumbnail@Select All";
    // The marks are shared with other pages; the rename page, for one, marks a pair by itself.
    // Clearing them keeps such leftovers out of the next delete.
    FM_SetRegSelect(-1, 0);
    lamp();
    return 0;
}

int delThumbProc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    if (type == LMSG_FMREGSEL) {
        FM_SetRegSelect((int)ax, !FM_GetRegSelect((int)ax));
        lamp();
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@Frame Mem@File@Delete Thumbnail@Delete")) {
        askDelete();
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@Frame Mem@File@Delete Thumbnail@Select All")) {
        selectAll();
        lamp();
    }
    return 0;
}

int delListCreate(int flag)
{
    if (!flag)
        return 1;
    SelectAllPath = "LOCAL@Frame Mem@File@Delete List@Select All";
    // The fill clamps ListSel to the rows there are now, and fullRefresh then reads the row's two
    // positions from it.
    fillList(true);
    FM_SetRegSelect(-1, 0);
    fullRefresh();
    return 0;
}

int delListProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (moveRow(type, ax, bx)) {
        // Moving the row changes no mark, so the two Select buttons are enough to refresh.
        shortRefresh();
    } else if (type == LMSG_FMCTRLCHANGE) {
        fillList(true);
        fullRefresh();
    } else if (type == LMSG_BTNSEL) {
        const bool main = IsPath(ax, "LOCAL@Frame Mem@File@Delete List@Select@Main");
        if (main || IsPath(ax, "LOCAL@Frame Mem@File@Delete List@Select@Sub")) {
            const int pos = 2 * ListSel + (main ? 0 : 1);
            if (FM_GetRegID(pos) >= 0)
                FM_SetRegSelect(pos, !FM_GetRegSelect(pos));
            fullRefresh();
        } else if (IsPath(ax, "LOCAL@Frame Mem@File@Delete List@Select All")) {
            selectAll();
            fullRefresh();
        } else if (IsPath(ax, "LOCAL@Frame Mem@File@Delete List@Delete")) {
            askDelete();
        }
    }
    return 0;
}

int renThumbCreate(int flag)
{
    if (!flag)
        return 1;
    FM_SetRegSelect(-1, 0);
    FM_SetRegSelect(0, 1);
    FM_SetRegSelect(1, 1);
    return 0;
}

int renThumbProc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    if (type == LMSG_FMREGSEL) {
        // Exactly one pair is marked at a time. Flipping the lowest bit finds the partner: 6 gives
        // 7 and 7 gives 6.
        FM_SetRegSelect(-1, 0);
        FM_SetRegSelect((int)ax, 1);
        FM_SetRegSelect((int)ax ^ 1, 1);
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@Frame Mem@File@Rename Thumbnail@Rename")) {
        // Stops at the first pair with a mark on either side, so one press renames one pair. A
        // placeholder counts through its marked partner: 4 empty and 5 marked gives row 2.
        for (int i = 0; i < FM_GetRegMax(); ++i)
            if (FM_GetRegSelect(i) || (FM_GetRegID(i) < 0 && FM_GetRegSelect(i ^ 1))) {
                renamePair(i / 2);
                break;
            }
    }
    return 0;
}

int renListCreate(int flag)
{
    if (!flag)
        return 1;
    // Placeholder names are left out here, unlike on the delete list. Marks are not touched, since
    // this page renames the row in ListSel.
    fillList(false);
    return 0;
}

int renListProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (moveRow(type, ax, bx))
        return 0;
    if (type == LMSG_FMCTRLCHANGE)
        fillList(false);
    else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@Frame Mem@File@Rename List@Rename"))
        renamePair(ListSel);
    return 0;
}

}  // namespace

ProcDef pc_fmem_file_delthumb = {delThumbProc, delThumbCreate};
ProcDef pc_fmem_file_dellist = {delListProc, delListCreate};
ProcDef pc_fmem_file_renamethumb = {renThumbProc, renThumbCreate};
ProcDef pc_fmem_file_renamelist = {renListProc, renListCreate};
