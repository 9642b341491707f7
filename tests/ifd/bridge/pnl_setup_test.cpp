// The panel's set-up items (aid 10): every row answers, the special decoders' index checks,
// value layouts and read orders, the copies into the set-up caches and the initial-read words.
#include <gtest/gtest.h>

#include <cstring>

#include "bridge/pnl_bridge.h"
#include "bridge/pnl_items.h"
#include "core/initread.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/tallycache.h"
#include "pnl_setup_support.h"

using namespace pnltest;

// The cache entries are packed: their numbers reach the checks as copies (+entry.field), since
// a check binds its arguments by reference and a packed field may sit at any address.
namespace {

// Writes aid 10 set-up messages through the panel bridge and checks the mirror items by reading
// them back, the set-up caches that the tally hooks fill, and the initial-read words. Items,
// caches, hooks and words are global, so SetUp resets the items and enables the hooks before a
// test writes anything. Index bytes come first in a message and the value follows. Refusals are
// checked from two sides: the write returns 0, and a read of the same index appends nothing or a
// neighbouring item keeps its value.
class PnlSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel_core_items_init();
        menu_encdec_init();
        syspnl_tally_hooks_enable(true);
        // A write turns a word from 0 to 1 but leaves -1 alone, so a test that wants to see its
        // word marked must set it to 0 first.
        for (int i = 0; i < 13; ++i) PnlInitReadInfo[i] = -1;
    }
    void TearDown() override
    {
        // The hooks go off first, so the item reset below runs with them disabled.
        syspnl_tally_hooks_enable(false);
        panel_core_items_init();
        for (int i = 0; i < 13; ++i) PnlInitReadInfo[i] = -1;
    }
};

TEST_F(PnlSetup, AuxDelegationTakesTheInhibitBitAndBoxTwoSharesBoxZero)
{
    // A single value byte is widened to 16 bits: bit 7 of 0x85 moves up to bit 15 and the low bits
    // stay, giving 0x8005. Button 5 is cache entry 4, which drops the top bit and holds 5.
    EXPECT_GE(write(10, 0x1003, {0, 5, 0x85}), 0);
    EXPECT_EQ(host16(read(10, 0x1003, {0, 5})), 0x8005);
    EXPECT_EQ(+AuxAssign[4].bus, 5) << "the cache keeps the low 15 bits";
    EXPECT_NE(AuxAssign[4].h.flag & BUFHEAD_NEEDSEND, 0);

    // With two value bytes the number is taken as sent, high byte first: 0x01, 0x23 becomes
    // 0x0123.
    write(10, 0x1003, {2, 7, 0x01, 0x23});
    EXPECT_EQ(host16(read(10, 0x1003, {0, 7})), 0x0123) << "box 2 writes box 0's item";
    EXPECT_EQ(host16(read(10, 0x1003, {1, 7})), 0) << "box 1 is its own";

    write(10, 0x1003, {3, 5, 0x01});
    write(10, 0x1003, {0, 0, 0x01});
    write(10, 0x1003, {0, 129, 0x01});
    // Box 3 must not fold onto box 0 the way box 2 does; if it did, button 5 would now hold 1.
    EXPECT_EQ(host16(read(10, 0x1003, {0, 5})), 0x8005) << "refused boxes and buttons touch nothing";
    EXPECT_EQ(read(10, 0x1003, {3, 5}), Bytes{});
}

TEST_F(PnlSetup, TenKeyButtonWithOneValueByteFillsTheRestWithFF)
{
    write(10, 0x1030, {1, 0x07});
    EXPECT_EQ(read(10, 0x1030, {1}), (Bytes{0x07, 0xFF, 0xFF, 0xFF}));
    write(10, 0x1030, {2, 1, 2, 3, 4});
    EXPECT_EQ(read(10, 0x1030, {2}), (Bytes{1, 2, 3, 4}));
    write(10, 0x1030, {23, 9});
    EXPECT_EQ(read(10, 0x1030, {23}), Bytes{});
}

