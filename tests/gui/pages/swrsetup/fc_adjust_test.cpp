// Input and Output FC Adjust: the conversion mode, view and layout a signal format gives, the two
// halves of the input channels, the position ranges, the aspect texts, the lines the buttons and
// knobs send, that leaving gives back every add, and pictures at 800 x 600.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/device.h"
#include "base/globals.h"
#include "gui/pages/swrsetup/swrconfig_test.h"
#include "pages/swrsetup/fc_adjust.h"
#include "pages/swrsetup/input.h"
#include "pages/swrsetup/output.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "support/screenshot.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"

namespace {

const std::string IN = "Engineering Setup@Switcher@Input@FC Adjust@";
const std::string OUT = "Engineering Setup@Switcher@Output@FC Adjust@";
// Told under the Input path also for the Output page, so open uses this one path for both. The
// value is nine numbers: three for board 1, three for board 2 and three for the switcher, the
// first of each three being the line code.
const std::string FORMAT = IN + "FC Signal Format";
using Lines = std::vector<std::string>;

// Both boards in mode 0: their line code 4 above the switcher's 0.
const char kMode0[] = "4,1,0,4,1,0,0,1,0";

// Starts each test on type 128 with both input boards and both output boards fitted. Tests alter
// these globals before they open the page, as its mode and rows are worked out from them.
class SwrFcAdjustPage : public SwrConfigTest {
protected:
    void SetUp() override
    {
        installGroups({PageRows_SwrFcAdjust, PageRows_SwrInput, PageRows_SwrOutput, PageRows_EngSetupFrame});
        SYS_TargetSwrType = SYS_RefSwrType = 128;
        keep(GL_FCBoard, GL_OutBoard, SYS_FrameDelayMode, SwitcherInputNowline);
        SYS_FrameDelayMode = 0;
        SwitcherInputNowline = 0;
        GL_FCBoard[0] = GL_FCBoard[1] = 1;
        GL_OutBoard[0] = GL_OutBoard[1] = 1;
    }
    // The page entered and its signal format told, rebuilt at the next pass.
    void open(PageId page, const char* format)
    {
        // The tally arrives on the entered page and the new layout follows in the pass, so checks
        // on columns, knobs or buttons belong after it.
        enter(page);
        tally(FORMAT, format);
        h_.pass();
    }
    static Lines starting(const std::string& prefix)
    {
        Lines out;
        for (const std::string& l : lines())
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
    static int columns()
    {
        for (int i = 0; i < LS_MAX && List[i].id > 0; ++i)
            if (List[i].id == 1) return List[i].columns;
        return -1;
    }
    static std::string cell(int column, int row)
    {
        const char* t = LS_GetData(1, column, row);
        return t ? t : "(null)";
    }
    static const KnobRecord* knob(const char* caption)
    {
        // A knob may have no caption, so that is tested before strcmp. Which knobs exist depends
        // on the view and the active function, so tests assert that the result is not null before
        // they read its fields.
        for (int i = 0; i < NB_MAX && Knob[i].id > 0; ++i)
            if (Knob[i].caption && strcmp(Knob[i].caption, caption) == 0) return &Knob[i];
        return nullptr;
    }
    // Every leaf of channel c told.
    static void channel(const std::string& base, int c, const std::map<std::string, std::string>& values)
    {
        // std::map hands out its keys sorted, so the tallies arrive in alphabetical order whatever
        // order the test wrote. The channel counts from 0: c = 2 is input 3.
        for (const auto& v : values) tally(base + v.first + "@" + std::to_string(c), v.second);
    }
};

// ---------------------------------------------------------------- mode and layout

TEST_F(SwrFcAdjustPage, SignalFormatChoosesModeViewAndLayout)
{
    // A board at line code 4 against the switcher's 0 gives mode 0, 0 against 3 gives mode 1, 2
    // against 0 gives mode 2, and 0 against 0 or 1 the unsupported mode 3. Two fitted boards in
    // modes 0 and 1 split the inputs into halves, with board 1's half shown first; without board 2
    // the same format leaves all 16 inputs in one list.
    const struct {
        const char* format;
        int board2;      // fitted
        int mode, view;  // FCVIEW_*
        bool convertTabOff, enhancerTabOff;
        int columns;     // of the list shown
        bool halves;
    } cases[] = {
        {"2,1,1,2,1,1,0,1,0", 1, 2, FCVIEW_ENHANCER, true, false, 8, false},
        {"0,1,0,0,1,0,0,3,2", 1, 3, FCVIEW_CONVERT, true, true, 7, false},
        {"0,1,0,0,1,0,1,1,0", 1, 3, FCVIEW_CONVERT, true, true, 7, false},
        {"0,1,0,0,1,0,3,2,0", 1, 1, FCVIEW_CONVERT, false, false, 6, false},
        {kMode0, 1, 0, FCVIEW_CONVERT, false, false, 7, false},
        {"4,1,0,0,1,0,3,2,0", 1, 0, FCVIEW_CONVERT, false, false, 7, true},  // board 1 in 0, board 2 in 1
        {"4,1,0,0,1,0,3,2,0", 0, 0, FCVIEW_CONVERT, false, false, 7, false},
    };
    for (const auto& c : cases) {
        GL_FCBoard[1] = c.board2;
        open(SWRFC_INPUT_PAGE, c.format);
        EXPECT_EQ(FcAdjustIn.upDownMode, c.mode) << c.format;
        EXPECT_EQ(FcAdjustIn.view, c.view) << c.format;
        EXPECT_EQ(FcAdjustIn.selDisable[0] != 0, c.convertTabOff) << c.format;
        EXPECT_EQ(FcAdjustIn.selDisable[1] != 0, c.enhancerTabOff) << c.format;
        EXPECT_EQ(columns(), c.columns) << c.format;
        EXPECT_EQ(FcAdjustIn.inputMulti != 0, c.halves) << c.format;
        if (c.mode == 3) {
            EXPECT_TRUE(starting("add " + IN).empty()) << c.format;
            EXPECT_EQ(LS_GetNData(1), 0) << c.format;
            EXPECT_TRUE(grey(18) && grey(54)) << c.format;
        } else {
            EXPECT_EQ(LS_GetNData(1), c.halves ? 8 : 16) << c.format;
        }
    }
}

TEST_F(SwrFcAdjustPage, BadSignalFormatsChangeNothing)
{
    open(SWRFC_INPUT_PAGE, kMode0);
    Net_TestReset();
    // In turn: eight numbers, ten, one that is no number, 256 and -1 outside a byte, and an empty
    // text. A format needs exactly nine values from 0 to 255.
    for (const char* bad : {"0,1,0,0,1,0,0,1", "0,1,0,0,1,0,0,1,0,0", "0,1,0,0,1,0,2,x,1", "0,1,0,0,1,0,256,1,0",
                            "255,255,255,255,255,255,0,-1,0", ""}) {
        tally(FORMAT, bad);
        h_.pass();
        EXPECT_EQ(FcAdjustIn.upDownMode, 0) << bad;
    }
    EXPECT_TRUE(lines().empty());
    // 255 is a code like any other: an unsupported switcher format.
    tally(FORMAT, "255,255,255,255,255,255,255,255,255");
    h_.pass();
    EXPECT_EQ(FcAdjustIn.upDownMode, 3);
}

TEST_F(SwrFcAdjustPage, HalvesShowOneBoardAtATime)
{
    SwitcherInputNowline = 11;  // input 12 chosen on the Input page
    open(SWRFC_INPUT_PAGE, "4,1,0,0,1,0,3,2,0");
    ASSERT_EQ(FcAdjustIn.inputMulti, 1);
    EXPECT_EQ(FcAdjustIn.input, 1);
    EXPECT_EQ(FcAdjustIn.nowline, 3);
    EXPECT_EQ(FcAdjustIn.upDownMode, 1);
    EXPECT_EQ(cell(0, 0), "9");
    ASSERT_NE(knob("Source No"), nullptr);
    EXPECT_EQ(knob("Source No")->min, 9);
    EXPECT_EQ(knob("Source No")->max, 16);
    EXPECT_EQ(knob("Source No")->value, 12);

    touch(620, 90);  // the selector: back to inputs 1 to 8, board 1 in mode 0
    h_.pass();
    EXPECT_EQ(FcAdjustIn.input, 0);
    EXPECT_EQ(FcAdjustIn.upDownMode, 0);
    EXPECT_EQ(columns(), 7);
    EXPECT_EQ(cell(0, 7), "8");
    EXPECT_EQ(knob("Source No")->max, 8);
    EXPECT_NE(BT_GetVisible(19), -1);  // the up set with the conversion buttons

    // A channel of the other half is stored and shown when that half comes, without a read.
    tally(IN + "Aspect Type@9", "Squeeze");
    EXPECT_EQ(cell(4, 1), " ");
    Net_TestReset();
    touch(620, 90);
    h_.pass();
    EXPECT_EQ(cell(0, 1), "10");
    EXPECT_EQ(cell(4, 1), "Squeeze");
    EXPECT_EQ(BT_GetVisible(19), -1);  // the down set
    EXPECT_NE(BT_GetVisible(36), -1);

    // Leaving hands the chosen input back to the Input page.
    LS_SetNowLine(1, 2);
    SendMessage(LMSG_LISTSEL, 1, 2, 0, 0);
    CreatePage(0x00110000);
    EXPECT_EQ(SwitcherInputNowline, 10);
}

TEST_F(SwrFcAdjustPage, PositionRangesFollowTheSwitcherFormat)
{
    // The first two cases differ in the second code of each three: 1 gives a letter box range of
    // -31 to 32, 2 gives -36 to 36, with the edge crop range unchanged. The last case is mode 1,
    // with a crop range of -30 to 30 and no letter box range of its own.
    const struct {
        const char* format;
        int ecLo, ecHi, lbLo, lbHi;  // lb 0, 0: the table's range stays
    } cases[] = {
        {"4,1,0,4,1,0,0,1,0", -120, 120, -31, 32},
        {"4,2,0,4,2,0,0,2,0", -120, 120, -36, 36},
        {"4,5,2,4,5,2,0,5,2", -120, 120, -36, 36},
        {"4,1,0,4,1,0,2,1,1", -80, 80, -30, 30},
        {"0,1,0,0,1,0,3,2,0", -30, 30, 0, 0},
    };
    for (const auto& c : cases) {
        uint8_t f[9];
        ASSERT_TRUE(FcAdjust_ParseFormat(c.format, f));
        // The range functions work on a bare side, so no page is needed. It begins zeroed, and
        // TakeFormat must come first, as both ranges are worked out from what it stores.
        FcAdjustSide s{};
        ASSERT_TRUE(FcAdjust_TakeFormat(s, c.format));
        int lo = 0, hi = 0;
        FcAdjust_ECRange(s, &lo, &hi);
        EXPECT_EQ(lo, c.ecLo) << c.format;
        EXPECT_EQ(hi, c.ecHi) << c.format;
        // Zeroed again so that a range the function declines to give reads as 0, 0 and not as the
        // edge crop values.
        lo = hi = 0;
        EXPECT_EQ(FcAdjust_LBRange(s, &lo, &hi), c.lbHi != 0) << c.format;
        EXPECT_EQ(lo, c.lbLo) << c.format;
        EXPECT_EQ(hi, c.lbHi) << c.format;
    }
}

// ---------------------------------------------------------------- buttons, knobs, aspect

TEST_F(SwrFcAdjustPage, LetterBoxTextAndButtonByMode)
{
    // The tally is the same LB 16:9 in both cases. Mode 0 shows it as Letter Box and lights button
    // 34; mode 1 shows the text as told and lights 36.
    const struct {
        const char* format;
        const char* shown;
        int lit;
    } cases[] = {
        {kMode0, "Letter Box", 34},
        {"0,1,0,0,1,0,3,2,0", "LB 16:9", 36},
    };
    for (const auto& c : cases) {
        open(SWRFC_INPUT_PAGE, c.format);
        channel(IN, 0, {{"FC Mode", "true"}, {"EC Pos Mode", "false"}, {"Aspect Type", "LB 16:9"}});
        EXPECT_EQ(cell(4, 0), c.shown) << c.format;
        EXPECT_TRUE(lit(c.lit)) << c.format;
        EXPECT_FALSE(grey(33)) << c.format;
        if (c.lit == 34) {
            // With the letter box chosen in mode 0, buttons 51 and 52 can be used and 49 and 50
            // cannot: the position buttons follow the aspect type.
            EXPECT_FALSE(grey(51)) << c.format;
            EXPECT_FALSE(grey(52)) << c.format;
            EXPECT_TRUE(grey(49)) << c.format;
            EXPECT_TRUE(grey(50)) << c.format;
        }
    }
}

TEST_F(SwrFcAdjustPage, ButtonsAndKnobsSendForTheNowLineChannel)
{
    open(SWRFC_INPUT_PAGE, kMode0);
    channel(IN, 2, {{"FC Mode", "true"}, {"Aspect Type", "Edge Crop"}, {"EC Pos Mode", "false"}, {"EC Pos", "5"}});
    // The list's own now line and the page's idea of it are separate, so the test sets the one and
    // sends the message for the other.
    LS_SetNowLine(1, 2);
    SendMessage(LMSG_LISTSEL, 1, 2, 0, 0);
    Net_TestReset();
    press("LOCAL@FC Adjust@FC Mode", "false");
    press("LOCAL@FC Adjust@Default", "*");
    press("LOCAL@FC Adjust@Aspect Type", "Squeeze");
    SendMessage(LMSG_KNOBVAR, 2, 7, 0, 0);  // no function active: nothing
    // This press also makes the edge crop position the active function, which is why knob 2,
    // silent just before, sends EC Pos afterwards and the knob EC Position exists.
    press("LOCAL@FC Adjust@EC Pos Mode", "true");
    EXPECT_EQ(starting("put Engineering Setup@Switcher@"), (Lines{"put " + IN + "FC Mode@2#false", "put " + IN + "Default#2",
                                      "put " + IN + "Aspect Type@2#Squeeze", "put " + IN + "EC Pos Mode@2#true"}));
    ASSERT_NE(knob("EC Position"), nullptr);
    EXPECT_EQ(knob("EC Position")->min, -120);
    Net_TestReset();
    SendMessage(LMSG_KNOBVAR, 2, -40, 0, 0);
    // The source knob ignores a channel beyond the inputs and the one already taken.
    SendMessage(LMSG_KNOBVAR, 1, 17, 0, 0);
    SendMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
    EXPECT_EQ(starting("put Engineering Setup@Switcher@"), (Lines{"put " + IN + "EC Pos@2#-40"}));
    EXPECT_EQ(LS_GetNowLine(1), 2);

    // The Enhancer button brings the Enhancer view and its knobs.
    Net_TestReset();
    press("LOCAL@FC Adjust@Enhancer Mode", "true");
    EXPECT_EQ(FcAdjustIn.view, FCVIEW_ENHANCER);
    EXPECT_EQ(columns(), 8);
    EXPECT_NE(knob("H/V Ratio"), nullptr);
    SendMessage(LMSG_KNOBVAR, 0x13, 4, 0, 0);
    EXPECT_EQ(starting("put Engineering Setup@Switcher@"), (Lines{"put " + IN + "Enhancer Mode@2#true", "put " + IN + "H/V@2#4"}));
}

TEST_F(SwrFcAdjustPage, TabsSwitchTheViewUnlessDisabled)
{
    open(SWRFC_INPUT_PAGE, kMode0);
    Net_TestReset();
    touch(190, 90);  // Enhancer
    EXPECT_EQ(FcAdjustIn.view, FCVIEW_ENHANCER);
    EXPECT_EQ(columns(), 8);
    // Going to the Enhancer view reads the channels anew: 16 channels with 15 leaves, 240 reads.
    EXPECT_EQ(starting("read " + IN).size(), 16u * 15u);
    touch(120, 90);
    EXPECT_EQ(FcAdjustIn.view, FCVIEW_CONVERT);
    EXPECT_EQ(columns(), 7);
    // The press look ends after its countdown.
    EXPECT_GT(FcAdjustIn.selPushed[0], 0);
    // The bound of 20 passes makes a countdown that does not run out fail the check below instead
    // of hanging the test.
    for (int i = 0; i < 20 && FcAdjustIn.selPushed[0] > 0; ++i) h_.pass();
    EXPECT_EQ(FcAdjustIn.selPushed[0], 0);

    open(SWRFC_INPUT_PAGE, "2,1,1,2,1,1,0,1,0");
    // In mode 2 the page already opens in the Enhancer view, and the touch on the disabled tab
    // leaves it there.
    touch(120, 90);  // Convert is disabled in mode 2
    EXPECT_EQ(FcAdjustIn.view, FCVIEW_ENHANCER);
    EXPECT_EQ(cell(2, 0), "--");
}

TEST_F(SwrFcAdjustPage, ReEntrySourceGreysTheNowLineOnModel256)
{
    SYS_TargetSwrType = SYS_RefSwrType = 256;
    open(SWRFC_INPUT_PAGE, kMode0);
    EXPECT_EQ(LS_GetNData(1), 8);
    channel(IN, 0, {{"FC Mode", "true"}, {"Aspect Type", "Edge Crop"}});
    // Asserted first, as the greying below proves something only if the button was usable before.
    ASSERT_FALSE(grey(17));
    const std::string re = "Engineering Setup@Switcher@Output@ReEntryAssign@";
    for (const char* bad : {"23", "x", ""}) tally(re + bad, "1");
    EXPECT_FALSE(grey(17));
    tally(re + "4", "1");  // input 1, the now line's, re-entered
    EXPECT_EQ(listStatus(1, 0, 0), LST_GREY);
    for (int id : {17, 18, 21, 33, 49, 53}) EXPECT_TRUE(grey(id)) << id;
    // The greying is undone by 0: the line and the buttons come back without entering the page
    // again.
    tally(re + "4", "0");
    EXPECT_EQ(listStatus(1, 0, 0), LST_NORMAL);
    for (int id : {17, 18, 21, 33, 49, 53}) EXPECT_FALSE(grey(id)) << id;
}

// Every button of the page and every knob of each function: the line each sends for the now
// line's channel, or none. A function's knobs send only while it is the active one.
TEST_F(SwrFcAdjustPage, EachButtonAndFunctionKnobSendsItsLeaf)
{
    // A star turns the told state over: FC Mode was told true and goes out as false, EC Pos Mode
    // was not told and goes out as true. Default carries the channel after the #, and there
    // outputs count from 16, so row 2 of the Output page is 18. The Center buttons send position
    // 0. An empty want stands for a press that sends nothing.
    const struct {
        PageId page;
        const char *leaf, *value;
        Lines want;
    } buttons[] = {
        {SWRFC_INPUT_PAGE, "FC Mode", "*", {"put " + IN + "FC Mode@2#false"}},
        {SWRFC_OUTPUT_PAGE, "FC Mode", "*", {}},
        {SWRFC_INPUT_PAGE, "Default", "*", {"put " + IN + "Default#2"}},
        {SWRFC_OUTPUT_PAGE, "Default", "*", {"put " + OUT + "Default#18"}},
        {SWRFC_INPUT_PAGE, "Convert Mode", "Frame", {"put " + IN + "Convert Mode@2#Frame"}},
        {SWRFC_INPUT_PAGE, "Convert Mode", "Field", {"put " + IN + "Convert Mode@2#Field"}},
        {SWRFC_INPUT_PAGE, "Convert Mode", "Adaptive", {"put " + IN + "Convert Mode@2#Adaptive"}},
        {SWRFC_INPUT_PAGE, "Convert Mode", "Other", {}},
        {SWRFC_INPUT_PAGE, "Aspect Type", "Squeeze", {"put " + IN + "Aspect Type@2#Squeeze"}},
        {SWRFC_INPUT_PAGE, "EC Pos Mode", "*", {"put " + IN + "EC Pos Mode@2#true"}},
        {SWRFC_INPUT_PAGE, "EC Pos Center", "*", {"put " + IN + "EC Pos@2#0"}},
        {SWRFC_INPUT_PAGE, "LB Pos Mode", "*", {"put " + IN + "LB Pos Mode@2#true"}},
        {SWRFC_INPUT_PAGE, "LB Pos Center", "*", {"put " + IN + "LB Pos@2#0"}},
        {SWRFC_INPUT_PAGE, "Enhancer Mode", "*", {"put " + IN + "Enhancer Mode@2#true"}},
        {SWRFC_INPUT_PAGE, "Motion Sel", "*", {}},
    };
    for (const auto& b : buttons) {
        // Row 2 must exist on the Output page, which needs the type with four outputs.
        SYS_TargetSwrType = SYS_RefSwrType = b.page == SWRFC_OUTPUT_PAGE ? 64 : 128;  // four FC outputs
        open(b.page, kMode0);
        const std::string& base = b.page == SWRFC_INPUT_PAGE ? IN : OUT;
        channel(base, 2, {{"FC Mode", "true"}, {"Aspect Type", "Edge Crop"}});
        LS_SetNowLine(1, 2);
        SendMessage(LMSG_LISTSEL, 1, 2, 0, 0);
        Net_TestReset();
        press(std::string("LOCAL@FC Adjust@") + b.leaf, b.value);
        EXPECT_EQ(starting("put Engineering Setup@Switcher@"), b.want) << b.leaf << " " << b.value;
    }

    // Knob 2 is shared and sends the leaf of whichever function is active; 3, 4, 5, 0x12 and 0x13
    // belong to the enhancer and stay silent where tried under another function.
    const struct {
        int function, knob;
        const char* leaf;  // null: the knob sends nothing
    } knobs[] = {
        {FCFN_ENHANCER, 2, "Detail Gain"}, {FCFN_CONVERT, 2, "Motion Sel"}, {FCFN_ECPOS, 2, "EC Pos"},
        {FCFN_LBPOS, 2, "LB Pos"},         {FCFN_NONE, 2, nullptr},         {FCFN_ENHANCER, 3, "Limiter"},
        {FCFN_ENHANCER, 4, "Crisp"},       {FCFN_ENHANCER, 5, "Level"},     {FCFN_ENHANCER, 0x12, "Freq"},
        {FCFN_ENHANCER, 0x13, "H/V"},      {FCFN_ENHANCER, 6, nullptr},     {FCFN_CONVERT, 3, nullptr},
        {FCFN_ECPOS, 0x12, nullptr},       {FCFN_LBPOS, 5, nullptr},
    };
    SYS_TargetSwrType = SYS_RefSwrType = 128;
    open(SWRFC_INPUT_PAGE, kMode0);
    LS_SetNowLine(1, 2);
    SendMessage(LMSG_LISTSEL, 1, 2, 0, 0);
    for (const auto& k : knobs) {
        // Set directly instead of through the buttons, so that one opened page serves the whole
        // table and each knob is tested against the chosen function alone.
        FcAdjustIn.active = k.function;
        Net_TestReset();
        SendMessage(LMSG_KNOBVAR, k.knob, 7, 0, 0);
        const Lines want = k.leaf ? Lines{"put " + IN + k.leaf + "@2#7"} : Lines{};
        EXPECT_EQ(starting("put Engineering Setup@Switcher@"), want) << k.function << " knob " << k.knob;
    }
}

// ---------------------------------------------------------------- subscriptions

TEST_F(SwrFcAdjustPage, LeavingRemovesExactlyWhatEnteringAdded)
{
    for (PageId page : {SWRFC_INPUT_PAGE, SWRFC_OUTPUT_PAGE}) {
        open(page, kMode0);
        Lines all = lines();
        Net_TestReset();
        CreatePage(0x00110000);
        const Lines gone = lines();
        all.insert(all.end(), gone.begin(), gone.end());
        std::map<std::string, int> balance;
        int adds = 0;
        for (const std::string& l : all) {
            // substr(4) skips add and its blank, substr(7) does so for remove, so both count on
            // the same path. A path added twice must be removed twice to get back to 0.
            if (l.rfind("add Engineering Setup@Switcher@", 0) == 0) ++balance[l.substr(4)], ++adds;
            if (l.rfind("remove Engineering Setup@Switcher@", 0) == 0) --balance[l.substr(7)];
        }
        // On the Input page 16 channels with 15 leaves are 240 adds. The total guards against a
        // balance that is 0 because nothing was added.
        EXPECT_EQ(adds, page == SWRFC_INPUT_PAGE ? 240 : 4 + 2 * 14) << std::hex << page;
        for (const auto& b : balance) EXPECT_EQ(b.second, 0) << b.first;
    }
}

TEST_F(SwrFcAdjustPage, ChannelTalliesOutsideTheTableAreIgnored)
{
    open(SWRFC_INPUT_PAGE, kMode0);
    for (const char* p : {"16", "-1", "1x", "", "99999"}) tally(IN + "Crisp@" + p, "9");
    // Channel 15 is the last valid one. Its 20 characters are cut to 15, and the loop checks that
    // the other channels keep their blank.
    tally(IN + "Crisp@15", "12345678901234567890");
    EXPECT_EQ(std::string(FCAdjustStatus[15].value[FcLeaf_Crisp]), "123456789012345");
    for (int c = 0; c < 15; ++c) EXPECT_STREQ(FCAdjustStatus[c].value[FcLeaf_Crisp], " ") << c;
}

// ---------------------------------------------------------------- output page

TEST_F(SwrFcAdjustPage, OutputPageRowsByOutputBoard)
{
    SYS_TargetSwrType = SYS_RefSwrType = 64;  // four FC outputs
    // Rows 2 and 3 belong to the second output board: without it they stay listed but greyed.
    GL_OutBoard[1] = 0;
    open(SWRFC_OUTPUT_PAGE, kMode0);
    ASSERT_EQ(LS_GetNData(1), 4);
    EXPECT_EQ(cell(1, 0), "Undefined");
    EXPECT_EQ(listStatus(1, 0, 1), LST_NORMAL);
    EXPECT_EQ(listStatus(1, 0, 2), LST_GREY);
    EXPECT_EQ(listStatus(1, 0, 3), LST_GREY);
    LS_SetNowLine(1, 1);
    SendMessage(LMSG_LISTSEL, 1, 1, 0, 0);
    Net_TestReset();
    press("LOCAL@FC Adjust@Default", "*");
    EXPECT_EQ(starting("put Engineering Setup@Switcher@"), Lines{"put " + OUT + "Default#17"});
    // The source knob counts from 1, so 4 moves to row 3, a row of the absent board, and the
    // buttons grey.
    SendMessage(LMSG_KNOBVAR, 1, 4, 0, 0);
    EXPECT_TRUE(grey(18));
    EXPECT_TRUE(grey(53));
}

TEST_F(SwrFcAdjustPage, OutputModeFromBoardOneAgainstTheSwitcher)
{
    const struct {
        const char* format;
        int mode;
    } cases[] = {{"4,1,0,0,0,0,0,1,0", 1}, {"0,1,0,0,0,0,3,2,0", 0}, {"2,1,1,0,0,0,0,1,0", 2}, {"0,1,0,0,0,0,1,1,0", 3}};
    for (const auto& c : cases) {
        FcAdjustSide s{};
        // Has to be set before TakeFormat, which picks the direction by it.
        s.output = true;
        ASSERT_TRUE(FcAdjust_TakeFormat(s, c.format));
        EXPECT_EQ(s.upDownMode, c.mode) << c.format;
        EXPECT_EQ(s.line, c.format[0] - '0') << c.format;
    }
}

// ---------------------------------------------------------------- pictures

TEST_F(SwrFcAdjustPage, PicturesOfModesHalvesAndOutput)
{
    const struct {
        PageId page;
        const char* format;
        int outBoard2;
        const char* name;
        bool pressSelector;
    } cases[] = {
        {SWRFC_INPUT_PAGE, kMode0, 1, "fcadjust_mode0.png", false},
        {SWRFC_INPUT_PAGE, "0,1,0,0,1,0,3,2,0", 1, "fcadjust_mode1.png", false},
        {SWRFC_INPUT_PAGE, "2,1,1,2,1,1,0,1,0", 1, "fcadjust_mode2.png", false},
        {SWRFC_INPUT_PAGE, "0,1,0,0,1,0,0,3,2", 1, "fcadjust_mode3.png", false},
        {SWRFC_INPUT_PAGE, "4,1,0,0,1,0,3,2,0", 1, "fcadjust_half2.png", true},
        {SWRFC_OUTPUT_PAGE, kMode0, 1, "fcadjust_output2.png", false},
        {SWRFC_OUTPUT_PAGE, kMode0, 0, "fcadjust_output1.png", false},
    };
    for (const auto& c : cases) {
        SYS_TargetSwrType = SYS_RefSwrType = c.page == SWRFC_OUTPUT_PAGE && c.outBoard2 ? 64 : 128;
        GL_OutBoard[1] = c.outBoard2;
        open(c.page, c.format);
        const std::string& base = c.page == SWRFC_INPUT_PAGE ? IN : OUT;
        for (int n = 0; n < 4; ++n) {
            channel(base, n, {{"FC Mode", n == 1 ? "false" : "true"}, {"Convert Mode", n ? "Frame" : "Adaptive"},
                              {"Motion Sel", "2"}, {"Aspect Type", n == 2 ? "LB 16:9" : "Edge Crop"},
                              {"EC Pos Mode", "true"}, {"EC Pos", "-12"}, {"LB Pos Mode", "false"},
                              {"Enhancer Mode", "true"}, {"Detail Gain", "64"}, {"Limiter", "10"}});
        }
        if (c.page == SWRFC_INPUT_PAGE)
            tally("Engineering Setup@Switcher@Input@List", "1,Camera 1,0,0");
        // The format opens on inputs 1 to 8, as no other input was chosen; the touch brings the
        // second half into the picture.
        if (c.pressSelector) touch(620, 90);
        h_.pass(3);
        // The picture is compared with a stored reference, and a result other than 0 fails the
        // case. Type, boards, format and channel values above all shape the picture, so changing
        // one of them calls for a new reference.
        EXPECT_EQ(shot::compareWithReference(std::string("gui/pages/swrsetup/data/") + c.name, 0, 0, 800, 600,
                                             "KW4_SWRSETUP_WRITE_REFERENCE"),
                  0)
            << c.name;
    }
}

}  // namespace
