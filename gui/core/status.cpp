// Placeholder until the status receivers lands.
#include "core/status.h"

char GL_ImportDataPath[256] = "/mnt/usb/usb1";
int GL_MouseWheelDirection = 0;
int GL_MouseSliderControl = 0;
PageId GL_InitialPage = 0x110000;

int InfoProc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
