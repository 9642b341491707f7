// The effects-unit rows with data bytes of their own: GPI ports (the port byte on every
// message, the input action list and its checks), monitor outputs, model, textures, spot-light
// and channel copy/swap/undo, and the default key-frame duration; through the tree and back
// from a unit's notice.
#include "menus/fxupnl/fxu_setup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ifd/menus/fxupnl/fxu_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The trailing @ lets a test append the row's name and port, as in "Action Type@3". Rows under
// FXU1 go out with host byte 3, those under FXU2 with host byte 4.
const std::string kGpiIn = "Engineering Setup@FXU@Device Interface@FXU1 GPI Input@";
const std::string kGpiOut = "Engineering Setup@FXU@Device Interface@FXU1 GPI Output@";

// Messages here are raw bytes: [0] host, [1] 8, [2] length, [3] channel byte, [4] cmd1, [5] and
// [6] cmd2 with the high byte first, data from [7] on. The length counts what follows it, so it is
// the total size less 3, or 4 plus the number of data bytes.
class FxuSetup : public FxuQueueTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, then the reference and the selection are narrowed to unit 1.
        // Routed rows therefore produce messages for one unit, which the exact message counts
        // below depend on.
        FxuQueueTest::SetUp();
        reference(0x00000001);
        selected(0x00000001);
    }
    // The data bytes of a message (after cmd2).
    static Bytes data(const Bytes& m) { return Bytes(m.begin() + 7, m.end()); }
    // The shift binds tighter than the bitwise or, so bytes 0x00 0x11 give 0x0011. Needs a message
    // of at least seven bytes.
    static int cmd2Of(const Bytes& m) { return m[5] << 8 | m[6]; }
    // The 33 bytes of an input action list: port and eight entries.
    static Bytes actions(uint8_t port, std::vector<Bytes> entries)
    {
        // The port is zero-based here, unlike in the path: port 4 of a path is passed as 3.
        Bytes out{port};
        // Pads a short list with zero entries, so a case spells out just the entries that matter.
        // The list is taken by value and the caller's copy keeps its length. The result is 1 + 8 *
        // 4 = 33 bytes.
        entries.resize(8, Bytes{0, 0, 0, 0});
        for (const Bytes& e : entries) out.insert(out.end(), e.begin(), e.end());
        return out;
    }
};

