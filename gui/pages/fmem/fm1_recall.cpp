// Frame Memory / Recall (first generation): put a stored still on the selected output from the
// thumbnails or from a list of main/sub pairs, and invert the field order of marked stills
// bank by bank. Also the page rows of the group.
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "pages/fmem/fm1_pages.h"
#include "pages/fmem/fm2_pages.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "widgets/ba.h"
#include "widgets/fm.h"
#include "widgets/pagekit.h"

// Sends recall commands for a still picked from thumbnails or from a pair list, and runs the field
// inversion as an exchange with the switcher. The pages take over the selected output on entry and
// whenever it changes, because the commands are addressed by it. For an inversion, startInvert
// turns the marks into a bit table and a mask of pending banks and sends the lowest bank.
// invertTally then moves on with each reply, and the pane tick ends a run that stays unanswered.
// The table at the end ties page numbers to their tabs, widgets and procedures.
ButtonDef bt_fmem_recall_thumbnail[] = {
    FM1_PAIR_BUTTONS,
    BT_END,
};

ButtonDef bt_fmem_recall_list[] = {
    FM1_PAIR_BUTTONS,
    BT_BUTTON(49, "Recall", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Frame Mem@Recall@Recall List@Recall#*"),
    BT_END,
};

ButtonDef bt_fmem_recall_fieldinvert[] = {
    BT_BUTTON(49, "Field\nInvert", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513),
              "LOCAL@Frame Mem@Recall@Field Invert@Field Invert#*"),
    BT_BUTTON(54, "Select\nAll", nullptr, BTT_TOGGLE, BT_RECT(602, 448, 686, 513),
              "LOCAL@Frame Mem@Recall@Field Invert@Select All#*"),
    BT_END,
};

