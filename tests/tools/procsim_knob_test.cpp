// procsim's panel knobs, with the test playing the daemon on free ports: a knob assignment binds
// the knob to its items, a turn writes the detents as a relative step to each of them (echoed by
// its host), and an assignment without messages binds it to nothing.
#include "procsim_fixture.h"

namespace {
using psfix::Bytes;
using psfix::ProcsimForms;
using ProcsimKnob = ProcsimForms;

// The daemon's knob assignment of knob with the messages (each from its host byte).
Bytes assignment(int knob, const std::vector<Bytes>& msgs)
{
    Bytes a = {0, 4, 0, 0, 0, 4, (uint8_t)knob};
    for (const Bytes& m : msgs)
        for (uint8_t b : m)
            a.push_back(b);
    a[2] = (uint8_t)((a.size() - 4) >> 8);
    a[3] = (uint8_t)(a.size() - 4);
    return a;
}
}  // namespace

TEST_F(ProcsimKnob, ATurnWritesTheBoundItemsAndAReleasedKnobWritesNothing)
{
    const Bytes width = {1, 3, 3, 1, 0xE2, 0x92};                  // a switcher item
    const Bytes report = {0, 4, 0, 5, 0, 0x0B, 0x80, 0x01, 0};     // the knob's own detent item
    send_item(panel_, assignment(0, {width, report}));
    EXPECT_EQ(next_item(panel_, 300), Bytes{});  // taken, not echoed
    ASSERT_EQ(control("knob 0 -5"), "ok 2");
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 1, 0xE2, 0x92, 0xFF, 0xFB}));
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 7, 0, 0x0B, 0x80, 0x01, 0, 0xFF, 0xFB}));
    // The write is stored as any write: a read of the item answers it.
    send_item(proc_, {1, 3, 3, 1, 0x62, 0x92});
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 1, 0x62, 0x92, 0xFF, 0xFB}));

    // A new assignment replaces the old one; other knobs are not bound.
    send_item(panel_, assignment(0, {width}));
    EXPECT_EQ(control("knob 1 3"), "ok 0");
    ASSERT_EQ(control("knob 0 3"), "ok 1");
    EXPECT_EQ(next_item(proc_), (Bytes{1, 3, 5, 1, 0xE2, 0x92, 0, 3}));

    // Bound to nothing: a turn writes nothing anywhere.
    send_item(panel_, assignment(0, {}));
    EXPECT_EQ(control("knob 0 3"), "ok 0");
    EXPECT_EQ(next_item(proc_, 300), Bytes{});
    EXPECT_EQ(next_item(panel_, 100), Bytes{});

    for (const char* bad : {"knob", "knob 0", "knob 6 1", "knob -1 1", "knob 0 40000", "knob 0 x",
                            "knob 0 1 2", "knob 0 1.5"})
        EXPECT_EQ(control(bad).rfind("error ", 0), 0u) << bad;
}

// The panel's menu knob item reports a turn and keeps no value: a page that reads it again
// (its knob column built anew) finds no detents and does not take the turn twice.
TEST_F(ProcsimKnob, TheMenuKnobItemReadsNoDetentsAfterATurn)
{
    const Bytes report = {0, 4, 0, 5, 0, 0x0B, 0x80, 0x01, 2};
    send_item(panel_, assignment(2, {report}));
    ASSERT_EQ(control("knob 2 10"), "ok 1");
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 7, 0, 0x0B, 0x80, 0x01, 2, 0, 10}));
    send_item(panel_, {0, 4, 0, 5, 0, 0x0B, 0x00, 0x01, 2});
    EXPECT_EQ(next_item(panel_), (Bytes{0, 4, 0, 7, 0, 0x0B, 0x00, 0x01, 2, 0, 0}));
}

// An effects unit's 16-bit item goes to the knob in its step form (cmd1 one above the item's):
// each turn adds to what the unit holds and comes back as the item's absolute write.
TEST_F(ProcsimKnob, ATurnStepsAnEffectsUnitItem)
{
    send_item(proc_, {3, 8, 6, 0x01, 0xD0, 0x00, 0x01, 0x00, 0x20});
    ASSERT_EQ(next_item(proc_), (Bytes{3, 8, 6, 0x01, 0xD0, 0x00, 0x01, 0x00, 0x20}));
    send_item(panel_, assignment(0, {{3, 8, 4, 0x01, 0xD1, 0x00, 0x01}}));
    ASSERT_EQ(control("knob 0 1"), "ok 1");
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 6, 0x01, 0xD0, 0x00, 0x01, 0x00, 0x21}));
    ASSERT_EQ(control("knob 0 -2"), "ok 1");
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 6, 0x01, 0xD0, 0x00, 0x01, 0x00, 0x1F}));
    send_item(proc_, {3, 8, 4, 0x01, 0x50, 0x00, 0x01});
    EXPECT_EQ(next_item(proc_), (Bytes{3, 8, 6, 0x01, 0x50, 0x00, 0x01, 0x00, 0x1F}));
}
