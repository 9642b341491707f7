// The parallel and serial tally output rows through the parser: what each edit writes to the
// panel and what it refuses, the lists that follow the panel's notices, the serial types read
// back sorted, and every row reading a place of its own.
#include "menus/swrfxu/tally_out.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/parser.h"
#include "menus/syspnl/initloop.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/tallycache.h"
#include "../fxupnl/pnl_rows_fixture.h"
#include "../syspnl/syspnl_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
const std::string kPara = "Engineering Setup@Router/Tally@Parallel Tally@";
// The path itself is spelt "Paralell" here. The cases below send the same Set and Clear under both
// spellings and expect the same bytes.
const std::string kParaWire = "Engineering Setup@Router/Tally@Paralell Tally@";
const std::string kSerial = "Engineering Setup@Router/Tally@Serial Tally@";
const std::string kSrc = kSerial + "Source Assign@";

// An aid-12 message with its 16-bit length (the source items run past 255 bytes).
Bytes rd(uint16_t cmd, const Bytes& data)
{
    // The length counts the four bytes after it (0, 12 and the command) plus the data. 128 source
    // words are 256 data bytes, so n is 260 and goes out as 1, 4; a single length byte could not
    // hold it.
    const size_t n = 4 + data.size();
    Bytes m = {0, 4, (uint8_t)(n >> 8), (uint8_t)n, 0, 12, (uint8_t)(cmd >> 8), (uint8_t)cmd};
    for (uint8_t b : data)
        m.push_back(b);
    return m;
}
// Bit 15 of the command marks a write: 0x1400 goes out as 0x9400, while rd() sends it as given.
Bytes tow(uint16_t cmd, const Bytes& data) { return rd((uint16_t)(cmd | 0x8000), data); }

// 128 source words: the given ones first, the rest as fill.
Bytes words(std::vector<uint16_t> first, uint16_t fill)
{
    Bytes b;
    // An empty list becomes 128 words of fill, which is what All Clear sends with 0xFFFF. {7,
    // 0xFFFF, 1024} keeps its three words and gets 125 more.
    first.resize(128, fill);
    for (uint16_t w : first) {
        // The high byte goes first, so 1024 becomes 4, 0.
        b.push_back((uint8_t)(w >> 8));
        b.push_back((uint8_t)w);
    }
    return b;
}

class TallyOutRows : public PanelSetupRowsTest {
protected:
    TallyOutRows() : PanelSetupRowsTest(true) {}
    // Plays the panel's part: stores m as the panel's own notice. Byte 6 is the high byte of the
    // command, so setting its top bit changes nothing in a message from tow() and would turn a
    // read into a write.
    static void panel_reports(Bytes m)
    {
        m[6] |= 0x80;
        // pnl_access gets a bare pointer and no length, so the buffer is brought to the full
        // message size, with zeros after the message.
        m.resize(BRIDGE_MSG_MAX);
        // A failed ASSERT returns from this helper alone. The calling test runs on, so its later
        // list checks may fail as well.
        ASSERT_GE(pnl_access(WR_DATA, m.data()), 0);
    }
    static std::vector<std::string> values(int cid, const std::string& path)
    {
        std::vector<std::string> out;
        for (const std::string& l : take_lines(cid)) {
            // EXPECT and not ASSERT, because gtest's ASSERT macros can't be used in a function
            // that returns a value.
            EXPECT_EQ(l.compare(0, path.size() + 1, path + "#"), 0) << l;
            // The 3 is the "#" before the value and the "\r\n" after it: path + "#KILL\r\n" leaves
            // "KILL".
            out.push_back(l.substr(path.size() + 1, l.size() - path.size() - 3));
        }
        return out;
    }
};

