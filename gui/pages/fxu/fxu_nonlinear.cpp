// Non-Linear/Corner Pin menu of the FXU pages: the picker 0x41410000, which draws a grid of 30
// picture tiles itself and chooses the reference channel's non-linear effect, the controller
// every parameter page shares, Corner Pinning's controller and the menu's page rows.
#include "pages/fxu/fxu_nonlinear.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "pages/fxu/fxu_frame.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/pagekit.h"
#include "widgets/pc.h"
#include "widgets/rows.h"

// Runs the effect picker as a small loop of its own around the NonLinear table, which holds each
// tile's place, picture, value, page and drawing state. A touch only sends the value and remembers
// it in NonLinearSelected; the tally that comes back lights the tile and, if it matches the
// remembered value, opens the page. Touch, tally and entry merely set redraw, and the painting
// happens in the tick. The parameter pages look up their own tile by page id to learn whether the
// type can be used, so tile pages and page rows must agree.
#define TILE(caption, picture, value, page) {caption, 0, 0, 0, 0, nullptr, picture, value, page, 0, 0, 0, 0}
// Keeps a place in the grid and a page number free. The empty caption is what excludes it from
// touches and tallies.
#define BLANK(page) TILE("", "", "", page)
// The position in the table is the position on the screen, six tiles to a row, so removing an
// entry shifts all that follow. Page ids count the places with decimal digits: the tenth tile is
// 0x41410010, not 0x4141000a.
NonLinearTile NonLinear[NONLINEAR_TILES] = {
    TILE("Wave", "wave", "Wave", 0x41410001),
    TILE("Mosaic\nGlass", "mosaicglass", "Mosaic Glass", 0x41410002),
    TILE("Flag", "flag", "Flag", 0x41410003),
    TILE("Twist", "twist", "Twist", 0x41410004),
    TILE("Ripple", "ripple", "Ripple", 0x41410005),
    BLANK(0x41410006),
    TILE("Rings", "rings", "Rings", 0x41410007),
    TILE("Broken\nGlass", "brokenglass", "Broken Glass", 0x41410008),
    TILE("Flying\nBars", "flyingbars", "Flying Bars", 0x41410009),
    TILE("Blind", "blind", "Blind", 0x41410010),
    TILE("Split", "split", "Split", 0x41410011),
    TILE("Split Slide", "splitslide", "Split Slide", 0x41410012),
    TILE("Mirror", "mirror", "Mirror", 0x41410013),
    TILE("Multi\nMirror", "multimirror", "Multi Mirror", 0x41410014),
    TILE("Kaleido-\nscope", "kaleidoscope", "Kaleidoscope", 0x41410015),
    TILE("Lens", "lens", "Lens", 0x41410016),
    TILE("Circle", "circle", "Circle", 0x41410017),
    TILE("Panorama", "panorama", "Panorama", 0x41410018),
    TILE("Page Turn", "pageturn", "Page Turn", 0x41410019),
    TILE("Roll", "roll", "Roll", 0x41410020),
    TILE("Cylinder", "cylinder", "Cylinder", 0x41410021),
    TILE("Sphere", "sphere", "Sphere", 0x41410022),
    BLANK(0x41410023),
    BLANK(0x41410024),
    TILE("Explosion", "explosion", "Explosion", 0x41410025),
    TILE("Swirl", "swirl", "Swirl", 0x41410026),
    TILE("Melt", "melt", "Melt", 0x41410027),
    TILE("Character\nTrail", "charactertrail", "Character Trail", 0x41410028),
    BLANK(0x41410029),
    TILE("OFF", "", "", 0x414100ee),
};
#undef BLANK
#undef TILE

// The touched value still waiting for its tally, empty when none is pending.
char NonLinearSelected[32] = "";

