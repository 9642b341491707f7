// Unit ID Copy and Group ID Copy: which listed device directories count for which row, the
// removals before the copy and the copy's directory pairs, the same-directory refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/pages/file/all_fixture.h"

using namespace allfix;
using namespace regpages;

namespace {

// Plays the file daemon and the operator to the two ID copy pages, then compares the network
// commands and transfer pairs they produce. Each test sets the two sides before entering a page,
// because the listing is requested on entry and its label is needed to answer it. Listed
// directories become cells in rows, and a copy works from the cells of the chosen row. Nothing is
// removed or copied until the confirmation pane has been answered.
constexpr PageId kUnit = 0x71720000, kGroup = 0x71730000;
// Listings report paths from this root without a host, while the removals and copies carry MYHOST:
// in front.
const std::string kRoot = "/mnt/data/user/root/";

class IdCopy : public AllPages {
protected:
    // The listing's entries as the daemon reports them for the label the page asked with.
    static void listed(int label, const std::vector<std::string>& dirs)
    {
        // No closing message follows the entries: the tests expect each cell to be there as soon
        // as its entry has been sent.
        for (const std::string& d : dirs)
            SendMessage(LMSG_FILESTATUS, FREQ_LISTDIR_LIST, label, (MsgArg)d.c_str(), (MsgArg) "");
    }
    static std::vector<std::string> cellNames(const FileListRow& r)
    {
        std::vector<std::string> out;
        for (const FileListCell* c = r.cells; c; c = c->next)
            out.push_back(std::to_string(c->main) + "/" + std::to_string(c->sub) + " " + c->name);
        return out;
    }
    static std::vector<std::string> removed()
    {
        std::vector<std::string> out;
        // Keeps what follows the first comma, which is the directory. A line without a comma would
        // come back whole, as npos + 1 is 0.
        for (const std::string& l : lines("File@Access@Rmdir#"))
            out.push_back(l.substr(l.find(',') + 1));
        return out;
    }
};

TEST_F(IdCopy, ListedDirectoriesGoToTheRowOfTheirUnitOrGroup)
{
    sides(FDEV_HDD, "SHOW1", FDEV_HDD, "SHOW2");
    enter(kUnit);
    // One listing of the eleven switcher categories of each side.
    EXPECT_EQ(lines("/SHOW1/").size(), 11u);
    EXPECT_EQ(lines("/SHOW2/").size(), 11u);
    const std::string a = kRoot + "SHOW1/";
    // Only the first two entries may make cells. The others fail on the device number, an unknown
    // category, a name that is no device, a cut-off name, a foreign root and a parent step.
    listed(UnitCpListDirID, {a + "SETUP/SWR000D001/", a + "EFFECT/FXU000D002/", a + "SETUP/SWR002D005/",
                             a + "NOPE/SWR000D001/", a + "SETUP/DISK/", a + "SETUP/SWR0/", "/etc/SETUP/SWR000D001/",
                             a + "SETUP/../SWR000D003/"});
    // The unit row is the number after D less one, so SWR000D001 goes to row 0 and FXU000D002 to
    // row 1.
    EXPECT_EQ(cellNames(UnitCpListA[0]), (std::vector<std::string>{"0/0 SWR000D001"}));
    EXPECT_EQ(cellNames(UnitCpListA[1]), (std::vector<std::string>{"1/2 FXU000D002"}));
    EXPECT_TRUE(UnitCpListA[2].cells == nullptr && UnitCpListA[3].cells == nullptr);
    EXPECT_TRUE(UnitCpListB[0].cells == nullptr);  // SHOW1 is not B's directory
    IdCopy_Reset();

    enter(kGroup);
    // Here the row is the number after SWR, taken as it is: SWR002D005, which had no place on the
    // unit page, goes to row 2, and SWR017D001 is past the last row.
    listed(GroupCpListDirID, {a + "SETUP/SWR002D005/", a + "SETUP/SWR017D001/"});
    EXPECT_EQ(cellNames(GroupCpListA[2]), (std::vector<std::string>{"0/0 SWR002D005"}));
    for (int g = 0; g < GROUPCP_ROWS; g++)
        if (g != 2)
            EXPECT_EQ(GroupCpListA[g].cells, nullptr) << g;
}

TEST_F(IdCopy, NameParseResults)
{
    struct Case {
        const char* path;
        int rc;
    };
    // Category and device are matched without regard to case. KEYMEM takes SWR directories but no
    // FXU ones, hence -3. The path must end in a slash and have directories above the device,
    // otherwise the result is -5.
    const Case cases[] = {
        {"/r/SHOW1/SETUP/SWR000D001/", 0}, {"/r/SHOW1/setup/fxu000d001/", 0}, {"/r/SHOW1/SETUP//", -1},
        {"/r/SHOW1/SETUP/DISK/", -2},       {"/r/SHOW1/MACRO/SWR000D001/", -3}, {"/r/SHOW1/KEYMEM/FXU000D001/", -3},
        {"/r/SHOW1/SETUP/SWR0/", -4},       {"SWR000D001/", -5},                {"/r/SHOW1/SETUP/SWR000D001", -5},
    };
    for (const Case& c : cases) {
        RegisterFileInfo info;
        EXPECT_EQ(unitcp_name2info(c.path, &info), c.rc) << c.path;
    }
}

// Unit 1 to unit 2: the target directories are removed first, then each device directory is
// copied under the target unit's name; units 3 and 4 move only the FXU directories.
TEST_F(IdCopy, UnitCopyRemovesThenCopiesUnderTheTargetName)
{
    sides(FDEV_HDD, "SHOW1", FDEV_HDD, "SHOW1");
    enter(kUnit);
    const std::string a = kRoot + "SHOW1/";
    // No directory of unit 2 is listed, so the removals expected below can only be derived from
    // the cells of unit 1.
    listed(UnitCpListDirID, {a + "SETUP/SWR000D001/", a + "EFFECT/SWR000D001/", a + "SETUP/FXU000D001/",
                             a + "SETUP/SWR000D003/", a + "SETUP/FXU000D003/"});
    turn(2, 2);
    press(FILE_CMD "L to R");
    answer(&UnitCopy_PaneID, 1);
    const std::string h = "MYHOST:" + a;
    EXPECT_EQ(removed(), (std::vector<std::string>{h + "SETUP/SWR000D002/", h + "EFFECT/SWR000D002/",
                                                   h + "SETUP/FXU000D002/"}));
    // The source keeps its closing slash and the target has none.
    EXPECT_EQ(nodes(), (std::vector<std::pair<std::string, std::string>>{
                           {h + "SETUP/SWR000D001/", h + "SETUP/SWR000D002"},
                           {h + "EFFECT/SWR000D001/", h + "EFFECT/SWR000D002"},
                           {h + "SETUP/FXU000D001/", h + "SETUP/FXU000D002"}}));
    // Empties the queue and the recorded commands, so that the second copy is compared on its own.
    File_Reset();
    FileXferList = nullptr;
    Net_TestReset();
    // Unit 3 to unit 1.
    pick(1, 2);
    // Rows are picked from 0 but the knob counts from 1: row 2 is unit 3, and knob value 1 is unit
    // 1.
    turn(2, 1);
    press(FILE_CMD "L to R");
    answer(&UnitCopy_PaneID, 1);
    // SETUP/SWR000D003 was listed too, but it is not copied, so unit 1 must also keep its
    // SETUP/SWR000D001.
    EXPECT_EQ(removed(), (std::vector<std::string>{h + "SETUP/FXU000D001/"}));
    EXPECT_EQ(nodes(), (std::vector<std::pair<std::string, std::string>>{{h + "SETUP/FXU000D003/", h + "SETUP/FXU000D001"}}));
}

TEST_F(IdCopy, GroupCopyNamesTheTargetGroupAndRefusesTheSameRow)
{
    sides(FDEV_HDD, "SHOW1", FDEV_HDD, "SHOW1");
    enter(kGroup);
    const std::string a = kRoot + "SHOW1/";
    listed(GroupCpListDirID, {a + "KSNAP/SWR000D001/"});
    press(FILE_CMD "L to R");  // group 0 to group 0 in the same directory
    // The confirmation pane never opened; the active pane is another one, and it is closed before
    // the next press.
    EXPECT_EQ(GroupCopy_PaneID, 0);
    EXPECT_NE(Pane_GetActiveID(), 0);
    Pane_Quit(Pane_GetActiveID());
    turn(2, 17);
    press(FILE_CMD "L to R");
    answer(&GroupCopy_PaneID, 1);
    // Knob value 17 is group 16, counted from 0. Only the number after SWR changes, and D001
    // stays.
    EXPECT_EQ(nodes(), (std::vector<std::pair<std::string, std::string>>{
                           {"MYHOST:" + a + "KSNAP/SWR000D001/", "MYHOST:" + a + "KSNAP/SWR016D001"}}));
}

// A category switched off in the region selector hides its cells and takes no part.
TEST_F(IdCopy, DeselectedRegionsHideTheirCellsAndStayOut)
{
    sides(FDEV_HDD, "SHOW1", FDEV_HDD, "SHOW2");
    select(24, {1282});  // KEYMEM alone
    enter(kUnit);
    const std::string a = kRoot + "SHOW1/";
    listed(UnitCpListDirID, {a + "SETUP/SWR000D001/", a + "KEYMEM/SWR000D001/"});
    // The hidden cell stays in the list, so both are counted. Stopping here on a wrong count also
    // protects the pointer read that follows.
    ASSERT_EQ(cellNames(UnitCpListA[0]).size(), 2u);
    EXPECT_EQ(UnitCpListA[0].cells->hidden, 1);
    turn(2, 2);
    press(FILE_CMD "L to R");
    answer(&UnitCopy_PaneID, 1);
    EXPECT_EQ(nodes(), (std::vector<std::pair<std::string, std::string>>{
                           {"MYHOST:" + a + "KEYMEM/SWR000D001/", "MYHOST:" + kRoot + "SHOW2/KEYMEM/SWR000D002"}}));
}

TEST_F(IdCopy, FunctionsRefuseOutOfRange)
{
    enter(kUnit);
    // Unit rows run from 0 to 3 and knob values from 1 to 4, so 4 is refused as a row, and 0 and 5
    // as knob values. The group knob still accepts 17.
    EXPECT_EQ(unitcp_dual_listA_sel(4), -1);
    EXPECT_EQ(unitcp_dual_knob_listB(0), -1);
    EXPECT_EQ(unitcp_dual_knob_listB(5), -1);
    EXPECT_EQ(groupcp_dual_knob_listB(17), 0);
    EXPECT_EQ(unitcp_init(2), -1);
    EXPECT_EQ(unitcp_copy_exec(2), -1);
    RegisterFileInfo info{};
    snprintf(info.name, sizeof info.name, "SWR000D005");
    // D005 would need a fifth unit row, and SWR017 below a group after 16, so neither gets a cell.
    EXPECT_EQ(unitcp_cell_add(0, &info), -1);
    snprintf(info.name, sizeof info.name, "SWR017D001");
    EXPECT_EQ(groupcp_cell_add(0, &info), -1);
}

}  // namespace
