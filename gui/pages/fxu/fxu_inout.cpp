// Input/Output menu of the FXU pages: Bkgd (two variants), Video/Key, Process and Graphic (three
// variants). "~" is the page's menu path ("FXU@Input/Output@Process").
#include "base/device.h"
#include "pages/fxu/fxu_frame.h"
#include "pages/fxu/fxu_inout.h"
#include "pages/fxu/fxu_knobs.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/bt_special.h"
#include "widgets/pc.h"

namespace {
KnobDef nb_bkgd[] = NB_HSL_KNOBS("~@Bkgd@");
KnobDef nb_bkgd_flat[] = NB_HSL_KNOBS("~@Bkgd Fill@Flat Color@");
KnobDef nb_keydensity[] = FX_ONE("Key Density", 0, 100, "~@Key Density@");
#define MODE(P) {FXKI(1, "Mode", 1, 4, P), NB_END}
KnobDef nb_adaptive_yc[] = MODE("~@Video Field/Frame Mode@Adaptive Y/C@");
KnobDef nb_adaptive_y[] = MODE("~@Video Field/Frame Mode@Adaptive Y@");
KnobDef nb_adaptive_key[] = MODE("~@Key Field/Frame Mode@Adaptive@");
#undef MODE
KnobDef nb_moire[] = {NB_ROW(1, "Anti Moire\nFilter", NBF_INT, 1, 8, "~@Anti Moire Filter@Moire", 0), NB_END};
KnobDef nb_recover[] = {FXKI(1, "Recover Time", 0, 300, "~@Auto Erase@"), NB_END};
KnobDef nb_scale[] = FX_ONE("Scale", 0, 100, "~@Scale@");
}  // namespace

ButtonDef bt_fxu_inout_bkgd[] = {
    TOGGLE_K(17, "Bkgd", nullptr, nb_bkgd, "~@Bkgd#*"),
    BT_END,
};

ButtonDef bt_fxu_inout_bkgd2[] = {
    TOGGLE_K(17, "Bkgd", nullptr, nb_bkgd, "~@Bkgd#*"),
    SELECT_K(18, "Flat Color", "Bkgd Fill", nb_bkgd_flat, "~@Bkgd Fill#Flat Color", "~@Bkgd#false"),
    SELECT(19, "Mix Color", "Bkgd Fill", "~@Bkgd Fill#Mix Color", "~@Bkgd#false"),
    SELECT(20, "Ext Video", "Bkgd Fill", "~@Bkgd Fill#Ext Video", "~@Bkgd#false"),
    JUMP(54, "Color Mix", "#41170000"),
    BT_END,
};

ButtonDef bt_fxu_inout_videokey[] = {
    TOGGLE(17, "H Invert", "Front", "~@Front@H Invert#*"),
    TOGGLE(18, "V Invert", "Front", "~@Front@V Invert#*"),
    TOGGLE(19, "H Invert", "Back", "~@Back@H Invert#*"),
    TOGGLE(20, "V Invert", "Back", "~@Back@V Invert#*"),
    TOGGLE(21, "Separate\nSide", nullptr, "~@Separate Side#*"),
    TOGGLE(33, "Wrap\nAround", nullptr, "~@Wrap Around#*"),
    TOGGLE_K(34, "Key\nDensity", nullptr, nb_keydensity, "~@Key Density#*"),
    TOGGLE(36, "Front\nInput", "Shaped Video", "~@Shaped Video@Front#*"),
    TOGGLE(37, "Back\nInput", "Shaped Video", "~@Shaped Video@Back#*"),
    TOGGLE(38, "Output", "Shaped Video", "~@Shaped Video@Output#*"),
    SELECT_K(49, "Ext Key", "Front Key", 65, "~@Front Key#Ext Key", "~@Shaped Video@Front#"),
    SELECT(50, "Int Key", "Front Key", "~@Front Key#Int Key"),
    SELECT_K(51, "Lum Key", "Front Key", 65, "~@Front Key#Lum Key", "~@Shaped Video@Front#"),
    SELECT_K(52, "Ext Key", "Back Key", 66, "~@Back Key#Ext Key", "~@Shaped Video@Back#"),
    SELECT(53, "Int Key", "Back Key", "~@Back Key#Int Key"),
    SELECT_K(54, "Lum Key", "Back Key", 66, "~@Back Key#Lum Key", "~@Shaped Video@Back#"),
    BT_END,
};

