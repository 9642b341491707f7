// The key-frame pages a request cannot open in the present set-up: without multi program 2 the
// timeline's multi-program variants show the timeline.
#include "base/device.h"
#include "pages/pagegroups.h"

PageId KeyFrame_PageRule(PageId id)
{
    const uint32_t noVariant = id & 0xFFFF00FF;
    if (SYS_RefSwrType == 0x100 && noVariant >= 0x61130017 && noVariant <= 0x61130020)
        id = 0x61130000;
    return id;
}
