// The standard effects-unit handlers: what each command id builds on byte, 16-bit and 32-bit
// rows, the multiple-ids rows, the set-up forms, values that do not fit, and when a decoder
// has a value to show.
#include "menus/fxupnl/fxu_std.h"

#include <gtest/gtest.h>

#include <cstring>

#include "ifd/menus/fxupnl/fxu_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Every test runs with a different channel on each unit, so the two messages of one command differ
// in both the host byte and the channel byte. A handler that mixed up the units, or sent one
// unit's channel to the other, would fail the comparisons.
class FxuStd : public FxuQueueTest {
protected:
    void SetUp() override
    {
        FxuQueueTest::SetUp();
        selected(0x00000021);  // unit 1 channel 1, unit 2 channel 2
    }
    // The encoder's result and chain for one command id on a path ("path#value").
    struct Out {
        // What create_command returned, or -2 when the line itself did not parse. Tests that
        // expect -1 therefore also prove that the path was found and the refusal came from the
        // encoder.
        int result;
        std::vector<Bytes> msgs;
    };
    static Out encode(int cmdid, const std::string& text)
    {
        // The request is static and outlives the call, so it is cleared each time; otherwise the
        // value or path numbers of the previous line could leak into this one.
        static ClientReqData_t req;
        memset(&req, 0, sizeof req);
        // Only put and set are parsed under their own id; any other id is parsed as a get and
        // written into the request afterwards. That way ids such as CMD_UNKNOWN or -1 still reach
        // the row's encoder with a properly resolved path.
        if (analyze_client_arg(cmdid == CMD_PUT || cmdid == CMD_SET ? cmdid : CMD_GET, &req,
                               text.c_str()) != 0)
            return {-2, {}};
        req.cmdid = cmdid;
        CmdData_t* chain = nullptr;
        Out o;
        o.result = create_command(&req, &chain);
        // Nodes without data are skipped, so msgs counts messages rather than chain nodes. The
        // bytes are copied because the chain is freed right after, on refusal too.
        for (CmdData_t* n = chain; n; n = n->next)
            if (n->length) o.msgs.emplace_back(n->data, n->data + n->length);
        cmddata_free(chain);
        return o;
    }
};

// The paths end in "#" so that a value can be appended directly. The noted pair is the read
// command and the item id: 0x32 becomes 0xB2 for a write (bit 0x80 added) and 0xB3 for a default.
const char* const kByte = "FXU@Edge@Border/Crop@Border#";            // 0x32/0x12
const char* const kShort = "FXU@Edge@Border/Crop@Border@Density#";   // 0x50/0x14
const char* const kLong = "FXU@Status@3D Param@Local@Size@X#";       // 0x40/0x20

// The third byte counts what follows it: 4 for channel, command and two id bytes, 5 with one data
// byte. Assign uses the write command without data, the reading ids and remove share the plain
// 0x32 form, and default carries a single zero byte.
TEST_F(FxuStd, CommandIdsOnAByteItem)
{
    struct {
        int id;
        const char* value;
        int result;
        Bytes first;  // host 3's message
    } cases[] = {
        {CMD_PUT, "true", 0, {3, 8, 5, 1, 0xB2, 0x00, 0x12, 0x01}},
        {CMD_SET, "false", 0, {3, 8, 5, 1, 0xB2, 0x00, 0x12, 0x00}},
        {CMD_ASSIGN, "", 0, {3, 8, 4, 1, 0xB2, 0x00, 0x12}},
        {CMD_ADD, "", 0, {3, 8, 4, 1, 0x32, 0x00, 0x12}},
        {CMD_GET, "", 0, {3, 8, 4, 1, 0x32, 0x00, 0x12}},
        {CMD_READ, "", 0, {3, 8, 4, 1, 0x32, 0x00, 0x12}},
        {CMD_INITREAD, "", 0, {3, 8, 4, 1, 0x32, 0x00, 0x12}},
        {CMD_REMOVE, "", 0, {3, 8, 4, 1, 0x32, 0x00, 0x12}},
        {CMD_DEFAULT, "", 0, {3, 8, 5, 1, 0xB3, 0x00, 0x12, 0x00}},
    };
    for (auto c : cases) {
        Out o = encode(c.id, std::string(kByte) + c.value);
        EXPECT_EQ(o.result, c.result) << c.id;
        // Both messages are indexed below, so a wrong count has to end the test here.
        ASSERT_EQ(o.msgs.size(), 2u) << c.id;
        EXPECT_EQ(o.msgs[0], c.first) << c.id;
        // Unit 2's message is unit 1's with only the host (3 to 4) and the channel (1 to 2)
        // changed.
        Bytes second = c.first;
        second[0] = 4;
        second[3] = 2;
        EXPECT_EQ(o.msgs[1], second) << c.id;
    }
}

