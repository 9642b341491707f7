// Router/Tally Parallel Tally page and its Set sub-page: slot and port to row, the daemon's lines
// kept per DCU, "KILL" keeping the slot and port cells, the DCU switch, what Clear and Set send,
// the Set page's defaults, the setup lock, the pages reached by tab, button and page number,
// and pictures at 800 x 600.
#include "pages/rttlysetup/tally.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/pages/page_jump.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "support/screenshot.h"
#include "tables/pagetable.h"
#include "widgets/ba.h"
#include "widgets/nb.h"

namespace {

// Both trees begin with "Engineering Setup@Router/Tally@", which is why mine() filters on the
// middle part rather than on P. The trailing "@" lets a tally name or a button command be appended
// directly.
const std::string P = "Engineering Setup@Router/Tally@Parallel Tally@";
using Lines = std::vector<std::string>;

// Finds a knob of the shown page by its id. The scan stops at the first entry whose id is not
// positive or at NB_MAX, and nullptr means that the page has no such knob.
const KnobRecord* paraKnob(int id)
{
    for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
        if (Knob[i].id == id)
            return &Knob[i];
    return nullptr;
}

// Fixture for the parallel pages, and the base of the serial one below. The tables it tests are
// globals shared by the whole process, so they are reset on both sides of each test.
class RtTlyParaPages : public SwrConfigTest {
protected:
    void SetUp() override
    {
        // Reset before the pages are installed, so that rows, selection or DCU left by an earlier
        // test cannot show up in this one.
        RtTly_ParaReset();
        installGroups({PageRows_RtTlyOut, PageRows_EngSetupFrame});
    }
    void TearDown() override
    {
        RtTly_ParaReset();
        SwrConfigTest::TearDown();
    }
    // The queued lines that concern Router/Tally; lines queued for other parts of the program
    // would otherwise break the exact comparisons.
    static Lines mine() { return wfix::queued("@Router/Tally@"); }
    static void line(const std::string& v) { tally(P + "List", v); }
    // Turns a knob through its widget when the page has it. Otherwise it posts the knob message
    // itself, so the page's handler is still reached with that id and value.
    static void turn(int id, int v)
    {
        if (paraKnob(id))
            NB_SendValue2(id, v);
        else
            SendMessage(LMSG_KNOBVAR, id, v, 0, 0);
    }
    // Gives -99 for a knob that the page does not have, a number that no expectation uses, so an
    // absent knob fails the comparison instead of crashing on a null pointer.
    static double value(int id) { return paraKnob(id) ? paraKnob(id)->value : -99; }
    // One row as text: slot/port, then source or destination, address, name, level and type, each
    // after one space. An emptied row therefore reads as its slot and port followed by five
    // spaces. The dcu index is zero-based, unlike the number in the daemon's lines.
    static std::string row(int dcu, int r)
    {
        const ParallelTallyRecord& p = ParaTly[dcu][r];
        return std::string(p.slot) + "/" + p.port + " " + p.src_dest + " " + p.address + " " + p.name + " " +
               p.level + " " + p.tally_type;
    }
};

TEST_F(RtTlyParaPages, FourRowsWithTheirFramesAndNoneLeftUnbuilt)
{
    // Expected rows in table order. A null sub means that the fourth name is not checked, and tab
    // is the argument expected in the bottom tab slot.
    const struct {
        uint32_t id;
        const char* area;
        const char* sub;
        int tab;
    } rows[] = {{RTTLY_PARA_PAGE, "Parallel Tally", nullptr, 6},
                {RTTLY_PARA_SET_PAGE, "Parallel Tally", "Set", 6},
                {RTTLY_SERIAL_PAGE, "Serial Tally", nullptr, 7},
                {RTTLY_SERIAL_SRC_PAGE, "Serial Tally", "Source Assign", 7}};
    int n = 0;
    for (const PageRecord* r = PageRows_RtTlyOut; r->id != PAGE_END; ++r, ++n) {
        // Stops before rows[n] would be read past its end if the table grows; the count after the
        // loop catches a table that has become shorter.
        ASSERT_LT(n, 4);
        const auto& want = rows[n];
        EXPECT_EQ(r->id, want.id);
        EXPECT_STREQ(r->names[0], "Engineering Setup");
        EXPECT_STREQ(r->names[1], "Router/Tally");
        EXPECT_STREQ(r->names[2], want.area);
        if (want.sub) {
            EXPECT_STREQ(r->names[3], want.sub) << std::hex << r->id;
        }
        const int kinds[7] = {OBJ_BA, OBJ_VF, OBJ_HF, OBJ_LS, OBJ_BT, OBJ_NB, OBJ_PC};
        for (int s = 0; s < 7; ++s)
            EXPECT_EQ(r->slots[s].type, kinds[s]) << std::hex << r->id << " slot " << s;
        // The area's bottom tab lit on the page and its sub-page.
        EXPECT_EQ(r->slots[2].argument, want.tab) << std::hex << r->id;
        // The list ends at a zero id. A page that has its own row must no longer stand in it.
        for (const PageId* u = PageTable_NotYetBuilt; *u; ++u)
            EXPECT_NE(*u, r->id) << std::hex << r->id;
    }
    EXPECT_EQ(n, 4);
}

// Five slots, 2 to 6, of 54 ports each make 270 rows, and the row is (slot - 2) * 54 + port - 1.
// Slot 3 port 2 gives 54 + 1 = 55. Results outside the table are held to its ends: slot 6 port 55
// would be 270 and becomes 269, and slot 1 port 1 would be -54 and becomes 0.
TEST_F(RtTlyParaPages, SlotAndPortGiveTheRowHeldToTheTable)
{
    const struct {
        int slot, port, row;
    } cases[] = {{2, 1, 0}, {3, 1, 54}, {6, 54, 269}, {3, 2, 55}, {6, 55, 269}, {1, 1, 0}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RtTly_ParaRow(c.slot, c.port), c.row) << c.slot << " " << c.port;
}

// A line has eight fields: DCU, slot, port, Src or Dest, address, name, level and type. The DCU
// counts from 1 on the line and from 0 in ParaTly, so "2,6,54,..." lands in ParaTly[1][269].
TEST_F(RtTlyParaPages, LinesFillTheirDcusRowAndKillKeepsSlotAndPort)
{
    enter(RTTLY_PARA_PAGE);
    EXPECT_EQ(mine(), (Lines{"add " + P + "List"}));
    line("KILL");
    line("1,2,1,Src,5,IN005,-,R1");
    line("2,6,54,Dest,20,OUT020,3,G8");
    const struct {
        // A DCU above the two that exist, a line one field short, a DCU of 0 and an empty value:
        // each returns -1, and the row checks that follow show that nothing was overwritten.
        const char* value;
    } ignored[] = {{"3,2,1,Src,5,IN005,-,R1"}, {"1,2,1,Src,5,IN005,-"}, {"0,2,1,Src,5,IN005,-,R1"}, {""}};
    for (const auto& i : ignored)
        EXPECT_EQ(RtTly_ParaLine(i.value), -1) << i.value;
    EXPECT_EQ(row(0, 0), "2/1 Src 5 IN005 - R1");
    EXPECT_EQ(row(1, 269), "6/54 Dest 20 OUT020 3 G8");
    // The same slot and port on the other DCU stays empty, so a line touches one DCU's table only.
    EXPECT_EQ(row(0, 269), "6/54     ");
    // The shown DCU's cells.
    EXPECT_STREQ(LS_GetData(1, 3, 0), "IN005");
    // DCU1 is shown, so the name just stored for DCU2 must not appear in this cell until the
    // switch below.
    EXPECT_STREQ(LS_GetData(1, 3, 269), "");
    press("LOCAL@" + P + "Device", "DCU2");
    EXPECT_EQ(ParaTlyDevice, 1);
    EXPECT_STREQ(LS_GetData(1, 3, 269), "OUT020");
    press("LOCAL@" + P + "Device", "DCU3");
    EXPECT_EQ(ParaTlyDevice, 1) << "another value keeps the DCU";
    // Sent while DCU2 is shown, yet the rows of both DCUs are emptied: "KILL" does not depend on
    // the display.
    line("KILL");
    EXPECT_EQ(row(1, 269), "6/54     ");
    EXPECT_EQ(row(0, 0), "2/1     ");
}

// Selection works both ways between list and knobs. Row 55 splits into slot 55 / 54 + 2 = 3 and
// port 55 % 54 + 1 = 2, which knobs 1 and 2 must show.
TEST_F(RtTlyParaPages, SelectionByListAndKnobsAndClearOfTheSelectedPort)
{
    enter(RTTLY_PARA_PAGE);
    SendMessage(LMSG_LISTSEL, 1, 55, 0, 0);
    EXPECT_EQ(ParaTlySelect, 55);
    EXPECT_EQ(value(1), 3);
    EXPECT_EQ(value(2), 2);
    turn(1, 4);
    turn(2, 10);
    // The row formula multiplied out: 4 * 54 + 10 - 109 = 117, the same as (4 - 2) * 54 + 10 - 1.
    EXPECT_EQ(ParaTlySelect, 4 * 54 + 10 - 109);
    press("LOCAL@" + P + "Device", "DCU2");
    // Drops what entering the page queued, so that the comparison sees the Clear command alone.
    Net_TestReset();
    press("LOCAL@" + P + "Clear", "*");
    // The value is DCU, slot and port. The 2 comes from the DCU switch, which has kept the slot
    // and port chosen before it. The command does not begin with P, so the expected text is
    // written out in full.
    EXPECT_EQ(mine(), (Lines{"put Engineering Setup@Router/Tally@Paralell Tally@Clear#2,4,10"}));
}

// The Set page has two starting points: an empty selected row gives fixed defaults, a filled one
// gives its own values. Knob 1 is the address, knob 2 the level and knob 3 the tally type.
TEST_F(RtTlyParaPages, SetStartsFromTheRowOrItsDefaultsAndSendsTheEdit)
{
    enter(RTTLY_PARA_PAGE);
    line("KILL");
    // Fills row 55, not the selected row 0, so the first visit to the Set page still finds an
    // empty row and must use the defaults.
    line("1,3,2,Dest,77,OUT077,4,G2");
    enter(RTTLY_PARA_SET_PAGE);
    EXPECT_STREQ(ParaTlySet.dcu, "DCU1");
    EXPECT_STREQ(ParaTlySet.src_dest, "Src");
    EXPECT_STREQ(ParaTlySet.address, "1");
    EXPECT_STREQ(ParaTlySet.level, "1");
    EXPECT_STREQ(ParaTlySet.tally_type, "R1");
    EXPECT_EQ(value(3), 1);
    Net_TestReset();
    turn(1, 5);
    press("LOCAL@" + P + "Set@Execute", "*");
    // Seven fields: DCU, slot, port, Src or Dest, address, level and type. The name that the
    // daemon's lines carry is not sent back.
    EXPECT_EQ(mine(), (Lines{"put " + P + "Set#1,2,1,Src,5,1,R1"}));

    enter(RTTLY_PARA_PAGE);
    SendMessage(LMSG_LISTSEL, 1, 55, 0, 0);
    enter(RTTLY_PARA_SET_PAGE);
    EXPECT_STREQ(ParaTlySet.src_dest, "Dest");
    EXPECT_STREQ(ParaTlySet.address, "77");
    EXPECT_STREQ(ParaTlySet.level, "4");
    // Types are numbered with R and G alternating: Rn is 2n - 1 and Gn is 2n. G2 is therefore 4,
    // and turning this knob to 16 below chooses G8.
    EXPECT_EQ(value(3), 4);
    press("LOCAL@" + P + "Set@Src/Dest", "Src");
    turn(2, 8);
    turn(3, 16);
    Net_TestReset();
    press("LOCAL@" + P + "Set@Execute", "*");
    // Address 77 was not touched and still comes from the row; the other three values are the
    // edits made on this page.
    EXPECT_EQ(mine(), (Lines{"put " + P + "Set#1,3,2,Src,77,8,G8"}));
}

// The lock takes away the means to edit but not the display: lines still fill the list while the
// edit buttons are grey.
TEST_F(RtTlyParaPages, LockedPagesGreyTheirEditsAndStillFollowTheList)
{
    lock(RTTLY_PARA_PAGE);
    lock(RTTLY_PARA_SET_PAGE);
    enter(RTTLY_PARA_PAGE);
    for (int id : {49, 50, 52})
        EXPECT_TRUE(grey(id)) << id;
    // Button 51 leads to the Set page and changes no data, so it stays usable under the lock.
    EXPECT_FALSE(grey(51));
    line("KILL");
    line("1,2,1,Src,5,IN005,-,R1");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "IN005");
    enter(RTTLY_PARA_SET_PAGE);
    for (int id : {33, 34, 54})
        EXPECT_TRUE(grey(id)) << id;
    // A first entry without a positive id means that the locked Set page has no knobs at all.
    EXPECT_LE(Knob[0].id, 0);
}

