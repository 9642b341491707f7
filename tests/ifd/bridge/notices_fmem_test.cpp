// Frame-memory notices from the switchers through the bridge: the line each decoder queues, to
// whom, and the notices it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/notices_fmem.h"
#include "core/notices.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Drives raw switcher messages through qlx_bridgefunc_bufaccess and compares the text lines that
// end up in the client send queues. A test sets bits in the global client masks, builds a message
// with msg, sends it with notice and drains the queues with lines; expect_lines joins those steps
// for a table of cases. Bit n of a mask stands for client n. Masks and queues are globals shared
// by the tests, so the fixture clears the masks on both sides of a test.
class FmemNotices : public SwrQueueTest {
protected:
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        clear_bitmaps();
    }
    void TearDown() override
    {
        // Own state goes back before the base fixture is torn down, the reverse of SetUp.
        // StatusReport_cid is not part of clear_bitmaps, so it is zeroed separately.
        clear_bitmaps();
        StatusReport_cid = 0;
        SwrQueueTest::TearDown();
    }
    static void clear_bitmaps()
    {
        FMemHDDEvent_cid = FMemAutoExtract_cid = FMemFieldInvert_cid = 0;
        FMemFolderMoveStill_cid = FMemAncillaryPlaybackEnable_cid = 0;
    }
    // The notice through the bridge; its result.
    int notice(Bytes m)
    {
        // Pads the message with zeros to a full bridge buffer. Its real length is the count in
        // byte 2, so a cut-short notice is one whose count is small, whatever follows it.
        m.resize(BRIDGE_MSG_MAX);
        return qlx_bridgefunc_bufaccess(WR_DATA, m.data());
    }
    // Every line queued for client cid, then its queue emptied.
    std::vector<std::string> lines(int cid)
    {
        std::vector<std::string> out;
        // A node's text is taken by its length, not up to a zero. The strings are copies, so they
        // outlive the nodes removed next.
        for (const SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next)
            out.emplace_back(n->data, (size_t)n->length);
        remove_all_client_sendqueue(cid);
        return out;
    }
    struct Case {
        Bytes m;
        int cid;
        const char* line;
    };
    // Each notice queues its one line for its client and nothing for any other.
    void expect_lines(const std::vector<Case>& cases)
    {
        for (const auto& c : cases) {
            EXPECT_EQ(notice(c.m), 0) << c.line;
            // This drains the addressed client's queue, so the loop below can expect all 32 queues
            // to be empty, this client's included. A second copy of the line would already fail
            // the size check.
            std::vector<std::string> got = lines(c.cid);
            // Fatal because got[0] needs an element. It returns from this helper, so the remaining
            // cases of the table are skipped.
            ASSERT_EQ(got.size(), 1u) << c.line;
            EXPECT_EQ(got[0], c.line);
            for (int other = 0; other < 32; ++other)
                EXPECT_TRUE(lines(other).empty()) << c.line << " also reached " << other;
        }
    }
    // A switcher message: host, protocol, bc, the address, the data.
    static Bytes msg(uint8_t host, Bytes addr, Bytes data)
    {
        // The count covers address and data but not the three header bytes: three address bytes
        // and two data bytes give 5.
        Bytes m = {host, 3, (uint8_t)(addr.size() + data.size())};
        m.insert(m.end(), addr.begin(), addr.end());
        m.insert(m.end(), data.begin(), data.end());
        return m;
    }
};

