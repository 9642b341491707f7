// Two-number panel items and router control through the parser: each path's line leaves as
// its panel message, and the router names come back cut to their 17 bytes.
#include "pnl_rows_parser.h"
#include "menus/fxupnl/pnl_router.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bridge/pnl_items.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/wiring.h"
#include "support/proc_queue.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Msgs = std::vector<Bytes>;

// Adds only a suite name to PanelRowsTest. Each test gets the base's SetUp, which leaves an empty
// send queue, no subscriptions and a cleared panel mirror, and its sent(), which runs one client
// line and takes the panel messages it queued.
class PnlRouterRows : public PanelRowsTest {};

// The name field as the messages carry it: s padded with zeros to 17 bytes, or its first 17 bytes
// with no NUL after them when s is that long or longer. The 20 letters of ABCDEFGHIJKLMNOPQRST end
// at Q, and an empty name gives 17 zeros.
Bytes name17(const std::string& s)
{
    Bytes b(17, 0);
    memcpy(b.data(), s.data(), s.size() < 17 ? s.size() : 17);
    return b;
}
Bytes cat(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In each expected message byte 3 counts the bytes after it, byte 5 is the aid, and byte 6 has
// 0x80 set for a put and clear for a get or add. Shotbox at M/E-2 Sub with value 3 has count 7: 0,
// 11, 0x80, 0x11, 2, 6, 3. Default Recall#true is a put that carries no value byte, so its count
// is 4.
TEST_F(PnlRouterRows, LinesBecomeTheirPanelMessages)
{
    const std::string prog = "Engineering Setup@Panel@Config@Program Button@";
    const std::string rc = "Router@Router Control@";
    // Three letters longer than the name field, so the Dest Name case shows the cut. Its count
    // stays 23: 6 bytes before the name and 17 of name.
    const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
    const struct {
        std::string line;
        Msgs want;
        // Only a non-zero rc is checked, and it asks just for a non-zero parser result. An unknown
        // value, such as yes for a Select row, has an empty want and rc 0: nothing may be sent,
        // and the result is left open. A path with no row, such as Dest Name@65, has rc 1.
        int rc;  // the parser's result, where it matters (1: any failure)
    } cases[] = {
        {"put Panel@Bank@Shotbox@M/E-2 Sub#3", {{0, 4, 0, 7, 0, 11, 0x80, 0x11, 2, 6, 3}}, 0},
        {"get Panel@Bank@Snapshot@P/P", {{0, 4, 0, 6, 0, 11, 0x00, 0x11, 0, 0}}, 0},
        {"put Panel@Bank@FXU@M/E-3#x", {}, 0},  // not a number: nothing sent
        {"get " + prog + "Transition Module@Transtype@3@5", {{0, 4, 0, 6, 0, 10, 0x10, 0x64, 3, 5}}, 0},
        {"get " + prog + "Multi Function Module@Eff Macro Edit Assign@Macro@Default",
         {{0, 4, 0, 6, 0, 10, 0x10, 0x69, 0x10, 0xFF}}, 0},
        {"get " + prog + "Compact Key Transition Module@27@7", {{0, 4, 0, 6, 0, 10, 0x10, 0x6A, 0x63, 7}}, 0},
        {"get " + prog + "Compact Key Transition Module@05@Default", {{0, 4, 0, 6, 0, 10, 0x10, 0x6A, 0x11, 0xFF}}, 0},
        {"get " + prog + "Device Control Module@Search Dial@Default", {{0, 4, 0, 6, 0, 10, 0x10, 0x5A, 1, 0xFF}}, 0},
        {"get " + prog + "Device Control Module@Joystick/Trackball Module@16",
         {{0, 4, 0, 6, 0, 10, 0x10, 0x5A, 0, 16}}, 0},
        {"get Engineering Setup@Panel@Config@M/E Operation Inhibit@M/E-1 Sub@Util2 Bus",
         {{0, 4, 0, 6, 0, 10, 0x10, 0x59, 5, 11}}, 0},
        // One-number buttons: the bank, button or region code is the address byte.
        {"put " + prog + "Transition Module@Limit@0#Play/Stop/Cue", {{0, 4, 0, 6, 0, 10, 0x90, 0x38, 0, 1}}, 0},
        {"put " + prog + "Transition Module@Norm@3#Inhibit", {{0, 4, 0, 6, 0, 10, 0x90, 0x39, 3, 0xFF}}, 0},
        {"put " + prog + "Transition Module@Limit@1#Normal/Reverse", {}, 0},  // the direction group's word
        {"get " + prog + "Transition Module@Norm@4", {}, 1},
        {"put " + prog + "DSK/FTB Module@Set@1#ME3 KEY4", {{0, 4, 0, 6, 0, 10, 0x90, 0x53, 1, 51}}, 0},
        {"put " + prog + "DSK/FTB Module@Set@Default#NO ASSIGN", {{0, 4, 0, 6, 0, 10, 0x90, 0x53, 0xFF, 0xFF}}, 0},
        {"get " + prog + "DSK/FTB Module@Set@2", {}, 1},
        {"put " + prog + "Fade To Black Module@Set@11#SHIFT", {{0, 4, 0, 6, 0, 10, 0x90, 0x55, 11, 128}}, 0},
        {"put " + prog + "Fade To Black Module@Set@Default#NO ASSIGN", {{0, 4, 0, 6, 0, 10, 0x90, 0x55, 0xFF, 0xFF}}, 0},
        {"get " + prog + "Fade To Black Module@Set@0", {}, 1},
        {"get " + prog + "Fade To Black Module@Set@12", {}, 1},
        {"put Engineering Setup@Panel@Config@10 Key Region Assign@Select@13#true",
         {{0, 4, 0, 6, 0, 10, 0x90, 0x43, 13, 1}}, 0},
        {"add Engineering Setup@Panel@Config@10 Key Region Assign@Select@128", {{0, 4, 0, 5, 0, 10, 0x10, 0x43, 128}}, 0},
        {"put Engineering Setup@Panel@Config@10 Key Region Assign@Select@0#yes", {}, 0},
        {"add Engineering Setup@Panel@Config@10 Key Region Assign@Select@129", {}, 1},
        {"put Engineering Setup@Panel@Config@10 Key Region Assign@Default Recall#true",
         {{0, 4, 0, 4, 0, 10, 0x90, 0x43}}, 0},
        {"get Engineering Setup@Panel@Config@10 Key Region Assign@Default Recall", {}, 1},
        {"put " + rc + "Xpt Select@64#12", {{0, 4, 0, 7, 0, 22, 0x80, 0x02, 0, 64, 12}}, 0},
        {"get " + rc + "Xpt Select@0", {{0, 4, 0, 6, 0, 22, 0x00, 0x02, 0, 0}}, 0},
        {"put " + rc + "Dest Name@3#" + twenty, {cat({0, 4, 0, 23, 0, 22, 0x80, 0x03, 0, 3}, name17(twenty))}, 0},
        {"put " + rc + "Src Name@64#CAM 1", {cat({0, 4, 0, 23, 0, 22, 0x80, 0x04, 0, 64}, name17("CAM 1"))}, 0},
        {"put " + rc + "Src Btn Name@TBL 5@128#", {cat({0, 4, 0, 24, 0, 22, 0x80, 0x05, 0, 5, 128}, name17(""))}, 0},
        {"get " + rc + "Src Btn Name@TBL 1@1", {{0, 4, 0, 7, 0, 22, 0x00, 0x05, 0, 1, 1}}, 0},
        {"add " + rc + "Src Btn Name Read@TBL 3@BLOCK 5", {{0, 4, 0, 8, 0, 22, 0x00, 0x06, 0, 3, 0x79, 0x80}}, 0},
        {"add " + rc + "Src Btn Name Read@TBL 1@BLOCK 0", {{0, 4, 0, 8, 0, 22, 0x00, 0x06, 0, 1, 1, 24}}, 0},
        {"put " + rc + "Src Btn Name Read@TBL 3@BLOCK 5#1", {}, 1},
        {"get " + rc + "Src Btn Name Read@TBL 3@BLOCK 5", {}, 1},
        // Levels outside the tables are no paths.
        {"put " + rc + "Src Btn Name Read@TBL 0@BLOCK 1#1", {}, 1},
        {"add " + rc + "Src Btn Name Read@TBL 1@BLOCK 200", {}, 1},
        {"get " + rc + "Dest Name@65", {}, 1},
    };
    for (const auto& c : cases) {
        int r = 0;
        EXPECT_EQ(sent(c.line, &r), c.want) << c.line;
        if (c.rc) {
            EXPECT_NE(r, 0) << c.line;
        }
        // An add line subscribes its client, so this lets the next case start without
        // subscriptions, as the first one did.
        subscribe_clear_all();
    }
}

// assign carries the write bit alone; raw, the core's own ids and those past initread are refused.
TEST_F(PnlRouterRows, EncodersForEveryCommandId)
{
    // The encoders are called directly through enc, without the parser. The 0x11 of this row comes
    // out as byte 7 of the message.
    static const CmdArg_t byteRow = {"M/E-3", 0, 0x11, 0, nullptr, pnl_enc_byte_std_with_numarg12,
                                     nullptr, -1, 0, 0, 0};
    // This row's message ends in 0, 5: the number is num_arg1 and not the row's name, 3, and
    // num_arg2 is left out. An assign has count 6 here, without the 17 name bytes that a put to
    // the same item sends.
    static const CmdArg_t nameRow = {"3", 0, 0x03, 0, nullptr, pnl_enc_data17_name_with_router,
                                     nullptr, -1, 0, 0, 0};
    const struct {
        const CmdArg_t* row;
        int aid, cmdid, rc;
        Bytes want;
    } cases[] = {
        {&byteRow, 11, CMD_ASSIGN, 0, {0, 4, 0, 6, 0, 11, 0x80, 0x11, 5, 3}},
        {&byteRow, 11, CMD_INITREAD, 0, {0, 4, 0, 6, 0, 11, 0x00, 0x11, 5, 3}},
        {&byteRow, 11, CMD_UNKNOWN, -1, {}},
        {&byteRow, 11, CMD_RAW, -1, {}},
        {&byteRow, 11, CMD_LOGOUT, -1, {}},
        {&nameRow, 22, CMD_ASSIGN, 0, {0, 4, 0, 6, 0, 22, 0x80, 0x03, 0, 5}},
        {&nameRow, 22, CMD_SUBSCRIBED, -1, {}},
        {&nameRow, 22, CMD_DEFAULT, -1, {}},
    };
    for (const auto& c : cases) {
        // Zeroed anew for each case, so nothing of the last request carries over. The two numbers
        // are 5 and 3 throughout; only the row, the aid and the command vary.
        ClientReqData_t req{};
        req.cmdargp = c.row;
        req.cmdid = c.cmdid;
        req.aid = (uint16_t)c.aid;
        req.num_arg1 = 5;
        req.num_arg2 = 3;
        // Starts null so that a refused command, which returns -1, reads back as empty bytes.
        // After a success the chain belongs to the test, which copies the bytes before freeing it.
        CmdData_t* chain = nullptr;
        EXPECT_EQ(c.row->enc(&req, &chain), c.rc) << c.cmdid;
        Bytes got = chain ? Bytes(chain->data, chain->data + chain->length) : Bytes{};
        EXPECT_EQ(got, c.want) << c.cmdid;
        cmddata_free(chain);
    }
}

// Every block read of a table covers buttons 1 to 128 once, in order.
TEST_F(PnlRouterRows, BlocksCoverEveryButtonOnce)
{
    // The first button not yet covered. Bytes 10 and 11 of a block read are its first and last
    // button: block 0 has 1 and 24, which makes next 25, and block 5 has 121 and 128, which makes
    // it 129. A gap or an overlap shows as byte 10 differing from next.
    int next = 1;
    for (int k = 0; k <= 5; ++k) {
        Msgs m = sent("add Router@Router Control@Src Btn Name Read@TBL 2@BLOCK " + std::to_string(k));
        // Fatal, unlike the checks after it, because they index m[0].
        ASSERT_EQ(m.size(), 1u) << k;
        EXPECT_EQ(m[0][10], next) << k;
        EXPECT_GE(m[0][11], m[0][10]) << k;
        next = m[0][11] + 1;
        subscribe_clear_all();
    }
    EXPECT_EQ(next, 129);
}

TEST_F(PnlRouterRows, ANameReachesItsSubscriberCutTo17Characters)
{
    const std::string path = "Router@Router Control@Dest Name@3";
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 4), 0);
    // The add has queued a read for the panel, which is taken off here. The subscription stays and
    // serves both reports below.
    TakePanelMessages();
    Bytes m = cat({0, 4, 0, 23, 0, 22, 0x80, 0x03, 0, 3}, name17("ABCDEFGHIJKLMNOPQRST"));
    // pnl_access gets a bare pointer and no length, so the message is first padded with zeros to
    // BRIDGE_MSG_MAX. Byte 3 still gives the real count, 23.
    m.resize(BRIDGE_MSG_MAX);
    ASSERT_GE(pnl_access(WR_DATA, m.data()), 0);
    read_tallydata();
    EXPECT_EQ(TakeClientLines(4), (std::vector<std::string>{path + "#ABCDEFGHIJKLMNOPQ\r\n"}));
    // A shorter name ends at its NUL.
    m = cat({0, 4, 0, 23, 0, 22, 0x80, 0x03, 0, 3}, name17("VTR"));
    m.resize(BRIDGE_MSG_MAX);
    ASSERT_GE(pnl_access(WR_DATA, m.data()), 0);
    read_tallydata();
    EXPECT_EQ(TakeClientLines(4), (std::vector<std::string>{path + "#VTR\r\n"}));
}

