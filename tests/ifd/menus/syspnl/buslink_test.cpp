// External bus link rows through the parser: the bytes each put sends to the panel, what is
// refused, the lists the subscribers get from the daemon's caches as the panel's writes fill
// them, and the reads of the initial read.
#include "menus/syspnl/buslink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/initread.h"
#include "menus/syspnl/tallycache.h"
#include "../fxupnl/pnl_rows_fixture.h"
#include "../swr/swr_fixture.h"
#include "syspnl_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
// The trailing @ lets a test append a row's name directly, and then # and the values of a put.
const std::string kLink = "Engineering Setup@Panel@Config@External Bus Link@";

Bytes pnl(uint8_t aid, uint16_t cmd, const Bytes& data) { return pnl_message(aid, cmd, data); }

// Tests here play both sides: panel() shows what the daemon queued for the panel, and
// panel_reports hands a message back as if the panel had written it.
class BusLinkRows : public PanelSetupRowsTest {
protected:
    BusLinkRows() : PanelSetupRowsTest(true) {}
    // The panel writes an item (as its echo of a put does).
    static void panel_reports(Bytes m)
    {
        // The command is in bytes 6 and 7, high byte first, so this bit turns 0x5001 into 0xD001.
        // A put already carries it and stays unchanged, so either form can be passed in. m is a
        // copy, and the caller's message keeps its bytes.
        m[6] |= 0x80;
        // The added bytes are zeros, so pnl_access gets a buffer of the full message size however
        // short the item is.
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(pnl_access(WR_DATA, m.data()), 0);
    }
};

TEST_F(BusLinkRows, PutsAndTheirRefusals)
{
    // An empty sent list means the put is refused. The accepted rows sit on the limits and the
    // refused ones just past them: link 64 passes and 65 does not, 897 (0x0381) passes and 898
    // does not. A 0 for "none" travels as 255, or as 0xFFFF in the two-byte matrix fields, but the
    // matrix row's last value 0 goes out as 1. Values may be parted by commas or spaces.
    const struct {
        std::string line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"Ext Link Bus Assign#3,2,0,17,0", {pnl(12, 0xD001, {3, 2, 255, 17, 255})}},
        {"Ext Link Bus Assign#64 8 122 128 8", {pnl(12, 0xD001, {64, 8, 122, 128, 8})}},
        {"Ext Link Bus Assign#65,1,1,1,1", {}},
        {"Ext Link Bus Assign#0,1,1,1,1", {}},
        {"Ext Link Bus Assign#3,9,1,1,1", {}},
        {"Ext Link Bus Assign#3,1,123,1,1", {}},
        {"Ext Link Bus Assign#3,1,1,129,1", {}},
        {"Ext Link Bus Assign#3,1,1,1,9", {}},
        {"Ext Link Bus Assign#3,2,x,17,0", {}},
        {"Ext Link Bus Assign#3,2,0,17", {}},
        {"Ext Link Bus Assign#3,2,0,17,0,1", {}},
        {"Clear#12", {pnl(12, 0xD001, {12, 255, 255, 255, 255})}},
        {"Clear#65", {}},
        {"Clear#", {}},
        {"Ext Link Matrix Assign#2,0,5,0", {pnl(12, 0xD000, {2, 0xFF, 0xFF, 0x00, 0x05, 1})}},
        {"Ext Link Matrix Assign#8,897,897,8", {pnl(12, 0xD000, {8, 0x03, 0x81, 0x03, 0x81, 8})}},
        {"Ext Link Matrix Assign#2,898,1,1", {}},
        {"Ext Link Matrix Assign#2,1,898,1", {}},
        {"Ext Link Matrix Assign#9,1,1,1", {}},
        {"Ext Link Matrix Assign#2,1,1,9", {}},
        {"Ext Link Xpt Table Assign#9,1,1", {}},
        {"Ext Link Xpt Table Assign#8,128,0", {pnl(12, 0xD002, {8, 0x00, 0x80, 255})}},
        {"Ext Link Xpt Table Assign#1,0,1", {}},
        {"Ext Link Xpt Table Assign#1,129,1", {}},
        {"Ext Link Xpt Table Assign#1,1,129", {}},
        {"Ext Link Xpt Table Assign Clear#8", {pnl(12, 0xD003, {8})}},
        {"Ext Link Xpt Table Assign Clear#0", {}},
        {"Ext Link Xpt Table Assign Clear#9", {}},
        {"Master Bus List#1", {}},
    };
    for (const auto& c : cases) {
        process_client_command(("put " + kLink + c.line).c_str(), 0);
        // The whole queue is compared, so a refused put that still sent something, or an accepted
        // one that sent two messages, fails on its own line.
        EXPECT_EQ(panel(), c.sent) << c.line;
    }
}

