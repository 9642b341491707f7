// Engineering Setup > Panel > Config, DSK Fader Assign, Key Trans Link and MP2 Main/Sub Assign.
#include "pages/pnlsetup/config.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs four panel setup pages: the bank rows (Config and MP2 Main/Sub Assign), DSK Fader Assign
// and Key Trans Link. A page's create function fills its list and asks for the current settings,
// and its proc function takes tallies, list and knob steps and button presses. Buttons with a
// LOCAL path carry only a value, so the press handler adds the selected row or cell and sends a
// "put". A press does not change the shown texts; the tally that comes back does. The two bank
// pages share their status tables and one handler, and differ in g_buttondisp and the main/sub
// press function.
const char PanelConfigPagepath[] = "Engineering Setup@Panel@Config";
// These are path words, and their order is not that of the list columns: index 2 is M/E Operation
// here, while F_OPERATION, the list column, is 3.
const char PanelConfigColumn[5][64] = {"Bank", "M/E Assign", "M/E Operation", "Dual M/E Assign", "Main/Sub Assign"};
// Used both as the Bank column's text and as the last path level, so changing a word here also
// changes the commands sent and the tallies recognised.
const char Bankvalue[4][64] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
// Mecmd, Assignvalue and Melist are parallel: an index found in one is used in the others. Index 4
// is "No Assign" in commands and a single blank on the screen, so searches for a real M/E stop
// after the first four.
const char Mecmd[5][10] = {ME_BANK_WORDS, "No Assign"};
const char Assignvalue[5][64] = {"M/E1", "M/E2", "M/E3", "P/P", " "};
const char Melist[5][5] = {"M/E1", "M/E2", "M/E3", "P/P", " "};
const char Operationvalue[3][64] = {"Enable", "Disable", "Inhibit"};
// Parallel to MainSublist: the tally's word is looked up here and the text at the same index is
// shown, which turns "No Assign" into a blank.
const char MainSubcmd[4][10] = {"Main", "Sub", "Main&Sub", "No Assign"};
const char MainSublist[4][10] = {"Main", "Sub", "Main&Sub", " "};

// Indexed by bank row, then by list column (F_BANK to F_OPERATION). It is also the state the press
// handlers read to find a row's M/E.
char PanelConfigStatus[4][4][64];
// Operation by M/E index, not by bank row. Index 4 stands for no M/E and is never written, so a
// row that loses its M/E gets an empty operation text.
char panelconfigmestatus[5][64];
// The role last reported for each bank row, kept even while the row shows a blank because it has
// no M/E, so that it can be shown again once an M/E is assigned.
char panelconfigmainsubstatus[4][64];
// PanelConfigNowline counts from 1, and 0 means no row yet; currentRow() turns it into an index
// from 0.
int PanelConfigNowline = 0, PanelConfigListID = 1;

const char PanConDskPagepath[] = "Engineering Setup@Panel@Config@DSK Fader Assign";
const char PanConDskColumn[4][64] = {"1st Module", "2nd Module", "3rd Module", "4th Module"};
const char Key[4][5] = {"Key1", "Key2", "Key3", "Key4"};
const char Dsk[4][5] = {"DSK1", "DSK2", "DSK3", "DSK4"};
// The leading "@" matters: the page path itself holds "DSK Fader Assign", and only with the "@"
// does a search for "@Fader Assign" miss that level and find the item.
const char PanConDskParameter[2][64] = {"@Button Assign", "@Fader Assign"};
// Indexed by module, then by key cell. A filled cell reads like "M/E1 Key2"; meOfField() and
// keyOfField() take it apart again when a button is pressed.
char PanConDskStatus[4][4][64];
// The fader word as reported for each module ("All", "Disable" or a key); showFader() turns it
// into the text of the Fader column.
char PanConDskfadStatus[4][64];
// The last accepted cell, with the row from 0 and the column from 1 to 4. dskListSel() returns
// here when a column that can't be edited is chosen.
int PanConDskNowline = 0, PanConDskNowcell = 1;

// Sixteen keys, four for each of M/E1 to M/E3 and P/P. Fields 0 and 1 name the master key; fields
// 2 to 5 hold "Link", "--" or an empty text for Key1 to Key4. The code tests only for a first
// letter 'L', so another text put here must not begin with it.
char KeyTransLink[16][6][8];
int KeyTransLinkSelect = 0;

// The LOCAL paths of the bank pages' buttons. The press handlers build the same paths from
// PanelConfigPagepath and PanelConfigColumn and compare them whole, so both spellings must stay
// equal.
#define CFG "LOCAL@Engineering Setup@Panel@Config@"
#define DSKP "LOCAL@Engineering Setup@Panel@Config@DSK Fader Assign@"
// Written without LOCAL, because it serves both the commands, which add a row number, and the
// buttons, which put "LOCAL@" before it and a key name after it. It must stay a macro to be joined
// with the neighbouring literals.
#define KTL "Engineering Setup@Panel@Config@Key Trans Link@Key Select@"

// ================================================================ tables

ListDef ls_engsetup_panel_config_mp2[] = {
    LS_ROW(1, 4, 4, 100, 76, LS_COLS("Bank", "Assign", "Main/Sub Assign", "Operation"), LS_COLS(65, 60, 200, 200),
           LS_COLS(999), 0, 1, 0, 76, 185, 0),
    LS_END,
};

