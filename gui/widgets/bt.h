#pragma once
// Object type BT: up to 32 touch buttons a page, built from a ButtonDef table.
//
// Each button shows the state of its slot-0 path from the tallies that come back, sends a
// "put" line when touched (LOCAL paths reach the page as LMSG_BTNSEL instead), may own the
// knob column, and carries up to seven condition or watch paths. Select, draw and tally
// behaviour come from three callbacks in the definition.
#include <cstdint>

#include "base/message.h"

#define BT_MAX 32
#define BT_TEXT_SIZE 1024  // path, defined value and tallied value of one slot
#define BT_SLOTS 8

enum ButtonType {
    BTT_TOGGLE = 1,          // "put #false" when on, else "put #true"
    BTT_SELECT = 2,          // "put #<value>"
    BTT_SELECT_CLEAR = 3,    // on: "put #null", else "put #<value>"
    BTT_EXECUTE = 4,         // "put #true"
    BTT_EXECUTE_STATE = 5,   // as a toggle, with the execute look
    BTT_JUMP = 6,            // page jump (GL_CreatePage)
    BTT_KNOB_TARGET = 7,     // only takes the knob column
    BTT_TAB = 8,
    BTT_TENKEY = 9,          // jump look of the ten-key entry
    BTT_KEYBOARD = 10,
    BTT_PULLDOWN = 11,
    BTT_PULLDOWN_WIDE = 12,
    BTT_TRANSFER_RIGHT = 13,
    BTT_TRANSFER_LEFT = 14,
    BTT_POPUP = 15,
    BTT_FIND = 16,
};

struct ButtonRecord;
typedef int (*BtSelectFn)(ButtonRecord* button);
typedef int (*BtDrawFn)(ButtonRecord* button);
typedef int (*BtTallyFn)(ButtonRecord* button, int slot, const char* path, const char* value);

// One record of a bt_ table; the table ends at the first record whose id is 0 or below.
struct ButtonDef {
    int32_t id;
    const char* caption;  // "\n" separates lines; "_NAME" names an icon
    const char* group;    // group frame title; null or "" for none
    int32_t type;         // ButtonType
    int32_t x1, y1, x2, y2;
    BtSelectFn select;
    BtDrawFn draw;
    BtTallyFn tally;
    // Slot 0: "path#value"; slots 1 to 7: "path#cond,list" or watch paths "path#". Null: empty.
    const char* command[BT_SLOTS];
    // 0 none; -1 takes the column, contents left to the page; 1 to 255 a knob layout index;
    // anything else the address of a KnobDef table (so it is pointer-sized).
    intptr_t knob;
    int32_t readonce;  // 1: "read" the paths once instead of "add"
};

struct ButtonSlot {
    char path[BT_TEXT_SIZE];   // expanded path, "" for an empty slot
    char value[BT_TEXT_SIZE];  // defined value (text after "#")
    int32_t hash;              // Hash of the path, -1 for an empty slot
    char tally[BT_TEXT_SIZE];  // last tallied value
    int32_t cond;              // condition flag (slot 7 doubles as the page's own request)
};

enum ButtonState { BTS_NONE = 0, BTS_ON = 1, BTS_OFF = 2, BTS_THIRD = 3 };
enum ButtonEnable { BTE_ENABLED = 0, BTE_DISABLED = 1, BTE_CUTOFF = 2 };

struct ButtonRecord {
    int32_t id;
    const char* caption;
    const char* group;
    int32_t type;
    int32_t x1, y1, x2, y2;
    int32_t dirty;
    int32_t press;   // milliseconds of pressed look left
    int32_t state;   // ButtonState
    int32_t enable;  // ButtonEnable
    BtSelectFn select;
    BtDrawFn draw;
    BtTallyFn tally;
    ButtonSlot slot[BT_SLOTS];
    intptr_t knob;
    int32_t undecided;
    int32_t readonce;
};

// The live set: up to 32 buttons and the end mark (id 0 or below).
extern ButtonRecord Button[BT_MAX + 1];

