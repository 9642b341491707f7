// Pixel rules of the drawing library: lines and their rounding, clipping at every edge,
// parallelograms, translucent fills, images, the saved rectangle and the display updates.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "draw/tdl.h"
#include "draw_fixture.h"

using namespace drawtest;

namespace {

// Colours go to the TDL calls as 0xRRGGBB. Only direct SDL calls need them turned into a pixel
// value first, with mapped().
constexpr unsigned kWhite = 0xFFFFFF;

// The fixed coordinate comes first and both ends are included: row(20, 10, 14) is the five pixels
// (10,20) to (14,20). An x2 below x1 gives an empty set.
Points row(int y, int x1, int x2)
{
    Points p;
    for (int x = x1; x <= x2; ++x)
        p.insert({x, y});
    return p;
}

// Here x is the fixed coordinate and comes first, the reverse of row(). Both ends are included.
Points column(int x, int y1, int y2)
{
    Points p;
    for (int y = y1; y <= y2; ++y)
        p.insert({x, y});
    return p;
}

// A union: a pixel named by two parts counts once. ParallelogramOutlines relies on this, since its
// rows and slanted edges share corner pixels.
Points join(std::initializer_list<Points> parts)
{
    Points all;
    for (auto& p : parts)
        all.insert(p.begin(), p.end());
    return all;
}

// The tests draw on screen_, 800 by 600 pixels, and read back two things: the lit pixels and the
// list from updates(). Both pile up over calls, so a test clears them between steps. The drawing
// calls whose names end in S are expected to set pixels without recording an update; their
// partners without the S record one.
class TdlTest : public ScreenTest {
protected:
    // The bytes as a file of their own (named with the suffix), read by the graphics loader;
    // the file goes again.
    static SDL_Surface* loadFileOf(const std::vector<unsigned char>& bytes, const std::string& suffix = "")
    {
        std::string name = "/tmp/tdl_img_XXXXXX" + suffix;
        char* path = &name[0];
        // mkstemps needs the suffix length to find the XXXXXX in front of it. With an empty suffix
        // the length is 0 and the name ends in the pattern.
        const int fd = mkstemps(path, (int)suffix.size());
        if (fd < 0)
            return nullptr;
        const bool written = write(fd, bytes.data(), bytes.size()) == (ssize_t)bytes.size();
        close(fd);
        // A short or failed write gives null without calling the loader, the same result as a
        // refused picture.
        SDL_Surface* s = written ? TDL_LoadBmp(path) : nullptr;
        // The file can go as soon as the loader returns. The surface belongs to the caller, who
        // frees it.
        unlink(path);
        return s;
    }
};

// ------------------------------------------------------------------ slanted lines

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    Points expected;
};

