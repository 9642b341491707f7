// Page lookup with its configuration remapping: four stages on the working id, each of which
// may refuse it, then an exact search with the refusals that need the row found.
#include "app/pagelookup.h"

#include <cstring>
#include <initializer_list>

#include "base/device.h"
#include "app/saver.h"
#include "app/tally.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "pages/syssetup/syssetup_hooks.h"
#include "services/filexfer.h"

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

namespace {
// ---- Stage 1: the variant of the page the configuration offers. A rule takes the working id
// and gives the next one (0 refuses it); the rules run in the order listed, each on what the
// one before gave, as the page rules of the groups do.
using Rule = PageId (*)(PageId id, const Config& c);

PageId apply(std::initializer_list<Rule> rules, PageId id, const Config& c)
{
    for (Rule r : rules) {
        if (!id)
            break;
        id = r(id, c);
    }
    return id;
}

PageId aspectVariant(PageId id, const Config& c)
{
    return inId(id, {0x24170000, 0x24270000}) && in(c.T, {0x200, 0x400}) ? id | 0x100 : id;
}

PageId combinedChannels12(PageId id, const Config&) { return combineVariant(id, SYS_Combine, 2); }
PageId combinedChannels56(PageId id, const Config&) { return combineVariant(id, SYS_Combine + 4, 6); }
// The channel pages of the pairs: 1+2 / 3+4 combined apart from 2+3, or not.
template <int First>
PageId pairedChannels(PageId id, const Config&)
{
    const int* K = SYS_CombineCh;
    return ((K[First] && K[First + 1]) || (K[First + 1] && K[First + 2])) ? id | 0x100 : id | 0x200;
}

// The global effect pages in 3D, dual link and with the paired model 5 unit: the variant bits
// of the first of these that holds and has a variant, else what `otherwise` gives (or the id).
struct EffectVariant {
    PageId id, threeD, dualLink, model5;
    Rule otherwise;
};
const EffectVariant kEffectVariants[] = {
    {0x42000000, 0x400, 0x200, 0x100, nullptr},
    {0x42110000, 0x1000, 0x900, 0x800, combinedChannels12},
    {0x42210000, 0x1000, 0x800, 0, combinedChannels56},
    {0x42120000, 0x400, 0x300, 0, pairedChannels<1>},
    {0x42220000, 0x400, 0x300, 0, pairedChannels<5>},
    {0x42130000, 0x300, 0x200, 0x100, nullptr},
    {0x42230000, 0x300, 0x100, 0, nullptr},
    {0x42160000, 0x200, 0x100, 0, nullptr},
    {0x42260000, 0x200, 0x100, 0, nullptr},
    {0x42170000, 0x200, 0x100, 0, nullptr},
    {0x42270000, 0x300, 0x100, 0, nullptr},
};

PageId effectVariant(PageId id, const Config& c)
{
    for (const EffectVariant& v : kEffectVariants) {
        if (v.id != id)
            continue;
        if (c.d3 && v.threeD)
            return id | v.threeD;
        if (c.dpdl && v.dualLink)
            return id | v.dualLink;
        if (c.M[0] == 5 && v.model5)
            return id | v.model5;
        return v.otherwise ? v.otherwise(id, c) : id;
    }
    return id;
}

PageId unitConfig(PageId id, const Config& c)
{
    if (!inId(id, {0x73160008, 0x73160108}))
        return id;
    // By the selected Install row: a switcher's page, the menu panel's while the set-up target
    // has the File Auto Convert setting, else the frame alone (nothing to configure).
    const char* unit = Install_SelectedName();
    if (strncmp(unit, "SWR", 3) == 0)
        return 0x73160108;
    if (strcmp(unit, "Menu") == 0 && in(c.TT, {1, 2}))
        return 0x73160208;
    return 0x73160908;
}

PageId multiProgram(PageId id, const Config& c) { return id == 0x73310002 && c.mp2 ? 0x73310102 : id; }

PageId statusVariant(PageId id, const Config& c)
{
    if (id != 0x33110000)
        return id;
    return c.T == 0x100 ? 0x33110200 : 0x33110100;  // every other model offers MP2
}

// The effects unit pages by the model and interface of the referenced unit.
PageId unitModel(PageId id, const Config& c)
{
    const int Mref = c.M[c.ref], Sref = c.S[c.ref];
    if (inId(id, {0x41110000, 0x41610000}))
        return id | (in(Mref, {1, 2}) ? 0x200 : 0x100);
    if (id == 0x41210000)
        return !is1080P_3G_FXU() && in(Mref, {2, 4}) && Sref == 1 ? 0x41210200 : 0x41210100;
    if (id == 0x41640000) {
        if (in(Mref, {0, 3}))
            return 0x41640100;
        return in(Mref, {4, 5}) ? 0x41640300 : 0x41640200;
    }
    return id;
}

PageId frameMemory(PageId id, const Config& c)
{
    if (inId(id, {0x71510000, 0x71510001}))
        return id | (c.v6 ? 0x200 : 0x100);
    return id == 0x71520000 && !c.v6 ? 0 : id;
}

PageId systemSetup(PageId id, const Config&)
{
    if (id != 0x73130000)
        return id;
    return mySwitcherOfType({0x40, 0x80, 0x100}) ? 0x73130200 : 0x73130100;
}

// The switcher set-up pages by the target switcher.
PageId targetSwitcher(PageId id, const Config& c)
{
    if (id == 0x73310006 && c.TT == 0x100)
        return 0x73310106;
    if (id == 0x73320000) {
        if (in(c.TT, {0x40, 0x80}))
            return isFCBoardExist(2) ? 0x73320300 : 0x73320200;
        return c.TT == 0x100 ? 0x73320200 : 0x73320100;
    }
    if (inId(id, {0x73330000, 0x73330001})) {
        if (in(c.TT, {0x40, 0x80, 0x200, 0x400}))
            return id | 0x200;
        return id | (c.TT == 0x100 ? 0x300 : 0x100);
    }
    return id;
}

PageId dualLinkGpi(PageId id, const Config& c)
{
    if (c.dpdl && inId(id, {0x73410000, 0x73410001, 0x73430000, 0x73430001, 0x73440000, 0x73440001, 0x73440003,
                            0x73440004, 0x73440006}))
        return id | 0x100;
    return id;
}

// The pages of the model 0x100 switcher: the key and M/E config pages of its own.
PageId model100(PageId id, const Config& c)
{
    if (c.T != 0x100)
        return id;
    if ((id & ~0x00F00000u) == 0x14060004 || id == 0x14610000)
        id |= 0x200;
    else if ((id & ~0x0FF00000u) == 0x10060004 || inId(id & ~0x0F000000u, {0x10610000, 0x10620000}))
        id |= 0x100;
    if (id >= 0x61130000 && id <= 0x61130012)
        id |= 0x2000;
    const uint32_t bank = id >> 24, item = (id >> 16) & 0xFF;
    if (bank >= 0x11 && bank <= 0x14 && in((int)item, {0x15, 0x25, 0x35, 0x45}) && (id & 0xFFFF) == 0)
        id |= 0x100;
    return id;
}

PageId refusedByModel(PageId id, const Config& c)
{
    if (id == 0x31210000 && !in(c.T, {0x40, 0x80, 0x100}))
        return 0;
    return id == 0x63210002 && !c.v6 ? 0 : id;
}

PageId modelX(PageId id, const Config& c)
{
    return in(c.T, {0x200, 0x400}) && id >= 0x61130005 && id <= 0x61130012 ? id | 0x3000 : id;
}

// 0x21600000 is also the External HDD page of models without the disk, where the disk's tabs
// are sent: it is shown, like every other real page.
PageId notHolding(PageId id, const Config&) { return holdingPage(id) && id != 0x21600000 ? 0 : id; }
}  // namespace

