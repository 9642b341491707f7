// Copy/swap, port enables, keyer defaults, default recall, crosspoint assign, all delete and
// auto load through the parser: the switcher messages each line queues and what it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/swr_mirror.h"
#include "core/subscribe.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_copyswap.h"
#include "menus/swr/std.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Drives menu lines and a few direct encoder calls, then compares the messages left in the
// switcher queue byte for byte, order included. In an expected message the first byte is the host
// and the third counts the bytes after it: {1, 3, 3, 0x20, 0x83, 0xFF} carries three. An empty
// list means the line must be refused without queueing anything. The auto load bitmaps and the
// connection record are globals that outlive a test, so the fixture clears the bitmaps before and
// after each test and drops the record afterwards.
class SwrCopySwapRows : public SwrQueueTest {
protected:
    // The base fixture is set up first; the bitmaps are then zeroed so that exact comparisons such
    // as 1u << 5 see only the clients this test adds.
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        clear_autoload();
    }
    // Undoes what record() and the add lines changed before the base fixture is torn down. A
    // record left behind would make the "without a connection record" part of the auto load test
    // depend on test order.
    void TearDown() override
    {
        clear_autoload();
        SysConfCount = 0;
        gPnlOwnHostId = 0;
        SwrQueueTest::TearDown();
    }
    static void clear_autoload()
    {
        AutoLoadExist_SWR1_cid = AutoLoadExist_SWR2_cid = 0;
        AutoLoadStart_SWR1_cid = AutoLoadStart_SWR2_cid = 0;
    }
    // This panel's connection record names the switchers given (single mode: host 1 routing).
    void record(bool swr1, bool swr2)
    {
        // The host id and conn_id must be equal (9 here) for entry 0 to count as this panel's own
        // record. A zero in host_id marks a switcher the panel does not have, so record(true,
        // false) stores {1, 0}.
        gPnlOwnHostId = 9;
        SysConfCount = 1;
        SysConf[0].conn_id = 9;
        SysConf[0].host_id[0] = swr1 ? 1 : 0;
        SysConf[0].host_id[1] = swr2 ? 2 : 0;
    }
    void write_item(Bytes msg)
    {
        // The call gets a bare pointer and no length, so the short message is padded with zeros to
        // the full buffer size before it is handed over.
        msg.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, msg.data()), 0);
    }
    void expect_lines(const std::vector<std::pair<std::string, std::vector<Bytes>>>& cases)
    {
        // queued() is read after every line and hands over only what that line produced, so one
        // case cannot leak into the next.
        for (const auto& [line, sent] : cases) {
            process_client_command(line.c_str(), 0);
            EXPECT_EQ(queued(), sent) << line;
        }
    }
};

// The first number picks the operation and Swap sends it plus one: 2 goes out as 2 for Copy and 3
// for Swap. The operation also decides which operands travel: 2 with 1,2,3,4,5,6 sends 1, 2, 4, 5,
// operation 0 with 7,8,9,10 sends 7 and 10, and Swap 8 sends all six. Operands left out become
// zero, as in 13,1. Undo ignores its value and sends 0xFF. Accepted numbers are not one unbroken
// range, since 10 is refused while 13 is taken.
TEST_F(SwrCopySwapRows, CopySwapUndo)
{
    expect_lines({
        {"put Copy Swap@Copy#2,1,2,3,4,5,6", {{1, 3, 7, 0x20, 0x83, 2, 1, 2, 4, 5}}},
        {"put Copy Swap@Swap#2,1,2,3,4,5,6", {{1, 3, 7, 0x20, 0x83, 3, 1, 2, 4, 5}}},
        {"put Copy Swap@Undo#2,1,2,3,4,5,6", {{1, 3, 3, 0x20, 0x83, 0xFF}}},
        {"put Copy/Swap@Copy#0,7,8,9,10", {{1, 3, 5, 0x20, 0x83, 0, 7, 10}}},
        {"put Copy/Swap@Swap#8,1,2,3,4,5,6", {{1, 3, 9, 0x20, 0x83, 9, 1, 2, 3, 4, 5, 6}}},
        {"put Copy Swap@Copy#13,1", {{1, 3, 7, 0x20, 0x83, 13, 1, 0, 0, 0}}},
        // operations the switcher does not have
        {"put Copy Swap@Copy#10,1,2,3,4,5,6", {}},
        {"put Copy Swap@Swap#10,1,2,3,4,5,6", {}},
        {"put Copy Swap@Copy#14", {}},
        {"put Copy Swap@Copy#-2", {}},
        {"get Copy Swap@Copy", {}},
        {"default Copy Swap@Copy", {}},
    });
}

