#pragma once
// What the pane stack (pane.cpp) shares with its pane kinds (pane_<kind>.cpp). Other modules
// use draw/pane.h only; tests read the records through this header.
#include <SDL.h>

#include <initializer_list>

#include "base/message.h"
#include "draw/pane.h"

// Quit reasons with a meaning of their own: closes without LMSG_PANEQUIT, and a cancel that
// the page sees as reason 0.
constexpr int PANE_QUIT_QUIET = -1050;
constexpr int PANE_QUIT_CANCEL = -1049;

enum PaneKindId {
    PANE_MESSAGE = 0,
    PANE_YESNO = 1,
    PANE_PROGRESS = 2,
    PANE_PULLDOWN = 3,
    PANE_SELECT = 4,
    PANE_REGION = 5,
    PANE_RTRLEVEL = 6,
    PANE_POPUP = 7,
    PANE_FIND = 8,
    PANE_COLOR = 9,
    PANE_KEYFRAMERUNCTRL = 10,
    PANE_DIRECTORY = 11,
    PANE_KIND_COUNT = 12,
};

// One button of a pane. Static tables give id, label, kind, x and y; button_create fills the
// rest when the pane opens. Positions are relative to the pane, corners included.
struct PaneButton {
    int id;  // below 0 ends the table; 0 is inert (never drawn, never touched)
    const char* label;
    int kind;  // 0 to 13, see kButtonStyles in pane.cpp
    int x, y;
    int x2 = 0, y2 = 0;
    SDL_Surface* face[4] = {};  // normal, selected, pressed, pressed selected
    int timer = 0;              // ms left of the press, 0 when not pressed
    int selected = 0;           // 0, 1, or 2 (the reference of a region pane)
    int disabled = 0;           // 0, 1 greyed, 2 cut off (kind 6)
    int redraw = 0;
};

// Kind words of the box panes, by index into PaneRecord::data.
enum {
    BOX_ICON = 0, BOX_TEXT = 1, BOX_FIRST = 2, BOX_LINES = 3,  // message, yes/no
    PROG_PERCENT = 0, PROG_MESSAGE = 1, PROG_REDRAW = 2, PROG_TEXT = 3, PROG_FIRST = 4,
    PROG_LINES = 5, PROG_LAMP = 6, PROG_SHOWN = 7,  // progress (SHOWN: key of what is drawn)
};
// Kind words of the choosing panes.
enum {
    DIR_PAGE = 0, DIR_PAGES = 1, DIR_COUNT = 2,            // directory: page, pages, items
    SEL_BTNSEL = 0, SEL_COUNT = 1,                         // select: caller's table, items
    POP_COUNT = 0, POP_ROW = 1, POP_CURRENT = 2,           // popup, colour: cells, row, colour
    FIND_BUSY = 0,                                         // find
};
constexpr int PANE_KIND_WORDS = 8;

// One open pane, zeroed on the heap when it opens and freed when it closes.
struct PaneRecord {
    int id;
    int kind;
    const char* title;  // the caller's string, not copied
    int x, y, w, h;
    PaneButton* buttons;
    int quit;    // non-zero closes the pane on the next tick
    int redraw;  // the whole pane is drawn on the next tick
    MsgArg data[PANE_KIND_WORDS];
    PaneRecord* next;
};

// The functions of one pane kind. draw paints the whole pane; proc sees every message that
// reaches the pane while it is on top (touch points relative to it); quit frees what the
// kind allocated, just before the stack removes the record. The two hooks may be null:
// shown tells whether button i is on the current page, touchIgnored that the pane is busy.
struct PaneKindProcs {
    int (*draw)(PaneRecord* p);
    int (*proc)(PaneRecord* p, int type, MsgArg a, MsgArg b, MsgArg c, MsgArg d);
    int (*quit)(PaneRecord* p);
    int (*shown)(const PaneRecord* p, int index);
    int (*touchIgnored)(const PaneRecord* p);
};

extern const PaneKindProcs PaneKind_Message;
extern const PaneKindProcs PaneKind_YesNo;
extern const PaneKindProcs PaneKind_Progress;
extern const PaneKindProcs PaneKind_PullDown;
extern const PaneKindProcs PaneKind_Select;
extern const PaneKindProcs PaneKind_Region;
extern const PaneKindProcs PaneKind_RTRLvl;
extern const PaneKindProcs PaneKind_Popup;
extern const PaneKindProcs PaneKind_Find;
extern const PaneKindProcs PaneKind_Color;
extern const PaneKindProcs PaneKind_KeyFrameRunCtrl;
extern const PaneKindProcs PaneKind_Directory;

