#pragma once
// What the frame layer needs of the diagnostics and service pages.
#include "core/message.h"

int Debug_Create();
int Debug_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
int GL_AllPageSet();
// Presets the maintenance tables of the monitored devices to "NG".
void Maintenance_Preset();
