#include "menus/fxupnl/pnl_header.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "bridge/pnl_items.h"
#include "bridge/pnl_setup.h"
#include "core/ini.h"
#include "core/parser.h"

namespace {

using Bytes = std::vector<uint8_t>;

class PnlHeaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pnl_mirror_clear();
        panel_core_items_init();  // the address, modes and channels outside the mirror
        TallyMode = 0;
        memset(&row_, 0, sizeof row_);
        memset(&req_, 0, sizeof req_);
        req_.cmdargp = &row_;
        row_.scvindex = -1;
        blk_.reset(new ClientReqDataQueue_t());
    }
    void TearDown() override
    {
        cmddata_free(chain_);
        TallyMode = 0;
    }

    // Runs an encoder for (aid, cmd1, cmd2) with the command id and value; the result.
    int enc(CmdEncFunc f, int aid, int cmd1, int cmd2, int cmdid, const char* value = "")
    {
        cmddata_free(chain_);
        chain_ = nullptr;
        req_.aid = (uint16_t)aid;
        row_.cmd1 = (uint16_t)cmd1;
        row_.cmd2 = (uint16_t)cmd2;
        req_.cmdid = cmdid;
        snprintf(req_.value, sizeof req_.value, "%s", value);
        return f(&req_, &chain_);
    }

    Bytes node(int i = 0) const
    {
        const CmdData_t* n = chain_;
        while (n && i--) n = n->next;
        return n ? Bytes(n->data, n->data + n->length) : Bytes{0xEE};
    }

    // The panel reports a message (host byte first) as the link hands it on.
    void panel_sends(Bytes m) { ASSERT_GE(panel_bridgefunc_bufaccess(WR_DATA, m.data()), 0); }

    // A subscription block whose stored read is the first node of the chain.
    ClientReqDataQueue_t* block_of_chain(int scv = -1)
    {
        Bytes m = node();
        blk_->cmd_array[0] = (uint8_t)(m.size() >> 8);
        blk_->cmd_array[1] = (uint8_t)m.size();
        memcpy(blk_->cmd_array + 2, m.data(), m.size());
        blk_->length = (uint16_t)(m.size() + 2);
        blk_->scvindex = (int16_t)scv;
        return blk_.get();
    }

    std::string dec(CmdDecFunc f, ClientReqDataQueue_t* b, int* result = nullptr)
    {
        char value[TALLY_VALUE_SIZE] = "stale";
        int r = f(b, nullptr, value, sizeof value);
        if (result) *result = r;
        return value;
    }

    CmdArg_t row_;
    ClientReqData_t req_;
    CmdData_t* chain_ = nullptr;
    std::unique_ptr<ClientReqDataQueue_t> blk_;
};

TEST_F(PnlHeaderTest, CommonKnobPutCarriesKnobAndSignedWord)
{
    ASSERT_EQ(enc(pnl_enc_commonknob, 11, 1, 2, CMD_PUT, "-5"), 0);
    EXPECT_EQ(node(), (Bytes{0x00, 0x04, 0x00, 0x07, 0x00, 0x0B, 0x80, 0x01, 0x02, 0xFF, 0xFB}));
    ASSERT_EQ(enc(pnl_enc_commonknob, 11, 1, 2, CMD_PUT, "0x10"), 0);
    EXPECT_EQ(node()[10], 0x10);
    ASSERT_EQ(enc(pnl_enc_commonknob, 11, 1, 4, CMD_ADD), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 5, 0, 11, 0, 1, 4}));
    ASSERT_EQ(enc(pnl_enc_commonknob, 11, 1, 4, CMD_ASSIGN), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 5, 0, 11, 0x80, 1, 4}));
    EXPECT_EQ(enc(pnl_enc_commonknob, 11, 1, 4, CMD_DEFAULT), -1);
}

TEST_F(PnlHeaderTest, KnobEchoReachesTheDecoder)
{
    ASSERT_EQ(enc(pnl_enc_commonknob, 11, 1, 2, CMD_ADD), 0);
    ClientReqDataQueue_t* b = block_of_chain();
    EXPECT_EQ(dec(pnl_dec_commonknob, b), "");  // nothing reported yet
    panel_sends({0x00, 0x04, 0x00, 0x07, 0x00, 0x0B, 0x80, 0x01, 0x02, 0xFF, 0xFB});
    EXPECT_EQ(dec(pnl_dec_commonknob, b), "-5");
    panel_sends({0x00, 0x04, 0x00, 0x07, 0x00, 0x0B, 0x80, 0x01, 0x03, 0x00, 0x07});
    EXPECT_EQ(dec(pnl_dec_commonknob, b), "-5");  // another knob's item
}

