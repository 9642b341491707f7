// Crosspoint assignment rows through the parser: the bytes each put sends to the switchers and
// the panel, what is refused, the lists the subscribers get back, and the rows each path reads.
#include "menus/syspnl/xptassign.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bridge/swr_setupitems.h"
#include "menus/syspnl/setup_tally.h"
#include "../swr/swr_fixture.h"
#include "core/subscribe.h"
#include "syspnl_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
// Ends in "@", so a test appends the row's name directly. The Select puts leave it out because
// their path starts at "Setup", without "Engineering".
const std::string kXpt = "Engineering Setup@Panel@Xpt Assign@";

// The tests drive two directions. A client's put or read goes through process_client_command and
// is checked as the messages queued for the switchers or the panel. A report written into the
// mirror goes out at the next read_tallydata and is checked as the client's text lines.
class XptAssignRows : public PanelSetupRowsTest {
protected:
    // Takes the message by value because it is padded here. A failed assertion ends this helper
    // only, so the calling test runs on.
    static void panel_reports(Bytes m)
    {
        // Padding with zeros gives pnl_access a full-size buffer. The message's own count, in its
        // third and fourth bytes, still tells the real length.
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(pnl_access(WR_DATA, m.data()), 0);
    }
    // The panel's word of button b of table t.
    static void button_word(int t, int b, uint16_t w)
    {
        // The count 8 covers what follows it: 0, 10, the two command bytes, table, button and the
        // word, high byte first. A word of 0x8028 is pair 40 with the inhibit bit 0x8000 set.
        panel_reports({0, 4, 0, 8, 0, 10, 0x90, 0x00, (uint8_t)t, (uint8_t)b, (uint8_t)(w >> 8), (uint8_t)w});
    }
    static std::vector<Bytes> switchers() { return swr_take_proc_messages(); }
    // Dual simul: the set-up target routes the switcher messages.
    static void dual_simul() { panel_reports({0, 4, 0, 5, 0, 10, 0x80, 7, 2}); }
};

// Builds the expected switcher message. The count byte covers 0x20, the two command bytes and the
// data, so ten data bytes give 13.
Bytes swr(uint8_t host, uint8_t cmd1, uint8_t cmd2, Bytes data)
{
    Bytes m = {host, 3, (uint8_t)(3 + data.size()), 0x20, cmd1, cmd2};
    m.insert(m.end(), data.begin(), data.end());
    return m;
}

Bytes pnl(uint8_t aid, uint16_t cmd, const Bytes& data) { return pnl_message(aid, cmd, data); }

// Sources are numbered from 1 in the text but travel as signal numbers: source 2 goes out as 1,
// and source 81 (Black) as 193, 0xC1. Pair numbers go out unchanged. The cases sit on the edges:
// pair 0 and source 129 are taken, while pair 129, source 130 and key 0 send nothing.
TEST_F(XptAssignRows, SwitcherPutsAndTheirRefusals)
{
    // Source 5 is signal 4, and the name field holds 16 characters, so the long name is expected
    // cut to "CAMERA FIVE LONG".
    Bytes name = {0, 4};
    const char* cam = "CAMERA FIVE LONG NAME";
    name.insert(name.end(), cam, cam + 16);
    const struct {
        std::string line;
        std::vector<Bytes> sent;  // empty: refused
    } cases[] = {
        {"Assign#3,81,2", {swr(1, 0xB0, 0, {0, 3, 0, 1, 1, 0, 0, 0xC1, 0, 1})}},
        {"Assign#3 81 2", {swr(1, 0xB0, 0, {0, 3, 0, 1, 1, 0, 0, 0xC1, 0, 1})}},
        {"Assign#0,129,1", {swr(1, 0xB0, 0, {0, 0, 0, 1, 9, 0, 0, 0, 0, 0})}},
        {"Assign#1,130,1", {}},
        {"Assign#1,1,0", {}},
        {"Assign#129,1,1", {}},
        {"Assign#1,FM3,1", {}},
        {"Source@Name#5,CAMERA FIVE LONG NAME", {swr(1, 0xB5, 0, name)}},
        {"Source@Name#129,X", {}},
        {"Source@LCD Color#81,Green", {swr(1, 0xB9, 1, {0, 0xC1, 1, 1})}},
        {"Source@LCD Color#81,Blue", {}},
        {"Main Default Recall#x", {swr(1, 0xBC, 0, {0, 1, 0, 0x80})}},
        {"Insert VK#3,1,2", {swr(1, 0xBC, 3, {0, 3, 0, 120, 0, 0, 0, 0, 0, 1})}},
        {"Delete V#7", {swr(1, 0xBC, 5, {0, 7, 0, 120})}},
    };
    // Taking the messages after every put empties the queue, so a refused line shows as an empty
    // list and nothing leaks into the next case.
    for (const auto& c : cases) {
        process_client_command(("put " + kXpt + c.line).c_str(), 0);
        EXPECT_EQ(switchers(), c.sent) << c.line;
    }
    // Select finds its sources by label: BLAC is source 81 and IN 2 is source 2, which gives the
    // same bytes as Assign#3,81,2. The next put differs in the label alone, and the full name
    // Black matches nothing, so the whole request is dropped.
    process_client_command("put Setup@Panel@Xpt Assign@Select#(V:3,BLAC)(K:3,IN 2)", 0);
    EXPECT_EQ(switchers(), (std::vector<Bytes>{swr(1, 0xB0, 0, {0, 3, 0, 1, 1, 0, 0, 0xC1, 0, 1})}));
    process_client_command("put Setup@Panel@Xpt Assign@Select#(V:3,Black)(K:3,IN 2)", 0);
    EXPECT_TRUE(switchers().empty());
}

