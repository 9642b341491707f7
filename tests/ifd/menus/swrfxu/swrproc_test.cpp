// The switcher's input and output processing lists, resets and reference output phase through
// the parser: the reads a list sends and the verbs it takes, the bytes of the resets, and the
// lines a client gets. The lists' invariant: a notice of one item changes one cell of one line,
// the cell the single row of that item shows with the same text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/sendq.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sysconf.h"
#include "menus/swrfxu/swrproc.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

// Put in front of each path the tests use, so the path texts in the case tables below start at
// "Input@" or "Output@".
const std::string kSwr = "Engineering Setup@Switcher@";

// The helpers divide the work among clients: client 1 takes the lists, client 2 the single row set
// beside a list, client 3 the echo of one notice. Keeping them apart matters because pass()
// empties just the queue of the client it is asked for.
class SwrIoProcRows : public SwrQueueTest {
protected:
    // The base fixture must be set up first, since the two lines after it build on its state. Each
    // test starts with set-up target 1; tests that need switcher 2 call two_switchers again with
    // both flags true.
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        two_switchers(true, false);
        SetupTarget = 1;
    }
    // The switcher's notice of one item (write bit set) into the mirror.
    static void notice(Bytes m)
    {
        // The callee gets a bare pointer without a length, so the message is padded with zeros to
        // the full size. m is a copy, so the caller's bytes keep their length and can still be
        // compared with what was sent.
        m.resize(BRIDGE_MSG_MAX);
        // A failed ASSERT in a helper returns from the helper alone; the test that called notice()
        // goes on with the mirror as it was.
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
    // The values client 1 got in a tally pass (the text after "#"), without their line ends.
    static Lines pass(int cid = 1)
    {
        // The pass has to run before the queue is read, because it is what turns changes in the
        // mirror into queued lines.
        read_tallydata();
        std::string all;
        // The nodes are joined before they are split into lines, so it makes no difference whether
        // a node holds one line, several or part of one. The length is taken from the node, not
        // from a terminator.
        for (const SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next) all += std::string(n->data, (size_t)n->length);
        // Emptying the queue makes the next call return new lines only, which the checks for an
        // empty second pass depend on.
        remove_all_client_sendqueue(cid);
        Lines out;
        for (size_t at = 0; at < all.size();) {
            size_t end = all.find("\r\n", at);
            // A last piece without a line end still counts as a line; at then moves past the end
            // of the text and the loop stops.
            if (end == std::string::npos) end = all.size();
            const std::string line = all.substr(at, end - at);
            const size_t hash = line.find('#');
            // Cuts at the first '#', so a list line "...Input@List#12,CAM 12,-3,true" becomes
            // "12,CAM 12,-3,true". A line without '#' is kept whole and so shows up in a failed
            // comparison.
            out.push_back(hash == std::string::npos ? line : line.substr(hash + 1));
            at = end + 2;
        }
        return out;
    }
    // An answer of the switcher to a read-only list's reads: one item of input or output 41,
    // the same value every time.
    static Bytes answer(const std::string& list)
    {
        // The fifth byte of an answer is that of the list's reads with bit 0x80 added: 0x11
        // becomes 0x91, 0x20 becomes 0xA0 and 0x02 becomes 0x82. The index byte 40 is input or
        // output 41.
        static const std::map<std::string, Bytes> kAnswer = {
            {"Input@List", {1, 3, 5, 0x20, 0x91, 0x0B, 40, 0}},
            {"Input@Video Process@List", {1, 3, 6, 0x20, 0xA0, 0x8A, 40, 0x40, 0x00}},
            {"Output@Video Clip@List", {1, 3, 6, 0x20, 0x91, 0x8A, 40, 0, 0}},
            {"Output@Safe Title@List", {1, 3, 5, 0x20, 0x82, 0x05, 40, 0}},
        };
        // at() throws for a list that is not in the table. The V Blank/Through list has no entry,
        // so it can't go through readList and its tests send their own notices.
        return kAnswer.at(list);
    }
    // One answer of a read-only list: its lines (the answer from switcher host).
    Lines readList(const std::string& list, uint8_t host = 1)
    {
        // The read comes before the answer because the list's lines are held back until something
        // arrives. An answer sent first would leave the read still waiting.
        EXPECT_EQ(process_client_command(("read " + kSwr + list).c_str(), 1), 0) << list;
        // Takes the list's reads off the queue, up to 400 messages, so that a later check of
        // queued() sees only its own.
        queued();
        Bytes m = answer(list);
        // The first byte is the switcher the message comes from. With set-up target 2 the answer
        // must carry 2.
        m[0] = host;
        notice(m);
        return pass();
    }
    // A notice arrives while the list waits for its answer and the single row of the item is
    // subscribed: the list's lines, and the value the row shows ("" when it shows none).
    Lines listWithNotice(const std::string& list, const std::string& row, const Bytes& m, std::string* shown)
    {
        // The row is subscribed before the notice arrives, so the same notice that releases client
        // 1's list also gives client 2 its value.
        EXPECT_EQ(process_client_command(("add " + kSwr + row).c_str(), 2), 0) << row;
        EXPECT_EQ(process_client_command(("read " + kSwr + list).c_str(), 1), 0) << list;
        queued();
        notice(m);
        const Lines lines = pass();
        // This runs the tally once more. Lines the first pass queued for client 2 are still there,
        // because that pass emptied client 1's queue alone.
        const Lines single = pass(2);
        *shown = single.empty() ? "" : single.back();
        // Callers loop over many rows in one test; a subscription left behind would add its lines
        // to client 2's queue in the next round.
        process_client_command(("remove " + kSwr + row).c_str(), 2);
        queued();
        return lines;
    }
    // The value a subscriber of path gets for the notice.
    std::string echoed(const std::string& path, const Bytes& m)
    {
        const std::string line = echoed_line(kSwr + path, m, 3);
        remove_all_client_sendqueue(3);
        process_client_command(("remove " + kSwr + path).c_str(), 3);
        queued();
        const size_t hash = line.find('#');
        // The 3 stands for the '#' and the two characters of the line end. For "...#10.00\r\n" the
        // size is the hash position plus 8, which leaves 5 characters: "10.00".
        return hash == std::string::npos ? "" : line.substr(hash + 1, line.size() - hash - 3);
    }
    // Splits at every comma and keeps empty fields, so a field's position is its column. An empty
    // line gives one empty field, and a comma inside a name would shift the columns after it.
    static std::vector<std::string> fields(const std::string& line)
    {
        std::vector<std::string> f;
        size_t at = 0;
        for (;;) {
            const size_t c = line.find(',', at);
            // At the last field c is npos and the length becomes huge; substr cuts it to what is
            // left of the line.
            f.push_back(line.substr(at, c - at));
            if (c == std::string::npos) break;
            at = c + 1;
        }
        return f;
    }
    // A text longer than the field is cut and still terminated.
    static void name(XptSource_t& e, const char* text) { snprintf(e.name, sizeof e.name, "%s", text); }
};

