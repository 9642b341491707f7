// procsim's item store, with the test playing the daemon on free ports: values stored before
// their address was read (seeds, early writes) are found by the first read that names them, and
// a switcher's unmarked two-byte write to an item read with the absolute mark is a relative step.
#include "procsim_fixture.h"

namespace {
using psfix::Bytes;
using ProcsimStore = psfix::ProcsimForms;
}  // namespace

TEST_F(ProcsimStore, SeedsSharingTheirFirstBytesAreEachFoundByTheirOwnRead)
{
    // H and V of channel 1 (cmd1 0x2C, channel 0, items 6 and 7), V of channel 2 seeded twice.
    for (const char* seed : {"seed proc 01 03 06 01 2C 00 06 7F 00", "seed proc 01 03 06 01 2C 00 07 80 10",
                             "seed proc 01 03 06 01 2C 01 07 00 01", "seed proc 01 03 06 01 2C 01 07 00 02"})
        ASSERT_EQ(control(seed), "ok") << seed;
    const struct {
        Bytes read, answer;
    } cases[] = {
        {{1, 3, 4, 1, 0x2C, 0, 7}, {1, 3, 6, 1, 0x2C, 0, 7, 0x80, 0x10}},
        {{1, 3, 4, 1, 0x2C, 0, 6}, {1, 3, 6, 1, 0x2C, 0, 6, 0x7F, 0x00}},
        {{1, 3, 4, 1, 0x2C, 1, 7}, {1, 3, 6, 1, 0x2C, 1, 7, 0x00, 0x02}},  // the newest seed
        {{1, 3, 4, 1, 0x2C, 0, 6}, {1, 3, 6, 1, 0x2C, 0, 6, 0x7F, 0x00}},  // and again
    };
    for (const auto& c : cases) {
        send_item(proc_, c.read);
        EXPECT_EQ(next_item(proc_), c.answer);
    }
}

TEST_F(ProcsimStore, AnUnmarkedWordWriteToAMarkedItemIsARelativeStep)
{
    ASSERT_EQ(control("seed proc 01 03 06 01 2C 00 06 7F 00"), "ok");
    send_item(proc_, {1, 3, 4, 1, 0x2C, 0, 6});
    ASSERT_EQ(next_item(proc_), (Bytes{1, 3, 6, 1, 0x2C, 0, 6, 0x7F, 0x00}));
    const struct {
        Bytes write, echo;
    } steps[] = {
        // +76 and -76 (cmd1 0x24 without the mark): added, reported under the marked address.
        {{1, 3, 6, 1, 0xA4, 0, 6, 0x00, 0x4C}, {1, 3, 6, 1, 0xAC, 0, 6, 0x7F, 0x4C}},
        {{1, 3, 6, 1, 0xA4, 0, 6, 0xFF, 0xB4}, {1, 3, 6, 1, 0xAC, 0, 6, 0x7F, 0x00}},
        // With the mark the write is absolute.
        {{1, 3, 6, 1, 0xAC, 0, 6, 0x12, 0x34}, {1, 3, 6, 1, 0xAC, 0, 6, 0x12, 0x34}},
        // A step past the top wraps as the 16-bit word does.
        {{1, 3, 6, 1, 0xA4, 0, 6, 0xF0, 0x00}, {1, 3, 6, 1, 0xAC, 0, 6, 0x02, 0x34}},
    };
    for (const auto& s : steps) {
        send_item(proc_, s.write);
        EXPECT_EQ(next_item(proc_), s.echo);
    }
    send_item(proc_, {1, 3, 4, 1, 0x2C, 0, 6});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 6, 1, 0x2C, 0, 6, 0x02, 0x34}));
    // An item of channel 2 never read: the unmarked write is stored as it stands.
    send_item(proc_, {1, 3, 6, 1, 0xA4, 1, 6, 0x00, 0x4C});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 6, 1, 0xA4, 1, 6, 0x00, 0x4C}));
}
