// Aux assignment and router mode rows through the parser: the bytes each put sends to the
// panel, what is refused, the lists the subscribers get (from the panel mirror or the daemon's
// caches, paged where they are long), the initial read and the places each row reads.
#include "menus/syspnl/auxrtr.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/initread.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/tallycache.h"
#include "../fxupnl/pnl_rows_fixture.h"
#include "../swr/swr_fixture.h"
#include "syspnl_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;
const std::string kAux = "Engineering Setup@Panel@Aux Assign@";
const std::string kRms = kAux + "RTR Mode Set@";

// pnl() leaves the command as it is, so the tests write the top bit out themselves: 0x1003 reads
// an item and 0x9003 writes it.
Bytes pnl(uint16_t cmd, const Bytes& data) { return pnl_message(10, cmd, data); }

class AuxRtrRows : public PanelSetupRowsTest {
protected:
    AuxRtrRows() : PanelSetupRowsTest(true) {}
    // The panel writes an item (as its echo of a put does).
    static void panel_reports(uint16_t cmd, Bytes data)
    {
        Bytes m = pnl((uint16_t)(cmd | 0x8000), data);
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(pnl_access(WR_DATA, m.data()), 0);
    }
    // The lines of one pass for client c.
    static Lines pass(int c)
    {
        read_tallydata();
        return take_lines(c);
    }
};

