// Frame-memory widget with folders: the file lists (a page's working list of a folder's stills
// and clips) and the thumbnail file areas that draw them, with the scroll bar link and the
// wheel conversion.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/device.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/scrollbar.h"
#include "draw/tdl.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/fm2_internal.h"
#include "widgets/pagekit.h"

// FM2_CreateFileArea registers areas here in creation order, and the tick, touch, scroll bar and
// wheel functions walk the first File_area_num slots. Touches and scrolling change an entry or the
// top index and raise redraw flags; the next tick draws what is flagged. An area owns its list,
// and FM2_DestoryFileAreaALL frees both. Slot 0 has a second role: the field select works on that
// area.
FmFileArea* File_area[FM2_FILE_AREAS];
int File_area_num = 0;

namespace {

// Tests against count, not total, so entries that pair mode has put behind count can't be reached
// by index. A null list or an index of -1, the value of current when there is none, gives false.
bool valid(const FmFileList* l, int i) { return l && i >= 0 && i < l->count; }

FmFileEntry* entryAt(const FmFileList* l, int i) { return valid(l, i) ? l->entries[i] : nullptr; }

bool isClipEntry(const FmFileEntry* e) { return e->kind == 1; }

int mainOf(const FmFileEntry* e) { return isClipEntry(e) ? FMCtrl_IsClipMain(e->id) : FMCtrl_IsStillMain(e->id); }

// The side a card shows: 1 when it shows its sub side or has no main.
int shownSide(const FmFileEntry* e) { return e->sub || !mainOf(e) ? 1 : 0; }

// Appends without a bounds check, because fill sizes the array for every clip and still it could
// add. calloc leaves selected, pressed and sub at 0; on failure total is unchanged.
bool addEntry(FmFileList* l, int id, int kind)
{
    FmFileEntry* e = (FmFileEntry*)calloc(1, sizeof(FmFileEntry));
    if (!e)
        return false;
    e->id = id;
    e->kind = (uint8_t)kind;
    l->entries[l->total++] = e;
    return true;
}

// Clips of the extended area are kept off the clip recall pages while the selected output
// cannot play them.
bool hideExtendedClips()
{
    const bool page = GL_NowPage == 0x25210000 || GL_NowPage <= 0x20000000;
    const bool swr = RefSwrIs(SWR_QLX9444A | SWR_QLX9444ASF);
    // All three conditions must hold, so extended clips stay listed while output 0 or 1 is
    // selected.
    return page && swr && FM2_GetSelect() > 1;
}

// Fills an empty list; folder -1 takes every folder and both areas.
void fill(FmFileList* l, int type, int folder, bool filtered)
{
    // A list that already has entries is left as it is; showing another folder takes a new list.
    if (!l || l->total)
        return;
    // Type 0 takes clips, 1 stills and 2 both; with any other type both numbers stay 0 and the
    // list stays empty.
    const int clips = type == 0 || type == 2 ? FMCtrl_GetClipNum() : 0;
    const int stills = type == 1 || type == 2 ? FMCtrl_GetStillNum() : 0;
    if (clips + stills <= 0)
        return;
    // Sized for the unfiltered numbers, an upper bound that spares a counting pass over the
    // filter.
    l->entries = (FmFileEntry**)calloc((size_t)(clips + stills), sizeof(FmFileEntry*));
    if (!l->entries)
        return;
    const bool hideExt = filtered && hideExtendedClips();
    for (int c = 0; c < clips; ++c) {
        const FmClip* k = FMCtrl_GetClip(c);
        if (filtered && (k->folder != folder || (hideExt && FMCtrl_IsClipExtended(c))))
            continue;
        // When memory runs out the loop ends, and the entries added so far remain a usable list.
        if (!addEntry(l, c, 1))
            break;
    }
    for (int s = 0; s < stills; ++s) {
        const FmStill* k = FMCtrl_GetStill(s);
        // Extended stills are left out of every folder list, while extended clips are left out
        // only when hideExt is set.
        if (filtered && (k->folder != folder || FMCtrl_IsStillExtended(s)))
            continue;
        if (!addEntry(l, s, 0))
            break;
    }
    // count is what is shown and total what is owned. They start equal; FM2_ChangeFileListPairMode
    // may lower count later.
    l->count = l->total;
    l->current = -1;
    l->redraw_all = 1;
}

void markCard(FmFileList* l, int i)
{
    if (FmFileEntry* e = entryAt(l, i))
        e->redraw = 1;
}

// Compares pointers without reading through them, so an area that has already been freed can be
// asked about too.
bool registered(const FmFileArea* a)
{
    for (int i = 0; i < File_area_num; ++i)
        if (File_area[i] == a)
            return true;
    return false;
}

// Pulls top_index back into the list and tells the scroll bar. With 10 entries, 4 columns and 2
// rows, last is 9 / 4 - 2 + 1 = 1, so a top_index of 12 becomes 4 and the bar gets row 1, 2
// visible rows, 3 in total.
void rangeCorrect(FmFileArea* a)
{
    const int count = a->list ? a->list->count : 0;
    const int cols = a->columns > 0 ? a->columns : 1;
    const int last = (count - 1) / cols - a->rows + 1;
    if (a->top_index / cols > last)
        a->top_index = last * cols;
    // Must follow the test above: a list shorter than the area makes last negative, and top_index
    // with it.
    if (a->top_index < 0)
        a->top_index = 0;
    const int rowsTotal = count > 0 ? (count - 1) / cols + 1 : 1;
    SB_SetPosition(a->sb, a->top_index / cols, a->rows, rowsTotal);
}

// Takes any top, even a negative one or one past the end, since rangeCorrect clamps it. The full
// redraw is needed because every cell may now show another entry.
void moveTop(FmFileArea* a, int top)
{
    a->top_index = top;
    rangeCorrect(a);
    if (a->list)
        a->list->redraw_all = 1;
}

// What the selected output shows as a list name and kind (0 still, 1 clip); false for neither.
bool outputTarget(char* name, int size, int* kind)
{
    const int o = FM2_GetSelect();
    const FmOutRecord* r = FM2_GetOutRecord(o);
    if (!r)
        return false;
    if (r->state[1] == 'i') {
        // The name is copied without its first character; the test for an empty name keeps the + 1
        // from stepping over the terminator.
        qlx_strncpy(name, r->name[0] ? r->name + 1 : "", size);
        *kind = 0;
        return true;
    }
    if (r->state[2] == 'p') {
        FMCtrl_DivClipName(r->name, name, nullptr, size, 0);
        *kind = 1;
        return true;
    }
    return false;
}

// Paints from back to front: cleared ground, the other card of a pair, selection frame, card,
// thumbnail, name and clip letters. Changing this order would hide parts. The finished rectangle
// goes to TDL_UpdateRect once at the end.
void drawCard(FmFileArea* a, int cell, FmFileEntry* e, bool current)
{
    const int x = FM2_GetFileAreaThumbLeft(a, cell), y = FM2_GetFileAreaThumbTop(a, cell);
    const int fr = a->frame;
    // The rectangle includes the pair offset even for a single card, so turning a pair over leaves
    // no remains of the card behind.
    const int rx2 = x + fr + a->pair_x + a->card_w - 1, ry2 = y + fr + a->pair_y + a->card_h - 1;
    TDL_FillRectS(x - fr, y - fr, rx2, ry2, 0);
    const bool clip = isClipEntry(e);
    const bool pair = clip ? FMCtrl_IsClipPair(e->id) : FMCtrl_IsStillPair(e->id);
    int fx = x, fy = y;
    if (pair) {
        // The back card takes the place the front one does not use: with the sub side shown the
        // front card moves by pair_x and pair_y and the back card stays at the cell's origin.
        const int bx = e->sub ? x : x + a->pair_x, by = e->sub ? y : y + a->pair_y;
        TDL_FillRectS(bx, by, bx + a->card_w - 1, by + a->card_h - 1, clip ? 0x899A57 : 0x505050);
        if (e->sub) {
            fx = x + a->pair_x;
            fy = y + a->pair_y;
        }
    }
    const unsigned mark = current ? 0x00DDD4 : 0xE48B1B;
    // Filled larger than the card by the frame width on each side; the card drawn next covers the
    // middle and leaves a border.
    if (e->selected)
        TDL_FillRectS(fx - fr, fy - fr, fx + a->card_w - 1 + fr, fy + a->card_h - 1 + fr, mark);
    const bool pressed = e->pressed > 0;
    TDL_PutS(fx, fy, clip ? (pressed ? G_FMCLIP_down : G_FMCLIP_up) : (pressed ? G_FMSTILL_down : G_FMSTILL_up));
    // pressed counts as 0 or 1 here, so picture and name move one pixel right and down with the
    // pressed card.
    const int px = fx + pressed, py = fy + pressed;
    SDL_Surface* t = nullptr;
    const int reg = FM2_GetFileListRegId(a->list, a->top_index + cell, shownSide(e));
    if (reg >= 0)
        t = FMCtrl2_GetThumbnailMulti(reg, 1);
    // Centres the thumbnail in the picture field; without one the field is filled with colour 0.
    if (t)
        TDL_PutS(px + a->pic_x + (a->pic_w - t->w) / 2, py + a->pic_y + (a->pic_h - t->h) / 2, t);
    else
        TDL_FillRectS(px + a->pic_x, py + a->pic_y, px + a->pic_x + a->pic_w - 1, py + a->pic_y + a->pic_h - 1, 0);
    const int nx = px + a->name_x, ny = py + a->name_y;
    const unsigned nameColour = e->selected ? mark : 0xFFFFFF;
    TDL_SymbolWAddS(nx, ny, a->card_w - a->name_x - 1, FM2_GetFileListName(a->list, a->top_index + cell), "..", 3,
                    nameColour);
    if (clip) {
        // These letters are placed from the name position but reach up over the picture, so they
        // have to come after the thumbnail.
        if (FMCtrl_IsClipExtended(e->id)) {
            TDL_FillRectAS(nx + 49, ny - 36, nx + 58, ny - 25, 0, 128);
            TDL_SymbolS(nx + 50, ny - 35, "E", 3, 0x00FF00);
        }
        if (FMCtrl_GetClipAncillary(e->id) == 1) {
            TDL_FillRectAS(nx + 49, ny - 21, nx + 58, ny - 10, 0, 128);
            TDL_SymbolS(nx + 50, ny - 20, "A", 3, 0xE48B1B);
        }
    }
    TDL_UpdateRect(x - fr, y - fr, rx2, ry2);
}

void drawArea(FmFileArea* a, int ms)
{
    FmFileList* l = a->list;
    if (!l)
        return;
    // Taken before the loop, because it sets the redraw flags that the loop reads.
    const bool all = fm2_takeRedrawAll(l);
    for (int c = 0; c < a->cells; ++c) {
        const int e = a->top_index + c;
        if (e >= l->count) {
            // A cell behind the last entry has no entry to carry a flag, so it is cleared only on
            // a full redraw, when an older card may still be there.
            if (all) {
                const int x = FM2_GetFileAreaThumbLeft(a, c), y = FM2_GetFileAreaThumbTop(a, c);
                TDL_FillRect(x - a->frame, y - a->frame, x + a->frame + a->pair_x + a->card_w - 1,
                             y + a->frame + a->pair_y + a->card_h - 1, 0);
            }
            continue;
        }
        FmFileEntry* en = l->entries[e];
        // Runs before the redraw test, so a press that ends in this tick is drawn released in the
        // same tick.
        fm2_countDownEntry(en, ms);
        if (en->redraw) {
            en->redraw = 0;
            drawCard(a, c, en, e == l->current);
        }
    }
}

}  // namespace

