// Spot Lighting pages of the Light/Trail menu: the Spot Lighting page, Texture Ptn Select,
// Copy/Swap, Light 1 to 3 and their Light Color Adjust pages. "~" is the page's menu path.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/fxu/fxu_frame.h"
#include "pages/fxu/fxu_knobs.h"
#include "pages/fxu/fxu_lighttrail.h"
#include "util/log.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/pc.h"

// The full path of the menu's top level. The sub-pages need it because "~" there means their own
// deeper path, and the handlers need it because they compare whole tally paths. It ends in "@", so
// item names are joined straight on.
#define SL "FXU@Light/Trail@Spot Lighting@"
#define TPS SL "Texture Ptn Select@"

// Holds the reference group, 0 or 1, as written by entry(), not a model code. Paths number the
// units from 1, so group 0 becomes "FXU1".
int SpotModelID = 0;
// Kept from the tallies in spot_proc so that one item's tally can restore greying that depends on
// another.
int SpotTestSphere = 0, SpotActive = 0, SpotTexture = 0;
// shape_speed follows the tally of the Shape item, despite its name. shape_active says that the
// Shape button has been pressed while its knobs are in hand, and spotmode_active that the spot
// mode is Parallel or Whole.
int shape_id = 0, shape_speed = 0, shape_active = 0, spotmode_active = 0;
// Zero-based rows of the two Copy/Swap lists. They outlive the page, so the last choice is shown
// again on the next entry.
int SelectLeft = 0, SelectRight = 0;
// TextureFileType is 0 for the factory list and 1 for the user list. TexturePtnMax is the row
// count of the list shown, and TexturePtnSelect a zero-based row in it; showList() sets all three
// together.
int TextureFileType = 0, TexturePtnMax = TEXTURE_FACTORY_PTNS, TexturePtnSelect = 0;
TexturePtnRecord FactoryTexturePtn[TEXTURE_FACTORY_PTNS];
TexturePtnRecord UserTexturePtn[TEXTURE_USER_PTNS];
TexturePtnRecord CurrentTexturePtn;

namespace {
const int kModule = 41;
}

// ================================================================ knob sets and lists

namespace {
KnobDef nb_spot_ambient[] = FX_ONE("Total Ambient", 0, 100, "~@Spot Lighting@");
KnobDef nb_spot_nonlinear[] = FX_ONE("Amp", -100, 100, "~@Surface Select@Non Linear@");
// Uses the full SL path where its neighbours use "~", because the Light pages show this set as
// well and must reach the same item.
KnobDef nb_testsphere[] = FX_ONE("Amp", -100, 100, SL "Test Sphere@");
// One table does for the three Light pages, since "~" puts the right light in the path.
KnobDef nb_parallel[] = {
    FXK(1, "Longitude", -8, 8, "~@Spot Mode@Parallel@"),
    FXK(2, "Latitude", -8, 8, "~@Spot Mode@Parallel@"),
    NB_END,
};
// n is a string literal. The light's name comes twice in the finished path, once from "~" and once
// from here: "...@Light 1@Light 1@Intensity".
#define LIGHT_KNOBS(n)                                                                         \
    {FXK(1, "Total Ambient", 0, 100, "~@Light " n "@"), FXK(2, "Intensity", 0, 100, "~@Light " n "@"), \
     FXK(3, "Soft", 0, 100, "~@Light " n "@"), NB_END}
KnobDef nb_light1[] = LIGHT_KNOBS("1");
KnobDef nb_light2[] = LIGHT_KNOBS("2");
KnobDef nb_light3[] = LIGHT_KNOBS("3");
#undef LIGHT_KNOBS
// The argument named second fills the third position and must have knob id 3. It is the one knob
// that differs between the flat colour and the hue rotation.
#define FILL(P, second)                                                                        \
    {FXKC(1, "Lum", "Luminance", 0, 100, P), FXKC(2, "Sat", "Saturation", 0, 100, P), second,     \
     FXK(4, "Briliancy", 0, 100, P), NB_END}
KnobDef nb_fill_flat[] = FILL("~@Fill Source@Flat Color@", FXK(3, "Hue", 359.99, 0, "~@Fill Source@Flat Color@"));
KnobDef nb_fill_huerotation[] =
    FILL("~@Fill Source@Hue Rotation@", FXK(3, "Speed", -12, 12, "~@Fill Source@Hue Rotation@"));
#undef FILL
}  // namespace

