// Engineering Setup > Switcher > Transition > Preset Color Mix.
#include "pages/swrsetup/colormix.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/rows.h"

#define TR "Engineering Setup@Switcher@Transition"
#define PCM TR "@Preset Color Mix"
// The buttons carry this LOCAL form, which names no bank. press() turns it into a put for the
// chosen bank, and light() uses it to set the lamps.
#define LPCM "LOCAL@" PCM

// One row a bank; row r + 4 is the sub bank of main row r. tally() writes it, and the list, the
// lamps and the toggles in press() read it.
SwiTraPreRow SwiTraPreStatus[SWRTRANS_BANKS];

namespace {

const char* const Keylist[4] = {"Key1", "Key2", "Key3", "Key4"};
const char* const Dsklist[4] = {"DSK1", "DSK2", "DSK3", "DSK4"};
// The key words used in command and tally paths. They stay KEY1 to KEY4 even for the rows whose
// captions read DSK1 to DSK4.
const char* const Keycmd[4] = {"KEY1", "KEY2", "KEY3", "KEY4"};

// Row 7 is the sub bank of row 3, so the two share the DSK names.
bool dskRow(int row) { return row == 3 || row == 7; }

}  // namespace

// The name serves as button caption and also as the stored "on" value of a key, so code that
// stores or compares a key state has to use this function with the same row.
const char* SwrColorMix_KeyName(int row, int n)
{
    if (n < 0 || n > 3) return "";
    return dskRow(row) ? Dsklist[n] : Keylist[n];
}

// ================================================================ tables

ListDef ls_engsetup_switcher_transition_presetcolormix[] = {
    LS_ROW(1, 8, 8, 100, 76,
           LS_COLS("No", "Bank", "Stroke Mode", "Non ", "Drop", " Key", "    ", "One Time"),
           LS_COLS(35, 80, 100, 40, 40, 40, 40, 100), LS_COLS(1, 1, 1, 4, 999), 0, 1, 0, 76, 274, 0),
    LS_END,
};
// The numbers 17 to 22 and 33 are repeated in buttons() and in the lock call of colormix_create,
// and captions() counts the key buttons from 19. The key captions given here are replaced there.
ButtonDef bt_engsetup_switcher_transition_presetcolormix[] = {
    BT_BUTTON(17, "Normal", "Stroke Mode", BTT_SELECT, BT_GRID(17), LPCM "@Stroke Mode#Normal"),
    BT_BUTTON(18, "Single", "Stroke Mode", BTT_SELECT, BT_GRID(18), LPCM "@Stroke Mode#Single"),
    BT_BUTTON(19, "Key1", "Non Drop Key", BTT_TOGGLE, BT_GRID(19), LPCM "@Non Drop Key@KEY1#*"),
    BT_BUTTON(20, "Key2", "Non Drop Key", BTT_TOGGLE, BT_GRID(20), LPCM "@Non Drop Key@KEY2#*"),
    BT_BUTTON(21, "Key3", "Non Drop Key", BTT_TOGGLE, BT_GRID(21), LPCM "@Non Drop Key@KEY3#*"),
    BT_BUTTON(22, "Key4", "Non Drop Key", BTT_TOGGLE, BT_GRID(22), LPCM "@Non Drop Key@KEY4#*"),
    BT_BUTTON(33, "One Time\nEnable", nullptr, BTT_TOGGLE, BT_GRID(33), LPCM "@One Time Enable#*"),
    BT_END,
};
// The knob counts banks from 1 to 8, while NowRow and the row table count from 0.
KnobDef nb_engsetup_switcher_transition_presetcolormix_mp2[] = {
    NB_ROW(1, "Bank", NBF_INT, 1, 8, "Panel@Common@Knob0", 15),
    NB_END,
};