// Covers the page number received as a tally, the click on button 51 and the jump by number; the
// part after the dot selects the sub-page. Leaving must queue one "remove" for the one
// subscription made on entry.
TEST_F(RtTlyParaPages, ThePagesAreReachedByButtonAndPageNumber)
{
    tally("Page", "7366.00");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_PARA_PAGE);
    const ButtonRecord* b = FindButton(51);
    ASSERT_NE(b, nullptr);
    // The click goes to the middle of the button's own rectangle, so the test still holds if the
    // button is moved.
    pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_PARA_SET_PAGE);
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7366.01"));
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_PARA_SET_PAGE);
    enter(RTTLY_PARA_PAGE);
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(mine(), (Lines{"remove " + P + "List"}));
}

// A picture starts with the access lamps off, whatever an earlier test in the process left lit.
void lampsOff()
{
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    BA_SetHDDAccess(0);
}

// Compares the full 800 x 600 screen with a stored picture in this test's data directory; the
// tests expect 0 for a match.
long paraPicture(const char* name)
{
    return shot::compareWithReference(std::string("gui/pages/rttlysetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_RTTLY_WRITE_REFERENCE");
}

TEST_F(RtTlyParaPages, PicturesOfBothPages)
{
    // Stands before the first page is drawn and lives to the end of the test, so both pictures are
    // taken on the same kind of screen.
    shot::BoardDepthScreen screen;
    lampsOff();
    enter(RTTLY_PARA_PAGE);
    line("KILL");
    // Every third port is a Dest with level 2, the others are Src without a level. Port 1 gives
    // "1,2,1,Src,7,IN017,-,R2" and port 3 gives "1,2,3,Dest,21,OUT031,2,R4". The number in the
    // name stays within 10 to 99, so the names keep one width.
    for (int p = 1; p <= 12; ++p)
        line("1,2," + std::to_string(p) + (p % 3 ? ",Src," : ",Dest,") + std::to_string(p * 7) +
             (p % 3 ? ",IN0" : ",OUT0") + std::to_string(10 + p * 7 % 90) + (p % 3 ? ",-," : ",2,") + "R" +
             std::to_string(1 + p % 8));
    // Selects port 3, a Dest row, so the Set picture below starts from a filled row instead of the
    // defaults.
    SendMessage(LMSG_LISTSEL, 1, 2, 0, 0);
    h_.pass(5);
    EXPECT_EQ(paraPicture("paratly.png"), 0);
    enter(RTTLY_PARA_SET_PAGE);
    h_.pass(5);
    EXPECT_EQ(paraPicture("paratly_set.png"), 0);
}

// ---------------------------------------------------------------- serial tally

const std::string S = "Engineering Setup@Router/Tally@Serial Tally@";
// Built from S, which must stay defined above it: objects at namespace scope in one file are
// initialised in the order they are written.
const std::string SRC = S + "Source Assign@";

// Adds the serial tables' reset and helpers to the parallel fixture, whose page group already
// holds the serial pages. Ports are indexed 0 to 4: DCU1 Port1, DCU1 Port2, DCU2 Port1, DCU2 Port2
// and the SCU editor panel port.
class RtTlySerialPages : public RtTlyParaPages {
protected:
    void SetUp() override
    {
        RtTly_SerialReset();
        RtTlyParaPages::SetUp();
    }
    void TearDown() override
    {
        RtTlyParaPages::TearDown();
        RtTly_SerialReset();
    }
    // Type tallies name the port as one part with a space, "DCU1 Port1".
    static void types(const std::string& port, const std::string& v) { tally(S + "Tally Type@" + port, v); }
    // Bit lists split the port into two parts, "DCU1@Port1", so the two helpers do not take the
    // same port text.
    static void bit(const std::string& portCmd, const std::string& v) { tally(SRC + portCmd + "@List", v); }
    // The four type slots of a port as name/number pairs; a free slot reads "-/0".
    static std::string slots(int port)
    {
        const SerialTallyRecord& t = SerialTly[port];
        std::string s;
        for (int i = 0; i < 4; ++i)
            s += std::string(i ? "," : "") + t.type_name[i] + "/" + std::to_string(t.type[i]);
        return s;
    }
    // The stored bit text counts from 1 while the index b counts from 0, so the row of bit 5
    // begins with "6".
    static std::string bitRow(int port, int b)
    {
        const SerialTallySrcRecord& r = SerialTlySrc[port][b];
        return std::string(r.bit) + " " + r.source + " " + r.name;
    }
    // The type buttons lit, in id order.
    static std::string litTypes()
    {
        std::string s;
        // Captions are read from the buttons instead of being fixed here, because the same eight
        // buttons show R1 to G4 or R5 to G8 depending on the group.
        for (int id : {35, 36, 37, 38, 51, 52, 53, 54})
            if (lit(id))
                s += std::string(s.empty() ? "" : ",") + FindButton(id)->caption;
        return s;
    }
};

// Zeros are dropped and the rest move to the front in the order received, without sorting:
// "5,0,2,0" becomes R3, G1. Exactly four numbers from 0 to 16 are accepted.
TEST_F(RtTlySerialPages, TypeValuesArePackedInTheOrderReceivedAndBadOnesLeftOut)
{
    const struct {
        const char* value;
        bool stored;
        const char* slots;
    } cases[] = {
        {"0,0,1,4", true, "R1/1,G2/4,-/0,-/0"},
        {"5,0,2,0", true, "R3/5,G1/2,-/0,-/0"},
        {"16,15,1,2", true, "G8/16,R8/15,R1/1,G1/2"},
        {"0,0,0,0", true, "-/0,-/0,-/0,-/0"},
        {"1,2,3", false, "G2/4,R3/5,-/0,-/0"},
        {"1,2,3,4,5", false, "G2/4,R3/5,-/0,-/0"},
        {"", false, "G2/4,R3/5,-/0,-/0"},
        // The slots before the bad index stay written.
        {"1,17,3,4", false, "R1/1,R3/5,-/0,-/0"},
        {"7,x,0,0", false, "R4/7,R3/5,-/0,-/0"},
        {"-1,0,0,0", false, "G2/4,R3/5,-/0,-/0"},
    };
    for (const auto& c : cases) {
        // Puts G2 and R3 back before each case, so a refused value shows which slots it left
        // alone. With "1,17,3,4" the 1 is written, 17 stops the work, and slot 2 still holds R3
        // from here.
        ASSERT_TRUE(RtTly_SerialTypes(1, "4,5,0,0"));
        EXPECT_EQ(RtTly_SerialTypes(1, c.value), c.stored) << c.value;
        EXPECT_EQ(slots(1), c.slots) << c.value;
    }
    // Ports just outside 0 to 4 are refused before anything is stored.
    EXPECT_FALSE(RtTly_SerialTypes(5, "1,0,0,0"));
    EXPECT_FALSE(RtTly_SerialTypes(-1, "1,0,0,0"));
}

TEST_F(RtTlySerialPages, EnteringSubscribesTheFivePortsAndTheGroupAndClearsTheRows)
{
    // Stored before the page is entered, to show that entry empties the rows until the daemon has
    // reported them again.
    RtTly_SerialTypes(3, "1,2,0,0");
    enter(RTTLY_SERIAL_PAGE);
    EXPECT_EQ(mine(), (Lines{"add " + S + "Tally Type@DCU1 Port1", "add " + S + "Tally Type@DCU1 Port2",
                             "add " + S + "Tally Type@DCU2 Port1", "add " + S + "Tally Type@DCU2 Port2",
                             "add " + S + "Tally Type@SCU Editor Panel Port",
                             "add Engineering Setup@Router/Tally@Group Tally@Tally Group"}));
    EXPECT_EQ(slots(3), "-/0,-/0,-/0,-/0");
    EXPECT_STREQ(LS_GetData(1, 0, 4), "SCU Editor Panel Port");
    EXPECT_STREQ(LS_GetData(1, 1, 3), "-");
    EXPECT_TRUE(lit(17));
    EXPECT_TRUE(lit(33));
    EXPECT_FALSE(lit(34));
    Net_TestReset();
    CreatePage(0x00110000);
    // The six subscriptions made on entry are given back on leaving; the prefix check tells a
    // "remove" from an "add".
    EXPECT_EQ(mine().size(), 6u);
    EXPECT_EQ(mine()[0].rfind("remove ", 0), 0u);
}

// The buttons follow two choices, the selected port and the shown group, and a type lights its
// button only when both match.
TEST_F(RtTlySerialPages, TheNowLinesTypesLightTheirButtonsInTheShownGroup)
{
    enter(RTTLY_SERIAL_PAGE);
    types("DCU1 Port1", "0,0,1,4");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "R1");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "G2");
    EXPECT_STREQ(LS_GetData(1, 3, 0), "-");
    EXPECT_EQ(litTypes(), "R1,G2");
    types("DCU2 Port2", "3,0,0,0");
    EXPECT_EQ(litTypes(), "R1,G2") << "another port's types leave the buttons";
    press("LOCAL@Engineering Setup@Router/Tally@Group Tally@Tally Group", "Gp5-8");
    EXPECT_EQ(TallyGroup, 1);
    EXPECT_FALSE(lit(33));
    EXPECT_TRUE(lit(34));
    // R1 and G2 are still stored but belong to the other group, so nothing is lit after the
    // switch.
    EXPECT_EQ(litTypes(), "");
    EXPECT_STREQ(FindButton(35)->caption, "R5");
    EXPECT_STREQ(FindButton(54)->caption, "G8");
    types("DCU1 Port1", "9,0,0,16");
    // 9 is 2 * 5 - 1, so R5, and 16 is G8: the first and the last type of the second group.
    EXPECT_EQ(litTypes(), "R5,G8");
    press("LOCAL@" + S + "Serial Tally Port", "DCU2 Port2");
    EXPECT_EQ(SerialTlySelect, 3);
    EXPECT_EQ(LS_GetNowLine(1), 3);
    EXPECT_TRUE(lit(20));
    // Port index 3 holds type 3, which is R2. It stays dark here and lights once the first group
    // returns.
    EXPECT_EQ(litTypes(), "");
    press("LOCAL@Engineering Setup@Router/Tally@Group Tally@Tally Group", "Gp1-4");
    EXPECT_EQ(litTypes(), "R2");
    press("LOCAL@" + S + "Serial Tally Port", "DCU3 Port1");
    EXPECT_EQ(SerialTlySelect, 3) << "a name not in the table is ignored";
    select(1);
    EXPECT_EQ(SerialTlySelect, 1);
    EXPECT_TRUE(lit(18));
}

