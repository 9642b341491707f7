/*
 * Checks how effects-unit messages are packed, how their values turn from text to bytes and back,
 * which host they go to, and how runs of counted messages are walked. Most tests set a command in
 * a shared row, pack a head for it, let a converter add the value, and compare the raw bytes. Some
 * conversions also depend on what the unit last reported, so those tests first write a report into
 * the effects mirror through a small address tree. That tree replaces the global one while a test
 * runs.
 */
#include "menus/fxupnl/fxu_header.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/parser.h"
#include "menus/syspnl/sysconf.h"

namespace {

// A small effects-unit address tree with the items the conversions consult: video format
// (00 0080), aspect (00 0081) and the non-linear type (34 00A0), one byte each.
BridgeTblRow_t gRoot[256], g00Hi[256], g00Lo[256], g34Hi[256], g34Lo[256];

// Swaps the global address tree for the small one and gives each test a zeroed row, request and
// node. put() and shown() are the two directions of a conversion, and both take the command from
// row_, so a test sets cmd1 and cmd2 before calling either.
class FxuHeaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The levels are indexed by cmd1, then the high byte of cmd2, then its low byte: 34/00A0
        // is gRoot[0x34], g34Hi[0x00], g34Lo[0xA0]. An item needs all three links before a report
        // can be stored under it.
        gRoot[0x00].sub = g00Hi;
        g00Hi[0x00].sub = g00Lo;
        g00Lo[0x80] = {nullptr, nullptr, fxu_dec_byte, 0x10, 0, 0};
        g00Lo[0x81] = {nullptr, nullptr, fxu_dec_byte, 0x20, 0, 0};
        gRoot[0x34].sub = g34Hi;
        g34Hi[0x00].sub = g34Lo;
        g34Lo[0xA0] = {nullptr, nullptr, fxu_dec_byte, 0x30, 0, 0};
        saved_ = FxuCmd_tbl;
        // The tree is put in place before the bridge functions are initialised, so that the
        // initialisation runs with the test's items and not with the full table.
        FxuCmd_tbl = gRoot;
        fxu_bridgefunc_init();
        pnl_mirror_clear();
        memset(&row_, 0, sizeof row_);
        memset(&req_, 0, sizeof req_);
        memset(&node_, 0, sizeof node_);
        // The packers reach cmd1 and cmd2 through this pointer, so a later change to row_ shows in
        // the next pack without touching req_ again.
        req_.cmdargp = &row_;
    }
    void TearDown() override { FxuCmd_tbl = saved_; }

    // Stores one byte of the reference unit's item as a unit report would.
    void unit_reports(int cmd1, int cmd2, uint8_t value)
    {
        // The third byte counts what follows it: channel, cmd1, two bytes of cmd2 and one value
        // byte make 5. A bare head has 4 there.
        uint8_t m[BRIDGE_MSG_MAX] = {3, 8, 5, 0x01, (uint8_t)cmd1, (uint8_t)(cmd2 >> 8),
                                     (uint8_t)cmd2, value};
        ASSERT_GE(fxu_bridgefunc_bufaccess(WR_DATA, m), 0);
    }

    // The put of a value as the standard byte, 16-bit and 32-bit encoders make it: head,
    // value, bc and length raised, write bit (plus 1 after a relative step).
    int put(int kind, const char* value, int scv = -1)
    {
        // Unit 1 and channel mask 0x01 give the head 3, 8, 4, 1 followed by the command. The value
        // is then written behind these seven bytes, at data[7].
        fxu_pack_fxuheader_with_host_cm(&req_, &node_, 1, 0x01);
        // The converters take the message without its host byte, hence the offset of 1 here and in
        // shown().
        uint8_t* msg = node_.data + 1;
        char text[512];
        snprintf(text, sizeof text, "%s", value);
        int r, n;
        if (kind == 1) {
            r = fxu_convert_byte_std(msg, text, FXU_CONV_TOMSG, 0);
            n = 1;
        } else if (kind == 2) {
            r = fxu_convert_short_std(msg, text, FXU_CONV_TOMSG, scv, 3, 0);
            n = 2;
        } else {
            r = fxu_convert_long_std(msg, text, FXU_CONV_TOMSG, 3, 0);
            n = 4;
        }
        // A refused value returns before the length and the write bit are raised, so the node
        // still describes a bare head and must not be read as a write.
        if (r < 0) return r;
        node_.data[2] = (uint8_t)(node_.data[2] + n);
        node_.length = (uint16_t)(node_.length + n);
        // For cmd1 0x50 an absolute value gives 0xD0. A relative step, which the encoder reports
        // by returning 1, gives 0xD1.
        node_.data[4] = (uint8_t)((node_.data[4] | 0x80) + (r == 1 ? 1 : 0));
        return r;
    }

    std::vector<uint8_t> bytes() const { return {node_.data, node_.data + node_.length}; }

    // A read-back record: the head with the stored value behind it (host order for words).
    std::string shown(int kind, const std::vector<uint8_t>& value, int scv = -1)
    {
        uint8_t m[64] = {3, 8, (uint8_t)(4 + value.size()), 0x01, (uint8_t)row_.cmd1,
                         (uint8_t)(row_.cmd2 >> 8), (uint8_t)row_.cmd2};
        memcpy(m + 7, value.data(), value.size());
        // The buffer starts with a text no item has, so a decoder that succeeds without writing
        // anything is noticed.
        char text[256] = "stale";
        int r = kind == 1 ? fxu_convert_byte_std(m + 1, text, FXU_CONV_TOTEXT, sizeof text)
              : kind == 2 ? fxu_convert_short_std(m + 1, text, FXU_CONV_TOTEXT, scv, 3, sizeof text)
                          : fxu_convert_long_std(m + 1, text, FXU_CONV_TOTEXT, 3, sizeof text);
        return r < 0 ? "<fail>" : text;
    }

    // Borrowed, not owned: the table that was installed before the test, kept only to be put back.
    const BridgeTblRow_t* saved_;
    CmdArg_t row_;
    ClientReqData_t req_;
    CmdData_t node_;
};

