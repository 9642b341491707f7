#pragma once
// Object type KP: the key-frame path list of the Key Frame path pages. One row a parameter
// group of a region: its crosspoint, hue and curve types and, for the spline curve, its
// tension, bias and continuity, all daemon paths below the row's prefix. Nine rows show at a
// time; scroll bar 0 moves them.
#include <cstdint>

#include "base/message.h"
#include "widgets/nb.h"

#define KP_ROWS_MAX 50
#define KP_VISIBLE 9
#define KP_PREFIX_SIZE 1024

// One record of a kp_ table; the table ends at the first record whose caption is null.
struct KFPathDef {
    const char* caption;  // may hold "\n"; a first "!", "#", "%" or "|" filters by model
    int32_t has_xpt;
    int32_t has_hue;
    int32_t has_curve;
    int32_t variant;      // curve types offered: 0 all five, 1 four, 2 three, 3 two (no spline)
    const char* prefix;   // "~" for the page's path, e.g. "~@Key1@All@"
    uint32_t jump_page;   // opened from the row head; 0 for none
};

struct KFPathRecord {
    const char* caption;  // after the filter character; null ends the list
    int32_t has_xpt, has_hue, has_curve;
    char prefix[KP_PREFIX_SIZE];
    uint32_t jump_page;
    int32_t xpt, hue, curve;  // indexes into the type tables, -1 until tallied (or not in them)
    int32_t variant;
    double tens, bias, cont;
    int32_t redraw;
    int32_t pushed;
};

extern KFPathRecord KFPath[KP_ROWS_MAX + 1];
extern int KFPathMax, Topline, Nowline, KnobCreated, IsScrollbar;
extern const char* const XptTypeStr[2];
extern const char* const HueTypeStr[6];
extern const char* const CurveTypeStr[5];
// The spline knobs put up for the current row.
extern KnobDef nb_kf_path_curve_spline[];

// With a table: builds the list for the reference effects unit's model and subscribes its
// paths; 0, also when no effects unit is the reference (nothing built). Null: unsubscribes,
// empties the list, 1.
int KP_Create(void* definition, int argument);
// MSG_TICK, MSG_DOWN, MSG_TALLY, LMSG_SBSEL, LMSG_PATHSELSEL, LMSG_FXUREFCHANGE; 0 always.
int KP_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Over the list or its scroll bar: the point onto the bar's up (button 4) or down arrow; 1.
// 0 without a scroll bar or outside.
int KP_ConvPosForWheel(int16_t* x, int16_t* y, int button);
