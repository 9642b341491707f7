// The pane stack: the list of open modal panes, their buttons with press timers and repeat,
// the routing of messages to the top pane, opening and closing with the screen save.
#include "draw/pane.h"

#include "base/globals.h"
#include "base/hooks.h"
#include "draw/graphics.h"
#include "draw/pane_internal.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "util/alloc.h"

namespace {

PaneRecord* PaneRoot = nullptr;
int PaneID = 1;
// Set when a radio button is touched that is already the selected one: its coming firing is
// dropped, so choosing the current choice again does nothing.
int pupsel = 0;

const PaneKindProcs* const kKinds[PANE_KIND_COUNT] = {
    &PaneKind_Message,  &PaneKind_YesNo,   &PaneKind_Progress, &PaneKind_PullDown,
    &PaneKind_Select,   &PaneKind_Region,  &PaneKind_RTRLvl,   &PaneKind_Popup,
    &PaneKind_Find,     &PaneKind_Color,   &PaneKind_KeyFrameRunCtrl, &PaneKind_Directory,
};

const PaneKindProcs* kindOf(const PaneRecord* p)
{
    return (p->kind >= 0 && p->kind < PANE_KIND_COUNT) ? kKinds[p->kind] : nullptr;
}

// Faces, label font, label offset (centred when cx is -1) and label colours of a button kind.
struct ButtonStyle {
    SDL_Surface** face[4];
    int font;  // -1: no label
    int ox, oy;
    unsigned colour, selColour;
};

constexpr int C = -1;  // centred
constexpr unsigned W = 0xFFFFFF, B = 0x000000;

const ButtonStyle kButtonStyles[14] = {
    {{&G_BOX_key_off, &G_BOX_key_off, &G_BOX_key_on, &G_BOX_key_on}, 7, C, C, B, B},
    {{&G_BOX_up_off, &G_BOX_up_off, &G_BOX_up_on, &G_BOX_up_on}, 7, C, C, B, B},
    {{&G_BOX_down_off, &G_BOX_down_off, &G_BOX_down_on, &G_BOX_down_on}, 7, C, C, B, B},
    {{&G_PD_p0o0, &G_PD_p0o1, &G_PD_p1o0, &G_PD_p1o1}, 4, 10, 6, W, B},
    {{&G_PDs_p0o0, &G_PDs_p0o1, &G_PDs_p1o0, &G_PDs_p1o1}, 4, C, C, W, B},
    {{&G_PDs_enter_off, &G_PDs_enter_off, &G_PDs_enter_on, &G_PDs_enter_on}, 5, C, C, W, W},
    {{&G_UP_sel_off, &G_UP_sel_off_amber, &G_UP_sel_on, &G_UP_sel_on_amber}, 3, C, C, W, B},
    {{&G_JMP_Key_p0, &G_JMP_Key_p0, &G_JMP_Key_p1, &G_JMP_Key_p1}, 3, 10, 12, W, W},
    {{&G_OKINI_1_p0, &G_OKINI_1_p1, &G_OKINI_1_p0, &G_OKINI_1_p1}, 3, C, C, W, W},  // by id
    {{&G_PSELs_off, &G_PSELs_org_off, &G_PSELs_off, &G_PSELs_org_off}, 3, 4, 4, W, B},
    {{&G_KEYFRAME_Run_off, &G_KEYFRAME_Run_on, &G_KEYFRAME_Run_off, &G_KEYFRAME_Run_on}, 5, 10, 12, W, B},
    {{&G_PULLDOWN_BACK_dis, &G_PULLDOWN_BACK_off, &G_PULLDOWN_BACK_on, &G_PULLDOWN_BACK_on}, -1, 0, 0, W, W},
    {{&G_PULLDOWN_NEXT_dis, &G_PULLDOWN_NEXT_off, &G_PULLDOWN_NEXT_on, &G_PULLDOWN_NEXT_on}, -1, 0, 0, W, W},
    {{&G_10K_key_off, &G_10K_key_off, &G_10K_key_on, &G_10K_key_on}, 3, 5, 18, W, W},
};

// Any other kind number: the faces of the up arrow with the label of the box key.
const ButtonStyle kOtherKind = {{&G_BOX_up_off, &G_BOX_up_off, &G_BOX_up_on, &G_BOX_up_on}, 7, C, C, B, B};

const ButtonStyle& styleOf(int kind)
{
    return (kind >= 0 && kind < 14) ? kButtonStyles[kind] : kOtherKind;
}

bool repeats(int kind) { return kind == 1 || kind == 2; }

// The colour choices take their faces by id: 1 to 8 their own pair, 9 the execute pair.
void colourFaces(PaneButton* b)
{
    SDL_Surface* const pairs[9][2] = {
        {G_OKINI_1_p0, G_OKINI_1_p1}, {G_OKINI_2_p0, G_OKINI_2_p1}, {G_OKINI_3_p0, G_OKINI_3_p1},
        {G_OKINI_4_p0, G_OKINI_4_p1}, {G_OKINI_5_p0, G_OKINI_5_p1}, {G_OKINI_6_p0, G_OKINI_6_p1},
        {G_OKINI_7_p0, G_OKINI_7_p1}, {G_OKINI_8_p0, G_OKINI_8_p1}, {G_EXE_p0o0, G_EXE_p0o1},
    };
    if (b->id < 1 || b->id > 9)
        return;
    SDL_Surface* const* pair = pairs[b->id - 1];
    b->face[0] = b->face[2] = pair[0];
    b->face[1] = b->face[3] = pair[1];
}

bool shown(const PaneRecord* p, int i)
{
    const PaneKindProcs* k = kindOf(p);
    return !k || !k->shown || k->shown(p, i);
}

void fire(PaneButton* b)
{
    if (b->kind == 6) {
        const int drop = pupsel;
        pupsel = 0;
        if (drop)
            return;
    } else if (b->kind == 11 || b->kind == 12) {
        return;
    }
    SendMessage(LMSG_PANEBTNSEL, b->id, (MsgArg)b, 0, 0);
}

// Tick of the top pane's buttons: draw what is due, run the press timers, fire. False when a
// handler of a firing closed the pane.
bool tickButtons(int id, int elapsed)
{
    PaneRecord* t = pane_find(id);
    for (int i = 0; t && t->buttons && t->buttons[i].id >= 0; ++i) {
        PaneButton* b = &t->buttons[i];
        if (b->id == 0 || !shown(t, i))
            continue;
        if (!t->redraw && b->redraw)
            button_draw(b, t->x + b->x, t->y + b->y);
        if (b->timer <= 0)
            continue;
        b->timer -= elapsed;
        if (b->timer > 0)
            continue;
        if (repeats(b->kind)) {
            b->timer = 50;
        } else {
            b->timer = 0;
            b->redraw = 1;  // it pops up
        }
        fire(b);
        t = pane_find(id);
    }
    return t != nullptr;
}

// A radio button touched: the selection moves to it, or its firing is dropped when it
// already holds it.
void pressRadio(PaneRecord* t, PaneButton* b)
{
    for (PaneButton* o = t->buttons; o->id >= 0; ++o) {
        if (o->id == 0 || !o->selected)
            continue;
        if (o == b) {
            pupsel = 1;
        } else {
            o->selected = 0;
            o->redraw = 1;
        }
        break;
    }
    b->selected = 1;
    b->timer = 150;
}

void touchDown(int id, int rx, int ry)
{
    PaneRecord* t = pane_find(id);
    const PaneKindProcs* k = t ? kindOf(t) : nullptr;
    if (!t || (k && k->touchIgnored && k->touchIgnored(t)))
        return;
    for (int i = 0; t && t->buttons && t->buttons[i].id >= 0; ++i) {
        PaneButton* b = &t->buttons[i];
        if (b->id == 0 || !shown(t, i) || (b->kind == 6 && b->disabled))
            continue;
        if (rx < b->x || rx > b->x2 || ry < b->y || ry > b->y2)
            continue;
        b->redraw = 1;
        if (repeats(b->kind)) {
            b->timer = 300;
            SendMessage(LMSG_PANEBTNSEL, b->id, (MsgArg)b, 0, 0);
            t = pane_find(id);
        } else if (b->kind == 3) {
            b->selected = 1;
            b->timer = 150;
        } else if (b->kind == 6) {
            pressRadio(t, b);
        } else {
            b->timer = 150;
        }
    }
}

void touchUp(PaneRecord* t)
{
    for (PaneButton* b = t->buttons; b && b->id >= 0; ++b)
        if (repeats(b->kind) && b->timer > 0) {
            b->timer = 0;
            b->redraw = 1;
        }
}

}  // namespace

