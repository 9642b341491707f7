// Device control rows through the parser: each line leaves as its aid-14 message, refused
// values send nothing, and the panel's items read back in their forms.
#include "menus/fxupnl/pnl_devrows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bridge/pnl_bridge.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "support/proc_queue.h"
#include "sram_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Msgs = std::vector<Bytes>;

// Lines go in through the real parser, and what would leave for the panel is taken from its queue.
// Client 0 sends the plain commands, while client 2 plays the subscriber in readBack, so their
// output stays apart.
class PnlDevRows : public SramFixture {
protected:
    static Msgs sent(const std::string& line, int* rc = nullptr)
    {
        int r = process_client_command(line.c_str(), 0);
        if (rc)
            *rc = r;
        return TakePanelMessages();
    }
    // An item as the panel sends it (write bit); device items are aid 14.
    static void panel(int cmd, const Bytes& data, int aid = 14)
    {
        // Bytes 2 and 3 hold the length, 4 and 5 the aid, 6 and 7 the command with 0x80 as its
        // write bit. Command 0x1205 becomes 0x92, 0x05.
        uint8_t m[BRIDGE_MSG_MAX] = {0, 4, 0, 0, 0, (uint8_t)aid, (uint8_t)(0x80 | cmd >> 8), (uint8_t)cmd};
        memcpy(m + 8, data.data(), data.size());
        // The length covers aid and command (4 bytes) plus the data. Only its low byte is set, so
        // the data must stay under 252 bytes and also fit in m after the head.
        m[3] = (uint8_t)(4 + data.size());
        // A failed ASSERT leaves only this helper, which is why it returns void; the calling test
        // carries on.
        ASSERT_GE(panel_bridgefunc_bufaccess(WR_DATA, m), 0);
    }
    // Subscribes path (the read it sends into *read), lets the panel answer, and gives the one
    // line the subscriber then reads ("" when not exactly one); unsubscribes again.
    static std::string readBack(const std::string& path, int aid, int cmd, const Bytes& answer, Msgs* read)
    {
        // When the subscription is refused, *read is left as the caller had it.
        if (process_client_command(("add " + path).c_str(), 2) != 0)
            return "";
        *read = TakePanelMessages();
        // Whatever the subscription itself produced is drained first, so the line counted below
        // can only come from the panel's answer.
        read_tallydata();
        TakeClientLines(2);
        panel(cmd, answer, aid);
        read_tallydata();
        std::vector<std::string> got = TakeClientLines(2);
        // The subscription is removed, and anything that sends to the panel is dropped, so the
        // next case starts with empty queues.
        process_client_command(("remove " + path).c_str(), 2);
        TakePanelMessages();
        return got.size() == 1 ? got[0] : "";
    }
};

// Builds the expected message with the same head as panel(), always for aid 14. For example,
// msg(0x0100, true, {3, 1, 5}) is 0, 4, 0, 7, 0, 14, 0x81, 0x00, 3, 1, 5.
Bytes msg(int cmd, bool write, const Bytes& rest)
{
    Bytes m = {0, 4, 0, (uint8_t)(4 + rest.size()), 0, 14, (uint8_t)((write ? 0x80 : 0) | cmd >> 8), (uint8_t)cmd};
    m.insert(m.end(), rest.begin(), rest.end());
    return m;
}

// A name field is always 24 bytes, padded with zeros. A longer name is cut and then has no
// terminator: thirty letters leave 24.
Bytes name24(const std::string& s)
{
    Bytes b(24, 0);
    memcpy(b.data(), s.data(), s.size() < 24 ? s.size() : 24);
    return b;
}