// The first tab lists each value of the picker except the empty one of "OFF", so a new effect must
// be added here as well as to the tiles.
HFDef hf_fxu_nonlinear[] = {
    HF_ROW(1, "Non-Linear", 0x41410000, "FXU@Non Linear@Type#Flag", "FXU@Non Linear@Type#Wave",
           "FXU@Non Linear@Type#Mosaic Glass", "FXU@Non Linear@Type#Ripple", "FXU@Non Linear@Type#Swirl",
           "FXU@Non Linear@Type#Page Turn", "FXU@Non Linear@Type#Roll", "FXU@Non Linear@Type#Cylinder",
           "FXU@Non Linear@Type#Sphere", "FXU@Non Linear@Type#Character Trail", "FXU@Non Linear@Type#Twist",
           "FXU@Non Linear@Type#Circle", "FXU@Non Linear@Type#Panorama", "FXU@Non Linear@Type#Lens",
           "FXU@Non Linear@Type#Explosion", "FXU@Non Linear@Type#Melt", "FXU@Non Linear@Type#Mirror",
           "FXU@Non Linear@Type#Multi Mirror", "FXU@Non Linear@Type#Kaleidoscope", "FXU@Non Linear@Type#Split",
           "FXU@Non Linear@Type#Split Slide", "FXU@Non Linear@Type#Rings", "FXU@Non Linear@Type#Broken Glass",
           "FXU@Non Linear@Type#Flying Bars", "FXU@Non Linear@Type#Blind"),
    HF_ROW(2, "Corner\nPinning", 0x41420000, "FXU@Non Linear/Corner Pin@Corner Pinning@Corner Pinning#true"),
    HF_END,
};

// Can only be true on model 32. There bit 0 of the flags bars a single type, while reference 2
// together with signal format 1 bars every type whatever its flags, "OFF" included.
bool NonLinear_Unavailable(int flags)
{
    if (getFxuReferenceModel() != 32)
        return false;
    return (flags & 1) || (SYS_FXUReference == 2 && SYS_SignalFormat == 1);
}