TEST_F(AuxRtrRows, PutsAndTheirRefusals)
{
    const std::string st = kRms + "Source Table Assign@";
    // A delegation word has the inhibit in bit 15 and the bus below it: 7 with ME1 KEY1 FILL,
    // which is bus 128, is 0x8080 when inhibited and 0x0080 when not. The router words are built
    // the same way, so 1024 with true is 0x8400.
    const struct {
        std::string line;
        // Tables and level buttons that count from 1 in the line go out less one: TableSet#3,5
        // sends 4, and Level Assign#4,300 sends 3 and 0x012C. The tables of the source rows count
        // from 0 in both. SS Enable is sent inverted, true as 0 and false as 1.
        std::vector<Bytes> sent;
    } cases[] = {
        {kAux + "Assign#5,ME1 KEY1 FILL", {pnl(0x9003, {2, 5, 0x00, 0x80})}},
        {kAux + "Assign#5 EDPVW", {pnl(0x9003, {2, 5, 0x00, 0x00})}},
        {kAux + "Assign#128,CCR2", {pnl(0x9003, {2, 128, 0x00, 122})}},
        {kAux + "Assign#5,FM3", {}},
        {kAux + "Assign#5,", {}},
        {kAux + "Assign#129,AUX1", {}},
        {kAux + "Assign#0,AUX1", {}},
        {kAux + "Assign#x,AUX1", {}},
        {kAux + "Shift Mode#Hold", {pnl(0x9004, {0, 2})}},
        {kAux + "Shift Mode#hold", {}},
        {kAux + "Shift Mode#Slow", {}},
        {kAux + "Inhibit#3,true", {pnl(0x9003, {2, 3, 0x80, 0x00})}},
        {kAux + "Inhibit#129,true", {}},
        {kAux + "Assign/Inhibit#7,ME1 KEY1 FILL,true", {pnl(0x9003, {2, 7, 0x80, 0x80})}},
        {kAux + "Assign/Inhibit#7,ME1 KEY1 FILL,false", {pnl(0x9003, {2, 7, 0x00, 0x80})}},
        {kAux + "Assign/Inhibit#7,FM3,true", {}},
        {kAux + "Assign/Inhibit#200,AUX1,true", {}},
        {kRms + "Assign#3,1024,true", {pnl(0x903A, {0, 3, 0x84, 0x00})}},
        {kAux + "RTR Mode Setting@Assign#3,1024,true", {pnl(0x903A, {0, 3, 0x84, 0x00})}},
        {kRms + "Assign#3,1,false", {pnl(0x903A, {0, 3, 0x00, 0x01})}},
        {kRms + "Assign#3,1025,true", {}},
        {kRms + "Assign#3,0,true", {}},
        {kRms + "Assign#129,1,true", {}},
        {kRms + "Assign#3,x,true", {}},
        {kRms + "TableSet#3,5", {pnl(0x903C, {0, 3, 4})}},
        {kRms + "TableSet#3,6", {}},
        {kRms + "TableSet#3,0", {}},
        {kRms + "Dest Shift Mode#Lock", {pnl(0x903B, {0, 1})}},
        {kRms + "Dest Shift Mode#Slow", {pnl(0x903B, {0, 2})}},
        {st + "Xpt Shift Mode#2,Slow", {pnl(0x903E, {2, 2})}},
        {st + "Xpt Shift Mode#4,Off", {pnl(0x903E, {4, 0})}},
        {st + "Xpt Shift Mode#5,Off", {}},
        {st + "Ex Xpt Shift Mode#4,Key Button", {pnl(0x903F, {4, 1})}},
        {st + "Ex Xpt Shift Mode#0,key button", {pnl(0x903F, {0, 0})}},
        {st + "Ex Xpt Shift Mode#5,Key Button", {}},
        {st + "Table Assign@Assign#4,128,1024,true", {pnl(0x903D, {4, 128, 0x84, 0x00})}},
        {st + "Table Assign@Assign#5,1,1,true", {}},
        {st + "Table Assign@Assign#0,129,1,false", {}},
        {st + "Table Assign@Assign#0,1,1025,false", {}},
        {kRms + "Level Button Assign@Level Assign#4,300", {pnl(0x9040, {0, 3, 0x01, 0x2C})}},
        {kRms + "Level Button Assign@Level Assign#1,128", {pnl(0x9040, {0, 0, 0x00, 0x80})}},
        {kRms + "Level Button Assign@Level Assign#5,1", {}},
        {kRms + "Level Button Assign@Level Assign#0,1", {}},
        {kRms + "SS Enable#7,false", {pnl(0x9046, {0, 7, 1})}},
        {kRms + "SS Enable#7,true", {pnl(0x9046, {0, 7, 0})}},
        {kRms + "SS Enable#7,yes", {}},
        {kRms + "SS Enable#129,true", {}},
        {"Option@Setup@Aux@Assign@2@5#128", {pnl(0x9003, {2, 5, 0x00, 0x80})}},
        {"Option@Setup@Aux@Assign@0@5#122", {pnl(0x9003, {0, 5, 122})}},
        // A box of one byte has no room for the M/E keys' buses: bit 7 is the inhibit.
        {"Option@Setup@Aux@Assign@0@5#128", {}},
        {"Option@Setup@Aux@Assign@2@5#123", {}},
        {"Option@Setup@Aux@Assign@2@5#144", {}},
        {"Option@Setup@Aux@Assign@3@1#1", {}},
        {"Option@Setup@Aux@Shift@1#2", {pnl(0x9004, {1, 2})}},
        {"Option@Setup@Aux@Shift@0#3", {}},
        {"Option@Setup@Aux@Shift@2#0", {}},
    };
    for (const auto& c : cases) {
        process_client_command(("put " + c.line).c_str(), 0);
        // An empty expectation means nothing was sent. For the names this includes a wrong case,
        // as with "hold", and a name unknown to the row, as with FM3.
        EXPECT_EQ(panel(), c.sent) << c.line;
    }
    // With the panel's word of delegation 5: the assign keeps its inhibit, the inhibit its bus.
    panel_reports(0x1003, {2, 5, 0x80, 0x11});
    // The stored word is 0x8011, inhibit set and bus 17. The assign changes the bus alone and
    // sends 0x8080.
    process_client_command(("put " + kAux + "Assign#5,ME1 KEY1 FILL").c_str(), 0);
    process_client_command(("put " + kAux + "Inhibit#5,false").c_str(), 0);
    // The first put was not echoed, so the second still starts from 0x8011: it clears bit 15 and
    // sends bus 17, not bus 128.
    EXPECT_EQ(panel(), (std::vector<Bytes>{pnl(0x9003, {2, 5, 0x80, 0x80}), pnl(0x9003, {2, 5, 0x00, 0x11})}));
}

