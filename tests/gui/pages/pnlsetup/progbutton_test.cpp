// The Link/Program Button hub and its module pages on the shared scheme (Device Control,
// Joystick/Trackball, DSK/FTB, Fade To Black), and the Transition Module page: lines, tallies
// (and the bad ones), the selection moving on the tick, the setup lock and each page drawn.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "base/setupmenu.h"
#include "gui/page_fixture.h"
#include "gui/pages/syssetup/engsetup_test.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/pnlsetup/progbutton.h"
#include "pages/pnlsetup/progmodule.h"
#include "pages/pnlsetup/transmodule.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

constexpr const char* kWrite = "KW4_PROGBUTTON_WRITE_REFERENCE";
using Strings = std::vector<std::string>;
// Each path below is built from this string, so it must stay above them: constants in one source
// file are initialised from top to bottom.
const std::string kProg = "Engineering Setup@Panel@Config@Program Button@";
const std::string kDev = kProg + "Device Control Module@Search Dial";
const std::string kJoy = kProg + "Device Control Module@Joystick/Trackball Module";
const std::string kDsk = kProg + "DSK/FTB Module";
const std::string kFtb = kProg + "Fade To Black Module";
const std::string kTrans = kProg + "Transition Module";
// Ends in "@" because the unit number is appended directly, giving for instance "...KY Unit
// Config@4". kMeAssign below ends the same way, for a row name.
const std::string kUnit = "Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@";
const std::string kMeAssign = "Engineering Setup@Panel@Config@M/E Assign@";

// Gives the upper limit of the knob whose low four id bits equal id. When none matches it returns
// -1, so an expected limit such as 123 fails the comparison instead of passing by chance.
double knobMax(int id)
{
    // The table ends at the first id that is not positive. The index is tested first, so a full
    // table is not read past NB_MAX.
    for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
        if ((Knob[i].id & 15) == id)
            return Knob[i].max;
    return -1;
}

// Common ground for all page tests here. The helpers feed the pages by three routes (local
// messages for Set, Clear and Default, tallies for incoming values, touches for the pictures), and
// the tests then read the queued network lines and the pages' global state.
class ProgPages : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        // The PAGE_END record closes each table and is not copied, so the two tables become one
        // run of rows.
        for (const PageRecord* t : {PageRows_PnlProgButton, PageRows_PnlTransModule})
            for (const PageRecord* r = t; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        deep_.reset(new shot::BoardDepthScreen);
        keep(SYS_RefPnlType, SYS_PnlMFFP, SetupLock);
        // The module descriptors point at global state that outlives a page visit and a test.
        // Without this reset a selection or chosen function from one test would be the starting
        // point of the next.
        for (const ProgModule* m : {&DevCtrlModule, &JoyTrackModule, &DskFtbModule, &FtbModule})
            *m->state = ProgModuleState{};
    }
    void TearDown() override
    {
        // Closing comes before the base class teardown, and the screen is released after it, the
        // reverse of the order in SetUp.
        EngSetupTest_CloseAll();
        PageFixture::TearDown();
        deep_.reset();
        // Some tests leave this flag at 1, and one stopped by a failed ASSERT never reaches its
        // own reset. TearDown runs in both cases.
        GL_ScreenSaver_Now = 0;
    }
    static void local(const std::string& module, const char* what)
    {
        // The message carries a pointer into this string, which dies when the function returns, so
        // the text is valid just for the duration of the SendMessage call. "Set" for Device
        // Control gives "LOCAL@Engineering Setup@Panel@Config@Program Button@Device Control
        // Module@Set", without the "Search Dial" part used in kDev.
        const std::string p = "LOCAL@" + kProg + module + "@" + what;
        SendMessage(LMSG_BTNSEL, (MsgArg)p.c_str(), (MsgArg) "*", 0, 0);
    }
    static void tallyOf(const std::string& path, const char* value) { tally(path.c_str(), value); }
    // Five pixels in from the top left corner, so the touch falls inside the picture and not on
    // its edge.
    static void touchRect(const BtnRect& r) { touch(r.x1 + 5, r.y1 + 5); }
    static Strings puts(const std::string& marker) { return queued("put " + marker); }
    void lockAll()
    {
        // Both the lock of each menu and the general switch are set. The tests call this before
        // entering a page and then expect its buttons to be disabled from the start.
        for (int k = 0; k < SetupMenu_Max; ++k)
            SetupMenu[k].locked = 1;
        SetupLock.enabled = 1;
    }
    // Held by pointer so that its lifetime follows SetUp and TearDown instead of the fixture's
    // constructor and destructor.
    std::unique_ptr<shot::BoardDepthScreen> deep_;
};

