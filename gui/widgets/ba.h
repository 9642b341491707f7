#pragma once
// Object type BA: page frame.
#include <cstdint>

#include "core/message.h"

int BA_Create(void* definition, int argument);
int BA_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Placeholder until the page frame lands: 1 while Default Recall is on.
int BA_IsDefaultButton();
// Placeholder until the page frame lands: switches Default Recall on or off.
int BA_SetDefaultButton(int on);


// Set while the error popup is up (the screen saver stays off meanwhile).
extern int GL_ErrorPopup_On;
// Placeholder until the page frame lands: requests the title bar's redraw (counted for tests).
int BA_RedrawTitle();
extern int BA_TitleRedraws;