TEST_F(TallyOutRows, EditsWriteThePanelAndRefuseWhatIsOutOfRange)
{
    const std::string opt = "put Option@Setup@";
    // A parallel Set is two writes: 0x1400 with the assignment, then 0x1401 with the type. Slot 6,
    // port 54 is index (6 - 2) * 54 + 53 = 269, sent as 1, 13. The leading 1 or 2 goes out less
    // one, Src as 0 and Dest as 1. Off is type 0, Rn is 2n - 1 and Gn is 2n, so R1 is 1 and G8 is
    // 16. A Clear writes number 0xFFFF and type 0.
    const struct {
        std::string line;
        // Empty means the line is refused: nothing at all may reach the panel, not even the first
        // of the two writes.
        std::vector<Bytes> sent;
    } cases[] = {
        {"put " + kPara + "Set#1,2,1,Src,5,1,R1", {tow(0x1400, {0, 0, 0, 0, 5, 1, 0}), tow(0x1400 | 1, {0, 0, 0, 1})}},
        {"put " + kParaWire + "Set#1 2 1 Src 5 1 R1", {tow(0x1400, {0, 0, 0, 0, 5, 1, 0}), tow(0x1401, {0, 0, 0, 1})}},
        {"set " + kPara + "Set#2,3,1,Dest,1024,8,G8", {tow(0x1400, {0, 54, 1, 4, 0, 8, 1}), tow(0x1401, {0, 54, 1, 16})}},
        {"put " + kPara + "Set#2,6,54,Dest,20,3,Off", {tow(0x1400, {1, 13, 1, 0, 20, 3, 1}), tow(0x1401, {1, 13, 1, 0})}},
        {"put " + kPara + "Set#1,6,55,Src,5,1,R1", {}},   // index 270
        {"put " + kPara + "Set#1,1,60,Src,5,1,R1", {}},   // slot 1 is no connector
        {"put " + kPara + "Set#1,2,0,Src,5,1,R1", {}},
        {"put " + kPara + "Set#1,2,1,src,5,1,R1", {}},    // the class as it stands only
        {"put " + kPara + "Set#0,2,1,Src,5,1,R1", {}},
        {"put " + kPara + "Set#3,2,1,Src,5,1,R1", {}},
        {"put " + kPara + "Set#1,2,1,Src,1025,1,R1", {}},
        {"put " + kPara + "Set#1,2,1,Src,5,9,R1", {}},
        {"put " + kPara + "Set#1,2,1,Src,5,1,R9", {}},
        {"put " + kPara + "Set#1,2,1,Src,x,1,R1", {}},
        {"put " + kPara + "Set#1,2,1,Src,5,1", {}},
        {"get " + kPara + "Set#1,2,1,Src,5,1,R1", {}},
        {"put " + kParaWire + "Clear#2,4,10", {tow(0x1400, {0, 117, 1, 0xFF, 0xFF, 0, 0}), tow(0x1401, {0, 117, 1, 0})}},
        {"put " + kPara + "Clear#2,4,10", {tow(0x1400, {0, 117, 1, 0xFF, 0xFF, 0, 0}), tow(0x1401, {0, 117, 1, 0})}},
        {"put " + kPara + "Clear#2,7,1", {}},
        {"put " + kPara + "Clear#3,2,1", {}},
        {"put " + kSerial + "Tally Type@DCU1 Port1#0,0,1,4", {tow(0x1501, {0, 0, 1, 4})}},
        {"put " + kSerial + "Tally Type@SCU Editor Panel Port#16,15,2,1", {tow(0x1521, {16, 15, 2, 1})}},
        {"put " + kSerial + "Tally Type@DCU2 Port2#1,2,3", {}},
        {"put " + kSerial + "Tally Type@DCU2 Port2#1,2,3,4,5", {}},
        {"put " + kSerial + "Tally Type@DCU2 Port2#1,2,3,17", {}},
        {"put " + kSrc + "SCU@Editor Panel Port@Bit#3,0", {tow(0x1530, {16, 0, 3, 0xFF, 0xFF})}},
        {"put " + kSrc + "DCU2@Port2@Bit#127,1024", {tow(0x1530, {1, 1, 127, 4, 0})}},
        {"put " + kSrc + "DCU1@Port1@Bit#128,1", {}},
        {"put " + kSrc + "DCU1@Port1@Bit#5,1025", {}},
        {"put " + kSrc + "DCU2@Port2@All Clear#", {tow(0x1515, words({}, 0xFFFF))}},
        {"put " + kSrc + "SCU@Port2@All Clear#", {tow(0x1520, words({}, 0xFFFF))}},
        {"get " + kSrc + "DCU1@Port1@All Clear#", {}},
        {opt + "SerialTally@DCU1@Port2@AssignType#1,2,3,4", {tow(0x1506, {1, 2, 3, 4})}},
        {opt + "SerialTally@SCU@Editor Panel Port@AssignAddr#7,65535,1024", {tow(0x1520, words({7, 0xFFFF, 1024}, 0))}},
        {opt + "SerialTally@DCU2@AssignAddr#9", {tow(0x1510, words({9}, 0))}},
        {opt + "SerialTally@DCU2@SerialPortAssign@30#4", {tow(0x3010, {30, 4})}},
        {opt + "ParaTally@AssignAddr#269,1,20,3,1", {tow(0x1400, {1, 13, 1, 0, 20, 3, 1})}},
        {opt + "ParaTally@AssignType#0,0,16", {tow(0x1401, {0, 0, 0, 16})}},
        {opt + "ParaTally@AssignType#270,0,16", {}},
        {opt + "ParaTally@AssignType#0,2,16", {}},
    };
    for (const auto& k : cases) {
        process_client_command(k.line.c_str(), 0);
        // The exact compare also checks the order of the writes, and relies on panel() giving just
        // the messages queued since it was last asked.
        EXPECT_EQ(panel(), k.sent) << k.line;
    }
}

