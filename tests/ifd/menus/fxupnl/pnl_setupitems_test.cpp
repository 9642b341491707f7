// The panel's set-up items one by one, through the parser: each line leaves as its aid-18
// messages, operation writes reach image and cache at once, system writes wait for the panel's
// answer, and the subscribers get the values in their forms.
#include "menus/fxupnl/pnl_setupitems.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bridge/pnl_addr_setup.h"
#include "bridge/pnl_bridge.h"
#include "bridge/pnl_items.h"
#include "core/ini.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "core/wiring.h"
#include "menus/fxupnl/panel_caches.h"
#include "menus/fxupnl/pnl_setupimage.h"
#include "menus/fxupnl/pnl_setupmem.h"
#include "menus/syspnl/hosts.h"
#include "support/proc_queue.h"
#include "support/testroot.h"
#include "sram_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Msgs = std::vector<Bytes>;

const std::string kOpe = "Info@Operation Setup Data@";
const std::string kSys = "Info@System Setup Data@";

// Each test drives the same loop: a client line goes in through sent(), the panel's reply comes in
// through answer(), and after read_tallydata() the subscriber's text is collected with lines().
// The three queues are global, so a test drains what it does not check before the step it does
// check.
class PnlSetupItems : public SramFixture {
protected:
    // Runs one line as client cid and hands back the panel messages it caused. Messages still
    // queued from an earlier step would be mixed in, so take those first. rc gets the parser's
    // result, 0 when the line was accepted.
    static Msgs sent(const std::string& line, int* rc = nullptr, int cid = 0)
    {
        int r = process_client_command(line.c_str(), cid);
        if (rc)
            *rc = r;
        return TakePanelMessages();
    }
    // This overload hides the base class's answer(), hence the qualified call. The offset is the
    // combined one: system items count from 0, operation items from SRAM_SYS_SIZE.
    static void answer(int offset, const Bytes& bytes) { SramFixture::answer(offset, bytes.data(), (int)bytes.size()); }
    // A panel that reports this layout (else the region settings are reset).
    static void current_version()
    {
        // The version field is 16 bytes: 8 characters, the rest zero.
        Bytes v(16, 0);
        memcpy(v.data(), "V300R3_4", 8);
        answer(SRAM_SYS_SIZE + 384, v);
        TakePanelMessages();
    }
    static std::vector<std::string> lines(int cid) { return TakeClientLines(cid); }
};

// [0 4][length][0 18][cmd][offset][size][bytes]
Bytes msg(int offset, int size, const Bytes& bytes = {})
{
    // Data makes it a write and no data a read, so a write of zero bytes cannot be expressed. The
    // length counts from the aid on: 8 for a read, 8 + size for a write, such as 12 for the 4-byte
    // screen saver time. Pass exactly size bytes, as the header is built from size and the bytes
    // are appended as given.
    const bool write = !bytes.empty();
    const int len = 8 + (write ? size : 0);
    Bytes m = {0, 4, (uint8_t)(len >> 8), (uint8_t)len, 0, 18, (uint8_t)(write ? 0x80 : 0), 0,
               (uint8_t)(offset >> 8), (uint8_t)offset, (uint8_t)(size >> 8), (uint8_t)size};
    m.insert(m.end(), bytes.begin(), bytes.end());
    return m;
}
Bytes read_of(int offset, int size) { return msg(offset, size); }
// A text as its fixed-size field holds it: zero-filled when short, cut when long. A text of
// exactly size characters or more leaves no terminator.
Bytes text(const std::string& s, size_t size)
{
    Bytes b(size, 0);
    memcpy(b.data(), s.data(), s.size() < size ? s.size() : size);
    return b;
}
// The panel addresses both images as one range with the system image first, so an operation item's
// own offset is moved up by that image's size. The version at 384 goes out as 0x11 0x00, which is
// 3968 + 384 = 4352.
int ope(int offset) { return SRAM_SYS_SIZE + offset; }

