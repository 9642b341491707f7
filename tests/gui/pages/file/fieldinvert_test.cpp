// The field-invert controller in a record the test builds around it (no page record names
// it): empty numbered rows and no find until Refresh, the seven-field status lines, greyed rows
// of switched-off regions, the per-device directories and the Field Invert request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cmdtext.h"
#include "app/page.h"
#include "gui/pages/file/fm_file_fixture.h"
#include "pages/file/fieldinvert.h"
#include "widgets/ba.h"

using namespace fmfilefix;

namespace {

constexpr PageId kPage = 0x716A0000;  // a record of the test's own
const PageRecord kRows[] = {
    PAGE_ROW(kPage, PAGE_NAMES("File", "Field Invert"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_file_main, 0), PAGE_SLOT(OBJ_LS, ls_file_fieldinvert, 0),
                        PAGE_SLOT(OBJ_BT, bt_file_fieldinvert, 0), PAGE_SLOT(OBJ_NB, nb_file_fieldinvert, 0),
                        PAGE_SLOT(OBJ_PC, &pc_file_fieldinvert, 0))),
    PAGE_ROWS_END,
};

// The layout is that of ctime, with a one-digit day padded by a second space. It holds no comma,
// so it stays a single field of the status line.
const char kDate[] = "Mon Dec  7 08:21:05 2026";

class FieldInvertPage : public FmFiles {
protected:
    // FilePages::SetUp installs whatever this override returns, so the extra page is in place
    // before a test calls enter(kPage).
    std::vector<PageRecord> rows() override
    {
        std::vector<PageRecord> r = FmFiles::rows();
        // Only the page row is added. The end row stays out, just as the loops that fill the
        // vector stop before PAGE_END.
        r.push_back(kRows[0]);
        return r;
    }
    void SetUp() override
    {
        FmFiles::SetUp();
        FieldInvert_Reset();
        // Replaces the 100 registers of FmFiles::SetUp. The page takes its row count from the
        // model, so a test that needs another size must set it before enter().
        model(20);
    }
    void TearDown() override
    {
        FieldInvert_Reset();
        FmFiles::TearDown();
    }
    // A status line of the find for file number no of a switcher directory.
    static std::string line(const char* swrDir, const char* name, int no, int check, int invert,
                            const char* zero = "0", const char* three = "3")
    {
        char t[256];
        snprintf(t, sizeof t, "/mnt/data/user/root/SYSTEM/FRAMEMEM/%s/%s.FMEM_%03d.ZFM,%s,%s,%s,7,%d,%d", swrDir, name,
                 no, kDate, zero, three, check, invert);
        return t;
    }
};

TEST_F(FieldInvertPage, OpensOnNumberedEmptyRowsAndFindsOnlyOnRefresh)
{
    enter(kPage);
    EXPECT_EQ(ListMaxD, 20);
    EXPECT_EQ(LS_GetNData(1), 20);
    EXPECT_STREQ(LS_GetData(1, 0, 19), "20");
    EXPECT_TRUE(lines("FindZFM").empty());
    EXPECT_EQ(disabled(4), 1) << "nothing to invert yet";
    press("LOCAL@File@Field Invert@Refresh");
    const auto finds = lines("File@Access@FindZFM#");
    ASSERT_EQ(finds.size(), 1u);
    // The find names the directory above those of the switchers, so one request covers both of
    // them.
    EXPECT_NE(finds[0].find(",MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/,*.ZFM"), std::string::npos) << finds[0];
    // No engine answers here, so the pane stays open until the test hands in the result itself.
    EXPECT_NE(FileFI_PaneID, 0);
    // The end of the find closes the progress pane.
    fieldinvert_findzfm_result(FileFindIDD, 0, nullptr, nullptr);
    EXPECT_EQ(FileFI_PaneID, 0);
}

