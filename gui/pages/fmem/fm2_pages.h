#pragma once
// Definition tables of the frame-memory pages with folders, for the group's page rows.
#include "core/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

extern ButtonDef bt_fmem2_status[];
extern ProcDef pc_fmem2_status;

extern ButtonDef bt_fmem2_still_recall[];
extern ListDef ls_fmem2_clip_recall[];
extern KnobDef nb_fmem2_still_recall[];
extern ProcDef pc_fmem2_still_recall;

// The page rows of the group.
extern const PageRecord PageRows_Fmem2[];
