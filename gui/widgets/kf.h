#pragma once
// Object type KF: key-frame regions.
#include <cstdint>

#include "core/message.h"

int KF_Create(void* definition, int argument);
int KF_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int KF_Init();
// The reference region's status in the page frame's top-right area (press: the milliseconds
// left of the area's press look, 0 released, 777 a forced redraw). 0 when it drew, 1 when not.
// Placeholder until the key-frame regions land: nothing is drawn (1).
int KF_DrawTopArea(int press);

// Timeline subscriptions of the regions (first and multi-program-2 regions). Return 0.
// Placeholder until the key-frame regions land: the region table is not there yet, so nothing
// is sent.
int KF_InitCommand();
int KF_InitCommand_MP2();
// Region accessors (index 0 to 63); -1 outside, else 0.
int KF_SetRegionAssigned(int index, int flag);
int KF_IsRegionAssigned(int index);
int KF_SetRegionDisplay(int index, int mode);
int KF_GetRegionDisplay(int index);
// (place 0 to 63, region index) writes the priority table directly; -1 outside, else 0.
int KF_SetRegionPriority(int place, int region);
int KF_GetRegionPriority(int place);
