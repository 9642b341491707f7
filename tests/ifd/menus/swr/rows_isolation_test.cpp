// Tree-wide check that every switcher item is its own: every leaf of the whole tree that reads
// one mirror item is subscribed, then the switcher's notice of one item at a time arrives and
// only the subscribers of that item get a line (and no other item is marked for sending).
// Rows that read nothing the mirror holds (no decoder, no item, several messages) are left out.
// The work is cut into shards that run as separate tests.
// Rows whose read names what it reads by a number (a crosspoint source, a button) feed the
// set-up caches, not the mirror: each is subscribed with every number of its kind, each number
// must read an item of its own, and the switcher's notice of that item must reach only the
// line of that number in the list the cache serves.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_key.h"
#include "menus/swr/snapshot.h"
#include "menus/syspnl/setup_reads.h"
#include "menus/swrfxu/swroutput.h"
#include "menus/syspnl/xptassign.h"
#include "ifd/menus/syspnl/syspnl_support.h"
#include "support/proc_queue.h"

namespace {

const int kShards = 8;
const int kCid = 1;
using Bytes = std::vector<uint8_t>;

// The paths that read one item, with the read they send and the item's width.
struct ItemGroup {
    Bytes read;  // host message of the read
    int width = 0;
    std::vector<std::string> paths;
    bool standard = true;  // every row has a standard decoder: the value must be shown
};

class SwrItemIsolationBase : public SwrQueueTest {
protected:
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        swr_collect_leaves(Topmenu_tbl(), "", &leaves_);
        collect();
    }

    // Subscribes every leaf not subscribed yet whose subscription sends one read of an item the
    // mirror holds, grouped by item; the other leaves are left unsubscribed. The paths that
    // joined.
    std::vector<std::string> collect()
    {
        std::vector<std::string> joined;
        std::map<Bytes, size_t> index;
        for (size_t g = 0; g < groups_.size(); ++g)
            index.emplace(item_key(groups_[g].read), g);
        for (const SwrLeaf& l : leaves_) {
            // Store and recall notices carry the register before the region bitmap of the
            // read: their own tests cover them.
            if (!l.row->dec || l.row->dec == qlx_dec_ss_storerecall || owner_.count(l.path))
                continue;
            const std::string path = l.path;
            if (process_client_command(("add " + path).c_str(), kCid) != 0) {
                queued();
                continue;
            }
            std::vector<Bytes> sent = queued();
            int width = sent.size() == 1 ? item_width(sent[0]) : -1;
            if (width <= 0) {
                process_client_command(("remove " + path).c_str(), kCid);
                queued();
                continue;
            }
            auto at = index.find(item_key(sent[0]));
            if (at == index.end()) {
                at = index.emplace(item_key(sent[0]), groups_.size()).first;
                groups_.push_back({sent[0], width, {}, true});
            }
            ItemGroup& g = groups_[at->second];
            g.paths.push_back(path);
            if (l.row->dec != qlx_dec_byte_std && l.row->dec != qlx_dec_short_std)
                g.standard = false;
            owner_[path] = at->second;
            if (follows_key_type(l.row->dec))
                typed_.insert(path);
            joined.push_back(path);
        }
        remove_all_client_sendqueue(kCid);
        return joined;
    }

