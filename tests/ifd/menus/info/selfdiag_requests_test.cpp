// Self-diagnosis inquiries of the panel and the effects units, the operation-hour presets and
// the timeline requests of the option menu, as the processors and the panel receive them.
#include "menus/info/selfdiag.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bridge/notices_proc.h"
#include "core/parser.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "support/proc_queue.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Msgs = std::vector<Bytes>;

class SelfDiagRequests : public SwrQueueTest {
protected:
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        two_switchers(true, true);
        for (int k = 0; k < 4; ++k) {
            SysConf[0].host_id[CI_FXU1 + k] = k + 1;
            procstatus_fxu[k] = 1;  // the units are on line: their queue takes messages
        }
    }
    void TearDown() override
    {
        memset(&SysConf[0], 0, sizeof SysConf[0]);
        for (int k = 0; k < 4; ++k) procstatus_fxu[k] = 0;
        TakePanelMessages();
        SwrQueueTest::TearDown();
    }
    // The panel's system operation mode (4 Single Proc 3G, 2 dual simul).
    void mode(uint8_t m)
    {
        uint8_t rec[BRIDGE_MSG_MAX] = {0, 4, 0, 5, 0, 10, 0, 7, m};
        ASSERT_GE(pnl_access(WR_DATA, rec), 0);
    }
    Msgs panel() { return TakePanelMessages(); }
    // Every message a line queued, panel and processors together (processors first).
    Msgs sent(const std::string& line, int* rc = nullptr)
    {
        int r = process_client_command(line.c_str(), 4);
        if (rc) *rc = r;
        Msgs m = queued();
        for (Bytes& b : panel()) m.push_back(b);
        return m;
    }
    // The unit's Ethernet row: "true" is taken and sends want; "false" and a read send nothing.
    void expectEthernetRequest(const std::string& unit, const Msgs& want)
    {
        const std::string row = "Info@Self Diagnosis Notice@" + unit + "@Ethernet";
        int rc = -1;
        EXPECT_EQ(sent("put " + row + "#true", &rc), want);
        EXPECT_GE(rc, 0);
        EXPECT_EQ(sent("put " + row + "#false"), Msgs{});
        EXPECT_EQ(sent("get " + row), Msgs{});
    }
};

TEST_F(SelfDiagRequests, PanelInquiryHasEveryItemOnceInItsOrder)
{
    ASSERT_EQ(pnl_read_self_diagnosis(0), 0);
    Msgs q = panel();
    ASSERT_EQ(q.size(), 53u);
    std::map<int, int> per_group;
    std::vector<std::vector<int>> items;  // [index, group, sub] or [index, group] or [port]
    for (size_t i = 0; i < q.size(); ++i) {
        const Bytes& m = q[i];
        ASSERT_GE(m.size(), 9u) << i;
        EXPECT_EQ(m[0], 0) << "host byte";
        EXPECT_EQ(m[1], 4) << "panel protocol";
        EXPECT_EQ((int)(m[2] << 8 | m[3]), (int)m.size() - 4) << "length field, message " << i;
        EXPECT_EQ(m[4] << 8 | m[5], 11) << "aid";
        // 36 three-byte item inquiries, 15 two-byte ones, then the two Ethernet ports.
        size_t data = i < 36 ? 3 : i < 51 ? 2 : 1;
        EXPECT_EQ(m.size(), 8 + data) << i;
        EXPECT_EQ(m[6] << 8 | m[7], i < 51 ? 0x1B : 0x1C) << "no write bit, message " << i;
        items.emplace_back(m.begin() + 8, m.end());
        if (i < 51) per_group[m[9]]++;
    }
    EXPECT_EQ(per_group, (std::map<int, int>{
                             {1, 6}, {2, 12}, {3, 6}, {4, 6}, {5, 3}, {6, 6}, {7, 6}, {8, 6}}));
    using V = std::vector<int>;
    // Fan speed sub-item by sub-item, board temperature index by index.
    EXPECT_EQ(V(items[0]), (V{0, 1, 1}));
    EXPECT_EQ(items[3], (V{0, 1, 17}));
    EXPECT_EQ(items[5], (V{2, 1, 17}));
    EXPECT_EQ(items[6], (V{0, 2, 0}));
    EXPECT_EQ(items[9], (V{0, 2, 3}));
    EXPECT_EQ(items[10], (V{1, 2, 0}));
    EXPECT_EQ(items[18], (V{0, 3, 1}));
    EXPECT_EQ(items[19], (V{0, 3, 2}));
    EXPECT_EQ(items[24], (V{0, 4, 1}));
    EXPECT_EQ(items[27], (V{0, 4, 17}));
    EXPECT_EQ(items[30], (V{0, 6, 1}));
    EXPECT_EQ(items[35], (V{2, 6, 2}));
    EXPECT_EQ(items[36], (V{0, 5}));
    EXPECT_EQ(items[39], (V{0, 7}));
    EXPECT_EQ(items[42], (V{0, 7}));
    EXPECT_EQ(items[44], (V{2, 7}));
    EXPECT_EQ(items[45], (V{0, 8}));
    EXPECT_EQ(items[50], (V{2, 8}));
    EXPECT_EQ(items[51], (V{1}));
    EXPECT_EQ(items[52], (V{2}));
    // The host argument reaches every message.
    pnl_read_self_diagnosis(7);
    for (const Bytes& m : panel()) EXPECT_EQ(m[0], 7);
}