// ---------------------------------------------------------------- encoders

TEST_F(SwrIoProcRows, ListsReadEveryItemCodeByCodeAndTakeOnlyTheirVerbs)
{
    // The read count is the number of item codes times the number of indexes: 2 x 80 = 160, 5 x 80
    // = 400, 3 x 48 = 144, 2 x 48 = 96 and 8 x 48 = 384. The first read has the first code with
    // index 0, the last read the last code with the highest index, 79 or 47.
    const struct {
        std::string list;
        size_t reads;
        Bytes first, last;
        bool subscribable;
    } cases[] = {
        {"Input@List", 160, {1, 3, 4, 0x20, 0x11, 0x0A, 0}, {1, 3, 4, 0x20, 0x11, 0x0B, 79}, false},
        {"Input@Video Process@List", 400, {1, 3, 4, 0x20, 0x20, 0x88, 0}, {1, 3, 4, 0x20, 0x20, 0x8C, 79}, false},
        {"Output@Video Clip@List", 144, {1, 3, 4, 0x20, 0x11, 0x89, 0}, {1, 3, 4, 0x20, 0x11, 0x8B, 47}, false},
        {"Output@V Blank/Through@List", 96, {1, 3, 4, 0x20, 0x11, 0x0D, 0}, {1, 3, 4, 0x20, 0x11, 0x0E, 47}, true},
        {"Output@Safe Title@List", 384, {1, 3, 4, 0x20, 0x02, 0x02, 0}, {1, 3, 4, 0x20, 0x02, 0x09, 47}, false},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(process_client_command(("read " + kSwr + c.list).c_str(), 1), 0) << c.list;
        const std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), c.reads) << c.list;
        EXPECT_EQ(sent.front(), c.first) << c.list;
        EXPECT_EQ(sent.back(), c.last) << c.list;
        // Every index of every code once.
        for (size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(sent[i][6], i % (c.reads == 160 || c.reads == 400 ? 80 : 48)) << c.list;
        // A refused verb must both return an error and leave the queue empty; a partial send would
        // otherwise go unnoticed.
        for (const char* verb : {"put", "set", "get", "assign"}) {
            EXPECT_NE(process_client_command((std::string(verb) + " " + kSwr + c.list + "#1").c_str(), 1), 0) << verb << " " << c.list;
            EXPECT_TRUE(queued().empty()) << verb << " " << c.list;
        }
        const int add = process_client_command(("add " + kSwr + c.list).c_str(), 1);
        EXPECT_EQ(add == 0, c.subscribable) << c.list;
        // An accepted add sends reads at once, so the queue is empty exactly when the add was
        // refused.
        EXPECT_EQ(queued().empty(), !c.subscribable) << c.list;
        // Sent for the refused lists too, where its result is of no interest. The queue is then
        // drained so that the next list's count starts from zero.
        process_client_command(("remove " + kSwr + c.list).c_str(), 1);
        queued();
    }
}

