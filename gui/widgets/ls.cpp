// Lists: cells of page-owned texts, the selection modes, status colours, the Plural and ALL
// buttons and the list's scroll bar.
#include "widgets/ls.h"

#include <cstring>

#include "base/clock.h"
#include "draw/graphics.h"
#include "draw/scrollbar.h"
#include "draw/tdl.h"

// Holds the current page's lists, each with cells, selection, status bytes and view position, and
// paints them on ticks. LS_Create fills the array from the page's table and closes it with an id
// of -1, where lookups and loops stop. Touches, scroll bar messages and the page operations change
// a record and raise its redraw flags; LS_Proc then paints what is flagged. A touch on a cell goes
// through selected(), whose result decides whether LMSG_LISTSEL is posted, while the page
// operations change the selection without posting.
ListRecord List[LS_MAX + 1];
// Hides the highlight of all lists while their selection bytes stay stored. Set by LS_SetNowLine
// with -1; a touch, a scroll bar message, a real row or a new page clears it.
int32_t NowLineDisable = 0;

static uint32_t down_time = 0;
static uint32_t up_time = 0;
static int var = 0;  // the selection value the current touch applies
// False until the first touch on the page's lists: a quick touch after a page change does
// not take over a value chosen on the previous page.
static bool var_set = false;

// A touch this soon after the last release keeps the value of the previous touch.
#define LS_QUICK_MS 150
#define ROW_H LS_ROW_H

