// The plug-in editor link inside the daemon: the item set's rows and their requests, the editor
// frame, the paced all-data notify with its resumable state and its wait for the initial reads,
// the marks that make changes reach every editor and their removal, and the editor slots.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "bridge/pnl_bridge.h"
#include "core/editor.h"
#include "core/initread.h"
#include "core/mirror_hooks.h"
#include "core/pie_items.h"
#include "core/pie_link.h"
#include "core/sendq.h"
#include "core/wiring.h"
#include "daemon_fixture.h"

namespace {
using Bytes = std::vector<uint8_t>;

std::vector<Bytes> take(SendQueue& q)
{
    std::vector<Bytes> out;
    for (SendQueueNode* n = q.head; n; n = n->next)
        out.emplace_back(n->data, n->data + n->length);
    sendq_free_all(&q);
    return out;
}

// The message inside an editor frame.
Bytes inner(const Bytes& frame) { return Bytes(frame.begin() + 10, frame.end()); }

class IfdPieLink : public IfdDaemonTest {
protected:
    void SetUp() override
    {
        IfdDaemonTest::SetUp();
        tallybuf_initialize();
        pie_comm_initialize();
        PIEbitmap = 0;
        savedPnl_ = gInitReadCount_pnl;
        savedQlx_ = gInitReadCount_qlx[0];
        gInitReadCount_pnl = -1;
        gInitReadCount_qlx[0] = -1;
    }
    void TearDown() override
    {
        pie_data_set_inquiry(WR_PIEINQUIRY_OFF);
        for (int i = 0; i < 32; ++i)
            remove_all_pie_sendqueue(i);
        for (int& fd : sock_set.pie_fd)
            if (fd > 0) {
                close(fd);
                fd = 0;
            }
        for (int fd : peers_)
            close(fd);
        PIEbitmap = 0;
        pie_comm_initialize();
        gInitReadCount_pnl = savedPnl_;
        gInitReadCount_qlx[0] = savedQlx_;
        panel_core_items_init();
        recvbuf_initialize();
        ifd_reset_hooks();
    }
    // A connected editor in slot pie on a socket pair (the peer end kept).
    void connectEditor(int pie)
    {
        int sv[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, sv), 0);
        sock_set.pie_fd[pie] = sv[0];
        peers_.push_back(sv[1]);
        PIEbitmap |= 1u << pie;
        pie_comm_status[pie] = PieCommStatus_t{-3, 0, 0};
    }
    static int panelWrite(Bytes m)
    {
        m.resize(BRIDGE_MSG_MAX);
        return panel_bridgefunc_bufaccess(WR_DATA, m.data());
    }
    int32_t savedPnl_ = 0, savedQlx_ = 0;
    std::vector<int> peers_;
};

TEST_F(IfdPieLink, TheItemSetHasItsRowsAndEveryEncoder)
{
    int rows = 0;
    while (pie_inquity_data[rows].type != PIE_TYPE_END)
        ++rows;
    EXPECT_EQ(rows, 33);
    for (int i = 0; i < rows; ++i) {
        const PieInquiryRow_t& r = pie_inquity_data[i];
        EXPECT_TRUE(r.type == PIE_TYPE_PANEL || r.type == PIE_TYPE_SWITCHER) << i;
        ASSERT_NE(r.encoder, nullptr) << i;
        EXPECT_NE(*r.encoder, nullptr) << "row " << i << " has no encoder installed";
        EXPECT_LE(pie_loop_first(r), pie_loop_last(r)) << i;
    }
    EXPECT_EQ(pie_inquity_data[0].aid, 9);
    EXPECT_EQ(pie_inquity_data[32].command, 0x3413);
}

