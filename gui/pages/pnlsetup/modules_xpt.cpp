// The Xpt Module, Work Pad Module and Extension Panel pages.
#include "pages/pnlsetup/modules_xpt.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "pages/setupkit/engsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

const char XptModPath[] = "Engineering Setup@Panel@Config@Program Button@Xpt Module";
// A reference to the shared word table, not a copy. xpt_create reads entries 0 to 3 from it, so
// ME_BANKS must not fall below 4.
const char* const (&XptModBank)[ME_BANKS] = MeBankWords;
// The cell texts of the list. A tally rewrites value in place and then only asks for a redraw,
// without setting the cells again.
XptModRow XptMod[4];
// This is a list row, 0 to 3, not a bank number; daemonBank must be applied before it goes into a
// path.
int XptModSelect = 0;

#define PB "Engineering Setup@Panel@Config@Program Button@"
// Used both in the button paths, with the value added after "#", and in the test on incoming
// tallies, so the two stay the same.
#define WORKPAD_UNDO PB "Work Pad Module@UNDO Button Assign@0"

// ================================================================ tables

ListDef ls_engsetup_panel_config_programbutton_xptmodule[] = {
    LS_ROW(1, 3, 4, 100, 76, LS_COLS("No", "Bank", "PRE MCRO/POST MCRO"), LS_COLS(50, 70, 160), LS_COLS(1, 1, 999), 0,
           1, 0, 76, 185, 0),
    LS_END,
};
KnobDef nb_engsetup_panel_config_programbutton_xptmodule[] = {
    NB_ROW(1, "Bank", NBF_INT, 1, 4, "Panel@Common@Knob0", 15),
    NB_END,
};
// The page record names this empty table, and xpt_create brings in the real buttons with
// BT_Create. Calls that lock or disable buttons 17 to 22 must come after that.
ButtonDef bt_engsetup_panel_config_programbutton_xptmodule_none[] = {BT_END};
// All six share the path "LOCAL@Macro"; the bank is missing from it because it depends on the
// chosen row, and xpt_proc adds it. The text after "#" is sent as the value and is also what
// EngSetup_Light is given from the tally, so both sides must spell it alike.
ButtonDef bt_engsetup_panel_config_programbutton_xptmodule[] = {
    BT_BUTTON(17, "Pre Mcro/\nPost Mcro", "PRE MCRO/POST MCRO", BTT_SELECT, BT_GRID(17), "LOCAL@Macro#Pre Mcro/Post Mcro"),
    BT_BUTTON(18, "Main/\nSub", "PRE MCRO/POST MCRO", BTT_SELECT, BT_GRID(18), "LOCAL@Macro#Main/Sub"),
    BT_BUTTON(19, "Dual\nBkgd Bus", "PRE MCRO/POST MCRO", BTT_SELECT, BT_GRID(19), "LOCAL@Macro#Dual Bkgd Bus"),
    BT_BUTTON(20, "Utility/\nShotbox", "PRE MCRO/POST MCRO", BTT_SELECT, BT_GRID(20), "LOCAL@Macro#Utility/Shotbox"),
    BT_BUTTON(21, "Inhibit\nSet", "PRE MCRO/POST MCRO", BTT_SELECT, BT_GRID(21), "LOCAL@Macro#Inhibit Set"),
    BT_BUTTON(22, "Aux Ctrl/\nAux Disply", "PRE MCRO/POST MCRO", BTT_SELECT, BT_GRID(22),
              "LOCAL@Macro#Aux Ctrl/Aux Disply"),
    BT_END,
};

