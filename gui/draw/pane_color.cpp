// The colour choice pane: eight colour swatches with Cancel, the current colour outlined in
// white. It takes its grid and messages from the popup pane.
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/tdl.h"

namespace {

constexpr int kStrip = 50;

const PaneItem PopupBtn_Color[] = {
    {1, "Sample", 0}, {2, "Sample", 0}, {3, "Sample", 0}, {4, "Sample", 0},
    {5, "Sample", 0}, {6, "Sample", 0}, {7, "Sample", 0}, {8, "Sample", 0},
    {-1, nullptr, 0},
};

const PopupRow PopupColorBtn[] = {{PopupBtn_Color, 4, 2}};

// With four columns and two rows, popup_open makes the pane 4 x 100 + 26 = 426 wide and 2 x 90 +
// 76 = 256 high.
const PopupGrid kSwatchGrid = {100, 90, 20, 25, 8};

int color_draw(PaneRecord* p)
{
    // The outlines go between the frame and pane_darkframe_done, which updates the frame and marks
    // the buttons for redraw. The first swatch, at (20, 25), gets an outline from (15, 20) to
    // (108, 95) relative to the pane.
    pane_darkframe(p, kStrip);
    const int current = (int)p->data[POP_CURRENT];  // color_select_position
    for (const PaneButton* b = p->buttons; b && b->id >= 0; ++b)
        if (b->id >= 1 && b->id <= 8)
            TDL_RectS(p->x + b->x - 5, p->y + b->y - 5, p->x + b->x + 88, p->y + b->y + 70,
                      b->id == current ? 0xFFFFFF : 0x100E18);
    pane_darkframe_done(p);
    return 0;
}

int color_proc(PaneRecord* p, int type, MsgArg, MsgArg b, MsgArg, MsgArg)
{
    if (type == MSG_TICK)
        choice_tick(p, color_draw);
    else if (type == LMSG_PANEBTNSEL)
        popup_choose(p, b);
    return 0;
}

}  // namespace

const PaneKindProcs PaneKind_Color = {color_draw, color_proc, choice_quit, nullptr, nullptr};

int PaneSelect_Color_Button_Create(int row, int current)
{
    if (row < 0 || row >= (int)(sizeof PopupColorBtn / sizeof PopupColorBtn[0]))
        return 0;
    const PopupRow& r = PopupColorBtn[row];
    // Passes -1 because preselect is a cell index while current is a colour id; the selection is
    // made by id below.
    PaneRecord* p = popup_open(PANE_COLOR, "Popup", r.items, r.columns, r.rows, kSwatchGrid, -1);
    if (!p)
        return 0;
    p->data[POP_ROW] = row;
    p->data[POP_CURRENT] = current;
    // The kind test keeps Cancel, which is kind 5, from being selected whatever its id. A current
    // of 0 or less selects nothing.
    for (PaneButton* b = p->buttons; b->id >= 0; ++b)
        if (current > 0 && b->id == current && b->kind == 8)
            b->selected = 1;
    return p->id;
}