// ------------------------------------------------------------------ records

PaneRecord* pane_find(int id)
{
    for (PaneRecord* p = PaneRoot; p; p = p->next)
        if (p->id == id)
            return p;
    return nullptr;
}

PaneRecord* pane_top()
{
    PaneRecord* p = PaneRoot;
    while (p && p->next)
        p = p->next;
    return p;
}

PaneRecord* pane_first() { return PaneRoot; }

PaneRecord* pane_create()
{
    CloseWindow();
    KW4_CALL(ScreenSaver_EndHook, 0);
    // One saved level: everything under the panes comes back when one closes.
    if (!PaneRoot)
        TDL_PushScreen(PANE_SAVE_X, PANE_SAVE_Y, PANE_SAVE_W, PANE_SAVE_H);
    PaneRecord* p = (PaneRecord*)GDL_Calloc(1, sizeof(PaneRecord));
    if (!p)
        return nullptr;
    PaneID = (int)((unsigned)PaneID + 1);
    if (PaneID == 0)
        PaneID = 1;  // 0 means no pane
    p->id = PaneID;
    p->redraw = 1;
    PaneRecord** end = &PaneRoot;
    while (*end)
        end = &(*end)->next;
    *end = p;
    return p;
}

int pane_delete(int id)
{
    for (PaneRecord** pp = &PaneRoot; *pp; pp = &(*pp)->next) {
        PaneRecord* p = *pp;
        if (id == 0 ? p->next == nullptr : p->id == id) {
            *pp = p->next;
            GDL_Free(p);
            break;
        }
    }
    TDL_PopScreen();
    Pane_RedrawAll();
    return 0;
}

