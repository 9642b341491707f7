// A switcher's bank copy and swap carry every stored item of one bank over to another, each
// sent back as a change notice; undo puts back what the last one overwrote.
#include <gtest/gtest.h>

#include <vector>

#include "procsim_fixture.h"

using namespace psfix;

namespace {

TEST_F(ProcsimForms, BankCopySwapAndUndoMoveTheStoredItems)
{
    ASSERT_EQ(control("seed proc 01 03 04 01 62 05 01"), "ok");  // M/E-1 Key1 type
    ASSERT_EQ(control("seed proc 01 03 04 02 66 05 04"), "ok");  // M/E-2 Key2 type
    ASSERT_EQ(control("seed proc 01 03 04 02 62 05 07"), "ok");  // M/E-2 Key1 type
    auto drain = [this] {
        std::vector<Bytes> got;
        for (Bytes m; !(m = next_item(proc_, 300)).empty();) got.push_back(m);
        return got;
    };
    // Copy M/E-1 (bank 2) to M/E-2 (bank 3): the command's echo, then M/E-1's item as M/E-2's.
    send_item(proc_, {1, 3, 5, 0x20, 0x83, 0x00, 0x02, 0x03});
    std::vector<Bytes> got = drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], (Bytes{1, 3, 4, 0x02, 0xE2, 0x05, 0x01}));
    send_item(proc_, {1, 3, 3, 0x02, 0x62, 0x05});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 4, 0x02, 0x62, 0x05, 0x01}));
    // Undo: M/E-2 Key1 gets its own value back.
    send_item(proc_, {1, 3, 3, 0x20, 0x83, 0xFF});
    got = drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1], (Bytes{1, 3, 4, 0x02, 0xE2, 0x05, 0x07}));
    // Swap M/E-1 and M/E-2: each bank's items come back under the other's address.
    send_item(proc_, {1, 3, 5, 0x20, 0x83, 0x01, 0x02, 0x03});
    got = drain();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[1], (Bytes{1, 3, 4, 0x02, 0xE2, 0x05, 0x01}));
    std::vector<Bytes> toMe1(got.begin() + 2, got.end());
    EXPECT_EQ(toMe1, (std::vector<Bytes>{{1, 3, 4, 0x01, 0xE2, 0x05, 0x07}, {1, 3, 4, 0x01, 0xE6, 0x05, 0x04}}));
    // Banks outside 1 to 4, or one bank onto itself, move nothing.
    for (const Bytes& bad : {Bytes{1, 3, 5, 0x20, 0x83, 0x00, 0x05, 0x02}, Bytes{1, 3, 5, 0x20, 0x83, 0x00, 0x02, 0x02},
                             Bytes{1, 3, 4, 0x20, 0x83, 0x00, 0x02}}) {
        send_item(proc_, bad);
        EXPECT_EQ(drain().size(), 1u);  // only the echo
    }
}

}  // namespace