TEST_F(PnlSetup, SystemConfigurationMarksItsWordAndAnUnchangedValueUnderAnInquiry)
{
    // Word 3 is armed with 0 so that the write below can turn it to 1.
    PnlInitReadInfo[3] = 0;
    int flag = write(10, 8, {2, 17, 3});
    EXPECT_NE(flag & BUFHEAD_NEEDSEND, 0);
    EXPECT_EQ(PnlInitReadInfo[3], 1);
    EXPECT_EQ(read(10, 8, {2, 17}), Bytes{3});

    // The order matters: the item already holds 3, so the next write repeats the value and the one
    // after it changes it to 4. The inquiry bit is dropped from the first result alone and stays
    // set on the item, which is why the second write can still report it.
    access(WR_PIEINQUIRY_ON, 10, 8, {2, 17});
    flag = write(10, 8, {2, 17, 3});
    EXPECT_EQ(flag & BUFHEAD_PIEINQUIRY, 0) << "unchanged: not for the editors";
    EXPECT_NE(access(RD_PIEINQUIRY, 10, 8, {2, 17}) & BUFHEAD_PIEINQUIRY, 0) << "the item keeps it";
    flag = write(10, 8, {2, 17, 4});
    EXPECT_NE(flag & BUFHEAD_PIEINQUIRY, 0) << "a new value goes on";

    EXPECT_EQ(write(10, 8, {5, 17, 3}), 0) << "panel 5 is refused";
    EXPECT_EQ(write(10, 8, {0, 17, 3}), 0);
    EXPECT_EQ(write(10, 8, {2, 3, 3}), 0) << "unknown selector";
}

TEST_F(PnlSetup, ReadOrdersOfTheRouterAndCrosspointAssignments)
{
    // The same two bytes, 0x12 and 0x34, go to two commands here: 0x103D gives them back as sent,
    // 0x1000 as a native number (0x34 first). In the cache the table number is used as it is,
    // while source 128 becomes element 127.
    write(10, 0x103D, {4, 128, 0x12, 0x34});
    EXPECT_EQ(read(10, 0x103D, {4, 128}), (Bytes{0x12, 0x34})) << "control source big-endian";
    EXPECT_EQ(+RtrTblAssign[4][127].bus, 0x1234);
    EXPECT_EQ(IsRtrTblAssignChanged, 1);

    write(10, 0x1000, {14, 128, 0x12, 0x34});
    EXPECT_EQ(host16(read(10, 0x1000, {14, 128})), 0x1234) << "crosspoint assign in host order";

    write(10, 0x1040, {1, 0, 0x00, 0x11});
    write(10, 0x1040, {1, 3, 0x00, 0x22});
    EXPECT_EQ(read(10, 0x1040, {1, 0}), (Bytes{0x00, 0x11})) << "two items";
    EXPECT_EQ(read(10, 0x1040, {1, 3}), (Bytes{0x00, 0x22}));
}

TEST_F(PnlSetup, RangeChecksRefuseWithoutTouchingTheMirror)
{
    // Table 0, button 1 gets a known 5 before the refusals. It lies next to button 0, so a write
    // that slipped through to a neighbour would show in the last check on it.
    write(10, 0x1000, {0, 1, 0x00, 0x05});
    struct Case { int cmd; std::initializer_list<int> bytes; std::initializer_list<int> index; };
    const Case cases[] = {
        {0x1000, {15, 1, 0, 9}, {15, 1}},          // table 15
        {0x1000, {0, 0, 0, 9}, {0, 0}},            // button 0
        {0x1000, {0, 129, 0, 9}, {0, 129}},        // button 129
        {0x1031, {60, 1}, {60}},                   // serial port 60
        {0x105A, {2, 0, 1}, {2, 0}},               // module 2
        {0x106A, {0x70, 0, 1}, {0x70, 0}},         // compact key row 7
        {0x105D, {1, 2, 0, 1, 0, 2}, {1, 2}},      // format-converter option 2
        {0x1009, {4, 0, 1}, {4, 0}},               // local trans link beyond its items
        {0x1012, {0, 4, 0, 1}, {0, 4}},            // DSK fader button beyond its items
        {0x100D, {9, 0, 0, 0, 0, 0, 0, 0}, {9}},   // GPI port 9
        {0x1066, {129, 0, 1}, {129}},
    };
    for (const Case& c : cases) {
        auto m = msg(10, c.cmd | 0x8000, c.bytes);
        EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, m.data()), 0) << std::hex << c.cmd;
        EXPECT_EQ(read(10, c.cmd, c.index), Bytes{}) << std::hex << c.cmd;
    }
    EXPECT_EQ(host16(read(10, 0x1000, {0, 1})), 5);
    // A write of a GPI trigger above 4 is refused.
    EXPECT_EQ(write(10, 0x100D, {1, 5, 0, 1, 0, 2, 0, 3}), 0);
    // Here the index (port 1) is valid and the value is at fault, so the read answers with eight
    // untouched zeros instead of nothing.
    EXPECT_EQ(read(10, 0x100D, {1}), (Bytes{0, 0, 0, 0, 0, 0, 0, 0}));
}

