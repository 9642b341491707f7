// The DCU Serial Port Assign page: the ports it lists by active status, the tallies it ignores,
// the lines its buttons send for the now port, the name filter, the jump to the port's setting
// page, its subscriptions, and the page drawn whole.
#include "pages/dcusetup/serial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/globals.h"
#include "base/setupmenu.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "tables/pagetable.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;
using namespace DcuSetup;

namespace {

const std::string kDcu1 = "Engineering Setup@DCU1@Serial Port Assign@";
const std::string kDcu2 = "Engineering Setup@DCU2@Serial Port Assign@";
const std::string kLocal = "LOCAL@Engineering Setup@DCU@Serial Port Assign@";
using Lines = std::vector<std::string>;

// "1,1,0,0,255,0,..." style: the given ports' status, 0 for the rest, count fields.
std::string statusOf(std::initializer_list<std::pair<int, int>> ports, int count = 30)
{
    std::vector<int> s(count, 0);
    for (const auto& [port, v] : ports)
        s[port - 1] = v;
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + std::to_string(s[i]);
    return out;
}

class DcuSerialPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* r = PageRows_DcuSerial; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        keep(SetupLock);
        Serial_NowDCU = 0;
        Serial_NowPortAssign[0] = Serial_NowPortAssign[1] = 0;
    }
    void TearDown() override
    {
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
        Serial_NowDCU = 0;
    }
    // Enters the page with no port listed on either unit (the list copies outlive the page).
    void enterEmpty()
    {
        enter(DCUSETUP_SERIAL_PAGE);
        tally(kDcu1 + "Active Status", statusOf({}));
        tally(kDcu2 + "Active Status", statusOf({}));
        Net_TestReset();
    }
    static void press(const std::string& suffix, const std::string& value) { PageFixture::press(kLocal + suffix, value); }
    static void touch(int list, int row) { touchRow(list, row); }
    static void turn(int knob, int value) { SendMessage(LMSG_KNOBVAR, knob, value, 0, 0); }
    static std::string cell(int column, int row)
    {
        const char* t = LS_GetData(1, column, row);
        return t ? t : "(null)";
    }
    static std::string line(int row)
    {
        std::string s;
        for (int c = 0; c < 5; ++c)
            s += (c ? "|" : "") + cell(c, row);
        return s;
    }
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if ((Knob[i].id & 15) == id)
                return &Knob[i];
        return nullptr;
    }
    static Lines sent()
    {
        Lines out = EngSetupTest_Lines();
        Net_TestReset();
        return out;
    }
    // Ports of a DCU with their type, SCU ("SCU1".. or "No Assign") and name.
    static void port(const std::string& dcu, int n, const char* type, const char* scu, const char* name)
    {
        tally(dcu + "Device Type Set@" + std::to_string(n), type);
        tally(dcu + "SCU Select@" + std::to_string(n), scu);
        tally(dcu + "Name Set@" + std::to_string(n), name);
    }
};

TEST_F(DcuSerialPage, ListsThePortsTheActiveStatusNames)
{
    enterEmpty();
    port(kDcu1, 5, "VTR", "SCU2", "VTR A");
    tally(kDcu1 + "Active Status", statusOf({{1, 1}, {2, 1}, {5, 255}}));
    ASSERT_EQ(Serial_NowListCount[0], 3);
    EXPECT_EQ(line(0), "1|2-1|No Assign| | ");
    EXPECT_EQ(line(1), "2|2-2|No Assign| | ");
    EXPECT_EQ(line(2), "3|2-5|VTR|VTR A|2");
    EXPECT_EQ(line(3), " | | | | ");
    ASSERT_TRUE(knob(1));
    EXPECT_EQ(knob(1)->min, 1);
    EXPECT_EQ(knob(1)->max, 3);
    // Status lines of another length, paths of another shape, ports out of range, another unit:
    // nothing changes.
    for (const auto& [path, value] : std::vector<std::pair<std::string, std::string>>{
             {kDcu1 + "Active Status", statusOf({{3, 1}}, 29)},
             {kDcu1 + "Active Status", statusOf({{3, 1}}, 31)},
             {kDcu1 + "Name Set@31", "X"},
             {kDcu1 + "Name Set@0", "X"},
             {kDcu1 + "SCU Select@1", "SCU4"},
             {kDcu1 + "DDR VDCP@1@DDR Type", "Player"},
             {"Engineering Setup@DCU3@Serial Port Assign@Name Set@1", "X"},
         }) {
        tally(path, value);
        EXPECT_EQ(Serial_NowListCount[0], 3) << path;
        EXPECT_EQ(line(0), "1|2-1|No Assign| | ") << path;
    }
    // A second status listing fewer ports than the now line puts it on the first line.
    touch(1, 2);
    EXPECT_EQ(Serial_NowPortAssign[0], 2);
    tally(kDcu1 + "Active Status", statusOf({{1, 1}, {2, 1}}));
    EXPECT_EQ(Serial_NowPortAssign[0], 0);
    // A DCU2 tally while DCU1 is shown changes DCU2's tables only; switching shows them.
    tally(kDcu2 + "Active Status", statusOf({{30, 1}}));
    port(kDcu2, 30, "DDR ZD9P", "SCU3", "ZD9P");
    EXPECT_EQ(line(0), "1|2-1|No Assign| | ");
    press("DCU Select", "DCU2");
    EXPECT_EQ(line(0), "1|6-6|DDR ZD9P|ZD9P|3");
    EXPECT_EQ(BT_GetOnOff(34), 1);
    EXPECT_EQ(BT_GetOnOff(37), 1);
}