    // The switcher's notice of a write of group gi's item arrives: the mirror marks this item
    // and no other, and a tally pass sends lines only to the group's own paths. Every path of
    // a group of standard rows, and every path in `shown`, gets its line.
    void noticeReachesOnlyItsOwn(size_t gi, const std::set<std::string>& shown = {})
    {
        const ItemGroup& g = groups_[gi];
        const Bytes value = showable(g);
        Bytes msg = notice(g, value);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, msg.data()), 0) << g.paths[0];
        for (size_t o = 0; o < groups_.size(); ++o)
            if (o != gi && need_send(groups_[o].read))
                ADD_FAILURE() << "a write of " << g.paths[0] << " marks " << groups_[o].paths[0];
        read_tallydata();
        std::set<std::string> got;
        for (const std::string& p : line_paths()) {
            got.insert(p);
            auto own = owner_.find(p);
            if (typed_.count(p) && is_key_type_item(g.read))
                continue;
            if (own == owner_.end() || own->second != gi)
                ADD_FAILURE() << "a write of " << g.paths[0] << " alone sends a line of " << p;
        }
        for (const std::string& p : g.paths)
            if (g.standard || shown.count(p))
                EXPECT_TRUE(got.count(p)) << p << ": no line for a write of its own item";
        quiet(g.read);
    }

    // What tells items apart: the read, except at the effects-link block (0x28), whose address
    // tree ends at the command, so that the external processed key and the frame-memory feed
    // are one item for every bank and key, whatever bank byte their reads carry.
    static Bytes item_key(const Bytes& read)
    {
        if (read.size() < 6 || read[3] != 0x28)
            return read;
        return {read[0], read[1], read[3], read[4]};
    }

    // The width of the item a read addresses, or -1 when the mirror holds none there.
    static int item_width(const Bytes& read)
    {
        if (read.size() < 5 || read[1] != 3)
            return -1;
        Bytes probe = read;
        probe.resize(BRIDGE_MSG_MAX);
        if (qlx_bridgefunc_bufaccess(RD_DATA, probe.data()) < 0)
            return -1;
        return probe[2] - read[2];
    }

    // A value the standard conversion of the item shows: any word for a 16-bit item, for a
    // byte the first number its value-name table knows.
    static Bytes showable(const ItemGroup& g)
    {
        Bytes v;
        for (int i = 0; i < g.width; ++i)
            v.push_back((uint8_t)(0x12 + 0x22 * i));
        if (g.width != 1)
            return v;
        for (int b = 1; b <= 256; ++b) {
            Bytes msg(g.read.begin() + 1, g.read.end());
            msg.push_back((uint8_t)b);
            msg[1] = (uint8_t)(msg[1] + 1);
            msg.resize(BRIDGE_MSG_MAX);
            char text[256] = "";
            if (qlx_convert_byte_std(msg.data(), text, QLX_CONV_TOTEXT, sizeof text) == 0 && text[0])
                return {(uint8_t)b};
        }
        return v;
    }

    // The switcher's notice of a write of the group's item: the read with the write bit and
    // the value.
    static Bytes notice(const ItemGroup& g, const Bytes& value)
    {
        Bytes m = g.read;
        m[4] |= 0x80;
        m.insert(m.end(), value.begin(), value.end());
        m[2] = (uint8_t)(m.size() - 3);
        m.resize(BRIDGE_MSG_MAX);
        return m;
    }

    // The paths of the lines queued for the client, the queue emptied.
    std::vector<std::string> line_paths()
    {
        std::vector<std::string> out;
        for (const std::string& line : ClientLines(kCid))
            out.push_back(line.substr(0, line.find('#')));
        remove_all_client_sendqueue(kCid);
        return out;
    }

    static bool need_send(const Bytes& read)
    {
        Bytes m = read;
        m.resize(BRIDGE_MSG_MAX);
        return qlx_bridgefunc_bufaccess(RD_NEEDSENDBIT, m.data()) > 0;
    }
    static void quiet(const Bytes& read)
    {
        Bytes m = read;
        m.resize(BRIDGE_MSG_MAX);
        qlx_bridgefunc_bufaccess(WR_NEEDSENDBIT_OFF, m.data());
    }

    // Rows whose item follows the key type read the key type too.
    static bool follows_key_type(CmdDecFunc d)
    {
        return d == qlx_dec_cleanmode || d == qlx_dec_keyposition ||
               d == qlx_dec_keyposition_an_left || d == qlx_dec_keyposition_an_right;
    }
    static bool is_key_type_item(const Bytes& read)
    {
        return read.size() >= 6 && read[4] >= 0x62 && read[4] <= 0x6E && (read[4] - 0x62) % 4 == 0 &&
               read[5] == 5;
    }

    std::vector<SwrLeaf> leaves_;
    std::vector<ItemGroup> groups_;
    std::map<std::string, size_t> owner_;
    std::set<std::string> typed_;
};

class SwrItemIsolation : public SwrItemIsolationBase, public ::testing::WithParamInterface<int> {};

TEST_P(SwrItemIsolation, ANoticeReachesOnlyTheSubscribersOfItsItem)
{
    ASSERT_GT(groups_.size(), 5000u);
    const int shard = GetParam();
    int written = 0;
    for (size_t gi = (size_t)shard; gi < groups_.size(); gi += kShards) {
        ASSERT_NO_FATAL_FAILURE(noticeReachesOnlyItsOwn(gi));
        ++written;
    }
    EXPECT_GT(written, 500);
}

INSTANTIATE_TEST_SUITE_P(Shards, SwrItemIsolation, ::testing::Range(0, kShards));