// The Link/Program Button hub: the panel's model decides which module buttons it shows.
class ProgButtonHub : public ProgPages {
protected:
};

TEST_F(ProgButtonHub, ModelCodesCutOffTheModulesThePanelLacks)
{
    // Button 33 is expected for models 1, 64 and 512, button 20 in the two rows with workpad set,
    // and button 38 for 512. The other ten ids must be enabled in each row.
    const struct {
        int model, workpad;
        bool xpt, multi, extension;
    } cases[] = {
        {1, 0, true, false, false}, {1, 1, true, true, false}, {4, 1, false, true, false},
        {8, 0, false, false, false}, {16, 0, false, false, false}, {32, 0, false, false, false},
        {64, 0, true, false, false}, {512, 0, true, false, true},
    };
    for (const auto& c : cases) {
        SYS_RefPnlType = c.model;
        SYS_PnlMFFP = c.workpad;
        Net_TestReset();
        // The model and work pad values are assigned first, since the page is entered afresh for
        // each case and its buttons are checked straight afterwards.
        enter(0x73210008);
        EXPECT_EQ(BT_GetVisible(33) != BTE_CUTOFF, c.xpt) << c.model;
        EXPECT_EQ(BT_GetVisible(20) != BTE_CUTOFF, c.multi) << c.model;
        EXPECT_EQ(BT_GetVisible(38) != BTE_CUTOFF, c.extension) << c.model;
        for (int id : {17, 18, 19, 21, 34, 35, 36, 37, 49, 50})
            EXPECT_EQ(BT_GetVisible(id), BTE_ENABLED) << c.model << " " << id;
        // Model 1 is in the table twice, so the work pad value decides which of the two is
        // compared with the picture.
        if (c.model == 1 && !c.workpad) {
            EXPECT_EQ(shot::compareWithReference("gui/pages/pnlsetup/data/progbutton_1.png", 0, 0, 800, 600, kWrite), 0);
        } else if (c.model == 512) {
            EXPECT_EQ(shot::compareWithReference("gui/pages/pnlsetup/data/progbutton_512.png", 0, 0, 800, 600, kWrite), 0);
        }
    }
    // Leaving sends nothing.
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_TRUE(queued("Program Button").empty());
}


TEST_F(ProgPages, DeviceControlSubscribesItsButtonsAndTalliesLabelThem)
{
    enter(0x73210016);
    Strings adds = queued("add " + kDev);
    // ASSERT and not EXPECT, because adds[0] and adds[11] are read next and a shorter list would
    // be indexed out of range.
    ASSERT_EQ(adds.size(), 12u);
    EXPECT_EQ(adds[0], "add " + kDev + "@0");
    EXPECT_EQ(adds[11], "add " + kDev + "@11");
    // List rows count from 0 and knob positions from 1: the last row is 122 ("LOOP"), while the
    // knob's limit is 123.
    EXPECT_EQ(LS_GetNData(1), 123);
    EXPECT_STREQ(LS_GetData(1, 1, 22), "SBOX1");
    EXPECT_STREQ(LS_GetData(1, 1, 122), "LOOP");
    EXPECT_EQ(knobMax(1), 123);
    const ProgModuleButton* b = DevCtrlModule.records;
    // The rows run in order on the same page and build on each other. A refused tally is proved by
    // the label an earlier row left: "@12" changes nothing, so button 11 still shows the "FM LOOP"
    // of the third row. Moving a row changes what the later ones must expect.
    const struct {
        std::string path;
        const char* value;
        int button;
        const char* label;  // of that button afterwards
    } cases[] = {
        {kDev + "@0", "DEV1", 0, "DEV\n  1"},
        {kDev + "@3", "SBOX12", 3, "SBOX\n  12"},
        {kDev + "@11", "FM LOOP", 11, "  FM\nLOOP"},
        {kDev + "@12", "DEV2", 11, "  FM\nLOOP"},        // no button 12
        {kDev + "@40", "DEV2", 11, "  FM\nLOOP"},
        {kDev + "@-1", "DEV2", 0, "DEV\n  1"},
        {kDev + "@3x", "DEV2", 3, "SBOX\n  12"},
        {kJoy + "@3", "DEV2", 3, "SBOX\n  12"},           // another module's path
        {kDev + "@3", "NO ASSIGN", 3, ""},
        {kDev + "@0", "NOT A FUNCTION", 0, ""},            // no row: emptied here
    };
    for (const auto& c : cases) {
        tallyOf(c.path, c.value);
        EXPECT_STREQ(b[c.button].label, c.label) << c.path << " " << c.value;
    }
    Net_TestReset();
    CreatePage(0x00110000);
    // One removal for each of the twelve subscriptions made on entry.
    EXPECT_EQ(queued("remove " + kDev).size(), 12u);
}

