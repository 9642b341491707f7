// The Internal Bus Link, Link Bus Select and Link Table Select pages on their real rows: the
// Link Bus Assign tallies they take or drop, the bus rules of the bus list by target type and
// multi program 2, the Bus Set interlock, what every set puts, the link tables, Init Link Table
// behind its window, and pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/busnames.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/ibuslink.h"
#include "pages/swrsetup/link.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

const std::string IBL = "Engineering Setup@Switcher@Link@Internal Bus Link";
const std::string ASSIGN = IBL + "@Link Bus Assign";
const std::string TABLE = IBL + "@Link Table Assign";
const std::string LBUS = "LOCAL@" + IBL + "@Link Bus Select";
const std::string LTAB = "LOCAL@" + IBL + "@Link Table Select";
using Lines = std::vector<std::string>;

// Fixture for three pages that share IBusLink, LinkTable and the selection globals. What one page
// chooses carries over to the next, so SetUp has to clear all of it.
class SwrIBusLinkPages : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrIBusLink, PageRows_SwrLink, PageRows_EngSetupFrame});
        keep(BUS_IntMaster, BUS_XptSrc, SYS_XptAssignV, SYS_XptAssignK);
        names_.assign(BUS_INTMASTER_MAX, std::string());
        for (int i = 0; i < BUS_INTMASTER_MAX; ++i) BUS_IntMaster[i] = nullptr;
        bus(1, "M/E-1 Program");
        bus(2, "M/E-1 Trans PGM");
        bus(3, "M/E-1 Sub Program");
        bus(4, "M/E-1 Utility 2");
        bus(5, "M/E-1 Key1 as Key");
        bus(6, "M/E-1 Key1 Source");
        bus(7, "AUX 1 MON");
        bus(68, "P/P Utility 1 A");
        bus(69, "P/P Utility 1 B");
        src_.assign(BUS_XPTSRC_MAX, std::string());
        for (int i = 0; i < BUS_XPTSRC_MAX; ++i) {
            src_[i] = "S" + std::to_string(i);
            BUS_XptSrc[i] = &src_[i][0];
            // Video and key assignments differ by one so that a name tells which table was read:
            // button 2 reads S1 as video and S2 as key.
            SYS_XptAssignV[i] = i;
            SYS_XptAssignK[i] = (i + 1) % BUS_XPTSRC_MAX;
        }
        for (IBusLinkRow& r : IBusLink) r = IBusLinkRow{};
        for (auto& t : LinkTable)
            for (int32_t& e : t) e = 0;
        // Links, buses and sources are 0-based selections, while the shown link table counts from
        // 1.
        IBusLinkSel = BusSel_Target = BusSel_BusSel = TableSel_MainSel = TableSel_SlaveSel = 0;
        BusSel_LinkTable = TableSel_LinkTable = 1;
    }
    void bus(int n, const char* name)
    {
        names_[n] = name;
        BUS_IntMaster[n] = &names_[n][0];
    }
    // Keeps whole lines and matches the path anywhere in them, so adds, removes and puts stay in
    // their sent order. As ASSIGN and TABLE begin with IBL, asking for IBL catches both.
    static Lines own(const std::string& prefix)
    {
        Lines out;
        for (const std::string& l : lines())
            if (l.find(prefix) != std::string::npos) out.push_back(l);
        return out;
    }
    // Imitates a touch on a list: the line is moved first, then the page is told, so code that
    // reads the current line already finds the new one.
    static void choose(int list, int row)
    {
        LS_SetNowLine(list, row);
        SendMessage(LMSG_LISTSEL, list, row, 0, 0);
    }
    static std::string cells(int list, int row, int columns)
    {
        std::string s;
        for (int c = 0; c < columns; ++c) {
            const char* t = LS_GetData(list, c, row);
            s += std::string(c ? "|" : "") + (t ? t : "(null)");
        }
        return s;
    }
    std::vector<std::string> names_, src_;
};

