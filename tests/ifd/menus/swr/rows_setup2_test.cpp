// Switcher set-up rows of the safe title, video process, format converters, device interface
// and key/wipe pages through the parser: the messages each line queues, the words a subscriber
// gets back, and a walk over every leaf of the area.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/rows_setup2.h"
#include "menus/swr/std.h"
#include "menus/syspnl/sysconf.h"

namespace {

using Bytes = std::vector<uint8_t>;

const std::string kSw = "Engineering Setup@Switcher@";

class SwrSetup2Rows : public SwrQueueTest {};

TEST_F(SwrSetup2Rows, LinesQueueTheirSwitcherMessages)
{
    struct {
        std::string line;
        std::vector<Bytes> sent;
    } cases[] = {
        // safe title: output n is index n - 1 after the sub-command
        {"put " + kSw + "Output@Safe Title@5@Box1 Adjust#14:9", {{1, 3, 5, 0x20, 0x82, 2, 4, 2}}},
        {"put " + kSw + "Output@Safe Title@1@Box1#true", {{1, 3, 5, 0x20, 0x82, 1, 0, 1}}},
        {"put " + kSw + "Output@Safe Title@3@Grid Size#85.00", {{1, 3, 5, 0x20, 0x82, 9, 2, 2}}},
        {"put " + kSw + "Output@Safe Title@48@Box2@Luminance#100",
         {{1, 3, 6, 0x20, 0x82, 0x8A, 47, 0xFF, 0xFF}}},
        {"get " + kSw + "Output@Safe Title@2@Box1@Box Size", {{1, 3, 4, 0x20, 0x02, 0x88, 1}}},
        {"default " + kSw + "Output@Safe Title@4@Cross",
         {{1, 3, 8, 0x20, 0x85, 0x01, 4, 0x20, 0x82, 5, 3}}},
        {"put " + kSw + "Output@Safe Title@3@Grid Adjust#14:9", {}},
        {"put " + kSw + "Output@Safe Title@49@Cross#true", {}},
        // video process of input n, 16-bit values with the absolute mark unless relative
        {"put " + kSw + "Input@Video Process@80@Video Gain#200",
         {{1, 3, 6, 0x20, 0xA0, 0x88, 79, 0xFF, 0xFF}}},
        {"put " + kSw + "Input@Video Process@1@Hue Delay#diff-1",
         {{1, 3, 6, 0x20, 0xA0, 0x84, 0, 0xFF, 0xFF}}},
        {"read " + kSw + "Input@Video Process@7@Black Level", {{1, 3, 4, 0x20, 0x20, 0x8B, 6}}},
        {"put " + kSw + "Input@Video Process@2@Video Process#On",
         {{1, 3, 5, 0x20, 0xA0, 0x10, 1, 1}}},
        {"put " + kSw + "Input@Matte Illeg Color Limit#true", {{1, 3, 4, 0x20, 0xA0, 0, 1}}},
        {"put " + kSw + "Input@Video Process@81@Y Gain#0", {}},
        // format converters: input channels 0 to 15, FC outputs 0 to 3 as channels 16 to 19
        {"put " + kSw + "Input@FC Adjust@Convert Mode@15#Adaptive",
         {{1, 3, 5, 0x20, 0x9A, 2, 15, 2}}},
        {"put " + kSw + "Input@FC Adjust@Aspect Type@0#LB 16:9", {{1, 3, 5, 0x20, 0x9A, 6, 0, 4}}},
        {"put " + kSw + "Output@FC Adjust@Aspect Type@3#Edge Crop",
         {{1, 3, 5, 0x20, 0x9A, 6, 19, 5}}},
        {"put " + kSw + "Input@FC Adjust@FC Mode@8#false", {{1, 3, 5, 0x20, 0x9A, 1, 8, 0}}},
        {"put " + kSw + "Input@FC Adjust@Detail Gain@4#127", {{1, 3, 5, 0x20, 0x9A, 0x0C, 4, 127}}},
        {"put " + kSw + "Output@FC Adjust@Output Assign@1#7", {{1, 3, 5, 0x20, 0x9A, 4, 17, 7}}},
        {"put " + kSw + "Output@FC Adjust@Default#17", {{1, 3, 4, 0x20, 0x9A, 0x18, 17}}},
        {"read " + kSw + "Input@FC Adjust@H/V@8", {{1, 3, 4, 0x20, 0x1A, 0x11, 8}}},
        {"put " + kSw + "Input@FC Adjust@Detail Gain@4#256", {}},
        {"put " + kSw + "Input@FC Adjust@Freq@4#-1", {}},
        {"put " + kSw + "Input@FC Adjust@Convert Mode@1#Adaptive Y/C", {}},
        {"put " + kSw + "Input@FC Adjust@FC Mode@16#true", {}},
        {"put " + kSw + "Output@FC Adjust@FC Mode@0#true", {}},
        // device interface: the remote port in the sub-command, aux buses after it
        {"put " + kSw + "Device Interface@Remote Assign@REMOTE3#FXU1",
         {{1, 3, 4, 0x20, 0x8A, 2, 3}}},
        {"put " + kSw + "Device Interface@AUX Control@AUX5@Remote3#Manual",
         {{1, 3, 5, 0x20, 0x8B, 2, 5, 0}}},
        {"put " + kSw + "Device Interface@AUX Control@AUX48@Remote4#Disable",
         {{1, 3, 5, 0x20, 0x8B, 3, 48, 2}}},
        {"get " + kSw + "Device Interface@AUX Control@EDIT PVW@Remote1",
         {{1, 3, 4, 0x20, 0x0B, 0, 0}}},
        {"put " + kSw + "Device Interface@GPI Input@GPI Enable#Disable",
         {{1, 3, 4, 0x20, 0x97, 0x14, 0}}},
        {"put " + kSw + "Device Interface@GPI Input@GPI Enable#true", {}},
        {"put " + kSw + "Device Interface@Remote Assign@REMOTE1#Editor C", {}},
        {"put " + kSw + "Device Interface@AUX Control@AUX49@Remote1#Enable", {}},
        // key/wipe: the bank code in the sub-command; the frame memory's auto store
        {"put " + kSw + "Key/Wipe@Mask/Border Process@P/P#Border>Mask",
         {{1, 3, 4, 0x20, 0x98, 0, 0xFF}}},
        {"put " + kSw + "Key/Wipe@Mask/Border Process@M/E-3#Mask>Border",
         {{1, 3, 4, 0x20, 0x98, 3, 0}}},
        {"put " + kSw + "Key/Wipe@FM Auto Store#true", {{1, 3, 4, 0x20, 0x88, 0, 1}}},
        {"put " + kSw + "Key/Wipe@FM Auto Store#yes", {}},
    };
    for (auto& c : cases) {
        process_client_command(c.line.c_str(), 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

TEST_F(SwrSetup2Rows, SubscriberGetsTheItemAsItsWord)
{
    struct {
        std::string path;
        Bytes echo;
        const char* value;
    } cases[] = {
        {kSw + "Output@Safe Title@5@Box1 Adjust", {1, 3, 5, 0x20, 0x82, 2, 4, 2}, "14:9"},
        {kSw + "Output@Safe Title@12@Box2@Box Size", {1, 3, 6, 0x20, 0x82, 0x89, 11, 0xFF, 0xFF},
         "100.00"},
        {kSw + "Input@Video Process@80@Video Gain", {1, 3, 6, 0x20, 0xA0, 0x88, 79, 0xFF, 0xFF},
         "200.00"},
        {kSw + "Output@Safe Title@48@Grid Size", {1, 3, 5, 0x20, 0x82, 9, 47, 3}, "80.00"},
        {kSw + "Input@FC Adjust@Motion Sel@2", {1, 3, 5, 0x20, 0x9A, 3, 2, 3}, "3"},
        {kSw + "Output@FC Adjust@Convert Mode@0", {1, 3, 5, 0x20, 0x9A, 2, 16, 1}, "Field"},
        {kSw + "Device Interface@Remote Assign@REMOTE2", {1, 3, 4, 0x20, 0x8A, 1, 4}, "FXU2"},
        {kSw + "Device Interface@AUX Control@AUX5@Remote3", {1, 3, 5, 0x20, 0x8B, 2, 5, 1},
         "Enable"},
        {kSw + "Key/Wipe@Mask/Border Process@M/E-1", {1, 3, 4, 0x20, 0x98, 1, 0xFF},
         "Border>Mask"},
        {kSw + "Key/Wipe@FM Auto Store", {1, 3, 4, 0x20, 0x88, 0, 1}, "true"},
        {kSw + "Input@Matte Illeg Color Limit", {1, 3, 4, 0x20, 0xA0, 0, 0}, "false"},
    };
    int cid = 4;
    for (auto& c : cases) {
        EXPECT_EQ(echoed_line(c.path, c.echo, cid), c.path + "#" + c.value + "\r\n");
        ++cid;
    }
}

// With two switchers run as one system and this panel connected to switcher 1 only, the input
// and output rows follow the set-up target (switcher 2 here); the device interface rows go to
// the connected switcher.
TEST_F(SwrSetup2Rows, InputAndOutputRowsGoToTheSetupTarget)
{
    two_switchers(true, false);
    SetupTarget = 2;
    struct {
        std::string line;
        uint8_t host;
    } cases[] = {
        {"put " + kSw + "Output@Safe Title@5@Cross#true", 2},
        {"put " + kSw + "Input@Video Process@3@Video Process#true", 2},
        {"put " + kSw + "Input@FC Adjust@FC Mode@1#true", 2},
        {"put " + kSw + "Output@FC Adjust@Default#16", 2},
        {"put " + kSw + "Device Interface@Remote Assign@REMOTE1#AUX", 1},
    };
    for (auto& c : cases) {
        process_client_command(c.line.c_str(), 0);
        std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), 1u) << c.line;
        EXPECT_EQ(sent[0][0], c.host) << c.line;
    }
}

// Every leaf reads as one message at the set-up address: the row's command and sub-command
// (16-bit items with the absolute mark), then the index its levels give. The mirror keeps the
// item (the last input and output included), every byte item converts through a value table or as a number, and no two leaves
// share an address (Default is the one command of every converter channel).
TEST_F(SwrSetup2Rows, EveryLeafReadsAtItsOwnAddress)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(swr_setup2_rows(), kSw, &leaves);
    ASSERT_GE(leaves.size(), 1500u);
    std::map<Bytes, std::string> taken;
    for (const SwrLeaf& l : leaves) {
        const CmdArg_t* r = l.row;
        bool n1 = r->enc == qlx_enc_byte_std_with_numarg1 ||
                  r->enc == qlx_enc_short_std_with_numarg1;
        bool is16 = r->enc == qlx_enc_short_std || r->enc == qlx_enc_short_std_with_numarg1;
        ASSERT_TRUE(n1 || is16 || r->enc == qlx_enc_byte_std) << l.path;
        process_client_command(("read " + l.path).c_str(), 0);
        std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), 1u) << l.path;
        const Bytes& m = sent[0];
        ASSERT_EQ(m.size(), n1 ? 7u : 6u) << l.path;
        EXPECT_EQ(m[3], 0x20) << l.path;
        EXPECT_EQ(m[4], r->cmd1) << l.path;
        EXPECT_EQ(m[5], is16 ? (r->cmd2 | 8) : r->cmd2) << l.path;
        if (is16) {
            EXPECT_EQ(r->cmd2 & 8, 0) << l.path;
            EXPECT_GE(r->scvindex, 0) << l.path;
        }
        // The mirror keeps the item: a value written at the address reads back.
        if (l.path.find("@Default") == std::string::npos) {
            Bytes wr(m);
            wr[2] = (uint8_t)(wr[2] + (is16 ? 2 : 1));
            wr.push_back(0x12);
            if (is16)
                wr.push_back(0x34);
            wr.resize(BRIDGE_MSG_MAX);
            EXPECT_GE(qlx_bridgefunc_bufaccess(WR_DATA, wr.data()), 0) << l.path;
            Bytes rd(m);
            rd.resize(BRIDGE_MSG_MAX);
            EXPECT_GE(qlx_bridgefunc_bufaccess(RD_DATA, rd.data()), 0) << l.path;
            ASSERT_EQ(rd[2], wr[2]) << l.path;
            uint16_t w = 0;
            memcpy(&w, &rd[m.size()], 2);
            EXPECT_EQ(is16 ? w : rd[m.size()], is16 ? 0x1234 : 0x12) << l.path;
        }
        if (!is16) {
            Bytes v(m.begin() + 1, m.end());
            v[1]++;
            v.push_back(1);
            char text[64] = "";
            EXPECT_TRUE(qlx_byte_table(v.data(), QLX_CONV_TOTEXT) ||
                        qlx_convert_byte_std(v.data(), text, QLX_CONV_TOTEXT, sizeof text) == 0)
                << l.path;
        }
        if (l.path.find("@Default") != std::string::npos)
            continue;
        auto inserted = taken.emplace(Bytes(m.begin() + 3, m.end()), l.path);
        EXPECT_TRUE(inserted.second) << l.path << " meets " << inserted.first->second;
    }
}

}  // namespace
