/*
 * Runs a button-assignment page for whichever ProgModule it is handed. ProgModule_Create
 * subscribes to the buttons' paths, resets the records and draws; ProgModule_Proc then handles the
 * messages. A touch only notes the button in select; the next tick redraws the old and new buttons
 * and moves noSet, which Set and Clear act on. Those buttons send "put" lines and leave the
 * records alone; ProgModule_Tally writes a label when a value arrives for it. ProgModule_Create
 * has to run first, because drawing and tallies read the records it fills.
 */
#include "pages/pnlsetup/progmodule.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "draw/font.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/setupkit/engsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"

namespace {

const unsigned kWhite = 0xFFFFFF, kCyan = 0x00DDD4, kFixedGrey = 0x787878, kBackground = 0x100E18;

// List 1 and knob 1 choose the function.
ListKnob functionLink(const ProgModule& m) { return {1, 1, m.listRows, false}; }

// A one-page module uses page 0 whatever pageSel holds.
int currentPage(const ProgModule& m) { return m.pages > 1 ? m.state->pageSel : 0; }

// "P@", "P@Set@" or "P@<page name>@": what a button's path on block page g has before its number.
std::string buttonPrefix(const ProgModule& m, int page)
{
    const char* block = m.pages > 1 ? m.pageNames[page] : m.block;
    return std::string(m.modulePath) + "@" + (block ? std::string(block) + "@" : std::string());
}

int firstAssignable(const ProgModule& m)
{
    // Falls back to place 0 when every place of the page is fixed.
    for (int n = 0; n < m.buttons; ++n)
        if (!ProgModule_Fixed(m, currentPage(m), n))
            return n;
    return 0;
}

SDL_Surface* buttonImage(const ProgModule& m, bool on)
{
    if (m.workpad)
        return on ? G_PSELs_workpad_on : G_PSELs_workpad_off;
    return on ? G_PSELs_on : G_PSELs_off;
}

void drawButton(const ProgModule& m, int n, bool on)
{
    // Callers may pass a remembered index without checking it; one out of range draws nothing.
    if (n < 0 || n >= m.buttons)
        return;
    const BtnRect& r = m.rects[n];
    const int page = currentPage(m);
    const bool fixed = ProgModule_Fixed(m, page, n);
    // A fixed place is never drawn lit, even when a remembered selection names it.
    on = on && !fixed;
    if (SDL_Surface* s = buttonImage(m, on))
        TDL_PutS(r.x1, r.y1, s);
    if (fixed) {
        TDL_SymbolCS(r.x1, r.y1, r.x2, r.y2, m.fixed[page][n], 3, kFixedGrey);
    } else {
        // The frame is drawn in both states: in the background colour when off, which wipes the
        // white frame left from when the button was selected.
        if (m.framed)
            TDL_RectS(r.x1 - 3, r.y1 - 20, r.x2 + 3, r.y2 + 3, on ? kWhite : kBackground);
        const char* label = ProgModule_Record(m, page, n).label;
        int dx = 0, dy = 0;
        m.labelOffset(label, on, &dx, &dy);
        TDL_SymbolCS(r.x1 + dx, r.y1 + dy, r.x2 - 2, r.y2 - 1, label, 3, on ? kCyan : kWhite);
    }
    // The refreshed area has to reach past the picture to take in the frame, 3 pixels out and 20
    // up, or changes there would not show.
    if (m.framed)
        TDL_UpdateRect(r.x1 - 3, r.y1 - 20, r.x2 + 3, r.y2 + 3);
    else
        TDL_UpdateRect(r.x1, r.y1 - 14, r.x2 + 6, r.y2 + 6);
}

// The number strips over the current block page's assignable places, 1, 2, ... in place order.
void drawNumbers(const ProgModule& m)
{
    const int page = currentPage(m);
    int number = 0;
    for (int n = 0; n < m.buttons; ++n) {
        const BtnRect& r = m.rects[n];
        // Block pages can fix different places, so a number left from the previous page is wiped
        // even where no new one follows.
        if (m.framed)
            TDL_FillRectS(r.x1 + m.stripLeft, r.y1 - 14, r.x2 + m.stripRight, r.y1 - 1, kBackground);
        if (ProgModule_Fixed(m, page, n))
            continue;
        // The count moves on only for assignable places: with place 0 fixed, places 1 and 2 are
        // numbered 1 and 2.
        TDL_SymbolCS(r.x1 + m.stripLeft, r.y1 - 14, r.x2 + m.stripRight, r.y1, NumStr((unsigned)++number), 3,
                     kWhite);
    }
}

void subscribe(const ProgModule& m, const char* verb)
{
    // Covers the hidden block pages too, so their records are up to date before showPage draws
    // them.
    for (int n = 0; n < m.buttons; ++n)
        for (int g = 0; g < m.pages; ++g)
            Net_SendCommandFormat("%s %s%d", verb, buttonPrefix(m, g).c_str(), n + m.firstNumber);
}

void enableSet(const ProgModule& m)
{
    if (m.setEnabling && !EngSetup_Locked())
        BT_SetDisable(49, 0);
}

void lockButtons(const ProgModule& m)
{
    if (m.hasClear)
        EngSetup_LockButtons({49, 50, 51});
    else
        EngSetup_LockButtons({49, 51});
}

void chooseRow(const ProgModule& m, int row)
{
    if (row < 0 || row >= m.listRows)
        return;
    m.state->assignSelect = row;
    enableSet(m);
}

void fillList(const ProgModule& m)
{
    for (int r = 0; r < m.listRows; ++r) {
        LS_SetData(1, 0, r, NumStr((unsigned)(r + 1)));
        if (m.listColumns == 3) {
            LS_SetData(1, 1, r, m.extraText(r, 1));
            LS_SetData(1, 2, r, m.extraText(r, 2));
        } else {
            LS_SetData(1, 1, r, m.funcs[r].list);
        }
    }
    LS_SetNData(1, m.listRows);
    // The knob counts from 1 while list rows count from 0.
    NB_SetMinMax(1, 1, m.listRows);
}

void resetRecords(const ProgModule& m)
{
    for (int g = 0; g < m.pages; ++g)
        for (int n = 0; n < m.buttons; ++n) {
            ProgModuleButton& b = ProgModule_Record(m, g, n);
            snprintf(b.number, sizeof b.number, "%d", n + m.firstNumber);
            snprintf(b.label, sizeof b.label, "%s", m.fixed ? m.fixed[g][n] : "");
            // No function is matched until a tally names one.
            b.row = -1;
        }
}

void pageTally(const ProgModule& m, int page)
{
    char line[256];
    snprintf(line, sizeof line, "LOCAL@%s@Page#%s", m.modulePath, m.pageNames[page]);
    SendDummyTally(line);
}

// Shows block page g: its numbers, its places off and its remembered selection touched.
void showPage(const ProgModule& m, int g)
{
    ProgModuleState& s = *m.state;
    pageTally(m, g);
    // Must be set before the drawing below, since drawNumbers and drawButton take their page from
    // currentPage.
    s.pageSel = g;
    drawNumbers(m);
    for (int n = 0; n < m.buttons; ++n)
        drawButton(m, n, false);
    // Only select changes here; noSet follows on the next tick through redraw.
    s.select = s.pageSelBtn[g];
    drawButton(m, s.select, true);
    s.redraw = 1;
}

void selectFirst(const ProgModule& m)
{
    ProgModuleState& s = *m.state;
    if (m.onDefault == PM_DEFAULT_FIRST_TOUCH) {
        s.select = firstAssignable(m);
        if (m.pages > 1)
            s.pageSelBtn[currentPage(m)] = s.select;
        s.redraw = 1;
        return;
    }
    // This mode moves noSet to button 0 but leaves select on the touched button, which is drawn
    // off here.
    const int touched = s.select;
    s.noSet = s.change = 0;
    drawButton(m, 0, true);
    if (touched != 0)
        drawButton(m, touched, false);
}

void buttonSelected(const ProgModule& m, const char* path, const char* value)
{
    if (!path || !strstr(path, "LOCAL"))
        return;
    const ProgModuleState& s = *m.state;
    const int page = currentPage(m);
    const std::string prefix = buttonPrefix(m, page);
    if (strstr(path, "@Set")) {
        // Uses noSet, the button drawn as selected, so a touch that no tick has handled yet does
        // not redirect the command.
        Net_SendCommandFormat("put %s%s#%s", prefix.c_str(), ProgModule_Record(m, page, s.noSet).number,
                              m.funcs[s.assignSelect].value);
    } else if (strstr(path, "@Clear")) {
        if (m.hasClear)
            Net_SendCommandFormat("put %s%s#NO ASSIGN", prefix.c_str(), ProgModule_Record(m, page, s.noSet).number);
    } else if (strstr(path, "@Default")) {
        Net_SendCommandFormat("put %sDefault#NO ASSIGN", prefix.c_str());
        if (m.onDefault != PM_DEFAULT_KEEPS)
            selectFirst(m);
    } else if (m.pages > 1 && strstr(path, "Page") && value) {
        for (int g = 0; g < m.pages; ++g)
            if (strcmp(value, m.pageNames[g]) == 0)
                showPage(m, g);
    }
}

}  // namespace

