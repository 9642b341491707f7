// Switcher Transition on the real page row: the lines of entering and leaving, the bank of a
// tally path (sub banks first), the sub rows shown only while their M/E runs multi program 2,
// the button rules of each row, the puts, the lock, and a picture with multi program 2 on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/transition.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// Paths here name the leaf first and the bank last, as in T + "Bus Toggle@M/E-1". A press gives
// only LT and the leaf; the page adds the chosen bank.
const std::string T = "Engineering Setup@Switcher@Transition@";
const std::string LT = "LOCAL@" + T;
using Lines = std::vector<std::string>;

class SwrTransitionPage : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrTransition, PageRows_EngSetupFrame});
        // The rows are global, so they are emptied for each test; otherwise values left by an
        // earlier test could pass for tallies of this one.
        for (TransStatusRow& t : TransStatus) t = TransStatusRow{};
    }
    // A cell without data gives a null pointer, which must not be made into a std::string; it is
    // written as "(null)" instead.
    static std::string cells(int row)
    {
        std::string s;
        for (int c = 0; c < 5; ++c) {
            const char* t = LS_GetData(1, c, row);
            s += std::string(c ? "|" : "") + (t ? t : "(null)");
        }
        return s;
    }
    // The page's own lines of a verb (the FTB buttons subscribe their paths themselves).
    static Lines own(const std::string& verb)
    {
        // What is left of a line is leaf, bank and value, such as "Bus Toggle@M/E-1#false".
        Lines out;
        for (const std::string& l : lines())
            if (l.rfind(verb + " " + T, 0) == 0 && l.find("@FTB@") == std::string::npos)
                out.push_back(l.substr(verb.size() + 1 + T.size()));
        return out;
    }
    // Every bank's four values as the daemon reports them (the switches "true" or "false").
    static void allBanks(const char* preview, const char* key, const char* toggle, const char* split)
    {
        for (const char* b : {"M/E-1", "M/E-2", "M/E-3", "P/P"}) {
            tally(T + "Transition Preview@" + b, preview);
            tally(T + "Key Transition@" + b, key);
            tally(T + "Bus Toggle@" + b, toggle);
            tally(T + "Split Fader@" + b, split);
        }
        // The sub banks get the bus toggle only, the one value a sub row can show; its other
        // columns stay "---".
        for (const char* b : {"M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub"}) tally(T + "Bus Toggle@" + b, toggle);
    }
};

TEST_F(SwrTransitionPage, EnteringSubscribesTheBanksLeafByLeafAndLeavingRemovesThem)
{
    enter(SWRTRANS_PAGE);
    const Lines adds = own("add");
    // The list and three leaves for each of eight banks make 1 + 3 * 8 = 25: index 0 is the list,
    // 1 to 8 are the previews, 9 to 16 the bus toggles and 17 to 24 the split faders.
    ASSERT_EQ(adds.size(), 25u);
    EXPECT_EQ(adds[0], "List");
    EXPECT_EQ(adds[1], "Transition Preview@M/E-1");
    EXPECT_EQ(adds[8], "Transition Preview@P/P Sub");
    EXPECT_EQ(adds[9], "Bus Toggle@M/E-1");
    EXPECT_EQ(adds[24], "Split Fader@P/P Sub");
    // Key Transition is read once and not subscribed, and only for the four main banks.
    EXPECT_EQ(own("read"), (Lines{"Key Transition@M/E-1", "Key Transition@M/E-2", "Key Transition@M/E-3",
                                  "Key Transition@P/P"}));
    // The values show nothing until the first tally.
    EXPECT_EQ(cells(0), "M/E-1|(null)|(null)|(null)|(null)");
    EXPECT_EQ(cells(7), "P/P Sub|(null)|(null)|(null)|(null)");
    Net_TestReset();
    CreatePage(0x00110000);
    Lines removes = own("remove");
    // The sizes must agree before the loop indexes removes with the positions of adds; the removes
    // come in the order of the adds.
    ASSERT_EQ(removes.size(), 25u);
    for (size_t i = 0; i < adds.size(); ++i) EXPECT_EQ(removes[i], adds[i]);
}

