// The key rows of the banks through the parser: each line queues its switcher message on the
// key's own block, refused words queue nothing, a subscriber gets the value back as its word,
// and every key row encodes a read on every bank and key.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "bridge/swr_mirror.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/rows_key.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SwrKeyRows : public SwrQueueTest {};

TEST_F(SwrKeyRows, LinesQueueTheirSwitcherMessages)
{
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        // Key control block: key type levels, filters, edge, masks, blink.
        {"put M/E-2@Key3@Type@Key Type@Luminance@Density#100", {{1, 3, 5, 2, 0xEA, 0x8A, 0xFF, 0xFF}}},
        {"put M/E-1@Key1@Type@Key Type@Linear@Filter#10", {{1, 3, 4, 1, 0xE2, 11, 16}}},
        {"put M/E-1@Key1@Type@Key Type@Color Vector@C Filter#1", {{1, 3, 4, 1, 0xE2, 41, 1}}},
        {"put M/E-1@Key1@Edge@Edge#Drop Border", {{1, 3, 4, 1, 0xE2, 6, 4}}},
        {"put M/E-1@Key1@Edge@Edge@Outline@Width#0", {{1, 3, 5, 1, 0xE2, 0x9A, 0, 0}}},
        {"put M/E-1@Key1@Edge@Edge Fill#Utility1 Bus", {{1, 3, 4, 1, 0xE2, 62, 1}}},
        {"put M/E-1@Key1@Edge@Fine Key#ON", {{1, 3, 4, 1, 0xE2, 22, 1}}},
        {"put M/E-1@Key1@Main Mask@Mask Source#Pattern", {{1, 3, 4, 1, 0xE2, 2, 8}}},
        {"put M/E-1@Key1@Main Mask@Mask Source@Box@Top#-100", {{1, 3, 5, 1, 0xB0, 0xA8, 0, 0}}},
        {"put M/E-1@Key1@Sub Mask@Mask Source#Wipe", {{1, 3, 4, 1, 0xE2, 3, 3}}},
        {"put PGM/PST@DSK1@Sub Mask@Mask Source#Wipe", {{1, 3, 4, 0, 0xE2, 3, 2}}},
        {"put M/E-3 SUB@Key4@Transition@Blink#Edge Blink", {{1, 3, 4, 7, 0xEE, 59, 2}}},
        {"put M/E-1@Key1@Transition@Blink#null", {{1, 3, 4, 1, 0xE2, 59, 0}}},
        // The key's wipe pattern block and its chroma unit.
        {"put PGM/PST@DSK2@Type@Key Type@Wipe Pattern@Soft#100", {{1, 3, 5, 0, 0xE4, 0x89, 0xFF, 0xFF}}},
        {"put M/E-3@Key4@Type@Key Type@Chroma@Gain#-100", {{1, 3, 5, 3, 0xD3, 0x8A, 0, 0}}},
        {"put P/P@Key2@Type@Chroma Adjust@Color Cancel@Key Position#true", {{1, 3, 4, 0, 0xD1, 8, 1}}},
        {"put M/E-1@Key1@Type@Chroma Adjust@Auto@Sample Mark#true", {{1, 3, 4, 1, 0xD0, 0, 2}}},
        {"put M/E-1@Key1@Type@Chroma Adjust@Color Cancel@Color Cancel@Filter#16",
         {{1, 3, 4, 1, 0xD0, 13, 22}}},
        // Values moved out of a full block: the foreground correction and the key wipe pattern
        // type into the key control block.
        {"put M/E-1@Key2@Type@Chroma Adjust@FRGD CCR@Hue#0", {{1, 3, 5, 1, 0xE6, 0xEF, 0x80, 0}}},
        {"get M/E-1@Key1@Type@Key Type@Key Wipe Pattern@Density", {{1, 3, 3, 1, 0x62, 0xAF}}},
        // Pattern generators of the key: fill matte, edge matte, zabton, transition wipe.
        {"put M/E-1@Key2@Type@Matte Adjust@Fill Matte#Mix Color", {{1, 3, 4, 1, 0xBC, 8, 1}}},
        {"put M/E-1@Key1@Type@Matte Adjust@Mix Pattern#Edge Pattern", {{1, 3, 4, 1, 0xB4, 12, 4}}},
        {"put M/E-1@Key1@Type@Matte Adjust@Color Invert#false", {{1, 3, 4, 1, 0xB4, 4, 2}}},
        {"put M/E-2@Key1@Edge@Matte Adjust@Rotation#Speed", {{1, 3, 4, 2, 0xB2, 3, 4}}},
        {"put M/E-2@Key1@Edge@Matte Adjust@Multi@Invert Type#4", {{1, 3, 4, 2, 0xB2, 6, 6}}},
        {"put M/E-1@Key4@Edge@Zabton Adjust@Zabton Pattern#Mask Pattern", {{1, 3, 4, 1, 0xCD, 12, 3}}},
        {"put M/E-3@Key2@Transition@Wipe Adjust@Rotation@Magnitude@Magnitude#-200",
         {{1, 3, 5, 3, 0xBB, 0xBA, 0, 0}}},
        // Reads and the default recall.
        {"get M/E-1@Key2@Type@Chroma Adjust@Plane@Luminance", {{1, 3, 3, 1, 0x51, 0xBC}}},
        {"get M/E-1@Key1@Edge@Soft Edge", {{1, 3, 3, 1, 0x62, 17}}},
        {"read M/E-2@Key4@Edge@Zabton", {{1, 3, 3, 2, 0x4D, 10}}},
        {"default M/E-1@Key1@Edge@Key Drop", {{1, 3, 7, 0x20, 0x85, 0x01, 3, 1, 0xE2, 24}}},
        // Words outside the item's table, and paths that are not rows.
        {"put M/E-1@Key1@Edge@Edge#Wipe", {}},
        {"put M/E-1@Key1@Type@Chroma Adjust@Key Active@Filter#0", {}},
        {"put M/E-1@Key1@Transition@Blink#true", {}},
        {"put M/E-1@Key1@Edge@Edge@Normal@Width#1", {}},
        {"put M/E-1@DSK1@Edge@Key Drop#true", {}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

TEST_F(SwrKeyRows, SubscriberGetsTheValueAsItsWord)
{
    struct {
        const char* path;
        Bytes echo;
        const char* line;
    } cases[] = {
        {"M/E-2@Key3@Edge@Edge", {1, 3, 4, 2, 0xEA, 6, 16}, "M/E-2@Key3@Edge@Edge#Shadow\r\n"},
        {"M/E-1@Key2@Type@Chroma Adjust@Window", {1, 3, 4, 1, 0xD1, 3, 1},
         "M/E-1@Key2@Type@Chroma Adjust@Window#true\r\n"},
        {"PGM/PST@DSK4@Edge@Zabton Adjust@Zabton Pattern", {1, 3, 4, 0, 0xCD, 12, 4},
         "PGM/PST@DSK4@Edge@Zabton Adjust@Zabton Pattern#Edge Pattern\r\n"},
        {"M/E-2@Key2@Type@Key Type@Luminance@Density", {1, 3, 5, 2, 0xE6, 0x8A, 0xFF, 0xFF},
         "M/E-2@Key2@Type@Key Type@Luminance@Density#100.00\r\n"},
    };
    int cid = 4;
    for (auto& c : cases)
        EXPECT_EQ(echoed_line(c.path, c.echo, cid++), c.line) << c.path;
}

bool is_short(const CmdArg_t* r) { return r->enc == qlx_enc_short_std; }

// The key's own command for key k of block cmd1.
int key_cmd1(int cmd1, int k)
{
    if (cmd1 >= 0x30 && cmd1 <= 0x35)
        return cmd1 + 8 * k;
    if (cmd1 == 0x50)
        return cmd1 + k;
    return cmd1 + 4 * k;
}

TEST_F(SwrKeyRows, EveryKeyRowReadsItsItemOnEveryBankAndKey)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(swr_key_rows(), "", &leaves);
    ASSERT_GT(leaves.size(), 150u);
    struct {
        const char* bank;
        int ea;
        const char* key;
        int k;
    } keys[] = {
        {"M/E-1", 1, "Key1", 0}, {"M/E-2 SUB", 6, "Key2", 1}, {"P/P", 0, "DSK3", 2},
        {"PGM/PST", 0, "Key4", 3},
    };
    for (auto& k : keys) {
        for (auto& l : leaves) {
            std::string line = std::string("get ") + k.bank + "@" + k.key + "@" + l.path;
            process_client_command(line.c_str(), 0);
            bool is16 = is_short(l.row);
            EXPECT_TRUE(is16 || l.row->enc == qlx_enc_byte_std) << l.path;
            if (is16) {
                EXPECT_GE(l.row->scvindex, 0) << l.path;
            }
            int cmd2 = l.row->cmd2 | (is16 ? 8 : 0);
            std::vector<Bytes> want = {
                {1, 3, 3, (uint8_t)k.ea, (uint8_t)key_cmd1(l.row->cmd1, k.k), (uint8_t)cmd2}};
            EXPECT_EQ(queued(), want) << line;
            // The mirror holds the item, so the row can be subscribed.
            Bytes msg = want[0];
            msg.resize(BRIDGE_MSG_MAX);
            EXPECT_GE(qlx_bridgefunc_bufaccess(RD_DATA, msg.data()), 0) << line << ": no mirror item";
            // The item has the row's width, in the read form and (16 bits) in the relative form.
            std::vector<int> forms = {cmd2};
            if (is16)
                forms.push_back(l.row->cmd2);
            for (int c2 : forms) {
                uint8_t addr[] = {(uint8_t)k.ea, (uint8_t)key_cmd1(l.row->cmd1, k.k), (uint8_t)c2};
                BridgeDecFunc dec = nullptr;
                swr_mirror_locate(addr, 3, &dec);
                EXPECT_EQ(dec, is16 ? qlx_dec_short : qlx_dec_byte) << line << " cmd2 " << c2;
            }
        }
    }
}

// Every one-byte key row has a value table on every key's block.
TEST_F(SwrKeyRows, ByteRowsHaveTheirValueTable)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(swr_key_rows(), "", &leaves);
    for (auto& l : leaves) {
        if (is_short(l.row))
            continue;
        for (int k = 0; k < 4; ++k) {
            const uint8_t put[] = {3, 3, 1, (uint8_t)key_cmd1(l.row->cmd1, k),
                                   (uint8_t)l.row->cmd2};
            EXPECT_NE(qlx_byte_table(put, QLX_CONV_TOBYTE), nullptr) << l.path << " key " << k;
        }
    }
}

