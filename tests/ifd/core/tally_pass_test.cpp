// The tally pass over blocks it may pass over (decoders that answer only for a marked item), the
// analog poll's cursor, and which clients a value sent again reaches; on a small panel mirror of
// this test's own.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/daemon.h"
#include "core/ini.h"
#include "core/mirror_hooks.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "support/proc_queue.h"

namespace {
// Panel items 0 to 7, read as {0, 10, 0, 2, 0, item}.
BufHead_t gItems[8];
int gDecoderCalls = 0;

int fake_panel(int mode, uint8_t* msg)
{
    BufHead_t& h = gItems[msg[5] & 7];
    if (mode == ADD_REFCOUNT) {
        ++h.refcount;
        if (gBufHeadSink)
            gBufHeadSink(&h);
    } else if (mode == SUB_REFCOUNT) {
        --h.refcount;
    } else if (mode == SUB_SENDCOUNT) {
        h.flag &= (uint8_t)~BUFHEAD_NEEDSEND;
    }
    return 0;
}

// Gives "v" and 0 while an item of the block's read is marked, else "v" and 1 (unchanged).
int marked_only(ClientReqDataQueue_t* b, CmdString_t*, char* value, int size)
{
    ++gDecoderCalls;
    snprintf(value, (size_t)size, "v");
    for (int pos = 0; pos + 8 <= b->length; pos += 8)
        if (gItems[b->cmd_array[pos + 7] & 7].flag & BUFHEAD_NEEDSEND)
            return 0;
    return 1;
}
// As marked_only, but fails (-1) while gFailing is set and notes the order it is called in.
bool gFailing = false;
std::vector<int> gOrder;
int noting(ClientReqDataQueue_t* b, CmdString_t* n, char* value, int size)
{
    gOrder.push_back(b->cmd_array[7]);
    if (gFailing)
        return -1;
    return marked_only(b, n, value, size);
}
const TallyGatedDecoders kGated{marked_only, noting};
const CmdArg_t kNotingRow = {"Noted", 0, 0, 0, nullptr, nullptr, noting, -1, 0, 0, 0};

const CmdArg_t kRow = {"Item", 0, 0, 0, nullptr, nullptr, marked_only, -1, 0, 0, 0};
const CmdArg_t kAnalogRow = {"Level", 0, 0, 0, nullptr, nullptr, marked_only, 1, 0, 0, 0};

std::vector<uint8_t> read_of(std::initializer_list<int> items)
{
    std::vector<uint8_t> f;
    for (int i : items)
        f.insert(f.end(), {0, 6, 0, 10, 0, 2, 0, (uint8_t)i});
    return f;
}

class TallyPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        InitInfo.ReadTallyDataInterval = 0;
        subscribe_clear_all();
        initial_panel_sendqueue();
        sendpace_reset();
        memset(gItems, 0, sizeof gItems);
        gDecoderCalls = 0;
        gFailing = false;
        gOrder.clear();
        gMirrorHooks.panel = fake_panel;
        procstatus_pnl = 129;
        TallyMode = 0;
    }
    void TearDown() override
    {
        subscribe_clear_all();
        initial_panel_sendqueue();
        for (int i = 0; i < 32; ++i)
            remove_all_client_sendqueue(i);
        ifd_reset_mirror_hooks();
    }
    static void request(int cmdid, const char* path, int cid, const std::vector<uint8_t>& read,
                        const CmdArg_t* row = &kRow)
    {
        ClientReqData_t req;
        memset(&req, 0, sizeof req);
        req.cmdargp = row;
        req.cmdid = cmdid;
        req.cid = cid;
        snprintf(req.arg, sizeof req.arg, "%s#", path);
        ASSERT_EQ(add_to_cdmb(&req, (int)read.size(), read.data()), 0);
    }
    // The item the last read queued on the panel asks for (the re-reads of one pass may share
    // a node).
    static int last_item()
    {
        const SendQueueNode* t = Panelsendqueue.tail;
        return ((const uint8_t*)t->data)[t->length - 1];
    }
    // One poll, 3 VDs after the last (with a few blocks that is the poll's wait): the item its
    // re-read asks for joins `polled` when it queued one.
    static void poll_into(std::vector<int>& polled)
    {
        gPnl_VdCount += 3;
        const int before = Panelsendqueue.nodes;
        read_analogdata();
        if (Panelsendqueue.nodes == before + 1)
            polled.push_back(last_item());
    }
    static int lines(int cid)
    {
        int n = Clientsendqueue[cid].nodes;
        remove_all_client_sendqueue(cid);
        return n;
    }
};
}  // namespace

