#pragma once
// The menu program's image of the crosspoint assignment, shared by the Xpt Assign sub-pages
// (pages/pnlsetup/) and the Key Signal Select pages of the M/E menus (pages/me/): the 128
// sources, the 128 V/K pairs, the fourteen sub tables' 128 buttons, the M/E output signal
// names, the shared selections and shift states, the command paths, the tallies that fill the
// image and the rule that colours crosspoint rows.
// Index n is source, pair or button n; entry 0 stands for none.
#include <cstddef>
#include <cstdint>

enum { XPT_ENTRIES = 129, XPT_SUBTABLES = 14, XPT_OUTPUTSIGNALS = 12 };

struct XptSourceEntry {
    char number[4];
    char source[32];
    char name[17];
    char colour[19];
    int32_t outputMark;    // an M/E output whose signal is not known
    int32_t exchangeMark;  // 3D input exchange state
};
struct XptAssignEntry {
    char number[4];
    char videoText[4];
    char keyText[4];
    char mixerText[4];
    int32_t video, key;
    int32_t inhibit;  // main table
    int32_t mixer;    // -1 none
};
struct SubXptAssignEntry {
    char buttonText[4];
    char pairText[4];
    int32_t pair;
    int32_t inhibit;
};

extern XptSourceEntry XptSource[XPT_ENTRIES];
extern XptAssignEntry XptAssign[XPT_ENTRIES];
extern SubXptAssignEntry SubXptAssign[XPT_SUBTABLES][XPT_ENTRIES];
extern const char OutputSignal[XPT_OUTPUTSIGNALS][12];
extern const char SignalSrcParts[XPT_OUTPUTSIGNALS][12];

// Which Xpt Assign page is shown: 0 Xpt Assign, 1 Table Button Assign, 5 Main V/K Pair Assign,
// 6 Src Name/LCD Color, 8 Table Copy, 9 Name Export, 10 Mixer Xpt Assign.
extern int XptAssignMenu;
extern int Shift_Btn;                        // buttons in one crosspoint row of the panel
extern int XptShiftMode_XptShiftMode;        // 255 Hold or Lock, 0 Off
extern int SideFlagsAssign_SideFlagsAssign;  // 255 side flags on
extern int SubXptTableNo;                    // 1 to 14
extern int SubXptAssignSelect;               // 0 none yet
extern int XptAssignSelect;
// 1 after the first Set of the Main V/K Pair Assign page since a page of the image opened.
extern int XptAssignSet;
extern int XptSourceSelect;

extern const char XptSourceCmd[];
extern const char XptAssignCmd[];
extern const char XptShiftModeCmd[];
extern const char DisplayShiftModeCmd[];
extern const char XptOutputAssignCmd[];
extern const char XptSideFlagsCmd[];
extern const char XptButtonNoCmd[];
// Built for the shown sub table by Xpt_BuildSubCmds.
extern char SubAssignCmd[1024], SubInhibitCmd[1024], SubAssignInhibitCmd[1024], SubAssignInsertCmd[1024],
    SubAssignDeleteCmd[1024];
extern char TableName[16];
extern int Sub_Default_PaneID;

// Shift_Btn from GL_XptButtonCount (when not 0), else 12 for the panel types 4, 8, 16 and 32,
// else 24. The value set.
int Xpt_SetShiftBtn();
// The row status of number n (1 to 128): 1 when bad, plus 4 on the second button layer.
int Xpt_RowStatus(int n, bool bad);
// Whether a pair (1 to 128) has a source with the output mark.
bool Xpt_PairMarked(int pair);
// The five sub-table paths and TableName for table t (1 to 14).
void Xpt_BuildSubCmds(int t);

// A whole decimal number from lo to hi (a sign allowed), or -1.
int Xpt_Number(const char* text, int lo, int hi);
// A shift mode line "table,mode" of the given table word: the mode into mode; 0 when the line
// has another field count or names another table.
int Xpt_ShiftFields(const char* value, const char* table, char* mode, size_t size);

// Tallies; each returns the entry it filled, or -1 when the value is ignored.
// A source list line "n,source,name,colour": n from minSource (0 or 1) to 128; colour kept
// only with keepColour.
int Xpt_SourceTally(const char* value, int minSource, bool keepColour);
// An assign line "pair,video,key": pair 1 to 128, video and key 0 to 128.
int Xpt_AssignTally(const char* value);
// The M/E output-assign line "bus,out1,...,out6": the bus's six sources get their texts and
// marks. The bus (0 P/P, 1 to 3 M/E-n), or -1.
int Xpt_OutputAssignTally(const char* value);
// A main-table inhibit line "pair,word": the pair's inhibit ("true" exactly).
int Xpt_InhibitTally(const char* value);
// The Side Flags Button Assign line: its number kept in SideFlagsAssign_SideFlagsAssign.
void Xpt_SideFlagsTally(const char* value);
// A shift mode button's mode put for the table ("Main", "Sub n") on the shift path cmd; none
// for a null mode.
void Xpt_PutShiftMode(const char* cmd, const char* table, const char* mode);
// A sub table line "button,pair,word" of table t: pair, texts and inhibit ("true" exactly).
int Xpt_SubTableTally(int t, const char* value);
