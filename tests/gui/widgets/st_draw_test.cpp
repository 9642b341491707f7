// The shared drawing routines of the status panes and the centre pictures: line splits,
// geometry and colours at the pixel, and the looks of whole pages of panes compared pixel by
// pixel with reference images that were checked by eye.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/device.h"
#include "app/tally.h"
#include "draw/graphics.h"
#include "gui/page_fixture.h"
#include "widget_fixture.h"
#include "widgets/rows.h"
#include "widgets/st_draw.h"

using namespace wfix;

namespace {

#define CELL(col, row) ST_RECT(100 + (col) * 100, 75 + (row) * 90, 199 + (col) * 100, 164 + (row) * 90)

// ---------------------------------------------------------------- the generic drawers' page

int g0(StatusPane* p)
{
    st_drw_background_areaname(p, 0, "Type");
    return st_drw_status_strings_wide(p, "Chroma", 0);
}
int g1(StatusPane* p)
{
    st_drw_background_areaname(p, 1, "Edge");
    return st_drw_status_strings_wide(p, "Video Process", 1);
}
int g2(StatusPane* p)
{
    st_drw_background_areaname(p, 0, "Mask");
    StatusItemList l{};
    l.count = 3;
    l.label[0] = "Box", l.label[1] = "Pattern", l.label[2] = "Off";
    l.inverted[1] = 1, l.grey[2] = 1;
    return st_drw_status_strings(p, &l);
}
int g3(StatusPane* p)
{
    st_drw_background_areaname(p, 0, "Values");
    StatusItemList l{};
    l.count = 4;
    l.label[0] = "X", l.value[0] = "12.5";
    l.label[1] = "Size", l.value[1] = "100", l.inverted[1] = 1;
    l.label[2] = nullptr, l.value[2] = "3";
    l.label[3] = "Y", l.value[3] = "-45.25", l.grey[3] = 1;
    return st_drw_status_values(p, &l);
}
int g4(StatusPane* p)
{
    st_drw_background_areaname(p, 1, "Assign");
    StatusItemList l{};
    l.count = 4, l.highlighted = 1;
    const char* rows[4] = {"K1 3 ", "K1234", "    4", "     "};
    const char* labels[4] = {"1", "2", "3", "4"};
    for (int k = 0; k < 4; ++k)
        l.label[k] = labels[k], l.value[k] = rows[k];
    l.grey[2] = l.grey[3] = 1;
    return st_drw_status_values_keyAssign(p, &l);
}
int g5(StatusPane* p)
{
    st_drw_background_areaname(p, 0, "Image");
    st_drw_bmpimage_strings(p, G_Edge_Border, nullptr);
    return st_drw_under_strings(p, "Border", 0);
}
int g6(StatusPane* p)
{
    st_drw_background_areaname(p, 0, "Text");
    return st_drw_bmpimage_strings(p, nullptr, "Shadow Border");
}
int g7(StatusPane* p)
{
    st_drw_background_areaname(p, 0, "Under");
    st_drw_center_image_square(p, "Mix", 0);
    return st_drw_under_strings(p, "[ 75]", 0);
}
int g8(StatusPane* p)
{
    st_drw_background_areaname(p, 1, "Wipe");
    st_drw_center_image_square(p, "Wipe", 1);
    return st_drw_under_strings(p, "Wipe [02:15]", 1);
}
int g9(StatusPane* p)
{
    st_drw_background_areaname(p, 0, "Grey");
    st_drw_center_image_square(p, "Key", 0);
    st_drw_under_strings(p, "null", 0);
    return st_drw_recoats_grayout(p, 0);
}
int g10(StatusPane* p)
{
    st_drw_background_areaname(p, 0, "GreyUnder");
    st_drw_center_image_square(p, "Pst Col\nMix", 0);
    st_drw_under_strings(p, "Rate 30", 0);
    return st_drw_recoats_grayout_under_strings(p, 0);
}
int g11(StatusPane* p)
{
    bgc_red = 255;
    st_drw_background_areaname(p, 1, "Red");
    st_drw_center_image_square(p, "Super\nMix", 0);
    st_drw_recoats_grayout(p, 1);
    bgc_red = 0;
    return 0;
}
// The same drawers in the small font.
int small(StatusPane* p, int (*draw)(StatusPane*))
{
    s_font = 1;
    draw(p);
    s_font = 0;
    return 0;
}
int g12(StatusPane* p) { return small(p, g3); }
int g13(StatusPane* p)
{
    return small(p, [](StatusPane* q) {
        g2(q);
        return st_drw_under_strings(q, "Under 12B", 1);
    });
}
int g14(StatusPane* p)
{
    return small(p, [](StatusPane* q) {
        st_drw_background_areaname(q, 0, "Wide");
        return st_drw_status_strings_wide(q, "Small Font Wide", 1);
    });
}
int g15(StatusPane* p) { return small(p, g6); }
int g16(StatusPane* p) { return small(p, g10); }
int g17(StatusPane* p)
{
    return small(p, [](StatusPane* q) {
        st_drw_background_areaname(q, 0, "Square");
        return st_drw_center_image_square(q, "Long Square Text", 1);
    });
}

StatusDef st_look_generic[] = {
    ST_ROW(1, CELL(0, 0), g0, 0, nullptr),  ST_ROW(1, CELL(1, 0), g1, 0, nullptr),
    ST_ROW(1, CELL(2, 0), g2, 0, nullptr),  ST_ROW(1, CELL(3, 0), g3, 0, nullptr),
    ST_ROW(1, CELL(4, 0), g4, 0, nullptr),  ST_ROW(1, CELL(5, 0), g5, 0, nullptr),
    ST_ROW(1, CELL(0, 1), g6, 0, nullptr),  ST_ROW(1, CELL(1, 1), g7, 0, nullptr),
    ST_ROW(1, CELL(2, 1), g8, 0, nullptr),  ST_ROW(1, CELL(3, 1), g9, 0, nullptr),
    ST_ROW(1, CELL(4, 1), g10, 0, nullptr), ST_ROW(1, CELL(5, 1), g11, 0, nullptr),
    ST_ROW(1, CELL(0, 2), g12, 0, nullptr), ST_ROW(1, CELL(1, 2), g13, 0, nullptr),
    ST_ROW(1, CELL(2, 2), g14, 0, nullptr), ST_ROW(1, CELL(3, 2), g15, 0, nullptr),
    ST_ROW(1, CELL(4, 2), g16, 0, nullptr), ST_ROW(1, CELL(5, 2), g17, 0, nullptr),
    ST_END,
};

// ---------------------------------------------------------------- the centre pictures' page

int frame(StatusPane* p, const char* name) { return st_drw_background_areaname(p, 0, name); }
int c0(StatusPane* p)
{
    frame(p, "Mask");
    st_drw_center_image_square(p, nullptr, 0);
    return st_drw_center_image_effect_mainmask_box(p, 0, 50, -50, 50, -50);
}
int c1(StatusPane* p)
{
    frame(p, "MaskInv");
    st_drw_center_image_square(p, nullptr, 1);
    return st_drw_center_image_effect_mainmask_box(p, 1, 100, -100, 20, -30);
}
int c2(StatusPane* p)
{
    frame(p, "Pos 0,0");
    return st_drw_center_image_wipe_position(p, 0, 0);
}
int c3(StatusPane* p)
{
    frame(p, "Pos");
    return st_drw_center_image_wipe_position(p, -100, 150);
}
int c4(StatusPane* p)
{
    frame(p, "Out");
    return st_drw_center_image_ch_out_off(p, 0, 3);
}
int c5(StatusPane* p)
{
    frame(p, "Combine");
    return st_drw_center_image_ch_combine(p, 0, 4);
}
int c6(StatusPane* p)
{
    frame(p, nullptr);
    return st_drw_center_image_ch_out_priority(p, 0, 129, 2, 0, 0);
}
int c7(StatusPane* p)
{
    frame(p, nullptr);
    return st_drw_center_image_ch_out_priority(p, 0, 0, 1, 66, 0);
}
int c8(StatusPane* p)
{
    frame(p, nullptr);
    return st_drw_center_image_ch_out_priority(p, 0, 5, 0x46, 0x87, 8);
}
int c9(StatusPane* p)
{
    frame(p, nullptr);
    return st_drw_center_image_ch_out_brick(p, 0, 129, "ignored");
}
int c10(StatusPane* p)
{
    frame(p, nullptr);
    return st_drw_center_image_ch_out_brick_4ch(p, 0, 5, "3D");
}
int c11(StatusPane* p)
{
    frame(p, "Square");
    return st_drw_center_image_square(p, "Super\nMix", 0);
}

int combinerFrame(StatusPane* p)
{
    TDL_FillRectS(p->x1, p->y1, p->x2, p->y2, 0x000000);
    return TDL_RectS(p->x1, p->y1, p->x2, p->y2, ST_COL_FRAME);
}
// Channels 1 and 2 combined, 3 and 4 free; trails: pre on row 0, post on rows 2 and 3
// ("Wind" and "KF Strb"), model 1 allows four texts.
int d0(StatusPane* p)
{
    combinerFrame(p);
    return st_drw_center_image_globaleffect_combiner_trail(p, 0, 0x12, 0x0D, 0x48, 0x01, "Ch1-Ch4 Combine");
}
// Two processor pairs of channels 5 to 8: pair 0 combined, pair 1 a post trail on its row 1.
int d1(StatusPane* p)
{
    combinerFrame(p);
    const int flags[2] = {0x12, 0}, trail[2] = {0, 0x02}, kinds[2] = {0, 0}, pre[2] = {0, 0};
    return st_drw_center_image_globaleffect_combiner_trail_st_dp(p, 2, flags, trail, kinds, pre, "Dual Proc");
}

StatusDef st_look_centre[] = {
    ST_ROW(1, CELL(0, 0), c0, 0, nullptr),  ST_ROW(1, CELL(1, 0), c1, 0, nullptr),
    ST_ROW(1, CELL(2, 0), c2, 0, nullptr),  ST_ROW(1, CELL(3, 0), c3, 0, nullptr),
    ST_ROW(1, CELL(4, 0), c4, 0, nullptr),  ST_ROW(1, CELL(5, 0), c5, 0, nullptr),
    ST_ROW(1, CELL(0, 1), c6, 0, nullptr),  ST_ROW(1, CELL(1, 1), c7, 0, nullptr),
    ST_ROW(1, CELL(2, 1), c8, 0, nullptr),  ST_ROW(1, CELL(3, 1), c9, 0, nullptr),
    ST_ROW(1, CELL(4, 1), c10, 0, nullptr), ST_ROW(1, CELL(5, 1), c11, 0, nullptr),
    ST_ROW(1, ST_RECT(100, 255, 499, 434), d0, 0, nullptr),
    ST_END,
};

StatusDef st_look_combiner[] = {
    ST_ROW(1, ST_RECT(100, 75, 499, 254), d0, 0, nullptr),
    ST_ROW(1, ST_RECT(100, 255, 499, 434), d1, 0, nullptr),
    ST_END,
};

constexpr PageId P_GENERIC = 0x32110000, P_CENTRE = 0x32120000, P_COMBINER = 0x32140000;
constexpr uint32_t kBack = 0x45425B;  // what lies under the panes
// Set to write the reference images again after a deliberate change of the look.
constexpr const char* kWrite = "KW4_ST_WRITE_REFERENCE";

PageRecord stPage(PageId id, StatusDef* def)
{
    return {id, {"Misc"}, {{OBJ_ST, def, 0}, {OBJ_PC, &recorder(), 0}, {0, nullptr, 0}}, 0};
}

class StatusDrawTest : public pagefix::PageFixture {
protected:
    void SetUp() override
    {
        install({stPage(P_GENERIC, st_look_generic), stPage(P_CENTRE, st_look_centre),
                 stPage(P_COMBINER, st_look_combiner)});
        ST_ResetState();
        keep(GL_FxuModel, GL_FxuModelDP, SYS_MyFxuMax);
        clear();
    }
    void TearDown() override
    {
        leaveThenRestore();
        ST_ResetState();
    }
    static void clear() { TDL_FillRect(0, 0, 799, 599, kBack); }
    // Shows the page on a known background with every pane drawn once.
    void show(PageId id)
    {
        enter(id);
        clear();
        for (int i = 0; i < ST_MAX && Status[i].id > 0; ++i)
            Status[i].dirty = 1;
        h_.pass();
    }
    // A pane at (x1, y1) of 100 x 90 for the routines called directly.
    static StatusPane* pane(int x1 = 100, int y1 = 75, int w = 100, int h = 90)
    {
        static StatusPane p;
        p.x1 = x1, p.y1 = y1, p.x2 = x1 + w - 1, p.y2 = y1 + h - 1;
        return &p;
    }
    // Pixels of the rectangle that are not the background.
    static int drawn(int x1, int y1, int x2, int y2)
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                n += screen(x, y) != rgb(kBack);
        return n;
    }

};

