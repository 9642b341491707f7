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
    EXPECT_EQ(next_item(panel_, 300), Bytes{});  // nothing known yet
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
