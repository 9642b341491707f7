// kw4.ini: every key, defaults, odd lines, the FXU debug gate and the private scratch file.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/ini.h"
#include "support/testroot.h"
#include "util/log.h"

namespace {

// Runs LoadIniFile against a kw4.ini that each test writes itself, inside a private root. load()
// is the path through most tests: it writes the text, reads it and hands back what was printed,
// while the settings themselves are checked in the globals. Those globals belong to the whole
// process, so they are put back to known values before and after each test. The working folder is
// switched too, because the read takes kw4.ini from the current folder.
class IniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The read makes its scratch folder below /var/tmp even when the file has no TempFile key,
        // so this parent has to exist before any load().
        root_.mkdir("/var/tmp");
        root_.mkdir("/work");
        // A fatal failure here ends SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(getcwd(cwd_, sizeof cwd_));
        ASSERT_EQ(chdir(root_.at("/work").c_str()), 0);
        resetGlobals();
    }
    void TearDown() override
    {
        resetGlobals();
        // The process leaves /work here, before root_ is destroyed: fixture members go only after
        // TearDown has run.
        if (chdir(cwd_) != 0) {
        }
    }
    // Static and free of fixture state, so tests with a table of cases can call it between two
    // loads. GL_InstallWaitLimit is not among the values reset; a test that changes it has to put
    // it back to 300 itself.
    static void resetGlobals()
    {
        GL_ServerAddress[0] = 0;
        GL_ChatteringTime = 130;
        // Emptied although the default is /mnt/data/: the read itself has to fill that in, which
        // AbsentKeysKeepTheirDefaults relies on.
        GL_RegistDataPath[0] = 0;
        GL_TempFile[0] = 0;
        GL_FormatCommand[0] = 0;
        strcpy(GL_NFS_DefaultServer, "192.168.0.1");
        strcpy(GL_NFS_Server, "192.168.0.1");
        GL_DebugMode = 0;
        // Empty stands for "no log file"; a read without the LogFileName key leaves it so.
        GL_LogFileName[0] = 0;
        GL_LoopCounter = 0;
        GL_NextVersion = 0;
        GL_InitialReadPopupDisable = 0;
        GL_ContinuousLoad = 0;
        GL_FxuSdiIF[0] = GL_FxuSdiIF[1] = 0;
        GL_FxuModel[0] = GL_FxuModel[1] = 0;
        SYS_FXUReference = 0;
        // The device presets (function lists, model codes) outlive the read: a model code left
        // here would make every later test's switcher or panel of that model.
        memset(SYS_PresetSwrFunction, 0, sizeof SYS_PresetSwrFunction);
        memset(SYS_PresetSwrModelType, 0, sizeof SYS_PresetSwrModelType);
        memset(SYS_PresetPnlModelType, 0, sizeof SYS_PresetPnlModelType);
        Log_SetLevel(0);
    }
    // Writes kw4.ini, reads it and returns what the read printed.
    std::string load(const std::string& content, int expect = 0)
    {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before LoadIniFile opens it. Opening truncates, so each load replaces the last
        // file, and binary mode lets "\r\n" cases arrive byte for byte.
        std::ofstream(root_.at("/work/kw4.ini"), std::ios::binary) << content;
        testing::internal::CaptureStdout();
        int r = LoadIniFile();
        // Ends the capture before the check below, so that a failure message goes to the real
        // output and not into the returned text.
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(r, expect);
        return out;
    }
    TestRoot root_;
    char cwd_[4096];
};

}  // namespace

