// The router tally table rows through the parser: what each edit writes to the panel and what
// it refuses, the free start point and copy set a New takes, the lists the subscribers get from
// the caches as the panel's notices fill them ("KILL" once a change, nothing unchanged), and the
// initial read's single-entry rows.
#include "menus/swrfxu/tally_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/initread.h"
#include "core/parser.h"
#include "menus/syspnl/initloop.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/tallycache.h"
#include "../fxupnl/pnl_rows_fixture.h"
#include "../syspnl/syspnl_fixture.h"
#include "tally_rows_support.h"

namespace {

using Bytes = std::vector<uint8_t>;
const std::string kRt = "Engineering Setup@Router/Tally@";

// The top bit of the command makes it a write, so 0x1200 goes out as 0x9200. read() passes the
// command unchanged.
Bytes write(uint16_t cmd, const Bytes& data) { return pnl_message(12, (uint16_t)(cmd | 0x8000), data); }
Bytes read(uint16_t cmd, const Bytes& data) { return pnl_message(12, cmd, data); }

class TallyTableRows : public PanelSetupRowsTest {
protected:
    TallyTableRows() : PanelSetupRowsTest(true) {}
    static void panel_reports(Bytes m) { tally_panel_reports(std::move(m)); }
    // Feeds the daemon's own writes back as the panel's notices, in the order they were sent.
    // Without this step the caches, and so the lists and the free entries, stay as they were.
    static void echo_all(const std::vector<Bytes>& sent)
    {
        for (const Bytes& m : sent)
            panel_reports(m);
    }
    static std::vector<std::string> values(int cid, const std::string& path) { return tally_line_values(cid, path); }
};

TEST_F(TallyTableRows, EditsWriteThePanelAndRefuseWhatIsOutOfRange)
{
    const std::string w = "put " + kRt + "Wiring@", e = "put " + kRt + "Tally Enable@", c = "put " + kRt + "Tally Copy@";
    // A wiring or copy New sends one write per source and counts source and destination up
    // together: 1,3,2,10,1 wires 1 to 10, 2 to 11 and 3 to 12. A start point New sends three:
    // address, type (R2 is 3, G8 is 16) and enable. Disable, Enable and Tally Input are 0, 1 and
    // 2, and the number after them goes out last and less one, so "Tally Input,2,5" ends in 2, 5,
    // 1.
    const struct {
        std::string line;
        // Start points and copy sets count from 1 in the line and from 0 in the message:
        // Modify#128 writes point 127, and Delete#1024 writes set 1023, which is 3, 0xFF. Wiring
        // sources go out as they are. A Delete writes 0xFFFF in place of the numbers.
        std::vector<Bytes> sent;
    } cases[] = {
        {w + "New#1,3,2,10,1",
         {write(0x1200, {0, 1, 2, 0, 10, 1}), write(0x1200, {0, 2, 2, 0, 11, 1}), write(0x1200, {0, 3, 2, 0, 12, 1})}},
        {w + "New#1024 1024 8 1024 8", {write(0x1200, {4, 0, 8, 4, 0, 8})}},
        {w + "New#1,258,1,1,1", {}},     // too many sources
        {w + "New#1,30,1,1000,1", {}},   // the destinations would end at 1029
        {w + "New#3,2,1,1,1", {}},       // from above to
        {w + "New#0,2,1,1,1", {}},       // source 0
        {w + "New#1,2,0,1,1", {}},       // level 0
        {w + "New#1,2,9,1,1", {}},
        {w + "New#1,2,1,0,1", {}},       // destination 0
        {w + "New#1,2,1,1,0", {}},
        {w + "New#1,2,1,1,9", {}},
        {w + "New#1,1025,1,1,1", {}},
        {w + "New#1,2,x,1,1", {}},
        {w + "New#1,2,1,1", {}},         // a missing number reads 0
        {w + "Modify#5,3,20,1", {write(0x1200, {0, 5, 3, 0, 20, 1})}},
        {w + "Modify#1025,3,20,1", {}},
        {w + "Modify#5,3,1025,1", {}},
        {w + "Modify#5,3,20,0", {}},
        {w + "Delete#5,3", {write(0x1200, {0, 5, 3, 0xFF, 0xFF, 0})}},
        {w + "Delete#5,9", {}},
        {w + "Delete#0,1", {}},
        {"get " + kRt + "Wiring@New#1,3,2,10,1", {}},
        {e + "New#12,1,R2,Tally Input,2,5",
         {write(0x1100, {0, 0, 12, 1}), write(0x1101, {0, 3}), write(0x1102, {0, 2, 5, 1})}},
        {e + "New#12 1 G8,Disable,1 102",
         {write(0x1100, {0, 0, 12, 1}), write(0x1101, {0, 16}), write(0x1102, {0, 0, 102, 0})}},
        {e + "New#12,1,Off,Enable,1,1",
         {write(0x1100, {0, 0, 12, 1}), write(0x1101, {0, 0}), write(0x1102, {0, 1, 1, 0})}},
        {e + "New#0,1,R2,Enable,1,5", {}},
        {e + "New#1025,1,R2,Enable,1,5", {}},
        {e + "New#12,9,R2,Enable,1,5", {}},
        {e + "New#12,1,R9,Enable,1,5", {}},
        {e + "New#12,1,R2,Tally,1,5", {}},
        {e + "New#12,1,R2,Enable,3,5", {}},
        {e + "New#12,1,R2,Enable,0,5", {}},
        {e + "New#12,1,R2,Enable,1,103", {}},
        {e + "New#12,1,R2,Enable,1,0", {}},
        {e + "Modify#128,12,1,R2,Enable,1,5",
         {write(0x1100, {127, 0, 12, 1}), write(0x1101, {127, 3}), write(0x1102, {127, 1, 5, 0})}},
        {e + "Modify#0,12,1,R2,Enable,1,5", {}},
        {e + "Modify#129,12,1,R2,Enable,1,5", {}},
        {e + "Delete#1", {write(0x1100, {0, 0xFF, 0xFF, 0})}},
        {e + "Delete#128", {write(0x1100, {127, 0xFF, 0xFF, 0})}},
        {e + "Delete#0", {}},
        {e + "Delete#129", {}},
        {c + "New#1,3,10",
         {write(0x1300, {0, 0, 0, 1, 0, 10}), write(0x1300, {0, 1, 0, 2, 0, 11}), write(0x1300, {0, 2, 0, 3, 0, 12})}},
        {c + "New#1,258,1", {}},
        {c + "New#1,30,1000", {}},
        {c + "New#0,1,1", {}},
        {c + "New#1,1,0", {}},
        {c + "Modify#1,5,6", {write(0x1300, {0, 0, 0, 5, 0, 6})}},
        {c + "Modify#1025,5,6", {}},
        {c + "Modify#1,1025,6", {}},
        {c + "Delete#1024", {write(0x1300, {3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})}},
        {c + "Delete#1025", {}},
        {c + "Delete#0", {}},
    };
    for (const auto& k : cases) {
        process_client_command(k.line.c_str(), 0);
        // For a refused New the whole range has to be checked before the first write: 1 to 30 from
        // destination 1000 would end at 1029, and not even its valid part may go out.
        EXPECT_EQ(panel(), k.sent) << k.line;
    }
    // The other side of the limit: 1 to 257 is taken, while 1 to 258 is refused in the cases
    // above.
    process_client_command((w + "New#1,257,1,1,1").c_str(), 0);
    EXPECT_EQ(panel().size(), 257u) << "257 sources are the most a New takes";
}

TEST_F(TallyTableRows, NewTakesTheFreeStartPointsAndCopySets)
{
    // Start points 0 and 1 taken: the next New writes point 2.
    panel_reports(write(0x1100, {0, 0, 5, 1}));
    panel_reports(write(0x1100, {1, 0, 6, 1}));
    process_client_command(("put " + kRt + "Tally Enable@New#12,1,R2,Enable,1,5").c_str(), 0);
    std::vector<Bytes> sent = panel();
    // Must stop the test here if nothing was sent, because sent[0] is read next.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], write(0x1100, {2, 0, 12, 1}));
    // Starts at 2 although the New above wrote that point: its writes were not echoed, so the
    // table still holds point 2 as free.
    for (uint8_t p = 2; p < 128; ++p)
        panel_reports(write(0x1100, {p, 0, 7, 1}));
    process_client_command(("put " + kRt + "Tally Enable@New#12,1,R2,Enable,1,5").c_str(), 0);
    EXPECT_TRUE(panel().empty()) << "all 128 start points are taken";

    // Every copy set but 5 and 900 taken: three sources get two sets, then the New stops.
    for (int s = 0; s < 1024; ++s)
        if (s != 5 && s != 900)
            sys_dec_tally_copy_tally(s, 1, 2);
    // Sources 1 and 2 get sets 5 and 900, the free ones in ascending order, and source 3 gets
    // none. Set 900 is 0x0384, hence the 3, 0x84 in the write. Unlike a range that is too long, a
    // shortage of sets still lets the first writes go out.
    process_client_command(("put " + kRt + "Tally Copy@New#1,3,10").c_str(), 0);
    EXPECT_EQ(panel(), (std::vector<Bytes>{write(0x1300, {0, 5, 0, 1, 0, 10}), write(0x1300, {3, 0x84, 0, 2, 0, 11})}));
    // The two writes were not echoed, so the sets are filled by hand before the next New finds
    // none left.
    sys_dec_tally_copy_tally(5, 1, 2);
    sys_dec_tally_copy_tally(900, 1, 2);
    process_client_command(("put " + kRt + "Tally Copy@New#1,3,10").c_str(), 0);
    EXPECT_TRUE(panel().empty());
}

TEST_F(TallyTableRows, ListsFollowThePanelsNoticesWithKillAndWholeList)
{
    const std::string wiring = kRt + "Wiring@List", enable = kRt + "Tally Enable@List", copy = kRt + "Tally Copy@List";
    // Each list has a client of its own, so a change in one table can be checked for silence in
    // the other two.
    ASSERT_EQ(process_client_command(("add " + wiring).c_str(), 1), 0);
    ASSERT_EQ(process_client_command(("add " + enable).c_str(), 2), 0);
    ASSERT_EQ(process_client_command(("add " + copy).c_str(), 3), 0);
    EXPECT_TRUE(panel().empty()) << "the lists are the daemon's caches";
    read_tallydata();
    // The one line is KILL, which goes out even when no entries follow it, so that a client starts
    // from an empty list.
    for (int cid = 1; cid <= 3; ++cid)
        EXPECT_EQ(take_lines(cid).size(), 1u) << "an empty table sends only KILL";
    read_tallydata();
    for (int cid = 1; cid <= 3; ++cid)
        EXPECT_TRUE(take_lines(cid).empty()) << "an unchanged list sends nothing";

    // A wiring write and its echo; a destination above 1024 has no name.
    process_client_command(("put " + kRt + "Wiring@Modify#5,3,20,1").c_str(), 0);
    echo_all(panel());
    // 0x07D0 is 2000. The entry is kept and listed with its number, and "--" stands in the place
    // of the name.
    panel_reports(write(0x1200, {0, 9, 1, 0x07, 0xD0, 2}));
    read_tallydata();
    // A single read after both notices gives one KILL and one whole list, in order of the source.
    EXPECT_EQ(values(1, wiring), (std::vector<std::string>{"KILL", "5,IN005,3,20,OUT020,1", "9,IN009,1,2000,--,2"}));
    EXPECT_TRUE(take_lines(2).empty());
    // Unwiring takes the line out of the next whole list.
    process_client_command(("put " + kRt + "Wiring@Delete#9,1").c_str(), 0);
    // The echo carries destination 0xFFFF, which marks the entry as unwired and differs from an
    // unnamed number such as 2000.
    echo_all(panel());
    read_tallydata();
    EXPECT_EQ(values(1, wiring), (std::vector<std::string>{"KILL", "5,IN005,3,20,OUT020,1"}));

    process_client_command(("put " + kRt + "Tally Enable@New#12,1,R2,Tally Input,2,5").c_str(), 0);
    echo_all(panel());
    read_tallydata();
    // The New took point 0, and the list counts from 1. Three notices filled this entry, yet its
    // line goes out once.
    EXPECT_EQ(values(2, enable), (std::vector<std::string>{"KILL", "1,12,OUT012,1,R2,Tally Input,2,5"}));

    process_client_command(("put " + kRt + "Tally Copy@Modify#7,3,1024").c_str(), 0);
    echo_all(panel());
    read_tallydata();
    // Set 7 in the line is entry 6 in the table, and the list turns it back to 7.
    EXPECT_EQ(values(3, copy), (std::vector<std::string>{"KILL", "7,3,IN003,1024,1024"}));
    read_tallydata();
    for (int cid = 1; cid <= 3; ++cid)
        EXPECT_TRUE(take_lines(cid).empty());

    // A renamed source sends the wiring list again.
    ASSERT_EQ(sys_dec_tally_srcname_tally(4, "CAMERA 5 WITH A NAME LONGER THAN THIRTY-ONE"), 0);
    read_tallydata();
    // The name is cut to 31 characters, which end in "THA".
    EXPECT_EQ(values(1, wiring), (std::vector<std::string>{"KILL", "5,CAMERA 5 WITH A NAME LONGER THA,3,20,OUT020,1"}));
    // 1023 is the last destination index, so 1024 is refused.
    EXPECT_EQ(sys_dec_tally_dstname_tally(1024, "X"), -1);
}

// The start point writer keeps an entry whole when one of its fields is out of range.
TEST_F(TallyTableRows, StartPointNoticesOutOfRangeLeaveTheEntry)
{
    // The first argument picks the part of the entry: 0 for destination and level, 1 for the type,
    // 2 for the mode, unit and input. The second is the point, 3 in these calls.
    ASSERT_EQ(sys_dec_tally_enable_tally(0, 3, 12, 1, 0), 0);
    ASSERT_EQ(sys_dec_tally_enable_tally(1, 3, 3, 0, 0), 0);
    ASSERT_EQ(sys_dec_tally_enable_tally(2, 3, 2, 1, 102), 0);
    // Each record breaks one limit, such as destination 1025, level 9, type 17, mode 3 or input
    // 103, and kind 3 doesn't exist. Several put a valid value before the bad one, which shows up
    // if a writer stores before it has checked everything.
    const struct {
        int kind, a, b, c;
    } refused[] = {
        {0, 1025, 1, 0}, {0, 0, 1, 0}, {0, 12, 9, 0}, {1, 17, 0, 0}, {2, 3, 1, 5},
        {2, 1, 3, 5},    {2, 1, 1, 103}, {3, 0, 0, 0},
    };
    for (const auto& r : refused)
        EXPECT_EQ(sys_dec_tally_enable_tally(r.kind, 3, r.a, r.b, r.c), -1) << r.kind << " " << r.a << " " << r.b;
    const TallyEnableInfo_t& e = TallyEnableInfo[3];
    EXPECT_EQ(e.dst_addr, 12);
    EXPECT_EQ(e.level, 1);
    EXPECT_EQ(e.type, 3);
    // Still 2, although {2, 1, 3, 5} and {2, 1, 1, 103} both offered the valid mode 1 ahead of a
    // bad field.
    EXPECT_EQ(e.enable, 2);
    EXPECT_EQ(e.dcu, 1);
    EXPECT_EQ(e.input, 102);
    // Every field is valid here and the point is not: the table ends at 127.
    EXPECT_EQ(sys_dec_tally_enable_tally(0, 128, 12, 1, 0), -1);
}

// The initial read's rows: each reads a place of its own, writes its whole entry, sends the bare
// write head on assign, and gives the loop of its table on the initial read.
TEST_F(TallyTableRows, OptionRowsReadTheirOwnPlaceAndGiveTheirLoops)
{
    const std::string o = "Option@Setup@Tally@";
    // The keys count from 0, unlike those of the Engineering rows: 7 stays 7 and 1023 goes out as
    // 3, 0xFF. A read carries the key alone, the write the key and the values.
    const struct {
        std::string row, key, put;
        Bytes read, written;
        CmdEncFunc enc;
        // The loop is the number of entries in the table. Wiring has 1024 sources with 8 levels
        // each, so 8192 with a sub-loop of 8; the tables without levels give 0 for the sub-loop.
        int loop, sub;
    } rows[] = {
        {"Wiring", "5,3", "5,3,20,1", read(0x1200, {0, 5, 3}), write(0x1200, {0, 5, 3, 0, 20, 1}),
         commandsetup_enc_tally_wiresetup, 8192, 8},
        {"StartPointAddr", "7", "7,12,1", read(0x1100, {7}), write(0x1100, {7, 0, 12, 1}),
         commandsetup_enc_tally_startpointaddr, 128, 0},
        {"StartPointType", "7", "7,3", read(0x1101, {7}), write(0x1101, {7, 3}), commandsetup_enc_tally_startpointtype,
         128, 0},
        {"StartPointEnbl", "7", "7,2,5,1", read(0x1102, {7}), write(0x1102, {7, 2, 5, 1}),
         commandsetup_enc_tally_startpointenbl, 128, 0},
        {"Copy", "1023", "1023,3,4", read(0x1300, {3, 0xFF}), write(0x1300, {3, 0xFF, 0, 3, 0, 4}),
         commandsetup_enc_tally_datacopy, 1024, 0},
    };
    std::vector<std::string> paths;
    CollectRowPaths(RowTableAt("Option@Setup@Tally"), o, &paths);
    // The router set-up rows share the node; these five are the tables' own.
    size_t own = 0;
    for (const auto& r : rows)
        own += (size_t)std::count(paths.begin(), paths.end(), o + r.row);
    EXPECT_EQ(own, 5u);
    std::map<Bytes, std::string> owner;
    for (const auto& r : rows) {
        process_client_command(("read " + o + r.row + "#" + r.key).c_str(), 0);
        std::vector<Bytes> m = panel();
        ASSERT_EQ(m.size(), 1u) << r.row;
        EXPECT_EQ(m[0], r.read) << r.row;
        // second is false if an earlier row already read the same bytes.
        EXPECT_TRUE(owner.emplace(m[0], r.row).second) << r.row;
        process_client_command(("put " + o + r.row + "#" + r.put).c_str(), 0);
        EXPECT_EQ(panel(), (std::vector<Bytes>{r.written})) << r.row;
        // Calls the row's encoder directly, since the assign and initial read commands are not
        // reached through a client's line here. The request is zeroed, given aid 12 and the row's
        // key, and the answer is returned as bytes.
        auto encode = [&](int cmdid) {
            ClientReqData_t req{};
            req.aid = 12;
            req.cmdid = cmdid;
            snprintf(req.value, sizeof req.value, "%s", r.key.c_str());
            CmdData_t* out = nullptr;
            EXPECT_EQ(r.enc(&req, &out), 0) << r.row << " " << cmdid;
            // The bytes are copied out before cmddata_free releases them. No answer becomes an
            // empty vector, which then fails the compare instead of crashing.
            Bytes b = out ? Bytes(out->data, out->data + out->length) : Bytes{};
            cmddata_free(out);
            return b;
        };
        // Bytes 6 and 7 of the expected read are its command, so 0x12 and 0x00 give 0x1200, and
        // write() adds the top bit. The key in the request must not show up in the data.
        EXPECT_EQ(encode(CMD_ASSIGN), write(r.read[6] << 8 | r.read[7], {})) << r.row;
        // These are globals that outlive the call. Without the reset, the 128 left by one start
        // point row would let the next one pass without setting anything.
        gInitReadLoop = gInitReadLoopSub = 0;
        EXPECT_EQ(encode(CMD_INITREAD), r.read) << r.row;
        EXPECT_EQ(gInitReadLoop, r.loop) << r.row;
        EXPECT_EQ(gInitReadLoopSub, r.sub) << r.row;
    }
    // Keys out of range read nothing.
    for (const char* bad : {"Wiring#0,1", "Wiring#1025,1", "Wiring#1,9", "StartPointAddr#128", "Copy#1024"}) {
        // With keys from 0, the last valid ones are 127 for a start point and 1023 for a copy set,
        // so 128 and 1024 are each one too far.
        process_client_command(("read " + o + bad).c_str(), 0);
        EXPECT_TRUE(panel().empty()) << bad;
    }
}

}  // namespace
