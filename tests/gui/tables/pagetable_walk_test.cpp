// A walk of every page id the program names: the jumps, tabs and panes of every page (moved to
// the bank and key of the page they stand on), the top menus, the pages kept out of the
// histories, the set-up lock table and the service list; and what the page lookup makes of each
// in the installations it tells apart. Each is a row, a remap to a row, or on
// PageTable_NotYetBuilt with a line of its own in the README's list of what is not done.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/page.h"
#include "app/pagelookup.h"
#include "app/status.h"
#include "app/tally.h"
#include "draw/window.h"
#include "draw/tdl.h"
#include "gui/draw/pane_fixture.h"
#include "draw/window_internal.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/pagerules.h"
#include "base/setupmenu.h"
#include "pages/diag/servicelist.h"
#include "pages/syssetup/install.h"
#include "services/filexfer.h"
#include "support/kw4harness.h"
#include "support/procs.h"
#include "gui/tables/lookup_support.h"
#include "tables/pagetable.h"
#include "widgets/bt.h"
#include "widgets/bt_special.h"
#include "widgets/hf.h"
#include "widgets/st.h"
#include "widgets/vf.h"

namespace {

std::string hex(PageId id)
{
    char b[16];
    snprintf(b, sizeof b, "%08X", id);
    return b;
}

struct Named {
    PageId id;
    std::string by;  // who names it
};

bool isJump(int type)
{
    return type == BTT_JUMP || type == BTT_TENKEY || type == BTT_KEYBOARD || type == BTT_POPUP;
}

// The bank offset a key-priority jump adds by the first menu name.
PageId bankOffset(const char* bank)
{
    static const struct {
        const char* name;
        PageId offset;
    } kBanks[] = {{"M/E-2", 0x01000000}, {"M/E-3", 0x02000000}, {"PGM/PST", 0x03000000}};
    for (const auto& b : kBanks)
        if (bank && strcmp(bank, b.name) == 0)
            return b.offset;
    return 0;
}

// Every id the pages' own tables name, each moved as the widget moves it for the page it
// stands on (a page procedure's own requests are the page tests').
void pageObjects(std::vector<Named>& out)
{
    const char* const* savedTree = GL_NowTree;
    const PageId savedPage = GL_NowPage;
    for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r) {
        GL_NowTree = r->names;
        GL_NowPage = r->id;
        const std::string at = hex(r->id);
        for (int s = 0; s < 8 && r->slots[s].type > 0; ++s) {
            const ObjectSlot& slot = r->slots[s];
            if (!slot.definition)
                continue;
            if (slot.type == OBJ_BT) {
                for (const ButtonDef* b = (const ButtonDef*)slot.definition; b->id > 0; ++b) {
                    if (!isJump(b->type) || !b->command[0] || strncmp(b->command[0], "LOCAL", 5) == 0)
                        continue;
                    const char* c = strchr(b->command[0], '#');
                    PageId id;
                    bool relative;
                    if (!c || !BT_ParsePageId(c + 1, &id, &relative))
                        continue;
                    if (relative)
                        AddPageOffset(&id);
                    else if (b->select == bt_sel_jmptokeypriority || b->select == bt_sel_submask_ptnsel)
                        id += bankOffset(r->names[0]);
                    out.push_back({id, at + " button " + std::to_string(b->id)});
                }
            } else if (slot.type == OBJ_HF) {
                for (const HFDef* t = (const HFDef*)slot.definition; t->id > 0; ++t) {
                    PageId id = t->page;
                    AddPageOffset(&id);
                    out.push_back({id, at + " bottom tab " + std::to_string(t->id)});
                }
            } else if (slot.type == OBJ_VF) {
                for (const VFDef* t = (const VFDef*)slot.definition; t->id > 0; ++t)
                    out.push_back({t->page, at + " left tab " + std::to_string(t->id)});
            } else if (slot.type == OBJ_ST) {
                int n = 0;
                for (const StatusDef* d = (const StatusDef*)slot.definition; d->id > 0; ++d, ++n) {
                    const PageId id = ST_JumpPage((uint32_t)d->jump);
                    if (id >> 24)
                        out.push_back({id, at + " pane " + std::to_string(n)});
                }
            }
        }
    }
    GL_NowTree = savedTree;
    GL_NowPage = savedPage;
}