TEST_F(PnlDevRows, LinesBecomeTheirPanelMessages)
{
    const std::string gpi = "Device@GPI Timeline@", pbus = "Device@P-BUS Timeline@", ddr = "Device@DDR/VTR@";
    const std::string thirty(30, 'n');
    // DDR/VTR paths count from 1 but the panel counts from 0, so "Start TC@3" sends 2 and "Speed
    // Fit#12" sends 11. GPI outputs go out as written, 1 to 8. Numbers wider than a byte are sent
    // high byte first: a test fire of 300 is 0x01, 0x2C.
    const struct {
        // The byte 0x81 in a value stands for "#", which the line itself uses before the value,
        // and reaches the panel as "#". The literal is split after "\x81" because the C of "CLIP"
        // would otherwise be read as another hex digit of the escape.
        std::string line;
        // Time codes and speeds are taken as hex digits, not decimal: a speed of "10000" is
        // 0x00010000 and goes out as 0, 1, 0, 0 after the index and two zero bytes. "Mode" is the
        // one row here that leaves under another aid, 11.
        Msgs want;
        // Kept apart from want because sending nothing is not always a refusal: "Speed Fit#13", a
        // rewind action of "Rewind" and an empty macro action send no message, yet the command
        // returns 0. Names are matched by case, so "dcu,9" is refused where "DCU,9" passes.
        bool refused;
    } cases[] = {
        {"put " + gpi + "GPI Output Assign@3#SCU,5", {msg(0x0100, true, {3, 1, 5})}, false},
        {"put " + gpi + "GPI Output Assign@8#OFF,0", {msg(0x0100, true, {8, 0, 0})}, false},
        {"get " + gpi + "GPI Output Assign@1", {msg(0x0100, false, {1})}, false},
        {"put " + gpi + "GPI Output Assign@3#Stop,7", {}, true},
        {"get " + gpi + "GPI Output Assign@0", {}, true},
        {"get " + gpi + "GPI Output Assign@9", {}, true},
        {"put " + pbus + "Action Assign@0@24#Store,7", {msg(0x0000, true, {0, 24, 1, 7})}, false},
        {"put " + pbus + "Action Assign@0@1#Trigger,250", {msg(0x0000, true, {0, 1, 3, 250})}, false},
        {"put " + pbus + "Action Assign@0@24#Stop,7", {}, true},
        {"put " + gpi + "Test Fire@GPI#1", {msg(0x0F01, true, {1, 0})}, false},
        {"read " + gpi + "Test Fire@GPI", {}, true},
        {"put " + pbus + "Test Fire@P-BUS@0#1", {msg(0x0F01, true, {0, 0})}, false},
        {"put " + ddr + "Timeline@Test Fire@VTR/DDR@12#1", {msg(0x0F01, true, {2, 11})}, false},
        {"put " + gpi + "Rewind Action@Test Fire@GPI#300", {msg(0x1F00, true, {1, 0, 0x01, 0x2C})}, false},
        {"put " + ddr + "Timeline@Rewind@Test Fire@VTR/DDR@1#2", {msg(0x1F00, true, {2, 0, 0, 2})}, false},
        {"put " + gpi + "Tally Back#true", {msg(0x0F00, true, {1, 0, 3})}, false},
        {"put Device@MACRO Timeline@Tally Back#no", {msg(0x0F00, true, {0, 0, 0})}, false},
        {"put " + ddr + "Cueup&Play@Tally Back#true", {msg(0x2200, true, {0x0F, 0xFF, 0x0F, 0xFF})}, false},
        {"put " + ddr + "Cueup&Play@Tally Back#1234", {msg(0x2200, true, {0x12, 0x34, 0x12, 0x34})}, false},
        {"put " + ddr + "Cueup&Play@Tally Back#false", {msg(0x2200, true, {0, 0, 0, 0})}, false},
        {"put " + ddr + "Cueup&Play@Tally Back#12G4", {}, true},
        {"put " + ddr + "Timeline@Tally Back#true", {msg(0x0F00, true, {1, 0, 1, 0x0F, 0xFF})}, false},
        {"put " + ddr + "Timeline@Tally Back#1,2,3,4,FF", {msg(0x0F00, true, {1, 2, 3, 4, 0xFF})}, false},
        {"put " + ddr + "Timeline@Tally Back#1,2,3", {}, true},
        {"put " + ddr + "Cueup&Play@Current Time@2#01020304", {msg(0x2201, true, {1, 1, 2, 3, 4})}, false},
        {"put " + ddr + "Timeline@Start TC@12#ZZ", {}, true},
        {"put " + ddr + "Timeline@File Name@1#" + thirty, {msg(0x0205, true, [&] { Bytes b = {0}; Bytes n = name24(thirty); b.insert(b.end(), n.begin(), n.end()); return b; }())}, false},
        {"put " + ddr + "File List@File Name@3#", {msg(0x2307, true, [] { Bytes b = {2}; Bytes n = name24(""); b.insert(b.end(), n.begin(), n.end()); return b; }())}, false},
        {"put " + ddr + "Timeline@Speed Fit#12", {msg(0x0206, true, {11})}, false},
        {"put " + ddr + "Timeline@Speed Fit#13", {}, false},
        {"put " + ddr + "Cueup&Play@Mode@1#Loop", {{0, 4, 0, 6, 0, 11, 0x80, 0x1A, 0, 130}}, false},
        {"get " + ddr + "File List@Notice Complet@4", {msg(0x2304, false, {3})}, false},
        {"put " + gpi + "Rewind Action@Set@2#DCU,9", {msg(0x1100, true, {0, 0, 2, 2, 9})}, false},
        {"put " + gpi + "Rewind Action@Set@2#dcu,9", {}, true},
        {"put " + pbus + "Rewind Action@Set@0@0@5#Recall,3", {msg(0x1000, true, {0, 0, 0, 5, 2, 3})}, false},
        {"put " + pbus + "Direct Store@0@7#12", {msg(0x2000, true, {0, 7, 1, 12})}, false},
        {"get " + pbus + "Direct Store@0@7", {}, true},
        {"put Device@MACRO Timeline@Action Assign#2,250", {msg(0x0301, true, {2, 0, 250})}, false},
        {"put Device@MACRO Timeline@Rewind Action#1,251", {}, true},
        {"put Device@MACRO Timeline@Rewind Action#4,1", {}, true},
        {"put Device@MACRO Timeline@Rewind Action#", {}, false},
        {"put " + ddr + "Cueup&Play@Start TC@3#00010203", {msg(0x1200, true, {2, 0, 0, 0, 1, 2, 3})}, false},
        {"put " + ddr + "Cueup&Play@Speed@12#10000", {msg(0x1203, true, {11, 0, 0, 0, 1, 0, 0})}, false},
        {"put " + ddr + "Timeline@Rewind@Action@1#Cueup", {msg(0x1204, true, {0, 0, 0, 1})}, false},
        {"put " + ddr + "Timeline@Rewind@Action@1#Rewind", {}, false},
        {"put " + ddr + "File List@File List Update@2#1", {msg(0x2300, true, {1})}, false},
        {"put " + ddr + "File List@Load@1#\x81" "CLIP", {msg(0x2305, true, [] { Bytes b = {0, 0}; Bytes n = name24("#CLIP"); b.insert(b.end(), n.begin(), n.end()); return b; }())}, false},
        // Cancel and Unload are the data-less demands 1 and 2; New File an open demand with the
        // second key 1; a put-only row reads nothing.
        {"put " + ddr + "File List@Cancel@2#true", {msg(0x2301, true, {1})}, false},
        {"put " + ddr + "File List@Unload@12#true", {msg(0x2308, true, {11})}, false},
        {"get " + ddr + "File List@Cancel@2", {}, true},
        {"get " + ddr + "File List@Unload@2", {}, true},
        {"put " + ddr + "File List@Unload@13#true", {}, true},
        {"put " + ddr + "File List@New File@3#\x81" "SRC_001", {msg(0x2305, true, [] { Bytes b = {2, 1}; Bytes n = name24("#SRC_001"); b.insert(b.end(), n.begin(), n.end()); return b; }())}, false},
        {"put " + ddr + "File List@New File@3#" + thirty, {msg(0x2305, true, [&] { Bytes b = {2, 1}; Bytes n = name24(thirty); b.insert(b.end(), n.begin(), n.end()); return b; }())}, false},
        {"put " + ddr + "Timeline@Rewind@File Set@4#CUE", {msg(0x1205, true, [] { Bytes b = {3, 0, 0}; Bytes n = name24("CUE"); b.insert(b.end(), n.begin(), n.end()); return b; }())}, false},
    };
    for (const auto& c : cases) {
        int r = 0;
        EXPECT_EQ(sent(c.line, &r), c.want) << c.line;
        EXPECT_EQ(r != 0, c.refused) << c.line;
        // Subscriptions are cleared so that no line influences the next case.
        subscribe_clear_all();
    }
}

