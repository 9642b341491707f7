// The video-process rows of key fills, bank buses and aux buses through the parser, the bus and
// bank bytes of every path kind, and the aux bus list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scale.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_vidproc.h"
#include "menus/syspnl/auxbus.h"
#include "menus/syspnl/setupcache.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Covers video-process requests from path to message and back, and the aux bus list the panel
// answers by itself. qlx_convert_busbank_info() turns address, key and arguments into the bus and
// bank bytes that follow the command byte, and echoes are matched to subscribers by the same pair.
// The list tests use another route: a request only marks the list as due, and a later
// read_tallydata() pass puts the lines into the client queue, which client_lines() copies and
// empties.
class SwrVidProc : public SwrQueueTest {
protected:
    // Every line queued for client 0, then the queue emptied.
    std::vector<std::string> client_lines()
    {
        std::vector<std::string> out;
        // The text is built from data and length, so it does not rely on a terminating zero. The
        // copies are made before the queue is emptied.
        for (const SendQueueNode* n = Clientsendqueue[0].head; n; n = n->next)
            out.emplace_back(n->data, (size_t)n->length);
        remove_all_client_sendqueue(0);
        return out;
    }
};

// With num_arg2 at 7 the bank depends on the key: keyid 0, 1, 2, 3 gives 7, 13, 9, 11, so the
// banks do not rise with the key number. Address 0x30 takes the bank from num_arg1, which counts
// aux buses from zero: 47 is bus 48. Addresses without a bus, such as 0x20, and a keyid of 4 are
// refused.
TEST_F(SwrVidProc, BusAndBankFollowThePath)
{
    struct {
        uint8_t ea, keyid;
        uint16_t num_arg1, num_arg2;
        int rc, bus, bank;
    } cases[] = {
        {1, 0, 0, 7, 0, 1, 7},    {2, 1, 0, 7, 0, 2, 13},   {3, 2, 0, 7, 0, 3, 9},
        {0, 3, 0, 7, 0, 0, 11},   {5, 0, 0, 2, 0, 5, 2},    {0x14, 0, 3, 0, 0, 4, 1},
        {0x15, 0, 2, 0, 0, 4, 0}, {0x30, 0, 47, 0, 0, 9, 47}, {0x3F, 0, 5, 5, 0, 7, 0},
        {0x20, 0, 0, 0, -1, 0, 0}, {0x71, 0, 0, 7, -1, 0, 0}, {1, 4, 0, 7, -1, 0, 0},
    };
    for (const auto& c : cases) {
        ClientReqData_t req{};
        req.ea = c.ea;
        req.keyid = c.keyid;
        req.num_arg1 = c.num_arg1;
        req.num_arg2 = c.num_arg2;
        // This message has no host byte, so bus and bank sit at 4 and 5, one place earlier than in
        // a queued message. The 0xEE filler shows whether the converter wrote there.
        uint8_t msg[8] = {3, 4, 0x1E, 0x20, 0xEE, 0xEE, 0, 0};
        EXPECT_EQ(qlx_convert_busbank_info(&req, msg), c.rc) << (int)c.ea;
        if (c.rc == 0) {
            EXPECT_EQ(msg[4], c.bus) << (int)c.ea;
            EXPECT_EQ(msg[5], c.bank) << (int)c.ea;
        } else {
            // A refused request has to leave the bus byte as it was.
            EXPECT_EQ(msg[4], 0xEE) << (int)c.ea;
        }
    }
}

