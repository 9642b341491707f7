// Global Effect Brick pages: a brick over a combined group of three or four channels. Where no
// such group exists, and in 3D and dual-link operation, the page is shown greyed.
#include "pages/geffect/geffect_frame.h"

// Builds the button tables and page records for the Brick effect of the two channel halves,
// Ch1-Ch4 and Ch5-Ch8. One macro lays out the same thirteen buttons for both halves, so the two
// tables differ only in the values passed for the knob slots, and a single greying routine can
// serve both. A page record without a ProcDef leaves the buttons usable; a record with one greys
// them all when the page is created. A button added to the macro must also go into the greying
// list, or it would stay live on the greyed pages.
#define BRICK(bl, sh1, sh2, sv1, sv2)                                                            \
    {GE_TOGGLE_K(17, "Brick", nullptr, bl, "~@Brick#*"),                                         \
     GE_SELECT_K(33, "Crop", "Side H", sh1, "~@Side H#Crop"),                                    \
     GE_SELECT_K(34, "Compress", "Side H", sh2, "~@Side H#Compress"),                            \
     GE_TOGGLE(35, "Invert H", "Side H Front", "~@Side H Front@Invert H#*"),                     \
     GE_TOGGLE(36, "Invert V", "Side H Front", "~@Side H Front@Invert V#*"),                     \
     GE_TOGGLE(37, "Invert H", "Side H Back", "~@Side H Back@Invert H#*"),                       \
     GE_TOGGLE(38, "Invert V", "Side H Back", "~@Side H Back@Invert V#*"),                       \
     GE_SELECT_K(49, "Crop", "Side V", sv1, "~@Side V#Crop"),                                    \
     GE_SELECT_K(50, "Compress", "Side V", sv2, "~@Side V#Compress"),                            \
     GE_TOGGLE(51, "Invert H", "Side V Front", "~@Side V Front@Invert H#*"),                     \
     GE_TOGGLE(52, "Invert V", "Side V Front", "~@Side V Front@Invert V#*"),                     \
     GE_TOGGLE(53, "Invert H", "Side V Back", "~@Side V Back@Invert H#*"),                       \
     GE_TOGGLE(54, "Invert V", "Side V Back", "~@Side V Back@Invert V#*"), BT_END}

ButtonDef bt_globaleffect_ch14_brick[] = BRICK(67, 34, 35, 36, 37);
ButtonDef bt_globaleffect_ch58_brick[] = BRICK(71, 38, 39, 40, 41);
#undef BRICK

namespace {
// Every button greyed; nothing else happens on the page.
int brick_gray_out_create(int on)
{
    // With on at zero no button is touched and 1 is returned; otherwise the buttons are greyed and
    // 0 is returned.
    if (!on)
        return 1;
    // The closing 0 ends the list. The ids must match BRICK: 17, then 33 to 38 and 49 to 54.
    static const int kAll[] = {17, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54, 0};
    ge_grey(kAll);
    return 0;
}
int brick_gray_out_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }
}  // namespace

ProcDef pc_globaleffect_ch14_brick_gray_out = {brick_gray_out_proc, brick_gray_out_create};
ProcDef pc_globaleffect_ch58_brick_gray_out = {brick_gray_out_proc, brick_gray_out_create};

#define BR(id, half, vtab, hf, bt, ...) \
    PAGE_GROUP_ROW(id, GE_NAMES(half, "Brick"), GE_FRAME(vtab, hf, 2), PAGE_BT(bt), PAGE_NB(nb_non), __VA_ARGS__)
#define B14 "Ch1-Ch4", 1, hf_globaleffect_ch14, bt_globaleffect_ch14_brick
#define B58 "Ch5-Ch8", 2, hf_globaleffect_ch58, bt_globaleffect_ch58_brick
// The extra macro layer lets B14 or B58 expand into four arguments before BR matches them to its
// named parameters.
#define BRX(...) BR(__VA_ARGS__)
// The first record of each half is the working page. The three greyed ones differ in their status
// table: the normal one, none, or the 3D one.
const PageRecord PageRows_GeffectBrick[] = {
    BRX(0x42120100, B14, PAGE_ST(st_globaleffect_ch14)),
    BRX(0x42120200, B14, PAGE_ST(st_globaleffect_ch14), PAGE_PC(pc_globaleffect_ch14_brick_gray_out)),
    BRX(0x42120300, B14, PAGE_PC(pc_globaleffect_ch14_brick_gray_out)),
    BRX(0x42120400, B14, PAGE_ST(st_globaleffect_status_ch12_3d), PAGE_PC(pc_globaleffect_ch14_brick_gray_out)),
    BRX(0x42220100, B58, PAGE_ST(st_globaleffect_ch58)),
    BRX(0x42220200, B58, PAGE_ST(st_globaleffect_ch58), PAGE_PC(pc_globaleffect_ch58_brick_gray_out)),
    BRX(0x42220300, B58, PAGE_PC(pc_globaleffect_ch58_brick_gray_out)),
    BRX(0x42220400, B58, PAGE_ST(st_globaleffect_status_ch56_3d), PAGE_PC(pc_globaleffect_ch58_brick_gray_out)),
    PAGE_ROWS_END,
};
#undef BRX
#undef B58
#undef B14
#undef BR