TEST_F(FxuStd, RawInternalAndUnknownIdsAreRefused)
{
    // The list is typed as int so that named ids and bare numbers can stand side by side.
    for (int id : std::initializer_list<int>{CMD_UNKNOWN, CMD_SUBSCRIBED, CMD_UNSUBSCRIBED, CMD_RAW, 1, 15, 99, -1})
        for (const char* path : {kByte, kShort, kLong}) {
            EXPECT_EQ(encode(id, path).result, -1) << id << " " << path;
        }
    // "raw" on the line never reaches a row: it sends the bytes as they are.
    EXPECT_EQ(encode(CMD_RAW, "FXU@Edge@Border/Crop@Border@All#").result, -1);
}

// On a 16-bit row the command byte tells the forms apart: 0xD0 sets a value, 0xD1 is a step or an
// assign, 0xD2 a default. The 32-bit row uses 0xC0 for both put and assign, and 0xC2 for default.
// A default carries one zero byte whatever the item's width.
TEST_F(FxuStd, SixteenAndThirtyTwoBitForms)
{
    Out o = encode(CMD_DEFAULT, kShort);
    ASSERT_EQ(o.msgs.size(), 2u);
    EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 5, 1, 0xD2, 0x00, 0x14, 0x00}));
    o = encode(CMD_ASSIGN, kShort);
    EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 4, 1, 0xD1, 0x00, 0x14}));
    // A "diff" value is a signed step and returns 1 instead of 0. Here -3 goes out as 0xFFFD, high
    // byte first, and the length is 4 + 2 = 6.
    o = encode(CMD_PUT, std::string(kShort) + "diff-3");
    EXPECT_EQ(o.result, 1);
    EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 6, 1, 0xD1, 0x00, 0x14, 0xFF, 0xFD}));
    EXPECT_EQ(o.msgs[1], (Bytes{4, 8, 6, 2, 0xD1, 0x00, 0x14, 0xFF, 0xFD}));
    o = encode(CMD_PUT, std::string(kShort) + "0");
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.msgs[0][4], 0xD0);
    EXPECT_EQ(o.msgs[0].size(), 9u);

    o = encode(CMD_DEFAULT, kLong);
    EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 5, 1, 0xC2, 0x00, 0x20, 0x00}));
    o = encode(CMD_ASSIGN, kLong);
    EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 4, 1, 0xC0, 0x00, 0x20}));
    // The number travels as a big-endian single-precision float: 1.5 is 0x3FC00000, so four data
    // bytes make the length 8.
    o = encode(CMD_PUT, std::string(kLong) + "1.5");
    EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 8, 1, 0xC0, 0x00, 0x20, 0x3F, 0xC0, 0x00, 0x00}));
}

