// The panel's set-up memory pieces as the bridge hands them on: copied into the system or the
// operation image with their blocks marked, pieces beyond the block refused.
#include <gtest/gtest.h>

#include "bridge/pnl_addr_setup.h"
#include "bridge/pnl_bridge.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/fxupnl/pnl_setupmem.h"
#include "menus/syspnl/setupcache.h"

namespace {

class PnlSetupMem : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel_core_items_init();
        menu_encdec_init();
        pnl_setupmem_install();
    }
    void TearDown() override
    {
        // Both pointers are globals that outlive the fixture, so they go back to null before
        // another test in the same process runs.
        gPnlSramTally = nullptr;
        gPnlSramCacheHead = nullptr;
        panel_core_items_init();
        menu_encdec_init();
    }
    // A write of the bytes at offset (aid 18, command 0).
    static int piece(int offset, std::initializer_list<int> bytes, int size = -1)
    {
        uint8_t m[BRIDGE_MSG_MAX] = {0, 4, 0, 0, 0, 18, 0x80, 0};
        int n = size < 0 ? (int)bytes.size() : size;
        m[8] = (uint8_t)(offset >> 8);
        m[9] = (uint8_t)offset;
        m[10] = (uint8_t)(n >> 8);
        m[11] = (uint8_t)n;
        int at = 12;
        for (int b : bytes) m[at++] = (uint8_t)b;
        // The length leaves out the first four bytes: with four data bytes, at ends at 16 and this
        // holds 12. Byte 2 stays 0, so a piece can carry at most 247 data bytes.
        m[3] = (uint8_t)(at - 4);
        return panel_bridgefunc_bufaccess(WR_DATA, m);
    }
};

TEST_F(PnlSetupMem, PiecesLandInTheirImageAndMarkTheirBlocks)
{
    // Combined offsets run through the system image first; 3968 is where the operation image
    // begins, at its index 0.
    piece(3968, {1, 2, 3, 4});
    EXPECT_EQ(SRAMSetupOpeData[0], 1);
    EXPECT_EQ(SRAMSetupOpeData[3], 4);
    EXPECT_EQ(IsSramSetupOpeDataChanged[0], 1);
    EXPECT_EQ(IsSramSetupSysDataChanged[0], 0);

    piece(127, {7, 8});
    EXPECT_EQ(SRAMSetupSysData[127], 7);
    EXPECT_EQ(SRAMSetupSysData[128], 8);
    EXPECT_EQ(IsSramSetupSysDataChanged[0], 1);
    EXPECT_EQ(IsSramSetupSysDataChanged[1], 1) << "both blocks the piece touches";

    piece(16246, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(SRAMSetupOpeData[SRAM_OPE_SIZE - 1], 10);
    // This piece would end at 16260, past the limit of 16256. Had it been cut short instead, the
    // last byte would now be 6, so the 10 left by the piece before shows the refusal.
    piece(16250, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(SRAMSetupOpeData[SRAM_OPE_SIZE - 1], 10) << "offset 16250 with size 10 is refused";
}

TEST_F(PnlSetupMem, TheHandlerRefusesWhatLiesBeyondTheBlock)
{
    const uint8_t data[4] = {1, 2, 3, 4};
    EXPECT_EQ(pnl_dec_sramsetupdata_tally(16257, 1, data), -1);
    // 16254 + 4 is 16258 and too far, while 16252 + 4 is exactly 16256 and still fits.
    EXPECT_EQ(pnl_dec_sramsetupdata_tally(16254, 4, data), -1);
    EXPECT_EQ(pnl_dec_sramsetupdata_tally(16252, 4, data), 0);
}

}  // namespace
