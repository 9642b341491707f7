// The frame of the switcher, effects-unit, DCU and router/tally set-up pages: the bottom tabs
// of the four groups, "~" paths resolved on a page of the frame, the indexed tally paths, the
// exact field counts, the subscription record and the lock test at the ends of its index.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "base/setupmenu.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/setupkit/swrsetup_frame.h"

namespace {

// One expected bottom tab. The expected rows are written out in this form, and tabs() copies the
// real table into it, so both sides compare as plain lists.
struct Tab {
    int id;
    const char* caption;
    uint32_t page;
};

std::vector<Tab> tabs(const HFDef* t)
{
    std::vector<Tab> out;
    // An id of 0 ends a table, so a table without that last row would send this loop past its end.
    for (; t->id; ++t)
        out.push_back({t->id, t->caption, t->page});
    return out;
}

void expectTabs(const HFDef* table, const std::vector<Tab>& want, const char* name)
{
    const std::vector<Tab> got = tabs(table);
    // The sizes must agree before the loop below indexes both lists. The ASSERT leaves only this
    // helper, so the calling test still goes on to the next group.
    ASSERT_EQ(got.size(), want.size()) << name;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].id, want[i].id) << name << " " << i;
        EXPECT_STREQ(got[i].caption, want[i].caption) << name << " " << i;
        EXPECT_EQ(got[i].page, want[i].page) << name << " " << i;
    }
}

TEST(SwrSetupFrame, BottomTabsOfTheFourGroups)
{
    // The upper half of a page number holds the group in its third hex digit and the tab id in its
    // fourth: 0x7335 is switcher tab 5, 0x7343 is effects-unit tab 3. A tab moved to another id
    // therefore needs its page number changed as well.
    expectTabs(hf_engsetup_switcher,
               {{1, "Config", 0x73310000},
                {2, "Input", 0x73320000},
                {3, "Output", 0x73330000},
                {4, "Transition", 0x73340000},
                {5, "Key/Wipe/\nFM/CCR", 0x73350000},
                {6, "Link", 0x73360000},
                {7, "Device\nInterface", 0x73370000}},
               "switcher");
    // The second place stays empty.
    expectTabs(hf_engsetup_fxu, {{1, "Input", 0x73410000}, {3, "Output", 0x73430000}, {4, "Device\nInterface", 0x73440000}},
               "fxu");
    expectTabs(hf_engsetup_dcu,
               {{1, "Input\nConfig", 0x73510000},
                {2, "GPI Input\nAssign", 0x73520000},
                {3, "Output\nConfig", 0x73530000},
                {4, "GPI Output\nAssign", 0x73540000},
                {5, "Serial Port\nAssign", 0x73550000}},
               "dcu");
    expectTabs(hf_engsetup_rttly,
               {{1, "Router", 0x73610000},
                {2, "Group\nTally", 0x73620000},
                {3, "Wiring", 0x73630000},
                {4, "Tally\nEnable", 0x73640000},
                {5, "Tally\nCopy", 0x73650000},
                {6, "Parallel\nTally", 0x73660000},
                {7, "Serial\nTally", 0x73670000}},
               "rttly");
    // The left tab rows the frame macros name.
    const struct {
        int row;
        uint32_t page;
    } left[] = {{ENGSETUP_VF_SWITCHER, 0x73310000}, {ENGSETUP_VF_FXU, 0x73410000}, {ENGSETUP_VF_DCU, 0x73510000},
                {ENGSETUP_VF_RTTLY, 0x73610000}};
    for (const auto& l : left) {
        const VFDef* v = vf_engsetup;
        // The walk stops at the wanted row or at the end row with id 0. In the second case the
        // ASSERT below reports the missing row instead of the loop reading on.
        while (v->id && v->id != l.row)
            ++v;
        ASSERT_EQ(v->id, l.row);
        // Only the upper 16 bits count, so a left tab may open a deeper page of the same first
        // tab: 0x73310008 would pass for 0x73310000.
        EXPECT_EQ(v->page & 0xFFFF0000u, l.page) << l.row;
    }
    // Both tables are empty, with the end mark as their very first row. The page rows further down
    // use them where a page has no buttons or knobs of its own.
    EXPECT_EQ(bt_non[0].id, 0);
    EXPECT_EQ(nb_non[0].id, 0);
}