// Every row's read and write as the panel receives them; refusals send nothing.
TEST_F(PnlSetupItems, LinesBecomeTheirPanelMessages)
{
    // 9 + 300 = 309 characters, more than the 256-byte field. The expected field is therefore full
    // and has no terminator, and it leaves as two blocks of 128, at 4 and at 132.
    const std::string longPath = "/mnt/usb/" + std::string(300, 'p');
    const Bytes path256 = text(longPath, 256);
    // Numbers are cut to their field and go low byte first: 600 is 0x0258 and leaves as 58 02 00
    // 00, 300 in a one-byte item leaves as 44, and a text that is no number leaves as 0. Switches
    // compare the exact word, so "false" gives 0 while "False" gives 1. A version write sends the
    // daemon's own version whatever text the client gave, and the nine digits for the initial menu
    // set are cut to eight.
    const struct {
        // Numbers in paths and lists start at 1. Color Select@3 lies at 530 + 2 * 26 = 582, and
        // region 5 of the priority list at 400 + 4 = 404. A shortcut group is 15 entries of 40
        // bytes, so entry 3 of group 2 lies at 1145 + 600 + 80 = 1825. A group name's value begins
        // with a comma that is not part of the name.
        std::string line;
        // A system write is followed by a read of the same place, because the cache changes only
        // with the panel's answer; the key code is an operation item that does the same. The data
        // port pair packs into one byte, the first number in bit 0 and the second in bit 7: "1,1"
        // is 0x81 and "0, 1" is 0x80.
        Msgs want;
        // A refused line returns non-zero and must leave no message, not even the read-back.
        // Region priorities run from 0 to 63 with 255 also taken, and region displays stop at 2. A
        // region given without a value is accepted as 0, while a data port pair lacking its second
        // number is refused. The load lock takes at most four bytes of hex digits.
        bool refused;
    } cases[] = {
        {"read " + kOpe + "Screen Saver", {read_of(ope(0), 4)}, false},
        {"put " + kOpe + "Screen Saver#600", {msg(ope(0), 4, {0x58, 0x02, 0, 0})}, false},
        {"put " + kOpe + "Screen Saver#x", {msg(ope(0), 4, {0, 0, 0, 0})}, false},
        {"read " + kOpe + "Import Path", {read_of(ope(4), 128), read_of(ope(132), 128)}, false},
        {"put " + kOpe + "Import Path#" + longPath,
         {msg(ope(4), 128, Bytes(path256.begin(), path256.begin() + 128)),
          msg(ope(132), 128, Bytes(path256.begin() + 128, path256.end()))},
         false},
        {"put " + kOpe + "Touch Buzz#300", {msg(ope(260), 1, {300 & 0xFF})}, false},
        {"put " + kOpe + "Timeline Display Priority#2", {msg(ope(261), 1, {2})}, false},
        {"put " + kOpe + "Error Status#1", {msg(ope(262), 1, {1})}, false},
        {"put " + kOpe + "Version#xyz", {msg(ope(384), 16, text("V300R3_4", 16))}, false},
        {"put " + kOpe + "Auto Load#TRUE", {msg(ope(528), 1, {1})}, false},
        {"put " + kOpe + "Auto Load#false", {msg(ope(528), 1, {0})}, false},
        {"put " + kOpe + "Auto Load#False", {msg(ope(528), 1, {1})}, false},
        {"put " + kOpe + "V/K Pair Assign#3", {msg(ope(529), 1, {3})}, false},
        {"put " + kOpe + "Direct Recall#true", {msg(ope(894), 1, {1})}, false},
        {"put " + kOpe + "Initial Menu Set#731100009", {msg(ope(7166), 8, text("73110000", 8))}, false},
        {"put " + kOpe + "Usb Auto Scan#false", {msg(ope(7174), 1, {0})}, false},
        {"put " + kOpe + "Mouse Wheel Direction#Scrl Down Clockwise", {msg(ope(7175), 1, {0})}, false},
        {"put " + kOpe + "Mouse Wheel Direction#Scrl Up Clockwise", {msg(ope(7175), 1, {1})}, false},
        {"put " + kOpe + "Mouse Slider Control#Right Button", {msg(ope(7176), 1, {0})}, false},
        {"put " + kOpe + "Reg Name Display#1", {msg(ope(7177), 1, {1})}, false},
        {"put " + kOpe + "Unnecessary Thumbnail#1", {msg(ope(7178), 1, {1})}, false},
        {"get " + kOpe + "Touch Buzz", {}, true},
        // Numbered items.
        {"read " + kOpe + "Color Select@3", {read_of(ope(530 + 2 * 26), 26)}, false},
        {"put " + kOpe + "Color Select@12#H,0.50,1.00,0.25",
         {msg(ope(530 + 11 * 26), 26, text("H,0.50,1.00,0.25", 26))}, false},
        {"put " + kOpe + "Color Select@1#X,1,2,3", {}, true},
        {"put " + kOpe + "Color Select@1#H,a", {}, true},
        {"put " + kOpe + "Color Select@1#", {}, true},
        {"read " + kOpe + "Color Select@13", {}, true},
        {"read " + kOpe + "Group Name@10", {read_of(ope(895 + 9 * 25), 25)}, false},
        {"put " + kOpe + "Group Name@2#,Studio A", {msg(ope(895 + 25), 25, text("Studio A", 25))}, false},
        {"read " + kOpe + "SRAM Map KeyCode", {read_of(ope(7145), 21)}, false},
        {"put " + kOpe + "SRAM Map KeyCode#true",
         {msg(ope(7145), 21, text("Memory Extension ID1", 21)), read_of(ope(7145), 21)}, false},
        {"put " + kOpe + "SRAM Map KeyCode#false",
         {msg(ope(7145), 21, text("USAUSAUSAUSAUSAUSAID", 21)), read_of(ope(7145), 21)}, false},
        // Lists.
        {"add " + kOpe + "Timeline Region Priority", {read_of(ope(400), 64)}, false},
        {"put " + kOpe + "Timeline Region Priority#5,255", {msg(ope(404), 1, {0xFF})}, false},
        {"put " + kOpe + "Timeline Region Priority#5", {msg(ope(404), 1, {0})}, false},
        {"put " + kOpe + "Timeline Region Priority#64,63", {msg(ope(463), 1, {63})}, false},
        {"put " + kOpe + "Timeline Region Priority#65,1", {}, true},
        {"put " + kOpe + "Timeline Region Priority#0,1", {}, true},
        {"put " + kOpe + "Timeline Region Priority#1,64", {}, true},
        {"put " + kOpe + "Timeline Region Display#1,2", {msg(ope(464), 1, {2})}, false},
        {"put " + kOpe + "Timeline Region Display#1,3", {}, true},
        {"put " + kOpe + "Shortcut Name@2#3,1,0000A0B0,2,Wipe",
         {msg(ope(1145 + 600 + 80), 40, text("1,0000A0B0,2,Wipe", 40))}, false},
        {"put " + kOpe + "Shortcut Name@2#16,x", {}, true},
        {"put " + kOpe + "Shortcut Name@2#0,x", {}, true},
        // System items: the write and its read-back.
        {"read " + kSys + "File Auto Convert", {read_of(640, 1)}, false},
        {"put " + kSys + "File Auto Convert#0", {msg(640, 1, {0}), read_of(640, 1)}, false},
        {"put " + kSys + "FM Data Port Disable@SWR2#1,1", {msg(642, 1, {0x81}), read_of(642, 1)}, false},
        {"put " + kSys + "FM Data Port Disable@SWR1#0, 1", {msg(641, 1, {0x80}), read_of(641, 1)}, false},
        {"put " + kSys + "FM Data Port Disable@SWR1#2,0", {}, true},
        {"put " + kSys + "FM Data Port Disable@SWR1#1", {}, true},
        {"put " + kSys + "NFS Enable#1", {msg(643, 1, {1}), read_of(643, 1)}, false},
        {"put " + kSys + "NFS Server#10.1.2.3", {msg(644, 17, text("10.1.2.3", 17)), read_of(644, 17)}, false},
        {"put " + kSys + "NFS Server#server.example", {}, true},
        {"put " + kSys + "NFS Server#10.1.2.3\x01", {}, true},
        {"put " + kSys + "NFS Mount Point#/share/a", {msg(666, 32, text("/share/a", 32)), read_of(666, 32)}, false},
        {"put " + kSys + "NFS Mount Point#/share/../etc", {}, true},
        {"put " + kSys + "NFS Mount Point#share", {}, true},
        {"put " + kSys + "NFS Mount Option#retrans=5,soft,tcp",
         {msg(698, 32, text("retrans=5,soft,tcp", 32)), read_of(698, 32)}, false},
        {"put " + kSys + "NFS Mount Option#exec,suid", {}, true},
        {"put " + kSys + "File Load Lock#0A0B0C0D", {msg(661, 4, {0x0A, 0x0B, 0x0C, 0x0D}), read_of(661, 4)}, false},
        {"put " + kSys + "File Load Lock#12G4", {}, true},
        {"put " + kSys + "File Load Lock#0A0B0C0D0E", {}, true},
        {"get " + kSys + "NFS Server", {}, true},
    };
    for (const auto& c : cases) {
        int r = 0;
        EXPECT_EQ(sent(c.line, &r), c.want) << c.line;
        EXPECT_EQ(r != 0, c.refused) << c.line;
        // The "add" row leaves a subscription behind, which must not carry over into the next row.
        subscribe_clear_all();
    }
}