// The bank rows' M/E and Dual M/E buttons, the same on Config and MP2 Main/Sub Assign.
#define PANELCONFIG_ME_BUTTONS                                                                              \
    BT_BUTTON(17, "M/E1", "M/E Assign", BTT_SELECT, BT_GRID(17), CFG "M/E Assign#M/E-1"),                   \
        BT_BUTTON(18, "M/E2", "M/E Assign", BTT_SELECT, BT_GRID(18), CFG "M/E Assign#M/E-2"),               \
        BT_BUTTON(19, "M/E3", "M/E Assign", BTT_SELECT, BT_GRID(19), CFG "M/E Assign#M/E-3"),               \
        BT_BUTTON(20, "P/P", "M/E Assign", BTT_SELECT, BT_GRID(20), CFG "M/E Assign#P/P"),                  \
        BT_BUTTON(21, "Dual M/E\nAssign", nullptr, BTT_EXECUTE, BT_GRID(21), CFG "Dual M/E Assign#*"),      \
        BT_BUTTON(22, "Dual M/E\nXpt Swap", nullptr, BTT_TOGGLE, BT_GRID(22),                               \
                  "Engineering Setup@Panel@Config@Dual M/E Xpt Swap#*")

// The values after "#" in the M/E Assign and M/E Operation paths reach panel_config_buttonsel() as
// its second argument and are compared with Mecmd or sent on as they are.
ButtonDef bt_engsetup_panel_config[] = {
    PANELCONFIG_ME_BUTTONS,
    BT_BUTTON(33, "Enable", "M/E Operation", BTT_SELECT, BT_GRID(33), CFG "M/E Operation#Enable"),
    BT_BUTTON(34, "Disable", "M/E Operation", BTT_SELECT, BT_GRID(34), CFG "M/E Operation#Disable"),
    BT_BUTTON(35, "Inhibit", "M/E Operation", BTT_SELECT, BT_GRID(35), CFG "M/E Operation#Inhibit"),
    BT_JUMPTO(36, "DSK Fader\nAssign", nullptr, BT_GRID(36), "73210001"),
    BT_JUMPTO(37, "Operation\nInhibit", nullptr, BT_GRID(37), "73210026"),
    BT_JUMPTO(38, "10 Key\nRegion\nAssign", nullptr, BT_GRID(38), "73210007"),
    BT_BUTTON(49, "Trackball", "Reference Module", BTT_SELECT, BT_GRID(49),
              "Engineering Setup@Panel@Config@Reference Module#Trackball"),
    BT_BUTTON(50, "Joystick", "Reference Module", BTT_SELECT, BT_GRID(50),
              "Engineering Setup@Panel@Config@Reference Module#Joystick"),
    BT_JUMPTO(51, "Link/\nProgram\nButton", nullptr, BT_GRID(51), "73210008"),
    BT_JUMPTO(53, "Compact\nKey Module\nAssign", nullptr, BT_GRID(53), "73210015"),
    BT_JUMPTO(54, "MP2\nMain/Sub\nAssign", nullptr, BT_GRID(54), "73210011"),
    BT_END,
};

// Buttons 33 to 35 set the main/sub role here, while on Config the same numbers set the operation.
// That is why each page has its own lighting function.
ButtonDef bt_engsetup_panel_config_mainsubassign[] = {
    PANELCONFIG_ME_BUTTONS,
    BT_BUTTON(33, "Main", "Main/Sub Assign", BTT_SELECT, BT_GRID(33), CFG "Main/Sub Assign#Main"),
    BT_BUTTON(34, "Sub", "Main/Sub Assign", BTT_SELECT, BT_GRID(34), CFG "Main/Sub Assign#Sub"),
    BT_BUTTON(35, "Main&Sub", "Main/Sub Assign", BTT_SELECT, BT_GRID(35), CFG "Main/Sub Assign#Main&Sub"),
    BT_BUTTON(38, "Util 2\nInhibit", nullptr, BTT_TOGGLE, BT_GRID(38),
              "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Util 2 Inhibit#*"),
    BT_END,
};
#undef PANELCONFIG_ME_BUTTONS

KnobDef nb_engsetup_panel_config[] = {
    NB_ROW(1, "Bank", NBF_INT, 1, 4, "Panel@Common@Knob0", 15),
    NB_END,
};

ListDef ls_engsetup_panel_config_dskfaderassign[] = {
    LS_ROW(1, 6, 4, 100, 76,
           LS_COLS("DSK Fader", "Key1 Assign", "Key2 Assign", "Key3 Assign", "Key4 Assign", "Fader"),
           LS_COLS(90, 95, 95, 95, 95, 80), LS_COLS(1, 4, 999), 1, 1, 0, 76, 185, 0),
    LS_END,
};

ButtonDef bt_engsetup_panel_config_dskfaderassign[] = {
    BT_BUTTON(17, "M/E1", "M/E Select", BTT_SELECT, BT_GRID(17), DSKP "M/E Select#M/E-1"),
    BT_BUTTON(18, "M/E2", "M/E Select", BTT_SELECT, BT_GRID(18), DSKP "M/E Select#M/E-2"),
    BT_BUTTON(19, "M/E3", "M/E Select", BTT_SELECT, BT_GRID(19), DSKP "M/E Select#M/E-3"),
    BT_BUTTON(20, "P/P", "M/E Select", BTT_SELECT, BT_GRID(20), DSKP "M/E Select#P/P"),
    BT_BUTTON(33, "Key1", "Key Link Select", BTT_SELECT, BT_GRID(33), DSKP "Key Link Select#Key1"),
    BT_BUTTON(34, "Key2", "Key Link Select", BTT_SELECT, BT_GRID(34), DSKP "Key Link Select#Key2"),
    BT_BUTTON(35, "Key3", "Key Link Select", BTT_SELECT, BT_GRID(35), DSKP "Key Link Select#Key3"),
    BT_BUTTON(36, "Key4", "Key Link Select", BTT_SELECT, BT_GRID(36), DSKP "Key Link Select#Key4"),
    BT_BUTTON(49, "All", "Fader Assign", BTT_SELECT, BT_GRID(49), DSKP "Fader Assign#All"),
    BT_BUTTON(50, "Key1", "Fader Assign", BTT_SELECT, BT_GRID(50), DSKP "Fader Assign#Key1"),
    BT_BUTTON(51, "Key2", "Fader Assign", BTT_SELECT, BT_GRID(51), DSKP "Fader Assign#Key2"),
    BT_BUTTON(52, "Key3", "Fader Assign", BTT_SELECT, BT_GRID(52), DSKP "Fader Assign#Key3"),
    BT_BUTTON(53, "Key4", "Fader Assign", BTT_SELECT, BT_GRID(53), DSKP "Fader Assign#Key4"),
    BT_BUTTON(54, "Disable", "Fader Assign", BTT_SELECT, BT_GRID(54), DSKP "Fader Assign#Disable"),
    BT_END,
};

