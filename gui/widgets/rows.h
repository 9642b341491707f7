#pragma once
// Row macros of the widget definition tables and the page rows, so that a table reads one line
// a button, knob, tab or page slot. Every area file of gui/pages builds its tables with these;
// fields a macro leaves out are empty (null texts, null callbacks, 0).
#include "base/page.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/hf.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "widgets/st.h"
#include "widgets/vf.h"

// ---- Buttons (ButtonDef).
// The ordinary select, draw and tally callbacks; BT_NOFNS for a button without any.
#define BT_NORMAL bt_sel_normal, bt_drw_normal, bt_tly_normal
#define BT_NOFNS nullptr, nullptr, nullptr
// The rectangle of a button, as one macro argument.
#define BT_RECT(x1, y1, x2, y2) x1, y1, x2, y2
// One button: rect is BT_RECT(...), fns BT_NORMAL or three callbacks in a macro; knob 0, -1,
// a layout index or a KnobDef table; readonce 1 reads the paths once. Then up to eight slot
// texts ("path#value" first, condition and watch paths after); the slots left out are empty.
#define BT_ROW(id, caption, group, type, rect, fns, knob, readonce, ...) \
    {id, caption, group, type, rect, fns, {__VA_ARGS__}, (intptr_t)(knob), readonce}
// The common button: ordinary callbacks, no knob, its paths subscribed. (Each macro writes the
// record itself: rect and fns are lists, which a macro cannot hand on to another.)
#define BT_BUTTON(id, caption, group, type, rect, ...) \
    {id, caption, group, type, rect, BT_NORMAL, {__VA_ARGS__}, 0, 0}
// A page jump: the target page in hexadecimal ("+" first for one relative to the bank).
#define BT_JUMPTO(id, caption, group, rect, page) \
    {id, caption, group, BTT_JUMP, rect, BT_NORMAL, {"#" page}, 0, 0}
// The place of a button in the work area's grid, from its id: 16 ids a row (1 to 6 the first
// row), six columns of 84 x 65 pixels, 98 apart across and 88 down.
#define BT_GRID(id)                                                                          \
    112 + 98 * (((id)-1) % 16), 184 + 88 * (((id)-1) / 16), 196 + 98 * (((id)-1) % 16),     \
        249 + 88 * (((id)-1) / 16)
#define BT_END {0, nullptr, nullptr, 0, 0, 0, 0, 0, BT_NOFNS, {}, 0, 0}

// ---- Knobs (KnobDef): id (layer << 4 | place), caption, KnobFormat, range, path, detents a unit.
#define NB_ROW(id, caption, format, min, max, path, scale) {id, caption, format, min, max, path, scale}
#define NB_END {0, nullptr, 0, 0, 0, nullptr, 0}

// ---- Tabs. A bottom tab: position, caption, the page it opens, then up to 32 paths.
#define HF_ROW(id, caption, page, ...) {id, caption, page, {__VA_ARGS__}}
#define HF_END {0, nullptr, 0, {}}
// A left tab: position (layer << 4 | place), caption, the page it opens, an activity path or null.
#define VF_ROW(id, caption, page, command) {id, caption, page, command}
#define VF_END {0, nullptr, 0, nullptr}

// ---- Lists (ListDef). One list: id 1 to 4, columns, visible rows, the header's top left, then
// LS_COLS(...) of the column titles, LS_COLS(...) of the widths, LS_COLS(...) of the group sizes
// (999: the rest), the flags split, single, report, the scroll bar's top and bottom y, block.
#define LS_COLS(...) {__VA_ARGS__}
#define LS_ROW(id, columns, rows, x, y, headers, widths, groups, split, single, report, sb_top, \
               sb_bottom, block)                                                              \
    {id, columns, rows, x, y, headers, widths, groups, split, single, report, sb_top, sb_bottom, block}
#define LS_END {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}

// ---- Status panes (StatusDef). One pane: id, ST_RECT(...), its draw function, the jump page
// (for M/E-1 / Key1, 0 for none), then up to 50 paths in the order the draw function reads them.
#define ST_RECT(x1, y1, x2, y2) x1, y1, x2, y2
#define ST_ROW(id, rect, draw, jump, ...) {id, rect, draw, {__VA_ARGS__}, jump}
#define ST_END {0, 0, 0, 0, 0, nullptr, {}, 0}