TEST(StatusSplitTest, LongTextsBreakAtAnEarlyBlankOrAfterFourCharacters)
{
    struct Case {
        const char* text;
        int lf;
        int two;
        const char *first, *second;
    } cases[] = {
        {"Super Mix", 0, 0, "Super Mix", ""},
        {"Twelve chars", 0, 0, "Twelve chars", ""},        // 12: one line
        {"Video Process", 0, 1, "Video", "Process"},        // 13, blank at 5: dropped
        {"ABCDEFGHIJKLMN", 0, 1, "ABCD", "EFGHIJKLMN"},     // no blank: nothing lost
        {"Wipe [02:15] x", 0, 1, "Wipe", "[02:15] x"},
        {"Aspect-Ratio Y", 0, 1, "Aspe", "ct-Ratio Y"},     // the blank at 12 is too late
        {" Leading blank", 0, 1, " Leading", "blank"},      // position 0 does not split
        {"Long second line here", 0, 1, "Long", "second line her"},  // cut to 15
        {"Pst Col\nMix", 1, 1, "Pst Col", "Mix"},
        {"Pst Col\nMix", 0, 0, "Pst Col\nMix", ""},
        {"Key", 1, 0, "Key", ""},
        {"", 0, 0, "", ""},
    };
    for (const auto& c : cases) {
        char a[16], b[16];
        EXPECT_EQ(st_split_lines(c.text, c.lf, a, b), c.two) << c.text;
        EXPECT_STREQ(a, c.first) << c.text;
        EXPECT_STREQ(b, c.second) << c.text;
    }
    char a[16], b[16];
    EXPECT_EQ(st_split_lines(nullptr, 1, a, b), 0);
    EXPECT_STREQ(a, "");
}

