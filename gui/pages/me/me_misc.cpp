// The page rows of the Misc pages of every bank and its Sub program: Transition, Video Process,
// Clip Transition and the Snapshot pad (one file an area: me_misc_trans.cpp,
// me_misc_videoproc.cpp, me_misc_cliptrans.cpp, me_misc_snapshot.cpp), and their reset.
#include "pages/me/me_misc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/opkit/me_frame.h"
#include "pages/me/me_misc_area.h"
#include "pages/me/me_wipess.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/nb_tables.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"
#include "widgets/st_me.h"

void MeMisc_ResetState()
{
    MeMiscTrans_Reset();
    MeMiscClipTrans_Reset();
    MeMiscSnapshot_Reset();
}

// ================================================================ page rows

namespace {
// The Misc pages of one bank program, in their M/E-1 form.
struct MiscFamily {
    PageId id;          // the M/E-1 main page
    const char* name;   // below "Misc"
    int tab;            // lit bottom tab
    bool sub;           // built for the Sub programs too
    void* buttons;      // null: the Transition tables of the bank kind
    void* lists;
    const StatusDef* status;
    const StatusDef* subStatus;
    ProcDef* proc;
    ProcDef* subProc;
};
const MiscFamily kMiscFamilies[] = {
    {0x11710000, "Transition", 1, true, nullptr, nullptr, st_me_misc, st_me_misc_sub, &pc_me_misc_trans,
     &pc_me_misc_trans_sub},
    {0x11720000, "Video Process", 2, false, bt_me_misc_videoproc, nullptr, st_me_misc, nullptr, &pc_me_misc_videoproc,
     nullptr},
    {0x11760000, "Clip Transition", 6, true, bt_me_misc_cliptrans, nullptr, st_me_misc_cliptrans,
     st_me_misc_cliptrans, &pc_me_misc_cliptrans, &pc_me_misc_cliptrans},
    {0x11770000, "Snapshot", 7, true, bt_me_misc_snapshot, ls_me_misc_snapshot, nullptr, nullptr,
     &pc_me_misc_snapshot, &pc_me_misc_snapshot},
};
constexpr int kMiscFamilyCount = sizeof kMiscFamilies / sizeof kMiscFamilies[0];
// Per family: 4 main pages, and 4 Sub pages where built.
constexpr int kMiscRowCount = 4 * 8 - 4;

// Row n in family order, main banks first, then the Sub banks.
PageRecord miscPageRow(int n)
{
    int f = 0;
    for (; f < kMiscFamilyCount; ++f) {
        const int rows = kMiscFamilies[f].sub ? 8 : 4;
        if (n < rows)
            break;
        n -= rows;
    }
    if (f >= kMiscFamilyCount)
        return PAGE_ROWS_END;
    const MiscFamily& m = kMiscFamilies[f];
    const bool sub = n >= 4;
    const int bank = n % 4;
    PageRecord r{};
    r.id = m.id + (PageId)(bank + (sub ? 4 : 0)) * 0x1000000;
    r.names[0] = MeBankNames[bank];
    r.names[1] = "Misc";
    r.names[2] = m.name;
    int s = 0;
    r.slots[s++] = {OBJ_BA, &base_main, 0};
    r.slots[s++] = {OBJ_VF, me_frame_vf(bank), 7};
    r.slots[s++] = {OBJ_HF, sub ? hf_me_misc_sub : hf_me_misc, m.tab};
    void* buttons = m.buttons;
    if (!buttons)
        buttons = sub ? bt_pp_misc_trans_sub : bank == 3 ? bt_pp_misc_trans : bt_me_misc_trans;
    r.slots[s++] = {OBJ_BT, buttons, 0};
    if (m.lists)
        r.slots[s++] = {OBJ_LS, m.lists, 0};
    r.slots[s++] = {OBJ_NB, nb_non, 0};
    if (const StatusDef* st = sub ? m.subStatus : m.status)
        r.slots[s++] = {OBJ_ST, const_cast<StatusDef*>(st), 0};
    r.slots[s++] = {OBJ_PC, sub ? m.subProc : m.proc, 0};
    r.slots[s] = {0, nullptr, 0};
    return r;
}
}  // namespace

// 28 rows and the end mark.
const PageRecord PageRows_MeMisc[] = {
    PAGE_ROWS4(miscPageRow, 0),  PAGE_ROWS4(miscPageRow, 4),  PAGE_ROWS4(miscPageRow, 8),  PAGE_ROWS4(miscPageRow, 12),
    PAGE_ROWS4(miscPageRow, 16), PAGE_ROWS4(miscPageRow, 20), PAGE_ROWS4(miscPageRow, 24), miscPageRow(kMiscRowCount)};