// The ids the program's lists name.
void listedIds(std::vector<Named>& out)
{
    Page_ResetState();
    for (const TopMenuRow* t = TopMenu; t->name; ++t)
        out.push_back({t->page, std::string("top menu ") + t->name});
    for (const PageId* p = Page_NotUserPages; *p; ++p)
        out.push_back({*p, "pages kept out of the histories"});
    for (const uint32_t* p = SetupMenu_NeverLockable; *p; ++p)
        out.push_back({*p, "set-up lock table"});
    for (int i = 0; i < SECRET_MENUS_MAX; ++i)
        out.push_back({secret_menus[i].id, "service list"});
}

const PageRecord* rowOf(PageId id)
{
    for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r)
        if (r->id == id)
            return r;
    return nullptr;
}

bool notYetBuilt(PageId id)
{
    for (const PageId* n = PageTable_NotYetBuilt; *n; ++n)
        if (*n == id)
            return true;
    return false;
}

// The installations the page lookup tells apart, each from a clean start.
struct Installation {
    const char* what;
    std::function<void()> set;
};

DeviceRecord g_swr[2], g_fxu[2];

void cleanStart() { LookupTest_CleanConfig(); }

// A switcher of this model type as my first (and only) one.
void switcher(int type)
{
    memset(&g_swr[0], 0, sizeof g_swr[0]);
    strcpy(g_swr[0].name, "SWR1");
    g_swr[0].model_type = type;
    DEV_MySwr[0] = &g_swr[0];
    SYS_MySwrMax = 1;
    SYS_RefSwrType = SYS_TargetSwrType = type;
}

const Installation kInstallations[] = {
    {"no processors", [] {}},
    {"switcher type 1", [] { switcher(1); }},
    {"switcher type 0x10, new frame memory", [] { switcher(0x10); SYS_FmemV6 = 1; }},
    {"switcher type 0x40, new frame memory, 3D", [] { switcher(0x40); SYS_FmemV6 = 1; SYS_3DMode = 1; }},
    {"switcher type 0x100", [] { switcher(0x100); }},
    {"switcher type 0x200, new frame memory", [] { switcher(0x200); SYS_FmemV6 = 1; }},
    {"effects unit model 5", [] { switcher(1); GL_FxuModel[0] = 5; }},
    {"effects unit model 2", [] { switcher(0x40); GL_FxuModel[0] = 2; GL_FxuSdiIF[0] = 1; }},
    {"switcher type 0x40 with format converter boards", [] { switcher(0x40); GL_FCBoard[0] = GL_FCBoard[1] = 1; }},
    {"Install's row of a switcher type 1 selected", [] {
         switcher(1);
         strcpy(Install[0].name, "SWR1");
         InstallMax = 1;
         InstallSelect = 0;
     }},
};

// What the change of page's substitutions and the lookup's stages make of the id in the
// installation on hand: 0 refused, else the working id of the exact search.
PageId lookedUp(PageId id)
{
    id = PageLookup_Remap(PageRules_Apply(id));
    if (id)
        id = PageLookup_Refuse(id);
    return id;
}

}  // namespace

TEST(PageTableWalk, EveryNamedIdIsARowARemapToARowOrListedAsNotBuilt)
{
    PageId bad = 0;
    ASSERT_GE(PageTable_Assemble(&bad), 1) << hex(bad);
    Page_SetTable(PageTable);
    std::vector<Named> named;
    pageObjects(named);
    listedIds(named);
    std::map<PageId, std::string> firstBy;
    for (const Named& n : named)
        firstBy.emplace(n.id, n.by);

    std::map<std::string, std::set<std::string>> faults;
    for (const auto& [requested, by] : firstBy) {
        PageId id = requested;
        if (((id >> 16) & 0xF) == 0xF) {  // the tab last used: any tab of the page
            for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r)
                if ((r->id & ~0x000F0000u) == (id & ~0x000F0000u)) {
                    id = r->id;
                    break;
                }
        }
        if (notYetBuilt(id))
            continue;
        bool shown = false;
        for (const Installation& in : kInstallations) {
            cleanStart();
            in.set();
            const PageId to = lookedUp(id);
            if (!to)
                continue;
            if (rowOf(to) || notYetBuilt(to))
                shown = shown || rowOf(to);
            else
                faults[hex(requested) + " (" + by + ")"].insert(in.what + std::string(": ") + hex(to));
        }
        if (!shown && !faults.count(hex(requested) + " (" + by + ")"))
            faults[hex(requested) + " (" + by + ")"].insert("never a row");
    }
    cleanStart();
    Page_SetTable(nullptr);
    std::string text;
    for (const auto& [what, where] : faults) {
        text += what + ":";
        for (const auto& w : where)
            text += " [" + w + "]";
        text += "\n";
    }
    EXPECT_EQ(text, "");
}

