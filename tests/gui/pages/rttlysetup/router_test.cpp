// Router/Tally Router, External Box Assign and Group Tally pages: the matrix records and the
// ranges the knobs send, the alias name group, Tally Load, the boxes' size buttons and status
// rows, the group ranges a press makes and the group values shown, the setup lock, the pages
// reached by tab, button and page number, and pictures at 800 x 600.
#include "pages/rttlysetup/router.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/globals.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "support/screenshot.h"
#include "tables/pagetable.h"
#include "widgets/nb.h"

namespace {

// Each prefix ends in "@", so an item name is simply appended. X builds on R because the box page
// lies under the Router entry, while G stands beside R under Router/Tally.
const std::string R = "Engineering Setup@Router/Tally@Router@";
const std::string X = R + "External Box Assign@";
const std::string G = "Engineering Setup@Router/Tally@Group Tally@";
using Lines = std::vector<std::string>;

// Looks the knob up in the live table, which ends at the first id not above 0 or at NB_MAX. Null
// means the page on screen has no such knob, which the helpers below turn into -99 or false.
const KnobRecord* rtrKnob(int id)
{
    for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
        if (Knob[i].id == id)
            return &Knob[i];
    return nullptr;
}

class RtTlyRouterPages : public SwrConfigTest {
protected:
    void SetUp() override
    {
        RtTly_RouterReset();
        installGroups({PageRows_RtTlyRouter, PageRows_EngSetupFrame});
        // The alias name test overwrites this path with strcpy, so it is registered here with the
        // kept state.
        keep(GL_ImportDataPath);
    }
    void TearDown() override
    {
        RtTly_RouterReset();
        SwrConfigTest::TearDown();
    }
    // Narrows the queue to lines with this path part, so a test can compare the whole list, order
    // included, without lines from elsewhere getting in.
    static Lines mine() { return wfix::queued("@Router/Tally@"); }
    // Sends v just as given, with no limit applied here, so a test can turn a knob past its top
    // and see what the page makes of it.
    static void turn(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    // The -99 stands for a knob that is not on the page. It lies outside the values the tests
    // expect, so a missing knob fails the comparison instead of dereferencing null.
    static double value(int id) { return rtrKnob(id) ? rtrKnob(id)->value : -99; }
    static double shown(int id) { return rtrKnob(id) ? rtrKnob(id)->shown : -99; }
    static double top(int id) { return rtrKnob(id) ? rtrKnob(id)->max : -99; }
    // False both for a knob marked not valid and for one that is not there at all.
    static bool valid(int id) { return rtrKnob(id) && rtrKnob(id)->valid; }
    // Touch of a button as the operator makes it (knob column included).
    void touch(int id)
    {
        const ButtonRecord* b = FindButton(id);
        // A fatal assertion only leaves this helper, not the test that called it. Callers
        // therefore wrap the touch in ASSERT_NO_FATAL_FAILURE, or they would run on with the
        // button never pressed.
        ASSERT_NE(b, nullptr) << id;
        pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    }
    // Reads the stored record rather than the list on screen, so a test can tell a changed record
    // from a changed display. The fields are joined by single spaces.
    static std::string row(int r)
    {
        const RouterMatrixRecord& m = RouterMatrix[r];
        return std::string(m.name) + " " + m.matrix_size + " " + m.source + " " + m.destination + " " + m.level;
    }
    // Joins the six columns of a list 2 row with "|". A blank cell holds one space, so an empty
    // row ends in "| | | | ", and "?" marks a cell with no data at all.
    static std::string ext(int r)
    {
        std::string s;
        for (int c = 0; c < 6; ++c)
            s += std::string(c ? "|" : "") + (LS_GetData(2, c, r) ? LS_GetData(2, c, r) : "?");
        return s;
    }
    // Row of list 2 chosen as a touch chooses it.
    static void pick(int r)
    {
        LS_SetNowLine(2, r);
        SendMessage(LMSG_LISTSEL, 2, r, 0, 0);
    }
    // Box n is shown in row n + 1 of list 2, as rows 0 and 1 hold the two switchers: a tally for
    // box 2 is read back with ext(3).
    static void boxTally(int n, const std::string& word, const std::string& v)
    {
        tally(X + "External Box " + std::to_string(n) + "@" + word, v);
    }
};

TEST_F(RtTlyRouterPages, ThreeRowsWithTheirFramesAndNoneLeftUnbuilt)
{
    const struct {
        uint32_t id;
        const char* last;
        int tab;
    } want[] = {{RTTLY_ROUTER_PAGE, "Router", 1}, {RTTLY_EXTBOX_PAGE, "Router", 1}, {RTTLY_GROUP_PAGE, "Group Tally", 2}};
    int n = 0;
    for (const PageRecord* r = PageRows_RtTlyRouter; r->id != PAGE_END; ++r, ++n) {
        // Stops before want[n] is read past its end if the group has grown. The count after the
        // loop catches the opposite case, a group with too few rows.
        ASSERT_LT(n, 3);
        EXPECT_EQ(r->id, want[n].id);
        EXPECT_STREQ(r->names[1], "Router/Tally");
        EXPECT_STREQ(r->names[2], want[n].last);
        EXPECT_EQ(r->slots[2].type, OBJ_HF);
        EXPECT_EQ(r->slots[2].argument, want[n].tab) << std::hex << r->id;
        // The knob slot is taken down before the buttons set up a remembered knob owner.
        int nb = -1, bt = -1;
        for (int s = 0; s < 8; ++s) {
            if (r->slots[s].type == OBJ_NB) nb = s;
            if (r->slots[s].type == OBJ_BT) bt = s;
        }
        // Both start at -1, so this also fails for a page lacking either slot: without a button
        // slot bt stays -1 and nb < bt cannot hold.
        EXPECT_TRUE(nb >= 0 && nb < bt) << std::hex << r->id;
        for (const PageId* u = PageTable_NotYetBuilt; *u; ++u)
            EXPECT_NE(*u, r->id) << std::hex << r->id;
    }
    EXPECT_EQ(n, 3);
    EXPECT_STREQ(PageRows_RtTlyRouter[1].names[3], "External Box Assign");
    EXPECT_EQ(PageRows_RtTlyRouter[1].slots[0].argument, RTTLY_ROUTER_PAGE);
}

// ---------------------------------------------------------------- Router

TEST_F(RtTlyRouterPages, MatrixTalliesFillTheRecordsAndLightTheSelectedSize)
{
    enter(RTTLY_ROUTER_PAGE);
    EXPECT_EQ(mine(), (Lines{"add " + R + "Matrix", "add " + R + "Name Grop Assign"}));
    // Covers both address values shown as "Undefined": 65535 as the destination here and 0 as the
    // source in the next tally.
    tally(R + "Matrix", "SWR1,136x138,1,65535,2");
    tally(R + "Matrix", "SWR2,128x128,0,129,8");
    // In turn an unknown switcher, four fields where five are needed, an empty value and a name in
    // lower case. None may touch the two records already filled.
    for (const char* ignored : {"SWR3,128x128,1,1,1", "SWR1,128x128,1,1", "", "swr1,128x128,5,5,5"})
        tally(R + "Matrix", ignored);
    EXPECT_EQ(row(0), "SWR1 136x138 1 Undefined 2");
    EXPECT_EQ(row(1), "SWR2 128x128 Undefined 129 8");
    // The arguments are list, column and row, so this is the destination cell of SWR1 and the next
    // one the name cell of SWR2.
    EXPECT_STREQ(LS_GetData(2, 3, 0), "Undefined");
    EXPECT_STREQ(LS_GetData(2, 0, 1), "SWR2");
    EXPECT_TRUE(lit(33));
    EXPECT_TRUE(lit(49)) << "the selected switcher's size";
    EXPECT_FALSE(lit(50));
    tally(R + "Matrix", "SWR2,136x138,1,1,1");
    EXPECT_TRUE(lit(49)) << "another switcher's size leaves the buttons";
    tally(R + "Matrix", "SWR1,128x128,1,1,1");
    EXPECT_TRUE(lit(50));
    // Empties the queue so that only the lines of leaving the page are compared. The items are
    // removed in the reverse of the order they were added.
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(mine(), (Lines{"remove " + R + "Name Grop Assign", "remove " + R + "Matrix"}));
}

TEST_F(RtTlyRouterPages, KnobsOfTheSelectedSwitcherSendRangesHeldToTheRouter)
{
    enter(RTTLY_ROUTER_PAGE);
    tally(R + "Matrix", "SWR1,136x138,17,65535,3");
    tally(R + "Matrix", "SWR2,128x128,1,1,8");
    ASSERT_NO_FATAL_FAILURE(touch(33));
    // The top is the last start whose full range still ends at 1024. For 136x138 the source knob
    // gets 1024 - 136 + 1 = 889 and the destination knob 1024 - 138 + 1 = 887.
    EXPECT_EQ(top(1), 889);
    EXPECT_EQ(top(2), 887);
    EXPECT_EQ(value(1), 17);
    EXPECT_EQ(value(3), 3);
    // Each turn sends the whole record with one field replaced. An address goes out as a range as
    // wide as that side of the matrix: 500 gives 500-635, which is 136 inputs. Values past an end
    // are held first, so 900 becomes 889, 0 becomes 1 and level 9 becomes 8. The untouched fields
    // go out as last received, with 65535 written as "Undefined".
    const struct {
        int knob, v;
        const char* sent;
    } swr1[] = {
        {1, 900, "SWR1,136x138,889-1024,Undefined,3"}, {1, 0, "SWR1,136x138,1-136,Undefined,3"},
        {2, 887, "SWR1,136x138,17,887-1024,3"},        {2, 888, "SWR1,136x138,17,887-1024,3"},
        {1, 500, "SWR1,136x138,500-635,Undefined,3"},  {3, 9, "SWR1,136x138,17,Undefined,8"},
        {3, 0, "SWR1,136x138,17,Undefined,1"},
    };
    // No tally comes in between the turns, so each line is built from the same record, source 17
    // and level 3, and the cases do not depend on their order.
    for (const auto& c : swr1) {
        Net_TestReset();
        turn(c.knob, c.v);
        EXPECT_EQ(mine(), (Lines{"put " + R + "Matrix#" + c.sent})) << c.knob << " " << c.v;
    }
    EXPECT_EQ(row(0), "SWR1 136x138 17 Undefined 3") << "only the returning tally changes the record";

    ASSERT_NO_FATAL_FAILURE(touch(34));
    EXPECT_EQ(RouterMatrixSelect, 1);
    EXPECT_EQ(LS_GetNowLine(2), 1);
    // Both sides of 128x128 are equally wide, so both knobs stop at 1024 - 128 + 1 = 897.
    EXPECT_EQ(top(1), 897);
    EXPECT_EQ(top(2), 897);
    EXPECT_TRUE(lit(50));
    for (int knob : {1, 2}) {
        Net_TestReset();
        turn(knob, 897);
        EXPECT_EQ(mine(), (Lines{"put " + R + "Matrix#SWR2,128x128," + (knob == 1 ? "897-1024,1" : "1,897-1024") + ",8"}));
    }
    // A switcher without an address keeps the knob where it was.
    tally(R + "Matrix", "SWR1,136x138,65535,2,3");
    ASSERT_NO_FATAL_FAILURE(touch(33));
    // Puts the knob at a value of its own before SWR1 is selected again. The source is undefined,
    // so knob 1 must stay at 44, while knob 2 takes the destination 2 from the record.
    NB_SetVar(1, 44);
    press("LOCAL@" + R + "Device", "SWR1");
    EXPECT_EQ(value(1), 44);
    EXPECT_EQ(value(2), 2);
    Net_TestReset();
    // A name that matches neither switcher leaves the selection at 0 and sends nothing. The queue
    // is not emptied before the size press below, so a stray line would show up there.
    press("LOCAL@" + R + "Device", "SWR9");
    EXPECT_EQ(RouterMatrixSelect, 0);
    press("LOCAL@" + R + "Matrix Size", "128x128");
    EXPECT_EQ(mine(), (Lines{"put " + R + "Matrix#SWR1,128x128,Undefined,2,3"}));
}

TEST_F(RtTlyRouterPages, NothingIsWrittenBeforeTheSwitchersMatrixHasComeIn)
{
    // Starts from a blank record, as before the first Matrix tally. Each write carries all five
    // fields, so one sent now would go out with empty ones.
    RouterMatrix[0] = RouterMatrixRecord{};
    RouterMatrixSelect = 0;
    enter(RTTLY_ROUTER_PAGE);
    ASSERT_NO_FATAL_FAILURE(touch(33));
    Net_TestReset();
    press("LOCAL@" + R + "Matrix Size", "136x138");
    for (int knob : {1, 2, 3})
        turn(knob, 5);
    EXPECT_EQ(mine(), Lines{}) << "a write of empty fields, which the daemon refuses";
    // Once this tally has filled the record, the same kind of press is sent, with just the size
    // replaced.
    tally(R + "Matrix", "SWR1,136x138,1,2,3");
    press("LOCAL@" + R + "Matrix Size", "128x128");
    EXPECT_EQ(mine(), (Lines{"put " + R + "Matrix#SWR1,128x128,1,2,3"}));
}

TEST_F(RtTlyRouterPages, RangesOfEitherSize)
{
    // Calls the range function directly, with no page on screen. Knob 1 uses the first number of
    // the size and knob 2 the second. The start is held so that the range stays within 1 to 1024:
    // 10 on 128x128 gives 10-137, and 1024 is pulled back to 897. An empty size counts as 128 wide
    // for knob 1.
    const struct {
        const char* size;
        int knob, v;
        const char* range;
    } cases[] = {
        {"136x138", 1, 1, "1-136"},      {"136x138", 1, 889, "889-1024"}, {"136x138", 1, 890, "889-1024"},
        {"136x138", 2, 1, "1-138"},      {"136x138", 2, -5, "1-138"},     {"128x128", 1, 897, "897-1024"},
        {"128x128", 2, 1024, "897-1024"}, {"128x128", 2, 10, "10-137"},   {"", 1, 1, "1-128"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RtTly_MatrixRange(c.size, c.knob, c.v), c.range) << c.size << " " << c.knob << " " << c.v;
}

TEST_F(RtTlyRouterPages, AliasNameGroupTallyLoadAndTheRememberedKnobOwner)
{
    // Set before the page is entered. Tally Load sends this path as its value, as checked further
    // down.
    strcpy(GL_ImportDataPath, "/mnt/usb/usb1");
    enter(RTTLY_ROUTER_PAGE);
    EXPECT_STREQ(LS_GetData(3, 0, 0), "Alias Name Gp No");
    EXPECT_STREQ(LS_GetData(3, 1, 0), "");
    // Button 51 brings up the Gp No knob, which runs to 7. Turning it only prepares a number, and
    // button 52 is what sends it.
    ASSERT_NO_FATAL_FAILURE(touch(51));
    ASSERT_NE(rtrKnob(1), nullptr);
    EXPECT_EQ(top(1), 7);
    Net_TestReset();
    turn(1, 5);
    EXPECT_EQ(mine(), Lines{}) << "turning Gp No sends nothing";
    ASSERT_NO_FATAL_FAILURE(touch(52));
    EXPECT_EQ(mine(), (Lines{"put " + R + "Name Grop Assign#5"}));
    EXPECT_STREQ(LS_GetData(3, 1, 0), "") << "the setting follows the tally only";
    // One above the knob's top, one below zero, a letter and an empty value: none of them may fill
    // the setting cell.
    for (const char* ignored : {"8", "-1", "x", ""})
        tally(R + "Name Grop Assign", ignored);
    EXPECT_STREQ(LS_GetData(3, 1, 0), "");
    tally(R + "Name Grop Assign", "5");
    EXPECT_STREQ(LS_GetData(3, 1, 0), "5");
    Net_TestReset();
    ASSERT_NO_FATAL_FAILURE(touch(38));
    EXPECT_EQ(mine(), (Lines{"put " + R + "Tally Load#/mnt/usb/usb1"}));

    // Back on the page, the Gp No knob comes back with the group.
    RouterZbusNameGp = 6;
    // Going to another page and back shows that the owner of the knobs outlives the page. The knob
    // takes its 6 from RouterZbusNameGp, not from the 5 it was last turned to.
    enter(RTTLY_GROUP_PAGE);
    enter(RTTLY_ROUTER_PAGE);
    EXPECT_EQ(BT_GetKnobAssign(), 51);
    EXPECT_EQ(value(1), 6);
}

// ---------------------------------------------------------------- External Box Assign

TEST_F(RtTlyRouterPages, BoxPageSubscribesTheMatrixAndEveryBoxItem)
{
    enter(RTTLY_EXTBOX_PAGE);
    // The expected list is one Matrix line plus six items for each of four boxes, 25 in all.
    // Leaving the page must remove the same number.
    Lines want{"add " + R + "Matrix"};
    for (int n = 1; n <= 4; ++n)
        for (const char* w : {"Src Width", "Dst Width", "Enable", "Src Addr", "Dst Addr", "Level"})
            want.push_back("add " + X + "External Box " + std::to_string(n) + "@" + w);
    EXPECT_EQ(mine(), want);
    EXPECT_EQ(ext(0), "1|SWR1| | | | ");
    EXPECT_EQ(ext(5), "6|External Box4| | | | ");
    EXPECT_EQ(LS_GetNowLine(2), 2);
    // The arguments are list, column and row. Status 1 is expected on a switcher's row and on the
    // address cell of a box with no size yet. The next test expects 0 there once the box is
    // enabled.
    EXPECT_EQ(listStatus(2, 0, 1), 1);
    EXPECT_EQ(listStatus(2, 3, 2), 1);
    EXPECT_TRUE(lit(33));
    EXPECT_EQ(BT_GetKnobAssign(), 33);
    EXPECT_STREQ(NB_GetTitle(), "External\nBox1");
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(mine().size(), 25u);
}

TEST_F(RtTlyRouterPages, SizeButtonsSendWidthsThenEnableAndTheRowFollowsTheTallies)
{
    enter(RTTLY_EXTBOX_PAGE);
    ASSERT_NO_FATAL_FAILURE(touch(34));
    // The chosen line is kept as a list row, not a box number, so box 2 gives 3.
    EXPECT_EQ(RouRouExtNowline, 3);
    EXPECT_STREQ(NB_GetTitle(), "External\nBox2");
    Net_TestReset();
    ASSERT_NO_FATAL_FAILURE(touch(51));
    const std::string b2 = "put " + X + "External Box 2@";
    // Both widths go ahead of Enable, so the box has its new size by the time it is switched on.
    EXPECT_EQ(mine(), (Lines{b2 + "Src Width#16", b2 + "Dst Width#1", b2 + "Enable#true"}));
    EXPECT_EQ(listStatus(2, 4, 3), 1);
    boxTally(2, "Src Width", "16");
    boxTally(2, "Dst Width", "1");
    // Both widths have come in, yet the size cell stays blank until Enable is true as well.
    EXPECT_EQ(ext(3), "4|External Box2| | | | ");
    boxTally(2, "Enable", "true");
    boxTally(2, "Src Addr", "33");
    boxTally(2, "Dst Addr", "65535");
    boxTally(2, "Level", "4");
    EXPECT_EQ(ext(3), "4|External Box2|16x1|33|Undefined|4");
    for (int c = 3; c < 6; ++c)
        EXPECT_EQ(listStatus(2, c, 3), 0) << c;
    EXPECT_TRUE(lit(51));
    // The source knob is limited by the box's source width: 1024 - 16 + 1 = 1009.
    EXPECT_EQ(top(1), 1009);
    EXPECT_EQ(shown(1), 33);
    EXPECT_EQ(shown(3), 4);

    // Unlike the matrix page, a turn here sends the one item changed, and an address goes out as a
    // plain start number without a range.
    const struct {
        int knob, v;
        const char* sent;
    } knobs[] = {{1, 100, "Src Addr#100"}, {2, 7, "Dst Addr#7"}, {3, 2, "Level#2"}};
    for (const auto& k : knobs) {
        Net_TestReset();
        turn(k.knob, k.v);
        EXPECT_EQ(mine(), Lines{b2 + k.sent}) << k.knob;
    }
    Net_TestReset();
    ASSERT_NO_FATAL_FAILURE(touch(49));
    EXPECT_EQ(mine(), Lines{b2 + "Enable#false"});
    boxTally(2, "Enable", "false");
    // Switching the box off replaces the size but leaves the addresses and level in the row. It is
    // the cell status and the knobs that change, to 1 and to not valid.
    EXPECT_EQ(ext(3), "4|External Box2|No Assign|33|Undefined|4");
    EXPECT_EQ(listStatus(2, 3, 3), 1);
    EXPECT_TRUE(lit(49));
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(valid(k)) << k;

    // 32x1 on box 4 gives the Source knob 1-993.
    ASSERT_NO_FATAL_FAILURE(touch(36));
    boxTally(4, "Src Width", "32");
    boxTally(4, "Dst Width", "1");
    boxTally(4, "Enable", "true");
    EXPECT_EQ(top(1), 993);
    EXPECT_STREQ(LS_GetData(2, 2, 5), "32x1");
}

TEST_F(RtTlyRouterPages, BoxStatusTalliesOfOtherShapesChangeNothing)
{
    enter(RTTLY_EXTBOX_PAGE);
    tally(R + "Matrix", "SWR2,136x138,65535,9,9");
    // A level above 8 is shown as "Undefined", just like an address of 65535.
    EXPECT_EQ(ext(1), "2|SWR2|136x138|Undefined|9|Undefined");
    boxTally(1, "Src Addr", "12");
    NB_SetVar(1, 12);
    // Two shapes share the table. With a null value, the path field holds a Matrix value with an
    // unknown name or the wrong number of fields. Otherwise it is a box path. The "LOCAL@" entry
    // is expanded below into a real path of box 1 with LOCAL@ in front, which must not count as a
    // tally.
    const struct {
        const char* path;
        const char* value;
    } ignored[] = {
        {"SWR3,128x128,1,1,1", nullptr}, {"SWR1,128x128,1,1", nullptr},  {"SWR1,128x128,1,1,1,1", nullptr},
        {"External Box 5@Src Addr", "1"}, {"External Box1@Src Addr", "1"}, {"LOCAL@", "1"},
    };
    for (const auto& i : ignored) {
        if (i.value)
            tally(std::string(i.path[0] == 'L' ? "LOCAL@" + X + "External Box 1@Src Addr" : X + i.path), i.value);
        else
            tally(R + "Matrix", i.path);
    }
    EXPECT_EQ(ext(0), "1|SWR1| | | | ");
    EXPECT_EQ(ext(2), "3|External Box1| |12| | ");
    // Cuts off the number and name, which differ from row to row. The first "|" followed by a
    // space is where the four blank cells start.
    for (int r = 3; r < 6; ++r)
        EXPECT_EQ(ext(r).substr(ext(r).find("| ")), "| | | | ") << r;
    // A box without an address keeps its knob.
    boxTally(1, "Src Addr", "65535");
    EXPECT_STREQ(LS_GetData(2, 3, 2), "Undefined");
    EXPECT_EQ(shown(1), 12);
    // The switcher rows are not selectable: the now line goes back to the box.
    ASSERT_NO_FATAL_FAILURE(touch(35));
    LS_SetNowLine(2, 1);
    SendMessage(LMSG_LISTSEL, 2, 1, 0, 0);
    EXPECT_EQ(LS_GetNowLine(2), 4);
    EXPECT_EQ(RouRouExtNowline, 4);
    // Choosing row 2 in the list must do the same as pressing the button of box 1: the chosen
    // line, the knob owner and the lit button all follow.
    pick(2);
    EXPECT_EQ(RouRouExtNowline, 2);
    EXPECT_EQ(BT_GetKnobAssign(), 33);
    EXPECT_TRUE(lit(33));
}

// ---------------------------------------------------------------- Group Tally

TEST_F(RtTlyRouterPages, AGroupPressCutsOrGrowsTheRangeOfItsHalf)
{
    enter(RTTLY_GROUP_PAGE);
    EXPECT_EQ(mine(), (Lines{"add " + G + "Z-Bus Tally", "add " + G + "Tally Group"}));
    // Groups 1-4 and 5-8 are separate halves, each holding one range, and the second is written
    // straight after the first: Gp1-36 is 1-3 and 6. A press beside the range grows it, and one
    // across a gap starts afresh, so Gp1 and 3 give Gp3. A press on its first group drops that
    // group, and one further in cuts from there up, so Gp1-4 and 2 give Gp1. With full off, the
    // other half is dropped.
    const struct {
        const char* active;
        bool full;
        int group;
        const char* sent;
    } cases[] = {
        {"Gp2-3", false, 3, "Gp2"},   {"Gp2-3", false, 1, "Gp1-3"},  {"Gp2-3", false, 4, "Gp2-4"},
        {"Gp1-4", false, 2, "Gp1"},   {"Gp2", false, 2, "Gp0"},      {"Gp1-3", false, 6, "Gp6"},
        {"Gp1-3", true, 6, "Gp1-36"}, {"Gp0", false, 7, "Gp7"},      {"Gp1-3", false, 3, "Gp1-2"},
        {"Gp1-3", false, 1, "Gp2-3"}, {"Gp1", false, 3, "Gp3"},      {"Gp25-8", false, 6, "Gp5"},
        {"Gp25-8", false, 3, "Gp2-3"}, {"Gp25-8", true, 1, "Gp1-25-8"}, {"Gp15-8", false, 8, "Gp5-7"},
    };
    const std::string mode = "LOCAL@" + G + "Group Select";
    for (const auto& c : cases) {
        tally(G + "Tally Group", c.active);
        // Must come after the tally, since a value with both halves, such as Gp25-8, turns the
        // mode on by itself. Pressing the mode off leaves the received value in place, so group 6
        // still works on 5-8 and gives Gp5.
        if ((wk_GroupTall_Full != 0) != c.full)
            press(mode, "*");
        // Also discards the line that pressing the mode may have sent.
        Net_TestReset();
        press("LOCAL@" + G + "Tally Group", "Gp" + std::to_string(c.group));
        EXPECT_EQ(mine(), Lines{"put " + G + "Tally Group#" + c.sent}) << c.active << " " << c.full << " " << c.group;
    }
}

TEST_F(RtTlyRouterPages, GroupValuesLightTheirButtonsAndBothHalvesTurnTheModeOn)
{
    enter(RTTLY_GROUP_PAGE);
    EXPECT_FALSE(lit(53));
    // Button ids in group order, 1 to 8, so position n of the strings below is group n + 1.
    const int ids[8] = {33, 34, 35, 36, 49, 50, 51, 52};
    auto shown = [&] {
        std::string s;
        for (int id : ids)
            s += lit(id) ? '1' : '0';
        return s;
    };
    const struct {
        const char* value;
        const char* lit;
        bool full;
    } cases[] = {
        {"Gp3", "00100000", false},   {"Gp1-3", "11100000", false},  {"Gp0", "00000000", false},
        {"Gp6-8", "00000111", false}, {"Gp15-8", "10001111", true},  {"Gp26", "01000100", true},
        {"Gp1-36", "11100100", true}, {"Gp25-7", "01001110", true},  {"Gp1-45-8", "11111111", true},
        {"Gp12345", "00000000", false}, {"G", "00000000", false},
    };
    for (const auto& c : cases) {
        // Turns the mode off first, so that a lit mode button can only come from the value under
        // test.
        if (wk_GroupTall_Full)
            press("LOCAL@" + G + "Group Select", "*");
        tally(G + "Tally Group", c.value);
        EXPECT_EQ(shown(), c.lit) << c.value;
        EXPECT_EQ(wk_GroupTall_Full != 0, c.full) << c.value;
        EXPECT_EQ(lit(53), c.full) << c.value;
    }
    // A digit out of range keeps the buttons' look.
    tally(G + "Tally Group", "Gp2-3");
    // Compare Gp12345 above, which darkens the buttons: a digit outside 1 to 8 leaves them as they
    // were, even when the range starts with a good one.
    tally(G + "Tally Group", "Gp9");
    EXPECT_EQ(shown(), "01100000");
    tally(G + "Tally Group", "Gp2-9");
    EXPECT_EQ(shown(), "01100000");
}

TEST_F(RtTlyRouterPages, EveryGroupValueReadsBackAsItsGroups)
{
    // Each half empty or one range: 11 x 11 values, each shown as the groups it was made of.
    std::vector<int> halves{0};
    for (int a = 0; a < 4; ++a)
        for (int b = a; b < 4; ++b)
            halves.push_back(((1 << (b + 1)) - 1) & ~((1 << a) - 1));
    enter(RTTLY_GROUP_PAGE);
    for (int lo : halves)
        for (int hi : halves) {
            // The second half takes the upper four bits: lo = 6 and hi = 1 give 0x16, groups 2-3
            // and 5.
            const int bits = lo | hi << 4;
            const std::string v = RtTly_GroupValue(bits);
            // The shortest values have one digit, such as Gp0, and the longest is Gp1-45-8 with
            // eight characters.
            EXPECT_GE(v.size(), 3u);
            EXPECT_LE(v.size(), 8u);
            tally(G + "Tally Group", v);
            EXPECT_EQ(wk_dsp_bit, bits) << v;
        }
    EXPECT_EQ(RtTly_GroupValue(0x05), "Gp0") << "groups 1 and 3 are no range";
    int a = 0, b = 0;
    EXPECT_EQ(grouptally_assign_info(0x05, 0, &a, &b), -1);
    // Half 1 of 0x60 has bits 5 and 6 set, which are groups 6 and 7, so a is 6 and b is 7.
    EXPECT_EQ(grouptally_assign_info(0x60, 1, &a, &b), 2);
    EXPECT_EQ(a * 10 + b, 67);
}

TEST_F(RtTlyRouterPages, SwitchingTheModeOffKeepsTheFirstHalf)
{
    enter(RTTLY_GROUP_PAGE);
    const std::string mode = "LOCAL@" + G + "Group Select";
    // Both halves are set, so the value alone turns the mode on and the press below turns it off.
    tally(G + "Tally Group", "Gp25-8");
    ASSERT_EQ(wk_GroupTall_Full, 1);
    Net_TestReset();
    press(mode, "*");
    EXPECT_EQ(mine(), Lines{"put " + G + "Tally Group#Gp2"});
    EXPECT_FALSE(lit(53));
    press(mode, "*");
    EXPECT_TRUE(lit(53));
    tally(G + "Tally Group", "Gp6");
    Net_TestReset();
    press(mode, "*");
    EXPECT_EQ(mine(), Lines{}) << "one half only: nothing to drop";
    // The mode starts off on every entry.
    press(mode, "*");
    enter(RTTLY_ROUTER_PAGE);
    enter(RTTLY_GROUP_PAGE);
    EXPECT_EQ(wk_GroupTall_Full, 0);
    EXPECT_FALSE(lit(53));
    EXPECT_TRUE(lit(50)) << "the last groups stay shown";
}

// ---------------------------------------------------------------- all three

TEST_F(RtTlyRouterPages, LockedPagesGreyTheirEditsAndStillShowTheValues)
{
    const struct {
        PageId page;
        std::vector<int> greyed, open;
    } pages[] = {
        {RTTLY_ROUTER_PAGE, {33, 34, 38, 49, 50, 51, 52}, {35}},
        {RTTLY_EXTBOX_PAGE, {33, 34, 35, 36, 49, 50, 51, 52}, {}},
        {RTTLY_GROUP_PAGE, {33, 34, 35, 36, 37, 49, 50, 51, 52, 53}, {}},
    };
    for (const auto& p : pages) {
        // The lock is set before the page is entered, so the buttons and knobs are already created
        // under it.
        lock(p.page);
        enter(p.page);
        for (int id : p.greyed)
            EXPECT_TRUE(grey(id)) << std::hex << p.page << " " << std::dec << id;
        for (int id : p.open)
            EXPECT_FALSE(grey(id)) << std::hex << p.page << " " << std::dec << id;
        // An empty first record means that a locked page puts up no knobs at all.
        EXPECT_LE(Knob[0].id, 0) << std::hex << p.page;
    }
    // The three locks are still on here. They stop the operator's edits, not the tallies, so
    // records, lights and cells must go on following what comes in.
    enter(RTTLY_ROUTER_PAGE);
    tally(R + "Matrix", "SWR1,128x128,1,1,1");
    EXPECT_EQ(row(0), "SWR1 128x128 1 1 1");
    EXPECT_TRUE(lit(50));
    enter(RTTLY_EXTBOX_PAGE);
    boxTally(1, "Enable", "false");
    EXPECT_STREQ(LS_GetData(2, 2, 2), "No Assign");
    enter(RTTLY_GROUP_PAGE);
    tally(G + "Tally Group", "Gp2");
    EXPECT_TRUE(lit(34));
}

TEST_F(RtTlyRouterPages, ThePagesAreReachedByButtonAndPageNumber)
{
    // The part after the point tells the pages of one number apart: 7361.00 is the Router page and
    // 7361.01 the box page below it.
    tally("Page", "7361.00");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_ROUTER_PAGE);
    tally("Page", "7362.00");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_GROUP_PAGE);
    tally("Page", "7361.01");
    h_.pass(3);
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_EXTBOX_PAGE);
    enter(RTTLY_ROUTER_PAGE);
    ASSERT_NO_FATAL_FAILURE(touch(35));
    EXPECT_EQ(GL_NowPage, (PageId)RTTLY_EXTBOX_PAGE);
}

