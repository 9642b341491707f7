// The wipe and transition handlers through the parser: BCD rates and patterns, positions,
// centre, pattern limit, wipe edge, directions, the two-item switches, the phase-2 type and
// direction switches in standard and multi-program banks, next transition and non-drop keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ifd/menus/swr/swr_fixture.h"
#include "menus/swr/hd_util.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Tests wipe and transition lines in both directions and the switches whose state depends on
// several stored bytes. For puts, a line goes to process_client_command() and queued() gives the
// messages. For reads, a path is subscribed, notice() stores messages as if the switcher had sent
// them, and pass_line() runs one pass and returns the resulting text. The order matters: a pass
// has to come after all notices of a case, since a value may be worked out from two or more of
// them.
class SwrWipeOwn : public SwrQueueTest {
protected:
    // Takes the message by value because it is padded to the full buffer size here; the callers'
    // tables stay as they are. On failure the command byte is printed.
    void notice(Bytes m)
    {
        m.resize(BRIDGE_MSG_MAX);
        ASSERT_GE(qlx_bridgefunc_bufaccess(WR_DATA, m.data()), 0) << (int)m[4];
    }
    // Returns the first queued line only and discards the rest, so a caller sees at most one line
    // a pass. An empty string means the pass had nothing to report.
    std::string pass_line()
    {
        read_tallydata();
        const SendQueueNode* n = Clientsendqueue[0].head;
        std::string s = n ? std::string(n->data, (size_t)n->length) : std::string();
        remove_all_client_sendqueue(0);
        return s;
    }
    // The reads that the subscription queues for the switcher are dropped, so a later queued()
    // holds only what the test itself causes. EXPECT is used because ASSERT needs a function that
    // returns void.
    std::string subscribed(const std::string& path)
    {
        EXPECT_EQ(process_client_command(("add " + path).c_str(), 0), 0) << path;
        queued();
        return pass_line();
    }
};

// The pattern knobs of the edge matte's Mix Color and the main mask's Pattern source: their
// rows join the matte's and the source's own, whose handlers stay.
TEST_F(SwrWipeOwn, PatternKnobRowsLeaveTheirParentsHandlers)
{
    for (const std::string parent : {"M/E-2@Key1@Edge@Matte Adjust@Edge Matte#Mix Color",
                                     "M/E-2@Key1@Main Mask@Mask Source#Pattern"}) {
        // The part before '#' is the parent row and the part after it the value, which also serves
        // as a path step: "Edge Matte#Mix Color" leads to "Edge Matte@Mix Color@Pattern".
        const std::string path = parent.substr(0, parent.find('#'));
        const std::string mode = parent.substr(parent.find('#') + 1);
        // The knob is assigned first, so the puts below run with the deeper pattern rows already
        // in use.
        EXPECT_EQ(process_client_command(("assign Knob3#" + path + "@" + mode + "@Pattern").c_str(), 0), 0)
            << path;
        queued();
        // Exactly one message shows that the parent's own handler still takes the line after the
        // assignment.
        EXPECT_EQ(process_client_command(("put " + parent).c_str(), 0), 0) << path;
        EXPECT_EQ(queued().size(), 1u) << path;
        EXPECT_EQ(process_client_command(("put " + path + "@" + mode + "@Size#50").c_str(), 0), 0) << path;
        EXPECT_EQ(queued().size(), 1u) << path;
    }
}

