// Standard switcher encoders and decoders as byte tables: the messages each command builds, the
// texts that are refused, and the texts the mirror's bytes read back as.
#include "menus/swr/std.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "bridge/pnl_items.h"
#include "core/subscribe.h"
#include "core/util.h"
#include "menus/swr/header.h"
#include "menus/syspnl/sysconf.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The encoder tests go through run(), which builds a row and a request, calls the encoder and
// hands the node chain to take(). Tests that need a special row fill row_ themselves, and then
// have to pass the chain to take() on their own so that it is freed. The decoder test works the
// other way round: it first writes a value with qlx_bridgefunc_bufaccess and then decodes a read
// of the same item. SetUp() puts the mode and TallyMode back before each test, so a test may
// change either.
class SwrStd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clear has to come before the mode write, or it would wipe the mode again.
        // menu_encdec_init() then runs with the mode in place; a test that writes another mode
        // calls it again for the same reason.
        pnl_mirror_clear();
        uint8_t mode[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0, 7, 0};  // single processor
        ASSERT_GE(pnl_access(WR_DATA, mode), 0);
        menu_encdec_init();
        ASSERT_EQ(qlx_bridgefunc_init(), 0);
        TallyMode = 0;
    }
    void TearDown() override
    {
        TallyMode = 0;
        // Clears the mode a test may have written and initialises the encoders once more, so that
        // a dual mode does not reach tests outside this fixture.
        pnl_mirror_clear();
        menu_encdec_init();
    }

    struct Out {
        int rc;
        std::vector<Bytes> nodes;
    };

    // Runs one encoder on a freshly built row, so nothing carries over from the previous case. The
    // tables in this file leave scv at 0, and with that id a 16-bit number goes out unscaled:
    // "300" becomes 0x01 0x2C.
    Out run(CmdEncFunc enc, uint8_t ea, uint16_t cmd1, uint16_t cmd2, int cmdid,
            const char* value, uint8_t keyid = 0, uint16_t a1 = 0, uint16_t a2 = 0,
            int16_t scv = 0)
    {
        row_ = CmdArg_t{};
        row_.name = "Row";
        row_.cmd1 = cmd1;
        row_.cmd2 = cmd2;
        row_.scvindex = scv;
        row_.dec = qlx_dec_byte_std;  // a row that can be read (one without is written only)
        ClientReqData_t req{};
        req.cmdargp = &row_;
        req.ea = ea;
        req.cmdid = cmdid;
        req.keyid = keyid;
        req.num_arg1 = a1;
        req.num_arg2 = a2;
        // A text longer than req.value is cut here without a failure, so a case meant to test a
        // long text must still fit the field.
        snprintf(req.value, sizeof req.value, "%s", value);
        CmdData_t* chain = nullptr;
        Out o;
        o.rc = enc(&req, &chain);
        // The chain is collected whatever rc says, so nodes left by a refused call are freed too.
        // It starts as null, which take() turns into an empty list.
        o.nodes = take(chain);
        return o;
    }

    // Takes ownership of the chain: the caller's pointer is dangling afterwards. A node of length
    // 0 still yields an entry, an empty one, so the number of entries equals the number of nodes.
    static std::vector<Bytes> take(CmdData_t* chain)
    {
        std::vector<Bytes> v;
        while (chain) {
            v.emplace_back(chain->data, chain->data + chain->length);
            // The link is read before the node is freed, since it lives inside that node.
            CmdData_t* next = chain->next;
            ifd_free(chain);
            chain = next;
        }
        return v;
    }

    CmdArg_t row_{};
};

struct EncCase {
    const char* what;
    CmdEncFunc enc;
    uint8_t ea;
    uint16_t cmd1, cmd2;
    int cmdid;
    const char* value;
    uint8_t keyid;
    uint16_t a1, a2;
    int rc;
    Bytes bytes;  // the single node; empty when the chain is refused
};

