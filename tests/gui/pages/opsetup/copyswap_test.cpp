// The Copy/Swap list pages: the item tables' invariants, the commands of Copy, Swap and Undo,
// the grey-out rules of the flags, the model and the dual-link modes, the base-name layout,
// the selection memory across pages, the colour corrector pair and the press lock.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "pages/opsetup/copyswap.h"
#include "gui/pages/opsetup/copyswap_fixture.h"

using namespace csfix;

namespace {

// Checks the copy item tables by themselves first, then drives the pages that show them. The table
// tests read the rows directly and need no page. The page tests set the configuration globals,
// enter a page, choose rows in lists 1 and 2 and touch the bottom row of buttons, then judge the
// outcome by the queued command lines, the enabled state of the buttons or the list cells.
// Configuration is normally set before entering, and because row choices and data selections
// outlive a page, the order of visits within a test is part of what it checks.
struct NamedTable {
    const char* name;
    const CopyItem* rows;
    int count, kind;
    bool basename;  // every name has a base and a rest
};
// The count leaves out the closing COPY_END row, so CopyME with count 4 has five array elements.
// The two tables marked false are excused from having a space in every name.
const NamedTable kTables[] = {
    {"CopyME", CopyME, 4, COPY_ME, false},
    {"CopyKey", CopyKey, 16, COPY_KEY, true},
    {"CopyWipe", CopyWipe, 4, COPY_WIPE, true},
    {"CopyWipe_MP2", CopyWipe_MP2, 4, COPY_WIPE, true},
    {"CopyKeyWipe", CopyKeyWipe, 16, COPY_WIPE, true},
    {"CopyFXUWipe", CopyFXUWipe, 4, COPY_FXUWIPE, true},
    {"CopyKeyFXUWipe", CopyKeyFXUWipe, 16, COPY_FXUWIPE, true},
    {"CopyMatte", CopyMatte, 38, COPY_MATTE, true},
    {"CopyFXU1", CopyFXU1, 4, COPY_FXU, true},
    {"CopyFXU1_Ch12", CopyFXU1_Ch12, 2, COPY_FXU, true},
    {"CopyFXU2", CopyFXU2, 4, COPY_FXU, true},
    {"CopyCcr", CopyCcr, 2, COPY_CCR, false},
    {"CopyColor", CopyColor, 152, COPY_COLOR, true},
};

// Matches anywhere in the name, so one part covers the same key in each bank.
bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The bank flag a row's name calls for: M/E-1 0x80, M/E-2 0x02, M/E-3 0x01.
uint32_t bankFlag(const std::string& name)
{
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test: a name with M/E-1 further in does not count.
    if (name.rfind("M/E-1", 0) == 0)
        return CPF_ME1;
    if (name.rfind("M/E-2", 0) == 0)
        return CPF_ME2;
    if (name.rfind("M/E-3", 0) == 0)
        return CPF_DUAL;
    // Names with another start, such as the P/P rows, call for no bank flag.
    return 0;
}

// The rows model type 256 cannot copy: keys 3 and 4's edge fills and Zabton colours, colour
// background 2 and FXU channels 3 and 4's colours.
bool model256Row(const std::string& n, bool colour)
{
    // "M/E-1 Key3 Edge Fill" matches through "Key3 Edge", whatever its bank.
    for (const char* k : {"Key3 Edge", "Key4 Edge", "DSK3 Edge", "DSK4 Edge", "Key3 Zabton", "Key4 Zabton",
                          "DSK3 Zabton", "DSK4 Zabton", "Bkgd2"})
        if (has(n, k))
            return true;
    // The channel names count only in the colour table. The FXU copy tables have flags of their
    // own, which are checked separately.
    return colour && (has(n, "FXU Ch3") || has(n, "FXU Ch4"));
}

TEST(CopyTables, RowsKindsNamesAndFlagsHoldTogether)
{
    for (const NamedTable& t : kTables) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(Copy_Rows(t.rows), t.count);
        // The row straight after the last counted one must be the terminator, otherwise the count
        // given in kTables and the array disagree.
        EXPECT_EQ(t.rows[t.count].kind, COPY_END);
        std::set<std::string> names;
        for (int r = 0; r < t.count; ++r) {
            const CopyItem& row = t.rows[r];
            const std::string n = row.name;
            EXPECT_EQ(row.kind, t.kind) << n;
            // insert reports false in second when the name is already in the set, so a duplicate
            // fails at its second appearance.
            EXPECT_TRUE(names.insert(n).second) << "twice: " << n;
            if (t.basename) {
                EXPECT_NE(n.find(' '), std::string::npos) << n;
            }
            // The bank and model rules below do not apply to these two kinds: FXU rows are
            // compared with exact flag values after this loop.
            if (t.kind == COPY_FXU || t.kind == COPY_CCR)
                continue;
            // Only the three bank bits are compared, so other flags may be present. Rows with FM
            // in their name carry CPF_DUAL too, although they belong to no M/E bank.
            EXPECT_EQ(row.flags & (CPF_ME1 | CPF_ME2 | CPF_DUAL), bankFlag(n) | (has(n, "FM") ? CPF_DUAL : 0)) << n;
            // The double negation turns the masked bits into a plain bool, so the comparison does
            // not depend on the value of the flag.
            EXPECT_EQ(!!(row.flags & CPF_M256), model256Row(n, t.kind == COPY_COLOR)) << n;
        }
    }
    // The FXU channels: the number is the address, channels 3-4 and 7-8 hang on their group.
    for (const CopyItem* t : {CopyFXU1, CopyFXU1_Ch12, CopyFXU2})
        for (int r = 0; r < Copy_Rows(t); ++r) {
            // The address is the channel number itself, not a row index: address 7 must be named
            // "FXU CH7" and have flag 0x08, while address 2 has none.
            const int ch = t[r].address[0];
            EXPECT_EQ(std::string(t[r].name), "FXU CH" + std::to_string(ch));
            EXPECT_EQ(t[r].flags, ch == 3 || ch == 4 ? 0x04u : ch == 7 || ch == 8 ? 0x08u : 0u);
        }
}

