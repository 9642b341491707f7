// The "BOTH" bank forms (both halves of a bank at once, effect address 0x70 + bank): the same
// rows as the bank, written only. 16-bit values convert with the row's scaling id, byte values
// and reads are refused; the whole-bank default recall carries no bank bit there. Out-of-range
// texts on a 16-bit row are refused on every bank.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/parser.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

class SwrBothRows : public SwrQueueTest {};

const std::string kWidth = "PGM/PST BOTH@DSK1@Edge@Edge@Border@Width";

TEST_F(SwrBothRows, WritesReachTheBothAddressWithTheRowsScaling)
{
    struct {
        const char* line;
        Bytes sent;
    } cases[] = {
        // id 1 (0 to 16) whatever the key type: the key type's choice is for the banks
        {"put PGM/PST BOTH@DSK1@Edge@Edge@Border@Width#4.00", {1, 3, 5, 0x70, 0xE2, 0x9A, 0x40, 0x00}},
        {"put M/E-2 BOTH@Key3@Edge@Edge@Border@Width#16", {1, 3, 5, 0x72, 0xEA, 0x9A, 0xFF, 0xFF}},
        {"put M/E-3 BOTH@Key1@Type@Key Type@Luminance@Density#100",
         {1, 3, 5, 0x73, 0xE2, 0x8A, 0xFF, 0xFF}},
        {"put M/E-1 BOTH@Wipe@Main Modify@Aspect@Aspect#100", {1, 3, 5, 0x71, 0xAB, 0x03, 0xFF, 0xFF}},
        // a relative step keeps the absolute mark clear, as on the banks
        {"put M/E-1 BOTH@Key2@Edge@Soft Edge@Soft#diff-5", {1, 3, 5, 0x71, 0xE6, 0x87, 0xFF, 0xFB}},
        // default of one item: the wrapper around the BOTH address
        {"default M/E-1 BOTH@Wipe@Main Modify@Aspect@Aspect",
         {1, 3, 7, 0x20, 0x85, 0x01, 3, 0x71, 0xAB, 0x03}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(process_client_command(c.line, 0), 0);
        std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], c.sent);
    }
}

TEST_F(SwrBothRows, ByteValuesAndReadsAreRefusedAndNothingIsSubscribed)
{
    const char* lines[] = {
        "put PGM/PST BOTH@DSK1@Type@Key Invert#true",
        "put M/E-1 BOTH@Wipe@Edge/Direction@Split#false",
        "set M/E-2 BOTH@Key1@Edge@Edge#Border",
        "add PGM/PST BOTH@DSK1@Edge@Edge@Border@Width",
        "get PGM/PST BOTH@DSK1@Edge@Edge@Border@Width",
        "read M/E-1 BOTH@Wipe@Edge/Direction@Split",
        "initread M/E-3 BOTH@Key4@Edge@Soft Edge@Soft",
        "remove PGM/PST BOTH@DSK1@Edge@Edge@Border@Width",
    };
    for (const char* l : lines) {
        SCOPED_TRACE(l);
        EXPECT_EQ(process_client_command(l, 0), -1);
        EXPECT_TRUE(queued().empty());
        EXPECT_EQ(Clientdmb, nullptr);
    }
    // The bank itself still reads and subscribes.
    EXPECT_EQ(process_client_command("add PGM/PST@DSK1@Edge@Edge@Border@Width", 0), 0);
    EXPECT_EQ(queued().size(), 1u);
    EXPECT_NE(Clientdmb, nullptr);
}

TEST_F(SwrBothRows, WholeBankDefaultRecallCarriesTheBankBitAndNoneForBoth)
{
    struct {
        const char* bank;
        uint8_t bit;
    } cases[] = {
        {"PGM/PST", 0x01}, {"P/P", 0x01},          {"M/E-1", 0x02},        {"M/E-3", 0x08},
        {"PGM/PST SUB", 0x10}, {"M/E-2 SUB", 0x40}, {"PGM/PST BOTH", 0x00}, {"M/E-3 BOTH", 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bank);
        EXPECT_EQ(process_client_command((std::string("default ") + c.bank).c_str(), 0), 0);
        std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], (Bytes{1, 3, 4, 0x20, 0x84, 0x20, c.bit}));
    }
    // Only "default" recalls a bank.
    EXPECT_EQ(process_client_command("put M/E-1#1", 0), -1);
    EXPECT_TRUE(queued().empty());
}

// Leaves below the first-level row `top` of the root, by their path below it.
std::map<std::string, const CmdArg_t*> leaves_below(const std::string& top)
{
    std::map<std::string, const CmdArg_t*> out;
    for (const CmdArg_t* r = Topmenu_tbl(); r->name; ++r) {
        if (top != r->name)
            continue;
        std::vector<SwrLeaf> leaves;
        swr_collect_leaves(r->sub, "", &leaves);
        for (const SwrLeaf& l : leaves)
            out[l.path] = l.row;
    }
    return out;
}

TEST_F(SwrBothRows, EveryBankRowHasItsBothFormWrittenOnly)
{
    const std::pair<const char*, const char*> banks[] = {{"PGM/PST", "PGM/PST BOTH"},
                                                         {"M/E-1", "M/E-1 BOTH"},
                                                         {"M/E-2", "M/E-2 BOTH"},
                                                         {"M/E-3", "M/E-3 BOTH"}};
    for (const auto& b : banks) {
        SCOPED_TRACE(b.second);
        auto bank = leaves_below(b.first), both = leaves_below(b.second);
        ASSERT_GT(bank.size(), 500u);
        ASSERT_EQ(both.size(), bank.size());
        for (const auto& [path, row] : bank) {
            auto it = both.find(path);
            ASSERT_NE(it, both.end()) << path;
            const CmdArg_t* w = it->second;
            EXPECT_EQ(w->enc, row->enc) << path;
            EXPECT_EQ(w->cmd1, row->cmd1) << path;
            EXPECT_EQ(w->cmd2, row->cmd2) << path;
            EXPECT_EQ(w->scvindex, row->scvindex) << path;
            EXPECT_EQ(w->dec, nullptr) << path;
            EXPECT_EQ(w->initread_mask, 0) << path;
        }
    }
}

// A 0 to 16 row (id 1, two decimals) on a bank: texts outside the range write nothing.
TEST_F(SwrBothRows, TextsOutsideTheRowsRangeAreRefused)
{
    struct {
        const char* value;
        bool sent;
        uint16_t word;
    } cases[] = {
        {"8", true, 0x8000},     {"0", true, 0x0000},      {"16", true, 0xFFFF},
        {"16.00", true, 0xFFFF}, {"16.004", false, 0},    {"-0.004", false, 0},
        {"16.01", false, 0},     {"-0.01", false, 0},      {"99", false, 0},
        {"1000", false, 0},      {"-3", false, 0},         {"abc", false, 0},
        {"", false, 0},          {"diff99", true, 99},     {"diff-70000", false, 0},
        {"diff-8.00", true, 0xFFF8},
    };
    for (const char* bank : {"M/E-1@Key1", "PGM/PST BOTH@DSK1"}) {
        for (const auto& c : cases) {
            std::string line = std::string("put ") + bank + "@Edge@Edge@Border@Width#" + c.value;
            SCOPED_TRACE(line);
            EXPECT_EQ(process_client_command(line.c_str(), 0), c.sent ? 0 : -1);
            std::vector<Bytes> sent = queued();
            ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
            if (c.sent) {
                ASSERT_EQ(sent[0].size(), 8u);
                EXPECT_EQ(sent[0][6] << 8 | sent[0][7], c.word);
            }
        }
    }
}

}  // namespace
