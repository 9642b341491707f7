#pragma once
// Engineering Setup > Panel > Maintenance (0x73270000): the screen saver delay, the control
// panel's LCD, LED and switch brightness, the touch beep, the page shown after start-up, the
// mouse wheel and slider settings; and Touch Panel Calibration (0x73270001), a full-screen page
// that takes two touches on plus signs, writes the calibration file and restarts the panel.
#include "base/page.h"

enum {
    PNLMAINTE_PAGE = 0x73270000,
    PNLCALIBRATION_PAGE = 0x73270001,
};

// The last reported brightness of each kind, 1 to 5 (0 before a report).
extern int Mainte_LCDBright, Mainte_LEDBright, Mainte_SWBright;

// Calibration: the touches (-999 = not yet), the measured points of the current calibration
// and the page's stage (1 before the first tick, 0 after the start pane, -1 after the
// inhibition message).
extern int AX, AY, BX, BY;
extern int AXdush, AYdush, BXdush, BYdush;
extern int FirstTick;
extern int PaneID_2346;
// The board path of the calibration file.
extern const char PnlCalibrationFile[];
// Reads the last measured points from the file; leaves them as they are when it is missing or
// does not hold the four lines. 1 when read.
int PnlCalibration_Read();
// The four lines of the file for the current touches.
void PnlCalibration_Text(char* out, int size);
// The Yes of the restart window: makes the file systems writable, writes the file whole, puts
// them back and restarts the panel. A file that cannot be written shows an error and the
// panel is not restarted. 0, -1 when the file could not be written.
int calibration_write_reboot(MsgArg);

extern const PageRecord PageRows_PnlMaintenance[];
