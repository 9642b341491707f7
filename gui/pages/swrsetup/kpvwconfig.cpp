// Engineering Setup > Switcher > Config > K-PVW Config.
#include "pages/swrsetup/kpvwconfig.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "pages/swrsetup/config.h"
#include "pages/swrsetup/pgmconfig.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/rows.h"

// Holds the key preview outputs in a table filled by list tallies, shows them as a list, and
// offers buttons and knobs for the selected line. On entry kpvw_create empties the table, reads
// the M/E output assignment and then subscribes to the list. Swcnf_LineListProc receives the
// page's messages together with the hooks lineTally, selectLine and press. lineTally stores a line
// through SwcnfKpvw_Line and redraws, while press only sends a put command and leaves the table as
// it is, so a change appears when its tally arrives.
SwcnfKpvwRecord SwcnfKpvw[SWCNF_KPVW_ROWS];
int SwcnfKpvwMax = 0;
// Zero-based row of the table; knob 1 shows it plus one.
int SwiConfKpvwNowline = 0;
// Runs parallel to SwcnfKpvw by row index and is written when a line is stored.
int SwiConfKpvwNowline_status[SWCNF_KPVW_ROWS];

#define CFG "Engineering Setup@Switcher@Config"
#define KPVW CFG "@K-PVW Config"
#define LKPVW "LOCAL@" KPVW

// ================================================================ tables

ListDef ls_engsetup_switcher_config_kpvw[] = {
    LS_ROW(1, 7, 7, 100, 76, LS_COLS("K-PVW", "Mode", "Bkgd", "Key1", "Key2", "Key3", "Key4"),
           LS_COLS(130, 70, 70, 70, 70, 70, 70), LS_COLS(1, 999), 0, 1, 0, 76, 252, 0),
    LS_END,
};

KnobDef nb_engsetup_switcher_config_kpvw[] = {
    NB_ROW(1, "No (K-PVW)", NBF_INT, 1, 8, "Panel@Common@Knob0", 7),
    NB_END,
};

// Row 1 repeats the plain knob set, so the line knob stays in place when showKnobs swaps the sets.
KnobDef nb_engsetup_switcher_config_kpvw_bkgd[] = {
    NB_ROW(1, "No (K-PVW)", NBF_INT, 1, 8, "Panel@Common@Knob0", 7),
    NB_ROW(2, "Bkgd1", NBF_INT, 1, 18, "~@Bkgd@Bkgd1@Bkgd1", 7),
    NB_ROW(3, "Bkgd2", NBF_INT, 1, 18, "~@Bkgd@Bkgd2@Bkgd2", 7),
    NB_ROW(4, "Bkgd3", NBF_INT, 1, 18, "~@Bkgd@Bkgd3@Bkgd3", 7),
    NB_ROW(5, "Bkgd4", NBF_INT, 1, 18, "~@Bkgd@Bkgd4@Bkgd4", 7),
    NB_END,
};

#define MODE                                                                                   \
    BT_BUTTON(17, "Video", "Mode", BTT_SELECT, BT_GRID(17), LKPVW "@Mode#Video"),              \
        BT_BUTTON(18, "Key", "Mode", BTT_SELECT, BT_GRID(18), LKPVW "@Mode#Key")
