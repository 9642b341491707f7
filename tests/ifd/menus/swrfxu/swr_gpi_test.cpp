// The switcher's GPI rows through the parser: the bytes each put and read sends, the rule
// tables that refuse a put before anything is sent, the test fire that only a write fires, and
// the value a subscriber gets back after the switcher's notice.
#include "menus/swrfxu/swr_gpi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ifd/menus/swr/swr_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Common prefix of the GPI and FC rows; what follows it picks the table, the number and, for some
// rows, a second number.
const std::string kDi = "Engineering Setup@Switcher@Device Interface@";

// Adds one helper to the switcher queue fixture, so that most tests here are tables of a client
// line and the messages it must queue for the switcher.
class SwrGpiRows : public SwrQueueTest {
protected:
    void expectLines(const std::vector<std::pair<std::string, std::vector<Bytes>>>& cases)
    {
        for (const auto& c : cases) {
            process_client_command(c.first.c_str(), 0);
            EXPECT_EQ(queued(), c.second) << c.first;
            // Answers queued for client 0 are dropped after each line, so they do not pile up over
            // a long table.
            remove_all_client_sendqueue(0);
        }
    }
};

TEST_F(SwrGpiRows, TriggerTypesWriteCodeWidthAndTiming)
{
    // The third byte counts the bytes after it. A put carries 0x97 where a read carries 0x17, and
    // the next byte picks the table: 0 for input triggers, 2 for output triggers. The GPI number
    // goes out as a bit, so 3 becomes 0x04 and 8 becomes 0x80.
    const std::string in = kDi + "GPI Input@Trigger Type@", out = kDi + "GPI Output@Trigger Type@";
    // Width and timing are read as hex, with or without 0x: 3C is the largest width taken and 2
    // the largest timing. Toggle needs width 0, Tally needs both 0, and leaving both out counts as
    // 0. The width 123 is refused and not cut down to 0x23, which would have been in range.
    expectLines({
        {"put " + in + "3#Level", {{1, 3, 5, 0x20, 0x97, 0x00, 0x04, 4}}},
        {"put " + in + "8#No Operation", {{1, 3, 5, 0x20, 0x97, 0x00, 0x80, 0}}},
        {"put " + in + "1#Toggle", {}},
        {"put " + in + "1#", {}},
        {"get " + in + "3", {{1, 3, 4, 0x20, 0x17, 0x00, 0x04}}},
        {"put " + out + "1#Positive Pulse,3C,2", {{1, 3, 7, 0x20, 0x97, 0x02, 0x01, 1, 0x3C, 2}}},
        {"put " + out + "1#Positive Pulse,3D,2", {}},
        {"put " + out + "4#Negative Pulse,0x0C,0x01", {{1, 3, 7, 0x20, 0x97, 0x02, 0x08, 2, 0x0C, 1}}},
        {"put " + out + "2#Toggle,0,2", {{1, 3, 7, 0x20, 0x97, 0x02, 0x02, 3, 0, 2}}},
        {"put " + out + "2#Toggle,1,2", {}},
        {"put " + out + "2#Toggle,0,3", {}},
        {"put " + out + "5#Tally,0,0", {{1, 3, 7, 0x20, 0x97, 0x02, 0x10, 4, 0, 0}}},
        {"put " + out + "5#Tally", {{1, 3, 7, 0x20, 0x97, 0x02, 0x10, 4, 0, 0}}},
        {"put " + out + "5#Tally,0,1", {}},
        {"put " + out + "5#No Operation,1", {}},
        {"put " + out + "1#Positive Pulse,3C,2,0", {}},
        {"put " + out + "1#Positive Pulse,G1,2", {}},
        {"put " + out + "1#Positive Pulse,123,2", {}},
        {"put " + out + "1#Pulse,1,2", {}},
        {"put " + out + "1#,1,2", {}},
        {"read " + out + "6", {{1, 3, 4, 0x20, 0x17, 0x02, 0x20}}},
    });
}

