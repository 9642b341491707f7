// The panel's board configuration: eight boards of eight bytes, a board beyond them refused.
#include <gtest/gtest.h>

#include <vector>

#include "bridge/pnl_bridge.h"

namespace {

// Writes board configurations into the panel mirror and reads them back by board number. The read
// helper returns the bytes the mirror appended, or an empty vector when the read is refused or
// leaves the length at 5.
class PnlBoardConfig : public ::testing::Test {
protected:
    void SetUp() override { panel_core_items_init(); }
    void TearDown() override { panel_core_items_init(); }
    static std::vector<uint8_t> read(int board)
    {
        std::vector<uint8_t> m(BRIDGE_MSG_MAX, 0);
        const uint8_t head[] = {0, 4, 0, 5, 0, 2, 0, 0, (uint8_t)board};
        std::copy(head, head + 9, m.begin());
        if (panel_bridgefunc_bufaccess(RD_DATA, m.data()) < 0 || m[3] == 5) return {};
        return std::vector<uint8_t>(m.begin() + 9, m.begin() + 4 + m[3]);
    }
};

TEST_F(PnlBoardConfig, EachBoardKeepsItsEightBytes)
{
    // Length 13 is aid, command, board number and eight data bytes.
    uint8_t w[] = {0, 4, 0, 13, 0, 2, 0x80, 0, 7, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, w), BUFHEAD_NEEDSEND);
    EXPECT_EQ(read(7), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(read(6), std::vector<uint8_t>(8, 0));
    w[8] = 8;
    // An unknown board gives 0, whereas a command without a row gives -1.
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, w), 0);
    EXPECT_EQ(read(8), std::vector<uint8_t>{}) << "board 8 has no item";
    uint8_t other[] = {0, 4, 0, 5, 0, 2, 0x80, 1, 0};
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, other), -1) << "no row for command 1";
}

}  // namespace
