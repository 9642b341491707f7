// The window core and its kinds: the page-jump entry checks and gate, the forced close, the
// top-menu keys, the keyboard's length limit and its Caps Lock and Shift, the hexadecimal
// pad's 64-bit reading, the initial page pad, the bank pad, the knob pad's Trim, timecode and
// shown value, touches beside the keys, the pressed looks and a wrapped clock.
#include <string>
#include <vector>

#include "window_fixture.h"

using namespace panetest;
using namespace windowtest;

namespace {

TEST_F(WindowTest, PageJumpEntriesAreCheckedAndJump)
{
    struct Case {
        const char* entry;
        uint32_t page;  // 0: refused, the window stays open
    } cases[] = {
        {"7321.20", 0x73210020}, {"7321", 0x73210000}, {"0100", 0x01000000}, {"7321.", 0},
        {"7321.05", 0},          {"7321..2", 0},       {".20", 0},           {"0000", 0},
        {"7321.21", 0},  // no page in the table
        {"2451", 0},     // refused for this switcher type
        {"999999.1", 0}, // a part past 0xFFFF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        g_created = 0;
        ASSERT_EQ(CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0), 0);
        tick();
        enter(c.entry);
        EXPECT_EQ(g_created, c.page);
        EXPECT_EQ(GetWindow(), c.page ? 0 : WIN_PAGEJUMP);
        if (!c.page) {
            EXPECT_EQ(Window_Refused(), 1);  // drawn in red
            EXPECT_STREQ(Window_Input(), "           ");
            CloseWindow();
        }
    }
}

TEST_F(WindowTest, PageJumpScreenshotAndRestore)
{
    const Shot page = snapshot();
    CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0);
    tick();
    press(23);
    press(19);
    press(18);
    press(17);
    savePng("window_pagejump");
    EXPECT_GT(differing(page, snapshot()), 100000);
    EXPECT_STREQ(Window_Input(), "       7321");
    press(240);  // Close
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(differing(page, snapshot()), 0);
}

TEST_F(WindowTest, GuardedNumbersPassTheThirdTimeWithinOneOpening)
{
    CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0);
    enter("5827");
    enter("05827");  // leading zeros are dropped
    EXPECT_EQ(GetWindow(), WIN_PAGEJUMP);
    EXPECT_EQ(g_created, 0u);
    enter("5827");
    EXPECT_EQ(g_created, 0x58270000u);

    // Closing between the second and third entry starts the count again.
    g_created = 0;
    CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0);
    enter("5827");
    enter("5827");
    press(240);
    CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0);
    enter("6319");
    EXPECT_EQ(g_created, 0u);
    EXPECT_EQ(GetWindow(), WIN_PAGEJUMP);
}

TEST_F(WindowTest, ForcedCloseAlwaysClosesAndRestoresTheScreen)
{
    const Shot page = snapshot();
    CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0);
    tick();
    press(23);
    press(19);
    press(26);  // "7." would be refused by Enter
    // A second window closes the first before it saves the screen.
    ASSERT_EQ(CreateWindow(WIN_MBOX, "Note", 0, (MsgArg) "Hello", 0, 0), 0);
    EXPECT_EQ(GetWindow(), WIN_MBOX);
    EXPECT_EQ(g_created, 0u);
    EXPECT_EQ(CloseWindow(), 0);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(differing(page, snapshot()), 0);
    EXPECT_EQ(CloseWindow(), -1);
    EXPECT_EQ(CreateWindow(15, "x", 0, 0, 0, 0), -1);
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(WindowTest, TopMenuKeysAndHomeSendTheirTopMenu)
{
    struct Case {
        int id;
        const char* tally;
    } cases[] = {{0x111, "TopMenu#M/E-1"}, {0x121, "TopMenu#Frame Memory"},
                 {0x174, "TopMenu#Diag"}, {0x173, "TopMenu#Engineering Setup"}};
    for (const Case& c : cases) {
        tallies().clear();
        CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0);
        press(c.id);
        EXPECT_EQ(GetWindow(), 0);
        EXPECT_EQ(tallies(), std::vector<std::string>{c.tally});
    }
    tallies().clear();
    CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0);
    down(160, 130);  // Home
    EXPECT_EQ(tallies(), std::vector<std::string>{"TopMenu#Top"});
    // A disabled key (row 3, column 4) does nothing.
    CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0);
    int x, y;
    Window_Origin(&x, &y);
    EXPECT_EQ(WindowProc(MSG_DOWN, x + 17 + 54 * 3 + 20, y + 17 + 59 * 2 + 20, 0, 0), 0);
    EXPECT_EQ(GetWindow(), WIN_PAGEJUMP);
}