// One pixel is set per step along the longer axis, and the other coordinate is rounded to the
// nearest. From (0,0) to (3,1) the exact heights are 0, 0.33, 0.67 and 1, so y is 0, 0, 1, 1.
// Swapping the ends must give the same set.
TEST_F(TdlTest, SlantedLinesSetExactlyTheirPixels)
{
    const LineCase cases[] = {
        {"flat row", 10, 20, 14, 20, row(20, 10, 14)},
        {"column", 10, 10, 10, 14, column(10, 10, 14)},
        {"gentle", 0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"gentle reversed", 3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
        {"gentle leftwards", 3, 0, 0, 1, {{3, 0}, {2, 0}, {1, 1}, {0, 1}}},
        {"steep", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
        {"45 degrees", 2, 2, 5, 5, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {"45 degrees leftwards", 5, 2, 2, 5, {{5, 2}, {4, 3}, {3, 4}, {2, 5}}},
        // 1 / (1 / 15) truncates to 14 in the extended format: one pixel short.
        {"one row of 15 columns", 0, 0, 14, 0, row(0, 0, 13)},
        {"one row of 16 columns", 0, 0, 15, 0, row(0, 0, 15)},
        {"single point", 7, 7, 7, 7, {{7, 7}}},
        {"bottom right corner", 797, 599, 799, 599, row(599, 797, 799)},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // litPixels looks at the whole screen, so pixels left from the case before would count
        // against this one.
        SDL_FillRect(screen_, nullptr, 0);
        EXPECT_EQ(TDL_LineS(c.x1, c.y1, c.x2, c.y2, kWhite), 0);
        EXPECT_EQ(litPixels(screen_), c.expected);
    }
}

// A slanted line with either end off the screen is refused whole with 1, not cut at the edge as
// the straight lines are. Column 800 and row 600 are the first ones outside.
TEST_F(TdlTest, SlantedLineOffTheScreenDrawsNothing)
{
    const int ends[][4] = {{-1, 5, 10, 5}, {10, 5, -1, 5}, {5, -1, 5, 10}, {799, 0, 800, 0},
                           {0, 599, 0, 600}};
    for (auto& e : ends) {
        EXPECT_EQ(TDL_Line(e[0], e[1], e[2], e[3], kWhite), 1);
        EXPECT_TRUE(litPixels(screen_).empty());
    }
    EXPECT_TRUE(updates().empty());
}

TEST_F(TdlTest, SlantedLineUpdatesItsBoundingRectangle)
{
    EXPECT_EQ(TDL_Line(30, 40, 10, 45, kWhite), 0);
    ASSERT_EQ(updates().size(), 1u);
    // The box is ordered and counts both ends, whichever way the line runs: x from 10 to 30 is 21
    // wide, y from 40 to 45 is 6 high.
    EXPECT_EQ(updates()[0], (Update{10, 40, 21, 6}));
    updates().clear();
    EXPECT_EQ(TDL_LineS(30, 40, 10, 45, kWhite), 0);
    EXPECT_TRUE(updates().empty());
}

// ------------------------------------------------------------------ straight lines

struct StraightCase {
    const char* name;
    bool vertical;
    int x, y, length;
    int result;
    Points expected;
    std::vector<Update> update;
};

// The start must be on the screen, or the call returns 1 and does nothing. From a valid start the
// length is cut at the edge: 50 pixels from x = 790 leave 10, up to 799. A length of zero or less
// is no error; it returns 0 but sets no pixel and records no update.
TEST_F(TdlTest, StraightLinesClipAtEveryEdge)
{
    const StraightCase cases[] = {
        {"cut at right edge", false, 790, 10, 50, 0, row(10, 790, 799), {{790, 10, 10, 1}}},
        {"start past right edge", false, 800, 10, 5, 1, {}, {}},
        {"start left of screen", false, -1, 10, 5, 1, {}, {}},
        {"start above screen", false, 10, -1, 5, 1, {}, {}},
        {"bottom row", false, 0, 599, 3, 0, row(599, 0, 2), {{0, 599, 3, 1}}},
        {"start below screen", false, 0, 600, 3, 1, {}, {}},
        {"length 0", false, 5, 5, 0, 0, {}, {}},
        {"negative length", false, 5, 5, -4, 0, {}, {}},
        {"cut at bottom edge", true, 10, 590, 50, 0, column(10, 590, 599), {{10, 590, 1, 10}}},
        {"vertical start past bottom", true, 10, 600, 5, 1, {}, {}},
        {"vertical start left", true, -3, 10, 5, 1, {}, {}},
        {"right column", true, 799, 0, 2, 0, column(799, 0, 1), {{799, 0, 1, 2}}},
    };
    for (const StraightCase& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_FillRect(screen_, nullptr, 0);
        // The recorded updates are compared as a whole list, so they are emptied for each case
        // along with the screen.
        updates().clear();
        int r = c.vertical ? TDL_LineV(c.x, c.y, c.length, kWhite) : TDL_LineH(c.x, c.y, c.length, kWhite);
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(litPixels(screen_), c.expected);
        EXPECT_EQ(updates(), c.update);
    }
}

TEST_F(TdlTest, RectOutlineIsFourLines)
{
    EXPECT_EQ(TDL_RectS(2, 2, 5, 4, kWhite), 0);
    // The corners (2,2) and (5,4) belong to the outline, so it is 4 wide and 3 high. Only the
    // middle row has a gap, between x = 2 and x = 5.
    EXPECT_EQ(litPixels(screen_), join({row(2, 2, 5), row(4, 2, 5), {{2, 3}, {5, 3}}}));
    EXPECT_TRUE(updates().empty());
}

// ------------------------------------------------------------------ filled rectangles

TEST_F(TdlTest, FillRectRefusesInvertedCornersAndClips)
{
    // The result tells which axis is inverted: -1 when x2 is below x1, -2 when y2 is below y1.
    // Nothing is drawn or recorded in either case.
    EXPECT_EQ(TDL_FillRect(5, 5, 4, 9, kWhite), -1);
    EXPECT_EQ(TDL_FillRect(5, 9, 9, 5, kWhite), -2);
    EXPECT_TRUE(litPixels(screen_).empty());
    EXPECT_TRUE(updates().empty());

    // A rectangle with ordered corners that misses the screen is a success with nothing to do,
    // unlike inverted corners.
    EXPECT_EQ(TDL_FillRect(900, 10, 950, 20, kWhite), 0);  // wholly off the screen
    EXPECT_TRUE(litPixels(screen_).empty());
    EXPECT_TRUE(updates().empty());

    EXPECT_EQ(TDL_FillRect(-10, -10, 900, 700, kWhite), 0);
    EXPECT_EQ(litPixels(screen_).size(), 800u * 600u);
    EXPECT_EQ(updates(), (std::vector<Update>{{0, 0, 800, 600}}));
}

TEST_F(TdlTest, UpdateRectClipsAndDropsEmptyRectangles)
{
    // The arguments are two corners, not a corner and a size. Here x2 = 5 lies before x1 = 10, and
    // in the next call y2 lies above y1, so both are dropped.
    TDL_UpdateRect(10, 10, 5, 20);
    TDL_UpdateRect(10, 10, 20, 5);
    EXPECT_TRUE(updates().empty());
    TDL_UpdateRect(-5, -5, 10, 10);
    TDL_UpdateRect(790, 590, 900, 900);
    TDL_UpdateScreen();
    // Clipping comes before the size is worked out: -5 to 10 becomes 0 to 10, which is 11 pixels,
    // and 790 to 900 becomes 790 to 799, which is 10.
    EXPECT_EQ(updates(), (std::vector<Update>{{0, 0, 11, 11}, {790, 590, 10, 10}, {0, 0, 800, 600}}));
}

// ------------------------------------------------------------------ parallelograms

struct ParaCase {
    const char* name;
    bool vertical;
    int x1, y1, x2, y2, size;
    Points expected;
};

// The two directions treat edge pixels differently. The flat edge to (3,1) has x = 0 and 1 in row
// 0, and size 3 gives x 0 to 2, edge pixels included. The steep edge to (1,3) has y = 0 and 1 in
// column 0, and size 2 gives y 0 to 2: two pixels from the lower one, plus the one above. Edge
// pixels stay set even when the size is smaller than their number.
TEST_F(TdlTest, FilledParallelogramsFollowTheEdgeWalk)
{
    const ParaCase cases[] = {
        {"45 degrees", false, 0, 0, 2, 2, 3, join({row(0, 0, 2), row(1, 1, 3), row(2, 2, 4)})},
        {"flat, the run starts past the edge pixels", false, 0, 0, 3, 1, 3, join({row(0, 0, 2), row(1, 2, 4)})},
        {"flat leftwards, width 1 is the line", false, 3, 0, 0, 1, 1, {{3, 0}, {2, 0}, {1, 1}, {0, 1}}},
        {"steep", false, 0, 0, 1, 3, 2, join({row(0, 0, 1), row(1, 0, 1), row(2, 1, 2), row(3, 1, 2)})},
        {"width 0 still sets one pixel a row", false, 4, 4, 4, 6, 0, column(4, 4, 6)},
        {"vertical, flat top edge", true, 0, 0, 3, 1, 2,
         join({column(0, 0, 1), column(1, 0, 1), column(2, 1, 2), column(3, 1, 2)})},
        {"vertical, steep top edge hangs from the lowest pixel", true, 0, 0, 1, 3, 2,
         join({column(0, 0, 2), column(1, 2, 4)})},
    };
    for (const ParaCase& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_FillRect(screen_, nullptr, 0);
        int r = c.vertical ? TDL_FillParaVS(c.x1, c.y1, c.x2, c.y2, c.size, kWhite)
                           : TDL_FillParaS(c.x1, c.y1, c.x2, c.y2, c.size, kWhite);
        EXPECT_EQ(r, 0);
        EXPECT_EQ(litPixels(screen_), c.expected);
    }
}

TEST_F(TdlTest, FilledParallelogramRunsStayOnTheScreen)
{
    // The runs would reach past the right and bottom edges into the next row's memory.
    EXPECT_EQ(TDL_FillParaS(798, 10, 799, 10, 10, kWhite), 0);
    // The whole screen is compared, not just row 10, so a run carried on into another row would
    // show up as extra pixels.
    EXPECT_EQ(litPixels(screen_), row(10, 798, 799));
    SDL_FillRect(screen_, nullptr, 0);
    EXPECT_EQ(TDL_FillParaVS(10, 598, 10, 599, 10, kWhite), 0);
    EXPECT_EQ(litPixels(screen_), column(10, 598, 599));
}

TEST_F(TdlTest, FilledParallelogramsRefuseEndsOffTheScreenAndUpdateTheirBox)
{
    // Both ends of the given edge must be on the screen, as for a slanted line. Here x = -1 fails
    // in the first call and y = 600 in the second.
    EXPECT_EQ(TDL_FillPara(-1, 0, 5, 5, 3, kWhite), 1);
    EXPECT_EQ(TDL_FillParaV(0, 0, 5, 600, 3, kWhite), 1);
    EXPECT_TRUE(litPixels(screen_).empty());
    EXPECT_TRUE(updates().empty());
    EXPECT_EQ(TDL_FillPara(0, 0, 1, 3, 2, kWhite), 0);
    EXPECT_EQ(TDL_FillParaV(10, 10, 13, 11, 2, kWhite), 0);
    // The box covers edge and run together. For the first, x spans 0 to 1 and a run of 2 takes it
    // to 2, so 3 wide and 4 high. For the second, y spans 10 to 11 and the run takes it to 12, so
    // 4 wide and 3 high.
    EXPECT_EQ(updates(), (std::vector<Update>{{0, 0, 3, 4}, {10, 10, 4, 3}}));
}

TEST_F(TdlTest, ParallelogramOutlines)
{
    EXPECT_EQ(TDL_ParaS(0, 0, 2, 2, 4, kWhite), 0);
    // With size 4 the second slanted edge is the first moved by 3, so each flat side still covers
    // four pixels. The rows listed stop one short because the moved edge supplies the last pixel:
    // (3,0) for the top and (5,2) for the bottom.
    EXPECT_EQ(litPixels(screen_), join({row(0, 0, 2), row(2, 2, 4), {{0, 0}, {1, 1}, {2, 2}},
                                        {{3, 0}, {4, 1}, {5, 2}}}));
    SDL_FillRect(screen_, nullptr, 0);
    EXPECT_EQ(TDL_ParaVS(0, 0, 2, 2, 4, kWhite), 0);
    // The same figure with x and y exchanged: the straight sides are columns and the second edge
    // lies 3 lower.
    EXPECT_EQ(litPixels(screen_), join({column(0, 0, 2), column(2, 2, 4), {{0, 0}, {1, 1}, {2, 2}},
                                        {{0, 3}, {1, 4}, {2, 5}}}));
}

// ------------------------------------------------------------------ translucency

TEST_F(TdlTest, TranslucentFillBlendsByAlpha)
{
    // SDL_FillRect takes a pixel value in the surface's own format, hence mapped(). Starting from
    // white lets a black fill show how much was blended.
    SDL_FillRect(screen_, nullptr, mapped(screen_, kWhite));
    EXPECT_EQ(TDL_FillRectAS(10, 10, 19, 19, 0x000000, 0), 0);
    EXPECT_EQ(rgbAt(screen_, 15, 15), kWhite);

    EXPECT_EQ(TDL_FillRectAS(10, 10, 19, 19, 0x000000, 140), 0);
    unsigned v = rgbAt(screen_, 15, 15) & 0xFF;
    // Alpha is the weight of the fill colour: black at 140 over white leaves 255 - 140 = 115. Two
    // steps either way are allowed for rounding in the blend.
    EXPECT_NEAR((int)v, 255 - 255 * 140 / 255, 2);
    EXPECT_EQ(rgbAt(screen_, 20, 15), kWhite);  // nothing outside the rectangle

    // Opaque equals a plain fill, in both directions.
    EXPECT_EQ(TDL_FillRectAS(30, 30, 39, 39, 0x000000, 255), 0);
    EXPECT_EQ(rgbAt(screen_, 35, 35), 0x000000u);
    EXPECT_EQ(TDL_FillRectAS(30, 30, 39, 39, 0x123456, 255), 0);
    EXPECT_EQ(rgbAt(screen_, 35, 35), 0x123456u);
    EXPECT_TRUE(updates().empty());
}

TEST_F(TdlTest, TranslucentFillClipsAndUpdatesTheBlittedPart)
{
    // The corners 790 to 810 and 590 to 610 are cut to 10 by 10 pixels on the screen, hence the
    // update and the 100 lit pixels.
    EXPECT_EQ(TDL_FillRectA(790, 590, 810, 610, kWhite, 255), 0);
    EXPECT_EQ(updates(), (std::vector<Update>{{790, 590, 10, 10}}));
    EXPECT_EQ(litPixels(screen_).size(), 100u);
    updates().clear();
    // Inverted corners count as an empty rectangle here and return 0, whereas TDL_FillRect answers
    // them with a negative result. The 100 pixels below are those of the first fill.
    EXPECT_EQ(TDL_FillRectA(20, 20, 10, 30, kWhite, 255), 0);  // inverted: empty
    EXPECT_TRUE(updates().empty());
    EXPECT_EQ(litPixels(screen_).size(), 100u);
}

// ------------------------------------------------------------------ images

SDL_Surface* image(SDL_Surface* like, int w, int h, unsigned colour)
{
    // The picture takes its depth and masks from the given surface, so its raw pixels can be
    // compared with the screen's. The alpha mask is 0, so no pixel carries alpha of its own. The
    // caller frees it.
    SDL_Surface* img = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, like->format->BitsPerPixel,
                                            like->format->Rmask, like->format->Gmask,
                                            like->format->Bmask, 0);
    SDL_FillRect(img, nullptr, mapped(img, colour));
    return img;
}

TEST_F(TdlTest, PutClipsAtTheEdgeAndUpdatesTheVisiblePart)
{
    EXPECT_EQ(TDL_Put(10, 10, nullptr), 1);
    EXPECT_EQ(TDL_PutA(10, 10, nullptr, 100), 1);
    SDL_Surface* img = image(screen_, 20, 10, kWhite);
    // Of 20 columns starting at x = 790 only 10 are visible. Further down, starting at (-15,-5)
    // leaves 20 - 15 = 5 columns and 10 - 5 = 5 rows.
    EXPECT_EQ(TDL_Put(790, 5, img), 0);
    EXPECT_EQ(updates(), (std::vector<Update>{{790, 5, 10, 10}}));
    EXPECT_EQ(litPixels(screen_).size(), 100u);
    updates().clear();
    EXPECT_EQ(TDL_Put(-15, -5, img), 0);
    EXPECT_EQ(updates(), (std::vector<Update>{{0, 0, 5, 5}}));
    updates().clear();
    EXPECT_EQ(TDL_Put(5000, 5, img), 0);  // wholly off: nothing, and no wrap-around
    // -70000 does not fit the 16-bit position of an SDL_Rect, so this goes beyond what SDL itself
    // can be handed.
    EXPECT_EQ(TDL_Put(-70000, 5, img), 0);
    EXPECT_TRUE(updates().empty());
    SDL_FreeSurface(img);
}

TEST_F(TdlTest, PutWithAlphaZeroLeavesTheScreen)
{
    SDL_Surface* img = image(screen_, 8, 8, kWhite);
    // Alpha 0 is a success that changes no pixel, not an error. The same picture at 255 then
    // lights all 8 x 8 = 64.
    EXPECT_EQ(TDL_PutAS(10, 10, img, 0), 0);
    EXPECT_TRUE(litPixels(screen_).empty());
    EXPECT_EQ(TDL_PutA(10, 10, img, 255), 0);
    EXPECT_EQ(litPixels(screen_).size(), 64u);
    EXPECT_EQ(updates(), (std::vector<Update>{{10, 10, 8, 8}}));
    SDL_FreeSurface(img);
}

// A 4x4 image whose pixel (x, y) has the colour (x << 4 | y) in its blue byte, plus red.
SDL_Surface* numbered(SDL_Surface* like)
{
    SDL_Surface* img = image(like, 4, 4, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            SDL_Rect r = {(Sint16)x, (Sint16)y, 1, 1};
            // Red is 0x80 everywhere, so even pixel (0,0) is not black and counts as lit. Green is
            // x * 64 and blue is y * 64: pixel (2,1) is 0x808040. Steps of 64 differ in the top
            // two bits of a channel.
            SDL_FillRect(img, &r, mapped(img, 0x800000 | (unsigned)(x * 64) << 8 | (unsigned)(y * 64)));
        }
    return img;
}

TEST_F(TdlTest, HalfSizeSamplesEverySecondPixelOnEveryDepth)
{
    // Three bytes per pixel is left out because the half-size calls refuse it, as
    // HalfSizeEdgeCases checks.
    for (int bytes : {1, 2, 4}) {
        SCOPED_TRACE(bytes);
        // The depth must be set before the picture is made, since numbered() copies the format of
        // the current screen.
        useScreen(bytes);
        SDL_Surface* img = numbered(screen_);
        EXPECT_EQ(TDL_PutSmall(100, 50, img), 0);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                EXPECT_EQ(rawPixel(screen_, 100 + c, 50 + r), rawPixel(img, 2 * c, 2 * r));
        EXPECT_EQ(litPixels(screen_).size(), 4u);
        EXPECT_EQ(updates(), (std::vector<Update>{{100, 50, 2, 2}}));

        // The separate small surface follows the same sampling as drawing to the screen, and the
        // caller frees it.
        SDL_Surface* small = TDL_CreateSmallSurface(img);
        ASSERT_NE(small, nullptr);
        EXPECT_EQ(small->w, 2);
        EXPECT_EQ(small->h, 2);
        EXPECT_EQ(rawPixel(small, 1, 1), rawPixel(img, 2, 2));
        SDL_FreeSurface(small);
        SDL_FreeSurface(img);
    }
}

TEST_F(TdlTest, HalfSizeEdgeCases)
{
    SDL_Surface* img = numbered(screen_);
    // Past the corner of the screen only the part inside it is written.
    EXPECT_EQ(TDL_PutSmallS(799, 599, img), 0);
    EXPECT_EQ(litPixels(screen_), (Points{{799, 599}}));
    EXPECT_EQ(TDL_PutSmall(0, 0, nullptr), 1);
    SDL_Surface* flat = image(screen_, 6, 1, kWhite);
    updates().clear();
    EXPECT_EQ(TDL_PutSmall(0, 0, flat), 0);  // h/2 = 0: nothing
    EXPECT_TRUE(updates().empty());
    SDL_FreeSurface(flat);
    // A source of another pixel size is not read as screen pixels.
    SDL_Surface* other = makeScreen(2, 4, 4);
    // Halving copies raw pixels without converting them, so a picture of another depth gives -1,
    // or null from the call that makes a surface.
    EXPECT_EQ(TDL_PutSmallS(0, 0, other), -1);
    EXPECT_EQ(TDL_CreateSmallSurface(other), nullptr);
    SDL_FreeSurface(other);
    SDL_FreeSurface(img);

    // Here picture and screen agree in format, so the refusal is due to the three-byte depth
    // alone.
    useScreen(3);
    SDL_Surface* img3 = numbered(screen_);
    EXPECT_EQ(TDL_PutSmall(0, 0, img3), -1);
    EXPECT_EQ(TDL_CreateSmallSurface(img3), nullptr);
    EXPECT_TRUE(litPixels(screen_).empty());
    SDL_FreeSurface(img3);
}

TEST_F(TdlTest, LoadBmpConvertsToTheScreenFormat)
{
    EXPECT_EQ(TDL_LoadBmp("/nonexistent/picture.bmp"), nullptr);
    EXPECT_EQ(TDL_LoadBmp(nullptr), nullptr);
    char path[] = "/tmp/tdl_bmp_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Only the name is needed: SDL_SaveBMP opens the path itself.
    close(fd);
    SDL_Surface* src = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 2, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(src, nullptr, SDL_MapRGB(src->format, 0x12, 0x34, 0x56));
    ASSERT_EQ(SDL_SaveBMP(src, path), 0);
    SDL_FreeSurface(src);
    // The conversion goes to the screen in use at the time of loading, so the depth is set first.
    // The file has 24 bits per pixel and the result must have 2 bytes and the screen's red mask.
    useScreen(2);
    SDL_Surface* s = TDL_ScreenSaverBMP(path);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 3);
    EXPECT_EQ(s->format->BytesPerPixel, 2);
    EXPECT_EQ(s->format->Rmask, screen_->format->Rmask);
    SDL_FreeSurface(s);
    unlink(path);
}

// A PNG of 2x1 pixels (0x123456, 0xABCDEF) and damaged copies of it: the image reader reads
// on past the end of a file, so a chunk that runs past the end held the loader for minutes.
TEST_F(TdlTest, LoadBmpRefusesPngChunksPastTheEndOfTheFile)
{
    const std::vector<unsigned char> png = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7B,
        0x40, 0xE8, 0xDD, 0x00, 0x00, 0x00, 0x0F, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x10,
        0x32, 0x09, 0x5B, 0x7D, 0xF6, 0x3D, 0x00, 0x07, 0x59, 0x03, 0x04, 0xA1, 0xDF, 0x19, 0x7D,
        0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // A PNG starts with 8 signature bytes and a header chunk of 4 + 4 + 13 + 4 = 25, so the next
    // chunk begins at 33.
    const size_t kIdatLength = 33;  // the image data chunk's length field
    std::vector<unsigned char> huge = png, past = png, trailing = png;
    const unsigned char big[4] = {0xFB, 0x00, 0x60, 0xF6};
    std::copy(big, big + 4, huge.begin() + kIdatLength);
    // PNG lengths are stored with the highest byte first, so this is the lowest one. The data
    // starts at 41, and 41 + 64 bytes + 4 of checksum is 109, past the file's 72.
    past[kIdatLength + 3] = 0x40;  // 64 bytes where 15 are
    trailing.insert(trailing.end(), {'j', 'u', 'n', 'k'});
    // The cut at 50 falls within the image data, which fills bytes 41 to 55. Dropping the last 12
    // bytes removes the empty end chunk: length, type and checksum of 4 bytes each. Extra bytes
    // after that chunk do no harm.
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
        bool loads;
    } cases[] = {
        {"whole", png, true},
        {"bytes after the end chunk", trailing, true},
        {"a length of gigabytes", huge, false},
        {"a length just past the end", past, false},
        {"cut inside the image data", std::vector<unsigned char>(png.begin(), png.begin() + 50), false},
        {"no end chunk", std::vector<unsigned char>(png.begin(), png.end() - 12), false},
    };
    useScreen(4);
    for (const auto& c : cases) {
        SDL_Surface* s = loadFileOf(c.bytes, ".png");
        EXPECT_EQ(s != nullptr, c.loads) << c.what;
        if (s) {
            EXPECT_EQ(s->w, 2) << c.what;
            // The second pixel is checked to show that the picture was really decoded. The mask
            // drops the fourth byte, which holds no colour.
            EXPECT_EQ(rawPixel(s, 1, 0) & 0xFFFFFF, 0xABCDEFu) << c.what;
            SDL_FreeSurface(s);
        }
    }
}

