// The File pages Pair Recombination, Auto Extraction and Backup/Restore and the External Device
// pages: reached by their bottom tabs and the page-jump field, the external disk pages turned
// into the External Device page without a disk-capable switcher, and each page drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/window.h"
#include "draw/window_internal.h"
#include "gui/pages/fmem/fm2_panes.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_ddr.h"
#include "pages/fmem/fm2_exthdd.h"
#include "pages/fmem/fm2_recombine.h"
#include "support/screenshot.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"

using namespace fm2fix;

namespace {

constexpr const char* kWrite = "KW4_FMEM_WRITE_REFERENCE";
// The upper four hex digits are the number typed in the page-jump field: 0x25410000 is page 2541.
constexpr PageId kRecombi = 0x25410000, kExtract = 0x25420000, kBackupRestore = 0x25470000, kExtDev = 0x25600000,
                 kHddFormat = 0x25610000, kHddBackup = 0x25620000, kDdrBackup = 0x25640000, kDdrRestore = 0x25650000;

// Installs the rows of the File and the External Device pages together, so that a test can move
// between them by tab, and puts a disk-capable switcher behind them. The pictures of the last test
// depend on the state set here, so SetUp() clears the module state of the pages first.
class Fm2ExtDevPages : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        FM2_ResetState();
        ExtHDD_Reset();
        FmDdr_Reset();
        Recombine_Reset();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        model_.reset(64);
        std::vector<PageRecord> rows;
        for (const PageRecord* g : {PageRows_Fmem2Backup, PageRows_Fmem2Recombine, PageRows_Fmem2ExtHdd,
                                    PageRows_Fmem2Ddr})
            for (const PageRecord* r = g; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        SYS_FmemV6 = 1;
        mine();
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        BA_SetHDDAccess(0);
    }
    void TearDown() override
    {
        // Panes are closed before the window and the page under them are taken down.
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        CloseWindow();
        PageObjectTest::TearDown();
        FM2_DestoryFileAreaALL();
        FM2_DestoryFolderAreaALL();
        model_.clear();
        FM2_ResetState();
        ExtHDD_Reset();
        FmDdr_Reset();
        Recombine_Reset();
        PaneProgress_HDD_RestoreQuit();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        // The selector cells are a global table; the reference set by mine() would stay on for
        // later tests.
        for (RegionCell* c = RegionBtn[32].btn; c && c->id >= 0; ++c)
            c->state = 0;
        SYS_FmemV6 = 0;
        Device_Preset();
        Net_TestReset();
    }
    // One switcher of mine with an external disk, the reference of the selector.
    static void mine()
    {
        // The preset comes first because it resets the device table that the lines below fill.
        Device_Preset();
        strcpy(DEV_Swr[0].name, "SWR1");
        strcpy(DEV_Swr[0].id, "SWR000D001");
        // 16 counts as disk-capable; the test that sets 2 gets the External Device page instead.
        DEV_Swr[0].model_type = 16;
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 1;
        PaneRegion_InitID(32);
        // The cells end at a negative id. State 2 on 896 marks the first switcher as the
        // reference.
        for (RegionCell* c = RegionBtn[32].btn; c && c->id >= 0; ++c)
            if (c->id == 896)
                c->state = 2;
    }
    void show(PageId id)
    {
        quietLink();
        ASSERT_EQ(CreatePage(id), 0);
        h_.pass(3);
    }
    // A bottom tab by its position (1 from the left).
    void tab(int position)
    {
        // Tab 1 is touched at x = 140, tab 2 at 226 and tab 7 at 656: the tabs are 86 apart.
        touch(86 * position + 54, 560);
        h_.pass(20);
    }
    Model model_;
    fm2panes::PlainConfig plain_;
    TabMemory tabs_;
};

TEST_F(Fm2ExtDevPages, PagesAreReachedByTheirTabsAndThePageJumpField)
{
    show(kBackupRestore);
    // The position matches the last digit of the page number: 7 opens 2547 and 4 opens 2564.
    tab(1);
    EXPECT_EQ(GL_NowPage, kRecombi);
    tab(2);
    EXPECT_EQ(GL_NowPage, kExtract);
    tab(7);
    EXPECT_EQ(GL_NowPage, kBackupRestore);
    show(kDdrBackup);
    tab(1);
    EXPECT_EQ(GL_NowPage, kHddFormat);
    tab(2);
    EXPECT_EQ(GL_NowPage, kHddBackup);
    tab(5);
    EXPECT_EQ(GL_NowPage, kDdrRestore);
    tab(4);
    EXPECT_EQ(GL_NowPage, kDdrBackup);
    // Only the first entry names std::pair, as the element type of the list is deduced from it and
    // the other braces are converted to it.
    for (auto [field, id] : {std::pair{"2541", kRecombi}, {"2542", kExtract}, {"2547", kBackupRestore},
                             {"2561", kHddFormat}, {"2562", kHddBackup}, {"2564", kDdrBackup}, {"2565", kDdrRestore}})
        EXPECT_EQ(win_field_page_id(field), id) << field;
}

