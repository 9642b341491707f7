// The directory pane: the caller's names in pages of 40 (five columns of eight) with page
// arrows and a page line, opening on the page of the current name.
#include <cstdio>
#include <cstring>

#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/tdl.h"

namespace {

constexpr int kPerPage = 40, kPerColumn = 8;
constexpr int kMargin = 15, kAcross = 92, kDown = 42;
constexpr int kStrip = 45;

// The arrows follow the items in the table.
int count(const PaneRecord* p) { return (int)p->data[DIR_COUNT]; }
// With 45 names the table holds them at 0 to 44, the arrows at 45 and 46 and the end mark at 47.
// Both helpers need DIR_COUNT and the pane's table to be set.
PaneButton& prevArrow(PaneRecord* p) { return p->buttons[count(p)]; }
PaneButton& nextArrow(PaneRecord* p) { return p->buttons[count(p) + 1]; }

int directory_shown(const PaneRecord* p, int i)
{
    if (i >= count(p))
        return 1;  // the arrows
    const int page = (int)p->data[DIR_PAGE];
    // Pages count from 1 and indexes from 0, so page 2 shows indexes 40 to 79.
    return kPerPage * (page - 1) <= i && i < kPerPage * page;
}

int directory_draw(PaneRecord* p)
{
    pane_darkframe(p, kStrip);
    char line[32];
    snprintf(line, sizeof line, "Page:%d/%d", (int)p->data[DIR_PAGE], (int)p->data[DIR_PAGES]);
    TDL_SymbolS(p->x + kMargin, p->y + p->h - kStrip, line, 9, 0xFFFFFF);
    pane_darkframe_done(p);
    return 0;
}

// Turns to the page and sets the arrows' greying for it.
void turnTo(PaneRecord* p, int page)
{
    // Create has to store the table, DIR_COUNT and DIR_PAGES before the first call, since the
    // arrows are found and greyed from them. With a single page both arrows are greyed.
    p->data[DIR_PAGE] = page;
    prevArrow(p).disabled = page <= 1;
    nextArrow(p).disabled = page >= (int)p->data[DIR_PAGES];
    prevArrow(p).redraw = nextArrow(p).redraw = 1;
    p->redraw = 1;
}

void touchDown(PaneRecord* p, int rx, int ry)
{
    // Names on different pages share the same positions, so the page filter is needed to find the
    // one that is visible.
    PaneButton* hit = choice_hit(p, rx, ry, directory_shown);
    const int page = (int)p->data[DIR_PAGE];
    // A touch on the pane's own background does nothing; only one outside its rectangle cancels.
    if (!hit) {
        if (choice_outside(p, rx, ry))
            p->quit = PANE_QUIT_CANCEL;
    } else if (hit == &prevArrow(p)) {
        // choice_hit also returns a greyed arrow, so the page limit is tested here and again for
        // the other arrow.
        if (page >= 2)
            turnTo(p, page - 1);
    } else if (hit == &nextArrow(p)) {
        if (page < (int)p->data[DIR_PAGES])
            turnTo(p, page + 1);
    } else {
        // The touched name takes the selection from the one that held it.
        for (int i = 0; i < count(p); ++i) {
            PaneButton& b = p->buttons[i];
            if (&b != hit && b.selected) {
                b.selected = 0;
                b.redraw = 1;
                break;
            }
        }
    }
}

int directory_proc(PaneRecord* p, int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    if (type == MSG_TICK) {
        choice_tick(p, directory_draw);
    } else if (type == MSG_DOWN) {
        touchDown(p, (int)a, (int)b);
    } else if (type == LMSG_PANEBTNSEL) {
        const int i = choice_index(p, b);
        // The arrows have indexes from count(p) up, so they never close the pane; a name closes it
        // with its item's id.
        if (i >= 0 && i < count(p))
            p->quit = p->buttons[i].id;
    }
    return 0;
}

}  // namespace

const PaneKindProcs PaneKind_Directory = {directory_draw, directory_proc, choice_quit, directory_shown,
                                          nullptr};

int PaneDirectory_Create(const PaneItem* items, int, int, const char* current)
{
    const int n = choice_count(items);
    // Room for the two arrows after the names; choice_table adds the end mark itself.
    PaneButton* t = choice_table(n + 2);
    if (!t)
        return 0;
    // Rounds up: 40 names give 1 page, 41 give 2, and an empty list still has one page.
    const int pages = n > 0 ? (n - 1) / kPerPage + 1 : 1;
    int page = 1, selected = -1;
    for (int k = 0; k < n; ++k) {
        const int slot = k % kPerPage;
        // Names fill a column downwards before moving right. For k = 53 the slot is 13, so column
        // 1 and row 5, placed at x = 15 + 92 = 107 and y = 15 + 5 x 42 = 225.
        t[k] = PaneButton{items[k].id, items[k].name, 3, kMargin + kAcross * (slot / kPerColumn),
                          kMargin + kDown * (slot % kPerColumn)};
        if (current && items[k].name && strcmp(items[k].name, current) == 0) {
            page = k / kPerPage + 1;  // the last such name gives the page
            if (selected < 0)
                selected = k;
        }
    }
    t[n] = PaneButton{PANE_BTN_PREV, nullptr, 11, 175, 358};
    t[n + 1] = PaneButton{PANE_BTN_NEXT, nullptr, 12, 265, 358};

    // On failure choice_open has already freed t, so returning 0 leaks nothing.
    PaneRecord* p = choice_open(PANE_DIRECTORY, "Directory", t);
    if (!p)
        return 0;
    p->x = 157;
    p->y = 105;
    // The size grows with the frame image G_PD_p0o0; when that is null, the pane is 397 by 368.
    p->w = (G_PD_p0o0 ? G_PD_p0o0->w : 0) + 397;
    p->h = (G_PD_p0o0 ? G_PD_p0o0->h : 0) + 368;
    p->data[DIR_PAGES] = pages;
    p->data[DIR_COUNT] = n;
    button_create(p, t);
    if (selected >= 0)
        t[selected].selected = 1;
    // Runs last because it reads the words and the button table set above.
    turnTo(p, page);
    return p->id;
}
