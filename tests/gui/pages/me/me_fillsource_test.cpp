// Key Signal Select, both layouts: the key's paths from the menu path, the lines a touch or
// Set Xpt sends for each target and mode, the rows found for fill and key-source tallies, the
// greyed columns, the sub table of the bank, list 2's re-reads, bad input, and the pages drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/busnames.h"
#include "base/clock.h"
#include "base/globals.h"
#include "gui/pages/me/me_key_rows.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/me/me_fillsource.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/xptmodel.h"
#include "support/kw4harness.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/st.h"

using namespace wfix;

namespace {

// Drives the Key Signal Select pages with messages and tallies and compares what they send. A test
// enters a page by its id, feeds it values with t(), works it with local() or listTouch(), and
// reads the queued text back with lines(). That call only looks at the queue, so Net_TestReset()
// has to come before the action whose lines are compared. Target, video mode and the crosspoint
// tables are globals that outlive a page, which is why SetUp and TearDown both set them. Two extra
// page rows name a fifth bank and a fifth key, to try menu paths that match no key.
const char* const kFifthBank[] = {"M/E-5", "Key1", "Signal Select"};
const char* const kFifthKey[] = {"M/E-1", "Key5", "Type", "Signal Select"};
const std::string kXpt = "Engineering Setup@Panel@Xpt Assign@";

class MeFillSource : public PageObjectTest {
protected:
    // Installs the key pages, the rows under test and two altered copies as one page table. Modes
    // are set after that and before a test enters its page, so a test that wants another target or
    // video mode has to assign it itself.
    void SetUp() override
    {
        std::vector<PageRecord> rows = meKeyRows();
        for (const PageRecord* r = PageRows_MeFillSource; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        // Rows 0 and 16 stand for the two layouts. Only the id and the menu path of the copies
        // change, so whatever differs in their behaviour comes from the path.
        PageRecord a = PageRows_MeFillSource[0], b = PageRows_MeFillSource[16];
        a.id = 0x32700000;
        b.id = 0x32710003;
        // All eight name slots are written, so no tail of the copied path stays behind. The bounds
        // 3 and 4 are the lengths of the two arrays; a larger one would read past their end.
        for (int i = 0; i < 8; ++i) {
            a.names[i] = i < 3 ? kFifthBank[i] : nullptr;
            b.names[i] = i < 4 ? kFifthKey[i] : nullptr;
        }
        rows.push_back(a);
        rows.push_back(b);
        install(rows);
        GL_FillSourceAssignMode = 0;
        GL_FillSourceTGAssignMode = 0;
        VideoMode = 0;
        FillSoueceSelect = FillSoueceSelect_sel = 1;
        Shift_Btn = 24;
    }
    // The page goes first, then the tables its tallies filled. Without the clearing, pairs,
    // sources and inhibits of one test would still be there in the next.
    void TearDown() override
    {
        PageObjectTest::TearDown();
        memset(XptSource, 0, sizeof XptSource);
        memset(XptAssign, 0, sizeof XptAssign);
        memset(SubXptAssign, 0, sizeof SubXptAssign);
        GL_FillSourceAssignMode = 0;
        GL_FillSourceTGAssignMode = 0;
        VideoMode = 0;
    }
    static void t(const std::string& path, const std::string& value) { tally(path.c_str(), value.c_str()); }
    // Sends a button message as a touched button would. Only the pointers travel in the message,
    // so both texts have to outlive the call; the callers pass literals.
    static void local(const char* path, const char* value = "*")
    {
        SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg)value, 0, 0);
    }
    // Rows count from 0, so row 6 stands for pair or button 7. The cursor is moved before the
    // message because Set Xpt, sent later without a row, works on the row the list stands on.
    static void listTouch(int row)
    {
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
    }
    // Returns a copy of the queued lines with their last character, the line end, cut off and the
    // TopMenu lines left out. The queue itself stays as it is, so a second call gives the earlier
    // lines again plus the new ones.
    static std::vector<std::string> lines()
    {
        std::vector<std::string> out;
        for (auto l : Net_PeekTextQueue()) {
            l.pop_back();
            if (l.find("TopMenu@") == std::string::npos)
                out.push_back(l);
        }
        return out;
    }
    // Compares whole lines, verb included: "add X" is not found by looking for "read X" or for a
    // part of the path.
    static bool has(const std::vector<std::string>& l, const std::string& line)
    {
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    // Takes the column first, the reverse of the array's own index order.
    static int cell(int column, int row) { return List[0].status[row][column]; }
    static int count(const std::vector<std::string>& l, const std::string& line)
    {
        return (int)std::count(l.begin(), l.end(), line);
    }
};

// The id carries the key: in 0x13200000 the second hex digit is bank 3 and the third key 2, and
// bank 4 is PGM/PST, whose keys are called DSK in the Type paths. Ids ending in 0003 are layout B.
TEST_F(MeFillSource, ThirtyTwoPagesFromOneTableOnTheirKeysPaths)
{
    std::vector<PageId> ids;
    for (const PageRecord* r = PageRows_MeFillSource; r->id != PAGE_END; ++r)
        ids.push_back(r->id);
    ASSERT_EQ(ids.size(), 32u);
    // Sorting has to come first, because std::unique only finds equal neighbours.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
    struct {
        PageId id;
        const char *fill, *mode;
        // True for layout A, which subscribes the inhibits, and false for layout B, which
        // subscribes the table line. Each page must add one of the two and not the other.
        bool inhibitAdded;
    } cases[] = {
        {0x13200000, "M/E-3@Status@Xpt Assign@K2F", "M/E-3@Key2@Type@Key Source", true},
        {0x11100000, "M/E-1@Status@Xpt Assign@K1F", "M/E-1@Key1@Type@Key Source", true},
        {0x14410003, "PGM/PST@Status@Xpt Assign@K4F", "PGM/PST@DSK4@Type@Key Source", false},
        {0x12310003, "M/E-2@Status@Xpt Assign@K3F", "M/E-2@Key3@Type@Key Source", false},
    };
    for (const auto& c : cases) {
        Net_TestReset();
        enter(c.id);
        const std::vector<std::string> l = lines();
        EXPECT_TRUE(has(l, std::string("add ") + c.fill)) << std::hex << c.id;
        EXPECT_TRUE(has(l, std::string("add ") + c.mode)) << std::hex << c.id;
        EXPECT_EQ(has(l, "add " + kXpt + "Inhibit"), c.inhibitAdded) << std::hex << c.id;
        EXPECT_EQ(has(l, "add " + kXpt + "Table Assign"), !c.inhibitAdded) << std::hex << c.id;
    }
    // A path of a fifth bank or key subscribes nothing of a key (layout B its table line only).
    for (PageId bad : {0x32700000u, 0x32710003u}) {
        Net_TestReset();
        enter(bad);
        std::vector<std::string> l = lines();
        // Table Assign lines are taken out before the check, since layout B may subscribe its
        // table even when no key was found.
        l.erase(std::remove_if(l.begin(), l.end(),
                               [](const std::string& s) { return s.find("Xpt Assign@Table Assign") != std::string::npos; }),
                l.end());
        for (const std::string& s : l)
            if (s.rfind("remove ", 0) != 0)  // the page left
                EXPECT_EQ(s.find("Status@Xpt Assign"), std::string::npos) << s;
        // No key was found for the path. The touch and the Set Xpt that follow must therefore send
        // nothing.
        EXPECT_EQ(KeySelID, -1);
        listTouch(4);
        local("LOCAL@FillSource@Set Xpt");
        // The 1 is the Table Assign line taken out of l above: for the first page the remove of
        // the layout B page just left, for the second its own add.
        EXPECT_EQ(lines().size(), l.size() + 1) << "nothing sent";
    }
}

// In Split the target decides: 1 writes the key source (K2S), 0 the fill (K2F). In Self and Auto
// Select the fill is written, even with target 1. A key source gets ",KeySrc" only while VideoMode
// is 0. Row 6 gives pair 7, and each put is followed by a read of the same path.
TEST_F(MeFillSource, LayoutATouchSendsByModeAndTarget)
{
    struct {
        int target;
        int videoMode;
        const char* mode;
        std::vector<std::string> want;
    } cases[] = {
        {1, 0, "Split", {"put M/E-1@Status@Xpt Assign@K2S#7,KeySrc", "read M/E-1@Status@Xpt Assign@K2S"}},
        {1, 1, "Split", {"put M/E-1@Status@Xpt Assign@K2S#7", "read M/E-1@Status@Xpt Assign@K2S"}},
        {0, 0, "Split", {"put M/E-1@Status@Xpt Assign@K2F#7", "read M/E-1@Status@Xpt Assign@K2F"}},
        {0, 0, "Self", {"put M/E-1@Status@Xpt Assign@K2F#7", "read M/E-1@Status@Xpt Assign@K2F"}},
        {1, 7, "Auto Select", {"put M/E-1@Status@Xpt Assign@K2F#7", "read M/E-1@Status@Xpt Assign@K2F"}},
    };
    for (const auto& c : cases) {
        GL_FillSourceAssignMode = c.target;
        VideoMode = c.videoMode;
        enter(0x11200000);
        t("M/E-1@Key2@Type@Key Source", c.mode);
        Net_TestReset();
        listTouch(6);
        EXPECT_EQ(lines(), c.want) << c.mode << " target " << c.target << " video " << c.videoMode;
    }
    // An inhibited pair is never sent; the knob only moves the row.
    t(kXpt + "Inhibit", "7,true");
    Net_TestReset();
    listTouch(6);
    // The knob's value counts from 1, so 9 lands on row 8. Pair 9 is not inhibited, so the silence
    // here comes from the knob and not from the inhibit.
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(LS_GetNowLine(1), 8);
}

// Fill is pair 3 and key source pair 9, so the list row tells which of them the page follows: row
// 8 in Split with target Source, row 2 in Self, where only the fill counts and buttons 49 to 51
// are disabled.
TEST_F(MeFillSource, LayoutAModesGreyTheColumnAndTheButtons)
{
    GL_FillSourceAssignMode = 1;
    enter(0x11100000);
    t("M/E-1@Status@Xpt Assign@K1F", "3");
    t("M/E-1@Status@Xpt Assign@K1S", "9,KeySrc");
    t("M/E-1@Key1@Type@Key Source", "Split");
    EXPECT_EQ(cell(2, 0), LST_GREY) << "the fill column, target Source";
    EXPECT_EQ(cell(3, 0), LST_NORMAL);
    EXPECT_EQ(cell(2, 30), 5) << "grey on the second layer";
    EXPECT_EQ(LS_GetNowLine(1), 8) << "the key source's row";
    EXPECT_EQ(BT_GetVisible(51), BTE_ENABLED);
    t("M/E-1@Key1@Type@Key Source", "Self");
    EXPECT_EQ(cell(3, 0), LST_GREY);
    EXPECT_EQ(cell(2, 0), LST_NORMAL);
    for (int id : {49, 50, 51})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    EXPECT_EQ(LS_GetNowLine(1), 2) << "the fill's row";
    // The target button applies the row of the new target at once.
    t("M/E-1@Key1@Type@Key Source", "Split");
    Net_TestReset();
    // The fill already is pair 3, and that value is what goes out: a change of target moves to the
    // new target's own row and sends that row, not the row of the old target.
    local("LOCAL@FillSource@Assign", "Fill");
    EXPECT_EQ(GL_FillSourceAssignMode, 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"put M/E-1@Status@Xpt Assign@K1F#3", "read M/E-1@Status@Xpt Assign@K1F"}));
    Net_TestReset();
    local("LOCAL@FillSource@Assign", "Fill");
    EXPECT_TRUE(lines().empty()) << "the target it has";
    // A one-field key source in Split turns Video on.
    local("LOCAL@FillSource@Assign", "Source");
    VideoMode = 0;
    // A value without ",KeySrc" names a video pair, so the page switches VideoMode on to match. It
    // is cleared just before so that the change can be seen.
    t("M/E-1@Status@Xpt Assign@K1S", "12");
    EXPECT_EQ(VideoMode, 1);
    EXPECT_EQ(BT_GetOnOff(51), 1);
    // Bad key values are ignored.
    for (const char* bad : {"129", "0", "12,KeySrc,x", "", "4x"})
        t("M/E-1@Status@Xpt Assign@K1F", bad);
    EXPECT_EQ(FillSoueceOrg[0], 3);
}