// Sends action lists as text and compares the bytes that leave. An entry is four fields: target,
// action and two arguments. For the actions that take a number, the third field alone fills both
// argument bytes, high byte first.
TEST_F(FxuSetup, GpiInputActionListsAndTheirRefusals)
{
    struct {
        int mode;
        // Fields are hexadecimal, with or without 0x, separated by commas or spaces. "0x2 0x3 3E7
        // 5" is target 2, action 3, number 0x3E7 = 999, stored as 0x03 0xE7; the 5 leaves no trace
        // in the bytes. 999 is accepted and 3E8 = 1000 refused.
        const char* value;
        int port;  // 1-8 as in the path
        bool sent;
        // The target is stored as a doubled digit: in single mode 1 becomes 0x11, 4 becomes 0x44,
        // 8 becomes 0x88, while FF stays 0xFF. In dual mode 4 is stored as 0x11 and 8 as 0x22,
        // which is why each case names its mode.
        Bytes bytes;  // data after cmd2 when sent
    } cases[] = {
        // Later entries repeat the last fields the text gave.
        {kSingleProc, "1,1,64,0,0,0,0,0", 4, true, actions(3, {{0x11, 0x01, 0x00, 0x64}})},
        {kSingleProc, "0x2 0x3 3E7 5", 1, true,
         actions(0, std::vector<Bytes>(8, Bytes{0x22, 0x03, 0x03, 0xE7}))},
        {kSingleProc, "FF,8,D,D,FF,B,1,0,8,4,0,0,4,C,0,0,0,0,0,0", 8, true,
         actions(7, {{0xFF, 8, 13, 13}, {0xFF, 11, 1, 0}, {0x88, 4, 0, 0}, {0x44, 12, 0, 0}})},
        // A missing target repeats the stored byte, not the number.
        // Fields missing at the end repeat the last entry, its stored target byte included.
        {kDualProc, "4,4,0,0", 2, true, actions(1, std::vector<Bytes>(8, Bytes{0x11, 4, 0, 0}))},
        {kDualProc, "8,9,0,0", 1, true, actions(0, std::vector<Bytes>(8, Bytes{0x22, 9, 0, 0}))},
        {kSingleProc, "", 1, true, actions(0, {})},
        // Refusals: nothing is sent.
        {kSingleProc, "1,2,3E8,0", 1, false, {}},          // number 1000
        {kSingleProc, "1,2,0,0", 1, false, {}},            // number 0
        {kSingleProc, "3,4,0,0", 1, false, {}},            // target 3
        {kSingleProc, "1,D,0,0", 1, false, {}},            // action 13
        {kSingleProc, "1,0,0,0", 1, false, {}},            // no operation on a unit
        {kSingleProc, "0,1,1,0", 1, false, {}},            // a register action without unit
        {kSingleProc, "1,8,0,0", 1, false, {}},            // video format on a unit
        {kSingleProc, "FF,8,E,0", 1, false, {}},           // video format 14
        {kSingleProc, "FF,8,0,E", 1, false, {}},
        {kSingleProc, "FF,B,2,0", 1, false, {}},           // level enable 2
        {kSingleProc, "2,B,1,0", 1, false, {}},
        {kSingleProc, "1,4,1,0", 1, false, {}},            // arg1 must be 0
        {kSingleProc, "1,4,0,1", 1, false, {}},            // arg2 must be 0
        {kSingleProc, "0,9,0,0", 1, false, {}},            // 9 needs a target
        {kSingleProc, "1,zz,0,0", 1, false, {}},           // not hexadecimal
        {kSingleProc, "1,1,10000,0", 1, false, {}},        // beyond 16 bits
        {kSingleProc, "1,1,1,0,1,1,1,0,1,1,1,0,1,1,1,0,1,1,1,0,1,1,1,0,1,1,1,0,1,1,1,0,1,1,1,0", 1,
         false, {}},                                         // nine entries
    };
    for (const auto& c : cases) {
        // The mode must be in place before the line is sent, since the same target text gives
        // different bytes in the two modes.
        mode(c.mode);
        const std::string line = "put " + kGpiIn + "Action Type@" + std::to_string(c.port) + "#" + c.value;
        std::vector<Bytes> got = send(line);
        SCOPED_TRACE(line);
        // A refused list must leave the queue empty: one bad field drops the whole message, not
        // just its entry. The loop moves on here because there is no got[0] to look at.
        if (!c.sent) {
            EXPECT_TRUE(got.empty()) << line;
            continue;
        }
        // An assertion rather than an expectation, because the checks below index got[0].
        ASSERT_EQ(got.size(), 1u) << line;
        EXPECT_EQ(got[0][0], 3) << line;
        // 0x82 is the row's cmd1 0x02 with the write bit 0x80 set.
        EXPECT_EQ(got[0][4], 0x82) << line;
        EXPECT_EQ(cmd2Of(got[0]), 0x11) << line;
        EXPECT_EQ(data(got[0]), c.bytes) << line;
        // With the 33 data bytes of a list the length byte is 4 + 33 = 37.
        EXPECT_EQ(got[0][2], 4 + c.bytes.size()) << line;
    }
}

