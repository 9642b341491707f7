// Buttons: subscriptions, tallies, commands on touch, press looks, grey-out, knob ownership,
// and the input a table or the daemon can get wrong.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "base/device.h"
#include "base/ini.h"
#include "draw/graphics.h"
#include "util/log.h"
#include "util/syspath.h"
#include "widget_fixture.h"
#include "widgets/bt_internal.h"
#include "widgets/rows.h"
#include "support/buttons.h"

using namespace wfix;

namespace {

// Expands to four bare numbers, left, top, right, bottom, so it fills the same place in a row as
// BT_RECT. AT(2, 1) gives 300, 170, 383, 227. Columns step by 100 and rows by 70 while a cell is
// 83 by 57, so neighbours keep a gap and a touch at x1 + 5, y1 + 5 hits one button.
#define AT(col, row) 100 + (col) * 100, 100 + (row) * 70, 183 + (col) * 100, 157 + (row) * 70

int g_knobTable[4];  // stands for a KnobDef table: only its address is used here

// Subscription bookkeeping: a shared path, a read-once button, LOCAL, a tab, a page jump, a
// resizer path, a "~" path and condition paths.
ButtonDef bt_subscribe[] = {
    BT_BUTTON(1, "A", nullptr, BTT_TOGGLE, AT(0, 0), "Sub@Shared#", "Sub@Cond#x"),
    BT_BUTTON(2, "B", nullptr, BTT_SELECT, AT(1, 0), "Sub@Shared#v", "Sub@Cond#y"),
    BT_ROW(3, "C", nullptr, BTT_TOGGLE, AT(2, 0), BT_NORMAL, 0, 1, "Sub@Once#", "Sub@Once#"),
    BT_BUTTON(4, "D", nullptr, BTT_TOGGLE, AT(3, 0), "LOCAL@Sub@Grid#"),
    BT_BUTTON(5, "E", nullptr, BTT_TAB, AT(0, 1), "Sub@Tab#"),
    BT_BUTTON(6, "F", nullptr, BTT_JUMP, AT(1, 1), "#00220000"),
    BT_BUTTON(7, "G", nullptr, BTT_TOGGLE, AT(2, 1), "Sub@Resizer@Size#"),
    BT_BUTTON(8, "H", nullptr, BTT_TOGGLE, AT(3, 1), "~@Sub@Rel#"),
    BT_END,
};

// One button of every kind that sends something, and some that do not.
ButtonDef bt_kinds[] = {
    BT_BUTTON(1, "Toggle", nullptr, BTT_TOGGLE, AT(0, 0), "Kind@Toggle#"),
    BT_BUTTON(2, "Select", nullptr, BTT_SELECT, AT(1, 0), "Kind@Select#Wide"),
    BT_BUTTON(3, "Clear", nullptr, BTT_SELECT_CLEAR, AT(2, 0), "Kind@Clear#Left"),
    BT_BUTTON(4, "Exec", nullptr, BTT_EXECUTE, AT(3, 0), "Kind@Exec#"),
    BT_BUTTON(5, "ExecSt", nullptr, BTT_EXECUTE_STATE, AT(4, 0), "Kind@ExecSt#"),
    BT_BUTTON(7, "Target", nullptr, BTT_KNOB_TARGET, AT(0, 1), "Kind@Target#"),
    BT_BUTTON(11, "Pull", nullptr, BTT_PULLDOWN, AT(1, 1), "Kind@Pull#"),
    BT_BUTTON(13, "Right", nullptr, BTT_TRANSFER_RIGHT, AT(2, 1), "Kind@Right#"),
    BT_BUTTON(16, "Find", nullptr, BTT_FIND, AT(3, 1), "Kind@Find#"),
    BT_BUTTON(99, "Odd", nullptr, 99, AT(4, 1), "Kind@Odd#"),
    BT_BUTTON(98, "Zero", nullptr, 0, AT(0, 2), "Kind@Zero#"),
    BT_END,
};

// Buttons 3 and 5 carry values that are no page id, one with letters outside hex and one empty.
// Button 2 holds a relative id, whose result depends on the page it stands on.
ButtonDef bt_jumps[] = {
    BT_BUTTON(1, "Jump", nullptr, BTT_JUMP, AT(0, 0), "#00220000"),
    BT_BUTTON(2, "Rel", nullptr, BTT_JUMP, AT(1, 0), "#+11310000"),
    BT_BUTTON(3, "Bad", nullptr, BTT_JUMP, AT(2, 0), "#00zz0000"),
    BT_BUTTON(4, "TenKey", nullptr, BTT_TENKEY, AT(3, 0), "#00330000"),
    BT_BUTTON(5, "Empty", nullptr, BTT_POPUP, AT(4, 0), "#"),
    BT_END,
};

// Two pages share this table, 0x32130000 and 0x31160000, so the press look of "Run" can be
// compared between them with the page as the one difference.
ButtonDef bt_local[] = {
    BT_BUTTON(1, "Local", nullptr, BTT_SELECT, AT(0, 0), "LOCAL@Test@Mode#Two"),
    BT_BUTTON(2, "Run", nullptr, BTT_EXECUTE, AT(1, 0), "LOCAL@Test@Run#"),
    BT_BUTTON(3, "Keys", nullptr, BTT_TENKEY, AT(2, 0), "LOCAL@Test@Keys#"),
    BT_END,
};

// Knob owners: a table word, a "-1" word, and a select button with a knob.
ButtonDef bt_knobs[] = {
    BT_ROW(1, "Pos", nullptr, BTT_TOGGLE, AT(0, 0), BT_NORMAL, g_knobTable, 0, "Knob@Pos#", "Knob@Lock#true"),
    BT_ROW(2, "Size", nullptr, BTT_SELECT, AT(1, 0), BT_NORMAL, -1, 0, "Knob@Mode#Size"),
    BT_BUTTON(3, "Plain", nullptr, BTT_TOGGLE, AT(2, 0), "Knob@Plain#"),
    BT_ROW(4, "LocalKnob", nullptr, BTT_TOGGLE, AT(3, 0), BT_NORMAL, -1, 0, "LOCAL@Knob@Local#"),
    BT_END,
};

// Condition lists.
ButtonDef bt_conds[] = {
    BT_BUTTON(1, "AorB", nullptr, BTT_TOGGLE, AT(0, 0), "Cond@Own1#", "Cond@Src#A,B"),
    BT_BUTTON(2, "NotA", nullptr, BTT_TOGGLE, AT(1, 0), "Cond@Own2#", "Cond@Src#!A"),
    BT_BUTTON(3, "Two", nullptr, BTT_TOGGLE, AT(2, 0), "Cond@Own3#", "Cond@Src#A", "Cond@Other#On"),
    BT_END,
};

// Overlap, and the execute button of the long-press page.
ButtonDef bt_overlap[] = {
    BT_BUTTON(1, "Under", nullptr, BTT_EXECUTE, BT_RECT(100, 100, 183, 157), "Over@One#"),
    BT_BUTTON(2, "Over", nullptr, BTT_EXECUTE, BT_RECT(150, 130, 233, 187), "Over@Two#"),
    BT_END,
};

// Bad input from a table.
char g_longPath[1500];
// Each row is wrong in one way: no caption, no "#", a path that is too long, an icon name that
// does not exist, no callbacks. g_longPath is still empty when this table is initialised; SetUp
// fills it before a test enters the page.
ButtonDef bt_bad[] = {
    BT_BUTTON(1, nullptr, nullptr, BTT_TOGGLE, AT(0, 0), "Bad@NoCaption#"),
    BT_BUTTON(2, "NoHash", nullptr, BTT_TOGGLE, AT(1, 0), "Bad@NoHash"),
    BT_BUTTON(3, "Long", nullptr, BTT_TOGGLE, AT(2, 0), g_longPath),
    BT_BUTTON(4, "_NOSUCH", nullptr, BTT_TOGGLE, AT(3, 0), "Bad@Icon#"),
    BT_ROW(5, "NoCallbacks", nullptr, BTT_TOGGLE, AT(4, 0), BT_NOFNS, 0, 0, "Bad@Bare#"),
    BT_END,
};

// Room for 33 buttons and the end mark, one button more than Button takes. SetUp writes the rows.
ButtonDef bt_many[34];

// The third argument is the group title. "Two" and "Three" share a title but differ in column and
// row, so their common frame has to cover 300 to 483 across and 120 to 277 down, more than either
// button alone.
ButtonDef bt_groups[] = {
    BT_BUTTON(1, "One", "@Auto", BTT_TOGGLE, BT_RECT(100, 120, 183, 177), "Grp@One#"),
    BT_BUTTON(2, "Two", "Auto", BTT_TOGGLE, BT_RECT(300, 120, 383, 177), "Grp@Two#"),
    BT_BUTTON(3, "Three", "Auto", BTT_TOGGLE, BT_RECT(400, 220, 483, 277), "Grp@Three#"),
    BT_END,
};

// A caption of this form is drawn as lines instead of text. The table also serves as the second
// set when a page's buttons are replaced in place.
ButtonDef bt_icons[] = {
    BT_BUTTON(1, "_RISING", nullptr, BTT_TOGGLE, AT(0, 0), "Icon@Edge#"),
    BT_END,
};

// Builds a page with two objects, the button table and the recorder, closed by a zero entry. The
// recorder lets a test read back the messages that the buttons post to their page.
PageRecord page(PageId id, const char* name0, const char* name1, ButtonDef* table)
{
    return {id, {name0, name1}, {{OBJ_BT, table, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0};
}

// Some names here are test input. "Misc" is what a leading "~" in a path turns into, and "M/E-2"
// supplies the bank offset for "+" jumps. Changing either breaks the expected strings and ids
// below.
std::vector<PageRecord> pages()
{
    return {
        page(0x32110000, "Misc", nullptr, bt_subscribe),
        page(0x32120000, "Misc", "Kinds", bt_kinds),
        page(0x12110000, "M/E-2", "Key1", bt_jumps),
        page(0x32130000, "Misc", "Local", bt_local),
        page(0x31160000, "Copy/Swap", "Exec", bt_local),
        page(0x32140000, "Misc", "Knobs", bt_knobs),
        page(0x32150000, "Misc", "Conds", bt_conds),
        page(0x32160000, "Misc", "Overlap", bt_overlap),
        page(0x32170000, "Misc", "Bad", bt_bad),
        page(0x32180000, "Misc", "Many", bt_many),
        page(0x32190000, "Misc", "Groups", bt_groups),
        page(0x321A0000, "Misc", "Icons", bt_icons),
    };
}

// Fixture for the button tests. It rebuilds the computed tables and installs the pages before each
// test; a test then enters a page, feeds tallies or touches, and checks the records in Button, the
// queued network lines, the posted messages or the screen.
class ButtonTest : public PageObjectTest {
protected:
    // Logging has to be on in the ini text, because the test of the full button table reads its
    // message back from the log file.
    ButtonTest() : PageObjectTest(Kw4Harness::defaultIni() + "LogFileName=yes\n") {}
    void SetUp() override
    {
        // Gives "Bad@", then 1494 times 'p', then "#" and the terminator. The path part is 1498
        // characters, well over the 1024 limit, so the "#" lies beyond the cut.
        memset(g_longPath, 'p', sizeof g_longPath - 2);
        memcpy(g_longPath, "Bad@", 4);
        g_longPath[sizeof g_longPath - 2] = '#';
        g_longPath[sizeof g_longPath - 1] = 0;
        for (int i = 0; i < 33; ++i) {
            // Static because the table rows point at these strings, and the page that uses them is
            // built only after SetUp has returned.
            static char paths[33][32];
            char* path = paths[i];
            snprintf(path, 32, "Many@%d#", i + 1);
            bt_many[i] = BT_BUTTON(i + 1, "M", nullptr, BTT_TOGGLE, BT_RECT(100, 100, 183, 157), path);
        }
        bt_many[33] = BT_END;
        // Global state that outlives a test. One test sets it to 1, and the expected lists of the
        // others hold for 0.
        SYS_FmemV6 = 0;
        install(pages());
    }
    // Touch with the clock moved on, as separate touches are.
    void touchAfter(int x, int y, int ms = 200)
    {
        // One pass of 200 ms outlasts the 150 ms press look, so the look of an earlier touch has
        // run out before this one lands.
        h_.pass(1, ms);
        touch(x, y);
    }
};

TEST_F(ButtonTest, EnteringAddsEachSharedPathOnceAndReadOnceSlotsEachTime)
{
    enter(0x32110000);
    // Sub@Shared and Sub@Cond sit on two buttons each but are added once. Sub@Once fills both the
    // command and the condition slot of one button and is read for each. The LOCAL, tab and page
    // jump buttons queue nothing, nor does the resizer path while SYS_FmemV6 is 0.
    std::vector<std::string> expect = {
        "add Sub@Shared", "add Sub@Cond", "read Sub@Once", "read Sub@Once", "add Misc@Sub@Rel",
    };
    EXPECT_EQ(queued("Sub@"), expect);
}

TEST_F(ButtonTest, LeavingRemovesEachPathOnceWithResizerButWithoutReadOnce)
{
    enter(0x32110000);
    // Drops the lines queued by entering, so that the list below holds what leaving the page adds.
    Net_TestReset();
    ASSERT_EQ(CreatePage(0x00110000), 0);
    // The resizer path is removed although entering queued no add for it: the removal does not
    // depend on SYS_FmemV6. Sub@Once is missing because a read leaves no subscription to undo.
    std::vector<std::string> expect = {
        "remove Sub@Shared", "remove Sub@Cond", "remove Sub@Resizer@Size", "remove Misc@Sub@Rel",
    };
    EXPECT_EQ(queued("Sub@"), expect);
}

TEST_F(ButtonTest, ResizerPathsAreAddedOnTheNewFrameMemoryOnly)
{
    // Has to be set before enter, since the subscriptions are queued while the page is being
    // built.
    SYS_FmemV6 = 1;
    enter(0x32110000);
    auto lines = queued("Resizer");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "add Sub@Resizer@Size");
}

TEST_F(ButtonTest, ReplacingTheSetInPlaceRemovesTheOldPathsFirst)
{
    enter(0x32110000);
    Net_TestReset();
    // Calls BT_Create on top of a live set, without leaving the page. The first and last queued
    // lines then show the order: old paths out, new paths in.
    ASSERT_EQ(BT_Create(bt_icons, 0), 0);
    auto lines = queued("@");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "remove Sub@Shared");
    EXPECT_EQ(lines.back(), "add Icon@Edge");
    // A null table is refused with 1, yet the old set is gone as well. An id of 0 or less in the
    // first record marks an empty list.
    EXPECT_EQ(BT_Create(nullptr, 0), 1);
    EXPECT_LE(Button[0].id, 0);
}

TEST_F(ButtonTest, TallyMatchesByHashAndPath)
{
    enter(0x32120000);
    ButtonRecord* t = FindButton(1);
    tally("Kind@Toggle", "true");
    EXPECT_EQ(t->state, BTS_ON);
    EXPECT_STREQ(t->slot[0].tally, "true");
    // Only the exact text "true" lights a toggle.
    tally("Kind@Toggle", "true ");
    EXPECT_EQ(t->state, BTS_OFF);

    // Same byte sum, other text: a hash collision changes nothing.
    tally("Kind@Toggle", "true");
    const char* twin = "Kind@Tolgge";
    // Guards the premise of this step. If Hash came to depend on the order of characters, the test
    // would stop here instead of passing without a collision.
    ASSERT_EQ(Hash(twin), Hash("Kind@Toggle"));
    tally(twin, "false");
    EXPECT_EQ(t->state, BTS_ON);

    // Paths that no button holds, and a hash that lies, leave every button as it was.
    SendMessage(MSG_TALLY, (MsgArg) "Kind@Toggle", (MsgArg) "false", Hash("Kind@Toggle") + 1, 0);
    tally("Nobody@Has@This", "true");
    tally("", "true");
    EXPECT_EQ(t->state, BTS_ON);
}

TEST_F(ButtonTest, StateFromTheTallyByType)
{
    enter(0x32120000);
    // Toggle-like types light on "true", while the two select types light when the tally equals
    // the value after their own "#". Types that keep no lit state stay at BTS_NONE even when
    // "true" arrives.
    struct Case {
        int id;
        const char* path;
        const char* value;
        int state;
    } cases[] = {
        {2, "Kind@Select", "Wide", BTS_ON},     {2, "Kind@Select", "Narrow", BTS_OFF},
        {3, "Kind@Clear", "Left", BTS_ON},      {3, "Kind@Clear", "null", BTS_OFF},
        {5, "Kind@ExecSt", "true", BTS_ON},     {5, "Kind@ExecSt", "false", BTS_OFF},
        {11, "Kind@Pull", "true", BTS_ON},      {13, "Kind@Right", "true", BTS_ON},
        {4, "Kind@Exec", "true", BTS_NONE},     {7, "Kind@Target", "true", BTS_NONE},
        {16, "Kind@Find", "true", BTS_NONE},    {99, "Kind@Odd", "true", BTS_NONE},
    };
    for (const auto& c : cases) {
        tally(c.path, c.value);
        EXPECT_EQ(FindButton(c.id)->state, c.state) << c.path << " " << c.value;
    }
}

TEST_F(ButtonTest, TouchSendsTheCommandOfItsType)
{
    enter(0x32120000);
    // These two are lit first so that their touch sends the way out: "null" for the select that
    // clears, "false" for the execute button with state. The toggle has had no tally yet and
    // therefore sends "true".
    tally("Kind@Clear", "Left");
    tally("Kind@ExecSt", "true");
    struct Case {
        int id;
        const char* sent;  // null: nothing
    } cases[] = {
        {1, "put Kind@Toggle#true"}, {2, "put Kind@Select#Wide"}, {3, "put Kind@Clear#null"},
        {4, "put Kind@Exec#true"},   {5, "put Kind@ExecSt#false"}, {7, nullptr},
        {11, nullptr},               {13, nullptr},                {16, nullptr},
        {99, nullptr},               {98, nullptr},
    };
    for (const auto& c : cases) {
        // Clears the queue for each case, so the one expected line, or none, belongs to this
        // button's touch.
        Net_TestReset();
        ButtonRecord* b = FindButton(c.id);
        touchAfter(b->x1 + 5, b->y1 + 5);
        auto lines = queued("put Kind@");
        if (c.sent) {
            ASSERT_EQ(lines.size(), 1u) << c.id;
            EXPECT_EQ(lines[0], c.sent);
        } else {
            EXPECT_TRUE(lines.empty()) << c.id << ": " << (lines.empty() ? "" : lines[0]);
        }
    }
    // A lit toggle turns off, an unlit select-that-clears selects.
    tally("Kind@Toggle", "true");
    // "Right" differs from the button's own "Left", so it goes unlit and the next touch sends
    // "Left" instead of "null".
    tally("Kind@Clear", "Right");
    Net_TestReset();
    touchAfter(FindButton(1)->x1 + 5, FindButton(1)->y1 + 5);
    touchAfter(FindButton(3)->x1 + 5, FindButton(3)->y1 + 5);
    std::vector<std::string> expect = {"put Kind@Toggle#false", "put Kind@Clear#Left"};
    EXPECT_EQ(queued("put Kind@"), expect);
}

TEST_F(ButtonTest, PageJumpsSetTheRequestedPage)
{
    enter(0x12110000);
    Net_TestReset();
    // The offset for M/E-2 is 0x01000000 here: 0x11310000 + 0x01000000 = 0x12310000. The ids
    // without "+" are taken as written.
    struct Case {
        int id;
        PageId expect;
    } cases[] = {
        {1, 0x00220000}, {2, 0x12310000},  // "+" adds the bank offset of M/E-2
        {4, 0x00330000},
    };
    for (const auto& c : cases) {
        GL_CreatePage = 0;
        ButtonRecord* b = FindButton(c.id);
        touch(b->x1 + 5, b->y1 + 5);
        EXPECT_EQ(GL_CreatePage, c.expect) << c.id;
    }
    // A value that is no page id changes nothing, not even a request already waiting.
    for (int id : {3, 5}) {
        // A request that is already waiting, used as a marker. Starting from 0 could not tell
        // "left alone" from "cleared".
        GL_CreatePage = 0x00440000;
        ButtonRecord* b = FindButton(id);
        touch(b->x1 + 5, b->y1 + 5);
        EXPECT_EQ(GL_CreatePage, 0x00440000u) << id;
    }
    GL_CreatePage = 0;
    EXPECT_TRUE(queued("put ").empty());
}

TEST_F(ButtonTest, LocalButtonsPostTheirSelectionAndSendNothing)
{
    enter(0x32130000);
    ButtonRecord* b = FindButton(1);
    touch(b->x1 + 1, b->y1 + 1);
    auto sel = of(LMSG_BTNSEL);
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0].a, "LOCAL@Test@Mode");
    EXPECT_EQ(sel[0].b, "Two");
    // The third argument is 1 when a touch merely takes over the knob column. This button has no
    // knob, so it is 0.
    EXPECT_EQ(sel[0].c, 0);
    EXPECT_EQ(sel[0].d, 0);
    // The page answers with a local tally, which lights the button without the daemon.
    SendDummyTally("LOCAL@Test@Mode#Two");
    EXPECT_EQ(b->state, BTS_ON);
    // The queue has not been reset since the page was entered, so this also covers subscriptions:
    // a LOCAL path reaches the daemon neither as an add or read nor as a put.
    EXPECT_TRUE(queued("LOCAL").empty());

    // Ten-key buttons carry LOCAL paths: the page opens its window itself.
    messages().clear();
    GL_CreatePage = 0;
    touchAfter(FindButton(3)->x1 + 1, FindButton(3)->y1 + 1);
    ASSERT_EQ(of(LMSG_BTNSEL).size(), 1u);
    EXPECT_EQ(of(LMSG_BTNSEL)[0].a, "LOCAL@Test@Keys");
    EXPECT_EQ(GL_CreatePage, 0u);
}