TEST_F(SelfDiagRequests, EffectsUnitReadsCarryTheEthernetSelectorOfTheUnit)
{
    auto reads = [](int host, int x) {
        Msgs m;
        auto r = [&](int cmd2, Bytes d) {
            Bytes b = {(uint8_t)host, 8, (uint8_t)(4 + d.size()), 0x01, 0x70, 0x00, (uint8_t)cmd2};
            b.insert(b.end(), d.begin(), d.end());
            m.push_back(b);
        };
        r(0x14, {});
        r(0x15, {(uint8_t)x});
        for (uint8_t d = 0; d <= 5; ++d) r(0x16, {d});
        r(0x17, {1});
        r(0x17, {2});
        r(0x18, {1});
        r(0x18, {0x11});
        r(0x37, {});
        return m;
    };
    const struct {
        int host, unit;  // the record's unit for the host (0: not named)
        uint8_t mode;
        int x;  // 0: nothing queued
    } cases[] = {
        {3, 1, 2, 1}, {4, 2, 2, 1}, {5, 3, 2, 2}, {6, 4, 2, 2},
        {5, 3, 4, 1},  // Single Proc 3G: every unit reads [1]
        {6, 1, 2, 1},  // the record's unit, not the host, decides
        {5, 0, 2, 0},  // not named
        {5, 9, 2, 0},  // not a unit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host * 100 + c.unit * 10 + c.mode);
        mode(c.mode);
        SysConf[0].host_id[CI_FXU1 + c.host - 3] = c.unit;
        EXPECT_EQ(fxu_read_self_diagnosis(c.host), 0);
        EXPECT_EQ(queued(), c.x ? reads(c.host, c.x) : Msgs{});
        EXPECT_EQ(fxu_read_self_diag_ether(c.host), 0);
        EXPECT_EQ(queued(), c.x ? Msgs{reads(c.host, c.x)[1]} : Msgs{});
        SysConf[0].host_id[CI_FXU1 + c.host - 3] = c.host - 2;
    }
    // Hosts outside the effects units and a missing record queue nothing.
    EXPECT_EQ(fxu_read_self_diagnosis(2), 0);
    EXPECT_EQ(fxu_read_self_diagnosis(7), 0);
    SysConfCount = 0;
    EXPECT_EQ(fxu_read_self_diagnosis(3), -1);
    EXPECT_EQ(fxu_read_self_diag_ether(3), -1);
    EXPECT_TRUE(queued().empty());
}

TEST_F(SelfDiagRequests, RegisteringAnEffectsUnitOrThePanelAsksForItsWholeReport)
{
    mode(4);
    EXPECT_EQ(sent("put Info@Self Diagnosis Notice@FXU3#true").size(), 13u);
    Msgs q = sent("put Info@Self Diagnosis Notice@PNL#true");
    EXPECT_EQ(q.size(), 53u);
    EXPECT_EQ(q.back(), (Bytes{0, 4, 0, 5, 0, 11, 0, 0x1C, 2}));
}

// An effects unit's Ethernet request asks the unit the record names for the row (unit + 2 the
// row's index) for its Ethernet report only, with the unit's selector; it registers nothing.
TEST_F(SelfDiagRequests, EffectsUnitEthernetRequestAsksThatUnitOnly)
{
    auto ether = [](int host, uint8_t x) { return Bytes{(uint8_t)host, 8, 5, 0x01, 0x70, 0x00, 0x15, x}; };
    const struct {
        const char* row;
        uint8_t mode;
        Msgs want;
    } cases[] = {
        {"FXU1", 2, {ether(3, 1)}},
        {"FXU2", 2, {ether(4, 1)}},
        {"FXU3", 2, {ether(5, 2)}},
        {"FXU4", 4, {ether(6, 1)}},  // Single Proc 3G: selector 1 for every unit
    };
    uint32_t registered[7];
    memcpy(registered, SelfDiagnosis_cid, sizeof registered);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        mode(c.mode);
        expectEthernetRequest(c.row, c.want);
    }
    EXPECT_EQ(memcmp(registered, SelfDiagnosis_cid, sizeof registered), 0);
    // The record names the units the other way round: FXU1's row reaches the unit on host 4.
    SysConf[0].host_id[CI_FXU1] = 2;
    SysConf[0].host_id[CI_FXU2] = 1;
    mode(2);
    EXPECT_EQ(sent("put Info@Self Diagnosis Notice@FXU1@Ethernet#true"), (Msgs{ether(4, 1)}));
}

