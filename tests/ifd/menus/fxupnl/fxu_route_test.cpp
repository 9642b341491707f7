// Where effects-unit messages go: the bytes the parser queues for the processors in each
// operation mode, for the host prefix and channel levels, the per-command unit and channel
// rules, and the unit and channel the decoders read back.
#include "menus/fxupnl/fxu_route.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ifd/menus/fxupnl/fxu_fixture.h"
#include "menus/fxupnl/fxu_header.h"
#include "menus/fxupnl/fxu_std.h"
#include "core/log.h"
#include "support/procs.h"
#include "support/testroot.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A byte on/off item and a 16-bit position item of the border.
const char* const kBorder = "FXU@Edge@Border/Crop@Border";
const char* const kTop = "FXU@Edge@Border/Crop@Border@Top";

Bytes border_true(int host, int ch) { return {(uint8_t)host, 8, 5, (uint8_t)ch, 0xB2, 0x00, 0x12, 0x01}; }

class FxuRoute : public FxuQueueTest {
protected:
    void SetUp() override
    {
        FxuQueueTest::SetUp();
        // Unit 1 selects channel 1, unit 2 channel 2, unit 3 channel 1, unit 4 channel 4.
        selected(0x00008121);
    }
};

TEST_F(FxuRoute, PlainPutInEachMode)
{
    struct Case {
        const char* what;
        int mode;
        int conn;  // bit 0 FXU1, bit 1 FXU3, -1 no record
        std::vector<Bytes> want;
    } cases[] = {
        {"single proc", kSingleProc, 1, {border_true(3, 1), border_true(4, 2)}},
        {"single simul", kSingleSimul, 3, {border_true(3, 1), border_true(4, 2)}},
        {"dual proc", kDualProc, 3, {border_true(3, 1), border_true(4, 2)}},
        {"single proc 3G", kSingle3G, 1, {border_true(3, 1), border_true(4, 2)}},
        {"dual simul, FXU1 and FXU3", kDualSimul, 3, {border_true(129, 1), border_true(130, 2)}},
        {"dual simul, FXU1 only", kDualSimul, 1, {border_true(3, 1), border_true(4, 2)}},
        // Units 3 and 4 narrow by the selected channels of the pair's units 1 and 2.
        {"dual simul, FXU3 only", kDualSimul, 2, {border_true(5, 1), border_true(6, 2)}},
        {"dual simul, neither", kDualSimul, 0, {}},
        {"dual simul, no record", kDualSimul, -1, {border_true(3, 1), border_true(4, 2)}},
    };
    for (const Case& c : cases) {
        menu_encdec_init();
        mode(c.mode);
        if (c.conn >= 0) connection(c.conn & 1, c.conn & 2);
        EXPECT_EQ(send(std::string("put ") + kBorder + "#true"), c.want) << c.what;
    }
}

TEST_F(FxuRoute, HostPrefixSendsOneMessageAUnitWithoutPartners)
{
    // "5@" is the host mask 5: units 1 and 3, each narrowed by its own selected channel.
    EXPECT_EQ(send(std::string("put 5@") + kBorder + "#true"), (std::vector<Bytes>{border_true(3, 1), border_true(5, 1)}));
    EXPECT_EQ(send(std::string("put 8@") + kBorder + "#true"), (std::vector<Bytes>{border_true(6, 8)}));
}

TEST_F(FxuRoute, ChannelLevelSendsOneMessageAChannel)
{
    EXPECT_EQ(send(std::string("put FXU@3@") + (kBorder + 4) + "#true"),
              (std::vector<Bytes>{border_true(3, 1), border_true(3, 2), border_true(4, 1), border_true(4, 2)}));
    // "0" is the plain root.
    EXPECT_EQ(send(std::string("put FXU@0@") + (kBorder + 4) + "#true"),
              (std::vector<Bytes>{border_true(3, 1), border_true(4, 2)}));
}