void ProgModule_StandardOffset(const char* label, bool on, int* dx, int* dy)
{
    if (strncmp(label, "DEV", 3) == 0 || strncmp(label, "FM", 2) == 0) {
        *dx = 4;
        *dy = 6;
    } else if (strncmp(label, "SBOX", 4) == 0) {
        *dx = 3;
        *dy = 6;
    } else {
        *dx = 1;
        *dy = 5;
    }
    // Example: "FM1" gives (4, 6) when off and (6, 8) when on, so the text moves with the pressed
    // picture.
    if (on) {
        *dx += 2;
        *dy += 2;
    }
}

void ProgModule_PressOffset(const char*, bool on, int* dx, int* dy) { *dx = *dy = on ? 2 : 0; }

ProgModuleButton& ProgModule_Record(const ProgModule& m, int page, int n)
{
    // Records lie page after page: with 16 buttons, page 1 and n 3 give index 19. A page out of
    // range falls back to 0, but n is not checked, so callers must keep it below m.buttons.
    return m.records[(page < 0 || page >= m.pages ? 0 : page) * m.buttons + n];
}

bool ProgModule_Fixed(const ProgModule& m, int page, int n)
{
    // An index out of range counts as fixed, which keeps it from being assigned.
    if (n < 0 || n >= m.buttons)
        return true;
    if (!m.fixed)
        return false;
    return m.fixed[page < 0 || page >= m.pages ? 0 : page][n][0] != '\0';
}

