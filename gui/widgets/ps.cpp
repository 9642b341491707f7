// Wipe pattern selector: the seven layers of switcher wipe patterns, their icons, the layer
// buttons, the touch that sends a pattern and the tally that lights it.
#include "widgets/ps.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/tdl.h"
#include "util/log.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/psel.h"
#include "widgets/rows.h"

// Starts with layers at -1, so PS_Proc ignores messages until PS_Create has set a selector up.
PtnSelectRecord PtnSelect = {-1, "", nullptr, nullptr};
// Layer outlives a selector: the next one opens on the layer shown last, unless PS_Create has to
// reset it.
PsState PS_State = {24, 0, -1, 0, 0, {}, 0};

// ---------------------------------------------------------------- knob tables

KnobDef nb_me_wipe_ptn49[] = {
    NB_ROW(1, "Number", NBF_INT, 2, 16, "~@Enhanced@Number", 1),
    NB_END,
};
KnobDef nb_me_wipe_mosaic1[] = {
    NB_ROW(1, "H Size", NBF_2DEC, 0, 100, "~@Mosaic@H Size", 10),
    NB_ROW(2, "V Size", NBF_2DEC, 0, 100, "~@Mosaic@V Size", 10),
    NB_ROW(3, "Random", NBF_2DEC, 0, 100, "~@Mosaic@Random", 10),
    NB_END,
};
KnobDef nb_me_wipe_mosaic3[] = {
    NB_ROW(1, "Size", NBF_2DEC, 0, 100, "~@Mosaic@Size", 10),
    NB_ROW(2, "Angle", NBF_2DEC, -100, 100, "~@Mosaic@Angle", 10),
    NB_END,
};
KnobDef nb_me_wipe_random273[] = {
    NB_ROW(1, "Random", NBF_2DEC, 0, 100, "~@Random@Random", 10),
    NB_END,
};
KnobDef nb_me_wipe_dust274[] = {
    NB_ROW(1, "Dust Size", NBF_2DEC, 0, 100, "~@Dust@Size", 10),
    NB_ROW(2, "Density", NBF_2DEC, 0, 100, "~@Dust@Density", 10),
    NB_END,
};

// The mask pattern's size, softness and position: the daemon's mask items (below Position/Size,
// which the mask's Pattern Select shares), the position over the picture of the format and
// aspect (the ranges of the Mask page's Position/Size knobs).
#define MASK_ITEM "FXU@Video Modify@Mask@Position/Size@"
#define MASK_TABLE(name, hRange, vRange)                                               \
    KnobDef name[] = {                                                                 \
        NB_ROW(1, "Size", NBF_2DEC, 0, 100, MASK_ITEM "Size", 10),                     \
        NB_ROW(2, "Soft", NBF_2DEC, 0, 100, MASK_ITEM "Soft", 10),                     \
        NB_ROW(4, "Position H", NBF_2DEC, -(hRange), hRange, MASK_ITEM "X", 10),      \
        NB_ROW(5, "Position V", NBF_2DEC, -(vRange), vRange, MASK_ITEM "Y", 10),      \
        NB_END,                                                                        \
    };
// Each pair of ranges has the proportion of its aspect: 8 x 6 and 24 x 18 are 4:3, 8 x 4.5 and 32
// x 18 are 16:9. maskTable picks among the four.
MASK_TABLE(nb_fxu_videomodify_mask_ptnsel1, 8, 6)
MASK_TABLE(nb_fxu_videomodify_mask_ptnsel2, 8, 4.5)
MASK_TABLE(nb_fxu_videomodify_mask_ptnsel3, 24, 18)
MASK_TABLE(nb_fxu_videomodify_mask_ptnsel4, 32, 18)
#undef MASK_ITEM
#undef MASK_TABLE

// ---------------------------------------------------------------- the patterns

const char* const LayerName[PS_LAYERS] = {
    "Standard", "Enhanced", "Rotary", "Mosaic 1", "Mosaic 2", "Mosaic 3", "Random\n/Dust",
};

