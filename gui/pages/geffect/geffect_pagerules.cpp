// The global-effect pages a request cannot open in the present set-up: the second channel
// group's pages of a lone effects unit of model 5 show the first group's.
#include "base/device.h"
#include "pages/pagegroups.h"

PageId GlobalEffect_PageRule(PageId id)
{
    if ((id >> 20) == 0x422 && GL_FxuModel[0] == 5 && SYS_MyFxuMax <= 1)
        id = 0x42110000;
    return id;
}