// The link list starts with every link (the cache's zeros), then shows each link the panel
// writes, once; a pass without a change sends nothing.
TEST_F(BusLinkRows, LinkListFollowsThePanelsWrites)
{
    const std::string path = kLink + "Ext Link Bus Assign";
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 1), 0);
    EXPECT_TRUE(panel().empty()) << "the daemon's cache answers";
    // The add itself queues no list lines that are checked here; the tally pass brings them to
    // client 1.
    read_tallydata();
    std::vector<std::string> lines = take_lines(1);
    ASSERT_EQ(lines.size(), 64u);
    EXPECT_EQ(lines[0], path + "#1,0,0,0,0\r\n");
    EXPECT_EQ(lines[63], path + "#64,0,0,0,0\r\n");
    read_tallydata();
    EXPECT_TRUE(take_lines(1).empty());

    process_client_command(("put " + path + "#3,2,0,17,0").c_str(), 0);
    std::vector<Bytes> sent = panel();
    ASSERT_EQ(sent.size(), 1u);
    // The put's own bytes come back as the panel's echo, {3, 2, 255, 17, 255}, and the list must
    // turn each 255 into 0 again.
    panel_reports(sent[0]);
    read_tallydata();
    EXPECT_EQ(take_lines(1), (std::vector<std::string>{path + "#3,2,0,17,0\r\n"}));
    read_tallydata();
    EXPECT_TRUE(take_lines(1).empty());

    // A value the panel bridge refuses reaches no list.
    panel_reports(pnl(12, 0x5001, {4, 9, 1, 1, 1}));
    // The second value 9 is over the limit of 8. panel_reports still passes, so this refusal does
    // not show as a negative result from pnl_access; the missing list line is what proves it.
    read_tallydata();
    EXPECT_TRUE(take_lines(1).empty());
}

TEST_F(BusLinkRows, MatrixAndTableListsShowNoneAsZero)
{
    const std::string matrix = kLink + "Ext Link Matrix Assign", table = kLink + "Ext Link Xpt Table Assign";
    ASSERT_EQ(process_client_command(("add " + matrix).c_str(), 1), 0);
    ASSERT_EQ(process_client_command(("add " + table).c_str(), 2), 0);
    read_tallydata();
    EXPECT_EQ(take_lines(1).size(), 8u);
    std::vector<std::string> pairs = take_lines(2);
    // There are 8 tables of 128 entries, listed table by table: entry e of table t is at (t - 1) *
    // 128 + (e - 1), so index 128 is table 2 entry 1 and index 1023 is table 8 entry 128.
    ASSERT_EQ(pairs.size(), 1024u);
    EXPECT_EQ(pairs[128], table + "#2,1,0\r\n");
    EXPECT_EQ(pairs[1023], table + "#8,128,0\r\n");

    // 0xFFFF must read as 0 in the list, while 0x0005 reads as 5.
    panel_reports(pnl(12, 0x5000, {2, 0xFF, 0xFF, 0x00, 0x05, 1}));
    panel_reports(pnl(12, 0x5002, {8, 0x00, 0x80, 255}));
    panel_reports(pnl(12, 0x5002, {1, 0x00, 0x07, 99}));
    read_tallydata();
    EXPECT_EQ(take_lines(1), (std::vector<std::string>{matrix + "#2,0,5,1\r\n"}));
    // Lines come in table order, not in the order of the writes. Entry 8,128 is sent again
    // although its text is the same as in the first list, because the panel did write it.
    EXPECT_EQ(take_lines(2), (std::vector<std::string>{table + "#1,7,99\r\n", table + "#8,128,0\r\n"}));
}

