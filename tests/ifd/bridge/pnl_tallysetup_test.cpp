// The panel's tally set-up items (aid 12): index checks, value layouts and read orders, the
// serial tally lists and names, and the copies into the tally caches of the set-up menus.
#include <gtest/gtest.h>

#include <string>

#include "bridge/pnl_bridge.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/tallycache.h"
#include "pnl_setup_support.h"

using namespace pnltest;

// The cache entries are packed: their numbers reach the checks as copies (+entry.field), since
// a check binds its arguments by reference and a packed field may sit at any address.
namespace {

// Sends aid 12 messages through the panel bridge and checks the mirror items and the tally caches
// that the hooks fill from them. The tests mostly pair the highest index or value accepted with
// the first one refused, because the numbering differs from command to command: some count from 0,
// others from 1. Items, caches and hooks are global state, so SetUp resets them and enables the
// hooks before a test starts. A refused write returns 0, except that a message too short for aid
// and command gives -1.
class PnlTallySetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        panel_core_items_init();
        menu_encdec_init();
        syspnl_tally_hooks_enable(true);
    }
    void TearDown() override
    {
        // The hooks are disabled before the two resets, so neither runs with them on.
        syspnl_tally_hooks_enable(false);
        panel_core_items_init();
        menu_encdec_init();
    }
};

TEST_F(PnlTallySetup, ShortMessageIsRefusedBeforeTheTableSearch)
{
    auto m = msg(12, 0x0100, {});
    // msg() has set length 4, which is aid plus command; 3 cuts into the command itself.
    m[3] = 3;
    EXPECT_EQ(panel_bridgefunc_bufaccess(WR_DATA, m.data()), -1);
    EXPECT_EQ(panel_bridgefunc_bufaccess(RD_DATA, m.data()), -1);
}

TEST_F(PnlTallySetup, SerialTallyBitChangesOneAddressAndHandsOnTheWholeList)
{
    // The old value is kept for the comparison below, so the test need not know what the cache
    // holds for this entry.
    const uint32_t before = SerialTallySrcAssign[2][5].source;
    auto list = msg(12, 0x1515 | 0x8000, {});
    // Address i gets the value i + 1, so a shifted or missing entry can be recognised by its
    // number; the last one holds 128.
    for (int i = 0; i < 128; ++i) {
        list[(size_t)(8 + 2 * i)] = 0;
        list[(size_t)(9 + 2 * i)] = (uint8_t)(i + 1);
    }
    list[2] = 0x01;  // length 260: aid, command and 128 addresses
    list[3] = 0x04;
    EXPECT_GE(panel_bridgefunc_bufaccess(WR_DATA, list.data()), 0);
    EXPECT_EQ(+SerialTallySrcAssign[3][127].source, 128u);

    // DCU 1, port 1 is the list just written by command 0x1515 and row 3 of the cache. The
    // single-bit write changes address 5 to 0x300, and the loop below expects i + 1 everywhere
    // else.
    write(12, 0x1530, {1, 1, 5, 0x03, 0x00});
    EXPECT_EQ(read(12, 0x1530, {1, 1, 5}), (Bytes{0x03, 0x00})) << "big-endian";
    auto all = read(12, 0x1515, {});
    ASSERT_EQ(all.size(), 256u);
    for (int i = 0; i < 128; ++i)
        EXPECT_EQ(all[(size_t)(2 * i)] << 8 | all[(size_t)(2 * i + 1)], i == 5 ? 0x300 : i + 1) << i;
    EXPECT_EQ(+SerialTallySrcAssign[3][5].source, 0x300u);
    EXPECT_EQ(+SerialTallySrcAssign[3][4].source, 5u) << "all 128 reached the cache";
    EXPECT_EQ(+SerialTallySrcAssign[2][5].source, before) << "port 2 untouched";
    EXPECT_EQ(IsSerialTallyInfoDCU2_2Changed, 1);

    EXPECT_EQ(write(12, 0x1530, {2, 0, 5, 0, 1}), 0) << "DCU 2";
    EXPECT_EQ(write(12, 0x1530, {1, 2, 5, 0, 1}), 0) << "port 2";
    EXPECT_EQ(write(12, 0x1530, {1, 1, 128, 0, 1}), 0) << "bit 128";
    // DCU 16 is accepted although 2 is refused, and it lands in row 4 of the cache.
    write(12, 0x1530, {16, 0, 0, 0, 9});
    EXPECT_EQ(+SerialTallySrcAssign[4][0].source, 9u) << "DCU 16 is the SCU port";
}

