#pragma once
// Page 9996, the LCD check: five buttons that open a full-screen field of one colour each
// (9996.1 to 9996.5). A touch anywhere on a field returns to the menu.
#include "base/page.h"

#define LCDCHECK_PAGE 0x99960000u

// The colour field pages, all on one procedure: creation hides the pointer and fills the
// screen with the colour of the page shown, leaving shows the pointer again.
int pc_lcd_check_create(int on);
int pc_lcd_check_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// The colour of a field page (0xRRGGBB), -1 for any other page.
long LcdCheck_Colour(PageId id);
