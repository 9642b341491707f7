// Tree-wide check that every switcher item is its own: every leaf of the whole tree that reads
// one mirror item is subscribed, then the switcher's notice of one item at a time arrives and
// only the subscribers of that item get a line (and no other item is marked for sending).
// Rows that read nothing the mirror holds (no decoder, no item, several messages) are left out.
// The work is cut into shards that run as separate tests.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_key.h"
#include "menus/swr/snapshot.h"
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

class SwrItemIsolation : public SwrQueueTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        std::vector<SwrLeaf> leaves;
        swr_collect_leaves(Topmenu_tbl(), "", &leaves);
        std::map<Bytes, size_t> index;
        for (const SwrLeaf& l : leaves) {
            // Store and recall notices carry the register before the region bitmap of the
            // read: their own tests cover them.
            if (!l.row->dec || l.row->dec == qlx_dec_ss_storerecall)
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
        }
        remove_all_client_sendqueue(kCid);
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

    std::vector<ItemGroup> groups_;
    std::map<std::string, size_t> owner_;
    std::set<std::string> typed_;
};

TEST_P(SwrItemIsolation, ANoticeReachesOnlyTheSubscribersOfItsItem)
{
    ASSERT_GT(groups_.size(), 5000u);
    const int shard = GetParam();
    int written = 0;
    for (size_t gi = (size_t)shard; gi < groups_.size(); gi += kShards) {
        const ItemGroup& g = groups_[gi];
        const Bytes value = showable(g);
        Bytes msg = notice(g, value);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, msg.data()), 0) << g.paths[0];
        ++written;
        // The mirror marks this item and no other.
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
        if (g.standard) {
            for (const std::string& p : g.paths)
                EXPECT_TRUE(got.count(p)) << p << ": no line for a write of its own item";
        }
        quiet(g.read);
    }
    EXPECT_GT(written, 500);
}

INSTANTIATE_TEST_SUITE_P(Shards, SwrItemIsolation, ::testing::Range(0, kShards));

}  // namespace