TEST(CopyTables, ColourRowsIndexOneColourPathEach)
{
    std::set<int> seen;
    for (int r = 0; r < Copy_Rows(CopyColor); ++r) {
        // The first address number is the colour index. The set proves that no two rows share one,
        // and the other two numbers must stay zero.
        const int index = CopyColor[r].address[0];
        EXPECT_TRUE(seen.insert(index).second) << index;
        EXPECT_EQ(CopyColor[r].address[1] | CopyColor[r].address[2], 0);
        const std::string n = CopyColor[r].name;
        if (has(n, "FXU Ch")) {
            // In "FXU Ch3" the digit is the character at index 6, so this relies on the name
            // starting with FXU and on a single-digit channel.
            const int ch = n[6] - '0';
            // Channels 3 and 4 have 0x10 on top of the 0x04 used in the FXU copy tables. Channels
            // 7 and 8 have 0x08 in both places.
            EXPECT_EQ(CopyColor[r].flags, ch == 3 || ch == 4 ? 0x14u : ch >= 7 ? 0x08u : 0u) << n;
        }
    }
    // 0 to 153 but for the two indexes no row names.
    EXPECT_EQ(seen.size(), 152u);
    // A std::set is sorted, so its ends are the lowest and highest index. The range 0 to 153 has
    // 154 places; with 152 distinct values and 94 and 95 absent, every other index is used exactly
    // once.
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 153);
    EXPECT_EQ(seen.count(94) + seen.count(95), 0u);
}

// ---------------------------------------------------------------- commands

