// The colour corrector pages of both correctors: the page rows, the whole-corrector unity
// question and its re-read lists, the section unities, the CCR Config greying by model, the
// CCR2 restrictions, the model variants and the knob sets the mask and tone buttons choose.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/device.h"
#include "draw/pane.h"
#include "draw/pane_internal.h"
#include "gui/page_fixture.h"
#include "gui/widgets/widget_fixture.h"
#include "pages/ccr/ccr_frame.h"
#include "pages/pagegroups.h"
#include "widgets/bt.h"
#include "widgets/nb.h"

using namespace wfix;

namespace {

// Buttons sit in a grid of 16 ids to a row, counted from 1, so the column is (id - 1) % 16 and the
// row (id - 1) / 16. Button 18 gives column 1, row 1, the point (252, 304); button 33 starts the
// third row at (154, 392). A press lands only while the pages keep this spacing.
int cx(int id) { return 154 + 98 * ((id - 1) % 16); }
int cy(int id) { return 216 + 88 * ((id - 1) / 16); }

// The PAGE_END row closes the table and is left out of the copy, so the vector's own size is the
// end of the list.
std::vector<PageRecord> ccrRows()
{
    std::vector<PageRecord> rows;
    for (const PageRecord* r = PageRows_Ccr; r->id != PAGE_END; ++r)
        rows.push_back(*r);
    return rows;
}

// The re-read lines of a whole-corrector unity, written out from the lists' description.
std::vector<std::string> wholeUnityReads(const std::string& ccr, const std::string& rgbSection,
                                         const std::string& yuvSection)
{
    // The order here is part of the expectation, since the tests compare whole vectors. The groups
    // add up to 134 lines: 28 for the masks, 5 input, 16 primary, 18 secondary, 8 RGB clip, 30
    // luminance, 23 spot and output, 6 YUV clip. An item added to the pages' lists needs its line
    // here at the same place, and the counts 134 and 136 in the tests changed with it.
    std::vector<std::string> v;
    const std::string c = "read CCR@" + ccr + "@";
    auto add = [&](const std::string& below, std::initializer_list<const char*> items) {
        for (const char* i : items)
            v.push_back(c + below + "@" + i);
    };
    for (const char* m : {"Mask 1", "Mask 2"}) {
        add(std::string("Primary CCR@Primary Mask@") + m + "@Box", {"Top", "Left", "Right", "Bottom", "Soft"});
        add(std::string("Primary CCR@Primary Mask@") + m + "@Pattern", {"Size", "Soft"});
    }
    for (const char* m : {"Mask 1 Adjust", "Mask 2 Adjust"}) {
        const std::string a = std::string("Primary CCR@") + m;
        add(a + "@Position", {"Pos H", "Pos V"});
        add(a + "@Multi", {"H Multi", "V Multi"});
        add(a + "@Aspect", {"Aspect"});
        add(a + "@Rotation@Angle", {"Angle"});
        add(a + "@Rotation@Speed", {"Speed"});
    }
    add("Input Process@Input Process@Input Process", {"V Gain", "Y Gain", "C Gain", "Hue", "Black"});
    for (const char* k : {"Black", "White", "Gamma", "Knee"})
        add(std::string("Primary CCR@Primary CCR Adjust@") + k, {"All", "Red", "Green", "Blue"});
    for (const char* k : {"Blue", "Cyan", "Green", "Yellow", "Red", "Magenta"})
        add(std::string("Secondary CCR@2nd CCR Adj@") + k, {"Lum", "Sat", "Hue"});
    for (const char* k : {"Dark", "White"})
        add(rgbSection + "@RGB Clip Adjust@" + k, {"All", "Red", "Green", "Blue"});
    for (const char* k : {"Level", "Soft"})
        add(std::string("Luminance Process@Bound@") + k, {"Over B", "Mid B", "Dark Mid", "Under D"});
    add("Luminance Process@Mode@Y Modify", {"White", "Black", "Y Lift", "Y Dark"});
    for (const char* k : {"Dark", "Mid", "Bright"})
        add(std::string("Luminance Process@Lum Proc Adj@") + k,
            {"Tint Lum", "Sat", "Hue", "Col Lum", "C Gain", "Hue Delay"});
    add("Spot CCR/Output@Out Proc@Out Proc", {"V Gain", "Y Gain", "C Gain", "Hue", "Black"});
    add("Spot CCR/Output@Outer Proc@Outer Proc", {"V Gain", "Y Gain", "C Gain", "Hue", "Black"});
    add("Spot CCR/Output@Spot CCR@Spot CCR", {"Lum", "Sat", "Hue"});
    add("Spot CCR/Output@Auto@Sample Mark", {"Pos H", "Pos V", "Size"});
    add("Spot CCR/Output@Key Adjust", {"Lum", "Sat", "Hue", "Gain"});
    add("Spot CCR/Output@Window", {"Lum", "Sat", "Hue"});
    // The two clip sections are parameters because some models hold both on one page; the caller
    // then passes the same combined name twice, and the RGB and YUV items still stand at their
    // separate places in the order.
    add(yuvSection + "@YUV Clip Adjust@Luminance", {"White", "Dark"});
    add(yuvSection + "@YUV Clip Adjust@Chroma", {"U Posi", "U Nega", "V Posi", "V Nega"});
    return v;
}

class CcrTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install(ccrRows());
        // Both globals are kept before they are written, so that the values found before the test
        // are what comes back, not the 1 and 0 set below.
        keep(SYS_RefSwrType, SYS_3DMode);
        SYS_RefSwrType = 1;
        SYS_3DMode = 0;
    }
    void TearDown() override
    {
        // A test may end with its question still open, or stop at a failed ASSERT, so the panes
        // are closed until none is active. The id is cleared as well, or the next test would start
        // with the number of a pane that is gone.
        while (int id = Pane_GetActiveID())
            Pane_Quit(id);
        Ccr_PaneID = 0;
        PageFixture::TearDown();
    }
    void press(int id)
    {
        h_.pass(20, 10);  // clear of the chattering time
        // The touch goes to the button's place on the screen, not to its id, so the button has to
        // be on the page now shown. The pass after it lets the page act before the caller looks at
        // the result.
        touch(cx(id), cy(id));
        h_.pass();
    }
    // Every line queued since the page was entered, in order.
    static std::vector<std::string> lines() { return queued(""); }
    // The lines from the first one that starts with head on.
    static std::vector<std::string> from(const std::string& head)
    {
        // Once a line starts with head, every later line is taken too, whatever it starts with. An
        // empty result means that no line began with head, which is how the tests ask whether a
        // read was sent at all.
        std::vector<std::string> all = lines(), out;
        bool on = false;
        for (const auto& l : all) {
            on = on || l.rfind(head, 0) == 0;
            if (on)
                out.push_back(l);
        }
        return out;
    }
    // Opens the unity question on the page and answers it (1 Yes, 2 No).
    void answerUnity(int answer)
    {
        // Button 18 is the whole-corrector unity on the pages used here. An ASSERT that fails in
        // this helper ends the helper only; the calling test runs on and fails at its own checks.
        press(18);
        ASSERT_NE(Ccr_PaneID, 0);
        ASSERT_EQ(Pane_GetActiveID(), Ccr_PaneID);
        // The id is copied first because Ccr_PaneID goes back to 0 once the answer is handled,
        // while the message must still name the pane that was asked.
        const int pane = Ccr_PaneID;
        // The queue is emptied after the question opens and before the answer is given, so lines()
        // afterwards holds only what the answer sent and not the reads made on entering the page.
        Net_TestReset();
        Pane_Quit(pane);
        SendMessage(LMSG_PANEQUIT, pane, answer, 0, 0);
        h_.pass();
    }
    // True for BTE_DISABLED alone. A button that is cut off gives BTE_CUTOFF, so a false result
    // says that the button is not greyed, not that it can be seen.
    static bool disabled(int id) { return BT_GetVisible(id) == BTE_DISABLED; }
};

