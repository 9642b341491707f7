// Video Modify menu of the FXU pages: Defocus/Blur (two variants), Multi Move, Color Modify,
// Mosaic and Mask. "~" is the page's menu path ("FXU@Video Modify@Defocus/Blur").
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "pages/fxu/fxu_frame.h"
#include "pages/fxu/fxu_knobs.h"
#include "pages/fxu/fxu_vidmod.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"
#include "widgets/pc.h"

// ================================================================ knob sets

// Defocus and Blur of the variant whose buttons the page drives, one table a mode.
#define VK(P)                                                                                    \
    {FXK(0x01, "V/K H", 0, 100, P), FXK(0x02, "V/K V", 0, 100, P), FXK(0x03, "V/K All", 0, 100, P), \
     FXK(0x04, "Video All", 0, 100, P), FXK(0x05, "Key All", 0, 100, P),                         \
     FXK(0x11, "Video H", 0, 100, P), FXK(0x12, "Video V", 0, 100, P),                           \
     FXK(0x13, "Key H", 0, 100, P), FXK(0x14, "Key V", 0, 100, P), NB_END}
// S is joined to the labels at compile time, so it has to be a string literal: "Video" gives
// "Video H", "Video V" and "Video All".
#define ONE_SIDE(S, P)                                                                           \
    {FXKC(1, S " H", "H", 0, 100, P), FXKC(2, S " V", "V", 0, 100, P),                           \
     FXKC(3, S " All", "All", 0, 100, P), NB_END}
// These six tables are chosen at run time through kSides, by side and mode. The buttons of the
// second Defocus/Blur variant name no knob set, so putUp() is what brings one of these up.
KnobDef nb_fxu_vidmod_defocusblur_defocus_vk[] = VK("~@Defocus@");
KnobDef nb_fxu_vidmod_defocusblur_defocus_v[] = ONE_SIDE("Video", "~@Defocus@");
KnobDef nb_fxu_vidmod_defocusblur_defocus_k[] = ONE_SIDE("Key", "~@Defocus@");
KnobDef nb_fxu_vidmod_defocusblur_blur_vk[] = VK("~@Blur@");
KnobDef nb_fxu_vidmod_defocusblur_blur_v[] = ONE_SIDE("Video", "~@Blur@");
KnobDef nb_fxu_vidmod_defocusblur_blur_k[] = ONE_SIDE("Key", "~@Blur@");
#undef ONE_SIDE
#undef VK

namespace {
#define HVALL(P) {FXK(1, "H", 0, 100, P), FXK(2, "V", 0, 100, P), FXK(3, "All", 0, 100, P), NB_END}
// Unlike the six tables above, this set hangs directly on its button in the first Defocus/Blur
// variant and has no dependence on the mode.
KnobDef nb_defocus[] = HVALL("~@Defocus@");
KnobDef nb_blur[] = HVALL("~@Blur@");
#undef HVALL
KnobDef nb_sepia[] = {
    FXK(1, "Mix Y", 0, 100, "~@Sepia@"),
    FXK(2, "Mix C", 0, 100, "~@Sepia@"),
    FXK(3, "Mix All", 0, 100, "~@Sepia@"),
    NB_END,
};
KnobDef nb_sepiacolor[] = NB_HSL_KNOBS("~@Sepia Color@");
KnobDef nb_postersolar[] = {
    FXK(1, "Poster", 0, 100, "~@Poster/Solar@"),
    FXK(2, "Solar", 0, 100, "~@Poster/Solar@"),
    NB_END,
};
// Y Clip lists its limits from high to low, 109.59 down to -7.31, while the other knobs run from
// low to high.
KnobDef nb_contrast[] = {
    FXK(1, "Y Clip", 109.59, -7.31, "~@Contrast@"),
    FXK(2, "Y Gain", -100, 100, "~@Contrast@"),
    FXK(3, "Y Offset", -100, 100, "~@Contrast@"),
    FXK(4, "C Gain", -100, 100, "~@Contrast@"),
    NB_END,
};
KnobDef nb_mosaic[] = {
    FXK(1, "Size", 0, 100, "~@Mosaic@"),
    FXK(2, "Aspect", -100, 100, "~@Mosaic@"),
    NB_END,
};
}  // namespace