TEST_F(CopySwapTest, MeCopySwapAndUndoSendTheRowsAddresses)
{
    // Rows 0 and 1 have the addresses 2,0,0 and 3,0,0. The line holds the kind, then the three
    // numbers of list A, then those of list B. Undo carries no address here and can be sent
    // repeatedly.
    enter(0x31110000);
    pick(1, 0);
    pick(2, 1);
    pressBottom(49);
    pressBottom(50);
    pressBottom(54);
    pressBottom(54);
    EXPECT_EQ(sent("put Copy/Swap"),
              (std::vector<std::string>{"put Copy/Swap@Copy#0,2,0,0,3,0,0", "put Copy/Swap@Swap#0,2,0,0,3,0,0",
                                        "put Copy/Swap@Undo#true", "put Copy/Swap@Undo#true"}));
}

// Rows a and b are counted from 0. The FXU page has its own line form with just the two channel
// numbers, so rows 0 and 3 give "1,4" with no kind in front.
TEST_F(CopySwapTest, EachPageSendsItsKindAndBothAddresses)
{
    const struct {
        PageId page;
        int a, b;
        const char* line;
    } cases[] = {
        {0x31120000, 10, 15, "put Copy/Swap@Copy#2,4,20,0,1,21,0"},
        {0x31130000, 3, 0, "put Copy/Swap@Copy#4,1,26,0,2,26,0"},
        {0x31140000, 1, 2, "put Copy/Swap@Copy#6,3,26,0,4,26,0"},
        {0x31150000, 36, 37, "put Copy/Swap@Copy#8,5,106,201,5,107,201"},
        {0x31170000, 0, 3, "put Copy/Swap@Copy@FXU#1,4"},
        {0x24310000, 1, 0, "put Copy/Swap@Copy#12,5,105,0,5,104,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case enters its page anew, so the lines read back belong to that case alone.
        enter(c.page);
        pick(1, c.a);
        pick(2, c.b);
        pressBottom(49);
        EXPECT_EQ(sent("put Copy/Swap"), std::vector<std::string>{c.line});
    }
}

TEST_F(CopySwapTest, FxuUndoTakesBackTheChannelsTheLastActionChanged)
{
    // Undo is off until something has been done. A swap changes both channels and is undone with
    // one line for each; a copy from 1 to 2 changes only channel 2 and needs one.
    enter(0x31170000);
    pick(1, 0);
    pick(2, 1);
    EXPECT_FALSE(enabled(54));
    pressBottom(50);
    EXPECT_TRUE(enabled(54));
    pressBottom(54);
    EXPECT_EQ(sent("put Copy/Swap@"),
              (std::vector<std::string>{"put Copy/Swap@Swap@FXU#1,2", "put Copy/Swap@Undo@FXU#1",
                                        "put Copy/Swap@Undo@FXU#2"}));
    // Empties the queue so that the next expectation does not see the swap's lines again.
    Net_TestReset();
    pressBottom(49);
    pressBottom(54);
    EXPECT_EQ(sent("put Copy/Swap@"),
              (std::vector<std::string>{"put Copy/Swap@Copy@FXU#1,2", "put Copy/Swap@Undo@FXU#2"}));
    // Another pair chosen: there is nothing of it to undo.
    pick(2, 2);
    EXPECT_FALSE(enabled(54));
}

TEST_F(CopySwapTest, APressWithinTheLockTimeIsIgnored)
{
    enter(0x31110000);
    // Touches are made directly because pressBottom waits 250 ms first, which would outlast the
    // lock. The second touch comes 50 ms after the first and is dropped; the third comes after a
    // further 250 ms and counts.
    h_.pass(25, 10);
    touch(154, 480);
    h_.pass(5, 10);  // 50 ms
    touch(154, 480);
    h_.pass(25, 10);
    EXPECT_EQ(sent("put Copy/Swap@Copy").size(), 1u);
    touch(154, 480);
    h_.pass();
    EXPECT_EQ(sent("put Copy/Swap@Copy").size(), 2u);
}

// Touches as the board gives them (through the main loop and its chattering filter): a second
// press 140 ms after the first, past the filter, is still within the 150 ms lock.
TEST_F(CopySwapTest, ASecondTouchWithinTheLockTimeSendsNothing)
{
    enter(0x31110000);
    pick(1, 0);
    pick(2, 1);
    // Each case touches the button twice, gapMs apart, and sent is the number of commands
    // expected. Gaps of 100 and 140 ms give one, 200 ms gives two. The gap must be a multiple of
    // 10, as time advances in 10 ms steps.
    struct {
        int button, x, gapMs;
        const char* line;
        size_t sent;
    } cases[] = {
        {50, 252, 140, "put Copy/Swap@Swap", 1}, {49, 154, 140, "put Copy/Swap@Copy", 1},
        {50, 252, 100, "put Copy/Swap@Swap", 1}, {50, 252, 200, "put Copy/Swap@Swap", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.button) + " " + std::to_string(c.gapMs));
        // Waits 300 ms so that the lock started by the previous case has run out before this one
        // begins.
        h_.pass(30, 10);
        Net_TestReset();
        for (int k = 0; k < 2; ++k) {
            Kw4Harness::mouseDown(c.x, 480);
            Kw4Harness::mouseUp(c.x, 480);
            h_.pass(c.gapMs / 10, 10);
        }
        h_.pass(30, 10);
        EXPECT_EQ(sent(c.line).size(), c.sent);
    }
}

