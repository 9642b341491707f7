// The processed key pages of every key: the effects-unit channel states from the allocation
// text, channel select and override, the monitor channel, the partner key's resizer paths and
// grey-outs, the rotation buttons and knob sets, the active-line greying of Resizer Process,
// the aspect rebuild and the bad input the pages must take.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/device.h"
#include "gui/page_fixture.h"
#include "gui/pages/me/me_group_rows.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/me/me_hooks.h"
#include "pages/me/me_key.h"
#include "pages/me/me_prockey.h"
#include "widgets/nb.h"
#include "support/buttons.h"

using namespace wfix;

namespace {

int cx(const ButtonRecord& b) { return (b.x1 + b.x2) / 2; }
int cy(const ButtonRecord& b) { return (b.y1 + b.y2) / 2; }

// Each test opens a page with enter(), feeds it status texts with tally() and then reads back
// button states, knob records or queued network lines. In the page ids used here the top byte
// picks the bank (0x11 to 0x13 for M/E-1 to M/E-3, 0x14 for PGM/PST), the next hex digit the key,
// and the lowest digit the page within the processed key group.
class MeProcKeyTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(meGroupRows());
        keep(SYS_RefSwrType, SYS_FmemV6, SYS_RefSwrSignalFormat, SYS_MySwrMax, SYS_RefSwrActiveLine,
             SYS_RefSwrScreenAspect, GL_ProcKeyRotationEnable, GL_ProcKeyRotationInfo);
        // 64 is a model with eight channel buttons and, while SYS_FmemV6 is 1, subscribed partner
        // key paths. Tests for other models overwrite it before enter().
        SYS_RefSwrType = 64;
        SYS_FmemV6 = 1;
        reset();
    }
    // reset() zeroes the two rotation arrays, the aspect array and the signal format, and all four
    // are in the keep() list of SetUp. Restoring before it would hand zeros to the tests that run
    // later in the same process.
    void TearDown() override
    {
        PageObjectTest::TearDown();
        reset();
        given_.restore();  // after reset(), which clears some of it
    }
    // Page state and these globals outlive a test, since googletest runs the tests of a binary in
    // one process. It therefore runs at both ends: before a test against leftovers, and after it
    // so that nothing leaks out.
    static void reset()
    {
        ProcKey_ResetState();
        MeKey_ResetState();
        memset(GL_ProcKeyRotationEnable, 0, sizeof GL_ProcKeyRotationEnable);
        memset(GL_ProcKeyRotationInfo, 0, sizeof GL_ProcKeyRotationInfo);
        GL_ResizerTly_Rotation_up = 0;
        memset(SYS_RefSwrScreenAspect, 0, sizeof SYS_RefSwrScreenAspect);
        SYS_RefSwrSignalFormat = 0;
    }
    // Touches the middle of a button and lets one more pass handle it. The ASSERT leaves this
    // helper and not the calling test, so a missing button is reported and the test goes on
    // without the touch.
    void press(int id)
    {
        ASSERT_NE(FindButton(id), nullptr) << id;
        h_.pass(14, 10);  // clear of the chattering time
        touch(cx(*FindButton(id)), cy(*FindButton(id)));
        h_.pass();
    }
    // Searches the live Knob table, whose used part ends at the first id that is not positive. A
    // null result means that the current page assigns no such knob, which the rotation test relies
    // on for knob 0x11. The pointer is into the table itself, so look it up again after each page
    // entry.
    static const KnobRecord* knob(int id)
    {
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
    // The puts of the page (the start-up's file search left out).
    static std::vector<std::string> puts()
    {
        std::vector<std::string> out;
        // The test for position 0 drops lines that merely contain "put " further on. Queue order
        // is kept, so comparing the whole vector also catches an extra or a misplaced put.
        for (const auto& l : queued("put "))
            if (l.rfind("put ", 0) == 0 && l.find("File@Access") == std::string::npos)
                out.push_back(l);
        return out;
    }
    // Button ids 1 to n are the channel buttons, so element 0 is channel 1.
    static std::vector<int> states(int n)
    {
        std::vector<int> out;
        for (int id = 1; id <= n; ++id)
            out.push_back(BT_GetStatus(id));
        return out;
    }
    // Counts BTE_DISABLED alone: a button that is cut off or enabled is left out. The result
    // follows the order of ids, so an expected list has to be written in that same order.
    static std::vector<int> greyed(std::initializer_list<int> ids)
    {
        std::vector<int> out;
        for (int id : ids)
            if (BT_GetVisible(id) == BTE_DISABLED)
                out.push_back(id);
        return out;
    }
};