// The range 1 to 30 fits the factory list; showList() changes it to 101 to 164 for the user list.
// Amp has just a placeholder path, "LOCAL", until tps_create() gives it the texture's real item.
KnobDef nb_fxu_lighttrail_spotlighting_textureptnsel[] = {
    NB_ROW(1, "Texture No", NBF_INT, 1, 30, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Amp", NBF_2DEC, -100, 100, "LOCAL", 0),
    NB_END,
};
// These knobs count lights from 1, while SelectLeft and SelectRight count from 0, so cs_create()
// and cs_proc() add or take off 1 between them.
KnobDef nb_fxu_lighttrail_spotlighting_copyswap[] = {
    NB_ROW(1, "Left No", NBF_INT, 1, 3, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Right No", NBF_INT, 1, 3, "Panel@Common@Knob1", 10),
    NB_END,
};
// List 1 shows the pattern in force, one row at most, and list 2 the patterns to choose from. The
// handlers address them by these numbers.
ListDef ls_fxu_lighttrail_spotlighting_textureptnsel[] = {
    LS_ROW(1, 2, 1, 100, 76, LS_COLS("No", "Texture Pattern"), LS_COLS(50, 180), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 2, 10, 418, 76, LS_COLS("No", "Texture Pattern"), LS_COLS(50, 180), LS_COLS(1, 999), 0, 1, 1, 0, 0,
           0),
    LS_END,
};
ListDef ls_fxu_lighttrail_spotlighting_copyswap[] = {
    LS_ROW(1, 2, 15, 100, 76, LS_COLS("No", "Name"), LS_COLS(40, 190), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 2, 15, 420, 76, LS_COLS("No", "Name"), LS_COLS(40, 190), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

// ================================================================ button tables

#define LIGHT_FNS bt_sel_normal, bt_drw_normal_light, bt_tly_normal
#define LIGHT_JUMP(id, caption, page) \
    BT_ROW(id, caption, "Spot Lighting Adjust", BTT_JUMP, G(id), LIGHT_FNS, 0, 0, "#" page, "~@Spot Lighting#false")
// Greyed in two cases: while Spot Lighting is off and while the test sphere is on. spot_proc()
// also sets the greying of Texture and Non Linear directly.
#define SURFACE(id, caption, value, knob) \
    SELECT_K(id, caption, "Surface Select", knob, "~@Surface Select#" value, "~@Spot Lighting#false", "~@Test Sphere#true")
// spot_proc() refers to several of these buttons by bare id: 19 and 20 for Texture and Non Linear,
// 37 for Texture Ptn Select, 50 and 51 for Lights 2 and 3. Renumber both places together.
ButtonDef bt_fxu_lighttrail_spotlighting[] = {
    TOGGLE_K(17, "Spot\nLighting", nullptr, nb_spot_ambient, "~@Spot Lighting#*"),
    SURFACE(18, "Flat", "Flat", 0),
    SURFACE(19, "Texture", "Texture", 76),
    SURFACE(20, "Non Linear", "Non Linear", nb_spot_nonlinear),
    TOGGLE_K(22, "Test\nSphere", nullptr, nb_testsphere, "~@Test Sphere#*"),
    SELECT(33, "Move", "Surface Axis", "~@Surface Axis#Move", "~@Spot Lighting#false"),
    SELECT(34, "Fix", "Surface Axis", "~@Surface Axis#Fix", "~@Spot Lighting#false"),
    TOGGLE(35, "X", "Texture Cyclic", "~@Texture Cyclic@X#*", "~@Spot Lighting#false", "~@Surface Select#!Texture"),
    TOGGLE(36, "Y", "Texture Cyclic", "~@Texture Cyclic@Y#*", "~@Spot Lighting#false", "~@Surface Select#!Texture"),
    JUMP(37, "Texture Ptn\nSelect", "#41560001", "~@Surface Select#!Texture"),
    JUMP(38, "Copy/Swap", "#41560002"),
    LIGHT_JUMP(49, "Light 1", "41560003"),
    LIGHT_JUMP(50, "Light 2", "41560005"),
    LIGHT_JUMP(51, "Light 3", "41560007"),
    BT_END,
};
#undef SURFACE
#undef LIGHT_JUMP
#undef LIGHT_FNS

// The paths are LOCAL, so presses come to tps_proc() as LMSG_BTNSEL, and the handler decides what
// goes to the unit.
ButtonDef bt_fxu_lighttrail_spotlighting_textureptnsel[] = {
    SELECT(49, "User", "Texture Pattern", "LOCAL@Init Stat#User"),
    SELECT(50, "Factory", "Texture Pattern", "LOCAL@Init Stat#Factory"),
    BT_BUTTON(54, "Set", nullptr, BTT_EXECUTE, G(54), "LOCAL@TexturePtnSel@Set#*"),
    BT_END,
};

// Undo has id 54, which cs_proc() enables after it has sent a copy or a swap.
ButtonDef bt_fxu_lighttrail_spotlighting_copyswap[] = {
    BT_BUTTON(49, "Copy", nullptr, BTT_EXECUTE, G(49), "LOCAL@Copy/Swap@Copy#*"),
    BT_BUTTON(50, "Swap", nullptr, BTT_EXECUTE, G(50), "LOCAL@Copy/Swap@Swap#*"),
    BT_BUTTON(54, "Undo", nullptr, BTT_EXECUTE, G(54), "LOCAL@Copy/Swap@Undo#*"),
    BT_END,
};

// One Light page: its number n as text, its Point, Line, Shape and Ring knob sets, its colour
// page.
#define ON_FALSE(n) "~@Light " n "#false"
// The value is used as the caption too, so a new caption here would also change the command that
// is sent.
#define MODE(id, value, knob, n) SELECT_K(id, value, "Spot Mode", knob, "~@Spot Mode#" value, ON_FALSE(n))
// Shape has a LOCAL path because its press can mean three things, which light_proc() sorts out.
// Its id 49 is what the handlers compare with the knob owner, and the Ring id 51 is greyed by
// light_tally().
#define LIGHT_TABLE(n, knobs, point, line, shape, ring, colour)                                          \
    {TOGGLE_K(17, "Light " n, nullptr, knobs, "~@Light " n "#*"),                                         \
     MODE(18, "Parallel", nb_parallel, n),                                                                \
     MODE(19, "Point", point, n),                                                                         \
     MODE(20, "Line", line, n),                                                                           \
     MODE(21, "Whole", 0, n),                                                                             \
     TOGGLE_K(22, "Test\nSphere", nullptr, nb_testsphere, SL "Test Sphere#*"),                            \
     SELECT(33, "Source", "Axis Select", "~@Axis Select#Source", ON_FALSE(n)),                            \
     SELECT(34, "Target", "Axis Select", "~@Axis Select#Target", ON_FALSE(n)),                            \
     SELECT(35, "FRGD", "Area Select", "~@Area Select#Frgd", ON_FALSE(n)),                                \
     SELECT(36, "BKGD", "Area Select", "~@Area Select#Bkgd", ON_FALSE(n)),                                \
     SELECT(37, "Both", "Area Select", "~@Area Select#Both", ON_FALSE(n)),                                \
     TOGGLE(38, "Surface\nFlat", nullptr, "~@Surface Flat#*", ON_FALSE(n)),                               \
     TOGGLE_K(49, "Shape", nullptr, shape, "LOCAL@Shape#*", "~@Shape Speed#"),                            \
     TOGGLE(50, "Shape\nSpeed", nullptr, "~@Shape Speed#*"),                                              \
     TARGET_K(51, "Ring", nullptr, ring, nullptr, "~@Ring Speed#", "~@Spot Mode#"),                       \
     TOGGLE(52, "Ring\nSpeed", nullptr, "~@Ring Speed#*"),                                                \
     JUMP(53, "Light Color\nAdjust", "#" colour),                                                        \
     TOGGLE(54, "Light\nInvert", nullptr, "~@Light Invert#*"),                                            \
     BT_END}
// The shared knob sets run on in fours, for Point, Line, Shape and Ring: 83 to 86 here, 87 to 90
// for Light 2 and 91 to 94 for Light 3. The last argument must match the colour page id in
// kLights.
ButtonDef bt_fxu_lighttrail_spotlighting_light1[] = LIGHT_TABLE("1", nb_light1, 83, 84, 85, 86, "41560004");
ButtonDef bt_fxu_lighttrail_spotlighting_light2[] = LIGHT_TABLE("2", nb_light2, 87, 88, 89, 90, "41560006");
ButtonDef bt_fxu_lighttrail_spotlighting_light3[] = LIGHT_TABLE("3", nb_light3, 91, 92, 93, 94, "41560008");
#undef LIGHT_TABLE
#undef MODE
#undef ON_FALSE

// Flat Color and Hue Rotation are greyed in Multiply mode. If one of them holds the knobs at that
// moment, colour_proc() takes them away.
#define COLOUR_TABLE                                                                                      \
    {SELECT(17, "Mix", "Fill Blending Mode", "~@Fill Blending Mode#Mix"),                                 \
     SELECT(18, "Multiply", "Fill Blending Mode", "~@Fill Blending Mode#Multiply"),                       \
     SELECT_K(19, "Flat\nColor", "Fill Source", nb_fill_flat, "~@Fill Source#Flat Color",                 \
              "~@Fill Blending Mode#Multiply"),                                                           \
     SELECT_K(20, "Hue\nRotation", "Fill Source", nb_fill_huerotation, "~@Fill Source#Hue Rotation",      \
              "~@Fill Blending Mode#Multiply"),                                                           \
     BT_END}
ButtonDef bt_fxu_lighttrail_spotlighting_light1_lightcoloradjust[] = COLOUR_TABLE;
ButtonDef bt_fxu_lighttrail_spotlighting_light2_lightcoloradjust[] = COLOUR_TABLE;
ButtonDef bt_fxu_lighttrail_spotlighting_light3_lightcoloradjust[] = COLOUR_TABLE;
#undef COLOUR_TABLE

// ================================================================ helpers

bool spot_existence_rows(const char* value, bool rows[TEXTURE_USER_PTNS])
{
    // Longer values are accepted and the characters after the sixteenth ignored; null and shorter
    // ones are refused.
    if (!value || strlen(value) < 16)
        return false;
    // All digits are checked before any row is written, so the caller's array is untouched when
    // the result is false.
    for (int i = 0; i < 16; ++i)
        if (!isxdigit((unsigned char)value[i]))
            return false;
    // Two digits make one byte for eight rows, lowest bit first. "01" as the first pair marks row
    // 0; "80" as the second pair marks row 8 + 7 = 15.
    for (int k = 0; k < 8; ++k) {
        // strtoul needs a terminated text of just two digits; run on the whole value it would read
        // all the digits as one number.
        const char pair[3] = {value[2 * k], value[2 * k + 1], 0};
        const unsigned byte = (unsigned)strtoul(pair, nullptr, 16);
        for (int j = 0; j < 8; ++j)
            rows[8 * k + j] = (byte >> j) & 1;
    }
    return true;
}

namespace {
// The two model codes on which the Spot Lighting pages work; entry() greys the page on any other.
bool wide(int M) { return M == 1 || M == 2; }
// The mask keeps the index at 0 or 1, whatever group is passed in.
int modelOf(int group) { return GL_FxuModel[group & 1]; }

// A whole-text integer; false for anything else.
bool wholeInt(const char* text, long* out)
{
    if (!text || !*text)
        return false;
    // The end pointer shows where the number stopped: "12" ends at the terminator and gives 12,
    // while "12a" stops at the "a" and is refused. *out is left alone on failure.
    char* end = nullptr;
    const long v = strtol(text, &end, 10);
    if (*end)
        return false;
    *out = v;
    return true;
}

// Looks at the first character alone, so any text starting with a small "t" counts as true; null
// counts as false.
bool beginsT(const char* v) { return v && v[0] == 't'; }

// The list ends at the first 0, so a table without that end mark would be read past its end.
void greyAll(const int* ids)
{
    for (; *ids; ++ids)
        BT_SetDisable(*ids, 1);
}

// Entry of a Spot Lighting page: takes the reference group, greys the page's set on a model
// other than 1 and 2. ENTRY_NONE when the page does nothing (no reference channel, or a page
// marked to do nothing without a unit of mine), ENTRY_GREYED, or ENTRY_WIDE.
enum Entry { ENTRY_NONE, ENTRY_GREYED, ENTRY_WIDE };
// *group is written for ENTRY_GREYED as well as ENTRY_WIDE, but not for ENTRY_NONE, where the
// caller's old value stays. No greying is done for ENTRY_NONE either.
Entry entry(int* group, bool needUnit, const int* grey)
{
    const FxuRef r = FxuRef_Now();
    if (!r.has || (needUnit && SYS_MyFxuMax == 0))
        return ENTRY_NONE;
    *group = r.g;
    if (wide(modelOf(r.g)))
        return ENTRY_WIDE;
    greyAll(grey);
    return ENTRY_GREYED;
}
// Holds the id of every button in LIGHT_TABLE, then the end mark. A button added to that table has
// to be added here, or it stays usable on other models.
const int kGreyLight[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54, 0};
const int kGreyLists[] = {49, 50, 54, 0};
// The result shared by most pages when they are left: -1 without a unit of mine, otherwise 1.
int leaveResult() { return SYS_MyFxuMax == 0 ? -1 : 1; }

// ================================================================ Spot Lighting

const char* const kLightPaths[3] = {SL "Light 1@Light 1", SL "Light 2@Light 2", SL "Light 3@Light 3"};
// True while the three light paths are added, so that leaving takes off just what entering put on.
bool g_spotSubscribed = false;

// Called with on set when the page is entered and with 0 when it is left. Entering subscribes the
// on/off items of the three lights, whose tallies spot_proc() turns into the bars under the
// buttons.
int spot_create(int on)
{
    if (!on) {
        if (g_spotSubscribed)
            for (const char* p : kLightPaths)
                Net_SendCommandFormat("remove %s", p);
        g_spotSubscribed = false;
        return leaveResult();
    }
    // Cleared before entry() is asked, because a greyed or idle page returns early and must not
    // send removes later.
    g_spotSubscribed = false;
    static const int kGrey[] = {17, 18, 19, 20, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 0};
    if (entry(&SpotModelID, true, kGrey) != ENTRY_WIDE)
        return 0;
    for (const char* p : kLightPaths)
        Net_SendCommandFormat("add %s", p);
    g_spotSubscribed = true;
    return 0;
}

// light must be 0 to 2, as it indexes both tables. The bar is three lines high and 75 wide,
// starting 5 to the right of the button edge. For light 1 it starts at 215, and the area from 210
// to 294 is brought to the screen, button included.
void drawLightBar(int light)
{
    static const int kX[3] = {117, 215, 313};
    static const int kButtonX[3] = {112, 210, 308};
    const int x = kX[light];
    TDL_LineHS(x, 502, 75, 0xE48B1B);
    TDL_LineHS(x, 503, 75, 0xC86E05);
    TDL_LineHS(x, 504, 75, 0xE48B1B);
    TDL_UpdateRect(kButtonX[light], 448, kButtonX[light] + 84, 513);
}

int spot_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // fxu_refresh() sees every message first; when it returns true nothing more is done here.
    if (fxu_refresh(type, 0x41560000) || type != MSG_TALLY || !ax || !bx)
        return 0;
    const char* path = (const char*)ax;
    const char* value = (const char*)bx;
    if (strcmp(path, SL "Test Sphere") == 0) {
        SpotTestSphere = strcmp(value, "true") == 0;
        BT_SetDisable(19, SpotTestSphere);
        BT_SetDisable(20, SpotTestSphere);
    } else if (strcmp(path, SL "Spot Lighting") == 0) {
        SpotActive = strcmp(value, "true") == 0;
        // The kept test sphere state is applied again when Spot Lighting comes on, so Texture and
        // Non Linear end up right whichever of the two tallies came first.
        if (SpotActive) {
            BT_SetDisable(19, SpotTestSphere);
            BT_SetDisable(20, SpotTestSphere);
            BT_SetDisable(50, 0);
            BT_SetDisable(51, 0);
        }
    } else if (strcmp(path, SL "Surface Select") == 0) {
        SpotTexture = strcmp(value, "Texture") == 0;
        if (SpotTexture)
            BT_SetDisable(37, 0);
    } else {
        // Here the path is none of the page's own items, so it is compared with the on/off path of
        // each light.
        for (int i = 0; i < 3; ++i) {
            if (strcmp(path, kLightPaths[i]) != 0)
                continue;
            const bool on = strcmp(value, "true") == 0;
            // Acts on a change only: a repeated "true" doesn't draw the bar again, and a repeated
            // "false" doesn't rebuild the page.
            if (on && !GL_LightActive[i]) {
                GL_LightActive[i] = 1;
                drawLightBar(i);
            } else if (!on && GL_LightActive[i]) {
                // The bar is only on the screen: the page is built again without it.
                GL_LightActive[i] = 0;
                GL_CreatePage = 0x41560000;
            }
        }
    }
    return 0;
}

// ================================================================ Texture Ptn Select

bool g_tpsSubscribed = false;
// The path as it was added. It is kept, not worked out again on leaving, so that the remove names
// the same unit even if SpotModelID has changed since.
char g_existPath[128];

// An empty number means that no pattern is known yet, and the list then has no rows. Called again
// whenever the current record or its name changes.
void showCurrent()
{
    LS_SetData(1, 0, 0, CurrentTexturePtn.number);
    LS_SetData(1, 1, 0, CurrentTexturePtn.name);
    LS_SetNData(1, CurrentTexturePtn.number[0] ? 1 : 0);
    LS_RedrawData(1);
}

// Fills list 2 with the shown kind's rows, the knob's range and the first row current.
void showList(int user)
{
    // user must be 0 or 1, as it is stored as the list kind. The selection goes back to the first
    // row, so callers must not use this for a mere refresh.
    LS_ClearData(2);
    TextureFileType = user;
    TexturePtnMax = user ? TEXTURE_USER_PTNS : TEXTURE_FACTORY_PTNS;
    for (int r = 0; r < TexturePtnMax; ++r) {
        // A user pattern without a name gets no name cell and is greyed; factory rows are filled
        // and normal throughout.
        const TexturePtnRecord& p = user ? UserTexturePtn[r] : FactoryTexturePtn[r];
        LS_SetData(2, 0, r, p.number);
        if (!user || p.name[0])
            LS_SetData(2, 1, r, p.name);
        LS_SetHStatus(2, r, (user && !p.name[0]) ? LST_GREY : LST_NORMAL);
    }
    LS_SetNData(2, TexturePtnMax);
    // The knob shows pattern numbers, not rows: 1 to 30 for the factory list, 101 to 164 for the
    // user list. These figures must agree with the two table sizes that set TexturePtnMax.
    NB_SetMinMax(1, user ? 101 : 1, user ? 164 : 30);
    TexturePtnSelect = 0;
    LS_SetNowLine(2, 0);
    NB_SetVar(1, user ? 101 : 1);
    LS_RedrawData(2);
}

// Any text other than "User" counts as Factory. When that kind is already up nothing happens, so
// the chosen row isn't lost. The LOCAL tally makes the two kind buttons follow.
void initStat(const char* choice)
{
    const int user = strcmp(choice, "User") == 0;
    if (user == TextureFileType)
        return;
    showList(user);
    SendDummyTally("LOCAL@Init Stat", user ? "User" : "Factory");
}

// Entering fills the tables, subscribes, then shows the lists. The user names come later, through
// tps_existence() and tps_name(), so the user list starts out grey.
int tps_create(int on)
{
    if (!on) {
        if (g_tpsSubscribed) {
            Net_SendCommandFormat("remove %s", g_existPath);
            Net_SendCommandFormat("remove %s", TPS "Set");
        }
        g_tpsSubscribed = false;
        return leaveResult();
    }
    g_tpsSubscribed = false;
    if (entry(&SpotModelID, true, kGreyLists) != ENTRY_WIDE)
        return 0;
    for (int i = 0; i < TEXTURE_FACTORY_PTNS; ++i) {
        snprintf(FactoryTexturePtn[i].number, sizeof FactoryTexturePtn[i].number, "%d", i + 1);
        snprintf(FactoryTexturePtn[i].name, sizeof FactoryTexturePtn[i].name, "Texture Pattern %d", i + 1);
    }
    // User names are blanked on each working entry, because the reference unit may be another one
    // than last time. Row 0 has number 101.
    for (int i = 0; i < TEXTURE_USER_PTNS; ++i) {
        snprintf(UserTexturePtn[i].number, sizeof UserTexturePtn[i].number, "%d", 101 + i);
        UserTexturePtn[i].name[0] = 0;
    }
    TDL_PutS(364, 96, G_hidariya);
    TDL_UpdateRect(364, 96, 364 + (G_hidariya ? G_hidariya->w : 0), 96 + (G_hidariya ? G_hidariya->h : 0));
    // Group 0 asks for "Exist@FXU1" and group 1 for "Exist@FXU2".
    snprintf(g_existPath, sizeof g_existPath, TPS "Exist@FXU%d", SpotModelID + 1);
    Net_SendCommandFormat("add %s", g_existPath);
    Net_SendCommandFormat("add %s", TPS "Set");
    g_tpsSubscribed = true;
    // The kind shown when the page was last left comes back; the Amp knob is the texture's.
    showList(TextureFileType);
    SendDummyTally("LOCAL@Init Stat", TextureFileType ? "User" : "Factory");
    NB_SetCommand(2, SL "Surface Select@Texture@Amp");
    showCurrent();
    return 0;
}

// Handles the tally that says which user patterns exist. A malformed value is logged and dropped,
// leaving the list as it was.
void tps_existence(const char* value)
{
    bool rows[TEXTURE_USER_PTNS];
    if (!spot_existence_rows(value, rows)) {
        Log_Output(3, kModule, "Texture Ptn Select: existence value [%s] dropped", value);
        return;
    }
    // Asks for the name of each existing pattern, counted from 1 in the path: row 4 on group 0
    // reads "Name@FXU1@5". The answers arrive as tallies and go to tps_name().
    for (int r = 0; r < TEXTURE_USER_PTNS; ++r) {
        if (rows[r])
            Net_SendCommandFormat("read " TPS "Name@FXU%d@%d", SpotModelID + 1, r + 1);
        // List 2 may be showing the factory patterns, whose rows must not take on the greying of
        // user patterns.
        if (TextureFileType == 1)
            LS_SetHStatus(2, r, rows[r] ? LST_NORMAL : LST_GREY);
    }
    if (TextureFileType == 1)
        LS_RedrawData(2);
}

// rest is what follows "Name@FXUn@" in the path and must be a whole number from 1 to the user
// table size. 5 goes to entry 4, which is pattern 105.
void tps_name(const char* rest, const char* value)
{
    long n;
    if (!wholeInt(rest, &n) || n < 1 || n > TEXTURE_USER_PTNS) {
        Log_Output(3, kModule, "Texture Ptn Select: name index [%s] dropped", rest);
        return;
    }
    TexturePtnRecord& p = UserTexturePtn[n - 1];
    snprintf(p.name, sizeof p.name, "%s", value);
    if (TextureFileType == 1) {
        // The user list may be up before the name came back: a named pattern is one to choose.
        LS_SetData(2, 1, (int)n - 1, p.name);
        LS_SetHStatus(2, (int)n - 1, p.name[0] ? LST_NORMAL : LST_GREY);
        LS_RedrawData(2);
    }
    // CurrentTexturePtn is a copy, so a name that arrives after the pattern was set has to be put
    // into it as well. Index 5 matches current number 105; an empty number reads as 0 and matches
    // none.
    if (atoi(CurrentTexturePtn.number) == 100 + n) {
        memcpy(CurrentTexturePtn.name, p.name, sizeof p.name);
        showCurrent();
    }
}

// Numbers pick the table: 1 to 30 the factory one, from 101 the user one, so 103 is user entry 2.
// Numbers in the gap or out of range leave the display unchanged.
void tps_set(const char* value)
{
    long t;
    if (!wholeInt(value, &t))
        return;
    if (t >= 1 && t <= TEXTURE_FACTORY_PTNS)
        CurrentTexturePtn = FactoryTexturePtn[t - 1];
    else if (t >= 101 && t <= 100 + TEXTURE_USER_PTNS)
        CurrentTexturePtn = UserTexturePtn[t - 101];
    else
        return;
    showCurrent();
}

// Takes tallies from the unit, presses of the LOCAL buttons, and moves of list 2 and knob 1. The
// list and the knob show one selection, TexturePtnSelect, so a move of either is carried over to
// the other.
int tps_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (fxu_refresh(type, 0x41560001))
        return 0;
    if (type == MSG_TALLY && ax && bx) {
        // The LOCAL tally handed on reuses the tally buffers: work on copies.
        char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
        snprintf(path, sizeof path, "%s", (const char*)ax);
        snprintf(value, sizeof value, "%s", (const char*)bx);
        // A prefix without the unit number, so the start-up setting of either unit switches the
        // list kind.
        static const char kInitStatus[] = "Engineering Setup@System@Start Up@Init Status@FXU";
        static const char kName1[] = TPS "Name@FXU1@", kName2[] = TPS "Name@FXU2@";
        if (strncmp(path, TPS "Exist", strlen(TPS "Exist")) == 0)
            tps_existence(value);
        else if (strncmp(path, kName1, sizeof kName1 - 1) == 0)
            tps_name(path + sizeof kName1 - 1, value);
        else if (strncmp(path, kName2, sizeof kName2 - 1) == 0)
            tps_name(path + sizeof kName2 - 1, value);
        else if (strcmp(path, TPS "Set") == 0)
            tps_set(value);
        else if (strncmp(path, kInitStatus, sizeof kInitStatus - 1) == 0)
            initStat(value);
    } else if (type == LMSG_BTNSEL && ax) {
        const char* path = (const char*)ax;
        if (strcmp(path, "LOCAL@Init Stat") == 0 && bx) {
            initStat((const char*)bx);
        } else if (strcmp(path, "LOCAL@TexturePtnSel@Set") == 0) {
            // A user pattern without a name isn't sent. The put doesn't change CurrentTexturePtn;
            // list 1 follows when the "Set" tally comes back through tps_set().
            if (TextureFileType == 1) {
                if (UserTexturePtn[TexturePtnSelect].name[0])
                    Net_SendCommandFormat("put " TPS "Set#%d", TexturePtnSelect + 101);
            } else {
                Net_SendCommandFormat("put " TPS "Set#%d", TexturePtnSelect + 1);
            }
        }
    } else if (type == LMSG_LISTSEL && (long)ax == 2) {
        const long r = (long)bx;
        if (r >= 0 && r < TexturePtnMax) {
            TexturePtnSelect = (int)r;
            // The knob shows the pattern number, so row 4 becomes 105 in the user list and 5 in
            // the factory list.
            NB_SetVar(1, r + (TextureFileType ? 101 : 1));
            LS_SetNowLine(2, (int)r);
            LS_RedrawData(2);
        }
    } else if (type == LMSG_KNOBVAR && (long)ax == 1) {
        // The reverse step: knob value 105 in the user list gives row 4. Values outside the list
        // shown are ignored.
        const long v = (long)bx, r = v - (TextureFileType ? 101 : 1);
        if (r >= 0 && r < TexturePtnMax) {
            TexturePtnSelect = (int)r;
            LS_SetNowLine(2, (int)r);
            LS_RedrawData(2);
        }
    }
    return 0;
}

// ================================================================ Copy/Swap

const char* const kLightNames[3][2] = {{"1", "Light 1"}, {"2", "Light 2"}, {"3", "Light 3"}};

// No paths are subscribed here, so leaving has nothing to remove and the result of entry() isn't
// needed. The lists are filled before it is called, so they show on a greyed page too.
int cs_create(int on)
{
    if (!on)
        return leaveResult();
    for (int list = 1; list <= 2; ++list) {
        for (int r = 0; r < 3; ++r) {
            LS_SetData(list, 0, r, kLightNames[r][0]);
            LS_SetData(list, 1, r, kLightNames[r][1]);
        }
        LS_SetNData(list, 3);
    }
    LS_SetNowLine(1, SelectLeft);
    LS_SetNowLine(2, SelectRight);
    NB_SetVar(1, SelectLeft + 1);
    NB_SetVar(2, SelectRight + 1);
    entry(&SpotModelID, true, kGreyLists);
    return 0;
}

int cs_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (fxu_refresh(type, 0x41560002))
        return 0;
    if (type == LMSG_LISTSEL && ((long)ax == 1 || (long)ax == 2)) {
        const long r = (long)bx;
        // The row is checked before it is stored, since the stored value goes into the command
        // later. The knob counts from 1, hence r + 1.
        if (r >= 0 && r <= 2) {
            ((long)ax == 1 ? SelectLeft : SelectRight) = (int)r;
            NB_SetVar((int)(long)ax, r + 1);
            LS_SetNowLine((int)(long)ax, (int)r);
            LS_RedrawData((int)(long)ax);
        }
    } else if (type == LMSG_KNOBVAR && ((long)ax == 1 || (long)ax == 2)) {
        const long v = (long)bx;
        if (v >= 1 && v <= 3) {
            ((long)ax == 1 ? SelectLeft : SelectRight) = (int)v - 1;
            LS_SetNowLine((int)(long)ax, (int)v - 1);
            LS_RedrawData((int)(long)ax);
        }
    } else if (type == LMSG_BTNSEL && ax) {
        const char* path = (const char*)ax;
        const char* verb = strcmp(path, "LOCAL@Copy/Swap@Copy") == 0   ? "Copy"
                           : strcmp(path, "LOCAL@Copy/Swap@Swap") == 0 ? "Swap"
                                                                        : nullptr;
        if (verb) {
            // The same light on both sides sends nothing. The command counts lights from 0: Light
            // 1 on the left and Light 3 on the right copy as "Copy#0,2".
            if (SelectLeft != SelectRight) {
                Net_SendCommandFormat("put " SL "Copy/Swap@%s#%d,%d", verb, SelectLeft, SelectRight);
                // From here on there is something to undo, so the button is freed.
                BT_SetDisable(54, 0);
            }
        } else if (strcmp(path, "LOCAL@Copy/Swap@Undo") == 0) {
            Net_SendCommandFormat("put " SL "Copy/Swap@Undo#true");
        }
    }
    return 0;
}

// ================================================================ Light pages

struct LightPage {
    // Counts from 0 and indexes GL_LightActive, whereas the names in the paths count from 1: light
    // 0 is "Light 1".
    int light;  // 0 to 2
    PageId id, colourId;
    const char* onOff;     // "...@Light N@Light N"
    const char* shape;     // "...@Light N@Shape"
    const char* pattern;   // "...@Light N@Shape@Angle@Shape Ptn"
    const char* speed;     // "...@Light N@Shape Speed"
    const char* spotMode;  // "...@Light N@Spot Mode"
};
// n has to be a string literal, as it is joined into each path. All paths are fixed text, so they
// can be compared and sent without building them at run time.
#define LIGHT_PAGE(i, n, id, colour)                                                                  \
    {i, id, colour, SL "Light " n "@Light " n, SL "Light " n "@Shape", SL "Light " n "@Shape@Angle@Shape Ptn", \
     SL "Light " n "@Shape Speed", SL "Light " n "@Spot Mode"}
// The page ids must be the ones in PageRows_FxuSpotLight, since the handlers pass them to
// fxu_refresh().
const LightPage kLights[3] = {
    LIGHT_PAGE(0, "1", 0x41560003, 0x41560004),
    LIGHT_PAGE(1, "2", 0x41560005, 0x41560006),
    LIGHT_PAGE(2, "3", 0x41560007, 0x41560008),
};
#undef LIGHT_PAGE
// One flag serves the three Light pages. It is cleared on every entry and every leave, so it
// speaks for the page entered last.
bool g_lightSubscribed = false;

int light_create(const LightPage& p, int on)
{
    // Light 1 works without a unit of mine; Lights 2 and 3 do nothing then.
    const bool needUnit = p.light != 0;
    if (!on) {
        if (g_lightSubscribed) {
            Net_SendCommandFormat("remove %s", p.shape);
            Net_SendCommandFormat("remove %s", p.pattern);
        }
        g_lightSubscribed = false;
        // Light 1 returns 1 on leaving even without a unit of mine, in keeping with its entry,
        // which doesn't need one.
        return p.light == 0 ? 1 : leaveResult();
    }
    g_lightSubscribed = false;
    if (entry(&shape_id, needUnit, kGreyLight) != ENTRY_WIDE)
        return 0;
    // Starts from "not pressed" and "no blocking mode"; the spot mode tally sets the second flag
    // again.
    shape_active = 0;
    spotmode_active = 0;
    Net_SendCommandFormat("add %s", p.shape);
    Net_SendCommandFormat("add %s", p.pattern);
    g_lightSubscribed = true;
    return 0;
}

// Brings the page in line with the unit. SendDummyTally() is called from here, so path and value
// must be copies, as light_proc() makes them.
void light_tally(const LightPage& p, const char* path, const char* value)
{
    if (strcmp(path, p.onOff) == 0) {
        GL_LightActive[p.light] = beginsT(value);
    } else if (strcmp(path, p.pattern) == 0) {
        long v;
        // Knob 1 belongs to whichever button holds the knobs. Without the check for owner 49, a
        // pattern tally would overwrite the value of, say, the light's own ambient knob.
        if (BT_GetKnobAssign() == 49 && wholeInt(value, &v))
            NB_SetVar(1, v);
    } else if (strcmp(path, p.speed) == 0) {
        if (BT_GetKnobAssign() == 49)
            Net_SendCommandFormat("add %s", p.pattern);
    } else if (strcmp(path, p.shape) == 0) {
        // The Shape button listens to "LOCAL@Shape", so the unit's tally is handed on under that
        // path to light it.
        SendDummyTally("LOCAL@Shape", value);
        shape_speed = beginsT(value);
        // Ring is greyed only when Shape is off and the mode is Parallel or Whole; with Shape on
        // it is usable in any mode. The spot mode branch works out the same condition, as either
        // tally may come first.
        BT_SetDisable(51, !shape_speed && spotmode_active);
    } else if (strcmp(path, p.spotMode) == 0) {
        spotmode_active = strcmp(value, "Parallel") == 0 || strcmp(value, "Whole") == 0;
        BT_SetDisable(51, spotmode_active && !shape_speed);
    }
}

int light_proc(const LightPage& p, int type, MsgArg ax, MsgArg bx)
{
    if (fxu_refresh(type, p.id))
        return 0;
    const int owner = BT_GetKnobAssign();
    // Runs on every message, so as soon as another button has taken the knobs, the next press of
    // Shape counts as a first press again.
    if (owner != 49)
        shape_active = 0;
    if (type == MSG_TALLY && ax && bx) {
        char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
        snprintf(path, sizeof path, "%s", (const char*)ax);
        snprintf(value, sizeof value, "%s", (const char*)bx);
        light_tally(p, path, value);
    } else if (type == LMSG_BTNSEL && IsLocalPath(ax, "Shape")) {
        // With Shape off, a press turns it on. With Shape on but its knobs not in hand, the first
        // press just takes the knobs, and a second one turns it off. Thus a user coming from the
        // Line knobs doesn't switch Shape off by accident.
        if (!shape_speed) {
            Net_SendCommandFormat("put %s#true", p.shape);
            Net_SendCommandFormat("add %s", p.pattern);
            shape_active = 1;
        } else if (shape_active) {
            Net_SendCommandFormat("put %s#false", p.shape);
            shape_active = 0;
        } else if (owner == 49) {
            Net_SendCommandFormat("add %s", p.pattern);
            shape_active = 1;
        }
    } else if (type == LMSG_KNOBVAR && (long)ax == 1 && owner == 49) {
        // The pattern is sent from here because the Shape button has a LOCAL path; the owner check
        // keeps moves of other buttons' knob 1 out of this item.
        Net_SendCommandFormat("put %s#%d", p.pattern, (int)(long)bx);
    } else if (type == LMSG_KNOBDEFAULT && (long)ax == 1 && owner == 49) {
        Net_SendCommandFormat("default %s", p.pattern);
    }
    return 0;
}

// ================================================================ Light Color Adjust

bool g_colourSubscribed = false;

// A local group variable is used, so entering a colour page doesn't touch shape_id.
int colour_create(const LightPage& p, int on)
{
    if (!on) {
        if (g_colourSubscribed)
            Net_SendCommandFormat("remove %s", p.pattern);
        g_colourSubscribed = false;
        return 1;
    }
    g_colourSubscribed = false;
    static const int kGrey[] = {17, 18, 19, 20, 0};
    int group;
    // A greyed page subscribes as well; just ENTRY_NONE stops here. The Light pages differ in that
    // they subscribe on ENTRY_WIDE alone.
    if (entry(&group, p.light != 0, kGrey) == ENTRY_NONE)
        return 0;
    // Every colour page holds its light's pattern path while shown, as the first one does, so
    // that leaving removes only what entering added.
    Net_SendCommandFormat("add %s", p.pattern);
    g_colourSubscribed = true;
    return 0;
}

int colour_proc(const LightPage& p, int type, MsgArg ax, MsgArg bx)
{
    if (fxu_refresh(type, p.colourId))
        return 0;
    const int owner = BT_GetKnobAssign();
    // Multiply greys the two fill source buttons, so knobs held by 19 or 20 would go on changing a
    // colour whose button can't be used. They are blanked and the owner is set to -1, for none.
    if (type == MSG_TALLY && ax && bx && strstr((const char*)ax, "Light Color Adjust@Fill Blending Mode") &&
        SameText((const char*)bx, "Multiply") && (owner == 19 || owner == 20)) {
        NB_CreateBlank();
        BT_SetKnobAssign(-1);
    }
    return 0;
}

// ProcDef takes plain functions without a page argument, so each light gets thin wrappers that
// bind its kLights entry. The digit in the names counts from 0.
#define LIGHT_FNS(i)                                                                                  \
    int light##i##_create(int on) { return light_create(kLights[i], on); }                            \
    int light##i##_proc(int t, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return light_proc(kLights[i], t, ax, bx); } \
    int colour##i##_create(int on) { return colour_create(kLights[i], on); }                          \
    int colour##i##_proc(int t, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return colour_proc(kLights[i], t, ax, bx); }
LIGHT_FNS(0)
LIGHT_FNS(1)
LIGHT_FNS(2)
#undef LIGHT_FNS
}  // namespace

// The message handler comes first and the create handler second. In the Light rows below the names
// are one apart: the page of Light 1 uses light0_proc and light0_create.
ProcDef pc_fxu_lighttrail_spotlighting = {spot_proc, spot_create};
ProcDef pc_fxu_lighttrail_spotlighting_textureptnsel = {tps_proc, tps_create};
ProcDef pc_fxu_lighttrail_spotlighting_copyswap = {cs_proc, cs_create};
ProcDef pc_fxu_lighttrail_spotlighting_light1 = {light0_proc, light0_create};
ProcDef pc_fxu_lighttrail_spotlighting_light2 = {light1_proc, light1_create};
ProcDef pc_fxu_lighttrail_spotlighting_light3 = {light2_proc, light2_create};
ProcDef pc_fxu_lighttrail_spotlighting_light1_lightcoloradjust = {colour0_proc, colour0_create};
ProcDef pc_fxu_lighttrail_spotlighting_light2_lightcoloradjust = {colour1_proc, colour1_create};
ProcDef pc_fxu_lighttrail_spotlighting_light3_lightcoloradjust = {colour2_proc, colour2_create};

// ================================================================ page rows

#define SPOT(...) PAGE_NAMES("FXU", "Light/Trail", "Spot Lighting", __VA_ARGS__)
// parent is the page one level up: 0x41560000 for the lists and the Light pages, and the Light
// page itself for its colour page.
#define SUB_FRAME(parent) PAGE_SLOT(OBJ_BA, &base_sub, parent), PAGE_SLOT(OBJ_VF, vf_fxu, 5), \
                          PAGE_SLOT(OBJ_HF, hf_fxu_lighttrail, 6)
// The knob slot holds the empty set nb_non, as the knobs on these pages come with the buttons
// pressed. LIST_PAGE takes a fixed knob table instead.
#define SUB_PAGE(id, names, parent, bt, pc)                                                       \
    {id, names,                                                                                   \
     PAGE_SLOTS(SUB_FRAME(parent), FXU_STATUS_SLOT, PAGE_SLOT(OBJ_BT, bt, 0), PAGE_SLOT(OBJ_NB, nb_non, 0),   \
                PAGE_SLOT(OBJ_PC, pc, 0)),                                                        \
     0}
#define LIST_PAGE(id, names, bt, ls, nb, pc)                                                        \
    {id, names,                                                                                    \
     PAGE_SLOTS(SUB_FRAME(0x41560000), PAGE_SLOT(OBJ_BT, bt, 0), PAGE_SLOT(OBJ_LS, ls, 0),         \
                PAGE_SLOT(OBJ_NB, nb, 0), PAGE_SLOT(OBJ_PC, pc, 0)),                               \
     0}
// The ids here are also written as text in the JUMP buttons, as numbers in kLights and in the
// fxu_refresh() calls. A page that is renumbered has to change in all of these.
const PageRecord PageRows_FxuSpotLight[] = {
    FXU_PAGE(0x41560000, PAGE_NAMES("FXU", "Light/Trail", "Spot Lighting"), 5, hf_fxu_lighttrail, 6,
             bt_fxu_lighttrail_spotlighting, &pc_fxu_lighttrail_spotlighting),
    LIST_PAGE(0x41560001, SPOT("Texture Ptn Select"), bt_fxu_lighttrail_spotlighting_textureptnsel,
              ls_fxu_lighttrail_spotlighting_textureptnsel, nb_fxu_lighttrail_spotlighting_textureptnsel,
              &pc_fxu_lighttrail_spotlighting_textureptnsel),
    LIST_PAGE(0x41560002, SPOT("Copy/Swap"), bt_fxu_lighttrail_spotlighting_copyswap,
              ls_fxu_lighttrail_spotlighting_copyswap, nb_fxu_lighttrail_spotlighting_copyswap,
              &pc_fxu_lighttrail_spotlighting_copyswap),
    SUB_PAGE(0x41560003, SPOT("Light 1"), 0x41560000, bt_fxu_lighttrail_spotlighting_light1,
             &pc_fxu_lighttrail_spotlighting_light1),
    SUB_PAGE(0x41560004, SPOT("Light 1", "Light Color Adjust"), 0x41560003,
             bt_fxu_lighttrail_spotlighting_light1_lightcoloradjust,
             &pc_fxu_lighttrail_spotlighting_light1_lightcoloradjust),
    SUB_PAGE(0x41560005, SPOT("Light 2"), 0x41560000, bt_fxu_lighttrail_spotlighting_light2,
             &pc_fxu_lighttrail_spotlighting_light2),
    SUB_PAGE(0x41560006, SPOT("Light 2", "Light Color Adjust"), 0x41560005,
             bt_fxu_lighttrail_spotlighting_light2_lightcoloradjust,
             &pc_fxu_lighttrail_spotlighting_light2_lightcoloradjust),
    SUB_PAGE(0x41560007, SPOT("Light 3"), 0x41560000, bt_fxu_lighttrail_spotlighting_light3,
             &pc_fxu_lighttrail_spotlighting_light3),
    SUB_PAGE(0x41560008, SPOT("Light 3", "Light Color Adjust"), 0x41560007,
             bt_fxu_lighttrail_spotlighting_light3_lightcoloradjust,
             &pc_fxu_lighttrail_spotlighting_light3_lightcoloradjust),
    PAGE_ROWS_END,
};
#undef LIST_PAGE
#undef SUB_PAGE
#undef SUB_FRAME
#undef SPOT
#undef TPS
#undef SL
