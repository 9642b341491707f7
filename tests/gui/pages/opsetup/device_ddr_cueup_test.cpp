// Device > DDR/VTR > Cueup&Play on its real page row: the device rows from the tallies, the
// time codes and delay entered on the keypad or cleared, the mode buttons, and the device a
// panel request opens the page on.
#include <string>
#include <vector>

#include "app/tally.h"
#include "draw/window.h"
#include "gui/pages/opsetup/device_pages.h"
#include "pages/opsetup/device_ddr_cueup.h"
#include "pages/opsetup/device_frame.h"
#include "pages/pagegroups.h"
#include "widgets/kf.h"

namespace {

// Drives the Cueup&Play page from both sides: tallies go in as the daemon would send them and the
// list cells, colours and buttons are read back, while presses, keypad entries and knob turns are
// judged by the lines they queue. Tallies and commands number the devices 1 to 12, whereas list
// rows and the selection globals count from 0. The queue and the page's state carry over from step
// to step, so tests drain the queue before an action and many cases build on the ones before them.
constexpr PageId kPage = 0x53310000;
// Ends with the separator, so an item name can follow directly, then another @ and the device
// number.
const char* const kItem = "Device@DDR/VTR@Cueup&Play@";

class DdrCueupTest : public devfix::DevicePageTest {
protected:
    void SetUp() override
    {
        // The page's state is global and would otherwise carry over from an earlier test. A device
        // number of -1 stands for no panel request.
        Vtr_ResetState();
        installGroups({PageRows_DeviceDdrCueup});
        GL_DeviceNo = -1;
    }
    void TearDown() override
    {
        // A test may end with the keypad still open, so the window is closed before the base
        // fixture takes the page down. The globals are reset last, leaving a neutral state for the
        // next test.
        CloseWindow();
        DevicePageTest::TearDown();
        GL_DeviceNo = -1;
        Vtr_ResetState();
    }
    static void item(const std::string& name, int device, const char* value)
    {
        // Item "Mode" for device 5 gives "Device@DDR/VTR@Cueup&Play@Mode@5".
        const std::string path = kItem + name + "@" + std::to_string(device);
        tally(path.c_str(), value);
    }
    static std::vector<std::string> sent() { return takePuts("DDR/VTR"); }
};

TEST_F(DdrCueupTest, OpeningSubscribesTheSixItemsOfEveryDeviceAndReadsTheModes)
{
    enter(kPage);
    const auto lines = take("DDR/VTR");
    ASSERT_EQ(lines.size(), 1u + 6 * 12 + 12);
    EXPECT_EQ(lines[0], "put Device@DDR/VTR@Cueup&Play@Tally Back#true");
    EXPECT_EQ(lines[1], "add Device@DDR/VTR@Cueup&Play@Current Status@1");
    EXPECT_EQ(lines[6], "add Device@DDR/VTR@Cueup&Play@Mode@1");
    EXPECT_EQ(lines[72], "add Device@DDR/VTR@Cueup&Play@Mode@12");
    EXPECT_EQ(lines[73], "read Device@DDR/VTR@Cueup&Play@Mode@1");
    EXPECT_EQ(lines[84], "read Device@DDR/VTR@Cueup&Play@Mode@12");
    EXPECT_EQ(LS_GetNData(1), 12);
    EXPECT_EQ(cell(1, 0, 11), "12");
    // Moving to another page closes this one. It must take back each of the 72 subscriptions, and
    // it does not repeat the reads.
    CreatePage(0x00110000);
    const auto closing = take("DDR/VTR");
    ASSERT_EQ(closing.size(), 1u + 6 * 12);
    EXPECT_EQ(closing[0], "put Device@DDR/VTR@Cueup&Play@Tally Back#false");
    EXPECT_EQ(closing[72], "remove Device@DDR/VTR@Cueup&Play@Mode@12");
}

TEST_F(DdrCueupTest, TalliesFillTheRowsAndBadWordsOrDevicesAreIgnored)
{
    enter(kPage);
    // shown is the cell's text after the tally. The cases run in order on one page, so a rejected
    // value is expected to leave the text of the case before it.
    struct Case {
        const char* item;
        int device;
        const char* value;
        int column;
        const char* shown;
    };
    // A time word has two digits for each field, so 01020304 reads 01:02:03:04, and eight F digits
    // show as "--". Up to eight hex digits are accepted, with or without 0x; nine digits or a
    // trailing blank are not. Status text is cut at 15 characters.
    const Case cases[] = {
        {"Current Time", 1, "01020304", 3, "01:02:03:04"},
        {"Current Time", 1, "FFFFFFFF", 3, "--"},
        {"Current Time", 1, "ZZ", 3, "--"},            // not a word: kept
        {"Start TC", 12, "0x00002000", 4, "00:00:20:00"},  // the daemon's form
        {"Start TC", 12, "0x", 4, "00:00:20:00"},          // no digits: kept
        {"Start TC", 12, "0x123456789", 4, "00:00:20:00"},
        {"Start TC", 12, "00001000", 4, "00:00:10:00"},
        {"Start TC", 12, "1000 ", 4, "00:00:10:00"},   // trailing blank: not a word
        {"Start TC", 12, "123456789", 4, "00:00:10:00"},  // nine digits
        {"Start TC", 13, "00002000", 4, "00:00:10:00"},   // no DEV13
        {"Stop TC", 2, "FFFFFFFF", 5, "--"},
        {"Stop TC", 2, "23595929", 5, "23:59:59:29"},
        {"Delay", 3, "0", 6, ""},
        {"Delay", 3, "1510", 6, "15:10"},
        {"Delay", 3, "0", 6, ""},
        {"Current Status", 4, "Play", 2, "Play"},
        {"Current Status", 4, "A status far too long", 2, "A status far to"},
        {"Mode", 5, "Loop", 7, "Loop"},
        {"Mode", 5, "Grayout_Recue", 7, "Recue"},
        {"Mode", 5, "Normal", 7, ""},
        {"Mode", 5, "Grayout_Loop", 7, "Loop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + "@" + std::to_string(c.device) + "#" + c.value);
        item(c.item, c.device, c.value);
        // Device 13 has no row, so the last row is checked instead, to show that the stray tally
        // did not land on device 12.
        EXPECT_EQ(cell(1, c.column, c.device <= 12 ? c.device - 1 : 11), c.shown);
    }
    // The Grayout_ prefix is stripped before the mode is stored; index 4 is device 5.
    EXPECT_STREQ(CmdMode[4], "Loop");
    // Only exactly "Rec" turns the status red.
    const struct {
        const char* status;
        int colour;
    } statuses[] = {{"Rec", LST_RED}, {"Rec Pause", LST_NORMAL}, {"Stop", LST_NORMAL}, {"Rec", LST_RED}};
    // Red applies to the status cell alone. The list passes through other words and back to "Rec",
    // so the colour has to be both removed and set again.
    for (const auto& s : statuses) {
        item("Current Status", 6, s.status);
        EXPECT_EQ(list(1)->status[5][2], s.colour) << s.status;
        EXPECT_EQ(list(1)->status[5][1], LST_NORMAL);
    }
}

TEST_F(DdrCueupTest, ClearsAndTimecodeEntriesSendTheWordsOfTheSelectedDevice)
{
    enter(kPage);
    take("");
    turn(1, 4);  // DEV4
    // The knob value 4 is row 3, and selecting a device asks for its mode once more.
    EXPECT_EQ(LS_GetNowLine(1), 3);
    EXPECT_EQ(take("DDR/VTR"), std::vector<std::string>{"read Device@DDR/VTR@Cueup&Play@Mode@4"});
    // A cleared time code is sent as the word that displays as "--", while a cleared delay is sent
    // as plain 0.
    press("LOCAL@Device@VTR@VTR@Timecode Clear@Start TC");
    press("LOCAL@Device@VTR@VTR@Timecode Clear@Stop TC");
    press("LOCAL@Device@VTR@VTR@Timecode Clear@Delay");
    EXPECT_EQ(sent(), (std::vector<std::string>{"put Device@DDR/VTR@Cueup&Play@Start TC@4#FFFFFFFF",
                                                "put Device@DDR/VTR@Cueup&Play@Stop TC@4#FFFFFFFF",
                                                "put Device@DDR/VTR@Cueup&Play@Delay@4#0"}));
    struct Case {
        const char* button;    // "Start TC", "Stop TC", "Delay"
        const char* present;   // tallied word of the column first, null: none
        const char* digits;
        bool minus, trim;      // a relative entry, backwards
        const char* line;      // null: nothing sent
    };
    // Relative entries are added in frames, 30 to the second: 10:00 plus 5:00 is 300 + 150 = 450
    // frames, sent as 1500 without leading zeros. A delay of 59:00 is 1770 frames, so 29 more
    // reach the limit of 1799 and 30 more are refused. Results outside the range send nothing and
    // are not clamped.
    const Case cases[] = {
        {"Start TC", nullptr, "1000", false, false, "Start TC@4#1000"},
        {"Stop TC", nullptr, "1595929", false, false, "Stop TC@4#1595929"},
        {"Start TC", "FFFFFFFF", "100", false, true, "Start TC@4#100"},  // from "--": counts from 0
        {"Start TC", "00001000", "500", false, true, "Start TC@4#1500"},
        {"Start TC", "00001000", "2000", true, true, nullptr},           // before 0
        {"Stop TC", "23595929", "1", false, true, nullptr},              // past 2591999 frames
        {"Delay", nullptr, "5929", false, false, "Delay@4#5929"},        // 1799 frames
        {"Delay", nullptr, "10000", false, false, nullptr},              // 1800: the keypad refuses
        {"Delay", "5900", "29", false, true, "Delay@4#5929"},
        {"Delay", "5900", "100", false, true, nullptr},                  // past 1799
        {"Delay", "0", "1000", false, true, "Delay@4#1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.digits);
        if (c.present)
            item(c.button, 4, c.present);
        // Drops whatever is queued so far, so that only lines caused by this entry are counted.
        take("");
        press(("LOCAL@Device@VTR@VTR@Timecode Set@" + std::string(c.button)).c_str());
        h_.pass();
        // Without the keypad the following keys would go elsewhere, so the test stops at once.
        ASSERT_EQ(GetWindow(), WIN_NUMINPUT);
        type(c.digits);
        if (c.minus)
            key(80);
        // The closing key decides how the digits are taken: 48 adds them to the present value, 32
        // uses them as the new value.
        key(c.trim ? 48 : 32);
        CloseWindow();
        const auto lines = sent();
        if (c.line)
            EXPECT_EQ(lines, std::vector<std::string>{std::string("put ") + kItem + c.line});
        else
            EXPECT_TRUE(lines.empty()) << lines[0];
    }
}

TEST_F(DdrCueupTest, ModeButtonsToggleBackToNormalAndTheTallyLightsThem)
{
    enter(kPage);
    take("");
    // No tally arrives between these presses, so each one toggles from the mode the page itself
    // sent last. Pressing the same mode again returns to Normal, while pressing the other one
    // switches over directly.
    press("LOCAL@Device@VTR@VTR@Mode", "Loop");
    press("LOCAL@Device@VTR@VTR@Mode", "Loop");
    press("LOCAL@Device@VTR@VTR@Mode", "Recue");
    press("LOCAL@Device@VTR@VTR@Mode", "Loop");
    press("LOCAL@Device@VTR@VTR@Mode", "Play");  // no such mode
    EXPECT_EQ(sent(), (std::vector<std::string>{"put Device@DDR/VTR@Cueup&Play@Mode@1#Grayout_Loop",
                                                "put Device@DDR/VTR@Cueup&Play@Mode@1#Grayout_Normal",
                                                "put Device@DDR/VTR@Cueup&Play@Mode@1#Grayout_Recue",
                                                "put Device@DDR/VTR@Cueup&Play@Mode@1#Grayout_Loop"}));
    struct Case {
        int device;
        const char* value;
        int loop, recue;  // BT_GetOnOff of 49 and 50
        int disabled;     // both buttons
    };
    // Only tallies for the selected device, here 1, move the buttons. The Grayout_ prefix disables
    // both of them but the named mode still lights its own, so the lit and enabled states are
    // checked separately.
    const Case cases[] = {
        {1, "Grayout_Recue", 0, 1, BTE_DISABLED},
        {1, "Recue", 0, 1, BTE_ENABLED},
        {1, "Loop", 1, 0, BTE_ENABLED},
        {2, "Grayout_Recue", 1, 0, BTE_ENABLED},  // another device: the buttons stay
        {1, "Normal", 0, 0, BTE_ENABLED},
        {1, "Grayout_Normal", 0, 0, BTE_DISABLED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.device) + " " + c.value);
        item("Mode", c.device, c.value);
        h_.pass();
        EXPECT_EQ(BT_GetOnOff(49), c.loop);
        EXPECT_EQ(BT_GetOnOff(50), c.recue);
        EXPECT_EQ(BT_GetVisible(49), c.disabled);
        EXPECT_EQ(BT_GetVisible(50), c.disabled);
    }
    // The tallied mode is what the next press toggles from.
    item("Mode", 1, "Recue");
    take("");
    press("LOCAL@Device@VTR@VTR@Mode", "Recue");
    EXPECT_EQ(sent(), std::vector<std::string>{"put Device@DDR/VTR@Cueup&Play@Mode@1#Grayout_Normal"});
}

TEST_F(DdrCueupTest, APanelRequestOpensOnItsDeviceOnceThenTheLastSelectionReturns)
{
    enter(kPage);
    // Row 2 is shown as 3 on the knob. Leaving the page stores the row, still counted from 0, in
    // SelectDevNo.
    choose(1, 2);  // DEV3
    EXPECT_EQ(knob(1)->value, 3);
    CreatePage(0x00110000);
    EXPECT_EQ(SelectDevNo, 2);
    // The request counts from 0 like the rows, so 6 opens device 7. It takes precedence over the
    // remembered row 2 and is set back to -1 once used.
    GL_DeviceNo = 6;  // "…,D07"
    enter(kPage);
    EXPECT_EQ(LS_GetNowLine(1), 6);
    EXPECT_EQ(knob(1)->value, 7);
    EXPECT_EQ(GL_DeviceNo, -1);
    CreatePage(0x00110000);
    enter(kPage);
    EXPECT_EQ(LS_GetNowLine(1), 6);  // the last selection, the request is spent
    // Both values mean a thirteenth device, one counted from 1 and the other from 0, so the
    // selection has to stay at 6.
    turn(1, 13);  // outside the devices
    choose(1, 12);
    EXPECT_EQ(VtrSelect, 6);
}

TEST_F(DdrCueupTest, RegistersOfTheDevRegionsFillTheRegColumn)
{
    const int before = Region[30].effect_no;
    Region[30].effect_no = 57;  // "DEV3"
    // Makes sure index 30 really is the region of device 3, whose register belongs in row 2.
    ASSERT_STREQ(Region[30].name, "DEV3");
    enter(kPage);
    EXPECT_EQ(cell(1, 1, 2), "57");
    Region[30].effect_no = 58;
    // The message makes the open page take the new number; without it the cell is not expected to
    // follow the region by itself.
    SendMessage(LMSG_REGIONSTATUS, (MsgArg)&Region[30], 0, 0, 0);
    EXPECT_EQ(cell(1, 1, 2), "58");
    SendMessage(LMSG_REGIONSTATUS, (MsgArg)&Region[0], 0, 0, 0);  // not a device region
    // Region is global, so the number found at the start is put back for later tests.
    Region[30].effect_no = before;
}

}  // namespace