// One text serves the pages of every key, although its path names M/E-1 Key1. It has two
// hexadecimal digits per channel: the bank (1 for M/E-1, 0 for PGM/PST), then the key counted from
// 0, with FF for a free channel. In FF1012FF... channel 1 is free, channel 2 belongs to M/E-1 Key1
// and channel 3 to M/E-1 Key3.
const char kStatus[] = "M/E-1@Key1@Processed Key@FXU Status";

// The state of a channel depends on who is looking: BTS_THIRD for the page's own key, BTS_ON for
// another key, BTS_OFF for a free channel. From Key1 the codes 10 and 12 give THIRD and ON, from
// Key3 they give ON and THIRD. The trailing "_0" after the sixteen digits is accepted.
TEST_F(MeProcKeyTest, AllocationTextSetsTheChannelStatesOfThePagesKey)
{
    enter(0x11150000);
    // The page subscribes it beside the key's status pane.
    const size_t adds = queued("add M/E-1@Key1@Processed Key@FXU Status").size();
    EXPECT_GE(adds, 1u);
    tally(kStatus, "FF1012FFFFFFFFFF_0");
    EXPECT_EQ(states(8), (std::vector<int>{BTS_OFF, BTS_THIRD, BTS_ON, BTS_OFF, BTS_OFF, BTS_OFF, BTS_OFF, BTS_OFF}));
    // The same text seen from M/E-1 Key3 and from PGM/PST DSK1 (bank digit 0).
    enter(0x11350000);
    tally(kStatus, "FF1012FFFFFFFFFF");
    EXPECT_EQ(states(3), (std::vector<int>{BTS_OFF, BTS_ON, BTS_THIRD}));
    enter(0x14150000);
    tally(kStatus, "00FFFFFFFFFFFF10");
    EXPECT_EQ(states(8), (std::vector<int>{BTS_THIRD, BTS_OFF, BTS_OFF, BTS_OFF, BTS_OFF, BTS_OFF, BTS_OFF, BTS_ON}));
    // Too short, or other characters than hexadecimal digits: nothing changes.
    for (const char* bad : {"FF10121", "", "FF1Z12FFFFFFFFFF", "FF10 2FFFFFFFFFF", "GG00FFFFFFFFFFFF"}) {
        tally(kStatus, bad);
        // The states expected are those of the last good text, 00 on channel 1 and 10 on channel
        // 8. A text that is bad in one place must not be applied in part, even where its other
        // digits are valid.
        EXPECT_EQ(states(8), (std::vector<int>{BTS_THIRD, BTS_OFF, BTS_OFF, BTS_OFF, BTS_OFF, BTS_OFF, BTS_OFF, BTS_ON}))
            << bad;
    }
    // Leaving removes the status path.
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    EXPECT_EQ(queued("remove M/E-1@Key1@Processed Key@FXU Status").size(), adds);
}

