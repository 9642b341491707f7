// The daemon log: line format, level routing, module switches, rotation, disk-error silence,
// hex dumps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "core/ini.h"
#include "core/log.h"
#include "support/testroot.h"

namespace {
// A file that cannot be opened reads as an empty string, so a search in it finds nothing and no
// separate check for its existence is needed.
std::string slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class IfdLog : public ::testing::Test {
protected:
    // log_initialize is left to each test, because some must change InitInfo or the disk's state
    // before the log reads them.
    void SetUp() override
    {
        root.layOutBoard();
        // The folder of the per-level files. The link tests replace it or put links inside it.
        root.mkdir("/mnt/data/log");
        inifile_set_defaults(&InitInfo);
        // A LOGLEVEL in the environment of whoever runs the tests could otherwise change the level
        // they expect.
        unsetenv("LOGLEVEL");
    }
    void TearDown() override { inifile_set_defaults(&InitInfo); }
    // Reads the file anew on each call, so a text kept from before can be compared with the log
    // after a write.
    std::string mainLog() const { return slurp(root.at("/var/log2/Tessind.log")); }
    TestRoot root;
};
}  // namespace

TEST_F(IfdLog, LineFormatAndStartLines)
{
    ASSERT_EQ(log_initialize(), 0);
    EXPECT_EQ(Log_Output(3, 42, "hello %s %d", "there", 7), 0);
    std::string log = mainLog();
    EXPECT_NE(log.find("=== <<< START LOG >>> ==================================\n"),
              std::string::npos);
    // The module number is padded to three places, so 42 appears as [ 42] and -1 as [ -1].
    std::regex line(R"(\[(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\]\[ 42\] hello there 7\n)");
    EXPECT_TRUE(std::regex_search(log, line)) << log;
    EXPECT_NE(log.find("][ -1] \n"), std::string::npos);  // module -1, empty line
}

// Inside once-scopes a line already said there is not written again; other texts and modules
// are, and so is every line outside them.
TEST_F(IfdLog, OnceScopeSaysEachLineOnce)
{
    log_initialize();
    // What was said once is remembered across scopes and tests, so it is cleared before the test
    // and again after it.
    Log_ForgetSaidOnce();
    // Counts the places where the text occurs in the whole main log, read again for each call.
    auto count = [&](const std::string& text) {
        std::string log = mainLog();
        size_t n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++n;
        return n;
    };
    for (int pass = 0; pass < 3; ++pass) {
        // A new scope on each pass: the memory outlives the scope, so passes two and three get 3,
        // the result for a line already said.
        LogOnceScope once;
        EXPECT_EQ(Log_Output(3, 815, "button = [%d] has no item.", 255), pass == 0 ? 0 : 3);
        Log_Output(3, 815, "button = [%d] has no item.", 254);
        Log_Output(3, 816, "button = [%d] has no item.", 255);
    }
    Log_Output(3, 815, "button = [%d] has no item.", 255);
    Log_Output(3, 815, "button = [%d] has no item.", 255);
    // One line from the three scoped passes and two from the calls outside, which are written
    // although the text was said before.
    EXPECT_EQ(count("[815] button = [255] has no item."), 1u + 2u);
    EXPECT_EQ(count("[815] button = [254] has no item."), 1u);
    EXPECT_EQ(count("[816] button = [255] has no item."), 1u);
    Log_ForgetSaidOnce();
}

TEST_F(IfdLog, LevelsDecideLineAndFile)
{
    log_initialize();  // defaults: level 2, extension level 10
    // The result tells what happened to a line: 0 written, 1 dropped for its level, 2 dropped
    // because its module is off.
    EXPECT_EQ(Log_Output(1, 30, "below the level"), 1);
    EXPECT_EQ(Log_Output(3, 30, "main log line"), 0);
    EXPECT_NE(mainLog().find("main log line"), std::string::npos);
    // Level 3 is below the extension level 10, so the line stays in the main log and no level file
    // is made.
    EXPECT_FALSE(root.exists("/mnt/data/log/Tessind_3.log"));

    // With the extension level at 3, a line of level 3 goes to its own file instead of the main
    // log, not to both.
    Log_SetLevel(2, 3);
    EXPECT_EQ(Log_Output(3, 30, "level file line"), 0);
    EXPECT_NE(slurp(root.at("/mnt/data/log/Tessind_3.log")).find("level file line"),
              std::string::npos);
    EXPECT_EQ(mainLog().find("level file line"), std::string::npos);
}