KnobDef nb_fmem_regsel[] = {
    NB_ROW(0x01, "Scroll", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_END,
};

// FillPairList sets this knob's range to the number of rows at each fill.
KnobDef nb_fmem_listsel[] = {
    NB_ROW(0x01, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_END,
};

ListDef ls_fmem_recall_list[] = {
    LS_ROW(1, 3, 10, 238, 270, LS_COLS("No", "Main", "Sub"), LS_COLS(60, 176, 176), LS_COLS(1, 1), 1, 1, 0, 270, 514, 0),
    LS_END,
};

namespace fm1 {
int FillPairList(int& listSel, bool placeholderNames)
{
    // Cleared first, so that rows of a longer earlier list and old grey cells do not stay behind.
    LS_ClearData(1);
    const int max = FM_GetRegMax();
    for (int i = 0; i < max; ++i) {
        // Position 7 goes to row 3, column 2. Column 0 holds the row number.
        const int row = i / 2, col = 1 + (i & 1);
        LS_SetData(1, 0, row, NumStr(row + 1));
        // A null file name marks a placeholder. Its register name is printed only on request, and
        // the + 1 drops the leading side letter in both cases.
        const char* n = FM_GetRegFilename(i);
        if (n || placeholderNames)
            LS_SetData(1, col, row, (n ? n : FM_GetRegName(i)) + 1);
        if (!n)
            LS_SetStatus(1, col, row, LST_GREY);
    }
    // Rounds up, so 5 positions give 3 rows and the last one has no sub.
    const int rows = (max + 1) / 2;
    LS_SetNData(1, rows);
    // An empty list still gets the range 1 to 1, which matches the listSel + 1 set below.
    NB_SetMinMax(1, 1, rows > 1 ? rows : 1);
    // The order of the two clamps matters: with no rows the first gives -1 and the second brings
    // it back to 0.
    if (listSel > rows - 1)
        listSel = rows - 1;
    if (listSel < 0)
        listSel = 0;
    LS_SetNowLine(1, listSel);
    NB_SetVar(1, listSel + 1);
    return rows;
}

// Filled by startInvert and kept for the whole run, because a bank may have to be sent again.
uint8_t InvertReg[INVERT_BANKS][INVERT_BANK_BYTES];
// Zero means that no inversion is running. A nonzero mask blocks a new start and keeps the Field
// Invert button disabled.
int RegBankSel;

void InvertCommand(int bank, char* out, int size)
{
    // The bank must be 0 to INVERT_BANKS - 1; it is used as an index unchecked. A full line has 36
    // characters up to the bank number and 32 for the bytes, 68 in all.
    int n = snprintf(out, size, "put Frame Mem@Recall@Field Invert#%02X", bank);
    // snprintf returns the length it wanted to write, so n can reach size or beyond. The condition
    // then stops the loop before size - n would turn negative.
    for (int b = 0; b < INVERT_BANK_BYTES && n > 0 && n < size; ++b)
        n += snprintf(out + n, size - n, "%02X", InvertReg[bank][b]);
}
}  // namespace fm1

namespace {

// Seven minutes, granted anew to each bank that is sent and not to the run as a whole.
constexpr int kInvertTimeoutMs = 420000;

// Select counts outputs from 0, so 5 stands for FM6. Select & ~1 is the first output of its pair
// and Select ^ 1 the other one.
int Select, Proc;
int ListSel, ListMax;
int FI_BankCnt[fm1::INVERT_BANKS];
// A pane ID of -1 means no progress pane is open, and a timeout of 0 means no reply is awaited.
// The progress counts are in registers.
int FI_PaneID = -1, FI_Timeout, FI_ProgressCnt, FI_ProgressCntMax;

void takeSelect(int s)
{
    Select = s;
    Proc = s & 1;
}

// Field Invert stays hidden unless the reference switcher's model has it and the first own
// switcher runs an HD line.
void fieldInvertTabRule()
{
    const bool model = RefSwrIs(SWR_QLX9444 | SWR_QLX9444SF | SWR_QLX9444A | SWR_QLX9444ASF | SWR_9444G_X);
    // Having no own switcher counts as passing. The tests run left to right, so active_line is
    // read only after the entry is known to be non-null.
    const bool line = SYS_MySwrMax <= 0 || !DEV_MySwr[0] || DEV_MySwr[0]->active_line >= 4;
    // A failed rule hides the tab; a passed one leaves it as it is.
    if (!(model && line))
        HF_SetDisplay(7, 0);
}

// Recall of a touched register: in pair mode the pair's first output takes the main side.
void recallName(const char* name)
{
    if (!name || !name[0])
        return;
    // With Select at 3 and "SCLIP" touched, pair mode sends FM3#MCLIP and single mode FM4#SCLIP.
    // Only the letter is replaced, so either half of a pair recalls the same pair.
    if (FM_IsPair())
        Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@FM%d#M%s", (Select & ~1) + 1, name + 1);
    else
        Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s", Select + 1, name);
}

// ---- Recall Thumbnail.

void markCurrent()
{
    // The marks on this page mirror what the outputs show, so they are rebuilt from nothing each
    // time.
    FM_SetRegSelect(-1, 0);
    const char* a = FM_GetOutFilename(Select);
    // The partner output counts only in pair mode; a null name on either side matches nothing.
    const char* b = FM_IsPair() ? FM_GetOutFilename(Select ^ 1) : nullptr;
    for (int i = 0; i < FM_GetRegMax(); ++i) {
        const char* n = FM_GetRegFilename(i);
        if (n && ((a && !strcmp(n, a)) || (b && !strcmp(n, b))))
            FM_SetRegSelect(i, 1);
    }
}

int thumbCreate(int flag)
{
    if (!flag)
        return 1;
    fieldInvertTabRule();
    // Has to come before markCurrent, which looks up the still by Select.
    takeSelect(FM_GetSelect());
    markCurrent();
    return 0;
}

int thumbProc(int type, MsgArg ax, MsgArg, MsgArg cx, MsgArg)
{
    switch (type) {
    case LMSG_FMSELCHANGE:
        takeSelect((int)ax);
        markCurrent();
        break;
    case LMSG_FMPAIRCHANGE:
    case LMSG_FMOUTCHANGE:
    case LMSG_FMCTRLCHANGE: markCurrent(); break;
    // A touch only sends the command. The marks follow once LMSG_FMOUTCHANGE reports a new picture
    // on an output.
    case LMSG_FMREGSEL: recallName((const char*)cx); break;
    default: break;
    }
    return 0;
}

// ---- Recall List.

void fillList()
{
    ListMax = fm1::FillPairList(ListSel, false);
    // In pair mode a row is chosen as a whole; otherwise main and sub can be chosen apart, and
    // listRecall asks which one it was.
    LS_SetSplit(1, !FM_IsPair());
}

int listCreate(int flag)
{
    if (!flag)
        return 1;
    fieldInvertTabRule();
    takeSelect(FM_GetSelect());
    fillList();
    return 0;
}

void listRecall()
{
    const bool pair = FM_IsPair();
    int split = LS_GetSplitSel(1);
    // 1 is main and 2 is sub. Other values fall back to main, which keeps pos within the current
    // row.
    if (split < 1 || split > 2)
        split = 1;
    // Row 4 gives position 8 in pair mode or with main chosen, and 9 with sub chosen.
    const int pos = pair ? ListSel * 2 : ListSel * 2 + split - 1;
    const char* name = FM_GetRegFilename(pos);
    if (!name)
        return;  // a placeholder: nothing to recall
    // In pair mode the main file goes to the pair's first output: Select 5 addresses FM5.
    // Otherwise the output is Select + 1.
    Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s", (pair ? Select & ~1 : Select) + 1, name);
}

int listProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_LISTSEL:
        // Choosing a row sends nothing; the recall waits for the button. Rows count from 0 in the
        // list and from 1 on the knob, and each handler updates the other control.
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < ListMax) {
            ListSel = (int)bx;
            NB_SetVar(1, ListSel + 1);
        }
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= ListMax) {
            ListSel = (int)bx - 1;
            LS_SetNowLine(1, ListSel);
        }
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@Frame Mem@Recall@Recall List@Recall"))
            listRecall();
        break;
    // The rows do not depend on the output, so no refill is needed. A pair change does refill,
    // because fillList also sets the split.
    case LMSG_FMSELCHANGE: takeSelect((int)ax); break;
    case LMSG_FMPAIRCHANGE:
    case LMSG_FMCTRLCHANGE: fillList(); break;
    default: break;
    }
    return 0;
}

