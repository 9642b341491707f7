// Effects-unit wipe pattern selector: group buttons, the scrolling grid of five columns, the
// register and mode rules of the pattern numbers, the touch that sends a pattern and the
// tally that lights it and follows it into view.
#include "widgets/dw.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "draw/graphics.h"
#include "draw/scrollbar.h"
#include "draw/tdl.h"
#include "services/regcache.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/psel.h"

// Runs a touch selector for numbered patterns that is described by a definition record. DW_Create
// turns the record's group codes into pattern lists, picks one of two layouts and subscribes the
// path; until it has succeeded, DW_Proc and the wheel conversion do nothing. A touch sends a put
// and leaves the selection alone: the tally that comes back changes the lit pattern, loads its
// knobs and scrolls to it. The handlers change DW_State and raise redraw flags, and the tick does
// the drawing. Topline is kept on a row start, since grid places, scroll bar and clamping count
// from it.
FxuWipeRecord FxuWipe;
// Starts in the four-row layout with no pattern tallied. CmdRemoved is 1 from the start, so the
// first DW_Create has no old path to remove.
DwState DW_State = {0, 12, 410, DW_COLUMNS, 4, 20, 0, -1, 0, 0, 0, {}, 0, 1};

// Places are numbered row by row. Place 7 is column 2 of row 1, so its corner is x = 139 + 180 =
// 319 and y = 85 + 80 = 165.
int DW_PlaceX(int i) { return 139 + 90 * (i % DW_COLUMNS); }
int DW_PlaceY(int i) { return 85 + 80 * (i / DW_COLUMNS); }
int DW_GroupX(int i) { return 120 + 95 * (i % 6); }
// Six buttons stand in a row. With Group_top at 410, button 7 lies at x = 215, y = 465; the
// three-row layout moves all of them up through Group_top.
int DW_GroupY(int i) { return DW_State.Group_top + 55 * (i / 6); }

