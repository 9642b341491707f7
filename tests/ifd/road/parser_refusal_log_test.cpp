// What the log keeps around refused client lines: a path refused once leaves the later served
// lines of that path their own log lines, and refusals of all clients together (reconnects
// included) are bounded, with their dumps.
#include <gtest/gtest.h>

#include <string>

#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/wiring.h"
#include "ifd/core/log_fixture.h"

namespace {
// A row that refuses a get (as the list rows refuse what they do not serve) and serves the other
// verbs with a survivable line of its own, as the panel's list rows log what they leave out.
int picky_enc(ClientReqData_t* req, CmdData_t** out)
{
    if (req->cmdid == CMD_GET) {
        Log_Output(LOG_ERROR, 7, "picky_enc: no get of [%s].", req->arg);
        return -1;
    }
    Log_Output(LOG_ERROR, 7, "picky_enc: [%s] left out of the panel's table.", req->arg);
    if (req->cmdid == CMD_SUBSCRIBED || req->cmdid == CMD_UNSUBSCRIBED)
        return 0;
    CmdData_t* n = cmddata_append(out);
    const uint8_t msg[] = {0, 4, 0, 4, 0, 0x64, 0, 1};
    memcpy(n->data, msg, sizeof msg);
    n->length = sizeof msg;
    return 0;
}
int refusing_enc(ClientReqData_t*, CmdData_t** out)
{
    cmddata_append(out);
    return -1;
}
const CmdArg_t kLeafRows[] = {
    {"Picky", 0, 0, 0, nullptr, picky_enc, nullptr, -1, 0, 0, 0},
    {"Refusing", 0, 0, 0, nullptr, refusing_enc, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0},
};
const CmdArg_t kRootRows[] = {
    {"RefusalLog", CW(CW_AID, 0x64), 0, 0, kLeafRows, nullptr, nullptr, -1, 0, 0, 0},
    {nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, 0, 0, 0},
};
TreeArea gArea("", kRootRows);

long long gFakeMs = 0;
long long fakeNow() { return gFakeMs; }

class RefusalLog : public DaemonLogTest {
protected:
    void SetUp() override
    {
        initial_panel_sendqueue();
        sendpace_reset();
        subscribe_clear_all();
        ifd_install_hooks();
        procstatus_pnl = 129;
        parser_forget_refusals();
        DaemonLogTest::SetUp();
        gFakeMs = 5000000;
        parser_set_clock(fakeNow);
    }
    void TearDown() override
    {
        parser_set_clock(nullptr);
        parser_forget_refusals();
        subscribe_clear_all();
        initial_panel_sendqueue();
        for (int i = 0; i < 32; ++i)
            remove_all_client_sendqueue(i);
        DaemonLogTest::TearDown();
    }
};
}  // namespace

// A get refused once is refused quietly afterwards; the served lines of the same path, of any
// verb and client, still write their own lines each time.
TEST_F(RefusalLog, APathRefusedOnceStillLogsItsServedLines)
{
    EXPECT_EQ(process_client_command("get RefusalLog@Picky", 3), -1);
    std::string a = log();
    EXPECT_EQ(Count(a, "(cid == [3]): refused by the row, line [get RefusalLog@Picky]"), 1u) << a;
    EXPECT_EQ(Count(a, "picky_enc: no get of"), 1u);

    const size_t before = a.size();
    const struct {
        const char* line;
        int cid;
    } served[] = {
        {"add RefusalLog@Picky", 4}, {"read RefusalLog@Picky#", 3}, {"add RefusalLog@Picky", 3},
        {"remove RefusalLog@Picky", 4},
    };
    for (const auto& s : served) {
        SCOPED_TRACE(s.line);
        const size_t at = log().size();
        EXPECT_EQ(process_client_command(s.line, s.cid), 0);
        EXPECT_GE(Count(log().substr(at), "picky_enc: [RefusalLog@Picky"), 1u)
            << log().substr(at);
    }
    // The refused get again: still without a word.
    EXPECT_EQ(process_client_command("get RefusalLog@Picky", 5), -1);
    a = log().substr(before);
    EXPECT_EQ(Count(a, "no get of"), 0u) << a;
    EXPECT_EQ(Count(a, "line [get"), 0u) << a;
    EXPECT_EQ(Count(a, "data->"), 0u) << a;
}