// Turns the request for the whole list into a flag on each shown entry and clears it. The result
// tells the caller to clear its empty cells as well, which no entry flag can ask for.
bool fm2_takeRedrawAll(FmFileList* l)
{
    if (!l->redraw_all)
        return false;
    for (int i = 0; i < l->count; ++i)
        l->entries[i]->redraw = 1;
    l->redraw_all = 0;
    return true;
}

// Counts a press down and asks for one redraw when it ends. With 30 ms left and a tick of 40, left
// is -10, pressed becomes 0 and redraw is set; the next call returns at once. The subtraction is
// done in int because the uint8_t field would wrap.
void fm2_countDownEntry(FmFileEntry* e, int ms)
{
    if (!e->pressed)
        return;
    const int left = e->pressed - ms;
    e->pressed = left > 0 ? (uint8_t)left : 0;
    if (left <= 0)
        e->redraw = 1;
}

// ---- lists.

FmFileList* FM2_CreateFileList()
{
    FmFileList* l = (FmFileList*)calloc(1, sizeof(FmFileList));
    // calloc would leave 0 here, which names the first entry.
    if (l)
        l->current = -1;
    return l;
}

// The unnamed third parameter has no effect.
void FM2_InitFileListFolder(FmFileList* list, int type, int, int folderId) { fill(list, type, folderId, true); }

