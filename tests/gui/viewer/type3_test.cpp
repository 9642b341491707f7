// Type 3 fonts in the viewer: glyphs drawn by their procedures land where the PDF library's own
// Splash renderer puts them (the same glyph boxes), shapes (d1) take the text colour and are
// cached per font and size, coloured glyphs (d0) keep their colours, and broken or huge font
// boxes are still drawn.
#include <poppler/GlobalParams.h>
#include <poppler/PDFDoc.h>
#include <poppler/SplashOutputDev.h>
#include <splash/SplashBitmap.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/viewer/viewer_fixture.h"

using namespace vfix;

namespace {

struct Box {
    int x1, y1, x2, y2;
    bool operator<(const Box& o) const { return y1 != o.y1 ? y1 < o.y1 : x1 < o.x1; }
};

std::string boxText(const Box& b)
{
    return "(" + std::to_string(b.x1) + "," + std::to_string(b.y1) + ")-(" + std::to_string(b.x2) +
           "," + std::to_string(b.y2) + ")";
}

// Bounding boxes of the 8-connected groups of inked pixels, top to bottom, left to right.
std::vector<Box> inkBoxes(int w, int h, const std::function<bool(int, int)>& inked)
{
    std::vector<uint8_t> seen((size_t)w * h, 0);
    std::vector<Box> boxes;
    std::vector<std::pair<int, int>> todo;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[(size_t)y * w + x] || !inked(x, y))
                continue;
            Box b{x, y, x, y};
            todo.assign(1, {x, y});
            seen[(size_t)y * w + x] = 1;
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                b.x1 = std::min(b.x1, px), b.x2 = std::max(b.x2, px);
                b.y1 = std::min(b.y1, py), b.y2 = std::max(b.y2, py);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = px + dx, ny = py + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[(size_t)ny * w + nx])
                            continue;
                        seen[(size_t)ny * w + nx] = 1;
                        if (inked(nx, ny))
                            todo.push_back({nx, ny});
                    }
            }
            boxes.push_back(b);
        }
    std::sort(boxes.begin(), boxes.end());
    return boxes;
}

bool dark(uint32_t r, uint32_t g, uint32_t b) { return std::min({r, g, b}) < 0x80; }

// The page's ink boxes as the library's Splash device draws the file, one bit a pixel (no
// anti-aliasing, so no half-covered edge pixels either way).
std::vector<Box> splashBoxes(const std::string& path, int w, int h, int dpi)
{
    vlib::initGlobals();
    PDFDoc doc(std::make_unique<GooString>(path.c_str()));
    EXPECT_TRUE(doc.isOk());
    SplashColor paper = {0xff, 0xff, 0xff, 0xff};
    SplashOutputDev splash(splashModeMono1, 1, false, paper);
    splash.setVectorAntialias(false);
    splash.setFontAntialias(false);
    splash.startDoc(&doc);
    doc.displayPage(&splash, 1, dpi, dpi, 0, false, true, false);
    SplashBitmap* bm = splash.getBitmap();
    EXPECT_GE(bm->getWidth(), w);
    EXPECT_GE(bm->getHeight(), h);
    const unsigned char* data = bm->getDataPtr();
    const int row = bm->getRowSize();
    return inkBoxes(w, h, [&](int x, int y) { return !(data[(size_t)y * row + x / 8] & (0x80 >> (x & 7))); });
}