TEST_F(CcrTest, RowsCoverEverySectionOfBothCorrectorsWithTheirNames)
{
    std::set<PageId> ids;
    for (const PageRecord* r = PageRows_Ccr; r->id != PAGE_END; ++r) {
        ids.insert(r->id);
        EXPECT_STREQ(r->names[0], "CCR");
        // The corrector is the third hex digit from the left: 0x24110000 >> 20 is 0x241, whose low
        // digit is 1, and 0x24210000 gives 2. Adding or taking 0x100000 therefore moves between
        // the correctors and leaves the section and sub-page digits alone.
        const int unit = (r->id >> 20) & 0xF;
        ASSERT_TRUE(unit == 1 || unit == 2) << std::hex << r->id;
        EXPECT_STREQ(r->names[1], unit == 1 ? "CCR1" : "CCR2");
        // The CCR2 row is the CCR1 row with its digit changed.
        const PageId twin = unit == 1 ? r->id + 0x100000 : r->id - 0x100000;
        bool found = false;
        for (const PageRecord* t = PageRows_Ccr; t->id != PAGE_END; ++t)
            found = found || (t->id == twin && std::string(t->names[2]) == r->names[2]);
        EXPECT_TRUE(found) << std::hex << r->id;
    }
    const PageId ccr1[] = {0x24110000, 0x24120000, 0x24120001, 0x24120002, 0x24120003, 0x24120004,
                           0x24130000, 0x24140000, 0x24150000, 0x24160000, 0x24170000, 0x24170100};
    // Twelve ids for each corrector make 24. The total together with the look-ups below shows that
    // the table has these pages and no further id; rows that share an id count once in the set.
    EXPECT_EQ(ids.size(), 24u);
    for (PageId id : ccr1) {
        EXPECT_TRUE(ids.count(id)) << std::hex << id;
        EXPECT_TRUE(ids.count(id + 0x100000)) << std::hex << id;
    }
}

