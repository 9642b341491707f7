// The tally pass visits only the blocks of items marked since the last pass (and those it must
// look at every time): whatever it passes over, each client gets the same bytes in the same
// order as from a walk of every block. The walk of every block is the pass at the trace level,
// which this test's decoders do not read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/mirror_hooks.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"

namespace {
// Panel items 0 to 15, read as {0, 10, 0, 2, 0, item}. Items 0 to 11 are counted and marked
// through the bridges' head functions (their marks are reported); 12 to 15 by this mirror
// itself, as a mirror of its own would. The same items are read as switcher items too, as
// {1, 3, 3, 0, 2, item} (a path's item kSwr + i), through the same heads.
enum { kItems = 16, kOwnFrom = 12, kSwr = 100 };
struct Item {
    BufHead_t h;
    uint16_t v;
};
Item gItem[kItems];
int gChainWrites = 0;
std::map<std::string, std::string> gListShown;  // list decoder: the text a node last sent
int gDecodes = 0;

int item_of(const uint8_t* msg) { return msg[5] % kItems; }

int fake_panel(int mode, uint8_t* msg)
{
    Item& it = gItem[item_of(msg)];
    uint8_t flag = 0;
    if (item_of(msg) < kOwnFrom) {
        bufhead_apply(mode, &it.h, &flag, SUB_SENDCOUNT);
        return flag;
    }
    if (mode == ADD_REFCOUNT) {
        ++it.h.refcount;
        if (gBufHeadSink)
            gBufHeadSink(&it.h);
    } else if (mode == SUB_REFCOUNT && it.h.refcount > 0) {
        --it.h.refcount;
    } else if (mode == SUB_SENDCOUNT) {
        if (--it.h.sendcount <= 0) {
            it.h.sendcount = 0;
            it.h.flag &= (uint8_t)~BUFHEAD_NEEDSEND;
        }
    }
    return it.h.flag;
}

void write_item(int i)
{
    Item& it = gItem[i];
    ++it.v;
    if (i < kOwnFrom) {
        bufhead_mark_written(&it.h);
    } else {
        it.h.flag |= BUFHEAD_NEEDSEND;
        it.h.sendcount = it.h.refcount;
    }
}

std::vector<int> items_of(const ClientReqDataQueue_t* b)
{
    std::vector<int> v;
    for (int pos = 0; pos + 8 <= b->length; pos += 8)
        v.push_back(b->cmd_array[pos + 7] % kItems);
    return v;
}

std::string values_of(const ClientReqDataQueue_t* b)
{
    std::string t = "v";
    for (int i : items_of(b))
        t += ":" + std::to_string(gItem[i].v);
    return t;
}

bool any_marked(const ClientReqDataQueue_t* b)
{
    for (int i : items_of(b))
        if (gItem[i].h.flag & BUFHEAD_NEEDSEND)
            return true;
    return false;
}

// A value only while an item of the read is marked; otherwise the unchanged answer.
int gated(ClientReqDataQueue_t* b, CmdString_t*, char* value, int size)
{
    ++gDecodes;
    snprintf(value, (size_t)size, "%s", values_of(b).c_str());
    return any_marked(b) ? 0 : 1;
}
// As gated, but sending writes another item: 6 -> 7 (a block made later, mostly), 8 -> 1.
int chain(ClientReqDataQueue_t* b, CmdString_t* n, char* value, int size)
{
    int r = gated(b, n, value, size);
    if (r == 0 && gChainWrites < 300) {
        ++gChainWrites;
        write_item(items_of(b)[0] == 6 ? 7 : 1);
    }
    return r;
}
// Fails on every fifth value of its item.
int failing(ClientReqDataQueue_t* b, CmdString_t* n, char* value, int size)
{
    if (gItem[items_of(b)[0]].v % 5 == 4)
        return -1;
    return gated(b, n, value, size);
}
// Never sends: an item it shares with another block stays marked.
int silent(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    ++gDecodes;
    snprintf(value, (size_t)size, "x");
    return 1;
}
// Not gated: decoded every pass; sends when its text changed.
int listing(ClientReqDataQueue_t* b, CmdString_t* n, char* value, int size)
{
    ++gDecodes;
    std::string t = values_of(b);
    snprintf(value, (size_t)size, "%s", t.c_str());
    std::string& last = gListShown[n->strp];
    if (last == t)
        return 1;
    last = t;
    return 0;
}
const TallyGatedDecoders kGated{gated, chain, failing, silent};

// Counted: reads a source of its own that counts its changes, and sends what is new in it once.
std::map<std::string, std::string> gNews;  // by node path
uint64_t gNewsCount = 0;
int gCountedDecodes = 0;
uint64_t news_count() { return gNewsCount; }
void news(const std::string& path, const std::string& t)
{
    gNews[path] = t;
    ++gNewsCount;
}
int counted(ClientReqDataQueue_t*, CmdString_t* n, char* value, int size)
{
    ++gCountedDecodes;
    std::string& t = gNews[n->strp];
    if (t.empty())
        return 1;
    snprintf(value, (size_t)size, "%s", t.c_str());
    t.clear();
    return 0;
}
const TallyCountedDecoders kCounted{news_count, {counted}};
// A second counted decoder on a source of its own.
std::string gOther;
uint64_t gOtherCount = 0;
uint64_t other_count() { return gOtherCount; }
int counted_other(ClientReqDataQueue_t*, CmdString_t*, char* value, int size)
{
    ++gCountedDecodes;
    if (gOther.empty())
        return 1;
    snprintf(value, (size_t)size, "%s", gOther.c_str());
    return 0;
}
const TallyCountedDecoders kCountedOther{other_count, {counted_other}};

struct PathDef {
    const char* path;
    std::vector<int> items;
    CmdDecFunc dec;
    CmdArg_t row;
};
std::vector<PathDef> make_paths()
{
    std::vector<PathDef> p = {
        {"Solo@0", {0}, gated, {}},          {"Solo@1", {1}, gated, {}},
        {"Pair@2-3", {2, 3}, gated, {}},     {"Alias@0", {0}, gated, {}},
        {"List@4-5", {4, 5}, listing, {}},   {"Chain@6", {6}, chain, {}},
        {"Solo@7", {7}, gated, {}},          {"Back@8", {8}, chain, {}},
        {"Fail@9", {9}, failing, {}},        {"Own@12", {12}, gated, {}},
        {"Mixed@13-2", {13, 2}, gated, {}},  {"Wide@0-1-9", {0, 1, 9}, gated, {}},
        {"Shared@1-10", {1, 10}, gated, {}}, {"Silent@10", {10}, silent, {}},
        {"Solo@11", {11}, gated, {}},        {"Empty", {}, gated, {}},
        {"News@3", {3}, counted, {}},        {"News", {}, counted, {}},
        {"Other@7-8", {7, 8}, counted_other, {}},
        {"ListToo@0", {0}, listing, {}},     {"News@0", {0}, counted, {}},
        {"NewsToo", {}, counted, {}},        {"Twice@5", {5, 5}, gated, {}},
        {"Swr@0", {kSwr + 0}, gated, {}},    {"SwrPair@2-3", {kSwr + 2, kSwr + 3}, gated, {}},
        {"SwrTwice@1", {kSwr + 1, kSwr + 1}, gated, {}},
        {"SwrPanel@10-11", {kSwr + 10, 11}, gated, {}},
        {"SwrOwn@12", {kSwr + 12}, gated, {}}, {"SwrChain@6", {kSwr + 6}, chain, {}},
        {"SwrSilent@10", {kSwr + 10}, silent, {}},
    };
    for (PathDef& d : p) {
        d.row.name = d.path;
        d.row.dec = d.dec;
        d.row.scvindex = -1;
    }
    return p;
}
const std::vector<PathDef>& paths()
{
    static const std::vector<PathDef> p = make_paths();
    return p;
}

std::vector<uint8_t> read_of(const std::vector<int>& items)
{
    std::vector<uint8_t> f;
    for (int i : items)
        if (i >= kSwr)
            f.insert(f.end(), {0, 6, 1, 3, 3, 0, 2, (uint8_t)(i - kSwr)});
        else
            f.insert(f.end(), {0, 6, 0, 10, 0, 2, 0, (uint8_t)i});
    return f;
}

struct Outcome {
    std::vector<std::string> lines;  // per client, everything queued to it
    std::vector<int> refcount, sendcount, flag;
    int blocks = 0;
    bool operator==(const Outcome& o) const
    {
        return lines == o.lines && refcount == o.refcount && sendcount == o.sendcount &&
               flag == o.flag && blocks == o.blocks;
    }
};

class TallyChanged : public ::testing::Test {
protected:
    void SetUp() override
    {
        inifile_set_defaults(&InitInfo);
        InitInfo.ReadTallyDataInterval = 0;
        procstatus_pnl = 129;
        reset();
    }
    void TearDown() override
    {
        reset();
        ifd_reset_mirror_hooks();
        TallyMode = 0;
    }
    static void reset()
    {
        subscribe_clear_all();
        initial_panel_sendqueue();
        sendpace_reset();
        for (int c = 0; c < 32; ++c)
            remove_all_client_sendqueue(c);
        memset(gItem, 0, sizeof gItem);
        gChainWrites = 0;
        gListShown.clear();
        gDecodes = 0;
        gNews.clear();
        gCountedDecodes = 0;
        gOther.clear();
        gMirrorHooks.panel = fake_panel;
        gMirrorHooks.swr = fake_panel;
    }
    static void request(int cmdid, int cid, int k)
    {
        const PathDef& d = paths()[(size_t)k];
        ClientReqData_t req;
        memset(&req, 0, sizeof req);
        req.cmdargp = &d.row;
        req.cmdid = cmdid;
        req.cid = cid;
        snprintf(req.arg, sizeof req.arg, "%s#", d.path);
        std::vector<uint8_t> r = read_of(d.items);
        if (cmdid == CMD_REMOVE)
            remove_from_cdmb(&req, (int)r.size(), r.data());
        else
            ASSERT_EQ(add_to_cdmb(&req, (int)r.size(), r.data()), 0);
    }
    // What each client got from a pass, the pass's end marked.
    static void drain(Outcome& o)
    {
        for (int c = 0; c < 32; ++c) {
            for (const SendQueueNode* n = Clientsendqueue[c].head; n; n = n->next)
                o.lines[(size_t)c].append(n->data, (size_t)n->length);
            o.lines[(size_t)c] += "|";
            remove_all_client_sendqueue(c);
        }
    }
    // Runs a script: "a<c>:<k>" add, "g<c>:<k>" get, "r<c>:<k>" remove, "d<c>" the client
    // closes, "w<i>" a write of item i, "p" a pass, "e" the mirrors cleared.
    static Outcome run(const std::string& script, bool everyBlock)
    {
        reset();
        Outcome o;
        o.lines.resize(32);
        std::istringstream in(script);
        std::string op;
        while (in >> op) {
            int a = 0, b = 0;
            sscanf(op.c_str() + 1, "%d:%d", &a, &b);
            switch (op[0]) {
            case 'a': request(CMD_ADD, a, b); break;
            case 'g': request(CMD_GET, a, b); break;
            case 'r': request(CMD_REMOVE, a, b); break;
            case 'd': subscribe_forget_client(a); break;
            case 'w': write_item(a); break;
            case 'e': ++gMirrorEpoch; break;
            case 'p': {
                const int level = log_get_loglevel();
                if (everyBlock)
                    log_set_loglevel(LOG_TRACE);
                read_tallydata();
                log_set_loglevel(level);
                drain(o);
                break;
            }
            default: ADD_FAILURE() << "bad step " << op;
            }
        }
        for (const Item& it : gItem) {
            o.refcount.push_back(it.h.refcount);
            o.sendcount.push_back(it.h.sendcount);
            o.flag.push_back(it.h.flag);
        }
        o.blocks = subscribe_block_count();
        subscribe_clear_all();
        return o;
    }
    // A pass: how many counted decoders ran, and what each client got.
    static std::pair<int, std::vector<std::string>> pass()
    {
        gCountedDecodes = 0;
        read_tallydata();
        Outcome o;
        o.lines.resize(32);
        drain(o);
        return std::make_pair(gCountedDecodes, o.lines);
    }
    static void same_as_every_block(const std::string& name, const std::string& script)
    {
        Outcome passed = run(script, false);
        Outcome all = run(script, true);
        EXPECT_TRUE(passed == all) << name;
        size_t lines = 0;
        for (const std::string& l : all.lines)
            lines += (size_t)std::count(l.begin(), l.end(), '\n');
        EXPECT_GT(lines, 0u) << name;
        for (int c = 0; c < 32; ++c)
            EXPECT_EQ(passed.lines[(size_t)c], all.lines[(size_t)c]) << name << ", client " << c;
    }
};
}  // namespace

