// Install/Unit Config, Detail Information and Install: the unit rows and their version
// transfers, the results (late, failed, on another page), the version folder (emptied
// in-process, owner-only, links never followed, unfit unit names), the detail lines, the
// button rules, and the package list with its bad files and Execute's outcomes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "draw/window.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/pages/syssetup/installation_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/install.h"
#include "util/log.h"
#include "util/runner.h"
#include "services/filexfer.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

using namespace wfix;

namespace {

// The name is the text before the first colon with all blanks taken out; the value starts after
// the colons and blanks and keeps its line end. "  Main\tCPU ::: 3.1 \r\n" gives "MainCPU" and
// "3.1 \r\n". A line without a colon is accepted with an empty value. An empty name makes the
// result false, though the value is still filled in, as with ": 1.0\n".
TEST(InstallDetail, LinesGiveNameAndValue)
{
    struct Case {
        const char* line;
        bool ok;
        const char *name, *value;
    } cases[] = {
        {"Boot ROM : 1.20 (B)\n", true, "BootROM", "1.20 (B)\n"},
        {"FPGA:2.00\n", true, "FPGA", "2.00\n"},
        {"  Main\tCPU ::: 3.1 \r\n", true, "MainCPU", "3.1 \r\n"},
        {"NoValue\n", true, "NoValue", ""},
        {": 1.0\n", false, "", "1.0\n"},
        {"\n", false, "", ""},
    };
    for (const Case& c : cases) {
        char name[256], value[256];
        EXPECT_EQ(Install_DetailLine(c.line, name, sizeof name, value, sizeof value), c.ok) << c.line;
        EXPECT_STREQ(name, c.name) << c.line;
        EXPECT_STREQ(value, c.value) << c.line;
    }
}

// The version line takes no row, so Part0 lands in row 0 and Part255 in row 255, the last one.
// Parts 256 to 299 and the line with the 1000-character name find the table full.
TEST(InstallDetail, AFileOfMoreThan256LinesFillsTheTableAndStops)
{
    std::string text = "Version 1.00\n";
    for (int i = 0; i < 300; ++i)
        text += "Part" + std::to_string(i) + " : " + std::to_string(i) + "\n";
    text += std::string(1000, 'L') + ": long\n";
    // The stream reads straight from the string's buffer, so text must stay unchanged until
    // fclose.
    FILE* f = fmemopen((void*)text.data(), text.size(), "r");
    ASSERT_NE(f, nullptr);
    // The count is a global shared with the page tests, so it is zeroed before the read and again
    // at the end.
    DetailInfoMax = 0;
    EXPECT_EQ(Install_ReadDetail(f, "SWR1"), DETAIL_INFO_ROWS);
    fclose(f);
    EXPECT_EQ(DetailInfoMax, DETAIL_INFO_ROWS);
    EXPECT_STREQ(DetailInfo[0].name, "Part0");
    EXPECT_STREQ(DetailInfo[0].unit, "SWR1");
    EXPECT_STREQ(DetailInfo[255].name, "Part255");
    DetailInfoMax = 0;
}

// The whole word must match, in upper or lower case: "swr" is kind 1, but "SWR1" is none. Two
// words can share a kind, as SWR and QLX do. Unknown, empty and null targets give -1, and a
// package of such a target is no task for Execute.
TEST(InstallPackages, KindsFromTargets)
{
    struct Case {
        const char* target;
        int kind;
    } cases[] = {{"MENU", 0}, {"Menu", 0}, {"swr", 1}, {"QLX", 1}, {"FXU", 2}, {"jor", 2},
                 {"CTRL", 3}, {"DCU", 4},  {"PNL", -1}, {"", -1},   {"SWR1", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(Install_PackageKind(c.target), c.kind) << c.target;
    EXPECT_EQ(Install_PackageKind(nullptr), -1);
}

// ---------------------------------------------------------------- the pages

class InstallPage : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(pagefix::rowsOf({PageRows_Install}));
        h_.root().mkdir("/var/tmp");
        // Both values are kept before they are replaced below.
        keep(GL_ImportDataPath, Install_DeviceVersionHook);
        // The hook is a plain function pointer, so the lambda cannot capture anything and counts
        // in a static member. The comma expression counts the call and returns 0.
        Install_DeviceVersionHook = [] { return ++g_versionFetches, 0; };
        g_versionFetches = 0;
        installation(true);
        // Clears the selection that the page would otherwise carry over from an earlier test.
        InstallSelect = -1;
        h_.root().installTool("/usr/bin/find");
        h_.root().installTool("/bin/df");
        qlx_strncpy(GL_ImportDataPath, "/mnt/usb/usb0/", sizeof GL_ImportDataPath);
    }
    void TearDown() override
    {
        // Open windows are closed before the page is left, and the rows are dropped after that.
        InstallTest_CloseAll();
        leaveThenRestore();
        InstallMax = 0;
        InstallSelect = -1;
        Err_Clear();
    }
    // PNL1 (when withPanel), SWR1, SWR2 and FXU1.
    static void installation(bool withPanel) { MyInstallation(withPanel, 2, 1); }
    static std::vector<std::string> lines() { return EngSetupTest_Lines(); }
    // Gives the transfers sent, cut after the first comma. What goes is the command with its
    // label, which differs from request to request; what stays is source and destination, such as
    // "SWR000D001:VERSION.DAT,MYHOST:/var/tmp/version/SWR1".
    static std::vector<std::string> transfers()
    {
        std::vector<std::string> out;
        for (const std::string& l : lines())
            if (l.rfind("put File@Transfer@Transfer#", 0) == 0)
                out.push_back(l.substr(l.find(',') + 1));
        return out;
    }
    static std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (int r = 0; r < InstallMax; ++r)
            out.push_back(Install[r].name);
        return out;
    }
    // Static because the hook has no access to the fixture object; SetUp sets it back to 0 for
    // every test.
    static int g_versionFetches;
    SavedInstallation saved_;
};
int InstallPage::g_versionFetches = 0;

