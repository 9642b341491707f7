#pragma once
// Object type ST: up to 18 status panes a page, built from a StatusDef table.
//
// A pane is a fixed rectangle with its own draw function. It subscribes up to 50 paths, keeps
// the last tallied text of each, is drawn on the next tick after any of them changed, and opens
// the page that sets what it shows when touched. The effects-unit pages switch their pane
// table by the effects unit's mode status. The drawing routines the draw functions share are in
// widgets/st_draw.h.
#include <cstdint>

#include "base/message.h"

#define ST_MAX 18
#define ST_PATHS 50
#define ST_TEXT_SIZE 1024
#define ST_PATH_LIST 256  // distinct paths one subscription pass keeps apart

// Pane ids with a meaning of their own; every other positive id is an ordinary pane.
enum StatusPaneId {
    STID_FXU_MODE = 65,      // first pane: the set also follows the effects-unit mode status
    STID_DUAL_LINK = 97,     // left out while the effects units run dual-processor dual-link
    STID_NOT_DUAL_LINK = 98, // left out while they do not
    STID_MP2 = 129,          // left out while multi program 2 is not available
    STID_MP2_READ = 130,     // as 129, and its paths are read once and never removed
    STID_DUMMY = 153,        // an ordinary pane that the effects-unit tables use as filler
};

struct StatusPane;
// A pane's draw function; the result is ignored by the module (-1: no data yet, nothing drawn).
typedef int (*StatusDrawFn)(StatusPane* pane);

// One row of an st_ table; the table ends at the first row whose id is 0 or below.
struct StatusDef {
    int32_t id;
    int32_t x1, y1, x2, y2;  // both corners on the frame
    StatusDrawFn draw;
    // In the order the draw function reads them; "~" paths are expanded; null for none.
    const char* path[ST_PATHS];
    // PageId opened on a touch, given for M/E-1 / Key1 and moved to the page shown; 0 none.
    int32_t jump;
};

// A live pane.
struct StatusPane {
    int32_t id;
    int32_t x1, y1, x2, y2;
    StatusDrawFn draw;
    char path[ST_PATHS][ST_TEXT_SIZE];   // "" for an empty slot
    int32_t hash[ST_PATHS];              // Hash of the path, -1 for an empty slot
    int32_t dirty;                       // 1: drawn on the next tick
    char value[ST_PATHS][ST_TEXT_SIZE];  // last tallied text; "" until the first tally
    uint32_t jump;                       // the page to open, 0 for none
    uint64_t tallied;                    // bit k: slot k had its first tally
};

// The live set: 18 panes and the end mark; a pane whose id is 0 or below ends it.
extern StatusPane Status[ST_MAX + 1];

// The effects-unit mode status: {mode bits, parameter group, third number}; only record 0 is
// used. StatusRefModule is 0 while record 0 holds a valid status, else -1.
extern int32_t TrnModeStatus[2][3];
extern int StatusRefModule;
// The effects-unit pane table installed last, null before the first.
extern const StatusDef* StatusNowTbl;

// Key assignment by bank (0 "M/E-1", 1 "M/E-2", 2 "M/E-3", 3 "P/P") and program output
// (0 to 3, "PGM1" to "PGM4"), entry bank * 4 + output: "K" when any key is on, then the
// digits of the keys that are on, blanks for the others. Every entry starts "K1234".
extern char st_val_data_backup[16][6];

// Look of every pane; only the display test page changes them.
extern int bgc_red, bgc_green, bgc_blue;  // highlight background (black)
extern int gry_rat;                       // alpha of the grey-out overlay (200)
extern int dbpost_x, dbpost_y;            // offset of pane images (0, 0)
extern int s_font;                        // 1: pane texts in the small font 1 instead of 3

// Target of the key signal select page a key's fill (0) or source (1) pane opens.
extern int GL_FillSourceAssignMode;

// With a table: the old set's paths removed, the new set built and its paths subscribed, 0.
// Null: the set removed and emptied, the mode status cleared, 1. The argument is ignored.
int ST_Create(void* definition, int argument);
// MSG_TICK draws dirty panes, MSG_DOWN (x, y) jumps, MSG_TALLY (path, value, hash) stores.
// 0, or -1 for a mode-status value of fewer than three fields (which ends the dispatch).
int ST_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// The page a pane's jump (given for M/E-1 / Key1) opens from the page on screen; 0 for none.
uint32_t ST_JumpPage(uint32_t jump);
// Installs the effects-unit pane table of the current mode status on an effects-unit page. 0.
int status_get_currentInfo();
// 1 when any value of the pane is not empty, else 0.
int is_tally(const StatusPane* pane);
// Takes a PGM Config list value into the key-assign record for the bank shown. 0; -1 when the
// value does not have six fields.
int st_drw_me_misc_key_assign_tally_set(const char* value);
// Sets one key-assign entry from the four key fields ("Enable" or not) of a PGM Config value.
void st_key_assign_entry_set(char* entry, char* const* keys);
// "add" (or "read") and "remove" of the live set, one line a distinct path; "remove" goes for
// exactly the paths that "add" went for.
void cmd_add();
void cmd_remove();
// Marks the first live pane matching row `row` of the redraw table (see StatusSelCheck) dirty.
// 0; nothing happens when the set is empty, the row does not exist or no pane matches.
int GL_ST_area_update_draw(int row);

// ---- Drawers that need more of the module than their table rows.

// A row of the redraw table of GL_ST_area_update_draw; id -1 ends the table.
struct StatusSelCheck {
    int32_t id;
    int32_t x1, y1, x2, y2;
    StatusDrawFn draw;
};

// What the drawer groups hand to the module. Null fields leave what is registered as it is.
struct StatusDrawerHooks {
    // Effects-unit pane tables, chosen by the mode status.
    const StatusDef* fxu_localsrc;
    const StatusDef* fxu_glbsrc;
    const StatusDef* fxu_localtrgt;
    const StatusDef* fxu_glbtrgt;
    // The clip-transition drawers whose panes act on a touch although their jump is 0.
    StatusDrawFn cliptrans_bkgd;
    StatusDrawFn cliptrans_clip;
    // The redraw table of GL_ST_area_update_draw.
    const StatusSelCheck* sel_check;
};
// Merges the non-null fields into the module's hooks (a drawer group calls it once at
// start-up). 0; -1 for null.
int ST_SetDrawerHooks(const StatusDrawerHooks* hooks);
// The hooks registered so far.
const StatusDrawerHooks* ST_GetDrawerHooks();
// Forgets every registration (tests).
void ST_ResetDrawerHooks();

// The memory of a remembering draw function: the last pane it drew, kept across pages.
struct StatusMemory {
    StatusPane st_back;
    int init_flag;
    int generation;  // of ST_ForgetRemembered when st_back was taken
};
// The remembering step: the pane to draw from (the pane itself, copied into memory, or the
// memory when the pane has no value yet and the memory is of the same paths), or null when
// there is nothing to draw yet.
StatusPane* st_remember(StatusPane* pane, StatusMemory* memory);
// Every remembered pane forgotten, as at start (tests, so that their order does not matter).
void ST_ForgetRemembered();

// Back to the start state: set emptied without any line sent, mode status, key-assign record
// and look settings as at start; the hooks stay (tests).
void ST_ResetState();
