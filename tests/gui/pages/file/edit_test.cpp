// The File Edit pages: the register rename and delete commands with their region masks, the
// file renames and deletions handed to the engine, the typed names refused, list C and its
// change notices, and the detail header's marks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "draw/window.h"
#include "gui/pages/file/file_fixture.h"
#include "pages/file/category_edit.h"
#include "pages/file/edit.h"
#include "services/fmmodel.h"
#include "support/screenshot.h"
#include "widgets/ba.h"
#include "widgets/ls.h"
#include <memory>

using namespace filefix;
using namespace regpages;

namespace {

using Lines = std::vector<std::string>;

inline std::vector<PageRecord> editRows()
{
    std::vector<PageRecord> rows = fileRows();
    for (const PageRecord* r = PageRows_FileEdit; r->id != PAGE_END; ++r)
        rows.push_back(*r);
    return rows;
}

class FileEdit : public FilePages {
protected:
    std::vector<PageRecord> rows() override { return editRows(); }
    void TearDown() override
    {
        if (GetWindow())
            CloseWindow();
        FilePages::TearDown();
    }
    // The File Edit page of a category, list C on dev.
    void open(PageId id, int dev = FDEV_REGISTER)
    {
        DevC = dev;
        enter(id);
    }
    // The region pane's selection of a group: the first id the reference, the others selected.
    static void selectIds(int group, const std::vector<int>& ids)
    {
        for (RegionCell* c = RegionBtn[group].btn; c->id >= 0; ++c) {
            c->state = 0;
            for (size_t i = 0; i < ids.size(); i++)
                if (c->id == ids[i])
                    c->state = i == 0 ? 2 : 1;
        }
    }
    static Lines sent(const char* marker) { return lines(marker); }
    // A find result for list C.
    static void foundC(const std::string& path, const char* date = "Dec.15.2026 09:32")
    {
        SendMessage(LMSG_FILESTATUS, FREQ_FIND, FileFindIDC, (MsgArg)path.c_str(), (MsgArg)date);
    }
};

TEST_F(FileEdit, RegisterCommandsCarryTheRegionMaskOfTheSelection)
{
    struct Case {
        PageId page;
        bool dual;
        int group;
        std::vector<int> ids;
        int first, num;
        bool rename;
        Lines want;
    } cases[] = {
        {0x71210001, false, 28, {257, 384}, 11, 1, true,
         {"put Effect@Master Timeline@Rename#12,CITY", "put Effect@Effect@Rename@Rename#0000000000000002,12,CITY"}},
        {0x71210001, false, 28, {257, 384}, 4, 2, false,
         {"put Effect@Master Timeline@Delete#5,6", "put Effect@Effect@Delete@Delete#0000000000000002,5,6"}},
        // The Sub regions, devices 5 and over, P-Bus, GPI and the macro timeline sit in the high word.
        {0x71210001, false, 28, {262, 320, 336, 368}, 0, 1, true,
         {"put Effect@Effect@Rename@Rename#0002830000000000,1,CITY"}},
        {0x71210001, false, 28, {288, 295, 272, 279}, 0, 1, true,
         {"put Effect@Effect@Rename@Rename#0000000008181810,1,CITY"}},
        {0x71250001, false, 35, {304, 307, 308, 315}, 0, 1, false,
         {"put Effect@Effect@Delete@Delete#0000008190000000,1,1"}},
        {0x71230001, false, 10, {1024}, 0, 3, false, {"put Effect@Effect@Delete@Delete#0000000000F0F000,201,203"}},
        {0x71220001, false, 8, {1025}, 2, 1, true, {"put Effect@Effect@Rename@Rename#000000000F0F0000,103,CITY"}},
        {0x71240001, true, 38, {1792, 1795}, 0, 1, true,
         {"put Effect@Effect@Rename@Rename#000000000C3C3000,301,CITY"}},
        {0x71230001, true, 37, {1793, 1794}, 0, 2, false, {"put Effect@Effect@Delete@Delete#0000000003C3C000,201,202"}},
        {0x71310001, false, 29, {257, 352, 384, 263}, 4, 1, true,
         {"put Snapshot@Master Snapshot@Rename#5,CITY", "put Snapshot@Snapshot@Rename#1100002,5,CITY"}},
        {0x71310001, false, 29, {279, 288, 295}, 0, 3, false, {"put Snapshot@Snapshot@Delete#81800,1,3"}},
        {0x71320001, false, 30, {258, 262}, 1, 1, true, {"put Snapshot@Wipe Snapshot@Rename#800004,2,CITY"}},
        {0x71330001, false, 31, {256, 263}, 0, 2, false, {"put Snapshot@FXU Snapshot@Delete#1000001,1,2"}},
        {0x71340001, false, 19, {18, 52, 1}, 0, 1, true, {"put Snapshot@Key Snapshot@Rename#8021,1,CITY"}},
    };
    for (const Case& c : cases) {
        devices(2, 4);
        dualLink(c.dual);
        open(c.page);
        ASSERT_EQ(RegionGrp, c.group) << std::hex << c.page;
        selectIds(c.group, c.ids);
        ListSelC = c.first;
        ListNum = c.num;
        Net_TestReset();
        EXPECT_EQ(c.rename ? single_rename_reg_exec("CITY") : single_delete_reg_exec(), 0);
        Lines got = sent("put Effect@");
        for (const std::string& s : sent("put Snapshot@"))
            got.push_back(s);
        EXPECT_EQ(got, c.want) << std::hex << c.page << " " << std::dec << c.ids[0];
        ListNum = 1;
        enter(0x00110000);
    }
}

TEST_F(FileEdit, RegisterButtonsOpenTheirWindowOnlyWithARegionSelected)
{
    open(0x71210001);
    select(28, {});
    ListSelC = 0;
    EXPECT_EQ(single_rename_reg(), 0);
    EXPECT_EQ(single_delete_reg(), 0);
    EXPECT_EQ(GetWindow(), 0);
    select(28, {258});
    single_rename_sel();
    EXPECT_EQ(GetWindow(), WIN_KEYBOARD);
    CloseWindow();
    single_delete_sel();
    EXPECT_EQ(GetWindow(), WIN_MBOXYESNO);
    CloseWindow();
    EXPECT_TRUE(sent("put Effect@").empty());
    // Set-up kinds have no register commands.
    enter(0x71110001);
    EXPECT_EQ(single_rename_reg(), -1);
    EXPECT_EQ(disabled(3), 1);
    EXPECT_EQ(disabled(4), 1);
}

TEST_F(FileEdit, TypedNamesAreCleanedAndRefusedNeverCut)
{
    struct Case {
        const char* typed;
        int limit;
        bool ok;
        const char* clean;
    } cases[] = {
        {"", 8, false, ""},
        {"        ", 8, false, ""},
        {"A\tB", 8, false, ""},
        {"A\rput X#1", 8, false, ""},
        {"ABCDEFGHI", 8, false, ""},
        {"0123456789012345678901234567890123456789", 8, false, ""},
        {"ABCDEFGH", 8, true, "ABCDEFGH"},
        {"../SYSTEM", 8, false, ""},
        {"../SYS", 8, true, "___SYS"},
        {"a/b", 8, true, "a_b"},
        {" TOWN ", 8, true, "TOWN"},
        {"a,b", 8, true, "a_b"},
    };
    for (const Case& c : cases) {
        std::string out = "unchanged";
        EXPECT_EQ(FileEdit_CleanName(c.typed, c.limit, 1, out), c.ok) << c.typed;
        if (c.ok)
            EXPECT_EQ(out, c.clean) << c.typed;
        else
            EXPECT_EQ(out, "unchanged");
        // A refusal says so once.
        EXPECT_EQ(Pane_GetActiveID() != 0, !c.ok) << c.typed;
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
    }
    // A register rename with a refused name sends nothing.
    open(0x71210001);
    select(28, {257});
    Net_TestReset();
    EXPECT_EQ(single_rename_reg_exec("   "), -1);
    EXPECT_TRUE(sent("put Effect@").empty());
}

TEST_F(FileEdit, FileRenameMovesTheVisibleCellsOfTheFirstRow)
{
    devices(2, 1);
    open(0x71210001, FDEV_HDD);
    ASSERT_GT(FileFindIDC, 0);
    const std::string d = hdd("SYSTEM/EFFECT/");
    foundC(d + "SWR000D001/ME1/OPEN.ME1_005.SKF");
    foundC(d + "SWR000D001/ME2/OPEN.ME2_005.SKF");
    foundC(d + "SWR001D001/USR1/OPEN.USR1_005.SKF");  // a full-id directory moves to the "000" form
    select(28, {257, 272});  // M/E-2 not selected: its file stays
    SendMessage(LMSG_PANEREGION, 0, 0, 0, 0);
    ListSelC = 4;
    Net_TestReset();
    EXPECT_EQ(single_rename_exec("TOWN"), 0);
    const Lines moves = sent("File@Access@Move#");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NE(moves[0].find(d + "SWR000D001/ME1/OPEN.ME1_005.SKF," + d + "SWR000D001/ME1/TOWN.ME1_005.SKF"),
              std::string::npos)
        << moves[0];
    EXPECT_NE(moves[1].find(d + "SWR001D001/USR1/OPEN.USR1_005.SKF," + d + "SWR000D001/USR1/TOWN.USR1_005.SKF"),
              std::string::npos)
        << moves[1];
    EXPECT_TRUE(sent("ME2_005").empty());
}

TEST_F(FileEdit, FileRenameToTheSameNameSendsNothing)
{
    open(0x71310001, FDEV_HDD);
    foundC(hdd("SYSTEM/SNAPSHOT/SWR000D001/ME1/SNAP.ME1_003.SSF"));
    ListSelC = 2;
    Net_TestReset();
    EXPECT_EQ(single_rename_exec("SNAP"), -1);
    EXPECT_EQ(single_rename_exec(""), -1);
    EXPECT_TRUE(sent("File@Access@").empty());
    EXPECT_EQ(FileXferList, nullptr);
}

TEST_F(FileEdit, FileDeleteAsksFirstAndNoLeavesTheFiles)
{
    devices(2, 1);
    open(0x71210001, FDEV_HDD);
    const std::string d = hdd("SYSTEM/EFFECT/SWR000D001/");
    foundC(d + "ME1/A.ME1_002.SKF");
    foundC(d + "ME1/B.ME1_003.SKF");
    foundC(d + "ME2/B.ME2_003.SKF");  // hidden below: never deleted
    foundC(d + "ME1/C.ME1_004.SKF");  // outside the two rows
    select(28, {257});
    SendMessage(LMSG_PANEREGION, 0, 0, 0, 0);
    ListSelC = 1;
    ListNum = 2;
    for (int answer : {0, 1}) {
        Net_TestReset();
        ASSERT_EQ(single_delete_sel(), 0);
        EXPECT_NE(DetailDelete_PaneID, 0);
        // The page hands the pane's answer over.
        SendMessage(LMSG_PANEQUIT, DetailDelete_PaneID, answer, 0, 0);
        h_.pass();
        const Lines removes = sent("File@Access@Remove#");
        if (answer == 0) {
            EXPECT_TRUE(removes.empty());
            EXPECT_EQ(FileXferList, nullptr);
            continue;
        }
        ASSERT_EQ(removes.size(), 2u);
        EXPECT_NE(removes[0].find(d + "ME1/A.ME1_002.SKF"), std::string::npos);
        EXPECT_NE(removes[1].find(d + "ME1/B.ME1_003.SKF"), std::string::npos);
    }
    ListNum = 1;
}

TEST_F(FileEdit, ListCFollowsRegisterNoticesOnlyOnRegister)
{
    devices(2, 1);
    reg(RegEffect[5][6], "SUBONLY");  // M/E-2 Sub, register 7
    open(0x71210001);
    EXPECT_EQ(ListMaxC, 99);
    EXPECT_EQ(cells(ListC, 6), (std::vector<std::string>{"0/5/0 SUBONLY", "0/5/1 SUBONLY"}));
    single_list_sel(6);
    EXPECT_EQ(disabled(3), 0);
    // A notice for a register that is gone empties its row and greys the buttons.
    RegEffect[5][6].exists = 0;
    SendMessage(LMSG_REGISTER, 0, 5, 6, 0);
    EXPECT_TRUE(cells(ListC, 6).empty());
    EXPECT_EQ(disabled(3), 1);
    EXPECT_EQ(disabled(4), 1);
    DevC = FDEV_HDD;
    EXPECT_EQ(effectdetail_register_tly(5, 6), -1);
}

// The detail header of a row: marks are found by their colour in their box.
class FileEditHeader : public FileEdit {
protected:
    void SetUp() override
    {
        FileEdit::SetUp();
        deep_.reset(new shot::BoardDepthScreen);
    }
    void TearDown() override
    {
        FileEdit::TearDown();
        deep_.reset();
    }
    static bool near(uint32_t a, uint32_t b)
    {
        for (int s = 0; s < 24; s += 8)
            if (std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)) > 12)
                return false;
        return true;
    }
    // Pixels of colour in the text box of a mark at x on the line at y.
    static int inBox(int x, int y, int w, uint32_t colour)
    {
        int n = 0;
        for (uint32_t p : shot::grab(x, y, w, 12))
            n += near(p, colour);
        return n;
    }
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

