#pragma once
// Object type LS: up to four scrolling multi-column text lists on a page.
//
// The page fills the cells with pointers to texts it owns (never copied or freed here) and reads
// back the selection. Touches are told to the page as LMSG_LISTSEL (id, row, column),
// LMSG_LISTAREASEL (id) and LMSG_LISTFLASH (id). List `id` drives scroll bar `id` - 1.
// Row -1 stands for the current row and column -1 for the split column where noted.
#include <cstdint>

#include "base/message.h"

#define LS_MAX 4
#define LS_COLUMNS 12
#define LS_ROWS 12000
#define LS_ROW_H 22  // pixels of a list row, the header row included

// Definition record; a table ends at the first record whose id is 0 or negative.
struct ListDef {
    int32_t id;       // 1 to 4
    int32_t columns;  // 1 to 12
    int32_t rows;     // visible data rows
    int32_t x, y;     // top left of the header row
    const char* header[LS_COLUMNS];     // titles; null draws nothing
    int32_t width[LS_COLUMNS];          // pixels; 0 hides the column
    int32_t group_lines[LS_COLUMNS];    // columns per group, a separator after each; 999: the rest
    int32_t split;    // start in split mode (cells of one column are selected)
    int32_t single;   // no Plural and no ALL button
    int32_t report;   // touches are only reported
    int32_t sb_top, sb_bottom;  // scroll bar span; the buttons sit below sb_bottom
    int32_t block;    // Plural keeps one contiguous block ("Block" button)
};

// Status byte of a cell: how it is painted.
enum ListStatus {
    LST_NORMAL = 0,
    LST_GREY = 1,
    LST_RED = 2,
    LST_YELLOW = 3,
    LST_DARK = 4,
    LST_DARK_GREY = 5,
};

struct LsRect {
    int32_t x1, y1, x2, y2;
};

// One live list.
struct ListRecord {
    int32_t id, columns, rows, x, y;
    const char* header[LS_COLUMNS];
    int32_t width[LS_COLUMNS];
    int32_t group_lines[LS_COLUMNS];
    int32_t split, single, report, sb_top, sb_bottom, block;
    int32_t header_grey[LS_COLUMNS];
    const char* cell[LS_ROWS][LS_COLUMNS];
    int32_t n_data;
    uint8_t sel[LS_ROWS][LS_COLUMNS];
    uint8_t status[LS_ROWS][LS_COLUMNS];
    int32_t top_line, now_line, split_column, redraw;
    LsRect plural_rect;
    int32_t plural_redraw, plural;
    LsRect all_rect;
    int32_t all_redraw, all;
    LsRect list_rect;
};

// Four lists and the end mark.
extern ListRecord List[LS_MAX + 1];
// While set every list draws its cells as not selected.
extern int32_t NowLineDisable;

int LS_Create(void* definition, int argument);
// The empty table: a page whose list slot names it makes its lists itself in create(1) (the
// slot still hands the lists their messages).
extern ListDef ls_non[];
int LS_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Turns a wheel click over a list or its scroll bar into a touch on the bar's arrow. 1 moved.
int LS_ConvPosForWheel(int16_t* x, int16_t* y, int button);

// Page operations: -1 for an id no live list has, -2 for a row or column outside the list.
int LS_SetData(int id, int column, int row, const char* text);
const char* LS_GetData(int id, int column, int row);
int LS_GetNData(int id);
int LS_SetNData(int id, int count);
int LS_ClearData(int id);
int LS_ChangeSelByStr(int id, const char* text);
int LS_SetSplit(int id, int flag);
int LS_SetSplitSel(int id, int column);
int LS_GetSplitSel(int id);
int LS_SetNowLine(int id, int row);
int LS_GetNowLine(int id);
int LS_SetTopLine(int id, int row);
int LS_GetTopLine(int id);
int LS_RedrawData(int id);
int LS_IsSelected(int id, int row);
int LS_GetSelected(int id);
int LS_SetSelected(int id, int row, int value);
int LS_SetFromN(int id, int start, int count, int mode);
int LS_SetStatus(int id, int column, int row, int status);
int LS_SetHStatus(int id, int row, int status);
int LS_SetVStatus(int id, int column, int status);
int LS_HeaderDisable(int id, int column, int flag);
int LS_SetHeadStr(int id, int column, const char* text);
int LS_SetGrouplin(int id, int index, int count);
int LS_GetMS(int id);
int LS_SetMS(int id, int flag);
int LS_GetALL(int id);
int LS_SetALL(int id, int flag);

