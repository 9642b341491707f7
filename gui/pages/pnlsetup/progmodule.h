#pragma once
// The scheme of the Link/Program Button module pages: a picture of the module's programmable
// buttons drawn and touched by the page, a list (and knob 1) choosing a function, and Set,
// Clear and Default sending "put" lines; the labels show only what the tallies report. A
// module page is a ProgModule (what differs between the modules) and two thin functions that
// hand it to ProgModule_Create and ProgModule_Proc. A module may show its buttons on block
// pages (the multi-function module's Eff Edit Assign), some places of a page fixed.
#include <cstdint>

#include "base/message.h"
#include "pages/setupkit/tenkey_layout.h"

// A function table row: list text, value text (sent and tallied), button label ('\n' breaks
// the line). The row after the last list row holds "NO ASSIGN"; an all-empty row ends it.
struct ProgModuleFunc {
    char list[25];
    char value[25];
    char label[25];
};

// A module button's record: number text (what Set and Clear put in the path), label, and the
// function row its last tally matched (-1 none).
struct ProgModuleButton {
    char number[4];
    char label[25];
    int row;
};

// What one module page keeps between visits.
struct ProgModuleState {
    int noSet;         // selected button (drawn on; the target of Set and Clear)
    int select;        // touched button
    int change;        // button whose label a tally just set
    int assignSelect;  // chosen function (list row)
    int redraw;
    int pageSel;        // current block page, kept between visits
    int pageSelBtn[2];  // each block page's remembered selection
};

// What Default does to the selection besides its "put".
enum ProgModuleDefault {
    PM_DEFAULT_KEEPS,        // nothing
    PM_DEFAULT_FIRST_NOW,    // button 0 selected and drawn at once
    PM_DEFAULT_FIRST_TOUCH,  // the first assignable place touched (drawn on the next tick)
};

struct ProgModule {
    const char* modulePath;  // P
    const char* block;       // buttons and Default under P@block (null: directly under P)
    int buttons;
    int firstNumber;  // number text of button 0: 0, or 1
    const BtnRect* rects;
    const ProgModuleFunc* funcs;
    int listRows;  // list rows and knob range; tallies compare rows 0..listRows
    bool emptyOnNoMatch;
    int labelMax;
    bool hasClear;
    int arrowX, arrowY;      // where "hidariya" goes (0, 0: none)
    bool tallyDuringSaver;   // tallies applied while the screen saver runs
    bool setEnabling;        // list and knob changes enable Set again
    ProgModuleDefault onDefault;
    bool resetOnLeave;       // leaving returns selection, touch and list row to 0
    int stripLeft, stripRight;  // number strip (left + a, top - 14) to (right + b, top)
    // Offset of the label box's top left from the button's, on or off.
    void (*labelOffset)(const char* label, bool on, int* dx, int* dy);
    int listColumns;  // 2: number and list text; 3: number and the two texts of extra
    const char* (*extraText)(int row, int column);  // columns 1 and 2 of a 3-column list
    ProgModuleButton* records;  // pages x buttons, block page by block page
    ProgModuleState* state;
    // The look of the multi-function module: the 56 by 56 images, a frame around the
    // selected button, the number strips blanked first and numbering only the assignable places.
    bool workpad;
    bool framed;
    // Block pages: their names (the level after P in the path, shown by a "LOCAL@P@Page"
    // tally) and per page the fixed label of each place ("" assignable); null: one page.
    int pages;
    const char* const* pageNames;
    const char* const (*fixed)[16];
};

int ProgModule_Create(const ProgModule& m, int on);
// Button n's record on block page g.
ProgModuleButton& ProgModule_Record(const ProgModule& m, int page, int n);
// Whether place n is fixed on block page g (it cannot be touched or assigned).
bool ProgModule_Fixed(const ProgModule& m, int page, int n);
int ProgModule_Proc(const ProgModule& m, int type, MsgArg ax, MsgArg bx);
// The first button whose rectangle holds (x, y) (left <= x < right, top <= y < bottom); -1
// none or a fixed place first.
int ProgModule_HitTest(const ProgModule& m, int x, int y);
// A tally for the module: the button number after P@ (or P@block@, P@page name@) in range and
// not fixed, the value matched against rows 0..listRows; -1 when ignored, else the button
// (stored in its block page's record).
int ProgModule_Tally(const ProgModule& m, const char* path, const char* value);
extern const ProgModule DevCtrlModule, JoyTrackModule, DskFtbModule, FtbModule;

// The standard label offsets: (4, 6) for labels beginning "DEV" or "FM", (3, 6) for "SBOX",
// (1, 5) otherwise; 2 more each way when on.
void ProgModule_StandardOffset(const char* label, bool on, int* dx, int* dy);
// (0, 0) off, (2, 2) on.
void ProgModule_PressOffset(const char* label, bool on, int* dx, int* dy);

// The titled frame around a row of buttons from first to last: a bar above, sides and a bottom
// line in 0x3C5096, the title (font 2, white) in a box on the bar; updated 20 pixels beyond.
void ProgModule_TitledFrame(const BtnRect& first, const BtnRect& last, const char* title);
