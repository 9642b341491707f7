#pragma once
// Status receivers: state every page needs, kept from the standing tallies.
#include "core/message.h"
#include "core/page.h"

extern char GL_ImportDataPath[256];
extern int GL_MouseWheelDirection;
// Placeholder until the status receivers keep it: "Mouse Slider Control" is "Left Button".
extern int GL_MouseSliderControl;
extern PageId GL_InitialPage;

int InfoProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
