// The crop, corner-pin and non-linear rows: the signs each member puts on the one value, the
// cut of long values, the two-command non-linear type and its read-back, the corner reset, the
// new crop rows in the tree, and every place of the "FXU" tree taken by one item only.
#include "menus/fxupnl/fxu_crop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "ifd/menus/fxupnl/fxu_fixture.h"
#include "menus/fxupnl/fxu_header.h"
#include "menus/fxupnl/fxu_std.h"
#include "menus/valentry.h"

namespace {

using Bytes = std::vector<uint8_t>;

class FxuCrop : public FxuQueueTest {
protected:
    void SetUp() override
    {
        FxuQueueTest::SetUp();
        selected(0x00000021);  // unit 1 channel 1, unit 2 channel 2
        reference(0x00000001);
    }
    struct Out {
        int result;
        std::vector<Bytes> msgs;
    };
    // One encoder call on a row of its own (cmd1/cmd2 and scaling as given).
    static Out call(CmdEncFunc enc, int cmd1, int cmd2, int scv, int cmdid, const char* value)
    {
        static CmdArg_t row;
        row = CmdArg_t{"Item", 0, (uint16_t)cmd1, (uint16_t)cmd2, nullptr, enc, nullptr, (int16_t)scv, 0, 0, 0};
        static ClientReqData_t req;
        memset(&req, 0, sizeof req);
        req.cmdargp = &row;
        req.cmdid = cmdid;
        snprintf(req.value, sizeof req.value, "%s", value);
        CmdData_t* chain = nullptr;
        Out o;
        o.result = enc(&req, &chain);
        for (CmdData_t* n = chain; n; n = n->next)
            if (n->length) o.msgs.emplace_back(n->data, n->data + n->length);
        cmddata_free(chain);
        return o;
    }
    // The 16-bit word a plain value text becomes with the scaling (host 3).
    static uint16_t word(const char* text, int scv, int cmd2 = 0x1A)
    {
        uint8_t msg[16] = {8, 4, 1, 0x50, (uint8_t)(cmd2 >> 8), (uint8_t)cmd2};
        char t[32];
        snprintf(t, sizeof t, "%s", text);
        EXPECT_EQ(fxu_convert_short_std(msg, t, FXU_CONV_TOMSG, scv, 3, 0), 0) << text;
        return (uint16_t)(msg[6] << 8 | msg[7]);
    }
    static uint16_t wordOf(const Bytes& m) { return (uint16_t)(m[7] << 8 | m[8]); }
    static int cmd2Of(const Bytes& m) { return m[5] << 8 | m[6]; }
};

TEST_F(FxuCrop, SignedMembersPutTheirSignOnEachItem)
{
    struct {
        CmdEncFunc enc;
        const char* value;
        std::vector<std::pair<int, const char*>> items;  // cmd2 and the text it carries
    } cases[] = {
        {fxu_enc_crop_all, "-5", {{0x1A, "-5"}, {0x1B, "5"}, {0x1C, "5"}, {0x1D, "-5"}}},
        {fxu_enc_crop_all, "8", {{0x1A, "-8"}, {0x1B, "8"}, {0x1C, "8"}, {0x1D, "-8"}}},
        {fxu_enc_crop_h, "3", {{0x1A, "-3"}, {0x1B, "3"}}},
        {fxu_enc_crop_v, "-3", {{0x1C, "3"}, {0x1D, "-3"}}},
        {fxu_enc_short_cornpin_allposx, "2", {{0x210, "-2"}, {0x212, "2"}, {0x214, "-2"}, {0x216, "2"}}},
        {fxu_enc_short_cornpin_allposy, "-2", {{0x211, "2"}, {0x213, "2"}, {0x215, "-2"}, {0x217, "-2"}}},
        {fxu_enc_type_mode_transitionh, "-4", {{0xE0, "-4"}, {0xEB, "-4"}}},
        {fxu_enc_type_mode_transitionv, "4", {{0xE1, "4"}, {0xEC, "4"}}},
    };
    for (const auto& c : cases) {
        Out o = call(c.enc, 0x50, 0x00, 104, CMD_PUT, c.value);
        EXPECT_EQ(o.result, 0) << c.value;
        // One message a routed unit (units 1 and 2) for each item, in list order.
        ASSERT_EQ(o.msgs.size(), 2 * c.items.size()) << c.value;
        for (size_t i = 0; i < c.items.size(); ++i)
            for (int u = 0; u < 2; ++u) {
                const Bytes& m = o.msgs[2 * i + u];
                EXPECT_EQ(m[0], 3 + u);
                EXPECT_EQ(m[2], 6);          // head and two data bytes
                EXPECT_EQ(m[4], 0xD0);       // the write bit
                EXPECT_EQ(cmd2Of(m), c.items[i].first);
                EXPECT_EQ(wordOf(m), word(c.items[i].second, 104, c.items[i].first)) << c.value << " item " << i;
            }
    }
}

TEST_F(FxuCrop, ValuesTheItemsCannotTakeSendNothing)
{
    for (const char* v : {"abc", "diff", "diff-3", "diff5", "", "99999"}) {
        Out o = call(fxu_enc_crop_all, 0x50, 0x00, 104, CMD_PUT, v);
        // The last item (bottom, signed "-") refuses all of them.
        EXPECT_EQ(o.result, -1) << v;
        EXPECT_TRUE(o.msgs.empty()) << v;
    }
    // Through the tree: the crop rows are there and "diff" and "abc" reach no unit.
    EXPECT_TRUE(send("put FXU@Edge@Border/Crop@Crop@All#abc").empty());
    EXPECT_TRUE(send("put FXU@Edge@Border/Crop@Crop@All#diff").empty());
    EXPECT_EQ(send("put FXU@Edge@Border/Crop@Crop@H#1").size(), 4u);
    EXPECT_EQ(send("put FXU@Edge@Border/Crop@Crop@V#1").size(), 4u);
}

TEST_F(FxuCrop, LongValuesAreCutToNineteenCharacters)
{
    // 25 characters: the first 19 are the number 1.000000000000000 and some zeros.
    const char* longText = "1.0000000000000000009999";
    const std::string first19 = std::string(longText).substr(0, 19);
    Out o = call(fxu_enc_type_mode_transitionh, 0x50, 0x00, 76, CMD_PUT, longText);
    ASSERT_EQ(o.msgs.size(), 4u);
    EXPECT_EQ(wordOf(o.msgs[0]), word(first19.c_str(), 76, 0xE0));
    EXPECT_NE(word(first19.c_str(), 76, 0xE0), word("1.1", 76, 0xE0));
    // A signed item adds its "-" to the cut text.
    o = call(fxu_enc_crop_h, 0x50, 0x00, 104, CMD_PUT, "2.000000000000000000000000");
    ASSERT_EQ(o.msgs.size(), 4u);
    EXPECT_EQ(wordOf(o.msgs[0]), word("-2", 104));
}

TEST_F(FxuCrop, OtherCommandIdsOfTheSignedMembers)
{
    struct {
        int id;
        int result;
        Bytes first;
    } cases[] = {
        {CMD_ASSIGN, 0, {3, 8, 4, 1, 0xD1, 0x00, 0x1A}},
        {CMD_DEFAULT, 0, {3, 8, 5, 1, 0xD2, 0x00, 0x1A, 0x00}},
        {CMD_GET, 0, {3, 8, 4, 1, 0x50, 0x00, 0x1A}},
        {CMD_ADD, 0, {3, 8, 4, 1, 0x50, 0x00, 0x1A}},
        {CMD_RAW, -1, {3, 8, 4, 1, 0x50, 0x00, 0x1A}},
        {CMD_UNKNOWN, -1, {3, 8, 4, 1, 0x50, 0x00, 0x1A}},
    };
    for (const auto& c : cases) {
        Out o = call(fxu_enc_crop_all, 0x50, 0x00, 104, c.id, "");
        EXPECT_EQ(o.result, c.result) << c.id;
        ASSERT_EQ(o.msgs.size(), 8u) << c.id;
        EXPECT_EQ(o.msgs[0], c.first) << c.id;
        EXPECT_EQ(cmd2Of(o.msgs[6]), 0x1D) << c.id;
    }
}

TEST_F(FxuCrop, CornerResetIsABareWrite)
{
    Out o = call(fxu_enc_reset_corner, 0x70, 0x68, -1, CMD_PUT, "true");
    EXPECT_EQ(o.result, 0);
    ASSERT_EQ(o.msgs.size(), 2u);
    EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 4, 1, 0xF0, 0x00, 0x68}));
    for (int id : {CMD_GET, CMD_ASSIGN, CMD_DEFAULT, CMD_RAW})
        EXPECT_EQ(call(fxu_enc_reset_corner, 0x70, 0x68, -1, id, "").result, -1) << id;
}

