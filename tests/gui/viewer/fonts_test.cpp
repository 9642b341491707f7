// The font cache: hits, moves to the front and eviction at 64 fonts, the 16 substitutes with
// their narrowing, fonts it cannot find, a broken embedded font, the display-font size text,
// and the Type 3 cache layout.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "gui/viewer/viewer_fixture.h"

using namespace vfix;

namespace {

std::vector<unsigned char> readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A TrueType font embedded as DejaVu Sans, reference (num, 0).
VFont embedded(int num)
{
    VFont f;
    f.id = {num, 0};
    f.type = VFONT_TRUETYPE;
    f.hasName = true;
    f.name = "DejaVuSans";
    f.embRefNum = 1000 + num;
    f.readEmbedded = [] { return readAll(dejavuPath()); };
    for (int c = 32; c < 127; ++c) {
        f.unicode[c] = (uint32_t)c;
        f.widths[c] = 0.6;
    }
    return f;
}

// A non-embedded 8-bit font of that name and flags, its "m" w wide.
VFont plain(const char* name, int flags, double mWidth = 0)
{
    VFont f;
    f.id = {77, 0};
    f.type = VFONT_TYPE1;
    f.hasName = true;
    f.name = name;
    f.flags = flags;
    if (mWidth > 0) {
        f.names['m'] = "m";
        f.widths['m'] = mWidth;
    }
    return f;
}

class FontCacheTest : public ViewerTest {
protected:
    void SetUp() override
    {
        ViewerTest::SetUp();
        cache_ = new SPDFOutputFontCache(nullptr, nullptr, 0, 2);
        cache_->startDoc();
    }
    void TearDown() override
    {
        delete cache_;
        ViewerTest::TearDown();
    }
    SPDFOutputFontCache* cache_ = nullptr;
};

TEST_F(FontCacheTest, SameFontAndMatrixIsOneObjectAnotherSizeSharesTheFile)
{
    const VFont f = embedded(5);
    SPDFOutputFont* a = cache_->getFont(&f, 12 << 10, 0, 0, 12 << 10);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isOk());
    EXPECT_EQ(cache_->getFont(&f, 12 << 10, 0, 0, 12 << 10), a);
    SPDFOutputFont* b = cache_->getFont(&f, 20 << 10, 0, 0, 20 << 10);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(cache_->fileCount(), 1);
    EXPECT_EQ(cache_->fontCount(), 2);
    EXPECT_EQ(cache_->fontAt(0), b);
    // A hit further back moves to the front.
    EXPECT_EQ(cache_->getFont(&f, 12 << 10, 0, 0, 12 << 10), a);
    EXPECT_EQ(cache_->fontAt(0), a);
    EXPECT_EQ(cache_->fontAt(1), b);
}

TEST_F(FontCacheTest, TheSixtyFifthFontEvictsTheLeastRecentlyUsed)
{
    const VFont f = embedded(6);
    std::vector<SPDFOutputFont*> made;
    for (int size = 1; size <= SPDF_FONT_CACHE_SIZE; ++size)
        made.push_back(cache_->getFont(&f, size << 10, 0, 0, size << 10));
    ASSERT_EQ(cache_->fontCount(), 64);
    // Size 1 is the least recent; hitting it makes size 2 the least recent instead.
    EXPECT_EQ(cache_->getFont(&f, 1 << 10, 0, 0, 1 << 10), made[0]);
    EXPECT_EQ(cache_->fontCount(), 64);
    SPDFOutputFont* extra = cache_->getFont(&f, 65 << 10, 0, 0, 65 << 10);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(cache_->fontCount(), 64);
    bool sizeOneKept = false, sizeTwoKept = false;
    for (int i = 0; i < cache_->fontCount(); ++i) {
        sizeOneKept |= cache_->fontAt(i)->m22Orig == 1.0;
        sizeTwoKept |= cache_->fontAt(i)->m22Orig == 2.0;
    }
    EXPECT_TRUE(sizeOneKept);
    EXPECT_FALSE(sizeTwoKept);
}