TEST_F(SwrIBusLinkPages, AssignTalliesOutsideTheirRangesChangeNothing)
{
    enter(IBUSLINK_PAGE);
    // The fields are link, master bus, linked bus and table. The first good tally gives the row
    // that every bad one below must leave alone.
    tally(ASSIGN, "1,1,2,3");
    EXPECT_EQ(cells(1, 0, 4), "1|M/E-1 Program|M/E-1 Trans PGM|3");
    // Links run from 1 to 64, buses from 0 to 202 and tables from 0 to 8, with exactly four whole
    // numbers. Each line breaks one of these rules.
    for (const char* bad : {"65,1,1,1", "0,1,1,1", "1,203,1,1", "1,1,203,1", "1,1,1,9", "1,1,1", "1,1,1,1,1",
                            "1,-1,1,1", "1,x,1,1", ""})
        tally(ASSIGN, bad);
    EXPECT_EQ(cells(1, 0, 4), "1|M/E-1 Program|M/E-1 Trans PGM|3");
    // Zero is a valid bus and a valid table, meaning none: it is taken and shown as dashes, unlike
    // link 0, which is dropped.
    tally(ASSIGN, "64,0,0,0");
    EXPECT_EQ(cells(1, 63, 4), "64|--|--|-");
    // A bus with no name reads as empty.
    tally(ASSIGN, "2,200,202,8");
    EXPECT_EQ(cells(1, 1, 4), "2|||8");
}

TEST_F(SwrIBusLinkPages, SubscriptionsClearAndLinkChoice)
{
    enter(IBUSLINK_PAGE);
    EXPECT_EQ(own(IBL), (Lines{"add " + ASSIGN}));
    SendMessage(LMSG_KNOBVAR, 1, 5, 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 4);
    Net_TestReset();
    press("LOCAL@" + IBL + "@Clear", "*");
    choose(1, 9);
    press("LOCAL@" + IBL + "@Clear", "*");
    // The put carries the link number, one more than the row. It follows the choice whether that
    // came from the knob (5) or from the list (row 9, link 10).
    EXPECT_EQ(own(IBL), (Lines{"put " + IBL + "@Clear#5", "put " + IBL + "@Clear#10"}));
    // The choice is the other pages' link as well.
    Net_TestReset();
    CreatePage(IBUSLINK_TABLESEL_PAGE);
    h_.pass(2);
    // The old page's remove comes before the new page's adds. In the other order the remove would
    // follow the new add of the same Link Bus Assign path.
    EXPECT_EQ(own(IBL), (Lines{"remove " + ASSIGN, "add " + ASSIGN, "add " + TABLE}));
    EXPECT_EQ(cells(1, 0, 1), "10");
    Net_TestReset();
    CreatePage(0x00110000);
    h_.pass(2);
    EXPECT_EQ(own(IBL), (Lines{"remove " + ASSIGN, "remove " + TABLE}));
}

TEST_F(SwrIBusLinkPages, BusListRulesByTargetAndMultiProgram2)
{
    // For type 64 multi program 2 swaps the two rules: without it the sub program bus is greyed,
    // with it Utility 2 is. Type 256 greys Utility 2 and leaves the sub bus free even without it.
    // Type 256 also shortens bus 68 (row 67) to "P/P Utility", while bus 69 and type 64 keep the
    // full name.
    const struct {
        int type, mp2, row;
        std::string shown;
        int greyed;
    } cases[] = {
        {64, 0, 2, "M/E-1 Sub Program", 1},  {64, 1, 2, "M/E-1 Sub Program", 0},
        {64, 0, 3, "M/E-1 Utility 2", 0},    {64, 1, 3, "M/E-1 Utility 2", 1},
        {64, 0, 6, "AUX 1 MON", 0},          {512, 0, 6, "--", 1},
        {1024, 0, 6, "--", 1},               {256, 0, 3, "M/E-1 Utility 2", 1},
        {256, 0, 2, "M/E-1 Sub Program", 0}, {256, 0, 67, "P/P Utility", 0},
        {256, 0, 68, "P/P Utility 1 B", 0},  {64, 0, 67, "P/P Utility 1 A", 0},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        // A configuration type of 3 in this entry is what the page reads as multi program 2.
        GL_MEConfigType[1] = c.mp2 ? 3 : 0;
        enter(IBUSLINK_BUSSEL_PAGE);
        EXPECT_EQ(cells(2, c.row, 2), std::to_string(c.row + 1) + "|" + c.shown) << c.type << "/" << c.row;
        EXPECT_EQ(BusSelGrayOut[c.row], c.greyed) << c.type << "/" << c.row;
        EXPECT_EQ(listStatus(2, 1, c.row), c.greyed) << c.type << "/" << c.row;
        CreatePage(0x00110000);
    }
}