TEST_F(TallyChanged, CasesGiveEveryClientTheBytesOfAWalkOfEveryBlock)
{
    const struct {
        const char* name;
        const char* script;
    } cases[] = {
        {"marked while no one holds it, then added", "w0 w0 p a0:0 p p a1:0 p"},
        {"marked, then a second path on the same read", "a0:0 w0 a1:3 p p"},
        {"blocks in creation order, not in order of marks", "a0:6 a0:1 a0:0 w1 w7 w0 p p"},
        {"a get answered by its item's write, mid-list", "a0:0 a0:1 g2:1 a0:14 w0 w1 w11 p p"},
        {"a get on a quiet block ends unanswered", "a0:1 g1:1 p p w1 p"},
        {"a get's block goes mid-pass, the blocks after it still sent",
         "g3:1 a0:14 a0:0 w1 w11 w0 p w1 p"},
        {"the client closes with marks pending", "a4:0 a4:2 a5:2 w2 w3 d4 p w2 p"},
        {"remove of a path others hold, then its last holder", "a0:0 a1:0 r0:0 w0 p r1:0 w0 p"},
        {"an item shared with a block that never sends stays marked",
         "a0:12 a0:13 w10 p p p w1 p p"},
        {"a decoder marks a later block's item", "a0:5 a0:6 a1:6 w6 p p p"},
        {"a decoder marks an earlier block's item", "a0:1 a0:7 w8 p p p"},
        {"a failing decoder is decoded until it answers", "a0:8 w9 w9 w9 w9 p p w9 p p"},
        {"a mirror of its own, and a read mixing both", "a0:9 a1:10 w12 p w13 p w2 p p"},
        {"a list decoder runs every pass", "a0:4 p w4 p p w5 p"},
        {"cleared mirrors: older blocks every pass, newer ones by marks",
         "a0:0 a0:1 e p w1 p a0:14 p w11 p w0 p"},
        {"a read of several items", "a0:11 a1:2 w9 p w3 p w0 w1 p"},
        {"an empty read beside others", "a0:15 g1:15 a0:0 w0 p p"},
        {"switcher reads beside panel reads of the same items",
         "a0:0 a1:23 a2:24 a0:2 w0 w2 p p w3 w0 p p"},
        {"switcher reads reaching an item twice, mixed with a panel item, of a mirror of its own",
         "a0:25 a1:26 a2:27 a0:14 w1 w10 w11 w12 p p w1 p"},
        {"a switcher item shared with a block that never sends stays marked",
         "a0:29 a1:26 w10 p p w10 p"},
        {"a switcher read's decoder marks another item", "a0:28 a1:6 w6 p p p"},
        {"cleared mirrors under switcher reads", "a0:23 a1:24 e w0 p w2 p a0:23 w0 p"},
    };
    for (const auto& c : cases)
        same_as_every_block(c.name, c.script);
}

