// The frame-memory pages a request cannot open in the present set-up: the generation of frame
// memory the switcher runs, the external disk and clip pages of the models and lines that have
// them.
#include <initializer_list>

#include "base/device.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "pages/pagegroups.h"

namespace {
bool typeIn(int t, std::initializer_list<int> set)
{
    for (int v : set)
        if (t == v)
            return true;
    return false;
}
}  // namespace

PageId Fmem_PageRule(PageId id)
{
    const int T = SYS_RefSwrType;
    if ((id >> 24) == 0x21 && SYS_FmemV6)
        id = 0x25110000;
    else if ((id >> 24) == 0x25 && !SYS_FmemV6)
        id = 0x21110000;
    // The External HDD tabs request their pages as ...0099; both forms fall back alike.
    if ((id == 0x21610000 || id == 0x21620000 || id == 0x21610099 || id == 0x21620099) &&
        !typeIn(T, {0, 0x10, 0x20, 0x40, 0x80, 0x200, 0x400}))
        id = 0x21600000;
    // The single-line test of the old frame memory's clip pages: models that have them, and
    // no switcher of mine or one running an HD line.
    const bool clipModel = typeIn(T, {1, 2, 0x10, 0x20, 0x40, 0x80, 0x200, 0x400});
    const bool clipLine = SYS_MySwrMax <= 0 || !DEV_MySwr[0] || DEV_MySwr[0]->active_line > 3;
    if (id == 0x21170000 && !(clipModel && clipLine))
        id = 0x21110000;
    if (id == 0x25170000 && !(clipModel && (clipLine || SYS_3DMode == 1)))
        id = 0x25110000;
    if (id == 0x25170000 && SYS_FmemAncillary)
        id = 0x25110000;
    if (isDualProc_DualLink() || isSingleProc_DualLink()) {
        if (id == 0x25170000)
            id = 0x25110000;
        if (id == 0x25470000)
            id = 0x25410000;
    }
    if (T == 0x100 && id == 0x25470000)
        id = 0x25410000;
    if ((id == 0x25610000 || id == 0x25620000) && pc_fmem2_externalhdd_is_disp_menu() == 0)
        id = 0x25600000;
    return id;
}
