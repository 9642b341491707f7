// Engineering Setup > Switcher > Transition.
#include "pages/swrsetup/transition.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/banks.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/rows.h"

// Lists the transition settings of eight bank rows and edits them for the now line. trans_create
// subscribes to the daemon, tally stores each value in TransStatus and redraws, and press sends a
// put for the row in TransNowline without touching the table. SwrTrans_BankProc does the
// dispatching through three callbacks, so other bank pages can use it with their own. What
// trans_create adds on entry it must remove on leaving, line for line.
#define TR "Engineering Setup@Switcher@Transition"
#define LTR "LOCAL@" TR

// Entering the page rewrites the bank names alone, so the other fields show the values of the last
// visit until new tallies come.
TransStatusRow TransStatus[SWRTRANS_BANKS];
// Rows 0 to 3 are the main banks and 4 to 7 their sub banks in the same order, so row r + 4 is the
// sub bank of row r.
const char* const SwrTrans_Mecmd[SWRTRANS_BANKS] = {ME_BANK_WORDS, ME_BANK_WORDS_WITH(" Sub")};
int TransNowline = 1;

// Row 6 gives 6 % 4 = 2 and so M/E 3; row 7 gives remainder 3, the P/P bank, and so 0. Rows
// outside the table give -1.
int SwrTrans_Me(int row) { return row < 0 || row >= SWRTRANS_BANKS ? -1 : (row % 4 == 3 ? 0 : row % 4 + 1); }
bool SwrTrans_IsSub(int row) { return row >= 4 && row < SWRTRANS_BANKS; }
// A main row is answered without asking for its M/E. A row outside the table counts as a main row
// here, so callers check the range first.
bool SwrTrans_Runs(int row) { return !SwrTrans_IsSub(row) || isMP2SettingME(SwrTrans_Me(row)) == 1; }

int SwrTrans_BankOfPath(const char* path)
{
    // "M/E-1" is part of "M/E-1 Sub": the sub banks first.
    static const int kOrder[SWRTRANS_BANKS] = {4, 5, 6, 7, 0, 1, 2, 3};
    for (int r : kOrder)
        if (path && strstr(path, SwrTrans_Mecmd[r]))
            return r;
    return -1;
}

void SwrTrans_StoreBusToggle(int row, const char* value)
{
    if (row < 0 || row >= SWRTRANS_BANKS || !value) return;
    TransStatusRow& t = TransStatus[row];
    // The stored words are the ones shown in the list and compared again in refreshButtons and
    // press.
    if (strcmp(value, "true") == 0) qlx_strncpy(t.bustoggle, "On", sizeof t.bustoggle);
    else if (strcmp(value, "false") == 0) qlx_strncpy(t.bustoggle, "Off", sizeof t.bustoggle);
}

const ListKnob SwrTrans_BankLink = {1, 1, SWRTRANS_BANKS, true};

int SwrTrans_BankProc(const SwrTransBankPage& page, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY:
        // A missing value becomes an empty text, so the callbacks can compare it without a null
        // test; a message without a path is dropped.
        if (ax) page.tally((const char*)ax, bx ? (const char*)bx : "");
        break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        // A negative row means the message was not a usable choice from this list or knob.
        if (const int row = ListKnob_Take(SwrTrans_BankLink, type, ax, bx); row >= 0) page.choose(row);
        break;
    case LMSG_BTNSEL:
        if (ax) page.press((const char*)ax, bx ? (const char*)bx : "");
        break;
    default: break;
    }
    return 0;
}

// ================================================================ tables

