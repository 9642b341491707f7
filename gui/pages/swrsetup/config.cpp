// Engineering Setup > Switcher > Config and M/E Output Assign.
#include "pages/swrsetup/config.h"

#include <cstdio>
#include <cstring>

#include "base/banks.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs two set-up pages that show and change the banks' M/E modes, what each bank output carries,
// and some global settings. Each page's create function requests the current values; its proc
// function stores the tallies that come back, redraws the lists and turns button presses into put
// commands. A press does not change the stored values, which follow the tallies. Both pages share
// the SwcnfOut table, filled line by line through Swcnf_BankLine, and address a bank by its row.
// Swcnf_PresetBanks has to run before the first drawing so that the rows have names.
const char* const (&SwcnfOutTable)[SWCNF_BANKS] = MeBankWords;
const char Swcnf_PGM2K_PVW_Table[6][8] = {"PGM1", "PGM2", "PGM3", "PGM4", "K-PVW1", "K-PVW2"};

// Eight bytes leave room for seven characters, so "SUB CLEAN" is kept as "SUB CLE"; outCell turns
// it back into the full button value.
char SwcnfOut[SWCNF_BANKS][1 + SWCNF_OUTPUTS][8];
// The longest mode, "Multi Program 2", has 15 characters and fills a row exactly with its
// terminator. A longer mode name needs a larger array.
char MEConfig[SWCNF_BANKS][16];
char Swcnf_SystemPhase[16];
char Swcnf_SwitchingTiming[16];
char Swcnf_FxuWipeSubEnable[10];
int Swcnf_MP2_ReEntry = 0;
// The output column starts at 1 because column 0 of the list holds the bank name.
int SwcnfNowline = 0, SwcnfOutNowline = 0, SwcnfOutNowcell = 1;

// Rows 0, 1 and 2 give 1, 2 and 3, while row 3, the P/P bank, gives 0. isMP2SettingME is asked
// with this index, not with the row.
int SwcnfMp2Bank(int row) { return row == 3 ? 0 : row + 1; }

#define CFG "Engineering Setup@Switcher@Config"
#define LCFG "LOCAL@" CFG

// ================================================================ tables