void FM2_InitFileList(FmFileList* list, int type) { fill(list, type, -1, false); }

// Walks total rather than count, since entries hidden by pair mode are still owned by the list. A
// null list is accepted.
void FM2_DestoryFileList(FmFileList* list)
{
    if (!list)
        return;
    for (int i = 0; i < list->total; ++i)
        free(list->entries[i]);
    free(list->entries);
    free(list);
}

// With flag set, current becomes the first selected entry, which need not be index: selecting 5
// while 2 is selected makes 2 current. Without flag the list has no current entry afterwards.
void FM2_SetFileListSelect(FmFileList* list, int index, int value, int flag)
{
    if (!valid(list, index))
        return;
    list->entries[index]->selected = (uint8_t)value;
    markCard(list, index);
    // The old current entry changes its mark colour, so it is redrawn too, before current is
    // overwritten.
    markCard(list, list->current);
    list->current = -1;
    if (flag)
        for (int i = 0; i < list->count; ++i)
            if (list->entries[i]->selected) {
                list->current = i;
                markCard(list, i);
                break;
            }
}

// Unlike FM2_SetFileListSelect, current becomes index itself when flag is set, even if value is 0.
// Returns 0 for an index outside the list.
int FM2_SetFileListSelect2(FmFileList* list, int index, int value, int flag)
{
    if (!valid(list, index))
        return 0;
    list->entries[index]->selected = (uint8_t)value;
    markCard(list, index);
    markCard(list, list->current);
    list->current = flag ? index : -1;
    return 1;
}

