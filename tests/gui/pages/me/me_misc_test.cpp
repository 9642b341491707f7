// The Misc pages of the banks and the Misc Transition table: the snapshot pad's recall, modes,
// captions, hold letters and the bad lines it ignores; the next transition type and the clip
// transitions; the clip transition page's grey-out, timing and remembered part with balanced
// subscriptions; the rate table with independent key transitions; the tabs the installation
// hides.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/device.h"
#include "app/status.h"
#include "app/tally.h"
#include "draw/window.h"
#include "gui/pages/me/me_misc_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/me/me_misc.h"
#include "pages/opsetup/misc_transition.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

const char kList1[] = "Snapshot@Snapshot@Attribute@M/E-1@List";

class MeMiscTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        std::vector<PageRecord> rows;
        for (const PageRecord* t : {PageRows_MeMisc, PageRows_MiscTransition})
            for (const PageRecord* r = t; r->id != PAGE_END; ++r)
                rows.push_back(*r);
        install(rows);
        // After the start, which reads the installation.
        state_.reset(new MiscInstallState);
        reset();
    }
    void TearDown() override
    {
        PageObjectTest::TearDown();
        state_.reset();
        reset();
    }
    static void reset()
    {
        MeMisc_ResetState();
        MiscTransition_ResetState();
        Register_FreeAll();
    }
    // A touch clear of the buttons' chattering time, then the pressed look's time.
    void press(int x, int y)
    {
        h_.pass(14, 10);
        touch(x, y);
        h_.pass(20, 10);
    }
    void pressButton(int id)
    {
        for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
            if (Button[i].id == id) {
                press((Button[i].x1 + Button[i].x2) / 2, (Button[i].y1 + Button[i].y2) / 2);
                return;
            }
        ADD_FAILURE() << "no button " << id;
    }
    static void pressPad(int index)
    {
        const SnapshotRect& p = SnapshotRegPos[index];
        touch((p.left + p.right) / 2, (p.top + p.bottom) / 2);
    }
    // The bank (1 to 3 M/E-1 to M/E-3, 0 PGM/PST) in multi program 2, so that its Sub pages show.
    static void mp2(int bank) { GL_MEConfigType[bank] = 3; }
    static bool grey(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
    static bool cut(int id) { return BT_GetVisible(id) == BTE_CUTOFF; }
    static std::vector<std::string> puts(const std::string& marker) { return queued("put " + marker); }
    std::unique_ptr<MiscInstallState> state_;
};

// ---------------------------------------------------------------- Snapshot pad

TEST_F(MeMiscTest, PadRecallsStoresDeletesAndRenamesTheRegisterTouched)
{
    enter(0x11770000);
    tally("Panel@Bank@Snapshot@M/E-1", "1");
    tally(kList1, "12,TWELVE,U,,n,n,n");
    tally(kList1, "13,LOCKED,L,,n,n,n");
    h_.pass();
    EXPECT_EQ(SnapshotRegInfo[1].regno, 12);
    ASSERT_TRUE(SnapshotRegInfo[1].stored);

    Net_TestReset();
    pressPad(1);
    EXPECT_EQ(puts("Snapshot@"), std::vector<std::string>{"put Snapshot@Snapshot@Misc@M/E-1@Recall#12"});
    // An empty register does not recall.
    Net_TestReset();
    pressPad(5);
    EXPECT_TRUE(puts("Snapshot@").empty());

    // Store: the delete first, then the store, and the mode ends.
    pressButton(49);
    EXPECT_EQ(SnapshotStore_OnOff, 1);
    Net_TestReset();
    pressPad(1);
    EXPECT_EQ(puts("Snapshot@"), (std::vector<std::string>{"put Snapshot@Snapshot@Delete#2,12,12",
                                                           "put Snapshot@Snapshot@Misc@M/E-1@Store#12"}));
    EXPECT_EQ(SnapshotStore_OnOff, 0);
    // Store into a locked register sends nothing and ends the mode all the same.
    pressButton(49);
    Net_TestReset();
    pressPad(2);
    EXPECT_TRUE(puts("Snapshot@").empty());
    EXPECT_EQ(SnapshotStore_OnOff, 0);

    // Delete on an empty register keeps the mode; on a stored one it deletes.
    pressButton(50);
    Net_TestReset();
    pressPad(5);
    EXPECT_TRUE(puts("Snapshot@").empty());
    EXPECT_EQ(SnapshotDelete_OnOff, 1);
    pressPad(1);
    EXPECT_EQ(puts("Snapshot@"), std::vector<std::string>{"put Snapshot@Snapshot@Delete#2,12,12"});
    EXPECT_EQ(SnapshotDelete_OnOff, 0);

    // The modes exclude each other.
    pressButton(49);
    pressButton(51);
    EXPECT_EQ(SnapshotStore_OnOff, 0);
    EXPECT_EQ(SnapshotRename_OnOff, 1);
    pressPad(1);
    EXPECT_EQ(Snapshot_rename_regno, 12);
    EXPECT_EQ(SnapshotRename_OnOff, 0);
    CloseWindow();
}

