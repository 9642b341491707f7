// The panel's preference rows and the effect-mode rows through the parser: each line leaves as
// its panel, switcher or effects-unit message, refused values send nothing, and the answers come
// back as the rows' texts on their own paths only.
#include "menus/syspnl/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ifd/menus/fxupnl/pnl_rows_parser.h"
#include "ifd/menus/swr/swr_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Msgs = std::vector<Bytes>;

// Each prefix keeps its closing @, so a row name can be added directly. Code that needs the
// table's own path has to leave that sign off.
const std::string kPrefs = "Engineering Setup@Panel@Prefs/Utility@";
const std::string kUtl = kPrefs + "Utility Module Assign@";
const std::string kKey2Bus = kPrefs + "Key2 Bus Button Assign@";
const std::string kEffect = "Engineering Setup@Panel@Operation@Effect Mode@";

// Builds the message a row should send. Byte 3 counts the bytes after it: the two of aid, the two
// of the command and the data. The write flag is the top bit of the command's high byte, so
// command 0x1035 goes out as 0x90 0x35 for a write and 0x10 0x35 for a read.
Bytes pnl(int aid, int cmd, bool write, const Bytes& rest)
{
    Bytes m = {0, 4, 0, (uint8_t)(4 + rest.size()), 0, (uint8_t)aid, (uint8_t)((write ? 0x80 : 0) | cmd >> 8),
               (uint8_t)cmd};
    m.insert(m.end(), rest.begin(), rest.end());
    return m;
}
// Data of a label message: the button's index, then exactly width characters. A longer text is cut
// and a shorter one filled with zeros, so ABC at width 8 gives three letters and five zeros.
Bytes label(int index, const std::string& s, size_t width)
{
    Bytes b = {(uint8_t)index};
    for (size_t i = 0; i < width; ++i) b.push_back(i < s.size() ? (uint8_t)s[i] : 0);
    return b;
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class PrefsRows : public PanelRowsTest {};

TEST_F(PrefsRows, LinesBecomeTheirPanelMessages)
{
    const std::string twenty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";  // 40 characters
    // A Set value is an action type from 0 to 4 and a number, sent as one byte and four bytes,
    // high byte first, so -2 becomes FF FF FF FE. Type 1 is read as hexadecimal even without 0x. A
    // missing, extra or unreadable part, or a number beyond 32 bits, refuses the whole line.
    // Indices end at 15, 191 and 159 for the three groups, and the first index past each end is
    // tried too.
    const struct {
        // Short Cut rows can only be written, and their second number must fit one byte, so 256 is
        // refused. Panel Select sends its second number in two bytes, 300 as 01 2C, and refuses
        // 70000. Its read carries no key at all.
        std::string line;
        Msgs want;  // empty: nothing sent
    } cases[] = {
        {"put " + kPrefs + "Set@3#1,0x73240000", {pnl(10, 0x1035, true, {3, 1, 0x73, 0x24, 0, 0})}},
        {"put " + kPrefs + "Set@3#1 73240000", {pnl(10, 0x1035, true, {3, 1, 0x73, 0x24, 0, 0})}},
        {"put " + kPrefs + "Set@3#2,17", {pnl(10, 0x1035, true, {3, 2, 0, 0, 0, 17})}},
        {"put " + kPrefs + "Set@0#0,0", {pnl(10, 0x1035, true, {0, 0, 0, 0, 0, 0})}},
        {"put " + kPrefs + "Set@15#3,-2", {pnl(10, 0x1035, true, {15, 3, 0xFF, 0xFF, 0xFF, 0xFE})}},
        {"put " + kPrefs + "Set@3#5,1", {}},
        {"put " + kPrefs + "Set@3#-1,1", {}},
        {"put " + kPrefs + "Set@3#2", {}},
        {"put " + kPrefs + "Set@3#1,0x7324000000", {}},
        {"put " + kPrefs + "Set@3#1,xyz", {}},
        {"put " + kPrefs + "Set@3#4,1000x", {}},
        {"put " + kPrefs + "Set@3#2,1,7", {}},
        {"get " + kPrefs + "Set@15", {pnl(10, 0x1035, false, {15})}},
        {"assign " + kPrefs + "Set@2", {}},  // no knob named: the parser refuses it
        {"put " + kUtl + "Set@191#4,12", {pnl(10, 0x1036, true, {191, 4, 0, 0, 0, 12})}},
        {"read " + kUtl + "Set@0", {pnl(10, 0x1036, false, {0})}},
        {"put " + kUtl + "Label@191#ABC", {pnl(10, 0x1037, true, label(191, "ABC", 8))}},
        {"put " + kUtl + "Label@5#ABCDEFGHIJ", {pnl(10, 0x1037, true, label(5, "ABCDEFGH", 8))}},
        {"put " + kUtl + "Label@5#" + twenty, {pnl(10, 0x1037, true, label(5, "ABCDEFGH", 8))}},
        {"put " + kUtl + "Label@5#", {pnl(10, 0x1037, true, label(5, "", 8))}},
        {"put " + kKey2Bus + "Set@159#1,0x11100000", {pnl(10, 0x1060, true, {159, 1, 0x11, 0x10, 0, 0})}},
        {"put " + kKey2Bus + "Label@159#ABCDEFG", {pnl(10, 0x1061, true, label(159, "ABCD", 4))}},
        {"get " + kKey2Bus + "Label@0", {pnl(10, 0x1061, false, {0})}},
        {"put " + kUtl + "Set@192#2,1", {}},
        {"put " + kPrefs + "Set@16#2,1", {}},
        {"put " + kKey2Bus + "Set@160#2,1", {}},
        {"put " + kPrefs + "Short Cut#1,0", {pnl(11, 6, true, {1, 0})}},
        {"put " + kUtl + "Short Cut#2,3", {pnl(11, 6, true, {2, 3})}},
        {"set " + kKey2Bus + "Short Cut#0,0", {pnl(11, 6, true, {0, 0})}},
        {"put " + kPrefs + "Short Cut#1", {}},
        {"put " + kPrefs + "Short Cut#1,256", {}},
        {"get " + kPrefs + "Short Cut", {}},
        {"add " + kUtl + "Short Cut", {}},
        {"read " + kKey2Bus + "Short Cut", {}},
        {"put " + kPrefs + "Panel Select#0,5", {pnl(11, 7, true, {0, 0, 5})}},
        {"put " + kUtl + "Panel Select#1,300", {pnl(11, 7, true, {1, 0x01, 0x2C})}},
        {"put " + kUtl + "Panel Select#1,70000", {}},
        {"add " + kKey2Bus + "Panel Select", {pnl(11, 7, false, {})}},
    };
    for (const auto& c : cases) {
        // Comparing the whole list also catches a second message, and an empty list proves that a
        // refused line sent nothing.
        EXPECT_EQ(sent(c.line), c.want) << c.line;
        // An add line subscribes its path; clearing that keeps it out of the next case.
        subscribe_clear_all();
    }
}

// The panel's answer reaches the subscriber of its own item only, as the value text.
TEST_F(PrefsRows, ReportsReachTheirRowAsText)
{
    // Each case holds the subscribed path, a neighbour that must stay silent, the panel's message
    // and the expected text. Type 1 comes back as eight hexadecimal digits and the other types as
    // signed decimals, so FF FF FF FF under type 3 reads -1. The fill zeros of a label are
    // dropped.
    const ReportCase cases[] = {
        {kPrefs + "Set@3", kPrefs + "Set@4", pnl(10, 0x1035, true, {3, 1, 0x73, 0x24, 0, 0}), "1,0x73240000"},
        {kPrefs + "Set@3", kUtl + "Set@3", pnl(10, 0x1035, true, {3, 2, 0, 0, 0, 17}), "2,17"},
        {kPrefs + "Set@3", kPrefs + "Set@2", pnl(10, 0x1035, true, {3, 3, 0xFF, 0xFF, 0xFF, 0xFF}), "3,-1"},
        {kUtl + "Set@6", kUtl + "Set@5", pnl(10, 0x1036, true, {6, 0, 0, 0, 0, 0}), "0,0"},
        {kKey2Bus + "Set@159", kKey2Bus + "Label@159", pnl(10, 0x1060, true, {159, 4, 0, 0, 0, 99}), "4,99"},
        {kUtl + "Label@191", kUtl + "Set@191", pnl(10, 0x1037, true, label(191, "ABC", 8)), "ABC"},
        {kUtl + "Label@0", kUtl + "Label@1", pnl(10, 0x1037, true, label(0, "ABCDEFGH", 8)), "ABCDEFGH"},
        {kKey2Bus + "Label@7", kUtl + "Label@7", pnl(10, 0x1061, true, label(7, "WXYZ", 4)), "WXYZ"},
        {kPrefs + "Panel Select", kPrefs + "Set@0", pnl(11, 7, true, {0, 0, 200}), "0,200"},
        {kUtl + "Panel Select", kPrefs + "Set@1", pnl(11, 7, true, {2, 0x01, 0x00}), "2,256"},
    };
    expectReports(cases);
}

// What a button's path does not show: another button's answer, an action type the item cannot
// hold.
TEST_F(PrefsRows, ForeignOrInvalidAnswersShowNothing)
{
    // Types 5 and 255 lie outside the range 0 to 4 that a put accepts, and here they arrive from
    // the panel's side. The first two cases answer for button 7 while the client listens to button
    // 6.
    const struct {
        std::string path;
        Bytes report;
    } cases[] = {
        {kPrefs + "Set@6", pnl(10, 0x1035, true, {7, 2, 0, 0, 0, 17})},
        {kUtl + "Label@6", pnl(10, 0x1037, true, label(7, "ABC", 8))},
        {kPrefs + "Set@6", pnl(10, 0x1035, true, {6, 5, 0, 0, 0, 17})},
        {kPrefs + "Set@6", pnl(10, 0x1035, true, {6, 255, 0, 0, 0, 17})},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(process_client_command(("add " + c.path).c_str(), 4), 0) << c.path;
        // Throws away what the add itself caused, so that only the effect of the report is looked
        // at below.
        TakePanelMessages();
        TakeClientLines(4);
        // Either no line or a line with an empty value is accepted; what must not appear is a
        // value.
        for (const std::string& l : report(c.report, 4))
            EXPECT_EQ(l, c.path + "#\r\n") << c.path;
        subscribe_clear_all();
        // Three of the cases use the path of button 6, so an answer kept in the mirror could
        // otherwise show up in a later case.
        pnl_mirror_clear();
        remove_all_client_sendqueue(4);
    }
}

// Each readable row reads a place of its own: no two paths send one read.
TEST_F(PrefsRows, EveryRowReadsItsOwnPlace)
{
    std::vector<std::string> paths;
    CollectRowPaths(RowTableAt("Engineering Setup@Panel@Prefs/Utility"), kPrefs, &paths);
    // 16 + 384 + 320 buttons' rows, then three Short Cut and three Panel Select rows, 726 in all.
    EXPECT_EQ(paths.size(), 16u + 2 * 192 + 2 * 160 + 3 + 3);
    // Maps each read message to the first path that sent it.
    std::map<Bytes, std::string> owner;
    size_t readable = 0;
    for (const std::string& p : paths) {
        Msgs m = sent("get " + p);
        subscribe_clear_all();
        // Tests the ending of the path. The length check comes first because a path shorter than
        // nine characters would make the start position wrap around.
        if (p.size() > 9 && p.compare(p.size() - 9, 9, "Short Cut") == 0) {
            EXPECT_TRUE(m.empty()) << p;
            continue;
        }
        // Has to stop the test, since m[0] is used below.
        ASSERT_EQ(m.size(), 1u) << p;
        ++readable;
        // The three Panel Select rows share the panel's one answer.
        if (p.find("Panel Select") != std::string::npos)
            continue;
        // If the message is already in the map, emplace leaves the old entry alone and returns it,
        // so the failure text can name both paths.
        auto [it, fresh] = owner.emplace(m[0], p);
        EXPECT_TRUE(fresh) << p << " reads the place of " << it->second;
    }
    // All 726 rows except the three Short Cut rows. Without this count, rows that were wrongly
    // skipped would go unnoticed.
    EXPECT_EQ(readable, 16u + 2 * 192 + 2 * 160 + 3);
}

// ---- effect mode ----

class EffectModeRows : public SwrQueueTest {
protected:
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        // This array is global and outlives the test, so TearDown sets it back to 0.
        for (uint8_t& s : procstatus_fxu) s = 1;
    }
    void TearDown() override
    {
        for (uint8_t& s : procstatus_fxu) s = 0;
        pnl_mirror_clear();
        SwrQueueTest::TearDown();
    }
    // Feeds the panel's operation mode item, command 6 of panel 1, as if the panel had reported
    // it. The rate it sets decides how the effects-unit rows turn frames into time. An ASSERT only
    // leaves this helper, not the test that called it.
    static void panel_format(uint8_t format)
    {
        uint8_t m[BRIDGE_MSG_MAX] = {0, 4, 0, 7, 0, 10, 0, 6, 1, format, 0};
        ASSERT_GE(pnl_access(WR_DATA, m), 0);
    }
    // The line a subscriber of path gets after an effects unit's notice.
    std::string fxu_echoed_line(const std::string& path, Bytes echo, int cid)
    {
        // An empty result stands for a refused subscription, a refused notice and a notice that
        // produced no line alike; the caller's comparison fails on each of them.
        if (process_client_command(("add " + path).c_str(), cid) != 0)
            return "";
        // Empties the queue of the read that the add sent.
        queued();
        // The notice is handed over in a buffer of full message size, filled up with zeros. The
        // argument is a copy, so the caller's bytes stay as they are.
        echo.resize(BRIDGE_MSG_MAX);
        if (fxu_bridgefunc_bufaccess(WR_DATA, echo.data()) < 0)
            return "";
        // The notice reaches the client's send queue only through this pass, so the queue is
        // looked at after it.
        read_tallydata();
        // Only the first queued line is returned, which is why callers empty the client's queue
        // between two calls.
        const SendQueueNode* n = Clientsendqueue[cid].head;
        return n ? std::string(n->data, (size_t)n->length) : std::string();
    }
};