TEST_F(IfdLog, ModuleSwitches)
{
    log_initialize();
    // Modules 0 to 1023 have a switch. Setting one outside that range is refused, and reading one
    // such as 2000 gives 1, so its lines cannot be switched off.
    EXPECT_EQ(Log_SetModule(1024, 0), -1);
    EXPECT_EQ(Log_SetModule(-1, 0), -1);
    EXPECT_EQ(get_modulesw(2000), 1);
    Log_SetModule(30, 0);
    EXPECT_EQ(Log_Output(3, 30, "off"), 2);
    EXPECT_EQ(Log_Output(3, 2000, "always on"), 0);
    // Checked at both ends of the range, 0 and 1023, to show that the loop over the switches
    // misses neither.
    Log_SetAllModule(0);
    EXPECT_EQ(get_modulesw(0), 0);
    EXPECT_EQ(get_modulesw(1023), 0);
}

TEST_F(IfdLog, FewModulesWhenNotAllAdded)
{
    // Must be set before log_initialize, which chooses the modules from it.
    InitInfo.LogAddAllModule = 0;
    log_initialize();
    for (int m : {1, 14, 86, 87, 29, 77, 76, 75, 78})
        EXPECT_EQ(get_modulesw(m), 1) << m;
    EXPECT_EQ(get_modulesw(28), 0);
}

TEST_F(IfdLog, RotatesBySize)
{
    log_initialize();
    // A limit of 200 bytes, less than one line of the test, so each file is full after a single
    // line.
    Log_Init("Tessind", 200);
    Log_SetLevel(2, 10);
    // Twelve lines, a to l, meet eleven files: the main log and .0 to .9. The main log ends with
    // l, .0 with k and .9 with b, and the line of a has dropped out.
    for (int gen = 0; gen < 12; ++gen) {
        std::string big(250, 'a' + gen);
        Log_Output(3, 1, "%s", big.c_str());  // over the limit: the next line rotates first
    }
    // The newest line is alone in the file; generation n holds the line n + 1 steps older.
    EXPECT_NE(mainLog().find(std::string(250, 'a' + 11)), std::string::npos);
    EXPECT_NE(slurp(root.at("/var/log2/Tessind.log.0")).find(std::string(250, 'a' + 10)),
              std::string::npos);
    EXPECT_NE(slurp(root.at("/var/log2/Tessind.log.9")).find(std::string(250, 'a' + 1)),
              std::string::npos);
    EXPECT_FALSE(root.exists("/var/log2/Tessind.log.10"));
}

TEST_F(IfdLog, TooLongFormatIsReplaced)
{
    log_initialize();
    std::string fmt(16320, 'x');
    // The format alone is over the length limit; it has no conversion, so the 0 goes unused.
    Log_Output(3, 5, fmt.c_str(), 0);
    EXPECT_NE(mainLog().find("<<< TOO LONG OUTPUT!!! >>>"), std::string::npos);
}

TEST_F(IfdLog, DiskErrorSilences)
{
    // The first two markers report an error by being there, the third by being absent, hence the
    // remove flag.
    struct Case {
        const char* marker;
        bool remove;
    } cases[] = {
        {"/var/log/.datadiskerror", false},
        {"/var/log/.tmpdiskerror", false},
        {"/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0", true},
    };
    for (const Case& c : cases) {
        // A board root for each case, so that the marker of one case does not silence the next.
        TestRoot r;
        r.layOutBoard();
        if (c.remove)
            r.remove(c.marker);
        else
            r.write(c.marker, "");
        EXPECT_EQ(is_hdderror(), 1) << c.marker;
        log_initialize();
        // Every level from 0 to 5 is refused, the serious ones too, and with the same result as a
        // line below the level.
        for (int lv = 0; lv <= 5; ++lv)
            EXPECT_EQ(Log_Output(lv, 30, "silenced"), 1) << c.marker;
        // The level itself is unchanged, so the silence does not come from raising it.
        EXPECT_EQ(log_get_loglevel(), 2);
    }
}