void FM2_SetFileListSelectAll(FmFileList* list, int value, int flag)
{
    if (!list || list->count <= 0)
        return;
    for (int i = 0; i < list->count; ++i)
        list->entries[i]->selected = (uint8_t)value;
    list->redraw_all = 1;
    list->current = flag ? 0 : -1;
}

// Selects n entries in a row and drops the earlier selection. The start is pulled back so that the
// run fits: with 10 entries, n 4 and start 8 it selects 6 to 9 and makes 6 current. A list with
// fewer than n entries is left untouched.
void FM2_SetFileListSelectPul(FmFileList* list, int start, int n)
{
    if (!list || list->count <= 0 || list->count < n)
        return;
    for (int i = 0; i < list->count; ++i)
        if (list->entries[i]->selected) {
            list->entries[i]->selected = 0;
            list->entries[i]->redraw = 1;
        }
    if (start > list->count - n)
        start = list->count - n;
    if (start < 0)
        start = 0;
    for (int i = start; i < start + n; ++i) {
        list->entries[i]->selected = 1;
        list->entries[i]->redraw = 1;
    }
    markCard(list, list->current);
    list->current = start;
}

int FM2_IsFileListPair(FmFileList* list, int index)
{
    const FmFileEntry* e = entryAt(list, index);
    if (!e)
        return 0;
    return isClipEntry(e) ? FMCtrl_IsClipPair(e->id) : FMCtrl_IsStillPair(e->id);
}

int FM2_IsFileListMain(FmFileList* list, int index)
{
    const FmFileEntry* e = entryAt(list, index);
    return e ? mainOf(e) : 0;
}