// The opposite direction to the test above: a client subscribes to port 3, a unit's notice
// arrives, and the text the client receives is compared.
TEST_F(FxuSetup, GpiInputActionsReadBackAsTheUnitStoresThem)
{
    struct {
        int mode;
        uint8_t host;
        Bytes entry1;
        // Number actions print both argument bytes as one four-digit value followed by 0x00: 0x01
        // 0x2C becomes "0x012c,0x00". The other actions print the two arguments separately. In
        // dual mode, 0x11 from host 4 reads as target 4 and 0x22 from host 3 as target 2.
        const char* want;  // the text's first entry; "" an empty text
    } cases[] = {
        {kSingleProc, 3, {0x11, 0x02, 0x01, 0x2C}, "0x01,0x02,0x012c,0x00"},
        {kSingleProc, 3, {0x88, 0x05, 0x00, 0x00}, "0x08,0x05,0x00,0x00"},
        {kSingleProc, 3, {0xFF, 0x08, 0x03, 0x04}, "0xff,0x08,0x03,0x04"},
        {kDualProc, 4, {0x11, 0x04, 0x00, 0x00}, "0x04,0x04,0x00,0x00"},
        {kDualProc, 3, {0x22, 0x04, 0x00, 0x00}, "0x02,0x04,0x00,0x00"},
        {kDualProc, 3, {0x44, 0x04, 0x00, 0x00}, ""},
        {kSingleProc, 3, {0x33, 0x04, 0x00, 0x00}, ""},
    };
    for (const auto& c : cases) {
        mode(c.mode);
        // Drops the subscription of the previous case, so that the client's lines come from this
        // case's path.
        subscribe_clear_all();
        // The row of the unit the notice comes from (FXU2 is the second unit of the pair).
        const std::string path = c.host == 4 ? "Engineering Setup@FXU@Device Interface@FXU2 GPI Input@Action Type@3"
                                             : kGpiIn + "Action Type@3";
        ASSERT_EQ(process_client_command(("add " + path).c_str(), 0), 0);
        // The subscription itself queues a read and may produce lines. Both are taken and
        // discarded here, so that what is counted later stems from the notice.
        queued();
        lines(0);
        Bytes notice{c.host, 8, 0, 1, 0x82, 0x00, 0x11};
        // Index 2 is port 3 of the path. A different index would be another port's list and would
        // not answer this subscription.
        Bytes list = actions(2, {c.entry1});
        notice.insert(notice.end(), list.begin(), list.end());
        // Filled in last because it depends on the finished size: 7 + 33 = 40 bytes, less 3, gives
        // 37.
        notice[2] = (uint8_t)(notice.size() - 3);
        unit_notice(notice);
        read_tallydata();
        std::vector<std::string> got = lines(0);
        // A stored target that has no text in the current mode (0x44 in dual, 0x33 in single) may
        // give no line or a line with an empty value. Both are accepted; a line with any other
        // text fails.
        if (!*c.want) {
            for (const std::string& l : got) EXPECT_EQ(l, path + "#\r\n");
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << c.want;
        const std::string rest = ",0x00,0x00,0x00,0x00";
        std::string all = std::string(c.want);
        // The seven unused entries are still printed, each as four zero fields, so the text has 32
        // fields whatever the list holds.
        for (int i = 1; i < 8; ++i) all += rest;
        EXPECT_EQ(got[0], path + "#" + all + "\r\n");
    }
}

// These rows put the zero-based port in front of the value, so a write has two data bytes. A read
// has the port alone, which tells the unit which port is asked for.
TEST_F(FxuSetup, GpiTriggerAndOutputActionCarryTheirPort)
{
    struct {
        std::string line;
        // For this group a read is 0x02, a write 0x82 and a default 0x83.
        int cmd1;
        int cmd2;
        // For example "Trigger Type@3#Falling Edge" gives {2, 1}: port 3 less one, then the value
        // of that name. An unknown name or a value outside the row's choices sends nothing.
        Bytes bytes;  // empty: nothing sent
    } cases[] = {
        {"put " + kGpiIn + "Trigger Type@3#Falling Edge", 0x82, 0x10, {2, 1}},
        {"put " + kGpiIn + "Trigger Type@8#Level", 0x82, 0x10, {7, 4}},
        {"put " + kGpiOut + "Trigger Type@1#Status", 0x82, 0x18, {0, 1}},
        {"put " + kGpiOut + "Action Type@5#0x02", 0x82, 0x19, {4, 2}},
        {"get " + kGpiOut + "Action Type@5", 0x02, 0x19, {4}},
        {"add " + kGpiIn + "Trigger Type@6", 0x02, 0x10, {5}},
        // Default resets whatever the port: [0][0].
        {"default " + kGpiIn + "Trigger Type@6", 0x83, 0x10, {0, 0}},
        {"default " + kGpiOut + "Action Type@2", 0x83, 0x19, {0, 0}},
        {"put " + kGpiIn + "Trigger Type@3#Sideways", 0, 0, {}},
        {"put " + kGpiOut + "Action Type@1#0x03", 0, 0, {}},
        {"default " + kGpiIn + "Action Type@1", 0, 0, {}},
    };
    for (const auto& c : cases) {
        std::vector<Bytes> got = send(c.line);
        if (c.bytes.empty()) {
            EXPECT_TRUE(got.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << c.line;
        EXPECT_EQ(got[0][4], c.cmd1) << c.line;
        EXPECT_EQ(cmd2Of(got[0]), c.cmd2) << c.line;
        EXPECT_EQ(data(got[0]), c.bytes) << c.line;
    }
    // FXU2's ports go to unit 2.
    std::vector<Bytes> got = send("put Engineering Setup@FXU@Device Interface@FXU2 GPI Output@Trigger Type@2#Status");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][0], 4);
    // The trigger reads back through its table at its port.
    const std::string path = kGpiIn + "Trigger Type@4";
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 0), 0);
    queued();
    lines(0);
    // Length 6 is 4 plus two data bytes. The first 3 is port 4 zero-based, the second the trigger
    // value, which the table turns back into "Any Edge".
    unit_notice({3, 8, 6, 1, 0x82, 0x00, 0x10, 3, 3});
    read_tallydata();
    EXPECT_EQ(lines(0), (std::vector<std::string>{path + "#Any Edge\r\n"}));
}

