#pragma once
// Engineering Setup > Panel > Config: the bank rows' M/E, main/sub role and operation mode
// (Config 0x73210000 and MP2 Main/Sub Assign 0x73210011), the DSK fader modules (DSK Fader
// Assign 0x73210001) and the key transition links (Key Trans Link 0x73210002). No page keeps
// an edited copy: every press is sent at once and the lists show what the tallies report.
#include "base/page.h"
#include "widgets/nb.h"

enum {
    PANELCONFIG_PAGE = 0x73210000,
    PANELCONFIG_DSK_PAGE = 0x73210001,
    PANELCONFIG_KEYTRANSLINK_PAGE = 0x73210002,
    PANELCONFIG_MAINSUB_PAGE = 0x73210011,
    PANELCONFIG_BANKS = 4,
};

extern const char PanelConfigPagepath[];
extern const char PanelConfigColumn[5][64];
extern const char Bankvalue[4][64];
extern const char Mecmd[5][10];
extern const char Assignvalue[5][64];
extern const char Melist[5][5];
extern const char Operationvalue[3][64];
extern const char MainSubcmd[4][10];
extern const char MainSublist[4][10];

// Per bank row: bank name, M/E as shown, main/sub role as shown, operation mode.
extern char PanelConfigStatus[4][4][64];
extern char panelconfigmestatus[5][64];
extern char panelconfigmainsubstatus[4][64];
extern int PanelConfigNowline, PanelConfigListID;

extern const char PanConDskPagepath[];
extern const char PanConDskColumn[4][64];
extern const char Key[4][5];
extern const char Dsk[4][5];
extern const char PanConDskParameter[2][64];
extern char PanConDskStatus[4][4][64];
extern char PanConDskfadStatus[4][64];
extern int PanConDskNowline, PanConDskNowcell;

// Per key row: bank, master key, the link marks of Key1 to Key4.
extern char KeyTransLink[16][6][8];
extern int KeyTransLinkSelect;

// The bank knob of the Config, MP2 Main/Sub Assign and M/E Operation Inhibit pages.
extern KnobDef nb_engsetup_panel_config[];

extern const PageRecord PageRows_PanelConfig[];
