// The setup menu table built from the page table, and the lock file applied to it.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/page.h"
#include "base/setupmenu.h"
#include "base/setuplock.h"
#include "support/testroot.h"

namespace {

std::vector<PageRecord> setupTable()
{
    std::vector<PageRecord> t;
    auto row = [&t](PageId id, std::vector<const char*> names) {
        PageRecord r = {id, {nullptr}, {{0, nullptr, 0}}, 0};
        for (size_t i = 0; i < names.size(); ++i)
            r.names[i] = names[i];
        t.push_back(r);
    };
    row(0x00110000, {"Top"});
    row(0x73100000, {"Engineering Setup"});  // the holding page is no set-up page
    row(0x73110000, {"Engineering Setup", "System", "Network"});
    row(0x73110099, {"Engineering Setup", "System", "Network", "Sub"});
    row(0x73130100, {"Engineering Setup", "System", "Format"});
    row(0x73130200, {"Engineering Setup", "System", "Format"});
    row(0x73170001, {"Engineering Setup", "System", "Maintenance", "Setup Operation Lock"});
    row(0x73210024, {"Engineering Setup", "Panel", "Config", "Extension Panel"});
    row(0x73310002, {"Engineering Setup", "Switcher", "Config", "PGM Config"});
    for (PageId sub = 7; sub <= 0x12; sub = sub == 9 ? 0x10 : sub + 1)
        row(0x73440000 | sub, {"Engineering Setup", "FXU", "GPI"});
    row(0x73610001, {"Engineering Setup", "Router/Tally", "Wiring"});
    row(0x74110000, {"Diag"});
    t.push_back({PAGE_END, {nullptr}, {{0, nullptr, 0}}, 0});
    return t;
}

class SetupMenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        table_ = setupTable();
        Page_SetTable(table_.data());
    }
    void TearDown() override
    {
        Page_SetTable(nullptr);
        setupmenu_init();
    }
    int indexOf(uint32_t id)
    {
        for (int k = 0; k < SetupMenu_Max; ++k)
            if (SetupMenu[k].id == id)
                return k;
        return -1;
    }
    std::vector<PageRecord> table_;
    TestRoot root_;
};

}  // namespace

TEST_F(SetupMenuTest, EntriesFromThePageTable)
{
    ASSERT_EQ(setupmenu_init(), 0);
    // 7311, 7311.99, 7313 (two variants), 7317.1, 7321.24, 7331.2, six GPI pages, 7361.1.
    ASSERT_EQ(SetupMenu_Max, 13);
    EXPECT_EQ(SetupMenu[0].id, 0x73110000u);
    EXPECT_STREQ(SetupMenu[0].number, "7311");
    EXPECT_STREQ(SetupMenu[0].name, "Network");
    EXPECT_EQ(SetupMenu[1].id, 0x73110099u);  // its own entry: low 16 bits not above 0x99
    EXPECT_STREQ(SetupMenu[1].number, "7311.99");
    EXPECT_EQ(SetupMenu[2].id, 0x73130000u);  // the two variants give one entry
    EXPECT_STREQ(SetupMenu[2].number, "7313");
    const int ext = indexOf(0x73210024);
    ASSERT_GE(ext, 0);
    EXPECT_STREQ(SetupMenu[ext].number, "7321.24");
    EXPECT_STREQ(SetupMenu[ext].name, "Extension Panel");
    // Groups: System 4, Panel 1, Switcher 1, FXU 6, DCU 0, Router/Tally 1.
    const int first[6] = {0, 4, 5, 6, 12, 12}, count[6] = {4, 1, 1, 6, 0, 1};
    for (int g = 0; g < 6; ++g) {
        EXPECT_EQ(SetupMenuTbl[g].first, first[g]) << g;
        EXPECT_EQ(SetupMenuTbl[g].count, count[g]) << g;
    }
    // Never offered on the lock page, and offered.
    EXPECT_EQ(SetupMenu[1].lockable, 0);
    EXPECT_EQ(SetupMenu[indexOf(0x73170001)].lockable, 0);
    EXPECT_EQ(SetupMenu[0].lockable, 1);
    EXPECT_EQ(SetupMenu[indexOf(0x73610001)].lockable, 1);
    EXPECT_EQ(SetupMenu_ExtensionPanelID, ext);
    EXPECT_EQ(SetupMenu_FxuGpiID, indexOf(0x73440007));
    EXPECT_EQ(SetupMenu_MonitorOutID, 0);  // absent page
    // No lock file: the lock is on, with an empty code and nothing locked.
    EXPECT_EQ(SetupLock.enabled, 1);
    EXPECT_STREQ(SetupLock.code, "");
    EXPECT_EQ(IsSetupLock(0x73110000), 0);
}

