// The Install/Unit Config group against the real daemon, procsim and the file-access helper's
// stand-in: the page opened by its number fetches the units' version files through the file
// engine and shows them; a PUT package found on the USB medium and installed from the Install
// page lands at each of my switchers. No host tool runs but the stand-ins.
#include <cstdio>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "e2e/kw4_daemon_fixture.h"
#include "support/buttons.h"
#include "pages/syssetup/engsetup_frame.h"
#include "pages/syssetup/install.h"
#include "util/runner.h"
#include "widgets/ls.h"

using namespace kw4road;

namespace {

class Kw4InstallPages : public Kw4DaemonTest {
protected:
    void SetUp() override
    {
        Kw4DaemonTest::SetUp();
        if (HasFatalFailure())
            return;
        for (const PageRecord* rows : {PageRows_Install, PageRows_EngSetupFrame})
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
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        if (GetWindow())
            CloseWindow();
        Kw4DaemonTest::TearDown();
        memcpy(GL_ImportDataPath, savedImport_, sizeof savedImport_);
        InstallMax = 0;
        InstallSelect = -1;
        Err_Clear();
    }
    // The panel's start played and my first switcher and effects unit known.
    void started()
    {
        ASSERT_NO_FATAL_FAILURE(road::playPanelStart(ctl_));
        ASSERT_TRUE(pump([] { return SYS_MySwrMax > 0 && DEV_MySwr[0] && DEV_MySwr[0]->id[0]; }))
            << "no switcher of mine";
        pump([] { return false; }, 300);
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
    }
    int row(const char* name)
    {
        for (int r = 0; r < InstallMax; ++r)
            if (strcmp(Install[r].name, name) == 0)
                return r;
        return -1;
    }
    std::vector<PageRecord> rows_;
    char savedImport_[256];
};

TEST_F(Kw4InstallPages, ThePageRequestFetchesTheVersionFilesOfTheUnits)
{
    ASSERT_NO_FATAL_FAILURE(started());
    const std::string swr = DEV_MySwr[0]->id, swrName = DEV_MySwr[0]->name;
    h_.root().write("/.hosts/" + swr + "/VERSION.DAT", "Version 5.42 (Dec.1.2026)\nBoot ROM : 1.20\n");
    // Every effects unit of the installation offers its file; the page asks mine.
    for (int i = 0; i < SYS_FxuMax && i < DEV_MAX; ++i)
        if (DEV_Fxu[i].id[0])
            h_.root().write(std::string("/.hosts/") + DEV_Fxu[i].id + "/VERSION.DAT", "Version 2.05 (Sep.9.2026)\n");
    SendDummyTally("Page#7316.00");
    ASSERT_TRUE(pump([] { return GL_NowPage == 0x73160000u; })) << std::hex << GL_NowPage;
    const int s = row(swrName.c_str());
    const int f = SYS_MyFxuMax > 0 && DEV_MyFxu[0] ? row(DEV_MyFxu[0]->name) : -1;
    ASSERT_GE(s, 0);
    ASSERT_TRUE(pump([&] { return Install[s].info[0] && (f < 0 || Install[f].info[0]); }))
        << "[" << Install[s].info << "]\n" << sentText() << log();
    EXPECT_STREQ(Install[s].info, "Version 5.42 (Dec.1.2026)");
    if (f >= 0)
        EXPECT_STREQ(Install[f].info, "Version 2.05 (Sep.9.2026)");
    else
        std::printf("the road's installation assigns no effects unit to my panel: only the switcher checked\n");
    EXPECT_STREQ(LS_GetData(1, 1, s), "Version 5.42 (Dec.1.2026)");
    EXPECT_NE(sentAt("put File@Transfer@Transfer#L"), std::string::npos);
    EXPECT_NE(sentText().find(swr + ":VERSION.DAT,MYHOST:/var/tmp/version/" + swrName), std::string::npos)
        << sentText();
    // The fetched copies stay in the owner-only folder.
    EXPECT_TRUE(h_.root().exists("/var/tmp/version/" + swrName));
}

TEST_F(Kw4InstallPages, APackageInstalledFromTheInstallPageLandsOnTheSwitcher)
{
    ASSERT_NO_FATAL_FAILURE(started());
    TestRoot& root = h_.root();
    root.write("/mnt/usb/usb0/pkg/install.cfg", "TITLE switcher data Upgrade\nVERSION V5.43\nTARGET SWR\n"
                                                "PUT a.dat /usr/local/zelk/a.dat\n");
    root.write("/mnt/usb/usb0/pkg/a.dat", "package data");
    root.installTool("/usr/bin/find");
    root.installTool("/bin/sync");
    root.answer("find", 0, "/mnt/usb/usb0/pkg/install.cfg\n");
    qlx_strncpy(GL_ImportDataPath, "/mnt/usb/usb0/", sizeof GL_ImportDataPath);
    const size_t before = root.calls().size();
    ASSERT_EQ(CreatePage(0x73160005), 0);
    h_.pass(5);
    ASSERT_EQ(PackageMax, 1);
    EXPECT_STREQ(LS_GetData(1, 0, 0), "SWR");
    LS_SetSelected(1, 0, 1);
    SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Engineering Setup@System@Install@Install@Execute", (MsgArg) "*", 0, 0);
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    int x, y;
    ASSERT_TRUE(FindWindowKey("Yes", &x, &y));
    h_.pass(20, 10);
    Kw4Harness::mouseDown(x, y);
    Kw4Harness::mouseUp(x, y);
    ASSERT_TRUE(pump([] { return GetWindow() == WIN_MBOX && strstr(Window_BoxText(), "succeeded"); }))
        << (GetWindow() ? Window_BoxText() : "") << "\n" << log();
    for (int i = 0; i < SYS_MySwrMax; ++i)
        EXPECT_EQ(ReadFile(root.at(std::string("/.hosts/") + DEV_MySwr[i]->id + "/usr/local/zelk/a.dat")), "package data")
            << DEV_MySwr[i]->name;
    EXPECT_EQ(Err_GetMax(), 0);
    // Only the stand-ins ran: find for the list and sync after the install.
    const std::vector<std::string> calls = root.calls();
    for (size_t i = before; i < calls.size(); ++i)
        for (const char* tool : {"mount", "sfdisk", "mkfs", "hwclock", "reboot", "rpm", "date "})
            EXPECT_EQ(calls[i].find(tool), std::string::npos) << calls[i];
}

}  // namespace