TEST_F(TallyPass, QuietBlockIsPassedOverButAWaitingGetIsAnswered)
{
    const std::vector<uint8_t> read = read_of({1});
    request(CMD_ADD, "Item@1", 1, read);
    request(CMD_GET, "Item@1", 2, read);
    // Nothing marked, but the get waits: the decoder runs, its unchanged answer ends the get.
    read_tallydata();
    EXPECT_EQ(gDecoderCalls, 1);
    ASSERT_NE(Clientdmb, nullptr);
    EXPECT_EQ(Clientdmb->strp->cid, 1u << 1);
    EXPECT_EQ(lines(1) + lines(2), 0);
    // Quiet and nothing waiting: passed over.
    read_tallydata();
    EXPECT_EQ(gDecoderCalls, 1);
    // Marked: decoded, one line to the subscriber, the mark taken back.
    gItems[1].flag |= BUFHEAD_NEEDSEND;
    read_tallydata();
    EXPECT_EQ(gDecoderCalls, 2);
    EXPECT_EQ(lines(1), 1);
    EXPECT_EQ(lines(2), 0);
    // A later get on the quiet block is answered on the next pass too.
    request(CMD_GET, "Item@1", 3, read);
    read_tallydata();
    EXPECT_EQ(gDecoderCalls, 3);
    EXPECT_EQ(Clientdmb->strp->cid, 1u << 1);
    read_tallydata();
    EXPECT_EQ(gDecoderCalls, 3);
}

TEST_F(TallyPass, BlockOfSeveralItemsIsDecodedWhenAnyIsMarked)
{
    request(CMD_ADD, "Pair", 0, read_of({2, 3}));
    request(CMD_ADD, "Single", 0, read_of({4}));
    read_tallydata();
    EXPECT_EQ(gDecoderCalls, 0);
    gItems[3].flag |= BUFHEAD_NEEDSEND;
    read_tallydata();
    EXPECT_EQ(gDecoderCalls, 1);
    EXPECT_EQ(lines(0), 1);
    // With TallyMode every decoder runs.
    TallyMode = 1;
    read_tallydata();
    EXPECT_EQ(gDecoderCalls, 3);
}

TEST_F(TallyPass, AnalogPollCursorGoesOnWhenItsBlockIsFreed)
{
    InitInfo.AnalogDataPolling = 1;
    request(CMD_ADD, "A", 0, read_of({5}), &kAnalogRow);
    request(CMD_ADD, "B", 0, read_of({6}), &kAnalogRow);
    request(CMD_ADD, "C", 0, read_of({7}), &kAnalogRow);
    ASSERT_EQ(Clientdmb_analogcnt, 3);
    for (SendQueueNode* n = Panelsendqueue.head; n; n = n->next)
        EXPECT_EQ(n->reread, 0);  // a subscription's own read is dumped as any
    // One block a poll, in list order (polls 3 VDs apart: with two blocks left that is the
    // wait); the item each read asks for is noted.
    std::vector<int> polled;
    auto poll = [&] {
        gPnl_VdCount += 3;
        int before = Panelsendqueue.nodes;
        read_analogdata();
        if (Panelsendqueue.nodes == before + 1) {
            polled.push_back(last_item());
            EXPECT_NE(Panelsendqueue.tail->reread, 0);  // its write is counted, not dumped
        }
    };
    poll();
    // The block the cursor is on goes: the next poll takes the one after it.
    ClientReqData_t rm;
    memset(&rm, 0, sizeof rm);
    rm.cmdargp = &kAnalogRow;
    rm.cid = 0;
    snprintf(rm.arg, sizeof rm.arg, "B#");
    const std::vector<uint8_t> b = read_of({6});
    EXPECT_EQ(remove_from_cdmb(&rm, (int)b.size(), b.data()), 0);
    EXPECT_EQ(Clientdmb_analogcnt, 2);
    poll();
    poll();  // past the end: from the head again
    EXPECT_EQ(polled, (std::vector<int>{5, 7, 5}));
}

