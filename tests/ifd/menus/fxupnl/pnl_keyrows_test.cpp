// Panel key, transition and ten-key rows through the parser: each line leaves as its panel
// message, refused values send nothing, and the panel's items read back in their forms.
#include "menus/fxupnl/pnl_keyrows.h"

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

// Paths are built by gluing names on, so each prefix ends with the '@' that parts one level from
// the next; in a line the value then follows after '#'.
const std::string kConfig = "Engineering Setup@Panel@Config@";
const std::string kDuration = "Engineering Setup@Panel@Operation@Effect Mode@Default KF Duration@";

// sent covers the way from client line to panel message, panel the way back, and tally joins the
// two: subscribe, report, then collect the client's text. All of them work as client 0, so one
// queue, Clientsendqueue[0], holds every line that is checked.
class PnlKeyRows : public SramFixture {
protected:
    // The Wbt lines of the ten-key test change gl_WBT_Mode, a global that outlives the fixture
    // object. Without the reset the last layout would still hold in the next test.
    void TearDown() override
    {
        gl_WBT_Mode = 0;
        SramFixture::TearDown();
    }
    // Runs one line as client 0 and hands back the panel messages it caused. The parser's return
    // code is dropped, so a refused line shows here only as an empty list.
    static Msgs sent(const std::string& line)
    {
        process_client_command(line.c_str(), 0);
        return TakePanelMessages();
    }
    // An item as the panel reports it (write bit set).
    static void panel(int aid, int cmd, const Bytes& rest)
    {
        // Byte 3 counts what follows the first four bytes: four for aid and command plus the
        // payload. With cmd 0x1012 the command bytes are 0x90 and 0x12, the write bit sitting on
        // the high byte; a payload of four bytes makes the count 8.
        uint8_t m[BRIDGE_MSG_MAX] = {0, 4, 0, (uint8_t)(4 + rest.size()), 0, (uint8_t)aid,
                                     (uint8_t)(0x80 | cmd >> 8), (uint8_t)cmd};
        // The payload starts after the eight header bytes, so rest may hold at most BRIDGE_MSG_MAX
        // - 8 bytes.
        memcpy(m + 8, rest.data(), rest.size());
        // ASSERT_GE needs a function returning void, and on failure it leaves only this helper:
        // the calling test runs on.
        ASSERT_GE(panel_bridgefunc_bufaccess(WR_DATA, m), 0);
    }
    // The line a subscriber of path gets after the panel reported rest for (aid, cmd).
    static std::vector<std::string> tally(const std::string& path, int aid, int cmd, const Bytes& rest)
    {
        // Leaves the path under test as the one subscription, so lines of an earlier call's path
        // can't mix into the result.
        subscribe_clear_all();
        EXPECT_EQ(process_client_command(("add " + path).c_str(), 0), 0) << path;
        // An add also asks the panel for the item, as the add rows of the first table show. That
        // read is thrown away here so that it doesn't turn up in a later sent.
        TakePanelMessages();
        // Whatever the add itself queued goes too; from here on the queue fills only from the
        // report below.
        remove_all_client_sendqueue(0);
        panel(aid, cmd, rest);
        // The report is only stored by panel; this pass is what turns it into text for the
        // subscriber.
        read_tallydata();
        std::vector<std::string> out;
        // The text is copied out by its length, and before the queue is emptied below.
        for (SendQueueNode* n = Clientsendqueue[0].head; n; n = n->next)
            out.emplace_back(n->data, (size_t)n->length);
        remove_all_client_sendqueue(0);
        // Once the item's sends are counted down, a quiet pass passes over the subscription
        // without calling its decoder.
        if (!out.empty()) {
            // Runs at least one more pass, then goes on only while the last pass still queued
            // something, four at most. If the first extra pass queues nothing, the loop ends after
            // it.
            for (int p = 0; p < 4 && (p == 0 || Clientsendqueue[0].nodes); ++p) {
                remove_all_client_sendqueue(0);
                read_tallydata();
            }
            // Checks that the loop ended because the item fell silent and not because its four
            // passes ran out; otherwise the decoder count below would prove nothing.
            EXPECT_EQ(Clientsendqueue[0].nodes, 0) << path;
            const uint64_t calls = tally_decoder_calls();
            read_tallydata();
            EXPECT_EQ(tally_decoder_calls(), calls) << path;
            remove_all_client_sendqueue(0);
        }
        return out;
    }
};