ButtonDef bt_engsetup_switcher_transition[] = {
    BT_BUTTON(33, "One Time", "Transition Preview", BTT_SELECT, BT_RECT(112, 360, 196, 425),
              LTR "@Transition Preview#One Time"),
    BT_BUTTON(34, "Normal", "Transition Preview", BTT_SELECT, BT_RECT(210, 360, 294, 425),
              LTR "@Transition Preview#Normal"),
    BT_BUTTON(35, "Same", "Key Transition", BTT_SELECT, BT_RECT(308, 360, 392, 425), LTR "@Key Transition#Same"),
    BT_BUTTON(36, "Independ", "Key Transition", BTT_SELECT, BT_RECT(406, 360, 490, 425),
              LTR "@Key Transition#Independ"),
    BT_BUTTON(37, "Bus\nToggle", nullptr, BTT_TOGGLE, BT_RECT(504, 360, 588, 425), LTR "@Bus Toggle#*"),
    BT_BUTTON(38, "Split Fader", nullptr, BTT_TOGGLE, BT_RECT(602, 360, 686, 425), LTR "@Split Fader#*"),
    BT_BUTTON(49, "PGM1", "@FTB", BTT_TOGGLE, BT_RECT(112, 448, 196, 513), "~@FTB@PGM1#*"),
    BT_BUTTON(50, "PGM2", "@FTB", BTT_TOGGLE, BT_RECT(210, 448, 294, 513), "~@FTB@PGM2#*"),
    BT_BUTTON(51, "PGM3", "@FTB", BTT_TOGGLE, BT_RECT(308, 448, 392, 513), "~@FTB@PGM3#*"),
    BT_BUTTON(52, "PGM4", "@FTB", BTT_TOGGLE, BT_RECT(406, 448, 490, 513), "~@FTB@PGM4#*"),
    BT_JUMPTO(53, "Preset\nColor Mix", nullptr, BT_RECT(504, 448, 588, 513), "73340001"),
    BT_JUMPTO(54, "Transition\nCurve", nullptr, BT_RECT(602, 448, 686, 513), "73340002"),
    BT_END,
};
ListDef ls_engsetup_switcher_transition[] = {
    LS_ROW(1, 5, 8, 100, 76, LS_COLS("Bank", "Trans Pvw", "Key Trans", "Bus Toggle", "Split Fader"),
           LS_COLS(80, 100, 100, 100, 100), LS_COLS(999), 0, 1, 0, 76, 274, 0),
    LS_END,
};
// The bounds are fixed because all eight rows are listed, including sub banks that are not
// running.
KnobDef nb_engsetup_switcher_transition_mp2[] = {
    NB_ROW(1, "Bank", NBF_INT, 1, 8, "Panel@Common@Knob0", 15),
    NB_END,
};

