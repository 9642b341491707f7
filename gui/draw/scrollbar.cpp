// The four scroll bars: drawing, touch reports and the held-arrow repeat.
#include "draw/scrollbar.h"

#include "draw/graphics.h"
#include "draw/tdl.h"

// Keeps the geometry, position and touch state of each bar in SB and turns touches into LMSG_SBSEL
// messages. A touch never moves a bar by itself: the receiver answers with SB_SetPosition or
// SB_SetPositionRedraw. Most drawing is deferred, as callers and touches set redraw flags and the
// next MSG_TICK in ScrollBarProc draws and clears them. CreateScrollBar must come before the
// position is set, because it clears the whole record.
ScrollBarRecord SB[SB_MAX];

// One countdown for all bars: a held arrow repeats when it runs out.
static int sb_repeat = 0;
static int ignore_flag = 0;

// The unsigned cast turns a negative index into a huge one, so one comparison covers both ends.
static bool badIndex(int index) { return (unsigned)index >= SB_MAX; }

static bool inside(int x, int y, int x1, int y1, int x2, int y2)
{
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

int CreateScrollBar(int index, int x, int y, int height)
{
    if (badIndex(index))
        return -1;
    ScrollBarRecord& s = SB[index];
    s = ScrollBarRecord{};
    s.active = 1;
    s.x = x;
    s.y = y;
    s.height = height;
    // The up arrow is 41 pixels wide, the down arrow and the track 46.
    s.up_x1 = x;
    s.up_y1 = y;
    s.up_x2 = x + 40;
    s.up_y2 = y + 39;
    // With y 100 and height 337 the up arrow covers rows 100 to 139, the track 140 to 396 and the
    // down arrow 397 to 436; both ends are inclusive and no row is shared.
    s.dw_x1 = x;
    s.dw_y1 = y + height - 40;
    s.dw_x2 = x + 45;
    s.dw_y2 = y + height - 1;
    s.tr_x1 = x;
    s.tr_y1 = y + 40;
    s.tr_x2 = x + 45;
    s.tr_y2 = y + height - 41;
    s.up_redraw = s.dw_redraw = s.tr_redraw = 1;
    return 0;
}

int CloseScrollBar(int index)
{
    if (badIndex(index))
        return -1;
    SB[index].active = 0;
    return 0;
}

int CloseScrollBarAll()
{
    for (auto& s : SB)
        s.active = 0;
    return 0;
}

static int clamp256(long v) { return v < 0 ? 0 : v > 256 ? 256 : (int)v; }

static void drawTrack(ScrollBarRecord& s)
{
    const int x1 = s.tr_x1, y1 = s.tr_y1, x2 = s.tr_x2, y2 = s.tr_y2;
    TDL_FillRectS(x1, y1, x2, y2, 0x003241);
    int top = 0, bottom = 256;  // in 1/256 of the track
    if (s.total >= 1) {
        top = clamp256((long)s.position * 256 / s.total);
        bottom = clamp256(((long)s.position + s.visible) * 256 / s.total);
    }
    // A thumb is drawn only when part of the list is out of view; an empty list keeps 0 and 256
    // and shows a bare track. Position 10, visible 5, total 40 give 64 and 96, a quarter and three
    // eighths down the track.
    if (top != 0 || bottom != 256) {
        int ty = y1 + ((top * (y2 - y1)) >> 8);
        int by = y1 + ((bottom * (y2 - y1)) >> 8);
        // The thumb stays at least 16 pixels high.
        if (by - ty <= 14) {
            // Grows a short thumb around its middle, then pushes it back inside whichever track
            // end it crosses.
            ty = (by + ty) / 2 - 8;
            if (ty < y1)
                ty = y1;
            by = ty + 15;
            if (by >= y2) {
                ty = y2 - 16;
                by = y2 - 1;
            }
        }
        TDL_FillRectS(x1, ty + 1, x2 - 1, by - 1, 0x366372);
        TDL_LineHS(x1, ty, x2 - x1, 0x648CA0);
        TDL_LineHS(x1, by, x2 - x1, 0x001428);
    }
    TDL_UpdateRect(x1, y1, x2, y2);
    s.tr_redraw = 0;
}

static void drawArrow(int x, int y, SDL_Surface* face, int32_t& redraw)
{
    if (!ignore_flag)
        TDL_Put(x, y, face);
    // The flag is used up by the first arrow due for drawing, in bar order and up before down.
    // That arrow's redraw mark is cleared too, so it stays undrawn until marked again.
    ignore_flag = 0;
    redraw = 0;
}

// Source 0 is the track and value a new position; sources 1 and 2 are the up and down arrows and
// value a step of -1 or +1.
static void report(int source, int index, int value)
{
    SendMessage(LMSG_SBSEL, source, index, value, 0);
}

static void selectTrack(int index, int y)
{
    ScrollBarRecord& s = SB[index];
    s.tr_dragging = 1;
    const int span = s.tr_y2 - s.tr_y1;
    // Clamping holds a drag that leaves the track at its nearer end. On a span of 256, a touch 64
    // rows down gives 64, and with total 40 position 10.
    int p = span > 0 ? clamp256((long)(y - s.tr_y1) * 256 / span) : 0;
    int position = (int)(((long)p * s.total) >> 8);
    // The track's last row gives 256 and so total itself, one past the last entry.
    if (position >= s.total)
        position = s.total - 1;
    report(0, index, position);
}

int SB_SetPosition(int index, int position, int visible, int total)
{
    if (badIndex(index))
        return -1;
    ScrollBarRecord& s = SB[index];
    s.position = position;
    s.visible = visible;
    s.total = total;
    s.tr_redraw = 1;
    return 0;
}

int SB_SetPositionRedraw(int index, int position, int visible, int total)
{
    if (SB_SetPosition(index, position, visible, total) != 0)
        return -1;
    // Drawing at once also clears the mark set by SB_SetPosition, so the next tick does not repeat
    // it. A closed bar is not drawn.
    if (SB[index].active)
        drawTrack(SB[index]);
    return 0;
}

ScrollBarRecord SB_GetInfo(int index)
{
    if (badIndex(index))
        return ScrollBarRecord{};
    return SB[index];
}

int SB_IgnoreRedraw(int flag)
{
    ignore_flag = flag;
    return 0;
}

int ScrollBarProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    bool arrowTouched = false;
    for (int i = 0; i < SB_MAX; ++i) {
        ScrollBarRecord& s = SB[i];
        if (!s.active)
            continue;
        switch (type) {
        case MSG_TICK:
            if (s.tr_redraw)
                drawTrack(s);
            if (s.up_redraw)
                drawArrow(s.up_x1, s.up_y1, s.up_pressed ? G_SB_up_on : G_SB_up_off, s.up_redraw);
            if (s.dw_redraw)
                drawArrow(s.dw_x1, s.dw_y1, s.dw_pressed ? G_SB_dw_on : G_SB_dw_off, s.dw_redraw);
            // The countdown is shared: each active bar takes the elapsed time off it once.
            sb_repeat -= (int)ax;
            if (sb_repeat <= 0) {
                if (s.up_pressed)
                    report(1, i, -1);
                if (s.dw_pressed)
                    report(2, i, +1);
                sb_repeat = SB_REPEAT_NEXT_MS;
            }
            break;
        case MSG_DOWN: {
            const int x = (int)ax, y = (int)bx;
            if (inside(x, y, s.tr_x1, s.tr_y1, s.tr_x2, s.tr_y2)) {
                selectTrack(i, y);
            } else if (inside(x, y, s.up_x1, s.up_y1, s.up_x2, s.up_y2)) {
                s.up_pressed = s.up_redraw = 1;
                arrowTouched = true;
                report(1, i, -1);
            } else if (inside(x, y, s.dw_x1, s.dw_y1, s.dw_x2, s.dw_y2)) {
                s.dw_pressed = s.dw_redraw = 1;
                arrowTouched = true;
                report(2, i, +1);
            }
            // Set after the step already reported for the touch, so a held arrow waits this long
            // before its first repeat.
            sb_repeat = SB_REPEAT_FIRST_MS;
            break;
        }
        case MSG_UP:
            // The release point is not checked: lifting anywhere ends the drag and frees both
            // arrows of every active bar.
            s.tr_dragging = 0;
            s.up_pressed = s.dw_pressed = 0;
            s.up_redraw = s.dw_redraw = s.tr_redraw = 1;
            break;
        case MSG_MOTION:
            // Only y is passed on, so a drag begun on the track goes on when the touch slips off
            // sideways.
            if (cx && s.tr_dragging)
                selectTrack(i, (int)bx);
            break;
        default:
            break;
        }
    }
    // A wheel click that became a touch of something else than a bar's arrow: no arrow
    // drawing is to be skipped (else a later page's arrow would be left out).
    if (type == MSG_DOWN && !arrowTouched)
        ignore_flag = 0;
    return 0;
}
