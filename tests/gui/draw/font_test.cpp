// The bitmap font: the loader refusing short or inconsistent files, and the text rules
// (line breaks, the stop at the first glyph that does not fit, limits, wrapping, pitch).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "draw/font.h"
#include "draw/tdl.h"
#include "draw_fixture.h"

using namespace drawtest;

namespace {

constexpr int H = 14;  // line height of the test font

// Widths of the test font's glyphs: A 5, B 6, C 4, W 7, "1" 3, "." 2, the rest 4. Every
// glyph is fully covered, so it draws as a solid block.
int testWidth(int c)
{
    switch (c) {
    case 'A': return 5;
    case 'B': return 6;
    case 'C': return 4;
    case 'W': return 7;
    case '1': return 3;
    case '.': return 2;
    default: return c >= 32 ? 4 : 0;
    }
}

struct FontFiles {
    std::vector<unsigned char> img;
    std::vector<uint32_t> table = std::vector<uint32_t>(FONT_COUNT * FONT_TABLE_WORDS, 0);
};

FontFiles testFont()
{
    FontFiles f;
    for (int font = 0; font < FONT_COUNT; ++font) {
        uint32_t* t = &f.table[font * FONT_TABLE_WORDS];
        t[0] = H;
        for (int c = 1; c < FONT_TABLE_WORDS; ++c) {
            t[c] = (uint32_t)f.img.size();
            if (c < 127)
                f.img.insert(f.img.end(), (size_t)testWidth(c) * H, 255);
        }
    }
    return f;
}

std::vector<unsigned char> bytesOf(const std::vector<uint32_t>& table)
{
    std::vector<unsigned char> out;
    for (uint32_t v : table)
        for (int k = 0; k < 4; ++k)
            out.push_back((unsigned char)(v >> (8 * k)));
    return out;
}

class FontFixture {
public:
    FontFixture()
    {
        char tmpl[] = "/tmp/font_test_XXXXXX";
        dir_ = mkdtemp(tmpl);
    }
    ~FontFixture()
    {
        unlink(img().c_str());
        unlink(ofs().c_str());
        rmdir(dir_.c_str());
    }
    std::string img() const { return dir_ + "/font.dat"; }
    std::string ofs() const { return dir_ + "/font_ofs.dat"; }
    const std::string& dir() const { return dir_; }
    void write(const std::vector<unsigned char>& imgBytes, const std::vector<unsigned char>& ofsBytes) const
    {
        put(img(), imgBytes);
        put(ofs(), ofsBytes);
    }
    int load() const { return TDL_LoadFont(img().c_str(), ofs().c_str()); }

private:
    static void put(const std::string& path, const std::vector<unsigned char>& b)
    {
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fwrite(b.data(), 1, b.size(), f);
        fclose(f);
    }
    std::string dir_;
};

// ------------------------------------------------------------------ loading

TEST(FontLoad, AcceptsASoundFontAndTakesItsMetrics)
{
    FontFixture fx;
    FontFiles f = testFont();
    fx.write(f.img, bytesOf(f.table));
    ASSERT_EQ(fx.load(), 0);
    EXPECT_EQ(Font_Height(0), H);
    EXPECT_EQ(Font_Height(9), H);
    EXPECT_EQ(Font_GlyphWidth(3, 'B'), 6);
    EXPECT_EQ(Font_GlyphWidth(3, '\n'), 0);
    EXPECT_EQ(Font_GlyphWidth(3, 127), 0);
    EXPECT_EQ(Font_GlyphWidth(3, 200), 0);
    EXPECT_EQ(Font_Height(10), 0);
    EXPECT_EQ(Font_Height(-1), 0);
    EXPECT_EQ(FontImg[f.table[1 * FONT_TABLE_WORDS + 'A']], 255);
}

struct Corruption {
    const char* name;
    std::function<void(FontFiles&, std::vector<unsigned char>& ofs)> apply;
};

TEST(FontLoad, RefusesShortOrInconsistentFilesAndKeepsTheLoadedFont)
{
    const Corruption cases[] = {
        {"offset table short by one word", [](FontFiles&, std::vector<unsigned char>& o) { o.resize(o.size() - 4); }},
        {"offset table empty", [](FontFiles&, std::vector<unsigned char>& o) { o.clear(); }},
        {"offset table one word long", [](FontFiles&, std::vector<unsigned char>& o) { o.resize(o.size() + 4, 0); }},
        {"glyph file over 120000 bytes", [](FontFiles& f, std::vector<unsigned char>&) { f.img.resize(FONT_IMG_SIZE + 1, 0); }},
        {"glyph file ends before the last glyph", [](FontFiles& f, std::vector<unsigned char>&) { f.img.resize(f.img.size() - 1); }},
        {"empty glyph file", [](FontFiles& f, std::vector<unsigned char>&) { f.img.clear(); }},
        {"height 0", [](FontFiles& f, std::vector<unsigned char>& o) { f.table[4 * FONT_TABLE_WORDS] = 0; o = bytesOf(f.table); }},
        {"height 65", [](FontFiles& f, std::vector<unsigned char>& o) { f.table[7 * FONT_TABLE_WORDS] = 65; o = bytesOf(f.table); }},
        {"offsets go backwards", [](FontFiles& f, std::vector<unsigned char>& o) {
             std::swap(f.table[2 * FONT_TABLE_WORDS + 'A'], f.table[2 * FONT_TABLE_WORDS + 'B']);
             o = bytesOf(f.table);
         }},
        {"glyph not whole rows", [](FontFiles& f, std::vector<unsigned char>& o) { f.table[5 * FONT_TABLE_WORDS + 'B'] += 1; o = bytesOf(f.table); }},
        {"glyph wider than 64", [](FontFiles& f, std::vector<unsigned char>& o) {
             uint32_t* t = &f.table[9 * FONT_TABLE_WORDS];
             for (int c = 66; c < FONT_TABLE_WORDS; ++c)
                 t[c] += 65 * H;  // code 65 becomes 65 + 5 wide
             f.img.resize(f.img.size() + 65 * H, 255);
             o = bytesOf(f.table);
         }},
        {"offset far past the glyph file", [](FontFiles& f, std::vector<unsigned char>& o) { f.table[9 * FONT_TABLE_WORDS + 127] = 0xFFFFFFF0u; o = bytesOf(f.table); }},
    };
    FontFixture good;
    FontFiles sound = testFont();
    good.write(sound.img, bytesOf(sound.table));
    for (const Corruption& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(good.load(), 0);
        FontFiles f = testFont();
        std::vector<unsigned char> ofs = bytesOf(f.table);
        c.apply(f, ofs);
        FontFixture bad;
        bad.write(f.img, ofs);
        EXPECT_EQ(bad.load(), -1);
        EXPECT_EQ(Font_Height(4), H);
        EXPECT_EQ(Font_GlyphWidth(9, 'A'), 5);
    }
}

TEST(FontLoad, MissingFilesFailTdlInit)
{
    FontFixture fx;
    EXPECT_EQ(TDL_LoadFont(fx.img().c_str(), fx.ofs().c_str()), -1);
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(fx.dir().c_str()), 0);
    SDL_Surface* s = makeScreen(4);
    EXPECT_EQ(TDL_Init(s), -1);
    FontFiles f = testFont();
    fx.write(f.img, bytesOf(f.table));
    EXPECT_EQ(TDL_Init(s), 0);  // font.dat and font_ofs.dat of the working directory
    TDL_Quit();
    SDL_FreeSurface(s);
    Screen = nullptr;
    ASSERT_EQ(chdir(old), 0);
}

