// System assignment, operation mode and format rows through the parser: the bytes each line
// sends to the panel and the processors, and what the subscribers are told back.
#include "menus/syspnl/sysassign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/syspnl/sysformat.h"
#include "syspnl_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

using SysAssign = SysPnlTest;

TEST_F(SysAssign, PanelAssignPutWritesUnitsAndMastersAndTheRecord)
{
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put Engineering Setup@System@System Config@Panel Assign#1,2,0",
         {{0, 4, 0, 7, 0, 10, 0x80, 8, 1, 1, 2},
          {0, 4, 0, 7, 0, 10, 0x80, 8, 1, 2, 0},
          {0, 4, 0, 5, 0, 10, 0x80, 9, 0},
          {0, 4, 0, 5, 0, 10, 0x80, 10, 0},
          {0, 4, 0, 5, 0, 10, 0x80, 11, 0}}},
        {"put Engineering Setup@System@System Config@Panel Assign#2, 1 2,true,ture,no",
         {{0, 4, 0, 7, 0, 10, 0x80, 8, 2, 1, 1},
          {0, 4, 0, 7, 0, 10, 0x80, 8, 2, 2, 2},
          {0, 4, 0, 5, 0, 10, 0x80, 9, 2},
          {0, 4, 0, 5, 0, 10, 0x80, 10, 2},
          {0, 4, 0, 5, 0, 10, 0x80, 11, 0}}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(panel(), c.sent) << c.line;
    }
    // The records changed before any answer: panel 1 now names unit 2 as its switcher 1.
    set_panel_address(10, 0, 0, 1);
    const ConnectionInfo_t* ci = sys_search_my_connection();
    ASSERT_NE(ci, nullptr);
    EXPECT_EQ(ci->host_id[CI_SWR1], 2);
    EXPECT_STREQ(ci->name[CIN_SWR1], "SWR2");
    EXPECT_EQ(ci->host_id[CI_SWR2], 0);
}

TEST_F(SysAssign, PanelAssignSubscriberGetsTheOwnPanelsLine)
{
    own_panel({1, 0, 1, 2, 0, 0}, 0);
    ASSERT_EQ(process_client_command("add Engineering Setup@System@System Config@Panel Assign", 3), 0);
    EXPECT_EQ(panel(), (std::vector<Bytes>{{0, 4, 0, 6, 0, 10, 0, 8, 1, 1},
                                           {0, 4, 0, 6, 0, 10, 0, 8, 1, 2},
                                           {0, 4, 0, 4, 0, 10, 0, 9},
                                           {0, 4, 0, 4, 0, 10, 0, 10},
                                           {0, 4, 0, 4, 0, 10, 0, 11}}));
    take_lines(3);
    for (Bytes m : std::vector<Bytes>{{0, 4, 0, 7, 0, 10, 0x80, 8, 1, 1, 2},
                                      {0, 4, 0, 5, 0, 10, 0x80, 10, 1}}) {
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(pnl_access(WR_DATA, m.data()), 0);
    }
    read_tallydata();
    EXPECT_EQ(take_lines(3), (std::vector<std::string>{
                                 "Engineering Setup@System@System Config@Panel Assign#1,2,0,false,true,false\r\n"}));
}

TEST_F(SysAssign, SwitcherAssignTakesThirdAndFourthUnitsOnlyWithFiveFields)
{
    own_panel({1, 2, 0, 0, 0, 0}, 2);
    struct {
        const char* value;
        std::vector<Bytes> sent;
    } cases[] = {
        {"1,1,2", {{0, 4, 0, 7, 0, 10, 0x80, 8, 1, 17, 1}, {0, 4, 0, 7, 0, 10, 0x80, 8, 1, 18, 2}}},
        {"1,1,2,3", {{0, 4, 0, 7, 0, 10, 0x80, 8, 1, 17, 1}, {0, 4, 0, 7, 0, 10, 0x80, 8, 1, 18, 2}}},
        {"2,3,4", {{0, 4, 0, 7, 0, 10, 0x80, 8, 1, 19, 3}, {0, 4, 0, 7, 0, 10, 0x80, 8, 1, 20, 4}}},
        {"9,1,2,3,4",
         {{0, 4, 0, 7, 0, 10, 0x80, 8, 1, 17, 1},
          {0, 4, 0, 7, 0, 10, 0x80, 8, 1, 18, 2},
          {0, 4, 0, 7, 0, 10, 0x80, 8, 1, 19, 3},
          {0, 4, 0, 7, 0, 10, 0x80, 8, 1, 20, 4}}},
        {"9,1,2", {}},  // neither own switcher
    };
    for (auto& c : cases) {
        std::string line = std::string("put Engineering Setup@System@System Config@Switcher Assign#") + c.value;
        process_client_command(line.c_str(), 0);
        EXPECT_EQ(panel(), c.sent) << c.value;
    }
}

