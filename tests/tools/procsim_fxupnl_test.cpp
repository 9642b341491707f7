// procsim's effects-unit and panel item forms, with the test playing the daemon on free ports:
// relative steps and defaults of effects-unit items come back as absolute writes, and the panel
// items without a command word are kept and answered.
#include "procsim_fixture.h"

namespace {
using psfix::Bytes;
using psfix::ProcsimForms;

TEST_F(ProcsimForms, RelativeStepsAndDefaultsComeBackAbsolute)
{
    send_item(proc_, {3, 8, 6, 0x01, 0xD0, 0x00, 0x10, 0x00, 0x05});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 6, 0x01, 0xD0, 0x00, 0x10, 0x00, 0x05}));
    send_item(proc_, {3, 8, 6, 0x01, 0xD1, 0x00, 0x10, 0xFF, 0xFD});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 6, 0x01, 0xD0, 0x00, 0x10, 0x00, 0x02}));
    send_item(proc_, {3, 8, 4, 0x01, 0x50, 0x00, 0x10});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 6, 0x01, 0x50, 0x00, 0x10, 0x00, 0x02}));
    send_item(proc_, {3, 8, 4, 0x01, 0xD2, 0x00, 0x10});  // default of the 16-bit item
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 6, 0x01, 0xD0, 0x00, 0x10, 0x00, 0x00}));
    // A step on an item never written starts from 0; each channel steps on its own.
    send_item(proc_, {3, 8, 6, 0x03, 0xB3, 0x01, 0x02, 0x00, 0x07});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 6, 0x01, 0xB2, 0x01, 0x02, 0x00, 0x07}));
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 6, 0x02, 0xB2, 0x01, 0x02, 0x00, 0x07}));
}

TEST_F(ProcsimForms, AGroupingChangeReordersTheUnitsChannelsAndAnOrderWriteSwapsPlaces)
{
    // Channel 2 joins channel 1: the unit numbers its four channels again and reports each
    // order byte that changed (none was held before).
    send_item(proc_, {3, 8, 5, 0x02, 0xB2, 0x00, 0x50, 0x01});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x02, 0xB2, 0x00, 0x50, 0x01}));
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x01, 0xB4, 0x00, 0x50, 0x00}));
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x02, 0xB4, 0x00, 0x50, 0x01}));
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x04, 0xB4, 0x00, 0x50, 0x00}));
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x08, 0xB4, 0x00, 0x50, 0x00}));
    // Channel 3 joins too: only its own place changes.
    send_item(proc_, {3, 8, 5, 0x04, 0xB2, 0x00, 0x50, 0x01});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x04, 0xB2, 0x00, 0x50, 0x01}));
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x04, 0xB4, 0x00, 0x50, 0x02}));
    EXPECT_EQ(next_item(proc_, 300), Bytes{});
    // Channel 3 takes place 0: channel 1, which held it, gets channel 3's old place.
    send_item(proc_, {3, 8, 5, 0x04, 0xB4, 0x00, 0x50, 0x00});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x01, 0xB4, 0x00, 0x50, 0x02}));
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x04, 0xB4, 0x00, 0x50, 0x00}));
    send_item(proc_, {3, 8, 4, 0x0F, 0x34, 0x00, 0x50});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x01, 0x34, 0x00, 0x50, 0x02}));
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x02, 0x34, 0x00, 0x50, 0x01}));
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x04, 0x34, 0x00, 0x50, 0x00}));
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x08, 0x34, 0x00, 0x50, 0x00}));
    // The other unit keeps its own grouping.
    send_item(proc_, {4, 8, 4, 0x02, 0x32, 0x00, 0x50});
    EXPECT_EQ(next_item(proc_, 300), Bytes{});
}