// Clears the open keyboard window's entry, types lower-case text and confirms it.
void typeText(const char* text)
{
    for (int i = 0; i < 12; ++i)
        SendMessage(MSG_KEY, 8, 0, 0, 0);
    for (const char* c = text; *c; ++c)
        SendMessage(MSG_KEY, *c, 0, 0, 0);
    SendMessage(MSG_KEY, 13, 0, 0, 0);
}

TEST_F(MeMiscTest, RenameSendsTheCleanedNameAndNothingForAnEmptyOneOrALockedRegister)
{
    enter(0x11770000);
    tally(kList1, "3,OLD,U,,n,n,n");
    tally(kList1, "4,LOCK,L,,n,n,n");
    struct {
        int pad;
        const char* typed;
        std::vector<std::string> sent;
    } cases[] = {
        {2, "a b;c", {"put Snapshot@Snapshot@Rename#2,3,a_b_c"}},
        {2, "", {}},
        {3, "new", {}},  // locked
    };
    for (const auto& c : cases) {
        pressButton(51);
        ASSERT_EQ(SnapshotRename_OnOff, 1);
        Net_TestReset();
        pressPad(c.pad);
        ASSERT_EQ(GetWindow(), (int)WIN_KEYBOARD) << c.typed;
        typeText(c.typed);
        h_.pass(5);
        EXPECT_EQ(puts("Snapshot@"), c.sent) << c.typed;
        CloseWindow();
    }
}

TEST_F(MeMiscTest, RecallPressLooksPushedForAHundredAndFiftyMilliseconds)
{
    enter(0x11770000);
    tally(kList1, "1,ONE,U,,n,n,n");
    h_.pass(3, 10);
    const SnapshotRect& p = SnapshotRegPos[0];
    const uint32_t face = screen(p.left, p.top);
    EXPECT_EQ(face, rgb(0xE48B1B));
    h_.pass(14, 10);
    pressPad(0);
    h_.pass(3, 10);
    // The face moves 2 pixels right and down: its old corner shows the plate.
    EXPECT_EQ(screen(p.left, p.top), rgb(0x949294));
    EXPECT_EQ(SnapshotRegInfo[0].press > 0, true);
    h_.pass(20, 10);
    EXPECT_EQ(SnapshotRegInfo[0].press, 0);
    EXPECT_EQ(screen(p.left, p.top), face);
}

TEST_F(MeMiscTest, BankNinePadStopsAtNinetyNine)
{
    enter(0x11770000);
    tally("Panel@Bank@Snapshot@M/E-1", "9");
    tally(kList1, "99,LAST,U,,n,n,n");
    EXPECT_EQ(SnapshotRegInfo[8].regno, 99);
    ASSERT_TRUE(SnapshotRegInfo[8].stored);
    Net_TestReset();
    pressPad(9);  // register 100: no face, no touch
    pressPad(8);
    EXPECT_EQ(puts("Snapshot@"), std::vector<std::string>{"put Snapshot@Snapshot@Misc@M/E-1@Recall#99"});
    // Banks outside 0 to 9, other regions' banks and numbers that are not numbers are ignored.
    for (const char* bad : {"10", "-1", "x", "3x"})
        tally("Panel@Bank@Snapshot@M/E-1", bad);
    tally("Panel@Bank@Snapshot@M/E-2", "3");
    EXPECT_EQ(Snapshot_bank, 9);
}

