#pragma once
// Prefs/Utility (0x73240000), Utility Module Assign (0x73240001) and Key2/4 Bus Button Assign
// (0x73240002): an action for each assignable panel button (a menu shortcut, a utility command,
// a macro or shotbox recall) and, on the module pages, its name. The three pages run one
// controller over a description each; the command tables, the output names, the register names
// and the GPI choice are theirs in common.
#include <cstdint>

#include "base/page.h"
#include "widgets/rows.h"

enum { UTILITY_CMD_ROWS = 89, UTILITY_TALLY_ROWS = 172, UTIL_OUTPUTS = 48, UTIL_SOURCES = 256 };

struct UtilityCmdRow {
    int32_t code;
    char name[28];
    int32_t listNo;   // 1-based place in the shown command list; 0 when not shown
    int32_t offered;  // 1 = shown
};
struct UtilityTallyRow {
    int32_t code;
    char name[28];
};
struct UtilGpiRow {
    int32_t code;
    char name[28];
};
struct OutSourceRow {
    char code[4];
    char name[21];
};
struct OutAssignRow {
    char code[4];
    int32_t group;
};
struct LinkBRow {
    char code[4];
    uint8_t mask;
};
struct RegNameRow {
    char number[4];
    char text[25];
    char name[9];
};
// One assignable button of a page.
struct UtilAssignRow {
    char label[8];
    int32_t kind;
    uint32_t page;
    char name[12];
    int32_t reg;
    char action[25];
    char outCode[4];
};

extern UtilityCmdRow UtilityCmd[UTILITY_CMD_ROWS + 1];
extern UtilityTallyRow UtilityTally[UTILITY_TALLY_ROWS + 1];
extern const UtilGpiRow UtilSwrGPICmd[9], UtilPnlGPICmd[9], UtilDcuGPICmd[51];
extern OutSourceRow OutSourceCmd[2][UTIL_SOURCES];
extern int OutSourceCmdMax[2];
extern OutAssignRow OutAssignCmd[UTIL_OUTPUTS];
extern const LinkBRow LinkB_PrefsTable[26];
extern RegNameRow MacroCmd[250], ShotboxCmd[99];
extern int UtlGpiMode, UtlGpiNo, UtlGpiMax, UtlOutputStartIdx, UtlOutputEndIdx, SToffset;

// Page statics (the chosen row, the action, the rows of list 2, the armed shortcut).
extern int PrefsAssignSelect, ActionMode, PrefsCmdMax, MenuShortCutSelect;
extern int UtlAssignSelect, UtlActionMode, UtlCmdMax, UtlMenuShortCutSelect;
extern int Key2BusAssignSelect, Key2BusActionMode, Key2BusCmdMax, Key2BusMenuShortCutSelect, KEY2BUSBUTTON;
extern UtilAssignRow PrefsAssign[16], UtlAssign[96];
extern UtilAssignRow Key2BusAssign16[80], Key2BusAssign24[120], Key2BusAssign32[160];
extern UtilAssignRow* Key2BusAssign;

// The command availability of the page on screen; run on every entry.
int prefsassign_utility_cmdlist_init();
// 1 when the code is not offered (the page on screen, the switcher type, the output mode).
int prefsassign_utility_is_forbiddance(int code);
// The same, also for codes UtilityTally lacks.
int prefsassign_utility_is_tly_forbiddance(int code);
int prefsassign_utility_get_cmdindex(int code);
int prefsassign_utility_get_tallyindex(int code);
// Action text of a macro (kind 3) or shotbox (kind 4) register, cut to 24 characters.
void prefsassign_regname_setdata(char* out, int kind, int reg);
// Whether output index (0-based) carries a link-B source.
int isLinkB_PrefsList(int output);
// The menu page action text of a page id.
void prefsassign_menupage_text(char* out, int size, uint32_t page);

extern const PageRecord PageRows_PnlPrefsUtility[];