TEST_F(FxuRoute, AllRowSendsEveryIdForBothUnitsIdById)
{
    std::vector<Bytes> got = send("put FXU@Edge@Border/Crop@Border@All#0");
    ASSERT_EQ(got.size(), 8u);
    const int ids[] = {1, 2, 3, 4};
    for (int i = 0; i < 8; ++i) {
        const Bytes& m = got[(size_t)i];
        ASSERT_EQ(m.size(), 9u);
        EXPECT_EQ(m[0], i % 2 ? 4 : 3) << i;
        EXPECT_EQ(m[3], i % 2 ? 2 : 1) << i;
        EXPECT_EQ(m[4], 0xD0) << i;
        EXPECT_EQ((m[5] << 8 | m[6]), ids[i / 2]) << i;
    }
}

TEST_F(FxuRoute, ChannelZeroNeverReachesALink)
{
    // Unit 2 has no selected channel: its copy carries channel 0 and is dropped.
    selected(0x00000001);
    EXPECT_EQ(send(std::string("put ") + kBorder + "#true"), (std::vector<Bytes>{border_true(3, 1)}));
    selected(0);
    EXPECT_TRUE(send(std::string("put ") + kBorder + "#true").empty());
}

TEST_F(FxuRoute, FittingARequestToThePanelsChannel)
{
    struct {
        uint8_t p, r, want;
    } cases[] = {
        {0x02, 0x0F, 0x02}, {0x20, 0x0F, 0x02}, {0x00, 0x0F, 0x00}, {0x20, 0xF0, 0x20},
        {0x02, 0xF0, 0x20}, {0x00, 0x00, 0x00}, {0x21, 0xFF, 0x21}, {0x02, 0xFF, 0x22},
        {0x20, 0xFF, 0x22}, {0x00, 0xFF, 0xFF},
    };
    for (auto c : cases)
        EXPECT_EQ(fxu_fit_channel(c.p, c.r), c.want) << std::hex << (int)c.p << " " << (int)c.r;
    uint8_t h = 0, ch = 0x0F;
    reference(0x00000040);  // unit 2, channel 3
    fxu_get_host_and_refch(&h, &ch);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(ch, 0x04);
    reference(0);
    ch = 0x0F;
    fxu_get_host_and_refch(&h, &ch);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(ch, 0x0F);
}

// A request of one row by hand, with the routing fields a row's common word gives.
struct Req {
    ClientReqData_t req;
    CmdArg_t row;
    CmdData_t* chain = nullptr;
    Req(int cmd1, int cmd2, int cmdid, uint16_t sendcm, uint16_t sendhost, int arg1, int ea = 0,
        const char* value = "")
    {
        memset(&req, 0, sizeof req);
        memset(&row, 0, sizeof row);
        row.cmd1 = (uint16_t)cmd1;
        row.cmd2 = (uint16_t)cmd2;
        row.scvindex = -1;
        req.cmdargp = &row;
        req.cmdid = cmdid;
        req.fxu_sendcm = sendcm;
        req.sendhostinfo = sendhost;
        req.num_arg1 = (uint16_t)arg1;
        req.ea = (uint8_t)ea;
        snprintf(req.value, sizeof req.value, "%s", value);
        CmdData_t* n = cmddata_append(&chain);
        fxu_pack_fxuheader_nohostcm(&req, n);
    }
    ~Req() { cmddata_free(chain); }
    // (host, channel) of every node after routing.
    std::vector<std::pair<int, int>> route(const void* hostarg = nullptr, const void* charg = nullptr)
    {
        fxu_update_cmddata_hostcm(&req, chain, hostarg, charg);
        std::vector<std::pair<int, int>> out;
        for (CmdData_t* n = chain; n; n = n->next) out.emplace_back(n->data[0], n->data[3]);
        return out;
    }
};

using HostCh = std::vector<std::pair<int, int>>;

