// Wipe pattern selector: subscription, tallies and the knob column, layers, touches, the
// grey-out of M/E and CCR pages, the icons and the look.
#include "widgets/ps.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>

#include "draw/graphics.h"
#include "psel_fixture.h"
#include "support/screenshot.h"
#include "util/log.h"
#include "widgets/rows.h"

using namespace wfix;
using namespace pfix;

namespace {

KnobDef nb_crop_size[] = {
    NB_ROW(1, "Size", NBF_2DEC, 0, 100, "~@Size", 10),
    NB_END,
};

PtnSelectDef ps_main = {1, "~@Pattern", nullptr, nullptr};
PtnSelectDef ps_plain = {0, "~@Pattern", nullptr, nullptr};
PtnSelectDef ps_crop = {0, "~@Pattern", nb_crop_size, "Pattern\nSelect"};
PtnSelectDef ps_mask = {0, "~@Pattern", PS_KNOBS_FXU_MASK, "Mask"};

constexpr PageId kMain = 0x11510000, kSubMain = 0x15510000, kCrop = 0x41160001,
                 kMask = 0x41240001, kCcr = 0x24220002, kOther = 0x32410000;
const char* const kMainPath = "M/E-1@Wipe@Main Pattern@Pattern";

PageRecord psPage(PageId id, std::initializer_list<const char*> names, PtnSelectDef* def,
                  int argument = 0)
{
    return selectorPage(id, names, OBJ_PS, def, argument, &recorder());
}

class PatternSelectorTest : public PageObjectTest {
protected:
    void SetUp() override
    {
        install({psPage(kMain, {"M/E-1", "Wipe", "Main Pattern"}, &ps_main),
                 psPage(kSubMain, {"M/E-1", "Wipe", "Pattern"}, &ps_main),
                 psPage(kCrop, {"FXU", "Edge", "Wipe Crop", "Pattern Select"}, &ps_crop, PS_ARG_25),
                 psPage(kMask, {"FXU", "Video Modify", "Mask", "Pattern Select"}, &ps_mask),
                 psPage(kCcr, {"CCR", "Secondary CCR", "Mask Ptn Select"}, &ps_plain),
                 {kOther, {"Misc"}, {{OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0}});
        SYS_RefSwrType = 0x40;
        // The shown layer outlives a page; each test starts on Standard.
        PS_State.Layer = 0;
        // The icons are loaded once a run in the display's format: load them here, on the
        // test display, whichever test comes first.
        if (!PS_State.IsInit) {
            PS_Create(&ps_plain, 0);
            PS_Create(nullptr, 0);
        }
    }
    // The patterns the selector sent.
    static std::vector<std::string> lines()
    {
        std::vector<std::string> out;
        for (auto& l : queued("Pattern@Pattern#"))
            if (l.rfind("put ", 0) == 0)
                out.push_back(l);
        return out;
    }
    // The pattern shown in place i (left to right, top to bottom).
    static int shownAt(int i) { return WipePattern[PS_State.Layer][i].pattern; }
    // A touch in the middle of place i, released at once.
    void touchPlace(int i)
    {
        touch(PS_PlaceX(i) + 35, PS_PlaceY(i) + 30);
        SendMessage(MSG_UP, 0, 0, 0, 0);
    }
    static void touchLayer(int i) { touch(PS_LayerX(i) + 40, PS_LayerY(i) + 20); }
    static std::string title() { return NB_GetTitle(); }

    ConfigGuard guard_;
};

TEST_F(PatternSelectorTest, CreationSubscribesThePathAndTheTeardownRemovesItOnce)
{
    enter(kMain);
    EXPECT_EQ(queued("@Pattern"), (std::vector<std::string>{std::string("add ") + kMainPath}));
    EXPECT_STREQ(PtnSelect.path, kMainPath);
    EXPECT_EQ(PtnSelect.layers, 1);
    EXPECT_EQ(PS_State.MaxPattern, 24);
    EXPECT_EQ(PS_State.Select, -1);
    Net_TestReset();
    CreatePage(kOther);
    EXPECT_EQ(queued("@Pattern"), (std::vector<std::string>{std::string("remove ") + kMainPath}));
    EXPECT_EQ(PtnSelect.layers, -1);
    Net_TestReset();
    EXPECT_EQ(PS_Create(nullptr, 0), -1);
    EXPECT_TRUE(queued("@Pattern").empty());
    // The SUB bank's path names the bank's second program.
    assignME1(1);
    enter(kSubMain);
    EXPECT_STREQ(PtnSelect.path, "M/E-1 SUB@Wipe@Pattern@Pattern");
}

TEST_F(PatternSelectorTest, TallyLightsThePatternShowsItsLayerAndSetsTheKnobs)
{
    enter(kMain);
    // value, the layer shown after it, the knob column's title ("-" for unchanged).
    struct Case {
        const char* value;
        int select, layer;
        const char* title;
    } cases[] = {
        {"222", 222, 5, "222"},     // Mosaic 3, mosaic table 3
        {"222", 222, 5, "-"},       // the same pattern again: ignored
        {"1", 1, 0, ""},            // no table of its own, none in the definition: blank
        {"49", 49, 1, "49"},        // Enhanced, its own table
        {"304", 304, 1, ""},        // in Standard's place 25 too, but Enhanced's place 9 comes first
        {"273", 273, 6, "273"},     // Random/Dust
        {"265", 265, 5, "265"},     // Mosaic 3, mosaic table 1
        {"9999", 9999, 0, "-"},     // in no layer: Standard, knobs left alone
        {"8000", 8000, 0, "-"},
        {"0", 8000, 0, "-"},        // 0 is no pattern
        {"abc", 8000, 0, "-"},      // not a number
        {"12abc", 8000, 0, "-"},
        {"", 8000, 0, "-"},
        {" 102 ", 102, 2, ""},      // Rotary
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        NB_Create(nb_crop_size, "-");
        tally(kMainPath, c.value);
        EXPECT_EQ(PS_State.Select, c.select);
        EXPECT_EQ(PS_State.Layer, c.layer);
        EXPECT_EQ(title(), c.title);
        h_.pass();
    }
    // Another path, and a path that only begins the same, change nothing.
    tally("M/E-1@Wipe@Sub Pattern@Pattern", "5");
    tally("M/E-1@Wipe@Main Pattern@Pattern@X", "5");
    EXPECT_EQ(PS_State.Select, 102);
}

TEST_F(PatternSelectorTest, Tally222ShowsMosaic3WithTheMosaicKnobs)
{
    enter(kMain);
    tally(kMainPath, "222");
    h_.pass();
    EXPECT_STREQ(LayerName[PS_State.Layer], "Mosaic 3");
    EXPECT_EQ(title(), "222");
    EXPECT_STREQ(Knob[0].caption, "Size");
    EXPECT_STREQ(Knob[1].caption, "Angle");
    // 222 sits in place 8 of Mosaic 3, lit for a pattern with knobs of its own.
    ASSERT_EQ(shownAt(8), 222);
    EXPECT_EQ(screen(PS_PlaceX(8) + 1, PS_PlaceY(8) + 1), rgb(PSEL_LIT_KNOBS));
    EXPECT_EQ(screen(PS_PlaceX(0) + 1, PS_PlaceY(0) + 1), rgb(0x000000));
    // Its layer button is on, the others off.
    EXPECT_EQ(screen(PS_LayerX(5) + 3, PS_LayerY(5) + 3), pixel(G_PSEL_on, 3, 3));
    EXPECT_EQ(screen(PS_LayerX(0) + 3, PS_LayerY(0) + 3), pixel(G_PSEL_off, 3, 3));
    // A pattern without a table of its own lights in the other colour.
    tally(kMainPath, "7");
    h_.pass();
    EXPECT_EQ(screen(PS_PlaceX(6) + 1, PS_PlaceY(6) + 1), rgb(PSEL_LIT));
}

TEST_F(PatternSelectorTest, SwitcherType256ShowsStandardOnlyAndLeavesTheKnobs)
{
    SYS_RefSwrType = 256;
    enter(kMain);
    NB_Create(nb_crop_size, "kept");
    tally(kMainPath, "222");
    h_.pass();
    EXPECT_EQ(PS_State.Select, 222);
    EXPECT_EQ(PS_State.Layer, 0);
    EXPECT_EQ(title(), "kept");
    // No layer buttons: the work area shows through.
    EXPECT_EQ(screen(PS_LayerX(1) + 40, PS_LayerY(1) + 20), rgb(PSEL_GROUND));
    touchLayer(3);
    EXPECT_EQ(PS_State.Layer, 0);
}

TEST_F(PatternSelectorTest, TouchSendsThePatternWithAPressLook)
{
    enter(kMain);
    touchPlace(3);
    EXPECT_EQ(lines(), (std::vector<std::string>{std::string("put ") + kMainPath + "#4"}));
    EXPECT_EQ(PS_State.Select_pushed[3], PSEL_PRESS_MS);
    // The touch lights nothing: only the tally does.
    EXPECT_EQ(PS_State.Select, -1);
    h_.pass();
    // Pressed: the place is drawn 2 px right and down, its top left corner shows the ground.
    EXPECT_EQ(screen(PS_PlaceX(3), PS_PlaceY(3)), rgb(PSEL_GROUND));
    h_.pass(20);
    EXPECT_EQ(PS_State.Select_pushed[3], 0);
    EXPECT_EQ(screen(PS_PlaceX(3), PS_PlaceY(3)), rgb(0x000000));

    // Layer buttons show a layer; empty places and the gaps send nothing.
    Net_TestReset();
    touchLayer(1);
    EXPECT_EQ(PS_State.Layer, 1);
    touchPlace(20);  // Enhanced has nine patterns
    touch(PS_PlaceX(0) + 80, PS_PlaceY(0) + 30);  // between two places
    EXPECT_TRUE(lines().empty());
    touchPlace(3);
    EXPECT_EQ(lines(), (std::vector<std::string>{std::string("put ") + kMainPath + "#49"}));

    // Default Recall on: no touch is taken.
    Net_TestReset();
    BA_SetDefaultButton(1);
    touchPlace(0);
    touchLayer(4);
    EXPECT_TRUE(lines().empty());
    EXPECT_EQ(PS_State.Layer, 1);
}

TEST_F(PatternSelectorTest, MainPageAssignedToSubIsGreyedAndRefusesTouches)
{
    shot::BoardDepthScreen deep;
    assignME1(1);
    enter(kMain);
    const int veiled = brightness(PS_PlaceX(0) + 4, PS_PlaceY(0) + 4, PS_PlaceX(0) + 65, PS_PlaceY(0) + 50);
    touchPlace(0);
    EXPECT_TRUE(lines().empty());
    // The tallied pattern with knobs of its own loses them while greyed.
    tally(kMainPath, "222");
    EXPECT_EQ(title(), "222");
    h_.pass();
    EXPECT_EQ(title(), "");
    EXPECT_LE(Knob[0].id, 0);
    EXPECT_EQ(Page_GetKnobAssign(), -1);
    EXPECT_EQ(screen(PS_PlaceX(8) + 1, PS_PlaceY(8) + 1), rgb(PSEL_LIT));
    // Assigned to main: the same page is live.
    PS_State.Layer = 0;
    assignME1(0);
    enter(kMain);
    const int live = brightness(PS_PlaceX(0) + 4, PS_PlaceY(0) + 4, PS_PlaceX(0) + 65, PS_PlaceY(0) + 50);
    EXPECT_GT(live, veiled);
    touchPlace(0);
    EXPECT_EQ(lines().size(), 1u);
}

TEST_F(PatternSelectorTest, SubBankMainPatternPageOffersStandardOnly)
{
    assignME1(1);
    enter(kSubMain);
    tally("M/E-1 SUB@Wipe@Pattern@Pattern", "222");
    h_.pass();
    EXPECT_EQ(PS_State.Layer, 0);
    touchLayer(3);
    h_.pass();
    EXPECT_EQ(PS_State.Layer, 0);
    EXPECT_EQ(screen(PS_LayerX(1) + 40, PS_LayerY(1) + 20), rgb(PSEL_GROUND));
}

TEST_F(PatternSelectorTest, DefinitionKnobsAndTwentyFivePlaces)
{
    enter(kCrop);
    EXPECT_EQ(PS_State.MaxPattern, 25);
    EXPECT_EQ(shownAt(24), 304);
    // No layer buttons: place 25 is drawn where they would be.
    EXPECT_EQ(screen(PS_PlaceX(24) + 30, PS_PlaceY(24) + 20), pixel(WipePattern[0][24].icon, 26, 16));
    tally("FXU@Edge@Wipe Crop@Pattern Select@Pattern", "5");
    EXPECT_EQ(title(), "Pattern\nSelect");
    EXPECT_STREQ(Knob[0].caption, "Size");
    tally("FXU@Edge@Wipe Crop@Pattern Select@Pattern", "49");
    EXPECT_EQ(title(), "49");
    EXPECT_STREQ(Knob[0].caption, "Number");
}

TEST_F(PatternSelectorTest, MaskTablesFollowFormatAndAspect)
{
    enter(kMask);
    const char* path = "FXU@Video Modify@Mask@Pattern Select@Pattern";
    // The daemon's mask items, over the picture of the format and aspect.
    struct Case {
        int format, aspect;
        double hRange, vRange;
    } cases[] = {{0, 0, 8, 6}, {0, 1, 8, 4.5}, {1, 0, 24, 18}, {1, 1, 32, 18}};
    int n = 1;
    for (const Case& c : cases) {
        SYS_SignalFormat = c.format;
        SYS_ScreenAspect = c.aspect;
        tally(path, std::to_string(n++).c_str());
        EXPECT_EQ(title(), "Mask");
        ASSERT_STREQ(Knob[2].caption, "Position H");
        EXPECT_DOUBLE_EQ(Knob[2].max, c.hRange);
        EXPECT_DOUBLE_EQ(Knob[3].max, c.vRange);
        EXPECT_STREQ(Knob[0].path, "FXU@Video Modify@Mask@Position/Size@Size");
        EXPECT_STREQ(Knob[1].path, "FXU@Video Modify@Mask@Position/Size@Soft");
        EXPECT_STREQ(Knob[2].path, "FXU@Video Modify@Mask@Position/Size@X");
        EXPECT_STREQ(Knob[3].path, "FXU@Video Modify@Mask@Position/Size@Y");
    }
}

TEST_F(PatternSelectorTest, CcrMaskPageIsGreyedIn3DMode)
{
    shot::BoardDepthScreen deep;
    enter(kCcr);
    const int live = brightness(PS_PlaceX(0) + 4, PS_PlaceY(0) + 4, PS_PlaceX(0) + 65, PS_PlaceY(0) + 50);
    SYS_3DMode = 1;
    enter(kCcr);
    const int veiled = brightness(PS_PlaceX(0) + 4, PS_PlaceY(0) + 4, PS_PlaceX(0) + 65, PS_PlaceY(0) + 50);
    EXPECT_LT(veiled, live);
    // The number turns grey.
    const int x = PS_PlaceX(0), y = PS_PlaceY(0);
    EXPECT_GT(count(rgb(PSEL_GREY), x + 20, y + 55, x + 69, y + 72), 0);
    EXPECT_EQ(count(rgb(0xFFFFFF), x + 20, y + 55, x + 69, y + 72), 0);
}

TEST_F(PatternSelectorTest, MissingIconsAreLoggedOnceAndDrawNothing)
{
    // A working folder whose graphics/ptn/ holds only the icon of pattern 1.
    WipePatternEntry saved[PS_LAYERS][PS_PLACES];
    memcpy(saved, WipePattern, sizeof saved);
    const int savedInit = PS_State.IsInit;
    for (auto& layer : WipePattern)
        for (auto& e : layer)
            e.icon = nullptr;
    PS_State.IsInit = 0;
    h_.root().mkdir("/w/graphics/ptn");
    h_.root().mkdir("/var/log2");
    {
        std::ifstream src(h_.workDir() + "/graphics/ptn/1.png", std::ios::binary);
        std::ofstream dst(h_.root().at("/w/graphics/ptn/1.png"), std::ios::binary);
        dst << src.rdbuf();
    }
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(h_.root().at("/w").c_str()), 0);
    const int level = Log_GetLevel();
    Log_SetLevel(0);
    Log_Init("/var/log2/ps.log", 1000000);
    enter(kMain);
    enter(kMain);
    Log_Init(nullptr, 1000000);
    Log_SetLevel(level);
    ASSERT_EQ(chdir(old), 0);

    EXPECT_NE(WipePattern[0][0].icon, nullptr);
    EXPECT_EQ(WipePattern[0][1].icon, nullptr);
    // 304 is listed twice and looked for once.
    EXPECT_EQ(WipePattern[1][8].icon, WipePattern[0][24].icon);
    std::ifstream in(h_.root().at("/var/log2/ps.log"));
    int lines = 0, about304 = 0;
    for (std::string l; std::getline(in, l);) {
        if (l.find("Can't load pattern: ") == std::string::npos)
            continue;
        ++lines;
        about304 += l.find("graphics/ptn/304.png") != std::string::npos;
    }
    std::set<int> distinct;
    for (auto& layer : WipePattern)
        for (auto& e : layer)
            if (e.pattern > 0)
                distinct.insert(e.pattern);
    EXPECT_EQ(lines, (int)distinct.size() - 1);
    EXPECT_EQ(about304, 1);
    // A place without its icon still shows its frame and number.
    h_.pass();
    EXPECT_EQ(screen(PS_PlaceX(1) + 30, PS_PlaceY(1) + 20), rgb(0x000000));

    for (auto& layer : WipePattern)
        for (auto& e : layer)
            if (e.icon && e.icon == WipePattern[0][0].icon && &e != &WipePattern[0][0])
                e.icon = nullptr;
    SDL_FreeSurface(WipePattern[0][0].icon);
    memcpy(WipePattern, saved, sizeof saved);
    PS_State.IsInit = savedInit;
}

// The look of a shown layer with a lit pattern and a pressed place, compared pixel by pixel
// with a reference checked by eye. KW4_PS_WRITE_REFERENCE writes it again.
TEST_F(PatternSelectorTest, LookMatchesTheReference)
{
    shot::BoardDepthScreen deep;
    enter(kMain);
    tally(kMainPath, "222");
    h_.pass();
    touchPlace(2);
    h_.pass();
    EXPECT_EQ(shot::compareWithReference("gui/widgets/data/ps_look.png", 115, 80, 575, 440,
                                         "KW4_PS_WRITE_REFERENCE"),
              0);
}

// Greyed out (the bank assigned to the sub program): veiled icons, grey numbers, the tallied
// pattern in the colour of one without knobs.
TEST_F(PatternSelectorTest, GreyedLookMatchesTheReference)
{
    shot::BoardDepthScreen deep;
    assignME1(1);
    enter(kMain);
    tally(kMainPath, "8");
    h_.pass();
    EXPECT_EQ(shot::compareWithReference("gui/widgets/data/ps_grey.png", 130, 80, 560, 170,
                                         "KW4_PS_WRITE_REFERENCE"),
              0);
}

}  // namespace