TEST_F(SysAssign, OperationModeSendsThePanelModeThenTheSingleSimulWrites)
{
    own_panel({1, 2, 1, 2, 3, 4}, 0);
    const std::string path = "put Engineering Setup@System@System Config@System Operation Mode@PNL1#";
    const Bytes swr1f = {1, 3, 4, 0x20, 0x90, 0x09, 0}, swr2f = {2, 3, 4, 0x20, 0x90, 0x09, 0};
    auto fxu = [](uint8_t host, uint8_t v) { return Bytes{host, 8, 5, 1, 0x80, 0x00, 0x85, v}; };
    struct {
        const char* mode;
        Bytes pnl;
        std::vector<Bytes> procs;
    } cases[] = {
        {"Dual Proc", {0, 4, 0, 5, 0, 10, 0x80, 7, 3},
         {swr1f, fxu(3, 0), fxu(4, 0), swr2f, fxu(5, 0), fxu(6, 0)}},
        {"Single Proc 3G", {0, 4, 0, 5, 0, 10, 0x80, 7, 4}, {swr1f, fxu(3, 0), fxu(4, 0)}},
        {"Single Simul", {0, 4, 0, 5, 0, 10, 0x80, 7, 1},
         {{1, 3, 4, 0x20, 0x90, 0x09, 1}, fxu(3, 1), fxu(4, 1)}},
    };
    for (auto& c : cases) {
        process_client_command((path + c.mode).c_str(), 0);
        EXPECT_EQ(panel(), std::vector<Bytes>{c.pnl}) << c.mode;
        EXPECT_EQ(swr_take_proc_messages(), c.procs) << c.mode;
    }
    process_client_command((path + "Triple").c_str(), 0);
    EXPECT_TRUE(panel().empty());
    EXPECT_TRUE(swr_take_proc_messages().empty());
}

TEST_F(SysAssign, ExecuteWritesCommandTwelve)
{
    own_panel({1, 0, 0, 0, 0, 0}, 0);
    process_client_command("put Engineering Setup@System@System Config@Execute#true", 0);
    EXPECT_EQ(panel(), (std::vector<Bytes>{{0, 4, 0, 5, 0, 10, 0x80, 12, 0}}));
    process_client_command("get Engineering Setup@System@System Config@Execute", 0);
    EXPECT_TRUE(panel().empty());
}

TEST_F(SysAssign, VideoFormatTextsToBytes)
{
    own_panel({1, 0, 1, 0, 0, 0}, 0);
    struct {
        const char* value;
        Bytes data;  // line, rate, scan; empty: refused
    } cases[] = {
        {"30,1080PsF", {0, 3, 2}},      {"25/50,1080PsF", {0, 5, 2}},
        {"24,1080PsF", {0, 6, 2}},      {"23.976,1080PsF", {0, 7, 2}},
        {"29.97/59.94,1080i", {0, 1, 0}}, {"25/50, 720p", {2, 2, 1}},
        {"30/60,1080", {}},              {"59.94,1080i", {}},
        {"25/50,1081i", {}},
    };
    for (auto& c : cases) {
        std::string line = std::string("put Engineering Setup@System@Format@Video Format@SWR1#") + c.value;
        process_client_command(line.c_str(), 0);
        std::vector<Bytes> want;
        if (!c.data.empty())
            want.push_back({1, 3, 6, 0x20, 0x90, 0x06, c.data[0], c.data[1], c.data[2]});
        EXPECT_EQ(swr_take_proc_messages(), want) << c.value;
    }
    process_client_command("put Engineering Setup@System@Format@Video Format@PNL1#25/50,1080i", 0);
    EXPECT_EQ(panel(), (std::vector<Bytes>{{0, 4, 0, 7, 0, 10, 0x80, 6, 0, 2, 0}}));
    process_client_command("put Engineering Setup@System@Format@Video Format@FXU1#25/50,1080i", 0);
    EXPECT_EQ(swr_take_proc_messages(), (std::vector<Bytes>{{3, 8, 7, 1, 0x80, 0x00, 0x80, 0, 2, 0}}));
}