// Rates and patterns are BCD, so 1234 goes out as 0x12, 0x34 and five digits do not fit. In the
// transition entries a key number of 0 is the common one, and the byte after it is 0 for ON and 1
// for OFF. Keys move the command by 8 each: the mask pattern is 0x30 for Key1 and 0x40 for Key3,
// sent as 0xC0. Switches made of two items send both, so the pair never depends on what was set
// before: Border is 1 and 0, Soft Border 1 and 1.
TEST_F(SwrWipeOwn, LinesQueueTheirMessages)
{
    struct {
        const char* line;
        std::vector<Bytes> sent;
    } cases[] = {
        {"put M/E-1@Key2@Transition@OFF Transition Type@Mix@Transition Rate#30", {{1, 3, 6, 1, 0x98, 2, 1, 0x00, 0x30}}},
        {"put M/E-2@Misc@Transition@Transition Rate#9999", {{1, 3, 6, 2, 0x98, 0, 0, 0x99, 0x99}}},
        {"put M/E-2@Misc@Transition@Transition Rate#10000", {}},
        {"put M/E-2@Misc@Transition@Transition Rate#12a", {}},
        {"put M/E-2@Misc@Transition@Transition Rate#-5", {}},
        {"get M/E-1@Key1@Transition@ON Transition Type@Wipe@Transition Rate", {{1, 3, 4, 1, 0x18, 1, 0}}},
        {"put M/E-1@Wipe@Main Pattern@Pattern#1234", {{1, 3, 5, 1, 0x9B, 0, 0x12, 0x34}}},
        {"put M/E-1@Wipe@Sub Pattern@Pattern#21", {{1, 3, 5, 1, 0x9B, 0x80, 0x00, 0x21}}},
        {"put M/E-1@Key3@Main Mask@Mask Ptn Select@Pattern#7", {{1, 3, 5, 1, 0xC0, 0, 0x00, 0x07}}},
        {"put M/E-1@Key3@Edge@Matte Adjust@Mix Ptn Select@Pattern#7", {{1, 3, 5, 1, 0xC2, 0, 0x00, 0x07}}},
        {"put M/E-1@Key3@Edge@Matte Adjust@Edge Matte@Mix Color@Pattern#24", {{1, 3, 5, 1, 0xC2, 0, 0x00, 0x24}}},
        {"put M/E-1@Key3@Main Mask@Mask Source@Pattern@Pattern#7", {{1, 3, 5, 1, 0xC0, 0, 0x00, 0x07}}},
        {"put M/E-1@Key2@Transition@ON Transition Type#Wipe", {{1, 3, 5, 1, 0x91, 2, 0, 4}}},
        {"put M/E-1@Key2@Transition@OFF Transition Type#Cut", {{1, 3, 5, 1, 0x91, 2, 1, 20}}},
        {"put M/E-3@Misc@Transition@Transition Type#Mix", {{1, 3, 5, 3, 0x91, 0, 0, 2}}},
        {"put M/E-1@Wipe@Main Modify@Position@V Position#diff5", {{1, 3, 7, 1, 0xA3, 0x21, 0, 0, 0, 5}}},
        {"put M/E-1@Wipe@Sub Modify@Position@H Position#diff-16", {{1, 3, 7, 1, 0xA3, 0xA1, 0xFF, 0xF0, 0, 0}}},
        {"put M/E-1@Wipe@Main Modify@Position@Center#true", {{1, 3, 7, 1, 0xAB, 0x21, 0x80, 0, 0x80, 0}}},
        {"put M/E-1@Wipe@Edge/Direction@Pattern Limit#true", {{1, 3, 3, 1, 0x95, 1}}},
        {"put M/E-1@Wipe@Edge/Direction@Edge#Soft Border", {{1, 3, 4, 1, 0x9B, 25, 1}, {1, 3, 4, 1, 0x9B, 26, 1}}},
        {"put M/E-1@Wipe@Edge/Direction@Edge#Border", {{1, 3, 4, 1, 0x9B, 25, 1}, {1, 3, 4, 1, 0x9B, 26, 0}}},
        {"put M/E-1@Wipe@Pattern Mix@Dust Mix#true", {{1, 3, 4, 1, 0x9B, 55, 1}, {1, 3, 4, 1, 0x9B, 56, 1}}},
        {"put M/E-1@Wipe@Sub Modify@Pairing#V", {{1, 3, 4, 1, 0x9B, 166, 1}, {1, 3, 4, 1, 0x9B, 187, 1}}},
        {"put M/E-1@Wipe@Main Modify@Multi#false", {{1, 3, 4, 1, 0x9B, 34, 0}, {1, 3, 4, 1, 0x9B, 35, 0}}},
        {"put M/E-1@Wipe@Edge/Direction@Direction#Normal", {{1, 3, 4, 1, 0x9B, 4, 2}}},
        {"put M/E-1@Key1@Transition@Wipe Adjust@Direction#Reverse", {{1, 3, 4, 1, 0xB3, 4, 4}}},
        {"put M/E-1@Key1@Transition@Wipe Adjust@Normal/Reverse#true", {{1, 3, 4, 1, 0xB3, 4, 1}}},
        {"put M/E-1@Wipe@Edge/Direction@Direction@Reverse#true", {{1, 3, 4, 1, 0x9B, 4, 4}}},
        {"put M/E-1@Misc@Transition@Transition Type@Wipe#true", {{1, 3, 5, 1, 0x91, 0, 0, 4}}},
        {"put M/E-1@Misc@Transition@Next Transition#21", {{1, 3, 3, 1, 0x90, 0x21}}},
        {"put M/E-1@Misc@Transition@Next Transition#x", {}},
        {"put Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@M/E-2@KEY3#true",
         {{1, 3, 5, 0x20, 0x92, 7, 2, 4}}},
    };
    for (auto& c : cases) {
        process_client_command(c.line, 0);
        EXPECT_EQ(queued(), c.sent) << c.line;
    }
    // Phase-2 reads: the common transition and the eight local entries; the direction's
    // common read and the four keys' ON wipe directions.
    process_client_command("get M/E-1@Misc@Transition@Transition Type@Nam", 0);
    std::vector<Bytes> reads = queued();
    // The count guards the indexing that follows.
    ASSERT_EQ(reads.size(), 9u);
    EXPECT_EQ(reads[0], (Bytes{1, 3, 4, 1, 0x11, 0, 0}));
    // The local reads come in pairs, ON then OFF, after the common one, so key 3 ON is at 1 + 2 *
    // 2 = 5 and key 4 OFF at 1 + 2 * 3 + 1 = 8.
    EXPECT_EQ(reads[5], (Bytes{1, 3, 4, 1, 0x11, 3, 0}));
    EXPECT_EQ(reads[8], (Bytes{1, 3, 4, 1, 0x11, 4, 1}));
    process_client_command("get M/E-1@Wipe@Edge/Direction@Direction@Normal", 0);
    reads = queued();
    ASSERT_EQ(reads.size(), 5u);
    // Key4 is three steps of 8 above 0x33, which gives 0x4B.
    EXPECT_EQ(reads[4], (Bytes{1, 3, 3, 1, 0x4B, 4}));
}

