// The progress pane (percentage bar, one-line message, scrollable text, optional Cancel,
// transfer route lamp) and the two kept progress states that let a page close its progress
// pane and show it again later.
#include <cstdio>
#include <cstring>
#include <string>

#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "draw/tdl.h"
#include "util/alloc.h"

namespace {

PaneButton Button_Progress[] = {
    {1, "Cancel", 0, 153, 247},
    {2, nullptr, 1, 337, 121},
    {3, nullptr, 2, 337, 199},
    {-1, nullptr, 0, 0, 0},
};

PaneButton Button_Progress_NoCancel[] = {
    {2, nullptr, 1, 337, 121},
    {3, nullptr, 2, 337, 199},
    {-1, nullptr, 0, 0, 0},
};

// Kept while no pane shows them: title, percent, message, text, lines and route lamp.
PaneRecord pane_restore;
PaneRecord pane_hdd_restore;

const char* messageOf(const PaneRecord* p)
{
    const char* m = (const char*)p->data[PROG_MESSAGE];
    return m ? m : "";
}

void routeLamp(const PaneRecord* p)
{
    const int x = p->x, y = p->y;
    if (p->data[PROG_LAMP] == 3) {
        TDL_FillRectS(x + 270, y + 20, x + 354, y + 35, 0xCFCFCF);
        TDL_FillRectS(x + 355, y + 20, x + 370, y + 35, 0xE48B1B);
        TDL_LineHS(x + 355, y + 20, 16, 0x343434);
        TDL_LineVS(x + 355, y + 21, 14, 0x5F5F5F);
        TDL_LineHS(x + 355, y + 35, 16, 0xE8E8E8);
        TDL_LineVS(x + 370, y + 21, 14, 0xDADADA);
        TDL_SymbolS(x + 270, y + 22, "FM Data Port", 2, 0x000000);
    } else {
        TDL_FillRectS(x + 270, y + 20, x + 370, y + 35, 0xCFCFCF);
    }
    TDL_UpdateRect(x + 270, y + 20, x + 370, y + 35);
}

int shownPercent(const PaneRecord* p)
{
    const int percent = (int)p->data[PROG_PERCENT];
    return percent < 0 ? 0 : percent > 100 ? 100 : percent;
}

// One line: the message area is one line high.
std::string shownLine(const PaneRecord* p)
{
    const char* m = messageOf(p);
    const char* lf = strchr(m, '\n');
    return lf ? std::string(m, lf) : std::string(m);
}

// What the bar and the message line show, as one word (FNV-1a): a value set again unchanged,
// as the start-up sets its count every pass, draws nothing. The line is read, not its pointer,
// because callers write new text into the same buffer.
MsgArg shownKey(const PaneRecord* p)
{
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](unsigned char c) { h = (h ^ c) * 1099511628211ull; };
    mix((unsigned char)shownPercent(p));
    for (char c : shownLine(p))
        mix((unsigned char)c);
    return (MsgArg)h;
}

void progressArea(PaneRecord* p)
{
    const int x = p->x, y = p->y;
    const int percent = shownPercent(p);
    TDL_FillRectS(x + 30, y + 70, x + 370, y + 85, 0xA0A0A0);
    TDL_FillRectS(x + 30, y + 86, x + 370, y + 110, 0xB9B9B9);
    if (percent > 0)  // 340 pixels at 100 %, nothing at 0
        TDL_FillRectS(x + 30, y + 70, x + 30 + percent * 34 / 10, y + 85, 0xAAFFF0);
    const std::string line = shownLine(p);
    TDL_SymbolWS(x + 40, y + 92, 280, line.c_str(), 4, 0x000000);
    char text[8];
    snprintf(text, sizeof text, "%3d%%", percent);
    TDL_SymbolPS(x + 320, y + 92, 9, text, 5, 0x000000);
    TDL_UpdateRect(x + 30, y + 70, x + 370, y + 110);
    routeLamp(p);
    p->data[PROG_REDRAW] = 0;
    p->data[PROG_SHOWN] = shownKey(p);
}

int progress_draw(PaneRecord* p)
{
    box_frame(p, 120, G_BOX_info);
    box_text_draw(p);
    progressArea(p);
    box_frame_done(p);
    return 0;
}

int progress_proc(PaneRecord* p, int type, MsgArg a, MsgArg, MsgArg, MsgArg)
{
    if (type == MSG_TICK) {
        if (p->redraw)
            progress_draw(p);
        else if (p->data[PROG_REDRAW])
            progressArea(p);
        if (p->quit)
            pane_close(p);
    } else if (type == LMSG_PANEBTNSEL) {
        switch (a) {
        case 1: p->quit = 1; break;
        case 2: box_scroll(p, -1); break;
        case 3: box_scroll(p, +1); break;
        default: break;
        }
    }
    return 0;
}

// Opens a progress pane over the given text copy (kept by the pane, may be null).
int open(const char* title, char* text, int withCancel)
{
    PaneRecord* p = box_open(PANE_PROGRESS, title);
    if (!p) {
        GDL_Free(text);
        return 0;
    }
    p->data[PROG_PERCENT] = 0;
    p->data[PROG_MESSAGE] = (MsgArg) "";
    p->data[PROG_REDRAW] = 1;
    p->data[PROG_TEXT] = (MsgArg)text;
    p->data[PROG_FIRST] = 0;
    p->data[PROG_LINES] = text ? box_lines(text) : 0;
    p->data[PROG_LAMP] = 0;
    button_create(p, withCancel ? Button_Progress : Button_Progress_NoCancel);
    return p->id;
}