// A client flooding bad lines (a put's refused value is news each time) is counted past its
// bucket; ten such clients one after the other, each on a new connection, are bounded together:
// the refusals of all clients get a bucket too, the dumps are bounded with them, and what was
// left out is counted in a line.
TEST_F(RefusalLog, ReconnectsDoNotRefillTheLogOfRefusals)
{
    const size_t before = log().size();
    const int kRounds = 10;
    for (int round = 0; round < kRounds; ++round) {
        for (int i = 0; i < kClientRefusalBurst; ++i) {
            const std::string line = "put RefusalLog@Refusing#" + std::to_string(round * 1000 + i);
            EXPECT_EQ(process_client_command(line.c_str(), 6), -1);
        }
        parser_forget_client_refusals(6);  // the connection closes; the next one takes the slot
    }
    std::string a = log().substr(before);
    EXPECT_EQ(Count(a, "(cid == [6]): refused by the row"), (size_t)kAllRefusalBurst) << a.substr(a.size() - 2000);
    EXPECT_LE(Count(a, "data->arg ="), 10u);
    EXPECT_GE(Count(a, "data->arg ="), 1u);
    // Another client is not heard either until the bucket refills, then it is.
    EXPECT_EQ(process_client_command("put RefusalLog@Refusing#x", 7), -1);
    EXPECT_EQ(Count(log().substr(before), "(cid == [7])"), 0u);
    gFakeMs += 61000;
    parser_flush_client_refusals();
    a = log().substr(before);
    const long left = (long)kRounds * kClientRefusalBurst - kAllRefusalBurst + 1;
    EXPECT_EQ(Count(a, "process_client_command: [" + std::to_string(left) +
                           "] more refused lines of all clients not logged in [61] s."),
              1u)
        << a.substr(a.size() - 2000);
    EXPECT_EQ(process_client_command("put RefusalLog@Refusing#y", 7), -1);
    EXPECT_EQ(Count(log().substr(before), "(cid == [7]): refused by the row, line [put RefusalLog@Refusing#y]"), 1u);
    // A served line of a client counted quietly still logs.
    for (int i = 0; i < 2 * kAllRefusalBurst; ++i)
        process_client_command(("BOGUS " + std::to_string(i)).c_str(), 8);
    const size_t at = log().size();
    EXPECT_EQ(process_client_command("add RefusalLog@Picky", 8), 0);
    EXPECT_GE(Count(log().substr(at), "left out of the panel's table"), 1u);
}

// A request's dump is written for the first refusal of its path; later ones of the path (a put's
// other values, which are each logged) are counted, the count written once the period is over.
TEST_F(RefusalLog, ARequestIsDumpedOncePerPath)
{
    const size_t before = log().size();
    for (int v = 0; v < 5; ++v)
        EXPECT_EQ(process_client_command(("put RefusalLog@Refusing#" + std::to_string(v)).c_str(), 2), -1);
    std::string a = log().substr(before);
    EXPECT_EQ(Count(a, "refused by the row, line [put RefusalLog@Refusing#"), 5u) << a;
    EXPECT_EQ(Count(a, "data->arg =         [RefusalLog@Refusing#0]"), 1u) << a;
    EXPECT_EQ(Count(a, "data->arg ="), 1u) << a;
    now() += LOG_REPEAT_PERIOD_S;
    Log_FlushRepeats();
    a = log().substr(before);
    EXPECT_EQ(Count(a, "encode_command: request dump of a path dumped before ... repeated [4] times in [600] s"), 1u)
        << a;
}