TEST_F(FieldInvertPage, StatusLinesOfSevenFieldsFillTheRowsAndOthersAreSkippedWithCodes)
{
    enter(kPage);
    struct Case {
        std::string line;
        int rc;
    };
    // Apart from the two short literals, a refused line differs from a good one in one respect,
    // which ties each code to its check. The model has 20 registers, so number 21 is the first one
    // out of range.
    const Case cases[] = {
        {line("SWR000D001", "MCITY", 1, 1, 0), 0},
        {line("SWR000D001", "MSEA", 3, 0, 1), 0},
        {"/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/MSIX.FMEM_004.ZFM,date,0,3,1,1", -1},  // six fields
        {line("SWR000D001", "MODD", 5, 0, 0) + ",8", -1},                                        // eight
        {line("SWR000D001", "MZERO", 6, 0, 0, "1"), -2},
        {line("SWR000D001", "MTHREE", 7, 0, 0, "0", "4"), -3},
        {"NOTAFILE,date,0,3,1,1,1", -4},
        {line("SWR000D001", "MFAR", 21, 0, 0), -5},  // past the register count
    };
    for (const Case& c : cases)
        EXPECT_EQ(fieldinvert_find_tly(c.line.c_str()), c.rc) << c.line;
    // File number n fills row n - 1: MCITY, number 1, is in row 0 and MSEA, number 3, in row 2.
    EXPECT_STREQ(ListD[0].date, "Dec.7.2026 08:21");
    EXPECT_STREQ(ListD[0].check, "_ROUNDCHECK");
    EXPECT_STREQ(ListD[0].invert, "");
    EXPECT_STREQ(ListD[2].invert, "_ROUNDCHECK");
    EXPECT_STREQ(LS_GetData(1, 3, 2), "_ROUNDCHECK");
    // Number 4 came only in the six-field line, and a refused line must leave its row without a
    // cell.
    EXPECT_EQ(ListD[3].cells, nullptr);
    // The engine hands the page a line split in place at its commas: the page joins it again.
    press("LOCAL@File@Field Invert@Refresh");
    ASSERT_NE(FileFindIDD, 0);
    EXPECT_EQ(ListD[0].cells, nullptr) << "Refresh starts from an empty list";
    std::string text = line("SWR000D001", "MSKY", 2, 1, 1);
    // The split writes into its input, so it gets a writable copy with its own terminator.
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back(0);
    char* fields[7];
    ASSERT_EQ(SplitVars(buf.data(), fields, 7), 7);
    // After the split this pointer reads as the path alone. The other six fields lie behind it in
    // buf, which must therefore stay alive during the call.
    SendMessage(LMSG_FILESTATUS, FREQ_FINDZFM, FileFindIDD, (MsgArg)buf.data(), 0);
    EXPECT_EQ(fieldinvert_existnum(1), 1);
    EXPECT_STREQ(ListD[1].invert, "_ROUNDCHECK");
    EXPECT_STREQ(ListD[1].date, "Dec.7.2026 08:21");
}

TEST_F(FieldInvertPage, ASwitchedOffRegionGreysItsRowsAndTheButton)
{
    enter(kPage);
    EXPECT_EQ(fieldinvert_find_tly(line("SWR000D002", "MBAY", 1, 0, 0).c_str()), 0);
    EXPECT_EQ(fieldinvert_existnum(0), 1);
    EXPECT_EQ(disabled(4), 0);
    // Switcher 2 off: its file stays listed, greyed, and the range has nothing to invert.
    regpages::select(FM_GROUP, {PaneRegion_GetGrpID(FM_GROUP, 0, 0)});
    // Setting the rows again after the selection changed brings the greying and the button up to
    // date.
    fieldinvert_list_setdata(ListD, 0);
    EXPECT_EQ(fieldinvert_existnum(0), 0);
    // The cell is read through its pointer, so the file must still be listed although it no longer
    // counts.
    EXPECT_EQ(fieldinvert_exist(0, ListD[0].cells->main, ListD[0].cells->sub), -1);
    EXPECT_EQ(disabled(4), 1);
    EXPECT_EQ(fieldinvert_fieldinvert_sel(), -1);
}