// ---------------------------------------------------------------- rows read by number

// The kinds of number a row's read needs, by its encoder: the numbers it takes, the list whose
// lines the answers feed, and the switcher's notice of number n's item (the read's address
// with the write bit and a value).
struct ArgumentKind {
    CmdEncFunc enc;
    int last;  // numbers 1 to last
    const char* list;
    Bytes (*notice)(const Bytes& read, int n);
};

const std::string kXptRows = "Engineering Setup@Panel@Xpt Assign@";

Bytes with_write(const Bytes& read, const Bytes& value)
{
    Bytes m(read.begin(), read.end());
    m[4] |= 0x80;
    m.insert(m.end(), value.begin(), value.end());
    m[2] = (uint8_t)(m.size() - 3);
    return m;
}

const ArgumentKind kArgumentKinds[] = {
    // Source names: 16 characters after the source's signal.
    {sys_enc_xptassign_name, 128, "Engineering Setup@Panel@Xpt Assign@Source@List",
     [](const Bytes& read, int n) {
         Bytes name(16, ' ');
         const std::string t = "SRC" + std::to_string(n);
         std::copy(t.begin(), t.end(), name.begin());
         return with_write(read, name);
     }},
    // Source colours: the selector byte the read carries, then the colour (1: Green).
    {sys_enc_xptassign_color, 128, "Engineering Setup@Panel@Xpt Assign@Source@List",
     [](const Bytes& read, int) {
         Bytes m = with_write(read, {1});
         return m;
     }},
    // Crosspoint buttons (pairs): the pair's video and key sources.
    {qlx_enc_setupxptassign, 128, "Engineering Setup@Panel@Xpt Assign@Assign",
     [](const Bytes& read, int) {
         Bytes m(read.begin(), read.begin() + 6);
         m[4] |= 0x80;
         const Bytes data = {read[6], read[7], 0, 1, 0, 0, 0, 2, 0, 3};  // pair, one, IN 3 / IN 4
         m.insert(m.end(), data.begin(), data.end());
         m[2] = (uint8_t)(m.size() - 3);
         return m;
     }},
    // Switcher output ports: the port's report with a signal (M/E-1 Out 1).
    {qlx_enc_setupoutassign, 48, "Engineering Setup@Switcher@Output@Assign",
     [](const Bytes& read, int) { return with_write(read, {83}); }},
};

const ArgumentKind* argument_kind(CmdEncFunc enc)
{
    for (const ArgumentKind& k : kArgumentKinds)
        if (k.enc == enc)
            return &k;
    return nullptr;
}

class SwrNumberedRows : public SwrQueueTest {};

TEST_F(SwrNumberedRows, EachNumberReadsItsOwnItemAndItsNoticeReachesOnlyItsLine)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(Topmenu_tbl(), "", &leaves);
    std::set<std::string> found;
    for (const SwrLeaf& l : leaves) {
        const ArgumentKind* kind = argument_kind(l.row->enc);
        if (!kind)
            continue;
        found.insert(l.path);
        // The list the answers feed, subscribed by a second client.
        ASSERT_EQ(process_client_command(("add " + std::string(kind->list)).c_str(), kCid + 1), 0) << kind->list;
        queued();
        read_tallydata();  // the whole list once
        remove_all_client_sendqueue(kCid + 1);
        std::map<Bytes, int> reads;
        for (int n = 1; n <= kind->last; ++n) {
            const std::string line = "add " + l.path + "#" + std::to_string(n);
            ASSERT_EQ(process_client_command(line.c_str(), kCid), 0) << line;
            std::vector<Bytes> sent = queued();
            ASSERT_EQ(sent.size(), 1u) << line;
            auto [at, fresh] = reads.emplace(sent[0], n);
            EXPECT_TRUE(fresh) << line << " reads the item of number " << at->second;
            // The notice of that item: one line of the list, the one of number n.
            Bytes msg = kind->notice(sent[0], n);
            msg.resize(BRIDGE_MSG_MAX);
            ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, msg.data()), 0) << line;
            read_tallydata();
            std::vector<std::string> got = TakeClientLines(kCid + 1);
            ASSERT_EQ(got.size(), 1u) << line << ": " << ::testing::PrintToString(got);
            EXPECT_EQ(got[0].rfind(kind->list + ("#" + std::to_string(n)) + ",", 0), 0u)
                << line << ": " << got[0];
            EXPECT_TRUE(TakeClientLines(kCid).empty()) << line << ": the row itself shows nothing";
            process_client_command(("remove " + l.path + "#" + std::to_string(n)).c_str(), kCid);
            queued();
        }
        // Numbers outside the kind read nothing.
        for (int n : {0, kind->last + 1}) {
            process_client_command(("add " + l.path + "#" + std::to_string(n)).c_str(), kCid);
            EXPECT_TRUE(queued().empty()) << l.path << "#" << n;
        }
        process_client_command(("remove " + std::string(kind->list)).c_str(), kCid + 1);
        queued();
    }
    EXPECT_EQ(found, (std::set<std::string>{kXptRows + "Source@Name", kXptRows + "Source@LCD Color",
                                            "Setup@Panel@Xpt Assign@Select", "Setup@Switcher@Output@Select"}));
}

}  // namespace

