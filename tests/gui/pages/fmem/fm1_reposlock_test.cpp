// Frame Memory / Reposition / Lock of the first generation: in pair mode the pair's first
// output carries the reposition mode and the lock, the position knobs follow the selected
// output, and the edit enable of the driving processor conditions the mode buttons.
#include <gtest/gtest.h>

#include <string>

#include "gui/pages/fmem/fm1_fixture.h"
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "support/buttons.h"

namespace {

std::string path(int id, int slot = 0) { return FindButton(id) ? FindButton(id)->slot[slot].path : "?"; }

class Fm1ReposLock : public fm1fix::Fm1PageTest {
protected:
    // Pair mode, FM5&6, PROC2 chosen.
    void choose(bool pairMode)
    {
        tally("Frame Mem@Recall@Recall Thumbnail@Pair", pairMode ? "true" : "false");
        tally("Frame Mem@Recall@Recall Thumbnail@Select", "FM5&6");
        touch(150, 84 + 88 + 20);
        h_.pass(20);
        ASSERT_EQ(FM_GetSelect(), 5);
    }
};

TEST_F(Fm1ReposLock, PairModeBindsThePairsFirstOutputAndTheKnobsTheSelectedOne)
{
    show(0x21320000);
    choose(true);
    EXPECT_EQ(path(33), "Frame Mem@Reposition/Lock@Lock@Lock@FM5");
    show(0x21310000);
    EXPECT_EQ(path(33), "Frame Mem@Reposition/Lock@Reposition@Reposition@FM5");
    EXPECT_EQ(path(33, 1), "Frame Mem@Edit@Composite@Edit Enable@PROC1");
    EXPECT_EQ(path(35), "Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM5");
    touch(154, 392);  // Normal takes the knob column
    h_.pass(20);
    ASSERT_EQ(BT_GetKnobAssign(), 33);
    EXPECT_STREQ(Knob[0].path, "Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM6");
    EXPECT_STREQ(Knob[1].path, "Frame Mem@Reposition/Lock@Reposition@Reposition@Position V@FM6");
    tally("Frame Mem@Recall@Recall Thumbnail@Pair", "false");
    EXPECT_EQ(path(33), "Frame Mem@Reposition/Lock@Reposition@Reposition@FM6");
    EXPECT_EQ(path(33, 1), "Frame Mem@Edit@Composite@Edit Enable@PROC2");
}

}  // namespace