// What the subscribers read once the panel has answered.
TEST_F(PnlDevRows, SubscribersReadEachForm)
{
    // The answer's first data byte is the panel's own index, so "File Name@5" is answered with 4.
    // Command 0x0F00 reads differently by row: the DDR/VTR timeline shows all five bytes in hex,
    // the GPI timeline just "true". An assignment of OFF drops its number (9 reads as 0), and an
    // empty file name reads as one space.
    const struct {
        std::string path;
        int cmd;
        Bytes answer;
        std::string want;
    } cases[] = {
        {"Device@GPI Timeline@GPI Output Assign@3", 0x0100, {3, 1, 5}, "SCU,5"},
        {"Device@GPI Timeline@GPI Output Assign@4", 0x0100, {4, 0, 9}, "OFF,0"},
        {"Device@P-BUS Timeline@Action Assign@0@24", 0x0000, {0, 24, 2, 7}, "Recall,7"},
        {"Device@DDR/VTR@Cueup&Play@Tally Back", 0x2200, {0x0F, 0xFF, 0x0F, 0xFF}, "0x0FFF"},
        {"Device@DDR/VTR@Timeline@Tally Back", 0x0F00, {1, 0, 1, 0x0F, 0xFF}, "0x01,0x00,0x01,0x0F,0xFF"},
        {"Device@GPI Timeline@Tally Back", 0x0F00, {1, 0, 3, 0, 0}, "true"},
        {"Device@DDR/VTR@Timeline@Start TC@2", 0x0200, {1, 0x10, 0x20, 0x30, 0x40}, "0x10203040"},
        {"Device@DDR/VTR@Timeline@File Name@5", 0x0205, [] { Bytes b = {4}; Bytes n = name24("CLIP 5"); b.insert(b.end(), n.begin(), n.end()); return b; }(), "CLIP 5"},
        {"Device@DDR/VTR@Timeline@Rewind@File Set@5", 0x1205, [] { Bytes b = {4, 0, 0}; Bytes n = name24("CUE 5"); b.insert(b.end(), n.begin(), n.end()); return b; }(), "CUE 5"},
        {"Device@DDR/VTR@File List@File Name@6", 0x2307, [] { Bytes b = {5}; Bytes n = name24(""); b.insert(b.end(), n.begin(), n.end()); return b; }(), " "},
    };
    for (const auto& c : cases) {
        Msgs read;
        // readBack gives an empty string unless exactly one line arrived, so a duplicate or
        // missing report fails here as well.
        EXPECT_EQ(readBack(c.path, 14, c.cmd, c.answer, &read), c.path + "#" + c.want + "\r\n");
    }
}