// Channels 1-4 belong to unit 1 and 5-8 to unit 2, and the first channel named decides the host.
// Within a unit channel n has the bit 1 << ((n - 1) % 4), so channels 6 and 2 both become 0x02.
TEST_F(FxuSetup, ChannelCopySwapAndUndo)
{
    struct {
        int mode;
        std::string line;
        uint8_t host;
        // Copy sends two bytes, one per channel. Swap joins both bits in one byte: 2 and 4 give
        // 0x02 | 0x08 = 0x0A. Undo sends its single channel's bit. The second message repeats the
        // first with the bits moved up four places, 0x0A becoming 0xA0.
        Bytes first, second;  // empty: nothing sent
    } cases[] = {
        {kSingleProc, "put Copy/Swap@Copy@FXU#6,2", 4, {0x02, 0x02}, {0x20, 0x20}},
        {kSingleProc, "put Copy Swap@Copy@FXU#1,3", 3, {0x01, 0x04}, {0x10, 0x40}},
        {kSingleProc, "put Copy Swap@Swap@FXU#2,4", 3, {0x0A}, {0xA0}},
        {kSingleProc, "put Copy Swap@Undo@FXU#7", 4, {0x04}, {0x40}},
        {kSingleProc, "put Copy/Swap@Copy@FXU#6", 0, {}, {}},
        {kSingleProc, "put Copy/Swap@Copy@FXU#0,3", 0, {}, {}},
        {kSingleProc, "put Copy/Swap@Copy@FXU#9,1", 0, {}, {}},
        {kSingleProc, "put Copy/Swap@Swap@FXU#a,b", 0, {}, {}},
        {kSingleProc, "get Copy/Swap@Copy@FXU", 0, {}, {}},
    };
    for (const auto& c : cases) {
        mode(c.mode);
        std::vector<Bytes> got = send(c.line);
        if (c.first.empty()) {
            EXPECT_TRUE(got.empty()) << c.line;
            continue;
        }
        // Each accepted line gives exactly two messages, both to the same unit. Channels outside
        // 1-8, a missing second channel, letters and a get give none.
        ASSERT_EQ(got.size(), 2u) << c.line;
        for (const Bytes& m : got) {
            EXPECT_EQ(m[0], c.host) << c.line;
            EXPECT_EQ(m[4], 0x80) << c.line;
        }
        EXPECT_EQ(data(got[0]), c.first) << c.line;
        EXPECT_EQ(data(got[1]), c.second) << c.line;
    }
    // The switcher's rows of the same names keep their handler.
    ClientReqData_t r;
    // The request is zeroed before the tree walk, so the fields checked afterwards were set by
    // that walk.
    memset(&r, 0, sizeof r);
    ASSERT_EQ(analyze_client_arg(CMD_PUT, &r, "Copy Swap@Copy#1"), 0);
    ASSERT_NE(r.cmdargp->enc, nullptr);
    EXPECT_NE(r.cmdargp->enc, fxu_enc_copyswap);
    // The switcher's Copy row has a handler of its own and also a level below it, through which
    // the path goes on to FXU. Replacing the handler or dropping the level would break one of the
    // two uses.
    EXPECT_NE(r.cmdargp->sub, nullptr);
}

