#pragma once
// The register-numbered Import / Export controller: numbered frame-memory registers (list A of
// the File page framework) beside the image files of the memory card's top directory. No page
// record names it; a record built around pc_file_xport presents it. Its state is its own,
// apart from the External File page's of the same names.
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

extern ProcDef pc_file_xport;
extern ButtonDef bt_file_xport[];
extern ListDef ls_file_xport[];
extern KnobDef nb_file_xport[];

// The page's state as tests read and set it.
struct XportNumberedState {
    int type;  // XportType
    int mode;  // XportMode: 0 normal area, 1 extended-capacity area
    int listMaxA, listSelA;
    int findA, findB;  // the two find labels
    int rowsB;         // rows of the image list
};
XportNumberedState XportNumbered_State();
void XportNumbered_SetMode(int mode);
// The export and import of the page (-1 when refused).
int XportNumbered_Export();
int XportNumbered_ImportExec(int answer);
// Every static back to its start (tests). 0.
int XportNumbered_Reset();