TEST_F(MeFillSource, LayoutBFindsTheFirstButtonOfTheBanksSubTable)
{
    GL_FillSourceAssignMode = 0;
    enter(0x12110003);  // M/E-2 Key1
    // The line names M/E-1 while the page belongs to M/E-2, so the table number must stay 0.
    t(kXpt + "Table Assign", "M/E-1,Sub 5");
    EXPECT_EQ(XptTableAssignInfo, 0) << "another bank's line";
    Net_TestReset();
    t(kXpt + "Table Assign", "M/E-2,Sub 2");
    EXPECT_EQ(XptTableAssignInfo, 2);
    // The table number becomes part of the path: "Sub 2" leads to Table2. The fill is read again
    // as well, because its row depends on which table is shown.
    const std::string sub = kXpt + "Table2 Button Assign@Assign/Inhibit";
    std::vector<std::string> l = lines();
    EXPECT_TRUE(has(l, "add " + sub));
    EXPECT_TRUE(has(l, "read M/E-2@Status@Xpt Assign@K1F"));
    Net_TestReset();
    t(kXpt + "Table Assign", "M/E-2,Sub 2");
    EXPECT_FALSE(has(lines(), "add " + sub)) << "subscribed once a visit";
    // Buttons 9 and 14 both hold pair 40 and the others hold their number plus 50, from 51 to 70.
    // A search for 40 must stop at button 9, which is row 8. Button 14, row 13, is the only
    // inhibited one.
    for (int b = 1; b <= 20; ++b)
        t(sub, std::to_string(b) + "," + std::to_string(b == 9 || b == 14 ? 40 : b + 50) + "," +
                   (b == 14 ? "true" : "false"));
    t(kXpt + "Assign", "40,3,4");
    t("M/E-2@Status@Xpt Assign@K1F", "40");
    EXPECT_EQ(FillSoueceOrg[0], 9);
    EXPECT_EQ(LS_GetNowLine(1), 8);
    EXPECT_EQ(cell(0, 13), LST_GREY) << "inhibited button";
    // A pair no button holds: the row is the pair number, the found row kept.
    t("M/E-2@Status@Xpt Assign@K1F", "100");
    EXPECT_EQ(FillSoueceOrg[0], 9);
    // Pair 100 is on no button, so the cursor goes to row 100 - 1 = 99, while FillSoueceOrg keeps
    // the button found before.
    EXPECT_EQ(LS_GetNowLine(1), 99);
    // Set Xpt applies the selected button's pair; an inhibited button sends nothing.
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    Net_TestReset();
    local("LOCAL@FillSource@Set Xpt");
    EXPECT_EQ(lines(), (std::vector<std::string>{"put M/E-2@Status@Xpt Assign@K1F#40", "read M/E-2@Status@Xpt Assign@K1F"}));
    listTouch(13);
    Net_TestReset();
    local("LOCAL@FillSource@Set Xpt");
    EXPECT_TRUE(lines().empty());
    // Target Source with the key signal.
    local("LOCAL@FillSource@Target", "Source");
    EXPECT_EQ(cell(2, 0), LST_GREY) << "key signal: the video column greys";
    // Row 0 is button 1 with pair 51. The key signal is still chosen, so ",KeySrc" is added.
    listTouch(0);
    Net_TestReset();
    local("LOCAL@FillSource@Set Xpt");
    EXPECT_EQ(lines(), (std::vector<std::string>{"put M/E-2@Status@Xpt Assign@K1S#51,KeySrc", "read M/E-2@Status@Xpt Assign@K1S"}));
    // In layout B "Assign" chooses between video and key signal and "Target" chooses fill or
    // source, whereas layout A uses "Assign" for the target.
    local("LOCAL@FillSource@Assign", "Video");
    EXPECT_EQ(GL_FillSourceTGAssignMode, 1);
    EXPECT_EQ(cell(3, 0), LST_GREY);
    // Leaving removes the table of the visit.
    Net_TestReset();
    CreatePage(0x12110000);
    l = lines();
    EXPECT_TRUE(has(l, "remove " + sub));
    EXPECT_TRUE(has(l, "remove " + kXpt + "Table Assign"));
}

