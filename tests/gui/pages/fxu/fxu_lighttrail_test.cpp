// The Light/Trail and Spot Lighting pages: what each controller greys or hides by model,
// active line and format, the Lighting knob-column clean-up, the texture pattern lists with
// their existence, name and Set tallies, Copy/Swap, the light bars and the Shape button, and
// the bad tallies the pages must take.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/window_internal.h"
#include "gui/pages/fxu/fxu_rows.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/fxu/fxu_frame.h"
#include "pages/fxu/fxu_lighttrail.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

typedef std::set<int> Ids;
const std::string SL = "FXU@Light/Trail@Spot Lighting@";
const std::string TPS = SL + "Texture Ptn Select@";

// Centre of a button by its id, counted from 1 with sixteen to a row: 17 is at 154, 304 and 54 at
// 644, 480.
int cx(int id) { return 154 + 98 * ((id - 1) % 16); }
int cy(int id) { return 216 + 88 * ((id - 1) / 16); }


class LightTrailTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        saved_ = FxuInstallation::now();
        install(fxuRows());
        // The pages keep their state in globals that outlast a test, so each test starts from the
        // same values whatever ran before it.
        memset(GL_LightActive, 0, sizeof GL_LightActive);
        TextureFileType = 0;
        TexturePtnMax = 30;
        SelectLeft = SelectRight = 0;
        memset(&CurrentTexturePtn, 0, sizeof CurrentTexturePtn);
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        saved_.restore();
        memset(GL_LightActive, 0, sizeof GL_LightActive);
        TextureFileType = 0;
        TexturePtnMax = 30;
    }
    static Ids withEnable(int enable) { return fxuButtons(enable); }
    static Ids all() { return fxuButtons(); }
    // Counts up to the first slot without a positive id, so a knob behind an empty slot would not
    // be counted. NB_MAX stops the walk when the column is full.
    static int knobs()
    {
        int n = 0;
        while (n < NB_MAX && Knob[n].id > 0)
            ++n;
        return n;
    }
    // A touch, and the pressed look left to run out (an execute button touched again while it
    // runs does nothing).
    void press(int id)
    {
        touch(cx(id), cy(id));
        h_.pass();
        h_.pass(1, 200);
    }
    static std::vector<std::string> sent(const std::string& marker) { return queued(marker); }
    // Queued lines on exactly these paths, in order.
    static std::vector<std::string> sentOn(std::initializer_list<std::string> paths)
    {
        std::vector<std::string> out;
        // Takes a line such as "put PATH#true" apart: the verb goes at the first space, as paths
        // hold spaces of their own, and the value goes at the '#'. The whole path is compared
        // because one path can begin with another, as the Shape and Shape Ptn paths do.
        for (const std::string& l : queued("FXU@")) {
            const size_t sp = l.find(' ');
            std::string path = sp == std::string::npos ? l : l.substr(sp + 1);
            path = path.substr(0, path.find('#'));
            for (const std::string& p : paths)
                if (path == p)
                    out.push_back(l);
        }
        return out;
    }
    // Lists count from 1, columns and rows from 0, and the storage is row first: cell(2, 1, 0)
    // reads List[1].cell[0][1].
    static const char* cell(int list, int column, int row) { return List[list - 1].cell[row][column]; }
    FxuInstallation saved_;
};

