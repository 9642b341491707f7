// Page 9994, USB Storage Check, against a medium played by the test: a folder of the test root
// whose df answer follows the files on it, and copies served as the daemon's file helper would.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "base/cmdtext.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "gui/pages/diag/service_page_fixture.h"
#include "pages/diag/usbcheck.h"
#include "services/filexfer.h"
#include "support/testroot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

namespace {

// Runs the storage check page through its write, read and compare steps while the test plays the
// copy helper. A pass of the main loop lets the page queue a copy line, copyLine() finds it, and
// serve() does the copy inside the test root, refreshes the df answer, empties the queue and
// reports the result in two tally messages. Free space is worked out from capacity_ and the files
// present, so the medium fills as the page writes. A copy line has to be served before the page
// can go on to the next step.
const char kMedium[] = "/mnt/usb/usb1";

class UsbCheckPageTest : public svcfix::ServicePageTest {
protected:
    void SetUp() override
    {
        ServicePageTest::SetUp();
        for (const char* tool : {"/bin/df", "/usr/bin/cmp", "/bin/sync", "/bin/umount"})
            h_.root().installTool(tool);
        h_.root().mkdir(kMedium);
        h_.root().mkdir("/var/tmp");
        // The path is kept before it is overwritten, so that TearDown can give later tests the old
        // value back.
        kept_.keep(GL_ImportDataPath);
        strcpy(GL_ImportDataPath, kMedium);
        // Copy lines or pending file jobs left by an earlier test would be taken for this page's
        // own.
        Net_TestReset();
        File_Reset();
    }
    void TearDown() override
    {
        ServicePageTest::TearDown();
        kept_.restore();
        Net_TestReset();
        File_Reset();
    }
    // The df answer is set before the page is shown because the page takes its free space on
    // entry. Test files still on the medium are counted as used.
    void enter()
    {
        freeIs(capacity_ - used());
        show(USBCHECK_PAGE);
    }
    // What df prints for the medium with that much free.
    void freeIs(long kb)
    {
        char out[256];
        snprintf(out, sizeof out,
                 "Filesystem     1K-blocks  Used Available Use%% Mounted on\n/dev/sdb1 %ld %ld %ld 50%% %s\n",
                 capacity_, capacity_ - kb, kb, kMedium);
        h_.root().answer("df", 0, out);
    }
    // kB in the test folder on the medium.
    long used()
    {
        long bytes = 0;
        for (int n = 1; n < 100; ++n) {
            char name[64];
            snprintf(name, sizeof name, "%s/__uSBcHK/%08d.tmp", kMedium, n);
            struct stat st;
            if (stat(h_.root().at(name).c_str(), &st) == 0)
                bytes += st.st_size;
        }
        return bytes / 1024;
    }
    // The copy line waiting for the daemon, "" when none.
    static std::string copyLine()
    {
        for (std::string l : Net_PeekTextQueue())
            if (l.rfind("put File@Access@Copy#", 0) == 0) {
                // The line end has to go, or it would become part of the destination path that
                // serve() cuts out.
                if (!l.empty() && l.back() == '\n')
                    l.pop_back();
                return l;
            }
        return "";
    }
    static void tally(const std::string& path, const std::string& value)
    {
        SendMessage(MSG_TALLY, (MsgArg)path.c_str(), (MsgArg)value.c_str(), Hash(path.c_str()), 0);
    }
    // Serves the copy line as the file helper does: "OK" after copying, else the failure given.
    void serve(const std::string& line, const std::string& result = "OK")
    {
        // The line reads "#L", the label, a comma, the source, a comma, the destination. With
        // "#L7,MYHOST:/a,MYHOST:/b" the label is 7, and each path still carries its host prefix.
        const size_t hash = line.find("#L"), c1 = line.find(',', hash), c2 = line.find(',', c1 + 1);
        const std::string label = line.substr(hash + 2, c1 - hash - 2);
        std::string from = line.substr(c1 + 1, c2 - c1 - 1), to = line.substr(c2 + 1);
        ASSERT_EQ(from.rfind("MYHOST:", 0), 0u);
        ASSERT_EQ(to.rfind("MYHOST:", 0), 0u);
        // Seven is the length of "MYHOST:", which the two assertions above have made sure of.
        from = from.substr(7), to = to.substr(7);
        // A failure copies nothing, so the destination stays as it was and the free space does not
        // change.
        if (result == "OK") {
            const std::string dir = to.substr(0, to.rfind('/'));
            // The first write comes before the test folder exists on the medium, so the folder is
            // made here.
            h_.root().mkdir(dir);
            std::ifstream in(h_.root().at(from), std::ios::binary);
            ASSERT_TRUE(in) << from;
            // The stream is closed at the end of this block. The size read by used() just after it
            // depends on that, since unwritten data would be missing from the count.
            std::ofstream out(h_.root().at(to), std::ios::binary);
            out << in.rdbuf();
        }
        // The new free space must be in place before the result is told, as the page may run df as
        // soon as it hears of it.
        freeIs(capacity_ - used());
        ++job_;
        // Drops the line just served, so that copyLine() does not hand it out a second time.
        Net_TestReset();
        // The first message ties the label to a job number and the second gives the result under
        // that number, so their order matters. For label 7 and the first job they carry "L7,801"
        // and then "801,OK".
        tally("File@Access@Copy", "L" + label + "," + std::to_string(job_));
        tally("File@Access@Status", std::to_string(job_) + "," + result);
    }
    void select(const char* path) { SendMessage(LMSG_BTNSEL, (MsgArg)path, (MsgArg) "*", 0, 0); }
    // Gives an empty string when no pane is open, so a missing pane shows up as a text mismatch
    // instead of a null pointer.
    static std::string paneText()
    {
        const PaneRecord* p = pane_top();
        return p && p->data[BOX_TEXT] ? (const char*)p->data[BOX_TEXT] : "";
    }

