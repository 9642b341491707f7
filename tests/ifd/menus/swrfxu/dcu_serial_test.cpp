// The DCU serial port rows through the parser: each line leaves as its aid-12 message with the
// DCU's command, refused values send nothing, and every row reads its item back.
#include "menus/swrfxu/dcu_serial.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "ifd/menus/fxupnl/sram_fixture.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "support/proc_queue.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Msgs = std::vector<Bytes>;

const std::string kDcu1 = "Engineering Setup@DCU1@Serial Port Assign@";
const std::string kDcu2 = "Engineering Setup@DCU2@Serial Port Assign@";
const std::string kPbus = "Engineering Setup@DCU@Serial Port Assign@P-Bus@";

// An aid-12 message: the command word (write bit included) and what follows it.
Bytes aid12(int cmd, const Bytes& rest)
{
    Bytes m = {0, 4, 0, (uint8_t)(4 + rest.size()), 0, 12, (uint8_t)(cmd >> 8), (uint8_t)cmd};
    m.insert(m.end(), rest.begin(), rest.end());
    return m;
}

Bytes with(Bytes keys, const std::string& text, size_t width)
{
    Bytes field(width, 0);
    memcpy(field.data(), text.data(), text.size() < width ? text.size() : width);
    keys.insert(keys.end(), field.begin(), field.end());
    return keys;
}

class DcuSerialRows : public SramFixture {
protected:
    static Msgs sent(const std::string& line, int* rc = nullptr)
    {
        int r = process_client_command(line.c_str(), 0);
        if (rc)
            *rc = r;
        return TakePanelMessages();
    }
    // The panel reports an item (write bit set, as a change notice comes).
    static void panel(int cmd, const Bytes& data)
    {
        Bytes m = aid12(0x8000 | cmd, data);
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(panel_bridgefunc_bufaccess(WR_DATA, m.data()), 0);
    }
    // Subscribes path, lets the panel report the item and gives the one line the subscriber
    // reads then ("" when not exactly one).
    static std::string readBack(const std::string& path, int cmd, const Bytes& answer)
    {
        if (process_client_command(("add " + path).c_str(), 2) != 0)
            return "";
        TakePanelMessages();
        read_tallydata();
        TakeClientLines(2);
        panel(cmd, answer);
        read_tallydata();
        std::vector<std::string> got = TakeClientLines(2);
        process_client_command(("remove " + path).c_str(), 2);
        TakePanelMessages();
        return got.size() == 1 ? got[0] : "";
    }
};

