// Version texts, the summary file, the kernel line, the date shortening, the device version
// fetch over a background transfer list, and install.cfg lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/ini.h"
#include "app/mainloop.h"
#include "base/netlink.h"
#include "app/version.h"
#include "services/filexfer.h"
#include "support/save_faults.h"
#include "support/testroot.h"
#include "tool_root.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"

namespace {

// Checks the version code against files on a private board root: the tests write the VERSION, DATE
// and kernel files, run the code under test, then compare texts, the summary file and the recorded
// tool calls. GetMenuDetailInfo fills thirteen global texts from the running system and two
// further trees and saves them as a summary. The device fetch is stepped by hand:
// Get_DeviceVersion queues its requests, the test writes the files a transfer would bring, and
// replies given to FileProc end the transfers. The other tests call one helper on plain text and
// need no fixture.
const char kKernel[] = "K version 3.2.0-4 (b@h) (cc 4.6) #1 Fri Apr 24 22:36:25 JST 2015\n";

// root_ is built before SetUp runs, so the scratch file name and the log already point below the
// private root when the resets start. The resets run again in TearDown because devices, boot mode
// and the transfer list are globals that would leak into the next test.
class VersionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Net_TestReset();
        // Without a connection the request lines stay in the queue, where DeviceVersionFetch reads
        // them with Net_PeekTextQueue.
        Net_TestSetAutoConnect(false);
        File_Reset();
        Device_Preset();
        GL_Krb045_BootMode = 0;
        qlx_strncpy(GL_Version, "V2.10", sizeof GL_Version);
        // Fixed date and time, since texts 0 and 1 show them and are compared whole.
        qlx_strncpy(GL_VerDate, "Dec.27.2026", sizeof GL_VerDate);
        qlx_strncpy(GL_VerTime, "1:42", sizeof GL_VerTime);
        // The baseline is taken after the resets, so only memory a test itself leaves allocated
        // makes the comparison in TearDown fail.
        used_ = UsedMemPtr;
    }
    void TearDown() override
    {
        File_Reset();
        Net_TestReset();
        // Must follow File_Reset and Net_TestReset: a list or queue still held by the test is
        // released first and does not count as a leak.
        EXPECT_EQ(used_, UsedMemPtr);
        Device_Preset();
        GL_Krb045_BootMode = 0;
    }
    std::string read(const std::string& boardPath) const { return root_.read(boardPath); }
    // A newline at the end of the file adds no empty last entry, so the size is the number of text
    // lines.
    std::vector<std::string> lines(const std::string& boardPath) const
    {
        std::vector<std::string> out;
        std::istringstream in(read(boardPath));
        for (std::string l; std::getline(in, l);)
            out.push_back(l);
        return out;
    }
    // A system tree below root (a board folder ending in "/").
    void tree(const std::string& root, const char* menu, const char* tq, const char* pie, const char* date) const
    {
        // A null argument leaves that file out, which is how a test asks for "Not Found." or for a
        // "--" date. The path is joined without a separator, hence the "/" at the end of root.
        if (menu)
            root_.write(root + "usr/local/etc/VERSION", menu);
        if (tq)
            root_.write(root + "usr/local/etc/VERSION_TQ", tq);
        if (pie)
            root_.write(root + "usr/local/lib/qadrun/VERSION", pie);
        if (date)
            root_.write(root + "usr/local/lib/qadrun/DATE", date);
        // Written for each tree because the date script is run on this program; a test that wants
        // no date removes it again.
        root_.write(root + "usr/local/lib/kw4/kw4", "program");
    }
    // Hands a tally straight to FileProc, without the dispatcher. The two texts travel as bare
    // pointers, so they must live until the call returns.
    void reply(const char* path, const char* value) { FileProc(MSG_TALLY, (MsgArg)path, (MsgArg)value, 0, 0); }

    ToolRoot root_{"/bin/mkdir", "/bin/mount", "/bin/umount", "/bin/tar", "/bin/rm", "/bin/sh"};
    int used_ = 0;
};

}  // namespace