TEST_F(ButtonTest, PressLookLasts150msAndReleasesOnTheTick)
{
    enter(0x32120000);
    ButtonRecord* b = FindButton(2);
    // Read before the touch, to compare with the face after release. Row 2 of the button lies
    // above the caption, so text does not disturb the pixel.
    const uint32_t released = screen(b->x1 + 40, b->y1 + 2);
    touch(b->x1 + 5, b->y1 + 5);
    EXPECT_EQ(b->press, BT_PRESS_MS);
    EXPECT_TRUE(b->dirty);
    // A tick of 0 ms draws the pressed face without using up any of the 150 ms.
    SendMessage(MSG_TICK, 0, 0, 0, 0);  // drawn pressed
    EXPECT_EQ(screen(b->x1 + 40, b->y1 + 2), pixel(G_TGL_p1o0, 40, 2));
    // 14 ticks of 10 ms take 140 off 150 and leave 10. The next tick brings the count to 0 and
    // only marks the button dirty; the released face is drawn one tick later, which is why a
    // further tick follows.
    for (int i = 0; i < 14; ++i)
        BT_Proc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(b->press, 10);
    BT_Proc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_EQ(b->press, 0);
    EXPECT_TRUE(b->dirty);
    BT_Proc(MSG_TICK, 10, 0, 0, 0);
    EXPECT_FALSE(b->dirty);
    EXPECT_EQ(screen(b->x1 + 40, b->y1 + 2), released);
}

