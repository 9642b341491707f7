// 3D Input Link and 3D FM Output Link: the pairing rules in both connector modes, the pair
// shown for each combination of link and exchange, the source names, the block and its
// pull-back, the commands that skip grey links, the FM links, everything grey outside 3D mode,
// and pictures at 800 x 600.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "gui/page_fixture.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/config.h"
#include "pages/swrsetup/config_3d.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

const std::string IL = "Engineering Setup@Switcher@Config@3D Config@Input Link@";
const std::string FM = "Engineering Setup@Switcher@Config@3D Config@FM Output Link@";
using Lines = std::vector<std::string>;

// Every test starts in 3D mode with the normal connector pairing, and a test that needs something
// else sets it before it enters a page.
class Swr3DLinkPages : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrConfig, PageRows_Swr3DLink, PageRows_EngSetupFrame});
        keep(SYS_ConnectorPair);
        SYS_3DMode = 1;
        SYS_ConnectorPair = 0;
    }
    void TearDown() override
    {
        // Links, chosen rows and block lengths are global and survive the page, so they are put
        // back here for the next test. A block is never shorter than one row, hence 1 and not 0.
        for (auto& r : SwiTriDCnf_InputLink_ListTBL)
            r.linked = r.exchange = 0;
        SwiTriDCnf_InputLink_ListSel = SwiTriDCnf_FmOutLink_ListSel = 0;
        SwiTriDCnf_InputLink_ListNum = SwiTriDCnf_FmOutLink_ListNum = 1;
        SwrConfigTest::TearDown();
    }
    // Shows a link as "left/right" input numbers from columns 2 and 4; columns 1 and 3 hold the
    // names beside them. Links count from 1 and rows from 0, so link 5 is read from row 4.
    static std::string pair(int link)
    {
        return std::string(LS_GetData(1, 2, link - 1)) + "/" + LS_GetData(1, 4, link - 1);
    }
    static bool rowGrey(int link) { return listStatus(1, 0, link - 1) == LST_GREY; }
};

// Every link's partner is an input whose own link is not available in that mode, and no input
// is the partner of two links: the rules pair each right eye once.
TEST_F(Swr3DLinkPages, EveryRightEyeBelongsToOneLinkAndItsOwnLinkIsGrey)
{
    // No page is entered in this test, so the tables it reads have to be built by hand.
    SwiTriDCnf_BuildTables();
    const struct {
        const SwiTriDCnfPair* table;
        // The grey field of a link has one bit for each connector mode, so a link can be grey in
        // one mode and free in the other.
        int bit;
    } modes[] = {{SwiTriDCnf_InputLink_OnTBL, 1}, {SwiTriDCnf_InputLink_On_1_2Mode_TBL, 2}};
    for (const auto& m : modes) {
        // One place more than there are links, so that an input number can be the index directly;
        // place 0 stays unused.
        std::vector<int> owners(SW3D_LINKS + 1, 0);
        for (int n = 1; n <= SW3D_LINKS; ++n) {
            const SwiTriDCnfPair& p = m.table[n - 1];
            ASSERT_EQ(p.link, n);
            // The partner must lie between 1 and SW3D_LINKS before it is used as an index below.
            ASSERT_GE(p.rin, 1);
            ASSERT_LE(p.rin, SW3D_LINKS);
            const bool available = !(SwiTriDCnf_InputLink_ListTBL[n - 1].grey & m.bit);
            // A link that names itself as partner has none, and the pairing rules do not apply to
            // it.
            if (p.rin != n) {
                EXPECT_TRUE(available) << m.bit << " link " << n;
                // The first claim on an input makes its count 1; a second link claiming the same
                // input would make it 2 and fail.
                EXPECT_EQ(++owners[p.rin], 1) << m.bit << " input " << p.rin;
                EXPECT_TRUE(SwiTriDCnf_InputLink_ListTBL[p.rin - 1].grey & m.bit) << m.bit << " partner " << p.rin;
                EXPECT_EQ(m.table[p.rin - 1].partner, 1);
            }
        }
        // The table has one row after the last link, marked with -1 as its end.
        EXPECT_EQ(m.table[SW3D_LINKS].link, -1);
    }
    // Row 4 is link 5, paired with input 22, and row 16 is link 17, paired with input 34. Each
    // partner is 17 above its link.
    EXPECT_EQ(SwiTriDCnf_InputLink_OnTBL[4].rin, 22);
    EXPECT_EQ(SwiTriDCnf_InputLink_On_1_2Mode_TBL[16].rin, 34);
}