TEST(VersionText, KernelLine)
{
    // From "#" on, seven parts are needed: number, weekday, month, day, time, zone, year; further
    // ones are ignored. In kKernel the version 3.2.0-4 is cut at "-" and 22:36:25 loses its
    // seconds. The last row has nothing before the bracket, so the version is empty, and its
    // letters show the places: b and c are month and day, f the year, d the time.
    struct Case {
        const char* line;
        int result;
        const char* text;
    } cases[] = {
        {kKernel, 0, "Version 3.2.0#1 (Apr.24.2015 22:36)"},
        {"Linux version 2.6.32 (build@board) #7 Sat Apr  4 01:02:03 UTC 2015\n", 0, "Version 2.6.32#7 (Apr.4.2015 01:02)"},
        {"Linux version 2.6.32 (build@board)\n", -1, ""},                          // no "#"
        {"Linux version 2.6.32 #1 Fri Apr 24 22:36:25 JST 2015\n", -1, ""},       // no "("
        {"K version 3.2.0 (b@h) #1 Fri Apr 24 22:36:25 JST\n", -1, ""},           // six parts
        {"K version 3.2.0 (b@h) #1 Fri Apr 24 22:36:25 JST 2015 extra\n", 0, "Version 3.2.0#1 (Apr.24.2015 22:36)"},
        {"(x) #1 a b c d e f", 0, "Version #1 (b.c.f d)"},
    };
    for (const auto& c : cases) {
        TestRoot root;
        root.write("/proc/version", c.line);
        // The old text proves that a failing call empties the buffer instead of leaving it as it
        // was.
        char buf[256] = "old";
        EXPECT_EQ(c.result, GetProcVersion("/", buf, sizeof buf)) << c.line;
        EXPECT_STREQ(c.text, buf) << c.line;
    }
    TestRoot root;
    char buf[64] = "old";
    EXPECT_EQ(-1, GetProcVersion("/", buf, sizeof buf));  // no file
    EXPECT_STREQ("", buf);
    // 5000 characters: only the first 1024 are read, the text stays within its buffer.
    root.write("/proc/version", "K version 3.2.0 (" + std::string(5000, 'x') + ") #1 Fri Apr 24 22:36:25 JST 2015\n");
    EXPECT_EQ(-1, GetProcVersion("/", buf, sizeof buf));
    // The y's are joined to the year, yet 2015 is shown: four characters of that part are used.
    // Here the "#" lies within the part that is read, unlike in the line before.
    root.write("/proc/version", "K version 3.2.0 (b@h) #1 Fri Apr 24 22:36:25 JST 2015" + std::string(5000, 'y') + "\n");
    EXPECT_EQ(0, GetProcVersion("/", buf, sizeof buf));
    EXPECT_STREQ("Version 3.2.0#1 (Apr.24.2015 22:36)", buf);
    // Size 12 leaves room for 11 characters and the end mark. A cut text still counts as success.
    EXPECT_EQ(0, GetProcVersion("/", buf, 12));
    EXPECT_STREQ("Version 3.2", buf);
}

TEST(VersionText, DateShortening)
{
    // A leading zero goes from the day and from the hour, and the seconds are dropped: "Apr 09
    // 2015 02:34:56" becomes "Apr 9 2015 2:34". The zero in 10:04 belongs to the minutes and
    // stays. Texts too short to hold a time only have the day shortened.
    struct Case {
        const char *date, *shown;
    } cases[] = {
        {"Apr 09 2015 02:34:56", "Apr 9 2015 2:34"},
        {"Apr 19 2015 02:34:56", "Apr 19 2015 2:34"},
        {"Apr 09 2015 12:34:56", "Apr 9 2015 12:34"},
        {"Apr 19 2015 12:34:56", "Apr 19 2015 12:34"},
        {"Apr 09 2015 10:04:56", "Apr 9 2015 10:04"},
        {"Apr 09 201", "Apr 9 201"},  // ten characters
        {"Apr 0", "Apr "},
        {"", ""},
    };
    for (const auto& c : cases) {
        char d[64];
        // The shortening works in place, so it needs a writable copy of the literal.
        qlx_strncpy(d, c.date, sizeof d);
        ShortenVersionDate(d);
        EXPECT_STREQ(c.shown, d) << c.date;
    }
}

