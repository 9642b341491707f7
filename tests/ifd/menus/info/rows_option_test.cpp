// The daemon's own option rows: log level and modules, tally mode.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/ini.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/info/rows_option.h"

namespace {

// Tally mode, log level and module switches are global to the process, so teardown puts them back
// for later tests. The level is saved in level_ when the fixture is constructed, before a test
// body can change it.
class OptionRows : public SwrQueueTest {
protected:
    void TearDown() override
    {
        TallyMode = 0;
        log_set_loglevel(level_);
        Log_SetAllModule(1);
        SwrQueueTest::TearDown();
    }
    int level_ = log_get_loglevel();
};

TEST_F(OptionRows, LogLevelTakesOnlyAWholeNumberInRange)
{
    // The cases run in order and build on each other: a refused value must leave the 4 set by the
    // second case. "3x" therefore keeps 4 instead of becoming 3, while 0 is accepted as the lowest
    // level.
    const struct {
        const char* line;
        int level;
    } cases[] = {
        {"put Option@LogFile@LogLevel@Set#2", 2}, {"set Option@LogFile@LogLevel@Set#4", 4},
        {"set Option@LogFile@LogLevel@Set#abc", 4}, {"put Option@LogFile@LogLevel@Set#", 4},
        {"put Option@LogFile@LogLevel@Set#-1", 4}, {"put Option@LogFile@LogLevel@Set#3x", 4},
        {"put Option@LogFile@LogLevel@Set#0", 0},
    };
    for (const auto& c : cases) {
        process_client_command(c.line, 1);
        EXPECT_EQ(log_get_loglevel(), c.level) << c.line;
    }
    EXPECT_TRUE(queued().empty());
}

TEST_F(OptionRows, ModulesSwitchOnAndOff)
{
    process_client_command("put Option@LogFile@Module@Remove#77", 1);
    EXPECT_EQ(get_modulesw(77), 0);
    process_client_command("put Option@LogFile@Module@Add#77", 1);
    EXPECT_EQ(get_modulesw(77), 1);
    // Clearing every module first gives the bad "x5" a known off state; had it been read as 5, the
    // switch would be on.
    process_client_command("put Option@LogFile@Module@RemoveAll#", 1);
    EXPECT_EQ(get_modulesw(5), 0);
    process_client_command("put Option@LogFile@Module@Add#x5", 1);
    EXPECT_EQ(get_modulesw(5), 0) << "not a module number";
    process_client_command("put Option@LogFile@Module@AddAll#", 1);
    EXPECT_EQ(get_modulesw(5), 1);
}

TEST_F(OptionRows, TallyModeIsSetOnlyByANumberAboveZero)
{
    // Zeros and ones alternate so that every case has to change the mode. "abc" follows "7", which
    // stored 1, so its 0 shows that text resets the mode instead of leaving it alone.
    const struct {
        const char* value;
        int mode;
    } cases[] = {{"1", 1}, {"0", 0}, {"7", 1}, {"abc", 0}, {"3", 1}, {"-2", 0}};
    for (const auto& c : cases) {
        process_client_command((std::string("put Option@TallyMode@Set#") + c.value).c_str(), 1);
        EXPECT_EQ(TallyMode, c.mode) << c.value;
    }
}

TEST_F(OptionRows, TheValueCountsWhateverTheVerb)
{
    // Even a get or read with a value sets the level. The last two cases carry an empty and a
    // malformed value and must keep the 5 set by the add.
    const struct {
        const char* line;
        int level;
    } cases[] = {
        {"get Option@LogFile@LogLevel@Set#2", 2}, {"read Option@LogFile@LogLevel@Set#3", 3},
        {"add Option@LogFile@LogLevel@Set#5", 5}, {"get Option@LogFile@LogLevel@Set#", 5},
        {"get Option@LogFile@LogLevel@Set#2x", 5},
    };
    for (const auto& c : cases) {
        process_client_command(c.line, 1);
        EXPECT_EQ(log_get_loglevel(), c.level) << c.line;
    }
    process_client_command("get Option@TallyMode@Set#1", 1);
    EXPECT_EQ(TallyMode, 1);
    process_client_command("remove Option@TallyMode@Set#0", 1);
    EXPECT_EQ(TallyMode, 0);
    // The add and remove lines above acted on the value alone: no subscription was registered.
    EXPECT_EQ(subscribe_block_count(), 0);
    EXPECT_TRUE(queued().empty());
}

TEST_F(OptionRows, ShowConnectionPrintsTheRecordAndSendsNothing)
{
    gPnlOwnHostId = 9;
    SysConfCount = 0;
    testing::internal::CaptureStdout();
    // Both the failing and the successful call return -1, so only the captured output tells them
    // apart. With no connection record the search fails and one error line is printed.
    EXPECT_EQ(debug_show_connectioninfo(nullptr, nullptr, nullptr, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "debug_show_connectioninfo: sys_search_my_connection error.\n");
    two_switchers(true, false);
    SysConf[0].host_id[CI_FXU2] = 4;
    memcpy(SysConf[0].name[2], "MAIN-B", 6);
    testing::internal::CaptureStdout();
    char value[8] = "x";
    EXPECT_EQ(debug_show_connectioninfo(nullptr, nullptr, value, sizeof value), -1);
    std::string out = testing::internal::GetCapturedStdout();
    // The shared record is cleared as soon as the output is captured, since the fixture's teardown
    // does not do it.
    memset(&SysConf[0], 0, sizeof SysConf[0]);
    SysConfCount = 0;
    EXPECT_NE(out.find("debug_show_connectioninfo: cip->connid        = [9].\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("cip->swr1_hostid   = [1].\n"), std::string::npos) << out;
    EXPECT_NE(out.find("cip->fxu2_hostid   = [4].\n"), std::string::npos) << out;
    EXPECT_NE(out.find("cip->swr2_name     = [MAIN-B].\n"), std::string::npos) << out;
    size_t lines = 0;
    for (char ch : out) lines += ch == '\n';
    EXPECT_EQ(lines, 14u);
    EXPECT_TRUE(queued().empty());
}

}  // namespace