// An 8x4 bitmap file of the given bit count (four palette colours, 256 bytes of pixels): the
// image reader takes any count, and of 0, 33, 64 or 8200 bits made surfaces whose conversion
// to the screen's format read past their pixels or through a null palette.
TEST_F(TdlTest, LoadBmpRefusesBitmapsOfBitCountsWithoutASoundSurface)
{
    const struct {
        int bits;
        bool loads;
    } cases[] = {{1, true}, {4, true}, {8, true}, {16, true}, {24, true}, {32, true},
                 {0, false}, {33, false}, {64, false}, {8200, false}};
    useScreen(4);
    for (const auto& c : cases) {
        // File header, info header, palette and pixels make 326 bytes. Eight by four pixels need
        // 128 bytes at 32 bits and 256 at 64, so the refusals of 33 and 64 do not come from a lack
        // of pixel data.
        std::vector<unsigned char> b(14 + 40 + 16 + 256, 0);
        // Writes the lowest n bytes of v at the offset, lowest byte first, as bitmap headers store
        // their numbers.
        auto le = [&](size_t at, uint32_t v, int n) {
            for (int i = 0; i < n; ++i)
                b[at + i] = (unsigned char)(v >> (8 * i));
        };
        b[0] = 'B', b[1] = 'M';
        le(2, (uint32_t)b.size(), 4);
        le(10, 14 + 40 + 16, 4);  // pixels after the palette
        le(14, 40, 4);
        le(18, 8, 4), le(22, 4, 4);  // 8 x 4
        // The bit count is a 16-bit field. 8200 is 32 * 256 + 8, so a reader that kept only the
        // low byte would take it for 8.
        le(26, 1, 2), le(28, (uint32_t)c.bits, 2);
        le(46, 4, 4);  // four colours
        // Palette entries are four bytes each with blue first, so the colours are black and three
        // shades of blue: 60, 120 and 180.
        for (int i = 0; i < 4; ++i)
            b[54 + 4 * i] = (unsigned char)(i * 60);
        SDL_Surface* s = loadFileOf(b);
        EXPECT_EQ(s != nullptr, c.loads) << c.bits << " bits";
        if (s) {
            EXPECT_EQ(s->w, 8) << c.bits << " bits";
            EXPECT_EQ(s->format->BytesPerPixel, 4) << c.bits << " bits";
            SDL_FreeSurface(s);
        }
    }
}

