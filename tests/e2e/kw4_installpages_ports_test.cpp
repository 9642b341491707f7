// The Install/Unit Config group against the real daemon, procsim and the file-access helper's
// stand-in: the page opened by its number fetches the units' version files through the file
// engine and shows them; a PUT package found on the USB medium and installed from the Install
// page lands at each of my switchers, and a control-panel package's programs at the panel's
// data-LAN host; the date set on the Maintenance page reaches every unit of my connection, and
// Unit Config's Execute my switcher. No host tool runs but the stand-ins.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/pagelookup.h"
#include "app/startup.h"
#include "base/device.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "e2e/kw4_daemon_fixture.h"
#include "support/buttons.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "pages/syssetup/install.h"
#include "pages/syssetup/maintenance.h"
#include "pages/syssetup/unitconfig.h"
#include "util/runner.h"
#include "widgets/ls.h"

using namespace kw4road;

namespace {

class Kw4InstallPages : public Kw4DaemonTest {
protected:
    void SetUp() override
    {
        // The roads' reads of the installation fill kw4's device model: later tests start from
        // what was there before.
        devices_ = road::DeviceModelSnapshot::now();
        Kw4DaemonTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const PageRecord* rows : {PageRows_Install, PageRows_UnitConfig, PageRows_Maintenance, PageRows_EngSetupFrame})
            for (const PageRecord* r = rows; r->id != PAGE_END; ++r)
                rows_.push_back(*r);
        rows_.insert(rows_.end(), table_.begin(), table_.end());
        Page_SetTable(rows_.data());
        h_.root().mkdir("/tmp");
        memcpy(savedImport_, GL_ImportDataPath, sizeof savedImport_);
        Err_Clear();
    }
    void TearDown() override
    {
        FakeClock::onDelay = nullptr;
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        if (GetWindow())
            CloseWindow();
        Kw4DaemonTest::TearDown();
        memcpy(GL_ImportDataPath, savedImport_, sizeof savedImport_);
        InstallMax = 0;
        InstallSelect = -1;
        Err_Clear();
        devices_.restore();
    }
    // The panel's start played and the installation read from the daemon: my first switcher
    // known.
    void started()
    {
        ASSERT_NO_FATAL_FAILURE(readInstallation());
        pump([] { return false; }, 300);
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
    }
    // The installation as the daemon reports it (my units from the panel assignment), read as
    // the program reads it when it links, with effects units 1 and 2 in my connection.
    void readInstallation()
    {
        ASSERT_EQ(ctl_.send(road::kFxuRoadUnits, road::kFxuRoadUnitsAnswer), road::kFxuRoadUnitsAnswer);
        InitialCommand0();
        ASSERT_TRUE(pump([] { return SYS_PnlAssign[SYS_MyPnl][0] > 0 && SYS_MySwrMax > 0 && SYS_MyFxuMax > 0; }))
            << "switchers " << SYS_MySwrMax << " units " << SYS_MyFxuMax;
        // The daemon hands a panel program to the panel's data-LAN host, which it learns from
        // the panel's address report.
        ASSERT_TRUE(pump([this] { return log().find("the panel's data-LAN host is [") != std::string::npos; }))
            << log();
    }
    // The packages on the USB medium (each a folder below it with its install.cfg and files, as
    // name / content pairs) listed by the Install page's search; the page opened on them.
    void packagesOnTheMedium(const std::vector<std::pair<std::string, std::string>>& files, const std::string& cfgs)
    {
        TestRoot& root = h_.root();
        for (const auto& f : files)
            root.write("/mnt/usb/usb0/" + f.first, f.second);
        root.installTool("/usr/bin/find");
        root.installTool("/bin/sync");
        root.answer("find", 0, cfgs);
        qlx_strncpy(GL_ImportDataPath, "/mnt/usb/usb0/", sizeof GL_ImportDataPath);
        ASSERT_EQ(CreatePage(0x73160005), 0);
        h_.pass(5);
    }
    // The selected package installed from the Install page, Yes to the question, until the
    // outcome's box shows; its text.
    std::string installSelected()
    {
        // A pane the daemon's start left open would take the touch.
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Engineering Setup@System@Install@Install@Execute", (MsgArg) "*", 0, 0);
        if (GetWindow() != WIN_MBOXYESNO)
            return "no question";
        int x, y;
        if (!FindWindowKey("Yes", &x, &y))
            return "no Yes";
        h_.pass(20, 10);
        // The installer's waits for the daemon's results count kw4's clock, which here moves
        // only by them: each poll step takes its own time for real, so the wait lasts until the
        // daemon's answer comes however loaded the machine is (its bound, 300 s, as in the
        // program); the longer fixed waits between steps pass at once. The install runs from
        // the passes after the touch: the real poll steps last until its outcome shows.
        FakeClock::onDelay = [](uint32_t ms) {
            if (ms <= kPollMs)
                usleep(ms * 1000);
        };
        Kw4Harness::mouseDown(x, y);
        Kw4Harness::mouseUp(x, y);
        h_.pass(5, 10);
        pump([] { return GetWindow() == WIN_MBOX && !strstr(Window_BoxText(), "Target:"); });
        FakeClock::onDelay = nullptr;
        std::string errors;
        for (int i = 0; i < Err_GetMax(); ++i)
            errors += std::string("\n") + Err_GetText(i);
        return (GetWindow() ? Window_BoxText() : "") + errors;
    }
    // No host tool but the stand-ins of the search and the sync ran since call `from`.
    void onlyStandInsRan(size_t from)
    {
        const std::vector<std::string> calls = h_.root().calls();
        for (size_t i = from; i < calls.size(); ++i)
            for (const char* tool : {"mount", "sfdisk", "mkfs", "hwclock", "reboot", "rpm", "date "})
                EXPECT_EQ(calls[i].find(tool), std::string::npos) << calls[i];
    }
    int row(const char* name)
    {
        for (int r = 0; r < InstallMax; ++r)
            if (strcmp(Install[r].name, name) == 0)
                return r;
        return -1;
    }
    // The items procsim received whose first byte is the unit's host, in arrival order.
    static std::vector<std::string> itemsOf(const std::string& received, const std::string& kindAndHost)
    {
        std::vector<std::string> out;
        std::istringstream in(received);
        for (std::string l; std::getline(in, l);)
            if (l.rfind(kindAndHost + " ", 0) == 0)
                out.push_back(l);
        return out;
    }
    static constexpr uint32_t kPollMs = 10;
    std::vector<PageRecord> rows_;
    char savedImport_[256];
    road::DeviceModelSnapshot devices_;
};

