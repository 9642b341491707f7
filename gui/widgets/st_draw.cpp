// The shared drawing routines of the status panes: frame and name, centre and under texts,
// line and value lists, grey-out.
#include "widgets/st_draw.h"

#include <algorithm>
#include <cstring>

#include "draw/tdl.h"
#include "util/runner.h"

namespace {

// Paints the parts of a status pane at fixed pixel offsets from its rectangle. The global s_font
// picks font, pad and row height together, so texts and bars change size in step. A centre text
// goes through st_split_lines, is measured and then centred; the two value routines share
// valueRows, which also reports its column back through the list. Later drawing covers earlier
// drawing, so the background comes first, then bars, then texts, and the grey-out last.
bool empty(const char* s) { return !s || !s[0]; }

int textWidth(const char* s, int font) { return empty(s) ? 0 : TDL_GetSymbolWidth(s, font); }

// The same two colours as the fill in st_drw_background_areaname, so greyed content fades towards
// the pane's own background.
unsigned overlayColour(int highlighted) { return highlighted ? st_highlight_colour() : 0x000000u; }

// Row bottom offset: 12-pixel rows in font 3, 10 in font 1.
int rowHeight() { return s_font ? 10 : 12; }

// Margin and right edge of a centred text of width w across the pane.
void centredSpan(const StatusPane* p, int w, int& m, int& r)
{
    // m and r are offsets from x1, not screen positions. With x2 - x1 = 99, w = 40 gives m = 29
    // and r = 69; w = 120 gives m = 5 and r = 94, so an overlong text keeps 5 pixels free on both
    // sides.
    m = std::max((p->x2 - p->x1 - w - 1) / 2, 5);
    r = std::min(m + w, p->x2 - p->x1 - 5);
}

// The value column of the value routines, written into the list.
void valueRows(StatusPane* p, StatusItemList* list, const char* sign, bool pitched)
{
    const int font = st_font(), pad = st_font_pad();
    // The list arrays hold four entries, so a count outside 0 to 4 must not reach the loops.
    const int n = std::clamp(list->count, 0, 4);
    int widestLabel = 0, widestValue = 0;
    for (int k = 0; k < n; ++k) {
        widestLabel = std::max(widestLabel, textWidth(list->label[k], font));
        widestValue = std::max(widestValue, textWidth(list->value[k], font));
    }
    // L counts from x1 and includes the 10 pixels before the label. In font 3 a widest label of 30
    // gives 30 + 4 + 10 = 44; from 31 on the cap of 45 holds.
    const int L = std::min(widestLabel + pad / 2 + 10, 45);
    const int V = widestValue + pad / 2;
    const int left = p->x1 + 2 * pad + L;
    const int right = std::min(left + V, p->x2 - 15);
    list->value_left = left;
    list->value_right = right;
    const int h = rowHeight();
    for (int k = 0; k < n; ++k) {
        const int y = p->y1 + 15 * k + 22;
        // A row without a label loses its sign too, but its value is still drawn.
        if (!empty(list->label[k])) {
            TDL_SymbolCS(p->x1 + 10, y, p->x1 + L, y + h, list->label[k], font, ST_COL_TEXT);
            TDL_SymbolCS(p->x1 + L, y, p->x1 + 2 * pad + L, y + h, sign, font, ST_COL_TEXT);
        }
        if (empty(list->value[k]))
            continue;
        const int top = p->y1 + 15 * k + 20, bottom = p->y1 + 15 * k + (s_font ? 31 : 33);
        unsigned colour = ST_COL_TEXT;
        if (list->inverted[k]) {
            TDL_FillRectS(left, top, right, bottom, ST_COL_TEXT);
            colour = ST_COL_INVERTED;
        }
        if (pitched)
            TDL_SymbolPS(left, y, 7, list->value[k], font, colour);
        else
            TDL_SymbolWS(left, y, right - left, list->value[k], font, colour);
        // Covers the value column alone; label and sign keep their brightness.
        if (list->grey[k])
            TDL_FillRectAS(left, top, right, bottom, overlayColour(list->highlighted), gry_rat);
    }
}

}  // namespace

int st_font() { return s_font ? 1 : 3; }
int st_font_pad() { return s_font ? 6 : 8; }