// One file with 19 settings, checked twice: through the globals and through the 19 confirmation
// lines. FXUDebugMode has to stand before the FXUDebug presets here, since they count only after
// it.
TEST_F(IniTest, EveryKeySetsItsGlobalAndConfirms)
{
    std::string out = load(
        "# loopback set-up\n"
        "I/FAddress=127.0.0.1\n"
        "ChatteringTime=90\n"
        "RegistDataPath=/mnt/data/reg/\n"
        "TempFile=/var/tmp/scratch.tmp\n"
        "FormatCommand=/sbin/mkfs.vfat -F 32\n"
        "NFSServer=10.1.9.9\n"
        "DebugMode=1\n"
        "LogFileName=whatever\n"
        "LoopCounter=1\n"
        "NextVersion=2\n"
        "LogLevel=3\n"
        "FXUDebugMode=1\n"
        "FXUDebugSdiIF1=1\n"
        "FXUDebugSdiIF2=0\n"
        "FXUDebugModel1=6\n"
        "FXUDebugModel2=7\n"
        "FXUDebugRefCH=2\n"
        "InitialReadPopupDisable=1\n"
        "ContinuousLoad=60000\n");
    EXPECT_STREQ(GL_ServerAddress, "127.0.0.1");
    EXPECT_EQ(GL_ChatteringTime, 90);
    EXPECT_STREQ(GL_RegistDataPath, "/mnt/data/reg/");
    // Only the first "=" splits the line; blanks inside a text value, as before "-F" and "32",
    // stay in it.
    EXPECT_STREQ(GL_FormatCommand, "/sbin/mkfs.vfat -F 32");
    EXPECT_STREQ(GL_NFS_DefaultServer, "10.1.9.9");
    EXPECT_STREQ(GL_NFS_Server, "10.1.9.9");  // the share's server until the daemon reports one
    EXPECT_EQ(GL_DebugMode, 1);
    // The value "whatever" is not used: the key alone selects the fixed path, and the confirmation
    // shows that path too.
    EXPECT_STREQ(GL_LogFileName, "/var/log2/kw4.log");
    EXPECT_EQ(GL_LoopCounter, 1);
    EXPECT_EQ(GL_NextVersion, 2);
    EXPECT_EQ(Log_GetLevel(), 3);
    // Keys number the units from 1 and the arrays from 0, so FXUDebugSdiIF1 lands in element 0 and
    // FXUDebugModel2 in element 1.
    EXPECT_EQ(GL_FxuSdiIF[0], 1);
    EXPECT_EQ(GL_FxuSdiIF[1], 0);
    EXPECT_EQ(GL_FxuModel[0], 6);
    EXPECT_EQ(GL_FxuModel[1], 7);
    EXPECT_EQ(SYS_FXUReference, 2);
    EXPECT_EQ(GL_InitialReadPopupDisable, 1);
    EXPECT_EQ(GL_ContinuousLoad, 60000);
    // The whole output is compared, so an extra, lacking or reordered line fails. Confirmations
    // come in the order of the lines in the file. TempFile is confirmed with the configured name,
    // not with the private path that GL_TempFile ends up holding.
    EXPECT_EQ(out,
              "kw4.ini: GL_ServerAddress = [127.0.0.1]\n"
              "kw4.ini: GL_ChatteringTime = [90]\n"
              "kw4.ini: GL_RegistDataPath = [/mnt/data/reg/]\n"
              "kw4.ini: GL_TempFile = [/var/tmp/scratch.tmp]\n"
              "kw4.ini: GL_FormatCommand = [/sbin/mkfs.vfat -F 32]\n"
              "kw4.ini: GL_NFS_DefaultServer = [10.1.9.9]\n"
              "kw4.ini: GL_DebugMode = [1]\n"
              "kw4.ini: GL_LogFileName = [/var/log2/kw4.log]\n"
              "kw4.ini: GL_LoopCounter = [1]\n"
              "kw4.ini: GL_NextVersion = [2]\n"
              "kw4.ini: Log Level = [3]\n"
              "kw4.ini: FXUDebugMode = [1]\n"
              "kw4.ini: GL_FxuSdiIF[0] = [1]\n"
              "kw4.ini: GL_FxuSdiIF[1] = [0]\n"
              "kw4.ini: GL_FxuModel[0] = [6]\n"
              "kw4.ini: GL_FxuModel[1] = [7]\n"
              "kw4.ini: SYS_FXUReference = [2]\n"
              "kw4.ini: GL_InitialReadPopupDisable = [1]\n"
              "kw4.ini: GL_ContinuousLoad = [60000]\n");
}

TEST_F(IniTest, AbsentKeysKeepTheirDefaults)
{
    // A comment and an empty line print nothing, and neither do the defaults: a confirmation means
    // that a key was present.
    EXPECT_EQ(load("# nothing set\n\n"), "");
    EXPECT_STREQ(GL_ServerAddress, "");
    EXPECT_EQ(GL_ChatteringTime, 130);
    // resetGlobals() emptied this path, so the value can only come from the read.
    EXPECT_STREQ(GL_RegistDataPath, "/mnt/data/");
    EXPECT_STREQ(GL_FormatCommand, "");
    EXPECT_STREQ(GL_NFS_Server, "192.168.0.1");
    EXPECT_STREQ(GL_LogFileName, "");  // no log file without the key
    EXPECT_EQ(GL_DebugMode, 0);
    EXPECT_EQ(GL_ContinuousLoad, 0);
    EXPECT_EQ(Log_GetLevel(), 0);
}

