// The dual-processor command set of the effects units and the mode queries.
#include "menus/fxupnl/fxu_dualproc.h"

#include <gtest/gtest.h>

#include "bridge/access.h"
#include "bridge/pnl_items.h"

namespace {

TEST(FxuDualProc, CommandSet)
{
    // Accepted commands stand next to near neighbours that must be refused: 00/05 passes and 00/06
    // fails, 32/18 passes and 32/19 fails. A limit moved by one at such a place breaks a row.
    struct {
        uint8_t cmd1;
        uint16_t cmd2;
        int rc;
    } cases[] = {
        {0x00, 0x03, 0},  {0x00, 0x05, 0},  {0x00, 0x02, -1}, {0x00, 0x06, -1},
        {0x02, 0x00, 0},  {0x03, 0x0B, 0},  {0x02, 0x0C, -1}, {0x03, 0x19, 0},
        {0x02, 0x12, -1}, {0x04, 0x00, -1}, {0x05, 0x02, 0},  {0x07, 0x10, 0},
        {0x06, 0x03, -1}, {0x0D, 0x00, 0},  {0x0F, 0x07, 0},  {0x0F, 0x08, -1},
        {0x32, 0x18, 0},  {0x33, 0x50, 0},  {0x32, 0x19, -1}, {0x34, 0x21, 0},
        {0x35, 0x51, 0},  {0x34, 0x22, -1}, {0x50, 0x22, 0},  {0x52, 0x61, 0},
        {0x53, 0x20, -1}, {0x58, 0x08, 0},  {0x5A, 0x0B, 0},  {0x5A, 0x0C, -1},
        {0x70, 0x05, 0},  {0x70, 0x12, 0},  {0x70, 0x24, 0},  {0x70, 0x13, -1},
        {0x82, 0x09, 0},  // the write bit does not count
        {0x70, 0x0105, -1},  // both bytes of cmd2 count
        {0x10, 0x00, -1},
    };
    for (const auto& c : cases) {
        // cmd2 is laid out high byte first, so 0x0105 becomes 01 05. A check that looked at the
        // low byte alone would take it for the accepted 70/05.
        uint8_t msg[] = {3, 8, 6, 1, c.cmd1, (uint8_t)(c.cmd2 >> 8), (uint8_t)c.cmd2, 0};
        EXPECT_EQ(fxu_protcol_gui_change_check(msg), c.rc)
            << std::hex << (int)c.cmd1 << " " << c.cmd2;
    }
    EXPECT_EQ(fxu_protcol_gui_change_check(nullptr), -1);
}

TEST(FxuDualProc, ModesFromThePanelsSystemOperationMode)
{
    // The index is the operation mode, 0 to 4. Mode 4 answers 1 to both queries, so a caller that
    // must tell mode 3 from mode 4 has to ask the second query as well.
    const int dualproc[] = {0, 0, 0, 1, 1}, single3g[] = {0, 0, 0, 0, 1};
    for (int m = 0; m <= 4; ++m) {
        uint8_t item[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0, 7, (uint8_t)m};
        ASSERT_GE(pnl_access(WR_DATA, item), 0);
        EXPECT_EQ(is_fxu_dualprocmode(), dualproc[m]) << m;
        EXPECT_EQ(is_fxu_singleproc3g(), single3g[m]) << m;
    }
    pnl_mirror_clear();
}

}  // namespace