std::vector<uint8_t> host16(uint16_t v)
{
    // Copies the word in the machine's own byte order, because the decoders read stored values
    // that way. The encoders write high byte first, so the bytes of a put cannot be handed to
    // shown() unchanged.
    std::vector<uint8_t> b(2);
    memcpy(b.data(), &v, 2);
    return b;
}

std::vector<uint8_t> hostf(float f)
{
    std::vector<uint8_t> b(4);
    memcpy(b.data(), &f, 4);
    return b;
}

TEST_F(FxuHeaderTest, HeadPackersLayOutTheMessage)
{
    row_.cmd1 = 0x132;  // only the low byte travels
    row_.cmd2 = 0x0104;
    fxu_pack_fxuheader_nohostcm(&req_, &node_);
    EXPECT_EQ(bytes(), (std::vector<uint8_t>{0, 8, 4, 0, 0x32, 0x01, 0x04}));

    // The channel info picks the mask: 0 the low four channels, 1 the high four, 2 all eight. A
    // value outside these, such as 7, also gets all eight and is not refused.
    const struct {
        uint8_t chinfo, ch;
    } chans[] = {{0, 0x0F}, {1, 0xF0}, {2, 0xFF}, {7, 0xFF}};
    for (auto c : chans) {
        memset(&node_, 0, sizeof node_);
        req_.fxu_chinfo = c.chinfo;
        fxu_pack_fxuheader(&req_, &node_);
        EXPECT_EQ(bytes(), (std::vector<uint8_t>{3, 8, 4, c.ch, 0x32, 0x01, 0x04}));
    }

    memset(&node_, 0, sizeof node_);
    // The unit number becomes the host byte by adding 2: unit 4 is host 6, as unit 1 is host 3.
    fxu_pack_fxuheader_with_host_cm(&req_, &node_, 4, 0x02);
    EXPECT_EQ(bytes(), (std::vector<uint8_t>{6, 8, 4, 0x02, 0x32, 0x01, 0x04}));
}