TEST(FontLoad, GeneratedFontLoadsWithTenUsableFonts)
{
    ASSERT_EQ(TDL_LoadFont(PANEL_RESOURCE_DIR "/font.dat", PANEL_RESOURCE_DIR "/font_ofs.dat"), 0);
    for (int f = 0; f < FONT_COUNT; ++f) {
        SCOPED_TRACE(f);
        EXPECT_GT(Font_Height(f), 0);
        EXPECT_GT(Font_GlyphWidth(f, 'W'), 0);
        EXPECT_GT(Font_GlyphWidth(f, ' '), 0);
    }
    // The message panes show eleven lines of font 4 in 160 rows; the clock band is 10 rows.
    EXPECT_LE(Font_Height(4) * 11, 160);
    EXPECT_LE(Font_Height(0), 10);
    EXPECT_LE(TDL_GetSymbolWidth("Initializing now...", 8), 760);
}

// ------------------------------------------------------------------ text

// The pixels of rows y to y + h - 1 in the given column ranges.
Points join_rows(int y, int h, std::initializer_list<std::pair<int, int>> ranges)
{
    Points p;
    for (int r = y; r < y + h; ++r)
        for (auto& x : ranges)
            for (int c = x.first; c <= x.second; ++c)
                p.insert({c, r});
    return p;
}

class TextTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        FontFiles f = testFont();
        fx_.write(f.img, bytesOf(f.table));
        ASSERT_EQ(fx_.load(), 0);
    }
    // True when the pixel is lit (the test glyphs are solid blocks).
    bool lit(int x, int y) { return rgbAt(screen_, x, y) != 0; }
    FontFixture fx_;
};

TEST_F(TextTest, LinesBreakAtLfAndTheUpdateCoversTheText)
{
    EXPECT_EQ(TDL_Symbol(10, 10, "AB\nC", 3, 0xFFFFFF), 0);
    EXPECT_EQ(litPixels(screen_).size(), (size_t)(11 * H + 4 * H));
    EXPECT_TRUE(lit(10, 10) && lit(20, 23));  // A and B on the first line
    EXPECT_FALSE(lit(21, 10));
    EXPECT_TRUE(lit(10, 24) && lit(13, 37));  // C at (10, 24)
    EXPECT_FALSE(lit(14, 24));
    EXPECT_EQ(updates(), (std::vector<Update>{{10, 10, 11, 28}}));
    EXPECT_EQ(TDL_GetSymbolSize("AB\nC", 3), (uint32_t)(28 << 16 | 11));
    EXPECT_EQ(TDL_GetSymbolWidth("AB\nC", 3), 11);
}

TEST_F(TextTest, EmptyAndNullTexts)
{
    EXPECT_EQ(TDL_Symbol(10, 10, "", 3, 0xFFFFFF), 0);
    EXPECT_TRUE(litPixels(screen_).empty());
    EXPECT_EQ(TDL_GetSymbolSize("", 3), (uint32_t)(H << 16));
    EXPECT_EQ(TDL_Symbol(10, 10, nullptr, 3, 0xFFFFFF), -1);
    EXPECT_EQ(TDL_SymbolW(10, 10, 50, nullptr, 3, 0xFFFFFF), -1);
    EXPECT_EQ(TDL_SymbolB(10, 10, 50, 50, nullptr, 3, 0xFFFFFF, 0), -1);
    EXPECT_EQ(TDL_SymbolP(10, 10, 9, nullptr, 3, 0xFFFFFF), -1);
    EXPECT_EQ(TDL_SymbolWAddS(10, 10, 50, nullptr, "...", 3, 0xFFFFFF), -1);
    EXPECT_EQ(TDL_GetSymbolWidth(nullptr, 3), 1);
    EXPECT_EQ(TDL_GetSymbolSize(nullptr, 3), 1u);
    int pitch = -7;
    EXPECT_EQ(TDL_GetSymbolSize_PRO(nullptr, 3, &pitch), 1u);
    EXPECT_EQ(pitch, -7);
    EXPECT_EQ(TDL_GetSymbolLine(50, nullptr, 3), 0);
    EXPECT_TRUE(litPixels(screen_).empty());
}