// ------------------------------------------------------------------ saved rectangle

TEST_F(TdlTest, PushAndPopHoldOneLevel)
{
    TDL_FillRectS(0, 0, 99, 99, 0xFF0000);
    // The saved rectangle is given as position and size, while TDL_FillRectS takes two corners.
    TDL_PushScreen(10, 10, 20, 20);
    TDL_PushScreen(50, 50, 10, 10);  // replaces the first
    TDL_FillRectS(0, 0, 99, 99, 0x0000FF);
    updates().clear();
    EXPECT_EQ(TDL_PopScreen(), 0);
    EXPECT_EQ(rgbAt(screen_, 55, 55), 0xFF0000u);
    EXPECT_EQ(rgbAt(screen_, 15, 15), 0x0000FFu);  // the first push is gone
    EXPECT_EQ(updates(), (std::vector<Update>{{50, 50, 10, 10}}));

    TDL_FillRectS(0, 0, 99, 99, 0x00FF00);
    EXPECT_EQ(TDL_PopScreen(), 0);  // the save stays: a second pop restores again
    EXPECT_EQ(rgbAt(screen_, 55, 55), 0xFF0000u);
    // The save covers 50 to 59 in both directions, so (61,61) keeps the green painted after it.
    EXPECT_EQ(rgbAt(screen_, 61, 61), 0x00FF00u);

    updates().clear();
    // Restores the saved pixels at another place: 10 x 10 from (70,5), which takes in (75,10).
    EXPECT_EQ(TDL_PopScreenXY(70, 5), 0);
    EXPECT_EQ(rgbAt(screen_, 75, 10), 0xFF0000u);
    EXPECT_EQ(updates(), (std::vector<Update>{{70, 5, 10, 10}}));
    TDL_FillRectS(0, 0, 99, 99, 0x00FF00);
    TDL_PopScreen();  // the moved place is now the saved one
    EXPECT_EQ(rgbAt(screen_, 75, 10), 0xFF0000u);
    EXPECT_EQ(rgbAt(screen_, 55, 55), 0x00FF00u);
}