TEST_F(MeFillSource, LayoutBAsksForTheKeyValuesAtMostOnceASecondUntilBothAreKnown)
{
    enter(0x14410003);  // PGM/PST DSK4
    // The table line calls this bank "P/P", though its status paths say "PGM/PST". Main is table
    // number 0.
    t(kXpt + "Table Assign", "P/P,Main");
    EXPECT_EQ(XptTableAssignInfo, 0);
    const std::string fill = "read PGM/PST@Status@Xpt Assign@K4F";
    Net_TestReset();
    // The clock stands still during these ticks. Whether a read falls into them depends on when
    // the page last asked, so 0 and 1 are both accepted and the count is kept for the next step.
    for (int i = 0; i < 20; ++i)
        SendMessage(MSG_TICK, 0, 0, 0, 0);
    const int first = count(lines(), fill);
    EXPECT_LE(first, 1) << "not every tick";
    // 1100 ms is past the one second limit. The first tick may ask again, and the second, at the
    // same time, may not.
    FakeClock::now += 1100;
    SendMessage(MSG_TICK, 0, 0, 0, 0);
    SendMessage(MSG_TICK, 0, 0, 0, 0);
    EXPECT_EQ(count(lines(), fill), first + 1);
    // Both known: list 2 shows them and the reads stop.
    SYS_XptAssignV[6] = 3;
    SYS_XptAssignK[11] = 4;
    BusNames_Set(BUS_XptSrc, BUS_XPTSRC_MAX, 3, "CAM3");
    BusNames_Set(BUS_XptSrc, BUS_XPTSRC_MAX, 4, "KEY4");
    t("PGM/PST@Status@Xpt Assign@K4F", "7");
    t("PGM/PST@Status@Xpt Assign@K4S", "12,KeySrc");
    SendMessage(MSG_TICK, 0, 0, 0, 0);
    EXPECT_STREQ(LS_GetData(2, 1, 0), "7");
    EXPECT_STREQ(LS_GetData(2, 3, 0), "CAM3");
    EXPECT_STREQ(LS_GetData(2, 3, 1), "KEY4");
    Net_TestReset();
    // The clock moves past the limit again, so a missing read means that both values are known and
    // not that the second is still running.
    FakeClock::now += 1100;
    SendMessage(MSG_TICK, 0, 0, 0, 0);
    EXPECT_EQ(count(lines(), fill), 0);
    // Fill tallies naming pair 129 are ignored.
    t("PGM/PST@Status@Xpt Assign@K4F", "129");
    EXPECT_EQ(FillSoueceOrg[0], 7);
    // TearDown does not clear these two arrays or the bus names, so the test puts them back
    // itself.
    SYS_XptAssignV[6] = SYS_XptAssignK[11] = 0;
    BusNames_Set(BUS_XptSrc, BUS_XPTSRC_MAX, 3, "");
    BusNames_Set(BUS_XptSrc, BUS_XPTSRC_MAX, 4, "");
}