// ================================================================ button tables

#define DB "FXU@Video Modify@Defocus/Blur@"
// Id 54 must stay equal to the one in kMaskJump, which greys this button, and the number in the
// text must match the Mask record in PageRows_FxuVidmod.
#define MASK_JUMP JUMP(54, "Mask", "#41270000")
// The value is joined into the command text, so it has to be a literal: "Video" yields "FXU@Video
// Modify@Defocus/Blur@Defocus Mode#Video". The spelling must also agree with kModeNames, against
// which the mode tallies are compared.
#define DEFOCUS_MODE(id, value) SELECT(id, value, "Defocus Mode", DB "Defocus Mode#" value, "~@Defocus#false")
#define BLUR_MODE(id, value) SELECT(id, value, "Blur Mode", DB "Blur Mode#" value, "~@Blur#false")
ButtonDef bt_fxu_vidmod_defocusblur[] = {
    TOGGLE_K(17, "Defocus", nullptr, nb_defocus, "~@Defocus#*"),
    TOGGLE(18, "Clean\nDefocus", nullptr, "~@Clean Defocus#*", "~@Defocus#false"),
    DEFOCUS_MODE(19, "Video/Key"),
    DEFOCUS_MODE(20, "Video"),
    TOGGLE_K(33, "Blur", nullptr, nb_blur, "~@Blur#*"),
    MASK_JUMP,
    BT_END,
};

// Defocus and Blur carry LOCAL paths here, so their touches are handled by defocusblur2_touch()
// and their lamps follow the tallies that defocusblur2_tally() passes on. Ids 17 and 33 are
// repeated in kSides and must change together with it.
ButtonDef bt_fxu_vidmod_defocusblur2[] = {
    TOGGLE(17, "Defocus", nullptr, "LOCAL@" DB "Defocus#*"),
    TOGGLE(18, "Clean\nDefocus", nullptr, "~@Clean Defocus#*", "~@Defocus#false"),
    DEFOCUS_MODE(19, "Video/Key"),
    DEFOCUS_MODE(20, "Video"),
    DEFOCUS_MODE(21, "Key"),
    TOGGLE(33, "Blur", nullptr, "LOCAL@" DB "Blur#*"),
    BLUR_MODE(35, "Video/Key"),
    BLUR_MODE(36, "Video"),
    BLUR_MODE(37, "Key"),
    MASK_JUMP,
    BT_END,
};
#undef BLUR_MODE
#undef DEFOCUS_MODE

ButtonDef bt_fxu_vidmod_multimove[] = {
    TOGGLE_K(17, "Multi\nMove", nullptr, 7, "~@Multi Move#*"),
    BT_END,
};

ButtonDef bt_fxu_vidmod_colmodify[] = {
    TOGGLE_K(17, "Sepia", nullptr, nb_sepia, "~@Sepia#*"),
    TARGET_K(18, "Sepia\nColor", nullptr, nb_sepiacolor, nullptr, "~@Sepia#false"),
    TOGGLE(19, "Mono", nullptr, "~@Mono#*"),
    TOGGLE_K(20, "Poster\n/Solar", nullptr, nb_postersolar, "~@Poster/Solar#*"),
    TOGGLE(33, "Nega Y", nullptr, "~@Nega Y#*"),
    TOGGLE(34, "Nega C", nullptr, "~@Nega C#*"),
    TOGGLE_K(35, "Contrast", nullptr, nb_contrast, "~@Contrast#*"),
    MASK_JUMP,
    BT_END,
};

ButtonDef bt_fxu_vidmod_mosaic[] = {
    TOGGLE_K(17, "Mosaic", nullptr, nb_mosaic, "~@Mosaic#*"),
    MASK_JUMP,
    BT_END,
};
#undef MASK_JUMP