TEST_F(PnlHeaderTest, ByteItemsReadWriteAndRefuse)
{
    ASSERT_EQ(enc(pnl_enc_byte_std, 10, 0x1007, 0, CMD_READ), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 4, 0, 10, 0x10, 0x07}));
    ASSERT_EQ(enc(pnl_enc_byte_std, 10, 0x1007, 0, CMD_PUT, "true"), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 5, 0, 10, 0x90, 0x07, 0x01}));
    ASSERT_EQ(enc(pnl_enc_byte_std, 10, 0x1007, 0, CMD_ASSIGN), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 4, 0, 10, 0x90, 0x07}));
    // A text the table lacks leaves an empty node: nothing is sent.
    ASSERT_EQ(enc(pnl_enc_byte_std, 10, 0x1007, 0, CMD_PUT, "maybe"), 0);
    EXPECT_EQ(node(), Bytes{});
    // No conversion for the pair at all.
    ASSERT_EQ(enc(pnl_enc_byte_std, 10, 0x7777, 0, CMD_PUT, "true"), 0);
    EXPECT_EQ(node(), Bytes{});
    // Plain numbers keep the low 8 bits; non-numbers are refused.
    ASSERT_EQ(enc(pnl_enc_byte_std, 11, 0x000A, 0, CMD_PUT, "300"), 0);
    EXPECT_EQ(node().back(), 44);
    ASSERT_EQ(enc(pnl_enc_byte_std, 11, 0x000A, 0, CMD_PUT, "abc"), 0);
    EXPECT_EQ(node(), Bytes{});
    for (int id : {CMD_LOGIN, CMD_UNKNOWN, CMD_SUBSCRIBED, CMD_UNSUBSCRIBED, CMD_RAW, CMD_DEFAULT}) {
        uint16_t cmd = 0x1007;
        cmddata_free(chain_);
        chain_ = nullptr;
        req_.cmdid = id;
        EXPECT_EQ(pnl_enc_byte_multiple_cmd(&req_, &chain_, &cmd, 1), -1) << id;
    }
}

TEST_F(PnlHeaderTest, MultipleCommandsOneNodeEach)
{
    const uint16_t cmds[] = {0x1013, 0x1014, 0x1015};
    req_.aid = 10;
    req_.cmdid = CMD_PUT;
    snprintf(req_.value, sizeof req_.value, "x2");  // a sense text: only 0x1013 and 0x1015
    ASSERT_EQ(pnl_enc_byte_multiple_cmd(&req_, &chain_, cmds, 3), 0);
    EXPECT_EQ(node(0), (Bytes{0, 4, 0, 5, 0, 10, 0x90, 0x13, 1}));
    EXPECT_EQ(node(1), Bytes{});
    EXPECT_EQ(node(2), (Bytes{0, 4, 0, 5, 0, 10, 0x90, 0x15, 1}));
    cmddata_free(chain_);
    chain_ = nullptr;
    row_.scvindex = 0;
    snprintf(req_.value, sizeof req_.value, "4");
    ASSERT_EQ(pnl_enc_short_multiple_cmd(&req_, &chain_, cmds, 1), 0);
    EXPECT_EQ(node(0), (Bytes{0, 4, 0, 6, 0, 10, 0x90, 0x13, 0x80, 0x00}));
}

TEST_F(PnlHeaderTest, IndexedByteItem)
{
    req_.num_arg1 = 0x0105;
    ASSERT_EQ(enc(pnl_enc_byte_std_with_numarg1, 11, 2, 0, CMD_GET), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 5, 0, 11, 0, 2, 5}));
    ASSERT_EQ(enc(pnl_enc_byte_std_with_numarg1, 11, 2, 0, CMD_PUT, "NG->OK"), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 6, 0, 11, 0x80, 2, 5, 129}));
    ASSERT_EQ(enc(pnl_enc_byte_std_with_numarg1, 11, 2, 0, CMD_PUT, "fine"), 0);
    EXPECT_EQ(node(), Bytes{});
}