TEST_F(IfdLog, DiskCheckRunsTheTool)
{
    EXPECT_EQ(is_hdderror(), 0);
    bool ran = false;
    // The test root keeps the commands that were run, which shows that the check asks the tool and
    // does not only look for marker files.
    for (const std::string& c : root.calls())
        ran |= c == "sfdisk -l /dev/hdc";
    EXPECT_TRUE(ran);
    // A failing sfdisk alone is enough for a disk error, with all markers in their good state.
    root.answer("sfdisk", 1);
    EXPECT_EQ(is_hdderror(), 1);
}

TEST_F(IfdLog, LevelAccessors)
{
    log_initialize();
    EXPECT_EQ(log_get_loglevel(), 2);
    EXPECT_EQ(log_set_loglevel(4), 4);
    EXPECT_EQ(log_get_loglevel(), 4);
    // Level 3 was kept at the default 2 and is dropped now, so the new level applies at once.
    EXPECT_EQ(Log_Output(3, 30, "dropped"), 1);
}

// A report prints the very text it logs, and prints it whatever the log keeps.
TEST_F(IfdLog, ReportPrintsTheLoggedText)
{
    log_initialize();  // level 2
    // Switched off for the third case, where the log drops the line but stdout must still get it.
    Log_SetModule(31, 0);
    struct Case {
        ReportTo to;
        int level, module, result;
        bool logged;
        const char* out;
    } cases[] = {
        {REPORT_STDOUT, 3, 30, 0, true, "rep Illega [07] 9.\n"},
        {REPORT_STDOUT, 1, 30, 1, false, "rep Illega [07] 9.\n"},  // below the level
        {REPORT_STDOUT, 3, 31, 2, false, "rep Illega [07] 9.\n"},  // module off
        {REPORT_LOG, 3, 30, 0, true, ""},
    };
    for (const Case& c : cases) {
        // The length of the log before the call marks where this report's own text would begin;
        // the same text from an earlier case is left out that way.
        std::string before = mainLog();
        testing::internal::CaptureStdout();
        int r = Log_Report(c.to, c.level, c.module, "rep %s [%02X] %d.", "Illega", 7, 9);
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(r, c.result) << c.level << "/" << c.module;
        EXPECT_EQ(out, c.out) << c.level << "/" << c.module;
        std::string added = mainLog().substr(before.size());
        // The leading bracket and space belong to the log's line format, so this finds the report
        // as a complete log line.
        EXPECT_EQ(added.find("] rep Illega [07] 9.\n") != std::string::npos, c.logged) << added;
    }
}

TEST(IfdLogDump, Format)
{
    char dst[64];
    const uint8_t two[] = {0x00, 0x09};
    ASSERT_EQ(set_LogCmdData("p: ", dst, two, 2, sizeof dst), 0);
    EXPECT_STREQ(dst, "p: [00 09 ].");
    ASSERT_EQ(set_LogCmdData(nullptr, dst, two, 2, sizeof dst), 0);
    EXPECT_STREQ(dst, "[00 09 ].");

    // A known content first, to show that a refused call leaves the buffer alone.
    strcpy(dst, "untouched");
    EXPECT_EQ(set_LogCmdData("p", dst, two, 0, sizeof dst), -1);
    EXPECT_STREQ(dst, "untouched");
    EXPECT_EQ(set_LogCmdData("p", nullptr, two, 2, 10), -1);
    EXPECT_EQ(set_LogCmdData("p", dst, nullptr, 2, 10), -1);

    const uint8_t many[] = {0xAB, 0xCD, 0xEF, 0x12};
    char small[8];
    // Eight bytes hold the bracket, two dumped bytes of three characters each and the terminator:
    // 1 + 6 + 1. The rest is cut, with the closing bracket.
    ASSERT_EQ(set_LogCmdData("", small, many, 4, sizeof small), 0);
    EXPECT_STREQ(small, "[AB CD ");  // cut, still terminated
}

