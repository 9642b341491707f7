// Page lookup with its configuration remapping: four stages on the working id, each of which
// may refuse it, then an exact search with the refusals that need the row found.
#include "app/pagelookup.h"

#include <cstring>
#include <initializer_list>

#include "base/device.h"
#include "app/saver.h"
#include "app/tally.h"
#include "pages/fmem/fmem_hooks.h"
#include "pages/syssetup/syssetup_hooks.h"
#include "services/filexfer.h"
#include "util/log.h"

namespace {
bool in(int v, std::initializer_list<int> set)
{
    for (int s : set)
        if (v == s)
            return true;
    return false;
}

bool inId(PageId v, std::initializer_list<PageId> set)
{
    for (PageId s : set)
        if (v == s)
            return true;
    return false;
}

PageRecord* rowOf(PageId id)
{
    for (PageRecord* r = PageTableRows; r->id != PAGE_END; ++r)
        if (r->id == id)
            return r;
    return nullptr;
}

// A row exists for the page with any configuration variant.
bool existsAnyVariant(PageId id)
{
    for (PageRecord* r = PageTableRows; r->id != PAGE_END; ++r)
        if ((r->id & 0xFFFF00FFu) == (id & 0xFFFF00FFu))
            return true;
    return false;
}

// The configuration the stages read, taken once a lookup.
struct Config {
    int T, TT;
    bool mp2, d3, dpdl, spdl, v6;
    int M[2], S[2];
    int ref;
};

Config config()
{
    Config c;
    c.T = SYS_RefSwrType;
    c.TT = SYS_TargetSwrType;
    c.mp2 = c.T != 0x100;
    c.d3 = SYS_3DMode == 1;
    c.dpdl = isDualProc_DualLink() != 0;
    c.spdl = isSingleProc_DualLink() != 0;
    c.v6 = SYS_FmemV6 != 0;
    c.M[0] = GL_FxuModel[0];
    c.M[1] = GL_FxuModel[1];
    c.S[0] = GL_FxuSdiIF[0];
    c.S[1] = GL_FxuSdiIF[1];
    c.ref = ((SYS_FXUReference & 0x0F) == 0 && (SYS_FXUReference & 0xF0) != 0) ? 1 : 0;
    return c;
}

bool mySwitcherOfType(std::initializer_list<int> types)
{
    for (int i = 0; i < SYS_MySwrMax; ++i)
        if (DEV_MySwr[i] && in(DEV_MySwr[i]->model_type, types))
            return true;
    return false;
}

// The global effect page of four combinable channels: the combine flags of the four and the
// channel flag that tells all four combined as 1+2, 3+4 from one set.
PageId combineVariant(PageId base, const int* C, int k)
{
    const int key = (C[0] ? 8 : 0) | (C[1] ? 4 : 0) | (C[2] ? 2 : 0) | (C[3] ? 1 : 0);
    switch (key) {
    case 0xC: return base | 0x100;
    case 0xE: return base | 0x200;
    case 0x6: return base | 0x300;
    case 0x7: return base | 0x400;
    case 0x3: return base | 0x500;
    case 0xF: return base | (SYS_CombineCh[k] ? 0x700 : 0x600);
    default: return base | 0x100;
    }
}

// The pages that only show a background transfer of their group; never requested directly.
bool holdingPage(PageId id)
{
    struct Run {
        PageId first, last, step;
    };
    static const Run kRuns[] = {
        {0x11700000, 0x18700000, 0x01000000}, {0x21100000, 0x21600000, 0x00100000},
        {0x25100000, 0x25600000, 0x00100000}, {0x31100000, 0x31100000, 0x00100000},
        {0x54100000, 0x54400000, 0x00100000}, {0x62100000, 0x62600000, 0x00100000},
        {0x63100000, 0x63500000, 0x00100000}, {0x64100000, 0x64100000, 0x00100000},
        {0x71100000, 0x71700000, 0x00100000}, {0x73100000, 0x73100000, 0x00100000},
        {0x74100000, 0x74300000, 0x00100000},
    };
    // The External Device page shares the number of its group's step but is a page of its own
    // (the disk pages are sent to it); that group holds its transfers on 0x25600001.
    if (id == 0x25600000)
        return false;
    for (const Run& r : kRuns)
        if (id >= r.first && id <= r.last && (id - r.first) % r.step == 0)
            return true;
    return false;
}

// The holding page a page of a group is sent to while its group's transfer runs, or the id.
PageId holdingPageOf(PageId id)
{
    const uint32_t top = id >> 28;
    const uint32_t x = (id >> 24) & 0xF;
    if (top == 1 && x >= 1 && x <= 8 && ((id >> 16) & 0xFF) == 0x76)
        return (id & 0xFF000000u) | 0x00700000u;
    if (id >= 0x21600002 && id <= 0x216FFFFF)
        return 0x21600001;
    if (id >= 0x25600002 && id <= 0x256FFFFF)
        return 0x25600001;
    const PageId hold = id & 0xFFF00000u;
    if (id != hold && hold >= 0x21100000 && holdingPage(hold))
        return hold;
    return id;
}
}  // namespace

