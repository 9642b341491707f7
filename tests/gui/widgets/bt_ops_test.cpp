// Button operations pages call at run time: captions, groups, states, grey-out and cut-off,
// knob ownership with the owner's knob layers, rebinding and the undecided mark.
#include <gtest/gtest.h>

#include <string>

#include "knob_fixture.h"
#include "widgets/bt_internal.h"
#include "widgets/rows.h"

using namespace wfix;
using namespace kfix;

namespace {

#define AT(col) 100 + (col) * 100, 100, 183 + (col) * 100, 157

KnobDef nb_owned[] = {
    {0x01, "A", NBF_2DEC, 0, 100, "~@$@A", 0},
    {0x11, "B", NBF_2DEC, 0, 100, "~@$@B", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
KnobDef nb_page[] = {
    {0x01, "P", NBF_2DEC, 0, 100, "Ops@PageKnob", 0},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

ButtonDef bt_ops[] = {
    BT_ROW(1, "Star", "Wipe", BTT_TOGGLE, AT(0), BT_NORMAL, nb_owned, 0, "Ops@Star#", nullptr,
           nullptr, nullptr, nullptr, nullptr, nullptr, "Ops@Lock#true"),
    BT_BUTTON(2, "Mode", "Wipe", BTT_SELECT, AT(1), "Ops@Mode#Two"),
    BT_BUTTON(3, "Run", nullptr, BTT_EXECUTE, AT(2), "Ops@Run#", "Ops@Busy#true"),
    BT_BUTTON(4, "Flag", nullptr, BTT_TOGGLE, AT(3), "Ops@Mode#"),
    BT_END,
};

constexpr PageId kOps = 0x32610000, kOther = 0x32620000;

class ButtonOpsTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({{kOps, {"M/E-1", "Key1"}, {{OBJ_BT, bt_ops, 0}, {OBJ_NB, nb_page, 0}, {OBJ_PC, &knobRecorder(), 0}, {0, nullptr, 0}}, 0},
                 {kOther, {"Misc"}, {{OBJ_PC, &knobRecorder(), 0}, {0, nullptr, 0}}, 0}});
        enter(kOps);
        knobMessages().clear();
        Net_TestReset();
    }
    void TearDown() override
    {
        // The column remembers the layer of each knob table for the whole run: a test that
        // left the owner's table on its second layer puts it back for the next one.
        if (BT_GetKnobAssign() == 1)
            for (int i = 0; i < 2 && NB_GetLayer() != 0; ++i)
                SendMessage(MSG_DOWN, 750, 100, 1, 0);
        PageObjectTest::TearDown();
    }
    static void touchAt(int id)
    {
        const ButtonRecord* b = bt_find(id);
        touch(b->x1 + 5, b->y1 + 5);
    }
};

TEST_F(ButtonOpsTest, UnknownIdsAndNullTexts)
{
    EXPECT_EQ(BT_GetStatus(42), -1);
    EXPECT_EQ(BT_GetOnOff(42), 0);
    EXPECT_EQ(BT_GetVisible(42), -1);
    EXPECT_EQ(BT_SetStatus(42, 1), -1);
    EXPECT_EQ(BT_SetCaption(42, "x"), 0);
    EXPECT_EQ(BT_SetCaption(1, nullptr), -1);
    EXPECT_EQ(BT_SetCommand(42, 0, "Ops@X#"), -1);
    EXPECT_EQ(BT_SetCommand(1, 8, "Ops@X#"), -1);
    EXPECT_EQ(BT_UndecidedRequest(nullptr, 1), -1);
    EXPECT_EQ(BT_UndecidedRequest("Ops@Mode", 1), -1);  // no "#"
    EXPECT_TRUE(Net_PeekTextQueue().empty());
}

TEST_F(ButtonOpsTest, StatesCaptionsTypesAndPlaces)
{
    EXPECT_EQ(BT_SetStatus(2, BTS_THIRD), 0);
    EXPECT_EQ(BT_GetStatus(2), BTS_THIRD);
    EXPECT_EQ(BT_GetOnOff(2), 0);
    BT_SetStatus(2, BTS_ON);
    EXPECT_EQ(BT_GetOnOff(2), 1);
    static const char caption[] = "Renamed";
    BT_SetCaption(2, caption);
    BT_SetType(2, BTT_TOGGLE);
    BT_SetPosition(2, 400, 300, 483, 357);
    const ButtonRecord* b = bt_find(2);
    EXPECT_EQ(b->caption, caption);
    EXPECT_EQ(b->type, BTT_TOGGLE);
    EXPECT_EQ(b->x1, 400);
    EXPECT_EQ(b->dirty, 1);
    BT_SetGroup(2, "Other");
    EXPECT_EQ(BT.RedrawAll, 1);
    h_.pass();
    EXPECT_EQ(BT.RedrawAll, 0);
    EXPECT_TRUE(Net_PeekTextQueue().empty());
}

TEST_F(ButtonOpsTest, PageDisableOutlastsConditionTallies)
{
    BT_SetDisable(3, 1);
    EXPECT_EQ(BT_GetVisible(3), BTE_DISABLED);
    tally("Ops@Busy", "false");  // the other condition clears: the page's request stays
    EXPECT_EQ(BT_GetVisible(3), BTE_DISABLED);
    tally("Ops@Busy", "true");
    BT_SetDisable(3, 0);  // enabled at once, condition or not
    EXPECT_EQ(BT_GetVisible(3), BTE_ENABLED);
    tally("Ops@Busy", "true");
    EXPECT_EQ(BT_GetVisible(3), BTE_DISABLED);

    BT_SetCutoff(4, 1);
    BT_SetAllDisable(1);
    EXPECT_EQ(BT_GetVisible(1), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(4), BTE_CUTOFF);  // cut-off buttons stay hidden
    BT_SetAllDisable(0);
    EXPECT_EQ(BT_GetVisible(2), BTE_ENABLED);
    EXPECT_EQ(BT_GetVisible(4), BTE_CUTOFF);
}

TEST_F(ButtonOpsTest, CuttingOffTheKnobOwnerEmptiesTheColumn)
{
    touchAt(1);
    ASSERT_EQ(BT_GetKnobAssign(), 1);
    EXPECT_EQ(Knob[0].id, 0x01);
    BT.RedrawAll = 0;
    BT_SetCutoffEx(1, 1);
    EXPECT_EQ(BT_GetVisible(1), BTE_CUTOFF);
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    EXPECT_EQ(Page_GetKnobAssign(), -1);
    EXPECT_LE(Knob[0].id, 0);
    EXPECT_EQ(BT.RedrawAll, 0);  // only the button itself
    BT_SetCutoff(1, 0);
    EXPECT_EQ(BT_GetVisible(1), BTE_ENABLED);
    EXPECT_EQ(BT.RedrawAll, 1);  // its group frame grows back
    BT_SetCutoff(42, 1);         // the frames are redrawn whatever the id
}

TEST_F(ButtonOpsTest, KnobAssignMovesOwnershipWithoutBuildingAColumn)
{
    ButtonRecord* star = bt_find(1);
    BT_SetKnobAssign(1);
    EXPECT_EQ(Page_GetKnobAssign(), 1);
    EXPECT_EQ(Knob[0].id, 0x01);  // still the page's own knob
    star->dirty = 0;
    BT_SetKnobAssign(-1);
    EXPECT_EQ(star->dirty, 1);
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    BT_SetKnob(2, (intptr_t)nb_owned);
    EXPECT_EQ(bt_find(2)->knob, (intptr_t)nb_owned);
    EXPECT_TRUE(Net_PeekTextQueue().empty());
}

TEST_F(ButtonOpsTest, OwnersColumnCarriesTheCaptionAndKeepsItsLayer)
{
    touchAt(1);
    ASSERT_EQ(BT_GetKnobAssign(), 1);
    // "$" stands for the owner's caption; the page's own knob is gone.
    EXPECT_EQ(queued("remove Ops@PageKnob").size(), 1u);
    EXPECT_EQ(queued("add M/E-1@Key1@Star@A").size(), 1u);
    EXPECT_EQ(queued("assign Knob0#M/E-1@Key1@Star@A").size(), 1u);
    auto created = knobOf(LMSG_KNOBCREATE);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].id, 1);
    EXPECT_EQ(created[0].text, "Star");
    EXPECT_STREQ(NB_GetTitle(), "Star");