TEST_F(FxuRoute, PerCommandUnitAndChannel)
{
    // Combine status rows: channel and unit per command (flags 0x42).
    EXPECT_EQ(Req(0x32, 0x50, CMD_PUT, 0x200, 0x4000, 4).route(), (HostCh{{4, 1}}));  // Ch5
    EXPECT_EQ(Req(0x32, 0x50, CMD_PUT, 0x200, 0x4000, 1).route(), (HostCh{{3, 2}}));  // Ch2
    // Global Effect shadow of Ch5-Ch8 (ea 1) goes to the second unit.
    EXPECT_EQ(Req(0x32, 0x18, CMD_PUT, 0x200, 0x4000, 1, 1).route(), (HostCh{{4, 1}}));
    EXPECT_EQ(Req(0x32, 0x18, CMD_PUT, 0x200, 0x4000, 1, 0).route(), (HostCh{{3, 1}}));
    // Channel fixed: channel 1 without a low byte.
    EXPECT_EQ(Req(0x02, 0x09, CMD_PUT, 0x100, 0x4000, 4).route(), (HostCh{{4, 1}}));
    // A set-up command of units 3 to 6 with an id that is none of the verbs ends the unit
    // choice: the first unit stays (the encoders refuse such ids anyway).
    EXPECT_EQ(Req(0x0D, 0x02, CMD_RAW, 0x100, 0x4000, 4).route(), (HostCh{{3, 1}}));
    // A region below the effects-unit regions has no channel: nothing is routed.
    int32_t region = 12;
    EXPECT_EQ(Req(0x68, 0x10, CMD_PUT, 0x200, 0, 0).route(nullptr, &region), (HostCh{{0, 0}}));
    region = 14;  // k = 1: channels 2 and 6
    EXPECT_EQ(Req(0x68, 0x10, CMD_PUT, 0x200, 0, 0).route(nullptr, &region), (HostCh{{3, 0x22}, {4, 0x22}}));
}

TEST_F(FxuRoute, CombinerPriorityChannelTexts)
{
    struct {
        const char* text;
        int mask, flag;
    } cases[] = {
        {"Ch1", 1, 0}, {"Ch2", 2, 0}, {"Ch3", 4, 0}, {"Ch4", 8, 0}, {"Ch5", 1, 0}, {"Ch6", 2, 0},
        {"Ch7", 4, 0}, {"Ch8", 8, 0}, {"Ch9", 0x0F, 1}, {"ch1", 0x0F, 1}, {"", 0x0F, 1},
        {"Ch1 ", 0x0F, 1}, {"Ch10", 0x0F, 1},
    };
    for (auto c : cases) {
        Req r(0x34, 0x50, CMD_PUT, 0x200, 0x4000, 1, 0, c.text);
        uint8_t mask = 0;
        EXPECT_EQ(fxu_get_real_sendcm(&mask, &r.req, r.chain, c.text), c.flag) << c.text;
        EXPECT_EQ(mask, c.mask) << c.text;
    }
    // Reads take the whole first group; without a text the group is narrowed.
    Req read(0x34, 0x50, CMD_ADD, 0x200, 0x4000, 1);
    uint8_t mask = 0;
    EXPECT_EQ(fxu_get_real_sendcm(&mask, &read.req, read.chain, nullptr), 0);
    EXPECT_EQ(mask, 0x0F);
    Req put(0x34, 0x50, CMD_PUT, 0x200, 0x4000, 1);
    EXPECT_EQ(fxu_get_real_sendcm(&mask, &put.req, put.chain, nullptr), 1);
}

TEST_F(FxuRoute, DualProcessorCopyOfChannelsSevenAndEightGoesToUnitFour)
{
    mode(kDualProc);
    selected(0x00008121);
    EXPECT_EQ(Req(0x00, 0x03, CMD_PUT, 0x200, 0x4000, 0, 0, "7,8").route()[0].first, 6);
    EXPECT_EQ(Req(0x00, 0x03, CMD_PUT, 0x200, 0x4000, 0, 0, "1,2").route()[0].first, 3);
    EXPECT_EQ(Req(0x00, 0x05, CMD_PUT, 0x200, 0x4000, 0, 0, "5").route()[0].first, 5);
    // A unit chosen per command is recorded for the decoder.
    Req r(0x00, 0x03, CMD_PUT, 0x200, 0x4000, 0, 0, "3,4");
    r.route();
    EXPECT_TRUE(r.req.fxu_sendcm & 0x400);
    EXPECT_EQ(r.chain->data[0], 4);
}