TEST_F(ProgPages, SetTargetsTheSelectedButtonUntilTheTickMovesIt)
{
    enter(0x73210016);
    // Knob position 13 is row 12, which is the value assignSelect shows further down.
    SendMessage(LMSG_KNOBVAR, 1, 13, 0, 0);  // "DELAY"
    // The touch is noted but not yet applied. Set is sent before any tick on purpose and must
    // still go to button 0.
    touchRect(DevCtrlModule.rects[4]);
    Net_TestReset();
    local("Device Control Module", "Set");
    EXPECT_EQ(puts(kDev), Strings{"put " + kDev + "@0#DELAY"});
    // This one pass applies the touch, so the next Set goes to button 4.
    h_.pass(1, 20);
    // Empties the queue, otherwise the put for button 0 would be counted again below.
    Net_TestReset();
    local("Device Control Module", "Set");
    local("Device Control Module", "Clear");
    local("Device Control Module", "Default");
    EXPECT_EQ(puts(kDev), (Strings{"put " + kDev + "@4#DELAY", "put " + kDev + "@4#NO ASSIGN",
                                   "put " + kDev + "@Default#NO ASSIGN"}));
    EXPECT_EQ(DevCtrlModule.state->noSet, 0);  // Default selects the first button
    // A touch outside every button does nothing.
    touch(60, 300);
    h_.pass(1, 20);
    EXPECT_EQ(DevCtrlModule.state->noSet, 0);
    // Coming back keeps the chosen function and selects the first button; labels empty.
    tallyOf(kDev + "@2", "DEV3");
    // Moves the selection to button 2 and gives it a label first, so that the 0 and the empty
    // label after re-entry are real changes and not leftovers.
    touchRect(DevCtrlModule.rects[2]);
    h_.pass(1, 20);
    enter(0x73210016);
    EXPECT_EQ(DevCtrlModule.state->noSet, 0);
    EXPECT_EQ(DevCtrlModule.state->assignSelect, 12);
    EXPECT_EQ(LS_GetNowLine(1), 12);
    EXPECT_STREQ(DevCtrlModule.records[2].label, "");
}

TEST_F(ProgPages, JoystickKeepsALabelAnUnknownValueDoesNotName)
{
    enter(0x73210017);
    EXPECT_EQ(queued("add " + kJoy).size(), 16u);
    EXPECT_EQ(LS_GetNData(1), 23);
    tallyOf(kJoy + "@15", "RECUE");
    // "SBOX1" is a valid row in the Device Control list but not among the 23 here. Device Control
    // empties the label for an unknown value; this module keeps "RECUE".
    tallyOf(kJoy + "@15", "SBOX1");  // not a joystick function: kept
    EXPECT_STREQ(JoyTrackModule.records[15].label, "RECUE");
    // Number 16 is one past the last button, and the next tally uses Device Control's path.
    // Neither may reach this module's records.
    tallyOf(kJoy + "@16", "LOOP");
    tallyOf(kDev + "@1", "LOOP");
    EXPECT_STREQ(JoyTrackModule.records[1].label, "");
    // While the screen saver runs this module ignores tallies, even a valid one. Fade To Black
    // behaves differently and applies them.
    GL_ScreenSaver_Now = 1;
    tallyOf(kJoy + "@1", "LOOP");
    EXPECT_STREQ(JoyTrackModule.records[1].label, "");
}

