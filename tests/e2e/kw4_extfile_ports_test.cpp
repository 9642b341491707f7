// The External File page against the real daemon, procsim and the file-access helper's
// stand-in with its picture conversions: a picture on the mapped USB folder becomes a still of
// switcher 1 filed into the chosen folder with the work folder gone afterwards, the still comes
// back as a picture under another name, and a picture whose name holds a comma is refused with
// nothing of it reaching the helper.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/page.h"
#include "app/pagelookup.h"
#include "app/status.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "draw/window_internal.h"
#include "e2e/kw4_daemon_fixture.h"
#include "gui/pages/register_pages.h"
#include "pages/file/external.h"
#include "pages/file/filelist.h"
#include "pages/file/fm_lists.h"
#include "pages/file/fm_names.h"
#include "pages/file/transfer.h"
#include "services/fmmodel.h"
#include "pages/pagegroups.h"
#include "util/alloc.h"
#include "widgets/ls.h"

using namespace kw4road;

namespace {

const std::string kTif = std::string("II*\0\x08\0\0\0", 8) + "city pixels";

class Kw4ExtFile : public Kw4DaemonTest {
protected:
    void SetUp() override
    {
        Kw4DaemonTest::SetUp();
        if (HasFatalFailure())
            return;
        // The File pages' rows with the External File page, and the recorder page of the road.
        rows_.clear();
        for (const PageRecord* groups : {PageRows_File, PageRows_FileAll, PageRows_FileXport})
            for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
                rows_.push_back(*r);
        for (const PageRecord& r : table_)
            rows_.push_back(r);
        Page_SetTable(rows_.data());
        kept_.reset(new regpages::RegionRowsKept({FM_GROUP}));
        snprintf(savedImport_, sizeof savedImport_, "%s", GL_ImportDataPath);
        strcpy(GL_ImportDataPath, "/mnt/usb/usb1/");
        FMCtrl_InitClipStillList();
        FMCtrl_Quit();
        FMCtrl_InitClipStillList();
        // The switchers' frame memory as procsim holds it: no stills and the folder "NEWS" (id 1).
        for (const char* line : {"fmem clear", "fmem folder 1 NEWS"})
            ASSERT_EQ(ctl_.send(line), "ok\n") << line;
        // My switcher of the second generation: its start reads the register count, the
        // registers and the folders from the daemon.
        ASSERT_NO_FATAL_FAILURE(readSecondGeneration());
        ASSERT_TRUE(pump([] {
            return SYS_FmemRegMax == 200 && Folder_num == 2 && !strcmp(Folder_list[1].name, "NEWS") &&
                   Folder_list[1].id == 1 && Still_num == 0;
        })) << "registers " << SYS_FmemRegMax << " folders " << Folder_num << "\n" << sentText() << log();
        swr_ = mySwitcher();
        FmList_Reset();
        Xport_Reset();
        PaneRegion_InitID(FM_GROUP);
        regpages::select(FM_GROUP, {PaneRegion_GetGrpID(FM_GROUP, 0, 0)});
        h_.root().write("/mnt/usb/usb1/CITY.TIF", kTif);
        h_.root().write("/mnt/usb/usb1/a,b.TIF", kTif);
        h_.root().write("/mnt/data/XPORT/" + swr_ + "/MOLD.FMEM_001.ZF2", "left from before");
        ctl_.received();  // procsim's record starts here
    }
    void TearDown() override
    {
        Xport_Reset();
        FmList_Reset();
        FMCtrl_InitClipStillList();
        FMCtrl_Quit();
        strcpy(GL_ImportDataPath, savedImport_);
        kept_.reset();
        Err_Clear();
        GL_CreatePage = 0;
        FileXferList = nullptr;
        Kw4DaemonTest::TearDown();
    }
    bool listed(int rows)
    {
        return pump([&] { return XportFiles.max >= rows && XportFinedEndCounter >= 2; });
    }
    // The engine finished the list and the page's result ran.
    bool finished() { return pump([] { return !FileXferList && !BkgdFileTransfer_Check(0); }, 30000); }
    int row(const char* name)
    {
        for (int r = 0; r < XportFiles.max; r++)
            if (strcmp(xport_list_record(&XportFiles, r)->name, name) == 0)
                return r;
        return -1;
    }