TEST_F(LightTrailTest, EachControllerGreysAndHidesByModelLineAndFormat)
{
    const Ids kWindAll = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54};
    // Each row gives the full sets of greyed and hidden buttons, so one button too many fails as
    // surely as one missing. Page 0x41520000 shows the difference: model 0 greys 36 to 38 and
    // hides 51 to 54, while model 5 hides both groups.
    struct {
        PageId page;
        int ref, M, L, units;
        bool g3;
        Ids greyed, hidden;
    } cases[] = {
        {0x41510000, 0x01, 0, 4, 1, false, {}, {49, 50, 51, 52}},
        {0x41510000, 0x01, 3, 4, 0, false, {}, {49, 50, 51, 52}},  // Lighting works without a unit
        {0x41510000, 0x01, 1, 4, 1, false, {}, {}},
        {0x41510000, 0x00, 0, 4, 1, false, {}, {}},  // no reference channel: nothing
        {0x41520000, 0x01, 5, 4, 1, false, {}, {36, 37, 38, 51, 52, 53, 54}},
        {0x41520000, 0x01, 0, 4, 1, false, {36, 37, 38}, {51, 52, 53, 54}},
        {0x41520000, 0x01, 4, 4, 1, false, {36, 37, 38}, {51, 52, 53, 54}},
        {0x41520000, 0x01, 1, 4, 1, true, {21, 22}, {}},
        {0x41520000, 0x01, 5, 4, 1, true, {21, 22}, {36, 37, 38, 51, 52, 53, 54}},
        {0x41520000, 0x01, 5, 6, 1, false, {}, {36, 37, 38, 51, 52, 53, 54}},
        {0x41520000, 0x01, 2, 3, 1, false, {21, 22}, {}},
        {0x41520000, 0x01, 4, 6, 1, false, {21, 22, 36, 37, 38}, {51, 52, 53, 54}},
        {0x41520000, 0x01, 0, 4, 0, false, {}, {}},  // no unit of mine: nothing
        {0x41530000, 0x01, 5, 6, 1, false, {21, 22}, {}},
        {0x41530000, 0x01, 1, 6, 1, false, {}, {}},
        {0x41530000, 0x01, 1, 4, 1, true, {21, 22}, {}},
        {0x41540000, 0x01, 0, 4, 1, false, {}, {49, 50}},
        {0x41540000, 0x01, 5, 6, 1, false, {}, {49, 50}},
        {0x41540000, 0x01, 4, 5, 1, false, {21, 22}, {49, 50}},
        {0x41540000, 0x01, 2, 4, 1, false, {}, {}},
        {0x41550000, 0x01, 3, 4, 1, false, kWindAll, {}},
        {0x41550000, 0x01, 1, 3, 1, false, {21, 22}, {}},
        {0x41550000, 0x01, 2, 6, 1, false, {}, {}},
        {0x41550000, 0x01, 0, 4, 0, false, {}, {}},
        // The Spot Lighting pages grey on the other models.
        {0x41560000, 0x01, 3, 4, 1, false, {17, 18, 19, 20, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51}, {}},
        {0x41560000, 0x01, 2, 4, 1, false, {}, {}},
        {0x41560000, 0x01, 3, 4, 0, false, {}, {}},
        {0x41560001, 0x01, 4, 4, 1, false, {49, 50, 54}, {}},
        {0x41560002, 0x01, 0, 4, 1, false, {49, 50, 54}, {}},
        {0x41560003, 0x01, 5, 4, 0, false, kWindAll, {}},  // Light 1 without a unit of mine too
        {0x41560005, 0x01, 5, 4, 0, false, {}, {}},
        {0x41560007, 0x01, 5, 4, 1, false, kWindAll, {}},
        {0x41560004, 0x01, 3, 4, 0, false, {17, 18, 19, 20}, {}},
        {0x41560008, 0x01, 3, 4, 0, false, {}, {}},
        {0x41560008, 0x01, 1, 4, 1, false, {}, {}},
    };
    for (const auto& c : cases) {
        // All of the state has to stand before enter(), because the sets are read straight after
        // the page is entered, with no tally in between. The unit count is written after
        // fxuReference so that the case's own value holds.
        fxuReference(c.ref, c.M, c.M, c.L);
        SYS_MyFxuMax = c.units;
        DEV_Fxu[0].function[130] = c.g3 ? 1 : 0;
        GL_FxuSdiIF[0] = GL_FxuSdiIF[1] = c.g3 ? 1 : 0;
        GL_ProcStatus[3] = c.g3 ? 1 : 0;
        // Checks the set-up itself: if the flags above didn't add up to the format the case asks
        // for, its expected sets would mean nothing.
        ASSERT_EQ(is1080P_3G_FXU() != 0, c.g3);
        enter(c.page);
        EXPECT_EQ(withEnable(BTE_DISABLED), c.greyed) << std::hex << c.page << std::dec << " M " << c.M << " L " << c.L;
        EXPECT_EQ(withEnable(BTE_CUTOFF), c.hidden) << std::hex << c.page << std::dec << " M " << c.M << " L " << c.L;
    }
}

