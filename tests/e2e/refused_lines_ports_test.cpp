// The table of refused lines holds: each row's sample line, sent to the real daemon, is refused
// with its log line, and its pattern finds it; no row is without a reason.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "e2e/refused_lines.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

const std::string kTable = PANEL_SOURCE_DIR "/docs/refused-lines.md";

}  // namespace

TEST(RefusedLinesTable, RowsReadAndEachSampleIsFoundByItsPattern)
{
    // The cell splitter: "\|" inside a cell, backticks taken off.
    EXPECT_EQ((std::vector<std::string>{"a|b", "c", "d e"}), RefusedLineCells("| `a\\|b` | c | d e |"));
    const std::vector<RefusedLine> table = LoadRefusedLines(kTable);
    ASSERT_GT(table.size(), 10u);
    for (const RefusedLine& r : table) {
        SCOPED_TRACE(r.pattern);
        EXPECT_FALSE(r.why.empty());
        EXPECT_FALSE(r.sample.empty());
        if (r.sample != "-")
            EXPECT_TRUE(std::regex_search(r.sample, r.re)) << r.sample;
    }
}

TEST(RefusedLinesTable, EverySampleIsRefusedByTheDaemonWithItsLogLine)
{
    const std::vector<RefusedLine> table = LoadRefusedLines(kTable);
    TestRoot root;
    root.layOutBoard();
    root.write("/usr/local/lib/Tessind/Tessind.ini", "InitialRead=0\n");
    Proc sim(root.path(), "procsim", RoadSimArgs({}));
    SimControl ctl;
    ASSERT_TRUE(ctl.open());
    Proc tessind(root.path(), "Tessind", {"127.0.0.1"});
    ASSERT_EQ(ctl.send("wait panel 15000\nwait proc 15000\n", "ok\nok\n", 32000), "ok\nok\n");
    Fd client(ConnectPort(10001));
    ASSERT_GE(client.get(), 0);
    std::string lines;
    std::set<std::string> want;
    for (const RefusedLine& r : table)
        if (r.sample != "-") {
            lines += r.sample + "\n";
            want.insert(r.sample);
        }
    SendAll(client, lines);
    const std::string log = root.at("/var/log2/Tessind.log");
    std::set<std::string> got;
    Eventually(
        [&] {
            got = LoggedRefusals(ReadFile(log));
            for (const std::string& w : want)
                if (!got.count(w))
                    return false;
            return true;
        },
        10000);
    for (const std::string& w : want)
        EXPECT_TRUE(got.count(w)) << "not refused (or no log line): " << w;
    EXPECT_TRUE(tessind.running());
}
