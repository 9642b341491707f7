// What the three box panes share: the light frame, the scrollable text well, their text
// copies, appending to a shown text, and the description of an open pane.
#include <cstring>
#include <string>

#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/tdl.h"
#include "util/alloc.h"

namespace {

constexpr int kTextWidth = 290, kTextFont = 4;

bool isProgress(const PaneRecord* p) { return p->kind == PANE_PROGRESS; }
bool isBox(const PaneRecord* p) { return p->kind >= PANE_MESSAGE && p->kind <= PANE_PROGRESS; }

// Where a box kind keeps its text, its scroll position and its line count, and how many
// lines its well shows.
struct TextWords {
    int text, first, lines, visible;
};

TextWords wordsOf(const PaneRecord* p)
{
    return isProgress(p) ? TextWords{PROG_TEXT, PROG_FIRST, PROG_LINES, 7}
                         : TextWords{BOX_TEXT, BOX_FIRST, BOX_LINES, 11};
}

}  // namespace

PaneRecord* box_open(int kind, const char* title)
{
    PaneRecord* p = pane_create();
    if (!p)
        return nullptr;
    p->kind = kind;
    p->title = title;
    p->x = 200;
    p->y = 140;
    p->w = 400;
    p->h = 300;
    return p;
}

char* box_copy(const char* text)
{
    if (!text)
        text = "";
    const size_t n = strlen(text);
    char* copy = (char*)GDL_Malloc(n + 1);
    if (copy)
        memcpy(copy, text, n + 1);
    return copy;
}

int box_lines(const char* text) { return TDL_GetSymbolLine(kTextWidth, text, kTextFont); }

char* box_join(char* old, const char* more)
{
    if (!more)
        more = "";
    const size_t a = old ? strlen(old) : 0, b = strlen(more);
    char* joined = (char*)GDL_Realloc(old, a + b + 1);
    if (!joined)
        return old;  // the old text stays as it was
    memcpy(joined + a, more, b + 1);
    return joined;
}

void box_frame(const PaneRecord* p, int T, SDL_Surface* icon)
{
    const int x = p->x, y = p->y;
    TDL_FillRectAS(x + 9, y + 9, x + 409, y + 309, 0, 140);
    TDL_FillRectS(x, y, x + 399, y + 299, 0xCFCFCF);
    TDL_LineHS(x, y, 400, 0xE8E8E8);
    TDL_LineHS(x + 1, y + 1, 398, 0xDBDBDB);
    TDL_LineVS(x, y + 1, 298, 0xDADADA);
    TDL_LineVS(x + 1, y + 2, 296, 0xD5D5D5);
    TDL_LineHS(x, y + 299, 400, 0x343434);
    TDL_LineHS(x + 1, y + 298, 398, 0x919191);
    TDL_LineVS(x + 399, y + 1, 298, 0x5F5F5F);
    TDL_LineVS(x + 398, y + 2, 296, 0xAAAAAA);

    TDL_FillRectS(x + 337, y + T, x + 370, y + 235, 0xC3C3C3);
    TDL_LineHS(x + 30, y + T, 341, 0xA0A0A0);
    TDL_LineVS(x + 30, y + T + 1, 234 - T, 0xA0A0A0);
    TDL_LineHS(x + 30, y + 235, 341, 0xDCDCDC);
    TDL_LineVS(x + 370, y + T + 1, 234 - T, 0xDCDCDC);

    TDL_PutS(x + 15, y + 15, icon);
    // Only the first line, cut at the pane's edge: a long caller's title stays on the box
    // and inside the screen area that is saved under the panes.
    if (p->title) {
        const char* lf = strchr(p->title, '\n');
        const std::string first = lf ? std::string(p->title, lf) : std::string(p->title);
        TDL_SymbolWS(x + 64, y + 20, 326, first.c_str(), 8, 0x000000);
    }
}

void box_frame_done(PaneRecord* p)
{
    pane_draw_buttons(p);
    TDL_UpdateRect(p->x, p->y, p->x + 410, p->y + 310);
    p->redraw = 0;
}

void box_text_draw(PaneRecord* p)
{
    const TextWords tw = wordsOf(p);
    const int x = p->x, y = p->y;
    // The progress pane's well starts lower, under its bar.
    const int top = isProgress(p) ? 121 : 66, height = isProgress(p) ? 100 : 160;
    TDL_FillRectS(x + 31, y + top, x + 336, y + 234, 0xB9B9B9);
    if (const char* text = (const char*)p->data[tw.text])
        TDL_SymbolBS(x + 40, y + top + 9, kTextWidth, height, text, kTextFont, 0x000000,
                     (int)p->data[tw.first]);
    TDL_UpdateRect(x + 31, y + top, x + 336, y + 234);
}

void box_scroll(PaneRecord* p, int delta)
{
    const TextWords tw = wordsOf(p);
    int first = (int)p->data[tw.first] + delta;
    const int last = (int)p->data[tw.lines] - tw.visible;
    if (first > last)
        first = last;
    if (first < 0)
        first = 0;
    p->data[tw.first] = first;
    box_text_draw(p);
}

int box_quit(PaneRecord* p)
{
    const TextWords tw = wordsOf(p);
    GDL_Free((void*)p->data[tw.text]);
    p->data[tw.text] = 0;
    return 0;
}

int Pane_AppendMessage(int id, const char* text)
{
    PaneRecord* p = pane_find(id);
    if (!p)
        return -1;
    if (!isBox(p))
        return -2;
    const TextWords tw = wordsOf(p);
    char* joined = box_join((char*)p->data[tw.text], text);
    p->data[tw.text] = (MsgArg)joined;
    const int lines = box_lines(joined);
    p->data[tw.lines] = lines;
    // Show the end of the text.
    p->data[tw.first] = lines - tw.visible > 0 ? lines - tw.visible : 0;
    p->redraw = 1;
    return 0;
}

bool Pane_Describe(int id, int* kind, const char** title, const char** text, int* percent)
{
    PaneRecord* p = pane_find(id);
    if (!p)
        return false;
    if (kind)
        *kind = p->kind;
    if (title)
        *title = p->title ? p->title : "";
    if (text) {
        const char* t = isBox(p) ? (const char*)p->data[wordsOf(p).text] : nullptr;
        *text = t ? t : "";
    }
    if (percent)
        *percent = isProgress(p) ? (int)p->data[PROG_PERCENT] : 0;
    return true;
}
