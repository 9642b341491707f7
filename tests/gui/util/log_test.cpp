// The log (format, filters, rotation), the error list and the maintenance log, with a fixed
// clock and every file below a temporary board root.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "base/ini.h"
#include "app/mainloop.h"
#include "base/message.h"
#include "support/fifo_guard.h"
#include "support/procs.h"
#include "support/testroot.h"
#include "util/alloc.h"
#include "util/log.h"

namespace {

// The time the log sees. It stands still until a test assigns it, so stamps can be compared as
// whole strings.
time_t g_now;
time_t fakeClock() { return g_now; }

// 2021-03-03 09:04:05 UTC
const time_t kMarch3 = 1614762245;

// Gives each test a fresh board root and the same starting state. The log's level, file name and
// clock, the error list and the GL_ flags are shared by the whole process, so they are set in
// SetUp and put back in TearDown.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Log_Init lets this variable override the level, so a value inherited from the shell
        // would change what the filters drop.
        unsetenv("KW4LOGLEVEL");
        g_now = kMarch3;
        Log_SetClock(fakeClock);
        Log_SetLevel(0);
        GL_DebugMode = 0;
        GL_IsRamDisk = 0;
        Err_Clear();
        root_.mkdir("/var/log2");
        root_.mkdir("/mnt/data/log");
        root_.installTool("/bin/mkdir");
    }
    void TearDown() override
    {
        GL_DebugMode = 0;
        // Closes the log by taking its file name away while root_ still exists; members are
        // destroyed only after TearDown.
        Log_Init(nullptr, 1000000);
        Err_Clear();
        Log_SetClock(nullptr);
        unsetenv("KW4LOGLEVEL");
    }
    // A missing file reads as an empty string, the same as an empty one, so tests that care about
    // the difference ask root_.exists.
    std::string read(const std::string& boardPath) const
    {
        std::ifstream in(root_.at(boardPath), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Log_Init without the banner in the file, so a test sees its own lines only.
    void openLog(const char* name = "/var/log2/kw4.log", int size = 1000000)
    {
        // Log_Init must come first: it writes the banner into the file that is then removed. The
        // name and size limit stay set, and the next line creates the file anew.
        Log_Init(name, size);
        root_.remove(name);
    }
    TestRoot root_;
};

}  // namespace

TEST_F(LogTest, StartWritesTheBannerAndMakesTheMaintenanceFolder)
{
    // Takes away the folder SetUp made, so that Log_Init has to create it and the recorded mkdir
    // call can be checked.
    rmdir(root_.at("/mnt/data/log").c_str());
    EXPECT_EQ(Log_Init("/var/log2/kw4.log", 1000000), 0);
    EXPECT_EQ(read("/var/log2/kw4.log"),
              "[Mar 03 09:04:05][ -1] \n"
              "[Mar 03 09:04:05][ -1] === <<< START LOG >>> ==================================\n"
              "[Mar 03 09:04:05][ -1] \n");
    EXPECT_EQ(root_.calls(), std::vector<std::string>{"/bin/mkdir -p /mnt/data/log"});
    EXPECT_TRUE(root_.exists("/mnt/data/log"));
    EXPECT_STREQ(Log_GetFileName(), "/var/log2/kw4.log");
}

TEST_F(LogTest, LineCarriesTheUtcStampAndTheModule)
{
    openLog();
    EXPECT_EQ(Log_Output(0, 5, "button %d pressed", 12), 0);
    // The module number is padded to three places: 5 gives "[  5]" and -1 gives "[ -1]". A longer
    // number widens the field, as 1024 does in the filter test.
    EXPECT_EQ(Log_Output(0, 123, "%s", "wide"), 0);
    EXPECT_EQ(Log_Output(0, -1, "%s", "no module"), 0);
    // 300 days after 3 March is 28 December, and 09:04:05 plus 14 hours and 59 seconds is
    // 23:05:04.
    g_now = kMarch3 + 300 * 86400 + 3600 * 14 + 59;  // 28 December, 23:05:04
    // A newline inside the message is written as it stands; the second line gets no stamp of its
    // own.
    EXPECT_EQ(Log_Output(0, 15, "two\nlines"), 0);
    EXPECT_EQ(read("/var/log2/kw4.log"),
              "[Mar 03 09:04:05][  5] button 12 pressed\n"
              "[Mar 03 09:04:05][123] wide\n"
              "[Mar 03 09:04:05][ -1] no module\n"
              "[Dec 28 23:05:04][ 15] two\nlines\n");
}

