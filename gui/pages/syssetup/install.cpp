// The unit rows of the Install/Unit Config page. The page itself fills them on entry.
#include "pages/syssetup/install.h"

InstallDevice Install[INSTALL_ROWS];
int InstallMax = 0;
int InstallSelect = -1;

const char* Install_SelectedName()
{
    if (InstallSelect < 0 || InstallSelect >= InstallMax || InstallSelect >= INSTALL_ROWS)
        return "";
    return Install[InstallSelect].name;
}
