// Key/Wipe/FM/CCR, Show Key and Key Auto Drop: subscriptions by model, tallies into the bank
// list with their short forms, the buttons of the now line, the long forms sent, the colour
// corrector switch with its pane, the wipe edge knob bound to the bank, the auto drop buttons
// shut by bank mode, the setup lock and pictures at 800 x 600.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "draw/pane.h"
#include "gui/pages/page_jump.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/config.h"
#include "pages/swrsetup/keywipe.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/buttons.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

// Bank leaves are written as KW, leaf, "@" and bank. The corrector switch lies under a different
// branch, so its path is not built from KW.
const std::string KW = "Engineering Setup@Switcher@Key/Wipe@";
const std::string LKW = "LOCAL@" + KW;
const std::string CCR = "Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl";
using Lines = std::vector<std::string>;

// Rows 0 to 3 stand for M/E-1, M/E-2, M/E-3 and P/P in the whole fixture. The bank names are
// global, so they are filled before and emptied after each test.
class SwrKeyWipePages : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrConfig, PageRows_SwrKeyWipe, PageRows_EngSetupFrame});
        // The auto drop page shuts buttons by these names. With all banks on "Standard" a test
        // needs to change only the banks it is about.
        for (auto& m : MEConfig)
            strcpy(m, "Standard");
        Swkwfc_CCR_ReEntry = 0;
    }
    void TearDown() override
    {
        for (auto& m : MEConfig)
            m[0] = 0;
        SYS_AutoStore = 0;  // the Auto Store tally also lights the title bar's mark
        SwrConfigTest::TearDown();
    }
    // A line counts once however often it contains the part, so the result is a number of lines.
    static int count(const Lines& lines, const std::string& part)
    {
        int n = 0;
        for (const auto& l : lines)
            n += l.find(part) != std::string::npos;
        return n;
    }
};

TEST_F(SwrKeyWipePages, EntrySubscribesEveryLeafOfEveryBankAndModel256LeavesTheWipeEdgeOut)
{
    // Six leaves for four banks give 24 adds. Type 256 has no wipe edge leaf, which leaves 5 * 4 =
    // 20.
    const struct {
        int type;
        int leaves;
        bool wipeEdge, ccr;
    } cases[] = {{64, 6, true, true}, {256, 5, false, true}, {4, 6, true, false}, {1, 6, true, false}};
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        enter(SWKW_PAGE);
        const Lines adds = wfix::queued("add " + KW);
        EXPECT_EQ(count(adds, "@M/E-") + count(adds, "@P/P"), 4 * c.leaves) << c.type;
        EXPECT_EQ(count(adds, KW + "List"), 1) << c.type;
        EXPECT_EQ(count(adds, "@Wipe Edge Default@Soft@"), c.wipeEdge ? 4 : 0) << c.type;
        // The count for a single bank shows that the leaves are spread evenly; the total alone
        // would not.
        EXPECT_EQ(count(adds, "@M/E-3"), c.leaves) << c.type;
        EXPECT_EQ(count(wfix::queued("read "), "Key/Wipe"), 2) << c.type;
        EXPECT_EQ(cut(37), !c.wipeEdge) << c.type;
        EXPECT_EQ(cut(38), !c.ccr) << c.type;
        Net_TestReset();
        CreatePage(0x00110000);
        const Lines removes = wfix::queued("remove " + KW);
        // The list is removed along with the leaves: 25 lines with the wipe edge, 21 without.
        EXPECT_EQ(count(removes, "@M/E-") + count(removes, "@P/P") + count(removes, KW + "List"), 4 * c.leaves + 1)
            << c.type;
    }
}

TEST_F(SwrKeyWipePages, TalliesFillTheirBankRowWithTheShortFormsAndLightTheNowLine)
{
    enter(SWKW_PAGE);
    // M/E-2 is row 1. The list shows a short form of this value in column 4, while the button
    // still lights by the long one.
    tally(KW + "Xpt Hold Mode@M/E-2", "Key Disable with Status");
    tally(KW + "Mask/Border Process@M/E-2", "Border>Mask");
    tally(KW + "Mask/Border Process@M/E-2", "Sideways");  // not a value: the field stays
    tally(KW + "Key Memory@P/P", "Simple");
    tally(KW + "Key Priority", "Fix");  // no bank: dropped
    tally(KW + "Xpt Hold Mode@M/E-1", "Hold Everything");
    tally(KW + "Wipe Edge Default@Soft@M/E-3", "12.50");
    EXPECT_STREQ(LS_GetData(1, 4, 1), "K-Dsbl w Sts");
    EXPECT_STREQ(LS_GetData(1, 2, 1), "Bdr>Mask");
    EXPECT_STREQ(LS_GetData(1, 1, 3), "Simple");
    EXPECT_STREQ(LS_GetData(1, 3, 0), " ");
    EXPECT_STREQ(LS_GetData(1, 6, 2), "12.50");
    // Row 0 holds a hold mode that is no button value: nothing of that group lights.
    EXPECT_FALSE(lit(51) || lit(52) || lit(53));
    // The buttons show only the now line's bank, so the values received for M/E-2 light up once
    // row 1 is selected.
    select(1);
    EXPECT_TRUE(lit(52));
    EXPECT_TRUE(lit(34));
    // The knob counts banks from 1, so 4 selects row 3, P/P, whose "Simple" lights button 18.
    SendMessage(LMSG_KNOBVAR, 1, 4, 0, 0);
    EXPECT_EQ(SwkwNowline, 3);
    EXPECT_TRUE(lit(18));
    // Leaving and coming back shows only what arrives after entry.
    enter(SWKW_PAGE);
    EXPECT_STREQ(LS_GetData(1, 4, 1), " ");
    // Entering also sets the now line back to the first bank, whatever row was chosen before.
    EXPECT_EQ(SwkwNowline, 0);
}