TEST_F(VersionTest, TextsAndSummaryFromTheThreeTrees)
{
    tree("/", "V2.10\n", nullptr, "P1.5\n", "Apr 09 2015 02:34:56\n");
    root_.write("/proc/version", kKernel);
    tree("/var/recovery/", "R1.00", "TQ-R 3.1\n", "P1.4", "Apr 19 2015 12:34:56");  // no newlines
    tree("/var/tmp/", nullptr, nullptr, nullptr, nullptr);                           // restore: empty
    root_.write("/.standin/fennrow", "Jan 05 2016 07:08:09");
    ASSERT_EQ(0, GetMenuDetailInfo());

    // Texts 0 to 3 belong to the running system, 4 to 7 to recovery, 8 to 11 to restore, and 12 is
    // the kernel. Within a group the first two are equal, the third is the TQ text without a
    // "Version" prefix, and the fourth is the PIE text with its DATE.
    const char* const want[13] = {
        "Version V2.10 (Dec.27.2026 1:42)", "Version V2.10 (Dec.27.2026 1:42)", "Not Found.",
        "Version P1.5 (Apr 9 2015 2:34)",   "Version R1.00 (Jan 05 2016 07:08:09)",
        "Version R1.00 (Jan 05 2016 07:08:09)", "TQ-R 3.1", "Version P1.4 (Apr 19 2015 12:34)",
        "Not Found.", "Not Found.", "Not Found.", "Not Found.", "Version 3.2.0#1 (Apr.24.2015 22:36)",
    };
    for (int i = 0; i < 13; ++i)
        EXPECT_STREQ(want[i], GL_MenuDetailInfo[i]) << "text " << i;

    const std::vector<std::string> summary = lines("/var/tmp/version2/MENU");
    // The first line repeats the menu version alone, so text i stands on line i + 1, after a name
    // padded to 30 columns.
    ASSERT_EQ(14u, summary.size());
    EXPECT_EQ("Version V2.10 (Dec.27.2026 1:42)", summary[0]);
    EXPECT_EQ("HNQ9474A-MENU-GUI:            Version V2.10 (Dec.27.2026 1:42)", summary[1]);
    EXPECT_EQ("HNQ9474A-MENU-FCV:            Not Found.", summary[3]);
    EXPECT_EQ("HNQ9474A-MENU-IF-RECOVERY:    Version R1.00 (Jan 05 2016 07:08:09)", summary[6]);
    EXPECT_EQ("HNQ9474A-MENU-PIE-RESTORE:    Not Found.", summary[12]);
    EXPECT_EQ("HNQ9474A-MENU-KERNEL:         Version 3.2.0#1 (Apr.24.2015 22:36)", summary[13]);

    const std::vector<std::string> calls = root_.calls();
    const std::string temp = GL_TempFile;
    // Recovery has to be mounted before its program is dated and its archives are unpacked, and is
    // released only after both. The unpacked tree is removed once it has been read, and the
    // summary folder is made last.
    const std::vector<std::string> order = {
        "/bin/mkdir -p /var/recovery",
        "/bin/mount /dev/hdc4 /var/recovery",
        "/bin/sh fennrow /var/recovery/usr/local/lib/kw4/kw4 " + temp,
        "/bin/tar zxvf /var/recovery/usr/local/zelk/recovery/hnq9474a-2.0.0-hda3_patches.tar.gz -C /var/tmp/",
        "/bin/tar zxvf /var/recovery/usr/local/zelk/recovery/hnq9474a-2.0.0-hda3_torvelin.tar.gz -C /var/tmp/",
        "/bin/sh fennrow /var/tmp/usr/local/lib/kw4/kw4 " + temp,
        "/bin/umount /dev/hdc4",
        "/bin/rm -fr /var/tmp/usr",
        "/bin/mkdir -p /var/tmp/version2",
    };
    EXPECT_EQ(order, calls);
    EXPECT_FALSE(root_.exists(temp));  // the scratch file is removed after each date
}

TEST_F(VersionTest, ASummaryThatCannotBeWrittenKeepsTheOldOne)
{
    tree("/", "V2.10\n", nullptr, "P1.5\n", nullptr);
    root_.write("/var/tmp/version2/MENU", "the summary of the last start\n");
    {
        // The failure is forced only inside this block, so the checks below work with normal file
        // calls.
        SaveFailsAt renaming(SaveFile::STEP_RENAME, EIO);
        EXPECT_EQ(-1, GetMenuDetailInfo());
    }
    EXPECT_EQ("the summary of the last start\n", read("/var/tmp/version2/MENU"));
    // The old summary must be the only file left; a half-finished new one beside it would show
    // here.
    EXPECT_EQ(std::set<std::string>{"MENU"}, FolderNames(root_.at("/var/tmp/version2")));
}

