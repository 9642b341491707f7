// The FXU menu's frame and the rules every page of it applies to the reference channel.
#include "pages/fxu/fxu_frame.h"

#include <cstring>

#include "base/device.h"
#include "base/message.h"
#include "widgets/bt.h"
#include "pages/fxu/fxu_knobs.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

VFDef vf_fxu[] = {
    VF_ROW(1, "Edge", 0x41110000, "Info@Active Indicator@FXU@Edge#true"),
    VF_ROW(2, "Video Modify", 0x41210000, "Info@Active Indicator@FXU@Video Modify#true"),
    VF_ROW(3, "Freeze", 0x41310000, "Info@Active Indicator@FXU@Freeze#true"),
    VF_ROW(4, "Non-Linear\n/Corner Pin", 0x41410000, "Info@Active Indicator@FXU@Non-Linear#true"),
    VF_ROW(5, "Light/Trail", 0x41510000, "Info@Active Indicator@FXU@Light/Trail#true"),
    VF_ROW(6, "Input/Output", 0x41610000, "Info@Active Indicator@FXU@Input/Output#true"),
    VF_ROW(7, "Enhanced\nVideo Modify", 0x41710000, "Info@Active Indicator@FXU@Enhanced Video Modify#true"),
    VF_END,
};

#define E "FXU@Edge@"
HFDef hf_fxu_edge[] = {
    HF_ROW(1, "Border\n/Crop", 0x41110000, E "Border/Crop@Border#true", E "Border/Crop@Crop#true"),
    HF_ROW(2, "Beveled\nEdge", 0x41120000, E "Beveled Edge@Beveled Edge#true"),
    HF_ROW(3, "Key Border", 0x41130000, E "Key Border@Key Border#true"),
    HF_ROW(4, "Art Edge", 0x41140000, E "Art Edge@Art Edge#true"),
    HF_ROW(5, "Flex/Drop\nShadow", 0x41150000, E "Flex/Drop Shadow@Flex Shadow#true",
           E "Flex/Drop Shadow@Drop Shadow#true"),
    HF_ROW(6, "Wipe Crop", 0x41160000, E "Wipe Crop@Wipe Crop#true"),
    HF_ROW(7, "Color Mix", 0x41170000),
    HF_END,
};
#undef E

#define V "FXU@Video Modify@"
HFDef hf_fxu_videomodify[] = {
    HF_ROW(1, "Defocus\n/Blur", 0x41210000, V "Defocus/Blur@Defocus#true", V "Defocus/Blur@Blur#true"),
    HF_ROW(2, "Multi Move", 0x41220000, V "Multi Move@Multi Move#true"),
    HF_ROW(3, "Color\nModify", 0x41230000, V "Color Modify@Sepia#true", V "Color Modify@Mono#true",
           V "Color Modify@Poster/Solar#true", V "Color Modify@Nega Y#true", V "Color Modify@Nega C#true",
           V "Color Modify@Contrast#true"),
    HF_ROW(4, "Mosaic", 0x41240000, V "Mosaic@Mosaic#true"),
    HF_ROW(7, "Mask", 0x41270000, V "Mask@Mask@Effect Gp1#true", V "Mask@Mask@Effect Gp2#true"),
    HF_END,
};
#undef V

HFDef hf_fxu_freeze[] = {
    HF_ROW(1, "Freeze", 0x41310000, "FXU@Freeze@Freeze@Freeze@Hard Freeze#true",
           "FXU@Freeze@Freeze@Freeze@Time Strobe#true", "FXU@Freeze@Freeze@Freeze@Film#true"),
    HF_END,
};

#define X "FXU@Enhanced Video Modify@"
HFDef hf_fxu_enhancedvideomodify[] = {
    HF_ROW(1, "Sketch", 0x41710000, X "Sketch@Sketch#true"),
    HF_ROW(2, "Metal", 0x41720000, X "Metal@Metal#true"),
    HF_ROW(3, "Dim & Fade", 0x41730000, X "Dim & Fade@Dim#true", X "Dim & Fade@Fade#true"),
    HF_ROW(4, "Glow", 0x41740000, X "Glow@Glow#true"),
    HF_END,
};
#undef X

HFDef hf_fxu_inputoutput[] = {
    HF_ROW(1, "Bkgd", 0x41610000, "FXU@Input/Output@Bkgd@Bkgd#true"),
    HF_ROW(2, "Video/Key", 0x41620000),
    HF_ROW(3, "Process", 0x41630000),
    HF_ROW(4, "Graphic", 0x41640000, "FXU@Input/Output@Graphic@Graphic#true",
           "FXU@Input/Output@Graphic@Monitor Out#true"),
    HF_END,
};

FxuRef FxuRef_Of(int reference, const int model[2], const int* activeLine)
{
    FxuRef r{};
    const int byte = reference & 0xFF;
    r.has = byte != 0;
    r.g = (byte & 0x0F) ? 0 : 1;
    r.M = model[r.g];
    r.L = activeLine ? activeLine[r.g] : 0;
    return r;
}

FxuRef FxuRef_Now() { return FxuRef_Of(SYS_FXUReference, GL_FxuModel, SYS_RefFxuActiveLine); }

int OldPatternNo = -1;

int fxu_wipecrop_pattern(int v, int old)
{
    if (v < 25 || v > 303)
        return v;
    if (old <= 24)
        return 304;
    if (old == 304)
        return 24;
    return v;
}

int fxu_mask_pattern(int v, int old)
{
    if (v <= 20)
        return 21;
    if (v == 22 || v == 23) {
        if (old <= 21)
            return 24;
        if (old == 22 || old == 23)
            return v;
        return 21;
    }
    return fxu_wipecrop_pattern(v, old);
}

void fxu_grey(const int* ids)
{
    for (; *ids; ++ids)
        BT_SetDisable(*ids, 1);
}

bool fxu_refresh(int type, PageId requested)
{
    if (type != LMSG_FXUREFCHANGE)
        return false;
    GL_CreatePage = requested;
    return true;
}

bool fxu_blank_on_false(int type, MsgArg ax, MsgArg bx, const char* path)
{
    if (type != MSG_TALLY || !IsPath(ax, path) || !SameText((const char*)bx, "false"))
        return false;
    NB_CreateBlank();
    BT_SetKnobAssign(-1);
    return true;
}

bool fxu_not_wide(const FxuRef& r) { return !FxuRef_Wide(r); }
bool fxu_maskless(const FxuRef& r) { return r.M == 0 || r.M == 3; }

int fxu_grey_by_rule(const FxuGreyRule& rule, int on)
{
    if (!on)
        return 1;
    const FxuRef r = FxuRef_Now();
    if (r.has && rule.greyed(r))
        fxu_grey(rule.ids);
    return 0;
}

KnobDef nb_fxu_aspect[] = FX_ONE("Aspect", -100, 100, "~@Aspect@");
KnobDef nb_fxu_angle[] = FX_ONE("Angle", -8, 8, "~@Rotation@Angle@");
KnobDef nb_fxu_speed[] = FX_ONE("Speed", -100, 100, "~@Rotation@Speed@");
