// procsim's panel set-up item forms, with the test playing the daemon on free ports: a
// multi-byte set-up, tally set-up or device item written before any read keeps its whole value
// and is answered to a read of its address.
#include "procsim_fixture.h"

namespace {
using psfix::Bytes;
using psfix::ProcsimForms;

TEST_F(ProcsimForms, MultiByteSetupItemsKeepTheirWholeValue)
{
    // Crosspoint assign table 3 button 1 (two index bytes, a 16-bit value).
    send_item(panel_, {0, 4, 0, 8, 0, 10, 0x90, 0x00, 3, 1, 0x12, 0x34});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 8, 0, 10, 0x90, 0x00, 3, 1, 0x12, 0x34}));
    send_item(panel_, {0, 4, 0, 6, 0, 10, 0x10, 0x00, 3, 1});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 8, 0, 10, 0x10, 0x00, 3, 1, 0x12, 0x34}));

    // Tally wire set-up: source address and level index a 3-byte value.
    send_item(panel_, {0, 4, 0, 10, 0, 12, 0x92, 0x00, 0, 1, 1, 0, 5, 2});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 10, 0, 12, 0x92, 0x00, 0, 1, 1, 0, 5, 2}));
    send_item(panel_, {0, 4, 0, 7, 0, 12, 0x12, 0x00, 0, 1, 1});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 10, 0, 12, 0x12, 0x00, 0, 1, 1, 0, 5, 2}));

    // Tally back (aid 14): no index, a 32-bit value.
    send_item(panel_, {0, 4, 0, 8, 0, 14, 0xA2, 0x00, 0, 0, 1, 0});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 8, 0, 14, 0xA2, 0x00, 0, 0, 1, 0}));
    send_item(panel_, {0, 4, 0, 4, 0, 14, 0x22, 0x00});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 8, 0, 14, 0x22, 0x00, 0, 0, 1, 0}));
}

// Each switcher's router matrix is answered as a panel that has just started (level 1, 128 by 128
// from address 1) until a write replaces an item; the other items keep their answer.
TEST_F(ProcsimForms, RouterMatrixAnswersAsAStartedPanelUntilWritten)
{
    const struct {
        uint8_t cmd;
        Bytes value;
    } items[] = {{0x00, {1}}, {0x01, {0, 128}}, {0x02, {0, 128}}, {0x03, {0, 1}}, {0x04, {0, 1}}};
    const auto answer = [](uint8_t cmd, const Bytes& value) {
        Bytes m = {0, 4, 0, (uint8_t)(4 + value.size()), 0, 12, 0x01, cmd};
        m.insert(m.end(), value.begin(), value.end());
        return m;
    };
    for (uint8_t sw : {0x00, 0x10})
        for (const auto& it : items) {
            send_item(panel_, {0, 4, 0, 4, 0, 12, 0x01, (uint8_t)(sw | it.cmd)});
            EXPECT_EQ(next_item(panel_), answer((uint8_t)(sw | it.cmd), it.value)) << std::hex << (sw | it.cmd);
        }
    // Switcher 2's source width written: echoed, then read back; its level keeps the default.
    send_item(panel_, {0, 4, 0, 6, 0, 12, 0x81, 0x11, 0, 136});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 6, 0, 12, 0x81, 0x11, 0, 136}));
    send_item(panel_, {0, 4, 0, 4, 0, 12, 0x01, 0x11});
    EXPECT_EQ(next_item(panel_), answer(0x11, {0, 136}));
    send_item(panel_, {0, 4, 0, 4, 0, 12, 0x01, 0x10});
    EXPECT_EQ(next_item(panel_), answer(0x10, {1}));
    // 0x105 and 0x115 are no matrix items: unanswered, as any item the store does not hold.
    send_item(panel_, {0, 4, 0, 4, 0, 12, 0x01, 0x05});
    send_item(panel_, {0, 4, 0, 4, 0, 12, 0x01, 0x03});
    EXPECT_EQ(next_item(panel_), answer(0x03, {0, 1}));
}

}  // namespace