TEST_F(FileEditHeader, SubOnlyRegisterAndLockColours)
{
    struct Case {
        bool main, locked;
        uint32_t atMain;  // colour of the "ME2" box at 394, 0 nothing there
    } cases[] = {
        {false, false, 0},
        {true, false, 0xFFFFFF},
        {true, true, 0xFF0000},
    };
    for (const Case& c : cases) {
        Register_FreeAll();
        devices(2, 1);
        reg(RegEffect[5][6], "SEVEN", c.locked);
        if (c.main)
            reg(RegEffect[1][6], "SEVEN", c.locked);
        open(0x71210001);
        ListSelC = 6;
        Detail_Redraw = 1;
        h_.pass(2);
        // "ME2S" at 416 for the Sub alone; "ME2" at 394 and "Sub" at 426 for both.
        const int white = inBox(394, 103, 16, 0xFFFFFF), red = inBox(394, 103, 16, 0xFF0000);
        EXPECT_EQ(white > 0, c.atMain == 0xFFFFFF) << c.main << c.locked;
        EXPECT_EQ(red > 0, c.atMain == 0xFF0000) << c.main << c.locked;
        const uint32_t sub = c.locked ? 0xFF0000 : 0xFFFFFF;
        EXPECT_GT(inBox(c.main ? 426 : 416, 103, 14, sub), 0) << c.main << c.locked;
        enter(0x00110000);
    }
}