TEST_F(ButtonTest, ExecuteOnTheLongPressPageHoldsOneLookAndPostsOnce)
{
    enter(0x31160000);
    ButtonRecord* run = FindButton(2);
    touch(run->x1 + 1, run->y1 + 1);
    EXPECT_EQ(run->press, BT_PRESS_EXEC_LONG_MS);
    // Touches again while the look runs. The count must keep falling, not start over, and no
    // second message may be posted. The passes add up to 600 ms here and 1200 ms after the longer
    // wait below, so a change to BT_PRESS_EXEC_LONG_MS may need other counts.
    for (int i = 0; i < 3; ++i) {
        h_.pass(20, 10);  // 200 ms: the look still runs
        touch(run->x1 + 1, run->y1 + 1);
    }
    EXPECT_GT(run->press, 0);
    EXPECT_LT(run->press, BT_PRESS_EXEC_LONG_MS);
    EXPECT_EQ(of(LMSG_BTNSEL).size(), 1u);
    // Once the look has run out the next touch is a new one.
    h_.pass(60, 10);
    EXPECT_EQ(run->press, 0);
    touch(run->x1 + 1, run->y1 + 1);
    EXPECT_EQ(of(LMSG_BTNSEL).size(), 2u);

    // Elsewhere an execute button's look is 150 ms.
    enter(0x32130000);
    touch(FindButton(2)->x1 + 1, FindButton(2)->y1 + 1);
    EXPECT_EQ(FindButton(2)->press, BT_PRESS_MS);
}