TEST_F(SwrIoProcRows, ResetsWriteTheirStandardValuesToTheirIndex)
{
    // The index byte is the number in the path less one: input 12 is written as 11 and output 49
    // as 48. An empty list of writes means the number is out of range and nothing may be sent.
    const struct {
        std::string path;
        std::vector<Bytes> writes;
    } cases[] = {
        {"Input@Video Process@12@Unity",
         {{1, 3, 6, 0x20, 0xA0, 0x88, 11, 0xC0, 0x00},
          {1, 3, 6, 0x20, 0xA0, 0x89, 11, 0xC0, 0x00},
          {1, 3, 6, 0x20, 0xA0, 0x8A, 11, 0xC0, 0x00},
          {1, 3, 6, 0x20, 0xA0, 0x8B, 11, 0x10, 0x00},
          {1, 3, 6, 0x20, 0xA0, 0x8C, 11, 0x80, 0x00}}},
        {"Input@Video Process@80@Unity", {{1, 3, 6, 0x20, 0xA0, 0x88, 79, 0xC0, 0x00},
                                          {1, 3, 6, 0x20, 0xA0, 0x89, 79, 0xC0, 0x00},
                                          {1, 3, 6, 0x20, 0xA0, 0x8A, 79, 0xC0, 0x00},
                                          {1, 3, 6, 0x20, 0xA0, 0x8B, 79, 0x10, 0x00},
                                          {1, 3, 6, 0x20, 0xA0, 0x8C, 79, 0x80, 0x00}}},
        // Output 49 is beyond the lists but has its Default.
        {"Output@Video Clip@49@Default",
         {{1, 3, 6, 0x20, 0x91, 0x89, 48, 0xFF, 0xFF}, {1, 3, 6, 0x20, 0x91, 0x8A, 48, 0, 0}, {1, 3, 6, 0x20, 0x91, 0x8B, 48, 0xFF, 0xFF}}},
        {"Output@Video Clip@1@Default",
         {{1, 3, 6, 0x20, 0x91, 0x89, 0, 0xFF, 0xFF}, {1, 3, 6, 0x20, 0x91, 0x8A, 0, 0, 0}, {1, 3, 6, 0x20, 0x91, 0x8B, 0, 0xFF, 0xFF}}},
        // Neither a 81st input nor a 50th output, nor an input or output 0.
        {"Input@Video Process@81@Unity", {}},
        {"Input@Video Process@0@Unity", {}},
        {"Output@Video Clip@50@Default", {}},
        {"Output@V Blank/Through@50@Default", {}},
        {"Output@V Blank/Through@0@Default", {}},
    };
    for (const auto& c : cases) {
        for (const char* verb : {"put", "set"}) {
            // The text after '#' plays no part in what a reset writes. The return value is not
            // looked at here; the queue alone tells accepted numbers from refused ones.
            process_client_command((std::string(verb) + " " + kSwr + c.path + "#anything").c_str(), 1);
            EXPECT_EQ(queued(), c.writes) << verb << " " << c.path;
        }
        // A reset is written only.
        for (const char* verb : {"get", "read", "add", "assign"}) {
            EXPECT_NE(process_client_command((std::string(verb) + " " + kSwr + c.path).c_str(), 1), 0) << verb << " " << c.path;
            EXPECT_TRUE(queued().empty()) << verb << " " << c.path;
        }
    }
}

