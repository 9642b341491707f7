#pragma once
// Page 5829 "All Page Display": the controls of the all-page walk (allpage.h), the switches of
// the service overlays and the jump to the screen saver set-up.
#include "base/message.h"

int pc_allpagedisplaymode_create(int flag);
int pc_allpagedisplaymode_proc(int type, MsgArg a, MsgArg b, MsgArg c, MsgArg d);
