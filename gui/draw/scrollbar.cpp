// Placeholder until the scroll bars land.
#include "draw/scrollbar.h"

static int ignore_flag = 0;

int CreateScrollBar(int index, int, int, int) { return (unsigned)index > 3 ? -1 : 0; }
int CloseScrollBar(int index) { return (unsigned)index > 3 ? -1 : 0; }
int CloseScrollBarAll() { return 0; }
int SB_IgnoreRedraw(int flag)
{
    ignore_flag = flag;
    return 0;
}
int ScrollBarProc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