// With a table: replaces the set (old paths removed first, new ones added), 0. Null: removes
// the paths and ends the set, 1. The argument is ignored.
int BT_Create(void* definition, int argument);
// MSG_TICK, MSG_DOWN and MSG_TALLY; never consumes a message (0).
int BT_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx);
// Id of the button that owns the knob column, -1 for none.
int BT_GetKnobAssign();

// Run-time changes of the set. Each acts on the first button with the id and sends nothing,
// except the rebinding ones. Caption and group texts are kept as pointers: they must outlive
// the set.
int BT_SetCaption(int id, const char* caption);  // -1 for a null caption
int BT_SetKnobAssign(int id);                    // the knob column's owner (-1 none)
int BT_SetKnob(int id, intptr_t knob);
// The page's own disable or cut-off request lives in the slot-7 condition flag, so a later
// condition tally keeps it in force. Disabling or cutting off the knob owner empties the column.
int BT_SetDisable(int id, int disable);
int BT_SetAllDisable(int disable);      // every button that is not cut off
int BT_SetCutoff(int id, int cutoff);   // all buttons and group frames redrawn
int BT_SetCutoffEx(int id, int cutoff); // only that button redrawn
int BT_SetGroup(int id, const char* group);
int BT_GetOnOff(int id);    // 1 when on, else 0 (also for an unknown id)
int BT_GetStatus(int id);   // ButtonState, -1 for an unknown id
int BT_GetVisible(int id);  // ButtonEnable, -1 for an unknown id
int BT_SetStatus(int id, int state);  // -1 for an unknown id
// "path#value": every button whose slot-0 path is the path shows the value as if tallied and
// carries the mark ("Undecided"), except select buttons of another value. -1 for a null text
// or one without "#".
int BT_UndecidedRequest(const char* text, int mark);
// Rebinds one slot (0 to 7) to "path#value": "remove" of the old path, "add" of the new one;
// the button starts again without a state. -1 for an unknown id or a bad slot.
int BT_SetCommand(int id, int slot, const char* text);
int BT_SetCommand_NoRemove(int id, int slot, const char* text);  // the old path stays subscribed
// The new path is read once ("read"), and leaving the page sends no "remove" for it.
int BT_SetCommand_NoAdd(int id, int slot, const char* text);
// Neither subscribed nor read (nor removed on leaving): an execute whose item holds no state
// the daemon could report.
int BT_SetCommand_NoRead(int id, int slot, const char* text);
int BT_SetType(int id, int type);
// The old rectangle is not cleared; the set's touch bounds stay as built.
int BT_SetPosition(int id, int x1, int y1, int x2, int y2);

// The ordinary callbacks and their variants.
int bt_sel_normal(ButtonRecord* button);
int bt_drw_normal(ButtonRecord* button);
int bt_tly_normal(ButtonRecord* button, int slot, const char* path, const char* value);
// Only work (and only look enabled) while the ini setting NextVersion is above 1.
int bt_sel_normal_nextver(ButtonRecord* button);
int bt_drw_normal_nextver(ButtonRecord* button);
// Jump buttons of the spot lighting page, with the active mark of their light.
int bt_drw_normal_light(ButtonRecord* button);
// Spot lights 1 to 3: 1 while the light's tally is "true". Written by the spot lighting page,
// read by bt_drw_normal_light.
extern int GL_LightActive[3];
// Line icons for captions beginning "_": 0, or -1 for a name it does not know.
int draw_icon(ButtonRecord* button, unsigned colour);
// Group frames: marks every button dirty and draws the frames (clear: background first and
// the screen updated).
int redraw_all(int clear);

// The page of a jump button's value, written in hexadecimal, "+" first for an id relative to
// the page's bank and key. False (nothing stored) unless the whole text is 1 to 8 hexadecimal
// digits.
bool BT_ParsePageId(const char* value, uint32_t* id, bool* relative);

// Press looks, in milliseconds.
#define BT_PRESS_MS 150
#define BT_PRESS_EXEC_LONG_MS 1000
#define BT_PAGE_LONG_EXEC 0x31160000u
