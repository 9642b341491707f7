// Placeholder until the page frame lands.
#include "widgets/ba.h"

int BA_Create(void* definition, int) { return definition ? 0 : 1; }
int BA_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
static int g_default = 0;
int BA_IsDefaultButton() { return g_default; }
int BA_SetDefaultButton(int on)
{
    g_default = on ? 1 : 0;
    return 0;
}

int GL_ErrorPopup_On = 0;

int BA_TitleRedraws = 0;
int BA_RedrawTitle()
{
    ++BA_TitleRedraws;
    return 0;
}