TEST_F(IfdPieLink, RowsExpandIntoTheirRequests)
{
    struct Case {
        int row, v;
        uint16_t cmd1, cmd2, aid, num1, num2;
        const char* value;
        uint8_t ea;
    } cases[] = {
        {0, 0, 0, 0, 9, 0, 0, "", 0},
        {2, 270, 0x2400, 270, 12, 1, 0, "", 0},
        {3, 1, 0x2410, 1, 12, 2, 0, "", 0},
        {4, 50, 0x2500, 50, 12, 0, 0, "", 0},
        {6, 30, 0x3012, 0, 12, 2, 30, "", 0},
        {15, 0, 0x300F, 0, 12, 1, 0, "", 0},
        {16, 0, 0x301F, 0, 12, 2, 0, "", 0},
        {17, 59, 0x1031, 0, 10, 59, 0, "", 0},
        {21, 128, 0x35, 0, 0, 0, 0, "128", 0x20},
        {22, 1, 0x30, 0, 0, 0, 0, "1", 0x20},
        {23, 0, 8, 0, 10, 1, 0, "", 0},
        {24, 0, 8, 0, 10, 0, 0, "", 0},
        {32, 7, 0x3413, 0, 12, 2, 7, "", 0},
    };
    PieRequest r;
    for (const Case& c : cases) {
        const PieInquiryRow_t& row = pie_inquity_data[c.row];
        pie_make_request(row, c.v, 5, &r);
        EXPECT_EQ(r.req.cmdid, 12) << c.row;
        EXPECT_EQ(r.req.cid, 5) << c.row;
        EXPECT_EQ(r.req.pid, row.type) << c.row;
        EXPECT_EQ(r.row.cmd1, c.cmd1) << c.row;
        EXPECT_EQ(r.row.cmd2, c.cmd2) << c.row;
        EXPECT_EQ(r.req.aid, c.aid) << c.row;
        EXPECT_EQ(r.req.num_arg1, c.num1) << c.row;
        EXPECT_EQ(r.req.num_arg2, c.num2) << c.row;
        EXPECT_STREQ(r.req.value, c.value) << c.row;
        EXPECT_EQ(r.req.ea, c.ea) << c.row;
        EXPECT_EQ(r.req.sendhostinfo & 0x2000, row.type == PIE_TYPE_SWITCHER ? 0x2000 : 0) << c.row;
    }
    // Pattern 5 loops over b to c with cmd2 = a.
    EXPECT_EQ(pie_loop_first(pie_inquity_data[22]), 1);
    EXPECT_EQ(pie_loop_last(pie_inquity_data[22]), 128);
}

TEST_F(IfdPieLink, FrameCarriesTheMessageBehindItsHead)
{
    const Bytes msg = {0, 4, 0, 6, 0, 9, 10, 1, 0, 1};
    uint8_t out[64];
    int n = 0;
    ASSERT_EQ(pie_create_piedata(msg.data(), (int)msg.size(), out, &n), 0);
    EXPECT_EQ(Bytes(out, out + n), (Bytes{0x00, 0x12, 0x00, 0x04, 0x00, 0x0E, 0xF0, 0x01, 0x00,
                                          0x0A, 0, 4, 0, 6, 0, 9, 10, 1, 0, 1}));
    // Only connected editors get frames; a slot outside the table is ignored.
    EXPECT_EQ(pie_send_piedata_one(3, msg.data(), (int)msg.size()), -1);
    EXPECT_EQ(pie_send_piedata_one(40, msg.data(), (int)msg.size()), -1);
    EXPECT_EQ(PIEsendqueue[3].head, nullptr);
}

