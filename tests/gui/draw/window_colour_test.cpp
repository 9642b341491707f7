// The knob colour palette beside the knob input window: its swatch tallies, applying a swatch
// to the three colour knobs, Set, Default, Copy, Swap and Cancel.
#include "window_fixture.h"

using namespace panetest;
using namespace windowtest;

namespace {

struct FakeKnob {
    const char* caption;
    int id;
    std::string path;
    double value;
};
std::vector<FakeKnob>& knobs()
{
    static std::vector<FakeKnob> k;
    return k;
}
std::vector<std::pair<int, double>>& sentToKnobs()
{
    static std::vector<std::pair<int, double>> s;
    return s;
}

const char kItem[] = "Info@Operation Setup Data@Color Select@";

// The knob column's answer for a caption: the fake knob's path and value.
int knobInfo(const char* caption, char* path, double* value, int size)
{
    for (const FakeKnob& k : knobs())
        if (strcmp(k.caption, caption) == 0) {
            snprintf(path, size, "%s", k.path.c_str());
            *value = k.value;
            return k.id;
        }
    return -1;
}

class KnobPaletteTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        setKnobs("ME1@Matte@Luminance", "ME1@Matte@Saturation", "ME1@Matte@Hue");
        sentToKnobs().clear();
        WindowEnv e = testEnv();
        e.knobInfo = knobInfo;
        e.knobSendValue2 = [](int id, double v) { sentToKnobs().push_back({id, v}); };
        Window_SetEnv(e);
        // The swatches outlive a window: every test starts from black ones.
        openHue();
        for (int item = 1; item <= 12; ++item)
            tally(item, "H,0,0,0");
        CloseWindow();
        commands().clear();
    }
    static void setKnobs(const char* l, const char* s, const char* h)
    {
        knobs() = {{"Luminance", 0x11, l, 50}, {"Saturation", 0x12, s, 20}, {"Hue", 0x13, h, 90}};
    }
    static void openHue()
    {
        ASSERT_EQ(CreateWindow(WIN_NUMINPUT2, "Hue", (MsgArg) "0", (MsgArg) "360", 0, 0), 0);
        commands().clear();  // the twelve swatch reads
    }
    static void tally(int item, const char* value)
    {
        const std::string path = kItem + std::to_string(item);
        EXPECT_EQ(WindowProc(MSG_TALLY, (MsgArg)path.c_str(), (MsgArg)value, 0, 0), 0);
    }
    static void swatch(int s) { down(127 + 68 * (s % 4) + 29, 133 + 68 * (s / 4) + 29); }
    static void mode(int column) { down(127 + 68 * column + 29, 366); }  // Set, Copy, Swap, Default
};