// Shows just the pairs (flag set) or everything again. No entry is freed: those that are not pairs
// move behind count, where the index functions no longer see them.
void FM2_ChangeFileListPairMode(FmFileList* list, int flag)
{
    if (!list || list->total == 0)
        return;
    FmFileEntry** b = list->entries;
    if (flag) {
        // Pairs keep their order in front, the others theirs behind them.
        FmFileEntry** mid = std::stable_partition(b, b + list->count, [](const FmFileEntry* e) {
            return isClipEntry(e) ? FMCtrl_IsClipPair(e->id) : FMCtrl_IsStillPair(e->id);
        });
        list->count = (int)(mid - b);
    } else {
        // Restores the order fill made, clips before stills and both by id, because the partition
        // has mixed it. Has to cover total so that the hidden entries come back.
        std::stable_sort(b, b + list->total, [](const FmFileEntry* x, const FmFileEntry* y) {
            return x->kind != y->kind ? x->kind > y->kind : x->id < y->id;
        });
        list->count = list->total;
    }
    // Uses the new count, so this resets the entries now shown. Indexes have changed their meaning
    // by now, which is why current is dropped as well.
    for (int i = 0; i < list->count; ++i)
        b[i]->selected = b[i]->pressed = b[i]->sub = 0;
    list->current = -1;
    list->redraw_all = 1;
}

// Turns a pair over. FM2_IsFileListPair also checks the index, so the access below is within the
// list.
void FM2_ChangeFileListPair(FmFileList* list, int index)
{
    if (!FM2_IsFileListPair(list, index))
        return;
    list->entries[index]->sub ^= 1;
    markCard(list, index);
}

void FM2_SetFileListPair(FmFileList* list, int index, int value)
{
    if (!FM2_IsFileListPair(list, index))
        return;
    list->entries[index]->sub = value ? 1 : 0;
    markCard(list, index);
}

void FM2_SetFileListPairAll(FmFileList* list, int value)
{
    if (!list || list->count <= 0)
        return;
    for (int i = 0; i < list->count; ++i)
        if (FM2_IsFileListPair(list, i))
            list->entries[i]->sub = value ? 1 : 0;
    list->redraw_all = 1;
}

// Gives an empty text instead of null, so callers can hand the result straight to strcmp.
const char* FM2_GetFileListName(FmFileList* list, int index)
{
    const FmFileEntry* e = entryAt(list, index);
    if (!e)
        return "";
    const char* n = isClipEntry(e) ? FMCtrl_GetClipName(e->id) : FMCtrl_GetStillName(e->id);
    return n ? n : "";
}

const char* FM2_GetFileListName2(FmFileList* list, int index)
{
    // One buffer serves all calls: the next call overwrites the text, so a caller that keeps it
    // must copy it. Texts over 16 characters are cut.
    static char buf[17];
    const FmFileEntry* e = entryAt(list, index);
    if (!e)
        return "";
    snprintf(buf, sizeof buf, shownSide(e) ? "%s (S)" : "%s", FM2_GetFileListName(list, index));
    return buf;
}

int FM2_GetFileListRegId(FmFileList* list, int index, int side)
{
    const FmFileEntry* e = entryAt(list, index);
    if (!e)
        return -1;
    // An entry without a main picture has just its sub side, so the side asked for is overruled.
    if (!mainOf(e))
        side = 1;
    if (!isClipEntry(e))
        return FMCtrl_GetStillRegId(e->id, side);
    // Uses the clip's current frame, so the card's thumbnail follows FM2_MoveFileListFrame.
    return FMCtrl_GetClipRegId(e->id, side, FMCtrl_GetClipFrameIdx(e->id, side));
}

namespace {
const char* regNameOfSide(const FmFileEntry* e, int side)
{
    // Asks whether the side exists before looking up its registration. A sub side means at least
    // one sub frame for a clip.
    const bool has = side ? (isClipEntry(e) ? FMCtrl_GetClipFrameNum(e->id, 1) > 0 : FMCtrl_IsStillSub(e->id))
                          : mainOf(e);
    if (!has)
        return nullptr;
    // Always frame 0 of a clip, whatever frame its card shows, unlike FM2_GetFileListRegId.
    const int reg = isClipEntry(e) ? FMCtrl_GetClipRegId(e->id, side, 0) : FMCtrl_GetStillRegId(e->id, side);
    return reg >= 0 ? FMCtrl2_GetRegNameMulti(reg) : nullptr;
}
}  // namespace