TEST_F(ButtonTest, TouchOnAnOverlapSelectsBoth)
{
    enter(0x32160000);
    // The point lies in both rectangles, 100 to 183 by 100 to 157 and 150 to 233 by 130 to 187.
    // The touch does not stop at the first hit, and the commands go out in table order.
    touch(160, 140);
    std::vector<std::string> expect = {"put Over@One#true", "put Over@Two#true"};
    EXPECT_EQ(queued("put Over@"), expect);
    Net_TestReset();
    // One pixel left of the first button; the next touch is one pixel right of the second, whose
    // edge is at 233.
    touchAfter(99, 140);  // outside every button
    touchAfter(234, 140);
    EXPECT_TRUE(queued("put Over@").empty());
}

TEST_F(ButtonTest, ConditionListsGreyButtonsOut)
{
    enter(0x32150000);
    // The numbers are expected enable values, where 1 means greyed out: a condition that matches
    // disables its button. With "A", the "A,B" button is 1 and the "!A" button is 0. Button 3 has
    // two conditions and either one is enough, as "C" with "On" shows. Cond@Other keeps its last
    // value between rows, so the order of the rows matters.
    struct Case {
        const char* src;
        const char* other;  // null: not sent
        int aorb, nota, two;
    } cases[] = {
        {"A", nullptr, 1, 0, 1}, {"B", nullptr, 1, 1, 0}, {"C", nullptr, 0, 1, 0},
        {"C", "On", 0, 1, 1},    {"A", "Off", 1, 0, 1},   {"C", "Off", 0, 1, 0},
    };
    for (const auto& c : cases) {
        tally("Cond@Src", c.src);
        if (c.other)
            tally("Cond@Other", c.other);
        EXPECT_EQ(FindButton(1)->enable, c.aorb) << c.src;
        EXPECT_EQ(FindButton(2)->enable, c.nota) << c.src;
        EXPECT_EQ(FindButton(3)->enable, c.two) << c.src << " " << (c.other ? c.other : "");
    }
    // A disabled button takes no touch and is drawn grey.
    tally("Cond@Src", "A");
    Net_TestReset();
    touchAfter(FindButton(1)->x1 + 5, FindButton(1)->y1 + 5);
    EXPECT_TRUE(queued("put Cond@").empty());
    // The tally changes the record; the grey face reaches the screen with the next pass.
    h_.pass();
    EXPECT_EQ(screen(FindButton(1)->x1 + 40, FindButton(1)->y1 + 2), pixel(G_TGL_o0_dis, 40, 2));
}