TEST_F(VersionTest, RecoveryBootReadsTheNormalPartition)
{
    // In this mode texts 4 to 7 come from /var/normal2, mounted from /dev/hda3, and the archives
    // are taken from the running root.
    GL_Krb045_BootMode = 1;
    tree("/var/normal2/", "N3.00\n", "TQ 1\n", nullptr, nullptr);
    tree("/var/tmp/", "S1.00\n", nullptr, "P0.9\n", nullptr);
    root_.remove("/var/normal2/usr/local/lib/kw4/kw4");  // the date script finds no program
    ASSERT_EQ(0, GetMenuDetailInfo());
    EXPECT_STREQ("Version N3.00 (--)", GL_MenuDetailInfo[4]);
    EXPECT_STREQ("TQ 1", GL_MenuDetailInfo[6]);
    EXPECT_STREQ("Not Found.", GL_MenuDetailInfo[7]);
    // Compares the 15 characters up to the bracket only, leaving the date open.
    EXPECT_STREQ("Version S1.00 (", std::string(GL_MenuDetailInfo[8]).substr(0, 15).c_str());
    EXPECT_STREQ(GL_MenuDetailInfo[8], GL_MenuDetailInfo[9]);
    EXPECT_STREQ("Version P0.9 (--)", GL_MenuDetailInfo[11]);
    EXPECT_STREQ("", GL_MenuDetailInfo[12]);  // no kernel line
    const std::vector<std::string> calls = root_.calls();
    // Checks that these calls were made, not their order.
    for (const char* c : {"/bin/mkdir -p /var/normal2", "/bin/mount /dev/hda3 /var/normal2",
                          "/bin/tar zxvf /usr/local/zelk/recovery/hnq9474a-2.0.0-hda3_patches.tar.gz -C /var/tmp/",
                          "/bin/umount /dev/hda3"})
        EXPECT_NE(std::find(calls.begin(), calls.end(), c), calls.end()) << c;
}

TEST_F(VersionTest, SummaryThatCannotBeWritten)
{
    // A plain file where the folder belongs makes opening MENU fail. The texts are filled before
    // that, so they can be used even when the result is -1.
    root_.write("/var/tmp/version2", "a file in the way");
    EXPECT_EQ(-1, GetMenuDetailInfo());
    EXPECT_NE(read("/var/log2/kw4.log").find("Cannot open /var/tmp/version2/MENU..."), std::string::npos);
    EXPECT_STREQ("Not Found.", GL_MenuDetailInfo[2]);
}