// ---- Pages (PageRecord). One row: its id, PAGE_NAMES(...) of its menu path and
// PAGE_SLOTS(...) of up to eight PAGE_SLOT(type, table, argument), in creation order.
#define PAGE_NAMES(...) {__VA_ARGS__}
#define PAGE_SLOTS(...) {__VA_ARGS__}
#define PAGE_SLOT(type, table, argument) {type, table, argument}
#define PAGE_ROW(id, names, slots) {id, names, slots, 0}
// Ends the rows of an area file, and PageTable.
#define PAGE_ROWS_END {PAGE_END, {}, {}, 0}
// ---- Page rows of a group. The slots of a page one kind each, argument 0 (PAGE_ST takes a
// const table); the frame of a page: its base and argument, the left tab set vf at place vtab,
// the bottom tabs hf with tab htab lit (PAGE_MAIN_FRAME on the main base).
#define PAGE_BT(bt) PAGE_SLOT(OBJ_BT, bt, 0)
#define PAGE_LS(ls) PAGE_SLOT(OBJ_LS, ls, 0)
#define PAGE_NB(nb) PAGE_SLOT(OBJ_NB, nb, 0)
#define PAGE_ST(st) PAGE_SLOT(OBJ_ST, const_cast<StatusDef*>(st), 0)
#define PAGE_PC(pc) PAGE_SLOT(OBJ_PC, &pc, 0)
#define PAGE_FRAME(base, argument, vf, vtab, hf, htab) \
    PAGE_SLOT(OBJ_BA, &base, argument), PAGE_SLOT(OBJ_VF, vf, vtab), PAGE_SLOT(OBJ_HF, hf, htab)
#define PAGE_MAIN_FRAME(vf, vtab, hf, htab) PAGE_FRAME(base_main, 0, vf, vtab, hf, htab)
// The row of a group's page: its frame, then the page's own slots; and a list page of a group
// (register and file pages): its frame, list, buttons, knobs and controller. (They write the
// record themselves: names and frame are braced lists once expanded, which a macro cannot hand
// on to another.)
#define PAGE_GROUP_ROW(id, names, frame, ...) \
    {                                         \
        id, names, {frame, __VA_ARGS__}, 0    \
    }
#define PAGE_LIST_ROW(id, names, frame, ls, bt, nb, pc)                           \
    {                                                                             \
        id, names, {frame, PAGE_LS(ls), PAGE_BT(bt), PAGE_NB(nb), PAGE_PC(pc)}, 0 \
    }

// The rows of a page group made by a row function (PageRecord fn(int n), PAGE_ROWS_END past the
// last): 4, 16 or 64 rows from row n on, in order.
#define PAGE_ROWS4(fn, n) fn(n), fn((n) + 1), fn((n) + 2), fn((n) + 3)
#define PAGE_ROWS16(fn, n) PAGE_ROWS4(fn, n), PAGE_ROWS4(fn, (n) + 4), PAGE_ROWS4(fn, (n) + 8), PAGE_ROWS4(fn, (n) + 12)
#define PAGE_ROWS64(fn, n) \
    PAGE_ROWS16(fn, n), PAGE_ROWS16(fn, (n) + 16), PAGE_ROWS16(fn, (n) + 32), PAGE_ROWS16(fn, (n) + 48)

// ---- Knob sets (KnobDef rows). The colour triple from knob id first on: Luminance and
// Saturation 0 to 100, Hue 359.99 to 0, on the three paths given, scale detents a unit; the
// same on the items "Luminance", "Saturation" and "Hue" below a path; and that triple alone.
#define NB_HSL_ROWS_AT(first, lum, sat, hue, scale)                      \
    NB_ROW(first, "Luminance", NBF_2DEC, 0, 100, lum, scale),            \
        NB_ROW((first) + 1, "Saturation", NBF_2DEC, 0, 100, sat, scale), \
        NB_ROW((first) + 2, "Hue", NBF_2DEC, 359.99, 0, hue, scale)
#define NB_HSL_ROWS(first, below) NB_HSL_ROWS_AT(first, below "Luminance", below "Saturation", below "Hue", 0)
#define NB_HSL_KNOBS(below)              \
    {                                    \
        NB_HSL_ROWS(0x01, below), NB_END \
    }
// One knob and the end mark.
#define NB_ONE_KNOB(caption, format, lo, hi, path)             \
    {                                                          \
        NB_ROW(0x01, caption, format, lo, hi, path, 0), NB_END \
    }
