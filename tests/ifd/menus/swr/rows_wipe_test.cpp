// Bank-level wipe and misc transition rows through the parser: the switcher messages each line
// queues, the words a subscriber gets back, and walks over every leaf of the area's tables.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bridge/access.h"
#include "core/parser.h"
#include "core/sendq.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/rows_wipe.h"
#include "menus/swr/hd_wipe.h"
#include "menus/swr/std.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SwrWipeRows : public SwrQueueTest {};

TEST_F(SwrWipeRows, LinesQueueTheirSwitcherMessages)
{
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        // wipe block, main and sub pattern items (sub 128 further on)
        {"put M/E-1@Wipe@Pattern Mix@Pattern Mix#+ Nam", {{1, 3, 4, 1, 0x9B, 5, 4}}},
        {"put M/E-1@Wipe@Pattern Mix@Main/Sub Link#Full", {{1, 3, 4, 1, 0x9B, 69, 2}}},
        {"put M/E-2@Wipe@Main Modify@Rotation#Magnitude", {{1, 3, 4, 2, 0x9B, 3, 2}}},
        {"put M/E-2 SUB@Wipe@Sub Modify@Rotation#Speed", {{1, 3, 4, 6, 0x9B, 131, 4}}},
        {"put PGM/PST@Wipe@Main Modify@Multi@Invert Type#4", {{1, 3, 4, 0, 0x9B, 6, 3}}},
        {"put P/P@Wipe@Sub Modify@Multi@Invert Type#4", {{1, 3, 4, 0, 0x9B, 134, 6}}},
        {"put M/E-3@Wipe@Main Modify@Modulation@V#ON", {{1, 3, 4, 3, 0x9B, 22, 1}}},
        {"put M/E-1@Wipe@Sub Modify@Modulation@Fringe@Shape#4", {{1, 3, 4, 1, 0x9B, 170, 3}}},
        {"put M/E-1 SUB@Wipe@Sub Modify@Multi Adjust@Non-Mask#true", {{1, 3, 4, 5, 0x9B, 179, 1}}},
        {"put M/E-1@Wipe@Edge/Direction@Split#false", {{1, 3, 4, 1, 0x9B, 27, 0}}},
        {"put M/E-1@Wipe@Edge/Direction@Edge Fill#Matte", {{1, 3, 4, 1, 0x9B, 73, 2}}},
        {"get M/E-1@Wipe@Main Modify@Spiral", {{1, 3, 3, 1, 0x1B, 32}}},
        {"default M/E-1@Wipe@Edge/Direction@Split",
         {{1, 3, 7, 0x20, 0x85, 0x01, 3, 1, 0x9B, 27}}},
        // 16-bit knob values of the wipe: absolute mark in cmd1 unless the step is relative
        {"put M/E-1@Wipe@Main Modify@Aspect@Aspect#100", {{1, 3, 5, 1, 0xAB, 0x03, 0xFF, 0xFF}}},
        {"put M/E-1@Wipe@Main Modify@Aspect@Aspect#diff-5", {{1, 3, 5, 1, 0xA3, 0x03, 0xFF, 0xFB}}},
        {"put M/E-1@Wipe@Sub Modify@Multi@H Multi#63", {{1, 3, 5, 1, 0xAB, 0x89, 0xF8, 0x00}}},
        {"read M/E-1@Wipe@Sub Modify@Rotation@Magnitude@Magnitude", {{1, 3, 3, 1, 0x2B, 0x82}}},
        {"put M/E-2@Wipe@Pattern Mix@Pattern Mix@- Nam@Mix Ratio#0",
         {{1, 3, 5, 2, 0xAB, 0x05, 0, 0}}},
        // the edge matte's generator
        {"put M/E-3@Wipe@Edge/Direction@Matte Adjust@Mix Pattern#Pattern",
         {{1, 3, 4, 3, 0xB7, 12, 8}}},
        {"put M/E-3@Wipe@Edge/Direction@Matte Adjust@Color Invert#false",
         {{1, 3, 4, 3, 0xB7, 4, 2}}},
        {"put M/E-3@Wipe@Edge/Direction@Matte Adjust@Multi@Invert Type#4",
         {{1, 3, 4, 3, 0xB7, 6, 6}}},
        {"put M/E-3@Wipe@Edge/Direction@Matte Adjust@Edge Matte#Mix Color",
         {{1, 3, 4, 3, 0xB7, 8, 1}}},
        {"put M/E-3@Wipe@Edge/Direction@Matte Adjust@Edge Matte@Mix Color@Pattern#16",
         {{1, 3, 4, 3, 0xB7, 9, 15}}},
        {"put M/E-3@Wipe@Edge/Direction@Matte Adjust@Fill Source#Utility2 Bus",
         {{1, 3, 4, 3, 0xB7, 13, 1}}},
        // the Edge Fill matte is the generator's flat colour (mark in cmd2)
        {"put M/E-1@Wipe@Edge/Direction@Edge Fill@Matte@Luminance#100",
         {{1, 3, 5, 1, 0xB7, 0xC8, 0xFF, 0xFF}}},
        // transition extras shared by the wipe and FXU wipe pages
        {"put M/E-2@Wipe@Edge/Direction@Pattern Limit Release#Independ",
         {{1, 3, 4, 2, 0x9E, 2, 1}}},
        {"put M/E-2@FXU Wipe@Edge/Direction@Pattern Limit Release#Auto",
         {{1, 3, 4, 2, 0x9E, 2, 0}}},
        {"put M/E-2@FXU Wipe@Edge/Direction@Pattern Limit@Pattern Limit#0",
         {{1, 3, 5, 2, 0xAD, 0x20, 0, 0}}},
        // misc transition
        {"put M/E-1@Misc@Transition@Clip Transition Type#FM5&6", {{1, 3, 4, 1, 0x9A, 0, 5}}},
        {"put PGM/PST@Misc@Transition@Preset Color Mix Fill#Util2 Bus",
         {{1, 3, 4, 0, 0x9E, 11, 1}}},
        {"put M/E-1@Misc@Transition@Transition Type@Super Mix@B Gain#100",
         {{1, 3, 5, 1, 0xAF, 0x01, 0xFF, 0xFF}}},
        {"get M/E-3 SUB@Misc@Transition@Transition Type@Preset Color Mix@Hue",
         {{1, 3, 3, 7, 0x2F, 0x04}}},
        // pattern numbers as four BCD digits
        {"put M/E-1@Wipe@Main Pattern@Pattern#1234", {{1, 3, 5, 1, 0x9B, 0x00, 0x12, 0x34}}},
        {"put M/E-2@Wipe@Sub Pattern@Pattern#21", {{1, 3, 5, 2, 0x9B, 0x80, 0x00, 0x21}}},
        {"read M/E-1@Wipe@Main Pattern@Pattern", {{1, 3, 3, 1, 0x1B, 0x00}}},
        {"put M/E-1@Wipe@Main Pattern@Pattern#10000", {}},
        {"put M/E-1@Wipe@Main Pattern@Pattern#-5", {}},
        {"put M/E-1@Wipe@Main Pattern@Pattern#abc", {}},
        // refused words and numbers outside a table queue nothing
        {"put M/E-1@Wipe@Pattern Mix@Main/Sub Link#full", {}},
        {"put M/E-3@Wipe@Edge/Direction@Matte Adjust@Edge Matte@Mix Color@Pattern#17", {}},
        {"put M/E-1@Wipe@Main Modify@Modulation@H@Shape#0", {}},
        {"put M/E-1@Misc@Transition@Clip Transition Type#FM2&3", {}},
        {"put M/E-1@Wipe@Edge/Direction@Edge Fill#Utility1 Bus", {}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

TEST_F(SwrWipeRows, SubscriberGetsTheItemAsItsWord)
{
    struct {
        const char* path;
        Bytes echo;
        const char* line;
    } cases[] = {
        {"M/E-1@Wipe@Main Modify@Rotation", {1, 3, 4, 1, 0x9B, 3, 2},
         "M/E-1@Wipe@Main Modify@Rotation#Magnitude\r\n"},
        {"M/E-2@Misc@Transition@Clip Transition Type", {1, 3, 4, 2, 0x9A, 0, 7},
         "M/E-2@Misc@Transition@Clip Transition Type#FM7&8\r\n"},
        {"M/E-1@Wipe@Edge/Direction@Matte Adjust@Mix Pattern", {1, 3, 4, 1, 0xB7, 12, 2},
         "M/E-1@Wipe@Edge/Direction@Matte Adjust@Mix Pattern#Wipe\r\n"},
        {"M/E-1@Wipe@Main Modify@Aspect@Aspect", {1, 3, 5, 1, 0xAB, 0x03, 0xFF, 0xFF},
         "M/E-1@Wipe@Main Modify@Aspect@Aspect#100.00\r\n"},
        {"M/E-1@Wipe@Main Pattern@Pattern", {1, 3, 5, 1, 0x9B, 0x00, 0x10, 0x01},
         "M/E-1@Wipe@Main Pattern@Pattern#1001\r\n"},
    };
    int cid = 4;
    for (auto& c : cases)
        EXPECT_EQ(echoed_line(c.path, c.echo, cid++), c.line) << c.path;
}

// Every leaf of every bank reads its item: one message with the bank's ea and the row's
// address, and the switcher mirror holds an item there.
TEST_F(SwrWipeRows, EveryLeafOfEveryBankReadsAMirrorItem)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(swr_wipe_bank_rows(), "", &leaves);
    ASSERT_GT(leaves.size(), 100u);
    const struct {
        const char* bank;
        uint8_t ea;
    } banks[] = {{"PGM/PST", 0}, {"P/P", 0}, {"M/E-1", 1}, {"M/E-2", 2}, {"M/E-3", 3},
                 {"PGM/PST SUB", 4}, {"M/E-1 SUB", 5}, {"M/E-2 SUB", 6}, {"M/E-3 SUB", 7}};
    for (auto& b : banks) {
        for (const SwrLeaf& l : leaves) {
            std::string path = std::string(b.bank) + "@" + l.path;
            int cmd2 = read_leaf("read " + path, l, b.ea);
            ASSERT_GE(cmd2, 0) << path;
            bool abs1 = l.row->enc == qlx_enc_short_abscmd1;
            Bytes msg = {1, 3, 3, b.ea, (uint8_t)(abs1 ? l.row->cmd1 | 8 : l.row->cmd1),
                         (uint8_t)cmd2};
            msg.resize(BRIDGE_MSG_MAX);
            EXPECT_GE(qlx_bridgefunc_bufaccess(RD_DATA, msg.data()), 0) << path;
        }
    }
}

// Every address is taken once: a byte item by its address, a 16-bit item by its address with
// and without the absolute mark (bit 3 of cmd2, or of cmd1 in the analog blocks). Paths that show one item twice (a shared knob value) must agree
// on name, handler and scaling. Every byte item has a value table.
TEST_F(SwrWipeRows, AddressesAreUniqueAndByteItemsHaveTables)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(swr_wipe_bank_rows(), "", &leaves);
    struct Slot {
        const CmdArg_t* row;
        std::string path;
    };
    std::map<std::pair<int, int>, Slot> taken;
    for (const SwrLeaf& l : leaves) {
        const CmdArg_t* r = l.row;
        std::vector<std::pair<int, int>> slots = {{r->cmd1, r->cmd2}};
        if (r->enc == qlx_enc_short_std) {
            EXPECT_EQ(r->cmd2 & 8, 0) << l.path;
            slots.push_back({r->cmd1, r->cmd2 | 8});
            EXPECT_GE(r->scvindex, 0) << l.path;
        } else if (r->enc == qlx_enc_short_abscmd1) {
            EXPECT_EQ(r->cmd1 & 8, 0) << l.path;
            slots.push_back({r->cmd1 | 8, r->cmd2});
            EXPECT_GE(r->scvindex, 0) << l.path;
        } else if (r->enc != qlx_enc_wipepattern) {
            ASSERT_EQ(r->enc, qlx_enc_byte_std) << l.path;
            uint8_t msg[] = {3, 4, 1, (uint8_t)r->cmd1, (uint8_t)r->cmd2, 0};
            EXPECT_NE(qlx_byte_table(msg, QLX_CONV_TOBYTE), nullptr) << l.path;
        }
        for (auto key : slots) {
            auto it = taken.find(key);
            if (it == taken.end()) {
                taken[key] = {r, l.path};
                continue;
            }
            const CmdArg_t* o = it->second.row;
            EXPECT_TRUE(std::string(o->name) == r->name && o->enc == r->enc &&
                        o->cmd2 == r->cmd2 && o->scvindex == r->scvindex)
                << l.path << " meets " << it->second.path;
        }
    }
}

}  // namespace
