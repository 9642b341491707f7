// The snapshot register lists and register commands through the parser: what a subscription
// and a tally pass send from the snapshot caches (KILL, one line a register, the temporary
// duration and recall-mode lines), and the messages the register commands queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridge/snapcache.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/snapshot.h"

namespace {

using Bytes = std::vector<uint8_t>;

class SwrSnapshotLists : public SwrQueueTest {
protected:
    // The snapshot caches and procstatus_fxu are globals shared by all tests, so each test starts
    // from freshly initialised caches with every procstatus_fxu entry set to 1.
    void SetUp() override
    {
        SwrQueueTest::SetUp();
        snapcache_init();
        for (uint8_t& s : procstatus_fxu) s = 1;
    }
    // Undoes SetUp and also empties the panel queue, so that neither cache contents nor unsent
    // panel messages reach the next test.
    void TearDown() override
    {
        SwrQueueTest::TearDown();
        remove_all_panel_sendqueue();
        snapcache_init();
        for (uint8_t& s : procstatus_fxu) s = 0;
    }
    // Returns the lines waiting for one client and empties its queue, so the next call shows just
    // what was queued since. The text is built from the node's length, not from a terminating
    // zero.
    static std::vector<std::string> lines(int cid)
    {
        std::vector<std::string> out;
        for (const SendQueueNode* n = Clientsendqueue[cid].head; n; n = n->next)
            out.emplace_back(n->data, (size_t)n->length);
        remove_all_client_sendqueue(cid);
        return out;
    }
    // Unpacks the panel queue into single messages and empties it. One node may hold several
    // messages, each led by a 16-bit count, high byte first, that leaves out its own two bytes.
    // The bytes 0 2 7 8 0 1 9 give {7, 8} and {9}, with pos going 0, 4, 7.
    static std::vector<Bytes> panel_queued()
    {
        std::vector<Bytes> out;
        for (SendQueueNode* n = Panelsendqueue.head; n; n = n->next) {
            const uint8_t* d = (const uint8_t*)n->data;
            for (int pos = 0; pos + 2 <= n->length;) {
                int c = d[pos] << 8 | d[pos + 1];
                out.emplace_back(d + pos + 2, d + pos + 2 + c);
                pos += 2 + c;
            }
        }
        remove_all_panel_sendqueue();
        return out;
    }
    // ASSERT_EQ needs a void function, and a failure here leaves this helper but not the calling
    // test, which runs on to its own checks.
    static void put(const std::string& line) { ASSERT_EQ(process_client_command(line.c_str(), 0), 0) << line; }
};

TEST_F(SwrSnapshotLists, ASubscriptionSendsKillAndEveryRegisterThenOnlyChanges)
{
    // Cache indexes count from 0 and list lines from 1, so index 4 is register 5. Its line is
    // got[5], because KILL takes got[0].
    SnapShotAttrib_t& r = SnapShotAttribInfo[0][0][4];
    strcpy(r.label, "OPEN");
    r.stored = 1;
    r.lock = 1;
    r.xpt[0] = r.xpt[1] = r.xpt[2] = r.xpt[6] = 1;  // A, B, 1, U1
    r.duration = 30;
    r.dissolve = 1;
    SnapShotTempDuration[0][0] = 45;
    const std::string path = "Snapshot@Snapshot@Attribute@P/P@List";
    put("add " + path);
    EXPECT_TRUE(queued().empty());  // a subscription reads nothing
    read_tallydata();
    std::vector<std::string> got = lines(0);
    // KILL, 99 registers and the temporary duration line.
    ASSERT_EQ(got.size(), 1u + 99u + 1u);
    EXPECT_EQ(got[0], path + "#KILL\r\n");
    // The third field is E for a register that is not stored, L for a locked one, and blank for
    // one that is stored and unlocked.
    EXPECT_EQ(got[1], path + "#1,,E,,,,\r\n");
    EXPECT_EQ(got[5], path + "#5,OPEN,L,AB1U1,30,,\r\n");
    EXPECT_EQ(got[100], "Snapshot@Snapshot@Attribute@P/P@Temporary Duration#45\r\n");
    // A second pass with no change in between must send nothing, which shows that the first pass
    // cleared what it had sent.
    read_tallydata();
    EXPECT_TRUE(lines(0).empty());
    // A notice changes one register: one line.
    Bytes gpi = {1, 3, 6, 0x21, 0x88, 0x03, 5, 1, 7};
    // The notice names the register as the lists do, counting from 1, so its 5 is cache index 4.
    // Its last byte, 7, shows up as the last field of the line.
    gpi.resize(BRIDGE_MSG_MAX);
    qlx_bridgefunc_bufaccess(WR_DATA, gpi.data());
    read_tallydata();
    EXPECT_EQ(lines(0), std::vector<std::string>{path + "#5,OPEN,L,AB1U1,30,,7\r\n"});

    // A second subscriber: both clients get KILL and the whole list again.
    ASSERT_EQ(process_client_command(("add " + path).c_str(), 1), 0);
    read_tallydata();
    std::vector<std::string> a = lines(0), b = lines(1);
    ASSERT_EQ(a.size(), 101u);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a[0], path + "#KILL\r\n");
}