// An import path is a folder as the NFS mount point is: one that climbs out, is not absolute or
// holds a control character is refused, and the field keeps what it held.
TEST_F(PnlSetupItems, AnImportPathThatIsNoSoundFolderIsRefused)
{
    int rc = 0;
    // A sound path that is not the default goes in first, so the checks below can tell a kept
    // value from one reset to the default.
    ASSERT_FALSE(sent("put " + kOpe + "Import Path#/mnt/usb/pics", &rc).empty());
    ASSERT_EQ(rc, 0);
    // In turn: climbing in the middle, only climbing, relative, empty, a control character, and
    // climbing at the very end.
    for (const std::string bad : {"/mnt/usb/../../etc", "..", "mnt/usb", "", "/mnt/usb/a\tb", "/mnt/usb/x/.."}) {
        Msgs m = sent("put " + kOpe + "Import Path#" + bad, &rc);
        EXPECT_NE(rc, 0) << bad;
        EXPECT_TRUE(m.empty()) << bad;
        EXPECT_EQ(std::string(SramOpeImportPath.v), "/mnt/usb/pics") << bad;
    }
}

// A path of 3 KB is taken as its first 256 characters, or the line is refused whole: never
// more than the field.
TEST_F(PnlSetupItems, AThreeKilobyteImportPathNeverOverrunsItsField)
{
    const std::string path = "/mnt/usb/" + std::string(3000, 'q');
    int rc = 0;
    Msgs m = sent("put " + kOpe + "Import Path#" + path, &rc);
    // Both outcomes are accepted; what is pinned down is that a taken path is cut to 256 and a
    // refused one sends nothing.
    if (rc == 0) {
        ASSERT_EQ(m.size(), 2u);
        const Bytes want = text(path, 256);
        EXPECT_EQ(m[0], msg(ope(4), 128, Bytes(want.begin(), want.begin() + 128)));
        EXPECT_EQ(m[1], msg(ope(132), 128, Bytes(want.begin() + 128, want.end())));
        // The length is given because 256 characters without a terminator fill the field, and
        // reading it as a C string would run on.
        EXPECT_EQ(std::string(SramOpeImportPath.v, 256), path.substr(0, 256));
    } else {
        EXPECT_TRUE(m.empty());
    }
    // The path occupies 4 to 259, so 260, the touch buzz byte, is the first one an overrun would
    // change; a 'q' there would show.
    EXPECT_EQ(SRAMSetupOpeData[260], 0) << "the byte after the field";
}

