// The Format Converter copy page: its opening lines, the blocks and the length knob, the Copy
// button's decision over boards, frame delay and formats, the commands, and the source, output
// and format tallies with the bad ones dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/pages/opsetup/copyswap_fixture.h"
#include "pages/opsetup/copyswap.h"
#include "util/log.h"

using namespace csfix;

namespace {

using Lines = std::vector<std::string>;
const char kSource[] = "Engineering Setup@Switcher@Output@Source";
const char kAssign[] = "Engineering Setup@Switcher@Output@Assign";
const char kList[] = "Engineering Setup@Panel@Xpt Assign@Source@List";
const char kFormat[] = "Copy/Swap@Format Converter@Format@SWR1";

class FcCopyTest : public CopySwapTest {
protected:
    void SetUp() override
    {
        CopySwapTest::SetUp();
        FcCopy_ResetState();  // another page test may have left the mode and blocks
        SYS_RefSwrType = 128;  // the page exists for models 64, 128 and 256
    }
    void TearDown() override
    {
        SYS_RefSwrType = 128;
        SYS_RefSwrActiveLine = 4;
        SYS_3DMode = 0;
        // The mode and blocks outlive the page: each test starts from Input, rows 1 and 1.
        enter(0x31210000);
        pressBottom(51);
        turn(3, 1);
        turn(1, 1);
        turn(2, 1);
        CopySwapTest::TearDown();
    }
    // The page opened, the two boards' formats reported alike, the refill drawn.
    void open(const char* format = "1080i,59.94,A,1080i,59.94,A")
    {
        enter(0x31210000);
        if (format)
            tally(kFormat, format);
        h_.pass(2);
    }
    // Left and right blocks of the length, from 1-based rows; the decision drawn.
    void blocks(int left, int right, int length)
    {
        turn(3, 1);
        turn(1, left);
        turn(2, right);
        turn(3, length);
        h_.pass(2);
    }
    static int knobValue(const char* caption)
    {
        char path[256];
        double v = -1;
        NB_GetKnob_info(caption, path, &v, sizeof path);
        return (int)v;
    }
    static bool selected(int id, int row) { return LS_IsSelected(id, row) == 1; }
};

TEST_F(FcCopyTest, OpeningFollowsTheSourcesOutputsAndFormatsAndClosingLetsGo)
{
    enter(0x31210000);
    Lines page;
    for (const auto& l : queued(""))
        if (l.find("Engineering Setup@Switcher") != std::string::npos || l.find("Xpt Assign") != std::string::npos ||
            l.find("Format Converter") != std::string::npos)
            page.push_back(l);
    EXPECT_EQ(page, (Lines{"add Engineering Setup@Switcher@Output@FC Adjust@Output Assign@0",
                           "add Engineering Setup@Switcher@Output@FC Adjust@Output Assign@1",
                           "add Copy/Swap@Format Converter@Format@SWR1",
                           "read Engineering Setup@Panel@Xpt Assign@Source@List",
                           "add Engineering Setup@Switcher@Output@Source",
                           "add Engineering Setup@Switcher@Output@Assign"}));
    Net_TestReset();
    CreatePage(0x00110000);
    h_.pass();
    Lines gone;
    for (const auto& l : sent("remove "))
        if (l.find("Panel@Common") == std::string::npos)
            gone.push_back(l);
    EXPECT_EQ(gone, (Lines{"remove Copy/Swap@Format Converter@Format@SWR1",
                           "remove Engineering Setup@Switcher@Output@Source",
                           "remove Engineering Setup@Switcher@Output@Assign",
                           "remove Engineering Setup@Switcher@Output@FC Adjust@Output Assign@0",
                           "remove Engineering Setup@Switcher@Output@FC Adjust@Output Assign@1"}));
}

TEST_F(FcCopyTest, FrameDelayCopiesOnlyTheRowsOfTheFirstBoard)
{
    SYS_FrameDelayMode = 1;
    open();
    EXPECT_TRUE(grey(1, 8));
    EXPECT_TRUE(grey(2, 15));
    EXPECT_FALSE(grey(1, 7));
    blocks(7, 1, 4);
    EXPECT_TRUE(enabled(49));
    pressBottom(49);
    EXPECT_EQ(sent("put Copy/Swap"), Lines{"put Copy/Swap@Format Converter@Copy In#7,8,1"});
    h_.pass(2);
    EXPECT_TRUE(enabled(54));
    pressBottom(54);
    pressBottom(54);
    EXPECT_EQ(sent("put Copy/Swap@Format Converter@Undo"),
              (Lines{"put Copy/Swap@Format Converter@Undo#255", "put Copy/Swap@Format Converter@Undo#255"}));
}

TEST_F(FcCopyTest, CopyButtonFollowsBoardsFrameDelayAndFormats)
{
    const struct {
        int board1, board2, delay;
        const char* format;  // null: not yet reported
        int left, right, length;
        bool on;
    } cases[] = {
        {1, 1, 0, nullptr, 1, 3, 2, false},  // formats unknown
        {1, 1, 0, "a,b,c,a,b,c", 1, 3, 2, true},
        {1, 1, 0, "a,b,c,a,b,d", 7, 9, 2, false},  // irregular: the blocks start on two boards
        {1, 1, 0, "a,b,c,a,b,d", 1, 3, 2, true},
        {1, 1, 0, "a,b,c,a,b,d", 7, 1, 4, false},  // a block starting on board 1 ends on board 2
        {1, 1, 0, "a,b,c,a,b,d", 9, 12, 3, true},
        {1, 1, 0, "a,b,c,a,b,c", 4, 4, 2, false},  // one start
        {1, 1, 1, nullptr, 9, 1, 2, false},
        {1, 1, 1, nullptr, 2, 5, 2, true},
        {0, 0, 0, "a,b,c,a,b,c", 1, 3, 1, false},
        {1, 0, 0, "a,b,c,a,b,c", 1, 3, 6, true},
        {1, 0, 0, "a,b,c,a,b,c", 1, 4, 6, false},
        {0, 1, 0, "a,b,c,a,b,c", 9, 11, 2, true},
        {0, 1, 1, "a,b,c,a,b,c", 9, 11, 2, false},
        {0, 1, 0, "a,b,c,a,b,c", 8, 11, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.board1) + std::to_string(c.board2) + " delay " + std::to_string(c.delay) +
                     " " + (c.format ? c.format : "-") + " " + std::to_string(c.left) + ">" +
                     std::to_string(c.right) + " x" + std::to_string(c.length));
        GL_FCBoard[0] = c.board1;
        GL_FCBoard[1] = c.board2;
        SYS_FrameDelayMode = c.delay;
        open(c.format);
        blocks(c.left, c.right, c.length);
        EXPECT_EQ(enabled(49), c.on);
    }
}

