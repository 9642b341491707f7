// New Install's arithmetic: package types, version sort keys with their 32-bit wrap and the
// title kinds, model bits by install kind, and the texts of the version and status files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pages/syssetup/newinstall.h"

namespace {

// The key packs major, minor and third number into the top three bytes, with the title kind at the
// bottom: for V2.50.03 that is 02, 32 (50 in hex), 03 and FF. A missing third number gives FF
// there, so plain V2.50 sorts above V2.50.03. Full takes 1 off and any other title 2, while the
// case of the title and a leading V make no difference.
TEST(NewInstallKeys, VersionsAndTitlesGiveTheSortKey)
{
    struct Case {
        const char* version;
        const char* title;
        uint32_t key;
    } cases[] = {
        {"V2.50", "Upgrade", 0x0232FFFFu},
        {"2.50", "UPGRADE", 0x0232FFFFu},
        {"V2.50.03", "upgrade", 0x023203FFu},
        {"V2.50_01", "Upgrade", 0x0232FE03u},
        {"V2.50x", "Upgrade", 0x0232FEFFu},
        {"V2.50", "Full", 0x0232FFFEu},
        {"V2.50", "other", 0x0232FFFDu},
        {"V2", "Upgrade", 0x02FFFFFFu},          // no minor number: 0xFF0000, then the end
        {"Vx", "Upgrade", 0xFFFFFEFFu},          // no major number: -0x1000000, no minor, no third
        {"V2.50.03.7", "Upgrade", 0x02320315u},  // the fourth number times 3
        {"V2.50.03.", "Upgrade", 0x023203FCu},   // no fourth number
        {"V300.1", "Upgrade", 0x2C01FFFFu},      // 300 << 24 wraps
        {"", "Upgrade", 0xFFFFFFFFu},
    };
    // Cast to 32 bits so that wrapped and negative results compare with the hex patterns above.
    // 300 is 0x12C, and only its 2C is left after the shift.
    for (const Case& c : cases)
        EXPECT_EQ(uint32_t(NewInstall_VersionKey(c.version, c.title)), c.key) << c.version << " " << c.title;
    // A null version counts as an empty one, and a null title as neither Upgrade nor Full:
    // 0xFFFFFFFF less 2.
    EXPECT_EQ(uint32_t(NewInstall_VersionKey(nullptr, nullptr)), 0xFFFFFFFDu);

    // V2.50 upgrade, V2.50 full, V2.41 upgrade: in this order, largest first.
    struct Pkg {
        // The kind is found inside a longer title. If "HNQ-9474A Upgrade" were not recognised,
        // both V2.50 packages would get the same key and the stable sort would leave Full first.
        const char *version, *title;
    } pkgs[] = {{"V2.41", "HNQ-9474A Upgrade"}, {"V2.50", "HNQ-9474A Full"}, {"V2.50", "HNQ-9474A Upgrade"}};
    // Indexes are sorted, not the packages. The keys are 0x0232FFFF for 2, 0x0232FFFE for 1 and
    // 0x0229FFFF for 0, since 41 is 0x29.
    std::vector<int> order = {0, 1, 2};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return NewInstall_VersionKey(pkgs[a].version, pkgs[a].title) >
               NewInstall_VersionKey(pkgs[b].version, pkgs[b].title);
    });
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
}