namespace {

const unsigned kGround = 0x005A6E;

// Cell and text colour, first unselected, then selected.
struct Paint {
    unsigned ground, text, selGround, selText;
};
// Indexed by a cell's status byte; draw falls back to entry 0 for a byte beyond the table.
const Paint kStatus[] = {
    {0x005A6E, 0xFFFFFF, 0x00C8F0, 0x000000},
    {0x005A6E, 0x787878, 0x8C8C8C, 0x505050},
    {0x005A6E, 0xFF0000, 0xF00000, 0x000000},
    {0x005A6E, 0xFFFF00, 0xA0E632, 0x000000},
    {0x14323C, 0xFFFFFF, 0x00C8F0, 0x000000},
    {0x14323C, 0x787878, 0x8C8C8C, 0x000000},
};

// Null for an unknown id, and for 0 or less, since the search ends at the first such record.
ListRecord* find(int id)
{
    for (int i = 0; i < LS_MAX && List[i].id > 0; ++i)
        if (List[i].id == id)
            return &List[i];
    return nullptr;
}

template <typename F>
void forEach(F f)
{
    for (int i = 0; i < LS_MAX && List[i].id > 0; ++i)
        f(List[i]);
}

// A width of 0 or less hides the column: it takes no space, is not drawn and cannot be touched.
int width(const ListRecord& l, int c) { return l.width[c] > 0 ? l.width[c] : 0; }

int totalWidth(const ListRecord& l)
{
    int w = 0;
    for (int c = 0; c < l.columns; ++c)
        w += width(l, c);
    return w;
}

// A list whose table gives no span for its bar (bottom not below top) has none: its rows are
// all shown, and a bar of no height stood its arrows at the top of the screen.
bool hasBar(const ListRecord& l) { return !(l.single && l.report) && l.sb_bottom > l.sb_top; }
bool pluralShown(const ListRecord& l) { return !l.single && !l.report; }
// Block lists in report mode have the ALL button without the Plural button.
bool allShown(const ListRecord& l) { return pluralShown(l) || (l.block && l.report); }
bool validRow(const ListRecord& l, int row) { return row >= 0 && row < l.n_data; }
bool validColumn(const ListRecord& l, int c) { return c >= 0 && c < l.columns; }

bool inside(const LsRect& r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }

int clampInt(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// The columns after which a group separator is drawn.
void groupEnds(const ListRecord& l, bool end[LS_COLUMNS])
{
    // With 6 columns, counts 2 and 999 put separators after columns 1 and 5; 999 means all the
    // remaining ones. A count of 0 or less ends the groups. Since pos is at least 1 when used, pos
    // - 1 stays a valid index.
    memset(end, 0, LS_COLUMNS * sizeof(bool));
    int pos = 0;
    for (int g = 0; g < LS_COLUMNS && pos < l.columns; ++g) {
        const int n = l.group_lines[g];
        if (n <= 0)
            break;
        pos = (n == 999 || n >= l.columns - pos) ? l.columns : pos + n;
        end[pos - 1] = true;
    }
}

void clearSel(ListRecord& l) { memset(l.sel, 0, sizeof l.sel); }

// Whole-row selection writes every stored column, so that the row also reads as selected in
// the split column of a list narrower than that column.
void setRow(ListRecord& l, int row, int value) { memset(l.sel[row], value ? 1 : 0, LS_COLUMNS); }

// The current row again after a reset of the selection: its split-column cell in split mode.
void reselectNow(ListRecord& l)
{
    if (l.now_line < 0 || l.now_line >= LS_ROWS)
        return;
    if (l.split)
        l.sel[l.now_line][l.split_column] = 1;
    else
        setRow(l, l.now_line, 1);
}

// Every cell, selection and status byte, and the view back to the top.
void clearStore(ListRecord& l)
{
    // The cells are pointers to texts owned by the page, so they are dropped, not freed.
    memset(l.cell, 0, sizeof l.cell);
    memset(l.sel, 0, sizeof l.sel);
    memset(l.status, 0, sizeof l.status);
    l.n_data = l.top_line = l.now_line = 0;
}

void redrawAll(ListRecord& l) { l.redraw = l.plural_redraw = l.all_redraw = 1; }

}  // namespace

// Rule "selected": applies `value` to the cell; 0 when something changed, 1 when the cell
// already had the value, 2 when a deselection is refused outside Plural mode, -2 bad cell.
static int selected(ListRecord& l, int row, int column, int value)
{
    if (row == -1)
        row = l.now_line;
    if (column == -1)
        column = l.split_column;
    // Checked against the store, not against n_data, so the current row of a still empty list can
    // be marked too.
    if (row < 0 || row >= LS_ROWS || column < 0 || column >= LS_COLUMNS)
        return -2;
    value = value ? 1 : 0;
    // In split mode column 0 stands for the split column's cell of the row.
    const int test = (l.split && column == 0) ? l.split_column : column;
    // Returns before now_line or the view change, and touching such a cell posts no message.
    if (l.sel[row][test] == value)
        return 1;
    if (!l.plural) {
        // Outside Plural mode one selection has to remain, so it can be moved but not switched
        // off.
        if (value == 0)
            return 2;
        clearSel(l);
    }
    // Touching column 0, or passing it, keeps the split column; any other column becomes the new
    // split column before the cell is written.
    if (l.split) {
        if (column > 0)
            l.split_column = column;
        l.sel[row][l.split_column] = (uint8_t)value;
    } else {
        setRow(l, row, value);
    }
    // Block: one contiguous run of rows stays, the one holding the row or else the first.
    if (l.plural && l.block) {
        // With rows 2 to 5 selected, switching row 3 off leaves row 2 alone: the search finds 2
        // first and its run ends at the gap. Switching row 8 on instead keeps just row 8, while
        // row 6 extends the run to 2 to 6.
        const int c = l.split_column;
        int s = -1, e = -1;
        if (l.sel[row][c]) {
            s = e = row;
        } else {
            for (int r = 0; r < l.n_data && s < 0; ++r)
                if (l.sel[r][c])
                    s = e = r;
        }
        if (s >= 0) {
            while (s > 0 && l.sel[s - 1][c])
                --s;
            while (e + 1 < l.n_data && l.sel[e + 1][c])
                ++e;
        }
        clearSel(l);
        // When nothing is selected s stays -1, and the loop body is not entered.
        for (int r = s; s >= 0 && r <= e; ++r) {
            if (l.split)
                l.sel[r][c] = 1;
            else
                setRow(l, r, 1);
        }
    }
    // The row becomes current even when it was switched off.
    l.now_line = row;
    // The view moves just far enough: with 10 rows from top 0, row 12 gives top 3, which shows
    // rows 3 to 12.
    if (row < l.top_line)
        l.top_line = row;
    else if (row > l.top_line + l.rows - 1)
        l.top_line = row - l.rows + 1;
    l.redraw = 1;
    // One changed cell ends the ALL state, whichever way it changed.
    l.all = 0;
    l.all_redraw = 1;
    return 0;
}

static void post(int type, int id, int row = 0, int column = 0)
{
    SendMessage(type, id, row, column, 0);
}

// Leaves Plural mode: only the current row stays selected.
static void pluralOff(ListRecord& l)
{
    l.plural = 0;
    l.all = 0;
    // Cleared first, because reselectNow adds the current row without removing others.
    clearSel(l);
    reselectNow(l);
    redrawAll(l);
}

static void setAll(ListRecord& l, int on)
{
    if (on) {
        // Selecting many rows needs Plural mode, so ALL switches it on; switching ALL off leaves
        // Plural mode as it is.
        l.all = 1;
        l.plural = 1;
    } else {
        l.all = 0;
    }
    // For a block list in report mode just the flags change; the rows stay as the page set them.
    if (!(l.block && l.report)) {
        if (on) {
            for (int r = 0; r < l.n_data; ++r) {
                if (l.split)
                    l.sel[r][l.split_column] = 1;
                else
                    setRow(l, r, 1);
            }
        } else {
            clearSel(l);
        }
    }
    redrawAll(l);
}

// top_line that centres `row` as far as the list allows.
static int centredTop(const ListRecord& l, int row)
{
    // With 30 rows and 10 shown, row 15 gives top 10, row 28 is held at 20 and row 2 at 0.
    // Limiting the upper end first lets a list shorter than its view end at 0.
    int top = row - l.rows / 2;
    if (top > l.n_data - l.rows)
        top = l.n_data - l.rows;
    return top < 0 ? 0 : top;
}

// An empty list gives 0, so the result can be used as an index into the store.
static int clampRow(const ListRecord& l, int row) { return l.n_data > 0 ? clampInt(row, 0, l.n_data - 1) : 0; }

static void jump(ListRecord& l, int row)
{
    // Called for a direct choice of place on the bar. In Plural mode just the view moves;
    // otherwise the row is selected too, with a message if that changed anything.
    row = clampRow(l, row);
    l.top_line = centredTop(l, row);
    // An empty list has no row to make current.
    if (!l.plural && l.n_data > 0) {
        l.now_line = row;
        if (selected(l, row, -1, 1) == 0)
            post(LMSG_LISTSEL, l.id, row, l.split_column);
    }
    l.redraw = 1;
}

static void scroll(ListRecord& l, int delta)
{
    if (l.n_data <= 0)
        return;
    const int maxTop = l.n_data - l.rows > 0 ? l.n_data - l.rows : 0;
    // In Plural mode the arrows move the view and leave the selection alone.
    if (l.plural) {
        l.top_line = clampInt(l.top_line + delta, 0, maxTop);
        l.redraw = 1;
        return;
    }
    const int now = clampInt(l.now_line + delta, 0, l.n_data - 1);
    // The view follows so that two rows stay visible on either side: with 10 rows from top 0,
    // going from row 7 to 8 gives top 1, leaving rows 9 and 10 below.
    int top = l.top_line;
    if (now < top + 2)
        top = now - 2;
    else if (now >= top + l.rows - 2)
        top = now - l.rows + 3;
    // In a very low list the two-row margin would push the row out of view. With 2 rows, top 4 and
    // row 5, the margin gives top 3, and this brings it back to 4.
    if (top <= now - l.rows)
        top = now - l.rows + 1;
    if (top > now)
        top = now;
    l.top_line = clampInt(top, 0, maxTop);
    // Cleared before the new row is marked: at either end of the list both are the same row, which
    // must end up selected.
    if (l.now_line >= 0 && l.now_line < LS_ROWS)
        setRow(l, l.now_line, 0);
    l.now_line = now;
    if (l.split)
        l.sel[now][l.split_column] = 1;
    else
        setRow(l, now, 1);
    // Posted even when the row could not move further.
    post(LMSG_LISTSEL, l.id, now, l.split_column);
    l.redraw = 1;
}

// ---------------------------------------------------------------- drawing

static void drawIcon(const char* t, int X, int Y, unsigned C)
{
    // The colour picks the image: black, a selected cell's text colour in kStatus, takes the
    // reversed one, and 0x505050, the selected grey status, takes the grey closed lock.
    const bool black = (C & 0xFFFFFF) == 0;
    if (!strcmp(t, "_RISING") || !strcmp(t, "_FALLING")) {
        // Both edges share one drawing; the horizontal lines just swap between 4 and 16 pixels
        // down.
        const bool rising = t[1] == 'R';
        TDL_LineHS(X + 10, Y + (rising ? 4 : 16), 12, C);
        TDL_LineVS(X + 10, Y + 4, 13, C);
        TDL_LineVS(X + 22, Y + 4, 13, C);
        TDL_LineHS(X + 5, Y + (rising ? 16 : 4), 5, C);
        TDL_LineHS(X + 22, Y + (rising ? 16 : 4), 5, C);
    } else if (!strcmp(t, "_ANY")) {
        TDL_LineHS(X + 5, Y + 4, 5, C);
        TDL_LineHS(X + 22, Y + 4, 5, C);
        TDL_LineHS(X + 5, Y + 16, 5, C);
        TDL_LineHS(X + 22, Y + 16, 5, C);
        TDL_LineS(X + 10, Y + 4, X + 22, Y + 16, C);
        TDL_LineS(X + 10, Y + 16, X + 22, Y + 4, C);
    } else if (!strcmp(t, "_LEVEL")) {
        TDL_LineVS(X + 16, Y + 4, 13, C);
        TDL_LineHS(X + 5, Y + 16, 11, C);
        TDL_LineHS(X + 16, Y + 4, 11, C);
    } else if (!strcmp(t, "_OP_Lock")) {
        TDL_PutS(X + 8, Y + 2, black ? G_Lock_Off_List_Rev : G_Lock_Off_List);
    } else if (!strcmp(t, "_CL_Lock")) {
        SDL_Surface* s = black ? G_Lock_On_List_Rev
                               : (C & 0xFFFFFF) == 0x505050 ? G_Lock_On_List_Gry : G_Lock_On_List;
        TDL_PutS(X + 10, Y + 2, s);
    } else if (!strcmp(t, "_ROUNDCHECK")) {
        TDL_PutS(X + 2, Y + 2, black ? G_Round_List_Rev : G_Round_List);
    }
}

static bool isIcon(const char* t)
{
    // Must hold the same names as drawIcon. A cell text that starts with an underscore but is not
    // listed is drawn as ordinary text.
    static const char* const names[] = {"_RISING", "_FALLING", "_ANY",       "_LEVEL",
                                        "_OP_Lock", "_CL_Lock", "_ROUNDCHECK"};
    for (const char* n : names)
        if (!strcmp(t, n))
            return true;
    return false;
}

static void draw(ListRecord& l)
{
    l.redraw = 0;
    bool end[LS_COLUMNS];
    groupEnds(l, end);
    const int W = totalWidth(l);
    // Header.
    int cx = l.x;
    for (int c = 0; c < l.columns; ++c) {
        const int w = width(l, c);
        if (w == 0)
            continue;
        TDL_FillRectS(cx, l.y, cx + w - 1, l.y + 21, 0x003241);
        if (end[c])
            TDL_LineVS(cx + w - 1, l.y, 22, 0x00141E);
        // A null title leaves the plain header ground.
        if (l.header[c]) {
            // The split column's highlight wins over a greyed header.
            const unsigned colour = (l.split && c == l.split_column) ? 0x00FFFF
                                    : l.header_grey[c]               ? 0x787878
                                                                     : 0xB4FFC8;
            TDL_SymbolWS(cx + (w >= 30 ? 4 : 2), l.y + 5, w, l.header[c], 3, colour);
        }
        cx += w;
    }
    // Rows.
    for (int r = 0; r < l.rows; ++r) {
        const int row = l.top_line + r;
        const int ry = l.y + ROW_H + ROW_H * r;
        // Places without data are filled with the ground colour, so rows from an earlier, longer
        // content disappear.
        if (row < 0 || row >= l.n_data) {
            if (W > 0)
                TDL_FillRectS(l.x, ry, l.x + W - 1, ry + 21, kGround);
            continue;
        }
        cx = l.x;
        for (int c = 0; c < l.columns; ++c) {
            const int w = width(l, c);
            if (w == 0)
                continue;
            const bool on = l.sel[row][c] && !NowLineDisable;
            const uint8_t st = l.status[row][c];
            const Paint& p = kStatus[st < sizeof kStatus / sizeof kStatus[0] ? st : 0];
            unsigned text = on ? p.selText : p.text;
            // In split mode the mark sits in another column, so column 0 of the current row turns
            // cyan to show which row it belongs to.
            if (l.split && c == 0 && row == l.now_line && !on)
                text = 0x00FFFF;
            TDL_FillRectS(cx, ry, cx + w - 1, ry + 21, on ? p.selGround : p.ground);
            if (const char* t = l.cell[row][c]) {
                // The first character is tested before the name comparisons, so ordinary texts
                // skip them.
                if (t[0] == '_' && isIcon(t))
                    drawIcon(t, cx + (w < 30 ? 2 : 0), ry, text);
                else
                    TDL_SymbolWS(cx + (w < 30 ? 2 : 4), ry + 5, w - 4, t, 3, text);
            }
            if (end[c]) {
                if (on) {
                    TDL_LineVS(cx + w - 1, ry, 22, 0x005A6E);
                } else {
                    TDL_LineVS(cx + w - 2, ry, 22, 0x003246);
                    TDL_LineVS(cx + w - 1, ry, 22, 0x328CA0);
                }
            }
            cx += w;
        }
        // Drawn after the cells, whose fills cover the full row height and would wipe these lines
        // out.
        if (W > 0) {
            TDL_LineHS(l.x, ry, W, 0x146E82);
            TDL_LineHS(l.x, ry + 21, W, 0x00465A);
        }
    }
    // Updated with each painting of the list, so code that moves top_line needs to set just the
    // redraw flag.
    if (hasBar(l))
        SB_SetPositionRedraw(l.id - 1, l.top_line, l.rows, l.n_data);
    TDL_UpdateRect(l.x, l.y, l.x + W, l.y + ROW_H * l.rows + ROW_H);
}

static void drawButton(const LsRect& r, bool on, const char* text, int dxOn, int dxOff)
{
    TDL_PutS(r.x1, r.y1, on ? G_LST_on : G_LST_off);
    // The callers pass an offset one larger for the pressed state, and y grows by one too, so the
    // text appears pushed in.
    if (on)
        TDL_SymbolS(r.x1 + dxOn, r.y1 + 13, text, 2, 0xFFFFFF);
    else
        TDL_SymbolS(r.x1 + dxOff, r.y1 + 12, text, 2, 0xFFFFFF);
    TDL_UpdateRect(r.x1, r.y1, r.x2, r.y2);
}

static void ms_draw(ListRecord& l)
{
    // Cleared even when the list has no such button, so the tick does not come back for it.
    l.plural_redraw = 0;
    if (pluralShown(l))
        drawButton(l.plural_rect, l.plural, l.block ? "Block" : "Plural", l.block ? 9 : 8,
                   l.block ? 8 : 7);
}

static void al_draw(ListRecord& l)
{
    l.all_redraw = 0;
    if (allShown(l))
        drawButton(l.all_rect, l.all, "ALL", 12, 11);
}

// ---------------------------------------------------------------- touches

// The cell under the point: false when none (the header is no cell).
static bool cellAt(const ListRecord& l, int x, int y, int& row, int& column)
{
    if (y < l.y + ROW_H || y > l.y + ROW_H * (l.rows + 1) - 1 || x < l.x)
        return false;
    int cx = l.x;
    for (int c = 0; c < l.columns; ++c) {
        const int w = width(l, c);
        if (x < cx + w) {
            // The row can lie beyond the data when an empty place is touched, so callers compare
            // it with n_data.
            row = l.top_line + (y - l.y - ROW_H) / ROW_H;
            column = c;
            return true;
        }
        cx += w;
    }
    return false;
}

static void touchDown(int x, int y)
{
    NowLineDisable = 0;
    down_time = Kw4_GetTicks();
    forEach([&](ListRecord& l) {
        int row, c;
        if (!cellAt(l, x, y, row, c) || row < 0 || row >= l.n_data)
            return;
        // The first touch decides between selecting and deselecting, and a drag then applies that
        // same value. A second touch 100 ms after the release repeats the value, so a double touch
        // does not undo itself. The unsigned difference stays right when the tick counter wraps.
        if (!var_set || (uint32_t)(down_time - up_time) > LS_QUICK_MS) {
            const int test = (l.split && c == 0) ? l.split_column : c;
            var = !l.sel[row][test];
            var_set = true;
        }
        // A report list leaves its selection alone and reports each touch on a row, selected or
        // not.
        if (l.report)
            post(LMSG_LISTSEL, l.id, row, c);
        else if (selected(l, row, c, var) == 0)
            post(LMSG_LISTSEL, l.id, row, c);
    });
    // The buttons lie below the list, outside its cells, so they get a pass of their own.
    // Switching Plural on keeps the current selection; switching it off reduces it to the current
    // row.
    forEach([&](ListRecord& l) {
        if (pluralShown(l) && inside(l.plural_rect, x, y)) {
            if (l.plural)
                pluralOff(l);
            else
                l.plural = 1;
            redrawAll(l);
            post(LMSG_LISTFLASH, l.id);
        }
        if (allShown(l) && inside(l.all_rect, x, y)) {
            setAll(l, !l.all);
            post(LMSG_LISTFLASH, l.id);
        }
    });
    // Posted after the cell messages, and also for a touch on the header or on an empty place.
    forEach([&](ListRecord& l) {
        if (inside(l.list_rect, x, y))
            post(LMSG_LISTAREASEL, l.id);
    });
}

static void drag(int x, int y)
{
    forEach([&](ListRecord& l) {
        int row, c;
        // Outside Plural mode a drag changes nothing. While the finger stays on one cell,
        // selected() returns 1 after the first change, so messages are not repeated.
        if (l.report || !l.plural || !cellAt(l, x, y, row, c) || row < 0 || row >= l.n_data)
            return;
        if (selected(l, row, c, var) == 0)
            post(LMSG_LISTSEL, l.id, row, c);
    });
}

// ---------------------------------------------------------------- entry points

ListDef ls_non[] = {{0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}};

int LS_Create(void* definition, int)
{
    if (!definition) {
        // All possible bars are closed, whether or not a list used them; the id of -1 then makes
        // the array read as empty.
        for (int i = 0; i < LS_MAX; ++i)
            CloseScrollBar(i);
        List[0].id = -1;
        return 1;
    }
    const ListDef* def = (const ListDef*)definition;
    int n = 0;
    // A page has at most four lists; further records are not read.
    for (; n < LS_MAX && def[n].id > 0; ++n) {
        const ListDef& d = def[n];
        ListRecord& l = List[n];
        l.id = d.id;
        // The column count bounds every cell index.
        l.columns = clampInt(d.columns, 1, LS_COLUMNS);
        l.rows = d.rows > 0 ? d.rows : 0;
        l.x = d.x;
        l.y = d.y;
        // Copies the title pointers, not the texts. LS_SetHeadStr and LS_SetGrouplin can therefore
        // alter the record without changing the page's table.
        memcpy(l.header, d.header, sizeof l.header);
        memcpy(l.width, d.width, sizeof l.width);
        memcpy(l.group_lines, d.group_lines, sizeof l.group_lines);
        l.split = d.split;
        l.single = d.single;
        l.report = d.report;
        l.sb_top = d.sb_top;
        l.sb_bottom = d.sb_bottom;
        l.block = d.block;
        memset(l.header_grey, 0, sizeof l.header_grey);
        clearStore(l);
        l.split_column = 1;
        l.redraw = 1;
        // A single-selection list starts with row 0 selected, written directly so that no message
        // is posted.
        if (!l.report && l.single) {
            if (l.split)
                l.sel[0][1] = 1;
            else
                setRow(l, 0, 1);
        }
        const int W = totalWidth(l);
        // The buttons hang on the list's right edge, 5 pixels below the bar: with x 10 and width
        // 300, Plural spans 200 to 247 and ALL 260 to 307.
        l.plural_rect = {l.x + W - 110, l.sb_bottom + 5, l.x + W - 63, l.sb_bottom + 39};
        l.all_rect = {l.x + W - 50, l.sb_bottom + 5, l.x + W - 3, l.sb_bottom + 39};
        // One row height more than the rows, for the header.
        l.list_rect = {l.x, l.y, l.x + W - 1, l.y + ROW_H * (l.rows + 1) - 1};
        // A multi-selection report list has no Plural button and so starts in that mode; its
        // scroll arrows move the view without touching the selection.
        l.plural = (!l.single && l.report) ? 1 : 0;
        l.all = 0;
        l.plural_redraw = l.all_redraw = 1;
        // Bar numbers are list ids less one; LMSG_SBSEL adds the one back to find the list.
        if (hasBar(l))
            CreateScrollBar(l.id - 1, l.x + W + 2, l.sb_top, l.sb_bottom - l.sb_top);
    }
    // List has LS_MAX + 1 places, so the end mark fits even when all lists are used.
    List[n].id = -1;
    NowLineDisable = 0;
    var_set = false;
    return 0;
}

int LS_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        // Separate flags let a button be repainted without the whole list.
        forEach([](ListRecord& l) {
            if (l.redraw)
                draw(l);
            if (l.plural_redraw)
                ms_draw(l);
            if (l.all_redraw)
                al_draw(l);
        });
        break;
    case MSG_DOWN:
        touchDown((int)ax, (int)bx);
        break;
    case MSG_UP:
        up_time = Kw4_GetTicks();
        break;
    case MSG_MOTION:
        if (cx)
            drag((int)ax, (int)bx);
        break;
    case LMSG_SBSEL: {
        NowLineDisable = 0;
        ListRecord* l = find((int)bx + 1);
        // A bar that belongs to no list here is ignored.
        if (!l)
            break;
        if (ax == 0)
            jump(*l, (int)cx);
        else if (ax == 1)
            scroll(*l, -1);
        else if (ax == 2)
            scroll(*l, +1);
        break;
    }
    default:
        break;
    }
    return 0;
}

