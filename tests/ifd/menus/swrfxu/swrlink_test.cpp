// The switcher's transition, show-key and link rows through the parser: the bytes each put
// sends (and the values refused), the value each row reads back from the switcher's echo, the
// internal bus link lists over their caches and the GPI link bus set kept bit by bit.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ifd/menus/swrfxu/swr_list_fixture.h"
#include "menus/swr/header.h"
#include "menus/swrfxu/swrlink.h"
#include "menus/syspnl/setup_tally.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sysconf.h"
#include "support/proc_queue.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The three prefixes build on each other and each ends in @, so a test appends the rest of the
// path directly.
const std::string kSwr = "Engineering Setup@Switcher@";
const std::string kIbl = kSwr + "Link@Internal Bus Link@";
const std::string kGpi = kSwr + "Link@GPI Link@";

class SwrLinkRows : public SwrListTest {
protected:
    // Builds a message for host 1. The count is not worked out here: the caller must pass the size
    // of the rest plus 3 for 0x20 and the two command bytes, for example 5 for two data bytes.
    static Bytes head(uint8_t bc, uint8_t cmd1, uint8_t cmd2, Bytes rest)
    {
        Bytes m{1, 3, bc, 0x20, cmd1, cmd2};
        m.insert(m.end(), rest.begin(), rest.end());
        return m;
    }
};

TEST_F(SwrLinkRows, ValuePutsSendTheirBytesAndBadValuesSendNothing)
{
    // The message numbers the four banks 0 to 3, and their Sub rows follow at 4 to 7, so M/E-3 Sub
    // is 7.
    const std::string tog = kSwr + "Transition@Bus Toggle@";
    const std::string hold = kSwr + "Key/Wipe@Show Key@Hold Time@Hold Time";
    // Only the exact text "true" gives 1; "TRUE" is sent as 0 and not refused. Hold times go out
    // as decimal digits packed two to a byte (1234 is 0x12, 0x34). GPI inputs go out as a bit, so
    // input 8 is 128, and their numbers are 16 bits with the high byte first: a delay of 300 is
    // 0x01, 0x2C. Lists may be separated by commas or by spaces.
    expectSent({
        {"put " + tog + "M/E-1#true", {head(5, 0x92, 0x01, {1, 1})}},
        {"put " + tog + "M/E-3 Sub#false", {head(5, 0x92, 0x01, {7, 0})}},
        {"put " + tog + "PGM/PST#TRUE", {head(5, 0x92, 0x01, {0, 0})}},
        {"put " + tog + "P/P Sub#true", {head(5, 0x92, 0x01, {4, 1})}},
        {"read " + tog + "M/E-2 Sub", {head(4, 0x12, 0x01, {6})}},
        {"put " + hold + "#1234", {head(5, 0x92, 0x12, {0x12, 0x34})}},
        {"put " + kSwr + "Key/Wipe/FM/CCR@Show Key@Hold Time@Hold Time#9999", {head(5, 0x92, 0x12, {0x99, 0x99})}},
        {"put " + hold + "#0", {head(5, 0x92, 0x12, {0, 0})}},
        {"put " + kGpi + "Link List@1#8192,0,5,0,0,0,0,65535",
         {head(20, 0x97, 0x10, {1, 0x20, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF})}},
        {"put " + kGpi + "Delay@8#300", {head(6, 0x97, 0x11, {128, 0x01, 0x2C})}},
        {"put " + kSwr + "Link@M/E Link@Set@2#255,255,1", {head(7, 0x91, 0x2C, {2, 255, 255, 1})}},
        {"put " + kSwr + "Link@Key Link@Set@31#3 4 1", {head(7, 0x91, 0x2D, {31, 3, 4, 1})}},
        {"read " + kSwr + "Link@Key Link@Set@31", {head(4, 0x11, 0x2D, {31})}},
        // refused: hold times outside 0 to 9999, lists of other lengths, numbers past 16 bits
        // or a byte, sets and inputs the tree does not hold
        {"put " + hold + "#10000", {}},
        {"put " + hold + "#-1", {}},
        {"put " + hold + "#12a", {}},
        {"put " + kGpi + "Link List@1#1,2,3,4,5,6,7", {}},
        {"put " + kGpi + "Link List@1#1,2,3,4,5,6,7,8,9", {}},
        {"put " + kGpi + "Link List@1#1,2,3,4,5,6,7,65536", {}},
        {"put " + kGpi + "Link List@0#1,2,3,4,5,6,7,8", {}},
        {"put " + kGpi + "Link List@9#1,2,3,4,5,6,7,8", {}},
        {"put " + kGpi + "Delay@1#65536", {}},
        {"put " + kGpi + "Delay@1#", {}},
        {"put " + kSwr + "Link@M/E Link@Set@2#256,0,1", {}},
        {"put " + kSwr + "Link@M/E Link@Set@2#1,1", {}},
        {"put " + kSwr + "Link@M/E Link@Set@8#1,1,1", {}},
        {"put " + kSwr + "Link@Key Link@Set@32#1,1,1", {}},
        {"default " + tog + "M/E-1", {}},
    });
}

