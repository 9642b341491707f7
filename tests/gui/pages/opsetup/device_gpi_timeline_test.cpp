// Device > GPI Timeline and its Rewind Action page: what each page subscribes and sends, the
// port kinds with their knobs, Set's one-output-a-port rule, the tallies, and that the two
// pages keep their own choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/pages/effect/effect_windows.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/opsetup/device_frame.h"
#include "pages/opsetup/device_gpi_timeline.h"
#include "support/screenshot.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

using Lines = std::vector<std::string>;

// Both pages run on their real rows here. Their choices live in globals such as GpiTL_OutSel that
// outlast a page and a fixture, so SetUp and TearDown both reset them; without that a test would
// start from the output or port the last one chose.
class GpiTimelinePages : public PageObjectTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        // The row table has no length of its own: it ends at the record whose id is PAGE_END,
        // which is not copied.
        for (const PageRecord* r = PageRows_DeviceGpiTimeline; r->id != PAGE_END; ++r)
            rows.push_back(*r);
        install(rows);
        GpiTL_ResetState();
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        GpiTL_ResetState();
    }
    // Sends the button's message straight to the handlers, with no touch on the screen. The path
    // travels as a raw pointer, so the string has to live until the handling is over; a temporary
    // like kMain + "Set" lasts to the end of the calling statement.
    static void btn(const std::string& path) { SendMessage(LMSG_BTNSEL, (MsgArg)path.c_str(), (MsgArg) "", 0, 0); }
    static void list(int id, int row) { SendMessage(LMSG_LISTSEL, id, row, 0, 0); }
    static void knob(int id, int v) { SendMessage(LMSG_KNOBVAR, id, v, 0, 0); }
    // The prefix also covers the Rewind Action items, so a line sent by the wrong page shows up
    // too. Reading does not empty the queue, hence the Net_TestReset before each button whose
    // lines are checked.
    static Lines puts() { return queued("put Device@GPI Timeline@"); }
    static const KnobRecord* knobOf(int id)
    {
        // The knob table ends at the first id that is not positive, or at NB_MAX when it is full.
        // A null result means the page shows no such knob.
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].id == id)
                return &Knob[i];
        return nullptr;
    }
};

const std::string kMain = "LOCAL@Device@GPI Timeline@GPI Timeline@";
const std::string kRw = "LOCAL@Device@GPI Timeline@Rewind Action@";

TEST_F(GpiTimelinePages, OpeningAndClosingSubscribeTheEightOutputs)
{
    enter(0x53110000);
    Lines want = {"put Device@GPI Timeline@Tally Back#true"};
    for (int i = 1; i <= 8; ++i)
        want.push_back("add Device@GPI Timeline@GPI Output Assign@" + std::to_string(i));
    // The filter leaves out the verb, so put and add lines are both compared, and in the order
    // they were queued.
    EXPECT_EQ(queued("Device@GPI Timeline@"), want);
    EXPECT_EQ(LS_GetNData(1), 8);
    EXPECT_STREQ(LS_GetData(2, 1, 1), "SCU-1");
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x53110001), 0);
    Lines rw = {"put Device@GPI Timeline@Tally Back#false"};
    // The page being left takes its items back before the new one adds its own. The Rewind Action
    // page queues no Tally Back line.
    for (int i = 1; i <= 8; ++i)
        rw.push_back("remove Device@GPI Timeline@GPI Output Assign@" + std::to_string(i));
    for (int i = 1; i <= 8; ++i)
        rw.push_back("add Device@GPI Timeline@Rewind Action@Set@" + std::to_string(i));
    EXPECT_EQ(queued("Device@GPI Timeline@"), rw);
}