namespace {

const char* const kType = "FXU@Non Linear@Type";
bool g_loaded = false;

// Clearing the pointers and g_loaded lets a second call find nothing to free, and lets the next
// entry to the picker load the pictures again.
void freePictures()
{
    for (NonLinearTile& t : NonLinear) {
        if (t.picture)
            SDL_FreeSurface(t.picture);
        t.picture = nullptr;
    }
    g_loaded = false;
}

// The pictures and rectangles, once a start-up: a missing or unreadable file is logged once and
// its tile drawn without a picture.
void loadOnce()
{
    if (g_loaded)
        return;
    // Kept apart from g_loaded, which freePictures resets: a reload would otherwise register the
    // exit handler once more.
    static bool registered = false;
    if (!registered) {
        registered = true;
        atexit(freePictures);
    }
    for (int i = 0; i < NONLINEAR_TILES; ++i) {
        NonLinearTile& t = NonLinear[i];
        // Tile 9 (Blind) lands in column 3, row 1, which gives x 408 to 477 and y 183 to 255.
        const int column = i % 6, row = i / 6;
        t.x1 = 138 + 90 * column;
        t.x2 = 207 + 90 * column;
        t.y1 = 103 + 80 * row;
        t.y2 = 175 + 80 * row;
        // Comes after the rectangle is set, because tiles without a picture are drawn too and
        // "OFF" must be touchable.
        if (!t.picture_name[0])
            continue;
        char file[128];
        snprintf(file, sizeof file, "graphics/nonlinear/%s.png", t.picture_name);
        t.picture = TDL_LoadBmp(file);
        if (!t.picture)
            Log_Output(9, 10, "Can't load graphics file: [%s]", file);
    }
    // Set even when some files failed, so that a missing picture is not looked for and logged at
    // every entry.
    g_loaded = true;
}

// Paints from back to front: ground, picture field, picture, caption. The caller clears redraw;
// the press and selected states are only read here.
void drawTile(const NonLinearTile& t)
{
    const char* caption = t.caption;
    if (NonLinear_Unavailable(t.flags)) {
        TDL_FillRectS(t.x1, t.y1, t.x2, t.y2, 0x000000);
        TDL_FillRectS(t.x1 + 4, t.y1 + 4, t.x2 - 4, t.y1 + 46, 0x000000);
        TDL_PutS(t.x1 + 11, t.y1 + 8, t.picture);
        TDL_SymbolCS(t.x1, t.y1 + 46, t.x2, t.y2, caption, 1, 0xFFFFFF);
        // Has to come last, as it darkens the finished tile with its picture and caption.
        TDL_FillRectAS(t.x1, t.y1, t.x2, t.y2, 0x000000, 128);
    } else {
        // At rest the picture sits 2 pixels up and left of its pressed place: with x1 at 138 it is
        // drawn at 149, and at 151 while pressed. The jump is what makes the tile look pushed in.
        const int p = t.press > 0 ? 1 : 0, s = p ? 0 : -2;
        TDL_FillRectS(t.x1, t.y1, t.x2, t.y2, t.selected ? 0xC07216 : 0x000000);
        TDL_FillRectS(t.x1 + s + 6, t.y1 + s + 6, t.x2 + s - 2, t.y1 + s + 48, 0x000000);
        TDL_PutS(t.x1 + s + 13, t.y1 + s + 10, t.picture);
        TDL_SymbolCS(t.x1 + 2 * p, t.y1 + s + 48, t.x2 + 2 * p, t.y2 + 2 * p, caption, 1,
                     t.selected ? 0x000000 : 0xFFFFFF);
        // The frame shows as long as the press time runs, whether or not the tile is selected.
        if (p)
            TDL_RectS(t.x1, t.y1, t.x2, t.y2, 0xE48B1B);
    }
    TDL_UpdateRect(t.x1, t.y1, t.x2, t.y2);
}

int picker_create(int on)
{
    // Takes back the subscription made on entry; the two must stay paired.
    if (!on) {
        Net_SendCommandFormat("remove %s", kType);
        return 1;
    }
    // Must precede the first tick and touch, since both use the rectangles it computes.
    loadOnce();
    for (NonLinearTile& t : NonLinear) {
        t.selected = 0;
        t.press = 0;
        // Makes the first tick paint all tiles; nothing is drawn here.
        t.redraw = 1;
    }
    Net_SendCommandFormat("add %s", kType);
    // A value left from an earlier visit would let the first tally jump straight to a page, when
    // it should only show the current type.
    NonLinearSelected[0] = 0;
    return 0;
}

// Does not light the tile, which waits for the tally, so the screen shows what was reported and
// not what was asked for.
void picker_touch(int x, int y)
{
    for (NonLinearTile& t : NonLinear) {
        // The edges belong to the tile. Rectangles are 70 pixels wide at steps of 90 and 73 high
        // at steps of 80, so a point hits one tile at most and the loop needs no break.
        if (x < t.x1 || x > t.x2 || y < t.y1 || y > t.y2)
            continue;
        if (!t.caption[0] || NonLinear_Unavailable(t.flags))
            continue;
        Net_SendCommandFormat("put %s#%s", kType, t.value);
        // Press time left, counted down by the elapsed value of each tick.
        t.press = 150;
        t.redraw = 1;
        // The latest touch replaces an earlier one still pending. "OFF" copies an empty value and
        // so cancels a pending page change.
        qlx_strncpy(NonLinearSelected, t.value, sizeof NonLinearSelected);
    }
}

// A tally lights the tile of its value; it opens that tile's page only when it confirms the
// touch still pending. A blank tile never matches, and an empty value never opens anything:
// the "OFF" tile (the only one with an empty value) has no page.
void picker_tally(const char* v)
{
    for (NonLinearTile& t : NonLinear) {
        // Only a tile that was lit is marked for redraw, which keeps the rest of the grid from
        // being repainted. A value that matches no tile leaves all of them dark.
        if (t.selected) {
            t.selected = 0;
            t.redraw = 1;
        }
        // The caption test is needed because blank tiles share the empty value of "OFF" and would
        // light up with it.
        if (!t.caption[0] || strcmp(t.value, v) != 0)
            continue;
        t.selected = 1;
        t.redraw = 1;
        // Touching Wave stores "Wave"; the tally "Wave" then opens 0x41410001 and clears the
        // store. A second "Wave", set from elsewhere, only lights the tile, and a "Flag" arriving
        // in between leaves the pending touch alone.
        if (v[0] && strcmp(v, NonLinearSelected) == 0) {
            GL_CreatePage = t.page;
            NonLinearSelected[0] = 0;
        }
    }
}

void picker_tick(int elapsed)
{
    for (NonLinearTile& t : NonLinear) {
        if (t.press > 0) {
            t.press -= elapsed;
            // With ticks of 60 a press goes 150, 90, 30 and then below 1: it is set to 0 and the
            // tile is redrawn raised in that same tick.
            if (t.press < 1) {
                t.press = 0;
                t.redraw = 1;
            }
        }
        // Several changes between two ticks end in a single repaint.
        if (t.redraw) {
            drawTile(t);
            t.redraw = 0;
        }
    }
}

int picker_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK: picker_tick((int)(long)ax); break;
    case MSG_DOWN: picker_touch((int)(long)ax, (int)(long)bx); break;
    // The value is tested for null before picker_tally compares it as a string.
    case MSG_TALLY:
        if (bx && IsPath(ax, kType))
            picker_tally((const char*)bx);
        break;
    case LMSG_FXUREFCHANGE: Page_AskAgain(); break;
    default: break;
    }
    return 0;
}

