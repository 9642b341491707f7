// The animation list of the frame-memory widget (see fm2_anim.h): grouping and frame numbers,
// the current frame of each line, the selection and the knobs and buttons that follow it, and
// the list as the page shows it: one row an animation in the first file area's cells (main
// picture left, sub picture right), touched, scrolled by knob 1 and the scroll bar.
#include "widgets/fm2_anim.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/message.h"
#include "draw/graphics.h"
#include "draw/scrollbar.h"
#include "draw/tdl.h"
#include "services/fmmodel.h"
#include "util/alloc.h"
#include "widgets/bt.h"
#include "widgets/fm2.h"
#include "widgets/nb.h"

// Turns runs of stills in one folder into lines of frames, held in Ani, and lets the page step
// through them. FM2_AnimationSetData builds the lines from the model and resets the top and
// current line; until it has run, the list is empty and the other calls have no line to act on.
// Knob, scroll bar and touch handlers change indexes and flags and tell the page the chosen line
// through LMSG_FMREGSEL. They paint no pictures themselves: they mark a line or the whole list,
// and fm2_anim_tick draws what is marked.
Fm2AniLine* Ani;
// Ani_topline is the line on the first row and Ani_lineID the one knob 3 steps through. Both are
// 0-based and stay at 0 for an empty list, so test Ani_max before using them as an index.
int Ani_max, Ani_topline, Ani_lineID, Ani_redrawall;