TEST_F(KnobPaletteTest, OpensForAColourKnobAndReadsItsSwatches)
{
    ASSERT_EQ(CreateWindow(WIN_NUMINPUT2, "Hue", (MsgArg) "0", (MsgArg) "360", 0, 0), 0);
    ASSERT_EQ(commands().size(), 12u);
    EXPECT_EQ(commands()[0], std::string("read ") + kItem + "1");
    EXPECT_EQ(commands()[11], std::string("read ") + kItem + "12");
    EXPECT_STREQ(NB_Entry_Mode, "Hue");
    tally(3, "H,78.70,86.10,282.90");
    tally(6, "H,21.20,86.10,102.90");
    tick();
    savePng("window_knob_palette");
    EXPECT_EQ(differsFromReference("window_knob_palette", 120, 110, 290, 390), 0);
    CloseWindow();
    EXPECT_STREQ(NB_Entry_Mode, "");

    // No palette: another caption, a page of the colour correctors, a missing knob.
    struct Case {
        const char* caption;
        uint32_t page;
        bool allKnobs;
    } cases[] = {{"Level", 0x00110000, true}, {"Hue", 0x24150000, true}, {"Hue", 0x00110000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        g_nowPage = c.page;
        if (!c.allKnobs)
            knobs().pop_back();
        commands().clear();
        CreateWindow(WIN_NUMINPUT2, c.caption, (MsgArg) "0", (MsgArg) "360", 0, 0);
        EXPECT_TRUE(commands().empty());
        EXPECT_STREQ(NB_Entry_Mode, "");
        CloseWindow();
    }
}

TEST_F(KnobPaletteTest, TalliesStoreTakeOverOrResetTheSwatch)
{
    openHue();
    tally(3, "H,78.70,86.10,282.90");  // this format: stored as preset 2
    EXPECT_TRUE(commands().empty());
    swatch(2);  // applied to the knobs
    EXPECT_EQ(commands(), (std::vector<std::string>{"put ME1@Matte@Luminance#78.70",
                                                    "put ME1@Matte@Saturation#86.10",
                                                    "put ME1@Matte@Hue#282.90"}));
    EXPECT_STREQ(Window_Input(), "     282.90");  // the edited knob's value in the field
    struct Case {
        int item;
        const char* value;
        const char* sent;  // "" none
    } cases[] = {
        {3, "S,78.70,86.10,282.90", "3#H,78.70,86.10,282.90"},  // the other format: taken over
        {9, "D,0,0,0", "9#H,0.00,0.00,0.00"},                   // reset to the default
        {2, "X,1,2,3", "2#H,92.70,84.20,174.70"},
        {2, "H,1,2", ""},  // malformed: ignored
        {13, "H,1,2,3", ""},
        {0, "H,1,2,3", ""},
        {3, "H,a,b,c", ""},  // words are no colour
        {3, "H,nan,1,2", ""},
        {3, "S,1,2,", ""},
        {3, "H,1,2,3,4", ""},
        {10, "D,x,y,z", "10#H,0.00,0.00,0.00"},  // a reset needs no numbers
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        commands().clear();
        tally(c.item, c.value);
        if (c.sent[0])
            EXPECT_EQ(commands(), std::vector<std::string>{std::string("put ") + kItem + c.sent});
        else
            EXPECT_TRUE(commands().empty());
    }
    // Item numbers as they stand only.
    for (const char* path : {"Info@Operation Setup Data@Color Select@3x", "Info@Operation Setup Data@Color Select@03",
                             "Info@Operation Setup Data@Color Select@", "Info@Operation Setup Data@Color Select@-2"})
        EXPECT_EQ(WindowProc(MSG_TALLY, (MsgArg)path, (MsgArg) "H,1,1,1", 0, 0), 0);
    commands().clear();
    swatch(2);  // none of them changed preset 2
    EXPECT_EQ(commands(), (std::vector<std::string>{"put ME1@Matte@Luminance#78.70",
                                                    "put ME1@Matte@Saturation#86.10",
                                                    "put ME1@Matte@Hue#282.90"}));
}

TEST_F(KnobPaletteTest, CopySwapSetAndCancel)
{
    openHue();
    tally(2, "H,92.70,84.20,174.70");
    tally(3, "H,78.70,86.10,282.90");
    mode(1);  // Copy: preset 1 onto user swatch 8
    swatch(1);
    EXPECT_TRUE(commands().empty());
    swatch(8);
    EXPECT_EQ(commands(), std::vector<std::string>{std::string("put ") + kItem + "9#H,92.70,84.20,174.70"});
    commands().clear();
    swatch(8);  // the mode is back to 0: the swatch is applied
    EXPECT_EQ(commands().size(), 3u);

    commands().clear();
    mode(2);  // Swap presets 1 and 2: the destination first
    swatch(1);
    swatch(2);
    EXPECT_EQ(commands(), (std::vector<std::string>{std::string("put ") + kItem + "3#H,92.70,84.20,174.70",
                                                    std::string("put ") + kItem + "2#H,78.70,86.10,282.90"}));

    commands().clear();
    tick();  // the current knob values
    mode(0);  // Set: the knobs' values into preset 4
    swatch(4);
    EXPECT_EQ(commands(), std::vector<std::string>{std::string("put ") + kItem + "5#H,50.00,20.00,90.00"});

    commands().clear();
    down(360, 456);  // Cancel: the values at opening
    EXPECT_EQ(commands(), (std::vector<std::string>{"put ME1@Matte@Luminance#50.00",
                                                    "put ME1@Matte@Saturation#20.00",
                                                    "put ME1@Matte@Hue#90.00"}));
}

TEST_F(KnobPaletteTest, KnobPathsChooseTheLinesOrTheKnobColumn)
{
    struct Case {
        const char *lum, *hue;
        std::vector<std::string> lines;
    } cases[] = {
        {"FXU@Color@Lum@PROC2", "FXU@Color@Hue@PROC2",
         {"put FXU@Color@Lum@PROC2#0.00", "put FXU@Color@Sat@PROC2#0.00", "put FXU@Color@Hue@PROC2#0.00"}},
        {"FXU@Color@Lum@PROC1@PROC2", "FXU@Color@Hue@PROC1",  // PROC1 is looked for first
         {"put FXU@Color@Lum@PROC1#0.00", "put FXU@Color@Sat@PROC1#0.00", "put FXU@Color@Hue@PROC1#0.00"}},
        {"BKGD@Lum", "BKGD@Hue", {"put BKGD@Lum#0.00", "put BKGD@Sat#0.00", "put BKGD@Hue#0.00"}},
        {"LOCAL@A", "LOCAL@B", {}},  // no colour path: through the knob column
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hue);
        setKnobs(c.lum, "x", c.hue);
        sentToKnobs().clear();
        openHue();
        swatch(11);  // a user swatch, all zero
        EXPECT_EQ(commands(), c.lines);
        EXPECT_EQ(sentToKnobs().size(), c.lines.empty() ? 3u : 0u);
        CloseWindow();
    }
}

TEST_F(KnobPaletteTest, AnSdSystemKeepsSdColoursAndTakesHdOnesOver)
{
    WindowEnv e = testEnv();
    e.knobInfo = knobInfo;
    e.signalFormat = []() { return 1; };
    Window_SetEnv(e);
    openHue();
    tally(3, "H,78.70,86.10,282.90");
    EXPECT_EQ(commands(), std::vector<std::string>{std::string("put ") + kItem + "3#S,78.70,86.10,282.90"});
    commands().clear();
    tally(2, "D,0,0,0");  // the SD default of yellow
    EXPECT_EQ(commands(), std::vector<std::string>{std::string("put ") + kItem + "2#S,88.60,94.90,170.70"});
    commands().clear();
    tally(3, "S,70.10,98.80,288.60");
    EXPECT_TRUE(commands().empty());
    swatch(2);
    EXPECT_EQ(commands(), (std::vector<std::string>{"put ME1@Matte@Luminance#70.10",
                                                    "put ME1@Matte@Saturation#98.80",
                                                    "put ME1@Matte@Hue#288.60"}));
}

}  // namespace