TEST_F(XptAssignRows, SetupTargetRoutesSwitcherPuts)
{
    dual_simul();
    const struct {
        uint8_t target;
        std::vector<uint8_t> hosts;
    } cases[] = {{1, {1}}, {2, {2}}, {3, {0x80}}};  // 0x80: both switchers
    for (const auto& c : cases) {
        SetupTarget = c.target;
        process_client_command(("put " + kXpt + "Assign#3,81,2").c_str(), 0);
        // Comparing the full list of host bytes also checks the number of messages: target 3 gives
        // one message to host 0x80, not one for each switcher.
        std::vector<uint8_t> hosts;
        for (const Bytes& m : switchers())
            hosts.push_back(m[0]);
        EXPECT_EQ(hosts, c.hosts) << (int)c.target;
    }
}

// A request that names its switcher (the host prefix a walk of one switcher's initial read
// carries too) goes to that switcher whatever the set-up target says.
TEST_F(XptAssignRows, ARequestsOwnSwitcherGoesBeforeTheSetupTarget)
{
    dual_simul();
    // Target 3 alone would give host 0x80, so a host of 1 or 2 in the result can come only from
    // the request's prefix.
    SetupTarget = 3;
    const struct {
        const char* prefix;
        uint8_t host;
    } cases[] = {{"16@", 1}, {"32@", 2}};
    for (const auto& c : cases)
        for (const char* row : {"Source@Name#5,CAM", "Assign#3,81,2"}) {
            process_client_command(("put " + std::string(c.prefix) + kXpt + row).c_str(), 0);
            std::vector<uint8_t> hosts;
            for (const Bytes& m : switchers())
                hosts.push_back(m[0]);
            EXPECT_EQ(hosts, std::vector<uint8_t>{c.host}) << c.prefix << row;
        }
}

TEST_F(XptAssignRows, PairListShowsTheTargetsSwitcherAsSourceNumbers)
{
    // The two mirrors get different pairs so that the listed line tells which one was read.
    // Switcher 0's signals 193 and 1 are sources 81 and 2. Switcher 1's signal 150 has no row and
    // is shown as 0, and its signal 80 is source 103.
    for (int p = 1; p <= 128; ++p) {
        sys_dec_xptassigntally(0, p, 193, 1, 1, 0);  // Black, Primary 2
        sys_dec_xptassigntally(1, p, 150, 1, 80, 1);  // no row, M/E-1 Proc Video
    }
    // Target 3 covers both switchers but lists the first one's pairs; target 0 lists nothing.
    const struct {
        uint8_t target;
        std::string line3;  // empty: nothing sent
    } cases[] = {{3, "3,81,2"}, {1, "3,81,2"}, {2, "3,0,103"}, {0, ""}};
    for (const auto& c : cases) {
        SetupTarget = c.target;
        // The add itself only subscribes; the lines are queued by the read_tallydata pass that
        // follows.
        ASSERT_EQ(process_client_command(("add " + kXpt + "Assign").c_str(), 3), 0);
        read_tallydata();
        std::vector<std::string> lines = take_lines(3);
        if (c.line3.empty()) {
            EXPECT_TRUE(lines.empty()) << (int)c.target;
        } else {
            ASSERT_EQ(lines.size(), 128u) << (int)c.target;
            EXPECT_EQ(lines[2], kXpt + "Assign#" + c.line3 + "\r\n");
        }
        // The pass after the remove and the emptied queue keep this case's lines out of the next
        // one's count.
        process_client_command(("remove " + kXpt + "Assign").c_str(), 3);
        read_tallydata();
        take_lines(3);
    }
    // One change while subscribed: only that pair's line.
    SetupTarget = 1;
    process_client_command(("add " + kXpt + "Assign").c_str(), 3);
    read_tallydata();
    take_lines(3);
    // Signal 4 is source 5, and key signal 199 has no row, so the line reads 40,5,0.
    sys_dec_xptassigntally(0, 40, 4, 0, 199, 1);
    sys_dec_xptassigntally(0, 41, 210, 0, 1, 0);  // a signal no source has: skipped
    read_tallydata();
    EXPECT_EQ(take_lines(3), (std::vector<std::string>{kXpt + "Assign#40,5,0\r\n"}));
}