TEST_F(LightTrailTest, LightingOffEmptiesTheKnobColumnWhoeverOwnedIt)
{
    fxuReference(0x01, 1);
    for (int owner : {34, 35, 52}) {
        // "null" has to count as off just as "false" does.
        for (const char* off : {"false", "null"}) {
            enter(0x41510000);
            press(owner);
            ASSERT_EQ(BT_GetKnobAssign(), owner);
            ASSERT_GT(knobs(), 0);
            // Switching on must leave the owner alone, so the loss seen below comes from the off
            // value and not from any tally on this path.
            tally("FXU@Light/Trail@Lighting@Lighting", "true");
            EXPECT_EQ(BT_GetKnobAssign(), owner);
            tally("FXU@Light/Trail@Lighting@Lighting", off);
            EXPECT_EQ(BT_GetKnobAssign(), -1) << owner << " " << off;
            EXPECT_EQ(knobs(), 0) << owner << " " << off;
        }
    }
    // Another page's Lighting-like path does nothing.
    enter(0x41510000);
    press(34);
    // This path starts with the whole path of the switch and carries the same off value, so a
    // comparison by prefix would wrongly release button 34.
    tally("FXU@Light/Trail@Lighting@Lighting Mode", "false");
    EXPECT_EQ(BT_GetKnobAssign(), 34);
}

TEST_F(LightTrailTest, ExistenceValueReadsTheNamesOfItsRowsAndGreysTheOthers)
{
    fxuReference(0x10, 0, 2);  // group 2: the unit's number in the paths is 2
    enter(0x41560001);
    // On entry only the existence value and the Set number are asked for. Names are read later,
    // and only for rows that exist.
    EXPECT_EQ(sent("Texture Ptn Select@"),
              (std::vector<std::string>{"add " + TPS + "Exist@FXU2", "add " + TPS + "Set"}));
    press(49);  // User
    EXPECT_EQ(TextureFileType, 1);
    EXPECT_EQ(LS_GetNData(2), 64);
    Net_TestReset();
    // Two digits stand for eight rows, the lowest bit for the first of them: 03 marks rows 1 and
    // 2, and 80 in the eighth pair marks row 8 * 7 + 8 = 64.
    tally((TPS + "Exist@FXU2").c_str(), "0300000000000080");
    EXPECT_EQ(sent("Name@"), (std::vector<std::string>{"read " + TPS + "Name@FXU2@1", "read " + TPS + "Name@FXU2@2",
                                                       "read " + TPS + "Name@FXU2@64"}));
    // r counts from 0, so rows 1, 2 and 64 are at 0, 1 and 63. They turn normal on the existence
    // value alone, before any name has come back.
    for (int r = 0; r < 64; ++r)
        EXPECT_EQ(List[1].status[r][0], (r == 0 || r == 1 || r == 63) ? LST_NORMAL : LST_GREY) << r;

    // Values that are no existence value are dropped whole and change nothing.
    for (const char* bad : {"03000000000000", "", "030000000000008G", "0x00000000000080"}) {
        Net_TestReset();
        // The bad values are two digits short, empty, ended by a letter that is no hex digit, or
        // led by 0x. The last is 16 characters long, so a length check alone would let it through.
        tally((TPS + "Exist@FXU2").c_str(), bad);
        EXPECT_TRUE(sent("Name@").empty()) << bad;
        EXPECT_EQ(List[1].status[0][0], LST_NORMAL) << bad;
        EXPECT_EQ(List[1].status[2][0], LST_GREY) << bad;
    }
    // Longer values count by their first 16 digits.
    bool rows[64];
    // ff fills rows 0 to 7, and 01 in the eighth pair sets the first row of the last eight, 56.
    // The zz lies past the 16 digits and isn't looked at.
    ASSERT_TRUE(spot_existence_rows("ff00000000000001zz", rows));
    for (int r = 0; r < 64; ++r)
        EXPECT_EQ(rows[r], r < 8 || r == 56) << r;
}

