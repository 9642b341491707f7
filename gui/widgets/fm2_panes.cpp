// Frame-memory widget with folders: the output pane (PROC panes, output-select buttons, pair
// button) and the clip timecode pane, drawn from the widget state and touched.
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/timecode.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "services/fmmodel.h"
#include "widgets/fm2_internal.h"
#include "widgets/nb.h"

namespace {

// Draws the two large output pictures, the four output-pair buttons, the pair button and two clip
// timecode rows, and turns touches on them into selections, commands and timecode entry. Drawing
// is mostly deferred: a touch sets a redraw flag in Fm2, and the tick functions count down the
// pressed times, clear the flag and paint the element. The touch functions repeat the coordinates
// of the drawing code, so both must be changed together. Fm2.select holds an output index: half of
// it names the pair and its lowest bit the side, so 5 is the right side of pair 2.
constexpr unsigned kSelected = 0x00DDD4, kPartner = 0xE48B1B, kIdleTab = 0x313A41, kPane = 0x100E18;
constexpr unsigned kTimeline = 0x04535A, kDisabled = 0x787878;

// The top band moves the output pane down by 70 pixels but the pair button by 73, hence two
// offsets. Drawing and hit testing both take them from here.
int bandY() { return fm2_flag(FM2F_TOPBAND) ? 70 : 0; }
int pairY() { return fm2_flag(FM2F_TOPBAND) ? 73 : 0; }
bool clipPlayPage() { return GL_NowPage == FM2_CLIP_PLAY_PAGE; }
bool selectButtonHidden(int c) { return c >= 2 && isSingleProc_DualLink(); }

// The register an output shows, -1 for none.
int shownReg(int o)
{
    // The name is looked up just for a still or a clip; in other states the output counts as
    // showing no register, whatever name its record holds.
    if (!fm2_isStill(o) && !fm2_isClip(o))
        return -1;
    return FMCtrl2_GetRegIndex(Fm2Out[o].name);
}

// The output's picture of that size (0 full, 1 reduced), null for none.
SDL_Surface* outputThumb(int o, int size)
{
    const int reg = shownReg(o);
    return reg >= 0 ? FMCtrl2_GetThumbnailMulti(reg, size) : nullptr;
}

const char* statusWord(int o)
{
    switch (Fm2Out[o].state[0]) {
    case 'B': return "Black";
    case 'T': return "Through";
    case 'C': return "Composite";
    case 'R': return "Record";
    default: return "Freeze";
    }
}

void separator(int y)
{
    TDL_LineHS(99, y - 2, 603, 0x505050);
    TDL_LineHS(98, y - 1, 605, 0x646464);
}

void drawProc(int i)
{
    const int x0 = 110 + 132 * i, y0 = 80 + bandY();
    // Clearing the lowest bit gives the left output of the selected pair: with select 5, pane 0
    // shows output 4 (FM5) and pane 1 output 5 (FM6).
    const int o = (Fm2.select & ~1) + i;
    const bool pressed = Fm2.proc_pushed[i] > 0;
    TDL_PutS(x0, y0, pressed ? G_FM_on : G_FM_off);
    const int x = x0 + pressed, y = y0 + pressed;
    const Fm2OutRecord& out = Fm2Out[o];
    const Fm2ClipStatus& cs = Fm2Clip[o];

    if (SDL_Surface* thumb = outputThumb(o, 0))
        TDL_PutS(x + 63 - thumb->w / 2, y + 7, thumb);
    else
        TDL_FillRectS(x + 7, y + 7, x + 118, y + 69, 0);

    // Zero means no highlight as well as a black fill, so the text colours below test band itself.
    // The selected side comes first; the other side turns orange while the pair is active or, on
    // the clip play page, while dual is set.
    unsigned band = 0;
    if (i == (Fm2.select & 1))
        band = kSelected;
    else if ((Fm2.pair && !Fm2.pair_disable) || (clipPlayPage() && Fm2.out_dual[Fm2.select / 2]))
        band = kPartner;
    TDL_FillRectS(x + 7, y + 76, x + 118, y + 90, band);
    const unsigned c = band ? band : 0xFFFFFF;

    char fm[16];
    snprintf(fm, sizeof fm, "FM%d", o + 1);
    TDL_SymbolS(x + 11, y + 11, fm, 7, 0);
    TDL_SymbolS(x + 13, y + 13, fm, 7, 0);
    TDL_SymbolS(x + 12, y + 12, fm, 7, c);

    char text[40] = "", bottom[16] = "";
    unsigned textColour = c;
    if (fm2_isStill(o)) {
        // The first letter of the name is a marker and is skipped; an 'S' becomes a suffix, so
        // "Sabc" shows as "abc (S)". The empty name is tested because name + 1 would lie past its
        // terminator.
        snprintf(text, sizeof text, out.name[0] == 'S' ? "%s (S)" : "%s", out.name[0] ? out.name + 1 : "");
        snprintf(bottom, sizeof bottom, "Still");
    } else if (fm2_isClip(o)) {
        char clip[16];
        FMCtrl_DivClipName(out.name, clip, nullptr, sizeof clip, 0);
        snprintf(text, sizeof text, out.name[0] == 'S' ? "%s (S)%s" : "%s%s", clip, cs.play == 1 ? " [Play]" : "");
        snprintf(bottom, sizeof bottom, "%s", Frame2TC(cs.frames, 3));
        if (cs.clip >= 0 && FMCtrl_IsClipExtended(cs.clip)) {
            TDL_FillRectAS(x + 107, y + 11, x + 116, y + 22, 0, 128);
            TDL_SymbolS(x + 108, y + 12, "E", 3, 0x00FF00);
        }
        if (cs.clip >= 0 && FMCtrl_GetClipAncillary(cs.clip) == 1) {
            TDL_FillRectAS(x + 107, y + 27, x + 116, y + 38, 0, 128);
            TDL_SymbolS(x + 108, y + 28, "A", 3, kPartner);
        }
    } else {
        snprintf(text, sizeof text, "- %s -", statusWord(o));
        if (out.state[0] == 'R')
            textColour = 0xFF0000;
    }
    TDL_FillRectAS(x + 7, y + 52, x + 118, y + 66, 0, 120);
    TDL_SymbolCS(x + 7, y + 54, x + 118, y + 66, text, 3, textColour);
    const unsigned onBand = band ? 0 : 0xFFFFFF;
    if (bottom[0])
        TDL_SymbolS(x + 16, y + 79, bottom, 3, onBand);
    if (out.reposition)
        TDL_SymbolS(x + 96, y + 79, "R", 3, band ? 0 : 0x00FF00);
    if (out.lock)
        TDL_SymbolS(x + 108, y + 79, "L", 3, band ? 0 : 0xFF0000);
    TDL_UpdateRect(x - 1, y - 1, x + 129, y + 99);
}

// With the pair button shown, each pair has its own flag in clip_pair; otherwise the single pair
// flag counts. pair_disable overrides both, but not the dual selection of the clip play page.
bool paired(int c)
{
    const int flag = fm2_flag(FM2F_PAIRBTN) ? Fm2.clip_pair[c] : Fm2.pair;
    return (flag && !Fm2.pair_disable) || (clipPlayPage() && Fm2.out_dual[c]);
}

unsigned tabColour(int c, int o)
{
    if (o == Fm2.select)
        return kSelected;
    if (c == Fm2.select / 2 && paired(c))
        return kPartner;
    return kIdleTab;
}

void drawOutButton(int c)
{
    if (selectButtonHidden(c))
        return;
    const int x0 = (c % 2) ? 484 : 386, y0 = 80 + bandY() + 52 * (c / 2);
    const bool pressed = Fm2.out_pushed[c] > 0;
    TDL_PutS(x0, y0, pressed ? G_FMOUT_down : G_FMOUT_up);
    const int x = x0 + pressed, y = y0 + pressed;
    for (int side = 0; side < 2; ++side) {
        const int o = 2 * c + side, tx = side ? x + 78 : x + 4;
        const unsigned col = tabColour(c, o);
        TDL_FillRectS(tx, y + 7, tx + 9, y + 38, col);
        TDL_SymbolS(tx + 1, y + 17, FMOutStr[o], 5, col == kIdleTab ? 0xFFFFFF : 0);
    }
    // The button previews the side that is currently selected: with select 3, button 2 shows
    // output 5 (FM6).
    const int o = 2 * c + (Fm2.select & 1);
    if (SDL_Surface* thumb = outputThumb(o, 1))
        TDL_PutS(x + 46 - thumb->w / 2, y + 7, thumb);
    else
        TDL_FillRectS(x + 16, y + 7, x + 76, y + 38, 0);
    if (!fm2_isStill(o) && !fm2_isClip(o))
        TDL_SymbolCS(x + 16, y + 19, x + 76, y + 27, statusWord(o), 1, 0xFFFFFF);
    TDL_UpdateRect(x - 1, y - 1, x + 93, y + 47);
}

void drawPairButton()
{
    const int y0 = 96 + pairY();
    int cx = 602, cy = y0;
    unsigned text;
    if (Fm2.pair_disable) {
        TDL_PutS(602, y0, G_TGL_o0_dis);
        text = kDisabled;
    } else {
        const bool on = Fm2.clip_pair[Fm2.select / 2] != 0;
        if (Fm2.pair_pushed > 0) {
            TDL_PutS(602, y0, on ? G_TGL_p1o1 : G_TGL_p1o0);
            cx = 603;
            cy = 97 + pairY();
        } else {
            TDL_PutS(602, y0, on ? G_TGL_p0o1 : G_TGL_p0o0);
        }
        text = on ? 0 : 0xFFFFFF;
    }
    TDL_SymbolS(cx + 10, cy + 12, "Pair", 3, text);
    TDL_UpdateRect(cx - 1, cy - 1, cx + 84, cy + 66);
}

// ---- clip pane.

int clipValue(int o, int j)
{
    const Fm2ClipStatus& c = Fm2Clip[o];
    return j == 0 ? c.start : j == 1 ? c.out_time : c.stop;
}

// own makes the button update its own screen area. drawClipRow passes false because it updates the
// row once, after painting all of it.
void drawTcButton(int k, int j, bool own)
{
    const int b = 78 * k, o = (Fm2.select & ~1) + k;
    const bool pressed = Fm2.tc_btn_pushed[k][j] > 0;
    TDL_FillRectS(425 + 91 * j, 192 + b, 512 + 91 * j, 263 + b, kPane);
    TDL_PutS(426 + 91 * j, 201 + b, pressed ? G_FMTC_down : G_FMTC_up);
    const int d = pressed, X = 91 * j + d, y = 193 + b + d;
    TDL_SymbolCS(444 + X, y + 12, 491 + X, y + 19, FMTCStr[j], 1, 0xFFFFFF);
    const Fm2ClipStatus& c = Fm2Clip[o];
    const int value = clipValue(o, j);
    SDL_Surface* thumb = nullptr;
    if (fm2_isClip(o) && c.clip >= 0 && value >= 0) {
        // In skip mode the value is doubled for the picture lookup, so 10 fetches frame 20, while
        // the text below still prints the undoubled value.
        const int f = isClipSkip() ? value * 2 : value;
        const int reg = FMCtrl_GetClipRegId(c.clip, c.sub, f);
        if (reg >= 0)
            thumb = FMCtrl2_GetThumbnailMulti(reg, 1);
    }
    if (thumb)
        TDL_PutS(468 + X - thumb->w / 2, y + 21, thumb);
    else
        TDL_FillRectS(444 + X, y + 21, 491 + X, y + 48, 0);
    TDL_FillRectS(430 + X, y + 52, 503 + X, y + 65, 0);
    TDL_RectS(430 + X, y + 52, 503 + X, y + 66, FMTCcol[j]);
    // A negative start or stop means the point is not set. The middle button holds the current
    // position and is printed as a timecode whatever its value.
    if (j != 1 && value < 0) {
        TDL_SymbolS(441 + X, y + 56, "Undefined", 1, 0xFFFFFF);
    } else {
        char t[24];
        snprintf(t, sizeof t, "01:%s", Frame2TC(value, 3));
        TDL_SymbolS(436 + X, y + 56, t, 1, 0xFFFFFF);
    }
    if (own)
        TDL_UpdateRect(425 + 91 * j, 192 + b, 512 + 91 * j, 263 + b);
}

void timelineFrame(int b)
{
    TDL_LineHS(145, 242 + b, 269, kTimeline);
    TDL_LineHS(145, 243 + b, 269, kTimeline);
    TDL_LineVS(145, 227 + b, 15, kTimeline);
    TDL_LineVS(413, 227 + b, 15, kTimeline);
}

// Maps frame 0 to 145 and the last frame to 412, so a marker two pixels wide ends on the right
// border at 413. With 101 frames, frame 50 gives 145 + 13350 / 100 = 278. The guard also keeps a
// clip of one frame from dividing by zero.
int markerX(int f, int frames)
{
    if (f < 1 || frames < 2)
        return 145;
    return 145 + f * 267 / (frames - 1);
}

void drawTimeline(int k)
{
    const int b = 78 * k, o = (Fm2.select & ~1) + k;
    if (!fm2_isClip(o))
        return;
    const Fm2ClipStatus& c = Fm2Clip[o];
    TDL_FillRectS(144, 226 + b, 415, 248 + b, kPane);
    timelineFrame(b);
    if (c.frames > 1) {
        if (c.start >= 0) {
            const int x = markerX(c.start, c.frames);
            TDL_LineVS(x, 232 + b, 12, kSelected);
            TDL_LineVS(x + 1, 232 + b, 12, kSelected);
        }
        if (c.stop >= 0) {
            const int x = markerX(c.stop, c.frames);
            TDL_LineVS(x, 232 + b, 12, 0xFFFF00);
            TDL_LineVS(x + 1, 232 + b, 12, 0xFFFF00);
        }
    }
    // Painted last and longer than the other two markers, so the current position stays visible
    // where it falls on start or stop.
    const int x = markerX(c.out_time, c.frames);
    TDL_LineVS(x, 232 + b, 17, 0xFF0000);
    TDL_LineVS(x + 1, 232 + b, 17, 0xFF0000);
    TDL_UpdateRect(142, 225 + b, 416, 249 + b);
}

void drawClipRow(int k)
{
    const int b = 78 * k, o = (Fm2.select & ~1) + k;
    const Fm2ClipStatus& c = Fm2Clip[o];
    TDL_FillRectS(110, 193 + b, 690, 262 + b, kPane);
    TDL_SymbolS(120, 193 + b, "Clip Begin", 1, 0xFFFFFF);
    TDL_SymbolS(120, 209 + b, "01:00:00:00", 1, 0xFFFFFF);
    TDL_SymbolS(371, 193 + b, "Clip End", 1, 0xFFFFFF);
    char t[32];
    snprintf(t, sizeof t, "01:%s", Frame2TC(c.frames - 1, 3));
    TDL_SymbolS(354, 209 + b, t, 1, 0xFFFFFF);
    if (c.frames < 2) {
        TDL_SymbolS(349, 249 + b, "Dur 00:00:00", 1, 0xFFFFFF);
    } else {
        // Unset points fall back to the ends of the clip, and both end frames count: start 10 and
        // stop 19 give 10 frames. With stop before start the count turns negative, so start 20 and
        // stop 10 give 10 - 20 - 1 = -11, shown in red.
        const int s = c.start >= 0 ? c.start : 0, e = c.stop >= 0 ? c.stop : c.frames - 1;
        if (e >= s) {
            snprintf(t, sizeof t, "Dur %s", Frame2TC(e - s + 1, 3));
            TDL_SymbolS(349, 249 + b, t, 1, 0xFFFFFF);
        } else {
            TDL_SymbolS(349, 249 + b, "Dur", 1, 0xFFFFFF);
            snprintf(t, sizeof t, " %s", Frame2TC(e - s - 1, 3));
            TDL_SymbolS(367, 249 + b, t, 1, 0xFF0000);
        }
    }
    for (int j = 0; j < 3; ++j)
        drawTcButton(k, j, false);
    char fm[16];
    snprintf(fm, sizeof fm, "FM%d", o + 1);
    unsigned col = 0xFFFFFF;
    if (k == (Fm2.select & 1))
        col = kSelected;
    else if (Fm2.pair || Fm2.out_dual[Fm2.select / 2])
        col = kPartner;
    TDL_SymbolS(110, 231 + b, fm, 5, col);
    // The fill above wiped the timeline and just its border is put back here. The markers come
    // from drawTimeline, so code that marks the row of a clip must mark tl_redraw as well, as
    // procSelect does.
    timelineFrame(b);
    TDL_UpdateRect(109, 192 + b, 691, 263 + b);
    if (fm2_isClip(o)) {
        NB_SetMinMax(k + 1, 0, c.frames - 1);
        NB_SetDispVar(k + 1, c.out_time);
    } else {
        NB_InvalidVar(k + 1);
    }
}

// ---- touches.

void procSelect(int i)
{
    const int lo = Fm2.select & ~1;
    if (clipPlayPage()) {
        // On this page the panes work as toggles. From select 4 with dual off, touching pane 1
        // sets dual and selects 5; touching pane 1 again clears dual and returns the selection to
        // 4. Touching the selected pane with dual off changes neither.
        int& d = Fm2.out_dual[Fm2.select / 2];
        if (i != (Fm2.select & 1)) {
            d = 1;
            Fm2.select = lo + i;
        } else if (d) {
            d = 0;
            Fm2.select = lo + 1 - i;
        }
    } else {
        Fm2.select = lo + i;
    }
    SendMessage(LMSG_FMSELCHANGE, Fm2.select, 0, 0, 0);
    fm2_press(Fm2.proc_pushed[i], Fm2.proc_redraw[i]);
    fm2_markProcs();
    fm2_markOutButtons();
    if (fm2_flag(FM2F_CLIPPANE)) {
        fm2_markClipRows();
        for (int k = 0; k < 2; ++k)
            if (fm2_isClip(lo + k))
                Fm2.tl_redraw[k] = Fm2.tc_cur_redraw[k] = 1;
    }
}

void pairSelect(int c)
{
    if (selectButtonHidden(c))
        return;
    fm2_press(Fm2.out_pushed[c], Fm2.out_redraw[c]);
    // The selected pair just shows the press. For another pair Fm2.select is not changed here: the
    // choice goes out as a command, followed by reads for both of its outputs, so button 1 reads
    // FM3 and FM4.
    if (c == Fm2.select / 2)
        return;
    Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@Select#%s", FMOutPrm[c]);
    Net_SendCommandFormat("read Frame Mem@Clip@Recall@FM%d", 2 * c + 1);
    Net_SendCommandFormat("read Frame Mem@Clip@Recall@FM%d", 2 * c + 2);
}

void pairToggle()
{
    if (Fm2.pair_disable)
        return;
    fm2_press(Fm2.pair_pushed, Fm2.pair_redraw);
    Net_SendCommandFormat("put Frame Mem@Clip@Pair@%s#%s", FMOutPrm[Fm2.select / 2], ToggleBool(Fm2.pair));
}

void timecodeEntered(const char* text)
{
    if (!text)
        return;
    // The entry window hands back nothing but the text, so row and column come from tc_pos_y and
    // tc_pos_x, which timecodeEntry stores before it opens the window.
    const int row = Fm2.tc_pos_y, o = (Fm2.select & ~1) + row;
    int frame;
    // A leading T makes the entry relative: an offset worth 10 frames entered at position 100
    // gives frame 110.
    if (text[0] == 'T')
        frame = TC2Frame(text + 1) + Fm2Clip[o].out_time;
    else
        frame = TC2Frame(text);
    switch (Fm2.tc_pos_x) {
    case 0: FM2_ClipStartSet(row, frame); break;
    case 1: FM2_ClipCurrentSet(row, frame); break;
    default: FM2_ClipStopSet(row, frame); break;
    }
}

void timecodeEntry(int k, int j)
{
    const int o = (Fm2.select & ~1) + k;
    const Fm2ClipStatus& c = Fm2Clip[o];
    if (!fm2_isClip(o) || !FMCtrl_GetClip(c.clip))
        return;
    fm2_press(Fm2.tc_btn_pushed[k][j], Fm2.tc_btn_redraw[k][j]);
    drawTcButton(k, j, true);
    Fm2.tc_btn_redraw[k][j] = 0;
    Fm2.tc_pos_x = j;
    Fm2.tc_pos_y = k;
    // Start may not pass stop, and stop may not precede start; the current position gets the whole
    // clip. With 100 frames, start 20 and stop 60, the ranges are 0 to 60, 20 to 99 and 0 to 99.
    int lo = 0, hi = c.frames - 1;
    if (j == 0)
        hi = c.stop >= 0 ? c.stop : c.frames - 1;
    else if (j == 2)
        lo = c.start >= 0 ? c.start : 0;
    // Static so that the pointers given to the window stay valid after this function returns; the
    // next entry overwrites the same buffers.
    static char caption[32], minText[16], maxText[16];
    snprintf(caption, sizeof caption, "%s %s", FMOutCaption[o], FM2_tc[j]);
    snprintf(minText, sizeof minText, "%d", lo);
    snprintf(maxText, sizeof maxText, "%d", hi);
    CreateWindow(WIN_NUMINPUT2, caption, (MsgArg)minText, (MsgArg)maxText, 1, (MsgArg)&timecodeEntered);
}

}  // namespace