// A bare bank sends a bit mask, 1 << bank, so M/E-1 gives 0x02 and M/E-3 SUB gives 0x80. A block
// inside a bank sends the bank number plus one and an item number instead: M/E-2 Key3 is bank 2,
// sent as 3, and item 18 + 2 = 20. Color Bkgd without a number recalls the same block as Color
// Bkgd1.
TEST_F(SwrCopySwapRows, DefaultRecallOfEveryBlock)
{
    expect_lines({
        {"default M/E-2@Key3", {{1, 3, 5, 0x20, 0x84, 3, 3, 20}}},
        {"default M/E-1", {{1, 3, 4, 0x20, 0x84, 0x20, 0x02}}},
        {"default M/E-3 SUB", {{1, 3, 4, 0x20, 0x84, 0x20, 0x80}}},
        // the BOTH forms have no bit of their own
        {"default PGM/PST BOTH", {{1, 3, 4, 0x20, 0x84, 0x20, 0x00}}},
        {"default M/E-3 BOTH", {{1, 3, 4, 0x20, 0x84, 0x20, 0x00}}},
        {"default PGM/PST@DSK2", {{1, 3, 5, 0x20, 0x84, 3, 1, 19}}},
        {"default P/P@Key4", {{1, 3, 5, 0x20, 0x84, 3, 1, 21}}},
        {"default M/E-1 SUB@Key1", {{1, 3, 5, 0x20, 0x84, 3, 6, 18}}},
        {"default M/E-2 BOTH@Key2", {{1, 3, 5, 0x20, 0x84, 3, 0x73, 19}}},
        {"default M/E-3 SUB@Wipe", {{1, 3, 5, 0x20, 0x84, 5, 8, 26}}},
        {"default M/E-1@FXU Wipe", {{1, 3, 5, 0x20, 0x84, 7, 2, 26}}},
        {"default M/E-2@Status", {{1, 3, 5, 0x20, 0x84, 15, 3, 26}}},
        {"default PGM/PST@Misc", {{1, 3, 5, 0x20, 0x84, 15, 1, 26}}},
        {"default Color Bkgd", {{1, 3, 5, 0x20, 0x84, 9, 5, 106}}},
        {"default Color Bkgd@Color Bkgd1", {{1, 3, 5, 0x20, 0x84, 9, 5, 106}}},
        {"default Color Bkgd@Color Bkgd2", {{1, 3, 5, 0x20, 0x84, 9, 5, 107}}},
        {"default CCR@CCR1", {{1, 3, 5, 0x20, 0x84, 13, 5, 104}}},
        {"default CCR@CCR2", {{1, 3, 5, 0x20, 0x84, 13, 5, 105}}},
        // only "default" recalls
        {"put M/E-2@Key3#true", {}},
        {"put M/E-1#1", {}},
    });
}