TEST_F(FxuCrop, NonLinearTypeSendsStatusAndPushButton)
{
    const int wave = valentry_find_text(fxuval_nonlinearstatus, "Wave");
    ASSERT_GE(wave, 0);
    Out o = call(fxu_enc_nonlinear, 0xA0, 0x00, -1, CMD_PUT, "Wave");
    EXPECT_EQ(o.result, 0);
    ASSERT_EQ(o.msgs.size(), 4u);
    EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 5, 1, 0xB4, 0x00, 0xA0, (uint8_t)wave}));
    EXPECT_EQ(o.msgs[1], (Bytes{4, 8, 5, 2, 0xB4, 0x00, 0xA0, (uint8_t)wave}));
    EXPECT_EQ(o.msgs[2], (Bytes{3, 8, 5, 1, 0xB2, 0x00, 0xA0, 1}));
    EXPECT_EQ(o.msgs[3], (Bytes{4, 8, 5, 2, 0xB2, 0x00, 0xA0, 1}));
    // "null" and an empty value switch the push button off and send no type.
    for (const char* off : {"null", ""}) {
        o = call(fxu_enc_nonlinear, 0xA0, 0x00, -1, CMD_PUT, off);
        EXPECT_EQ(o.result, 0);
        ASSERT_EQ(o.msgs.size(), 2u) << off;
        EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 5, 1, 0xB2, 0x00, 0xA0, 0})) << off;
    }
    // A name in neither table is refused whole: it would be type 0 with the button off.
    for (const char* bad : {"Wobble", "true", "false", "wave", "Flag "}) {
        o = call(fxu_enc_nonlinear, 0xA0, 0x00, -1, CMD_PUT, bad);
        EXPECT_EQ(o.result, -1) << bad;
        EXPECT_TRUE(o.msgs.empty()) << bad;
    }
    // A read reads both items; default sets both to 0.
    o = call(fxu_enc_nonlinear, 0xA0, 0x00, -1, CMD_GET, "");
    ASSERT_EQ(o.msgs.size(), 4u);
    EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 4, 1, 0x34, 0x00, 0xA0}));
    EXPECT_EQ(o.msgs[2], (Bytes{3, 8, 4, 1, 0x32, 0x00, 0xA0}));
    o = call(fxu_enc_nonlinear, 0xA0, 0x00, -1, CMD_DEFAULT, "");
    ASSERT_EQ(o.msgs.size(), 4u);
    EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 5, 1, 0xB5, 0x00, 0xA0, 0}));
    EXPECT_EQ(call(fxu_enc_nonlinear, 0xA0, 0x00, -1, CMD_RAW, "").result, -1);
}