namespace {

enum { KNOB_SCROLL = 1, KNOB_VIEWER = 3, PREFIX = 5, FRAME_MAX = 999 };

// Names of different animations: the first five characters differ, or the lengths differ
// and one of them has at most five characters.
bool otherAnimation(const char* a, const char* b)
{
    if (strncmp(a, b, PREFIX) != 0)
        return true;
    const size_t la = strlen(a), lb = strlen(b);
    // "walk" and "walk1" already differ in the prefix; this catches "walk_" against "walk_01",
    // where one name ends with the prefix. "walk_1" and "walk_02" stay together.
    return la != lb && (la <= PREFIX || lb <= PREFIX);
}

// The leading digits from the sixth character; -1 when they are none or more than a frame
// number holds.
long frameDigits(const char* name)
{
    // By the code, -1 means the name has no sixth character, 0 that the sixth character is no
    // digit (or the number is zero), and FRAME_MAX + 1 that the number passed 999.
    if (strlen(name) <= PREFIX)
        return -1;
    long n = 0;
    int digits = 0;
    for (const char* p = name + PREFIX; *p >= '0' && *p <= '9'; ++p, ++digits)
        if ((n = n * 10 + (*p - '0')) > FRAME_MAX)
            return FRAME_MAX + 1;
    return digits ? n : 0;
}

// Appends the n collected stills as one line at the end of Ani. On failure Ani_max is unchanged,
// so the lines closed before stay valid.
bool closeGroup(const int* stills, int n, size_t firstLength)
{
    Fm2AniLine* grown = (Fm2AniLine*)GDL_Realloc(Ani, size_t(Ani_max + 1) * sizeof(Fm2AniLine));
    if (!grown) {
        printf("alloc error\n");
        return false;
    }
    // Stored before the next allocation, because the old block may be gone after the realloc even
    // if that allocation fails.
    Ani = grown;
    Fm2AniLine& l = Ani[Ani_max];
    memset(&l, 0, sizeof l);
    l.frame = (Fm2AniFrame*)GDL_Calloc(size_t(n), sizeof(Fm2AniFrame));
    if (!l.frame) {
        printf("alloc error\n");
        return false;
    }
    l.frames = n;
    for (int i = 0; i < n; ++i) {
        int number = 0;
        // Names without a usable number continue from the frame before: "walk_007", "walk_x",
        // "walk_1000" get 7, 8, 9. A zero also continues, except on the first frame, which may
        // really be 0. With a first name shorter than the prefix, every frame stays 0.
        if (firstLength >= PREFIX) {
            const long d = frameDigits(FMCtrl_GetStillName(stills[i]));
            const int previous = i ? l.frame[i - 1].frame : -1;
            if (d > FRAME_MAX || d < 0)
                number = i ? previous + 1 : 0;
            else if (d == 0 && i)
                number = previous + 1;
            else
                number = int(d);
        }
        l.frame[i] = {number, stills[i]};
    }
    Ani_max++;
    return true;
}

// No range check: line must be below Ani_max. A line has at least one frame, and current is only
// moved within its frames.
int stillOf(int line) { return Ani[line].frame[Ani[line].current].still; }

// The register name of a side of the line's first frame ("M" or "S" and the still's name).
const char* sideName(int line, int side)
{
    // Shared buffer: the pointer sent with a message holds this name only until the next call.
    static char name[16];
    snprintf(name, sizeof name, "%c%s", side ? 'S' : 'M', FMCtrl_GetStillName(Ani[line].frame[0].still));
    return name;
}

void viewerKnob(int line)
{
    // The range runs from the first to the last frame's number, not over frame indexes, so the
    // knob shows 7 to 9 for a line of three frames numbered that way.
    const Fm2AniLine& l = Ani[line];
    NB_SetMinMax(KNOB_VIEWER, l.frame[0].frame, l.frame[l.frames - 1].frame);
    NB_SetVar(KNOB_VIEWER, l.frame[l.current].frame);
}

void scrollBar()
{
    if (File_area_num > 0 && File_area[0]->sb)
        SB_SetPosition(File_area[0]->sb, Ani_topline, 2, Ani_max + 1);
}

bool hasSide(int still, int side) { return side ? FMCtrl_IsStillSub(still) : FMCtrl_IsStillMain(still); }

// The shown-first line becomes the current one: knob 3 follows it and the page hears which
// animation is chosen (its main side when it has one).
void takeTopLine()
{
    // Needs a non-empty list and a top line already clamped by setTopLine, since it indexes Ani
    // directly.
    Ani_lineID = Ani_topline;
    viewerKnob(Ani_lineID);
    const int side = FMCtrl_IsStillMain(stillOf(Ani_lineID)) ? 0 : 1;
    SendMessage(LMSG_FMREGSEL, Ani_lineID, side, (MsgArg)sideName(Ani_lineID, side), 0);
    Ani_redrawall = 1;
}

void setTopLine(int top)
{
    // The last line may stand alone on the first row: with 5 lines, 9 becomes 4. With no lines the
    // result could be -1, so callers check Ani_max first.
    Ani_topline = top < 0 ? 0 : top > Ani_max - 1 ? Ani_max - 1 : top;
    scrollBar();
}

// Cell rectangle R of a cell of the area (cleared before each drawing).
struct Rect {
    int x1, y1, x2, y2;
};
Rect cellRect(FmFileArea* a, int cell)
{
    // Wider than the card: it takes in the selection frame on all sides and the pair offset at the
    // right and bottom, so clearing it leaves no rest of the frame.
    const int x = FM2_GetFileAreaThumbLeft(a, cell), y = FM2_GetFileAreaThumbTop(a, cell);
    return {x - a->frame, y - a->frame, x + a->frame + a->pair_x + a->card_w - 1,
            y + a->frame + a->pair_y + a->card_h - 1};
}

void clearRect(const Rect& r, bool update)
{
    TDL_FillRectS(r.x1, r.y1, r.x2, r.y2, 0);
    if (update)
        TDL_UpdateRect(r.x1, r.y1, r.x2, r.y2);
}

// One side's picture: the card, its thumbnail (or a black box) and the still's name.
void drawPicture(FmFileArea* a, int cell, int still, int side, bool selected, bool pressed)
{
    const int x = FM2_GetFileAreaThumbLeft(a, cell), y = FM2_GetFileAreaThumbTop(a, cell), fr = a->frame;
    // Filled before the card is put on top, so only a border of fr pixels remains visible.
    if (selected)
        TDL_FillRectS(x - fr, y - fr, x + a->card_w - 1 + fr, y + a->card_h - 1 + fr, 0x00DDD4);
    TDL_PutS(x, y, pressed ? G_FMSTILL_down : G_FMSTILL_up);
    // pressed counts as 0 or 1 here, moving picture and name one pixel right and down with the
    // pressed card.
    const int px = x + pressed, py = y + pressed;
    const int reg = FMCtrl_GetStillRegId(still, side);
    SDL_Surface* t = reg >= 0 ? FMCtrl2_GetThumbnailMulti(reg, 1) : nullptr;
    if (t)
        TDL_PutS(px + a->pic_x + (a->pic_w - t->w) / 2, py + a->pic_y + (a->pic_h - t->h) / 2, t);
    else
        TDL_FillRectS(px + a->pic_x, py + a->pic_y, px + a->pic_x + a->pic_w - 1, py + a->pic_y + a->pic_h - 1, 0);
    TDL_SymbolWAddS(px + a->name_x, py + a->name_y, a->card_w - a->name_x - 1, FMCtrl_GetStillName(still), "..", 3,
                    selected ? 0x00DDD4 : 0xFFFFFF);
}

void countDown(uint8_t& pressed, uint8_t& redraw, int ms)
{
    if (!pressed)
        return;
    // Computed as int so that a tick longer than the time left cannot wrap the byte: 150 with
    // ticks of 100 ms goes to 50, then to 0. Redraw is set once, on expiry, to bring the raised
    // card back.
    const int left = pressed - ms;
    pressed = left > 0 ? uint8_t(left) : 0;
    if (left <= 0)
        redraw = 1;
}

}  // namespace