// Host 1 shows as "16@" and host 2 as "32@", while Field Invert, Move Still and Ancillary Playback
// Enable have no prefix. Bytes that print negative are signed: 0xFF gives -1 and 0xFE gives -2.
TEST_F(FmemNotices, EachDecoderQueuesItsLineToItsClients)
{
    // A different bit for each mask, so a decoder that consulted the wrong mask would queue its
    // line for the wrong client and fail.
    FMemHDDEvent_cid = 1u << 3;
    FMemAutoExtract_cid = 1u << 4;
    FMemFieldInvert_cid = 1u << 5;
    FMemFolderMoveStill_cid = 1u << 6;
    FMemAncillaryPlaybackEnable_cid = 1u << 7;
    // Backup reports byte 1 when it is set and byte 0 otherwise: {5, 0} gives 5, {5, 2} gives 2.
    // Progress values come high byte first, so 0x01 0x2C is 300 and shows as 1 percent; the Field
    // Invert value comes low byte first, so 0x34 0x12 prints as 0x1234.
    expect_lines({
        {msg(2, {0x20, 0x88, 0x1C}, {5, 0}), 3, "32@Frame Mem@External HDD@Backup#5\r\n"},
        {msg(2, {0x20, 0x88, 0x1C}, {5, 2}), 3, "32@Frame Mem@External HDD@Backup#2\r\n"},
        // formats always report byte 0
        {msg(1, {0x20, 0x88, 0x1E}, {7, 9}), 3, "16@Frame Mem@External HDD@Format#7\r\n"},
        {msg(1, {0x20, 0x88, 0x2E}, {1, 4}), 3,
         "16@Frame Mem@External HDD@15 Partition Format#1\r\n"},
        {msg(1, {0x20, 0x88, 0x2A}, {0, 3}), 3, "16@Frame Mem@External HDD@Restore Append#3\r\n"},
        {msg(1, {0x20, 0x90, 0x49}, {0, 2, 0x01, 0x2C}), 3,
         "16@Frame Mem@External HDD@Progress Backup#2,1,0\r\n"},
        {msg(1, {0x20, 0x90, 0x4A}, {0, 1, 0xFF, 0xFF}), 3,
         "16@Frame Mem@External HDD@Progress Format#1,100,0\r\n"},
        {msg(1, {0x20, 0x90, 0x51}, {0, 1, 0, 0}), 4,
         "16@Frame Mem@Clip@Progress AutoExtract#1,0,0\r\n"},
        {msg(2, {0x20, 0x90, 0x53}, {0, 4, 0x80, 0}), 4,
         "32@Frame Mem@External Device@Progress Restore from DDR/VTR#4,50,0\r\n"},
        {msg(1, {0x20, 0x88, 0x30}, {'C', 'L', 'I', 'P', 'X', 0xFF}), 4,
         "16@Frame Mem@Clip@Auto Extract@Start#CLIPX,-1\r\n"},
        {msg(1, {0x20, 0x88, 0x40}, {1, 0xFE, 3, 4}), 4,
         "16@Frame Mem@External Device@Backup to DDR/VTR#1,-2,3,4\r\n"},
        {msg(1, {0x20, 0x88, 0x43}, {6}), 4,
         "16@Frame Mem@External Device@Restore from DDR/VTR Cancel#6\r\n"},
        {msg(1, {0x20, 0x88, 0x20}, {0, 0, 0x34, 0x12}), 5,
         "Frame Mem@Recall@Field Invert#0x1234\r\n"},
        {msg(2, {0x14, 0x83, 0x22}, {3, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 7}), 6,
         "Frame Mem@Folder@Move Still#1,ABCDEFGHI,7\r\n"},
        {msg(1, {0x15, 0x83, 0x14}, {0, 'M', 'C', 'L', 0, 0, 1}), 7,
         "Frame Mem@Clip@Ancillary Playback Enable#0,MCL,1\r\n"},
    });
}

TEST_F(FmemNotices, ProgressPercentageShowsAStartedRunAsAtLeastOne)
{
    // The values sit on the edges of a rounded-down v * 100 / 65535. 655 gives 0.99 and is lifted
    // to 1, 656 is the first to reach 1 by itself, 1311 the first to reach 2, and 65534 stays at
    // 99, so 100 means the full 65535.
    struct {
        unsigned v;
        int pct;
    } cases[] = {{0, 0}, {1, 1}, {300, 1}, {655, 1}, {656, 1}, {1311, 2}, {32768, 50},
                 {65534, 99}, {65535, 100}};
    for (const auto& c : cases) EXPECT_EQ(fmem_progress_percent(c.v), c.pct) << c.v;
}