TEST_F(SwrIoProcRows, VBlankDefaultTakesTheMaskOfTheTargetSwitchersFormat)
{
    // The 3G flag matters for format 0, where the mask goes from 20 to 41, while format 2 keeps 25
    // with or without it. Formats 1 and 5 give mask 0.
    const struct {
        int target;
        uint8_t host, format;
        bool threeg;
        uint8_t mask;
    } cases[] = {
        {1, 1, 0, false, 20}, {1, 1, 0, true, 41}, {1, 1, 1, false, 0}, {1, 1, 2, false, 25},
        {1, 1, 3, false, 22}, {1, 1, 4, false, 19}, {1, 1, 5, false, 0}, {1, 1, 2, true, 25},
        // Set-up target 2 reads switcher 2's format.
        {2, 2, 2, false, 25},
    };
    // Both switchers are needed for the case with set-up target 2 and for the notice from the
    // other one.
    two_switchers(true, true);
    for (const auto& c : cases) {
        SetupTarget = (uint8_t)c.target;
        // Byte 8 carries the case's 3G flag, 4 when set and 2 when not. It is written in every
        // round, so no case inherits the flag of the one before.
        uint8_t mode[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0, 7, (uint8_t)(c.threeg ? 4 : 2)};
        ASSERT_GE(pnl_access(WR_DATA, mode), 0);
        notice({c.host, 3, 6, 0x20, 0x90, 0x06, c.format, 0, 0});
        // 3 - host turns 1 into 2 and 2 into 1. The other switcher reports format 3, whose mask is
        // 22, so a mask looked up from the wrong switcher would show in the cases that expect
        // another number.
        notice({(uint8_t)(3 - c.host), 3, 6, 0x20, 0x90, 0x06, 3, 0, 0});  // the other switcher: no say
        process_client_command(("put " + kSwr + "Output@V Blank/Through@2@Default#x").c_str(), 1);
        const std::vector<Bytes> sent = queued();
        ASSERT_EQ(sent.size(), 2u) << int(c.format);
        // Default writes two items for output 2, index 1: code 0x0D gets 0 and code 0x0E gets the
        // mask. The V Blank list shows them as its last and its third field.
        EXPECT_EQ(sent[0], (Bytes{c.host, 3, 5, 0x20, 0x91, 0x0D, 1, 0})) << int(c.format);
        EXPECT_EQ(sent[1], (Bytes{c.host, 3, 5, 0x20, 0x91, 0x0E, 1, c.mask})) << int(c.format) << " 3G " << c.threeg;
    }
}