ListDef ls_engsetup_panel_config_programbutton_workpadmodule[] = {
    LS_ROW(1, 2, 1, 100, 76, LS_COLS("Item", "Setting"), LS_COLS(160, 160), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
// These carry the full path and value themselves, so workpad_proc has no button message to handle.
ButtonDef bt_engsetup_panel_config_programbutton_workpadmodule[] = {
    BT_BUTTON(17, "UNDO", "UNDO Button Assign", BTT_SELECT, BT_GRID(17), WORKPAD_UNDO "#UNDO"),
    BT_BUTTON(18, "MACRO", "UNDO Button Assign", BTT_SELECT, BT_GRID(18), WORKPAD_UNDO "#MACRO"),
    BT_END,
};

// The port buttons carry full paths. Default has a LOCAL path, which extension_proc turns into a
// command.
ButtonDef bt_engsetup_panel_config_programbutton_extensionpanel[] = {
    BT_BUTTON(34, "M/E1", "Assign", BTT_SELECT, BT_GRID(34), PB "Extension Panel@Port1#M/E1"),
    BT_BUTTON(35, "M/E2", "Assign", BTT_SELECT, BT_GRID(35), PB "Extension Panel@Port1#M/E2"),
    BT_BUTTON(36, "M/E3", "Assign", BTT_SELECT, BT_GRID(36), PB "Extension Panel@Port1#M/E3"),
    BT_BUTTON(50, "M/E1", "#Assign", BTT_SELECT, BT_GRID(50), PB "Extension Panel@Port2#M/E1"),
    BT_BUTTON(51, "M/E2", "#Assign", BTT_SELECT, BT_GRID(51), PB "Extension Panel@Port2#M/E2"),
    BT_BUTTON(52, "M/E3", "#Assign", BTT_SELECT, BT_GRID(52), PB "Extension Panel@Port2#M/E3"),
    BT_BUTTON(53, "Default", nullptr, BTT_EXECUTE, BT_GRID(53), "LOCAL@Extension Panel@Default#*"),
    BT_END,
};

namespace {

// List 1 and knob 1 choose the module row.
const ListKnob kModuleLink = {1, 1, 4, false};

// ================================================================ Xpt Module

// Row r is the panel's bank (r + 1) mod 4: P/P is bank 0 and the fourth row.
int daemonBank(int r) { return (r + 1) % 4; }

// Makes row r current, passes its stored value on for the button lamps and sets whether Main/Sub
// can be used for its bank. Row 3, for example, asks about bank 0.
void xptSelect(int r)
{
    XptModSelect = r;
    EngSetup_Light("LOCAL@Macro", XptMod[r].value);
    // Button 18 may be enabled here, so this is skipped while the page is locked; otherwise
    // choosing another row could undo the lock.
    if (!EngSetup_Locked())
        BT_SetDisable(18, isMP2SettingME(daemonBank(r)) == 0 ? 1 : 0);
}

// The bank number after "<XptModPath>@Macro@": 0 to 3 in decimal, -1 otherwise.
int xptBankOf(const char* path)
{
    char prefix[128];
    snprintf(prefix, sizeof prefix, "%s@Macro@", XptModPath);
    const size_t n = strlen(prefix);
    if (strncmp(path, prefix, n) != 0)
        return -1;
    const char* p = path + n;
    // One digit and nothing after it: "@Macro@2" gives 2, while "@Macro@12" and "@Macro@4" give
    // -1. The result can therefore index the four rows without another check.
    return p[0] >= '0' && p[0] <= '3' && !p[1] ? p[0] - '0' : -1;
}

// Uses bank numbers, not rows. As all four are covered, the order does not matter, but "remove"
// must name the same paths as "add".
void xptLines(const char* verb)
{
    for (int n = 0; n < 4; ++n)
        Net_SendCommandFormat("%s %s@Macro@%d", verb, XptModPath, n);
}

int xpt_create(int on)
{
    if (!on) {
        xptLines("remove");
        // The page opens on the first row again next time.
        XptModSelect = 0;
        return 1;
    }
    xptLines("add");
    for (int r = 0; r < 4; ++r) {
        snprintf(XptMod[r].no, sizeof XptMod[r].no, "%d", r + 1);
        qlx_strncpy(XptMod[r].bank, XptModBank[r], sizeof XptMod[r].bank);
        // Values of an earlier visit are cleared, and the cells stay blank until the tallies
        // arrive.
        XptMod[r].value[0] = 0;
        LS_SetData(1, 0, r, XptMod[r].no);
        LS_SetData(1, 1, r, XptMod[r].bank);
        LS_SetData(1, 2, r, XptMod[r].value);
    }
    // The selection is visible outside this unit, so it is checked before it is used as a row.
    const int r = XptModSelect >= 0 && XptModSelect < 4 ? XptModSelect : 0;
    ListKnob_Show(kModuleLink, r);
    BT_Create(bt_engsetup_panel_config_programbutton_xptmodule, 0);
    XptModSelect = r;
    EngSetup_LockButtons({17, 18, 19, 20, 21, 22});
    // Bank 1 belongs to row 0, the row that leaving the page goes back to. For later choices
    // xptSelect asks again with the bank of the new row. Coming after the lock call, this can only
    // disable the button and not free it.
    if (isMP2SettingME(1) == 0)
        BT_SetDisable(18, 1);
    if (!isMultiFunctionWorkpad())
        BT_SetCutoff(22, 1);
    return 0;
}

int xpt_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        const char* path = (const char*)ax;
        const int n = path && bx ? xptBankOf(path) : -1;
        if (n < 0)
            break;
        // The reverse of daemonBank: bank 0 is the fourth row and the others move down by one.
        // Bank 2 gives row 1, and daemonBank(1) gives 2 again.
        const int r = n == 0 ? 3 : n - 1;
        qlx_strncpy(XptMod[r].value, (const char*)bx, sizeof XptMod[r].value);
        LS_RedrawData(1);
        // The lamps show the chosen row only; a tally for another row changes just its text in the
        // list.
        if (r == XptModSelect)
            EngSetup_Light("LOCAL@Macro", XptMod[r].value);
        break;
    }
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        // A negative row means the message was not a choice from this list and knob, and the
        // selection stays as it is.
        if (const int row = ListKnob_Take(kModuleLink, type, ax, bx); row >= 0)
            xptSelect(row);
        break;
    case LMSG_BTNSEL:
        // Only the command goes out here. The list text and the lamp change when the tally
        // returns. With row 3 chosen, Inhibit Set is sent as "@Macro@0#Inhibit Set".
        if (IsPath(ax, "LOCAL@Macro") && bx)
            Net_SendCommandFormat("put %s@Macro@%d#%s", XptModPath, daemonBank(XptModSelect), (const char*)bx);
        break;
    default: break;
    }
    (void)cx;
    return 0;
}