TEST_F(EffectModeRows, LinesBecomeTheirProcessorMessages)
{
    panel_format(0);  // 30 frames a second
    // An effects-unit line goes to all four units, hosts 3 to 6 in that order, with the same
    // content. Byte 2 counts what follows it, four bytes of command and then the data.
    const auto fxu4 = [](int cmd1, int cmd2, const Bytes& data) {
        Msgs out;
        for (int host = 3; host <= 6; ++host) {
            Bytes m = {(uint8_t)host, 8, (uint8_t)(4 + data.size()), 1, (uint8_t)cmd1, 0, (uint8_t)cmd2};
            m.insert(m.end(), data.begin(), data.end());
            out.push_back(m);
        }
        return out;
    };
    // A read is the write's command without its 0x80 bit, 0x11 for 0x91 and 0x02 for 0x82. The QLX
    // duration goes out as a plain 32-bit frame count, 300 as 00 00 01 2C. The FXU duration goes
    // out as frames, seconds, minutes and hours in packed decimal: 1500 frames at 30 a second are
    // 50 seconds, hence 00 50 00 00.
    const struct {
        std::string line;
        Msgs want;
    } cases[] = {
        {"put " + kEffect + "Effect Auto Save@QLX#ON", {{1, 3, 4, 0x20, 0x91, 0x50, 1}}},
        {"put " + kEffect + "Effect Auto Save@QLX#false", {{1, 3, 4, 0x20, 0x91, 0x50, 0}}},
        {"get " + kEffect + "Effect Auto Save@QLX", {{1, 3, 3, 0x20, 0x11, 0x50}}},
        {"put " + kEffect + "Effect Auto Save@QLX#maybe", {}},
        {"put " + kEffect + "Default KF Duration@QLX#300", {{1, 3, 7, 0x20, 0x91, 0x54, 0, 0, 1, 0x2C}}},
        {"put " + kEffect + "Default KF Duration@QLX#-3", {}},
        {"put " + kEffect + "Effect Auto Save@FXU#true", fxu4(0x82, 0x50, {1})},
        {"get " + kEffect + "Effect Auto Save@FXU", fxu4(0x02, 0x50, {})},
        {"put " + kEffect + "Default KF Duration@FXU#1500", fxu4(0x82, 0x53, {0x00, 0x50, 0x00, 0x00})},
        {"put " + kEffect + "Default KF Duration@FXU#abc", {}},
        {"assign " + kEffect + "Default KF Duration@FXU", {}},
    };
    for (const auto& c : cases) {
        process_client_command(c.line.c_str(), 0);
        // Refused lines are judged by the empty queue alone; the command's return value is not
        // looked at.
        EXPECT_EQ(queued(), c.want) << c.line;
        subscribe_clear_all();
    }
}