// A pane that takes its title, percent, message and lamp from a kept state.
int openKept(const PaneRecord& kept, char* text, int withCancel)
{
    const int id = open(kept.title, text, withCancel);
    if (PaneRecord* p = pane_find(id)) {
        p->data[PROG_PERCENT] = kept.data[PROG_PERCENT];
        p->data[PROG_MESSAGE] = kept.data[PROG_MESSAGE];
        p->data[PROG_LAMP] = kept.data[PROG_LAMP];
    }
    return id;
}

PaneRecord* progressPane(int id)
{
    PaneRecord* p = pane_find(id);
    return p && p->kind == PANE_PROGRESS ? p : nullptr;
}

void keptInit(PaneRecord& kept, const char* title, const char* text)
{
    kept.title = title;
    kept.data[PROG_PERCENT] = 0;
    kept.data[PROG_MESSAGE] = (MsgArg) "";
    kept.data[PROG_REDRAW] = 1;
    kept.data[PROG_FIRST] = 0;
    kept.data[PROG_LAMP] = 0;
    kept.data[PROG_LINES] = box_lines(text);
}

void keptSetProg(PaneRecord& kept, int percent, const char* message)
{
    kept.data[PROG_PERCENT] = percent;
    kept.data[PROG_MESSAGE] = (MsgArg)(message ? message : "");
}

void keptFree(PaneRecord& kept)
{
    GDL_Free((void*)kept.data[PROG_TEXT]);
    kept.data[PROG_TEXT] = 0;
}

}  // namespace

const PaneKindProcs PaneKind_Progress = {progress_draw, progress_proc, box_quit, nullptr, nullptr};

int PaneProgress_Create(const char* title, const char* text, int withCancel)
{
    return open(title, box_copy(text), withCancel);
}

int PaneProgress_SetProg(int id, int percent, const char* message)
{
    PaneRecord* p = progressPane(id);
    if (!p)
        return -1;
    // Kept as given; the bar and the figure hold it to 0 to 100 when drawn.
    p->data[PROG_PERCENT] = percent;
    p->data[PROG_MESSAGE] = (MsgArg)(message ? message : "");
    if (shownKey(p) != p->data[PROG_SHOWN])
        p->data[PROG_REDRAW] = 1;
    return 0;
}

int PaneProgress_SetRouteLamp(int id, int state)
{
    PaneRecord* p = progressPane(id);
    if (!p)
        return -1;
    if (p->data[PROG_LAMP] != state) {
        p->data[PROG_LAMP] = state;
        p->data[PROG_REDRAW] = 1;
    }
    return 0;
}

// ------------------------------------------------------------------ restore from disk

int PaneProgress_RestoreInit(const char* title, const char* text)
{
    keptInit(pane_restore, title, text);
    return 0;
}

int PaneProgress_RestoreSetProg(int percent, const char* message)
{
    keptSetProg(pane_restore, percent, message);
    return 0;
}

int PaneProgress_RestoreAppendMessage(const char* text)
{
    pane_restore.data[PROG_TEXT] = (MsgArg)box_join((char*)pane_restore.data[PROG_TEXT], text);
    return 0;
}

int PaneProgress_RestoreSetRouteLamp(int, int state)
{
    pane_restore.data[PROG_LAMP] = state;
    return 0;
}

int PaneProgress_RestoreCreate(int withCancel)
{
    if (!pane_restore.data[PROG_TEXT])
        pane_restore.data[PROG_TEXT] = (MsgArg)box_copy("");
    return openKept(pane_restore, box_copy((const char*)pane_restore.data[PROG_TEXT]), withCancel);
}

int PaneProgress_RestoreQuit()
{
    keptFree(pane_restore);
    return 0;
}

// ------------------------------------------------------------------ restore of the hard disk

int PaneProgress_HDD_RestoreInit(const char* title, const char* text)
{
    keptInit(pane_hdd_restore, title, text);
    char* copy = box_copy(text);  // before the old one goes: the caller may pass it back
    keptFree(pane_hdd_restore);
    pane_hdd_restore.data[PROG_TEXT] = (MsgArg)copy;
    return 0;
}

int PaneProgress_HDD_RestoreSetProg(int percent, const char* message)
{
    keptSetProg(pane_hdd_restore, percent, message);
    return 0;
}

int PaneProgress_HDD_RestoreAppendMessage(const char* text)
{
    if (pane_hdd_restore.data[PROG_TEXT])
        pane_hdd_restore.data[PROG_TEXT] =
            (MsgArg)box_join((char*)pane_hdd_restore.data[PROG_TEXT], text);
    return 0;
}

int PaneProgress_HDD_RestoreCreate(int withCancel)
{
    const char* kept = (const char*)pane_hdd_restore.data[PROG_TEXT];
    return openKept(pane_hdd_restore, kept ? box_copy(kept) : nullptr, withCancel);
}

int PaneProgress_HDD_RestoreQuit()
{
    keptFree(pane_hdd_restore);
    return 0;
}