TEST_F(SwrGpiRows, ActionsPassTheirRuleTablesBeforeAnythingIsSent)
{
    // In action rows the GPI number is again a bit, but the second number goes out as it is: 2@4
    // gives 0x02, 0x04. The tables are 1 for inputs and 3 for outputs.
    const std::string in = kDi + "GPI Input@Action Type@", out = kDi + "GPI Output@Action Type@";
    // These values are decimal, and arguments left out are sent as 0. The value 259 is refused
    // before it is narrowed to a byte, where it would become a legal 3. Both numbers in the path
    // stop at 8.
    expectLines({
        {"put " + in + "2@4#13,4,0,7", {{1, 3, 9, 0x20, 0x97, 0x01, 0x02, 0x04, 13, 4, 0, 7}}},
        {"put " + in + "1@1#5,1,3,99", {{1, 3, 9, 0x20, 0x97, 0x01, 0x01, 0x01, 5, 1, 3, 99}}},
        {"put " + in + "1@1#5 1 3 99", {{1, 3, 9, 0x20, 0x97, 0x01, 0x01, 0x01, 5, 1, 3, 99}}},
        {"put " + in + "8@8#0", {{1, 3, 9, 0x20, 0x97, 0x01, 0x80, 0x08, 0, 0, 0, 0}}},
        {"put " + in + "1@1#5,1,3,0", {}},
        {"put " + in + "1@1#5,1,3,99,0", {}},
        {"put " + in + "1@1#5,1,259,99", {}},
        {"put " + in + "1@1#5,1,-3,99", {}},
        {"put " + in + "1@1#five", {}},
        {"put " + out + "3@2#14,1,0,5", {{1, 3, 9, 0x20, 0x97, 0x03, 0x04, 0x02, 14, 1, 0, 5}}},
        {"put " + out + "3@2#14,0,0,5", {}},
        {"get " + in + "2@4", {{1, 3, 5, 0x20, 0x17, 0x01, 0x02, 0x04}}},
        {"put " + in + "9@1#0", {}},
        {"put " + in + "1@9#0", {}},
    });
}

TEST_F(SwrGpiRows, RuleTablesNameTheFieldThatFailed)
{
    // Kind 1 is an input action and kind 3 an output action, the same numbers as in the message.
    // The two kinds have separate tables: action 13 is taken for an input and illegal for an
    // output, while action 8 is the reverse. The texts are compared exactly, double full stops
    // included.
    const struct {
        int kind;
        unsigned a, b, c, d;
        const char* refusal;  // null: taken
    } cases[] = {
        {1, 5, 1, 3, 99, nullptr},
        {1, 5, 1, 3, 0, "Illegal Reg No.(Input Action)"},
        {1, 5, 4, 3, 9, "Illegal Me No..(Input Action)"},
        {1, 5, 1, 4, 9, "Illegal Key No.(Input Action)"},
        {1, 28, 0, 4, 0, nullptr},
        {1, 28, 0, 3, 0, "arg2 must be 0.(Input Action)"},
        {1, 0, 0, 1, 0, "arg2 must be 0.(Input Action)"},
        {1, 0, 0, 0, 1, "arg3 must be 0.(Input Action)"},
        {1, 1, 7, 0, 0, nullptr},
        {1, 13, 0, 0, 7, "Illegal Region.(Input Action)"},
        {1, 13, 0, 4, 7, nullptr},
        {1, 16, 4, 0, 7, "Register No. must be 0.(Input Action)"},
        {1, 21, 13, 13, 0, nullptr},
        {1, 21, 14, 0, 0, "Illegal vfmt_c.(Input Action)"},
        {1, 21, 0, 14, 0, "Illegal vfmt_o.(Input Action)"},
        {1, 22, 1, 0, 0, nullptr},
        {1, 24, 2, 0, 0, "Illegal level value..(Input Action)"},
        {1, 29, 8, 0, 0, "Illegal FM.(Input Action)"},
        {1, 33, 2, 0, 0, "Illegal FM Ch.(Input Action)"},
        {1, 6, 1, 0, 0, "Illegal Me No..(Input Action)"},
        {1, 8, 0, 0, 0, "Illegal action.(Input Action)"},
        {3, 14, 0, 0, 5, "Illegal Region1.(Output Action)"},
        {3, 16, 1, 0, 1, "Register No. must be 0.(Output Action)"},
        {3, 8, 3, 3, 0, nullptr},
        {3, 1, 4, 0, 0, "Illegal Me No..(Output Action)"},
        {3, 19, 0, 0, 0, nullptr},
        {3, 13, 1, 1, 1, "Illegal action.(Output Action)"},
    };
    for (const auto& c : cases) {
        const char* got = swr_gpi_action_refusal(c.kind, c.a, c.b, c.c, c.d);
        // A null result means the action is taken. It is shown as "-" because a std::string must
        // not be built from a null pointer.
        EXPECT_EQ(std::string(got ? got : "-"), std::string(c.refusal ? c.refusal : "-"))
            << c.kind << ": " << c.a << "," << c.b << "," << c.c << "," << c.d;
    }
    // Triggers 1 and 2 are the pulses, with a width up to 0x3C; 3 is Toggle and may have a timing
    // but no width; 0 and 4 may have neither.
    const struct {
        unsigned trigger, width, timing;
        const char* refusal;
    } pulses[] = {
        {1, 0x3C, 2, nullptr},
        {1, 0x3D, 2, "Illegal Palse Width."},
        {2, 1, 3, "Illegal Palse Timing."},
        {3, 0, 2, nullptr},
        {3, 1, 2, "PULSE_WIDTH is not 0."},
        {4, 0, 0, nullptr},
        {4, 0, 1, "PULSE_TIMING is not 0."},
        {0, 1, 0, "PULSE_WIDTH is not 0."},
    };
    for (const auto& p : pulses) {
        const char* got = swr_gpi_outtrigger_refusal(p.trigger, p.width, p.timing);
        EXPECT_EQ(std::string(got ? got : "-"), std::string(p.refusal ? p.refusal : "-")) << p.trigger;
    }
}