TEST_F(ButtonTest, KnobOwnershipMovesOnTouchAndSurvivesARevisit)
{
    enter(0x32140000);
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    ButtonRecord* pos = FindButton(1);
    ButtonRecord* size = FindButton(2);

    // An unlit knob button sends its command and takes the column.
    touch(pos->x1 + 5, pos->y1 + 5);
    EXPECT_EQ(BT_GetKnobAssign(), 1);
    // Ownership is held twice, in the button module and in the page record. The copy in the page
    // record survives leaving the page and is what a revisit restores.
    EXPECT_EQ(Page->knob_assign, 1);
    EXPECT_EQ(queued("put Knob@").size(), 1u);

    // A lit knob button of another owner only takes the column over.
    tally("Knob@Mode", "Size");
    Net_TestReset();
    touchAfter(size->x1 + 5, size->y1 + 5);
    EXPECT_EQ(BT_GetKnobAssign(), 2);
    EXPECT_TRUE(queued("put Knob@").empty());
    EXPECT_TRUE(pos->dirty);  // the old owner loses its owner look

    // Back on the page the remembered owner has the column again before any touch, and the
    // page's own knob slot is skipped for it.
    ASSERT_EQ(CreatePage(0x00110000), 0);
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    ASSERT_EQ(CreatePage(0x32140000), 0);
    EXPECT_EQ(BT_GetKnobAssign(), 2);

    // The select button turning off gives the column back.
    tally("Knob@Mode", "Size");
    tally("Knob@Mode", "Position");
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    EXPECT_EQ(Page->knob_assign, -1);
}