namespace {

// The README's list of what kw4 does not do yet.
std::string notDoneYet()
{
    std::ifstream in(std::string(PANEL_SOURCE_DIR) + "/README.md");
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const size_t from = text.find("## What it does not do yet");
    if (from == std::string::npos)
        return "";
    const size_t to = text.find("\n## ", from + 1);
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// The page number as the operator types it: "7311.99", "1273".
std::string number(PageId id)
{
    char b[16];
    if (id & 0xFFFF)
        snprintf(b, sizeof b, "%04X.%X", id >> 16, id & 0xFFFF);
    else
        snprintf(b, sizeof b, "%04X", id >> 16);
    return b;
}

bool wordIn(const std::string& text, const std::string& word)
{
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const char before = at ? text[at - 1] : ' ';
        const char after = at + word.size() < text.size() ? text[at + word.size()] : ' ';
        if (!isalnum((unsigned char)before) && before != '.' && !isalnum((unsigned char)after) &&
            !(after == '.' && at + word.size() + 1 < text.size() && isdigit((unsigned char)text[at + word.size() + 1])))
            return true;
    }
    return false;
}

}  // namespace

// Every page left out is named by something (else it is no longer needed on the list) and has
// its number in the README's list of what kw4 does not do yet.
TEST(PageTableWalk, EveryPageLeftOutIsNamedAndInTheReadme)
{
    PageId bad = 0;
    ASSERT_GE(PageTable_Assemble(&bad), 1) << hex(bad);
    std::vector<Named> named;
    pageObjects(named);
    listedIds(named);
    std::set<PageId> ids;
    for (const Named& n : named)
        ids.insert(n.id);
    const std::string readme = notDoneYet();
    ASSERT_NE(readme, "");
    int n = 0;
    for (const PageId* p = PageTable_NotYetBuilt; *p; ++p, ++n) {
        EXPECT_TRUE(ids.count(*p)) << hex(*p) << " is named by nothing";
        EXPECT_TRUE(wordIn(readme, number(*p))) << number(*p) << " has no line in the README";
    }
    EXPECT_GE(n, 14);
}

namespace {

// Enters the number in the page-jump window, again while the gate of the hidden pages refuses
// it (three entries in one opening at most). The page it asks for, 0 when it stays refused.
PageId padEntry(const std::string& entry)
{
    static const std::set<std::string> kHidden = {"5827",   "5829",   "2953",   "6319",   "6319.1",
                                                  "6319.2", "6319.3", "6319.4", "6319.9", "7046.36"};
    EXPECT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
    for (int attempt = 0; attempt < (kHidden.count(entry) ? 3 : 1); ++attempt) {
        for (char c : entry)
            win_shift_in(InputNum, c);
        GL_CreatePage = 0;
        if (W.quit(0) == 0) {
            const PageId asked = GL_CreatePage;
            GL_CreatePage = 0;
            return asked;
        }
    }
    CloseWindow();
    return 0;
}

int cantFind(Kw4Harness& h, PageId id) { return LookupTest_CantFind(h, id); }

}  // namespace