TEST_F(PnlTallySetup, WiringCopyAndStartPointsReachTheirCaches)
{
    // Source address (two bytes) and level come first, then the destination address and its level.
    // Source address 1 and level 1 both count from 1, so the entry is [0][0].
    write(12, 0x1200, {0, 1, 1, 0x00, 0x10, 2});
    EXPECT_EQ(+TallyWireInfo[0][0].dst_addr, 0x10);
    EXPECT_EQ(TallyWireInfo[0][0].dst_level, 2);
    EXPECT_EQ(read(12, 0x1200, {0, 1, 1}), (Bytes{0x00, 0x10, 2}));
    EXPECT_EQ(write(12, 0x1200, {0x04, 0x01, 1, 0, 1, 1}), 0) << "source address 1025";
    EXPECT_EQ(write(12, 0x1200, {0, 1, 9, 0, 1, 1}), 0) << "level 9";

    // Copy sets count from 0, unlike the wiring addresses above: 0x03FF is set 1023 and also cache
    // entry 1023.
    write(12, 0x1300, {0x03, 0xFF, 0x00, 0x01, 0x00, 0x02});
    EXPECT_EQ(+TallyCopyInfo[1023].from, 1);
    EXPECT_EQ(+TallyCopyInfo[1023].to, 2);
    EXPECT_EQ(write(12, 0x1300, {0x04, 0x00, 0, 1, 0, 2}), 0) << "copy set 1024";

    write(12, 0x1100, {127, 0x00, 0x20, 3});
    // Commands 0x1100 and 0x1102 fill different fields of the same cache entry, so the address and
    // level from the first write must survive the second.
    write(12, 0x1102, {127, 1, 7, 1});
    EXPECT_EQ(+TallyEnableInfo[127].dst_addr, 0x20);
    EXPECT_EQ(TallyEnableInfo[127].level, 3);
    EXPECT_EQ(TallyEnableInfo[127].enable, 1);
    EXPECT_EQ(TallyEnableInfo[127].input, 7);
    EXPECT_EQ(TallyEnableInfo[127].dcu, 1);
    EXPECT_EQ(write(12, 0x1101, {128, 1}), 0);

    // The output number is two bytes, 0x010D = 269, and counts from 0, which makes 270 the first
    // one refused. The DCU is sent after the output but is the first index of the cache.
    write(12, 0x1400, {0x01, 0x0D, 1, 0x01, 0x00, 2, 3});
    EXPECT_EQ(+ParaTallyInfo[1][269].address, 256u);
    EXPECT_EQ(read(12, 0x1400, {0x01, 0x0D, 1}), (Bytes{0x01, 0x00, 2, 3}));
    EXPECT_EQ(write(12, 0x1400, {0, 0, 2, 0, 1, 0, 0}), 0) << "DCU 2";
    EXPECT_EQ(write(12, 0x1401, {0x01, 0x0E, 0, 1}), 0) << "output 270";
}

TEST_F(PnlTallySetup, ExternalLinksTakeTheirNoneValues)
{
    // 0xFFFF passes although the range check refuses 1025 as a source start, so the none value has
    // to be let through apart from the range. Link 8 is cache entry 7.
    write(12, 0x5000, {8, 0xFF, 0xFF, 0x00, 0x05, 0xFF});
    EXPECT_EQ(host16(read(12, 0x5000, {8})), 0xFFFF) << "host order";
    EXPECT_EQ(+ExtLinkMatrixAssign[7].v[0], 0xFFFF);
    EXPECT_EQ(+ExtLinkMatrixAssign[7].v[1], 5);
    EXPECT_EQ(write(12, 0x5000, {8, 0x04, 0x01, 0, 5, 1}), 0) << "source start 1025";
    EXPECT_EQ(write(12, 0x5000, {9, 0, 1, 0, 5, 1}), 0);

    // 122 is the highest master bus accepted, and 0xFF in the last place is stored as sent.
    write(12, 0x5001, {64, 8, 122, 128, 0xFF});
    EXPECT_EQ(read(12, 0x5001, {64}), (Bytes{8, 122, 128, 0xFF}));
    EXPECT_EQ(write(12, 0x5001, {64, 8, 123, 1, 1}), 0) << "master bus 123";
    EXPECT_EQ(write(12, 0x5001, {65, 1, 1, 1, 1}), 0);
    write(12, 0x5002, {8, 0, 128, 7});
    EXPECT_EQ(+ExtLinkXptTableAssign[7][127].v[0], 7);
    EXPECT_EQ(write(12, 0x5002, {8, 0, 129, 7}), 0);
}