TEST_F(LightTrailTest, NameAndSetTalliesFillTheListsAndBadOnesAreIgnored)
{
    fxuReference(0x01, 1);
    enter(0x41560001);
    press(49);
    // The user list is up before any name: its rows are grey, and a row whose name comes back
    // can be chosen.
    EXPECT_EQ(List[1].status[0][0], LST_GREY);
    tally((TPS + "Name@FXU1@1").c_str(), "Logo");
    EXPECT_EQ(List[1].status[0][0], LST_NORMAL);
    EXPECT_EQ(List[1].status[2][0], LST_GREY);
    tally((TPS + "Name@FXU1@64").c_str(), "0123456789012345678901234567890123456789");
    // The name is taken although its path carries unit number 2 and the reference is unit 1: only
    // the number at the end picks the entry.
    tally((TPS + "Name@FXU2@2").c_str(), "Second");
    // Names count from 1 to 64, so 0 and 65 lie just outside. "1x" must not be read as 1, which
    // would overwrite Logo.
    for (const char* n : {"0", "65", "-1", "1x", ""})
        tally((TPS + "Name@FXU1@" + n).c_str(), "Bad");
    EXPECT_STREQ(UserTexturePtn[0].name, "Logo");
    EXPECT_STREQ(UserTexturePtn[1].name, "Second");
    EXPECT_STREQ(UserTexturePtn[63].name, "0123456789012345678");  // 19 characters at most
    EXPECT_STREQ(cell(2, 1, 0), "Logo");
    // Entries 3 to 63 had no valid name, so a bad number that landed on one of them would show
    // here.
    for (int r = 2; r < 63; ++r)
        EXPECT_STREQ(UserTexturePtn[r].name, "") << r;

    // Set: a factory or user number becomes the pattern in use; others are ignored.
    tally((TPS + "Set").c_str(), "5");
    EXPECT_STREQ(cell(1, 0, 0), "5");
    EXPECT_STREQ(cell(1, 1, 0), "Texture Pattern 5");
    // Factory numbers run from 1 to 30 and user numbers from 101 to 164. 0, 31, 100 and 165 sit
    // right beside those ranges, and "101x" must not pass as 101.
    for (const char* bad : {"0", "31", "165", "100", "abc", "101x"}) {
        tally((TPS + "Set").c_str(), bad);
        EXPECT_STREQ(cell(1, 0, 0), "5") << bad;
    }
    // User numbers are the entry plus 100, so 101 shows the name of the first user pattern.
    tally((TPS + "Set").c_str(), "101");
    EXPECT_STREQ(cell(1, 1, 0), "Logo");
    // A name arriving for the pattern in use replaces it in list 1.
    tally((TPS + "Name@FXU1@1").c_str(), "Logo2");
    EXPECT_STREQ(cell(1, 1, 0), "Logo2");
}

TEST_F(LightTrailTest, SetSendsTheSelectedRowOnlyWhenItCanBeSet)
{
    fxuReference(0x01, 2);
    enter(0x41560001);
    // Factory: row 4 sends 5.
    press(50);
    // List rows count from 0 and the knob from 1, hence row 4 and value 5.
    SendMessage(LMSG_LISTSEL, 2, 4, 0, 0);
    h_.pass();
    EXPECT_EQ(Knob[0].value, 5);
    Net_TestReset();
    press(54);
    EXPECT_EQ(sent("@Set#"), (std::vector<std::string>{"put " + TPS + "Set#5"}));
    // User: a nameless row sends nothing, a named one its number.
    press(49);
    // Changing to the user list puts the choice back on its first row: 101 is 100 + 0 + 1, not the
    // fifth row chosen before.
    EXPECT_EQ(Knob[0].value, 101);
    tally((TPS + "Name@FXU1@3").c_str(), "Three");
    // 102 is the second user row, which has no name yet. Only the third was named above.
    SendMessage(LMSG_KNOBVAR, 1, 102, 0, 0);
    Net_TestReset();
    press(54);
    EXPECT_TRUE(sent("@Set#").empty());
    SendMessage(LMSG_KNOBVAR, 1, 103, 0, 0);
    press(54);
    EXPECT_EQ(sent("@Set#"), (std::vector<std::string>{"put " + TPS + "Set#103"}));
    // Rows and knob values outside the shown list are ignored.
    SendMessage(LMSG_KNOBVAR, 1, 165, 0, 0);
    SendMessage(LMSG_KNOBVAR, 1, 30, 0, 0);
    SendMessage(LMSG_LISTSEL, 2, 64, 0, 0);
    // The choice stays on row 2, which is number 103. 165 is past the last user number, 30 belongs
    // to the factory list, and row 64 is one past the last of 64 rows.
    EXPECT_EQ(TexturePtnSelect, 2);
    // Init Stat from the unit's start-up setting switches the kind once.
    tally("Engineering Setup@System@Start Up@Init Status@FXU1", "Factory");
    // The tally has to move everything that depends on the kind: the list shrinks from 64 rows to
    // 30, the choice returns to row 0 and button 50 lights.
    EXPECT_EQ(TextureFileType, 0);
    EXPECT_EQ(TexturePtnSelect, 0);
    EXPECT_EQ(LS_GetNData(2), 30);
    EXPECT_EQ(BT_GetOnOff(50), 1);
}