TEST_F(DcuSerialRows, LinesBecomeTheirPanelMessages)
{
    const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
    const struct {
        std::string line;
        Msgs want;
        bool refused;
    } cases[] = {
        // Coded items: the DCU2 command is 0x10 above, whatever the row's own word.
        {"put " + kDcu2 + "Device Type Set@4#DDR ZD9P", {aid12(0xB010, {4, 3})}, false},
        {"put " + kDcu1 + "Device Type Set@30#DDR Odetics", {aid12(0xB000, {30, 10})}, false},
        {"put " + kDcu1 + "Device Type Set@1#DDR Unknown", {}, false},  // dropped, no failure
        {"put " + kDcu1 + "Device Type Set@1#ddr zd9p", {}, false},
        {"put " + kDcu2 + "SCU Select@30#SCU3", {aid12(0xB012, {30, 3})}, false},
        {"put " + kDcu1 + "SCU Select@2#No Assign", {aid12(0xB002, {2, 0})}, false},
        {"get " + kDcu2 + "VTR@7@TC Source", {aid12(0x3211, {7})}, false},
        {"put " + kDcu1 + "VTR@7@TC Source#LTC:VITC", {aid12(0xB201, {7, 1})}, false},
        {"put " + kDcu1 + "DDR ZD9P@2@TC Source#TIMER", {aid12(0xB302, {2, 2})}, false},
        {"put " + kDcu2 + "DDR ZD9P@2@DDR Type#No Assign", {aid12(0xB311, {2, 255})}, false},
        {"put " + kDcu1 + "DDR VDCP@1@Frame Control Mode#Non Drop", {aid12(0xB404, {1, 2})}, false},
        {"put " + kDcu1 + "DDR VDCP@1@Loop#true", {aid12(0xB405, {1, 1})}, false},
        {"put " + kDcu2 + "DDR VDCP@1@Recue#false", {aid12(0xB416, {1, 0})}, false},
        {"put " + kDcu1 + "DDR Odetics@9@TC Sense#SOM", {aid12(0xB802, {9, 2})}, false},
        // The Simple VDCP rows are the DDR VDCP items.
        {"put " + kDcu1 + "Simple VDCP@2@DDR Type#Recorder", {aid12(0xB401, {2, 2})}, false},
        {"put " + kDcu2 + "Simple VDCP@2@Name Mode#Fixed8", {aid12(0xB413, {2, 1})}, false},
        // Constants: key [port][constant], one value byte 0 to 255.
        {"put " + kDcu1 + "VTR@1@Constant@16#255", {aid12(0xB200, {1, 16, 255})}, false},
        {"put " + kDcu1 + "VTR@1@Constant@16#256", {}, true},
        {"put " + kDcu1 + "VTR@1@Constant@1#-1", {}, true},
        {"put " + kDcu1 + "VTR@1@Constant@1#1x", {}, true},
        {"put " + kDcu2 + "DDR VDCP@3@Constant@9#7", {aid12(0xB410, {3, 9, 7})}, false},
        {"put " + kDcu2 + "Simple VDCP@3@Constant@1#0", {aid12(0xB410, {3, 1, 0})}, false},
        {"put " + kDcu1 + "DDR ZD9P@5@Constant@5#200", {aid12(0xB300, {5, 5, 200})}, false},
        {"put " + kDcu1 + "Extended VTR@5@Constant@0#4", {aid12(0xB500, {5, 0, 4})}, false},
        {"put " + kDcu1 + "DDR Odetics@1@Constant@12#1", {aid12(0xB800, {1, 12, 1})}, false},
        {"put " + kDcu1 + "DDR Odetics@1@Constant@13#1", {}, true},
        {"get " + kDcu1 + "DDR Odetics@1@Constant@13", {}, true},
        // Port names: 16 bytes, not terminated when full; nothing empty or with control bytes.
        {"put " + kDcu1 + "Name Set@2#" + twenty, {aid12(0xB001, with({2}, twenty, 16))}, false},
        {"put " + kDcu2 + "Name Set@2#VTR A", {aid12(0xB011, with({2}, "VTR A", 16))}, false},
        {"put " + kDcu1 + "Name Set@2#", {}, true},
        {"put " + kDcu1 + "Name Set@2#A\tB", {}, true},
        {"put " + kDcu1 + "Name Set@2#A\x7F" "B", {}, true},
        {"put " + kDcu1 + "Name Clear#30", {aid12(0xB001, with({30}, "", 16))}, false},
        {"put " + kDcu2 + "Name Clear#1", {aid12(0xB011, with({1}, "", 16))}, false},
        {"put " + kDcu1 + "Name Clear#31", {}, true},
        {"put " + kDcu1 + "Name Clear#0", {}, true},
        // Active status: read only, no key.
        {"get " + kDcu2 + "Active Status", {aid12(0x301F, {})}, false},
        {"put " + kDcu1 + "Active Status#1", {}, true},
        // P-Bus devices of an SCU: no DCU offset.
        {"put " + kPbus + "3@23@Name Set#ABCDEFGHIJ", {aid12(0xB101, with({3, 23}, "ABCDEFGH", 8))}, false},
        {"put " + kPbus + "1@0@Name Set#", {}, true},
        {"put " + kPbus + "2@5@Name Clear#null", {aid12(0xB101, with({2, 5}, "", 8))}, false},
        {"put " + kPbus + "2@5@Name Clear#NULL", {}, true},
        {"put " + kPbus + "2@5@Delay@6#12", {aid12(0xB100, {2, 5, 6, 12})}, false},
        {"put " + kPbus + "1@0@Delay@18#60", {aid12(0xB100, {1, 0, 18, 60})}, false},
        {"put " + kPbus + "1@0@Delay@18#61", {}, true},
        {"get " + kPbus + "1@7@Delay@1", {aid12(0x3100, {1, 7, 1})}, false},
        {"add " + kPbus + "1@7@Delay@2#", {aid12(0x3100, {1, 7, 2})}, false},  // as the page subscribes
    };
    for (const auto& c : cases) {
        int rc = 0;
        EXPECT_EQ(sent(c.line, &rc), c.want) << c.line;
        EXPECT_EQ(rc != 0, c.refused) << c.line;
        subscribe_clear_all();
    }
}

