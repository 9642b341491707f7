// PageTable as the page groups assemble it: unique ids, the top menu first, every slot's table
// present, every jump and tab target built (or listed as not yet built); and the assembly's
// refusal of a duplicate id.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <algorithm>

#include "app/page.h"
#include "app/pagelookup.h"
#include "draw/window_internal.h"
#include "support/kw4harness.h"
#include "support/procs.h"
#include "gui/tables/lookup_support.h"
#include "pages/pagegroups.h"
#include "tables/pagetable.h"
#include "pages/file/fieldinvert.h"
#include "pages/file/xport.h"
#include "pages/me/me_key.h"
#include "widgets/rows.h"

namespace {

std::string hex(PageId id)
{
    char b[16];
    snprintf(b, sizeof b, "%08X", id);
    return b;
}

bool isJump(int type)
{
    return type == BTT_JUMP || type == BTT_TENKEY || type == BTT_KEYBOARD || type == BTT_POPUP;
}

// A target is there when a row has its id, or, for a request of the last-used tab (0xF in bits
// 19 to 16), a row of the same page with any tab, or, for a request without a configuration
// variant (bits 15 to 8 clear) that the page lookup turns into one, a row of any variant; else
// it must be listed as not yet built.
bool targetThere(const PageRecord* rows, const PageId* notYetBuilt, PageId id)
{
    if (id == 0x71440102)
        id = 0x71440002;  // the page change's name of the menu macro editor
    PageId mask = ((id >> 16) & 0xF) == 0xF ? ~(PageId)0x000F0000 : ~(PageId)0;
    const bool variants = (id & 0xFF00) == 0;
    for (const PageRecord* r = rows; r->id != PAGE_END; ++r)
        if ((r->id & mask) == (id & mask) || (variants && (r->id & mask & ~(PageId)0xFF00) == (id & mask)))
            return true;
    // A request the page lookup replaces by a configuration variant (bits 15 to 8) is there
    // when that lookup finds a row for it now.
    if ((id & 0xFF00) == 0) {
        PageRecord* const saved = PageTableRows;
        PageTableRows = const_cast<PageRecord*>(rows);
        const bool found = SearchPageTable(id) != nullptr;
        PageTableRows = saved;
        if (found)
            return true;
    }
    for (const PageId* n = notYetBuilt; *n; ++n)
        if (*n == id)
            return true;
    return false;
}

// Every fault of the table, one text each; empty for a sound table.
std::vector<std::string> tableFaults(const PageRecord* rows, const PageId* notYetBuilt)
{
    std::vector<std::string> faults;
    std::set<PageId> seen;
    auto target = [&](PageId page, PageId id, const std::string& what) {
        if (!targetThere(rows, notYetBuilt, id))
            faults.push_back(hex(page) + " " + what + " to missing " + hex(id));
    };
    for (const PageRecord* r = rows; r->id != PAGE_END; ++r) {
        const std::string page = hex(r->id);
        if (!seen.insert(r->id).second)
            faults.push_back(page + " twice");
        for (int s = 0; s < 8 && r->slots[s].type > 0; ++s) {
            const ObjectSlot& slot = r->slots[s];
            const std::string at = page + " slot " + std::to_string(s);
            if (!Object_Funcs(slot.type)) {
                faults.push_back(at + " unknown type " + std::to_string(slot.type));
                continue;
            }
            // The engineering text and the error list take no table; every other type does.
            if (slot.type == OBJ_DEBUG || slot.type == OBJ_ERR)
                continue;
            if (!slot.definition) {
                faults.push_back(at + " has no table");
                continue;
            }
            if (slot.type == OBJ_BT) {
                const ButtonDef* b = static_cast<const ButtonDef*>(slot.definition);
                for (int i = 0; i < BT_MAX && b[i].id > 0; ++i) {
                    if (!isJump(b[i].type))
                        continue;
                    // A LOCAL jump is the page procedure's: it chooses the target by state.
                    if (b[i].command[0] && strncmp(b[i].command[0], "LOCAL", 5) == 0)
                        continue;
                    const char* c = b[i].command[0] ? strchr(b[i].command[0], '#') : nullptr;
                    PageId id;
                    bool relative;
                    if (!c || !BT_ParsePageId(c + 1, &id, &relative))
                        faults.push_back(at + " button " + std::to_string(b[i].id) + " bad page");
                    else if (!relative)  // relative ones depend on the bank shown
                        target(r->id, id, "button " + std::to_string(b[i].id));
                }
            } else if (slot.type == OBJ_HF) {
                const HFDef* t = static_cast<const HFDef*>(slot.definition);
                for (int i = 0; i < 8 && t[i].id > 0; ++i)
                    target(r->id, t[i].page, "bottom tab " + std::to_string(t[i].id));
            } else if (slot.type == OBJ_VF) {
                const VFDef* t = static_cast<const VFDef*>(slot.definition);
                for (int i = 0; i < 15 && t[i].id > 0; ++i)
                    target(r->id, t[i].page, "left tab " + std::to_string(t[i].id));
            }
        }
    }
    return faults;
}

std::string joined(const std::vector<std::string>& v)
{
    std::string s;
    for (const auto& t : v)
        s += t + "\n";
    return s;
}

}  // namespace

