// Device > P-Bus Timeline and its Rewind Action page on their real page rows: the commands of
// Set, All OFF, Direct Store and Test Fire, the number knob of each kind, the tallies and the
// panel's control mode, and the separate state of the two pages.
#include <string>
#include <vector>

#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/opsetup/device_pages.h"
#include "pages/opsetup/device_pbus_timeline.h"
#include "pages/pagegroups.h"

namespace {

constexpr PageId kMain = 0x53210000, kRwact = 0x53210001;
// Button paths spell it "P-Bus", while the device items in the queue spell it "P-BUS". That is why
// the tests filter by "P-B" to catch the Engineering Setup lines as well, and by "P-BUS" for the
// device lines alone.
const char* const kSet = "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Set";
const char* const kRwSet = "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Set";

// The choices and tallied devices of both pages are globals that survive a page change, so they
// are reset before and after each test.
class PbusTimelineTest : public devfix::DevicePageTest {
protected:
    void SetUp() override
    {
        PbusTL_ResetState();
        // This has to come before SYS_MyPnl is overwritten below, while the global still holds its
        // earlier value.
        keep(SYS_MyPnl);
        installGroups({PageRows_DevicePbusTimeline});
        // The panel number becomes part of the name items, as in P-Bus@2@0@Name Set. A name for
        // P-Bus@3 belongs to another panel and is dropped, which the tally test relies on.
        SYS_MyPnl = 2;
    }
    void TearDown() override
    {
        // A test that stops early may leave the keypad open, so the window is closed before the
        // page goes.
        CloseWindow();
        DevicePageTest::TearDown();
        PbusTL_ResetState();
    }
};

TEST_F(PbusTimelineTest, OpeningSubscribesEveryDeviceOfMyPanelAndClosingTakesItBack)
{
    enter(kMain);
    const auto lines = take("P-B");
    ASSERT_EQ(lines.size(), 2u + 2 * 24);
    EXPECT_EQ(lines[0], "put Device@P-BUS Timeline@Tally Back#true");
    EXPECT_EQ(lines[1], "add Engineering Setup@Panel@Device Interface@P-Bus Control");
    // Name items count devices from 0, action items from 1: ID 23 is Name Set item 23 but Action
    // Assign item 24.
    EXPECT_EQ(lines[2], "add Engineering Setup@DCU@Serial Port Assign@P-Bus@2@0@Name Set");
    EXPECT_EQ(lines[3], "add Device@P-BUS Timeline@Action Assign@0@1");  // ID 0 is device 1
    EXPECT_EQ(lines[48], "add Engineering Setup@DCU@Serial Port Assign@P-Bus@2@23@Name Set");
    EXPECT_EQ(lines[49], "add Device@P-BUS Timeline@Action Assign@0@24");
    EXPECT_EQ(LS_GetNData(1), 24);
    EXPECT_EQ(cell(1, 0, 23), "23");
    // Trigger numbers start at 0, while an untouched Store starts at 1, as the twin's first case
    // in the Set test shows.
    EXPECT_EQ(cell(2, 1, 3), "Trigger-0");
    // Going to another page closes this one, which queues its subscriptions again in the same
    // order with remove in place of add.
    CreatePage(0x00110000);
    const auto closing = take("P-B");
    ASSERT_EQ(closing.size(), 2u + 2 * 24);
    EXPECT_EQ(closing[0], "put Device@P-BUS Timeline@Tally Back#false");
    EXPECT_EQ(closing[1], "remove Engineering Setup@Panel@Device Interface@P-Bus Control");
    EXPECT_EQ(closing[49], "remove Device@P-BUS Timeline@Action Assign@0@24");

    // The twin has no Tally Back line and its own action items.
    enter(kRwact);
    const auto rw = take("P-B");
    // Without the Tally Back line each pair moves up by one: the first name item is at 1 and the
    // first action item at 2.
    ASSERT_EQ(rw.size(), 1u + 2 * 24);
    EXPECT_EQ(rw[0], "add Engineering Setup@Panel@Device Interface@P-Bus Control");
    EXPECT_EQ(rw[2], "add Device@P-BUS Timeline@Rewind Action@Set@0@0@1");
}

TEST_F(PbusTimelineTest, SetSendsTheChosenKindWithItsNumberAndTheKnobFollowsTheKind)
{
    struct Case {
        PageId page;
        int device, kind;  // list rows
        int number;        // knob 3, -1: left as it is
        const char* knob;  // caption of knob 3, "" none
        const char* line;
    };
    // The cases build on each other. A number belongs to its kind, not to a device: the 12 entered
    // for ID 0 goes out again for ID 7. The Rewind Action page has its own set, so its Store sends
    // 1 even after the 12 on the main page.
    const Case cases[] = {
        {kMain, 0, 1, 12, "Store No", "put Device@P-BUS Timeline@Action Assign@0@1#Store,12"},
        {kMain, 23, 2, 250, "Recall No", "put Device@P-BUS Timeline@Action Assign@0@24#Recall,250"},
        {kMain, 5, 3, -1, "Trigger No", "put Device@P-BUS Timeline@Action Assign@0@6#Trigger,0"},
        {kMain, 5, 3, 15, "Trigger No", "put Device@P-BUS Timeline@Action Assign@0@6#Trigger,15"},
        {kMain, 7, 1, -1, "Store No", "put Device@P-BUS Timeline@Action Assign@0@8#Store,12"},  // kept
        {kMain, 7, 0, -1, "", "put Device@P-BUS Timeline@Action Assign@0@8#OFF,0"},
        {kRwact, 0, 1, -1, "Store No", "put Device@P-BUS Timeline@Rewind Action@Set@0@0@1#Store,1"},
        {kRwact, 3, 3, 4, "Trigger No", "put Device@P-BUS Timeline@Rewind Action@Set@0@0@4#Trigger,4"},
    };
    // 0 is neither page id, so the first case opens its page; after that a page is entered only
    // when the case changes it.
    PageId shown = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        if (shown != c.page) {
            enter(c.page);
            shown = c.page;
        }
        choose(1, c.device);
        choose(2, c.kind);
        // Knob 3 is turned after the kind is chosen, because it edits the number of the kind then
        // selected; with OFF there is no such knob.
        if (c.number >= 0)
            turn(3, c.number);
        EXPECT_EQ(knobCaption(3), c.knob);
        // Knob 1 shows the device ID, which counts from 0 like the list rows. Knob 2 counts the
        // kinds from 1, so Store in row 1 is 2 on the knob.
        EXPECT_EQ(knob(1)->value, c.device);
        EXPECT_EQ(knob(2)->value, c.kind + 1);
        // Drops whatever opening the page and making the choices queued, so that the line compared
        // below is Set's alone.
        take("P-B");
        press(c.page == kMain ? kSet : kRwSet);
        EXPECT_EQ(takePuts("P-BUS"), std::vector<std::string>{c.line});
    }
    // The knob of a kind shows that kind's number: Store 12 on the main page from above.
    enter(kMain);
    // Knob 2 at 2 is Store. The last case on this page left it on OFF with no number knob, so both
    // the knob and its 12 have to come back.
    turn(2, 2);
    EXPECT_EQ(knobCaption(3), "Store No");
    EXPECT_EQ(knob(3)->value, 12);
    EXPECT_EQ(cell(2, 1, 1), "Store-12");
    EXPECT_EQ(cell(2, 1, 3), "Trigger-15");
}

