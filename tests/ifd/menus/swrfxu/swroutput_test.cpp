// The switcher's output port rows through the parser: the select row's writes and reads by
// signal name, the Assign and Inhibit puts with the ports and classes they refuse, and the lists
// the switcher's port reports and M/E output assignments feed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/log.h"
#include "ifd/menus/swrfxu/swr_list_fixture.h"
#include "menus/swrfxu/swroutput.h"
#include "menus/syspnl/initloop.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sysconf.h"
#include "support/proc_queue.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Lines = std::vector<std::string>;

const std::string kOut = "Engineering Setup@Switcher@Output@";
const std::string kSelect = "Setup@Switcher@Output@Select";

class SwrOutputRows : public SwrListTest {};

TEST_F(SwrOutputRows, SelectWritesThePortByNameAndReadsIt)
{
    expectSent({
        {"put " + kSelect + "#(Output:1,PST)", {{1, 3, 5, 0x20, 0xB4, 0, 8, 0}}},
        {"put " + kSelect + "#(Output:12,AUX3)", {{1, 3, 5, 0x20, 0xB4, 11, 9, 2}}},
        {"put " + kSelect + "#(Output:48,EDITPVW)", {{1, 3, 5, 0x20, 0xB4, 47, 7, 0}}},
        {"put " + kSelect + "#(Output:5,M/E2CLN)", {{1, 3, 4, 0x20, 0xB3, 4, 93}}},
        {"set " + kSelect + "#(Output:2,Undefined)", {{1, 3, 4, 0x20, 0xB3, 1, 107}}},
        {"read " + kSelect + "#7", {{1, 3, 3, 0x20, 0x33, 6}}},
        {"get " + kSelect + "#48", {{1, 3, 3, 0x20, 0x33, 47}}},
        // names not in the table, values without their marks, ports that do not exist
        {"put " + kSelect + "#(Output:1,M/E-1 Out 1)", {}},
        {"put " + kSelect + "#(Output:1,pst)", {}},
        {"put " + kSelect + "#Output:1,PST", {}},
        {"put " + kSelect + "#(Output 1,PST)", {}},
        {"put " + kSelect + "#(Output:1 PST)", {}},
        {"put " + kSelect + "#(Output:0,PST)", {}},
        {"put " + kSelect + "#(Output:49,PST)", {}},
        {"put " + kSelect + "#(Output:x,PST)", {}},
        {"read " + kSelect + "#0", {}},
        {"read " + kSelect + "#49", {}},
        {"assign " + kSelect + "#1", {}},
    });
}

TEST_F(SwrOutputRows, TheInitialReadReadsTheFortyEightPorts)
{
    ClientReqData_t req{};
    CmdArg_t row{};
    req.cmdargp = &row;
    req.cmdid = CMD_INITREAD;
    snprintf(req.value, sizeof req.value, "1");
    gInitReadLoop = 0;
    CmdData_t* out = nullptr;
    EXPECT_EQ(qlx_enc_setupoutassign(&req, &out), 0);
    EXPECT_EQ(gInitReadLoop, 48);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(Bytes(out->data + 1, out->data + out->length), (Bytes{3, 3, 0x20, 0x33, 0}));
    cmddata_free(out);
    gInitReadLoop = 0;
}

TEST_F(SwrOutputRows, AssignAndInhibitWriteAPortOneToFortyEight)
{
    expectSent({
        {"put " + kOut + "Assign#5,2,9", {{1, 3, 5, 0x20, 0xB4, 4, 9, 2}}},
        {"put " + kOut + "Assign#5,70,9", {{1, 3, 5, 0x20, 0xB4, 4, 7, 0}}},
        {"put " + kOut + "Assign#5 71 9", {{1, 3, 5, 0x20, 0xB4, 4, 8, 0}}},
        {"put " + kOut + "Assign#1,83,1", {{1, 3, 4, 0x20, 0xB3, 0, 83}}},
        {"set " + kOut + "Assign#48, 0, 8", {{1, 3, 5, 0x20, 0xB4, 47, 8, 0}}},
        {"put " + kOut + "Inhibit#5,true", {{1, 3, 4, 0x20, 0xB3, 4, 0x6B}}},
        {"put " + kOut + "Inhibit#5 true", {{1, 3, 4, 0x20, 0xB3, 4, 0x6B}}},
        {"put " + kOut + "Inhibit#5,false", {}},
        // ports outside 1 to 48, classes other than 1, 7, 8, 9, signals beyond a byte, bad counts
        {"put " + kOut + "Assign#0,2,9", {}},
        {"put " + kOut + "Assign#49,2,9", {}},
        {"put " + kOut + "Assign#5,2,0", {}},
        {"put " + kOut + "Assign#5,2,2", {}},
        {"put " + kOut + "Assign#5,2,10", {}},
        {"put " + kOut + "Assign#5,256,1", {}},
        {"put " + kOut + "Assign#5,-1,1", {}},
        {"put " + kOut + "Assign#5,2", {}},
        {"put " + kOut + "Assign#5,2,9,1", {}},
        {"put " + kOut + "Assign#a,2,9", {}},
        {"put " + kOut + "Inhibit#0,true", {}},
        {"put " + kOut + "Inhibit#49,true", {}},
        {"put " + kOut + "Inhibit#5", {}},
    });
    // A lifted inhibit sends nothing and still succeeds; the refused ones fail.
    EXPECT_EQ(process_client_command(("put " + kOut + "Inhibit#5,false").c_str(), 0), 0);
    EXPECT_NE(process_client_command(("put " + kOut + "Assign#49,2,9").c_str(), 0), 0);
    EXPECT_NE(process_client_command(("put " + kOut + "Assign#5,2,10").c_str(), 0), 0);
    EXPECT_TRUE(queued().empty());
}

