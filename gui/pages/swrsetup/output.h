#pragma once
// Engineering Setup > Switcher > Output (0x73330000) and Output Assign (0x73330001), each in
// three variants by the target switcher's type: the 48 switcher outputs with the signal each
// carries, and the assignment of a re-entry or aux-bus source to an output with its inhibit.
// The tables outlive the pages; the rules of which outputs and sources carry the B link of a
// dual-link or 3D pair are the output pages' own.
#include <cstddef>
#include <cstdint>

#include "base/page.h"

enum {
    SWROUT_PAGE = 0x73330000,
    SWROUT_ASSIGN_PAGE = 0x73330001,
    SWROUT_OUTPUTS = 48,
    SWROUT_SOURCES = 256,
    SWROUT_LINKB_ROWS = 26,
};

struct OutAssignRow {
    char label[20];   // the "Out#" text
    char number[4];   // the assigned source number, "0" for none
    char reentry[12];  // the "Re-Entry" text on model 256
    int32_t cls;      // 1 aux bus, 0 re-entry
    int32_t inhibit;  // 1 inhibited
};
struct OutSourceEntry {
    char ordinal[8];  // the "Src#" text
    char number[4];
    char name[20];
};
// A signal that can carry the B link: its source number or name, and the modes it counts in
// (ANDed with LinkB_Mask).
struct SwrOutLinkBRow {
    const char* text;
    uint8_t flag;
};

extern OutAssignRow OutAssign[SWROUT_OUTPUTS];
// [0] re-entry sources, [1] aux-bus sources.
extern OutSourceEntry OutSource[2][SWROUT_SOURCES];
extern int OutSourceMax[2];
extern int OutClass, OutAssignSelect, SwitcherOutputNowline;
// Per format-converter output, the output offset 0 to 7 (outputs 15 to 22) carrying it, -1 none.
extern int FCOutSelect[4];
extern char SwitcherOutputSettingLine[16], SwitcherOutputSettingTime[16];
extern const char SwitcherOutputItem[];
// By source number and by name, in the same order.
extern const SwrOutLinkBRow SwrOutLinkB_Table[SWROUT_LINKB_ROWS];
extern const SwrOutLinkBRow SwrOutLinkBName_Table[SWROUT_LINKB_ROWS];

// Dual link: the active line 6 on a single-processor dual link, or 3D mode. Pair: 3D mode with
// connector pairs.
bool SwrOut_DualLinkState();
bool SwrOut_PairState();
// In dual-link state, whether output row r carries its pair's B link.
bool SwrOut_BLinkRow(int r);
// Model 256 has 24 outputs: rows 24 to 47 are not there.
bool isOutputList_e(int r);
// Whether the source number (resp. name) counts as a B link in the current mode (from index 8
// in 3D mode).
bool SwrOut_LinkBNumber(const char* number);
bool SwrOut_LinkBName(const char* name);
// In dual-link state a name "FXU Monitor Video" is cut to "FXU Monitor".
void SwrOut_Shorten(char* name);
// The output sub-pages' name test of output row r named name: false outside dual-link state;
// the odd rows in pair state (with pairAlways, whenever connector pairs are set); else rows 24
// up, and below them the name's own B-link entry.
bool SwrOut_NameLinkB(int r, const char* name, bool pairAlways);
// A sub-page list line's output name for row r: text, shortened, and "--" for a B-link row of
// the pair in dual-link state. Whether the row is greyed (a B link by the name test, or an output
// the model lacks).
bool SwrOut_TakeName(int r, char* name, size_t size, const char* text, bool pairAlways);
// Re-entry source row s, output row r carry a B link.
bool isLinkB_SourceList(int s);
bool isLinkB_AssignList(int r);

extern const PageRecord PageRows_SwrOutput[];
