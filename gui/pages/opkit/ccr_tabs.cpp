/*
 * Plain data: two tables, each closed by an end row, give the colour corrector menu its left and
 * bottom tabs by number, caption and code, and the bottom tabs also carry the text of the switch
 * that lights them.
 */
#include "pages/opkit/ccr_tabs.h"

#include "widgets/rows.h"

// Number 4 is left out; the third hex digit of each code repeats the tab number, as 5 in
// 0x24510000.
VFDef vf_ccr[] = {
    VF_ROW(1, "CCR1", 0x24110000, nullptr),
    VF_ROW(2, "CCR2", 0x24210000, nullptr),
    VF_ROW(3, "Copy/Swap", 0x24310000, nullptr),
    VF_ROW(5, "Copy/Swap", 0x24510000, nullptr),
    VF_END,
};

// Tab 7's paths are written again by the tab folder at every creation (they follow the model).
HFDef hf_ccr[] = {
    HF_ROW(1, "Input\nProcess", 0x24110000, "~2@Input Process@Input Process@Input Process#true"),
    HF_ROW(2, "Primary\nCCR", 0x24120000, "~2@Primary CCR@Primary CCR@Primary CCR#true"),
    HF_ROW(3, "Secondary\nCCR", 0x24130000, "~2@Secondary CCR@2nd CCR@2nd CCR#true"),
    HF_ROW(4, "RGB Clip", 0x24140000, "~2@RGB Clip@RGB Clip@RGB Clip#true"),
    HF_ROW(5, "Luminance\nProcess", 0x24150000, "~2@Luminance Process@Lum Proc@Lum Proc#true"),
    HF_ROW(6, "Spot\nCCR/Output", 0x24160000, "~2@Spot CCR/Output@Spot CCR@Spot CCR#true",
           "~2@Spot CCR/Output@Out Proc@Out Proc#true"),
    HF_ROW(7, "YUV Clip", 0x24170000, "~2@YUV Clip@YUV Clip@YUV Clip#true"),
    HF_END,
};
