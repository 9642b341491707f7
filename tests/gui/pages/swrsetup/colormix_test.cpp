// The Preset Color Mix page on its real row: the lines of entering and leaving, where each tally
// lands (sub banks first, non-drop keys shared with a multi program 2 sub bank), the cells and
// buttons of main and sub rows with multi program 2 on and off, the puts, the lock, and pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/colormix.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "pages/swrsetup/transition.h"
#include "support/buttons.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// Subscriptions, tallies and puts use the plain path. Button commands carry "LOCAL@" in front, and
// a tally with that prefix must change nothing, as one case below checks.
const std::string TR = "Engineering Setup@Switcher@Transition@";
const std::string PCM = TR + "Preset Color Mix@";
const std::string LPCM = "LOCAL@" + PCM;
using Lines = std::vector<std::string>;

// Rows 0 to 3 of the list are M/E-1, M/E-2, M/E-3 and P/P, and rows 4 to 7 their sub banks in the
// same order, so a bank's sub row is its main row plus 4. SwiTraPreStatus and TransStatus are
// indexed the same way.
class SwrColorMixPage : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrColorMix, PageRows_EngSetupFrame});
        // Both tables are global and outlive a test. Without this, tallies from an earlier test
        // would still show in the cells of the next.
        for (SwiTraPreRow& s : SwiTraPreStatus) s = SwiTraPreRow{};
        for (TransStatusRow& t : TransStatus) t = TransStatusRow{};
    }
    // Joins the eight columns of one row with "|": number, bank, stroke mode, four keys, one time
    // enable. A null cell is written as "(null)", which keeps it apart from an empty one and
    // avoids building a string from a null pointer.
    static std::string cells(int row)
    {
        std::string s;
        for (int c = 0; c < 8; ++c) {
            const char* t = LS_GetData(1, c, row);
            s += std::string(c ? "|" : "") + (t ? t : "(null)");
        }
        return s;
    }
    // Keeps the queued lines that start with the verb and the Transition path, and cuts that start
    // off, so that "put ...@Transition@Bus Toggle@M/E-1" becomes "Bus Toggle@M/E-1". Lines for
    // other paths drop out and do not disturb the counts.
    static Lines own(const std::string& verb)
    {
        Lines out;
        for (const std::string& l : lines())
            if (l.rfind(verb + " " + TR, 0) == 0) out.push_back(l.substr(verb.size() + 1 + TR.size()));
        return out;
    }
    static void allBanks(const char* stroke, const char* once)
    {
        for (const char* b : {"M/E-1", "M/E-2", "M/E-3", "P/P", "M/E-1 Sub", "M/E-2 Sub", "M/E-3 Sub", "P/P Sub"}) {
            tally(PCM + "Stroke Mode@" + b, stroke);
            tally(PCM + "One Time Enable@" + b, once);
        }
    }
    static std::string captions()
    {
        std::string s;
        // Buttons 19 to 22 are the four key buttons. Their captions change with the bank: "Key" on
        // the M/E rows and "DSK" on the P/P rows.
        for (int id = 19; id <= 22; ++id) {
            const ButtonRecord* b = FindButton(id);
            s += std::string(id > 19 ? "|" : "") + (b && b->caption ? b->caption : "(null)");
        }
        return s;
    }
};

TEST_F(SwrColorMixPage, EnteringSubscribesInItsOrderAndLeavingRemovesTheSameLines)
{
    enter(SWRTRANS_COLORMIX_PAGE);
    const Lines adds = own("add");
    // 41 is 1 list, 8 bus toggles, 8 stroke modes, 16 keys (4 for each of the 4 main banks) and 8
    // one time enables. The indexes below are the first and last places of these runs; sub banks
    // have no key paths of their own.
    ASSERT_EQ(adds.size(), 41u);
    EXPECT_EQ(adds[0], "Preset Color Mix@List");
    EXPECT_EQ(adds[1], "Bus Toggle@M/E-1");
    EXPECT_EQ(adds[8], "Bus Toggle@P/P Sub");
    EXPECT_EQ(adds[9], "Preset Color Mix@Stroke Mode@M/E-1");
    EXPECT_EQ(adds[17], "Preset Color Mix@Non Drop Key@M/E-1@KEY1");
    EXPECT_EQ(adds[32], "Preset Color Mix@Non Drop Key@P/P@KEY4");
    EXPECT_EQ(adds[33], "Preset Color Mix@One Time Enable@M/E-1");
    EXPECT_EQ(adds[40], "Preset Color Mix@One Time Enable@P/P Sub");
    EXPECT_EQ(cells(0), "1|M/E-1||||||");
    Net_TestReset();
    // Going to another page is what makes this one leave. The removes must come in the order of
    // the adds, not backwards.
    CreatePage(0x00110000);
    EXPECT_EQ(own("remove"), adds);
}

