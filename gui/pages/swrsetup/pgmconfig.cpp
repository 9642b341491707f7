// Engineering Setup > Switcher > Config > PGM Config.
#include "pages/swrsetup/pgmconfig.h"

#include <cstdio>
#include <cstring>

#include "base/banks.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "pages/swrsetup/config.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Shows the program output table as a list and turns button presses on the now line into put
// commands. A tally goes from pgm_proc through the shared dispatcher Swcnf_LineListProc to
// lineTally, which stores and rates the line, redraws the list and, when it is the now line, its
// buttons. A press sends its command and leaves the table alone, so the display changes when a
// tally comes back. pgm_create empties the table and returns to row 0 before it asks for the
// lines.
int SwiConfPgmNowline = 0;
int SwiConfPgmNowline_status[SWCNF_PGM_ROWS];

#define CFG "Engineering Setup@Switcher@Config"
#define PGM CFG "@PGM Config"
#define LPGM "LOCAL@" PGM

// ================================================================ tables

ListDef ls_engsetup_switcher_config_pgm_mp2[] = {
    LS_ROW(1, 6, 7, 100, 76, LS_COLS("PGM", "Bkgd", "Key1", "Key2", "Key3", "Key4"), LS_COLS(150, 80, 80, 80, 80, 80),
           LS_COLS(1, 999), 0, 1, 0, 76, 252, 0),
    LS_END,
};

KnobDef nb_engsetup_switcher_config_pgm[] = {
    NB_ROW(1, "No (PGM)", NBF_INT, 1, 16, "Panel@Common@Knob0", 7),
    NB_END,
};

// Knob 1 is the same as in the plain set, so the line number stays on it when showKnobs swaps the
// two sets.
KnobDef nb_engsetup_switcher_config_pgm_bkgd[] = {
    NB_ROW(1, "No (PGM)", NBF_INT, 1, 16, "Panel@Common@Knob0", 7),
    NB_ROW(2, "Bkgd1", NBF_INT, 1, 18, "~@Bkgd@Bkgd1@Bkgd1", 7),
    NB_ROW(3, "Bkgd2", NBF_INT, 1, 18, "~@Bkgd@Bkgd2@Bkgd2", 7),
    NB_ROW(4, "Bkgd3", NBF_INT, 1, 18, "~@Bkgd@Bkgd3@Bkgd3", 7),
    NB_ROW(5, "Bkgd4", NBF_INT, 1, 18, "~@Bkgd@Bkgd4@Bkgd4", 7),
    NB_END,
};

