// What the dark-frame panes share: heap button tables built from the callers' item tables,
// their tick, telling their keys apart, hit tests and keeping them on the saved screen part.
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "util/alloc.h"

int choice_count(const PaneItem* items)
{
    int n = 0;
    // The count includes entries with id 0, which the popup tables use for empty cells; only a
    // negative id ends the scan. A null table counts as 0.
    while (items && items[n].id >= 0)
        ++n;
    return n;
}

PaneButton* choice_table(int n)
{
    if (n < 0)
        return nullptr;
    // The extra element holds the end mark, so a table for n = 0 is still valid and ends at t[0].
    PaneButton* t = (PaneButton*)GDL_Calloc((size_t)n + 1, sizeof(PaneButton));
    if (t)
        t[n].id = -1;
    return t;
}

int choice_quit(PaneRecord* p)
{
    GDL_Free(p->buttons);
    p->buttons = nullptr;
    return 0;
}

PaneRecord* choice_open(int kind, const char* title, PaneButton* heapTable)
{
    PaneRecord* p = pane_create();
    if (!p) {
        // The table belongs to this call even on failure, so a caller that gets null must not free
        // it again.
        GDL_Free(heapTable);
        return nullptr;
    }
    p->kind = kind;
    p->title = title;
    return p;
}

PaneRecord* choice_open_centred(int kind, const char* title, PaneButton* heapTable, int w, int h,
                                int cx, int cy, std::initializer_list<MsgArg> words)
{
    PaneRecord* p = choice_open(kind, title, heapTable);
    if (!p)
        return nullptr;
    p->w = w;
    p->h = h;
    // Integer halves: a width of 175 centred on 400 gives x = 400 - 87 = 313.
    p->x = cx - w / 2;
    p->y = cy - h / 2;
    int i = 0;
    // Words beyond PANE_KIND_WORDS are dropped rather than written past data; slots without a word
    // keep the record's zero.
    for (MsgArg word : words)
        if (i < PANE_KIND_WORDS)
            p->data[i++] = word;
    button_create(p, heapTable);
    return p;
}

void choice_darkframe(PaneRecord* p, int s)
{
    pane_darkframe(p, s);
    pane_darkframe_done(p);
}

void choice_tick(PaneRecord* p, int (*draw)(PaneRecord* p))
{
    if (p->redraw)
        draw(p);
    // Closing comes last because p is gone once pane_close returns.
    if (p->quit)
        pane_close(p);
}

bool choice_outside(const PaneRecord* p, int rx, int ry)
{
    return rx < 0 || ry < 0 || rx > p->w || ry > p->h;
}

int choice_index(const PaneRecord* p, MsgArg button)
{
    // Compares addresses, not ids, so duplicate ids within a table cannot be confused. A null
    // table matches nothing.
    for (int i = 0; p->buttons && p->buttons[i].id >= 0; ++i)
        if ((MsgArg)&p->buttons[i] == button)
            return i;
    return -1;
}

PaneButton* choice_hit(PaneRecord* p, int rx, int ry, int (*shown)(const PaneRecord* p, int index))
{
    for (int i = 0; p->buttons && p->buttons[i].id >= 0; ++i) {
        PaneButton* b = &p->buttons[i];
        // Only kind 6 is skipped when disabled. Other greyed buttons, such as the directory
        // arrows, are still returned, and the caller has to check them.
        if (b->id == 0 || (shown && !shown(p, i)) || (b->kind == 6 && b->disabled))
            continue;
        if (rx >= b->x && rx <= b->x2 && ry >= b->y && ry <= b->y2)
            return b;
    }
    return nullptr;
}

void choice_keep_inside(PaneRecord* p)
{
    // Last usable pixels: right = 97 + 702 - 1 = 798 and bottom = 73 + 526 - 1 = 598. A pane 175
    // wide can therefore start no further right than 798 - 9 - 175 = 614.
    const int right = PANE_SAVE_X + PANE_SAVE_W - 1, bottom = PANE_SAVE_Y + PANE_SAVE_H - 1;
    if (p->x + p->w + PANE_SHADOW > right)
        p->x = right - PANE_SHADOW - p->w;
    if (p->y + p->h + PANE_SHADOW > bottom)
        p->y = bottom - PANE_SHADOW - p->h;
    // Left and top are corrected last, so a pane too big for the area keeps its top left corner
    // inside and runs over at the right or bottom.
    if (p->x < PANE_SAVE_X)
        p->x = PANE_SAVE_X;
    if (p->y < PANE_SAVE_Y)
        p->y = PANE_SAVE_Y;
}