// Either pointer may be null if that name is not wanted. For an index outside the list null is
// stored in both.
void FM2_GetFileListRegName(FmFileList* list, int index, const char** mainName, const char** subName)
{
    const FmFileEntry* e = entryAt(list, index);
    if (mainName)
        *mainName = e ? regNameOfSide(e, 0) : nullptr;
    if (subName)
        *subName = e ? regNameOfSide(e, 1) : nullptr;
}

const char* FM2_GetFileListSelectedRegName(FmFileList* list)
{
    const FmFileEntry* e = list ? entryAt(list, list->current) : nullptr;
    return e ? regNameOfSide(e, shownSide(e)) : nullptr;
}

// Ignores which side the card shows: the main name if there is a main, else the sub name.
const char* FM2_GetFileListSelectedRegNameMain(FmFileList* list)
{
    const FmFileEntry* e = list ? entryAt(list, list->current) : nullptr;
    if (!e)
        return nullptr;
    return regNameOfSide(e, mainOf(e) ? 0 : 1);
}

void FM2_MoveFileListFrame(FmFileList* list, int index, int frame)
{
    FmFileEntry* e = entryAt(list, index);
    if (!e || !isClipEntry(e))
        return;
    // With clip skip on, one step covers two frames; the two functions for frame number and
    // position below halve their values to match.
    FMCtrl_MoveClipFrame(e->id, shownSide(e), isClipSkip() ? frame * 2 : frame);
    e->redraw = 1;
}

void FM2_MoveSelectedFileListFrame(FmFileList* list, int frame)
{
    if (list)
        FM2_MoveFileListFrame(list, list->current, frame);
}

int FM2_GetFileListFrameNum(FmFileList* list, int index)
{
    const FmFileEntry* e = entryAt(list, index);
    if (!e || !isClipEntry(e))
        return 1;
    const int n = FMCtrl_GetClipFrameNum(e->id, shownSide(e));
    // Rounds up so that an odd last frame counts: 7 frames give (7 + 1) / 2 = 4 steps, at indexes
    // 0, 2, 4 and 6. A still counts as one frame.
    return isClipSkip() && n > 0 ? (n + 1) / 2 : n;
}

int FM2_GetFileListFrameNo(FmFileList* list, int index)
{
    const FmFileEntry* e = entryAt(list, index);
    if (!e || !isClipEntry(e))
        return 0;
    const int f = FMCtrl_GetClipFrameIdx(e->id, shownSide(e));
    return isClipSkip() && f > 0 ? (f + 1) / 2 : f;
}

// A clip is playing when an output plays its id. A still is playing when the clip part of its name
// matches the name of a clip being played; a name without such a part gives 0.
int FM2_IsFileListPlay(FmFileList* list, int index)
{
    const FmFileEntry* e = entryAt(list, index);
    if (!e)
        return 0;
    char clipName[16] = "";
    if (!isClipEntry(e)) {
        char reg[16];
        snprintf(reg, sizeof reg, "M%s", FM2_GetFileListName(list, index));
        FMCtrl_DivClipName(reg, clipName, nullptr, sizeof clipName, 0);
        if (!clipName[0])
            return 0;
    }
    for (int o = 0; o < FM_OUTPUTS; ++o) {
        const Fm2ClipStatus* c = FM2_GetClipStatus(o);
        // The clip number is tested here because the comparison below looks up its name.
        if (!fm2_isClip(o) || c->play != 1 || c->clip < 0)
            continue;
        if (isClipEntry(e) ? c->clip == e->id : !strcmp(FMCtrl_GetClipName(c->clip), clipName))
            return 1;
    }
    return 0;
}

// ---- areas.

FmFileArea* FM2_CreateFileArea()
{
    if (File_area_num >= FM2_FILE_AREAS)
        return nullptr;
    FmFileArea* a = (FmFileArea*)calloc(1, sizeof(FmFileArea));
    if (!a)
        return nullptr;
    // The list is made before the area is registered, so every registered area starts with one; on
    // failure the area is freed and the table is unchanged.
    a->list = FM2_CreateFileList();
    if (!a->list) {
        free(a);
        return nullptr;
    }
    File_area[File_area_num++] = a;
    return a;
}