TEST_F(MeMiscTest, CaptionsFollowTheBarAndLengthRules)
{
    struct Case {
        const char* text;
        const char* line1;
        const char* line2;
        int large;
    } cases[] = {
        {"AB|CDEF", "AB", "CDEF", 0}, {"ABCDEFGH", "ABCD", "EFGH", 0}, {"ABCD|EF", "ABCD", "", 0},
        {"7", "7", "", 1},            {"42", "42", "", 1},             {"abc", "ABC", "", 1},
        {"abcd", "ABCD", "", 1},      {"|||X", "", "|", 0},            {"ABC|DEF|GH", "ABC", "DEF", 0},
        {"A|B", "A", "B", 0},         {"Wipe1|x", "WIPE", "1", 0},
    };
    for (const Case& c : cases) {
        char l1[16], l2[16];
        int large = -1;
        Snapshot_Caption(c.text, l1, l2, sizeof l1, &large);
        EXPECT_STREQ(l1, c.line1) << c.text;
        EXPECT_STREQ(l2, c.line2) << c.text;
        EXPECT_EQ(large, c.large) << c.text;
    }
}

TEST_F(MeMiscTest, CurrentRegisterTakesItsHoldLettersAndAttributes)
{
    enter(0x11770000);
    tally(kList1, "5,A VERY LONG REGISTER NAME,U,U1A3,30,y,4");
    // Field 2 of sixteen is M/E-1's.
    tally("Snapshot@Snapshot@Current Register", "0,5,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Snapshot_current_regno, 5);
    EXPECT_STREQ(Snapshot_current_regname, "A VERY LONG REG");
    EXPECT_EQ(Snapshot_effdiss, 30);
    EXPECT_EQ(Snapshot_autotrans, 1);
    EXPECT_EQ(Snapshot_gpi, 4);
    EXPECT_EQ(Snapshot_Knob, 3);
    std::map<std::string, int> on;
    for (const SnapshotHoldButton& b : SnapshotXptHoldBtn)
        on[b.caption] = b.on;
    EXPECT_EQ(on["Util 1"], 1);
    EXPECT_EQ(on["BKGD A"], 1);
    EXPECT_EQ(on["Key 3"], 1);
    EXPECT_EQ(on["Key 1"], 0);
    EXPECT_EQ(on["Util 3"], 0);

    // A hold touch sends the letters with the touched one inverted; the state waits for the echo.
    Net_TestReset();
    const SnapshotHoldButton& key1 = SnapshotXptHoldBtn[2];
    press(key1.x1 + 5, key1.y1 + 5);
    EXPECT_EQ(puts("Snapshot@Snapshot@Attribute@Xpt Hold"),
              std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Xpt Hold#2,5,5,A13U1"});
    EXPECT_EQ(key1.on, 0);
    // The attribute buttons flip what the register holds; the knobs send in range only.
    Net_TestReset();
    pressButton(36);
    pressButton(38);
    SendMessage(LMSG_KNOBVAR, 3, 40, 0, 0);
    SendMessage(LMSG_KNOBVAR, 3, 1000, 0, 0);
    SendMessage(LMSG_KNOBVAR, 4, 9, 0, 0);
    SendMessage(LMSG_KNOBVAR, 4, 2, 0, 0);
    EXPECT_EQ(puts("Snapshot@Snapshot@Attribute@"),
              (std::vector<std::string>{"put Snapshot@Snapshot@Attribute@Effect Dissolve#2,5,5,false",
                                        "put Snapshot@Snapshot@Attribute@GPI#2,5,5,null",
                                        "put Snapshot@Snapshot@Attribute@Duration#2,5,5,40",
                                        "put Snapshot@Snapshot@Attribute@GPI#2,5,5,2"}));
    // Bank Sel opens the bank window; the page changes bank only on the tally.
    pressButton(52);
    EXPECT_EQ(GetWindow(), (int)WIN_BANKSELECT);
    CloseWindow();
    EXPECT_EQ(Snapshot_bank, 0);

    // Unknown letters set nothing; the attribute "n" fields switch off.
    tally(kList1, "5,NAME,U,Z9,n,n,n");
    for (const SnapshotHoldButton& b : SnapshotXptHoldBtn)
        EXPECT_EQ(b.on, 0) << b.caption;
    EXPECT_EQ(Snapshot_effdiss, -1);
    EXPECT_EQ(Snapshot_gpi, 255);
    EXPECT_EQ(Snapshot_Knob, 0);

    // Lines of 6 and 8 fields, current register lines of 15 and 17 fields are ignored.
    tally(kList1, "5,SIX,U,A,n,n");
    tally(kList1, "5,EIGHT,U,A,n,n,n,n");
    EXPECT_STREQ(Snapshot_current_regname, "NAME");
    tally("Snapshot@Snapshot@Current Register", "0,7,0,0,0,0,0,0,0,0,0,0,0,0,0");
    tally("Snapshot@Snapshot@Current Register", "0,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Snapshot_current_regno, 5);
    // Another region's lines leave the pad alone.
    tally("Snapshot@Snapshot@Attribute@M/E-2@List", "5,OTHER,E,,n,n,n");
    EXPECT_STREQ(SnapshotRegInfo[4].name, "NAME");
    EXPECT_TRUE(SnapshotRegInfo[4].stored);
}

TEST_F(MeMiscTest, SubPadHasNoBackgroundHoldsAndAGreyedPadIgnoresTouches)
{
    mp2(1);
    enter(0x15770000);
    EXPECT_STREQ(Snapshot_RegionName, "M/E-1 Sub");
    EXPECT_EQ(Snapshot_region, 4);
    for (int i : {0, 1, 2})
        EXPECT_EQ(SnapshotXptHoldBtn[i].disabled, 1) << SnapshotXptHoldBtn[i].caption;
    tally("Snapshot@Snapshot@Attribute@M/E-1 Sub@List", "1,SUB,U,,n,n,n");
    tally("Snapshot@Snapshot@Current Register", "0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,0");
    EXPECT_EQ(Snapshot_current_regno, 1);
    Net_TestReset();
    const SnapshotHoldButton& a = SnapshotXptHoldBtn[0];
    press(a.x1 + 5, a.y1 + 5);
    EXPECT_TRUE(puts("Snapshot@").empty());

    // The panel on M/E-1's Sub program: its main pad is greyed.
    GL_MEAssign[0] = 1;
    GL_MainSubAssign[0] = 1;
    enter(0x11770000);
    EXPECT_EQ(Snapshot_grayout, 1);
    for (int id : {36, 37, 38, 49, 50, 51, 52})
        EXPECT_TRUE(grey(id)) << id;
    tally(kList1, "1,MAIN,U,,n,n,n");
    Net_TestReset();
    pressPad(0);
    EXPECT_TRUE(puts("Snapshot@").empty());
}

TEST_F(MeMiscTest, FastBankSwitchingKeepsEachPadToItsRegionAndBalancesItsSubscriptions)
{
    mp2(1);
    Net_TestReset();
    // No pass between the pages: each create follows the last at once.
    for (PageId id : {0x11770000u, 0x12770000u, 0x15770000u, 0x11770000u, 0x12770000u, 0x15770000u})
        ASSERT_EQ(CreatePage(id), 0);
    h_.pass();
    EXPECT_STREQ(Snapshot_RegionName, "M/E-1 Sub");
    // M/E-1's main list line and M/E-2's bank leave the Sub pad alone.
    tally(kList1, "1,MAIN,U,,n,n,n");
    tally("Panel@Bank@Snapshot@M/E-2", "4");
    tally("Panel@Bank@Snapshot@M/E-1", "4");
    EXPECT_FALSE(SnapshotRegInfo[0].stored);
    EXPECT_EQ(Snapshot_bank, 0);
    tally("Snapshot@Snapshot@Attribute@M/E-1 Sub@List", "1,SUB,U,,n,n,n");
    EXPECT_TRUE(SnapshotRegInfo[0].stored);
    ASSERT_EQ(CreatePage(0x00110000), 0);
    h_.pass();
    std::map<std::string, int> balance;
    for (const std::string& l : queued("Snapshot")) {
        if (l.rfind("add ", 0) == 0)
            ++balance[l.substr(4)];
        else if (l.rfind("remove ", 0) == 0)
            --balance[l.substr(7)];
    }
    EXPECT_EQ(balance.size(), 5u);  // three banks' bank paths, the current register, the display
    for (const auto& b : balance)
        EXPECT_EQ(b.second, 0) << b.first;
}

// ---------------------------------------------------------------- Transition pages

TEST_F(MeMiscTest, TypeWhileAClipIsInUseSwitchesTheClipOffFirst)
{
    enter(0x11710000);
    EXPECT_STREQ(TransTypeCmdHeader, "M/E-1@Misc@Transition@");
    tally("M/E-1@Misc@Transition@Transition Type@Mix", "true");
    EXPECT_EQ(BT_GetOnOff(17), 1);
    tally("M/E-1@Misc@Transition@Clip Transition Type", "FM3&4");
    EXPECT_EQ(ClipTransTypeBtnId, 34);
    EXPECT_EQ(BT_GetOnOff(17), 0);
    EXPECT_EQ(BT_GetOnOff(34), 1);
    EXPECT_EQ(BT_GetKnobAssign(), -1);
    Net_TestReset();
    pressButton(21);
    EXPECT_EQ(puts("M/E-1@"), (std::vector<std::string>{"put M/E-1@Misc@Transition@Clip Transition Type#Off",
                                                        "put M/E-1@Misc@Transition@Transition Type@Wipe#true"}));
    // The page waits for the echo.
    EXPECT_EQ(BT_GetOnOff(21), 0);
    tally("M/E-1@Misc@Transition@Clip Transition Type", "Off");
    EXPECT_EQ(BT_GetOnOff(17), 1);
    // Unknown clip values and a rate of the Mix type change no button.
    tally("M/E-1@Misc@Transition@Clip Transition Type", "FM9&10");
    tally("M/E-1@Misc@Transition@Transition Type@Mix@Transition Rate", "30");
    tally("M/E-2@Misc@Transition@Transition Type@Wipe", "true");
    EXPECT_EQ(BT_GetOnOff(17), 1);
    EXPECT_EQ(BT_GetOnOff(21), 0);
    // A clip button sets the clip transition type.
    Net_TestReset();
    pressButton(35);
    EXPECT_EQ(puts("M/E-1@"), std::vector<std::string>{"put M/E-1@Misc@Transition@Clip Transition Type#FM5&6"});
}

TEST_F(MeMiscTest, EachBankKindGetsItsButtonsAndTheSubFtbIsThePgmRate)
{
    struct Case {
        PageId page;
        int fmem;
        std::vector<int> present, absent;
    } cases[] = {
        {0x12710000, 1, {17, 22, 33, 36, 50, 51, 54}, {49}},
        {0x12710000, 0, {17, 22}, {33, 49, 50, 54}},
        {0x14710000, 1, {17, 33, 49, 50, 51, 54}, {}},
        {0x14710000, 0, {17, 49}, {33, 50}},
        {0x16710000, 1, {17, 33, 49, 54}, {50, 51}},
        {0x16710000, 0, {17, 49}, {33, 54}},
    };
    mp2(2);
    for (const Case& c : cases) {
        SYS_FmemV6 = c.fmem;
        enter(c.page);
        for (int id : c.present)
            EXPECT_NE(BT_GetVisible(id), -1) << std::hex << c.page << " " << std::dec << id;
        for (int id : c.absent)
            EXPECT_EQ(BT_GetVisible(id), -1) << std::hex << c.page << " " << std::dec << id;
    }
    SYS_FmemV6 = 1;
    enter(0x16710000);
    EXPECT_STREQ(TransTypeCmdHeader, "M/E-2 SUB@Misc@Transition@");
    pressButton(49);
    char path[256] = "";
    double v;
    ASSERT_GE(NB_GetKnob_info("Transition\nRate", path, &v, sizeof path), 0);
    EXPECT_STREQ(path, "PGM/PST@Misc@Transition@FTB@Transition Rate");
}

TEST_F(MeMiscTest, VideoProcessShowsUtility3OnlyInMultiProgram2)
{
    enter(0x11720000);
    EXPECT_TRUE(cut(37));
    EXPECT_TRUE(cut(38));
    EXPECT_FALSE(cut(35));
    GL_MEConfigType[1] = 3;
    enter(0x11720000);
    EXPECT_FALSE(cut(37));
    SYS_RefSwrType = 256;
    enter(0x11720000);
    for (int id : {35, 36, 37, 38})
        EXPECT_TRUE(cut(id)) << id;
    Net_TestReset();
    pressButton(18);
    EXPECT_EQ(puts("M/E-1@"), std::vector<std::string>{"put M/E-1@Misc@Video Process@Bkgd-A@Unity#true"});
}

// ---------------------------------------------------------------- Clip Transition page

TEST_F(MeMiscTest, ClipTypeOffGreysEveryButtonButTheTabsStillWork)
{
    enter(0x11760000);
    for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
        EXPECT_TRUE(grey(Button[i].id)) << Button[i].id;
    tally("M/E-1@Misc@Transition@Clip Transition Type", "FM5&6");
    EXPECT_FALSE(grey(17));
    EXPECT_FALSE(grey(36));
    // BKGD mode with only Mix: Normal shows on and the directions are greyed.
    tally("M/E-1@Misc@Transition@Transition Type@Mix", "true");
    EXPECT_EQ(BT_GetOnOff(49), 1);
    EXPECT_TRUE(grey(49));
    EXPECT_TRUE(grey(51));
    tally("M/E-1@Misc@Transition@Clip Transition Type", "Off");
    EXPECT_TRUE(grey(36));
    h_.pass(14, 10);
    GL_CreatePage = 0;
    touch(100 + 86 * 6 + 20, 560);
    h_.pass(20, 10);
    EXPECT_EQ(GL_NowPage, 0x11770000u);
}

TEST_F(MeMiscTest, ClipModeInReverseOnlyStopsAndResetClearsAllThreeInOrder)
{
    enter(0x11760000);
    tally("M/E-1@Misc@Transition@Clip Transition Type", "FM1&2");
    pressButton(34);
    EXPECT_EQ(Select_btn_id[0], 34);
    EXPECT_EQ(BT_GetOnOff(34), 1);
    tally("M/E-1@Misc@Clip Transition@Clip Direction@Reverse", "true");
    EXPECT_EQ(BT_GetOnOff(51), 1);
    EXPECT_TRUE(grey(52));
    EXPECT_FALSE(grey(53));
    Net_TestReset();
    pressButton(53);
    pressButton(54);
    EXPECT_EQ(puts("M/E-1@Misc@Clip Transition@Set"),
              (std::vector<std::string>{"put M/E-1@Misc@Clip Transition@Set Start TC#Current",
                                        "put M/E-1@Misc@Clip Transition@Set Start TC#Clear",
                                        "put M/E-1@Misc@Clip Transition@Set BKGD Start TC#Clear",
                                        "put M/E-1@Misc@Clip Transition@Set BKGD Stop TC#Clear"}));
    // A direction touch in clip mode goes to the clip, toggling the clip's own direction.
    tally("M/E-1@Misc@Clip Transition@Clip Direction@Normal", "false");
    EXPECT_EQ(BT_GetOnOff(49), 0);
    Net_TestReset();
    pressButton(49);
    EXPECT_EQ(puts("M/E-1@"), std::vector<std::string>{"put M/E-1@Misc@Clip Transition@Clip Direction@Normal#true"});
}

TEST_F(MeMiscTest, PartIsRememberedPerBankAndProgramAndSubscriptionsBalance)
{
    mp2(1);
    mp2(2);
    Net_TestReset();
    const PageId walk[] = {0x16760000, 0x12760000, 0x11760000, 0x15760000, 0x14760000};
    for (int i = 0; i < 20; ++i) {
        const PageId id = walk[i % 5];
        ASSERT_EQ(CreatePage(id), 0);
        h_.pass();
        tally(id == 0x16760000 ? "M/E-2 SUB@Misc@Transition@Clip Transition Type"
                               : "M/E-1@Misc@Transition@Clip Transition Type",
              "FM1&2");
        // Every knob column build adds the timing points.
        pressButton(33);
        pressButton(34);
        if (i == 0)
            EXPECT_EQ(Select_btn_id[5], 34);
    }
    ASSERT_EQ(CreatePage(0x00110000), 0);
    h_.pass();
    std::map<std::string, int> balance;
    for (const std::string& l : queued("Transition")) {
        if (l.rfind("add ", 0) == 0)
            ++balance[l.substr(4)];
        else if (l.rfind("remove ", 0) == 0)
            --balance[l.substr(7)];
    }
    for (const auto& b : balance)
        EXPECT_EQ(b.second, 0) << b.first;
    EXPECT_FALSE(balance.empty());
    // M/E-2 Sub keeps its clip part; M/E-2's main page its own.
    EXPECT_EQ(Select_btn_id[5], 34);
    Select_btn_id[1] = 33;
    enter(0x12760000);
    EXPECT_EQ(BT_GetOnOff(33), 1);
    enter(0x16760000);
    EXPECT_EQ(BT_GetOnOff(34), 1);
}

// ---------------------------------------------------------------- Misc Transition table

TEST_F(MeMiscTest, IndependentKeyTransitionsOnOneBankSplitItsRatesOnly)
{
    SYS_KeyTransitionME2 = 1;
    enter(0x32310000);
    EXPECT_FALSE(cut(22));
    for (int id : {19, 35, 38})
        EXPECT_TRUE(cut(id)) << id;
    tally("M/E-2@Key1@Transition@ON Transition Type@Mix@Transition Rate", "20");
    tally("M/E-2@Key1@Transition@OFF Transition Type@Mix@Transition Rate", "15");
    tally("M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate", "30");
    tally("M/E-1@Key1@Transition@OFF Transition Type@Mix@Transition Rate", "40");
    tally("M/E-1@Misc@Transition@Transition Type@Mix@Transition Rate", "12345");
    tally("M/E-1 SUB@Misc@Transition@Transition Type@Mix@Transition Rate", "10");
    tally("PGM/PST@Misc@Transition@FTB@Transition Rate", "60");
    tally("PGM/PST@Misc@Transition@FTB@Other", "99");
    EXPECT_STREQ(Misc_TransRateTbl[1][3], "20");
    EXPECT_STREQ(Misc_TransRateTbl[1][4], "15");
    EXPECT_STREQ(Misc_TransRateTbl[0][3], "       30");
    EXPECT_STREQ(Misc_TransRateTbl[0][4], " ");
    EXPECT_STREQ(Misc_TransRateTbl[0][1], "123");
    EXPECT_STREQ(Misc_TransRateTbl[0][2], " ");  // M/E-1 not in multi program 2
    EXPECT_STREQ(Misc_TransRateFtb, "60");
    EXPECT_STREQ(Misc_TransRateTbl[3][0], "P/P");

    // Without independent key transitions anywhere: one rate a key, off buttons all hidden; the
    // next rate tally lays the page out again.
    SYS_KeyTransitionME2 = 0;
    tally("M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate", "30");
    EXPECT_STREQ(Misc_TransRateTbl[0][3], "30");
    EXPECT_TRUE(cut(22));

    // A clip transition in use greys its bank's rate button.
    tally("M/E-2@Misc@Transition@Clip Transition Type", "FM1&2");
    EXPECT_TRUE(grey(20));
    tally("M/E-2@Misc@Transition@Clip Transition Type", "Off");
    EXPECT_FALSE(grey(20));

    // The key button gives the knobs the bank's four key rates.
    pressButton(21);
    char path[256] = "";
    double v;
    ASSERT_GE(NB_GetKnob_info("Key3\nTrans Rate", path, &v, sizeof path), 0);
    EXPECT_STREQ(path, "M/E-2@Key3@Transition@ON Transition Type@Mix@Transition Rate");
}

TEST_F(MeMiscTest, NoClipTransitionsHideTab6OnBothTabSets)
{
    mp2(1);
    for (int fmem : {0, 1})
        for (PageId page : {0x11770000u, 0x15770000u}) {
            SYS_FmemV6 = fmem;
            enter(page);
            h_.pass(14, 10);
            GL_CreatePage = 0;
            touch(100 + 86 * 5 + 20, 560);
            h_.pass(20, 10);
            const PageId want = fmem ? page - 0x10000 : page;
            EXPECT_EQ(GL_NowPage, want) << std::hex << page;
        }
}

}  // namespace
