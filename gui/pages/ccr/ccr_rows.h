#pragma once
// Row macros and the tables the colour corrector section files share. Tables are written for
// CCR1 ("~" expands to "CCR", the corrector and the section); the pages of CCR2 use them too.
#include "pages/ccr/ccr_frame.h"
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "widgets/ps.h"
#include "widgets/rows.h"

#define CCR_G(id) BT_GRID(id)
#define CCR_OFF "~@CCR@CCR#false"
// 17 the corrector's switch and 18 its unity (the LOCAL word of the page).
#define CCR_MASTER(word)                                                            \
    BT_BUTTON(17, "CCR", "CCR", BTT_TOGGLE, CCR_G(17), "~@CCR@CCR#*"),              \
        BT_BUTTON(18, "Unity", "CCR", BTT_EXECUTE, CCR_G(18), "LOCAL@" word "@CCR@Unity#true")
// A section unity button: never greyed by the table.
#define CCR_UNITY(id, local) BT_BUTTON(id, "Unity", nullptr, BTT_EXECUTE, CCR_G(id), local "#true")
// A knob target with its knob set and grey conditions.
#define CCR_TARGET(id, caption, group, knobs, ...) \
    BT_ROW(id, caption, group, BTT_KNOB_TARGET, CCR_G(id), BT_NORMAL, knobs, 0, nullptr, __VA_ARGS__)
// Mask 1 and Mask 2 select buttons: knob words 60 and 61 read slot 3, the mask's source.
#define CCR_MASKSRC(n) "~2@Primary CCR@Mask " #n " Adjust@Mask Source#"
#define CCR_MASKSEL(id, n, group, path, c1, c2, ...)                                            \
    BT_ROW(id, "Mask " #n, group, BTT_SELECT_CLEAR, CCR_G(id), BT_NORMAL, 59 + n, 0, path "#Mask " #n, c1, c2, \
           CCR_MASKSRC(n), ##__VA_ARGS__)
#define CCR_JUMP(id, caption, page, ...) \
    BT_BUTTON(id, caption, nullptr, BTT_JUMP, CCR_G(id), "#+" page, __VA_ARGS__)

// The video process knobs of the input, output and outer output process (below their switch).
#define CCR_VIDEO_KNOBS(below)                                                                  \
    {                                                                                           \
        NB_ROW(0x01, "Video Gain", NBF_2DEC, -200, 200, below "V Gain", 0),                     \
            NB_ROW(0x02, "Y Gain", NBF_2DEC, -200, 200, below "Y Gain", 0),                     \
            NB_ROW(0x03, "C Gain", NBF_2DEC, -200, 200, below "C Gain", 0),                     \
            NB_ROW(0x04, "Hue Delay", NBF_2DEC, -180, 180, below "Hue", 0),                     \
            NB_ROW(0x05, "Black Level", NBF_2DEC, -116.9, 116.9, below "Black", 0), NB_END,     \
    }
// Red, Green, Blue and All of one range below a path.
#define CCR_RGBA_KNOBS(below, lo, hi)                                      \
    {                                                                      \
        NB_ROW(0x01, "Red", NBF_2DEC, lo, hi, below "Red", 0),             \
            NB_ROW(0x02, "Green", NBF_2DEC, lo, hi, below "Green", 0),     \
            NB_ROW(0x03, "Blue", NBF_2DEC, lo, hi, below "Blue", 0),       \
            NB_ROW(0x04, "All", NBF_2DEC, lo, hi, below "All", 0), NB_END, \
    }

// The section tables.
extern ButtonDef bt_ccr_inputprocess[];
extern ButtonDef bt_ccr_primaryccr[], bt_ccr_primaryccr_9444x[];
extern ButtonDef bt_ccr_primccr_maskptn1adj[], bt_ccr_primccr_maskptn2adj[];
extern PtnSelectDef ps_ccr_primccr_maskptnadj_ptnsel;
extern ButtonDef bt_ccr_secondaryccr[], bt_ccr_secondaryccr_9444x[];
extern ButtonDef bt_ccr_rgbclip[];
extern ButtonDef bt_ccr_luminanceprocess[];
extern ButtonDef bt_ccr_spotccroutput[], bt_ccr_spotccroutput_9444x[];
extern ButtonDef bt_ccr_yuvclip[], bt_ccr_yuvrgbclip_9444x[];

extern ProcDef pc_ccr_inputprocess, pc_ccr_primaryccr, pc_ccr_primccr_maskptn1adj, pc_ccr_primccr_maskptn2adj;
extern ProcDef pc_ccr_secondaryccr, pc_ccr_rgbclip, pc_ccr_luminanceprocess, pc_ccr_spotccroutput;
extern ProcDef pc_ccr_yuvclip, pc_ccr_yuvrgbclip_9444x;

// The CCR Config item of the unit configuration the Secondary and Spot pages follow.
#define CCR_CONFIG_PATH "16@Engineering Setup@System@Install@Unit Config@CCR Config"
// Its value as a decimal number; false for a text that is not one.
bool Ccr_ConfigValue(const char* value, long* out);
// The models whose CCR Config never greys Secondary or Spot (64, 128, 256, 512, 1024).
bool Ccr_ConfigModel();