// ---------------------------------------------------------------- grey-outs

TEST_F(CopySwapTest, DualLinkAndThreeDGreyTheBanksTheyStop)
{
    // Key rows: 0 M/E-1, 4 M/E-2, 8 M/E-3, 12 P/P.
    const struct {
        // line is the active line value, 6 for dual link and 4 for single; dualFlag goes into
        // function[26]; me1 to me3 tell whether that bank can still be copied. In dual link model
        // 1 loses only M/E-3, while 32 and 128 lose M/E-1 as well.
        int model, line, dualFlag, d3;
        bool me1, me2, me3;
    } cases[] = {
        {1, 4, 0, 0, true, true, true},    {1, 6, 0, 0, true, true, false},
        {32, 6, 0, 0, false, true, false}, {128, 6, 0, 0, false, true, false},
        {64, 6, 1, 0, true, true, true},   // dual-processor: every bank works
        {128, 4, 0, 1, false, true, false}, {64, 4, 0, 1, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model) + " line " + std::to_string(c.line) + " 3D " +
                     std::to_string(c.d3));
        SYS_RefSwrType = c.model;
        SYS_RefSwrActiveLine = c.line;
        DEV_Swr[0].function[26] = c.dualFlag;
        SYS_3DMode = c.d3;
        enter(0x31120000);
        const bool want[4] = {c.me1, c.me2, c.me3, true};
        for (int bank = 0; bank < 4; ++bank) {
            // The partner is a P/P row, which works in all these cases, so the buttons depend on
            // the tested bank alone. The second half puts the bank in list B, since either side
            // must be able to stop the action.
            pick(1, 4 * bank + 1);
            pick(2, 13);
            EXPECT_EQ(enabled(49), want[bank]) << bank;
            EXPECT_EQ(enabled(50), want[bank]) << bank;
            pick(1, 12);
            pick(2, 4 * bank);
            EXPECT_EQ(enabled(49), want[bank]) << bank;
        }
        // Rows the mode stops stay choosable: they are not grey in the lists.
        EXPECT_FALSE(grey(1, 8));
    }
}

TEST_F(CopySwapTest, ModelTwoFiftySixGreysTheThirdAndFourthKeysEdgeFills)
{
    SYS_RefSwrType = 256;
    enter(0x31150000);
    const int row = 6;
    // Ties the index to the name, so that a reordered table fails here and not with a puzzling
    // grey state further on.
    ASSERT_EQ(std::string(CopyMatte[row].name), "M/E-1 Key3 Edge Fill");
    for (int r = 0; r < 38; ++r) {
        const bool want = (CopyMatte[r].flags & CPF_M256) != 0;
        EXPECT_EQ(grey(1, r), want) << r;
        EXPECT_EQ(grey(2, r), want) << r;
    }
    // A grey row can still be chosen; it is the buttons that refuse. The steps below show that one
    // such row on either side is enough.
    pick(1, row);
    EXPECT_FALSE(enabled(49));
    EXPECT_FALSE(enabled(50));
    pick(1, 0);
    EXPECT_TRUE(enabled(49));
    pick(2, row);
    EXPECT_FALSE(enabled(49));
    // Another model: nothing grey.
    SYS_RefSwrType = 64;
    enter(0x31150000);
    EXPECT_FALSE(grey(1, row));
    EXPECT_TRUE(enabled(49));
}

