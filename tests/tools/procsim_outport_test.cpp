// procsim's switcher output ports, with the test playing the daemon: a port's read (cmd1 0x33)
// is answered in the form its assignment was written or seeded in, 0xB3 (class 1) or 0xB4 (a
// class byte), write bit set as the switcher reports it; a port written in the other form since
// answers in that one; a port that holds nothing is not answered.
#include "procsim_fixture.h"

namespace {
using psfix::Bytes;
using ProcsimOutPort = psfix::ProcsimForms;

Bytes portRead(uint8_t host, uint8_t port) { return {host, 3, 3, 0x20, 0x33, port}; }

TEST_F(ProcsimOutPort, APortReadIsAnsweredInTheFormItsAssignmentWasWrittenIn)
{
    // Switcher 1's output 3 on P/P Out 1 (class 1, signal 108), output 5 on AUX3 (class 9,
    // signal 2); switcher 2's output 3 on the preset bus (class 8).
    for (const char* seed : {"seed proc 01 03 04 20 B3 02 6C", "seed proc 01 03 05 20 B4 04 09 02",
                             "seed proc 02 03 05 20 B4 02 08 00"})
        ASSERT_EQ(control(seed), "ok") << seed;
    const struct {
        Bytes read, answer;
    } cases[] = {
        {portRead(1, 2), {1, 3, 4, 0x20, 0xB3, 2, 0x6C}},
        {portRead(1, 4), {1, 3, 5, 0x20, 0xB4, 4, 9, 2}},
        {portRead(2, 2), {2, 3, 5, 0x20, 0xB4, 2, 8, 0}},
        {portRead(1, 2), {1, 3, 4, 0x20, 0xB3, 2, 0x6C}},  // and again
    };
    for (const auto& c : cases) {
        send_item(proc_, c.read);
        EXPECT_EQ(next_item(proc_), c.answer);
    }
}

TEST_F(ProcsimOutPort, AWriteInTheOtherFormTakesThePortOver)
{
    ASSERT_EQ(control("seed proc 01 03 04 20 B3 02 6C"), "ok");
    send_item(proc_, portRead(1, 2));
    ASSERT_EQ(next_item(proc_), (Bytes{1, 3, 4, 0x20, 0xB3, 2, 0x6C}));
    const struct {
        Bytes write, answer;
    } writes[] = {
        // To AUX3, then back to class 1 (M/E-1 Out 1, signal 83): each echoed and read back.
        {{1, 3, 5, 0x20, 0xB4, 2, 9, 2}, {1, 3, 5, 0x20, 0xB4, 2, 9, 2}},
        {{1, 3, 4, 0x20, 0xB3, 2, 0x53}, {1, 3, 4, 0x20, 0xB3, 2, 0x53}},
    };
    for (const auto& w : writes) {
        send_item(proc_, w.write);
        EXPECT_EQ(next_item(proc_), w.write);
        send_item(proc_, portRead(1, 2));
        EXPECT_EQ(next_item(proc_), w.answer);
    }
    // A write to the switchers' group host takes the port over on both.
    send_item(proc_, {0x80, 3, 5, 0x20, 0xB4, 2, 7, 0});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x20, 0xB4, 2, 7, 0}));
    EXPECT_EQ(next_item(proc_), (Bytes{2, 3, 5, 0x20, 0xB4, 2, 7, 0}));
    send_item(proc_, portRead(1, 2));
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 0x20, 0xB4, 2, 7, 0}));
}

TEST_F(ProcsimOutPort, APortThatHoldsNothingIsNotAnswered)
{
    ASSERT_EQ(control("seed proc 01 03 04 20 B3 02 6C"), "ok");
    // Port 8 of switcher 1 and port 3 of switcher 2 hold nothing: the next answer is the one
    // of the read after them.
    send_item(proc_, portRead(1, 7));
    send_item(proc_, portRead(2, 2));
    send_item(proc_, portRead(1, 2));
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 4, 0x20, 0xB3, 2, 0x6C}));
}

}  // namespace
