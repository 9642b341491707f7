#pragma once
// The File menu's tab sets and the widgets of the dual list page that every category shares.
#include "widgets/bt.h"
#include "widgets/hf.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/vf.h"

// Left tabs: Setup, Init, VKMem; Effect; Snapshot; Shotbox, Macro; Frame Mem; All, External
// File; Configure.
extern VFDef vf_file[];
// Bottom tabs of the left tabs 1 to 5.
extern HFDef hf_file_setup[], hf_file_effect[], hf_file_snapshot[], hf_file_shotbox[], hf_file_fmem[];
// Bottom tabs of Configure.
extern HFDef hf_file_configure[];
// The dual list page: lists 1 (A) and 2 (B), buttons 1 to 8, knobs List L, List R, Num.
extern ListDef ls_file_dual[];
extern ButtonDef bt_file_dual[];
extern KnobDef nb_file_dual[];

#define FILE_CMD "LOCAL@File@Single@"