// Caption and value are separate arguments, so showButtons can rename a button without changing
// what press sends.
#define BKGD(id, caption, value) BT_BUTTON(id, caption, "Bkgd", BTT_SELECT, BT_GRID(id), LKPVW "@Bkgd#" value)
// Takes three consecutive ids from first, for Link, On and Off: KEY(33, 1) makes 33, 34 and 35.
// refreshNowLine names these ids directly, so both must change together.
#define KEY(first, key)                                                                         \
    BT_BUTTON(first, "Link", "Key" #key, BTT_SELECT, BT_GRID(first), LKPVW "@Key" #key "#Link"), \
        BT_BUTTON((first) + 1, "On", "Key" #key, BTT_SELECT, BT_GRID((first) + 1), LKPVW "@Key" #key "#On"), \
        BT_BUTTON((first) + 2, "Off", "Key" #key, BTT_SELECT, BT_GRID((first) + 2), LKPVW "@Key" #key "#Off")
#define KEYS KEY(33, 1), KEY(36, 2), KEY(49, 3), KEY(52, 4)

// Sets 1 and 3 have only 20 and 21 as background buttons; 19 and 22 exist in set 2 alone.
ButtonDef bt_engsetup_switcher_config_kpvw1[] = {
    MODE,
    BKGD(20, "Clean", "Clean"),
    BKGD(21, "Utility2", "Utility2"),
    KEYS,
    BT_END,
};
ButtonDef bt_engsetup_switcher_config_kpvw2[] = {
    MODE,
    BKGD(19, "Bkgd1", "Bkgd1"), BKGD(20, "Bkgd2", "Bkgd2"), BKGD(21, "Bkgd3", "Bkgd3"), BKGD(22, "Bkgd4", "Bkgd4"),
    KEYS,
    BT_END,
};
ButtonDef bt_engsetup_switcher_config_kpvw3[] = {
    MODE,
    BKGD(20, "Clean", "Clean"),
    BKGD(21, "Sub Clean", "Sub Clean"),
    KEYS,
    BT_END,
};
#undef KEYS
#undef KEY
#undef BKGD
#undef MODE

// ================================================================ the table

namespace {

bool startsWith(const char* s, const char* prefix) { return strncmp(s, prefix, strlen(prefix)) == 0; }

// Leaves the selected row number alone. With the count at 0 validLine refuses every row, so
// presses and refreshes do nothing until lines arrive again.
void kill()
{
    memset(SwcnfKpvw, 0, sizeof SwcnfKpvw);
    SwcnfKpvwMax = 0;
}

}  // namespace

// Finds or appends the row by output name, then overwrites all its fields. A value that does not
// split into its 7 fields leaves the table untouched.
int SwcnfKpvw_Line(const char* value)
{
    if (value && strcmp(value, "KILL") == 0) {
        kill();
        return -1;
    }
    EngSetupFields f(value, 7);
    if (!f.ok)
        return -1;
    // The line of the same name, else the next free one.
    int r = 0;
    // Compares only the 15 characters that a row can hold, so a longer name still finds the row
    // where its cut form was stored.
    while (r < SwcnfKpvwMax && strncmp(SwcnfKpvw[r].name, f.at(0), sizeof SwcnfKpvw[r].name - 1) != 0)
        ++r;
    // Reached when the name is new and all 20 rows are taken. Names already in a full table are
    // found below 20 and still update.
    if (r >= SWCNF_KPVW_ROWS)
        return -1;
    // True only when the search ran off the end: with 3 rows filled a new name gets r = 3 and the
    // count becomes 4.
    if (r == SwcnfKpvwMax)
        ++SwcnfKpvwMax;
    SwcnfKpvwRecord& row = SwcnfKpvw[r];
    qlx_strncpy(row.name, f.at(0), sizeof row.name);
    qlx_strncpy(row.mode, f.at(1), sizeof row.mode);
    qlx_strncpy(row.background, f.at(2), sizeof row.background);
    for (int k = 0; k < 4; ++k)
        qlx_strncpy(row.keys[k], f.at(3 + k), sizeof row.keys[k]);
    // The list shows the stored text, so type 256 reads "Utility" here. refreshNowLine turns it
    // back into "Utility2" to find the button.
    if (SYS_TargetSwrType == 256 && strcmp(row.background, "Utility2") == 0)
        qlx_strncpy(row.background, "Utility", sizeof row.background);
    // Rated by the output assignment known when the line arrives, which is why the read in
    // kpvw_create goes out before the subscription.
    SwiConfKpvwNowline_status[r] = Swcnf_OutputAssigned(row.name);
    return r;
}

// ================================================================ the page

namespace {

// Number of the button and knob set on screen, 0 for none yet. kpvw_create resets both so that the
// first show calls build their sets again.
int g_btnSet = 0, g_knobSet = 0;
EngSetupSubs g_subs;

bool validLine(int r) { return r >= 0 && r < SwcnfKpvwMax; }

// Writes the filled rows and then the row count. After a KILL the loop has nothing to do and the
// count of 0 empties the list.
void showTable()
{
    LS_ClearData(1);
    for (int r = 0; r < SwcnfKpvwMax; ++r) {
        const SwcnfKpvwRecord& row = SwcnfKpvw[r];
        const char* cells[7] = {row.name, row.mode, row.background, row.keys[0], row.keys[1], row.keys[2], row.keys[3]};
        const int status = SwiConfKpvwNowline_status[r] ? LST_NORMAL : LST_GREY;
        for (int c = 0; c < 7; ++c) {
            LS_SetData(1, c, r, cells[c]);
            LS_SetStatus(1, c, r, status);
        }
    }
    LS_SetNData(1, SwcnfKpvwMax);
    LS_RedrawData(1);
}

void showKnobs(int set)
{
    // An unchanged set keeps its knobs; lineTally adjusts the range of knob 1 by itself.
    if (set == g_knobSet)
        return;
    g_knobSet = set;
    if (set == 2)
        NB_Create(nb_engsetup_switcher_config_kpvw_bkgd, "K-PVW\nConfig");
    else
        NB_Create(nb_engsetup_switcher_config_kpvw, "");
    // Freshly created knobs carry the range from their table, so the row count and the current
    // line are set again.
    NB_SetMinMax(1, 1, SwcnfKpvwMax);
    NB_SetVar(1, SwiConfKpvwNowline + 1);
}

// Expects set to be 1, 2 or 3, since it indexes the tables with set - 1.
void showButtons(int set)
{
    ButtonDef* tables[3] = {bt_engsetup_switcher_config_kpvw1, bt_engsetup_switcher_config_kpvw2,
                            bt_engsetup_switcher_config_kpvw3};
    if (Swcnf_ButtonSet(&g_btnSet, set, tables[set - 1]) && SYS_TargetSwrType == 256 && set == 1)
        BT_SetCaption(21, "Utility");
}

// The button and knob sets of the now line, what of them the line allows, and its values lit.
void refreshNowLine()
{
    const int r = SwiConfKpvwNowline;
    if (!validLine(r))
        return;
    const SwcnfKpvwRecord& row = SwcnfKpvw[r];
    const int set = Swcnf_LineSet(row.name);
    showButtons(set);
    // A line cannot be edited while the page is locked or while its output is not assigned.
    const bool unavailable = EngSetup_Locked() || !SwiConfKpvwNowline_status[r];
    const bool keyMode = startsWith(row.mode, "Key");
    EngSetup_Disable({17, 18, 36, 37, 38, 49, 50, 51, 52, 53, 54}, unavailable ? 1 : 0);
    // The Key1 buttons are also off for a "Sub Clean" background, unlike those of Key2 to Key4.
    EngSetup_Disable({33, 34, 35}, unavailable || startsWith(row.background, "Sub Clean") ? 1 : 0);
    EngSetup_Disable({20, 21}, unavailable || keyMode ? 1 : 0);
    if (set == 2)
        EngSetup_Disable({19, 22}, unavailable || keyMode ? 1 : 0);
    // The background knobs come up only where the background buttons are live. An assigned set 2
    // line in mode "Key" on an unlocked page keeps its mode and key buttons but loses 19 to 22 and
    // gets knob set 1.
    showKnobs(set == 2 && !unavailable && !keyMode ? 2 : 1);
    EngSetup_Light(LKPVW "@Mode", row.mode);
    const char* bkgd = SYS_TargetSwrType == 256 && strcmp(row.background, "Utility") == 0 ? "Utility2" : row.background;
    EngSetup_Light(LKPVW "@Bkgd", bkgd);
    for (int k = 0; k < 4; ++k) {
        char path[64];
        // The longest result, ending in "@Key4", has 57 characters and fits the 64 byte buffer; a
        // longer page path would need a larger one.
        snprintf(path, sizeof path, LKPVW "@Key%d", k + 1);
        EngSetup_Light(path, row.keys[k]);
    }
}

void selectLine(int r)
{
    if (!validLine(r))
        return;
    // Must be set before refreshNowLine, which reads the row from here.
    SwiConfKpvwNowline = r;
    LS_SetNowLine(1, r);
    NB_SetVar(1, r + 1);
    refreshNowLine();
}

void lineTally(const char* value)
{
    const int r = SwcnfKpvw_Line(value);
    // SwcnfKpvw_Line gives -1 both for an ignored line and for KILL. Only KILL changed the table,
    // so it is told apart here and still redraws the list.
    const bool killed = value && strcmp(value, "KILL") == 0;
    if (r < 0 && !killed)
        return;
    NB_SetMinMax(1, 1, SwcnfKpvwMax);
    showTable();
    // Lines for other rows leave the buttons alone. After entry the selected row is 0, so the
    // first line to arrive brings up its buttons without a touch.
    if (r == SwiConfKpvwNowline)
        refreshNowLine();
}

void press(const char* a, const char* b)
{
    if (!a || !b || !validLine(SwiConfKpvwNowline))
        return;
    const char* name = SwcnfKpvw[SwiConfKpvwNowline].name;
    if (strcmp(a, LKPVW "@Mode") == 0 || strcmp(a, LKPVW "@Bkgd") == 0) {
        // Cutting the local prefix leaves "Mode" or "Bkgd". Key pressed for "M/E-1 K-PVW1" sends
        // the page path followed by "@Mode@M/E-1 K-PVW1#Key".
        Net_SendCommandFormat("put %s@%s@%s#%s", KPVW, a + strlen(LKPVW "@"), name, b);
        return;
    }
    const char* key = tallyparse::after(a, LKPVW "@Key");
    // Accepts exactly one digit from 1 to 4 after "@Key", so a longer tail sends nothing.
    if (key && key[0] >= '1' && key[0] <= '4' && key[1] == 0)
        Net_SendCommandFormat("put %s@Key%c@%s#%s", KPVW, key[0], name, b);
}

int kpvw_create(int on)
{
    if (!on) {
        g_subs.removeAll();
        return 1;
    }
    Swcnf_PresetBanks();
    kill();
    SwiConfKpvwNowline = 0;
    // Has to precede showKnobs, which returns early when the set number is unchanged.
    g_btnSet = g_knobSet = 0;
    showButtons(1);
    showKnobs(1);
    NB_SetVar(1, 1);
    showTable();
    Net_SendCommandFormat("read %s@M/E Output Assign@List", CFG);
    g_subs.add("%s@List", KPVW);
    return 0;
}

int kpvw_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    static const SwcnfLineList kPage = {KPVW "@List", SWCNF_KPVW_KNOB_ROWS, lineTally, selectLine, press};
    return Swcnf_LineListProc(kPage, type, ax, bx);
}

}  // namespace

ProcDef pc_engsetup_switcher_config_kpvw = {kpvw_proc, kpvw_create};

// The button and knob slots hold bt_non and nb_non because kpvw_create puts up the real sets.
const PageRecord PageRows_SwrKpvwConfig[] = {
    PAGE_GROUP_ROW(SWCNF_KPVW_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Config", "K-PVW Config"),
                   ENGSETUP_SWITCHER_SUB(SWCNF_PAGE, 1), PAGE_LS(ls_engsetup_switcher_config_kpvw),
                   PAGE_BT(bt_non), PAGE_NB(nb_non), PAGE_PC(pc_engsetup_switcher_config_kpvw)),
    PAGE_ROWS_END,
};