    std::vector<PageRecord> rows_;
    std::unique_ptr<regpages::RegionRowsKept> kept_;
    std::string swr_;  // my switcher's device id, as the daemon's network list names it
    char savedImport_[256] = "";
};

TEST_F(Kw4ExtFile, ImportFilesTheStillExportBringsItBackAndACommaNameIsRefused)
{
    ASSERT_EQ(CreatePage(win_field_page_id("7162")), 0);
    h_.pass();
    ASSERT_EQ(GL_NowPage, 0x71620000u);
    ASSERT_TRUE(listed(2)) << sentText() << log();
    ASSERT_EQ(xport_folA_change(2), 0);  // the folder NEWS
    ASSERT_GE(FolderID, 1);
    std::string names;
    for (int r = 0; r < XportFiles.max; r++) {
        names += std::string(xport_list_record(&XportFiles, r)->path) + "\n";
        LS_SetSelected(2, r, 1);
    }
    ASSERT_GE(row("CITY.TIF"), 0) << names;
    ASSERT_GE(row("a,b.TIF"), 0) << names;
    ASSERT_EQ(xport_import_sel(), 0);
    EXPECT_FALSE(h_.root().exists("/mnt/data/XPORT")) << "removed before the import";
    SendMessage(LMSG_PANEQUIT, XportImport_PaneID, 1, 0, 0);
    ASSERT_TRUE(finished()) << sentText() << log();

    // Switcher 1's first free register holds the still; the work folder is gone.
    EXPECT_EQ(ReadFile(h_.root().at("/.hosts/" + swr_ + "/FMEM_001.ZF2")), std::string("ZST1\0\0\0\0", 8) + kTif)
        << sentText() << log();
    EXPECT_FALSE(h_.root().exists("/.hosts/" + swr_ + "/FMEM_002.ZF2")) << "no key channel, no key still";
    EXPECT_FALSE(h_.root().exists("/var/tmp/XPORT"));
    // The still is filed into NEWS: the move reaches the switcher as a folder write of MCITY.
    EXPECT_NE(sentAt("put Frame Mem@Folder@Move Still#0,MCITY,"), std::string::npos) << sentText();
    const std::string mcity = "4D 43 49 54 59 00";
    EXPECT_NE(ctl_.receivedUntil(mcity, kEventWaitMs).find(mcity), std::string::npos);
    // The comma name never reached the helper and is listed as refused.
    EXPECT_EQ(ReadFile(h_.root().at("/qumo.log")).find("a,b"), std::string::npos);
    EXPECT_EQ(sentAt("a,b"), std::string::npos);
    ASSERT_EQ(Err_GetMax(), 1);
    EXPECT_EQ(GL_CreatePage, 0x99000000u);
    GL_CreatePage = 0;

    // The switcher now holds the still as TOWN in register 0 of the default folder (its
    // register and folder statuses, read as kw4 reads them); exported it lies on the card.
    ASSERT_EQ(ctl_.send("fmem still 0 MTOWN 0"), "ok\n");
    Net_SendCommand("read 16@Frame Mem@Status@Register Status@0");
    Net_SendCommand("read 16@Frame Mem@Status@Folder Status@0");
    ASSERT_TRUE(pump([] {
        return SYS_FmemRegMax > 0 && FmemReg[0].stored && !strcmp(FmemReg[0].name, "MTOWN") && Still_num == 1 &&
               Still_list[0].main == 0 && Still_list[0].folder == 0;
    })) << sentText() << log();
    ASSERT_EQ(xport_folA_change(1), 0);  // DEFAULT
    ASSERT_EQ(ListMaxA, 1);
    LS_SetFromN(1, 0, 1, 0);
    ASSERT_EQ(xport_export_sel(), 0);
    ASSERT_TRUE(finished()) << sentText() << log();
    EXPECT_EQ(ReadFile(h_.root().at("/mnt/usb/usb1/TOWN.TIF")), kTif) << sentText() << log();
    EXPECT_FALSE(h_.root().exists("/mnt/usb/usb1/TOWN.TIF.SUB"));
    EXPECT_EQ(Err_GetMax(), 0);
    // The right list was filled again and shows the new picture.
    ASSERT_TRUE(pump([&] { return row("TOWN.TIF") >= 0; })) << sentText();
}

// The card's folder is absent: both finds of the right list fail in the helper. The page is
// drawn whole with an empty right list and tells the operator why.
TEST_F(Kw4ExtFile, AnAbsentCardFolderLeavesAnEmptyListAndAMessage)
{
    for (const char* f : {"/mnt/usb/usb1/CITY.TIF", "/mnt/usb/usb1/a,b.TIF"})
        h_.root().remove(f);
    ASSERT_EQ(rmdir(h_.root().at("/mnt/usb/usb1").c_str()), 0);
    ASSERT_EQ(CreatePage(win_field_page_id("7162")), 0);
    h_.pass();
    // Both finds ended and their message is up.
    ASSERT_TRUE(pump([] { return XportFinedEndCounter >= 2 && Pane_GetActiveID() != 0; })) << sentText() << log();
    EXPECT_EQ(XportFiles.max, 0);
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        SDL_SaveBMP(Screen, (std::string(dir) + "/extfile_nofolder_road.bmp").c_str());
    // The operator takes the message: the page stands whole below it.
    Kw4Harness::mouseDown(397, 406);
    h_.pass(20, 10);
    Kw4Harness::mouseUp(397, 406);
    EXPECT_TRUE(pump([] { return Pane_GetActiveID() == 0; }));
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        SDL_SaveBMP(Screen, (std::string(dir) + "/extfile_nofolder_after_ok_road.bmp").c_str());
}

}  // namespace
