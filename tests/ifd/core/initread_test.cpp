// The initial reads as state machines: the panel's fixed steps ask again for its address until
// it answers (text clients wait until then), wait for each answer in turn, warn every 15 s
// while the panel assignment is missing, and end in the tree walk; the walk visits the rows
// marked for its host depth first, and loop rows are read at most 10 values a wake-up.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/ini.h"
#include "core/initread.h"
#include "core/qumo_link.h"
#include "core/net.h"
#include "core/notices.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"

namespace {

// One request as a hook saw it. The value is copied into a string, so it stays valid after the
// caller's request is gone.
struct Req {
    int aid, cmd1, cmdid, num_arg1;
    std::string value;
};
// Filled by the recording hooks and emptied by SetUp. The loop fixture also empties it before each
// walk step, to see one wake-up at a time.
std::vector<Req> gReqs;
void ifd_strncpy_test(char* dst, const char* src) { snprintf(dst, REQ_VALUE_SIZE, "%s", src); }
// What loop_row reports as the counts of a loop: the total number of values and the count of the
// second level.
int32_t gLoopTotal, gLoopSub;

int record(ClientReqData_t* req, CmdData_t**)
{
    // A request may come without command arguments. It is then kept with cmd1 -1, which cannot be
    // mistaken for the real cmd1 0.
    gReqs.push_back({req->aid, req->cmdargp ? req->cmdargp->cmd1 : -1, req->cmdid, req->num_arg1,
                     req->value});
    return 0;
}

// The ope and sys requests are otherwise equal (both 18/0/12/0), so each hook writes a tag into
// the value by which the order test can tell them apart.
int record_ope(ClientReqData_t* req, CmdData_t** out)
{
    ifd_strncpy_test(req->value, "ope");
    return record(req, out);
}
int record_sys(ClientReqData_t* req, CmdData_t** out)
{
    ifd_strncpy_test(req->value, "sys");
    return record(req, out);
}

// The encoder of a loop row. It publishes the counts on every call, so the walk knows them after
// the first value it asks for.
int loop_row(ClientReqData_t* req, CmdData_t** out)
{
    gInitReadLoop = gLoopTotal;
    gInitReadLoopSub = gLoopSub;
    return record(req, out);
}

// Milliseconds, moved by hand, so the 15 s warning is tested without waiting.
long long gClock;
long long fake_now() { return gClock; }

int connection(int32_t* conn, int32_t hosts[6])
{
    *conn = 1;
    const int32_t h[6] = {1, 2, 3, 4, 0, 0};
    for (int i = 0; i < 6; ++i) hosts[i] = h[i];
    return 0;
}
bool sram_arrived(int) { return true; }
bool no(int) { return false; }
bool off() { return false; }

class InitRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        InitInfo.TallyInit = InitInfo.AuxInit = 0;
        gReqs.clear();
        gClock = 0;
        initread_set_clock(fake_now);
        // Value-initialised, so a hook not named below stays null instead of holding garbage.
        InitReadHooks h{};
        h.ipaddr = h.byte_std = h.byte_std_numarg1 = h.sram_ope = h.sram_sys = h.panelassign =
            h.sysopemode = h.switcherassign = h.fxuselch = h.fxurefch = h.tl_statusreport =
                h.tl_refresh = h.swr_data4 = h.fxu_datetime = record;
        // These two replace the plain record set just above, so they must come after the chained
        // assignment.
        h.sram_ope = record_ope;
        h.sram_sys = record_sys;
        h.sram_arrived = sram_arrived;
        h.sram_initial = no;
        h.connection = connection;
        h.swr2_runs = h.fxu34_runs = off;
        gInitReadHooks = h;
        // Both links count as up. With this at 0 a wake-up asks nothing, as the link loss test
        // shows.
        gConnectStatus = CONNECT_PANEL | CONNECT_PROC;
        // No processor open (another test may have left one open).
        memset(procstatus_qlx, 0, sizeof procstatus_qlx);
        memset(procstatus_fxu, 0, sizeof procstatus_fxu);
    }
    void TearDown() override
    {
        // Reset once under the setting the test left and once with the read switched off. The
        // defaults come back only after both.
        initread_reset_all_on_link_loss();
        InitInfo.InitialRead = 0;
        initread_reset_all_on_link_loss();
        inifile_set_defaults(&InitInfo);
        gConnectStatus = 0;
        memset(procstatus_qlx, 0, sizeof procstatus_qlx);
        memset(procstatus_fxu, 0, sizeof procstatus_fxu);
        ifd_reset_initread_hooks();
        initread_set_clock(nullptr);
        // Queued texts outlive a test, so the warnings left for client 0 would otherwise show up
        // in the next one.
        for (int i = 0; i < 32; ++i) remove_all_client_sendqueue(i);
        info_enc_statusreport(0, "put", "false");
        info_enc_initreadnotify(0, "put", "false");
    }
    // One wake-up: the check, then the step. An answer set before the call is acted on within it,
    // so one wake-up can both accept an answer and send the next request.
    void wake()
    {
        initread_check_all(nullptr);
        initread_step_all();
    }
    // The panel answers everything it was asked so far.
    void answer_all()
    {
        // Only words at 0, still without an answer, become 1. Words at -1, which all of them hold
        // once the read is over, stay as they are.
        for (int32_t& w : PnlInitReadInfo)
            if (w == 0) w = 1;
    }
    // Joins the queued texts in order without taking them off the queue, so a later call returns
    // the earlier lines as well.
    std::string client_text(int cid)
    {
        std::string s;
        for (SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next) s += n->data;
        return s;
    }
};

