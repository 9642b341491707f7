// The Install/Unit Config group and the Maintenance page as drawn, compared with references
// checked by eye (KW4_INSTALL_WRITE_REFERENCE writes them again).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/ini.h"
#include "draw/window.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/pages/syssetup/installation_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "pages/syssetup/install.h"
#include "pages/syssetup/maintenance.h"
#include "pages/syssetup/newinstall.h"
#include "pages/syssetup/unitconfig.h"
#include "services/filexfer.h"
#include "services/installer.h"
#include "support/screenshot.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

// Puts name behind the fixed data folder and compares the 800x600 area from the top left corner.
// The tests expect 0, the result for a match.
long picture(const char* name)
{
    return shot::compareWithReference(std::string("gui/pages/syssetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_INSTALL_WRITE_REFERENCE");
}

// Sets up one installation for both tests: a control panel, two SWR units and one FXU. Each test
// then walks through several pages in turn, feeding replies by calling the result handlers or
// sending messages itself, so the pictures depend on the order of the steps.
class InstallPictures : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_Install, PageRows_NewInstall, PageRows_UnitConfig, PageRows_Maintenance,
                                 PageRows_EngSetupFrame}));
        BA_SetUsbAccess(0);
        BA_SetFtpAccess(0);
        h_.root().mkdir("/var/tmp");
        h_.root().mkdir("/tmp");
        for (const char* t : {"/bin/df", "/sbin/sfdisk", "/usr/bin/find"})
            h_.root().installTool(t);
        // The old values have to be kept before the assignments below overwrite them.
        keep(SYS_3DMode, GL_ImportDataPath, GL_TempFile);
        qlx_strncpy(GL_ImportDataPath, "/mnt/usb/usb0/", sizeof GL_ImportDataPath);
        qlx_strncpy(GL_TempFile, "/tmp/kw4pic.tmp", sizeof GL_TempFile);
        MyInstallation(true, 2, 1);
        DEV_Swr[0].model_type = DEV_Swr[1].model_type = 16;
        SYS_3DMode = 1;
        // The selected row outlives a page visit, so a row left by an earlier test would show in
        // the pictures. From -1, entering the page selects row 0.
        InstallSelect = -1;
        Err_Clear();
    }
    void TearDown() override
    {
        // Windows go first, then the page. The install table is emptied last, when the page that
        // shows its rows has been left.
        InstallTest_CloseAll();
        leaveThenRestore();
        InstallMax = 0;
        InstallSelect = -1;
        Err_Clear();
    }
    static void local(const char* path, const char* value = "*") { press(path, value); }
    // Writes one package folder below the import path. cfg must end with a newline, because the
    // PUT line is appended directly to it, and that line names the a.dat written next to it. The
    // package shows up on a page when the search result names its install.cfg.
    void package(const std::string& dir, const std::string& cfg)
    {
        h_.root().write("/mnt/usb/usb0/" + dir + "/install.cfg", cfg + "PUT a.dat /usr/local/zelk/a.dat\n");
        h_.root().write("/mnt/usb/usb0/" + dir + "/a.dat", "data");
    }

    // As a member it is built before SetUp changes the device tables and destroyed after TearDown
    // has finished.
    SavedInstallation saved_;
};