// The icon stays null here; loadIcons fills it in.
#define P(n) {n, nullptr, nullptr}
#define K(n, table) {n, table, nullptr}
#define M1(n) {n, nb_me_wipe_mosaic1, nullptr}
#define M3(n) {n, nb_me_wipe_mosaic3, nullptr}
// Rows with fewer than 25 entries are zero-filled, and pattern 0 marks an empty place. 304 is
// listed twice: in the Standard layer it has place 24, offered only when MaxPattern is 25, and in
// Enhanced place 8.
WipePatternEntry WipePattern[PS_LAYERS][PS_PLACES] = {
    {P(1), P(2), P(3), P(4), P(5), P(6), P(7), P(8), P(9), P(10), P(11), P(12), P(13), P(14),
     P(15), P(16), P(17), P(18), P(19), P(20), P(21), P(22), P(23), P(24), P(304)},
    {P(26), P(27), P(29), K(49, nb_me_wipe_ptn49), P(300), P(301), P(302), P(303), P(304)},
    {P(100), P(101), P(102), P(103), P(104), P(105), P(106), P(107), P(150), P(151), P(156),
     P(158), P(160), P(162), P(516), P(518), P(604), P(606), P(624), P(661)},
    {M1(200), M1(201), M1(202), M1(203), M1(206), M1(207), M1(208), M1(209), M1(210), M1(211),
     M1(212), M1(213), M1(224), M1(225), M1(226), M1(227), M1(228), M1(229), M1(230), M1(231),
     M1(232), M1(233), M1(234), M1(235)},
    {M1(236), M1(237), M1(238), M1(239), M1(240), M1(241), M1(242), M1(243), M1(244), M1(245),
     M1(246), M1(247), M1(250), M1(251), M1(252), M1(253), M1(254), M1(255), M1(256), M1(257),
     M1(260), M1(261), M1(262), M1(263)},
    {M1(264), M1(265), M1(266), M1(267), M1(268), M1(269), M3(220), M3(221), M3(222), M3(223)},
    {P(270), P(271), P(272), K(273, nb_me_wipe_random273), K(274, nb_me_wipe_dust274)},
};
#undef P
#undef K
#undef M1
#undef M3

// ---------------------------------------------------------------- geometry and state tests

int PS_PlaceX(int i) { return 138 + 90 * (i % 6); }
// Six places to a row: place 7 is column 1 of row 1, at x 228, y 165.
int PS_PlaceY(int i) { return 85 + 80 * (i / 6); }
int PS_LayerX(int i) { return 120 + 95 * (i % 6); }
// Six buttons to a row as well, so the seventh layer's button starts a second row at x 120, y 465.
int PS_LayerY(int i) { return 410 + 55 * (i / 6); }