TEST_F(SwrSnapshotLists, EmptyRegistersOfUserRouterAndBankRegions)
{
    strcpy(SnapShotAttribInfo[0][6][6].label, "NAME");
    put("add Snapshot@Snapshot@Attribute@User3@List");
    put("add Snapshot@Snapshot@Attribute@RTR@List");
    read_tallydata();
    std::vector<std::string> got = lines(0);
    ASSERT_EQ(got.size(), 2u + 2u * 99u + 1u);  // two KILLs, 198 lines, User3's duration
    // Captures got by reference, so after got is reassigned the same lambda searches the new
    // lines. It looks for a whole line and ignores the order.
    auto has = [&](const std::string& l) {
        for (const std::string& g : got)
            if (g == l + "\r\n") return true;
        return false;
    };
    EXPECT_TRUE(has("Snapshot@Snapshot@Attribute@User3@List#7,NAME,E,00000000000000000000,,,"));
    EXPECT_TRUE(has("Snapshot@Snapshot@Attribute@RTR@List#1,,E," + std::string(256, '0') + ",,,"));
    // A stored user register carries 22 content characters; a router one ends with
    // destination 0.
    SnapShotAttribInfo[0][6][1].stored = 1;
    // Each xpt byte of a user register prints as two binary digits: 2 gives "10", the nine zero
    // bytes between give 18 zeros, and xpt[10] = 1 gives "01", 22 characters in all.
    SnapShotAttribInfo[0][6][1].xpt[0] = 2;
    SnapShotAttribInfo[0][6][1].xpt[10] = 1;
    // Writing the cache directly marks nothing as changed. The list is already out, so each
    // register needs its flag set and snapcache_changed() called before the pass will send it.
    IsSnapShotAttribChanged[0][6][1].changed = 1;
    SnapShotAttribInfo[0][SS_RGN_RTR][0].stored = 1;
    SnapShotAttribInfo[0][SS_RGN_RTR][0].xpt[0] = 1;
    IsSnapShotAttribChanged[0][SS_RGN_RTR][0].changed = 1;
    snapcache_changed();  // as the caches' writers do
    read_tallydata();
    got = lines(0);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(has("Snapshot@Snapshot@Attribute@User3@List#2,,,10" + std::string(18, '0') + "01,,,"));
    EXPECT_TRUE(has("Snapshot@Snapshot@Attribute@RTR@List#1,,," + std::string(254, '0') + "01,,,"));
}