// Each line is tried twice: on the encoder alone, which must return -1, and as a whole put, which
// must leave nothing in the queue. The limits are exact: an H Multi of 255 passes and goes out as
// 0xFF, 0x00, with the count in the high byte, while 256 is already too much for the pattern row.
TEST_F(FxuStd, ValuesThatDoNotFitSendNothing)
{
    const char* const bad[] = {
        "FXU@Edge@Border/Crop@Border#maybe",               // not in the on/off table
        "FXU@Edge@Border/Crop@Border@Density#99999",       // past the scaling's range
        "FXU@Edge@Border/Crop@Border@Density#12abc",       // no number
        "FXU@Edge@Border/Crop@Border@Density#diff",        // a step without its number
        "FXU@Edge@Border/Crop@Border@Density#diff99999",   // a step past 16 bits
        "FXU@Edge@Wipe Crop@Multi@H Multi#300",            // a count past its byte
        "FXU@Edge@Wipe Crop@Multi@H Multi#-1",
        "FXU@Edge@Wipe Crop@Pattern Select@Pattern#256",   // a knob number past its byte
        "FXU@Edge@Wipe Crop@Pattern Select@Pattern#x",
        "FXU@Edge@Border/Crop@Border@All#99999",           // every id refused
        "Global Effect@Ch1-Ch4@3D Mode@Parallax@1ch Parallax#50",  // an item without a scaling
    };
    for (const char* line : bad) {
        EXPECT_EQ(encode(CMD_PUT, line).result, -1) << line;
        EXPECT_TRUE(send(std::string("put ") + line).empty()) << line;
    }
    // The same rows take values that fit.
    EXPECT_EQ(send("put FXU@Edge@Wipe Crop@Multi@H Multi#255")[0],
              (Bytes{3, 8, 6, 1, 0xD0, 0x01, 0xDA, 0xFF, 0x00}));
    // The pattern number is translated, not copied: 304 would not fit a byte, yet it is accepted
    // and sent as 91.
    EXPECT_EQ(send("put FXU@Edge@Wipe Crop@Pattern Select@Pattern#304")[0],
              (Bytes{3, 8, 5, 1, 0xB4, 0x00, 0xD8, 91}));
    // The position item takes its scaling from the format and aspect.
    std::vector<Bytes> pos = send("put Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow@Position H#0");
    ASSERT_EQ(pos.size(), 1u);
    // Only the head is compared, because the two value bytes depend on the format and aspect in
    // force.
    EXPECT_EQ(Bytes(pos[0].begin(), pos[0].begin() + 7), (Bytes{3, 8, 6, 1, 0xD0, 0x00, 0x20}));
}

// Two ids on two units give four messages, grouped by id and then by unit. The ids keep the order
// of the row's list, not numeric order: 0x0F comes before 0x0A.
TEST_F(FxuStd, MultipleIdsRowsBuildEachIdInListOrder)
{
    Out o = encode(CMD_ADD, "FXU@Edge@Border/Crop@Border Soft@All#");
    ASSERT_EQ(o.msgs.size(), 4u);
    EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 4, 1, 0x50, 0x00, 0x0F}));
    EXPECT_EQ(o.msgs[1], (Bytes{4, 8, 4, 2, 0x50, 0x00, 0x0F}));
    EXPECT_EQ(o.msgs[2], (Bytes{3, 8, 4, 1, 0x50, 0x00, 0x0A}));
    o = encode(CMD_PUT, "FXU@Video Modify@Color Modify@Contrast#true");
    ASSERT_EQ(o.msgs.size(), 4u);
    EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 5, 1, 0xB2, 0x00, 0x62, 0x01}));
    EXPECT_EQ(o.msgs[2], (Bytes{3, 8, 5, 1, 0xB2, 0x00, 0x63, 0x01}));
    o = encode(CMD_DEFAULT, "FXU@Video Modify@Color Modify@Contrast#");
    EXPECT_EQ(o.msgs[0], (Bytes{3, 8, 5, 1, 0xB3, 0x00, 0x62, 0x00}));
    EXPECT_EQ(encode(CMD_RAW, "FXU@Video Modify@Color Modify@Contrast#").msgs.size(), 0u);
}