TEST_F(TdlTest, PopClipsAtTheScreenEdge)
{
    TDL_FillRectS(780, 590, 799, 599, 0xFF0000);
    // The rectangle reaches to x = 819 and y = 629, but only 20 x 10 of it is on the screen. Both
    // the restore and its update must stay within that part.
    TDL_PushScreen(780, 590, 40, 40);
    TDL_FillRectS(0, 0, 799, 599, 0);
    updates().clear();
    TDL_PopScreen();
    EXPECT_EQ(rgbAt(screen_, 799, 599), 0xFF0000u);
    EXPECT_EQ(updates(), (std::vector<Update>{{780, 590, 20, 10}}));
}

// ------------------------------------------------------------------ depths

TEST_F(TdlTest, DirectWritesWorkOnEveryDepth)
{
    // All four depths, including the three-byte one the half-size calls refuse, since each has its
    // own way of storing a pixel.
    for (int bytes = 1; bytes <= 4; ++bytes) {
        SCOPED_TRACE(bytes);
        useScreen(bytes);
        const unsigned c = 0xE0E0C0;
        EXPECT_EQ(TDL_LineS(0, 0, 3, 1, c), 0);
        EXPECT_EQ(TDL_LineHS(10, 10, 3, c), 0);
        EXPECT_EQ(TDL_FillParaS(20, 20, 22, 22, 2, c), 0);
        EXPECT_EQ(TDL_FillRectS(30, 30, 31, 31, c), 0);
        EXPECT_EQ(litPixels(screen_),
                  join({{{0, 0}, {1, 0}, {2, 1}, {3, 1}}, row(10, 10, 12), row(20, 20, 21),
                        row(21, 21, 22), row(22, 22, 23), row(30, 30, 31), row(31, 30, 31)}));
        // litPixels gives only the places. This checks that each holds the colour exactly as the
        // screen's format stores it.
        for (auto& p : litPixels(screen_))
            EXPECT_EQ(rawPixel(screen_, p.first, p.second), mapped(screen_, c));
    }
}

}  // namespace