TEST_F(SwrSnapshotLists, WipeKeyAndPatternLists)
{
    WipeSSAttribInfo[0][1][2].stored = 1;
    strcpy(WipeSSAttribInfo[0][1][2].label, "W3");
    WipeSSPtnInfo[0][1][3] = 77;  // an empty register: its pattern goes back to 0
    // The middle index is bank * 4 + key, both from 0: M/E-1 Key2 is 1 * 4 + 1 = 5. The same
    // number is the bit in the recall-mode mask, hex 20.
    KeySSAttribInfo[0][5][0].stored = 1;
    KeySSAttribInfo[0][5][0].lock = 1;
    // The three recall-mode words are bits 1, 0 and 2 in that order, so 5 (binary 101) reads
    // false,true,true.
    KeySSRecallMode[0][1][1] = 0x5;
    put("add Snapshot@Wipe Snapshot@M/E-1@List");
    put("add Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List");
    read_tallydata();
    std::vector<std::string> got = lines(0);
    auto has = [&](const std::string& l) {
        for (const std::string& g : got)
            if (g == l + "\r\n") return true;
        return false;
    };
    EXPECT_TRUE(has("Snapshot@Wipe Snapshot@M/E-1@List#3,W3,"));
    EXPECT_TRUE(has("Snapshot@Wipe Snapshot@M/E-1@List#4,,E"));
    EXPECT_EQ(WipeSSPtnInfo[0][1][3], 0);
    EXPECT_TRUE(has("Snapshot@Key Snapshot@Attribute@M/E-1@Key2@List#1,,L"));
    EXPECT_TRUE(has("Snapshot@Key Snapshot@Attribute@Recall Mode#20,false,true,true"));
    // A key list path without "Attribute" has no recall-mode line.
    put("add Snapshot@Key Snapshot@P/P@Key1@List");
    read_tallydata();
    got = lines(0);
    // KILL and one line for each of the four registers of a key.
    EXPECT_EQ(got.size(), 5u);
    for (const std::string& g : got) EXPECT_EQ(g.find("Recall Mode"), std::string::npos) << g;
    put("add Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute");
    WipeSSPtnInfo[0][1][0] = 12;
    read_tallydata();
    got = lines(0);
    EXPECT_TRUE(has("Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#1,12"));
    EXPECT_TRUE(has("Snapshot@Wipe Snapshot@M/E-1@Pattern Attribute#KILL"));
}

TEST_F(SwrSnapshotLists, ClipEventLinesOneARegisterAndOutput)
{
    SSClipAttribInfo[0][0][2][4].event = 1;
    strcpy(SSClipAttribInfo[0][0][2][4].name, "CLIP");
    SSClipAttribInfo[0][0][2][4].start_tc[0] = 6;
    SSClipAttribInfo[0][0][2][4].start_tc[2] = 40;
    put("add Snapshot@Snapshot@Clip Event@User1@List");
    read_tallydata();
    std::vector<std::string> got = lines(0);
    ASSERT_EQ(got.size(), 1u + 8u * 99u);
    EXPECT_EQ(got[1], "Snapshot@Snapshot@Clip Event@User1@List#FM1,1,OFF,OFF,OFF,,-1,-1\r\n");
    // Lines run through the eight outputs of one register before the next register: after KILL
    // come four registers of eight lines, then FM1 and FM2, which puts register 5 on FM3 at index
    // 35.
    EXPECT_EQ(got[1 + 4 * 8 + 2], "Snapshot@Snapshot@Clip Event@User1@List#FM3,5,ON,OFF,OFF,CLIP,40,-1\r\n");
}

