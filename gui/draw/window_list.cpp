// The list windows: the pull-down (kind 6, one choice), the select box (kind 8, on/off flags
// in the caller's memory) and the path-type selectors of the key-frame pages (kind 9). They
// report to the page by local messages once they have closed.
#include <cstdio>
#include <cstring>

#include "draw/tdl.h"
#include "draw/window_internal.h"
#include "util/runner.h"

namespace {

constexpr int ListKeys = 128;  // keys of a list table, end mark included
constexpr int OkId = 9999;

WindowKey PullDownBox[ListKeys];
WindowKey SelectBox[ListKeys];
int32_t* SelectFlags[ListKeys];  // the caller's flag of each select item, by key index

#define PS(id, type, x, y) {id, nullptr, type, x, y, 0, 0, 0, 0, 0, 0}
#define PS_END {-1, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0}
WindowKey PathSel_Xpt[] = {PS(1, 19, 30, 45), PS(2, 20, 110, 45), PS_END};
WindowKey PathSel_Hue[] = {PS(3, 23, 30, 10), PS(4, 24, 110, 10), PS(5, 25, 30, 80),
                           PS(6, 26, 110, 80), PS_END};
WindowKey PathSel_Curve0[] = {PS(1, 27, 5, 10), PS(2, 28, 70, 10), PS(3, 29, 135, 10),
                              PS(4, 30, 5, 80), PS(5, 31, 70, 80), PS_END};
WindowKey PathSel_Curve1[] = {PS(1, 27, 5, 10), PS(2, 28, 70, 10), PS(3, 29, 135, 10),
                              PS(4, 30, 5, 80), PS_END};
WindowKey PathSel_Curve2[] = {PS(1, 27, 5, 45), PS(2, 28, 70, 45), PS(3, 29, 135, 45), PS_END};
WindowKey PathSel_Curve3[] = {PS(1, 27, 30, 45), PS(2, 28, 110, 45), PS_END};
WindowKey* const PathSelTables[6] = {PathSel_Xpt,    PathSel_Hue,    PathSel_Curve0,
                                     PathSel_Curve1, PathSel_Curve2, PathSel_Curve3};

// Both lists: the whole screen saved, then a dark veil behind the keys whatever their size.
void showList(WindowKey* keys, WinSelectFunc select, WinQuitFunc quit, int x, int y)
{
    W.keys = keys;
    W.select = select;
    W.quit = quit;
    W.winX = x;
    W.winY = y;
    TDL_PushScreen(0, 0, 799, 599);
    TDL_FillRectAS(100, 75, 700, 525, 0, 180);
}

void unlightAll()
{
    for (WindowKey* k = W.keys; k->id > 0; ++k)
        if (k->state) {
            k->state = 0;
            k->redraw = 1;
        }
}

WindowKey* keyById(int id)
{
    for (WindowKey* k = W.keys; k && k->id > 0; ++k)
        if (k->id == id)
            return k;
    return nullptr;
}

// Items are filled row by row; a null caption array entry ends the items early.
int fillItems(WindowKey* table, int maxItems, int columns, int rows, const char* const* captions,
              int pitchX, int pitchY)
{
    int n = 0;
    for (int r = 0; r < rows && n < maxItems; ++r)
        for (int c = 0; c < columns && n < maxItems; ++c) {
            if (!captions[n])
                goto done;
            WindowKey& k = table[n];
            k = WindowKey{n + 1, captions[n], 18, pitchX * c, pitchY * r, 0, 0, 0, 0, 0, 1};
            k.x2 = k.x1 + 88;
            k.y2 = k.y1 + 39;
            ++n;
        }
done:
    table[n] = WindowKey{-1, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    return n;
}

int pulldown_quit(int k)
{
    // A forced close (another window, a pane, a new page) posts nothing: no item was chosen.
    const bool chosen = k > 0 && !W.forced;
    WindowKey* key = chosen ? keyById(k) : nullptr;
    char caption[256], item[256] = "";
    qlx_strncpy(caption, W.caption, sizeof caption);
    if (key && key->caption)
        qlx_strncpy(item, key->caption, sizeof item);
    win_close_common();
    knob_palette_close();
    if (item[0])
        win_post(LMSG_PULLDOWNSEL, (MsgArg)caption, (MsgArg)item);
    return 0;
}

// The one choice of a pull-down or path selector: lit alone, the close after the pressed look.
int choose(WindowKey* key, int closeWith)
{
    unlightAll();
    key->state = 1;
    key->redraw = 1;
    W.reserveQuit = W.quit;
    W.reserveQuitVar = closeWith;
    return 0;
}

int pulldown_sel(WindowKey* key)
{
    return choose(key, key->caption && key->caption[0] ? key->id : 0);
}

int select_quit(int)
{
    win_close_common();
    win_post(LMSG_SELECTBOX, 0, 0);
    return 0;
}

int select_sel(WindowKey* key)
{
    if (key->id == OkId) {
        W.reserveQuit = W.quit;
        W.reserveQuitVar = 0;
        return 0;
    }
    int32_t* flag = SelectFlags[key - SelectBox];
    if (flag) {
        *flag = *flag ? 0 : 1;
        key->state = *flag ? 1 : 0;
    }
    key->redraw = 1;
    return 0;
}

int pathsel_quit(int k)
{
    // A forced close cannot be told from the first key by its argument: it posts nothing.
    const bool chosen = k > 0 && !W.forced;
    const int type = W.pathSelType;
    win_close_common();
    knob_palette_close();
    if (chosen)
        win_post(LMSG_PATHSELSEL, type, k - 1);
    return 0;
}

int pathsel_sel(WindowKey* key) { return choose(key, key->id); }

int openPullDown(int columns, int rows, const char* const* captions, const char* current)
{
    const int n = fillItems(PullDownBox, ListKeys - 1, columns, rows, captions, 89, 40);
    for (int i = 0; i < n; ++i)
        PullDownBox[i].state = current && strcmp(current, PullDownBox[i].caption) == 0 ? 1 : 0;
    showList(PullDownBox, pulldown_sel, pulldown_quit, (800 - 89 * columns) / 2,
             (600 - 40 * rows) / 2);
    TDL_UpdateRect(100, 75, 700, 525);
    return 0;
}

int openSelect(int columns, int rows, const char* const* captions, int32_t* const* flags)
{
    const int n = fillItems(SelectBox, ListKeys - 2, columns, rows, captions, 94, 45);
    if (n < 1)
        return -1;  // nothing to choose from: the box would have no place for its OK key
    for (int i = 0; i < n; ++i) {
        SelectFlags[i] = flags ? flags[i] : nullptr;
        SelectBox[i].state = SelectFlags[i] && *SelectFlags[i] ? 1 : 0;
    }
    const WindowKey& last = SelectBox[n - 1];
    SelectBox[n] = WindowKey{OkId, "OK", 18, last.x1, last.y1 + 60, 0, 0, 0, 0, 0, 1};
    SelectBox[n].x2 = SelectBox[n].x1 + 88;
    SelectBox[n].y2 = SelectBox[n].y1 + 39;
    SelectFlags[n] = nullptr;
    SelectBox[n + 1] = WindowKey{-1, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    showList(SelectBox, select_sel, select_quit, (800 - 94 * columns) / 2, (600 - 45 * rows) / 2);
    TDL_SymbolS(W.winX, W.winY - 40, W.caption, 8, 0xFFFFFF);
    TDL_UpdateScreen();
    return 0;
}

int openPathSel(int x, int y, int selector)
{
    if (selector < 0 || selector > 5)
        return -1;
    W.keys = PathSelTables[selector];
    W.pathSelType = selector;
    W.select = pathsel_sel;
    W.quit = pathsel_quit;
    W.winX = x;
    W.winY = y;
    // The panel and its shadow.
    TDL_PushScreen(x, y, 221, 171);
    win_panel(x, y, 199, 149, 10);
    return 0;
}

}  // namespace

int list_open(int kind, MsgArg a1, MsgArg a2, MsgArg a3, MsgArg a4)
{
    if (kind == WIN_KFSELECT)
        return openPathSel((int)a1, (int)a2, (int)a3);
    const int columns = (int)a1, rows = (int)a2;
    if (columns < 1 || rows < 1 || !a3)
        return -1;
    if (kind == WIN_SELECT)
        return openPullDown(columns, rows, (const char* const*)a3, (const char*)a4);
    return openSelect(columns, rows, (const char* const*)a3, (int32_t* const*)a4);
}

void pathsel_light(int index)
{
    if (index < 0)
        return;
    for (int i = 0; W.keys[i].id > 0; ++i)
        if (i == index)
            W.keys[i].state = 1;
}