// A press sends the whole set of four again, packed: a type already held is dropped, another is
// added at the end. In group Gp5-8 the command still says "R1" although the caption reads R5, and
// 8 is added to its number, hence 9.
TEST_F(RtTlySerialPages, ATypePressSendsTheKeptTypesWithThePressedOneAddedOrDropped)
{
    const struct {
        const char* held;
        const char* group;
        const char* button;
        // A fifth type has no slot to go to, so nothing is sent when all four are taken. Dropping
        // one from a full set still works.
        const char* sent;  // "" for nothing
    } cases[] = {
        {"1,2,0,0", "Gp1-4", "R2", "1,2,3,0"},
        {"1,2,0,0", "Gp1-4", "G1", "1,0,0,0"},
        {"0,0,0,1", "Gp1-4", "R1", "0,0,0,0"},
        {"0,0,0,0", "Gp1-4", "G4", "8,0,0,0"},
        {"1,2,3,4", "Gp1-4", "R3", ""},
        {"1,2,3,4", "Gp1-4", "R1", "2,3,4,0"},
        {"0,0,1,4", "Gp5-8", "R1", "1,4,9,0"},
        {"9,0,0,0", "Gp5-8", "R1", "0,0,0,0"},
    };
    enter(RTTLY_SERIAL_PAGE);
    // The port is chosen once; row 2 is DCU2 Port1, the name that each expected command carries.
    select(2);
    for (const auto& c : cases) {
        types("DCU2 Port1", c.held);
        press("LOCAL@Engineering Setup@Router/Tally@Group Tally@Tally Group", c.group);
        Net_TestReset();
        press("LOCAL@" + S + "Tally Type@" + c.button, "*");
        const Lines want = *c.sent ? Lines{"put " + S + "Tally Type@DCU2 Port1#" + c.sent} : Lines{};
        EXPECT_EQ(mine(), want) << c.held << " " << c.group << " " << c.button;
    }
}