TEST_F(Fm2ExtDevPages, WithoutADiskCapableSwitcherTheDiskPagesBecomeTheExternalDevicePage)
{
    // The type has to change before the page is created, since that is when a disk page is
    // replaced. The DDR backup page is not bound to the disk and stays as it is.
    DEV_Swr[0].model_type = 2;
    show(kHddBackup);
    EXPECT_EQ(GL_NowPage, kExtDev);
    show(kHddFormat);
    EXPECT_EQ(GL_NowPage, kExtDev);
    show(kDdrBackup);
    EXPECT_EQ(GL_NowPage, kDdrBackup);
}

TEST_F(Fm2ExtDevPages, PagesMatchTheirReferences)
{
    shot::BoardDepthScreen deep;
    Model::folders({"Default.", "Logos"});
    model_.still("LOGO", 0, true, true);
    model_.still("TEST");
    model_.clip("intro", 4);
    model_.clip("outro", 6);

    show(kBackupRestore);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_file_backuprestore.png", 0, 0, 800, 600, kWrite), 0);

    show(kRecombi);
    // Both names are in place before the change message is sent, so its handling finds them.
    outTally(1, "MLOGO");
    outTally(2, "SLOGO");
    SendMessage(LMSG_FMOUTCHANGE, 0, 0, 0, 0);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_file_pairrecombination.png", 0, 0, 800, 600, kWrite),
              0);

    show(kExtract);
    tally("Engineering Setup@System@System Config@System Operation Mode@PNL1", "Normal");
    tally("Engineering Setup@System@Format@Video Format@PNL1", "0,1080i/59.94");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_file_autoextraction.png", 0, 0, 800, 600, kWrite), 0);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Frame Mem@Clip@AutoExtract@Start", 0, 0, 0);
    // The id is kept before Pane_Quit(), since LMSG_PANEQUIT must name the pane that was answered;
    // the 1 is the answer that starts the extraction.
    const int ask = Pane_GetActiveID();
    Pane_Quit(ask);
    SendMessage(LMSG_PANEQUIT, ask, 1, 0, 0);
    tally("16@Frame Mem@Clip@Progress AutoExtract", "0,40,0");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_file_autoextraction_progress.png", 0, 0, 800, 600,
                                         kWrite),
              0);
    // The progress pane has to go, or it would lie over the next page in its picture.
    while (int id = Pane_GetActiveID())
        Pane_Quit(id);

    mine();
    show(kHddFormat);
    tally("16@Frame Mem@External HDD@Model Name", "0,DISK-MODEL 1");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_exthdd_format.png", 0, 0, 800, 600, kWrite), 0);

    show(kHddBackup);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@External HDD@Refresh Status#1", 0, 0, 0);
    tally("16@Frame Mem@External HDD@Status", "0");
    tally("16@Frame Mem@External HDD@Model Name", "0,DISK-MODEL 1");
    // The number of partitions must be known before their details arrive, because a directory name
    // for a partition above it is dropped. Partitions 1 and 3 get contents and 2, 4 and 5 stay
    // bare, so the picture holds both kinds of rows.
    tally("16@Frame Mem@External HDD@Partition Info", "5");
    tally("16@Frame Mem@External HDD@Directory Name@1@1", "0,SHOW");
    tally("16@Frame Mem@External HDD@File Num@1@0", "120");
    tally("16@Frame Mem@External HDD@File Num@1@1", "4");
    tally("16@Frame Mem@External HDD@Directory Name@3@1", "0,NEWS");
    tally("16@Frame Mem@External HDD@File Num@3@0", "8");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_exthdd_backuprestore.png", 0, 0, 800, 600, kWrite),
              0);

    show(kDdrBackup);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_ddr_backup.png", 0, 0, 800, 600, kWrite), 0);
    show(kDdrRestore);
    // The leading space is cut off, which leaves the name SHOW0001.
    tally("16@Frame Mem@External Device@File Name Data", " SHOW0001");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem2_ddr_restore.png", 0, 0, 800, 600, kWrite), 0);
}

}  // namespace
