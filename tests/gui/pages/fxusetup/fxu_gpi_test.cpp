// The effects units' GPI Input pages: the subscriptions of each unit and their balance, the
// port item of 32 fields decoded into the entries (and the tallies that do not read), the
// channel names and wire ids by unit and dual link, the whole port Action Set sends, its
// messages, the register range, the type-256 targets, the locked page, the pages drawn.
#include "pages/fxusetup/fxu_gpi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gui/page_fixture.h"
#include "gui/pages/pnlsetup/gpipage_fixture.h"
#include "support/screenshot.h"
#include "tables/pagetable.h"

namespace {

using gpipage::Lines;
// Compares the text, since == on two char pointers would compare addresses. Neither argument may
// be null; the tables below that leave a name out with nullptr test for it themselves.
bool is(const char* a, const char* b) { return strcmp(a, b) == 0; }

// The screen written to KW4_TEST_SCREENSHOT_DIR for a look, when it is set.
void saveForReview(const char* file)
{
    // Without the environment variable nothing is grabbed or written, so the drawing tests below
    // check no pixels: they pass as long as their pages open.
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/" + file, 800, 600, shot::grab(0, 0, 800, 600));
}

// Walks the live slots, which end at the first id that is not positive, and gives null for a
// button the page does not hold. The pointer goes into the shared Button table, so look the button
// up again after another page is opened.
const ButtonRecord* buttonOf(int id)
{
    for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
        if (Button[i].id == id)
            return &Button[i];
    return nullptr;
}
const std::string kDI = "Engineering Setup@FXU@Device Interface@";

// The 32 fields of a port: group n (1 to 8) given, the others zeros.
std::string port32(std::initializer_list<std::pair<int, const char*>> groups)
{
    std::string out;
    for (int n = 1; n <= 8; ++n) {
        // Each group holds four fields, so eight groups make 32. port32({{2,
        // "0x01,0x01,0x0063,0x00"}}) is four zeros, that group, then 24 zeros. The group text is
        // not checked, which lets a test put a bad field into an item whose length is right.
        const char* g = "0x00,0x00,0x00,0x00";
        for (const auto& p : groups)
            if (p.first == n)
                g = p.second;
        out += (n > 1 ? "," : "") + std::string(g);
    }
    return out;
}

// Tests drive the page from two sides: trig and act play items arriving from the unit, press goes
// through the page's own LOCAL@ paths. What the page sends is then read back from the recorded
// network lines.
class FxuGpiPageTest : public gpipage::GpiPageTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_FxuGpi, PageRows_FxuSetup});
        // Comes before dualLink(false), which writes the first four of these, so the values handed
        // over are still those from before the test.
        keep(DEV_MySwr[0], SYS_MySwrMax, DEV_Swr[0].function[26], DEV_Swr[0].function[31], GL_NextVersion);
        dualLink(false);
        SYS_TargetSwrType = 1;
        for (int& l : FxuGpiInNowLineFxu)
            l = 0;
    }
    void TearDown() override
    {
        gpipage::GpiPageTest::TearDown();
        // The unit is a setting outside the fixture. It goes back to 1 last, after the base class
        // is done, so a test that ended on unit 4 does not leave its channel names to the next
        // one.
        FxuGpi_SetUnit(1);
    }
    // Sets the switcher pointer, the count and the flag together, so that the model agrees with
    // itself. function[31] is cleared in both cases: a test that needs it set must do so after
    // this call.
    static void dualLink(bool on)
    {
        DEV_MySwr[0] = on ? &DEV_Swr[0] : nullptr;
        SYS_MySwrMax = on ? 2 : 0;
        DEV_Swr[0].function[26] = on ? 1 : 0;
        DEV_Swr[0].function[31] = 0;
    }
    // in(2) is "Engineering Setup@FXU@Device Interface@FXU2 GPI Input@". The closing @ is part of
    // it, so item names are appended directly.
    static std::string in(int unit) { return kDI + "FXU" + std::to_string(unit) + " GPI Input@"; }
    static void trig(int unit, int p, const char* v) { tally((in(unit) + "Trigger Type@" + std::to_string(p)).c_str(), v); }
    static void act(int unit, int p, const std::string& v)
    {
        tally((in(unit) + "Action Type@" + std::to_string(p)).c_str(), v.c_str());
    }
    static void press(int unit, const std::string& suffix, const char* v) { pressPath("LOCAL@" + in(unit) + suffix, v); }
    // Searches the action list by its shown text and gives -1 for an action that is not offered.
    // What is offered depends on the trigger, so the trigger has to be set before an action is
    // looked up.
    static int actionRow(const char* name)
    {
        for (int i = 0; i < LS_GetNData(2); ++i)
            if (cell(2, 1, i) == name)
                return i;
        return -1;
    }
    void pick(const char* name)
    {
        const int r = actionRow(name);
        // An ASSERT in a helper leaves the helper and not the test: the touch is skipped, the
        // failure is recorded and the test goes on with the former action.
        ASSERT_GE(r, 0) << name;
        touch(2, r);
    }
    // Keeps the recorded lines that begin with the verb and cuts the verb off, so the lists for
    // "add" and "remove" can be compared directly. LOCAL@ lines are the page's own controls and
    // are left out.
    static Lines lines(const std::string& verb)
    {
        Lines out;
        for (const std::string& l : EngSetupTest_Lines())
            if (l.rfind(verb + " ", 0) == 0 && l.find("GPI Input@") != std::string::npos &&
                l.find("LOCAL@") == std::string::npos)
                out.push_back(l.substr(verb.size() + 1));
        return out;
    }
};

struct UnitPage {
    PageId page;
    int unit;
    bool dual;
};
// The order matters: the first four rows are units 1 to 4, and FxuGpiHLPage::open takes row unit -
// 1. The dual-link pages of units 1 and 2 must stay behind them.
const UnitPage kInputPages[] = {
    {FXUGPI_IN_FXU1, 1, false}, {FXUGPI_IN_FXU2, 2, false}, {FXUGPI_IN_FXU3, 3, true},
    {FXUGPI_IN_FXU4, 4, true},  {FXUGPI_IN_FXU1_DP, 1, true}, {FXUGPI_IN_FXU2_DP, 2, true},
};