TEST_F(FxuHeaderTest, OnOffPutPacksTheWriteWithItsByte)
{
    row_.cmd1 = 0x32;
    row_.cmd2 = 0x00B2;
    ASSERT_EQ(put(1, "true"), 0);
    EXPECT_EQ(bytes(), (std::vector<uint8_t>{3, 8, 5, 0x01, 0xB2, 0x00, 0xB2, 0x01}));
    EXPECT_EQ(shown(1, {0}), "false");
    EXPECT_EQ(shown(1, {1}), "true");
    // A byte that the item's table lacks fails; it is not read as true for being nonzero.
    EXPECT_EQ(shown(1, {7}), "<fail>");
}

TEST_F(FxuHeaderTest, ByteTablesByItem)
{
    // The same text has different bytes on different items: "false" is 2 on 00/01 but 0 on 32/B2,
    // so the table has to be chosen from the whole command. Unknown commands, empty text and text
    // in another letter case are refused. The 34/A1 and 34/A4 rows rely on the non-linear type
    // still being 0, as no report has been stored.
    struct {
        int cmd1, cmd2;
        const char* text;
        int byte;  // -1: refused
    } cases[] = {
        {0x00, 0x01, "true", 0},      {0x00, 0x01, "false", 2},   {0x00, 0x00, "All Clear", 1},
        {0x02, 0x0B, "0.5H", 1},      {0x12, 0xA3, "11", 11},      {0x13, 0xB1, "All", 15},
        {0x32, 0xA0, "Blind", 1},     {0x32, 0x11, "true", -1},    {0x34, 0x10, "Ext Video", 2},
        {0x34, 0x50, "Pre", -1},      {0x34, 0x51, "", -1},        {0x34, 0xE0, "Crop", 1},
        {0x43, 0x77, "S-Curve", 4},   {0x53, 0x100, "Long", 51},   {0x53, 0x001, "Spline", 5},
        {0x70, 0x112, "false", 2},    {0x70, 0x40, "Post", 2},     {0x62, 0x01, "true", -1},
        {0x34, 0xA1, "3", 2},         {0x34, 0xA4, "1", -1},       {0x99, 0x00, "true", -1},
        {0x34, 0x10, "ext video", -1},
    };
    for (auto& c : cases) {
        // Zeroed before each case so that a byte left by the previous one cannot pass for this
        // one's result.
        memset(&node_, 0, sizeof node_);
        row_.cmd1 = (uint16_t)c.cmd1;
        row_.cmd2 = (uint16_t)c.cmd2;
        int r = put(1, c.text);
        if (c.byte < 0) {
            EXPECT_EQ(r, -1) << c.cmd1 << "/" << c.cmd2 << " " << c.text;
        } else {
            ASSERT_EQ(r, 0) << c.cmd1 << "/" << c.cmd2 << " " << c.text;
            EXPECT_EQ(node_.data[7], c.byte) << c.text;
        }
    }
    row_.cmd1 = 0x00;
    row_.cmd2 = 0x02;
    EXPECT_EQ(shown(1, {1}), "true");  // two bytes read as the same text
}

TEST_F(FxuHeaderTest, NonLinearItemsFollowTheCurrentType)
{
    // The table for these items is looked up through the type last reported at 34/A0, so each
    // report must come before the put it is meant to affect. Under type 5 "2nd Ch" becomes 3;
    // 34/A4 refuses "1" under type 0 but takes "4" as 3 under type 3.
    row_.cmd1 = 0x34;
    row_.cmd2 = 0xA1;
    unit_reports(0x34, 0xA0, 1);  // Wave
    EXPECT_EQ(put(1, "Size"), 0);
    unit_reports(0x34, 0xA0, 5);  // Page Turn
    memset(&node_, 0, sizeof node_);
    EXPECT_EQ(put(1, "2nd Ch"), 0);
    EXPECT_EQ(node_.data[7], 3);
    unit_reports(0x34, 0xA0, 0);  // Flag: cmd2 0xA4 has no table
    row_.cmd2 = 0xA4;
    memset(&node_, 0, sizeof node_);
    EXPECT_EQ(put(1, "1"), -1);
    unit_reports(0x34, 0xA0, 3);
    memset(&node_, 0, sizeof node_);
    EXPECT_EQ(put(1, "4"), 0);
    EXPECT_EQ(node_.data[7], 3);
}