// Every bank form, each of its keys (and program/preset's downstream keys) and pages recalls
// its own block: one message, the bank's bit or number and the block's kind.
TEST_F(SwrCopySwapRows, DefaultRecallOnEveryBankFormAndBlock)
{
    // The second value is the bank's effect address: 0 to 3 for the main banks, plus 4 for SUB,
    // and 0x70 plus the main number for BOTH. P/P is a second name for PGM/PST.
    const std::pair<std::string, int> banks[] = {
        {"PGM/PST", 0},        {"P/P", 0},           {"M/E-1", 1},         {"M/E-2", 2},
        {"M/E-3", 3},          {"PGM/PST SUB", 4},   {"M/E-1 SUB", 5},     {"M/E-2 SUB", 6},
        {"M/E-3 SUB", 7},      {"PGM/PST BOTH", 0x70}, {"M/E-1 BOTH", 0x71}, {"M/E-2 BOTH", 0x72},
        {"M/E-3 BOTH", 0x73},
    };
    for (const auto& [bank, ea] : banks) {
        // Blocks name their bank counting from one, and this holds for the BOTH forms too: 0x73 is
        // sent as 0x74.
        const uint8_t next = (uint8_t)(ea + 1);
        // The ea < 8 test keeps the shift inside one byte. For a BOTH address such as 0x70,
        // shifting by that amount would be undefined in C++, and the expected mask is zero.
        std::vector<std::pair<std::string, std::vector<Bytes>>> cases = {
            {"default " + bank, {{1, 3, 4, 0x20, 0x84, 0x20, (uint8_t)(ea < 8 ? 1 << ea : 0)}}},
            {"default " + bank + "@Wipe", {{1, 3, 5, 0x20, 0x84, 5, next, 26}}},
            {"default " + bank + "@FXU Wipe", {{1, 3, 5, 0x20, 0x84, 7, next, 26}}},
            {"default " + bank + "@Status", {{1, 3, 5, 0x20, 0x84, 15, next, 26}}},
            {"default " + bank + "@Misc", {{1, 3, 5, 0x20, 0x84, 15, next, 26}}},
        };
        // The low two bits give the main bank, so 0, 4 and 0x70 all count as program/preset, while
        // 0x71 gives 1 and does not.
        const bool pgm = (ea & 3) == 0;
        for (uint8_t k = 0; k < 4; ++k) {
            const std::string n = std::to_string(k + 1);
            cases.push_back({"default " + bank + "@Key" + n, {{1, 3, 5, 0x20, 0x84, 3, next, (uint8_t)(18 + k)}}});
            // On program/preset, DSKn recalls the same item as Keyn, for example 19 for both DSK2
            // and Key2. On other banks the DSK path must queue nothing.
            cases.push_back({"default " + bank + "@DSK" + n,
                             pgm ? std::vector<Bytes>{{1, 3, 5, 0x20, 0x84, 3, next, (uint8_t)(18 + k)}}
                                 : std::vector<Bytes>{}});
        }
        expect_lines(cases);
    }
}

// The encoder is called directly with a hand-made row, which lets a block kind be paired with an
// effect address of the test's choosing. Kind 9 goes with addresses 0 and 1, so 2, 3, 6 and even
// the corrector's own 0x16 must give -1.
TEST_F(SwrCopySwapRows, DefaultRecallRefusesBlocksItHasNot)
{
    // A colour background default of a bank without one, a corrector default elsewhere.
    CmdArg_t row = {"Color Bkgd", 0, 4, 9, nullptr, qlx_enc_defaultrecall, nullptr, -1, 0, 0, 0};
    ClientReqData_t req{};
    req.cmdargp = &row;
    req.cmdid = QLX_CMD_DEFAULT;
    for (uint8_t ea : {2, 3, 6, 0x16}) {
        req.ea = ea;
        CmdData_t* chain = nullptr;
        EXPECT_EQ(qlx_enc_defaultrecall(&req, &chain), -1) << (int)ea;
        // The chain is released although the call is expected to refuse, so that nodes linked
        // before a refusal would not leak.
        cmddata_free(chain);
    }
    // The same row becomes a corrector default, and address 1, which suited the colour background,
    // must now be refused.
    row.cmd2 = 13;
    req.ea = 1;
    CmdData_t* chain = nullptr;
    EXPECT_EQ(qlx_enc_defaultrecall(&req, &chain), -1);
    cmddata_free(chain);
}