TEST_F(SwrStd, EncodersBuildTheseMessages)
{
    // A message is 1, 3, a length, the effect address, cmd1, cmd2 and the value. The length counts
    // what follows it: 4 for address, cmd1, cmd2 and one value byte. Writes set bit 7 of cmd1
    // (0x62 to 0xE2), reads leave it clear, and keyid 1 moves 0x62 to 0x66 first. An absolute
    // 16-bit item sets bit 3 of cmd2 (144 is 0x90, sent as 0x98), while a "diff" step leaves it
    // clear and returns 1 instead of 0: "diff-5" gives 0x90, 0xFF, 0xFB.
    const EncCase cases[] = {
        {"on/off put true", qlx_enc_byte_std, 1, 0x62, 14, 4, "true", 0, 0, 0, 0,
         {0x01, 0x03, 0x04, 0x01, 0xE2, 0x0E, 0x01}},
        {"ON is true", qlx_enc_byte_std, 1, 0x62, 14, 4, "ON", 0, 0, 0, 0,
         {0x01, 0x03, 0x04, 0x01, 0xE2, 0x0E, 0x01}},
        {"On is true", qlx_enc_byte_std, 1, 0x62, 14, 7, "On", 0, 0, 0, 0,
         {0x01, 0x03, 0x04, 0x01, 0xE2, 0x0E, 0x01}},
        {"false", qlx_enc_byte_std, 1, 0x62, 14, 4, "false", 0, 0, 0, 0,
         {0x01, 0x03, 0x04, 0x01, 0xE2, 0x0E, 0x00}},
        {"key 2 of the bank", qlx_enc_byte_std, 2, 0x62, 14, 4, "true", 1, 0, 0, 0,
         {0x01, 0x03, 0x04, 0x02, 0xE6, 0x0E, 0x01}},
        {"sub mask Wipe on M/E-1", qlx_enc_byte_std, 1, 0x62, 3, 4, "Wipe", 0, 0, 0, 0,
         {0x01, 0x03, 0x04, 0x01, 0xE2, 0x03, 0x03}},
        {"sub mask Wipe on PGM/PST", qlx_enc_byte_std, 0, 0x62, 3, 4, "Wipe", 0, 0, 0, 0,
         {0x01, 0x03, 0x04, 0x00, 0xE2, 0x03, 0x02}},
        {"subscription read", qlx_enc_byte_std, 1, 0x62, 14, 2, "", 0, 0, 0, 0,
         {0x01, 0x03, 0x03, 0x01, 0x62, 0x0E}},
        {"assign", qlx_enc_byte_std, 1, 0x62, 14, 6, "", 0, 0, 0, 0,
         {0x01, 0x03, 0x03, 0x01, 0xE2, 0x0E}},
        {"default recall", qlx_enc_byte_std, 1, 0x62, 14, 14, "", 0, 0, 0, 0,
         {0x01, 0x03, 0x07, 0x20, 0x85, 0x01, 0x03, 0x01, 0xE2, 0x0E}},
        {"with num_arg1", qlx_enc_byte_std_with_numarg1, 0x20, 0x12, 10, 4, "DSK", 0, 0, 0, 0,
         {0x01, 0x03, 0x05, 0x20, 0x92, 0x0A, 0x00, 0x03}},
        {"with num_arg1 and 2", qlx_enc_byte_std_with_numarg12, 0, 0x1B, 16, 4, "true", 0, 7, 9,
         0, {0x01, 0x03, 0x06, 0x00, 0x9B, 0x10, 0x07, 0x09, 0x01}},
        {"short header", qlx_enc_byte_std_nocmd2, 0x20, 0x13, 0, 4, "Simple", 0, 0, 0, 0,
         {0x01, 0x03, 0x03, 0x20, 0x93, 0x01}},
        {"cmd2 replaced by the args", qlx_enc_byte_no_cmd2_with_numarg12, 0x14, 0, 99, 4, "true",
         0, 1, 2, 0, {0x01, 0x03, 0x05, 0x14, 0x80, 0x01, 0x02, 0x01}},
        {"number both ways", qlx_enc_byte_std, 0x20, 0x1A, 3, 4, "12", 0, 0, 0, 0,
         {0x01, 0x03, 0x04, 0x20, 0x9A, 0x03, 0x0C}},
        {"plain 16-bit number, absolute", qlx_enc_short_std, 0, 0x1A, 144, 4, "300", 0, 0, 0, 0,
         {0x01, 0x03, 0x05, 0x00, 0x9A, 0x98, 0x01, 0x2C}},
        {"relative step", qlx_enc_short_std, 0, 0x1A, 144, 4, "diff-5", 0, 0, 0, 1,
         {0x01, 0x03, 0x05, 0x00, 0x9A, 0x90, 0xFF, 0xFB}},
        {"decimal step, truncated", qlx_enc_short_std, 0, 0x1A, 144, 4, "diff-5.75", 0, 0, 0, 1,
         {0x01, 0x03, 0x05, 0x00, 0x9A, 0x90, 0xFF, 0xFB}},
        {"16-bit read marks absolute", qlx_enc_short_std, 0, 0x1A, 144, 2, "", 0, 0, 0, 0,
         {0x01, 0x03, 0x03, 0x00, 0x1A, 0x98}},
        {"absolute mark on cmd1", qlx_enc_short_abscmd1, 0, 0x11, 144, 2, "", 0, 0, 0, 0,
         {0x01, 0x03, 0x03, 0x00, 0x19, 0x90}},
        {"16-bit with num_arg1", qlx_enc_short_std_with_numarg1, 0, 0x1A, 145, 7, "1", 0, 4, 0, 0,
         {0x01, 0x03, 0x06, 0x00, 0x9A, 0x99, 0x04, 0x00, 0x01}},
        {"16-bit default", qlx_enc_short_std, 0, 0x1A, 144, 14, "", 0, 0, 0, 0,
         {0x01, 0x03, 0x07, 0x20, 0x85, 0x01, 0x03, 0x00, 0x9A, 0x98}},
        {"hexadecimal word", qlx_enc_data4, 0x20, 0x10, 30, 4, "1A2B3C4D", 0, 0, 0, 0,
         {0x01, 0x03, 0x07, 0x20, 0x90, 0x1E, 0x1A, 0x2B, 0x3C, 0x4D}},
        {"duration", qlx_enc_kfduration, 0x21, 0x01, 2, 4, "100", 0, 0, 0, 0,
         {0x01, 0x03, 0x07, 0x21, 0x81, 0x02, 0x00, 0x00, 0x00, 0x64}},
    };
    for (const EncCase& c : cases) {
        SCOPED_TRACE(c.what);
        Out o = run(c.enc, c.ea, c.cmd1, c.cmd2, c.cmdid, c.value, c.keyid, c.a1, c.a2);
        EXPECT_EQ(o.rc, c.rc);
        // An assertion, because nodes[0] below would be read out of bounds if the chain were
        // empty.
        ASSERT_EQ(o.nodes.size(), 1u);
        EXPECT_EQ(o.nodes[0], c.bytes);
    }
}