namespace {

enum { kList = 1 };
const char kNone[] = "---";
const char kEmpty[] = "";

// The chosen bank's row. choose() changes it and colormix_create sets it back to 0; the buttons,
// their captions and the commands refer to it.
int NowRow = 0;

// 2. The cells point at the row fields; a sub row shows only what it may set.
void showList()
{
    // Every cell is first pointed at its own field, then the sub rows are overridden. Columns 3 to
    // 6 are the four keys: a sub row shows "---" in the first and blanks in the rest. If the sub
    // bank does not run, stroke mode and one-time switch show "---" as well.
    for (int r = 0; r < SWRTRANS_BANKS; ++r) {
        SwiTraPreRow& s = SwiTraPreStatus[r];
        LS_SetData(kList, 2, r, s.stroke);
        for (int k = 0; k < 4; ++k) LS_SetData(kList, 3 + k, r, s.key[k]);
        LS_SetData(kList, 7, r, s.onetime);
        if (!SwrTrans_IsSub(r)) continue;
        // Sub banks share the non-drop keys of their main bank.
        LS_SetData(kList, 3, r, kNone);
        for (int c = 4; c <= 6; ++c) LS_SetData(kList, c, r, kEmpty);
        if (!SwrTrans_Runs(r)) {
            LS_SetData(kList, 2, r, kNone);
            LS_SetData(kList, 7, r, kNone);
        }
    }
    LS_RedrawData(kList);
}

// 3. The key captions of the chosen row.
void captions()
{
    for (int k = 0; k < 4; ++k) BT_SetCaption(19 + k, SwrColorMix_KeyName(NowRow, k));
}

std::string local(const char* leaf, const char* value)
{
    // For "@Stroke Mode" and "Normal" this gives the same path and value as button 17 carries.
    return std::string(LPCM) + leaf + "#" + value;
}

void light(const std::string& path_value)
{
    // Cuts at the first "#" into path and value. The argument has to contain one; local() puts it
    // there.
    const size_t hash = path_value.find('#');
    EngSetup_Light(path_value.substr(0, hash).c_str(), path_value.c_str() + hash + 1);
}

// 4. The buttons of the chosen row.
void buttons()
{
    const int r = NowRow;
    const bool sub = SwrTrans_IsSub(r);
    // While the page is locked the enable states are left alone, as enabling here would undo the
    // lock. Otherwise everything is enabled first, then a sub bank is disabled, and a running one
    // gets back stroke mode and the one-time switch but not the keys.
    if (!EngSetup_Locked()) {
        EngSetup_Disable({17, 18, 19, 20, 21, 22, 33}, 0);
        if (sub) {
            EngSetup_Disable({17, 18, 19, 20, 21, 22, 33}, 1);
            if (SwrTrans_Runs(r)) EngSetup_Disable({17, 18, 33}, 0);
        }
    }
    SwiTraPreRow& s = SwiTraPreStatus[r];
    // A bank that does not run shows no stroke mode and its switches off. Its stored stroke mode
    // is cleared too, and stays empty until another tally stores one.
    if (!SwrTrans_Runs(r)) {
        s.stroke[0] = '\0';
        light(local("@Stroke Mode", ""));
        for (const char* key : Keycmd) light(local((std::string("@Non Drop Key@") + key).c_str(), "false"));
        light(local("@One Time Enable", "false"));
        return;
    }
    // Only the two known words set the lamps; with any other text, such as an empty field before
    // the first tally, they stay as they were.
    if (strcmp(s.stroke, "Normal") == 0 || strcmp(s.stroke, "Single") == 0) light(local("@Stroke Mode", s.stroke));
    for (int k = 0; k < 4; ++k) {
        const std::string leaf = std::string("@Non Drop Key@") + Keycmd[k];
        // A key field holds either the key's name, meaning on, or nothing, meaning off.
        if (strcmp(s.key[k], SwrColorMix_KeyName(r, k)) == 0) light(local(leaf.c_str(), "true"));
        else if (!s.key[k][0]) light(local(leaf.c_str(), "false"));
    }
    if (strcmp(s.onetime, "Enable") == 0) light(local("@One Time Enable", "true"));
    else if (strcmp(s.onetime, "Disable") == 0) light(local("@One Time Enable", "false"));
}

void refresh()
{
    // The list comes last, because buttons() may clear a stored field that the list cells point
    // at.
    captions();
    buttons();
    showList();
}

void storeKey(int r, int k, bool on)
{
    char* f = SwiTraPreStatus[r].key[k];
    // Storing the name instead of a flag lets the list cell show the field directly: row 3, key 0
    // switched on holds "DSK1".
    qlx_strncpy(f, on ? SwrColorMix_KeyName(r, k) : "", SWRTRANS_FIELD);
}

void tally(const char* path, const char* value)
{
    // The page's own button paths contain the same text after "LOCAL@" and would pass the tests
    // below, so they are dropped first.
    if (strstr(path, "LOCAL")) return;
    if (strstr(path, TR "@Bus Toggle")) {
        // Kept for the Transition page; this page shows nothing of it.
        SwrTrans_StoreBusToggle(SwrTrans_BankOfPath(path), value);
        return;
    }
    if (!strstr(path, PCM)) return;
    const bool stroke = strstr(path, "@Stroke Mode"), key = strstr(path, "@Non Drop Key"),
               once = strstr(path, "@One Time Enable");
    if (!stroke && !key && !once) return;
    const int r = SwrTrans_BankOfPath(path);
    // A path that names no known bank is ignored, which also keeps a negative row out of the
    // table.
    if (r < 0) return;
    SwiTraPreRow& s = SwiTraPreStatus[r];
    if (stroke) {
        qlx_strncpy(s.stroke, value, sizeof s.stroke);
    } else if (key) {
        int k = 0;
        while (k < 4 && !strstr(path, (std::string("@") + Keycmd[k]).c_str())) ++k;
        if (k == 4) return;
        // For a key, any value but "true" means off; the one-time switch below ignores a word that
        // is neither "true" nor "false".
        const bool on = strcmp(value, "true") == 0;
        storeKey(r, k, on);
        // The sub bank of a multi program 2 M/E uses the same non-drop keys.
        if (!SwrTrans_IsSub(r) && SwrTrans_Runs(r + 4)) storeKey(r + 4, k, on);
    } else if (strcmp(value, "true") == 0) {
        qlx_strncpy(s.onetime, "Enable", sizeof s.onetime);
    } else if (strcmp(value, "false") == 0) {
        qlx_strncpy(s.onetime, "Disable", sizeof s.onetime);
    } else {
        return;
    }
    // Reached only after a field was stored. The whole page is redrawn even when the tally was for
    // a bank other than the chosen one.
    refresh();
}

void press(const char* path, const char* value)
{
    // Nothing is stored here: the press sends a command, and the row and lamps change when the
    // tally comes back.
    const int r = NowRow;
    const SwiTraPreRow& s = SwiTraPreStatus[r];
    const std::string bank = SwrTrans_Mecmd[r];
    if (IsLocalPath(path, PCM "@Stroke Mode")) {
        // Puts the bank between leaf and value, so the sent path ends in "@Stroke Mode@", the bank
        // and "#Normal".
        Net_SendCommandFormat("%s%s%s%s%s", "put " PCM "@", "Stroke Mode@", bank.c_str(), "#", value);
        return;
    }
    if (IsLocalPath(path, PCM "@One Time Enable")) {
        // The new value is the opposite of the stored state. A field that is still empty counts as
        // off, so the first press sends "#true".
        Net_SendCommandFormat("%s%s%s%s", "put " PCM "@", "One Time Enable@", bank.c_str(),
                              strcmp(s.onetime, "Enable") == 0 ? "#false" : "#true");
        return;
    }
    for (int k = 0; k < 4; ++k) {
        if (!IsLocalPath(path, (std::string(PCM "@Non Drop Key@") + Keycmd[k]).c_str())) continue;
        // The button toggles the stored state; a sub bank's keys are its main bank's.
        const char* v = strcmp(s.key[k], SwrColorMix_KeyName(r, k)) == 0 ? "false" : "true";
        // On row 5 the command goes to row 1, the main bank that holds the keys; tally() then
        // copies the answer into both rows.
        const int main = SwrTrans_IsSub(r) ? r - 4 : r;
        Net_SendCommandFormat("%s%s@%s%s", "put " PCM "@Non Drop Key@", SwrTrans_Mecmd[main],
                              (std::string(Keycmd[k]) + "#").c_str(), v);
        return;
    }
}

void choose(int r)
{
    // r has to be a valid row, since buttons() and press() index the table with it. The list does
    // not depend on the choice and is not redrawn.
    NowRow = r;
    captions();
    buttons();
}

// The lines of entering and leaving, after the List path: bus toggle, stroke mode, the main
// banks' non-drop keys, one-time switch.
void leafLines(const char* verb)
{
    // Entering and leaving share these loops, so the removes match the adds line for line; a path
    // added here is removed as well.
    for (int r = 0; r < SWRTRANS_BANKS; ++r)
        Net_SendCommandFormat("%s %s@Bus Toggle@%s", verb, TR, SwrTrans_Mecmd[r]);
    for (int r = 0; r < SWRTRANS_BANKS; ++r)
        Net_SendCommandFormat("%s %s@Stroke Mode@%s", verb, PCM, SwrTrans_Mecmd[r]);
    // Only the four main banks are asked, 16 lines in all, because tally() copies their keys to
    // the sub banks.
    for (int r = 0; r < 4; ++r)
        for (const char* key : Keycmd)
            Net_SendCommandFormat("%s %s@Non Drop Key@%s@%s", verb, PCM, SwrTrans_Mecmd[r], key);
    for (int r = 0; r < SWRTRANS_BANKS; ++r)
        Net_SendCommandFormat("%s %s@One Time Enable@%s", verb, PCM, SwrTrans_Mecmd[r]);
}

int colormix_create(int on)
{
    // Leaving sends the removes alone and returns 1; the stored rows are kept.
    if (!on) {
        Net_SendCommandFormat("remove %s@List", PCM);
        leafLines("remove");
        return 1;
    }
    Net_SendCommandFormat("add %s@List", PCM);
    leafLines("add");
    LS_SetNData(kList, SWRTRANS_BANKS);
    for (int r = 0; r < SWRTRANS_BANKS; ++r) {
        SwiTraPreRow& s = SwiTraPreStatus[r];
        snprintf(s.no, sizeof s.no, "%d", r + 1);
        qlx_strncpy(s.bank, SwrTrans_Mecmd[r], sizeof s.bank);
        LS_SetData(kList, 0, r, s.no);
        LS_SetData(kList, 1, r, s.bank);
        // Main rows keep the normal look. A sub row that does not run is greyed whole, a running
        // one only in the four key columns it cannot set.
        if (!SwrTrans_IsSub(r)) continue;
        if (!SwrTrans_Runs(r)) LS_SetHStatus(kList, r, LST_GREY);
        else
            for (int c = 3; c <= 6; ++c) LS_SetStatus(kList, c, r, LST_GREY);
    }
    // The page row below holds nb_non in its knob slot, so the real knob table is created here.
    NB_Create(nb_engsetup_switcher_transition_presetcolormix_mp2, "");
    // Set before captions() and buttons(), which would otherwise show the bank chosen on the
    // previous visit.
    NowRow = 0;
    ListKnob_Show(SwrTrans_BankLink, 0);
    showList();
    captions();
    buttons();
    EngSetup_LockButtons({17, 18, 19, 20, 21, 22, 33});
    return 0;
}

int colormix_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // The three handlers are given by position: tally, row choice, button press. SwrTrans_BankProc
    // receives them with the message type and its first two arguments.
    static const SwrTransBankPage kPage = {tally, choose, press};
    return SwrTrans_BankProc(kPage, type, ax, bx);
}

}  // namespace

ProcDef pc_engsetup_switcher_transition_presetcolormix = {colormix_proc, colormix_create};

const PageRecord PageRows_SwrColorMix[] = {
    PAGE_GROUP_ROW(SWRTRANS_COLORMIX_PAGE,
                   PAGE_NAMES("Engineering Setup", "Switcher", "Transition", "Preset Color Mix"),
                   ENGSETUP_SWITCHER_MAIN(4), PAGE_LS(ls_engsetup_switcher_transition_presetcolormix),
                   PAGE_BT(bt_engsetup_switcher_transition_presetcolormix), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_transition_presetcolormix)),
    PAGE_ROWS_END,
};