TEST_F(FmemNotices, StatusReportNoticesCarryTheHostPrefix)
{
    StatusReport_cid = 1u << 2;
    // Byte 1 prints in decimal and byte 2 as two hex digits, so 7 and 0x41 become "7,41"; the nine
    // characters after them are the name.
    Bytes name = {0, 7, 0x41, 'L', 'O', 'G', 'O', 'N', 'A', 'M', 'E', 'S'};
    EXPECT_GE(notice(msg(1, {0x14, 0x80, 0x81}, name)), 0);
    EXPECT_GE(notice(msg(0x80, {0x14, 0x80, 0x81}, name)), 0);
    // Bytes 2 and 3 form one number, high byte first: 0x01 0x02 prints as 258, after the name
    // although it comes before it in the message.
    Bytes table = {2, 3, 0x01, 0x02, 9, 'C', 'L', 'I', 'P', '1'};
    EXPECT_GE(notice(msg(2, {0x15, 0x80, 0x08}, table)), 0);
    std::vector<std::string> got = lines(2);
    // Fatal, as the three lines are indexed below. They stand in the order the notices were sent.
    ASSERT_EQ(got.size(), 3u);
    // a message for both switchers is one line, without a prefix
    EXPECT_EQ(got[0], "16@Frame Mem@Status@File Name Sense#7,41,LOGONAMES\r\n");
    EXPECT_EQ(got[1], "Frame Mem@Status@File Name Sense#7,41,LOGONAMES\r\n");
    // The table line has no prefix even though it came from host 2 alone.
    EXPECT_EQ(got[2], "Frame Mem@Clip@Internal Table#2,3,CLIP1,258,1\r\n");
}

// A name with a list separator or a control character in any notice that carries one goes as
// "?", so the line keeps its fields; "#" and "@" go as they are.
TEST_F(FmemNotices, NamesKeepTheirLineToItsFields)
{
    StatusReport_cid = 1u << 2;
    FMemAutoExtract_cid = 1u << 4;
    FMemFolderMoveStill_cid = 1u << 6;
    FMemAncillaryPlaybackEnable_cid = 1u << 7;
    expect_lines({
        {msg(1, {0x14, 0x80, 0x81}, {0, 7, 0x01, 'M', 'a', ',', 'b', '0', '0', '0', '1', 0}), 2,
         "16@Frame Mem@Status@File Name Sense#7,01,Ma?b0001\r\n"},
        {msg(1, {0x14, 0x80, 0x81}, {0, 8, 0x01, 'M', '#', '@', 0x09, 0x7F, '0', '0', '0', '2'}), 2,
         "16@Frame Mem@Status@File Name Sense#8,01,M#@??0002\r\n"},
        {msg(2, {0x15, 0x80, 0x08}, {2, 3, 0x01, 0x02, 9, 'C', ',', 'L', '\n', 'P'}), 2,
         "Frame Mem@Clip@Internal Table#2,3,C?L?P,258,1\r\n"},
        {msg(1, {0x20, 0x88, 0x30}, {'C', ',', 'I', '\r', 'X', 3}), 4,
         "16@Frame Mem@Clip@Auto Extract@Start#C?I?X,3\r\n"},
        {msg(2, {0x14, 0x83, 0x22}, {3, 'M', 'a', ',', 'b', 0, 0, 0, 0, 0, 7}), 6,
         "Frame Mem@Folder@Move Still#1,Ma?b,7\r\n"},
        {msg(1, {0x15, 0x83, 0x14}, {0, 'M', ',', 0x01, 0, 0, 1}), 7,
         "Frame Mem@Clip@Ancillary Playback Enable#0,M??,1\r\n"},
    });
}

