// Placeholder until the key-frame regions lands.
#include "widgets/kf.h"

int KF_Create(void* definition, int) { return definition ? 0 : 1; }
int KF_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int KF_Init() { return 0; }
int KF_DrawTopArea(int) { return 1; }

// The region state the standing tallies set, kept until the regions land.
static int g_assigned[64];
static int g_display[64] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                            2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                            2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
static int g_priority[64] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                             255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                             255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                             255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
                             255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};

int KF_InitCommand() { return 0; }
int KF_InitCommand_MP2() { return 0; }

static bool inRange(int i) { return i >= 0 && i < 64; }

int KF_SetRegionAssigned(int index, int flag)
{
    if (!inRange(index))
        return -1;
    g_assigned[index] = flag;
    return 0;
}
int KF_IsRegionAssigned(int index) { return inRange(index) ? g_assigned[index] : 0; }
int KF_SetRegionDisplay(int index, int mode)
{
    if (!inRange(index))
        return -1;
    g_display[index] = mode;
    return 0;
}
int KF_GetRegionDisplay(int index) { return inRange(index) ? g_display[index] : 2; }
int KF_SetRegionPriority(int place, int region)
{
    if (!inRange(place))
        return -1;
    g_priority[place] = region;
    return 0;
}
int KF_GetRegionPriority(int place) { return inRange(place) ? g_priority[place] : 255; }