TEST_F(PbusTimelineTest, AllOffTestFireAndDirectStore)
{
    enter(kMain);
    take("P-B");
    press("LOCAL@Device@P-Bus Timeline@P-Bus Timeline@All OFF");
    const auto off = takePuts("P-BUS");
    ASSERT_EQ(off.size(), 24u);
    // All OFF goes to every device whatever row is chosen, and its items count from 1, so device
    // ID i is item i + 1.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(off[i], "put Device@P-BUS Timeline@Action Assign@0@" + std::to_string(i + 1) + "#OFF,0");
    press("LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Test Fire");
    EXPECT_EQ(takePuts("P-BUS"), std::vector<std::string>{"put Device@P-BUS Timeline@Test Fire@P-BUS@0#true"});

    // Direct Store on ID 4 through the keypad: 251 is refused, 250 goes out.
    choose(1, 4);
    press("LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Direct Store");
    h_.pass();
    ASSERT_EQ(GetWindow(), WIN_NUMINPUT);
    type("251");
    key(32);
    // A number above the limit leaves the keypad open with nothing queued, so the entry can be
    // corrected in place.
    EXPECT_EQ(GetWindow(), WIN_NUMINPUT);
    EXPECT_TRUE(takePuts("P-BUS").empty());
    // The refused 251 has to go first, or the next digits would be typed on to it.
    key(64);  // Clear
    type("250");
    key(32);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(takePuts("P-BUS"), std::vector<std::string>{"put Device@P-BUS Timeline@Direct Store@0@5#250"});

    enter(kRwact);
    take("P-B");
    press("LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@All OFF");
    const auto rwoff = takePuts("P-BUS");
    ASSERT_EQ(rwoff.size(), 24u);
    EXPECT_EQ(rwoff[23], "put Device@P-BUS Timeline@Rewind Action@Set@0@0@24#OFF,0");
    press("LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Test Fire");
    EXPECT_EQ(takePuts("P-BUS"), std::vector<std::string>{"put Device@P-BUS Timeline@Rewind Action@Test Fire@P-BUS@0#true"});
    press("LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Direct Store");  // the twin has none
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(PbusTimelineTest, TalliesFillTheDevicesAndMalformedOnesAreIgnored)
{
    enter(kMain);
    struct Case {
        const char* path;
        const char* value;
        int row;
        const char* name;
        const char* action;
    };
    // Each case gives the whole row as it must stand after the tally, and the cases run in order,
    // so a refused one repeats the earlier text. Names are cut to eight characters: VTR-A-LONGNAME
    // becomes VTR-A-LO. The limits differ by item: names take 0 to 23, actions 1 to 24. A path
    // with a part missing, a part too many or letters after the number is refused as well.
    const Case cases[] = {
        {"Device@P-BUS Timeline@Action Assign@0@1", "Store,12", 0, "", "Store-12"},
        {"Device@P-BUS Timeline@Action Assign@0@24", "Recall,3", 23, "", "Recall-3"},
        {"Device@P-BUS Timeline@Action Assign@0@2", "Trigger,0", 1, "", "Trigger-0"},
        {"Device@P-BUS Timeline@Action Assign@0@2", "OFF,0", 1, "", "OFF"},
        {"Device@P-BUS Timeline@Action Assign@0@1", "Store,1,2", 0, "", "Store-12"},   // three fields
        {"Device@P-BUS Timeline@Action Assign@0@1", "Store", 0, "", "Store-12"},       // one field
        {"Device@P-BUS Timeline@Action Assign@0@25", "Store,9", 0, "", "Store-12"},    // no device 25
        {"Device@P-BUS Timeline@Action Assign@0@0", "Store,9", 0, "", "Store-12"},
        {"Device@P-BUS Timeline@Action Assign@0@1x", "Store,9", 0, "", "Store-12"},
        {"Engineering Setup@DCU@Serial Port Assign@P-Bus@2@0@Name Set", "VTR-A-LONGNAME", 0, "VTR-A-LO", "Store-12"},
        {"Engineering Setup@DCU@Serial Port Assign@P-Bus@3@0@Name Set", "OTHER", 0, "VTR-A-LO", "Store-12"},
        {"Engineering Setup@DCU@Serial Port Assign@P-Bus@2@24@Name Set", "NO24", 23, "", "Recall-3"},
        {"Engineering Setup@DCU@Serial Port Assign@P-Bus@2@23@Name", "SHORT", 23, "", "Recall-3"},
        {"Engineering Setup@DCU@Serial Port Assign@P-Bus@2@23@Name Set@x", "LONG", 23, "", "Recall-3"},
        {"Engineering Setup@DCU@Serial Port Assign@P-Bus@2@23@Name Set", "DDR", 23, "DDR", "Recall-3"},
        {"Device@P-BUS Timeline@Rewind Action@Set@0@0@1", "Recall,7", 0, "VTR-A-LO", "Store-12"},  // the twin's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + "#" + c.value);
        tally(c.path, c.value);
        // Both columns are checked each time, since a name must not disturb the action beside it,
        // nor the other way round.
        EXPECT_EQ(cell(1, 1, c.row), c.name);
        EXPECT_EQ(cell(1, 2, c.row), c.action);
    }
    // Besides the text in the list, the tally is kept split into kind and number. The refused
    // "Store,1,2" and "Store,9" left the 12 in place.
    EXPECT_EQ(PbusTL_Dev[0].number, 12);
    EXPECT_STREQ(PbusTL_Dev[0].kind, "Store");
    // The last case named the twin's item while the main page was open, and it left nothing in the
    // twin's table either.
    EXPECT_STREQ(RwAct_Dev[0].shown, "");
}

TEST_F(PbusTimelineTest, TriggerModeGreysTheListsAndRefusesEveryCommand)
{
    const char* const mode = "Engineering Setup@Panel@Device Interface@P-Bus Control";
    struct Page {
        PageId id;
        std::vector<int> buttons;
        // Set has to be the first path: the end of the loop presses paths[0] and expects exactly
        // one line, where All OFF would queue 24.
        std::vector<const char*> paths;
    };
    const Page pages[] = {
        {kMain, {49, 50, 52, 53, 54},
         {kSet, "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@All OFF",
          "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Test Fire",
          "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Direct Store"}},
        {kRwact, {49, 50, 54},
         {kRwSet, "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@All OFF",
          "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Test Fire"}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.id);
        enter(p.id);
        tally(mode, "Trigger");
        EXPECT_EQ(cell(3, 0, 0), "Trigger");
        // A row status of 1 is greyed and 0 is normal. The first, a middle and the last device
        // stand for the whole list.
        for (int r : {0, 12, 23})
            EXPECT_EQ(rowStatus(1, r), 1) << r;
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(rowStatus(2, r), 1) << r;
        for (int b : p.buttons)
            EXPECT_EQ(BT_GetVisible(b), BTE_DISABLED) << b;
        // Opening the main page queues "put ... Tally Back#true", which would otherwise count as a
        // command in the check for no puts below.
        take("P-B");
        for (const char* path : p.paths)
            press(path);  // reached all the same (by a macro, say): nothing goes out
        EXPECT_TRUE(takePuts("P-BUS").empty());
        // Direct Store sends nothing until a number is entered, so an empty queue alone would not
        // show that it was refused; the keypad must not open either.
        EXPECT_EQ(GetWindow(), 0);

        tally(mode, "Manual");  // neither mode: nothing changes
        EXPECT_EQ(cell(3, 0, 0), "Trigger");
        EXPECT_EQ(rowStatus(1, 0), 1);

        tally(mode, "Timeline");
        EXPECT_EQ(cell(3, 0, 0), "Timeline");
        EXPECT_EQ(rowStatus(1, 23), 0);
        EXPECT_EQ(rowStatus(2, 3), 0);
        for (int b : p.buttons)
            EXPECT_EQ(BT_GetVisible(b), BTE_ENABLED) << b;
        // Set works again as soon as the mode is back on Timeline, and without a kind being chosen
        // first.
        press(p.paths[0]);
        EXPECT_EQ(takePuts("P-BUS").size(), 1u);
    }
}

TEST_F(PbusTimelineTest, EachPageKeepsItsOwnChoicesOverReopening)
{
    enter(kMain);
    // Knob 1 at 20 is row 20, but knob 2 at 3 is row 2, Recall. The checks after reopening use
    // both ways of counting.
    turn(1, 20);
    turn(2, 3);
    turn(3, 99);
    enter(kRwact);
    // Choices made on the main page have not reached the twin: it stands on ID 0 and on OFF, and
    // so has no number knob, which knobCaption reports as an empty text.
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(knobCaption(3), "");
    turn(1, 9);
    turn(1, 24);  // outside 0 to 23: ignored
    turn(2, 4);
    turn(3, 7);
    enter(kMain);
    EXPECT_EQ(LS_GetNowLine(1), 20);
    EXPECT_EQ(knob(1)->value, 20);
    EXPECT_EQ(LS_GetNowLine(2), 2);
    EXPECT_EQ(knobCaption(3), "Recall No");
    EXPECT_EQ(knob(3)->value, 99);
    enter(kRwact);
    EXPECT_EQ(LS_GetNowLine(1), 9);
    EXPECT_EQ(knobCaption(3), "Trigger No");
    EXPECT_EQ(knob(3)->value, 7);
    // Index 3 is Trigger. The 7 entered on the twin must not show in the main page's numbers,
    // where Trigger still has its starting 0.
    EXPECT_EQ(PbusTL_ActPort[3], 0);
}

}  // namespace