void fm2_drawSeparators()
{
    const bool band = fm2_flag(FM2F_TOPBAND) != 0;
    if (band) {
        TDL_FillRectS(97, 136, 702, 140, 0x45425B);
        separator(136);
        TDL_LineHS(97, 141, 606, 0);
        TDL_LineHS(97, 142, 605, 0);
        TDL_UpdateRect(97, 134, 703, 142);
    }
    if (fm2_flag(FM2F_OUTPANE)) {
        const int top = band ? 259 : 185, bottom = band ? 262 : 189;
        TDL_FillRectS(97, top, 702, bottom, 0x45425B);
        separator(top);
        TDL_LineHS(97, bottom + 1, 606, 0);
        TDL_LineHS(97, bottom + 2, 605, 0);
        TDL_UpdateRect(97, top - 2, 703, bottom + 2);
    }
}

void fm2_panes_tick(int ms)
{
    for (int i = 0; i < 2; ++i) {
        // The countdown runs before the flag is tested, so a press that ends in this tick is also
        // repainted as released in this tick.
        fm2_countDown(Fm2.proc_pushed[i], Fm2.proc_redraw[i], ms);
        if (Fm2.proc_redraw[i]) {
            Fm2.proc_redraw[i] = 0;
            drawProc(i);
        }
    }
    // The M/E pages skip the output buttons here and in fm2_panes_down, so their marks and pressed
    // times wait until another page is shown.
    if (!fm2_onMePage())
        for (int c = 0; c < 4; ++c) {
            fm2_countDown(Fm2.out_pushed[c], Fm2.out_redraw[c], ms);
            if (Fm2.out_redraw[c]) {
                Fm2.out_redraw[c] = 0;
                drawOutButton(c);
            }
        }
    if (fm2_flag(FM2F_PAIRBTN)) {
        fm2_countDown(Fm2.pair_pushed, Fm2.pair_redraw, ms);
        if (Fm2.pair_redraw) {
            Fm2.pair_redraw = 0;
            drawPairButton();
        }
    }
}