PageId PageLookup_Remap(PageId id)
{
    return apply({aspectVariant, effectVariant, unitConfig, multiProgram, statusVariant, unitModel, frameMemory,
                  systemSetup, targetSwitcher, dualLinkGpi, model100, refusedByModel, modelX, notHolding},
                 id, config());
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
// ---- Stage 4: refusals of a row that exists. A refusal tells whether the installation does not
// offer the page; the row is refused when one of them does.
using Refusal = bool (*)(PageId id, const Config& c);

bool group(PageId id, uint32_t first, uint32_t last) { return (id >> 24) >= first && (id >> 24) <= last; }
bool bigModel(const Config& c) { return in(c.T, {0x40, 0x80, 0x100, 0x200, 0x400}); }
bool smallPanel() { return in(SYS_RefPnlType, {4, 8, 0x10, 0x20}); }

// M/E-1 and M/E-2 under simultaneous operation, and the banks not in use.
bool bankOff(PageId id, const Config&)
{
    const uint32_t g = id >> 24;
    if (SYS_Simul && (g == 0x11 || g == 0x12))
        return true;
    for (int k = 0; k < 4; ++k)
        if (SYS_MEOperation[k] && g == 0x11u + k)
            return true;
    return false;
}

// The effects unit pages the models of my units do not have.
bool unitLacks(PageId id, const Config&)
{
    if (id < 0x41110000 || id > 0x4177FFFF)
        return false;
    const uint32_t top16 = id >> 16;
    const bool fxu1317 = top16 >= 0x4113 && top16 <= 0x4117;
    if (isDevFxuOnly(8) || (isDevFxu(8) && isDevFxu(1)))
        return fxu1317 || in((int)top16, {0x4155, 0x4156, 0x4173});
    if (isDevFxuOnly(1))
        return fxu1317 || in((int)top16, {0x4127, 0x4142, 0x4155, 0x4156}) || (top16 >= 0x4171 && top16 <= 0x4177);
    if (isDevFxuOnly(0x20) || (isDevFxu(0x20) && (isDevFxu(8) || isDevFxu(1))))
        return in((int)top16, {0x4113, 0x4114, 0x4116, 0x4117, 0x4155, 0x4156, 0x4173});
    return false;
}

bool smallModelKey(PageId id, const Config& c) { return (id & ~0x0FF00000u) == 0x10020004 && !bigModel(c); }

// The frame memory groups: 0x21 of the first generation, 0x25 of the second.
bool frameMemoryGeneration(PageId id, const Config& c)
{
    const uint32_t g = id >> 24;
    if ((g == 0x21 && c.v6) || (g == 0x25 && !c.v6))
        return true;
    return g == 0x25 && in(c.T, {0x200, 0x400}) && (is1080P_3G() || inId(id, {0x25170000, 0x25470000}));
}

// The pages the model 0x100 switcher does not have.
bool model100Lacks(PageId id, const Config& c)
{
    if (c.T != 0x100)
        return false;
    const uint32_t top16 = id >> 16;
    const PageId noBank = id & ~0x0F000000u;
    if (inId(noBank, {0x10320000, 0x10320003, 0x10320004, 0x10420000, 0x10420003, 0x10420004, 0x10140000, 0x10240000,
                      0x10340000, 0x10440000, 0x10520000, 0x10530000, 0x10550001, 0x10560000, 0x10630000}) ||
        (id & ~0x0FF00000u) == 0x10060006 || top16 == 0x2220 || id == 0x73440003 || (id >> 20) == 0x143 ||
        (id >> 20) == 0x144 || id == 0x14620000)
        return true;
    if (inId(id, {0x11750000, 0x12750000, 0x13750000, 0x14750000, 0x61130017, 0x61130018, 0x61130019, 0x61130020}) ||
        group(id, 0x15, 0x18) || id == 0x25470000)
        return true;
    return (noBank >= 0x10350002 && noBank <= 0x10350004) || (noBank >= 0x10450002 && noBank <= 0x10450004) ||
           (id & ~0x0FF00000u) == 0x10050005;
}

// The third and fourth effects unit, and the dual-link GPI pages, exist only in dual link.
bool singleLinkGpi(PageId id, const Config& c)
{
    return !c.dpdl && (id >> 16) == 0x7344 && ((id & 0xFF) > 6 || ((id & 0xF00) == 0x100 && (id & 0xFF) != 0));
}

bool extensionPanel(PageId id, const Config&) { return id == 0x73210024 && SYS_RefPnlType != 0x200; }

bool pairedUnit(PageId id, const Config& c)
{
    const uint32_t top16 = id >> 16;
    return c.M[0] == 5 && (top16 == 0x4212 || top16 == 0x4217 || ((id >> 20) == 0x422 && SYS_MyFxuMax <= 1));
}

// The clip pages of the frame memory: the models and line counts that play clips.
bool clipPages(PageId id, const Config& c)
{
    if (inId(id, {0x21170000, 0x25170000})) {
        const bool clipLine = SYS_MySwrMax <= 0 || !DEV_MySwr[0] || DEV_MySwr[0]->active_line > 3 || c.d3;
        if (!(in(c.T, {1, 2, 0x10, 0x20, 0x40, 0x80, 0x200, 0x400}) && clipLine))
            return true;
    }
    if (SYS_FmemAncillary && id == 0x25170000)
        return true;
    return (c.dpdl || c.spdl) && inId(id, {0x25170000, 0x25470000});
}

// The SUB banks without multi program 2 on their main bank.
bool subBankOff(PageId id, const Config&)
{
    static const int kBank[4] = {1, 2, 3, 0};
    return group(id, 0x15, 0x18) && isMP2SettingME(kBank[(id >> 24) - 0x15]) != 1;
}

bool smallModelPages(PageId id, const Config& c)
{
    if (bigModel(c) || (id >> 28) != 1)
        return false;
    const uint32_t x = (id >> 24) & 0xF, y = (id >> 20) & 0xF, n = id & 0xF;
    return x >= 1 && x <= 4 && y >= 1 && y <= 4 && ((id >> 16) & 0xF) == 5 && (id & 0xFFF0) == 0 && n >= 2 && n <= 5;
}

bool panelPages(PageId id, const Config& c)
{
    if (id == 0x73240002 && smallPanel())
        return true;
    if (id == 0x25250000 && in(c.T, {1, 2, 4, 8, 0x200, 0x400}))
        return true;
    return id == (smallPanel() ? 0x73260007u : 0x73260008u);
}

// The clip transition pages of the banks, second-generation frame memory only.
bool clipTransition(PageId id, const Config& c)
{
    if (c.v6 || (id >> 28) != 1)
        return false;
    const uint32_t x = (id >> 24) & 0xF, y = (id >> 20) & 0xF;
    if (((id >> 16) & 0xFF) == 0x76)
        return true;
    return x >= 1 && x <= 4 && y >= 1 && y <= 4 && ((id >> 16) & 0xF) == 6 && (id & 0xFFFF) == 7;
}

bool singleLinkDisk(PageId id, const Config& c) { return c.spdl && (id >> 24) == 0x25; }

bool wipePatternUnit(PageId id, const Config&)
{
    const uint32_t top16 = id >> 16;
    return (top16 == 0x4216 || top16 == 0x4226) && !isDevFxu(8) && !isDevFxu(4);
}

const Refusal kRefusals[] = {
    bankOff,       unitLacks,       smallModelKey, frameMemoryGeneration, model100Lacks, singleLinkGpi,
    extensionPanel, pairedUnit,     clipPages,     subBankOff,            smallModelPages, panelPages,
    clipTransition, singleLinkDisk, wipePatternUnit,
};

bool refusedRow(PageId id)
{
    const Config c = config();
    for (Refusal r : kRefusals)
        if (r(id, c))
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