TEST_F(XptAssignRows, SourceListNamesWithoutSeparators)
{
    // In the list's text a comma separates fields and a carriage return belongs to the line end,
    // so inside a name they come out as "_" and "|".
    char name[16] = {};
    memcpy(name, "A,B\rC", 5);
    ASSERT_EQ(sys_dec_xptsourcenametally(0, 4, name), 0);
    // The name stops at the control byte 0x01, so the X and the commas after it must not appear.
    char odd[16] = {};
    memcpy(odd, "CAM\x01X,,,,,,,,,,", 15);
    ASSERT_EQ(sys_dec_xptsourcenametally(0, 5, odd), 0);
    // A byte above ASCII ends the name in the same way: 0xE9 leaves ABCD.
    char high[16] = {};
    memcpy(high, "ABCD\xE9XYZ", 8);
    ASSERT_EQ(sys_dec_xptsourcenametally(0, 6, high), 0);
    ASSERT_EQ(sys_dec_xptsourcecolortally(0, 193, 2), 0);
    // The decoders refuse a switcher index of 2 and, for names, signal 150, which has no row in
    // the source list.
    EXPECT_EQ(sys_dec_xptsourcecolortally(2, 193, 2), -1);
    EXPECT_EQ(sys_dec_xptsourcenametally(0, 150, name), -1);
    SetupTarget = 3;
    ASSERT_EQ(process_client_command(("add " + kXpt + "Source@List").c_str(), 2), 0);
    read_tallydata();
    std::vector<std::string> lines = take_lines(2);
    ASSERT_EQ(lines.size(), 128u);
    const std::string p = kXpt + "Source@List#";
    EXPECT_EQ(lines[4], p + "5,Primary 5,A_B|C,Orange\r\n");
    EXPECT_EQ(lines[5], p + "6,Primary 6,CAM,Orange\r\n");
    EXPECT_EQ(lines[6], p + "7,Primary 7,ABCD,Orange\r\n");
    EXPECT_EQ(lines[80], p + "81,Black,,Yellow\r\n");
    EXPECT_EQ(lines[127], p + "128,P/P Proc Key,,Orange\r\n");
    // Quiet afterwards; a name change sends its line alone.
    read_tallydata();
    EXPECT_TRUE(take_lines(2).empty());
    // Signal 0 is source 1. The other 127 rows are unchanged and must stay silent.
    sys_dec_xptsourcenametally(0, 0, name);
    read_tallydata();
    EXPECT_EQ(take_lines(2), (std::vector<std::string>{p + "1,Primary 1,A_B|C,Orange\r\n"}));
    // "get" on a list is refused.
    EXPECT_NE(process_client_command(("get " + kXpt + "Source@List").c_str(), 4), 0);
}

