#pragma once
// Object type VF: left tab folder.
#include <cstdint>

#include "core/message.h"

// One left tab.
struct VFDef {
    int32_t id;           // position 1 to 7 from the top in bits 0 to 3, layer in bits 4 to 7
    const char* caption;
    uint32_t page;        // the page the tab opens; written at run time
    const char* command;  // path "#" value of an activity switch and indicator, or null
};

int VF_Create(void* definition, int argument);
int VF_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