TEST_F(InitRead, TheAddressIsAskedEveryWakeUpAndClientsWaitForItsAnswer)
{
    initial_load_data();
    EXPECT_EQ(gInitReadCount_pnl, 0);
    for (int i = 0; i < 3; ++i) wake();
    // One request for each wake-up: this first step repeats itself, unlike the later ones, which
    // ask once and wait.
    ASSERT_EQ(gReqs.size(), 3u);
    for (const Req& r : gReqs) {
        EXPECT_EQ(r.aid, 9);
        EXPECT_EQ(r.cmdid, CMD_INITREAD);
    }
    EXPECT_TRUE(initread_refuses_clients());
    // Cleared before the answer, so the address found afterwards can only have been written by the
    // wake-up that took the answer.
    memset(gQumoSet.datalan_addr, 0, sizeof gQumoSet.datalan_addr);
    PnlInitReadInfo[0] = 1;  // the panel's answer
    wake();
    EXPECT_FALSE(initread_refuses_clients());
    // The answer gives the file-access helper this panel's data-LAN address.
    EXPECT_EQ(strncmp(gQumoSet.datalan_addr, "10.", 3), 0) << gQumoSet.datalan_addr;
    // Three address requests plus the next step's first one, sent in the same wake-up that saw the
    // answer.
    ASSERT_EQ(gReqs.size(), 4u);
    EXPECT_EQ(gReqs[3].aid, 10);
    EXPECT_EQ(gReqs[3].cmd1, 1);
    wake();
    EXPECT_EQ(gReqs.size(), 4u) << "a step that waits does not ask again";
    EXPECT_EQ(gInitReadCount_pnl, 1);
}

TEST_F(InitRead, WithTheSettingOffNothingRunsAndClientsAreTaken)
{
    InitInfo.InitialRead = 0;
    // The reset comes after the setting is cleared and before the load, so no state from an
    // earlier start is left to run.
    initread_reset_all_on_link_loss();
    initial_load_data();
    for (int i = 0; i < 3; ++i) wake();
    EXPECT_TRUE(gReqs.empty());
    // -2 here stands for a read that was not started, while the panel's read ends at -1. Both are
    // below 0, which is what counts as not running.
    EXPECT_EQ(gInitReadCount_pnl, -2);
    EXPECT_FALSE(initread_refuses_clients());
}

TEST_F(InitRead, ThePanelsStepsRunInOrderToTheirEnd)
{
    initial_load_data();
    // The tree walk reads ten items a wake-up; the router tally tables alone are 9,600 items.
    for (int i = 0; i < 4000 && gInitReadCount_pnl != -1; ++i) {
        wake();
        answer_all();
    }
    // The 9,600 tally items take 960 wake-ups at ten each, well within the loop's 4,000. A read
    // that gets stuck therefore fails here instead of hanging the test.
    ASSERT_EQ(gInitReadCount_pnl, -1) << "finished";
    // One request a step, the address asked until answered: drop its repeats.
    std::vector<std::string> seen;
    for (const Req& r : gReqs) {
        std::string s = std::to_string(r.aid) + "/" + std::to_string(r.cmd1) + "/" +
                        std::to_string(r.cmdid) + "/" + std::to_string(r.num_arg1) + "/" + r.value;
        // Only neighbours that are equal are merged. The address repeats shrink to one entry,
        // while 10/8/12/0/, which is asked twice with other steps between, keeps both places.
        if (seen.empty() || seen.back() != s) seen.push_back(s);
    }
    // Each entry is aid/cmd1/cmdid/num_arg1/value, so a trailing slash means an empty value. The
    // order is part of the check.
    const std::vector<std::string> want = {
        "9/0/12/0/",     "10/1/12/0/",    "10/2/12/0/",    "18/0/12/0/ope", "18/0/12/0/sys",
        "10/8/12/0/",    "10/7/12/0/",    "8/0/12/0/",     "10/8/12/0/",  "8/1/12/0/",
        "11/2/12/1/",    "11/2/12/3/",    "11/2/12/4/",    "4096/0/4/0/68", "4096/0/4/0/",
        "17/1/12/0/",
    };
    EXPECT_EQ(seen, want);
    for (int32_t w : PnlInitReadInfo) EXPECT_EQ(w, -1);
}