namespace {

// The start-up rows of each switcher find their unit through the own panel's connection record,
// so without one they read nothing and the tree-wide case leaves them out. With the record of
// a Dual Simul panel driving both switchers the start-up, initialize and install rows join the
// others: each reads an item of its own and shows its value (SWR2's row its own switcher's).
class SwrItemIsolationOwnConnection : public SwrItemIsolationBase {
protected:
    void SetUp() override
    {
        SwrItemIsolationBase::SetUp();
        set_own_panel({1, 2, 1, 2, 3, 4}, 2);
        for (const std::string& p : collect())
            if (p.rfind("Engineering Setup@System@Start Up@", 0) == 0 ||
                p.rfind("Engineering Setup@System@Initialize@", 0) == 0 ||
                p.rfind("Engineering Setup@System@Install@", 0) == 0)
                routed_.insert(p);
    }
    std::set<std::string> routed_;
};

TEST_F(SwrItemIsolationOwnConnection, RowsThatRouteByTheRecordReadTheirOwnItem)
{
    for (const char* setting : {"Resume", "Setup", "Init Status"})
        for (const char* unit : {"SWR1", "SWR2"}) {
            const std::string path = std::string("Engineering Setup@System@Start Up@") + setting + "@" + unit;
            EXPECT_TRUE(routed_.count(path)) << path << " reads no item of its own with the record";
        }
    std::set<size_t> checked;
    for (const std::string& p : routed_)
        if (checked.insert(owner_[p]).second)
            ASSERT_NO_FATAL_FAILURE(noticeReachesOnlyItsOwn(owner_[p], routed_));
    EXPECT_GE(checked.size(), 6u);
}

// The switcher aspect row reads every section of each of my switchers, one message a section:
// each message reads an item of its own, and the switcher's notice of one section marks no
// other item and reaches only the row (and the rows that read that same item).
TEST_F(SwrItemIsolationOwnConnection, SwitcherAspectReadsEachSectionAsItsOwnItem)
{
    const std::string path = "Engineering Setup@System@Format@Switcher Aspect";
    ASSERT_EQ(process_client_command(("add " + path).c_str(), kCid), 0);
    const std::vector<Bytes> sent = queued();
    ASSERT_EQ(sent.size(), 10u) << "five sections of each of two switchers";
    std::set<Bytes> items;
    for (const Bytes& r : sent) {
        ASSERT_GT(item_width(r), 0) << ::testing::PrintToString(r);
        EXPECT_TRUE(items.insert(item_key(r)).second) << "two reads of one item";
        quiet(r);
    }
    for (const Bytes& r : sent) {
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, notice({r, 1, {}, true}, {1}).data()), 0);
        for (const ItemGroup& g : groups_)
            if (item_key(g.read) != item_key(r) && need_send(g.read))
                ADD_FAILURE() << "a section's write marks " << g.paths[0];
        for (const Bytes& o : sent)
            if (o != r)
                EXPECT_FALSE(need_send(o)) << "a section's write marks another section";
        read_tallydata();
        bool own = false;
        for (const std::string& p : line_paths()) {
            if (p == path) {
                own = true;
                continue;
            }
            auto at = owner_.find(p);
            if (at == owner_.end() || item_key(groups_[at->second].read) != item_key(r))
                ADD_FAILURE() << "a section's write sends a line of " << p;
        }
        EXPECT_TRUE(own) << "no line of the row for a write of its section";
        quiet(r);
    }
    process_client_command(("remove " + path).c_str(), kCid);
    queued();
}

}  // namespace