TEST_F(LightTrailTest, CopyAndSwapSendTheTwoLightsUnlessTheyAreTheSame)
{
    fxuReference(0x01, 1);
    enter(0x41560002);
    EXPECT_EQ(LS_GetNData(1), 3);
    Net_TestReset();
    // Source and destination are both the first light at this point, so neither Copy nor Swap has
    // anything to send.
    press(49);
    press(50);
    EXPECT_TRUE(sent("Copy/Swap@").empty());
    SendMessage(LMSG_LISTSEL, 2, 2, 0, 0);  // destination light 3
    press(49);
    // The command carries source and destination counted from 0: light 1 to light 3 is "0,2".
    EXPECT_EQ(sent("Copy/Swap@"), (std::vector<std::string>{"put " + SL + "Copy/Swap@Copy#0,2"}));
    // Knob values count from 1, unlike the list rows, so value 2 is the second light and goes out
    // as 1.
    SendMessage(LMSG_KNOBVAR, 1, 2, 0, 0);  // source light 2
    Net_TestReset();
    press(50);
    // Undo takes no lights, only "true".
    press(54);
    EXPECT_EQ(sent("Copy/Swap@"), (std::vector<std::string>{"put " + SL + "Copy/Swap@Swap#1,2",
                                                            "put " + SL + "Copy/Swap@Undo#true"}));
    // Rows and knob values beyond the three lights are ignored.
    SendMessage(LMSG_KNOBVAR, 2, 4, 0, 0);
    SendMessage(LMSG_KNOBVAR, 2, 0, 0, 0);
    SendMessage(LMSG_LISTSEL, 1, 3, 0, 0);
    // 4 and 0 fall outside the knob's 1 to 3, and row 3 outside the list's 0 to 2, so the choices
    // made earlier stand.
    EXPECT_EQ(SelectLeft, 1);
    EXPECT_EQ(SelectRight, 2);
}

TEST_F(LightTrailTest, ALightSwitchedOffRebuildsTheSpotLightingPageOnce)
{
    fxuReference(0x01, 2);
    enter(0x41560000);
    // The marker's trailing space keeps it off the "@Light/Trail" that all these paths share,
    // leaving the lines of the three switches.
    EXPECT_EQ(sent("@Light "), (std::vector<std::string>{"add " + SL + "Light 1@Light 1", "add " + SL + "Light 2@Light 2",
                                                         "add " + SL + "Light 3@Light 3"}));
    // Read before the tally, as the bar can only be told by the change it makes at this point.
    const uint32_t before = screen(215, 502);
    tally((SL + "Light 2@Light 2").c_str(), "true");
    EXPECT_EQ(GL_LightActive[1], 1);
    // The bar under Light 2's button: three lines, the middle one darker.
    EXPECT_NE(screen(215, 502), before);
    // The bar's top line at its left end has the colour of its bottom line at the right end: 215
    // and 289 are 37 pixels to either side of button 50's centre at 252.
    EXPECT_EQ(screen(215, 502), screen(289, 504));
    EXPECT_NE(screen(215, 503), screen(215, 502));
    // 117 is the same 37 pixels left of Light 1's button at 154. Without a bar the point matches
    // the one just above it.
    EXPECT_EQ(screen(117, 502), screen(117, 501));  // Light 1 has no bar
    // Cleared so that a request to build the page again can be seen. "true" for a light already on
    // must not raise one.
    GL_CreatePage = 0;
    tally((SL + "Light 2@Light 2").c_str(), "true");
    EXPECT_EQ(GL_CreatePage, 0u);
    // The change from on to off asks for the page again and clears the light's flag.
    tally((SL + "Light 2@Light 2").c_str(), "false");
    EXPECT_EQ(GL_CreatePage, 0x41560000u);
    EXPECT_EQ(GL_LightActive[1], 0);
    h_.pass(2);
    GL_CreatePage = 0;
    // The light is already off, so the same tally asks for nothing. Without that check a repeated
    // "false" would build the page again each time.
    tally((SL + "Light 2@Light 2").c_str(), "false");
    EXPECT_EQ(GL_CreatePage, 0u);
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    // Counted from an empty queue, so these are the lines sent on leaving, one for each light's
    // switch.
    EXPECT_EQ(sent("@Light ").size(), 3u);
}

