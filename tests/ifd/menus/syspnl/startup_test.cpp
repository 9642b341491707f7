// Start-up, initialize, unit-configuration and date rows through the parser: what each line
// sends to the panel and the processors in each system mode, what is refused, and the list
// lines the subscribers get back.
#include "menus/syspnl/startup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "syspnl_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
enum { kSingleProc = 0, kDualSimul = 2, kDualProc = 3 };

class StartUp : public SysPnlTest {
protected:
    static std::vector<Bytes> procs() { return TakeProcMessages(); }
    static std::vector<int> hosts(const std::vector<Bytes>& ms)
    {
        std::vector<int> out;
        for (const Bytes& m : ms)
            out.push_back(m.empty() ? -1 : m[0]);
        return out;
    }
    static int run(const std::string& line, int cid = 0) { return process_client_command(line.c_str(), cid); }
};

const std::string kStartUp = "Engineering Setup@System@Start Up@";

// The dual-mode rule: slot SWR2 only in Dual Simul or Dual Proc, slots FXU3/FXU4 only in Dual
// Simul or with dual-processor effects units; a put that reaches no slot sends nothing and
// succeeds.
TEST_F(StartUp, SecondSwitcherAndThirdFourthUnitsOnlyInADualMode)
{
    struct {
        const char* row;
        int mode;
        std::vector<Bytes> sent;
    } cases[] = {
        {"Resume@SWR2#Custom", kSingleProc, {}},
        {"Resume@SWR2#Custom", kDualSimul, {{2, 3, 4, 0x20, 0x90, 0x01, 0}}},
        {"Resume@SWR2#Resume", kDualProc, {{2, 3, 4, 0x20, 0x90, 0x01, 1}}},
        {"Setup@SWR1#Factory", kSingleProc, {{1, 3, 4, 0x20, 0x90, 0x02, 0}}},
        {"Init Status@SWR1#User", kSingleProc, {{1, 3, 4, 0x20, 0x90, 0x03, 1}}},
        {"Init Status@FXU3#User", kSingleProc, {}},
    };
    for (auto& c : cases) {
        own_panel({1, 2, 1, 2, 3, 4}, c.mode);
        EXPECT_EQ(run("put " + kStartUp + c.row), 0) << c.row;
        EXPECT_EQ(procs(), c.sent) << c.row << " mode " << c.mode;
        EXPECT_TRUE(panel().empty());
    }
    // In Dual Simul the third unit gets its write at host 5, item 0x84.
    own_panel({1, 2, 1, 2, 3, 4}, kDualSimul);
    EXPECT_EQ(run("put " + kStartUp + "Init Status@FXU3#User"), 0);
    std::vector<Bytes> sent = procs();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 5);
    EXPECT_EQ(sent[0][1], 8);
    EXPECT_EQ(sent[0][5] << 8 | sent[0][6], 0x84);
    EXPECT_EQ(sent[0].back(), 1);
}

TEST_F(StartUp, PanelRowsServeOnlyTheOwnPanel)
{
    own_panel({1, 0, 1, 0, 0, 0}, kSingleProc);
    EXPECT_EQ(run("put " + kStartUp + "Resume@PNL1#Custom"), 0);
    EXPECT_EQ(panel(), (std::vector<Bytes>{{0, 4, 0, 5, 0, 10, 0x80, 1, 0}}));
    EXPECT_NE(run("put " + kStartUp + "Resume@PNL2#Custom"), 0);
    EXPECT_NE(run("add " + kStartUp + "Setup@PNL2"), 0);
    EXPECT_TRUE(panel().empty());
    EXPECT_EQ(run("add " + kStartUp + "Init Status@PNL1", 3), 0);
    EXPECT_EQ(panel(), (std::vector<Bytes>{{0, 4, 0, 4, 0, 10, 0, 3}}));
}

