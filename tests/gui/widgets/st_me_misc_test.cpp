// The status drawers of the M/E Misc and Clip Transition pages: transition types and rates,
// video process lines, priorities, key assignment and its grey-out, the clip-transition panes
// with a clip of the frame-memory model, the shaded bar, the touch rules of the clip panes and
// the redraw mark of the global handler.
#include "gui/page_fixture.h"
#include "services/fmmodel.h"
#include "st_me_fixture.h"
#include "util/alloc.h"

using namespace mefix;

namespace {

// The tests that call at() pass this one path with the page ids 0x12710000, 0x12730000 and
// 0x12750000. The id is what changes between them, while the three names stay the same.
const char* const* kM2Misc = names("M/E-2", "Misc", "Transition");
const char* const* kPPMisc = names("PGM/PST", "Misc", "Transition");

// Fixture for the M/E-2 Misc pages. On top of the base fixture it swaps in a small frame-memory
// register table and builds clips in the global clip list, so the drawers that turn a thumbnail
// value into a clip have something to find. A test mostly compares what a drawer paints on a pane
// with the same picture built by hand from drawing primitives.
class MeMiscStatusTest : public MeStatusTest {
protected:
    // Each record holds the page id, its three-part name and an object list closed by a zero
    // entry. The status table travels as a void pointer under OBJ_ST, and the recorder sits beside
    // it as the OBJ_PC object. These are the two pages the tests open with enter().
    std::vector<PageRecord> pages() override
    {
        return {{0x12790000, {"M/E-2", "Misc", "Clip Transition"},
                 {{OBJ_ST, (void*)st_me_misc_cliptrans, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0},
                {0x12710000, {"M/E-2", "Misc", "Transition"},
                 {{OBJ_ST, (void*)st_me_misc, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0}};
    }
    void SetUp() override
    {
        // The base fixture goes first, and then the default page is set to the Transition page of
        // M/E-2. Tests that need another page call at() again.
        MeStatusTest::SetUp();
        at(0x12710000, kM2Misc);
        FMCtrl_InitClipStillList();
        // The two globals have to be saved before the next lines overwrite them, otherwise
        // restore() would bring back the test's own values.
        kept_.keep(SYS_FmemRegMax, FmemReg);
        SYS_FmemRegMax = 4;
        // Four zeroed registers, matching SYS_FmemRegMax, so indices 0 to 3 are valid and none is
        // marked stored until addClip() fills register 0.
        FmemReg = (FmemRegRecord*)GDL_Calloc(4, sizeof(FmemRegRecord));
    }
    void TearDown() override
    {
        // The clip list is reset at both ends of a test because addClip() appends to the global
        // list, and a clip left there would change what a later test finds.
        FMCtrl_InitClipStillList();
        // The table must be freed before restore(), which puts the saved pointer back. In the
        // other order the saved table would be freed and the four test registers would leak.
        GDL_Free(FmemReg);
        kept_.restore();
        MeStatusTest::TearDown();
    }
    // A clip of `frames` main frames, all of register 0 named "Mclip0001".
    static void addClip(int frames)
    {
        // The name has to match the text that thumb() encodes, since the tests pass that text to
        // the drawers as the thumbnail value.
        FmemReg[0].stored = 1;
        strcpy(FmemReg[0].name, "Mclip0001");
        Clip_list = (FmClip*)GDL_Realloc(Clip_list, (Clip_num + 1) * sizeof(FmClip));
        // The reference is taken after the reallocation, which may move the array, and the count
        // goes up only here, so the size above is the old count plus one.
        FmClip& c = Clip_list[Clip_num++];
        // Memory added by a reallocation is not cleared, so the fields that are not set below need
        // this to start at zero.
        memset(&c, 0, sizeof c);
        // The zeroed entries are register indices, which is how every main frame comes to refer to
        // register 0.
        c.main = (int32_t*)GDL_Calloc(frames, sizeof(int32_t));
        c.main_num = frames;
        c.sub = (int32_t*)GDL_Malloc(sizeof(int32_t));
        c.ancillary = 1;
    }
    // The recall thumbnail value of a recalled clip frame.
    static std::string thumb(const char* reg)
    {
        std::string v = reg;
        // The top bit of the first byte is the clip mark: 'M' is 0x4D and becomes 0xCD. The tests
        // pass the plain name where a drawer must treat the value as no clip.
        v[0] = (char)(v[0] | 0x80);
        return v;
    }
    // Builds the expected picture of a pane with a caption, a picture and a line of text below. A
    // non-null square selects the drawn square and the icon is then ignored; otherwise the icon is
    // used. The lambda captures pointers and not the text behind them, so the strings passed in
    // must outlive it.
    static std::function<void(StatusPane*)> under(int hl, const char* caption, const char* square, SDL_Surface* icon,
                                                  const char* text)
    {
        return [=](StatusPane* q) {
            st_drw_background_areaname(q, hl, caption);
            if (square)
                st_drw_center_image_square(q, square, 0);
            else
                st_drw_bmpimage_strings(q, icon, nullptr);
            st_drw_under_strings(q, text, 0);
        };
    }
    // Holds the saved register count and table pointer from SetUp() until TearDown() has freed the
    // test's own table.
    pagefix::Kept kept_;
};

TEST_F(MeMiscStatusTest, TransitionTypesAndRates)
{
    // The type is also an item index: item n switches type n on and item 6 + n holds its rate.
    // Types 4 and 5 show a wipe icon in place of a square.
    struct Case {
        int type;
        const char* display;
        const char* square;
        SDL_Surface* icon;
        const char* text;
    } cases[] = {
        {0, "Timecode", "Mix", nullptr, "[02:15]"},
        {0, "Frame", "Mix", nullptr, "[ 75]"},
        {2, "Frame", "Super\nMix", nullptr, "[ 75]"},
        {3, "Frame", "Pst Col\nMix", nullptr, "[ 75]"},
        {4, "Timecode", nullptr, G_WipePtn[21], "21 [02:15]"},
        {5, "Frame", nullptr, G_WipePtn[1001], "1001 [ 75]"},
    };
    for (const auto& c : cases) {
        // For type 4 this sets items 4 and 10, and the pattern 21 comes from item 12; type 5 takes
        // 1001 from item 13 instead. The rate 75 is 2 × 30 + 15, hence 02:15 in timecode, while
        // the frame form is padded to three places.
        StatusPane& p = pane({{c.type, "true"}, {6 + c.type, "75"}, {12, "21"}, {13, "1001"}, {14, c.display}});
        EXPECT_EQ(drawer(p, st_drw_me_misc_transition), drawn(p, under(1, "Transition", c.square, c.icon, c.text)))
            << c.type << " " << c.display;
    }
    // With no frame rate there is nothing to divide by, so the rate appears as a frame count even
    // though the display item asks for timecode.
    SYS_FrameRate = 0;
    StatusPane& z = pane({{0, "true"}, {6, "75"}, {14, "Timecode"}});
    EXPECT_EQ(drawer(z, st_drw_me_misc_transition), drawn(z, under(1, "Transition", "Mix", nullptr, "[ 75]")));
    // No type on: the frame alone; the jump follows the bank shown.
    StatusPane& none = pane({{6, "75"}});
    // Starting at 0 makes the -1 below prove that the drawer reported it.
    int r = 0;
    EXPECT_EQ(drawer(none, st_drw_me_misc_transition, &r), drawn(none, [](StatusPane* q) { st_drw_background_areaname(q, 1, "Transition"); }));
    EXPECT_EQ(r, -1);
    EXPECT_EQ(none.jump, 0x12710000u);
}

TEST_F(MeMiscStatusTest, ClipTypeFramesThePairName)
{
    // The two pairs differ in what fits the box: "FM3&4" is written above "Clip", while for
    // "FM9&10" the expected picture has "Clip" alone.
    for (const char* clip : {"FM3&4", "FM9&10"}) {
        StatusPane& p = pane({{0, "true"}, {15, clip}});
        EXPECT_EQ(drawer(p, st_drw_me_misc_transition), drawn(p, [&](StatusPane* q) {
                      st_drw_background_areaname(q, 1, "Transition");
                      TDL_RectS(q->x1 + 26, q->y1 + 26, q->x1 + 73, q->y1 + 61, 0xFFFFFF);
                      // Index 2 is the first digit of the pair, so this tells "FM3&4" from
                      // "FM9&10".
                      if (clip[2] == '3')
                          TDL_SymbolCS(q->x1 + 26, q->y1 + 23, q->x1 + 73, q->y1 + 58, "FM3&4", 3, 0xFFFFFF);
                      TDL_SymbolCS(q->x1 + 26, q->y1 + 34, q->x1 + 73, q->y1 + 69, "Clip", 3, 0xFFFFFF);
                  })) << clip;
    }
}

TEST_F(MeMiscStatusTest, VideoProcessLinesFollowTheBitsAndTheMode)
{
    // Item 1 gives "B" of the background line, and items 2 and 4 stand for utilities 1 and 3. The
    // third utility is listed only in the multi-program mode, so the same values give "Utility
    // 1,3" or "Utility 1".
    StatusPane& p = pane({{1, "true"}, {2, "true"}, {4, "true"}});
    auto want = [](const char* l0, int g0, const char* l1, int g1) {
        return [=](StatusPane* q) {
            st_drw_background_areaname(q, 0, "Video Proc");
            StatusItemList l{};
            l.count = 2;
            l.label[0] = l0, l.grey[0] = g0, l.label[1] = l1, l.grey[1] = g1;
            st_drw_status_strings(q, &l);
        };
    };
    // The mode is asked for at run time, so the test holds in either configuration.
    const bool mp2 = isMP2SettingME(2) == 1;
    EXPECT_EQ(drawer(p, st_drw_me_misc_video_proc), drawn(p, want("Bkgd B", 0, mp2 ? "Utility 1,3" : "Utility 1", 0)));
    // An item that reads false and items that are not set give the same result here: both lines
    // fall back to their bare names and are greyed.
    StatusPane& none = pane({{0, "false"}});
    EXPECT_EQ(drawer(none, st_drw_me_misc_video_proc), drawn(none, want("Bkgd", 1, "Utility", 1)));
    SYS_RefSwrType = 256;
    // On model 256 it is item 3 that lights the utility line, and the line carries no number.
    StatusPane& u = pane({{0, "true"}, {1, "true"}, {3, "true"}});
    EXPECT_EQ(drawer(u, st_drw_me_misc_video_proc), drawn(u, want("Bkgd A,B", 0, "Utility", 0)));
}

TEST_F(MeMiscStatusTest, PrioritiesPlaceKeysByPosition)
{
    // Expected picture of the four numbered rows. A null entry in v leaves the row with its number
    // and no key, and hl drives both the caption and the list highlight.
    auto rows = [](const char* caption, std::vector<const char*> v, int hl) {
        return [=](StatusPane* q) {
            st_drw_background_areaname(q, hl, caption);
            StatusItemList l{};
            l.count = 4, l.highlighted = hl;
            const char* labels[4] = {"1", "2", "3", "4"};
            for (int k = 0; k < 4; ++k)
                l.label[k] = labels[k], l.value[k] = v[k];
            st_drw_status_values(q, &l);
        };
    };
    // On this page the Priority pane is highlighted and the Next Priority pane is not, which is
    // why the two expectations below pass 1 and 0.
    at(0x12730000, kM2Misc);
    StatusPane& p = pane({{0, "2,1,4,3"}});
    EXPECT_EQ(drawer(p, st_drw_me_misc_key_priority), drawn(p, rows("Priority", {"Key2", "Key1", "Key4", "Key3"}, 1)));
    // Field k holds the row of key k, not the key of row k. The fourth field is 2, so Key4 lands
    // in row 2, while 9, 0 and -1 lie outside rows 1 to 4 and place nothing.
    StatusPane& n = pane({{0, "9,0,-1,2"}});
    EXPECT_EQ(drawer(n, st_drw_me_misc_next_key_priority), drawn(n, rows("Next Priority", {nullptr, "Key4", nullptr, nullptr}, 0)));
    // The list must have exactly four fields. With three or five, no row is drawn, even from the
    // fields that are valid.
    for (const char* bad : {"1,2,3", "1,2,3,4,5"}) {
        StatusPane& b = pane({{0, bad}});
        int r = 0;
        EXPECT_EQ(drawer(b, st_drw_me_misc_key_priority, &r), drawn(b, [](StatusPane* q) { st_drw_background_areaname(q, 1, "Priority"); }));
        EXPECT_EQ(r, -1) << bad;
    }
}

TEST_F(MeMiscStatusTest, KeyAssignUpdatesTheBanksEntryAndGreysOutsideMultiProgram)
{
    at(0x12750000, kM2Misc);
    // The first field names bank and program, and the last four are the states of keys 1 to 4.
    // M/E-2 is bank 1 and PGM3 is entry 2, so the text goes to index 1 * 4 + 2 = 6.
    StatusPane& p = pane({{0, "M/E-2 PGM3,x,Enable,Disable,Enable,Disable"}});
    // The drawer has to run before the expected picture is built, because that picture reads the
    // table this call updates.
    const auto got = drawer(p, st_drw_me_misc_key_assign);
    // A disabled key leaves a blank in its own place, so with keys 1 and 3 enabled the text keeps
    // its five characters.
    EXPECT_STREQ(st_val_data_backup[1 * 4 + 2], "K1 3 ");
    EXPECT_STREQ(st_val_data_backup[0 * 4 + 2], "K1234");
    const bool grey = isMP2SettingME(2) != 1;  // M/E-2's rows look at M/E-3's mode, as (b + 1) mod 4
    EXPECT_EQ(got, drawn(p, [&](StatusPane* q) {
                  st_drw_background_areaname(q, 1, "Key Assign");
                  StatusItemList l{};
                  l.count = 4, l.highlighted = 1;
                  const char* labels[4] = {"1", "2", "3", "4"};
                  for (int k = 0; k < 4; ++k)
                      l.label[k] = labels[k], l.value[k] = st_val_data_backup[4 + k], l.grey[k] = grey;
                  st_drw_status_values_keyAssign(q, &l);
              }));
    // Another bank's value, or five fields, change nothing.
    StatusPane& other = pane({{0, "M/E-1 PGM3,x,Disable,Disable,Disable,Disable"}});
    drawer(other, st_drw_me_misc_key_assign);
    // One state is missing here. Had the value been accepted, the PGM1 entry would have been
    // blanked, and the comparison with "K1234" below shows that it was not.
    StatusPane& five = pane({{0, "M/E-2 PGM1,x,Disable,Disable,Disable"}});
    drawer(five, st_drw_me_misc_key_assign);
    EXPECT_STREQ(st_val_data_backup[4 + 2], "K1 3 ");
    EXPECT_STREQ(st_val_data_backup[4 + 0], "K1234");
    // The same value with its sixth field is accepted. With no key enabled the leading K goes too,
    // leaving five blanks.
    StatusPane& all = pane({{0, "M/E-2 PGM1,x,Disable,Disable,Disable,Disable"}});
    drawer(all, st_drw_me_misc_key_assign);
    EXPECT_STREQ(st_val_data_backup[4 + 0], "     ");
}

TEST_F(MeMiscStatusTest, ShadedBarRunsFromLightToDarkAndBack)
{
    clearScreen();
    // The bar starts at (200, 300) and is 10 pixels wide; its height of 13 rows is fixed by the
    // drawer.
    st_drw_me_misc_cliptrans_bar(200, 300, 10);
    // Grey level per row: down by 10 from 150 to 90 at the seventh row, then back up to 150.
    const int want[13] = {150, 140, 130, 120, 110, 100, 90, 100, 110, 120, 130, 140, 150};
    for (int i = 0; i < 13; ++i) {
        const uint32_t g = (uint32_t)want[i];
        // Column 205 lies inside the bar. The level is repeated in the three colour channels, so
        // 90 becomes 0x5A5A5A.
        EXPECT_EQ(screen(205, 300 + i), rgb((g << 16) | (g << 8) | g)) << i;
    }
    // The bar covers columns 200 to 209 and rows 300 to 312, so these two points are the first
    // ones outside it to the right and below.
    EXPECT_EQ(screen(210, 305), rgb(kBack));
    EXPECT_EQ(screen(205, 313), rgb(kBack));
}

TEST_F(MeMiscStatusTest, IndicatorShowsRangesAndCapsTheClipStop)
{
    // Longer than three digits can show, so that the clip stop has to be capped at 999.
    addClip(2000);
    const std::string t = thumb("Mclip0001");
    StatusPane& p = pane({{0, "FM1&2"}, {1, "10"}, {2, "0"}, {3, "60"}, {4, "30"}, {5, t.c_str()}, {18, "90"}},
                         308, 81, 377, 166);
    // Neither 0 nor -1, so both results can be told from a value that was never set.
    int r = -2;
    const auto got = drawer(p, st_drw_me_misc_cliptrans_indicator, &r);
    EXPECT_EQ(r, 0);
    const auto want = drawn(p, [&](StatusPane* q) {
        TDL_FillRectS(q->x1, q->y1, q->x2, q->y2, 0);
        TDL_RectS(q->x1, q->y1, q->x2, q->y2, 0xFFFFFF);
        auto tx = [&](int x, int y, const char* s, unsigned c = 0xFFFFFF) { TDL_SymbolS(q->x1 + x, q->y1 + y, s, 3, c); };
        tx(155, 20, "Current [30]");
        tx(12, 67, "BKGD Trans", 0xE48B1B);
        tx(12, 81, "Start [0]");
        tx(306, 81, "Stop [60]");
        tx(12, 110, "FM1&2 Clip", 0x78FFFF);
        tx(12, 124, "Start [10]");
        tx(81, 28, "[0]");
        tx(281, 15, "Trans Rate", 0x49E69E);
        tx(281, 28, "[90]");
        tx(306, 124, "Stop [999]");
        // The rate scale is 191 pixels wide, from 93 to 283. Positions on it are frames * 189 /
        // rate in whole numbers.
        TDL_FillRectS(q->x1 + 93, q->y1 + 45, q->x1 + 283, q->y1 + 49, 0x49E69E);
        TDL_LineHS(q->x1 + 93, q->y1 + 50, 191, 0x8A8A8A);
        // The background runs from 0 to 60 of 90 frames: 60 * 189 / 90 = 126, plus 2, gives a bar
        // 128 wide.
        st_drw_me_misc_cliptrans_bar(q->x1 + 93 + 0, q->y1 + 75, 60 * 189 / 90 + 2);
        // The clip starts at frame 10, which is 10 * 189 / 90 = 21 pixels in. It outlasts the
        // transition, so its bar is 189 - 21 + 2 = 170 wide and ends with the scale at 21 + 170 =
        // 191.
        st_drw_me_misc_cliptrans_bar(q->x1 + 93 + 10 * 189 / 90, q->y1 + 115, 189 - 10 * 189 / 90 + 2);
        // The current frame 30 falls at 30 * 189 / 90 = 63. The marker is two pixels wide and made
        // of two 53-pixel pieces, the second starting where the first ends, at 44 + 53 = 97.
        for (int y : {44, 97}) {
            TDL_LineVS(q->x1 + 93 + 63, q->y1 + y, 53, 0xFF0000);
            TDL_LineVS(q->x1 + 94 + 63, q->y1 + y, 53, 0xFF0000);
        }
        // Double lines just outside the scale on both sides, 106 pixels high like the two marker
        // pieces together.
        for (int x : {91, 92, 284, 285})
            TDL_LineVS(q->x1 + x, q->y1 + 44, 106, 0xFFFFFF);
    });
    EXPECT_EQ(got, want);
    // A rate of 0: every text and the scale, no bars, no markers.
    snprintf(p.value[18], ST_TEXT_SIZE, "0");
    drawer(p, st_drw_me_misc_cliptrans_indicator);
    // This point lies on the marker and the next one inside the background bar of the first
    // drawing, so both would show if either were still drawn with a rate of 0.
    EXPECT_NE(screen(p.x1 + 93 + 63, p.y1 + 60), rgb(0xFF0000));
    EXPECT_EQ(screen(p.x1 + 100, p.y1 + 80), rgb(0));
    // A thumbnail value without the clip mark: the frame only.
    snprintf(p.value[5], ST_TEXT_SIZE, "Mclip0001");
    drawer(p, st_drw_me_misc_cliptrans_indicator, &r);
    EXPECT_EQ(r, -1);
}

TEST_F(MeMiscStatusTest, ClipPaneShowsNameDurationAndDirection)
{
    // The expected picture is the one without clip skip, so the test stops here if skip is on.
    ASSERT_FALSE(isClipSkip());
    // 95 frames are 3 × 30 + 5, which gives the 00:03:05 [95] expected below.
    addClip(95);
    const std::string t = thumb("Mclip0001");
    StatusPane& p = pane({{0, "FM1&2"}, {1, t.c_str()}, {9, "true"}, {10, "true"}}, 112, 164, 193, 83);
    const auto got = drawer(p, st_drw_me_misc_cliptrans_clip);
    const auto want = drawn(p, [&](StatusPane* q) {
        TDL_FillRectS(q->x1, q->y1, q->x2, q->y2, 0);
        TDL_RectS(q->x1, q->y1, q->x2, q->y2, 0xFFFFFF);
        auto tx = [&](int x, int y, const char* s, unsigned c = 0xFFFFFF) { TDL_SymbolS(q->x1 + x, q->y1 + y, s, 3, c); };
        tx(11, 6, "FM1&2 Clip", 0x78FFFF);
        TDL_PutS(q->x1 + 7, q->y1 + 19, G_FMCLIP_up);
        TDL_FillRectS(q->x1 + 12, q->y1 + 22, q->x1 + 67, q->y1 + 53, 0);
        // The text shown is the register name "Mclip0001" without its first letter and its four
        // digits.
        TDL_SymbolWAddS(q->x1 + 12, q->y1 + 59, 62, "clip", "..", 3, 0xFFFFFF);
        // The half-transparent patch comes before the "A", which would otherwise be dimmed with
        // the thumbnail.
        TDL_FillRectA(q->x1 + 61, q->y1 + 38, q->x1 + 70, q->y1 + 49, 0, 128);
        tx(62, 39, "A", 0xE48B1B);
        tx(90, 19, "Duration");
        tx(90, 33, "00:03:05 [95]");
        tx(90, 51, "Direction");
        // Items 9 and 10 are both on here, giving "Reverse" and the "[N/R]" suffix. The plain pane
        // further down sets neither and reads "Normal".
        tx(90, 65, "Reverse [N/R]");
    });
    EXPECT_EQ(got, want);
    // Without the clip mark only the label and the direction lines.
    StatusPane& plain = pane({{0, "FM1&2"}, {1, "Mclip0001"}}, 112, 164, 193, 83);
    EXPECT_EQ(drawer(plain, st_drw_me_misc_cliptrans_clip), drawn(plain, [](StatusPane* q) {
                  TDL_FillRectS(q->x1, q->y1, q->x2, q->y2, 0);
                  TDL_RectS(q->x1, q->y1, q->x2, q->y2, 0xFFFFFF);
                  TDL_SymbolS(q->x1 + 11, q->y1 + 6, "FM1&2 Clip", 3, 0x78FFFF);
                  TDL_SymbolS(q->x1 + 90, q->y1 + 51, "Direction", 3, 0xFFFFFF);
                  TDL_SymbolS(q->x1 + 90, q->y1 + 65, "Normal", 3, 0xFFFFFF);
              }));
}

TEST_F(MeMiscStatusTest, BackgroundPaneShowsTypeRateAndWipeDirection)
{
    // Item 4 selects the wipe, whose pattern 21 is item 7. The rate shown is the length between
    // items 6 and 14: 70 - 10 = 60.
    StatusPane& p = pane({{4, "true"}, {6, "10"}, {7, "21"}, {9, "FM1&2"}, {10, "true"}, {12, "false"}, {14, "70"}},
                         112, 81, 193, 80);
    const auto got = drawer(p, st_drw_me_misc_cliptrans_bkgd);
    const auto want = drawn(p, [](StatusPane* q) {
        TDL_FillRectS(q->x1, q->y1, q->x2, q->y2, 0);
        TDL_RectS(q->x1, q->y1, q->x2, q->y2, 0xFFFFFF);
        TDL_SymbolS(q->x1 + 11, q->y1 + 8, "BKGD Transition", 3, 0xE48B1B);
        TDL_SymbolS(q->x1 + 90, q->y1 + 44, "Direction", 3, 0xFFFFFF);
        TDL_SymbolS(q->x1 + 90, q->y1 + 58, "Reverse", 3, 0xFFFFFF);
        // The icon and the number are drawn through a shifted rectangle, 3 pixels up for the icon
        // and 3 more for the number, which also gets a right edge at 106. Working on a copy keeps
        // q in place for the text that follows.
        StatusPane moved = *q;
        moved.y1 -= 3, moved.y2 -= 3;
        st_drw_bmpimage_strings(&moved, G_WipePtn[21], nullptr);
        moved.x2 = q->x1 + 106;
        moved.y1 -= 3, moved.y2 -= 3;
        st_drw_under_strings(&moved, "21", 0);
        TDL_SymbolS(q->x1 + 90, q->y1 + 24, "Trans Rate [60]", 3, 0xFFFFFF);
    });
    EXPECT_EQ(got, want);
    EXPECT_EQ(p.y1, 81);  // the rectangle is put back
    // Item 9 names no FM pair here, and the drawer reports -1.
    StatusPane& none = pane({{4, "true"}, {9, "Mix"}}, 112, 81, 193, 80);
    int r = 0;
    drawer(none, st_drw_me_misc_cliptrans_bkgd, &r);
    EXPECT_EQ(r, -1);
}

TEST_F(MeMiscStatusTest, ClipPanesOpenTheirPagesOnATouch)
{
    enter(0x12790000);
    // The touch points below are chosen for this layout, so a different first pane would make the
    // results meaningless.
    ASSERT_EQ(Status[0].draw, st_drw_me_misc_cliptrans_bkgd);
    tally("M/E-2@Misc@Transition@Clip Transition Type", "FM1&2");
    tally("M/E-2@Misc@Transition@Transition Type@FXU Wipe", "true");
    // Cleared before each touch, so a page id left by an earlier step cannot satisfy the
    // comparison.
    GL_CreatePage = 0;
    // Row 100 falls in the background pane, which starts at row 81, and row 200 further down falls
    // in the clip pane, which starts at row 164.
    touch(150, 100);
    EXPECT_EQ(GL_CreatePage, 0x12610000u);
    GL_CreatePage = 0;
    touch(150, 200);
    EXPECT_EQ(GL_CreatePage, 0x12760001u);  // the clip page of the bank
    GL_CreatePage = 0;
}

TEST_F(MeMiscStatusTest, MiscAndClipTransitionSetsLookAsCheckedByEye)
{
    enter(0x12710000);
    tally("M/E-2@Misc@Transition@Transition Type@Wipe", "true");
    tally("M/E-2@Misc@Transition@Transition Type@Wipe@Transition Rate", "45");
    tally("M/E-2@Wipe@Main Pattern@Pattern", "21");
    tally("Engineering Setup@Panel@Operation@Trans Rate Display", "Timecode");
    tally("M/E-2@Misc@Video Process@Bkgd-B@Video Process", "true");
    tally("M/E-2@Misc@Video Process@Utility1@Video Process", "true");
    tally("M/E-2@Misc@Key Priority", "2,1,4,3");
    tally("M/E-2@Misc@Next Key Priority", "1,2,3,4");
    // Every pane has its own values, so none shows a copy remembered from elsewhere.
    tally("Engineering Setup@Switcher@Config@PGM Config@List", "M/E-2 PGM2,x,Enable,Disable,Enable,Disable");
    drawAll();
    expectScreenMatches("st_me_misc_set", 100, 75, 500, 90, kWrite);

    // The clip has to be in the list before the page is drawn, since the thumbnail value only
    // carries a name.
    addClip(120);
    const std::string t = thumb("Mclip0001");
    enter(0x12790000);
    // The values are std::string because the thumbnail text is built at run time, and the pairs
    // keep their own copy of it.
    const std::vector<std::pair<const char*, std::string>> tallies = {
        {"M/E-2@Misc@Transition@Clip Transition Type", "FM1&2"},
        {"M/E-2@Misc@Transition@Transition Type@Wipe", "true"},
        {"M/E-2@Misc@Clip Transition@BKGD Start TC", "10"},
        {"M/E-2@Misc@Clip Transition@BKGD Stop TC", "70"},
        {"M/E-2@Misc@Clip Transition@Start TC", "20"},
        {"M/E-2@Misc@Clip Transition@Current", "40"},
        {"M/E-2@Misc@Transition@Transition Type@Mix@Transition Rate", "150"},
        {"M/E-2@Wipe@Main Pattern@Pattern", "21"},
        {"M/E-2@Wipe@Edge/Direction@Direction@Normal/Reverse", "true"},
        {"M/E-2@Misc@Clip Transition@Clip Direction@Reverse", "true"},
        {"Frame Mem@Recall@Recall Thumbnail@FM1", t},
    };
    for (const auto& v : tallies)
        tally(v.first, v.second.c_str());
    drawAll();
    // The region spans all three panes: the indicator ends at 308 + 377 = 112 + 573, and the clip
    // pane ends at 164 + 83 = 81 + 166.
    expectScreenMatches("st_me_cliptrans_set", 112, 81, 573, 166, kWrite);
}

TEST_F(MeMiscStatusTest, MiscSetSubscribesTheKeyAssignListOnceByRead)
{
    enter(0x12710000);
    const auto lines = queued("PGM Config@List");
    // With multi program 2 there is exactly one line for the list and it is a read, while the key
    // priority below is queued as an add. Without it the list is not asked for at all.
    if (IsMP2Available()) {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "read Engineering Setup@Switcher@Config@PGM Config@List");
    } else {
        EXPECT_TRUE(lines.empty());
    }
    EXPECT_EQ(queued("add M/E-2@Misc@Key Priority").size(), 1u);
    (void)kPPMisc;
}

}  // namespace
