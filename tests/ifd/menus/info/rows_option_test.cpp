// The daemon's own option rows: log level and modules, tally mode.
#include <gtest/gtest.h>

#include "core/ini.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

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
    process_client_command("put Option@LogFile@Module@RemoveAll#", 1);
    EXPECT_EQ(get_modulesw(5), 0);
    process_client_command("put Option@LogFile@Module@Add#x5", 1);
    EXPECT_EQ(get_modulesw(5), 0) << "not a module number";
    process_client_command("put Option@LogFile@Module@AddAll#", 1);
    EXPECT_EQ(get_modulesw(5), 1);
}

TEST_F(OptionRows, TallyModeIsSetOnlyByANumberAboveZero)
{
    const struct {
        const char* value;
        int mode;
    } cases[] = {{"1", 1}, {"0", 0}, {"7", 1}, {"abc", 0}, {"3", 1}, {"-2", 0}};
    for (const auto& c : cases) {
        process_client_command((std::string("put Option@TallyMode@Set#") + c.value).c_str(), 1);
        EXPECT_EQ(TallyMode, c.mode) << c.value;
    }
}

}  // namespace