// Operation writes go through to image and cache at once; a system write leaves its cache to the
// panel's answer.
TEST_F(PnlSetupItems, OperationWritesThroughSystemWaitsForTheAnswer)
{
    // 70000 does not fit in 16 bits: 0x00011170 is stored as 70 11 01 00, which proves that the
    // full four bytes are used.
    sent("put " + kOpe + "Screen Saver#70000");
    EXPECT_EQ(int(SramOpeScrnSvr.v), 70000);
    EXPECT_EQ(Bytes(SRAMSetupOpeData, SRAMSetupOpeData + 4), (Bytes{0x70, 0x11, 0x01, 0}));
    // The mark is what makes the next tally pass send the new value to subscribers.
    EXPECT_NE(SramOpeScrnSvr.h.flag & BUFHEAD_NEEDSEND, 0);
    sent("put " + kOpe + "Group Name@4#,Main");
    EXPECT_STREQ(SramOpeGroupName_Select[3].v, "Main");
    // Name 4 starts at 895 + 3 * 25 = 970 in the image.
    EXPECT_EQ(std::string((const char*)SRAMSetupOpeData + 895 + 75), "Main");
    // The last entry of the last group, index [9][14], and below it the last region, 64, check the
    // upper ends of the one-based numbering.
    sent("put " + kOpe + "Shortcut Name@10#15,9,1,2,Last");
    EXPECT_STREQ(SramOpeShortcutName_Select[9][14].v, "9,1,2,Last");
    sent("put " + kOpe + "Timeline Region Display#64,1");
    EXPECT_EQ(int(SramOpeTlRegDisp[63].v), 1);
    EXPECT_EQ(int(SRAMSetupOpeData[464 + 63]), 1);

    // A refused write changes nothing.
    sent("put " + kOpe + "Timeline Region Display#64,7");
    EXPECT_EQ(int(SramOpeTlRegDisp[63].v), 1);

    // The cache still holds zeros after the write was sent; only the answer to its read-back fills
    // it.
    sent("put " + kSys + "File Load Lock#0A0B0C0D");
    EXPECT_EQ(Bytes(SramSysFileLoadLock.v, SramSysFileLoadLock.v + 4), (Bytes{0, 0, 0, 0}));
    answer(661, {0x0A, 0x0B, 0x0C, 0x0D});
    EXPECT_EQ(Bytes(SramSysFileLoadLock.v, SramSysFileLoadLock.v + 4), (Bytes{0x0A, 0x0B, 0x0C, 0x0D}));
}