TEST_F(IfdPieLink, NotifyWaitsForTheInitialReadsThenSendsOneFrameAStep)
{
    connectEditor(0);
    panelWrite({0, 4, 0, 6, 0, 9, 10, 1, 0, 1});
    gInitReadCount_pnl = 3;  // the panel's read runs
    for (int i = 0; i < 3; ++i)
        pie_alldata_notify(0);
    EXPECT_EQ(pie_comm_status[0].state, -1);
    EXPECT_EQ(PIEsendqueue[0].head, nullptr);
    gInitReadCount_pnl = -1;
    gInitReadCount_qlx[0] = 0;  // switcher 1's read runs
    pie_alldata_notify(0);
    EXPECT_EQ(PIEsendqueue[0].head, nullptr);
    gInitReadCount_qlx[0] = -2;

    InitInfo.PieProcDataCnt = 1;
    pie_alldata_notify(0);
    auto first = take(PIEsendqueue[0]);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], (Bytes{0x00, 0x12, 0x00, 0x04, 0x00, 0x0E, 0xF0, 0x01, 0x00, 0x0A, 0, 4,
                               0, 6, 0, 9, 10, 1, 0, 1}));
    // Every later step sends one request's frames (one, but the assignment reads give up to
    // five), resuming where the last one stopped, to the end.
    int steps = 0, frames = 1;
    while (pie_comm_status[0].state != -2 && steps < 5000) {
        pie_alldata_notify(0);
        auto got = take(PIEsendqueue[0]);
        EXPECT_LE(got.size(), 5u) << "step " << steps;
        if (got.size() > 1) {
            EXPECT_EQ(inner(got[0])[5], 0x0A) << "only the assignment reads (aid 10) give several";
        }
        frames += (int)got.size();
        ++steps;
    }
    EXPECT_EQ(pie_comm_status[0].state, -2);
    EXPECT_EQ(pie_comm_status[0].row, 0);
    // Panel rows read what the store holds (zeros when never reported); the switcher rows and
    // the assignment rows need a connection record and mirror items this test has not got.
    EXPECT_GE(frames, 1 + 1 + 270 * 2 + 50 + 30 * 16 + 2 + 60 * 3 + 1 + 2);
    pie_alldata_notify(0);
    EXPECT_EQ(PIEsendqueue[0].head, nullptr) << "done means done";
}

TEST_F(IfdPieLink, SeveralFramesAStepWithALargerCount)
{
    connectEditor(4);
    InitInfo.PieProcDataCnt = 7;
    pie_alldata_notify(4);  // ip, video format, five output ports
    EXPECT_EQ(take(PIEsendqueue[4]).size(), 7u);
    EXPECT_EQ(pie_comm_status[4].state, 1);
    EXPECT_EQ(pie_comm_status[4].row, 2);
    EXPECT_EQ(pie_comm_status[4].index, 6);
    pie_alldata_notify(4);
    auto next = take(PIEsendqueue[4]);
    ASSERT_EQ(next.size(), 7u);
    // Port 6 of DCU 1, a pattern-4 panel row: bit 15 of its command set.
    EXPECT_EQ(inner(next[0]), (Bytes{0, 4, 0, 7, 0, 0x0C, 0xA4, 0x00, 0x00, 0x06, 0x00}));
}

TEST_F(IfdPieLink, MarkedPanelItemChangesReachEveryEditorUntilTheLastLeaves)
{
    connectEditor(1);
    connectEditor(2);
    InitInfo.PieProcDataCnt = 2000;
    pie_alldata_notify(1);
    take(PIEsendqueue[1]);
    const Bytes change = {0, 4, 0, 5, 0, 0x0B, 0x80, 0x0E, 0x07};
    panelWrite(change);
    for (int pie : {1, 2}) {
        auto got = take(PIEsendqueue[pie]);
        ASSERT_EQ(got.size(), 1u) << pie;
        EXPECT_EQ(inner(got[0]), change) << pie;
    }
    panelWrite(change);  // the same value again: not a change
    EXPECT_EQ(PIEsendqueue[1].head, nullptr);
    // A set-up byte of the store (aid 10) is forwarded as well.
    const Bytes fmt = {0, 4, 0, 5, 0, 0x0A, 0x90, 0x4D, 0x02};
    panelWrite(fmt);
    EXPECT_EQ(take(PIEsendqueue[2]).size(), 1u);
    take(PIEsendqueue[1]);

    net_drop_pie(&sock_set, 1, "test");
    EXPECT_EQ(PIEbitmap, 1u << 2);
    panelWrite({0, 4, 0, 5, 0, 0x0B, 0x80, 0x0E, 0x08});
    EXPECT_EQ(take(PIEsendqueue[2]).size(), 1u) << "one editor is still there";
    net_drop_pie(&sock_set, 2, "test");
    EXPECT_EQ(PIEbitmap, 0u);
    EXPECT_EQ(pie_comm_status[2].state, -3);
    connectEditor(3);  // connected, but nothing marked any more
    panelWrite({0, 4, 0, 5, 0, 0x0B, 0x80, 0x0E, 0x09});
    panelWrite({0, 4, 0, 5, 0, 0x0A, 0x90, 0x4D, 0x03});
    EXPECT_EQ(PIEsendqueue[3].head, nullptr);
}