TEST(PageTableTest, AssembledTableIsSoundAndStartsWithTheTopMenu)
{
    PageId bad = 0;
    const int rows = PageTable_Assemble(&bad);
    ASSERT_GE(rows, 1) << "page " << hex(bad);
    EXPECT_EQ(rows, PageTable_Rows());
    EXPECT_EQ(PageTable[0].id, 0x00110000u);
    EXPECT_STREQ(PageTable[0].names[0], "Top");
    EXPECT_EQ(PageTable[rows].id, PAGE_END);
    EXPECT_EQ(joined(tableFaults(PageTable, PageTable_NotYetBuilt)), "");
    for (const PageId* n = PageTable_NotYetBuilt; *n; ++n)
        for (int i = 0; i < rows; ++i)
            EXPECT_NE(PageTable[i].id, *n) << "built now: take it off PageTable_NotYetBuilt";
    // The count the finished menu program has: 1518 once every group is in.
    printf("PageTable: %d of %d rows\n", rows, PAGE_TABLE_ROWS);
    RecordProperty("rows", rows);
    EXPECT_LE(rows, PAGE_TABLE_ROWS);
}

// The checks themselves, on a small table holding one of each fault.
namespace {
ProcDef pc_fixture = {nullptr, nullptr};
ButtonDef bt_fixture[] = {
    BT_JUMPTO(1, "Built", nullptr, BT_RECT(100, 100, 183, 157), "11110000"),
    BT_JUMPTO(2, "Missing", nullptr, BT_RECT(200, 100, 283, 157), "11990000"),
    BT_JUMPTO(3, "Later", nullptr, BT_RECT(300, 100, 383, 157), "11980000"),
    BT_JUMPTO(4, "Bank", nullptr, BT_RECT(400, 100, 483, 157), "+00310000"),
    BT_JUMPTO(5, "Typo", nullptr, BT_RECT(500, 100, 583, 157), "11z10000"),
    BT_JUMPTO(6, "LastTab", nullptr, BT_RECT(600, 100, 683, 157), "111F0000"),
    BT_BUTTON(7, "Toggle", nullptr, BTT_TOGGLE, BT_RECT(100, 200, 183, 257), "Fix@Toggle#"),
    BT_END,
};
HFDef hf_fixture[] = {
    HF_ROW(1, "Key1", 0x11110000),
    HF_ROW(2, "Key9", 0x11190000),
    HF_END,
};
VFDef vf_fixture[] = {
    VF_ROW(1, "Tab1", 0x11110000, nullptr),
    VF_ROW(2, "Tab7", 0x11170000, nullptr),
    VF_END,
};
PageRecord fixtureRows[] = {
    PAGE_ROW(0x00110000, PAGE_NAMES("Top"), PAGE_SLOTS()),
    PAGE_ROW(0x11110000, PAGE_NAMES("M/E-1", "Key1"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BT, bt_fixture, 0), PAGE_SLOT(OBJ_HF, hf_fixture, 1),
                        PAGE_SLOT(OBJ_VF, vf_fixture, 1), PAGE_SLOT(OBJ_ERR, nullptr, 0),
                        PAGE_SLOT(OBJ_PC, &pc_fixture, 0))),
    PAGE_ROW(0x11120000, PAGE_NAMES("M/E-1", "Key2"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BT, nullptr, 0), PAGE_SLOT(17, &pc_fixture, 0))),
    PAGE_ROW(0x11120000, PAGE_NAMES("M/E-1", "Key2"), PAGE_SLOTS()),
    PAGE_ROWS_END,
};
const PageId kLater[] = {0x11980000, 0};
}  // namespace