// A file name is the last of the list's six comma fields: a comma or a control character in it
// would move or break the line, so it is sent as "?"; "#" and "@" travel as they are.
TEST_F(PnlDevRows, FileListNamesKeepTheirOwnField)
{
    const struct {
        std::string name, sent;
    } cases[] = {
        {"a,b", "a?b"}, {"x#1", "x#1"}, {"m@e@", "m@e@"}, {"t\x01\tz\x7f", "t??z?"},
        {"line\r\nend", "line??end"}, {",", "?"}, {"PLAIN", "PLAIN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 2 answers path number 3; the pairs 0, 4 and 0, 9 are the first two fields, read as
        // 16-bit numbers.
        Bytes answer = {2, 0, 4, 0, 9};
        // After the index come 16 bytes: the two 16-bit numbers and three 32-bit groups. The last
        // group takes offsets 13 to 16, so 0x13 at offset 15 reads as 0x00001300, and the name
        // starts at 17.
        answer.resize(1 + 16, 0);
        answer[1 + 14] = 0x13;  // the length group 0x00001300
        const Bytes n = name24(c.name);
        answer.insert(answer.end(), n.begin(), n.end());
        Msgs read;
        const std::string path = "Device@DDR/VTR@File List@Notice Info@3";
        const std::string line = readBack(path, 14, 0x2303, answer, &read);
        EXPECT_EQ(line, path + "#4,9,0x00000000,0x00000000,0x00001300," + c.sent + "\r\n");
        // Six fields have five commas, and this holds even for the names that contain one.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 5);
    }
}
}  // namespace