TEST_F(AuxRtrRows, BusNamesComeInPagesOf64)
{
    const std::string path = kAux + "Bus";
    // "read" asks for the list once, yet the request has to live on over several passes until the
    // last page has gone out.
    ASSERT_EQ(process_client_command(("read " + path).c_str(), 1), 0);
    Lines first = pass(1), second = pass(1), third = pass(1);
    // KILL comes on top of the first 64 names. The pages hold 64, 64 and 11, which makes 139
    // names.
    ASSERT_EQ(first.size(), 65u);
    EXPECT_EQ(first[0], path + "#KILL\r\n");
    EXPECT_EQ(first[1], path + "#EDPVW\r\n");
    EXPECT_EQ(second.size(), 64u);
    EXPECT_EQ(second[0], path + "#AUX64\r\n");
    ASSERT_EQ(third.size(), 11u);
    EXPECT_EQ(third.front(), path + "#ME3 KEY3 SOURCE\r\n");
    EXPECT_EQ(third.back(), path + "#CCR2\r\n");
    // With the last page sent, the request is gone, so nothing is left to page on.
    EXPECT_EQ(subscribe_block_count(), 0);
    // A fresh read starts over.
    ASSERT_EQ(process_client_command(("read " + path).c_str(), 1), 0);
    // The page position must not survive from the finished read, or this one would begin in the
    // middle of the names.
    EXPECT_EQ(pass(1).size(), 65u);
}

TEST_F(AuxRtrRows, RouterNameListsTakeSixteenPasses)
{
    // The two lists differ in where their names come from: the router list gives RTR names, the
    // source table's list SRC names.
    for (const char* item : {"List", "Source Table Assign@Table Assign@List"}) {
        const std::string path = kRms + item;
        const std::string prefix = std::string(item) == "List" ? "RTR" : "SRC";
        ASSERT_EQ(process_client_command(("read " + path).c_str(), 1), 0);
        Lines all;
        int passes = 0;
        // Ends as soon as the request is gone. The limit of 20 keeps a list that never finishes
        // from hanging the test, and 20 passes then fail the count below.
        for (; passes < 20 && subscribe_block_count(); ++passes) {
            Lines l = pass(1);
            EXPECT_LE(l.size(), 64u);
            all.insert(all.end(), l.begin(), l.end());
        }
        // 1024 names at 64 a pass. There is no KILL line in these lists, so the total is exactly
        // 1024.
        EXPECT_EQ(passes, 16) << item;
        ASSERT_EQ(all.size(), 1024u) << item;
        EXPECT_EQ(all.front(), path + "#" + prefix + "0001\r\n");
        EXPECT_EQ(all.back(), path + "#" + prefix + "1024\r\n");
    }
}

// The delegations come from the daemon's cache, 65 lines a pass; the panel's writes of either
// box (the byte form of box 0 widened by the bridge) follow.
TEST_F(AuxRtrRows, DelegationListFromTheCache)
{
    const std::string path = kAux + "Assign";
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 1), 0);
    // Subscribing reads nothing from the panel, unlike the inhibit rows, which show the same
    // delegations.
    EXPECT_TRUE(panel().empty());
    Lines first = pass(1), second = pass(1);
    ASSERT_EQ(first.size(), 65u);
    EXPECT_EQ(first[0], path + "#1,EDPVW\r\n");
    // 65 and 63 lines make up the 128 delegations; the first page has no KILL line to count.
    ASSERT_EQ(second.size(), 63u);
    EXPECT_EQ(second.back(), path + "#128,EDPVW\r\n");
    EXPECT_TRUE(pass(1).empty());
    panel_reports(0x1003, {2, 5, 0x00, 0x80});
    // In the one-byte form bit 7 is the inhibit, so 0x85 is bus 5 with inhibit, listed as AUX5.
    // Taken as a bus number it would be 133.
    panel_reports(0x1003, {0, 6, 0x85});
    panel_reports(0x1003, {2, 9, 0x00, 0x90});  // bus 144: no name
    // Just the three changed delegations go out. Number 9 keeps its line with an empty name, so a
    // client sees that the old bus no longer holds.
    EXPECT_EQ(pass(1), (Lines{path + "#5,ME1 KEY1 FILL\r\n", path + "#6,AUX5\r\n", path + "#9,\r\n"}));
}