TEST_F(SwrLinkRows, ValueRowsReadTheSwitchersEchoOfTheirOwnItem)
{
    // The way back mirrors the puts. A toggle of 2 reads false, as only 1 is shown as true here.
    // The packed digits 0x00, 0x07 lose their leading zeros and read 7. Input byte 4 is bit 2,
    // hence Link List@3, and its eight 16-bit numbers come back separated by commas.
    const struct {
        std::string path;
        Bytes echo;
        std::string line;
    } cases[] = {
        {kSwr + "Transition@Bus Toggle@M/E-2 Sub", head(5, 0x92, 0x01, {6, 1}), "true"},
        {kSwr + "Transition@Bus Toggle@P/P", head(5, 0x92, 0x01, {0, 2}), "false"},
        {kSwr + "Key/Wipe@Show Key@Hold Time@Hold Time", head(5, 0x92, 0x12, {0x12, 0x34}), "1234"},
        {kSwr + "Key/Wipe/FM@Show Key@Hold Time@Hold Time", head(5, 0x92, 0x12, {0x00, 0x07}), "7"},
        {kGpi + "Link List@3", head(20, 0x97, 0x10, {4, 0x20, 0, 0, 5, 0, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
         "8192,5,200,0,0,0,0,1"},
        {kGpi + "Delay@2", head(6, 0x97, 0x11, {2, 0x01, 0x2C}), "300"},
        {kSwr + "Link@M/E Link@Set@7", head(7, 0x91, 0x2C, {7, 3, 255, 1}), "3,255,1"},
        {kSwr + "Link@Key Link@Set@31", head(7, 0x91, 0x2D, {31, 9, 8, 1}), "9,8,1"},
    };
    // A new client number for each case keeps the answers apart.
    int cid = 1;
    for (const auto& c : cases) {
        EXPECT_EQ(echoed_line(c.path, c.echo, cid), c.path + "#" + c.line + "\r\n") << c.path;
        ++cid;
    }
}

TEST_F(SwrLinkRows, LinkBusAssignWritesASlotAndListsTheSlotsTheSwitcherReports)
{
    // The slot and the table go out less 1. A bus is split into a bank byte and a bus byte: master
    // 20 is 2 and 0x07, slave 202 is 0x0B and 0x20. Master 0 writes enable 0, while slave 0 leaves
    // its bytes at zero. Clear zeroes everything after the slot, including the byte that is
    // otherwise 1. Slots run from 1 to 64, buses stop at 202 and tables at 8, and all four numbers
    // must be given.
    expectSent({
        {"put " + kIbl + "Link Bus Assign#1,1,0,0", {head(11, 0x91, 0x2A, {0, 1, 1, 1, 0, 0, 0, 0})}},
        // master "M/E-2 Key1 Fill" (20), slave "P/P Sub Trans PGM" (202), table 8
        {"put " + kIbl + "Link Bus Assign#64 20 202 8", {head(11, 0x91, 0x2A, {63, 1, 2, 1, 0x0B, 0x07, 0x20, 7})}},
        {"put " + kIbl + "Link Bus Assign#2,0,5,1", {head(11, 0x91, 0x2A, {1, 0, 0, 1, 1, 0, 0x10, 0})}},
        {"put " + kIbl + "Clear#64", {head(11, 0x91, 0x2A, {63, 0, 0, 0, 0, 0, 0, 0})}},
        {"put " + kIbl + "Link Bus Assign#65,1,1,1", {}},
        {"put " + kIbl + "Link Bus Assign#0,1,1,1", {}},
        {"put " + kIbl + "Link Bus Assign#1,203,1,1", {}},
        {"put " + kIbl + "Link Bus Assign#1,1,203,1", {}},
        {"put " + kIbl + "Link Bus Assign#1,1,1,9", {}},
        {"put " + kIbl + "Link Bus Assign#1,1,1", {}},
        {"put " + kIbl + "Clear#0", {}},
        {"put " + kIbl + "Clear#65", {}},
        {"read " + kIbl + "Clear", {}},
    });

    ASSERT_EQ(process_client_command(("add " + kIbl + "Link Bus Assign").c_str(), 1), 0);
    EXPECT_TRUE(queued().empty());  // the list is the cache's
    // A new subscriber gets all 64 slots once, including the unused ones as zeros.
    const Lines first = pass(1);
    ASSERT_EQ(first.size(), 64u);
    EXPECT_EQ(first.front(), kIbl + "Link Bus Assign#1,0,0,0");
    EXPECT_EQ(first.back(), kIbl + "Link Bus Assign#64,0,0,0");
    EXPECT_TRUE(pass(1).empty());

    // The switcher's echo of slot 1 and 3: [enable][mbank][1][sbank][mbus][sbus][table]. An
    // enabled slot's bus 0x0000 is "P/P Program" (52) and its table byte 0 table 1.
    report(head(11, 0x91, 0x2A, {0, 1, 1, 1, 0, 0, 0, 0}));
    report(head(11, 0x91, 0x2A, {2, 1, 2, 1, 0x0C, 0x07, 0x20, 3}));
    report({2, 3, 11, 0x20, 0x91, 0x2A, 4, 1, 1, 1, 1, 0, 0, 0});  // switcher 2: not the target
    // Slot byte 2 is slot 3. Its master bytes 2 and 0x07 give 20, its slave bytes 0x0C and 0x20
    // give 199, and table byte 3 gives table 4.
    EXPECT_EQ(pass(1), (Lines{kIbl + "Link Bus Assign#1,1,52,1", kIbl + "Link Bus Assign#3,20,199,4"}));
    // A bus the master list does not hold keeps the field; enable 0 clears the slot.
    report(head(11, 0x91, 0x2A, {2, 1, 2, 1, 0x0C, 0x04, 0x7F, 0}));
    // Neither 0x0204 nor 0x0C7F is in the list, so 20 and 199 stay. The table byte is taken all
    // the same, and 0 reads as table 1.
    EXPECT_EQ(pass(1), (Lines{kIbl + "Link Bus Assign#3,20,199,1"}));
    report(head(11, 0x91, 0x2A, {2, 0, 2, 1, 0x0C, 0x07, 0x20, 3}));
    EXPECT_EQ(pass(1), (Lines{kIbl + "Link Bus Assign#3,0,0,0"}));

    // Without a set-up target the list is refused until one is set.
    report(head(11, 0x91, 0x2A, {5, 1, 1, 1, 0, 0, 0, 0}));
    // The report above came in while the target was still set. The refused pass must not use it
    // up: the line for slot 6 is still due once the target is back.
    SetupTarget = 0;
    EXPECT_TRUE(pass(1).empty());
    SetupTarget = 1;
    EXPECT_EQ(pass(1), (Lines{kIbl + "Link Bus Assign#6,1,52,1"}));
}

TEST_F(SwrLinkRows, LinkTableAssignWritesAnEntryAndANewSubscriberGetsEveryEntry)
{
    // The table is the second command byte, less 1, while the entry goes out as written: "8 128
    // 255" has 7 there and then 128. Entries run from 1 to 128, and the value has to fit in a
    // byte.
    expectSent({
        {"put " + kIbl + "Link Table Assign#1,1,1", {head(9, 0xB2, 0, {0, 1, 0, 1, 0, 1})}},
        {"put " + kIbl + "Link Table Assign#8 128 255", {head(9, 0xB2, 7, {0, 1, 0, 128, 0, 255})}},
        {"put " + kIbl + "Link Table Assign#0,1,1", {}},
        {"put " + kIbl + "Link Table Assign#9,1,1", {}},
        {"put " + kIbl + "Link Table Assign#1,0,1", {}},
        {"put " + kIbl + "Link Table Assign#1,129,1", {}},
        {"put " + kIbl + "Link Table Assign#1,1,256", {}},
        {"put " + kIbl + "Link Table Assign#1,1", {}},
    });
    ASSERT_EQ(process_client_command(("add " + kIbl + "Link Table Assign").c_str(), 1), 0);
    const Lines all = pass(1);
    // 8 tables of 128 entries each.
    ASSERT_EQ(all.size(), 1024u);
    std::set<std::string> unique(all.begin(), all.end());
    // An unreported entry shows 0 even for its own number, so the 128 lines of one table are all
    // alike. That leaves one text per table: 1024 - 1016 = 8.
    EXPECT_EQ(unique.size(), 1024u - 8u * 127u);  // entries not reported yet read "t,0,0"
    EXPECT_TRUE(pass(1).empty());
    // The switcher's answer of one entry reaches the list alone.
    report(head(9, 0xB2, 2, {0, 1, 0, 17, 0, 42}));
    // Command byte 2 is table 3; the entry (17) and the value (42) are taken from the data as they
    // are.
    EXPECT_EQ(pass(1), (Lines{kIbl + "Link Table Assign#3,17,42"}));
    // A second subscriber makes every entry due again.
    ASSERT_EQ(process_client_command(("add " + kIbl + "Link Table Assign").c_str(), 2), 0);
    EXPECT_EQ(pass(2).size(), 1024u);
}

TEST_F(SwrLinkRows, TheInitialReadReadsEverySlotAndEveryTableEntry)
{
    // The encoders are called directly, as no client line stands behind an initial read. The table
    // sweep ends at table byte 7, entry 128.
    const struct {
        CmdEncFunc enc;
        size_t count;
        Bytes first, last;
    } cases[] = {
        {qlx_enc_buslink_linkbusassign, 64, head(4, 0x11, 0x2A, {0}), head(4, 0x11, 0x2A, {63})},
        {qlx_enc_buslink_linktableassign, 1024, head(7, 0x31, 0, {0, 1, 0, 1}), head(7, 0x31, 7, {0, 128, 0, 1})},
    };
    for (const auto& c : cases) {
        ClientReqData_t req{};
        // The row stays all zero, so the command bytes expected below have to come from the
        // encoders themselves.
        CmdArg_t row{};
        req.cmdargp = &row;
        req.cmdid = CMD_INITREAD;
        req.sendhostinfo = QLX_SENDHOST_KEEP;
        CmdData_t* out = nullptr;
        EXPECT_EQ(c.enc(&req, &out), 0);
        std::vector<Bytes> msgs;
        // One call returns a chain of messages. They are copied out here because the chain is
        // freed right after.
        for (CmdData_t* n = out; n; n = n->next) msgs.emplace_back(n->data, n->data + n->length);
        cmddata_free(out);
        ASSERT_EQ(msgs.size(), c.count);
        // The comparison starts at the second byte, so the host byte is left open under
        // QLX_SENDHOST_KEEP.
        EXPECT_EQ(Bytes(msgs.front().begin() + 1, msgs.front().end()), Bytes(c.first.begin() + 1, c.first.end()));
        EXPECT_EQ(Bytes(msgs.back().begin() + 1, msgs.back().end()), Bytes(c.last.begin() + 1, c.last.end()));
    }
}

TEST_F(SwrLinkRows, MasterBusListIsSentOnlyWhenDue)
{
    // Starts out non-empty, so that the check for an empty text shows that the decoder wrote to
    // the buffer.
    char text[64] = "x";
    EXPECT_EQ(qlx_dec_buslink_masterbuslist(nullptr, nullptr, text, sizeof text), 1);
    EXPECT_STREQ(text, "");
    ASSERT_EQ(process_client_command(("add " + kIbl + "Master Bus List").c_str(), 1), 0);
    EXPECT_TRUE(queued().empty());
    // The names are numbered from 1, so names[65] carries number 66. These are the numbers that
    // Link Bus Assign takes for its master and slave.
    const Lines names = pass(1);
    ASSERT_EQ(names.size(), 202u);
    EXPECT_EQ(names[0], kIbl + "Master Bus List#1,M/E-1 Program");
    EXPECT_EQ(names[65], kIbl + "Master Bus List#66,P/P Utility 1");
    EXPECT_EQ(names[201], kIbl + "Master Bus List#202,P/P Sub Trans PGM");
    EXPECT_TRUE(pass(1).empty());
    // A link report does not send the names again.
    report(head(11, 0x91, 0x2A, {0, 1, 1, 1, 0, 0, 0, 0}));
    // The report concerns the slots only and must not make the name list due.
    EXPECT_TRUE(pass(1).empty());
}

TEST_F(SwrLinkRows, BusSelectChangesOneBitAndKeepsTheOthersAsTheMirrorHoldsThem)
{
    // The switcher reports GPI 1's set: every other bit set.
    Bytes set{1};
    for (int i = 0; i < 18; ++i) set.push_back(0x55);
    report(head(22, 0x97, 0x12, set));
    process_client_command(("put " + kGpi + "Link Bus Select@1#12,Enable").c_str(), 0);
    std::vector<Bytes> sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    Bytes want = set;
    // Offset 34 is bit 2 of byte 4 (34 = 4 x 8 + 2), and the 1 added to the index steps over the
    // input byte.
    want[1 + 4] |= 1 << 2;  // bus 12: offset 34
    EXPECT_EQ(sent[0], head(22, 0x97, 0x12, want));
    // Disabling bus 1 (offset 32, byte 4 bit 0) clears that bit alone.
    process_client_command(("put " + kGpi + "Link Bus Select@1#1,Disable").c_str(), 0);
    sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    // Starts from the reported set again, as the switcher has sent no other report in between.
    want = set;
    // Turns 0x55 into 0x54. The cast brings the complement, which is an int, back to a byte.
    want[1 + 4] &= (uint8_t)~1;
    EXPECT_EQ(sent[0], head(22, 0x97, 0x12, want));
    // Buses outside 1 to 122 are refused, and so is 119, which lies inside the range but has no
    // bit. All Enable does not start from the mirror: it fills all 18 bytes, including bits that
    // belong to no bus. Its input is optional: input 4 goes out as 8, and without one the byte is
    // 0.
    expectSent({
        {"put " + kGpi + "Link Bus Select@1#123,Enable", {}},
        {"put " + kGpi + "Link Bus Select@1#0,Enable", {}},
        {"put " + kGpi + "Link Bus Select@1#x,Enable", {}},
        {"put " + kGpi + "Link Bus Select@1#119,Enable", {}},  // no bit of its own
        {"put " + kGpi + "Link Bus Select@All Enable@4#", {head(22, 0x97, 0x12, [] {
             Bytes d{8};
             d.resize(19, 0xFF);
             return d;
         }())}},
        {"put " + kGpi + "Link Bus Select@All Enable#", {head(22, 0x97, 0x12, [] {
             Bytes d{0};
             d.resize(19, 0xFF);
             return d;
         }())}},
        {"read " + kGpi + "Link Bus Select@All Enable@4", {}},
    });
}

TEST_F(SwrLinkRows, BusSelectListsTheHundredTwentyTwoBusesOfItsInput)
{
    ASSERT_EQ(process_client_command(("add " + kGpi + "Link Bus Select@2").c_str(), 1), 0);
    queued();
    // Input 2 as a bit, which happens to be 2 as well.
    Bytes set{2};
    set.resize(19, 0);
    set[1 + 4] = 1 << 2;   // bus 12
    // 17 x 8 + 0 = 136, the first bit of the last byte.
    set[1 + 17] = 1 << 0;  // offset 136: bus 110
    report(head(22, 0x97, 0x12, set));
    const Lines lines = pass(1);
    // Every bus has a line, including 119, which has no bit and reads Disable.
    ASSERT_EQ(lines.size(), 122u);
    for (int bus = 1; bus <= 122; ++bus) {
        const bool on = bus == 12 || bus == 110;
        EXPECT_EQ(lines[(size_t)bus - 1], kGpi + "Link Bus Select@2#" + std::to_string(bus) + (on ? ",Enable" : ",Disable"));
    }
    EXPECT_TRUE(pass(1).empty());
}

// Checks the constant tables alone, so it needs no fixture and no switcher state.
TEST(SwrLinkTables, MasterBusesAndBusBitsAreEachOnce)
{
    std::set<std::string> names;
    std::set<uint16_t> ids;
    int n = 0;
    // The name list ends with a null pointer, and the id table is read in step with it. A name
    // added to one without its id in the other would shift every pair after it.
    for (const char* const* p = val_intbuslinkmasterbussource; *p; ++p, ++n) {
        EXPECT_TRUE(names.insert(*p).second) << *p;
        EXPECT_TRUE(ids.insert(val_buslink_busbank_id[n]).second) << *p;
        // The index counts from 1, which leaves 0 free for an id that is not in the list, as
        // checked below. Two equal ids would make this lookup ambiguous.
        EXPECT_EQ(swrlink_master_index(val_buslink_busbank_id[n]), n + 1) << *p;
    }
    EXPECT_EQ(n, SWRLINK_MASTER_BUSES);
    EXPECT_EQ(swrlink_master_index(0x0204), 0);
    std::set<int> bits;
    // Two buses on one bit would switch each other, and an offset past the end would fall outside
    // the message. Entries marked SWRLINK_NO_BIT are left out, since they name no bit.
    for (uint8_t o : val_buslink_linkbusselect_bitoffset) {
        if (o == SWRLINK_NO_BIT)
            continue;
        EXPECT_LT(o, 8 * SWRLINK_BUS_BYTES);
        // The cast makes a failure print the offset as a number and not as a character.
        EXPECT_TRUE(bits.insert(o).second) << (int)o;
    }
}

}  // namespace
