// Self-diagnosis notices: value texts, the unit a report reaches, registration and its reads.
#include "menus/info/selfdiag.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bridge/notices_proc.h"
#include "bridge/pnl_bridge.h"
#include "core/net.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Converts into a zeroed buffer and checks that the returned length matches the text. Input that
// gives no text must therefore return 0, not a negative code: type 9 with no data has to yield n =
// 0 and an empty string.
std::string convert(int type, Bytes d)
{
    char out[256] = {};
    int n = message2data_convert(type, d.data(), (int)d.size(), out, sizeof out);
    EXPECT_EQ(n, (int)strlen(out)) << type;
    return out;
}

// SelfDiagnosis_cid holds one client mask per unit: element 0 is the panel, 1 and 2 are the
// switchers, and the effects units follow from 3. Bit n stands for client n, so 1u << 3 is the
// client that take(3) reads.
class SelfDiag : public SwrQueueTest {
protected:
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        memset(SelfDiagnosis_cid, 0, sizeof SelfDiagnosis_cid);
        two_switchers(true, true);
        SysConf[0].host_id[CI_FXU1] = 1;
        SysConf[0].host_id[CI_FXU2] = 2;
        procstatus_fxu[1] = 1;
    }
    void TearDown() override
    {
        memset(SelfDiagnosis_cid, 0, sizeof SelfDiagnosis_cid);
        // Clearing the whole record also undoes the ids that single tests write, such as those of
        // CI_SWR2 and CI_FXU3, not just the ones from SetUp.
        memset(&SysConf[0], 0, sizeof SysConf[0]);
        procstatus_fxu[1] = 0;
        SwrQueueTest::TearDown();
    }
    // Joins the queued nodes of one client into one string, so a notice compares the same however
    // it was split, then empties the queue. Each call thus sees what was sent since the last one,
    // and an empty result means that nothing was.
    std::string take(int cid)
    {
        std::string s;
        for (const SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next)
            s.append(n->data, (size_t)n->length);
        remove_all_client_sendqueue(cid);
        return s;
    }
};