TEST_F(RtTlySerialPages, BitLinesFillTheirPortsRowsAndBadOnesAreIgnored)
{
    // Set before entry because the Source Assign page takes its port from the selection on the
    // Serial Tally page.
    SerialTlySelect = 2;
    enter(RTTLY_SERIAL_SRC_PAGE);
    EXPECT_EQ(SerialTlySrcPort, 2);
    const Lines adds = mine();
    // Six subscriptions come first and the five bit lists follow from index 6, one for each port.
    ASSERT_EQ(adds.size(), 11u);
    EXPECT_EQ(adds[6], "add " + SRC + "DCU1@Port1@List");
    EXPECT_EQ(adds[10], "add " + SRC + "SCU@Editor Panel Port@List");
    EXPECT_TRUE(lit(35));
    EXPECT_STREQ(LS_GetData(1, 0, 0), "DCU2 Port1");
    EXPECT_EQ(LS_GetNData(2), 128);
    EXPECT_STREQ(LS_GetData(2, 0, 127), "128");
    bit("DCU2@Port1", "KILL");
    bit("DCU2@Port1", "5,17,IN017");
    bit("DCU2@Port1", "6,1024,ANAMEOFTWENTYCHARS");
    bit("SCU@Editor Panel Port", "0,3,IN003");
    EXPECT_EQ(bitRow(2, 5), "6 17 IN017");
    // The name is cut to 16 characters. Source 1024 is the highest number kept, as the 1025 case
    // below shows.
    EXPECT_EQ(bitRow(2, 6), "7 1024 ANAMEOFTWENTYCHA");
    EXPECT_EQ(bitRow(4, 0), "1 3 IN003");
    EXPECT_EQ(bitRow(2, 0), "1  ");
    EXPECT_STREQ(LS_GetData(2, 1, 5), "17");
    const struct {
        // Bit 128 is past the last one, and the others have too few or too many fields, a bit that
        // is no number, a negative bit or nothing at all. Each returns -1 and leaves bit 5 as it
        // was.
        const char* value;
    } ignored[] = {{"128,5,IN005"}, {"5,9"}, {"5,9,IN009,x"}, {"x,9,IN009"}, {"-1,9,IN009"}, {""}};
    for (const auto& i : ignored)
        EXPECT_EQ(RtTly_SerialBitLine((SRC + "DCU2@Port1@List").c_str(), i.value), -1) << i.value;
    EXPECT_EQ(RtTly_SerialBitLine((SRC + "DCU3@Port1@List").c_str(), "5,9,IN009"), -1);
    EXPECT_EQ(bitRow(2, 5), "6 17 IN017");
    // Unlike the values above, these lines do change their row: source 0 and a source over 1024
    // both mean that the bit has none, so source and name are emptied. Both bit numbers are one
    // digit, so the first character gives the index.
    for (const char* none : {"5,0,--", "6,1025,OUT"}) {
        bit("DCU2@Port1", none);
        EXPECT_EQ(bitRow(2, none[0] - '0'), std::to_string(none[0] - '0' + 1) + "  ") << none;
    }
    types("DCU2 Port1", "0,2,0,16");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "G1");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "G8");
    types("DCU1 Port1", "1,0,0,0");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "G1") << "list 1 shows only its port";
    // The port switch must change both lists: the bits now come from port 4, and that port has no
    // types yet.
    press("LOCAL@" + SRC + "Serial Tally Port", "SCU Editor Panel Port");
    EXPECT_EQ(SerialTlySrcPort, 4);
    EXPECT_STREQ(LS_GetData(2, 2, 0), "IN003");
    EXPECT_STREQ(LS_GetData(1, 1, 0), "-");
}