unsigned st_highlight_colour()
{
    // The masks keep an oversized component out of its neighbour: 0x1FF counts as 0xFF.
    return ((unsigned)(bgc_red & 0xFF) << 16) | ((unsigned)(bgc_green & 0xFF) << 8) |
           (unsigned)(bgc_blue & 0xFF);
}

int st_split_lines(const char* text, int honourLF, char first[16], char second[16])
{
    first[0] = second[0] = 0;
    if (!text)
        return 0;
    if (honourLF)
        if (const char* lf = strchr(text, '\n')) {
            // The count includes the terminator: for "AB\nCD" it is 3 and first becomes "AB". The
            // limit of 16 is the buffer size.
            qlx_strncpy(first, text, (unsigned)std::min<size_t>(lf - text + 1, 16));
            qlx_strncpy(second, lf + 1, 16);
            return 1;
        }
    const size_t len = strlen(text);
    if (len < 13) {
        qlx_strncpy(first, text, 16);
        return 0;
    }
    // Starting at 1 keeps the first line from being empty when the text begins with a blank; the
    // length check above keeps text[8] inside the string. "Main Transition" splits at i = 4 into
    // "Main" and "Transition".
    for (int i = 1; i <= 8; ++i)
        if (text[i] == ' ') {
            qlx_strncpy(first, text, (unsigned)i + 1);
            qlx_strncpy(second, text + i + 1, 16);
            return 1;
        }
    // No usable blank: "Transition123" becomes "Tran" and "sition123".
    qlx_strncpy(first, text, 5);
    qlx_strncpy(second, text + 4, 16);
    return 1;
}

int st_drw_background_areaname(StatusPane* p, int highlighted, const char* name)
{
    TDL_RectS(p->x1, p->y1, p->x2, p->y2, ST_COL_FRAME);
    TDL_RectS(p->x1 + 2, p->y1 + 2, p->x2 - 2, p->y2 - 2, highlighted ? ST_COL_HIGHLIGHT : ST_COL_INNER);
    // Wipes whatever the pane showed, so content must be drawn afterwards; the inset of 3 spares
    // both frames.
    TDL_FillRectS(p->x1 + 3, p->y1 + 3, p->x2 - 3, p->y2 - 3, highlighted ? st_highlight_colour() : 0);
    return st_drw_areaname_strings(p, name);
}

int st_drw_areaname_strings(StatusPane* p, const char* name)
{
    if (!empty(name))
        TDL_SymbolS(p->x1 + 7, p->y1 + 7, name, 3, ST_COL_TEXT);
    return 0;
}

int st_drw_bmpimage_strings(StatusPane* p, SDL_Surface* image, const char* text)
{
    if (image)
        TDL_PutS(p->x1 + 20 + dbpost_x, p->y1 + 20 + dbpost_y, image);
    if (empty(text))
        return 0;
    const int font = st_font();
    char a[16], b[16];
    if (!st_split_lines(text, 0, a, b)) {
        TDL_SymbolCS(p->x1 + 26, p->y1 + 26, p->x1 + 73, p->y1 + 61, text, font, ST_COL_TEXT);
        return 0;
    }
    return st_drw_square_two_lines(p, a, b, ST_COL_TEXT);
}

int st_drw_square_two_lines(StatusPane* p, const char* a, const char* b, unsigned colour)
{
    const int font = st_font();
    const int w = std::max(textWidth(a, font), textWidth(b, font)) + 4;
    // A w of 40 spans 29 to 69 from x1; a w of 60 would span 19 to 79 and is held to 26 to 73.
    const int left = std::max(p->x1 + 49 - w / 2, p->x1 + 26);
    const int right = std::min(p->x1 + 49 + w / 2, p->x1 + 73);
    const int mid = s_font ? 43 : 45, bottom = s_font ? 53 : 57;
    TDL_SymbolCS(left, p->y1 + 33, right, p->y1 + mid, a, font, colour);
    TDL_SymbolCS(left, p->y1 + mid, right, p->y1 + bottom, b, font, colour);
    return 0;
}