// A wheel turn over a list or its bar is moved onto the up arrow (button 4) or the down arrow; 0
// leaves the point unchanged.
int LS_ConvPosForWheel(int16_t* x, int16_t* y, int button)
{
    for (int i = 0; i < LS_MAX && List[i].id > 0; ++i) {
        const ListRecord& l = List[i];
        if (!hasBar(l))
            continue;
        const ScrollBarRecord s = SB_GetInfo(l.id - 1);
        // The record is read for each event, and a bar that is not active takes no wheel turns.
        if (!s.active)
            continue;
        // Spans from the up arrow's top left to the down arrow's bottom right, so the track
        // between them counts too.
        const LsRect bar = {s.up_x1, s.up_y1, s.dw_x2, s.dw_y2};
        if (inside(l.list_rect, *x, *y) || inside(bar, *x, *y)) {
            *x = (int16_t)s.up_x1;
            *y = (int16_t)(button == 4 ? s.up_y1 : s.dw_y2);
            return 1;
        }
    }
    return 0;
}

// ---------------------------------------------------------------- page operations

#define LIST_OR(id, fail)   \
    ListRecord* lp = find(id); \
    if (!lp)                \
        return fail;        \
    ListRecord& l = *lp

// Resolves row -1 and column -1; false when the cell lies outside the store.
static bool storeCell(const ListRecord& l, int& column, int& row)
{
    // Both are references: the caller goes on with the resolved row and column.
    if (column == -1)
        column = l.split_column;
    if (row == -1)
        row = l.now_line;
    return column >= 0 && column < LS_COLUMNS && row >= 0 && row < LS_ROWS;
}

