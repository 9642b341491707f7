// The GPI Link pages on their real rows: the Link List values and their names (panel functions
// in wire form, out-of-range values empty, malformed lists dropped), the sorted puts of Select
// and Clear, the lines of entering, leaving and changing the port, the bus cells and their type
// rules, the lock, and pictures of both pages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/busnames.h"
#include "base/globals.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/gpilink.h"
#include "pages/swrsetup/link.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

const std::string GL = "Engineering Setup@Switcher@Link@GPI Link@";
const std::string LADJ = "LOCAL@" + GL + "GPI Link Adjust@";
using Lines = std::vector<std::string>;

// Fixture that rewrites the bus, source and port globals before each test. The global tables hold
// bare pointers into names_ and src_, so these vectors must keep their size and outlive the page.
class SwrGpiLinkPages : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrGpiLink, PageRows_SwrLink, PageRows_EngSetupFrame});
        keep(BUS_ExtMaster, BUS_XptSrc, SYS_XptAssignV);
        // Sized once, before bus() takes pointers: growing the vector later could move the strings
        // and leave BUS_ExtMaster pointing at freed storage.
        names_.assign(BUS_EXTMASTER_MAX, std::string());
        for (int i = 0; i < BUS_EXTMASTER_MAX; ++i) BUS_ExtMaster[i] = nullptr;
        bus(1, "M/E-1 Program");
        bus(12, "M/E-1 Utility 2");
        bus(13, "P/P FXU Utility");
        bus(14, "AUX 1 MON");
        bus(20, "M/E-2 Utility 1 A");
        bus(60, "P/P Utility 1 B");
        src_.assign(BUS_XPTSRC_MAX, std::string());
        for (int i = 0; i < BUS_XPTSRC_MAX; ++i) {
            src_[i] = "VTR " + std::to_string(i);
            BUS_XptSrc[i] = &src_[i][0];
            // Shifted by two so that a video number, its table index and its source number all
            // differ: video 5 is index 4 and reads source 6. A name looked up without this table
            // would come out as another VTR.
            SYS_XptAssignV[i] = (i + 2) % BUS_XPTSRC_MAX;
        }
        BUS_XptSrc[9] = nullptr;  // a name not reported: read as empty
        for (GPILinkPort& p : GPILink) p = GPILinkPort{};
        GPILinkSel = GPILinkAdj_LinkSel = GPILinkAdj_SourceSel = GPILinkAdj_BusSel = 0;
    }
    void bus(int n, const char* name)
    {
        names_[n] = name;
        BUS_ExtMaster[n] = &names_[n][0];
    }
    // Returns the recorded lines that start with the verb and the GPI Link path, with both
    // stripped off. Lines of other paths drop out, so the exact comparisons below count just this
    // link's traffic.
    static Lines own(const std::string& verb)
    {
        Lines out;
        for (const std::string& l : lines())
            if (l.rfind(verb + " " + GL, 0) == 0) out.push_back(l.substr(verb.size() + 1 + GL.size()));
        return out;
    }
    static void list(int port, const std::string& value) { tally(GL + "Link List@" + std::to_string(port), value); }
    // Reads the stored entries, not the shown text, so a number without a name can still be
    // checked. Ports count from 1, the array from 0.
    static std::string entries(int port)
    {
        std::string s;
        for (int32_t v : GPILink[port - 1].source) s += (s.empty() ? "" : ",") + std::to_string(v);
        return s;
    }
    // A null cell becomes "(null)", which keeps it apart from a cell that is really empty.
    static std::string cell(int list, int column, int row)
    {
        const char* t = LS_GetData(list, column, row);
        return t ? t : "(null)";
    }

    std::vector<std::string> names_, src_;
};