// What the subscribers read, in each item's form, once the panel has answered.
TEST_F(PnlSetupItems, SubscribersReadEachForm)
{
    current_version();
    // How stored bytes read back as text: B0 04 00 00 is 0x04B0, so 1200; a switch reads "true"
    // for a non-zero byte, as the 7 of Direct Recall shows; 0x81 gives "1,1" and 0x01 gives "1,0".
    // A group name carries a line end of its own, so its line ends in two of them.
    const struct {
        std::string path;
        int offset;  // combined
        Bytes answer;
        std::string want;  // empty: no line
    } cases[] = {
        {kOpe + "Screen Saver", ope(0), {0xB0, 0x04, 0, 0}, "1200"},
        {kOpe + "Auto Load", ope(528), {1}, "true"},
        {kOpe + "Auto Load", ope(528), {0}, "false"},
        {kOpe + "Direct Recall", ope(894), {7}, "true"},
        {kOpe + "Mouse Wheel Direction", ope(7175), {0}, "Scrl Down Clockwise"},
        {kOpe + "Mouse Slider Control", ope(7176), {2}, "Left Button"},
        {kOpe + "V/K Pair Assign", ope(529), {4}, "4"},
        {kOpe + "Initial Menu Set", ope(7166), {'7', '3', '2', '1', '0', '0', '2', '0'}, "73210020"},
        {kOpe + "Version", ope(384), text("V300R3_4", 16), "V300R3_4"},
        {kOpe + "Color Select@3", ope(530 + 52), text("S,0.10,0.20,0.30", 26), "S,0.10,0.20,0.30"},
        {kOpe + "Group Name@1", ope(895), text("News", 25), "News\r\n"},
        {kSys + "FM Data Port Disable@SWR2", 642, {0x81}, "1,1"},
        {kSys + "FM Data Port Disable@SWR1", 641, {0x01}, "1,0"},
        {kSys + "File Load Lock", 661, {0x0A, 0x0B, 0x0C, 0x0D}, "0A0B0C0D"},
        {kSys + "NFS Server", 644, text("10.9.8.7", 17), "10.9.8.7"},
        {kSys + "NFS Mount Point", 666, text("/data/share", 32), "/data/share"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(process_client_command(("add " + c.path).c_str(), 2), 0) << c.path;
        TakePanelMessages();
        // A pass before the answer collects what the daemon already held, so it is not counted as
        // the answer's line.
        read_tallydata();
        const std::vector<std::string> first = lines(2);
        answer(c.offset, c.answer);
        TakePanelMessages();  // blank write-backs, if any
        read_tallydata();
        std::vector<std::string> got = lines(2);
        // A value the daemon held already (the version) reached the subscriber at once: the
        // answer that brings it again sends nothing.
        if (got.empty() && first.size() == 1 && first[0] == c.path + "#" + c.want + "\r\n")
            got = first;
        ASSERT_EQ(got.size(), 1u) << c.path;
        EXPECT_EQ(got[0], c.path + "#" + c.want + "\r\n");
        // The first send used up the change, so a second pass has nothing for this client.
        read_tallydata();
        std::vector<std::string> again = lines(2);
        EXPECT_TRUE(again.empty()) << c.path << ": sent once, then " << (again.empty() ? "" : again[0]);
        // A quiet pass passes over the subscription without calling its decoder.
        const uint64_t calls = tally_decoder_calls();
        read_tallydata();
        EXPECT_EQ(tally_decoder_calls(), calls) << c.path;
        // Paths such as Auto Load appear more than once and the next case counts lines and decoder
        // calls, so this subscription has to go first.
        ASSERT_EQ(process_client_command(("remove " + c.path).c_str(), 2), 0) << c.path;
        TakePanelMessages();
    }
}

// A set-up item's value is a setting: another client's subscription brings it again to that
// client alone, and the clients that hold it get no second line of it (a change still reaches
// every one).
TEST_F(PnlSetupItems, AnotherSubscriptionBringsTheHeldValueOnlyToItsClient)
{
    current_version();
    // The held and changed values differ in both bytes and text, so a line that arrives late
    // cannot pass for the expected one.
    const struct {
        std::string path;
        int offset;
        Bytes held, changed;
        std::string heldText, changedText;
    } cases[] = {
        {kOpe + "Auto Load", ope(528), {1}, {0}, "true", "false"},
        {kOpe + "V/K Pair Assign", ope(529), {4}, {5}, "4", "5"},
        {kOpe + "Mouse Wheel Direction", ope(7175), {0}, {1}, "Scrl Down Clockwise", "Scrl Up Clockwise"},
        {kOpe + "Initial Menu Set", ope(7166), {'7', '3', '2', '1', '0', '0', '2', '0'},
         {'7', '3', '2', '1', '0', '0', '3', '0'}, "73210020", "73210030"},
        {kOpe + "Import Path", ope(4), text("/mnt/usb/a", 256), text("/mnt/usb/b", 256), "/mnt/usb/a",
         "/mnt/usb/b"},
    };
    for (const auto& c : cases) {
        // Two clients hold the value before client 3 joins, which shows that the repeat is
        // withheld from all earlier holders and not just from the first.
        for (int cid : {1, 4})
            ASSERT_EQ(process_client_command(("add " + c.path).c_str(), cid), 0) << c.path;
        TakePanelMessages();
        answer(c.offset, c.held);
        TakePanelMessages();
        read_tallydata();
        for (int cid : {1, 4})
            ASSERT_EQ(lines(cid), std::vector<std::string>{c.path + "#" + c.heldText + "\r\n"}) << c.path;
        // Client 3 subscribes: its read's answer is the same value.
        ASSERT_EQ(process_client_command(("add " + c.path).c_str(), 3), 0) << c.path;
        TakePanelMessages();
        // The same bytes again, as the panel would answer client 3's read. The new client needs
        // the line, while clients 1 and 4 already have it.
        answer(c.offset, c.held);
        TakePanelMessages();
        read_tallydata();
        EXPECT_EQ(lines(3), std::vector<std::string>{c.path + "#" + c.heldText + "\r\n"}) << c.path;
        for (int cid : {1, 4})
            EXPECT_TRUE(lines(cid).empty()) << c.path << ": client " << cid << " got its value again";
        // A real change must reach all three, so holding back the repeat has not cut the older
        // clients off from later values.
        answer(c.offset, c.changed);
        TakePanelMessages();
        read_tallydata();
        for (int cid : {1, 3, 4})
            EXPECT_EQ(lines(cid), std::vector<std::string>{c.path + "#" + c.changedText + "\r\n"})
                << c.path << ": client " << cid;
        for (int cid : {1, 3, 4})
            ASSERT_EQ(process_client_command(("remove " + c.path).c_str(), cid), 0) << c.path;
        TakePanelMessages();
    }
}

// Region and shortcut lists: a change reaches each subscriber once, as its own line, and
// regions that did not change send nothing.
TEST_F(PnlSetupItems, ListChangesReachEachSubscriberOnce)
{
    // Without the matching version the region settings would be reset to 255.
    current_version();
    const std::string path = kOpe + "Timeline Region Priority";
    for (int cid : {1, 4})
        ASSERT_EQ(process_client_command(("add " + path).c_str(), cid), 0);
    TakePanelMessages();
    // Lines sent merely for subscribing are discarded, so the counts below belong to the answer
    // alone.
    read_tallydata();
    for (int cid : {1, 4})
        lines(cid);

    // Taken from the cache, so the answer brings exactly what the daemon already holds.
    Bytes regions(64);
    for (int r = 0; r < 64; ++r)
        regions[(size_t)r] = SramOpeTlPriority[r].v;
    answer(ope(400), regions);  // unchanged bytes still refresh every region
    read_tallydata();
    EXPECT_EQ(lines(1).size(), 64u);
    EXPECT_EQ(lines(4).size(), 64u);

    // The changes come from client 0, which is not subscribed; clients 1 and 4 must both see them.
    // Only the two touched regions go out, in region order and with a space after the comma: "3,5"
    // comes back as "3, 5".
    sent("put " + path + "#3,5");
    sent("put " + path + "#7,255");
    read_tallydata();
    for (int cid : {1, 4}) {
        std::vector<std::string> got = lines(cid);
        EXPECT_EQ(got, (std::vector<std::string>{path + "#3, 5\r\n", path + "#7, 255\r\n"})) << cid;
    }
    read_tallydata();
    EXPECT_TRUE(lines(1).empty());

    const std::string sc = kOpe + "Shortcut Name@2";
    ASSERT_EQ(process_client_command(("add " + sc).c_str(), 3), 0);
    // A group is read entry by entry, one message for each of its 15 shortcuts.
    EXPECT_EQ(TakePanelMessages().size(), 15u);
    read_tallydata();
    lines(3);
    sent("put " + sc + "#4,1,0000A0B0,2,Wipe");
    // The same entry number in another group: a subscriber to group 2 must not receive it.
    sent("put " + kOpe + "Shortcut Name@3#4,other group");
    read_tallydata();
    EXPECT_EQ(lines(3), (std::vector<std::string>{sc + "#4,1,0000A0B0,2,Wipe\r\n"}));
}

// A list sends each marked entry once and leaves it unmarked: the passes after it decode none
// of the lists again until an entry changes.
TEST_F(PnlSetupItems, ListsLeaveNoMarkAndQuietPassesPassThemOver)
{
    current_version();
    const std::string sc = kOpe + "Shortcut Name@2";
    for (const std::string& path : {kOpe + "Timeline Region Priority", kOpe + "Timeline Region Display", sc})
        ASSERT_EQ(process_client_command(("add " + path).c_str(), 2), 0);
    TakePanelMessages();
    read_tallydata();
    lines(2);
    // An answer with unchanged bytes still marks all 64 regions, which gives the pass a full list
    // to send and unmark.
    Bytes regions(64);
    for (int r = 0; r < 64; ++r)
        regions[(size_t)r] = SramOpeTlPriority[r].v;
    answer(ope(400), regions);
    read_tallydata();
    EXPECT_EQ(lines(2).size(), 64u);
    // A mark left standing would make every later pass decode and send the list again.
    for (int r = 0; r < 64; ++r)
        ASSERT_EQ(SramOpeTlPriority[r].h.flag & BUFHEAD_NEEDSEND, 0) << r;
    sent("put " + sc + "#4,1,0000A0B0,2,Wipe");
    read_tallydata();
    EXPECT_EQ(lines(2), (std::vector<std::string>{sc + "#4,1,0000A0B0,2,Wipe\r\n"}));
    // Entry 4 of group 2, counted from zero.
    EXPECT_EQ(SramOpeShortcutName_Select[1][3].h.flag & BUFHEAD_NEEDSEND, 0);
    // Three lists are subscribed now, so over three quiet passes a single list still being decoded
    // would move the count.
    const uint64_t calls = tally_decoder_calls();
    for (int pass = 0; pass < 3; ++pass)
        read_tallydata();
    EXPECT_EQ(tally_decoder_calls(), calls);
    EXPECT_TRUE(lines(2).empty());
    // Passing over quiet lists must not lose a later change: a new mark brings the decoder back.
    sent("put " + sc + "#5,2,0000A0B0,2,Mix");
    read_tallydata();
    EXPECT_EQ(lines(2), (std::vector<std::string>{sc + "#5,2,0000A0B0,2,Mix\r\n"}));
}

// The key code is taken as standard until the panel's answer says otherwise.
TEST_F(PnlSetupItems, KeyCodeWaitsForThePanel)
{
    current_version();
    const std::string path = kOpe + "SRAM Map KeyCode";
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 5), 0);
    TakePanelMessages();
    // The write goes to the panel, yet the cache keeps the standard text, so the subscriber reads
    // "false" until the answer brings the other one.
    sent("put " + path + "#true");
    EXPECT_STREQ(SramOpeKeyCode.v, "USAUSAUSAUSAUSAUSAID");
    read_tallydata();
    EXPECT_EQ(lines(5), (std::vector<std::string>{path + "#false\r\n"}));
    answer(ope(7145), text("Memory Extension ID1", 21));
    read_tallydata();
    EXPECT_EQ(lines(5), (std::vector<std::string>{path + "#true\r\n"}));
}