// ---- Parameter pages: greyed whole when the type cannot be used on the reference channel.

int param_create(int on)
{
    if (!on)
        return 1;
    // Stays 0 for a page that has no tile, so such a page is greyed only by the reference and
    // format rule.
    int flags = 0;
    for (const NonLinearTile& t : NonLinear)
        if (t.page == GL_NowPage)
            flags = t.flags;
    if (NonLinear_Unavailable(flags))
        BT_SetAllDisable(1);
    return 0;
}

// One controller serves all parameter pages, so it passes the current page id where other
// controllers pass a fixed one.
int param_proc(int type, MsgArg, MsgArg, MsgArg, MsgArg)
{
    fxu_refresh(type, GL_NowPage);
    return 0;
}

// ---- Corner Pinning.

const char* const kCombinerJump = "LOCAL@FXU@Non Linear/Corner Pin@ConerPinning@GLBEFF Combiner Priority";

int cornerpin_create(int on)
{
    if (!on)
        return 1;
    const FxuRef r = FxuRef_Now();
    // r.has is tested first, so fxu_maskless is asked only about an existing reference.
    if (r.has && fxu_maskless(r))
        BT_SetAllDisable(1);
    return 0;
}

int cornerpin_proc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    if (fxu_refresh(type, 0x41420000))
        return 0;
    if (type == LMSG_BTNSEL && IsPath(ax, kCombinerJump)) {
        // The combiner priority page of the reference channel's group.
        const int byte = SYS_FXUReference & 0xFF;
        // The low four bits decide first. A reference of 0x02 opens 0x42110000, 0x20 opens
        // 0x42210000, and 0x12 still goes to the first; 0 opens nothing.
        if (byte & 0x0F)
            GL_CreatePage = 0x42110000;
        else if (byte > 15)
            GL_CreatePage = 0x42210000;
    }
    return 0;
}

}  // namespace

// Makes the release callable from other files, as freePictures itself is local to this one.
void NonLinear_FreePictures() { freePictures(); }

ProcDef pc_fxu_nonlinear_type = {picker_proc, picker_create};
ProcDef pc_fxu_nonlinear_xxxx = {param_proc, param_create};
ProcDef pc_fxu_corner_pinning = {cornerpin_proc, cornerpin_create};

// ================================================================ page rows

#define NL(name) PAGE_NAMES("FXU", "Non Linear/Corner Pin", "Non Linear", name)
// Parameter pages differ only in id, name and button table. The id must be the page of the
// matching tile, or neither the picker nor param_create finds the other side.
#define PARAM(id, name, bt)                                                                         \
    PAGE_ROW(id, NL(name),                                                                          \
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_sub, 0x41410000), PAGE_SLOT(OBJ_VF, vf_fxu, 4),     \
                        PAGE_SLOT(OBJ_HF, hf_fxu_nonlinear, 1), FXU_STATUS_SLOT, PAGE_SLOT(OBJ_BT, bt, 0), \
                        PAGE_SLOT(OBJ_NB, nb_non, 0), PAGE_SLOT(OBJ_PC, &pc_fxu_nonlinear_xxxx, 0)))