namespace {

PsState& S = PS_State;

bool up() { return PtnSelect.layers >= 0; }

bool layerButtonsShown() { return PtnSelect.layers != 0 && !RefSwr_Qlx1444(); }

// The SUB banks' Wipe Main Pattern pages offer the Standard layer only.
bool standardOnly()
{
    return GL_NowPage == 0x15510000 || GL_NowPage == 0x16510000 || GL_NowPage == 0x17510000 ||
           GL_NowPage == 0x18510000;
}

// Decides the grey look in drawPlaces. The first test reads the second-highest byte of the page
// number: 0x15510000 gives 0x51.
bool greyedOut()
{
    if (PSel_MainSubForbidden() && ((GL_NowPage >> 16) & 0xFF) == 0x51)
        return true;
    return (GL_NowPage == 0x24220002 || GL_NowPage == 0x24220004) &&
           (isSingleProc_DualLink() || SYS_3DMode == 1);
}

// Every icon once a run; a number listed twice shares one icon (and one log line).
void loadIcons()
{
    // Walks the two-dimensional table as one run: index i is layer i / 25, place i % 25.
    WipePatternEntry* all = &WipePattern[0][0];
    const int n = PS_LAYERS * PS_PLACES;
    for (int i = 0; i < n; ++i) {
        WipePatternEntry& e = all[i];
        if (e.pattern <= 0 || e.icon)
            continue;
        int first = 0;
        // Needs no bound, since the scan stops at i itself at the latest.
        while (all[first].pattern != e.pattern)
            ++first;
        if (first < i) {
            // The earlier entry has already been handled, so its icon is final, even when loading
            // failed and left it null. Both entries then hold the same surface, which must not be
            // freed once per entry.
            e.icon = all[first].icon;
            continue;
        }
        char name[64];
        snprintf(name, sizeof name, "graphics/ptn/%d.png", e.pattern);
        e.icon = TDL_LoadBmp(name);
        if (!e.icon)
            Log_Output(9, 7, "Can't load pattern: %s\n", name);
    }
}

// ---------------------------------------------------------------- drawing

void drawLayers()
{
    // Cleared before the early return, so that hidden buttons don't bring the tick back here every
    // time.
    S.Layer_redraw = 0;
    if (!layerButtonsShown())
        return;
    const bool one = standardOnly();
    // A layer left over from another page or chosen by a tally is pulled back to Standard.
    // PSel_Tick tests the places' mark after this function, so the grid follows in the same tick.
    if (one && S.Layer != 0) {
        S.Layer = 0;
        S.Select_redraw = 1;
    }
    for (int i = 0; i < (one ? 1 : PS_LAYERS); ++i)
        PSel_DrawButton(PS_LayerX(i), PS_LayerY(i), i == S.Layer, LayerName[i], 10);
}

void drawPlaces()
{
    S.Select_redraw = 0;
    const bool grey = greyedOut();
    bool takeKnobs = false;
    // An index outside the table falls back to layer 0 for drawing; S.Layer itself is left alone.
    const int layer = S.Layer >= 0 && S.Layer < PS_LAYERS ? S.Layer : 0;
    for (int i = 0; i < S.MaxPattern; ++i) {
        const int x = PS_PlaceX(i), y = PS_PlaceY(i);
        // The cleared area is two pixels larger each way than the 70 x 73 place, because a pressed
        // place is drawn shifted by 2 and reaches x + 71, y + 74. Without this, its edge would
        // remain after release.
        TDL_FillRectS(x, y, x + 71, y + 74, PSEL_GROUND);
        const WipePatternEntry& e = WipePattern[layer][i];
        if (e.pattern == 0) {
            TDL_FillRectS(x, y, x + 69, y + 72, 0x000000);
        } else {
            const int d = S.Select_pushed[i] > 0 ? 2 : 0;
            const int xp = x + d, yp = y + d;
            const bool lit = e.pattern == S.Select;
            unsigned frame = 0x000000;
            // The colour tells whether the tallied pattern brings its own knobs; a greyed one gets
            // the plain lit frame.
            if (lit)
                frame = e.knobs && !grey ? PSEL_LIT_KNOBS : PSEL_LIT;
            TDL_FillRectS(xp, yp, xp + 69, yp + 72, frame);
            TDL_PutS(xp + 4, yp + 4, e.icon);
            if (grey)
                TDL_FillRectAS(xp + 4, yp + 4, xp + 65, yp + 50, 0x000000, 200);
            char number[16];
            snprintf(number, sizeof number, "%3d", e.pattern);
            TDL_SymbolS(xp + 23, yp + 57, number, 5, grey ? PSEL_GREY : 0xFFFFFF);
            if (grey && lit && e.knobs)
                takeKnobs = true;
        }
        TDL_UpdateRect(x, y, x + 71, y + 74);
    }
    // A greyed page must not keep the lit pattern's own knob table, which tally puts into the
    // column, so the column is blanked once after the loop.
    if (takeKnobs) {
        Page_SetKnobAssign(-1);
        NB_CreateBlank();
    }
}

// ---------------------------------------------------------------- messages

const KnobDef* maskTable()
{
    // Read when a tally arrives, so a change of format or aspect reaches the knob column only with
    // the next new pattern. HD with aspect 0, for example, takes the 24 x 18 table.
    const bool hd = SYS_SignalFormat != 0, wide = SYS_ScreenAspect != 0;
    if (!hd)
        return wide ? nb_fxu_videomodify_mask_ptnsel2 : nb_fxu_videomodify_mask_ptnsel1;
    return wide ? nb_fxu_videomodify_mask_ptnsel4 : nb_fxu_videomodify_mask_ptnsel3;
}

// A layer button only changes what is shown and sends nothing; a place sends its pattern but
// doesn't light it, as S.Select changes only when the tally comes back.
void touchDown(int x, int y)
{
    if (BA_IsDefaultButton())
        return;
    if (layerButtonsShown()) {
        const int n = standardOnly() ? 1 : PS_LAYERS;
        for (int i = 0; i < n; ++i)
            if (PSel_OnButton(x, y, PS_LayerX(i), PS_LayerY(i))) {
                S.Layer = i;
                S.Layer_redraw = S.Select_redraw = 1;
            }
    }
    for (int i = 0; i < S.MaxPattern; ++i) {
        const int px = PS_PlaceX(i), py = PS_PlaceY(i);
        // Both edges count, giving 70 x 73 pixels; touches in the gaps between places match
        // nothing.
        if (x < px || x > px + 69 || y < py || y > py + 72)
            continue;
        // Tested after the hit, so layers can still be browsed on a refused page while no pattern
        // is sent.
        if (PSel_MainSubForbidden())
            return;
        const int n = WipePattern[S.Layer][i].pattern;
        if (n != 0) {
            Net_SendCommandFormat("put %s#%d", PtnSelect.path, n);
            // Starts the shifted look, which PSel_Tick counts down and then redraws.
            S.Select_pushed[i] = PSEL_PRESS_MS;
            S.Select_redraw = 1;
        }
        return;
    }
}

// Takes in the switcher's answer for the subscribed path: lights the pattern, fills the knob
// column and turns to the pattern's layer. Drawing is left to the next tick.
void tally(const char* path, const char* value)
{
    if (!path || !PtnSelect.path[0] || strcmp(path, PtnSelect.path) != 0)
        return;
    int n = 0;
    // A repeat of the lit number is dropped, so it neither rebuilds the knob column nor pulls the
    // user back from a layer being browsed.
    if (!PSel_ParseNumber(value, &n) || n == 0 || n == S.Select)
        return;
    S.Select = n;
    S.Select_redraw = 1;
    // Here the pattern is only lit: the layer stays at the 0 set by PS_Create and the knob column
    // is not touched.
    if (RefSwr_Qlx1444())
        return;
    // Places run in the outer loop, so a number listed twice opens the layer where its place is
    // lower: 304 is met at place 8 of Enhanced before place 24 of Standard. Swapping the loops
    // would change that.
    for (int p = 0; p < PS_PLACES; ++p)
        for (int l = 0; l < PS_LAYERS; ++l) {
            const WipePatternEntry& e = WipePattern[l][p];
            if (e.pattern != n)
                continue;
            if (e.knobs) {
                PSel_PatternKnobs(e.knobs, n);
            } else if (!PtnSelect.knobs) {
                NB_CreateBlank();
            } else {
                // PS_KNOBS_FXU_MASK is a marker, not an address, and must be replaced by a real
                // table before NB_Create sees it.
                const KnobDef* t = PtnSelect.knobs == PS_KNOBS_FXU_MASK ? maskTable() : PtnSelect.knobs;
                NB_Create((void*)t, PtnSelect.knob_title);
            }
            S.Layer = l;
            S.Layer_redraw = 1;
            return;
        }
    // A number found in no layer, such as 25, shows Standard with nothing lit and leaves the knob
    // column as it was.
    S.Layer = 0;
    S.Layer_redraw = 1;
}

}  // namespace