ListDef ls_engsetup_panel_config_keytranslink[] = {
    LS_ROW(1, 6, 15, 100, 76, LS_COLS("Bank", "Master", "Key1", "Key2", "Key3", "Key4"),
           LS_COLS(60, 130, 90, 90, 90, 90), LS_COLS(1, 1, 999), 0, 1, 0, 76, 428, 0),
    LS_END,
};

ButtonDef bt_engsetup_panel_config_keytranslink[] = {
    BT_BUTTON(49, "Key1", "@Key Select", BTT_TOGGLE, BT_GRID(49), "LOCAL@" KTL "Key1#*"),
    BT_BUTTON(50, "Key2", "@Key Select", BTT_TOGGLE, BT_GRID(50), "LOCAL@" KTL "Key2#*"),
    BT_BUTTON(51, "Key3", "@Key Select", BTT_TOGGLE, BT_GRID(51), "LOCAL@" KTL "Key3#*"),
    BT_BUTTON(52, "Key4", "@Key Select", BTT_TOGGLE, BT_GRID(52), "LOCAL@" KTL "Key4#*"),
    BT_BUTTON(54, "Next Trans\nLink", nullptr, BTT_TOGGLE, BT_GRID(54),
              "Engineering Setup@Panel@Config@Key Trans Link@Next Trans Link#*"),
    BT_END,
};

KnobDef nb_engsetup_panel_config_keytranslink[] = {
    NB_ROW(1, "Master Key", NBF_INT, 1, 16, "Panel@Common@Knob0", 10),
    NB_END,
};

