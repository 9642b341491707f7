// The DCU Serial Port Assign page: which DCU ports it lists (active, handed to this panel), the
// tallies it ignores, the device, file-list and editor lines its buttons send by device type,
// the older board without the editor, and the page drawn whole.
#include "pages/pnlsetup/dcuserial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/setupmenu.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/pagegroups.h"
#include "pages/pnlsetup/devinterface.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

// The DCU paths number their ports from 1 to 30. Paths under kPanel number both DCUs' ports in one
// run from 0 to 59, so port 1 of DCU1 is panel port 0.
const std::string kDcu1 = "Engineering Setup@DCU1@Serial Port Assign@";
const std::string kDcu2 = "Engineering Setup@DCU2@Serial Port Assign@";
const std::string kPanel = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@";
const std::string kLocal = "LOCAL@" + kPanel;
using Lines = std::vector<std::string>;

// Plays both sides of the page: tally() feeds it what the system reports, press() and touch()
// stand in for the operator, and puts() collects what it sends in return.
class PnlDcuSerialPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        // Each group ends in a PAGE_END row, which stops the copy and is not copied itself.
        for (const PageRecord* group : {PageRows_PnlDevInterface, PageRows_PnlDcuSerial})
            for (const PageRecord* r = group; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        keep(SetupLock, SYS_RefPnlType, SYS_MyPnl);
        // Type 2 is a board that has the editor, and panel 1 is the one the "SCU1" tallies hand
        // ports to. A test of another board changes the type before enter().
        SYS_RefPnlType = 2;
        SYS_MyPnl = 1;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
    }
    // Ports all active; the given ports handed to SCU1 with their types and names.
    static void ports(const std::string& dcu, std::initializer_list<std::pair<int, const char*>> typed)
    {
        // One flag for each of the DCU's 30 ports, comma separated; a shorter list is ignored by
        // the page.
        std::string active;
        for (int i = 0; i < 30; ++i)
            active += i ? ",1" : "1";
        tally((dcu + "Active Status").c_str(), active.c_str());
        for (const auto& [n, type] : typed) {
            tally((dcu + "Device Type Set@" + std::to_string(n)).c_str(), type);
            tally((dcu + "Name Set@" + std::to_string(n)).c_str(), (std::string("PORT ") + std::to_string(n)).c_str());
            tally((dcu + "SCU Select@" + std::to_string(n)).c_str(), "SCU1");
        }
    }
    static void press(const std::string& suffix, const char* value)
    {
        // The message carries only the string's address, so the path is held in a local that lives
        // past the call.
        const std::string path = kLocal + suffix;
        SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg)value, 0, 0);
    }
    static void touch(int row)
    {
        // The list's current row is moved first, then the selection is reported, so both agree on
        // the row the buttons act for.
        LS_SetNowLine(1, row);
        SendMessage(LMSG_LISTSEL, 1, row, 0, 0);
    }
    static std::string cell(int column, int row)
    {
        // A null cell becomes visible text, since building a std::string from a null pointer is
        // undefined.
        const char* t = LS_GetData(1, column, row);
        return t ? t : "(null)";
    }
    // True for disabled only: a button cut off on the older board does not count as grey.
    static bool grey(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
    static Lines puts()
    {
        Lines out;
        for (const std::string& l : EngSetupTest_Lines())
            if (l.rfind("put " + kPanel, 0) == 0)
                out.push_back(l.substr(4 + kPanel.size()));
        // Emptying the queue makes each call return only the lines sent since the last one. The 4
        // above is the length of "put ".
        Net_TestReset();
        return out;
    }
};

TEST_F(PnlDcuSerialPage, ListsTheActivePortsHandedToThisPanel)
{
    enter(DCUSERIAL_PAGE);
    // DCU2 is reported first, yet its port is expected in the second row: rows follow port order,
    // not the order of arrival.
    ports(kDcu2, {{10, "DDR VDCP"}});
    ports(kDcu1, {{1, "VTR"}});
    tally((kDcu1 + "SCU Select@2").c_str(), "SCU2");  // another panel's
    tally((kDcu1 + "SCU Select@3").c_str(), "No Assign");
    ASSERT_EQ(DcuSerial_NowPortCount, 2);
    EXPECT_EQ(cell(1, 0), "1-2.1");
    EXPECT_EQ(cell(1, 1), "2-3.4");  // DCU2, slot 3, port 4: panel port 39
    EXPECT_EQ(DCUSerialPort[1].dcu * 30 + DCUSerialPort[1].port, 39);
    EXPECT_EQ(cell(2, 1), "DDR VDCP");
    EXPECT_EQ(cell(3, 1), "PORT 10");
    // A port that goes inactive leaves the list.
    std::string active = "0";
    for (int i = 1; i < 30; ++i)
        active += ",1";
    // Only DCU1's first flag is 0, so its port 1 drops out and DCU2's port 10 moves up to row 0.
    tally((kDcu1 + "Active Status").c_str(), active.c_str());
    EXPECT_EQ(DcuSerial_NowPortCount, 1);
    // Tallies that do not read change nothing.
    for (const auto& [path, value] :
         std::vector<std::pair<std::string, std::string>>{{kDcu2 + "Active Status", "1,1,1"},
                                                          {kDcu2 + "SCU Select@31", "SCU1"},
                                                          {kDcu2 + "SCU Select@0", "SCU1"},
                                                          {kDcu2 + "SCU Select@10", "SCU9"},
                                                          {kPanel + "60@Device Assign", "3"},
                                                          {kPanel + "39@Device Assign", "12"}}) {
        tally(path.c_str(), value.c_str());
        EXPECT_EQ(DcuSerial_NowPortCount, 1) << path;
        EXPECT_EQ(cell(4, 0), " ") << path;
    }
}

