// YUV Clip section of both colour correctors, and the combined YUV Clip/RGB Clip page of the
// models 512 and 1024.
#include "pages/ccr/ccr_rows.h"

// Shared by the Luminance and Chroma rows of both tables below, so the single page and the
// combined page carry the same text. The defines end with the tables that use them.
#define YUV_OFF "~@YUV Clip@YUV Clip#false"
#define RGB_OFF "~@RGB Clip@RGB Clip#false"
namespace {
KnobDef nb_ccr_yuvclip_luminance[] = {
    NB_ROW(0x01, "White Clip", NBF_2DEC, -6.85, 109.13, "~@YUV Clip Adjust@Luminance@White", 0),
    NB_ROW(0x02, "Dark Clip", NBF_2DEC, -6.85, 109.13, "~@YUV Clip Adjust@Luminance@Dark", 0),
    NB_END,
};
// The two YUV knob sets serve both pages. The button ids differ, though: 33 and 34 on the single
// page, 35 and 36 on the combined one.
KnobDef nb_ccr_yuvclip_chroma[] = {
    NB_ROW(0x01, "U Posi Clip", NBF_2DEC, -113.39, 113.39, "~@YUV Clip Adjust@Chroma@U Posi", 0),
    NB_ROW(0x02, "U Nega Clip", NBF_2DEC, -113.39, 113.39, "~@YUV Clip Adjust@Chroma@U Nega", 0),
    NB_ROW(0x03, "V Posi Clip", NBF_2DEC, -113.39, 113.39, "~@YUV Clip Adjust@Chroma@V Posi", 0),
    NB_ROW(0x04, "V Nega Clip", NBF_2DEC, -113.39, 113.39, "~@YUV Clip Adjust@Chroma@V Nega", 0),
    NB_END,
};
// The Dark and White ranges are the same width but shifted by 0.01: at the bottom Dark reaches -50
// and White -49.99, at the top 149.99 and 150. White can therefore still stand 0.01 above Dark at
// either end.
KnobDef nb_ccr_yuvrgbclip_dark[] = CCR_RGBA_KNOBS("~@RGB Clip Adjust@Dark@", -50, 149.99);
KnobDef nb_ccr_yuvrgbclip_white[] = CCR_RGBA_KNOBS("~@RGB Clip Adjust@White@", -49.99, 150);
}  // namespace

ButtonDef bt_ccr_yuvclip[] = {
    CCR_MASTER("YUV Clip"),
    BT_BUTTON(19, "YUV\nClip", nullptr, BTT_TOGGLE, CCR_G(19), "~@YUV Clip@YUV Clip#*", CCR_OFF),
    CCR_UNITY(20, "LOCAL@YUV Clip@YUV Clip@Unity"),
    CCR_TARGET(33, "Luminance", nullptr, nb_ccr_yuvclip_luminance, CCR_OFF, YUV_OFF),
    CCR_TARGET(34, "Chroma", nullptr, nb_ccr_yuvclip_chroma, CCR_OFF, YUV_OFF),
    BT_END,
};

ButtonDef bt_ccr_yuvrgbclip_9444x[] = {
    CCR_MASTER("YUV Clip/RGB Clip"),
    BT_BUTTON(19, "YUV\nClip", nullptr, BTT_TOGGLE, CCR_G(19), "~@YUV Clip@YUV Clip#*", CCR_OFF),
    CCR_UNITY(20, "LOCAL@YUV Clip/RGB Clip@YUV Clip@Unity"),
    BT_BUTTON(21, "RGB\nClip", nullptr, BTT_TOGGLE, CCR_G(21), "~@RGB Clip@RGB Clip#*", CCR_OFF),
    CCR_UNITY(22, "LOCAL@YUV Clip/RGB Clip@RGB Clip@Unity"),
    CCR_TARGET(35, "Luminance", nullptr, nb_ccr_yuvclip_luminance, CCR_OFF, YUV_OFF),
    CCR_TARGET(36, "Chroma", nullptr, nb_ccr_yuvclip_chroma, CCR_OFF, YUV_OFF),
    CCR_TARGET(37, "Dark", nullptr, nb_ccr_yuvrgbclip_dark, CCR_OFF, RGB_OFF),
    CCR_TARGET(38, "White", nullptr, nb_ccr_yuvrgbclip_white, CCR_OFF, RGB_OFF),
    BT_END,
};
#undef YUV_OFF
#undef RGB_OFF

namespace {
// The first text of a row must stay identical to the CCR_UNITY path in the button table, since it
// is what ties the button to its command. The null row ends the list. These commands hold one %s,
// those of the combined page two.
const CcrUnity kYuvUnity[] = {
    {"LOCAL@YUV Clip@YUV Clip@Unity", "put CCR@%s@YUV Clip@YUV Clip@Unity#true", CCRL_YUVCLIP},
    {nullptr, nullptr, CCRL_NONE},
};
// The combined page names its own section in the command.
const CcrUnity kBothUnity[] = {
    {"LOCAL@YUV Clip/RGB Clip@YUV Clip@Unity", "put CCR@%s@%s@YUV Clip@Unity#true", CCRL_YUVCLIP},
    {"LOCAL@YUV Clip/RGB Clip@RGB Clip@Unity", "put CCR@%s@%s@RGB Clip@Unity#true", CCRL_RGBCLIP},
    {nullptr, nullptr, CCRL_NONE},
};

int yuvCreate(int on)
{
    if (!on)
        return 1;
    // The ids are written out by hand, so a button added to bt_ccr_yuvclip has to be added here as
    // well.
    if (Ccr_Restricted())
        Ccr_Disable({17, 18, 19, 20, 33, 34});
    return 0;
}

int yuvProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    Ccr_UnityMessage("YUV Clip", kYuvUnity, type, ax, bx);
    return 0;
}

int bothCreate(int on)
{
    if (!on)
        return 1;
    // Ids 35 to 38 are the four targets of this page, in place of 33 and 34 on the single page.
    if (Ccr_Restricted())
        Ccr_Disable({17, 18, 19, 20, 21, 22, 35, 36, 37, 38});
    return 0;
}

int bothProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    Ccr_UnityMessage("YUV Clip/RGB Clip", kBothUnity, type, ax, bx);
    return 0;
}
}  // namespace

ProcDef pc_ccr_yuvclip = {yuvProc, yuvCreate};
ProcDef pc_ccr_yuvrgbclip_9444x = {bothProc, bothCreate};