// The put carries the wanted state: false for a channel this key holds, true for any other.
// Override keeps that rule and changes the path alone. The touches send puts without altering the
// allocation shown, so one status text serves all five cases: channel 2 is this key's (10),
// channel 3 is free (FF) and channel 8 is M/E-3 Key1's (30).
TEST_F(MeProcKeyTest, ChannelTouchSelectsOrReleasesAndOverrideArmsOneTouch)
{
    enter(0x11150000);
    tally(kStatus, "FF10FFFFFFFFFF30");
    const struct {
        bool override_;
        int channel;
        const char* line;
    } cases[] = {
        {false, 2, "put M/E-1@Key1@Processed Key@FXU Select@FXU2#false"},  // this key's: released
        {false, 3, "put M/E-1@Key1@Processed Key@FXU Select@FXU3#true"},   // free
        {false, 8, "put M/E-1@Key1@Processed Key@FXU Select@FXU8#true"},   // another key's
        {true, 2, "put M/E-1@Key1@Processed Key@Override@FXU2#false"},
        {true, 8, "put M/E-1@Key1@Processed Key@Override@FXU8#true"},
    };
    for (const auto& c : cases) {
        if (c.override_) {
            press(49);
            EXPECT_EQ(ProcKey_State().override_, 1);
            EXPECT_EQ(BT_GetOnOff(49), 1);
        }
        // Clears the queue after the Override touch, so that puts() holds the channel touch alone.
        Net_TestReset();
        press(c.channel);
        EXPECT_EQ(puts(), std::vector<std::string>{c.line});
        // One touch disarms Override.
        EXPECT_EQ(ProcKey_State().override_, 0);
        EXPECT_EQ(BT_GetOnOff(49), 0);
    }
}