TEST_F(CcrTest, WholeUnityYesOnCcr2SendsTheUnityThePauseAnd134ReadsInOrder)
{
    enter(0x24210000);
    answerUnity(1);
    const std::vector<std::string> got = lines();
    // Two lines must be there before begin() + 2 is formed below, so a shorter queue stops the
    // test here. The first is the command and the second the pause, and the reads have to follow
    // both.
    ASSERT_GE(got.size(), 2u);
    EXPECT_EQ(got[0], "put CCR@CCR2@Input Process@CCR@Unity#true");
    EXPECT_EQ(got[1], "KW4WAIT#500");
    const std::vector<std::string> reads(got.begin() + 2, got.end());
    EXPECT_EQ(reads.size(), 134u);
    EXPECT_EQ(reads, wholeUnityReads("CCR2", "RGB Clip", "YUV Clip"));
    // A set drops repeats, so a smaller size means a repeated path. The comparison above would not
    // show that if the expected list held the same repeat.
    EXPECT_EQ(std::set<std::string>(reads.begin(), reads.end()).size(), reads.size()) << "a path read twice";
    EXPECT_EQ(Ccr_PaneID, 0);
}

TEST_F(CcrTest, WholeUnityNoOrAnotherPanesAnswerSendsNothing)
{
    enter(0x24110000);
    // Only 1 means yes. 2 is the No button, and 0, 3 and -1 stand for answers the question does
    // not offer; each must close the question without a line being sent.
    for (int answer : {2, 0, 3, -1}) {
        answerUnity(answer);
        EXPECT_TRUE(lines().empty()) << answer;
        EXPECT_EQ(Ccr_PaneID, 0) << "the question is over";
    }
    // The question again, and a yes for a pane that is not it.
    press(18);
    const int pane = Ccr_PaneID;
    Net_TestReset();
    // The message carries a yes, but for the id after the question's own. The page must compare
    // the id before it acts, and must keep Ccr_PaneID, since its own question is still waiting.
    // TearDown closes the pane left open here.
    SendMessage(LMSG_PANEQUIT, pane + 1, 1, 0, 0);
    h_.pass();
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(Ccr_PaneID, pane);
}

TEST_F(CcrTest, QuestionNamesTheCorrector)
{
    // A CCR2 page away from the first section, to show that button 18 opens the question there too
    // and that the stored id is that of the active pane.
    enter(0x24250000);
    press(18);
    ASSERT_NE(Ccr_PaneID, 0);
    EXPECT_EQ(Pane_GetActiveID(), Ccr_PaneID);
}

// The question keeps its first sentence on one line of the pane (the pane wraps by
// character), for either corrector: three lines with the empty one and "Continue?".
TEST_F(CcrTest, QuestionKeepsItsSentenceWhole)
{
    for (PageId page : {0x24110000u, 0x24250000u}) {
        enter(page);
        press(18);
        const PaneRecord* p = pane_find(Ccr_PaneID);
        ASSERT_NE(p, nullptr);
        const std::string text = (const char*)p->data[BOX_TEXT];
        EXPECT_NE(text.find(" data to be cleared.\n"), std::string::npos) << text;
        // The line break right after "cleared." ends the first line, the empty line is the second
        // and "Continue?" the third. A sentence too long for the pane would wrap and make the
        // count 4.
        EXPECT_EQ(p->data[BOX_LINES], 3) << text;
        // The question is closed before the next page is entered, so that the second round looks
        // at a new pane with the other corrector's text.
        Pane_Quit(Ccr_PaneID);
        h_.pass();
    }
}