// The target must match in full and in upper case. Several targets share a type, such as SWR and
// QLX, and anything else gives -1, which marks a package that fits no device.
TEST(NewInstallKeys, PackageTypesAreExact)
{
    struct Case {
        const char* target;
        int type;
    } cases[] = {{"MENU", 0}, {"Menu", -1}, {"PNL", 3}, {"CTRL", 3}, {"DCU", 4}, {"SWR", 1},
                 {"QLX", 1},  {"FXU", 2},   {"JOR", 2}, {"swr", -1}, {"", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(NewInstall_PackageType(c.target), c.type) << c.target;
    EXPECT_EQ(NewInstall_PackageType(nullptr), -1);
}

// The order of the rules matters because long names contain the short ones. QLX-9444ASF also
// contains QLX-9444A and QLX-9444, so a rule for a shorter name tried first would give 16 or 1 in
// place of 32. A title naming several models gets the sum of their bits: QLX9444/SF is 1 + 2 = 3.
TEST(NewInstallModels, FirstMatchingRuleGivesTheBits)
{
    struct Case {
        const char* text;
        // Kinds use the package type numbers: SWR is type 1, and the page gives SWR1 the code 16
        // for QLX-9444A, as kind 1 does here. The same text can mean different bits under another
        // kind. Text that matches no rule gives 1 for kind 1 but 0 for kind 2, and unknown kinds
        // such as 5 and -1 give 0.
        int kind, code;
    } cases[] = {
        {"--", 1, 0},
        {"N/A", 4, 0},
        {"HNQ-9474A/B", 0, 2},
        {"HNQ9474 Upgrade", 0, 1},
        {"KVT thing", 0, 0},
        {"KVT HNQ", 0, 1},
        {"QLX9444/TRZ3444/SF Upgrade", 1, 15},
        {"QLX9444/SF", 1, 3},
        {"QLX9444ALL2", 1, 127},
        {"QLX-9444SD", 1, 64},
        {"QLX-9444ASF", 1, 32},
        {"QLX-9444A", 1, 16},
        {"QLX-9444X", 1, 1024},
        {"QLX-9444XSF", 1, 2048},
        {"QLX-1444", 1, 512},
        {"QLX-9444", 1, 1},
        {"TRZ-3444SF", 1, 8},
        {"KVT TRZ", 1, 1},
        {"KVT", 1, 0},
        {"anything", 1, 1},
        {"JOR-3444", 2, 4},
        {"YPHG-3264", 2, 2},
        {"JOR-9444A", 2, 8},
        {"HNQ-1264", 2, 16},
        {"User Texture Package", 2, 6},
        {"HNQ only", 2, 0},
        {"KVT YPHG", 2, 1},
        {"KVT", 2, 0},
        {"HNQ9474A/WBT3444A", 3, 34},
        {"HNQ9474/WBT3444", 3, 9},
        {"WBT-3444A", 3, 32},
        {"HNQ-9474B", 3, 64},
        {"KVT", 3, 0},
        {"DCU 9644/5644 Upgrade", 4, 3},
        {"DCU 9644", 4, 1},
        {"DCU 5644", 4, 2},
        {"DCU", 4, 1},
        {"QLX-9444", 5, 0},
        {"QLX-9444", -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NewInstall_ModelCode(c.text, c.kind), c.code) << c.text << " kind " << c.kind;
    // Null gives 0 even for kind 1, where unknown text would give 1.
    EXPECT_EQ(NewInstall_ModelCode(nullptr, 1), 0);
}

TEST(NewInstallFiles, VersionAndModelTexts)
{
    // The version runs from the first digit to the next blank or tab with a "V" put before it, and
    // text without a digit gives "--". In 32 bytes the long number keeps 30 digits after the "V".
    struct V {
        const char *line, *text;
    } versions[] = {
        {"Version 5.42 (Dec.1.2026)\n", "V5.42"},
        {"Ver5.42.01\tbuild\n", "V5.42.01"},
        {"Version x\n", "--"},
        {"", "--"},
        {"Version 1234567890123456789012345678901234567890\n", "V123456789012345678901234567890"},
    };
    for (const V& v : versions) {
        char out[32];
        NewInstall_VersionText(v.line, out, sizeof out);
        EXPECT_STREQ(out, v.text) << v.line;
    }
    // The first "Mainframe:Model:" entry counts, wherever its line stands. A dash goes between
    // letters and number unless one is there, and the text ends at the next colon. The line feed
    // in "DCU-9644\n" is kept because no colon comes before it.
    struct M {
        const char* text;
        bool ok;
        const char* model;
    } models[] = {
        {"Mainframe:Model:QLX9444X:\n", true, "QLX-9444X"},
        {"Mainframe:Model:QLX-9444X:\n", true, "QLX-9444X"},
        {"Other:1\nMainframe:Model:WBT3444A:rest\nMainframe:Model:X:\n", true, "WBT-3444A"},
        {"Mainframe:Model:DCU9644\nnext line\n", true, "DCU-9644\n"},
        {"Mainframe:Model:QLX9444ASF-VERY-LONG-NAME:\n", true, "QLX-9444ASF-VER"},
        {"Board:Model:QLX9444:\n", false, "--"},
        {"", false, "--"},
    };
    for (const M& m : models) {
        // Room for 15 characters and the null, which is where the long name stops at "VER". A
        // failed search still writes "--", so the text can be shown without checking the result.
        char out[16];
        EXPECT_EQ(NewInstall_ModelText(m.text, out, sizeof out), m.ok) << m.text;
        EXPECT_STREQ(out, m.model) << m.text;
    }
}

}  // namespace

// ---------------------------------------------------------------- the page

#include <cstring>

#include "base/device.h"
#include "base/globals.h"
#include "base/ini.h"
#include "draw/window.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/pages/syssetup/installation_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/install.h"
#include "services/filexfer.h"
#include "services/installer.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

namespace {

using namespace wfix;

class NewInstallPage : public pagefix::PageFixture {
protected:
    // Packages are written below the import path set here, and found() reports the same folder, so
    // the two have to stay in step. The error list is cleared on both sides because one test
    // counts its entries.
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_NewInstall}));
        h_.root().mkdir("/var/tmp");
        h_.root().mkdir("/tmp");
        keep(GL_InstallWaitLimit, GL_ImportDataPath);
        qlx_strncpy(GL_ImportDataPath, "/mnt/usb/usb0/", sizeof GL_ImportDataPath);
        MyInstallation(true, 1, 1);
        Err_Clear();
    }
    void TearDown() override
    {
        InstallTest_CloseAll();
        leaveThenRestore();
        Err_Clear();
    }
    // A package folder with one file to put.
    void package(const std::string& dir, const std::string& cfg)
    {
        // The PUT line is added straight onto the given text, so cfg must end with a line feed.
        // One PUT per package means one file to transfer per device.
        h_.root().write("/mnt/usb/usb0/" + dir + "/install.cfg", cfg + "PUT a.dat /usr/local/zelk/a.dat\n");
        h_.root().write("/mnt/usb/usb0/" + dir + "/a.dat", "data");
    }
    // The search's finds and its end, as the file engine reports them.
    void found(std::initializer_list<const char*> dirs)
    {
        for (const char* d : dirs) {
            const std::string path = std::string("MYHOST:/mnt/usb/usb0/") + d + "/install.cfg";
            // The page must have been entered, since that starts the search whose number goes with
            // each find. Both texts are lent for this call only, so the receiver has to copy what
            // it keeps. The "MYHOST:" in front does not become part of the stored package path.
            SendMessage(LMSG_FILESTATUS, FREQ_FIND, InstFindID, (MsgArg)path.c_str(), (MsgArg) "Dec.1.2026 10:00");
        }
        // Sent even when no folder was given; that is how the page learns that nothing was found.
        SendMessage(LMSG_FINDSTATUS, FREQ_FIND, InstFindID, 0, 0);
    }
    // Returns -1 for a device that is not listed. The tests use the result directly as an index,
    // so the device has to be in the table.
    int row(const char* device)
    {
        for (int r = 0; r < NewInstallMax; ++r)
            if (!strcmp(NewInstall[r].device, device))
                return r;
        return -1;
    }
    void statusFile(const char* device, const char* text)
    {
        // The file must be in place before the result is reported, because the page reads it when
        // the result comes in. The row's own label ties the result to the device.
        const int r = row(device);
        h_.root().write(std::string("/var/tmp/status/") + device, text);
        newinstall_statusresult(NewInstall[r].status_label, 0, "OK", nullptr);
    }
    static void local(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg) "*", 0, 0); }
    // Version and title of each line of list 2, in the order shown, so one comparison checks both
    // content and sorting.
    std::vector<std::string> list2Versions()
    {
        std::vector<std::string> out;
        for (int l = 0; l < LS_GetNData(2); ++l)
            out.push_back(std::string(LS_GetData(2, 2, l)) + " " + LS_GetData(2, 3, l));
        return out;
    }

    // SWR1 with its status file read and its proposal shown: its row.
    int switcherWithPackage()
    {
        package("c", "TITLE QLX-9444A Upgrade\nVERSION 2.50\nTARGET SWR\n");
        // Entering starts the search, the find makes the package known, the status file gives the
        // model 16 that it fits, and selecting the row fills list 2.
        enter(0x73160010);
        found({"c"});
        statusFile("SWR1", "Mainframe:Model:QLX9444A:\n");
        const int swr = row("SWR1");
        SendMessage(LMSG_LISTSEL, 1, swr, 0, 0);
        return swr;
    }

    // As a member it is built before SetUp changes the installation and destroyed after TearDown,
    // when the page has already been left.
    SavedInstallation saved_;
};