// Call this after setting columns, rows and the bar's place. Until then cells is 0, so the area
// neither draws nor takes touches.
int FM2_DispFileArea(FmFileArea* area)
{
    if (!registered(area))
        return -1;
    area->cells = area->columns * area->rows;
    CreateScrollBar(area->sb, area->sb_x, area->sb_y, area->sb_h);
    // Comes after CreateScrollBar, since it sets the position of that bar.
    rangeCorrect(area);
    return 0;
}

// Pointers to areas and to their lists are invalid after this call.
void FM2_DestoryFileAreaALL()
{
    for (int i = 0; i < File_area_num; ++i) {
        FM2_DestoryFileList(File_area[i]->list);
        free(File_area[i]);
        File_area[i] = nullptr;
    }
    File_area_num = 0;
}

// Puts the row of index at the top: with 4 columns, index 10 gives 10 / 4 * 4 = 8, then clamped to
// the list.
void FM2_MoveFileArea(FmFileArea* area, int index)
{
    const int cols = area->columns > 0 ? area->columns : 1;
    moveTop(area, index / cols * cols);
}

// Puts the row of index at the bottom: with 4 columns and 8 cells, index 10 gives 4 * 3 - 8 = 4,
// so 4 to 11 are shown. Index 2 gives -4, which becomes 0.
void FM2_MoveFileAreaLast(FmFileArea* area, int index)
{
    const int cols = area->columns > 0 ? area->columns : 1;
    moveTop(area, cols * (index / cols + 1) - area->cells);
}

// Rows count from 1, so row 1 is the start of the list.
void FM2_MoveFileAreaPage(FmFileArea* area, int row) { moveTop(area, (row - 1) * area->columns); }

// Makes the first entry of that kind and name current and selected, and returns its index. Without
// a match it returns -1 and changes nothing.
int FM2_MoveFileAreaName(FmFileArea* area, const char* name, int kind, int keepTop)
{
    FmFileList* l = area->list;
    if (!l || !name)
        return -1;
    int hit = -1;
    for (int i = 0; i < l->count && hit < 0; ++i)
        if (l->entries[i]->kind == kind && !strcmp(FM2_GetFileListName(l, i), name))
            hit = i;
    if (hit < 0)
        return -1;
    // Just the old current entry is deselected; other selected entries keep their state.
    if (valid(l, l->current)) {
        l->entries[l->current]->selected = 0;
        markCard(l, l->current);
    }
    FM2_MoveFileArea(area, hit);
    l->current = hit;
    l->entries[hit]->selected = 1;
    markCard(l, hit);
    // If the hit is already visible from keepTop, the move above is undone to keep the view still:
    // with keepTop 4 and 8 cells, hit 10 leaves the top at 4 instead of 8. A negative keepTop
    // turns this off.
    if (keepTop >= 0 && hit >= keepTop && hit < keepTop + area->cells) {
        area->top_index = keepTop;
        rangeCorrect(area);
    }
    return hit;
}

void FM2_MoveFileAreaProc(FmFileArea* area)
{
    char name[16];
    int kind;
    if (outputTarget(name, sizeof name, &kind))
        FM2_MoveFileAreaName(area, name, kind, -1);
}

// Makes the selection follow the selected output without scrolling or changing current. Entries
// whose state stays the same are not redrawn.
void FM2_SetFileAreaProc(FmFileArea* area)
{
    FmFileList* l = area ? area->list : nullptr;
    if (!l)
        return;
    char name[16];
    int kind = -1;
    const bool any = outputTarget(name, sizeof name, &kind);
    for (int i = 0; i < l->count; ++i) {
        FmFileEntry* e = l->entries[i];
        // any comes first because name is filled only when outputTarget succeeds.
        const uint8_t want = any && e->kind == kind && !strcmp(FM2_GetFileListName(l, i), name);
        if (e->selected != want) {
            e->selected = want;
            e->redraw = 1;
        }
    }
}