TEST_F(CopySwapTest, TargetModelsGreyTheirRows)
{
    // Works on a changed copy, so the rule is tested by itself with CPF_M512 as the row's only
    // flag and the shared table stays as it is. The rule goes by the target model, not the
    // reference one.
    CopyItem row = CopyME[0];
    row.flags = CPF_M512;
    for (int target : {1, 256, 512, 1024}) {
        SYS_TargetSwrType = target;
        EXPECT_EQ(Copy_RowUnavailable(row), target >= 512) << target;
        EXPECT_EQ(Copy_RowGreyInList(row), target >= 512) << target;
    }
}

TEST_F(CopySwapTest, DualProcessorFxuCopiesStayInsideAPair)
{
    DEV_Fxu[0].function[129] = 1;
    enter(0x31170000);
    // Rows 0 and 1 form one pair, rows 2 and 3 the other. Rows 1 and 2 are neighbours but lie in
    // different pairs and are refused, while a row with itself is allowed.
    const struct {
        int a, b;
        bool on;
    } cases[] = {{1, 2, false}, {2, 3, true}, {0, 1, true}, {3, 0, false}, {2, 2, true}};
    for (const auto& c : cases) {
        pick(1, c.a);
        pick(2, c.b);
        EXPECT_EQ(enabled(49), c.on) << c.a << " " << c.b;
        EXPECT_EQ(enabled(50), c.on) << c.a << " " << c.b;
    }
    // Channels 5-8 follow the same rule; the two-channel table of model 256 has none.
    pressBottom(52);
    pick(1, 1);
    pick(2, 2);
    EXPECT_FALSE(enabled(49));
    SYS_RefSwrType = 256;
    // The press on button 52 left the second channel group selected and that choice is remembered,
    // so it is put back before the page is opened for model 256.
    FXUWhich = 0;
    enter(0x31170000);
    EXPECT_EQ(CopyMax, 2);
    pick(1, 0);
    pick(2, 1);
    EXPECT_TRUE(enabled(49));
}

TEST_F(CopySwapTest, SingleProcessorFxuDualLinkStopsChannelsThreeAndFour)
{
    // Only the first group goes to dual link. Row 2 is channel 3 in the first table but channel 7
    // in the second, so the same row number gives opposite results.
    SYS_RefFxuActiveLine[0] = 6;
    enter(0x31170000);
    pick(1, 0);
    pick(2, 2);
    EXPECT_FALSE(enabled(49));
    pick(2, 1);
    EXPECT_TRUE(enabled(49));
    // The second group runs single link: 7 and 8 copy.
    pressBottom(52);
    pick(1, 3);
    pick(2, 2);
    EXPECT_TRUE(enabled(49));
    SYS_3DMode = 1;
    pick(2, 1);  // a new pick checks again
    EXPECT_FALSE(enabled(49));
}

TEST_F(CopySwapTest, SubWipeOfABankWithoutMultiProgramTwoIsGrey)
{
    // Only M/E-2 differs from the others, so just row 1 of the table may turn grey.
    GL_MEConfigType[1] = 3;
    GL_MEConfigType[2] = 1;  // M/E-2 Standard
    GL_MEConfigType[3] = 3;
    GL_MEConfigType[0] = 3;
    enter(0x31130100);
    pressBottom(52);  // "Sub Wipe"
    // The grey checks mean something only on the sub wipe table, so the test stops here if the
    // button did not switch to it.
    ASSERT_EQ(Copy, CopyWipe_MP2);
    if (IsMP2Available() != 1)
        GTEST_SKIP() << "multi program 2 is not offered by this configuration";
    EXPECT_TRUE(grey(1, 1));
    EXPECT_TRUE(grey(2, 1));
    EXPECT_FALSE(grey(1, 0));
    pick(1, 0);
    pick(2, 3);
    EXPECT_TRUE(enabled(49));
    pick(2, 1);
    EXPECT_FALSE(enabled(49));
    EXPECT_FALSE(enabled(50));
}