// The value is read as hex digits from the right: the digit's place picks region 0x41 to 0x44 and
// its bits pick keys 0x12 to 0x15. In 8021, digit 1 gives key 0x12 of region 0x41, digit 2 gives
// key 0x13 of 0x42, digit 0 gives nothing for 0x43, and digit 8 gives key 0x15 of 0x44. A bit in
// the fifth digit, as in 10000, sends nothing.
TEST_F(SwrCopySwapRows, KeyerDefaultOneMessageAKey)
{
    // Builds one expected message per region and key pair, in the order given: lowest region
    // first, then lowest key.
    auto keys = [](uint8_t cmd2, std::vector<std::pair<uint8_t, uint8_t>> rk) {
        std::vector<Bytes> v;
        for (auto [r, k] : rk) v.push_back({1, 3, 5, 0x20, 0x84, cmd2, r, k});
        return v;
    };
    expect_lines({
        {"put Default@Keyer Default#F", keys(2, {{0x41, 0x12}, {0x41, 0x13}, {0x41, 0x14}, {0x41, 0x15}})},
        {"put Default@Keyer Default#8021", keys(2, {{0x41, 0x12}, {0x42, 0x13}, {0x44, 0x15}})},
        {"put Default@Keyer Modify Clear#10", keys(3, {{0x42, 0x12}})},
        // no key: nothing; more than seven digits name no region
        {"put Default@Keyer Default#0", {}},
        {"put Default@Keyer Default#10000", {}},
        {"put Default@Keyer Default#12345678", {}},
        {"put Default@Keyer Default#xyz", {}},
        {"get Default@Keyer Default", {}},
    });
}

// The two data bytes hold the number high byte first, with the top bit set for KeySrc: 12,KeySrc
// becomes 0x80 0x0C and 300 becomes 0x01 0x2C. The comma before KeySrc may be left out on input,
// but the text sent back has it. 99999 is refused, being too large for two bytes.
TEST_F(SwrCopySwapRows, CrosspointAssignAndItsReadBack)
{
    const std::string k2s = "M/E-1@Status@Xpt Assign@K2S";
    expect_lines({
        {"put " + k2s + "#12,KeySrc", {{1, 3, 4, 1, 0x8E, 0x80, 0x0C}}},
        {"put " + k2s + "#12KeySrc", {{1, 3, 4, 1, 0x8E, 0x80, 0x0C}}},
        {"put M/E-3@Status@Xpt Assign@A-BUS#7", {{1, 3, 4, 3, 0x80, 0, 7}}},
        {"put PGM/PST SUB@Status@Xpt Assign@UTIL1#300", {{1, 3, 4, 4, 0x8F, 0x01, 0x2C}}},
        {"get M/E-2@Status@Xpt Assign@K1F", {{1, 3, 2, 2, 0x07}}},
        // no number: nothing is sent
        {"put " + k2s + "#KeySrc", {}},
        {"put " + k2s + "#abc", {}},
        {"put " + k2s + "#12,Key", {}},
        {"put " + k2s + "#", {}},
        {"put " + k2s + "#99999", {}},
    });
    EXPECT_EQ(echoed_line(k2s, {1, 3, 4, 1, 0x8E, 0x80, 0x0C}, 3), k2s + "#12,KeySrc\r\n");
    EXPECT_EQ(echoed_line("M/E-3@Status@Xpt Assign@A-BUS", {1, 3, 4, 3, 0x80, 0, 7}, 4),
              "M/E-3@Status@Xpt Assign@A-BUS#7\r\n");
}

