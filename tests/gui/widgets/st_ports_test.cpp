// Status panes end to end against the fake daemon: a page of panes subscribes one "add" a
// distinct path and reads its read-once paths, a tally from the daemon reaches every pane
// that shows the path, leaving removes each added path once, and a table of 19 panes
// subscribes the first 18 only.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "widget_fixture.h"
#include "widgets/rows.h"

using namespace wfix;

namespace {

int g_drawn[ST_MAX];
int noteDraw(StatusPane* p)
{
    const int i = (int)(p - Status);
    if (i >= 0 && i < ST_MAX)
        ++g_drawn[i];
    return 0;
}

StatusDef st_e2e[] = {
    ST_ROW(1, ST_RECT(100, 75, 199, 164), noteDraw, 0x11120000, "E2E@Type", "E2E@Shared"),
    ST_ROW(1, ST_RECT(200, 75, 299, 164), noteDraw, 0x11130000, "E2E@Shared", "~@Edge"),
    ST_ROW(130, ST_RECT(300, 75, 399, 164), noteDraw, 0x11750000, "E2E@Assign", "E2E@Type"),
    ST_END,
};

StatusDef st_nineteen[20];
std::string g_paths[19];

constexpr PageId kPage = 0x12110000, kMany = 0x12120000;

int count(const std::vector<std::string>& lines, const std::string& line)
{
    return (int)std::count(lines.begin(), lines.end(), line);
}

class StatusPortsTest : public DaemonPageTest {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 19; ++i) {
            g_paths[i] = "E2E@Many@" + std::to_string(i + 1);
            st_nineteen[i] = {1, 100 + 100 * (i % 6), 75 + 90 * (i / 6), 199 + 100 * (i % 6),
                              164 + 90 * (i / 6), noteDraw, {g_paths[i].c_str()}, 0};
        }
        st_nineteen[19] = ST_END;
        install({{kPage, {"M/E-2", "Key1"}, {{OBJ_ST, st_e2e, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0},
                 {kMany, {"M/E-2", "Key2"}, {{OBJ_ST, st_nineteen, 0}, {0, nullptr, 0}}, 0}});
        memset(g_drawn, 0, sizeof g_drawn);
        ASSERT_TRUE(connect());
    }
    // The lines the daemon received that begin with "add ", "read " or "remove ".
    std::vector<std::string> subscriptions()
    {
        std::vector<std::string> out;
        for (auto l : daemon_.lines())
            if (l.rfind("add E2E", 0) == 0 || l.rfind("read E2E", 0) == 0 || l.rfind("remove E2E", 0) == 0 ||
                l.rfind("add M/E-2", 0) == 0 || l.rfind("remove M/E-2", 0) == 0)
                out.push_back(l);
        return out;
    }
};

TEST_F(StatusPortsTest, PanesSubscribeFollowTalliesAndRemoveOnLeaving)
{
    GL_CreatePage = kPage;
    ASSERT_TRUE(until([&] { return count(daemon_.lines(), "read E2E@Assign") == 1; }));
    const std::vector<std::string> added = {"add E2E@Type", "add E2E@Shared", "add M/E-2@Key1@Edge",
                                            "read E2E@Assign"};
    EXPECT_EQ(subscriptions(), added);

    daemon_.sendTally("E2E@Shared", "Chroma");
    ASSERT_TRUE(until([&] { return g_drawn[0] > 0 && g_drawn[1] > 0; }));
    EXPECT_STREQ(Status[0].value[1], "Chroma");
    EXPECT_STREQ(Status[1].value[0], "Chroma");
    EXPECT_EQ(Status[2].value[0][0], 0);
    // A touch on the key pane opens the type page of the same bank.
    h_.pass(20, 10);
    Kw4Harness::mouseDown(150, 120);
    Kw4Harness::mouseUp(150, 120);
    ASSERT_TRUE(until([&] { return GL_NowPage == 0x12120000u; }));

    ASSERT_TRUE(until([&] { return count(daemon_.lines(), "remove E2E@Shared") == 1; }));
    h_.pass(5);
    daemon_.poll(50);
    std::vector<std::string> all = added;
    for (const char* r : {"remove E2E@Type", "remove E2E@Shared", "remove M/E-2@Key1@Edge"})
        all.push_back(r);
    // The read-once path is never removed; the 19-pane page subscribed its 18.
    std::vector<std::string> got = subscriptions();
    got.resize(std::min(got.size(), all.size()));
    EXPECT_EQ(got, all);
    EXPECT_EQ(count(daemon_.lines(), "remove E2E@Assign"), 0);
}

TEST_F(StatusPortsTest, NineteenPanesSubscribeTheFirstEighteen)
{
    GL_CreatePage = kMany;
    ASSERT_TRUE(until([&] { return count(daemon_.lines(), "add E2E@Many@18") == 1; }));
    h_.pass(5);
    daemon_.poll(50);
    for (int i = 1; i <= 18; ++i)
        EXPECT_EQ(count(daemon_.lines(), "add E2E@Many@" + std::to_string(i)), 1) << i;
    EXPECT_EQ(count(daemon_.lines(), "add E2E@Many@19"), 0);

    GL_CreatePage = 0x00110000;
    ASSERT_TRUE(until([&] { return count(daemon_.lines(), "remove E2E@Many@18") == 1; }));
    EXPECT_EQ(count(daemon_.lines(), "remove E2E@Many@1"), 1);
    EXPECT_EQ(count(daemon_.lines(), "remove E2E@Many@19"), 0);
}

}  // namespace
