// Tab sets of the first-generation frame-memory pages (no folders).
#include "pages/fmem/fm1_pages.h"

#include "widgets/rows.h"

// Lists the five left tabs and the Recall page's own tabs, each with the number of the page it
// opens.
VFDef vf_fmem[] = {
    VF_ROW(1, "Recall", 0x21110000, nullptr),
    VF_ROW(2, "Edit", 0x21210000, nullptr),
    VF_ROW(3, "Reposition\n/Lock", 0x21310000, nullptr),
    VF_ROW(4, "File", 0x21410000, nullptr),
    VF_ROW(5, "Animation", 0x21510000, nullptr),
    VF_END,
};

// fieldInvertTabRule hides the last tab by its number 7.
HFDef hf_fmem_recall[] = {
    HF_ROW(1, "Recall\n(Thumbnail)", 0x21110000),
    HF_ROW(2, "Recall\n(List)", 0x21120000),
    HF_ROW(7, "Field Invert", 0x21170000),
    HF_END,
};