#define VFF(id, caption, value) SELECT(id, caption, "Video Field/Frame Mode", "~@Video Field/Frame Mode#" value)
#define KFF(id, caption, value) SELECT(id, caption, "Key Field/Frame Mode", "~@Key Field/Frame Mode#" value)
ButtonDef bt_fxu_inout_process[] = {
    SELECT_K(17, "Adaptive\nY/C", "Video Field/Frame Mode", nb_adaptive_yc, "~@Video Field/Frame Mode#Adaptive Y/C"),
    SELECT_K(18, "Adaptive\nY", "Video Field/Frame Mode", nb_adaptive_y, "~@Video Field/Frame Mode#Adaptive Y"),
    VFF(19, "Field", "Field"),
    VFF(20, "Frame", "Frame"),
    SELECT_K(33, "Adaptive", "Key Field/Frame Mode", nb_adaptive_key, "~@Key Field/Frame Mode#Adaptive"),
    KFF(34, "Field", "Field"),
    KFF(35, "Frame", "Frame"),
    SELECT(49, "Multi", "Interpolation Mode", "~@Interpolation Mode#Multi"),
    SELECT(50, "Linear", "Interpolation Mode", "~@Interpolation Mode#Linear"),
    SELECT(51, "Mode1", "Filter Mode", "~@Filter Mode#Mode1"),
    SELECT(52, "Mode2", "Filter Mode", "~@Filter Mode#Mode2"),
    SELECT(54, "Mode3", "Filter Mode", "~@Filter Mode#Mode3"),
    TOGGLE_K(53, "Anti Moire\nFilter", nullptr, nb_moire, "~@Anti Moire Filter#*"),
    BT_END,
};
#undef KFF
#undef VFF

// The graphic buttons of all three variants; the later two grey them also while Monitor Out
// is off (bt_tly_graphic).
#define GFX_FNS bt_sel_normal, bt_drw_normal, bt_tly_graphic
#define GFX(id, caption, group, knob, cmd) \
    BT_ROW(id, caption, group, BTT_TOGGLE, G(id), GFX_FNS, knob, 0, cmd, "~@Graphic#false", "~@Monitor Out#false")
#define TYPE(id, caption, item) GFX(id, caption, "@Graphic Type", 0, "~@Graphic Type@" item "#*")
#define PLAIN_TYPE(id, caption, item) TOGGLE(id, caption, "@Graphic Type", "~@Graphic Type@" item "#*", "~@Graphic#false")
ButtonDef bt_fxu_inout_graphic[] = {
    TOGGLE(17, "Graphic", nullptr, "~@Graphic#*"),
    TOGGLE_K(18, "Auto Erase", nullptr, nb_recover, "~@Auto Erase#*", "~@Graphic#false"),
    TOGGLE_K(19, "Scale", nullptr, nb_scale, "~@Scale#*", "~@Graphic#false"),
    PLAIN_TYPE(33, "Axis", "Axis"),
    PLAIN_TYPE(34, "Axis\nName", "Axis Name"),
    PLAIN_TYPE(35, "Ch ID", "Ch ID"),
    PLAIN_TYPE(36, "Wire\nFrame", "Wire Frame"),
    PLAIN_TYPE(37, "Grid", "Grid"),
    BT_END,
};
#define GRAPHIC3_BUTTONS                                                           \
    TOGGLE(17, "Graphic", nullptr, "~@Graphic#*"),                                 \
        GFX(18, "Auto Erase", nullptr, nb_recover, "~@Auto Erase#*"),              \
        GFX(19, "Scale", nullptr, nb_scale, "~@Scale#*"),                          \
        TOGGLE(20, "Monitor\nOut", nullptr, "~@Monitor Out#*"), TYPE(33, "Axis", "Axis"), \
        TYPE(34, "Axis\nName", "Axis Name"), TYPE(35, "Ch ID", "Ch ID"),           \
        TYPE(36, "Wire\nFrame", "Wire Frame"), TYPE(37, "Grid", "Grid")
ButtonDef bt_fxu_inout_graphic2[] = {
    GRAPHIC3_BUTTONS,
    TYPE(38, "Flex\nShadow\nAxis", "Flex Shadow Center"),
    BT_END,
};
ButtonDef bt_fxu_inout_graphic3[] = {
    GRAPHIC3_BUTTONS,
    BT_END,
};
#undef GRAPHIC3_BUTTONS
#undef PLAIN_TYPE
#undef TYPE
#undef GFX
#undef GFX_FNS

// ================================================================ controllers