namespace {

// ================================================================ shared texts

enum { F_BANK = 0, F_ME = 1, F_MAINSUB = 2, F_OPERATION = 3 };

// The text after a path's last "@" (the whole path when there is none).
const char* lastLevel(const char* path)
{
    // An exact last level lets a tally's row or key be looked up by whole word instead of by a
    // substring search.
    const char* at = strrchr(path, '@');
    return at ? at + 1 : path;
}

// The index of text among the first n entries of a table of fixed-width texts, -1 when absent.
int indexAt(const char* table, size_t width, int n, const char* text)
{
    for (int k = 0; k < n; ++k)
        if (strcmp(table + k * width, text) == 0)
            return k;
    return -1;
}
// The index of text in table t, or among its first n entries.
#define FIND_IN(t, text) indexAt((t)[0], sizeof((t)[0]), (int)(sizeof(t) / sizeof((t)[0])), text)
// A limit of 4 keeps the closing "No Assign" or blank entry out of the search, so a row without an
// M/E gives -1 and not 4.
#define FIND_IN_FIRST(t, n, text) indexAt((t)[0], sizeof((t)[0]), n, text)

// The column word as a path level ("M/E Operation@" is no part of "M/E Operation Inhibit@";
// "M/E Assign@" is found in "Dual M/E Assign@").
bool hasWord(const char* path, const char* word)
{
    // The added "@" means the word must be followed by another level, so a path that ends in the
    // word does not match.
    char level[80];
    snprintf(level, sizeof level, "%s@", word);
    return strstr(path, level) != nullptr;
}

// The field must have 64 bytes; the 8-byte KeyTransLink cells are filled with their own size
// instead. A null text gives an empty field.
void copyField(char* field, const char* text) { qlx_strncpy(field, text ? text : "", 64); }

// ================================================================ Config and MP2 Main/Sub Assign

// The isMP2SettingME bank of a shown M/E: 1 to 3 for M/E1 to M/E3, 0 for P/P; -1 none.
int mp2Bank(int k) { return k < 0 || k > 3 ? -1 : (k == 3 ? 0 : k + 1); }
// Works back from the shown text to the M/E index, so the table needs no separate index field. A
// blank row gives -1, which callers must test before using it as an index.
int meOfRow(int r) { return FIND_IN_FIRST(Assignvalue, 4, PanelConfigStatus[r][F_ME]); }
int currentRow()
{
    // Falls back to the first row while Nowline is still 0 or out of range, so the result can be
    // used as an index without a check.
    const int r = PanelConfigNowline - 1;
    return r >= 0 && r < PANELCONFIG_BANKS ? r : 0;
}
bool rowHasNoMe(int r) { return strcmp(PanelConfigStatus[r][F_ME], " ") == 0; }

void panel_config_status_listdisp()
{
    for (int r = 0; r < PANELCONFIG_BANKS; ++r)
        for (int c = 0; c < 4; ++c)
            LS_SetData(PanelConfigListID, c, r, PanelConfigStatus[r][c]);
}

// Must run after panel_config_status_listdisp(), which writes the stored roles into the same
// column and would replace the "---".
void panel_config_status_list_grayout_disp()
{
    for (int r = 0; r < PANELCONFIG_BANKS; ++r) {
        // Set back to normal first, since the row may have been grey for the M/E it had before.
        LS_SetStatus(PanelConfigListID, F_MAINSUB, r, LST_NORMAL);
        const int k = meOfRow(r);
        if (k >= 0 && isMP2SettingME(mp2Bank(k)) == 0) {
            LS_SetStatus(PanelConfigListID, F_MAINSUB, r, LST_GREY);
            // Only the list gets the dashes; PanelConfigStatus keeps the real role, which shows
            // again when the row moves to an M/E that allows it.
            LS_SetData(PanelConfigListID, F_MAINSUB, r, "---");
        }
    }
    LS_RedrawData(PanelConfigListID);
}

void panel_config_init()
{
    for (int r = 0; r < PANELCONFIG_BANKS; ++r) {
        copyField(PanelConfigStatus[r][F_BANK], Bankvalue[r]);
        for (int f = F_ME; f <= F_OPERATION; ++f)
            copyField(PanelConfigStatus[r][f], " ");
        copyField(panelconfigmainsubstatus[r], " ");
    }
}

// The M/E and the main/sub role are asked for by bank row, but the operation by M/E, because it
// belongs to the M/E and not to the row that shows it.
void panel_config_addorrm()
{
    for (const auto& b : Bankvalue)
        Net_SendCommandFormat("read %s@%s@%s", PanelConfigPagepath, PanelConfigColumn[1], b);
    for (int k = 0; k < 4; ++k)
        Net_SendCommandFormat("%s %s@%s@%s", "add", PanelConfigPagepath, PanelConfigColumn[2], Mecmd[k]);
    for (const auto& b : Bankvalue)
        Net_SendCommandFormat("read %s@MP2 Main/Sub Assign@%s@%s", PanelConfigPagepath, PanelConfigColumn[4], b);
}

// The shown main/sub role of a row follows its M/E: blank while the row has none.
void showMainSub(int r)
{
    copyField(PanelConfigStatus[r][F_MAINSUB], rowHasNoMe(r) ? " " : panelconfigmainsubstatus[r]);
}

// A tally of the bank rows; true when its path was one of the pages'.
bool panel_config_status_tallyset(const char* a, const char* b)
{
    if (!a || !b || strstr(a, "LOCAL") || !strstr(a, PanelConfigPagepath))
        return false;
    // Gives -1 for an operation tally, whose last level is an M/E word; the two branches that need
    // a bank row test for it.
    const int row = FIND_IN(Bankvalue, lastLevel(a));
    if (hasWord(a, PanelConfigColumn[1]) && row >= 0) {
        // "No Assign" is found at index 4 and so blanks the M/E cell and empties the operation. An
        // unknown word gives -1 and leaves the row as it was.
        const int k = FIND_IN(Mecmd, b);
        if (k >= 0) {
            copyField(PanelConfigStatus[row][F_ME], Assignvalue[k]);
            // The operation comes from what was last reported for this M/E. If that tally arrives
            // later, the operation branch below fills the row in.
            copyField(PanelConfigStatus[row][F_OPERATION], panelconfigmestatus[k]);
        }
        // The role depends on whether the row has an M/E, so it is worked out again after each M/E
        // tally.
        showMainSub(row);
    }
    if (hasWord(a, PanelConfigColumn[2])) {
        const int k = FIND_IN_FIRST(Mecmd, 4, lastLevel(a));
        if (k >= 0) {
            copyField(panelconfigmestatus[k], b);
            // Several bank rows can show the same M/E, so the search does not stop at the first
            // match.
            for (auto& r : PanelConfigStatus)
                if (strstr(r[F_ME], Melist[k]))
                    copyField(r[F_OPERATION], b);
        }
    }
    if (hasWord(a, PanelConfigColumn[4]) && row >= 0) {
        const int k = FIND_IN(MainSubcmd, b);
        if (k >= 0) {
            copyField(panelconfigmainsubstatus[row], MainSublist[k]);
            showMainSub(row);
        }
    }
    return true;
}

// Lights the M/E and operation buttons of row r (Config's item of setting the buttons).
void panel_config_buttondisp(int r)
{
    // Drawing the buttons also selects the row: presses act on PanelConfigNowline through
    // currentRow(), so lighting another row's buttons would redirect them.
    PanelConfigNowline = r + 1;
    // The dual assignment is written to the row below, so the last row has none to offer. The lock
    // is part of the condition because this call sets the state each time and would otherwise
    // enable a locked button.
    BT_SetDisable(21, r == 3 || rowHasNoMe(r) || EngSetup_Locked() ? 1 : 0);
    const int k = meOfRow(r);
    if (k >= 0) {
        EngSetup_Light(CFG "M/E Assign", Mecmd[k]);
        copyField(PanelConfigStatus[r][F_OPERATION], panelconfigmestatus[k]);
    } else {
        // No button of the group has the value "null", so none matches a row without an M/E.
        EngSetup_Light(CFG "M/E Assign", "null");
    }
    const int op = FIND_IN(Operationvalue, PanelConfigStatus[r][F_OPERATION]);
    EngSetup_Light(CFG "M/E Operation", op >= 0 ? Operationvalue[op] : "null");
}

// Extends Config's function, which must run first because it selects the row and brings its M/E
// state up to date.
void panel_config_mainsubassign_buttondisp(int r)
{
    panel_config_buttondisp(r);
    // While the page is locked the role buttons are left as they are, so that moving to another
    // row doesn't enable them again.
    if (!EngSetup_Locked()) {
        const int k = meOfRow(r);
        EngSetup_Disable({33, 34, 35}, k >= 0 && isMP2SettingME(mp2Bank(k)) == 0 ? 1 : 0);
    }
    const int m = FIND_IN_FIRST(MainSublist, 3, PanelConfigStatus[r][F_MAINSUB]);
    EngSetup_Light(CFG "Main/Sub Assign", m >= 0 ? MainSublist[m] : "null");
}

// The lighting function of the bank page now open. enterBankPage() sets it before a tally, list or
// knob message can use it.
void (*g_buttondisp)(int) = panel_config_buttondisp;

// The press of the M/E Assign, M/E Operation and Dual M/E Assign buttons; true when handled.
bool panel_config_buttonsel(const char* a, const char* b)
{
    if (!a || !b)
        return false;
    const int r = currentRow();
    const int k = meOfRow(r);
    char local[128];
    snprintf(local, sizeof local, "LOCAL@%s@%s", PanelConfigPagepath, PanelConfigColumn[1]);
    if (strcmp(a, local) == 0) {
        // Pressing the M/E the row already has takes it away. With Mecmd[1] assigned to the 2nd
        // Row, pressing that button sends "M/E Assign@2nd Row#No Assign"; another M/E button sends
        // its own word.
        const char* value = k >= 0 && strcmp(b, Mecmd[k]) == 0 ? "No Assign" : b;
        Net_SendCommandFormat("put %s@%s@%s#%s", PanelConfigPagepath, PanelConfigColumn[1], Bankvalue[r], value);
        return true;
    }
    snprintf(local, sizeof local, "LOCAL@%s@%s", PanelConfigPagepath, PanelConfigColumn[2]);
    if (strcmp(a, local) == 0) {
        // Addressed to the M/E, so each row showing it follows when the tally returns. Without an
        // M/E nothing is sent, but the press still counts as handled.
        if (k >= 0)
            Net_SendCommandFormat("put %s@%s@%s#%s", PanelConfigPagepath, PanelConfigColumn[2], Mecmd[k], b);
        return true;
    }
    snprintf(local, sizeof local, "LOCAL@%s@%s", PanelConfigPagepath, PanelConfigColumn[3]);
    if (strcmp(a, local) == 0) {
        // The command goes to the row below and names the selected row's M/E: with the 1st Row on
        // Mecmd[0], it sends "Dual M/E Assign@2nd Row#" and that word, but only if the 2nd Row's
        // operation is "Enable". Testing r < 3 first keeps r + 1 inside the table.
        if (r < 3 && strcmp(PanelConfigStatus[r + 1][F_OPERATION], "Enable") == 0 && k >= 0)
            Net_SendCommandFormat("put %s@%s@%s#%s", PanelConfigPagepath, PanelConfigColumn[3], Bankvalue[r + 1],
                                  Mecmd[k]);
        return true;
    }
    return false;
}

void panel_config_mainsub_buttonsel(const char* a, const char* b)
{
    char local[128];
    snprintf(local, sizeof local, "LOCAL@%s@%s", PanelConfigPagepath, PanelConfigColumn[4]);
    if (!a || !b || strcmp(a, local) != 0)
        return;
    const int r = currentRow();
    // A row without an M/E has no role to set, and pressing the role already shown sends nothing;
    // unlike the M/E buttons, these do not toggle.
    if (meOfRow(r) < 0 || strcmp(b, PanelConfigStatus[r][F_MAINSUB]) == 0)
        return;
    Net_SendCommandFormat("put %s@MP2 Main/Sub Assign@%s@%s#%s", PanelConfigPagepath, PanelConfigColumn[4],
                          Bankvalue[r], b);
}

// The knob counts banks from 1, the list rows from 0.
void panel_config_bank_knobdisp(int row) { NB_SetVar(1, row + 1); }

void panel_config_bank_knobsel(int v)
{
    if (v < 1 || v > PANELCONFIG_BANKS)
        return;
    LS_SetNowLine(PanelConfigListID, v - 1);
    g_buttondisp(v - 1);
}

// Common entry of both bank pages. The list must exist before this runs, because the rows are
// written to it at once.
void enterBankPage(void (*buttondisp)(int))
{
    g_buttondisp = buttondisp;
    panel_config_addorrm();
    panel_config_init();
    panel_config_status_listdisp();
    panel_config_status_list_grayout_disp();
    LS_SetNowLine(PanelConfigListID, 0);
    PanelConfigNowline = 1;
    panel_config_bank_knobdisp(0);
}

int bankPageProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, void (*mainsub)(const char*, const char*))
{
    switch (type) {
    case MSG_TALLY:
        if (panel_config_status_tallyset((const char*)ax, (const char*)bx)) {
            // The order matters: the rows are written first, then the buttons brought up to date,
            // and the greying comes last so that its dashes stay over the role texts.
            panel_config_status_listdisp();
            g_buttondisp(currentRow());
            panel_config_status_list_grayout_disp();
        }
        break;
    case LMSG_LISTSEL:
        if ((int)ax == PanelConfigListID && (int)bx >= 0 && (int)bx < PANELCONFIG_BANKS) {
            g_buttondisp((int)bx);
            panel_config_bank_knobdisp((int)bx);
        }
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            panel_config_bank_knobsel((int)bx);
        break;
    case LMSG_BTNSEL:
        // The shared buttons are tried first; only a path they do not claim goes to the page's own
        // function, which is null on Config.
        if (!panel_config_buttonsel((const char*)ax, (const char*)bx) && mainsub)
            mainsub((const char*)ax, (const char*)bx);
        break;
    default: break;
    }
    (void)cx;
    return 0;
}