void pane_close(PaneRecord* p)
{
    const int id = p->id, reason = p->quit;
    const PaneKindProcs* k = kindOf(p);
    if (k && k->quit)
        k->quit(p);
    pane_delete(id);
    if (reason != PANE_QUIT_QUIET)
        SendMessage(LMSG_PANEQUIT, id, reason == PANE_QUIT_CANCEL ? 0 : reason, 0, 0);
}

// ------------------------------------------------------------------ buttons

int button_create(PaneRecord* p, PaneButton* table)
{
    p->buttons = table;
    for (PaneButton* b = table; b && b->id >= 0; ++b) {
        const ButtonStyle& s = styleOf(b->kind);
        for (int f = 0; f < 4; ++f)
            b->face[f] = *s.face[f];
        if (b->kind == 8)
            colourFaces(b);
        const int w = b->face[0] ? b->face[0]->w : 0, h = b->face[0] ? b->face[0]->h : 0;
        b->x2 = b->x + w - 1;
        b->y2 = b->y + h - 1;
        b->timer = 0;
        if (b->kind != 6)
            b->selected = 0;
        b->redraw = 1;
    }
    return 0;
}

int button_draw(PaneButton* b, int X, int Y)
{
    const int w = b->face[0] ? b->face[0]->w : 0, h = b->face[0] ? b->face[0]->h : 0;
    const ButtonStyle& s = styleOf(b->kind);
    SDL_Surface* face = nullptr;
    unsigned colour = b->selected ? s.selColour : s.colour;
    int shift = 0;  // a pressed or greyed label sits one pixel right and down
    bool label = true;

    if (b->kind == 6 && b->disabled == 2) {
        TDL_FillRectS(X, Y, X + w, Y + h, 0x100E18);
        label = false;
    } else if (b->disabled && (b->kind == 6 || b->kind == 3)) {
        face = b->kind == 6 ? G_UP_sel_dis : G_PD_dis;
        colour = b->kind == 6 ? 0x787878 : 0x808080;
        shift = 1;
    } else if (b->kind == 11 || b->kind == 12) {
        face = b->disabled ? b->face[0] : b->timer ? b->face[2] : b->face[1];
        label = false;
    } else if (b->timer) {
        face = b->selected == 1 ? b->face[3] : b->selected == 2 ? G_PDs_p1o2 : b->face[2];
        shift = 1;
    } else {
        face = b->selected == 1 ? b->face[1] : b->selected == 2 ? G_PDs_p0o2 : b->face[0];
    }
    if (face)
        TDL_PutS(X, Y, face);
    if (label && b->label && s.font >= 0) {
        int ox = s.ox, oy = s.oy;
        if (ox == C) {
            const uint32_t size = TDL_GetSymbolSize(b->label, s.font);
            ox = (w - (int)(size & 0xFFFF)) / 2;
            oy = (h - (int)(size >> 16)) / 2 + 1;
            // A label larger than its face starts at the face's corner and is cut by its box,
            // instead of running over the buttons above and to the left.
            ox = ox < 0 ? 0 : ox;
            oy = oy < 0 ? 0 : oy;
        }
        TDL_SymbolBS(X + ox + shift, Y + oy + shift, w - ox - 2, h - oy, b->label, s.font, colour, 0);
    }
    TDL_UpdateRect(X, Y, X + w, Y + h);
    b->redraw = 0;
    return 0;
}