TEST_F(ProgPages, DskFtbHasNoClearAndSendsUnderSet)
{
    enter(0x73210014);
    EXPECT_EQ(queued("add " + kDsk), (Strings{"add " + kDsk + "@Set@0", "add " + kDsk + "@Set@1"}));
    // The page has no button 50 at all, which reads as -1, unlike a button that is present but
    // disabled.
    EXPECT_EQ(BT_GetVisible(50), -1);
    EXPECT_EQ(LS_GetNData(1), 16);
    EXPECT_STREQ(LS_GetData(1, 1, 5), "M/E1 KEY2");
    // LMSG_LISTSEL counts rows from 0 and LMSG_KNOBVAR from 1, so 5 here is row 5. The list shows
    // that row as "M/E1 KEY2", but the put carries "ME1 KEY2".
    SendMessage(LMSG_LISTSEL, 1, 5, 0, 0);
    touchRect(DskFtbModule.rects[1]);
    h_.pass(1, 20);
    Net_TestReset();
    local("DSK/FTB Module", "Set");
    local("DSK/FTB Module", "Default");
    EXPECT_EQ(puts(kDsk), (Strings{"put " + kDsk + "@Set@1#ME1 KEY2", "put " + kDsk + "@Set@Default#NO ASSIGN"}));
    // Default moved the selection from button 1 back to the first, as in Device Control.
    EXPECT_EQ(DskFtbModule.state->noSet, 0);
    tallyOf(kDsk + "@Set@1", "DSK3");
    tallyOf(kDsk + "@Set@1", "DSK9");
    EXPECT_STREQ(DskFtbModule.records[1].label, "DSK\n  3");
    // Two tallies that must be refused: number 2 lies beyond the two buttons, and the second path
    // lacks the "Set" part.
    tallyOf(kDsk + "@Set@2", "DSK1");
    tallyOf(kDsk + "@1", "DSK1");
    EXPECT_STREQ(DskFtbModule.records[1].label, "DSK\n  3");
}

TEST_F(ProgPages, FadeToBlackStartsEachVisitAtTheFirstButtonAndRow)
{
    enter(0x73210013);
    Strings adds = queued("add " + kFtb);
    ASSERT_EQ(adds.size(), 11u);
    // Numbering on the network starts at 1 here, so button index 10 is sent and received as
    // "@Set@11".
    EXPECT_EQ(adds[0], "add " + kFtb + "@Set@1");
    EXPECT_EQ(LS_GetNData(1), 20);
    EXPECT_STREQ(LS_GetData(1, 1, 17), "FXU Monitor Video");
    EXPECT_STREQ(LS_GetData(1, 2, 17), "FXU Monitor Key");
    SendMessage(LMSG_KNOBVAR, 1, 20, 0, 0);
    touchRect(FtbModule.rects[10]);
    h_.pass(1, 20);
    Net_TestReset();
    local("Fade To Black Module", "Set");
    local("Fade To Black Module", "Clear");
    local("Fade To Black Module", "Default");
    EXPECT_EQ(puts(kFtb), (Strings{"put " + kFtb + "@Set@11#SHIFT", "put " + kFtb + "@Set@11#NO ASSIGN",
                                   "put " + kFtb + "@Set@Default#NO ASSIGN"}));
    EXPECT_EQ(FtbModule.state->noSet, 10);  // Default moves nothing here
    // Applied during the screen saver; numbers 1 to 11 only.
    GL_ScreenSaver_Now = 1;
    tallyOf(kFtb + "@Set@11", "M/E1 Sub");
    EXPECT_STREQ(FtbModule.records[10].label, "M/E\n  1\nSUB");
    EXPECT_EQ(FtbModule.records[10].row, 6);
    // 0 and 12 lie just outside the valid numbers. The empty label of record 0 afterwards shows
    // that number 0 was not taken for the first button.
    tallyOf(kFtb + "@Set@0", "PST");
    tallyOf(kFtb + "@Set@12", "PST");
    tallyOf(kFtb + "@Set@11", "AUTO/AUTO");  // no row: kept
    EXPECT_STREQ(FtbModule.records[10].label, "M/E\n  1\nSUB");
    EXPECT_STREQ(FtbModule.records[0].label, "");
    GL_ScreenSaver_Now = 0;
    Net_TestReset();
    CreatePage(0x00110000);
    EXPECT_EQ(queued("remove " + kFtb).size(), 11u);
    enter(0x73210013);
    EXPECT_EQ(FtbModule.state->noSet, 0);
    // Device Control keeps the chosen function between visits; this page puts it back to row 0
    // together with the selection.
    EXPECT_EQ(FtbModule.state->assignSelect, 0);
    EXPECT_EQ(LS_GetNowLine(1), 0);
}