int config_create(int on)
{
    if (!on)
        return 1;
    // Config's page record names ls_non, so the list is created here, before enterBankPage() fills
    // it. The main/sub page names the same table in its record and needs no such call.
    LS_Create(ls_engsetup_panel_config_mp2, 0);
    enterBankPage(panel_config_buttondisp);
    EngSetup_LockButtons({17, 18, 19, 20, 21, 22, 33, 34, 35, 49, 50});
    return 0;
}
int config_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    return bankPageProc(type, ax, bx, cx, nullptr);
}

int mainsub_create(int on)
{
    if (!on)
        return 1;
    enterBankPage(panel_config_mainsubassign_buttondisp);
    EngSetup_LockButtons({17, 18, 19, 20, 21, 22, 33, 34, 35, 38});
    return 0;
}
int mainsub_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    return bankPageProc(type, ax, bx, cx, panel_config_mainsub_buttonsel);
}

// ================================================================ DSK Fader Assign

enum { DSK_LIST = 1, DSK_FADER_COLUMN = 5 };

// The key of a DSK field, first of Key1..Key4 / DSK1..DSK4 found; -1 none.
int keyOfField(const char* f)
{
    for (int i = 0; i < 4; ++i)
        if (strstr(f, Key[i]) || strstr(f, Dsk[i]))
            return i;
    return -1;
}
int meOfField(const char* f)
{
    for (int k = 0; k < 4; ++k)
        if (strstr(f, Melist[k]))
            return k;
    return -1;
}