void ProgModule_TitledFrame(const BtnRect& first, const BtnRect& last, const char* title)
{
    const unsigned kFrame = 0x3C5096, kTitleFill = 0x231E28;
    const int a = first.x1, r = last.x2, t = first.y1, b = first.y2;
    // The title box is sized from the summed glyph widths in font 2, the font the title is drawn
    // in.
    int w = 0;
    for (const char* c = title; *c; ++c)
        w += Font_GlyphWidth(2, (unsigned char)*c);
    TDL_FillRectS(a - 4, t - 9, r + 4, t - 3, kFrame);
    TDL_LineVS(a - 4, t - 2, b - t + 4, kFrame);
    TDL_LineVS(r + 4, t - 2, b - t + 4, kFrame);
    TDL_LineHS(a - 4, b + 2, r - a + 9, kFrame);
    TDL_FillRectS(a + 7, t - 17, a + w + 12, t - 4, kFrame);
    TDL_FillRectS(a + 8, t - 16, a + w + 11, t - 4, kTitleFill);
    TDL_SymbolS(a + 10, t - 15, title, 2, kWhite);
    TDL_UpdateRect(a - 24, t - 37, r + 24, b + 22);
}

int ProgModule_HitTest(const ProgModule& m, int x, int y)
{
    for (int n = 0; n < m.buttons; ++n) {
        const BtnRect& r = m.rects[n];
        // Right and bottom edges are excluded, so buttons that share an edge never both match.
        if (x >= r.x1 && x < r.x2 && y >= r.y1 && y < r.y2)
            return ProgModule_Fixed(m, currentPage(m), n) ? -1 : n;
    }
    return -1;
}