TEST_F(DcuSerialPage, ButtonsSendForTheNowPort)
{
    enterEmpty();
    tally(kDcu2 + "Active Status", statusOf({{1, 1}, {4, 1}, {9, 1}}));
    port(kDcu2, 1, "P-Bus", "No Assign", "PB");
    port(kDcu2, 4, "DDR ZD9P", "SCU2", "ZD");
    port(kDcu2, 9, "Mixer ESAM-II", "SCU3", "MX");
    press("DCU Select", "DCU2");
    const std::string p = "put " + kDcu2;
    const struct {
        int line;
        const char* button;
        const char* value;
        Lines want;
    } cases[] = {
        {1, "SCU Select", "SCU2", {p + "SCU Select@4#No Assign"}},  // the press unassigns
        {1, "SCU Select", "SCU1", {p + "SCU Select@4#SCU1"}},
        {0, "SCU Select", "SCU9", {}},
        {1, "Name@Clear", "*", {p + "Name Clear#4"}},
        {2, "Clear", "*", {p + "Device Type Set@9#No Assign", p + "SCU Select@9#No Assign", p + "Name Clear#9"}},
    };
    Net_TestReset();
    for (const auto& c : cases) {
        touch(1, c.line);
        press(c.button, c.value);
        EXPECT_EQ(sent(), c.want) << c.button << " on line " << c.line;
    }
    // Device Type Set sends the now type of list 2; a list selection follows the port's type.
    touch(1, 1);
    EXPECT_EQ(Serial_NowDeviceType, 3);
    touch(2, 6);
    press("Device Type Set", "*");
    EXPECT_EQ(sent(), Lines{p + "Device Type Set@4#DDR Odetics"});
    // A touch past the listed ports leaves the now line where it was.
    touch(1, 5);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    // A unit without listed ports: the buttons send nothing.
    press("DCU Select", "DCU1");
    Net_TestReset();
    press("Name@Clear", "*");
    press("Clear", "*");
    press("SCU Select", "SCU1");
    press("Device Type Set", "*");
    EXPECT_EQ(sent(), Lines{});
    press("DCU Select", "DCU2");
    // The Port No knob lights the SCU as a row selection does.
    turn(1, 3);
    EXPECT_EQ(Serial_NowPortAssign[1], 2);
    EXPECT_EQ(BT_GetOnOff(37), 1);
    EXPECT_EQ(BT_GetOnOff(36), 0);
    turn(1, 2);
    EXPECT_EQ(BT_GetOnOff(36), 1);
}

// The type chosen in list 2 waits for Device Type Set through every tally that leaves the now
// port and its type as they were (the page's own reads answered late, other ports, names);
// only a new type of the now port replaces it.
TEST_F(DcuSerialPage, AChosenTypeOutlivesTalliesThatLeaveTheNowPortsTypeAlone)
{
    const struct {
        std::string path;
        const char* value;
        const char* sent;  // the type Device Type Set sends after the tally
    } cases[] = {
        {kDcu2 + "Device Type Set@9", "VTR", "DDR Odetics"},
        {kDcu2 + "Device Type Set@4", "DDR ZD9P", "DDR Odetics"},  // a read answered again
        {kDcu2 + "Name Set@4", "ZZ", "DDR Odetics"},
        {kDcu2 + "SCU Select@4", "SCU1", "DDR Odetics"},
        {kDcu2 + "Active Status", nullptr, "DDR Odetics"},
        {kDcu1 + "Device Type Set@4", "VTR", "DDR Odetics"},
        {kDcu2 + "Device Type Set@4", "VTR", "VTR"},  // another panel's change
    };
    for (const auto& c : cases) {
        enterEmpty();
        const std::string status = statusOf({{4, 1}, {9, 1}});
        tally(kDcu2 + "Active Status", status);
        port(kDcu2, 4, "DDR ZD9P", "SCU2", "ZD");
        port(kDcu2, 9, "Mixer ESAM-II", "SCU3", "MX");
        press("DCU Select", "DCU2");
        touch(1, 0);
        touch(2, 6);
        tally(c.path, c.value ? c.value : status.c_str());
        Net_TestReset();
        press("Device Type Set", "*");
        EXPECT_EQ(sent(), Lines{"put " + kDcu2 + "Device Type Set@4#" + c.sent}) << c.path;
        EXPECT_EQ(LS_GetNowLine(2), Serial_NowDeviceType) << c.path;
    }
    // Another row of list 1 shows that port's type again.
    touch(1, 1);
    EXPECT_EQ(Serial_NowDeviceType, 8);
}