TEST_F(SwrVidProc, EncodersWriteTheVideoProcessBlock)
{
    uint16_t zero = 0;
    // Scaled zero need not be a zero word, so the expected bytes come from the converter with
    // scale number 22.
    ASSERT_GE(scv_asc2para(&zero, "0", 22), 0);
    const uint8_t zh = (uint8_t)(zero >> 8), zl = (uint8_t)zero;
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        // Key 2 of M/E-3: its fill's bank byte 13; the absolute mark in cmd1.
        {"put M/E-3@Key2@Video Process@Video Gain#0", {{1, 3, 6, 0x1E, 0xA8, 3, 13, zh, zl}}},
        {"put M/E-3@Key2@Video Process@Video Gain#diff-2", {{1, 3, 6, 0x1E, 0xA0, 3, 13, 0xFF, 0xFE}}},
        {"get PGM/PST@DSK4@Video Process@Hue Delay", {{1, 3, 4, 0x1E, 0x2C, 0, 11}}},
        {"read M/E-1@Misc@Video Process@Utility3@Black Level", {{1, 3, 4, 0x1E, 0x2B, 1, 4}}},
        {"put M/E-1@Misc@Video Process@Bkgd-B@Video Process#true", {{1, 3, 5, 0x1E, 0x80, 1, 1, 1}}},
        {"put Aux/Mon@Aux Bus@48@Video Process#false", {{1, 3, 5, 0x1E, 0x80, 9, 47, 0}}},
        {"add Aux/Mon@Aux Bus@1@Video Process", {{1, 3, 4, 0x1E, 0x00, 9, 0}}},
        // The five unity levels of aux bus 5.
        {"put Aux/Mon@Aux Bus@5@Unity#true",
         {{1, 3, 6, 0x1E, 0xA8, 9, 4, 0xC0, 0}, {1, 3, 6, 0x1E, 0xA9, 9, 4, 0xC0, 0},
          {1, 3, 6, 0x1E, 0xAA, 9, 4, 0xC0, 0}, {1, 3, 6, 0x1E, 0xAB, 9, 4, 0x10, 0},
          {1, 3, 6, 0x1E, 0xAC, 9, 4, 0x80, 0}}},
        // Refused: no number after "diff", a text the table lacks, unity read, the BOTH form
        // (no video processor of its own), a bus beyond 48.
        {"put M/E-1@Key1@Video Process@Y Gain#diff", {}},
        {"put M/E-1@Key1@Video Process@Video Process#maybe", {}},
        {"get M/E-1@Key1@Video Process@Unity", {}},
        {"put M/E-1 BOTH@Key1@Video Process@Unity#true", {}},
        {"put Aux/Mon@Aux Bus@49@Unity#true", {}},
    };
    // Among the rows, an absolute gain of M/E-3 Key2 uses 0xA8 and a step uses 0xA0, the 0x08 bit
    // being the absolute mark; reads carry that bit too. Unity has no message of its own: it
    // becomes five absolute writes, commands 0xA8 to 0xAC, in that order.
    for (const auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
}

TEST_F(SwrVidProc, AnEchoReachesThePathsOfItsBusAndBankOnly)
{
    EXPECT_EQ(echoed_line("Aux/Mon@Aux Bus@5@Video Process", {1, 3, 5, 0x1E, 0x80, 9, 4, 1}, 0),
              "Aux/Mon@Aux Bus@5@Video Process#true\r\n");
    remove_all_client_sendqueue(0);
    // Bank 7 of bus 1 is Key1's fill of M/E-1, not M/E-2's.
    EXPECT_EQ(echoed_line("M/E-2@Key1@Video Process@Video Process", {1, 3, 5, 0x1E, 0x80, 1, 7, 1}, 1), "");
    // The same message now reaches its subscriber, which shows that the empty result above came
    // from the path and not from a lost message.
    EXPECT_EQ(echoed_line("M/E-1@Key1@Video Process@Video Process", {1, 3, 5, 0x1E, 0x80, 1, 7, 1}, 2),
              "M/E-1@Key1@Video Process@Video Process#true\r\n");
}