TEST_F(FxuRoute, DecoderReadsTheUnitHoldingTheReferenceChannel)
{
    ASSERT_EQ(process_client_command((std::string("add ") + kBorder).c_str(), 0), 0);
    queued();
    unit_notice(border_true(4, 2));
    // Reference on unit 2, channel 2: unit 2's "true" is shown.
    reference(0x00000020);
    read_tallydata();
    EXPECT_EQ(lines(), (std::vector<std::string>{std::string(kBorder) + "#true\r\n"}));
    // Nothing changed since: nothing more is sent.
    read_tallydata();
    EXPECT_TRUE(lines().empty());
    // No reference channel: unit 1 at the stored channel, which holds false.
    reference(0);
    TallyMode = 1;
    read_tallydata();
    EXPECT_EQ(lines(), (std::vector<std::string>{std::string(kBorder) + "#false\r\n"}));
}

TEST_F(FxuRoute, HostPrefixDecoderReadsItsFirstUnitAtTheReferenceChannel)
{
    const std::string path = std::string("5@") + kBorder;
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 0), 0);
    queued();
    unit_notice(border_true(3, 4));
    reference(0x00000004);  // unit 1, channel 3
    read_tallydata();
    EXPECT_EQ(lines(), (std::vector<std::string>{path + "#true\r\n"}));
    // Without a reference channel the stored channel (unit 1's selected channel 1) is read.
    reference(0);
    TallyMode = 1;
    read_tallydata();
    EXPECT_EQ(lines(), (std::vector<std::string>{path + "#false\r\n"}));
}

TEST_F(FxuRoute, GlobalEffectDecoderReadsTheRoutedUnit)
{
    const std::string path = "Global Effect@Ch5-Ch8@Shadow@Ch1 Shadow";
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 0), 0);
    std::vector<Bytes> reads = queued();
    ASSERT_EQ(reads, (std::vector<Bytes>{{4, 8, 4, 1, 0x32, 0x00, 0x18}}));
    unit_notice({4, 8, 5, 1, 0xB2, 0x00, 0x18, 0x01});
    read_tallydata();
    EXPECT_EQ(lines(), (std::vector<std::string>{path + "#true\r\n"}));
}

TEST_F(FxuRoute, DualProcessorFilterPassesOnlyTheOtherCommandsToClosedUnits)
{
    mode(kDualProc);
    for (uint8_t& s : procstatus_fxu) s = 0;
    // A plain parameter is not a dual-processor command: it leaves for units 1 and 2 anyway.
    EXPECT_EQ(send(std::string("put ") + kBorder + "#true").size(), 2u);
    // A dual-processor command waits for its unit to be open.
    const std::string shadow = "put Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow#true";
    EXPECT_TRUE(send(shadow).empty());
    procstatus_fxu[0] = 1;
    EXPECT_EQ(send(shadow), (std::vector<Bytes>{{3, 8, 5, 1, 0xB2, 0x00, 0x18, 0x01}}));
}

}  // namespace

namespace {
using Bytes = std::vector<uint8_t>;
const char* const kBorderPath = "FXU@Edge@Border/Crop@Border";
Bytes border_read(int host, int ch) { return {(uint8_t)host, 8, 4, (uint8_t)ch, 0x32, 0x00, 0x12}; }

// The references the subscriptions hold on the mirror item that a read addresses (the head the
// counting access reaches last: it counts every unit and channel of the item).
BufHead_t* g_head = nullptr;
int references(Bytes read)
{
    g_head = nullptr;
    gBufHeadSink = [](BufHead_t* h) { g_head = h; };
    fxu_bridgefunc_bufaccess(ADD_REFCOUNT, read.data());
    gBufHeadSink = nullptr;
    fxu_bridgefunc_bufaccess(SUB_REFCOUNT, read.data());
    return g_head ? g_head->refcount : -1;
}
Bytes border_on(int host, int ch) { return {(uint8_t)host, 8, 5, (uint8_t)ch, 0xB2, 0x00, 0x12, 0x01}; }
}  // namespace