TEST_F(SwrGpiRows, FcFormatAssignTakesFormatsUpToEleven)
{
    const std::string fc = kDi + "FC Format Assign@";
    // FC2@3@5 goes out as 0x04, 0x05, 0x01: the middle number as a bit, the last one as it is, and
    // the FC number counted from 0. Both formats are needed, separated by a comma or a space, and
    // each may be 0 to 11.
    expectLines({
        {"put " + fc + "FC2@3@5#11,11", {{1, 3, 8, 0x20, 0x97, 0x04, 0x04, 0x05, 0x01, 11, 11}}},
        {"put " + fc + "FC1@1@1#0 7", {{1, 3, 8, 0x20, 0x97, 0x04, 0x01, 0x01, 0x00, 0, 7}}},
        {"put " + fc + "FC1@1@1#12,0", {}},
        {"put " + fc + "FC1@1@1#0,12", {}},
        {"put " + fc + "FC1@1@1#1,2,3", {}},
        {"get " + fc + "FC1@8@2", {{1, 3, 6, 0x20, 0x17, 0x04, 0x80, 0x02, 0x00}}},
    });
}

// Firing acts on a real output, so subscribing to the row or reading it must send nothing. A put
// or set fires whatever its value, even an empty one, and the output goes out as a plain number
// and not as a bit.
TEST_F(SwrGpiRows, OnlyAWriteFiresAnOutput)
{
    const std::string fire = kDi + "GPI Output@Test Fire@";
    expectLines({
        {"add " + fire + "5", {}},
        {"get " + fire + "5", {}},
        {"read " + fire + "5", {}},
        {"assign " + fire + "5", {}},
        {"put " + fire + "5#true", {{1, 3, 3, 0x23, 0x80, 5}}},
        {"set " + fire + "1#", {{1, 3, 3, 0x23, 0x80, 1}}},
    });
}

TEST_F(SwrGpiRows, NoticesShowAsTheRowsValue)
{
    // A notice has the same layout as the put for that row, so this is the way back from bytes to
    // text. Width and timing come out as two hex digits with 0x, a form the put accepts too, while
    // action arguments and formats come out in decimal.
    const struct {
        std::string path;
        Bytes notice;
        std::string line;
    } cases[] = {
        {kDi + "GPI Output@Trigger Type@2", {1, 3, 7, 0x20, 0x97, 0x02, 0x02, 1, 0x0A, 1},
         "Positive Pulse,0x0A,0x01"},
        {kDi + "GPI Input@Trigger Type@4", {1, 3, 5, 0x20, 0x97, 0x00, 0x08, 3}, "Any Edge"},
        {kDi + "GPI Input@Action Type@3@8", {1, 3, 9, 0x20, 0x97, 0x01, 0x04, 0x08, 5, 1, 3, 99}, "5,1,3,99"},
        {kDi + "GPI Output@Action Type@1@2", {1, 3, 9, 0x20, 0x97, 0x03, 0x01, 0x02, 14, 1, 0, 5}, "14,1,0,5"},
        {kDi + "FC Format Assign@FC2@2@1", {1, 3, 8, 0x20, 0x97, 0x04, 0x02, 0x01, 0x01, 11, 3}, "11,3"},
    };
    // Each case subscribes as a new client, so a line meant for an earlier row cannot be taken for
    // this one's.
    int cid = 1;
    for (const auto& c : cases) {
        EXPECT_EQ(echoed_line(c.path, c.notice, cid), c.path + "#" + c.line + "\r\n") << c.path;
        ++cid;
    }
}

}  // namespace
