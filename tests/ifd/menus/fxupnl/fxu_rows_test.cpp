// The effects-unit rows of the menu tree: what the walk reaches, the routing fields the
// levels set, and for every standard row a read that the units' mirror can answer.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ifd/menus/fxupnl/fxu_fixture.h"
#include "bridge/fxu_items.h"
#include "menus/fxupnl/fxu_crop.h"
#include "menus/fxupnl/fxu_geffect.h"
#include "menus/fxupnl/fxu_setup.h"
#include "menus/fxupnl/pnl_keyrows.h"
#include "menus/fxupnl/fxu_std.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Leaf {
    std::string path;
    const CmdArg_t* row;
};

void collect(const CmdArg_t* t, const std::string& prefix, std::vector<Leaf>* out,
             std::vector<const CmdArg_t*>* open)
{
    for (const CmdArg_t* o : *open)
        if (o == t) return;
    open->push_back(t);
    for (const CmdArg_t* r = t; r && r->name; ++r) {
        std::string p = prefix + r->name;
        if (r->enc) out->push_back({p, r});
        if (r->sub) collect(r->sub, p + "@", out, open);
    }
    open->pop_back();
}

const CmdArg_t* child(const CmdArg_t* t, const char* name)
{
    for (const CmdArg_t* r = t; r && r->name; ++r)
        if (strcmp(r->name, name) == 0) return r;
    return nullptr;
}

std::vector<Leaf> leaves_below(const std::vector<const char*>& path)
{
    const CmdArg_t* t = Topmenu_tbl();
    std::string prefix;
    for (const char* n : path) {
        const CmdArg_t* r = child(t, n);
        if (!r) return {};
        prefix += std::string(n) + "@";
        t = r->sub;
    }
    std::vector<Leaf> out;
    std::vector<const CmdArg_t*> open;
    collect(t, prefix, &out, &open);
    return out;
}

std::vector<Leaf> all_leaves()
{
    std::vector<Leaf> all;
    for (auto p : std::vector<std::vector<const char*>>{
             {"FXU"}, {"Global Effect"}, {"Engineering Setup", "FXU"}, {"Misc", "Enable", "Port Enable", "FXU"}}) {
        std::vector<Leaf> l = leaves_below(p);
        EXPECT_FALSE(l.empty()) << p.back();
        all.insert(all.end(), l.begin(), l.end());
    }
    return all;
}

// The mirror decoder a single-item row's value lands in.
BridgeDecFunc width_of(const CmdArg_t* r)
{
    if (r->enc == fxu_enc_byte_std || r->enc == fxu_enc_byte_knob || r->enc == fxu_enc_byte_std_geffect ||
        r->enc == fxu_enc_byte_std_with_cm01 || r->enc == fxu_enc_byte_setup_chmap)
        return fxu_dec_byte;
    if (r->enc == fxu_enc_byte_brick || r->enc == fxu_enc_combiner_auto || r->enc == fxu_enc_combiner_mix ||
        r->enc == fxu_enc_combiner_depth || r->enc == fxu_enc_combine_gpselect ||
        r->enc == fxu_enc_combiner_priority)
        return fxu_dec_byte;
    if (r->enc == fxu_enc_combine_status) return fxu_dec_combinestatus;
    if (r->enc == fxu_enc_short_std || r->enc == fxu_enc_short_std_geffect || r->enc == fxu_enc_short_brick ||
        r->enc == fxu_enc_combiner_mixratio || r->enc == fxu_enc_combiner_depthsoft)
        return fxu_dec_short;
    if (r->enc == fxu_enc_long_std) return fxu_dec_long;
    return nullptr;  // a multiple-ids member
}

class FxuRows : public FxuQueueTest {
protected:
    void SetUp() override
    {
        FxuQueueTest::SetUp();
        selected(0x00008421);
    }
};

TEST_F(FxuRows, StandardRowCounts)
{
    // Shared tables are reached by more than one path: each row counts once (tables whose
    // rows are the same item for item are one table).
    std::map<CmdEncFunc, int> n;
    std::set<const CmdArg_t*> seen;
    for (const Leaf& l : leaves_below({"FXU"}))
        if (seen.insert(l.row).second) n[l.row->enc]++;
    EXPECT_EQ(n[fxu_enc_byte_std], 300);  // the key field/frame mode among them
    EXPECT_GT(n[fxu_enc_short_std], 600);
    EXPECT_EQ(n[fxu_enc_long_std], 35);
    for (const Leaf& l : leaves_below({"FXU"}))
        if (l.row->enc == fxu_enc_short_std) {
            EXPECT_GE(l.row->scvindex, 0) << l.path;
            EXPECT_EQ(l.row->dec, fxu_dec_short_std) << l.path;
        }
}

