// Table rows that read their entries a few a pass of the daemon's loop.
#include "menus/syspnl/initloop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/parser.h"

namespace {

std::vector<std::string> gSeen;
int32_t gTotal, gSub;

int rec_enc(ClientReqData_t* req, CmdData_t**)
{
    gSeen.emplace_back(req->value);
    EXPECT_EQ(req->cmdid, CMD_INITREAD);
    gInitReadLoop = gTotal;
    gInitReadLoopSub = gSub;
    return 0;
}

ClientReqData_t request(const CmdArg_t* row)
{
    ClientReqData_t req;
    memset(&req, 0, sizeof req);
    req.cmdargp = row;
    strcpy(req.arg, "Option@Setup@Table");
    return req;
}

// Runs a row to its end; the reads issued by each pass.
std::vector<int> run(uint16_t mask, int32_t total, int32_t sub)
{
    static CmdArg_t row;
    row = CmdArg_t{"Table", 0, 0, 0, nullptr, rec_enc, nullptr, 0, mask, 0, 0};
    gSeen.clear();
    gTotal = total;
    gSub = sub;
    ClientReqData_t req = request(&row);
    EXPECT_EQ(initloop_start(&req), 0);
    std::vector<int> passes;
    while (initloop_busy() && passes.size() < 10000)
        passes.push_back(initloop_pass());
    EXPECT_EQ(initloop_pass(), 0);
    return passes;
}

TEST(InitLoop, OneIndexCountsUpFromItsStart)
{
    struct Case { uint16_t mask; int32_t total; const char* first; const char* last; };
    for (const Case& c : {Case{0x586, 128, "1", "128"}, Case{0x181, 1024, "0", "1023"},
                          Case{0x180, 25, "0", "24"}}) {
        std::vector<int> passes = run(c.mask, c.total, 0);
        ASSERT_EQ(gSeen.size(), (size_t)c.total) << c.mask;
        EXPECT_EQ(gSeen.front(), c.first);
        EXPECT_EQ(gSeen.back(), c.last);
        for (size_t i = 0; i < passes.size(); ++i)
            EXPECT_LE(passes[i], 10);
        // The first read goes out with the start, the rest ten a pass.
        EXPECT_EQ(passes.size(), (size_t)(c.total - 1 + 9) / 10);
    }
}

TEST(InitLoop, TwoIndicesRunTheFirstFastest)
{
    run(0xe81, 8192, 8);
    ASSERT_EQ(gSeen.size(), 8192u);
    EXPECT_EQ(gSeen[0], "1,1");
    EXPECT_EQ(gSeen[1], "2,1");
    EXPECT_EQ(gSeen[1023], "1024,1");
    EXPECT_EQ(gSeen[1024], "1,2");
    EXPECT_EQ(gSeen[8191], "1024,8");

    run(0x281, 540, 2);
    ASSERT_EQ(gSeen.size(), 540u);
    EXPECT_EQ(gSeen[0], "0,0");
    EXPECT_EQ(gSeen[269], "269,0");
    EXPECT_EQ(gSeen[270], "0,1");
    EXPECT_EQ(gSeen[539], "269,1");

    run(0xa81, 640, 128);
    ASSERT_EQ(gSeen.size(), 640u);
    // Bit 0x800 without 0x400: the first index from 0, the second from 1.
    EXPECT_EQ(gSeen[4], "4,1");
    EXPECT_EQ(gSeen[5], "0,2");
    EXPECT_EQ(gSeen[639], "4,128");
}

TEST(InitLoop, TablesWithoutFurtherReadsAndBadRows)
{
    // A single-entry table and a two-index row without a second-index count stop at the first.
    for (auto c : {std::pair<uint16_t, int32_t>{0x181, 1}, {0x181, 0}, {0x281, 540}}) {
        std::vector<int> passes = run(c.first, c.second, 0);
        EXPECT_TRUE(passes.empty());
        EXPECT_EQ(gSeen.size(), 1u);
    }
    // A row without the loop bits is not a loop row.
    CmdArg_t plain{"Table", 0, 0, 0, nullptr, rec_enc, nullptr, 0, 0x100, 0, 0};
    ClientReqData_t req = request(&plain);
    gSeen.clear();
    EXPECT_EQ(initloop_start(&req), -1);
    EXPECT_TRUE(gSeen.empty());
    EXPECT_FALSE(initloop_busy());
}

TEST(InitLoop, StopDropsTheRest)
{
    static CmdArg_t row{"Table", 0, 0, 0, nullptr, rec_enc, nullptr, 0, 0x181, 0, 0};
    gSeen.clear();
    gTotal = 100;
    gSub = 0;
    ClientReqData_t req = request(&row);
    ASSERT_EQ(initloop_start(&req), 0);
    EXPECT_EQ(initloop_pass(), 10);
    initloop_stop();
    EXPECT_EQ(initloop_pass(), 0);
    EXPECT_EQ(gSeen.size(), 11u);
}

}  // namespace