TEST_F(EffectModeRows, NoticesReadBackAsTheRowsTexts)
{
    panel_format(2);  // 25 frames a second
    EXPECT_EQ(echoed_line(kEffect + "Effect Auto Save@QLX", {1, 3, 4, 0x20, 0x91, 0x50, 1}, 1),
              kEffect + "Effect Auto Save@QLX#true\r\n");
    subscribe_clear_all();
    // The helpers look at the first line in the queue, so the previous answer has to go before the
    // next one is asked for.
    remove_all_client_sendqueue(1);
    // This duration is already a frame count, so the panel's rate of 25 does not change it.
    EXPECT_EQ(echoed_line(kEffect + "Default KF Duration@QLX", {1, 3, 7, 0x20, 0x91, 0x54, 0, 0, 1, 0x2C}, 1),
              kEffect + "Default KF Duration@QLX#300\r\n");
    subscribe_clear_all();
    remove_all_client_sendqueue(1);
    // Frames past the rate are held to rate - 1: 24 + 25 x (1 s + 2 min + 1 h).
    EXPECT_EQ(fxu_echoed_line(kEffect + "Default KF Duration@FXU", {3, 8, 8, 1, 0x82, 0, 0x53, 0x29, 0x01, 0x02, 0x01}, 1),
              kEffect + "Default KF Duration@FXU#" + std::to_string(24 + 25 * (1 + 120 + 3600)) + "\r\n");
    subscribe_clear_all();
    remove_all_client_sendqueue(1);
    EXPECT_EQ(fxu_echoed_line(kEffect + "Effect Auto Save@FXU", {3, 8, 5, 1, 0x82, 0, 0x50, 1}, 1),
              kEffect + "Effect Auto Save@FXU#true\r\n");
}

