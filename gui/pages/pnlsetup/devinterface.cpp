/*
 * Shows three page jumps and six setting buttons, nearly all of it declared in tables. The buttons
 * carry their own command text, so the message handler has nothing to do. The only logic runs when
 * the page is created: it fits the buttons to the CPU board and places the setting buttons under
 * the engineering setup lock.
 */
#include "pages/pnlsetup/devinterface.h"

#include "base/device.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/engsetup_frame.h"
#include "widgets/rows.h"

ButtonDef bt_engsetup_panel_devinterface[] = {
    BT_JUMPTO(17, "GPI Input", nullptr, BT_GRID(17), "73250001"),
    BT_JUMPTO(18, "GPI Output", nullptr, BT_GRID(18), "73250003"),
    BT_JUMPTO(19, "DCU Serial\nPort Assign", nullptr, BT_GRID(19), "73250004"),
    BT_BUTTON(33, "Trigger", "P-Bus Control", BTT_SELECT, BT_GRID(33), "~@P-Bus Control#Trigger"),
    BT_BUTTON(34, "Timeline", "P-Bus Control", BTT_SELECT, BT_GRID(34), "~@P-Bus Control#Timeline"),
    BT_BUTTON(35, "Serial\nTally", "Editor Port Assign", BTT_SELECT, BT_GRID(35), "~@Editor Port Assign#Serial Tally"),
    BT_BUTTON(36, "Editor\nKeyboard", "Editor Port Assign", BTT_SELECT, BT_GRID(36),
              "~@Editor Port Assign#Editor Keyboard"),
    BT_BUTTON(37, "Momentary", "Aux Bus Override Mode", BTT_SELECT, BT_GRID(37), "~@Aux Bus Override Mode#Momentary"),
    BT_BUTTON(38, "Latch", "Aux Bus Override Mode", BTT_SELECT, BT_GRID(38), "~@Aux Bus Override Mode#Latch"),
    BT_END,
};

namespace {

int devinterface_create(int on)
{
    // The call with on at zero ends here, before any button is touched.
    if (!on)
        return 1;
    // The editor port buttons exist on the newer menu CPU board only.
    const bool editorPort = IsKRB045() != 0;
    // Buttons 35 and 36 are cut off here and also left out of the lock list, so the lock names
    // just the buttons this board shows.
    if (!editorPort) {
        BT_SetCutoff(35, 1);
        BT_SetCutoff(36, 1);
        EngSetup_LockButtons({33, 34, 37, 38});
    } else {
        EngSetup_LockButtons({33, 34, 35, 36, 37, 38});
    }
    return 0;
}

int devinterface_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

}  // namespace

ProcDef pc_engsetup_panel_devinterface = {devinterface_proc, devinterface_create};

// The row ties the button table and the handler pair to DEVINTERFACE_PAGE.
const PageRecord PageRows_PnlDevInterface[] = {
    PAGE_GROUP_ROW(DEVINTERFACE_PAGE, PAGE_NAMES("Engineering Setup", "Panel", "Device Interface"),
                   ENGSETUP_PANEL_MAIN(5), PAGE_BT(bt_engsetup_panel_devinterface),
                   PAGE_PC(pc_engsetup_panel_devinterface)),
    PAGE_ROWS_END,
};