namespace {

DwState& S = DW_State;
const int kBar = 0;  // the selector's scroll bar

bool up() { return S.IsScrollbar != 0; }

// Indexes without a check, so Group must stay within the places; DW_Create resets it when a
// smaller layout would leave it outside.
const FxuWipePlace& shown() { return FxuWipe.place[S.Group]; }

// ---------------------------------------------------------------- the number ranges

// Effect register behind a user program pattern: kind 1, 2 or 3 (registers 101, 201 or 301
// on) and index 0 to 98; kind 0 for any other pattern.
int registerOf(int n, int* index)
{
    // The ranges are 1901 to 1999, 2901 to 2999 and 3901 to 3999. Pattern 2905 gives kind 2 with
    // index 4. The index is not written when the result is 0, so callers set it beforehand.
    for (int kind = 1; kind <= 3; ++kind) {
        const int first = kind * 1000 + 901;
        if (n >= first && n <= first + 98) {
            *index = n - first;
            return kind;
        }
    }
    return 0;
}

// The channel group of the reference effects-unit channel: the second unit's when only its
// channels are named.
int refGroup() { return ((SYS_FXUReference & 0x0F) == 0 && (SYS_FXUReference & 0xF0) != 0) ? 1 : 0; }

// Kind 0 gives false here, so callers test for an ordinary pattern first and treat that as
// existing.
bool registerExists(int kind, int index)
{
    const int g = refGroup();
    switch (kind) {
    case 1: return Register_Exist_Eff100(g, index) != 0;
    case 2: return Register_Exist_Eff200(g, index) != 0;
    case 3: return Register_Exist_Eff300(g, index) != 0;
    default: return false;
    }
}

const char* registerName(int kind, int index)
{
    const int g = refGroup();
    switch (kind) {
    case 1: return Register_Name_Eff100(g, index);
    case 2: return Register_Name_Eff200(g, index);
    case 3: return Register_Name_Eff300(g, index);
    default: return "";
    }
}

// The range ends at 3899, which leaves the register patterns from 3901 on usable in these modes.
bool modeRefused(int n) { return n >= 3001 && n <= 3899 && PSel_Is3GModes(); }

SDL_Surface* iconOf(int n)
{
    // The 7000 range borrows the pictures of the 1000 range: 7012 looks up 1012. Numbers outside
    // the icon table give null.
    if (n >= 7001 && n <= 7999)
        n = 1000 + n % 1000;
    return n > 0 && n < WIPE_PTN_COUNT ? G_WipePtn[n] : nullptr;
}

// Shared by drawing and touch, so a selector that looks grey also refuses pattern touches. The
// group buttons do not ask it and stay usable.
bool greyedOut()
{
    return PSel_MainSubForbidden() || (isNowPageME(0) == 2 && !SYS_DWSubEnable);
}

// ---------------------------------------------------------------- view rules

// Index of the pattern in the place's list, -1 when it holds none.
int indexIn(const FxuWipePlace& p, int n)
{
    for (int i = 0; i < p.count; ++i)
        if (p.list[i].pattern == n)
            return i;
    return -1;
}

// The bar counts rows, not patterns. Its total is the same count / 5 + 1 that viewLimit works
// from, so the bar and the clamped view agree on the last position.
void setBar() { SB_SetPosition(kBar, S.Topline / DW_COLUMNS, S.V_num, shown().count / DW_COLUMNS + 1); }

void viewLimit()
{
    // With 23 patterns and four rows, last is 4 - 4 + 1 = 1 and Topline may reach 5. A short list
    // makes last negative, which is why the test against zero has to come second.
    const int last = shown().count / DW_COLUMNS - S.V_num + 1;
    if (S.Topline > last * DW_COLUMNS)
        S.Topline = last * DW_COLUMNS;
    if (S.Topline < 0)
        S.Topline = 0;
}

// Brings the tallied pattern into view: the last group place holding it (of all places, or of
// the shown one only) becomes the shown group with the pattern's row first.
void follow(bool shownOnly)
{
    // A pattern that is already visible leaves the view alone, so a tally does not disturb what
    // the operator has scrolled to. Select -1 matches nothing, as the list counts stop before the
    // end mark.
    const int here = indexIn(shown(), S.Select);
    if (here >= S.Topline && here < S.Topline + S.Num_per_page)
        return;
    int group = -1, index = -1;
    // There is no early exit: a later place overwrites an earlier one, so the last holder wins.
    for (int g = shownOnly ? S.Group : 0; g < (shownOnly ? S.Group + 1 : S.Group_num); ++g) {
        const int i = indexIn(FxuWipe.place[g], S.Select);
        if (i >= 0)
            group = g, index = i;
    }
    if (group < 0)
        return;
    S.Group = group;
    // Rounds down to the row start, index 13 giving 10. viewLimit may then pull the view back, so
    // near the end of a list the pattern's row need not be the first.
    S.Topline = index / DW_COLUMNS * DW_COLUMNS;
    viewLimit();
    S.Group_redraw = S.Select_redraw = 1;
}

// ---------------------------------------------------------------- drawing

void drawGroups()
{
    S.Group_redraw = 0;
    for (int i = 0; i < S.Group_num; ++i) {
        const FxuWipePlace& p = FxuWipe.place[i];
        int lines = 1;
        for (const char* c = p.caption; c && *c; ++c)
            lines += *c == '\n';
        PSel_DrawButton(DW_GroupX(i), DW_GroupY(i), i == S.Group, p.code > 0 ? p.caption : nullptr,
                        lines == 3 ? 6 : 10);
    }
}

// Names of five characters or more are split after the fourth: ABCDEFG shows ABCD above EFG.
// Shorter names are centred in the whole box.
void drawRegister(int xp, int yp, int kind, int index, bool exists)
{
    TDL_FillRectS(xp + 4, yp + 4, xp + 65, yp + 47, 0x000000);
    TDL_RectS(xp + 4, yp + 4, xp + 65, yp + 47, 0xFFFFFF);
    char name[16];
    qlx_strncpy(name, registerName(kind, index), sizeof name);
    if (strlen(name) >= 5) {
        char head[5];
        qlx_strncpy(head, name, sizeof head);
        TDL_SymbolCS(xp + 4, yp + 8, xp + 65, yp + 30, head, 5, 0xFFFFFF);
        TDL_SymbolCS(xp + 4, yp + 24, xp + 65, yp + 45, name + 4, 5, 0xFFFFFF);
    } else {
        TDL_SymbolCS(xp + 4, yp + 4, xp + 65, yp + 47, name, 5, 0xFFFFFF);
    }
    if (!exists)
        TDL_FillRectAS(xp + 4, yp + 4, xp + 65, yp + 47, 0x000000, 128);
}

// The knob column of the tallied pattern follows the grey-out: taken away once while greyed,
// asked for again (its tally brings the knobs) once active.
void knobsOfLit(int n, bool grey)
{
    // NBBlankSelect remembers the pattern whose knobs were removed, so further redraws while
    // greyed do not blank the column again.
    if (grey && S.NBBlankSelect != n) {
        Page_SetKnobAssign(-1);
        NB_CreateBlank();
        S.NBBlankSelect = n;
    } else if (!grey && S.NBBlankSelect == n) {
        // Sends the pattern that is already selected. The tally it brings is not dropped as a
        // repeat, because NBBlankSelect is still set when it arrives.
        Net_SendCommandFormat("put %s#%d", FxuWipe.path, n);
    }
}

void drawPlaces()
{
    S.Select_redraw = 0;
    const bool grey = greyedOut();
    const FxuWipePlace& g = shown();
    for (int i = 0; i < S.Num_per_page; ++i) {
        const int x = DW_PlaceX(i), y = DW_PlaceY(i);
        const int idx = S.Topline + i;
        // Places past the end of the list get null and are painted black like the empty places
        // inside it.
        const FxuWipePattern* e = idx >= 0 && idx < g.count ? &g.list[idx] : nullptr;
        // Clears the full 72 by 72 cell first. A pressed place is drawn two pixels further right
        // and down and reaches x + 71, so a smaller clear would leave its edge behind on release.
        TDL_FillRectS(x, y, x + 71, y + 71, PSEL_GROUND);
        if (!e || e->pattern == 0) {
            TDL_FillRectS(x, y, x + 69, y + 69, 0x000000);
            TDL_UpdateRect(x, y, x + 71, y + 71);
            continue;
        }
        const int n = e->pattern;
        const int d = S.Select_pushed[i] > 0 ? 2 : 0;
        const int xp = x + d, yp = y + d;
        const bool lit = n == S.Select;
        unsigned ground = 0x000000;
        if (lit)
            ground = e->knobs && !grey ? PSEL_LIT_KNOBS : PSEL_LIT;
        TDL_FillRectS(xp, yp, xp + 69, yp + 69, ground);
        int index = 0;
        const int kind = registerOf(n, &index);
        // Ordinary patterns count as existing, so the grey number for a missing register applies
        // to register patterns alone.
        const bool exists = kind == 0 || registerExists(kind, index);
        if (kind)
            drawRegister(xp, yp, kind, index, exists);
        else
            TDL_PutS(xp + 5, yp + 4, iconOf(n));
        const bool veiled = grey || modeRefused(n);
        if (veiled)
            TDL_FillRectAS(xp + 4, yp + 4, xp + 65, yp + 50, 0x000000, 200);
        char number[16];
        snprintf(number, sizeof number, "%d", n);
        TDL_SymbolS(xp + 19, yp + 54, number, 5, veiled || !exists ? PSEL_GREY : 0xFFFFFF);
        TDL_UpdateRect(x, y, x + 71, y + 71);
        if (lit && e->knobs)
            knobsOfLit(n, grey);
    }
}

// ---------------------------------------------------------------- messages

void touchDown(int x, int y)
{
    if (BA_IsDefaultButton())
        return;
    // Group buttons are tested before the grid, and even the shown group's own button redraws and
    // looks for the tallied pattern again.
    for (int i = 0; i < S.Group_num; ++i) {
        if (!PSel_OnButton(x, y, DW_GroupX(i), DW_GroupY(i)))
            continue;
        if (i != S.Group) {
            S.Group = i;
            S.Topline = 0;
        }
        S.Group_redraw = S.Select_redraw = 1;
        // Searches the touched group alone. If it holds the tallied pattern the view jumps there;
        // otherwise a newly chosen group stays at its top.
        follow(true);
        setBar();
        return;
    }
    for (int i = 0; i < S.Num_per_page; ++i) {
        const int px = DW_PlaceX(i), py = DW_PlaceY(i);
        if (x < px - 1 || x > px + 68 || y < py || y > py + 72)
            continue;
        if (greyedOut())
            return;
        // The place on screen becomes a list index through Topline: place 3 with Topline 10 is
        // entry 13. Places beyond the list and empty entries swallow the touch.
        const FxuWipePlace& g = shown();
        const int idx = S.Topline + i;
        if (idx >= g.count || g.list[idx].pattern == 0)
            return;
        const int n = g.list[idx].pattern;
        int index = 0;
        const int kind = registerOf(n, &index);
        if ((kind && !registerExists(kind, index)) || modeRefused(n))
            return;
        Net_SendCommandFormat("put %s#%d", FxuWipe.path, n);
        // The press is kept by screen place, not by pattern, and the array is handed to PSel_Tick
        // together with the elapsed time.
        S.Select_pushed[i] = PSEL_PRESS_MS;
        S.Select_redraw = 1;
        return;
    }
}

void tally(const char* path, const char* value)
{
    if (!path)
        return;
    // Redraws for the new grey state and then goes on, as the same tally is still compared with
    // the selector's own path.
    if (strstr(path, "FXU Wipe Sub Enable"))
        S.Select_redraw = 1;
    if (!FxuWipe.path[0] || strcmp(path, FxuWipe.path) != 0)
        return;
    int n = 0;
    if (!PSel_ParseNumber(value, &n))
        return;
    // A repeated tally would rebuild the knobs for nothing. It is let through when the knobs were
    // blanked, since then they have to come back.
    if (n == S.Select && S.NBBlankSelect == 0)
        return;
    S.Select = n;
    // Visits all groups in use, so when several hold the pattern the last one decides the knobs,
    // matching the group that follow would pick.
    for (int gi = 0; gi < S.Group_num; ++gi) {
        const int i = indexIn(FxuWipe.place[gi], n);
        if (i < 0)
            continue;
        if (const KnobDef* k = FxuWipe.place[gi].list[i].knobs)
            PSel_PatternKnobs(k, n);
        else
            NB_CreateBlank();
    }
    // Cleared once the knobs are set. If the selector is still grey, the redraw requested below
    // blanks them again and records the pattern anew.
    S.NBBlankSelect = 0;
    follow(false);
    setBar();
    S.Select_redraw = 1;
}

void scroll(int kind, int value)
{
    // Kind 0 is an absolute position where 2 means the top row: 3 gives Topline 5, and 1 gives -5,
    // which viewLimit lifts to 0. Kinds 1 and 2 move by rows from the present place.
    if (kind == 0)
        S.Topline = (value - 2) * DW_COLUMNS;
    else if (kind == 1 || kind == 2)
        S.Topline += value * DW_COLUMNS;
    else
        return;
    viewLimit();
    setBar();
    S.Select_redraw = 1;
}

// Chooses the layout of three rows and 18 groups. Definitions are compared by address, so a copy
// of a record would get the four-row layout.
bool wideLayout(const FxuWipeDef* d)
{
    if (RefSwrIs(SWR_9444G_X) &&
        (d == &dw_me_fxuwipe_1ch || d == &dw_me_key_trans_fxuwipeadj_1ch))
        return true;
    if (!RefSwr_Qlx1444())
        return false;
    if (d == &dw_me_fxuwipe_1ch_e || d == &dw_me_fxuwipe_1ch_e_pp)
        return true;
    if (d != &dw_me_key_trans_fxuwipeadj_1ch_e && d != &dw_me_key_trans_fxuwipeadj_1ch_e_pp)
        return false;
    const char* key = GL_NowTree ? GL_NowTree[1] : nullptr;
    if (!key)
        return false;
    for (const char* k : {"Key1", "DSK1", "Key2", "DSK2"})
        if (strcmp(key, k) == 0)
            return true;
    return false;
}

}  // namespace

