// Frame-memory widget with folders: the folder areas (a row of folder buttons with More), the
// find across the folders and the field select (main and sub pictures of every still).
#include <cstdlib>
#include <cstring>

#include "draw/graphics.h"
#include "draw/tdl.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/fm2_internal.h"

// Folder areas in creation order, owned by this table until FM2_DestoryFolderAreaALL. Touches set
// the selected slot or start the More countdown, and fm2_folders_tick then draws. The find and the
// field select share no state with these areas; they work on file areas and their lists, and the
// find may replace an area's list with one of another folder.
FmFolderArea* Folder_area[FM2_FOLDER_AREAS];
int Folder_area_num = 0;

namespace {

constexpr int kButtons = 7;

// The slots form two pages, 0 to 6 and from 7 on; the result is the first slot of the page that
// holds slot.
int firstOf(int slot) { return slot > 6 ? 7 : 0; }

void drawFolderArea(FmFolderArea* a, int ms)
{
    if (a->more_pressed > 0) {
        a->more_pressed -= ms;
        if (a->more_pressed <= 0) {
            a->more_pressed = 0;
            a->redraw = 1;
            // The page turns when the press runs out, not at the touch, so the button is seen
            // pressed first.
            a->first = a->first == 0 ? 7 : 0;
        }
    }
    if (!a->redraw)
        return;
    const int folders = FMCtrl_GetFolderNum();
    for (int j = 0; j < kButtons; ++j) {
        const int s = a->first + j, bx = a->x + a->pitch * j;
        // Places without a folder are painted over, since the page shown before may have had a
        // button there.
        if (s >= folders) {
            TDL_FillRectS(bx, a->y, bx + a->width, a->y + a->height, 0x100E18);
            continue;
        }
        const bool sel = s == a->selected;
        TDL_PutS(bx, a->y, sel ? G_PSELm_on : G_PSELm_off);
        TDL_SymbolBS(bx + 5, a->y + 8, 50, 40, FMCtrl_GetFolderName(s), 3, sel ? 0 : 0xFFFFFF, 0);
        // marked is a slot like selected, so the lines are drawn just while its page is shown; -1
        // matches no slot.
        if (s == a->marked) {
            TDL_LineHS(bx + 5, a->y + 38, 48, 0xE48B1B);
            TDL_LineHS(bx + 5, a->y + 39, 48, 0xC86E05);
            TDL_LineHS(bx + 5, a->y + 40, 48, 0xE48B1B);
        }
    }
    // Up to 7 folders fit on one page, so More is painted over; folderDown ignores its touch under
    // the same condition.
    if (folders < 8) {
        TDL_FillRectS(a->more_x, a->y, a->more_x + a->width, a->y + a->height, 0x100E18);
    } else {
        const int d = a->more_pressed > 0;
        TDL_PutS(a->more_x, a->y, d ? G_PSELm_on : G_PSELm_off);
        TDL_SymbolS(a->more_x + 9 + d, a->y + 18 + d, a->first == 7 ? "More <" : "More >", 3, 0xE48B1B);
    }
    TDL_UpdateRect(a->x - 1, a->y - 1, a->width + a->more_x + 1, a->y + a->height + 1);
    a->redraw = 0;
}

// Touches of one area; true when its More button took the touch (the test of the areas ends).
bool folderDown(FmFolderArea* a, int x, int y)
{
    if (y < a->y || y >= a->y + a->height)
        return false;
    const int folders = FMCtrl_GetFolderNum();
    if (x >= a->more_x && x < a->more_x + a->width) {
        // With one page there is nothing to turn, but the touch still counts as taken.
        if (folders > 7) {
            a->more_pressed = FM2_PRESS_MS;
            a->redraw = 1;
        }
        return true;
    }
    for (int j = 0; j < kButtons; ++j) {
        const int bx = a->x + a->pitch * j;
        // Buttons are narrower than their pitch (60 and 70 as created), so a touch in the gap hits
        // none.
        if (x < bx || x >= bx + a->width)
            continue;
        const int slot = a->first + j;
        if (slot >= folders)
            return false;
        a->redraw = 1;
        // Touching the selected folder again redraws it but sends no message.
        if (slot != a->selected) {
            a->selected = slot;
            SendMessage(LMSG_FMFOLDERCHANGE, (MsgArg)a, slot, 0, 0);
        }
        return false;
    }
    return false;
}

// ---- find.

FmFileList* folderList(int type, int folderId, int pair)
{
    // The caller owns the result and must free it or give it to an area.
    FmFileList* l = FM2_CreateFileList();
    if (!l)
        return nullptr;
    FM2_InitFileListFolder(l, type, 0, folderId);
    // A list of both kinds keeps clips and stills together in fill's order; pair mode is applied
    // to lists of one kind.
    if (type != 2)
        FM2_ChangeFileListPairMode(l, pair);
    return l;
}

bool matches(const char* name, const char* text, bool exact)
{
    return exact ? StrICmp(name, text) == 0 : StrIStr(name, text) != nullptr;
}

// The first match in list from index start toward the end or toward 0; -1 none.
int scan(FmFileList* l, int start, bool forward, const char* text, bool exact)
{
    if (!l)
        return -1;
    // Both ends are tested in either direction, so an empty list or a start outside it simply
    // gives -1.
    for (int i = start; i >= 0 && i < l->count; i += forward ? 1 : -1)
        if (matches(FM2_GetFileListName(l, i), text, exact))
            return i;
    return -1;
}

// The outcomes are negative to stay apart from a folder id; FM2_FildFileList takes results of 0 or
// more as a hit.
enum { STAGE_NONE = -1, STAGE_OWN_CURRENT = -2, STAGE_FOLDER_CURRENT = -3 };

// One stage of the find: the hit's folder id, or a STAGE_ outcome.
int stage(FmFileArea* area, int start, int type, int folderId, int pair, const char* text, int forward, bool exact,
          int s0, int curId, int curKind)
{
    FmFileList* own = area->list;
    const int i = scan(own, start, forward != 0, text, exact);
    if (i >= 0) {
        // The search has only found what is already current, so it reports that instead of a hit.
        if (i == own->current)
            return STAGE_OWN_CURRENT;
        own->current = i;
        own->redraw_all = 1;
        return folderId;
    }
    // The other folders by slot, wrapping; the folder searched comes last.
    const int folders = FMCtrl_GetFolderNum();
    // Runs up to folders, not one less, so the last step comes back to s0. That folder is then
    // searched whole, including the part before start.
    for (int step = 1; step <= folders; ++step) {
        // Adding folders keeps the slot from going negative: backward from slot 0 of 5, (0 - 1) %
        // 5 is -1, and (-1 + 5) % 5 gives 4.
        const int slot = ((forward ? s0 + step : s0 - step) % folders + folders) % folders;
        const int id = FMCtrl_GetFolderId(slot);
        FmFileList* l = folderList(type, id, pair);
        if (!l)
            continue;
        const int hit = scan(l, forward ? 0 : l->count - 1, forward != 0, text, exact);
        if (hit < 0) {
            FM2_DestoryFileList(l);
            continue;
        }
        const FmFileEntry* e = l->entries[hit];
        // The list is newly built, so the old current entry is recognised by id and kind rather
        // than by index or pointer.
        if (e->id == curId && e->kind == curKind) {
            FM2_DestoryFileList(l);
            return STAGE_FOLDER_CURRENT;
        }
        // The area takes over the new list and the old one is freed, so pointers to the old list
        // must not be kept across a find. The area's top index is not moved here.
        FM2_DestoryFileList(area->list);
        l->current = hit;
        area->list = l;
        return id;
    }
    return STAGE_NONE;
}

// ---- field select.

FmFileArea* fieldArea() { return File_area_num > 0 ? File_area[0] : nullptr; }

// Uses sub directly with no fallback to the other side; the tick leaves a cell empty when the
// result is negative.
int fieldReg(const FmFileEntry* e) { return FMCtrl_GetStillRegId(e->id, e->sub); }

}  // namespace