// A switcher source-name write as switcher 1 reports it: class, signal number, 16-byte name.
Bytes sourceName(uint8_t cls, int signal, const char* name)
{
    Bytes m(24, 0);
    const uint8_t head[8] = {1, 3, 21, 0x20, 0xB5, cls, (uint8_t)(signal >> 8), (uint8_t)signal};
    std::copy(head, head + 8, m.begin());
    for (size_t i = 0; name[i] && i < 16; ++i)
        m[8 + i] = (uint8_t)name[i];
    return m;
}

int swrAccess(int mode, Bytes m)
{
    m.resize(BRIDGE_MSG_MAX);
    return qlx_bridgefunc_bufaccess(mode, m.data());
}

TEST_F(IfdPieLink, SwitcherRowsSendTheirItemsAndMarkedChangesReachEveryEditor)
{
    // Source 5 is signal 4; source 84 is the re-entry signal 82 (class 1).
    swrAccess(WR_DATA, sourceName(0, 4, "Cam 5"));
    swrAccess(WR_DATA, sourceName(1, 82, "ME1 PVW"));
    swrAccess(WR_DATA, {1, 3, 13, 0x20, 0xB0, 0, 0, 3, 0, 1, 0, 0, 0, 4, 0, 9});
    connectEditor(1);
    connectEditor(2);
    EXPECT_EQ(PIEsendqueue[1].head, nullptr) << "nothing was marked before the notify";
    std::vector<Bytes> names, pairs;
    for (int row : {21, 22})
        for (int v = pie_loop_first(pie_inquity_data[row]); v <= pie_loop_last(pie_inquity_data[row]);
             ++v) {
            PieRequest r;
            pie_make_request(pie_inquity_data[row], v, 1, &r);
            ASSERT_EQ(pie_create_piedata_notify(pie_inquity_data[row], &r.req), 1) << row << " " << v;
            for (const Bytes& f : take(PIEsendqueue[1]))
                (row == 21 ? names : pairs).push_back(inner(f));
        }
    ASSERT_EQ(names.size(), 128u);
    ASSERT_EQ(pairs.size(), 128u);
    // Each in its write form, the name without its terminator, the pair with its record.
    EXPECT_EQ(names[4], (Bytes{1, 3, 10, 0x20, 0xB5, 0, 0, 4, 'C', 'a', 'm', ' ', '5'}));
    EXPECT_EQ(names[83], (Bytes{1, 3, 12, 0x20, 0xB5, 1, 0, 82, 'M', 'E', '1', ' ', 'P', 'V', 'W'}));
    EXPECT_EQ(pairs[2], (Bytes{1, 3, 13, 0x20, 0xB0, 0, 0, 3, 0, 1, 0, 0, 0, 4, 0, 9}));
    EXPECT_EQ(PIEsendqueue[2].head, nullptr) << "the notify goes to its own editor only";
    // Both rows left their items marked (the pair's mark through the count of its read form).
    EXPECT_EQ(swrAccess(RD_PIEINQUIRY, {1, 3, 5, 0x20, 0x35, 0, 0, 4}), BUFHEAD_PIEINQUIRY);
    EXPECT_EQ(swrAccess(RD_PIEINQUIRY, {1, 3, 7, 0x20, 0x30, 0, 0, 3, 0, 1}), BUFHEAD_PIEINQUIRY);

    // Changes of marked items reach both editors, each with its own copy; an unchanged name
    // does not.
    const Bytes renamed = sourceName(0, 4, "Camera 5");
    const Bytes reassigned = {1, 3, 13, 0x20, 0xB0, 0, 0, 3, 0, 1, 0, 0, 0, 5, 0, 9};
    for (const Bytes& change : {renamed, reassigned}) {
        swrAccess(WR_DATA, change);
        for (int pie : {1, 2}) {
            auto got = take(PIEsendqueue[pie]);
            ASSERT_EQ(got.size(), 1u) << pie;
            EXPECT_EQ(inner(got[0]), change) << pie;
        }
    }
    swrAccess(WR_DATA, renamed);
    EXPECT_EQ(PIEsendqueue[1].head, nullptr) << "the same name again is no change";

    // Both leave: the marks of both rows are gone and nothing is forwarded any more.
    net_drop_pie(&sock_set, 1, "test");
    net_drop_pie(&sock_set, 2, "test");
    EXPECT_EQ(swrAccess(RD_PIEINQUIRY, {1, 3, 5, 0x20, 0x35, 0, 0, 4}), 0);
    EXPECT_EQ(swrAccess(RD_PIEINQUIRY, {1, 3, 7, 0x20, 0x30, 0, 0, 3, 0, 1}), 0);
    connectEditor(3);
    swrAccess(WR_DATA, sourceName(0, 4, "Cam 5 again"));
    EXPECT_EQ(PIEsendqueue[3].head, nullptr);
}