PageId PageLookup_Remap(PageId id)
{
    const Config c = config();
    const int* C = SYS_Combine;
    const int* K = SYS_CombineCh;

    if (inId(id, {0x24170000, 0x24270000}) && in(c.T, {0x200, 0x400}))
        id |= 0x100;
    if (id == 0x42000000) {
        if (c.d3) id = 0x42000400;
        else if (c.dpdl) id = 0x42000200;
        else if (c.M[0] == 5) id = 0x42000100;
    }
    if (id == 0x42110000) {
        if (c.d3) id = 0x42111000;
        else if (c.dpdl) id = 0x42110900;
        else if (c.M[0] == 5) id = 0x42110800;
        else id = combineVariant(0x42110000, C, 2);
    }
    if (id == 0x42210000) {
        if (c.d3) id = 0x42211000;
        else if (c.dpdl) id = 0x42210800;
        else id = combineVariant(0x42210000, C + 4, 6);
    }
    if (id == 0x42120000) {
        if (c.d3) id = 0x42120400;
        else if (c.dpdl) id = 0x42120300;
        else id = ((K[1] && K[2]) || (K[2] && K[3])) ? 0x42120100 : 0x42120200;
    }
    if (id == 0x42220000) {
        if (c.d3) id = 0x42220400;
        else if (c.dpdl) id = 0x42220300;
        else id = ((K[5] && K[6]) || (K[6] && K[7])) ? 0x42220100 : 0x42220200;
    }
    if (id == 0x42130000) {
        if (c.d3) id = 0x42130300;
        else if (c.dpdl) id = 0x42130200;
        else if (c.M[0] == 5) id = 0x42130100;
    }
    if (id == 0x42230000) {
        if (c.d3) id = 0x42230300;
        else if (c.dpdl) id = 0x42230100;
    }
    if (inId(id, {0x42160000, 0x42260000, 0x42170000})) {
        if (c.d3) id |= 0x200;
        else if (c.dpdl) id |= 0x100;
    }
    if (id == 0x42270000) {
        if (c.d3) id = 0x42270300;
        else if (c.dpdl) id = 0x42270100;
    }
    if (inId(id, {0x73160008, 0x73160108})) {
        // Install keeps its Unit Config button grey for a unit with nothing to set (no page of
        // a frame alone is shown for it): every other way in is closed as well, the reason
        // logged. A unit that has something is a switcher or the menu panel.
        const char* unit = Install_SelectedName();
        if (!Install_UnitConfigOffered()) {
            Log_Output(5, 16, "Unit Config: nothing to configure for the selected unit [%s]", unit);
            return 0;
        }
        id = strncmp(unit, "SWR", 3) == 0 ? 0x73160108 : 0x73160208;
    }
    if (id == 0x73310002 && c.mp2)
        id = 0x73310102;
    if (id == 0x33110000)
        id = c.T == 0x100 ? 0x33110200 : 0x33110100;  // every other model offers MP2
    const int Mref = c.M[c.ref], Sref = c.S[c.ref];
    if (inId(id, {0x41110000, 0x41610000}))
        id |= in(Mref, {1, 2}) ? 0x200 : 0x100;
    if (id == 0x41210000) {
        if (is1080P_3G_FXU()) id = 0x41210100;
        else if (in(Mref, {2, 4}) && Sref == 1) id = 0x41210200;
        else id = 0x41210100;
    }
    if (id == 0x41640000) {
        if (in(Mref, {0, 3})) id = 0x41640100;
        else if (in(Mref, {4, 5})) id = 0x41640300;
        else id = 0x41640200;
    }
    if (inId(id, {0x71510000, 0x71510001}))
        id |= c.v6 ? 0x200 : 0x100;
    if (id == 0x71520000 && !c.v6)
        return 0;
    if (id == 0x73130000)
        id = mySwitcherOfType({0x40, 0x80, 0x100}) ? 0x73130200 : 0x73130100;
    if (id == 0x73310006 && c.TT == 0x100)
        id = 0x73310106;
    if (id == 0x73320000) {
        if (in(c.TT, {0x40, 0x80})) id = isFCBoardExist(2) ? 0x73320300 : 0x73320200;
        else if (c.TT == 0x100) id = 0x73320200;
        else id = 0x73320100;
    }
    if (inId(id, {0x73330000, 0x73330001})) {
        if (in(c.TT, {0x40, 0x80, 0x200, 0x400})) id |= 0x200;
        else if (c.TT == 0x100) id |= 0x300;
        else id |= 0x100;
    }
    if (c.dpdl && inId(id, {0x73410000, 0x73410001, 0x73430000, 0x73430001, 0x73440000, 0x73440001,
                            0x73440003, 0x73440004, 0x73440006}))
        id |= 0x100;
    if (c.T == 0x100) {
        if ((id & ~0x00F00000u) == 0x14060004 || id == 0x14610000)
            id |= 0x200;
        else if ((id & ~0x0FF00000u) == 0x10060004 || inId(id & ~0x0F000000u, {0x10610000, 0x10620000}))
            id |= 0x100;
        if (id >= 0x61130000 && id <= 0x61130012)
            id |= 0x2000;
        const uint32_t bank = id >> 24, item = (id >> 16) & 0xFF;
        if (bank >= 0x11 && bank <= 0x14 && in((int)item, {0x15, 0x25, 0x35, 0x45}) && (id & 0xFFFF) == 0)
            id |= 0x100;
    }
    if (id == 0x31210000 && !in(c.T, {0x40, 0x80, 0x100}))
        return 0;
    if (id == 0x63210002 && !c.v6)
        return 0;
    if (in(c.T, {0x200, 0x400}) && id >= 0x61130005 && id <= 0x61130012)
        id |= 0x3000;
    // 0x21600000 is also the External HDD page of models without the disk, where the disk's
    // tabs are sent: it is shown, like every other real page.
    if (holdingPage(id) && id != 0x21600000)
        return 0;
    return id;
}