TEST_F(VersionTest, DeviceVersionFetch)
{
    qlx_strncpy(DEV_Pnl[0].version, "old", sizeof DEV_Pnl[0].version);
    // Two more devices with unusable names: one would leave the folder, the other fills its field
    // with no end mark. Both are skipped and use up no transfer number, so FXU1 still gets L3.
    DEV_Swr[1] = DEV_Swr[0];
    qlx_strncpy(DEV_Swr[1].name, "../../etc", sizeof DEV_Swr[1].name);
    qlx_strncpy(DEV_Swr[1].id, "SWR002D001", sizeof DEV_Swr[1].id);
    DEV_Swr[2] = DEV_Swr[0];
    memset(DEV_Swr[2].name, 'A', sizeof DEV_Swr[2].name);  // 16 characters, no end
    SYS_SwrMax = 3;
    root_.write("/var/tmp/version2/SWR1", "stale");

    ASSERT_EQ(0, Get_DeviceVersion());
    EXPECT_EQ(1, DeviceVersion_Running());
    EXPECT_FALSE(root_.exists("/var/tmp/version2/SWR1"));  // the local copy goes first
    const std::vector<std::string> want = {
        "put File@Transfer@Transfer#L1,PNL001D001:VERSION.SCU,MYHOST:/var/tmp/version2/PNL1\n",
        "put File@Transfer@Transfer#L2,SWR001D001:VERSION.DAT,MYHOST:/var/tmp/version2/SWR1\n",
        "put File@Transfer@Transfer#L3,FXU001D001:VERSION.DAT,MYHOST:/var/tmp/version2/FXU1\n",
    };
    EXPECT_EQ(want, Net_PeekTextQueue());
    EXPECT_EQ(-1, Get_DeviceVersion());  // still running
    EXPECT_NE(read("/var/log2/kw4.log").find("Get_DeviceVersion: device [../../etc]"), std::string::npos);

    // The version is the word after "Version". SWR1 has it on its second line and it is cut to 15
    // characters; for FXU1 a tab ends the word and the first matching line wins.
    root_.write("/var/tmp/version2/SWR1", "Model QLX\nVersion V1234567890ABCDEFG more\n");
    root_.write("/var/tmp/version2/FXU1", "Version 2.00\tbuild\nVersion 9\n");
    root_.write("/var/tmp/version2/PNL1", "Version 5.00\n");
    // This reply ties the request's own label to a transfer number: L2 becomes 12, and the status
    // replies then use 12.
    reply("File@Transfer@Transfer", "L1,11");
    reply("File@Transfer@Transfer", "L2,12");
    reply("File@Transfer@Transfer", "L3,13");
    reply("File@Transfer@Status", "11,NG(no file)");
    reply("File@Transfer@Status", "12,OK");
    // One failed and one finished transfer do not end the fetch while 13 is still open.
    EXPECT_EQ(1, DeviceVersion_Running());
    reply("File@Transfer@Status", "13,OK");
    EXPECT_EQ(0, DeviceVersion_Running());
    EXPECT_STREQ("old", DEV_Pnl[0].version);  // its transfer failed: kept
    EXPECT_STREQ("V1234567890ABCD", DEV_Swr[0].version);
    EXPECT_STREQ("2.00", DEV_Fxu[0].version);
    EXPECT_NE(read("/var/log2/kw4.log").find("Version Info: SWR1: [V1234567890ABCD]"), std::string::npos);

    // Empties the queue so that the count below holds only the lines of the second fetch.
    Net_TestReset();
    Net_TestSetAutoConnect(false);
    EXPECT_EQ(0, Get_DeviceVersion());  // the next fetch may start
    EXPECT_EQ(3u, Net_PeekTextQueue().size());
}

TEST(DeviceVersionNames, OnlyPlainNamesOfFifteenCharacters)
{
    // Letters, digits, "_" and "-" pass, up to 15 characters; the 16-character name below is
    // refused.
    for (const char* ok : {"PNL1", "SWR001D001", "a_b-C9", "ABCDEFGHIJKLMNO"})
        EXPECT_EQ(1, DeviceVersion_NameUsable(ok)) << ok;
    for (const char* bad : {"", "../../etc", "a b", "a/b", "SWR1\n", "x:y", "ABCDEFGHIJKLMNOP"})
        EXPECT_EQ(0, DeviceVersion_NameUsable(bad)) << bad;
    EXPECT_EQ(0, DeviceVersion_NameUsable(nullptr));
}

TEST(InstallConfig, WordAndRestOfEachLine)
{
    TestRoot root;
    // Leading blanks and the "\r" are dropped, and a tab ends the rest, so "end" is lost while the
    // double blank before -x stays. The 300-letter word is cut to 256 and the remainder of its
    // line is skipped, so the next call starts at LAST.
    root.write("/install.cfg", "  PACKAGE   hnq 2.0.0\r\nEMPTY\nSCRIPT run.sh  -x\tend\n\n" + std::string(300, 'L') +
                                   " tail\nLAST last line without end");
    FILE* f = fopen(root.at("/install.cfg").c_str(), "r");
    ASSERT_NE(nullptr, f);
    char *word = nullptr, *rest = nullptr;
    struct Want {
        std::string word, rest;
    } want[] = {{"PACKAGE", "hnq 2.0.0"}, {"EMPTY", ""}, {"SCRIPT", "run.sh  -x"}, {"", ""},
                {std::string(256, 'L'), ""}, {"LAST", "last line without end"}};
    for (const auto& w : want) {
        // A blank line also returns 1, with two empty texts; only the end of the file gives 0.
        ASSERT_EQ(1, AnalyzeInstallCFG(f, &word, &rest));
        EXPECT_EQ(w.word, word);
        EXPECT_EQ(w.rest, rest);
    }
    EXPECT_EQ(0, AnalyzeInstallCFG(f, &word, &rest));
    fclose(f);
}