// Each readable row of these families reads a place of its own: no two paths send one read.
TEST_F(PnlRouterRows, EveryRowReadsItsOwnPlace)
{
    // rows counts the paths that have an encoder, so a row added to or lost from the tables fails
    // until the sum is changed. For Router Control, three items of 65 rows make 195, five tables
    // of 128 buttons 640, five tables of 6 blocks 30, and one more row gives 866.
    const struct {
        const char* path;
        size_t rows;
    } families[] = {
        {"Panel@Bank", 6 * 8},
        {"Engineering Setup@Panel@Config@Program Button",
         4 * 6 + 3 * 17 + 28 * 9 + 18 + 13 + 2 * 4 + 3 + 12 + 4 + 1 + 2 + 8 + 38},
        {"Engineering Setup@Panel@Config@10 Key Region Assign@Select", 129},
        {"Engineering Setup@Panel@Config@M/E Operation Inhibit", 8 * 6},
        {"Router@Router Control", 65 * 3 + 5 * 128 + 5 * 6 + 1},  // + Protect Status
    };
    // Declared outside the loop over the families, so a path is compared with those of the earlier
    // families as well as its own. The key is the whole message, aid and address included.
    std::map<Bytes, std::string> owner;
    for (const auto& f : families) {
        std::vector<std::string> paths;
        CollectRowPaths(RowTableAt(f.path), std::string(f.path) + "@", &paths);
        EXPECT_EQ(paths.size(), f.rows) << f.path;
        for (const std::string& p : paths) {
            // The block rows refuse get, as the cases of the first test show, so they are read
            // with add.
            bool block = p.find("Src Btn Name Read") != std::string::npos;
            Msgs m = sent((block ? "add " : "get ") + p);
            subscribe_clear_all();
            ASSERT_EQ(m.size(), 1u) << p;
            auto [it, fresh] = owner.emplace(m[0], p);
            EXPECT_TRUE(fresh) << p << " reads the place of " << it->second;
        }
    }
}

}  // namespace
