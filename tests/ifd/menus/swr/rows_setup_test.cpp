// Switcher set-up rows on the standard handlers through the parser: the switcher messages each
// line queues, the words a subscriber gets back, and a walk over every leaf of the area that
// subscribes it and reads it at its own address.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/rows_setup.h"
#include "menus/swr/std.h"
#include "menus/valentry.h"

namespace {

using Bytes = std::vector<uint8_t>;

const std::string kBase = "Engineering Setup@Switcher@";

class SwrSetupRows : public SwrQueueTest {};

TEST_F(SwrSetupRows, LinesQueueTheirSwitcherMessages)
{
    struct {
        std::string line;
        std::vector<Bytes> sent;
    } cases[] = {
        // configuration switches and the system phase (16-bit, absolute mark in cmd2)
        {"put " + kBase + "Config@Recall M/E Config#true", {{1, 3, 4, 0x20, 0x92, 0x17, 1}}},
        {"put " + kBase + "Config@MP2 Re-Entry#false", {{1, 3, 4, 0x20, 0xBD, 0, 0}}},
        {"put " + kBase + "Config@FXU Wipe Sub Enable#On", {{1, 3, 4, 0x20, 0xD2, 0, 1}}},
        {"put " + kBase + "Config@Side Flags@Auto Crop#true", {{1, 3, 4, 0x20, 0x92, 0x1A, 1}}},
        {"put " + kBase + "Config@System Phase@Phase#96",
         {{1, 3, 5, 0x20, 0x91, 0x8C, 0xFF, 0xFF}}},
        {"put " + kBase + "Config@System Phase@Phase#diff-2",
         {{1, 3, 5, 0x20, 0x91, 0x84, 0xFF, 0xFE}}},
        {"read " + kBase + "Config@System Phase@Phase", {{1, 3, 3, 0x20, 0x11, 0x8C}}},
        // bank and channel as two address bytes; 3D links by input and output
        {"put " + kBase + "Config@FXU Config@M/E-2@3#true", {{1, 3, 5, 0x20, 0xD3, 2, 2, 1}}},
        {"get " + kBase + "Config@FXU Config@P/P@8", {{1, 3, 4, 0x20, 0x53, 0, 7}}},
        {"put " + kBase + "Config@3D Config@Input Link@3D Input Link@80#true",
         {{1, 3, 5, 0x20, 0xBF, 1, 79, 1}}},
        {"put " + kBase + "Config@3D Config@Input Link@L/R Input Exchange@1#false",
         {{1, 3, 5, 0x20, 0xBF, 2, 0, 0}}},
        {"put " + kBase + "Config@3D Config@FM Output Link@4#true",
         {{1, 3, 5, 0x20, 0xBF, 3, 3, 1}}},
        // DSK background signals: first index 0, then the background
        {"put " + kBase + "Config@PGM Config@Bkgd@Bkgd3@Bkgd3#18",
         {{1, 3, 6, 0x20, 0x92, 0x0F, 0, 2, 18}}},
        {"read " + kBase + "Config@K-PVW Config@Bkgd@Bkgd1@Bkgd1",
         {{1, 3, 5, 0x20, 0x12, 0x0F, 0, 0}}},
        {"put " + kBase + "Config@PGM Config@Bkgd@Bkgd2@Bkgd2#19", {}},
        // inputs and outputs by their number
        {"put " + kBase + "Input@12@Input Phase Adjust#-16",
         {{1, 3, 5, 0x20, 0x91, 0x0A, 11, 240}}},
        {"put " + kBase + "Input@80@Through Mode#true", {{1, 3, 5, 0x20, 0x91, 0x0B, 79, 1}}},
        {"put " + kBase + "Output@V Blank/Through@48@V Blank Mask#41",
         {{1, 3, 5, 0x20, 0x91, 0x0E, 47, 41}}},
        {"put " + kBase + "Output@V Blank/Through@1@Through Mode#Enable",
         {{1, 3, 5, 0x20, 0x91, 0x0D, 0, 1}}},
        {"put " + kBase + "Output@4:3 Crop@2@4:3 Crop#true", {{1, 3, 5, 0x20, 0x91, 0x0F, 1, 1}}},
        {"put " + kBase + "Output@Video Clip@3@Dark Clip#10",
         {{1, 3, 6, 0x20, 0x91, 0x8A, 2, 0x25, 0xE6}}},
        {"read " + kBase + "Output@Video Clip@48@White Clip", {{1, 3, 4, 0x20, 0x11, 0x89, 47}}},
        // transition set-up of the banks and their sub banks
        {"put " + kBase + "Transition@Transition Preview@M/E-3#One Time",
         {{1, 3, 5, 0x20, 0x92, 8, 3, 0}}},
        {"put " + kBase + "Transition@Key Transition@P/P Sub#Independ",
         {{1, 3, 5, 0x20, 0x92, 4, 4, 1}}},
        {"put " + kBase + "Transition@Split Fader@M/E-1 Sub#true",
         {{1, 3, 5, 0x20, 0x92, 2, 5, 1}}},
        {"put " + kBase + "Transition@FTB@PGM4#true", {{1, 3, 5, 0x20, 0x92, 0x11, 3, 1}}},
        {"put " + kBase + "Transition@Preset Color Mix@Stroke Mode@M/E-1 Sub#Single",
         {{1, 3, 5, 0x20, 0x92, 6, 5, 1}}},
        {"put " + kBase + "Transition@Preset Color Mix@One Time Enable@P/P#false",
         {{1, 3, 5, 0x20, 0x92, 3, 0, 0}}},
        {"put " + kBase + "Transition@Transition Curve@Fader Curve@M/E-2#Adv Tally Mode",
         {{1, 3, 5, 0x20, 0x92, 0, 2, 1}}},
        // key/wipe: key memory and crosspoint hold take the bank as sub-command
        {"put " + kBase + "Key/Wipe@Key Memory@M/E-2#Simple", {{1, 3, 4, 0x20, 0x93, 2, 1}}},
        {"put " + kBase + "Key/Wipe@Xpt Hold Mode@P/P#Key Disable with Status",
         {{1, 3, 4, 0x20, 0xB8, 0, 2}}},
        {"put " + kBase + "Key/Wipe@Key Priority@M/E-3#Fix", {{1, 3, 5, 0x20, 0x92, 5, 3, 1}}},
        {"put " + kBase + "Key/Wipe@Pattern Limit Transition@M/E-1#Manual",
         {{1, 3, 5, 0x20, 0x92, 9, 1, 0}}},
        {"put " + kBase + "Key/Wipe@Video Proc Memory#true", {{1, 3, 4, 0x20, 0x92, 0x18, 1}}},
        {"put " + kBase + "Key/Wipe@Show Key@Show Key Enable@EDIT PVW#true",
         {{1, 3, 5, 0x20, 0x92, 0x13, 4, 1}}},
        {"put " + kBase + "Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl#true",
         {{1, 3, 4, 0x20, 0xBD, 1, 1}}},
        {"put " + kBase + "Key/Wipe/FM@Key Memory@P/P#Full", {{1, 3, 4, 0x20, 0x93, 0, 2}}},
        // auto drop by bank and key; the wipe edge default by bank after the sub-command
        {"put " + kBase + "Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-2@Key3#true",
         {{1, 3, 6, 0x20, 0x92, 0x10, 2, 2, 1}}},
        {"put " + kBase + "Key/Wipe@DSK Auto Drop@DSK Auto Drop@DSK4#false",
         {{1, 3, 6, 0x20, 0x92, 0x10, 0, 3, 0}}},
        {"read " + kBase + "Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-1@Key1",
         {{1, 3, 5, 0x20, 0x12, 0x10, 1, 0}}},
        {"put " + kBase + "Key/Wipe@Wipe Edge Default@Soft@M/E-3#50",
         {{1, 3, 6, 0x20, 0xA4, 0x08, 3, 0xFF, 0xFF}}},
        {"put " + kBase + "Key/Wipe@Wipe Edge Default@Soft@P/P#-50",
         {{1, 3, 6, 0x20, 0xA4, 0x08, 0, 0, 0}}},
        {"read " + kBase + "Key/Wipe@Wipe Edge Default@Soft@M/E-1", {{1, 3, 4, 0x20, 0x24, 0x08, 1}}},
        {"put " + kBase + "Link@GPI Link@Re-Entry Enable#true", {{1, 3, 4, 0x20, 0x91, 0x0C, 1}}},
        // effects-unit interface
        {"put " + kBase + "Device Interface@FXU Type Setting@FXU2 Type#SDI",
         {{1, 3, 4, 0x20, 0xD0, 1, 1}}},
        {"get " + kBase + "SDI I/F@FXU1", {{1, 3, 3, 0x20, 0x50, 0}}},
        {"get " + kBase + "SDI I/F@FXU4", {{2, 3, 3, 0x20, 0x50, 1}}},
        {"put " + kBase + "Device Interface@FXU Type Setting@FXU Assigned Key#Up to 3 Keys",
         {{1, 3, 3, 0x20, 0xD4, 1}}},
        {"get " + kBase + "Device Interface@FXU Type Setting@FXU Assigned Key",
         {{1, 3, 2, 0x20, 0x54}}},
        {"put " + kBase + "Device Interface@FXU Type Setting@FXU SDI Interface@Set@1@23#80",
         {{1, 3, 5, 0x20, 0xD1, 23, 1, 80}}},
        // default recall wraps the item's address
        {"default " + kBase + "Key/Wipe@Key Memory@M/E-1",
         {{1, 3, 7, 0x20, 0x85, 0x01, 3, 0x20, 0x93, 1}}},
        {"default " + kBase + "Transition@Split Fader@P/P",
         {{1, 3, 8, 0x20, 0x85, 0x01, 4, 0x20, 0x92, 2, 0}}},
        // refused: words outside the item's table, indexes and banks without a row
        {"put " + kBase + "Key/Wipe@Key Memory@M/E-1#Partial", {}},
        {"put " + kBase + "Input@12@Input Phase Adjust#17", {}},
        {"put " + kBase + "Output@V Blank/Through@2@V Blank Mask#42", {}},
        {"put " + kBase + "Device Interface@FXU Type Setting@FXU Assigned Key#Up to 4 Keys", {}},
        {"put " + kBase + "Transition@FTB@PGM1#1", {}},
        {"put " + kBase + "Input@81@Through Mode#true", {}},
        {"put " + kBase + "Key/Wipe@Key Priority@M/E-1 Sub#Fix", {}},
        {"put " + kBase + "Config@FXU Config@M/E-1@9#true", {}},
        {"put " + kBase + "Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-6@Key1#true", {}},
        {"put " + kBase + "Key/Wipe@DSK Auto Drop@Key Auto Drop@M/E-1@Key5#true", {}},
        {"put " + kBase + "Key/Wipe@DSK Auto Drop@DSK Auto Drop@DSK1#On Air", {}},
        {"put " + kBase + "Key/Wipe@Wipe Edge Default@Soft@M/E-1#50.01", {}},
        {"put " + kBase + "Key/Wipe@List#1", {}},
    };
    for (auto& c : cases) {
        process_client_command(c.line.c_str(), 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

TEST_F(SwrSetupRows, SubscriberGetsTheItemAsItsWord)
{
    struct {
        std::string path;
        Bytes echo;
        const char* value;
    } cases[] = {
        {kBase + "Key/Wipe@Xpt Hold Mode@M/E-2", {1, 3, 4, 0x20, 0xB8, 2, 2},
         "Key Disable with Status"},
        {kBase + "Transition@Transition Preview@M/E-1 Sub", {1, 3, 5, 0x20, 0x92, 8, 5, 1},
         "Normal"},
        {kBase + "Input@5@Input Phase Adjust", {1, 3, 5, 0x20, 0x91, 0x0A, 4, 0xF0}, "-16"},
        {kBase + "Config@FXU Config@M/E-3@2", {1, 3, 5, 0x20, 0xD3, 3, 1, 1}, "true"},
        {kBase + "Device Interface@FXU Type Setting@FXU Assigned Key", {1, 3, 3, 0x20, 0xD4, 1},
         "Up to 3 Keys"},
        {kBase + "SDI I/F@FXU2", {1, 3, 4, 0x20, 0xD0, 1, 1}, "SDI"},
        {kBase + "Key/Wipe@DSK Auto Drop@DSK Auto Drop@DSK2", {1, 3, 6, 0x20, 0x92, 0x10, 0, 1, 1}, "true"},
        {kBase + "Key/Wipe@Wipe Edge Default@Soft@M/E-2", {1, 3, 6, 0x20, 0xA4, 0x08, 2, 0xFF, 0xFF},
         "50.00"},
        {kBase + "Config@System Phase@Phase", {1, 3, 5, 0x20, 0x91, 0x8C, 0xFF, 0xFF}, "96.00"},
        {kBase + "Output@Video Clip@2@Dark Clip", {1, 3, 6, 0x20, 0x91, 0x8A, 1, 0x25, 0xE6},
         "10.00"},
    };
    int cid = 4;
    for (auto& c : cases) {
        EXPECT_EQ(echoed_line(c.path, c.echo, cid), c.path + "#" + c.value + "\r\n");
        ++cid;
    }
}

// With two switchers (dual simul, both connected) a set-up row goes to the switcher chosen as
// set-up target, not to every connected one; the second switcher's interface rows keep their
// own host.
TEST_F(SwrSetupRows, RowsGoToTheSetUpTarget)
{
    two_switchers(true, true);
    struct {
        int target;
        std::string line;
        uint8_t host;
    } cases[] = {
        {2, "put " + kBase + "Key/Wipe@Key Memory@M/E-2#Simple", 2},
        {1, "put " + kBase + "Transition@Transition Preview@M/E-3#One Time", 1},
        {2, "read " + kBase + "Output@Video Clip@3@Dark Clip", 2},
        {2, "get " + kBase + "Config@FXU Config@P/P@8", 2},
        {3, "put " + kBase + "Config@MP2 Re-Entry#true", 0x80},
        {1, "get " + kBase + "SDI I/F@FXU3", 2},
    };
    for (auto& c : cases) {
        SetupTarget = c.target;
        process_client_command(c.line.c_str(), 0);
        std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), 1u) << c.line;
        EXPECT_EQ(sent[0][0], c.host) << c.line;
    }
    SetupTarget = 3;
}

// Every leaf subscribes (the mirror holds its item) and reads as one message at its own
// address: effect address 0x20, the row's command and sub-command (16-bit items with the
// absolute mark), then the index bytes its path gives. Byte items have a value table. No two
// leaves of one switcher share an address, except the interface types that the start-up reads
// by their own names and the rows of tables shared by several names.
TEST_F(SwrSetupRows, EveryLeafReadsAtItsOwnAddress)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(swr_setup_rows(), kBase, &leaves);
    ASSERT_GE(leaves.size(), 700u);
    const std::string types = kBase + "Device Interface@FXU Type Setting@";
    const std::map<std::string, std::string> aliases = {
        {kBase + "SDI I/F@FXU1", types + "FXU1 Type"},
        {kBase + "SDI I/F@FXU2", types + "FXU2 Type"},
    };
    std::map<Bytes, std::string> taken;
    std::map<Bytes, const CmdArg_t*> taken_rows;
    for (const SwrLeaf& l : leaves) {
        const CmdArg_t* r = l.row;
        bool is16 = r->enc == qlx_enc_short_std || r->enc == qlx_enc_short_std_with_numarg1;
        bool n12 = r->enc == qlx_enc_byte_no_cmd2_with_numarg12;
        size_t extra = n12 || r->enc == qlx_enc_byte_std_with_numarg12 ? 2
                       : r->enc == qlx_enc_byte_std_with_numarg1 ||
                               r->enc == qlx_enc_short_std_with_numarg1
                           ? 1
                           : 0;
        bool nocmd2 = n12 || r->enc == qlx_enc_byte_std_nocmd2;
        EXPECT_EQ(r->initread_mask, 0) << l.path;
        ASSERT_EQ(process_client_command(("add " + l.path).c_str(), 0), 0) << l.path;
        std::vector<Bytes> sent = queued();
        process_client_command(("remove " + l.path).c_str(), 0);
        queued();
        ASSERT_EQ(sent.size(), 1u) << l.path;
        const Bytes& m = sent[0];
        ASSERT_EQ(m.size(), (nocmd2 ? 5u : 6u) + extra) << l.path;
        EXPECT_EQ(m[2], m.size() - 3) << l.path;
        EXPECT_EQ(m[3], 0x20) << l.path;
        EXPECT_EQ(m[4], r->cmd1) << l.path;
        if (!nocmd2) {
            EXPECT_EQ(m[5], is16 ? (r->cmd2 | 8) : r->cmd2) << l.path;
        }
        if (is16) {
            EXPECT_EQ(r->cmd2 & 8, 0) << l.path;
            EXPECT_GE(r->scvindex, 0) << l.path;
        } else {
            Bytes msg(m.begin() + 1, m.end());
            EXPECT_NE(qlx_byte_table(msg.data(), QLX_CONV_TOBYTE), nullptr) << l.path;
        }
        // The second switcher's copies of the interface types.
        if (l.path == kBase + "SDI I/F@FXU3" || l.path == kBase + "SDI I/F@FXU4") {
            EXPECT_EQ(m[0], 2) << l.path;
            continue;
        }
        EXPECT_EQ(m[0], 1) << l.path;
        Bytes address(m.begin() + 3, m.end());
        auto ins = taken.emplace(address, l.path);
        auto a = aliases.find(l.path);
        // The same row below several names (the key/wipe names, the DSK background levels).
        bool shared = !ins.second && taken_rows[address] == r;
        taken_rows.emplace(address, r);
        EXPECT_TRUE(ins.second || shared ||
                    (a != aliases.end() && a->second == ins.first->second))
            << l.path << " meets " << ins.first->second;
    }
}

// Every leaf's item is in the mirror: the switcher's echo of a write to it reaches a
// subscriber of the path as a word of its table (16-bit items: a number), up to the last input
// and output.
TEST_F(SwrSetupRows, EveryLeafGetsTheSwitchersEcho)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(swr_setup_rows(), kBase, &leaves);
    const int cid = 6;
    for (const SwrLeaf& l : leaves) {
        const CmdArg_t* r = l.row;
        ASSERT_EQ(process_client_command(("read " + l.path).c_str(), 0), 0) << l.path;
        std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), 1u) << l.path;
        Bytes echo = sent[0];
        echo[4] |= 0x80;
        if (r->enc == qlx_enc_short_std || r->enc == qlx_enc_short_std_with_numarg1) {
            echo.insert(echo.end(), {0x12, 0x34});
        } else {
            Bytes msg(echo.begin() + 1, echo.end());
            const ValEntry_t* t = qlx_byte_table(msg.data(), QLX_CONV_TOTEXT);
            ASSERT_NE(t, nullptr) << l.path;
            echo.push_back((uint8_t)t[0].num);
        }
        echo[2] = (uint8_t)(echo.size() - 3);
        std::string line = echoed_line(l.path, echo, cid);
        EXPECT_EQ(line.rfind(l.path + "#", 0), 0u) << l.path << ": " << line;
        EXPECT_GT(line.size(), l.path.size() + 3) << l.path;
        process_client_command(("remove " + l.path).c_str(), cid);
        remove_all_client_sendqueue(cid);
    }
}

}  // namespace