TEST_F(LightTrailTest, ShapeButtonTurnsTheShapeOnAndOffWithItsPatternKnob)
{
    // The pattern path begins with the shape path, which is why this test compares whole paths
    // with sentOn.
    const std::string shape = SL + "Light 3@Shape", ptn = SL + "Light 3@Shape@Angle@Shape Ptn";
    fxuReference(0x01, 1);
    enter(0x41560007);
    EXPECT_EQ(sentOn({shape, ptn}), (std::vector<std::string>{"add " + shape, "add " + ptn}));
    // Gives the button a known off state, so that the press below has to send "true".
    tally(shape.c_str(), "false");
    Net_TestReset();
    press(49);
    EXPECT_EQ(sentOn({shape, ptn}), (std::vector<std::string>{"put " + shape + "#true", "add " + ptn}));
    ASSERT_EQ(BT_GetKnobAssign(), 49);
    // The press only sent the request. The button's lit state is checked after the tally that
    // answers it.
    tally(shape.c_str(), "true");
    EXPECT_EQ(BT_GetOnOff(49), 1);
    tally(ptn.c_str(), "2");
    EXPECT_EQ(Knob[0].value, 2);
    Net_TestReset();
    // A turn of the knob sends the pattern alone and leaves the shape switch untouched.
    SendMessage(LMSG_KNOBVAR, 1, 1, 0, 0);
    EXPECT_EQ(sentOn({shape, ptn}), (std::vector<std::string>{"put " + ptn + "#1"}));
    Net_TestReset();
    // With the shape on, the same button now sends "false" and doesn't ask for the pattern again.
    press(49);
    EXPECT_EQ(sentOn({shape, ptn}), (std::vector<std::string>{"put " + shape + "#false"}));

    // Ring follows Spot Mode unless the shape is on.
    tally(shape.c_str(), "false");
    // "Whole" greys button 51 while the shape is off. Turning the shape on frees it although the
    // mode is still "Whole", and "Point" then leaves it free.
    tally((SL + "Light 3@Spot Mode").c_str(), "Whole");
    EXPECT_EQ(withEnable(BTE_DISABLED).count(51), 1u);
    tally(shape.c_str(), "true");
    EXPECT_EQ(withEnable(BTE_DISABLED).count(51), 0u);
    tally((SL + "Light 3@Spot Mode").c_str(), "Point");
    EXPECT_EQ(withEnable(BTE_DISABLED).count(51), 0u);
    // The light's own tally keeps its flag.
    tally((SL + "Light 3@Light 3").c_str(), "true");
    EXPECT_EQ(GL_LightActive[2], 1);
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    // Each path is given up once, even though the pattern was asked for on entry and again by the
    // button.
    EXPECT_EQ(sentOn({shape, ptn}), (std::vector<std::string>{"remove " + shape, "remove " + ptn}));
}

TEST_F(LightTrailTest, ColourAdjustMultiplyEmptiesTheFillKnobs)
{
    fxuReference(0x01, 1);
    enter(0x41560006);
    EXPECT_EQ(sent("Shape Ptn"), (std::vector<std::string>{"add " + SL + "Light 2@Shape@Angle@Shape Ptn"}));
    press(19);
    ASSERT_EQ(BT_GetKnobAssign(), 19);
    // Any other blending mode must leave the column with its owner, so the release below is down
    // to "Multiply".
    tally((SL + "Light 2@Light Color Adjust@Fill Blending Mode").c_str(), "Mix");
    EXPECT_EQ(BT_GetKnobAssign(), 19);
    tally((SL + "Light 2@Light Color Adjust@Fill Blending Mode").c_str(), "Multiply");
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    EXPECT_EQ(knobs(), 0);
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    EXPECT_EQ(sent("Shape Ptn"), (std::vector<std::string>{"remove " + SL + "Light 2@Shape@Angle@Shape Ptn"}));
}

