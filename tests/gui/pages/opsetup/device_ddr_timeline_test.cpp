// Device > DDR/VTR > Timeline and its Rewind Action page on their real rows: subscriptions, the
// row details by action, the speed word both ways, the action buttons, the port table from the
// DCU and panel tallies, the grey rows of unselected regions and the separate twin.
#include <string>
#include <vector>

#include "app/tally.h"
#include "draw/window.h"
#include "gui/pages/opsetup/device_pages.h"
#include "pages/opsetup/device_ddr_timeline.h"
#include "pages/opsetup/device_frame.h"
#include "pages/pagegroups.h"
#include "widgets/kf.h"

namespace {

// The timeline and its Rewind Action twin. They look alike but keep separate data and send on
// different paths, so several tests run on both or check that one leaves the other alone.
constexpr PageId kMain = 0x53320000, kRwact = 0x53320001;
const char* const kTL = "LOCAL@Device@VTR@Timeline@";
const char* const kRW = "LOCAL@Device@VTR@Timeline@Rewind Action@";

// Opens either page on a fresh state and puts back what it borrows. Besides the timeline data that
// is the selection of the key frame regions, which the grey rows depend on and which belongs to
// the whole program.
class DdrTimelineTest : public devfix::DevicePageTest {
protected:
    void SetUp() override
    {
        VtrTimeline_ResetState();
        SelectDevNo = 0;
        installGroups({PageRows_DeviceDdrTimeline});
        // -1 means that no panel has asked for a device. Any other value would decide which row
        // the page opens on.
        GL_DeviceNo = -1;
        for (int i = 0; i < KF_REGIONS; ++i)
            selected_[i] = Region[i].selected;
    }
    void TearDown() override
    {
        CloseWindow();
        DevicePageTest::TearDown();
        for (int i = 0; i < KF_REGIONS; ++i)
            Region[i].selected = selected_[i];
        GL_DeviceNo = -1;
        SelectDevNo = 0;
        VtrTimeline_ResetState();
    }
    static void t(const std::string& path, const char* value) { tally(path.c_str(), value); }
    // Collects only the put lines for DDR/VTR, leaving out the subscriptions a page makes when it
    // opens.
    static std::vector<std::string> sent() { return takePuts("DDR/VTR"); }
    static std::string local(const char* prefix, const char* what) { return std::string(prefix) + what; }
    int selected_[KF_REGIONS] = {};
};

TEST_F(DdrTimelineTest, OpeningSubscribesThePortsThenTheDeviceStateOfEachPage)
{
    enter(kMain);
    auto lines = take("");
    std::vector<std::string> mine;
    for (auto& l : lines)
        if (l.find("Serial Port Assign") != std::string::npos || l.find("DDR/VTR") != std::string::npos)
            mine.push_back(l);
    // The total is 240 port items (four items for each of 60 ports), two tally backs, eight items
    // for each of twelve devices, and two puts. ASSERT is needed because the fixed indexes below
    // rely on the size.
    ASSERT_EQ(mine.size(), 240u + 2 + 12 * 8 + 2);
    EXPECT_EQ(mine[0], "add Engineering Setup@DCU1@Serial Port Assign@SCU Select@1");
    // The ports go item by item, DCU1's thirty before DCU2's thirty: index 30 starts DCU2 and
    // index 60 the next item. The device assignment alone counts its ports from 0 to 59.
    EXPECT_EQ(mine[30], "add Engineering Setup@DCU2@Serial Port Assign@SCU Select@1");
    EXPECT_EQ(mine[60], "add Engineering Setup@DCU1@Serial Port Assign@Device Type Set@1");
    EXPECT_EQ(mine[179], "add Engineering Setup@DCU2@Serial Port Assign@Name Set@30");
    EXPECT_EQ(mine[180], "add Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@0@Device Assign");
    EXPECT_EQ(mine[239], "add Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@59@Device Assign");
    EXPECT_EQ(mine[240], "add Device@DDR/VTR@Timeline@Tally Back");
    EXPECT_EQ(mine[241], "add Device@DDR/VTR@Cueup&Play@Tally Back");
    EXPECT_EQ(mine[242], "add Device@DDR/VTR@Cueup&Play@Current Status@1");
    // Eighth and last item of DEV1, at 242 + 7. Twelve devices of eight items end at 337, so the
    // tally back puts come after every subscription.
    EXPECT_EQ(mine[249], "add Device@DDR/VTR@Timeline@Speed@1");
    EXPECT_EQ(mine[338], "put Device@DDR/VTR@Timeline@Tally Back#true");
    EXPECT_EQ(mine[339], "put Device@DDR/VTR@Cueup&Play@Tally Back#true");

    // Going to another page first closes the timeline, so the twin is opened from a neutral place.
    CreatePage(0x00110000);
    enter(kRwact);
    mine.clear();
    for (auto& l : take(""))
        if (l.find("Serial Port Assign") != std::string::npos || l.find("DDR/VTR") != std::string::npos)
            mine.push_back(l);
    // The twin has ten items for each device but a single tally back, and it ends by reading the
    // mode of all twelve devices. Its first device takes 241 to 250, the put stands at 361 and the
    // reads begin at 362.
    ASSERT_EQ(mine.size(), 240u + 1 + 12 * 10 + 1 + 12);
    EXPECT_EQ(mine[240], "add Device@DDR/VTR@Cueup&Play@Tally Back");
    EXPECT_EQ(mine[250], "add Device@DDR/VTR@Timeline@Rewind@File Set@1");
    EXPECT_EQ(mine[361], "put Device@DDR/VTR@Cueup&Play@Tally Back#true");
    EXPECT_EQ(mine[362], "read Device@DDR/VTR@Cueup&Play@Mode@1");
    CreatePage(0x00110000);
    const auto closing = take("DDR/VTR@Timeline@Tally Back#");
    EXPECT_TRUE(closing.empty());  // the twin never touches the timeline's tally back
}

// The word holds tenths of a percent, with bit 0x800000 as the sign rather than two's complement.
// For -30% that is 300, or 0x12C, plus the sign bit: 0x80012C.
TEST_F(DdrTimelineTest, TheSpeedWordBothWays)
{
    const struct {
        int percent;
        int word;
    } words[] = {{-30, 0x80012C}, {0, 0}, {50, 0x1F4}, {200, 0x7D0}, {-100, 0x8003E8}};
    char text[16];
    for (const auto& w : words) {
        EXPECT_EQ(VtrTimeline_SpeedWord(w.percent), w.word) << w.percent;
        VtrTimeline_SpeedText(w.word, text, sizeof text);
        // atoi skips the leading blank of " 50%" and stops at the percent sign, so text and number
        // must agree despite the padding.
        EXPECT_EQ(atoi(text), w.percent) << text;  // the knob reads the text back
    }
    enter(kMain);
    take("");
    turn(2, -30);
    press(local(kTL, "Timecode Set@Variable Set").c_str());
    // The knob stays at -30, and the second Set therefore sends the same word again. Clear sends
    // FFFFFFFF, the mark for no speed.
    turn(2, 201);  // outside -100 to 200: ignored
    press(local(kTL, "Timecode Set@Variable Set").c_str());
    press(local(kTL, "Timecode Clear@Variable Set").c_str());
    EXPECT_EQ(sent(), (std::vector<std::string>{"put Device@DDR/VTR@Timeline@Speed@1#80012C",
                                                "put Device@DDR/VTR@Timeline@Speed@1#80012C",
                                                "put Device@DDR/VTR@Timeline@Speed@1#FFFFFFFF"}));
    const struct {
        const char* value;
        const char* shown;
        int knob;
    } tallies[] = {{"80012C", "-30%", -30}, {"1F4", " 50%", 50},         {"ZZ", " 50%", 50},
                   {"0x000003E8", " 100%", 100}, {"FFFFFFFF", "", 0}};
    // The order counts, since each tally works on what the one before left. "ZZ" is no hex number
    // and keeps the 50% of 1F4, a "0x" prefix is accepted, and FFFFFFFF blanks the text and sets
    // the knob to 0.
    for (const auto& s : tallies) {
        t("Device@DDR/VTR@Timeline@Speed@1", s.value);
        EXPECT_EQ(cell(3, 1, 3), s.shown) << s.value;
        EXPECT_EQ(knob(2)->value, s.knob) << s.value;
    }
    // The knob stood at 0 after the last tally. Set without a turn must send -30%, which shows
    // that the tally moved the knob's value along with the text.
    t("Device@DDR/VTR@Timeline@Speed@1", "80012C");
    take("");
    press(local(kTL, "Timecode Set@Variable Set").c_str());  // the tallied speed, as the knob shows it
    EXPECT_EQ(sent(), std::vector<std::string>{"put Device@DDR/VTR@Timeline@Speed@1#80012C"});
}

// The page keeps what was tallied, so each case builds on those before it. Columns 4 to 7 depend
// on the action, whereas the two buttons depend only on which timecodes are present.
TEST_F(DdrTimelineTest, RowDetailsFollowTheActionAndTheCodesEnableTheButtons)
{
    enter(kMain);
    struct Case {
        // Null sends nothing and leaves the earlier word in force. The case "Stop" thus still has
        // the stop code 00002000 of the case before it, which is why Fit is enabled there.
        const char *action, *start, *stop, *speed;  // tallied words, null: none
        const char* detail[4];
        int cueup, fit;  // BT_GetVisible of 33 and 37
    };
    // For "Start" a speed takes the place of the stop code: with 1F4 the row shows 50% and no
    // longer "Stop 00:00:20:00". Cueup needs a start code, Fit both codes, whatever the action is.
    const Case cases[] = {
        {"Cueup", "00001000", nullptr, nullptr, {"00:00:10:00", "", "", ""}, BTE_ENABLED, BTE_DISABLED},
        {"Start", "00001000", "00002000", nullptr, {"00:00:10:00", "Stop", "00:00:20:00", ""}, BTE_ENABLED, BTE_ENABLED},
        {"Start", "00001000", "00002000", "1F4", {"00:00:10:00", "", "", " 50%"}, BTE_ENABLED, BTE_ENABLED},
        {"Start", "FFFFFFFF", "FFFFFFFF", "FFFFFFFF", {"", "", "", ""}, BTE_DISABLED, BTE_DISABLED},
        {"Cueup", "FFFFFFFF", "00002000", nullptr, {"", "", "", ""}, BTE_DISABLED, BTE_DISABLED},
        {"Stop", "00001000", nullptr, nullptr, {"", "", "", ""}, BTE_ENABLED, BTE_ENABLED},
        {"No Assign", nullptr, nullptr, nullptr, {"", "", "", ""}, BTE_ENABLED, BTE_ENABLED},
        {"Start", nullptr, "FFFFFFFF", nullptr, {"00:00:10:00", "", "", ""}, BTE_ENABLED, BTE_DISABLED},
        {"Rewind", nullptr, nullptr, nullptr, {"00:00:10:00", "", "", ""}, BTE_ENABLED, BTE_DISABLED},  // unknown: kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        if (c.start)
            t("Device@DDR/VTR@Timeline@Start TC@1", c.start);
        if (c.stop)
            t("Device@DDR/VTR@Timeline@Stop TC@1", c.stop);
        if (c.speed)
            t("Device@DDR/VTR@Timeline@Speed@1", c.speed);
        // The action goes last, so that the row is checked with all words of the case in place.
        t("Device@DDR/VTR@Timeline@Action@1", c.action);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(cell(1, 4 + k, 0), c.detail[k]) << k;
        EXPECT_EQ(BT_GetVisible(33), c.cueup);
        EXPECT_EQ(BT_GetVisible(37), c.fit);
    }
    // An unknown action is still shown as text, although it does not change the details.
    EXPECT_EQ(cell(1, 3, 0), "Rewind");
    // Fit goes out only with both codes.
    t("Device@DDR/VTR@Timeline@Stop TC@1", "00002000");
    take("");
    // Fit names the device in the value, "Speed Fit#1", unlike the other items, which carry it at
    // the end of the path. The second press comes after the stop code was cleared and must add no
    // line.
    press(local(kTL, "Fit@Variable Set").c_str());
    t("Device@DDR/VTR@Timeline@Stop TC@1", "FFFFFFFF");
    press(local(kTL, "Fit@Variable Set").c_str());
    EXPECT_EQ(sent(), std::vector<std::string>{"put Device@DDR/VTR@Timeline@Speed Fit#1"});
}

TEST_F(DdrTimelineTest, TheLitActionSendsNoAssignOnBothPages)
{
    // The same steps run on both pages. They differ in the path the action goes out on and in the
    // text for no action, "-" or "Off".
    const struct {
        PageId page;
        const char* local;
        const char* item;
        const char* none;
    } pages[] = {{kMain, kTL, "Device@DDR/VTR@Timeline@Action@", "-"},
                 {kRwact, kRW, "Device@DDR/VTR@Timeline@Rewind@Action@", "Off"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        enter(p.page);
        turn(1, 3);
        take("");
        t(std::string(p.item) + "3", "Start");
        // The button's lit state is read only after a pass, here and again after the action is
        // taken back.
        h_.pass();
        EXPECT_EQ(BT_GetOnOff(34), 1);
        const std::string action = local(p.local, "Action");
        // Pressing the action that is already lit takes it back by sending "No Assign". The lamp
        // follows the tally and not the press, so "Cueup" right after it is an ordinary new
        // action.
        press(action.c_str(), "Start");
        press(action.c_str(), "Cueup");
        press(action.c_str(), "Play");  // no such action
        EXPECT_EQ(sent(), (std::vector<std::string>{"put " + std::string(p.item) + "3#No Assign",
                                                    "put " + std::string(p.item) + "3#Cueup"}));
        t(std::string(p.item) + "3", "No Assign");
        h_.pass();
        EXPECT_EQ(cell(1, 3, 2), p.none);
        EXPECT_EQ(BT_GetOnOff(34), 0);
    }
}

TEST_F(DdrTimelineTest, ThePortTableFollowsTheDcuAndPanelTallies)
{
    enter(kMain);
    turn(1, 5);  // DEV5
    const std::string dcu1 = "Engineering Setup@DCU1@Serial Port Assign@";
    const std::string dcu2 = "Engineering Setup@DCU2@Serial Port Assign@";
    const std::string assign = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@";
    // The port's details arrive before any device is assigned. They are kept with the port and
    // reach DEV5 when the assignment comes, so the order of these tallies does not matter.
    t(dcu1 + "Name Set@3", "DDR-A");
    t(dcu1 + "Device Type Set@3", "DDR ZD9P");
    t(dcu1 + "SCU Select@3", "SCU2");
    EXPECT_EQ(cell(2, 1, 0), "");  // no device on the port yet
    // Port and device both count from 0 in this path: "2" is port 3 and "4" is DEV5.
    // SerialPortInfo stores the device counted from 1, hence the 5 below, while VtrTimeline is
    // indexed by 4.
    t(assign + "2@Device Assign", "4");  // DCU1 port 3 drives DEV5
    EXPECT_EQ(cell(2, 1, 0), "DDR-A");
    EXPECT_STREQ(VtrTimeline[4].deviceType, "DDR ZD9P");
    EXPECT_EQ(VtrTimeline[4].scuSelect, 2);
    EXPECT_EQ(VtrTimeline[4].port, 2);
    EXPECT_EQ(SerialPortInfo[2].device, 5);
    t(dcu1 + "Name Set@3", "DDR-B");  // later changes of the port reach the device
    EXPECT_EQ(cell(2, 1, 0), "DDR-B");
    // Each entry breaks one rule: a port outside 1 to 30, a port index above 59, a device above
    // 11, too many path levels, or an SCU that is not accepted. Name, SCU and device must all stay
    // as they were.
    const struct {
        std::string path;
        const char* value;
    } ignored[] = {
        {dcu1 + "Name Set@0", "P0"},           {dcu1 + "Name Set@31", "P31"},
        {assign + "61@Device Assign", "4"},    {assign + "2@Device Assign", "12"},
        {dcu1 + "Name Set@3@4@5@6@7@8", "L9"}, {assign + "2@Device Assign@x", "0"},
        {dcu1 + "SCU Select@3", "SCU4"},
    };
    for (const auto& c : ignored)
        t(c.path, c.value);
    EXPECT_EQ(cell(2, 1, 0), "DDR-B");
    EXPECT_EQ(VtrTimeline[4].scuSelect, 2);
    EXPECT_EQ(SerialPortInfo[2].device, 5);
    // DCU2 port 1 is index 30; a type outside the three is stored as one blank.
    t(dcu2 + "Device Type Set@1", "BVW");
    EXPECT_STREQ(SerialPortInfo[30].deviceType, " ");
    t(dcu2 + "Device Type Set@1", "AS ES-BUS");
    EXPECT_STREQ(SerialPortInfo[30].deviceType, "AS ES-BUS");
    t(assign + "2@Device Assign", "No Assign");
    // 255 stands for no device, since 0 to 12 could be mistaken for a number in use.
    EXPECT_EQ(SerialPortInfo[2].device, 255);
    EXPECT_EQ(VtrTimeline[4].port, 2);  // the device keeps the port it was given
    EXPECT_STREQ(SerialPortInfoRwact[2].portName, "");  // the twin's table is its own
}

TEST_F(DdrTimelineTest, TimecodesStatusAndFilesShowInThePanes)
{
    enter(kMain);
    t("Device@DDR/VTR@Cueup&Play@Current Status@1", "Rec");
    t("Device@DDR/VTR@Cueup&Play@Current Time@1", "01020304");
    t("Device@DDR/VTR@Timeline@Current File@1", "clip001");
    t("Device@DDR/VTR@Timeline@File Name@1", "clip002");
    EXPECT_EQ(cell(2, 1, 3), "Rec");
    // Row 3, column 1 is the status text just checked. Only exactly "Rec" makes it red; the longer
    // "Record" below brings the normal colour back.
    EXPECT_EQ(list(2)->status[3][1], LST_RED);
    EXPECT_EQ(cell(2, 1, 2), "01:02:03:04");
    EXPECT_EQ(cell(2, 1, 1), "clip001");
    EXPECT_EQ(cell(3, 1, 0), "clip002");
    // Each kind of value has its own way to say nothing: FFFFFFFF for a timecode and a single
    // blank for a file name. Both must show as an empty cell.
    t("Device@DDR/VTR@Cueup&Play@Current Time@1", "FFFFFFFF");
    t("Device@DDR/VTR@Timeline@Current File@1", " ");
    t("Device@DDR/VTR@Cueup&Play@Current Status@1", "Record");
    EXPECT_EQ(cell(2, 1, 2), "");
    EXPECT_EQ(cell(2, 1, 1), "");
    EXPECT_EQ(list(2)->status[3][1], LST_NORMAL);
    // Devices 13 and 0 lie just outside the valid 1 to 12. The start code of the device on show
    // has to stay empty.
    t("Device@DDR/VTR@Cueup&Play@Current Time@13", "01020304");
    t("Device@DDR/VTR@Timeline@Start TC@0", "01020304");
    EXPECT_EQ(cell(3, 1, 1), "");

    // A relative entry on an empty start counts from zero; one before zero is refused.
    const struct {
        const char* digits;
        bool minus;
        const char* line;
    } entries[] = {{"100", false, "put Device@DDR/VTR@Timeline@Start TC@1#100"},
                   {"100", true, nullptr}};
    // The put alone does not set the start code. No tally answers the first entry, so the second
    // still counts from zero and 100 below it is refused; from a start of 100 it would have come
    // to exactly zero.
    for (const auto& e : entries) {
        take("");
        press(local(kTL, "Timecode Set@Start TC").c_str());
        h_.pass();
        ASSERT_EQ(GetWindow(), WIN_NUMINPUT);
        type(e.digits);
        if (e.minus)
            key(80);
        key(48);
        // Closes the window whether the entry was accepted or refused, so the next round opens a
        // new one.
        CloseWindow();
        const auto lines = sent();
        if (e.line)
            EXPECT_EQ(lines, std::vector<std::string>{e.line});
        else
            EXPECT_TRUE(lines.empty());
    }
    take("");
    press(local(kTL, "Timecode Clear@Start TC").c_str());
    press(local(kTL, "Timecode Clear@Stop TC").c_str());
    press(local(kTL, "Test Fire@Test Fire").c_str());
    EXPECT_EQ(sent(), (std::vector<std::string>{"put Device@DDR/VTR@Timeline@Start TC@1#FFFFFFFF",
                                                "put Device@DDR/VTR@Timeline@Stop TC@1#FFFFFFFF",
                                                "put Device@DDR/VTR@Timeline@Test Fire@VTR/DDR@1#true"}));
}

TEST_F(DdrTimelineTest, RowsOfUnselectedRegionsAreGreyOnTheTimelineOnly)
{
    // Regions 28 to 39 stand for DEV1 to DEV12, so region 30 is DEV3 and row 2. All are deselected
    // first because the selection found on entry is not known.
    for (int i = 28; i < 40; ++i)
        Region[i].selected = 0;
    Region[30].selected = 1;  // DEV3
    enter(kMain);
    EXPECT_EQ(rowStatus(1, 2), 0);
    EXPECT_EQ(rowStatus(1, 0), 1);
    EXPECT_EQ(rowStatus(1, 11), 1);
    Region[28].selected = 1;
    // The page is told of the change by this message while it is open; the selection itself is
    // just a field that was written.
    SendMessage(LMSG_REGSELCHANGE, 0, 0, 0, 0);
    EXPECT_EQ(rowStatus(1, 0), 0);
    enter(kRwact);
    // Region 39 is still unselected, yet the same row is not grey on the twin.
    EXPECT_EQ(rowStatus(1, 11), 0);
}

TEST_F(DdrTimelineTest, TheRewindPageSendsOnItsOwnPathsAndShowsTheMode)
{
    enter(kRwact);
    turn(1, 2);
    t("Device@DDR/VTR@Timeline@Rewind@Current File@2", "clip007");
    // Sent after the twin's own file name, so that it would overwrite it if the twin listened to
    // this path. File Set below still sends clip007.
    t("Device@DDR/VTR@Timeline@Current File@2", "other");  // the timeline's, not the twin's
    t("Device@DDR/VTR@Cueup&Play@Mode@2", "Grayout_Loop");
    EXPECT_EQ(cell(1, 8, 1), "Loop");
    t("Device@DDR/VTR@Cueup&Play@Mode@2", "Normal");
    EXPECT_EQ(cell(1, 8, 1), "");
    // The twin takes its start code from the Cueup&Play path but its action from the Rewind path.
    // The code shows once the action calls for it, and the timeline's record of DEV2 stays empty.
    t("Device@DDR/VTR@Cueup&Play@Start TC@2", "00001000");
    t("Device@DDR/VTR@Timeline@Rewind@Action@2", "Cueup");
    EXPECT_EQ(cell(1, 4, 1), "00:00:10:00");
    EXPECT_STREQ(VtrTimeline[1].startTC, "");
    take("");
    turn(2, 50);
    press(local(kRW, "Timecode Set@Variable Set").c_str());
    press(local(kRW, "Timecode Clear@Variable Set").c_str());
    press(local(kRW, "Timecode Clear@Start TC").c_str());
    press(local(kRW, "File Set").c_str());
    press(local(kRW, "Test Fire").c_str());
    // Speed and timecode go out under Cueup&Play, file and test fire under Rewind. File Set sends
    // the name tallied as the current file, and Test Fire carries "0" here where the timeline
    // sends "true".
    EXPECT_EQ(sent(), (std::vector<std::string>{"put Device@DDR/VTR@Cueup&Play@Speed@2#1F4",
                                                "put Device@DDR/VTR@Cueup&Play@Speed@2#FFFFFFFF",
                                                "put Device@DDR/VTR@Cueup&Play@Start TC@2#FFFFFFFF",
                                                "put Device@DDR/VTR@Timeline@Rewind@File Name@2#clip007",
                                                "put Device@DDR/VTR@Timeline@Rewind@Test Fire@VTR/DDR@2#0"}));
}

TEST_F(DdrTimelineTest, APanelRequestForDev7OpensOnItOnceThenTheLastSelection)
{
    // Both are set to different devices to see which wins. The request counts from 0, so 6 gives
    // row 6 and knob value 7, and it is reset to -1 once used.
    SelectDevNo = 1;
    GL_DeviceNo = 6;
    enter(kMain);
    EXPECT_EQ(LS_GetNowLine(1), 6);
    EXPECT_EQ(knob(1)->value, 7);
    EXPECT_EQ(GL_DeviceNo, -1);
    choose(1, 9);
    // Leaving the page stores the selected row in SelectDevNo. With the request used up, the next
    // opening falls back on that row, 9.
    CreatePage(0x00110000);
    EXPECT_EQ(SelectDevNo, 9);
    enter(kMain);
    EXPECT_EQ(LS_GetNowLine(1), 9);
}

}  // namespace