TEST_F(FileEditHeader, DeviceNumbersSitOnTheirWiderGrid)
{
    devices(1, 1);
    for (int dev : {9, 12})
        reg(RegEffect[23 + dev][0], "DEV");
    open(0x71210001);
    ListSelC = 0;
    Detail_Redraw = 1;
    h_.pass(2);
    // Region 9 at 480, 10 at 493 (none here), 12 at 531; white or the grey of a deselected region.
    auto marked = [&](int x, int w) { return inBox(x, 133, w, 0xFFFFFF) + inBox(x, 133, w, 0x464646); };
    EXPECT_GT(marked(480, 8), 0);
    EXPECT_EQ(marked(493, 14), 0);
    EXPECT_GT(marked(531, 14), 0);
}

}  // namespace

namespace {
TEST_F(FileEdit, ARenameNoticeRenamesTheRow)
{
    devices(1, 1);
    reg(RegSnapshot[0][4], "OPEN");
    open(0x71310001);
    select(RegionGrp, {257});
    SendMessage(LMSG_PANEREGION, 0, 0, 0, 0);
    ASSERT_STREQ(ListC[4].name, "OPEN");
    reg(RegSnapshot[0][4], "CLOSE");
    SendMessage(LMSG_REGISTER, 4, 0, 4, 0);
    EXPECT_STREQ(ListC[4].name, "CLOSE") << cells(ListC, 4).size() << " " << cells(ListC, 4)[0];
}
}  // namespace

