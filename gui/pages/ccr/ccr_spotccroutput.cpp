// Spot CCR/Output section of both colour correctors: the output and outer output process, the
// spot correction with its sample mark, key adjust and window, and the masks; the unit's CCR
// Config may leave the spot functions out on some models.
#include <cstring>

#include "base/netlink.h"
#include "pages/ccr/ccr_rows.h"
#include "widgets/pagekit.h"

// Follows the Spot CCR switch, button 33, and not the output process. Sample mark, auto start, key
// adjust, window, the masks and the outer output process all depend on it.
#define SPOT_OFF "~@Spot CCR@Spot CCR#false"
namespace {
// The two processes have the same five knobs and ranges and differ only in the path. The trailing
// "@" is needed, because the macro appends names such as "V Gain" to it.
KnobDef nb_ccr_spot_output[] = CCR_VIDEO_KNOBS("~@Out Proc@Out Proc@");
KnobDef nb_ccr_spot_outer[] = CCR_VIDEO_KNOBS("~@Outer Proc@Outer Proc@");
// Hue gives its limits as 359.99 and then 0, the reverse of the order in the other rows. The key
// adjust set below does the same.
KnobDef nb_ccr_spot_spotccr[] = {
    NB_ROW(0x01, "Luminance", NBF_2DEC, -7.31, 109.59, "~@Spot CCR@Spot CCR@Lum", 0),
    NB_ROW(0x02, "Saturation", NBF_2DEC, 0, 100, "~@Spot CCR@Spot CCR@Sat", 0),
    NB_ROW(0x03, "Hue", NBF_2DEC, 359.99, 0, "~@Spot CCR@Spot CCR@Hue", 0),
    NB_END,
};
// These values lie below the Sample Mark switch itself, the path button 35 toggles. Size starts at
// 1, so the knob cannot bring the mark down to nothing.
KnobDef nb_ccr_spot_samplemark[] = {
    NB_ROW(0x01, "Positoin H", NBF_2DEC, -100, 100, "~@Auto@Sample Mark@Pos H", 0),
    NB_ROW(0x02, "Positoin V", NBF_2DEC, -100, 100, "~@Auto@Sample Mark@Pos V", 0),
    NB_ROW(0x03, "Size", NBF_2DEC, 1, 100, "~@Auto@Sample Mark@Size", 0),
    NB_END,
};
KnobDef nb_ccr_spot_keyadjust[] = {
    NB_ROW(0x01, "Luminance", NBF_2DEC, -7.31, 109.59, "~@Key Adjust@Lum", 0),
    NB_ROW(0x02, "Saturation", NBF_2DEC, 0, 100, "~@Key Adjust@Sat", 0),
    NB_ROW(0x03, "Hue", NBF_2DEC, 359.99, 0, "~@Key Adjust@Hue", 0),
    NB_ROW(0x04, "Gain", NBF_2DEC, -100, 100, "~@Key Adjust@Gain", 0),
    NB_END,
};
// The corrector has no window switch of its own: its button only takes the knobs.
KnobDef nb_ccr_spot_window[] = {
    NB_ROW(0x01, "Luminance", NBF_2DEC, 0, 100, "~@Window@Lum", 0),
    NB_ROW(0x02, "Saturation", NBF_2DEC, 0, 100, "~@Window@Sat", 0),
    NB_ROW(0x03, "Hue", NBF_2DEC, 0, 100, "~@Window@Hue", 0),
    NB_END,
};
}  // namespace

// Three processes share the page, each a switch with its own unity button next to it: 19 and 20,
// 21 and 22, 33 and 34. Buttons 19 and 33 depend on the corrector alone. Auto Start has the
// longest chain: the corrector, Spot CCR and Sample Mark must all be on before it can be pressed.
// Key Adjust and Window set no value and only take the knobs.
#define SPOT_HEAD                                                                                             \
    CCR_MASTER("Spot"),                                                                                       \
        BT_ROW(19, "Output\nProcess", nullptr, BTT_TOGGLE, CCR_G(19), BT_NORMAL, nb_ccr_spot_output, 0,        \
               "~@Out Proc@Out Proc#*", CCR_OFF),                                                             \
        CCR_UNITY(20, "LOCAL@Spot@Out Proc@Unity"),                                                           \
        BT_ROW(21, "Outer\nOut Proc", nullptr, BTT_TOGGLE, CCR_G(21), BT_NORMAL, nb_ccr_spot_outer, 0,         \
               "~@Outer Proc@Outer Proc#*", CCR_OFF, SPOT_OFF),                                               \
        CCR_UNITY(22, "LOCAL@Spot@Outer Proc@Unity"),                                                         \
        BT_ROW(33, "Spot CCR", nullptr, BTT_TOGGLE, CCR_G(33), BT_NORMAL, nb_ccr_spot_spotccr, 0,              \
               "~@Spot CCR@Spot CCR#*", CCR_OFF),                                                             \
        CCR_UNITY(34, "LOCAL@Spot@Spot CCR@Unity"),                                                           \
        BT_ROW(35, "Sample\nMark", "@Auto", BTT_TOGGLE, CCR_G(35), BT_NORMAL, nb_ccr_spot_samplemark, 0,        \
               "~@Auto@Sample Mark#*", CCR_OFF, SPOT_OFF),                                                    \
        BT_BUTTON(36, "Auto Start", "@Auto", BTT_EXECUTE_STATE, CCR_G(36), "~@Auto@Auto Start#*", CCR_OFF,      \
                  SPOT_OFF, "~@Auto@Sample Mark#false"),                                                      \
        CCR_TARGET(37, "Key\nAdjust", nullptr, nb_ccr_spot_keyadjust, CCR_OFF, SPOT_OFF),                      \
        CCR_TARGET(38, "Window", nullptr, nb_ccr_spot_window, CCR_OFF, SPOT_OFF)