TEST_F(FxuGpiPageTest, EveryInputPageGivesBackWhatItSubscribes)
{
    for (const UnitPage& c : kInputPages) {
        dualLink(c.dual);
        enter(c.page);
        const Lines added = lines("add");
        // ASSERT and not EXPECT, because the loop below indexes up to 15 and would run past a
        // shorter list.
        ASSERT_EQ(added.size(), 16u) << std::hex << c.page;
        for (int p = 1; p <= 8; ++p) {
            // The eight triggers are asked for first and the eight actions after them: for port 8
            // the trigger is added[7] and the action added[15].
            EXPECT_EQ(added[p - 1], in(c.unit) + "Trigger Type@" + std::to_string(p));
            EXPECT_EQ(added[p + 7], in(c.unit) + "Action Type@" + std::to_string(p));
        }
        // The second to fourth unit are told to take their GPI inputs.
        const Lines enable = putsUnder(in(c.unit) + "GPI Enable");
        EXPECT_EQ(enable, c.unit == 1 ? Lines{} : Lines{"#true"}) << c.unit;
        // Empties the record, so the lines read after the page change come from leaving the page
        // and not from opening it.
        Net_TestReset();
        ASSERT_EQ(CreatePage(0x73440000), 0);
        h_.pass();
        // Compares the order too: the items must be given back in the order in which they were
        // taken.
        EXPECT_EQ(lines("remove"), added) << std::hex << c.page;
    }
}

TEST_F(FxuGpiPageTest, APortItemFillsItsEightEntries)
{
    enter(FXUGPI_IN_FXU1);
    trig(1, 1, "Rising Edge");
    act(1, 1, port32({{1, "0x02,0x02,0x0005,0x00"}, {2, "0x01,0x01,0x0063,0x00"}, {3, "0xff,0x07,0x00,0x00"},
                      {4, "0x08,0x0c,0x00,0x00"}}));
    // The first group reads as channel bit 0x02, action 0x02, register 0x0005: Ch2, "Effect ?
    // Rcl", 5. In the same way 0x0063 gives 99, and bit 0x08 gives Ch4.
    EXPECT_EQ(cell(1, 2, 0), "Ch2 Effect 5 Rcl");
    ASSERT_NE(FxuGpiIn[0].action, nullptr);
    // The entry points at the table row, whose name keeps its question mark; the register number
    // is put in only for the text of the cell.
    EXPECT_STREQ(FxuGpiIn[0].action->name, "Effect ? Rcl");
    EXPECT_EQ(FxuGpiIn[0].table, IN_FXU_CH_notLevel);
    EXPECT_EQ(cell(1, 2, 1), "Ch1 SS 99 Rcl");
    EXPECT_EQ(cell(1, 2, 2), "Freeze");  // the processor: no prefix
    EXPECT_EQ(cell(1, 2, 3), "Ch4 KF Rev Run");
    EXPECT_EQ(cell(1, 2, 4), "No Action");
    EXPECT_EQ(cell(1, 3, 0), "_RISING");

    // Level actions with their High and Low.
    trig(1, 2, "Level");
    // Port 2 starts at entry 8, (2 - 1) * 8. Format takes High and Low from words 3 and 4, here
    // 0x0b and 0x04. Aspect has its order in the action id, 0x09 or 0x0a. Level Enable has it in
    // word 3, where 0 and 1 are known and 2 gives neither name.
    act(1, 2, port32({{1, "0xff,0x08,0x0b,0x04"}, {2, "0x04,0x09,0x00,0x00"}, {3, "0xff,0x0a,0x00,0x00"},
                      {4, "0xff,0x0b,0x00,0x00"}, {5, "0xff,0x0b,0x01,0x00"}, {6, "0xff,0x0b,0x02,0x00"}}));
    const struct {
        int entry;
        const char *text, *high, *low;
    } level[] = {
        {8, "Format", "720p/50", "1080i/50"}, {9, "Ch3 Aspect", "16:9", "4:3"}, {10, "Aspect", "4:3", "16:9"},
        {11, "Level Enable", "Enable", "Disable"}, {12, "Level Enable", "Disable", "Enable"},
        {13, "Level Enable", nullptr, nullptr},
    };
    for (const auto& c : level) {
        const SwrGpiInRecord& r = FxuGpiIn[c.entry];
        EXPECT_EQ(cell(1, 2, c.entry), c.text) << c.entry;
        // EXPECT_STREQ takes two null pointers as equal, so the last row checks that both names
        // are missing.
        EXPECT_STREQ(r.high ? r.high->name : nullptr, c.high) << c.entry;
        EXPECT_STREQ(r.low ? r.low->name : nullptr, c.low) << c.entry;
    }
    // A level action on an edge port, or an id no table has: no row, no text.
    act(1, 1, port32({{1, "0x01,0x08,0x00,0x00"}, {2, "0x01,0x0d,0x00,0x00"}}));
    // Id 0x08 was Format on the level port above; on a rising edge port the same id finds nothing,
    // so the trigger chooses the table in which the id is looked up.
    EXPECT_EQ(FxuGpiIn[0].action, nullptr);
    EXPECT_EQ(cell(1, 2, 0), " ");
    EXPECT_EQ(FxuGpiIn[1].action, nullptr);
}