TEST_F(LogTest, LevelAndModuleFilters)
{
    openLog();
    Log_SetLevel(3);
    // The result tells which filter stopped a line: 1 for the level, 2 for the module switch, 0
    // when it was written. A line at exactly the set level passes.
    EXPECT_EQ(Log_Output(2, 15, "below"), 1);
    EXPECT_EQ(Log_Output(3, 15, "at"), 0);
    for (int m = 0; m < LOG_MODULE_MAX; ++m)
        set_modulesw(m, 0);
    EXPECT_EQ(Log_Output(9, 15, "module off"), 2);
    // Modules -1 and 1024 have no switch, so these lines are written although every switch is off.
    EXPECT_EQ(Log_Output(0xFFFF, -1, "banner"), 0);
    EXPECT_EQ(Log_Output(9, 1024, "outside the switches"), 0);
    set_modulesw(15, 1);
    EXPECT_EQ(Log_Output(9, 15, "on again"), 0);
    EXPECT_EQ(read("/var/log2/kw4.log"),
              "[Mar 03 09:04:05][ 15] at\n"
              "[Mar 03 09:04:05][ -1] banner\n"
              "[Mar 03 09:04:05][1024] outside the switches\n"
              "[Mar 03 09:04:05][ 15] on again\n");
    EXPECT_EQ(get_modulesw(15), 1);
    EXPECT_EQ(get_modulesw(16), 0);
    EXPECT_EQ(get_modulesw(-1), -1);
    EXPECT_EQ(get_modulesw(1024), -1);
    EXPECT_EQ(set_modulesw(1024, 0), -1);
    // A new start switches every module on again.
    Log_Init("/var/log2/kw4.log", 1000000);
    EXPECT_EQ(get_modulesw(16), 1);
}

TEST_F(LogTest, OverlongFormatAndOverlongMessage)
{
    openLog();
    // The limit is on the format, not on the finished text. LOG_FORMAT_MAX characters are already
    // too many and the whole message is replaced by a marker, while one character fewer passes
    // unchanged.
    std::string fmt(LOG_FORMAT_MAX, 'f');
    EXPECT_EQ(Log_Output(0, 1, fmt.c_str(), 0), 0);
    std::string justBelow(LOG_FORMAT_MAX - 1, 'g');
    Log_Output(0, 1, justBelow.c_str(), 0);
    // A short format with a long argument passes the format check and is cut to LOG_BUF_SIZE - 1
    // characters instead, still ending in a newline.
    std::string big(6000, 'h');
    Log_Output(0, 1, "%s", big.c_str());
    std::string all = read("/var/log2/kw4.log");
    std::string stamp = "[Mar 03 09:04:05][  1] ";
    EXPECT_EQ(all, stamp + "<<< TOO LONG OUTPUT!!! >>>\n" + stamp + justBelow + "\n" + stamp +
                       std::string(LOG_BUF_SIZE - 1, 'h') + "\n");
}

TEST_F(LogTest, OutsideTextIsNeverAFormat)
{
    openLog();
    // Taken as a format, %n would write through an argument that was never passed. As an argument
    // of "%s" it is only text; Log_Output2 takes no arguments and copies its text without a stamp.
    Log_Output(0, 11, "%s", "%n%s%x");
    EXPECT_EQ(Log_Output2(0, "raw %n %s line"), 0);
    EXPECT_EQ(read("/var/log2/kw4.log"), "[Mar 03 09:04:05][ 11] %n%s%x\nraw %n %s line\n");
}

TEST_F(LogTest, RawLinesFilterOnLevelOnly)
{
    openLog();
    Log_SetLevel(2);
    EXPECT_EQ(Log_Output2(1, "dropped"), 1);
    for (int m = 0; m < LOG_MODULE_MAX; ++m)
        set_modulesw(m, 0);
    // A raw line carries no module number, so the switches turned off above cannot stop it.
    EXPECT_EQ(Log_Output2(2, "kept"), 0);
    EXPECT_EQ(read("/var/log2/kw4.log"), "kept\n");
}