// The page is M/E-2 Key2, whose own code would be 21, so 22 on channel 2 and 10 on channel 4 both
// belong to other keys. The Monitor path names M/E-1 Key1 all the same, as the allocation path
// does. On this page button 49 is Monitor Set, not Override as on the page ending in 0.
TEST_F(MeProcKeyTest, MonitorSetArmsOneChannelTouchOnAssignedChannels)
{
    enter(0x12250001);
    tally(kStatus, "FF22FF10FFFFFFFF");
    EXPECT_EQ(BT_GetStatus(2), BTS_ON);
    EXPECT_EQ(BT_GetVisible(2), BTE_DISABLED);  // greyed until Monitor Set is armed
    EXPECT_EQ(BT_GetStatus(1), BTS_OFF);
    tally("M/E-1@Key1@Processed Key@Monitor", "4");
    EXPECT_EQ(BT_GetStatus(4), BTS_THIRD);
    for (const char* bad : {"0", "9", "abc", "", "4x"})
        tally("M/E-1@Key1@Processed Key@Monitor", bad);
    // Channel numbers run from 1 to 8 here, so 0 and 9 fall just outside. A refused text leaves
    // the earlier channel in place and does not clear it.
    EXPECT_EQ(ProcKey_State().monitor, 4);
    Net_TestReset();
    press(2);  // not armed: nothing
    EXPECT_TRUE(puts().empty());
    press(49);
    EXPECT_EQ(BT_GetVisible(2), BTE_ENABLED);
    press(2);
    EXPECT_EQ(puts(), std::vector<std::string>{"put M/E-1@Key1@Processed Key@Monitor#2"});
    // Monitor Set is used up by one channel touch, like Override on the first page.
    EXPECT_EQ(ProcKey_State().monitorSet, 0);
    // No channel assigned anywhere: Monitor Set greys.
    tally(kStatus, "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
}

// Model 256 has two channels, and its monitor travels as three numbers: output, a fixed second
// number (4 for output 0, 1 for output 1) and the channel counted from 0. "0,4,1" therefore means
// channel 2, and touching channel 1 sends "0,4,0" and "1,1,0", one put for each output.
TEST_F(MeProcKeyTest, SmallModelMonitorUsesTheTwoMonitorOutputs)
{
    SYS_RefSwrType = 256;
    enter(0x11150001);
    for (int id = 3; id <= 8; ++id)
        EXPECT_EQ(BT_GetVisible(id), BTE_CUTOFF) << id;
    tally(kStatus, "1010FFFFFFFFFFFF");
    const char* out = "Engineering Setup@FXU@Output@Monitor Output@FXU1";
    tally(out, "0,4,1");
    tally(out, "1,1,1");
    EXPECT_EQ(ProcKey_State().monitor, 2);
    // In turn: an output past 1, a wrong second number for output 0, a channel past 1, a field
    // missing, no numbers, a field too many. Several of them name channel 1 in the third field, so
    // accepting them would move the monitor away from 2.
    for (const char* bad : {"2,4,0", "0,3,0", "0,4,2", "0,4", "a,b,c", "0,4,0,1"})
        tally(out, bad);
    EXPECT_EQ(ProcKey_State().monitor, 2);
    press(49);
    Net_TestReset();
    press(1);
    EXPECT_EQ(puts(), (std::vector<std::string>{"put Engineering Setup@FXU@Output@Monitor Output@FXU1#0,4,0",
                                                       "put Engineering Setup@FXU@Output@Monitor Output@FXU1#1,1,0"}));
}

// With rotation on, button 16 gets the narrow knob set: size up to 1, Y up to 3 either way, and no
// knob 0x11. Aspect 1 scales that Y range by 3/4 (3 becomes 2.25) and format 1 triples it (3
// becomes 9). With rotation off the size limit is 99.9999 and knob 0x11 exists.
TEST_F(MeProcKeyTest, RotationInSd43GivesTheRotationResizerSet)
{
    ASSERT_EQ(GL_ProcKey_Rotation("M/E-1@Key1@Processed Key@Rotation", "X"), 0);
    const struct {
        int format, aspect, rotation;
        double yLo, yHi, sizeHi;
        bool second;
    } cases[] = {
        {0, 0, 1, -3, 3, 1, false},           {0, 0, 0, -33.3333, 33.3333, 99.9999, true},
        {0, 1, 1, -2.25, 2.25, 1, false},     {1, 0, 1, -9, 9, 1, false},
        {1, 1, 0, -99.9999, 99.9999, 99.9999, true},
    };
    for (const auto& c : cases) {
        // The globals are set ahead of enter(), so each case builds its page and knobs from the
        // new values. Element 0 is the one that M/E-1 Key1 uses here.
        SYS_RefSwrSignalFormat = c.format;
        SYS_RefSwrScreenAspect[0] = c.aspect;
        GL_ProcKeyRotationEnable[0] = c.rotation;
        enter(0x11150000);
        press(16);
        ASSERT_EQ(BT_GetKnobAssign(), 16);
        ASSERT_NE(knob(2), nullptr);
        EXPECT_STREQ(knob(2)->path, "M/E-1@Key1@Processed Key@Resizer@Location Y");
        EXPECT_DOUBLE_EQ(knob(2)->min, c.yLo);
        EXPECT_DOUBLE_EQ(knob(2)->max, c.yHi);
        EXPECT_DOUBLE_EQ(knob(3)->max, c.sizeHi);
        EXPECT_EQ(knob(0x11) != nullptr, c.second) << c.format << c.aspect << c.rotation;
    }
}

// The path runs from the rotation text through GL_ProcKey_Rotation into the global state, which
// raises GL_ResizerTly_Rotation_up. The next pass redraws the buttons from that state and clears
// the flag. "Y" turns on 21 (enable) and 20 (Y), leaves 19 (X) off and makes the axis buttons
// available.
TEST_F(MeProcKeyTest, RotationButtonsOfTheSmallModelFollowTheRotationState)
{
    SYS_RefSwrType = 256;
    enter(0x11150000);
    ASSERT_NE(FindButton(21), nullptr);  // the small model's table
    EXPECT_EQ(FindButton(16)->x1, 308);
    tally("M/E-1@Key1@Processed Key@Resizer", "true");
    // Tallies reach the state through the global handler; the page redraws on the next tick.
    for (const char* bad : {"", "Z", "Disable"}) {
        SendMessage(MSG_TALLY, (MsgArg) "M/E-1@Key1@Processed Key@Rotation", (MsgArg)bad, 0, 0);
        EXPECT_EQ(GL_ProcKeyRotationEnable[0], 0) << bad;
        EXPECT_EQ(GL_ProcKeyRotationInfo[0], 0) << bad;
    }
    GL_ProcKey_Rotation("M/E-1@Key1@Processed Key@Rotation", "Y");
    EXPECT_EQ(GL_ResizerTly_Rotation_up, 1);
    h_.pass();
    EXPECT_EQ(GL_ResizerTly_Rotation_up, 0);
    EXPECT_EQ(BT_GetOnOff(21), 1);
    EXPECT_EQ(BT_GetOnOff(19), 0);
    EXPECT_EQ(BT_GetOnOff(20), 1);
    EXPECT_EQ(BT_GetVisible(19), BTE_ENABLED);
    // Enable sends the disabling value of the stored axis; X and Y send their axis.
    const struct {
        int id;
        const char* line;
    } cases[] = {{21, "put M/E-1@Key1@Processed Key@Rotation#Disable Y"},
                 {19, "put M/E-1@Key1@Processed Key@Rotation#X"}};
    // The touches do not change the rotation state by themselves, so the second case still finds
    // rotation on with Y stored and button 19 available.
    for (const auto& c : cases) {
        Net_TestReset();
        press(c.id);
        EXPECT_EQ(puts(), std::vector<std::string>{c.line}) << c.id;
    }
    GL_ProcKey_Rotation("M/E-1@Key1@Processed Key@Rotation", "Not Select");
    h_.pass();
    EXPECT_EQ(BT_GetOnOff(21), 0);
    EXPECT_EQ(BT_GetVisible(19), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(20), BTE_DISABLED);
    Net_TestReset();
    press(21);
    // "Not Select" also dropped the stored Y: switching on again starts with X.
    EXPECT_EQ(puts(), std::vector<std::string>{"put M/E-1@Key1@Processed Key@Rotation#X"});
}

// Codes 1 to 6 have their own grey lists, and any other value (0, 7, -1) greys all twelve buttons.
// Code 4 is the mirror of 3: it leaves 19 and 34 and greys 20 and 35. Code 6 greys what 3 does,
// plus 49 and 50.
TEST_F(MeProcKeyTest, ResizerProcessGreysByActiveLineCode)
{
    SYS_MySwrMax = 1;
    const std::initializer_list<int> modes = {17, 18, 19, 20, 33, 34, 35, 49, 50, 51, 52, 54};
    const std::vector<int> all = modes;
    const struct {
        int line;
        std::vector<int> grey;
    } cases[] = {
        {1, {}},
        {2, {}},
        {3, {17, 18, 19, 33, 34}},
        {5, {17, 18, 19, 33, 34}},
        {4, {17, 18, 20, 33, 35}},
        {6, {17, 18, 19, 33, 34, 49, 50}},
        {0, all},
        {7, all},
        {-1, all},
    };
    for (const auto& c : cases) {
        SYS_RefSwrActiveLine = c.line;
        enter(0x11150003);
        EXPECT_EQ(greyed(modes), c.grey) << c.line;
    }
    // No switcher of this panel: nothing greyed, no partner paths.
    SYS_MySwrMax = 0;
    SYS_RefSwrActiveLine = 0;
    enter(0x11150003);
    EXPECT_EQ(greyed(modes), std::vector<int>{});
}

// Keys pair up as 1 with 2 and 3 with 4, and the partner is the other one of the pair: Key3
// watches Key4, DSK2 watches DSK1, and M/E-2 Key4 watches Key3. Models 64 and 1024 give a path,
// 256 and 0 give an empty string.
TEST_F(MeProcKeyTest, PartnerKeyPathsOnTheModelsThatCombine)
{
    const struct {
        int model, fmem;
        PageId page;
        const char* resizer;  // "" for none
    } cases[] = {
        {1024, 1, 0x11350000, "M/E-1@Key4@Processed Key@Resizer"},
        {1024, 1, 0x14250000, "PGM/PST@DSK1@Processed Key@Resizer"},
        {64, 1, 0x12450002, "M/E-2@Key3@Processed Key@Resizer"},
        {1024, 0, 0x11350000, "M/E-1@Key4@Processed Key@Resizer"},  // watched but not subscribed
        {256, 1, 0x11350000, ""},
        {0, 1, 0x11150000, ""},
    };
    for (const auto& c : cases) {
        SYS_RefSwrType = c.model;
        SYS_FmemV6 = c.fmem;
        enter(c.page);
        EXPECT_STREQ(ProcKey_ResizerCmd(), c.resizer) << c.model << " " << std::hex << c.page;
        if (!c.resizer[0])
            continue;
        std::string combine = c.resizer;
        // "Resizer" is the last 7 characters of the path, so replacing them gives the combine path
        // of the same key.
        combine.replace(combine.size() - 7, 7, "Rszr Combine");
        EXPECT_EQ(ProcKey_CombineCmd(), combine);
        EXPECT_EQ(queued("add " + std::string(c.resizer)).size(), c.fmem ? 1u : 0u);
        EXPECT_EQ(queued("add " + combine).size(), c.fmem ? 1u : 0u);
        // Empties the queue so that the removes counted next come from leaving the page. They are
        // sent even with SYS_FmemV6 at 0, where entry queued no add.
        Net_TestReset();
        ASSERT_EQ(CreatePage(0x00110000), 0);
        EXPECT_EQ(queued("remove " + std::string(c.resizer)).size(), 1u);
        EXPECT_EQ(queued("remove " + combine).size(), 1u);
    }
}

// Two inputs with different reach: the partner's Resizer greys button 22 alone, its Rszr Combine
// greys both 22 and 16. Button 22 comes back once both are false, so the order in which they are
// switched off matters to the checks.
TEST_F(MeProcKeyTest, PartnerResizerAndCombineGreyDualResizerAndResizer)
{
    SYS_RefSwrType = 1024;
    enter(0x11350000);
    const char* rsz = "M/E-1@Key4@Processed Key@Resizer";
    const char* cmb = "M/E-1@Key4@Processed Key@Rszr Combine";
    tally(rsz, "true");
    EXPECT_EQ(BT_GetVisible(22), BTE_DISABLED);
    tally(cmb, "true");
    EXPECT_EQ(BT_GetVisible(16), BTE_DISABLED);
    tally(rsz, "false");
    EXPECT_EQ(BT_GetVisible(22), BTE_DISABLED);  // still combined
    tally(cmb, "false");
    EXPECT_EQ(BT_GetVisible(22), BTE_ENABLED);
    EXPECT_EQ(BT_GetVisible(16), BTE_ENABLED);
    // Another key's tallies change nothing.
    tally("M/E-2@Key4@Processed Key@Resizer", "true");
    EXPECT_EQ(BT_GetVisible(22), BTE_ENABLED);
}

// A changed aspect is noticed when the page handles its next tally, not when the global is
// written. The first tally finds the aspect as it was at entry and asks for nothing; after the
// change, the same text requests the current page again through GL_CreatePage.
TEST_F(MeProcKeyTest, AspectChangeRebuildsThePage)
{
    enter(0x11150002);
    GL_CreatePage = 0;
    tally("M/E-1@Key1@Processed Key@Border/Crop@Crop", "true");
    EXPECT_EQ(GL_CreatePage, 0u);
    SYS_RefSwrScreenAspect[0] = 1;
    tally("M/E-1@Key1@Processed Key@Border/Crop@Crop", "true");
    EXPECT_EQ(GL_CreatePage, 0x11150002u);
    // Leaves no rebuild request pending for the tear-down.
    GL_CreatePage = 0;
}

// On the first page button 53 has two separate reasons to grey: defocus mode Video/Key while
// Mosaic is on, and Mosaic off. Button 51 greys for the second one alone. On the mask page Defocus
// takes the place of Mosaic, Resizer off greys all six buttons, and mask off greys 34 but leaves
// 33.
TEST_F(MeProcKeyTest, GreyOutInputsOfTheEnhancedEffectAndMaskPages)
{
    enter(0x11150004);
    const char* base = "M/E-1@Key1@Processed Key@";
    auto t = [&](const std::string& below, const char* v) { tally((base + below).c_str(), v); };
    t("Resizer", "true");
    t("Rszr Combine", "true");
    t("Enhanced Effect@Mosaic", "true");
    EXPECT_EQ(ProcKey_State().mosaicDefocusGrayout, 0);
    EXPECT_EQ(ProcKey_State().maskGrayout, 0);
    EXPECT_EQ(BT_GetVisible(51), BTE_ENABLED);
    EXPECT_EQ(BT_GetVisible(53), BTE_ENABLED);
    t("Enhanced Effect@Defocus Mode", "Video/Key");
    EXPECT_EQ(ProcKey_State().videoKey, 1);
    EXPECT_EQ(BT_GetVisible(53), BTE_DISABLED);
    // Back to "Video" first, so that the greying of 53 checked next comes from Mosaic and not from
    // the mode.
    t("Enhanced Effect@Defocus Mode", "Video");
    t("Enhanced Effect@Mosaic", "false");
    EXPECT_EQ(BT_GetVisible(51), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(53), BTE_DISABLED);
    // Paths the rules leave alone: a Mosaic knob item, a main mask item, another key's.
    const ProcKeyState before = ProcKey_State();
    EXPECT_EQ(prockey_set_grayout("M/E-1@Key1@Processed Key@Enhanced Effect@Mosaic@Size", "true"), 0);
    EXPECT_EQ(prockey_set_grayout("M/E-1@Key1@Main Mask@Mask Type", "true"), 0);
    EXPECT_EQ(prockey_set_grayout("M/E-1@Key2@Processed Key@Resizer", "false"), 0);
    // Comparing the whole struct catches a change in any field, not just in the grey-outs this
    // test names. A result of 0 from prockey_set_grayout means that the path was left alone.
    EXPECT_EQ(memcmp(&before, &ProcKey_State(), sizeof before), 0);

    enter(0x11150005);
    t("Resizer", "true");
    t("Rszr Combine", "true");
    t("Enhanced Effect@Defocus", "true");
    t("Mask@Mask", "false");
    EXPECT_EQ(BT_GetVisible(33), BTE_ENABLED);
    EXPECT_EQ(BT_GetVisible(34), BTE_DISABLED);  // mask off
    t("Mask@Mask", "true");
    for (int id : {34, 35, 36, 51, 52})
        EXPECT_EQ(BT_GetVisible(id), BTE_ENABLED) << id;
    t("Resizer", "false");
    for (int id : {33, 34, 35, 36, 51, 52})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
}

// Crop off greys button 19 alone. Defocus in Video/Key mode greys 18 as well, even with Crop on,
// which is why Crop is switched on again before that step.
TEST_F(MeProcKeyTest, BorderCropGreysCropAndEdgeSoft)
{
    enter(0x11150002);
    const char* base = "M/E-1@Key1@Processed Key@";
    auto t = [&](const std::string& below, const char* v) { tally((base + below).c_str(), v); };
    t("Resizer", "true");
    t("Border/Crop@Crop", "true");
    EXPECT_EQ(BT_GetVisible(18), BTE_ENABLED);
    EXPECT_EQ(BT_GetVisible(19), BTE_ENABLED);
    t("Border/Crop@Crop", "false");
    EXPECT_EQ(BT_GetVisible(19), BTE_DISABLED);
    t("Border/Crop@Crop", "true");
    t("Enhanced Effect@Defocus", "true");
    t("Enhanced Effect@Defocus Mode", "Video/Key");
    EXPECT_EQ(BT_GetVisible(18), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(19), BTE_DISABLED);
    // Entry subscribed the three enhanced effect items, leaving removes them.
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    EXPECT_EQ(queued("remove M/E-1@Key1@Processed Key@Enhanced Effect@").size(), 3u);
}

TEST_F(MeProcKeyTest, EveryKeysPagesOpenOnTheirBankAndKeyPaths)
{
    const char* const banks[4] = {"M/E-1", "M/E-2", "M/E-3", "PGM/PST"};
    for (int bank = 0; bank < 4; ++bank)
        for (int key = 0; key < 4; ++key) {
            // For example bank 3 and key 1 give 0x14250000, whose paths start with
            // PGM/PST@DSK2@Processed Key@. Adding 4 opens the enhanced effect page of the same
            // key.
            const PageId id = 0x11150000 + bank * 0x1000000 + key * 0x100000;
            enter(id);
            ASSERT_EQ(GL_NowPage, id);
            const std::string prefix = std::string(banks[bank]) + "@" + (bank == 3 ? "DSK" : "Key") +
                                       std::to_string(key + 1) + "@Processed Key@";
            EXPECT_FALSE(queued("add " + prefix + "Rszr Combine").empty()) << prefix;
            enter(id + 4);
            EXPECT_FALSE(queued("add " + prefix + "Enhanced Effect@Mosaic").empty()) << prefix;
        }
}

}  // namespace
