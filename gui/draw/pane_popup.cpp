// The popup pane: a centred grid of radio choices from a fixed table (the video formats) with
// Cancel; choices can be greyed or cut off by the page. The grid and its messages serve the
// colour pane too.
#include "draw/pane.h"
#include "draw/pane_internal.h"

namespace {

constexpr int kStrip = 50;

// Grid order, left to right then down; id 0 is an empty cell.
const PaneItem PopupBtn_Format[] = {
    {1, "576i/50", 0}, {2, "480i/59.94", 0}, {3, "720P/\n  50", 0}, {4, "720P/\n59.94", 0},
    {5, "1080i/\n  50", 0}, {6, "1080i/\n59.94", 0}, {7, "1080i/\n  60", 0}, {0, nullptr, 0},
    {8, "1080PsF/\n 23.976", 0}, {9, "1080PsF/\n    24", 0}, {10, "1080PsF/\n    25", 0},
    {11, "1080PsF/\n  29.97", 0},
    {12, "1080PsF/\n    30", 0}, {13, "1080P/\n  50", 0}, {14, "1080P/\n59.94", 0}, {0, nullptr, 0},
    {-1, nullptr, 0},
};

// The two id 0 entries fill the second row, so the table matches the 4 x 2 grid given in PopupBtn.
const PaneItem PopupBtn_Format_E[] = {
    {1, "576i/50", 0}, {2, "480i/59.94", 0}, {3, "720P/\n  50", 0}, {4, "720P/\n59.94", 0},
    {5, "1080i/\n  50", 0}, {6, "1080i/\n59.94", 0}, {0, nullptr, 0}, {0, nullptr, 0},
    {-1, nullptr, 0},
};

// Id 15 takes cell 7, which is empty in PopupBtn_Format; the other cells are the same.
const PaneItem PopupBtn_Format_FD[] = {
    {1, "576i/50", 0}, {2, "480i/59.94", 0}, {3, "720P/\n  50", 0}, {4, "720P/\n59.94", 0},
    {5, "1080i/\n  50", 0}, {6, "1080i/\n59.94", 0}, {7, "1080i/\n  60", 0}, {15, "Frame\nDelay", 0},
    {8, "1080PsF/\n 23.976", 0}, {9, "1080PsF/\n    24", 0}, {10, "1080PsF/\n    25", 0},
    {11, "1080PsF/\n  29.97", 0},
    {12, "1080PsF/\n    30", 0}, {13, "1080P/\n  50", 0}, {14, "1080P/\n59.94", 0}, {0, nullptr, 0},
    {-1, nullptr, 0},
};

// Ids and cell indexes drift apart here: id 11 is at index 10, but at index 11 in PopupBtn_Format.
// A preselect index therefore depends on the row.
const PaneItem PopupBtn_Format_9444X[] = {
    {1, "576i/50", 0}, {2, "480i/59.94", 0}, {3, "720P/\n  50", 0}, {4, "720P/\n59.94", 0},
    {5, "1080i/\n  50", 0}, {6, "1080i/\n59.94", 0}, {0, nullptr, 0}, {0, nullptr, 0},
    {8, "1080PsF/\n 23.976", 0}, {10, "1080PsF/\n    25", 0}, {11, "1080PsF/\n  29.97", 0},
    {0, nullptr, 0},
    {13, "1080P/\n  50", 0}, {14, "1080P/\n59.94", 0}, {0, nullptr, 0}, {0, nullptr, 0},
    {-1, nullptr, 0},
};

// PanePopup_Create takes an index into this table, so reordering rows changes what callers open.
// Columns times rows should equal the entries before the end mark; surplus items would not be
// shown.
const PopupRow PopupBtn[] = {
    {PopupBtn_Format, 4, 4},
    {PopupBtn_Format_E, 4, 2},
    {PopupBtn_Format_FD, 4, 4},
    {PopupBtn_Format_9444X, 4, 4},
};

// A 4 x 4 grid gives a pane 4 x 78 + 26 = 338 wide and 4 x 43 + 76 = 248 high.
const PopupGrid kRadioGrid = {78, 43, 14, 14, 6};

// The number of cells, empty ones included, which is also the index of Cancel.
int cells(const PaneRecord* p) { return (int)p->data[POP_COUNT]; }

int popup_draw(PaneRecord* p)
{
    pane_darkframe(p, kStrip);
    pane_darkframe_done(p);
    return 0;
}

int popup_proc(PaneRecord* p, int type, MsgArg, MsgArg b, MsgArg, MsgArg)
{
    if (type == MSG_TICK)
        choice_tick(p, popup_draw);
    else if (type == LMSG_PANEBTNSEL)
        popup_choose(p, b);
    return 0;
}

// The choice with that id of an open popup or colour pane, null when none.
PaneButton* choiceOf(int id, int buttonId)
{
    PaneRecord* p = pane_find(id);
    // Other kinds use data[0] for something else, so their panes must not reach cells(). Id 0 is
    // refused because it marks empty cells.
    if (!p || (p->kind != PANE_POPUP && p->kind != PANE_COLOR) || buttonId == 0)
        return nullptr;
    // Stops before Cancel, so the page can never grey or cut off that button.
    for (int i = 0; i < cells(p); ++i)
        if (p->buttons[i].id == buttonId)
            return &p->buttons[i];
    return nullptr;
}

int setDisabled(int id, int buttonId, int how)
{
    PaneButton* b = choiceOf(id, buttonId);
    if (!b)
        return -1;
    b->disabled = how;
    // Only this button is marked, so the whole pane need not be redrawn.
    b->redraw = 1;
    return 0;
}

}  // namespace