TEST_F(TallyOutRows, SlotAndPortMapToTheOutputIndex)
{
    // Slots 2 to 6 with 54 ports each give 270 outputs: the index is (slot - 2) * 54 + port - 1,
    // so slot 3, port 1 is 54. Anything outside gives -1 and never a neighbour's index, as slot 6,
    // port 55 would with 270.
    const struct {
        unsigned slot, port;
        int index;
    } cases[] = {{2, 1, 0}, {3, 1, 54}, {6, 54, 269}, {6, 55, -1}, {1, 54, -1}, {7, 1, -1}, {2, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(tallyout_index(c.slot, c.port), c.index) << c.slot << " " << c.port;
}

TEST_F(TallyOutRows, ParallelListFollowsThePanelsNotices)
{
    const std::string list = kPara + "List";
    ASSERT_EQ(process_client_command(("add " + list).c_str(), 1), 0);
    EXPECT_TRUE(panel().empty()) << "the list is the daemon's cache";
    read_tallydata();
    EXPECT_EQ(values(1, list), (std::vector<std::string>{"KILL"}));

    // The first two edits name the same slot and port but differ in the leading number, so they
    // fill two separate entries and give two lines.
    for (const char* edit : {"Set#1,2,1,Src,5,1,R1", "Set#2,2,1,Dest,20,3,G2", "Set#2,6,54,Dest,100,8,G8"}) {
        process_client_command(("put " + kPara + edit).c_str(), 0);
        // The put by itself doesn't change the list. The cache follows the panel's notice, so each
        // write is fed back as its echo.
        for (const Bytes& m : panel())
            panel_reports(m);
    }
    read_tallydata();
    // Entries with leading number 1 come before those with 2. A Src line shows "-" for the level,
    // although the edit sent level 1.
    EXPECT_EQ(values(1, list), (std::vector<std::string>{"KILL", "1,2,1,Src,5,IN005,-,R1", "2,2,1,Dest,20,OUT020,3,G2",
                                                          "2,6,54,Dest,100,OUT100,8,G8"}));
    read_tallydata();
    EXPECT_TRUE(take_lines(1).empty()) << "an unchanged list sends nothing";

    // A report out of range leaves the entry; a clear takes the line out.
    panel_reports(tow(0x1400, {0, 0, 0, 0, 0, 1, 0}));
    // Type 17 is one past G8, which is 16. The notice before it carries source number 0, below the
    // first valid one.
    panel_reports(tow(0x1401, {0, 0, 0, 17}));
    process_client_command(("put " + kParaWire + "Clear#2,2,1").c_str(), 0);
    for (const Bytes& m : panel())
        panel_reports(m);
    read_tallydata();
    // Output 2,1 still reads source 5 and R1, so both bad notices were dropped. The number 0xFFFF
    // of the Clear's echo is taken, and empties the entry.
    EXPECT_EQ(values(1, list), (std::vector<std::string>{"KILL", "1,2,1,Src,5,IN005,-,R1", "2,6,54,Dest,100,OUT100,8,G8"}));
}

TEST_F(TallyOutRows, SerialSourceListHasEveryBitAndFollowsTheBitNotices)
{
    const std::string list = kSrc + "DCU2@Port1@List";
    ASSERT_EQ(process_client_command(("add " + list).c_str(), 1), 0);
    // One read fetches the whole port, as its 128 words are a single item.
    EXPECT_EQ(panel(), (std::vector<Bytes>{rd(0x1510, {})}));
    read_tallydata();
    std::vector<std::string> v = values(1, list);
    // KILL and 128 bits. The ASSERT has to stop the test on a shorter list, since fixed positions
    // are read next.
    ASSERT_EQ(v.size(), 129u);
    EXPECT_EQ(v[0], "KILL");
    EXPECT_EQ(v[1], "0,0,--");
    EXPECT_EQ(v[128], "127,0,--");
    read_tallydata();
    EXPECT_TRUE(take_lines(1).empty());

    process_client_command(("put " + kSrc + "DCU2@Port1@Bit#5,7").c_str(), 0);
    // The put writes the single-bit item 0x1530, not the port's 0x1510, so the echo must find its
    // way into the port's list.
    for (const Bytes& m : panel())
        panel_reports(m);
    read_tallydata();
    v = values(1, list);
    ASSERT_EQ(v.size(), 129u);
    // KILL takes place 0, so bit 5 stands at 6. Bit 6, right after it, must still be unassigned.
    EXPECT_EQ(v[6], "5,7,IN007");
    EXPECT_EQ(v[7], "6,0,--");

    // Another port's change leaves this list alone.
    panel_reports(tow(0x1500, words({3}, 0xFFFF)));
    read_tallydata();
    EXPECT_TRUE(take_lines(1).empty());
}

TEST_F(TallyOutRows, SerialTypesReadBackInAscendingOrder)
{
    const std::string row = kSerial + "Tally Type@DCU1 Port2";
    ASSERT_EQ(process_client_command(("add " + row).c_str(), 1), 0);
    EXPECT_EQ(panel(), (std::vector<Bytes>{rd(0x1506, {})}));
    // The zeros are sorted along with the rest and are not dropped: 5,0,2,0 reads back as 0,0,2,5.
    panel_reports(tow(0x1506, {5, 0, 2, 0}));
    read_tallydata();
    EXPECT_EQ(values(1, row), (std::vector<std::string>{"0,0,2,5"}));
}

// Each row that reads the panel reads an item of its own: the DCU level's Option rows are those
// of its port 1, the SCU's port names and a DCU's "Editor Panel Port" that of its port 1.
TEST_F(TallyOutRows, EveryRowReadsItsOwnPlace)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(Topmenu_tbl(), "", &leaves);
    // The Engineering rows and the initial read's rows reach the same items: each side on its own.
    std::map<std::pair<bool, Bytes>, std::string> owner;
    int rows = 0;
    for (const SwrLeaf& l : leaves) {
        const bool eng = l.path.rfind(kParaWire, 0) == 0 || l.path.rfind(kPara, 0) == 0 || l.path.rfind(kSerial, 0) == 0;
        const bool opt = l.path.rfind("Option@Setup@ParaTally@", 0) == 0 || l.path.rfind("Option@Setup@SerialTally@", 0) == 0;
        if (!eng && !opt)
            continue;
        // Counted before the skips below, so the total also covers the editors and the lists that
        // read nothing.
        ++rows;
        // The size test comes first because size() is unsigned: on a shorter path, size() - 5
        // would wrap round to a huge position.
        const bool list = l.path.size() > 5 && l.path.compare(l.path.size() - 5, 5, "@List") == 0;
        if (eng && !list && l.path.find("Tally Type@") == std::string::npos)
            continue;  // editors: no read
        if (l.path == kPara + "List" || l.path == kParaWire + "List")
            continue;  // the cache's list
        // The "#5,1" gives the rows that take a key a valid one, so that they have an item to
        // read.
        process_client_command(((opt ? "read " : "add ") + l.path + "#5,1").c_str(), 3);
        std::vector<Bytes> m = panel();
        // Drops the subscription an "add" has just made, so that rows already visited leave
        // nothing behind for the next one.
        subscribe_clear_all();
        ASSERT_EQ(m.size(), 1u) << l.path;
        std::string key = l.path;
        // Brings paths that share an item to one spelling. "SCU@Editor Panel Port@List" and
        // "SCU@Port2@List" both become "SCU@Port1@List"; the alias starting with S needs the
        // longer replacement because it includes the "SCU@".
        for (const char* alias : {"Editor Panel Port@", "SCU@Port2@"}) {
            const size_t at = key.find(alias);
            if (at != std::string::npos)
                key.replace(at, strlen(alias), alias[0] == 'S' ? "SCU@Port1@" : "Port1@");
        }
        for (const char* dcu : {"DCU1@Assign", "DCU2@Assign"}) {
            const size_t at = key.find(dcu);
            // 5 is the length of "DCU1@", so "DCU1@AssignType" becomes "DCU1@Port1@AssignType".
            // "DCU1@SerialPortAssign" doesn't match and keeps its own key.
            if (at != std::string::npos)
                key.insert(at + 5, "Port1@");
        }
        // emplace leaves an existing entry as it is, so on a repeated read it->second is the row
        // that had the item first.
        auto [it, fresh] = owner.emplace(std::make_pair(opt, m[0]), key);
        EXPECT_TRUE(fresh || it->second == key) << l.path << " reads the place of " << it->second;
    }
    // Parallel: 3 rows under each spelling; serial: 5 types and 3 DCUs x 3 ports x 3 rows;
    // Option: 2 parallel, per DCU 2 ports x 2 + 2 + 30, the SCU 2.
    EXPECT_EQ(rows, 6 + 5 + 27 + 2 + 2 * 36 + 2);
}

}  // namespace
