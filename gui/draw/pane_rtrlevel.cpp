// The router-level pane (kind 6): the eight router levels in one row. Single mode reports the
// chosen level; multiple mode toggles them and OK stores the toggles in the level table.
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/region.h"

namespace {

// Builds a button table from RTRLvlBtn, opens it as a pane and turns button messages into toggles
// or a quit reason. In multiple mode the toggles live in the pane's own buttons, and only OK
// copies them to RTRLvlBtn. Single mode leaves the stored states alone. The functions at the end
// work on RTRLvlBtn directly, so a pane that is already open does not show their changes, and its
// OK overwrites them.
enum { LVL_SINGLE = 0, LVL_COUNT = 1 };  // kind words of the pane record
constexpr int kAcross = 64, kMargin = 15, kStrip = 50;

int count(const PaneRecord* p) { return (int)p->data[LVL_COUNT]; }

// Entries of the level table up to its end mark, at most the grid.
int levelCount()
{
    // The grid limit is tested before the id, so a table without an end mark is not read past the
    // grid.
    int n = 0;
    while (n < RTRLvlBtn.columns * RTRLvlBtn.rows && RTRLvlBtn.btn[n].id >= 0)
        ++n;
    return n;
}

int rtrlevel_draw(PaneRecord* p)
{
    choice_darkframe(p, p->data[LVL_SINGLE] ? 0 : kStrip);
    return 0;
}

void chosen(PaneRecord* p, MsgArg button)
{
    const int i = choice_index(p, button);
    if (i < 0)
        return;
    PaneButton* b = p->buttons;
    const int n = count(p);
    if (i < n) {
        if (p->data[LVL_SINGLE]) {
            p->quit = b[i].id;
        } else {
            b[i].selected = !b[i].selected;
            b[i].redraw = 1;
        }
        return;
    }
    if (b[i].id == REGION_BTN_OK) {
        for (int k = 0; k < n; ++k)
            RTRLvlBtn.btn[k].state = b[k].selected;
        p->quit = 1;
    } else if (b[i].id == REGION_BTN_ALL) {
        // If any level is on, ALL clears the row, otherwise it fills it. With levels 1 and 3 on,
        // the first press turns all off and the second all on.
        bool any = false;
        for (int k = 0; k < n; ++k)
            any = any || b[k].selected;
        for (int k = 0; k < n; ++k) {
            b[k].selected = any ? 0 : 1;
            b[k].redraw = 1;
        }
    }
}

int rtrlevel_proc(PaneRecord* p, int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    if (type == MSG_TICK)
        choice_tick(p, rtrlevel_draw);
    else if (type == MSG_DOWN && p->data[LVL_SINGLE] && !choice_hit(p, (int)a, (int)b))
        p->quit = PANE_QUIT_CANCEL;
    else if (type == LMSG_PANEBTNSEL)
        chosen(p, b);
    return 0;
}

RegionCell* level(int id)
{
    for (int k = 0; k < levelCount(); ++k)
        if (RTRLvlBtn.btn[k].id == id)
            return &RTRLvlBtn.btn[k];
    return nullptr;
}

}  // namespace

const PaneKindProcs PaneKind_RTRLvl = {rtrlevel_draw, rtrlevel_proc, choice_quit, nullptr, nullptr};

int PaneRTRLvl_Create(int single)
{
    single = single ? 1 : 0;
    const int n = levelCount();
    const int w = RTRLvlBtn.columns * kAcross + 26;
    const int h = RTRLvlBtn.rows * 44 + (single ? 26 : 76);
    PaneButton* t = choice_table(n + 2);
    if (!t)
        return 0;
    for (int k = 0; k < n; ++k)
        t[k] = PaneButton{RTRLvlBtn.btn[k].id, RTRLvlBtn.btn[k].label, 4, kMargin + kAcross * k, kMargin};
    int m = n;
    if (!single) {
        t[m++] = PaneButton{REGION_BTN_OK, "OK", 5, w / 2 - 30, h - 50};
        t[m++] = PaneButton{REGION_BTN_ALL, "ALL", 5, w - 75, h - 50};
    }
    // Single mode has no keys, so the end mark directly follows the levels at t[n]; otherwise it
    // follows ALL at t[n + 2].
    t[m].id = -1;
    // The last two words must keep the order of LVL_SINGLE and LVL_COUNT, which index them later.
    PaneRecord* p = choice_open_centred(PANE_RTRLEVEL, "Router Level", t, w, h, 400, single ? 370 : 450, {single, n});
    if (!p)
        return 0;
    for (int k = 0; k < n; ++k)
        t[k].selected = single ? 0 : (RTRLvlBtn.btn[k].state ? 1 : 0);
    return p->id;
}

int PaneRTRLvl_Selected()
{
    // Bits follow table positions, not ids: the first and third entries selected give 1 + 4 = 5.
    // The limit of 31 keeps the shift clear of the sign bit.
    int mask = 0;
    for (int k = 0; k < levelCount() && k < 31; ++k)
        if (RTRLvlBtn.btn[k].state)
            mask |= 1 << k;
    return mask;
}

int PaneRTRLvl_IsSelected(int id)
{
    const RegionCell* c = level(id);
    return c ? c->state : 0;
}

int PaneRTRLvl_SetSelect(int mask)
{
    // A clear bit deselects its level, so the mask replaces the whole selection.
    for (int k = 0; k < levelCount() && k < 31; ++k)
        RTRLvlBtn.btn[k].state = (mask >> k) & 1;
    return 0;
}

int PaneRTRLvl_LvlSetSelect(int id, int value)
{
    RegionCell* c = level(id);
    if (!c)
        return -1;
    c->state = value;
    return 0;
}