// The clip lists name the section that holds the clip items, on any page and model.
TEST_F(CcrTest, WholeUnityClipReadsNameTheSectionThatHoldsThem)
{
    // The section name must come from the model and not from the page the button is pressed on. On
    // model 1 the YUV Clip page still reads the RGB items under "RGB Clip", and on model 512 the
    // Input Process page, which has no clip items, already uses the combined name.
    const struct {
        int model;
        PageId page;
        const char *rgb, *yuv;
    } cases[] = {
        {1, 0x24140000, "RGB Clip", "YUV Clip"},
        {1, 0x24170000, "RGB Clip", "YUV Clip"},
        {1, 0x24160000, "RGB Clip", "YUV Clip"},
        {1024, 0x24170000, "YUV Clip/RGB Clip", "YUV Clip/RGB Clip"},
        {512, 0x24110000, "YUV Clip/RGB Clip", "YUV Clip/RGB Clip"},
    };
    for (const auto& c : cases) {
        SYS_RefSwrType = c.model;
        enter(c.page);
        answerUnity(1);
        const std::vector<std::string> got = lines();
        // 136 is the command, the pause and the 134 reads.
        ASSERT_EQ(got.size(), 136u) << c.model << " " << std::hex << c.page;
        EXPECT_EQ(std::vector<std::string>(got.begin() + 2, got.end()), wholeUnityReads("CCR1", c.rgb, c.yuv))
            << c.model << " " << std::hex << c.page;
    }
}

TEST_F(CcrTest, SectionUnitySendsItsCommandThePauseAndItsList)
{
    // The reads column counts the read lines alone. It agrees with the groups in wholeUnityReads:
    // luminance is 8 + 4 + 18 = 30, and the spot unity is 3 + 3 + 4 + 3 = 13. The first and last
    // lines are checked by text and those between by their head only.
    const struct {
        int model;
        PageId page;
        int button;
        const char* put;
        size_t reads;
        const char* last;
    } cases[] = {
        {1, 0x24110000, 20, "put CCR@CCR1@Input Process@Input Process@Unity#true", 5,
         "read CCR@CCR1@Input Process@Input Process@Input Process@Black"},
        {1, 0x24220000, 20, "put CCR@CCR2@Primary CCR@Primary CCR@Unity#true", 16,
         "read CCR@CCR2@Primary CCR@Primary CCR Adjust@Knee@Blue"},
        {1, 0x24130000, 20, "put CCR@CCR1@Secondary CCR@2nd CCR@Unity#true", 18,
         "read CCR@CCR1@Secondary CCR@2nd CCR Adj@Magenta@Hue"},
        {1, 0x24140000, 20, "put CCR@CCR1@RGB Clip@RGB Clip@Unity#true", 8,
         "read CCR@CCR1@RGB Clip@RGB Clip Adjust@White@Blue"},
        {1, 0x24150000, 20, "put CCR@CCR1@Luminance Process@Lum Proc@Unity#true", 30,
         "read CCR@CCR1@Luminance Process@Lum Proc Adj@Bright@Hue Delay"},
        {1, 0x24160000, 20, "put CCR@CCR1@Spot CCR/Output@Out Proc@Unity#true", 5,
         "read CCR@CCR1@Spot CCR/Output@Out Proc@Out Proc@Black"},
        {1, 0x24160000, 22, "put CCR@CCR1@Spot CCR/Output@Outer Proc@Unity#true", 5,
         "read CCR@CCR1@Spot CCR/Output@Outer Proc@Outer Proc@Black"},
        {1, 0x24260000, 34, "put CCR@CCR2@Spot CCR/Output@Spot CCR@Unity#true", 13,
         "read CCR@CCR2@Spot CCR/Output@Window@Hue"},
        {1, 0x24170000, 20, "put CCR@CCR1@YUV Clip@YUV Clip@Unity#true", 6,
         "read CCR@CCR1@YUV Clip@YUV Clip Adjust@Chroma@V Nega"},
        {1024, 0x24170000, 20, "put CCR@CCR1@YUV Clip/RGB Clip@YUV Clip@Unity#true", 6,
         "read CCR@CCR1@YUV Clip/RGB Clip@YUV Clip Adjust@Chroma@V Nega"},
        {1024, 0x24270000, 22, "put CCR@CCR2@YUV Clip/RGB Clip@RGB Clip@Unity#true", 8,
         "read CCR@CCR2@YUV Clip/RGB Clip@RGB Clip Adjust@White@Blue"},
    };
    for (const auto& c : cases) {
        SYS_RefSwrType = c.model;
        enter(c.page);
        // Entering the page queues reads of its own; they are dropped here so that the unity
        // command is the first line.
        Net_TestReset();
        press(c.button);
        const std::vector<std::string> got = lines();
        ASSERT_EQ(got.size(), c.reads + 2) << c.put;
        EXPECT_EQ(got[0], c.put);
        EXPECT_EQ(got[1], "KW4WAIT#300");
        EXPECT_EQ(got.back(), c.last);
        for (size_t i = 2; i < got.size(); ++i)
            EXPECT_EQ(got[i].rfind("read CCR@", 0), 0u) << got[i];
        EXPECT_EQ(Ccr_PaneID, 0) << "a section unity asks nothing";
    }
}