// Calls the encoder directly, without the tree. The value is a count of frames; it leaves as four
// BCD bytes in the order frames, seconds, minutes, hours. 111694 frames at 30 a second are 3723
// seconds and 4 frames, that is 1:02:03 and 4 frames.
TEST_F(FxuSetup, DefaultKeyFrameDurationIsBcdAtThePanelsFrameRate)
{
    // The encoder chains one message per id, in this order, with the same data in each.
    static const int ids[] = {0x30, 0x31};
    struct {
        int cmdid;
        const char* value;
        int result;
        // BCD shows in the second case: 29 frames are the byte 0x29, not 0x1D. A get has no data
        // and a default has a single zero byte.
        Bytes bytes;
    } cases[] = {
        {CMD_PUT, "111694", 0, {0x04, 0x03, 0x02, 0x01}},  // 1 h 2 min 3 s 4 frames at 30
        {CMD_SET, "29", 0, {0x29, 0, 0, 0}},
        {CMD_PUT, "1800", 0, {0, 0, 0x01, 0}},
        {CMD_PUT, "abc", -1, {}},
        {CMD_PUT, "-3", -1, {}},
        {CMD_GET, "", 0, {}},
        {CMD_DEFAULT, "", 0, {0}},
        {CMD_ASSIGN, "", -1, {}},
    };
    for (const auto& c : cases) {
        ClientReqData_t req;
        memset(&req, 0, sizeof req);
        // cmd2 stays 0 in this hand-made row because the encoder takes the item numbers from the
        // ids argument.
        CmdArg_t row = {"FXU", 0, 0x12, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
        req.cmdargp = &row;
        req.cmdid = c.cmdid;
        // Selects unit 2, hence host byte 4 below, whatever unit the fixture has selected.
        req.num_arg1 = 2;
        snprintf(req.value, sizeof req.value, "%s", c.value);
        CmdData_t* chain = nullptr;
        EXPECT_EQ(fxu_enc_defkfduration(&req, &chain, ids, 2), c.result) << c.value;
        if (c.result == 0) {
            int i = 0;
            // The index runs along with the chain, so the check after the loop proves that there
            // is one message for each id.
            for (CmdData_t* n = chain; n; n = n->next, ++i) {
                Bytes m(n->data, n->data + n->length);
                EXPECT_EQ(m[0], 4) << c.value;  // unit 2, not routed
                EXPECT_EQ(m[3], 1) << c.value;
                EXPECT_EQ(cmd2Of(m), ids[i]) << c.value;
                EXPECT_EQ(data(m), c.bytes) << c.value;
                // The row's cmd1 0x12 gives 0x92 for a write and 0x94 for a default. The default's
                // offset is not the same for every group: the GPI rows go from 0x82 to 0x83.
                EXPECT_EQ(m[4], c.cmdid == CMD_GET ? 0x12 : c.cmdid == CMD_DEFAULT ? 0x94 : 0x92);
            }
            EXPECT_EQ(i, 2) << c.value;
        }
        cmddata_free(chain);
    }
}

// A monitor value is an output number 0-3 and two more numbers, in decimal with commas or spaces;
// all three must be there. A model number leaves as four bytes, high byte first: 1024 is 0x400, so
// {0, 0, 4, 0}.
TEST_F(FxuSetup, MonitorOutputsModelAndTextures)
{
    const std::string mon = "Engineering Setup@FXU@Output@Monitor Output@FXU2";
    struct {
        std::string line;
        uint8_t host;
        int cmd1;
        Bytes bytes;
        bool sent;
    } cases[] = {
        {"put " + mon + "#1, 2, 3", 4, 0x82, {1, 2, 3}, true},
        {"put " + mon + "#3 0 255", 4, 0x82, {3, 0, 255}, true},
        {"put " + mon + "#4,0,0", 0, 0, {}, false},
        {"put " + mon + "#-1,0,0", 0, 0, {}, false},
        {"put " + mon + "#1,2", 0, 0, {}, false},
        {"default " + mon, 4, 0x83, {0}, true},
        {"put Engineering Setup@FXU@Model@FXU1#1024", 3, 0xF0, {0, 0, 4, 0}, true},
        {"put Engineering Setup@FXU@Model@FXU1#x", 0, 0, {}, false},
        {"default Engineering Setup@FXU@Model@FXU1", 3, 0xF2, {0}, true},
    };
    for (const auto& c : cases) {
        std::vector<Bytes> got = send(c.line);
        if (!c.sent) {
            EXPECT_TRUE(got.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << c.line;
        EXPECT_EQ(got[0][0], c.host) << c.line;
        EXPECT_EQ(got[0][4], c.cmd1) << c.line;
        EXPECT_EQ(data(got[0]), c.bytes) << c.line;
    }

    // Texture reads: the name carries its pattern; nothing else is sent.
    struct {
        int cmdid;
        // Patterns run from 1 to 64; the cases sit on both limits and just outside them.
        int pattern;
        int result;
    } tex[] = {{CMD_GET, 1, 0}, {CMD_ADD, 64, 0}, {CMD_GET, 0, -1}, {CMD_GET, 65, -1},
               {CMD_PUT, 3, -1}, {CMD_DEFAULT, 3, -1}};
    for (const auto& t : tex) {
        ClientReqData_t req;
        memset(&req, 0, sizeof req);
        CmdArg_t row = {"1", 0, 0x70, 0x24, nullptr, nullptr, nullptr, -1, 0, 0, 0};
        req.cmdargp = &row;
        req.cmdid = t.cmdid;
        req.num_arg2 = (uint16_t)t.pattern;
        CmdData_t* chain = nullptr;
        EXPECT_EQ(fxu_enc_texturename(&req, &chain), t.result) << t.pattern;
        if (t.result == 0) {
            ASSERT_NE(chain, nullptr);
            // Length 5 is the four-byte head plus the pattern, which follows as data[7]. Unlike
            // the GPI port it is sent as given, not less one.
            EXPECT_EQ(chain->data[2], 5);
            EXPECT_EQ(chain->data[7], t.pattern);
        }
        cmddata_free(chain);
        // The freed pointer is cleared before the second encoder gets it, since otherwise it would
        // start from a dangling chain.
        chain = nullptr;
        row.cmd2 = 0x23;
        // This encoder looks at the command and not at the pattern: get with 0 or 65 succeeds here
        // although the name read refuses both. Writes and defaults are refused.
        EXPECT_EQ(fxu_enc_textureexist(&req, &chain), t.cmdid == CMD_PUT || t.cmdid == CMD_DEFAULT ? -1 : 0);
        cmddata_free(chain);
    }
}

// One subscription to the row covers four outputs, and each reported output becomes a line of its
// own for each subscribed client.
TEST_F(FxuSetup, MonitorOutputReadSendsFourLinesPerClient)
{
    const std::string path = "Engineering Setup@FXU@Output@Monitor Output@FXU1";
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 0), 0);
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 2), 0);
    queued();
    lines(0);
    // Both clients' earlier lines are discarded, as the comparison below is of the whole list and
    // its order.
    lines(2);
    // Length 7 is 4 plus three data bytes: the output, then two values that differ per output.
    // Output 2 reports 12 and 22 and must read "2,12,22", so mixed-up outputs or swapped bytes
    // show.
    for (uint8_t o = 0; o < 4; ++o) unit_notice({3, 8, 7, 1, 0x82, 0x00, 0x0A, o, (uint8_t)(10 + o), (uint8_t)(20 + o)});
    read_tallydata();
    // The value as the unit sent it (the mirror keeps the 16-bit item in host order).
    const std::vector<std::string> want = {path + "#0,10,20\r\n", path + "#1,11,21\r\n",
                                           path + "#2,12,22\r\n", path + "#3,13,23\r\n"};
    EXPECT_EQ(lines(0), want);
    EXPECT_EQ(lines(2), want);
}

