// The switcher's Device Interface pages: the remote ports a type subscribes and shows, the
// shared setting list, the AUX Control marks and the puts they send (also with the type-256
// port mapping), the FXU type and key rules, the SDI rows greyed by model and flag, the
// channel texts and the bad tallies each page drops, and pictures at 800 x 600.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/busnames.h"
#include "base/device.h"
#include "base/globals.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/device_interface.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

using Lines = std::vector<std::string>;
// The constants build on each other: RAP, AUXP and FXTP hang below DEVP, and SDIP below FXTP.
// Those used as prefixes end in @, so a test appends the last part of the path directly.
const std::string DEVP = "Engineering Setup@Switcher@Device Interface";
const std::string RAP = DEVP + "@Remote Assign@";
const std::string AUXP = DEVP + "@AUX Control@";
const std::string LAUXP = "LOCAL@" + AUXP;
const std::string FXTP = DEVP + "@FXU Type Setting@";
const std::string SDIP = FXTP + "FXU SDI Interface@Set@";

// Starts each test on type 1 with SYS_FmemV6 set. A test that needs another type or flag writes
// the global before it enters the page, since the page takes these values on entry.
class SwrDevicePages : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrDeviceInterface, PageRows_EngSetupFrame});
        SYS_TargetSwrType = SYS_RefSwrType = 1;
        keep(SYS_FmemV6, GL_FxuSdiIF, GL_FxuModel, SYS_DualProc);
        SYS_FmemV6 = 1;
    }
    static std::string cell(int list, int column, int row)
    {
        // LS_GetData may give null, and building a std::string from null is undefined, so such a
        // cell reads as (null). An EXPECT_NE against a mode name therefore also passes for it.
        const char* t = LS_GetData(list, column, row);
        return t ? t : "(null)";
    }
    // The page's lines that begin with the text.
    static Lines sent(const std::string& begin)
    {
        Lines out;
        // rfind with position 0 can match at the start of the line and nowhere else, which makes
        // it a prefix test. The order of the lines is kept, so callers may compare whole lists or
        // look at front and back.
        for (const std::string& l : lines())
            if (l.rfind(begin, 0) == 0) out.push_back(l);
        return out;
    }
    static void shootPage(const std::string& name)
    {
        // Without the environment variable nothing is grabbed or written. The picture is not
        // compared with anything, so its content cannot make a test fail.
        if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
            gen::writePng(std::string(dir) + "/" + name, 800, 600, shot::grab(0, 0, 800, 600));
    }
    void markPorts(std::initializer_list<const char*> ports)
    {
        // Each press turns the port's mark over, so naming a port that is already marked takes its
        // mark off. The name is that of the real port, also on type 256, where the button's
        // caption differs.
        for (const char* p : ports) press(LAUXP + "Control@" + p, "*");
    }

};

// ---------------------------------------------------------------- Device Interface, Remote Assign

TEST_F(SwrDevicePages, TheRemotePortsATypeSubscribesAndShows)
{
    const struct {
        int type;
        Lines adds;
        int rows;
    } cases[] = {
        {1, {"add " + RAP + "REMOTE1", "add " + RAP + "REMOTE2", "add " + RAP + "REMOTE3", "add " + RAP + "REMOTE4"}, 4},
        {256, {"add " + RAP + "REMOTE3", "add " + RAP + "REMOTE4"}, 2},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        Net_TestReset();
        enter(SWRDEV_PAGE);
        EXPECT_EQ(sent("add " + RAP), c.adds) << c.type;
        EXPECT_EQ(LS_GetNData(1), c.rows) << c.type;
        tally(RAP + "REMOTE3", "AUX");
        tally(RAP + "REMOTE4", "FXU2");
        // REMOTE3 stands in row 2 of the four-row list but in row 0 on type 256, where the label
        // counts from REMOTE1 while the tally still comes for REMOTE3.
        const int r3 = c.type == 256 ? 0 : 2;
        EXPECT_EQ(cell(1, 0, r3), c.type == 256 ? "REMOTE1 Assign" : "REMOTE3 Assign");
        EXPECT_EQ(cell(1, 1, r3), "AUX");
        EXPECT_EQ(cell(1, 1, r3 + 1), "FXU2");
        Net_TestReset();
        CreatePage(0x00110000);
        Lines removes;
        // substr(3) drops the word add but keeps the blank, so "add X" becomes "remove X". The
        // vectors are compared whole, so the removes must also come in the order of the adds.
        for (std::string l : c.adds) removes.push_back("remove" + l.substr(3));
        EXPECT_EQ(sent("remove " + RAP), removes) << c.type;
    }
}