const PaneKindProcs PaneKind_Popup = {popup_draw, popup_proc, choice_quit, nullptr, nullptr};

PaneRecord* popup_open(int paneKind, const char* title, const PaneItem* items, int columns,
                       int rows, const PopupGrid& g, int preselect)
{
    const int n = columns * rows, given = choice_count(items);
    PaneButton* t = choice_table(n + 1);
    if (!t)
        return nullptr;
    for (int k = 0; k < n; ++k) {
        // Tested before items[k] is read, so a short or null table is never read past its end; the
        // remaining cells become inert buttons with id 0.
        const bool item = k < given;
        // Cells run left to right, then down. In the radio grid k = 9 is column 1, row 2, at x =
        // 14 + 78 = 92 and y = 14 + 2 x 43 = 100.
        t[k] = PaneButton{item ? items[k].id : 0, item ? items[k].name : nullptr, g.kind,
                          g.left + g.across * (k % columns), g.top + g.down * (k / columns)};
    }
    const int w = columns * g.across + 26, h = rows * g.down + 76;
    // For the 338 x 248 pane, Cancel lands at (139, 198).
    t[n] = PaneButton{PANE_BTN_OK, "Cancel", 5, w / 2 - 30, h - 50};
    // Indexes outside the grid are ignored, and n itself is excluded so that Cancel is never
    // preselected.
    if (preselect >= 0 && preselect < n)
        t[preselect].selected = 1;  // kept by button_create for radio choices

    PaneRecord* p = choice_open(paneKind, title, t);
    if (!p)
        return nullptr;
    p->w = w;
    p->h = h;
    // Centres the pane on (400, 300): a 338 x 248 pane opens at (231, 176).
    p->x = 400 - w / 2;
    p->y = 300 - h / 2;
    // choiceOf and popup_choose depend on this word, so it is set here for both kinds; the callers
    // add their row and current colour afterwards.
    p->data[POP_COUNT] = n;
    button_create(p, t);
    return p;
}

void popup_choose(PaneRecord* p, MsgArg button)
{
    const int i = choice_index(p, button);
    if (i < 0)
        return;
    // Cancel is recognised by its place, so its own id is never reported as a choice.
    if (i == cells(p))
        p->quit = PANE_QUIT_CANCEL;
    else if (!p->buttons[i].disabled)
        p->quit = p->buttons[i].id;
}

int PanePopup_Create(int row, int preselect)
{
    // An unknown row returns 0, the same result as running out of memory.
    if (row < 0 || row >= (int)(sizeof PopupBtn / sizeof PopupBtn[0]))
        return 0;
    const PopupRow& r = PopupBtn[row];
    PaneRecord* p = popup_open(PANE_POPUP, "Popup", r.items, r.columns, r.rows, kRadioGrid, preselect);
    if (!p)
        return 0;
    p->data[POP_ROW] = row;
    return p->id;
}

// Greyed and cut off are both non-zero, so popup_choose ignores either. The result is -1 when the
// pane or the choice is not found.
int PanePopup_BtnDisable(int id, int buttonId) { return setDisabled(id, buttonId, 1); }

int PanePopup_BtnCutOff(int id, int buttonId) { return setDisabled(id, buttonId, 2); }