// Carries no expected result, since each case must return -1. Key and number arguments are left
// out and stay at the zeros run() defaults to.
struct BadCase {
    const char* what;
    CmdEncFunc enc;
    uint8_t ea;
    uint16_t cmd1, cmd2;
    int cmdid;
    const char* value;
};

TEST_F(SwrStd, BadInputIsRefused)
{
    // Names are compared as exact text, so "True" fails where "true" passes. Numbers are held to
    // the width of the field: 300 does not fit a byte, 70000 exceeds 65535, and nine hexadecimal
    // digits exceed 32 bits. The last rows use good addresses with a command id that the encoder
    // does not take, so there the id alone causes the refusal.
    const BadCase cases[] = {
        {"number-looking text", qlx_enc_byte_std, 0, 0x30, 9, 4, "01"},
        {"case differs", qlx_enc_byte_std, 1, 0x62, 14, 4, "True"},
        {"empty text", qlx_enc_byte_std, 1, 0x62, 14, 4, ""},
        {"no table at the address", qlx_enc_byte_std, 0x70, 0x62, 14, 4, "true"},
        {"number item read-only", qlx_enc_byte_std, 0x14, 0, 160, 4, "3"},
        {"number over a byte", qlx_enc_byte_std, 0x20, 0x1A, 3, 4, "300"},
        {"negative number", qlx_enc_byte_std, 0x20, 0x1A, 3, 4, "-1"},
        {"not a number", qlx_enc_byte_std, 0x20, 0x3E, 3, 4, "x1"},
        {"16-bit not a number", qlx_enc_short_std, 1, 0x30, 0x40, 4, "abc"},
        {"16-bit step not a number", qlx_enc_short_std, 1, 0x30, 0x40, 4, "diffx"},
        {"16-bit step without its number", qlx_enc_short_std, 1, 0x30, 0x40, 4, "diff"},
        {"16-bit step past 16 bits", qlx_enc_short_std, 1, 0x30, 0x40, 4, "diff99999"},
        {"plain 16-bit over a word", qlx_enc_short_std, 0, 0x1A, 144, 4, "70000"},
        {"hexadecimal garbage", qlx_enc_data4, 0x20, 0x10, 30, 4, "xyz"},
        {"hexadecimal over 32 bits", qlx_enc_data4, 0x20, 0x10, 30, 4, "123456789"},
        {"duration garbage", qlx_enc_kfduration, 0x21, 1, 2, 4, "1s"},
        {"duration assign", qlx_enc_kfduration, 0x21, 1, 2, 6, ""},
        {"duration default", qlx_enc_kfduration, 0x21, 1, 2, 14, ""},
        {"raw", qlx_enc_byte_std, 1, 0x62, 14, 13, "true"},
        {"first subscriber call", qlx_enc_byte_std, 1, 0x62, 14, 10, ""},
        {"id 9", qlx_enc_short_std, 1, 0x62, 14, 9, ""},
        {"id above 14", qlx_enc_byte_std, 1, 0x62, 14, 15, ""},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run(c.enc, c.ea, c.cmd1, c.cmd2, c.cmdid, c.value).rc, -1);
    }
}