TEST_F(FontCacheTest, NonEmbeddedFontsGetTheirSubstituteRow)
{
    struct Case {
        const char* name;
        int flags;
        const char* subst;
    } cases[] = {
        {"Garamond-BoldItalic", VFONT_SERIF | VFONT_BOLD | VFONT_ITALIC, "Times-BoldItalic"},
        {"Typewriter", VFONT_FIXEDWIDTH, "Courier"},
        {"Typewriter-Bold", VFONT_FIXEDWIDTH | VFONT_BOLD | VFONT_SERIF, "Courier-Bold"},
        {"Grotesque", 0, "Helvetica"},
        {"Grotesque-Oblique", VFONT_ITALIC, "Helvetica-Oblique"},
        // A name that has a configured display font is served by it unchanged.
        {"Courier", VFONT_SERIF, "Courier"},
    };
    int ref = 300;
    for (const Case& c : cases) {
        VFont f = plain(c.name, c.flags);
        f.id = {ref++, 0};  // the cache tells fonts by their reference
        SPDFOutputFont* font = cache_->getFont(&f, 10 << 10, 0, 0, 10 << 10);
        ASSERT_NE(font, nullptr) << c.name;
        EXPECT_EQ(font->substName, c.subst) << c.name;
        EXPECT_FALSE(font->family.empty()) << c.name;
    }
    SPDFDisplayFont d;
    EXPECT_FALSE(spdfGetDisplayFont("Garamond-BoldItalic", &d));
    ASSERT_TRUE(spdfGetDisplayFont("Times-BoldItalic", &d));
    EXPECT_FALSE(d.file.empty());
}

TEST_F(FontCacheTest, NarrowFontsNarrowTheirSubstitute)
{
    struct Case {
        double mWidth;
        int flags;
        bool narrowed;
    } cases[] = {
        {0.5, 0, true},                // 0.5 against Helvetica's 0.833
        {0.8, 0, false},               // not below 921/1024 of 0.833
        {0.5, VFONT_SYMBOLIC, false},  // symbolic fonts keep their width
        {0.005, 0, false},             // a width of 10/1024 or less is no width
    };
    int ref = 200;
    for (const Case& c : cases) {
        VFont f = plain("Narrow", c.flags, c.mWidth);
        f.id = {ref++, 0};
        SPDFOutputFont* font = cache_->getFont(&f, 10 << 10, 0, 2 << 10, 10 << 10);
        ASSERT_NE(font, nullptr) << c.mWidth;
        EXPECT_EQ(font->m11Orig, 10.0);
        if (c.narrowed) {
            const double k = 512.0 / 853.0;  // round(0.5 x 1024) / round(0.833 x 1024)
            EXPECT_NEAR(font->m11, 10 * k, 0.002) << c.mWidth;
            EXPECT_NEAR(font->m21, 2 * k, 0.002) << c.mWidth;
        } else {
            EXPECT_EQ(font->m11, 10.0) << c.mWidth;
            EXPECT_EQ(font->m21, 2.0) << c.mWidth;
        }
        EXPECT_EQ(font->m22, 10.0);
        // The cache key stays the asked matrix.
        EXPECT_EQ(cache_->getFont(&f, 10 << 10, 0, 2 << 10, 10 << 10), font);
    }
}

TEST_F(FontCacheTest, FontsThatCannotBeFoundGiveNullWithTheirMessage)
{
    VFont cid;
    cid.id = {9, 0};
    cid.type = VFONT_CIDTYPE0;
    cid.cid = true;
    EXPECT_EQ(cache_->getFont(&cid, 10 << 10, 0, 0, 10 << 10), nullptr);
    EXPECT_TRUE(vlib::recentErrors().empty());  // no collection: silently nothing

    cid.hasCollection = true;
    cid.collection = "Adobe-Japan1";
    EXPECT_EQ(cache_->getFont(&cid, 10 << 10, 0, 0, 10 << 10), nullptr);
    EXPECT_TRUE(hasError("Couldn't find a font for the 'Adobe-Japan1' character collection"));

    // Without FreeType nothing of the file kinds can be made.
    SPDFOutputFontCache noFreeType(nullptr, nullptr, 0, 0);
    noFreeType.startDoc();
    EXPECT_FALSE(noFreeType.hasEngine());
    VFont unnamed = plain("", 0);
    unnamed.hasName = false;
    EXPECT_EQ(noFreeType.getFont(&unnamed, 10 << 10, 0, 0, 10 << 10), nullptr);
    EXPECT_TRUE(hasError("Couldn't find a font for '[unnamed]'"));
}