TEST_F(ButtonTest, KnobOwnerLosesTheColumnWhenDisabledOrTurnedOff)
{
    enter(0x32140000);
    ButtonRecord* pos = FindButton(1);
    touch(pos->x1 + 5, pos->y1 + 5);
    ASSERT_EQ(BT_GetKnobAssign(), 1);
    // Matches the button's condition "Knob@Lock#true", which disables it. A disabled button cannot
    // keep the knobs, so the column falls back to -1.
    tally("Knob@Lock", "true");
    EXPECT_EQ(pos->enable, BTE_DISABLED);
    EXPECT_EQ(BT_GetKnobAssign(), -1);

    tally("Knob@Lock", "false");
    EXPECT_EQ(pos->enable, BTE_ENABLED);
    touchAfter(pos->x1 + 5, pos->y1 + 5);
    ASSERT_EQ(BT_GetKnobAssign(), 1);
    // No "true" has been tallied for Knob@Pos so far, so a "false" by itself is enough to give the
    // column up.
    tally("Knob@Pos", "false");
    EXPECT_EQ(BT_GetKnobAssign(), -1);

    // A toggle's own "true" coming back takes the column for the button just touched.
    tally("Knob@Pos", "true");
    EXPECT_EQ(BT_GetKnobAssign(), 1);
}

TEST_F(ButtonTest, LocalKnobButtonReportsATakeOverInItsThirdArgument)
{
    enter(0x32140000);
    ButtonRecord* pos = FindButton(1);
    ButtonRecord* local = FindButton(4);
    touch(pos->x1 + 5, pos->y1 + 5);
    // Lights the button while "Pos" still owns the column, the state in which a touch is a
    // take-over. Unlike a network button, which then sends nothing, a LOCAL one still posts its
    // message, with the third argument set to 1.
    SendDummyTally("LOCAL@Knob@Local#true");
    ASSERT_EQ(local->state, BTS_ON);
    messages().clear();
    touchAfter(local->x1 + 5, local->y1 + 5);
    auto sel = of(LMSG_BTNSEL);
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0].c, 1);
    EXPECT_EQ(BT_GetKnobAssign(), 4);
    // Now the owner: a touch runs its select again.
    messages().clear();
    touchAfter(local->x1 + 5, local->y1 + 5);
    ASSERT_EQ(of(LMSG_BTNSEL).size(), 1u);
    EXPECT_EQ(of(LMSG_BTNSEL)[0].c, 0);
}

TEST_F(ButtonTest, BadTableInputIsWithstood)
{
    enter(0x32170000);
    // A command without "#" is all path, with an empty value.
    EXPECT_STREQ(FindButton(2)->slot[0].path, "Bad@NoHash");
    EXPECT_STREQ(FindButton(2)->slot[0].value, "");
    // A path of 1024 characters or more is cut, never overrun.
    EXPECT_EQ(strlen(FindButton(3)->slot[0].path), (size_t)BT_TEXT_SIZE - 1);
    // The hash is taken from the cut path, not the full one. Otherwise a tally for the stored path
    // would fail the hash check.
    EXPECT_EQ(FindButton(3)->slot[0].hash, Hash(FindButton(3)->slot[0].path));
    // Tallies and touches on each of them, and a draw of everything.
    for (int id = 1; id <= 5; ++id) {
        ButtonRecord* b = FindButton(id);
        tally(b->slot[0].path, "true");
        touchAfter(b->x1 + 5, b->y1 + 5);
    }
    h_.pass(20, 10);
    // Buttons 1 to 4 must have been drawn by now, which clears dirty, odd caption or not. Button 5
    // is left out because it has no callback to draw it.
    for (int id = 1; id <= 4; ++id)
        EXPECT_FALSE(FindButton(id)->dirty) << id;
    // The tally for the 1023-character path still found its button.
    EXPECT_EQ(FindButton(3)->state, BTS_ON);
    auto puts = queued("put Bad@");
    EXPECT_EQ(puts.size(), 4u);  // the button without callbacks does nothing
    // A value tallied over 1024 characters is cut like the paths.
    std::string big(3000, 'v');
    tally("Bad@NoHash", big.c_str());
    EXPECT_EQ(strlen(FindButton(2)->slot[0].tally), (size_t)BT_TEXT_SIZE - 1);
}