void fm2_panes_down(int x, int y)
{
    const int t = bandY();
    for (int i = 0; i < 2; ++i)
        if (x >= 110 + 132 * i && x < 238 + 132 * i && y >= 80 + t && y < 176 + t)
            procSelect(i);
    if (!fm2_onMePage())
        for (int c = 0; c < 4; ++c) {
            const int col = c % 2, row = c / 2;
            if (x >= 386 + 98 * col && x < 478 + 98 * col && y >= 80 + t + 52 * row && y < 126 + t + 52 * row)
                pairSelect(c);
        }
    if (fm2_flag(FM2F_PAIRBTN) && x >= 602 && x <= 685 && y >= 96 + pairY() && y < 161 + pairY())
        pairToggle();
}

void fm2_clip_tick(int ms)
{
    for (int k = 0; k < 2; ++k) {
        // The row must come first: it fills the whole area, timeline included, and would wipe
        // markers or a button painted before it.
        if (Fm2.tc_redraw[k]) {
            Fm2.tc_redraw[k] = 0;
            drawClipRow(k);
        }
        if (Fm2.tl_redraw[k]) {
            Fm2.tl_redraw[k] = 0;
            drawTimeline(k);
        }
        if (Fm2.tc_cur_redraw[k]) {
            Fm2.tc_cur_redraw[k] = 0;
            if (fm2_isClip((Fm2.select & ~1) + k))
                drawTcButton(k, 1, true);
        }
        for (int j = 0; j < 3; ++j) {
            fm2_countDown(Fm2.tc_btn_pushed[k][j], Fm2.tc_btn_redraw[k][j], ms);
            if (Fm2.tc_btn_redraw[k][j]) {
                Fm2.tc_btn_redraw[k][j] = 0;
                drawTcButton(k, j, true);
            }
        }
    }
}

void fm2_clip_down(int x, int y)
{
    for (int k = 0; k < 2; ++k)
        for (int j = 0; j < 3; ++j)
            if (x >= 426 + 91 * j && x < 511 + 91 * j && y >= 193 + 78 * k && y < 258 + 78 * k) {
                timecodeEntry(k, j);
                return;
            }
}