TEST_F(SwrIoProcRows, WithoutTheConnectionRecordNothingIsBuilt)
{
    // With no record there is no switcher to address, so reads, adds and puts alike must fail
    // before anything is queued.
    SysConfCount = 0;
    for (const char* line : {"read Input@List", "read Output@Safe Title@List", "add Output@V Blank/Through@List",
                             "put Input@Video Process@3@Unity#x", "put Output@Video Clip@3@Default#x",
                             "put Output@V Blank/Through@3@Default#x"}) {
        const std::string l(line);
        const size_t sp = l.find(' ');
        // Splits at the first space only, since the paths contain spaces too: "read Output@Safe
        // Title@List" becomes "read ", the prefix and "Output@Safe Title@List".
        EXPECT_NE(process_client_command((l.substr(0, sp + 1) + kSwr + l.substr(sp + 1)).c_str(), 1), 0) << line;
        EXPECT_TRUE(queued().empty()) << line;
    }
}

// ---------------------------------------------------------------- reference output phase

TEST_F(SwrIoProcRows, ReferencePhasePutsKeepTheOtherPartOfTheItem)
{
    // Both rows write the same item, 0x91 0x88: one signed byte for the line, then two bytes for
    // the time. A put of one must therefore fill in the other from the mirror, or it would
    // overwrite it.
    const std::string line = "Output@Ref Output Phase@Line", time = "Output@Ref Output Phase@Time";
    // Nothing received yet: the time bytes are 0 0.
    process_client_command(("put " + kSwr + line + "#5").c_str(), 1);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 6, 0x20, 0x91, 0x88, 5, 0, 0}}));
    notice({1, 3, 6, 0x20, 0x91, 0x88, 0xFE, 0x01, 0x23});
    // -3 goes out as 256 - 3 = 0xFD, with the time bytes 0x01 0x23 taken from the notice above.
    process_client_command(("put " + kSwr + line + "#-3").c_str(), 1);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 6, 0x20, 0x91, 0x88, 0xFD, 0x01, 0x23}}));
    process_client_command(("put " + kSwr + time + "#10").c_str(), 1);
    std::vector<Bytes> sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    // The line byte is 0xFE, the -2 of the notice, not the -3 just put: a put is only sent, and
    // the mirror changes when the switcher reports. The two time bytes are checked by the round
    // trip that follows.
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 7), (Bytes{1, 3, 6, 0x20, 0x91, 0x88, 0xFE}));
    // The time put comes back as the text it was given; the line as a signed number.
    EXPECT_EQ(echoed(time, sent[0]), "10.00");
    EXPECT_EQ(echoed(line, sent[0]), "-2");
    const struct {
        std::string verb;
        std::vector<Bytes> sent;
    } verbs[] = {
        {"read", {{1, 3, 3, 0x20, 0x11, 0x88}}},
        {"get", {{1, 3, 3, 0x20, 0x11, 0x88}}},
        {"put", {}},  // a line that is no number
    };
    for (const auto& v : verbs) {
        // The put value is a one followed by the capital letter O, so it starts like a number but
        // must be refused as a whole. The reads carry no index byte, as the item exists once.
        process_client_command((v.verb + " " + kSwr + line + (v.verb == "put" ? "#1O" : "")).c_str(), 1);
        EXPECT_EQ(queued(), v.sent) << v.verb;
    }
    // A knob bound to either gets the item's write without data (the time's: one byte 0).
    const struct {
        int (*enc)(ClientReqData_t*, CmdData_t**);
        Bytes tail;
    } assigns[] = {{qlx_enc_setup_refoutput_line, {3, 3, 0x20, 0x91, 0x80}},
                   {qlx_enc_setup_refoutput_time, {3, 4, 0x20, 0x91, 0x80, 0}}};
    // The encoders are called directly here, with a request built by hand. req is static and keeps
    // the previous round's contents until the memset.
    for (const auto& a : assigns) {
        static ClientReqData_t req;
        memset(&req, 0, sizeof req);
        // The expected tails carry 0x91, this row's 0x11 with bit 0x80 added, and this row's code
        // 0x80, not the 0x88 that the puts above send.
        const CmdArg_t row = {"Line", 0, 0x11, 0x80, nullptr, a.enc, nullptr, 16, 0, 0, 0};
        req.cmdargp = &row;
        req.cmdid = 6;
        CmdData_t* out = nullptr;
        ASSERT_EQ(a.enc(&req, &out), 0);
        ASSERT_NE(out, nullptr);
        // Skips the first byte, which is the switcher's number in the queued messages, and
        // compares the rest up to length.
        EXPECT_EQ(Bytes(out->data + 1, out->data + out->length), a.tail);
        // The encoder hands the buffer to its caller, who has to free it.
        cmddata_free(out);
    }
}

