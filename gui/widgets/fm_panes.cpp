// Frame-memory widget, first generation: the output, processor, Repos and Lock panes, the
// thumbnail cells of the register list, the animation pane, their touches and scrolling.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/page.h"
#include "draw/graphics.h"
#include "draw/scrollbar.h"
#include "draw/tdl.h"
#include "services/fmmodel.h"
#include "widgets/fm2_internal.h"
#include "widgets/fm_internal.h"
#include "widgets/nb.h"

namespace {

// Paints the output, processor, Repos and Lock panes and, below or instead of them, either
// register thumbnails or animation lines, and handles their touches and scrolling. fm_down sets
// pressed times and redraw marks in the shared state and reports the choice by message; fm_tick
// later counts the times down and paints what is marked. Fm.reg_redrawall asks for a full repaint
// of whichever list is shown, and the list's drawing function clears it. fm_scrollTo moves the top
// of the list and requests that repaint.
constexpr unsigned kOrange = 0xE48B1B, kDark = 0x323232, kLine = 0x505050, kCyan = 0x00DDD4, kGrid = 0x3C5096;
constexpr int kPressMs = 150;
constexpr PageId kRecordPage = 0x21510000;

// The pressed look counts down as the folder generation's does.
void countDown(int& t, int& redraw, int ms) { fm2_countDown(t, redraw, ms); }

void drawOutPane(int p)
{
    const int y0 = 84 + 88 * p, k = (Fm.select & ~1) + p;
    const FmOutRecord& o = FmOut[k];
    TDL_FillRectS(238, y0, 295, y0 + 79, 0);
    TDL_LineHS(238, y0 + 79, 58, kLine);
    TDL_LineVS(295, y0, 79, kLine);
    TDL_SymbolS(240, y0 + 12, "Out:", 1, kOrange);
    TDL_SymbolS(240, y0 + 30, "FG:", 1, kOrange);
    TDL_SymbolS(240, y0 + 48, "BG:", 1, kOrange);
    const bool rec = !strcmp(o.state, "Rec");
    TDL_SymbolS(262, y0 + 10, o.state, 5, rec ? 0xFF0000 : 0xFFFFFF);
    TDL_SymbolS(262, y0 + 28, FmProc[p].foreground, 5, 0xFFFFFF);
    TDL_SymbolS(262, y0 + 46, FmProc[p].background, 5, 0xFFFFFF);

    const bool pressed = Fm.proc_pushed[p] > 0;
    TDL_PutS(110, y0, pressed ? G_FMs_on : G_FMs_off);
    const int x = 110 + pressed, y = y0 + pressed;
    SDL_Surface* thumb = nullptr;
    // Just this state has a register picture; in the others the thumbnail stays null and the area
    // is filled black, even if the record still holds a name.
    if (!strcmp(o.state, "Fil")) {
        const int r = FMCtrl_GetRegIndex(o.name);
        if (r >= 0)
            thumb = FMCtrl_GetThumbnail(r, 0);
    }
    if (thumb)
        TDL_PutS(x + 63 - thumb->w / 2, y + 7, thumb);
    else
        TDL_FillRectS(x + 7, y + 7, x + 118, y + 69, 0);
    char label[16];
    snprintf(label, sizeof label, "FM%d", k + 1);
    TDL_SymbolS(x + 11, y + 11, label, 7, 0);
    TDL_SymbolS(x + 13, y + 13, label, 7, 0);
    unsigned c = 0xFFFFFF;
    if (p == (Fm.select & 1))
        c = kCyan;
    else if (Fm.pair)
        c = kOrange;
    TDL_SymbolS(x + 12, y + 12, label, 7, c);
    if (c != 0xFFFFFF) {
        TDL_LineHS(x + 7, y + 70, 112, c);
        TDL_LineHS(x + 7, y + 71, 112, c);
    }
    TDL_FillRectAS(x + 7, y + 50, x + 118, y + 64, 0, 120);
    char text[24];
    unsigned tc = c;
    // The first letter picks the word, and under F the second letter separates a loaded picture,
    // shown by name, from a plain freeze. Unlisted states read as Freeze.
    switch (o.state[0]) {
    case 'F':
        if (o.state[1] == 'i')
            snprintf(text, sizeof text, o.name[0] == 'S' ? "%s (S)" : "%s", o.name[0] ? o.name + 1 : "");
        else
            snprintf(text, sizeof text, "- Freeze -");
        break;
    case 'B': snprintf(text, sizeof text, "- Black -"); break;
    case 'T': snprintf(text, sizeof text, "- Through -"); break;
    case 'C': snprintf(text, sizeof text, "- Composite -"); break;
    case 'R':
        snprintf(text, sizeof text, "- Record -");
        tc = 0xFF0000;
        break;
    default: snprintf(text, sizeof text, "- Freeze -"); break;
    }
    TDL_SymbolCS(x + 7, y + 52, x + 118, y + 64, text, 3, tc);
    TDL_UpdateRect(109, y0 - 1, 300, y0 + 80);
}

void drawStatePane(int p)
{
    const int y0 = 84 + 40 * p;
    const FmProcRecord& r = FmProc[p];
    TDL_FillRectS(308, y0, 398, y0 + 37, 0);
    TDL_LineHS(308, y0 + 37, 91, kLine);
    TDL_LineVS(398, y0, 38, kLine);
    char t[12];
    snprintf(t, sizeof t, "[Proc.%d]", p + 1);
    TDL_SymbolS(312, y0 + 8, t, 1, kOrange);
    const char* middle = GL_NowPage == kRecordPage && r.record_ready ? "Rec" : "Frz";
    // One of the three words is lit. freeze_enable is tested first and lights the middle one even
    // if edit_enable is set; without it edit_enable chooses between Edt and Off.
    if (r.freeze_enable) {
        TDL_SymbolS(313, y0 + 22, "Off", 5, kDark);
        TDL_SymbolS(339, y0 + 22, GL_NowPage == kRecordPage && r.record_ready ? "Rec" : "Frz", 5, 0xFFFFFF);
        TDL_SymbolS(365, y0 + 22, "Edt", 5, kDark);
    } else {
        TDL_SymbolS(339, y0 + 22, GL_NowPage == kRecordPage ? "Rec" : "Frz", 5, kDark);
        TDL_SymbolS(313, y0 + 22, "Off", 5, r.edit_enable ? kDark : 0xFFFFFF);
        TDL_SymbolS(365, y0 + 22, "Edt", 5, r.edit_enable ? 0xFFFFFF : kDark);
    }
    (void)middle;
    TDL_UpdateRect(308, y0, 399, y0 + 38);
}

void drawFlagsPane(bool lock)
{
    const int y0 = lock ? 124 : 84;
    TDL_FillRectS(406, y0, 588, y0 + 37, 0);
    TDL_LineHS(406, y0 + 37, 183, kLine);
    TDL_LineVS(588, y0, 38, 0x5A5A5A);
    TDL_SymbolS(410, y0 + 8, lock ? "Lock" : "Repos", 1, kOrange);
    for (int k = 0; k < FM_OUTPUTS; ++k) {
        char t[8];
        snprintf(t, sizeof t, "FM%d", k + 1);
        const bool on = lock ? FmOut[k].lock : FmOut[k].reposition;
        // Outputs fill columns of two: k = 5 (FM6) lands in the third column at 448 + 72 = 520, on
        // the lower line.
        TDL_SymbolS(448 + 36 * (k / 2), y0 + 6 + 16 * (k & 1), t, 5, on ? 0xFFFFFF : kDark);
    }
    TDL_UpdateRect(406, y0, 589, y0 + 38);
}

int cellCount() { return fm_flag(FMF_RECALLTHUMB) ? 8 : 12; }
// The extra 10 pixels after the second column leave room for the vertical grid line at 375: column
// 1 starts at 240 and column 2 at 380.
int cellX(int i) { return 110 + 130 * (i % 4) + 10 * ((i % 4) / 2); }
int cellY(int i) { return (fm_flag(FMF_RECALLTHUMB) ? 280 : 80) + 110 * (i / 4); }

// A thumbnail cell: register picture, pressed look, name band; marks in orange.
void drawThumb(int x, int y, int reg, const char* name, int pressed, int mark, bool frame)
{
    // A negative index is a placeholder: its cell is blanked and the name is not read.
    if (reg < 0) {
        TDL_FillRectS(x + 2, y + 2, x + 129, y + 99, 0);
        return;
    }
    TDL_PutS(x + 2, y + 2, pressed ? G_FM_on : G_FM_off);
    // The button picture is already in place; moving x and y now shifts just the contents by a
    // pixel, which gives the pressed look.
    if (pressed)
        ++x, ++y;
    if (SDL_Surface* t = FMCtrl_GetThumbnail(reg, 0))
        TDL_PutS(x + 65 - t->w / 2, y + 9, t);
    else
        TDL_FillRectS(x + 9, y + 9, x + 121, y + 71, 0);
    if (frame && !pressed)
        for (int d = 0; d < 4; ++d)
            TDL_RectS(x + 5 + d, y + 5 + d, x + 125 - d, y + 94 - d, kCyan);
    TDL_FillRectS(x + 9, y + 75, x + 121, y + 90, mark ? kOrange : 0x1E2832);
    TDL_SymbolS(x + 13, y + 78, name + 1, 3, mark ? 0 : 0xFFFFFF);
    if (name[0] == 'S')
        TDL_SymbolS(x + 105, y + 80, "(S)", 1, mark ? 0 : 0xFFFFFF);
}

void drawCells(int ms)
{
    // The flag is taken once, before the loop, so one full pass paints each shown cell. Cells past
    // the end of the list are blanked in a full pass alone, so a list that gets shorter needs
    // reg_redrawall set.
    const bool all = Fm.reg_redrawall != 0;
    Fm.reg_redrawall = 0;
    for (int i = 0; i < cellCount(); ++i) {
        const int pos = Fm.reg_topline + i;
        if (pos < Fm.reg_max) {
            FmRegEntry& e = FmReg[pos];
            countDown(e.press, e.redraw, ms);
            if (!all && !e.redraw)
                continue;
            e.redraw = 0;
            const int x = cellX(i), y = cellY(i);
            // Position and name must both match, so an index left from another list order does not
            // put the selection frame on a different register.
            const bool fi = fm_flag(FMF_FIELDTHUMB) && pos == FISelID && !strcmp(e.name, FIRegName);
            drawThumb(x, y, e.reg, e.name, e.press > 0, e.mark, fi);
            TDL_UpdateRect(x, y, x + 129, y + 99);
        } else if (all) {
            const int x = cellX(i), y = cellY(i);
            TDL_FillRectS(x + 2, y + 2, x + 129, y + 99, 0);
            TDL_UpdateRect(x, y, x + 129, y + 99);
        }
    }
    if (!all)
        return;
    if (fm_flag(FMF_RECALLTHUMB)) {
        TDL_LineHS(110, 385, 530, kGrid);
        TDL_LineVS(375, 280, 210, kGrid);
    } else {
        TDL_LineHS(110, 185, 530, kGrid);
        TDL_LineHS(110, 295, 530, kGrid);
        TDL_LineVS(375, 80, 320, kGrid);
    }
}

void drawAni(int ms)
{
    const bool all = Fm.reg_redrawall != 0;
    Fm.reg_redrawall = 0;
    for (int r = 0; r < 2; ++r) {
        const int line = Fm.ani_topline + r, y = 280 + 110 * r;
        if (Fm.ani_max == 0 || line > Fm.ani_max) {
            if (all) {
                TDL_FillRectS(382, y + 2, 639, y + 99, 0);
                TDL_UpdateRect(380, y, 640, y + 100);
            }
            continue;
        }
        FmAniLine& l = FmAni[line];
        // Both halves share one redraw mark, so the end of either press repaints the whole line.
        countDown(l.main_press, l.redraw, ms);
        countDown(l.sub_press, l.redraw, ms);
        if (!all && !l.redraw)
            continue;
        l.redraw = 0;
        const FmAniFrame& f = l.frames[l.current];
        drawThumb(380, y, f.main_reg, f.main_name, l.main_press > 0, l.main_mark, false);
        drawThumb(510, y, f.sub_reg, f.sub_name, l.sub_press > 0, l.sub_mark, false);
        TDL_UpdateRect(380, y, 640, y + 100);
    }
    if (all)
        TDL_LineHS(375, 385, 265, kGrid);
}

void reportLine(int line)
{
    FmAniLine& l = FmAni[line];
    Fm.ani_lineid = line;
    fm_aniKnob3(line);
    // When the current frame has no main register, the sub side is reported instead, with the sub
    // name of the first frame; otherwise the line's own name is sent.
    if (l.frames[l.current].main_reg < 0)
        SendMessage(LMSG_FMREGSEL, line, 1, (MsgArg)l.frames[0].sub_name, 0);
    else
        SendMessage(LMSG_FMREGSEL, line, 0, (MsgArg)l.name, 0);
}

}  // namespace