int PS_Create(void* definition, int argument)
{
    // Must come first, because DecodeCommand below overwrites the old path that has to be
    // unsubscribed.
    if (up() && PtnSelect.path[0])
        Net_SendCommandFormat("remove %s", PtnSelect.path);
    if (!definition) {
        // The path text stays behind, but with layers at -1 up() fails, so a second takedown sends
        // no further remove.
        PtnSelect.layers = -1;
        return -1;
    }
    if (!S.IsInit) {
        loadIcons();
        S.IsInit = 1;
    }
    const PtnSelectDef* d = (const PtnSelectDef*)definition;
    // Negative values become 0, since -1 would mean that no selector is up.
    PtnSelect.layers = d->layers > 0 ? d->layers : 0;
    DecodeCommand(PtnSelect.path, d->path ? d->path : "", sizeof PtnSelect.path);
    PtnSelect.knobs = d->knobs;
    // Only the pointers are kept, for the table as for the title, so both must outlive the
    // selector; the path has its own buffer.
    PtnSelect.knob_title = d->knob_title;
    S.MaxPattern = argument == PS_ARG_25 ? 25 : 24;
    if (RefSwr_Qlx1444())
        S.Layer = 0;
    if (S.Layer < 0 || S.Layer >= PS_LAYERS)
        S.Layer = 0;
    // No pattern number in the table is -1, so the first tally passes the repeat test and sets up
    // layer and knobs.
    S.Select = -1;
    memset(S.Select_pushed, 0, sizeof S.Select_pushed);
    // Nothing is drawn here; the first tick does it.
    S.Layer_redraw = S.Select_redraw = 1;
    // Subscribed last, when the path and state that tally relies on are in place.
    if (PtnSelect.path[0])
        Net_SendCommandFormat("add %s", PtnSelect.path);
    return 0;
}

int PS_Proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (!up())
        return 0;
    switch (type) {
    case MSG_TICK:
        // For a tick, ax carries the elapsed time taken off the press looks.
        PSel_Tick(&S.Layer_redraw, drawLayers, &S.Select_redraw, drawPlaces, S.Select_pushed,
                  PS_PLACES, (int)ax);
        break;
    case MSG_DOWN: touchDown((int)ax, (int)bx); break;
    case MSG_TALLY: tally((const char*)ax, (const char*)bx); break;
    default: break;
    }
    return 0;
}