TEST(PageTableTest, ChecksFindEachFaultOfATable)
{
    EXPECT_EQ(joined(tableFaults(fixtureRows, kLater)),
              "11110000 button 2 to missing 11990000\n"
              "11110000 slot 0 button 5 bad page\n"
              "11110000 bottom tab 2 to missing 11190000\n"
              "11110000 left tab 2 to missing 11170000\n"
              "11120000 slot 0 has no table\n"
              "11120000 slot 1 unknown type 17\n"
              "11120000 twice\n");
}

namespace {
const PageRecord groupA[] = {
    PAGE_ROW(0x00110000, PAGE_NAMES("Top"), PAGE_SLOTS()),
    PAGE_ROW(0x11110000, PAGE_NAMES("M/E-1"), PAGE_SLOTS()),
    PAGE_ROWS_END,
};
const PageRecord groupB[] = {
    PAGE_ROW(0x12110000, PAGE_NAMES("M/E-2"), PAGE_SLOTS()),
    PAGE_ROWS_END,
};
const PageRecord groupAgain[] = {
    PAGE_ROW(0x13110000, PAGE_NAMES("M/E-3"), PAGE_SLOTS()),
    PAGE_ROW(0x11110000, PAGE_NAMES("M/E-1 again"), PAGE_SLOTS()),
    PAGE_ROWS_END,
};
}  // namespace

TEST(PageTableTest, AssemblyKeepsGroupOrderAndRefusesADuplicateOrOverflow)
{
    PageRecord out[5];
    PageId bad = 0;
    {
        const PageRecord* const groups[] = {groupA, groupB};
        ASSERT_EQ(PageTable_AssembleInto(out, 4, groups, 2, &bad), 3);
        EXPECT_EQ(out[0].id, 0x00110000u);
        EXPECT_EQ(out[1].id, 0x11110000u);
        EXPECT_EQ(out[2].id, 0x12110000u);
        EXPECT_EQ(out[3].id, PAGE_END);
    }
    {
        // A second row of an id is never shown silently: the whole table is refused.
        const PageRecord* const groups[] = {groupA, groupB, groupAgain};
        EXPECT_EQ(PageTable_AssembleInto(out, 4, groups, 3, &bad), -1);
        EXPECT_EQ(bad, 0x11110000u);
        EXPECT_EQ(out[0].id, PAGE_END);
    }
    {
        const PageRecord* const groups[] = {groupA, groupB};
        EXPECT_EQ(PageTable_AssembleInto(out, 2, groups, 2, &bad), -1);
        EXPECT_EQ(bad, 0x12110000u);  // the first row that did not fit
        EXPECT_EQ(out[0].id, PAGE_END);
    }
}

TEST(PageTableTest, Kw4StartsOnTheTopMenuOfTheAssembledTable)
{
    Page_SetTable(nullptr);
    Kw4Harness h;
    h.start();
    EXPECT_EQ(GL_NowPage, 0x00110000u);
    EXPECT_EQ(Page, &PageTable[0]);
    EXPECT_GE(PageTable_Rows(), 1);
}

