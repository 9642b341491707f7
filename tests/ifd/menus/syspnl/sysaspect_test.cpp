// Screen aspect rows of the switchers and effects units and the active-line list through the
// parser: the messages each line sends, and what the subscribers are told back.
#include "menus/syspnl/sysaspect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/subscribe.h"
#include "syspnl_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
const std::string kPath = "Engineering Setup@System@Format@";

class SysAspect : public SysPnlTest {
protected:
    static int line(const std::string& verb, const std::string& rest, int cid = 0)
    {
        return process_client_command((verb + " " + kPath + rest).c_str(), cid);
    }
    static Bytes swr_write(uint8_t host, uint8_t index, uint8_t v) { return {host, 3, 5, 0x20, 0x90, 0x07, index, v}; }
    static Bytes swr_read(uint8_t host, uint8_t index) { return {host, 3, 4, 0x20, 0x10, 0x07, index}; }
    static Bytes fxu_write(uint8_t host, uint8_t ch, uint8_t v) { return {host, 8, 5, ch, 0x80, 0x00, 0x81, v}; }
    static Bytes fxu_read(uint8_t host, uint8_t ch) { return {host, 8, 4, ch, 0x00, 0x00, 0x81}; }
    // Everything queued for a client as one text.
    static std::string text(int cid)
    {
        std::string all;
        for (const std::string& l : take_lines(cid))
            all += l;
        return all;
    }
};