void FM2_DispFileAreaRegId(FmFileArea* area, int regId)
{
    FmFileList* l = area ? area->list : nullptr;
    if (!l)
        return;
    const bool field = fm2_flag(FM2F_FIELDSEL) != 0;
    for (int c = 0; c < area->cells; ++c) {
        const int i = area->top_index + c;
        if (i >= l->count)
            break;
        FmFileEntry* e = l->entries[i];
        // In the field select an entry stands for one fixed side, so sub is used as it is, without
        // the fallback to the sub side.
        const int reg = field ? FMCtrl_GetStillRegId(e->id, e->sub) : FM2_GetFileListRegId(l, i, shownSide(e));
        if (reg >= 0 && reg == regId)
            e->redraw = 1;
    }
}

void FM2_DispFileAreaClip(FmFileArea* area, int clip)
{
    FmFileList* l = area ? area->list : nullptr;
    if (!l || fm2_flag(FM2F_ANIMLIST) || fm2_flag(FM2F_FIELDSEL))
        return;
    for (int c = 0; c < area->cells; ++c) {
        const int i = area->top_index + c;
        if (i >= l->count)
            break;
        if (isClipEntry(l->entries[i]) && l->entries[i]->id == clip) {
            l->entries[i]->redraw = 1;
            // A list holds a clip once, so the search can stop.
            return;
        }
    }
}

// Cells run row by row: with left 100, pitch 90 and 4 columns, cell 6 is in column 2 at 280; its
// row, 6 / 4 = 1, is used for the top.
int FM2_GetFileAreaThumbLeft(FmFileArea* area, int cell)
{
    const int cols = area->columns > 0 ? area->columns : 1;
    return area->left + (cell % cols) * area->pitch_x;
}

int FM2_GetFileAreaThumbTop(FmFileArea* area, int cell)
{
    const int cols = area->columns > 0 ? area->columns : 1;
    return area->top + (cell / cols) * area->pitch_y;
}

// Moves a wheel position inside an area onto its scroll bar: the top end for button 4, the bottom
// end for others. Outside the areas it returns 0 and leaves x and y alone.
int FM2_ConvPosForWheel(int16_t* x, int16_t* y, int button)
{
    for (int i = 0; i < File_area_num; ++i) {
        const FmFileArea* a = File_area[i];
        const ScrollBarRecord sb = SB_GetInfo(a->sb);
        if (*x >= a->left && *x <= sb.x + 45 && *y >= a->top && *y <= sb.y + sb.height - 1) {
            *x = (int16_t)sb.x;
            *y = (int16_t)(button == 4 ? sb.y : sb.y + sb.height - 1);
            return 1;
        }
    }
    return 0;
}

// ---- inside the widget.

void fm2_files_tick(int ms)
{
    for (int i = 0; i < File_area_num; ++i)
        drawArea(File_area[i], ms);
}

void fm2_files_down(int x, int y)
{
    for (int i = 0; i < File_area_num; ++i) {
        FmFileArea* a = File_area[i];
        for (int c = 0; c < a->cells; ++c) {
            const int cx = FM2_GetFileAreaThumbLeft(a, c), cy = FM2_GetFileAreaThumbTop(a, c);
            // Tests the card size from the cell's origin, without the pair offset.
            if (x < cx || x > cx + a->card_w - 1 || y < cy || y > cy + a->card_h - 1)
                continue;
            const int e = a->top_index + c;
            if (a->list && e < a->list->count) {
                a->list->entries[e]->pressed = FM2_PRESS_MS;
                a->list->entries[e]->redraw = 1;
                // Sends the area and the list index, not the cell. The selection is not changed
                // here.
                SendMessage(LMSG_FMREGSEL, (MsgArg)a, e, 0, 0);
            }
            break;
        }
    }
}

void fm2_files_sbsel(int part, int bar, int value)
{
    for (int i = 0; i < File_area_num; ++i) {
        FmFileArea* a = File_area[i];
        if (a->sb != bar)
            continue;
        const int before = a->top_index;
        // Part 0 carries an absolute row counted from 1, parts 1 and 2 a number of rows to move:
        // value 3 with 4 columns is index 8 for part 0.
        if (part == 0)
            a->top_index = (value - 1) * a->columns;
        else if (part == 1 || part == 2)
            a->top_index += value * a->columns;
        rangeCorrect(a);
        if (a->top_index != before && a->list)
            a->list->redraw_all = 1;
    }
}