// Texts the panel holds that are no sound setting read as the defaults.
TEST_F(PnlSetupItems, UnsoundPanelTextsReadAsDefaults)
{
    TallyMode = 1;
    // The bad texts are put straight into the caches, since an answer from the panel would be
    // checked on its way in. They cover a control character at the end, a field of 17 characters
    // filled with no terminator, an empty text and a tab.
    const struct {
        const char* item;
        char* field;
        size_t size;
        std::string bad, want;
    } cases[] = {
        {"NFS Server", SramSysNFS_Server.v, 17, std::string("10.0.0.\x7F", 8), kSramNfsServerDefault},
        {"NFS Server", SramSysNFS_Server.v, 17, std::string(17, 'A'), kSramNfsServerDefault},
        {"NFS Mount Point", SramSysNFS_MountPoint.v, 32, "", "/qlxfiles"},
        {"NFS Mount Option", SramSysNFS_MountOption.v, 32, "soft\t", "retrans=5,soft,tcp"},
    };
    for (const auto& c : cases) {
        // The two server cases share a field, so it is cleared before the new text is copied in
        // without a terminator.
        memset(c.field, 0, c.size);
        memcpy(c.field, c.bad.data(), c.bad.size());
        const std::string path = kSys + c.item;
        ASSERT_EQ(process_client_command(("add " + path).c_str(), 6), 0);
        TakePanelMessages();
        read_tallydata();
        std::vector<std::string> got = lines(6);
        ASSERT_FALSE(got.empty()) << c.item;
        // The pass may send more than one line; the last one is what the client ends up with.
        EXPECT_EQ(got.back(), path + "#" + c.want + "\r\n");
        subscribe_clear_all();
    }
    // A global that outlives the test, so it is put back for the tests that follow.
    TallyMode = 0;
}