// The Fader column repeats the text of the key cell the fader drives. With "Key3" it shows the
// module's third cell, for example "M/E1 Key3"; "All" and "Disable" are shown as they are, and a
// word without a digit from 1 to 4 gives a blank.
void showFader(int r)
{
    const char* v = PanConDskfadStatus[r];
    const char* shown = " ";
    if (strstr(v, "All") || strstr(v, "Disable")) {
        shown = v;
    } else {
        for (int d = 1; d <= 4; ++d)
            if (strchr(v, '0' + d)) {
                shown = PanConDskStatus[r][d - 1];
                break;
            }
    }
    LS_SetData(DSK_LIST, DSK_FADER_COLUMN, r, shown);
}

// Takes the list's column number, where 0 is the module name, so the cell index is c - 1. Other
// columns leave the buttons as they are.
void dskButtons(int r, int c)
{
    if (r < 0 || r > 3 || c < 1 || c > 4)
        return;
    const char* f = PanConDskStatus[r][c - 1];
    const int k = meOfField(f);
    EngSetup_Light(DSKP "M/E Select", k >= 0 ? Mecmd[k] : "null");
    const int i = keyOfField(f);
    EngSetup_Light(DSKP "Key Link Select", i >= 0 ? Key[i] : "null");
    EngSetup_Light(DSKP "Fader Assign", PanConDskfadStatus[r]);
}

void dskRemember()
{
    PanConDskNowline = LS_GetNowLine(DSK_LIST);
    PanConDskNowcell = LS_GetSplitSel(DSK_LIST);
}

// Sends 16 button lines and 4 fader lines. Entry calls it with "add" and exit with "remove", so
// both always cover the same lines.
void dskLines(const char* verb)
{
    for (const auto& m : PanConDskColumn)
        for (const auto& k : Key)
            Net_SendCommandFormat("%s %s%s@%s@%s", verb, PanConDskPagepath, PanConDskParameter[0], m, k);
    for (const auto& m : PanConDskColumn)
        Net_SendCommandFormat("%s %s%s@%s", verb, PanConDskPagepath, PanConDskParameter[1], m);
}

// The module level that follows the item word: "...@Button Assign@<module>@<key>".
int moduleOf(const char* path, const char* word)
{
    const char* p = strstr(path, word);
    if (!p)
        return -1;
    p += strlen(word);
    if (*p++ != '@')
        return -1;
    for (int m = 0; m < 4; ++m) {
        const size_t n = strlen(PanConDskColumn[m]);
        // The module name must end the path, as in a fader line, or be followed by "@", as in a
        // button line with its key.
        if (strncmp(p, PanConDskColumn[m], n) == 0 && (p[n] == 0 || p[n] == '@'))
            return m;
    }
    return -1;
}

bool dskTally(const char* a, const char* b)
{
    if (!a || !b || !strstr(a, PanConDskPagepath) || strstr(a, "LOCAL"))
        return false;
    if (strstr(a, PanConDskParameter[0])) {
        char text[CMD_LINE_SIZE];
        // Split on a copy, because the tally's text is const and SplitVars() takes a writable
        // buffer.
        qlx_strncpy(text, b, sizeof text);
        char* fields[3];
        // The value must have exactly two parts, the M/E word and the key. Anything else is
        // dropped and the cell keeps its text.
        if (SplitVars(text, fields, 3) != 2)
            return false;
        const int r = moduleOf(a, PanConDskParameter[0]);
        const int key = FIND_IN(Key, lastLevel(a));
        const int k = FIND_IN_FIRST(Mecmd, 4, fields[0]);
        if (r < 0 || key < 0 || k < 0)
            return false;
        snprintf(PanConDskStatus[r][key], 64, "%s %s", Melist[k], fields[1]);
        LS_SetData(DSK_LIST, key + 1, r, PanConDskStatus[r][key]);
        // The Fader column may be repeating the cell just changed, so it is worked out again on a
        // key tally too.
        showFader(r);
    } else if (strstr(a, PanConDskParameter[1])) {
        const int r = moduleOf(a, PanConDskParameter[1]);
        if (r < 0)
            return false;
        copyField(PanConDskfadStatus[r], b);
        showFader(r);
    } else {
        return false;
    }
    LS_RedrawData(DSK_LIST);
    // The tally may be for the selected cell, so its buttons are lit again from the new text.
    dskButtons(LS_GetNowLine(DSK_LIST), LS_GetSplitSel(DSK_LIST));
    return true;
}

void dskPress(const char* a, const char* v)
{
    if (!a || !v || PanConDskNowcell < 1 || PanConDskNowcell > 4)
        return;
    const int r = LS_GetNowLine(DSK_LIST), c = LS_GetSplitSel(DSK_LIST);
    if (r < 0 || r > 3 || c < 1 || c > 4)
        return;
    const char* m = PanConDskColumn[r];
    const char* f = PanConDskStatus[r][c - 1];
    const char* key = Key[c - 1];
    // Each cell holds an M/E and a key but a button gives only one of them, so the other half is
    // taken from the shown text. With "M/E1 Key2" in the cell, pressing P/P sends "P/P,Key2".
    if (strstr(a, "@M/E Select")) {
        if (FIND_IN_FIRST(Mecmd, 4, v) < 0)
            return;
        const int i = keyOfField(f);
        // With no key in the cell yet, the part after the comma is left empty.
        if (i >= 0)
            Net_SendCommandFormat("put %s%s@%s@%s#%s,%s", PanConDskPagepath, PanConDskParameter[0], m, key, v, Key[i]);
        else
            Net_SendCommandFormat("put %s%s@%s@%s#%s,", PanConDskPagepath, PanConDskParameter[0], m, key, v);
    } else if (strstr(a, "@Key Link Select")) {
        // The mirror case: the cell's M/E is kept and the key replaced, and the part before the
        // comma is empty when the cell has no M/E.
        const int k = meOfField(f);
        if (k >= 0)
            Net_SendCommandFormat("put %s%s@%s@%s#%s,%s", PanConDskPagepath, PanConDskParameter[0], m, key, Mecmd[k], v);
        else
            Net_SendCommandFormat("put %s%s@%s@%s#,%s", PanConDskPagepath, PanConDskParameter[0], m, key, v);
    } else if (strstr(a, "@Fader Assign")) {
        // The fader belongs to the whole module, so the path has no key level and the selected
        // column plays no part.
        Net_SendCommandFormat("put %s%s@%s#%s", PanConDskPagepath, PanConDskParameter[1], m, v);
    } else {
        return;
    }
    dskRemember();
}