TEST_F(FxuHeaderTest, RelativeStepsOnSixteenBitItems)
{
    // A step is a signed whole number, high byte first: -3 is FF FD. It is the same on the Multi
    // item, although an absolute value there is moved into the high byte.
    for (int cmd2 : {0x0010, 0x01B8}) {  // an ordinary and a Multi item
        memset(&node_, 0, sizeof node_);
        row_.cmd1 = 0x50;
        row_.cmd2 = (uint16_t)cmd2;
        ASSERT_EQ(put(2, "diff-3"), 1);
        EXPECT_EQ(bytes(), (std::vector<uint8_t>{3, 8, 6, 0x01, 0xD1, (uint8_t)(cmd2 >> 8),
                                                 (uint8_t)cmd2, 0xFF, 0xFD}));
    }
    memset(&node_, 0, sizeof node_);
    EXPECT_EQ(put(2, "diff-32.00"), 1);
    EXPECT_EQ(node_.data[7], 0xFF);
    EXPECT_EQ(node_.data[8], 0xE0);
    // Refused are a missing number, trailing characters, and numbers too large for the field,
    // including 1e999, which overflows even a double. Both the 16-bit and the 32-bit encoder must
    // refuse them.
    for (const char* bad : {"diff", "diffabc", "diff-3x", "diff99999999999", "diff1e999"}) {
        memset(&node_, 0, sizeof node_);
        EXPECT_EQ(put(2, bad), -1) << bad;
        memset(&node_, 0, sizeof node_);
        EXPECT_EQ(put(3, bad), -1) << bad;
    }
    memset(&node_, 0, sizeof node_);
    row_.cmd1 = 0x40;
    // cmd2 is still 0x01B8 from the loop. A 32-bit step travels as the integer 7, while an
    // absolute 32-bit value travels as a float.
    ASSERT_EQ(put(3, "diff7"), 1);
    EXPECT_EQ(bytes(), (std::vector<uint8_t>{3, 8, 8, 0x01, 0xC1, 0x01, 0xB8, 0, 0, 0, 7}));
}

TEST_F(FxuHeaderTest, SixteenBitValuesScaleByItem)
{
    row_.cmd1 = 0x20;
    row_.cmd2 = 0x0001;
    // Here 8192 raw units make 1, so "4" is 32768, or 80 00. The top bit is part of the value:
    // reading the word as signed would show a negative number.
    ASSERT_EQ(put(2, "4", 0), 0);
    EXPECT_EQ(node_.data[7], 0x80);
    EXPECT_EQ(node_.data[8], 0x00);
    EXPECT_EQ(shown(2, host16(32768), 0), "4.00");

    row_.cmd1 = 0x0D;  // the group picks its own ids: 2-3 -> 109 (-9 to 9)
    row_.cmd2 = 0x0002;
    EXPECT_EQ(shown(2, host16(0), 0), "0.00");
    EXPECT_EQ(shown(2, host16(9215), 0), "9.00");

    row_.cmd1 = 0x50;  // position X: HD 4:3 (empty mirror) -> 101, SD 16:9 -> 63
    row_.cmd2 = 0x0001;
    // The scaling the caller passes, 5, does not decide this item; the reported format and aspect
    // do. With nothing reported 24575 shows as 24.00, and after the two reports 32767 shows as
    // 8.00.
    EXPECT_EQ(shown(2, host16(24575), 5), "24.00");
    unit_reports(0x00, 0x80, 3);
    unit_reports(0x00, 0x81, 1);
    EXPECT_EQ(shown(2, host16(32767), 5), "8.00");

    row_.cmd2 = 0x01B8;  // Multi items carry a whole number in the high byte
    memset(&node_, 0, sizeof node_);
    // "5" becomes 0x0500, sent as 05 00, and reads back as "5" without decimals.
    ASSERT_EQ(put(2, "5"), 0);
    EXPECT_EQ(node_.data[7], 5);
    EXPECT_EQ(node_.data[8], 0);
    EXPECT_EQ(shown(2, host16(0x0500)), "5");
}