TEST_F(SwrKeyWipePages, ButtonsSendTheLongFormForTheNowLineBank)
{
    enter(SWKW_PAGE);
    // Each row occurs at least once, so the bank in the sent path is proved to come from the
    // selection and not from the button.
    const struct {
        int row;
        std::string leaf, value;
    } cases[] = {
        {0, "Mask/Border Process", "Mask>Border"},
        {1, "Xpt Hold Mode", "Key Disable with Status"},
        {2, "Key Memory", "Off"},
        {3, "Pattern Limit Transition", "Manual"},
        {3, "Key Priority", "Normal"},
    };
    const char* banks[] = {"M/E-1", "M/E-2", "M/E-3", "P/P"};
    for (const auto& c : cases) {
        select(c.row);
        Net_TestReset();
        press(LKW + c.leaf, c.value);
        // Comparing the whole queue also shows that a press sends exactly one line. For row 1 it
        // ends in "Xpt Hold Mode@M/E-2#Key Disable with Status".
        EXPECT_EQ(lines(), (Lines{"put " + KW + c.leaf + "@" + banks[c.row] + "#" + c.value})) << c.leaf;
    }
    Net_TestReset();
    press(LKW + "Key Memory@Extra", "Off");  // paths compare whole
    EXPECT_TRUE(lines().empty());
    // Auto store belongs to no bank, so its path has no bank at the end and its press sends the
    // opposite of the last tally.
    tally(KW + "FM Auto Store", "true");
    EXPECT_TRUE(lit(54));
    Net_TestReset();
    press(LKW + "FM Auto Store", "*");
    EXPECT_EQ(lines(), (Lines{"put " + KW + "FM Auto Store#false"}));
}

TEST_F(SwrKeyWipePages, TheColourCorrectorSwitchAsksBeforeTurningOnAndTurnsOffAtOnce)
{
    enter(SWKW_PAGE);
    tally(CCR, "false");
    Net_TestReset();
    press("LOCAL@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl", "*");
    EXPECT_TRUE(lines().empty());
    // The press opens a pane and queues nothing; the put depends on the answer.
    ASSERT_NE(Swkwfc_PaneID, 0);
    // The last part of the answer decides: 2 refuses and sends nothing, 1 confirms and sends the
    // put.
    SendMessage(LMSG_PANEQUIT, Swkwfc_PaneID, 2, 0, 0);  // No
    EXPECT_TRUE(lines().empty());
    press("LOCAL@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl", "*");
    SendMessage(LMSG_PANEQUIT, Swkwfc_PaneID, 1, 0, 0);
    EXPECT_EQ(lines(), (Lines{"put " + CCR + "#true"}));
    // The pane is closed here so that the check for no active pane at the end speaks for the
    // turning off alone.
    EngSetupTest_CloseAll();
    tally(CCR, "true");
    EXPECT_TRUE(lit(38));
    Net_TestReset();
    press("LOCAL@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl", "*");
    EXPECT_EQ(lines(), (Lines{"put " + CCR + "#false"}));
    EXPECT_EQ(Pane_GetActiveID(), 0);
}