PageId PageLookup_Transfer(PageId id)
{
    if (BkgdFileTransfer_Check(0) && !BkgdFileTransfer_Check(id) && existsAnyVariant(id))
        id = holdingPageOf(id);
    if (BkgdHDDTransfer_Check(0) && !BkgdHDDTransfer_Check(id) && GL_Progressbar_Restore_End == 0 &&
        existsAnyVariant(id))
        id = holdingPageOf(id);
    return id;
}

PageId PageLookup_Refuse(PageId id)
{
    const Config c = config();
    const int TT = c.TT;
    {
        const uint32_t bank = id >> 24, item = (id >> 16) & 0xFF;
        static int* const kTransition[4] = {&SYS_KeyTransitionME1, &SYS_KeyTransitionME2,
                                            &SYS_KeyTransitionME3, &SYS_KeyTransitionPP};
        if (bank >= 0x11 && bank <= 0x14 && in((int)item, {0x16, 0x26, 0x36, 0x46}) && (id & 0xFFFF) == 0)
            id |= *kTransition[bank - 0x11] ? 0x200 : 0x100;
    }
    if (id == 0x32110000 && c.dpdl)
        id = 0x32110100;
    if (id == 0x32130000 && in(c.T, {1, 2, 4, 8}))
        return 0;
    if (c.M[0] == 5 && ((id >> 20) == 0x625 || inId(id, {0x71240000, 0x71240001})))
        return 0;
    if (inId(id, {0x73220010, 0x73310007}) && in(TT, {1, 2, 4, 8}))
        return 0;
    if (id == 0x73320002 && !(in(TT, {0x40, 0x80, 0x100}) && isFCBoardExist(0)))
        return 0;
    const bool line6 = SYS_RefSwrActiveLine == 6;
    if (id == 0x73330006 && !(in(TT, {0x40, 0x80, 0x100}) && !line6 && !c.d3 && isFCBoardExist(1)))
        return 0;
    if (id == 0x73330007 && !(in(TT, {0x40, 0x80}) && !line6 && !c.d3 && isFCBoardExist(1)))
        return 0;
    if (id == 0x73330008 && TT != 0x100)
        return 0;
    if (id == 0x73370006 && in(TT, {0x100, 0x200, 0x400}))
        return 0;
    if (id == 0x73370008 && !c.v6)
        return 0;
    const int* M = c.M;
    const int* S = c.S;
    if (id == 0x73410001 && !((in(M[0], {2, 4}) && S[0]) || (in(M[1], {2, 4}) && S[1])))
        return 0;
    if (id == 0x73430001 &&
        (is1080P_3G_FXU() || !(M[0] == 2 || (M[0] == 4 && S[0]) || M[1] == 2 || (M[1] == 4 && S[1]))))
        return 0;
    if (c.mp2 && id >= 0x61130000 && id <= 0x61130004)
        id |= 0x1000;
    if (id >= 0x61131501 && id <= 0x61131504 && isME_ConfigSelectType(id & 3) != 3)
        id &= ~0x0000F000u;
    if (id >= 0x63190000 && id <= 0x631900FF) {
        bool single = true;
        for (int i = 0; i < SYS_MySwrMax; ++i)
            if (!DEV_MySwr[i] || !in(DEV_MySwr[i]->model_type, {1, 2}))
                single = false;
        for (int i = 0; i < SYS_MyFxuMax; ++i)
            if (!DEV_MyFxu[i] || DEV_MyFxu[i]->model_type != 1)
                single = false;
        for (int i = 0; i < SYS_MyPnlMax; ++i)
            if (DEV_MyPnl[i] && DEV_MyPnl[i]->model_type == 0x200)
                single = false;
        if (single)
            id = 0x63191000;
    }
    return id;
}