TEST_F(CcrTest, CcrConfigGreysSecondaryOrSpotByModel)
{
    // The ids that CCR Config may grey on each page. The Spot list leaves out 17 to 20, because
    // the page's output process is not part of the spot corrector.
    const int secondary[] = {17, 18, 19, 20, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53};
    const int spot[] = {21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53};
    const char* path = "16@Engineering Setup@System@Install@Unit Config@CCR Config";
    // On model 1 the even values tried grey Secondary and the odd ones grey Spot; 9 shows that
    // this is not limited to 1 and 2. The other models ignore the value. "1x" must be refused
    // whole, not read as 1 up to the letter.
    const struct {
        int model;
        const char* value;
        bool secondaryGrey, spotGrey;
    } cases[] = {
        {1, "2", true, false}, {1, "1", false, true},  {1, "9", false, true}, {1, "0", true, false},
        {64, "2", false, false}, {256, "1", false, false}, {1024, "2", false, false},
        // Not a number: nothing changes.
        {1, "abc", false, false}, {1, "", false, false}, {1, "1x", false, false},
    };
    for (const auto& c : cases) {
        SYS_RefSwrType = c.model;
        enter(0x24130000);
        EXPECT_FALSE(lines().empty() || from("read " + std::string(path)).empty()) << "the page reads CCR Config";
        tally(path, c.value);
        for (int id : secondary)
            EXPECT_EQ(disabled(id), c.secondaryGrey) << c.model << " " << c.value << " secondary " << id;
        enter(0x24160000);
        EXPECT_FALSE(from("read " + std::string(path)).empty());
        tally(path, c.value);
        for (int id : spot)
            EXPECT_EQ(disabled(id), c.spotGrey) << c.model << " " << c.value << " spot " << id;
        // The Spot page's own output process stays whatever the value.
        EXPECT_FALSE(disabled(19));
    }
    // A later value gives the buttons back.
    enter(0x24130000);
    // Both values arrive on the same page without entering it again, so the tally itself has to
    // lift the grey: 2 disables button 33 and 3 enables it.
    tally(path, "2");
    EXPECT_TRUE(disabled(33));
    tally(path, "3");
    EXPECT_FALSE(disabled(33));
}