namespace {

// Walks a menu table depth first and lists the full path of each row without a sub-table. A table
// ends at the entry whose name is null, and a null table adds nothing.
void collect(const CmdArg_t* t, const std::string& prefix, std::vector<std::string>* out)
{
    for (; t && t->name; ++t) {
        if (t->sub)
            collect(t->sub, prefix + t->name + "@", out);
        else
            out->push_back(prefix + t->name);
    }
}

// Every readable device row reads a place of its own, except the items the panel keeps once for
// several paths: the timelines' shared tally back (command 0x0F00), a device's current file
// name (0x2307) and the rewind file, which File Set reads under the name of its button.
TEST_F(PnlDevRows, EveryReadableRowReadsItsOwnPlace)
{
    const CmdArg_t* root = Topmenu_tbl();
    while (root->name && std::string(root->name) != "Device")
        ++root;
    // The search also stops at the end of the table, so this catches a missing "Device" entry
    // before root->sub is used.
    ASSERT_TRUE(root->name);
    std::vector<std::string> paths;
    collect(root->sub, "Device@", &paths);
    // GPI, P-Bus and macro timelines; DDR/VTR cue-up (7 families of 12 and the tally back),
    // timeline (12 families of 12, tally back, speed fit) and file list (10 of 12).
    EXPECT_EQ(paths.size(), (8u + 8 + 3) + (24 + 24 + 24 + 3) + 3 + (7 * 12 + 1) + (12 * 12 + 2) + 10 * 12);
    // Maps each read message to the first path that sent it. The key is the whole message, so rows
    // that share a command but differ in index do not collide.
    std::map<Bytes, std::string> owner;
    int readable = 0;
    for (const std::string& p : paths) {
        Msgs m = sent("get " + p);
        subscribe_clear_all();
        if (m.empty())
            continue;  // a put-only row
        ASSERT_EQ(m.size(), 1u) << p;
        ++readable;
        // A read has no write bit, so the two bytes give the plain command number.
        const int cmd = m[0][6] << 8 | m[0][7];
        // emplace does not replace an existing entry: on a collision fresh is false and it points
        // to the earlier path, which the failure text then names.
        auto [it, fresh] = owner.emplace(m[0], p);
        // Either of the two paths may be the File Set one, since that depends on the table's
        // order.
        const bool rewindFile = cmd == 0x1205 && (p.find("@Rewind@File Set@") != std::string::npos ||
                                                  it->second.find("@Rewind@File Set@") != std::string::npos);
        EXPECT_TRUE(fresh || cmd == 0x0F00 || cmd == 0x2307 || rewindFile) << p << " reads the place of " << it->second;
    }
    // Rows that send nothing are skipped above, so without this floor the test would pass even if
    // no get worked at all.
    EXPECT_GT(readable, 200);
}

}  // namespace