TEST_F(SwrDevicePages, EveryPortTakesAnySettingOfTheSharedListAndNothingElse)
{
    enter(SWRDEV_REMOTEASSIGN_PAGE);
    tally(RAP + "REMOTE2", "FXU1");  // REMOTE2 has no FXU1 button, the list is shared
    EXPECT_EQ(cell(1, 1, 1), "FXU1");
    // Matching is exact: an unknown FXU, lower case, an empty value and a trailing blank all leave
    // the row at FXU1.
    for (const char* bad : {"FXU3", "aux", "", "Editor A "})
        tally(RAP + "REMOTE2", bad);
    EXPECT_EQ(cell(1, 1, 1), "FXU1");
    tally(RAP + "REMOTE9", "AUX");
    for (int r = 0; r < 4; ++r)
        EXPECT_NE(cell(1, 1, r), "AUX") << r;
    tally(RAP + "REMOTE1", "Editor B");
    EXPECT_TRUE(lit(18));
    EXPECT_EQ(cell(1, 1, 0), "Editor B");
}

TEST_F(SwrDevicePages, TheTypeChoosesTheButtonsOfTheDeviceInterfacePage)
{
    const struct {
        int type, v6;
        const char* caption21;
        bool editorCut;
    } cases[] = {
        {1, 1, "FXU Type\nSetting", false},
        {512, 1, "FXU SDI\nInterface", false},
        {256, 1, "FXU SDI\nInterface", false},
        {1, 0, "FXU Type\nSetting", true},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        SYS_FmemV6 = c.v6;
        enter(SWRDEV_PAGE);
        const ButtonRecord* b = FindButton(21);
        ASSERT_NE(b, nullptr);
        EXPECT_STREQ(b->caption, c.caption21) << c.type;
        EXPECT_EQ(cut(22), c.editorCut) << c.type;
    }
}

TEST_F(SwrDevicePages, OnType256RemoteAssignShowsPorts3And4AsTheFirstTwo)
{
    SYS_TargetSwrType = 256;
    enter(SWRDEV_REMOTEASSIGN_PAGE);
    for (int id = 17; id <= 22; ++id)
        EXPECT_TRUE(cut(id)) << id;
    EXPECT_STREQ(FindButton(33)->group, "Remote1");
    EXPECT_STREQ(FindButton(52)->group, "Remote2");
    Net_TestReset();
    const ButtonRecord* b = FindButton(36);  // REMOTE3's FXU1, in the group "Remote1"
    // Clicks the middle of the button's rectangle instead of sending its path, so the test goes
    // through the button as placed on the page. The put must name REMOTE3 although the group reads
    // Remote1.
    pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    EXPECT_EQ(sent("put "), (Lines{"put " + RAP + "REMOTE3#FXU1"}));
}

// ---------------------------------------------------------------- AUX Control

TEST_F(SwrDevicePages, AuxControlSubscribesEveryBusAndPortWhileUp)
{
    // EDIT PVW and AUX1 to AUX48 make 49 buses: times four ports that is 196 adds, times the two
    // ports of type 256 it is 98.
    const struct {
        int type;
        size_t adds;
        const char* firstPort;
    } cases[] = {{1, 196, "Remote1"}, {256, 98, "Remote3"}};
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        Net_TestReset();
        enter(SWRDEV_AUXCONTROL_PAGE);
        const Lines adds = sent("add " + AUXP);
        EXPECT_EQ(adds.size(), c.adds) << c.type;
        EXPECT_EQ(adds.front(), "add " + AUXP + "EDIT PVW@" + c.firstPort);
        EXPECT_EQ(adds.back(), "add " + AUXP + "AUX48@Remote4");
        Net_TestReset();
        CreatePage(0x00110000);
        EXPECT_EQ(sent("remove " + AUXP).size(), c.adds) << c.type;
    }
}