TEST_F(SwrVidProc, TheAuxListGivesItsFortyEightLinesOncePerRequest)
{
    ASSERT_EQ(process_client_command("add Aux/Mon@Aux Bus@List", 0), 0);
    // Nothing goes to the switcher for the list; the lines appear only after the next pass.
    EXPECT_TRUE(queued().empty());
    read_tallydata();
    std::vector<std::string> lines = client_lines();
    ASSERT_EQ(lines.size(), 48u);
    EXPECT_EQ(lines[0], "Aux/Mon@Aux Bus@List#1,AUX01,AUX1,--,--,--,--,--\r\n");
    EXPECT_EQ(lines[47], "Aux/Mon@Aux Bus@List#48,AUX48,AUX48,--,--,--,--,--\r\n");
    read_tallydata();
    // The first pass used up the request, so a further pass without a new one sends nothing.
    EXPECT_TRUE(client_lines().empty());
    // A read of the list (another client) makes it due again for its subscribers.
    ASSERT_EQ(process_client_command("read Aux/Mon@Aux Bus@List", 1), 0);
    read_tallydata();
    // Client 1 asked, yet client 0 gets the 48 lines again because its subscription from the first
    // add still stands.
    EXPECT_EQ(client_lines().size(), 48u);
    remove_all_client_sendqueue(1);
}

TEST_F(SwrVidProc, TheAuxNameTableHoldsItsRowsInBusOrder)
{
    EXPECT_EQ(valentry_count(val_auxbussource), AUXBUS_SOURCE_ROWS);
    // The row after the last one ends the table with a null text, so index AUXBUS_SOURCE_ROWS may
    // be read but is not a bus.
    EXPECT_EQ(val_auxbussource[AUXBUS_SOURCE_ROWS].text, nullptr);
    EXPECT_STREQ(val_auxbussource[0].text, "EDPVW");
    // For these rows the index equals the bus number. Further down it does not: row 107 is bus 128
    // and row 123 is bus 107, so a lookup has to compare num and not use the index.
    for (int n = 1; n <= 64; ++n) {
        EXPECT_EQ(val_auxbussource[n].num, n);
        EXPECT_EQ(val_auxbussource[n].text, "AUX" + std::to_string(n));
    }
    EXPECT_STREQ(val_auxbussource[107].text, "ME1 KEY1 FILL");
    EXPECT_EQ(val_auxbussource[107].num, 128);
    EXPECT_STREQ(val_auxbussource[123].text, "ME3 KEY1 FILL");
    EXPECT_EQ(val_auxbussource[123].num, 107);
    EXPECT_STREQ(val_auxbussource[138].text, "CCR2");
    EXPECT_STREQ(val_auxbussource[143].text, "");
    // Every bus number once.
    std::vector<int> seen(144, 0);
    // at() throws for a number above 143 instead of writing past the vector. A count of exactly
    // one for each of the 144 numbers rules out both gaps and duplicates.
    for (int r = 0; r < AUXBUS_SOURCE_ROWS; ++r) ++seen.at(val_auxbussource[r].num);
    for (int b = 0; b < 144; ++b) EXPECT_EQ(seen[b], 1) << b;
}

// Command 10 raises refcount and 11 lowers it, stopping at zero as the repeated 11 shows.
// Sendcount does not fall with it: after two adds and three removes it is still 2. Command 4 is
// refused and changes neither, and 8 clears both. The first row expects 1, so the counters must be
// zero when the test starts.
TEST_F(SwrVidProc, TheListEncoderCountsItsSubscribers)
{
    ClientReqData_t req{};
    struct {
        int cmdid, rc, ref, send;
    } steps[] = {
        {10, 0, 1, 1}, {10, 0, 2, 2}, {2, 0, 2, 2}, {3, 0, 2, 2}, {11, 0, 1, 2},
        {11, 0, 0, 2}, {11, 0, 0, 2}, {4, -1, 0, 2}, {8, 0, 0, 0},
    };
    for (const auto& s : steps) {
        req.cmdid = s.cmdid;
        EXPECT_EQ(sys_enc_auxbus(&req, nullptr), s.rc) << s.cmdid;
        EXPECT_EQ(AuxBus.refcount, s.ref) << s.cmdid;
        EXPECT_EQ(AuxBus.sendcount, s.send) << s.cmdid;
    }
}

}  // namespace