// The poll's pace follows the blocks it can re-read: reads still waiting for their one-shot
// answer do not make the one subscribed item come every VD.
TEST_F(TallyPass, AnalogPollPaceCountsOnlyTheBlocksItCanReRead)
{
    InitInfo.AnalogDataPolling = 1;
    for (int i = 1; i <= 60; ++i)
        request(CMD_READ, ("Once@" + std::to_string(i)).c_str(), 1, read_of({i}), &kAnalogRow);
    request(CMD_ADD, "Kept", 0, read_of({70}), &kAnalogRow);
    ASSERT_EQ(Clientdmb_analogcnt, 61);
    int polls = 0;
    for (int vd = 0; vd < 12; ++vd) {
        gPnl_VdCount += 1;
        const int before = Panelsendqueue.nodes;
        read_analogdata();
        polls += Panelsendqueue.nodes - before;
    }
    EXPECT_EQ(polls, 4);  // one block alone: every third VD, as with nothing outstanding
}

// The poll takes the analog blocks in list order past the others, a block that becomes analog
// behind the place it goes on from included.
TEST_F(TallyPass, AnalogPollTakesTheNextAnalogBlockInListOrder)
{
    InitInfo.AnalogDataPolling = 1;
    request(CMD_ADD, "A", 0, read_of({1}), &kAnalogRow);
    request(CMD_ADD, "N", 0, read_of({2}));
    request(CMD_ADD, "M", 0, read_of({3}));
    request(CMD_ADD, "C", 0, read_of({4}), &kAnalogRow);
    request(CMD_ADD, "P", 0, read_of({5}));
    std::vector<int> polled;
    auto poll = [&] { poll_into(polled); };
    poll();
    // M's read gains an analog row: its block joins the poll between A and C.
    request(CMD_ADD, "M level", 0, read_of({3}), &kAnalogRow);
    ASSERT_EQ(Clientdmb_analogcnt, 3);
    poll();
    poll();
    poll();  // nothing analog after C: this poll finds none, the next starts at the head
    poll();
    EXPECT_EQ(polled, (std::vector<int>{1, 3, 4, 1}));
}

// The poll's plan follows the chain between polls: blocks that join behind the planned ones, a
// block that leaves among them, and a block whose read waits for a one-shot answer (passed over
// until the pass has answered it).
TEST_F(TallyPass, AnalogPollFollowsBlocksThatJoinLeaveOrWaitBetweenPolls)
{
    InitInfo.AnalogDataPolling = 1;
    std::vector<int> polled;
    auto poll = [&] { poll_into(polled); };
    request(CMD_ADD, "A", 0, read_of({1}), &kAnalogRow);
    request(CMD_ADD, "B", 0, read_of({2}), &kAnalogRow);
    poll();
    request(CMD_ADD, "C", 0, read_of({3}), &kAnalogRow);
    request(CMD_ADD, "D", 0, read_of({4}), &kAnalogRow);
    poll();
    poll();
    poll();
    poll();  // after the list's last block: from the head again
    EXPECT_EQ(polled, (std::vector<int>{1, 2, 3, 4, 1}));

    polled.clear();
    ClientReqData_t rm;
    memset(&rm, 0, sizeof rm);
    rm.cmdargp = &kAnalogRow;
    snprintf(rm.arg, sizeof rm.arg, "B#");
    const std::vector<uint8_t> b = read_of({2});
    ASSERT_EQ(remove_from_cdmb(&rm, (int)b.size(), b.data()), 0);
    request(CMD_ADD, "E", 0, read_of({5}), &kAnalogRow);
    for (int i = 0; i < 4; ++i)
        poll();
    EXPECT_EQ(polled, (std::vector<int>{3, 4, 5, 1}));

    // Another client's one-shot read of C: C waits for its answer and is passed over.
    polled.clear();
    request(CMD_READ, "C", 1, read_of({3}), &kAnalogRow);
    poll();
    poll();
    EXPECT_EQ(polled, (std::vector<int>{4, 5}));
    read_tallydata();  // answers it (its value unchanged: no line), which ends the read
    for (int i = 0; i < 3; ++i)
        poll();
    EXPECT_EQ(polled, (std::vector<int>{4, 5, 1, 3, 4}));
}