TEST_F(FxuHeaderTest, ThreeDValuesScaleOnSdUnits)
{
    row_.cmd1 = 0x40;
    row_.cmd2 = 0x0010;
    ASSERT_EQ(put(3, "1.5"), 0);  // HD: scale 1
    EXPECT_EQ(bytes(), (std::vector<uint8_t>{3, 8, 8, 0x01, 0xC0, 0x00, 0x10, 0x3F, 0xC0, 0, 0}));
    // The format decides whether a factor applies and the aspect which one. Writing multiplies,
    // 1.5 x 4 = 6.0 (40 C0 00 00), and reading divides, so the stored 6.0 shows 1.5 at factor 4
    // and 2.0 at factor 3.
    unit_reports(0x00, 0x80, 4);
    unit_reports(0x00, 0x81, 1);
    memset(&node_, 0, sizeof node_);
    ASSERT_EQ(put(3, "1.5"), 0);  // SD 16:9: scale 4, sent as 6.0
    EXPECT_EQ(std::vector<uint8_t>(node_.data + 7, node_.data + 11),
              (std::vector<uint8_t>{0x40, 0xC0, 0, 0}));
    EXPECT_EQ(shown(3, hostf(6.0f)), "1.5000");
    unit_reports(0x00, 0x81, 0);
    EXPECT_EQ(shown(3, hostf(6.0f)), "2.0000");  // 4:3: scale 3
    row_.cmd2 = 0x0011;                           // not a scaled item
    EXPECT_EQ(shown(3, hostf(6.0f)), "6.0000");
}

TEST_F(FxuHeaderTest, KnobAndKeyFramePathForms)
{
    row_.cmd1 = 0x34;
    row_.cmd2 = 0xD8;
    fxu_pack_fxuheader_with_host_cm(&req_, &node_, 1, 1);
    // 304 does not fit in a byte and is sent as the code 91, while 17 is sent as itself.
    char t304[] = "304", t17[] = "17";
    EXPECT_EQ(fxu_convert_byte_knob(node_.data + 1, t304, FXU_CONV_TOMSG, 0), 0);
    EXPECT_EQ(node_.data[7], 91);
    EXPECT_EQ(fxu_convert_byte_knob(node_.data + 1, t17, FXU_CONV_TOMSG, 0), 0);
    EXPECT_EQ(node_.data[7], 17);

    // One byte holds two path types. In 0x23 the low nibble 3 reads "Linear"; in 0x30 the high
    // nibble 3, chosen by num_arg2 = 2, reads "Long". The nibbles have separate tables, so 3 means
    // something different in each.
    uint8_t m[16] = {3, 8, 5, 1, 0x53, 0x00, 0x01, 0x23};
    char text[32];
    EXPECT_EQ(fxu_dec_convert_kfPath_arg2(m + 1, text, 0, sizeof text), 0);
    EXPECT_STREQ(text, "Linear");  // low nibble 3
    m[7] = 0x30;
    CmdString_t hue{};
    hue.num_arg2 = 2;
    EXPECT_EQ(fxu_dec_convert_kfPath(m + 1, text, &hue, sizeof text), 0);
    EXPECT_STREQ(text, "Long");
    m[7] = 0x0F;
    EXPECT_EQ(fxu_dec_convert_kfPath_arg2(m + 1, text, 0, sizeof text), -1);
    // A failed decode also empties the text, so the earlier "Long" cannot be taken for the answer.
    EXPECT_STREQ(text, "");

    req_.num_arg2 = 2;
    snprintf(req_.value, sizeof req_.value, "CCW");
    uint8_t w[16] = {3, 8, 4, 1, 0x53, 0, 1};
    // "CCW" is type 2 of the high nibble, so the byte is 2 x 16 = 32. "Spline" is refused on 0x53
    // with num_arg2 = 0, yet gives 5 once cmd1 is 0x43.
    EXPECT_EQ(fxu_enc_convert_kfPath(w + 1, &req_), 0);
    EXPECT_EQ(w[7], 32);
    snprintf(req_.value, sizeof req_.value, "Spline");
    req_.num_arg2 = 0;
    EXPECT_EQ(fxu_enc_convert_kfPath(w + 1, &req_), -1);
    w[4] = 0x43;
    EXPECT_EQ(fxu_enc_convert_kfPath(w + 1, &req_), 0);
    EXPECT_EQ(w[7], 5);
}