// An absolute position message carries H and V together, so a put of one has to fill in the other
// from the cache. With 0x1234 and 0x5678 stored, H set to 0 sends 0x8000 and 0x5678. Zero is the
// middle of the range, 0x8000, and reads back as 0.00.
TEST_F(SwrWipeOwn, PositionsKeepTheOtherHalf)
{
    notice({1, 3, 7, 1, 0xAB, 0x21, 0x12, 0x34, 0x56, 0x78});
    process_client_command("put M/E-1@Wipe@Main Modify@Position@H Position#0", 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 7, 1, 0xAB, 0x21, 0x80, 0x00, 0x56, 0x78}}));
    // The second round uses a key's wipe and changes V, so the kept half is now the first one.
    notice({1, 3, 7, 2, 0xB3, 0x8E, 0x12, 0x34, 0x56, 0x78});
    process_client_command("put M/E-2@Key1@Transition@Wipe Adjust@Position@V Position#0", 0);
    EXPECT_EQ(queued(), (std::vector<Bytes>{{1, 3, 7, 2, 0xB3, 0x8E, 0x12, 0x34, 0x80, 0x00}}));
    EXPECT_EQ(echoed_line("M/E-2@Key1@Transition@Wipe Adjust@Position@H Position",
                          {1, 3, 7, 2, 0xB3, 0x8E, 0x80, 0x00, 0x56, 0x78}, 0),
              "M/E-2@Key1@Transition@Wipe Adjust@Position@H Position#0.00\r\n");
}

