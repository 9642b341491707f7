// Builds the program's bitmap font (font.dat, font_ofs.dat) from a free TrueType font through
// FreeType: ten fonts of 8-bit coverage glyphs for the codes 32 to 126.
//
// usage: gen_font <output folder> <regular .ttf> <bold .ttf>
//
// Each glyph is the character's advance wide and the font's line height high, with the
// outline rendered at the baseline; codes 1 to 31 get empty glyphs.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kFonts = 10;
constexpr int kWords = 128;
constexpr size_t kImgMax = 120000;
constexpr int kGlyphMax = 64;

struct FontSpec {
    int pixelSize;  // em size in pixels
    int widthSize;  // em width in pixels: below pixelSize, a narrower face
    int height;     // line height: every glyph of the font is this many rows
    bool bold;
    const char* use;
};

// Sizes by the layouts: the clock band at the top right is 10 rows, a message pane shows
// eleven lines of font 4 in 160 rows, numeric fields advance 12 pixels a digit in font 9.
// A knob's two-line caption in font 3 starts 25 rows above its slider, so font 3 is 12 rows
// a line; fonts 3 and 4 are a little narrower than they are high, so that a list's date and
// time ("Dec.28.2026 13:00:00" in 136 pixels) and a pane's question line keep whole.
const FontSpec kSpecs[kFonts] = {
    {8, 8, 10, false, "tiny: clock and corner marks"},
    {10, 10, 12, false, "small values and notes"},
    {11, 11, 13, false, "small labels"},
    {12, 11, 12, false, "button and tab captions, lists"},
    {12, 11, 14, false, "pane and box texts"},
    {10, 10, 12, true, "numbers under icons"},
    {14, 14, 16, false, "titles of pages and areas"},
    {15, 15, 18, true, "large labels"},
    {15, 15, 17, false, "captions and pane titles"},
    {17, 17, 20, true, "input fields and the page number"},
};

void putLe32(std::vector<unsigned char>& out, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        out.push_back((unsigned char)(v >> (8 * k)));
}

bool writeFile(const std::string& path, const std::vector<unsigned char>& data)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = fwrite(data.data(), 1, data.size(), f) == data.size();
    return (fclose(f) == 0) && ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: %s <output folder> <regular.ttf> <bold.ttf>\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) {
        fprintf(stderr, "gen_font: FreeType cannot start\n");
        return 1;
    }
    FT_Face faces[2];
    for (int k = 0; k < 2; ++k)
        if (FT_New_Face(lib, argv[2 + k], 0, &faces[k])) {
            fprintf(stderr, "gen_font: cannot open %s\n", argv[2 + k]);
            return 1;
        }

    std::vector<unsigned char> img;
    std::vector<unsigned char> ofs;
    for (int f = 0; f < kFonts; ++f) {
        FT_Face face = faces[kSpecs[f].bold ? 1 : 0];
        FT_Set_Pixel_Sizes(face, (FT_UInt)kSpecs[f].widthSize, (FT_UInt)kSpecs[f].pixelSize);
        const int h = std::min(kSpecs[f].height, kGlyphMax);
        const int descent = (int)std::lround(-face->size->metrics.descender / 64.0);
        const int ascent = h - descent;  // the baseline row
        putLe32(ofs, (uint32_t)h);
        for (int c = 1; c < kWords; ++c) {
            putLe32(ofs, (uint32_t)img.size());
            if (c < 32 || c == 127)
                continue;
            if (FT_Load_Char(face, (FT_ULong)c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) {
                fprintf(stderr, "gen_font: no glyph for code %d\n", c);
                return 1;
            }
            const FT_GlyphSlot g = face->glyph;
            const int w = std::clamp((int)((g->advance.x + 32) >> 6), 1, kGlyphMax);
            std::vector<unsigned char> cell((size_t)w * h, 0);
            const FT_Bitmap& bm = g->bitmap;
            for (int r = 0; r < (int)bm.rows; ++r) {
                const int y = ascent - g->bitmap_top + r;
                if (y < 0 || y >= h)
                    continue;
                for (int k = 0; k < (int)bm.width; ++k) {
                    // Glyphs that overhang their advance keep the part inside the cell.
                    const int x = std::max(g->bitmap_left, 0) + k;
                    if (x >= w)
                        break;
                    unsigned char v = bm.buffer[r * bm.pitch + k];
                    unsigned char& d = cell[(size_t)y * w + x];
                    d = std::max(d, v);
                }
            }
            img.insert(img.end(), cell.begin(), cell.end());
        }
        printf("gen_font: font %d: %2d px%s, line height %2d (%s)\n", f, kSpecs[f].pixelSize,
               kSpecs[f].bold ? " bold" : "", h, kSpecs[f].use);
    }
    if (img.size() > kImgMax) {
        fprintf(stderr, "gen_font: %zu glyph bytes, more than the %zu the format holds\n",
                img.size(), kImgMax);
        return 1;
    }
    printf("gen_font: font.dat %zu bytes\n", img.size());
    if (!writeFile(out + "/font.dat", img) || !writeFile(out + "/font_ofs.dat", ofs)) {
        fprintf(stderr, "gen_font: cannot write into %s\n", out.c_str());
        return 1;
    }
    FT_Done_Face(faces[0]);
    FT_Done_Face(faces[1]);
    FT_Done_FreeType(lib);
    return 0;
}