TEST_F(TextTest, DrawingStopsAtTheFirstGlyphThatDoesNotFit)
{
    // The third A would reach x = 800: two are drawn, and nothing after them.
    EXPECT_EQ(TDL_Symbol(790, 100, "AAA\nAA", 3, 0xFFFFFF), 0);
    EXPECT_EQ(litPixels(screen_).size(), (size_t)(10 * H));
    EXPECT_FALSE(lit(790, 100 + H));
    SDL_FillRect(screen_, nullptr, 0);
    // The bottom edge stops it as well, and a glyph is never drawn in part.
    EXPECT_EQ(TDL_SymbolS(10, 600 - H, "A\nA", 3, 0xFFFFFF), 0);
    EXPECT_EQ(litPixels(screen_).size(), (size_t)(5 * H));
    SDL_FillRect(screen_, nullptr, 0);
    EXPECT_EQ(TDL_SymbolS(-1, 10, "AB", 3, 0xFFFFFF), 0);
    EXPECT_TRUE(litPixels(screen_).empty());
}

TEST_F(TextTest, WidthLimitStopsForGood)
{
    EXPECT_EQ(TDL_SymbolW(10, 10, 0, "A", 3, 0xFFFFFF), 0);
    EXPECT_TRUE(litPixels(screen_).empty());
    EXPECT_EQ(TDL_SymbolWS(10, 10, 11, "AB\nA", 3, 0xFFFFFF), 0);  // 5 + 6 reaches 11
    EXPECT_EQ(litPixels(screen_).size(), (size_t)(5 * H));
    SDL_FillRect(screen_, nullptr, 0);
    EXPECT_EQ(TDL_SymbolWS(10, 10, 12, "AB\nA", 3, 0xFFFFFF), 0);  // LF starts the count again
    EXPECT_EQ(litPixels(screen_).size(), (size_t)(16 * H));
}

TEST_F(TextTest, ShortenedTextWithASuffix)
{
    EXPECT_EQ(TDL_SymbolWAddS(10, 10, 20, "AAA", "...", 3, 0xFFFFFF), 0);  // fits: unchanged
    EXPECT_EQ(litPixels(screen_).size(), (size_t)(15 * H));
    SDL_FillRect(screen_, nullptr, 0);
    EXPECT_EQ(TDL_SymbolWAddS(10, 10, 20, std::string(40, 'A').c_str(), "...", 3, 0xFFFFFF), -1);
    EXPECT_EQ(TDL_SymbolWAddS(10, 10, 20, "AAAAAAAA", nullptr, 3, 0xFFFFFF), -1);
    EXPECT_TRUE(litPixels(screen_).empty());
    // 40 pixels into 25: "AAA" (15) and "..." (6) fit, "AAAA" would not.
    EXPECT_EQ(TDL_SymbolWAddS(10, 10, 25, "AAAAAAAA", "...", 3, 0xFFFFFF), 0);
    EXPECT_TRUE(lit(30, 10));
    EXPECT_FALSE(lit(31, 10));
    EXPECT_EQ(litPixels(screen_).size(), (size_t)(21 * H));
    EXPECT_TRUE(updates().empty());
    // A suffix wider than the room cannot be placed.
    EXPECT_EQ(TDL_SymbolWAddS(10, 100, 5, "AAAA", "WWW", 3, 0xFFFFFF), -1);
}

