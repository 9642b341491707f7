// The GPI row family's flow on a made-up page of three records: which tallies reach the records
// and which reload the edited copy, how list 1, list 2 and the knobs move the lines, the order of
// the buttons and Action Set's "Please set" window, and the page's opening and closing.
#include "pages/setupkit/gpi_family.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "draw/window.h"
#include "gui/widgets/widget_fixture.h"

using namespace wfix;

namespace {

// The made-up page's handlers write their words here, so a test can check which ones ran and in
// what order. send() empties the log before each message. The tests that call create() or
// GpiRow_Proc directly must clear it themselves.
std::string g_log;
// The family gets the two lines by address, so the code under test moves g_line1 itself and the
// tests read the result here. Both count from 0.
int g_line1 = 0, g_line2 = 0, g_actions = 4;
const char* g_missing = "";
bool g_settable = true;

void note(const std::string& s) { g_log += s + ";"; }

// Tallies of "Rec@<n>" (1 to 3) go to record n - 1; "Side@List" is the page's other tally.
int take(const char* path, const char* value)
{
    // A path that doesn't begin with "Rec@" leaves the conversion undone, so "LOCAL@Row@Rec@2"
    // gives -1. "Rec@4" does convert, but falls to the range check.
    int n = 0;
    if (sscanf(path, "Rec@%d", &n) != 1 || n < 1 || n > 3)
        return -1;
    note("take " + std::to_string(n - 1) + "=" + value);
    return n - 1;
}

bool side(const char* path, const char*)
{
    if (strcmp(path, "Side@List") != 0)
        return false;
    note("side");
    return true;
}

GpiRowFamily family(bool knobSkipsLine)
{
    // The lambdas capture nothing and work only on the globals above, so a test changes the
    // family's answers by setting those and needs no new family.
    return GpiRowFamily{
        3, &g_line1, &g_line2, [] { return g_actions; }, "LOCAL@Row",
        {"@H/L Set", GPI_MATCH_PATH, [](const char*) { note("extra"); }},
        {"@Target", GPI_MATCH_PATH, [](const char* v) { note(std::string("target ") + v); }},
        {"Trigger", GPI_MATCH_HOLDS, [](const char* v) { note(std::string("trigger ") + v); }},
        [](int i) { note("reset " + std::to_string(i)); }, [](int i) { note("row " + std::to_string(i)); },
        side, take,
        [] { note("elsewhere"); },
        [](int previous, bool viaKnob) {
            // The handler is given the old line and reads the new one from g_line1. A log of "load
            // 0>2" therefore also shows that the line had moved before the record was loaded.
            note("load " + std::to_string(previous) + ">" + std::to_string(g_line1) + (viaKnob ? " knob" : ""));
        },
        [](int row, bool viaKnob) { note("pick " + std::to_string(row) + (viaKnob ? " knob" : "")); },
        [](int id, int v) { note("knob " + std::to_string(id) + "=" + std::to_string(v)); },
        [](char* missing, int size) {
            // Two separate answers go back: the text names what is missing, and the result says
            // whether there is anything to set at all.
            note("needs");
            snprintf(missing, size, "%s", g_missing);
            return g_settable;
        },
        [] { note("send"); }, [](const char* verb) { note(std::string("subscribe ") + verb); },
        [] { note("opening"); }, [] { note("opened"); }, "GPI Row", "Please set", knobSkipsLine};
}

const GpiRowFamily kFamily = family(false);
const GpiRowFamily kSkipping = family(true);
// ProcDef takes plain functions with no room for a family, so proc and create reach theirs through
// this pointer. A test switches families by changing it.
const GpiRowFamily* g_family = &kFamily;

int proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return GpiRow_Proc(*g_family, type, ax, bx); }
int create(int on) { return GpiRow_Create(*g_family, on); }
ProcDef g_proc = {proc, create};
const PageId kPage = 0x00120000;

class GpiRowFamilyTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({{kPage, {"Row"}, {{OBJ_PC, &g_proc, 0}, {0, nullptr, 0}}, 0}});
        enter(kPage);
        // These are set after enter(), so a test starts from the same values whatever the page's
        // opening did.
        g_line1 = 0;
        g_line2 = 0;
        g_actions = 4;
        g_missing = "";
        g_settable = true;
    }
    void TearDown() override
    {
        // A test may end with the message box still open. The family pointer is put back last, so
        // the base's teardown still meets the family the test chose.
        CloseWindow();
        PageObjectTest::TearDown();
        g_family = &kFamily;
    }
    static std::string send(int type, MsgArg ax, MsgArg bx)
    {
        g_log.clear();
        // For a tally, ax is read as text to get its hash, so it must point to a string. Other
        // messages may carry plain numbers there.
        SendMessage(type, ax, bx, type == MSG_TALLY ? Hash((const char*)ax) : 0, 0);
        return g_log;
    }
    static std::string tallied(const char* path, const char* value) { return send(MSG_TALLY, (MsgArg)path, (MsgArg)value); }
    static std::string pressed(const char* path) { return send(LMSG_BTNSEL, (MsgArg)path, (MsgArg) "SCU1"); }
};