// When an id is added or changed here, kAll in pc_mask_create() needs the same change, or the
// button stays ungreyed on models without a mask.
ButtonDef bt_fxu_videomodify_mask[] = {
    TOGGLE(33, "Effect Gp1", "Mask", "~@Mask@Effect Gp1#*"),
    TOGGLE(34, "Effect Gp2", "Mask", "~@Mask@Effect Gp2#*"),
    TARGET_K(49, "Position/\nSize", nullptr, 75, nullptr),
    TARGET_K(50, "Aspect", nullptr, nb_fxu_aspect, nullptr),
    SELECT_K(51, "Angle", "Rotation", nb_fxu_angle, "~@Rotation#false"),
    TOGGLE_K(52, "Speed", "Rotation", nb_fxu_speed, "~@Rotation#*"),
    TOGGLE(53, "Invert", nullptr, "~@Invert#*"),
    BT_END,
};

// The table holds only the headings and layout; pc_mask_create() fills in the two rows.
ListDef ls_fxu_videomodify_mask[] = {
    LS_ROW(1, 2, 2, 100, 262, LS_COLS("Mask", "Effect List"), LS_COLS(90, 509), LS_COLS(1, 999), 0, 1, 1,
           0, 0, 0),
    LS_END,
};

// ================================================================ controllers