    pagefix::Kept kept_;
    // Room for three files of 5120 kB: the free space goes 20000, 14880, 9760, 4640.
    long capacity_ = 20000;
    unsigned job_ = 800;
};

TEST_F(UsbCheckPageTest, NormalModeFillsTheMediumThenDeletesItsFilesAndReportsUsable)
{
    enter();
    // The page's state is held by reference, so the loop below sees each change of action, errors
    // and free_kb without asking again.
    const UsbCheckState& s = UsbCheck_State();
    EXPECT_EQ(s.free_kb, 20000);
    // The arguments are list, column and row: column 0 holds the labels and column 1 the values.
    // Row 3 is the error count and row 5 the mode.
    EXPECT_STREQ(LS_GetData(1, 0, 0), "Device");
    EXPECT_STREQ(LS_GetData(1, 1, 0), kMedium);
    EXPECT_STREQ(LS_GetData(1, 1, 3), "0 (No Error)");
    EXPECT_EQ(BT_GetVisible(52), BTE_DISABLED);
    // The pattern: 5 MiB of i mod 256, made fresh.
    {
        std::ifstream in(h_.root().at("/var/tmp/usbcheck.a"), std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        const std::string p = all.str();
        ASSERT_EQ(p.size(), (size_t)USBCHK_PATTERN_BYTES);
        // 4099 is 16 x 256 + 3, so the expected byte moves on by 3 at each sample. A step that is
        // a multiple of 256 would compare the same value each time.
        for (size_t i = 0; i < p.size(); i += 4099)
            ASSERT_EQ((uint8_t)p[i], (uint8_t)(i % 256)) << i;
    }
    select("LOCAL@USB Storage Check@Start");
    // Buttons 49 and 52 swap: 49 can be pressed while the check stands still, 52 while it runs.
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(52), BTE_ENABLED);
    // The free space follows the test's files, 5120 kB each.
    int writes = 0, reads = 0, lowest = 1 << 30;
    // The limit of 60 rounds ends the test with a failure, not a hang, if the page never stops.
    for (int round = 0; round < 60 && s.action != USBCHK_STOP; ++round) {
        h_.pass();
        if (round == 0)
            EXPECT_EQ(shot::at(Screen, 152, 320), 0xFF0000u) << "the box shows the check running";
        const std::string line = copyLine();
        // Some passes queue no copy, the compare step for one, and there is nothing to serve in
        // them.
        if (line.empty())
            continue;
        // The read-back file is named only in copies from the medium, so it tells the direction.
        // Anything else must be a write of the pattern, with file numbers rising by one from
        // 00000001.
        if (line.find("/var/tmp/usbcheck.b") != std::string::npos) {
            ++reads;
            EXPECT_NE(line.find(std::string(",MYHOST:") + kMedium + "/__uSBcHK/"), std::string::npos) << line;
        } else {
            ++writes;
            char want[96];
            snprintf(want, sizeof want, ",MYHOST:/var/tmp/usbcheck.a,MYHOST:%s/__uSBcHK/%08d.tmp", kMedium, writes);
            EXPECT_NE(line.find(want), std::string::npos) << line;
        }
        serve(line);
        lowest = std::min(lowest, s.free_kb);
    }
    EXPECT_EQ(s.action, USBCHK_STOP);
    EXPECT_EQ(writes, 3);  // 20000 - 3 x 5120 leaves no more than 5120
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(s.count, 3);
    EXPECT_EQ(s.errors, 0);
    // The last figure is 4640, after the third file. This shows that the run ended because the
    // medium was full and not for some other reason.
    EXPECT_LE(lowest, USBCHK_FULL_KB);
    EXPECT_FALSE(h_.root().exists(std::string(kMedium) + "/__uSBcHK")) << "its files are deleted";
    EXPECT_EQ(paneText(), "OK, This USB Storage can be used.");
    // Icon 0 goes with the good result; the failure test expects icon 2.
    EXPECT_EQ(pane_top()->data[BOX_ICON], 0);
    // Each write and read is flushed and the medium unmounted before the next step reads it.
    int umounts = 0;
    for (const std::string& c : h_.root().calls())
        umounts += c == std::string("/bin/umount ") + kMedium;
    // Three unmounts for each of the three files, 9 in all.
    EXPECT_EQ(umounts, 3 * 3);
    // The result pane is closed first, so that the pixel and the screenshot show the page itself.
    diagfix::closeAll();
    h_.pass(2);
    EXPECT_EQ(shot::at(Screen, 152, 320), 0x000000u) << "the box is black once stopped";
    screenshot("usb_check.png");
}

TEST_F(UsbCheckPageTest, AFailureStopsTheNormalRunAndIsCountedInNonStopMode)
{
    struct Case {
        const char* start;
        // Copies are counted over the whole run. With 2, the first write is answered OK and its
        // read fails; with 1, the write itself fails and no read follows it.
        int failAt;  // the copy answered with a failure: 1 the first write, 2 its read
        const char* failed;
        bool goesOn;
    } cases[] = {
        {"LOCAL@USB Storage Check@Start (Non Stop)", 2, "Read", true},
        {"LOCAL@USB Storage Check@Start (Non Stop)", 1, "Write", true},
        {"LOCAL@USB Storage Check@Start", 2, "Read", false},
        {"LOCAL@USB Storage Check@Start", 1, "Write", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " failing at " + c.failed);
        // Each case expects exactly one error, so the count must begin again at zero with each new
        // run.
        enter();
        const UsbCheckState& s = UsbCheck_State();
        select(c.start);
        int copies = 0;
        std::string next;
        for (int round = 0; round < 20; ++round) {
            h_.pass();
            const std::string line = copyLine();
            if (line.empty())
                continue;
            // This is the copy asked for after the failed one. It is kept unanswered, since its
            // file name is what the non-stop cases check.
            if (++copies > c.failAt) {
                next = line;
                break;
            }
            serve(line, copies == c.failAt ? "NG([Error] Copy Result)" : "OK");
            if (s.action == USBCHK_STOP)
                break;
        }
        EXPECT_EQ(s.errors, 1);
        EXPECT_STREQ(s.failed, c.failed);
        char errors[32];
        snprintf(errors, sizeof errors, "1 (%s)", c.failed);
        EXPECT_STREQ(LS_GetData(1, 1, 3), errors);
        if (c.goesOn) {
            EXPECT_EQ(s.action, USBCHK_WRITE);
            char want[64];
            // The number moves on after a failed write as well as after a failed read, so the next
            // file is 00000002 in both non-stop cases.
            snprintf(want, sizeof want, "/__uSBcHK/%08d.tmp", 2);
            EXPECT_NE(next.find(want), std::string::npos) << "the next write: " << next;
            // Non-stop mode reports through the list alone and opens no pane.
            EXPECT_EQ(Pane_GetActiveID(), 0);
            EXPECT_STREQ(LS_GetData(1, 1, 5), "Non Stop");
        } else {
            EXPECT_EQ(s.action, USBCHK_STOP);
            EXPECT_EQ(paneText(), "Error, This USB Storage can not be used.");
            EXPECT_EQ(pane_top()->data[BOX_ICON], 2);
        }
        diagfix::closeAll();
        // A non-stop run does not end by itself, so it is stopped before the page is left. The
        // reset further down then removes the copy line that was never answered, which the next
        // case would otherwise count as its own.
        select("LOCAL@USB Storage Check@Stop");
        CreatePage(0x00110000);
        h_.pass();
        Net_TestReset();
    }
}

TEST_F(UsbCheckPageTest, ADifferingReadBackIsACompareError)
{
    enter();
    const UsbCheckState& s = UsbCheck_State();
    select("LOCAL@USB Storage Check@Start");
    // Serves the write and the read, and stops with the read-back in place but not yet compared.
    for (int round = 0; round < 20 && s.action != USBCHK_COMPARE; ++round) {
        h_.pass();
        const std::string line = copyLine();
        if (!line.empty())
            serve(line);
    }
    // The file must be changed between the read and the compare; at any other step the page would
    // overwrite it or not look at it.
    ASSERT_EQ(s.action, USBCHK_COMPARE);
    // Differs from the pattern in length as well as in content. The next pass does the compare.
    h_.root().write("/var/tmp/usbcheck.b", "not the pattern");
    h_.pass();
    EXPECT_EQ(s.action, USBCHK_STOP);
    EXPECT_EQ(s.errors, 1);
    EXPECT_STREQ(s.failed, "Compare");
    EXPECT_EQ(paneText(), "Error, This USB Storage can not be used.");
}

TEST_F(UsbCheckPageTest, FreeSpaceComesFromTheSecondLineOfDfOrStays)
{
    // The value is the fourth field of the second line. No second line, too few fields or a field
    // that is no number give 0.
    struct Case {
        std::string out;
        int free;
    } cases[] = {
        {"Filesystem 1K-blocks Used Available Use% Mounted on\n/dev/sdb1 9 3 6 50% /mnt/usb/usb1\n", 6},
        {"", 0},
        {"Filesystem 1K-blocks Used Available Use% Mounted on\n", 0},
        {"Filesystem 1K-blocks Used Available Use% Mounted on\n/dev/sdb1 9 3\n", 0},
        {"Filesystem 1K-blocks Used Available Use% Mounted on\n/dev/sdb1 9 3 x 50% /mnt\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.out);
        h_.root().answer("df", 0, c.out);
        // enter() would put its own df answer over the one of this case, so the page is created
        // directly. The first case leaves 6, and the later ones expect 0, so a reading does not
        // live on when the page is entered again.
        CreatePage(USBCHECK_PAGE);
        h_.pass();
        EXPECT_EQ(UsbCheck_State().free_kb, c.free);
    }
    bool asked = false;
    for (const std::string& l : h_.root().calls())
        asked = asked || l == std::string("/bin/df ") + kMedium;
    EXPECT_TRUE(asked);
}

TEST_F(UsbCheckPageTest, ItsFilesAreMadeFreshAndRemovedWithoutFollowingLinks)
{
    // Links planted where the page writes and deletes, pointing at what must stay.
    h_.root().mkdir("/mnt/data/keep");
    h_.root().write("/mnt/data/keep/file", "keep");
    h_.root().write("/mnt/data/victim", "victim");
    // Writing through this link would replace the victim's text with 5 MiB of pattern.
    ASSERT_EQ(symlink(h_.root().at("/mnt/data/victim").c_str(), h_.root().at("/var/tmp/usbcheck.a").c_str()), 0);
    ASSERT_EQ(symlink(h_.root().at("/mnt/data/keep").c_str(),
                      h_.root().at(std::string(kMedium) + "/__uSBcHK").c_str()), 0);
    enter();
    struct stat st;
    // lstat looks at the name itself. stat would follow a link and report a regular file even if
    // the link were still there.
    ASSERT_EQ(lstat(h_.root().at("/var/tmp/usbcheck.a").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_size, USBCHK_PATTERN_BYTES);
    EXPECT_FALSE(h_.root().exists(std::string(kMedium) + "/__uSBcHK"));
    EXPECT_TRUE(h_.root().exists("/mnt/data/keep/file"));
    std::ifstream victim(h_.root().at("/mnt/data/victim"));
    std::string text;
    victim >> text;
    EXPECT_EQ(text, "victim");
    // A folder of the test's files with a link inside: the link goes, not its target.
    h_.root().mkdir(std::string(kMedium) + "/__uSBcHK/sub");
    ASSERT_EQ(symlink(h_.root().at("/mnt/data/keep").c_str(),
                      h_.root().at(std::string(kMedium) + "/__uSBcHK/sub/link").c_str()), 0);
    // Gives the check on leaving something to find, as no copy has been run in this test.
    h_.root().write("/var/tmp/usbcheck.b", "read back");
    CreatePage(USBCHECK_PAGE);
    h_.pass();
    EXPECT_FALSE(h_.root().exists(std::string(kMedium) + "/__uSBcHK"));
    EXPECT_TRUE(h_.root().exists("/mnt/data/keep/file"));
    // Leaving removes the pattern and the read-back copy.
    CreatePage(0x00110000);
    h_.pass();
    // A nonzero lstat means that the name is gone altogether; a link with a missing target would
    // still be found.
    EXPECT_NE(lstat(h_.root().at("/var/tmp/usbcheck.a").c_str(), &st), 0);
    EXPECT_NE(lstat(h_.root().at("/var/tmp/usbcheck.b").c_str(), &st), 0);
}

TEST_F(UsbCheckPageTest, TheTestFolderIsJoinedWithOneSlashAndAnswersElsewhereAreIgnored)
{
    // A slash at the end of the import path must not lead to a double one, so both spellings give
    // the same folder.
    struct Case {
        const char* import;
        const char* folder;
    } cases[] = {
        {"/mnt/usb/usb1", "/mnt/usb/usb1/__uSBcHK"},
        {"/mnt/usb/usb1/", "/mnt/usb/usb1/__uSBcHK"},
    };
    for (const Case& c : cases) {
        strcpy(GL_ImportDataPath, c.import);
        EXPECT_EQ(UsbCheck_Folder(), c.folder);
    }
    strcpy(GL_ImportDataPath, kMedium);
    EXPECT_EQ(usbcheck_write_result(1, 1, "OK", nullptr), -1) << "page not shown";
    enter();
    select("LOCAL@USB Storage Check@Start");
    h_.pass();
    const std::string line = copyLine();
    ASSERT_FALSE(line.empty());
    // The page waits for a write here, so a read result is refused even though the page is shown.
    EXPECT_EQ(usbcheck_read_result(1, 1, "OK", nullptr), -1) << "not the step waited for";
    EXPECT_EQ(usbcheck_write_result(9999, 1, "OK", nullptr), -1) << "another copy";
    // The refused answers have not moved the page on: it still waits for its own write.
    EXPECT_EQ(UsbCheck_State().action, USBCHK_WRITE);
    select("LOCAL@USB Storage Check@Stop");
    // The answer arrives after the stop. The late "OK" must not set the check going again, so the
    // action stays at stop and button 49 can be pressed.
    serve(line);
    EXPECT_EQ(UsbCheck_State().action, USBCHK_STOP);
    EXPECT_EQ(UsbCheck_State().count, 1);
    EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
}

}  // namespace