TEST_F(FxuGpiPageTest, ItemsThatDoNotReadChangeNothing)
{
    enter(FXUGPI_IN_FXU1);
    trig(1, 3, "Falling Edge");
    // Gives entry 16, the first of port 3, a known action. The zeros in the bad items below would
    // turn it into No Action if one of them were taken.
    act(1, 3, port32({{1, "0x01,0x07,0x00,0x00"}}));
    std::string thirtyOne = port32({});
    // Cutting at the last comma drops the last field with it and leaves 31.
    thirtyOne.resize(thirtyOne.rfind(','));
    // The bad items are one field short, one too many, not hexadecimal, wider than 16 bits, or
    // empty in one field; then come ports 0 and 9, a path one level too deep and a port that is no
    // number.
    const std::string bad[][2] = {
        {"Action Type@3", thirtyOne},
        {"Action Type@3", port32({}) + ",0x00"},
        {"Action Type@3", port32({{8, "0x00,0x00,0x00,0xZZ"}})},
        {"Action Type@3", port32({{8, "0x00,0x00,0x10000,0x00"}})},
        {"Action Type@3", port32({{8, "0x00,0x00,,0x00"}})},
        {"Action Type@0", port32({})},
        {"Action Type@9", port32({})},
        {"Action Type@3@1", port32({})},
        {"Action Type@x", port32({})},
        {"Trigger Type@9", "Level"},
        {"Trigger Type@3@1", "Level"},
    };
    for (const auto& b : bad) {
        tally((in(1) + b[0]).c_str(), b[1].c_str());
        // Several items are bad only in their eighth group while their first is valid zeros. Entry
        // 16 keeping its text shows that an item is read to its end before an entry is changed.
        EXPECT_EQ(cell(1, 2, 16), "Ch1 Freeze") << b[0] << " " << b[1];
        EXPECT_STREQ(FxuGpiIn[16].trigger, "_FALLING") << b[0];
    }
    trig(1, 3, "Sideways");
    EXPECT_STREQ(FxuGpiIn[16].trigger, "_FALLING");
    // Another unit's items are not this page's.
    act(2, 3, port32({}));
    EXPECT_EQ(cell(1, 2, 16), "Ch1 Freeze");
    // A channel id the unit has no name for: no target, the action without a prefix.
    act(1, 3, port32({{1, "0x10,0x07,0x00,0x00"}}));
    EXPECT_STREQ(FxuGpiIn[16].target, " ");
    EXPECT_EQ(cell(1, 2, 16), "Freeze");
}

TEST_F(FxuGpiPageTest, ChannelNamesAndWireIdsFollowTheUnitAndDualLink)
{
    // In each channel row the id is a bit counted within a block of four, 1 << ((channel - 1) %
    // 4). Ch6 gives 1 << 1, 0x02, on unit 2 and on unit 3 in dual link. Ch4 on the dual-link unit
    // 2 stays 0x08, although it is that unit's second channel.
    const struct {
        PageId page;
        bool dual;
        int unit;
        const char* target;
        const char* group;
    } cases[] = {
        {FXUGPI_IN_FXU1, false, 1, "Ch3", "0x04"},    {FXUGPI_IN_FXU2, false, 2, "Ch6", "0x02"},
        {FXUGPI_IN_FXU2, false, 2, "Proc", "0xFF"},   {FXUGPI_IN_FXU2_DP, true, 2, "Ch4", "0x08"},
        {FXUGPI_IN_FXU1_DP, true, 1, "Ch2", "0x02"},  {FXUGPI_IN_FXU3, true, 3, "Ch6", "0x02"},
        {FXUGPI_IN_FXU4, true, 4, "Ch7", "0x04"},
    };
    for (const auto& c : cases) {
        dualLink(c.dual);
        enter(c.page);
        touch(1, 0);
        press(c.unit, "Trigger Type", "_ANY");
        press(c.unit, "Target", c.target);
        pick(is(c.target, "Proc") ? "No Action" : "Freeze");
        Net_TestReset();
        press(c.unit, "Action Set", "*");
        const Lines sent = putsUnder(in(c.unit));
        ASSERT_EQ(sent.size(), 2u) << c.target;
        EXPECT_EQ(sent[0], "Trigger Type@1#Any Edge");
        // No Action goes without a target: the unit takes none for it.
        const std::string want = "Action Type@1#" + std::string(is(c.target, "Proc") ? "0x00,0x00" : c.group) +
                                 (is(c.target, "Proc") ? "" : ",0x07");
        // Compares only the start, which is the group of entry 1; what follows belongs to the
        // other seven entries of the port.
        EXPECT_EQ(sent[1].substr(0, want.size()), want) << c.target;
        // The id of Proc is 255 even though the No Action just sent carried 0x00: the zero comes
        // from building the item, not from the target lookup.
        EXPECT_EQ(FxuGpi_TargetId(c.target), is(c.target, "Proc") ? 255 : strtol(c.group, nullptr, 16)) << c.target;
    }
}

TEST_F(FxuGpiPageTest, ActionSetSendsTheWholePort)
{
    enter(FXUGPI_IN_FXU1);
    trig(1, 2, "Rising Edge");
    const std::string stored = port32({{1, "0x01,0x07,0x00,0x00"}, {2, "0x02,0x04,0x00,0x00"},
                                       {4, "0xff,0x00,0x00,0x00"}, {8, "0x08,0x01,0x0010,0x00"}});
    act(1, 2, stored);
    // Row 10 is (2 - 1) * 8 + 2. Entry 3 is an empty one between stored entries, so the item sent
    // must carry the neighbours along unchanged.
    touch(1, 10);  // port 2, No 3
    press(1, "Target", "Ch3");
    pick("Effect ? Rcl & Run");
    EXPECT_EQ(FxuGpiInNowKnob, nb_engsetup_fxu_deviceinterface_gpiinput_reg);
    EXPECT_EQ(knobMax(4), 399);
    knob(4, 399);
    Net_TestReset();
    press(1, "Action Set", "*");
    // The port is built again from the decoded entries and not copied from the stored text. 0x0010
    // goes out as 0x10, while 399 needs more digits and goes out as 0x018F. Entry 4, stored as
    // 0xff with no action, becomes four zeros.
    EXPECT_EQ(putsUnder(in(1)),
              (Lines{"Trigger Type@2#Rising Edge",
                     "Action Type@2#0x01,0x07,0x00,0x00,0x02,0x04,0x00,0x00,0x04,0x03,0x018F,0x00,"
                     "0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00,"
                     "0x08,0x01,0x10,0x00"}));

    // Turned into a level port: the other entries' edge actions go as zeros.
    press(1, "Trigger Type", "_LEVEL");
    press(1, "Target", "Proc");
    pick("Level Enable");
    Net_TestReset();
    press(1, "Action Set", "*");
    // Level Enable as just picked goes out with word 3 at 1, which reads back as High Disable and
    // Low Enable. The processor's id is written 0xFF.
    EXPECT_EQ(putsUnder(in(1)), (Lines{"Trigger Type@2#Level", "Action Type@2#" + port32({{3, "0xFF,0x0B,0x01,0x00"}})}));
}

