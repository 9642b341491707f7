// Engineering Setup > System itself: only shown while a file transfer holds the group.
#include "widgets/file_inhibit.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/engsetup_frame.h"

const PageRecord PageRows_EngSetupFrame[] = {
    PAGE_GROUP_ROW(0x73100000, PAGE_NAMES("Engineering Setup", "System"), ENGSETUP_SYSTEM_MAIN(0),
                   PAGE_PC(pc_file_bkgdfiletransfer)),
    PAGE_ROWS_END,
};