TEST(SelfDiagConvert, EveryFormatAndItsTables)
{
    // An empty want means that the conversion gives no text. Signedness and padding belong to the
    // type: a first byte of 0xFF reads -1 for type 6 but 255 for type 30. Types 10, 16 and 32 get
    // eight bytes, as many as the longest accepted row, so their empty result comes from the type
    // and not from short input.
    const struct {
        int type;
        Bytes d;
        const char* want;
    } cases[] = {
        {1, {0xFE, 0x80, 0x01, 0x2C}, "-2,NG,012C"},
        {1, {0x05, 0xFF, 0x00, 0x01}, "5,EMPTY,0001"},
        {1, {0x05, 0x01, 0x00, 0x01}, ""},  // status A lists no 0x01
        {2, {0xFE, 0xFE, 0x12, 0x34}, "FE,NG(Min),1234"},
        {2, {0x01, 0x80, 0x12, 0x34}, ""},
        {3, {0x81, 0x07, 0x00, 0x10}, "-127,NG,0010"},
        {4, {0x02, 0x8F, 0x00, 0x01, 0x02, 0x03}, "2,EMPTY(NG),00010203"},
        {4, {0x02, 0x8F, 0x00, 0x01, 0x02}, ""},  // one byte short
        {5, {0xA0, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}, "A0,OK,FFFFFFFF"},
        {6, {0xFF, 0xAB, 0xCD}, "-1,ABCD"},
        {7, {0x01, 0x00, 0x01, 0x00, 0x02}, "1,OK,NG,OK,NG"},
        {8, {0x00, 0x00, 0x09}, "OK,OK,NG"},
        {9, {0x00}, "OK"},
        {9, {}, ""},
        {11, {0x01, 0xAB, 0xFF}, "01,AB,FF"},
        {12, {0x01, 0x99, 0x3C, 0xFF, 0x0B, 0xB8}, "DCU1,3C,NG(Max),0BB8"},
        {12, {0x07, 0x99, 0x3C, 0x00, 0x0B, 0xB8}, ",3C,OK,0BB8"},  // unknown port: empty field
        {13, {0x02, 0, 0x0A, 0, 1, 0, 1}, "DCU2,0A,OK,NG,OK,NG"},
        {14, {0x00, 0, 0, 1, 0}, "SCU,OK,NG,OK"},
        {15, {0x00, 0, 3}, "SCU,NG"},
        {17, {0x04, 0x00, 0x02}, "FXU4,0002"},
        {17, {0x05, 0x00, 0x02}, ""},
        {18, {0x02, 0x10, 0x00}, "QLX2,1000"},
        {18, {0x00, 0x10, 0x00}, ""},
        {19, {0x01, 0x00, 0x01}, "DCU1,0001"},
        {19, {0x00, 0x00, 0x01}, ""},
        {20, {0xF6, 0x80, 0x00, 0x2A}, "-10,EMPTY,002A"},
        {20, {0xF6, 0x8F, 0x00, 0x2A}, ""},
        {21, {0x01, 0xFF, 0, 0, 1, 0}, "1,NG,00000100"},
        {22, {0x01, 0x00, 0, 0, 0, 9}, "01,OK,00000009"},
        {23, {0, 1, 0}, "OK,NG,OK"},
        {24, {0, 1, 0, 1}, "OK,NG,OK,NG"},
        {25, {0, 0, 0, 0, 0, 1}, "OK,OK,OK,OK,OK,NG"},
        {26, {0x01, 0, 0xE2, 0, 0x01, 0x02}, "DCU1,-30,OK,0102"},
        {27, {0x00, 0, 0x05, 1, 0, 0, 0, 7}, "SCU,5,NG,00000007"},
        {28, {0x00, 0, 0x05, 0, 0, 0, 0, 7}, "SCU,05,OK,00000007"},
        {29, {0x00, 0, 0xFE}, "SCU,0,FEFF"},
        {29, {0x00, 0, 0x01}, "SCU,0,0100"},
        {30, {0xFF, 0x00}, "255,OK"},
        {31, {0xFF, 0x00, 0x01}, "-1,OK,NG"},
        {10, {0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {16, {0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {32, {0, 0, 0, 0, 0, 0, 0, 0}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(convert(c.type, c.d), c.want) << c.type;
}

TEST_F(SelfDiag, AReportReachesTheUnitItsRecordGives)
{
    SelfDiagnosis_cid[1] = 1u << 3;
    SelfDiagnosis_cid[2] = 1u << 4;
    SysConf[0].host_id[CI_SWR2] = 1;  // switcher 2 is unit 1 in this record
    const uint8_t d[] = {0xFE, 0x80, 0x01, 0x2C};
    // Unit 2 is looked up in the record, which gives id 1, so client 3 in mask 1 gets the notice
    // and the text says SWR1. Client 4 in mask 2 must get nothing.
    EXPECT_EQ(send_selfdiagnosis(1, 2, d, 4), 0);
    EXPECT_EQ(take(3), "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#SWR1,-2,NG,012C\r\n");
    EXPECT_EQ(take(4), "");
    // Effects-unit notices go to host id + 2; panel notices carry no unit name.
    SelfDiagnosis_cid[4] = 1u << 5;
    SelfDiagnosis_cid[0] = 1u << 6;
    const uint8_t u[] = {1, 2, 3};
    // Unit 4 has host id 2 from SetUp; 2 + 2 = 4 selects mask 4 and so client 5, while the text
    // shows the host id itself as FXU2.
    EXPECT_EQ(send_selfdiagnosis(11, 4, u, 3), 0);
    EXPECT_EQ(take(5), "INFORMATION@FXU Self Diagnosis Notice@Utility Status#FXU2,01,02,03\r\n");
    const uint8_t p[] = {0, 0, 1};
    EXPECT_EQ(send_selfdiagnosis(15, 0, p, 3), 0);
    EXPECT_EQ(take(6), "INFORMATION@PNL Self Diagnosis Notice@Board Status#SCU,NG\r\n");
    // A unit the record does not assign has no clients.
    SelfDiagnosis_cid[2] = 1u << 4;
    // Id 0 plus 2 would select mask 2, which is where client 4 is registered: it would receive the
    // notice if an unassigned unit were not caught first. The call still returns 0.
    SysConf[0].host_id[CI_FXU3] = 0;
    EXPECT_EQ(send_selfdiagnosis(11, 5, u, 3), 0);
    EXPECT_EQ(take(4), "");
    // Without a connection record nothing is sent.
    menu_encdec_init();
    EXPECT_EQ(send_selfdiagnosis(1, 1, d, 4), -1);
    EXPECT_EQ(take(3), "");
}

// The third byte of a message counts the bytes after it, and the sixth is the sub-type, which
// selects both the title and the conversion. In the first row the count 7 covers 20 1B 00 FE 80 01
// 2C.
TEST_F(SelfDiag, TheSwitcherDecoderMapsItsSubTypes)
{
    SelfDiagnosis_cid[1] = 1u << 2;
    const struct {
        Bytes msg;
        const char* want;
    } cases[] = {
        {{1, 3, 7, 0x20, 0x1B, 0x00, 0xFE, 0x80, 0x01, 0x2C},
         "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#SWR1,-2,NG,012C\r\n"},
        {{1, 3, 4, 0x20, 0x1B, 0x08, 0x00},
         "INFORMATION@SWR Self Diagnosis Notice@Board Status#SWR1,OK\r\n"},
        {{1, 3, 6, 0x20, 0x1B, 0x0B, 0x02, 0x00, 0x05},
         "INFORMATION@SWR Self Diagnosis Notice@Ethernet Status#SWR1,FXU2,0005\r\n"},
        {{1, 3, 5, 0x20, 0x1B, 0x0C, 0x07, 0x01},
         "INFORMATION@SWR Self Diagnosis Notice@CheckSum Status#SWR1,7,NG\r\n"},
        {{1, 3, 6, 0x20, 0x1B, 0x0D, 0xFF, 0x00, 0x00},
         "INFORMATION@SWR Self Diagnosis Notice@PSU Temperature Status#SWR1,-1,OK,OK\r\n"},
        {{1, 3, 5, 0x20, 0x1B, 0x09, 0x00, 0x00}, ""},         // sub-type 9: no notice
        {{1, 3, 5, 0x20, 0x1B, 0x00, 0xFE, 0x80}, ""},         // too short for its type
        {{1, 3, 7, 0x20, 0x1B, 0x00, 0xFE, 0x33, 0x01, 0x2C}, ""},  // unlisted status
    };
    for (const auto& c : cases) {
        Bytes m = c.msg;
        // The padding puts zeros behind the short row, which would read as -2,NG,0000 if the
        // decoder went by the buffer instead of the count byte.
        m.resize(BRIDGE_MSG_MAX);
        qlx_bridgefunc_bufaccess(WR_DATA, m.data());
        EXPECT_EQ(take(2), c.want) << (int)c.msg[5];
    }
    uint8_t v[4] = {};
    EXPECT_EQ(qlx_dec_selfdiagnosis(RD_DATA, QlxBuf[0], 0, v + 1, nullptr, 3), -1);
}

TEST_F(SelfDiag, ThePanelReportPicksItsNoticeBySelector)
{
    // The hooks are global, so they are saved here and restored at the end. The checks in between
    // use EXPECT, which does not return early and skip the restore.
    const ProcNoticeHooks saved = gProcNoticeHooks;
    gProcNoticeHooks.selfdiagnosis = send_selfdiagnosis;
    SelfDiagnosis_cid[0] = 1u << 7;
    // aid 11, command 0x001B: port, selector, data.
    const struct {
        Bytes data;
        const char* want;
    } cases[] = {
        {{0x00, 0x08, 0x01}, "INFORMATION@PNL Self Diagnosis Notice@Board Status#SCU,NG\r\n"},
        {{0x00, 0x09, 0x01}, ""},  // no notice for selector 9
        {{0x00}, ""},              // no selector
    };
    for (const auto& c : cases) {
        // The length in the fourth byte counts aid, command and data: three data bytes give 4 + 3
        // = 7. It is what tells the one-byte row from its zero padding.
        Bytes m = {0, 4, 0, (uint8_t)(4 + c.data.size()), 0x00, 0x0B, 0x00, 0x1B};
        m.insert(m.end(), c.data.begin(), c.data.end());
        m.resize(BRIDGE_MSG_MAX);
        panel_bridgefunc_bufaccess(WR_DATA, m.data());
        EXPECT_EQ(take(7), c.want) << c.data.size();
    }
    gProcNoticeHooks = saved;
}

TEST_F(SelfDiag, RegisteringSetsTheBitAndAsksTheUnit)
{
    ASSERT_EQ(process_client_command("put Info@Self Diagnosis Notice@SWR1#true", 7), 0);
    EXPECT_EQ(SelfDiagnosis_cid[1], 1u << 7);
    std::vector<Bytes> q = queued();
    ASSERT_EQ(q.size(), 161u);
    EXPECT_EQ(q.front(), (Bytes{1, 3, 4, 0x20, 0x1B, 0, 0}));
    // FXU2 is unit 4: effects unit 2 (host 4) with host id 2.
    process_client_command("set Info@Self Diagnosis Notice@FXU2#true", 7);
    EXPECT_EQ(SelfDiagnosis_cid[4], 1u << 7);
    q = queued();
    ASSERT_EQ(q.size(), 13u);
    EXPECT_EQ(q.front(), (Bytes{4, 8, 4, 0x01, 0x70, 0x00, 0x14}));
    process_client_command("put Info@Self Diagnosis Notice@FXU2#false", 7);
    EXPECT_EQ(SelfDiagnosis_cid[4], 0u);
    EXPECT_TRUE(queued().empty()) << "false only clears the bit";
    // The panel's inquiries are measured by a running byte total, so the test takes the
    // difference: 36 x 13 + 15 x 12 + 2 x 11 = 670 bytes, with 10 bytes of framing around the data
    // of each inquiry.
    long panel = sendpace_panel_bytes();
    process_client_command("put Info@Self Diagnosis Notice@PNL#true", 8);
    EXPECT_EQ(SelfDiagnosis_cid[0], 1u << 8);
    // 36 three-byte and 15 two-byte inquiries and 2 Ethernet ones, each framed.
    EXPECT_EQ(sendpace_panel_bytes() - panel, 36 * 13 + 15 * 12 + 2 * 11);
    // The Ethernet row asks and registers nothing; the hours rows below SWR1 still work.
    process_client_command("put Info@Self Diagnosis Notice@SWR1@Ethernet#true", 9);
    EXPECT_EQ(queued().size(), 4u);
    EXPECT_EQ(SelfDiagnosis_cid[1], 1u << 7);
    process_client_command("put Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#2,10", 9);
    // The text 10 is sent as 0x10, so it is taken as hexadecimal.
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 9, 0x20, 0x9B, 4, 2, 0, 0, 0, 0, 0x10}}));
    // Without a record the bit is still kept, but nothing is asked.
    menu_encdec_init();
    process_client_command("put Info@Self Diagnosis Notice@SWR2#true", 10);
    EXPECT_EQ(SelfDiagnosis_cid[2], 1u << 10);
    EXPECT_TRUE(queued().empty());
}

TEST_F(SelfDiag, AClosedClientLeavesEveryUnit)
{
    // 0x30 registers clients 4 and 5 for each unit. Closing client 4 must clear 0x10 and leave
    // 0x20, so that one client's exit does not end another's notices.
    for (uint32_t& m : SelfDiagnosis_cid) m = 0x30;
    gIfdHooks.client_closed(4);
    for (uint32_t m : SelfDiagnosis_cid) EXPECT_EQ(m, 0x20u);
}

}  // namespace