TEST_F(FxuGpiPageTest, ActionSetRefusesWhatIsMissing)
{
    enter(FXUGPI_IN_FXU2);
    const struct {
        // A null name or a register of 0 means that this step is left out, so each row stops at
        // the first thing still missing or wrong.
        const char *trigger, *target, *action;
        int reg;
        const char* message;
    } cases[] = {
        {nullptr, nullptr, nullptr, 0, "Please Set Target, Trigger Type."},
        {"_RISING", nullptr, nullptr, 0, "Please Set Target."},
        {"_RISING", "Ch5", "SS ? Rcl", 0, "Please Set Reg No."},
        {"_RISING", "Ch5", "Effect ? Rcl", 300, "Reg No. Illegal."},
        {"_RISING", "Ch5", "Effect ? Rcl", 200, "Reg No. Illegal."},
    };
    for (const auto& c : cases) {
        enter(FXUGPI_IN_FXU2);
        touch(1, 5);
        if (c.trigger)
            press(2, "Trigger Type", c.trigger);
        if (c.target)
            press(2, "Target", c.target);
        if (c.action)
            pick(c.action);
        // The effect knob reaches 399, so it takes 300 and 200; they are refused only when Action
        // Set is pressed. The message tells the two cases apart: a register still at 0 is asked
        // for, a wrong one is called illegal.
        if (c.reg)
            knob(4, c.reg);
        Net_TestReset();
        press(2, "Action Set", "*");
        EXPECT_STREQ(Window_BoxText(), c.message);
        CloseWindow();
        // A refusal must send neither of the two items, since a trigger sent alone would leave the
        // port with a new trigger and its old actions.
        EXPECT_EQ(putsUnder(in(2)), Lines{}) << c.message;
    }
    // The snapshot register stops at 99, the effect register at 399.
    press(2, "Target", "Ch5");
    pick("SS ? Rcl");
    EXPECT_EQ(knobMax(4), 99);
}

TEST_F(FxuGpiPageTest, KnobsAndListsStayInTheirRanges)
{
    enter(FXUGPI_IN_FXU1);
    trig(1, 1, "Rising Edge");
    act(1, 1, port32({{1, "0x01,0x07,0x00,0x00"}}));
    touch(1, 0);
    ASSERT_EQ(LS_GetNData(2), 9);
    EXPECT_EQ(knobMax(3), 9);
    // A list position past the ten cells, and the knobs outside their ranges, change nothing.
    const KnobDef* set = FxuGpiInNowKnob;
    SendMessage(LMSG_LISTSEL, 2, 10, 0, 0);
    SendMessage(LMSG_LISTSEL, 2, 200, 0, 0);
    EXPECT_EQ(FxuGpiInNowKnob, set);
    EXPECT_STREQ(TmpFxuGpiIn.action->name, "Freeze");
    // 9 is past the eight ports, 0 is below the first entry and 400 is above the highest register.
    // Each must be dropped and not pulled to the nearest limit, so line and register stay at 0.
    knob(1, 9);
    knob(2, 0);
    knob(4, 400);
    EXPECT_EQ(LS_GetNowLine(1), 0);
    EXPECT_EQ(TmpFxuGpiIn.reg, 0);
    knob(1, 3);
    // Knob 1 moves by ports: port 3 is line (3 - 1) * 8, and the entry within the port stays the
    // first.
    EXPECT_EQ(LS_GetNowLine(1), 16);
    EXPECT_EQ(FxuGpiInNowLineFxu[0], 16);
    SendMessage(LMSG_KNOBLOWER, 2, 0, 0, 0);
    // One step down from the first entry of port 3 lands on the last of port 2, so the step
    // crosses the border between ports.
    EXPECT_EQ(LS_GetNowLine(1), 15);
    // Each unit remembers its own line.
    EXPECT_EQ(FxuGpiInNowLineFxu[1], 0);
}

TEST_F(FxuGpiPageTest, TargetsOfTheUnitAndType256)
{
    const struct {
        PageId page;
        bool dual;
        int type;
        Lines captions;
        std::vector<int> cut;
    } cases[] = {
        {FXUGPI_IN_FXU1, false, 1, {"Ch1", "Ch2", "Ch3", "Ch4", "Proc"}, {}},
        {FXUGPI_IN_FXU1, false, 256, {"Ch1", "Ch2", "Proc"}, {35, 36}},
        {FXUGPI_IN_FXU2, false, 256, {"Ch5", "Ch6", "Proc"}, {35, 36}},
        {FXUGPI_IN_FXU2, false, 1, {"Ch5", "Ch6", "Ch7", "Ch8", "Proc"}, {}},
        {FXUGPI_IN_FXU2_DP, true, 256, {"Ch3", "Ch4", "Proc"}, {}},
        {FXUGPI_IN_FXU4, true, 1, {"Ch7", "Ch8", "Proc"}, {}},
    };
    for (const auto& c : cases) {
        dualLink(c.dual);
        SYS_TargetSwrType = c.type;
        enter(c.page);
        Lines shown;
        std::vector<int> cut;
        // A target button can be shown, cut off or absent. For type 256 the plain page of unit 1
        // cuts off 35 and 36, leaving Ch1, Ch2 and Proc. A dual-link page has just three targets
        // from the start, so its cut list stays empty.
        for (int id = 33; id <= 37; ++id) {
            if (BT_GetVisible(id) == BTE_CUTOFF)
                cut.push_back(id);
            else if (const ButtonRecord* b = buttonOf(id))
                shown.push_back(b->caption);
        }
        EXPECT_EQ(shown, c.captions) << std::hex << c.page << std::dec << " " << c.type;
        EXPECT_EQ(cut, c.cut);
    }
}