TEST_F(PnlHeaderTest, EffectsUnitChannelForms)
{
    ASSERT_EQ(enc(pnl_enc_fxurefch, 8, 0, 0, CMD_PUT, "0C"), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 7, 0, 8, 0x81, 0, 0, 0, 4}));
    uint8_t ch = 0;
    EXPECT_EQ(panel_bridgefunc_get_fxurefch(3, &ch), 0);
    EXPECT_EQ(ch, 0x04);
    ASSERT_EQ(enc(pnl_enc_fxurefch, 8, 0, 0, CMD_PUT, "0"), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 7, 0, 8, 0x81, 0, 0, 0, 1}));
    ASSERT_EQ(enc(pnl_enc_fxuselch, 8, 0, 0, CMD_PUT, "1030"), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 7, 0, 8, 0x80, 0, 0, 0x10, 0x30}));
    EXPECT_EQ(panel_bridgefunc_get_fxuselch(4, &ch), 0);
    EXPECT_EQ(ch, 0x03);
    EXPECT_EQ(panel_bridgefunc_get_fxuselch(7, &ch), -1);

    ASSERT_EQ(enc(pnl_enc_fxurefch, 8, 0, 0, CMD_ADD), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 3, 0, 8, 1}));
    ClientReqDataQueue_t* b = block_of_chain();
    pnl_set_fxurefch(0x00040002);  // channels 5-8 word 0004, channels 1-4 word 0002
    EXPECT_EQ(dec(pnl_dec_fxurefch, b), "00000002");
    pnl_set_fxurefch(0x00040000);
    EXPECT_EQ(dec(pnl_dec_fxurefch, b), "00000004");
    ASSERT_EQ(enc(pnl_enc_fxuselch, 8, 0, 0, CMD_READ), 0);
    b = block_of_chain();
    pnl_set_fxuselch(0x12340000);
    EXPECT_EQ(dec(pnl_dec_fxuselch, b), "12341234");
}

TEST_F(PnlHeaderTest, MirrorWriteOfTheReferenceChannel)
{
    pnl_set_fxurefch(4);
    uint8_t rec[BRIDGE_MSG_MAX] = {0, 4, 0, 3, 0, 8, 1};
    EXPECT_EQ(panel_bridgefunc_bufaccess(RD_DATA, rec) & BUFHEAD_NEEDSEND, BUFHEAD_NEEDSEND);
    EXPECT_EQ(Bytes(rec + 2, rec + 11), (Bytes{0, 7, 0, 8, 1, 0, 0, 0, 4}));
}

TEST_F(PnlHeaderTest, IpAddressEncoderRefusesBadTexts)
{
    ASSERT_EQ(enc(pnl_enc_ipaddr, 9, 0, 0, CMD_PUT, "10.1.2.3"), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 6, 0, 9, 0x8A, 0x01, 0x02, 0x03}));
    for (const char* bad : {"10.1.2", "1.2.3.4.5", "256.0.0.1", "", "a.b.c.d", "1..2.3",
                            "1.2.3.4 ", "-1.2.3.4", "0001.2.3.4", "1.2.3.4x"}) {
        EXPECT_EQ(enc(pnl_enc_ipaddr, 9, 0, 0, CMD_PUT, bad), -1) << bad;
        EXPECT_EQ(chain_, nullptr) << bad;
    }
    ASSERT_EQ(enc(pnl_enc_ipaddr, 9, 0, 0, CMD_ADD), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 2, 0, 9}));
    ClientReqDataQueue_t* b = block_of_chain();
    EXPECT_EQ(enc(pnl_enc_ipaddr, 9, 0, 0, CMD_RAW), -1);

    EXPECT_EQ(dec(pnl_dec_ipaddr, b), "0.0.0.0");
    panel_sends({0, 4, 0, 6, 0, 9, 192, 168, 3, 17});
    EXPECT_EQ(dec(pnl_dec_ipaddr, b), "192.168.3.17");
    uint8_t ip[4];
    EXPECT_EQ(pnl_read_ipaddr(ip), 4);
    EXPECT_EQ(Bytes(ip, ip + 4), (Bytes{192, 168, 3, 17}));
    EXPECT_EQ(pnl_read_unitid(), 17);
    EXPECT_EQ(pnl_read_myhostid(), 17);
    EXPECT_EQ(pnl_read_ctrllanid(), 168 & 0x7F);
}