TEST_F(IniTest, MissingFileFails)
{
    // load() would create the file, so this test removes any file there and does the capture by
    // hand. The result of unlink is not needed, as the file may well not exist.
    unlink(root_.at("/work/kw4.ini").c_str());
    testing::internal::CaptureStdout();
    EXPECT_EQ(LoadIniFile(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Error: Can't open kw4.ini\n");
}

TEST_F(IniTest, LinesAreTakenAsTheyStand)
{
    // Each row is a whole file and the value it must leave. 130 means that the line set nothing;
    // any other number was taken from the file.
    struct Case {
        const char* ini;
        int chattering;
    } cases[] = {
        {"ChatteringTime=50\n", 50},
        {"ChatteringTime =50\n", 130},  // the blank is part of the key
        {" ChatteringTime=50\n", 130},
        {"chatteringtime=50\n", 130},  // keys are case-sensitive
        {"#ChatteringTime=50\n", 130},
        {"ChatteringTime=50\r\n", 50},
        {"ChatteringTime=   50\n", 50},  // numbers skip leading blanks
        {"ChatteringTime=50 \n", 50},    // ... and trailing ones
        {"ChatteringTime=+50\n", 50},
        {"ChatteringTime=1\nChatteringTime=2\n", 2},  // the last one wins
        {"ChatteringTime=50", 50},                    // last line without a line end
        {"ChatteringTime\n", 130},                    // no "=": the line end stays in the key
        {"Unknown=1\n\nChatteringTime=60\n", 60},
    };
    for (const auto& c : cases) {
        // Needed for the rows that set nothing: after the first row the value is 50, and
        // "ChatteringTime =50" would then show 50 instead of the expected 130.
        GL_ChatteringTime = 130;
        load(c.ini);
        EXPECT_EQ(GL_ChatteringTime, c.chattering) << c.ini;
    }
}

// Each refused value: the key keeps its default, and one line (in place of the confirmation)
// names the key, the value and the default; the same line reaches the log once it is open.
TEST_F(IniTest, RefusedNumbersKeepTheDefaultWithOneLine)
{
    // `global` points at the variable the key sets, so one loop can check different settings.
    // `def` is both the value it must keep and the number the printed line must name.
    struct Case {
        const char* line;
        int* global;
        int def;
        const char* why;
    } cases[] = {
        {"ChatteringTime=abc", &GL_ChatteringTime, 130, "is not a number"},
        {"ChatteringTime=-7", &GL_ChatteringTime, 130, "is outside 0 to 2147483647"},
        {"ChatteringTime=50ms", &GL_ChatteringTime, 130, "is not a number"},
        {"ChatteringTime=12a", &GL_ChatteringTime, 130, "is not a number"},
        {"ChatteringTime=", &GL_ChatteringTime, 130, "is not a number"},
        {"ChatteringTime=99999999999", &GL_ChatteringTime, 130, "is outside 0 to 2147483647"},
        {"DebugMode=yes", &GL_DebugMode, 0, "is not a number"},
        {"DebugMode=2", &GL_DebugMode, 0, "is outside 0 to 1"},
        {"LoopCounter=-1", &GL_LoopCounter, 0, "is outside 0 to 1"},
        {"NextVersion=two", &GL_NextVersion, 0, "is not a number"},
        {"InitialReadPopupDisable=on", &GL_InitialReadPopupDisable, 0, "is not a number"},
        {"ContinuousLoad=-1000", &GL_ContinuousLoad, 0, "is outside 0 to 2147483647"},
        {"InstallWaitLimit=0", &GL_InstallWaitLimit, 300, "is outside 1 to 4294967"},
        {"InstallWaitLimit=5000000", &GL_InstallWaitLimit, 300, "is outside 1 to 4294967"},
    };
    for (const auto& c : cases) {
        // Every row starts from the defaults, so a value left by one row cannot pass for the next
        // row's default.
        resetGlobals();
        // Set by hand because resetGlobals() leaves this limit as it is.
        GL_InstallWaitLimit = 300;
        const std::string l = c.line;
        // Split at the first "=" to rebuild the expected message. "ChatteringTime=" gives the key
        // "ChatteringTime" and an empty value, so the line must read "ChatteringTime = [] is not a
        // number; ...".
        const std::string key = l.substr(0, l.find('=')), value = l.substr(l.find('=') + 1);
        std::string out = load(l + "\n");
        EXPECT_EQ(*c.global, c.def) << c.line;
        // Full equality also shows that no confirmation was printed beside the refusal. A number
        // with a tail, such as 50ms, counts as no number, while 99999999999 is a number and is
        // refused for its range.
        EXPECT_EQ(out, "kw4.ini: " + key + " = [" + value + "] " + c.why + "; the default " +
                           std::to_string(c.def) + " is used.\n");
    }
    // The gated presets and the two keys without a global of their own.
    struct Gated {
        // These files may hold two lines, because a preset is looked at only once FXUDebugMode=1
        // has been read.
        const char* ini;
        const char* refusal;
    } gated[] = {
        {"FXUDebugMode=1\nFXUDebugSdiIF1=4\n", "FXUDebugSdiIF1 = [4] is outside 0 to 1"},
        {"FXUDebugMode=1\nFXUDebugModel2=-1\n", "FXUDebugModel2 = [-1] is outside 0 to 2147483647"},
        {"FXUDebugMode=1\nFXUDebugRefCH=256\n", "FXUDebugRefCH = [256] is outside 0 to 255"},
        {"LogLevel=high\n", "LogLevel = [high] is not a number"},
        {"LogLevel=-1\n", "LogLevel = [-1] is outside 0 to 65535"},
        {"FXUDebugMode=yes\nFXUDebugModel1=3\n", "FXUDebugMode = [yes] is not a number"},
    };
    for (const auto& g : gated) {
        resetGlobals();
        std::string out = load(g.ini);
        // One sum covers the presets used in the table; each has to be left at 0 by its refused
        // line.
        EXPECT_EQ(GL_FxuSdiIF[0] + GL_FxuModel[0] + GL_FxuModel[1] + SYS_FXUReference, 0) << g.ini;
        EXPECT_EQ(Log_GetLevel(), 0) << g.ini;
        const std::string line = std::string("kw4.ini: ") + g.refusal;
        // Searched for rather than compared, since an accepted FXUDebugMode=1 prints its own
        // confirmation first.
        EXPECT_NE(out.find(line + "; the default 0 is used.\n"), std::string::npos) << out;
        // First and last match being the same place means exactly one refusal. In the last row
        // FXUDebugMode=yes is refused, the gate stays shut, and FXUDebugModel1=3 after it is
        // passed over without a word.
        EXPECT_EQ(out.find("; the default"), out.rfind("; the default")) << out;  // one refusal
    }

    // To the log, once it is open: exactly the refused line.
    root_.mkdir("/var/log2");
    // One refused and one accepted line, so the log must get the first and not the second. The log
    // is opened only afterwards, as the refusals are held back until IniLogRefusals() is called.
    load("ChatteringTime=abc\nLoopCounter=1\n");
    Log_Init("/var/log2/kw4.log", 1000000);
    IniLogRefusals();
    std::ifstream in(root_.at("/var/log2/kw4.log"));
    std::string text;
    int refusals = 0;
    while (std::getline(in, text))
        refusals += text.find("kw4.ini: ") != std::string::npos;
    // The many refusals of the loads above are not counted here, so the held list covers just the
    // latest read.
    EXPECT_EQ(refusals, 1);
    IniLogRefusals();  // the list was handed over once
    Log_Init("", 0);
}

// A known key with a blank before or after it is no key (the line is ignored), but said once.
TEST_F(IniTest, BlankAroundAKeyIsSaid)
{
    // `shown` is the key exactly as read, blanks included, followed by the value. The brackets in
    // the message make a trailing blank or tab visible.
    struct Case {
        const char* line;
        const char* shown;
    } cases[] = {{"ChatteringTime =50", "[ChatteringTime ] = [50]"},
                 {" ChatteringTime=50", "[ ChatteringTime] = [50]"},
                 {"I/FAddress\t=10.0.0.1", "[I/FAddress\t] = [10.0.0.1]"},
                 {"FXUDebugMode =1", "[FXUDebugMode ] = [1]"}};
    for (const auto& c : cases) {
        resetGlobals();
        // The full output is one line, so the blank is reported in place of a confirmation. For
        // "FXUDebugMode =1" this also means that the gate was not opened.
        EXPECT_EQ(load(std::string(c.line) + "\n"),
                  std::string("kw4.ini: ") + c.shown +
                      " is ignored: a blank around a key is part of its name, so the line sets "
                      "nothing.\n");
        EXPECT_EQ(GL_ChatteringTime, 130);
        EXPECT_STREQ(GL_ServerAddress, "");
    }
    // The notice depends on the name being a known key once the blanks at its ends are gone. A
    // blank in the middle, or an unknown name, does not meet that.
    EXPECT_EQ(load("Chattering Time=50\nUnknown =1\n"), "");  // no key of ours: quiet
}

// The ends of the ranges are taken.
TEST_F(IniTest, RangeEndsAreTaken)
{
    // Lowest or highest accepted values: 0 for ChatteringTime, 65535 for LogLevel, 255 for
    // FXUDebugRefCH and 1 for InstallWaitLimit. NextVersion takes a negative number here, unlike
    // LoopCounter, which refuses -1.
    std::string out = load("ChatteringTime=0\nDebugMode=1\nNextVersion=-2\nLogLevel=65535\n"
                           "FXUDebugMode=1\nFXUDebugRefCH=255\nInstallWaitLimit=1\n");
    EXPECT_EQ(GL_ChatteringTime, 0);
    EXPECT_EQ(GL_NextVersion, -2);
    EXPECT_EQ(Log_GetLevel(), 65535);
    EXPECT_EQ(SYS_FXUReference, 255);
    EXPECT_EQ(GL_InstallWaitLimit, 1);
    // Refusals and the notice about blanks all contain " is ", while confirmations use " = ", so
    // this one search shows that every line was accepted.
    EXPECT_EQ(out.find(" is "), std::string::npos) << out;
    // Restores the default for later tests, since TearDown does not cover this global.
    GL_InstallWaitLimit = 300;
}

TEST_F(IniTest, TextValuesAreNotTrimmedAndAreCut)
{
    // Blanks around a text value are kept, in contrast to numbers, where they are skipped.
    load("I/FAddress= 10.0.0.1 \n");
    EXPECT_STREQ(GL_ServerAddress, " 10.0.0.1 ");
    load("I/FAddress=" + std::string(100, 'h') + "\n");
    // 100 characters are given and 63 are kept: this setting has a limit of its own, well below
    // that of the line.
    EXPECT_EQ(strlen(GL_ServerAddress), 63u);
    load("RegistDataPath=" + std::string(300, 'r') + "\n");
    // Here the line limit cuts first. "RegistDataPath=" takes 15 of the 255 characters, so 240 of
    // the 300 are left.
    EXPECT_EQ(strlen(GL_RegistDataPath), 255u - strlen("RegistDataPath="));
}

TEST_F(IniTest, TailOfAnOverlongLineIsNoSetting)
{
    // The first 255 characters are the line; what follows is dropped, not read as a line.
    std::string value(255 - strlen("FormatCommand="), 'x');
    // The key and "=" take 14 characters and the value 241, which makes exactly 255.
    // "ChatteringTime=5" therefore starts at character 256 and must be lost, while LoopCounter=1
    // on the next real line must still be read.
    load("FormatCommand=" + value + "ChatteringTime=5\nLoopCounter=1\n");
    EXPECT_EQ(std::string(GL_FormatCommand), value);
    EXPECT_EQ(GL_ChatteringTime, 130);
    EXPECT_EQ(GL_LoopCounter, 1);
    // A line of exactly 255 characters and its line end: the next line still counts.
    std::string exact = "I/FAddress=" + std::string(255 - 11, 'a');
    // 11 characters of key and 244 of value fill the limit exactly. The line end behind them must
    // not be left over as a piece that disturbs the next line.
    load(exact + "\nChatteringTime=40\n");
    EXPECT_EQ(GL_ChatteringTime, 40);
}

TEST_F(IniTest, LogFileNameOnlyNeedsTheKey)
{
    load("LogFileName=/somewhere/else.log\n");
    EXPECT_STREQ(GL_LogFileName, "/var/log2/kw4.log");
    // Cleared between the loads so that each result below comes from its own read and not from the
    // one before.
    GL_LogFileName[0] = 0;
    load("LogFileName\nDebugMode=1\n");  // a key without "=" in the middle matches nothing
    EXPECT_STREQ(GL_LogFileName, "");
    // Without a line end the last line is exactly the key's name, which is enough for this key
    // because its value is not used.
    load("DebugMode=1\nLogFileName");  // ... but on the last line without a line end it does
    EXPECT_STREQ(GL_LogFileName, "/var/log2/kw4.log");
}

TEST_F(IniTest, FxuPresetsNeedTheDebugModeFirst)
{
    // With the gate shut a preset is neither taken nor reported, so the output is empty.
    std::string out = load("FXUDebugModel1=5\nFXUDebugRefCH=1\n");
    EXPECT_EQ(GL_FxuModel[0], 0);
    EXPECT_EQ(SYS_FXUReference, 0);
    EXPECT_EQ(out, "");
    // The lines act in order: 5 comes before the gate and is ignored, the gate opens, 6 is taken,
    // the gate closes, and 9 is ignored. So the gate can change within one file, and closing it
    // does not undo a preset already taken.
    out = load("FXUDebugModel1=5\nFXUDebugMode=1\nFXUDebugModel1=6\nFXUDebugMode=0\n"
               "FXUDebugModel2=9\n");
    EXPECT_EQ(GL_FxuModel[0], 6);
    EXPECT_EQ(GL_FxuModel[1], 0);
    EXPECT_EQ(out, "kw4.ini: FXUDebugMode = [1]\nkw4.ini: GL_FxuModel[0] = [6]\n"
                   "kw4.ini: FXUDebugMode = [0]\n");
    // The gate is local to one read.
    load("FXUDebugSdiIF1=3\n");
    EXPECT_EQ(GL_FxuSdiIF[0], 0);
}

TEST_F(IniTest, ScratchFileLivesInAPrivateFolder)
{
    // An empty file is enough: the scratch name is made on each read, not only when TempFile is
    // given.
    load("");
    // Copied, because the second load overwrites GL_TempFile and the old path is still needed to
    // check that its folder is gone.
    const std::string board = GL_TempFile;
    ASSERT_EQ(board.rfind("/var/tmp/kw4.", 0), 0u) << board;
    // XXXXXX stands for six characters that differ from read to read, so only the length can be
    // checked. The check is fatal because the substr calls below rely on it.
    ASSERT_EQ(board.size(), strlen("/var/tmp/kw4.XXXXXX/__kw4__.tmp"));
    EXPECT_EQ(board.substr(board.size() - 12), "/__kw4__.tmp");
    const std::string folder = board.substr(0, board.rfind('/'));
    struct stat st;
    // GL_TempFile holds the path as the program sees it; root_.at() turns it into the place where
    // the folder really is.
    ASSERT_EQ(stat(root_.at(folder).c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask leaves only the permission bits: full access for the owner and none for group or
    // others.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A configured name keeps its folder and file name; the folder of the earlier read goes.
    std::ofstream(root_.at(board)) << "old output";
    // The folder now holds a file, so removing it takes more than a plain rmdir. Of the configured
    // path, the /var/tmp part and the name other.tmp are kept, with a new private folder put
    // between them.
    load("TempFile=/var/tmp/other.tmp\n");
    const std::string configured = GL_TempFile;
    EXPECT_EQ(configured.rfind("/var/tmp/kw4.", 0), 0u) << configured;
    EXPECT_EQ(configured.substr(configured.size() - 10), "/other.tmp");
    EXPECT_NE(configured.substr(0, configured.rfind('/')), folder);
    EXPECT_FALSE(root_.exists(folder));
}

TEST_F(IniTest, NoPrivateFolderMeansNoScratchFile)
{
    // The parent folder does not exist in the root, so no private folder can be made below it. The
    // read still succeeds, as load() expects 0, but the name is left empty and the reason is
    // printed.
    std::string out = load("TempFile=/no/such/dir/x.tmp\n");
    EXPECT_STREQ(GL_TempFile, "");
    EXPECT_NE(out.find("no private folder"), std::string::npos) << out;
}

TEST_F(IniTest, DemoSettingsNameEveryKey)
{
    // PANEL_SOURCE_DIR comes from the build. This reads the demo file of the source tree, not one
    // below root_.
    std::ifstream in(std::string(PANEL_SOURCE_DIR) + "/tools/demo/kw4.ini", std::ios::binary);
    ASSERT_TRUE(in);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The search is for a line end, the key and "=". A commented-out "#DebugMode=" therefore does
    // not count, nor does the tail of "FXUDebugMode=". It also means that a key on the very first
    // line of the demo file would not be found.
    for (const char* key :
         {"I/FAddress", "ChatteringTime", "RegistDataPath", "TempFile", "FormatCommand", "DebugMode",
          "LogFileName", "LoopCounter", "NextVersion", "LogLevel", "FXUDebugMode", "FXUDebugSdiIF1",
          "FXUDebugSdiIF2", "FXUDebugModel1", "FXUDebugModel2", "FXUDebugRefCH",
          "InitialReadPopupDisable", "ContinuousLoad", "SWR1Functions", "SWR2Functions", "SWR1ModelCode",
          "SWR2ModelCode", "PNL1ModelCode", "PNL2ModelCode", "PNL3ModelCode", "PNL4ModelCode"})
        EXPECT_NE(content.find(std::string("\n") + key + "="), std::string::npos) << key;
    // The same text then goes through a real read. Some confirmations are checked with their value
    // and others only by name, which leaves those values free to change in the demo file.
    std::string out = load(content);
    // The effects-unit presets stay off in the demo: the simulated units report themselves.
    for (const char* confirm :
         {"GL_ServerAddress = [127.0.0.1]", "GL_ChatteringTime = [130]", "GL_RegistDataPath",
          "GL_TempFile", "GL_FormatCommand", "GL_DebugMode", "GL_LogFileName = [/var/log2/kw4.log]",
          "GL_LoopCounter", "GL_NextVersion", "Log Level", "FXUDebugMode = [0]",
          "GL_InitialReadPopupDisable", "GL_ContinuousLoad"})
        EXPECT_NE(out.find(std::string("kw4.ini: ") + confirm), std::string::npos) << confirm;
    // The demo has FXUDebugMode = [0], so a model preset in it must not be confirmed.
    EXPECT_EQ(out.find("GL_FxuModel"), std::string::npos);
}

TEST_F(IniTest, SwitcherFunctionListsPresetTheirFlags)
{
    // `flags` lists the function numbers that must be set after the read. It is empty both for a
    // list that is empty and for one that is refused; `taken` tells the two apart and selects the
    // message.
    struct Case {
        const char* value;
        std::vector<int> flags;  // empty: none set
        bool taken;
    } cases[] = {
        {"8", {8}, true},           {"8,26,31", {8, 26, 31}, true}, {"", {}, true},
        {"0,255", {0, 255}, true},  {"8,", {}, false},              {",8", {}, false},
        {"256", {}, false},         {"-1", {}, false},              {"8;26", {}, false},
        {" 8", {}, false},          {"eight", {}, false},
    };
    for (const Case& c : cases) {
        for (const char* key : {"SWR1Functions", "SWR2Functions"}) {
            // The fourth character of the key is the unit's digit: "SWR2Functions" gives '2' - '1'
            // = 1.
            const int unit = key[3] - '1';
            memset(SYS_PresetSwrFunction, 0, sizeof SYS_PresetSwrFunction);
            // Flag 100 appears in no row's list, so it must be gone after each read. That holds
            // for a refused list as well: it clears the old flags instead of keeping them.
            SYS_PresetSwrFunction[unit][100] = 1;  // a list replaces what was there
            // The list is strict: a blank, a semicolon, a comma at either end or a number above
            // 255 refuses all of it. "8," does not set 8.
            const std::string out = load(std::string(key) + "=" + c.value + "\n");
            // Gathered in rising order, which is why the rows list their numbers in that order
            // too.
            std::vector<int> set;
            for (int n = 0; n < 256; ++n)
                if (SYS_PresetSwrFunction[unit][n])
                    set.push_back(n);
            EXPECT_EQ(set, c.flags) << key << "=" << c.value;
            // 1 - unit is the other switcher, whose flags must stay clear.
            for (int n = 0; n < 256; ++n)
                EXPECT_EQ(SYS_PresetSwrFunction[1 - unit][n], 0) << key;
            EXPECT_EQ(out, std::string("kw4.ini: ") + key + " = [" + c.value + "]" +
                               (c.taken ? "" : " is not a list of function numbers 0 to 255") + "\n");
        }
    }
    memset(SYS_PresetSwrFunction, 0, sizeof SYS_PresetSwrFunction);
}

// Each model code key presets its own device's model type (the kinds' codes kept apart) and no
// other device's.
TEST_F(IniTest, ModelCodesPresetTheirDevicesModelType)
{
    // `type` is what the preset must hold after the read, and 0 covers both an empty and a refused
    // code. `said` is the rest of the printed line and separates the two.
    struct Case {
        const char* value;
        int type;
        const char* said;  // after "= [value]"
    };
    // HNQ9474 is refused here but accepted in the panel table, and the match is case-sensitive.
    // The same type number can occur in both tables, as 16 does, so a number means something only
    // together with its kind.
    const Case switchers[] = {
        {"QLX9444A", 16, " (model type 16)"},     {"QLX9444ASF", 32, " (model type 32)"},
        {"TRZ3444", 4, " (model type 4)"},        {"TRZ3444SF", 8, " (model type 8)"},
        {"QLX1444", 256, " (model type 256)"},    {"", 0, " (model type 0)"},
        {"JOR3444", 0, " is not a switcher model code"},
        {"HNQ9474", 0, " is not a switcher model code"},
        {"qlx9444a", 0, " is not a switcher model code"},
    };
    const Case panels[] = {
        {"HNQ9474", 1, " (model type 1)"},         {"HNQ9474A", 2, " (model type 2)"},
        {"HNQ9474B", 512, " (model type 512)"},    {"HNQ3477A", 16, " (model type 16)"},
        {"HNQ3475", 8, " (model type 8)"},         {"", 0, " (model type 0)"},
        {"QLX9444", 0, " is not a panel model code"},
        {"hnq9474", 0, " is not a panel model code"},
    };
    // Ties the keys of one kind of device to its table of codes and to the array those keys
    // preset, so that the loop below serves both kinds.
    struct Kind {
        std::vector<const char*> keys;
        const Case* cases;
        size_t n;
        int* presets;
        int count;
    } kinds[] = {
        {{"SWR1ModelCode", "SWR2ModelCode"}, switchers, sizeof switchers / sizeof *switchers, SYS_PresetSwrModelType, 2},
        {{"PNL1ModelCode", "PNL2ModelCode", "PNL3ModelCode", "PNL4ModelCode"}, panels, sizeof panels / sizeof *panels,
         SYS_PresetPnlModelType, 4},
    };
    for (const Kind& k : kinds)
        for (size_t c = 0; c < k.n; ++c)
            for (const char* key : k.keys) {
                // The digit in the key picks the element: "PNL3ModelCode" gives '3' - '1' = 2.
                const int unit = key[3] - '1';
                // 99 is the expected type of no row. An element still at 99 was not touched, and
                // the addressed one must change even when the code is empty or refused.
                for (int i = 0; i < 2; ++i)
                    SYS_PresetSwrModelType[i] = 99;
                for (int i = 0; i < 4; ++i)
                    SYS_PresetPnlModelType[i] = 99;
                const Case& cs = k.cases[c];
                const std::string out = load(std::string(key) + "=" + cs.value + "\n");
                EXPECT_EQ(k.presets[unit], cs.type) << key << "=" << cs.value;
                // Elements are compared by address, not by index: switcher 1 and panel 1 both have
                // index 0, and only the one the key names may be left out of the check.
                for (int i = 0; i < 2; ++i)
                    if (&SYS_PresetSwrModelType[i] != &k.presets[unit])
                        EXPECT_EQ(SYS_PresetSwrModelType[i], 99) << key << " switcher " << i + 1;
                for (int i = 0; i < 4; ++i)
                    if (&SYS_PresetPnlModelType[i] != &k.presets[unit])
                        EXPECT_EQ(SYS_PresetPnlModelType[i], 99) << key << " panel " << i + 1;
                EXPECT_EQ(out, std::string("kw4.ini: ") + key + " = [" + cs.value + "]" + cs.said + "\n");
            }
    // A panel number beyond the four is no key.
    const std::string out = load("PNL5ModelCode=HNQ9474\n");
    // An accepted code is confirmed with the words "model type", so their absence shows that the
    // line was not taken.
    EXPECT_EQ(out.find("model type"), std::string::npos) << out;
}