// The page-turn family shares Page Turn's back video: the same item (with its colour levels)
// under Roll, Cylinder and Sphere, so that their pages' Back Video selects are served.
TEST_F(FxuRows, ThePageTurnFamilySharesTheBackVideoItem)
{
    const CmdArg_t* type = child(child(child(Topmenu_tbl(), "FXU")->sub, "Non Linear")->sub, "Type")->sub;
    const CmdArg_t* own = child(child(type, "Page Turn")->sub, "Back Video");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->enc, nullptr);
    for (const char* t : {"Roll", "Cylinder", "Sphere"}) {
        const CmdArg_t* r = child(child(type, t)->sub, "Back Video");
        ASSERT_NE(r, nullptr) << t;
        EXPECT_EQ(r->enc, own->enc) << t;
        EXPECT_EQ(r->dec, own->dec) << t;
        EXPECT_EQ(r->sub, own->sub) << t;
        EXPECT_EQ(r->cmd1, own->cmd1) << t;
        EXPECT_EQ(r->cmd2, own->cmd2) << t;
    }
}

TEST_F(FxuRows, EveryRowReadsAnItemTheMirrorHolds)
{
    const std::vector<Leaf> leaves = all_leaves();
    ASSERT_GT(leaves.size(), 1000u);
    int checked = 0;
    for (const Leaf& l : leaves) {
        std::vector<Bytes> reads = send("get " + l.path);
        if (l.row->enc == pnl_enc_3dtran_mode_status) {
            // The 3D transition mode status is the panel's item: its read goes to the panel.
            EXPECT_TRUE(reads.empty()) << l.path;
            EXPECT_EQ(TakePanelMessages().size(), 1u) << l.path;
            subscribe_clear_all();
            ++checked;
            continue;
        }
        if (!l.row->dec && reads.empty()) {
            // A row that only writes (copy, reset) reads nothing; the all-corner and transition
            // pairs read their items like any row.
            ++checked;
            continue;
        }
        ASSERT_FALSE(reads.empty()) << l.path;
        BridgeDecFunc want = width_of(l.row);
        // Rows whose reads carry their index byte (GPI port, texture pattern) or, the initial
        // crop, the four bytes that lead its value; the monitor outputs are read by output
        // number behind the bare head.
        const CmdEncFunc e = l.row->enc;
        const int index = e == fxu_enc_gpitrigger || e == fxu_enc_gpioutaction ||
                                  e == fxu_enc_gpiinaction || e == fxu_enc_texturename
                              ? 1
                          : e == fxu_enc_setup_initialcrop ? 4
                                                           : 0;
        for (const Bytes& m : reads) {
            ASSERT_GE(m.size(), 7u + index) << l.path;
            EXPECT_EQ(m[1], 8) << l.path;
            EXPECT_EQ(m[2], 4 + index) << l.path;  // a read: the head (and its index) alone
            EXPECT_EQ(m[4] & 0x80, 0) << l.path;
            EXPECT_NE(m[3], 0) << l.path;
            BridgeDecFunc d = nullptr;
            Bytes addr(m.begin() + 4, m.end());
            if (e == fxu_enc_monitor_select) addr.push_back(0);
            EXPECT_GE(fxu_mirror_locate(addr.data(), (int)addr.size(), &d), 0) << l.path;
            if (want) {
                EXPECT_EQ(d, want) << l.path;
                EXPECT_EQ(m[4], l.row->cmd1 & 0xFF) << l.path;
                EXPECT_EQ(m[5] << 8 | m[6], l.row->cmd2) << l.path;
            }
        }
        remove_all_client_sendqueue(0);
        subscribe_clear_all();
        ++checked;
    }
    EXPECT_EQ(checked, (int)leaves.size());
}