TEST_F(SwrCopySwapRows, PortEnablesOfTheSwitcher)
{
    // The remotes share one byte, so a put has to start from the value the mirror holds. This must
    // be written before the lines run, or the expected bytes would have no known base.
    write_item({1, 3, 3, 0x20, 0x80, 0x05});  // remotes 1 and 3 enabled
    const std::string sw = "Misc@Enable@Port Enable@Switcher@";
    // Remote n is bit n-1 of the stored 0x05. Enabling remote 2 sends 0x05 | 0x02 = 0x07.
    // Disabling remote 1 then sends 0x04 and not 0x06, because a queued put does not change the
    // mirror. GPI has a byte of its own and is sent whole, as 0xFF or 0x00.
    expect_lines({
        {"put " + sw + "GPI#Enable", {{1, 3, 3, 0x20, 0x89, 0xFF}}},
        {"put " + sw + "GPI#Disable", {{1, 3, 3, 0x20, 0x89, 0x00}}},
        {"put " + sw + "GPI#On", {}},
        {"get " + sw + "GPI", {{1, 3, 2, 0x20, 0x09}}},
        {"put " + sw + "Remote2#Enable", {{1, 3, 3, 0x20, 0x80, 0x07}}},
        {"put " + sw + "Remote1#Disable", {{1, 3, 3, 0x20, 0x80, 0x04}}},
        {"put " + sw + "Remote4#maybe", {}},
    });
    EXPECT_EQ(echoed_line(sw + "Remote3", {1, 3, 3, 0x20, 0x80, 0x04}, 2), sw + "Remote3#Enable\r\n");
    EXPECT_EQ(echoed_line(sw + "Remote4", {1, 3, 3, 0x20, 0x80, 0x04}, 3), sw + "Remote4#Disable\r\n");
}

TEST_F(SwrCopySwapRows, AllDeleteQueuesTheFixedMessages)
{
    // Regions form the outer loop and items the inner one, and the comparison depends on that
    // order: all four keys of region 0x41 come before the first key of 0x42.
    auto regions = [](std::vector<uint8_t> rs, uint8_t last, std::vector<uint8_t> items, uint8_t host) {
        std::vector<Bytes> v;
        for (uint8_t r : rs)
            for (uint8_t i : items) v.push_back({host, 3, 8, 0x21, 0xD3, 0x89, 1, last, 0, r, i});
        return v;
    };
    const std::vector<uint8_t> banks = {0x41, 0x42, 0x43, 0x44};
    // The MP2 paths add four more regions to the plain four, so the same delete grows from four
    // messages to eight.
    const std::vector<uint8_t> withSub = {0x41, 0x42, 0x43, 0x44, 0x4D, 0x4E, 0x4F, 0x50};
    expect_lines({
        {"put Register@All Delete@Wipe Snapshot@MP2#true", regions(withSub, 0x0A, {0x24}, 1)},
        {"put Register@All Delete@Wipe Snapshot#true", regions(banks, 0x0A, {0x24}, 1)},
        {"set Register@All Delete@FXU Wipe Snapshot@MP2#true", regions(withSub, 0x0A, {0x25}, 1)},
        {"put Register@All Delete@Key Snapshot#true",
         regions(banks, 4, {0x12, 0x13, 0x14, 0x15}, 1)},
        {"put Register@All Delete@Wipe Snapshot#false", {}},
        {"put Register@All Delete@Key Snapshot#True", {}},
        {"get Register@All Delete@Key Snapshot", {}},
    });
    // The zeroed request has num_arg1 0, which yields the 0x0F, 0xFF ending; setting it to 1
    // yields 0xFF, 0xFF. Both messages are collected by the one queued() call below.
    ClientReqData_t req{};
    EXPECT_EQ(alldelete_enc_snapshot_swr(&req), 0);
    req.num_arg1 = 1;
    EXPECT_EQ(alldelete_enc_snapshot_swr(&req), 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 8, 0x21, 0x88, 0x89, 1, 0x63, 0, 0x0F, 0xFF},
                                            {1, 3, 8, 0x21, 0x88, 0x89, 1, 0x63, 0, 0xFF, 0xFF}}));
    // both switchers at once in dual mode
    two_switchers(true, true);
    process_client_command("put Register@All Delete@FXU Wipe Snapshot#true", 0);
    // Dual mode does not double the messages: each region still gets one, with 0x80 in the host
    // byte in place of 1.
    EXPECT_EQ(queued(), regions(banks, 0x0A, {0x25}, 0x80));
}