// ---- folder areas.

FmFolderArea* FM2_CreateFolderArea(int y, int folderId)
{
    if (Folder_area_num >= FM2_FOLDER_AREAS)
        return nullptr;
    FmFolderArea* a = (FmFolderArea*)calloc(1, sizeof(FmFolderArea));
    if (!a)
        return nullptr;
    a->x = 115;
    a->y = y;
    a->width = 60;
    a->height = 46;
    a->pitch = 70;
    a->more_x = 620;
    // calloc would leave 0, which would mark the first folder.
    a->marked = -1;
    // Also sets the page and the redraw flag, so the first tick draws the area.
    FM2_SetFolderAreaSelect(a, folderId);
    Folder_area[Folder_area_num++] = a;
    return a;
}

void FM2_DestoryFolderAreaALL()
{
    for (int i = 0; i < Folder_area_num; ++i) {
        free(Folder_area[i]);
        Folder_area[i] = nullptr;
    }
    Folder_area_num = 0;
}

// Turns to the page of the folder and returns its slot. Sends no message, unlike a touch.
int FM2_SetFolderAreaSelect(FmFolderArea* area, int folderId)
{
    if (!area)
        return -1;
    area->selected = FMCtrl_GetFolderIdx(folderId);
    area->first = firstOf(area->selected);
    area->redraw = 1;
    return area->selected;
}