TEST_F(FxuRows, LevelsAndSharedTables)
{
    struct {
        const char* a;
        const char* b;
    } same[] = {
        {"FXU@0@Edge@Border/Crop@Border@Top#", "FXU@Edge@Border/Crop@Border@Top#"},
        {"FXU@Edge@Border/Crop@Border Soft@Soft#", "FXU@Edge@Border/Crop@Border Soft@Inner Soft#"},
        {"FXU@Edge@Flex/Drop Shadow@Invert@H#", "FXU@Edge@Flex Shadow@Invert@H#"},
        {"FXU@Status@3D Param@Global@Size@X#", "FXU@Status@3D Param@Local@Size@X#"},
        {"Global Effect@Ch5-Ch8@Shadow@Ch1 Shadow#", "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow#"},
        {"FXU@Non Linear/Corner Pin@Type@Wave@Lock#", "FXU@Non Linear@Type@Wave@Lock#"},
    };
    for (auto s : same) {
        ClientReqData_t a, b;
        memset(&a, 0, sizeof a);
        memset(&b, 0, sizeof b);
        ASSERT_EQ(analyze_client_arg(CMD_GET, &a, s.a), 0) << s.a;
        ASSERT_EQ(analyze_client_arg(CMD_GET, &b, s.b), 0) << s.b;
        EXPECT_EQ(a.cmdargp->cmd1, b.cmdargp->cmd1) << s.a;
        EXPECT_EQ(a.cmdargp->cmd2, b.cmdargp->cmd2) << s.a;
        EXPECT_EQ(a.cmdargp->enc, b.cmdargp->enc) << s.a;
    }
    ClientReqData_t r;
    memset(&r, 0, sizeof r);
    ASSERT_EQ(analyze_client_arg(CMD_GET, &r, "FXU@3@Edge@Border/Crop@Border@Top#"), 0);
    EXPECT_EQ(r.fxu_sendcm, 0x803);
    memset(&r, 0, sizeof r);
    ASSERT_EQ(analyze_client_arg(CMD_GET, &r, "Global Effect@Ch5-Ch8@Shadow@Ch1 Shadow#"), 0);
    EXPECT_EQ(r.ea, 1);
    EXPECT_EQ(r.num_arg1, 1);
    EXPECT_EQ(r.fxu_sendcm, 0x200);
    EXPECT_EQ(r.sendhostinfo, 0x4000);
    memset(&r, 0, sizeof r);
    ASSERT_EQ(analyze_client_arg(CMD_GET, &r, "Engineering Setup@FXU@Input@System Phase@FXU3 Phase#"), 0);
    EXPECT_EQ(r.num_arg1, 5);
    EXPECT_EQ(r.fxu_sendcm, 0x100);
    EXPECT_EQ(r.sendhostinfo, 0x6000);
    memset(&r, 0, sizeof r);
    ASSERT_EQ(analyze_client_arg(CMD_GET, &r, "FXU@Status@3D Param@Global@Size@X#"), 0);
    EXPECT_EQ(r.fxu_chinfo, 1);
    // A put on the 3D parameters of channels 5-8 narrows to the units' channels there.
    selected(0x00210000);
    std::vector<Bytes> got = send("put FXU@Status@3D Param@Global@Size@X#1.5");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0][3], 0x10);
    EXPECT_EQ(got[1][3], 0x20);
}

}  // namespace

namespace {

// Lines the effects-unit and Global Effect pages send for their knobs and buttons: each leaves
// for the units with its item and value (cmd1, cmd2 and the data's first bytes of the first
// message).
TEST_F(FxuRows, PageValuesReachTheirItems)
{
    const struct {
        const char* line;
        Bytes head;  // cmd1 with the write bit, cmd2 (two bytes), data
    } cases[] = {
        {"put FXU@Input/Output@Process@Key Field/Frame Mode#Adaptive", {0xB4, 0x00, 0x19, 0x00}},
        {"put FXU@Input/Output@Process@Key Field/Frame Mode#Field", {0xB4, 0x00, 0x19, 0x01}},
        {"put FXU@Input/Output@Process@Key Field/Frame Mode#Frame", {0xB4, 0x00, 0x19, 0x02}},
        {"put FXU@Input/Output@Process@Key Field/Frame Mode@Adaptive@Mode#2", {0xB4, 0x00, 0x1A}},
        {"put Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow Source@Flat Color@Luminance#50.00", {0xD8, 0x00, 0x08}},
        {"put Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow Source@Flat Color@Saturation#1.00", {0xD8, 0x00, 0x09}},
        {"put Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow Source@Flat Color@Hue#180.00", {0xD8, 0x00, 0x0A}},
        {"put Global Effect@Ch1-Ch4@Combiner Priority@Depth@Soft#1.00", {0xD0, 0x00, 0x61}},
        {"put Global Effect@Ch5-Ch6@Combiner Priority@Mix@Mix#1.00", {0xD0, 0x00, 0x60}},
        {"put Global Effect@Ch1-Ch4@Combiner Priority@Mix@Ch2 Ratio#50.00", {0xD0, 0x00, 0x60}},
    };
    for (const auto& c : cases) {
        std::vector<Bytes> got = send(c.line);
        ASSERT_FALSE(got.empty()) << c.line;
        ASSERT_GE(got[0].size(), 4 + c.head.size()) << c.line;
        EXPECT_EQ(Bytes(got[0].begin() + 4, got[0].begin() + 4 + c.head.size()), c.head) << c.line;
    }
    // The key's mode is its own item, not the video's.
    EXPECT_TRUE(send("put FXU@Input/Output@Process@Key Field/Frame Mode#Adaptive Y").empty());
}

}  // namespace
