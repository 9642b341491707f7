// The message, yes/no and progress boxes (kinds 4, 5, 7): a framed box with an icon, caption
// and word-wrapped text; their keys close after the pressed look and run the caller's callback.
#include <cstdio>
#include <cstring>
#include <string>

#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window_internal.h"

namespace {

// Three boxes share the global window state W. box_open sets the position, hooks and key table and
// paints the box. A chosen key goes through mbox_sel, which only stores the hook and result for
// the later close, and mbox_quit then closes the window and may run the callback. The two redraw
// functions repaint an open box from W, g_icon and g_text.
WindowKey MessageBox[] = {
    {16, "OK", 14, 155, 248, 0, 0, 0, 0, 0, 0},
    {-1, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
WindowKey YesNoBox[] = {
    {16, "Yes", 14, 100, 248, 0, 0, 0, 0, 0, 0},
    {32, "No", 14, 210, 248, 0, 0, 0, 0, 0, 0},
    {-1, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
WindowKey ProgressBox[] = {
    {16, "Cancel", 14, 155, 248, 0, 0, 0, 0, 0, 0},
    {-1, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
// Only the end mark with id -1: a progress box opened without a callback gets no Cancel key.
WindowKey NoButtonWnd[] = {
    {-1, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

int g_icon = 0;
std::string g_text;

// The bottom edge is fixed at row 235, so y1 sets the height: 65 gives 236 - 65 = 171 rows.
void well(int y1)
{
    const int x = W.winX, y = W.winY;
    TDL_FillRectS(x + 50, y + y1, x + 350, y + 235, 0xB9B9B9);
    TDL_LineHS(x + 50, y + y1, 301, 0xA0A0A0);
    TDL_LineVS(x + 50, y + y1, 236 - y1, 0xA0A0A0);
    TDL_LineHS(x + 50, y + 235, 301, 0xDCDCDC);
    TDL_LineVS(x + 350, y + y1, 236 - y1, 0xDCDCDC);
}

void iconAndCaption(int icon)
{
    // An icon number other than 0, 1 or 2 draws no picture; the caption still appears.
    SDL_Surface* img = icon == 0 ? G_BOX_info : icon == 1 ? G_BOX_alert : icon == 2 ? G_BOX_fatal
                                                                                    : nullptr;
    if (img)
        TDL_PutS(W.winX + 15, W.winY + 15, img);
    TDL_SymbolS(W.winX + 64, W.winY + 20, W.caption, 8, 0x000000);
}

void frame()
{
    const int x = W.winX, y = W.winY;
    // The shadow goes first so that the box covers most of it. It reaches offsets 409 and 309,
    // hence the 410 by 310 area in box_open.
    TDL_FillRectAS(x + 9, y + 9, x + 409, y + 309, 0, 140);
    TDL_FillRectS(x, y, x + 400, y + 300, 0xCFCFCF);
    TDL_LineHS(x, y, 401, 0xE8E8E8);
    TDL_LineHS(x + 1, y + 1, 399, 0xDBDBDB);
    TDL_LineVS(x, y, 301, 0xDADADA);
    TDL_LineVS(x + 1, y + 1, 299, 0xD5D5D5);
    TDL_LineHS(x, y + 300, 401, 0x343434);
    TDL_LineHS(x + 1, y + 299, 399, 0x919191);
    TDL_LineVS(x + 400, y, 301, 0x5F5F5F);
    TDL_LineVS(x + 399, y + 1, 299, 0xAAAAAA);
}

void drawMessage()
{
    well(65);
    iconAndCaption(g_icon);
    TDL_SymbolBS(W.winX + 60, W.winY + 75, 300, 160, g_text.c_str(), 4, 0x000000, 0);
}

void drawProgress()
{
    const int x = W.winX, y = W.winY, p = W.progress < 0 ? 0 : W.progress > 100 ? 100 : W.progress;
    well(115);
    // Repainting the whole track first lets the bar shrink. Each percent is 3 pixels wide: 40 ends
    // at x + 170 and 100 at x + 350.
    TDL_FillRectS(x + 49, y + 70, x + 351, y + 85, 0xB9B9B9);
    TDL_FillRectS(x + 50, y + 71, x + 50 + 3 * p, y + 84, 0xB4FFDC);
    TDL_FillRectS(x + 50, y + 90, x + 350, y + 105, 0xCFCFCF);
    char pc[8];
    snprintf(pc, sizeof pc, "%d%%", p);
    TDL_SymbolCS(x + 50, y + 90, x + 350, y + 105, pc, 4, 0x000000);
    TDL_SymbolBS(x + 60, y + 125, 280, 110, g_text.c_str(), 4, 0x000000, 0);
}

int mbox_quit(int k)
{
    // Read before the close, because the callback may open another box, which overwrites both
    // fields.
    const MsgArg fn = W.okFunc, arg = W.okVar;
    win_close_common();
    if (k == 0 && fn)
        ((int (*)(MsgArg))fn)(arg);
    return 0;
}

// OK, Yes and Cancel close with 0, No with 1, after the pressed look.
int mbox_sel(WindowKey* key)
{
    W.reserveQuit = W.quit;
    W.reserveQuitVar = key->id == 16 ? 0 : 1;
    return 0;
}

}  // namespace

// The arguments depend on the kind: text, percent, callback and its argument for progress; icon,
// text, callback and its argument otherwise.
int box_open(int kind, MsgArg a1, MsgArg a2, MsgArg a3, MsgArg a4)
{
    W.winX = 200;
    W.winY = 140;
    W.select = mbox_sel;
    W.quit = mbox_quit;
    TDL_PushScreen(200, 140, 410, 310);
    frame();
    if (kind == WIN_PROGBOX) {
        g_text = a1 ? (const char*)a1 : "";
        W.progress = (int)a2;
        W.okFunc = a3;
        W.okVar = a4;
        W.keys = a3 ? ProgressBox : NoButtonWnd;
        iconAndCaption(0);
        drawProgress();
    } else {
        g_icon = (int)a1;
        g_text = a2 ? (const char*)a2 : "";
        W.okFunc = a3;
        W.okVar = a4;
        W.keys = kind == WIN_MBOX ? MessageBox : YesNoBox;
        drawMessage();
    }
    TDL_UpdateRect(200, 140, 609, 449);
    return 0;
}

int MBox_RedrawMessage(const char* caption, int icon, const char* text)
{
    if (!W.kind)
        return -1;
    if (caption)
        snprintf(W.caption, sizeof W.caption, "%.255s", caption);
    g_icon = icon;
    g_text = text ? text : "";
    // Clears from inside the bevel down to the well's last row, so the keys at row 248 stay
    // untouched.
    TDL_FillRectS(W.winX + 2, W.winY + 2, W.winX + 397, W.winY + 235, 0xCFCFCF);
    drawMessage();
    TDL_UpdateRect(W.winX, W.winY, W.winX + 400, W.winY + 300);
    return 0;
}

int ProgBox_RedrawProgress(const char* text, int percent)
{
    if (!W.kind)
        return -1;
    // Stored unclamped and for whatever window is open; drawProgress limits it to 0 to 100.
    W.progress = percent;
    if (W.kind != WIN_PROGBOX)
        return 0;
    g_text = text ? text : "";
    drawProgress();
    TDL_UpdateRect(W.winX, W.winY, W.winX + 400, W.winY + 300);
    return 0;
}

// The pointer holds only until g_text next changes.
const char* Window_BoxText() { return g_text.c_str(); }