int ProgModule_Tally(const ProgModule& m, const char* path, const char* value)
{
    if (!path || !value)
        return -1;
    // The prefix tells which block page the tally belongs to, whether or not that page is on
    // screen.
    for (int g = 0; g < m.pages; ++g) {
        const std::string prefix = buttonPrefix(m, g);
        if (strncmp(path, prefix.c_str(), prefix.size()) != 0)
            continue;
        const char* digits = path + prefix.size();
        // strtol would also take blanks or a sign, so the first character must be a digit; this
        // also drops names such as Default under the same prefix.
        if (*digits < '0' || *digits > '9')
            return -1;
        char* end = nullptr;
        const long n = strtol(digits, &end, 10) - m.firstNumber;
        // Text after the number rejects the path. With firstNumber 1, "5" gives n 4.
        if (*end || n < 0 || n >= m.buttons || ProgModule_Fixed(m, g, (int)n))
            return -1;
        ProgModuleButton& b = ProgModule_Record(m, g, (int)n);
        int row = -1;
        // Runs one row past the list on purpose, so that "NO ASSIGN" is matched as well.
        for (int r = 0; r <= m.listRows && row < 0; ++r)
            if (strcmp(value, m.funcs[r].value) == 0)
                row = r;
        if (row >= 0 || m.emptyOnNoMatch) {
            // The label is cut to labelMax or to the buffer, whichever is shorter. Without a match
            // and without emptyOnNoMatch the old label and row stay, yet the button is still
            // returned.
            const int cut = m.labelMax < (int)sizeof b.label - 1 ? m.labelMax : (int)sizeof b.label - 1;
            snprintf(b.label, (size_t)cut + 1, "%s", row >= 0 ? m.funcs[row].label : "");
            b.row = row;
        }
        m.state->change = (int)n;
        return (int)n;
    }
    return -1;
}

int ProgModule_Create(const ProgModule& m, int on)
{
    ProgModuleState& s = *m.state;
    if (!on) {
        subscribe(m, "remove");
        if (m.resetOnLeave)
            s.noSet = s.select = s.change = s.assignSelect = 0;
        return 1;
    }
    if (s.pageSel < 0 || s.pageSel >= m.pages)
        s.pageSel = 0;
    if (m.pages > 1)
        pageTally(m, s.pageSel);
    subscribe(m, "add");
    fillList(m);
    // Has to come before the drawButton calls below, which read the labels.
    resetRecords(m);
    for (int n = 0; n < m.buttons; ++n)
        if (SDL_Surface* img = buttonImage(m, false))
            TDL_PutS(m.rects[n].x1, m.rects[n].y1, img);
    drawNumbers(m);
    if (s.assignSelect < 0 || s.assignSelect >= m.listRows)
        s.assignSelect = 0;
    const int first = firstAssignable(m);
    // All three agree and redraw is cleared, so the first tick has nothing to draw.
    s.noSet = s.select = s.change = first;
    s.pageSelBtn[0] = s.pageSelBtn[1] = 1;
    s.redraw = 0;
    for (int n = 0; n < m.buttons; ++n)
        drawButton(m, n, n == first);
    ListKnob_Show(functionLink(m), s.assignSelect);
    if ((m.arrowX || m.arrowY) && G_hidariya)
        TDL_PutS(m.arrowX, m.arrowY, G_hidariya);
    TDL_UpdateRect(100, 74, 700, 440);
    if (EngSetup_Locked())
        lockButtons(m);
    else
        BT_SetDisable(49, 0);
    return 0;
}

int ProgModule_Proc(const ProgModule& m, int type, MsgArg ax, MsgArg bx)
{
    ProgModuleState& s = *m.state;
    switch (type) {
    case MSG_TICK:
        if (s.redraw) {
            // Old button off first, then the new one on: when both are the same button it ends up
            // lit.
            drawButton(m, s.noSet, false);
            drawButton(m, s.select, true);
            s.noSet = s.select;
            s.redraw = 0;
        }
        return 0;
    case MSG_DOWN: {
        if (EngSetup_Locked())
            return 0;
        const int hit = ProgModule_HitTest(m, (int)ax, (int)bx);
        if (hit < 0)
            return 0;
        // pageSelBtn has two entries, so a module may have at most two block pages.
        if (m.pages > 1)
            s.pageSelBtn[currentPage(m)] = hit;
        // After Default noSet can be 0 while select still names the touched button; the second
        // test lets a touch on that same button count.
        if (hit != s.select || s.noSet != s.select) {
            s.select = hit;
            s.redraw = 1;
        }
        return 0;
    }
    case MSG_TALLY: {
        if (GL_ScreenSaver_Now && !m.tallyDuringSaver)
            return 0;
        const int n = ProgModule_Tally(m, (const char*)ax, (const char*)bx);
        // For a tally of a hidden block page this merely redraws place n with the shown page's own
        // label.
        if (n >= 0)
            drawButton(m, n, n == s.noSet);
        return 0;
    }
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR: chooseRow(m, ListKnob_Take(functionLink(m), type, ax, bx)); return 0;
    case LMSG_BTNSEL:
        buttonSelected(m, (const char*)ax, (const char*)bx);
        return 0;
    default: return 0;
    }
}
