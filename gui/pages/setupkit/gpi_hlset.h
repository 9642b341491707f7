#pragma once
// The pieces of the GPI H/L Set pages that every family shares (the panel's, the switcher's and
// the device control units'): the rows of their buttons and lists, the "H" and "L" label boxes
// left of the high and low lists of the format-converter pages, the Format items' flags for the
// target switcher and the lookups over the High/Low value tables.
#include <cstdint>

#include "base/message.h"
#include "pages/setupkit/gpi_actions.h"
#include "pages/setupkit/gpi_page.h"

enum { GPIHL_FRAME_DELAY = 0x109F };

// The rows every H/L Set page has (widgets/rows.h): an H Set and L Set pair from button id under
// the page's prefix, the value list, the high and low lists of the plain page and those of the
// format-converter pages.
#define GPIHL_SET_BUTTONS(id, group, prefix)                                                  \
    BT_BUTTON(id, "H Set", group, BTT_EXECUTE, BT_GRID(id), prefix "@H Set#*"),               \
        BT_BUTTON((id) + 1, "L Set", group, BTT_EXECUTE, BT_GRID((id) + 1), prefix "@L Set#*")
#define GPIHL_VALUE_LIST \
    LS_ROW(4, 2, 11, 403, 76, LS_COLS("No", "Item"), LS_COLS(35, 210), LS_COLS(999), 0, 1, 0, 76, 329, 0)
#define GPIHL_SIDE_LIST(id, y) \
    LS_ROW(id, 2, 1, 100, y, LS_COLS("", "Item"), LS_COLS(35, 260), LS_COLS(999), 0, 1, 1, 0, 0, 0)
#define GPIHL_FC_LIST(id, rows, y) \
    LS_ROW(id, 2, rows, 135, y, LS_COLS("Item", ""), LS_COLS(130, 130), LS_COLS(999), 0, 1, 1, 0, 0, 0)

// A label box: top, left, right and bottom edge.
struct GpiHLHeader {
    int32_t top, left, right, bottom;
};

// Draws both boxes (boxes[0] "H", boxes[1] "L") with bodies height high; nothing is put on the
// screen until GpiHL_UpdateBoxes.
void GpiHL_DrawBoxes(const GpiHLHeader* boxes, int height);
void GpiHL_UpdateBoxes(const GpiHLHeader* boxes);

// The boxes of the panel's and the device control units' format-converter pages, their body
// height, and whether they want drawing on the next tick.
extern GpiHLHeader H_L_header[2];
extern int32_t H_L_hight;
extern int HLDraw;
// The boxes' words, "H" and "L".
extern const char* const wk_HighLow[2];
// Their height (the shorter boxes with one converter group), drawn, and the screen brought up to
// date.
void GpiHL_SetLabelGeometry(bool oneGroup);
void GpiHL_DrawLabels();
void GpiHL_UpdateLabels();
// The tick of a page with those boxes: drawn and brought up to date when HLDraw asks (fcPage: the
// page shows them).
void GpiHL_LabelsTick(bool fcPage);

// The allowed flags of the format items of table for the switcher type (fcPage: Frame Delay too).
void GpiHL_SetFormatFlagsOf(GpiFormatEntry* table, int swrType, bool fcPage);
// Whether the target switcher's second format converter can delay a frame, and the 1080i
// system formats a Frame Delay on it goes with.
bool GpiHL_FrameDelayType();
bool GpiHL_NearFrameDelay(int code);
// The first row of table with code, allowed or not; null when absent.
GpiFormatEntry* GpiHL_Find(GpiFormatEntry* table, int code);

// The set buttons of a format-converter page (49 up to last) for the value chosen: with Frame
// Delay all but the second converter's grey, and those only while the main code on their side
// (high, low) is near it; any other value lights them all.
void GpiHL_FrameDelayButtons(bool frameDelay, int last, int high, int low);
// A format converter's H Set or L Set (group g, 0 or 1) of entry n (0-based) with the value's
// code: Frame Delay on the second converter of a Frame Delay type stands for the main code on
// that side (main) while that is near it. The code goes into pair's side; shown (may be null)
// runs; the pair is sent under fcPath (0x1080 for a side not set), then on a Frame Delay type
// the signal format is read.
void GpiHL_FcSet(const char* fcPath, int g, int n, bool high, int32_t code, int main, int32_t* pair,
                 void (*shown)());
// The system formats (frame and line) of the target switcher and its two effects units, as the
// format list tally told them (" " unknown): the defaults of the level Format actions.
extern char SWRFrame[64], SWRLine[64], FXU1Frame[64], FXU1Line[64], FXU2Frame[64], FXU2Line[64];
// A tally of the system format list ("<unit>,<frame>,<line>,…", five fields) kept for the
// target switcher and its two effects units; a value of another unit or shape is ignored.
void GpiHL_KeepFormats(const char* value);
// The format code of a line and frame text ("1080i", "25/50"): 0x1088 for a pair it does not know.
unsigned GpiInput_FormatCode(const char* line, const char* frame);

// ---- The H/L Set page kind: the control flow of its messages, written once. A family's page
// supplies what is its own (its state, tally reader, value list and knob, and the set buttons
// with what each runs) and keeps the names of its tables, records and procedures.

struct GpiHLButton {
    const char* suffix;  // under the kind's local head; null ends the buttons
    GpiButtonMatch match;
    void (*run)(const char* path);
};

enum { GPIHL_BUTTONS = 4 };

struct GpiHLKind {
    // The head of the page's LOCAL button paths.
    const char* local;
    // Whether the page is shown with an input to set (null: always); it takes no message else.
    bool (*live)();
    void (*tick)();  // the label boxes brought up to date (may be null)
    void (*tally)(const char* path, const char* value);
    void (*listTouched)(int list, int row);
    void (*knob)(int value);  // knob 1 turned
    // Button messages whose path does not begin with this are not the page's (null: every one is).
    const char* scope;
    // Whether a touch of a set button changes nothing now (the page locked, no input; null: never).
    bool (*refused)();
    // The first that matches runs.
    GpiHLButton buttons[GPIHL_BUTTONS];
};

// One message of an H/L Set page.
int GpiHL_Proc(const GpiHLKind& kind, int type, MsgArg ax, MsgArg bx);
