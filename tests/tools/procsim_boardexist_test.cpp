// procsim's board-exist words, with the test playing the daemon: a switcher's stored and
// scanned masks and a unit's detected boards answer their reads before anything was written;
// a written mask is echoed, answers the next read and leaves the scan as it was.
#include "procsim_fixture.h"

namespace {
using psfix::Bytes;
using psfix::ProcsimForms;

using ProcsimBoardExist = ProcsimForms;

TEST_F(ProcsimBoardExist, ReadsAnswerTheChassisAndAWrittenMaskStays)
{
    const struct {
        Bytes read, answer;
    } defaults[] = {
        {{1, 3, 4, 0x20, 0x1B, 0x0A, 0}, {1, 3, 8, 0x20, 0x1B, 0x0A, 0, 0x00, 0x01, 0xFD, 0xAD}},
        {{2, 3, 4, 0x20, 0x1B, 0x0A, 1}, {2, 3, 8, 0x20, 0x1B, 0x0A, 1, 0x00, 0x01, 0xDD, 0x2D}},
        {{3, 8, 4, 0x01, 0x70, 0x00, 0x36}, {3, 8, 6, 0x01, 0x70, 0x00, 0x36, 0x00, 0x3F}},
    };
    for (const auto& c : defaults) {
        send_item(proc_, c.read);
        EXPECT_EQ(next_item(proc_), c.answer);
    }
    const Bytes write = {1, 3, 8, 0x20, 0x9B, 0x0A, 0, 0x00, 0x01, 0xFD, 0xAC};
    send_item(proc_, write);
    EXPECT_EQ(next_item(proc_), write);
    send_item(proc_, {1, 3, 4, 0x20, 0x1B, 0x0A, 0});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 8, 0x20, 0x1B, 0x0A, 0, 0x00, 0x01, 0xFD, 0xAC}));
    send_item(proc_, {1, 3, 4, 0x20, 0x1B, 0x0A, 1});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 8, 0x20, 0x1B, 0x0A, 1, 0x00, 0x01, 0xDD, 0x2D}));
}

TEST_F(ProcsimBoardExist, OtherIndexesAndHostsAreNotAnswered)
{
    // Index 2 of the switcher word and a unit read on host 7 hold nothing: the next answer is
    // the one of the read after them.
    send_item(proc_, {1, 3, 4, 0x20, 0x1B, 0x0A, 2});
    send_item(proc_, {7, 8, 4, 0x01, 0x70, 0x00, 0x36});
    send_item(proc_, {1, 3, 4, 0x20, 0x1B, 0x0A, 0});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 8, 0x20, 0x1B, 0x0A, 0, 0x00, 0x01, 0xFD, 0xAD}));
}

}  // namespace