TEST_F(Kw4InstallPages, ThePageRequestFetchesTheVersionFilesOfTheUnits)
{
    ASSERT_NO_FATAL_FAILURE(started());
    ASSERT_NO_FATAL_FAILURE(readInstallation());
    const std::string swr = DEV_MySwr[0]->id, swrName = DEV_MySwr[0]->name;
    const std::string fxu = DEV_MyFxu[0]->id, fxuName = DEV_MyFxu[0]->name;
    h_.root().write("/.hosts/" + swr + "/VERSION.DAT", "Version 5.42 (Dec.1.2026)\nBoot ROM : 1.20\n");
    h_.root().write("/.hosts/" + fxu + "/VERSION.DAT", "Version 2.05 (Sep.9.2026)\n");
    SendDummyTally("Page#7316.00");
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73160000u; })) << std::hex << GL_NowPage;
    const int s = row(swrName.c_str()), f = row(fxuName.c_str());
    ASSERT_GE(s, 0);
    ASSERT_GE(f, 0) << fxuName;
    ASSERT_TRUE(pump([&] { return Install[s].info[0] && Install[f].info[0]; }))
        << "[" << Install[s].info << "] [" << Install[f].info << "]\n" << sentText() << log();
    EXPECT_STREQ(Install[s].info, "Version 5.42 (Dec.1.2026)");
    EXPECT_STREQ(Install[f].info, "Version 2.05 (Sep.9.2026)");
    EXPECT_STREQ(LS_GetData(1, 1, s), "Version 5.42 (Dec.1.2026)");
    EXPECT_STREQ(LS_GetData(1, 1, f), "Version 2.05 (Sep.9.2026)");
    EXPECT_NE(sentAt("put File@Transfer@Transfer#L"), std::string::npos);
    for (const auto& u : {std::make_pair(swr, swrName), std::make_pair(fxu, fxuName)})
        EXPECT_NE(sentText().find(u.first + ":VERSION.DAT,MYHOST:/var/tmp/version/" + u.second), std::string::npos)
            << sentText();
    // The fetched copies stay in the owner-only folder.
    EXPECT_TRUE(h_.root().exists("/var/tmp/version/" + swrName));
    EXPECT_TRUE(h_.root().exists("/var/tmp/version/" + fxuName));
}