// The panel reports a message (host byte first).
void panel_reports(std::vector<uint8_t> m)
{
    // The callers list only the bytes that matter; the rest is filled with zeros up to the full
    // message size. A failed ASSERT here leaves this helper only, and the calling test goes on.
    m.resize(BRIDGE_MSG_MAX);
    ASSERT_GE(pnl_access(WR_DATA, m.data()), 0);
}

TEST_F(FxuHeaderTest, HostByModeConnectionAndSetupTarget)
{
    // Three kinds of command: 0x34 follows the connection record, 0x05 follows the setup target,
    // and 0x00 with cmd2 0x80 keeps to unit 1. The first two leave host 3 only in Dual Simul mode.
    uint8_t byConn[8] = {0, 8, 4, 0x0F, 0x34, 0x00, 0x01};
    uint8_t byTarget[8] = {0, 8, 4, 0x0F, 0x05, 0x00, 0x01};
    uint8_t fixed[8] = {0, 8, 4, 0x0F, 0x00, 0x00, 0x80};
    uint8_t host = 0;
    EXPECT_EQ(fxu_get_real_hostid(&host, byConn), 0);
    EXPECT_EQ(host, 3);  // outside dual simul mode

    panel_reports({0, 4, 0, 5, 0, 10, 0, 7, 2});  // Dual Simul
    panel_reports({0, 4, 0, 6, 0, 9, 10, 1, 2, 7});  // this panel is host 7
    // These globals are outside the fixture's reset, so the test puts them back itself. The checks
    // in between use EXPECT, so a failed one still reaches the restore.
    int savedCount = SysConfCount;
    ConnectionInfo_t saved = SysConf[0];
    uint8_t savedTarget = SetupTarget;
    SysConfCount = 0;
    EXPECT_EQ(fxu_get_real_hostid(&host, byConn), -1);  // no record of this panel
    EXPECT_EQ(host, 3);
    SysConf[0] = ConnectionInfo_t{};
    // The record is found by matching conn_id with the panel's reported host, 7. With units 1 and
    // 3 both in it the host is 129; with unit 3 alone it is that unit's own host, 5.
    SysConf[0].conn_id = 7;
    SysConf[0].host_id[2] = 3;  // FXU1
    SysConf[0].host_id[4] = 5;  // FXU3
    SysConfCount = 1;
    EXPECT_EQ(fxu_get_real_hostid(&host, byConn), 0);
    EXPECT_EQ(host, 129);
    SysConf[0].host_id[2] = 0;
    EXPECT_EQ(fxu_get_real_hostid(&host, byConn), 0);
    EXPECT_EQ(host, 5);
    SetupTarget = 1;
    EXPECT_EQ(fxu_get_real_hostid(&host, byTarget), 0);
    EXPECT_EQ(host, 3);
    SetupTarget = 3;
    EXPECT_EQ(fxu_get_real_hostid(&host, byTarget), 0);
    EXPECT_EQ(host, 129);
    EXPECT_EQ(fxu_get_real_hostid(&host, fixed), 0);
    EXPECT_EQ(host, 3);  // cmd1 0x00 outside 3 to 5 stays on unit 1
    SysConf[0] = saved;
    SysConfCount = savedCount;
    SetupTarget = savedTarget;
}