TEST_F(StatusDrawTest, FrameColoursFollowTheHighlightAndItsColour)
{
    StatusPane* p = pane();
    st_drw_background_areaname(p, 0, nullptr);
    EXPECT_EQ(screen(100, 75), rgb(ST_COL_FRAME));
    EXPECT_EQ(screen(199, 164), rgb(ST_COL_FRAME));
    EXPECT_EQ(screen(101, 76), rgb(kBack));  // the gap between the frames is left alone
    EXPECT_EQ(screen(102, 120), rgb(ST_COL_INNER));
    EXPECT_EQ(screen(150, 120), rgb(0));
    st_drw_background_areaname(p, 1, nullptr);
    EXPECT_EQ(screen(102, 120), rgb(ST_COL_HIGHLIGHT));
    EXPECT_EQ(screen(150, 120), rgb(0));  // the default highlight background is black
    bgc_red = 255;
    st_drw_background_areaname(p, 1, nullptr);
    EXPECT_EQ(screen(150, 80), rgb(0xFF0000));
    st_drw_recoats_grayout(p, 1);
    EXPECT_EQ(screen(150, 120), rgb(0xFF0000));  // red overlay over red
    st_drw_background_areaname(p, 0, nullptr);
    st_drw_recoats_grayout(p, 0);
    EXPECT_EQ(screen(150, 120), rgb(0));  // not highlighted: black overlay
    // The grey-out leaves the name row, the under-text grey-out everything above y1+70.
    TDL_FillRect(103, 78, 196, 161, 0xFFFFFF);
    gry_rat = 255;
    st_drw_recoats_grayout(p, 0);
    EXPECT_EQ(screen(150, 93), rgb(0xFFFFFF));
    EXPECT_EQ(screen(150, 94), rgb(0));
    TDL_FillRect(103, 78, 196, 161, 0xFFFFFF);
    st_drw_recoats_grayout_under_strings(p, 0);
    EXPECT_EQ(screen(150, 144), rgb(0xFFFFFF));
    EXPECT_EQ(screen(150, 145), rgb(0));
    EXPECT_EQ(screen(103, 161), rgb(0));
}