// ---------------------------------------------------------------- the stack (pane.cpp)
// Opens a record at the end of the list (closing a window, ending the saver, saving the
// screen under the first pane) with a fresh id and its redraw flag set.
PaneRecord* pane_create();
// Removes the pane with that id (0: the top pane), restores the saved screen and redraws the
// remaining panes; the restore and redraw happen even when no pane matched. 0.
int pane_delete(int id);
// Runs the kind's quit function, removes the pane and, unless the reason is the quiet one,
// sends LMSG_PANEQUIT (the cancel reason reported as 0). p is gone afterwards.
void pane_close(PaneRecord* p);
PaneRecord* pane_find(int id);
PaneRecord* pane_top();
// The first opened pane (the bottom of the stack), null when none is open.
PaneRecord* pane_first();
// Stores the table in the pane and prepares its buttons up to the end mark. 0.
int button_create(PaneRecord* p, PaneButton* table);
// Draws one button at screen (X, Y) and clears its redraw flag. 0.
int button_draw(PaneButton* b, int X, int Y);
// Draws every shown button of the pane.
void pane_draw_buttons(PaneRecord* p);
// The dark frame of the choosing panes with a bottom strip of s pixels (steps 1 to 3);
// pane_darkframe_done updates it, marks every button for redraw and clears the pane's flag.
void pane_darkframe(const PaneRecord* p, int s);
void pane_darkframe_done(PaneRecord* p);

// ---------------------------------------------------------------- box panes (pane_box.cpp)
// Opens a box pane record of the kind at its fixed place; null when no memory.
PaneRecord* box_open(int kind, const char* title);
// The light frame shared by the message, yes/no and progress panes, with the text well from
// y + wellTop and the icon; the title is drawn on its first line, inside the pane.
void box_frame(const PaneRecord* p, int wellTop, SDL_Surface* icon);
// Buttons, update of the whole box and its shadow, pane redraw flag cleared.
void box_frame_done(PaneRecord* p);
// Draws the pane's text in its well and updates it.
void box_text_draw(PaneRecord* p);
// Moves the first shown line by delta within 0 to lines - visible and redraws the text.
void box_scroll(PaneRecord* p, int delta);
// Heap copy of the text (null gives an empty text), counted by the allocator.
char* box_copy(const char* text);
// Lines of the text wrapped as the box panes wrap it.
int box_lines(const char* text);
// Appends to a heap text (null: a new one); returns the joined text, the old one given back.
char* box_join(char* old, const char* more);
// Frees the box pane's text copy (the quit function of the three box kinds).
int box_quit(PaneRecord* p);

// ---------------------------------------------------------------- choosing panes (pane_choice.cpp)
// Items of a caller's table up to its end mark (null: none).
int choice_count(const PaneItem* items);
// A zeroed heap table of n buttons plus the end mark, counted by the allocator; null when no
// memory. Freed by choice_quit, the quit function of every kind with a heap table.
PaneButton* choice_table(int n);
int choice_quit(PaneRecord* p);
// Opens a pane record of the kind with its title; null when no memory, and then the heap
// table (may be null) is freed.
PaneRecord* choice_open(int kind, const char* title, PaneButton* heapTable);
// choice_open for a pane of w x h centred on (cx, cy) (halves truncated), with its kind words
// from the first of words; the heap table is stored and prepared (button_create).
PaneRecord* choice_open_centred(int kind, const char* title, PaneButton* heapTable, int w, int h,
                                int cx, int cy, std::initializer_list<MsgArg> words);
// The dark frame with a bottom strip of s and nothing more (steps 1 to 3 and the update).
void choice_darkframe(PaneRecord* p, int s);
// Tick of a dark-frame pane: draw it when due, then close it when its reason is set.
void choice_tick(PaneRecord* p, int (*draw)(PaneRecord* p));
// A point relative to the pane outside its rectangle (corners inside).
bool choice_outside(const PaneRecord* p, int rx, int ry);
// Index in the pane's table of the button a LMSG_PANEBTNSEL points at, -1 when it is none of
// them: the keys of a pane are told apart by place, since callers' ids may take any value.
int choice_index(const PaneRecord* p, MsgArg button);
// The first button of the table that a touch at the relative point presses (id not 0, shown
// on the current page, not a disabled radio choice), null when none.
PaneButton* choice_hit(PaneRecord* p, int rx, int ry,
                       int (*shown)(const PaneRecord* p, int index) = nullptr);
// Moves the pane (shadow included) onto the part of the screen saved under the panes, so
// that closing it leaves nothing of it behind.
void choice_keep_inside(PaneRecord* p);
// The saved part of the screen under the panes (x, y, w, h); the shadow is 9 pixels.
constexpr int PANE_SAVE_X = 97, PANE_SAVE_Y = 73, PANE_SAVE_W = 702, PANE_SAVE_H = 526;
constexpr int PANE_SHADOW = 9;
// Grid of the popup and colour panes: cells `across` by `down` pixels from (left, top), of
// button kind `kind`; the pane is columns x across + 26 by rows x down + 76, centred, with
// Cancel after the cells. Opens the pane over the first columns x rows items (fewer items
// leave empty cells); preselect is the index of the cell that starts selected (-1 none).
// Null when no memory.
struct PopupGrid {
    int across, down, left, top, kind;
};
// A row of the popup tables: the items in grid order and the grid.
struct PopupRow {
    const PaneItem* items;
    int columns, rows;
};
PaneRecord* popup_open(int paneKind, const char* title, const PaneItem* items, int columns,
                       int rows, const PopupGrid& grid, int preselect);
// A button of the popup or colour pane fired (LMSG_PANEBTNSEL's button): Cancel closes the
// pane reporting 0, a disabled choice does nothing, any other closes it with its id.
void popup_choose(PaneRecord* p, MsgArg button);