TEST_F(SwrSnapshotLists, AListReadAsksForEveryAttributeOfEveryRegister)
{
    put("read Snapshot@Snapshot@Attribute@M/E-1@List");
    std::vector<Bytes> sent = queued();
    ASSERT_EQ(sent.size(), 6u * 99u + 1u + 2u);
    EXPECT_EQ(sent[0], (Bytes{1, 3, 5, 0x21, 0x08, 0x02, 1, 2}));
    // This is register 1's label read, with 4 * 99 + 1 messages ahead of it.
    EXPECT_EQ(sent[4 * 99 + 1], (Bytes{1, 3, 8, 0x21, 0x08, 0x0D, 1, 0x02, 0x00, 0, 0}));
    EXPECT_EQ(sent.back(), (Bytes{1, 3, 5, 0x21, 0x08, 0x88, 0x02, 0x00}));
    put("read Snapshot@Snapshot@Attribute@FXU6@List");
    sent = queued();
    ASSERT_EQ(sent.size(), 5u * 99u + 1u + 2u);
    EXPECT_EQ(sent[0], (Bytes{4, 8, 5, 0x02, 0x68, 0x00, 0x20, 1}));
    put("read Snapshot@Snapshot@Attribute@RTR@List");
    // Router registers are read through the panel, so the requests are counted in its queue and
    // not in the switcher's.
    EXPECT_EQ(panel_queued().size(), 300u);
    put("read Snapshot@Key Snapshot@Attribute@P/P@Key3@List");
    sent = queued();
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[0], (Bytes{1, 3, 6, 0x21, 0x53, 0x0D, 1, 0x41, 0x14}));
    // The recall mode of a key list is also asked of the panel; the last two bytes are bank 0 and
    // key index 2, for Key3.
    EXPECT_EQ(panel_queued(), std::vector<Bytes>{(Bytes{0, 4, 0, 6, 0, 11, 0, 4, 0, 2})});
}

TEST_F(SwrSnapshotLists, RegisterCommands)
{
    // The first number is a region mask in hex. Lock#12 has bits 1 and 4, M/E-1 and User1, and
    // gives one message for each: bits 0 to 3 go in the first mask byte, and bit 4 is 0x01 in the
    // second. Labels are cut or zero-filled to eight bytes, and durations go as BCD, so 123 is
    // sent as 0x01 0x23.
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put Snapshot@Snapshot@Rename#2,5,CLOSE",
         {{1, 3, 0x0E, 0x21, 0x88, 0x0D, 5, 0x02, 0x00, 'C', 'L', 'O', 'S', 'E', 0, 0, 0}}},
        {"put Snapshot@Snapshot@Rename#1,5,ABCDEFGHIJ",
         {{1, 3, 0x0E, 0x21, 0x88, 0x0D, 5, 0x01, 0x00, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}}},
        {"put Snapshot@Snapshot@Lock#12,3,4",
         {{1, 3, 8, 0x21, 0x88, 0x86, 3, 4, 0, 0x02, 0}, {1, 3, 8, 0x21, 0x88, 0x86, 3, 4, 0, 0, 0x01}}},
        {"put Snapshot@Snapshot@Copy#2,1,2,20000,4,true",
         {{1, 3, 0x0B, 0x21, 0x88, 0x82, 1, 2, 4, 0x02, 0, 0, 0, 1}}},
        {"put Snapshot@Snapshot@Copy#20000,1,2,20000,4,false", {{4, 8, 0x09, 0x02, 0xE8, 0x00, 0x10, 1, 2, 0x22, 4, 3}}},
        {"put Snapshot@Snapshot@Attribute@Duration#2,7,7,123", {{1, 3, 7, 0x21, 0x88, 0x08, 7, 2, 0x01, 0x23}}},
        {"put Snapshot@Snapshot@Attribute@Duration#20000,7,7,123", {{4, 8, 7, 0x02, 0xE8, 0x00, 0x23, 7, 0x01, 0x23}}},
        {"put Snapshot@Snapshot@M/E-1@Temporary Duration#30", {{1, 3, 7, 0x21, 0x88, 0x08, 0, 2, 0x00, 0x30}}},
        {"put Snapshot@Snapshot@Attribute@Effect Dissolve#1,1,2,true",
         {{1, 3, 6, 0x21, 0x88, 0x02, 1, 1, 1}, {1, 3, 6, 0x21, 0x88, 0x02, 2, 1, 1}}},
        {"put Snapshot@Snapshot@Store#1,5", {}},
        {"put Snapshot@Key Snapshot@Store#3,2",
         {{1, 3, 5, 0x21, 0xD0, 2, 0x41, 0x12}, {1, 3, 5, 0x21, 0xD0, 2, 0x41, 0x13}}},
        {"put Snapshot@Wipe Snapshot@Store#3,2",
         {{1, 3, 5, 0x21, 0xD0, 2, 0x41, 0x24}, {1, 3, 5, 0x21, 0xD0, 2, 0x42, 0x24}}},
        {"put Snapshot@FXU Snapshot@Lock#200000,1,2", {{1, 3, 8, 0x21, 0xD3, 0x86, 1, 2, 0, 0x4D, 0x25}}},
        {"put Snapshot@Wipe Snapshot@Copy#10,1,2,1,0,true", {}},
        {"put Snapshot@Snapshot@Misc@M/E-2@Recall#9", {{1, 3, 5, 0x21, 0x90, 9, 0x04, 0x00}}},
        {"read Snapshot@Snapshot@Misc@User1@Store", {{1, 3, 4, 0x21, 0x00, 0x00, 0x01}}},
        {"put Snapshot@Snapshot@Clip Event@User2@FM3@Loop#5,On",
         {{1, 3, 7, 0x21, 0x88, 0x12, 5, 0x46, 0x70, 1}}},
        {"put Snapshot@Snapshot@Lock#100000000,1,1", {}},  // 9 digits: more than one word
        {"put Snapshot@Snapshot@Lock#0,1,1", {}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
    // Recall mode and router commands go to the panel; a hold equal to the cache sends nothing.
    put("put Snapshot@Snapshot@Attribute@Recall Mode#20,true,false,true");
    // The words true,false,true set bits 1 and 2, hence the final 6; the 1, 1 before it are the
    // bank and key index taken from mask 20.
    EXPECT_EQ(panel_queued(), std::vector<Bytes>{(Bytes{0, 4, 0, 7, 0, 11, 0x80, 4, 1, 1, 6})});
    put("put Snapshot@Snapshot@Lock#100000,2,3");
    // Hex 100000 is the router region. The panel gets one message for each register from 2 to 3,
    // where the switcher's lock message carries first and last together.
    EXPECT_EQ(panel_queued(), (std::vector<Bytes>{{0, 4, 0, 7, 0, 19, 0x80, 1, 0, 2, 3},
                                                  {0, 4, 0, 7, 0, 19, 0x80, 1, 0, 3, 3}}));
    std::string hold(256, '0');
    put("put Snapshot@Snapshot@Attribute@XPT Hold#100000,4,4," + hold);
    EXPECT_TRUE(panel_queued().empty());
    // The hold string runs backwards, so its last character is destination 0. Just that
    // destination differs from the cache, and one message is sent for it.
    hold[255] = '1';
    put("put Snapshot@Snapshot@Attribute@XPT Hold#100000,4,4," + hold);
    EXPECT_EQ(panel_queued(), std::vector<Bytes>{(Bytes{0, 4, 0, 9, 0, 19, 0x80, 7, 0, 4, 0, 0, 1})});
}