// Bounds the rows cannot reach: another DCU, device 24, command numbers out of range and the
// verbs the rows do not serve.
TEST_F(DcuSerialRows, EncodersRefuseWhatNoRowOffers)
{
    CmdArg_t row = {"", 0, 0x3000, 0, nullptr, nullptr, nullptr, -1, 0, 0, 0};
    const struct {
        const char* what;
        CmdEncFunc enc;
        int numarg1, numarg2, cmd2;
        const char* value;
    } cases[] = {
        {"DCU 3", pnl_enc_dcu_serialtype, 3, 1, 0, "VTR"},
        {"DCU 0", pnl_enc_dcu_serialvtrconstant, 0, 1, 1, "1"},
        {"VTR constant 17", pnl_enc_dcu_serialvtrconstant, 1, 1, 17, "1"},
        {"DDR VDCP constant 10", pnl_enc_dcu_serialddrvdcpconstant, 1, 1, 10, "1"},
        {"extended VTR constant 5", pnl_enc_dcu_serialdveousconstant, 1, 1, 5, "1"},
        {"Odetics constant 0", pnl_enc_dcu_serialddrodeticsconstant, 1, 1, 0, "1"},
        {"P-Bus name of device 24", pnl_enc_dcu_serialpbusname, 1, 24, 0, "A"},
        {"P-Bus clear of device 24", pnl_enc_dcu_serialpbusnameclear, 1, 24, 0, "null"},
        {"P-Bus delay of device 24", pnl_enc_dcu_serialpbusdelay, 1, 24, 1, "1"},
        {"P-Bus command 0", pnl_enc_dcu_serialpbusdelay, 1, 0, 0, "1"},
        {"P-Bus command 19", pnl_enc_dcu_serialpbusdelay, 1, 0, 19, "1"},
    };
    for (const auto& c : cases) {
        row.cmd2 = (uint16_t)c.cmd2;
        for (int id : {CMD_ADD, CMD_REMOVE, CMD_PUT, CMD_GET, CMD_ASSIGN, CMD_SET, CMD_READ, CMD_INITREAD}) {
            ClientReqData_t req{};
            req.cmdargp = &row;
            req.cmdid = id;
            req.aid = 12;
            req.num_arg1 = (uint16_t)c.numarg1;
            req.num_arg2 = (uint16_t)c.numarg2;
            snprintf(req.value, sizeof req.value, "%s", c.value);
            CmdData_t* chain = nullptr;
            EXPECT_EQ(c.enc(&req, &chain), -1) << c.what << " id " << id;
            cmddata_free(chain);
        }
    }
    // The verbs no item serves, on a row that is fine otherwise.
    for (int id : {CMD_LOGIN, CMD_LOGOUT, CMD_UNKNOWN, CMD_SUBSCRIBED, CMD_UNSUBSCRIBED, CMD_RAW}) {
        ClientReqData_t req{};
        req.cmdargp = &row;
        req.cmdid = id;
        req.aid = 12;
        req.num_arg1 = 1;
        req.num_arg2 = 1;
        CmdData_t* chain = nullptr;
        EXPECT_EQ(pnl_enc_dcu_serialtype(&req, &chain), -1) << id;
        cmddata_free(chain);
    }
}