TEST_F(WindowTest, ShutDownAsksAndYesRunsTheShutdown)
{
    CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0);
    press(112);
    ASSERT_EQ(GetWindow(), WIN_MBOXYESNO);
    EXPECT_STREQ(Window_Caption(), "Shutdown");
    tick();
    savePng("window_shutdown_box");
    press(16);  // Yes: the close waits for the pressed look, then the shutdown runs
    EXPECT_EQ(GetWindow(), WIN_PROGBOX);
    EXPECT_EQ(ProgBox_GetProgress(), 99);
}

TEST_F(WindowTest, KeyboardRefusesPastItsMaximumAndHandsOverTheText)
{
    static std::string got;
    got.clear();
    auto cb = [](const char* t) { got = t; };
    void (*fn)(const char*) = cb;
    CreateWindow(WIN_KEYBOARD, "Name", (MsgArg) "", (MsgArg)fn, 8, 0);
    tick();
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(WindowProc(MSG_KEY, 'a' + i, 0, 0, 0), 0);  // never consumed
    EXPECT_STREQ(Window_Input(), "abcdefgh");
    savePng("window_keyboard");
    press(768);  // Shift: one upper-case letter, then lower case again
    press(272);
    WindowProc(MSG_KEY, 8, 0, 0, 0);  // BS
    EXPECT_STREQ(Window_Input(), "abcdefg");
    press(768);
    press(257);  // "!" with Shift
    EXPECT_STREQ(Window_Input(), "abcdefg!");
    WindowProc(MSG_KEY, 13, 0, 0, 0);
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(got, "abcdefg!");
    EXPECT_EQ(InvalidFileNameCheck("com1"), 1);
    EXPECT_EQ(InvalidFileNameCheck("CLOCK$"), 1);
    EXPECT_EQ(InvalidFileNameCheck("com10"), 0);
}

TEST_F(WindowTest, HexPadReadsIn64BitsAndRefusesPast32)
{
    static int got;
    got = -1;
    auto cb = [](int v) { got = v; };
    void (*fn)(int) = cb;
    struct Case {
        const char* keys;  // hex digits
        int result;        // -1: refused
    } cases[] = {{"1F", 0x1F}, {"FFFF", 0xFFFF}, {"10000", -1}, {"100000001", -1}, {"0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        got = -1;
        CreateWindow(WIN_HEXKEY, "Addr", 0, 0xFFFF, (MsgArg)fn, 0);
        for (const char* k = c.keys; *k; ++k)
            press(*k <= '9' ? 16 + (*k - '0') : 26 + (*k - 'A'));
        press(48);
        EXPECT_EQ(got, c.result);
        EXPECT_EQ(GetWindow(), c.result < 0 ? WIN_HEXKEY : 0);
        CloseWindow();
    }
}

TEST_F(WindowTest, InitialPagePadSendsTheSettingAndRefusesReservedPages)
{
    CreateWindow(WIN_PAGEINI, "Initial", 0, 0, 0, 0);
    enter("5555");
    EXPECT_EQ(GetWindow(), WIN_PAGEINI);
    enter("0005555");
    EXPECT_EQ(GetWindow(), WIN_PAGEINI);
    enter("7321.20");
    EXPECT_EQ(GetWindow(), 0);
    EXPECT_EQ(commands(),
              std::vector<std::string>{"put Info@Operation Setup Data@Initial Menu Set#73210020"});
    EXPECT_EQ(tallies(), std::vector<std::string>{
                             "LOCAL@Engineering Setup@Panel@Maintenance@Initial_Menu_Set#73210020"});
}

TEST_F(WindowTest, BankPadClosesOnTheFirstDigit)
{
    static int got;
    got = -1;
    auto cb = [](int* v) { got = *v; };
    void (*fn)(int*) = cb;
    CreateWindow(WIN_BANKSELECT, "Bank", (MsgArg) "0", (MsgArg) "9", 0, (MsgArg)fn);
    press(23);
    EXPECT_EQ(got, 7);
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(WindowTest, KnobPadRefusesOutOfRangeAndPassesValues)
{
    static double got;
    got = -1;
    auto cb = [](double* v) { got = *v; };
    void (*fn)(double*) = cb;
    CreateWindow(WIN_NUMINPUT2, "Level", (MsgArg) "100", (MsgArg) "0", 0, (MsgArg)fn);
    EXPECT_EQ(GetWindow(), WIN_NUMINPUT);
    enter("120");
    EXPECT_EQ(GetWindow(), WIN_NUMINPUT);  // min above max still bounds 0 ... 100
    EXPECT_EQ(got, -1);
    enter("50");
    EXPECT_EQ(got, 50);
    EXPECT_EQ(GetWindow(), 0);
}

TEST_F(WindowTest, CapsLockAndShiftTogetherTypeLowerCase)
{
    struct Case {
        int caps, shift, key;
        const char* typed;
    } cases[] = {
        {0, 0, 272, "q"}, {1, 0, 272, "Q"}, {0, 1, 272, "Q"}, {1, 1, 272, "q"},
        // Caps Lock leaves the symbol keys alone.
        {1, 0, 257, "1"}, {1, 1, 257, "!"}, {0, 1, 257, "!"},
    };
    auto capsKey = []() -> WindowKey* {
        for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
            if (k->id == 512)
                return k;
        return nullptr;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.caps) + "/" + std::to_string(c.shift) + "/" + std::to_string(c.key));
        CreateWindow(WIN_KEYBOARD, "Name", (MsgArg) "", 0, 8, 0);
        ASSERT_NE(capsKey(), nullptr);
        if (capsKey()->state != c.caps)
            press(512);  // Caps Lock keeps its state from one opening to the next
        ASSERT_EQ(capsKey()->state, c.caps);
        if (c.shift)
            press(768);
        press(c.key);
        EXPECT_STREQ(Window_Input(), c.typed);
        press(272);  // Shift was for one character only
        EXPECT_EQ(std::string(Window_Input()).substr(1), c.caps ? "Q" : "q");
        CloseWindow();
    }
    CreateWindow(WIN_KEYBOARD, "Name", (MsgArg) "", 0, 8, 0);
    if (capsKey()->state)
        press(512);  // later keyboards start without Caps Lock
    CloseWindow();
}