void FM2_AnimationDestoryData()
{
    // The frame arrays go first, as their pointers live inside Ani. Top and current line are left
    // as they were; FM2_AnimationSetData resets them.
    for (int i = 0; i < Ani_max; ++i)
        GDL_Free(Ani[i].frame);
    GDL_Free(Ani);
    Ani = nullptr;
    Ani_max = 0;
}

int FM2_AnimationSetData(int folderId)
{
    const int pair = FM2_IsPair();
    FM2_AnimationDestoryData();
    const int stills = FMCtrl_GetStillNum();
    // Room for every still in the model, so a single group can never overrun it.
    int* group = stills > 0 ? (int*)GDL_Malloc(size_t(stills) * sizeof(int)) : nullptr;
    int n = 0;
    size_t firstLength = 0;
    bool ok = true;
    for (int s = 0; ok && group && s < stills; ++s) {
        // Skipped stills do not end a group. Only neighbours among the remaining ones are joined,
        // so an animation interrupted by another name becomes two lines.
        const FmStill* st = FMCtrl_GetStill(s);
        if (!st || FMCtrl_IsStillExtended(s) || st->folder != folderId || (pair && !FMCtrl_IsStillPair(s)))
            continue;
        const char* name = FMCtrl_GetStillName(s);
        if (n && otherAnimation(FMCtrl_GetStillName(group[0]), name)) {
            ok = closeGroup(group, n, firstLength);
            n = 0;
        }
        if (!n)
            firstLength = strlen(name);
        group[n++] = s;
    }
    // The loop closes a group only when a different name follows, so the last one is closed here.
    if (ok && n)
        closeGroup(group, n, firstLength);
    GDL_Free(group);
    Ani_topline = Ani_lineID = 0;
    NB_SetMinMax(KNOB_SCROLL, 1, Ani_max > 0 ? Ani_max : 1);
    NB_SetVar(KNOB_SCROLL, 1);
    scrollBar();
    if (Ani_max > 0) {
        viewerKnob(0);
    } else {
        NB_SetMinMax(KNOB_VIEWER, 0, 0);
        NB_SetVar(KNOB_VIEWER, 0);
    }
    BT_SetDisable(33, Ani_max == 0);
    BT_SetDisable(49, Ani_max == 0);
    Ani_redrawall = 1;
    // Equal arguments make ani_set mark the first line as selected, since the rebuilt lines start
    // with cleared flags. The result is -1 for an empty list.
    return ani_set(pair, pair);
}

int ani_set(int oldPair, int newPair)
{
    if (Ani_lineID >= Ani_max)
        return -1;
    Fm2AniLine& l = Ani[Ani_lineID];
    const int s = stillOf(Ani_lineID);
    const bool main = FMCtrl_IsStillMain(s);
    int side;
    // A changed pair mode only reports the side to the page; the selection flags are written when
    // the mode is the same.
    if (oldPair != newPair) {
        side = main ? 0 : 1;
    } else if (main) {
        l.main_selected = 1;
        if (newPair)
            l.sub_selected = 1;
        side = 0;
    } else {
        l.sub_selected = 1;
        side = 1;
    }
    SendMessage(LMSG_FMREGSEL, Ani_lineID, side, (MsgArg)sideName(Ani_lineID, side), 0);
    return 0;
}

int FM2_AnimationViewSel(const char* step)
{
    if (Ani_max <= 0 || Ani_lineID >= Ani_max || !step)
        return -1;
    Fm2AniLine& l = Ani[Ani_lineID];
    // Only the sign of the text counts: "-5" goes one frame back, while "0" or text without a
    // number goes forward.
    const int next = l.current + (atoi(step) >= 0 ? 1 : -1);
    if (next < 0 || next >= l.frames)
        return -1;
    l.current = next;
    NB_SetVar(KNOB_VIEWER, l.frame[next].frame);
    l.redraw = 1;
    return 0;
}

int FM2_AnimationViewInput(int frame)
{
    if (Ani_max <= 0 || Ani_lineID >= Ani_max)
        return -1;
    Fm2AniLine& l = Ani[Ani_lineID];
    for (int i = 0; i < l.frames; ++i)
        if (l.frame[i].frame >= frame) {
            l.current = i;
            NB_SetVar(KNOB_VIEWER, l.frame[i].frame);
            l.redraw = 1;
            break;
        }
    return 0;
}

int FM2_GetAniMax(int line) { return line >= 0 && line < Ani_max ? Ani[line].frames : 0; }

int FM2_GetAniSelect()
{
    for (int i = 0; i < Ani_max; ++i)
        if (Ani[i].main_selected || Ani[i].sub_selected)
            return i;
    return -1;
}