int dsk_create(int on)
{
    if (!on) {
        // Leaving the page takes back the lines that entry added.
        dskLines("remove");
        return 1;
    }
    for (int r = 0; r < 4; ++r) {
        LS_SetData(DSK_LIST, 0, r, PanConDskColumn[r]);
        for (int c = 0; c < 4; ++c) {
            copyField(PanConDskStatus[r][c], " ");
            LS_SetData(DSK_LIST, c + 1, r, PanConDskStatus[r][c]);
        }
        copyField(PanConDskfadStatus[r], " ");
        showFader(r);
    }
    // Asked for only after the cells are blanked, so that the clearing cannot wipe out an answer.
    dskLines("add");
    LS_SetSplitSel(DSK_LIST, 1);
    LS_SetNowLine(DSK_LIST, 0);
    dskButtons(0, 1);
    // Needed before the first list message: dskListSel() goes back to this cell, and dskPress()
    // refuses a remembered column outside 1 to 4.
    dskRemember();
    EngSetup_LockButtons({17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52, 53, 54});
    return 0;
}

// A touch or step of the list on row r. The list's selected column decides, not the touched
// one: a touch on the module name selects the row's cell in that column. Only the key cells are
// chosen: the Fader column puts the last cell back.
void dskListSel(int r)
{
    const int column = LS_GetSplitSel(DSK_LIST);
    if (column >= 1 && column <= 4 && r >= 0 && r < 4) {
        dskButtons(r, column);
        dskRemember();
    } else {
        LS_SetNowLine(DSK_LIST, PanConDskNowline);
        LS_SetSplitSel(DSK_LIST, PanConDskNowcell);
    }
}

int dsk_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: dskTally((const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == DSK_LIST)
            dskListSel((int)bx);
        break;
    case LMSG_BTNSEL: dskPress((const char*)ax, (const char*)bx); break;
    default: break;
    }
    return 0;
}

// ================================================================ Key Trans Link

enum { KTL_LIST = 1, KTL_ROWS = 16 };

// A key can't be linked to itself, so the row's own key button is disabled: row index 6 is M/E-2
// Key3, and 6 % 4 = 2 disables button 51. While the page is locked the disabling is left alone,
// but the lights still follow the row.
void ktlButtons(int s)
{
    if (!EngSetup_Locked())
        for (int i = 0; i < 4; ++i)
            BT_SetDisable(49 + i, i == s % 4 ? 1 : 0);
    for (int i = 0; i < 4; ++i) {
        char path[128];
        snprintf(path, sizeof path, "LOCAL@" KTL "Key%d", i + 1);
        EngSetup_Light(path, Bool(KeyTransLink[s][2 + i][0] == 'L'));
    }
}

// A row number 1 to 16 written in decimal only; -1 otherwise.
int rowNumber(const char* text)
{
    // Checked by hand because atoi() would also take a sign or trailing letters. "16" gives 16;
    // "17", "0", "+5" and an empty text give -1.
    if (!text[0] || strlen(text) > 2)
        return -1;
    for (const char* p = text; *p; ++p)
        if (*p < '0' || *p > '9')
            return -1;
    const int n = atoi(text);
    return n >= 1 && n <= KTL_ROWS ? n : -1;
}

// The link bits: one byte in hexadecimal (one or two digits, blanks after them allowed).
int linkBits(const char* text)
{
    int n = 0, digits = 0;
    const char* p = text;
    for (; *p && *p != ' '; ++p, ++digits) {
        const char c = *p;
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                       : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (d < 0)
            return -1;
        n = n * 16 + d;
    }
    while (*p == ' ')
        ++p;
    // At least one digit is needed and nothing but blanks may follow: "0F " gives 15, while an
    // empty text, "1F0" and "A 1" give -1.
    return digits >= 1 && digits <= 2 && !*p ? n : -1;
}

void ktlTally(const char* a, const char* b)
{
    const size_t n = strlen(KTL);
    if (!a || !b || strncmp(a, KTL, n) != 0)
        return;
    const int row = rowNumber(a + n);
    const int bits = linkBits(b);
    // Both parts are checked before a cell is touched, so a malformed tally changes nothing.
    if (row < 0 || bits < 0)
        return;
    char(&r)[6][8] = KeyTransLink[row - 1];
    // Bit 0 is Key1 and bit 3 is Key4; higher bits are ignored. A value of 5 (binary 0101) links
    // Key1 and Key3.
    for (int j = 0; j < 4; ++j)
        qlx_strncpy(r[2 + j], bits & (1 << j) ? "Link" : "", sizeof r[0]);
    // Comes after the loop so that it replaces whatever the row's own bit wrote: row 2 always
    // shows "--" under Key2. As this is not "Link", ktlPress() does not count the bit either.
    qlx_strncpy(r[2 + (row - 1) % 4], "--", sizeof r[0]);
    // Lights the selected row, not the row of the tally, since the buttons belong to the
    // selection.
    ktlButtons(KeyTransLinkSelect);
    LS_RedrawData(KTL_LIST);
}