TEST_F(ButtonTest, ThirtyThirdRecordIsLoggedAndIgnored)
{
    enter(0x32180000);
    int n = 0;
    // The index may reach BT_MAX, one past the last usable record, because Button keeps an end
    // mark there. The bound stops the loop if that mark is missing.
    while (n <= BT_MAX && Button[n].id > 0)
        ++n;
    EXPECT_EQ(n, BT_MAX);
    // The dropped record must not leave a subscription behind either, while number 32 is still
    // taken in full.
    EXPECT_TRUE(queued("add Many@33").empty());
    EXPECT_EQ(queued("add Many@32").size(), 1u);
    std::ifstream log(PanelPath(Log_GetFileName()));
    std::stringstream all;
    all << log.rdbuf();
    EXPECT_NE(all.str().find("Buffer overflow for BT Objects!!"), std::string::npos);
}

TEST_F(ButtonTest, GroupTitlesFormFramesAndAtMeansGrey)
{
    enter(0x32190000);
    // "@Auto" and "Auto" are two groups; "@Auto" is grey, "Auto" spans both of its members.
    EXPECT_EQ(screen(100 - 4, 120 - 9), rgb(0x555555));
    EXPECT_EQ(screen(300 - 4, 120 - 9), rgb(0x3C5096));
    EXPECT_EQ(screen(483 + 4, 120 - 9), rgb(0x3C5096));
    EXPECT_EQ(screen(383 + 4, 120 - 9), rgb(0x3C5096));  // inside the wide frame's top bar
    EXPECT_EQ(screen(300 - 4, 277 + 2), rgb(0x3C5096));  // bottom line under the lower member
}

TEST_F(ButtonTest, IconCaptionsAreDrawnAsLines)
{
    enter(0x321A0000);
    ButtonRecord* b = FindButton(1);
    EXPECT_EQ(screen(b->x1 + 30, b->y1 + 25), rgb(0xFFFFFF));  // the rising edge, white when unlit
    EXPECT_EQ(screen(b->x1 + 40, b->y1 + 15), rgb(0xFFFFFF));
    tally("Icon@Edge", "true");
    // The tally only marks the button for drawing, so a pass is needed before its pixels can be
    // read.
    h_.pass();
    EXPECT_EQ(screen(b->x1 + 30, b->y1 + 25), rgb(0x000000));  // black on the lit face
}

}  // namespace

namespace {

ButtonDef bt_face[] = {
    BT_BUTTON(1, "Face", nullptr, BTT_TOGGLE, BT_RECT(300, 300, 383, 357), "Face@One#"),
    BT_END,
};

// The face drawn for each type and state: its top rows (above any caption) match the image.
TEST_F(ButtonTest, FaceByTypeAndState)
{
    enter(0x32120000);
    // knob -1 moves toggle and select types to the faces with a knob, and owner picks their a1
    // variant. Some rows are easy to get wrong: a pressed execute button shows p1o1 even when off,
    // the wide pull-down shares its disabled face with the narrow one, and a disabled transfer
    // button shows the plain unlit face even when its state is on.
    struct Case {
        int type;
        intptr_t knob;
        int state, enable, press;
        bool owner;
        SDL_Surface** face;
    } cases[] = {
        {BTT_TOGGLE, 0, BTS_NONE, 0, 0, false, &G_TGL_p0o0},
        {BTT_TOGGLE, 0, BTS_ON, 0, 0, false, &G_TGL_p0o1},
        {BTT_SELECT, 0, BTS_THIRD, 0, 0, false, &G_TGL_p0o2},
        {BTT_SELECT_CLEAR, 0, BTS_OFF, 0, 150, false, &G_TGL_p1o0},
        {BTT_TOGGLE, 0, BTS_ON, 1, 0, false, &G_TGL_o1_dis},
        {BTT_TOGGLE, 0, BTS_THIRD, 1, 0, false, &G_TGL_o2_dis},
        {BTT_TOGGLE, -1, BTS_ON, 0, 0, true, &G_TGA_p0o1a1},
        {BTT_SELECT, -1, BTS_OFF, 0, 150, false, &G_TGA_p1o0a0},
        {BTT_SELECT, -1, BTS_ON, 1, 0, false, &G_TGA_o1_dis},
        {BTT_EXECUTE, 0, BTS_ON, 0, 0, false, &G_EXE_p0o1},
        {BTT_EXECUTE, 0, BTS_OFF, 0, 150, false, &G_EXE_p1o1},
        {BTT_EXECUTE, 0, BTS_OFF, 1, 0, false, &G_EXE_dis},
        {BTT_EXECUTE_STATE, 0, BTS_OFF, 0, 150, false, &G_EXE_p1o0},
        {BTT_JUMP, 0, BTS_NONE, 0, 150, false, &G_JMP_p1},
        {BTT_KNOB_TARGET, -1, BTS_NONE, 0, 0, true, &G_TGA_p0o1a1},
        {BTT_KNOB_TARGET, -1, BTS_NONE, 1, 0, false, &G_TGA_o0_dis},
        {BTT_TAB, 0, BTS_NONE, 0, 0, false, &G_TAB_p0},
        {BTT_TENKEY, 0, BTS_NONE, 1, 0, false, &G_JMP_10_dis},
        {BTT_KEYBOARD, 0, BTS_NONE, 0, 0, false, &G_JMP_Key_p0},
        {BTT_PULLDOWN, 0, BTS_ON, 0, 0, false, &G_PD_p0o1},
        {BTT_PULLDOWN_WIDE, 0, BTS_ON, 0, 150, false, &G_PDl_p1o1},
        {BTT_PULLDOWN_WIDE, 0, BTS_ON, 1, 0, false, &G_PD_dis},
        {BTT_TRANSFER_RIGHT, 0, BTS_ON, 0, 0, false, &G_TRR_p0o1},
        {BTT_TRANSFER_LEFT, 0, BTS_ON, 1, 0, false, &G_TRL_p0o0},
        {BTT_POPUP, 0, BTS_NONE, 0, 150, false, &G_JMP_Pop_p1},
        {BTT_FIND, 0, BTS_NONE, 0, 0, false, &G_JMP_Find_p0},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Builds the set anew for each case, so nothing carries over from the one before. The
        // fields are then written directly, since reaching every mix through tallies and touches
        // would be roundabout.
        ASSERT_EQ(BT_Create(bt_face, 0), 0);
        ButtonRecord* b = &Button[0];
        b->type = c.type;
        b->knob = c.knob;
        b->state = c.state;
        b->enable = c.enable;
        b->press = c.press;
        BT.NBAssign = c.owner ? b->id : -1;
        SDL_Surface* face = *c.face;
        ASSERT_NE(face, nullptr) << n;
        bt_drw_normal(b);
        EXPECT_FALSE(b->dirty);
        // Counts differing pixels over the full width of the top four rows. Comparing further down
        // would run into the caption.
        int diff = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < face->w; ++x)
                diff += screen(b->x1 + x, b->y1 + y) != pixel(face, x, y);
        EXPECT_EQ(diff, 0) << "case " << n;
        ++n;
    }
    // BT is global, so the owner set by the cases is taken back.
    BT.NBAssign = -1;
}