TEST_F(PnlTallySetup, GpiAssignmentsCheckTargetsAndRegions)
{
    // port, trigger, target, then five 16-bit fields, the region last.
    EXPECT_EQ(write(12, 0x2500, {1, 0, 48, 0, 1, 0, 2, 0, 3, 0, 4, 0, 2}), 0) << "target 48, region 2";
    // Port 1 is a valid index, so the read gives twelve zeros rather than an empty vector: nothing
    // of the refused record was kept.
    EXPECT_EQ(read(12, 0x2500, {1}), Bytes(12, 0));
    // The same message with region 0 instead of 2 is accepted, so it was the region that caused
    // the refusal.
    write(12, 0x2500, {1, 0, 48, 0, 1, 0, 2, 0, 3, 0, 4, 0, 0});
    EXPECT_EQ(read(12, 0x2500, {1})[1], 48);
    // The first 16-bit field starts at offset 2, behind trigger and target, and reads back in host
    // order.
    EXPECT_EQ(host16(read(12, 0x2500, {1}), 2), 1);
    EXPECT_EQ(write(12, 0x2500, {51, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 0}), 0);

    EXPECT_EQ(write(12, 0x2100, {1, 5, 0, 0, 1, 0, 2, 0, 3}), 0) << "trigger 5";
    write(12, 0x2100, {50, 4, 4, 0, 1, 0, 2, 0, 3});
    EXPECT_EQ(read(12, 0x2100, {50}).size(), 8u);
    EXPECT_EQ(write(12, 0x2000, {1, 0}), 0) << "assign data 0";
    // Outputs count from 1 here: 271 is refused and 270 (0x010E) is accepted below, whereas
    // command 0x1401 refuses 270.
    EXPECT_EQ(write(12, 0x2400, {0x01, 0x0F, 1}), 0) << "output port 271";
    write(12, 0x2400, {0x01, 0x0E, 9});
    EXPECT_EQ(read(12, 0x2400, {0x01, 0x0E}), Bytes{9});
    EXPECT_EQ(read(12, 0x2101, {1, 2}), Bytes{}) << "FC option 2 has no item";
}

TEST_F(PnlTallySetup, SerialPortNamesAndConstants)
{
    // Length 21: a 16-character name.
    EXPECT_NE(write(12, 0x3001, {1, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P'}) & BUFHEAD_NEEDSEND, 0);
    auto name = read(12, 0x3001, {1});
    EXPECT_EQ(std::string(name.begin(), name.end()), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(write(12, 0x3001, {2, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 'Q'}), 0) << "length 22";
    // A name read appends as many bytes as the name has, so a port without a name gives nothing.
    EXPECT_EQ(read(12, 0x3001, {2}), Bytes{});
    write(12, 0x3011, {30, 'V', 'T', 'R'});
    EXPECT_EQ(read(12, 0x3011, {30}), (Bytes{'V', 'T', 'R'})) << "the length rises by 3";
    EXPECT_EQ(write(12, 0x3001, {31, 'X'}), 0);

    write(12, 0x3101, {3, 23, 'P', 'B', 'U', 'S'});
    EXPECT_EQ(read(12, 0x3101, {3, 23}), (Bytes{'P', 'B', 'U', 'S'}));
    EXPECT_EQ(write(12, 0x3101, {4, 0, 'X'}), 0);
    // Nine characters are too many for this name, while the four of PBUS fit.
    EXPECT_EQ(write(12, 0x3101, {1, 0, '1', '2', '3', '4', '5', '6', '7', '8', '9'}), 0);

    write(12, 0x3500, {30, 4, 9});
    EXPECT_EQ(read(12, 0x3500, {30, 4}), Bytes{9});
    EXPECT_EQ(write(12, 0x3500, {30, 0, 9}), 0) << "extended VTR constant 0 has no item";
    // Port 29 still reads 0 for constant 4, so the ports do not share their constants.
    EXPECT_EQ(read(12, 0x3500, {29, 4}), Bytes{0});
    EXPECT_EQ(write(12, 0x3200, {1, 17, 1}), 0);
    EXPECT_EQ(write(12, 0x3100, {1, 0, 19, 1}), 0) << "command 19";
    // Command 18 is the last one accepted, checked here together with the highest port and bus
    // pair used above.
    write(12, 0x3100, {3, 23, 18, 4});
    EXPECT_EQ(read(12, 0x3100, {3, 23, 18}), Bytes{4});
}

TEST_F(PnlTallySetup, StatusBytesCompareAllThirtyUnderAnInquiry)
{
    std::initializer_list<int> ports = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    // The 30 bytes are the value itself, with no index in front. They are stored once before the
    // inquiry is raised, so the second, identical write finds nothing changed and returns without
    // the inquiry bit.
    write(12, 0x300F, ports);
    access(WR_PIEINQUIRY_ON, 12, 0x300F, {});
    EXPECT_EQ(write(12, 0x300F, ports) & BUFHEAD_PIEINQUIRY, 0);
    EXPECT_EQ(read(12, 0x300F, {}).size(), 30u);
    EXPECT_EQ(write(12, 0x0101, {0x12, 0x34}) & BUFHEAD_NEEDSEND, BUFHEAD_NEEDSEND);
    EXPECT_EQ(host16(read(12, 0x0101, {})), 0x1234);
}

}  // namespace