TEST_F(SysAssign, VideoFormatBytesToText)
{
    struct {
        Bytes b;
        const char* text;
    } cases[] = {
        {{0, 3, 2}, "30/60,1080PsF"}, {{0, 1, 0}, "29.97/59.94,1080i"}, {{0, 5, 5}, "25/50,--"},
        {{9, 2, 0}, "25/50,--"},      {{2, 7, 1}, "23.976,720p"},       {{3, 9, 0}, "--,576i"},
    };
    for (auto& c : cases) {
        char text[64];
        sys_format_videoformat_text(c.b.data(), text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(SysAssign, SwitcherFormatReadAnswersPlaceholderThenTheValue)
{
    own_panel({1, 2, 1, 2, 0, 0}, 0);
    // Switcher 2 is not served in Single Proc.
    EXPECT_NE(process_client_command("add Engineering Setup@System@Format@Video Format@SWR2", 4), 0);
    EXPECT_TRUE(take_lines(4).empty());
    own_panel({1, 2, 1, 2, 0, 0}, 2);
    ASSERT_EQ(process_client_command("add Engineering Setup@System@Format@Video Format@SWR2", 4), 0);
    EXPECT_EQ(take_lines(4), (std::vector<std::string>{
                                 "Engineering Setup@System@Format@Video Format@SWR2#--,--\r\n"}));
    EXPECT_EQ(swr_take_proc_messages(), (std::vector<Bytes>{{2, 3, 3, 0x20, 0x10, 0x06}}));
    Bytes echo = {2, 3, 6, 0x20, 0x90, 0x06, 0, 3, 2};
    echo.resize(BRIDGE_MSG_MAX);
    ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, echo.data()), 0);
    read_tallydata();
    EXPECT_EQ(take_lines(4), (std::vector<std::string>{
                                 "Engineering Setup@System@Format@Video Format@SWR2#30/60,1080PsF\r\n"}));
}

TEST_F(SysAssign, ReferenceAndThreeDModeRows)
{
    own_panel({1, 0, 1, 2, 3, 4}, 4);
    process_client_command("put Engineering Setup@System@Format@Reference@SWR1#Tri-Sync", 0);
    EXPECT_EQ(swr_take_proc_messages(), (std::vector<Bytes>{{1, 3, 4, 0x20, 0x90, 0x0A, 0}}));
    process_client_command("put Engineering Setup@System@Format@Reference@FXU1#Tri-Sync", 0);
    EXPECT_TRUE(swr_take_proc_messages().empty());
    process_client_command("put Engineering Setup@System@Format@3D Mode@FXU3#3D", 0);
    EXPECT_EQ(swr_take_proc_messages(), (std::vector<Bytes>{{5, 8, 5, 1, 0x80, 0x00, 0x87, 1}}));
    // Effects unit 3 is served in Single Proc 3G.
    ASSERT_EQ(process_client_command("add Engineering Setup@System@Format@Reference@FXU3", 6), 0);
    EXPECT_EQ(take_lines(6), (std::vector<std::string>{
                                 "Engineering Setup@System@Format@Reference@FXU3#--\r\n"}));
    swr_take_proc_messages();
    // Reads back "Tri Sync" once the switcher reports 0 after BB.
    echo({1, 3, 4, 0x20, 0x90, 0x0A, 1}, qlx_bridgefunc_bufaccess);
    ASSERT_EQ(process_client_command("add Engineering Setup@System@Format@Reference@SWR1", 7), 0);
    read_tallydata();
    take_lines(7);
    echo({1, 3, 4, 0x20, 0x90, 0x0A, 0}, qlx_bridgefunc_bufaccess);
    echo({5, 8, 5, 1, 0x80, 0x00, 0x86, 1}, fxu_bridgefunc_bufaccess);
    read_tallydata();
    EXPECT_EQ(take_lines(7), (std::vector<std::string>{
                                 "Engineering Setup@System@Format@Reference@SWR1#Tri Sync\r\n"}));
    EXPECT_EQ(take_lines(6), (std::vector<std::string>{
                                 "Engineering Setup@System@Format@Reference@FXU3#BB\r\n"}));
}

TEST_F(SysAssign, FcFormatWritesSixBytesAndReadsThemBack)
{
    own_panel({1, 0, 0, 0, 0, 0}, 0);
    process_client_command("put Engineering Setup@System@Format@FC Format@SWR1#1,2,3", 0);
    EXPECT_EQ(swr_take_proc_messages(),
              (std::vector<Bytes>{{1, 3, 9, 0x20, 0x9A, 0x00, 1, 2, 3, 0, 0, 0}}));
    process_client_command("put Engineering Setup@System@Format@FC Format@SWR2#1,2,3", 0);
    EXPECT_TRUE(swr_take_proc_messages().empty());
    ASSERT_EQ(process_client_command("add Copy Swap@Format Converter@Format@SWR1", 2), 0);
    EXPECT_EQ(swr_take_proc_messages(), (std::vector<Bytes>{{1, 3, 3, 0x20, 0x1A, 0x00}}));
    echo({1, 3, 9, 0x20, 0x9A, 0x00, 4, 5, 6, 7, 8, 9}, qlx_bridgefunc_bufaccess);
    read_tallydata();
    EXPECT_EQ(take_lines(2), (std::vector<std::string>{
                                 "Copy Swap@Format Converter@Format@SWR1#4,5,6,7,8,9\r\n"}));
}

TEST_F(SysAssign, ListPutWritesReferenceThenFormat)
{
    own_panel({1, 0, 1, 2, 0, 0}, 0);
    const std::string path = "put Engineering Setup@System@Format@List#";
    struct {
        const char* value;
        std::vector<Bytes> procs;
    } cases[] = {
        {"SWR1,25/50,1080i,BB",
         {{1, 3, 4, 0x20, 0x90, 0x0A, 1}, {1, 3, 6, 0x20, 0x90, 0x06, 0, 2, 0}}},
        {"SWR1,25/50,1080i,16:9,Tri Sync",
         {{1, 3, 4, 0x20, 0x90, 0x0A, 0}, {1, 3, 6, 0x20, 0x90, 0x06, 0, 2, 0}}},
        {"FXU2, 24, 1080PsF, BB",
         {{4, 8, 5, 1, 0x80, 0x00, 0x86, 1}, {4, 8, 7, 1, 0x80, 0x00, 0x80, 0, 6, 2}}},
        {"SWR2,25/50,1080i,BB", {}},
    };
    for (auto& c : cases) {
        process_client_command((path + c.value).c_str(), 0);
        EXPECT_EQ(swr_take_proc_messages(), c.procs) << c.value;
    }
}

TEST_F(SysAssign, ListReadAnswersPlaceholdersThenOneLinePerDevice)
{
    own_panel({1, 0, 1, 2, 0, 0}, 0);
    ASSERT_EQ(process_client_command("add Engineering Setup@System@Format@List", 8), 0);
    const std::string p = "Engineering Setup@System@Format@List#";
    EXPECT_EQ(take_lines(8), (std::vector<std::string>{p + "PNL1,--,--,--,--\r\n", p + "SWR1,--,--,--,--\r\n",
                                                       p + "FXU1,--,--,--,--\r\n", p + "FXU2,--,--,--,--\r\n"}));
    EXPECT_EQ(swr_take_proc_messages().size(), 6u);
    echo({1, 3, 6, 0x20, 0x90, 0x06, 0, 1, 0}, qlx_bridgefunc_bufaccess);
    echo({1, 3, 4, 0x20, 0x90, 0x0A, 1}, qlx_bridgefunc_bufaccess);
    read_tallydata();
    EXPECT_EQ(take_lines(8), (std::vector<std::string>{p + "SWR1,29.97/59.94,1080i,--,BB\r\n"}));
    echo({0, 4, 0, 7, 0, 10, 0x80, 6, 0, 2, 1}, pnl_access);
    read_tallydata();
    EXPECT_EQ(take_lines(8), (std::vector<std::string>{p + "PNL1,25/50,1080p,,\r\n"}));
}

TEST_F(SysAssign, SwitcherAssignSubscriberGetsOneLinePerOwnSwitcher)
{
    own_panel({1, 2, 0, 0, 0, 0}, 2);
    ASSERT_EQ(process_client_command("add Engineering Setup@System@System Config@Switcher Assign", 3), 0);
    EXPECT_EQ(panel().size(), 4u);  // devices 17 to 20
    take_lines(3);
    for (uint8_t dev = 17; dev <= 20; ++dev)
        echo({0, 4, 0, 7, 0, 10, 0x80, 8, 1, dev, (uint8_t)(dev - 16)}, pnl_access);
    read_tallydata();
    const std::string p = "Engineering Setup@System@System Config@Switcher Assign#";
    EXPECT_EQ(take_lines(3), (std::vector<std::string>{p + "1,1,2,3,4\r\n", p + "2,3,4\r\n"}));
}

TEST_F(SysAssign, SingleSimulRowsAddressTheirSystem)
{
    own_panel({1, 2, 1, 2, 3, 4}, 2);
    const std::string base = "Engineering Setup@System@System Config@Switcher Assign@Single Simul@";
    process_client_command(("put " + base + "SWR2#true").c_str(), 0);
    auto fxu = [](uint8_t host, uint8_t v) { return Bytes{host, 8, 5, 1, 0x80, 0x00, 0x85, v}; };
    EXPECT_EQ(swr_take_proc_messages(),
              (std::vector<Bytes>{{2, 3, 4, 0x20, 0x90, 0x09, 1}, fxu(5, 1), fxu(6, 1)}));
    EXPECT_TRUE(panel().empty()) << "\"true\" is no operation mode";
    ASSERT_EQ(process_client_command(("add " + base + "PNL1").c_str(), 1), 0);
    EXPECT_EQ(swr_take_proc_messages(),
              (std::vector<Bytes>{{1, 3, 3, 0x20, 0x10, 0x09}, {3, 8, 4, 1, 0x00, 0x00, 0x85},
                                  {4, 8, 4, 1, 0x00, 0x00, 0x85}}));
    EXPECT_EQ(panel(), (std::vector<Bytes>{{0, 4, 0, 4, 0, 10, 0, 7}}));
    // The initial read addresses only the processor it names.
    ClientReqData_t req{};
    CmdArg_t row = {"SWR1", 0, 0, 0, nullptr, sys_enc_singlesimul, sys_dec_singlesimul, -1, 0, 0, 0};
    req.cmdargp = &row;
    req.cmdid = CMD_INITREAD;
    req.num_arg1 = 0x31;
    req.hostinfo = 2;
    CmdData_t* chain = nullptr;
    ASSERT_EQ(sys_enc_singlesimul(&req, &chain), 0);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(Bytes(chain->data, chain->data + chain->length), (Bytes{4, 8, 4, 1, 0x00, 0x00, 0x85}));
    EXPECT_EQ(chain->next, nullptr);
    cmddata_free(chain);
}

TEST_F(SysAssign, HandlersWithoutOwnConnectionRefuse)
{
    // (The Panel Assign read also reloads the hosts file; it is left to the hosts tests.)
    const char* lines[] = {
        "add Engineering Setup@System@System Config@Switcher Assign",
        "put Engineering Setup@System@System Config@System Operation Mode@PNL1#Dual Proc",
        "put Engineering Setup@System@Format@Video Format@SWR1#30,1080PsF",
        "add Engineering Setup@System@Format@List",
        "put Engineering Setup@System@Format@FC Format@SWR1#1,2,3",
    };
    for (const char* l : lines) {
        EXPECT_NE(process_client_command(l, 0), 0) << l;
        EXPECT_TRUE(panel().empty()) << l;
        EXPECT_TRUE(swr_take_proc_messages().empty()) << l;
    }
}

}  // namespace