std::vector<uint8_t> framed(std::initializer_list<uint8_t> msg)
{
    std::vector<uint8_t> m(msg);
    // The two-byte count goes in front, high byte first, and does not count itself: a message of 7
    // bytes gets 00 07 and takes 9 bytes in a run.
    m.insert(m.begin(), {(uint8_t)(m.size() >> 8), (uint8_t)m.size()});
    return m;
}

TEST_F(FxuHeaderTest, RunWalkersStopAtBrokenRuns)
{
    std::vector<uint8_t> run;
    for (auto& f : {framed({0, 8, 4, 0, 0x32, 0, 0x10}), framed({3, 8, 4, 0, 0x32, 0, 0x10}),
                    framed({3, 8, 4, 1, 0x32, 0, 0x10}), framed({4, 8, 4, 1, 0x32, 0, 0x10}),
                    framed({3, 8, 4, 1, 0x32, 0, 0x11})})
        run.insert(run.end(), f.begin(), f.end());
    const uint8_t* out = nullptr;
    ASSERT_EQ(fxu_skip_command_nohostcm(run.data(), (int)run.size(), &out), 0);
    // The first two frames are passed over because their channel byte is 0. The result points past
    // the count at the host byte of the third frame, 2 x 9 + 2.
    EXPECT_EQ(out, run.data() + 18 + 2);
    ASSERT_EQ(fxu_skip_to_nextcommand(run.data() + 18, (int)run.size() - 18, &out), 0);
    // The next command starts where cmd2 changes; the frame from host 4 repeats the same command
    // and is skipped. Unlike the walker above, this one returns the position of the count, not of
    // the message.
    EXPECT_EQ(out, run.data() + 36);
    EXPECT_EQ(fxu_skip_to_nextcommand(run.data() + 36, 9, &out), -1);

    // A count of 0 would never move the walker forward, so it ends the walk with an error and a
    // null result. A count of 40 with 7 bytes left is refused before anything past the run is
    // read.
    std::vector<uint8_t> zero = {0, 0, 3, 8, 4, 1};
    EXPECT_EQ(fxu_skip_command_nohostcm(zero.data(), (int)zero.size(), &out), -1);
    EXPECT_EQ(out, nullptr);
    std::vector<uint8_t> longer = {0, 40, 3, 8, 4, 1, 0x32, 0, 0x10};
    EXPECT_EQ(fxu_skip_command_nohostcm(longer.data(), (int)longer.size(), &out), -1);
    EXPECT_EQ(fxu_skip_to_nextcommand(longer.data(), (int)longer.size(), &out), -1);

    uint8_t copy[BRIDGE_MSG_MAX] = {};
    auto good = framed({3, 8, 5, 1, 0x32, 0, 0x10, 1});
    EXPECT_EQ(fxu_dec_pack_fxucommand((int)good.size(), good.data(), copy), 0);
    EXPECT_EQ(std::vector<uint8_t>(copy, copy + 8), std::vector<uint8_t>(good.begin() + 2, good.end()));
    // The count is right, but the message's own length byte says 9 where 5 bytes follow, so the
    // copy is refused. The next check gives a total of 3, less than the count needs.
    auto bad = framed({3, 8, 9, 1, 0x32, 0, 0x10, 1});
    EXPECT_EQ(fxu_dec_pack_fxucommand((int)bad.size(), bad.data(), copy), -1);
    EXPECT_EQ(fxu_dec_pack_fxucommand(3, good.data(), copy), -1);
}

TEST_F(FxuHeaderTest, ChainEndCountsNodes)
{
    CmdData_t* chain = nullptr;
    // The walk moves the pointer it is given to the last node, so it gets a copy; chain must keep
    // the head for the final free. An empty chain counts 0.
    CmdData_t* p = chain;
    EXPECT_EQ(fxu_get_cmddata_end(&p), 0);
    CmdData_t* first = cmddata_append(&chain);
    cmddata_append(&chain);
    CmdData_t* last = cmddata_append(&chain);
    p = first;
    EXPECT_EQ(fxu_get_cmddata_end(&p), 3);
    EXPECT_EQ(p, last);
    cmddata_free(chain);
}

}  // namespace