TEST_F(GpiTimelinePages, KindsBringTheirPortKnobsAndSetSendsTheChosenPort)
{
    enter(0x53110000);
    EXPECT_EQ(knobOf(3), nullptr);  // OFF: no port knob
    // Rows of list 2 count from 0 (OFF, SCU, DCU) while knob 2 counts from 1, so row 1 here is SCU
    // and knob(2, 3) further down is DCU.
    list(2, 1);
    ASSERT_NE(knobOf(3), nullptr);
    EXPECT_EQ(knobOf(3)->max, 8);
    knob(3, 3);
    EXPECT_STREQ(LS_GetData(2, 1, 1), "SCU-3");
    // Row 1 is the second output, which is why the line below ends in Assign@2. The port was set
    // before the output was picked and stays chosen.
    list(1, 1);
    Net_TestReset();
    btn(kMain + "Set");
    EXPECT_EQ(puts(), Lines{"put Device@GPI Timeline@GPI Output Assign@2#SCU,3"});
    // DCU replaces the knob with its own range and port.
    knob(2, 3);
    ASSERT_NE(knobOf(3), nullptr);
    EXPECT_EQ(knobOf(3)->max, 50);
    // Each kind keeps its own port: DCU starts at 1 and does not take over the 3 entered for SCU.
    EXPECT_EQ(knobOf(3)->value, 1);
    knob(3, 12);
    Net_TestReset();
    btn(kMain + "Set");
    EXPECT_EQ(puts(), Lines{"put Device@GPI Timeline@GPI Output Assign@2#DCU,12"});
    // OFF takes the knob away and always sends "OFF,0".
    list(2, 0);
    EXPECT_EQ(knobOf(3), nullptr);
    Net_TestReset();
    btn(kMain + "Set");
    EXPECT_EQ(puts(), Lines{"put Device@GPI Timeline@GPI Output Assign@2#OFF,0"});
    // Back on SCU the port kept for it comes back.
    list(2, 1);
    EXPECT_EQ(knobOf(3)->value, 3);
    // Out of range: nothing chosen.
    knob(1, 9);
    knob(2, 0);
    list(1, 8);
    // Both selections count from 0 and still hold output 2 and SCU. Knob 1 counts from 1, so 9 is
    // one past the eighth output, and list row 8 is the same miss counted from 0.
    EXPECT_EQ(GpiTL_OutSel, 1);
    EXPECT_EQ(GpiTL_DevSel, 1);
}

TEST_F(GpiTimelinePages, APortShownOnAnOutputIsChosenThereAndNotSentAgain)
{
    enter(0x53110000);
    tally("Device@GPI Timeline@GPI Output Assign@5", "SCU,3");
    EXPECT_STREQ(LS_GetData(1, 1, 4), "SCU-3");
    list(2, 1);
    knob(3, 3);
    // Output 1 is picked for SCU 3, which the tally has already shown on output 5. Set then queues
    // nothing and moves the choice to output 5: index 4 in GpiTL_OutSel, 5 on the knob.
    list(1, 0);
    Net_TestReset();
    btn(kMain + "Set");
    EXPECT_EQ(puts(), Lines{});
    EXPECT_EQ(GpiTL_OutSel, 4);
    EXPECT_EQ(knobOf(1)->value, 5);
}

TEST_F(GpiTimelinePages, TalliesAllOffAndTestFire)
{
    enter(0x53110000);
    // The cases run in order on one open page, so a refused tally must leave what an earlier one
    // put in the row. Item 0 is the example: row 0 goes on showing the DCU-12 of the first case.
    const struct {
        const char* path;
        const char* value;
        int row;
        const char* shown;
    } cases[] = {
        {"Device@GPI Timeline@GPI Output Assign@1", "DCU,12", 0, "DCU-12"},
        {"Device@GPI Timeline@GPI Output Assign@2", "OFF,0", 1, "OFF"},
        {"Device@GPI Timeline@GPI Output Assign@3", "SCU,1,2", 2, ""},  // three fields
        {"Device@GPI Timeline@GPI Output Assign@9", "SCU,1", 7, ""},    // no output 9
        {"Device@GPI Timeline@GPI Output Assign@0", "SCU,1", 0, "DCU-12"},
        {"Device@GPI Timeline@GPI Output Assign@4x", "SCU,1", 3, ""},
    };
    for (const auto& c : cases) {
        tally(c.path, c.value);
        EXPECT_STREQ(LS_GetData(1, 1, c.row), c.shown) << c.path << "#" << c.value;
    }
    Net_TestReset();
    btn(kMain + "All OFF");
    Lines off;
    // Every output gets its line, output 2 included although its tally already shows OFF.
    for (int i = 1; i <= 8; ++i)
        off.push_back("put Device@GPI Timeline@GPI Output Assign@" + std::to_string(i) + "#OFF,0");
    EXPECT_EQ(puts(), off);
    Net_TestReset();
    btn(kMain + "Test Fire");
    EXPECT_EQ(puts(), Lines{"put Device@GPI Timeline@Test Fire@GPI#true"});
    // The Rewind Action page's buttons are not this page's.
    Net_TestReset();
    btn(kRw + "Set");
    EXPECT_EQ(puts(), Lines{});
}