TEST_F(SwrIBusLinkPages, BusSetInterlockAndPuts)
{
    enter(IBUSLINK_BUSSEL_PAGE);
    tally(ASSIGN, "3,1,6,2");
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    EXPECT_EQ(cells(1, 0, 4), "3|M/E-1 Program|M/E-1 Key1 Source|2");
    // Each put replaces the chosen side alone and takes the rest from the held link 3,1,6,2. Since
    // no tally answers between the cases, that base stays the same: after "3,2,6,2" the next put
    // is "3,1,5,2", with master 1 again.
    const struct {
        const char* side;
        int bus;  // 1 to 202
        bool disabled;
        std::string put;  // "" when Bus Set is off limits
    } cases[] = {
        {"Linked Bus", 2, true, ""},                  // a linked Trans PGM bus
        {"Master Bus", 2, false, "3,2,6,2"},          // as master it may
        {"Master Bus", 5, true, ""},                  // a master "as Key" bus
        {"Linked Bus", 5, false, "3,1,5,2"},
        {"Master Bus", 6, false, "3,6,6,2"},          // "as Key" needs no "Source"
        {"Master Bus", 3, true, ""},                  // greyed: sub bus without MP2
        {"Linked Bus", 1, false, "3,1,1,2"},
    };
    for (const auto& c : cases) {
        press(LBUS + "@Bus Select", c.side);
        SendMessage(LMSG_KNOBVAR, 2, c.bus, 0, 0);
        // The same bus can be barred on one side and allowed on the other, as buses 2 and 5 show,
        // so the button state depends on both the side and the knob.
        EXPECT_EQ(grey(51), c.disabled) << c.side << " " << c.bus;
        EXPECT_EQ(LS_GetSplitSel(1), c.side[0] == 'M' ? 1 : 2);
        EXPECT_TRUE(lit(c.side[0] == 'M' ? 49 : 50));
        if (c.disabled) continue;
        Net_TestReset();
        press(LBUS + "@Bus Set", "*");
        EXPECT_EQ(own(ASSIGN), (Lines{"put " + ASSIGN + "#" + c.put})) << c.side << " " << c.bus;
    }
    // Knob 3 sends nothing by itself; Link Table Set puts the link with it.
    Net_TestReset();
    // The knob's table 7 waits on the page. The link's buses, 1 and 6, must go out unchanged with
    // it, since the put always carries the whole link.
    SendMessage(LMSG_KNOBVAR, 3, 7, 0, 0);
    EXPECT_TRUE(own(ASSIGN).empty());
    press(LBUS + "@Link Table Set", "*");
    EXPECT_EQ(own(ASSIGN), (Lines{"put " + ASSIGN + "#3,1,6,7"}));
    // The put changes nothing until the tally returns.
    EXPECT_EQ(cells(1, 0, 4), "3|M/E-1 Program|M/E-1 Key1 Source|2");
    tally(ASSIGN, "3,1,6,7");
    EXPECT_EQ(cells(1, 0, 4), "3|M/E-1 Program|M/E-1 Key1 Source|7");
}