TEST_F(ButtonTest, CutOffButtonShowsNothingAndTakesNothing)
{
    enter(0x32120000);
    ButtonRecord* b = FindButton(1);
    b->enable = BTE_CUTOFF;
    // enable was written directly, which does not ask for a redraw, so dirty is set by hand.
    b->dirty = 1;
    h_.pass();
    EXPECT_EQ(screen(b->x1 + 40, b->y1 + 30), rgb(0x100E18));
    tally("Kind@Toggle", "true");
    // A tally for the button's own path leaves its state as it was; a cut-off button ignores
    // tallies as well as touches.
    EXPECT_EQ(b->state, BTS_NONE);
    Net_TestReset();
    touchAfter(b->x1 + 5, b->y1 + 5);
    EXPECT_TRUE(queued("put Kind@Toggle").empty());
}

TEST_F(ButtonTest, NextVersionButtonsWorkOnlyAboveOne)
{
    enter(0x32120000);
    ButtonRecord* b = FindButton(1);
    const int saved = GL_NextVersion;
    GL_NextVersion = 1;
    // The draw callback itself disables the button when GL_NextVersion is 1, so the record changes
    // and not only the picture.
    bt_drw_normal_nextver(b);
    EXPECT_EQ(b->enable, BTE_DISABLED);
    Net_TestReset();
    bt_sel_normal_nextver(b);
    EXPECT_TRUE(queued("put Kind@").empty());
    GL_NextVersion = 2;
    // Enabled again by hand; the draw at version 2 is expected to leave the value as it finds it.
    b->enable = BTE_ENABLED;
    bt_drw_normal_nextver(b);
    EXPECT_EQ(b->enable, BTE_ENABLED);
    bt_sel_normal_nextver(b);
    EXPECT_EQ(queued("put Kind@").size(), 1u);
    GL_NextVersion = saved;
}

TEST_F(ButtonTest, SpotLightButtonsShowTheActiveMark)
{
    enter(0x32120000);
    ButtonRecord* b = FindButton(1);
    b->type = BTT_JUMP;
    b->caption = "Light 1";
    SYS_FXUReference = 0x01;
    GL_FxuModel[0] = 1;
    // The mark needs both the active flag and a model other than 0. The last two rows take away
    // one of them at a time.
    struct Case {
        int active, model;
        bool mark;
    } cases[] = {{1, 1, true}, {0, 1, false}, {1, 0, false}};
    for (const auto& c : cases) {
        GL_LightActive[0] = c.active;
        GL_FxuModel[0] = c.model;
        bt_drw_normal_light(b);
        // Samples the mark near its left and right ends, close to the bottom of the 57-pixel-high
        // button. The two ends differ in colour.
        EXPECT_EQ(screen(b->x1 + 5, b->y1 + 54) == rgb(0xE48B1B), c.mark) << c.active << c.model;
        EXPECT_EQ(screen(b->x1 + 79, b->y1 + 55) == rgb(0xC86E05), c.mark) << c.active << c.model;
    }
    // These globals outlive the test, so they go back to 0.
    GL_LightActive[0] = 0;
    GL_FxuModel[0] = 0;
    SYS_FXUReference = 0;
}

TEST_F(ButtonTest, DebugModeMarksButtonsWithoutAValue)
{
    enter(0x32120000);
    // Looks for one pixel of the mark's colour in the lower right part of the button, 12 by 20
    // pixels, so the test does not depend on the mark's exact shape.
    auto hasMark = [](const ButtonRecord* b) {
        for (int y = b->y1 + 35; y < b->y1 + 55; ++y)
            for (int x = b->x1 + 70; x < b->x1 + 82; ++x)
                if (screen(x, y) == rgb(0xFFC800))
                    return true;
        return false;
    };
    GL_DebugMode = 1;
    bt_drw_normal(FindButton(1));  // toggle, no value yet
    bt_drw_normal(FindButton(4));  // execute: never marked
    EXPECT_TRUE(hasMark(FindButton(1)));
    EXPECT_FALSE(hasMark(FindButton(4)));
    // "false" counts as a value too: the mark stands for "no tally received", not for "off".
    tally("Kind@Toggle", "false");
    bt_drw_normal(FindButton(1));
    EXPECT_FALSE(hasMark(FindButton(1)));
    GL_DebugMode = 0;
}

}  // namespace
