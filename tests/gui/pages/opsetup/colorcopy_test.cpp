// The Color page of Copy/Swap: its subscriptions follow the two chosen items, its copy of their
// values comes from the tallies, and Copy, Swap and Undo write the values with "put" lines;
// values that have not arrived, or are no numbers, are never written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/opsetup/copyswap.h"
#include "gui/pages/opsetup/copyswap_fixture.h"

using namespace csfix;

namespace {

using Lines = std::vector<std::string>;

const std::string kWipe1 = "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 1";
const std::string kWipe2 = "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 2";
const std::string kKey1Fill = "M/E-1@Key1@Type@Matte Adjust@Color 1";

Lines three(const std::string& verb, const std::string& path)
{
    return {verb + " " + path + "@Luminance", verb + " " + path + "@Saturation", verb + " " + path + "@Hue"};
}
Lines puts(const std::string& path, const char* l, const char* s, const char* h)
{
    return {"put " + path + "@Luminance#" + l, "put " + path + "@Saturation#" + s, "put " + path + "@Hue#" + h};
}
Lines operator+(Lines a, const Lines& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ColorCopyTest : public CopySwapTest {
protected:
    static void values(const std::string& path, const char* l, const char* s, const char* h)
    {
        for (auto [item, v] : {std::pair{"@Luminance", l}, {"@Saturation", s}, {"@Hue", h}})
            tally((path + item).c_str(), v);
    }
    static int rowOf(const char* name)
    {
        for (int r = 0; r < Copy_Rows(CopyColor); ++r)
            if (std::string(CopyColor[r].name) == name)
                return r;
        return -1;
    }
    // The page's own lines of a verb: the frame's and the knobs' left out.
    static Lines colour(const std::string& verb)
    {
        Lines out;
        for (const auto& l : sent(verb))
            if (l.find("TopMenu") == std::string::npos && l.find("Panel@Common") == std::string::npos)
                out.push_back(l);
        return out;
    }
    static Lines traffic() { return colour("add ") + colour("remove ") + colour("put "); }
    // Press a button of the page, clear of its 1000 ms lock.
    void pressColour(int id)
    {
        h_.pass(110, 10);
        touch(154 + 98 * (id - 49), 480);
        h_.pass();
    }
};

TEST_F(ColorCopyTest, OneRowOnBothSidesIsFollowedOnce)
{
    enter(0x31160000);
    EXPECT_EQ(colour("add "), three("add", kWipe1));
    values(kWipe1, "10", "20", "30");
    pressColour(49);
    // Both sides took the values: the copy writes them onto themselves.
    EXPECT_EQ(colour("put "), puts(kWipe1, "10.00", "20.00", "30.00"));
    enter(0x00110000);
    EXPECT_EQ(colour("remove "), three("remove", kWipe1));
}

TEST_F(ColorCopyTest, CopyWritesAOntoBAndUndoTogglesBack)
{
    enter(0x31160000);
    pick(2, 1);
    EXPECT_EQ(colour("add "), three("add", kWipe1) + three("add", kWipe2));
    values(kWipe1, "10", "20", "30");
    values(kWipe2, "55.5", "66", "77.126");
    EXPECT_FALSE(enabled(54));
    Net_TestReset();
    pressColour(49);
    EXPECT_EQ(colour("put "), puts(kWipe2, "10.00", "20.00", "30.00"));
    EXPECT_TRUE(enabled(54));
    Net_TestReset();
    pressColour(54);
    pressColour(54);
    EXPECT_EQ(colour("put "), puts(kWipe2, "55.50", "66.00", "77.13") + puts(kWipe2, "10.00", "20.00", "30.00"));
    // A new B row drops the only undo there was.
    pick(2, 2);
    EXPECT_FALSE(enabled(54));
}

TEST_F(ColorCopyTest, SwapExchangesAndANewBKeepsAsUndo)
{
    enter(0x31160000);
    pick(2, 1);
    values(kWipe1, "1", "2", "3");
    values(kWipe2, "4", "5", "6");
    Net_TestReset();
    pressColour(50);
    EXPECT_EQ(colour("put "), puts(kWipe2, "1.00", "2.00", "3.00") + puts(kWipe1, "4.00", "5.00", "6.00"));
    pick(2, 2);
    EXPECT_TRUE(enabled(54));
    Net_TestReset();
    pressColour(54);
    EXPECT_EQ(colour("put "), puts(kWipe1, "1.00", "2.00", "3.00"));
}

TEST_F(ColorCopyTest, ValuesNotYetArrivedAreNeverWritten)
{
    enter(0x31160000);
    pick(2, 1);
    // A tally below A's path that is none of its three values tells nothing of them.
    tally((kWipe1 + "@Matte").c_str(), "1");
    Net_TestReset();
    pressColour(49);
    EXPECT_TRUE(colour("put ").empty());
    // Two of A's three values: a copy now would write a stale hue.
    tally((kWipe1 + "@Luminance").c_str(), "10");
    tally((kWipe1 + "@Saturation").c_str(), "20");
    values(kWipe2, "4", "5", "6");
    Net_TestReset();
    pressColour(49);
    pressColour(50);
    EXPECT_TRUE(colour("put ").empty());
    EXPECT_FALSE(enabled(54));
    // Nor was B's copy overwritten: once A is complete, a Swap sends B's own values to A.
    tally((kWipe1 + "@Hue").c_str(), "30");
    pressColour(50);
    EXPECT_EQ(colour("put "), puts(kWipe2, "10.00", "20.00", "30.00") + puts(kWipe1, "4.00", "5.00", "6.00"));
}

TEST_F(ColorCopyTest, NumbersThatAreNoneAreDroppedWithALogLine)
{
    LogCapture capture(h_.root());
    enter(0x31160000);
    pick(2, 1);
    for (const char* bad : {"abc", "1e400", "", "12x", "nan"})
        tally((kWipe1 + "@Luminance").c_str(), bad);
    tally((kWipe1 + "@Saturation").c_str(), "20");
    tally((kWipe1 + "@Hue").c_str(), "30");
    Net_TestReset();
    pressColour(49);
    EXPECT_TRUE(colour("put ").empty());
    const std::string log = capture.text();
    for (const char* v : {"value [1e400]", "value [abc]", "value [12x]", "value [nan]"})
        EXPECT_NE(log.find(v), std::string::npos) << v << "\n" << log;
}

TEST_F(ColorCopyTest, SelectionsMoveOneSidesSubscriptions)
{
    enter(0x31160000);
    Net_TestReset();
    turn(1, 3);  // A to "M/E-1 Key1 Fill Color1"; B keeps row 0
    EXPECT_EQ(traffic(), three("add", kKey1Fill));
    Net_TestReset();
    pick(2, 2);  // B onto A's item: one set serves both
    EXPECT_EQ(traffic(), three("remove", kWipe1));
    values(kKey1Fill, "7", "8", "9");
    Net_TestReset();
    pressColour(49);  // one tally filled both sides
    EXPECT_EQ(colour("put "), puts(kKey1Fill, "7.00", "8.00", "9.00"));
}

TEST_F(ColorCopyTest, DualProcessorDualLinkWritesTheDualPaths)
{
    const int row = rowOf("FXU Ch3 Drop Shadow");
    ASSERT_GE(row, 0);
    for (bool dual : {false, true}) {
        DEV_Swr[0].function[31] = dual;  // 1080p over two links
        SelectB = 0;
        enter(0x31160000);
        pick(2, row);
        const std::string path = dual ? "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow Source@Flat Color"
                                      : "Global Effect@Ch1-Ch4@Shadow@Ch3 Shadow Source@Flat Color";
        EXPECT_EQ(colour("add "), three("add", kWipe1) + three("add", path));
        values(kWipe1, "1", "2", "3");
        Net_TestReset();
        pressColour(49);
        EXPECT_EQ(colour("put "), puts(path, "1.00", "2.00", "3.00"));
    }
}

TEST_F(ColorCopyTest, ModelTwoFiftySixCannotCopyItsMissingColours)
{
    SYS_RefSwrType = 256;
    enter(0x31160000);
    for (const char* name : {"M/E-2 Key3 Edge Fill Color1", "P/P DSK4 Zabton", "Color Bkgd2 Color2", "FXU Ch4 Trail"}) {
        const int row = rowOf(name);
        EXPECT_TRUE(grey(1, row)) << name;
        pick(2, row);
        EXPECT_FALSE(enabled(49)) << name;
    }
    pick(2, rowOf("FXU Ch5 Trail"));
    EXPECT_TRUE(enabled(49));
}

TEST_F(ColorCopyTest, ButtonsLockForASecond)
{
    enter(0x31160000);
    pick(2, 1);
    values(kWipe1, "1", "2", "3");
    values(kWipe2, "4", "5", "6");
    Net_TestReset();
    h_.pass(110, 10);
    touch(154, 480);
    h_.pass(50, 10);  // 500 ms
    touch(154, 480);
    h_.pass(30, 10);
    EXPECT_EQ(colour("put ").size(), 3u);
    h_.pass(80, 10);
    touch(154, 480);
    h_.pass();
    EXPECT_EQ(colour("put ").size(), 6u);
}

}  // namespace
