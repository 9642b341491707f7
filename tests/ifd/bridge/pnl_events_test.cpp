// The panel's event, address and channel messages: error reports and the second boot, the
// file-transfer and operate-device events with their length checks, the panel log written as
// data, the page switch and effects channel items, the menu panel's address with the network
// commands it runs, and the timeline and editor messages passed on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "bridge/pnl_events.h"
#include "bridge/pnl_items.h"
#include "core/util.h"
#include "core/daemon.h"
#include "core/editor.h"
#include "core/notices.h"
#include "core/sendq.h"
#include "core/timeline.h"
#include "core/wiring.h"
#include "../core/daemon_fixture.h"

namespace {
using Bytes = std::vector<uint8_t>;

// A panel message of aid `aid` with the bytes after the aid, in a record of BRIDGE_MSG_MAX bytes
// (or larger when the message needs it).
Bytes panelMsg(int aid, const Bytes& body)
{
    // The length counts the two aid bytes as well as the body but not the four head bytes, so a
    // body of 5 bytes gives 7.
    int length = (int)body.size() + 2;
    const size_t room = BRIDGE_MSG_MAX;
    // The spare room matters for reads, because the bridge puts its answer into the same record:
    // an empty body still has to take a 255-character text. The zero fill also ends any text that
    // is read back as a C string.
    Bytes m(body.size() + 6 < room ? room : body.size() + 6, 0);
    m[1] = 4;
    // High byte first: a 256-byte body has length 258, stored as 01 02.
    m[2] = (uint8_t)(length >> 8);
    m[3] = (uint8_t)length;
    m[4] = (uint8_t)(aid >> 8);
    m[5] = (uint8_t)aid;
    std::copy(body.begin(), body.end(), m.begin() + 6);
    return m;
}

// What the hooks saw. Each row of seen starts with the action number (2 or 19), followed by the
// arguments, so one list shows both the order of the calls and any call too many.
struct Calls {
    std::vector<std::vector<int>> seen;
    int tally = 0;
    std::vector<int> rebuilds;
};
// Has to be global: the hook lambdas capture nothing and so cannot reach the fixture's members.
Calls gCalls;

// Runs panel messages through the bridge on top of the daemon fixture, with the event hooks
// replaced by recorders. Results show up in three places: gCalls for the hooks, the send queues
// for clients and editors, and the log file under the test root. All of these outlive a message,
// so SetUp starts from known values and TearDown empties the queues and puts the default hooks
// back.
class PnlEvents : public IfdDaemonTest {
protected:
    void SetUp() override
    {
        IfdDaemonTest::SetUp();
        tallybuf_initialize();
        panel_core_items_init();
        gCalls = Calls();
        // Kept for TearDown; the tests need a known 0 here to see the second boot turn it to 1.
        savedBoot_ = Pnl2ndboot;
        Pnl2ndboot = 0;
        // One bit per client: bit 3 makes client 3 the receiver of the status lines that the tests
        // take with TakeClientLines(3).
        StatusReport_cid = 1u << 3;
        gPnlEventHooks.operatedevice_status = [](int d, int t) {
            gCalls.seen.push_back({2, d, t});
            return 0;
        };
        // Records the block number and the byte count but not the data, so a test can tell how
        // many bytes the decoder found in the message.
        gPnlEventHooks.fileupload_block = [](int b, int n, const uint8_t*) {
            gCalls.seen.push_back({19, b, n});
            return 0;
        };
        gPnlEventHooks.timelinecmd_tally = [](const uint8_t*) {
            ++gCalls.tally;
            return 0;
        };
        gPnlEventHooks.fxuch_assign_tally = [](int flag) { gCalls.rebuilds.push_back(flag); };
    }
    void TearDown() override
    {
        pnl_reset_event_hooks();
        StatusReport_cid = 0;
        Pnl2ndboot = savedBoot_;
        timeline_reset();
        PIEbitmap = 0;
        // The client bitmaps have 32 bits, one queue each. A line left in a queue would be counted
        // by the next test that looks at the same client.
        for (int i = 0; i < 32; ++i) {
            remove_all_client_sendqueue(i);
            remove_all_binclient_sendqueue(i);
            remove_all_pie_sendqueue(i);
        }
        panel_core_items_init();
        ifd_reset_hooks();
    }
    // Takes the message by value, so the bridge works on a copy and the caller's record stays as
    // built. A test that needs the answer of a read must call the bridge itself with its own
    // record.
    static int write(Bytes m) { return panel_bridgefunc_bufaccess(WR_DATA, m.data()); }
    std::string log() const
    {
        std::ifstream in(root.at("/var/log2/Tessind.log"));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    int savedBoot_ = 0;
};

TEST_F(PnlEvents, ErrorCodeZeroIsTheSecondBootAndEveryCodeIsReported)
{
    // Code 5 is reported but leaves the boot flag alone; only the zero code that follows sets it.
    // Both produce a line for the client.
    EXPECT_EQ(write(panelMsg(7, {0x00, 0x05})), 0);
    EXPECT_EQ(Pnl2ndboot, 0);
    EXPECT_EQ(write(panelMsg(7, {0x00, 0x00})), 0);
    EXPECT_EQ(Pnl2ndboot, 1);
    EXPECT_EQ(TakeClientLines(3), (std::vector<std::string>{"WARNING@Panel Error Status#0005\r\n",
                                                           "WARNING@Panel Error Status#0000\r\n"}));
    // The code takes two bytes. With one byte the message is refused before any line is queued.
    EXPECT_EQ(write(panelMsg(7, {0x00})), -1) << "no code";
    EXPECT_TRUE(TakeClientLines(3).empty());
}

TEST_F(PnlEvents, OperateDeviceProgressAndFileProcessProgress)
{
    EXPECT_EQ(write(panelMsg(6, {2, 0, 0, 3, 10})), 0);
    EXPECT_EQ(gCalls.seen, (std::vector<std::vector<int>>{{2, 3, 10}}));
    // The two 16-bit values are sent high byte first and printed as four hex digits each: 00 12
    // becomes 0012 and 00 FF becomes 00FF.
    EXPECT_EQ(write(panelMsg(6, {3, 0x00, 0x12, 0x00, 0xFF})), 0);
    EXPECT_EQ(TakeClientLines(3),
              (std::vector<std::string>{"INFORMATION@PNL File Process Progress#0012,00FF\r\n"}));
    // The bytes each action reads must be there.
    EXPECT_EQ(write(panelMsg(6, {2, 0, 0, 3})), -1);
    EXPECT_EQ(write(panelMsg(6, {3, 0x00, 0x12})), -1);
    // Still the one call from the first message: a message that is too short must be refused
    // before the hook runs.
    EXPECT_EQ(gCalls.seen.size(), 1u);
    EXPECT_TRUE(TakeClientLines(3).empty());
}

TEST_F(PnlEvents, UnknownActionsAndOtherModesAreRefused)
{
    log_set_loglevel(0);
    const struct {
        int aid;
        Bytes body;
    } unknown[] = {{1, {0x55, 0}}, {6, {0x55, 0}}, {21, {0x55, 0}}};
    for (const auto& c : unknown)
        EXPECT_EQ(write(panelMsg(c.aid, c.body)), -1) << c.aid;
    // The log prints the action in decimal, so 0x55 appears as 85.
    EXPECT_NE(log().find("panel_dec_operatedevice: no support for action parameter = 85."),
              std::string::npos);
    // These aids accept writes only. Each of the four other modes must end in -1, whichever aid
    // carries it.
    for (int aid : {1, 6, 7, 16, 21, 0x1000, 0xF000})
        for (int mode : {RD_DATA, WR_INQUIREBIT_ON, ADD_REFCOUNT, WR_PIEINQUIRY_ON}) {
            Bytes m = panelMsg(aid, {1, 0, 0, 0, 0, 0, 0});
            EXPECT_EQ(panel_bridgefunc_bufaccess(mode, m.data()), -1) << aid << " " << mode;
        }
    EXPECT_NE(log().find("panel_dec_filexfer: no support for mode = 7."), std::string::npos);
    EXPECT_EQ(Pnl2ndboot, 0);
    log_set_loglevel(2);
}

TEST_F(PnlEvents, UploadBlockDataNeverPassesTheMessage)
{
    // The count handed to the hook is what remains after the action and the two block number
    // bytes: here block 2 with 3 bytes. A block without data is still passed on, with count 0, but
    // half a block number is refused.
    EXPECT_EQ(write(panelMsg(1, {19, 0x00, 0x02, 'a', 'b', 'c'})), 0);
    EXPECT_EQ(write(panelMsg(1, {19, 0x00, 0x03})), 0);
    EXPECT_EQ(write(panelMsg(1, {19, 0x00})), -1);
    EXPECT_EQ(gCalls.seen, (std::vector<std::vector<int>>{{19, 2, 3}, {19, 3, 0}}));
    // Nothing in hand: the default answers of the transfer steps.
    pnl_reset_event_hooks();
    EXPECT_EQ(write(panelMsg(1, {1, 0})), -1);
    EXPECT_EQ(write(panelMsg(21, {1, 4})), -1);
}

TEST_F(PnlEvents, PanelLogTextIsDataAndIsCutToItsBuffer)
{
    auto logMsg = [](const std::string& text) {
        Bytes body = {0x00, 0x00, 0x01, 0x2C, 3};  // module 300, level 3
        body.insert(body.end(), text.begin(), text.end());
        return panelMsg(16, body);
    };
    // The panel's text must never serve as a format string: %s and %n would then take arguments
    // that do not exist. Finding them unchanged in the log shows that they were treated as plain
    // characters.
    EXPECT_EQ(write(logMsg("disk %s%n full")), 0);
    EXPECT_NE(log().find("disk %s%n full"), std::string::npos);
    EXPECT_EQ(write(logMsg("")), 0);
    std::string big(3000, 'x');
    // The digits cover offsets 2040 to 2049, so the cut falls among them: the last character kept,
    // at offset 2046, is 6, and the 7 after it must be missing.
    big.replace(2040, 10, "0123456789");
    EXPECT_EQ(write(logMsg(big)), 0);
    const std::string l = log();
    EXPECT_NE(l.find(big.substr(0, 2047)), std::string::npos);
    EXPECT_EQ(l.find(big.substr(0, 2048)), std::string::npos) << "cut to 2047 bytes and the zero";
    EXPECT_EQ(write(panelMsg(16, {0, 0, 1})), -1) << "no level";
}

TEST_F(PnlEvents, PageSwitchTextIsKeptAndReadBack)
{
    const std::string text = "Engineering Setup 01";  // 20 characters
    Bytes body(text.begin(), text.end());
    EXPECT_GE(write(panelMsg(5, body)), 0);
    // A read sends only the aid; the bridge then fills in the text and sets the length, here 22
    // for the aid and 20 characters.
    Bytes rec = panelMsg(5, {});
    EXPECT_GE(panel_bridgefunc_bufaccess(RD_DATA, rec.data()), 0);
    EXPECT_EQ(rec[2] << 8 | rec[3], 2 + 20);
    EXPECT_EQ(std::string((const char*)rec.data() + 6), text);
    // 256 bytes do not fit: refused, the item as it was; 255 do.
    EXPECT_EQ(write(panelMsg(5, Bytes(256, 'y'))), -1);
    rec = panelMsg(5, {});
    panel_bridgefunc_bufaccess(RD_DATA, rec.data());
    EXPECT_EQ(std::string((const char*)rec.data() + 6), text);
    EXPECT_GE(write(panelMsg(5, Bytes(255, 'z'))), 0);
    rec = panelMsg(5, {});
    panel_bridgefunc_bufaccess(RD_DATA, rec.data());
    EXPECT_EQ(std::string((const char*)rec.data() + 6), std::string(255, 'z'));
}

TEST_F(PnlEvents, ChannelChangesNotifyOnceAndQueriesChangeNothing)
{
    // In the first byte, bit 7 asks for a change and the low bit picks the kind, so 0x81 changes
    // kind 1. The four bytes after it are the new words.
    const Bytes ref = {0x81, 0x12, 0x00, 0x00, 0x34};
    EXPECT_GE(write(panelMsg(8, ref)), 0);
    EXPECT_GE(write(panelMsg(8, ref)), 0);
    // The second write carries the same words, so it succeeds without another rebuild. The
    // recorded 1 is the kind that changed.
    EXPECT_EQ(gCalls.rebuilds, (std::vector<int>{1}));
    EXPECT_GE(write(panelMsg(8, {0x00, 0x00, 0x07, 0x00, 0x08})), 0);  // selected, no bit 7
    EXPECT_EQ(gCalls.rebuilds, (std::vector<int>{1}));
    Bytes rec = panelMsg(8, {0x00});
    EXPECT_GE(panel_bridgefunc_bufaccess(RD_DATA, rec.data()), 0);
    // Still zero: the write without bit 7 was accepted but stored nothing. The words start at
    // offset 7, behind the six bytes of head and aid and the kind byte.
    EXPECT_EQ(Bytes(rec.begin() + 7, rec.begin() + 11), (Bytes{0, 0, 0, 0}));
    EXPECT_GE(write(panelMsg(8, {0x80, 0x00, 0x07, 0x00, 0x08})), 0);
    EXPECT_EQ(gCalls.rebuilds, (std::vector<int>{1, 0}));
    rec = panelMsg(8, {0x01});
    EXPECT_GE(panel_bridgefunc_bufaccess(RD_DATA, rec.data()), 0);
    EXPECT_EQ(Bytes(rec.begin() + 7, rec.begin() + 11), (Bytes{0x12, 0x00, 0x00, 0x34}));
    // Two aid bytes, one kind byte and four bytes of words.
    EXPECT_EQ(rec[2] << 8 | rec[3], 7);
    uint8_t ch = 0;
    EXPECT_EQ(panel_bridgefunc_get_fxurefch(4, &ch), 0);
    // Kind 1 ends in 0x34, whose bits 4-7 are 3; in kind 0, 00 07 00 08, these bits are 0 in every
    // byte. Together they give 0x03.
    EXPECT_EQ(ch, 0x03) << "host 4: bits 4-7 of the local word, and of the global word";
    // The four words must be there for a write; a read needs its kind.
    EXPECT_EQ(write(panelMsg(8, {0x81})), -1);
    EXPECT_EQ(write(panelMsg(8, {0x81, 0x12, 0x00, 0x00})), -1);
    rec = panelMsg(8, {});
    EXPECT_EQ(panel_bridgefunc_bufaccess(RD_DATA, rec.data()), -1);
    EXPECT_EQ(gCalls.rebuilds.size(), 2u);
}

TEST_F(PnlEvents, AddressRunsTheNetworkCommandsWithTheSettings)
{
    // The test root records every command that is run; only the interface and route commands
    // matter here, in the order they were issued.
    auto network = [this] {
        std::vector<std::string> out;
        for (const std::string& c : root.calls())
            if (c.rfind("ifconfig ", 0) == 0 || c.rfind("route ", 0) == 0)
                out.push_back(c);
        return out;
    };
    EXPECT_EQ(write(panelMsg(9, {10, 1, 0})), -1) << "length 5";
    EXPECT_TRUE(network().empty());
    ifd_strncpy(InitInfo.ControlNetGateway, "10.1.0.254", sizeof InitInfo.ControlNetGateway);
    ifd_strncpy(InitInfo.ControlNetNetmask, "255.255.0.0;reboot", sizeof InitInfo.ControlNetNetmask);
    EXPECT_GE(write(panelMsg(9, {10, 1, 0, 7})), 0);
    EXPECT_EQ(network(), (std::vector<std::string>{
                             "ifconfig eth1 10.1.0.7 broadcast 10.1.0.255 netmask 255.255.255.0",
                             "route add default gw 10.1.0.254"}));
    EXPECT_NE(log().find("setting ControlNetNetmask [255.255.0.0;reboot] is not an IPv4 address"),
              std::string::npos);
    Bytes rec = panelMsg(9, {});
    EXPECT_GE(panel_bridgefunc_bufaccess(RD_DATA, rec.data()), 0);
    EXPECT_EQ(Bytes(rec.begin() + 6, rec.begin() + 10), (Bytes{10, 1, 0, 7}));
}

TEST_F(PnlEvents, TimelineCodesReachTheRegisterCachesAndTheClients)
{
    // Two subscriptions for client 2 that differ only in the sixth byte, the timeline code: 32 in
    // one and 7 in the other.
    const uint8_t sub32[] = {5, 0, 1, 0xAA, 0, 32, 0}, sub7[] = {5, 0, 1, 0xAA, 0, 7, 0};
    add_to_bindmb(sub32, 2);
    add_to_bindmb(sub7, 2);
    EXPECT_EQ(write(panelMsg(0x1000, {32, 0, 1, 2})), 0);
    EXPECT_EQ(gCalls.tally, 1);
    // Code 7 goes to the client but not to the tally hook, so the count stays at 1 while the queue
    // grows to two frames.
    EXPECT_EQ(write(panelMsg(0x1000, {7, 0, 1})), 0);
    EXPECT_EQ(gCalls.tally, 1);
    int frames = 0;
    for (SendQueueNode* n = BinClientsendqueue[2].head; n; n = n->next)
        ++frames;
    EXPECT_EQ(frames, 2);
}

TEST_F(PnlEvents, EditorMessagesReachTheEditors)
{
    // Bit 5 marks editor 5 as connected, so its queue is the one to look at.
    PIEbitmap = 1u << 5;
    Bytes m = panelMsg(0xF000, {0x12, 0x34});
    EXPECT_EQ(write(m), 0);
    ASSERT_NE(PIEsendqueue[5].head, nullptr);
    // The frame is a two-byte length, 8, followed by the panel message unchanged: head 00 04,
    // length 00 04, aid F0 00 and the two body bytes.
    EXPECT_EQ(Bytes(PIEsendqueue[5].head->data, PIEsendqueue[5].head->data + PIEsendqueue[5].head->length),
              (Bytes{0, 8, 0, 4, 0, 4, 0xF0, 0x00, 0x12, 0x34}));
}
}  // namespace
