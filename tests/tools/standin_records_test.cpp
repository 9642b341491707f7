// The stand-ins' own call records (platform-calls.log, platform-argv.log) never follow a link
// planted at their names: the link's target keeps its bytes and the program still runs; without
// a link each call is recorded.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/procs.h"
#include "support/testroot.h"

namespace {

// Runs a program in the root, its output and errors dropped; its exit code.
int run(const std::string& command)
{
    const int status = system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(StandinRecords, ACallRecordNeverFollowsALink)
{
    TestRoot root;
    root.installTool("/bin/true");
    root.write("/outside/target", "keep\n");
    const struct {
        const char* what;
        std::string command;
        int code;  // what the program answers to this call
    } programs[] = {
        {"a system tool's stand-in", root.at("/bin/true") + " --quiet", 0},
        {"the replayer (a file that is not there)", PANEL_BIN_DIR "/dravik /no/such.txt 0 1", 1},
        {"the file-access helper (no Common Area named)", PANEL_BIN_DIR "/qumo", 2},
    };
    for (const char* record : {"/platform-calls.log", "/platform-argv.log"}) {
        for (const auto& p : programs) {
            SCOPED_TRACE(std::string(p.what) + " with a link at " + record);
            root.remove(record);
            ASSERT_EQ(symlink(root.at("/outside/target").c_str(), root.at(record).c_str()), 0);
            EXPECT_EQ(run(p.command), p.code);
            EXPECT_EQ(ReadFile(root.at("/outside/target")), "keep\n");
            struct stat st;
            ASSERT_EQ(lstat(root.at(record).c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode));
        }
        root.remove(record);
    }
    // Without a link every call is recorded.
    for (const auto& p : programs)
        run(p.command);
    const std::string calls = ReadFile(root.at("/platform-calls.log"));
    EXPECT_NE(calls.find("true --quiet"), std::string::npos) << calls;
    EXPECT_NE(calls.find("dravik /no/such.txt 0 1"), std::string::npos) << calls;
    EXPECT_NE(calls.find("qumo\n"), std::string::npos) << calls;
    EXPECT_NE(ReadFile(root.at("/platform-argv.log")).find("[--quiet]"), std::string::npos);
}