TEST_F(Kw4InstallPages, APackageInstalledFromTheInstallPageLandsOnTheSwitcher)
{
    ASSERT_NO_FATAL_FAILURE(started());
    ASSERT_NO_FATAL_FAILURE(readInstallation());
    TestRoot& root = h_.root();
    const size_t before = root.calls().size();
    ASSERT_NO_FATAL_FAILURE(packagesOnTheMedium({{"pkg/install.cfg", "TITLE switcher data Upgrade\nVERSION V5.43\n"
                                                                     "TARGET SWR\nPUT a.dat /usr/local/zelk/a.dat\n"},
                                                 {"pkg/a.dat", "package data"}},
                                                "/mnt/usb/usb0/pkg/install.cfg\n"));
    ASSERT_EQ(PackageMax, 1);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "SWR");
    LS_SetSelected(1, 0, 1);
    const std::string outcome = installSelected();
    EXPECT_NE(outcome.find("succeeded"), std::string::npos) << outcome << "\n" << log();
    ASSERT_GT(SYS_MySwrMax, 0) << "no switcher of mine after the install";
    for (int i = 0; i < SYS_MySwrMax; ++i)
        EXPECT_EQ(ReadFile(root.at(std::string("/.hosts/") + DEV_MySwr[i]->id + "/usr/local/zelk/a.dat")), "package data")
            << DEV_MySwr[i]->name;
    EXPECT_EQ(Err_GetMax(), 0);
    // Only the stand-ins ran: find for the list and sync after the install.
    onlyStandInsRan(before);
}

TEST_F(Kw4InstallPages, AControlPanelPackageInstalledFromTheInstallPageReachesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(started());
    TestRoot& root = h_.root();
    const size_t before = root.calls().size();
    ASSERT_NO_FATAL_FAILURE(packagesOnTheMedium({{"pnl/install.cfg", "TITLE HNQ9474A control panel Upgrade\n"
                                                                     "VERSION V1.10\nTARGET CTRL\n"
                                                                     "CPUT comm.bin COMM\nCPUT main.bin MAIN\n"},
                                                 {"pnl/comm.bin", "communication program"},
                                                 {"pnl/main.bin", "main program"}},
                                                "/mnt/usb/usb0/pnl/install.cfg\n"));
    ASSERT_EQ(PackageMax, 1);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "CTRL");
    LS_SetSelected(1, 0, 1);
    const std::string outcome = installSelected();
    EXPECT_NE(outcome.find("succeeded"), std::string::npos) << outcome << "\n" << sentText() << log();
    // Each program in the order of the package, at the panel's data-LAN host (10.1.1.1: control
    // LAN 1, unit 1) under the name of its processor.
    const size_t comm = sentAt("put File@Download@ControlPanel#0001,0,/mnt/usb/usb0/pnl/comm.bin");
    const size_t main = sentAt("put File@Download@ControlPanel#0000,0,/mnt/usb/usb0/pnl/main.bin");
    ASSERT_NE(comm, std::string::npos) << sentText();
    ASSERT_NE(main, std::string::npos) << sentText();
    EXPECT_LT(comm, main);
    EXPECT_EQ(ReadFile(root.at("/.hosts/PNL001D001/SCA_0000.CLF")), "communication program");
    EXPECT_EQ(ReadFile(root.at("/.hosts/PNL001D001/SMA_0000.CLF")), "main program");
    EXPECT_EQ(Err_GetMax(), 0);
    onlyStandInsRan(before);
}

