#pragma once
// The key transition pages of every bank and key: the Transition page (one type, or separate
// ON and OFF types), Wipe Adjust with its pattern selector, FXU Wipe Adjust with its 1ch, 2ch
// and 3ch pattern selectors and its Remove From Begin page.
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "widgets/ps.h"

extern ButtonDef bt_me_key_trans_same[], bt_me_key_trans_independ[], bt_me_key_trans_wipeadj[];
extern ButtonDef bt_me_key_trans_fxuwipeadj[], bt_me_key_trans_fxuwipeadj_new[];
extern ButtonDef bt_me_key_trans_fxuwipeadj_removefrombigin[];
extern PtnSelectDef ps_me_key_trans_wipeadj_ptnsel;
extern KnobDef nb_me_key_trans_fxuwipeadj_crop[], nb_me_key_trans_fxuwipeadj_border[];
extern KnobDef nb_me_key_trans_fxuwipeadj_softborder[];

extern ProcDef pc_me_key_trans_same, pc_me_key_trans_independ, pc_me_key_trans_fxuwipead;
extern ProcDef pc_me_key_trans_fxuwipead_removefrombigin;