TEST_F(NewInstallPage, PackagesAreSortedAndTheNewestFittingOneIsProposed)
{
    package("a", "TITLE QLX-9444A Upgrade\nVERSION 2.41\nTARGET SWR\n");
    package("b", "TITLE QLX-9444A Full\nVERSION V2.50\nTARGET SWR\n");
    package("c", "TITLE QLX-9444A Upgrade\nVERSION 2.50\nTARGET SWR\n");
    package("d", "TITLE HNQ-9474A Upgrade\nVERSION 9.00\nTARGET Menu\n");
    package("e", "TITLE QLX-9444X Upgrade\nVERSION 3.00\nTARGET SWR\n");
    enter(0x73160010);
    // found() sends this number with every message, so the test can't go on without a running
    // search.
    ASSERT_GT(InstFindID, 0);
    found({"a", "b", "c", "d", "e"});
    EXPECT_EQ(Inst_PaneID, 0);
    ASSERT_EQ(NewInstallPackageMax, 5);
    // Packages keep the order in which they were found, so index 3 is folder "d". It stays in the
    // table with type -1 and is only kept out of the lists.
    EXPECT_EQ(NewInstallPackage[3].type, -1) << "\"Menu\" is no target";
    const std::vector<std::string> devices = {"Menu", "PNL1", "DCU1", "DCU2", "SWR1", "FXU1"};
    for (size_t r = 0; r < devices.size(); ++r)
        EXPECT_STREQ(NewInstall[r].device, devices[r].c_str());
    EXPECT_EQ(NewInstallMax, 6);
    // The DCU is reached through the panel, so its host is the panel's, and the status source is
    // that host, a colon and a file of the DCU's own.
    EXPECT_STREQ(NewInstall[row("DCU1")].host, "PNL001D001");
    EXPECT_STREQ(NewInstall[row("DCU2")].status_src, "PNL001D001:DC2_0000.PES");
    EXPECT_STREQ(NewInstall[row("SWR1")].status_src, "SWR000D001:STATUS.DAT");

    statusFile("SWR1", "Other:x\nMainframe:Model:QLX9444A:\n");
    const int swr = row("SWR1");
    EXPECT_STREQ(NewInstall[swr].model, "QLX-9444A");
    EXPECT_EQ(NewInstall[swr].model_code, 16);
    ASSERT_GE(NewInstall[swr].package, 0);
    // Folder "e" has the higher version, but its QLX-9444X is bit 1024 and the switcher's
    // QLX-9444A is bit 16, so it does not fit. Of the two V2.50 packages that do, the Upgrade has
    // the larger key.
    EXPECT_STREQ(NewInstallPackage[NewInstall[swr].package].path, "/mnt/usb/usb0/c/install.cfg");
    EXPECT_STREQ(NewInstall[swr].flag, "") << "a proposal is not a choice";
    SendMessage(LMSG_LISTSEL, 1, swr, 0, 0);
    EXPECT_EQ(list2Versions(), (std::vector<std::string>{"V2.50 QLX-9444A Upgrade", "V2.50 QLX-9444A Full",
                                                         "V2.41 QLX-9444A Upgrade"}));
    EXPECT_STREQ(LS_GetData(2, 4, 0), "_ROUNDCHECK");
    // Display All Software lists the other switcher model too.
    local("LOCAL@New Install@Display All Software");
    // Four and not five: all the SWR packages are listed whatever their model, but the one for
    // "Menu" has no valid type.
    EXPECT_EQ(list2Versions().size(), 4u);
    EXPECT_EQ(list2Versions()[0], "V3.00 QLX-9444X Upgrade");

    // A version file: "V" and the version.
    h_.root().write("/var/tmp/version/SWR1", "Version 2.41 (Nov.1.2026)\n");
    newinstall_versionresult(NewInstall[swr].version_label, 0, "OK", nullptr);
    EXPECT_STREQ(NewInstall[swr].current, "V2.41");
    // A failed transfer shows "N/A"; no version file is needed for that.
    newinstall_versionresult(NewInstall[row("FXU1")].version_label, 0, "NG(Transfer error)", nullptr);
    EXPECT_STREQ(NewInstall[row("FXU1")].current, "N/A");
}