void fm_drawBand()
{
    TDL_FillRectS(97, 259, 702, 262, 0x45425B);
    TDL_LineHS(98, 258, 605, 0x646464);
    TDL_LineHS(99, 257, 603, 0x505050);
    TDL_LineHS(97, 263, 606, 0);
    TDL_LineHS(97, 264, 605, 0);
    TDL_UpdateRect(97, 257, 703, 264);
}

void fm_tick(int ms)
{
    if (fm_flag(FMF_OUTPANE)) {
        for (int p = 0; p < 2; ++p) {
            countDown(Fm.proc_pushed[p], Fm.proc_redraw[p], ms);
            if (Fm.proc_redraw[p]) {
                Fm.proc_redraw[p] = 0;
                drawOutPane(p);
            }
            if (Fm.enable_redraw[p]) {
                Fm.enable_redraw[p] = 0;
                drawStatePane(p);
            }
        }
        if (Fm.repos_redraw) {
            Fm.repos_redraw = 0;
            drawFlagsPane(false);
        }
        if (Fm.lock_redraw) {
            Fm.lock_redraw = 0;
            drawFlagsPane(true);
        }
    }
    if (fm_regPane())
        drawCells(ms);
    else if (fm_flag(FMF_ANIMLIST))
        drawAni(ms);
}

