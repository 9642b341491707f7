// The page rows of both colour correctors, built from one table of the CCR1 pages: CCR2's
// pages are the same with the corrector digit 2 in bits 23 to 20.
#include "pages/ccr/ccr_rows.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"

namespace {
struct CcrPageFamily {
    PageId id;
    const char* names[3];  // below "CCR" and the corrector
    int tab;               // lit bottom tab
    PageId parent;         // 0 on a main page
    ButtonDef* buttons;    // null: the mask pattern selector
    ProcDef* proc;         // both correctors
    ProcDef* proc2;        // CCR2 only
};
const CcrPageFamily kFamilies[] = {
    {0x24110000, {"Input Process"}, 1, 0, bt_ccr_inputprocess, &pc_ccr_inputprocess, nullptr},
    {0x24120000, {"Primary CCR"}, 2, 0, bt_ccr_primaryccr, &pc_ccr_primaryccr, nullptr},
    {0x24120001, {"Primary CCR", "Mask 1 Adjust"}, 2, 0x24120000, bt_ccr_primccr_maskptn1adj, nullptr,
     &pc_ccr_primccr_maskptn1adj},
    {0x24120002, {"Primary CCR", "Mask 1 Adjust", "Mask Ptn Select"}, 2, 0x24120001, nullptr, nullptr, nullptr},
    {0x24120003, {"Primary CCR", "Mask 2 Adjust"}, 2, 0x24120000, bt_ccr_primccr_maskptn2adj, nullptr,
     &pc_ccr_primccr_maskptn2adj},
    {0x24120004, {"Primary CCR", "Mask 2 Adjust", "Mask Ptn Select"}, 2, 0x24120003, nullptr, nullptr, nullptr},
    {0x24130000, {"Secondary CCR"}, 3, 0, bt_ccr_secondaryccr, &pc_ccr_secondaryccr, nullptr},
    {0x24140000, {"RGB Clip"}, 4, 0, bt_ccr_rgbclip, &pc_ccr_rgbclip, nullptr},
    {0x24150000, {"Luminance Process"}, 5, 0, bt_ccr_luminanceprocess, &pc_ccr_luminanceprocess, nullptr},
    {0x24160000, {"Spot CCR/Output"}, 6, 0, bt_ccr_spotccroutput, &pc_ccr_spotccroutput, nullptr},
    {0x24170000, {"YUV Clip"}, 7, 0, bt_ccr_yuvclip, &pc_ccr_yuvclip, nullptr},
    {0x24170100, {"YUV Clip/RGB Clip"}, 7, 0, bt_ccr_yuvrgbclip_9444x, &pc_ccr_yuvrgbclip_9444x, nullptr},
};
constexpr int kFamilyCount = sizeof kFamilies / sizeof kFamilies[0];
constexpr int kRowCount = 2 * kFamilyCount;

// Row n: corrector n / 12, family n % 12 (the correctors walked as the keys of one bank).
PageRecord ccrPageRow(int n)
{
    MeCell c;
    if (!MeWalk_Find({1, 1, 2, kFamilyCount, nullptr}, n, &c))
        return PAGE_ROWS_END;
    const CcrPageFamily& f = kFamilies[c.family];
    PageRowMaker r(f.id + c.offset);
    r.name("CCR").name(c.key ? "CCR2" : "CCR1").names(f.names, 3);
    r.base(f.parent, c.offset).slot(OBJ_VF, vf_ccr, c.key + 1).slot(OBJ_HF, hf_ccr, f.tab);
    if (f.buttons)
        r.slot(OBJ_BT, f.buttons);
    else
        r.slot(OBJ_PS, &ps_ccr_primccr_maskptnadj_ptnsel);
    r.slot(OBJ_NB, nb_non);
    if (ProcDef* proc = c.key && f.proc2 ? f.proc2 : f.proc)
        r.slot(OBJ_PC, proc);
    return r.done();
}
}  // namespace

// 24 rows and the end mark.
const PageRecord PageRows_Ccr[] = {PAGE_ROWS4(ccrPageRow, 0),  PAGE_ROWS4(ccrPageRow, 4),  PAGE_ROWS4(ccrPageRow, 8),
                                   PAGE_ROWS4(ccrPageRow, 12), PAGE_ROWS4(ccrPageRow, 16), PAGE_ROWS4(ccrPageRow, 20),
                                   ccrPageRow(kRowCount)};