TEST_F(ProcsimForms, SwitcherWriteBitIsOnCmd1AndTheEffectAddressStaysAsSent)
{
    // Write of M/E-1's item 0x62 0x0E: echoed with the write bit on cmd1 only.
    send_item(proc_, {1, 3, 4, 0x01, 0xE2, 0x0E, 0x01});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 4, 0x01, 0xE2, 0x0E, 0x01}));
    // A read of the same address finds the stored value.
    send_item(proc_, {1, 3, 3, 0x01, 0x62, 0x0E});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 4, 0x01, 0x62, 0x0E, 0x01}));
    // Both switchers: one notice each, the effect address byte untouched.
    send_item(proc_, {128, 3, 5, 0x02, 0xE2, 0x9A, 0x80, 0x00});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x02, 0xE2, 0x9A, 0x80, 0x00}));
    EXPECT_EQ(next_item(proc_), (Bytes{2, 3, 5, 0x02, 0xE2, 0x9A, 0x80, 0x00}));
}

TEST_F(ProcsimForms, PanelItemsWithoutCommandWord)
{
    send_item(panel_, {0, 4, 0, 2, 0, 9});
    // Nothing written yet: the panel reports the address it starts with.
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 6, 0, 9, 10, 1, 0, 1}));
    send_item(panel_, {0, 4, 0, 6, 0, 9, 0x8A, 1, 2, 3});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 6, 0, 9, 10, 1, 2, 3}));
    send_item(panel_, {0, 4, 0, 2, 0, 9});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 6, 0, 9, 10, 1, 2, 3}));

    send_item(panel_, {0, 4, 0, 7, 0, 8, 0x81, 0, 0, 0, 4});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 7, 0, 8, 0x81, 0, 0, 0, 4}));
    send_item(panel_, {0, 4, 0, 3, 0, 8, 1});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 7, 0, 8, 1, 0, 0, 0, 4}));
    send_item(panel_, {0, 4, 0, 3, 0, 8, 0});  // the selected channel was never written
    EXPECT_EQ(next_item(panel_, 300), Bytes{});

    send_item(panel_, {0, 4, 0, 4, 0, 5, 'P', '2'});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 4, 0, 5, 'P', '2'}));
    send_item(panel_, {0, 4, 0, 2, 0, 5});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 4, 0, 5, 'P', '2'}));
}
}  // namespace

namespace {

TEST_F(ProcsimForms, EffectsUnitsEchoEachUnitAndChannelOfAGroupHost)
{
    // Host 129 is units 1 and 3: one notice a unit and channel, each from its own host.
    send_item(proc_, {129, 8, 5, 0x03, 0xB2, 0x00, 0x12, 0x01});
    std::vector<Bytes> got;
    for (int i = 0; i < 4; ++i) got.push_back(next_item(proc_));
    EXPECT_EQ(got, (std::vector<Bytes>{{3, 8, 5, 0x01, 0xB2, 0x00, 0x12, 0x01},
                                       {3, 8, 5, 0x02, 0xB2, 0x00, 0x12, 0x01},
                                       {5, 8, 5, 0x01, 0xB2, 0x00, 0x12, 0x01},
                                       {5, 8, 5, 0x02, 0xB2, 0x00, 0x12, 0x01}}));
    // Each unit keeps its own value: unit 2 (host 4) never had one.
    send_item(proc_, {4, 8, 4, 0x01, 0x32, 0x00, 0x12});
    send_item(proc_, {5, 8, 4, 0x02, 0x32, 0x00, 0x12});
    EXPECT_EQ(next_item(proc_), (Bytes{5, 8, 5, 0x02, 0x32, 0x00, 0x12, 0x01}));
    // A read of host 130 (units 2 and 4) is answered by its first unit; a write reaches both.
    send_item(proc_, {130, 8, 5, 0x80, 0xB2, 0x00, 0x12, 0x01});
    EXPECT_EQ(next_item(proc_), (Bytes{4, 8, 5, 0x80, 0xB2, 0x00, 0x12, 0x01}));
    EXPECT_EQ(next_item(proc_), (Bytes{6, 8, 5, 0x80, 0xB2, 0x00, 0x12, 0x01}));
    send_item(proc_, {130, 8, 4, 0x80, 0x32, 0x00, 0x12});
    EXPECT_EQ(next_item(proc_), (Bytes{4, 8, 5, 0x80, 0x32, 0x00, 0x12, 0x01}));
    EXPECT_EQ(next_item(proc_, 200), Bytes());
}

TEST_F(ProcsimForms, DefaultsWithTheirDataByteComeBackAsZeroWrites)
{
    // Byte item: (cmd1 | 0x80) + 1 and one data byte 0.
    send_item(proc_, {3, 8, 5, 0x01, 0xB2, 0x00, 0x12, 0x01});
    next_item(proc_);
    send_item(proc_, {3, 8, 5, 0x01, 0xB3, 0x00, 0x12, 0x00});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 5, 0x01, 0xB2, 0x00, 0x12, 0x00}));
    // 16-bit item: + 2 and one data byte 0.
    send_item(proc_, {4, 8, 6, 0x02, 0xD0, 0x00, 0x14, 0x12, 0x34});
    next_item(proc_);
    send_item(proc_, {4, 8, 5, 0x02, 0xD2, 0x00, 0x14, 0x00});
    EXPECT_EQ(next_item(proc_), (Bytes{4, 8, 6, 0x02, 0xD0, 0x00, 0x14, 0x00, 0x00}));
    // 32-bit item never written: four zero bytes.
    send_item(proc_, {3, 8, 5, 0x01, 0xC2, 0x00, 0x20, 0x00});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 8, 0x01, 0xC0, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00}));
}

}  // namespace