TEST_F(LogTest, RotatesAtTheSizeLimitKeepingTwoGenerations)
{
    openLog("/var/log2/kw4.log", 100);
    root_.write("/var/log2/kw4.log", std::string(100, 'L'));
    root_.write("/var/log2/kw4.log.0", "gen0");
    root_.write("/var/log2/kw4.log.1", "gen1");
    // The size is checked before the line is written, and a file of exactly 100 bytes counts as
    // full. The old .0 becomes .1, the full log becomes .0, and what .1 held is dropped.
    EXPECT_EQ(Log_Output(0, 1, "fresh"), 0);
    EXPECT_EQ(read("/var/log2/kw4.log"), "[Mar 03 09:04:05][  1] fresh\n");
    EXPECT_EQ(read("/var/log2/kw4.log.0"), std::string(100, 'L'));
    EXPECT_EQ(read("/var/log2/kw4.log.1"), "gen0");
    EXPECT_FALSE(root_.exists("/var/log2/kw4.log.2"));
    // Below the limit nothing moves.
    Log_Output(0, 1, "more");
    // The log holds only the 29 bytes of the "fresh" line, well under 100, so "more" is appended
    // without a rotation.
    EXPECT_EQ(read("/var/log2/kw4.log.0"), std::string(100, 'L'));
    // Raw lines rotate too.
    root_.write("/var/log2/kw4.log", std::string(150, 'M'));
    Log_Output2(0, "raw");
    EXPECT_EQ(read("/var/log2/kw4.log"), "raw\n");
    EXPECT_EQ(read("/var/log2/kw4.log.1"), std::string(100, 'L'));
}

TEST_F(LogTest, TenGenerationsOnTheDataDiskFromRamSizeOrInDebugMode)
{
    // Fills the log to its 10-byte limit before each of twelve lines, so every line rotates.
    // Twelve is more than the largest number kept, so the count shows the cap and not the length
    // of the loop. Counting stops at the first missing suffix.
    auto generationsKept = [&](const char* name) {
        openLog(name, 10);
        for (int i = 0; i < 12; ++i) {
            root_.write(name, "0123456789");
            Log_Output(0, 1, "x");
        }
        int n = 0;
        while (root_.exists(std::string(name) + "." + std::to_string(n)))
            ++n;
        return n;
    };
    // With no RAM size file the log folder keeps two generations; the data disk keeps ten
    // regardless.
    EXPECT_EQ(generationsKept("/var/log2/kw4.log"), 2);
    EXPECT_EQ(generationsKept("/mnt/data/log/kw4.log"), 10);
    root_.write("/var/log2/.ramsize.tmp", "MemTotal: 65536 kB\n");
    EXPECT_EQ(get_ramsize(), 65536);
    EXPECT_EQ(generationsKept("/var/log2/big.log"), 10);
    root_.write("/var/log2/.ramsize.tmp", "32767\n");
    EXPECT_EQ(generationsKept("/var/log2/small.log"), 2);
    GL_DebugMode = 1;
    // Debug mode echoes lines to standard output; capturing them keeps them out of the test's own
    // output.
    testing::internal::CaptureStdout();
    int debugGens = generationsKept("/var/log2/debug.log");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(debugGens, 10);
}