// Knob 1 is the bit counted from 1, knob 2 the source address. A line for the selected bit moves
// knob 2 with it, which is why 40 appears without any turn.
TEST_F(RtTlySerialPages, SourceAddressSetSendsTheBitWithTheAddressKnobTwoShows)
{
    enter(RTTLY_SERIAL_SRC_PAGE);
    bit("DCU1@Port1", "0,40,IN040");
    EXPECT_EQ(SerialTlySrcAddress, 40);
    EXPECT_EQ(value(2), 40);
    select(1);
    SendMessage(LMSG_LISTSEL, 2, 1, 0, 0);
    EXPECT_EQ(value(1), 2);
    EXPECT_EQ(SerialTlySrcAddress, 0) << "bit 1 has no source";
    Net_TestReset();
    press("LOCAL@" + SRC + "Source Address Set", "*");
    EXPECT_EQ(mine(), Lines{}) << "no address chosen";
    // The address is dialled before the bit is changed. Bit 19 has no source of its own, and the
    // dialled 77 must survive the turn of knob 1.
    turn(2, 77);
    turn(1, 20);
    EXPECT_EQ(SerialTlySrcSelect, 19);
    EXPECT_EQ(value(2), 77);
    press("LOCAL@" + SRC + "Source Address Set", "*");
    press("LOCAL@" + SRC + "Clear", "*");
    // Commands count bits from 0, so knob value 20 is sent as 19. Clear is the same command with
    // address 0.
    EXPECT_EQ(mine(), (Lines{"put " + SRC + "DCU1@Port1@Bit#19,77", "put " + SRC + "DCU1@Port1@Bit#19,0"}));
    // A line for another bit keeps the current bit on knob 1.
    bit("DCU1@Port1", "3,5,IN005");
    EXPECT_EQ(value(1), 20);
    EXPECT_EQ(SerialTlySrcSelect, 19);
}

