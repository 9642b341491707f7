// PageTable as the page groups assemble it: unique ids, the top menu first, every slot's table
// present, every jump and tab target built (or listed as not yet built); and the assembly's
// refusal of a duplicate id.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/page.h"
#include "support/kw4harness.h"
#include "tables/pagegroups.h"
#include "tables/pagetable.h"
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
// 19 to 16), a row of the same page with any tab; else it must be listed as not yet built.
bool targetThere(const PageRecord* rows, const PageId* notYetBuilt, PageId id)
{
    const PageId mask = ((id >> 16) & 0xF) == 0xF ? ~(PageId)0x000F0000 : ~(PageId)0;
    for (const PageRecord* r = rows; r->id != PAGE_END; ++r)
        if ((r->id & mask) == (id & mask))
            return true;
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