// An item is reached under one item name only, no 16-bit item meets another item in either
// of its forms (with and without the absolute mark), and the items that rows with their own
// handlers write stay free.
TEST_F(SwrKeyRows, ItemsDoNotOverlap)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(swr_key_rows(), "", &leaves);
    std::map<std::pair<int, int>, std::string> names;
    // 16-bit items in both forms: key position edges (luminance, linear, colour vector) and fine
    // key phases of the key block, the chroma key position edges; a pattern generator's pattern
    // number (no absolute form) and position (32 bits).
    const std::pair<int, std::vector<int>> own[] = {
        {0x62, {177, 178, 179, 180, 243, 244, 192, 193, 194, 195}},
        {0x50, {167, 176}},
    };
    for (auto& o : own)
        for (int cmd2 : o.second)
            for (int form : {cmd2, cmd2 | 8})
                names[{o.first, form}] = "(own handler)";
    for (int gen : {0x30, 0x31, 0x32, 0x33, 0x35})
        for (int cmd2 : {0x00, 0x86, 0x8E})
            names[{gen, cmd2}] = "(own handler)";
    for (auto& l : leaves) {
        std::string word = l.path.substr(l.path.rfind('@') + 1);
        std::vector<int> forms = {l.row->cmd2};
        if (is_short(l.row)) {
            EXPECT_EQ(l.row->cmd2 & 8, 0) << l.path;
            forms.push_back(l.row->cmd2 | 8);
        }
        for (int cmd2 : forms) {
            auto at = names.emplace(std::make_pair(l.row->cmd1, cmd2), word).first;
            EXPECT_EQ(at->second, word) << l.path << " meets another item";
        }
    }
}

}  // namespace