// ---- The M/E key pages: 12 pages for each of the 16 keys, each reachable from its key's Type
// page and by page jump.
namespace {

struct KeyOf {
    int bank, key;
};
// Bank and key of a menu path (-1 when not one of the tables).
KeyOf keyOf(const PageRecord& r)
{
    static const char* const banks[] = {"M/E-1", "M/E-2", "M/E-3", "PGM/PST"};
    KeyOf k{-1, -1};
    for (int b = 0; b < 4; ++b)
        if (r.names[0] && strcmp(r.names[0], banks[b]) == 0)
            k.bank = b;
    for (int i = 0; i < 4; ++i) {
        const std::string want = std::string(k.bank == 3 ? "DSK" : "Key") + std::to_string(i + 1);
        if (r.names[1] && want == r.names[1])
            k.key = i;
    }
    return k;
}

const PageRecord* findRow(const PageRecord* rows, PageId id)
{
    for (const PageRecord* r = rows; r->id != PAGE_END; ++r)
        if (r->id == id)
            return r;
    return nullptr;
}

}  // namespace

TEST(PageTableTest, MeKeyGroupHas192RowsOnTheirMenuPaths)
{
    static const PageId kFamilies[] = {0x11110000, 0x11110001, 0x11110002, 0x11120000,
                                       0x11120001, 0x11120002, 0x11120003, 0x11120004,
                                       0x11130000, 0x11130001, 0x11140000, 0x11170000};
    std::set<PageId> ids;
    int n = 0;
    for (const PageRecord* r = PageRows_MeKey; r->id != PAGE_END; ++r, ++n) {
        EXPECT_TRUE(ids.insert(r->id).second) << hex(r->id);
        const KeyOf k = keyOf(*r);
        ASSERT_GE(k.bank, 0) << hex(r->id);
        ASSERT_GE(k.key, 0) << hex(r->id);
        ASSERT_NE(r->names[2], nullptr) << hex(r->id);
        // The id is its family's M/E-1 Key1 id moved to the bank and key of its path.
        const PageId family = r->id - (PageId)k.bank * 0x1000000 - (PageId)k.key * 0x100000;
        EXPECT_NE(std::find(std::begin(kFamilies), std::end(kFamilies), family), std::end(kFamilies))
            << hex(r->id);
        // The left tabs of the bank, lit at the key.
        EXPECT_EQ(r->slots[1].type, OBJ_VF);
        EXPECT_EQ(r->slots[1].argument, k.key + 1) << hex(r->id);
        EXPECT_EQ(r->slots[2].type, OBJ_HF);
        EXPECT_EQ(r->slots[2].argument, (int)((r->id >> 16) & 0xF)) << hex(r->id);
    }
    EXPECT_EQ(n, 192);
    EXPECT_STREQ(findRow(PageRows_MeKey, 0x14320004)->names[1], "DSK3");
    EXPECT_STREQ(findRow(PageRows_MeKey, 0x14320004)->names[3], "Key Delay Mode");
    EXPECT_STREQ(findRow(PageRows_MeKey, 0x12220002)->names[4], "Mix Ptn Select");
}