TEST_F(AuxRtrRows, InhibitListsFollowTheMirror)
{
    const std::string inhibit = kAux + "Inhibit", both = kAux + "Assign/Inhibit";
    ASSERT_EQ(process_client_command(("add " + inhibit).c_str(), 1), 0);
    ASSERT_EQ(process_client_command(("add " + both).c_str(), 2), 0);
    std::vector<Bytes> reads = panel();
    // Each of the two rows reads all 128 words for itself, although they are the same items.
    ASSERT_EQ(reads.size(), 2u * 128u);
    // Delegations count from 1, so the fifth read is for number 5.
    EXPECT_EQ(reads[4], pnl(0x1003, {2, 5}));
    panel_reports(0x1003, {2, 5, 0x80, 0x80});
    panel_reports(0x1003, {2, 128, 0x00, 0x01});
    // One read serves both clients. Their lines are taken separately after it, which is why pass()
    // isn't used here.
    read_tallydata();
    EXPECT_EQ(take_lines(1), (Lines{inhibit + "#5,true\r\n", inhibit + "#128,false\r\n"}));
    // The same two words in the other form: 0x8080 gives the name and true, 0x0001 gives AUX1 and
    // false.
    EXPECT_EQ(take_lines(2), (Lines{both + "#5,ME1 KEY1 FILL,true\r\n", both + "#128,AUX1,false\r\n"}));
}