TEST_F(InstallPictures, TheInstallPagesAsDrawn)
{
    // Install/Unit Config with versions arrived.
    enter(0x73160000);
    // Indexed by install row: Menu, PNL1, DCU1, DCU2, SWR1, SWR2, FXU1. Menu fetches no version
    // file, so entry 0 is null and the loop starts at 1; building a string from that null would be
    // undefined. More units in the fixture need more entries here.
    const char* versions[] = {nullptr, "Version 3.10 (Oct.2.2026)", "Version 1.20", "Version 1.20",
                              "Version 5.42 (Dec.1.2026)", "Version 5.42 (Dec.1.2026)", "Version 2.05 (Sep.9.2026)"};
    for (int r = 1; r < InstallMax; ++r) {
        h_.root().write(std::string("/var/tmp/version/") + Install[r].name, std::string(versions[r]) + "\n");
        // Plays the end of the transfer. The label picks the row, and the handler reads the file
        // written just before, so the write must come first.
        install_versionresult(Install[r].label, 0, "OK", nullptr);
    }
    SendMessage(LMSG_LISTSEL, 1, 4, 0, 0);
    // The menu program's own text carries the build's date: a fixed one for the picture.
    qlx_strncpy(Install[0].info, "Version 1.00 (Dec.1.2026 10:00)", sizeof Install[0].info);
    LS_SetData(1, 1, 0, Install[0].info);
    LS_RedrawData(1);
    h_.pass(5);
    EXPECT_EQ(picture("install_unitconfig.png"), 0);

    // Detail Information of SWR1.
    enter(0x73160001);
    // The first line is the version and gives no detail row; the four lines after it do.
    h_.root().write("/var/tmp/version/_detail_",
                    "Version 5.42\nBoot ROM : 1.20 (B)\nMain CPU : 5.42.01\nFPGA Video : 2.11\nFPGA Audio : 1.03\n");
    detailinfo_versionresult(0, 0, "OK", nullptr);
    h_.pass(5);
    EXPECT_EQ(picture("install_detail.png"), 0);

    // The package installer with two packages.
    package("menu", "TITLE HNQ-9474A Upgrade\nVERSION V2.50\nTARGET MENU\n");
    package("swr", "TITLE QLX-9444A Upgrade\nVERSION V5.43\nTARGET SWR\n");
    // The search answer decides which packages are listed and in which order: row 0 is the menu
    // package, row 1 the SWR package that is selected below.
    h_.root().answer("find", 0, "/mnt/usb/usb0/menu/install.cfg\n/mnt/usb/usb0/swr/install.cfg\n");
    enter(0x73160005);
    LS_SetSelected(1, 1, 1);
    LS_RedrawData(1);
    h_.pass(5);
    EXPECT_EQ(picture("install_packages.png"), 0);

    // Unit Config of SWR1 with an edit and of the menu panel.
    enter(0x73160000);
    SendMessage(LMSG_LISTSEL, 1, 4, 0, 0);
    enter(0x73160108);
    // The unit's own values come first, then the local edit changes CCR Config from 4 to 1, so the
    // picture holds an edited value next to an unedited one.
    PageObjectTest::tally("16@Engineering Setup@System@Install@Unit Config@CCR Config", "4");
    PageObjectTest::tally("16@Engineering Setup@System@Install@Unit Config@FM Data", "0");
    local("LOCAL@Unit Config@CCR Config", "1");
    h_.pass(5);
    EXPECT_EQ(picture("unitconfig_swr.png"), 0);
    SendMessage(LMSG_LISTSEL, 1, 0, 0, 0);
    enter(0x73160208);
    h_.pass(5);
    EXPECT_EQ(picture("unitconfig_menu.png"), 0);
    // A unit with nothing to configure: the frame and tabs alone.
    enter(0x73160908);
    h_.pass(5);
    EXPECT_EQ(picture("unitconfig_frame.png"), 0);
}