TEST_F(PnlDcuSerialPage, ButtonsSendByDeviceType)
{
    enter(DCUSERIAL_PAGE);
    // These become panel ports 0 to 3 in rows 0 to 3, so here the row number equals the number
    // that starts each sent line.
    ports(kDcu1, {{1, "DDR VDCP"}, {2, "P-Bus"}, {3, "VTR"}, {4, "Mixer ESAM-II"}});
    ASSERT_EQ(DcuSerial_NowPortCount, 4);
    Net_TestReset();
    // DDR VDCP without a device: Same File List Set sends nothing; DEV3 sends its index.
    touch(0);
    EXPECT_FALSE(grey(49));
    press("Same File List Set", "*");
    press("Device Assign", "DEV3");
    EXPECT_EQ(puts(), (Lines{"0@Device Assign#2"}));
    tally((kPanel + "0@Device Assign").c_str(), "2");
    EXPECT_EQ(cell(4, 0), "DEV3");
    press("Device Assign", "DEV3");  // the lit button releases it
    // Knob 2 at 5 is sent as file list 4, counted from zero. No tally has confirmed the release,
    // so DEV3 still stands and the set goes out.
    SendMessage(LMSG_KNOBVAR, 2, 5, 0, 0);
    press("Same File List Set", "*");
    press("Plug-in Editor", "*");
    EXPECT_EQ(puts(), (Lines{"0@Device Assign#No Assign", "0@Same File List Set#4", "0@Plug-in Editor Enbl#true"}));
    tally((kPanel + "0@Plug-in Editor Enbl").c_str(), "true");
    EXPECT_EQ(cell(5, 0), "Enbl");
    // With "true" tallied, the same button now sends the opposite.
    press("Plug-in Editor", "*");
    EXPECT_EQ(puts(), (Lines{"0@Plug-in Editor Enbl#false"}));
    // P-Bus: no device number, no editor.
    touch(1);
    press("Device Assign", "DEV1");
    EXPECT_EQ(puts(), Lines{});
    EXPECT_TRUE(grey(49));
    EXPECT_TRUE(grey(50));
    // VTR: a device number, no file list.
    touch(2);
    EXPECT_TRUE(grey(49));
    EXPECT_FALSE(grey(50));
    press("Device Assign", "DEV12");
    EXPECT_EQ(puts(), (Lines{"2@Device Assign#11"}));
    // Mixer: the editor column shows "Enbl" in grey.
    EXPECT_EQ(cell(5, 3), "Enbl");
    touch(3);
    EXPECT_TRUE(grey(50));
}

TEST_F(PnlDcuSerialPage, OlderBoardHasNoEditor)
{
    SYS_RefPnlType = 1;
    enter(DCUSERIAL_PAGE);
    EXPECT_EQ(BT_GetVisible(50), BTE_CUTOFF);
    ports(kDcu1, {{1, "VTR"}});
    EXPECT_EQ(cell(5, 0), " ");  // the file list column
}

TEST_F(PnlDcuSerialPage, SubscribesEveryPortOnEntryAndLeavesThemOnExit)
{
    enter(DCUSERIAL_PAGE);
    Lines l = EngSetupTest_Lines();
    size_t adds = 0;
    for (const std::string& s : l)
        adds += s.rfind("add ", 0) == 0 && (s.find("Serial Port Assign@") != std::string::npos);
    // Sixty DCU ports (two DCUs of 30) and sixty panel ports, with three subscriptions each, make
    // 360. The search text also occurs inside "DCU Serial Port Assign@", so one count covers both
    // kinds.
    EXPECT_EQ(adds, 3u * 60 + 3u * 60);
    EXPECT_NE(std::find(l.begin(), l.end(), "read Engineering Setup@DCU2@Serial Port Assign@Active Status"), l.end());
    // 59 is the last panel port: port 30 of DCU2, 1 * 30 + 29.
    EXPECT_NE(std::find(l.begin(), l.end(), "add " + kPanel + "59@Plug-in Editor Enbl"), l.end());
}

TEST_F(PnlDcuSerialPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    enter(DCUSERIAL_PAGE);
    ports(kDcu1, {{1, "DDR VDCP"}, {2, "P-Bus"}, {3, "VTR"}, {4, "Mixer ESAM-II"}});
    ports(kDcu2, {{10, "DDR ZD9P"}});
    // Values count from zero: device 2 draws as DEV3 and 11 as DEV12. Row 0 gets all three
    // settings and is then selected, so the picture includes a fully set port.
    tally((kPanel + "0@Device Assign").c_str(), "2");
    tally((kPanel + "0@Same File List Set").c_str(), "4");
    tally((kPanel + "0@Plug-in Editor Enbl").c_str(), "true");
    tally((kPanel + "2@Device Assign").c_str(), "11");
    touch(0);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/pnlsetup/data/dcuserial.png", 0, 0, 800, 600,
                                         "KW4_DCUSERIAL_WRITE_REFERENCE"),
              0);
}

}  // namespace