// Each switcher's Ethernet request asks the switcher the record names for the row for its
// four Ethernet reports (item 0x0B, ports 1 to 4); it registers nothing.
TEST_F(SelfDiagRequests, EachSwitchersEthernetRequestAsksThatSwitcherOnly)
{
    auto ether = [](uint8_t host) {
        Msgs m;
        for (uint8_t port = 1; port <= 4; ++port)
            m.push_back(Bytes{host, 3, 4, 0x20, 0x1B, 0x0B, port});
        return m;
    };
    const struct {
        const char* row;
        uint8_t swr1Id, swr2Id;  // the record's host ids of SWR1 and SWR2
        Msgs want;
    } cases[] = {
        {"SWR1", 1, 2, ether(1)},
        {"SWR2", 1, 2, ether(2)},
        // The record names the switchers the other way round: SWR2's row reaches host 1.
        {"SWR2", 2, 1, ether(1)},
        {"SWR2", 1, 0, {}},  // no second switcher
    };
    uint32_t registered[7];
    memcpy(registered, SelfDiagnosis_cid, sizeof registered);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " ids " + std::to_string(c.swr1Id) + "," + std::to_string(c.swr2Id));
        SysConf[0].host_id[CI_SWR1] = c.swr1Id;
        SysConf[0].host_id[CI_SWR2] = c.swr2Id;
        expectEthernetRequest(c.row, c.want);
    }
    EXPECT_EQ(memcmp(registered, SelfDiagnosis_cid, sizeof registered), 0);
}

TEST_F(SelfDiagRequests, OperationHourRows)
{
    const std::string pnl = "Info@Self Diagnosis Notice@SWR1@PNL Set@";
    const std::string fxu = "@FXU Set@";
    const struct {
        std::string line;
        Msgs want;
    } cases[] = {
        {"put " + pnl + "PSU Operation Hours#1, 2710",
         {{0, 4, 0, 12, 0, 11, 0x80, 0x1B, 0, 3, 1, 0, 0, 0, 0x27, 0x10}}},
        {"set " + pnl + "Fan Operation Hours#ff ffffffff",
         {{0, 4, 0, 12, 0, 11, 0x80, 0x1B, 0, 4, 0xFF, 0, 0xFF, 0xFF, 0xFF, 0xFF}}},
        {"put " + pnl + "PSU Operation Hours#", {{0, 4, 0, 12, 0, 11, 0x80, 0x1B, 0, 3, 0, 0, 0, 0, 0, 0}}},
        {"put " + pnl + "PSU Operation Hours#2", {{0, 4, 0, 12, 0, 11, 0x80, 0x1B, 0, 3, 2, 0, 0, 0, 0, 0}}},
        {"get " + pnl + "Fan Operation Hours", {{0, 4, 0, 6, 0, 11, 0x00, 0x1B, 0, 4}}},
        {"put " + pnl + "PSU Operation Hours#1,zz", {}},
        {"put " + pnl + "PSU Operation Hours#100,1", {}},
        {"put " + pnl + "PSU Operation Hours#12G4", {}},
        // Effects unit 2 (host 4), channel 1.
        {"put Info@Self Diagnosis Notice@FXU2" + fxu + "PSU Operation Hours#1,2710",
         {{4, 8, 10, 1, 0xF0, 0, 0x17, 1, 0, 0, 0, 0x27, 0x10}}},
        {"put Info@Self Diagnosis Notice@FXU4" + fxu + "Fan Operation Hours#11 0",
         {{6, 8, 10, 1, 0xF0, 0, 0x18, 0x11, 0, 0, 0, 0, 0}}},
        {"get Info@Self Diagnosis Notice@FXU2" + fxu + "PSU Operation Hours", {}},
        {"put Info@Self Diagnosis Notice@FXU2" + fxu + "PSU Operation Hours#1,zz", {}},
        // Under a switcher or the panel no unit matches.
        {"put Info@Self Diagnosis Notice@SWR1" + fxu + "PSU Operation Hours#1,2", {}},
        {"put Info@Self Diagnosis Notice@PNL" + fxu + "PSU Operation Hours#1,2", {}},
    };
    for (const auto& c : cases) {
        int rc = 0;
        EXPECT_EQ(sent(c.line, &rc), c.want) << c.line;
        if (c.want.empty()) {
            EXPECT_NE(rc, 0) << c.line;
        }
    }
    // A unit the record does not name is refused.
    SysConf[0].host_id[CI_FXU3] = 0;
    EXPECT_TRUE(sent("put Info@Self Diagnosis Notice@FXU3" + fxu + "PSU Operation Hours#1,2").empty());
    // The record's unit decides the host: unit 3 on the fourth effects unit.
    SysConf[0].host_id[CI_FXU4] = 3;
    Msgs q = sent("put Info@Self Diagnosis Notice@FXU3" + fxu + "PSU Operation Hours#1,2");
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0][0], 6);
}