// The byte budget a VD is 256 while any initial read runs and the configured one once none
// does: an initial read that ends while another still runs leaves the budget at 256.
TEST_F(InitRead, TheBudgetIs256WhileAnyReadRunsAndTheConfiguredOneOnceNoneDoes)
{
    enum Open { kNever, kWithThePanel, kAfterThePanel };
    const struct Case {
        const char* what;
        Open swr;
    } cases[] = {
        {"the panel alone", kNever},
        {"switcher 1 beside the panel (it ends first)", kWithThePanel},
        {"switcher 1 once the panel has ended", kAfterThePanel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Any configured value other than 256 would do; with 256 itself the two states could not
        // be told apart.
        InitInfo.VSendByteCount = 1000;
        sendpace_set_budget(1000);
        memset(procstatus_qlx, 0, sizeof procstatus_qlx);
        initial_load_data();
        // Opened before the first wake-up, so both reads overlap and the shorter one ends under
        // the panel's.
        if (c.swr == kWithThePanel)
            procstatus_qlx[0] = 1;
        bool swrEndedBeforeThePanel = false, swrRan = false;
        for (int i = 0; i < 6000; ++i) {
            // Opened once the panel's read is at -1. The test on procstatus_qlx keeps this from
            // being done again on later rounds.
            if (c.swr == kAfterThePanel && gInitReadCount_pnl == -1 && !procstatus_qlx[0])
                procstatus_qlx[0] = 1;
            wake();
            answer_all();
            // A count of 0 or more is a running read; -1 and -2 are both idle.
            const bool running = gInitReadCount_pnl >= 0 || gInitReadCount_qlx[0] >= 0;
            // Checked after each wake-up and not only at the end, so a budget that is wrong for a
            // single wake-up is caught.
            ASSERT_EQ(VD_Info.vd_sendsize, running ? 256 : 1000) << "wake-up " << i;
            swrRan |= gInitReadCount_qlx[0] >= 0;
            // Notes that the switcher reached its end (-2) while the panel was still at a step,
            // the moment when the budget could be given back too early.
            swrEndedBeforeThePanel |= gInitReadCount_qlx[0] == -2 && gInitReadCount_pnl >= 0;
            // In the third case the panel ends first with the switcher still at -1. Nothing runs
            // then, but the loop must go on so that the next round can open the switcher.
            if (!running && (c.swr == kNever || gInitReadCount_qlx[0] == -2))
                break;
        }
        EXPECT_EQ(gInitReadCount_pnl, -1) << "the panel's read ended";
        EXPECT_EQ(VD_Info.vd_sendsize, 1000);
        // This and the next check show that the case really had the overlap its name promises;
        // without them the budget checks could pass on the panel alone.
        EXPECT_EQ(swrRan, c.swr != kNever);
        EXPECT_EQ(swrEndedBeforeThePanel, c.swr == kWithThePanel);
        initread_reset_all_on_link_loss();
    }
    memset(procstatus_qlx, 0, sizeof procstatus_qlx);
    // The budget in use is kept apart from InitInfo, so restoring the defaults in TearDown does
    // not bring it back.
    sendpace_set_budget(256);
}

TEST_F(InitRead, AMissingPanelAssignmentIsReportedEvery15Seconds)
{
    // Client 0 has to ask for status reports, or the warning would have no receiver to check.
    ASSERT_EQ(info_enc_statusreport(0, "put", "true"), 0);
    initial_load_data();
    // Walks up to step 15, the one that waits for the panel assignment. The loop stops on arrival,
    // before that step has been run.
    for (int i = 0; i < 100 && gInitReadCount_pnl != 15; ++i) {
        wake();
        answer_all();
    }
    ASSERT_EQ(gInitReadCount_pnl, 15);
    // Drops what the earlier steps queued, so the text can be compared as a whole.
    remove_all_client_sendqueue(0);
    const std::string line = "WARNING@System Config#No Panel Assign Information (Page 7312)\r\n";
    wake();  // asks, then waits
    // The wait began at 0, so 14000 is still too early and 15001 is just past the period.
    gClock = 14000;
    wake();
    EXPECT_EQ(client_text(0), "");
    gClock = 15001;
    wake();
    EXPECT_EQ(client_text(0), line);
    // Only 9,999 ms after the warning at 15001, so no second line. The next is due from that
    // warning, and 30002 is 15,001 ms after it.
    gClock = 25000;
    wake();
    EXPECT_EQ(client_text(0), line);
    gClock = 30002;
    wake();
    EXPECT_EQ(client_text(0), line + line);
    // The answer ends the wait, and the next wake-up moves past the step.
    answer_all();
    wake();
    EXPECT_GT(gInitReadCount_pnl, 15);
}

TEST_F(InitRead, ALinkLossStopsTheReadAndTheNextLinkUpStartsItAgain)
{
    initial_load_data();
    wake();
    PnlInitReadInfo[0] = 1;
    wake();
    EXPECT_EQ(gInitReadCount_pnl, 1);
    // The links are marked down before the reset, the order of a real loss: the reset stops the
    // reads and the down state keeps later wake-ups quiet.
    gConnectStatus = 0;
    initread_reset_all_on_link_loss();
    EXPECT_EQ(gInitReadCount_pnl, -1);
    EXPECT_EQ(gInitReadCount_qlx[0], -1);
    size_t before = gReqs.size();
    wake();
    EXPECT_EQ(gReqs.size(), before) << "nothing while the links are down";
    gConnectStatus = CONNECT_PANEL | CONNECT_PROC;
    initial_load_data();
    wake();
    // Exactly one new request, and it is the address again: the read restarts at its first step,
    // not at step 1 where it was stopped.
    ASSERT_EQ(gReqs.size(), before + 1);
    EXPECT_EQ(gReqs.back().aid, 9);
    // The address answer from before the loss no longer counts, so clients are held back a second
    // time.
    EXPECT_TRUE(initread_refuses_clients());
}

TEST_F(InitRead, AProcessorReadStartsWhenItsStatusReportsOpen)
{
    initial_load_data();
    procstatus_qlx[0] = 0;
    wake();
    EXPECT_EQ(gInitReadCount_qlx[0], -1) << "no open status, no read";
    procstatus_qlx[0] = 1;
    // answer_all is not called here, so the processor's read has to reach its end while the
    // panel's is still waiting for its address.
    for (int i = 0; i < 400 && gInitReadCount_qlx[0] != -2; ++i) wake();
    EXPECT_EQ(gInitReadCount_qlx[0], -2) << "read to its end (the tree's rows marked for it)";
    bool datetime = false;
    // The clock request is known by its shape: a put with cmd1 72, one argument and a value of
    // eight characters.
    for (const Req& r : gReqs)
        if (r.cmd1 == 72 && r.cmdid == CMD_PUT && r.num_arg1 == 1 && r.value.size() == 8)
            datetime = true;
    EXPECT_TRUE(datetime) << "the switcher's clock is set first";
    procstatus_qlx[0] = 0;
}

// ---- the walk ----------------------------------------------------------------------------

const CmdArg_t kDeep[] = {
    {"E", 0, 5, 0, nullptr, record, nullptr, -1, 1, 0, 0},
    CMDARG_END,
};
// C is marked for host bit 2 only and stands before D, so a walk for bit 1 must step over it. D
// has both an encoder and a sub-table, so it is a row to read and a level to enter.
const CmdArg_t kMid[] = {
    {"C", 0, 3, 0, nullptr, record, nullptr, -1, 2, 0, 0},
    {"D", 0, 4, 0, kDeep, record, nullptr, -1, 1, 0, 0},
    CMDARG_END,
};
// A has no encoder and no host bit, so it is not returned itself, yet its sub-table is searched
// and its aid 10 applies to the rows below it.
const CmdArg_t kTop[] = {
    {"A", CW(CW_AID, 10), 0, 0, kMid, nullptr, nullptr, -1, 0, 0, 0},
    {"B", 0, 6, 0, nullptr, record, nullptr, -1, 1, 0, 0},
    {"Z", 0, 7, 0, nullptr, nullptr, nullptr, -1, 1, 0, 0},  // no encoder: never read
    CMDARG_END,
};

// Runs one walk to its end, where the search returns null. req.aid is read only after a row was
// found, because the search is what fills req.
std::vector<std::string> walk_names(int bit, std::vector<int>* aids = nullptr)
{
    std::vector<std::string> names;
    InitReadWalk* w = initread_walk_new(kTop);
    ClientReqData_t req;
    while (const CmdArg_t* r = arg_table_search(w, bit, &req)) {
        names.push_back(r->name);
        if (aids) aids->push_back(req.aid);
    }
    initread_walk_free(w);
    return names;
}

TEST(InitReadWalk, RowsOfTheHostAreFoundDepthFirstWithWhatTheLevelsContribute)
{
    std::vector<int> aids;
    EXPECT_EQ(walk_names(1, &aids), (std::vector<std::string>{"D", "E", "B"}))
        << "a row with a sub-table is read before it is descended into";
    // D and E get their aid from A, two levels up in E's case. B lies outside A, so the 10 must be
    // gone again when the walk comes back to the top.
    EXPECT_EQ(aids, (std::vector<int>{10, 10, 0}));
    EXPECT_EQ(walk_names(2), (std::vector<std::string>{"C"}));
    // No row carries bit 8, so the walk ends without a result.
    EXPECT_TRUE(walk_names(8).empty());
}

class InitReadLoop : public InitRead {
protected:
    // One loop row (mask bits as given, host bit 1) in a table of its own, walked to its end;
    // the values each wake-up sent.
    std::vector<std::vector<std::string>> run(uint16_t mask, int total, int sub)
    {
        gLoopTotal = total;
        gLoopSub = sub;
        row_[0] = CmdArg_t{"L", 0, 9, 0, nullptr, loop_row, nullptr, -1, (uint16_t)(mask | 1), 0, 0};
        // The empty row closes the table; without it the walk would run past the array.
        row_[1] = CmdArg_t{};
        // The walk works on row_ itself, which is a member and so stays in place until the walk is
        // freed.
        InitReadWalk* w = initread_walk_new(row_);
        std::vector<std::vector<std::string>> wakes;
        // The bound keeps a walk that would not end from hanging the test.
        for (int i = 0; i < 20; ++i) {
            // Emptied first, so that what is recorded afterwards belongs to this wake-up alone.
            gReqs.clear();
            int more = initread_walk_step(w, 1, 0);
            std::vector<std::string> v;
            for (const Req& r : gReqs) v.push_back(r.value);
            // A step that sends nothing, such as a last one that only finds the end, is not
            // counted as a wake-up.
            if (!v.empty()) wakes.push_back(v);
            if (!more) break;
        }
        initread_walk_free(w);
        return wakes;
    }
    CmdArg_t row_[2];
};

TEST_F(InitReadLoop, TwentyFiveValuesTakeThreeWakeUps)
{
    auto wakes = run(0x80 | 0x100, 25, 0);
    // 25 values at ten a wake-up are 10 + 10 + 5, numbered 0 to 24.
    ASSERT_EQ(wakes.size(), 3u);
    EXPECT_EQ(wakes[0].size(), 10u);
    EXPECT_EQ(wakes[1].size(), 10u);
    EXPECT_EQ(wakes[2].size(), 5u);
    EXPECT_EQ(wakes[0].front(), "0");
    EXPECT_EQ(wakes[2].back(), "24");
}

TEST_F(InitReadLoop, TwoLevelsWalkTheFirstLevelOnceForEachSecondValue)
{
    // The total covers both levels: 12 values with a second count of 3 leave 12 / 3 = 4 for the
    // first level. A wake-up stops when the second value changes, so it sends 4 although 10 would
    // be allowed.
    auto wakes = run(0x80 | 0x200, 12, 3);
    const std::vector<std::vector<std::string>> want = {
        {"0,0", "1,0", "2,0", "3,0"}, {"0,1", "1,1", "2,1", "3,1"}, {"0,2", "1,2", "2,2", "3,2"}};
    EXPECT_EQ(wakes, want);
}

TEST_F(InitReadLoop, StartBitsAndALoopWithoutSecondCount)
{
    // 4 values with a second count of 2 leave 2 for the first level. With 0x400 and 0x800 set,
    // both levels count 1, 2 instead of 0, 1.
    auto wakes = run(0x80 | 0x200 | 0x400 | 0x800, 4, 2);
    const std::vector<std::vector<std::string>> want = {{"1,1", "2,1"}, {"1,2", "2,2"}};
    EXPECT_EQ(wakes, want);
    // A second level the encoder gives no count for is read as one level.
    wakes = run(0x80 | 0x200, 3, 0);
    // The values keep their two-part form with the second part at 0, and all three go out in one
    // wake-up.
    ASSERT_EQ(wakes.size(), 1u);
    EXPECT_EQ(wakes[0], (std::vector<std::string>{"0,0", "1,0", "2,0"}));
}

}  // namespace