TEST_F(TallyPass, PassKeepsListOrderAndFollowsEveryChangeOfWhatMayBePassedOver)
{
    for (int i : {1, 2, 3, 4})
        request(CMD_ADD, ("N@" + std::to_string(i)).c_str(), 0, read_of({i}), &kNotingRow);
    // A one-shot get on item 2 with every item marked: each block in list order, the answered
    // get's node goes (its unchanged answer ends it), the blocks after it are still decoded.
    request(CMD_GET, "Once@2", 1, read_of({2}), &kNotingRow);
    for (int i : {1, 2, 3, 4})
        gItems[i].flag |= BUFHEAD_NEEDSEND;
    read_tallydata();
    EXPECT_EQ(gOrder, (std::vector<int>{1, 2, 2, 3, 4}));
    EXPECT_EQ(lines(0), 4);
    EXPECT_EQ(lines(1), 0);
    for (int i : {1, 2, 3, 4})
        gItems[i].flag = 0;
    gOrder.clear();
    read_tallydata();
    EXPECT_TRUE(gOrder.empty());
    gItems[2].flag |= BUFHEAD_NEEDSEND;
    read_tallydata();
    EXPECT_EQ(gOrder, (std::vector<int>{2}));
    gOrder.clear();
    // A decoder that fails keeps its block decoded on every pass until it answers again.
    gFailing = true;
    gItems[3].flag |= BUFHEAD_NEEDSEND;
    read_tallydata();
    gItems[3].flag = 0;
    gFailing = false;
    gOrder.clear();
    read_tallydata();
    EXPECT_EQ(gOrder, (std::vector<int>{3}));
    gOrder.clear();
    read_tallydata();
    EXPECT_TRUE(gOrder.empty());
    // Cleared mirrors: the kept heads are not trusted, every block is decoded.
    ++gMirrorEpoch;
    read_tallydata();
    EXPECT_EQ(gOrder, (std::vector<int>{1, 2, 3, 4}));
    // A block added after the clear is passed over while quiet and decoded, after the older
    // ones, when its item is marked.
    request(CMD_ADD, "N@5", 0, read_of({5}), &kNotingRow);
    gOrder.clear();
    read_tallydata();
    EXPECT_EQ(gOrder, (std::vector<int>{1, 2, 3, 4}));
    gOrder.clear();
    gItems[5].flag |= BUFHEAD_NEEDSEND;
    read_tallydata();
    EXPECT_EQ(gOrder, (std::vector<int>{1, 2, 3, 4, 5}));
}

// A value reaches a client when it is not the one the client holds: a re-read answered with the
// same value (the analog poll's) sends nothing, while a change, "get", "read", a new subscription
// and the client's own write each bring the line.
namespace {
// The value item 1 holds, given due (0) while it is marked, else unchanged (1).
std::string gHeld;
int held_value(ClientReqDataQueue_t* b, CmdString_t*, char* value, int size)
{
    snprintf(value, (size_t)size, "%s", gHeld.c_str());
    return (gItems[b->cmd_array[7] & 7].flag & BUFHEAD_NEEDSEND) ? 0 : 1;
}
const TallyGatedDecoders kHeldGated{held_value};
const CmdArg_t kHeldRow = {"Level", 0, 0, 0, nullptr, nullptr, held_value, 1, 0, 0, 0};
// The same decoder on a row the analog poll does not re-read: its values may be events (a knob's
// detents, a page request), each of which is sent. And a state decoder on such a row.
const CmdArg_t kEventRow = {"Event", 0, 0, 0, nullptr, nullptr, held_value, -1, 0, 0, 0};
int held_state(ClientReqDataQueue_t* b, CmdString_t* n, char* value, int size)
{
    return held_value(b, n, value, size);
}
const TallyGatedDecoders kStateGated{held_state};
const TallyStateDecoders kStateDecoders{held_state};
const CmdArg_t kStateRow = {"State", 0, 0, 0, nullptr, nullptr, held_state, -1, 0, 0, 0};

class TallyRepeat : public TallyPass {
protected:
    void SetUp() override
    {
        TallyPass::SetUp();
        gHeld.clear();
        for (int c = 0; c < 4; ++c)
            subscribe_forget_client(c);
    }
    void TearDown() override
    {
        for (int c = 0; c < 4; ++c)
            subscribe_forget_client(c);
        TallyPass::TearDown();
        TallyMode = 0;
    }
    static void request(int cmdid, int cid, const CmdArg_t* row = &kHeldRow)
    {
        TallyPass::request(cmdid, (std::string(row->name) + "@1").c_str(), cid, read_of({1}), row);
    }
    // The processor's answer to a read of item 1 (a change notice or a poll's re-read).
    static void answer(const char* value)
    {
        gHeld = value;
        gItems[1].flag |= BUFHEAD_NEEDSEND;
        read_tallydata();
    }
    // The lines queued for each of clients 0 to 3 since the last look, "|" after each.
    static std::vector<std::string> lines()
    {
        std::vector<std::string> out;
        for (int c = 0; c < 4; ++c) {
            std::string s;
            for (const std::string& l : ClientLines(c))
                s += l + "|";
            remove_all_client_sendqueue(c);
            out.push_back(s);
        }
        return out;
    }
    using L = std::vector<std::string>;
};
}  // namespace