// The two numbers leave as plain bytes in the order given, not as channel bits like the channel
// copy. A write with one number missing and any get are refused.
TEST_F(FxuSetup, SpotLightCopySwapAndUndo)
{
    struct {
        CmdEncFunc enc;
        int cmdid;
        const char* value;
        int result;
        // Empty for two different reasons: with result 0 the undo message has a head and no data,
        // with -1 there is no message to compare.
        Bytes bytes;
    } cases[] = {
        {fxu_enc_sptlgt_copyswap, CMD_PUT, "0,2", 0, {0, 2}},
        {fxu_enc_sptlgt_copyswap, CMD_SET, "2,1", 0, {2, 1}},
        {fxu_enc_sptlgt_copyswap, CMD_PUT, "2", -1, {}},
        {fxu_enc_sptlgt_copyswap, CMD_GET, "", -1, {}},
        {fxu_enc_sptlgt_undo, CMD_PUT, "true", 0, {}},
        {fxu_enc_sptlgt_undo, CMD_GET, "", -1, {}},
    };
    for (const auto& c : cases) {
        ClientReqData_t req;
        memset(&req, 0, sizeof req);
        CmdArg_t row = {"Copy", 0, 0x70, 0x20, nullptr, c.enc, nullptr, -1, 0, 0, 0};
        req.cmdargp = &row;
        req.cmdid = c.cmdid;
        snprintf(req.value, sizeof req.value, "%s", c.value);
        CmdData_t* chain = nullptr;
        EXPECT_EQ(c.enc(&req, &chain), c.result) << c.value;
        if (c.result == 0) {
            ASSERT_NE(chain, nullptr);
            Bytes m(chain->data, chain->data + chain->length);
            // The row's cmd1 0x70 with the write bit 0x80.
            EXPECT_EQ(m[4], 0xF0) << c.value;
            EXPECT_EQ(data(m), c.bytes) << c.value;
            EXPECT_NE(m[0], 0) << c.value;  // routed
        }
        cmddata_free(chain);
    }
}

}  // namespace