std::vector<Box> viewerBoxes(int w, int h)
{
    return inkBoxes(w, h, [](int x, int y) {
        const uint32_t p = pagePixel(x, y);
        return dark((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    });
}

std::string boxesText(const std::vector<Box>& v)
{
    std::string s;
    for (const Box& b : v)
        s += boxText(b) + " ";
    return s;
}

// Each box of the viewer matches one of Splash's: every edge within `slack` pixels (the two
// fill their edge pixels by different rules, and Splash rounds the glyph origin down).
void expectSameBoxes(const std::vector<Box>& viewer, const std::vector<Box>& splash, int slack)
{
    const std::string both = "viewer " + boxesText(viewer) + "\nsplash " + boxesText(splash);
    ASSERT_EQ(viewer.size(), splash.size()) << both;
    std::vector<bool> taken(splash.size(), false);
    for (const Box& a : viewer) {
        bool found = false;
        for (size_t i = 0; i < splash.size() && !found; ++i) {
            const Box& b = splash[i];
            if (!taken[i] && std::abs(a.x1 - b.x1) <= slack && std::abs(a.y1 - b.y1) <= slack &&
                std::abs(a.x2 - b.x2) <= slack && std::abs(a.y2 - b.y2) <= slack)
                taken[i] = found = true;
        }
        EXPECT_TRUE(found) << boxText(a) << " has no match\n" << both;
    }
}

// The glyphs of the test font, 100 units square in a 1/100 font matrix:
// A a bar (d1), B a triangle (d1), C an 8 x 8 image mask with a hole as bitmap fonts draw
// their glyphs (d1), D a red half-height block in its own colour (d0); 10 units apart at least.
const char* const kGlyphs[] = {
    "100 0 0 0 100 100 d1 20 0 60 100 re f",
    "100 0 0 0 100 100 d1 10 0 m 90 0 l 50 100 l h f",
    "100 0 0 0 100 100 d1 q 80 0 0 100 10 0 cm BI /IM true /W 8 /H 8 /BPC 1 /F /AHx ID "
    "00 7E 7E 66 66 7E 7E 00> EI Q",
    "100 0 d0 1 0 0 rg 10 0 80 50 re f",
};

// A page with the Type 3 font /T3 (font box as given) and the content.
std::string type3Pdf(gen::PdfWriter& pdf, const std::string& content, const std::string& fontBox,
                     const char* const* glyphs = kGlyphs, int n = 4)
{
    std::string procs, names;
    const char* const kNames[] = {"a", "b", "c", "d"};
    for (int i = 0; i < n; ++i) {
        const int g = pdf.addStream("", glyphs[i]);
        procs += std::string("/") + kNames[i] + " " + std::to_string(g) + " 0 R ";
        names += std::string("/") + kNames[i] + " ";
    }
    const int font = pdf.add("<< /Type /Font /Subtype /Type3 /FontBBox " + fontBox +
                             " /FontMatrix [0.01 0 0 0.01 0 0] /CharProcs << " + procs +
                             ">> /Encoding << /Type /Encoding /Differences [65 " + names +
                             "] >> /FirstChar 65 /LastChar " + std::to_string(64 + n) +
                             " /Widths [100 100 100 100] /Resources << >> >>");
    pdf.addPage(content, "<< /Font << /T3 " + std::to_string(font) + " 0 R >> >>", "[0 0 400 300]");
    return pdf.build();
}

// Two lines: black at 24 points with a glyph again at the end, blue at 48 points.
const char* const kText =
    "BT /T3 24 Tf 20 240 Td (ABCDA) Tj ET 0 0 1 rg BT /T3 48 Tf 20 100 Td (ABCD) Tj ET";

// A font box a little larger than the glyphs, reaching left of and below the origin.
const char* const kFontBox = "[-20 -10 110 100]";

class Type3Test : public ViewerTest {};

TEST_F(Type3Test, GlyphsLandInTheLibrarysOwnGlyphBoxes)
{
    gen::PdfWriter pdf;
    const std::string path = writePdf("t3.pdf", type3Pdf(pdf, kText, kFontBox));
    for (int dpi : {72, 150}) {
        SPDFOutputDev dev;
        ASSERT_TRUE(render(path, 1, dpi, &dev)) << dpi;
        const int w = 400 * dpi / 72, h = 300 * dpi / 72;
        dumpPageBuf("viewer_type3_" + std::to_string(dpi), w, h);
        const std::vector<Box> mine = viewerBoxes(w, h);
        // Nine glyphs, the image mask's middle square apart from its frame.
        EXPECT_EQ(mine.size(), 11u) << dpi << ": " << boxesText(mine);
        expectSameBoxes(mine, splashBoxes(path, w, h, dpi), 2);
        // Every character is in the text page and drawn.
        ASSERT_EQ(dev.textPage().size(), 9u);
        for (const SPDFTextChar& c : dev.textPage())
            EXPECT_TRUE(c.drawn) << c.code;
        EXPECT_EQ(dev.textPage()[0].code, 65u);
    }
}

TEST_F(Type3Test, ShapesTakeTheTextColourAndAreCachedPerSize)
{
    gen::PdfWriter pdf;
    const std::string path = writePdf("t3.pdf", type3Pdf(pdf, kText, kFontBox));
    SPDFOutputDev dev;
    ASSERT_TRUE(render(path, 1, 72, &dev));
    // The bar of the 48-point line (x 20 + 9.6 to 20 + 38.4, y 100 to 148 points) is blue, the
    // d0 block red in its own colour in both lines.
    EXPECT_EQ(pagePixel(44, 300 - 124), 0xff0000ffu);
    EXPECT_EQ(pagePixel(20 + 48 * 3 + 24, 300 - 110), 0xffff0000u);
    EXPECT_EQ(pagePixel(20 + 24 * 3 + 12, 300 - 245), 0xffff0000u);
    EXPECT_EQ(pagePixel(20 + 12, 300 - 250), 0xff000000u);  // the black bar of the first line
    // One cache per size, the newest first; the shapes cached, the coloured glyph not.
    ASSERT_EQ(dev.t3CacheCount(), 2);
    T3FontCache* big = dev.t3Cache(0);
    T3FontCache* small = dev.t3Cache(1);
    EXPECT_NEAR(big->m11, 0.48, 0.002);
    EXPECT_NEAR(small->m11, 0.24, 0.002);
    for (T3FontCache* c : {big, small}) {
        for (uint16_t code : {65, 66, 67})
            EXPECT_NE(c->lookup(code), nullptr) << code;
        EXPECT_EQ(c->lookup(68), nullptr);
    }
    // The glyph box: the font box through the CTM (0.24 pixels a unit in fixed point, 246 /
    // 1024: -4.8 to 26.4 right, 24.0 up to 2.4 down), rounded out, plus 3.
    EXPECT_EQ(small->glyphX, -5);
    EXPECT_EQ(small->glyphY, -25);
    EXPECT_EQ(small->glyphW, 35);
    EXPECT_EQ(small->glyphH, 31);
    // The page again from the caches alone draws the same pixels.
    std::vector<uint32_t> first;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            first.push_back(pagePixel(x, y));
    vlib::Doc* doc = vlib::openDoc(path.c_str());
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(vlib::displayPage(doc, &dev, 1, 72 << 10, 0, true));
    vlib::closeDoc(doc);
    size_t differ = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            differ += pagePixel(x, y) != first[(size_t)y * 400 + x];
    EXPECT_EQ(differ, 0u);
    EXPECT_EQ(dev.t3CacheCount(), 2);
}

TEST_F(Type3Test, FontBoxesThatDoNotFitAreStillDrawn)
{
    const struct {
        const char* what;
        const char* fontBox;
        bool message;
        bool cached;
    } cases[] = {
        // The glyphs' own boxes overflow a font box too small: drawn uncached, with the message.
        {"small font box", "[0 0 10 10]", true, false},
        // No font box: the default one; nothing to complain about.
        {"no font box", "[0 0 0 0]", false, false},
        // A box of a billion units is no glyph cache.
        {"huge font box", "[-1000000000 -1000000000 1000000000 1000000000]", false, false},
    };
    for (const auto& c : cases) {
        gen::PdfWriter pdf;
        const std::string path = writePdf("t3box.pdf", type3Pdf(pdf, kText, c.fontBox));
        vlib::clearRecentErrors();
        SPDFOutputDev dev;
        ASSERT_TRUE(render(path, 1, 72, &dev)) << c.what;
        EXPECT_EQ(hasError("Bad bounding box in Type 3 glyph"), c.message) << c.what;
        EXPECT_EQ(dev.t3CacheCount() > 0 && dev.t3Cache(0)->lookup(65) != nullptr, c.cached) << c.what;
        expectSameBoxes(viewerBoxes(400, 300), splashBoxes(path, 400, 300, 72), 2);
        EXPECT_EQ(pagePixel(44, 300 - 124), 0xff0000ffu) << c.what;
    }
}

TEST_F(Type3Test, InvisibleType3TextIsRecordedOnly)
{
    gen::PdfWriter pdf;
    const std::string path =
        writePdf("t3inv.pdf", type3Pdf(pdf, "BT 3 Tr /T3 48 Tf 20 100 Td (ABCD) Tj ET", "[0 0 100 100]"));
    SPDFOutputDev dev;
    ASSERT_TRUE(render(path, 1, 72, &dev));
    EXPECT_TRUE(viewerBoxes(400, 300).empty());
    ASSERT_EQ(dev.textPage().size(), 4u);
    EXPECT_FALSE(dev.textPage()[0].drawn);
}

// A page full of different sizes keeps eight caches; glyphs of Type 3 fonts inside a glyph and
// a glyph that shows itself are drawn without harm.
TEST_F(Type3Test, CachesStayAtEightAndNestedGlyphsAreDrawn)
{
    std::string text;
    for (int size = 10; size < 30; size += 2)
        text += "BT /T3 " + std::to_string(size) + " Tf 20 " + std::to_string(size * 9) + " Td (AB) Tj ET ";
    gen::PdfWriter pdf;
    SPDFOutputDev dev;
    ASSERT_TRUE(render(writePdf("t3sizes.pdf", type3Pdf(pdf, text, "[0 0 100 100]")), 1, 72, &dev));
    EXPECT_EQ(dev.t3CacheCount(), SPDF_T3_CACHES);

    // Glyph a shows glyph b of its own font in a nested text object, and glyph b shows a.
    const char* const nested[] = {
        "100 0 0 0 100 100 d1 0 0 50 50 re f BT /T3 100 Tf 0.5 0 Td (B) Tj ET",
        "100 0 0 0 100 100 d1 50 50 50 50 re f BT /T3 100 Tf (A) Tj ET",
    };
    gen::PdfWriter pdf2;
    std::string bytes = type3Pdf(pdf2, "BT /T3 48 Tf 20 100 Td (AB) Tj ET", "[0 0 100 100]", nested, 2);
    // The glyphs find the font in the page's resources.
    ASSERT_TRUE(render(writePdf("t3nest.pdf", bytes), 1, 72));
    EXPECT_FALSE(viewerBoxes(400, 300).empty());
}

}  // namespace
