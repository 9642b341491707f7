#pragma once
// Page 9998, Device Type Setting: overrides the model types the menu program assumes for the
// panel, the switchers and the effects units, so pages can be seen as they are on models that
// are not connected.
#include "base/page.h"

#define DEVICETYPE_PAGE 0x99980000u
// Openings in a row, without leaving the page, before the type buttons are usable: a single
// touch on the way through never changes the types.
enum { DEVICETYPE_OPENINGS = 3 };

int pc_devicetypesetting_create(int on);
int pc_devicetypesetting_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// The selections: the type into the reference and every record of the kind, its tally sent.
// A negative type returns -1 and changes nothing; else 0.
int devicetypesetting_pnl_sel(int type);
int devicetypesetting_swr_sel(int type);
int devicetypesetting_fxu_sel(int type);
// Asks the daemon for every device's model code again; the references are 0 until it answers.
int devicetypesetting_refresh();
// The GL_FxuModel code of an effects-unit type, -1 for a type without one.
int DeviceType_FxuCode(int type);
// The opening count and the types last shown as at start (tests).
void DeviceType_Reset();