namespace {
using psfix::Bytes;
using psfix::ProcsimForms;

// [0 4][len][0 18][cmd][offset][size][bytes]
Bytes sram(int offset, int size, const Bytes& bytes = {}, bool write = false)
{
    const int len = 8 + (int)bytes.size();
    Bytes m = {0, 4, (uint8_t)(len >> 8), (uint8_t)len, 0, 18, (uint8_t)(write ? 0x80 : 0), 0,
               (uint8_t)(offset >> 8), (uint8_t)offset, (uint8_t)(size >> 8), (uint8_t)size};
    m.insert(m.end(), bytes.begin(), bytes.end());
    return m;
}

// The set-up memory is one image: a block write is read back byte by byte, a fill or a file
// replaces it, and a piece past its end goes the usual way (unanswered).
TEST_F(ProcsimForms, SetupMemoryIsOneImage)
{
    Bytes block(128);
    for (int i = 0; i < 128; ++i)
        block[(size_t)i] = (uint8_t)i;
    send_item(panel_, sram(640, 128, block, true));
    EXPECT_EQ(next_item(panel_), sram(640, 128, block, true)) << "echoed";
    send_item(panel_, sram(641, 2));
    EXPECT_EQ(next_item(panel_), sram(641, 2, {1, 2}));
    send_item(panel_, sram(3968 + 12287, 1));
    EXPECT_EQ(next_item(panel_), sram(3968 + 12287, 1, {0})) << "zeros at start";

    EXPECT_EQ(control("sram fill FF"), "ok");
    send_item(panel_, sram(0, 4));
    EXPECT_EQ(next_item(panel_), sram(0, 4, {0xFF, 0xFF, 0xFF, 0xFF}));

    char path[] = "/tmp/procsim-sram-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "\x01\x02\x03", 3), 3);
    close(fd);
    EXPECT_EQ(control(std::string("sram load ") + path), "ok");
    unlink(path);
    send_item(panel_, sram(1, 3));
    EXPECT_EQ(next_item(panel_), sram(1, 3, {2, 3, 0xFF}));
    EXPECT_EQ(control("sram load /nonexistent/image").rfind("error", 0), 0u);
    EXPECT_EQ(control("sram fill 100").rfind("error", 0), 0u);

    send_item(panel_, sram(16250, 10));
    EXPECT_TRUE(next_item(panel_, 300).empty());
}

// An operate-device command is answered with its progress and its end.
TEST_F(ProcsimForms, OperateDeviceReportsProgressAndEnd)
{
    send_item(panel_, {0, 4, 0, 5, 0, 6, 0, 2, 0});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 7, 0, 6, 2, 0, 0, 1, 1}));
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 6, 0, 6, 1, 0, 0, 0}));
}

}  // namespace

namespace {
using psfix::Bytes;
using psfix::ProcsimForms;

// An event-data inquiry is answered with that event's line.
TEST_F(ProcsimForms, MacroEventInquiryIsAnswered)
{
    send_item(panel_, {0, 4, 0, 6, 0, 17, 0, 0x0E, 0, 5});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 21, 0, 17, 0x80, 0x0E, 0, 5, 1, 0, 0, 0, 0, 7, 0, 1,
                                        'E', 'V', 'E', 'N', 'T', ' ', '5'}));
}

}  // namespace

namespace {
using psfix::Bytes;
using psfix::ProcsimForms;

// Attachments are reported when kept and again, all of them, to a read of the list.
TEST_F(ProcsimForms, MacroAttachmentsAreReportedAndListed)
{
    EXPECT_EQ(control("macro attach 1 16 32 5 0"), "ok");
    const Bytes first = {0, 4, 0, 11, 0, 17, 0x80, 0x02, 1, 0, 16, 0, 32, 5, 0};
    EXPECT_EQ(next_item(panel_), first);
    EXPECT_EQ(control("macro attach 1 16 32 6 1"), "ok");  // the same buttons: replaced
    const Bytes replaced = {0, 4, 0, 11, 0, 17, 0x80, 0x02, 1, 0, 16, 0, 32, 6, 1};
    EXPECT_EQ(next_item(panel_), replaced);
    EXPECT_EQ(control("macro attach 2 1 2 9 7"), "ok");
    next_item(panel_);
    EXPECT_EQ(control("macro attach 2 1 2 300 7").rfind("error", 0), 0u);
    send_item(panel_, {0, 4, 0, 4, 0, 17, 0, 1});
    EXPECT_EQ(next_item(panel_), replaced);
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 11, 0, 17, 0x80, 0x02, 2, 0, 1, 0, 2, 9, 7}));
    EXPECT_TRUE(next_item(panel_, 300).empty());
    EXPECT_EQ(control("macro clear"), "ok");
    send_item(panel_, {0, 4, 0, 4, 0, 17, 0, 1});
    EXPECT_TRUE(next_item(panel_, 300).empty());
}

}  // namespace