TEST_F(NewInstallPage, NoPackageSaysNotFoundAndDcusWithoutFilesOfferNothing)
{
    // Set before entering, because the device rows are built then. With no panel row, DCU1 and
    // DCU2 move up to rows 1 and 2.
    SYS_MyPnlMax = 0;
    enter(0x73160010);
    found({});
    ASSERT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_STREQ(Window_BoxText(), "Not Found.\n\nThe software package does not exist\non the removable disk.");
    CloseWindow();
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(51), BTE_DISABLED);
    // Without a panel of its own DCU1 and DCU2 are still listed, with nothing to fetch.
    EXPECT_STREQ(NewInstall[1].device, "DCU1");
    EXPECT_STREQ(NewInstall[2].device, "DCU2");
    EXPECT_STREQ(NewInstall[1].current, "N/A");
    // -1 stands for no transfer, so no result can be matched to this row.
    EXPECT_EQ(NewInstall[1].version_label, -1);
}

TEST_F(NewInstallPage, ARunCountsSkippedFilesAndEndsSucceeded)
{
    const int swr = switcherWithPackage();
    local("LOCAL@New Install@Set");
    EXPECT_STREQ(NewInstall[swr].flag, "On");
    EXPECT_EQ(BT_GetVisible(54), BTE_ENABLED);
    // Each started transfer answers during the wait: the first "DST FILE OPEN".
    int answered = 0;
    // Runs inside the waiting loop and stands in for the transfer engine. Answers go only to
    // transfers that have been started and never beyond the total, and the counter outside the
    // lambda keeps each from being answered twice.
    FakeClock::onDelay = [&](uint32_t) {
        while (answered < install_filelist_array && answered < NewInstall_InstallCount_All) {
            newinstall_execute_result(install_filelist_label[answered], swr, answered == 0 ? "NG(DST FILE OPEN)" : "OK",
                                      nullptr);
            ++answered;
        }
    };
    local("LOCAL@New Install@Execute");
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    EngSetupTest_Answer(h_, "Yes");
    EXPECT_EQ(NewInstall_InstallCount_All, 1);
    // The package has a single file and its only answer is "NG(DST FILE OPEN)". It still counts as
    // done, and the device ends with "OK" and a note of the skipped file, not as an error.
    EXPECT_EQ(NewInstall_InstallCount_Done, 1);
    EXPECT_STREQ(NewInstall[swr].flag, "OK");
    EXPECT_NE(std::string(NewInstall[swr].progress).find("skipped."), std::string::npos) << NewInstall[swr].progress;
    ASSERT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_STREQ(Window_BoxText(), "All processes have succeeded.");
}

