// The viewer's primitives: rectangle and span clipping, the scan-line polygon filler, bitmap
// text on damaged font files, and the scroll bars' geometry and thumbs.
#include <gtest/gtest.h>

#include <fstream>

#include "gui/viewer/viewer_fixture.h"

using namespace vfix;

namespace {

// Calls the drawing primitives directly, without a document, and reads the pixels back to see
// which were touched. The clipping and polygon tests draw on s_, a 40 x 30 surface made anew for
// each test, small enough that shapes easily run over its edges. The text and thumb tests draw on
// screen_ from ViewerTest instead. Since lit() means not black, a surface must be cleared to 0
// before each shape, or ink from the one before is counted. The scroll bar tests work through the
// slots of VSB and HSB, which the create, position and close calls fill and the draw call reads.
class PrimsTest : public ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        s_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 30, 32, 0xff0000, 0xff00, 0xff, 0xff000000);
        SDL_FillRect(s_, nullptr, 0);
    }
    void TearDown() override
    {
        SDL_FreeSurface(s_);
        ViewerTest::TearDown();
    }
    // The mask drops the alpha byte, so a black pixel counts as unlit whatever its alpha.
    bool lit(int x, int y) const { return (SPDF_GetPixel(s_, x, y) & 0xFFFFFF) != 0; }
    // The lit pixels as (x, y) bounds: false when none is lit.
    bool litBounds(int& x1, int& y1, int& x2, int& y2) const
    {
        // Start values beyond any pixel, so the first lit one replaces all four. When nothing is
        // lit they stay as they are and x2 is still -1, so callers may use the bounds only after a
        // true result.
        x1 = y1 = 1 << 20, x2 = y2 = -1;
        for (int y = 0; y < s_->h; ++y)
            for (int x = 0; x < s_->w; ++x)
                if (lit(x, y))
                    x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
        return x2 >= 0;
    }
    SDL_Surface* s_ = nullptr;
};

TEST_F(PrimsTest, RectanglesClipToTheSurfaceAndRefuseReversedCorners)
{
    // Both corners belong to the rectangle: -10 to 5 leaves columns 0 to 5, and 30 to 100 stops at
    // column 39. Reversed x gives -1 and reversed y gives -2, but a rectangle wholly outside is no
    // error and returns 0.
    struct Case {
        int x1, y1, x2, y2, result;
        bool drawn;
        int bx1, by1, bx2, by2;
    } cases[] = {
        {-10, -10, 5, 5, 0, true, 0, 0, 5, 5},
        {5, 5, 4, 9, -1, false, 0, 0, 0, 0},
        {5, 9, 8, 2, -2, false, 0, 0, 0, 0},
        {30, 20, 100, 100, 0, true, 30, 20, 39, 29},
        {50, 50, 60, 60, 0, false, 0, 0, 0, 0},  // wholly outside
    };
    for (const Case& c : cases) {
        SDL_FillRect(s_, nullptr, 0);
        EXPECT_EQ(SPDF_FillRect(s_, c.x1, c.y1, c.x2, c.y2, 0xffffff), c.result) << c.x1 << "," << c.y1;
        int x1, y1, x2, y2;
        ASSERT_EQ(litBounds(x1, y1, x2, y2), c.drawn) << c.x1 << "," << c.y1;
        if (c.drawn) {
            EXPECT_EQ(x1, c.bx1);
            EXPECT_EQ(y1, c.by1);
            EXPECT_EQ(x2, c.bx2);
            EXPECT_EQ(y2, c.by2);
        }
    }
}