// The text after # is the value press puts in its command, so it can differ from the caption:
// "Bkgd A" sends "BkgdA".
#define BKGD(id, caption, value) BT_BUTTON(id, caption, "Bkgd", BTT_SELECT, BT_GRID(id), LPGM "@Bkgd#" value)
#define KEY(on, key)                                                                        \
    BT_BUTTON(on, "Enable", "Key" #key, BTT_SELECT, BT_GRID(on), LPGM "@Key" #key "#Enable"), \
        BT_BUTTON((on) + 1, "Disable", "Key" #key, BTT_SELECT, BT_GRID((on) + 1), LPGM "@Key" #key "#Disable")
// KEY(37, 1) makes button 37 Enable and 38 Disable of Key1. refreshNowLine lists the same eight
// ids, so a change here has to be made there too.
#define KEYS KEY(37, 1), KEY(49, 2), KEY(51, 3), KEY(53, 4)

ButtonDef bt_engsetup_switcher_config_pgm1[] = {
    BKGD(33, "Clean", "Clean"),
    BKGD(34, "Utility2", "Utility2"),
    KEYS,
    BT_END,
};
ButtonDef bt_engsetup_switcher_config_pgm2[] = {
    BKGD(33, "Bkgd1", "Bkgd1"), BKGD(34, "Bkgd2", "Bkgd2"), BKGD(35, "Bkgd3", "Bkgd3"), BKGD(36, "Bkgd4", "Bkgd4"),
    KEYS,
    BT_END,
};
// The backgrounds sit on ids 17 to 22 here, not from 33 on as in the other two sets, so
// refreshNowLine picks the ids by set.
ButtonDef bt_engsetup_switcher_config_pgm3[] = {
    BKGD(17, "Clean", "Clean"),
    BKGD(18, "Sub Clean", "Sub Clean"),
    BKGD(19, "Bkgd A", "BkgdA"),
    BKGD(20, "Bkgd B", "BkgdB"),
    BKGD(21, "Utility 2", "Utility2"),
    BKGD(22, "Utility 3", "Utility3"),
    KEYS,
    BT_END,
};
#undef KEYS
#undef KEY
#undef BKGD

// ================================================================ the table

namespace {


bool startsWith(const char* s, const char* prefix) { return strncmp(s, prefix, strlen(prefix)) == 0; }

// The bank row of SwcnfOut the name belongs to: the first bank found in it, "DSK" counting as
// P/P; -1 for none.
int bankOf(const char* name)
{
    for (int r = 0; r < 4; ++r)
        if (strstr(name, MeBankWords[r]))
            return r;
    return strstr(name, "DSK") ? 3 : -1;
}

// The multi program 2 bank index named at the start of the name, -1 for none.
int mp2BankAtStart(const char* name)
{
    // This numbering is not the one of bankOf: P/P is 0 and the M/E banks are 1 to 3, the index
    // isMP2SettingME is asked with.
    if (startsWith(name, "P/P"))
        return 0;
    for (int b = 0; b < 3; ++b)
        if (startsWith(name, MeBankWords[b]))
            return b + 1;
    return -1;
}

}  // namespace

int Swcnf_OutputAssigned(const char* name)
{
    // A null name counts as a name without a bank and is rated 0.
    const int bank = name ? bankOf(name) : -1;
    if (bank < 0)
        return 0;
    // The first table word found in the name settles the answer. When the bank has no such output
    // the result is 0 at once, and later words are not tried.
    for (const auto& output : Swcnf_PGM2K_PVW_Table) {
        if (!strstr(name, output))
            continue;
        for (int c = 1; c <= SWCNF_OUTPUTS; ++c)
            if (startsWith(SwcnfOut[bank][c], output))
                return 1;
        return 0;
    }
    return 0;
}

int SwcnfPgm_Line(const char* value)
{
    // KILL is tested before the split because it is a bare word and not a six-field line.
    if (value && strcmp(value, "KILL") == 0) {
        SwcnfPgm_Kill();
        return -1;
    }
    EngSetupFields f(value, 6);
    const char* fields[6];
    for (int i = 0; i < 6; ++i)
        fields[i] = f.at(i);
    const int r = f.ok ? SwcnfPgm_Store(fields, SwiConfPgmNowline_status) : -1;
    if (r < 0)
        return -1;
    SwcnfPgmRecord& row = SwcnfPgm[r];
    // On switcher type 256 the table holds "Utility" for the daemon's "Utility2". refreshNowLine
    // turns it back, since the button's value is still "Utility2".
    if (SYS_TargetSwrType == 256 && strcmp(row.background, "Utility2") == 0)
        qlx_strncpy(row.background, "Utility", sizeof row.background);
    // The rating needs the stored row, so it follows SwcnfPgm_Store, which decides the row number.
    SwiConfPgmNowline_status[r] = Swcnf_OutputAssigned(row.name);
    return r;
}

int Swcnf_LineSet(const char* name)
{
    if (!name)
        return 1;
    // With M/E-2 in multi program 2, a name starting "M/E-2" gives bank 2 and set 3; with it off
    // the same name falls through to set 1.
    const int bank = mp2BankAtStart(name);
    if (bank >= 0 && isMP2SettingME(bank))
        return 3;
    return startsWith(name, "DSK") ? 2 : 1;
}

int Swcnf_LineListProc(const SwcnfLineList& page, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY:
        if (!ax)
            break;
        // Any path other than the page's own list is handed on as a bank output line.
        if (IsPath(ax, page.listPath))
            page.line((const char*)bx);
        else
            Swcnf_BankLine((const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            page.select((int)bx);
        break;
    case LMSG_KNOBVAR:
        // The knob counts from 1 and rows from 0. With knobRows 16, knob value 16 selects row 15
        // and 17 is ignored; the lower end is left to the page's select.
        if ((int)ax == 1 && (int)bx - 1 <= page.knobRows - 1)
            page.select((int)bx - 1);
        break;
    // Path and value are passed on unchecked, so a page's press has to test both for null.
    case LMSG_BTNSEL: page.press((const char*)ax, (const char*)bx); break;
    default: break;
    }
    return 0;
}

// ================================================================ the page

namespace {

// The sets now on screen, 0 for none. They spare a rebuild when the now line moves between lines
// of the same kind.
int g_btnSet = 0, g_knobSet = 0;

// With an empty table no row is valid, so nothing is refreshed or sent until a first line arrives.
bool validLine(int r) { return r >= 0 && r < SwcnfPgmMax; }

void showRow(int r)
{
    const SwcnfPgmRecord& row = SwcnfPgm[r];
    const char* cells[6] = {row.name, row.background, row.keys[0], row.keys[1], row.keys[2], row.keys[3]};
    const int status = SwiConfPgmNowline_status[r] ? LST_NORMAL : LST_GREY;
    for (int c = 0; c < 6; ++c) {
        LS_SetData(1, c, r, cells[c]);
        LS_SetStatus(1, c, r, status);
    }
}

void showTable()
{
    LS_ClearData(1);
    for (int r = 0; r < SwcnfPgmMax; ++r)
        showRow(r);
    LS_SetNData(1, SwcnfPgmMax);
    LS_RedrawData(1);
}

void knobBounds() { NB_SetMinMax(1, 1, SwcnfPgmMax); }

void showKnobs(int set)
{
    if (set == g_knobSet)
        return;
    g_knobSet = set;
    if (set == 2)
        NB_Create(nb_engsetup_switcher_config_pgm_bkgd, "PGM Config");
    else
        NB_Create(nb_engsetup_switcher_config_pgm, "");
    // NB_Create brings back the fixed 1 to 16 of the knob table, so the bounds and the current
    // value are set again after it.
    knobBounds();
    NB_SetVar(1, SwiConfPgmNowline + 1);
}

void showButtons(int set)
{
    ButtonDef* tables[3] = {bt_engsetup_switcher_config_pgm1, bt_engsetup_switcher_config_pgm2,
                            bt_engsetup_switcher_config_pgm3};
    // The table's caption is "Utility2", so type 256 needs its own caption again each time set 1
    // is put up. set must be 1 to 3, as it indexes the tables from 1.
    if (Swcnf_ButtonSet(&g_btnSet, set, tables[set - 1]) && SYS_TargetSwrType == 256 && set == 1)
        BT_SetCaption(34, "Utility");
}

// The button and knob sets of the now line, what of them the line allows, and its values lit.
void refreshNowLine()
{
    const int r = SwiConfPgmNowline;
    if (!validLine(r))
        return;
    const SwcnfPgmRecord& row = SwcnfPgm[r];
    const int set = Swcnf_LineSet(row.name);
    showButtons(set);
    // A locked page and an output its bank does not have are treated alike: the line can be looked
    // at but not changed.
    const bool unavailable = EngSetup_Locked() || !SwiConfPgmNowline_status[r];
    const int off = unavailable ? 1 : 0;
    if (set == 3)
        EngSetup_Disable({17, 18, 19, 20, 21, 22}, off);
    else
        EngSetup_Disable({33, 34}, off);
    if (set == 2)
        EngSetup_Disable({35, 36}, off);
    EngSetup_Disable({37, 38, 49, 50, 51, 52, 53, 54}, off);
    // This has to come after the general enable above, which would otherwise switch the Key1 pair
    // back on for these three backgrounds.
    if (set == 3 && (startsWith(row.background, "Sub Clean") || startsWith(row.background, "Utility2") ||
                     startsWith(row.background, "Utility3")))
        EngSetup_Disable({37, 38}, 1);
    // The background knobs come up for a DSK line that may be changed; every other line gets the
    // number knob alone.
    showKnobs(set == 2 && !unavailable ? 2 : 1);
    const char* bkgd = SYS_TargetSwrType == 256 && strcmp(row.background, "Utility") == 0 ? "Utility2" : row.background;
    EngSetup_Light(LPGM "@Bkgd", bkgd);
    for (int k = 0; k < 4; ++k) {
        char path[64];
        snprintf(path, sizeof path, LPGM "@Key%d", k + 1);
        EngSetup_Light(path, row.keys[k]);
    }
}

void selectLine(int r)
{
    // Catches the knob value 0, which arrives here as row -1, and rows beyond the table.
    if (!validLine(r))
        return;
    SwiConfPgmNowline = r;
    LS_SetNowLine(1, r);
    NB_SetVar(1, r + 1);
    refreshNowLine();
}

void lineTally(const char* value)
{
    const int r = SwcnfPgm_Line(value);
    // SwcnfPgm_Line gives -1 both for KILL and for an ignored line. Without this test the emptied
    // table would stay on screen with its old rows.
    if (value && strcmp(value, "KILL") == 0) {
        knobBounds();
        showTable();
        return;
    }
    if (r < 0)
        return;
    knobBounds();
    showTable();
    if (r == SwiConfPgmNowline)
        refreshNowLine();
}

void press(const char* a, const char* b)
{
    if (!a || !b || !validLine(SwiConfPgmNowline))
        return;
    const char* name = SwcnfPgm[SwiConfPgmNowline].name;
    if (strcmp(a, LPGM "@Bkgd") == 0) {
        // The output name goes between the path and the value: Bkgd, then the name, then #Clean.
        Net_SendCommandFormat("put %s@Bkgd@%s#%s", PGM, name, b);
        return;
    }
    const char* key = tallyparse::after(a, LPGM "@Key");
    // The rest of the path must be one digit from 1 to 4, so "Key3" passes while "Key5" and
    // "Key12" are dropped.
    if (key && key[0] >= '1' && key[0] <= '4' && key[1] == 0)
        Net_SendCommandFormat("put %s@Key%c@%s#%s", PGM, key[0], name, b);
}

int pgm_create(int on)
{
    // Nothing is taken back on leaving, because the page uses one-time reads and no subscriptions.
    if (!on)
        return 1;
    Swcnf_PresetBanks();
    SwcnfPgm_Kill();
    SwiConfPgmNowline = 0;
    // Zero matches no set, so the calls below build buttons and knobs even if the page was left
    // with the same ones.
    g_btnSet = g_knobSet = 0;
    bool mp2 = false;
    for (int b = 0; b < 4; ++b)
        mp2 = mp2 || isMP2SettingME(b);
    // No line is known yet, so one bank in multi program 2 is enough to start with set 3; the now
    // line's own set replaces it once that line arrives.
    showButtons(mp2 ? 3 : 1);
    showKnobs(1);
    showTable();
    // The bank output lines are asked for first, because each program line is rated against them
    // at the moment it is stored.
    Net_SendCommandFormat("read %s@M/E Output Assign@List", CFG);
    Net_SendCommandFormat("read %s@List", PGM);
    return 0;
}

int pgm_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    static const SwcnfLineList kPage = {PGM "@List", SWCNF_PGM_KNOB_ROWS, lineTally, selectLine, press};
    return Swcnf_LineListProc(kPage, type, ax, bx);
}

}  // namespace

ProcDef pc_engsetup_switcher_config_pgm = {pgm_proc, pgm_create};

// Both page numbers share list and controller. Buttons and knobs are left empty here since
// pgm_create and the now line choose them.
const PageRecord PageRows_SwrPgmConfig[] = {
    PAGE_GROUP_ROW(SWCNF_PGM_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Config", "PGM Config"),
                   ENGSETUP_SWITCHER_SUB(SWCNF_PAGE, 1), PAGE_LS(ls_engsetup_switcher_config_pgm_mp2),
                   PAGE_BT(bt_non), PAGE_NB(nb_non), PAGE_PC(pc_engsetup_switcher_config_pgm)),
    PAGE_GROUP_ROW(SWCNF_PGM_MP2_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Config", "PGM Config"),
                   ENGSETUP_SWITCHER_SUB(SWCNF_PAGE, 1), PAGE_LS(ls_engsetup_switcher_config_pgm_mp2),
                   PAGE_BT(bt_non), PAGE_NB(nb_non), PAGE_PC(pc_engsetup_switcher_config_pgm)),
    PAGE_ROWS_END,
};