TEST_F(IfdPieLink, GpiOutputWordsAreSwappedForTheEditor)
{
    connectEditor(0);
    // Port 3: trigger 1, target 2, five words.
    panelWrite({0, 4, 0, 0x11, 0, 0x0C, 0xA5, 0x00, 3, 1, 2, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66,
                0x77, 0x88, 0x99, 0xAA});
    PieRequest r;
    pie_make_request(pie_inquity_data[4], 3, 0, &r);
    ASSERT_EQ(pie_create_piedata_notify(pie_inquity_data[4], &r.req), 1);
    auto got = take(PIEsendqueue[0]);
    ASSERT_EQ(got.size(), 1u);
    // The mirror keeps the five words in host order and reads them back so; the swap gives the
    // editor the panel's own byte order again.
    EXPECT_EQ(inner(got[0]), (Bytes{0, 4, 0, 0x11, 0, 0x0C, 0xA5, 0x00, 3, 1, 2, 0x11, 0x22, 0x33,
                                    0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA}));
}

TEST_F(IfdPieLink, AnEditorThatNeverReadsIsDropped)
{
    connectEditor(6);
    // More than the hard byte bound stays queued after one write pass.
    Bytes msg(4000, 0x55);
    for (int i = 0; i < CLIENT_SENDQ_HARD_BYTES / 4000 + 1000; ++i)
        ifd_queue_pie_bytes(6, msg.data(), (int)msg.size());
    send_pie_command(&sock_set);
    EXPECT_EQ(PIEbitmap & (1u << 6), 0u);
    EXPECT_EQ(sock_set.pie_fd[6], 0);
    EXPECT_EQ(PIEsendqueue[6].head, nullptr);
}
}  // namespace

// The loop's editor steps look only at the slots of connected editors: none without one, and a
// connected editor's data still goes out.
TEST_F(IfdPieLink, LoopStepsLookOnlyAtConnectedEditors)
{
    fd_set none;
    FD_ZERO(&none);
    uint64_t before = pie_slots_looked();
    pie_recv_step(&sock_set, &none);
    pie_notify_pass();
    EXPECT_EQ(pie_slots_looked(), before);
    connectEditor(9);
    gInitReadCount_pnl = -2;
    gInitReadCount_qlx[0] = -2;
    pie_comm_status[9].state = 0;
    before = pie_slots_looked();
    pie_recv_step(&sock_set, &none);
    pie_notify_pass();
    EXPECT_EQ(pie_slots_looked(), before + 2);
    EXPECT_NE(PIEsendqueue[9].head, nullptr);
}
