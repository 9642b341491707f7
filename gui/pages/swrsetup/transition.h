#pragma once
// Engineering Setup > Switcher > Transition (0x73340000): the transition preview, key
// transition, bus toggle and split fader of the eight banks (the four banks and their multi
// program 2 sub banks), and the FTB switches. The bank table TransStatus is shared with the
// Preset Color Mix page, which stores bus toggle tallies there too.
#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/pagekit.h"

enum {
    SWRTRANS_PAGE = 0x73340000,
    SWRTRANS_COLORMIX_PAGE = 0x73340001,
    SWRTRANS_CURVE_PAGE = 0x73340002,
    SWRTRANS_BANKS = 8,
    SWRTRANS_FIELD = 64,
};

struct TransStatusRow {
    char bank[SWRTRANS_FIELD];
    char preview[SWRTRANS_FIELD];   // as the daemon sends it
    char keytrans[SWRTRANS_FIELD];  // as the daemon sends it
    char bustoggle[SWRTRANS_FIELD]; // "On" or "Off"
    char splitfader[SWRTRANS_FIELD];  // "Enable" or "Disable"
};
extern TransStatusRow TransStatus[SWRTRANS_BANKS];
// The bank names by row (the table Mecmd of the bank pages): M/E-1, M/E-2, M/E-3, P/P, then their sub banks.
extern const char* const SwrTrans_Mecmd[SWRTRANS_BANKS];
// The now line + 1 (1 to 8).
extern int TransNowline;

// The M/E index of a row's bank (1 to 3, 0 for the program/preset bank).
int SwrTrans_Me(int row);
bool SwrTrans_IsSub(int row);
// A sub row whose M/E runs as multi program 2 (a main row: true).
bool SwrTrans_Runs(int row);
// The row of the bank a tally path names, the sub banks tested first; -1 for none.
int SwrTrans_BankOfPath(const char* path);
// A Bus Toggle tally value stored in row's field: "true" as "On", "false" as "Off", any other
// value leaves it.
void SwrTrans_StoreBusToggle(int row, const char* value);

// The controller steps of a page of the eight bank rows (list 1, knob 1 "Bank"): tallies with
// their value ("" for none), the row chosen by the list or the knob (the other one follows),
// and button presses.
struct SwrTransBankPage {
    void (*tally)(const char* path, const char* value);
    void (*choose)(int row);
    void (*press)(const char* path, const char* value);
};
int SwrTrans_BankProc(const SwrTransBankPage& page, int type, MsgArg ax, MsgArg bx);
// List 1 and knob 1 of such a page.
extern const ListKnob SwrTrans_BankLink;

extern ButtonDef bt_engsetup_switcher_transition[];
extern const PageRecord PageRows_SwrTransition[];