    SendMessage(MSG_DOWN, 750, 100, 1, 0);  // second layer
    ASSERT_EQ(NB_GetLayer(), 1);
    ASSERT_EQ(CreatePage(kOther), 0);
    Net_TestReset();
    ASSERT_EQ(CreatePage(kOps), 0);
    // The owner comes back with its column on the layer last shown; the page knob stays out.
    EXPECT_EQ(BT_GetKnobAssign(), 1);
    EXPECT_EQ(NB_GetLayer(), 1);
    EXPECT_EQ(queued("assign Knob0#M/E-1@Key1@Star@B").size(), 1u);
    EXPECT_TRUE(queued("Ops@PageKnob").empty());
}

TEST_F(ButtonOpsTest, RebindingSlots)
{
    for (int round = 0; round < 2; ++round) {
        Net_TestReset();
        EXPECT_EQ(BT_SetCommand(2, 0, "Ops@Other#Three"), 0);
        EXPECT_EQ(queued("Ops@"), round == 0 ? (std::vector<std::string>{"remove Ops@Mode", "add Ops@Other"})
                                             : (std::vector<std::string>{"remove Ops@Other", "add Ops@Other"}));
    }
    const ButtonRecord* b = bt_find(2);
    EXPECT_STREQ(b->slot[0].value, "Three");
    EXPECT_EQ(b->state, BTS_NONE);
    tally("Ops@Other", "Three");
    EXPECT_EQ(BT_GetOnOff(2), 1);

    Net_TestReset();
    BT_SetCommand_NoRemove(2, 0, "~@Rel#x");
    EXPECT_EQ(queued("Ops@").size(), 0u);
    EXPECT_EQ(queued("add M/E-1@Key1@Rel").size(), 1u);

    Net_TestReset();
    BT_SetCommand_NoAdd(4, 0, "Ops@Once#");
    EXPECT_EQ(queued("Ops@"), (std::vector<std::string>{"read Ops@Once"}));
    Net_TestReset();
    ASSERT_EQ(CreatePage(kOther), 0);
    EXPECT_TRUE(queued("remove Ops@Once").empty());
    EXPECT_EQ(queued("remove Ops@Star").size(), 1u);
}

TEST_F(ButtonOpsTest, UndecidedRequestShowsTheValueAndMarks)
{
    EXPECT_EQ(BT_UndecidedRequest("Ops@Nothing#Two", 1), 0);
    EXPECT_EQ(bt_find(2)->undecided, 0);
    EXPECT_EQ(BT_GetStatus(2), BTS_NONE);

    // The select button of the value lights and is marked; the toggle on the same path too.
    EXPECT_EQ(BT_UndecidedRequest("Ops@Mode#Two", 1), 0);
    EXPECT_EQ(BT_GetOnOff(2), 1);
    EXPECT_EQ(bt_find(2)->undecided, 1);
    EXPECT_EQ(bt_find(4)->undecided, 1);
    // Another value: the select button goes off and carries no mark.
    BT_UndecidedRequest("Ops@Mode#One", 1);
    EXPECT_EQ(BT_GetStatus(2), BTS_OFF);
    EXPECT_EQ(bt_find(2)->undecided, 0);
    BT_UndecidedRequest("Ops@Mode#Two", 0);
    EXPECT_EQ(bt_find(4)->undecided, 0);
    EXPECT_TRUE(Net_PeekTextQueue().empty());
}

}  // namespace
