#pragma once
// A daemon log below a temporary board root at the settings' level (2), its repeat bound on a
// clock the test moves (seconds).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/ini.h"
#include "core/log.h"
#include "support/procs.h"
#include "support/testroot.h"

class DaemonLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.layOutBoard();
        inifile_set_defaults(&InitInfo);
        unsetenv("LOGLEVEL");
        ASSERT_EQ(log_initialize(), 0);
        now() = 1000000;
        Log_SetRepeatClock(clock);
    }
    void TearDown() override
    {
        Log_SetRepeatClock(nullptr);
        Log_ForgetRepeats();
        inifile_set_defaults(&InitInfo);
    }
    std::string log() const { return ReadFile(root.at("/var/log2/Tessind.log")); }
    static long long& now()
    {
        static long long s = 0;
        return s;
    }
    static long long clock() { return now(); }
    TestRoot root;
};