TEST_F(FxuGpiPageTest, ALockedPageKeepsItsButtons)
{
    // The lock is set before the page is opened, so the greying is already there when the page
    // first shows.
    EngSetupTest_LockPage(FXUGPI_IN_FXU1);
    enter(FXUGPI_IN_FXU1);
    for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53})
        EXPECT_TRUE(grey(id)) << id;
    trig(1, 1, "Rising Edge");
    act(1, 1, port32({{1, "0x01,0x02,0x0005,0x00"}}));
    touch(1, 0);
    // On an unlocked page an effect recall brings the knob set with a register. Under the lock the
    // same entry gets the set without one, so the register cannot be turned either.
    EXPECT_EQ(FxuGpiInNowKnob, nb_engsetup_fxu_deviceinterface_gpiinput_noreg);
    EXPECT_TRUE(grey(38));
    EXPECT_TRUE(grey(54));
    trig(1, 1, "Level");
    // Button 54 follows the trigger and not the lock: it is grey on the rising edge port and live
    // once the port is Level, although the page is still locked.
    EXPECT_FALSE(grey(54));
}

TEST_F(FxuGpiPageTest, ProcessorFormatIsGreyedOnThreeGigabitDualLink)
{
    dualLink(true);
    // Has to follow dualLink(true), which writes 0 here.
    DEV_Swr[0].function[31] = 1;
    enter(FXUGPI_IN_FXU1_DP);
    touch(1, 0);
    press(1, "Trigger Type", "_LEVEL");
    press(1, "Target", "Proc");
    EXPECT_TRUE(grey(38));  // Format is the first level action
    // Changes nothing but the action, so the greying of 38 is shown to hang on Format and not on
    // the trigger or the target.
    pick("Aspect");
    EXPECT_FALSE(grey(38));
}

// The H/L Set pages, opened on the unit's remembered entry.
class FxuGpiHLPage : public FxuGpiPageTest {
protected:
    void SetUp() override
    {
        FxuGpiPageTest::SetUp();
        // Saves the allowed field of each format up to the end mark, code -1. The table is shared
        // and the formats offered differ by switcher type, so TearDown walks it in the same order
        // and puts the values back.
        for (GpiFormatEntry* e = IN_FXU_HL_Format; e->code != -1; ++e)
            allowed_.push_back(e->allowed);
    }
    void TearDown() override
    {
        size_t i = 0;
        for (GpiFormatEntry* e = IN_FXU_HL_Format; e->code != -1; ++e)
            e->allowed = allowed_[i++];
        FxuGpiPageTest::TearDown();
    }
    // The unit's input page with port p holding the level item, entry No n touched, then H/L Set.
    void open(int unit, int p, int n, const std::string& item, const char* trigger = "Level")
    {
        // Opens the plain page of the unit, so for units 3 and 4 dual link must already be on;
        // without it those pages are refused.
        enter(kInputPages[unit - 1].page);
        trig(unit, p, trigger);
        act(unit, p, item);
        // The touch makes this the unit's remembered entry, which the H/L page then works on. Port
        // 3, No 2 is line (3 - 1) * 8 + 1 = 17.
        touch(1, (p - 1) * 8 + (n - 1));
        // The H/L page ids lie 1, 4 and 7 above the first input page for units 1 to 3. Unit 4
        // breaks the step of three and lies 1 + 9 + 6 = 16 above it.
        ASSERT_EQ(CreatePage(FXUGPI_IN_FXU1 + 1 + 3 * (unit - 1) + (unit == 4 ? 6 : 0)), 0);
        h_.pass();
        Net_TestReset();
    }
    static Lines items()
    {
        Lines out;
        for (int i = 0; i < LS_GetNData(4); ++i)
            out.push_back(cell(4, 1, i));
        return out;
    }
    void pickItem(const char* name)
    {
        for (int i = 0; i < LS_GetNData(4); ++i)
            if (cell(4, 1, i) == name) {
                touch(4, i);
                return;
            }
        FAIL() << name;
    }
    // This path carries no unit number, unlike those of press. The unit comes from the page that
    // is open, so open has to run first.
    static void hSet(bool high) { pressPath(std::string("LOCAL@") + kDI + "GPI Input@H/L Set@" + (high ? "H" : "L") + " Set", "*"); }
    std::vector<int32_t> allowed_;
};

TEST_F(FxuGpiHLPage, FormatItemsFollowTheSwitcherType)
{
    const struct {
        int type;
        Lines items;
    } cases[] = {
        {512, {"720p/50", "720p/59.94", "1080i/50", "1080i/59.94", "1080sF/23.976", "1080P/50", "1080P/59.94"}},
        {1, {"480i/59.94", "576i/50", "720p/50", "720p/59.94", "1080i/50", "1080i/59.94", "1080i/60", "1080sF/23.976",
             "1080sF/24", "1080sF/25", "1080sF/29.97", "1080sF/30", "1080P/50", "1080P/59.94"}},
    };
    for (const auto& c : cases) {
        // Set before the page is opened, so that the list is built for this type.
        SYS_TargetSwrType = c.type;
        open(1, 2, 1, port32({{1, "0xff,0x08,0x0b,0x04"}}));
        EXPECT_EQ(items(), c.items) << c.type;
        // The knob runs over the items offered, not over the whole format table: 7 for type 512
        // and 14 for type 1.
        EXPECT_EQ(knobMax(1), (double)c.items.size());
        EXPECT_EQ(cell(2, 1, 0), "720p/50");
        EXPECT_EQ(cell(3, 1, 0), "1080i/50");
    }
}