TEST_F(StatusDrawTest, ValueColumnStopsShortOfTheRightEdge)
{
    StatusPane* p = pane();
    StatusItemList l{};
    l.count = 2;
    l.label[0] = "X", l.value[0] = "1234567890123456789";
    l.inverted[0] = 1;
    l.label[1] = "Y", l.value[1] = "1";
    EXPECT_EQ(st_drw_status_values(p, &l), 0);
    EXPECT_EQ(l.value_right, 199 - 15);
    const int L = TDL_GetSymbolWidth("X", 3) + 4 + 10;
    EXPECT_EQ(l.value_left, 100 + 16 + L);
    // The inverted value's white field ends at the column's end; nothing beyond it.
    EXPECT_EQ(screen(l.value_right, 75 + 25), rgb(0xFFFFFF));
    for (int x = l.value_right + 1; x < 199; ++x)
        for (int y = 75 + 20; y <= 75 + 33; ++y)
            ASSERT_EQ(screen(x, y), rgb(kBack)) << x << "," << y;
    // The label column is at most 45 wide.
    l.label[0] = "A very long label";
    st_drw_status_values(p, &l);
    EXPECT_EQ(l.value_left, 100 + 16 + 45);
    EXPECT_EQ(st_drw_status_values(p, nullptr), -1);
}