// Keeps the pointer, so the text must stay valid while the list shows it. Writing beyond the end
// grows the list: row 7 in an empty one makes 8 rows, with the unwritten cells null and drawn
// blank.
int LS_SetData(int id, int column, int row, const char* text)
{
    LIST_OR(id, -1);
    if (!storeCell(l, column, row))
        return -2;
    l.cell[row][column] = text;
    if (l.n_data < row + 1)
        l.n_data = row + 1;
    l.redraw = 1;
    return 0;
}

// Null can mean an unknown list, a cell outside the store or a cell without text.
const char* LS_GetData(int id, int column, int row)
{
    LIST_OR(id, nullptr);
    if (!storeCell(l, column, row))
        return nullptr;
    return l.cell[row][column];
}

int LS_GetNData(int id)
{
    LIST_OR(id, -1);
    return l.n_data;
}

// Changes the count alone. Cells, selection and view stay, so raising the count again after
// lowering it brings the old texts back.
int LS_SetNData(int id, int count)
{
    LIST_OR(id, -1);
    l.n_data = clampInt(count, 0, LS_ROWS);
    l.redraw = 1;
    return 0;
}

// Leaves nothing selected, even in a single-selection list, and keeps Plural mode as it was.
int LS_ClearData(int id)
{
    LIST_OR(id, -1);
    clearStore(l);
    l.all = 0;
    redrawAll(l);
    return 0;
}