TEST_F(FieldInvertPage, ADirectoryChangeEmptiesTheListUntilRefreshAndEachDeviceKeepsItsDirectory)
{
    enter(kPage);
    fieldinvert_find_tly(line("SWR000D001", "MCITY", 1, 0, 0).c_str());
    // Directory numbers start at 1: number 2 is entry 1, "SHOW", and number 3 is past the maximum
    // and refused.
    DirListHDDMax = 2;
    strcpy(DirListHDD[1].name, "SHOW");
    // Drops the lines queued so far, so that a find seen below could only come from the directory
    // change.
    Net_TestReset();
    EXPECT_EQ(fieldinvert_dir_change(2), 0);
    fieldinvert_dir_init();
    EXPECT_EQ(ListD[0].cells, nullptr);
    EXPECT_TRUE(lines("FindZFM").empty());
    EXPECT_EQ(fieldinvert_dir_change(3), -1);
    // Network remembers its own directory.
    EXPECT_EQ(fieldinvert_dev_change(1024), 0);
    DirListNetMax = 2;
    strcpy(DirListNet[1].name, "NEWS");
    EXPECT_EQ(fieldinvert_dir_change(2), 0);
    EXPECT_EQ(fieldinvert_dev_change(512), 0);
    EXPECT_STREQ(DirD, "SHOW");
    EXPECT_EQ(fieldinvert_dev_change(1024), 0);
    EXPECT_STREQ(DirD, "NEWS");
    // A refused device changes nothing: the refresh below still searches NEWS on the network.
    EXPECT_EQ(fieldinvert_dev_change(99), -1);
    Net_TestReset();
    fieldinvert_refresh_sel();
    const auto finds = lines("File@Access@FindZFM#");
    ASSERT_EQ(finds.size(), 1u);
    EXPECT_NE(finds[0].find(",MYHOST:/var/nfs/user/root/NEWS/FRAMEMEM/,*.ZFM"), std::string::npos) << finds[0];
}

TEST_F(FieldInvertPage, FieldInvertAsksAndSendsOneRequestAFile)
{
    enter(kPage);
    fieldinvert_find_tly(line("SWR000D001", "MCITY", 1, 0, 0).c_str());
    fieldinvert_find_tly(line("SWR000D002", "MCITY", 1, 0, 0).c_str());
    fieldinvert_find_tly(line("SWR000D001", "MSEA", 2, 0, 0).c_str());
    // Two rows from the top hold three files, because register 1 has a file in both switcher
    // directories.
    EXPECT_EQ(fieldinvert_knob_num(2), 0);
    ASSERT_EQ(fieldinvert_fieldinvert_sel(), 0);
    ASSERT_NE(FieldInvert_PaneID, 0);
    std::vector<std::string> files;
    // The transfer list is already built while the question is open, so it can be read before any
    // answer.
    for (const XferNode* n = FileXferList; n; n = n->next)
        files.push_back(n->source);
    const std::string d = "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/";
    EXPECT_EQ(files, (std::vector<std::string>{d + "SWR000D001/MCITY.FMEM_001.ZFM", d + "SWR000D002/MCITY.FMEM_001.ZFM",
                                               d + "SWR000D001/MSEA.FMEM_002.ZFM"}));
    // No: nothing is sent and the list is gone.
    SendMessage(LMSG_PANEQUIT, FieldInvert_PaneID, 2, 0, 0);
    EXPECT_EQ(FileXferList, nullptr);
    ASSERT_EQ(fieldinvert_fieldinvert_sel(), 0);
    SendMessage(LMSG_PANEQUIT, FieldInvert_PaneID, 1, 0, 0);
    EXPECT_GE(lines("File@Frame Memory@FieldInvert#").size(), 1u) << "the first request of the list";
}

TEST_F(FieldInvertPage, RowsStayWithinTheListWhenTheRegisterCountPassesIt)
{
    // Must come before enter(), where the row count is taken and cut to FIELDINVERT_ROWS.
    model(3000);
    enter(kPage);
    EXPECT_EQ(ListMaxD, FIELDINVERT_ROWS);
    // The knob counts from 1 and ListSelD from 0, so the value FIELDINVERT_ROWS is the last one
    // taken and selects the last row.
    EXPECT_EQ(fieldinvert_knob_list(FIELDINVERT_ROWS + 1), -1);
    EXPECT_EQ(fieldinvert_knob_list(FIELDINVERT_ROWS), 0);
    EXPECT_EQ(ListSelD, FIELDINVERT_ROWS - 1);
}

}  // namespace