TEST_F(SwrKeyWipePages, TheWipeEdgeKnobFollowsTheNowLineBank)
{
    enter(SWKW_PAGE);
    select(2);
    ButtonRecord* b = nullptr;
    for (int i = 0; Button[i].id > 0; ++i)
        if (Button[i].id == 37)
            b = &Button[i];
    ASSERT_NE(b, nullptr);
    // The touch goes to the middle of the button and makes 37 the knob owner. Without that only
    // the "Bank" knob exists and Knob[1] has no wipe edge path to check.
    touch((b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
    h_.pass(2);
    ASSERT_EQ(BT_GetKnobAssign(), 37);
    EXPECT_EQ(knobs(), "Bank|Soft");
    EXPECT_STREQ(Knob[1].path, (KW + "Wipe Edge Default@Soft@M/E-3").c_str());
    select(3);
    // Selecting another row while the button owns the knobs must bind the knob to the new bank, or
    // a turn would change the bank selected before.
    EXPECT_STREQ(Knob[1].path, (KW + "Wipe Edge Default@Soft@P/P").c_str());
    // The page never keeps the knob owner: the next entry starts on the bank knob.
    enter(SWKW_PAGE);
    EXPECT_EQ(knobs(), "Bank");
}

TEST_F(SwrKeyWipePages, AutoDropShutsTheBanksThatAreNotStandardOnTypes1And2)
{
    // The ids come in blocks of four: 33 to 36 follow M/E-2 and 65 to 68 follow P/P. Type 64 keeps
    // M/E-2 open even in "Multi Program", but a P/P on "DSK" shuts its block there too.
    const struct {
        int type;
        const char* me2;
        const char* pp;
        std::vector<int> disabled;
    } cases[] = {
        {1, "Multi Program", "Standard", {33, 34, 35, 36}},
        {2, "Multi Program 2", "DSK", {33, 34, 35, 36, 65, 66, 67, 68}},
        {64, "Multi Program", "Standard", {}},
        {64, "Standard", "DSK", {65, 66, 67, 68}},
    };
    const int all[] = {17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52, 65, 66, 67, 68};
    for (const auto& c : cases) {
        SYS_TargetSwrType = c.type;
        // The names are set before entering, and each case writes both, so nothing is carried over
        // from the case before.
        strcpy(MEConfig[1], c.me2);
        strcpy(MEConfig[3], c.pp);
        enter(SWKW_AUTODROP_PAGE);
        // All sixteen buttons are checked in both directions, so one shut by mistake fails as well
        // as one left open.
        for (int id : all) {
            bool off = false;
            for (int d : c.disabled)
                off |= d == id;
            EXPECT_EQ(grey(id), off) << c.type << " " << id;
        }
    }
    // The last case has P/P on "DSK", and the third button of that block then carries the path of
    // DSK3.
    const ButtonRecord* dsk3 = FindButton(67);
    ASSERT_NE(dsk3, nullptr);
    EXPECT_STREQ(dsk3->slot[0].path, (KW + "DSK Auto Drop@DSK Auto Drop@DSK3").c_str());
}

TEST_F(SwrKeyWipePages, ALockedPageShutsEveryButton)
{
    const struct {
        PageId page;
        std::vector<int> ids;
    } cases[] = {
        {SWKW_PAGE, {17, 18, 19, 20, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54}},
        {SWKW_SHOWKEY_PAGE, {33, 34, 35, 36, 37, 49}},
        {SWKW_AUTODROP_PAGE, {17, 20, 36, 49, 65, 68}},
    };
    for (const auto& c : cases) {
        lock(c.page);
        enter(c.page);
        for (int id : c.ids)
            EXPECT_TRUE(grey(id)) << std::hex << c.page << std::dec << " " << id;
        EXPECT_FALSE(grey(21)) << std::hex << c.page;  // the jumps stay
    }
}

TEST_F(SwrKeyWipePages, ThePagesAreReachedByTabAndButtons)
{
    enter(SWCNF_PAGE);
    ASSERT_NO_FATAL_FAILURE(pagejump::jump(h_, "7335"));
    EXPECT_EQ(GL_NowPage, (PageId)SWKW_PAGE);
    for (int id : {21, 22}) {
        enter(SWKW_PAGE);
        // The position is taken from the button table, so the click follows the button if the
        // layout moves.
        const ButtonRecord* b = FindButton(id);
        ASSERT_NE(b, nullptr);
        pagejump::click(h_, (b->x1 + b->x2) / 2, (b->y1 + b->y2) / 2);
        EXPECT_EQ(GL_NowPage, (PageId)(id == 21 ? SWKW_SHOWKEY_PAGE : SWKW_AUTODROP_PAGE));
    }
}

// The result is 0 when the screen matches the stored picture.
long picture(const char* name)
{
    return shot::compareWithReference(std::string("gui/pages/swrsetup/data/") + name, 0, 0, 800, 600,
                                      "KW4_SWRSETUP_WRITE_REFERENCE");
}

TEST_F(SwrKeyWipePages, PicturesOfTheThreePages)
{
    enter(SWKW_PAGE);
    tally(KW + "Key Memory@M/E-1", "Full");
    tally(KW + "Mask/Border Process@M/E-1", "Mask>Border");
    tally(KW + "Key Priority@M/E-1", "Normal");
    tally(KW + "Xpt Hold Mode@M/E-1", "Key Disable with Status");
    tally(KW + "Pattern Limit Transition@M/E-1", "Auto");
    tally(KW + "Wipe Edge Default@Soft@M/E-1", "-12.50");
    tally(KW + "Key Memory@P/P", "Off");
    h_.pass(5);
    EXPECT_EQ(picture("keywipe.png"), 0);
    // Entering again blanks the list, so this picture shows empty rows without the values sent
    // above.
    SYS_TargetSwrType = 256;
    enter(SWKW_PAGE);
    h_.pass(5);
    EXPECT_EQ(picture("keywipe_256.png"), 0);
    SYS_TargetSwrType = 1;
    // On type 1 this mode shuts 33 to 36, which puts the disabled look into the auto drop picture.
    strcpy(MEConfig[1], "Multi Program");
    enter(SWKW_AUTODROP_PAGE);
    h_.pass(5);
    EXPECT_EQ(picture("keyautodrop.png"), 0);
    enter(SWKW_SHOWKEY_PAGE);
    h_.pass(5);
    EXPECT_EQ(picture("showkey.png"), 0);
}

}  // namespace