TEST_F(SelfDiagRequests, PanelHoursEncoderForEveryCommandId)
{
    static const CmdArg_t row = {"Fan Operation Hours", 0, 0x1B, 0x04, nullptr,
                                 pnl_selfdiag_enc_operation_hours, nullptr, -1, 0, 0, 0};
    const Bytes read = {0, 4, 0, 6, 0, 11, 0x00, 0x1B, 0, 4};
    Bytes assigned = read;
    assigned[6] = 0x80;
    const struct {
        int cmdid;
        int rc;
        Bytes want;
    } cases[] = {
        {CMD_ADD, 0, read},     {CMD_REMOVE, 0, read},     {CMD_GET, 0, read},
        {CMD_READ, 0, read},    {CMD_ASSIGN, 0, assigned}, {CMD_LOGOUT, -1, {}},
        {CMD_UNKNOWN, -1, {}},  {CMD_INITREAD, -1, {}},    {CMD_RAW, -1, {}},
        {CMD_DEFAULT, -1, {}},
    };
    for (const auto& c : cases) {
        ClientReqData_t req{};
        req.cmdargp = &row;
        req.cmdid = c.cmdid;
        CmdData_t* chain = nullptr;
        EXPECT_EQ(pnl_selfdiag_enc_operation_hours(&req, &chain), c.rc) << c.cmdid;
        Bytes got = chain ? Bytes(chain->data, chain->data + chain->length) : Bytes{};
        EXPECT_EQ(got, c.want) << c.cmdid;
        cmddata_free(chain);
    }
}

TEST_F(SelfDiagRequests, HoursValuesSplitAtTheFirstCommaOrBlank)
{
    const struct {
        const char* text;
        bool ok;
        uint32_t index, hours;
    } cases[] = {
        {"", true, 0, 0},           {"1,2710", true, 1, 0x2710}, {"1, 2710", true, 1, 0x2710},
        {"a  ,, b", true, 0xA, 0xB}, {"5", true, 5, 0},           {"1,zz", false, 0, 0},
        {"100,1", false, 0, 0},      {",1", false, 0, 0},         {"1,100000000", false, 0, 0},
        {"1,-1", false, 0, 0},
    };
    for (const auto& c : cases) {
        uint32_t i = 99, h = 99;
        EXPECT_EQ(selfdiag_split_hours(c.text, &i, &h), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(i, c.index) << c.text;
            EXPECT_EQ(h, c.hours) << c.text;
        }
    }
}

TEST_F(SelfDiagRequests, TimelineRowsGoToThePanel)
{
    const struct {
        std::string line;
        Msgs want;
    } cases[] = {
        {"put Option@Effect@StatusReport#1", {{0x00, 0x04, 0x00, 0x07, 0x10, 0x00, 0x82, 0x01, 0x01, 0x01, 0x00}}},
        {"set Option@Effect@StatusReport#12", {{0x00, 0x04, 0x00, 0x07, 0x10, 0x00, 0x82, 0x01, 0x0C, 0x01, 0x00}}},
        {"put Option@Effect@Refresh#true", {{0x00, 0x04, 0x00, 0x03, 0x10, 0x00, 0x81}}},
        {"get Option@Effect@Refresh", {{0x00, 0x04, 0x00, 0x02, 0x10, 0x00}}},
    };
    for (const auto& c : cases) EXPECT_EQ(sent(c.line), c.want) << c.line;
}

TEST_F(SelfDiagRequests, AutoLoadFindsTheHostByTheRecordsUnit)
{
    // FXU1 entry 2, FXU2 entry 1: unit 2 is the first effects unit.
    SysConf[0].host_id[CI_FXU1] = 2;
    SysConf[0].host_id[CI_FXU2] = 1;
    Msgs q = sent("put Info@Auto Load@Data Exist@FXU2#true");
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0][0], 3);
    SysConf[0].host_id[CI_FXU3] = 0;
    SysConf[0].host_id[CI_FXU4] = 0;
    EXPECT_TRUE(sent("put Info@Auto Load@Start@FXU3#true").empty());
}

}  // namespace
