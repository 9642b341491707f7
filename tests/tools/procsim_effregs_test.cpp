// procsim's effect registers, with the test playing the daemon on free ports: each register
// command is carried out on the register store and every changed register comes back as a
// register status notice, every duration as a duration notice.
#include "procsim_fixture.h"

#include <cstring>

namespace {
using psfix::Bytes;
using psfix::ProcsimForms;
using ProcsimEffectRegs = ProcsimForms;

using psfix::timeline;
const auto status = psfix::effectStatus;
}  // namespace

TEST_F(ProcsimEffectRegs, CommandsChangeRegistersAndReportThem)
{
    ASSERT_EQ(control("effect store 1 10 Ten"), "ok");
    EXPECT_EQ(next_item(panel_), status(1, 10, "Ten", 0x01, 0));
    ASSERT_EQ(control("effect store 1 11 Eleven"), "ok");
    next_item(panel_);

    // Lock of 10 to 12: the two stored registers and the empty one change.
    send_item(panel_, timeline(0xA5, {1, 0, 10, 0, 12, 1}));
    EXPECT_EQ(next_item(panel_), status(1, 10, "Ten", 0x03, 0));
    EXPECT_EQ(next_item(panel_), status(1, 11, "Eleven", 0x03, 0));
    EXPECT_EQ(next_item(panel_), status(1, 12, "", 0x02, 0));
    // Locking again changes nothing: no notice.
    send_item(panel_, timeline(0xA5, {1, 0, 10, 0, 10, 1}));
    EXPECT_EQ(next_item(panel_, 300), Bytes{});

    send_item(panel_, timeline(0xA7, {1, 0, 10, 0, 10, 0x80, 30}));
    EXPECT_EQ(next_item(panel_), status(1, 10, "Ten", 0x83, 30));
    send_item(panel_, timeline(0xA6, {1, 0, 10, 'A', '_', 'B', 0, 0, 0, 0, 0}));
    EXPECT_EQ(next_item(panel_), status(1, 10, "A_B", 0x83, 30));
    // Copy of 10 to register 5 of region 2, then a swap back with the name kept.
    send_item(panel_, timeline(0xA0, {1, 0, 10, 0, 10, 2, 0, 5, 3}));
    EXPECT_EQ(next_item(panel_), status(2, 5, "A_B", 0x83, 30));
    send_item(panel_, timeline(0xA2, {2, 0, 5, 0, 5}));
    EXPECT_EQ(next_item(panel_), status(2, 5, "", 0, 0));
    send_item(panel_, timeline(0x86, {16, 0, 25}));
    EXPECT_EQ(next_item(panel_), timeline(6, {16, 0, 25}));
    // A register beyond the region's count changes nothing.
    send_item(panel_, timeline(0xA5, {1, 0, 100, 0, 120, 1}));
    EXPECT_EQ(next_item(panel_, 300), Bytes{});

    // The refresh request reports every stored register again.
    send_item(panel_, timeline(0x81, {}));
    EXPECT_EQ(next_item(panel_), timeline(0x02, {0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(next_item(panel_), status(1, 10, "A_B", 0x83, 30));
    EXPECT_EQ(next_item(panel_), status(1, 11, "Eleven", 0x03, 0));
    EXPECT_EQ(next_item(panel_, 300), Bytes{});

    for (const char* bad : {"effect", "effect store 1", "effect store 200 1 X", "effect store 1 100 X",
                            "effect run"})
        EXPECT_EQ(control(bad).rfind("error ", 0), 0u) << bad;
    ASSERT_EQ(control("effect clear"), "ok");
    send_item(panel_, timeline(0x81, {}));
    next_item(panel_);
    EXPECT_EQ(next_item(panel_, 300), Bytes{});
}