// ---------------------------------------------------------------- list lines

TEST_F(SwrIoProcRows, WithoutASetupTargetEveryListRefuses)
{
    // The reads themselves are still accepted, as readList expects a result of 0; the refusal
    // shows in the lines that never come.
    SetupTarget = 0;
    for (const char* list : {"Input@List", "Input@Video Process@List", "Output@Video Clip@List", "Output@Safe Title@List"})
        EXPECT_TRUE(readList(list).empty()) << list;
    // The subscribable list is tested apart: its add succeeds, and the notice that would normally
    // produce a line for output 4 must produce none.
    ASSERT_EQ(process_client_command(("add " + kSwr + "Output@V Blank/Through@List").c_str(), 1), 0);
    queued();
    notice({1, 3, 5, 0x20, 0x91, 0x0E, 3, 20});
    EXPECT_TRUE(pass().empty());
}

TEST_F(SwrIoProcRows, AReadOfAListWaitsForTheSwitchersAnswer)
{
    const struct {
        std::string list;
        size_t lines;
    } cases[] = {{"Input@List", 80}, {"Input@Video Process@List", 80}, {"Output@Video Clip@List", 48},
                 {"Output@Safe Title@List", 48}};
    for (const auto& c : cases) {
        ASSERT_EQ(process_client_command(("read " + kSwr + c.list).c_str(), 1), 0) << c.list;
        queued();
        EXPECT_TRUE(pass().empty()) << c.list;  // nothing answered yet
        // The second pass shows that a pass without an answer does not use up the waiting read.
        EXPECT_TRUE(pass().empty()) << c.list;
        notice(answer(c.list));
        // An answer for a single item releases the whole table, so one notice for index 40 gives
        // all 80 or 48 lines.
        EXPECT_EQ(pass().size(), c.lines) << c.list;
        // One table a read.
        notice(answer(c.list));
        EXPECT_TRUE(pass().empty()) << c.list;
    }
}

TEST_F(SwrIoProcRows, InputLinesNameTheTargetSwitchersSources)
{
    two_switchers(true, true);
    // The first index is the switcher and the second the input, both from 0, so [1][11] is
    // switcher 2's input 12. The same input has a different name on each switcher, which shows
    // whose table the list used.
    name(XptSource[0][11], "CAM 12");
    name(XptSource[1][11], "VTR B");
    notice({1, 3, 5, 0x20, 0x91, 0x0A, 11, 253});  // phase -3
    notice({1, 3, 5, 0x20, 0x91, 0x0B, 11, 1});
    Lines l = readList("Input@List");
    ASSERT_EQ(l.size(), 80u);
    EXPECT_EQ(l[0].substr(0, 2), "1,");
    EXPECT_EQ(l[11], "12,CAM 12,-3,true");
    // Never reported: the phase is no number; no name: "--".
    EXPECT_EQ(l[79], "80,--,--,false");
    // The answer now has to come from switcher 2. Only number and name are compared, because the
    // phase and through notices above came from switcher 1.
    SetupTarget = 2;
    l = readList("Input@List", 2);
    ASSERT_EQ(l.size(), 80u);
    EXPECT_EQ(l[11].substr(0, 9), "12,VTR B,");
    SetupTarget = 3;  // both: switcher 1 names
    l = readList("Input@List");
    ASSERT_EQ(l.size(), 80u);
    EXPECT_EQ(l[11].substr(0, 10), "12,CAM 12,");
}

