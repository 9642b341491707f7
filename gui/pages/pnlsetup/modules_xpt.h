#pragma once
// Engineering Setup > Panel > Config > Link/Program Button: the Xpt Module (0x73210012), Work
// Pad Module (0x73210010) and Extension Panel (0x73210024) pages. Ordinary buttons set the
// module's value; the lists follow the tallies.
#include "base/banks.h"
#include "base/page.h"

enum {
    XPTMODULE_PAGE = 0x73210012,
    WORKPADMODULE_PAGE = 0x73210010,
    EXTENSIONPANEL_PAGE = 0x73210024,
};

extern const char XptModPath[];
extern const char* const (&XptModBank)[ME_BANKS];  // MeBankWords
// One bank row: number, bank name, the PRE MCRO/POST MCRO function as reported.
struct XptModRow {
    char no[2];
    char bank[6];
    char value[24];
};
extern XptModRow XptMod[4];
extern int XptModSelect;

extern const PageRecord PageRows_PanelModules[];