// The knob pad beside the knob column: the column's value, and what reaches the selected knob.
class KnobPadTest : public WindowTest {
protected:
    static inline std::vector<double> values, trims;
    static inline std::vector<int> selects;
    static inline const char* knobValue = "";
    void SetUp() override
    {
        WindowTest::SetUp();
        values.clear();
        trims.clear();
        selects.clear();
        knobValue = "";
        WindowEnv e = testEnv();
        e.knobSetVar = []() { return knobValue; };
        e.knobSendValue = [](double v) { values.push_back(v); };
        e.knobSendTrim = [](double v) { trims.push_back(v); };
        e.knobSetSelect = [](int id) { selects.push_back(id); };
        Window_SetEnv(e);
    }
    // Presses the keys the text names: digits, "." , E Enter, T Trim, C Clear, - and X Close.
    static void keys(const char* text)
    {
        for (const char* c = text; *c; ++c) {
            switch (*c) {
            case '.': press(26); break;
            case 'E': press(32); break;
            case 'T': press(48); break;
            case 'C': press(64); break;
            case '-': press(80); break;
            case 'X': press(240); break;
            default: press(16 + (*c - '0')); break;
            }
        }
    }
    static WindowKey* key(int id)
    {
        for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
            if (k->id == id)
                return k;
        return nullptr;
    }
    // The right-aligned entry without its leading blanks.
    static std::string trimmed(const char* field)
    {
        const std::string s = field;
        const size_t at = s.find_first_not_of(' ');
        return at == std::string::npos ? "" : s.substr(at);
    }
};

