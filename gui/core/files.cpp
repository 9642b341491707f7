#include "core/files.h"

#include "core/message.h"
#include "draw/tdl.h"

// The clock, USB and beeper functions come with the files module.
int HW_Clock_Stamp() { return 0; }
int Usb_Auto_Scan() { return 0; }
int SetTouchBeep() { return 0; }

int RefreshScreen()
{
    SendMessage(MSG_TICK, 0, 0, 0, 0);
    TDL_UpdateScreen();
    return 0;
}
