// The window core and its kinds: the page-jump entry checks and gate, the forced close, the
// top-menu keys, the keyboard's length limit, the hexadecimal pad's 64-bit reading, the
// initial page pad and the bank pad.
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

}  // namespace