TEST_F(SwrDevicePages, AModeGoesToEveryMarkedPortOfTheNowLine)
{
    enter(SWRDEV_AUXCONTROL_PAGE);
    // On this page the knob value is the row itself: row 0 is EDIT PVW, so 5 selects row 5, which
    // is AUX5.
    SendMessage(LMSG_KNOBVAR, 1, 5, 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 5);
    Net_TestReset();
    press(LAUXP + "Control Mode", "Manual");
    EXPECT_TRUE(sent("put ").empty());  // no port marked
    markPorts({"Remote1", "Remote3"});
    EXPECT_TRUE(lit(33));
    EXPECT_TRUE(lit(35));
    EXPECT_FALSE(lit(34));
    // The ports start at column 2, so column 2 is Remote1 and column 3 is Remote2. A mark colours
    // the port's cell in the now line.
    EXPECT_EQ(listStatus(1, 2, 5), LST_YELLOW);
    EXPECT_EQ(listStatus(1, 3, 5), LST_NORMAL);
    Net_TestReset();
    press(LAUXP + "Control Mode", "Manual");
    press(LAUXP + "Control Mode", "Auto");
    EXPECT_EQ(sent("put "), (Lines{"put " + AUXP + "AUX5@Remote1#Manual", "put " + AUXP + "AUX5@Remote3#Manual"}));
    tally(AUXP + "AUX5@Remote1", "Manual");
    tally(AUXP + "AUX5@Remote3", "Manual");
    EXPECT_EQ(cell(1, 2, 5), "Manual");
    EXPECT_EQ(cell(1, 4, 5), "Manual");
    // A second press takes the mark off again.
    markPorts({"Remote3"});
    EXPECT_FALSE(lit(35));
    shootPage("swr_devinterface_auxcontrol.png");
}

TEST_F(SwrDevicePages, EveryModeAMarkedPortHoldsIsLit)
{
    enter(SWRDEV_AUXCONTROL_PAGE);
    tally(AUXP + "AUX5@Remote1", "Enable");
    tally(AUXP + "AUX5@Remote2", "Disable");
    tally(AUXP + "AUX5@Remote3", "Manual");
    SendMessage(LMSG_LISTSEL, 1, 5, 0, 0);
    // Buttons 49, 50 and 51 stand for Enable, Disable and Manual. Remote3 holds Manual but is not
    // marked, so 51 stays off.
    markPorts({"Remote1", "Remote2"});
    EXPECT_EQ(BT_GetStatus(49), BTS_ON);
    EXPECT_EQ(BT_GetStatus(50), BTS_ON);
    EXPECT_EQ(BT_GetStatus(51), BTS_OFF);
    // The marks of the old now line go when it moves.
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    EXPECT_EQ(listStatus(1, 2, 5), LST_NORMAL);
    EXPECT_EQ(listStatus(1, 2, 0), LST_YELLOW);
    EXPECT_EQ(BT_GetStatus(49), BTS_OFF);
}

TEST_F(SwrDevicePages, AuxControlDropsTalliesOutsideItsBusesAndPorts)
{
    enter(SWRDEV_AUXCONTROL_PAGE);
    tally(AUXP + "EDIT PVW@Remote2", "Disable");
    EXPECT_EQ(cell(1, 3, 0), "Disable");
    for (const std::string& bad :
         {AUXP + "AUX49@Remote1", AUXP + "AUX5@Remote5", AUXP + "AUX5@Remote1@x", AUXP + "AUX5", AUXP + "aux5@Remote1"})
        tally(bad, "Manual");
    // The whole table of buses and ports is searched, as a badly parsed path could land in another
    // row or column.
    for (int r = 0; r < SWRDEV_AUXBUSES; ++r)
        for (int c = 2; c < 6; ++c)
            EXPECT_NE(cell(1, c, r), "Manual") << r << " " << c;
}

TEST_F(SwrDevicePages, OnType256TheFirstTwoButtonsAddressPorts3And4)
{
    SYS_TargetSwrType = 256;
    enter(SWRDEV_AUXCONTROL_PAGE);
    EXPECT_TRUE(cut(33));
    EXPECT_TRUE(cut(34));
    EXPECT_STREQ(FindButton(35)->caption, "Remote1");
    EXPECT_STREQ(FindButton(36)->caption, "Remote2");
    EXPECT_EQ(FindButton(35)->x1, 112);
    EXPECT_EQ(FindButton(36)->x1, 210);
    // With two ports shown, port 4 falls in column 3, where type 1 has Remote2; row 2 is AUX2.
    tally(AUXP + "AUX2@Remote4", "Enable");
    EXPECT_EQ(cell(1, 3, 2), "Enable");  // the list's "Remote2"
    SendMessage(LMSG_LISTSEL, 1, 2, 0, 0);
    markPorts({"Remote4"});
    Net_TestReset();
    press(LAUXP + "Control Mode", "Disable");
    EXPECT_EQ(sent("put "), (Lines{"put " + AUXP + "AUX2@Remote4#Disable"}));
    // Remote4 was told Enable and no tally has answered the put, so Enable stays lit: the mode
    // buttons follow tallies, not presses.
    EXPECT_EQ(BT_GetStatus(49), BTS_ON);
    shootPage("swr_devinterface_auxcontrol_256.png");
}