// ---- Field Invert.

bool anyUnmarked(bool* anyReal)
{
    // Placeholders are ignored. A false result can mean that every register is marked or that
    // there is none, and anyReal tells the two apart.
    bool unmarked = false;
    *anyReal = false;
    for (int i = 0; i < FM_GetRegMax(); ++i)
        if (FM_GetRegID(i) >= 0) {
            *anyReal = true;
            unmarked = unmarked || !FM_GetRegSelect(i);
        }
    return unmarked;
}

void refreshButtons()
{
    bool real;
    const bool unmarked = anyUnmarked(&real);
    SendDummyTally("LOCAL@Frame Mem@Recall@Field Invert@Select All", FM_GetRegMax() > 0 && real && !unmarked ? "true" : "false");
    bool marked = false;
    for (int i = 0; i < FM_GetRegMax(); ++i)
        marked = marked || FM_GetRegSelect(i);
    // Disabled without a mark and during a run. Callers that end a run must clear RegBankSel
    // before calling this, or the button stays disabled.
    BT_SetDisable(49, !marked || fm1::RegBankSel != 0);
}

void findCurrent()
{
    // Two stills are on show in pair mode, so there is no single current one to find.
    if (FM_IsPair())
        return;
    const char* shown = FM_GetOutFilename(Select);
    // With nothing on the output the loop does not run, and FISelID and FIRegName keep their
    // values. Callers that want them empty reset them first.
    for (int i = 0; shown && i < FM_GetRegMax(); ++i) {
        const char* n = FM_GetRegFilename(i);
        if (n && !strcmp(n, shown)) {
            FISelID = i;
            snprintf(FIRegName, sizeof FIRegName, "%s", n);
            FM_SetRegFIRedraw();
            break;
        }
    }
    refreshButtons();
}

int lowestBank()
{
    // A mask of 1010 in binary gives bank 1, then bank 3 once bit 1 is cleared. An empty mask
    // gives -1, which must not reach sendBank; its callers ask only while a bit is set.
    for (int b = 0; b < fm1::INVERT_BANKS; ++b)
        if (fm1::RegBankSel & (1 << b))
            return b;
    return -1;
}

void sendBank(int bank)
{
    char line[128];
    fm1::InvertCommand(bank, line, sizeof line);
    Net_SendCommand(line);
    // Each send restarts the wait, including a repeat of the same bank.
    FI_Timeout = kInvertTimeoutMs;
}