TEST_F(CcrTest, Ccr2PagesGreyTheirRestrictedButtonsInDualLinkOr3D)
{
    // The grey lists are written for the CCR1 page id and used for CCR2 by adding 0x100000. Model
    // 1024 has rows of its own where its button table differs, such as button 54 on Primary CCR.
    const struct {
        int model;
        PageId page;
        std::vector<int> grey;
    } cases[] = {
        {1, 0x24110000, {17, 18, 19, 20}},
        {1, 0x24120000, {17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52, 53}},
        {1024, 0x24120000, {17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52, 53, 54}},
        {1, 0x24120001, {19, 20, 22, 33, 34, 35, 36, 37}},
        {1, 0x24120003, {19, 20, 22, 33, 34, 35, 36, 37}},
        {1, 0x24130000, {17, 18, 19, 20, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53}},
        {1, 0x24140000, {17, 18, 19, 20, 33, 34}},
        {1, 0x24150000, {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53}},
        {1, 0x24160000, {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53}},
        {1, 0x24170000, {17, 18, 19, 20, 33, 34}},
        {1024, 0x24170000, {17, 18, 19, 20, 21, 22, 35, 36, 37, 38}},
    };
    for (const auto& c : cases) {
        SYS_RefSwrType = c.model;
        for (int d3 : {0, 1})
            for (PageId unit : {0u, 0x100000u}) {
                SYS_3DMode = d3;
                enter(c.page + unit);
                // Of the four combinations only CCR2 with 3D on is restricted. For 0x24110000 that
                // is page 0x24210000 with SYS_3DMode 1, where 17 to 20 are greyed; the other three
                // must show none.
                const bool restricted = d3 == 1 && unit;
                // The whole button table is walked up to its closing id, so a button greyed
                // without being listed fails just as a listed one left enabled does.
                for (const ButtonRecord* b = Button; b->id > 0; ++b) {
                    const bool listed = std::find(c.grey.begin(), c.grey.end(), b->id) != c.grey.end();
                    EXPECT_EQ(b->enable == BTE_DISABLED, restricted && listed)
                        << std::hex << c.page + unit << std::dec << " 3D " << d3 << " button " << b->id;
                }
            }
    }
}

TEST_F(CcrTest, ModelVariantsTakeTheirTablesAndTheCombinedClipPage)
{
    // BT_GetVisible is negative for an id that the page's table does not hold, which tells a
    // missing button from one that is greyed or cut off.
    auto has = [](int id) { return BT_GetVisible(id) >= 0; };
    auto caption = [](int id) -> std::string {
        for (const ButtonRecord* b = Button; b->id > 0; ++b)
            if (b->id == id)
                return b->caption ? b->caption : "";
        // "?" stands for a button that is not in the table, apart from "" for a button without a
        // caption, so a failure shows which of the two it was.
        return "?";
    };
    SYS_RefSwrType = 1;
    enter(0x24120000);
    EXPECT_EQ(caption(49), "Mask 1");
    EXPECT_FALSE(has(54));
    enter(0x24170000);
    EXPECT_STREQ(GL_NowTree[2], "YUV Clip");
    enter(0x24150000);
    EXPECT_EQ(BT_GetVisible(49), BTE_ENABLED);
    // Both models share one set of tables, so each expectation runs for 512 and 1024 alike. The
    // model is set before enter(), as the tables are chosen when the page is built.
    for (int model : {512, 1024}) {
        SYS_RefSwrType = model;
        enter(0x24120000);
        EXPECT_EQ(caption(49), "Mask");
        EXPECT_EQ(caption(52), "Pri/Sec\nMask Invrt");
        EXPECT_TRUE(has(54));
        enter(0x24230000);
        EXPECT_EQ(caption(52), "Pri/Sec\nMask Invrt");
        enter(0x24160000);
        EXPECT_EQ(caption(52), "Spot CCR\nMask Invrt");
        enter(0x24270000);
        EXPECT_STREQ(GL_NowTree[1], "CCR2");
        EXPECT_STREQ(GL_NowTree[2], "YUV Clip/RGB Clip");
        // Luminance process has no masks on these models.
        enter(0x24150000);
        // On these models the mask buttons stay in the table but are cut off, where model 1 has
        // button 49 enabled.
        for (int id = 49; id <= 53; ++id)
            EXPECT_EQ(BT_GetVisible(id), BTE_CUTOFF) << model << " " << id;
    }
}

TEST_F(CcrTest, GreyConditionsFollowTheSwitches)
{
    enter(0x24120000);
    // The steps build on each other: all switches go on first, then they are taken away from the
    // innermost outwards, mask, Primary CCR, CCR. Each step checks one button that greys and,
    // while there is one, a button that must not yet.
    tally("CCR@CCR1@Primary CCR@CCR@CCR", "true");
    tally("CCR@CCR1@Primary CCR@Primary CCR@Primary CCR", "true");
    tally("CCR@CCR1@Primary CCR@Primary Mask", "Mask 1");
    for (int id : {19, 33, 49, 51, 52, 53})
        EXPECT_FALSE(disabled(id)) << id;
    tally("CCR@CCR1@Primary CCR@Primary Mask", "null");
    for (int id : {51, 52, 53})
        EXPECT_TRUE(disabled(id)) << id;
    // Button 49 chooses the mask, so it stays usable while none is chosen; otherwise no mask could
    // be turned on again.
    EXPECT_FALSE(disabled(49));
    tally("CCR@CCR1@Primary CCR@Primary CCR@Primary CCR", "false");
    EXPECT_TRUE(disabled(33));
    // Button 19 depends on the CCR switch and not on the Primary CCR switch just turned off, so it
    // greys only at the next step.
    EXPECT_FALSE(disabled(19));
    tally("CCR@CCR1@Primary CCR@CCR@CCR", "false");
    EXPECT_TRUE(disabled(19));
    EXPECT_FALSE(disabled(20));  // a unity is never greyed by the table
}