namespace {
// Stage 4: refusals of a row that exists.
bool refusedRow(PageId id)
{
    const Config c = config();
    const int T = c.T;
    const uint32_t group = id >> 24;
    const uint32_t top16 = id >> 16;

    if (SYS_Simul && (group == 0x11 || group == 0x12))
        return true;
    for (int k = 0; k < 4; ++k)
        if (SYS_MEOperation[k] && group == 0x11u + k)
            return true;

    if (id >= 0x41110000 && id <= 0x4177FFFF) {
        const bool withType8 = isDevFxuOnly(8) || (isDevFxu(8) && isDevFxu(1));
        const bool only1 = isDevFxuOnly(1);
        const bool withType20 = isDevFxuOnly(0x20) || (isDevFxu(0x20) && (isDevFxu(8) || isDevFxu(1)));
        const bool fxu1317 = top16 >= 0x4113 && top16 <= 0x4117;
        if (withType8) {
            if (fxu1317 || in((int)top16, {0x4155, 0x4156, 0x4173}))
                return true;
        } else if (only1) {
            if (fxu1317 || in((int)top16, {0x4127, 0x4142, 0x4155, 0x4156}) ||
                (top16 >= 0x4171 && top16 <= 0x4177))
                return true;
        } else if (withType20) {
            if (in((int)top16, {0x4113, 0x4114, 0x4116, 0x4117, 0x4155, 0x4156, 0x4173}))
                return true;
        }
    }
    const bool bigModel = in(T, {0x40, 0x80, 0x100, 0x200, 0x400});
    if ((id & ~0x0FF00000u) == 0x10020004 && !bigModel)
        return true;
    if (group == 0x21 && c.v6)
        return true;
    if (group == 0x25 && !c.v6)
        return true;
    if (group == 0x25 && in(T, {0x200, 0x400}) && (is1080P_3G() || inId(id, {0x25170000, 0x25470000})))
        return true;
    if (T == 0x100) {
        if (inId(id & ~0x0F000000u, {0x10320000, 0x10320003, 0x10320004, 0x10420000, 0x10420003,
                                      0x10420004, 0x10140000, 0x10240000, 0x10340000, 0x10440000,
                                      0x10520000, 0x10530000, 0x10550001, 0x10560000, 0x10630000}) ||
            (id & ~0x0FF00000u) == 0x10060006 || top16 == 0x2220 || id == 0x73440003 ||
            (id >> 20) == 0x143 || (id >> 20) == 0x144 || id == 0x14620000)
            return true;
    }
    // The third and fourth effects unit, and the dual-link GPI pages, exist only in dual link.
    if (!c.dpdl && top16 == 0x7344 && ((id & 0xFF) > 6 || ((id & 0xF00) == 0x100 && (id & 0xFF) != 0)))
        return true;
    if (id == 0x73210024 && SYS_RefPnlType != 0x200)
        return true;
    if (c.M[0] == 5 && (top16 == 0x4212 || top16 == 0x4217 || ((id >> 20) == 0x422 && SYS_MyFxuMax <= 1)))
        return true;
    if (inId(id, {0x21170000, 0x25170000})) {
        const bool clipLine =
            SYS_MySwrMax <= 0 || !DEV_MySwr[0] || DEV_MySwr[0]->active_line > 3 || c.d3;
        if (!(in(T, {1, 2, 0x10, 0x20, 0x40, 0x80, 0x200, 0x400}) && clipLine))
            return true;
    }
    if (SYS_FmemAncillary && id == 0x25170000)
        return true;
    if (T == 0x100 && id == 0x25470000)
        return true;
    if (T == 0x100 && (inId(id, {0x11750000, 0x12750000, 0x13750000, 0x14750000, 0x61130017, 0x61130018,
                                 0x61130019, 0x61130020}) ||
                       (group >= 0x15 && group <= 0x18)))
        return true;
    if (group >= 0x15 && group <= 0x18) {
        static const int kBank[4] = {1, 2, 3, 0};
        if (isMP2SettingME(kBank[group - 0x15]) != 1)
            return true;
    }
    if (!bigModel && (id >> 28) == 1) {
        const uint32_t x = (id >> 24) & 0xF, y = (id >> 20) & 0xF, n = id & 0xF;
        if (x >= 1 && x <= 4 && y >= 1 && y <= 4 && ((id >> 16) & 0xF) == 5 && (id & 0xFFF0) == 0 &&
            n >= 2 && n <= 5)
            return true;
    }
    if (T == 0x100) {
        const PageId noBank = id & ~0x0F000000u;
        if ((noBank >= 0x10350002 && noBank <= 0x10350004) || (noBank >= 0x10450002 && noBank <= 0x10450004) ||
            (id & ~0x0FF00000u) == 0x10050005)
            return true;
    }
    const bool smallPanel = in(SYS_RefPnlType, {4, 8, 0x10, 0x20});
    if (id == 0x73240002 && smallPanel)
        return true;
    if (id == 0x25250000 && in(T, {1, 2, 4, 8, 0x200, 0x400}))
        return true;
    if (!c.v6 && (id >> 28) == 1) {
        const uint32_t x = (id >> 24) & 0xF, y = (id >> 20) & 0xF;
        if (((id >> 16) & 0xFF) == 0x76)
            return true;
        if (x >= 1 && x <= 4 && y >= 1 && y <= 4 && ((id >> 16) & 0xF) == 6 && (id & 0xFFFF) == 7)
            return true;
    }
    if (id == (smallPanel ? 0x73260007u : 0x73260008u))
        return true;
    if ((c.dpdl || c.spdl) && inId(id, {0x25170000, 0x25470000}))
        return true;
    if (c.spdl && group == 0x25)
        return true;
    if ((top16 == 0x4216 || top16 == 0x4226) && !isDevFxu(8) && !isDevFxu(4))
        return true;
    return false;
}
}  // namespace

PageRecord* SearchPageTable(PageId id)
{
    if (id == 0x99000000)
        EndScreenSaver();
    if (GL_AllPageDisplayMode)
        return SearchPageTable_Free_ALL(0, id);
    id = PageLookup_Remap(id);
    if (id)
        id = PageLookup_Transfer(id);
    if (id)
        id = PageLookup_Refuse(id);
    if (!id)
        return nullptr;
    PageRecord* row = rowOf(id);
    if (!row || refusedRow(id))
        return nullptr;
    return row;
}

PageRecord* SearchPageTable_Free_ALL(int, PageId id)
{
    if (inId(id, {0x71720000, 0x71730000, 0x73160005, 0x73160010, 0x73270001}))
        return nullptr;
    return rowOf(id);
}