TEST(PageTableTest, EveryKeyPageIsReachedFromItsTypePageAndByPageJump)
{
    PageId bad = 0;
    ASSERT_GE(PageTable_Assemble(&bad), 1) << hex(bad);
    // The key pages' own LOCAL jumps (the controllers pick them by state) and the Edge page's
    // second button set (chosen by the model).
    const struct {
        PageId from, to;
    } local[] = {{0x11110000, 0x11110002}, {0x11110002, 0x11120002}, {0x11120003, 0x11120002}};
    for (const PageRecord* start = PageRows_MeKey; start->id != PAGE_END; ++start) {
        if ((start->id & 0x000FFFFF) != 0x00010000)  // the Type pages
            continue;
        const PageId offset = start->id - 0x11110000;
        std::set<PageId> seen{start->id};
        std::vector<PageId> todo{start->id};
        while (!todo.empty()) {
            const PageRecord* r = findRow(PageTable, todo.back());
            todo.pop_back();
            ASSERT_NE(r, nullptr);
            std::vector<PageId> next;
            for (int s = 0; s < 8 && r->slots[s].type > 0; ++s) {
                const ObjectSlot& slot = r->slots[s];
                if (slot.type == OBJ_HF)
                    for (const HFDef* t = (const HFDef*)slot.definition; t->id > 0; ++t)
                        next.push_back(t->page + offset);
                if (slot.type != OBJ_BT)
                    continue;
                const bool edge = r->id - offset == 0x11120000;
                const ButtonDef* sets[2] = {(const ButtonDef*)slot.definition, edge ? bt_me_key_edge2 : nullptr};
                for (const ButtonDef* b : sets)
                    for (; b && b->id > 0; ++b) {
                        PageId id;
                        bool relative;
                        const char* c = b->command[0] ? strchr(b->command[0], '#') : nullptr;
                        if (b->type == BTT_JUMP && c && BT_ParsePageId(c + 1, &id, &relative) && relative)
                            next.push_back(id + offset);
                    }
            }
            for (const auto& l : local)
                if (l.from + offset == r->id)
                    next.push_back(l.to + offset);
            for (PageId id : next)
                if (findRow(PageTable, id) && seen.insert(id).second)
                    todo.push_back(id);
        }
        int family = 0;
        for (const PageRecord* r = PageRows_MeKey; r->id != PAGE_END; ++r) {
            if (((r->id - offset) & 0xFFF00000) != 0x11100000)
                continue;
            ++family;
            EXPECT_TRUE(seen.count(r->id)) << hex(r->id) << " from " << hex(start->id);
            // The page-jump window's field for it: four digits, a dot, the sub-page.
            char field[16];
            snprintf(field, sizeof field, "%04X.%02X", r->id >> 16, r->id & 0xFFFF);
            EXPECT_EQ(win_field_page_id(field), r->id) << field;
        }
        EXPECT_EQ(family, 12) << hex(start->id);
    }
    EXPECT_EQ(win_field_page_id("1112.03"), 0x11120003u);
    EXPECT_NE(findRow(PageTable, 0x11120003), nullptr);
}

// The Key Signal Select rows: 32, one a key and layout, unique; layout B sits below its key's
// Type page (whose Signal Select requests it) and both are named by their page-jump field; the
// Side Flags pages' jump and the Xpt Assign sub-pages are built and off the not-built list.
TEST(PageTableTest, KeySignalSelectAndXptAssignSubPagesAreBuilt)
{
    PageId bad = 0;
    ASSERT_GE(PageTable_Assemble(&bad), 1) << hex(bad);
    std::set<PageId> ids;
    for (const PageRecord* r = PageRows_MeFillSource; r->id != PAGE_END; ++r) {
        EXPECT_TRUE(ids.insert(r->id).second) << hex(r->id);
        const KeyOf k = keyOf(*r);
        ASSERT_GE(k.bank, 0) << hex(r->id);
        ASSERT_GE(k.key, 0) << hex(r->id);
        const PageId offset = (PageId)k.bank * 0x1000000 + (PageId)k.key * 0x100000;
        const bool b = (r->id & 0xFFFF) == 0x0003;
        EXPECT_EQ(r->id - offset, b ? 0x11110003u : 0x11100000u) << hex(r->id);
        if (b) {
            EXPECT_STREQ(r->names[2], "Type") << hex(r->id);
            EXPECT_NE(findRow(PageTable, 0x11110000 + offset), nullptr) << hex(r->id);
        }
        char field[16];
        if (b)
            snprintf(field, sizeof field, "%04X.%02X", r->id >> 16, r->id & 0xFFFF);
        else
            snprintf(field, sizeof field, "%04X", r->id >> 16);
        EXPECT_EQ(win_field_page_id(field), r->id) << field;
    }
    EXPECT_EQ(ids.size(), 32u);
    EXPECT_EQ(win_field_page_id("1111.03"), 0x11110003u);
    for (PageId id : {0x11110003u, 0x14410003u, 0x13200000u, 0x73220005u, 0x73220006u, 0x73220008u, 0x73220009u,
                      0x73220010u, 0x73220011u}) {
        EXPECT_NE(findRow(PageTable, id), nullptr) << hex(id);
        for (const PageId* n = PageTable_NotYetBuilt; *n; ++n)
            EXPECT_NE(*n, id) << hex(id);
    }
}