// Compares column 0 and takes the first match, so later duplicates are not reached. Does nothing
// in Plural mode or for a null text.
int LS_ChangeSelByStr(int id, const char* text)
{
    LIST_OR(id, -1);
    if (l.plural || !text)
        return 0;
    for (int r = 0; r < l.n_data; ++r)
        if (l.cell[r][0] && !strcmp(l.cell[r][0], text)) {
            selected(l, r, -1, 1);
            break;
        }
    return 0;
}

int LS_SetSplit(int id, int flag)
{
    LIST_OR(id, -1);
    l.split = flag;
    l.redraw = 1;
    // Without this, a row marked in all columns would make selected() find the split cell already
    // set and return early, leaving the other columns highlighted.
    if (!l.plural)
        clearSel(l);
    selected(l, -1, -1, 1);
    return 0;
}

int LS_SetSplitSel(int id, int column)
{
    LIST_OR(id, -1);
    // The split column indexes the selection store.
    if (!validColumn(l, column))
        return -2;
    l.split_column = column;
    l.redraw = 1;
    // Marks the current row in the new column. Outside Plural mode this also clears the old
    // column's mark; in Plural mode that mark stays.
    selected(l, -1, -1, 1);
    return 0;
}

int LS_GetSplitSel(int id)
{
    LIST_OR(id, -1);
    return l.split_column;
}