TEST_F(GpiRowFamilyTest, TalliesReachTheRecordsAndReloadOnlyTheLinesOwn)
{
    g_line1 = 1;
    const struct {
        const char* path;
        const char* want;
    } cases[] = {
        {"Rec@2", "take 1=v;row 1;load 1>1;"},  // the line's record: the edited copy anew
        {"Rec@3", "take 2=v;row 2;elsewhere;"},
        {"Side@List", "side;"},                  // the page's other tally, no record
        {"Rec@4", ""},                           // none of the page's records
        {"LOCAL@Row@Rec@2", ""},
        {"Panel@Common@Knob0", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tallied(c.path, "v"), c.want) << c.path;
    g_log.clear();
    // This goes past send(), which would read the missing path to hash it.
    GpiRow_Proc(kFamily, MSG_TALLY, 0, (MsgArg) "v");
    EXPECT_EQ(g_log, "") << "a tally without a path";
}

TEST_F(GpiRowFamilyTest, ListOneAndKnobOneMoveTheLineAndLoadItsRecord)
{
    EXPECT_EQ(send(LMSG_LISTSEL, 1, 2), "load 0>2;");
    EXPECT_EQ(g_line1, 2);
    EXPECT_EQ(send(LMSG_KNOBVAR, 1, 1), "load 2>0 knob;");
    EXPECT_EQ(send(LMSG_KNOBVAR, 1, 1), "load 0>0 knob;") << "the line's own number reloads it";
    // With three records the knob's range is 1 to 3, so both values fall just outside it and the
    // line stays at 0.
    for (int v : {0, 4})
        EXPECT_EQ(send(LMSG_KNOBVAR, 1, v), "") << v;
    EXPECT_EQ(send(LMSG_LISTSEL, 1, 3), "") << "past the records";
    EXPECT_EQ(g_line1, 0);
    g_family = &kSkipping;
    // The line is still 0, which is knob value 1, so the skipping family does nothing. Value 3 is
    // another line and loads as usual.
    EXPECT_EQ(send(LMSG_KNOBVAR, 1, 1), "") << "a family that skips the line's own number";
    EXPECT_EQ(send(LMSG_KNOBVAR, 1, 3), "load 0>2 knob;");
}

TEST_F(GpiRowFamilyTest, ListTwoAndTheOtherKnobsReachTheFamily)
{
    // The pick handler only writes to the log, so this stays 1 throughout. That is why knob value
    // 2, row 1, is still the line's own further down.
    g_line2 = 1;
    EXPECT_EQ(send(LMSG_LISTSEL, 2, 1), "pick 1;") << "a touch picks even the line's own row";
    EXPECT_EQ(send(LMSG_KNOBVAR, 2, 3), "pick 2 knob;");
    for (int v : {0, 2, 5})  // none, the line's own action, past the actions
        EXPECT_EQ(send(LMSG_KNOBVAR, 2, v), "") << v;
    EXPECT_EQ(send(LMSG_KNOBVAR, 5, 7), "knob 5=7;");
    EXPECT_EQ(send(LMSG_LISTSEL, 3, 0), "");
}

TEST_F(GpiRowFamilyTest, ButtonsGoActionSetTheExecuteButtonTheTargetAndTheTriggers)
{
    const struct {
        const char* path;
        const char* want;
    } cases[] = {
        {"LOCAL@Row@Action Set", "needs;send;"},
        {"LOCAL@Row@H/L Set", "extra;"},
        {"LOCAL@Row@Target", "target SCU1;"},
        {"LOCAL@Row@Target@More", ""},  // a whole path is not its beginning
        {"LOCAL@Elsewhere@Trigger Type", "trigger SCU1;"},  // held anywhere
        {"LOCAL@Row@Other", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pressed(c.path), c.want) << c.path;
    EXPECT_EQ(send(LMSG_BTNSEL, (MsgArg) "LOCAL@Row@Target", 0), "") << "a button without a value";
    // Action Set was among the buttons pressed, but with nothing missing it sends without opening
    // the box.
    EXPECT_NE(GetWindow(), WIN_MBOX);
}

TEST_F(GpiRowFamilyTest, ActionSetSendsOnlyWhatMissesNothing)
{
    g_missing = "Reg No, Src No";
    EXPECT_EQ(pressed("LOCAL@Row@Action Set"), "needs;");
    EXPECT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_STREQ(Window_BoxText(), "Please set Reg No, Src No.");
    // The box must be closed here, or the last check would find the one from the first press.
    // g_missing keeps its text, so only g_settable differs between the two presses.
    CloseWindow();
    g_settable = false;  // nothing to set: no window either
    EXPECT_EQ(pressed("LOCAL@Row@Action Set"), "needs;");
    EXPECT_NE(GetWindow(), WIN_MBOX);
}

TEST_F(GpiRowFamilyTest, TheRecordsAreResetAsThePageOpensAndTheSubscriptionsGoAsItCloses)
{
    // Entering the page in SetUp may already have written to the log.
    g_log.clear();
    EXPECT_EQ(create(1), 0);
    // Each record is reset and its row drawn before the next one's turn, and all three are done
    // before the opening step and the subscriptions.
    EXPECT_EQ(g_log, "reset 0;row 0;reset 1;row 1;reset 2;row 2;opening;subscribe add;opened;");
    g_log.clear();
    EXPECT_EQ(create(0), 1);
    EXPECT_EQ(g_log, "subscribe remove;");
}

}  // namespace