TEST_F(StatusDrawTest, EmptyListsAndTextsDrawNothing)
{
    StatusPane* p = pane();
    StatusItemList l{};
    st_drw_status_values(p, &l);
    st_drw_status_values_keyAssign(p, &l);
    st_drw_status_strings(p, &l);
    l.count = -3;
    st_drw_status_strings(p, &l);
    l.count = 4;  // every row without text
    st_drw_status_values(p, &l);
    st_drw_status_strings(p, &l);
    st_drw_status_strings_wide(p, "", 1);
    st_drw_status_strings_wide(p, nullptr, 1);
    st_drw_under_strings(p, "", 1);
    st_drw_bmpimage_strings(p, nullptr, nullptr);
    st_drw_areaname_strings(p, "");
    st_drw_center_image_effect_mainmask_box(p, 0, 20, -10, 10, 20);  // top equal to bottom
    st_drw_center_image_effect_mainmask_box(p, 0, 20, 10, 10, -20);  // right equal to left
    EXPECT_EQ(drawn(100, 75, 199, 164), 0);
    // A row with a null label still draws its value; a count above 4 draws four rows.
    l.count = 9;
    l.value[3] = "77";
    st_drw_status_values(p, &l);
    EXPECT_GT(drawn(100, 75 + 15 * 3 + 20, 199, 75 + 15 * 3 + 33), 0);
    EXPECT_EQ(drawn(100, 75, 199, 75 + 15 * 3 + 19), 0);
}

TEST_F(StatusDrawTest, MaskBoxCoversItsShareOfTheSquare)
{
    StatusPane* p = pane();
    TDL_FillRect(100, 75, 199, 164, 0);
    st_drw_center_image_effect_mainmask_box(p, 0, 50, -50, 50, -50);
    // Centre (149.5, 118.5); half the half sizes: 11.75 across, 8.75 down, truncated.
    EXPECT_EQ(screen(137, 109), rgb(0xFFFFFF));
    EXPECT_EQ(screen(161, 127), rgb(0xFFFFFF));
    EXPECT_EQ(screen(136, 109), rgb(0));
    EXPECT_EQ(screen(137, 108), rgb(0));
    EXPECT_EQ(screen(162, 127), rgb(0));
    EXPECT_EQ(screen(161, 128), rgb(0));
    // Full values reach the square's edges; values beyond them stay inside it.
    TDL_FillRect(100, 75, 199, 164, 0);
    st_drw_center_image_effect_mainmask_box(p, 0, 300, -100, 1000, -100);
    EXPECT_EQ(screen(126, 101), rgb(0xFFFFFF));
    EXPECT_EQ(screen(173, 136), rgb(0xFFFFFF));
    EXPECT_EQ(screen(125, 101), rgb(0));
    EXPECT_EQ(screen(174, 136), rgb(0));
    EXPECT_EQ(screen(173, 137), rgb(0));
    // Inverted: the highlight background colour, dark inside the white square.
    st_drw_center_image_square(p, nullptr, 1);
    st_drw_center_image_effect_mainmask_box(p, 1, 50, -50, 50, -50);
    EXPECT_EQ(screen(149, 118), rgb(0));
    EXPECT_EQ(screen(130, 105), rgb(0xFFFFFF));
}

