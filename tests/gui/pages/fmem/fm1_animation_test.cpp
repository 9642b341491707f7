// Frame Memory / Animation of the first generation: Record with its processor, output and
// frame count by pair mode and duration, Record Enable against the box mask; Create Key Frame
// with the user regions, its confirmation, its progress and the refusals of the switcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tally.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "gui/page_fixture.h"
#include "gui/pages/effect/effect_windows.h"
#include "gui/pages/fmem/fm1_fixture.h"
#include "pages/fmem/fm1_pages.h"
#include "widgets/bt.h"
#include "support/buttons.h"

using namespace fmfix;

namespace {

constexpr PageId kRecord = 0x21510000, kKeyFrame = 0x21520000;

// The ten-key pad: digits, "." and "-" by their keys, then Enter.
void pad(const char* text)
{
    for (const char* c = text; *c; ++c)
        effwin::press(*c == '.' ? 26 : *c == '-' ? 80 : 16 + (*c - '0'));
    effwin::press(32);
}

class Fm1Animation : public fm1fix::Fm1PageTest {
protected:
    void SetUp() override
    {
        Fm1PageTest::SetUp();
        keep(SYS_StoreFree);
        Fm1Animation_Reset();
    }
    void TearDown() override
    {
        Fm1PageTest::TearDown();
        Fm1Animation_Reset();
    }
    static void pair(bool on) { tally("Frame Mem@Recall@Recall Thumbnail@Pair", on ? "true" : "false"); }
    static void select(const char* p) { tally("Frame Mem@Recall@Recall Thumbnail@Select", p); }
    static std::vector<std::string> sent(const char* marker)
    {
        std::vector<std::string> out;
        for (const std::string& l : takeLines())
            if (l.find(marker) != std::string::npos)
                out.push_back(l);
        return out;
    }
};

TEST_F(Fm1Animation, RecordTakesProcessorFramesAndOutputFromPairModeAndDuration)
{
    SYS_StoreFree = 41;
    const struct {
        bool pair;
        const char* select;
        bool proc2;
        const char* duration;  // typed on the pad, null: none
        std::string want;
    } cases[] = {
        {true, "FM3&4", false, nullptr, "put Frame Mem@Animation@Record@Record@PROC1#0,20,2"},
        {true, "FM3&4", true, nullptr, "put Frame Mem@Animation@Record@Record@PROC1#0,20,2"},
        {false, "FM3&4", true, nullptr, "put Frame Mem@Animation@Record@Record@PROC2#0,41,3"},
        {false, "FM1&2", false, "12.9", "put Frame Mem@Animation@Record@Record@PROC1#0,12,0"},
        {false, "FM1&2", false, "0", "put Frame Mem@Animation@Record@Record@PROC1#0,41,0"},
    };
    for (const auto& c : cases) {
        Fm1Animation_Reset();
        FM_ResetState();
        show(kRecord);
        pair(c.pair);
        select(c.select);
        if (c.proc2)
            touch(150, 84 + 88 + 20);
        h_.pass(20);
        if (c.duration) {
            btn("LOCAL@Animation@Duration");
            ASSERT_EQ(GetWindow(), WIN_NUMINPUT);
            pad(c.duration);
            EXPECT_EQ(GetWindow(), 0);
        }
        takeLines();
        btn("LOCAL@Animation@Record");
        EXPECT_EQ(sent("@Record@"), std::vector<std::string>{c.want}) << (&c - cases);
        btn("LOCAL@Animation@Stop");
        std::string stop = c.want;
        stop.replace(stop.find("@Record@PROC"), 8, "@Stop@");
        EXPECT_EQ(sent("@Stop@"), std::vector<std::string>{stop}) << (&c - cases);
    }
}

TEST_F(Fm1Animation, DurationOutsideTheRoomIsRefusedAndNothingChanges)
{
    SYS_StoreFree = 10;
    show(kRecord);
    for (const char* typed : {"-1", "99999", "11"}) {
        btn("LOCAL@Animation@Duration");
        ASSERT_EQ(GetWindow(), WIN_NUMINPUT);
        pad(typed);
        EXPECT_EQ(GetWindow(), WIN_NUMINPUT) << typed << ": the pad keeps it open";
        CloseWindow();
    }
    takeLines();
    btn("LOCAL@Animation@Record");
    EXPECT_EQ(sent("@Record@"), std::vector<std::string>{"put Frame Mem@Animation@Record@Record@PROC1#0,10,0"})
        << "still undefined: every free register";
}

TEST_F(Fm1Animation, RecordEnableWaitsForTheBoxMaskAndSwitchesItOffFirst)
{
    SYS_StoreFree = 4;
    show(kRecord);
    fmfix::localTallies().clear();
    tally("Frame Mem@Edit@Freeze@Box Mask@PROC1", "true");
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    EXPECT_EQ(FindButton(49)->enable, BTE_DISABLED) << "the box mask blocks the recording";
    takeLines();
    btn("LOCAL@Animation@RecEnable");
    EXPECT_EQ(sent("@Freeze@"), (std::vector<std::string>{"put Frame Mem@Edit@Freeze@Box Mask@PROC1#false",
                                                          "put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true"}));
    tally("Frame Mem@Edit@Freeze@Box Mask@PROC1", "false");
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    EXPECT_EQ(FindButton(49)->enable, BTE_ENABLED);
    EXPECT_EQ(FindButton(50)->enable, BTE_ENABLED);
    btn("LOCAL@Animation@RecEnable");
    EXPECT_EQ(sent("@Freeze@"), std::vector<std::string>{"put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false"});
    // The widget marks the output recording; a Record tally for a third processor is nobody's.
    fm2fix::outTally(1, "Mimg");
    tally("Frame Mem@Animation@Record@Record@PROC3", "0,1,0");
    EXPECT_STREQ(FM_GetOutRecord(0)->state, "Fil");
    tally("Frame Mem@Animation@Record@Record@PROC1", "0,1,0");
    EXPECT_STREQ(FM_GetOutRecord(0)->state, "Rec");
    // No free register: nothing to record into, whatever the freeze says.
    SYS_StoreFree = 0;
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    EXPECT_EQ(FindButton(49)->enable, BTE_DISABLED);
}

class Fm1KeyFrame : public Fm1Animation {
protected:
    void SetUp() override
    {
        Fm1Animation::SetUp();
        model_.reg("Manima001", 0);
        model_.reg("Sanima001", 0);
        model_.reg("Manima002", 0);
        model_.reg("Sanima002", 0);
        model_.reg("Slone", 0);  // a sub-only line
    }
    // Confirms the open question with Yes.
    void yes()
    {
        ASSERT_NE(Pane_GetActiveID(), 0);
        SendMessage(LMSG_PANEQUIT, Pane_GetActiveID(), 1, 0, 0);
    }
};

TEST_F(Fm1KeyFrame, UserRegionsAssignOutputsAndTheConfirmationNamesThem)
{
    show(kKeyFrame);
    tally("Engineering Setup@Switcher@Config@User1-8 Config@User3", "110,113");
    tally("Engineering Setup@Switcher@Config@User1-8 Config@User9", "111");  // no such region
    tally("Engineering Setup@Switcher@Config@User1-8 Config@User2", "109,118,x");  // no outputs
    // FM2 has no region: refused with the output named.
    select("FM1&2");
    touch(150, 84 + 88 + 20);
    h_.pass(20);
    btn("LOCAL@Animation@Create");
    EXPECT_EQ(paneText(), "[Create Key Frame]cannot be executed.\nFM2 is not assigned to a user region.");
    Pane_Quit(Pane_GetActiveID());
    touch(150, 84 + 20);  // FM1
    h_.pass(20);
    SendMessage(LMSG_KNOBVAR, 5, 7, 1, 0);
    SendMessage(LMSG_FMREGSEL, 0, 0, (MsgArg) "Manima001", 0);
    btn("LOCAL@Animation@Create");
    EXPECT_EQ(paneText(), "All Delete then Create Key Frame.\n\n   Region : User3 (FM1)\n   Regiter : 7\n   File       : anima001 -");
    takeLines();
    yes();
    EXPECT_EQ(sent("Create Key Frame@"), std::vector<std::string>{"put Frame Mem@Animation@Create Key Frame@Create@FM1#7,Manima001"});
    // A sub-only line: its sub name, and the "(s)" form.
    SendMessage(LMSG_FMREGSEL, 1, 1, (MsgArg) "Slone", 0);
    btn("LOCAL@Animation@Append");
    EXPECT_EQ(paneText(), "Append Key Frame.\n\n   Region : User3 (FM1)\n   Regiter : 7\n   File       : lone(s) -");
    takeLines();
    yes();
    EXPECT_EQ(sent("Create Key Frame@"), std::vector<std::string>{"put Frame Mem@Animation@Create Key Frame@Append@FM1#7,Slone"});
}

TEST_F(Fm1KeyFrame, ProgressCountsFramesAndErrorsNameTheRightRegion)
{
    show(kKeyFrame);
    pair(true);
    tally("Engineering Setup@Switcher@Config@User1-8 Config@User1", "110");
    tally("Engineering Setup@Switcher@Config@User1-8 Config@User2", "111");
    SendMessage(LMSG_FMREGSEL, 0, 0, (MsgArg) "Manima001", 0);  // 2 frames, doubled in pair mode
    auto clip = [](const char* v) { tally("Frame Mem@Animation@Create Key Frame@Clip Data@FM1", v); };
    clip("0");
    ASSERT_NE(Pane_GetActiveID(), 0);
    EXPECT_EQ(panePercent(), 0);
    for (int want : {25, 50, 75}) {
        clip("1");
        EXPECT_EQ(panePercent(), want);
    }
    clip("177");  // the pair's second output refuses
    EXPECT_EQ(paneText(), "[Create Key Frame] cannot be executed.\nKey Frame Register is being edited. (User2)");
    Pane_Quit(Pane_GetActiveID());
    clip("161");
    EXPECT_EQ(paneText(), "[Create Key Frame] cannot be executed.\nKey Frame Register is being edited. (User1)");
    Pane_Quit(Pane_GetActiveID());
    // Outside pair mode the second range names the one output.
    pair(false);
    clip("184");
    EXPECT_EQ(paneText(), "[Create Key Frame] cannot be executed.\nThere are no empty Key Frame Registers. (User1)");
    Pane_Quit(Pane_GetActiveID());
    // Without a chosen animation the frames count 0: progress stays 0 rather than dividing by it.
    Fm1Animation_Reset();
    clip("0");
    clip("1");
    EXPECT_EQ(panePercent(), 0);
    clip("255");  // the run's end
    EXPECT_EQ(Pane_GetActiveID(), 0);
    clip("junk");  // no number: dropped
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

TEST_F(Fm1Animation, RecordMatchesItsReference)
{
    shot::BoardDepthScreen deep;
    SYS_StoreFree = 30;
    show(kRecord);
    tally("Frame Mem@Edit@Freeze@Freeze Enable@PROC1", "true");
    tally("Frame Mem@Animation@Record@Name@PROC1", "0,Manim001");
    fm2fix::outTally(1, "Freeze");
    h_.pass(5);
    EXPECT_EQ(shot::compareWithReference("gui/pages/fmem/data/fmem1_animation_record.png", 0, 0, 800, 600,
                                         "KW4_FMEM_WRITE_REFERENCE"),
              0);
}

TEST_F(Fm1KeyFrame, TheViewerKnobTakesItsValueOnceAndThePanelKnobSteps)
{
    model_.reset(16);
    for (const char* n : {"Manima001", "Sanima001", "Manima002", "Sanima002", "Manima005", "Sanima005"})
        model_.reg(n, 0);
    show(kKeyFrame);
    ASSERT_EQ(FM_GetAniLines(), 1);
    auto frame = [] { return FM_GetAniLine(0)->frames[FM_GetAniLine(0)->current].number; };
    // The operator's knob: its value, then its own echo, which must not step again.
    SendMessage(LMSG_KNOBVAR, 3, 2, 1, 0);
    tally("LOCAL@Panel@Common@Knob2", "2");
    EXPECT_EQ(frame(), 2);
    // The panel's viewer knob steps by its sign.
    tally("Panel@Common@Knob2", "1");
    EXPECT_EQ(frame(), 5);
    tally("Panel@Common@Knob2", "-3");
    EXPECT_EQ(frame(), 2);
    // Knob 5 picks the register the commands name.
    SendMessage(LMSG_KNOBVAR, 5, 99, 1, 0);
    SendMessage(LMSG_KNOBVAR, 5, 100, 1, 0);  // beyond the range: kept
    tally("Engineering Setup@Switcher@Config@User1-8 Config@User1", "110");
    SendMessage(LMSG_FMREGSEL, 0, 0, (MsgArg) "Manima001", 0);
    btn("LOCAL@Animation@Create");
    EXPECT_NE(paneText().find("Regiter : 99"), std::string::npos) << paneText();
}

}  // namespace