// Gathers the full path of each row that has no table below it, depth first. A row with a
// sub-table adds its name and "@" to the prefix and is not listed itself, so Color Select yields
// "Color Select@1" and so on. The prefix must already end in "@". Tables end at a null name, and a
// null table adds nothing.
void collect(const CmdArg_t* t, const std::string& prefix, std::vector<std::string>* out)
{
    for (; t && t->name; ++t) {
        if (t->sub)
            collect(t->sub, prefix + t->name + "@", out);
        else
            out->push_back(prefix + t->name);
    }
}

// Follows a path word by word from the top menu and returns the table below its last word. For
// "Info@Operation Setup Data" it finds Info, steps into its sub-table, finds the second word and
// returns that row's sub-table. The result is null when a word is unknown or a row has nothing
// below it.
const CmdArg_t* table_at(const std::string& path)
{
    const CmdArg_t* t = Topmenu_tbl();
    size_t pos = 0;
    while (t) {
        size_t at = path.find('@', pos);
        std::string word = path.substr(pos, at == std::string::npos ? std::string::npos : at - pos);
        const CmdArg_t* r = t;
        while (r->name && word != r->name)
            ++r;
        if (!r->name)
            return nullptr;
        t = r->sub;
        if (at == std::string::npos)
            break;
        pos = at + 1;
    }
    return t;
}