// The initial read of the effects units reads the unit of the request's host bit; units 3 and 4
// only in the dual modes.
TEST_F(EffectModeRows, InitialReadTakesTheUnitOfTheHostBit)
{
    // Bits 1 and 2 select hosts 3 and 4. The value 3 has both bits set and matches no single unit,
    // so it reads nothing, rather than two units.
    const struct {
        uint16_t hostinfo;
        int host;  // 0: nothing read
    } cases[] = {{1, 3}, {2, 4}, {4, 0}, {8, 0}, {3, 0}};
    for (const auto& c : cases) {
        ClientReqData_t req;
        memset(&req, 0, sizeof req);
        ASSERT_EQ(analyze_client_arg(CMD_INITREAD, &req, (kEffect + "Effect Auto Save@FXU").c_str()), 0);
        // The row's function is called directly here, so the request must be complete before the
        // call, with its command and host bits set by hand.
        req.cmdid = CMD_INITREAD;
        req.hostinfo = c.hostinfo;
        CmdData_t* chain = nullptr;
        // Having no unit to read is not an error: the result is 0 and the chain stays null.
        EXPECT_EQ(sys_enc_effectautosave(&req, &chain), 0) << c.hostinfo;
        if (c.host) {
            ASSERT_NE(chain, nullptr) << c.hostinfo;
            EXPECT_EQ(chain->data[0], c.host) << c.hostinfo;
            // One message only, whereas a client's get of the same row sends four.
            EXPECT_EQ(chain->next, nullptr) << c.hostinfo;
        } else {
            EXPECT_EQ(chain, nullptr) << c.hostinfo;
        }
        cmddata_free(chain);
    }
}