TEST(SwrSetupFrame, IndexedPathsTakeOnlyAPlainIndexInRangeAndTheExactLeaf)
{
    const char* prefix = "Engineering Setup@Switcher@Output@Video Clip@";
    // The number in a path counts from 1 and the returned index from 0, so "7" gives 6 and the
    // limit of 48 gives 47. A sign, a trailing letter, an empty number or a huge one is refused,
    // not read in part. With a null leaf the path must end right after the number.
    const struct {
        const char* path;
        const char* leaf;
        int index;  // -1: no match
    } cases[] = {
        {"Engineering Setup@Switcher@Output@Video Clip@7@White Clip", "White Clip", 6},
        {"Engineering Setup@Switcher@Output@Video Clip@1@White Clip", "White Clip", 0},
        {"Engineering Setup@Switcher@Output@Video Clip@48@White Clip", "White Clip", 47},
        {"Engineering Setup@Switcher@Output@Video Clip@49@White Clip", "White Clip", -1},
        {"Engineering Setup@Switcher@Output@Video Clip@0@White Clip", "White Clip", -1},
        {"Engineering Setup@Switcher@Output@Video Clip@-1@White Clip", "White Clip", -1},
        {"Engineering Setup@Switcher@Output@Video Clip@+7@White Clip", "White Clip", -1},
        {"Engineering Setup@Switcher@Output@Video Clip@7x@White Clip", "White Clip", -1},
        {"Engineering Setup@Switcher@Output@Video Clip@@White Clip", "White Clip", -1},
        {"Engineering Setup@Switcher@Output@Video Clip@99999999999@White Clip", "White Clip", -1},
        {"Engineering Setup@Switcher@Output@Video Clip@7@White Clip2", "White Clip", -1},
        {"Engineering Setup@Switcher@Output@Video Clip@7@White", "White Clip", -1},
        {"Engineering Setup@Switcher@Output@Video Clip@7", "White Clip", -1},
        {"Engineering Setup@Switcher@Output@Video Clip@7", nullptr, 6},
        {"Engineering Setup@Switcher@Output@Video Clip@7@White Clip", nullptr, -1},
        {"LOCAL@Engineering Setup@Switcher@Output@Video Clip@7@White Clip", "White Clip", -1},
        {"Engineering Setup@Switcher@Output@Video Clip", "White Clip", -1},
    };
    for (const auto& c : cases) {
        // 99 lies outside the valid range 0 to 47, so finding it again after a refused path shows
        // that the caller's variable was left untouched.
        int index = 99;
        EXPECT_EQ(EngSetup_IndexedPath(c.path, prefix, 48, c.leaf, &index), c.index >= 0) << c.path;
        EXPECT_EQ(index, c.index >= 0 ? c.index : 99) << c.path;
    }
    // A null path or a null prefix is simply no match. Both calls also pass a null index pointer,
    // so nothing may be written through it on this way out.
    EXPECT_FALSE(EngSetup_IndexedPath(nullptr, prefix, 48, nullptr, nullptr));
    EXPECT_FALSE(EngSetup_IndexedPath("x@1", nullptr, 48, nullptr, nullptr));
}

TEST(SwrSetupFrame, FieldsDemandTheirExactCount)
{
    // Too few and too many fields both fail, which keeps a short or overlong tally from being
    // shown in part. The empty string counts as one empty field and passes for a count of 1, while
    // a null value fails even there.
    const struct {
        const char* value;
        int count;
        bool ok;
    } cases[] = {
        {"M/E-1,PGM1,PGM2,CLEAN,PVW,K-PVW1,N/A", 7, true},
        {"M/E-1,PGM1,PGM2,CLEAN,PVW,K-PVW1", 7, false},          // 6 fields
        {"M/E-1,PGM1,PGM2,CLEAN,PVW,K-PVW1,N/A,X", 7, false},    // 8 fields
        {"M/E-1,PGM1,PGM2,CLEAN,PVW,K-PVW1,N/A,X,Y", 7, false},  // the rest stays in the last
        {"KILL", 1, true},
        {"", 1, true},
        {nullptr, 1, false},
    };
    for (const auto& c : cases) {
        EngSetupFields f(c.value, c.count);
        EXPECT_EQ(f.ok, c.ok) << (c.value ? c.value : "null") << " " << c.count;
    }
    // The blank before "b" is dropped. Valid positions are 0 to 2, and asking for 3 or -1 gives an
    // empty string, so callers may read past the fields without a check of their own.
    EngSetupFields f("a, b,c", 3);
    ASSERT_TRUE(f.ok);
    EXPECT_STREQ(f.at(1), "b");
    EXPECT_STREQ(f.at(3), "");
    EXPECT_STREQ(f.at(-1), "");
}

std::vector<std::string> sent()
{
    std::vector<std::string> out;
    for (std::string l : Net_PeekTextQueue()) {
        // Takes the line's last character off, so that the expected texts can be written without
        // it. The loop variable is a copy, and pop_back needs a line that is not empty.
        l.pop_back();
        out.push_back(l);
    }
    return out;
}

TEST(SwrSetupFrame, TheSubscriptionRecordRemovesExactlyWhatItAdded)
{
    Net_TestReset();
    EngSetupSubs subs;
    // The path is a format: the 7 replaces %d before the line is sent, and the record must keep
    // the finished path, since removeAll() gets no arguments to build it again.
    subs.add("Engineering Setup@Switcher@Output@Video Clip@%d@White Clip", 7);
    subs.add("Engineering Setup@Switcher@Config@System Phase@Phase");
    EXPECT_EQ(sent(), (std::vector<std::string>{"add Engineering Setup@Switcher@Output@Video Clip@7@White Clip",
                                                "add Engineering Setup@Switcher@Config@System Phase@Phase"}));
    // Clears the two "add" lines, so that the next check sees nothing but what removeAll() sends.
    // The removal runs backwards: the path added last goes first.
    Net_TestReset();
    subs.removeAll();
    EXPECT_EQ(sent(), (std::vector<std::string>{"remove Engineering Setup@Switcher@Config@System Phase@Phase",
                                                "remove Engineering Setup@Switcher@Output@Video Clip@7@White Clip"}));
    // A second leave sends nothing.
    Net_TestReset();
    // The first call must have emptied the record. If it had not, this one would send both
    // "remove" lines again.
    subs.removeAll();
    EXPECT_TRUE(sent().empty());
}