// ---------------------------------------------------------------- FXU Type Setting

TEST_F(SwrDevicePages, TheKeyButtonsServeOneDedicatedAndOneSdiGroup)
{
    enter(SWRDEV_FXUTYPE_PAGE);
    EXPECT_EQ(sent("add " + FXTP + "FXU Assigned Key").size(), 1u);
    const struct {
        const char *fxu1, *fxu2;
        bool grey;
    } cases[] = {{"Dedicated", "SDI", false}, {"SDI", "SDI", true}, {"SDI", "Dedicated", false},
                 {"Dedicated", "Dedicated", true}};
    // The key buttons can be used when one group is Dedicated and the other SDI, in either order.
    // Two equal types grey both.
    for (const auto& c : cases) {
        tally(FXTP + "FXU1 Type", c.fxu1);
        tally(FXTP + "FXU2 Type", c.fxu2);
        EXPECT_EQ(grey(33), c.grey) << c.fxu1 << " " << c.fxu2;
        EXPECT_EQ(grey(34), c.grey) << c.fxu1 << " " << c.fxu2;
    }
    EXPECT_EQ(cell(1, 1, 0), "Dedicated");
    tally(FXTP + "FXU Assigned Key", "Up to 3 Keys");
    EXPECT_TRUE(lit(34));
    Net_TestReset();
    press("LOCAL@FXU Assigned Key per M/E", "Up to 2 Keys");
    EXPECT_EQ(sent("put "), (Lines{"put " + FXTP + "FXU Assigned Key#Up to 2 Keys"}));
    shootPage("swr_devinterface_fxutype.png");
}

TEST_F(SwrDevicePages, WithoutTheNewerFrameMemoryTheKeyButtonsAreCutOff)
{
    // Has to be set before enter: the flag decides both whether the buttons are placed and whether
    // the setting is subscribed.
    SYS_FmemV6 = 0;
    enter(SWRDEV_FXUTYPE_PAGE);
    EXPECT_TRUE(cut(33));
    EXPECT_TRUE(cut(34));
    EXPECT_TRUE(sent("add " + FXTP + "FXU Assigned Key").empty());
}

// ---------------------------------------------------------------- FXU SDI I/F

TEST_F(SwrDevicePages, SdiRowsAreGreyedByModelAndFlagAndThePageStartsOnAUsableRow)
{
    // Index 0 of the two globals governs rows 0 to 11 and index 1 rows 12 to 23, three rows per
    // FXU channel. In these cases flag 0 greys the first two rows of each three, and model 3 or 4
    // the third: flag 0 with model 1 leaves 14, 17, 20 and 23 usable. With no usable row the page
    // starts on row 0.
    const struct {
        int sdi1, model1, sdi2, model2;
        std::vector<int> grey;
        int first;
    } cases[] = {
        {0, 3, 1, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12},
        {1, 4, 0, 1, {2, 5, 8, 11, 12, 13, 15, 16, 18, 19, 21, 22}, 0},
        {0, 3, 0, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}, 0},
    };
    for (const auto& c : cases) {
        GL_FxuSdiIF[0] = c.sdi1;
        GL_FxuModel[0] = c.model1;
        GL_FxuSdiIF[1] = c.sdi2;
        GL_FxuModel[1] = c.model2;
        enter(SWRDEV_FXUSDI_PAGE);
        std::vector<int> grey;
        for (int r = 0; r < SWRDEV_SDI_CHANNELS; ++r)
            if (listStatus(1, 0, r) == LST_GREY) grey.push_back(r);
        EXPECT_EQ(grey, c.grey) << c.sdi1 << c.model1 << c.sdi2 << c.model2;
        EXPECT_EQ(fxusdisel, c.first);
        EXPECT_EQ(LS_GetNowLine(1), c.first);
    }
    // The row is three times the channel, counted from 0, plus its part: 4 * 3 + 0 = 12 is FXU5
    // Video, 7 * 3 + 2 = 23 is FXU8 Ext In.
    EXPECT_EQ(cell(1, 1, 12), "FXU5 Video");
    EXPECT_EQ(cell(1, 1, 23), "FXU8 Ext In");
}