// Program button 0xFF is a module's (or a compact key's) Default: an item of its own, beside the
// buttons' items and touching none of them.
TEST_F(PnlSetup, DefaultProgramButtonsKeepItemsOfTheirOwn)
{
    struct Case { int cmd; int index; int last; };  // index byte, the last button of its items
    const Case cases[] = {
        {0x105A, 0, 16}, {0x105A, 1, 11},                    // joystick/trackball, search dial
        {0x1069, 0, 15}, {0x1069, 1, 15}, {0x1069, 16, 15},  // effect P1, P2, macro
        {0x106A, 0x00, 7}, {0x106A, 0x10, 7}, {0x106A, 0x63, 7},
    };
    // Every case is written before the first read. If a Default item shared storage with button 0
    // or the last button, even of another case, a later write would replace 0x21 with 0x05 or
    // 0x03.
    for (const Case& c : cases) {
        // A refusal returns 0, so the result must be above 0 here, not merely non-negative.
        EXPECT_GT(write(10, c.cmd, {c.index, 0xFF, 0x21}), 0) << std::hex << c.cmd << " " << c.index;
        EXPECT_GT(write(10, c.cmd, {c.index, c.last, 0x05}), 0);
        EXPECT_GT(write(10, c.cmd, {c.index, 0, 0x03}), 0);
    }
    for (const Case& c : cases) {
        EXPECT_EQ(read(10, c.cmd, {c.index, 0xFF}), Bytes{0x21}) << std::hex << c.cmd << " " << c.index;
        EXPECT_EQ(read(10, c.cmd, {c.index, c.last}), Bytes{0x05});
        EXPECT_EQ(read(10, c.cmd, {c.index, 0}), Bytes{0x03});
    }
}

TEST_F(PnlSetup, ShortMessagesAreRefused)
{
    EXPECT_EQ(write(10, 0x1000, {0, 1, 0x12}), 0) << "one value byte of two";
    EXPECT_EQ(host16(read(10, 0x1000, {0, 1})), 0);
    EXPECT_EQ(write(10, 0x100E, {1, 0, 0, 1}), 0);
    // The refused write stored nothing, but port 1 is a valid index, so the read still appends the
    // full record.
    EXPECT_EQ(read(10, 0x100E, {1}).size(), 12u) << "a GPI output read raises the length by 12";
    EXPECT_EQ(read(10, 0x100D, {1}).size(), 8u);
}

TEST_F(PnlSetup, GenericRowsKeepTheirOwnItemsAndInitialReadWords)
{
    // The two words are set to different states and the same two writes follow: word 7 goes from 0
    // to 1, word 10 keeps its -1.
    PnlInitReadInfo[7] = 0;
    PnlInitReadInfo[10] = -1;
    write(10, 9, {0x42});
    write(10, 7, {2});
    EXPECT_EQ(PnlInitReadInfo[7], 1);
    EXPECT_EQ(PnlInitReadInfo[10], -1) << "another value stays";
    EXPECT_EQ(read(10, 9, {}), Bytes{0x42});
    EXPECT_EQ(is_pnl_dualsimulmode(), 1);

    write(10, 0x1043, {3, 7});
    // Index 3 holds 7 while its neighbour 2 still reads 0, and the 129 items take indexes 0 to
    // 128.
    EXPECT_EQ(read(10, 0x1043, {3}), Bytes{7});
    EXPECT_EQ(read(10, 0x1043, {2}), Bytes{0});
    EXPECT_EQ(read(10, 0x1043, {129}), Bytes{}) << "beyond the 129 items";
    write(10, 0x1037, {191, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(read(10, 0x1037, {191}), (Bytes{1, 2, 3, 4, 5, 6, 7, 8}));
    // access() passes on the raw result. The helper read() would turn this -1 into an empty
    // vector, the same as for a refused index.
    EXPECT_EQ(access(RD_DATA, 10, 0x1063, {}), -1) << "a command without a row";
}

TEST_F(PnlSetup, SilentPairsReturnTheirOwnRefusals)
{
    // The M/E index counts from 0, so 7 is accepted here and 8 is refused below.
    EXPECT_EQ(write(10, 0x1059, {7, 15, 1}) & BUFHEAD_NEEDSEND, BUFHEAD_NEEDSEND);
    EXPECT_EQ(read(10, 0x1059, {7, 15}), Bytes{1});
    EXPECT_EQ(read(10, 0x1059, {8, 0}), Bytes{}) << "M/E 8: -1 leaves the length";
    EXPECT_EQ(read(10, 0x1064, {3, 6}), Bytes{});
}

}  // namespace