namespace {
// Frame memory (group 23): the keyboard offers the name without its "M" or "S", and the files
// keep that letter under the new name; the offered name unchanged renames nothing.
TEST_F(FileEdit, FrameMemoryRenameKeepsTheKeyImagesLetter)
{
    RegionRowsKept keep({23});
    devices(1, 0);
    struct KeptCount {
        int count = SYS_FmemRegMax;
        ~KeptCount() { SYS_FmemRegMax = count; }
    } kept;
    SYS_FmemRegMax = 1000;  // the switcher's frame-memory registers
    open(0x71310001, FDEV_HDD);
    // The page's region group as a frame-memory File Edit page sets it.
    RegionGrp = 23;
    BA_SetRegionGrp(23);
    list_init(2);
    single_init();
    ASSERT_GT(FileFindIDC, 0);
    const std::string d = hdd("SYSTEM/FRAMEMEM/SWR000D001/");
    foundC(d + "SCITY.FMEM_001.ZFM");
    ASSERT_STREQ(ListC[0].name, "CITY (S)");
    ListSelC = 0;
    single_rename_sel();
    ASSERT_EQ(GetWindow(), WIN_KEYBOARD);
    EXPECT_EQ(MSBackup, 'S');
    EXPECT_STREQ(FMDefaultName, "CITY");
    CloseWindow();
    Net_TestReset();
    EXPECT_EQ(single_rename_exec("CITY"), -2);
    EXPECT_TRUE(sent("File@Access@").empty());
    EXPECT_EQ(single_rename_exec("TOWN"), 0);
    const Lines moves = sent("File@Access@Move#");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NE(moves[0].find(d + "SCITY.FMEM_001.ZFM," + d + "STOWN.FMEM_001.ZFM"), std::string::npos) << moves[0];
    // Ten characters are a frame-memory name's limit, not eight.
    EXPECT_EQ(single_rename_exec("ABCDEFGHIJK"), -1);
}
}  // namespace
