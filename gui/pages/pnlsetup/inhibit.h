#pragma once
// Engineering Setup > Panel > Config > Operation Inhibit (0x73210026) with its M/E Operation
// Inhibit (0x73210018) and JS/TB Module (0x73210027) pages: per bank the utility bus and the
// four keys, per effects-unit channel the joystick/trackball module, inhibited by "put" of
// "true" or "false"; the lists follow the tallies.
#include "base/page.h"

enum {
    OPERATIONINHIBIT_PAGE = 0x73210026,
    MEOPERATIONINHIBIT_PAGE = 0x73210018,
    JSTBINHIBIT_PAGE = 0x73210027,
    INHIBIT_BANKS = 8,
    INHIBIT_ITEMS = 5,
};

extern const char InhibitBank[8][12];
extern const char InhibitBankList[8][12];
extern char InhibitBus[5][12];
extern char InhibitStatus[8][5][8];
extern const char InhibitMode[];
extern int InhibitNowline;

extern const char InhibitJoyTrackPath[];
extern const char InhibitJoyTrackFxuCH[8][5];
extern char InhibitJoyTrackTly[8][4];
extern int InhibitJoyTrackListSel;

extern const PageRecord PageRows_PanelInhibit[];