TEST_F(PnlHeaderTest, OwnHostIdZeroFollowsDebugMode)
{
    panel_sends({0, 4, 0, 6, 0, 9, 10, 1, 2, 0});
    int saved = InitInfo.DebugMode;
    InitInfo.DebugMode = 0;
    EXPECT_EQ(pnl_read_myhostid(), 0);
    InitInfo.DebugMode = 1;
    EXPECT_EQ(pnl_read_myhostid(), 1);
    InitInfo.DebugMode = saved;
}

TEST_F(PnlHeaderTest, TopMenuAndVersionTexts)
{
    snprintf(req_.arg, sizeof req_.arg, "TopMenu#0x110000");
    ASSERT_EQ(enc(pnl_enc_topmenu, 5, 0, 0, CMD_PUT), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 18, 0, 5, 'T', 'o', 'p', 'M', 'e', 'n', 'u', '#', '0', 'x',
                             '1', '1', '0', '0', '0', '0'}));
    ASSERT_EQ(enc(pnl_enc_topmenu, 5, 0, 0, CMD_ADD), 0);
    EXPECT_EQ(req_.arg[0], '\0');
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 2, 0, 5}));
    ClientReqDataQueue_t* b = block_of_chain();
    EXPECT_EQ(dec(pnl_dec_topmenu, b), "");
    panel_sends({0, 4, 0, 5, 0, 5, 'P', 'g', '2'});
    EXPECT_EQ(dec(pnl_dec_topmenu, b), "Pg2");

    ASSERT_EQ(enc(pnl_enc_versioninfo, 11, 3, 1, CMD_PUT, "1.02"), 0);
    EXPECT_EQ(node(), (Bytes{0, 4, 0, 10, 0, 11, 0x80, 3, 1, '1', '.', '0', '2', 0}));
    ASSERT_EQ(enc(pnl_enc_versioninfo, 11, 3, 1, CMD_READ), 0);
    b = block_of_chain();
    panel_sends({0, 4, 0, 10, 0, 11, 0x80, 3, 1, 'V', '2', '.', '1', 0});
    EXPECT_EQ(dec(pnl_dec_versioninfo, b), "V2.1");
    EXPECT_EQ(enc(pnl_enc_versioninfo, 11, 3, 1, CMD_DEFAULT), -1);
}

TEST_F(PnlHeaderTest, ByteDecoderShowsOnlyWhatMustBeSent)
{
    ASSERT_EQ(enc(pnl_enc_byte_std, 10, 0x0004, 0, CMD_ADD), 0);
    ClientReqDataQueue_t* b = block_of_chain();
    EXPECT_EQ(dec(pnl_dec_byte_std, b), "");
    TallyMode = 1;
    EXPECT_EQ(dec(pnl_dec_byte_std, b), "true");  // val_store: byte 0 shows "true"
    TallyMode = 0;
    panel_sends({0, 4, 0, 5, 0, 10, 0, 4, 1});
    EXPECT_EQ(dec(pnl_dec_byte_std, b), "true");
    panel_sends({0, 4, 0, 5, 0, 10, 0, 4, 9});
    int r = 7;
    EXPECT_EQ(dec(pnl_dec_byte_std, b, &r), "");
    EXPECT_EQ(r, 0);

    // A 16-bit item of the tally set-up (external box 1 source width).
    ASSERT_EQ(enc(pnl_enc_short_std, 12, 0x0203, 0, CMD_ADD), 0);
    b = block_of_chain(0);
    panel_sends({0, 4, 0, 6, 0, 12, 0x02, 0x03, 0x80, 0x00});
    EXPECT_EQ(dec(pnl_dec_short_std, b), "4.00");
    b->scvindex = -1;
    EXPECT_EQ(dec(pnl_dec_short_std, b), "32768");
}