int FM2_SetAniSelect(int line, int side, int value)
{
    if (line < 0 || line >= Ani_max)
        return -1;
    Fm2AniLine& l = Ani[line];
    // Zero clears both sides whatever side says. A nonzero value leaves the other lines' selection
    // alone, and a side other than 0 or 1 sets both.
    if (!value) {
        l.main_selected = l.sub_selected = 0;
        l.redraw = 1;
        return 0;
    }
    const uint8_t v = uint8_t(value);
    if (side == 0)
        l.main_selected = v;
    else if (side == 1)
        l.sub_selected = v;
    else
        l.main_selected = l.sub_selected = v;
    return 0;
}

// ---- the list on the page (inside the widget).

void fm2_anim_tick(int ms)
{
    if (File_area_num <= 0)
        return;
    FmFileArea* a = File_area[0];
    const bool all = Ani_redrawall != 0;
    if (all) {
        for (int i = 0; i < Ani_max; ++i)
            Ani[i].redraw = 1;
        Ani_redrawall = 0;
    }
    for (int row = 0; row < a->rows; ++row) {
        const int f = Ani_topline + row;
        const Rect rm = cellRect(a, 2 * row), rs = cellRect(a, 2 * row + 1);
        // Rows past the end of the list need clearing only on a full redraw, for instance after
        // scrolling.
        if (f >= Ani_max) {
            if (all) {
                clearRect(rm, true);
                clearRect(rs, true);
            }
            continue;
        }
        Fm2AniLine& l = Ani[f];
        // Runs only for lines on the page, so a press on a line scrolled away keeps its remaining
        // time.
        countDown(l.main_pressed, l.redraw, ms);
        countDown(l.sub_pressed, l.redraw, ms);
        if (!l.redraw)
            continue;
        l.redraw = 0;
        // Cleared without updating the screen; each side is updated once after drawing, and a side
        // the still lacks is left blank.
        clearRect(rm, false);
        clearRect(rs, false);
        const int s = stillOf(f);
        if (FMCtrl_IsStillMain(s))
            drawPicture(a, 2 * row, s, 0, l.main_selected, l.main_pressed > 0);
        TDL_UpdateRect(rm.x1, rm.y1, rm.x2, rm.y2);
        if (FMCtrl_IsStillSub(s))
            drawPicture(a, 2 * row + 1, s, 1, l.sub_selected, l.sub_pressed > 0);
        TDL_UpdateRect(rs.x1, rs.y1, rs.x2, rs.y2);
    }
}

int fm2_anim_down(int x, int y)
{
    if (File_area_num <= 0 || Ani_max <= 0)
        return -1;
    FmFileArea* a = File_area[0];
    for (int k = 0; k < 2 * a->rows; ++k) {
        const int cx = FM2_GetFileAreaThumbLeft(a, k), cy = FM2_GetFileAreaThumbTop(a, k);
        if (x < cx || x > cx + a->card_w - 1 || y < cy || y > cy + a->card_h - 1)
            continue;
        const int line = k / 2 + Ani_topline, side = k % 2;
        if (line >= Ani_max)
            return -1;
        if (!hasSide(stillOf(line), side))
            return -2;
        Fm2AniLine& l = Ani[line];
        (side ? l.sub_pressed : l.main_pressed) = FM2_PRESS_MS;
        l.redraw = 1;
        viewerKnob(line);
        Ani_lineID = line;
        SendMessage(LMSG_FMREGSEL, line, side, (MsgArg)sideName(line, side), 0);
        return 0;
    }
    return -1;
}

void fm2_anim_knob(int knob, int value)
{
    if (knob != KNOB_SCROLL || Ani_max <= 0)
        return;
    // The knob counts from 1, lines from 0.
    setTopLine(value - 1);
    takeTopLine();
}

void fm2_anim_sbsel(int part, int bar, int value)
{
    if (Ani_max <= 0 || part < 0 || part > 2 || File_area_num <= 0 || bar != File_area[0]->sb)
        return;
    setTopLine(part == 0 ? value - 1 : Ani_topline + value);
    NB_SetVar(KNOB_SCROLL, Ani_topline + 1);
    takeTopLine();
}

void fm2_anim_modelchange(int regId)
{
    if (File_area_num <= 0)
        return;
    // Checking the shown rows is enough, because scrolling marks the whole list for redraw.
    for (int row = 0; row < File_area[0]->rows; ++row) {
        const int f = Ani_topline + row;
        if (f >= Ani_max)
            break;
        const int s = stillOf(f);
        if (FMCtrl_GetStillRegId(s, 0) == regId || FMCtrl_GetStillRegId(s, 1) == regId)
            Ani[f].redraw = 1;
    }
}