TEST_F(TallyRepeat, SameValueAgainReachesOnlyClientsThatDoNotHoldIt)
{
    request(CMD_ADD, 0);
    answer("0.03");
    EXPECT_EQ(lines(), (L{"Level@1#0.03\r\n|", "", "", ""}));
    // The poll's re-reads answer what client 0 holds: nothing, however often.
    for (int i = 0; i < 5; ++i)
        answer("0.03");
    EXPECT_EQ(lines(), (L{"", "", "", ""}));
    // A change reaches every subscriber, and the same value after it nobody.
    request(CMD_ADD, 1);
    lines();
    answer("0.05");
    EXPECT_EQ(lines(), (L{"Level@1#0.05\r\n|", "Level@1#0.05\r\n|", "", ""}));
    answer("0.05");
    EXPECT_EQ(lines(), (L{"", "", "", ""}));
    // A change back to an earlier value is a change.
    answer("0.03");
    EXPECT_EQ(lines(), (L{"Level@1#0.03\r\n|", "Level@1#0.03\r\n|", "", ""}));
}

TEST_F(TallyRepeat, NewSubscriptionGetReadAndOwnWriteBringTheUnchangedValue)
{
    request(CMD_ADD, 0);
    answer("7");
    lines();
    struct Case {
        const char* what;
        void (*act)();
        L want;
    };
    const Case cases[] = {
        // A second client's "add": the answer to its read is its first value.
        {"add by a new client", [] { request(CMD_ADD, 1); }, {"", "Level@1#7\r\n|", "", ""}},
        // "add" again by a subscriber: its read's answer comes again.
        {"add by a subscriber", [] { request(CMD_ADD, 0); }, {"Level@1#7\r\n|", "", "", ""}},
        // "get" by a subscriber (no one-shot entry, still answered) and by a new client.
        {"get by a subscriber", [] { request(CMD_GET, 1); }, {"", "Level@1#7\r\n|", "", ""}},
        {"get by a new client", [] { request(CMD_GET, 2); }, {"", "", "Level@1#7\r\n|", ""}},
        {"read by a new client", [] { request(CMD_READ, 3); }, {"", "", "", "Level@1#7\r\n|"}},
        // A write by client 1: the echo with the value it had is its, not the others'.
        {"write by a subscriber", [] { subscribe_client_wrote(1); }, {"", "Level@1#7\r\n|", "", ""}},
        // A write by a client without the path changes nothing for the path.
        {"write by another client", [] { subscribe_client_wrote(3); }, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        c.act();
        answer("7");
        EXPECT_EQ(lines(), c.want) << c.what;
        // Once answered, the same value again goes to nobody.
        answer("7");
        EXPECT_EQ(lines(), (L{"", "", "", ""})) << c.what;
    }
    // The one-shot clients are gone with their answers; the subscribers stay.
    ASSERT_NE(Clientdmb, nullptr);
    EXPECT_EQ(Clientdmb->strp->cid, 0x3u);
}

TEST_F(TallyRepeat, TallyModeSendsEveryValueAndAClientInAReusedSlotGetsItsFirst)
{
    request(CMD_ADD, 0);
    answer("1");
    lines();
    TallyMode = 1;
    answer("1");
    answer("1");
    EXPECT_EQ(lines(), (L{"Level@1#1\r\n|Level@1#1\r\n|", "", "", ""}));
    TallyMode = 0;
    // Client 0 closes; the next client in its slot subscribes to the same path (the node stays
    // through another client): it is owed the value.
    request(CMD_ADD, 1);
    answer("1");
    lines();
    subscribe_forget_client(0);
    request(CMD_ADD, 0);
    answer("1");
    EXPECT_EQ(lines(), (L{"Level@1#1\r\n|", "", "", ""}));
}

TEST_F(TallyRepeat, ValuesOfARowThePollDoesNotReadAreEachSentUnlessItsDecoderGivesAState)
{
    request(CMD_ADD, 0, &kEventRow);
    answer("1000");
    EXPECT_EQ(lines(), (L{"Event@1#1000\r\n|", "", "", ""}));
    // Three equal reports of a knob are three turns.
    answer("1000");
    answer("1000");
    EXPECT_EQ(lines(), (L{"Event@1#1000\r\n|Event@1#1000\r\n|", "", "", ""}));
    subscribe_forget_client(0);
    request(CMD_ADD, 1, &kStateRow);
    answer("5");
    answer("5");
    answer("6");
    EXPECT_EQ(lines(), (L{"", "State@1#5\r\n|State@1#6\r\n|", "", ""}));
}

// What the poll puts on the link, VD by VD: its re-reads in list order, a read longer than the
// VD's budget cut and finished on the next VD, other traffic in its place between them. And an
// idle VD's poll allocates nothing: its re-reads are made once, not a heap block and a node each.
class AnalogPollWire : public TallyPass {
protected:
    int peer[2] = {-1, -1};
    void SetUp() override
    {
        TallyPass::SetUp();
        InitInfo.AnalogDataPolling = 1;
        sockset_clear(&sock_set, "");
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, peer), 0);
        sock_set.panel_fd = peer[0];
        sendpace_set_budget(20);
        Pnl2ndboot = 0;
        procstatus_pnl = 129;  // the clear closed it
    }
    void TearDown() override
    {
        TallyPass::TearDown();
        sendpace_reset();
        close(peer[0]);
        close(peer[1]);
        sockset_clear(&sock_set, "");
    }
    // One VD: the poll, the paced write; the bytes the peer read, as hex.
    std::string vd()
    {
        ++gPnl_VdCount;
        read_analogdata();
        send_paced_links(&sock_set);
        std::string hex;
        uint8_t buf[4096];
        for (ssize_t n; (n = recv(peer[1], buf, sizeof buf, MSG_DONTWAIT)) > 0;)
            for (ssize_t i = 0; i < n; ++i) {
                char two[4];
                snprintf(two, sizeof two, "%02x", buf[i]);
                hex += two;
            }
        return hex;
    }
};