TEST_F(SwrWipeOwn, ReadsBack)
{
    struct {
        const char* path;
        std::vector<Bytes> echoes;
        const char* text;
    } cases[] = {
        {"M/E-1@Key2@Transition@OFF Transition Type@Mix@Transition Rate", {{1, 3, 6, 1, 0x98, 2, 1, 0x00, 0x30}}, "30"},
        {"M/E-1@Wipe@Main Pattern@Pattern", {{1, 3, 5, 1, 0x9B, 0, 0x12, 0x34}}, "1234"},
        {"M/E-1@Misc@Transition@Next Transition", {{1, 3, 3, 1, 0x90, 0x05}}, "BKGD, Key2, "},
        {"M/E-1@Misc@Transition@Next Transition", {{1, 3, 3, 1, 0x90, 0x3F}}, "BKGD, Key1, Key2, Key3, Key4, KeyPriority, "},
        {"M/E-1@Wipe@Edge/Direction@Edge", {{1, 3, 4, 1, 0x9B, 25, 1}, {1, 3, 4, 1, 0x9B, 26, 1}}, "Soft Border"},
        {"M/E-1@Wipe@Edge/Direction@Edge", {{1, 3, 4, 1, 0x9B, 25, 0}, {1, 3, 4, 1, 0x9B, 26, 1}}, "Soft"},
        {"M/E-1@Wipe@Edge/Direction@Edge", {{1, 3, 4, 1, 0x9B, 25, 0}, {1, 3, 4, 1, 0x9B, 26, 0}}, "null"},
        {"M/E-1@Wipe@Edge/Direction@Edge", {{1, 3, 4, 1, 0x9B, 25, 1}, {1, 3, 4, 1, 0x9B, 26, 0}}, "Border"},
        {"M/E-1@Wipe@Main Modify@Pairing", {{1, 3, 4, 1, 0x9B, 38, 1}, {1, 3, 4, 1, 0x9B, 59, 0}}, "H"},
        {"M/E-1@Wipe@Main Modify@Pairing", {{1, 3, 4, 1, 0x9B, 38, 1}, {1, 3, 4, 1, 0x9B, 59, 1}}, "V"},
        {"M/E-1@Wipe@Edge/Direction@Direction", {{1, 3, 4, 1, 0x9B, 4, 5}}, "Reverse"},
        {"M/E-1@Key1@Transition@Wipe Adjust@Normal/Reverse", {{1, 3, 4, 1, 0xB3, 4, 3}}, "true"},
        {"M/E-1@Wipe@Edge/Direction@Direction@Normal", {{1, 3, 4, 1, 0x9B, 4, 2}}, "true"},
        {"M/E-1@Misc@Transition@Transition Type@Mix", {{1, 3, 5, 1, 0x91, 0, 0, 4}}, "false"},
        {"M/E-1@Misc@Transition@Transition Type", {{1, 3, 5, 1, 0x91, 0, 0, 2}}, "Mix"},
        {"PGM/PST@Misc@Transition@Transition Type", {{1, 3, 5, 0, 0x91, 0, 0, 4}}, "Wipe"},
        {"Engineering Setup@Switcher@Transition@Preset Color Mix@Non Drop Key@M/E-2@KEY3",
         {{1, 3, 5, 0x20, 0x92, 7, 2, 4}}, "true"},
    };
    // Several rows use the same path with other bytes, so each row subscribes, checks and
    // unsubscribes on its own. Next Transition is a bit set: 0x05 is bits 0 and 2, BKGD and Key2,
    // and the text keeps its trailing comma and space. Direction 5 is Reverse (4) with the
    // Normal/Reverse bit (1) also set.
    for (auto& c : cases) {
        EXPECT_EQ(process_client_command(("add " + std::string(c.path)).c_str(), 0), 0) << c.path;
        queued();
        // Discards a line the first pass may produce from bytes an earlier row left in the cache.
        pass_line();
        // All notices are stored before the single pass, so a pair such as items 25 and 26 is
        // judged as a whole and not halfway through.
        for (const Bytes& e : c.echoes) notice(e);
        EXPECT_EQ(pass_line(), std::string(c.path) + "#" + c.text + "\r\n") << c.path;
        // Without this the subscription would answer the notices of later rows, and pass_line()
        // could return its line instead of theirs.
        process_client_command(("remove " + std::string(c.path)).c_str(), 0);
        queued();
    }
}

