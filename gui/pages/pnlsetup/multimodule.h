#pragma once
// Engineering Setup > Panel > Config > Link/Program Button > Multi Function Module (0x73210020):
// the multi-function module's three pages, its mode select block (0x73210021), its sixteen
// buttons for effect editing on two block pages (0x73210022) and for macro editing
// (0x73210023). Each draws its block, takes the touched button and sends what the list chose.
#include "base/page.h"
#include "pages/setupkit/tenkey_layout.h"

// A function row: list text, value (sent and tallied), label ('\n' breaks the line).
struct MultiFunc {
    char list[25];
    char value[25];
    char label[25];
};
struct MultiButton {
    char number[4];  // what Set and Clear put in the path
    char label[25];
};
struct MultiBlockState {
    int noSet;         // selected button (drawn on; the target of Set and Clear)
    int select;        // touched button
    int change;        // button a tally just labelled
    int assignSelect;  // chosen function (list row), kept between visits
    int redraw;
    int pageSel;        // current block page (Eff Edit), kept between visits
    int pageSelBtn[2];  // each block page's remembered selection
};

// What one block page of the module differs in.
struct MultiBlock {
    const char* path;   // P
    const char* block;  // the level after P ("Set", "Macro"); null: the current block page's name
    int places;
    const BtnRect* rects;
    bool workpad;  // the 56 by 56 images
    const MultiFunc* funcs;
    int listRows;     // list rows and knob range
    int compareRows;  // tallies compare rows 0..compareRows
    int labelMax;
    int arrowX, arrowY;
    const char* const (*fixed)[16];  // per block page the fixed label of each place; "" assignable
    int pages;
    MultiButton (*records)[16];
    MultiBlockState* state;
};

extern const MultiBlock MultiModeSelBlock, MultiEffEditBlock, MultiMacroEditBlock;
extern const char* const Btn_EffEdit_PageSel[2];
extern const MultiFunc RegName_ModeSel_Tbl[11], RegName_EffEdit_Tbl[18], RegName_MacroEdit_Tbl[13];
extern const BtnRect RegBtn_ModeSel_Rect[8], Memory_Recall_Rect[16];

// Whether place p is fixed on block page g (it cannot be touched or assigned).
bool MultiBlock_Fixed(const MultiBlock& m, int page, int p);
// The first assignable place whose rectangle holds (x, y); -1 none or a fixed place first.
int MultiBlock_HitTest(const MultiBlock& m, int x, int y);
// A tally for the block: the button it labelled (stored in its block page's record); -1 ignored.
int MultiBlock_Tally(const MultiBlock& m, const char* path, const char* value);

extern const PageRecord PageRows_PnlMultiModule[];
