#include "core/files.h"

#include <cstdio>

#include "core/message.h"
#include "draw/tdl.h"
#include "util/syspath.h"
#include "widgets/ba.h"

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

namespace {
int OpenFiles = 0;
}

int FileCounterUp()
{
    if (OpenFiles++ == 0)
        BA_SetUsbAccess(1);
    return OpenFiles;
}

int FileCounterDown()
{
    if (OpenFiles > 0 && --OpenFiles == 0)
        BA_SetUsbAccess(0);
    return OpenFiles;
}

int FileExist(const char* path)
{
    if (!path || !*path)
        return 0;
    FILE* f = fopen(PanelPath(path).c_str(), "r");
    if (!f)
        return 0;
    fclose(f);
    return 1;
}