int LS_SetNowLine(int id, int row)
{
    LIST_OR(id, -1);
    if (row == -1) {
        // Row -1 shows no selection at all, while now_line keeps its value; the result 1 tells
        // this case from a real row.
        clearSel(l);
        NowLineDisable = 1;
        l.redraw = 1;
        return 1;
    }
    NowLineDisable = 0;
    row = clampRow(l, row);
    l.now_line = row;
    // Centred first, so that selected() finds the row in view and leaves top_line alone.
    l.top_line = centredTop(l, row);
    l.redraw = 1;
    if (!l.plural)
        selected(l, row, -1, 1);
    return 0;
}

int LS_GetNowLine(int id)
{
    LIST_OR(id, -1);
    return l.now_line;
}

int LS_SetTopLine(int id, int row)
{
    LIST_OR(id, -1);
    // Just the lower end is limited; places past the data are painted empty.
    l.top_line = row < 0 ? 0 : row;
    l.redraw = 1;
    return 0;
}

int LS_GetTopLine(int id)
{
    LIST_OR(id, -1);
    return l.top_line;
}

int LS_RedrawData(int id)
{
    LIST_OR(id, -1);
    l.redraw = 1;
    return 0;
}

int LS_IsSelected(int id, int row)
{
    LIST_OR(id, 0);
    // The split column answers for both modes, because whole-row selection writes that column as
    // well.
    return validRow(l, row) ? l.sel[row][l.split_column] : 0;
}