TEST_F(PnlHeaderTest, StoredCommandsThatDisagreeAreRefused)
{
    uint8_t rec[BRIDGE_MSG_MAX];
    const Bytes good = {0, 8, 0, 4, 0, 4, 0, 10, 0, 7};
    EXPECT_EQ(pnl_dec_pack_pnlcommand(10, good.data(), rec), 0);
    EXPECT_EQ(Bytes(rec, rec + 8), Bytes(good.begin() + 2, good.end()));
    EXPECT_EQ(pnl_dec_pack_pnlcommand(11, good.data(), rec), -1);
    const Bytes lying = {0, 8, 0, 4, 0, 9, 0, 10, 0, 7};  // length field says more
    EXPECT_EQ(pnl_dec_pack_pnlcommand(10, lying.data(), rec), -1);
    const Bytes zero = {0, 0};
    EXPECT_EQ(pnl_dec_pack_pnlcommand(2, zero.data(), rec), -1);

    blk_->length = 10;
    memcpy(blk_->cmd_array, lying.data(), lying.size());
    int r = 0;
    EXPECT_EQ(dec(pnl_dec_byte_std, blk_.get(), &r), "");
    EXPECT_EQ(r, -1);
    blk_->length = 1;  // a block too short for its own count
    EXPECT_EQ(dec(pnl_dec_commonknob, blk_.get(), &r), "");
    EXPECT_EQ(r, -1);
}

TEST_F(PnlHeaderTest, ConversionsByPair)
{
    struct {
        int aid, cmd;
        uint8_t byte;
        const char* text;  // null: no conversion
    } cases[] = {
        {10, 0x0007, 3, "Dual Proc"},  {10, 0x0005, 1, "true"},       {10, 0x1030, 20, ""},
        {10, 0x1030, 255, "No Assign"}, {11, 0x0011, 200, "200"},     {12, 0x0200, 7, "7"},
        {12, 0x0410, 1, "false"},       {17, 0x0000, 0, "true"},      {13, 0x0001, 3, "true"},
        {14, 0x2202, 19, "NO ASSIGN"},  {22, 0x0002, 9, "9"},         {10, 0x8007, 3, "Dual Proc"},
        {10, 0x0006, 1, nullptr},       {99, 0x0001, 1, nullptr},
    };
    for (auto& c : cases) {
        uint8_t m[16] = {0, 4, 0, 5, (uint8_t)(c.aid >> 8), (uint8_t)c.aid, (uint8_t)(c.cmd >> 8),
                         (uint8_t)c.cmd, c.byte};
        char text[64] = "stale";
        int r = pnl_convert_byte_std(m + 1, text, PNL_CONV_TOTEXT, sizeof text);
        if (!c.text) {
            EXPECT_EQ(r, -1) << c.aid << "/" << c.cmd;
            continue;
        }
        EXPECT_STREQ(text, c.text) << c.aid << "/" << c.cmd;
        EXPECT_EQ(r, *c.text ? 0 : -1);
    }
}

TEST_F(PnlHeaderTest, ItemReadersReportChangesAndLowerTheSendCount)
{
    // Shotbox label: aid 13 command 0 with a 2-byte register key, label at byte 10.
    const Bytes read = {0, 8, 0, 4, 0, 6, 0, 13, 0, 0, 0, 5};
    panel_sends({0, 4, 0, 14, 0, 13, 0, 0, 0, 5, 'O', 'P', 'E', 'N', 'I', 'N', 'G', '!'});
    char label[9];
    EXPECT_EQ(pnl_dec_shotbox_label(read.data(), label), -1);  // count and length disagree
    const Bytes read2 = {0, 10, 0, 4, 0, 6, 0, 13, 0, 0, 0, 5};
    EXPECT_EQ(pnl_dec_shotbox_label(read2.data(), label), 0);  // the report is due once
    EXPECT_STREQ(label, "OPENING!");
    EXPECT_EQ(pnl_dec_shotbox_label(read2.data(), label), 1);  // and then no more
    EXPECT_EQ(pnl_dec_byte_std_setup(read2.data(), label, sizeof label), 1);
    TallyMode = 1;
    EXPECT_EQ(pnl_dec_short_std_setup(read2.data(), (uint16_t*)label), 0);
}