namespace {
// The pages that grey their Mask jump (54) on the models without a mask.
const FxuGreyRule kMaskJump = {fxu_maskless, {54, 0}};
FXU_GREY_CREATE(greyMaskJump, kMaskJump)
FXU_REFRESH_PROC(pc_defocusblur_proc, 0x41210000)
FXU_REFRESH_PROC(pc_colmodify_proc, 0x41230000)
FXU_REFRESH_PROC(pc_mosaic_proc, 0x41240000)

// ---- Defocus/Blur variant with page-driven knob sets.

const char* const kModeNames[3] = {"Video/Key", "Video", "Key"};
// Everything that differs between Defocus and Blur, so that the tally and touch code can serve
// both with one loop.
struct Side {
    const char* path;   // the daemon's on/off item
    const char* local;  // the LOCAL toggle's path
    const char* mode;   // the mode item
    const char* title;
    // The order is that of kModeNames: 0 Video/Key, 1 Video, 2 Key.
    KnobDef* tables[3];  // by mode
    int button;          // the toggle's id
    // Must not be 0, since defocusblur_knobassign uses 0 for no set.
    int assign;          // defocusblur_knobassign value of its set
};
const Side kSides[2] = {
    {DB "Defocus", "LOCAL@" DB "Defocus", DB "Defocus Mode", "Defocus",
     {nb_fxu_vidmod_defocusblur_defocus_vk, nb_fxu_vidmod_defocusblur_defocus_v, nb_fxu_vidmod_defocusblur_defocus_k},
     17, 1},
    {DB "Blur", "LOCAL@" DB "Blur", DB "Blur Mode", "Blur",
     {nb_fxu_vidmod_defocusblur_blur_vk, nb_fxu_vidmod_defocusblur_blur_v, nb_fxu_vidmod_defocusblur_blur_k},
     33, 2},
};
// Returns a pointer so that the tally code can store the mode as well as read it. Side 0 is
// Defocus and 1 is Blur, the order of kSides.
int* modeOf(int side) { return side == 0 ? &defocusblur_defocusmode : &defocusblur_blurmode; }

// Builds the knobs for the side's current mode, then ties them to its button and records the
// owner. The three belong together: with a stale owner, the next touch or mode tally would act on
// the wrong side. The mode is used as an index unchecked, so it has to stay within 0 to 2.
void putUp(int side)
{
    const Side& s = kSides[side];
    NB_Create(s.tables[*modeOf(side)], s.title);
    BT_SetKnobAssign(s.button);
    defocusblur_knobassign = s.assign;
}

// Subscribes to the two mode items on entry and drops them on leaving. The owner starts at 0, so a
// mode tally arriving before any touch is stored without putting up knobs.
int pc_defocusblur2_create(int on)
{
    const char* verb = on ? "add" : "remove";
    for (const Side& s : kSides)
        Net_SendCommandFormat("%s %s", verb, s.mode);
    if (!on)
        return 1;
    defocusblur_knobassign = 0;
    return 0;
}

// Takes the daemon's on/off and mode tallies for both sides. With Defocus owning the knobs, a
// Defocus Mode tally of "Video" stores 1 and rebuilds them from the Video table. A value not in
// kModeNames leaves the stored mode as it was.
void defocusblur2_tally(const char* path, const char* value)
{
    for (int i = 0; i < 2; ++i) {
        const Side& s = kSides[i];
        if (strcmp(path, s.path) == 0) {
            // The button listens on the LOCAL path, so without this its lamp would not follow the
            // daemon's item.
            SendDummyTally(s.local, value);
        } else if (strcmp(path, s.mode) == 0) {
            for (int m = 0; m < 3; ++m)
                if (strcmp(value, kModeNames[m]) == 0)
                    *modeOf(i) = m;
            // Only the side that owns the knobs is rebuilt; otherwise a Blur mode change would
            // take them away from Defocus.
            if (defocusblur_knobassign == s.assign)
                putUp(i);
        }
    }
}

// A touch has three outcomes. An unlit button switches its effect on and takes the knobs; a lit
// one that owns the knobs switches off and blanks them; a lit one that doesn't own them just takes
// them. With both lit and Defocus owning, the first touch on Blur moves the knobs and the second
// turns Blur off.
void defocusblur2_touch(const char* local)
{
    for (int i = 0; i < 2; ++i) {
        const Side& s = kSides[i];
        if (strcmp(local, s.local) != 0)
            continue;
        // The knobs come up at once, before the unit's answer lights the button.
        if (!BT_GetOnOff(s.button)) {
            Net_SendCommandFormat("put %s#true", s.path);
            putUp(i);
        } else if (defocusblur_knobassign == s.assign) {
            // The owner is cleared along with the knobs, so a later mode tally for this side
            // doesn't bring them back.
            NB_CreateBlank();
            BT_SetKnobAssign(-1);
            defocusblur_knobassign = 0;
            Net_SendCommandFormat("put %s#false", s.path);
        } else {
            putUp(i);
        }
    }
}

int pc_defocusblur2_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // The refresh check comes first, and messages it handles go no further. A null ax is dropped
    // here because both handlers below compare it as a string.
    if (fxu_refresh(type, 0x41210000) || !ax)
        return 0;
    if (type == MSG_TALLY && bx) {
        // The LOCAL tally handed on reuses the tally buffers: work on copies.
        char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
        snprintf(path, sizeof path, "%s", (const char*)ax);
        snprintf(value, sizeof value, "%s", (const char*)bx);
        defocusblur2_tally(path, value);
    } else if (type == LMSG_BTNSEL) {
        defocusblur2_touch((const char*)ax);
    }
    return 0;
}

// ---- Mask.

const char* const kMaskPattern = "FXU@Video Modify@Mask@Position/Size@Pattern";

// The list is filled before the reference is looked up, so its text is there even when there is
// none. In that case the function returns before subscribing to the pattern.
int pc_mask_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", kMaskPattern);
        return 1;
    }
    // The arguments after the list number are column, then row: 0, 1 is the first column of the
    // second row.
    LS_SetData(1, 0, 0, "Effect Gp1");
    LS_SetData(1, 1, 0, "Posterization, Solarization, Nega, Sepia, Mono, Contrast, Mosaic, Sketch, Metal");
    LS_SetData(1, 0, 1, "Effect Gp2");
    LS_SetData(1, 1, 1, "Defocus, Blur, Glow");
    LS_SetNData(1, 2);
    const FxuRef r = FxuRef_Now();
    if (!r.has)
        return 0;
    if (fxu_maskless(r)) {
        // Every button of the page, ended by 0.
        static const int kAll[] = {33, 34, 49, 50, 51, 52, 53, 0};
        fxu_grey(kAll);
        LS_SetHStatus(1, 0, LST_GREY);
        LS_SetHStatus(1, 1, LST_GREY);
    }
    Net_SendCommandFormat("add %s", kMaskPattern);
    return 0;
}

