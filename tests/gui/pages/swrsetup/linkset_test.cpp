// The M/E Link and Key Transition Link pages on their real rows: the rows subscribed by number,
// the tallies each page takes or drops, what Set, Transition Only and Clear put for the chosen
// link and candidate, the Transition Only rule of a link without a partner, and pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/link.h"
#include "pages/swrsetup/linkset.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// Each test enters a page, feeds it link values as network text through tally, and reads back list
// cells, button states or the recorded network lines. List 1 holds the links and list 2 the
// candidates, on both pages. The link rows and the selections are globals, so the fixture clears
// them before each test. Net_TestReset empties the record just before the step under test, and
// opening page 0x00110000 is how a test leaves the current page.
const std::string ME = "Engineering Setup@Switcher@Link@M/E Link@Set@";
const std::string KEY = "Engineering Setup@Switcher@Link@Key Link@Set@";
using Lines = std::vector<std::string>;

// Helpers for both pages: own filters the record by path, choose picks a list row as an operator
// would, and cells turns a link's row into one comparable string.
class SwrLinkSetPages : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrLinkSet, PageRows_SwrLink, PageRows_EngSetupFrame});
        // These lists outlive a page and a test, so values tallied by an earlier test would
        // otherwise show up as this test's links.
        for (SwrLinkSetRow& r : MeLinkList) r = SwrLinkSetRow{};
        for (SwrLinkSetRow& r : KeyLinkList) r = SwrLinkSetRow{};
        MeLinkSelect = MeSrcSelect = MeSelect = 0;
        KeyLinkSelect = KeySrcSelect = KeySelect = 0;
    }
    // The prefix may stand anywhere in a line, so add, remove and put lines all pass and keep
    // their verb; the expected strings therefore start with it.
    static Lines own(const std::string& prefix)
    {
        Lines out;
        for (const std::string& l : lines())
            if (l.find(prefix) != std::string::npos) out.push_back(l);
        return out;
    }
    // The now line moves first, so the list already stands on the row when the page handles
    // LMSG_LISTSEL.
    static void choose(int list, int row)
    {
        LS_SetNowLine(list, row);
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
    // Columns are joined with bars, and a null text reads (null), which keeps a cell without text
    // apart from an empty one.
    static std::string cells(int row, int columns)
    {
        std::string s;
        for (int c = 0; c < columns; ++c) {
            const char* t = LS_GetData(1, c, row);
            s += std::string(c ? "|" : "") + (t ? t : "(null)");
        }
        return s;
    }
};

TEST_F(SwrLinkSetPages, EachPageSubscribesItsLinksByNumberFromZero)
{
    const struct {
        PageId page;
        std::string prefix;
        size_t links;
    } cases[] = {{SWRLINKSET_ME_PAGE, ME, 8}, {SWRLINKSET_KEY_PAGE, KEY, 32}};
    for (const auto& c : cases) {
        enter(c.page);
        const Lines adds = own(c.prefix);
        // ASSERT, since front and back on an empty vector are undefined.
        ASSERT_EQ(adds.size(), c.links);
        EXPECT_EQ(adds.front(), "add " + c.prefix + "0");
        EXPECT_EQ(adds.back(), "add " + c.prefix + std::to_string(c.links - 1));
        // Dropping the adds here leaves only the lines of leaving for the second half.
        Net_TestReset();
        CreatePage(0x00110000);
        const Lines removes = own(c.prefix);
        ASSERT_EQ(removes.size(), c.links);
        EXPECT_EQ(removes.back(), "remove " + c.prefix + std::to_string(c.links - 1));
    }
}

TEST_F(SwrLinkSetPages, TalliesFillTheirLinkAndCodesOutsideTheCandidatesAreDropped)
{
    enter(SWRLINKSET_ME_PAGE);
    // The order matters: the first entry fills link 1, and the later bad ones are checked by that
    // row staying the same. In the second, 255 stands for no partner and shows as an empty cell.
    const struct {
        std::string path, value, row;
    } me[] = {
        {ME + "0", "1,2,1", "1|M/E-1|M/E-2|On"},
        {ME + "7", "4,255,0", "8|P/P Sub||"},
        {ME + "0", "8,2,1", "1|M/E-1|M/E-2|On"},    // master code 8: dropped
        {ME + "0", "1,2", "1|M/E-1|M/E-2|On"},      // two fields
        {ME + "0", "1,2,2", "1|M/E-1|M/E-2|On"},    // Trans Only above 1
        {ME + "8", "1,1,1", "1|M/E-1|M/E-2|On"},    // no link 9
        {ME + "0", "1,2,3,4", "1|M/E-1|M/E-2|On"},  // four fields
    };
    for (const auto& c : me) {
        tally(c.path, c.value);
        // Only a path ending in 7 is checked on row 7. The out-of-range path ending in 8 is
        // checked on row 0, which must be unchanged.
        const int r = c.path.back() == '7' ? 7 : 0;
        EXPECT_EQ(cells(r, 4), c.row) << c.path << "#" << c.value;
    }
    EXPECT_EQ(listStatus(1, 3, 7), 1);  // no partner: Trans Only grey
    EXPECT_EQ(listStatus(1, 3, 0), 0);
    CreatePage(0x00110000);

    enter(SWRLINKSET_KEY_PAGE);
    // 15 is the highest code a key link takes: it shows as M/E-3 Key4 in row 31, while 0 shows as
    // DSK1. The next code, 16, leaves row 30 blank.
    tally(KEY + "31", "15,0,0");
    tally(KEY + "30", "16,0,1");  // code 16: dropped
    tally(KEY + "32", "1,1,1");
    EXPECT_EQ(cells(31, 3), "32|M/E-3 Key4|DSK1");
    EXPECT_EQ(cells(30, 3), "31||");
}