TEST_F(PnlHeaderTest, PanelItemsAreBounded)
{
    Bytes big(4 + 2000, 0);
    big[1] = 4;
    put_be16(big.data() + 2, 2000);
    big[5] = 10;
    big[6] = 0x20;
    EXPECT_EQ(pnl_items_bufaccess(WR_DATA, big.data()), -1);
    Bytes m = {0, 4, 0, 6, 0, 30, 0, 0, 0, 1};
    for (int i = 0; i < 8192; ++i) {
        put_be16(m.data() + 6, (uint16_t)i);
        ASSERT_GE(pnl_items_bufaccess(WR_DATA, m.data()), 0) << i;
    }
    put_be16(m.data() + 6, 9000);
    EXPECT_EQ(pnl_items_bufaccess(WR_DATA, m.data()), -1);
    put_be16(m.data() + 6, 5);  // a known item still takes writes
    EXPECT_GE(pnl_items_bufaccess(WR_DATA, m.data()), 0);
    Bytes no_cmd = {0, 4, 0, 3, 0, 30, 0, 0};  // length too short for the command word
    EXPECT_EQ(pnl_items_bufaccess(WR_DATA, no_cmd.data()), -1);
    Bytes no_keys = {0, 4, 0, 4, 0, 10, 0x10, 0x00, 0, 0};  // xpt assign without its keys
    EXPECT_EQ(pnl_items_bufaccess(WR_DATA, no_keys.data()), -1);
}

TEST_F(PnlHeaderTest, EmptyMirrorReads)
{
    EXPECT_EQ(pnl_read_framerate(), 30);
    EXPECT_EQ(is_pnl_dualprocmode(), 0);
    EXPECT_EQ(is_pnl_singleproc3g(), 0);
    EXPECT_EQ(is_pnl_dualsimulmode(), 0);
    EXPECT_EQ(pnl_read_simulmode(), 0);
    EXPECT_EQ(pnl_read_nexttrans(), 0);
    EXPECT_EQ(pnl_read_xptassign(1, 2), 0);
    EXPECT_EQ(pnl_read_procstatus(3), 0);
    uint8_t ip[4] = {9, 9, 9, 9};
    pnl_read_ipaddr(ip);
    EXPECT_EQ(Bytes(ip, ip + 4), (Bytes{0, 0, 0, 0}));
}

TEST_F(PnlHeaderTest, ModeAndFormatReads)
{
    struct {
        uint8_t format;
        int rate;
    } rates[] = {{2, 25}, {5, 25}, {6, 24}, {7, 24}, {0, 30}, {1, 30}, {9, 30}};
    for (auto r : rates) {
        panel_sends({0, 4, 0, 7, 0, 10, 0, 6, 1, r.format, 0});
        EXPECT_EQ(pnl_read_framerate(), r.rate) << (int)r.format;
    }
    panel_sends({0, 4, 0, 5, 0, 10, 0x80, 7, 3});
    EXPECT_EQ(is_pnl_dualprocmode(), 1);
    EXPECT_EQ(is_pnl_singleproc3g(), 0);
    panel_sends({0, 4, 0, 5, 0, 10, 0, 7, 4});
    EXPECT_EQ(is_pnl_dualprocmode(), 0);
    EXPECT_EQ(is_pnl_singleproc3g(), 1);
    panel_sends({0, 4, 0, 5, 0, 10, 0, 7, 2});
    EXPECT_EQ(is_pnl_dualsimulmode(), 1);
    EXPECT_EQ(pnl_read_simulmode(), 2);
    // The set-up cleared: the mode reads 0 again, never the last read's byte.
    panel_setup_clear();
    EXPECT_EQ(pnl_read_simulmode(), 0);
    panel_sends({0, 4, 0, 5, 0, 10, 0, 7, 2});
    EXPECT_EQ(pnl_read_simulmode(), 2);

    panel_sends({0, 4, 0, 8, 0, 10, 0x10, 0x00, 2, 7, 0x80, 0x21});
    EXPECT_EQ(pnl_read_xptassign(2, 7), 0x21);
    EXPECT_EQ(is_xpt_inhibit(2, 7), 1);
    EXPECT_EQ(is_xpt_inhibit(2, 8), 0);
    // Aux boxes 0 and 1 send one value byte, bit 7 the inhibit flag.
    panel_sends({0, 4, 0, 7, 0, 10, 0x10, 0x03, 1, 1, 0x05});
    EXPECT_EQ(pnl_read_auxassign(1, 1), 5);
    EXPECT_EQ(is_aux_inhibit(1, 1), 0);
    panel_sends({0, 4, 0, 5, 0, 10, 0x10, 0x23, 6});
    EXPECT_EQ(pnl_read_nexttrans(), 6);

    const uint8_t rec[] = {4, 0, 4, 0, 10, 0, 7};
    EXPECT_EQ(pnl_read_data1(rec), 2);
}

}  // namespace