ListDef ls_engsetup_switcher_config[] = {
    LS_ROW(1, 7, 4, 100, 76, LS_COLS("Bank", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6"),
           LS_COLS(70, 80, 80, 80, 80, 80, 80), LS_COLS(1, 999), 0, 1, 0, 76, 185, 0),
    LS_ROW(2, 2, 1, 100, 196, LS_COLS("Item", "Setting"), LS_COLS(100, 100), LS_COLS(1, 999), 0, 1, 0, 196, 240, 0),
    LS_ROW(3, 1, 1, 380, 196, LS_COLS("Switching Timing"), LS_COLS(140), LS_COLS(999), 0, 1, 0, 196, 240, 0),
    LS_END,
};

ListDef ls_engsetup_switcher_config_out[] = {
    LS_ROW(1, 7, 4, 100, 76, LS_COLS("Bank", "Out1", "Out2", "Out3", "Out4", "Out5", "Out6"),
           LS_COLS(70, 80, 80, 80, 80, 80, 80), LS_COLS(1, 999), 1, 1, 0, 76, 185, 0),
    LS_END,
};

KnobDef nb_engsetup_switcher_config[] = {
    NB_ROW(3, "Phase", NBF_2DEC, -32, 96, "~@System Phase@Phase", 0),
    NB_END,
};

// The code refers to buttons by id, and two ids differ from their grid cells: DSK is id 35 in cell
// 36, Multi Program 2 is id 36 in cell 35.
ButtonDef bt_engsetup_switcher_config_mp2[] = {
    BT_JUMPTO(18, "Switching\nTiming", nullptr, BT_GRID(18), "73310008"),
    BT_BUTTON(19, "MP2 Free\nRe-Entry", nullptr, BTT_TOGGLE, BT_GRID(19), LCFG "@MP2 Re-Entry#*"),
    BT_JUMPTO(20, "3D\nConfig", nullptr, BT_GRID(20), "73310009"),
    BT_JUMPTO(21, "FXU\nConfig", nullptr, BT_GRID(21), "73310006"),
    BT_JUMPTO(22, "User1-8\nConfig", nullptr, BT_GRID(22), "73310004"),
    BT_BUTTON(33, "Standard", "M/E Config", BTT_SELECT, BT_GRID(33), LCFG "@M/E Config#Standard"),
    BT_BUTTON(34, "Multi\nProgram", "M/E Config", BTT_SELECT, BT_GRID(34), LCFG "@M/E Config#Multi Program"),
    BT_BUTTON(36, "Multi\nProgram 2", "M/E Config", BTT_SELECT, BT_GRID(35), LCFG "@M/E Config#Multi Program 2"),
    BT_BUTTON(35, "DSK", "M/E Config", BTT_SELECT, BT_GRID(36), LCFG "@M/E Config#DSK"),
    BT_BUTTON(38, "Recall\nM/E Config", nullptr, BTT_TOGGLE, BT_GRID(38), CFG "@Recall M/E Config#*"),
    BT_JUMPTO(49, "M/E Output\nAssign", nullptr, BT_GRID(49), "73310001"),
    BT_JUMPTO(50, "PGM\nConfig", nullptr, BT_GRID(50), "73310002"),
    BT_JUMPTO(51, "K-PVW\nConfig", nullptr, BT_GRID(51), "73310003"),
    BT_JUMPTO(52, "Logical M/E\nAssign", nullptr, BT_GRID(52), "73310005"),
    BT_JUMPTO(53, "Side Flags", nullptr, BT_GRID(53), "73310007"),
    BT_BUTTON(54, "FXU Wipe\nSub Enable", nullptr, BTT_TOGGLE, BT_GRID(54), LCFG "@FXU Wipe Sub Enable#*"),
    BT_END,
};

// Caption and value are separate because they can differ: a caption may break over two lines, or
// read PVW1 while the value sent is PVW.
#define OUTBTN(id, caption, value, cell) \
    BT_BUTTON(id, caption, "M/E Output Assign", BTT_SELECT, BT_GRID(cell), LCFG "@M/E Output Assign#" value)
#define OUT_PGMS OUTBTN(17, "PGM1", "PGM1", 17), OUTBTN(18, "PGM2", "PGM2", 18), OUTBTN(19, "PGM3", "PGM3", 19), \
                 OUTBTN(20, "PGM4", "PGM4", 20)
ButtonDef bt_engsetup_switcher_config_out1[] = {
    OUT_PGMS,
    OUTBTN(33, "PVW", "PVW", 33),
    OUTBTN(34, "CLEAN", "CLEAN", 34),
    OUTBTN(35, "K-PVW1", "K-PVW1", 35),
    OUTBTN(36, "K-PVW2", "K-PVW2", 36),
    OUTBTN(37, "N/A", "N/A", 37),
    BT_END,
};
// The set for a bank in multi program 2. The same id can mean something else than in the first
// set: 34 is PVW2 here and CLEAN there.
ButtonDef bt_engsetup_switcher_config_out2[] = {
    OUT_PGMS,
    OUTBTN(33, "PVW1", "PVW", 33),
    OUTBTN(34, "PVW2", "PVW2", 34),
    OUTBTN(49, "CLEAN", "CLEAN", 49),
    OUTBTN(50, "SUB\nCLEAN", "SUB CLEAN", 50),
    OUTBTN(51, "K-PVW1", "K-PVW1", 51),
    OUTBTN(52, "K-PVW2", "K-PVW2", 52),
    OUTBTN(53, "N/A", "N/A", 53),
    BT_END,
};
#undef OUT_PGMS
#undef OUTBTN

// ================================================================ the bank output table

namespace {

// Commands and tallies use these paths. The presses handled below carry the same paths behind
// LOCAL@, so the two kinds cannot be mistaken for each other.
const char kListPath[] = CFG "@M/E Output Assign@List";
const char kPhasePath[] = CFG "@System Phase@Phase";
const char kTimingPath[] = CFG "@Switching Timing";
const char kFxuWipePath[] = CFG "@FXU Wipe Sub Enable";
const char kReEntryPath[] = CFG "@MP2 Re-Entry";
const char kMeConfigPrefix[] = CFG "@M/E Config@";
const unsigned kButtonAreaBackground = 0x100E18;

// Compares the whole name and gives -1 for a null or unknown one; callers must test for that
// before indexing a table.
int bankRow(const char* name)
{
    for (int r = 0; r < SWCNF_BANKS; ++r)
        if (name && strcmp(name, SwcnfOutTable[r]) == 0)
            return r;
    return -1;
}

}  // namespace

void Swcnf_PresetBanks()
{
    for (int r = 0; r < SWCNF_BANKS; ++r) {
        qlx_strncpy(SwcnfOut[r][0], SwcnfOutTable[r], sizeof SwcnfOut[r][0]);
        // Old outputs are emptied so that text from an earlier visit is not shown as current
        // before the bank list has been reported again. MEConfig is left as it was.
        for (int c = 1; c <= SWCNF_OUTPUTS; ++c)
            SwcnfOut[r][c][0] = 0;
    }
}

bool Swcnf_ButtonSet(int* shown, int set, ButtonDef* table)
{
    if (set == *shown)
        return false;
    // The two sets occupy different cells, so without the fill a button of the old set would stay
    // visible where the new set has none. On the first call there is nothing to paint over.
    if (*shown)
        TDL_FillRectS(100, 255, 700, 520, kButtonAreaBackground);
    *shown = set;
    BT_Create(table, 0);
    return true;
}

namespace {

// LS_SetData takes the column before the row, the reverse of the SwcnfOut indexes. The tally
// handlers call LS_RedrawData after this.
void showBanks(int list)
{
    for (int r = 0; r < SWCNF_BANKS; ++r)
        for (int c = 0; c <= SWCNF_OUTPUTS; ++c)
            LS_SetData(list, c, r, SwcnfOut[r][c]);
}

bool locked() { return EngSetup_Locked(); }
// Narrower than isSingleProc_DualLink alone, which is what greys the timing cell in showTiming.
bool dualLinkSingle() { return SYS_RefSwrActiveLine == 6 && isSingleProc_DualLink(); }

}  // namespace

int Swcnf_BankLine(const char* path, const char* value)
{
    if (!path || strcmp(path, kListPath) != 0)
        return -1;
    // A line has seven fields, the bank name and six outputs. Rejected lines return before
    // SwcnfOut is written, so they leave the table as it was.
    EngSetupFields f(value, 1 + SWCNF_OUTPUTS);
    const int r = f.ok ? bankRow(f.at(0)) : -1;
    if (r < 0)
        return -1;
    const bool mp2 = isMP2SettingME(SwcnfMp2Bank(r)) != 0;
    for (int c = 1; c <= SWCNF_OUTPUTS; ++c) {
        char* cell = SwcnfOut[r][c];
        // On type 256, outputs 5 and 6 become "--" whatever was reported, and outCell greys the
        // output buttons when it meets that text.
        if (SYS_TargetSwrType == 256 && c >= 5)
            qlx_strncpy(cell, "--", sizeof SwcnfOut[r][c]);
        else if (mp2 && strcmp(f.at(c), "PVW") == 0)
            qlx_strncpy(cell, "PVW1", sizeof SwcnfOut[r][c]);
        else
            qlx_strncpy(cell, f.at(c), sizeof SwcnfOut[r][c]);
    }
    return r;
}

// ================================================================ Config

namespace {

// Holds the subscribed paths so that leaving the page can drop them together. Paths that are only
// read are not entered here.
EngSetupSubs g_configSubs;
// Each id is set when a press opens its confirmation pane and is compared in config_proc when a
// pane closes.
int g_fxuWipePane = 0, g_reEntryPane = 0;

const char kFxuWipeTitle[] = "FXU Wipe Sub Enable";
const char kFxuWipeText[] =
    "<This note is applied only for Sub region>\n\n\t\t\t\t\t\tThis operation enables a function of recalling\n"
    "\t\t\t\t\t\tFXU wipe in a Snapshot/Effect in the Sub\n\t\t\t\t\t\tregion.\n\t\t\t\t\t\tPlease note it will "
    "cause a picture flash in\n\t\t\t\t\t\t1 frame on recalling the Snapshot/Effect.\n\n\t\t\t\t\t\tAre you sure you "
    "want to continue this\n\t\t\t\t\t\toperation?";
const char kReEntryTitle[] = "MP2 Free Re-Entry";
const char kReEntryText[] =
    "When this mode is enabled, the limitation of\nre-entry selection is removed. Be aware in\nthis condition the "
    "following could happen:\n- The picture may shift downwards\n- Memory recalls resulting in cyclic re-entry\n"
    "   may not be executed as expected\n- There may be picture disturbance due to\n   the condition of crosspoint "
    "selection\n\nAre you sure you want to continue this\noperation?";

void lightMode(int row) { EngSetup_Light(LCFG "@M/E Config", MEConfig[row]); }

// The bank mode buttons for the selected row: DSK only on the P/P bank, multi program 2 only on
// the M/E banks.
void selectBank(int row)
{
    if (row < 0 || row >= SWCNF_BANKS)
        return;
    // The row is recorded before the early return below, because configPress and configTally rely
    // on it even when the mode buttons may not be changed.
    SwcnfNowline = row;
    lightMode(row);
    // In these cases config_create has already disabled or cut off buttons 35 and 36. Going on
    // would enable one of them again at the next row selection.
    if (SYS_TargetSwrType == 256 || dualLinkSingle() || locked())
        return;
    if (row == 3) {
        BT_SetDisable(35, 0);
        if (SYS_MySwrMax > 0)
            BT_SetDisable(36, 1);
    } else {
        BT_SetDisable(35, 1);
        BT_SetDisable(36, 0);
    }
}

void showTiming()
{
    LS_SetData(3, 0, 0, Swcnf_SwitchingTiming);
    LS_SetStatus(3, 0, 0, isSingleProc_DualLink() ? LST_GREY : LST_NORMAL);
}

// Returns true when the tally was one of this page's and could be used. Each branch stores the
// value first and then refreshes only the part of the screen that shows it.
bool configTally(const char* a, const char* b)
{
    if (!a || !b)
        return false;
    const int line = Swcnf_BankLine(a, b);
    if (line >= 0) {
        showBanks(1);
        LS_RedrawData(1);
        return true;
    }
    if (const char* bank = tallyparse::after(a, kMeConfigPrefix)) {
        const int r = bankRow(bank);
        if (r < 0)
            return false;
        // The mode is stored for whichever bank was reported, but the buttons show one bank at a
        // time, so they are relit only for the selected row.
        qlx_strncpy(MEConfig[r], b, sizeof MEConfig[r]);
        if (r == SwcnfNowline)
            lightMode(r);
        return true;
    }
    if (strcmp(a, kPhasePath) == 0) {
        qlx_strncpy(Swcnf_SystemPhase, b, sizeof Swcnf_SystemPhase);
        LS_RedrawData(2);
        return true;
    }
    if (strcmp(a, kTimingPath) == 0) {
        qlx_strncpy(Swcnf_SwitchingTiming, b, sizeof Swcnf_SwitchingTiming);
        showTiming();
        LS_RedrawData(3);
        return true;
    }
    if (strcmp(a, kFxuWipePath) == 0) {
        qlx_strncpy(Swcnf_FxuWipeSubEnable, b, sizeof Swcnf_FxuWipeSubEnable);
        EngSetup_Light(LCFG "@FXU Wipe Sub Enable", strcmp(b, "true") == 0 ? "true" : "false");
        return true;
    }
    if (strcmp(a, kReEntryPath) == 0) {
        Swcnf_MP2_ReEntry = strcmp(b, "true") == 0;
        EngSetup_Light(LCFG "@MP2 Re-Entry", b);
        return true;
    }
    return false;
}

void configPress(const char* a, const char* b)
{
    if (!a || !b)
        return;
    if (strcmp(a, LCFG "@M/E Config") == 0) {
        // MEConfig is not touched here; configTally sets it when the bank reports its new mode.
        if (SwcnfNowline >= 0 && SwcnfNowline < SWCNF_BANKS)
            Net_SendCommandFormat("put %s%s#%s", kMeConfigPrefix, SwcnfOutTable[SwcnfNowline], b);
    } else if (strcmp(a, LCFG "@MP2 Re-Entry") == 0) {
        // Switching off is sent at once. Switching on only opens a pane, and config_proc sends the
        // put after a yes.
        if (Swcnf_MP2_ReEntry)
            Net_SendCommandFormat("put %s#false", kReEntryPath);
        else
            g_reEntryPane = EngSetup_ConfirmPane(kReEntryTitle, kReEntryText);
        // Puts the toggle back to the last reported state, as nothing has changed yet. If the user
        // then declines, the light is already right.
        EngSetup_Light(LCFG "@MP2 Re-Entry", Bool(Swcnf_MP2_ReEntry));
    } else if (strcmp(a, LCFG "@FXU Wipe Sub Enable") == 0) {
        // Until the first report the text is empty, which counts as off, so a press then leads to
        // the confirmation pane.
        const bool on = strcmp(Swcnf_FxuWipeSubEnable, "true") == 0;
        if (on)
            Net_SendCommandFormat("put %s#false", kFxuWipePath);
        else
            g_fxuWipePane = EngSetup_ConfirmPane(kFxuWipeTitle, kFxuWipeText);
        EngSetup_Light(LCFG "@FXU Wipe Sub Enable", Bool(on));
    }
}

int config_create(int on)
{
    if (!on) {
        g_configSubs.removeAll();
        return 1;
    }
    Swcnf_PresetBanks();
    // Timing and phase are subscribed for the length of the visit. The bank modes, the output list
    // and the two switches are requested with read.
    g_configSubs.add("%s", kTimingPath);
    for (const auto& bank : SwcnfOutTable)
        Net_SendCommandFormat("read %s%s", kMeConfigPrefix, bank);
    Net_SendCommandFormat("read %s", kListPath);
    g_configSubs.add("%s", kPhasePath);
    Net_SendCommandFormat("read %s", kFxuWipePath);
    Net_SendCommandFormat("read %s", kReEntryPath);
    showBanks(1);
    LS_SetData(2, 0, 0, "System Phase");
    LS_SetData(2, 1, 0, Swcnf_SystemPhase);
    showTiming();
    // The row is used as a table index by the handlers, so an out-of-range value falls back to the
    // first bank.
    if (SwcnfNowline < 0 || SwcnfNowline >= SWCNF_BANKS)
        SwcnfNowline = 0;
    LS_SetNowLine(1, SwcnfNowline);
    const int t = SYS_TargetSwrType;
    if (t == 1 || t == 2 || t == 4 || t == 8)
        BT_SetCutoff(53, 1);
    if (dualLinkSingle())
        EngSetup_Disable({18, 19, 34, 35, 36, 38, 52, 54}, 1);
    // One of the two is disabled in either state: Logical M/E Assign in 3D mode, 3D Config outside
    // it.
    EngSetup_Disable({SYS_3DMode ? 52 : 20}, 1);
    if (is1080P_3G())
        EngSetup_Disable({18}, 1);
    // A locked page also gets no phase knob. Apart from 3D Config, the jump buttons are not in
    // this list, so the pages behind them can still be opened.
    if (locked()) {
        EngSetup_Disable({19, 20, 33, 34, 35, 36, 38, 54}, 1);
        NB_CreateBlank();
    } else {
        NB_Create(nb_engsetup_switcher_config, "");
        // DSK starts disabled; selectBank enables it when the P/P row is selected.
        EngSetup_Disable({35}, 1);
        if (t == 256)
            for (int id : {19, 35, 36, 38, 54})
                BT_SetCutoff(id, 1);
    }
    return 0;
}

int config_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: configTally((const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            selectBank((int)bx);
        break;
    case LMSG_BTNSEL: configPress((const char*)ax, (const char*)bx); break;
    case LMSG_PANEQUIT:
        // The stored id tells which switch the yes belongs to, so each pane needs its own
        // variable.
        if (EngSetup_PaneYes(ax, bx, &g_fxuWipePane))
            Net_SendCommandFormat("put %s#true", kFxuWipePath);
        else if (EngSetup_PaneYes(ax, bx, &g_reEntryPane))
            Net_SendCommandFormat("put %s#true", kReEntryPath);
        break;
    default: break;
    }
    return 0;
}

// ================================================================ M/E Output Assign

int g_outSet = 0;  // 1 or 2, 0 before the first

// These ids must match the two button tables. A button added to a set but not here would stay
// usable on a locked page.
void outLock()
{
    if (g_outSet == 2)
        EngSetup_LockButtons({17, 18, 19, 20, 33, 34, 49, 50, 51, 52, 53});
    else
        EngSetup_LockButtons({17, 18, 19, 20, 33, 34, 35, 36, 37});
}

void outButtons(int set)
{
    // A set that is already up had the lock applied when it was made. Newly created buttons need
    // it applied again.
    if (!Swcnf_ButtonSet(&g_outSet, set, set == 2 ? bt_engsetup_switcher_config_out2 : bt_engsetup_switcher_config_out1))
        return;
    NB_CreateBlank();
    outLock();
}

// The button value of the selected cell lit, and the output buttons greyed where the output
// does not exist.
void outCell()
{
    const int r = SwcnfOutNowline, c = SwcnfOutNowcell;
    if (r < 0 || r >= SWCNF_BANKS || c < 1 || c > SWCNF_OUTPUTS)
        return;
    const char* cell = SwcnfOut[r][c];
    char value[10];
    // Converts the cell text back to a button value. "SUB CLEAN" is nine characters, so it just
    // fits the ten bytes with its terminator.
    if (strcmp(cell, "PVW1") == 0)
        qlx_strncpy(value, "PVW", sizeof value);
    else if (strcmp(cell, "SUB CLE") == 0)
        qlx_strncpy(value, "SUB CLEAN", sizeof value);
    else
        qlx_strncpy(value, cell, sizeof value);
    EngSetup_Light(LCFG "@M/E Output Assign", value);
    if (SYS_TargetSwrType == 256 && strcmp(cell, "--") == 0)
        EngSetup_Disable({17, 18, 19, 20, 33, 34, 35, 36, 37}, 1);
    else if (!locked())
        EngSetup_Disable({17, 18, 19, 20, 33, 34, 35, 36, 37}, 0);
}

void outSelect(int row, int column)
{
    if (row < 0 || row >= SWCNF_BANKS || column < 1 || column > SWCNF_OUTPUTS)
        return;
    SwcnfOutNowline = row;
    SwcnfOutNowcell = column;
    // The right set has to be on screen before outCell lights and greys buttons by value and id.
    outButtons(isMP2SettingME(SwcnfMp2Bank(row)) ? 2 : 1);
    outCell();
}

int out_create(int on)
{
    if (!on)
        return 1;
    Swcnf_PresetBanks();
    Net_SendCommandFormat("read %s", kListPath);
    showBanks(1);
    LS_SetNowLine(1, SwcnfOutNowline);
    LS_SetSplitSel(1, SwcnfOutNowcell);
    // Must be cleared before outButtons. A set number left from the last visit could match, and
    // then no buttons would be created.
    g_outSet = 0;
    outButtons(isMP2SettingME(1) ? 2 : 1);
    return 0;
}

int out_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        const int r = Swcnf_BankLine((const char*)ax, (const char*)bx);
        if (r >= 0) {
            showBanks(1);
            LS_RedrawData(1);
            if (r == SwcnfOutNowline)
                outCell();
        }
        break;
    }
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            outSelect((int)bx, LS_GetSplitSel(1));
        break;
    case LMSG_BTNSEL:
        // With the first bank and column 3 selected, pressing PGM2 sends a path ending in that
        // bank's name and @Out3, with the value PGM2.
        if (bx && IsPath(ax, LCFG "@M/E Output Assign") && SwcnfOutNowline >= 0 &&
            SwcnfOutNowline < SWCNF_BANKS && SwcnfOutNowcell >= 1 && SwcnfOutNowcell <= SWCNF_OUTPUTS)
            Net_SendCommandFormat("put %s@M/E Output Assign@%s@Out%d#%s", CFG, SwcnfOutTable[SwcnfOutNowline],
                                  SwcnfOutNowcell, (const char*)bx);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_config = {config_proc, config_create};
ProcDef pc_engsetup_switcher_config_out = {out_proc, out_create};

// Config has the empty knob table and the output page the empty button table, because
// config_create and outButtons choose the real ones at run time.
const PageRecord PageRows_SwrConfig[] = {
    PAGE_GROUP_ROW(SWCNF_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Config"), ENGSETUP_SWITCHER_MAIN(1),
                   PAGE_LS(ls_engsetup_switcher_config), PAGE_BT(bt_engsetup_switcher_config_mp2), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_config)),
    PAGE_GROUP_ROW(SWCNF_OUT_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Config", "M/E Output Assign"),
                   ENGSETUP_SWITCHER_SUB(SWCNF_PAGE, 1), PAGE_LS(ls_engsetup_switcher_config_out), PAGE_BT(bt_non),
                   PAGE_NB(nb_non), PAGE_PC(pc_engsetup_switcher_config_out)),
    PAGE_ROWS_END,
};