TEST_F(TallyChanged, RandomScriptsGiveEveryClientTheBytesOfAWalkOfEveryBlock)
{
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        unsigned r = seed * 2654435761u;
        auto next = [&r](int n) {
            r = r * 1103515245u + 12345u;
            return (int)((r >> 16) % (unsigned)n);
        };
        std::string script;
        for (int step = 0; step < 1500; ++step) {
            const int op = next(100), c = next(6), k = next((int)paths().size());
            std::string s;
            if (op < 20)
                s = "a" + std::to_string(c) + ":" + std::to_string(k);
            else if (op < 26)
                s = "g" + std::to_string(c) + ":" + std::to_string(k);
            else if (op < 34)
                s = "r" + std::to_string(c) + ":" + std::to_string(k);
            else if (op < 36)
                s = "d" + std::to_string(c);
            else if (op < 37)
                s = "e";
            else if (op < 75)
                s = "w" + std::to_string(next(kItems));
            else
                s = "p";
            script += s + " ";
        }
        same_as_every_block("seed " + std::to_string(seed), script + "p p");
    }
}

// Notices that come together reach every subscriber in the pass after them, none a pass later.
TEST_F(TallyChanged, NoticesOfOnePassAllReachEveryClientInThatPass)
{
    const std::vector<int> rows = {0, 1, 2, 5, 6, 11, 14};  // Solo, Pair, Chain, Wide ...
    std::string script;
    for (int c : {0, 5, 31})
        for (int k : rows)
            script += "a" + std::to_string(c) + ":" + std::to_string(k) + " ";
    script += "p w0 w1 w2 w3 w6 w7 w11 p p";
    Outcome o = run(script, false);
    for (int c : {0, 5, 31}) {
        const std::string& got = o.lines[(size_t)c];
        const size_t first = got.find('|'), second = got.find('|', first + 1);
        ASSERT_NE(second, std::string::npos);
        const std::string pass = got.substr(first + 1, second - first - 1);
        for (const char* line : {"Solo@0#v:1\r\n", "Solo@1#v:1\r\n", "Pair@2-3#v:1:1\r\n",
                                 "Chain@6#v:1\r\n", "Solo@7#v:2\r\n", "Solo@11#v:1\r\n",
                                 "Wide@0-1-9#v:1:1:0\r\n"})
            EXPECT_NE(pass.find(line), std::string::npos) << "client " << c << ": " << line;
        EXPECT_EQ(got.substr(second), "||") << "client " << c << ": lines a pass late";
    }
}