void ktlSelect(int s)
{
    KeyTransLinkSelect = s;
    ktlButtons(s);
}

void ktlPress(const char* a)
{
    for (int i = 1; i <= 4; ++i) {
        char path[128];
        snprintf(path, sizeof path, "LOCAL@" KTL "Key%d", i);
        if (!a || strcmp(a, path) != 0)
            continue;
        const int s = KeyTransLinkSelect;
        // The command carries all the links of the row, so the present ones are gathered from the
        // cells and one bit is flipped. On row 2 with Key1 and Key3 linked the bits are 5;
        // pressing Key3 gives 5 ^ 4 = 1 and sends "2#1".
        int bits = 0;
        for (int j = 0; j < 4; ++j)
            if (KeyTransLink[s][2 + j][0] == 'L')
                bits |= 1 << j;
        bits ^= 1 << (i - 1);
        Net_SendCommandFormat("put " KTL "%d#%X", s + 1, bits);
    }
}

int ktl_create(int on)
{
    if (!on) {
        for (int n = 1; n <= KTL_ROWS; ++n)
            Net_SendCommandFormat("remove " KTL "%d", n);
        return 1;
    }
    for (int n = 1; n <= KTL_ROWS; ++n)
        Net_SendCommandFormat("add " KTL "%d", n);
    for (int r = 0; r < KTL_ROWS; ++r) {
        // Rows 0 to 11 are four keys for each of three M/Es, so r = 6 gives "M/E-2" and "Key3".
        // The last four are the DSKs of P/P, where r = 13 gives "DSK2".
        if (r < 12) {
            snprintf(KeyTransLink[r][0], 8, "M/E-%d", r / 4 + 1);
            snprintf(KeyTransLink[r][1], 8, "Key%d", r % 4 + 1);
        } else {
            snprintf(KeyTransLink[r][0], 8, "P/P");
            snprintf(KeyTransLink[r][1], 8, "DSK%d", r - 11);
        }
        for (int j = 0; j < 4; ++j)
            KeyTransLink[r][2 + j][0] = 0;
        for (int c = 0; c < 6; ++c)
            LS_SetData(KTL_LIST, c, r, KeyTransLink[r][c]);
    }
    // The selected row is kept from the last visit, so it is checked before it is used as an
    // index.
    if (KeyTransLinkSelect < 0 || KeyTransLinkSelect > 15)
        KeyTransLinkSelect = 0;
    LS_SetNowLine(KTL_LIST, KeyTransLinkSelect);
    NB_SetVar(1, KeyTransLinkSelect + 1);
    ktlButtons(KeyTransLinkSelect);
    EngSetup_LockButtons({49, 50, 51, 52, 54});
    return 0;
}

int ktl_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: ktlTally((const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == KTL_LIST && (int)bx >= 0 && (int)bx < KTL_ROWS) {
            // The list and the knob follow each other: a list step sets the knob and a knob step
            // moves the list, with 1 added or taken off because the knob counts from 1.
            NB_SetVar(1, (int)bx + 1);
            ktlSelect((int)bx);
        }
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= KTL_ROWS) {
            LS_SetNowLine(KTL_LIST, (int)bx - 1);
            ktlSelect((int)bx - 1);
        }
        break;
    case LMSG_BTNSEL: ktlPress((const char*)ax); break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_panel_config = {config_proc, config_create};
ProcDef pc_engsetup_panel_config_mainsubassign = {mainsub_proc, mainsub_create};
ProcDef pc_engsetup_panel_config_dskfaderassign = {dsk_proc, dsk_create};
ProcDef pc_engsetup_panel_config_keytranslink = {ktl_proc, ktl_create};

// Ties each page to its list, button, knob and handler tables. The two bank pages share one knob
// table, and the DSK page has no knob.
const PageRecord PageRows_PanelConfig[] = {
    PAGE_GROUP_ROW(PANELCONFIG_PAGE, PAGE_NAMES("Engineering Setup", "Panel", "Config"), ENGSETUP_PANEL_MAIN(1),
                   PAGE_LS(ls_non), PAGE_BT(bt_engsetup_panel_config), PAGE_NB(nb_engsetup_panel_config),
                   PAGE_PC(pc_engsetup_panel_config)),
    PAGE_GROUP_ROW(PANELCONFIG_DSK_PAGE, PAGE_NAMES("Engineering Setup", "Panel", "Config", "DSK Fader Assign"),
                   ENGSETUP_PANEL_SUB(PANELCONFIG_PAGE, 1), PAGE_LS(ls_engsetup_panel_config_dskfaderassign),
                   PAGE_BT(bt_engsetup_panel_config_dskfaderassign), PAGE_PC(pc_engsetup_panel_config_dskfaderassign)),
    PAGE_GROUP_ROW(PANELCONFIG_KEYTRANSLINK_PAGE,
                   PAGE_NAMES("Engineering Setup", "Panel", "Config", "Link/Program Button", "Key Trans Link"),
                   ENGSETUP_PANEL_SUB(PANELCONFIG_PAGE, 1), PAGE_LS(ls_engsetup_panel_config_keytranslink),
                   PAGE_BT(bt_engsetup_panel_config_keytranslink), PAGE_NB(nb_engsetup_panel_config_keytranslink),
                   PAGE_PC(pc_engsetup_panel_config_keytranslink)),
    PAGE_GROUP_ROW(PANELCONFIG_MAINSUB_PAGE, PAGE_NAMES("Engineering Setup", "Panel", "Config", "MP2 Main/Sub Assign"),
                   ENGSETUP_PANEL_SUB(PANELCONFIG_PAGE, 1), PAGE_LS(ls_engsetup_panel_config_mp2),
                   PAGE_BT(bt_engsetup_panel_config_mainsubassign), PAGE_NB(nb_engsetup_panel_config),
                   PAGE_PC(pc_engsetup_panel_config_mainsubassign)),
    PAGE_ROWS_END,
};
