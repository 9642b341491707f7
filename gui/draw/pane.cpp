// The pane stack as far as the page lifecycle needs it: records, ids, modality and the
// progress value. Drawing comes with the pane kinds themselves.
#include "draw/pane.h"

#include <string>
#include <vector>

namespace {
struct PaneRec {
    int id;
    int kind;  // 0 message, 1 yes/no, 2 progress
    std::string title, text;
    int percent = 0;
    const char* message = "";
};
std::vector<PaneRec> g_panes;
int g_paneId = 0;

PaneRec* find(int id)
{
    for (auto& p : g_panes)
        if (p.id == id)
            return &p;
    return nullptr;
}

int open(int kind, const char* title, const char* text)
{
    PaneRec p;
    p.id = ++g_paneId;
    p.kind = kind;
    p.title = title ? title : "";
    p.text = text ? text : "";
    g_panes.push_back(p);
    return p.id;
}
}  // namespace

int PaneProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    if (g_panes.empty())
        return 0;
    switch (type) {
    case MSG_TICK:
        // The page objects keep running under a pane on the pane tick.
        SendMessage(MSG_PANETICK, ax, bx, cx, dx);
        return 1;
    case MSG_DOWN:
    case MSG_UP:
        return 1;
    default:
        return 0;
    }
}

int Pane_Quit(int id)
{
    for (size_t i = 0; i < g_panes.size(); ++i)
        if (g_panes[i].id == id) {
            g_panes.erase(g_panes.begin() + i);
            return 0;
        }
    return -1;
}

int Pane_SetQuitFlag(int id) { return Pane_Quit(id); }
int Pane_GetActiveID() { return g_panes.empty() ? 0 : g_panes.back().id; }
int Pane_RedrawAll() { return 0; }
int Pane_Exist(int id) { return find(id) ? 1 : 0; }

int PaneMessage_Create(const char* title, int, const char* text) { return open(0, title, text); }
int PaneYesNo_Create(const char* title, int, const char* text) { return open(1, title, text); }
int PaneProgress_Create(const char* title, const char* text, int) { return open(2, title, text); }

int PaneProgress_SetProg(int id, int percent, const char* message)
{
    PaneRec* p = find(id);
    if (!p)
        return -1;
    p->percent = percent;
    p->message = message;
    return 0;
}

bool Pane_Describe(int id, int* kind, const char** title, const char** text, int* percent)
{
    PaneRec* p = find(id);
    if (!p)
        return false;
    if (kind) *kind = p->kind;
    if (title) *title = p->title.c_str();
    if (text) *text = p->text.c_str();
    if (percent) *percent = p->percent;
    return true;
}