// A link planted in place of the data disk's level log (to a file elsewhere, a folder or
// nothing), or of its folder, is never written through; the main log says so once.
TEST_F(IfdLog, ALinkInPlaceOfTheLevelLogIsNeverWrittenThrough)
{
    // An existing file, a folder and a missing path: writing through the last would create a file,
    // which the checks below look for.
    const char* const targets[] = {"/etc/victim", "/etc/victimdir", "/etc/nothing"};
    for (const char* target : targets) {
        SCOPED_TRACE(target);
        root.write("/etc/victim", "secret\n");
        root.mkdir("/etc/victimdir");
        ASSERT_EQ(symlink(root.at(target).c_str(), root.at("/mnt/data/log/Tessind_3.log").c_str()), 0);
        log_initialize();
        Log_SetLevel(2, 3);
        // Refused on each line, not only the first, though the main log mentions it once.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Log_Output(3, 30, "level file line %d", i), -1);
        EXPECT_EQ(slurp(root.at("/etc/victim")), "secret\n");
        EXPECT_FALSE(root.exists("/etc/victimdir/Tessind_3.log"));
        EXPECT_FALSE(root.exists("/etc/nothing"));
        // Removes the link and not its target, so the next round can put its own link at the same
        // path.
        unlink(root.at("/mnt/data/log/Tessind_3.log").c_str());
    }
    // Said once for the file, in the main log.
    const std::string line = "log: [" + root.at("/mnt/data/log/Tessind_3.log") + "] is a link; nothing written through it";
    const std::string main = mainLog();
    EXPECT_NE(main.find(line), std::string::npos) << main;
    // The first and last match are the same place, so the notice stands there once after nine
    // refused lines and three calls of log_initialize.
    EXPECT_EQ(main.find(line), main.rfind(line)) << main;
    // Refused lines are lost; they are not diverted to the main log.
    EXPECT_EQ(main.find("level file line"), std::string::npos);

    // The folder itself a link on the data disk.
    rmdir(root.at("/mnt/data/log").c_str());
    // Now the file name is an ordinary one and the link sits one level higher, so a check of the
    // last path part alone would not notice it.
    ASSERT_EQ(symlink(root.at("/etc/victimdir").c_str(), root.at("/mnt/data/log").c_str()), 0);
    EXPECT_EQ(Log_Output(3, 30, "through the folder"), -1);
    EXPECT_FALSE(root.exists("/etc/victimdir/Tessind_3.log"));
    unlink(root.at("/mnt/data/log").c_str());
}

// The data disk's log folder a link to a folder elsewhere holding files of the logs' names: a
// line over the size neither renames nor removes any of them (nor is written through).
TEST_F(IfdLog, RotationNeverMovesFilesThroughALinkedLogFolder)
{
    rmdir(root.at("/mnt/data/log").c_str());
    root.mkdir("/etc/elsewhere");
    // 300 bytes against the limit of 200 set below, so the next line finds a log that is due for
    // rotation.
    const std::string full(300, 'x');
    root.write("/etc/elsewhere/Tessind_3.log", full);
    // All ten generations exist, each with its own text, so a single rename or removal would show
    // as a changed, missing or extra file.
    for (int n = 0; n <= 9; ++n)
        root.write("/etc/elsewhere/Tessind_3.log." + std::to_string(n), "gen " + std::to_string(n) + "\n");
    ASSERT_EQ(symlink(root.at("/etc/elsewhere").c_str(), root.at("/mnt/data/log").c_str()), 0);
    log_initialize();
    Log_Init("Tessind", 200);
    Log_SetLevel(2, 3);
    // The line is refused like any other through a link, and the refusal has to come before the
    // rotation touches a file.
    EXPECT_EQ(Log_Output(3, 30, "a line over the size"), -1);
    EXPECT_EQ(slurp(root.at("/etc/elsewhere/Tessind_3.log")), full);
    for (int n = 0; n <= 9; ++n)
        EXPECT_EQ(slurp(root.at("/etc/elsewhere/Tessind_3.log." + std::to_string(n))), "gen " + std::to_string(n) + "\n")
            << n;
    EXPECT_FALSE(root.exists("/etc/elsewhere/Tessind_3.log.10"));
    unlink(root.at("/mnt/data/log").c_str());
}
