// The window as far as the page lifecycle needs it: one open kind, the message masks it sets,
// and the progress of the progress box. The kinds themselves come with their own modules.
#include "draw/window.h"

#include <string>

static int g_kind = 0;
static std::string g_caption;
static int g_progress = -1;

int CreateWindow(int kind, const char* caption, MsgArg, MsgArg a2, MsgArg, MsgArg)
{
    if (kind < 1 || kind > 14)
        return -1;
    g_kind = kind;
    g_caption = caption ? caption : "";
    g_progress = kind == WIN_PROGBOX ? (int)a2 : -1;
    // Page objects get no ticks, touch downs or ups while a window is open.
    HackMessage(0, MSG_TICK | MSG_DOWN | MSG_UP);
    // Beside the numeric windows the knob column keeps its ticks (its values stay live).
    if (kind == 1 || kind == 2 || kind == 10 || kind == 12 || kind == 13 || kind == 14) {
        UnHackMessage(5);
        HackMessage(5, MSG_DOWN | MSG_UP);
    }
    return 0;
}

int ChangeWindow(const char* caption, const char*, const char*, int, const char*)
{
    if (!g_kind)
        return -1;
    g_caption = caption ? caption : "";
    return 0;
}

int CloseWindow()
{
    if (!g_kind)
        return -1;
    g_kind = 0;
    g_progress = -1;
    UnHackMessage(0);
    return 0;
}

int GetWindow() { return g_kind; }

int WindowProc(int type, MsgArg, MsgArg, MsgArg, MsgArg)
{
    if (!g_kind)
        return 0;
    return (type == MSG_DOWN || type == MSG_UP) ? 1 : 0;
}

int ProgBox_RedrawProgress(const char*, int percent)
{
    if (!g_kind)
        return -1;
    g_progress = percent;
    return 0;
}

int ProgBox_GetProgress() { return g_kind == WIN_PROGBOX ? g_progress : -1; }