// Every row reads a place of its own, inside its image's used part, and no two rows overlap.
TEST_F(PnlSetupItems, EveryRowReadsItsOwnPlace)
{
    std::vector<std::string> paths;
    collect(table_at("Info@Operation Setup Data"), kOpe, &paths);
    collect(table_at("Info@System Setup Data"), kSys, &paths);
    // Operation rows are 18 single items, 12 colours, 10 group names and 10 shortcut groups, and 8
    // system rows follow: 58 in all. A table that was not found would collect nothing and fail
    // here, so the loop below cannot pass by being empty. Adding a row means raising this sum.
    EXPECT_EQ(paths.size(), 18u + 12 + 10 + 10 + 7 + 1);
    // Keyed by combined offset, so an operation row running into the system image would be caught
    // as well.
    std::map<int, std::string> owner;  // byte -> path
    for (const std::string& p : paths) {
        Msgs m = sent("read " + p);
        subscribe_clear_all();
        ASSERT_FALSE(m.empty()) << p;
        // One row may read in several pieces: the import path in two, a shortcut group in 15.
        for (const Bytes& r : m) {
            ASSERT_EQ(r.size(), 12u) << p;
            int offset = r[8] << 8 | r[9], size = r[10] << 8 | r[11];
            const bool sys = offset < SRAM_SYS_SIZE;
            // The used parts end after the last item: 698 + 32 = 730 for the mount option, and
            // 7178 + 1 = 7179 for the unnecessary thumbnail byte.
            EXPECT_LE(offset + size, sys ? 730 : SRAM_SYS_SIZE + 7179) << p;
            for (int b = offset; b < offset + size; ++b) {
                // emplace keeps the first owner and reports that nothing was inserted, so the
                // message can name both rows. Stopping at the first shared byte gives one failure
                // for each overlapping read instead of one for each byte.
                auto [it, fresh] = owner.emplace(b, p);
                EXPECT_TRUE(fresh) << p << " reads byte " << b << " of " << it->second;
                if (!fresh)
                    break;
            }
        }
    }
}

// A blank system setting goes back through the item's own encoder: the write, its read-back and
// the network define message.
TEST_F(PnlSetupItems, WriteBackUsesTheItemEncoders)
{
    // The values are set in the caches only, so the bytes in the messages show that the write-back
    // takes them from there. The function's argument counts switchers from 1: 2 means index [1],
    // at offset 642.
    SramSysFM_DataPortDisable[1].v = 0x81;
    pnl_update_fm_dataport_disable(2);
    memcpy(SramSysFileLoadLock.v, "\x0A\x0B\x0C\x0D", 4);
    pnl_update_file_load_lock();
    // The define follows each item's read-back, so two write-backs give six messages in this fixed
    // order.
    const Bytes define = {0, 4, 0, 5, 0, 10, 0x80, 0x0D, 0};
    EXPECT_EQ(TakePanelMessages(),
              (Msgs{msg(642, 1, {0x81}), read_of(642, 1), define, msg(661, 4, {0x0A, 0x0B, 0x0C, 0x0D}),
                    read_of(661, 4), define}));
}

}  // namespace