TEST_F(DcuSerialPage, PortSettingOpensTheTypesPage)
{
    enterEmpty();
    tally(kDcu1 + "Active Status", statusOf({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}));
    port(kDcu1, 1, "DDR ZD9P", "No Assign", "A");
    port(kDcu1, 2, "P-Bus", "No Assign", "B");
    port(kDcu1, 3, "P-Bus", "SCU1", "C");
    port(kDcu1, 4, "AS ES-BUS", "SCU1", "D");
    port(kDcu1, 5, "Simple VDCP", "No Assign", "E");
    const struct {
        int line;
        bool enabled;
        PageId page;
    } cases[] = {{0, true, 0x73550003}, {1, true, 0}, {2, true, 0x73550001}, {3, false, 0}, {4, true, 0x73550006}};
    for (const auto& c : cases) {
        touch(1, c.line);
        EXPECT_EQ(BT_GetVisible(52) == BTE_ENABLED, c.enabled) << c.line;
        GL_CreatePage = 0;
        press("Port Setting", "*");
        EXPECT_EQ(GL_CreatePage, c.page) << c.line;
    }
    GL_CreatePage = 0;
}

// Every page Port Setting can open is a page of the program or one known not to be built yet.
TEST(DcuSerialTypes, EveryTypesSettingPageIsKnown)
{
    PageId bad = 0;
    const int rows = PageTable_Assemble(&bad);
    ASSERT_GE(rows, 1);
    int pages = 0;
    for (const char* type : DeviceTypelist) {
        const PageId page = (PageId)DeviceTypePage(type, true);
        if (!page)
            continue;
        ++pages;
        bool known = false;
        for (int i = 0; i < rows; ++i)
            known = known || PageTable[i].id == page;
        for (const PageId* n = PageTable_NotYetBuilt; *n; ++n)
            known = known || *n == page;
        EXPECT_TRUE(known) << type;
    }
    EXPECT_EQ(pages, 7);
    EXPECT_EQ(DeviceTypePage("P-Bus", false), 0);
}

TEST(DcuSerialNames, TypedNamesKeepPrintableCharactersOnly)
{
    const struct {
        const char* typed;
        const char* want;
    } cases[] = {
        {"  VTR A  ", "VTR A"},
        {"A\rput X#1", "Aput X#1"},
        {"A\nB\tC\x7F" "D", "ABCD"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {"    ", ""},
        {"", ""},
        {"\t\tname\r\n", "name"},
    };
    for (const auto& c : cases) {
        char out[DCUSETUP_NAME_CHARS + 1];
        NameFilter(c.typed, out, DCUSETUP_NAME_CHARS);
        EXPECT_STREQ(out, c.want) << c.typed;
    }
}

TEST_F(DcuSerialPage, SubscribesOnEntryAndRemovesTheSameOnLeaving)
{
    enter(DCUSETUP_SERIAL_PAGE);
    std::vector<std::string> reads, adds, removes;
    for (const std::string& l : sent()) {
        if (l.rfind("read Engineering Setup@DCU", 0) == 0)
            reads.push_back(l.substr(5));
        if (l.rfind("add Engineering Setup@DCU", 0) == 0)
            adds.push_back(l.substr(4));
    }
    EXPECT_EQ(reads, (Lines{kDcu1 + "Active Status", kDcu2 + "Active Status"}));
    EXPECT_EQ(adds.size(), 180u);
    EXPECT_EQ(adds.front(), kDcu1 + "SCU Select@1");
    EXPECT_EQ(adds.back(), kDcu2 + "Name Set@30");
    ASSERT_EQ(CreatePage(0x00110000), 0);
    h_.pass();
    for (const std::string& l : sent())
        if (l.rfind("remove Engineering Setup@DCU", 0) == 0)
            removes.push_back(l.substr(7));
    EXPECT_EQ(removes, adds);
}

TEST_F(DcuSerialPage, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    enterEmpty();
    tally(kDcu1 + "Active Status", statusOf({{1, 1}, {2, 1}, {5, 255}, {7, 1}}));
    port(kDcu1, 1, "VTR", "SCU1", "VTR A");
    port(kDcu1, 2, "P-Bus", "SCU2", "PBUS 1");
    port(kDcu1, 5, "DDR ZD9P", "SCU2", "DDR-A");
    port(kDcu1, 7, "Mixer ESAM-II", "No Assign", "MIXER");
    touch(1, 2);
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/dcusetup/data/serial.png", 0, 0, 800, 600,
                                         "KW4_DCUSETUP_WRITE_REFERENCE"),
              0);
}

}  // namespace