TEST_F(FmemNotices, BadNoticesQueueNothing)
{
    // Every client is registered for each kind of notice, so a line queued by mistake shows up in
    // some queue instead of being lost for want of a receiver.
    FMemHDDEvent_cid = FMemAutoExtract_cid = FMemFieldInvert_cid = ~0u;
    FMemFolderMoveStill_cid = FMemAncillaryPlaybackEnable_cid = StatusReport_cid = ~0u;
    struct {
        Bytes m;
        const char* why;
    } cases[] = {
        {msg(1, {0x20, 0x88, 0x1C}, {5}), "event cut short"},
        {msg(1, {0x20, 0x90, 0x49}, {0, 1, 0}), "progress cut short"},
        {msg(1, {0x20, 0x88, 0x30}, {'A', 'B', 'C', 'D', 'E'}), "auto extract cut short"},
        {msg(1, {0x20, 0x88, 0x40}, {1, 2, 3}), "DDR/VTR event cut short"},
        {msg(1, {0x20, 0x88, 0x20}, {0, 0, 1}), "field invert cut short"},
        {msg(1, {0x14, 0x83, 0x22}, {1, 'A', 'B'}), "move still cut short"},
        {msg(1, {0x14, 0x83, 0x14}, {1, 'A'}), "ancillary cut short"},
        {msg(1, {0x14, 0x80, 0x81}, {0, 1, 2}), "file name cut short"},
        {msg(1, {0x14, 0x80, 0x08}, {0, 1}), "internal table cut short"},
        {msg(3, {0x20, 0x88, 0x1C}, {5, 0}), "host 3"},
        {msg(0x80, {0x20, 0x88, 0x1C}, {5, 0}), "both hosts on a prefixed line"},
    };
    for (const auto& c : cases) {
        // The result is left unchecked here; the empty queues are what counts.
        notice(c.m);
        for (int cid = 0; cid < 32; ++cid) EXPECT_TRUE(lines(cid).empty()) << c.why;
    }
    // The decoders themselves refuse a short notice.
    uint8_t hdr[16] = {1, 3, 4, 0x20, 0x88, 0x1C, 5};
    uint8_t fl = 0;
    // The length argument counts data bytes from the pointer. An event needs two and gets one,
    // although the buffer itself is longer.
    EXPECT_EQ(qlx_dec_fmem_hddevent(WR_DATA, QlxBuf[0], 0, hdr + 6, &fl, 1), -1);
    // One byte below the 12 data bytes the accepted file name notices above carry.
    EXPECT_EQ(qlx_dec_fmemfilenamesense(WR_DATA, QlxBuf[0], 0, hdr + 6, &fl, 11), -1);
    // cmd2 0x1F lies in no decoder's list; a read is no notice.
    uint8_t val[8] = {0, 0, 0, 0, 0, 0x1F, 5, 0};
    uint8_t flag = 0;
    EXPECT_EQ(qlx_dec_fmem_hddevent(WR_DATA, QlxBuf[0], 0, val + 6, &flag, 2), -1);
    // The decoder looks back from the data pointer: cmd2 is one byte before it and the host six
    // bytes before it. With both now valid, the read mode is what remains to refuse.
    val[5] = 0x1C;
    val[0] = 1;
    EXPECT_EQ(qlx_dec_fmem_hddevent(RD_DATA, QlxBuf[0], 0, val + 6, &flag, 2), -1);
    for (int cid = 0; cid < 32; ++cid) EXPECT_TRUE(lines(cid).empty());
}

TEST_F(FmemNotices, WithNoClientAnEventQueuesNothing)
{
    // Result 0, not -1: a well-formed notice nobody registered for is still accepted.
    EXPECT_EQ(notice(msg(1, {0x20, 0x88, 0x1C}, {5, 0})), 0);
    for (int cid = 0; cid < 32; ++cid) EXPECT_TRUE(lines(cid).empty());
}

TEST_F(FmemNotices, AClosedClientLosesEveryFrameMemoryRegistration)
{
    // 0x18 is clients 3 and 4. Forgetting client 3 must leave 0x10, so client 4 keeps its
    // registrations.
    FMemHDDEvent_cid = FMemAutoExtract_cid = FMemFieldInvert_cid = 0x18;
    FMemFolderMoveStill_cid = FMemAncillaryPlaybackEnable_cid = 0x18;
    notices_forget_client(3);
    for (uint32_t b : {FMemHDDEvent_cid, FMemAutoExtract_cid, FMemFieldInvert_cid,
                       FMemFolderMoveStill_cid, FMemAncillaryPlaybackEnable_cid})
        EXPECT_EQ(b, 0x10u);
}

}  // namespace