namespace {

// Model and texture reads show what the unit reported.
TEST_F(FxuSetup, ModelAndTexturesReadBack)
{
    struct {
        std::string path;
        // The Exist item is eight bytes shown as 16 lower-case hex digits, leading zeros kept. The
        // Name item leads with its pattern number, then eight characters; trailing zeros are cut,
        // and a name filling all eight has no terminator.
        Bytes notice;  // from the host byte, bc filled in
        std::string want;
    } cases[] = {
        {"Engineering Setup@FXU@Model@FXU1", {3, 8, 0, 1, 0xF0, 0x00, 0x05, 0x00, 0x01, 0x00, 0x02}, "65538"},
        {"Engineering Setup@FXU@Model@FXU2", {4, 8, 0, 1, 0xF0, 0x00, 0x05, 0x00, 0x00, 0x04, 0x00}, "1024"},
        {"FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Exist@FXU1",
         {3, 8, 0, 1, 0xF0, 0x00, 0x23, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}, "0123456789abcdef"},
        {"FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Exist@FXU2",
         {4, 8, 0, 1, 0xF0, 0x00, 0x23, 0xFF, 0, 0, 0, 0, 0, 0, 0x80}, "ff00000000000080"},
        {"FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Name@FXU1@3",
         {3, 8, 0, 1, 0xF0, 0x00, 0x24, 3, 'S', 't', 'a', 'r', 0, 0, 0, 0}, "Star"},
        {"FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Name@FXU2@64",
         {4, 8, 0, 1, 0xF0, 0x00, 0x24, 64, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}, "ABCDEFGH"},
    };
    for (const auto& c : cases) {
        subscribe_clear_all();
        ASSERT_EQ(process_client_command(("add " + c.path).c_str(), 0), 0);
        queued();
        lines(0);
        // The table is const, so the length byte is filled in on a copy. A Name notice has 16
        // bytes, which gives 13.
        Bytes n = c.notice;
        n[2] = (uint8_t)(n.size() - 3);
        unit_notice(n);
        read_tallydata();
        EXPECT_EQ(lines(0), (std::vector<std::string>{c.path + "#" + c.want + "\r\n"})) << c.path;
    }
}

// Model Code ID: an effects unit's row reads the unit's Model item and answers the code of
// that model; a model without a code answers nothing; nothing writes it; the panels' and
// switchers' rows are refused, since no processor item carries their codes.
TEST_F(FxuSetup, ModelCodeIdFollowsTheUnitsModelItem)
{
    const std::string mc = "Engineering Setup@System@Install@License@Model Code ID@";
    struct {
        const char* unit;
        uint8_t host, model;
        std::string want;  // "" nothing sent
    } cases[] = {
        {"FXU1", 3, 0, "FXU1,JOR9444"},  {"FXU2", 4, 1, "FXU2,YPHG3264"}, {"FXU1", 3, 2, "FXU1,JOR3444"},
        {"FXU2", 4, 3, "FXU2,HNQ5264"},  {"FXU1", 3, 4, "FXU1,JOR9444A"}, {"FXU2", 4, 5, "FXU2,HNQ9264E"},
        {"FXU1", 3, 6, ""},
    };
    for (const auto& c : cases) {
        subscribe_clear_all();
        ASSERT_EQ(process_client_command(("add " + mc + c.unit).c_str(), 0), 0) << c.unit;
        // The subscription reads the unit's own Model item.
        const std::vector<Bytes> reads = queued();
        // Exactly one read is expected, so the row does not also ask the other unit.
        ASSERT_EQ(reads.size(), 1u) << c.unit;
        EXPECT_EQ(reads[0][0], c.host) << c.unit;
        EXPECT_EQ(reads[0][4], 0x70) << c.unit;
        EXPECT_EQ(cmd2Of(reads[0]), 0x05) << c.unit;
        lines(0);
        // The model number is the last of four data bytes, high byte first, and the length is 4 +
        // 4 = 8.
        unit_notice({c.host, 8, 8, 1, 0xF0, 0x00, 0x05, 0, 0, 0, c.model});
        read_tallydata();
        // The answer repeats the unit's name before the code. For model 6 the subscription still
        // succeeds, but the notice must produce no line at all.
        const std::vector<std::string> want =
            c.want.empty() ? std::vector<std::string>{} : std::vector<std::string>{mc + c.unit + "#" + c.want + "\r\n"};
        EXPECT_EQ(lines(0), want) << c.unit << " model " << int(c.model);
    }
    subscribe_clear_all();
    for (const char* line : {"put ", "set ", "default "})
        EXPECT_TRUE(send(line + mc + "FXU1#FXU1,JOR9444A").empty()) << line;
    for (const char* dev : {"PNL1", "PNL4", "SWR1", "SWR2"}) {
        // The refusal is checked twice: the command returns an error and no message was queued
        // before it did.
        EXPECT_NE(process_client_command(("read " + mc + dev).c_str(), 0), 0) << dev;
        EXPECT_TRUE(queued().empty()) << dev;
    }
}

}  // namespace