TEST_F(PrimsTest, SpansClipAtBothEnds)
{
    // Here n is a length, not an end: 10 pixels from -5 cover -5 to 4, of which 0 to 4 are
    // visible. Unlike a rectangle, a span wholly outside returns 1. A from of -1 means that
    // nothing may be lit.
    struct Case {
        bool vertical;
        int x, y, n, result, from, to;  // lit range along the span's axis
    } cases[] = {
        {false, -5, 3, 10, 0, 0, 4},
        {false, 40, 3, 10, 1, -1, -1},
        {false, 35, 3, 10, 0, 35, 39},
        {false, 3, 30, 10, 1, -1, -1},
        {true, 3, -5, 10, 0, 0, 4},
        {true, 3, 30, 4, 1, -1, -1},
        {true, -1, 3, 4, 1, -1, -1},
    };
    for (const Case& c : cases) {
        SDL_FillRect(s_, nullptr, 0);
        const int r = c.vertical ? SPDF_LineVS(s_, c.x, c.y, c.n, 0xffffff) : SPDF_LineHS(s_, c.x, c.y, c.n, 0xffffff);
        EXPECT_EQ(r, c.result) << c.x << "," << c.y;
        int x1, y1, x2, y2;
        const bool any = litBounds(x1, y1, x2, y2);
        EXPECT_EQ(any, c.from >= 0) << c.x << "," << c.y;
        if (any) {
            EXPECT_EQ(c.vertical ? y1 : x1, c.from);
            EXPECT_EQ(c.vertical ? y2 : x2, c.to);
        }
    }
}

TEST_F(PrimsTest, PolygonFillerIncludesTheLastScanLineAndPairsEvenOdd)
{
    // The hypotenuse is at x = 10 - y, so the probe at 12 - y is two pixels to its right and
    // leaves one pixel for rounding. Row 10 is only the tip at x 0 and must still be drawn.
    const int16_t tx[] = {0, 10, 0}, ty[] = {0, 0, 10};
    EXPECT_EQ(SPDF_filledPolygonColor(s_, tx, ty, 3, 0xffffff), 0);
    for (int y = 0; y <= 10; ++y) {
        EXPECT_TRUE(lit(0, y)) << "row " << y;
        EXPECT_FALSE(lit(12 - y, y)) << "row " << y;  // right of the hypotenuse
    }
    EXPECT_FALSE(lit(0, 11));

    // A square with a square hole in one point list: outer, back to its start (the joint),
    // the inner square and back to the start again.
    SDL_FillRect(s_, nullptr, 0);
    // The joint from (2,2) to (8,8) is walked out and back, so its two crossings on a row fall
    // together and cancel. Row 12 meets edges at 2, 8, 16 and 22, which pair as 2 to 8 and 16 to
    // 22 and leave the hole open.
    const int16_t hx[] = {2, 22, 22, 2, 2, 2, 8, 16, 16, 8, 8, 2};
    const int16_t hy[] = {2, 2, 22, 22, 2, 2, 8, 8, 16, 16, 8, 2};
    EXPECT_EQ(SPDF_filledPolygonColor(s_, hx, hy, 12, 0xffffff), 0);
    EXPECT_TRUE(lit(4, 12));
    EXPECT_TRUE(lit(20, 12));
    EXPECT_FALSE(lit(12, 12));  // the hole
    EXPECT_FALSE(lit(5, 5) && lit(6, 6) && !lit(4, 4));  // no line along the joint

    const int16_t two[] = {0, 5};
    EXPECT_EQ(SPDF_filledPolygonColor(s_, two, two, 2, 0xffffff), -1);
}

TEST_F(PrimsTest, PolygonsFarOutsideTheSurfaceCostOnlyTheirVisibleRows)
{
    // The corners sit at the limits of int16_t, so an edge can be 65535 high, which no 16-bit
    // difference holds. The triangle covers the whole surface.
    const int16_t x[] = {-32768, 32767, 0}, y[] = {-32768, -32768, 32767};
    EXPECT_EQ(SPDF_filledPolygonColor(s_, x, y, 3, 0xffffff), 0);
    int x1, y1, x2, y2;
    ASSERT_TRUE(litBounds(x1, y1, x2, y2));
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y2, 29);
}

