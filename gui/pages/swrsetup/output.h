#pragma once
// Engineering Setup > Switcher > Output (0x73330000) and Output Assign (0x73330001), each in
// three variants by the target switcher's type: the 48 switcher outputs with the signal each
// carries, and the assignment of a re-entry or aux-bus source to an output with its inhibit.
// The tables outlive the pages; the rules of which outputs and sources carry the B link of a
// dual-link or 3D pair are the output pages' own.
#include <cstddef>
#include <cstdint>

#include "base/page.h"

struct EngSetupSubs;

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
// In dual-link state, whether output row r carries its pair's B link: the odd rows in pair
// state (with pairAlways, whenever connector pairs are set), else rows 24 up.
bool SwrOut_BLinkRow(int r, bool pairAlways = false);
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

// The Source and Assign tallies ("…@Output@Source", "…@Output@Assign") into OutSource and
// OutAssign, shown in column 1 ("Output") of list 1: the output pages' and those of the
// sub-pages that list each output with its signal. An Assign tally with pairAlways takes the
// B-link rows by SwrOut_BLinkRow(r, true); with keepClass it leaves OutClass alone.
void SwrOut_SourceTally(const char* value);
// The storing steps of those tallies alone, for pages that show the names their own way. A
// source line (number, name, class 9 aux else re-entry) into its class's table, with the
// multi-program-2 preview names when rename: the entry index and *cls, -1 for a bad line. An
// assignment line (output, number, class) of an output 1 to outputs: the row, -1 for another.
int SwrOut_StoreSource(const char* value, bool rename, int* cls);
int SwrOut_StoreAssign(const char* value, int outputs);
// A "KILL" source line: the source tables are about to come again, both counts go to 0. True
// when value was one.
bool SwrOut_KillSources(const char* value);
// The adds of the signal tables ("…@Output@Source", "…@Output@Assign") and, with fcOutputs,
// of FC Outputs 1 and 2's output assignments, kept in subs.
void SwrOut_AddSignalPaths(EngSetupSubs& subs, bool fcOutputs);
// The entry of class cls with the source number, -1 for none.
int SwrOut_SourceOf(int cls, const char* number);
void SwrOut_AssignTally(const char* value, bool pairAlways, bool keepClass);

extern const PageRecord PageRows_SwrOutput[];