TEST_F(FxuRoute, SelectedChannelChangeReadsTheNewChannelsItem)
{
    const std::string path = kBorderPath;
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 0), 0);
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 1), 0);
    std::vector<Bytes> first = queued();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0], border_read(3, 1));
    const int held = references(border_read(3, 1));
    EXPECT_GT(held, 0);
    // Unit 1 turns to channel 3 (its nibble 0x4): the subscription reads channel 3 at once.
    selected(0x00008124);
    std::vector<Bytes> again = queued();
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again[0], border_read(3, 4));
    EXPECT_EQ(subscribe_block_count(), 1);
    // The mirror counts a path's references on the item of every unit and channel alike, so the
    // counts stand as they were: none taken twice, none lost.
    EXPECT_EQ(references(border_read(3, 4)), held);
    EXPECT_EQ(references(border_read(3, 1)), held);
    // The processor's answer for channel 3 reaches both clients.
    unit_notice(border_on(3, 4));
    read_tallydata();
    EXPECT_EQ(lines(0), (std::vector<std::string>{path + "#true\r\n"}));
    EXPECT_EQ(lines(1), (std::vector<std::string>{path + "#true\r\n"}));
    // The old channel is no longer what they read.
    unit_notice(border_on(3, 1));
    read_tallydata();
    EXPECT_TRUE(lines(0).empty());
    // The same selection again rebuilds nothing.
    selected(0x00008124);
    EXPECT_TRUE(queued().empty());
    // Removing both leaves no block behind.
    process_client_command(("remove " + path).c_str(), 0);
    process_client_command(("remove " + path).c_str(), 1);
    EXPECT_EQ(subscribe_block_count(), 0);
    EXPECT_EQ(references(border_read(3, 4)), 0);
    EXPECT_EQ(references(border_read(3, 1)), 0);
}

// A plain row's copy for a unit the panel selected no channel of never leaves: the path says so
// in one log line, however often it is sent, and another path gets its own line.
TEST_F(FxuRoute, CopyWithoutASelectedChannelIsLoggedOnceAPath)
{
    TestRoot root;
    root.layOutBoard();
    unsetenv("LOGLEVEL");
    ASSERT_EQ(log_initialize(), 0);
    const std::string logPath = root.at("/var/log2/Tessind.log");
    auto count = [&](const std::string& text) { return CountInFile(logPath, text); };
    const std::string said = "the panel has selected no channel of unit [2]";
    selected(0x00000001);  // unit 1 channel 1, unit 2 none
    EXPECT_EQ(send(std::string("put ") + kBorderPath + "#true"), (std::vector<Bytes>{border_on(3, 1)}));
    EXPECT_EQ(count("[" + std::string(kBorderPath) + "]: " + said), 1);
    send(std::string("put ") + kBorderPath + "#false");
    send(std::string("add ") + kBorderPath);
    EXPECT_EQ(count(said), 1);
    send(std::string("put ") + kBorderPath + "@Top#10");
    EXPECT_EQ(count("[" + std::string(kBorderPath) + "@Top]: " + said), 1);
    // With a channel for each unit nothing more is said.
    selected(0x00000021);
    send(std::string("put FXU@Edge@Border/Crop@Border@Left#10"));
    EXPECT_EQ(count(said), 2);
    inifile_set_defaults(&InitInfo);
}

// A channel change of either kind assigns the knobs anew, at the channels now selected.
TEST_F(FxuRoute, AChannelChangeAssignsTheKnobsAnew)
{
    memset(&Knobdmb, 0, sizeof Knobdmb);
    auto panel = [] {
        std::vector<Bytes> out;
        for (SendQueueNode* n = Panelsendqueue.head; n; n = n->next) {
            const uint8_t* d = (const uint8_t*)n->data;
            out.emplace_back(d, d + n->length);
        }
        remove_all_panel_sendqueue();
        return out;
    };
    ASSERT_EQ(process_client_command((std::string("assign Knob2#") + kBorderPath + "@Top#").c_str(), 0), 0);
    queued();
    std::vector<Bytes> first = panel();
    ASSERT_EQ(first.size(), 1u);
    selected(0x00008124);
    std::vector<Bytes> again = panel();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(again[0], first[0]) << "unit 1's message is at channel 3 now";
    reference(0x00000001);
    EXPECT_EQ(panel(), again);
    memset(&Knobdmb, 0, sizeof Knobdmb);
}