TEST_F(FontCacheTest, BrokenEmbeddedFontFallsBackToASubstitute)
{
    VFont f = embedded(11);
    f.readEmbedded = [] { return std::vector<unsigned char>(180, 0x42); };
    SPDFOutputFont* font = cache_->getFont(&f, 12 << 10, 0, 0, 12 << 10);
    EXPECT_TRUE(hasError("Couldn't create FreeType font from 'DejaVuSans'"));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->substName, "Helvetica");
}

TEST_F(FontCacheTest, BrokenFontInADocumentStillShowsItsText)
{
    const std::string broken = root_->path() + "/broken.pdf";
    ASSERT_EQ(system((std::string(PANEL_BIN_DIR) + "/gen_manual " + broken + " " + dejavuPath() +
                      " --pages 1 --broken-font > /dev/null").c_str()),
              0);
    ASSERT_TRUE(render(broken, 1, 72));
    EXPECT_TRUE(hasError("Couldn't create FreeType font from"));
    int dark = 0;  // "Operation Manual", 30 points at (72, 720)
    for (int y = 792 - 745; y < 792 - 715; ++y)
        for (int x = 72; x < 360; ++x)
            dark += (pagePixel(x, y) & 0xFF) < 0x80;
    EXPECT_GT(dark, 200);
}

TEST(ServerFontNameTest, SizeTextForUprightAndTurnedMatrices)
{
    EXPECT_EQ(spdfServerFontName("-*-times-%s-*", 12, 0, 0, -12), "-*-times-12-*");
    EXPECT_EQ(spdfServerFontName("%s/%s", 12, 0, 0, -12), "12/12");
    EXPECT_EQ(spdfServerFontName("x%s", 0, 12, -12, 0), "x[0.00 ~12.00 ~12.00 0.00]");
    EXPECT_EQ(spdfServerFontName(std::string(600, 'a').c_str(), 1, 0, 0, -1).size(), 499u);
}

TEST(T3FontCacheTest, SetsFollowTheGlyphSizeAndAgesCycle)
{
    struct Case {
        int w, h, sets;
    } cases[] = {{16, 16, 8}, {16, 32, 4}, {32, 32, 2}, {40, 40, 1}};
    for (const Case& c : cases) {
        T3FontCache t({1, 0}, 1, 0, 0, 1, 0, 0, c.w, c.h);
        EXPECT_EQ(t.cacheSets, c.sets) << c.w << "x" << c.h;
        for (int i = 0; i < t.cacheSets * 8; ++i)
            EXPECT_EQ(t.cacheTags[i].mru, i & 7);
    }
    T3FontCache t({1, 0}, 1, 0, 0, 1, 0, 0, 16, 16);
    EXPECT_EQ(t.lookup(65), nullptr);
    ASSERT_NE(t.enter(65, 0.5, 0), nullptr);
    ASSERT_NE(t.lookup(65), nullptr);
    EXPECT_EQ(t.lookup(65)->wx, 0.5);
    EXPECT_EQ(t.lookup(65 + 8), nullptr);  // same set, other code
    // A glyph box outside the cache's box is refused with its message.
    vlib::clearRecentErrors();
    T3FontCache box({2, 0}, 1, 0, 0, 1, -5, -30, 33, 48);
    EXPECT_NE(box.enterGlyph(66, 1, 0, -5, -30, 28, 18), nullptr);
    EXPECT_TRUE(vlib::recentErrors().empty());
    EXPECT_EQ(box.enterGlyph(67, 1, 0, -6, -30, 28, 18), nullptr);
    ASSERT_EQ(vlib::recentErrors().size(), 1u);
    EXPECT_EQ(vlib::recentErrors()[0], "Bad bounding box in Type 3 glyph");
    EXPECT_EQ(box.lookup(67), nullptr);
    const int levels[][2] = {{0, 4}, {204, 4}, {205, 3}, {409, 3}, {410, 2}, {614, 2}, {615, 1}, {819, 1}, {820, 0}, {1024, 0}};
    for (const auto& l : levels)
        EXPECT_EQ(T3GlyphLevel(l[0]), l[1]) << l[0];
}

}  // namespace