TEST_F(FcCopyTest, OutputModeCopiesOutputBlocks)
{
    open();
    pressBottom(52);
    h_.pass(2);
    EXPECT_EQ(CopyMax, 4);
    EXPECT_EQ(list(1)->header[0] ? std::string(list(1)->header[0]) : "", "FC Output");
    blocks(1, 3, 2);
    EXPECT_TRUE(enabled(49));
    pressBottom(49);
    EXPECT_EQ(sent("put Copy/Swap"), Lines{"put Copy/Swap@Format Converter@Copy Out#1,2,3"});
    GL_OutBoard[1] = 0;
    blocks(1, 2, 1);
    EXPECT_TRUE(enabled(49));
    blocks(1, 3, 1);
    EXPECT_FALSE(enabled(49));
    // The mode outlives the page.
    enter(0x31110000);
    open();
    EXPECT_EQ(CopyMax, 4);
}

TEST_F(FcCopyTest, BlocksStayInsideTheList)
{
    open();
    turn(1, 5);
    turn(3, 16);
    EXPECT_EQ(knobValue("Left No"), 1);
    EXPECT_TRUE(selected(1, 0));
    EXPECT_TRUE(selected(1, 15));
    turn(3, 3);
    pick(1, 15);  // touched near the end: the block ends on the last row
    EXPECT_EQ(knobValue("Left No"), 14);
    EXPECT_TRUE(selected(1, 13));
    EXPECT_FALSE(selected(1, 12));
    turn(2, 16);
    EXPECT_EQ(knobValue("Right No"), 14);
    for (int bad : {0, 17, -1}) {
        turn(1, bad);
        turn(3, bad);
    }
    pick(2, 16);
    EXPECT_EQ(knobValue("Left No"), 14);
    EXPECT_EQ(knobValue("Num"), 3);
    EXPECT_EQ(knobValue("Right No"), 14);
}