TEST_F(LogTest, NoFileNameWritesNothingButDebugModeStillEchoes)
{
    Log_Init(nullptr, 1000000);
    EXPECT_EQ(Log_Output(0, 1, "quiet"), 1);
    GL_DebugMode = 1;
    testing::internal::CaptureStdout();
    // The result still says that no file was written, although the line was echoed. Log_Output2
    // returns 0 in the same situation. The echo has no stamp or module.
    EXPECT_EQ(Log_Output(0, 1, "echo %d", 1), 1);
    EXPECT_EQ(Log_Output2(0, "raw echo"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "echo 1\nraw echo\n");
    EXPECT_FALSE(root_.exists("/var/log2/kw4.log"));
}

TEST_F(LogTest, UnwritableFileFailsAndTheNextCallTriesAgain)
{
    // The folder does not exist yet, so even the banner cannot be written, but the file name is
    // kept for later calls.
    openLog("/var/log3/kw4.log");
    EXPECT_EQ(Log_Output(0, 1, "lost"), -1);
    // Raw lines do not report a failed write, unlike Log_Output with its -1.
    EXPECT_EQ(Log_Output2(0, "lost too"), 0);
    root_.mkdir("/var/log3");
    // Once the folder exists the same name works without another Log_Init. The lost lines are not
    // written afterwards.
    EXPECT_EQ(Log_Output(0, 1, "kept"), 0);
    EXPECT_EQ(read("/var/log3/kw4.log"), "[Mar 03 09:04:05][  1] kept\n");
}

TEST_F(LogTest, EnvironmentLevelWinsOverTheSettings)
{
    Log_SetLevel(5);  // as kw4.ini's LogLevel does before the log opens
    Log_Init("/var/log2/kw4.log", 1000000);
    // Without the variable, Log_Init leaves the level as it was set before.
    EXPECT_EQ(Log_GetLevel(), 5);
    setenv("KW4LOGLEVEL", "2", 1);
    Log_Init("/var/log2/kw4.log", 1000000);
    EXPECT_EQ(Log_GetLevel(), 2);
}

TEST_F(LogTest, FileLengthAndRamSizeOfMissingFiles)
{
    EXPECT_EQ(get_filelength("/var/log2/none"), -1);
    root_.write("/var/log2/five", "12345");
    EXPECT_EQ(get_filelength("/var/log2/five"), 5);
    EXPECT_EQ(get_ramsize(), -1);
}

// ------------------------------------------------------------------ error list

TEST_F(LogTest, ErrorListKeepsTimedEntriesAndWritesThemOut)
{
    // The block counter shows that entries are released: two entries with two texts each make 4,
    // and Err_Clear must bring it back to this value.
    const int before = UsedMemPtr;
    EXPECT_EQ(Err_Add("Load failed: %s", "SNAP001.DAT"), 0);
    g_now += 61;
    EXPECT_EQ(Err_Add("%s", "%n stays text"), 0);
    EXPECT_EQ(Err_GetMax(), 2);
    EXPECT_EQ(UsedMemPtr, before + 4);  // a text and a time text each
    EXPECT_STREQ(Err_GetText(0), "Load failed: SNAP001.DAT");
    EXPECT_STREQ(Err_GetTime(0), "09:04:05");
    // The time is fixed when the entry is added: 61 seconds after 09:04:05 is 09:05:06.
    EXPECT_STREQ(Err_GetTime(1), "09:05:06");
    EXPECT_EQ(Err_GetText(2), nullptr);
    EXPECT_EQ(Err_GetText(-1), nullptr);

    root_.write("/var/log2/kw4err.log", "an older, longer list of errors\n");
    // Err_Create replaces the file's contents; nothing of the older list may remain, since the
    // comparison covers the whole file.
    EXPECT_EQ(Err_Create(), 0);
    EXPECT_EQ(read("/var/log2/kw4err.log"),
              "[09:04:05] Load failed: SNAP001.DAT\n[09:05:06] %n stays text\n");
    EXPECT_EQ(Err_Proc(MSG_DOWN, 0, 0, 0, 0), 0);

    EXPECT_EQ(Err_Clear(), 0);
    EXPECT_EQ(Err_GetMax(), 0);
    EXPECT_EQ(UsedMemPtr, before);
}

TEST_F(LogTest, ErrorListStopsAt12000Entries)
{
    // ASSERT ends the test at the first refusal; EXPECT could report thousands of failures.
    for (int i = 0; i < ERR_MAX; ++i)
        ASSERT_EQ(Err_Add("error %d", i), 0);
    // A full list refuses the new entry and keeps the old ones. Only Err_Clear makes room again.
    EXPECT_EQ(Err_Add("one too many"), -1);
    EXPECT_EQ(Err_GetMax(), ERR_MAX);
    EXPECT_STREQ(Err_GetText(ERR_MAX - 1), "error 11999");
    Err_Clear();
    EXPECT_EQ(Err_Add("again"), 0);
    EXPECT_EQ(Err_GetMax(), 1);
}

TEST_F(LogTest, ErrorListWithoutItsFolderStillCreates)
{
    Err_Add("x");
    // rmdir works only on an empty folder, which it is here because this test opens no log in it.
    rmdir(root_.at("/var/log2").c_str());
    EXPECT_EQ(Err_Create(), 0);
    EXPECT_FALSE(root_.exists("/var/log2/kw4err.log"));
    std::string fmt(LOG_FORMAT_MAX, 'f');
    // The error list has the same format limit as the log: the entry is still added, with the
    // marker as its text.
    Err_Add(fmt.c_str(), 0);
    EXPECT_STREQ(Err_GetText(1), "<<< TOO LONG OUTPUT!!! >>>");
}

// A link in place of the error list's copy: the target is not truncated nor written, the
// refusal is logged, and the list is written again once the link has gone.
TEST_F(LogTest, ErrorListIsNeverWrittenThroughALink)
{
    openLog();
    Err_Add("x");
    root_.write("/etc/victim", "secret\n");
    ASSERT_EQ(symlink(root_.at("/etc/victim").c_str(), root_.at("/var/log2/kw4err.log").c_str()), 0);
    EXPECT_EQ(Err_Create(), 0);
    EXPECT_EQ(read("/etc/victim"), "secret\n");
    EXPECT_NE(read("/var/log2/kw4.log").find("/var/log2/kw4err.log: not written"), std::string::npos);
    unlink(root_.at("/var/log2/kw4err.log").c_str());
    EXPECT_EQ(Err_Create(), 0);
    EXPECT_EQ(read("/var/log2/kw4err.log"), "[09:04:05] x\n");
}

// ------------------------------------------------------------------ maintenance log

TEST_F(LogTest, MaintenanceRecordsCarryTheirTag)
{
    openLog();
    EXPECT_EQ(SelfDiag_AddLog("SWR000D001", "Fan %d: %s", 2, "stopped"), 0);
    EXPECT_EQ(read("/mnt/data/log/maintenance.log"),
              "[Mar 03 09:04:05] [SWR000D001]Fan 2: stopped\n");
    // On a RAM disk the record is dropped with result 1, before the file is touched.
    GL_IsRamDisk = 1;
    EXPECT_EQ(SelfDiag_AddLog("PNL", "ignored"), 1);
    GL_IsRamDisk = 0;
    EXPECT_EQ(read("/mnt/data/log/maintenance.log"),
              "[Mar 03 09:04:05] [SWR000D001]Fan 2: stopped\n");
    root_.remove("/mnt/data/log/maintenance.log");
    rmdir(root_.at("/mnt/data/log").c_str());
    // Log_Init makes this folder, but SelfDiag_AddLog does not: a missing folder is a failure.
    EXPECT_EQ(SelfDiag_AddLog("PNL", "no folder"), -1);
}

TEST_F(LogTest, MaintenanceLogKeepsTenGenerations)
{
    // A main log in this folder would keep two generations; the maintenance log keeps ten, .0 to
    // .9, because it lies on the data disk.
    openLog("/var/log2/kw4.log", 10);  // the main log's limit applies
    for (int i = 0; i < 12; ++i) {
        root_.write("/mnt/data/log/maintenance.log", "0123456789");
        SelfDiag_AddLog("FXU", "%d", i);
    }
    EXPECT_TRUE(root_.exists("/mnt/data/log/maintenance.log.9"));
    EXPECT_FALSE(root_.exists("/mnt/data/log/maintenance.log.10"));
}

// The data disk's log folder a link to an outside folder holding files of the log's names:
// the rotation neither removes nor renames any of them.
TEST_F(LogTest, RotationNeverMovesFilesThroughAFolderLink)
{
    rmdir(root_.at("/mnt/data/log").c_str());
    root_.write("/etc/victimdir/kw4.log", std::string(200, 'L'));
    root_.write("/etc/victimdir/kw4.log.0", "gen0");
    root_.write("/etc/victimdir/kw4.log.9", "gen9");
    root_.write("/etc/victimdir/maintenance.log", std::string(200, 'M'));
    ASSERT_EQ(symlink(root_.at("/etc/victimdir").c_str(), root_.at("/mnt/data/log").c_str()), 0);
    testing::internal::CaptureStderr();
    // The limit of 100 is below the 200 bytes of both logs, so each write would call for a
    // rotation. Generation 9 is there because a rotation would have to drop it.
    Log_Init("/mnt/data/log/kw4.log", 100);
    Log_Output(5, 1, "line");
    SelfDiag_AddLog("PNL", "record");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(read("/etc/victimdir/kw4.log"), std::string(200, 'L'));
    EXPECT_EQ(read("/etc/victimdir/kw4.log.0"), "gen0");
    EXPECT_EQ(read("/etc/victimdir/kw4.log.9"), "gen9");
    EXPECT_EQ(read("/etc/victimdir/maintenance.log"), std::string(200, 'M'));
    EXPECT_FALSE(root_.exists("/etc/victimdir/kw4.log.1"));
    EXPECT_FALSE(root_.exists("/etc/victimdir/maintenance.log.0"));
    Log_Init(nullptr, 1000000);
    // unlink removes the link itself and leaves the folder behind it alone.
    unlink(root_.at("/mnt/data/log").c_str());
    root_.mkdir("/mnt/data/log");
}

// A FIFO in place of the RAM size file: the log starts without waiting on it.
TEST_F(LogTest, AFifoInPlaceOfTheRamSizeFileHoldsNothing)
{
    // Opening a FIFO for reading normally waits until a writer opens it, and there is none here.
    ASSERT_EQ(mkfifo(root_.at("/var/log2/.ramsize.tmp").c_str(), 0600), 0);
    int size = 0;
    EXPECT_TRUE(ReturnsWithoutBlocking(root_.at("/var/log2/.ramsize.tmp"), [&] { size = get_ramsize(); }));
    EXPECT_EQ(size, -1);
    unlink(root_.at("/var/log2/.ramsize.tmp").c_str());
}

namespace {
// A link planted in place of a log (to a file elsewhere, to a folder, to nothing, and a link in
// place of the data disk's log folder) is never written through: the target stays as it was,
// and standard error says so once.
TEST_F(LogTest, ALinkInPlaceOfALogIsNeverWrittenThrough)
{
    struct {
        const char* log;     // board path of the log
        const char* planted; // board path where the link goes
        const char* target;  // board path it names
    } cases[] = {
        {"/mnt/data/log/kw4.log", "/mnt/data/log/kw4.log", "/etc/victim"},
        {"/mnt/data/log/kw4.log", "/mnt/data/log/kw4.log", "/etc/victimdir"},
        {"/mnt/data/log/kw4.log", "/mnt/data/log/kw4.log", "/etc/nothing"},
        {"/var/log2/kw4.log", "/var/log2/kw4.log", "/etc/victim"},
        {"/mnt/data/log/maintenance.log", "/mnt/data/log/maintenance.log", "/etc/victim"},
        {"/mnt/data/log/maintenance.log", "/mnt/data/log", "/etc/victimdir"},
    };
    // Collects standard error over all the cases, because several cases use the same log and the
    // message may come only once for each log, even with Log_Init called in between.
    std::string said;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.planted) + " -> " + c.target);
        root_.write("/etc/victim", "secret\n");
        root_.mkdir("/etc/victimdir");
        // In this case the link replaces the folder and not the file, so the real folder must go
        // first and come back at the end of the round.
        const bool folder = std::string(c.planted) == "/mnt/data/log";
        if (folder)
            rmdir(root_.at(c.planted).c_str());
        // A target that does not exist matters too: creating a file through such a link would make
        // /etc/nothing.
        ASSERT_EQ(symlink(root_.at(c.target).c_str(), root_.at(c.planted).c_str()), 0);
        const bool maintenance = strstr(c.log, "maintenance") != nullptr;
        testing::internal::CaptureStderr();
        if (!maintenance)
            Log_Init(c.log, 1000000);
        // Every attempt must fail, not only the first, although the message is not repeated.
        for (int i = 0; i < 3; ++i) {
            if (maintenance)
                EXPECT_EQ(SelfDiag_AddLog("PNL", "record %d", i), -1);
            else
                EXPECT_EQ(Log_Output(5, 1, "line %d", i), -1);
        }
        said += testing::internal::GetCapturedStderr();
        EXPECT_EQ(read("/etc/victim"), "secret\n");
        EXPECT_FALSE(root_.exists("/etc/victimdir/kw4.log"));
        EXPECT_FALSE(root_.exists("/etc/victimdir/maintenance.log"));
        EXPECT_FALSE(root_.exists("/etc/nothing"));
        Log_Init(nullptr, 1000000);
        unlink(root_.at(c.planted).c_str());
        if (folder)
            root_.mkdir(c.planted);
    }
    // Said once a log, whichever way its link pointed.
    for (const char* log : {"/mnt/data/log/kw4.log", "/var/log2/kw4.log", "/mnt/data/log/maintenance.log"})
        EXPECT_EQ(Count(said, std::string("kw4: log [") + log + "] is a link; nothing written through it\n"), 1u)
            << log << "\n" << said;
    // Three logs, three lines: nothing else may have been printed.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 3) << said;
    // A plain log is written again once the link has gone.
    openLog("/mnt/data/log/kw4.log");
    EXPECT_EQ(Log_Output(5, 1, "back"), 0);
    EXPECT_NE(read("/mnt/data/log/kw4.log").find("back"), std::string::npos);
}
}  // namespace
