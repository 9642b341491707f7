/*
 * Pairs tab captions with page codes in three tables, each closed by an end row that has to stay
 * last.
 */
#include "pages/macros/macros_frame.h"

#include "widgets/rows.h"

VFDef vf_macro[] = {
    VF_ROW(1, "Register", 0x54120000, nullptr),
    VF_ROW(2, "Attachment", 0x54210000, nullptr),
    VF_ROW(3, "Menu Macro\nRegister", 0x54310000, nullptr),
    VF_ROW(4, "Timeline", 0x54410000, nullptr),
    VF_END,
};

// The ids skip 4 and 5 to match the fourth digit of the page code.
HFDef hf_menu_macro[] = {
    HF_ROW(1, "Recall &\nRun", 0x54310000),
    HF_ROW(2, "Lock", 0x54320000),
    HF_ROW(3, "Copy", 0x54330000),
    HF_ROW(6, "Delete", 0x54360000),
    HF_ROW(7, "Rename", 0x54370000),
    HF_END,
};

HFDef hf_favourites[] = {
    HF_ROW(1, "Shortcut", 0x00210000),
    HF_ROW(2, "Group Edit", 0x00220000),
    HF_ROW(3, "Button Edit", 0x00230000),
    HF_END,
};