// Nothing may leave before the answer: "No" sends nothing, and "Yes" sends one command with an
// empty value for the port on show, not for the port first selected.
TEST_F(RtTlySerialPages, AllClearAsksFirstAndClearsTheShownPort)
{
    enter(RTTLY_SERIAL_SRC_PAGE);
    press("LOCAL@" + SRC + "Serial Tally Port", "DCU1 Port2");
    Net_TestReset();
    press("LOCAL@" + SRC + "All Clear", "*");
    EXPECT_EQ(GetWindow(), WIN_MBOXYESNO);
    EXPECT_STREQ(Window_BoxText(), "This operation will cause Source Assign\nTable to be cleared.\n\nContinue?");
    EngSetupTest_Answer(h_, "No");
    EXPECT_EQ(mine(), Lines{});
    press("LOCAL@" + SRC + "All Clear", "*");
    EngSetupTest_Answer(h_, "Yes");
    EXPECT_EQ(mine(), (Lines{"put " + SRC + "DCU1@Port2@All Clear#"}));
}

TEST_F(RtTlySerialPages, LockedPagesGreyTheirEditsAndStillFollowTheTallies)
{
    lock(RTTLY_SERIAL_PAGE);
    lock(RTTLY_SERIAL_SRC_PAGE);
    enter(RTTLY_SERIAL_PAGE);
    for (int id : {17, 18, 19, 20, 21, 33, 34, 35, 36, 37, 38, 51, 52, 53, 54})
        EXPECT_TRUE(grey(id)) << id;
    EXPECT_FALSE(grey(22));
    types("DCU1 Port1", "0,0,1,4");
    EXPECT_STREQ(LS_GetData(1, 2, 0), "G2");
    enter(RTTLY_SERIAL_SRC_PAGE);
    for (int id : {33, 34, 35, 36, 37, 49, 50, 51})
        EXPECT_TRUE(grey(id)) << id;
    // The address knob is gone under the lock, but the bit knob stays because it only moves the
    // selection.
    EXPECT_EQ(knobs(), "Bit No");
    bit("DCU1@Port1", "2,9,IN009");
    EXPECT_STREQ(LS_GetData(2, 1, 2), "9");
    turn(1, 3);
    EXPECT_EQ(SerialTlySrcSelect, 2);
}