TEST_F(SwrStd, NoConnectionRecordInDualModeFallsBackToSwitcher1)
{
    // Differs from the mode in SetUp() in the last byte only, 2 instead of 0. The expected result
    // is the same single node as with one processor, not one per switcher.
    uint8_t mode[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0, 7, 2};  // dual simul
    ASSERT_GE(pnl_access(WR_DATA, mode), 0);
    menu_encdec_init();  // no connection records
    Out o = run(qlx_enc_byte_std, 1, 0x62, 14, 4, "true");
    EXPECT_EQ(o.rc, 0);
    ASSERT_EQ(o.nodes.size(), 1u);
    EXPECT_EQ(o.nodes[0], (Bytes{0x01, 0x03, 0x04, 0x01, 0xE2, 0x0E, 0x01}));
}

// One request fans out to one node per cmd2, in the order of the list. A text unknown to one item
// must not fail the whole call: that node stays in the chain with length 0 and the call still
// returns 0.
TEST_F(SwrStd, MultipleCmd2EmptiesTheNodeThatHasNoSuchValue)
{
    row_ = CmdArg_t{};
    row_.name = "Row";
    row_.cmd1 = 0x62;
    ClientReqData_t req{};
    req.cmdargp = &row_;
    req.ea = 1;
    req.cmdid = 4;
    snprintf(req.value, sizeof req.value, "Chroma");
    const uint16_t cmd2s[] = {14, 5};  // on/off has no "Chroma", the key type has
    CmdData_t* chain = nullptr;
    EXPECT_EQ(qlx_enc_byte_multiple_cmd2(&req, &chain, cmd2s, 2), 0);
    std::vector<Bytes> v = take(chain);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_TRUE(v[0].empty());
    EXPECT_EQ(v[1], (Bytes{0x01, 0x03, 0x04, 0x01, 0xE2, 0x05, 0x04}));

    // The value still reads "Chroma", which on/off does not know, yet the node is filled: a
    // default recall does not look the text up. The count of 1 limits the call to cmd2 14.
    req.cmdid = 14;
    chain = nullptr;
    EXPECT_EQ(qlx_enc_byte_multiple_cmd2(&req, &chain, cmd2s, 1), 0);
    v = take(chain);
    ASSERT_EQ(v.size(), 1u);
    // Bit 3 is already set in 0x0E, so the last byte stays 0x0E with the mark added.
    EXPECT_EQ(v[0], (Bytes{0x01, 0x03, 0x07, 0x20, 0x85, 0x01, 0x03, 0x01, 0xE2, 0x0E | 0x08}));
}

struct TextCase {
    const char* what;
    Bytes msg;  // from the protocol byte on, the value last
    int rc;
    const char* text;
};