TEST_F(TallyChanged, QuietPassDecodesOnlyWhatItMustLookAt)
{
    // Many quiet blocks: a pass decodes the list decoder's block alone, and with one item
    // marked that item's blocks too.
    for (int k : {0, 1, 2, 3, 4, 6, 11, 14})
        request(CMD_ADD, 0, k);
    read_tallydata();
    gDecodes = 0;
    read_tallydata();
    EXPECT_EQ(gDecodes, 1);
    write_item(0);
    gDecodes = 0;
    read_tallydata();
    EXPECT_EQ(gDecodes, 1 + 3);  // Solo@0 and Alias@0 (one block, two nodes), Wide@0-1-9
    gDecodes = 0;
    read_tallydata();
    EXPECT_EQ(gDecodes, 1);
}

// A read whose second message reaches only the item its first one did is known as well as a read
// of that item once: it is passed over while the item is quiet.
TEST_F(TallyChanged, AReadThatReachesOneItemTwiceIsPassedOverWhileItIsQuiet)
{
    const auto twice = std::find_if(paths().begin(), paths().end(), [](const PathDef& d) {
        return strcmp(d.path, "Twice@5") == 0;
    });
    request(CMD_ADD, 0, (int)(twice - paths().begin()));
    read_tallydata();
    remove_all_client_sendqueue(0);
    gDecodes = 0;
    read_tallydata();
    EXPECT_EQ(gDecodes, 0);
    write_item(5);
    read_tallydata();
    EXPECT_EQ(gDecodes, 1);
    const SendQueueNode* n = Clientsendqueue[0].head;
    ASSERT_TRUE(n);
    EXPECT_EQ(std::string(n->data, (size_t)n->length), "Twice@5#v:1:1\r\n");
    remove_all_client_sendqueue(0);
    gDecodes = 0;
    read_tallydata();
    EXPECT_EQ(gDecodes, 0);
    EXPECT_EQ(gItem[5].h.flag & BUFHEAD_NEEDSEND, 0);
}

