#pragma once
// State of the still freeze, store and composite pages, kept between visits: the tallies keep
// it current while a page is up and the first tallies after entering bring it up to date.
#include "base/message.h"

struct Fm2FreezeRec {
    int freeze;  // 0 off, 1 frame, 2 field
    int enable;
    int undo;
};

struct Fm2FreezeState {
    int Select;  // the selected output, 0 to 7
    int Proc;    // Select & 1: 0 PROC1, 1 PROC2
    Fm2FreezeRec Freeze[2];     // of the Freeze/Store page, by processor
    Fm2FreezeRec Composite[2];  // of the composite pages
    int FreezeMaskLink;         // PROC1's box mask serves both processors
    int StillCompositSupport;   // the reference switcher has the composite edit
};
extern Fm2FreezeState Fm2Freeze;

// The folder at the folder area's selection becomes the folder stores go into.
void freeze_folder_set();
// A folder change of the page's folder area (ax the area) or of the model (ax 0).
void freeze_folder_change(MsgArg ax);
// 1 when the switcher's free registers hold a store of the current mode (pair, dual link).
int freeze_is_store();
// The start-up state (tests).
void Fm2Freeze_Reset();