// Every row below both DCUs and the P-Bus table is read at the panel's initial read and reads
// an item of its own; the name clears read their bare commands.
TEST_F(DcuSerialRows, EveryRowReadsItsOwnPlace)
{
    std::vector<SwrLeaf> leaves;
    swr_collect_leaves(Topmenu_tbl(), "", &leaves);
    std::map<Bytes, std::string> owner;
    int rows = 0;
    for (const SwrLeaf& l : leaves) {
        const bool mine = l.path.rfind(kDcu1, 0) == 0 || l.path.rfind(kDcu2, 0) == 0 || l.path.rfind(kPbus, 0) == 0;
        if (!mine)
            continue;
        ++rows;
        EXPECT_EQ(l.row->initread_mask, 0x1) << l.path;
        Msgs m = sent("get " + l.path);
        subscribe_clear_all();
        if (l.path.find("Odetics") != std::string::npos && l.path.find("@Constant@13") != std::string::npos) {
            EXPECT_TRUE(m.empty()) << l.path;
            continue;
        }
        ASSERT_EQ(m.size(), 1u) << l.path;
        // The Simple VDCP rows share the DDR VDCP items, a P-Bus name clear the name's item.
        std::string key = l.path;
        const size_t simple = key.find("@Simple VDCP@");
        if (simple != std::string::npos)
            key.replace(simple, 13, "@DDR VDCP@");
        if (key.rfind(kPbus, 0) == 0 && key.size() > 11 && key.compare(key.size() - 11, 11, "@Name Clear") == 0)
            key.replace(key.size() - 11, 11, "@Name Set");
        auto [it, fresh] = owner.emplace(m[0], key);
        EXPECT_TRUE(fresh || it->second == key) << l.path << " reads the place of " << it->second;
    }
    // Per DCU: 3 x 30 ports, Name Clear, Active Status, VTR 17, DDR ZD9P 7, DDR VDCP and Simple
    // VDCP 15 each, extended VTR 4, DDR Odetics 14 rows a port; P-Bus 3 SCUs x 24 x 20.
    EXPECT_EQ(rows, 2 * (90 + 2 + 30 * (17 + 7 + 15 + 15 + 4 + 14)) + 3 * 24 * 20);
}

// What the panel reports comes back to the subscriber in the row's own form.
TEST_F(DcuSerialRows, ItemsReadBackInTheirForms)
{
    Bytes status(30, 0);
    status[0] = 1;
    status[1] = 1;
    status[4] = 255;
    std::string statusText = "1,1,0,0,255";
    for (int i = 5; i < 30; ++i)
        statusText += ",0";
    const struct {
        std::string path;
        int cmd;
        Bytes answer;
        std::string want;
    } cases[] = {
        {kDcu1 + "Active Status", 0x300F, status, statusText},
        {kDcu2 + "Device Type Set@4", 0x3010, {4, 3}, "DDR ZD9P"},
        {kDcu2 + "Name Set@4", 0x3011, with({4}, "VTR-A", 16), "VTR-A"},
        {kDcu1 + "Name Set@5", 0x3001, with({5}, "ABCDEFGHIJKLMNOP", 16), "ABCDEFGHIJKLMNOP"},
        {kDcu1 + "VTR@1@Constant@16", 0x3200, {1, 16, 171}, "171"},
        {kDcu2 + "Extended VTR@2@Constant@3", 0x3510, {2, 3, 9}, "9"},
        {kDcu1 + "DDR VDCP@6@Frame Control Mode", 0x3404, {6, 1}, "Drop"},
        {kDcu1 + "Simple VDCP@6@Loop", 0x3405, {6, 1}, "true"},
        {kDcu2 + "DDR Odetics@8@TC Sense", 0x3812, {8, 2}, "SOM"},
        {kPbus + "2@5@Name Set", 0x3101, with({2, 5}, "CAM 1", 8), "CAM 1"},
        {kPbus + "3@23@Delay@18", 0x3100, {3, 23, 18, 60}, "60"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readBack(c.path, c.cmd, c.answer), c.path + "#" + c.want + "\r\n");
    // A name clear shows nothing of the name it reads.
    EXPECT_EQ(readBack(kPbus + "2@5@Name Clear", 0x3101, with({2, 5}, "CAM 2", 8)), "");
}

}  // namespace