namespace {

enum { kList = 1 };
// The order is the leaf number that store switches on: 0 preview, 1 key transition, 2 bus toggle,
// 3 split fader.
const char* const kLeaves[4] = {"@Transition Preview", "@Key Transition", "@Bus Toggle", "@Split Fader"};

bool validRow(int r) { return r >= 0 && r < SWRTRANS_BANKS; }

void showList()
{
    static const char kNone[] = "---";
    for (int r = 0; r < SWRTRANS_BANKS; ++r) {
        TransStatusRow& t = TransStatus[r];
        const bool sub = SwrTrans_IsSub(r);
        LS_SetData(kList, 0, r, t.bank);
        LS_SetData(kList, 1, r, sub ? kNone : t.preview);
        LS_SetData(kList, 2, r, sub ? kNone : t.keytrans);
        // Bus toggle is the one setting a sub bank has of its own, and it counts while its M/E
        // runs multi program 2.
        LS_SetData(kList, 3, r, SwrTrans_Runs(r) ? t.bustoggle : kNone);
        LS_SetData(kList, 4, r, sub ? kNone : t.splitfader);
    }
    LS_RedrawData(kList);
}

void lightSelect(const char* leaf, const char* field, const char* a, const char* b, bool sub)
{
    // On a main row a value that is neither caption leaves the lights as they are. A sub row
    // passes its field on whatever it holds.
    if (sub || strcmp(field, a) == 0 || strcmp(field, b) == 0) {
        char path[96];
        snprintf(path, sizeof path, "%s%s", LTR, leaf);
        EngSetup_Light(path, field);
    }
}

void refreshButtons(int r)
{
    if (!validRow(r)) return;
    // press takes its row from here, so this is set before any button is refreshed.
    TransNowline = r + 1;
    const bool sub = SwrTrans_IsSub(r);
    const bool locked = EngSetup_Locked();
    if (!locked) {
        // All six are enabled first and then narrowed for a sub row, so nothing stays disabled
        // from the row chosen before. On a locked page this is skipped.
        EngSetup_Disable({33, 34, 35, 36, 37, 38}, 0);
        if (sub) {
            EngSetup_Disable({33, 34, 35, 36, 38}, 1);
            EngSetup_Disable({37}, SwrTrans_Runs(r) ? 0 : 1);
        }
    }
    const TransStatusRow& t = TransStatus[r];
    lightSelect("@Transition Preview", t.preview, "One Time", "Normal", sub);
    lightSelect("@Key Transition", t.keytrans, "Same", "Independ", sub);
    if (strcmp(t.bustoggle, "On") == 0) {
        // A sub bank that is not running is shown unlit even when its stored value is On.
        EngSetup_Light(LTR "@Bus Toggle", SwrTrans_Runs(r) ? "true" : "false");
        // Bus toggle and split fader exclude each other on a main bank: On blocks the Split Fader
        // button and Off frees it again unless the page is locked.
        if (!sub) EngSetup_Disable({38}, 1);
    } else if (strcmp(t.bustoggle, "Off") == 0) {
        EngSetup_Light(LTR "@Bus Toggle", "false");
        if (!sub && !locked) EngSetup_Disable({38}, 0);
    }
    EngSetup_Light(LTR "@Split Fader", strcmp(t.splitfader, "Enable") == 0 ? "true" : "false");
}

void store(int leaf, int r, const char* value)
{
    TransStatusRow& t = TransStatus[r];
    switch (leaf) {
    case 0: qlx_strncpy(t.preview, value, sizeof t.preview); break;
    case 1: qlx_strncpy(t.keytrans, value, sizeof t.keytrans); break;
    case 2: SwrTrans_StoreBusToggle(r, value); break;
    // Leaf 3, the split fader. A value other than true or false leaves the field as it was.
    default:
        if (strcmp(value, "true") == 0) qlx_strncpy(t.splitfader, "Enable", sizeof t.splitfader);
        else if (strcmp(value, "false") == 0) qlx_strncpy(t.splitfader, "Disable", sizeof t.splitfader);
        break;
    }
}

void tally(const char* path, const char* value)
{
    // LOCAL paths are the page's own button lights and carry no news from the daemon.
    if (!strstr(path, TR) || strstr(path, "LOCAL")) return;
    for (int leaf = 0; leaf < 4; ++leaf) {
        if (!strstr(path, kLeaves[leaf])) continue;
        const int r = SwrTrans_BankOfPath(path);
        if (r < 0) return;  // a leaf without a known bank: ignored entirely
        store(leaf, r, value ? value : "");
    }
    // A path under Transition with none of the four leaves, such as List, also gets here and just
    // redraws.
    showList();
    refreshButtons(LS_GetNowLine(kList));
}

void put(const char* leaf, int r, const char* value)
{
    // put("Bus Toggle@", 4, "true") sends the path ending in "Bus Toggle@M/E-1 Sub#true". The
    // temporary string lives until the call returns, so its c_str() stays valid.
    Net_SendCommandFormat("%s%s%s%s", "put " TR "@", leaf, (std::string(SwrTrans_Mecmd[r]) + "#").c_str(), value);
}

void press(const char* path, const char* value)
{
    const int r = TransNowline - 1;
    if (!validRow(r)) return;
    const TransStatusRow& t = TransStatus[r];
    if (IsLocalPath(path, TR "@Transition Preview"))
        put("Transition Preview@", r, value);
    else if (IsLocalPath(path, TR "@Key Transition"))
        put("Key Transition@", r, value);
    else if (IsLocalPath(path, TR "@Bus Toggle"))
        put("Bus Toggle@", r, strcmp(t.bustoggle, "On") == 0 ? "false" : "true");
    else if (IsLocalPath(path, TR "@Split Fader"))
        put("Split Fader@", r, strcmp(t.splitfader, "Enable") == 0 ? "false" : "true");
}

// The 24 leaf lines: leaf by leaf, bank by bank.
void leafLines(const char* verb)
{
    // Three leaves by eight banks. Key Transition is not among them; trans_create reads it once
    // for the four main banks.
    for (const char* leaf : {"@Transition Preview", "@Bus Toggle", "@Split Fader"})
        for (int r = 0; r < SWRTRANS_BANKS; ++r)
            Net_SendCommandFormat("%s@%s", (std::string(verb) + " " TR + leaf).c_str(), SwrTrans_Mecmd[r]);
}

int trans_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s@List", TR);
        leafLines("remove");
        return 1;
    }
    Net_SendCommandFormat("add %s@List", TR);
    leafLines("add");
    for (int r = 0; r < 4; ++r) Net_SendCommandFormat("read %s@Key Transition@%s", TR, SwrTrans_Mecmd[r]);
    LS_SetNData(kList, SWRTRANS_BANKS);
    for (int r = 0; r < SWRTRANS_BANKS; ++r) {
        qlx_strncpy(TransStatus[r].bank, SwrTrans_Mecmd[r], sizeof TransStatus[r].bank);
        LS_SetData(kList, 0, r, TransStatus[r].bank);
        // Grey is decided on entry, so a sub bank's look follows the multi program 2 state at that
        // moment.
        LS_SetHStatus(kList, r, SwrTrans_Runs(r) ? LST_NORMAL : LST_GREY);
    }
    NB_Create(nb_engsetup_switcher_transition_mp2, "");
    ListKnob_Show(SwrTrans_BankLink, 0);
    // Matches row 0 chosen just above, the row a press acts on until another is picked.
    TransNowline = 1;
    EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50, 51, 52});
    return 0;
}

int trans_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // The choose callback is refreshButtons itself: it both moves the now line and redraws its
    // buttons.
    static const SwrTransBankPage kPage = {tally, refreshButtons, press};
    return SwrTrans_BankProc(kPage, type, ax, bx);
}

}  // namespace

ProcDef pc_engsetup_switcher_transition = {trans_proc, trans_create};

const PageRecord PageRows_SwrTransition[] = {
    PAGE_GROUP_ROW(SWRTRANS_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Transition"),
                   ENGSETUP_SWITCHER_MAIN(4), PAGE_LS(ls_engsetup_switcher_transition),
                   PAGE_BT(bt_engsetup_switcher_transition), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_transition)),
    PAGE_ROWS_END,
};