TEST_F(SysAspect, SwitcherAspectPutFillsTheIndexesInCaptionOrder)
{
    own_panel({1, 0, 0, 0, 0, 0}, 0);
    struct {
        const char* value;
        std::vector<Bytes> sent;
    } cases[] = {
        {"SWR1,4:3,16:9,16:9,4:3,16:9",
         {swr_write(1, 0, 0), swr_write(1, 1, 0), swr_write(1, 2, 1), swr_write(1, 3, 1), swr_write(1, 4, 1)}},
        // An unknown text skips its index only; missing words leave theirs unwritten.
        {"SWR1, 16:10, 4:3, 16:9", {swr_write(1, 2, 0), swr_write(1, 3, 1)}},
        {"SWR1,16:9,16:9,16:9,16:9,16:9,4:3", {swr_write(1, 0, 1), swr_write(1, 1, 1), swr_write(1, 2, 1),
                                               swr_write(1, 3, 1), swr_write(1, 4, 1)}},
        {"SWR2,4:3,4:3,4:3,4:3,4:3", {}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(line("put", std::string("Switcher Aspect#") + c.value), 0) << c.value;
        EXPECT_EQ(swr_take_proc_messages(), c.sent) << c.value;
    }
    // The answer lists the five in the put's order.
    ASSERT_EQ(line("add", "Switcher Aspect", 3), 0);
    EXPECT_EQ(swr_take_proc_messages(),
              (std::vector<Bytes>{swr_read(1, 0), swr_read(1, 1), swr_read(1, 2), swr_read(1, 3), swr_read(1, 4)}));
    for (const Bytes& m : {swr_write(1, 1, 0), swr_write(1, 2, 1), swr_write(1, 3, 1), swr_write(1, 0, 0),
                           swr_write(1, 4, 1)})
        echo(m, qlx_bridgefunc_bufaccess);
    read_tallydata();
    EXPECT_EQ(text(3), kPath + "Switcher Aspect#SWR1,4:3,16:9,16:9,4:3,16:9\r\n");
}

TEST_F(SysAspect, SwitcherAspectReadInDualSimulAnswersBothSwitchers)
{
    own_panel({1, 2, 0, 0, 0, 0}, 2);
    ASSERT_EQ(line("add", "Switcher Aspect", 4), 0);
    std::vector<Bytes> reads;
    for (uint8_t h = 1; h <= 2; ++h)
        for (uint8_t i = 0; i <= 4; ++i)
            reads.push_back(swr_read(h, i));
    EXPECT_EQ(swr_take_proc_messages(), reads);
    echo(swr_write(1, 3, 1), qlx_bridgefunc_bufaccess);
    read_tallydata();
    const std::string p = kPath + "Switcher Aspect#";
    EXPECT_EQ(text(4), p + "SWR1,4:3,4:3,16:9,4:3,4:3\r\n") << "only the switcher whose item moved";
    echo(swr_write(1, 0, 1), qlx_bridgefunc_bufaccess);
    echo(swr_write(2, 4, 1), qlx_bridgefunc_bufaccess);
    read_tallydata();
    EXPECT_EQ(text(4), p + "SWR1,4:3,4:3,16:9,16:9,4:3\r\n" + p + "SWR2,4:3,4:3,4:3,4:3,16:9\r\n");
    // Switcher 2 is not served in Single Proc.
    own_panel({1, 2, 0, 0, 0, 0}, 0);
    ASSERT_EQ(line("read", "Switcher Aspect", 5), 0);
    EXPECT_EQ(swr_take_proc_messages().size(), 5u);
}

TEST_F(SysAspect, FxuAspectWritesUnitsThreeAndFourOnlyInTheirModes)
{
    struct {
        int mode;
        const char* value;
        std::vector<Bytes> sent;
    } cases[] = {
        {0, "FXU3,4:3,4:3,4:3,4:3", {}},
        {4, "FXU3,4:3,16:9,4:3,16:9", {fxu_write(5, 1, 0), fxu_write(5, 2, 1), fxu_write(5, 4, 0), fxu_write(5, 8, 1)}},
        // Separators run together: the words are "16:9", "16:10", "4:3".
        {0, "FXU1,16:9,,16:10,4:3", {fxu_write(3, 1, 1), fxu_write(3, 4, 0)}},
        {3, "FXU4,16:9", {fxu_write(6, 1, 1)}},
    };
    for (auto& c : cases) {
        own_panel({1, 2, 1, 2, 3, 4}, c.mode);
        EXPECT_EQ(line("put", std::string("FXU Aspect#") + c.value), 0) << c.value;
        EXPECT_EQ(swr_take_proc_messages(), c.sent) << c.value;
    }
}

TEST_F(SysAspect, FxuAspectLineShowsAllFourChannelsOfTheUnitThatMoved)
{
    own_panel({1, 0, 1, 2, 3, 4}, 0);
    ASSERT_EQ(line("add", "FXU Aspect", 2), 0);
    std::vector<Bytes> reads;
    for (uint8_t h = 3; h <= 4; ++h)
        for (uint8_t ch : {1, 2, 4, 8})
            reads.push_back(fxu_read(h, ch));
    EXPECT_EQ(swr_take_proc_messages(), reads);
    echo(fxu_write(3, 4, 1), fxu_bridgefunc_bufaccess);
    read_tallydata();
    EXPECT_EQ(text(2), kPath + "FXU Aspect#FXU1,4:3,4:3,16:9,4:3\r\n");
}

// The aspect and format rows are decoded only in the pass after one of their items was reported:
// the quiet passes around a report call no decoder, and the report gives the device's one line.
TEST_F(SysAspect, QuietRowsAreNotDecoded)
{
    const struct {
        const char* row;
        std::vector<int> units;
        int mode;
        Bytes report;
        int (*access)(int, uint8_t*);
        const char* value;
    } cases[] = {
        {"Switcher Aspect", {1, 0, 0, 0, 0, 0}, 0, swr_write(1, 2, 1), qlx_bridgefunc_bufaccess, "SWR1,4:3,16:9,4:3,4:3,4:3"},
        {"FXU Aspect", {1, 0, 1, 2, 3, 4}, 0, fxu_write(4, 2, 1), fxu_bridgefunc_bufaccess, "FXU2,4:3,16:9,4:3,4:3"},
        {"Video Format@SWR2", {1, 2, 1, 2, 0, 0}, 2, {2, 3, 6, 0x20, 0x90, 0x06, 0, 3, 2}, qlx_bridgefunc_bufaccess,
         "30/60,1080PsF"},
        {"Reference@SWR1", {1, 0, 1, 2, 3, 4}, 4, {1, 3, 4, 0x20, 0x90, 0x0A, 1}, qlx_bridgefunc_bufaccess, nullptr},
    };
    for (const auto& c : cases) {
        own_panel(c.units, c.mode);
        ASSERT_EQ(line("add", c.row, 6), 0) << c.row;
        swr_take_proc_messages();
        read_tallydata();
        take_lines(6);
        for (int round = 0; round < 2; ++round) {
            uint64_t calls = tally_decoder_calls();
            read_tallydata();
            EXPECT_EQ(tally_decoder_calls(), calls) << c.row;
            echo(c.report, c.access);
            read_tallydata();
            const std::vector<std::string> got = take_lines(6);
            ASSERT_EQ(got.size(), 1u) << c.row;
            const std::string head = kPath + c.row + "#";
            EXPECT_EQ(got[0].compare(0, head.size(), head), 0) << got[0];
            if (c.value)
                EXPECT_EQ(got[0], head + c.value + "\r\n");
            calls = tally_decoder_calls();
            read_tallydata();
            EXPECT_EQ(tally_decoder_calls(), calls) << c.row;
            EXPECT_TRUE(take_lines(6).empty()) << c.row;
        }
        ASSERT_EQ(line("remove", c.row, 6), 0) << c.row;
        swr_take_proc_messages();
    }
}

TEST_F(SysAspect, FxuAnswerWithSeveralChannelBitsIsPassedOver)
{
    own_panel({1, 0, 1, 0, 0, 0}, 0);
    echo(fxu_write(3, 1, 1), fxu_bridgefunc_bufaccess);
    echo(fxu_write(3, 8, 1), fxu_bridgefunc_bufaccess);
    // A block of four stored reads, the third with the map 0x05.
    Bytes block;
    for (uint8_t ch : {1, 2, 5, 8}) {
        Bytes m = fxu_read(3, ch);
        block.push_back(0);
        block.push_back((uint8_t)m.size());
        block.insert(block.end(), m.begin(), m.end());
    }
    ClientReqDataQueue_t blk{};
    ASSERT_LE(block.size(), sizeof blk.cmd_array);
    memcpy(blk.cmd_array, block.data(), block.size());
    blk.length = (uint16_t)block.size();
    PathNode node("Engineering Setup@System@Format@FXU Aspect", 1);
    TallyMode = 1;
    char out[512];
    EXPECT_EQ(sys_dec_format_fxuaspect(&blk, &node.node, out, sizeof out), 0);
    EXPECT_STREQ(out, "FXU1,16:9,4:3,--,16:9");
}

TEST_F(SysAspect, EachIndexAndChannelIsItsOwnItem)
{
    own_panel({1, 0, 1, 0, 0, 0}, 0);
    auto marked = [](Bytes read, int (*access)(int, uint8_t*)) {
        read.resize(BRIDGE_MSG_MAX);
        return access(RD_NEEDSENDBIT, read.data()) > 0;
    };
    auto quiet = [](Bytes read, int (*access)(int, uint8_t*)) {
        read.resize(BRIDGE_MSG_MAX);
        access(WR_NEEDSENDBIT_OFF, read.data());
    };
    const Bytes format = {1, 3, 3, 0x20, 0x10, 0x06};
    for (uint8_t i = 0; i <= 4; ++i)
        quiet(swr_read(1, i), qlx_bridgefunc_bufaccess);
    quiet(format, qlx_bridgefunc_bufaccess);
    for (uint8_t i = 0; i <= 4; ++i) {
        echo(swr_write(1, i, 1), qlx_bridgefunc_bufaccess);
        for (uint8_t j = 0; j <= 4; ++j)
            EXPECT_EQ(marked(swr_read(1, j), qlx_bridgefunc_bufaccess), i == j) << (int)i << " " << (int)j;
        EXPECT_FALSE(marked(format, qlx_bridgefunc_bufaccess));
        quiet(swr_read(1, i), qlx_bridgefunc_bufaccess);
    }
    const uint8_t chs[4] = {1, 2, 4, 8};
    for (uint8_t c : chs)
        quiet(fxu_read(3, c), fxu_bridgefunc_bufaccess);
    for (uint8_t c : chs) {
        echo(fxu_write(3, c, 1), fxu_bridgefunc_bufaccess);
        for (uint8_t d : chs)
            EXPECT_EQ(marked(fxu_read(3, d), fxu_bridgefunc_bufaccess), c == d) << (int)c << " " << (int)d;
        EXPECT_FALSE(marked(fxu_read(4, c), fxu_bridgefunc_bufaccess));
        quiet(fxu_read(3, c), fxu_bridgefunc_bufaccess);
    }
}

TEST_F(SysAspect, ActiveLineListsEverySwitcherOfEveryPanel)
{
    own_panel({1, 2, 1, 2, 0, 4}, 0);
    create_syscon_tbl(2);  // a panel without switchers
    echo({1, 3, 6, 0x20, 0x90, 0x06, 0, 1, 0}, qlx_bridgefunc_bufaccess);
    echo({2, 3, 6, 0x20, 0x90, 0x06, 2, 2, 1}, qlx_bridgefunc_bufaccess);
    EXPECT_NE(line("get", "Active Line", 1), 0);
    EXPECT_TRUE(take_lines(1).empty());
    const std::string p = kPath + "Active Line#";
    ASSERT_EQ(line("add", "Active Line", 1), 0);
    read_tallydata();
    EXPECT_EQ(take_lines(1), (std::vector<std::string>{p + "KILL\r\n", p + "SWR1,FXU1,FXU2,1080i,--\r\n",
                                                       p + "--,--,--,--,--\r\n"}));
    // In Dual Simul each record gives a second line for switcher 2 and units 3 and 4.
    own_panel({1, 2, 1, 2, 0, 4}, 2);
    ASSERT_EQ(line("read", "Active Line", 1), 0);
    read_tallydata();
    EXPECT_EQ(take_lines(1), (std::vector<std::string>{p + "KILL\r\n", p + "SWR1,FXU1,FXU2,1080i,--\r\n",
                                                       p + "SWR2,--,FXU4,720p,--\r\n", p + "--,--,--,--,--\r\n",
                                                       p + "--,--,--,--,--\r\n"}));
}

TEST_F(SysAspect, RowsWithoutOwnConnectionRefuse)
{
    for (const char* l : {"put Switcher Aspect#SWR1,4:3,4:3,4:3,4:3,4:3", "add Switcher Aspect",
                          "put FXU Aspect#FXU1,4:3,4:3,4:3,4:3", "add FXU Aspect"}) {
        std::string s = l;
        size_t sp = s.find(' ');
        EXPECT_NE(line(s.substr(0, sp), s.substr(sp + 1)), 0) << l;
        EXPECT_TRUE(swr_take_proc_messages().empty()) << l;
    }
}

}  // namespace