// The set-up cache rows are decoded only in the pass after a change of the cache: quiet passes
// around a change call no decoder, and the change still gives its one line.
TEST_F(XptAssignRows, QuietSetupRowsAreNotDecoded)
{
    const std::string target = "Engineering Setup@System@System Config@Setup Target";
    const struct {
        std::string path;
        // A plain function pointer, so the lambdas cannot capture; that is why the target's path
        // is spelled out again inside its own change.
        void (*change)();
        std::string line;
    } cases[] = {
        {kXpt + "Assign", [] { sys_dec_xptassigntally(0, 40, 4, 0, 199, 1); }, "40,5,0"},
        {kXpt + "Source@List", [] { sys_dec_xptsourcecolortally(0, 7, 1); }, "8,Primary 8,,Green"},
        {target, [] { process_client_command("put Engineering Setup@System@System Config@Setup Target#2", 0); },
         "2"},
    };
    SetupTarget = 1;
    for (const auto& c : cases) {
        ASSERT_EQ(process_client_command(("add " + c.path).c_str(), 3), 0) << c.path;
        read_tallydata();
        take_lines(3);
        // The second round writes the same values again and still expects a line: what triggers
        // the send is the write to the cache, not a differing value.
        for (int round = 0; round < 2; ++round) {
            uint64_t calls = tally_decoder_calls();
            read_tallydata();
            EXPECT_EQ(tally_decoder_calls(), calls) << c.path;
            c.change();
            read_tallydata();
            EXPECT_EQ(take_lines(3), std::vector<std::string>{c.path + "#" + c.line + "\r\n"}) << c.path;
            // The counter is read afresh because the pass with the change is allowed to decode;
            // only the quiet pass after it must leave the count as it was.
            calls = tally_decoder_calls();
            read_tallydata();
            EXPECT_EQ(tally_decoder_calls(), calls) << c.path;
        }
        process_client_command(("remove " + c.path).c_str(), 3);
        read_tallydata();
        take_lines(3);
    }
}

// The table byte carries the operation too: plain assigns use the table number, Insert adds 0x10
// (Table3 is 0x13) and Delete adds 0x20 (Table14 is 0x2E). Bus and table names must match exactly,
// so "sub 2" is refused. For the inhibit, a text other than "true", such as "yes", counts as off.
TEST_F(XptAssignRows, PanelPutsAndTheirRefusals)
{
    const struct {
        std::string line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"Table2 Button Assign@Assign#5,40", {pnl(10, 0x9000, {2, 5, 0x00, 0x28})}},
        {"Table2 Button Assign@Assign#129,40", {}},
        {"Table2 Button Assign@Assign#5,0", {}},
        {"Table2 Button Assign@Assign#5,129", {}},
        {"Table1 Button Assign@Assign/Inhibit#5,40,true", {pnl(10, 0x9000, {1, 5, 0x80, 0x28})}},
        {"Table1 Button Assign@Assign/Inhibit#5,40,yes", {pnl(10, 0x9000, {1, 5, 0x00, 0x28})}},
        {"Multi Xpt Assign@Sub Table Assign@Assign@Sub 2#5,40", {pnl(10, 0x9000, {2, 5, 0x00, 0x28})}},
        {"Insert@Table3@Assign#5,40", {pnl(10, 0x9000, {0x13, 5, 0x00, 0x28})}},
        {"Delete@Main@Assign#5,40", {pnl(10, 0x9000, {0x20, 5, 0x00, 0x05})}},
        {"Delete@Table14@Assign#128,1", {pnl(10, 0x9000, {0x2E, 128, 0x00, 0x01})}},
        {"Insert@Table3@Assign#0,40", {}},
        {"Table Select#AUX3,Sub 2", {pnl(10, 0x9002, {7, 2})}},
        {"Table Assign#PP UTIL 1,Main", {pnl(10, 0x9002, {86, 0})}},
        {"Multi Xpt Assign#M/E3 SUB,Sub 14", {pnl(10, 0x9002, {121, 14})}},
        {"Table Select#AUX65,Sub 2", {}},
        {"Table Select#FM3,Main", {}},
        {"Table Select#AUX3,Sub 15", {}},
        {"Table Select#AUX3,sub 2", {}},
        {"Table Select#AUX3,", {}},
        {"Xpt Shift Mode#Sub 4,Hold", {pnl(10, 0x9001, {4, 2})}},
        {"Xpt Shift Mode#Sub 4,Fast", {}},
        {"Xpt Shift Mode#Sub 15,Hold", {}},
        {"Display Shift Mode#Main,Shift All Bus", {pnl(10, 0x902B, {0, 1})}},
        {"Table Copy#0,0", {}},
        {"Table Copy#0,14", {pnl(10, 0x904B, {0, 14})}},
        {"Table Copy#15,1", {}},
        {"Sub Default Recall#256", {pnl(10, 0x904A, {0})}},
        {"Sub Default Recall#15", {}},
        {"Mixer Xpt Assign#1,300,2", {pnl(10, 0x9066, {1, 0x01, 0x2C, 2})}},
        {"Name Export@Src#7", {pnl(12, 0xC100, {7, 1, 0})}},
        {"Name Export@Dest#7", {pnl(12, 0xC100, {7, 2, 0})}},
        {"Button Enable#true", {pnl(10, 0x904E, {1})}},
        {"Audio Follow#AUX3", {pnl(10, 0x9051, {7})}},
        {"Audio Follow#No Assign", {pnl(10, 0x9051, {255})}},
        {"Inhibit#3,true", {}},  // the mirror holds no pair for button 3 yet
    };
    // These cases must run before the button words below are reported: the Inhibit case expects an
    // empty mirror, and the assigns to button 5 expect no inhibit bit to carry over.
    for (const auto& c : cases) {
        process_client_command(("put " + kXpt + c.line).c_str(), 0);
        EXPECT_EQ(panel(), c.sent) << c.line;
    }
    // With the panel's words: the inhibit keeps the pair, the assign keeps the inhibit.
    button_word(0, 3, 3);
    button_word(2, 5, 0x8011);
    process_client_command(("put " + kXpt + "Inhibit#3,true").c_str(), 0);
    process_client_command(("put " + kXpt + "Table2 Button Assign@Assign#5,40").c_str(), 0);
    // The expected pair is 0x11, from the panel's report of 0x8011, and not the 40 put just
    // before. A put sends to the panel but leaves the mirror alone until the panel reports back.
    process_client_command(("put " + kXpt + "Table2 Button Assign@Inhibit#5,false").c_str(), 0);
    EXPECT_EQ(panel(), (std::vector<Bytes>{pnl(10, 0x9000, {0, 3, 0x80, 0x03}),
                                           pnl(10, 0x9000, {2, 5, 0x80, 0x28}),
                                           pnl(10, 0x9000, {2, 5, 0x00, 0x11})}));
}