TEST_F(GpiTimelinePages, TheRewindActionPageKeepsItsOwnChoices)
{
    enter(0x53110000);
    list(1, 6);
    list(2, 2);
    enter(0x53110001);
    // The twin starts on its first output with OFF, untouched by output 7 and DCU chosen on the
    // main page.
    EXPECT_EQ(GpiTL_Rwact_OutSel, 0);
    EXPECT_EQ(knobOf(3), nullptr);
    list(2, 1);
    knob(3, 7);
    list(1, 3);
    Net_TestReset();
    btn(kRw + "Set");
    EXPECT_EQ(puts(), Lines{"put Device@GPI Timeline@Rewind Action@Set@4#SCU,7"});
    tally("Device@GPI Timeline@Rewind Action@Set@4", "SCU,7");
    // Same output number, other page: row 3 has to keep SCU-7.
    tally("Device@GPI Timeline@GPI Output Assign@4", "DCU,1");  // the main page's item
    EXPECT_STREQ(LS_GetData(1, 1, 3), "SCU-7");
    Net_TestReset();
    btn(kRw + "Test Fire");
    btn(kRw + "All OFF");
    const Lines got = puts();
    // One line for Test Fire, then eight for All OFF, in the order the buttons were pressed.
    ASSERT_EQ(got.size(), 9u);
    // Test Fire carries the value 0 on this page, but true on the main page.
    EXPECT_EQ(got[0], "put Device@GPI Timeline@Rewind Action@Test Fire@GPI#0");
    EXPECT_EQ(got[8], "put Device@GPI Timeline@Rewind Action@Set@8#OFF,0");
    // Back on the main page: its own choices, its port knob of DCU.
    enter(0x53110000);
    EXPECT_EQ(GpiTL_OutSel, 6);
    EXPECT_EQ(knobOf(1)->value, 7);
    ASSERT_NE(knobOf(3), nullptr);
    EXPECT_EQ(knobOf(3)->max, 50);
}

TEST_F(GpiTimelinePages, PagesAreReachedByTabJumpAndButtonAndMatchTheirPictures)
{
    shot::BoardDepthScreen deep;
    BA_SetUsbAccess(0);
    BA_SetFtpAccess(0);
    BA_SetHDDAccess(0);
    enter(0x53110000);
    // The jump text is the upper half of the page id, with the sub-page after a dot: "5311.1" is
    // 0x53110001 and "5311" alone is 0x53110000.
    ASSERT_EQ(effwin::jump(h_, "5311.1"), 0);
    EXPECT_EQ(GL_NowPage, 0x53110001u);
    ASSERT_EQ(effwin::jump(h_, "5311"), 0);
    EXPECT_EQ(GL_NowPage, 0x53110000u);
    // One tally of each kind, so that the picture holds an SCU, a DCU and an OFF row.
    tally("Device@GPI Timeline@GPI Output Assign@1", "SCU,3");
    tally("Device@GPI Timeline@GPI Output Assign@2", "DCU,12");
    tally("Device@GPI Timeline@GPI Output Assign@3", "OFF,0");
    list(2, 2);
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/opsetup/data/gpi_timeline.png", 0, 0, 800, 600,
                                         "KW4_DEVICE_WRITE_REFERENCE"),
              0);
    // The Rewind Action button leads to the twin.
    touch(448, 480);
    h_.pass(20, 10);
    SendMessage(MSG_UP, 448, 480, 0, 0);
    h_.pass(20, 10);
    EXPECT_EQ(GL_NowPage, 0x53110001u);
    h_.pass(3);
    EXPECT_EQ(shot::compareWithReference("gui/pages/opsetup/data/gpi_timeline_rwact.png", 0, 0, 800, 600,
                                         "KW4_DEVICE_WRITE_REFERENCE"),
              0);
}

}  // namespace