void fm_down(int x, int y)
{
    if (fm_flag(FMF_OUTPANE))
        for (int p = 0; p < 2; ++p)
            if (x >= 110 && x < 238 && y >= 84 + 88 * p && y < 164 + 88 * p) {
                Fm.select = (Fm.select & ~1) + p;
                SendMessage(LMSG_FMSELCHANGE, Fm.select, 0, 0, 0);
                Fm.proc_pushed[p] = kPressMs;
                // Both panes are marked because the highlight leaves one and moves to the other.
                Fm.proc_redraw[0] = Fm.proc_redraw[1] = 1;
                return;
            }
    if (fm_regPane()) {
        for (int i = 0; i < cellCount(); ++i) {
            const int cx = cellX(i), cy = cellY(i);
            if (x < cx || x >= cx + 130 || y < cy || y >= cy + 100)
                continue;
            const int pos = Fm.reg_topline + i;
            if (pos >= Fm.reg_max || FmReg[pos].reg < 0)
                return;
            FmReg[pos].press = kPressMs;
            FmReg[pos].redraw = 1;
            // With pairing on, the neighbour shows the press too: pos ^ 1 joins 6 with 7 and 7
            // with 6. The bound matters when the last entry has no partner. The message below
            // still names the touched entry alone.
            if (fm_flag(FMF_RECALLTHUMB) && Fm.pair && (pos ^ 1) < Fm.reg_max) {
                FmReg[pos ^ 1].press = kPressMs;
                FmReg[pos ^ 1].redraw = 1;
            }
            if (fm_flag(FMF_FIELDTHUMB)) {
                // The previously selected cell is marked as well, or its frame would stay on
                // screen beside the new one.
                if (FISelID >= 0 && FISelID != pos && FISelID < Fm.reg_max)
                    FmReg[FISelID].redraw = 1;
                FISelID = pos;
            }
            SendMessage(LMSG_FMREGSEL, pos, FmReg[pos].reg, (MsgArg)FmReg[pos].name, 0);
            return;
        }
    }
    if (fm_flag(FMF_ANIMLIST) && x >= 380 && x < 640) {
        // The ten pixels between the two rows, 380 to 389, belong to neither and give -1.
        const int row = y >= 280 && y < 380 ? 0 : y >= 390 && y < 490 ? 1 : -1;
        if (row < 0)
            return;
        const int line = Fm.ani_topline + row;
        if (line >= Fm.ani_max)
            return;
        FmAniLine& l = FmAni[line];
        const int side = x >= 510;
        const FmAniFrame& f = l.frames[l.current];
        if ((side ? f.sub_reg : f.main_reg) < 0)
            return;
        (side ? l.sub_press : l.main_press) = kPressMs;
        l.redraw = 1;
        Fm.ani_lineid = line;
        fm_aniKnob3(line);
        SendMessage(LMSG_FMREGSEL, line, side, (MsgArg)(side ? l.frames[0].sub_name : l.name), 0);
    }
}