// Each effect-mode row reads a place of its own: an effects-unit row sends one read to each of
// the four units, each unit's item read by no other row, and no other row below Operation (the
// panel's own duration rows among them) reads any of these places.
TEST_F(EffectModeRows, EveryRowReadsItsOwnPlace)
{
    const std::string op = "Engineering Setup@Panel@Operation@";
    std::vector<std::string> paths;
    // The prefix without its closing @ names the table; the full prefix is what the collected
    // paths begin with.
    CollectRowPaths(RowTableAt(kEffect.substr(0, kEffect.size() - 1)), kEffect, &paths);
    const std::vector<std::string> units = {kEffect + "Effect Auto Save@QLX", kEffect + "Effect Auto Save@FXU",
                                            kEffect + "Default KF Duration@QLX", kEffect + "Default KF Duration@FXU"};
    // Makes sure the four rows this test is about are really in the collected list; the loop below
    // would not miss an absent one.
    for (const std::string& u : units)
        EXPECT_NE(std::find(paths.begin(), paths.end(), u), paths.end()) << u;
    // Gathers the reads from both ways out, the processors' queue and the panel's messages,
    // because the rows below Operation do not all use the same one. Both are emptied by this, so
    // each path starts with nothing pending.
    const auto reads = [this](const std::string& p) {
        process_client_command(("get " + p).c_str(), 0);
        Msgs m = queued();
        for (const Bytes& b : TakePanelMessages()) m.push_back(b);
        subscribe_clear_all();
        return m;
    };
    std::map<Bytes, std::string> owner;
    for (const std::string& p : paths) {
        const Msgs m = reads(p);
        const bool fxu = p.size() > 4 && p.compare(p.size() - 4, 4, "@FXU") == 0;
        ASSERT_EQ(m.size(), fxu ? 4u : 1u) << p;
        std::set<int> hosts;
        for (const Bytes& b : m) {
            if (fxu) {
                // Seven bytes is the length of an effects-unit read without data.
                ASSERT_GE(b.size(), 7u) << p;
                hosts.insert(b[0]);
                EXPECT_EQ(b[1], 8) << p;
            }
            auto [it, fresh] = owner.emplace(b, p);
            EXPECT_TRUE(fresh) << p << " reads the place of " << it->second;
        }
        // Four messages whose hosts form exactly this set mean that each unit is read once and
        // none twice.
        if (fxu)
            EXPECT_EQ(hosts, (std::set<int>{3, 4, 5, 6})) << p;
    }
    // The rows beside Effect Mode read none of these places.
    std::vector<std::string> all;
    CollectRowPaths(RowTableAt(op.substr(0, op.size() - 1)), op, &all);
    size_t others = 0;
    for (const std::string& p : all) {
        // A search for the prefix that may start only at position 0, so this skips the effect-mode
        // rows themselves.
        if (p.rfind(kEffect, 0) == 0)
            continue;
        ++others;
        for (const Bytes& b : reads(p)) {
            auto it = owner.find(b);
            EXPECT_TRUE(it == owner.end()) << p << " reads the place of " << it->second;
        }
    }
    // Guards against an empty list, with which the loop above would pass without comparing
    // anything.
    EXPECT_GT(others, 0u);
}

}  // namespace