TEST_F(SwrLinkSetPages, SetTransitionOnlyAndClearPutTheChosenLink)
{
    enter(SWRLINKSET_ME_PAGE);
    tally(ME + "0", "1,2,0");
    tally(ME + "2", "3,0,1");
    // No put alters the stored link; only a tally does. So the second case sends 0,2,0 with the
    // tallied partner 2, not the 4 just put by the first. Candidate rows are not codes: row 7
    // sends 4 and row 3 sends 0. Only flips the third field and keeps both partners.
    const struct {
        int link, candidate;
        const char* side;
        std::string button, put;
    } cases[] = {
        {0, 7, "Linked", "LOCAL@M/E Link@Set", ME + "0#1,4,0"},
        {0, 3, "Master", "LOCAL@M/E Link@Set", ME + "0#0,2,0"},
        {0, 0, "Master", "LOCAL@M/E Link@Only", ME + "0#1,2,1"},
        {2, 0, "Master", "LOCAL@M/E Link@Only", ME + "2#3,0,0"},
        {2, 0, "Master", "LOCAL@M/E Link@Clear", ME + "2#255,255,1"},
    };
    for (const auto& c : cases) {
        choose(1, c.link);
        choose(2, c.candidate);
        press("LOCAL@M/E Link@Select", c.side);
        Net_TestReset();
        press(c.button, "*");
        EXPECT_EQ(own(ME), (Lines{"put " + c.put})) << c.put;
    }
    CreatePage(0x00110000);

    // The key links always send 1 third; the knobs choose as the lists do.
    enter(SWRLINKSET_KEY_PAGE);
    // Both knobs count from 1: knob 1 at 6 picks link path 5, and knob 2 at 16 picks the last
    // candidate, code 3. Set keeps the tallied 4 as master and sends 4,3,1 although the tallied
    // third field was 0.
    tally(KEY + "5", "4,8,0");
    SendMessage(LMSG_KNOBVAR, 1, 6, 0, 0);
    SendMessage(LMSG_KNOBVAR, 2, 16, 0, 0);
    press("LOCAL@Key Link@Select", "Linked");
    Net_TestReset();
    press("LOCAL@Key Link@Set", "*");
    press("LOCAL@Key Link@Clear", "*");
    EXPECT_EQ(own(KEY), (Lines{"put " + KEY + "5#4,3,1", "put " + KEY + "5#255,255,1"}));
}

TEST_F(SwrLinkSetPages, TransitionOnlyNeedsBothPartners)
{
    enter(SWRLINKSET_ME_PAGE);
    // Link 0 lacks its second partner; link 1 has both and its flag set, so moving between them
    // shows the button in both states.
    tally(ME + "0", "1,255,0");
    tally(ME + "1", "1,2,1");
    choose(1, 0);
    EXPECT_TRUE(grey(52));
    choose(1, 1);
    EXPECT_FALSE(grey(52));
    EXPECT_TRUE(lit(52));
    // The chosen link's tally sets the button at once.
    tally(ME + "1", "255,2,0");
    EXPECT_TRUE(grey(52));
    EXPECT_FALSE(lit(52));
}

TEST_F(SwrLinkSetPages, PicturesOfBothPages)
{
    const struct {
        PageId page;
        std::vector<std::pair<std::string, std::string>> tallies;
        const char* name;
    } cases[] = {
        {SWRLINKSET_ME_PAGE, {{ME + "0", "1,2,1"}, {ME + "1", "3,5,0"}, {ME + "2", "255,255,1"}}, "link_melink.png"},
        {SWRLINKSET_KEY_PAGE, {{KEY + "0", "4,8,1"}, {KEY + "1", "0,12,1"}}, "link_keylink.png"},
    };
    for (const auto& c : cases) {
        enter(c.page);
        for (const auto& t : c.tallies) tally(t.first, t.second);
        // The second link is chosen on both pages, so the selected row is the same in either
        // picture.
        choose(1, 1);
        h_.pass(3);
        EXPECT_EQ(shot::compareWithReference(std::string("gui/pages/swrsetup/data/") + c.name, 0, 0, 800, 600,
                                             "KW4_SWRSETUP_WRITE_REFERENCE"),
                  0)
            << c.name;
        CreatePage(0x00110000);
    }
}

}  // namespace