TEST_F(SwrTransitionPage, ATallyLandsOnTheBankItNamesSubBanksFirst)
{
    // "M/E-1" is also the start of "M/E-1 Sub", so a search that tried the main banks first would
    // put the sub bank's value on row 0. Main banks are rows 0 to 3, their subs rows 4 to 7. A
    // switch is stored in words, Enable or Disable for the split fader and On or Off for the bus
    // toggle; the other two leaves are stored as sent.
    const struct {
        const char* path;
        const char* value;
        int row;
        const char* field;
    } cases[] = {
        {"Split Fader@M/E-1 Sub", "true", 4, "Enable"},
        {"Split Fader@M/E-1", "false", 0, "Disable"},
        {"Bus Toggle@M/E-2 Sub", "true", 5, "On"},
        {"Bus Toggle@P/P Sub", "false", 7, "Off"},
        {"Transition Preview@M/E-3", "One Time", 2, "One Time"},
        {"Key Transition@P/P", "Independ", 3, "Independ"},
    };
    enter(SWRTRANS_PAGE);
    for (const auto& c : cases) {
        tally(T + c.path, c.value);
        const TransStatusRow& t = TransStatus[c.row];
        const std::string p = c.path;
        const char* got = p.rfind("Split", 0) == 0 ? t.splitfader
                          : p.rfind("Bus", 0) == 0 ? t.bustoggle
                          : p.rfind("Trans", 0) == 0 ? t.preview : t.keytrans;
        EXPECT_STREQ(got, c.field) << c.path;
    }
    // Values other than true and false leave the switches; a leaf without a bank changes nothing.
    tally(T + "Bus Toggle@M/E-2 Sub", "1");
    EXPECT_STREQ(TransStatus[5].bustoggle, "On");
    tally(T + "Transition Preview@M/E-4", "Normal");
    tally(LT + "Transition Preview@M/E-3", "Normal");
    // M/E-3 still holds the value from the table above: neither the unknown bank M/E-4 nor the
    // LOCAL@ path may reach it.
    EXPECT_STREQ(TransStatus[2].preview, "One Time");
    // Long values are cut to 63 characters.
    tally(T + "Key Transition@M/E-1", std::string(80, 'x'));
    EXPECT_EQ(std::string(TransStatus[0].keytrans), std::string(63, 'x'));
}

TEST_F(SwrTransitionPage, ASubRowShowsItsBusToggleOnlyWhileItsMeRunsMultiProgram2)
{
    for (int mp2 : {0, 1}) {
        // The array is indexed by M/E number, and 3 is multi program 2. Only M/E-2 is switched, so
        // row 5 changes between the rounds while row 4, the sub of M/E-1, stays grey in both.
        GL_MEConfigType[2] = mp2 ? 3 : 0;
        enter(SWRTRANS_PAGE);
        tally(T + "Bus Toggle@M/E-2 Sub", "true");
        EXPECT_EQ(cells(5), mp2 ? "M/E-2 Sub|---|---|On|---" : "M/E-2 Sub|---|---|---|---") << mp2;
        EXPECT_EQ(listStatus(1, 0, 5), mp2 ? LST_NORMAL : LST_GREY) << mp2;
        EXPECT_EQ(listStatus(1, 0, 4), LST_GREY) << mp2;
        CreatePage(0x00110000);
    }
}

TEST_F(SwrTransitionPage, TheChosenRowSetsTheButtons)
{
    GL_MEConfigType[1] = 3;  // M/E-1 runs multi program 2, the PGM/PST bank does not
    enter(SWRTRANS_PAGE);
    allBanks("Normal", "Same", "true", "true");
    // All the other toggles are on; M/E-2 is the bank that shows the split fader button, 38, free
    // and lit.
    tally(T + "Bus Toggle@M/E-2", "false");
    // Button 37 is the bus toggle and 38 the split fader. On a sub row 37 alone can be used, and
    // only in multi program 2. P/P Sub has its toggle tallied on like the rest, yet 37 stays dark
    // there because its bank does not run that mode.
    const struct {
        int row;
        std::vector<int> lit, dark, grey, enabled;
    } cases[] = {
        {0, {34, 35, 37}, {33, 36}, {38}, {33, 34, 35, 36, 37}},  // toggle on: split fader off limits
        {1, {34, 35, 38}, {37}, {}, {33, 34, 35, 36, 37, 38}},    // toggle off
        {4, {37}, {}, {33, 34, 35, 36, 38}, {37}},                // M/E-1 Sub in MP2
        {7, {}, {37}, {33, 34, 35, 36, 37, 38}, {}},              // P/P Sub, no MP2
    };
    for (const auto& c : cases) {
        select(c.row);
        // TransNowline counts from 1, list rows from 0.
        EXPECT_EQ(TransNowline, c.row + 1);
        for (int id : c.lit) EXPECT_TRUE(lit(id)) << c.row << " " << id;
        for (int id : c.dark) EXPECT_FALSE(lit(id)) << c.row << " " << id;
        for (int id : c.grey) EXPECT_TRUE(grey(id)) << c.row << " " << id;
        for (int id : c.enabled) EXPECT_FALSE(grey(id)) << c.row << " " << id;
    }
    // The knob chooses a row as the list does; 0 and 9 are no row.
    SendMessage(LMSG_KNOBVAR, 1, 2, 0, 0);
    EXPECT_EQ(TransNowline, 2);
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    SendMessage(LMSG_KNOBVAR, 1, 0, 0, 0);
    EXPECT_EQ(TransNowline, 2);
}