// Each router row reads its items from the panel and lists the panel's writes of them.
TEST_F(AuxRtrRows, RouterRowsListThePanelsWrites)
{
    const std::string st = kRms + "Source Table Assign@";
    // Lists turn the panel's values back into what a put takes: table 4 is shown as 5, level
    // button 3 as 4, and an SS Enable of 1 as false. The item counts are 128 delegations from 1,
    // five tables from 0 and four level buttons from 0.
    const struct {
        std::string path;
        size_t reads;
        Bytes first_read;
        uint16_t cmd;
        Bytes write;
        std::string line;
    } cases[] = {
        {kRms + "Assign", 128, pnl(0x103A, {0, 1}), 0x103A, {0, 3, 0x84, 0x00}, "3,1024,true"},
        {kRms + "TableSet", 128, pnl(0x103C, {0, 1}), 0x103C, {0, 3, 4}, "3,5"},
        {kRms + "SS Enable", 128, pnl(0x1046, {0, 1}), 0x1046, {0, 7, 1}, "7,false"},
        {kRms + "Level Button Assign@Level Assign", 4, pnl(0x1040, {0, 0}), 0x1040, {0, 3, 0x01, 0x2C}, "4,300"},
        {st + "Xpt Shift Mode", 5, pnl(0x103E, {0}), 0x103E, {2, 2}, "2,Hold"},
        {st + "Ex Xpt Shift Mode", 5, pnl(0x103F, {0}), 0x103F, {4, 1}, "4,Key Button"},
        {kAux + "Shift Mode", 1, pnl(0x1004, {0}), 0x1004, {0, 1}, "Lock"},
        {kRms + "Dest Shift Mode", 1, pnl(0x103B, {0}), 0x103B, {0, 1}, "Lock"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(process_client_command(("add " + c.path).c_str(), 1), 0) << c.path;
        std::vector<Bytes> reads = panel();
        // Must stop the test on a wrong count, since reads[0] is used next.
        ASSERT_EQ(reads.size(), c.reads) << c.path;
        EXPECT_EQ(reads[0], c.first_read) << c.path;
        // Whatever the new subscription sends first is thrown away, so the next pass shows the
        // effect of the one write.
        pass(1);
        panel_reports(c.cmd, c.write);
        EXPECT_EQ(pass(1), (Lines{c.path + "#" + c.line + "\r\n"})) << c.path;
        // The change is used up by the pass before; an unchanged item is not sent again.
        EXPECT_TRUE(pass(1).empty()) << c.path;
        // Without this, client 1 would still hold this row's subscription while the next row is
        // tested.
        subscribe_clear_all();
    }
}

// 640 changed source entries go out in ten passes of at most 65 lines; then nothing.
TEST_F(AuxRtrRows, SourceTableListIsPaged)
{
    const std::string path = kRms + "Source Table Assign@Table Assign@Assign";
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 1), 0);
    EXPECT_TRUE(panel().empty());
    // Each entry gets a value of its own, t * 128 + s, so a line that lands in the wrong place
    // shows. Source 5 of each table also has bit 15 set, the flag listed as true.
    for (int t = 0; t < 5; ++t)
        for (int s = 1; s <= 128; ++s)
            ASSERT_EQ(sys_dec_rtrtblassigntally(t, s, (uint16_t)((t * 128 + s) | (s == 5 ? 0x8000 : 0))), 0);
    // Tables run from 0 to 4 and sources from 1 to 128. Both refused calls are one past the end
    // and must not add a line to the 640 below.
    EXPECT_EQ(sys_dec_rtrtblassigntally(5, 1, 1), -1);
    EXPECT_EQ(sys_dec_rtrtblassigntally(0, 129, 1), -1);
    Lines all;
    std::vector<size_t> sizes;
    // Two passes more than the ten needed, so a list that fails to stop shows up as extra sizes.
    for (int p = 0; p < 12; ++p) {
        Lines l = pass(1);
        if (l.empty())
            break;
        sizes.push_back(l.size());
        all.insert(all.end(), l.begin(), l.end());
    }
    // Nine pages of 65 are 585 lines, and the last 55 make 640.
    EXPECT_EQ(sizes, (std::vector<size_t>{65, 65, 65, 65, 65, 65, 65, 65, 65, 55}));
    ASSERT_EQ(all.size(), 640u);
    EXPECT_EQ(all[4], path + "#0,5,5,true\r\n");
    // 4 * 128 + 128 = 640, with bit 15 clear.
    EXPECT_EQ(all.back(), path + "#4,128,640,false\r\n");
}

// The A-list shows the first 16 sources of each table as source names.
TEST_F(AuxRtrRows, AListNamesTheFirstSixteenSources)
{
    ClientReqData_t req{};
    req.cmdid = CMD_SUBSCRIBED;
    CmdData_t* none = nullptr;
    ASSERT_EQ(sys_enc_auxassign_rtrtblassign(&req, &none), 0);
    // Fills 20 sources although 16 are shown, so a list that runs on past the sixteenth is caught
    // by the count.
    for (int t = 0; t < 5; ++t)
        for (int s = 1; s <= 20; ++s)
            sys_dec_rtrtblassigntally(t, s, (uint16_t)(s + 4));
    const std::string path = kRms + "Source Table Assign@Table Assign@A-List";
    ASSERT_EQ(process_client_command(("read " + path).c_str(), 1), 0);
    Lines l = pass(1);
    // All 80 lines come in a single pass; this list is not split at 65 as the one before is.
    ASSERT_EQ(l.size(), 5u * 16u);
    // Source 1 of table 0 holds 1 + 4 = 5, shown by its name SRC0005. The last line is source 16
    // with 20.
    EXPECT_EQ(l[0], path + "#0,1,SRC0005,false\r\n");
    EXPECT_EQ(l.back(), path + "#4,16,SRC0020,false\r\n");
    EXPECT_EQ(subscribe_block_count(), 0);
}