// Seven rows lead to six transfers, as Menu has no file to fetch. The DCU rows are fetched from
// the panel's address and differ by file name, DC1 and DC2. The rest of the test hands results to
// the handler and checks that the label finds the row, whatever order the results come in.
TEST_F(InstallPage, EnteringListsTheUnitsAndFetchesTheirVersionFiles)
{
    // Must exist before the page is entered, since entry is what empties the folder.
    h_.root().write("/var/tmp/version/old", "stale");
    enter(0x73160000);
    EXPECT_EQ(names(), (std::vector<std::string>{"Menu", "PNL1", "DCU1", "DCU2", "SWR1", "SWR2", "FXU1"}));
    EXPECT_EQ(transfers(), (std::vector<std::string>{
                               "PNL001D001:VERSION.SCU,MYHOST:/var/tmp/version/PNL1",
                               "PNL001D001:VERSION.DC1,MYHOST:/var/tmp/version/DCU1",
                               "PNL001D001:VERSION.DC2,MYHOST:/var/tmp/version/DCU2",
                               "SWR000D001:VERSION.DAT,MYHOST:/var/tmp/version/SWR1",
                               "SWR000D002:VERSION.DAT,MYHOST:/var/tmp/version/SWR2",
                               "FXU000D001:VERSION.DAT,MYHOST:/var/tmp/version/FXU1",
                           }));
    EXPECT_FALSE(h_.root().exists("/var/tmp/version/old")) << "emptied on entry";
    struct stat st;
    ASSERT_EQ(stat(h_.root().at("/var/tmp/version").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(g_versionFetches, 1);
    EXPECT_EQ(InstallSelect, 0);
    // The arguments are list, column and row: column 0 holds the name, column 1 the version text.
    EXPECT_STREQ(LS_GetData(1, 0, 4), "SWR1");

    // Results: the file's first line; a failure leaves the info empty; a label of no row
    // changes nothing.
    h_.root().write("/var/tmp/version/SWR1", "Version 5.42 (Dec.1.2026)\nBoot ROM : 1.20\n");
    // Row 4 is SWR1. The first line goes to the row and to the list without its newline; the Boot
    // ROM line is ignored here.
    install_versionresult(Install[4].label, 0, "OK", nullptr);
    EXPECT_STREQ(Install[4].info, "Version 5.42 (Dec.1.2026)");
    EXPECT_STREQ(LS_GetData(1, 1, 4), "Version 5.42 (Dec.1.2026)");
    install_versionresult(Install[5].label, 0, "NG(no such file)", nullptr);
    EXPECT_STREQ(Install[5].info, "");
    // A transfer reported as OK without a readable file gives "--", unlike a failed transfer,
    // which leaves the text empty.
    install_versionresult(Install[6].label, 0, "OK", nullptr);  // nothing arrived
    EXPECT_STREQ(Install[6].info, "--");
    install_versionresult(9999, 0, "OK", nullptr);
    EXPECT_STREQ(Install[4].info, "Version 5.42 (Dec.1.2026)");

    // A 1024-character first line is cut to 254.
    h_.root().write("/var/tmp/version/PNL1", std::string(1024, 'v') + "\n");
    install_versionresult(Install[1].label, 0, "OK", nullptr);
    EXPECT_EQ(strlen(Install[1].info), 254u);

    // A result that arrives on another page changes nothing.
    const int label = Install[2].label;
    h_.root().write("/var/tmp/version/DCU1", "Version 9.99\n");
    CreatePage(0x00110000);
    install_versionresult(label, 0, "OK", nullptr);
    EXPECT_STREQ(Install[2].info, "");
}

TEST_F(InstallPage, WithoutAControlPanelThereAreNoPanelOrDcuRows)
{
    // Replaces the installation made by SetUp. This has to happen before the page is entered,
    // because the rows are built on entry.
    installation(false);
    enter(0x73160000);
    EXPECT_EQ(names(), (std::vector<std::string>{"Menu", "SWR1", "SWR2", "FXU1"}));
}

// Unit names become file names below the version folder, so names with a slash, a blank or a
// semicolon are refused in two places: no transfer is sent for them, and reading their file fails
// as well.
TEST_F(InstallPage, UnitNamesUnfitForAFileNameAreNeverFetched)
{
    for (const char* bad : {"../x", "a/b", "SWR 1", "SWR;1"}) {
        qlx_strncpy(DEV_Swr[1].name, bad, sizeof DEV_Swr[1].name);
        enter(0x73160000);
        // Five of the usual six: the unit with the bad name is left out and the others are still
        // fetched.
        EXPECT_EQ(transfers().size(), 5u) << bad;
        for (const std::string& t : transfers())
            EXPECT_EQ(t.find("/var/tmp/version/" + std::string(bad)), std::string::npos) << t;
        char out[256];
        EXPECT_FALSE(Install_ReadFirstLine("/var/tmp/version", bad, out, sizeof out)) << bad;
    }
    // A link in the folder is never followed, and emptying the folder leaves its target alone.
    h_.root().write("/outside/secret", "keep");
    // The link can be made because the last entry left no SWR1 file in the folder. Its target
    // holds a readable line, so following the link would make the read succeed.
    ASSERT_EQ(symlink(h_.root().at("/outside/secret").c_str(), h_.root().at("/var/tmp/version/SWR1").c_str()), 0);
    char out[256];
    EXPECT_FALSE(Install_ReadFirstLine("/var/tmp/version", "SWR1", out, sizeof out));
    // A link to a folder is the harder case: emptying must remove the link itself and not go down
    // into /outside.
    ASSERT_EQ(symlink(h_.root().at("/outside").c_str(), h_.root().at("/var/tmp/version/dir").c_str()), 0);
    EXPECT_EQ(Install_ResetFolder("/var/tmp/version"), 0);
    EXPECT_TRUE(h_.root().exists("/outside/secret"));
    EXPECT_FALSE(h_.root().exists("/var/tmp/version/SWR1"));
}

// Unit Config (button 35) depends on the SWR's model, and for Menu on the target type; Texture
// (button 36) depends on the FXU's model. The rows are Menu 0, PNL1 1, SWR1 4, SWR2 5 and FXU1 6,
// and the two SWR units get different models so that one has the button and the other does not.
TEST_F(InstallPage, ButtonRulesFollowTheSelectedRow)
{
    DEV_Swr[0].model_type = 16;
    DEV_Swr[0].active_line = 4;
    DEV_Swr[1].model_type = 512;
    GL_FxuModel[0] = 1;
    // The fixture does not keep this global, so the test saves it here and puts it back at the
    // end.
    const int target = SYS_TargetSwrType;
    SYS_TargetSwrType = 0;
    enter(0x73160000);
    struct Case {
        // The last case leaves row 1 selected, and the knob steps after the loop start from there.
        int row;
        bool unitConfig, texture;
    } cases[] = {{0, false, false}, {4, true, false}, {5, false, false}, {6, false, true}, {1, false, false}};
    for (const Case& c : cases) {
        SendMessage(LMSG_LISTSEL, 1, c.row, 0, 0);
        EXPECT_EQ(InstallSelect, c.row);
        EXPECT_EQ(BT_GetVisible(35) == BTE_ENABLED, c.unitConfig) << c.row;
        EXPECT_EQ(BT_GetVisible(36) == BTE_ENABLED, c.texture) << c.row;
    }
    SYS_TargetSwrType = 2;
    // One knob step moves the selection from row 1 to row 0 and has the buttons worked out again,
    // now with target type 2. The 99 steps that follow stop at row 0 and do not run past the end
    // of the list.
    SendMessage(LMSG_KNOBVAR, 1, 1, 0, 0);
    EXPECT_EQ(InstallSelect, 0);
    EXPECT_EQ(BT_GetVisible(35), BTE_ENABLED) << "Menu with target type 2";
    SendMessage(LMSG_KNOBVAR, 1, 99, 0, 0);
    EXPECT_EQ(InstallSelect, 0);
    // The selection is kept across visits.
    SendMessage(LMSG_LISTSEL, 1, 5, 0, 0);
    // Leaves for another page and comes back: both the global and the list's current line must
    // still be at row 5.
    CreatePage(0x00110000);
    enter(0x73160000);
    EXPECT_EQ(InstallSelect, 5);
    EXPECT_EQ(LS_GetNowLine(1), 5);
    SYS_TargetSwrType = target;
    GL_FxuModel[0] = 0;
}

TEST_F(InstallPage, DetailOfTheMenuPanelAndOfAUnit)
{
    enter(0x73160000);
    // The round without the file must come first, since the file stays in the test root once
    // written. Its presence adds three rows, 10 becoming 13, between the same first and last
    // entries.
    for (bool editor : {false, true}) {
        if (editor)
            h_.root().write("/usr/local/bin/Ombrel", "");
        enter(0x73160001);
        // The menu panel's details are found locally, so nothing is requested.
        EXPECT_TRUE(transfers().empty());
        EXPECT_EQ(DetailInfoMax, editor ? 13 : 10);
        EXPECT_STREQ(DetailInfo[0].unit, "Menu");
        EXPECT_STREQ(DetailInfo[0].name, "HNQ9474A-MENU-GUI");
        EXPECT_STREQ(DetailInfo[DetailInfoMax - 1].name, "HNQ9474A-MENU-KERNEL");
        EXPECT_EQ(LS_GetNData(1), DetailInfoMax);
    }
    enter(0x73160000);
    SendMessage(LMSG_LISTSEL, 1, 4, 0, 0);
    enter(0x73160001);
    // The same source file as for the row's version, but stored under a fixed name, apart from the
    // file of the unit's own row.
    EXPECT_EQ(transfers(), std::vector<std::string>{"SWR000D001:VERSION.DAT,MYHOST:/var/tmp/version/_detail_"});
    // Four lines give two rows: the version line is skipped and ": none" has no name. FPGA
    // therefore moves up to row 1.
    h_.root().write("/var/tmp/version/_detail_", "Version 5.42\nBoot ROM : 1.20 (B)\n: none\nFPGA:3\n");
    detailinfo_versionresult(Install[4].label, 0, "OK", nullptr);
    ASSERT_EQ(DetailInfoMax, 2);
    EXPECT_STREQ(DetailInfo[0].name, "BootROM");
    EXPECT_STREQ(DetailInfo[0].info, "1.20 (B)\n");
    EXPECT_STREQ(DetailInfo[1].unit, "SWR1");
    EXPECT_STREQ(LS_GetData(1, 1, 1), "FPGA");
    // A failed fetch shows nothing.
    enter(0x73160001);
    detailinfo_versionresult(Install[4].label, 0, "NG(Transfer error)", nullptr);
    EXPECT_EQ(DetailInfoMax, 0);
}

// A file that can be opened gets a row even if it is empty or holds rubbish, with its fields left
// empty. A file that the search names but that is not there gets none, so five paths give four
// rows.
TEST_F(InstallPage, ThePackageListWithstandsBadFilesAndHoldsAHundred)
{
    TestRoot& root = h_.root();
    const std::string longValue(1024, 'x');
    root.write("/mnt/usb/usb0/a/install.cfg", "TITLE HNQ-9474A Upgrade\nVERSION 2.50\nTARGET MENU\n");
    root.write("/mnt/usb/usb0/b/install.cfg", "");
    // The explicit length keeps the zero byte as part of the data; without it the string would end
    // there.
    root.write("/mnt/usb/usb0/c/install.cfg", std::string("\x7f\x01\x02TITLE\0\xff", 9));
    // Checks two things at once: keywords in lower case are read too, and a 1024-character title
    // is cut to 79 characters.
    root.write("/mnt/usb/usb0/d/install.cfg", "TITLE " + longValue + "\nversion " + longValue + "\ntarget SWR\n");
    root.answer("find", 0,
                "/mnt/usb/usb0/a/install.cfg\n/mnt/usb/usb0/b/install.cfg\n/mnt/usb/usb0/c/install.cfg\n"
                "/mnt/usb/usb0/d/install.cfg\n/mnt/usb/usb0/missing/install.cfg\n");
    enter(0x73160005);
    const std::vector<std::string> sent = lines();
    // Entering the page also asks for the network list.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "read Engineering Setup@System@Network Config@List"), sent.end());
    ASSERT_EQ(PackageMax, 4);
    EXPECT_STREQ(Package[0].target, "MENU");
    EXPECT_STREQ(Package[0].version, "2.50");
    EXPECT_STREQ(Package[1].title, "");
    EXPECT_STREQ(Package[2].target, "");
    EXPECT_EQ(strlen(Package[3].title), 79u);
    EXPECT_STREQ(Package[3].target, "SWR");
    EXPECT_EQ(GetWindow(), 0);

    // 101 packages: the table holds 100.
    std::string found;
    // p0 to p99 fill the table; p100 is found as well but has no row left.
    for (int i = 0; i < 101; ++i) {
        const std::string p = "/mnt/usb/usb0/p" + std::to_string(i) + "/install.cfg";
        root.write(p, "TARGET FXU\n");
        found += p + "\n";
    }
    root.answer("find", 0, found);
    enter(0x73160005);
    EXPECT_EQ(PackageMax, PACKAGE_ROWS);
    EXPECT_EQ(LS_GetNData(1), PACKAGE_ROWS);

    // Nothing found, or find failing: "Not Found.".
    for (int rc : {0, 1}) {
        root.answer("find", rc, rc ? "/mnt/usb/usb0/a/install.cfg\n" : "");
        enter(0x73160005);
        EXPECT_EQ(PackageMax, 0);
        ASSERT_EQ(GetWindow(), WIN_MBOX);
        EXPECT_STREQ(Window_BoxText(), "Not Found.\n\nThe software package does not exist\non the removable disk.");
        // Closed here so that the next round sees the box of its own entry.
        CloseWindow();
    }
}

// Each entry reports the file systems (df, no arguments) before the search of the medium, and
// the report's output changes nothing of the list.
TEST_F(InstallPage, EntryRunsDfBeforeTheSearch)
{
    TestRoot& root = h_.root();
    root.write("/mnt/usb/usb0/a/install.cfg", "TITLE HNQ-9474A Upgrade\nVERSION 2.50\nTARGET MENU\n");
    root.answer("find", 0, "/mnt/usb/usb0/a/install.cfg\n");
    // The answer of df looks like a search hit on purpose: if the two outputs were mixed up, it
    // would be taken for a path to another package.
    root.answer("df", 0, "/mnt/usb/usb0/b/install.cfg\n");
    for (int visit = 1; visit <= 2; ++visit) {
        enter(0x73160005);
        EXPECT_EQ(PackageMax, 1) << visit;
    }
    std::vector<std::string> asked;
    // Other programs may run as well, so the calls are filtered. Each one is then compared as a
    // whole, which also shows that df gets no arguments, and the two visits show that the pair is
    // repeated on every entry.
    for (const std::string& c : root.calls())
        if (c.rfind("/bin/df", 0) == 0 || c.rfind("/usr/bin/find", 0) == 0)
            asked.push_back(c);
    const std::string find = "/usr/bin/find /mnt/usb/usb0/ -iname install.cfg";
    EXPECT_EQ(asked, (std::vector<std::string>{"/bin/df", find, "/bin/df", find}));
}

// Neither PNL nor Menu1 is a target with a kind, so selecting both packages ends in the same
// message as selecting none.
TEST_F(InstallPage, ExecuteWithNothingToInstallSaysNoTask)
{
    TestRoot& root = h_.root();
    root.write("/mnt/usb/usb0/a/install.cfg", "TITLE other\nTARGET PNL\n");
    root.write("/mnt/usb/usb0/b/install.cfg", "TITLE other\nTARGET Menu1\n");
    root.answer("find", 0, "/mnt/usb/usb0/a/install.cfg\n/mnt/usb/usb0/b/install.cfg\n");
    enter(0x73160005);
    ASSERT_EQ(PackageMax, 2);
    for (bool select : {false, true}) {
        LS_SetSelected(1, 0, select ? 1 : 0);
        LS_SetSelected(1, 1, select ? 1 : 0);
        SendMessage(LMSG_BTNSEL, (MsgArg) "LOCAL@Engineering Setup@System@Install@Install@Execute", (MsgArg) "*", 0, 0);
        // The question comes before the check for tasks: the user is asked to confirm even when
        // nothing can be installed, and "No Task." follows the Yes.
        ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
        EXPECT_STREQ(Window_BoxText(), "This operation will cause the software to\nbe installed.\nIt will take "
                                       "approximately XX minutes.\n\nContinue?");
        EngSetupTest_Answer(h_, "Yes");
        ASSERT_EQ(GetWindow(), WIN_MBOX) << select;
        EXPECT_STREQ(Window_BoxText(), "No Task.\n\nSelect a package on the list.") << select;
        CloseWindow();
    }
}

}  // namespace
