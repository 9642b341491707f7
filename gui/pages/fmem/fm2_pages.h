#pragma once
// Definition tables of the frame-memory pages with folders, for the group's page rows.
#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "widgets/ps.h"

extern ButtonDef bt_fmem2_status[];
extern ProcDef pc_fmem2_status;

extern ButtonDef bt_fmem2_still_recall[];
extern ListDef ls_fmem2_clip_recall[];
extern KnobDef nb_fmem2_still_recall[];
extern ProcDef pc_fmem2_still_recall;

extern ButtonDef bt_fmem2_still_freeze[];
extern ButtonDef bt_fmem2_still_composite[];
extern ButtonDef bt_fmem2_still_composite_inputadj[];
extern ButtonDef bt_fmem2_still_composite_ptrnadj[];
extern PtnSelectDef ps_fmem_edit_composite_ptrnadj_ptrnsel;
// The Pattern Adjust knob sets, shared with the first generation's Pattern Adjust page.
extern KnobDef nb_fmem_edit_composite_ptrnadj_multi[], nb_fmem_edit_composite_ptrnadj_position[],
    nb_fmem_edit_composite_ptrnadj_aspect[], nb_fmem_edit_composite_ptrnadj_angle[];
extern ProcDef pc_fmem2_still_freeze, pc_fmem2_still_composite, pc_fmem2_still_composite_inputadj;

extern ButtonDef bt_fmem2_still_fieldinvert[];
extern ListDef ls_fmem2_still_fieldinvert[];
extern KnobDef nb_fmem2_still_fieldinvert[];
extern ProcDef pc_fmem2_still_fieldinvert;

extern ButtonDef bt_fmem2_repositionlock_reposition[], bt_fmem2_repositionlock_lock[];
extern ProcDef pc_fmem2_repositionlock_reposition, pc_fmem2_repositionlock_lock;

extern ButtonDef bt_fmem2_still_animationrecord[];
extern ProcDef pc_fmem2_still_animationrecord;
extern ButtonDef bt_fmem2_still_createkeyframe[];
extern KnobDef nb_fmem2_still_createkeyframe[];
extern ProcDef pc_fmem2_still_createkeyframe;

extern ButtonDef bt_fmem2_file_backuprestore[];
extern ProcDef pc_fmem2_file_backuprestore;

// The page rows of the group.
extern const PageRecord PageRows_Fmem2[];