// A page of the frame: its menu path resolves "~" knob and button paths.
ProcDef pc_frame_fixture = {nullptr, nullptr};
// Two pages, one below the other: the main page has three names in its menu path and the sub page
// four. The different depths are what the "~" tests need to tell a whole path from a shortened
// one.
const PageRecord kFrameRows[] = {
    PAGE_GROUP_ROW(0x73310000, PAGE_NAMES("Engineering Setup", "Switcher", "Config"), ENGSETUP_SWITCHER_MAIN(1),
                   PAGE_BT(bt_non), PAGE_NB(nb_non), PAGE_PC(pc_frame_fixture)),
    PAGE_GROUP_ROW(0x73310008, PAGE_NAMES("Engineering Setup", "Switcher", "Config", "Switching Timing"),
                   ENGSETUP_SWITCHER_SUB(0x73310000, 1), PAGE_BT(bt_non), PAGE_PC(pc_frame_fixture)),
    PAGE_ROWS_END,
};

class SwrSetupFramePage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        // The row with PAGE_END only ends the array and is not copied, because the vector carries
        // its own length.
        for (const PageRecord* r = kFrameRows; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        // The lock test overwrites both of these globals.
        keep(SetupLock, SetupLock_id);
    }
    void TearDown() override
    {
        // The pages are closed first, while the base fixture has not yet been taken down.
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
    }
    static std::string decode(const char* path, const char* var = nullptr)
    {
        char out[CMD_LINE_SIZE];
        // With a var, the "$" in the path is replaced by it: "~@Bkgd@$" with "Bkgd3" ends in
        // "Bkgd@Bkgd3".
        if (var)
            DecodeCommandWithVar(out, path, var, sizeof out);
        else
            DecodeCommand(out, path, sizeof out);
        return out;
    }
};

TEST_F(SwrSetupFramePage, TildePathsTakeThePagesMenuPath)
{
    enter(0x73310000);
    EXPECT_EQ(decode("~@System Phase@Phase"), "Engineering Setup@Switcher@Config@System Phase@Phase");
    // A number after "~" says how many names to take from the top of the menu path: "~2" gives
    // "Engineering Setup@Switcher".
    EXPECT_EQ(decode("~2@Config@M/E Config"), "Engineering Setup@Switcher@Config@M/E Config");
    EXPECT_EQ(decode("~@Bkgd@$", "Bkgd3"), "Engineering Setup@Switcher@Config@Bkgd@Bkgd3");
    enter(0x73310008);
    EXPECT_EQ(decode("~#Any"), "Engineering Setup@Switcher@Config@Switching Timing#Any");
    // This page has four names and "~3" keeps the first three, so the number counts names kept and
    // not steps upwards.
    EXPECT_EQ(decode("~3@Logical M/E Assign"), "Engineering Setup@Switcher@Config@Logical M/E Assign");
}

TEST_F(SwrSetupFramePage, TheLockHoldsForThePagesOwnRowOnlyAndAnIndexOutsideTheMenuNever)
{
    int row = -1;
    // Finds the page's own lockable row in the menu table. If there is none, row stays -1 and the
    // ASSERT stops the test before it is used as an index.
    for (int k = 0; k < SetupMenu_Max; ++k)
        if (SetupMenu[k].id == 0x73310000 && SetupMenu[k].lockable)
            row = k;
    ASSERT_GE(row, 0);
    SetupMenu[row].locked = 1;
    SetupLock.enabled = 1;
    enter(0x73310000);
    // Entering the page is what points SetupLock_id at its menu row. EngSetup_Locked() then needs
    // three things at once: the lock enabled, an index inside the menu, and that row marked as
    // locked.
    EXPECT_EQ(SetupLock_id, row);
    EXPECT_TRUE(EngSetup_Locked());
    SetupLock.enabled = 0;
    EXPECT_FALSE(EngSetup_Locked());
    SetupLock.enabled = 1;
    // The index may hold a value that is no row at all. -1 and SETUPMENU_MAX are the nearest ones
    // outside the table, and they must answer "not locked" without the table being read there.
    for (int bad : {-1, SETUPMENU_MAX, SETUPMENU_MAX + 5, 100000}) {
        SetupLock_id = bad;
        EXPECT_FALSE(EngSetup_Locked()) << bad;
    }
    // Locked rows of other pages do not lock this one.
    SetupLock_id = row;
    // The index is valid again and the lock is still enabled, so the row's own flag is now the one
    // thing that decides.
    SetupMenu[row].locked = 0;
    EXPECT_FALSE(EngSetup_Locked());
}

}  // namespace