TEST_F(InstallPictures, NewInstallRunningAndMaintenance)
{
    package("a", "TITLE QLX-9444A Upgrade\nVERSION 5.43\nTARGET SWR\n");
    package("b", "TITLE QLX-9444A Full\nVERSION 5.43\nTARGET SWR\n");
    enter(0x73160010);
    for (const char* d : {"a", "b"}) {
        const std::string path = std::string("MYHOST:/mnt/usb/usb0/") + d + "/install.cfg";
        // One message per file found, carrying bare pointers; path lives until the end of this
        // loop round. The FINDSTATUS message after the loop ends the search.
        SendMessage(LMSG_FILESTATUS, FREQ_FIND, InstFindID, (MsgArg)path.c_str(), (MsgArg) "Dec.1.2026 10:00");
    }
    SendMessage(LMSG_FINDSTATUS, FREQ_FIND, InstFindID, 0, 0);
    for (int r = 1; r < NewInstallMax; ++r) {
        NewInstallRow& u = NewInstall[r];
        h_.root().write(std::string("/var/tmp/status/") + u.device, "Mainframe:Model:QLX9444A:\n");
        h_.root().write(std::string("/var/tmp/version/") + u.device, "Version 5.42 (Dec.1.2026)\n");
        newinstall_statusresult(u.status_label, 0, "OK", nullptr);
        newinstall_versionresult(u.version_label, 0, "OK", nullptr);
    }
    // The row is looked up by device name, so the test does not depend on the table's order. The
    // assertion stops a missing SWR1 from being used as row -1.
    int swr = -1;
    for (int r = 0; r < NewInstallMax; ++r)
        if (!strcmp(NewInstall[r].device, "SWR1"))
            swr = r;
    ASSERT_GE(swr, 0);
    SendMessage(LMSG_LISTSEL, 1, swr, 0, 0);
    local("LOCAL@New Install@Set");
    h_.pass(5);
    EXPECT_EQ(picture("newinstall.png"), 0);

    // The run's progress window while its transfer is out.
    long running = -2;
    int answered = 0;
    // Drives the run from inside its own waiting. Calls before the run has a count do nothing; the
    // first one after that reports 50% and takes the picture, the next one delivers the OK result,
    // and later ones return at once. The label is read at that moment because the run sets it.
    FakeClock::onDelay = [&](uint32_t) {
        if (NewInstall_InstallCount_All == 0 || answered)
            return;
        if (running == -2) {
            PageObjectTest::tally("FILEXFER@Progress", "SWR000D001:/usr/local/zelk/a.dat,50%");
            running = picture("newinstall_running.png");
            return;
        }
        newinstall_execute_result(install_filelist_label[0], swr, "OK", nullptr);
        answered = 1;
    };
    local("LOCAL@New Install@Execute");
    // The run takes place inside this call, which is why the picture's result can be checked on
    // the next line.
    EngSetupTest_Answer(h_, "Yes");
    EXPECT_EQ(running, 0);
    // The hook refers to local variables of this test, so it must not outlive them.
    FakeClock::onDelay = nullptr;
    EngSetupTest_CloseAll();

    // Maintenance with two refreshed USB devices, its clock held still.
    h_.root().write("/etc/auto.misc", "usb0 -fstype=auto :/dev/sda1\nusb1 -fstype=auto :/dev/sdb1\n");
    h_.root().answer("df", 0, "Filesystem 1M-blocks Used Available Use% Mounted on\n/dev/hda3 9000 1200 7800 14% /mnt/data\n");
    time_t (*now)() = Maintenance_Now;
    Maintenance_Now = [] { return (time_t)1798547696; };  // Dec 29 12:34:56 2026 UTC
    enter(0x73170000);
    // Drops the lines sent so far, so that the search below finds the label of this Refresh.
    Net_TestReset();
    local("LOCAL@Engineering Setup@System@Maintenance@Refresh");
    const std::string head = "put File@Access@USB Storage Refresh#L";
    int label = -1;
    // The label is the number right after the head; atoi stops at the first character that is no
    // digit.
    for (const std::string& l : Net_PeekTextQueue())
        if (l.rfind(head, 0) == 0)
            label = atoi(l.c_str() + head.size());
    ASSERT_GT(label, 0);
    // Ties the request to job 91: with label 12 the reply would be "L12,91". The status lines then
    // carry 91 in front, and "91,OK" ends the job. In each device line the first size is the sum
    // of the other two, as in 250880 + 752640 = 1003520.
    PageObjectTest::tally("File@Access@USB Storage Refresh", ("L" + std::to_string(label) + ",91").c_str());
    PageObjectTest::tally("File@Access@Status", "91,0,/dev/sda1,1003520,250880,752640,/mnt/usb/usb0");
    PageObjectTest::tally("File@Access@Status", "91,1,/dev/sdb1,7864320,5242880,2621440,/mnt/usb/usb1");
    PageObjectTest::tally("File@Access@Status", "91,OK");
    h_.pass(5);
    EXPECT_EQ(picture("maintenance.png"), 0);
    Maintenance_Now = now;
}

}  // namespace