namespace {

TEST_F(ProcsimForms, EffectsUnitItemsKeepOneValueAnIndex)
{
    // Wipe-mode data 115 and 116, written without a read first: two items.
    send_item(proc_, {3, 8, 7, 0x01, 0xF0, 0x00, 0x0C, 0x29, 0x15, 0x01});
    next_item(proc_);
    send_item(proc_, {3, 8, 7, 0x01, 0xF0, 0x00, 0x0C, 0x29, 0x16, 0x02});
    next_item(proc_);
    send_item(proc_, {3, 8, 6, 0x01, 0x70, 0x00, 0x0C, 0x29, 0x15});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 7, 0x01, 0x70, 0x00, 0x0C, 0x29, 0x15, 0x01}));
    // GPI ports likewise.
    send_item(proc_, {3, 8, 6, 0x01, 0x82, 0x00, 0x10, 0x07, 0x01});
    next_item(proc_);
    send_item(proc_, {3, 8, 5, 0x01, 0x02, 0x00, 0x10, 0x06});
    EXPECT_EQ(next_item(proc_, 300), Bytes{});
}

TEST_F(ProcsimForms, SnapshotCommandsComeBackAsTheProcessorsNotices)
{
    // Store register 5 of M/E-1, then read its status: register 5's bit.
    send_item(proc_, {1, 3, 5, 0x21, 0x80, 0x05, 0x02, 0x00});
    std::vector<Bytes> got;
    for (Bytes m; !(m = next_item(proc_, 300)).empty();) got.push_back(m);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back(), (Bytes{1, 3, 5, 0x21, 0x80, 0x05, 0x02, 0x00}));
    EXPECT_EQ(got[1], (Bytes{1, 3, 6, 0x21, 0x88, 0x00, 0x05, 0x02, 0x00}));  // empty sense
    send_item(proc_, {1, 3, 5, 0x21, 0x08, 0x80, 0x02, 0x00});
    Bytes status = {1, 3, 18, 0x21, 0x88, 0x80, 0x02, 0x00, 0x10};
    status.resize(21, 0);
    EXPECT_EQ(next_item(proc_), status);
    // A rename is echoed; the label read answers it.
    Bytes rename = {1, 3, 0x0E, 0x21, 0x88, 0x0D, 5, 0x02, 0x00, 'C', 'L', 'O', 'S', 'E', 0, 0, 0};
    send_item(proc_, rename);
    EXPECT_EQ(next_item(proc_), rename);
    send_item(proc_, {1, 3, 8, 0x21, 0x08, 0x0D, 5, 0x02, 0x00, 0, 0});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 11, 0x21, 0x88, 0x0D, 5, 0x02, 0x00, 'C', 'L', 'O', 'S', 'E'}));
    // An effects unit's lock: its tally notices for the register.
    send_item(proc_, {4, 8, 6, 0x02, 0xE8, 0x00, 0x13, 3, 3});
    got.clear();
    for (Bytes m; !(m = next_item(proc_, 300)).empty();) got.push_back(m);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[2], (Bytes{4, 8, 6, 0x02, 0xE8, 0x10, 0x02, 3, 1}));
}

}  // namespace