// Marks a folder without turning the page, so the mark may be on the page not shown.
int FM2_SetFolderAreaAmber(FmFolderArea* area, int folderId)
{
    if (!area)
        return -1;
    area->marked = FMCtrl_GetFolderIdx(folderId);
    area->redraw = 1;
    return area->marked;
}

// Returns the folder id of the hit, with the area's list now current on it, or -1. An empty text,
// an unknown folder or an area without a list also gives -1.
int FM2_FildFileList(FmFileArea* area, int start, int type, int folderId, int pair, const char* text, int forward,
                     int exactFirst)
{
    if (!area || !area->list || !text || !text[0])
        return -1;
    const int s0 = FMCtrl_GetFolderIdx(folderId);
    if (s0 < 0 || FMCtrl_GetFolderNum() <= 0)
        return -1;
    // Noted before the stages run, so that both compare with the entry that was current at the
    // start.
    int curId = -1, curKind = -1;
    if (area->list->current >= 0 && area->list->current < area->list->count) {
        curId = area->list->entries[area->list->current]->id;
        curKind = area->list->entries[area->list->current]->kind;
    }
    // The exact stage goes through all folders before a partial match is tried, so an exact name
    // in another folder wins over a partial one here.
    if (exactFirst) {
        const int r = stage(area, start, type, folderId, pair, text, forward, true, s0, curId, curKind);
        if (r >= 0)
            return r;
        // The current entry already has exactly this name, so the looser stage is not tried. The
        // other outcomes go on to it.
        if (r == STAGE_OWN_CURRENT)
            return -1;
    }
    const int r = stage(area, start, type, folderId, pair, text, forward, false, s0, curId, curKind);
    return r >= 0 ? r : -1;
}

void fm2_folders_tick(int ms)
{
    for (int i = 0; i < Folder_area_num; ++i)
        drawFolderArea(Folder_area[i], ms);
}

// Stops at the area whose More button took the touch; after a touch on a folder button the later
// areas are still tested.
void fm2_folders_down(int x, int y)
{
    for (int i = 0; i < Folder_area_num; ++i)
        if (folderDown(Folder_area[i], x, y))
            return;
}

// ---- field select.

void FM2_FieldInitFileList(FmFileList* list)
{
    if (!list || list->total)
        return;
    const int stills = FMCtrl_GetStillNum();
    if (stills <= 0)
        return;
    // Two entries a still, main at sub 0 followed by sub at 1, hence twice the number. kind stays
    // 0, a still.
    list->entries = (FmFileEntry**)calloc((size_t)stills * 2, sizeof(FmFileEntry*));
    if (!list->entries)
        return;
    for (int s = 0; s < stills; ++s) {
        if (FMCtrl_IsStillExtended(s))
            continue;
        for (int side = 0; side < 2; ++side) {
            FmFileEntry* e = (FmFileEntry*)calloc(1, sizeof(FmFileEntry));
            if (!e)
                break;
            e->id = s;
            e->sub = (uint8_t)side;
            list->entries[list->total++] = e;
        }
    }
    list->count = list->total;
    list->current = -1;
    list->redraw_all = 1;
}

