// Mask 1 Adjust and Mask 2 Adjust of the primary correction (their masks serve every section)
// and the mask pattern selector both share.
#include "pages/ccr/ccr_rows.h"

namespace {
// n is used twice: pasted into the array names and turned into text in the paths. MASK_KNOBS(1)
// defines nb_ccr_mask1_box and nb_ccr_mask1_pattern, with paths such as "~3@Primary Mask@Mask
// 1@Box@Top". The last brace has no semicolon, so each use must supply it.
#define MASK_KNOBS(n)                                                                          \
    KnobDef nb_ccr_mask##n##_box[] = {                                                         \
        NB_ROW(0x01, "Top", NBF_2DEC, -100, 100, "~3@Primary Mask@Mask " #n "@Box@Top", 0),     \
        NB_ROW(0x02, "Left", NBF_2DEC, -100, 100, "~3@Primary Mask@Mask " #n "@Box@Left", 0),   \
        NB_ROW(0x03, "Right", NBF_2DEC, -100, 100, "~3@Primary Mask@Mask " #n "@Box@Right", 0), \
        NB_ROW(0x04, "Bottom", NBF_2DEC, -100, 100, "~3@Primary Mask@Mask " #n "@Box@Bottom", 0), \
        NB_ROW(0x05, "Soft", NBF_2DEC, 0, 100, "~3@Primary Mask@Mask " #n "@Box@Soft", 0),      \
        NB_END,                                                                                \
    };                                                                                         \
    KnobDef nb_ccr_mask##n##_pattern[] = {                                                     \
        NB_ROW(0x01, "Size", NBF_2DEC, 0, 100, "~3@Primary Mask@Mask " #n "@Pattern@Size", 0),  \
        NB_ROW(0x02, "Soft", NBF_2DEC, 0, 100, "~3@Primary Mask@Mask " #n "@Pattern@Soft", 0),  \
        NB_ROW(0x03, "Pattern", NBF_INT, 1, 24, "~3@Primary Mask@Mask " #n "@Pattern@Pattern", 0), \
        NB_END,                                                                                \
    }
MASK_KNOBS(1);
MASK_KNOBS(2);
#undef MASK_KNOBS

// This set and the four below name no mask number. Their "~" stands for the section of the page
// that shows them, so one copy serves the pages of both masks.
KnobDef nb_ccr_mask_position[] = {
    NB_ROW(0x01, "Position H", NBF_2DEC, -200, 200, "~@Position@Pos H", 0),
    NB_ROW(0x02, "Position V", NBF_2DEC, -200, 200, "~@Position@Pos V", 0),
    NB_END,
};
// All three are whole numbers that start at 1, hence NBF_INT instead of two decimals.
KnobDef nb_ccr_mask_multi[] = {
    NB_ROW(0x01, "H Multi", NBF_INT, 1, 63, "~@Multi@H Multi", 0),
    NB_ROW(0x02, "V Multi", NBF_INT, 1, 63, "~@Multi@V Multi", 0),
    NB_ROW(0x03, "Invert Type", NBF_INT, 1, 4, "~@Multi@Invert Type", 0),
    NB_END,
};
KnobDef nb_ccr_mask_aspect[] = {
    NB_ROW(0x01, "Aspect", NBF_2DEC, -100, 100, "~@Aspect@Aspect", 0),
    NB_END,
};
KnobDef nb_ccr_mask_angle[] = {
    NB_ROW(0x01, "Angle", NBF_2DEC, -100, 100, "~@Rotation@Angle@Angle", 0),
    NB_END,
};
KnobDef nb_ccr_mask_speed[] = {
    NB_ROW(0x01, "Speed", NBF_2DEC, -100, 100, "~@Rotation@Speed@Speed", 0),
    NB_END,
};
}  // namespace

// Grey condition for everything that shapes a pattern: with Box as the mask source, buttons 22 and
// 33 to 37 are grey and only the two source buttons stay usable.
#define BOX "~@Mask Source#Box"
// Builds the whole button table of one mask page. Only the knob sets of Box and Pattern and the
// page behind button 22 differ between the masks. ptnsel must be a string literal, because
// CCR_JUMP joins it to "#+" at compile time. No row carries CCR_OFF or a section condition, so the
// table does not grey a mask when a corrector or section is switched off. Angle and Speed set the
// same Rotation value, so choosing one replaces the other.
#define MASK_ADJUST(n, ptnsel)                                                                               \
    {                                                                                                         \
        BT_ROW(19, "Box", "Mask Source", BTT_SELECT, CCR_G(19), BT_NORMAL, nb_ccr_mask##n##_box, 0,             \
               "~@Mask Source#Box"),                                                                          \
            BT_ROW(20, "Pattern", "Mask Source", BTT_SELECT, CCR_G(20), BT_NORMAL, nb_ccr_mask##n##_pattern, 0, \
                   "~@Mask Source#Pattern"),                                                                  \
            CCR_JUMP(22, "Mask Ptn\nSelect", ptnsel, BOX),                                                    \
            BT_ROW(33, "Position", nullptr, BTT_TOGGLE, CCR_G(33), BT_NORMAL, nb_ccr_mask_position, 0,         \
                   "~@Position#*", BOX),                                                                      \
            BT_ROW(34, "Multi", nullptr, BTT_TOGGLE, CCR_G(34), BT_NORMAL, nb_ccr_mask_multi, 0, "~@Multi#*", BOX), \
            BT_ROW(35, "Aspect", nullptr, BTT_TOGGLE, CCR_G(35), BT_NORMAL, nb_ccr_mask_aspect, 0, "~@Aspect#*", \
                   BOX),                                                                                      \
            BT_ROW(36, "Angle", "Rotation", BTT_SELECT_CLEAR, CCR_G(36), BT_NORMAL, nb_ccr_mask_angle, 0,      \
                   "~@Rotation#Angle", BOX),                                                                  \
            BT_ROW(37, "Speed", "Rotation", BTT_SELECT_CLEAR, CCR_G(37), BT_NORMAL, nb_ccr_mask_speed, 0,      \
                   "~@Rotation#Speed", BOX),                                                                  \
            BT_END,                                                                                           \
    }
// The page given here must be the selector whose parent is this mask's page in the page table:
// 24120002 lies below 24120001, and 24120004 below 24120003.
ButtonDef bt_ccr_primccr_maskptn1adj[] = MASK_ADJUST(1, "24120002");
ButtonDef bt_ccr_primccr_maskptn2adj[] = MASK_ADJUST(2, "24120004");
#undef MASK_ADJUST
#undef BOX

namespace {
// The selector's own knobs: the pattern's size and softness next to its number.
KnobDef nb_ccr_primccr_maskptnadj_ptnsel[] = {
    NB_ROW(0x01, "Size", NBF_2DEC, 0, 100, "~@Size", 0),
    NB_ROW(0x02, "Soft", NBF_2DEC, 0, 100, "~@Soft", 0),
    NB_END,
};
}  // namespace
// One definition serves the selector pages of both masks and both correctors. The pattern number
// is kept at "~@Pattern", which resolves by page, so nothing here may name a mask or a corrector.
PtnSelectDef ps_ccr_primccr_maskptnadj_ptnsel = {0, "~@Pattern", nb_ccr_primccr_maskptnadj_ptnsel, "Mask Ptn\nSelect"};

namespace {
// Only the pages of CCR2 have a controller: the restriction of dual-link and 3D operation.
int create(int on)
{
    if (!on)
        return 1;
    // The list has to follow the ids in MASK_ADJUST; there is no button 21 on these pages.
    if (Ccr_Restricted())
        Ccr_Disable({19, 20, 22, 33, 34, 35, 36, 37});
    return 0;
}

// The pages have no unity button and wait for no value, so every message is simply answered with
// 0.
int proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
}  // namespace

// Both stand in the proc2 column of the page table with proc left null. A CCR1 row therefore finds
// no controller and gets no OBJ_PC slot, while the CCR2 row takes this one.
ProcDef pc_ccr_primccr_maskptn1adj = {proc, create};
ProcDef pc_ccr_primccr_maskptn2adj = {proc, create};
