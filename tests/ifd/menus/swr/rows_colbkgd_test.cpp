// Colour background rows through the parser: the matte generator messages each line queues,
// the words a subscriber gets back, and a walk over every leaf of both colour backgrounds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "bridge/swr_mirror.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/rows_colbkgd.h"
#include "menus/swr/std.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SwrColBkgdRows : public SwrQueueTest {};

TEST_F(SwrColBkgdRows, LinesQueueTheirSwitcherMessages)
{
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        // colour background 1 is program/preset's generator, 2 that of M/E-1
        {"put Color Bkgd@Color Bkgd1@Matte#Mix Color", {{1, 3, 4, 0, 0xBF, 8, 1}}},
        {"put Color Bkgd@Color Bkgd2@Matte#Flat Color", {{1, 3, 4, 1, 0xBF, 8, 0}}},
        {"get Color Bkgd@Color Bkgd2@Matte", {{1, 3, 3, 1, 0x3F, 8}}},
        {"put Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance#100",
         {{1, 3, 5, 0, 0xBF, 0x88, 0xFF, 0xFF}}},
        {"put Color Bkgd@Color Bkgd1@Matte@Flat Color@Saturation#diff-1",
         {{1, 3, 5, 0, 0xBF, 0x81, 0xFF, 0xFF}}},
        {"read Color Bkgd@Color Bkgd2@Matte@Flat Color@Hue", {{1, 3, 3, 1, 0x3F, 0x8A}}},
        {"put Color Bkgd@Color Bkgd2@Color 2@Luminance#0", {{1, 3, 5, 1, 0xBF, 0xAC, 0, 0}}},
        {"read Color Bkgd@Color Bkgd1@Color 1@Hue", {{1, 3, 3, 0, 0x3F, 0xAA}}},
        {"put Color Bkgd@Color Bkgd1@Matte@Mix Color@Pattern#3", {{1, 3, 4, 0, 0xBF, 9, 2}}},
        {"put Color Bkgd@Color Bkgd1@Color Invert#true", {{1, 3, 4, 0, 0xBF, 4, 4}}},
        {"put Color Bkgd@Color Bkgd2@Multi@Invert Type#4", {{1, 3, 4, 1, 0xBF, 6, 6}}},
        {"put Color Bkgd@Color Bkgd2@Rotation#Speed", {{1, 3, 4, 1, 0xBF, 3, 4}}},
        {"put Color Bkgd@Color Bkgd2@Rotation@Speed@Speed#100",
         {{1, 3, 5, 1, 0xBF, 0xB9, 0xFF, 0xFF}}},
        {"put Color Bkgd@Color Bkgd1@Aspect#On", {{1, 3, 4, 0, 0xBF, 26, 1}}},
        {"put Color Bkgd@Color Bkgd1@Aspect@Aspect#-100", {{1, 3, 5, 0, 0xBF, 0x9A, 0, 0}}},
        {"default Color Bkgd@Color Bkgd2@Matte", {{1, 3, 7, 0x20, 0x85, 0x01, 3, 1, 0xBF, 8}}},
        // words outside the tables
        {"put Color Bkgd@Color Bkgd1@Matte#Wash", {}},
        {"put Color Bkgd@Color Bkgd1@Multi@Invert Type#5", {}},
        {"put Color Bkgd@Color Bkgd3@Matte#Flat Color", {}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

TEST_F(SwrColBkgdRows, SubscriberGetsTheItemAsItsWord)
{
    struct {
        const char* path;
        Bytes echo;
        const char* value;
    } cases[] = {
        {"Color Bkgd@Color Bkgd1@Matte", {1, 3, 4, 0, 0xBF, 8, 1}, "Mix Color"},
        {"Color Bkgd@Color Bkgd2@Rotation", {1, 3, 4, 1, 0xBF, 3, 2}, "Magnitude"},
        {"Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance", {1, 3, 5, 0, 0xBF, 0x88, 0xFF, 0xFF},
         "100.00"},
        {"Color Bkgd@Color Bkgd2@Color 1@Saturation", {1, 3, 5, 1, 0xBF, 0xA9, 0, 0}, "0.00"},
    };
    int cid = 4;
    for (auto& c : cases) {
        EXPECT_EQ(echoed_line(c.path, c.echo, cid), std::string(c.path) + "#" + c.value + "\r\n");
        ++cid;
    }
}

// Every leaf of both colour backgrounds reads as one message at its own bank (16-bit items with
// the absolute mark) of an item the mirror holds, every byte item converts through a value table, and no two leaves of one
// colour background share an address.
TEST_F(SwrColBkgdRows, EveryLeafReadsAtItsOwnAddress)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(swr_colbkgd_rows(), "Color Bkgd@", &leaves);
    ASSERT_EQ(leaves.size(), 2 * 23u);
    std::map<std::tuple<int, int, int>, std::string> taken;
    for (const SwrLeaf& l : leaves) {
        const CmdArg_t* r = l.row;
        uint8_t ea = l.path.rfind("Color Bkgd@Color Bkgd2@", 0) == 0 ? 1 : 0;
        int cmd2 = read_leaf("read " + l.path, l, ea);
        if (cmd2 < 0)
            continue;
        uint8_t addr[] = {ea, (uint8_t)r->cmd1, (uint8_t)cmd2};
        BridgeDecFunc dec = nullptr;
        EXPECT_GE(swr_mirror_locate(addr, 3, &dec), 0) << l.path;
        if (r->enc == qlx_enc_byte_std) {
            uint8_t msg[] = {3, 4, ea, (uint8_t)r->cmd1, (uint8_t)r->cmd2, 1};
            EXPECT_TRUE(qlx_byte_table(msg, QLX_CONV_TOTEXT)) << l.path;
        }
        auto inserted = taken.emplace(std::make_tuple(ea, (int)r->cmd1, cmd2), l.path);
        EXPECT_TRUE(inserted.second) << l.path << " meets " << inserted.first->second;
    }
}

}  // namespace