TEST_F(XptAssignRows, InitialReadRowsWriteTheirKeys)
{
    // These rows carry table and button in the path and the pair in the value, with 1 for inhibit.
    // Their pair limit is 1000 (0x03E8), wider than the 128 of the named rows; 0 and 1001 are
    // refused. Shift mode stops at 2, and table 93 at value 4.
    const struct {
        std::string line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put Option@Setup@Xpt@Assign@2@5#40,1", {pnl(10, 0x9000, {2, 5, 0x80, 0x28})}},
        {"put Option@Setup@Xpt@Assign@0@128#1000", {pnl(10, 0x9000, {0, 128, 0x03, 0xE8})}},
        {"put Option@Setup@Xpt@Assign@4@1#1001", {}},
        {"put Option@Setup@Xpt@Assign@4@1#0", {}},
        {"read Option@Setup@Xpt@Assign@4@1", {pnl(10, 0x1000, {4, 1})}},
        {"put Option@Setup@Xpt@Shift@4#2", {pnl(10, 0x9001, {4, 2})}},
        {"put Option@Setup@Xpt@Shift@4#3", {}},
        {"put Option@Setup@Xpt@Table@93#4", {pnl(10, 0x9002, {93, 4})}},
        {"put Option@Setup@Xpt@Table@93#5", {}},
        {"put Option@Setup@Xpt@Table@94#1", {}},
    };
    for (const auto& c : cases) {
        process_client_command(c.line.c_str(), 0);
        EXPECT_EQ(panel(), c.sent) << c.line;
        // The read case gets no answer from the panel, so its subscription would stay open into
        // the cases after it.
        subscribe_clear_all();
    }
}

TEST_F(XptAssignRows, ButtonListsCompleteOnlyWithTheLastButton)
{
    const std::string path = kXpt + "Table2 Button Assign@Assign/Inhibit";
    ASSERT_EQ(process_client_command(("read " + path).c_str(), 1), 0);
    // The read asks the panel for all 128 buttons in order, so index 4 is button 5.
    std::vector<Bytes> reads = panel();
    ASSERT_EQ(reads.size(), 128u);
    EXPECT_EQ(reads[4], pnl(10, 0x1000, {2, 5}));
    // Button 128 is held back on purpose. Button 5's word 0x8028 splits into pair 40 and inhibit
    // true, and the others carry their own number as the pair.
    for (int b = 1; b <= 127; ++b)
        button_word(2, b, (uint16_t)(b == 5 ? 0x8028 : b));
    read_tallydata();
    std::vector<std::string> lines = take_lines(1);
    ASSERT_EQ(lines.size(), 127u);
    EXPECT_EQ(lines[4], path + "#5,40,true\r\n");
    EXPECT_EQ(subscribe_block_count(), 1);  // the one-shot read is still open
    // Word 7 has no inhibit bit, hence "false". This last button lets the read finish, and its
    // block is released in the same pass that sends the line.
    button_word(2, 128, 7);
    read_tallydata();
    EXPECT_EQ(take_lines(1), (std::vector<std::string>{path + "#128,7,false\r\n"}));
    EXPECT_EQ(subscribe_block_count(), 0);
}

