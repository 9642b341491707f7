// The viewer's output device on real documents: the page buffer around the page, colours,
// even-odd fills with holes, strokes, long paths, clipping ignored, invisible text, images
// (box filter, masks, a singular matrix), and hostile documents that must not reach outside
// the page buffer.
#include <gtest/gtest.h>

#include "gui/viewer/viewer_fixture.h"

using namespace vfix;

namespace {

class OutputDevTest : public ViewerTest {};

// Device pixel of the point (x, y) of a 792-point-high page at 72 dpi.
int devY(double y) { return (int)(792 - y); }

TEST_F(OutputDevTest, SampleManualPageOneLeavesTheBufferGreyAroundThePage)
{
    ASSERT_TRUE(render(manualPath(), 1, 72));
    dumpPageBuf("viewer_manual_p1", 700, 820);
    // Right of and below the 612 x 792 page, to the buffer's edges.
    for (int y : {0, 400, 791, 792, 1500, 2399})
        for (int x : {612, 1000, 1799})
            EXPECT_EQ(pagePixel(x, y), 0xff808080u) << x << "," << y;
    for (int x : {0, 300, 611, 1799})
        EXPECT_EQ(pagePixel(x, 792), 0xff808080u) << x;
    EXPECT_EQ(pagePixel(611, 791), 0xffffffffu);  // the paper's last pixel
    // The red box of the title page and its 50 % grey neighbour.
    EXPECT_EQ(pagePixel(150, devY(610)), 0xffff0000u);
    EXPECT_EQ(pagePixel(350, devY(610)), 0xff7f7f7fu);
}

TEST_F(OutputDevTest, NothingLandsOutsideThePageAndASmallerPageGreysWhatItLeaves)
{
    SPDFOutputDev dev;
    dev.startDoc();
    vlib::Doc* big = vlib::openDoc(manualPath().c_str());
    ASSERT_NE(big, nullptr);
    ASSERT_TRUE(vlib::displayPage(big, &dev, 1, 72 << 10, 0, true));
    vlib::closeDoc(big);
    // A 300-point page whose strokes, fills and text run far past its edges.
    gen::PdfWriter pdf;
    const std::string res = baseFontResources(pdf);
    pdf.addPage("0 0 1 RG 0 100 m 2000 100 l S 1 0 0 rg 250 250 500 500 re f "
                "BT /F2 60 Tf 200 20 Td (WWWWWW) Tj ET",
                res, "[0 0 300 300]");
    vlib::Doc* small = vlib::openDoc(writePdf("small.pdf", pdf.build()).c_str());
    ASSERT_NE(small, nullptr);
    ASSERT_TRUE(vlib::displayPage(small, &dev, 1, 72 << 10, 0, true));
    vlib::closeDoc(small);
    EXPECT_EQ(pagePixel(150, 200), 0xff0000ffu);  // the stroke on the page
    EXPECT_EQ(pagePixel(280, 20), 0xffff0000u);   // the fill on the page
    for (int x : {300, 500, 611, 1000})
        for (int y : {20, 200, 280, 500, 791})
            EXPECT_EQ(pagePixel(x, y), 0xff808080u) << x << "," << y;
    EXPECT_EQ(pagePixel(100, 300), 0xff808080u);
    EXPECT_EQ(pagePixel(100, 700), 0xff808080u);
}

uint64_t pageSum(int w, int h)
{
    uint64_t sum = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sum = sum * 31 + pagePixel(x, y);
    return sum;
}

// Pixels depend on the page and the resolution alone, not on what the document drew before
// (fonts made for earlier pages, their files, freed and reused library objects).
TEST_F(OutputDevTest, APageRendersTheSameWhateverCameBefore)
{
    ASSERT_TRUE(render(manualPath(), 4, 180));
    const uint64_t fresh = pageSum(1530, 1980);
    SPDFOutputDev dev;
    dev.startDoc();
    vlib::Doc* doc = vlib::openDoc(manualPath().c_str());
    ASSERT_NE(doc, nullptr);
    for (int dpi : {18, 180, 72})
        for (int page = 1; page <= 12; ++page)
            ASSERT_TRUE(vlib::displayPage(doc, &dev, page, dpi << 10, 0, true));
    ASSERT_TRUE(vlib::displayPage(doc, &dev, 4, 180 << 10, 0, true));
    vlib::closeDoc(doc);
    EXPECT_EQ(pageSum(1530, 1980), fresh);
}

TEST_F(OutputDevTest, HoleOfASquareStaysOpenWhicheverFillRule)
{
    for (const char* op : {"f", "f*"}) {
        ASSERT_TRUE(render(onePage(std::string("1 0 0 rg 100 100 200 200 re 150 150 100 100 re ") + op), 1, 72));
        EXPECT_EQ(pagePixel(120, devY(200)), 0xffff0000u) << op;  // the frame
        EXPECT_EQ(pagePixel(200, devY(200)), 0xffffffffu) << op;  // the hole
        EXPECT_EQ(pagePixel(280, devY(280)), 0xffff0000u) << op;
    }
}

TEST_F(OutputDevTest, WhiteStrokesDrawBlackEvenAfterANewWhite)
{
    ASSERT_TRUE(render(onePage("1 1 1 RG 100 700 m 300 700 l S 0 0 1 RG 1 1 1 RG 100 650 m 300 650 l S"), 1, 72));
    EXPECT_EQ(pagePixel(200, devY(700)), 0xff000000u);
    EXPECT_EQ(pagePixel(200, devY(650)), 0xff000000u);
}

// The pixels a surface has lit (not white), as (x, y) pairs.
std::vector<std::pair<int, int>> inked(SDL_Surface* s, int w, int h)
{
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((SPDF_GetPixel(s, x, y) & 0xFFFFFF) != 0xFFFFFF)
                out.push_back({x, y});
    return out;
}

TEST_F(OutputDevTest, SegmentsAreDrawnAlongTheirGrowingLongerAxis)
{
    struct Case {
        int x1, y1, x2, y2;  // device pixels, as the path gives them
        int fx1, fy1, fx2, fy2;  // the direction the line is drawn in
    } cases[] = {
        {100, 10, 10, 20, 10, 20, 100, 10},
        {10, 100, 20, 10, 20, 10, 10, 100},
        {10, 20, 100, 10, 10, 20, 100, 10},
    };
    SDL_Surface* want = SDL_CreateRGBSurface(SDL_SWSURFACE, 120, 120, 32, 0xff0000, 0xff00, 0xff, 0xff000000);
    for (const Case& c : cases) {
        char content[128];
        snprintf(content, sizeof content, "0 0 1 RG %d %d m %d %d l S", c.x1, 792 - c.y1, c.x2, 792 - c.y2);
        ASSERT_TRUE(render(onePage(content), 1, 72));
        SDL_FillRect(want, nullptr, 0xffffffff);
        Draw_Line(want, c.fx1, c.fy1, c.fx2, c.fy2, 0x0000ff);
        EXPECT_EQ(inked(PageBuf, 120, 120), inked(want, 120, 120)) << c.x1 << "," << c.y1;
    }
    SDL_FreeSurface(want);
}

TEST_F(OutputDevTest, StrokedTextDrawsItsGlyphOutlines)
{
    // Render mode 1: outlines only, so the middle of a heavy glyph stays white; mode 0 fills it.
    for (int mode : {0, 1}) {
        ASSERT_TRUE(render(onePage("BT /F2 200 Tf " + std::to_string(mode) + " Tr 100 300 Td (I) Tj ET"), 1, 72));
        int dark = 0;
        for (int y = 792 - 430; y < 792 - 320; ++y)
            for (int x = 100; x < 160; ++x)
                dark += (pagePixel(x, y) & 0xFF) < 0x80;
        if (mode == 0)
            EXPECT_GT(dark, 1500) << mode;
        else
            EXPECT_TRUE(dark > 100 && dark < 1000) << dark;
    }
}

TEST_F(OutputDevTest, LongPathsAndManySubpathsAreDrawnWhole)
{
    // The path page: 300 points round a ring, then 20 squares in one fill.
    SPDFOutputDev dev;
    ASSERT_TRUE(render(manualPath(), 3, 72, &dev));
    dumpPageBuf("viewer_manual_p3", 612, 792);
    EXPECT_EQ(pagePixel(306, devY(520)), 0xff334cb2u);  // the ring's middle (0.2 0.3 0.7)
    for (int i = 0; i < 20; ++i) {
        const int x = 72 + (i % 10) * 48 + 15, y = 200 + (i / 10) * 60 + 15;
        EXPECT_EQ(pagePixel(x, devY(y)), 0xffb21966u) << "square " << i;
    }
    // The 20 squares became one compound polygon (each closed and joined: 6 points a square).
    ASSERT_EQ(dev.lastPolygons().size(), 1u);
    EXPECT_EQ(dev.lastPolygons()[0], 20 * 6);
}

TEST_F(OutputDevTest, ClippingPathsAreIgnored)
{
    ASSERT_TRUE(render(onePage("q 100 100 50 50 re W n 0 0 1 rg 50 50 300 300 re f Q"), 1, 72));
    EXPECT_EQ(pagePixel(300, devY(300)), 0xff0000ffu);  // outside the clip, still drawn
}

TEST_F(OutputDevTest, InvisibleTextDrawsNothingButIsRecorded)
{
    SPDFOutputDev dev;
    ASSERT_TRUE(render(onePage("BT /F2 40 Tf 3 Tr 100 600 Td (HIDDEN) Tj ET"), 1, 72, &dev));
    ASSERT_EQ(dev.textPage().size(), 6u);
    EXPECT_FALSE(dev.textPage()[0].drawn);
    EXPECT_EQ(dev.textPage()[0].unicode, (uint32_t)'H');
    for (int y = devY(640); y < devY(590); ++y)
        for (int x = 90; x < 300; ++x)
            ASSERT_EQ(pagePixel(x, y), 0xffffffffu) << x << "," << y;
}

TEST_F(OutputDevTest, VisibleTextInEveryKindOfFontLeavesInk)
{
    SPDFOutputDev dev;
    ASSERT_TRUE(render(manualPath(), 1, 72, &dev));
    // Lines in DejaVu (embedded), Helvetica, Times-BoldItalic, Courier and Symbol.
    for (double base : {720.0, 500.0, 475.0, 450.0, 420.0}) {
        int dark = 0;
        for (int y = devY(base + 14); y <= devY(base - 2); ++y)
            for (int x = 72; x < 400; ++x)
                dark += (pagePixel(x, y) & 0xFF) < 0x80;
        EXPECT_GT(dark, 30) << "line at " << base;
    }
    for (const SPDFTextChar& c : dev.textPage())
        EXPECT_TRUE(c.drawn) << c.code;
}

TEST_F(OutputDevTest, ImagesAreBoxFilteredMaskedAndPlaced)
{
    ASSERT_TRUE(render(manualPath(), 4, 72));
    dumpPageBuf("viewer_manual_p4", 612, 792);
    // RGB gradient 64 x 48 on 256 x 192 points at (72, 480): column x of the image is red x * 4.
    const uint32_t p = pagePixel(72 + 4 * 10 + 1, devY(480 + 192) + 4 * 20 + 1);
    EXPECT_EQ((p >> 16) & 0xFF, 40u);
    EXPECT_EQ((p >> 8) & 0xFF, 100u);
    EXPECT_EQ(p & 0xFF, 235u);
    // The inline checkerboard (8 x 8 on 96 points): cells of 12 pixels.
    EXPECT_EQ(pagePixel(360 + 6, devY(576 + 96) + 6), 0xff303030u);
    EXPECT_EQ(pagePixel(360 + 18, devY(576 + 96) + 6), 0xffe0e0e0u);
    // The mask: its ring unpainted (white), its rim painted blue (0 0 0.8, (819 x 255) >> 10).
    EXPECT_EQ(pagePixel(72 + 64, devY(300 + 128) + 2), 0xffffffffu);
    EXPECT_EQ(pagePixel(72 + 64, devY(300 + 128) + 30), 0xff0000cbu);
}

TEST_F(OutputDevTest, SingularImageIsSkippedAndTheNextOperatorDrawn)
{
    ASSERT_TRUE(render(onePage("q 0 0 0 0 100 100 cm BI /W 4 /H 2 /CS /G /BPC 8 ID 12345678 EI Q "
                               "1 0 0 rg 200 200 50 50 re f"),
                       1, 72));
    EXPECT_TRUE(hasError("Singular CTM in drawImage"));
    EXPECT_EQ(pagePixel(225, devY(225)), 0xffff0000u);
    EXPECT_EQ(pagePixel(100, devY(100)), 0xffffffffu);
}

TEST_F(OutputDevTest, HostileDocumentsStayInsideThePageBuffer)
{
    struct Case {
        const char* what;
        std::string content, mediaBox;
        int x, y;
        uint32_t want;
    } cases[] = {
        {"huge MediaBox at 180 dpi", "1 0 0 rg 0 14000 100 100 re f", "[0 0 14400 14400]", 100, 800, 0xffff0000u},
        {"coordinates of 1e6", "0 1 0 rg -1000000 -1000000 m 1000000 -1000000 l 0 1000000 l f", "[0 0 612 792]", 300, 400, 0xff00ff00u},
        {"stroke of 1e6", "0 0 1 RG -1000000 396 m 1000000 396 l S", "[0 0 612 792]", 300, 396, 0xff0000ffu},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(render(onePage(c.content, c.mediaBox), 1, c.mediaBox.size() > 15 ? 180 : 72)) << c.what;
        EXPECT_EQ(pagePixel(c.x, c.y), c.want) << c.what;
    }
}

TEST_F(OutputDevTest, LargeImageIsScaledDownToItsBox)
{
    // 4000 x 3000 gray pixels of one value, deflated, on a 200 x 150 point box.
    gen::PdfWriter pdf;
    const std::string res0 = baseFontResources(pdf);
    const int im = pdf.addDeflated("/Type /XObject /Subtype /Image /Width 4000 /Height 3000 "
                                   "/ColorSpace /DeviceGray /BitsPerComponent 8",
                                   std::string(4000u * 3000u, (char)0x40));
    pdf.addPage("q 200 0 0 150 100 100 cm /Big Do Q", "<< /XObject << /Big " + std::to_string(im) + " 0 R >> >>");
    (void)res0;
    ASSERT_TRUE(render(writePdf("big.pdf", pdf.build()), 1, 72));
    // 0x40 through the 10-bit colour: (257 x 255) >> 10.
    EXPECT_EQ(pagePixel(200, devY(175)), 0xff3f3f3fu);
    EXPECT_EQ(pagePixel(99, devY(175)), 0xffffffffu);
    EXPECT_EQ(pagePixel(301, devY(175)), 0xffffffffu);
}

TEST_F(OutputDevTest, ImageLargerThanTheScratchSurfaceIsDrawnWhole)
{
    ASSERT_TRUE(render(manualPath(), 4, 180));
    dumpPageBuf("viewer_manual_p4_180", 1530, 1980);
    // The gradient spans 640 x 480 pixels at 180 dpi; its far corner is still drawn.
    const uint32_t p = pagePixel(180 + 639, (792 - 672) * 180 / 72 + 479);
    EXPECT_GE((p >> 16) & 0xFF, 240u);
}

}  // namespace
