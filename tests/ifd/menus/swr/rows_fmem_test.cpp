// Frame-memory rows on the standard handlers through the parser: the switcher messages each
// line queues, the words a subscriber gets back, and a walk over every leaf of the area.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_fmem.h"
#include "menus/swr/rows_fmem.h"
#include "menus/swr/std.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SwrFmemRows : public SwrQueueTest {};

TEST_F(SwrFmemRows, LinesQueueTheirSwitcherMessages)
{
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        // control block: pair mode, model status
        {"put Frame Mem@Recall@Recall Thumbnail@Pair#true", {{1, 3, 4, 0x14, 0x80, 0x14, 1}}},
        {"get Frame Mem@Recall@Recall Thumbnail@Pair", {{1, 3, 3, 0x14, 0x00, 0x14}}},
        {"get Frame Mem@Status@ControlTable2", {{1, 3, 3, 0x14, 0x00, 0x12}}},
        {"read Frame Mem@Status@Extended Capacity", {{1, 3, 3, 0x14, 0x00, 0xA0}}},
        // memory control: the output pair
        {"put Frame Mem@Recall@Recall Thumbnail@Select#FM5&6", {{1, 3, 4, 0x14, 0x84, 2, 2}}},
        // edit switches
        {"put Frame Mem@Edit@Freeze@V/K Mode#ON", {{1, 3, 4, 0x14, 0x82, 0x23, 1}}},
        {"put Frame Mem@Edit@Freeze@Mask Link#false", {{1, 3, 4, 0x14, 0x82, 0x60, 0}}},
        {"put Frame Mem@Edit@Composite@Key Invert#true", {{1, 3, 4, 0x14, 0x82, 0x24, 1}}},
        {"default Frame Mem@Edit@Freeze@Mask Link",
         {{1, 3, 7, 0x20, 0x85, 0x01, 3, 0x14, 0x82, 0x60}}},
        // the composite pattern generator: switches, invert type, 16-bit knob values with the
        // absolute mark in cmd2 unless the step is relative
        {"put Frame Mem@Edit@Composite@Pattern Adjust@Position#true",
         {{1, 3, 4, 0x14, 0x90, 0x15, 1}}},
        {"put Frame Mem@Edit@Composite@Pattern Adjust@Aspect#Off", {{1, 3, 4, 0x14, 0x90, 3, 0}}},
        {"put Frame Mem@Edit@Composite@Pattern Adjust@Rotation Angle#On",
         {{1, 3, 4, 0x14, 0x90, 0x17, 1}}},
        {"put Frame Mem@Edit@Composite@Pattern Adjust@Multi@Invert Type#3",
         {{1, 3, 4, 0x14, 0x90, 6, 4}}},
        {"put Frame Mem@Edit@Composite@Type@Ptrn Key@Size#100",
         {{1, 3, 5, 0x14, 0x90, 0xAF, 0xFF, 0xFF}}},
        {"put Frame Mem@Edit@Composite@Type@Ptrn Key@Softness#diff-1",
         {{1, 3, 5, 0x14, 0x90, 0xF0, 0xFF, 0xFF}}},
        {"put Frame Mem@Edit@Composite@Pattern Adjust@Multi@H Multi#63",
         {{1, 3, 5, 0x14, 0x90, 0xBC, 0xF8, 0x00}}},
        {"put Frame Mem@Edit@Composite@Pattern Adjust@Aspect@Aspect#-100",
         {{1, 3, 5, 0x14, 0x90, 0xA8, 0, 0}}},
        {"read Frame Mem@Edit@Composite@Pattern Adjust@Rotation Angle@Angle",
         {{1, 3, 3, 0x14, 0x10, 0xBB}}},
        // clip commands of the file block
        {"put Frame Mem@Clip@Couple#2", {{1, 3, 4, 0x14, 0x83, 0x12, 2}}},
        {"put Frame Mem@Clip@Separate#6", {{1, 3, 4, 0x14, 0x83, 0x13, 6}}},
        {"put Frame Mem@Clip@Rename Sequence#1", {{1, 3, 4, 0x14, 0x83, 0x08, 1}}},
        // the external disk lies at the set-up address
        {"read Frame Mem@External HDD@Status", {{1, 3, 3, 0x20, 0x08, 0x10}}},
        {"put Frame Mem@External HDD@Busy#true", {{1, 3, 4, 0x20, 0x88, 0x12, 1}}},
        // refused: words outside the table, numbers on read-only number items
        {"put Frame Mem@Recall@Recall Thumbnail@Select#FM2&3", {}},
        {"put Frame Mem@Edit@Composite@Pattern Adjust@Multi@Invert Type#5", {}},
        {"put Frame Mem@Clip@Couple#1", {}},
        {"put Frame Mem@Clip@Rename Sequence#01", {}},
        {"put Frame Mem@Status@Extended Capacity#1", {}},
        {"put Frame Mem@External HDD@Partition Info#3", {}},
        {"put Frame Mem@Edit@Freeze@V/K Mode#TRUE", {}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

TEST_F(SwrFmemRows, SubscriberGetsTheItemAsItsWord)
{
    struct {
        const char* path;
        Bytes echo;
        const char* value;
    } cases[] = {
        {"Frame Mem@Recall@Recall Thumbnail@Select", {1, 3, 4, 0x14, 0x84, 2, 3}, "FM7&8"},
        {"Frame Mem@Recall@Recall Thumbnail@Pair", {1, 3, 4, 0x14, 0x80, 0x14, 1}, "true"},
        {"Frame Mem@Status@Extended Capacity", {1, 3, 4, 0x14, 0x80, 0xA0, 1}, "1"},
        {"Frame Mem@External HDD@Partition Info", {1, 3, 4, 0x20, 0x88, 0x14, 0xFE}, "-2"},
        {"Frame Mem@Edit@Composite@Pattern Adjust@Aspect@Aspect",
         {1, 3, 5, 0x14, 0x90, 0xA8, 0xFF, 0xFF}, "100.00"},
    };
    int cid = 4;
    for (auto& c : cases) {
        EXPECT_EQ(echoed_line(c.path, c.echo, cid), std::string(c.path) + "#" + c.value + "\r\n");
        ++cid;
    }
}

// Every leaf reads as one message at its own address: the branch's effect address, the row's
// command and sub-command (16-bit items with the absolute mark). No two rows share an address,
// and every byte item converts through a value table or as a number.
TEST_F(SwrFmemRows, EveryLeafReadsAtItsOwnAddress)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(swr_fmem_rows(), "Frame Mem@", &leaves);
    ASSERT_GE(leaves.size(), 22u);
    std::map<std::tuple<int, int, int>, std::string> taken;
    for (const SwrLeaf& l : leaves) {
        const CmdArg_t* r = l.row;
        // The Multi switch (both multi items at once) and the position knobs (H and V in one
        // item) have handlers of their own, tested with them.
        if (r->enc == qlx_enc_fmem_multi || r->enc == qlx_enc_position_an)
            continue;
        uint8_t ea = l.path.rfind("Frame Mem@External HDD@", 0) == 0 ? 0x20 : 0x14;
        int cmd2 = read_leaf("read " + l.path, l, ea);
        if (cmd2 < 0)
            continue;
        if (r->enc == qlx_enc_byte_std) {
            uint8_t msg[] = {3, 4, ea, (uint8_t)r->cmd1, (uint8_t)r->cmd2, 1};
            char text[64] = "";
            EXPECT_TRUE(qlx_byte_table(msg, QLX_CONV_TOTEXT) ||
                        qlx_convert_byte_std(msg, text, QLX_CONV_TOTEXT, sizeof text) == 0)
                << l.path;
        }
        auto inserted = taken.emplace(std::make_tuple(ea, (int)r->cmd1, cmd2), l.path);
        EXPECT_TRUE(inserted.second) << l.path << " meets " << inserted.first->second;
    }
}

}  // namespace