TEST_F(Swr3DLinkPages, TheShownPairFollowsLinkAndExchange)
{
    enter(SW3D_INPUT_PAGE);
    // Two subscriptions, link and exchange, for each of the 80 links.
    EXPECT_EQ(wfix::queued("add " + IL).size(), 160u);
    EXPECT_EQ(wfix::queued("read Engineering Setup@Panel@Xpt Assign@Source@List").size(), 1u);
    // Exchange also counts without a link. Linked, it swaps the two sides, 5/22 to 22/5; unlinked,
    // it shows the partner on both sides, 22/22 instead of 5/5.
    const struct {
        const char* link;
        const char* exchange;
        const char* shown;
    } cases[] = {
        {"true", "false", "5/22"}, {"true", "true", "22/5"}, {"false", "true", "22/22"}, {"false", "false", "5/5"},
    };
    for (const auto& c : cases) {
        tally(IL + "3D Input Link@5", c.link);
        tally(IL + "L/R Input Exchange@5", c.exchange);
        EXPECT_EQ(pair(5), c.shown) << c.link << " " << c.exchange;
    }
    // 81 and 0 are just outside the links, and "5x" is not a plain number. Had it been read as 5,
    // the pair would now be 5/22.
    tally(IL + "3D Input Link@81", "true");
    tally(IL + "3D Input Link@0", "true");
    tally(IL + "3D Input Link@5x", "true");
    EXPECT_EQ(pair(5), "5/5");
    // Names from the source list, on the side that shows the input.
    tally(IL + "3D Input Link@5", "true");
    // Link 5 is linked without exchange, so input 22 stands on the right and its name goes to
    // column 3. The line for input 5 has three fields instead of four and is dropped, which leaves
    // column 1 empty.
    tally("Engineering Setup@Panel@Xpt Assign@Source@List", "22,x,CAM R,y");
    tally("Engineering Setup@Panel@Xpt Assign@Source@List", "5,x,CAM L");  // three fields
    tally("Engineering Setup@Panel@Xpt Assign@Source@List", "81,x,FAR,y");
    EXPECT_STREQ(LS_GetData(1, 3, 4), "CAM R");
    EXPECT_STREQ(LS_GetData(1, 1, 4), "");
}

TEST_F(Swr3DLinkPages, ConnectorPairModeGreysItsOwnLinks)
{
    // The same link can change sides between the modes: 18 is grey in normal mode but available in
    // connector pair mode, while 2 and 16 are grey in the latter.
    const struct {
        int pairMode;
        std::vector<int> available, greyed;
    } cases[] = {
        {0, {1, 17, 35, 51, 69, 79}, {18, 34, 52, 68, 70, 80}},
        {1, {1, 17, 18, 32, 35, 51, 52, 69}, {2, 16, 19, 33, 34, 68, 80}},
    };
    for (const auto& c : cases) {
        SYS_ConnectorPair = c.pairMode;
        enter(SW3D_INPUT_PAGE);
        for (int n : c.available)
            EXPECT_FALSE(rowGrey(n)) << c.pairMode << " " << n;
        for (int n : c.greyed)
            EXPECT_TRUE(rowGrey(n)) << c.pairMode << " " << n;
    }
    // The loop ended in connector pair mode, where 17 is paired with 34.
    tally(IL + "3D Input Link@17", "true");
    EXPECT_EQ(pair(17), "17/34");
}

TEST_F(Swr3DLinkPages, TheBlockIsPulledBackAndCommandsSkipGreyLinks)
{
    enter(SW3D_INPUT_PAGE);
    SendMessage(LMSG_KNOBVAR, 1, 78, 0, 0);
    // Knob 1 chose link 78, and five rows from there would end at 82. The block moves back to 76
    // to 80 and keeps its length; the stored row is 75, counted from 0, and the knob shows 76,
    // counted from 1.
    SendMessage(LMSG_KNOBVAR, 3, 5, 0, 0);
    EXPECT_EQ(SwiTriDCnf_InputLink_ListSel, 75);
    EXPECT_EQ(Knob[0].value, 76);
    Net_TestReset();
    press("LOCAL@" + IL + "3D Input Link", "*");
    // 76 to 80: the even links from 70 up are not available in normal connector mode.
    EXPECT_EQ(lines(), (Lines{"put " + IL + "3D Input Link@77#true", "put " + IL + "3D Input Link@79#true"}));
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    SendMessage(LMSG_KNOBVAR, 3, 2, 0, 0);
    tally(IL + "L/R Input Exchange@1", "true");
    EXPECT_TRUE(lit(50));
    Net_TestReset();
    // "*" takes the opposite of the first link in the block and puts it for the whole block. Link
    // 1 is exchanged, so link 2 gets "false" too, although its own exchange was never on.
    press("LOCAL@" + IL + "L/R Input Exchange", "*");
    EXPECT_EQ(lines(), (Lines{"put " + IL + "L/R Input Exchange@1#false", "put " + IL + "L/R Input Exchange@2#false"}));
    // On a grey first link the buttons shut.
    SendMessage(LMSG_LISTSEL, 1, 17, 0, 0);
    EXPECT_TRUE(grey(49));
    EXPECT_TRUE(grey(50));
}