TEST_F(NewInstallPage, AResultThatNeverArrivesEndsTheWaitWithAnError)
{
    // In seconds, while the fake clock counts milliseconds: the run must give up after at least
    // 2000 and before 3000.
    GL_InstallWaitLimit = 2;
    const int swr = switcherWithPackage();
    // This button marks the device just as Set does in the test before.
    local("LOCAL@New Install@Install");
    EXPECT_STREQ(NewInstall[swr].flag, "On");
    local("LOCAL@New Install@Execute");
    // Taken right before the confirmation, so earlier delays don't count. No result is sent in
    // this test, so the limit alone can end the wait.
    const uint64_t before = FakeClock::delayed;
    EngSetupTest_Answer(h_, "Yes");
    EXPECT_GE(FakeClock::delayed - before, 2000u);
    EXPECT_LT(FakeClock::delayed - before, 3000u);
    EXPECT_STREQ(NewInstall[swr].flag, "Error");
    EXPECT_GT(Err_GetMax(), 0);
    ASSERT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_STREQ(Window_BoxText(), "An error occured during the install process.\n\nFor more details, see Page 9900.");
}

TEST_F(NewInstallPage, RunOrderPutsDcu1BeforeDcu2ForABothModelPackage)
{
    enter(0x73160010);
    package("dcu", "TITLE DCU 9644/5644 Upgrade\nVERSION 1.10\nTARGET DCU\n");
    found({"dcu"});
    const int d1 = row("DCU1"), d2 = row("DCU2");
    // Both report model 9644, bit 1, which fits the package's 3 for both models. An installed
    // version is given as well, so both rows are complete before the choice.
    for (int r : {d1, d2}) {
        statusFile(NewInstall[r].device, "Mainframe:Model:DCU9644:\n");
        h_.root().write(std::string("/var/tmp/version/") + NewInstall[r].device, "Version 1.00\n");
        newinstall_versionresult(NewInstall[r].version_label, 0, "OK", nullptr);
    }
    SendMessage(LMSG_LISTSEL, 1, d1, 0, 0);
    local("LOCAL@New Install@Set");
    // Only DCU1 was selected and set. The package covers both models, so DCU2 is marked along with
    // it and must get the same package.
    EXPECT_STREQ(NewInstall[d2].flag, "On") << "DCU2 follows DCU1";
    EXPECT_EQ(NewInstall[d2].package, NewInstall[d1].package);
    int order[NEWINSTALL_ROWS];
    const int n = NewInstall_RunOrder(order, NEWINSTALL_ROWS);
    const int* a = std::find(order, order + n, d1);
    const int* b = std::find(order, order + n, d2);
    // DCU1 is in row 2 and DCU2 in row 3, so a plain run from the bottom up would take DCU2 first.
    // If DCU1 were missing from the order, the search would give the end and this would fail.
    EXPECT_LT(a, b);
    // The last row was never marked, yet it leads: the order covers rows that were not chosen too.
    EXPECT_EQ(order[0], NewInstallMax - 1) << "otherwise from the last row down";
}

}  // namespace