int LS_GetSelected(int id)
{
    // Unknown lists give -2 here, since -1 already means that no row is selected.
    LIST_OR(id, -2);
    for (int r = 0; r < l.n_data; ++r)
        if (l.sel[r][l.split_column])
            return r;
    return -1;
}

int LS_SetSelected(int id, int row, int value)
{
    LIST_OR(id, -1);
    if (!validRow(l, row))
        return -2;
    // Written directly, past the rules of selected(): other rows, the block run, the current row
    // and the ALL state are untouched.
    setRow(l, row, value);
    l.redraw = 1;
    return 0;
}

int LS_SetFromN(int id, int start, int count, int mode)
{
    LIST_OR(id, -1);
    // Selects rows start to start + count - 1 and clears the rest, whatever the mode. Comparing r
    // - start with count avoids a sum that could overflow.
    for (int r = 0; r < l.n_data; ++r)
        setRow(l, r, r >= start && r - start < count);
    if (mode != 0) {
        // For start 20, count 5 and 10 rows shown in a long list: mode 1 gives top 18, two rows
        // above the range; mode 2 gives 17, two rows below its end; other modes give 16, near the
        // centre. Mode 0 skips this and keeps the view.
        int top = mode == 1   ? start - 2
                  : mode == 2 ? start + count - l.rows + 2
                              : start - (int)(l.rows * 0.5 - 0.5);
        if (top > l.n_data - l.rows)
            top = l.n_data - l.rows;
        l.top_line = top < 0 ? 0 : top;
    }
    l.redraw = 1;
    return 0;
}