TEST_F(SwrOutputRows, TheListsShowTheSetUpTargetsPortsAsTheSwitcherReportsThem)
{
    ASSERT_EQ(process_client_command(("add " + kOut + "Assign").c_str(), 1), 0);
    ASSERT_EQ(process_client_command(("add " + kOut + "Inhibit").c_str(), 2), 0);
    EXPECT_TRUE(queued().empty());
    // Every port once, from the cache as it stands.
    const Lines assign = pass(1);
    ASSERT_EQ(assign.size(), 48u);
    EXPECT_EQ(assign.front(), kOut + "Assign#1,0,0");
    EXPECT_EQ(assign.back(), kOut + "Assign#48,0,0");
    const Lines inhibit = pass(2);
    ASSERT_EQ(inhibit.size(), 48u);
    EXPECT_EQ(inhibit.front(), kOut + "Inhibit#1,false");
    EXPECT_TRUE(pass(1).empty());

    report({1, 3, 4, 0x20, 0xB3, 4, 107});     // port 5 Undefined: inhibited
    report({1, 3, 4, 0x20, 0xB4, 6, 7});       // port 7 edit preview
    report({1, 3, 5, 0x20, 0xB4, 7, 9, 12});   // port 8 AUX13
    report({2, 3, 5, 0x20, 0xB4, 9, 9, 3});    // switcher 2's port 10: not the set-up target's
    read_tallydata();
    EXPECT_EQ(take(1), (Lines{kOut + "Assign#5,107,1", kOut + "Assign#7,70,9", kOut + "Assign#8,12,9"}));
    EXPECT_EQ(take(2), (Lines{kOut + "Inhibit#5,true", kOut + "Inhibit#7,false", kOut + "Inhibit#8,false"}));
    // The cache keeps the edit preview as class 9 signal 70; putting that line back writes it.
    EXPECT_EQ(SwrOutAssign[0][6].cls, 9);
    EXPECT_EQ(SwrOutAssign[0][6].signal, 70);
    expectSent({{"put " + kOut + "Assign#7,70,9", {{1, 3, 5, 0x20, 0xB4, 6, 7, 0}}}});

    // With switcher 2 as set-up target its ports are listed.
    SetupTarget = 2;
    ASSERT_EQ(process_client_command(("read " + kOut + "Assign").c_str(), 3), 0);
    const Lines two = pass(3);
    ASSERT_FALSE(two.empty());
    EXPECT_NE(std::find(two.begin(), two.end(), kOut + "Assign#10,3,9"), two.end());
}

TEST_F(SwrOutputRows, APortReportKeepsTheSignalsNameFromTheOutputSignalTable)
{
    const struct {
        Bytes report;
        int port, cls, signal;
        const char* name;
    } cases[] = {
        {{1, 3, 4, 0x20, 0xB4, 0, 7}, 0, 9, 70, "EDITPVW"},
        {{1, 3, 4, 0x20, 0xB4, 1, 8}, 1, 9, 71, "PST"},
        {{1, 3, 5, 0x20, 0xB4, 2, 9, 2}, 2, 9, 2, "AUX3"},
        {{1, 3, 4, 0x20, 0xB3, 3, 124}, 3, 1, 124, "FXU Monitor Video"},
        {{1, 3, 4, 0x20, 0xB3, 4, 200}, 4, 1, 200, ""},
        {{1, 3, 4, 0x20, 0xB3, 5, 2}, 5, 1, 2, ""},  // no class 1 signal 2
    };
    for (const auto& c : cases) {
        report(c.report);
        const SwrOutAssign_t& o = SwrOutAssign[0][c.port];
        EXPECT_EQ(o.cls, c.cls) << c.port;
        EXPECT_EQ(o.signal, c.signal) << c.port;
        EXPECT_STREQ(o.name, c.name) << c.port;
    }
}