TEST_F(LightTrailTest, AReferenceChangeBuildsEachPageAgainAndJumpsReachThem)
{
    fxuReference(0x01, 1);
    for (PageId id : {0x41510000u, 0x41520000u, 0x41530000u, 0x41540000u, 0x41550000u, 0x41560000u, 0x41560001u,
                      0x41560002u, 0x41560003u, 0x41560004u, 0x41560005u, 0x41560006u, 0x41560007u, 0x41560008u}) {
        enter(id);
        GL_CreatePage = 0;
        // The message carries the reference already in force, so a page has to ask to be built
        // again even when the value hasn't changed.
        SendMessage(LMSG_FXUREFCHANGE, SYS_FXUReference, 0, 0, 0);
        EXPECT_EQ(GL_CreatePage, id) << std::hex << id;
        GL_CreatePage = 0;
    }
    // The digits after the point are the low part of the page id, so "4156.03" opens 0x41560003
    // and a field without a point opens the page ending in 0000.
    for (const auto& j : {std::make_pair("4152", 0x41520000u), std::make_pair("4156.03", 0x41560003u),
                          std::make_pair("4156.01", 0x41560001u), std::make_pair("4151", 0x41510000u)}) {
        ASSERT_EQ(CreatePage(win_field_page_id(j.first)), 0) << j.first;
        EXPECT_EQ(Page->id, j.second) << j.first;
    }
    // Every Light/Trail page is reached from the left tab through the bottom tabs and jumps.
    std::set<PageId> seen, asked{0x41510000};
    std::vector<PageId> todo{0x41510000};
    while (!todo.empty()) {
        const PageId id = todo.back();
        todo.pop_back();
        ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
        seen.insert(Page->id);
        // A page's slots end at the first type that isn't positive, or after eight.
        for (int s = 0; s < 8 && Page->slots[s].type > 0; ++s) {
            if (Page->slots[s].type == OBJ_HF)
                for (const HFDef* t = (const HFDef*)Page->slots[s].definition; t->id > 0; ++t)
                    if (asked.insert(t->page).second)
                        todo.push_back(t->page);
            if (Page->slots[s].type == OBJ_BT)
                for (const ButtonDef* b = (const ButtonDef*)Page->slots[s].definition; b->id > 0; ++b) {
                    PageId to;
                    bool relative;
                    // The page number starts after the command's first character. Only jumps to
                    // 0x4151 up to 0x4156 are followed, which keeps the walk from wandering off
                    // into other menus.
                    if (b->type == BTT_JUMP && BT_ParsePageId(b->command[0] + 1, &to, &relative) &&
                        (to >> 16) >= 0x4151 && (to >> 16) <= 0x4156 && asked.insert(to).second)
                        todo.push_back(to);
                }
        }
    }
    // A row added to either table without a tab or jump leading to it fails here.
    for (const PageRecord* g : {PageRows_FxuLightTrail, PageRows_FxuSpotLight})
        for (const PageRecord* r = g; r->id != PAGE_END; ++r)
            EXPECT_EQ(seen.count(r->id), 1u) << std::hex << r->id;
}

TEST_F(LightTrailTest, EveryKnobButtonPutsUpAKnobColumn)
{
    // Each table's knob sets, its own or a special set by index, on the wide models.
    for (int model : {1, 2}) {
        fxuReference(0x01, model);
        for (const PageRecord* g : {PageRows_FxuLightTrail, PageRows_FxuSpotLight})
            for (const PageRecord* r = g; r->id != PAGE_END; ++r) {
                enter(r->id);
                // The ids are gathered before the first press, so nothing a press does to the
                // buttons can change which ones are tried.
                std::vector<int> ids;
                for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
                    if (Button[i].knob != 0 && Button[i].enable == BTE_ENABLED)
                        ids.push_back(Button[i].id);
                for (int id : ids) {
                    // Empties the column and drops its owner first. Otherwise knobs left by the
                    // button before would pass for this one's.
                    NB_CreateBlank();
                    BT_SetKnobAssign(-1);
                    press(id);
                    EXPECT_EQ(BT_GetKnobAssign(), id) << std::hex << r->id << std::dec << " " << id << " M " << model;
                    EXPECT_GT(knobs(), 0) << std::hex << r->id << std::dec << " " << id << " M " << model;
                }
            }
    }
}

}  // namespace
