// The File pages a request cannot open in the present state: the macro editors open their
// list while there is nothing for them to edit.
#include <sys/stat.h>

#include "pages/groupcalls/macro_hooks.h"
#include "pages/pagegroups.h"
#include "util/syspath.h"

PageId File_PageRule(PageId id)
{
    struct stat st;
    if (id == 0x71420002 && GL_Macro_Online_TrueOrFalse != 1)
        id = 0x71420001;
    if (id == 0x71420003 && stat(PanelPath("/tmp/MacroEdit/MacroEdit.PMR").c_str(), &st) != 0)
        id = 0x71420001;
    if (id == 0x71440002 && GL_MenuMacro_Edit != 1)
        id = 0x71440001;
    if (id == 0x71440102)
        id = 0x71440002;
    return id;
}