// Unknown units, unknown modes and a missing own connection are refused or build nothing.
TEST_F(StartUp, BadUnitsAndModesSendNothing)
{
    const char* lines[] = {
        "put Engineering Setup@System@Start Up@Resume@SWR3#Custom",
        "put Engineering Setup@System@Start Up@Resume@PNL9#Custom",
        "put Engineering Setup@System@Start Up@Resume@SWR1#resume",
        "put Engineering Setup@System@Start Up@Resume@SWR1#",
        "put Engineering Setup@System@Start Up@List#SWR1,Factory,Resume",
        "put Engineering Setup@System@Initialize@Initialize#Reset",
        "put Engineering Setup@System@Initialize@Initialize#Reset,PNL9",
        "put Engineering Setup@System@Initialize@Initialize#Restart,SWR1",
        "get Engineering Setup@System@Initialize@Initialize",
        "put Engineering Setup@System@Maintenance@DateTime#xyz",
        "put Engineering Setup@System@Maintenance@DateTime#123456789",
        "get Engineering Setup@System@Maintenance@DateTime",
        "put Engineering Setup@System@Install@Unit Config@CCR Config#abc",
        "put Engineering Setup@System@Install@Unit Config@CCR Config#12x",
        "put Engineering Setup@System@Install@Unit Config@FM Data#70000",
        "put Engineering Setup@System@Maintenance@Time#1",
    };
    own_panel({1, 2, 1, 2, 3, 4}, kDualSimul);
    for (const char* l : lines) {
        run(l);
        EXPECT_TRUE(procs().empty()) << l;
        EXPECT_TRUE(panel().empty()) << l;
    }
    std::string longName = "put " + kStartUp + "List#" + std::string(300, 'S') + ",Factory,Resume,User";
    EXPECT_NE(run(longName), 0);
    EXPECT_TRUE(procs().empty());

    // Without the own connection record nothing goes anywhere.
    menu_encdec_init();
    for (const char* l : {"put Engineering Setup@System@Start Up@Resume@SWR1#Custom",
                          "put Engineering Setup@System@Initialize@Initialize#Reset,SWR1",
                          "put Engineering Setup@System@Maintenance@DateTime#12345678",
                          "put Engineering Setup@System@Start Up@Setup Define#SWR1"}) {
        EXPECT_NE(run(l), 0) << l;
        EXPECT_TRUE(procs().empty()) << l;
        EXPECT_TRUE(panel().empty()) << l;
    }
}

// The list put names the unit, then Setup, Resume, Init Status; the writes go Resume, Setup,
// Init Status.
TEST_F(StartUp, ListPutWritesTheNamedUnitInResumeSetupInitStatusOrder)
{
    own_panel({1, 2, 1, 2, 0, 0}, kDualSimul);
    EXPECT_EQ(run("put " + kStartUp + "List#SWR1,Factory,Resume,User"), 0);
    EXPECT_EQ(procs(), (std::vector<Bytes>{{1, 3, 4, 0x20, 0x90, 1, 1},
                                           {1, 3, 4, 0x20, 0x90, 2, 0},
                                           {1, 3, 4, 0x20, 0x90, 3, 1}}));
    EXPECT_EQ(run("put Engineering Setup@System@Initialize@List#PNL1 User Custom Factory"), 0);
    EXPECT_EQ(panel(), (std::vector<Bytes>{{0, 4, 0, 5, 0, 10, 0x80, 1, 0},
                                           {0, 4, 0, 5, 0, 10, 0x80, 2, 1},
                                           {0, 4, 0, 5, 0, 10, 0x80, 3, 0}}));
    EXPECT_EQ(run("put " + kStartUp + "List#FXU2,User,Resume,User"), 0);
    EXPECT_EQ(hosts(procs()), (std::vector<int>{4, 4, 4}));
}

TEST_F(StartUp, ListReadsEveryAddressedUnitThenThePanel)
{
    own_panel({1, 2, 1, 2, 3, 4}, kSingleProc);
    EXPECT_EQ(run("add " + kStartUp + "List", 3), 0);
    EXPECT_EQ(hosts(procs()), (std::vector<int>{1, 1, 1, 3, 3, 3, 4, 4, 4}));
    EXPECT_EQ(panel().size(), 3u);
    subscribe_clear_all();
    set_mode(kDualSimul);
    EXPECT_EQ(run("add Engineering Setup@System@Initialize@List", 3), 0);
    EXPECT_EQ(hosts(procs()), (std::vector<int>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6}));
}