TEST_F(FxuCrop, NonLinearTypeReadsBackThroughThePushButton)
{
    // The block a subscription keeps: the read of both items, framed.
    Out o = call(fxu_enc_nonlinear, 0xA0, 0x00, -1, CMD_GET, "");
    ClientReqDataQueue_t* blk = (ClientReqDataQueue_t*)calloc(1, sizeof(ClientReqDataQueue_t));
    int at = 0;
    for (const Bytes& m : o.msgs) {
        blk->cmd_array[at] = (uint8_t)(m.size() >> 8);
        blk->cmd_array[at + 1] = (uint8_t)m.size();
        memcpy(blk->cmd_array + at + 2, m.data(), m.size());
        at += 2 + (int)m.size();
    }
    blk->length = (uint16_t)at;
    CmdString_t node = {};
    const uint8_t ripple = (uint8_t)valentry_find_text(fxuval_nonlinearstatus, "Ripple");
    TallyMode = 1;
    unit_notice({3, 8, 5, 1, 0xB4, 0x00, 0xA0, ripple});
    unit_notice({3, 8, 5, 1, 0xB2, 0x00, 0xA0, 1});
    char text[64] = "x";
    EXPECT_EQ(fxu_dec_nonlinear(blk, &node, text, sizeof text), 0);
    EXPECT_STREQ(text, "Ripple");
    unit_notice({3, 8, 5, 1, 0xB2, 0x00, 0xA0, 0});
    EXPECT_EQ(fxu_dec_nonlinear(blk, &node, text, sizeof text), 0);
    EXPECT_STREQ(text, "null");
    // A block holding the status alone has no push button to read.
    blk->length = (uint16_t)(2 + o.msgs[0].size() + 2 + o.msgs[1].size());
    EXPECT_EQ(fxu_dec_nonlinear(blk, &node, text, sizeof text), -1);
    free(blk);
}