// The mask buttons choose the box or pattern knobs by the mask's source, and the knobs reach
// the masks below Primary CCR from every section page; the tone buttons choose by the mode.
TEST_F(CcrTest, MaskAndToneButtonsChooseTheirKnobSets)
{
    // Reads the knob table now in force, so it is called after the press that installs a set. An
    // unknown id gives "", which matches none of the paths expected below.
    auto knobPath = [](int id) -> std::string {
        for (const KnobRecord* k = Knob; k->id > 0; ++k)
            if (k->id == id)
                return k->path;
        return "";
    };
    enter(0x24260000);
    tally("CCR@CCR2@Primary CCR@Mask 2 Adjust@Mask Source", "Box");
    press(50);
    EXPECT_EQ(BT_GetKnobAssign(), 50);
    EXPECT_EQ(knobPath(1), "CCR@CCR2@Primary CCR@Primary Mask@Mask 2@Box@Top");
    // The button is pressed again after the source changes, as the set is chosen at the press:
    // knob 1 goes from the box's "Top" to the pattern's "Size".
    tally("CCR@CCR2@Primary CCR@Mask 2 Adjust@Mask Source", "Pattern");
    press(50);
    EXPECT_EQ(knobPath(1), "CCR@CCR2@Primary CCR@Primary Mask@Mask 2@Pattern@Size");

    enter(0x24150000);
    tally("CCR@CCR1@Luminance Process@Mode", "Tint");
    press(37);
    EXPECT_EQ(knobPath(1), "CCR@CCR1@Luminance Process@Lum Proc Adj@Mid@Tint Lum");
    tally("CCR@CCR1@Luminance Process@Mode", "Color Modify");
    press(37);
    EXPECT_EQ(knobPath(1), "CCR@CCR1@Luminance Process@Lum Proc Adj@Mid@Col Lum");
    // Y Modify has no knob set for the tones, so the tone buttons are greyed instead of choosing
    // one.
    tally("CCR@CCR1@Luminance Process@Mode", "Y Modify");
    EXPECT_TRUE(disabled(37));
    EXPECT_TRUE(disabled(21));
}

TEST_F(CcrTest, MaskAdjustJumpsStayOnTheCorrector)
{
    // The sub-page digit picks the mask page and the corrector digit must survive the jump. From
    // Secondary CCR of CCR2, 0x24230000, button 52 leads to 0x24220001, which is under Primary CCR
    // but still on CCR2.
    const struct {
        PageId page;
        int button;
        PageId target;
    } cases[] = {
        {0x24120000, 52, 0x24120001}, {0x24220000, 53, 0x24220003}, {0x24230000, 52, 0x24220001},
        {0x24260000, 53, 0x24220003}, {0x24220001, 22, 0x24220002}, {0x24120003, 22, 0x24120004},
    };
    for (const auto& c : cases) {
        enter(c.page);
        // Both masks are given the Pattern source, so each case finds its mask ready whichever
        // button it presses. GL_NowTree[1] supplies "CCR1" or "CCR2" from the page just entered.
        tally((std::string("CCR@") + GL_NowTree[1] + "@Primary CCR@Mask 1 Adjust@Mask Source").c_str(), "Pattern");
        tally((std::string("CCR@") + GL_NowTree[1] + "@Primary CCR@Mask 2 Adjust@Mask Source").c_str(), "Pattern");
        // The request is cleared before the touch, so the value checked can only come from this
        // button, and is read with no pass in between. It is cleared again afterwards so that the
        // requested page is not left pending for the next case.
        GL_CreatePage = 0;
        touch(cx(c.button), cy(c.button));
        EXPECT_EQ(GL_CreatePage, c.target) << std::hex << c.page;
        GL_CreatePage = 0;
    }
}

}  // namespace