TEST_F(SwrStd, ByteValuesReadBackAsTexts)
{
    // These messages lack the leading 1 of the encoder tables and begin at the protocol byte 3.
    // Key priority packs four 2-bit places, lowest first, each one less than its number: 114 is 01
    // 11 00 10, read from the right as 2, 0, 3, 1, hence "3,1,4,2". A byte of 0 would name key 1
    // four times and is refused. Signed items use two's complement, so 253 is -3, and 0x85 splits
    // into bit 7 and 5.
    const TextCase cases[] = {
        {"on/off", {3, 4, 1, 0x62, 14, 1}, 0, "true"},
        {"on/off unknown byte", {3, 4, 1, 0x62, 14, 2}, -1, ""},
        {"sub mask 3", {3, 4, 1, 0x62, 3, 3}, 0, "Wipe"},
        {"key priority", {3, 4, 0, 0x1E, 3, 114}, 0, "3,1,4,2"},
        {"key priority no order", {3, 4, 0, 0x1E, 3, 0}, -1, ""},
        {"input phase", {3, 4, 0x20, 0x11, 10, 253}, 0, "-3"},
        {"signed number", {3, 4, 0x20, 8, 16, 0xFE}, 0, "-2"},
        {"bit 7 and the rest", {3, 4, 0x14, 0, 24, 0x85}, 0, "1,5"},
        {"crop after transition", {3, 5, 2, 0x1D, 0, 15, 1}, 0, "Last 30p"},
        {"resizer by data byte", {3, 5, 1, 0x58, 40, 27, 1}, 0, "Linear"},
        {"no table at BOTH", {3, 4, 0x70, 0x62, 14, 1}, -1, ""},
        {"short header sees cmd2 0", {3, 3, 0x20, 0x13, 2}, 0, "Full"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        uint8_t msg[64] = {0};
        memcpy(msg, c.msg.data(), c.msg.size());
        // The junk shows that a failed conversion empties the buffer: the refused cases expect "",
        // not the old contents.
        char text[64] = "junk";
        EXPECT_EQ(qlx_convert_byte_std(msg, text, QLX_CONV_TOTEXT, sizeof text), c.rc);
        EXPECT_STREQ(text, c.text);
    }
    uint8_t msg[16] = {3, 4, 0x20, 0x10, 4, 1};
    // Room for two characters and the terminating zero; "true" is cut, and the call still returns
    // 0.
    char small[3];
    EXPECT_EQ(qlx_convert_byte_std(msg, small, QLX_CONV_TOTEXT, sizeof small), 0);
    EXPECT_STREQ(small, "tr");  // cut to the buffer
}

// A subscription block holding one framed read of the item.
ClientReqDataQueue_t block(const Bytes& read)
{
    // Two length words are kept in step. A read of 6 bytes gives the words 0, 6 in front of it and
    // a total of 8. The high byte is fixed at 0, so a read must stay below 256 bytes.
    ClientReqDataQueue_t b{};
    b.length = (uint16_t)(read.size() + 2);
    b.cmd_array[0] = 0;
    b.cmd_array[1] = (uint8_t)read.size();
    memcpy(b.cmd_array + 2, read.data(), read.size());
    return b;
}

TEST_F(SwrStd, DecodersReadTheMirror)
{
    // Written with cmd1 0xE2 and read back with 0x62: bit 7 marks the write and is not part of the
    // item's address.
    uint8_t wr[BRIDGE_MSG_MAX] = {1, 3, 4, 1, 0xE2, 14, 1};
    ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, wr), 0);
    CmdString_t node{};
    ClientReqDataQueue_t b = block({1, 3, 3, 1, 0x62, 14});
    char text[32];

    TallyMode = 1;
    EXPECT_EQ(qlx_dec_byte_std(&b, &node, text, sizeof text), 0);
    EXPECT_STREQ(text, "true");

    TallyMode = 0;
    // Clears the item's send mark. With TallyMode 0 the decoder then succeeds with an empty text,
    // so callers must tell "no change" (0 and "") from a failure (-1).
    uint8_t off[BRIDGE_MSG_MAX] = {1, 3, 3, 1, 0x62, 14};
    qlx_bridgefunc_bufaccess(WR_NEEDSENDBIT_OFF, off);
    EXPECT_EQ(qlx_dec_byte_std(&b, &node, text, sizeof text), 0);
    EXPECT_STREQ(text, "");  // unchanged since the last send: nothing to send

    // The framed read alone, without the total that block() adds. The send mark is still off and
    // TallyMode still 0 here, which is what makes the "true" below meaningful.
    uint8_t framed[] = {0, 6, 1, 3, 3, 1, 0x62, 14};
    EXPECT_EQ(qlx_dec_byte_std_setup(sizeof framed, framed, text, &node, sizeof text), 1);
    EXPECT_STREQ(text, "true");  // set-up decoders always convert

    ClientReqDataQueue_t bad = block({1, 3, 3, 1, 0x62, 14});
    // The read is 6 bytes long and b.length still says 8, so a word of 9 points past the end of
    // the block.
    bad.cmd_array[1] = 9;  // length word disagrees
    EXPECT_EQ(qlx_dec_byte_std(&bad, &node, text, sizeof text), -1);

    uint8_t wr16[BRIDGE_MSG_MAX] = {1, 3, 5, 0, 0x9A, 144, 0x01, 0x2C};
    ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, wr16), 0);
    ClientReqDataQueue_t b16 = block({1, 3, 3, 0, 0x1A, 144});
    TallyMode = 1;
    EXPECT_EQ(qlx_dec_short_std(&b16, &node, text, sizeof text), 0);
    EXPECT_STREQ(text, "300");
}