TEST_F(FxuCrop, ChannelLevelsOfTheTreeReachTheSameRow)
{
    // Channel bitmap 3: channels 1 and 2, one message each, on every routed unit.
    std::vector<Bytes> got = send("put FXU@3@Edge@Border/Crop@Border@Top#1");
    ASSERT_EQ(got.size(), 4u);
    std::map<int, std::vector<int>> channels;  // by host
    for (const Bytes& m : got) {
        EXPECT_EQ(m[4], 0xD0);
        EXPECT_EQ(cmd2Of(m), 0x03);
        channels[m[0]].push_back(m[3]);
    }
    EXPECT_EQ(channels[3], (std::vector<int>{1, 2}));
    EXPECT_EQ(channels[4], (std::vector<int>{1, 2}));
    // Level 0 is the plain tree; 16 and above are no level, so nothing is sent.
    EXPECT_EQ(send("put FXU@0@Edge@Border/Crop@Crop@All#-5"), send("put FXU@Edge@Border/Crop@Crop@All#-5"));
    EXPECT_TRUE(send("put FXU@16@Edge@Border/Crop@Border@Top#1").empty());
    EXPECT_TRUE(send("put FXU@255@Edge@Border/Crop@Crop@All#1").empty());
}

// The FXU pages send "remove" for paths they did not add (the Wipe Crop and Mask pages without
// a reference channel, the Defocus/Blur modes of a page shown before): another client's
// subscription of the same path keeps its tallies.
TEST_F(FxuCrop, ARemoveOfAPathNeverAddedLeavesTheOtherClientsSubscription)
{
    const std::string pattern = "FXU@Edge@Wipe Crop@Position/Size@Pattern";
    ASSERT_EQ(process_client_command(("add " + pattern).c_str(), 0), 0);
    ASSERT_EQ(process_client_command("add FXU@Video Modify@Defocus/Blur@Blur Mode", 0), 0);
    queued();
    for (const char* line : {"remove FXU@Edge@Wipe Crop@Position/Size@Pattern",
                             "remove FXU@Edge@Wipe Crop@Pattern Select@Pattern",
                             "remove FXU@Video Modify@Defocus/Blur@Blur Mode",
                             "remove FXU@Video Modify@Mask@Position/Size@Pattern"})
        process_client_command(line, 1);
    queued();
    unit_notice({3, 8, 5, 1, 0xB4, 0x00, 0xD8, 91});
    read_tallydata();
    EXPECT_EQ(lines(0), (std::vector<std::string>{pattern + "#304\r\n"}));
    EXPECT_TRUE(lines(1).empty());
    unit_notice({3, 8, 5, 1, 0xB4, 0x00, 0x59, 2});
    read_tallydata();
    std::vector<std::string> got = lines(0);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].rfind("FXU@Video Modify@Defocus/Blur@Blur Mode#", 0), 0u) << got[0];
    // Its own remove ends the subscription.
    process_client_command(("remove " + pattern).c_str(), 0);
    queued();
    unit_notice({3, 8, 5, 1, 0xB4, 0x00, 0xD8, 90});
    read_tallydata();
    EXPECT_TRUE(lines(0).empty());
}

