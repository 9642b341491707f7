#pragma once
// The frame every effects-unit page shares: the left tabs of the FXU menu, the bottom tabs of
// its menus, the reference channel the pages follow and the rules they apply to it.
#include "base/page.h"
#include "widgets/hf.h"
#include "widgets/nb.h"
#include "widgets/st_fxu.h"  // st_fxu_status, st_fxu_comstatus_localtrgt
#include "widgets/vf.h"

// Left tabs: Edge, Video Modify, Freeze, Non-Linear/Corner Pin, Light/Trail, Input/Output and
// Enhanced Video Modify; each switches its active indicator on while its page is shown.
extern VFDef vf_fxu[];
// Bottom tabs of the Edge, Video Modify, Freeze, Enhanced Video Modify and Input/Output menus.
extern HFDef hf_fxu_edge[], hf_fxu_videomodify[], hf_fxu_freeze[], hf_fxu_enhancedvideomodify[];
extern HFDef hf_fxu_inputoutput[];
// The empty knob column (shared with the M/E pages, which define it).
extern KnobDef nb_non[];

// The reference channel as the pages see it, worked out afresh on every page creation.
struct FxuRef {
    bool has;  // a reference channel exists (the byte is not 0)
    int g;     // channel group: 0 when the low nibble is set, else 1
    int M;     // GL_FxuModel[g]
    int L;     // SYS_RefFxuActiveLine[g]
};
// From a reference byte (only its low eight bits count), the models and the active lines.
FxuRef FxuRef_Of(int reference, const int model[2], const int* activeLine);
// From SYS_FXUReference, GL_FxuModel and SYS_RefFxuActiveLine.
FxuRef FxuRef_Now();
// M is one of the wide models 1 and 2.
inline bool FxuRef_Wide(const FxuRef& r) { return r.M == 1 || r.M == 2; }

// The last pattern the Wipe Crop or Mask pattern tally reported; -1 until one did.
extern int OldPatternNo;
// The value the Wipe Crop pattern knob sends for a knob value v: 25 to 303 are skipped towards
// the side the last pattern was not on.
int fxu_wipecrop_pattern(int v, int old);
// The value the Mask pattern knob sends for a knob value v: only 21, 24 and 304 on from 304 are
// patterns, so 20 and below, 22 and 23, and 25 to 303 jump.
int fxu_mask_pattern(int v, int old);

// Greys (disables) each listed button id of the live set; the list ends at 0.
void fxu_grey(const int* ids);
// Every FXU page controller's answer to LMSG_FXUREFCHANGE: requests the page again by the id
// the variant rule starts from. True when the message was that one.
bool fxu_refresh(int type, PageId requested);
// A controller that only greys a fixed set by the model: its set is greyed when a reference
// channel exists and greyed() holds for it.
struct FxuGreyRule {
    bool (*greyed)(const FxuRef&);
    int ids[24];  // ending at 0
};
bool fxu_not_wide(const FxuRef& r);  // M is not 1 or 2
bool fxu_maskless(const FxuRef& r);  // M is 0 or 3 (the models without a mask)
// create(on) of such a controller: 0 after create(1), 1 after create(0).
int fxu_grey_by_rule(const FxuGreyRule& rule, int on);
// The proc of a controller that does nothing but refresh with the requested id.
#define FXU_REFRESH_PROC(name, id)                                \
    int name(int type, MsgArg, MsgArg, MsgArg, MsgArg)            \
    {                                                             \
        fxu_refresh(type, id);                                    \
        return 0;                                                 \
    }
#define FXU_GREY_CREATE(name, rule) \
    int name(int on) { return fxu_grey_by_rule(rule, on); }

// Knob sets several pages share below their own path: "Aspect", the rotation "Angle" and
// "Speed".
extern KnobDef nb_fxu_aspect[], nb_fxu_angle[], nb_fxu_speed[];

// A tally of path with value "false" empties the knob column and leaves it without owner.
// True when it did.
bool fxu_blank_on_false(int type, MsgArg ax, MsgArg bx, const char* path);

// Rows of the FXU pages, each list ending at PAGE_END (one a menu area).
extern const PageRecord PageRows_FxuStatus[], PageRows_FxuEdge[], PageRows_FxuVidmod[];
extern const PageRecord PageRows_FxuFreeze[], PageRows_FxuEnhanced[], PageRows_FxuInout[];

// The rows of a parameter page: main frame, left tab vtab, bottom tabs hf with tab htab, the
// X, Y, Z status pane, the buttons, the empty knob column and (FXU_PAGE) the controller.
#define FXU_STATUS_SLOT PAGE_SLOT(OBJ_ST, const_cast<StatusDef*>(st_fxu_comstatus_localtrgt), 0)
#define FXU_FRAME_SLOTS(vtab, hf, htab) PAGE_MAIN_FRAME(vf_fxu, vtab, hf, htab)
// (Written out rather than through PAGE_ROW: names arrives as a braced list.)
#define FXU_PAGE(id, names, vtab, hf, htab, bt, pc)                                          \
    {id, names,                                                                              \
     PAGE_SLOTS(FXU_FRAME_SLOTS(vtab, hf, htab), FXU_STATUS_SLOT, PAGE_SLOT(OBJ_BT, bt, 0),  \
                PAGE_SLOT(OBJ_NB, nb_non, 0), PAGE_SLOT(OBJ_PC, pc, 0)),                     \
     0}
#define FXU_PAGE_NOPC(id, names, vtab, hf, htab, bt)                                         \
    {id, names,                                                                              \
     PAGE_SLOTS(FXU_FRAME_SLOTS(vtab, hf, htab), FXU_STATUS_SLOT, PAGE_SLOT(OBJ_BT, bt, 0),  \
                PAGE_SLOT(OBJ_NB, nb_non, 0)),                                               \
     0}