// The handlers are called directly with a hand-made row. Unit number 2 gives host 4, and the
// channel byte is 1 even though the fixture selected channel 2 for that unit.
TEST_F(FxuStd, SetupFormsAddressTheUnitDirectly)
{
    ClientReqData_t req;
    memset(&req, 0, sizeof req);
    CmdArg_t row = {};
    row.cmd1 = 0x02;
    row.cmd2 = 0x00;
    row.scvindex = -1;
    req.cmdargp = &row;
    req.num_arg1 = 2;
    req.cmdid = CMD_PUT;
    strcpy(req.value, "Enable");
    CmdData_t* chain = nullptr;
    EXPECT_EQ(fxu_enc_byte_setup(&req, &chain), 0);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(Bytes(chain->data, chain->data + chain->length), (Bytes{4, 8, 5, 1, 0x82, 0x00, 0x00, 0x01}));
    cmddata_free(chain);
    // The pointer still refers to freed nodes, so it is cleared before the next encoder receives
    // it.
    chain = nullptr;
    // These ids take the place of the row's own: the second message carries 0x02 although row.cmd2
    // is 0x00. The "Enable" left in the request has no effect on a default, whose data byte stays
    // 0.
    const int ids[] = {0x00, 0x02};
    req.cmdid = CMD_DEFAULT;
    EXPECT_EQ(fxu_enc_byte_setup_multiple_ids(&req, &chain, ids, 2), 0);
    ASSERT_NE(chain, nullptr);
    ASSERT_NE(chain->next, nullptr);
    EXPECT_EQ(Bytes(chain->next->data, chain->next->data + chain->next->length),
              (Bytes{4, 8, 5, 1, 0x83, 0x00, 0x02, 0x00}));
    cmddata_free(chain);
    chain = nullptr;
    req.cmdid = CMD_RAW;
    EXPECT_EQ(fxu_enc_byte_setup(&req, &chain), -1);
    cmddata_free(chain);

    // The set-up rows name the unit and fix channel 1.
    Out o = encode(CMD_PUT, "Engineering Setup@FXU@Input@FXU2 Matte Illegal Color Limit#true");
    EXPECT_EQ(o.msgs, (std::vector<Bytes>{{4, 8, 5, 1, 0x82, 0x00, 0x09, 0x01}}));
    o = encode(CMD_PUT, "Engineering Setup@FXU@Device Interface@FXU1 Editor Enable#Enable");
    EXPECT_EQ(o.msgs, (std::vector<Bytes>{{3, 8, 5, 1, 0x82, 0x00, 0x00, 0x01}}));
}

TEST_F(FxuStd, ListItemReaderLowersTheSendCount)
{
    // A two-byte length (7) comes before the read message itself.
    const Bytes framed = {0, 7, 3, 8, 4, 1, 0x02, 0x00, 0x09};
    // The starting "x" shows that the reader writes "false" even on the call that returns 1, the
    // result for an item with no value to show yet.
    char text[64] = "x";
    EXPECT_EQ(fxu_dec_byte_std_setup((int)framed.size(), framed.data(), text, nullptr, sizeof text), 1);
    EXPECT_STREQ(text, "false");
    unit_notice({3, 8, 5, 1, 0x82, 0x00, 0x09, 0x01});
    EXPECT_EQ(fxu_dec_byte_std_setup((int)framed.size(), framed.data(), text, nullptr, sizeof text), 0);
    EXPECT_STREQ(text, "true");
    // Nobody counted on the item: its one send is over.
    EXPECT_EQ(fxu_dec_byte_std_setup((int)framed.size(), framed.data(), text, nullptr, sizeof text), 1);
}

TEST_F(FxuStd, DecoderWithoutARoutedMessageFails)
{
    ClientReqDataQueue_t* blk = (ClientReqDataQueue_t*)calloc(1, sizeof(ClientReqDataQueue_t));
    CmdString_t node = {};
    // Host and channel are both 0, so the message belongs to no unit; the rest is the ordinary
    // read of the byte item.
    const Bytes unrouted = {0, 7, 0, 8, 4, 0, 0x32, 0x00, 0x12};
    memcpy(blk->cmd_array, unrouted.data(), unrouted.size());
    blk->length = (uint16_t)unrouted.size();
    char text[64] = "";
    EXPECT_EQ(fxu_dec_byte_std(blk, &node, text, sizeof text), -1);
    EXPECT_EQ(fxu_dec_short_std(blk, &node, text, sizeof text), -1);
    free(blk);
}

}  // namespace
