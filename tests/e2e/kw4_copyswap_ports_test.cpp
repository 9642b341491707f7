// The Copy/Swap pages with real programs: the M/E page opened from the top menu and by page
// jump, a copy of M/E-1 onto M/E-2 reaches procsim as the switcher's copy write and M/E-2's
// echoed values light its key page, and Undo sends the undo write; a matte colour copied on the
// Color page is stored by procsim and echoed to both sides; the converter copy page of a
// model-128 switcher sends its pairs in the switcher's order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/tally.h"
#include "draw/window.h"
#include "e2e/road_fixture.h"
#include "pages/opsetup/copyswap.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"

using namespace road;

namespace {

std::vector<PageRecord> rows()
{
    std::vector<PageRecord> v;
    for (const PageRecord* groups : {PageRows_TopMenu, PageRows_MeKey, PageRows_OpSetup})
        for (const PageRecord* r = groups; r->id != PAGE_END; ++r)
            v.push_back(*r);
    return v;
}

class Kw4CopySwapRoad : public RoadTest {
protected:
    void SetUp() override
    {
        // M/E-1 Key1 is a luminance key, M/E-2 Key1 a chroma key.
        openRoad(rows(), {"seed proc 01 03 04 01 62 05 01", "seed proc 01 03 04 02 62 05 04"});
        ASSERT_NO_FATAL_FAILURE(readSwitcherModel(128));
    }
    void TearDown() override
    {
        if (GetWindow())
            CloseWindow();
        RoadTest::TearDown();
        SelectA = SelectB = 0;
    }
    void touch(int x, int y)
    {
        h_.pass(20, 10);
        Kw4Harness::mouseDown(x, y);
        Kw4Harness::mouseUp(x, y);
        h_.pass(3, 10);
    }
    // A button of the bottom row of the Copy/Swap pages; the colour page locks them a second.
    void press(int id, int settle = 20)
    {
        h_.pass(settle, 10);
        touch(154 + 98 * (id - 49), 480);
    }
    // Row r of list 1 (A) or 2 (B), touched; apart from the last touch by more than the lists'
    // quick-touch time, which runs on the real clock.
    void pickRow(int list, int r)
    {
        pumpFor(200);
        tap(list == 1 ? 200 : 520, 76 + 22 + 22 * r + 11);
    }
    void open(PageId id)
    {
        GL_CreatePage = id;
        ASSERT_TRUE(pump([&] { return GL_NowPage == id; })) << std::hex << id << " shows " << GL_NowPage;
        h_.pass(3);
    }
};

TEST_F(Kw4CopySwapRoad, MeCopyFromTheTopMenuReachesProcsimAndMe2ShowsTheEcho)
{
    open(0x00110000);
    tap(217, 250);  // the top menu's "COPY SWAP"
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x31110000u; })) << std::hex << GL_NowPage;
    // And by page jump.
    open(0x00110000);
    h_.pass(20, 10);  // clear of the chattering time
    ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
    h_.pass();
    for (int key : {16 + 3, 16 + 1, 16 + 1, 16 + 1, 32})
        pressKey(key);
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x31110000u; })) << std::hex << GL_NowPage << " window "
                                                                 << GetWindow();
    h_.pass(3);
    receivedFor(300);

    open(0x31110000);
    pickRow(1, 2);
    ASSERT_EQ(SelectA, 2) << "window " << GetWindow();
    pickRow(1, 0);  // M/E-1
    pickRow(2, 1);  // M/E-2
    ASSERT_EQ(SelectA, 0);
    ASSERT_EQ(SelectB, 1);
    press(49);
    ASSERT_TRUE(pump([] { return sent("put Copy/Swap@Copy#0,2,0,0,3,0,0"); }));
    // The copy write (cmd1 3 at the set-up address), then M/E-1's key type as M/E-2's.
    const std::string got = control_.receivedUntil("proc 01 03 05 20 83 00 02 03\n", kEventWaitMs);
    EXPECT_NE(got.find("proc 01 03 05 20 83 00 02 03\n"), std::string::npos) << got;
    open(0x12110000);  // M/E-2 Key1 Type
    ASSERT_TRUE(pump([] { return BT_GetOnOff(17) == 1; })) << "procsim:\n" << sim_.output();

    open(0x31110000);
    EXPECT_EQ(SelectB, 1);
    press(49);
    press(54);
    ASSERT_TRUE(pump([] { return sent("put Copy/Swap@Undo#true"); }));
    const std::string undo = control_.receivedUntil("proc 01 03 03 20 83 FF\n", kEventWaitMs);
    EXPECT_NE(undo.find("proc 01 03 03 20 83 FF\n"), std::string::npos) << undo;
    EXPECT_TRUE(tessind_.running());
}