TEST_F(RtTlySerialPages, ThePagesAreReachedByTabButtonAndPageNumber)
{
    tally("Page", "7367.00");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_SERIAL_PAGE);
    const ButtonRecord* b = FindButton(22);
    ASSERT_NE(b, nullptr);
    pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_SERIAL_SRC_PAGE);
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7367.01"));
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_SERIAL_SRC_PAGE);
    Net_TestReset();
    CreatePage(RTTLY_PARA_PAGE);
    const Lines l = mine();
    // The parallel page queues its own "add" while the serial one is left, so only the "remove"
    // lines are counted: six plus the five bit lists.
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& x) { return x.rfind("remove ", 0) == 0; }), 11);
}

TEST_F(RtTlySerialPages, PicturesOfBothPages)
{
    shot::BoardDepthScreen screen;
    lampsOff();
    enter(RTTLY_SERIAL_PAGE);
    types("DCU1 Port1", "0,0,1,4");
    types("DCU1 Port2", "3,5,7,16");
    types("SCU Editor Panel Port", "2,0,0,0");
    h_.pass(5);
    EXPECT_EQ(paraPicture("serialtly.png"), 0);
    enter(RTTLY_SERIAL_SRC_PAGE);
    // Every fourth bit gets source 0 and so an empty row. Bit 0 becomes "0,1,IN101", bit 1
    // "1,10,IN110" and bit 3 "3,0,--".
    for (int b = 0; b < 12; ++b)
        bit("DCU1@Port1", std::to_string(b) + "," + (b % 4 == 3 ? "0,--" : std::to_string(b * 9 + 1) + ",IN" +
                                                                               std::to_string(100 + b * 9 + 1)));
    SendMessage(LMSG_LISTSEL, 2, 2, 0, 0);
    h_.pass(5);
    EXPECT_EQ(paraPicture("serialtly_srcassign.png"), 0);
}

}  // namespace