TEST_F(AnalogPollWire, SameBytesEachVdAndNoAllocationWhileIdle)
{
    request(CMD_ADD, "A", 0, read_of({1, 2}), &kAnalogRow);
    request(CMD_ADD, "B", 0, read_of({3}), &kAnalogRow);
    request(CMD_ADD, "C", 0, read_of({4, 5, 6}), &kAnalogRow);
    remove_all_panel_sendqueue();  // the subscriptions' own first reads
    std::vector<std::string> got;
    for (int i = 0; i < 8; ++i) {
        if (i == 3) {
            const std::vector<uint8_t> other = {0, 4, 0, 9, 0x77, 0x77};
            ASSERT_EQ(add_to_sendqueue((int)other.size(), other.data(), SENDQUE_MODE_NORMAL), 0);
        }
        got.push_back(vd());
    }
    // Read by read: A (items 1, 2), B (3), C (4, 5, 6) and round again, 20 bytes a VD; the
    // other item queued during the fourth VD goes between C's rest and A.
    const std::vector<std::string> want = {
        "0006000a000200010006000a00020002",
        "0006000a00020003",
        "0006000a000200040006000a000200050006000a",
        "000200060004000977770006000a000200010006",
        "000a000200020006000a00020003",
        "0006000a000200040006000a000200050006000a",
        "000200060006000a000200010006000a00020002",
        "0006000a00020003",
    };
    EXPECT_EQ(got, want);

    // Idle: every VD the poll re-reads one block and the link writes it, with no allocation.
    for (int i = 0; i < 30; ++i)
        vd();
    const uint64_t made = ifd_get_memalloc_made();
    const int held = ifd_get_memalloccnt();
    int written = 0;
    for (int i = 0; i < 30; ++i)
        written += (int)vd().size() / 2;
    EXPECT_EQ(written, 30 * 16);
    EXPECT_EQ(ifd_get_memalloc_made(), made);
    EXPECT_EQ(ifd_get_memalloccnt(), held);
}
