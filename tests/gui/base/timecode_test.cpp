/*
 * Checks the conversions between timecode text, frame counts and packed BCD words. The frame
 * conversions depend on the global SYS_FrameRate, so the tests that use them set it first and
 * leave it at 30. Text results outlive a call, so the order of some checks matters.
 */
#include <gtest/gtest.h>

#include "app/tally.h"
#include "base/timecode.h"

TEST(Timecode, TC2FrameAt30)
{
    SYS_FrameRate = 30;
    // 9999999 marks refused text, such as frame 30 or hour 24. Short text aligns to the right
    // (59:29 is 59 * 30 + 29 = 1799); a fifth field is ignored.
    struct Case {
        const char* text;
        int frames;
    } cases[] = {
        {"00:00:01:00", 30}, {"-1:00", -30}, {"30", 9999999}, {"29", 29}, {"59:29", 1799},
        {"24:00:00:00", 9999999}, {"23:59:59:29", 2591999}, {"-24:00:00:00", 9999999},
        {"60:00", 9999999}, {"01:00:00", 1800}, {" 5: 3", 153}, {"", 0}, {":5", 5},
        {"1::2", 30}, {"1:2:3:4:5", 111694}, {"00:00:00:29junk", 29}, {"abc", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TC2Frame(c.text), c.frames) << c.text;
}

TEST(Timecode, Frame2TC)
{
    // One field shows frames alone: 26 at rate 25 leaves 01. Hours run past 23 here, though
    // TC2Frame refuses 24.
    struct Case {
        int rate, frames, fields;
        const char* text;
    } cases[] = {
        {30, -45, 2, "-01:15"}, {30, 108000, 4, "01:00:00:00"}, {30, 2591999, 4, "23:59:59:29"},
        {30, 30 * 3600 * 30, 4, "30:00:00:00"}, {25, 26, 1, "01"}, {25, 26, 2, "01:01"},
        {24, 24 * 61 + 3, 3, "01:01:03"}, {60, 0, 4, "00:00:00:00"},
    };
    for (const auto& c : cases) {
        SYS_FrameRate = c.rate;
        EXPECT_STREQ(Frame2TC(c.frames, c.fields), c.text) << c.frames;
    }
    SYS_FrameRate = 30;
    Frame2TC(31, 2);
    EXPECT_STREQ(Frame2TC(5, 7), "01:01");  // a bad field count keeps the previous text
}

TEST(Timecode, ZeroFrameRateDoesNotDivideByZero)
{
    // Rate 0 counts as 30, so 45 frames give 01:15.
    SYS_FrameRate = 0;
    EXPECT_EQ(TC2Frame("00:00:01:00"), 30);
    EXPECT_STREQ(Frame2TC(45, 2), "01:15");
    SYS_FrameRate = 30;
}

TEST(Timecode, BcdWords)
{
    // The top bit is the sign, but -1, with all bits set, gives dashes.
    EXPECT_STREQ(BTC2TC(-1, 4), "--");
    EXPECT_STREQ(BTC2TC(0x01020304, 3), "02:03:04");
    EXPECT_STREQ(BTC2TC(0x01020304, 4), "01:02:03:04");
    EXPECT_STREQ(BTC2TC((int)0x80000015, 1), "-15");
    EXPECT_STREQ(BTC2TC(0x23595929, 9), "-15");  // previous text kept
    EXPECT_EQ(TC2BTC("1:2"), 0x0102);
    EXPECT_EQ(TC2BTC("01:02:03:04"), 0x01020304);
    EXPECT_EQ(TC2BTC("-10:00"), (int)0x80001000);
    EXPECT_EQ(TC2BTC("ff"), 0xFF);  // no range checks
}