namespace {

// The texture reads of the spot-light page are answered from what a control line seeded: the
// existence bits as one item, each name under its pattern number.
TEST_F(ProcsimForms, TextureReadsAnswerTheSeededStore)
{
    ASSERT_EQ(control("seed proc 03 08 0C 01 F0 00 23 01 23 45 67 89 AB CD EF"), "ok");
    ASSERT_EQ(control("seed proc 03 08 0D 01 F0 00 24 03 53 74 61 72 00 00 00 00"), "ok");
    ASSERT_EQ(control("seed proc 03 08 0D 01 F0 00 24 04 52 69 6E 67 00 00 00 00"), "ok");
    send_item(proc_, {3, 8, 4, 0x01, 0x70, 0x00, 0x23});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 12, 0x01, 0x70, 0x00, 0x23, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}));
    send_item(proc_, {3, 8, 5, 0x01, 0x70, 0x00, 0x24, 0x03});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 13, 0x01, 0x70, 0x00, 0x24, 0x03, 'S', 't', 'a', 'r', 0, 0, 0, 0}));
    send_item(proc_, {3, 8, 5, 0x01, 0x70, 0x00, 0x24, 0x04});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 13, 0x01, 0x70, 0x00, 0x24, 0x04, 'R', 'i', 'n', 'g', 0, 0, 0, 0}));
}

}  // namespace

namespace {

// Channel copy and swap carry the unit's stored items over to the other channel, each sent
// back as a change notice of its new channel.
TEST_F(ProcsimForms, ChannelCopyAndSwapMoveTheStoredItems)
{
    ASSERT_EQ(control("seed proc 04 08 06 02 D0 00 10 00 05"), "ok");  // unit 2 channel 2
    ASSERT_EQ(control("seed proc 04 08 06 08 D0 00 10 00 09"), "ok");  // unit 2 channel 4
    // Copy channel 2 to channel 1: the command's echo, then the copied item.
    send_item(proc_, {4, 8, 6, 0x01, 0x80, 0x00, 0x03, 0x02, 0x01});
    EXPECT_EQ(next_item(proc_), (Bytes{4, 8, 6, 0x01, 0x80, 0x00, 0x03, 0x02, 0x01}));
    EXPECT_EQ(next_item(proc_), (Bytes{4, 8, 6, 0x01, 0xD0, 0x00, 0x10, 0x00, 0x05}));
    send_item(proc_, {4, 8, 4, 0x01, 0x50, 0x00, 0x10});
    EXPECT_EQ(next_item(proc_), (Bytes{4, 8, 6, 0x01, 0x50, 0x00, 0x10, 0x00, 0x05}));
    // Swap channels 2 and 4.
    send_item(proc_, {4, 8, 5, 0x01, 0x80, 0x00, 0x04, 0x0A});
    std::vector<Bytes> got;
    for (Bytes m; !(m = next_item(proc_, 300)).empty();) got.push_back(m);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1], (Bytes{4, 8, 6, 0x08, 0xD0, 0x00, 0x10, 0x00, 0x05}));
    EXPECT_EQ(got[2], (Bytes{4, 8, 6, 0x02, 0xD0, 0x00, 0x10, 0x00, 0x09}));
}