TEST_F(FxuGpiHLPage, HAndLSetSendThePortWithTheNewValues)
{
    // Aspect of Ch2 (No 2) among stored entries: the High code is the action id.
    const std::string stored = port32({{1, "0xff,0x0b,0x00,0x00"}, {2, "0x02,0x0a,0x00,0x00"}});
    open(1, 3, 2, stored);
    EXPECT_EQ(cell(1, 2, 0), "Ch2 Aspect");
    EXPECT_EQ(items(), (Lines{"4:3", "16:9"}));
    pickItem("16:9");
    hSet(true);
    // Choosing 16:9 as High turns action 0x0a into 0x09, and words 3 and 4 stay zero. The stored
    // entry 1 goes along with its values unchanged.
    EXPECT_EQ(putsUnder(in(1)), (Lines{"Trigger Type@3#Level", "Action Type@3#" + port32({{1, "0xFF,0x0B,0x00,0x00"},
                                                                                           {2, "0x02,0x09,0x00,0x00"}})}));
    EXPECT_EQ(cell(2, 1, 0), "16:9");

    // Level Enable: L Set on Disable makes Enable the High, word 3 0.
    open(1, 3, 1, port32({{1, "0xff,0x0b,0x01,0x00"}}));
    EXPECT_EQ(cell(2, 1, 0), "Disable");
    pickItem("Disable");
    // With just two values one side settles the other, so setting Low also moves High. Format
    // below differs: each side has its own word.
    hSet(false);
    EXPECT_EQ(putsUnder(in(1) + "Action Type@3#"), Lines{port32({{1, "0xFF,0x0B,0x00,0x00"}})});
    EXPECT_EQ(cell(2, 1, 0), "Enable");
    EXPECT_EQ(cell(3, 1, 0), "Disable");

    // Format: the same item on both sides shows red.
    open(2, 1, 4, port32({{4, "0xff,0x08,0x0b,0x04"}}));
    pickItem("1080i/50");
    hSet(true);
    // 1080i/50 is code 0x04. H Set replaces only word 3, the former 0x0b, and word 4 already holds
    // 0x04, so both sides are now equal.
    EXPECT_EQ(putsUnder(in(2) + "Action Type@1#"), Lines{port32({{4, "0xFF,0x08,0x04,0x04"}})});
    EXPECT_EQ(cellStatus(2, 1, 0), 2);
    EXPECT_EQ(cellStatus(3, 1, 0), 2);
}

TEST_F(FxuGpiHLPage, AnEntryWithoutItsTriggerIsAskedFor)
{
    open(1, 1, 1, port32({{1, "0xff,0x0b,0x00,0x00"}}));
    // Written straight into the entry, because an unknown trigger name arriving as a tally is
    // dropped and the old trigger would stay.
    snprintf(FxuGpiIn[0].trigger, sizeof FxuGpiIn[0].trigger, "_SIDEWAYS");
    pickItem("Enable");
    hSet(true);
    EXPECT_STREQ(Window_BoxText(), "Please Set Trigger Type.");
    CloseWindow();
    EXPECT_EQ(putsUnder(in(1)), Lines{});
}

TEST_F(FxuGpiHLPage, SubscriptionsBalanceAndATallyEndingTheLevelActionClearsTheLists)
{
    dualLink(true);
    enter(FXUGPI_IN_FXU3);
    trig(3, 5, "Level");
    act(3, 5, port32({{3, "0xff,0x08,0x0b,0x04"}}));
    touch(1, 34);
    Net_TestReset();
    ASSERT_EQ(CreatePage(FXUGPI_HL_FXU3), 0);
    h_.pass();
    // The H/L page takes just the two items of its own port, where the input page takes sixteen.
    EXPECT_EQ(lines("add"), (Lines{in(3) + "Trigger Type@5", in(3) + "Action Type@5"}));
    ASSERT_GT(LS_GetNData(4), 0);
    EXPECT_FALSE(grey(49));
    // Another port's item changes nothing; this port's item without the action clears.
    act(3, 4, port32({}));
    EXPECT_GT(LS_GetNData(4), 0);
    act(3, 5, port32({{3, "0x01,0x01,0x00,0x00"}}));
    // Action 0x01 is no level action, so the entry has nothing left to choose High and Low for:
    // its list is emptied and both set buttons go grey.
    EXPECT_EQ(LS_GetNData(4), 0);
    EXPECT_EQ(cell(1, 2, 0), " ");
    EXPECT_TRUE(grey(49));
    EXPECT_TRUE(grey(50));
    Net_TestReset();
    ASSERT_EQ(CreatePage(FXUGPI_IN_FXU3), 0);
    h_.pass();
    // The two items are still given back although the entry lost its action meanwhile. What is
    // released must follow what was subscribed and not the entry's present content.
    EXPECT_EQ(lines("remove"), (Lines{in(3) + "Trigger Type@5", in(3) + "Action Type@5"}));

    // An entry without an action: nothing shown, nothing subscribed.
    touch(1, 40);
    Net_TestReset();
    ASSERT_EQ(CreatePage(FXUGPI_HL_FXU3), 0);
    h_.pass();
    for (const std::string& l : EngSetupTest_Lines())
        EXPECT_EQ(l.find("add "), std::string::npos) << l;
}

TEST_F(FxuGpiPageTest, DualLinkPagesOpenOnlyInDualLink)
{
    const struct {
        bool dual;
        PageId asked, shown;  // 0: refused
    } cases[] = {
        {false, FXUGPI_IN_FXU1, FXUGPI_IN_FXU1}, {false, FXUGPI_IN_FXU3, 0},       {false, FXUGPI_HL_FXU4, 0},
        {false, FXUGPI_IN_FXU1_DP, 0},           {false, FXUGPI_IN_FXU2_DP, 0},    {true, FXUGPI_IN_FXU1, FXUGPI_IN_FXU1_DP},
        {true, FXUGPI_IN_FXU2, FXUGPI_IN_FXU2_DP}, {true, FXUGPI_IN_FXU4, FXUGPI_IN_FXU4},
        {true, FXUGPI_HL_FXU2, FXUGPI_HL_FXU2},
    };
    for (const auto& c : cases) {
        dualLink(c.dual);
        ASSERT_EQ(CreatePage(0x73440000), 0);
        h_.pass();
        // A page opened in place of the one asked for also counts as success: in dual link the
        // plain input ids of units 1 and 2 lead to their dual-link pages and CreatePage still
        // gives 0. Button 37 tells below which of the two is there.
        EXPECT_EQ(CreatePage(c.asked), c.shown ? 0 : -1) << std::hex << c.asked << " dual " << c.dual;
        h_.pass();
        // The dual-link variants hold three targets.
        if (c.shown == FXUGPI_IN_FXU1_DP || c.shown == FXUGPI_IN_FXU2_DP)
            EXPECT_EQ(buttonOf(37), nullptr) << std::hex << c.asked;
        else if (c.shown == FXUGPI_IN_FXU1)
            EXPECT_NE(buttonOf(37), nullptr) << std::hex << c.asked;
    }
}

