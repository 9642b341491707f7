// The panel's port assignments of devices and same-file-list groups (aid 10, the port index 0
// to 59 as the key byte), which the device control pages read and the panel's DCU Serial Port
// Assign page writes. The DCUs' own serial-port items are rows of menus/swrfxu/dcu_serial.
#include "core/tree.h"
#include "menus/fxupnl/pnl_header.h"
#include "menus/fxupnl/rows.h"

namespace {

// The panel's assignment of a DCU port (index 0 to 59): its device and its file-list group
// ("No Assign" or a device index).
const CmdArg_t kPanelPortItems[] = {
    MENU_LEAF("Device Assign", 0, 0x1031, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    MENU_LEAF("Same File List Set", 0, 0x1032, 0, pnl_enc_byte_std_with_numarg1, pnl_dec_byte_std),
    CMDARG_END,
};
constexpr auto kPanelPorts = menu_numbered<60>(0, CW_NUMARG1, 0, MENU_NODE("", 0, kPanelPortItems));
const CmdArg_t kPanelPortRows[] = {
    MENU_NODE("DCU Serial Port Assign", CW(CW_AID, 10), kPanelPorts.data()),
    CMDARG_END,
};

TreeArea gPanelDevicePortArea("Engineering Setup@Panel@Device Interface", kPanelPortRows);

}  // namespace