TEST_F(FcCopyTest, ModelTwoFiftySixHasEightInputsAndTwoOutputs)
{
    SYS_RefSwrType = 256;
    open();
    EXPECT_EQ(CopyMax, 8);
    EXPECT_EQ(list(1)->n_data, 8);
    turn(3, 9);
    EXPECT_EQ(knobValue("Num"), 1);
    pressBottom(52);
    h_.pass(2);
    EXPECT_EQ(CopyMax, 2);
    EXPECT_EQ(list(2)->n_data, 2);
}

TEST_F(FcCopyTest, SourceNamesFillTheInputAndOutputRows)
{
    open();
    tally(kList, "3,X,VTR 3,1");
    tally(kList, "17,X,Beyond,1");  // no converter input
    h_.pass(2);
    EXPECT_EQ(cell(1, 0, 2), "3");
    EXPECT_EQ(cell(2, 1, 2), "VTR 3");
    // Output 15 feeds converter output 1, 40 output 4.
    tally(kSource, "12,CAM 12,1");
    tally(kAssign, "15,12,1");
    tally(kAssign, "40,12,1");
    tally("Engineering Setup@Switcher@Output@FC Adjust@Output Assign@1", "0");  // output 2 from 15 too
    pressBottom(52);
    h_.pass(2);
    EXPECT_EQ(cell(1, 1, 0), "CAM 12");
    EXPECT_EQ(cell(1, 1, 1), "CAM 12");
    EXPECT_EQ(cell(1, 1, 3), "CAM 12");
    // A renamed source follows where it is shown.
    tally(kSource, "12,CAM Twelve,1");
    EXPECT_EQ(cell(2, 1, 3), "CAM Twelve");
    // The list empties on "KILL" and comes back with the next refill.
    tally(kSource, "KILL");
    EXPECT_EQ(list(1)->n_data, 0);
    pressBottom(52);
    h_.pass(2);
    EXPECT_EQ(list(1)->n_data, 4);
}

TEST_F(FcCopyTest, BadTalliesAreDroppedWithALogLine)
{
    LogCapture capture(h_.root());
    open(nullptr);
    for (const char* bad : {"12,CAM", "1,2,3,4,5,6,7,8,9", "x,CAM,1", ""})
        tally(kSource, bad);
    for (const char* bad : {"15,12", "15,12,1,1,1,1,1,1,1", "49,12,1", "0,12,1", "abc,12,1"})
        tally(kAssign, bad);
    // Formats of another switcher and short ones change nothing: Copy waits for SWR1's.
    tally("Copy/Swap@Format Converter@Format@SWR3", "a,b,c,a,b,c");
    tally(kFormat, "a,b");
    tally(kFormat, "a,b,c,a,b,c,d,e,f");
    tally(kList, "x,X,Named,1");
    tally(kList, "2,X,Two");
    blocks(1, 3, 1);
    EXPECT_FALSE(enabled(49));
    tally(kFormat, "a,b,c,a,b,c");
    h_.pass(2);
    EXPECT_TRUE(enabled(49));
    // More than 256 sources of one table: the rest are dropped.
    for (int code = 1; code <= 260; ++code)
        tally(kSource, (std::to_string(code) + ",S" + std::to_string(code) + ",1").c_str());
    tally("Engineering Setup@Switcher@Output@FC Adjust@Output Assign@0", "0");  // outputs 15 and 16
    tally("Engineering Setup@Switcher@Output@FC Adjust@Output Assign@1", "1");
    tally(kAssign, "15,258,1");
    tally(kAssign, "16,256,1");
    pressBottom(52);
    h_.pass(2);
    EXPECT_EQ(cell(1, 1, 1), "S256");
    EXPECT_NE(cell(1, 1, 0), "S258");
    const std::string log = capture.text();
    for (const char* line : {"[1,2,3,4,5,6,7,8,9]", "switcher output [49]", "switcher output [0]",
                             "source table 0 full", "source number [x]", "[a,b,c,a,b,c,d,e,f]",
                             "format of [Copy/Swap@Format Converter@Format@SWR3] dropped"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
}

TEST_F(FcCopyTest, DualLinkAndThreeDLockThePage)
{
    for (int mode : {0, 1}) {
        SYS_RefSwrActiveLine = mode == 0 ? 6 : 4;
        SYS_3DMode = mode;
        open();
        blocks(1, 3, 1);
        for (int id : {49, 51, 52, 54})
            EXPECT_FALSE(enabled(id)) << id;
        press("LOCAL@Copy/Swap@Copy", "*");
        press("LOCAL@Copy/Swap@Undo", "*");
        EXPECT_TRUE(sent("put Copy/Swap").empty());
    }
}

}  // namespace