int DW_Create(void* definition, int)
{
    // The old path must be removed before DecodeCommand overwrites it below. CmdRemoved keeps
    // repeated closing from sending the remove twice.
    if (!S.CmdRemoved) {
        if (FxuWipe.path[0])
            Net_SendCommandFormat("remove %s", FxuWipe.path);
        S.CmdRemoved = 1;
    }
    Register_StatusReport(definition ? 1 : 0);
    if (!definition) {
        CloseScrollBar(kBar);
        S.IsScrollbar = 0;
        return -1;
    }
    const FxuWipeDef* d = (const FxuWipeDef*)definition;
    int barHeight;
    if (wideLayout(d)) {
        S.V_num = 3, S.Group_num = 18, S.Group_top = 355, barHeight = 246;
    } else {
        S.V_num = 4, S.Group_num = 12, S.Group_top = 410, barHeight = 322;
    }
    S.H_num = DW_COLUMNS;
    S.Num_per_page = S.H_num * S.V_num;
    // The shown group survives a new definition when it still fits: group 15 of the 18-group
    // layout falls back to 0 in the 12-group one.
    if (S.Group < 0 || S.Group >= S.Group_num)
        S.Group = 0;
    DecodeCommand(FxuWipe.path, d->path ? d->path : "", sizeof FxuWipe.path);
    // Resets all 18 places even when 12 are used, so nothing of the previous definition remains. A
    // code that the group table lacks leaves its place at -1 with an empty list.
    for (int i = 0; i < DW_GROUPS; ++i) {
        FxuWipePlace& p = FxuWipe.place[i];
        p = {-1, nullptr, nullptr, 0};
        const int code = d->groups[i];
        for (const FxuWipeGroup* g = FxuWipeGrp; code > 0 && g->code > 0; ++g) {
            if (g->code != code)
                continue;
            p.code = code;
            p.caption = g->caption;
            p.list = g->list;
            while (p.list[p.count].pattern != -1)
                ++p.count;
            break;
        }
    }
    if (FxuWipe.path[0])
        Net_SendCommandFormat("add %s", FxuWipe.path);
    S.CmdRemoved = 0;
    // With no pattern selected, the first tally counts as a change and loads knobs and view even
    // if it names the pattern lit before.
    S.Select = -1;
    S.NBBlankSelect = 0;
    memset(S.Select_pushed, 0, sizeof S.Select_pushed);
    S.Topline = 0;
    CreateScrollBar(kBar, 620, 80, barHeight);
    S.IsScrollbar = 1;
    setBar();
    S.Group_redraw = S.Select_redraw = 1;
    return 0;
}

