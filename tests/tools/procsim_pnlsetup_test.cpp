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

}  // namespace
