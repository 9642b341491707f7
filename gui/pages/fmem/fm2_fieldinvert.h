#pragma once
// The field invert run of the still pages: the register bitmap of the marked stills, four banks
// of 128 registers, and the banks still to send (shared with the first frame-memory generation).
#include <cstdint>

enum { FI_BANKS = 4, FI_BANK_BYTES = 16 };

extern uint8_t GL_InvertReg[FI_BANKS][FI_BANK_BYTES];
extern int GL_RegBankSel;  // bit b: bank b still to send or running

struct Fm2FieldInvertState {
    int select, proc;         // the selected output and its processor
    int bankCount[FI_BANKS];  // marked registers per bank
    int progress, progressMax;
    int pane;                 // the progress pane, 0 when none
    int timeout;              // ms left for the outstanding bank, 0 when nothing is awaited
};
extern Fm2FieldInvertState Fm2FieldInvert;

// The start-up state (tests).
void Fm2FieldInvert_Reset();