// ---------------------------------------------------------------- lists and selections

TEST_F(CopySwapTest, RowsChosenOnOnePageComeBackWhereTheyExist)
{
    enter(0x31120000);
    pick(1, 10);
    ASSERT_EQ(SelectA, 10);
    // The four-row table has no row 10, so the choice falls back to 0. The fallback overwrites the
    // remembered row, which is why the key page then shows row 0 and not 10.
    enter(0x31110000);
    EXPECT_EQ(SelectA, 0);
    EXPECT_EQ(list(1)->now_line, 0);
    enter(0x31120000);
    EXPECT_EQ(list(1)->now_line, 0);
    EXPECT_EQ(cell(1, 2, 0), "Key1");
    // Both rows kept when the next table has them.
    pick(1, 3);
    pick(2, 2);
    enter(0x31130000);
    EXPECT_EQ(list(1)->now_line, 3);
    EXPECT_EQ(list(2)->now_line, 2);
}

TEST_F(CopySwapTest, ChoicesOutsideTheTableAreIgnored)
{
    enter(0x31110000);
    // pick counts rows from 0 and turn from 1, so turn(2, 3) chooses row 2. For four rows the
    // valid ranges are 0 to 3 and 1 to 4, and the values tried lie just outside and far beyond
    // them.
    pick(1, 2);
    turn(2, 3);
    for (int bad : {-1, 4, 5, 300}) {
        pick(1, bad);
        pick(2, bad);
    }
    for (int bad : {0, 5, -3}) {
        turn(1, bad);
        turn(2, bad);
    }
    EXPECT_EQ(SelectA, 2);
    EXPECT_EQ(SelectB, 2);
    turn(1, 4);
    EXPECT_EQ(SelectA, 3);
    EXPECT_EQ(list(1)->now_line, 3);
}

TEST_F(CopySwapTest, BaseNamesLabelEachGroupOnceAndTheTopRow)
{
    enter(0x31120000);
    for (int r = 0; r < 16; ++r) {
        // Four keys make a group and only its first row is labelled. The base name is three
        // characters for "P/P" and five for "M/E-1" and its like.
        EXPECT_EQ(cell(1, 1, r), r % 4 == 0 ? std::string(CopyKey[r].name).substr(0, CopyKey[r].name[0] == 'P' ? 3 : 5)
                                            : "")
            << r;
        EXPECT_EQ(cell(1, 0, r), std::to_string(r + 1));
    }
    // List A scrolled so that "M/E-2 Key3" is its top row: after a touch it has its label.
    LS_SetTopLine(1, 6);
    pick(1, 7);
    EXPECT_EQ(cell(1, 1, 6), "M/E-2");
    EXPECT_EQ(cell(1, 1, 5), "");
    EXPECT_EQ(cell(2, 1, 6), "");  // the other list keeps its layout
}

TEST_F(CopySwapTest, ColourBaseNamesGroupBanksChannelsAndEveryColourRow)
{
    enter(0x31160000);
    // Collects the labelled rows in order. Since "FXU" alone would not tell the channels apart,
    // the first three characters of the next column are added, giving "FXUCh1".
    std::vector<std::string> labels;
    for (int r = 0; r < 152; ++r)
        if (!cell(1, 1, r).empty())
            labels.push_back(cell(1, 1, r) + (cell(1, 1, r) == "FXU" ? cell(1, 2, r).substr(0, 3) : ""));
    EXPECT_EQ(labels, (std::vector<std::string>{"M/E-1", "M/E-2", "M/E-3", "P/P", "FM1", "FM2", "Color", "Color",
                                                "Color", "Color", "FXUCh1", "FXUCh2", "FXUCh3", "FXUCh4", "FXUCh5",
                                                "FXUCh6", "FXUCh7", "FXUCh8"}));
}

