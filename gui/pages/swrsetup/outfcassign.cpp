// Engineering Setup > Switcher > Output > Output Assign > FC Output Assign.
#include "pages/swrsetup/outfcassign.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/rows.h"

// Shows which switcher outputs carry the format-converter outputs and moves the first two of them.
// Three numberings meet here: the protocol's offset 0 to 7, the output number 15 to 22, and the
// table row 14 to 21. Tallies of sources and assignments fill the Output page's shared tables,
// from which both lists take their signal names. The mode buttons move the pair at once, while Set
// moves one converter output to the row chosen in list 2. FCOutAssign holds the mode and decides
// whether list 2 and Set are usable.
#define OUT "Engineering Setup@Switcher@Output"
#define K(n) "Panel@Common@Knob" #n

FCOutputRow FCOutputStatus[SWROUT_FC_OUTPUTS];
FCOutAssignRow FCOutAssignStatus[SWROUT_FC_CHOICES];
int FCOutAssign = 0;
int FCOutputNowline = 0, FCOutAssignNowline = 0;
const char FCAdjustOutPath[] = OUT "@FC Adjust";

// ================================================================ tables

ButtonDef bt_engsetup_switcher_output_fcoutputassign[] = {
    BT_BUTTON(49, "Out# 15-16", "FC Output1-2 Assign", BTT_SELECT, BT_RECT(112, 448, 196, 513),
              "LOCAL@FC Output Assign@OutAssign#0"),
    BT_BUTTON(50, "Out# 17-22", "FC Output1-2 Assign", BTT_SELECT, BT_RECT(210, 448, 294, 513),
              "LOCAL@FC Output Assign@OutAssign#1"),
    BT_BUTTON(51, "Set", nullptr, BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL@FC Output Assign@Set#*"),
    BT_END,
};
ListDef ls_engsetup_switcher_output_fcoutputassign[] = {
    LS_ROW(1, 3, 5, 100, 76, LS_COLS("FC Output", "Out#", "Output"), LS_COLS(80, 50, 130), LS_COLS(999), 0, 1, 0, 76,
           210, 0),
    LS_ROW(2, 2, 6, 448, 76, LS_COLS("Out#", "Output"), LS_COLS(50, 150), LS_COLS(999), 0, 1, 0, 76, 232, 0),
    LS_END,
};
// Knob 2 counts real output numbers, so it is the row of list 2 plus 17.
KnobDef nb_engsetup_switcher_output_fcoutputassign[] = {
    NB_ROW(1, "FC Output", NBF_INT, 1, 2, K(0), 7),
    NB_ROW(2, "Output No", NBF_INT, 17, 22, K(1), 7),
    NB_END,
};

namespace {

const char kSourcePath[] = OUT "@Source";
const char kAssignPath[] = OUT "@Assign";
const char kFcPrefix[] = OUT "@FC Adjust@Output Assign@";
const char kOutAssignPath[] = "LOCAL@FC Output Assign@OutAssign";
const char kSetPath[] = "LOCAL@FC Output Assign@Set";
// Outputs 17 to 22 are rows 16 to 21 of the output table and offsets 2 to 7.
const int kFirstChoiceRow = 16;

EngSetupSubs g_subs;

// The name of the signal on output row r, null when its source is not known.
const char* signalName(int r)
{
    const OutAssignRow& o = OutAssign[r];
    // The assignment holds a class and a source number; the name has to be looked up, and the
    // lookup gives -1 until that source's tally has come.
    const int s = SwrOut_SourceOf(o.cls, o.number);
    return s >= 0 ? OutSource[o.cls][s].name : nullptr;
}

// Set works in mode 1 with one of the first two converter rows chosen; rows 2 and 3 cannot be
// moved. List 2 is greyed as a whole in mode 0.
void buttons()
{
    char v[4];
    snprintf(v, sizeof v, "%d", FCOutAssign);
    EngSetup_Light(kOutAssignPath, v);
    if (EngSetup_Locked())
        return;
    BT_SetDisable(51, FCOutAssign == 1 && (FCOutputNowline == 0 || FCOutputNowline == 1) ? 0 : 1);
    for (int r = 0; r < SWROUT_FC_CHOICES; ++r)
        LS_SetHStatus(2, r, FCOutAssign == 1 ? LST_NORMAL : LST_GREY);
    LS_RedrawData(2);
}

// Takes a row of the output table, so row 18 renames entry 2, output 19. The -1 that
// SwrOut_StoreAssign gives for a bad line falls out at the range test.
void choiceName(int r)
{
    if (r < kFirstChoiceRow || r >= kFirstChoiceRow + SWROUT_FC_CHOICES)
        return;
    if (const char* name = signalName(r)) {
        qlx_strncpy(FCOutAssignStatus[r - kFirstChoiceRow].name, name, sizeof FCOutAssignStatus[0].name);
        LS_RedrawData(2);
    }
}

void fcTally(const char* path, const char* value)
{
    int n = 0, offset = 0;
    const char* p = tallyparse::after(path, kFcPrefix);
    if (!p || !tallyparse::number(p, 10, &n) || n < 0 || n > 3)
        return;
    if (!value || !tallyparse::number(value, 10, &offset) || offset < 0 || offset > 7)
        return;
    // Offset 4 is output 19, whose signal is on row 18 of the output table.
    const int o = offset + 15;
    // The number and the name change together, and only when the signal's name is known.
    if (const char* name = signalName(o - 1)) {
        FCOutputRow& row = FCOutputStatus[n];
        snprintf(row.output, sizeof row.output, "%d", o);
        qlx_strncpy(row.name, name, sizeof row.name);
        LS_RedrawData(1);
    }
    // The mode is left alone on converter output 1's tally. When the pair goes from 17 and 18 back
    // to 15 and 16, the state after the first tally is 15 and 18, which would read as mode 1.
    if (n != 0) {
        // The second digit is enough: of outputs 15 to 22 only 15 ends in 5 and only 16 in 6. The
        // " " of a row not yet known has no second digit and so counts as mode 1.
        FCOutAssign = FCOutputStatus[0].output[1] == '5' && FCOutputStatus[1].output[1] == '6' ? 0 : 1;
        buttons();
    }
}

void tally(const char* path, const char* value)
{
    if (strcmp(path, kAssignPath) == 0) {
        choiceName(SwrOut_StoreAssign(value, SWROUT_OUTPUTS));
    } else if (strcmp(path, kSourcePath) == 0) {
        // "KILL" empties the source tables and carries no entry to store.
        if (SwrOut_KillSources(value))
            return;
        int cls = 0;
        const int i = SwrOut_StoreSource(value, true, &cls);
        if (i < 0)
            return;
        // One source may feed several outputs, so the loop does not stop at the first match.
        for (int r = kFirstChoiceRow; r < kFirstChoiceRow + SWROUT_FC_CHOICES; ++r)
            if (OutAssign[r].cls == cls && strcmp(OutAssign[r].number, OutSource[cls][i].number) == 0)
                choiceName(r);
    } else {
        fcTally(path, value);
    }
}

// Handles the two mode buttons and Set; the lists change when the tallies come back.
void press(const char* path, const char* value)
{
    if (strcmp(path, kOutAssignPath) == 0) {
        if (!value || (strcmp(value, "0") != 0 && strcmp(value, "1") != 0))
            return;
        FCOutAssign = value[0] - '0';
        // Mode 0 sends offsets 0 and 1, outputs 15 and 16; mode 1 sends 2 and 3, outputs 17 and
        // 18.
        Net_SendCommandFormat("put %s@Output Assign@%d#%d", FCAdjustOutPath, 0, 2 * FCOutAssign);
        Net_SendCommandFormat("put %s@Output Assign@%d#%d", FCAdjustOutPath, 1, 2 * FCOutAssign + 1);
        LS_SetNowLine(1, 0);
        FCOutputNowline = 0;
        NB_SetVar(1, 1);
    } else if (strcmp(path, kSetPath) == 0) {
        const int fc = LS_GetNowLine(1), choice = LS_GetNowLine(2);
        // Only FC Outputs 1 and 2 move, and only onto outputs 17 to 22.
        if (fc < 0 || fc > 1 || choice < 0 || choice >= SWROUT_FC_CHOICES)
            return;
        FCOutputNowline = fc;
        FCOutAssignNowline = choice;
        // List 2 starts at output 17, which is offset 2: choice 3 sends 5, and 5 + 15 is output
        // 20.
        Net_SendCommandFormat("put %s@Output Assign@%d#%d", FCAdjustOutPath, fc, choice + 2);
    }
}

// Fills both lists with placeholders before the tallies arrive. The shared source table is not
// emptied, so names stored by an earlier page can be used at once.
int fcassign_create(int on)
{
    if (!on) {
        g_subs.removeAll();
        return 1;
    }
    for (int n = 0; n < SWROUT_FC_OUTPUTS; ++n) {
        FCOutputRow& row = FCOutputStatus[n];
        snprintf(row.number, sizeof row.number, "%d", n + 1);
        // Converter outputs 3 and 4 are fixed on outputs 39 and 40, rows 38 and 39 of the output
        // table; the first two wait for their tally.
        qlx_strncpy(row.output, n == 2 ? "39" : n == 3 ? "40" : " ", sizeof row.output);
        qlx_strncpy(row.name, "Undefined", sizeof row.name);
        if (n >= 2)
            if (const char* name = signalName(n == 2 ? 38 : 39))
                qlx_strncpy(row.name, name, sizeof row.name);
        LS_SetData(1, 0, n, row.number);
        LS_SetData(1, 1, n, row.output);
        LS_SetData(1, 2, n, row.name);
    }
    for (int r = 0; r < SWROUT_FC_CHOICES; ++r) {
        FCOutAssignRow& row = FCOutAssignStatus[r];
        snprintf(row.number, sizeof row.number, "%d", r + 17);
        qlx_strncpy(row.name, " ", sizeof row.name);
        LS_SetData(2, 0, r, row.number);
        LS_SetData(2, 1, r, row.name);
    }
    LS_SetNData(1, SWROUT_FC_OUTPUTS);
    LS_SetNData(2, SWROUT_FC_CHOICES);
    // The true adds the assignment paths of converter outputs 1 and 2 as well.
    SwrOut_AddSignalPaths(g_subs, true);
    // The picture is drawn between the two lists and is left out when it is not loaded.
    if (G_hidariya) {
        TDL_PutS(414, 129, G_hidariya);
        TDL_UpdateRect(414, 129, 414 + G_hidariya->w, 129 + G_hidariya->h);
    }
    // The list may have no valid now line yet; both rows then start at 0, which the knobs show as
    // 1 and 17.
    FCOutputNowline = LS_GetNowLine(1) >= 0 && LS_GetNowLine(1) < SWROUT_FC_OUTPUTS ? LS_GetNowLine(1) : 0;
    FCOutAssignNowline = LS_GetNowLine(2) >= 0 && LS_GetNowLine(2) < SWROUT_FC_CHOICES ? LS_GetNowLine(2) : 0;
    NB_SetVar(1, FCOutputNowline + 1);
    NB_SetVar(2, FCOutAssignNowline + 17);
    // Grey marks the two fixed rows, which Set refuses too.
    LS_SetHStatus(1, 2, LST_GREY);
    LS_SetHStatus(1, 3, LST_GREY);
    LS_RedrawData(1);
    LS_RedrawData(2);
    buttons();
    EngSetup_LockButtons({49, 50, 51});
    return 0;
}

int fcassign_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        const char* a = (const char*)ax;
        if (!a || strncmp(a, "LOCAL", 5) == 0 || strstr(a, "Panel@Common"))
            break;
        tally(a, (const char*)bx);
        break;
    }
    case LMSG_LISTSEL:
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < SWROUT_FC_OUTPUTS) {
            FCOutputNowline = (int)bx;
            NB_SetVar(1, FCOutputNowline + 1);
            // Set depends on the converter row, so this choice updates the buttons; a choice in
            // list 2 has no need to.
            buttons();
        } else if ((int)ax == 2 && (int)bx >= 0 && (int)bx < SWROUT_FC_CHOICES) {
            FCOutAssignNowline = (int)bx;
            NB_SetVar(2, FCOutAssignNowline + 17);
        }
        break;
    case LMSG_KNOBVAR:
        // A knob turn moves the now line only; Set follows a touch of the list.
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= SWROUT_FC_OUTPUTS) {
            FCOutputNowline = (int)bx - 1;
            LS_SetNowLine(1, FCOutputNowline);
        } else if ((int)ax == 2 && (int)bx >= 17 && (int)bx <= 22) {
            FCOutAssignNowline = (int)bx - 17;
            LS_SetNowLine(2, FCOutAssignNowline);
        }
        break;
    case LMSG_BTNSEL:
        if (ax)
            press((const char*)ax, (const char*)bx);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_output_fcoutputassign = {fcassign_proc, fcassign_create};

const PageRecord PageRows_SwrOutFcAssign[] = {
    PAGE_GROUP_ROW(SWROUT_FCASSIGN_PAGE,
                   PAGE_NAMES("Engineering Setup", "Switcher", "Output", "Output Assign", "FC Output Assign"),
                   ENGSETUP_SWITCHER_SUB(SWROUT_ASSIGN_PAGE, 3), PAGE_LS(ls_engsetup_switcher_output_fcoutputassign),
                   PAGE_BT(bt_engsetup_switcher_output_fcoutputassign),
                   PAGE_NB(nb_engsetup_switcher_output_fcoutputassign),
                   PAGE_PC(pc_engsetup_switcher_output_fcoutputassign)),
    PAGE_ROWS_END,
};