void closeProgress()
{
    // The check lets this be called when no pane is open, and the reset keeps a pane from being
    // quit twice.
    if (FI_PaneID >= 0)
        Pane_Quit(FI_PaneID);
    FI_PaneID = -1;
}

void startInvert()
{
    // A second start would wipe the bit table while banks of the current run may still have to be
    // sent from it.
    if (fm1::RegBankSel)
        return;
    memset(fm1::InvertReg, 0, sizeof fm1::InvertReg);
    memset(FI_BankCnt, 0, sizeof FI_BankCnt);
    FI_ProgressCnt = FI_ProgressCntMax = 0;
    for (int i = 0; i < FM_GetRegMax(); ++i) {
        // The bit is chosen by the register number, not by the position in the list.
        const int r = FM_GetRegID(i);
        if (r < 0 || !FM_GetRegSelect(i))
            continue;
        if (r >= fm1::INVERT_REGS) {
            // The bank table ends here: the switcher has no bank for it.
            Log_Output(3, FM_LOG, "Field Invert: register %d lies beyond the bank table, skipped", r);
            continue;
        }
        // Register 300 falls in bank 2; 300 % 128 is 44, so it sets bit 4 of byte 5.
        fm1::InvertReg[r / 128][(r % 128) / 8] |= (uint8_t)(1 << (r % 8));
        ++FI_BankCnt[r / 128];
        ++FI_ProgressCntMax;
    }
    // Marks in banks 0 and 2 give the mask 5. Banks without a mark are never sent.
    for (int b = 0; b < fm1::INVERT_BANKS; ++b)
        if (FI_BankCnt[b])
            fm1::RegBankSel |= 1 << b;
    // Nothing usable was marked, so neither a pane nor a timeout is started.
    if (!fm1::RegBankSel)
        return;
    BT_SetDisable(49, 1);
    // Opened before the first send, so that replies find a pane to update.
    FI_PaneID = PaneProgress_Create("Field Invert", "", 0);
    PaneProgress_SetProg(FI_PaneID, 0, "Inverting now...");
    sendBank(lowestBank());
}

void progressStep()
{
    ++FI_ProgressCnt;
    // With 8 registers to invert, the second step shows 25 percent. The test avoids a division by
    // zero.
    if (FI_ProgressCntMax > 0)
        PaneProgress_SetProg(FI_PaneID, 100 * FI_ProgressCnt / FI_ProgressCntMax, "Inverting now...");
}

void invertTally(const char* v)
{
    // The reply is one hex number with the bank in its second byte and the code in the lowest:
    // "0201" is code 1 for bank 2.
    unsigned long code = strtoul(v, nullptr, 16);
    const int bank = (int)((code >> 8) & 0xFF);
    code &= 0xFF;
    // Drops replies for banks that are not pending, such as late ones after a timeout. Testing the
    // bank number first also keeps the shift in range.
    if (bank > 3 || !(fm1::RegBankSel & (1 << bank)))
        return;
    // The same bank is sent once more and stays pending, which is why its bits must still be in
    // the table.
    if (code == 0x16) {
        sendBank(bank);
    } else if (code == 1) {
        // Moves the bar only; the bank stays pending and the timeout runs on.
        progressStep();
    } else {
        // Codes other than the two above close the bank.
        fm1::RegBankSel &= ~(1 << bank);
        if (!fm1::RegBankSel) {
            // The mask is already zero here, so refreshButtons can enable the button again if
            // marks remain. Stopping the timeout keeps the tick from reporting a finished run.
            FI_Timeout = 0;
            PaneProgress_SetProg(FI_PaneID, 100, "Inverting now...");
            refreshButtons();
            closeProgress();
        } else {
            // Closing a bank counts as one step too; the next pending bank is sent only now, so
            // one bank is under way at a time.
            progressStep();
            sendBank(lowestBank());
        }
    }
}

int fieldCreate(int flag)
{
    if (!flag) {
        // Undoes the "add" sent on entry.
        Net_SendCommand("remove Frame Mem@Recall@Field Invert");
        return 1;
    }
    takeSelect(FM_GetSelect());
    // The answer arrives as a tally in fieldProc, which turns pair mode off if it was on.
    Net_SendCommand("read Frame Mem@Recall@Recall Thumbnail@Pair");
    Net_SendCommand("add Frame Mem@Recall@Field Invert");
    // Reset first, because findCurrent writes these only when it finds a match.
    FISelID = -1;
    FIRegName[0] = 0;
    findCurrent();
    return 0;
}

int fieldProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (IsPath(ax, "Frame Mem@Recall@Recall Thumbnail@Pair") && bx && ((const char*)bx)[0] == 't')
            Net_SendCommand("put Frame Mem@Recall@Recall Thumbnail@Pair#false");
        else if (IsPath(ax, "Frame Mem@Recall@Field Invert") && bx)
            invertTally((const char*)bx);
        break;
    case LMSG_FMSELCHANGE:
        takeSelect((int)ax);
        findCurrent();
        break;
    case LMSG_FMOUTCHANGE:
    case LMSG_FMCTRLCHANGE: findCurrent(); break;
    case LMSG_FMPAIRCHANGE:
        // In pair mode findCurrent returns at once, so the old selection has to be dropped here.
        FISelID = -1;
        FIRegName[0] = 0;
        findCurrent();
        break;
    case LMSG_FMREGSEL:
        // A touch does two things: it recalls the still and, outside pair mode, toggles its mark
        // for the inversion.
        recallName((const char*)cx);
        if (!FM_IsPair() && cx) {
            snprintf(FIRegName, sizeof FIRegName, "%s", (const char*)cx);
            FM_SetRegSelect((int)ax, !FM_GetRegSelect((int)ax));
            refreshButtons();
        }
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@Frame Mem@Recall@Field Invert@Select All")) {
            bool real;
            // Marks everything as long as one register is unmarked, otherwise clears. A list
            // without registers takes the clearing branch.
            FM_SetRegSelect(-1, anyUnmarked(&real) ? 1 : 0);
            refreshButtons();
        } else if (IsPath(ax, "LOCAL@Frame Mem@Recall@Field Invert@Field Invert")) {
            startInvert();
        }
        break;
    case MSG_PANETICK:
        if (FI_Timeout > 0) {
            // ax is the time passed since the last tick, in the unit of FI_Timeout. With the
            // timeout at 0 no run is waiting and ticks do nothing.
            FI_Timeout -= (int)ax;
            if (FI_Timeout <= 0) {
                FI_Timeout = 0;
                // Gives up all pending banks, before refreshButtons reads the mask. The marks
                // stay, so the user can start again with the same selection.
                fm1::RegBankSel = 0;
                refreshButtons();
                closeProgress();
                PaneMessage_Create("Field Invert", 2, "Time out.");
            }
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_fmem_recall_thumbnail = {thumbProc, thumbCreate};
ProcDef pc_fmem_recall_list = {listProc, listCreate};
ProcDef pc_fmem_recall_fieldinvert = {fieldProc, fieldCreate};

// The page numbers must agree with those in the tab tables, and the numbers in each frame name the
// tabs the page belongs to: 0x21420000 is left tab 4 and row 2 of hf_fmem_file. The composite
// sub-pages also name a page above them: Input Adjust and Pattern Adjust name 0x21220000, Pattern
// Select names 0x21220002.
const PageRecord PageRows_Fmem1[] = {
    PAGE_GROUP_ROW(0x21110000, PAGE_NAMES("Frame Memory", "Recall", "Recall Thumbnail"),
                   PAGE_MAIN_FRAME(vf_fmem, 1, hf_fmem_recall, 1), PAGE_BT(bt_fmem_recall_thumbnail),
                   PAGE_NB(nb_fmem_regsel), PAGE_SLOT(OBJ_FM, &fm_fmem_recall_thumbnail, 0),
                   PAGE_PC(pc_fmem_recall_thumbnail)),
    PAGE_GROUP_ROW(0x21120000, PAGE_NAMES("Frame Memory", "Recall", "Recall List"),
                   PAGE_MAIN_FRAME(vf_fmem, 1, hf_fmem_recall, 2), PAGE_BT(bt_fmem_recall_list),
                   PAGE_LS(ls_fmem_recall_list), PAGE_NB(nb_fmem_listsel), PAGE_SLOT(OBJ_FM, &fm_fmem_recall_list, 0),
                   PAGE_PC(pc_fmem_recall_list)),
    PAGE_GROUP_ROW(0x21170000, PAGE_NAMES("Frame Memory", "Recall", "Field Invert"),
                   PAGE_MAIN_FRAME(vf_fmem, 1, hf_fmem_recall, 7), PAGE_BT(bt_fmem_recall_fieldinvert),
                   PAGE_NB(nb_fmem_regsel), PAGE_SLOT(OBJ_FM, &fm_fmem_recall_fieldinvert, 0),
                   PAGE_PC(pc_fmem_recall_fieldinvert)),
    PAGE_GROUP_ROW(0x21210000, PAGE_NAMES("Frame Memory", "Edit", "Freeze"),
                   PAGE_MAIN_FRAME(vf_fmem, 2, hf_fmem_edit, 1), PAGE_BT(bt_fmem_edit_freeze), PAGE_NB(nb_non),
                   PAGE_SLOT(OBJ_FM, &fm_fmem_edit_freeze, 0), PAGE_PC(pc_fmem_edit_freeze)),
    PAGE_GROUP_ROW(0x21220000, PAGE_NAMES("Frame Memory", "Edit", "Composite"),
                   PAGE_MAIN_FRAME(vf_fmem, 2, hf_fmem_edit, 2), PAGE_BT(bt_fmem_edit_composite), PAGE_NB(nb_non),
                   PAGE_SLOT(OBJ_FM, &fm_fmem_edit_composite, 0), PAGE_PC(pc_fmem_edit_composite)),
    PAGE_GROUP_ROW(0x21220001, PAGE_NAMES("Frame Memory", "Edit", "Composite", "Input Adjust"),
                   PAGE_FRAME(base_sub, 0x21220000, vf_fmem, 2, hf_fmem_edit, 2),
                   PAGE_BT(bt_fmem_edit_composite_inputadj), PAGE_NB(nb_non),
                   PAGE_SLOT(OBJ_FM, &fm_fmem_edit_composite_inputadj, 0), PAGE_PC(pc_fmem_edit_composite_inputadj)),
    PAGE_GROUP_ROW(0x21220002, PAGE_NAMES("Frame Memory", "Edit", "Composite", "Pattern Adjust"),
                   PAGE_FRAME(base_sub, 0x21220000, vf_fmem, 2, hf_fmem_edit, 2),
                   PAGE_BT(bt_fmem_edit_composite_ptrnadj), PAGE_NB(nb_non)),
    PAGE_GROUP_ROW(0x21220003, PAGE_NAMES("Frame Memory", "Edit", "Composite", "Pattern Select"),
                   PAGE_FRAME(base_sub, 0x21220002, vf_fmem, 2, hf_fmem_edit, 2),
                   PAGE_SLOT(OBJ_PS, &ps_fmem_edit_composite_ptrnadj_ptrnsel, 0), PAGE_NB(nb_non)),
    PAGE_GROUP_ROW(0x21310000, PAGE_NAMES("Frame Memory", "Reposition / Lock", "Reposition"),
                   PAGE_MAIN_FRAME(vf_fmem, 3, hf_fmem_reposlock, 1), PAGE_BT(bt_fmem_reposlock_repos), PAGE_NB(nb_non),
                   PAGE_SLOT(OBJ_FM, &fm_fmem_reposlock_repos, 0), PAGE_PC(pc_fmem_reposlock_repos)),
    PAGE_GROUP_ROW(0x21320000, PAGE_NAMES("Frame Memory", "Reposition / Lock", "Lock"),
                   PAGE_MAIN_FRAME(vf_fmem, 3, hf_fmem_reposlock, 2), PAGE_BT(bt_fmem_reposlock_lock), PAGE_NB(nb_non),
                   PAGE_SLOT(OBJ_FM, &fm_fmem_reposlock_lock, 0), PAGE_PC(pc_fmem_reposlock_lock)),
    PAGE_GROUP_ROW(0x21410000, PAGE_NAMES("Frame Memory", "File", "Delete Thumbnail"),
                   PAGE_MAIN_FRAME(vf_fmem, 4, hf_fmem_file, 1), PAGE_BT(bt_fmem_file_delthumb),
                   PAGE_NB(nb_fmem_regsel), PAGE_SLOT(OBJ_FM, &fm_fmem_file_delthumb, 0),
                   PAGE_PC(pc_fmem_file_delthumb)),
    PAGE_GROUP_ROW(0x21420000, PAGE_NAMES("Frame Memory", "File", "Delete List"),
                   PAGE_MAIN_FRAME(vf_fmem, 4, hf_fmem_file, 2), PAGE_BT(bt_fmem_file_dellist),
                   PAGE_LS(ls_fmem_file_dellist), PAGE_NB(nb_fmem_listsel), PAGE_SLOT(OBJ_FM, &fm_fmem_file_dellist, 0),
                   PAGE_PC(pc_fmem_file_dellist)),
    PAGE_GROUP_ROW(0x21430000, PAGE_NAMES("Frame Memory", "File", "Rename Thumbnail"),
                   PAGE_MAIN_FRAME(vf_fmem, 4, hf_fmem_file, 3), PAGE_BT(bt_fmem_file_renamethumb),
                   PAGE_NB(nb_fmem_regsel), PAGE_SLOT(OBJ_FM, &fm_fmem_file_renamethumb, 0),
                   PAGE_PC(pc_fmem_file_renamethumb)),
    PAGE_GROUP_ROW(0x21440000, PAGE_NAMES("Frame Memory", "File", "Rename List"),
                   PAGE_MAIN_FRAME(vf_fmem, 4, hf_fmem_file, 4), PAGE_BT(bt_fmem_file_renamelist),
                   PAGE_LS(ls_fmem_file_renamelist), PAGE_NB(nb_fmem_listsel),
                   PAGE_SLOT(OBJ_FM, &fm_fmem_file_renamelist, 0), PAGE_PC(pc_fmem_file_renamelist)),
    PAGE_GROUP_ROW(0x21450000, PAGE_NAMES("Frame Memory", "File", "Backup / Restore"),
                   PAGE_MAIN_FRAME(vf_fmem, 4, hf_fmem_file, 5), PAGE_BT(bt_fmem_file_restore), PAGE_NB(nb_non),
                   PAGE_PC(pc_fmem_file_restore)),
    PAGE_GROUP_ROW(0x21510000, PAGE_NAMES("Frame Memory", "Animation", "Record"),
                   PAGE_MAIN_FRAME(vf_fmem, 5, hf_fmem_animation, 1), PAGE_BT(bt_fmem_animation_record),
                   PAGE_NB(nb_non), PAGE_SLOT(OBJ_FM, &fm_fmem_animation_record, 0), PAGE_PC(pc_fmem_animation_record)),
    PAGE_GROUP_ROW(0x21520000, PAGE_NAMES("Frame Memory", "Animation", "Create Key Frame"),
                   PAGE_MAIN_FRAME(vf_fmem, 5, hf_fmem_animation, 2), PAGE_BT(bt_fmem_animation_createkeyframe),
                   PAGE_NB(nb_fmem_animation), PAGE_SLOT(OBJ_FM, &fm_fmem_animation_createkeyframe, 0),
                   PAGE_PC(pc_fmem_animation_createkeyframe)),
    PAGE_ROW(0x21600000, PAGE_NAMES("Frame Memory", "External HDD"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_file_main, 0), PAGE_SLOT(OBJ_VF, vf_fmem, 0),
                        PAGE_SLOT(OBJ_PC, &pc_fmem_externalhdd, 0))),
    PAGE_GROUP_ROW(0x21610099, PAGE_NAMES("Frame Memory", "External HDD", "Format"),
                   PAGE_FRAME(base_file_main, 0, vf_fmem, 0, hf_fmem_externalhdd, 1),
                   PAGE_BT(bt_fmem_externalhdd_format), PAGE_PC(pc_fmem_externalhdd_format)),
    PAGE_GROUP_ROW(0x21620099, PAGE_NAMES("Frame Memory", "External HDD", "Backup/Restore"),
                   PAGE_FRAME(base_file_main, 0, vf_fmem, 0, hf_fmem_externalhdd, 2),
                   PAGE_BT(bt_fmem_externalhdd_backuprestore), PAGE_LS(ls_fmem_externalhdd_backuprestore),
                   PAGE_NB(nb_fmem_externalhdd_backuprestore), PAGE_PC(pc_fmem_externalhdd_backuprestore)),
    PAGE_ROWS_END,
};