// The GPI Output pages: one output of the unit's processor.
class FxuGpiOutPage : public FxuGpiPageTest {
protected:
    static std::string out(int unit) { return kDI + "FXU" + std::to_string(unit) + " GPI Output@"; }
    // The port number is fixed at 1 here and in oact, as the unit has a single output.
    static void otrig(int unit, const char* v) { tally((out(unit) + "Trigger Type@1").c_str(), v); }
    static void oact(int unit, const char* v) { tally((out(unit) + "Action Type@1").c_str(), v); }
    static void opress(int unit, const std::string& suffix, const char* v) { pressPath("LOCAL@" + out(unit) + suffix, v); }
};

TEST_F(FxuGpiOutPage, SubscribesOutputOneAndGivesItBack)
{
    const struct {
        PageId page;
        int unit;
        bool dual;
    } cases[] = {{FXUGPI_OUT_FXU1, 1, false}, {FXUGPI_OUT_FXU2, 2, false}, {FXUGPI_OUT_FXU3, 3, true},
                 {FXUGPI_OUT_FXU4, 4, true},  {FXUGPI_OUT_FXU1_DP, 1, true}, {FXUGPI_OUT_FXU2_DP, 2, true}};
    for (const auto& c : cases) {
        dualLink(c.dual);
        enter(c.page);
        const Lines want{"add " + out(c.unit) + "Trigger Type@1", "add " + out(c.unit) + "Action Type@1"};
        Lines added;
        // The verb is left in and not filtered, so a line of another kind for the output, such as
        // a value sent on opening, would also fail the comparison.
        for (const std::string& l : EngSetupTest_Lines())
            if (l.find("GPI Output@") != std::string::npos && l.find("LOCAL@") == std::string::npos)
                added.push_back(l);
        EXPECT_EQ(added, want) << std::hex << c.page;
        Net_TestReset();
        ASSERT_EQ(CreatePage(0x73440000), 0);
        h_.pass();
        Lines removed;
        // Replaces "remove " by "add ", seven characters cut off the front, so that both
        // directions are held against the same list.
        for (const std::string& l : EngSetupTest_Lines())
            if (l.rfind("remove ", 0) == 0 && l.find("GPI Output@") != std::string::npos)
                removed.push_back("add " + l.substr(7));
        EXPECT_EQ(removed, want) << std::hex << c.page;
    }
}

TEST_F(FxuGpiOutPage, TalliesShowTheOutputAndOfferItsActions)
{
    enter(FXUGPI_OUT_FXU1);
    otrig(1, "Status");
    oact(1, "0x02");
    EXPECT_EQ(cell(1, 1, 0), "Error Break");
    EXPECT_EQ(cell(1, 2, 0), "Status");
    EXPECT_STREQ(FxuGpiOut[0].source, "Proc");
    EXPECT_EQ(LS_GetNData(2), 3);
    EXPECT_EQ(knobMax(2), 3);
    // Code 0x02 is the second of the three rows offered, and the knob counts from 1, so it stands
    // at 2.
    EXPECT_EQ(knobValue(2), 2);
    // No Operation: only No Action, the action cell greyed.
    otrig(1, "No Operation");
    oact(1, "0x00");
    EXPECT_EQ(cell(1, 1, 0), "No Action");
    EXPECT_EQ(cellStatus(1, 1, 0), 1);
    EXPECT_EQ(knobMax(2), 1);
    // Items that do not read, and other outputs, change nothing.
    for (const auto& t : {std::pair<const char*, const char*>{"Action Type@1", "0x01,0x00"},
                          {"Action Type@1", "0xZZ"}, {"Action Type@2", "0x01"}, {"Action Type@1@1", "0x01"},
                          {"Trigger Type@1", "No Operation,0x00"}, {"Trigger Type@2", "Status"}})
        tally((out(1) + t.first).c_str(), t.second);
    // The trigger is checked along with the cell: "No Operation,0x00" begins with a valid name but
    // has a field too many, and "Status" came for output 2.
    EXPECT_EQ(cell(1, 1, 0), "No Action");
    EXPECT_STREQ(FxuGpiOut[0].trigger, "NOP");
    // An action the trigger has no table for: no row.
    oact(1, "0x01");
    EXPECT_EQ(cell(1, 1, 0), " ");
    // Rows 2 to 8 are greyed, and a touch on one keeps the first.
    for (int r = 1; r < 8; ++r)
        EXPECT_EQ(cellStatus(1, 0, r), 1) << r;
    touch(1, 4);
    EXPECT_EQ(LS_GetNowLine(1), 0);
}

TEST_F(FxuGpiOutPage, ActionSetSendsTriggerAndCode)
{
    enter(FXUGPI_OUT_FXU2);
    opress(2, "Action Set", "*");
    EXPECT_STREQ(Window_BoxText(), "Please Set Source, Trigger Type.");
    CloseWindow();
    opress(2, "Source", "Proc");
    opress(2, "Trigger Type", "Status");
    EXPECT_EQ(LS_GetNData(2), 3);
    knob(2, 1);  // Error Make
    touch(2, 0);
    Net_TestReset();
    opress(2, "Action Set", "*");
    // An output's action is a single code, unlike the 32 fields of an input port. The first row,
    // Error Make, is 0x01.
    EXPECT_EQ(putsUnder(out(2)), (Lines{"Trigger Type@1#Status", "Action Type@1#0x01"}));
    opress(2, "Trigger Type", "NOP");
    Net_TestReset();
    opress(2, "Action Set", "*");
    // No action is picked after the trigger changes: going to NOP replaces the chosen 0x01 by
    // 0x00. The button's value NOP is sent under its long name.
    EXPECT_EQ(putsUnder(out(2)), (Lines{"Trigger Type@1#No Operation", "Action Type@1#0x00"}));
    // A channel or pulse value from a later version's button changes nothing the page sends.
    opress(2, "Source", "Ch5");
    opress(2, "Trigger Type", "_RISING");
    EXPECT_STREQ(TmpFxuGpiOut.source, "Proc");
    EXPECT_STREQ(TmpFxuGpiOut.trigger, "NOP");
}