// Matches while no mask is selected for the spot correction, which greys invert and both jumps.
#define NO_MASK "~@Spot Mask#null"
ButtonDef bt_ccr_spotccroutput[] = {
    SPOT_HEAD,
    CCR_MASKSEL(49, 1, "Spot Mask", "~@Spot Mask", CCR_OFF, SPOT_OFF),
    CCR_MASKSEL(50, 2, "Spot Mask", "~@Spot Mask", CCR_OFF, SPOT_OFF),
    BT_BUTTON(51, "Mask\nInvert", nullptr, BTT_TOGGLE, CCR_G(51), "~@Mask Invert#*", CCR_OFF, SPOT_OFF, NO_MASK),
    CCR_JUMP(52, "Mask 1\nAdjust", "24120001", CCR_OFF, SPOT_OFF, NO_MASK),
    CCR_JUMP(53, "Mask 2\nAdjust", "24120003", CCR_OFF, SPOT_OFF, NO_MASK),
    BT_END,
};
#undef NO_MASK

#define MASK_OFF "~@Mask#false"
// Here the Mask switch at 49 decides whether the mask buttons are grey, and the buttons after it
// sit one id higher than in the common table, up to 54.
ButtonDef bt_ccr_spotccroutput_9444x[] = {
    SPOT_HEAD,
    BT_BUTTON(49, "Mask", nullptr, BTT_TOGGLE, CCR_G(49), "~@Mask#*", CCR_OFF, SPOT_OFF),
    CCR_MASKSEL(50, 1, "Spot Mask", "~@Spot Mask", CCR_OFF, SPOT_OFF, MASK_OFF),
    CCR_MASKSEL(51, 2, "Spot Mask", "~@Spot Mask", CCR_OFF, SPOT_OFF, MASK_OFF),
    BT_BUTTON(52, "Spot CCR\nMask Invrt", nullptr, BTT_TOGGLE, CCR_G(52), "~@Mask Invert#*", CCR_OFF, SPOT_OFF,
              MASK_OFF),
    CCR_JUMP(53, "Mask 1\nAdjust", "24120001", CCR_OFF, SPOT_OFF, MASK_OFF),
    CCR_JUMP(54, "Mask 2\nAdjust", "24120003", CCR_OFF, SPOT_OFF, MASK_OFF),
    BT_END,
};
#undef MASK_OFF
#undef SPOT_HEAD
#undef SPOT_OFF

namespace {
// One row for each of the unity buttons 20, 22 and 34, in that order. The local paths use the
// short word "Spot", while the commands name the section "Spot CCR/Output". A new process needs
// its unity button, its row here and its own CCRL value.
const CcrUnity kUnity[] = {
    {"LOCAL@Spot@Out Proc@Unity", "put CCR@%s@Spot CCR/Output@Out Proc@Unity#true", CCRL_OUTPUT},
    {"LOCAL@Spot@Outer Proc@Unity", "put CCR@%s@Spot CCR/Output@Outer Proc@Unity#true", CCRL_OUTER},
    {"LOCAL@Spot@Spot CCR@Unity", "put CCR@%s@Spot CCR/Output@Spot CCR@Unity#true", CCRL_SPOT},
    {nullptr, nullptr, CCRL_NONE},
};

int create(int on)
{
    if (!on)
        return 1;
    // The page row built the common table first: its group frames go with it.
    if (Ccr_Model9444x()) {
        // Must come before the greying below, which has to reach the buttons of the new table,
        // among them 54.
        BT_Create(bt_ccr_spotccroutput_9444x, 0);
        redraw_all(1);
    }
    if (Ccr_Restricted()) {
        Ccr_Disable({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53});
        if (Ccr_Model9444x())
            Ccr_Disable({54});
    }
    // Asks for the unit's configuration on every model; config decides whether the value matters.
    // The reply arrives later in proc.
    Net_SendCommand("read " CCR_CONFIG_PATH);
    return 0;
}

// A corrector without the spot functions (bit 0 set) greys them; a later value with the bit
// clear gives them back, except those the restriction keeps grey.
void config(const char* value)
{
    long v;
    if (Ccr_ConfigModel() || !Ccr_ConfigValue(value, &v))
        return;
    // "1" has bit 0 set and greys the spot functions, and "0" gives them back. On the Secondary
    // page the same values do the opposite.
    const int off = (v & 1) ? 1 : 0;
    const int restricted = Ccr_Restricted() ? 1 : 0;
    // Ids 17 to 20 are left out on purpose: the corrector's switch and the output process work
    // without the spot functions. The outer output process, 21 and 22, is greyed with them.
    // Joining in the restriction keeps a good value from freeing buttons that create greyed.
    Ccr_Disable({21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53}, off | restricted);
}

int proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // The configuration can arrive more than once while the page is shown, and each arrival sets
    // the grey state anew.
    if (type == MSG_TALLY && bx && IsPath(ax, CCR_CONFIG_PATH))
        config((const char*)bx);
    // "Spot" is also the word given to CCR_MASTER in SPOT_HEAD, so button 18 sends
    // "LOCAL@Spot@CCR@Unity"; the two must stay the same.
    Ccr_UnityMessage("Spot", kUnity, type, ax, bx);
    return 0;
}
}  // namespace

ProcDef pc_ccr_spotccroutput = {proc, create};
