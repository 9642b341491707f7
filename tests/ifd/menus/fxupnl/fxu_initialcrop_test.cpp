// The initial crop rows of the effects units' input: the four data bytes every message carries,
// the 4:3 items after the 16:9 ones, the relative step, the Unity writes of both aspects, and a
// unit's notice shown on the row that reads it.
#include "menus/fxupnl/fxu_crop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ifd/menus/fxupnl/fxu_fixture.h"
#include "menus/fxupnl/fxu_header.h"

namespace {

// Sends path commands through the parser and compares the queued messages byte by byte. Paths are
// this prefix plus the unit number and the rest, so path(2, "4:3", "Top") gives "Engineering
// Setup@FXU@Input@FXU2 Initial Crop@4:3@All@Top". The last test runs the other way, from a unit's
// notice to a client's line.
const std::string kCrop = "Engineering Setup@FXU@Input@FXU";

class FxuInitialCrop : public FxuQueueTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the channels: one nibble a unit, lowest for unit 1,
        // one bit a channel, so 0x8421 gives units 1 to 4 the channels 1 to 4.
        FxuQueueTest::SetUp();
        selected(0x00008421);
        reference(0x00008421);
    }
    static std::string path(int unit, const char* aspect, const char* item)
    {
        return kCrop + std::to_string(unit) + " Initial Crop@" + aspect + "@All@" + item;
    }
    static int cmd2Of(const Bytes& m) { return m[5] << 8 | m[6]; }
    // The message needs at least 11 bytes; a read ends here, while a put adds the two value bytes,
    // high byte first.
    static Bytes lead(const Bytes& m) { return Bytes(m.begin() + 7, m.begin() + 11); }
    static uint16_t valueOf(const Bytes& m) { return (uint16_t)(m[11] << 8 | m[12]); }
};

TEST_F(FxuInitialCrop, UnityWritesTheFourItemsOfTheAspect)
{
    const struct {
        int unit;
        const char* aspect;
        int host;
        int first;
        // In item order Left, Right, Top, Bottom; as signed 16-bit numbers the 4:3 row is -12288,
        // 12287, 9215, -9216. Only Left and Right differ between the aspects.
        uint16_t values[4];
    } cases[] = {
        {2, "4:3", 4, 4, {0xD000, 0x2FFF, 0x23FF, 0xDC00}},
        {1, "16:9", 3, 0, {0xC000, 0x3FFF, 0x23FF, 0xDC00}},
    };
    for (const auto& c : cases) {
        std::vector<Bytes> sent = send("put " + path(c.unit, c.aspect, "Unity") + "#");
        ASSERT_EQ(sent.size(), 4u) << c.unit << c.aspect;
        for (int i = 0; i < 4; ++i) {
            const Bytes& m = sent[(size_t)i];
            // Checked before the bytes are indexed, since valueOf reads up to m[12].
            ASSERT_EQ(m.size(), 13u);
            EXPECT_EQ(m[0], c.host);
            EXPECT_EQ(m[1], 8);
            EXPECT_EQ(m[2], 10);
            EXPECT_EQ(m[4], 0x8D);
            EXPECT_EQ(cmd2Of(m), c.first + i);
            EXPECT_EQ(lead(m), (Bytes{0x00, 0x01, 0x00, 0x80}));
            EXPECT_EQ(valueOf(m), c.values[i]) << c.unit << c.aspect << " item " << i;
        }
    }
    // Unity is written only: a read or a subscription sends nothing.
    EXPECT_TRUE(send("get " + path(2, "4:3", "Unity")).empty());
    EXPECT_TRUE(send("add " + path(2, "4:3", "Unity")).empty());
}

TEST_F(FxuInitialCrop, PutsReadsAndRefusals)
{
    const struct {
        std::string line;
        int cmd1;    // 0: nothing sent
        int cmd2;
        // Counts the bytes from the channel on: channel, command and cmd2 make 4, the lead 4 more,
        // so a read has 8 and a put with its 16-bit value 10.
        int bc;
    } cases[] = {
        {"put " + path(1, "16:9", "Left") + "#0", 0x8D, 0, 10},
        {"put " + path(3, "4:3", "Bottom") + "#0", 0x8D, 7, 10},
        {"put " + path(2, "4:3", "Right") + "#diff 3", 0x8E, 5, 10},
        {"put " + path(1, "16:9", "Top") + "#diff", 0, 0, 0},
        {"put " + path(1, "16:9", "Top") + "#rubbish", 0, 0, 0},
        {"put Engineering Setup@FXU@Input@FXU5 Initial Crop@16:9@All@Left#0", 0, 0, 0},
        {"get " + path(4, "4:3", "Top"), 0x0D, 6, 8},
        {"get " + path(1, "16:9", "Left"), 0x0D, 0, 8},
    };
    for (const auto& c : cases) {
        std::vector<Bytes> sent = send(c.line);
        if (c.cmd1 == 0) {
            EXPECT_TRUE(sent.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(sent.size(), 1u) << c.line;
        const Bytes& m = sent[0];
        EXPECT_EQ(m[2], c.bc) << c.line;
        EXPECT_EQ(m[4], c.cmd1) << c.line;
        EXPECT_EQ(cmd2Of(m), c.cmd2) << c.line;
        EXPECT_EQ(lead(m), (Bytes{0x00, 0x01, 0x00, 0x80})) << c.line;
        // Empties client 0's queue so that nothing one row left there carries over to the next.
        remove_all_client_sendqueue(0);
    }
}

TEST_F(FxuInitialCrop, AUnitsNoticeReachesTheRowThatReadsIt)
{
    const std::string top = path(2, "4:3", "Top");
    ASSERT_EQ(send("add " + top).size(), 1u);
    // Drops whatever the subscription itself queued, so that the lines read below come from the
    // notice alone.
    lines();
    // Unit 2 writes 4:3 top (cmd2 6) on every channel.
    unit_notice({4, 8, 10, 0xFF, 0x8D, 0x00, 0x06, 0x00, 0x01, 0x00, 0x80, 0x12, 0x34});
    read_tallydata();
    const std::vector<std::string> got = lines();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].substr(0, got[0].find('#')), top);
    // The value the unit wrote, as the row's scaling shows it.
    uint8_t msg[16] = {8, 6, 2, 0x0D, 0x00, 0x06, 0x00, 0x00};
    // The notice carries 0x12 then 0x34, but the conversion takes the word in native byte order,
    // hence the memcpy.
    const uint16_t word = 0x1234;
    memcpy(msg + 6, &word, 2);
    char shown[32] = "";
    ASSERT_EQ(fxu_convert_short_std(msg, shown, FXU_CONV_TOTEXT, 109, 4, sizeof shown), 0);
    EXPECT_EQ(got[0], top + "#" + shown + "\r\n");
    // Guards the comparison above, which would also hold if both sides had come out as zero.
    EXPECT_STRNE(shown, "0.00");
}

}  // namespace