TEST_F(FxuGpiOutPage, LaterVersionButtonsFollowNextVersion)
{
    for (int version : {0, 1, 2}) {
        GL_NextVersion = version;
        // Versions 0 and 1 both count as without the later functions; the buttons come alive from
        // 2.
        const bool off = version <= 1;
        enter(FXUGPI_OUT_FXU1);
        h_.pass(2);
        for (int id : {33, 34, 35, 36, 49, 50, 51, 54}) {
            const ButtonRecord* b = buttonOf(id);
            ASSERT_NE(b, nullptr) << id;
            EXPECT_EQ(grey(id), off) << id << " version " << version;
            Net_TestReset();
            h_.pass(20, 10);
            // Presses the middle of the button through the ordinary message, so it is tried when
            // grey and when live. In both states source and trigger must stay blank and nothing
            // may be sent.
            SendMessage(MSG_DOWN, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2, 0, 0);
            h_.pass(20, 10);
            // The page itself takes none of them.
            EXPECT_STREQ(TmpFxuGpiOut.source, " ") << id;
            EXPECT_STREQ(TmpFxuGpiOut.trigger, " ") << id;
            EXPECT_EQ(putsUnder(out(1)), Lines{}) << id;
        }
        // These four do not depend on the version and must stay usable in each of the three
        // rounds.
        for (int id : {37, 38, 52, 53})
            EXPECT_FALSE(grey(id)) << id;
    }
}

TEST_F(FxuGpiOutPage, DrawnWithAndWithoutTheLaterVersion)
{
    shot::BoardDepthScreen deep;
    const struct {
        PageId page;
        bool dual;
        int version;
        const char* file;
    } cases[] = {{FXUGPI_OUT_FXU1, false, 0, "fxu1gpioutput.png"},
                 {FXUGPI_OUT_FXU1, false, 2, "fxu1gpioutput_nextversion.png"},
                 {FXUGPI_OUT_FXU2_DP, true, 0, "fxu2gpioutput_dp.png"}};
    for (const auto& c : cases) {
        dualLink(c.dual);
        GL_NextVersion = c.version;
        enter(0x73440000);
        ASSERT_EQ(CreatePage(c.page), 0);
        h_.pass();
        // The unit is worked out from the page because the tallies must go to the unit shown;
        // those of another unit would leave the picture empty.
        const int unit = c.page == FXUGPI_OUT_FXU1 ? 1 : 2;
        otrig(unit, "Status");
        oact(unit, "0x01");
        h_.pass(5);
        saveForReview(c.file);
    }
}

TEST_F(FxuGpiHLPage, Drawn)
{
    shot::BoardDepthScreen deep;
    SYS_TargetSwrType = 512;
    enter(0x73440000);
    // High and Low are both 0x0b, so the picture shows the two cells in the state for equal
    // values.
    open(1, 2, 1, port32({{1, "0xff,0x08,0x0b,0x0b"}}));
    h_.pass(5);
    saveForReview("fxu1gpiinput_hlset.png");
}

// Needs no fixture, since it only reads the two tables: the page rows end at PAGE_END, the list of
// pages not yet built at a zero id. A page must be in the first and not in the second.
TEST(FxuGpiPageRows, EveryPageIsInTheTableAndOffTheNotBuiltList)
{
    const PageId ids[] = {FXUGPI_IN_FXU1, FXUGPI_IN_FXU2, FXUGPI_IN_FXU3, FXUGPI_IN_FXU4, FXUGPI_IN_FXU1_DP,
                          FXUGPI_IN_FXU2_DP, FXUGPI_HL_FXU1, FXUGPI_HL_FXU2, FXUGPI_HL_FXU3, FXUGPI_HL_FXU4,
                          FXUGPI_OUT_FXU1, FXUGPI_OUT_FXU2, FXUGPI_OUT_FXU3, FXUGPI_OUT_FXU4, FXUGPI_OUT_FXU1_DP,
                          FXUGPI_OUT_FXU2_DP};
    for (PageId id : ids) {
        const PageRecord* row = nullptr;
        for (const PageRecord* r = PageRows_FxuGpi; r->id != PAGE_END; ++r)
            if (r->id == id)
                row = r;
        EXPECT_NE(row, nullptr) << std::hex << id;
        for (const PageId* n = PageTable_NotYetBuilt; *n; ++n)
            EXPECT_NE(*n, id) << std::hex << id;
    }
}

TEST_F(FxuGpiPageTest, DrawnWhole)
{
    shot::BoardDepthScreen deep;
    const struct {
        PageId page;
        bool dual;
        const char* file;
    } cases[] = {{FXUGPI_IN_FXU2, false, "fxu2gpiinput.png"}, {FXUGPI_IN_FXU2_DP, true, "fxu2gpiinput_dp.png"}};
    for (const auto& c : cases) {
        dualLink(c.dual);
        enter(0x73440000);
        ASSERT_EQ(CreatePage(c.page), 0);
        h_.pass();
        // Port 1 on an edge, port 2 on a level and port 3 without operation put three kinds of
        // entry into one picture.
        trig(2, 1, "Rising Edge");
        act(2, 1, port32({{1, "0x02,0x02,0x0005,0x00"}, {2, "0xff,0x07,0x00,0x00"}}));
        trig(2, 2, "Level");
        act(2, 2, port32({{1, "0xff,0x08,0x0b,0x04"}}));
        trig(2, 3, "No Operation");
        touch(1, 0);
        h_.pass(5);
        saveForReview(c.file);
    }
}

}  // namespace