TEST_F(TallyChanged, CountedDecodersRunOnlyWhenTheirSourceMoved)
{
    // Two counted blocks (one with an item, one without) among gated ones, two clients each.
    for (int c : {0, 1})
        for (int k : {0, 1, 16, 17})
            request(CMD_ADD, c, k);
    EXPECT_EQ(pass().first, 2);  // new nodes run once
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(pass().first, 0) << p;
    // A mark on the counted block's item while its source stands still decodes nothing, pass
    // after pass (no counted decoder takes the mark down).
    write_item(3);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(pass().first, 0) << p;
    // A change reaches every client of its node once, then nothing is decoded again.
    news("News@3#", "x");
    auto got = pass();
    EXPECT_EQ(got.first, 2);
    EXPECT_EQ(got.second[0], "News@3#x\r\n|");
    EXPECT_EQ(got.second[1], "News@3#x\r\n|");
    EXPECT_EQ(pass().first, 0);
    // A one-shot request is decoded once, then waits on the source like the node's subscribers.
    request(CMD_GET, 2, 17);
    EXPECT_EQ(pass().first, 1);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(pass().first, 0) << p;
    news("News#", "z");
    got = pass();
    EXPECT_EQ(got.first, 2);
    EXPECT_EQ(got.second[2], "News#z\r\n|");
    EXPECT_EQ(pass().first, 0);
}