TEST_F(SwrIBusLinkPages, LinkTableListsAndSets)
{
    tally(ASSIGN, "1,6,5,4");  // before the page: the tally is not seen
    // Written straight into the shared record: master 6, linked 5, table 4. Both buses are key
    // buses, which is what brings up the key names on entry.
    IBusLink[0] = {6, 5, 4};
    IBusLink[1] = {1, 1, 0};
    enter(IBUSLINK_TABLESEL_PAGE);
    // The link's table is shown; key names on both sides for these buses.
    EXPECT_EQ(TableSel_LinkTable, 4);
    EXPECT_EQ(TableSel_VK_mode, 1);
    // Table entries are held 0-based, so a cleared entry reads as source 1. Its key name is S1,
    // where the video name would be S0.
    EXPECT_EQ(cells(2, 0, 4), "1|S1|1|S1");
    tally(TABLE, "4,1,10");
    tally(TABLE, "3,2,10");  // another table: kept, not shown
    // Tables run from 1 to 8 and sources on both sides from 1 to 128, with exactly three fields.
    // Unlike in Link Bus Assign, 0 is no valid number here.
    for (const char* bad : {"9,1,1", "4,0,1", "4,129,1", "4,1,129", "4,1", "4,1,1,1"}) tally(TABLE, bad);
    EXPECT_EQ(cells(2, 0, 4), "1|S1|10|S10");
    EXPECT_EQ(cells(2, 1, 4), "2|S2|1|S1");
    // Table 3, main source 2 and slave source 10 are each stored one lower.
    EXPECT_EQ(LinkTable[2][1], 9);
    EXPECT_EQ(cells(3, 9, 2), "10|S10");

    // Knob 1 changes the link, not the shown table; Link Table Set assigns the shown table.
    SendMessage(LMSG_KNOBVAR, 1, 2, 0, 0);
    EXPECT_EQ(cells(1, 0, 4), "2|M/E-1 Program|M/E-1 Program|-");
    EXPECT_EQ(TableSel_LinkTable, 4);
    EXPECT_EQ(cells(2, 0, 4), "1|S1|10|S10");
    Net_TestReset();
    // Pressed before knob 3 moves, so link 2 is put with table 4, the table of the first link that
    // is still shown.
    press(LTAB + "@Link Table Set", "*");
    SendMessage(LMSG_KNOBVAR, 3, 3, 0, 0);
    // Knob 3 redraws the lists for the new link's buses: video names now.
    EXPECT_EQ(TableSel_VK_mode, 0);
    EXPECT_EQ(cells(2, 1, 4), "2|S1|10|S9");
    SendMessage(LMSG_KNOBVAR, 4, 2, 0, 0);
    choose(3, 20);
    press(LTAB + "@Link Source Set", "*");
    // Knob 3 gives table 3, knob 4 main source 2 and row 20 slave source 21. The exact list shows
    // that none of these choices sends a line before its button is pressed.
    EXPECT_EQ(own(IBL), (Lines{"put " + ASSIGN + "#2,1,1,4", "put " + TABLE + "#3,2,21"}));
}

TEST_F(SwrIBusLinkPages, InitLinkTableSendsAllSourcesOnlyAfterYes)
{
    enter(IBUSLINK_TABLESEL_PAGE);
    SendMessage(LMSG_KNOBVAR, 3, 6, 0, 0);
    // No comes first: it must send nothing, and the window must still open again for the Yes that
    // follows.
    for (const char* answer : {"No", "Yes"}) {
        Net_TestReset();
        press(LTAB + "@Init Link Table", "*");
        EngSetupTest_Answer(h_, answer);
        const Lines sent = own(TABLE);
        if (std::string(answer) == "No") {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        // Stops the test on a wrong count, because the loop below indexes all 128 lines. Each
        // source is linked to itself in table 6, in rising order.
        ASSERT_EQ(sent.size(), 128u);
        for (int i = 1; i <= 128; ++i)
            EXPECT_EQ(sent[i - 1], "put " + TABLE + "#6," + std::to_string(i) + "," + std::to_string(i));
    }
}

TEST_F(SwrIBusLinkPages, PicturesOfTheThreePages)
{
    // The records stay between the rounds. When the third page is entered, link 1 already holds
    // table 2 from the earlier tallies, the same table that the "2,1,5" line fills.
    const struct {
        PageId page;
        const char* name;
    } cases[] = {
        {IBUSLINK_PAGE, "ibuslink.png"},
        {IBUSLINK_BUSSEL_PAGE, "ibuslink_bussel.png"},
        {IBUSLINK_TABLESEL_PAGE, "ibuslink_tablesel.png"},
    };
    for (const auto& c : cases) {
        enter(c.page);
        tally(ASSIGN, "1,1,6,2");
        // Table 0 and a bus from the P/P group put the dash and a second kind of name into the
        // picture.
        tally(ASSIGN, "2,68,3,0");
        tally(TABLE, "2,1,5");
        h_.pass(3);
        EXPECT_EQ(shot::compareWithReference(std::string("gui/pages/swrsetup/data/") + c.name, 0, 0, 800, 600,
                                             "KW4_SWRSETUP_WRITE_REFERENCE"),
                  0)
            << c.name;
        CreatePage(0x00110000);
    }
}

}  // namespace