TEST_F(SwrOutputRows, WithoutASetUpTargetTheListsAreRefused)
{
    ASSERT_EQ(process_client_command(("add " + kOut + "Assign").c_str(), 1), 0);
    ASSERT_EQ(process_client_command(("add " + kOut + "Inhibit").c_str(), 1), 0);
    SetupTarget = 0;
    EXPECT_TRUE(pass(1).empty());
    SetupTarget = 1;
    EXPECT_EQ(pass(1).size(), 96u);
}

TEST_F(SwrOutputRows, SourceListsTheNamesAndTheCurrentMeaningOfTheMeOutputs)
{
    ASSERT_EQ(process_client_command(("add " + kOut + "Source").c_str(), 1), 0);
    const std::vector<Bytes> reads = queued();
    ASSERT_EQ(reads.size(), 24u);
    EXPECT_EQ(reads.front(), (Bytes{1, 3, 5, 0x20, 0x12, 0x0B, 0, 0}));
    EXPECT_EQ(reads.back(), (Bytes{1, 3, 5, 0x20, 0x12, 0x0B, 3, 5}));
    const Lines first = pass(1);
    ASSERT_GE(first.size(), 96u);
    EXPECT_EQ(first[0], kOut + "Source#0,AUX1,9");
    EXPECT_EQ(first[48], kOut + "Source#70,EDITPVW,9");
    EXPECT_EQ(first[95], kOut + "Source#106,P/P Proc Key,1");
    // An M/E output's new assignment sends its bank's outputs, not the names again.
    report({1, 3, 6, 0x20, 0x92, 0x0B, 1, 0, 0});   // M/E-1 Out1 PGM1
    report({1, 3, 6, 0x20, 0x92, 0x0B, 1, 3, 11});  // M/E-1 Out4 N/A
    const Lines next = pass(1);
    ASSERT_EQ(next.size(), 6u);
    EXPECT_EQ(next[0], kOut + "Source#83,M/E-1 PGM1,1");
    EXPECT_EQ(next[3], kOut + "Source#86,M/E-1 Out 4,1");
    // A port report marks the name list again, and the banks' outputs follow it, whether or not
    // they changed: else the list's names would replace what the banks report (a port answer of
    // the initial read to a page subscribed before it).
    report({1, 3, 4, 0x20, 0xB3, 0, 83});
    const Lines again = pass(1);
    ASSERT_EQ(again.size(), 120u);
    EXPECT_EQ(Lines(again.begin(), again.begin() + 96), Lines(first.begin(), first.begin() + 96));
    EXPECT_EQ(again[102], kOut + "Source#83,M/E-1 PGM1,1");
    EXPECT_EQ(again[105], kOut + "Source#86,M/E-1 Out 4,1");
    EXPECT_TRUE(pass(1).empty());
}

TEST_F(SwrOutputRows, WithoutTheConnectionRecordSourceIsRefused)
{
    SysConfCount = 0;
    EXPECT_NE(process_client_command(("add " + kOut + "Source").c_str(), 1), 0);
    EXPECT_TRUE(queued().empty());
}

TEST(SwrOutputSignals, EveryNameIsOnceInItsTableAndTheListTableNamesEachSignalOnce)
{
    const struct {
        const InputSignal_t* table;
        int rows;
    } tables[] = {{val_outputsignal, SWROUT_SIGNAL_ROWS}, {val_outputsignal_new, SWROUT_SIGNAL_NEW_ROWS}};
    for (const auto& t : tables) {
        std::set<std::string> names;
        std::set<std::pair<int, int>> signals;
        int n = 0;
        for (const InputSignal_t* r = t.table; r->text; ++r, ++n) {
            EXPECT_TRUE(names.insert(r->text).second) << r->text;
            EXPECT_TRUE(r->cls == 1 || r->cls == 7 || r->cls == 8 || r->cls == 9) << r->text;
            EXPECT_TRUE(r->signal >= 0 && r->signal <= 255) << r->text;
            if (r->cls == 1 || r->cls == 9)
                EXPECT_TRUE(signals.insert({r->signal, r->cls}).second) << r->text;
        }
        EXPECT_EQ(n, t.rows);
    }
    // Every select name's signal is one the list table names (the edit preview and preset bus
    // as the list shows them).
    for (const InputSignal_t* r = val_outputsignal; r->text; ++r) {
        const int cls = r->cls == 7 || r->cls == 8 ? 9 : r->cls;
        const int signal = r->cls == 7 ? 70 : r->cls == 8 ? 71 : r->signal;
        bool found = false;
        for (const InputSignal_t* s = val_outputsignal_new; s->text && !found; ++s)
            found = s->cls == cls && s->signal == signal;
        EXPECT_TRUE(found) << r->text;
    }
}

}  // namespace