// A one-shot request on a counted node is decoded once as it comes, then waits on the source with
// the node: nothing of its block is decoded again until the source moves, and the change still
// answers it and the subscribers with the same line. A get that makes its node and one that joins
// another client's node alike.
TEST_F(TallyChanged, AWaitingOneShotOnACountedNodeWaitsOnItsSource)
{
    const struct {
        const char* name;
        bool new_node;   // the get makes the node (no one subscribes to NewsToo)
        std::vector<std::string> lines;  // what clients 0 and 2 get at the change
    } cases[] = {
        {"a get on another client's node", false, {"NewsToo#t\r\n|", "NewsToo#t\r\n|"}},
        {"a get that makes the node", true, {"|", "NewsToo#t\r\n|"}},
    };
    for (const auto& c : cases) {
        reset();
        request(CMD_ADD, 0, 17);  // News, and NewsToo below: one block of counted nodes
        if (!c.new_node)
            request(CMD_ADD, 0, 21);
        EXPECT_EQ(subscribe_block_count(), 1) << c.name;
        pass();
        EXPECT_EQ(pass().first, 0) << c.name;
        request(CMD_GET, 2, 21);
        EXPECT_GT(pass().first, 0) << c.name << ": the get is decoded as it comes";
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(pass().first, 0) << c.name << ", pass " << p;
        news("NewsToo#", "t");
        auto got = pass();
        EXPECT_GT(got.first, 0) << c.name;
        EXPECT_EQ(got.second[0], c.lines[0]) << c.name;
        EXPECT_EQ(got.second[2], c.lines[1]) << c.name;
        EXPECT_EQ(pass().first, 0) << c.name;
        // Answered: the one-shot client is gone from the node, the subscriber stays.
        news("NewsToo#", "u");
        got = pass();
        EXPECT_EQ(got.second[2], "|") << c.name;
        EXPECT_EQ(got.second[0], c.new_node ? "|" : "NewsToo#u\r\n|") << c.name;
    }
}

// Each counted block waits on its own decoders' sources: a move of one source, or a new node of
// one block, decodes no other counted block.
TEST_F(TallyChanged, CountedBlocksWaitOnTheirOwnSources)
{
    for (int k : {16, 17})
        request(CMD_ADD, 0, k);
    EXPECT_EQ(pass().first, 2);
    EXPECT_EQ(pass().first, 0);
    request(CMD_ADD, 0, 18);
    EXPECT_EQ(pass().first, 1);  // the new block alone
    EXPECT_EQ(pass().first, 0);
    gOther = "o";
    ++gOtherCount;
    auto got = pass();
    EXPECT_EQ(got.first, 1);
    EXPECT_EQ(got.second[0], "Other@7-8#o\r\n|");
    EXPECT_EQ(pass().first, 0);
    news("News#", "n");
    got = pass();
    EXPECT_EQ(got.first, 2);  // both blocks of that source, not the other one
    EXPECT_EQ(got.second[0], "News#n\r\n|");
    // A second client on Other's node waits for the source like the first.
    request(CMD_ADD, 1, 18);
    EXPECT_EQ(pass().first, 0);
    ++gOtherCount;
    got = pass();
    EXPECT_EQ(got.first, 1);
    EXPECT_EQ(got.second[0], "Other@7-8#o\r\n|");
    EXPECT_EQ(got.second[1], "Other@7-8#o\r\n|");
}