// A Trim sends the entry as a step of the selected knob, negative after "-", and keeps the pad
// open with the same entry; a step larger than the range is refused.
TEST_F(KnobPadTest, TrimSendsTheEntryWithItsSignAndThePadStaysOpen)
{
    struct Case {
        const char* keys;
        std::vector<double> trims;
        const char* shown;  // the entry after the keys; "" refused (blanked)
    } cases[] = {
        {"10T", {10}, "10"},
        {"-10T", {-10}, "10"},
        {"10TT", {10, 10}, "10"},
        {"100T", {100}, "100"},
        {"101T", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        trims.clear();
        ASSERT_EQ(CreateWindow(WIN_NUMINPUT2, "Level", (MsgArg) "0", (MsgArg) "100", 0, 0), 0);
        EXPECT_EQ(key(48)->disabled, 0);
        keys(c.keys);
        EXPECT_EQ(trims, c.trims);
        EXPECT_TRUE(values.empty());
        EXPECT_EQ(GetWindow(), WIN_NUMINPUT);
        EXPECT_EQ(trimmed(Window_Input()), c.shown);
        EXPECT_EQ(Window_Refused(), c.shown[0] ? 0 : 1);
        CloseWindow();
    }
}

// Enter or Trim right after opening take the knob's value as shown; any other key first
// blanks it, so a digit starts a new entry.
TEST_F(KnobPadTest, EnterAtOnceTakesTheKnobsValueAndADigitReplacesIt)
{
    struct Case {
        const char* keys;
        std::vector<double> values, trims;
    } cases[] = {
        {"E", {42}, {}},
        {"T", {}, {42}},
        {"5E", {5}, {}},
        {"-E", {}, {}},  // "-" blanked the value: a blank field sends nothing
        {"-7E", {-7}, {}},
    };
    knobValue = "42";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        values.clear();
        trims.clear();
        CreateWindow(WIN_NUMINPUT2, "Level", (MsgArg) "-100", (MsgArg) "100", 0, 0);
        EXPECT_EQ(trimmed(Window_Input()), "42");
        keys(c.keys);
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(trims, c.trims);
        CloseWindow();
    }
}

