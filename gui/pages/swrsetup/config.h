#pragma once
// Engineering Setup > Switcher > Config: the banks' M/E configuration, the system phase, the
// switching timing and two global switches (Config 0x73310000), and what each of a bank's six
// outputs carries (M/E Output Assign 0x73310001). The bank output table and the banks' modes
// are kept between visits; later switcher set-up pages read MEConfig.
#include "base/banks.h"
#include "base/page.h"
#include "widgets/bt.h"

enum {
    SWCNF_PAGE = 0x73310000,
    SWCNF_OUT_PAGE = 0x73310001,
    SWCNF_BANKS = 4,
    SWCNF_OUTPUTS = 6,
};

// The banks in list order; the multi program 2 index of bank row r is SwcnfMp2Bank(r).
extern const char* const (&SwcnfOutTable)[SWCNF_BANKS];  // MeBankWords
extern const char Swcnf_PGM2K_PVW_Table[6][8];
int SwcnfMp2Bank(int row);

// Per bank row: the bank name, then Out1 to Out6 (at most 7 characters).
extern char SwcnfOut[SWCNF_BANKS][1 + SWCNF_OUTPUTS][8];
// The mode text of each bank row.
extern char MEConfig[SWCNF_BANKS][16];
extern char Swcnf_SystemPhase[16];
extern char Swcnf_SwitchingTiming[16];
extern char Swcnf_FxuWipeSubEnable[10];
extern int Swcnf_MP2_ReEntry;
// The Config page's selected bank row, and M/E Output Assign's row and column (1 to 6).
extern int SwcnfNowline, SwcnfOutNowline, SwcnfOutNowcell;

// The tally of "Engineering Setup@Switcher@Config@M/E Output Assign@List" into SwcnfOut; the
// bank row it filled, -1 when the line is not one (another field count, an unknown bank).
int Swcnf_BankLine(const char* path, const char* value);

// Every bank row named from SwcnfOutTable with empty outputs: the start of each Config page.
void Swcnf_PresetBanks();
// Shows button set `set` from table in the button area, clearing the area of the set shown
// before; false (nothing done) when that set is already shown. *shown is 0 before the first.
bool Swcnf_ButtonSet(int* shown, int set, ButtonDef* table);

extern const PageRecord PageRows_SwrConfig[];
