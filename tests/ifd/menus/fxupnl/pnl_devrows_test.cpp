// Device control rows through the parser: each line leaves as its aid-14 message, refused
// values send nothing, and the panel's items read back in their forms.
#include "menus/fxupnl/pnl_devrows.h"

#include <gtest/gtest.h>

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

class PnlDevRows : public SramFixture {
protected:
    static Msgs sent(const std::string& line, int* rc = nullptr)
    {
        int r = process_client_command(line.c_str(), 0);
        if (rc)
            *rc = r;
        return TakePanelMessages();
    }
    // A device item as the panel sends it (aid 14, write bit).
    static void panel(int cmd, const Bytes& data)
    {
        uint8_t m[BRIDGE_MSG_MAX] = {0, 4, 0, 0, 0, 14, (uint8_t)(0x80 | cmd >> 8), (uint8_t)cmd};
        memcpy(m + 8, data.data(), data.size());
        m[3] = (uint8_t)(4 + data.size());
        ASSERT_GE(panel_bridgefunc_bufaccess(WR_DATA, m), 0);
    }
};

Bytes msg(int cmd, bool write, const Bytes& rest)
{
    Bytes m = {0, 4, 0, (uint8_t)(4 + rest.size()), 0, 14, (uint8_t)((write ? 0x80 : 0) | cmd >> 8), (uint8_t)cmd};
    m.insert(m.end(), rest.begin(), rest.end());
    return m;
}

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
    const struct {
        std::string line;
        Msgs want;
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
    };
    for (const auto& c : cases) {
        int r = 0;
        EXPECT_EQ(sent(c.line, &r), c.want) << c.line;
        EXPECT_EQ(r != 0, c.refused) << c.line;
        subscribe_clear_all();
    }
}

// What the subscribers read once the panel has answered.
TEST_F(PnlDevRows, SubscribersReadEachForm)
{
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
        {"Device@DDR/VTR@File List@File Name@6", 0x2307, [] { Bytes b = {5}; Bytes n = name24(""); b.insert(b.end(), n.begin(), n.end()); return b; }(), " "},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(process_client_command(("add " + c.path).c_str(), 2), 0) << c.path;
        TakePanelMessages();
        read_tallydata();
        TakeClientLines(2);
        panel(c.cmd, c.answer);
        read_tallydata();
        std::vector<std::string> got = TakeClientLines(2);
        ASSERT_EQ(got.size(), 1u) << c.path;
        EXPECT_EQ(got[0], c.path + "#" + c.want + "\r\n");
        ASSERT_EQ(process_client_command(("remove " + c.path).c_str(), 2), 0);
        TakePanelMessages();
    }
}

}  // namespace

namespace {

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
// several paths: the timelines' shared tally back (command 0x0F00) and a device's current file
// name (0x2307).
TEST_F(PnlDevRows, EveryReadableRowReadsItsOwnPlace)
{
    const CmdArg_t* root = Topmenu_tbl();
    while (root->name && std::string(root->name) != "Device")
        ++root;
    ASSERT_TRUE(root->name);
    std::vector<std::string> paths;
    collect(root->sub, "Device@", &paths);
    // GPI, P-Bus and macro timelines; DDR/VTR cue-up (7 families of 12 and the tally back),
    // timeline (11 families of 12, tally back, speed fit) and file list (7 of 12).
    EXPECT_EQ(paths.size(), (8u + 8 + 3) + (24 + 24 + 24 + 3) + 3 + (7 * 12 + 1) + (11 * 12 + 2) + 7 * 12);
    std::map<Bytes, std::string> owner;
    int readable = 0;
    for (const std::string& p : paths) {
        Msgs m = sent("get " + p);
        subscribe_clear_all();
        if (m.empty())
            continue;  // a put-only row
        ASSERT_EQ(m.size(), 1u) << p;
        ++readable;
        const int cmd = m[0][6] << 8 | m[0][7];
        auto [it, fresh] = owner.emplace(m[0], p);
        EXPECT_TRUE(fresh || cmd == 0x0F00 || cmd == 0x2307) << p << " reads the place of " << it->second;
    }
    EXPECT_GT(readable, 200);
}

}  // namespace
