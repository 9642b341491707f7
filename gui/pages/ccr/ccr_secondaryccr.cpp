// Secondary CCR section of both colour correctors: six colour vectors and the masks; the
// unit's CCR Config may leave the section out on some models.
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "base/device.h"
#include "base/netlink.h"
#include "pages/ccr/ccr_rows.h"
#include "widgets/pagekit.h"

#define SEC_OFF "~@2nd CCR@2nd CCR#false"
namespace {
// The colour is both part of the array name and, as text, part of the path: VECTOR(Blue) defines
// nb_ccr_secondary_Blue with "~@2nd CCR Adj@Blue@Lum". Its spelling and capital letter therefore
// belong to the path and cannot be changed for style.
#define VECTOR(colour)                                                                           \
    KnobDef nb_ccr_secondary_##colour[] = {                                                      \
        NB_ROW(0x01, "Luminance", NBF_2DEC, -100, 100, "~@2nd CCR Adj@" #colour "@Lum", 0),      \
        NB_ROW(0x02, "Saturation", NBF_2DEC, 0, 200, "~@2nd CCR Adj@" #colour "@Sat", 0),        \
        NB_ROW(0x03, "Hue Delay", NBF_2DEC, -180, 180, "~@2nd CCR Adj@" #colour "@Hue", 0),      \
        NB_END,                                                                                  \
    }
VECTOR(Blue);
VECTOR(Cyan);
VECTOR(Green);
VECTOR(Yellow);
VECTOR(Red);
VECTOR(Magenta);
#undef VECTOR
}  // namespace

// Shared start of both tables. Each vector button only takes its three knobs and sets no value of
// its own, since CCR_TARGET passes a null path.
#define SECONDARY_HEAD                                                                               \
    CCR_MASTER("2nd CCR"),                                                                           \
        BT_BUTTON(19, "Secondary\nCCR", nullptr, BTT_TOGGLE, CCR_G(19), "~@2nd CCR@2nd CCR#*", CCR_OFF), \
        CCR_UNITY(20, "LOCAL@2nd CCR@2nd CCR@Unity"),                                                \
        CCR_TARGET(33, "Blue", nullptr, nb_ccr_secondary_Blue, CCR_OFF, SEC_OFF),                     \
        CCR_TARGET(34, "Cyan", nullptr, nb_ccr_secondary_Cyan, CCR_OFF, SEC_OFF),                     \
        CCR_TARGET(35, "Green", nullptr, nb_ccr_secondary_Green, CCR_OFF, SEC_OFF),                   \
        CCR_TARGET(36, "Yellow", nullptr, nb_ccr_secondary_Yellow, CCR_OFF, SEC_OFF),                 \
        CCR_TARGET(37, "Red", nullptr, nb_ccr_secondary_Red, CCR_OFF, SEC_OFF),                       \
        CCR_TARGET(38, "Magenta", nullptr, nb_ccr_secondary_Magenta, CCR_OFF, SEC_OFF)

#define NO_MASK "~@2nd Mask#null"
ButtonDef bt_ccr_secondaryccr[] = {
    SECONDARY_HEAD,
    CCR_MASKSEL(49, 1, "2nd Mask", "~@2nd Mask", CCR_OFF, SEC_OFF),
    CCR_MASKSEL(50, 2, "2nd Mask", "~@2nd Mask", CCR_OFF, SEC_OFF),
    BT_BUTTON(51, "Mask\nInvert", nullptr, BTT_TOGGLE, CCR_G(51), "~@Mask Invert#*", CCR_OFF, SEC_OFF, NO_MASK),
    CCR_JUMP(52, "Mask 1\nAdjust", "24120001", CCR_OFF, SEC_OFF, NO_MASK),
    CCR_JUMP(53, "Mask 2\nAdjust", "24120003", CCR_OFF, SEC_OFF, NO_MASK),
    BT_END,
};
#undef NO_MASK

#define MASK_OFF "~@Mask#false"
// Ids from 49 on differ from the common table: 49 is the Mask switch, and the selects, invert and
// jumps follow at 50 to 54. The selects use the path "Primary/Secondary Mask" instead of "2nd
// Mask".
ButtonDef bt_ccr_secondaryccr_9444x[] = {
    SECONDARY_HEAD,
    BT_BUTTON(49, "Mask", nullptr, BTT_TOGGLE, CCR_G(49), "~@Mask#*", CCR_OFF, SEC_OFF),
    CCR_MASKSEL(50, 1, "Primary/Secondary Mask", "~@Primary/Secondary Mask", CCR_OFF, SEC_OFF, MASK_OFF),
    CCR_MASKSEL(51, 2, "Primary/Secondary Mask", "~@Primary/Secondary Mask", CCR_OFF, SEC_OFF, MASK_OFF),
    BT_BUTTON(52, "Pri/Sec\nMask Invrt", nullptr, BTT_TOGGLE, CCR_G(52), "~@Pri/Sec Mask Invert#*", CCR_OFF,
              SEC_OFF, MASK_OFF),
    CCR_JUMP(53, "Mask 1\nAdjust", "24120001", CCR_OFF, SEC_OFF, MASK_OFF),
    CCR_JUMP(54, "Mask 2\nAdjust", "24120003", CCR_OFF, SEC_OFF, MASK_OFF),
    BT_END,
};
#undef MASK_OFF
#undef SECONDARY_HEAD
#undef SEC_OFF

// Leaves *out untouched when it returns false, so a caller must check the result before using the
// number.
bool Ccr_ConfigValue(const char* value, long* out)
{
    if (!value || !*value)
        return false;
    char* end = nullptr;
    // strtol does not clear errno on success, so an old error would otherwise reject a good
    // number.
    errno = 0;
    const long v = strtol(value, &end, 10);
    // errno catches a number too large for long, and *end any text left over: "3" gives 3, while
    // "3x" and "abc" are refused.
    if (errno || *end)
        return false;
    *out = v;
    return true;
}

// The config handlers of the Secondary and Spot pages ask this first and ignore the value when it
// is true.
bool Ccr_ConfigModel()
{
    return RefSwrIs(SWR_9444G_X | SWR_QLX1444);
}

namespace {
const CcrUnity kUnity[] = {
    {"LOCAL@2nd CCR@2nd CCR@Unity", "put CCR@%s@Secondary CCR@2nd CCR@Unity#true", CCRL_SECONDARY},
    {nullptr, nullptr, CCRL_NONE},
};

int create(int on)
{
    if (!on)
        return 1;
    // The page row built the common table first: its group frames go with it.
    if (Ccr_Model9444x()) {
        BT_Create(bt_ccr_secondaryccr_9444x, 0);
        redraw_all(1);
    }
    if (Ccr_Restricted()) {
        Ccr_Disable({17, 18, 19, 20, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53});
        if (Ccr_Model9444x())
            Ccr_Disable({54});
    }
    // The answer is not awaited here. It comes to proc as a tally, and until then the buttons stay
    // as the table and the restriction left them.
    Net_SendCommand("read " CCR_CONFIG_PATH);
    return 0;
}

// A corrector without the secondary section (bit 0 clear) greys it; a later value with the
// bit set gives the buttons back, except those the restriction keeps grey.
void config(const char* value)
{
    long v;
    // A value that is not a number changes nothing, so the buttons keep their last state.
    if (Ccr_ConfigModel() || !Ccr_ConfigValue(value, &v))
        return;
    // "2" has bit 0 clear and greys the page; "3" has it set and does not. The Spot page reads the
    // same bit the other way round.
    const int off = (v & 1) == 0 ? 1 : 0;
    const int restricted = Ccr_Restricted() ? 1 : 0;
    // The second argument is 0 only if neither reason holds; passing off alone would give the
    // buttons back during restricted operation. Button 54 is not needed in the list, as the models
    // that have it already returned above.
    Ccr_Disable({17, 18, 19, 20, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53}, off | restricted);
}

int proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // bx is tested before it is taken as text. The tally is not used up here: it goes on to the
    // unity handling like every other message.
    if (type == MSG_TALLY && bx && IsPath(ax, CCR_CONFIG_PATH))
        config((const char*)bx);
    Ccr_UnityMessage("2nd CCR", kUnity, type, ax, bx);
    return 0;
}
}  // namespace

ProcDef pc_ccr_secondaryccr = {proc, create};
