// Frame Memory / File / Pair Recombination and Auto Extraction: the Couple/Separate rule from
// what the pair's outputs show, the extraction's conditions, its command with the device
// prefix, its two progress stages and the whole result table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "gui/pages/fmem/fm2_panes.h"
#include "gui/widgets/fm2_fixture.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_recombine.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"

using namespace fm2fix;
using namespace fm2panes;

namespace {

constexpr PageId kRecombi = 0x25410000, kExtract = 0x25420000;


// Fixture for both pages. SetUp and TearDown clear the same global state, since the pages keep it
// in globals (Fm2Page, Recombi, the SYS_ values) that would otherwise carry over into the next
// test.
class Fm2Recombine : public wfix::PageObjectTest {
protected:
    void SetUp() override
    {
        FM2_ResetState();
        Recombine_Reset();
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        model_.reset(64);
        std::vector<PageRecord> rows;
        // The table has no count: its last row carries PAGE_END, which ends the copy and is not
        // installed.
        for (const PageRecord* r = PageRows_Fmem2Recombine; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        SYS_FmemV6 = 1;
        Device_Preset();
        DEV_MySwr[0] = &DEV_Swr[0];
        SYS_MySwrMax = 2;
        SYS_MyPnl = 1;
        // This name becomes the last part of the mode and format items, so the answers fed in by
        // the tests must end in @PNL1 to match.
        strcpy(SYS_PnlName[1], "PNL1");
        // Called here and not in show(), so the lines a page sends while it is created are still
        // there for takeLines() afterwards.
        quietLink();
    }
    void TearDown() override
    {
        // Closes stacked panes from the top until no ID is left. No LMSG_PANEQUIT is sent, unlike
        // in answer(), so closing here does not count as a reply.
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        PageObjectTest::TearDown();
        FM2_DestoryFileAreaALL();
        FM2_DestoryFolderAreaALL();
        model_.clear();
        FM2_ResetState();
        Recombine_Reset();
        // The areas were destroyed above; clearing the pointers keeps the next test from reaching
        // them through Fm2Page.
        Fm2Page = {nullptr, nullptr, 0, 0, 0, 0};
        SYS_FmemV6 = 0;
        Device_Preset();
        Net_TestReset();
    }
    // A failed ASSERT leaves just this helper, not the test that called it.
    void show(PageId id)
    {
        ASSERT_EQ(CreatePage(id), 0);
        h_.pass(2);
    }
    // The mode and format answers that allow an extraction.
    void allowed()
    {
        // Mode before format, the order in which the page asks: the mode's answer makes it read
        // the format.
        tally("Engineering Setup@System@System Config@System Operation Mode@PNL1", "Normal");
        tally("Engineering Setup@System@Format@Video Format@PNL1", "0,1080i/59.94");
    }
    Model model_;
    // Built before SetUp and destroyed after TearDown, so the saved values go back after the last
    // Device_Preset().
    fm2panes::PlainConfig plain_;
};

TEST_F(Fm2Recombine, CoupleAndSeparateFollowWhatThePairsOutputsShow)
{
    Model::folders({"Default."});
    model_.still("abc", 0, true, true);
    model_.still("xyz");
    model_.clip("run", 3);
    show(kRecombi);
    struct Case {
        const char* fm1;
        const char* fm2;
        bool clip1, clip2;
        bool couple, separate;
    } cases[] = {
        {"Mabc", "Sabc", false, false, false, true},   // main and sub key of one picture
        {"Mabc", "Mxyz", false, false, true, false},   // two stills
        {"Mabc", "Mabc", false, false, false, false},  // the same register
        {"Mrun0001", "Mxyz", true, false, false, false},  // a clip and a still
        {"Mabc", "", false, false, false, false},
    };
    for (const Case& c : cases) {
        (c.clip1 ? clipTally : outTally)(1, c.fm1);
        outTally(2, c.fm2);
        // The buttons are judged after both outputs are set, so each row is checked as a complete
        // pair.
        SendMessage(LMSG_FMOUTCHANGE, 0, 0, 0, 0);
        EXPECT_EQ(!disabled(49), c.couple) << c.fm1 << " " << c.fm2;
        EXPECT_EQ(!disabled(50), c.separate) << c.fm1 << " " << c.fm2;
    }
    outTally(1, "Mabc");
    outTally(2, "Sabc");
    SendMessage(LMSG_FMOUTCHANGE, 1, 0, 0, 0);
    // Outputs count from 1 in the tallies but from 0 in Recombi: output 2 showing Sabc is
    // Recombi[1], its S prefix displayed as " (S)".
    EXPECT_STREQ(Recombi[1].name, "abc (S)");
    EXPECT_STREQ(Recombi[1].length, "Still");
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Pair Recombination@Separate", 0, 0, 0);
    EXPECT_EQ(top().text, "Are you sure you want to separate the pair\nfile?");
    // Drops what was sent so far, so the Separate command found below must come from the Yes
    // answer.
    takeLines();
    ASSERT_TRUE(answer(1));
    EXPECT_TRUE(tookLine("put Frame Mem@Clip@Separate#0"));
}

TEST_F(Fm2Recombine, ExtractionStartsOnlyForAPlainClipOutsideDualSimulAnd1080p)
{
    Model::folders({"Default."});
    model_.clip("run", 3);
    model_.clip("two", 2, 2);  // a pair clip
    show(kExtract);
    const std::vector<std::string> lines = takeLines();
    // Looks for whole lines in any order; other lines the page sends do not matter.
    for (const char* want : {"add 16@Frame Mem@Clip@Auto Extract@Start",
                             "read Engineering Setup@System@System Config@System Operation Mode@PNL1"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
    EXPECT_TRUE(disabled(54));  // nothing known of the mode yet
    tally("Engineering Setup@System@System Config@System Operation Mode@PNL1", "Normal");
    EXPECT_TRUE(tookLine("read Engineering Setup@System@Format@Video Format@PNL1"));
    tally("Engineering Setup@System@Format@Video Format@PNL1", "0,1080p/59.94");
    EXPECT_TRUE(disabled(54));
    tally("Engineering Setup@System@Format@Video Format@PNL1", "0,1080i/59.94");
    EXPECT_FALSE(disabled(54));  // "run" is current
    // The format is still the permitted 1080i, so the mode alone disables the button here.
    tally("Engineering Setup@System@System Config@System Operation Mode@PNL1", "Dual Simul 1");
    EXPECT_TRUE(disabled(54));
    tally("Engineering Setup@System@System Config@System Operation Mode@PNL1", "Normal");
    tally("Engineering Setup@System@Format@Video Format@PNL1", "0,720p/59.94");
    EXPECT_FALSE(disabled(54));
    // Selects entry 1, "two". Mode and format still permit an extraction, which leaves the pair
    // clip as the sole reason for the disabled button.
    SendMessage(LMSG_FMREGSEL, (MsgArg)Fm2Page.File_area, 1, 0, 0);
    EXPECT_TRUE(disabled(54));  // the pair clip
}

TEST_F(Fm2Recombine, ExtractionRunsThroughItsStagesAndShowsEveryResultCode)
{
    Model::folders({"Default."});
    model_.clip("run", 3);
    // Set before show(), so the page is created with it. The device prefix becomes 32 instead of
    // the 16 seen with two switchers.
    SYS_MySwrMax = 4;  // the second pair of switchers
    show(kExtract);
    allowed();
    takeLines();
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Frame Mem@Clip@AutoExtract@Start", 0, 0, 0);
    EXPECT_EQ(top().title, "Extraction");
    EXPECT_EQ(top().text,
              "This operation will cause the data to be\ndeleted.\n\nrun\n\nAre you sure you want to extract ?");
    ASSERT_TRUE(answer(1));
    EXPECT_TRUE(tookLine("put 32@Frame Mem@Clip@Auto Extract@Start#Mrun"));
    EXPECT_EQ(top().text, "Extracting now ...");
    // The middle field is what remains and the pane shows 100 minus it: 100 gives 0 percent, 40
    // gives 60.
    for (auto [remain, shown] : {std::pair{100, 0}, {40, 60}}) {
        tally("32@Frame Mem@Clip@Progress AutoExtract", ("0," + std::to_string(remain) + ",0").c_str());
        EXPECT_EQ(top().percent, shown);
    }
    tally("32@Frame Mem@Clip@Progress AutoExtract", "0,40");  // two fields: dropped
    EXPECT_EQ(top().percent, 60);
    // Nothing remaining ends the first stage and opens the second, which waits for the
    // post-process tally.
    tally("32@Frame Mem@Clip@Progress AutoExtract", "0,0,0");
    EXPECT_EQ(top().text, "Please wait for a while.");
    tally("32@Frame Mem@Progress Post-Process", "0,0,0");
    EXPECT_EQ(top().text, "Extraction was completed.");
    ASSERT_TRUE(answer(1));

    // A result while a stage is open ends it with its text; without one nothing shows.
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Frame Mem@Clip@AutoExtract@Start", 0, 0, 0);
    ASSERT_TRUE(answer(1));
    // The second field is the result code, which selects the text.
    tally("32@Frame Mem@Clip@Auto Extract@Start", "0,-52");
    EXPECT_EQ(top().title, "Extraction");
    EXPECT_EQ(top().text, "Clip frame number can't be ODD in 720P \nformat. (-52).\n\n");
    ASSERT_TRUE(answer(1));
    // The answer above closed the result pane, so no stage is open and this code must not open
    // one.
    tally("32@Frame Mem@Clip@Auto Extract@Start", "0,-1");
    EXPECT_EQ(Pane_GetActiveID(), 0);
    // Cancel on the first stage.
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Frame Mem@Clip@AutoExtract@Start", 0, 0, 0);
    ASSERT_TRUE(answer(1));
    takeLines();
    // The same reply value now means Cancel, because the top pane is the progress pane and no
    // longer the question.
    ASSERT_TRUE(answer(1));
    EXPECT_TRUE(tookLine("put 32@Frame Mem@Clip@Auto Extract@Cancel#"));
}

TEST(Fm2AutoExtractTable, EveryCodeHasItsTextAndOthersTheirNumber)
{
    // The known codes have a gap between -16 and -50; -17 below checks that its near edge falls
    // back to the plain number.
    const int known[] = {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12, -13, -14, -15, -16, -50, -51, -52};
    for (int c : known) {
        const std::string t = autoextract_get_error_message(c);
        EXPECT_NE(t.find("(" + std::to_string(c) + ")."), std::string::npos) << c;
        EXPECT_EQ(t.substr(t.size() - 2), "\n\n") << c;
    }
    EXPECT_STREQ(autoextract_get_error_message(-15), "Can't extract pair clip. (-15).\n\n");
    EXPECT_STREQ(autoextract_get_error_message(-99), "ERROR (-99).\n\n");
    EXPECT_STREQ(autoextract_get_error_message(-17), "ERROR (-17).\n\n");
}

}  // namespace
