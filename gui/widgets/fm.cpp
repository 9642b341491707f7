// Frame-memory widget, first generation: entry points until the widget lands.
#include "widgets/fm.h"

#include <cstring>

int FM_Create(void* definition, int) { return definition ? 0 : 1; }
int FM_Proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
int FM_ConvPosForWheel(int16_t*, int16_t*, int) { return 0; }
int FM_IsPair() { return 0; }

// Module records: they outlive the widget object, so outputs carry over from page to page.
static FmOutRecord s_out[FM_OUTPUTS] = {
    {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0},
    {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0}, {"", "Blk", 0, 0},
};

void FM_ClearOutSelect() { FmOut_Clear(s_out); }

FmOutRecord* FM_GetOutRecord(int output) { return output >= 0 && output < FM_OUTPUTS ? &s_out[output] : nullptr; }

void FmOut_Clear(FmOutRecord* records)
{
    for (int i = 0; i < FM_OUTPUTS; i++) {
        memset(records[i].name, 0, sizeof records[i].name);
        memcpy(records[i].state, "Blk", 4);
    }
}