// Refresh on the Maintenance page asks the daemon for the board's USB media: the file-access
// helper's list of the mounted media comes back into the page's device rows and the scanning
// pane closes.
TEST_F(Kw4InstallPages, RefreshOnTheMaintenancePageListsTheMountedUsbMedia)
{
    ASSERT_NO_FATAL_FAILURE(started());
    TestRoot& root = h_.root();
    root.mkdir("/mnt/usb/usb0");
    std::vector<std::string> mounted;
    for (int i = 0; i < 4; ++i)
        if (root.exists("/mnt/usb/usb" + std::to_string(i)))
            mounted.push_back("/mnt/usb/usb" + std::to_string(i));
    ASSERT_EQ(CreatePage(0x73170000), 0);
    h_.pass(3);
    for (DiskFormatRow& r : DiskFormat)
        memset(&r, 0, sizeof r);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Engineering Setup@System@Maintenance@Refresh", (MsgArg) "*", 0, 0);
    ASSERT_TRUE(pump([] { return sentAt("put File@Access@USB Storage Refresh#L") != std::string::npos; }))
        << sentText();
    auto listed = [&] {
        std::vector<std::string> got;
        for (const DiskFormatRow& r : DiskFormat)
            if (r.mount[0])
                got.push_back(r.mount);
        return got;
    };
    ASSERT_TRUE(pump([&] { return listed().size() >= mounted.size() && USB_Timeout_refresh == 0; }))
        << ::testing::PrintToString(listed()) << "\n" << sentText() << log();
    EXPECT_EQ(listed(), mounted);
    EXPECT_EQ(Pane_GetActiveID(), 0) << "the scanning pane stays";
    EXPECT_EQ(GetWindow(), 0) << (GetWindow() ? Window_BoxText() : "");
}

TEST_F(Kw4InstallPages, TheDateSetOnTheMaintenancePageReachesMyUnitsAndLeavesTheClock)
{
    ASSERT_NO_FATAL_FAILURE(started());
    // My effects units 1 and 2 (hosts 3 and 4) join the connection.
    ASSERT_EQ(ctl_.send(road::kFxuRoadUnits, road::kFxuRoadUnitsAnswer), road::kFxuRoadUnitsAnswer);
    TestRoot& root = h_.root();
    for (const char* t : {"/bin/date", "/sbin/hwclock", "/bin/df"})
        root.installTool(t);
    ASSERT_EQ(CreatePage(0x73170000), 0);
    h_.pass(3);
    // A date far from today: had the clock been set, time() would show it.
    SendMessage(LMSG_KNOBVAR, 0x13, 2031, 0, 0);
    SendMessage(LMSG_KNOBVAR, 0x11, 7, 0, 0);
    SendMessage(LMSG_KNOBVAR, 0x12, 14, 0, 0);
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    SendMessage(LMSG_KNOBVAR, 2, 45, 0, 0);
    SendMessage(LMSG_KNOBVAR, 3, 30, 0, 0);
    pump([] { return false; }, 300);
    ctl_.received();
    const size_t before = root.calls().size();
    const size_t argvBefore = ReadFile(root.at("/platform-argv.log")).size();
    const time_t from = time(nullptr);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Engineering Setup@System@Maintenance@SetTime", (MsgArg) "*", 0, 0);
    EXPECT_EQ(GetWindow(), 0) << (GetWindow() ? Window_BoxText() : "");
    ASSERT_TRUE(pump([] { return sentAt("put Engineering Setup@System@Maintenance@DateTime#") != std::string::npos; }));
    std::string got;
    for (int i = 0; i < 50 && itemsOf(got, "proc 04").empty(); ++i) {
        pump([] { return false; }, 100);
        got += ctl_.received();
    }
    const time_t to = time(nullptr);
    // The stand-ins took the commands; the clock stayed where it was.
    const std::vector<std::string> calls = root.calls();
    ASSERT_GE(calls.size(), before + 2);
    EXPECT_EQ(ReadFile(root.at("/platform-argv.log")).substr(argvBefore),
              "[/bin/date] [-u] [-s] [Jul 14 09:45:30 2031 UTC]\n[/sbin/hwclock] [--systohc]\n");
    EXPECT_LT(to, 1900000000) << "the clock was set";

    // Switcher 1's setup write, then effects units 1 and 2, each with the same 32-bit time.
    const std::vector<std::string> swr = itemsOf(got, "proc 01"), fxu1 = itemsOf(got, "proc 03"),
                                   fxu2 = itemsOf(got, "proc 04");
    ASSERT_EQ(swr.size(), 1u) << got;
    ASSERT_EQ(fxu1.size(), 1u) << got;
    ASSERT_EQ(fxu2.size(), 1u) << got;
    const std::string head = "proc 01 03 07 20 C8 90 ";
    ASSERT_EQ(swr[0].rfind(head, 0), 0u) << swr[0];
    const std::string timeBytes = swr[0].substr(head.size());
    std::string hex = timeBytes;
    hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
    ASSERT_EQ(hex.size(), 8u) << swr[0];
    const time_t sent = (time_t)strtoul(hex.c_str(), nullptr, 16);
    EXPECT_GE(sent, from);
    EXPECT_LE(sent, to);
    for (const std::string* f : {&fxu1[0], &fxu2[0]})
        EXPECT_EQ(f->substr(f->size() - timeBytes.size()), timeBytes) << *f;
    EXPECT_LT(got.find(swr[0]), got.find(fxu1[0]));
    EXPECT_LT(got.find(fxu1[0]), got.find(fxu2[0]));
    for (size_t i = before; i < calls.size(); ++i)
        for (const char* tool : {"mount", "sfdisk", "mkfs", "reboot", "quorrel", "velbrin"})
            EXPECT_EQ(calls[i].find(tool), std::string::npos) << calls[i];
}