namespace {
using psfix::Bytes;
using psfix::ProcsimForms;

// A Clear of a link crosspoint table reports each of its pairs emptied, and a read of a pair
// is answered so; a table the panel lacks changes nothing.
TEST_F(ProcsimForms, LinkTableClearEmptiesItsPairs)
{
    send_item(panel_, {0, 4, 0, 8, 0, 12, 0xD0, 0x02, 3, 0, 7, 99});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 8, 0, 12, 0xD0, 0x02, 3, 0, 7, 99}));
    send_item(panel_, {0, 4, 0, 5, 0, 12, 0xD0, 0x03, 3});
    for (int p = 1; p <= 128; ++p)
        ASSERT_EQ(next_item(panel_), (Bytes{0, 4, 0, 8, 0, 12, 0xD0, 0x02, 3, 0, (uint8_t)p, 255})) << p;
    send_item(panel_, {0, 4, 0, 7, 0, 12, 0x50, 0x02, 3, 0, 7});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 8, 0, 12, 0x50, 0x02, 3, 0, 7, 255}));
    send_item(panel_, {0, 4, 0, 5, 0, 12, 0xD0, 0x03, 9});
    send_item(panel_, {0, 4, 0, 7, 0, 12, 0x50, 0x02, 3, 0, 8});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 8, 0, 12, 0x50, 0x02, 3, 0, 8, 255})) << "nothing before it";
}

}  // namespace

namespace {
// The panel's system configuration (aid 10 command 8, panel 1) as a started panel answers it:
// each switcher and each effects unit (devices 17 to 20) by the unit's own number, which the
// daemon turns into the unit's host; a device outside the six stays unanswered; a seeded entry
// is answered instead.
TEST_F(ProcsimForms, SystemConfigurationNamesEachUnitByItsOwnNumber)
{
    const auto read = [](uint8_t device) { return Bytes{0, 4, 0, 6, 0, 10, 0x00, 0x08, 1, device}; };
    const auto answer = [](uint8_t device, uint8_t unit) {
        return Bytes{0, 4, 0, 7, 0, 10, 0x00, 0x08, 1, device, unit};
    };
    const struct {
        uint8_t device, unit;
    } started[] = {{1, 1}, {2, 2}, {17, 1}, {18, 2}, {19, 3}, {20, 4}};
    for (const auto& c : started) {
        send_item(panel_, read(c.device));
        EXPECT_EQ(next_item(panel_), answer(c.device, c.unit)) << "device " << (int)c.device;
    }
    // Device 3 is none of the six: no answer, so the next answer is device 1's.
    send_item(panel_, read(3));
    send_item(panel_, read(1));
    EXPECT_EQ(next_item(panel_), answer(1, 1));
    // A single-switcher panel seeded without switcher 2 and effects unit 4.
    ASSERT_EQ(control("seed panel 00 04 00 07 00 0A 80 08 01 02 00"), "ok");
    ASSERT_EQ(control("seed panel 00 04 00 07 00 0A 80 08 01 14 00"), "ok");
    send_item(panel_, read(2));
    EXPECT_EQ(next_item(panel_), answer(2, 0));
    send_item(panel_, read(20));
    EXPECT_EQ(next_item(panel_), answer(20, 0));
    send_item(panel_, read(19));
    EXPECT_EQ(next_item(panel_), answer(19, 3));
}
}  // namespace