TEST_F(SwrGpiLinkPages, ALinkListTallyGivesThePortItsEntriesAndNames)
{
    enter(GPILINK_PAGE);
    // On the wire the panel functions run from 8192 to 8207 and are held as 129 to 144, straight
    // after the 128 videos. So 8207 becomes 144, while 8191 and a plain 145 fall in no range and
    // become 0. Zeros stay in their place among the entries but add nothing to the text. Video 128
    // reads index 127, which wraps to source 1.
    const struct {
        std::string value;
        std::string entries, text;  // entries "" when the tally is dropped
    } cases[] = {
        // Source 5 is video 4: SYS_XptAssignV[4] = 6.
        {"8192,0,5,0,0,0,0,0", "129,0,5,0,0,0,0,0", "P/P Auto Trans, VTR 6"},
        {"200,8191,145,-1,8207,128,1,0", "0,0,0,0,144,128,1,0", "M/E-3 Sub Cut, VTR 1, VTR 2"},
        {"8,0,0,0,0,0,0,0", "8,0,0,0,0,0,0,0", ""},  // video 7 is source 9, which has no name
        {"1,2,3,4,5,6,7", "", ""},
        {"1,2,3,4,5,6,7,8,9", "", ""},
        {"1,2,3,x,5,6,7,8", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        // Each case starts from a known list, 8193 held as 130. A dropped tally must leave exactly
        // that behind; without the reload, a leftover from the case before could pass for it.
        list(3, "8193,0,0,0,0,0,0,0");
        ASSERT_EQ(entries(3), "130,0,0,0,0,0,0,0");
        list(3, c.value);
        if (c.entries.empty()) {
            EXPECT_EQ(entries(3), "130,0,0,0,0,0,0,0") << c.value;
            EXPECT_STREQ(GPILink[2].text, "M/E-1 Auto Trans") << c.value;
        } else {
            EXPECT_EQ(entries(3), c.entries) << c.value;
            EXPECT_EQ(std::string(GPILink[2].text), c.text) << c.value;
            // Row 2 of the overview list is port 3, so the cell must carry the same text as the
            // port record.
            EXPECT_EQ(cell(1, 2, 2), c.text) << c.value;
        }
    }
    // Ports 0 and 9 are no port.
    list(0, "1,0,0,0,0,0,0,0");
    list(9, "1,0,0,0,0,0,0,0");
    for (const GPILinkPort& p : GPILink) EXPECT_NE(p.source[0], 1);
    // The text is bounded; a long list of long names is cut, never overrun.
    for (int i = 0; i < BUS_XPTSRC_MAX; ++i) {
        // The longer text can move the string's storage, so the pointer has to be taken again
        // after the assignment.
        src_[i] = std::string(40, 'n');
        BUS_XptSrc[i] = &src_[i][0];
    }
    enter(GPILINK_PAGE);  // the names are taken on entry
    list(1, "1,2,3,4,5,6,7,8");
    // Eight names of 40 characters with seven two-character separators would need 334 characters;
    // the text stops at 159.
    EXPECT_EQ(strlen(GPILink[0].text), 159u);
}

TEST_F(SwrGpiLinkPages, TheOverviewSubscribesEveryPortShowsDelaysAndHidesReEntry)
{
    enter(GPILINK_PAGE);
    const Lines adds = own("add");
    // Eight ports with a Link List and a Delay each, in port order, and then the one Re-Entry
    // line: 8 * 2 + 1.
    ASSERT_EQ(adds.size(), 17u);
    EXPECT_EQ(adds[0], "Link List@1");
    EXPECT_EQ(adds[1], "Delay@1");
    EXPECT_EQ(adds[15], "Delay@8");
    EXPECT_EQ(adds[16], "Re-Entry Enable");
    EXPECT_TRUE(cut(50));
    // The cases build on each other: 300 is taken first, and the values after it must leave it
    // standing. The accepted delays run from 0 to 300, and port 9 must not touch the last row.
    const struct {
        std::string path, value, shown;
        int row;
    } cases[] = {
        {"Delay@2", "300", "300", 1}, {"Delay@2", "301", "300", 1}, {"Delay@2", "-1", "300", 1},
        {"Delay@2", "x", "300", 1},   {"Delay@8", "0", "0", 7},     {"Delay@9", "5", "0", 7},
    };
    for (const auto& c : cases) {
        tally(GL + c.path, c.value);
        EXPECT_EQ(cell(1, 1, c.row), c.shown) << c.path << "#" << c.value;
    }
    tally(GL + "Re-Entry Enable", "Enable");
    EXPECT_EQ(GPILink_ReEntry, 1);
    // The comparison is case-sensitive, and a value other than the exact word switches the flag
    // off instead of being dropped as a bad delay is.
    tally(GL + "Re-Entry Enable", "enable");
    EXPECT_EQ(GPILink_ReEntry, 0);
    // The knob and the list choose the port the Adjust page opens on.
    SendMessage(LMSG_KNOBVAR, 1, 4, 0, 0);
    EXPECT_EQ(GPILinkSel, 3);
    // Knob values are port numbers from 1, the selection is 0-based. Port 9 does not exist, so the
    // selection stays at 3.
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    EXPECT_EQ(GPILinkSel, 3);
    // Forgets the lines of entering the page, so that what follows shows just the leaving: one
    // remove for each add, in the same order.
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(own("remove"), adds);
}

TEST_F(SwrGpiLinkPages, SelectAndClearPutTheSortedListWithEmptyEntriesLast)
{
    // Set adds the candidate in the first five cases. With a free entry linkSel plays no part: 9
    // and 3 plus candidate 5 give 3,5,9. With a full list, linkSel 2 names the third entry, so 3
    // goes and 100 comes in. Clear ignores the candidate and removes the entry at linkSel: from
    // 8193,7,0,2 the second one, 7, goes. Sorting works on the held numbers, which puts a panel
    // function behind the videos.
    const struct {
        std::string held;
        int linkSel, candidate;  // 0-based selections
        const char* button;
        std::string put;  // "" when nothing is sent
    } cases[] = {
        {"0,0,0,0,0,0,0,0", 0, 129, "Set", "8193,0,0,0,0,0,0,0"},  // candidate 130 sent as 8193
        {"9,0,3,0,0,0,0,0", 0, 4, "Set", "3,5,9,0,0,0,0,0"},
        {"9,0,3,0,0,0,0,0", 0, 8, "Set", ""},  // held already
        {"1,2,3,4,5,6,7,8", 2, 99, "Set", "1,2,4,5,6,7,8,100"},  // full: replaces the link now line
        {"1,2,3,4,5,6,7,8", 0, 143, "Set", "2,3,4,5,6,7,8,8207"},
        {"1,2,3,4,5,6,7,8", 3, 0, "Clear", "1,2,3,5,6,7,8,0"},
        {"8193,7,0,2,0,0,0,0", 1, 0, "Clear", "2,8193,0,0,0,0,0,0"},
    };
    for (const auto& c : cases) {
        enter(GPILINK_ADJUST_PAGE);
        list(1, c.held);
        SendMessage(LMSG_KNOBVAR, 2, c.linkSel + 1, 0, 0);
        SendMessage(LMSG_KNOBVAR, 3, c.candidate + 1, 0, 0);
        // Entering and turning the knobs may have left lines; from here on the press alone is
        // measured.
        Net_TestReset();
        press(LADJ + c.button, "*");
        EXPECT_EQ(own("put"), c.put.empty() ? Lines{} : Lines{"Link List@1#" + c.put}) << c.held << " " << c.button;
        CreatePage(0x00110000);
    }
    // Sorting alone does not remove duplicates, so both sevens stay. A zero means an empty entry
    // and goes to the end even though it is the smallest number.
    int32_t e[8] = {0, 7, 0, 3, 144, 0, 1, 7};
    GPILink_Sort(e);
    EXPECT_EQ(std::vector<int32_t>(e, e + 8), (std::vector<int32_t>{1, 3, 7, 7, 144, 0, 0, 0}));
}

TEST_F(SwrGpiLinkPages, TheAdjustPageFollowsOnlyItsPortAndMovesItsSubscriptionsWithIt)
{
    enter(GPILINK_PAGE);
    // Both pages share the GPILink records, so port 2's list can be checked on the Adjust page
    // without a new tally.
    list(2, "5,0,0,0,0,0,0,0");  // kept from the overview
    select(1);
    enter(GPILINK_ADJUST_PAGE);
    EXPECT_EQ(own("add"), (Lines{"Link List@2", "Delay@2", "Link Bus Select@2"}));
    EXPECT_EQ(cell(1, 1, 0), "VTR 6");
    // Rows are entry number minus one: row 128 is entry 129, the first panel function after the
    // videos.
    EXPECT_EQ(cell(2, 1, 128), "P/P Auto Trans");
    // SetUp gives bus 115 no name, so this text does not come from the names set there.
    EXPECT_EQ(cell(3, 1, 114), "M/E-1 Utility 3");
    EXPECT_EQ(knobs(), "GPI Port|Link No|Video/Button\nNo|Bus|Delay");
    tally(GL + "Link Bus Select@2", "12,Enable");
    tally(GL + "Link Bus Select@2", "1,Disable");
    // The page follows port 2 now. Tallies for port 3 must leave its record at the zeros from
    // SetUp.
    tally(GL + "Link List@3", "7,0,0,0,0,0,0,0");  // another port
    tally(GL + "Delay@3", "100");
    EXPECT_EQ(cell(3, 2, 11), "Enable");
    EXPECT_EQ(cell(3, 2, 0), "Disable");
    EXPECT_EQ(listStatus(3, 2, 0), LST_GREY);
    EXPECT_EQ(entries(3), "0,0,0,0,0,0,0,0");
    EXPECT_EQ(GPILink[2].delay, 0);
    // Port 3 by knob 1: the three subscriptions move and every bus cell waits for its tally.
    Net_TestReset();
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    EXPECT_EQ(own("remove"), (Lines{"Link List@2", "Delay@2", "Link Bus Select@2"}));
    EXPECT_EQ(own("add"), (Lines{"Link List@3", "Delay@3", "Link Bus Select@3"}));
    // Enable states belong to one port. If they were not reset to -1 here, port 2's Enable on bus
    // 12 would be shown as port 3's until a new tally came.
    for (int b = 0; b < GPILINK_BUSES; ++b) {
        EXPECT_EQ(cell(3, 2, b), "") << b;
        EXPECT_EQ(GPILinkAdj_BusEnbl[b], -1) << b;
    }
    // Malformed bus lines and the old port's lines are dropped.
    for (const char* v : {"119,Enable", "0,Enable", "12", "12,Enable,1", "x,Enable"})
        tally(GL + "Link Bus Select@3", v);
    // A line of the port just left can still arrive after the change. Taken by mistake, it would
    // mark bus 12 of port 3.
    tally(GL + "Link Bus Select@2", "12,Enable");
    for (int b = 0; b < GPILINK_BUSES; ++b) EXPECT_EQ(GPILinkAdj_BusEnbl[b], -1) << b;
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(own("remove"), (Lines{"Link List@3", "Delay@3", "Link Bus Select@3"}));
}

TEST_F(SwrGpiLinkPages, BusButtonsPutTheChosenBusAndFollowTheTargetType)
{
    // The bus counts from 1, its row is one less. Type 256 greys the M/E-1 and P/P FXU utility
    // buses and shortens "M/E-2 Utility 1 A", but bus 60 keeps its ending. Type 512 blanks the AUX
    // monitor bus to "--" in both columns, even though its tally said Enable.
    const struct {
        int type, bus;
        std::string name, value, cellText;
        bool greyed;
    } cases[] = {
        {64, 12, "M/E-1 Utility 2", "Enable", "Enable", false},
        {256, 12, "M/E-1 Utility 2", "Disable", "Disable", true},
        {256, 13, "P/P FXU Utility", "Enable", "Enable", true},
        {256, 20, "M/E-2 Utility", "Enable", "Enable", false},    // cut on buses 1 to 52
        {256, 60, "P/P Utility 1 B", "Enable", "Enable", false},  // not cut beyond
        {512, 14, "--", "Enable", "--", true},
        {1024, 115, "M/E-1 Utility 3", "Disable", "Disable", false},
    };
    for (const auto& c : cases) {
        // Set before the page is entered, so the lists are built for this type.
        SYS_TargetSwrType = c.type;
        enter(GPILINK_ADJUST_PAGE);
        EXPECT_EQ(cell(3, 1, c.bus - 1), c.name) << c.type << " " << c.bus;
        SendMessage(LMSG_KNOBVAR, 4, c.bus, 0, 0);
        tally(GL + "Link Bus Select@1", std::to_string(c.bus) + "," + c.value);
        EXPECT_EQ(cell(3, 2, c.bus - 1), c.cellText) << c.type << " " << c.bus;
        EXPECT_EQ(grey(51), c.greyed) << c.type << " " << c.bus;
        // The lit button follows the tally, also where the bus is greyed: 51 for Enable, 52 for
        // Disable.
        EXPECT_EQ(lit(c.value == "Enable" ? 51 : 52), true) << c.type << " " << c.bus;
        Net_TestReset();
        press(LADJ + "Bus Enable", "Disable");
        press(LADJ + "All Enable", "*");
        SendMessage(LMSG_KNOBVAR, 5, 250, 0, 0);
        press(LADJ + "Delay Set", "*");
        // The exact list also proves that knob 5 sends nothing by itself: 250 goes out once, with
        // Delay Set. All Enable names the port and no bus.
        EXPECT_EQ(own("put"), (Lines{"Link Bus Select@1#" + std::to_string(c.bus) + ",Disable",
                                     "Link Bus Select@All Enable@1#true", "Delay@1#250"}));
        CreatePage(0x00110000);
    }
}

TEST_F(SwrGpiLinkPages, ALockedAdjustPageHasFourKnobsAndSendsNothing)
{
    // The lock must stand before the page is entered, since the knob row checked next already
    // lacks Delay.
    lock(GPILINK_ADJUST_PAGE);
    enter(GPILINK_ADJUST_PAGE);
    EXPECT_EQ(knobs(), "GPI Port|Link No|Video/Button\nNo|Bus");
    for (int id = 49; id <= 54; ++id) EXPECT_TRUE(grey(id)) << id;
    Net_TestReset();
    for (const char* b : {"Set", "Clear", "All Enable", "Delay Set"}) press(LADJ + b, "*");
    press(LADJ + "Bus Enable", "Enable");
    EXPECT_EQ(own("put"), Lines{});
    // The lock is a global; left on, it would also lock the pages of the tests that follow.
    SetupLock.enabled = 0;
}

TEST_F(SwrGpiLinkPages, PicturesOfBothPages)
{
    enter(GPILINK_PAGE);
    list(1, "8192,0,5,0,0,0,0,0");
    list(2, "1,2,3,0,0,0,0,0");
    tally(GL + "Delay@2", "120");
    // The chosen row is also the port the Adjust page opens on, which is why the bus tallies below
    // go to port 2.
    select(1);
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/swrsetup/data/gpilink.png", 0, 0, 800, 600,
                                         "KW4_SWRSETUP_WRITE_REFERENCE"),
              0);
    enter(GPILINK_ADJUST_PAGE);
    // One enabled and one disabled bus put both cell styles into the picture, beside the blank
    // cells still waiting for a tally.
    tally(GL + "Link Bus Select@2", "1,Enable");
    tally(GL + "Link Bus Select@2", "2,Disable");
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/swrsetup/data/gpilink_adjust.png", 0, 0, 800, 600,
                                         "KW4_SWRSETUP_WRITE_REFERENCE"),
              0);
    CreatePage(0x00110000);
}

}  // namespace