void fm_scrollTo(int v)
{
    if (fm_regPane()) {
        // v counts rows of four cells, so row 2 starts at entry 8. Clamping comes before the
        // scroll bar is set, so the bar gets the corrected position.
        Fm.reg_topline = 4 * v;
        fm_clampTopline();
        fm_setRegScroll();
        Fm.reg_redrawall = 1;
    } else if (fm_flag(FMF_ANIMLIST) && Fm.ani_max > 0) {
        // The limit is the last line, not the last full page, so that line can be scrolled to the
        // top row. The value passed to NB_SetVar counts from 1, and the new top line becomes the
        // current one through reportLine.
        Fm.ani_topline = std::max(0, std::min(v, Fm.ani_max - 1));
        SB_SetPosition(0, Fm.ani_topline, 2, Fm.ani_max);
        NB_SetVar(1, Fm.ani_topline + 1);
        Fm.reg_redrawall = 1;
        reportLine(Fm.ani_topline);
    }
}

// Lets the wheel work anywhere over the list by moving the position onto the scroll bar: button 4
// to its top pixel, another button to its bottom one. A bar at 280 with height 210 gives 280 or
// 489. A return of 0 leaves x and y unchanged, as when the widget is asleep, has no bar or the
// pointer is outside.
int FM_ConvPosForWheel(int16_t* x, int16_t* y, int button)
{
    if (!Fm.wake_up || !Fm.scrollbar)
        return 0;
    const ScrollBarRecord sb = SB_GetInfo(0);
    const int left = fm_regPane() ? 109 : 379;
    if (*x <= left || *x > sb.dw_x2 || *y < sb.y || *y > sb.y + sb.height - 1)
        return 0;
    *x = (int16_t)sb.x;
    *y = (int16_t)(button == 4 ? sb.y : sb.y + sb.height - 1);
    return 1;
}