// The result is the lowest set bit of the hex mask, counted from 1, or 0 for an empty or refused
// mask. 1000000 has bit 24 set and gives 25; 12345678 ends in binary 01111000 and gives 4. Seven
// digits fit a count of one, while eight are refused there and accepted with two. A count of 11 is
// refused as well.
TEST_F(SwrSnapshotLists, MainRegionOfAMask)
{
    uint32_t w = 0xDEAD;
    struct {
        const char* text;
        int count, result;
    } cases[] = {{"2", 1, 2}, {"0", 1, 0}, {"1000000", 1, 25}, {"12345678", 1, 0},
                 {"12345678", 2, 4}, {"10", 11, 0}};
    for (auto& c : cases) {
        // Eleven words, so that even the refused count of 11 matches a real array.
        uint32_t words[11] = {};
        EXPECT_EQ(get_ss_main_region(c.text, words, c.count), c.result) << c.text << " " << c.count;
    }
    // One digit more than the 80 that ten words can hold.
    std::string eighty_one(81, '1');
    uint32_t ten[10] = {};
    EXPECT_EQ(get_ss_main_region(eighty_one.c_str(), ten, 10), 0);
    EXPECT_EQ(get_ss_main_region("12345678", &w, 1), 0);
    // A refused mask must leave the caller's word as it was.
    EXPECT_EQ(w, 0xDEADu);
}

}  // namespace