TEST_F(Swr3DLinkPages, OutsideThreeDModeEveryRowIsGreyAndNothingMoves)
{
    SYS_3DMode = 0;
    // A choice and a block left over from 3D mode. Entering the page must set them back to the
    // first row and a block of one, as the end of the test checks.
    SwiTriDCnf_InputLink_ListSel = 10;
    SwiTriDCnf_InputLink_ListNum = 4;
    for (PageId page : {(PageId)SW3D_INPUT_PAGE, (PageId)SW3D_FMOUT_PAGE}) {
        enter(page);
        const int rows = page == SW3D_INPUT_PAGE ? SW3D_LINKS : SW3D_FMOUTS;
        for (int r = 1; r <= rows; ++r)
            ASSERT_TRUE(rowGrey(r)) << std::hex << page << std::dec << " " << r;
        // A click on row 3 must not move the choice away from row 0.
        SendMessage(LMSG_LISTSEL, 1, 3, 0, 0);
        EXPECT_TRUE(LS_IsSelected(1, 0));
        EXPECT_FALSE(LS_IsSelected(1, 3));
        EXPECT_TRUE(grey(49));
    }
    EXPECT_EQ(SwiTriDCnf_InputLink_ListSel, 0);
    EXPECT_EQ(SwiTriDCnf_InputLink_ListNum, 1);
}

TEST_F(Swr3DLinkPages, FmOutputsOneToFourLinkWithTheFourAbove)
{
    enter(SW3D_FMOUT_PAGE);
    // Only FM1 to FM4 have a link, so four subscriptions are enough; the rows above them show "--"
    // for the link state.
    EXPECT_EQ(wfix::queued("add " + FM), (Lines{"add " + FM + "1", "add " + FM + "2", "add " + FM + "3", "add " + FM + "4"}));
    EXPECT_STREQ(LS_GetData(1, 3, 5), "--");
    // Output 2 links with output 6, four above it. While the link is on, the row of FM6 is grey,
    // and switching it off frees that row again.
    tally(FM + "2", "true");
    EXPECT_STREQ(LS_GetData(1, 2, 1), "FM6");
    EXPECT_STREQ(LS_GetData(1, 3, 1), "On");
    EXPECT_TRUE(rowGrey(6));
    tally(FM + "5", "true");  // no such link
    EXPECT_STREQ(LS_GetData(1, 2, 4), "FM5");
    tally(FM + "2", "false");
    EXPECT_STREQ(LS_GetData(1, 2, 1), "FM2");
    EXPECT_FALSE(rowGrey(6));
    // A block from 3 of four rows: the command never goes past link 4.
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    // The block covers rows 3 to 6, but only 3 and 4 have links. Link 3 is off, so both are put as
    // "true".
    SendMessage(LMSG_KNOBVAR, 3, 4, 0, 0);
    Net_TestReset();
    press("LOCAL@Engineering Setup@Switcher@Config@3D Config@FM Link", "*");
    EXPECT_EQ(lines(), (Lines{"put " + FM + "3#true", "put " + FM + "4#true"}));
}

long picture(const char* name)
{
    return shot::compareWithReference(std::string("gui/pages/swrsetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_SWRSETUP_WRITE_REFERENCE");
}

TEST_F(Swr3DLinkPages, PicturesOfBothPagesInAndOutOf3DMode)
{
    enter(SW3D_INPUT_PAGE);
    // Link 1 is plainly linked and link 2 also exchanged, so the picture holds both orders of a
    // pair, together with a source name and a block of three rows.
    tally(IL + "3D Input Link@1", "true");
    tally(IL + "3D Input Link@2", "true");
    tally(IL + "L/R Input Exchange@2", "true");
    tally("Engineering Setup@Panel@Xpt Assign@Source@List", "1,x,CAM 1,y");
    SendMessage(LMSG_KNOBVAR, 3, 3, 0, 0);
    h_.pass(5);
    EXPECT_EQ(picture("3dinputlink.png"), 0);
    enter(SW3D_FMOUT_PAGE);
    tally(FM + "1", "true");
    h_.pass(5);
    EXPECT_EQ(picture("3dfmoutlink.png"), 0);
    // The mode is changed before the page is entered again, so the last picture shows the input
    // page with every row grey.
    SYS_3DMode = 0;
    enter(SW3D_INPUT_PAGE);
    h_.pass(5);
    EXPECT_EQ(picture("3dinputlink_off.png"), 0);
}

}  // namespace