TEST_F(SwrIoProcRows, VBlankListSendsOnlyOutputsWithANewItem)
{
    // The list's second field is the name kept with the output's assignment; an output without one
    // shows "--".
    snprintf(SwrOutAssign[0][2].name, sizeof SwrOutAssign[0][2].name, "PGM1");
    ASSERT_EQ(process_client_command(("add " + kSwr + "Output@V Blank/Through@List").c_str(), 1), 0);
    queued();
    // Throws away whatever the new subscription sends first, so that the next pass holds nothing
    // but the effect of the two notices.
    pass();
    notice({1, 3, 5, 0x20, 0x91, 0x0E, 2, 25});
    notice({1, 3, 5, 0x20, 0x91, 0x0D, 47, 1});
    // Each output has received just one of its two items. Output 3 has mask 25 and shows Disable
    // for the item it never got; output 48 has 1, shown as Enable, and mask 0.
    EXPECT_EQ(pass(), (Lines{"3,PGM1,25,--,Disable", "48,--,0,--,Enable"}));
    EXPECT_TRUE(pass().empty());
    // Indexes beyond the list change no line.
    notice({1, 3, 5, 0x20, 0x91, 0x0E, 48, 20});
    // Index 48 is output 49, one past the 48 lines of the list.
    EXPECT_TRUE(pass().empty());
}