int LS_SetStatus(int id, int column, int row, int status)
{
    LIST_OR(id, -1);
    // Tested against n_data, so the row must have been filled or counted before its status can be
    // set.
    if (!validRow(l, row) || !validColumn(l, column))
        return -2;
    l.status[row][column] = (uint8_t)status;
    l.redraw = 1;
    return 0;
}

int LS_SetHStatus(int id, int row, int status)
{
    LIST_OR(id, -1);
    if (!validRow(l, row))
        return -2;
    // Writes all stored columns, not just the shown ones.
    memset(l.status[row], (uint8_t)status, LS_COLUMNS);
    l.redraw = 1;
    return 0;
}

int LS_SetVStatus(int id, int column, int status)
{
    LIST_OR(id, -1);
    if (!validColumn(l, column))
        return -2;
    // Reaches the rows present now; rows added afterwards keep their own status byte.
    for (int r = 0; r < l.n_data; ++r)
        l.status[r][column] = (uint8_t)status;
    // The header follows the column: grey with LST_GREY, normal again with any other status.
    l.header_grey[column] = status == LST_GREY;
    l.redraw = 1;
    return 0;
}

int LS_HeaderDisable(int id, int column, int flag)
{
    LIST_OR(id, -1);
    if (!validColumn(l, column))
        return -2;
    // Changes the title's look alone; the cells keep their status.
    l.header_grey[column] = flag != 0;
    l.redraw = 1;
    return 0;
}

int LS_SetHeadStr(int id, int column, const char* text)
{
    LIST_OR(id, -1);
    if (!validColumn(l, column))
        return -2;
    l.header[column] = text;
    l.redraw = 1;
    return 0;
}

int LS_SetGrouplin(int id, int index, int count)
{
    LIST_OR(id, -1);
    if (!validColumn(l, index))
        return -2;
    // The index counts groups, not columns, so changing one count shifts the separators of the
    // groups after it.
    l.group_lines[index] = count;
    l.redraw = 1;
    return 0;
}

int LS_GetMS(int id)
{
    LIST_OR(id, 0);
    return l.plural;
}

int LS_SetMS(int id, int flag)
{
    LIST_OR(id, -1);
    if (flag)
        l.plural = 1;
    else
        pluralOff(l);
    redrawAll(l);
    return 0;
}

int LS_GetALL(int id)
{
    LIST_OR(id, 0);
    return l.all;
}

int LS_SetALL(int id, int flag)
{
    LIST_OR(id, -1);
    // Any nonzero flag selects all; 0 clears the selection but does not leave Plural mode.
    setAll(l, flag != 0);
    return 0;
}