int st_drw_status_strings_wide(StatusPane* p, const char* text, int inverted)
{
    if (empty(text))
        return 0;
    const int font = st_font(), pad = st_font_pad(), h = rowHeight();
    char a[16], b[16];
    const bool two = st_split_lines(text, 0, a, b);
    const int w = (two ? std::max(textWidth(a, font), textWidth(b, font)) : textWidth(text, font)) + pad / 2;
    int m, r;
    centredSpan(p, w, m, r);
    const unsigned colour = inverted ? ST_COL_INVERTED : ST_COL_TEXT;
    if (inverted) {
        const int bottom = p->y1 + 31 + (two ? 2 * h : h);
        TDL_FillRectS(p->x1 + m - pad / 2, p->y1 + 31, p->x1 + r + pad / 2, bottom, ST_COL_TEXT);
    }
    const int y = p->y1 + 32;
    if (!two) {
        TDL_SymbolCS(p->x1 + m, y, p->x1 + r, y + h, text, font, colour);
        return 0;
    }
    // The two boxes are offset by pad against each other, so the first line sits left of the
    // middle and the second right of it.
    TDL_SymbolCS(p->x1 + m, y, p->x1 + r - pad, y + h, a, font, colour);
    TDL_SymbolCS(p->x1 + m + pad, y + h, p->x1 + r, y + 2 * h, b, font, colour);
    return 0;
}

int st_drw_under_strings(StatusPane* p, const char* text, int inverted)
{
    if (empty(text))
        return 0;
    const int font = st_font(), pad = st_font_pad(), h = rowHeight();
    int m, r;
    centredSpan(p, textWidth(text, font) + pad / 2, m, r);
    unsigned colour = ST_COL_TEXT;
    if (inverted) {
        TDL_FillRectS(p->x1 + m - pad / 2, p->y1 + 71, p->x1 + r + pad / 2, p->y1 + 71 + h, ST_COL_TEXT);
        colour = ST_COL_INVERTED;
    }
    TDL_SymbolCS(p->x1 + m, p->y1 + 72, p->x1 + r, p->y1 + 72 + h, text, font, colour);
    return 0;
}

int st_drw_status_strings(StatusPane* p, StatusItemList* list)
{
    if (!list)
        return -1;
    const int font = st_font();
    // q widens the inverted bar beyond the text on both sides. In font 3 a bar ends at 34 and the
    // next starts at 36, so neighbouring bars stay apart.
    const int q = s_font ? 3 : 4, bottomOff = s_font ? 32 : 34;
    for (int k = 0, n = std::clamp(list->count, 0, 4); k < n; ++k) {
        const char* text = list->label[k];
        if (empty(text))
            continue;
        const int top = p->y1 + 15 * k + 21, bottom = p->y1 + 15 * k + bottomOff;
        unsigned colour = ST_COL_TEXT;
        if (list->inverted[k]) {
            TDL_FillRectS(p->x1 + 10 - q, top, p->x2 - 15 + q, bottom, ST_COL_TEXT);
            colour = ST_COL_INVERTED;
        }
        TDL_SymbolWS(p->x1 + 10, p->y1 + 15 * k + 22, p->x2 - p->x1 - 25, text, font, colour);
        if (list->grey[k])
            TDL_FillRectAS(p->x1 + 10, top, p->x2 - 15, bottom, overlayColour(list->highlighted), gry_rat);
    }
    return 0;
}

int st_drw_status_values(StatusPane* p, StatusItemList* list)
{
    if (!list)
        return -1;
    valueRows(p, list, "=", false);
    return 0;
}

int st_drw_status_values_keyAssign(StatusPane* p, StatusItemList* list)
{
    if (!list)
        return -1;
    valueRows(p, list, ":", true);
    return 0;
}

int st_drw_recoats_grayout(StatusPane* p, int highlighted)
{
    // Starts where the name's 12-pixel row from y1 + 7 ends, plus the image shift, so that the
    // name is not greyed.
    TDL_FillRectAS(p->x1 + 3, p->y1 + 19 + dbpost_y, p->x2 - 3, p->y2 - 3, overlayColour(highlighted), gry_rat);
    return 0;
}

int st_drw_recoats_grayout_under_strings(StatusPane* p, int highlighted)
{
    // Starts one pixel above the bar of st_drw_under_strings, so the centre of the pane stays as
    // it was.
    TDL_FillRectAS(p->x1 + 3, p->y1 + 70, p->x2 - 3, p->y2 - 3, overlayColour(highlighted), gry_rat);
    return 0;
}

int st_drw_update_status(StatusPane* p)
{
    TDL_UpdateRect(p->x1, p->y1, p->x2, p->y2);
    return 0;
}