TEST_F(TextTest, WrappedTextInABox)
{
    // Each A wraps (5 + 5 reaches 6): five lines; from line 2 on, three are drawn.
    EXPECT_EQ(TDL_SymbolB(10, 10, 6, 100, "AAAAA", 3, 0xFFFFFF, 2), 0);
    EXPECT_TRUE(lit(10, 10) && lit(10, 10 + 3 * H - 1));
    EXPECT_FALSE(lit(10, 10 + 3 * H));
    EXPECT_EQ(litPixels(screen_).size(), (size_t)(3 * 5 * H));
    EXPECT_EQ(updates(), (std::vector<Update>{{10, 10, 5, 3 * H}}));
    EXPECT_EQ(TDL_GetSymbolLine(6, "AAAAA", 3), 5);

    // Lines are drawn only while their bottom stays strictly inside the box.
    SDL_FillRect(screen_, nullptr, 0);
    EXPECT_EQ(TDL_SymbolBS(10, 10, 6, 3 * H, "AAAAA", 3, 0xFFFFFF, 0), 0);
    EXPECT_EQ(litPixels(screen_).size(), (size_t)(2 * 5 * H));
    SDL_FillRect(screen_, nullptr, 0);
    EXPECT_EQ(TDL_SymbolBS(10, 10, 60, H, "A", 3, 0xFFFFFF, 0), 0);
    EXPECT_TRUE(litPixels(screen_).empty());

    // A glyph as wide as the box ends the line before it, even an empty one.
    SDL_FillRect(screen_, nullptr, 0);
    EXPECT_EQ(TDL_SymbolBS(10, 10, 7, 100, "W", 3, 0xFFFFFF, 0), 0);
    EXPECT_FALSE(lit(10, 10));
    EXPECT_TRUE(lit(10, 10 + H));
}

TEST_F(TextTest, LineCount)
{
    EXPECT_EQ(TDL_GetSymbolLine(100, "ABC", 3), 1);
    EXPECT_EQ(TDL_GetSymbolLine(100, "A\n\nB", 3), 3);
    EXPECT_EQ(TDL_GetSymbolLine(11, "ABAB", 3), 4);  // 5 + 6 reaches 11: every glyph wraps
    EXPECT_EQ(TDL_GetSymbolLine(12, "ABAB", 3), 2);
}

TEST_F(TextTest, FixedPitch)
{
    // PS centres a narrower glyph: "1" (3 wide) at cell x + 4 - 1.
    EXPECT_EQ(TDL_SymbolPS(10, 10, 9, "11", 3, 0xFFFFFF), 0);
    EXPECT_EQ(litPixels(screen_), (join_rows(10, H, {{13, 15}, {22, 24}})));
    EXPECT_TRUE(updates().empty());
    SDL_FillRect(screen_, nullptr, 0);
    // P puts it at the cell's left edge and updates pitch x glyphs of the fullest line.
    EXPECT_EQ(TDL_SymbolP(10, 10, 9, "11\n1", 3, 0xFFFFFF), 0);
    EXPECT_TRUE(lit(10, 10) && lit(19, 10) && lit(10, 10 + H));
    EXPECT_EQ(updates(), (std::vector<Update>{{10, 10, 18, 2 * H}}));
    int pitch = 0;
    EXPECT_EQ(TDL_GetSymbolSize_PRO("AB\nC", 3, &pitch), (uint32_t)(2 * H << 16 | 14));
    EXPECT_EQ(pitch, 7);
}

TEST_F(TextTest, CentredText)
{
    EXPECT_EQ(TDL_SymbolC(0, 0, 100, 50, "A", 3, 0xFFFFFF), 0);
    EXPECT_TRUE(lit(47, 18) && lit(51, 18 + H - 1));
    EXPECT_FALSE(lit(46, 18) || lit(52, 18) || lit(47, 17));
    EXPECT_EQ(updates(), (std::vector<Update>{{47, 18, 5, H}}));
    SDL_FillRect(screen_, nullptr, 0);
    updates().clear();
    // Fixed pitch 7 ("W"): "11" is 14 wide, centred at x = 43, each "1" centred in its cell.
    EXPECT_EQ(TDL_SymbolCS_PRO(0, 0, 100, 50, "11", 3, 0xFFFFFF), 0);
    EXPECT_TRUE(lit(45, 18) && lit(52, 18));
    EXPECT_FALSE(lit(44, 18));
    EXPECT_TRUE(updates().empty());
}

}  // namespace