// In timecode mode the digits fill HH:MM:SS:FF from the right with a colon between the pairs,
// "." adds two zeros, and Enter hands the entry on as a timecode.
TEST_F(KnobPadTest, TimecodeTypingPutsColonsBetweenThePairs)
{
    static std::string got;
    void (*fn)(const char*) = [](const char* t) { got = t; };
    struct Case {
        const char* keys;
        const char* field;
        const char* result;  // after Enter
    } cases[] = {
        {"1234", "      12:34", "00:00:13:04"},
        {"12.", "      12:00", "00:00:12:00"},
        {"1229", "      12:29", "00:00:12:29"},
        {"1.", "       1:00", "00:00:01:00"},
        {"1234567", " 1:23:45:67", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        got.clear();
        CreateWindow(WIN_NUMINPUT, "Time", (MsgArg) "0", (MsgArg) "2592000", 1, (MsgArg)fn);
        keys(c.keys);
        EXPECT_STREQ(Window_Input(), c.field);
        if (c.result) {
            keys("E");
            EXPECT_EQ(got, c.result);
            EXPECT_EQ(GetWindow(), 0);
        }
        CloseWindow();
    }
}

// Opening another window over the knob pad closes the pad as its Close key would: no value
// reaches the knob or the callback, and the knob is let go of.
TEST_F(KnobPadTest, ABoxOpenedOverThePadClosesItWithoutAValue)
{
    static int calls;
    calls = 0;
    void (*fn)(double*) = [](double*) { ++calls; };
    for (MsgArg cb : {(MsgArg)0, (MsgArg)fn}) {
        SCOPED_TRACE(cb ? "with a callback" : "to the knob column");
        selects.clear();
        CreateWindow(WIN_NUMINPUT2, "Level", (MsgArg) "0", (MsgArg) "100", 0, cb);
        keys("50");
        ASSERT_EQ(CreateWindow(WIN_MBOX, "Note", 0, (MsgArg) "Hello", 0, 0), 0);
        EXPECT_EQ(GetWindow(), WIN_MBOX);
        EXPECT_TRUE(values.empty());
        EXPECT_TRUE(trims.empty());
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(selects, std::vector<int>{0});
        CloseWindow();
    }
}

// A touch on a disabled key, or beside the keys, of a numeric pad is not consumed and changes
// nothing: the page may have it.
TEST_F(KnobPadTest, ATouchOnADisabledKeyOrOnNoKeyIsNotConsumed)
{
    knobValue = "12";
    struct Case {
        const char* what;
        int kind;
        int key;     // the key touched at its middle; 0: the point below
        int x, y;    // relative to the window origin
    } cases[] = {
        {"Trim of a knob pad without Trim", WIN_NUMINPUT, 48, 0, 0},
        {"TC of a number pad", WIN_NUMINPUT, 96, 0, 0},
        {"the gap between 1 and 2", WIN_NUMINPUT, 0, 17 + 52 + 1, 251 + 20},
        {"the caption", WIN_NUMINPUT, 0, 30, 30},
        {"outside the pad", WIN_NUMINPUT, 0, -100, 20},
        {"Enter of the bank pad", WIN_BANKSELECT, 32, 0, 0},
        {"- of the initial page pad", WIN_PAGEINI, 80, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.kind == WIN_NUMINPUT)
            CreateWindow(c.kind, "Level", (MsgArg) "0", (MsgArg) "100", 0, 0);
        else if (c.kind == WIN_BANKSELECT)
            CreateWindow(c.kind, "Bank", (MsgArg) "0", (MsgArg) "9", 0, 0);
        else
            CreateWindow(c.kind, "Initial", 0, 0, 0, 0);
        tick();
        int ox, oy;
        Window_Origin(&ox, &oy);
        int x = ox + c.x, y = oy + c.y;
        if (c.key) {
            WindowKey* k = key(c.key);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(k->disabled, 1);
            x = ox + (k->x1 + k->x2) / 2;
            y = oy + (k->y1 + k->y2) / 2;
        } else {
            // The point is on no key.
            for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
                ASSERT_FALSE(x >= ox + k->x1 && x <= ox + k->x2 && y >= oy + k->y1 && y <= oy + k->y2)
                    << "key " << k->id;
        }
        const std::string before = Window_Input();
        EXPECT_EQ(WindowProc(MSG_DOWN, x, y, 1, 0), 0);
        EXPECT_EQ(Window_Input(), before);
        EXPECT_EQ(GetWindow(), c.kind);
        for (WindowKey* k = Window_Keys(); k && k->id > 0; ++k)
            EXPECT_EQ(k->timer, 0) << "key " << k->id;
        wait();
        EXPECT_TRUE(values.empty());
        EXPECT_TRUE(trims.empty());
        EXPECT_EQ(GetWindow(), c.kind);
        CloseWindow();
    }
}

// Each touched key keeps its own 150 ms pressed look, counted from its own touch.
TEST_F(KnobPadTest, TwoKeysWithin150msKeepTheirOwnPressedLooks)
{
    CreateWindow(WIN_NUMINPUT, "Level", (MsgArg) "0", (MsgArg) "100", 0, 0);
    tick();
    int ox, oy;
    Window_Origin(&ox, &oy);
    auto touch = [&](int id) {
        WindowKey* k = key(id);
        EXPECT_EQ(WindowProc(MSG_DOWN, ox + (k->x1 + k->x2) / 2, oy + (k->y1 + k->y2) / 2, 1, 0), 1);
    };
    touch(17);
    FakeClock::now += 100;
    tick();
    touch(18);
    EXPECT_EQ(key(17)->timer, 50);
    EXPECT_EQ(key(18)->timer, 150);
    FakeClock::now += 60;
    tick();
    EXPECT_EQ(key(17)->timer, 0);
    EXPECT_EQ(key(17)->redraw, 1) << "drawn up again on the next tick";
    EXPECT_EQ(key(18)->timer, 90);
    FakeClock::now += 100;
    tick();
    EXPECT_EQ(key(18)->timer, 0);
    EXPECT_EQ(trimmed(Window_Input()), "12");
}

// A tick whose clock is below the last one (the millisecond clock wrapped) counts the whole
// clock value as elapsed.
TEST_F(KnobPadTest, AfterTheClockWrapsTheWholeClockValueCountsAsElapsed)
{
    struct Case {
        uint32_t wrappedTo;
        int left;  // of the 150 ms pressed look
    } cases[] = {{100, 50}, {149, 1}, {150, 0}, {1000, 0}};
    const uint32_t saved = FakeClock::now;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wrappedTo);
        FakeClock::now = 0xFFFFFF00u;
        CreateWindow(WIN_NUMINPUT, "Level", (MsgArg) "0", (MsgArg) "100", 0, 0);
        tick();
        int ox, oy;
        Window_Origin(&ox, &oy);
        WindowKey* k = key(17);
        WindowProc(MSG_DOWN, ox + (k->x1 + k->x2) / 2, oy + (k->y1 + k->y2) / 2, 1, 0);
        ASSERT_EQ(k->timer, 150);
        FakeClock::now = c.wrappedTo;
        tick();
        EXPECT_EQ(k->timer, c.left);
        FakeClock::now += 10;
        tick();
        EXPECT_EQ(k->timer, c.left > 10 ? c.left - 10 : 0) << "and counts on from there";
        CloseWindow();
    }
    FakeClock::now = saved;
}

}  // namespace
