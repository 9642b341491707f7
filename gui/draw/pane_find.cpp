// The small find pane: Find, Prev and Next with a busy lamp. Prev and Next are the page's
// (it searches on their LMSG_PANEBTNSEL); Find closes the pane so that the page can ask for
// the text.
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/tdl.h"

namespace {

PaneButton Button_Find[] = {
    {PANE_BTN_FIND, "Find", 7, 46, 15},
    {PANE_BTN_FIND_PREV, "< Prev", 13, 25, 85},
    {PANE_BTN_FIND_NEXT, "Next >", 13, 99, 85},
    {-1, nullptr, 0, 0, 0},
};

int busy(const PaneRecord* p) { return p->data[FIND_BUSY] ? 1 : 0; }

void lamp(const PaneRecord* p)
{
    TDL_FillRect(p->x + 20, p->y + 20, p->x + 30, p->y + 30, busy(p) ? 0x00DDD4 : 0x505050);
}

int find_draw(PaneRecord* p)
{
    pane_darkframe(p, 0);
    lamp(p);
    pane_darkframe_done(p);
    return 0;
}

int find_proc(PaneRecord* p, int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    if (type == MSG_TICK) {
        choice_tick(p, find_draw);
    } else if (type == MSG_DOWN) {
        if (!busy(p) && choice_outside(p, (int)a, (int)b))
            p->quit = PANE_QUIT_CANCEL;
    } else if (type == LMSG_PANEBTNSEL) {
        const int i = choice_index(p, b);
        if (i >= 0 && !p->buttons[i].disabled && p->buttons[i].id == PANE_BTN_FIND)
            p->quit = PANE_BTN_FIND;
    }
    return 0;
}

}  // namespace

const PaneKindProcs PaneKind_Find = {find_draw, find_proc, nullptr, nullptr, busy};

int PaneFind_Create(int x, int y, int busy)
{
    PaneRecord* p = choice_open(PANE_FIND, "Find", nullptr);
    if (!p)
        return 0;
    p->x = x;
    p->y = y;
    p->w = 175;
    p->h = 150;
    p->data[FIND_BUSY] = busy ? 1 : 0;
    button_create(p, Button_Find);
    Button_Find[0].selected = 1;
    choice_keep_inside(p);
    return p->id;
}

int PaneFind_Indicator(int on)
{
    for (PaneRecord* p = pane_first(); p; p = p->next)
        if (p->kind == PANE_FIND) {
            p->data[FIND_BUSY] = on ? 1 : 0;
            lamp(p);
            break;
        }
    return 0;
}
