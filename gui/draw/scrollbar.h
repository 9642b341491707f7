#pragma once
// The four vertical scroll bars of a page (bars 0 to 3).
//
// A bar only draws itself and reports touches as LMSG_SBSEL (a = 0 track, 1 up arrow,
// 2 down arrow; b = bar index; c = touched position for the track, -1 up, +1 down; d = 0).
// It never moves its own position: the owner scrolls and answers with SB_SetPosition.
#include <cstdint>

#include "base/message.h"

#define SB_MAX 4

// One bar; every field a signed 32-bit word. Rectangles include both corners.
struct ScrollBarRecord {
    int32_t active;  // 1 while the bar exists; inactive bars ignore every message
    int32_t x, y, height;
    int32_t position;  // first visible item
    int32_t visible;   // items visible at once
    int32_t total;     // items
    int32_t up_x1, up_y1, up_x2, up_y2;
    int32_t up_pressed, up_redraw;
    int32_t dw_x1, dw_y1, dw_x2, dw_y2;
    int32_t dw_pressed, dw_redraw;
    int32_t tr_x1, tr_y1, tr_x2, tr_y2;
    int32_t tr_dragging, tr_redraw;
};

extern ScrollBarRecord SB[SB_MAX];

// Fills bar `index` at (x, y), `height` pixels tall, position/visible/total 0, everything to be
// drawn on the next tick. 0; -1 for an index outside 0 to 3 (nothing changed).
int CreateScrollBar(int index, int x, int y, int height);
// Makes the bar inactive; nothing is erased. 0; -1 for a bad index.
int CloseScrollBar(int index);
// Makes all four bars inactive (the page change calls it). 0.
int CloseScrollBarAll();
// Stores position, visible and total; the track is drawn on the next tick. 0; -1 bad index.
int SB_SetPosition(int index, int position, int visible, int total);
// As SB_SetPosition, and an active bar's track is drawn at once. 0; -1 bad index.
int SB_SetPositionRedraw(int index, int position, int visible, int total);
// A copy of the bar's record (an all-zero, inactive record for a bad index).
ScrollBarRecord SB_GetInfo(int index);
// 1: the next arrow drawing is skipped (a wheel click turned into an arrow touch). 0.
int SB_IgnoreRedraw(int flag);
// Handles MSG_TICK, MSG_DOWN, MSG_UP and MSG_MOTION for every active bar in index order.
// Never consumes a message: always 0.
int ScrollBarProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);

// Start value of the shared repeat countdown after a touch, and the repeat period after it.
#define SB_REPEAT_FIRST_MS 300
#define SB_REPEAT_NEXT_MS 50