const int* fxu_process_greyed(int M, int L)
{
    static const int kNone[] = {0};
    static const int kAll[] = {17, 18, 19, 20, 33, 34, 35, 49, 50, 51, 52, 53, 54, 0};
    static const int kLate3[] = {17, 18, 19, 33, 34, 49, 0};
    static const int kLate4[] = {17, 18, 20, 33, 35, 49, 0};
    static const int kMoire[] = {53, 0};
    static const int kWide1[] = {17, 18, 19, 20, 33, 34, 35, 49, 50, 53, 0};
    static const int kWide2[] = {17, 18, 19, 33, 34, 53, 0};
    switch (M) {
    case 0:
    case 3:
    case 4:
    case 5:
        if (L == 1 || L == 2)
            return kNone;
        if (L == 3 || L == 5 || L == 6)
            return kLate3;
        if (L == 4)
            return kLate4;
        return kAll;
    case 1:
        if (L == 1 || L == 2)
            return kMoire;
        if (L >= 3 && L <= 5)
            return kWide1;
        return kAll;
    case 2:
        if (L == 1 || L == 2 || L == 4)
            return kMoire;
        if (L == 3 || L == 5)
            return kWide2;
        return kAll;
    default:
        return kAll;
    }
}

namespace {
int pc_bkgd_create(int on) { return on ? 0 : 1; }
FXU_REFRESH_PROC(pc_bkgd_proc, 0x41610000)

int pc_videokey_create(int on)
{
    if (!on)
        return 1;
    const FxuRef r = FxuRef_Now();
    if (!r.has)
        return 0;
    static const int kShaped[] = {36, 37, 38, 0};
    if (r.M == 0 || r.M == 3) {
        static const int kNoShape[] = {36, 37, 38, 51, 54, 0};
        fxu_grey(kNoShape);
        return 0;
    }
    if (GL_FxuSdiIF[r.g] == 0)
        fxu_grey(kShaped);
    if (r.M == 5)
        for (const int* id = kShaped; *id; ++id)
            BT_SetCutoff(*id, 1);
    if (SYS_MySwrMax <= 0)
        BT_SetDisable(21, 1);
    return 0;
}
FXU_REFRESH_PROC(pc_videokey_proc, 0x41620000)

int pc_process_create(int on)
{
    if (!on)
        return 1;
    const FxuRef r = FxuRef_Now();
    if (SYS_MyFxuMax == 0 || !r.has)
        return 0;
    fxu_grey(fxu_process_greyed(r.M, r.L));
    return 0;
}
FXU_REFRESH_PROC(pc_process_proc, 0x41630000)

int pc_graphic_create(int on) { return on ? 0 : 1; }
int pc_graphic_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (!fxu_refresh(type, 0x41640000))
        fxu_blank_on_false(type, ax, bx, "FXU@Input/Output@Graphic@Graphic");
    return 0;
}
}  // namespace

ProcDef pc_fxu_inout_bkgd = {pc_bkgd_proc, pc_bkgd_create};
ProcDef pc_fxu_inout_videokey = {pc_videokey_proc, pc_videokey_create};
ProcDef pc_fxu_inout_process = {pc_process_proc, pc_process_create};
ProcDef pc_fxu_inout_graphic = {pc_graphic_proc, pc_graphic_create};

#define IO(name) PAGE_NAMES("FXU", "Input/Output", name)
#define H hf_fxu_inputoutput
const PageRecord PageRows_FxuInout[] = {
    FXU_PAGE(0x41610100, IO("Bkgd"), 6, H, 1, bt_fxu_inout_bkgd, &pc_fxu_inout_bkgd),
    FXU_PAGE(0x41610200, IO("Bkgd"), 6, H, 1, bt_fxu_inout_bkgd2, &pc_fxu_inout_bkgd),
    FXU_PAGE(0x41620000, IO("Video/Key"), 6, H, 2, bt_fxu_inout_videokey, &pc_fxu_inout_videokey),
    PAGE_ROW(0x41630000, IO("Process"),
             PAGE_SLOTS(FXU_FRAME_SLOTS(6, H, 3), FXU_STATUS_SLOT, PAGE_SLOT(OBJ_BT, bt_fxu_inout_process, 0),
                        PAGE_SLOT(OBJ_PC, &pc_fxu_inout_process, 0), PAGE_SLOT(OBJ_NB, nb_non, 0))),
    FXU_PAGE(0x41640100, IO("Graphic"), 6, H, 4, bt_fxu_inout_graphic, &pc_fxu_inout_graphic),
    FXU_PAGE(0x41640200, IO("Graphic"), 6, H, 4, bt_fxu_inout_graphic2, &pc_fxu_inout_graphic),
    FXU_PAGE(0x41640300, IO("Graphic"), 6, H, 4, bt_fxu_inout_graphic3, &pc_fxu_inout_graphic),
    PAGE_ROWS_END,
};
#undef H
#undef IO