TEST_F(Kw4CopySwapRoad, ColourCopyIsStoredAndEchoedToBothSides)
{
    const std::string a = "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 1";
    const std::string b = "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 2";
    open(0x31160000);
    pickRow(2, 1);  // B: Color 2
    ASSERT_TRUE(pump([&] { return sent("add " + b + "@Hue"); }));
    // A's values set through the daemon by another client: the page learns them from the echo.
    ASSERT_GE(observer(b + "@Luminance"), 0);
    SendAll(watch_, "put " + a + "@Luminance#40\nput " + a + "@Saturation#30\nput " + a + "@Hue#120\n");
    pumpFor(500);
    press(49, 110);
    ASSERT_TRUE(pump([&] { return sent("put " + b + "@Hue#120.00"); })) << sentText();
    EXPECT_TRUE(sent("put " + b + "@Luminance#40.00"));
    EXPECT_TRUE(sent("put " + b + "@Saturation#30.00"));
    // procsim stored B's luminance word: its echo reaches the other client.
    const std::string echo = ReadUntil(watch_, b + "@Luminance#40");
    EXPECT_NE(echo.find(b + "@Luminance#40"), std::string::npos) << echo;
    // Both sides now hold the echoed values: a swap writes 40 to both.
    pumpFor(300);
    press(50, 110);
    ASSERT_TRUE(pump([&] { return sent("put " + a + "@Hue#120.00"); })) << sentText();
    EXPECT_TRUE(sent("put " + a + "@Luminance#40.00"));
    EXPECT_TRUE(tessind_.running());
}

TEST_F(Kw4CopySwapRoad, ConverterCopyInSendsThePairsInTheSwitchersOrder)
{
    // Both converter boards (slots 5 and 4 of this model) in, and the converters' signal
    // format the switcher reports makes the frame delay on: the block lies on the first board.
    ASSERT_NO_FATAL_FAILURE(readBoards({4, 5}, [] { return GL_FCBoard[0] == 1 && GL_FCBoard[1] == 1; }));
    ASSERT_EQ(control_.send("seed proc 01 03 0C 20 9A 16 04 01 00 00 01 00 00 01 00"), "ok\n");
    Net_SendCommand("add Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format");
    ASSERT_TRUE(pump([] { return SYS_FrameDelayMode == 1; })) << "no frame delay";
    open(0x31210000);
    SendMessage(LMSG_KNOBVAR, 3, 4, 0, 0);
    SendMessage(LMSG_KNOBVAR, 1, 1, 0, 0);
    SendMessage(LMSG_KNOBVAR, 2, 3, 0, 0);
    h_.pass(3);
    ASSERT_EQ(BT_GetVisible(49), BTE_ENABLED);
    receivedFor(300);
    press(49);
    ASSERT_TRUE(pump([] { return sent("put Copy/Swap@Format Converter@Copy In#1,4,3"); }));
    const std::string got = control_.receivedUntil("proc 01 03 05 20 9A 15 00 02\n", kEventWaitMs);
    const size_t p1 = got.find("proc 01 03 05 20 9A 15 03 05\n"), p2 = got.find("proc 01 03 05 20 9A 15 02 04\n"),
                 p3 = got.find("proc 01 03 05 20 9A 15 01 03\n"), p4 = got.find("proc 01 03 05 20 9A 15 00 02\n");
    ASSERT_NE(p4, std::string::npos) << got;
    EXPECT_LT(p1, p2);
    EXPECT_LT(p2, p3);
    EXPECT_LT(p3, p4);
    EXPECT_TRUE(tessind_.running());
}

}  // namespace