void fm2_field_tick(int ms)
{
    FmFileArea* a = fieldArea();
    if (!a || !a->list)
        return;
    FmFileList* l = a->list;
    const bool all = fm2_takeRedrawAll(l);
    for (int c = 0; c < a->cells; ++c) {
        const int i = a->top_index + c;
        const int x = FM2_GetFileAreaThumbLeft(a, c), y = FM2_GetFileAreaThumbTop(a, c), fr = a->frame;
        FmFileEntry* e = i < l->count ? l->entries[i] : nullptr;
        const int r = e ? fieldReg(e) : -1;
        // A still without a picture on this side keeps its cell but is treated like a cell behind
        // the list's end: cleared on a full redraw, otherwise skipped.
        if (!e || r < 0) {
            if (all)
                TDL_FillRect(x - fr, y - fr, x + fr + a->card_w - 1, y + fr + a->card_h - 1, 0);
            continue;
        }
        // Counted down before the redraw test, so the released card is drawn in the tick that ends
        // the press.
        fm2_countDownEntry(e, ms);
        if (!e->redraw)
            continue;
        e->redraw = 0;
        TDL_FillRectS(x - fr, y - fr, x + fr + a->card_w - 1, y + fr + a->card_h - 1, 0);
        const bool current = i == l->current;
        const unsigned mark = current ? 0x00DDD4 : 0xE48B1B;
        if (e->selected)
            TDL_FillRectS(x - fr, y - fr, x + a->card_w - 1 + fr, y + a->card_h - 1 + fr, mark);
        const bool pressed = e->pressed > 0;
        TDL_PutS(x, y, pressed ? G_FMSTILL_down : G_FMSTILL_up);
        const int px = x + pressed, py = y + pressed;
        SDL_Surface* t = FMCtrl2_GetThumbnailMulti(r, 1);
        if (t)
            TDL_PutS(px + a->pic_x + (a->pic_w - t->w) / 2, py + a->pic_y + (a->pic_h - t->h) / 2, t);
        else
            TDL_FillRectS(px + a->pic_x, py + a->pic_y, px + a->pic_x + a->pic_w - 1, py + a->pic_y + a->pic_h - 1, 0);
        TDL_SymbolWAddS(px + a->name_x, py + a->name_y, a->card_w - a->name_x - 1, FMCtrl_GetStillName(e->id), "..", 3,
                        e->selected ? mark : 0xFFFFFF);
        TDL_UpdateRect(x - fr, y - fr, x + fr + a->card_w - 1, y + fr + a->card_h - 1);
    }
}

void fm2_field_down(int x, int y)
{
    FmFileArea* a = fieldArea();
    if (!a || !a->list)
        return;
    for (int c = 0; c < a->cells; ++c) {
        const int cx = FM2_GetFileAreaThumbLeft(a, c), cy = FM2_GetFileAreaThumbTop(a, c);
        if (x < cx || x > cx + a->card_w - 1 || y < cy || y > cy + a->card_h - 1)
            continue;
        const int i = a->top_index + c;
        if (i >= a->list->count)
            return;
        FmFileEntry* e = a->list->entries[i];
        const int r = fieldReg(e);
        // An empty side takes no press and sends no message.
        if (r < 0)
            return;
        e->pressed = FM2_PRESS_MS;
        e->redraw = 1;
        // Carries the index, registration id and name, whereas fm2_files_down sends the area and
        // index under the same message.
        SendMessage(LMSG_FMREGSEL, i, r, (MsgArg)FMCtrl2_GetRegNameMulti(r), 0);
        return;
    }
}

// Part 0 is a row counted from 1, parts 1 and 2 move by value rows and other parts do nothing.
// FM2_MoveFileArea clamps the result and requests the redraw.
void fm2_field_sbsel(int part, int value)
{
    FmFileArea* a = fieldArea();
    if (!a)
        return;
    int top = a->top_index;
    if (part == 0)
        top = (value - 1) * a->columns;
    else if (part == 1 || part == 2)
        top += value * a->columns;
    else
        return;
    if (top != a->top_index)
        FM2_MoveFileArea(a, top);
}
