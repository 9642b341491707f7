// The frame-memory animation list: which stills of a folder form one animation, their frame
// numbers, stepping and jumping through the frames, and the selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/widgets/fm2_fixture.h"
#include "widgets/fm2_anim.h"

using namespace fm2fix;

namespace {

class Fm2Anim : public ::testing::Test {
protected:
    void SetUp() override
    {
        FM2_ResetState();
        model_.reset(64);
    }
    void TearDown() override
    {
        FM2_AnimationDestoryData();
        model_.clear();
        FM2_ResetState();
    }
    // The lines as "frame,frame,...|..." (frame numbers of each line).
    static std::string lines()
    {
        std::string s;
        for (int i = 0; i < Ani_max; ++i) {
            if (i)
                s += "|";
            for (int f = 0; f < Ani[i].frames; ++f)
                s += (f ? "," : "") + std::to_string(Ani[i].frame[f].frame);
        }
        return s;
    }
    Model model_;
};

TEST_F(Fm2Anim, StillsGroupByTheirFirstFiveCharactersAndNumberTheirFrames)
{
    struct Case {
        std::vector<const char*> names;  // in the model's (name) order
        const char* want;
    } cases[] = {
        {{"abcde001", "abcde002", "abcde010"}, "1,2,10"},
        {{"abcde", "abcde1"}, "0|1"},           // lengths differ, one of five characters: two
        {{"abcde001", "abcde01"}, "1,1"},       // one animation
        {{"xyz1", "xyz2"}, "0|0"},              // shorter than five: numbered 0
        {{"abcdexa", "abcdexb"}, "0,1"},        // no digits after the fifth character
        {{"abcde1500", "abcde2"}, "0,2"},       // beyond 999 as the first frame: 0
        {{"abcde001", "abcde1500"}, "1,2"},     // beyond 999 later: the previous + 1
        {{"abcde001", "abcde000"}, "1,2"},      // 0 after the first: the previous + 1
        {{"frame01"}, "1"},                     // one frame
    };
    for (const Case& c : cases) {
        model_.reset(64);
        for (const char* n : c.names)
            model_.still(n);
        FM2_AnimationSetData(0);
        EXPECT_EQ(lines(), c.want) << c.names[0] << " ...";
    }
}

TEST_F(Fm2Anim, OnlyTheFolderAsked)
{
    model_.still("abcde001", 0);
    model_.still("abcde002", 1);
    model_.still("abcde003", 0);
    FM2_AnimationSetData(0);
    EXPECT_EQ(lines(), "1,3");
    FM2_AnimationSetData(5);
    EXPECT_EQ(Ani_max, 0);
    EXPECT_EQ(FM2_AnimationViewSel("1"), -1) << "without lines";
    EXPECT_EQ(FM2_AnimationViewInput(1), -1);
    EXPECT_EQ(FM2_GetAniSelect(), -1);
}

TEST_F(Fm2Anim, StepsAndJumpsMoveTheCurrentFrameWithinTheLine)
{
    model_.still("abcde001");
    model_.still("abcde002");
    model_.still("abcde010");
    ASSERT_EQ(FM2_AnimationSetData(0), 0);
    EXPECT_EQ(FM2_GetAniMax(0), 3);
    EXPECT_EQ(FM2_AnimationViewSel("-1"), -1) << "the first frame";
    EXPECT_EQ(Ani[0].current, 0);
    EXPECT_EQ(FM2_AnimationViewSel("1"), 0);
    EXPECT_EQ(FM2_AnimationViewSel("0"), 0);
    EXPECT_EQ(Ani[0].current, 2);
    EXPECT_EQ(FM2_AnimationViewSel("1"), -1) << "the last frame";
    EXPECT_EQ(FM2_AnimationViewInput(2), 0);
    EXPECT_EQ(Ani[0].current, 1);
    EXPECT_EQ(FM2_AnimationViewInput(3), 0);
    EXPECT_EQ(Ani[0].current, 2) << "the first frame numbered at least 3 is 10";
    EXPECT_EQ(FM2_AnimationViewInput(11), 0);
    EXPECT_EQ(Ani[0].current, 2) << "none that high: unchanged";
}

TEST_F(Fm2Anim, TheFirstLineIsSelectedAndTheSelectionCanBeSetAndCleared)
{
    model_.still("abcde001");
    model_.still("zzzzz001", 0, false, true);  // a sub picture only
    ASSERT_EQ(FM2_AnimationSetData(0), 0);
    EXPECT_EQ(FM2_GetAniSelect(), 0);
    EXPECT_EQ(Ani[0].main_selected, 1);
    EXPECT_EQ(Ani[0].sub_selected, 0);
    EXPECT_EQ(FM2_SetAniSelect(0, 0, 0), 0);
    EXPECT_EQ(FM2_GetAniSelect(), -1);
    EXPECT_EQ(FM2_SetAniSelect(1, 1, 1), 0);
    EXPECT_EQ(FM2_GetAniSelect(), 1);
    EXPECT_EQ(FM2_SetAniSelect(2, 0, 1), -1);
    EXPECT_EQ(FM2_SetAniSelect(-1, 0, 1), -1);
    // A line whose still has no main picture is selected on its sub side.
    Ani_lineID = 1;
    FM2_SetAniSelect(1, 2, 0);
    EXPECT_EQ(ani_set(0, 0), 0);
    EXPECT_EQ(Ani[1].sub_selected, 1);
    EXPECT_EQ(Ani[1].main_selected, 0);
}

}  // namespace
