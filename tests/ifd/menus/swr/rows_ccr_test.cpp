// Colour-corrector rows on the standard handlers through the parser: the switcher messages each
// line queues, the words a subscriber gets back, and a walk over every leaf of both correctors.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/rows_ccr.h"
#include "menus/swr/std.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SwrCcrRows : public SwrQueueTest {};

TEST_F(SwrCcrRows, LinesQueueTheirSwitcherMessages)
{
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        // the whole corrector, from any section page; CCR2 at the second address
        {"put CCR@CCR1@Input Process@CCR@CCR#true", {{1, 3, 4, 0x16, 0x80, 0, 1}}},
        {"put CCR@CCR2@Input Process@CCR@Unity#true", {{1, 3, 4, 0x17, 0x80, 1, 1}}},
        {"get CCR@CCR1@Spot CCR/Output@CCR@CCR", {{1, 3, 3, 0x16, 0x00, 0}}},
        // section switches and unities
        {"put CCR@CCR1@Input Process@Input Process@Input Process#On",
         {{1, 3, 4, 0x16, 0x81, 0, 1}}},
        {"put CCR@CCR2@Input Process@Input Process@Unity#true", {{1, 3, 4, 0x17, 0x81, 1, 1}}},
        {"put CCR@CCR1@YUV Clip/RGB Clip@RGB Clip@RGB Clip#true", {{1, 3, 4, 0x16, 0x92, 0, 1}}},
        {"put CCR@CCR1@Spot CCR/Output@Outer Proc@Unity#true", {{1, 3, 4, 0x16, 0x95, 1, 1}}},
        // masks, mask inverts, mask switches, the luminance mode, the sample mark
        {"put CCR@CCR1@Primary CCR@Primary Mask#Mask 2", {{1, 3, 4, 0x16, 0x90, 0x10, 3}}},
        {"put CCR@CCR1@Primary CCR@Primary Mask#null", {{1, 3, 4, 0x16, 0x90, 0x10, 0}}},
        {"put CCR@CCR2@Secondary CCR@2nd Mask#Mask 1", {{1, 3, 4, 0x17, 0x91, 0x10, 2}}},
        {"put CCR@CCR1@Secondary CCR@Pri/Sec Mask Invert#true", {{1, 3, 4, 0x16, 0x91, 0x11, 1}}},
        {"put CCR@CCR1@Primary CCR@Mask#false", {{1, 3, 4, 0x16, 0x90, 0x12, 0}}},
        {"put CCR@CCR1@Luminance Process@Mode#Y Modify", {{1, 3, 4, 0x16, 0x93, 0x20, 3}}},
        {"put CCR@CCR1@Luminance Process@Lum Mask#Mask 1", {{1, 3, 4, 0x16, 0x93, 0x10, 2}}},
        {"put CCR@CCR1@Spot CCR/Output@Auto@Sample Mark#true", {{1, 3, 4, 0x16, 0x96, 0x32, 1}}},
        {"default CCR@CCR1@Primary CCR@Mask Invert",
         {{1, 3, 7, 0x20, 0x85, 0x01, 3, 0x16, 0x90, 0x11}}},
        // 16-bit knob values of the knob blocks: absolute mark in cmd2 unless relative
        {"put CCR@CCR1@Input Process@Input Process@Input Process@V Gain#200",
         {{1, 3, 5, 0x16, 0xA1, 0x08, 0xFF, 0xFF}}},
        {"read CCR@CCR1@Spot CCR/Output@Auto@Sample Mark@Size", {{1, 3, 3, 0x16, 0x36, 0x3A}}},
        {"read CCR@CCR2@Spot CCR/Output@Outer Proc@Outer Proc@Black",
         {{1, 3, 3, 0x17, 0x35, 0x0C}}},
        {"put CCR@CCR1@Primary CCR@Primary CCR Adjust@Knee@All#75",
         {{1, 3, 5, 0x16, 0xB0, 0x3B, 0xC0, 0x00}}},
        {"put CCR@CCR2@Secondary CCR@2nd CCR Adj@Magenta@Hue#diff3",
         {{1, 3, 5, 0x17, 0xB1, 0x52, 0x00, 0x03}}},
        {"put CCR@CCR1@RGB Clip@RGB Clip Adjust@White@Red#-50",
         {{1, 3, 5, 0x16, 0xB2, 0x18, 0, 0}}},
        {"read CCR@CCR1@YUV Clip/RGB Clip@YUV Clip Adjust@Chroma@V Nega",
         {{1, 3, 3, 0x16, 0x37, 0x58}}},
        {"put CCR@CCR1@Luminance Process@Bound@Level@Over B#150",
         {{1, 3, 5, 0x16, 0xB3, 0x08, 0xE0, 0x00}}},
        {"put CCR@CCR1@Luminance Process@Lum Proc Adj@Bright@Hue Delay#-180",
         {{1, 3, 5, 0x16, 0xB3, 0x9A, 0, 0}}},
        {"put CCR@CCR2@Luminance Process@Mode@Y Modify@White#0",
         {{1, 3, 5, 0x17, 0xB3, 0xA8, 0, 0}}},
        {"put CCR@CCR1@Spot CCR/Output@Key Adjust@Gain#100",
         {{1, 3, 5, 0x16, 0xB6, 0x1B, 0xFF, 0xFF}}},
        // refused: words outside the table, an unknown corrector
        {"put CCR@CCR1@Primary CCR@Primary Mask#Mask 3", {}},
        {"put CCR@CCR1@Luminance Process@Mode#Y modify", {}},
        {"put CCR@CCR1@Input Process@CCR@CCR#1", {}},
        {"put CCR@CCR3@Input Process@CCR@CCR#true", {}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

TEST_F(SwrCcrRows, SubscriberGetsTheItemAsItsWord)
{
    struct {
        const char* path;
        Bytes echo;
        const char* value;
    } cases[] = {
        {"CCR@CCR2@Primary CCR@Primary Mask", {1, 3, 4, 0x17, 0x90, 0x10, 3}, "Mask 2"},
        {"CCR@CCR1@Luminance Process@Mode", {1, 3, 4, 0x16, 0x93, 0x20, 2}, "Color Modify"},
        {"CCR@CCR1@Input Process@Input Process@Input Process@Hue",
         {1, 3, 5, 0x16, 0xA1, 0x0B, 0xFF, 0xFF}, "180.00"},
        {"CCR@CCR2@Spot CCR/Output@Key Adjust@Gain", {1, 3, 5, 0x17, 0xB6, 0x1B, 0, 0}, "-100.00"},
        {"CCR@CCR1@Spot CCR/Output@Auto@Sample Mark@Size", {1, 3, 5, 0x16, 0xB6, 0x32, 0x80, 0x00}, "50.00"},
    };
    int cid = 4;
    for (auto& c : cases) {
        EXPECT_EQ(echoed_line(c.path, c.echo, cid), std::string(c.path) + "#" + c.value + "\r\n");
        ++cid;
    }
}

// Every leaf of both correctors reads as one message at its own address: the corrector's
// effect address, the row's command and sub-command (16-bit items with the absolute mark), and
// every byte item has a value table. Paths reach one address only through the same row (shared
// tables) or as the names that the one-mask models give the primary and secondary mask items.
TEST_F(SwrCcrRows, EveryLeafReadsAtItsOwnAddress)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(swr_ccr_rows(), "", &leaves);
    ASSERT_GE(leaves.size(), 150u);
    const std::set<std::pair<std::string, std::string>> aliases = {
        {"Primary Mask", "Primary/Secondary Mask"},
        {"2nd Mask", "Primary/Secondary Mask"},
        {"Mask Invert", "Pri/Sec Mask Invert"},
    };
    const struct {
        const char* unit;
        uint8_t ea;
    } units[] = {{"CCR1", 0x16}, {"CCR2", 0x17}};
    for (auto& u : units) {
        std::map<std::pair<int, int>, const SwrLeaf*> taken;
        for (const SwrLeaf& l : leaves) {
            const CmdArg_t* r = l.row;
            int cmd2 = read_leaf(std::string("read CCR@") + u.unit + "@" + l.path, l, u.ea);
            if (cmd2 < 0)
                continue;
            if (r->enc == qlx_enc_byte_std) {
                uint8_t msg[] = {3, 4, u.ea, (uint8_t)r->cmd1, (uint8_t)r->cmd2, 0};
                EXPECT_NE(qlx_byte_table(msg, QLX_CONV_TOBYTE), nullptr) << l.path;
            }
            auto inserted = taken.emplace(std::make_pair((int)r->cmd1, cmd2), &l);
            const CmdArg_t* o = inserted.first->second->row;
            EXPECT_TRUE(inserted.second || o == r || aliases.count({o->name, r->name}))
                << l.path << " meets " << inserted.first->second->path;
        }
    }
}

// The knob re-reads the corrector pages send after a unity reset: each path is a row of this
// area and reads one item.
TEST_F(SwrCcrRows, PagesReReadPathsAreRows)
{
    std::vector<std::string> paths;
    auto add = [&](const std::string& base, std::initializer_list<const char*> items) {
        for (const char* i : items)
            paths.push_back(base + i);
    };
    const std::string c = "CCR@CCR2@";
    add(c + "Input Process@Input Process@Input Process@",
        {"V Gain", "Y Gain", "C Gain", "Hue", "Black"});
    for (const char* k : {"Black", "White", "Gamma", "Knee"})
        add(c + "Primary CCR@Primary CCR Adjust@" + k + "@", {"All", "Red", "Green", "Blue"});
    for (const char* v : {"Blue", "Cyan", "Green", "Yellow", "Red", "Magenta"})
        add(c + "Secondary CCR@2nd CCR Adj@" + v + "@", {"Lum", "Sat", "Hue"});
    for (const char* sec : {"RGB Clip", "YUV Clip/RGB Clip"}) {
        add(c + sec + "@RGB Clip Adjust@Dark@", {"All", "Red", "Green", "Blue"});
        add(c + sec + "@RGB Clip Adjust@White@", {"All", "Red", "Green", "Blue"});
    }
    for (const char* sec : {"YUV Clip", "YUV Clip/RGB Clip"}) {
        add(c + sec + "@YUV Clip Adjust@Luminance@", {"White", "Dark"});
        add(c + sec + "@YUV Clip Adjust@Chroma@", {"U Posi", "U Nega", "V Posi", "V Nega"});
    }
    const std::string lum = c + "Luminance Process@";
    add(lum + "Bound@Level@", {"Over B", "Mid B", "Dark Mid", "Under D"});
    add(lum + "Bound@Soft@", {"Over B", "Mid B", "Dark Mid", "Under D"});
    add(lum + "Mode@Y Modify@", {"White", "Black", "Y Lift", "Y Dark"});
    for (const char* t : {"Dark", "Mid", "Bright"})
        add(lum + "Lum Proc Adj@" + t + "@",
            {"Tint Lum", "Sat", "Hue", "Col Lum", "C Gain", "Hue Delay"});
    const std::string spot = c + "Spot CCR/Output@";
    add(spot + "Out Proc@Out Proc@", {"V Gain", "Y Gain", "C Gain", "Hue", "Black"});
    add(spot + "Outer Proc@Outer Proc@", {"V Gain", "Y Gain", "C Gain", "Hue", "Black"});
    add(spot + "Spot CCR@Spot CCR@", {"Lum", "Sat", "Hue"});
    add(spot + "Auto@Sample Mark@", {"Pos H", "Pos V", "Size"});
    add(spot + "Key Adjust@", {"Lum", "Sat", "Hue", "Gain"});
    add(spot + "Window@", {"Lum", "Sat", "Hue"});
    for (const std::string& p : paths) {
        process_client_command(("read " + p).c_str(), 0);
        std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), 1u) << p;
        EXPECT_EQ(sent[0][3], 0x17) << p;
    }
}

}  // namespace