// A client for each list keeps the answers apart, although one pass serves all three. Rows the
// panel has not reported send nothing, so two table reports give two lines out of 122 rows.
TEST_F(XptAssignRows, TableAndShiftListsByName)
{
    process_client_command(("add " + kXpt + "Table Select").c_str(), 1);
    process_client_command(("add " + kXpt + "Xpt Shift Mode").c_str(), 2);
    process_client_command(("add " + kXpt + "Mixer Xpt Assign").c_str(), 3);
    std::vector<Bytes> reads = panel();
    // The 15 shift reads are Main and Sub 1 to Sub 14, numbered 0 to 14; the 128 belong to the
    // mixer list.
    ASSERT_EQ(reads.size(), 122u + 15u + 128u);
    panel_reports(pnl(10, 0x9002, {7, 2}));
    panel_reports(pnl(10, 0x9002, {121, 0}));
    panel_reports(pnl(10, 0x9001, {4, 2}));
    panel_reports(pnl(10, 0x9066, {9, 0x01, 0x2C, 0}));
    read_tallydata();
    EXPECT_EQ(take_lines(1), (std::vector<std::string>{kXpt + "Table Select#AUX3,Sub 2\r\n",
                                                       kXpt + "Table Select#M/E3 SUB,Main\r\n"}));
    EXPECT_EQ(take_lines(2), (std::vector<std::string>{kXpt + "Xpt Shift Mode#Sub 4,Hold\r\n"}));
    std::vector<std::string> mixer = take_lines(3);
    ASSERT_EQ(mixer.size(), 1u);
    EXPECT_EQ(mixer[0].substr(0, mixer[0].find('#')), kXpt + "Mixer Xpt Assign");
}

// Each table's rows read that table's 128 buttons, and nothing else; the initial-read rows read
// one button each.
TEST_F(XptAssignRows, EveryRowReadsItsOwnPlace)
{
    // Maps a read message to the path that first sent it, for the initial-read rows only. The
    // named rows stay out because several of them read the same buttons by design.
    std::map<Bytes, std::string> owner;
    // Subscribes to one path alone and returns the reads it caused. Clearing before and after
    // keeps one path's subscription from mixing with the next.
    auto reads_of = [&](const std::string& p) {
        subscribe_clear_all();
        process_client_command(("add " + p).c_str(), 1);
        std::vector<Bytes> m = panel();
        subscribe_clear_all();
        return m;
    };
    for (int t = 0; t <= 14; ++t) {
        std::vector<std::string> paths;
        if (t == 0)
            paths.push_back(kXpt + "Inhibit");
        else
            for (const char* item : {"Inhibit", "Assign", "Assign/Inhibit"})
                paths.push_back(kXpt + "Table" + std::to_string(t) + " Button Assign@" + item);
        // Sub tables 1 to 4 can also be reached under Multi Xpt Assign, and those paths must ask
        // for the same 128 buttons as the Button Assign rows.
        if (t >= 1 && t <= 4)
            for (const char* item : {"Inhibit", "Assign", "Assign/Inhibit"})
                paths.push_back(kXpt + "Multi Xpt Assign@Sub Table Assign@" + item + "@Sub " + std::to_string(t));
        for (const std::string& p : paths) {
            std::vector<Bytes> m = reads_of(p);
            ASSERT_EQ(m.size(), 128u) << p;
            for (int b = 1; b <= 128; ++b)
                EXPECT_EQ(m[b - 1], pnl(10, 0x1000, {(uint8_t)t, (uint8_t)b})) << p;
        }
    }
    for (int t = 0; t <= 4; ++t)
        for (int b = 1; b <= 128; ++b) {
            std::string p = "Option@Setup@Xpt@Assign@" + std::to_string(t) + "@" + std::to_string(b);
            std::vector<Bytes> m = reads_of(p);
            ASSERT_EQ(m.size(), 1u) << p;
            // emplace keeps the first owner, so when two of the 640 paths read one place, fresh is
            // false and the message names the earlier path.
            auto [it, fresh] = owner.emplace(m[0], p);
            EXPECT_TRUE(fresh) << p << " reads the place of " << it->second;
        }
}

}  // namespace