// What each tally and button of the two layouts is taken for: layout B redraws its table on the
// lines that change a row (not the shift and side flag lines, nor the main table's inhibits
// while a sub table is shown, nor a line of no row); the Key Source and Video buttons.
TEST_F(MeFillSource, EachLineAndButtonOfBothLayoutsFindsItsHandler)
{
    const std::string sub = kXpt + "Table2 Button Assign@Assign/Inhibit";
    enter(0x12110003);  // M/E-2 Key1, layout B
    // The entries run in order within one visit, and a table line stays in force until the next
    // one. The line for M/E-1 asks for a redraw although it leaves this bank's table as it was.
    const struct {
        const char* table;  // the bank's table line first, null for none
        std::string path, value;
        bool redraw;
    } tallies[] = {
        {nullptr, kXpt + "Xpt Shift Mode", "Main,Lock", false},
        {nullptr, kXpt + "Side Flags Button Assign", "3", false},
        {nullptr, kXpt + "Source@List", "3,Primary 3,CAM3,Orange", true},
        {nullptr, "Engineering Setup@Switcher@Config@M/E Output Assign@List", "M/E-2,1,2,3,4,5,6", true},
        {nullptr, kXpt + "Assign", "5,3,4", true},
        {nullptr, kXpt + "Inhibit", "5,true", true},
        {"M/E-2,Sub 2", kXpt + "Inhibit", "5,true", false},
        {"M/E-2,Sub 2", sub, "5,40,false", true},
        {"M/E-2,Main", sub, "5,40,false", false},
        {nullptr, "M/E-2@Status@Xpt Assign@K1F", "5", true},
        {nullptr, "M/E-2@Status@Xpt Assign@K1S", "6,KeySrc", true},
        {nullptr, "M/E-2@Key1@Type@Key Source", "Self", true},
        {nullptr, kXpt + "Table Assign", "M/E-1,Sub 5", true},
        {nullptr, "M/E-2@Key1@Type@Key Priority", "1", false},
    };
    for (const auto& l : tallies) {
        if (l.table)
            t(kXpt + "Table Assign", l.table);
        // Cleared after the table line, which raises the flag itself, so that only the tally under
        // test is measured.
        Xpt_Assign_tbl_draw_f = 0;
        t(l.path, l.value);
        EXPECT_EQ(Xpt_Assign_tbl_draw_f, l.redraw ? 1 : 0) << l.path << " " << (l.table ? l.table : "");
    }
    const struct {
        PageId page;
        const char* prefix;
    } layouts[] = {{0x11100000, "M/E-1@Key1"}, {0x12110003, "M/E-2@Key1"}};
    for (const auto& k : layouts) {
        enter(k.page);
        Net_TestReset();
        local("LOCAL@FillSource@Key Source", "Split");
        // The same button without a value must send nothing; the single put expected below belongs
        // to the message before it.
        SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@FillSource@Key Source", 0, 0, 0);
        EXPECT_EQ(lines(), (std::vector<std::string>{std::string("put ") + k.prefix + "@Type@Key Source#Split"}))
            << std::hex << k.page;
    }
    // Layout A's Video button turns the one-field pairs on and off.
    enter(0x11100000);
    local("LOCAL@FillSource@Video");
    EXPECT_EQ(VideoMode, 1);
    EXPECT_EQ(BT_GetOnOff(51), 1);
    local("LOCAL@FillSource@Video");
    EXPECT_EQ(VideoMode, 0);
}

