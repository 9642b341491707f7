// The select pane: a centred grid of toggles over the caller's table; OK writes the toggles
// back into it.
#include "draw/pane.h"
#include "draw/pane_internal.h"

namespace {

constexpr int kMargin = 15, kAcross = 64, kDown = 44;
constexpr int kStrip = 50;
// The largest grid whose centred pane and shadow stay on the saved part of the screen.
constexpr int kMaxColumns = 9, kMaxRows = 8;

int count(const PaneRecord* p) { return (int)p->data[SEL_COUNT]; }

int select_draw(PaneRecord* p)
{
    choice_darkframe(p, kStrip);
    return 0;
}

void chosen(PaneRecord* p, MsgArg button)
{
    const int i = choice_index(p, button);
    if (i < 0)
        return;
    if (i == count(p)) {  // OK
        PaneItem* items = (PaneItem*)p->data[SEL_BTNSEL];
        for (int k = 0; k < count(p); ++k)
            items[k].selected = p->buttons[k].selected ? 1 : 0;
        p->quit = 1;
        return;
    }
    PaneButton& b = p->buttons[i];
    b.selected = !b.selected;
    b.redraw = 1;
}

int select_proc(PaneRecord* p, int type, MsgArg, MsgArg b, MsgArg, MsgArg)
{
    if (type == MSG_TICK)
        choice_tick(p, select_draw);
    else if (type == LMSG_PANEBTNSEL)
        chosen(p, b);
    return 0;
}

int held(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

}  // namespace

const PaneKindProcs PaneKind_Select = {select_draw, select_proc, choice_quit, nullptr, nullptr};

int PaneSelect_Create(PaneItem* items, int columns, int rows)
{
    columns = held(columns, 1, kMaxColumns);
    rows = held(rows, 1, kMaxRows);
    int n = choice_count(items);
    if (n > columns * rows)
        n = columns * rows;  // the rest would lie below the pane
    PaneButton* t = choice_table(n + 1);
    if (!t)
        return 0;
    for (int k = 0; k < n; ++k)
        t[k] = PaneButton{items[k].id, items[k].name, 4, kMargin + kAcross * (k % columns),
                          kMargin + kDown * (k / columns)};
    const int w = columns * kAcross + 26, h = rows * kDown + 76;
    t[n] = PaneButton{PANE_BTN_OK, "OK", 5, w / 2 - 30, h - 50};

    static_assert(SEL_BTNSEL == 0 && SEL_COUNT == 1, "kind words in order");
    PaneRecord* p = choice_open_centred(PANE_SELECT, "Select", t, w, h, 400, 300, {(MsgArg)items, n});
    if (!p)
        return 0;
    for (int k = 0; k < n; ++k)
        t[k].selected = items[k].selected ? 1 : 0;
    return p->id;
}