// A change of one item of a unit still gives the whole line of that unit, with "--" for
// the values not read in the pass.
TEST_F(StartUp, ListLineCarriesTheUnitsThreeValues)
{
    own_panel({1, 0, 0, 0, 0, 0}, kSingleProc);
    ASSERT_EQ(run("add " + kStartUp + "List", 3), 0);
    procs();
    panel();
    read_tallydata();
    take_lines(3);
    for (Bytes m : std::vector<Bytes>{{1, 3, 4, 0x20, 0x90, 1, 1}}) {
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
    read_tallydata();
    std::vector<std::string> lines = take_lines(3);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Engineering Setup@System@Start Up@List#SWR1,Resume,Factory,Factory\r\n");
}

TEST_F(StartUp, DefinesWriteTrueToTheFirstUnitOfTheName)
{
    own_panel({1, 2, 1, 2, 0, 0}, kSingleProc);
    EXPECT_EQ(run("put " + kStartUp + "Setup Define#SWR2"), 0);
    EXPECT_EQ(procs(), (std::vector<Bytes>{{2, 3, 4, 0x20, 0x90, 4, 0}}));
    EXPECT_EQ(run("put " + kStartUp + "Initial Status Define#PNL1"), 0);
    EXPECT_EQ(panel(), (std::vector<Bytes>{{0, 4, 0, 5, 0, 10, 0x80, 5, 0}}));
    EXPECT_EQ(run("put " + kStartUp + "Setup Define#FXU2"), 0);
    std::vector<Bytes> f = procs();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0][0], 4);
    EXPECT_EQ(f[0][5] << 8 | f[0][6], 0x01);
    // A name that matches no unit builds nothing and succeeds; only put and set are taken.
    EXPECT_EQ(run("put " + kStartUp + "Setup Define#SWR9"), 0);
    EXPECT_NE(run("get " + kStartUp + "Initial Status Define"), 0);
    EXPECT_TRUE(procs().empty());
    EXPECT_TRUE(panel().empty());
}

TEST_F(StartUp, InitializeSendsTheUnitsDeviceBitInAnyMode)
{
    struct {
        const char* value;
        uint8_t bit, mode;
    } cases[] = {
        {"Reset,FXU3", 16, 0}, {"All Clear,PNL1", 64, 1}, {"Reset,SWR1", 1, 0},
        {"Reset,SWR2", 2, 0},  {"All Clear,FXU1", 4, 1},  {"Reset,FXU4", 32, 0},
    };
    for (int mode : {kSingleProc, kDualSimul}) {
        own_panel({1, 2, 1, 2, 3, 4}, mode);
        for (auto& c : cases) {
            EXPECT_EQ(run(std::string("put Engineering Setup@System@Initialize@Initialize#") + c.value), 0);
            EXPECT_EQ(panel(), (std::vector<Bytes>{{0, 4, 0, 6, 0, 10, 0x80, 14, c.bit, c.mode}}))
                << c.value << " mode " << mode;
        }
    }
}

TEST_F(StartUp, DateTimeReachesTheUnitsTheModeAddresses)
{
    own_panel({1, 2, 1, 2, 3, 4}, kDualSimul);
    EXPECT_EQ(run("put Engineering Setup@System@Maintenance@DateTime#1A2B3C4D"), 0);
    std::vector<Bytes> sent = procs();
    EXPECT_EQ(hosts(sent), (std::vector<int>{1, 3, 4, 2, 5, 6}));
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0], (Bytes{1, 3, 7, 0x20, 0xC8, 0x90, 0x1A, 0x2B, 0x3C, 0x4D}));
    EXPECT_EQ(Bytes(sent[1].end() - 4, sent[1].end()), (Bytes{0x1A, 0x2B, 0x3C, 0x4D}));
    // Every effects unit's message: protocol 8, channel byte 1, item 0x90 with the write bit.
    for (size_t i : {1u, 2u, 4u, 5u})
        EXPECT_EQ(Bytes(sent[i].begin() + 1, sent[i].begin() + 7), (Bytes{0x08, 0x08, 0x01, 0x80, 0x00, 0x90})) << i;
    set_mode(kSingleProc);
    EXPECT_EQ(run("put Engineering Setup@System@Maintenance@DateTime#5"), 0);
    EXPECT_EQ(hosts(procs()), (std::vector<int>{1, 3, 4}));
}

TEST_F(StartUp, UnitConfigTakesADecimalNumberAndTheHostPrefix)
{
    own_panel({1, 2, 1, 2, 0, 0}, kDualSimul);
    EXPECT_EQ(run("put 16@Engineering Setup@System@Install@Unit Config@CCR Config#300"), 0);
    EXPECT_EQ(procs(), (std::vector<Bytes>{{1, 3, 5, 0x20, 0x90, 0x20, 0x01, 0x2C}}));
    EXPECT_EQ(run("put 32@Engineering Setup@System@Install@Unit Config@FM Data#65535"), 0);
    EXPECT_EQ(procs(), (std::vector<Bytes>{{2, 3, 5, 0x20, 0x90, 0x21, 0xFF, 0xFF}}));
    EXPECT_EQ(run("add 16@Engineering Setup@System@Install@Unit Config@FM Data", 3), 0);
    EXPECT_EQ(procs(), (std::vector<Bytes>{{1, 3, 3, 0x20, 0x10, 0x21}}));
    EXPECT_NE(run("put 16@Engineering Setup@System@Install@Unit Config@CCR Config#abc"), 0);
    EXPECT_TRUE(procs().empty());
}

}  // namespace
