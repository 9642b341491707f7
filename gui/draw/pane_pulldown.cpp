// The pull-down pane: the caller's names in columns at a point of the page; a touch on a
// name chooses it, a touch beside the names closes the pane with nothing chosen.
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "util/log.h"

namespace {

constexpr int kMargin = 15, kAcross = 92, kDown = 42;
constexpr int kLowestTop = 465;  // screen y below which no item starts: a new column begins
constexpr int kShadowLimit = 700;
// Widest pane that the move to the left still keeps on the saved part of the screen.
constexpr int kWidest = kShadowLimit - PANE_SHADOW - PANE_SAVE_X;

int pulldown_draw(PaneRecord* p)
{
    pane_darkframe(p, 0);
    pane_darkframe_done(p);
    return 0;
}

int pulldown_proc(PaneRecord* p, int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    if (type == MSG_TICK) {
        choice_tick(p, pulldown_draw);
    } else if (type == MSG_DOWN) {
        if (!choice_hit(p, (int)a, (int)b))
            p->quit = PANE_QUIT_CANCEL;
    } else if (type == LMSG_PANEBTNSEL) {
        const int i = choice_index(p, b);
        if (i >= 0)
            p->quit = p->buttons[i].id;
    }
    return 0;
}

}  // namespace

const PaneKindProcs PaneKind_PullDown = {pulldown_draw, pulldown_proc, choice_quit, nullptr, nullptr};

int PanePullDown_Create(const PaneItem* items, int x, int y)
{
    const int n = choice_count(items);
    PaneButton* t = choice_table(n);
    if (!t)
        return 0;
    // Above the saved part of the screen the pane would leave its picture behind.
    if (y < PANE_SAVE_Y)
        y = PANE_SAVE_Y;
    const int faceW = G_PD_p0o0 ? G_PD_p0o0->w : 0;
    int bx = kMargin, by = kMargin, placed = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            by += kDown;
            if (y + by > kLowestTop) {
                bx += kAcross;
                by = kMargin;
            }
        }
        if (bx + faceW - 1 + kMargin > kWidest)
            break;  // no room for another column
        t[i] = PaneButton{items[i].id, items[i].name, 3, bx, by};
        ++placed;
    }
    if (placed < n) {
        t[placed].id = -1;
        Log_Output(5, 12, "PullDown: %d of %d items shown", placed, n);
    }

    PaneRecord* p = choice_open(PANE_PULLDOWN, "PullDown", t);
    if (!p)
        return 0;
    p->x = x;
    p->y = y;
    button_create(p, t);
    int right = 0, bottom = 0;
    for (const PaneButton* b = t; b->id >= 0; ++b) {
        right = b->x2 > right ? b->x2 : right;
        bottom = b->y2 > bottom ? b->y2 : bottom;
    }
    p->w = right + kMargin;
    p->h = bottom + kMargin;
    if (p->x + p->w + PANE_SHADOW > kShadowLimit)
        p->x = kShadowLimit - PANE_SHADOW - p->w;
    choice_keep_inside(p);
    return p->id;
}