TEST_F(BusLinkRows, StartUpReadsAreAnsweredWhole)
{
    const struct {
        const char* item;
        size_t lines;
        const char* first;
        const char* last;
    } cases[] = {
        {"Master Bus List", 122, "1,M/E-1 Program", "122,P/P Sub Preset"},
        {"Z-BUS Src Name List", 1024, "1,IN001", "1024,1024"},
        {"Z-BUS Dst Name List", 1024, "1,OUT001", "1024,1024"},
    };
    // A read needs one tally pass to be answered in full, and the pass must also end the
    // subscription that the read made.
    for (const auto& c : cases) {
        const std::string path = kLink + c.item;
        ASSERT_EQ(process_client_command(("read " + path).c_str(), 3), 0) << c.item;
        read_tallydata();
        std::vector<std::string> lines = take_lines(3);
        ASSERT_EQ(lines.size(), c.lines) << c.item;
        EXPECT_EQ(lines.front(), path + "#" + c.first + "\r\n");
        EXPECT_EQ(lines.back(), path + "#" + c.last + "\r\n");
        EXPECT_EQ(subscribe_block_count(), 0) << c.item << ": the one-shot read ended";
    }
    EXPECT_STREQ(val_extbuslinkmasterbussource[51], "P/P FXU External");
    // The name table has one entry more than the number of buses, and that last one is an empty
    // string.
    EXPECT_STREQ(val_extbuslinkmasterbussource[BUSLINK_MASTER_BUSES], "");
}

// The initial read reads the panel's three tables; no other row of the area reads a place.
TEST_F(BusLinkRows, InitialReadReadsTheThreeTables)
{
    std::vector<Bytes> sent;
    InitReadWalk* w = initread_walk_new(RowTableAt("Engineering Setup@Panel@Config"));
    // The step limit makes a walk that never finishes fail on the counts below instead of hanging
    // the test.
    for (int i = 0, more = 1; i < 10000 && more; ++i) {
        more = initread_walk_step(w, 1, 0);
        // The initial read's own queue, or the normal one.
        std::vector<Bytes> init = QueuedMessages(InitPanelsendqueue), m = panel();
        // Both queues are copied before initial_panel_sendqueue runs, so that messages it sends
        // are not lost to the checks.
        sent.insert(sent.end(), init.begin(), init.end());
        sent.insert(sent.end(), m.begin(), m.end());
        initial_panel_sendqueue();
    }
    initread_walk_free(w);
    std::vector<Bytes> links;
    // Keeps reads for aid 12 with commands 0x5000 to 0x5FFF. A write would have 0xD0 in the upper
    // half of byte 6 and drop out.
    for (const Bytes& m : sent)
        if (m[4] == 0 && m[5] == 12 && (m[6] & 0xF0) == 0x50)
            links.push_back(m);
    // That is 1096 reads in a fixed order: links at 0 to 63, matrix rows at 64 to 71, table
    // entries from 72 on. A table read carries the table number and then the entry as two bytes,
    // both counted from 1.
    ASSERT_EQ(links.size(), 64u + 8u + 8u * 128u);
    EXPECT_EQ(links[0], pnl(12, 0x5001, {1}));
    EXPECT_EQ(links[63], pnl(12, 0x5001, {64}));
    EXPECT_EQ(links[64], pnl(12, 0x5000, {1}));
    EXPECT_EQ(links[72], pnl(12, 0x5002, {1, 0, 1}));
    EXPECT_EQ(links.back(), pnl(12, 0x5002, {8, 0, 128}));
}

}  // namespace