// ================================================================ Work Pad Module

char g_undoSetting[64];

int workpad_create(int on)
{
    if (!on)
        return 1;
    // Cleared on opening, so that the cell does not show the value of an earlier visit before a
    // tally comes.
    g_undoSetting[0] = 0;
    LS_SetData(1, 0, 0, "UNDO Button");
    LS_SetData(1, 1, 0, g_undoSetting);
    EngSetup_LockButtons({17, 18});
    return 0;
}

int workpad_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // The whole path is compared, and a tally without a value is ignored, so the last setting
    // stays in the list.
    if (type == MSG_TALLY && IsPath(ax, WORKPAD_UNDO) && bx) {
        qlx_strncpy(g_undoSetting, (const char*)bx, sizeof g_undoSetting);
        LS_RedrawData(1);
    }
    return 0;
}

// ================================================================ Extension Panel

void drawPorts()
{
    // One frame with a title strip on top and a band for each port below it. The dividing lines
    // end at x 390, short of the frame's right edge at 502.
    const unsigned white = 0xFFFFFF;
    TDL_Rect(112, 294, 502, 519, white);
    TDL_LineH(112, 326, 390, white);
    TDL_LineH(112, 424, 390, white);
    TDL_SymbolC(112, 294, 502, 326, "Extension Panel", 5, white);
    TDL_SymbolC(112, 326, 196, 420, "Port 1", 5, white);
    TDL_SymbolC(112, 426, 196, 519, "Port 2", 5, white);
}

int extension_create(int on)
{
    if (!on)
        return -1;
    drawPorts();
    EngSetup_LockButtons({34, 35, 36, 50, 51, 52, 53});
    return 0;
}

int extension_proc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    // The port buttons also pass through here but need nothing done; only Default is translated,
    // into a fixed command for both ports with the value "true".
    if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@Extension Panel@Default"))
        Net_SendCommand("put " PB "Extension Panel@Default#true");
    return 0;
}

}  // namespace

ProcDef pc_engsetup_panel_config_programbutton_xptmodule = {xpt_proc, xpt_create};
ProcDef pc_engsetup_panel_config_programbutton_workpadmodule = {workpad_proc, workpad_create};
ProcDef pc_engsetup_panel_config_programbutton_extensionpanel = {extension_proc, extension_create};

#define LINK_PROGRAM_NAMES(page) PAGE_NAMES("Engineering Setup", "Panel", "Config", "Link/Program Button", page)

// The Xpt Module row is the only one here with a knob table and the only one given the empty
// button table. Extension Panel takes ls_non, as it has no list of its own.
const PageRecord PageRows_PanelModules[] = {
    PAGE_GROUP_ROW(XPTMODULE_PAGE, LINK_PROGRAM_NAMES("Xpt Module"), ENGSETUP_PANEL_SUB(0x73210008, 1),
                   PAGE_LS(ls_engsetup_panel_config_programbutton_xptmodule),
                   PAGE_BT(bt_engsetup_panel_config_programbutton_xptmodule_none),
                   PAGE_NB(nb_engsetup_panel_config_programbutton_xptmodule),
                   PAGE_PC(pc_engsetup_panel_config_programbutton_xptmodule)),
    PAGE_GROUP_ROW(WORKPADMODULE_PAGE, LINK_PROGRAM_NAMES("Work Pad Module"), ENGSETUP_PANEL_SUB(0x73210008, 1),
                   PAGE_LS(ls_engsetup_panel_config_programbutton_workpadmodule),
                   PAGE_BT(bt_engsetup_panel_config_programbutton_workpadmodule),
                   PAGE_PC(pc_engsetup_panel_config_programbutton_workpadmodule)),
    PAGE_GROUP_ROW(EXTENSIONPANEL_PAGE, LINK_PROGRAM_NAMES("Extension Panel"), ENGSETUP_PANEL_SUB(0x73210008, 1),
                   PAGE_LS(ls_non), PAGE_BT(bt_engsetup_panel_config_programbutton_extensionpanel),
                   PAGE_PC(pc_engsetup_panel_config_programbutton_extensionpanel)),
    PAGE_ROWS_END,
};