// Undo puts back what the unit's last copy overwrote and drops what it made new; a second undo
// has nothing left to undo.
TEST_F(ProcsimForms, ChannelUndoPutsBackWhatTheLastCopyOverwrote)
{
    ASSERT_EQ(control("seed proc 04 08 06 02 D0 00 10 00 05"), "ok");  // unit 2 channel 2
    ASSERT_EQ(control("seed proc 04 08 06 02 D0 00 11 00 06"), "ok");
    ASSERT_EQ(control("seed proc 04 08 06 01 D0 00 10 00 07"), "ok");  // channel 1: 7
    auto drain = [this] {
        std::vector<Bytes> got;
        for (Bytes m; !(m = next_item(proc_, 300)).empty();) got.push_back(m);
        return got;
    };
    send_item(proc_, {4, 8, 6, 0x01, 0x80, 0x00, 0x03, 0x02, 0x01});  // copy 2 to 1
    ASSERT_EQ(drain().size(), 3u);
    send_item(proc_, {4, 8, 5, 0x01, 0x80, 0x00, 0x05, 0x02});  // undo
    std::vector<Bytes> got = drain();
    ASSERT_EQ(got.size(), 2u);  // the command's echo and the one item put back
    EXPECT_EQ(got[1], (Bytes{4, 8, 6, 0x01, 0xD0, 0x00, 0x10, 0x00, 0x07}));
    send_item(proc_, {4, 8, 4, 0x01, 0x50, 0x00, 0x10});
    EXPECT_EQ(next_item(proc_), (Bytes{4, 8, 6, 0x01, 0x50, 0x00, 0x10, 0x00, 0x07}));
    send_item(proc_, {4, 8, 4, 0x01, 0x50, 0x00, 0x11});  // made by the copy: gone again
    EXPECT_TRUE(next_item(proc_, 300).empty());
    // The source channel kept its items, and a second undo changes nothing.
    send_item(proc_, {4, 8, 4, 0x02, 0x50, 0x00, 0x11});
    EXPECT_EQ(next_item(proc_), (Bytes{4, 8, 6, 0x02, 0x50, 0x00, 0x11, 0x00, 0x06}));
    send_item(proc_, {4, 8, 5, 0x01, 0x80, 0x00, 0x05, 0x02});
    EXPECT_EQ(drain().size(), 1u);
}

// A unit's monitor outputs: a read is answered with all four outputs (never set: zeros), a
// write of one output is echoed and read back, a default clears them; an output past 3 is dropped.
TEST_F(ProcsimForms, MonitorReadAnswersAllFourOutputs)
{
    auto drain = [this] {
        std::vector<Bytes> got;
        for (Bytes m; !(m = next_item(proc_, 300)).empty();) got.push_back(m);
        return got;
    };
    auto outputs = [](uint8_t cmd1, std::vector<std::pair<int, int>> v) {
        std::vector<Bytes> want;
        for (int n = 0; n < 4; ++n)
            want.push_back({3, 8, 7, 0x01, cmd1, 0x00, 0x0A, (uint8_t)n, (uint8_t)v[n].first, (uint8_t)v[n].second});
        return want;
    };
    send_item(proc_, {3, 8, 4, 0x01, 0x02, 0x00, 0x0A});
    EXPECT_EQ(drain(), outputs(0x02, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
    send_item(proc_, {3, 8, 7, 0x01, 0x82, 0x00, 0x0A, 2, 5, 9});
    EXPECT_EQ(drain(), (std::vector<Bytes>{{3, 8, 7, 0x01, 0x82, 0x00, 0x0A, 2, 5, 9}}));
    send_item(proc_, {3, 8, 7, 0x01, 0x82, 0x00, 0x0A, 4, 5, 9});
    EXPECT_TRUE(drain().empty());
    send_item(proc_, {3, 8, 4, 0x01, 0x02, 0x00, 0x0A});
    EXPECT_EQ(drain(), outputs(0x02, {{0, 0}, {0, 0}, {5, 9}, {0, 0}}));
    send_item(proc_, {3, 8, 5, 0x01, 0x83, 0x00, 0x0A, 0});
    EXPECT_EQ(drain(), outputs(0x82, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
}

}  // namespace