TEST_F(Kw4InstallPages, UnitConfigExecuteWritesTheSwitchersConfigurationByte)
{
    ASSERT_NO_FATAL_FAILURE(started());
    // The installation as the daemon reports it: the edit below depends on my switcher's model,
    // and the page's version read rebuilds my units from the panel assignment.
    ASSERT_TRUE(pump([] { return SYS_PnlAssign[SYS_MyPnl][0] > 0 && SYS_MySwrMax > 0; })) << "no switcher of mine";
    SendDummyTally("Page#7316.00");
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73160000u; })) << std::hex << GL_NowPage;
    const int s = row(DEV_MySwr[0]->name);
    ASSERT_GE(s, 0);
    const bool offersCcr = unitconfig_swr_ccr(0);
    SendMessage(LMSG_KNOBVAR, 1, s + 1, 0, 0);
    ASSERT_EQ(InstallSelect, s);
    // Unit Config's jump takes the variant of the selected row (kw4's page search): a switcher's.
    ASSERT_EQ(PageLookup_Remap(0x73160008), 0x73160108u);
    ASSERT_EQ(CreatePage(0x73160108), 0);
    // The page's entry asks the switcher for its byte; the answer arrives as the reported value.
    ASSERT_TRUE(pump([] { return sentAt("add 16@Engineering Setup@System@Install@Unit Config@CCR Config") !=
                                 std::string::npos; }))
        << sentText();
    pump([] { return false; }, 300);
    ctl_.received();
    ASSERT_TRUE(DEV_MySwr[0]) << "my switcher went";
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Unit Config@CCR Config", (MsgArg) "1", 0, 0);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Unit Config@Execute", (MsgArg) "*", 0, 0);
    const int pane = UnitConfig_PaneID;
    ASSERT_NE(pane, 0) << "no confirmation";
    Pane_Quit(pane);
    SendMessage(LMSG_PANEQUIT, pane, 1, 0, 0);
    ASSERT_TRUE(pump([] { return sentAt("put 16@Engineering Setup@System@Install@Unit Config@CCR Config#") !=
                                 std::string::npos; }))
        << sentText();
    std::string got;
    for (int i = 0; i < 50 && got.find("proc 01 03 05 20 90 20 ") == std::string::npos; ++i) {
        pump([] { return false; }, 100);
        got += ctl_.received();
    }
    // The byte kw4 sent, written at address 0x20 of the switcher's setup area, big-endian.
    const std::string put = "put 16@Engineering Setup@System@Install@Unit Config@CCR Config#";
    const size_t at = sentAt(put);
    const int value = atoi(sentText().c_str() + at + put.size());
    // Secondary CCR is bit 0; the road's switcher model offers the choice.
    ASSERT_TRUE(offersCcr) << "model " << Install_SelectedName();
    EXPECT_EQ(value & 1, 1) << sentText();
    char want[64];
    snprintf(want, sizeof want, "proc 01 03 05 20 90 20 %02X %02X\n", (value >> 8) & 0xFF, value & 0xFF);
    EXPECT_NE(got.find(want), std::string::npos) << want << got;
}

}  // namespace