// The page table lists its page groups in the order they were registered: the same rows in
// another order give the same entries, each group's entries together in its range.
TEST_F(SetupMenuTest, EntriesAreInPageOrderWhateverTheTableOrder)
{
    ASSERT_EQ(setupmenu_init(), 0);
    std::vector<std::string> want;
    for (int k = 0; k < SetupMenu_Max; ++k)
        want.push_back(SetupMenu[k].number);
    std::vector<PageRecord> mixed(table_.rbegin() + 1, table_.rend());  // reversed, the end row last
    std::swap(mixed[3], mixed[5]);  // one variant of a page apart from the other
    mixed.push_back(table_.back());
    Page_SetTable(mixed.data());
    ASSERT_EQ(setupmenu_init(), 0);
    std::vector<std::string> got;
    for (int k = 0; k < SetupMenu_Max; ++k)
        got.push_back(SetupMenu[k].number);
    EXPECT_EQ(got, want);
    const uint32_t groupFirst[6] = {0x73100000, 0x73200000, 0x73300000, 0x73400000, 0x73500000, 0x73600000};
    for (int g = 0; g < 6; ++g)
        for (int k = SetupMenuTbl[g].first; k < SetupMenuTbl[g].first + SetupMenuTbl[g].count; ++k)
            EXPECT_EQ(SetupMenu[k].id & 0xFFF00000u, groupFirst[g]) << g << " " << SetupMenu[k].number;
    EXPECT_EQ(SetupMenu_ExtensionPanelID, indexOf(0x73210024));
}

TEST_F(SetupMenuTest, OffersFollowTheInstallationAndAnAbsentPageSwitchesNothing)
{
    setupmenu_init();
    const int before = SetupMenu[0].lockable;
    ASSERT_EQ(SetupMenu_SetLockable(SETUP_POS_MONITOROUT, 0), 0);  // 0x73430001 is absent
    EXPECT_EQ(SetupMenu[0].lockable, before);
    EXPECT_EQ(SetupMenu_GetLockable(SETUP_POS_MONITOROUT), 0);
    SetupMenu_SetLockable(SETUP_POS_FXUGPI, 1);
    for (int k = SetupMenu_FxuGpiID; k < SetupMenu_FxuGpiID + 6; ++k)
        EXPECT_EQ(SetupMenu[k].lockable, 1) << k;
    EXPECT_EQ(SetupMenu[SetupMenu_FxuGpiID + 6].lockable, 1);  // the router page is always offered
    SetupMenu_SetLockable(SETUP_POS_FXUGPI, 0);
    EXPECT_EQ(SetupMenu_GetLockable(SETUP_POS_FXUGPI), 0);
    EXPECT_EQ(SetupMenu_SetLockable(SETUP_POS_COUNT, 1), -1);
}

TEST_F(SetupMenuTest, LockFileMarksEntriesAndRoundTrips)
{
    root_.mkdir("/mnt/data");
    SetupLockRecord r;
    memset(&r, 0, sizeof r);
    strcpy(r.code, "4711");
    r.enabled = 1;
    r.count = 3;
    r.locked[0] = 0x73310002;
    r.locked[1] = 0x12345678;  // no set-up page: ignored
    r.locked[2] = 0x73130000;
    ASSERT_EQ(SetupLock_Write(r), 0);

    setupmenu_init();
    const int pgm = indexOf(0x73310002), format = indexOf(0x73130000);
    EXPECT_EQ(SetupMenu[pgm].locked, 1);
    EXPECT_EQ(SetupMenu[format].locked, 1);
    EXPECT_EQ(SetupMenu[0].locked, 0);
    EXPECT_STREQ(SetupLock.code, "4711");
    EXPECT_EQ(IsSetupLock(0x73310002), 1);
    EXPECT_EQ(SetupLock_id, pgm);
    SetupLock.enabled = 0;
    EXPECT_EQ(IsSetupLock(0x73310002), 0);

    // The save writes the locked entries in table order; code and enabled stay as loaded.
    SetupMenu[pgm].locked = 0;
    SetupMenu[0].locked = 1;
    ASSERT_EQ(SetupMenu_SaveLock(), 0);
    SetupLockRecord back;
    ASSERT_EQ(SetupLock_Read(&back), 0);
    EXPECT_STREQ(back.code, "4711");
    EXPECT_EQ(back.enabled, 0);
    ASSERT_EQ(back.count, 2);
    EXPECT_EQ(back.locked[0], 0x73110000u);
    EXPECT_EQ(back.locked[1], 0x73130000u);
    std::ifstream in(root_.at("/mnt/data/.setuplock"), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()).size(), 796u);
}

// A cut-off file (its enabled word would read as 0) counts as a missing one: lock on, no
// code, nothing locked.
TEST_F(SetupMenuTest, CutOffLockFileReadsAsMissing)
{
    SetupLockRecord r;
    memset(&r, 0, sizeof r);
    strcpy(r.code, "4711");
    r.count = 2;
    r.locked[0] = 0x73110000;
    r.locked[1] = 0x73610001;
    uint8_t bytes[SETUPLOCK_FILE_SIZE];
    SetupLock_Encode(r, bytes);
    for (size_t size : {size_t(0), size_t(28 + 4 + 3), size_t(SETUPLOCK_FILE_SIZE - 1)}) {
        root_.write("/mnt/data/.setuplock", std::string((const char*)bytes, size));
        setupmenu_init();
        EXPECT_EQ(SetupMenu[0].locked, 0) << size;
        EXPECT_EQ(SetupMenu[indexOf(0x73610001)].locked, 0) << size;
        EXPECT_EQ(SetupLock.enabled, 1) << size;
        EXPECT_EQ(SetupLock.count, 0) << size;
        EXPECT_STREQ(SetupLock.code, "") << size;
    }
}

TEST_F(SetupMenuTest, SaveThatCannotWriteFails)
{
    setupmenu_init();  // no /mnt/data folder in the root
    EXPECT_EQ(SetupMenu_SaveLock(), -1);
}