TEST_F(SwrColorMixPage, TalliesLandOnTheBankTheyNameAndKeysReachAMultiProgram2SubRow)
{
    // The index here is the M/E number, while list rows count from 0: M/E-2 is entry 2 here, row 1
    // in the list and row 5 for its sub bank.
    GL_MEConfigType[2] = 3;  // M/E-2 runs multi program 2
    enter(SWRTRANS_COLORMIX_PAGE);
    const struct {
        std::string path, value;
        int row;
        std::string cells;
    } cases[] = {
        {PCM + "Stroke Mode@M/E-1 Sub", "Single", 4, "5|M/E-1 Sub|---|---||||---"},  // no MP2
        {PCM + "Stroke Mode@M/E-2 Sub", "Single", 5, "6|M/E-2 Sub|Single|---||||"},
        {PCM + "Stroke Mode@M/E-2", "Normal", 1, "2|M/E-2|Normal|||||"},
        {PCM + "Non Drop Key@M/E-2@KEY3", "true", 1, "2|M/E-2|Normal|||Key3||"},
        {PCM + "Non Drop Key@P/P@KEY1", "true", 3, "4|P/P||DSK1||||"},
        {PCM + "Non Drop Key@P/P@KEY1", "1", 3, "4|P/P||||||"},  // not true: cleared
        {PCM + "Non Drop Key@P/P@KEY5", "true", 3, "4|P/P||||||"},
        {PCM + "One Time Enable@M/E-3", "true", 2, "3|M/E-3||||||Enable"},
        {PCM + "One Time Enable@M/E-3", "yes", 2, "3|M/E-3||||||Enable"},  // dropped
        {PCM + "One Time Enable@M/E-2 Sub", "false", 5, "6|M/E-2 Sub|Single|---||||Disable"},
        {"LOCAL@" + PCM + "Stroke Mode@M/E-2", "Single", 1, "2|M/E-2|Normal|||Key3||"},
    };
    // The cases build on each other, so their order matters: "Normal" on M/E-2 still shows in the
    // later key case. Values outside true and false are treated differently: "1" clears a key, but
    // "yes" leaves the one time enable as it was.
    for (const auto& c : cases) {
        tally(c.path, c.value);
        EXPECT_EQ(cells(c.row), c.cells) << c.path << "#" << c.value;
    }
    // The shared key is stored in the sub row too, which still shows "---".
    EXPECT_STREQ(SwiTraPreStatus[5].key[2], "Key3");
    // Row 4 belongs to M/E-1, so the key sent for M/E-2 must not have reached it.
    EXPECT_STREQ(SwiTraPreStatus[4].key[2], "");
    // A path without a bank changes nothing; 63 characters at most.
    tally(PCM + "Stroke Mode@M/E-4", "Single");
    // 80 characters go in and 63 are kept, so an overlong value is cut and not refused.
    tally(PCM + "Stroke Mode@P/P", std::string(80, 'x'));
    EXPECT_EQ(std::string(SwiTraPreStatus[3].stroke), std::string(63, 'x'));
    // Bus toggles go to the Transition page's table and show nothing here.
    tally(TR + "Bus Toggle@M/E-3 Sub", "true");
    EXPECT_STREQ(TransStatus[6].bustoggle, "On");
    EXPECT_EQ(cells(6), "7|M/E-3 Sub|---|---||||---");
}