// The same Wipe path is judged three times while the set-up changes around it. Next transition
// 0x08 is bit 3, key 3, which selects local transition 3 once the bank is multi program.
TEST_F(SwrWipeOwn, Phase2WeighsTheLocalTransitionsOfAMultiProgramBank)
{
    const std::string path = "M/E-1@Misc@Transition@Transition Type@Wipe";
    EXPECT_EQ(subscribed(path), "");
    // Standard bank: only the common type decides.
    notice({1, 3, 5, 1, 0x91, 0, 0, 2});     // common Mix
    notice({1, 3, 5, 1, 0x91, 3, 0, 4});     // local 3 ON Wipe
    notice({1, 3, 3, 1, 0x90, 0x08});        // next transition: key 3
    EXPECT_EQ(pass_line(), path + "#false\r\n");
    // Multi program, independent transitions off: local transition 3 decides.
    notice({1, 3, 5, 0x20, 0x92, 0x0A, 1, 1});
    notice({1, 3, 5, 0x20, 0x92, 4, 1, 0});
    // These are the bytes already stored above; the answer turns to true only because the bank's
    // set-up has changed.
    notice({1, 3, 5, 1, 0x91, 3, 0, 4});
    EXPECT_EQ(pass_line(), path + "#true\r\n");
    // Independent transitions on and key 3 going off: its OFF type (Mix) decides.
    notice({1, 3, 5, 0x20, 0x92, 4, 1, 1});
    notice({1, 3, 5, 1, 0x9E, 0, 3, 1});
    notice({1, 3, 5, 1, 0x91, 3, 1, 2});
    EXPECT_EQ(pass_line(), path + "#false\r\n");
    // With no new notice a second pass stays silent.
    EXPECT_EQ(pass_line(), "");
}

TEST_F(SwrWipeOwn, Phase2BlockWithFewerReadsUsesThoseItHas)
{
    // The bank is standard when subscribing (one common read) and multi program afterwards.
    const std::string path = "M/E-2@Misc@Transition@Transition Type@Mix";
    EXPECT_EQ(subscribed(path), "");
    // The bank changes its kind after the subscription, so the subscribed block holds fewer reads
    // than a multi-program bank would use.
    notice({1, 3, 5, 0x20, 0x92, 0x0A, 2, 4});
    notice({1, 3, 5, 2, 0x91, 0, 0, 2});
    // Next transition 0x01 is the background alone, so no key is involved and the common Mix
    // decides.
    notice({1, 3, 3, 2, 0x90, 0x01});
    EXPECT_EQ(pass_line(), path + "#true\r\n");
}

// Each decimal digit takes four bits, so "120" becomes 0x0120 and 9999 is the largest number that
// fits. The whole text has to be digits: a sign, a letter, a leading space or an empty text is
// refused. bcd_value() goes back from 0x1234 to 1234.
TEST(SwrBcd, NumbersOutsideFourDigitsAreRefused)
{
    uint16_t b = 0;
    EXPECT_EQ(swrhd::bcd_from_text("120", &b), 0);
    EXPECT_EQ(b, 0x0120);
    EXPECT_EQ(swrhd::bcd_from_text("9999", &b), 0);
    EXPECT_EQ(b, 0x9999);
    for (const char* bad : {"10000", "-5", "12a", "", " 1"}) EXPECT_EQ(swrhd::bcd_from_text(bad, &b), -1) << bad;
    EXPECT_EQ(swrhd::bcd_value(0x1234), 1234);
}

}  // namespace
