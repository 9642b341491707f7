// Master snapshot, master timeline and shotbox register commands and lists: the panel messages
// the menu paths send, the ones they refuse, and the list lines the panel's registers give.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bridge/pnl_shotbox.h"
#include "core/bytes.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/rows_master.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SwrMasterRows : public SwrQueueTest {
protected:
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        remove_all_panel_sendqueue();  // what earlier tests left for the panel
        panel_core_items_init();
    }
    void TearDown() override
    {
        remove_all_panel_sendqueue();
        panel_core_items_init();
        SwrQueueTest::TearDown();
    }
    static std::vector<Bytes> panel_queued() { return TakePanelMessages(); }
    // The one panel message a line sends (empty when none or more).
    static Bytes sent(const std::string& line)
    {
        process_client_command(line.c_str(), 0);
        std::vector<Bytes> q = panel_queued();
        return q.size() == 1 ? q[0] : Bytes{};
    }
    static Bytes panel(uint16_t aid, uint16_t cmd, Bytes data)
    {
        Bytes m = {0, 4, 0, 0, (uint8_t)(aid >> 8), (uint8_t)aid, (uint8_t)(cmd >> 8), (uint8_t)cmd};
        m.insert(m.end(), data.begin(), data.end());
        put_be16(m.data() + 2, (uint16_t)(m.size() - 4));
        return m;
    }
    static void panel_writes(uint16_t aid, uint16_t cmd, Bytes data)
    {
        Bytes m = panel(aid, cmd | 0x8000, data);
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(panel_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
    std::vector<std::string> lines(int cid) { return TakeClientLines(cid); }
    static Bytes concat(Bytes a, const Bytes& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(SwrMasterRows, CommandsBecomePanelMessages)
{
    struct {
        const char* line;
        Bytes msg;
    } cases[] = {
        {"put Shotbox@Register@Rename@Rename#5,OUTRO",
         {0x00, 0x04, 0x00, 0x0E, 0x00, 0x0D, 0x80, 0x00, 0x00, 0x05, 'O', 'U', 'T', 'R', 'O', 0, 0, 0}},
        {"put Shotbox@Register@Rename@Rename#6,ABCDEFGHIJ",
         panel(13, 0x8000, {0, 6, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'})},
        {"put Snapshot@Master Snapshot@Rename#3,AB", panel(15, 0x8000, {0, 0, 3, 'A', 'B'})},
        {"put Effect@Master Timeline@Rename#99,12345678",
         panel(15, 0x8000, {1, 0, 99, '1', '2', '3', '4', '5', '6', '7', '8'})},
        {"put Snapshot@Master Snapshot@Lock#4,true", panel(15, 0x8001, {0, 0, 4, 3})},
        {"put Effect@Master Timeline@Lock#4,false", panel(15, 0x8001, {1, 0, 4, 2})},
        {"get Snapshot@Master Snapshot@Lock", panel(15, 0x0001, {0})},
        {"put Effect@Master Timeline@Copy#1,2,3,true", panel(15, 0x8100, {1, 0, 1, 0, 2, 0, 3, 1})},
        {"put Snapshot@Master Snapshot@Move#1,2,3,no", panel(15, 0x8101, {0, 0, 1, 0, 2, 0, 3, 3})},
        {"put Snapshot@Master Snapshot@Swap#7,8,1,true", panel(15, 0x8104, {0, 0, 7, 0, 8, 0, 1, 1})},
        {"put Snapshot@Master Snapshot@Delete#2,9", panel(15, 0x8102, {0, 0, 2, 0, 9})},
        {"put Snapshot@Master Snapshot@Store/Recall@Current Register#12", panel(15, 0x8006, {0, 0, 12})},
        {"get Effect@Master Timeline@Store/Recall@Current Register", panel(15, 0x0006, {1})},
        {"put Shotbox@Register@Store/Recall@Current Register#42", panel(13, 0x8006, {0, 42})},
        {"get Shotbox@Register@Store/Recall@Current Register", panel(13, 0x0006, {})},
        {"put Shotbox@Register@Store/Recall@Edit@Recall#9", panel(13, 0x8003, {0, 9})},
        {"put Shotbox@Register@Lock@7#true", panel(13, 0x8001, {0, 7, 1})},
        {"get Shotbox@Register@Lock@99", panel(13, 0x0001, {0, 99})},
    };
    for (auto& c : cases)
        EXPECT_EQ(sent(c.line), c.msg) << c.line;
    // The encoder rule by command id: assign is the write form without the value.
    ClientReqData_t req{};
    req.num_arg1 = 1;
    struct { int cmdid, result; Bytes msg; } ids[] = {
        {CMD_ASSIGN, 0, panel(15, 0x8001, {1})}, {CMD_READ, 0, panel(15, 0x0001, {1})},
        {CMD_UNKNOWN, -1, {}}, {CMD_SUBSCRIBED, -1, {}}, {CMD_UNSUBSCRIBED, -1, {}},
        {CMD_LOGOUT, -1, {}}, {CMD_RAW, -1, {}},
    };
    for (auto& i : ids) {
        req.cmdid = i.cmdid;
        CmdData_t* chain = nullptr;
        EXPECT_EQ(pnl_enc_ms_snapshot_register_lock(&req, &chain), i.result) << i.cmdid;
        Bytes got = chain ? Bytes(chain->data, chain->data + chain->length) : Bytes{};
        EXPECT_EQ(got, i.msg) << i.cmdid;
        cmddata_free(chain);
    }
    req.num_arg1 = 2;
    req.cmdid = CMD_PUT;
    CmdData_t* chain = nullptr;
    EXPECT_EQ(pnl_enc_ms_snapshot_register_lock(&req, &chain), -1);  // no such master kind
    EXPECT_EQ(chain, nullptr);
}

TEST_F(SwrMasterRows, RefusedCommandsSendNothing)
{
    for (const char* line : {
             "put Snapshot@Master Snapshot@Rename#3,123456789",
             "put Snapshot@Master Snapshot@Rename#3,",
             "put Snapshot@Master Snapshot@Rename#3",
             "put Shotbox@Register@Store/Recall@Edit@Store#0,true",
             "put Shotbox@Register@Store/Recall@Edit@Store#100,true",
             "put Shotbox@Register@Store/Recall@Edit@Store#5,maybe",
             "put Shotbox@Register@Store/Recall@Edit@Store#5",
             "get Shotbox@Register@Store/Recall@Edit@Store",
             "get Shotbox@Register@Rename@Rename",
             "put Snapshot@Master Snapshot@Lock#x,true",
         }) {
        process_client_command(line, 0);
        EXPECT_EQ(panel_queued().size(), 0u) << line;
    }
}

TEST_F(SwrMasterRows, StoresFillTheSlotsOfTheirMask)
{
    // A master store with only the register sends 45 slot values of 0.
    EXPECT_EQ(sent("put Snapshot@Master Snapshot@Store/Recall@Edit@Store#7"),
              panel(15, 0x8003, concat({0, 0, 7}, Bytes(90, 0))));
    // Master snapshot: fields 1 to 20 go to slots 0 to 19, the 21st to slot 26.
    std::string line = "put Snapshot@Master Snapshot@Store/Recall@Edit@Store#7";
    for (int i = 1; i <= 26; ++i)
        line += "," + std::to_string(i);
    Bytes slots(90, 0);
    for (int s = 0, f = 1; s < MASTER_SLOTS; ++s)
        if (isaddregion_sn[s]) {
            slots[2 * s + 1] = (uint8_t)f++;
        }
    EXPECT_EQ(sent(line), panel(15, 0x8003, concat({0, 0, 7}, slots)));
    EXPECT_EQ(slots[2 * 26 + 1], 21);
    // Shotbox: "false" and no slot fields: register, 0 and 45 empty entries.
    EXPECT_EQ(sent("put Shotbox@Register@Store/Recall@Edit@Store#5,false"),
              panel(13, 0x8002, concat({0, 5, 0}, Bytes(135, 0))));
    Bytes sb = concat({0, 1, 1}, Bytes(135, 0));
    sb[3] = 1, sb[5] = 5;      // slot 0: S5
    sb[6] = 2, sb[8] = 12;     // slot 1: E12
    sb[3 + 3 * 24] = 1, sb[3 + 3 * 24 + 2] = 3;  // the 21st field: slot 24
    std::string sline = "put Shotbox@Register@Store/Recall@Edit@Store#1, true, S5 E12,S,E12x";
    for (int i = 5; i <= 20; ++i)
        sline += ",";
    sline += ",S3";
    EXPECT_EQ(sent(sline), panel(13, 0x8002, sb));
}

TEST_F(SwrMasterRows, MaskSizes)
{
    EXPECT_EQ(std::count(isaddregion_sn, isaddregion_sn + MASTER_SLOTS, 1), 26);
    EXPECT_EQ(std::count(isaddregion_ef, isaddregion_ef + MASTER_SLOTS, 1), 39);
    EXPECT_EQ(std::count(isaddregion, isaddregion + MASTER_SLOTS, 1), 40);
}

TEST_F(SwrMasterRows, ListLineFormats)
{
    uint8_t c[SHOTBOX_CONTENTS] = {};
    std::string empty = master_list_value(0, 3, "LBL", 0, c);
    EXPECT_EQ(empty, "3,LBL,E," + std::string(26, ','));
    EXPECT_EQ(master_list_value(1, 0, "", 1, c), "0,,E,L" + std::string(39, ','));
    c[1] = 4;      // slot 0
    c[2 * 26 + 1] = 9;  // slot 26: master snapshot only
    std::string sn = master_list_value(0, 10, "MS", 3, c);
    EXPECT_EQ(sn.substr(0, 13), "10,MS,,L,4,,,");
    EXPECT_EQ(std::count(sn.begin(), sn.end(), ','), 29);  // 30 fields
    EXPECT_NE(sn.find(",9,"), std::string::npos);
    std::string ef = master_list_value(1, 10, "MT", 2, c);
    EXPECT_EQ(std::count(ef.begin(), ef.end(), ','), 42);  // 43 fields
    EXPECT_EQ(ef.find(",9"), std::string::npos);
    uint8_t s[SHOTBOX_CONTENTS] = {};
    s[0] = 1;                   // auto run
    s[1] = 1, s[3] = 5;         // slot 0: snapshot 5
    s[4] = 2, s[6] = 12;        // slot 1: effect 12
    std::string sb = shotbox_list_value(5, "INTRO", 3, s);
    EXPECT_EQ(sb.substr(0, 24), "5,INTRO,L,AR,S005,E012,,");
    EXPECT_EQ(std::count(sb.begin(), sb.end(), ','), 43);  // 44 fields
    EXPECT_EQ(shotbox_list_value(6, "X", 0, s), "6,X,,AR" + std::string(40, ','));
}

// A register name is one field of the list line: a comma or a control character in it is sent as
// "?", "#" and "@" as they are, and the line keeps its number of fields.
TEST_F(SwrMasterRows, ListNamesKeepTheirOwnField)
{
    const struct {
        const char *name, *sent;
    } cases[] = {{"a,b", "a?b"}, {"x#1", "x#1"}, {"m@e", "m@e"}, {"c\x01\n\x7f", "c???"}, {",,", "??"}};
    uint8_t c[SHOTBOX_CONTENTS] = {};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const std::string ms = master_list_value(0, 3, k.name, 0, c);
        EXPECT_EQ(ms, "3," + std::string(k.sent) + ",E," + std::string(26, ','));
        const std::string sb = shotbox_list_value(6, k.name, 0, c);
        EXPECT_EQ(sb, "6," + std::string(k.sent) + ",," + std::string(40, ','));
        EXPECT_EQ(std::count(sb.begin(), sb.end(), ','), 43);
    }
}

TEST_F(SwrMasterRows, ListReadsEveryRegister)
{
    process_client_command("read Snapshot@Master Snapshot@Store/Recall@List", 0);
    std::vector<Bytes> q = panel_queued();
    ASSERT_EQ(q.size(), 300u);
    EXPECT_EQ(q[0], panel(15, 1, {0, 0, 0}));
    EXPECT_EQ(q[1], panel(15, 0, {0, 0, 0}));
    EXPECT_EQ(q[2], panel(15, 3, {0, 0, 0}));
    EXPECT_EQ(q[299], panel(15, 3, {0, 0, 99}));
    process_client_command("read Shotbox@Register@Store/Recall@List", 0);
    q = panel_queued();
    ASSERT_EQ(q.size(), 297u);
    EXPECT_EQ(q[0], panel(13, 1, {0, 1}));
    EXPECT_EQ(q[99], panel(13, 0, {0, 1}));
    EXPECT_EQ(q[296], panel(13, 2, {0, 99}));
}

TEST_F(SwrMasterRows, ChangedRegistersAreListed)
{
    ASSERT_EQ(process_client_command("add Shotbox@Register@Store/Recall@List", 2), 0);
    ASSERT_EQ(process_client_command("add Snapshot@Master Snapshot@Store/Recall@List", 2), 0);
    panel_queued();
    read_tallydata();
    lines(2);
    panel_writes(13, 0, {0, 5, 'I', 'N', 'T', 'R', 'O'});
    panel_writes(13, 1, {0, 5, 3});
    Bytes contents = {0, 5, 0, 1, 0, 5, 2, 0, 12};
    panel_writes(13, 2, contents);
    panel_writes(15, 0, {0, 0, 3, 'M', 'S', '3'});
    read_tallydata();
    std::vector<std::string> got = lines(2);
    ASSERT_EQ(got.size(), 2u);
    std::string sb = "Shotbox@Register@Store/Recall@List#5,INTRO,L,,S005,E012" + std::string(38, ',') + "\r\n";
    std::string ms = "Snapshot@Master Snapshot@Store/Recall@List#3,MS3,E," + std::string(26, ',') + "\r\n";
    EXPECT_NE(std::find(got.begin(), got.end(), sb), got.end()) << got[0] << got[1];
    EXPECT_NE(std::find(got.begin(), got.end(), ms), got.end()) << got[0] << got[1];
    // Nothing changed: nothing more.
    read_tallydata();
    EXPECT_TRUE(lines(2).empty());
    // The current register of a kind.
    ASSERT_EQ(process_client_command("add Effect@Master Timeline@Store/Recall@Current Register", 3), 0);
    panel_queued();
    panel_writes(15, 6, {1, 0, 17});
    read_tallydata();
    EXPECT_EQ(lines(3), std::vector<std::string>{"Effect@Master Timeline@Store/Recall@Current Register#17\r\n"});
}

}  // namespace