// The picker's row names no button table because it draws and hit-tests its tiles itself. The page
// ids of the blank tiles and of "OFF" have no row here, which is why picker_tally must not open
// them.
const PageRecord PageRows_FxuNonLinear[] = {
    PAGE_GROUP_ROW(0x41410000, PAGE_NAMES("FXU", "Non Linear/Corner Pin", "Non Linear"),
                   PAGE_MAIN_FRAME(vf_fxu, 4, hf_fxu_nonlinear, 1), PAGE_NB(nb_non), PAGE_PC(pc_fxu_nonlinear_type)),
    PARAM(0x41410001, "Wave", bt_fxu_nonlinear_type_wave),
    PARAM(0x41410002, "Mosaic Glass", bt_fxu_nonlinear_type_mosaicglass),
    PARAM(0x41410003, "Flag", bt_fxu_nonlinear_type_flag),
    PARAM(0x41410004, "Twist", bt_fxu_nonlinear_type_twist),
    PARAM(0x41410005, "Ripple", bt_fxu_nonlinear_type_ripple),
    PARAM(0x41410007, "Rings", bt_fxu_nonlinear_type_rings),
    PARAM(0x41410008, "Broken Glass", bt_fxu_nonlinear_type_brokenglass),
    PARAM(0x41410009, "Flying Bars", bt_fxu_nonlinear_type_flyingbars),
    PARAM(0x41410010, "Blind", bt_fxu_nonlinear_type_blind),
    PARAM(0x41410011, "Split", bt_fxu_nonlinear_type_split),
    PARAM(0x41410012, "Split Slide", bt_fxu_nonlinear_type_splitslide),
    PARAM(0x41410013, "Mirror", bt_fxu_nonlinear_type_mirror),
    PARAM(0x41410014, "Multi Mirror", bt_fxu_nonlinear_type_multimirror),
    PARAM(0x41410015, "Kaleidoscope", bt_fxu_nonlinear_type_kaleidoscope),
    PARAM(0x41410016, "Lens", bt_fxu_nonlinear_type_lens),
    PARAM(0x41410017, "Circle", bt_fxu_nonlinear_type_circle),
    PARAM(0x41410018, "Panorama", bt_fxu_nonlinear_type_panorama),
    PARAM(0x41410019, "Page Turn", bt_fxu_nonlinear_type_pageturn),
    PARAM(0x41410020, "Roll", bt_fxu_nonlinear_type_roll),
    PARAM(0x41410021, "Cylinder", bt_fxu_nonlinear_type_cylinder),
    PARAM(0x41410022, "Sphere", bt_fxu_nonlinear_type_sphere),
    PARAM(0x41410025, "Explosion", bt_fxu_nonlinear_type_explosion),
    PARAM(0x41410026, "Swirl", bt_fxu_nonlinear_type_swirl),
    PARAM(0x41410027, "Melt", bt_fxu_nonlinear_type_melt),
    PARAM(0x41410028, "Character Trail", bt_fxu_nonlinear_type_charatrail),
    PAGE_ROW(0x41420000, PAGE_NAMES("FXU", "Non Linear/Corner Pin", "Corner Pinning"),
             PAGE_SLOTS(FXU_FRAME_SLOTS(4, hf_fxu_nonlinear, 2), FXU_STATUS_SLOT,
                        PAGE_SLOT(OBJ_BT, bt_fxu_corner_pinning, 0), PAGE_SLOT(OBJ_NB, nb_non, 0),
                        PAGE_SLOT(OBJ_PC, &pc_fxu_corner_pinning, 0))),
    PAGE_ROWS_END,
};
#undef PARAM
#undef NL
