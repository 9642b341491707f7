#pragma once
// Object type HF: bottom tab folder.
#include <cstdint>

#include "core/message.h"

// One bottom tab.
struct HFDef {
    int32_t id;            // position 1 to 7 from the left
    const char* caption;   // "\n" separates lines
    uint32_t page;         // the page the tab opens, written for M/E-1
    const char* command[32];
};

int HF_Create(void* definition, int argument);
int HF_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