// Layouts A and B for an M/E key and a DSK, checked by eye.
TEST_F(MeFillSource, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    // Pair n gets source n in its first field and 9 - n in its second, so the two name columns run
    // in opposite order and a swap would show in the picture.
    auto pairs = [] {
        const char* nm[] = {"CAM1", "CAM2", "CAM3", "VTR1", "VTR2", "CG", "BLK", "BARS"};
        for (int n = 1; n <= 8; ++n) {
            t(kXpt + "Source@List", std::to_string(n) + ",Primary " + std::to_string(n) + "," + nm[n - 1] + ",Orange");
            t(kXpt + "Assign", std::to_string(n) + "," + std::to_string(n) + "," + std::to_string(9 - n));
        }
    };
    struct {
        PageId id;
        int target;
        const char* table;
        const char* name;
    } shots[] = {{0x11100000, 1, nullptr, "fillsource_a_me1key1"},
                 {0x14200000, 0, nullptr, "fillsource_a_dsk2"},
                 {0x12110003, 1, "M/E-2,Main", "fillsource_b_me2key1"},
                 {0x14310003, 0, "P/P,Sub 1", "fillsource_b_dsk3"}};
    for (const auto& s : shots) {
        GL_FillSourceAssignMode = s.target;
        enter(s.id);
        pairs();
        // The top byte gives the bank and the next hex digit the key: 0x14310003 becomes PGM/PST
        // and DSK3.
        const std::string bank = s.id >> 24 == 0x14 ? "PGM/PST" : s.id >> 24 == 0x12 ? "M/E-2" : "M/E-1";
        const std::string key = std::to_string((s.id >> 20 & 0xF));
        if (s.table) {
            t(kXpt + "Table Assign", s.table);
            // Button b holds pair 9 - b, so with Sub 1 shown fill pair 2 belongs to button 7;
            // button 4 is inhibited. The same lines go to the page showing Main, whose rows must
            // not follow them.
            for (int b = 1; b <= 8; ++b)
                t(kXpt + "Table1 Button Assign@Assign/Inhibit",
                  std::to_string(b) + "," + std::to_string(9 - b) + "," + (b == 4 ? "true" : "false"));
        }
        t(bank + "@Status@Xpt Assign@K" + key + "F", "2");
        t(bank + "@Status@Xpt Assign@K" + key + "S", "5");
        t(bank + "@" + (bank == "PGM/PST" ? "DSK" : "Key") + key + "@Type@Key Source", "Split");
        h_.pass(5);
        const std::string ref = std::string("gui/pages/me/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, "KW4_ME_WRITE_REFERENCE"), 0) << ref;
    }
}

}  // namespace