namespace {

// The serial-port items the device pages subscribe: each subscription reads its item and the
// subscriber reads the panel's report of it; a put of the same text writes the item back.
TEST_F(PnlDevRows, PortItemsOfTheDevicePagesReadBack)
{
    // Unlike the DDR/VTR rows, these ports are sent with the number in the path: port 3 is 3 and
    // port 30 is 30. The two DCUs have separate commands for the same item, as 0x3000 and 0x3010
    // show for the device type.
    const std::string dcu1 = "Engineering Setup@DCU1@Serial Port Assign@", dcu2 = "Engineering Setup@DCU2@Serial Port Assign@",
                      panelPorts = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@";
    // Port 4 followed by its 16-byte name field, padded with zeros.
    const Bytes ddrA = [] { Bytes b = {4}; Bytes n(16, 0); memcpy(n.data(), "DDR-A", 5); b.insert(b.end(), n.begin(), n.end()); return b; }();
    const struct {
        std::string path;
        int aid, cmd;
        Bytes read, answer;
        std::string want;
        Bytes put;  // the put's message after the head
    } cases[] = {
        {dcu1 + "Device Type Set@3", 12, 0x3000, {3}, {3, 3}, "DDR ZD9P", {3, 3}},
        {dcu2 + "Device Type Set@30", 12, 0x3010, {30}, {30, 8}, "Simple VDCP", {30, 8}},
        {dcu1 + "SCU Select@1", 12, 0x3002, {1}, {1, 2}, "SCU2", {1, 2}},
        {dcu2 + "Name Set@4", 12, 0x3011, {4}, ddrA, "DDR-A", ddrA},
        {dcu1 + "DDR ZD9P@3@DDR Type", 12, 0x3301, {3}, {3, 2}, "Recorder", {3, 2}},
        {dcu2 + "DDR VDCP@5@DDR Type", 12, 0x3411, {5}, {5, 1}, "Player", {5, 1}},
        {dcu1 + "DDR VDCP@6@Name Mode", 12, 0x3403, {6}, {6, 2}, "Variable", {6, 2}},
        {panelPorts + "2@Device Assign", 10, 0x1031, {2}, {2, 6}, "6", {2, 6}},
        {panelPorts + "59@Same File List Set", 10, 0x1032, {59}, {59, 255}, "No Assign", {59, 255}},
    };
    for (const auto& c : cases) {
        // The head is built here because msg() is fixed to aid 14, while these items use 12 and
        // 10.
        Bytes want = {0, 4, 0, (uint8_t)(4 + c.read.size()), 0, (uint8_t)c.aid, (uint8_t)(c.cmd >> 8), (uint8_t)c.cmd};
        want.insert(want.end(), c.read.begin(), c.read.end());
        Msgs read;
        EXPECT_EQ(readBack(c.path, c.aid, c.cmd, c.answer, &read), c.path + "#" + c.want + "\r\n");
        // Subscribing must send exactly one read, holding just the port number.
        EXPECT_EQ(read, Msgs{want}) << c.path;
        int r = 0;
        Bytes m = {0, 4, 0, (uint8_t)(4 + c.put.size()), 0, (uint8_t)c.aid, (uint8_t)(0x80 | c.cmd >> 8), (uint8_t)c.cmd};
        m.insert(m.end(), c.put.begin(), c.put.end());
        // The text the subscriber read is put back unchanged and must give the bytes the panel
        // reported, so reading and writing use the same table: 255 reads "No Assign", and "No
        // Assign" writes 255.
        EXPECT_EQ(sent("put " + c.path + "#" + c.want, &r), Msgs{m}) << c.path;
        EXPECT_EQ(r, 0) << c.path;
    }
    // Ports outside the DCUs' 1 to 30 and the panel's 0 to 59 are no rows.
    for (const std::string& p : {dcu1 + "Device Type Set@31", dcu2 + "DDR ZD9P@0@DDR Type", panelPorts + "60@Device Assign"}) {
        int r = 0;
        EXPECT_EQ(sent("get " + p, &r), Msgs{}) << p;
        EXPECT_NE(r, 0) << p;
    }
}

}  // namespace