// The counter's text in font 8, as a list of glyph widths from the font table.
int width8(const std::string& text)
{
    int w = 0;
    std::ifstream in("font_ofs.dat", std::ios::binary);
    std::vector<unsigned char> ofs((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Entries are 4 bytes, little-endian, 128 to a font. Entry 0 holds the glyph height and entry
    // c the start of glyph c, so the distance to the next entry divided by the height is the
    // width. That holds for codes 1 to 126 only, as the entry after 127 is the next font's height.
    auto word = [&](int i) { return ofs[i * 4] | ofs[i * 4 + 1] << 8 | ofs[i * 4 + 2] << 16 | ofs[i * 4 + 3] << 24; };
    const int h = word(8 * 128);
    for (unsigned char c : text)
        w += (word(8 * 128 + c + 1) - word(8 * 128 + c)) / h;
    return w;
}

TEST_F(PrimsTest, BitmapTextDrawsItsGlyphsAndLines)
{
    SDL_FillRect(screen_, nullptr, 0);
    EXPECT_EQ(SPDF_Symbol(screen_, 316, 575, "0042/0120", 8, 0xffffff), 0);
    const int h = SPDF_FontHeight(8);
    ASSERT_GT(h, 0);
    int x1 = 800, x2 = -1, y2 = -1;
    for (int y = 570; y < 600; ++y)
        for (int x = 300; x < 500; ++x)
            if (shot::at(screen_, x, y) != 0)
                x1 = std::min(x1, x), x2 = std::max(x2, x), y2 = std::max(y2, y);
    EXPECT_GE(x1, 316);
    EXPECT_LT(x2, 316 + width8("0042/0120"));
    // Ink past the width of the first eight glyphs can only come from the ninth.
    EXPECT_GT(x2, 316 + width8("0042/012"));  // the ninth glyph is there
    EXPECT_LT(y2, 575 + h);

    // A line feed: the second line one glyph height down.
    SDL_FillRect(screen_, nullptr, 0);
    SPDF_Symbol(screen_, 10, 10, "1\n2", 8, 0xffffff);
    bool first = false, second = false;
    // Both windows start at x 10, so the second line has to go back to the left edge as well as
    // down.
    for (int x = 10; x < 40; ++x)
        for (int y = 0; y < h; ++y) {
            first |= shot::at(screen_, x, 10 + y) != 0;
            second |= shot::at(screen_, x, 10 + h + y) != 0;
        }
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(SPDF_Symbol(screen_, 0, 0, nullptr, 8, 0), -1);
}

TEST_F(PrimsTest, BitmapTextWithstandsDamagedFontsAndForeignBytes)
{
    // Bytes without a glyph (127, 128 and above) draw nothing and stop nothing.
    SDL_FillRect(screen_, nullptr, 0);
    EXPECT_EQ(SPDF_Symbol(screen_, 10, 10, "\x7f\x80\xff", 8, 0xffffff), 0);
    // The literal is split because a hex escape takes every hex digit that follows, so the 1 would
    // otherwise become part of it.
    EXPECT_EQ(SPDF_Symbol(screen_, 10, 10, "\xc3\xa9" "1", 8, 0xffffff), 0);
    bool any = false;
    for (int x = 0; x < 100; ++x)
        for (int y = 0; y < 60; ++y)
            any |= shot::at(screen_, x, y) != 0;
    EXPECT_TRUE(any);  // the "1"

    const std::string dir = root_->path();
    struct Case {
        const char* what;
        // For the offset table this is only a tag, choosing which entries are changed below.
        std::string img, ofs;
    } cases[] = {
        {"short font.dat", std::string(100, '\xff'), ""},
        {"offsets past 120000", std::string(1000, '\xff'), "far"},
        {"glyph wider than the glyph surface", std::string(1000, '\xff'), "wide"},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> ofs(SPDF_FONT_OFS_SIZE, 0);
        auto put = [&](int i, uint32_t v) {
            for (int k = 0; k < 4; ++k)
                ofs[i * 4 + k] = (unsigned char)(v >> (8 * k));
        };
        for (int f = 0; f < SPDF_FONT_COUNT; ++f) {
            put(f * 128, 10);
            // Glyphs of 100 bytes at height 10 are 10 pixels wide. '0' is code 48 and starts at
            // 4800, already past the end of every image used here.
            for (int ch = 1; ch < 128; ++ch)
                put(f * 128 + ch, (uint32_t)(ch * 100));
        }
        if (c.ofs == "far")
            for (int ch = 1; ch < 128; ++ch)
                put(8 * 128 + ch, 119990u + (uint32_t)ch * 1000);
        // Moves the end of '1' from 5000 to 5550, making it 650 bytes or 65 pixels wide. '2' now
        // starts at 5550 but ends at 5100, so its length is negative.
        if (c.ofs == "wide")
            put(8 * 128 + '1' + 1, '1' * 100 + 65 * 10);
        gen::writeFile(dir + "/f.dat", c.img);
        gen::writeFile(dir + "/o.dat", std::string(ofs.begin(), ofs.end()));
        // Loading accepts the damaged files, so it is the drawing that has to cope with them.
        ASSERT_EQ(SPDF_LoadFont((dir + "/f.dat").c_str(), (dir + "/o.dat").c_str()), 0) << c.what;
        EXPECT_EQ(SPDF_Symbol(screen_, 10, 10, "0123456789/\x7f", 8, 0xffffff), 0) << c.what;
    }
    EXPECT_EQ(SPDF_LoadFont((dir + "/none.dat").c_str(), "font_ofs.dat"), -1);
    EXPECT_EQ(SPDF_FontHeight(8), 0);  // a failed load leaves no font: nothing is drawn
    EXPECT_EQ(SPDF_Symbol(screen_, 10, 10, "1", 8, 0xffffff), 0);
}

TEST_F(PrimsTest, ScrollBarsTakeTheirGeometryAndRefuseUnknownSlots)
{
    EXPECT_EQ(CreateVScrollBar(4, 0, 0, 100), -1);
    EXPECT_EQ(CreateHScrollBar(-1, 0, 0, 100), -1);
    EXPECT_EQ(VSB_SetPosition(4, 0, 0, 0), -1);
    EXPECT_EQ(CloseHScrollBar(7), -1);
    ASSERT_EQ(CreateVScrollBar(1, 750, 20, 500), 0);
    const ViewerScrollBar& v = VSB[1];
    EXPECT_EQ(v.active, 1);
    // The vertical length of 500 includes both arrows, 40 pixels each: 20 to 59 and from 480 on,
    // with the track between them.
    EXPECT_EQ(v.arrow1.y2, 59);
    EXPECT_EQ(v.arrow2.y1, 480);
    EXPECT_EQ(v.arrow2.x2, 795);
    EXPECT_EQ(v.track.y1, 60);
    EXPECT_EQ(v.track.y2, 479);
    ASSERT_EQ(CreateHScrollBar(1, 20, 520, 690), 0);
    // The horizontal bar counts differently: its second arrow starts at 20 + 690, after the
    // length, and the track runs on to that arrow's far edge.
    EXPECT_EQ(HSB[1].arrow2.x1, 710);
    EXPECT_EQ(HSB[1].arrow2.x2, 750);
    EXPECT_EQ(HSB[1].track.x2, 750);
    EXPECT_EQ(HSB[1].track.y2, 565);
    CloseVScrollBar(1);
    CloseHScrollBar(1);
    EXPECT_EQ(VSB[1].active, 0);
}

TEST_F(PrimsTest, VerticalThumbCoversItsShareOfTheTrack)
{
    struct Case {
        int position, size, total;
        // Half of the 420 track rows, from 60, puts the thumb at about 60 to 269, so row 150 hits
        // it and row 400 does not. A view as large as the total needs no thumb, and a total of 0
        // has no share to work out.
        bool thumb;
    } cases[] = {{0, 50, 100, true}, {0, 100, 100, false}, {25, 50, 0, false}};
    for (const Case& c : cases) {
        SDL_FillRect(screen_, nullptr, 0);
        CloseVScrollBarAll();
        CloseHScrollBarAll();
        CreateVScrollBar(0, 750, 20, 500);
        VSB_SetPosition(0, c.position, c.size, c.total);
        VScrollBarProc(screen_, 1);
        const uint32_t upper = shot::at(screen_, 770, 150), lower = shot::at(screen_, 770, 400);
        EXPECT_EQ(lower, 0x003241u) << c.size;
        EXPECT_EQ(upper, c.thumb ? 0x366372u : 0x003241u) << c.size;
        EXPECT_EQ(VSB[0].track_redraw, 0);
    }
    CloseVScrollBarAll();
}

}  // namespace