long routerPicture(const char* name)
{
    // Compares the whole 800 x 600 screen from its top left corner. The callers expect 0.
    return shot::compareWithReference(std::string("gui/pages/rttlysetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_RTTLY_WRITE_REFERENCE");
}

TEST_F(RtTlyRouterPages, PicturesOfTheThreePages)
{
    // Declared ahead of the first page, so it is in force while all three are drawn, and it lasts
    // until the test ends.
    shot::BoardDepthScreen screen;
    enter(RTTLY_ROUTER_PAGE);
    tally(R + "Matrix", "SWR1,136x138,1,65535,2");
    tally(R + "Matrix", "SWR2,128x128,137,275,3");
    tally(R + "Name Grop Assign", "4");
    h_.pass(5);
    EXPECT_EQ(routerPicture("router.png"), 0);
    enter(RTTLY_EXTBOX_PAGE);
    tally(R + "Matrix", "SWR1,136x138,1,65535,2");
    const char* const box2[6][2] = {{"Src Width", "16"}, {"Dst Width", "1"}, {"Enable", "true"},
                                    {"Src Addr", "33"},  {"Dst Addr", "140"}, {"Level", "2"}};
    for (const auto& w : box2)
        boxTally(2, w[0], w[1]);
    // Box 1 is switched off so that the picture has a "No Assign" row next to the assigned box 2.
    boxTally(1, "Enable", "false");
    // Row 3 is box 2, the one with addresses, so the knobs in the picture belong to a box that is
    // in use.
    pick(3);
    h_.pass(5);
    EXPECT_EQ(routerPicture("extbox.png"), 0);
    enter(RTTLY_GROUP_PAGE);
    tally(G + "Tally Group", "Gp2-36-8");
    tally(G + "Z-Bus Tally", "true");
    h_.pass(5);
    EXPECT_EQ(routerPicture("grouptally.png"), 0);
}

}  // namespace