// Builds the message a test expects, in the same layout panel uses, but with the write bit
// optional: msg(10, 0x1012, false, {0, 1}) is 0,4,0,6,0,10,0x10,0x12,0,1, the form of a read.
Bytes msg(int aid, int cmd, bool write, const Bytes& rest)
{
    Bytes m = {0, 4, 0, (uint8_t)(4 + rest.size()), 0, (uint8_t)aid, (uint8_t)((write ? 0x80 : 0) | cmd >> 8),
               (uint8_t)cmd};
    m.insert(m.end(), rest.begin(), rest.end());
    return m;
}

TEST_F(PnlKeyRows, LinesBecomeTheirPanelMessages)
{
    const std::string buttons = kConfig + "DSK Fader Assign@Button Assign@";
    const std::string dsk = buttons + "1st Module@";
    const std::string fader = kConfig + "DSK Fader Assign@Fader Assign@";
    const std::string ten = kConfig + "10 Key Region Assign@Set@";
    // The flags of this item share one byte. No report comes before the table, so Key2#true is
    // expected as 0x04 alone; the next test covers flags that are already set.
    const std::string next = "Engineering Setup@Panel@Operation@Custom Button@Next Trans All@";
    // Names leave as numbers, mostly counted from 0. Key3#M/E-2,Key4 in the 1st module becomes {0,
    // 2, 2, 3}: module 0, button 2, M/E 2 (P/P is 0), key 3. A duration leaves as hours, minutes,
    // seconds and frames in BCD: 3601 frames at 30 a second are 2 minutes and 1 frame, so 00 02 00
    // 01.
    const struct {
        std::string line;
        Msgs want;  // empty: nothing sent
    } cases[] = {
        {"put " + dsk + "Key3#M/E-2,Key4", {msg(10, 0x1012, true, {0, 2, 2, 3})}},
        {"put " + dsk + "1#P/P,Key1", {msg(10, 0x1012, true, {0, 0, 0, 0})}},
        {"get " + dsk + "Key2", {msg(10, 0x1012, false, {0, 1})}},
        {"put " + dsk + "Key3#ME2,Key4", {}},
        {"put " + dsk + "Key3#M/E-4,Key1", {}},
        {"put " + dsk + "Key3#M/E-1,Key5", {}},
        {"put " + dsk + "Key3#M/E-1", {}},
        // The other modules: the module is the first key.
        {"put " + buttons + "2nd Module@Key1#M/E-3,Key2", {msg(10, 0x1012, true, {1, 0, 3, 1})}},
        {"put " + buttons + "3rd Module@Key4#P/P,Key3", {msg(10, 0x1012, true, {2, 3, 0, 2})}},
        {"put " + buttons + "4th Module@2#M/E-1,Key4", {msg(10, 0x1012, true, {3, 1, 1, 3})}},
        {"add " + buttons + "4th Module@Key4", {msg(10, 0x1012, false, {3, 3})}},
        {"put " + buttons + "4th Module@Key4#M/E-3,Key0", {}},
        // Each module's fader: one byte a module, by the panel's fader names.
        {"put " + fader + "1st Module#All", {msg(10, 0x101C, true, {0, 254})}},
        {"put " + fader + "2nd Module#Key1", {msg(10, 0x101C, true, {1, 0})}},
        {"put " + fader + "3rd Module#Disable", {msg(10, 0x101C, true, {2, 255})}},
        {"put " + fader + "4th Module#Key4", {msg(10, 0x101C, true, {3, 3})}},
        {"add " + fader + "3rd Module", {msg(10, 0x101C, false, {2})}},
        {"put " + kConfig + "Compact Key Module Assign@Module Assign@12#ME1 Key3,No Assign",
         {msg(10, 0x1058, true, {0x12, 19, 255})}},
        {"put " + kConfig + "Compact Key Module Assign@Module Assign@FF#Key1,Default",
         {msg(10, 0x1058, true, {0xFF, 241, 255})}},
        {"put " + kConfig + "Compact Key Module Assign@Module Assign@00#Key9,Key1", {}},
        {"put " + kConfig + "Key Trans Link@Key Select@13#1F", {msg(10, 0x1009, true, {0, 0, 0x1F})}},
        {"put " + kConfig + "Key Trans Link@Key Select@6#0x03", {msg(10, 0x1009, true, {2, 1, 0x03})}},
        {"read " + kConfig + "Key Trans Link@Key Select@1", {msg(10, 0x1009, false, {1, 0})}},
        {"put " + kConfig + "Key Trans Link@Key Select@1#XYZ", {}},
        {"put " + ten + "3#USER1,No Assign,FXU2,No Assign", {msg(10, 0x1030, true, {3, 4, 255, 33, 255})}},
        {"put " + ten + "22#M/E1,M/E1 SUB,MASTER,DEV12", {msg(10, 0x1030, true, {22, 1, 13, 128, 107})}},
        {"read " + ten + "7", {msg(10, 0x1030, false, {7})}},
        {"put " + ten + "3#USER1,No Assign,FXU2", {}},
        {"put " + ten + "3#USER1,No Assign,FXU2,No Assign,P/P", {}},
        {"put " + ten + "3#USER9,No Assign,FXU2,No Assign", {}},
        {"put " + kDuration + "DEV1#3601", {msg(10, 0x1021, true, {0, 0x00, 0x02, 0x00, 0x01})}},
        {"put " + kDuration + "MACRO#0", {msg(10, 0x1021, true, {14, 0, 0, 0, 0})}},
        {"put " + kDuration + "GPI#abc", {}},
        {"put " + kDuration + "GPI#-1", {}},
        {"put " + next + "Key2#true", {msg(10, 0x1023, true, {0x04})}},
        {"put " + kConfig + "Compact Key Module Assign@KY Unit Config@3#ABCDEFGHIJ",
         {msg(2, 0x0000, true, {3, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'})}},
        {"put " + kConfig + "Compact Key Module Assign@KY Unit Config@0#AB", {msg(2, 0x0000, true, {0, 'A', 'B', 0, 0, 0, 0, 0, 0})}},
        {"get " + kConfig + "Compact Key Module Assign@KY Unit Config@7", {msg(2, 0x0000, false, {7})}},
        {"put Router@Router Control@Protect Status#12345678", {msg(22, 0x0007, true, {0, '1', '2', '3', '4', '5', '6', '7', '8'})}},
        {"put FXU@Status@3D Param@Mode Status@Reference#1,a0,FF", {msg(11, 0x0008, true, {0, 0x01, 0xA0, 0xFF})}},
        {"put FXU@Status@3D Param@Mode Status@Reference#1,a0", {}},
        {"put Key Frame@Region Select@Region Enable@FXU2#true", {msg(11, 0x0016, true, {33, 1})}},
        {"put Key Frame@Region Select@Region Enable@USER1#false", {msg(11, 0x0016, true, {4, 0})}},
        {"put Key Frame@Region Select@Region Enable@M/E3 SUB#true", {msg(11, 0x0016, true, {15, 1})}},
        {"put Key Frame@Region Select@Ref Region Set#FXU2", {msg(11, 0x0015, true, {0, 33})}},
        {"put Key Frame@Region Select@Ref Region Set#FXU99", {}},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the printed line tells which row
    // it was.
    for (const auto& c : cases)
        EXPECT_EQ(sent(c.line), c.want) << c.line;
}

TEST_F(PnlKeyRows, NextTransitionKeepsTheOtherFlags)
{
    const std::string next = "Engineering Setup@Panel@Operation@Custom Button@Next Trans All@";
    // Sets bit 0 (Bkgd) and bit 5 (Key Priority) as the panel's state, which the puts below have
    // to carry along.
    panel(10, 0x1023, {0x21});
    // Key3 is bit 3, so 0x21 becomes 0x29 and the two reported flags stay.
    EXPECT_EQ(sent("put " + next + "Key3#true"), (Msgs{msg(10, 0x1023, true, {0x29})}));
    // The result is 0x20, not 0x28: a put starts from the flags the panel last reported (0x21),
    // and the Key3 bit sent just before was never reported back.
    EXPECT_EQ(sent("put " + next + "Bkgd#false"), (Msgs{msg(10, 0x1023, true, {0x20})}));
    // The same byte answers for each flag's path: 0x20 has bit 5 set, which reads as true here,
    // while Key1 finds its own bit clear on the next line.
    EXPECT_EQ(tally(next + "Key Priority", 10, 0x1023, {0x20}), (std::vector<std::string>{next + "Key Priority#true\r\n"}));
    EXPECT_EQ(tally(next + "Key1", 10, 0x1023, {0x20}), (std::vector<std::string>{next + "Key1#false\r\n"}));
}

TEST_F(PnlKeyRows, TenKeyDefaultFollowsTheLayoutMode)
{
    const std::string base = "put " + kConfig + "10 Key Region Assign@";
    const struct {
        const char* wbt;
        // Number of messages one Default line sends, one for each ten-key button it covers.
        size_t count;
        int first;
        // Payload of the first message: the button number, then the value it is given.
        Bytes firstData;
    } cases[] = {
        {"false", 22, 1, {1, 1}},
        {"true", 12, 1, {1, 1}},
        {"9444ERegSel", 7, 1, {1, 32}},
        {"9444EMemRcl", 15, 8, {8, 1}},
        // An unknown layout keeps the mode it had.
        {"9444", 15, 8, {8, 1}},
    };
    // The rows depend on their order, since the mode carries over from one to the next: the last
    // row expects the result of 9444EMemRcl because its own name changes nothing.
    for (const auto& c : cases) {
        // Wbt sends nothing to the panel itself; it only picks the layout that the Default line
        // after it follows.
        EXPECT_TRUE(sent(base + "Wbt#" + c.wbt).empty()) << c.wbt;
        Msgs got = sent(base + "Default#true");
        // Stops the test on a wrong count, since got[0] and got.back() below need a list that
        // isn't empty.
        ASSERT_EQ(got.size(), c.count) << c.wbt;
        EXPECT_EQ(got[0], msg(10, 0x1030, true, c.firstData)) << c.wbt;
        // Byte 8 is the first payload byte, the button number. A run of 15 starting at 8 has to
        // end at 8 + 15 - 1 = 22.
        EXPECT_EQ(got.back()[8], c.first + c.count - 1) << c.wbt;
    }
    // Default stands for a run of puts and not for an item of its own, so reading it asks the
    // panel for nothing.
    EXPECT_TRUE(sent("read " + kConfig + "10 Key Region Assign@Default").empty());
}

TEST_F(PnlKeyRows, ItemsReadBackInTheirForms)
{
    const std::string dsk = kConfig + "DSK Fader Assign@Button Assign@1st Module@Key3";
    // The reverse of the put in the first test: {0, 2, 2, 3} comes back as the very words that
    // produced it, so a client can send a line it received.
    EXPECT_EQ(tally(dsk, 10, 0x1012, {0, 2, 2, 3}), (std::vector<std::string>{dsk + "#M/E-2,Key4\r\n"}));
    const std::string dsk4 = kConfig + "DSK Fader Assign@Button Assign@4th Module@Key2";
    EXPECT_EQ(tally(dsk4, 10, 0x1012, {3, 1, 1, 2}), (std::vector<std::string>{dsk4 + "#M/E-1,Key3\r\n"}));
    const std::string fader = kConfig + "DSK Fader Assign@Fader Assign@3rd Module";
    EXPECT_EQ(tally(fader, 10, 0x101C, {2, 254}), (std::vector<std::string>{fader + "#All\r\n"}));
    const std::string ten = kConfig + "10 Key Region Assign@Set@3";
    EXPECT_EQ(tally(ten, 10, 0x1030, {3, 4, 255, 33, 255}),
              (std::vector<std::string>{ten + "#USER1,No Assign,FXU2,No Assign\r\n"}));
    const std::string link = kConfig + "Key Trans Link@Key Select@13";
    // Each byte is written as two hex digits and a space, so the space before the line end belongs
    // to the expected text.
    EXPECT_EQ(tally(link, 10, 0x1009, {0, 0, 0x1F}), (std::vector<std::string>{link + "#1F \r\n"}));
    const std::string unit = kConfig + "Compact Key Module Assign@KY Unit Config@2";
    // The first byte is the unit number and isn't shown. The other eight read back as sixteen hex
    // digits, although a put takes them as plain characters.
    EXPECT_EQ(tally(unit, 2, 0x0000, {2, 1, 2, 3, 4, 0xA5, 6, 7, 0xFF}),
              (std::vector<std::string>{unit + "#01020304A50607FF\r\n"}));
    const std::string mode = "FXU@Status@3D Param@Mode Status@Reference";
    // Here too the leading byte is left out. The values come back in lower case with 0x, while the
    // put is also accepted without the prefix.
    EXPECT_EQ(tally(mode, 11, 0x0008, {0, 1, 0xA0, 0xFF}), (std::vector<std::string>{mode + "#0x01,0xa0,0xff\r\n"}));
}

TEST_F(PnlKeyRows, KeyFrameDurationCountsFramesAtThePanelsRate)
{
    const struct {
        int format;  // video format item: 2 is a 25-frame format, 0 a 30-frame one
        // Hours, minutes, seconds and frames, two BCD digits each. At 25 frames an hour gives 3600
        // * 25 = 90000, and frame 29, which that rate doesn't have, counts as the last one, 24.
        Bytes bcd;
        const char* want;  // "": nothing shown
    } cases[] = {
        {0, {0x00, 0x02, 0x00, 0x01}, "3601"},
        {2, {0x00, 0x00, 0x00, 0x29}, "24"},
        {2, {0x01, 0x00, 0x00, 0x00}, "90000"},
        {0, {0x00, 0x0A, 0x00, 0x00}, ""},
        {0, {0x00, 0x00, 0x00, 0x1F}, ""},
    };
    const std::string path = kDuration + "DEV1";
    // Reports a zero duration first, so that the first row's 00 02 00 01 differs from the value
    // already held.
    tally(path, 10, 0x1021, {0, 0, 0, 0, 0});
    for (const auto& c : cases) {
        // The format has to be reported before the duration, because the frame count worked out in
        // the tally below depends on the rate in force at that moment.
        panel(10, 0x0006, {(uint8_t)c.format, (uint8_t)c.format, 0});
        // The leading 0 is the device byte of DEV1, the same one its put sends.
        Bytes rest = {0};
        rest.insert(rest.end(), c.bcd.begin(), c.bcd.end());
        std::vector<std::string> got = tally(path, 10, 0x1021, rest);
        if (!*c.want) {
            // A digit above 9 is no count: nothing is shown.
            EXPECT_TRUE(got.empty()) << c.bcd[1] + 0 << " " << c.bcd[3] + 0;
            continue;
        }
        // A missing line ends the test here, before got[0] is read.
        ASSERT_EQ(got.size(), 1u) << c.want;
        EXPECT_EQ(got[0], path + "#" + c.want + "\r\n");
    }
    // Only the item of the path's own device answers.
    const std::string other = kDuration + "DEV2";
    // The report carries device byte 0, which is DEV1. For DEV2 no line at all passes, and so does
    // a line with nothing after '#'; the 3600 frames of DEV1 must not show.
    for (const std::string& l : tally(other, 10, 0x1021, {0, 0, 2, 0, 1}))
        EXPECT_EQ(l, other + "#\r\n");
}

}  // namespace

namespace {

// Each numbered row of these families reads a place of its own: no two paths send one read.
TEST_F(PnlKeyRows, EveryRowReadsItsOwnPlace)
{
    // Families with an empty name list get their numbered names from the loops below, which pick
    // them by index, so the order of the entries matters.
    const struct {
        std::string prefix;
        std::vector<std::string> names;
    } families[] = {
        {kConfig + "DSK Fader Assign@Button Assign@1st Module@", {"Key1", "Key2", "Key3", "Key4"}},
        {kConfig + "Compact Key Module Assign@Module Assign@", {}},
        {kConfig + "Key Trans Link@Key Select@", {}},
        {kConfig + "10 Key Region Assign@Set@", {}},
        {kDuration, {"P-Bus", "GPI", "MACRO"}},
    };
    std::vector<std::string> paths;
    for (const auto& f : families)
        for (const std::string& n : f.names)
            paths.push_back(f.prefix + n);
    // The module numbers are hex with a row digit of 0 to 6 and a column digit of 0 to 3: 00 to
    // 03, 10 to 13, up to 63. That makes 28, and FF, added after the loop, is the 29th.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 4; ++c) {
            char name[4];
            snprintf(name, sizeof name, "%02X", r * 16 + c);
            paths.push_back(families[1].prefix + name);
        }
    paths.push_back(families[1].prefix + "FF");
    for (int n = 1; n <= 16; ++n)
        paths.push_back(families[2].prefix + std::to_string(n));
    for (int n = 1; n <= 22; ++n)
        paths.push_back(families[3].prefix + std::to_string(n));
    for (int n = 1; n <= 12; ++n)
        paths.push_back(kDuration + "DEV" + std::to_string(n));
    // The key buttons of the other three modules, and the four modules' faders.
    for (const char* m : {"2nd Module@", "3rd Module@", "4th Module@"})
        for (const char* k : {"Key1", "Key2", "Key3", "Key4"})
            paths.push_back(kConfig + "DSK Fader Assign@Button Assign@" + m + k);
    for (const char* m : {"1st Module", "2nd Module", "3rd Module", "4th Module"})
        paths.push_back(kConfig + "DSK Fader Assign@Fader Assign@" + m);
    // Guards the list itself: the uniqueness check below would also pass if a loop had left out
    // some of the 102 paths.
    EXPECT_EQ(paths.size(), 4u + 3u + 29u + 16u + 22u + 12u + 12u + 4u);
    // Keyed by the whole read message, so two paths clash only when aid, command and payload are
    // all the same.
    std::map<Bytes, std::string> owner;
    for (const std::string& p : paths) {
        Msgs m = sent("get " + p);
        // One read for each path; with none, m[0] below would not exist.
        ASSERT_EQ(m.size(), 1u) << p;
        // emplace keeps the entry that is already there, so on a clash it->second still names the
        // path that claimed the place first.
        auto [it, fresh] = owner.emplace(m[0], p);
        EXPECT_TRUE(fresh) << p << " reads the place of " << it->second;
    }
    // The numbered DSK rows are the same places as the named ones.
    EXPECT_EQ(sent("get " + families[0].prefix + "3"), sent("get " + families[0].prefix + "Key3"));
}

}  // namespace
