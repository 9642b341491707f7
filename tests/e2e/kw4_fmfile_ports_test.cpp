// The Frame Memory File pages on the real road: the registers of procsim's default folder saved
// to HDD SHOW1 (L to R), a file renamed on the disk from the File Edit page, and the renamed file
// loaded back into a register folder, which moves the still there; a file whose name holds ".."
// is never listed nor loaded.
#include "e2e/fmfile_road.h"
#include "pages/file/fm_edit.h"
#include "pages/file/fm_pages.h"
#include "pages/file/fm_transfer.h"

namespace {

using namespace fmroad;

class Kw4FmFile : public FmFileRoad {
protected:
    static std::vector<std::string> names(int k)
    {
        std::vector<std::string> out;
        for (const FmRow& r : fm_list(k).rows)
            out.push_back(r.name);
        return out;
    }
    bool settled(int ms = kEventWaitMs)
    {
        // The finds and folder listings of the lists end with the queue empty.
        return pump([] { return File_QueueCount() == 0 && !BkgdFileTransfer_Check(0) && !FmFolListID[1]; }, ms);
    }
    void dual()
    {
        selectFmGroup();
        DevA = FDEV_REGISTER, DevB = FDEV_HDD;
        strcpy(DevStrA, "Register");
        strcpy(DevStrB, "HDD");
        strcpy(DirB, "SHOW1");
        strcpy(DirB_HDD, "SHOW1");
        ASSERT_EQ(CreatePage(win_field_page_id("7151")), 0);
        ASSERT_EQ(Page->id, 0x71510200u);
        ASSERT_TRUE(settled()) << sentText();
    }
};

TEST_F(Kw4FmFile, SaveRenameOnTheDiskAndLoadIntoAFolder)
{
    ASSERT_TRUE(pump([] { return stored("MLOGO") && stored("MBARS") && stored("SPAIR1"); }, kEventWaitMs)) << sentText();
    h_.root().write(kShow + "FRAMEMEM/SWR000D001/M..x.FMEM_009.ZFM", "planted");
    ASSERT_NO_FATAL_FAILURE(dual());
    ASSERT_EQ(names(0), (std::vector<std::string>{"BARS", "LOGO", "PAIR1"}));
    EXPECT_TRUE(names(1).empty()) << "the planted name is not listed";

    // The three stills of the default folder to SHOW1.
    ListSelA = 0;
    dual_knob_num(3);
    ASSERT_EQ(ListNum, 3);
    XferNode* built = nullptr;
    int skipped = 0;
    ASSERT_EQ(fm_transfer_build(0, 1, 1, &built, &skipped), 0)
        << "switchers " << SYS_MySwrMax << " taken " << fm_switcher_taken(0);
    File_XferList_RemoveAll(&built);
    ASSERT_EQ(fm_dual_a2b_sel(), 0);
    ASSERT_TRUE(pump([&] { return h_.root().exists(kShow + "FRAMEMEM/SWR000D001/SPAIR1.FMEM_004.ZFM"); }))
        << transferState(kShow + "FRAMEMEM/SWR000D001") << "\nkw4 sent:\n" << sentText();
    ASSERT_TRUE(settled()) << sentText();
    EXPECT_EQ(ReadFile(h_.root().at(kShow + "FRAMEMEM/SWR000D001/MBARS.FMEM_001.ZFM")), "bars");
    EXPECT_EQ(ReadFile(h_.root().at(kShow + "FRAMEMEM/SWR000D001/MLOGO.FMEM_002.ZFM")), "logo");
    EXPECT_EQ(ReadFile(h_.root().at(kShow + "FRAMEMEM/SWR000D001/MPAIR1.FMEM_003.ZFM")), "pair main");

    // File Edit of list B: BARS becomes ZEBRA on the disk.
    ASSERT_NO_FATAL_FAILURE(dual());
    ASSERT_EQ(names(1), (std::vector<std::string>{"BARS", "LOGO", "PAIR1"}));
    ListSelB = 0;
    dual_knob_num(1);
    dual_detailB_sel();
    ASSERT_TRUE(pump([] { return Page && Page->id == 0x71510201u && File_QueueCount() == 0 && !fm_list(2).rows.empty(); }))
        << sentText();
    ListSelC = 0;
    ASSERT_EQ(fm_single_rename_sel(), 0);
    CloseWindow();
    char typed[16] = "ZEBRA";
    ASSERT_EQ(single_rename_exec(typed), 0);
    ASSERT_TRUE(pump([&] { return h_.root().exists(kShow + "FRAMEMEM/SWR000D001/MZEBRA.FMEM_001.ZFM"); }))
        << sentText();
    EXPECT_FALSE(h_.root().exists(kShow + "FRAMEMEM/SWR000D001/MBARS.FMEM_001.ZFM"));

    // ZEBRA loaded into the register folder FOLDER1: the first free register, then the move.
    selectFmGroup();
    strcpy(FolA, "FOLDER1");
    ASSERT_NO_FATAL_FAILURE(dual());
    ASSERT_STREQ(FolA, "FOLDER1");
    ASSERT_EQ(names(1), (std::vector<std::string>{"LOGO", "PAIR1", "ZEBRA"}));
    ListSelB = 2;
    dual_knob_num(1);
    const LogMark before(logPath());
    ASSERT_EQ(fm_dual_b2a_sel(), 0);
    ASSERT_TRUE(pump([] { return sentText().find("Frame Mem@Folder@Move Still#0,MZEBRA,") != std::string::npos; }))
        << sentText();
    EXPECT_EQ(ReadFile(h_.root().at("/.hosts/SWR001D001/FMEM_003.ZF2")), "bars");
    EXPECT_TRUE(Eventually([&] { return before.since().find("Frame Mem@Folder@Move Still#0,MZEBRA,") != std::string::npos; },
                           kEventWaitMs));
    EXPECT_EQ(before.since().find("line [put 16@Frame Mem@Folder@Move Still"), std::string::npos) << before.since();
    EXPECT_FALSE(h_.root().exists("/.hosts/SWR001D001/FMEM_010.ZF2")) << "the planted file is never loaded";
}

}  // namespace