TEST_F(SwrDevicePages, TheChannelsButtonsFollowItsGroup)
{
    GL_FxuSdiIF[0] = 1;
    GL_FxuModel[0] = 2;
    GL_FxuSdiIF[1] = 0;
    GL_FxuModel[1] = 1;
    enter(SWRDEV_FXUSDI_PAGE);
    // Rows 2 and 14 are the third rows of a channel: they offer aux and Set but no re-entry. Row
    // 12 is greyed by its flag, so all three buttons are off.
    const struct {
        int row;
        bool aux, reentry, set;
    } cases[] = {{0, true, true, true}, {2, true, false, true}, {12, false, false, false}, {14, true, false, true}};
    for (const auto& c : cases) {
        // Here the knob counts from 1 and the list from 0, hence row + 1. Row 12 shows that a
        // greyed row can still become the now line.
        SendMessage(LMSG_KNOBVAR, 1, c.row + 1, 0, 0);
        EXPECT_EQ(LS_GetNowLine(1), c.row);
        EXPECT_EQ(!grey(49), c.aux) << c.row;
        EXPECT_EQ(!grey(50), c.reentry) << c.row;
        EXPECT_EQ(!grey(51), c.set) << c.row;
    }
}

TEST_F(SwrDevicePages, SdiSetSendsModeChannelAndSource)
{
    GL_FxuSdiIF[0] = GL_FxuSdiIF[1] = 1;
    GL_FxuModel[0] = GL_FxuModel[1] = 2;
    enter(SWRDEV_FXUSDI_PAGE);
    const Lines adds = sent("add " + SDIP);
    // 24 channels with two modes each give 48 adds. The path is mode@channel, with 0 for aux and 1
    // for re-entry.
    ASSERT_EQ(adds.size(), 48u);
    EXPECT_EQ(adds[0], "add " + SDIP + "0@0");
    EXPECT_EQ(adds[1], "add " + SDIP + "1@0");
    EXPECT_EQ(sent("read Engineering Setup@Panel@Xpt Assign@Source@List").size(), 1u);
    SendMessage(LMSG_KNOBVAR, 1, 13, 0, 0);
    SendMessage(LMSG_KNOBVAR, 2, 7, 0, 0);
    Net_TestReset();
    press("LOCAL@FXU SDI I/F@Set", "*");
    // Changing to re-entry swaps the source list for one of 81 entries, 0 to 80, and starts it at
    // 0, so the 7 chosen for aux is not carried over.
    press("LOCAL@FXU SDI I/F@Select", "1");
    EXPECT_EQ(LS_GetNData(2), 81);
    EXPECT_EQ(fxusdisrcsel, 0);
    SendMessage(LMSG_LISTSEL, 2, 80, 0, 0);
    SendMessage(LMSG_KNOBVAR, 2, 81, 0, 0);  // past the re-entries: kept at 80
    press("LOCAL@FXU SDI I/F@Set", "*");
    EXPECT_EQ(sent("put "), (Lines{"put " + SDIP + "0@12#7", "put " + SDIP + "1@12#80"}));
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(sent("remove " + SDIP).size(), 48u);
}

TEST_F(SwrDevicePages, SdiTalliesFillTheChannelTextsAndBadOnesAreDropped)
{
    SYS_TargetSwrType = 256;
    char* saved = BUS_XptSrc[4];
    BUS_XptSrc[4] = nullptr;  // a name never reported reads as empty
    enter(SWRDEV_FXUSDI_PAGE);
    // Put back straight after entry: the page took the names while it was built, so entry 5 still
    // reads empty below. Re-entry n takes BUS_XptSrc[n - 1], as entry 0 is No Assign.
    BUS_XptSrc[4] = saved;
    EXPECT_EQ(FxuSdiReEntryMax, 49);
    EXPECT_STREQ(FxuSdiReEntry[5].source, "");
    // The cases share one page and run in order. The dropped ones look at cells not told before,
    // so the wanted text is empty; x read as 0 would show No Assign instead.
    const struct {
        std::string path, value;
        int row, column;
        std::string want;
    } cases[] = {
        {SDIP + "1@2", "0", 2, 3, "     --"},
        {SDIP + "1@0", "0", 0, 3, "No Assign"},
        {SDIP + "1@1", "49", 1, 3, "Primary49"},
        {SDIP + "0@3", "48", 3, 2, "Aux48"},
        {SDIP + "0@4", "0", 4, 2, "No Assign"},
        // Dropped: a re-entry past the type's last, aux bus 49, rows 24 and -1, no number.
        {SDIP + "1@5", "50", 5, 3, ""},
        {SDIP + "0@5", "49", 5, 2, ""},
        {SDIP + "0@24", "1", 23, 2, ""},
        {SDIP + "0@-1", "1", 0, 2, ""},
        {SDIP + "0@6", "x", 6, 2, ""},
        {SDIP + "2@6", "1", 6, 2, ""},
    };
    for (const auto& c : cases) {
        tally(c.path, c.value);
        EXPECT_EQ(cell(1, c.column, c.row), c.want) << c.path << "#" << c.value;
    }
    const std::string src = "Engineering Setup@Panel@Xpt Assign@Source@List";
    // Four fields, of which the first is the re-entry and the third its name. The name is cut to
    // 11 characters.
    tally(src, "7,x,CAMERA-SEVEN-LONG,y");
    EXPECT_STREQ(FxuSdiReEntry[7].source, "CAMERA-SEVE");
    for (const char* bad : {"8,x,CAM8", "8,x,CAM8,y,z", "50,x,CAM50,y", "0,x,CAM0,y"})
        tally(src, bad);
    EXPECT_STREQ(FxuSdiReEntry[8].source, BUS_XptSrc[7] ? BUS_XptSrc[7] : "");
    EXPECT_STREQ(FxuSdiReEntry[0].source, "No Assign");
    press("LOCAL@FXU SDI I/F@Select", "1");
    shootPage("swr_devinterface_fxusdi_256.png");
}