TEST_F(StatusDrawTest, WipePositionCrossesAtItsPoint)
{
    StatusPane* p = pane();
    struct Case {
        int x, y, X, Y;
    } cases[] = {{0, 0, 50, 44}, {200, -200, 74, 62}, {-200, 200, 26, 26}, {900, -900, 74, 62}};
    for (const auto& c : cases) {
        TDL_FillRect(100, 75, 199, 164, 0);
        st_drw_center_image_wipe_position(p, c.x, c.y);
        const int X = 100 + c.X, Y = 75 + c.Y;
        EXPECT_EQ(screen(X, 75 + 30), rgb(0xFFFFFF)) << c.x;
        EXPECT_EQ(screen(100 + 30, Y), rgb(0xFFFFFF)) << c.y;
        EXPECT_EQ(screen(X + 1, Y + 1), rgb(0xFFFFFF)) << c.x;  // the mark at the crossing
        EXPECT_EQ(screen(175, 75 + 40), rgb(0)) << c.x;  // nothing right of the outline
    }
    TDL_FillRect(100, 75, 199, 164, 0);
    st_drw_center_image_wipe_position(p, 0, 0);
    EXPECT_EQ(screen(138, 110), rgb(0xFFFFFF));  // the inner screen outline
}

TEST_F(StatusDrawTest, PriorityCardsStackFromBackToFront)
{
    StatusPane* p = pane();
    TDL_FillRect(100, 75, 199, 164, 0);
    // (129, 2, 0, 0): card 1 filled white in front of the outlined card 2.
    st_drw_center_image_ch_out_priority(p, 0, 129, 2, 0, 0);
    EXPECT_EQ(screen(100 + 20, 75 + 30), rgb(0xFFFFFF));
    EXPECT_EQ(screen(100 + 73, 75 + 50), rgb(0xFFFFFF));  // card 2's right edge
    EXPECT_EQ(screen(100 + 60, 75 + 40), rgb(0));        // card 2 is an outline
    EXPECT_EQ(screen(100 + 26, 75 + 65), rgb(0xFFFFFF));  // left end of its bottom strip
    EXPECT_EQ(screen(100 + 60, 75 + 36), rgb(0xFFFFFF));  // top of its right strip
    EXPECT_EQ(screen(100 + 80, 75 + 60), rgb(0));        // no third card
    // (0, 1, 66, 0): card 1 outlined in front of the grey card 2.
    TDL_FillRect(100, 75, 199, 164, 0);
    st_drw_center_image_ch_out_priority(p, 0, 0, 1, 66, 0);
    EXPECT_EQ(screen(100 + 80, 75 + 50), rgb(ST_COL_SHADOW));
    EXPECT_EQ(screen(100 + 60, 75 + 76), rgb(ST_COL_SHADOW));
    EXPECT_EQ(screen(100 + 50, 75 + 50), rgb(0));  // inside card 1: card 2 not drawn under it
    EXPECT_EQ(screen(100 + 73, 75 + 50), rgb(0xFFFFFF));
    EXPECT_EQ(screen(100 + 20, 75 + 30), rgb(0));  // no first card
    // Four cards when the fourth has a channel: the smaller layout.
    TDL_FillRect(100, 75, 199, 164, 0);
    st_drw_center_image_ch_out_priority(p, 0, 1, 2, 3, 4);
    EXPECT_EQ(screen(100 + 91, 75 + 70), rgb(0xFFFFFF));
    EXPECT_EQ(screen(100 + 49, 75 + 40), rgb(0xFFFFFF));
    EXPECT_EQ(screen(100 + 55, 75 + 34), rgb(0xFFFFFF));  // card 2's top right of card 1
    EXPECT_EQ(screen(100 + 40, 75 + 34), rgb(0));        // hidden behind card 1
}