TEST_F(ProgPages, TheSetupLockIgnoresPictureTouchesButNotTheList)
{
    lockAll();
    enter(0x73210016);
    for (int id : {49, 50, 51})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    touchRect(DevCtrlModule.rects[5]);
    h_.pass(1, 20);
    EXPECT_EQ(DevCtrlModule.state->noSet, 0);
    // Knob position 7 selects row 6 in spite of the lock, and the check after it makes sure that
    // this does not enable Set again.
    SendMessage(LMSG_KNOBVAR, 1, 7, 0, 0);
    EXPECT_EQ(DevCtrlModule.state->assignSelect, 6);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    enter(0x73210014);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
    EXPECT_EQ(BT_GetVisible(51), BTE_DISABLED);
}

TEST_F(ProgPages, ModulePagesDrawn)
{
    // The values go to consecutive buttons from the module's firstNumber. For Fade To Black "PST"
    // is sent to "@Set@1"; for the other three the first value goes to number 0.
    const struct {
        PageId page;
        const char* name;
        const ProgModule* m;
        std::string path;
        std::vector<const char*> values;
    } shots[] = {
        {0x73210016, "devicecontrol", &DevCtrlModule, kDev + "@", {"DEV1", "DEV10", "FM3 CLIP", "SBOX7", "SBOX42", "FM LOOP", "DELAY", "RECUE"}},
        {0x73210017, "joytrack", &JoyTrackModule, kJoy + "@", {"DEV2", "FM1 CLIP", "LOOP", "RECUE", "DEV12"}},
        {0x73210014, "dskftb", &DskFtbModule, kDsk + "@Set@", {"DSK1", "ME2 KEY3"}},
        {0x73210013, "ftb", &FtbModule, kFtb + "@Set@", {"PST", "P/P", "M/E1", "M/E2 Sub", "FXU V", "SHIFT", "M/E3 K2"}},
    };
    for (const auto& s : shots) {
        enter(s.page);
        for (size_t i = 0; i < s.values.size(); ++i)
            tallyOf(s.path + std::to_string(i + s.m->firstNumber), s.values[i]);
        touchRect(s.m->rects[1]);
        // The selection moves on the tick, so the passes must come before the comparison or the
        // second button would not be drawn as selected.
        h_.pass(2, 20);
        const std::string ref = std::string("gui/pages/pnlsetup/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
}

// ---------------------------------------------------------------- Transition Module

class TransModulePage : public ProgPages {
protected:
    // Bank row r assigned to bank text, and unit u of the given configuration value.
    static void row(int r, const char* bank)
    {
        // r indexes this array unchecked, so it must be 0 to 3.
        static const char* const names[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
        tallyOf(kMeAssign + names[r], bank);
    }
    static void unit(int u, const char* value) { tallyOf(kUnit + std::to_string(u), value); }
    static void bankTouch(int b) { touch(400 + 70 * b + 10, 130); }
    static void itemTouch(int b)
    {
        // Items lie in a grid of three columns and four rows. Item 7 is column 1, row 2, so the
        // touch lands at (206, 304). On a standard bank 0 to 5 are the type buttons, 6 to 8 the
        // direction group and 9 to 11 the limit group.
        static const int lefts[3] = {132, 196, 260}, tops[4] = {125, 198, 294, 390};
        touch(lefts[b % 3] + 10, tops[b / 3] + 10);
    }
    static void set() { local("Transition Module", "Set"); }
};

TEST_F(TransModulePage, EnteringSubscribesEachBankAndTheUnits)
{
    enter(0x73210009);
    // The first 30 characters are "Engineering Setup@Panel@Config", the part shared by the
    // transition, unit and M/E Assign paths. One query therefore returns all three kinds of line
    // in the order they were queued.
    Strings got = queued(kTrans.substr(0, 30));
    Strings want;
    const char* rows[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
    // Nine lines for each of four banks and then seven units, 43 in all. The vectors are compared
    // whole, so the order counts too.
    for (int n = 0; n < 4; ++n) {
        want.push_back("add " + kTrans + "@Limit@" + std::to_string(n));
        want.push_back("add " + kTrans + "@Norm@" + std::to_string(n));
        want.push_back("read " + kMeAssign + rows[n]);
        for (int s = 0; s < 6; ++s)
            want.push_back("add " + kTrans + "@Transtype@" + std::to_string(n) + "@" + std::to_string(s));
    }
    for (int u = 0; u < 7; ++u)
        want.push_back("add " + kUnit + std::to_string(u));
    EXPECT_EQ(got, want);
    // Without modules Set, Clear and Default send nothing.
    Net_TestReset();
    set();
    local("Transition Module", "Default");
    EXPECT_TRUE(puts(kTrans).empty());
    Net_TestReset();
    CreatePage(0x00110000);
    // Eight for each bank: Limit, Norm and six types. The M/E Assign rows were read once and not
    // subscribed, so there is nothing to remove for them.
    EXPECT_EQ(queued("remove " + kTrans).size(), 4u * 8);
    EXPECT_EQ(queued("remove " + kUnit).size(), 7u);
    EXPECT_TRUE(queued("read " + kMeAssign).empty());
}

TEST(TransModuleKinds, UnitValuesGiveTheirKind)
{
    // Codes are pairs of characters starting at even places. "0080000000000000" contains "08" at
    // place 1, across two pairs, and so gives 0. Kind 1 is standard, 2 compact, 3 simple and 0 no
    // module. Where several codes occur, simple gives way to the other two.
    const struct {
        const char* value;
        int kind;
    } cases[] = {
        {"0800000000000000", 1}, {"0000000000000031", 1}, {"001B000000000000", 2}, {"0000003F00000000", 2},
        {"1000000000000000", 3}, {"0000000000000041", 3}, {"1008000000000000", 1},  // standard over simple
        {"101B000000000000", 2},  // compact over simple
        {"0000000000000000", 0}, {"", 0}, {"ZZ1G;;xx", 0}, {"G8G8G8G8G8G8G8G8", 0}, {"0080000000000000", 0},  // codes on even places only
        {"10", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(transmod_key_unit_kind(c.value), c.kind) << c.value;
    EXPECT_EQ(transmod_key_unit_kind(nullptr), 0);
}

TEST_F(TransModulePage, BanksWithoutUnitsAreGreyAndTheSelectionMovesOn)
{
    enter(0x73210009);
    // Units 0 to 3 belong to the rows, so their bank depends on the row assignment; units 4 to 6
    // belong to M/E-1 to M/E-3 directly. Here bank index 1 gets its module through row 0, and
    // index 2 through unit 6.
    row(0, "M/E-2");
    unit(0, "0800000000000000");  // row 1 (M/E-2): standard
    unit(6, "1000000000000000");  // M/E-3's own unit: simple
    row(1, "M/E4");               // no such bank: the row stays unassigned
    // 4 stands for no bank, as the valid indices are 0 to 3.
    EXPECT_EQ(TransModAssign[1], 4);
    EXPECT_EQ(transmod_is_region(0), 0);
    EXPECT_EQ(transmod_is_region(1), 1);
    EXPECT_EQ(transmod_is_region(2), 3);
    h_.pass(1, 20);
    EXPECT_EQ(region_select, 1);  // moved to the first bank with a module
    bankTouch(0);                 // grey: ignored
    h_.pass(1, 20);
    EXPECT_EQ(region_select, 1);
    itemTouch(9);  // a limit button
    h_.pass(1, 20);
    EXPECT_EQ(mode_type_select, 2);
    // The bank loses its unit: the first bank with one, type button 0.
    unit(0, "0000000000000000");
    h_.pass(1, 20);
    // Bank 1 lost its module, so index 2, with its simple unit, is now the first that has one. The
    // group falls back from limit (2) to type (0) as well.
    EXPECT_EQ(region_select, 2);
    EXPECT_EQ(mode_btn_select, 0);
    EXPECT_EQ(mode_type_select, 0);
}

TEST_F(TransModulePage, ASimpleBankMapsItsFourButtonsToSlotsOneTwoFiveSix)
{
    enter(0x73210009);
    unit(4, "1100000000000000");  // M/E-1: simple
    h_.pass(1, 20);
    itemTouch(4);  // no fifth button
    h_.pass(1, 20);
    EXPECT_EQ(mode_btn_select, 0);
    // A touch on an item button acts at once, without a pass. Banks, and the buttons of the module
    // pages, wait for the tick.
    itemTouch(2);
    SendMessage(LMSG_KNOBVAR, 1, 5, 0, 0);  // WIPE
    Net_TestReset();
    set();
    itemTouch(3);
    local("Transition Module", "Clear");
    local("Transition Module", "Default");
    // Screen buttons 0, 1, 2 and 3 stand for slots 0, 1, 4 and 5, so button 2 is sent as "@4", and
    // Default skips slots 2 and 3. The empty value is spelled "No Assign" here, but "NO ASSIGN" on
    // the module pages.
    EXPECT_EQ(puts(kTrans), (Strings{"put " + kTrans + "@Transtype@1@4#WIPE", "put " + kTrans + "@Transtype@1@5#No Assign",
                                     "put " + kTrans + "@Transtype@1@0#MIX", "put " + kTrans + "@Transtype@1@1#NAM",
                                     "put " + kTrans + "@Transtype@1@4#WIPE", "put " + kTrans + "@Transtype@1@5#FXU"}));
    // Tallies: the fourth button shows slot 5; values outside the table empty the label.
    tallyOf(kTrans + "@Transtype@1@5", "FM3&4 CLIP");
    EXPECT_STREQ(tr_bt_name[3], "FM3&4\n CLIP");
    tallyOf(kTrans + "@Transtype@1@5", "No Assign");
    EXPECT_STREQ(tr_bt_name[3], "");
    tallyOf(kTrans + "@Transtype@1@4", "DISSOLVE");
    EXPECT_STREQ(tr_bt_name[2], "");
    tallyOf(kTrans + "@Transtype@4@0", "MIX");  // no bank 4
    tallyOf(kTrans + "@Transtype@1@6", "MIX");  // no slot 6
    // Slot 0 of the first bank received no valid tally, so it must still hold 10. Neither the
    // wrong bank nor the wrong slot may spill into it.
    EXPECT_EQ(TransMod[0][0], 10);
}

TEST_F(TransModulePage, GroupsClampTheRowAndPpIsBankZero)
{
    enter(0x73210009);
    row(3, "P/P");
    unit(3, "2C00000000000000");  // the 4th row's unit: standard, on P/P
    h_.pass(1, 20);
    // P/P is index 3 on the page but number 0 on the network, which is why the puts below say
    // "@Limit@0". M/E-1 is index 0 and number 1.
    EXPECT_EQ(region_select, 3);
    SendMessage(LMSG_KNOBVAR, 1, 7, 0, 0);
    EXPECT_EQ(NowList_sel_point, 6);
    itemTouch(7);  // the direction group
    // The direction group has three values, so point 6 from the longer type list is pulled back to
    // the last row, 2.
    EXPECT_EQ(NowList_sel_point, 2);
    EXPECT_EQ(knobMax(1), 3);
    itemTouch(10);
    SendMessage(LMSG_LISTSEL, 1, 1, 0, 0);
    Net_TestReset();
    set();
    local("Transition Module", "Clear");
    local("Transition Module", "Default");
    // This group has no "No Assign"; Clear sends "Inhibit" instead.
    EXPECT_EQ(puts(kTrans), (Strings{"put " + kTrans + "@Limit@0#Play/Stop/Cue", "put " + kTrans + "@Limit@0#Inhibit",
                                     "put " + kTrans + "@Limit@0#Ptn Limit/KF"}));
    tallyOf(kTrans + "@Limit@0", "Main/Sub");
    tallyOf(kTrans + "@Norm@0", "Play/Stop/Cue");
    tallyOf(kTrans + "@Norm@0", "Sideways");  // no such value: unchanged
    tallyOf(kTrans + "@Norm@5", "Main/Sub");
    // Column 6 holds the limit and column 7 the direction, although on the page the limit buttons
    // (from 9) come after the direction buttons (from 6). An unknown value is kept here, while in
    // the type slots it empties the label.
    EXPECT_EQ(TransMod[3][6], 2);
    EXPECT_EQ(TransMod[3][7], 1);
    EXPECT_STREQ(tr_bt_name[9], "MAIN");
    EXPECT_STREQ(tr_bt_name[6], "PLAY");
    // With the work pad the type Default puts KF in slot 4.
    SYS_PnlMFFP = 1;
    // Default acts on the group of the selected button, so the selection has to return to the
    // types first.
    itemTouch(0);
    Net_TestReset();
    local("Transition Module", "Default");
    Strings d = puts(kTrans);
    // A standard bank gets all six slots, against four for a simple one. The ASSERT protects the
    // access to d[3].
    ASSERT_EQ(d.size(), 6u);
    EXPECT_EQ(d[3], "put " + kTrans + "@Transtype@0@3#KF");
}

TEST_F(TransModulePage, TheSetupLockStillMovesTheSelection)
{
    lockAll();
    enter(0x73210009);
    unit(4, "0800000000000000");
    unit(5, "1B00000000000000");
    h_.pass(1, 20);
    bankTouch(1);
    h_.pass(1, 20);
    // The module pages ignore picture touches under the lock, but here both the bank and the item
    // selection move; the lock shows in the three disabled buttons.
    EXPECT_EQ(region_select, 1);
    for (int id : {49, 50, 51})
        EXPECT_EQ(BT_GetVisible(id), BTE_DISABLED) << id;
    itemTouch(6);
    EXPECT_EQ(mode_type_select, 1);
    EXPECT_EQ(BT_GetVisible(49), BTE_DISABLED);
}

TEST_F(TransModulePage, StandardAndSimpleDrawn)
{
    const struct {
        const char* name;
        const char* unitValue;
    } shots[] = {{"transmodule_standard", "0800000000000000"}, {"transmodule_simple", "1000000000000000"}};
    for (const auto& s : shots) {
        enter(0x73210009);
        unit(4, s.unitValue);
        // The second bank gets a compact module in both pictures, so it is not drawn grey.
        unit(5, "1B00000000000000");
        // Spreads the labels over the table: slots 0 to 5 take entries 0, 2, 4, 6, 8 and 10. All
        // six are sent for the simple bank too, though it shows just slots 0, 1, 4 and 5.
        for (int slot = 0; slot < 6; ++slot)
            tallyOf(kTrans + "@Transtype@1@" + std::to_string(slot), TransModTranstype[slot * 2 % 11]);
        tallyOf(kTrans + "@Norm@1", "Normal/Reverse");
        tallyOf(kTrans + "@Limit@1", "Ptn Limit/KF");
        h_.pass(2, 20);
        itemTouch(1);
        h_.pass(2, 20);
        const std::string ref = std::string("gui/pages/pnlsetup/data/") + s.name + ".png";
        EXPECT_EQ(shot::compareWithReference(ref, 0, 0, 800, 600, kWrite), 0) << ref;
    }
}

}  // namespace