TEST_F(CopySwapTest, DataSelectChoosesTheTableAndIsRemembered)
{
    enter(0x31130000);
    EXPECT_EQ(Copy, CopyWipe);
    EXPECT_EQ(BT_GetStatus(51), BTS_ON);
    pressBottom(52);
    EXPECT_EQ(Copy, CopyKeyWipe);
    EXPECT_EQ(CopyMax, 16);
    EXPECT_EQ(BT_GetStatus(52), BTS_ON);
    // The visit to another page shows that the choice is kept outside the page and not merely left
    // on screen.
    enter(0x31110000);
    enter(0x31130000);
    EXPECT_EQ(Copy, CopyKeyWipe);
    EXPECT_EQ(BT_GetStatus(52), BTS_ON);

    enter(0x31140000);
    pressBottom(52);
    EXPECT_EQ(Copy, CopyKeyFXUWipe);
    enter(0x31140000);
    EXPECT_EQ(Copy, CopyKeyFXUWipe);

    enter(0x31170000);
    pressBottom(52);
    EXPECT_EQ(Copy, CopyFXU2);
    pressBottom(51);
    EXPECT_EQ(Copy, CopyFXU1);

    // Sub Wipe, chosen on the multi program 2 page, has no button on the other Wipe page: that
    // one shows Wipe, and the choice is back on the next visit of the first.
    enter(0x31130100);
    pressBottom(52);
    EXPECT_EQ(Copy, CopyWipe_MP2);
    enter(0x31130000);
    EXPECT_EQ(Copy, CopyWipe);
    EXPECT_EQ(BT_GetStatus(51), BTS_ON);
    enter(0x31130100);
    EXPECT_EQ(Copy, CopyWipe_MP2);
    EXPECT_EQ(BT_GetStatus(52), BTS_ON);
}

TEST_F(CopySwapTest, ModelTwoFiftySixFxuPageShowsTwoChannels)
{
    SYS_RefSwrType = 256;
    enter(0x31170000);
    EXPECT_EQ(Copy, CopyFXU1_Ch12);
    EXPECT_EQ(list(1)->n_data, 2);
    char caption[32] = "";
    // The button list ends at the first id that is not positive. The caption is copied into a
    // bounded buffer, which stays empty if button 51 is not found, so the comparison then fails.
    for (int i = 0; i < BT_MAX && Button[i].id > 0; ++i)
        if (Button[i].id == 51 && Button[i].caption)
            snprintf(caption, sizeof caption, "%s", Button[i].caption);
    EXPECT_STREQ(caption, "FXU\nCh1-Ch2");
}

TEST_F(CopySwapTest, ColourCorrectorListsNeverShowOneRow)
{
    enter(0x24310000);
    // The lists open on different rows. Choosing in one the row that the other shows moves the
    // other to the remaining row, in both directions.
    EXPECT_EQ(list(1)->now_line, 0);
    EXPECT_EQ(list(2)->now_line, 1);
    pick(1, 1);
    EXPECT_EQ(SelectB, 0);
    EXPECT_EQ(list(2)->now_line, 0);
    turn(2, 2);
    EXPECT_EQ(SelectA, 0);
    EXPECT_EQ(list(1)->now_line, 0);
    // 3D mode locks the first kind of page, not the second.
    SYS_3DMode = 1;
    enter(0x24310000);
    EXPECT_FALSE(enabled(49));
    EXPECT_FALSE(enabled(54));
    // Sends the command straight to the page, past the disabled button, to show that the handler
    // refuses it as well.
    press("LOCAL@Copy/Swap@Copy", "*");
    EXPECT_TRUE(sent("put Copy/Swap").empty());
    enter(0x24510000);
    EXPECT_TRUE(enabled(49));
    pressBottom(49);
    EXPECT_EQ(sent("put Copy/Swap"), std::vector<std::string>{"put Copy/Swap@Copy#12,5,104,0,5,105,0"});
}

}  // namespace