void pane_draw_buttons(PaneRecord* p)
{
    for (int i = 0; p->buttons && p->buttons[i].id >= 0; ++i) {
        PaneButton* b = &p->buttons[i];
        if (b->id != 0 && shown(p, i))
            button_draw(b, p->x + b->x, p->y + b->y);
    }
}

// ------------------------------------------------------------------ dark frame

void pane_darkframe(const PaneRecord* p, int s)
{
    const int x = p->x, y = p->y, w = p->w, h = p->h;
    TDL_FillRectAS(x + 9, y + 9, x + w + 9, y + h + 9, 0, 140);
    TDL_FillRectS(x, y, x + w, y + h, 0x6E7E7B);
    TDL_FillRectS(x + 10, y + 10, x + w - 11, y + h - 11 - s, 0x100E18);
    TDL_LineHS(x, y, w + 1, 0xBEBEBE);
    TDL_LineHS(x + 1, y + 1, w - 1, 0x919696);
    TDL_LineVS(x, y + 1, h - 1, 0xBEBEBE);
    TDL_LineVS(x + 1, y + 2, h - 3, 0x919696);
    TDL_LineHS(x, y + h, w + 1, 0x1E1E1E);
    TDL_LineHS(x + 1, y + h - 1, w - 1, 0x3C4141);
    TDL_LineVS(x + w, y + 1, h - 1, 0x1E1E1E);
    TDL_LineVS(x + w - 1, y + 2, h - 3, 0x3C4141);
}

void pane_darkframe_done(PaneRecord* p)
{
    TDL_UpdateRect(p->x, p->y, p->x + p->w + 9, p->y + p->h + 9);
    for (PaneButton* b = p->buttons; b && b->id >= 0; ++b)
        b->redraw = 1;
    p->redraw = 0;
}

// ------------------------------------------------------------------ routing

int PaneProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    PaneRecord* t = pane_top();
    if (!t)
        return 0;
    const int id = t->id;
    int consumed = 0;
    switch (type) {
    case MSG_TICK:
        tickButtons(id, (int)ax);
        // Page objects that keep running under a pane take this as their tick.
        SendMessage(MSG_PANETICK, ax, bx, cx, dx);
        consumed = 1;
        break;
    case MSG_DOWN:
        ax -= t->x;
        bx -= t->y;
        touchDown(id, (int)ax, (int)bx);
        consumed = 1;
        break;
    case MSG_UP:
        touchUp(t);
        consumed = 1;
        break;
    default:
        break;
    }
    // The handlers above may have closed or covered the pane; only a pane still open hears it.
    t = pane_find(id);
    const PaneKindProcs* k = t ? kindOf(t) : nullptr;
    if (k && k->proc)
        k->proc(t, type, ax, bx, cx, dx);
    return consumed;
}

int Pane_Quit(int id)
{
    PaneRecord* p = pane_find(id);
    if (!p)
        return -1;
    p->quit = PANE_QUIT_QUIET;
    pane_close(p);
    return 0;
}

int Pane_SetQuitFlag(int id)
{
    PaneRecord* p = pane_find(id);
    if (!p)
        return -1;
    p->quit = PANE_QUIT_QUIET;
    return 0;
}

int Pane_GetActiveID()
{
    PaneRecord* t = pane_top();
    return t ? t->id : 0;
}

int Pane_RedrawAll()
{
    for (PaneRecord* p = PaneRoot; p; p = p->next) {
        const PaneKindProcs* k = kindOf(p);
        if (k && k->draw)
            k->draw(p);
    }
    return 0;
}

int Pane_Exist(int id) { return pane_find(id) ? 1 : 0; }