int DW_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    if (!up())
        return 0;
    switch (type) {
    case MSG_TICK:
        PSel_Tick(&S.Group_redraw, drawGroups, &S.Select_redraw, drawPlaces, S.Select_pushed,
                  DW_MAX_PLACES, (int)ax);
        break;
    case MSG_DOWN: touchDown((int)ax, (int)bx); break;
    case MSG_TALLY: tally((const char*)ax, (const char*)bx); break;
    case LMSG_SBSEL:
        if (bx == kBar)
            scroll((int)ax, (int)cx);
        break;
    case LMSG_REGISTER:
    case LMSG_FXUREFCHANGE:
        // Places 11 and 17 are the last ones of the two layouts; register changes redraw the grid
        // only while one of them is shown.
        if (S.Group == 11 || S.Group == 17)
            S.Select_redraw = 1;
        break;
    default: break;
    }
    return 0;
}

int DW_ConvPosForWheel(int16_t* x, int16_t* y, int button)
{
    if (!up())
        return 0;
    const ScrollBarRecord s = SB_GetInfo(kBar);
    if (!s.active)
        return 0;
    // The zone runs from the grid's left edge to the bar's right edge, over the height of the bar.
    // Button 4 lands on the up arrow, any other button on the down arrow.
    if (*x > 137 && *x <= s.dw_x2 && *y >= s.y && *y <= s.y + s.height - 1) {
        *x = (int16_t)s.up_x1;
        *y = (int16_t)(button == 4 ? s.up_y1 : s.dw_y2);
        return 1;
    }
    return 0;
}