// ---------------------------------------------------------------- lock

TEST_F(SwrDevicePages, ALockedPageGreysItsSettings)
{
    const struct {
        PageId page;
        std::vector<int> grey;
    } cases[] = {
        {SWRDEV_REMOTEASSIGN_PAGE, {17, 22, 33, 36, 49, 52}},
        {SWRDEV_AUXCONTROL_PAGE, {33, 36, 49, 51}},
        {SWRDEV_FXUSDI_PAGE, {49, 50, 51}},
    };
    for (const auto& c : cases) {
        // lock comes before enter. After the checks the page is closed and the lock cleared, so
        // each round starts unlocked.
        lock(c.page);
        enter(c.page);
        for (int id : c.grey)
            EXPECT_TRUE(grey(id)) << std::hex << c.page << std::dec << " " << id;
        EngSetupTest_CloseAll();
        SetupLock.enabled = 0;
    }
    // Editor I/F and FXU Type Setting have no entry of their own: a lock left on the last
    // lockable page shown does not reach them.
    for (PageId page : {SWRDEV_EDITORIF_PAGE, SWRDEV_FXUTYPE_PAGE}) {
        lock(SWRDEV_AUXCONTROL_PAGE);
        enter(SWRDEV_AUXCONTROL_PAGE);
        // The other page is entered over the locked AUX Control page, and the pass gives it a
        // cycle in which a lock left behind could grey its buttons.
        enter(page);
        h_.pass(1);
        EXPECT_FALSE(grey(49) || grey(50)) << std::hex << page;
        EXPECT_FALSE(grey(17)) << std::hex << page;
        EngSetupTest_CloseAll();
        SetupLock.enabled = 0;
    }
}

TEST_F(SwrDevicePages, PicturesOfThePages)
{
    for (int type : {1, 256, 512}) {
        SYS_TargetSwrType = type;
        enter(SWRDEV_PAGE);
        tally(RAP + "REMOTE3", "AUX");
        tally(RAP + "REMOTE4", "FXU2");
        h_.pass(2);
        shootPage("swr_devinterface_" + std::to_string(type) + ".png");
        enter(SWRDEV_REMOTEASSIGN_PAGE);
        h_.pass(2);
        shootPage("swr_devinterface_remote_" + std::to_string(type) + ".png");
    }
    // Written before enter, since the rows are greyed from these values on entry.
    GL_FxuSdiIF[0] = 1;
    GL_FxuModel[0] = 4;
    GL_FxuSdiIF[1] = 0;
    GL_FxuModel[1] = 2;
    SYS_TargetSwrType = 1;
    enter(SWRDEV_FXUSDI_PAGE);
    tally(SDIP + "0@0", "5");
    tally(SDIP + "1@0", "12");
    h_.pass(2);
    shootPage("swr_devinterface_fxusdi.png");
    enter(SWRDEV_EDITORIF_PAGE);
    // The Editor IF setting is told under Switcher@Config, not under the Device Interface path.
    tally("Engineering Setup@Switcher@Config@Editor IF", "QLX-9444");
    h_.pass(2);
    shootPage("swr_devinterface_editorif.png");
}

}  // namespace