TEST_F(SwrColorMixPage, TheChosenRowSetsCaptionsAndButtons)
{
    GL_MEConfigType[1] = 3;  // M/E-1 runs multi program 2, P/P does not
    enter(SWRTRANS_COLORMIX_PAGE);
    // Every bank gets the same values, so the differences between the rows below come only from
    // the keys and from multi program 2.
    allBanks("Single", "true");
    tally(PCM + "Non Drop Key@M/E-1@KEY2", "true");
    tally(PCM + "Non Drop Key@P/P@KEY4", "true");
    // Button 17 is stroke mode Normal, 18 Single, 19 to 22 the keys and 33 one time enable. Row 4
    // is a sub bank in multi program 2: stroke mode and one time enable work, the keys stay grey.
    // Row 7 has no multi program 2, so everything is grey and dark although "Single" and "true"
    // were tallied for it.
    const struct {
        int row;
        std::string captions;
        std::vector<int> lit, dark, grey, enabled;
    } cases[] = {
        {0, "Key1|Key2|Key3|Key4", {18, 20, 33}, {17, 19, 21, 22}, {}, {17, 18, 19, 20, 21, 22, 33}},
        {3, "DSK1|DSK2|DSK3|DSK4", {18, 22, 33}, {17, 19, 20, 21}, {}, {17, 18, 19, 20, 21, 22, 33}},
        {4, "Key1|Key2|Key3|Key4", {18, 33}, {17}, {19, 20, 21, 22}, {17, 18, 33}},  // M/E-1 Sub in MP2
        {7, "DSK1|DSK2|DSK3|DSK4", {}, {17, 18, 19, 20, 21, 22, 33}, {17, 18, 19, 20, 21, 22, 33}, {}},
    };
    for (const auto& c : cases) {
        select(c.row);
        EXPECT_EQ(captions(), c.captions) << c.row;
        for (int id : c.lit) EXPECT_TRUE(lit(id)) << c.row << " " << id;
        for (int id : c.dark) EXPECT_FALSE(lit(id)) << c.row << " " << id;
        for (int id : c.grey) EXPECT_TRUE(grey(id)) << c.row << " " << id;
        for (int id : c.enabled) EXPECT_FALSE(grey(id)) << c.row << " " << id;
    }
    // A sub row that cannot run loses its stroke mode; the knob chooses as the list does.
    EXPECT_STREQ(SwiTraPreStatus[7].stroke, "");
    SendMessage(LMSG_KNOBVAR, 1, 2, 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    SendMessage(LMSG_KNOBVAR, 1, 9, 0, 0);
    EXPECT_EQ(LS_GetNowLine(1), 1);
    // Sub rows are greyed whole without multi program 2, only in their key cells with it.
    EXPECT_EQ(listStatus(1, 0, 7), LST_GREY);
    EXPECT_EQ(listStatus(1, 2, 4), LST_NORMAL);
    EXPECT_EQ(listStatus(1, 3, 4), LST_GREY);
}

TEST_F(SwrColorMixPage, ButtonsPutForTheChosenBank)
{
    GL_MEConfigType[1] = 3;
    enter(SWRTRANS_COLORMIX_PAGE);
    tally(PCM + "Non Drop Key@M/E-1@KEY2", "true");
    tally(PCM + "One Time Enable@M/E-3", "true");
    // The command path names no bank; it comes from the chosen row. "*" puts the opposite of the
    // stored value, where a key never tallied counts as off. KEY2 is put as "false" twice running
    // because a press does not change the stored value; only a tally does.
    const struct {
        int row;
        std::string path, value, put;
    } cases[] = {
        {3, LPCM + "Non Drop Key@KEY1", "*", "Non Drop Key@P/P@KEY1#true"},
        {4, LPCM + "Stroke Mode", "Single", "Stroke Mode@M/E-1 Sub#Single"},
        {0, LPCM + "Non Drop Key@KEY2", "*", "Non Drop Key@M/E-1@KEY2#false"},
        {4, LPCM + "Non Drop Key@KEY2", "*", "Non Drop Key@M/E-1@KEY2#false"},  // the main bank's key
        {2, LPCM + "One Time Enable", "*", "One Time Enable@M/E-3#false"},
        {1, LPCM + "One Time Enable", "*", "One Time Enable@M/E-2#true"},
    };
    for (const auto& c : cases) {
        // The row is chosen before the queue is cleared, so that only what the press itself sends
        // is compared.
        select(c.row);
        Net_TestReset();
        press(c.path, c.value);
        EXPECT_EQ(own("put"), (Lines{"Preset Color Mix@" + c.put})) << c.put;
    }
}

TEST_F(SwrColorMixPage, ALockedPageKeepsItsButtonsGrey)
{
    lock(SWRTRANS_COLORMIX_PAGE);
    enter(SWRTRANS_COLORMIX_PAGE);
    allBanks("Normal", "false");
    // On an unlocked page, choosing row 0 enables all seven buttons. Neither the tallies nor this
    // choice may undo the grey of the lock.
    select(0);
    for (int id : {17, 18, 19, 20, 21, 22, 33}) EXPECT_TRUE(grey(id)) << id;
    SetupLock.enabled = 0;
}

TEST_F(SwrColorMixPage, PicturesWithMultiProgram2OffAndOn)
{
    for (int mp2 : {0, 1}) {
        GL_MEConfigType[1] = GL_MEConfigType[0] = mp2 ? 3 : 0;
        enter(SWRTRANS_COLORMIX_PAGE);
        allBanks("Normal", "false");
        tally(PCM + "Stroke Mode@M/E-2", "Single");
        tally(PCM + "Non Drop Key@M/E-1@KEY2", "true");
        tally(PCM + "Non Drop Key@P/P@KEY1", "true");
        // Without multi program 2 the M/E-1 Sub row shows "---" in place of this value, so
        // "Enable" appears in the second picture only.
        tally(PCM + "One Time Enable@M/E-1 Sub", "true");
        // M/E-1 Sub is a usable row only in the round with multi program 2; the other round
        // chooses P/P.
        select(mp2 ? 4 : 3);
        h_.pass(3);
        const std::string name = mp2 ? "colormix_mp2.png" : "colormix.png";
        EXPECT_EQ(shot::compareWithReference("gui/pages/swrsetup/data/" + name, 0, 0, 800, 600,
                                             "KW4_SWRSETUP_WRITE_REFERENCE"),
                  0)
            << name;
        // Leaves the page, so that the next round enters it afresh with the other configuration.
        CreatePage(0x00110000);
    }
}

}  // namespace