TEST_F(SwrStd, DefaultRecallNamesTheRecalledBlock)
{
    // The row's own address does not go out as the address, which is 0x20 throughout; it is turned
    // into data. For keys that is keyid + 1 and 18 + ea: keyid 2 on address 2 gives 3, 20. Wipe
    // and status blocks send ea + 1 and 26. A bank sends one bit, 1 << ea, so address 7 gives
    // 0x80, while the BOTH addresses 0x70 and 0x73 give 0 and still succeed.
    struct {
        const char* what;
        uint8_t ea, keyid;
        uint16_t cmd2;
        int cmdid, rc;
        Bytes data;  // after cmd1 0x84 and cmd2; empty when refused
    } cases[] = {
        {"key 3 of M/E-2", 2, 2, 3, 14, 0, {3, 20}},
        {"DSK1 of PGM/PST", 0, 0, 3, 14, 0, {1, 18}},
        {"wipe", 1, 0, 5, 14, 0, {2, 26}},
        {"FXU wipe", 3, 4, 7, 14, 0, {4, 26}},
        {"status and misc", 5, 0, 15, 14, 0, {6, 26}},
        {"colour background 1", 4, 0, 9, 14, 0, {5, 106}},
        {"colour background 2", 1, 0, 9, 14, 0, {5, 107}},
        {"colour background of M/E-2", 2, 0, 9, 14, -1, {}},
        {"colour corrector 1", 0x16, 0, 13, 14, 0, {5, 104}},
        {"colour corrector 2", 0x17, 0, 13, 14, 0, {5, 105}},
        {"colour corrector elsewhere", 1, 0, 13, 14, -1, {}},
        {"bank M/E-1", 1, 0, 0x20, 14, 0, {0x02}},
        {"bank M/E-3 SUB", 7, 0, 0x20, 14, 0, {0x80}},
        {"bank PGM/PST BOTH: no bit", 0x70, 0, 0x20, 14, 0, {0x00}},
        {"bank M/E-3 BOTH: no bit", 0x73, 0, 0x20, 14, 0, {0x00}},
        {"unknown block", 1, 0, 4, 14, -1, {}},
        {"put", 1, 0, 0x20, 4, -1, {}},
        {"add", 1, 0, 0x20, 2, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Out o = run(qlx_enc_defaultrecall, c.ea, 4, c.cmd2, c.cmdid, "", c.keyid);
        EXPECT_EQ(o.rc, c.rc);
        if (c.rc != 0)
            continue;
        ASSERT_EQ(o.nodes.size(), 1u);
        // The length covers 0x20, 0x84 and cmd2 plus the data, hence the 3.
        Bytes want = {1, 3, (uint8_t)(3 + c.data.size()), 0x20, 0x84, (uint8_t)c.cmd2};
        want.insert(want.end(), c.data.begin(), c.data.end());
        EXPECT_EQ(o.nodes[0], want);
    }
}

// row_.dec stays null here, unlike in run(). The ids in the loop are refused for such a row, while
// a put (4) still goes through.
TEST_F(SwrStd, RowsWithoutADecoderAreWrittenOnly)
{
    row_ = CmdArg_t{};
    row_.name = "Row";
    row_.cmd1 = 0x62;
    row_.cmd2 = 0x92;
    row_.scvindex = 1;
    ClientReqData_t req{};
    req.cmdargp = &row_;
    req.ea = 0x70;
    for (int id : {2, 3, 5, 8, 12}) {
        req.cmdid = id;
        CmdData_t* chain = nullptr;
        EXPECT_EQ(qlx_enc_short_std(&req, &chain), -1) << id;
        // Frees whatever a refused call may have left in the chain.
        take(chain);
    }
    req.cmdid = 4;
    snprintf(req.value, sizeof req.value, "8");
    CmdData_t* chain = nullptr;
    EXPECT_EQ(qlx_enc_short_std(&req, &chain), 0);
    std::vector<Bytes> v = take(chain);
    ASSERT_EQ(v.size(), 1u);
    // Scaling id 1 turns "8" into 0x8000, which is 4096 per unit. cmd2 0x92 goes out as 0x9A, with
    // the absolute mark in bit 3.
    EXPECT_EQ(v[0], (Bytes{1, 3, 5, 0x70, 0xE2, 0x9A, 0x80, 0x00}));
}

}  // namespace