namespace {

// Every page of the assembled table is reached by the page-jump window: its field (four digits,
// and a dot with the sub-page when it has one) names exactly that page.
TEST(PageTableTest, EveryPageIsNamedByItsPageJumpField)
{
    PageId bad = 0;
    ASSERT_GE(PageTable_Assemble(&bad), 1) << hex(bad);
    int checked = 0;
    for (const PageRecord* r = PageTable; r->id != PAGE_END; ++r) {
        char field[16];
        if (r->id & 0xFFFF)
            snprintf(field, sizeof field, "%04X.%02X", r->id >> 16, r->id & 0xFFFF);
        else
            snprintf(field, sizeof field, "%04X", r->id >> 16);
        EXPECT_EQ(win_field_page_id(field), r->id) << field;
        ++checked;
    }
    EXPECT_GT(checked, 800);
}

}  // namespace

// Controllers that the program keeps although no record names them: a record built around
// them presents them (their own tests do so).
TEST(PageTableTest, ControllersWithoutRecordsStayUnnamed)
{
    struct Hidden {
        const char* name;
        const ProcDef* pc;
    };
    const Hidden hidden[] = {{"pc_file_fieldinvert", &pc_file_fieldinvert}, {"pc_file_xport", &pc_file_xport}};
    PageId bad = 0;
    const int rows = PageTable_Assemble(&bad);
    ASSERT_GE(rows, 1);
    for (const Hidden& h : hidden) {
        EXPECT_NE(h.pc->proc, nullptr) << h.name;
        EXPECT_NE(h.pc->create, nullptr) << h.name;
        for (int i = 0; i < rows; ++i)
            for (const ObjectSlot& s : PageTable[i].slots)
                EXPECT_FALSE(s.type == OBJ_PC && s.definition == static_cast<const void*>(h.pc)) << h.name << " named by " << hex(PageTable[i].id);
    }
}

// The M/E Misc Key Priority and Next Key Priority pages and the Key Frame Path page have no
// record: every way in to them (status panes, tabs, the key pages' Key Priority button, the
// page-jump window) logs "Can't find ID" and leaves the page on screen as it was.
TEST(PageTableTest, PagesWithoutARecordKeepThePageOnScreen)
{
    const PageId unbuilt[] = {0x11730000, 0x11740000, 0x61130000};
    for (PageId id : unbuilt) {
        bool listed = false;
        for (const PageId* n = PageTable_NotYetBuilt; *n; ++n)
            listed = listed || *n == id;
        EXPECT_TRUE(listed) << hex(id);
    }
    Page_SetTable(nullptr);
    Kw4Harness h(Kw4Harness::defaultIni() + "LogFileName=/var/log2/kw4.log\n");
    h.start();
    h.finishStartup();
    auto click = [&](int x, int y) {
        h.pass(20, 10);
        Kw4Harness::mouseDown(x, y);
        Kw4Harness::mouseUp(x, y);
        h.pass(3, 10);
    };
    auto logged = [&](PageId id) { return LookupTest_CantFind(h, id); };
    const struct {
        const char* way;
        PageId from;
        int x, y;
        PageId asked;
    } ways[] = {
        {"Misc pane Key Priority", 0x11710000, 350, 120, 0x11730000},
        {"Misc pane Next Key Priority", 0x12710000, 450, 120, 0x12740000},
        {"Misc bottom tab 3", 0x11710000, 101 + 2 * 86 + 42, 563, 0x11730000},
        {"Misc bottom tab 4", 0x13710000, 101 + 3 * 86 + 42, 563, 0x13740000},
        {"Key Type button 37", 0x12110000, 154 + 98 * 4, 216 + 88 * 2, 0x12730000},
        {"Key Frame bottom tab 3", 0x61110000, 101 + 2 * 86 + 42, 563, 0x61130000},
    };
    for (const auto& w : ways) {
        ASSERT_EQ(CreatePage(w.from), 0) << w.way;
        h.pass(3);
        const int before = logged(w.asked);
        const PageRecord* shown = Page;
        click(w.x, w.y);
        EXPECT_EQ(GL_NowPage, w.from) << w.way;
        EXPECT_EQ(Page, shown) << w.way;
        EXPECT_EQ(logged(w.asked), before + 1) << w.way;
    }
    for (PageId id : unbuilt)
        EXPECT_EQ(CreatePage(id), -1) << hex(id);
}
