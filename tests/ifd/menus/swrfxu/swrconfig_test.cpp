// The switcher configuration rows through the parser: the bytes each line writes or reads, the
// value tables chosen by the P/P bank's DSK mode and by the bus, the lines refused, and the
// value a subscriber gets back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sendq.h"
#include "core/subscribe.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/std.h"
#include "menus/swrfxu/swrconfig.h"
#include "menus/syspnl/sysconf.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Every path in these tests starts with this prefix. The trailing @ is part of it, so a test
// appends the row name directly.
const std::string kCfg = "Engineering Setup@Switcher@Config@";

// Tests of single rows. The DSK mode of the P/P bank is not an argument of any line: it is put
// into the mirror with ppConfig() first, and the lines that follow are encoded against it.
class SwrConfigRows : public SwrQueueTest {
protected:
    // The switcher's notice of the P/P bank's M/E configuration (code) into the mirror.
    static void ppConfig(uint8_t code)
    {
        // The third byte counts the bytes after itself (0x20 to the code, so 5). 0x92 is read
        // command 0x12 with the write bit 0x80 set, and the 0 before the code is the P/P bank.
        Bytes m = {1, 3, 5, 0x20, 0x92, 0x0A, 0, code};
        // Zero padding brings the buffer to the full message size; the count byte still says where
        // the message ends.
        m.resize(BRIDGE_MSG_MAX);
        // A failed ASSERT leaves only this helper. The test goes on with the old mode, so later
        // mismatches may follow from this one.
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
    // The cases run in the order given, against whatever mode the mirror holds at the time. An
    // empty message list means that the line must queue nothing.
    void expectLines(const std::vector<std::pair<std::string, std::vector<Bytes>>>& cases)
    {
        for (const auto& c : cases) {
            process_client_command(c.first.c_str(), 0);
            // The queue is taken after each line, so a message sent by mistake is reported against
            // the line that caused it and does not spill into the next case.
            EXPECT_EQ(queued(), c.second) << c.first;
        }
    }
};

TEST_F(SwrConfigRows, MeConfigWritesTheBanksCodeAndReads)
{
    // P/P and PGM/PST are two names of bank 0, and M/E-1 to M/E-3 are banks 1 to 3. The last byte
    // is the code of the text: Standard 0, Multi Program 1, DSK 3, Multi Program 2 4. A read or
    // get drops that byte and the write bit, so the count falls from 5 to 4 and 0x92 becomes 0x12.
    // Texts match by case, and a bare number is not taken as a code.
    expectLines({
        {"put " + kCfg + "M/E Config@P/P#DSK", {{1, 3, 5, 0x20, 0x92, 0x0A, 0, 3}}},
        {"put " + kCfg + "M/E Config@PGM/PST#Standard", {{1, 3, 5, 0x20, 0x92, 0x0A, 0, 0}}},
        {"put " + kCfg + "M/E Config@M/E-1#Multi Program", {{1, 3, 5, 0x20, 0x92, 0x0A, 1, 1}}},
        {"put " + kCfg + "M/E Config@M/E-2#Multi Program 2", {{1, 3, 5, 0x20, 0x92, 0x0A, 2, 4}}},
        {"put " + kCfg + "M/E Config@M/E-3#DSK", {{1, 3, 5, 0x20, 0x92, 0x0A, 3, 3}}},
        {"read " + kCfg + "M/E Config@M/E-3", {{1, 3, 4, 0x20, 0x12, 0x0A, 3}}},
        {"get " + kCfg + "M/E Config@P/P", {{1, 3, 4, 0x20, 0x12, 0x0A, 0}}},
        // texts outside the table, and banks that do not exist
        {"put " + kCfg + "M/E Config@M/E-1#dsk", {}},
        {"put " + kCfg + "M/E Config@M/E-1#", {}},
        {"put " + kCfg + "M/E Config@M/E-1#2", {}},
        {"put " + kCfg + "M/E Config@M/E-4#DSK", {}},
        {"put " + kCfg + "M/E Config#DSK", {}},
    });
}

TEST_F(SwrConfigRows, MeOutputAssignWritesBankAndOutput)
{
    // The data bytes are bank, output and code. Outputs count from 0 in the message, so Out6 goes
    // out as 5 and the row ends there: Out0 and Out7 are refused. The code is the place of the
    // text in the table, for example SUB CLEAN 20 and N/A 11.
    expectLines({
        {"put " + kCfg + "M/E Output Assign@M/E-1@Out1#PGM1", {{1, 3, 6, 0x20, 0x92, 0x0B, 1, 0, 0}}},
        {"put " + kCfg + "M/E Output Assign@P/P@Out6#SUB CLEAN", {{1, 3, 6, 0x20, 0x92, 0x0B, 0, 5, 20}}},
        {"put " + kCfg + "M/E Output Assign@PGM/PST@Out3#N/A", {{1, 3, 6, 0x20, 0x92, 0x0B, 0, 2, 11}}},
        {"put " + kCfg + "M/E Output Assign@M/E-3@Out5#reserved", {{1, 3, 6, 0x20, 0x92, 0x0B, 3, 4, 9}}},
        {"read " + kCfg + "M/E Output Assign@M/E-2@Out4", {{1, 3, 5, 0x20, 0x12, 0x0B, 2, 3}}},
        {"put " + kCfg + "M/E Output Assign@M/E-2@Out7#PGM1", {}},
        {"put " + kCfg + "M/E Output Assign@M/E-2@Out0#PGM1", {}},
        {"put " + kCfg + "M/E Output Assign@M/E-2@Out1#PGM7", {}},
    });
}

TEST_F(SwrConfigRows, SideFlagsAspectWritesOneSourceAndReadsAll)
{
    const std::string a = kCfg + "Side Flags@Aspect";
    // After the 0 come the source, the number of sources (1) and the flag. 16:9 gives flag 0,
    // while 4:3 and also 16:10 give 1, so a text other than 16:9 is not refused here. The read
    // names no source: it asks for 0x80 (128) sources starting at 1, which is also the range a put
    // accepts.
    expectLines({
        {"put " + a + "#12,16:9", {{1, 3, 7, 0x20, 0x92, 0x15, 0, 12, 1, 0}}},
        {"put " + a + "#12,4:3", {{1, 3, 7, 0x20, 0x92, 0x15, 0, 12, 1, 1}}},
        {"set " + a + "#128,16:10", {{1, 3, 7, 0x20, 0x92, 0x15, 0, 128, 1, 1}}},
        {"read " + a, {{1, 3, 6, 0x20, 0x12, 0x15, 0, 1, 0x80}}},
        // sources the switcher does not keep, values without their source
        {"put " + a + "#0,16:9", {}},
        {"put " + a + "#129,16:9", {}},
        {"put " + a + "#x,16:9", {}},
        {"put " + a + "#16:9", {}},
        {"put " + a + "#,4:3", {}},
    });
}

// The width item has two command bytes, 0x16 and 0x1E, which differ by the mark 0x08. Reads and
// absolute writes must carry the mark, relative steps must not.
TEST_F(SwrConfigRows, SideFlagsWidthReadsWithTheAbsoluteMark)
{
    // The bank may be left out of the path, in which case the message carries bank 0, as it does
    // for P/P. The sides are sent as Left 1, Right 2 and All 4.
    const std::string w = kCfg + "Side Flags@Width@";
    const struct {
        std::string line;
        std::vector<uint8_t> head;  // message up to the address bytes
    } cases[] = {
        {"read " + w + "Left", {1, 3, 5, 0x20, 0x12, 0x1E, 0, 1}},
        {"read " + w + "All", {1, 3, 5, 0x20, 0x12, 0x1E, 0, 4}},
        {"read " + w + "M/E2@Right", {1, 3, 5, 0x20, 0x12, 0x1E, 2, 2}},
        {"read " + w + "P/P@All", {1, 3, 5, 0x20, 0x12, 0x1E, 0, 4}},
    };
    for (const auto& c : cases) {
        process_client_command(c.line.c_str(), 0);
        EXPECT_EQ(queued(), (std::vector<Bytes>{c.head})) << c.line;
    }
    // An absolute put carries the mark (0x1E). Its count of 7 plus the three leading bytes makes
    // 10, so two value bytes follow the eight compared here; their contents are left unchecked.
    process_client_command(("put " + w + "M/E1@Left#10").c_str(), 0);
    const std::vector<Bytes> put = queued();
    // This has to be an ASSERT, since the next lines index the first message.
    ASSERT_EQ(put.size(), 1u);
    EXPECT_EQ(Bytes(put[0].begin(), put[0].begin() + 8), (Bytes{1, 3, 7, 0x20, 0x92, 0x1E, 1, 1}));
    EXPECT_EQ(put[0].size(), 10u);
    // A panel knob's relative step leaves the absolute mark clear: the switcher adds it to the
    // width (written as absolute, a step of 5 set the width to the bottom of its range).
    for (const auto& step : {std::pair<const char*, Bytes>{"diff5", {0, 5}}, {"diff-3", {0xFF, 0xFD}}}) {
        process_client_command(("put " + w + "M/E1@Left#" + step.first).c_str(), 0);
        const std::vector<Bytes> rel = queued();
        ASSERT_EQ(rel.size(), 1u) << step.first;
        // The step follows as a signed 16-bit number, high byte first: diff5 is 0x0005 and diff-3
        // is 0xFFFD, hence the bytes 0xFF, 0xFD.
        Bytes want{1, 3, 7, 0x20, 0x92, 0x16, 1, 1};
        want.insert(want.end(), step.second.begin(), step.second.end());
        EXPECT_EQ(rel[0], want) << step.first;
    }
    // An unknown bank or side must stop the line altogether and must not fall back to bank 0 or to
    // another side.
    for (const char* bad : {"put Engineering Setup@Switcher@Config@Side Flags@Width@M/E4@Left#10",
                            "put Engineering Setup@Switcher@Config@Side Flags@Width@M/E1@Top#10"}) {
        process_client_command(bad, 0);
        EXPECT_TRUE(queued().empty()) << bad;
    }
}

// The assign verb writes without a value: the aspect with its read data, the width on the item
// without the absolute mark.
TEST_F(SwrConfigRows, SideFlagsAssignSetsTheWriteBit)
{
    // The encoders are called directly with a hand-made row and request, because the assign verb
    // is what is under test and not the parsing of a path.
    const struct {
        CmdEncFunc enc;
        uint16_t cmd2;
        Bytes tail;  // from the effect address on
    } cases[] = {
        {qlx_enc_sideflags_aspect, 0x15, {0x20, 0x92, 0x15, 0, 1, 0x80}},
        {qlx_enc_sideflags_width, 0x16, {0x20, 0x92, 0x16, 3, 1}},
    };
    for (const auto& c : cases) {
        CmdArg_t row{};
        row.name = "x";
        // The row holds the read command. The expected 0x92 therefore shows that the encoder
        // itself added the write bit for CMD_ASSIGN.
        row.cmd1 = 0x12;
        row.cmd2 = c.cmd2;
        row.dec = qlx_dec_short_std;
        ClientReqData_t req{};
        req.cmdargp = &row;
        req.cmdid = CMD_ASSIGN;
        // Only the width uses these two arguments, as bank 3 and side 1. The aspect message keeps
        // the fixed 0, 1, 0x80 of its read whatever they hold.
        req.num_arg1 = 3;
        req.num_arg2 = 1;
        CmdData_t* out = nullptr;
        EXPECT_EQ(c.enc(&req, &out), 0) << c.cmd2;
        // Guards the reads through the pointer below if the encoder returned no message.
        ASSERT_NE(out, nullptr);
        // The length covers the whole message, so the comparison skips the first three bytes
        // (host, second byte and count) and runs to the end.
        EXPECT_EQ(Bytes(out->data + 3, out->data + out->length), c.tail) << c.cmd2;
        // The message belongs to the caller once the encoder has returned it.
        cmddata_free(out);
    }
}

// The same text can be valid or refused depending on the mode in the mirror, so each group of
// lines below is preceded by a ppConfig(). The mode affects bank 0 only.
TEST_F(SwrConfigRows, BackgroundTablesFollowTheDskModeOfTheProgramBank)
{
    const std::string pp = "put " + kCfg + "PGM Config@Bkgd@P/P PGM1#";
    const std::string dsk = "put " + kCfg + "K-PVW Config@Bkgd@DSK K-PVW2#";
    const std::string me1 = "put " + kCfg + "PGM Config@Bkgd@M/E-1 PGM1#";
    // Bank 0 and bus 0 (PGM1), with the value byte still missing; the count of 6 already includes
    // it.
    const Bytes ppHead = {1, 3, 6, 0x20, 0x92, 0x0C, 0, 0};
    // Takes the bytes by value, so ppHead stays unchanged and can serve several cases.
    auto with = [](Bytes b, uint8_t v) {
        b.push_back(v);
        return b;
    };
    // Not in DSK mode: the bus table of the banks.
    ppConfig(0);
    // In the bank table BkgdA is code 0 and Sub Clean is 5. Bkgd3 belongs to the DSK table alone
    // and is refused here.
    expectLines({
        {pp + "BkgdA", {with(ppHead, 0)}},
        {pp + "Sub Clean", {with(ppHead, 5)}},
        {pp + "Bkgd3", {}},
        {me1 + "BkgdA", {{1, 3, 6, 0x20, 0x92, 0x0C, 1, 0, 0}}},
    });
    // Code 3 is DSK. From here on bank 0 takes Bkgd1 and up, numbered from 0 (Bkgd3 is 2, Bkgd4 is
    // 3), and BkgdA is no longer accepted for it.
    ppConfig(3);
    expectLines({
        {pp + "Bkgd3", {with(ppHead, 2)}},
        {pp + "BkgdA", {}},
        {dsk + "Bkgd4", {{1, 3, 6, 0x20, 0x92, 0x0C, 0, 7, 3}}},
        // the M/E banks keep their table
        {me1 + "BkgdA", {{1, 3, 6, 0x20, 0x92, 0x0C, 1, 0, 0}}},
        {me1 + "Bkgd1", {}},
        {"put " + kCfg + "PGM Config@Bkgd@M/E-2 PGM6#Utility3", {{1, 3, 6, 0x20, 0x92, 0x0C, 2, 14, 6}}},
        {"put " + kCfg + "K-PVW Config@Bkgd@P/P K-PVW3#Clean", {}},  // bank 0 in DSK mode
        {"put " + kCfg + "K-PVW Config@Bkgd@M/E-3 K-PVW3#Clean", {{1, 3, 6, 0x20, 0x92, 0x0C, 3, 8, 4}}},
        // the key table's spelling is no background bus
        {"put " + kCfg + "PGM Config@Bkgd@P/P-3 K-PVW3#Bkgd1", {}},
    });
}

TEST_F(SwrConfigRows, KeySetupsTakeTheKeyPreviewTableOnKeyPreviewBuses)
{
    // The data bytes are bank, bus, key and code. The bus decides the table, not the menu: K-PVW1
    // under PGM Config takes Link (2), while PGM5 under K-PVW Config takes Disable (0). Bus
    // numbers do not run on from one group to the other: PGM1 is 0, K-PVW1 is 6 and PGM5 is 13.
    // Unlike the bus, the key goes out as written, so Key4 is 4.
    expectLines({
        {"put " + kCfg + "PGM Config@Key1@M/E-1 K-PVW1#Link", {{1, 3, 7, 0x20, 0x92, 0x0D, 1, 6, 1, 2}}},
        {"put " + kCfg + "PGM Config@Key1@M/E-1 PGM1#Link", {}},
        {"put " + kCfg + "PGM Config@Key1@M/E-1 PGM1#Enable", {{1, 3, 7, 0x20, 0x92, 0x0D, 1, 0, 1, 1}}},
        {"put " + kCfg + "K-PVW Config@Key4@P/P-3 K-PVW3#Off", {{1, 3, 7, 0x20, 0x92, 0x0D, 0, 8, 4, 0}}},
        {"put " + kCfg + "K-PVW Config@Key2@DSK PGM5#Disable", {{1, 3, 7, 0x20, 0x92, 0x0D, 0, 13, 2, 0}}},
        {"put " + kCfg + "PGM Config@Key3@M/E-2 K-PVW3#Enable", {}},
        {"read " + kCfg + "PGM Config@Key2@M/E-3 PGM4", {{1, 3, 6, 0x20, 0x12, 0x0D, 3, 3, 2}}},
        {"put " + kCfg + "PGM Config@Key5@M/E-1 PGM1#Enable", {}},
        {"put " + kCfg + "PGM Config@Key1@P/P K-PVW3#On", {}},  // the background table's spelling
        // key preview modes: the K-PVW buses only
        {"put " + kCfg + "K-PVW Config@Mode@M/E-2 K-PVW1#Key", {{1, 3, 6, 0x20, 0x92, 0x0E, 2, 6, 1}}},
        {"put " + kCfg + "K-PVW Config@Mode@DSK K-PVW3#Video", {{1, 3, 6, 0x20, 0x92, 0x0E, 0, 8, 0}}},
        {"put " + kCfg + "K-PVW Config@Mode@P/P-3 K-PVW3#Video", {{1, 3, 6, 0x20, 0x92, 0x0E, 0, 8, 0}}},
        {"put " + kCfg + "K-PVW Config@Mode@M/E-2 PGM1#Key", {}},
        {"put " + kCfg + "K-PVW Config@Mode@M/E-2 K-PVW1#On", {}},
    });
}

TEST_F(SwrConfigRows, SubscribersGetTheSwitchersValues)
{
    // Each echo has the form of a write message, and the row must turn its last byte back into
    // text. For example 1, 1, 7 under 0x0B is M/E-1, second output, code 7, which reads K-PVW2.
    const struct {
        std::string path;
        Bytes echo;
        std::string line;
    } cases[] = {
        {kCfg + "M/E Config@M/E-2", {1, 3, 5, 0x20, 0x92, 0x0A, 2, 4}, kCfg + "M/E Config@M/E-2#Multi Program 2\r\n"},
        {kCfg + "M/E Config@P/P", {1, 3, 5, 0x20, 0x92, 0x0A, 0, 3}, kCfg + "M/E Config@P/P#DSK\r\n"},
        {kCfg + "M/E Output Assign@M/E-1@Out2", {1, 3, 6, 0x20, 0x92, 0x0B, 1, 1, 7},
         kCfg + "M/E Output Assign@M/E-1@Out2#K-PVW2\r\n"},
        {kCfg + "K-PVW Config@Mode@M/E-3 K-PVW2", {1, 3, 6, 0x20, 0x92, 0x0E, 3, 7, 1},
         kCfg + "K-PVW Config@Mode@M/E-3 K-PVW2#Key\r\n"},
        {kCfg + "PGM Config@Key3@M/E-1 PGM2", {1, 3, 7, 0x20, 0x92, 0x0D, 1, 1, 3, 1},
         kCfg + "PGM Config@Key3@M/E-1 PGM2#Enable\r\n"},
    };
    // Each case has a client number of its own, which keeps its line apart from those of the cases
    // before.
    int cid = 1;
    for (const auto& c : cases)
        EXPECT_EQ(echoed_line(c.path, c.echo, cid++), c.line) << c.path;
}

// ---------------------------------------------------------------- lists

class SwrConfigLists : public SwrConfigRows {
protected:
    // GoogleTest runs only the most derived SetUp(), so the base version has to be called here. It
    // goes first, and the switcher set-up and the target are then laid over its state.
    void SetUp() override
    {
        SwrConfigRows::SetUp();
        two_switchers(true, false);
        SetupTarget = 1;
    }
    // The switcher's notice of one item (write bit set) into the mirror.
    static void notice(Bytes m)
    {
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
    // The lines client 1 got in a tally pass, without their line ends.
    static std::vector<std::string> pass()
    {
        read_tallydata();
        std::vector<std::string> out;
        std::string all;
        // A node's text is taken by its length and joined to the others before splitting, so it
        // makes no difference how the lines are spread over the nodes.
        for (const SendQueueNode* n = Clientsendqueue[1].head; n; n = n->next) all += std::string(n->data, (size_t)n->length);
        // Empties the queue, so that the next pass() returns only what that pass produced.
        remove_all_client_sendqueue(1);
        for (size_t at = 0; at < all.size();) {
            // Without a further line end the result is npos. substr() then takes the rest of the
            // text, and the loop ends on the size.
            const size_t end = all.find("\r\n", at);
            out.push_back(all.substr(at, end - at));
            at = end == std::string::npos ? all.size() : end + 2;
        }
        return out;
    }
};

TEST_F(SwrConfigLists, TheListsReadEveryItemOfTheirBanksAndBuses)
{
    // The counts follow from four banks. Output Assign has 4 x 6 outputs = 24. PGM has 4 x 4 buses
    // x (background + 4 keys) = 80. K-PVW has 4 x 2 buses x (mode + background + 4 keys) = 48. The
    // first and last messages pin both ends of each sweep.
    const struct {
        std::string path;
        size_t reads;
        Bytes first, last;
    } cases[] = {
        {"M/E Output Assign@List", 24, {1, 3, 5, 0x20, 0x12, 0x0B, 0, 0}, {1, 3, 5, 0x20, 0x12, 0x0B, 3, 5}},
        {"PGM Config@List", 80, {1, 3, 5, 0x20, 0x12, 0x0C, 0, 0}, {1, 3, 6, 0x20, 0x12, 0x0D, 3, 3, 4}},
        {"K-PVW Config@List", 48, {1, 3, 5, 0x20, 0x12, 0x0E, 0, 6}, {1, 3, 6, 0x20, 0x12, 0x0D, 3, 7, 4}},
    };
    for (const auto& c : cases) {
        process_client_command(("read " + kCfg + c.path).c_str(), 1);
        const std::vector<Bytes> sent = queued();
        // A wrong count stops the test here, before front() and back() are called on what may be
        // an empty vector.
        ASSERT_EQ(sent.size(), c.reads) << c.path;
        EXPECT_EQ(sent.front(), c.first) << c.path;
        EXPECT_EQ(sent.back(), c.last) << c.path;
        // Lists are read; they take no value.
        EXPECT_NE(process_client_command(("put " + kCfg + c.path + "#x").c_str(), 1), 0) << c.path;
        EXPECT_TRUE(queued().empty()) << c.path;
    }
}

TEST_F(SwrConfigLists, ALineGoesForEachBankOrOutputWithANewItem)
{
    ASSERT_EQ(process_client_command(("add " + kCfg + "M/E Output Assign@List").c_str(), 1), 0);
    // Drops whatever the subscription queued. The pass after it takes the first lines of the list,
    // so that later passes show only what the notices cause.
    queued();
    pass();
    notice({1, 3, 6, 0x20, 0x92, 0x0B, 1, 0, 0});   // M/E-1 Out1 PGM1
    notice({1, 3, 6, 0x20, 0x92, 0x0B, 1, 3, 11});  // Out4 N/A
    notice({1, 3, 6, 0x20, 0x92, 0x0B, 0, 5, 20});  // P/P Out6 SUB CLEAN
    // Items the switcher has not reported read as code 0 (PGM1, Disable, BkgdA, Off).
    EXPECT_EQ(pass(), (std::vector<std::string>{kCfg + "M/E Output Assign@List#P/P,PGM1,PGM1,PGM1,PGM1,PGM1,SUB CLEAN",
                                                kCfg + "M/E Output Assign@List#M/E-1,PGM1,PGM1,PGM1,N/A,PGM1,PGM1"}));
    // Sending a line uses up its report; a further pass has nothing left to send.
    EXPECT_TRUE(pass().empty());
}

TEST_F(SwrConfigLists, TheProgramBankIsNamedDskInDskMode)
{
    ASSERT_EQ(process_client_command(("add " + kCfg + "PGM Config@List").c_str(), 1), 0);
    ASSERT_EQ(process_client_command(("add " + kCfg + "K-PVW Config@List").c_str(), 1), 0);
    queued();
    pass();
    // Bus 1 is PGM2. This item and the key below belong to the same bank and bus and so share one
    // line.
    notice({1, 3, 6, 0x20, 0x92, 0x0C, 0, 1, 5});     // P/P PGM2 background Sub Clean
    notice({1, 3, 7, 0x20, 0x92, 0x0D, 0, 1, 2, 1});  // its Key2 Enable
    notice({1, 3, 6, 0x20, 0x92, 0x0E, 2, 7, 1});     // M/E-2 K-PVW2 mode Key
    // A PGM line holds the background and Key1 to Key4, and a K-PVW line has the mode in front of
    // those. The unreported keys show the word for code 0 of their own table: Disable on program
    // buses, Off on key preview buses.
    EXPECT_EQ(pass(), (std::vector<std::string>{kCfg + "PGM Config@List#P/P PGM2,Sub Clean,Disable,Enable,Disable,Disable",
                                                kCfg + "K-PVW Config@List#M/E-2 K-PVW2,Key,BkgdA,Off,Off,Off,Off"}));
    ppConfig(3);
    notice({1, 3, 6, 0x20, 0x92, 0x0C, 0, 1, 3});  // Bkgd4 in DSK mode
    // Code 3 is now read from the DSK table. Key2 is still Enable although only the background was
    // reported again, because the line is built from everything the mirror holds.
    EXPECT_EQ(pass(), (std::vector<std::string>{kCfg + "PGM Config@List#DSK PGM2,Bkgd4,Disable,Enable,Disable,Disable"}));
    // Items the lists do not hold: a fifth program output, key preview 3, key 5.
    notice({1, 3, 6, 0x20, 0x92, 0x0C, 1, 13, 4});
    // Bus 8 is K-PVW3, while the K-PVW list ends at bus 7.
    notice({1, 3, 6, 0x20, 0x92, 0x0E, 1, 8, 1});
    EXPECT_TRUE(pass().empty());
}

// A list is decoded only in the pass after one of its items was reported: the quiet passes
// around the report call no decoder, and the report still gives its bank's line.
TEST_F(SwrConfigLists, QuietListsAreNotDecoded)
{
    // The cases use different banks and buses, so what an earlier case left in the mirror does not
    // show up in a later line.
    const struct {
        std::string path;
        Bytes notice;
        std::string line;
    } cases[] = {
        {"M/E Output Assign@List", {1, 3, 6, 0x20, 0x92, 0x0B, 2, 1, 11}, "M/E-2,PGM1,N/A,PGM1,PGM1,PGM1,PGM1"},
        {"PGM Config@List", {1, 3, 7, 0x20, 0x92, 0x0D, 3, 2, 4, 1}, "M/E-3 PGM3,BkgdA,Disable,Disable,Disable,Enable"},
        {"K-PVW Config@List", {1, 3, 6, 0x20, 0x92, 0x0E, 1, 6, 1}, "M/E-1 K-PVW1,Key,BkgdA,Off,Off,Off,Off"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(process_client_command(("add " + kCfg + c.path).c_str(), 1), 0) << c.path;
        queued();
        pass();
        // The second round reports the very same value and must give the line again: a report
        // makes the line due, not a change of value.
        for (int round = 0; round < 2; ++round) {
            // The counter is compared with its own earlier reading, so its absolute value does not
            // matter.
            uint64_t calls = tally_decoder_calls();
            EXPECT_TRUE(pass().empty()) << c.path;
            EXPECT_EQ(tally_decoder_calls(), calls) << c.path;
            notice(c.notice);
            EXPECT_EQ(pass(), std::vector<std::string>{kCfg + c.path + "#" + c.line}) << c.path;
            // Has to be read again, since the pass with the report did call a decoder.
            calls = tally_decoder_calls();
            EXPECT_TRUE(pass().empty()) << c.path;
            EXPECT_EQ(tally_decoder_calls(), calls) << c.path;
        }
        // Ends the subscription, so that this list cannot add lines or decoder calls to the next
        // case.
        ASSERT_EQ(process_client_command(("remove " + kCfg + c.path).c_str(), 1), 0) << c.path;
        queued();
    }
}

TEST_F(SwrConfigLists, SideFlagsAspectSendsALineForEachSourceReported)
{
    const std::string a = kCfg + "Side Flags@Aspect";
    ASSERT_EQ(process_client_command(("add " + a).c_str(), 1), 0);
    queued();
    pass();
    notice({1, 3, 7, 0x20, 0x92, 0x15, 0, 12, 1, 1});
    notice({1, 3, 7, 0x20, 0x92, 0x15, 0, 128, 1, 0});
    // This row sends one line for each source and not one for the whole list: flag 1 gives 4:3 and
    // flag 0 gives 16:9.
    EXPECT_EQ(pass(), (std::vector<std::string>{a + "#12,4:3", a + "#128,16:9"}));
    EXPECT_TRUE(pass().empty());
    // Several sources in one report.
    notice({1, 3, 9, 0x20, 0x92, 0x15, 0, 3, 3, 0, 1, 0});
    // The report starts at source 3 and holds 3 flags (0, 1, 0), which fall to sources 3, 4 and 5
    // in turn.
    EXPECT_EQ(pass(), (std::vector<std::string>{a + "#3,16:9", a + "#4,4:3", a + "#5,16:9"}));
}

TEST_F(SwrConfigLists, WithoutTheConnectionRecordTheListsAreRefused)
{
    // Takes back what the set-up put in place. The read must then fail as a whole, with no part of
    // the sweep queued.
    SysConfCount = 0;
    EXPECT_NE(process_client_command(("read " + kCfg + "M/E Output Assign@List").c_str(), 1), 0);
    EXPECT_TRUE(queued().empty());
}

}  // namespace
