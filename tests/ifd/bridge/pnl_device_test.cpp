// The panel's device control items (aid 14): P-Bus and GPI rewind events, the channel and event
// rows, the DDR file items and the macro timeline's byte order.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bridge/pnl_bridge.h"
#include "pnl_setup_support.h"

using namespace pnltest;

namespace {

// Stores values in the aid 14 items through the shared write and read helpers and reads them back
// at the same position. The tests also try positions just outside an item's range, where a write
// returns 0 and a read comes back empty. The items live in global state, so the fixture
// initialises them before and after each test and no stored row carries over into the next.
class PnlDevice : public ::testing::Test {
protected:
    void SetUp() override { panel_core_items_init(); }
    void TearDown() override { panel_core_items_init(); }
};

TEST_F(PnlDevice, PbusDevicesAreCheckedAtTheirOwnPositions)
{
    write(14, 0x1000, {0, 0, 0, 24, 0x12, 0x34});
    EXPECT_EQ(host16(read(14, 0x1000, {0, 0, 0, 24})), 0x1234);
    EXPECT_EQ(write(14, 0x1000, {0, 0, 0, 25, 0, 1}), 0) << "device 25";
    EXPECT_EQ(write(14, 0x1000, {0, 0, 0, 0, 0, 1}), 0) << "device 0";
    // The device is the second byte here but the fourth in item 0x1000, so a range check at one
    // fixed offset would pass or refuse the wrong messages.
    write(14, 0x0000, {0, 1, 0x00, 0x07});
    EXPECT_EQ(host16(read(14, 0x0000, {0, 1})), 7);
    EXPECT_EQ(write(14, 0x0000, {0, 25, 0, 7}), 0);
    write(14, 0x1100, {0, 0, 8, 0x00, 0x09});
    EXPECT_EQ(host16(read(14, 0x1100, {0, 0, 8})), 9);
    EXPECT_EQ(write(14, 0x1100, {0, 0, 9, 0, 9}), 0) << "GPI rewind event beyond its items";
}

TEST_F(PnlDevice, ChannelAndEventRowsKeepEveryPairApart)
{
    write(14, 0x1200, {3, 0, 99, 1, 2, 3, 4});
    write(14, 0x1200, {3, 0, 98, 5, 6, 7, 8});
    write(14, 0x1200, {4, 0, 99, 9, 9, 9, 9});
    EXPECT_EQ(read(14, 0x1200, {3, 0, 99}), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(read(14, 0x1200, {3, 0, 98}), (Bytes{5, 6, 7, 8}));
    EXPECT_EQ(read(14, 0x1200, {4, 0, 99}), (Bytes{9, 9, 9, 9}));
    EXPECT_EQ(read(14, 0x1201, {3, 0, 99}), (Bytes{0, 0, 0, 0})) << "the stop time code is its own row";
    // Rows run over channels 0 to 11 and events 0 to 99: event 99 was stored above and channel 11
    // is used below, while 12 and 100 are the first ones refused.
    EXPECT_EQ(write(14, 0x1200, {12, 0, 0, 1, 1, 1, 1}), 0) << "channel 12";
    EXPECT_EQ(write(14, 0x1203, {0, 0, 100, 1, 1, 1, 1}), 0) << "event 100";
    write(14, 0x1205, {11, 0, 0, 'C', 'L', 'I', 'P'});
    // Four bytes were written, yet the read returns the full 24-byte field; the answer's size
    // comes from the item, not from the last write.
    EXPECT_EQ(read(14, 0x1205, {11, 0, 0}).size(), 24u);
    EXPECT_EQ(write(14, 0x1204, {0, 0, 1}), 0) << "short message";
}

TEST_F(PnlDevice, TimelineTallyBackAndFileItems)
{
    write(14, 0x0301, {0x01, 0x02, 0x03});
    // The second and third bytes change places between write and read: 01 02 03 comes back as 01
    // 03 02.
    EXPECT_EQ(read(14, 0x0301, {}), (Bytes{0x01, 0x03, 0x02}));
    EXPECT_EQ(read(14, 0x1301, {}), (Bytes{0, 0, 0}));
    write(14, 0x2200, {0x00, 0x00, 0x01, 0x00});
    auto v = read(14, 0x2200, {});
    ASSERT_EQ(v.size(), 4u);
    uint32_t w;
    memcpy(&w, v.data(), 4);
    EXPECT_EQ(w, 256u) << "host order";

    std::string name(24, 'N');
    auto m = msg(14, 0x2307 | 0x8000, {11});
    // The text starts at offset 9: four head bytes, two of aid, two of item and one position byte.
    // The length at offset 3 must grow by the same 24 bytes, or the name would lie outside the
    // message.
    memcpy(m.data() + 9, name.data(), 24);
    m[3] = (uint8_t)(m[3] + 24);
    panel_bridgefunc_bufaccess(WR_DATA, m.data());
    auto back = read(14, 0x2307, {11});
    EXPECT_EQ(std::string(back.begin(), back.end()), name);
    EXPECT_EQ(read(14, 0x2306, {12}), Bytes{0});
    EXPECT_EQ(read(14, 0x2202, {12}), Bytes{}) << "current status has 12 items";
    EXPECT_EQ(read(14, 0x2303, {0}).size(), 40u);
    EXPECT_EQ(access(RD_DATA, 14, 0x2305, {0}), -1) << "no row";
}

}  // namespace