namespace {

// The non-linear type row, the corner-pin and split rows and the spot-light rows of the tree.
TEST_F(FxuSetup, NonLinearCornerPinAndSpotLightRows)
{
    struct {
        // Type names must match exactly: another case or a trailing space sends nothing, while an
        // empty value is valid and means off.
        std::string line;
        size_t messages;  // one unit routed (reference and selection on unit 1)
    } cases[] = {
        {"put FXU@Non Linear@Type#Ripple", 2},  // status and push button
        {"put FXU@Non Linear@Non Linear#Wave", 2},
        {"put FXU@Non Linear@Type#", 1},        // off: the push button alone
        {"put FXU@Non Linear@Type#RIPPLE", 0},
        {"put FXU@Non Linear@Type#Ripple ", 0},
        {"put FXU@Non Linear@Corner Pinning@Reset Corner#true", 1},
        {"get FXU@Non Linear@Corner Pinning@Reset Corner", 0},
        {"put FXU@Non Linear@Corner Pinning@Corner Pinning@Corner Marker Select@AllPosX#1", 4},
        {"put FXU@Non Linear@Corner Pinning@Corner Pinning@Corner Marker Select@AllPosY#1", 4},
        {"put FXU@Non Linear@Type@Split@Mode@Single@Transition H#1", 2},
        {"put FXU@Non Linear@Type@Split@Mode@Single@Transition V#1", 2},
        {"put FXU@Light/Trail@Spot Lighting@Copy/Swap@Copy#0,2", 1},
        {"put FXU@Light/Trail@Spot Lighting@Copy/Swap@Swap#1,2", 1},
        {"put FXU@Light/Trail@Spot Lighting@Copy/Swap@Undo#true", 1},
        {"put FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Name@FXU1@3#x", 0},
        {"get FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Name@FXU1@65", 0},
        {"get FXU@Light/Trail@Spot Lighting@Texture Ptn Select@Name@FXU1@0", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(send(c.line).size(), c.messages) << c.line;
    // The table above checks the count alone, so the reset is sent once more to look at its bytes.
    // Length 4 means a bare head: the "true" of the line is not passed on.
    std::vector<Bytes> got = send("put FXU@Non Linear@Corner Pinning@Reset Corner#true");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0][4], 0xF0);
    EXPECT_EQ(cmd2Of(got[0]), 0x68);
    EXPECT_EQ(got[0][2], 4);
}

}  // namespace

namespace {

// Reset Corner with no channel chosen, or on the tree's channel level 0, never leaves with a
// channel byte 0.
TEST_F(FxuSetup, ResetCornerNeverGoesToChannelZero)
{
    for (uint32_t sel : {0x00000000u, 0x00000001u}) {
        // Selection and reference are set alike, so with 0 neither of them can supply a channel in
        // place of the other.
        selected(sel);
        reference(sel);
        // The second line reaches the same row through channel level 0. Sending nothing is
        // acceptable in each combination; what is checked is that a message that does leave has a
        // channel byte other than 0.
        for (const char* line : {"put FXU@Non Linear@Corner Pinning@Reset Corner#true",
                                 "put FXU@0@Non Linear@Corner Pinning@Reset Corner#true"})
            for (const Bytes& m : send(line)) EXPECT_NE(m[3], 0) << line << " selection " << sel;
    }
}

}  // namespace