// Each list column, the single row of its item and a notice of it: the list's cell shows what
// the row shows, and no other cell of any line changes.
TEST_F(SwrIoProcRows, ANoticeChangesOneCellTheOneItsRowShows)
{
    // Fields 0 and 1 are the number and the name, so the item columns start at 2. Columns do not
    // follow the item codes: in the Video Process list Hue Delay, code 0x8C, is field 5 and Black
    // Level, code 0x8B, is field 6.
    const struct {
        std::string list;
        int index;  // from 0
        int column;  // field of the line
        std::string row;
        Bytes notice;
    } cases[] = {
        {"Input@List", 0, 2, "Input@1@Input Phase Adjust", {1, 3, 5, 0x20, 0x91, 0x0A, 0, 16}},
        {"Input@List", 79, 3, "Input@80@Through Mode", {1, 3, 5, 0x20, 0x91, 0x0B, 79, 1}},
        {"Input@Video Process@List", 11, 2, "Input@Video Process@12@Video Gain", {1, 3, 6, 0x20, 0xA0, 0x88, 11, 0xD0, 0x00}},
        {"Input@Video Process@List", 0, 3, "Input@Video Process@1@Y Gain", {1, 3, 6, 0x20, 0xA0, 0x89, 0, 0x12, 0x34}},
        {"Input@Video Process@List", 40, 4, "Input@Video Process@41@C Gain", {1, 3, 6, 0x20, 0xA0, 0x8A, 40, 0x80, 0x00}},
        {"Input@Video Process@List", 79, 5, "Input@Video Process@80@Hue Delay", {1, 3, 6, 0x20, 0xA0, 0x8C, 79, 0x40, 0x00}},
        {"Input@Video Process@List", 5, 6, "Input@Video Process@6@Black Level", {1, 3, 6, 0x20, 0xA0, 0x8B, 5, 0x20, 0x00}},
        {"Output@Video Clip@List", 6, 2, "Output@Video Clip@7@White Clip", {1, 3, 6, 0x20, 0x91, 0x89, 6, 0xF0, 0x00}},
        {"Output@Video Clip@List", 0, 3, "Output@Video Clip@1@Dark Clip", {1, 3, 6, 0x20, 0x91, 0x8A, 0, 0x10, 0x00}},
        {"Output@Video Clip@List", 47, 4, "Output@Video Clip@48@Chroma Clip", {1, 3, 6, 0x20, 0x91, 0x8B, 47, 0x70, 0x00}},
        {"Output@Safe Title@List", 4, 2, "Output@Safe Title@5@Box1 Adjust", {1, 3, 5, 0x20, 0x82, 0x02, 4, 1}},
        {"Output@Safe Title@List", 4, 3, "Output@Safe Title@5@Box1@Box Size", {1, 3, 6, 0x20, 0x82, 0x88, 4, 0xC0, 0x00}},
        {"Output@Safe Title@List", 0, 4, "Output@Safe Title@1@Box2 Adjust", {1, 3, 5, 0x20, 0x82, 0x04, 0, 2}},
        {"Output@Safe Title@List", 47, 5, "Output@Safe Title@48@Box2@Box Size", {1, 3, 6, 0x20, 0x82, 0x89, 47, 0x80, 0x00}},
        {"Output@Safe Title@List", 9, 6, "Output@Safe Title@10@Box2@Luminance", {1, 3, 6, 0x20, 0x82, 0x8A, 9, 0x40, 0x00}},
        {"Output@Safe Title@List", 9, 7, "Output@Safe Title@10@Cross", {1, 3, 5, 0x20, 0x82, 0x05, 9, 1}},
        {"Output@Safe Title@List", 20, 8, "Output@Safe Title@21@Grid Adjust", {1, 3, 5, 0x20, 0x82, 0x08, 20, 1}},
        {"Output@Safe Title@List", 20, 9, "Output@Safe Title@21@Grid Size", {1, 3, 5, 0x20, 0x82, 0x09, 20, 3}},
    };
    for (const auto& c : cases) {
        // Notices stay in the mirror from case to case, so the lines to compare with are read
        // afresh each time. This read also brings in the value of answer() itself, which would
        // otherwise count as a second change.
        const Lines before = readList(c.list);
        std::string shown;
        const Lines after = listWithNotice(c.list, c.row, c.notice, &shown);
        // The sizes must match before the loop indexes both lists by the same line and field.
        ASSERT_EQ(after.size(), before.size()) << c.row;
        // Without this check a row that sent nothing would be compared as an empty text.
        ASSERT_FALSE(shown.empty()) << c.row;
        for (size_t i = 0; i < after.size(); ++i) {
            const auto b = fields(before[i]), a = fields(after[i]);
            ASSERT_EQ(a.size(), b.size()) << c.row;
            for (size_t f = 0; f < a.size(); ++f) {
                if ((int)i == c.index && (int)f == c.column)
                    EXPECT_EQ(a[f], shown) << c.row;
                else
                    EXPECT_EQ(a[f], b[f]) << c.row << ": line " << i + 1 << " field " << f;
            }
        }
    }
}

// A count is the number and name fields plus one field per item: 2 + 2 for Input, 2 + 5 for Video
// Process, 2 + 3 for Video Clip and 2 + 8 for Safe Title. A new column changes the count here and
// the column numbers in the test above.
TEST_F(SwrIoProcRows, LineShapesHoldTheirFieldCounts)
{
    const struct {
        std::string list;
        size_t lines, fields;
    } cases[] = {
        {"Input@List", 80, 4}, {"Input@Video Process@List", 80, 7}, {"Output@Video Clip@List", 48, 5},
        {"Output@Safe Title@List", 48, 10},
    };
    for (const auto& c : cases) {
        const Lines l = readList(c.list);
        ASSERT_EQ(l.size(), c.lines) << c.list;
        for (size_t i = 0; i < l.size(); ++i) {
            const auto f = fields(l[i]);
            ASSERT_EQ(f.size(), c.fields) << c.list << ": " << l[i];
            // Lines come in order and count from 1, while the indexes in the messages count from
            // 0.
            EXPECT_EQ(f[0], std::to_string(i + 1)) << c.list;
        }
    }
}

}  // namespace