int pc_mask_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (fxu_refresh(type, 0x41270000))
        return 0;
    if (type == MSG_TALLY && bx && IsPath(ax, kMaskPattern)) {
        // Keeps the last pattern the daemon reported, which the knob branch passes to
        // fxu_mask_pattern() as the value being moved from.
        OldPatternNo = atoi((const char*)bx);
        NB_SetVar(5, OldPatternNo);
    } else if (type == LMSG_KNOBVAR && (long)ax == 5) {
        // The requested number may be replaced by another. If 6 came back as 7, the knob would be
        // set to 7 and 7 sent. OldPatternNo is left alone here and changes when the tally arrives.
        const int v = (int)(long)bx, c = fxu_mask_pattern(v, OldPatternNo);
        if (c != v)
            NB_SetVar(5, c);
        Net_SendCommandFormat("put %s#%d", kMaskPattern, c);
    }
    return 0;
}
}  // namespace
#undef DB

// Which side owns the knobs: 0 none, 1 Defocus, 2 Blur, as in Side::assign.
int defocusblur_knobassign = 0;
// Index into Side::tables. Page entry doesn't reset it, so the last known mode holds until a tally
// replaces it.
int defocusblur_defocusmode = 0;
int defocusblur_blurmode = 0;

ProcDef pc_fxu_vidmod_defocusblur = {pc_defocusblur_proc, greyMaskJump};
ProcDef pc_fxu_vidmod_defocusblur2 = {pc_defocusblur2_proc, pc_defocusblur2_create};
ProcDef pc_fxu_vidmod_colmodify = {pc_colmodify_proc, greyMaskJump};
ProcDef pc_fxu_vidmod_mosaic = {pc_mosaic_proc, greyMaskJump};
ProcDef pc_fxu_videomodify_mask = {pc_mask_proc, pc_mask_create};

// ================================================================ page rows

#define VM(name) PAGE_NAMES("FXU", "Video Modify", name)
// The two Defocus/Blur records share their names and differ in id, buttons and controller; both
// controllers refresh under 0x41210000. Multi Move has no controller.
const PageRecord PageRows_FxuVidmod[] = {
    FXU_PAGE(0x41210100, VM("Defocus/Blur"), 2, hf_fxu_videomodify, 1, bt_fxu_vidmod_defocusblur,
             &pc_fxu_vidmod_defocusblur),
    FXU_PAGE(0x41210200, VM("Defocus/Blur"), 2, hf_fxu_videomodify, 1, bt_fxu_vidmod_defocusblur2,
             &pc_fxu_vidmod_defocusblur2),
    FXU_PAGE_NOPC(0x41220000, VM("Multi Move"), 2, hf_fxu_videomodify, 2, bt_fxu_vidmod_multimove),
    FXU_PAGE(0x41230000, VM("Color Modify"), 2, hf_fxu_videomodify, 3, bt_fxu_vidmod_colmodify, &pc_fxu_vidmod_colmodify),
    FXU_PAGE(0x41240000, VM("Mosaic"), 2, hf_fxu_videomodify, 4, bt_fxu_vidmod_mosaic, &pc_fxu_vidmod_mosaic),
    PAGE_ROW(0x41270000, VM("Mask"),
             PAGE_SLOTS(FXU_FRAME_SLOTS(2, hf_fxu_videomodify, 7), FXU_STATUS_SLOT,
                        PAGE_SLOT(OBJ_BT, bt_fxu_videomodify_mask, 0), PAGE_SLOT(OBJ_LS, ls_fxu_videomodify_mask, 0),
                        PAGE_SLOT(OBJ_NB, nb_non, 0), PAGE_SLOT(OBJ_PC, &pc_fxu_videomodify_mask, 0))),
    PAGE_ROWS_END,
};
#undef VM