// The items the menu program's mask pattern knobs and FXU page knobs name are rows that reach
// a unit (a path that is no row would be dropped).
TEST_F(FxuCrop, TheMaskPatternKnobsItemsAreRows)
{
    for (const char* item : {"Size", "Soft", "X", "Y", "Pattern"}) {
        const std::string path = std::string("FXU@Video Modify@Mask@Position/Size@") + item;
        EXPECT_EQ(send("get " + path).size(), 2u) << path;
        EXPECT_EQ(send(std::string("get FXU@Video Modify@Mask@Pattern Select@Pattern@") + item).size(), 2u) << item;
    }
    for (const char* path : {"FXU@Edge@Wipe Crop@Pattern Select@Size", "FXU@Edge@Wipe Crop@Pattern Select@Pattern",
                             "FXU@Edge@Color Mix@Mix Pattern Select@Size", "FXU@Edge@Color Mix@Mix Pattern Select@Soft",
                             "FXU@Edge@Color Mix@Mix Pattern Select@Pattern"})
        EXPECT_EQ(send(std::string("get ") + path).size(), 2u) << path;
}

// Every place (cmd1, cmd2) of a single-item row of the "FXU" tree belongs to one item: paths
// that show one item twice (the tree's shared tables and aliases) must agree on its handlers and
// scaling, or a read through one path would show another conversion than a write through the
// other. The non-linear and light/trail parameters are left out: their slots mean what the
// chosen effect type makes them mean, each type with its own scaling.
TEST_F(FxuCrop, EveryPlaceOfTheFxuTreeIsOneItem)
{
    struct Leaf {
        std::string path;
        const CmdArg_t* row;
    };
    std::vector<Leaf> leaves;
    std::vector<const CmdArg_t*> open;
    std::function<void(const CmdArg_t*, const std::string&)> walk = [&](const CmdArg_t* t, const std::string& p) {
        for (const CmdArg_t* o : open)
            if (o == t) return;
        open.push_back(t);
        for (const CmdArg_t* r = t; r && r->name; ++r) {
            // The channel levels repeat the whole tree.
            if (p.empty() && ((r->name[0] >= '0' && r->name[0] <= '9') || strncmp(r->name, "Non Linear", 10) == 0 ||
                              strcmp(r->name, "Light/Trail") == 0))
                continue;
            if (r->enc) leaves.push_back({p + r->name, r});
            if (r->sub) walk(r->sub, p + r->name + "@");
        }
        open.pop_back();
    };
    const CmdArg_t* fxu = nullptr;
    for (const CmdArg_t* r = Topmenu_tbl(); r->name; ++r)
        if (strcmp(r->name, "FXU") == 0) fxu = r->sub;
    ASSERT_NE(fxu, nullptr);
    walk(fxu, "");
    ASSERT_GT(leaves.size(), 500u);
    std::map<std::pair<int, int>, Leaf> taken;
    int single = 0;
    for (const Leaf& l : leaves) {
        const CmdArg_t* r = l.row;
        if (r->enc != fxu_enc_byte_std && r->enc != fxu_enc_short_std && r->enc != fxu_enc_long_std &&
            r->enc != fxu_enc_byte_knob)
            continue;  // members and handlers of their own name their items themselves
        ++single;
        const auto key = std::make_pair(r->cmd1 & 0x7F, (int)r->cmd2);
        auto it = taken.find(key);
        if (it == taken.end()) {
            taken[key] = l;
            continue;
        }
        const CmdArg_t* o = it->second.row;
        EXPECT_TRUE(o->enc == r->enc && o->dec == r->dec && o->scvindex == r->scvindex)
            << l.path << " meets " << it->second.path;
    }
    EXPECT_GT(single, 400);
}

}  // namespace