// A block decoded every pass for one node (a list decoder) decodes its gated and counted nodes
// only as a block of them alone would be.
TEST_F(TallyChanged, MixedBlockDecodesOnlyTheNodesThatMayGiveSomething)
{
    for (int c : {0, 1})
        for (int k : {0, 19, 20})  // Solo@0, ListToo@0, News@0: one block
            request(CMD_ADD, c, k);
    EXPECT_EQ(subscribe_block_count(), 1);
    pass();
    auto calls = [] {
        const uint64_t before = tally_decoder_calls();
        auto got = pass();
        return std::make_pair(tally_decoder_calls() - before, got.second);
    };
    EXPECT_EQ(calls().first, 1u);  // the list decoder alone
    news("News@0#", "n");
    auto got = calls();
    EXPECT_EQ(got.first, 2u);  // and the counted node whose source moved
    EXPECT_EQ(got.second[0], "News@0#n\r\n|");
    EXPECT_EQ(got.second[1], got.second[0]);
    EXPECT_EQ(calls().first, 1u);
    write_item(0);
    got = calls();
    EXPECT_EQ(got.first, 2u);  // and the marked item's gated node
    EXPECT_EQ(got.second[0], "Solo@0#v:1\r\nListToo@0#v:1\r\n|");
    EXPECT_EQ(got.second[1], got.second[0]);
}

TEST_F(TallyChanged, RemoveOfAPathTwoReadsShareGoesThroughTheBlocksInOrder)
{
    // One path text on two reads (an encoder that read another item before): two blocks.
    const PathDef& d = paths()[0];
    auto req = [&](int cid, const std::vector<int>& items, bool add) {
        ClientReqData_t r;
        memset(&r, 0, sizeof r);
        r.cmdargp = &d.row;
        r.cmdid = add ? CMD_ADD : CMD_REMOVE;
        r.cid = cid;
        snprintf(r.arg, sizeof r.arg, "%s#", d.path);
        std::vector<uint8_t> f = read_of(items);
        return add ? add_to_cdmb(&r, (int)f.size(), f.data())
                   : remove_from_cdmb(&r, (int)f.size(), f.data());
    };
    ASSERT_EQ(req(0, {0}, true), 0);
    ASSERT_EQ(req(1, {1}, true), 0);
    ASSERT_EQ(req(0, {1}, true), 0);
    ASSERT_EQ(subscribe_block_count(), 2);
    // Client 0 leaves the first block's node, its last client: that node (and block) goes, the
    // second block keeps client 0.
    EXPECT_EQ(req(0, {0}, false), 0);
    ASSERT_EQ(subscribe_block_count(), 1);
    EXPECT_EQ(Clientdmb->strp->cid, (1u << 0) | (1u << 1));
    EXPECT_EQ(gItem[0].h.refcount, 0);
    // Again: its bit goes, client 1 keeps the node, and nothing was left empty.
    EXPECT_EQ(req(0, {1}, false), -1);
    EXPECT_EQ(Clientdmb->strp->cid, 1u << 1);
    EXPECT_EQ(req(1, {1}, false), 0);
    EXPECT_EQ(Clientdmb, nullptr);
    EXPECT_EQ(gItem[1].h.refcount, 0);
    // A new subscription of the text after all that finds no stale node.
    ASSERT_EQ(req(2, {0}, true), 0);
    EXPECT_EQ(Clientdmb->strp->cid, 1u << 2);
    write_item(0);
    read_tallydata();
    EXPECT_EQ(Clientsendqueue[2].nodes, 1);
}