TEST_F(SwrTransitionPage, ButtonsPutTheirLeafForTheChosenBank)
{
    // This makes row 5, M/E-2 Sub, a working row for its bus toggle case.
    GL_MEConfigType[2] = 3;
    enter(SWRTRANS_PAGE);
    // Only these two switches are reported on, so their presses put false. The toggles of M/E-2
    // and M/E-2 Sub and the split fader of M/E-1 have had no tally, count as off and put true.
    tally(T + "Bus Toggle@M/E-1", "true");
    tally(T + "Split Fader@M/E-3", "true");
    const struct {
        int row;
        std::string path, value, put;
    } cases[] = {
        {2, LT + "Transition Preview", "One Time", "Transition Preview@M/E-3#One Time"},
        {3, LT + "Key Transition", "Independ", "Key Transition@P/P#Independ"},
        {0, LT + "Bus Toggle", "*", "Bus Toggle@M/E-1#false"},
        {1, LT + "Bus Toggle", "*", "Bus Toggle@M/E-2#true"},
        {5, LT + "Bus Toggle", "*", "Bus Toggle@M/E-2 Sub#true"},
        {2, LT + "Split Fader", "*", "Split Fader@M/E-3#false"},
        {0, LT + "Split Fader", "*", "Split Fader@M/E-1#true"},
    };
    for (const auto& c : cases) {
        select(c.row);
        Net_TestReset();
        press(c.path, c.value);
        EXPECT_EQ(own("put"), (Lines{c.put})) << c.put;
    }
}

TEST_F(SwrTransitionPage, ALockedPageKeepsItsButtonsGrey)
{
    lock(SWRTRANS_PAGE);
    enter(SWRTRANS_PAGE);
    // The toggles are reported off on purpose: a toggle that is on would grey button 38 by itself,
    // and the check below would not show that the lock does it.
    allBanks("Normal", "Same", "false", "false");
    select(0);
    for (int id : {33, 34, 35, 36, 37, 38, 49, 50, 51, 52}) EXPECT_TRUE(grey(id)) << id;
    SetupLock.enabled = 0;
}

TEST_F(SwrTransitionPage, PicturesWithMultiProgram2OffAndOn)
{
    for (int mp2 : {0, 1}) {
        GL_MEConfigType[1] = GL_MEConfigType[2] = mp2 ? 3 : 0;
        enter(SWRTRANS_PAGE);
        allBanks("Normal", "Same", "false", "true");
        tally(T + "Transition Preview@M/E-2", "One Time");
        tally(T + "Bus Toggle@M/E-1 Sub", "true");
        // The picture with multi program 2 has M/E-1 Sub chosen, whose toggle was just tallied on;
        // without that mode the row is grey, so M/E-1 itself is chosen.
        select(mp2 ? 4 : 0);
        h_.pass(3);
        const std::string name = mp2 ? "transition_mp2.png" : "transition.png";
        EXPECT_EQ(shot::compareWithReference("gui/pages/swrsetup/data/" + name, 0, 0, 800, 600,
                                             "KW4_SWRSETUP_WRITE_REFERENCE"),
                  0)
            << name;
        CreatePage(0x00110000);
    }
}

}  // namespace