// The steps build on each other, since registrations stay in the bitmaps until removed. Bit n
// stands for client n, and the data exist and start notices have separate bitmaps for each
// switcher.
TEST_F(SwrCopySwapRows, AutoLoadRequestsAndTheirClients)
{
    const std::string exist = "Info@Auto Load@Data Exist@", start = "Info@Auto Load@Start@";
    // Without a connection record nothing is registered or sent.
    process_client_command(("add " + exist + "SWR1").c_str(), 3);
    process_client_command(("put " + exist + "SWR1#true").c_str(), 3);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(AutoLoadExist_SWR1_cid, 0u);

    record(true, false);
    process_client_command(("add " + exist + "SWR1").c_str(), 3);
    process_client_command(("add " + exist + "SWR1").c_str(), 5);
    process_client_command(("add " + start + "SWR1").c_str(), 5);
    EXPECT_TRUE(queued().empty());  // add sends nothing: the notices come by themselves
    EXPECT_EQ(AutoLoadExist_SWR1_cid, (1u << 3) | (1u << 5));
    EXPECT_EQ(AutoLoadStart_SWR1_cid, 1u << 5);
    // Client 3 leaves while client 5 stays, so a remove must clear one bit and not the whole
    // bitmap.
    process_client_command(("remove " + exist + "SWR1").c_str(), 3);
    EXPECT_EQ(AutoLoadExist_SWR1_cid, 1u << 5);
    // switcher 2 is not this panel's: refused
    process_client_command(("add " + exist + "SWR2").c_str(), 3);
    EXPECT_EQ(AutoLoadExist_SWR2_cid, 0u);

    // The words map to 1 for true, 2 for false and 0 for none, so false must not be sent as zero.
    // SWR2 is refused here because the record still names switcher 1 alone.
    expect_lines({
        {"put " + exist + "SWR1#true", {{1, 3, 4, 0x20, 0x90, 0x0B, 1}}},
        {"put " + start + "SWR1#false", {{1, 3, 4, 0x20, 0x90, 0x0C, 2}}},
        {"put " + start + "SWR1#none", {{1, 3, 4, 0x20, 0x90, 0x0C, 0}}},
        {"put " + start + "SWR1#maybe", {}},
        {"put " + start + "SWR2#true", {}},
        {"get " + start + "SWR1", {}},
    });
    // With both switchers in the record, the SWR2 line is accepted and its message carries host 2.
    record(true, true);
    expect_lines({{"put " + start + "SWR2#true", {{2, 3, 4, 0x20, 0x90, 0x0C, 1}}}});

    // A third switcher is never available.
    CmdArg_t row = {"SWR3", 0, 0x10, 0x0C, nullptr, qlx_enc_autoload_start, nullptr, -1, 0, 0, 0};
    ClientReqData_t req{};
    req.cmdargp = &row;
    req.cmdid = QLX_CMD_ADD;
    req.cid = 7;
    req.ea = 0x20;
    req.num_arg1 = 0x33;
    CmdData_t* chain = nullptr;
    EXPECT_EQ(qlx_enc_autoload_start(&req, &chain), -1);
    cmddata_free(chain);
    // The two bitmaps are joined so that a bit for client 7 in either would show; client 5's
    // earlier registration must be all that is left.
    EXPECT_EQ(AutoLoadStart_SWR1_cid | AutoLoadStart_SWR2_cid, 1u << 5);

    // A client that goes leaves no bit for the next client in its slot.
    subscribe_forget_client(5);
    // Client 5 was still registered for both notices of switcher 1, so a single call has to clear
    // its bit in two bitmaps.
    EXPECT_EQ(AutoLoadExist_SWR1_cid | AutoLoadStart_SWR1_cid, 0u);
}

}  // namespace