// The page-jump window over every row of the page table: each row's number opens it, unless
// the window refuses it for a reason its rules give (the number is never let through, or the
// installation has no such module or model), or the page lookup shows another row for it or
// none in this installation (logged). The hidden pages open on the third entry; the Multi
// Function Module pages open once the panel reports its multi-function work pad, when the Link/
// Program Button hub also shows their button.
TEST(PageTableWalk, ThePageJumpWindowOpensEveryRowItsRulesLetThrough)
{
    Page_SetTable(nullptr);
    Kw4Harness h(Kw4Harness::defaultIni() + "LogFileName=/var/log2/kw4.log\n");
    h.start();
    h.finishStartup();
    SYS_PnlMFFP = 0;
    std::map<std::string, std::vector<std::string>> refused;
    auto walk = [&] {
        refused.clear();
        for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r) {
            const std::string entry = number(r->id);
            const PageRecord* found = SearchPageTable(r->id);
            std::string why;
            if (entry == "5829.1")
                why = "never let through";
            else if ((SYS_RefSwrType == 512 || SYS_RefSwrType == 1024) &&
                     (entry == "2414" || entry == "2424" || entry == "2431"))
                why = "not on this switcher";
            else if (SYS_RefSwrType != 512 && SYS_RefSwrType != 1024 && entry == "2451")
                why = "not on this switcher";
            else if (!SYS_PnlMFFP && entry.compare(0, 6, "7321.2") == 0 && entry.size() == 7 && entry[6] <= '3')
                why = "no multi-function work pad";
            else if (!found)
                why = "no page in this installation";
            else if (found != r)
                why = "shown as " + hex(found->id);
            const int logged = cantFind(h, r->id);
            const PageId asked = padEntry(entry);
            if (why.empty() || why.compare(0, 8, "shown as") == 0) {
                EXPECT_EQ(asked, r->id) << entry << " " << why;
            } else {
                EXPECT_EQ(asked, 0u) << entry << " (" << why << ")";
                if (why == "no page in this installation")
                    EXPECT_EQ(cantFind(h, r->id), logged + 1) << entry;
            }
            if (!why.empty())
                refused[why].push_back(entry);
        }
    };
    walk();
    // The hidden service pages pass the gate on the third entry.
    for (const char* hidden : {"5827", "5829", "2953", "6319.1", "6319.2", "7046.36"})
        EXPECT_NE(padEntry(hidden), 0u) << hidden;
    EXPECT_EQ(refused["never let through"], std::vector<std::string>{"5829.1"});
    EXPECT_EQ(refused["no multi-function work pad"],
              (std::vector<std::string>{"7321.20", "7321.21", "7321.22", "7321.23"}));
    // A panel with the multi-function work pad (module code 43) reports it: the window lets its
    // pages through, the hub shows their button.
    SendDummyTally("Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@0",
                   "43,00,00,00,00,00,00,00");
    ASSERT_EQ(SYS_PnlMFFP, 1);
    EXPECT_EQ(padEntry("7321.20"), 0x73210020u);
    ASSERT_EQ(CreatePage(0x73210008), 0);
    h.pass(3);
    EXPECT_EQ(BT_GetVisible(20), BTE_ENABLED);
    SYS_PnlMFFP = 0;
    ASSERT_EQ(CreatePage(0x73210008), 0);
    h.pass(3);
    EXPECT_EQ(BT_GetVisible(20), BTE_CUTOFF);
    std::string summary;
    for (const auto& [why, entries] : refused) {
        summary += why + ":";
        for (const auto& e : entries)
            summary += " " + e;
        summary += "\n";
    }
    printf("%s", summary.c_str());
}

// The Status menu's first page: the FXU Status page in the layout of the reference switcher,
// its channel table drawn once the report and every transition type have come.
TEST(PageTableWalk, TheStatusMenuOpensTheFxuStatusPage)
{
    Page_SetTable(nullptr);
    Kw4Harness h;
    h.start();
    h.finishStartup();
    SendDummyTally("TopMenu", "Status");
    h.pass(3);
    EXPECT_EQ(GL_NowPage, 0x33110000u);
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Page->id, SYS_RefSwrType == 0x100 ? 0x33110200u : 0x33110100u);
    EXPECT_STREQ(Page->names[0], "Status");
    ASSERT_GT(Status[0].id, 0);
    ASSERT_LE(Status[1].id, 0);
    const StatusPane& pane = Status[0];
    const int slots = SYS_RefSwrType == 0x100 ? 33 : 41;
    for (int k = 0; k < slots; ++k) {
        std::string value = "MIX";
        if (k == 0)
            value = "1018FFFFFFFFFFFF_1";  // channel 1: M/E-1 Key1 on air, channel 2: its transition
        else if (k == 1 + 1)
            value = "FXU Wipe";
        SendMessage(MSG_TALLY, (MsgArg)pane.path[k], (MsgArg)value.c_str(), Hash(pane.path[k]), 0);
    }
    h.pass(3);
    panetest::savePng("status_fxu");
    // Row 1 marked (on air), row 2 taken, row 3 free: their fills.
    auto at = [](int x, int y) { return panetest::rgb(x, y); };
    const int x = pane.x1 + 30, row1 = pane.y1 + 26 + 12;
    EXPECT_NE(at(x, row1), at(x, row1 + 25));
    EXPECT_NE(at(x, row1 + 25), at(x, row1 + 50));
}