// The initial read: the shift mode, the router rows (the source tables by a loop of 640 reads)
// and the "Option@Setup@Aux" rows of the boxes the panel has.
TEST_F(AuxRtrRows, InitialReadReadsEachItemOnce)
{
    // Steps through the initial read of one menu branch and counts the reads per command, so an
    // item read twice or left out shows in the totals.
    auto walk = [&](const char* root) {
        std::map<int, int> per_cmd;
        InitReadWalk* w = initread_walk_new(RowTableAt(root));
        // Goes on until the walk reports no more steps. The limit stops a loop that never ends,
        // which then fails on its counts.
        for (int i = 0, more = 1; i < 100000 && more; ++i) {
            more = initread_walk_step(w, 1, 0);
            // The initial read's own queue, or the normal one.
            std::vector<Bytes> sent = QueuedMessages(InitPanelsendqueue), normal = panel();
            // Both queues are gathered in every step, since a row may put its reads in either one.
            sent.insert(sent.end(), normal.begin(), normal.end());
            initial_panel_sendqueue();
            // Counts aid 10 alone and just the commands of these rows. A write has 0x90 in byte 6
            // and so is not counted, and neither are the other rows found under the same root.
            for (const Bytes& m : sent)
                if (m[5] == 10 && (m[6] == 0x10 && (m[7] == 0x03 || m[7] == 0x04 || m[7] >= 0x3A)))
                    ++per_cmd[m[6] << 8 | m[7]];
        }
        // The walk was made by initread_walk_new and has to be freed here; the counts are a
        // separate map and outlive it.
        initread_walk_free(w);
        return per_cmd;
    };
    std::map<int, int> panel_rows = walk("Engineering Setup@Panel@Aux Assign");
    // 0x103D comes 640 times, 5 tables with 128 sources. 0x1003 is absent: in this branch the
    // delegation rows read nothing during the initial read.
    EXPECT_EQ(panel_rows, (std::map<int, int>{{0x1004, 1},
                                             {0x103A, 128},
                                             {0x103B, 1},
                                             {0x103C, 128},
                                             {0x103D, 640},
                                             {0x103E, 5},
                                             {0x103F, 5},
                                             {0x1040, 4},
                                             {0x1046, 128}}));
    std::map<int, int> option = walk("Option@Setup");
    // The delegations are read here instead, 128 for each of three boxes, and the shift mode for
    // two boxes.
    EXPECT_EQ(option, (std::map<int, int>{{0x1003, 3 * 128}, {0x1004, 2}}));
}

// Each row reads places of its own; only the twins (the "RTR Mode Setting" rows, and the two
// inhibit rows, which show the same words) read the same ones.
TEST_F(AuxRtrRows, EveryRowReadsItsOwnPlace)
{
    std::vector<std::string> paths;
    CollectRowPaths(RowTableAt("Engineering Setup@Panel@Aux Assign"), kAux, &paths);
    // Five rows stand directly under the node, and eleven more under each of the two names of the
    // router mode branch, 27 in all.
    EXPECT_EQ(paths.size(), 5u + 2u * 11u);
    std::map<Bytes, std::string> owner;
    for (const std::string& p : paths) {
        process_client_command(("add " + p).c_str(), 1);
        std::vector<Bytes> m = panel();
        // Comes after panel() has taken the reads, and clears the row's subscription before the
        // next one is added.
        subscribe_clear_all();
        std::string item = p;
        size_t at = item.find("RTR Mode Setting");
        // 16 is the length of "RTR Mode Setting", so the rest of the path stays as it is and both
        // twins get the same key.
        if (at != std::string::npos)
            item.replace(at, 16, "RTR Mode Set");
        if (item == kAux + "Assign/Inhibit")
            item = kAux + "Inhibit";
        std::set<Bytes> mine(m.begin(), m.end());
        // A set drops duplicates, so a smaller size means the row asked for the same item more
        // than once.
        EXPECT_EQ(mine.size(), m.size()) << p << " reads a place twice";
        // Rows served from the daemon's caches have no reads, so they pass through here without
        // claiming an item.
        for (const Bytes& r : mine) {
            auto [it, fresh] = owner.emplace(r, item);
            EXPECT_TRUE(fresh || it->second == item) << p << " reads the place of " << it->second;
        }
    }
}

}  // namespace