TEST_F(StatusDrawTest, GenericDrawersLookAsChecked)
{
    show(P_GENERIC);
    expectScreenMatches("st_generic", 100, 75, 600, 270, kWrite);
}

TEST_F(StatusDrawTest, CentrePicturesLookAsChecked)
{
    GL_FxuModel[0] = 1;
    show(P_CENTRE);
    expectScreenMatches("st_centre", 100, 75, 600, 360, kWrite);
}

TEST_F(StatusDrawTest, CombinerDiagramsLookAsChecked)
{
    GL_FxuModel[0] = 0;  // two trail texts only
    GL_FxuModelDP[2] = GL_FxuModelDP[3] = 0;
    SYS_MyFxuMax = 4;
    show(P_COMBINER);
    expectScreenMatches("st_combiner", 100, 75, 400, 360, kWrite);
}

TEST_F(StatusDrawTest, CombinerRowsAndLimits)
{
    StatusPane* p = pane(100, 75, 400, 180);
    // The picture at the place of the trail on the right of a row, pixel for pixel.
    // (Its left end only: the trail's kind is written over the rest.)
    auto shows = [&](SDL_Surface* pic, int row) {
        for (int y = 0; y < pic->h; ++y)
            for (int x = 0; x < 28; ++x)
                if (screen(100 + 250 + x, 75 + 37 + 28 * row + y) != pixel(pic, x, y))
                    return false;
        return true;
    };
    ASSERT_NE(G_Combiner_Trail_Off, nullptr);
    ASSERT_NE(G_Combiner_Trail_Post, nullptr);
    auto offAt = [&](int row) { return shows(G_Combiner_Trail_Off, row); };
    auto rightNames = [&](int row) { return drawn(100 + 362, 75 + 37 + 28 * row, 100 + 395, 75 + 37 + 28 * row + 24); };
    // Channels 1 to 4 all combined: rows 1 to 3 are not free and show nothing on the right.
    clear();
    GL_FxuModel[0] = 0;
    st_drw_center_image_globaleffect_combiner_trail(p, 0, 0x18, 0, 0, 0, nullptr);
    EXPECT_TRUE(offAt(0));
    EXPECT_GT(rightNames(0), 0);
    for (int row = 1; row < 4; ++row) {
        EXPECT_FALSE(offAt(row)) << row;
        EXPECT_EQ(rightNames(row), 0) << row;
    }
    // Trails on all four rows: two texts at most, the others off, unless the model allows four.
    clear();
    st_drw_center_image_globaleffect_combiner_trail(p, 0, 0, 0x0F, 0, 0, nullptr);
    EXPECT_TRUE(shows(G_Combiner_Trail_Post, 0));
    EXPECT_TRUE(shows(G_Combiner_Trail_Post, 1));
    EXPECT_TRUE(offAt(2));
    EXPECT_TRUE(offAt(3));
    clear();
    GL_FxuModel[0] = 2;
    st_drw_center_image_globaleffect_combiner_trail(p, 0, 0, 0x0F, 0, 0, nullptr);
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(shows(G_Combiner_Trail_Post, row)) << row;
    EXPECT_EQ(st_drw_center_image_globaleffect_combiner_trail(p, 2, 0, 0, 0, 0, nullptr), -1);
    EXPECT_EQ(st_drw_center_image_globaleffect_combiner_trail_3D(p, -1, 0, 0, 0, 0, nullptr), -1);
    EXPECT_EQ(st_drw_center_image_globaleffect_combiner_trail_st_dp(p, 1, nullptr, nullptr, nullptr, nullptr,
                                                                    nullptr),
              -1);
    // Channels 5 to 8 with three effects units: one pair on the two-channel picture.
    clear();
    SYS_MyFxuMax = 3;
    const int z[2] = {0, 0};
    st_drw_center_image_globaleffect_combiner_trail_st_dp(p, 2, z, z, z, z, nullptr);
    EXPECT_TRUE(offAt(1));
    EXPECT_FALSE(offAt(2));
    EXPECT_EQ(drawn(100, 75 + 37 + 28 * 2, 100 + 38, 75 + 37 + 28 * 3 + 24), 0);  // no Ch7, Ch8
    EXPECT_EQ(rightNames(2) + rightNames(3), 0);
    EXPECT_GT(rightNames(1), 0);
}

}  // namespace
