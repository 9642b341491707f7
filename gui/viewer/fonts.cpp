// The viewer's FreeType rasteriser, its device fonts, the font cache and the Type 3 caches.
#include "viewer/fonts.h"

#include <fontconfig/fontconfig.h>
#include FT_OUTLINE_H
#include FT_SIZES_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <map>

#include "common/boardfs.h"
#include "viewer/outputdev.h"

// ------------------------------------------------------------------ the rasteriser

FTFontEngine::FTFontEngine(bool aaA) : aa(aaA)
{
    ok = FT_Init_FreeType(&lib) == 0;
}

FTFontEngine::~FTFontEngine()
{
    if (lib)
        FT_Done_FreeType(lib);
}

// FreeType reads from data for as long as the face lives and takes no copy, so the vector must
// stay unchanged until the face is closed. Empty data or a failed engine gives null.
static FT_Face openFace(FTFontEngine* engine, const std::vector<unsigned char>& data)
{
    FT_Face face = nullptr;
    if (!engine || !engine->ok || data.empty())
        return nullptr;
    if (FT_New_Memory_Face(engine->lib, data.data(), (FT_Long)data.size(), 0, &face) != 0)
        return nullptr;
    return face;
}

// Builds the table from the 256 character codes to glyph indices. A ready table of at least 256
// entries is used as it is; otherwise a code is looked up by glyph name, then by Unicode value,
// then through the font's own charmaps. Index 0 is FreeType's missing glyph, so it stands for "not
// found yet" between the steps.
FTFontFile::FTFontFile(FTFontEngine* e, std::vector<unsigned char> bytes, const VFont& font,
                       const std::vector<int>& trueTypeMap)
    : engine(e), data(std::move(bytes))
{
    face = openFace(engine, data);
    if (!face)
        return;
    if (trueTypeMap.size() >= 256) {
        codeMap.assign(trueTypeMap.begin(), trueTypeMap.begin() + 256);
        return;
    }
    codeMap.assign(256, 0);
    const bool names = FT_HAS_GLYPH_NAMES(face);
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    for (int c = 0; c < 256; ++c) {
        FT_UInt g = 0;
        if (names && !font.names[c].empty())
            g = FT_Get_Name_Index(face, (FT_String*)font.names[c].c_str());
        if (!g && font.unicode[c])
            g = FT_Get_Char_Index(face, font.unicode[c]);
        // A symbolic font's own codes (its built-in encoding, or the 0xF000 page).
        if (!g && face->charmap == nullptr && face->num_charmaps > 0) {
            FT_Set_Charmap(face, face->charmaps[0]);
            g = FT_Get_Char_Index(face, c);
            FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        }
        if (!g && (font.flags & VFONT_SYMBOLIC)) {
            for (int i = 0; i < face->num_charmaps && !g; ++i) {
                FT_Set_Charmap(face, face->charmaps[i]);
                g = FT_Get_Char_Index(face, c);
                // In a symbolic font code 0x41 is tried as 0x41 and then as 0xF041 in one charmap
                // after another, until a glyph turns up.
                if (!g)
                    g = FT_Get_Char_Index(face, 0xF000 + c);
            }
            FT_Select_Charmap(face, FT_ENCODING_UNICODE);
        }
        codeMap[c] = (int)g;
    }
}

// An empty cidToGID is meaningful: glyphOf then takes the code itself as the glyph index.
FTFontFile::FTFontFile(FTFontEngine* e, std::vector<unsigned char> bytes, const std::vector<int>& cidToGID)
    : engine(e), data(std::move(bytes)), cidFont(true), codeMap(cidToGID)
{
    face = openFace(engine, data);
}

FTFontFile::~FTFontFile()
{
    if (face)
        FT_Done_Face(face);
}

// Needs an open face. Codes past the end of the table, or past the glyph count when there is no
// table, give glyph 0, and so do negative table entries. The Unicode value plays no part.
FT_UInt FTFontFile::glyphOf(uint32_t code, uint32_t u) const
{
    (void)u;
    if (codeMap.empty())
        return code < (uint32_t)face->num_glyphs ? code : 0;
    return code < codeMap.size() ? (FT_UInt)std::max(codeMap[code], 0) : 0;
}

// Splits the matrix into a size and a shape: the length of its second pair becomes the pixel size,
// and the matrix divided by that size goes to FreeType in 16.16 fixed point. For 12, 0, 0, 12 the
// size is 12 and the diagonal entries are 65536.
FTFont::FTFont(FTFontFile* f, const double* mat) : file(f)
{
    if (!file || !file->isOk())
        return;
    // The negated comparison below also turns away a size that is not a number.
    pixelSize = std::sqrt(mat[2] * mat[2] + mat[3] * mat[3]);
    // Glyphs under a hundredth of a pixel or over the page buffer draw nothing useful.
    if (!(pixelSize > 0.01) || pixelSize > 8000)
        return;
    // A size object per FTFont lets fonts of different sizes share one face.
    if (FT_New_Size(file->face, &size) != 0)
        return;
    matrix.xx = (FT_Fixed)(mat[0] / pixelSize * 65536);
    matrix.yx = (FT_Fixed)(mat[1] / pixelSize * 65536);
    matrix.xy = (FT_Fixed)(mat[2] / pixelSize * 65536);
    matrix.yy = (FT_Fixed)(mat[3] / pixelSize * 65536);
    // At 72 dpi a point equals a pixel, and FreeType takes the size in 64ths, so 12 pixels are
    // passed as 768.
    ok = activate() && FT_Set_Char_Size(file->face, 0, (FT_F26Dot6)(pixelSize * 64), 72, 72) == 0;
}

FTFont::~FTFont()
{
    if (size)
        FT_Done_Size(size);
}

// The active size and the transform are state of the face, which other FTFonts may share. Both
// must be set again before a glyph is loaded, or it would come out in the size and slant of the
// font used last.
bool FTFont::activate()
{
    if (FT_Activate_Size(size) != 0)
        return false;
    FT_Set_Transform(file->face, &matrix, nullptr);
    return true;
}

// Bitmaps are cached by glyph index, so two codes that lead to the same glyph share one entry.
const FTFont::Glyph* FTFont::glyph(uint32_t code, uint32_t u)
{
    const FT_UInt gid = file->glyphOf(code, u);
    auto it = glyphs.find(gid);
    if (it != glyphs.end())
        return &it->second;
    // The entry is made before loading, so a glyph that fails to load is remembered and not tried
    // again.
    Glyph& g = glyphs[gid];
    if (!activate())
        return &g;
    const bool aa = file->engine->aa;
    FT_Face face = file->face;
    // Anti-aliased glyphs keep their unhinted shape; in mono mode the outline is hinted for
    // one-bit rendering.
    if (FT_Load_Glyph(face, gid, FT_LOAD_NO_BITMAP | (aa ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_MONO)) != 0 ||
        FT_Render_Glyph(face->glyph, aa ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO) != 0)
        return &g;
    const FT_Bitmap& bm = face->glyph->bitmap;
    g.left = face->glyph->bitmap_left;
    g.top = face->glyph->bitmap_top;
    g.w = (int)bm.width;
    g.h = (int)bm.rows;
    g.cover.assign((size_t)g.w * g.h, 0);
    for (int j = 0; j < g.h; ++j) {
        // Rows are pitch bytes apart, which need not equal the width: a mono bitmap packs eight
        // pixels into a byte, the leftmost in the highest bit. Pixel 9 is therefore bit 6 of byte
        // 1. Mono bits are widened to 0 or 255 so that drawChar handles both modes alike.
        const unsigned char* src = bm.buffer + (ptrdiff_t)j * bm.pitch;
        for (int i = 0; i < g.w; ++i)
            g.cover[(size_t)j * g.w + i] =
                bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((src[i >> 3] >> (7 - (i & 7))) & 1) * 255 : src[i];
    }
    return &g;
}

// Blends one glyph with its origin at x, y. Colours have 16 bits per channel. A glyph that lies
// wholly outside the page still counts as drawn, while one without pixels, such as a blank,
// returns false.
bool FTFont::drawChar(int w, int h, SDL_Surface* page, int x, int y, int r, int g, int b,
                      uint32_t code, uint32_t u)
{
    if (!ok || !page || page->format->BytesPerPixel != 4)
        return false;
    const Glyph* gl = glyph(code, u);
    if (!gl || gl->w == 0 || gl->h == 0)
        return false;
    const int maxW = std::min(w, page->w), maxH = std::min(h, page->h);
    // FreeType counts bitmap_top upwards from the baseline, and page rows run downwards, hence the
    // subtraction.
    const int x0 = x + gl->left, y0 = y - gl->top;
    // The loops run over glyph pixels from i1, j1 up to but not including i2, j2. With x0 = -3 the
    // first three glyph columns are skipped, so no pixel left of the page is touched.
    const int i1 = std::max(0, -x0), j1 = std::max(0, -y0);
    const int i2 = std::min(gl->w, maxW - x0), j2 = std::min(gl->h, maxH - y0);
    if (i1 >= i2 || j1 >= j2)
        return true;
    const uint32_t cr = (uint32_t)r >> 8, cg = (uint32_t)g >> 8, cb = (uint32_t)b >> 8;
    SDL_LockSurface(page);
    for (int j = j1; j < j2; ++j) {
        // The row pointer is shifted by x0, so that i indexes the coverage and the page alike.
        uint32_t* row = (uint32_t*)((uint8_t*)page->pixels + (size_t)(y0 + j) * page->pitch) + x0;
        const uint8_t* cov = &gl->cover[(size_t)j * gl->w];
        for (int i = i1; i < i2; ++i) {
            const uint32_t a = cov[i];
            if (a == 0)
                continue;
            if (a == 255) {
                row[i] = 0xff000000u | cr << 16 | cg << 8 | cb;
                continue;
            }
            // Pixels are taken as 0xAARRGGBB, a layout the page must have. Each channel is a
            // weighted mean of text and page: black text with coverage 128 on white gives 255 *
            // 127 / 255 = 127. The result is opaque whatever alpha the page had.
            const uint32_t d = row[i];
            const uint32_t dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
            row[i] = 0xff000000u | ((cr * a + dr * (255 - a)) / 255) << 16 |
                     ((cg * a + dg * (255 - a)) / 255) << 8 | ((cb * a + db * (255 - a)) / 255);
        }
    }
    SDL_UnlockSurface(page);
    return true;
}

namespace {

// State handed through FreeType's outline callbacks.
struct OutlineSink {
    VPath* path;
    // End point of the previous segment; sinkConic needs it because FreeType passes only the
    // control and end points.
    FT_Vector last;
};

// One pixel is 64 in FreeType's units and becomes 64 * 16 = 1024 here.
Fix ftToFix(FT_Pos v) { return (Fix)(v * 16); }  // 26.6 to 10 fraction bits

// FreeType does not report the end of a contour, so the start of the next one closes the one
// before; getGlyphPath closes the last. The sinks negate y because FreeType's y grows upwards and
// the path's grows downwards.
int sinkMove(const FT_Vector* to, void* user)
{
    OutlineSink* s = (OutlineSink*)user;
    if (s->path->subpaths() > 0 || !s->path->x.empty())
        s->path->close();
    s->path->moveTo(ftToFix(to->x), -ftToFix(to->y));
    s->last = *to;
    return 0;
}

int sinkLine(const FT_Vector* to, void* user)
{
    OutlineSink* s = (OutlineSink*)user;
    s->path->lineTo(ftToFix(to->x), -ftToFix(to->y));
    s->last = *to;
    return 0;
}

// A quadratic curve is raised to an equal cubic one by placing each control point two thirds of
// the way from an end point to the quadratic control point. With x values 0, 30 and 60 the cubic
// control points lie at 20 and 40.
int sinkConic(const FT_Vector* c, const FT_Vector* to, void* user)
{
    OutlineSink* s = (OutlineSink*)user;
    const FT_Vector p = s->last;
    const double x1 = p.x + 2.0 / 3 * (c->x - p.x), y1 = p.y + 2.0 / 3 * (c->y - p.y);
    const double x2 = to->x + 2.0 / 3 * (c->x - to->x), y2 = to->y + 2.0 / 3 * (c->y - to->y);
    s->path->curveTo(ftToFix((FT_Pos)x1), -ftToFix((FT_Pos)y1), ftToFix((FT_Pos)x2),
                     -ftToFix((FT_Pos)y2), ftToFix(to->x), -ftToFix(to->y));
    s->last = *to;
    return 0;
}

int sinkCubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
{
    OutlineSink* s = (OutlineSink*)user;
    s->path->curveTo(ftToFix(c1->x), -ftToFix(c1->y), ftToFix(c2->x), -ftToFix(c2->y),
                     ftToFix(to->x), -ftToFix(to->y));
    s->last = *to;
    return 0;
}

}  // namespace

// Adds the glyph's outline to path, in device units relative to the glyph origin, since FreeType
// has already applied the size and transform. Fails for glyphs that are not outlines. A blank
// glyph succeeds and adds nothing.
bool FTFont::getGlyphPath(uint32_t code, uint32_t u, VPath& path)
{
    if (!ok || !activate())
        return false;
    FT_Face face = file->face;
    if (FT_Load_Glyph(face, file->glyphOf(code, u), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    FT_Outline_Funcs funcs = {sinkMove, sinkLine, sinkConic, sinkCubic, 0, 0};
    OutlineSink sink = {&path, {0, 0}};
    if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink) != 0)
        return false;
    // The last contour has no following sinkMove to close it.
    if (!path.x.empty())
        path.close();
    return true;
}

// ------------------------------------------------------------------ device fonts

SPDFOutputFont::SPDFOutputFont(VRef idA, double a1, double a2, double a3, double a4, double b1,
                               double b2, double b3, double b4, SPDFOutputDev* o)
    : id(idA), m11Orig(a1), m12Orig(a2), m21Orig(a3), m22Orig(a4), m11(b1), m12(b2), m21(b3), m22(b4), out(o)
{
}

// Exact comparison of doubles works here because getFont derives them from fixed-point values in
// the same way on every request. The matrix compared is the one asked for, not the possibly
// narrowed one the font is drawn with.
bool SPDFOutputFont::matches(VRef ref, double a, double b, double c, double d) const
{
    return ref.num == id.num && ref.gen == id.gen && a == m11Orig && b == m12Orig &&
           c == m21Orig && d == m22Orig;
}

// The font file is borrowed: its SPDFOutputFTFontFile deletes it, and it must outlive this font.
SPDFOutputFTFont::SPDFOutputFTFont(VRef idA, FTFontFile* file, double a1, double a2, double a3,
                                   double a4, double b1, double b2, double b3, double b4,
                                   SPDFOutputDev* o)
    : SPDFOutputFont(idA, a1, a2, a3, a4, b1, b2, b3, b4, o), fontFile(file)
{
    // Device y grows downwards: the y terms change sign.
    const double mat[4] = {m11, -m12, m21, -m22};
    font = new FTFont(file, mat);
    // A font that could not be sized is dropped at once, which turns drawChar and getCharPath into
    // calls without effect.
    if (!font->isOk()) {
        delete font;
        font = nullptr;
    }
}

SPDFOutputFTFont::~SPDFOutputFTFont() { delete font; }

void SPDFOutputFTFont::drawChar(const VState&, unsigned long, int w, int h, SDL_Surface* page,
                                SDL_Surface*, VRGB colour, double x, double y, double, double,
                                uint32_t code, const uint32_t* u, int uLen)
{
    if (!font)
        return;
    // Scales a channel from 0..1024 to 0..65535 and clamps it first, so 512 becomes 32767 and 1500
    // counts as 1024.
    auto c16 = [](int32_t c) { return (int)((std::clamp(c, 0, 1024) * 65535) >> 10); };
    font->drawChar(w, h, page, (int)(x + 0.5), (int)(y + 0.5), c16(colour.r), c16(colour.g),
                   c16(colour.b), code, uLen > 0 && u ? u[0] : 0);
}

void SPDFOutputFTFont::getCharPath(VPath& path, uint32_t code, const uint32_t* u, int uLen)
{
    if (font)
        font->getGlyphPath(code, uLen > 0 && u ? u[0] : 0, path);
}

// Puts the size into the pattern wherever "%s" stands. Nearly upright text with even scaling gets
// a whole number, cut rather than rounded (12.7 gives 12); other text gets the full matrix in
// brackets.
std::string spdfServerFontName(const char* pattern, double m11, double m12, double m21, double m22)
{
    const double size = std::sqrt(m21 * m21 + m22 * m22);
    char sizeText[100];
    // Catches a zero size before the divisions below, and a size that is not a number.
    if (!(size > 0)) {
        snprintf(sizeText, sizeof sizeText, "%d", 0);
    } else {
        // The y terms change sign as in SPDFOutputFTFont, so upright text, whose m22 is negative
        // on the device, gets a positive last entry.
        const double t[4] = {m11 / size, -m12 / size, m21 / size, -m22 / size};
        if (t[0] > 0 && t[3] > 0 && std::fabs(t[0] / t[3] - 1) < 0.2 && std::fabs(t[1]) < 0.01 &&
            std::fabs(t[2]) < 0.01) {
            snprintf(sizeText, sizeof sizeText, "%d", (int)size);
        } else {
            // Minus signs are written as "~", since "-" separates the fields of an X font name.
            // The matrix 0, 12, 12, 0 becomes "[0.00 ~12.00 12.00 0.00]".
            auto sign = [](double v) { return v < 0 ? "~" : ""; };
            snprintf(sizeText, sizeof sizeText, "[%s%0.2f %s%0.2f %s%0.2f %s%0.2f]", sign(t[0]),
                     std::fabs(size * t[0]), sign(t[1]), std::fabs(size * t[1]), sign(t[2]),
                     std::fabs(size * t[2]), sign(t[3]), std::fabs(size * t[3]));
        }
    }
    std::string out;
    // The pattern is copied by hand and not used as a printf format, so other percent signs pass
    // through unchanged. A null pattern gives an empty name.
    for (const char* p = pattern ? pattern : ""; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            out += sizeText;
            ++p;
        } else {
            out += *p;
        }
    }
    if (out.size() > 499)
        out.resize(499);
    return out;
}

SPDFOutputServer8BitFont::SPDFOutputServer8BitFont(VRef idA, const char* pattern, const VFont& f,
                                                   const std::function<int(uint32_t)>& uToByte,
                                                   double a1, double a2, double a3, double a4,
                                                   double b1, double b2, double b3, double b4,
                                                   SPDFOutputDev* o)
    : SPDFOutputFont(idA, a1, a2, a3, a4, b1, b2, b3, b4, o)
{
    // Codes without a Unicode value, or whose value has no byte in the font's encoding, map to 0.
    for (int c = 0; c < 256; ++c) {
        const int byte = f.unicode[c] && uToByte ? uToByte(f.unicode[c]) : -1;
        map[c] = byte >= 0 && byte < 256 ? (uint16_t)byte : 0;
    }
    xlfd = spdfServerFontName(pattern, m11, m12, m21, m22);
}

SPDFOutputServer16BitFont::SPDFOutputServer16BitFont(VRef idA, const char* pattern,
                                                     std::function<int(uint32_t)> uToBytes,
                                                     double a1, double a2, double a3, double a4,
                                                     double b1, double b2, double b3, double b4,
                                                     SPDFOutputDev* o)
    : SPDFOutputFont(idA, a1, a2, a3, a4, b1, b2, b3, b4, o), unicodeToBytes(std::move(uToBytes))
{
    xlfd = spdfServerFontName(pattern, m11, m12, m21, m22);
}

void SPDFOutputServer16BitFont::drawChar(const VState&, unsigned long, int, int, SDL_Surface*,
                                         SDL_Surface*, VRGB, double, double, double, double,
                                         uint32_t code, const uint32_t* u, int uLen)
{
    const uint32_t first = uLen > 0 && u ? u[0] : 0;
    int bytes = 0;
    // A character counts as unknown when none of its Unicode values converts to at least one byte;
    // code 0 is not reported.
    for (int i = 0; i < uLen && u; ++i)
        bytes += unicodeToBytes ? std::max(unicodeToBytes(u[i]), 0) : 0;
    if (bytes == 0 && code != 0)
        vlib::error(-1, "Unknown character (CID={0:d} Unicode={1:04x})", (int)code, (int)first);
}

// ------------------------------------------------------------------ font files

SPDFOutputFTFontFile::SPDFOutputFTFontFile(int n, int g, int s, FTFontFile* f, const std::string* tmp)
    : num(n), gen(g), substituted(s), fontFile(f), tmpFileName(tmp ? new std::string(*tmp) : nullptr)
{
}

// Owns the font file and its own copy of the temporary name. Fonts made from the file must be gone
// first. The face is closed before the temporary file is removed; without a name nothing on disk
// is touched.
SPDFOutputFTFontFile::~SPDFOutputFTFontFile()
{
    delete fontFile;
    if (tmpFileName) {
        board_remove(*tmpFileName);
        delete tmpFileName;
    }
}

// The order is fixed by getFont's index: sans serif from 0, serif from 4, fixed width from 8, plus
// 1 for italic and 2 for bold. Serif bold italic is thus 4 + 2 + 1 = 7. The number is the width of
// "m" as a fraction of the font size.
const SPDFSubstFont spdfOutSubstFonts[16] = {
    {"Helvetica", 0.833},
    {"Helvetica-Oblique", 0.833},
    {"Helvetica-Bold", 0.889},
    {"Helvetica-BoldOblique", 0.889},
    {"Times-Roman", 0.788},
    {"Times-Italic", 0.722},
    {"Times-Bold", 0.833},
    {"Times-BoldItalic", 0.778},
    {"Courier", 0.6},
    {"Courier-Oblique", 0.6},
    {"Courier-Bold", 0.6},
    {"Courier-BoldOblique", 0.6},
    {"Symbol", 0.576},
    {"Symbol", 0.576},
    {"Symbol", 0.576},
    {"Symbol", 0.576},
};

namespace {

struct BaseFont {
    const char* name;
    const char* family;  // as fontconfig knows the standard families
    bool bold, italic;
};

// Names are compared exactly, with case, so a variant spelling finds no display font here and
// getFont falls back to a substitute.
const BaseFont kBaseFonts[] = {
    {"Courier", "Courier", false, false},
    {"Courier-Bold", "Courier", true, false},
    {"Courier-BoldOblique", "Courier", true, true},
    {"Courier-Oblique", "Courier", false, true},
    {"Helvetica", "Helvetica", false, false},
    {"Helvetica-Bold", "Helvetica", true, false},
    {"Helvetica-BoldOblique", "Helvetica", true, true},
    {"Helvetica-Oblique", "Helvetica", false, true},
    {"Symbol", "Symbol", false, false},
    {"Times-Bold", "Times", true, false},
    {"Times-BoldItalic", "Times", true, true},
    {"Times-Italic", "Times", false, true},
    {"Times-Roman", "Times", false, false},
    {"ZapfDingbats", "Dingbats", false, false},
};

// The comparison ignores case, so ".PFB" matches ".pfb".
bool endsWith(const std::string& s, const char* tail)
{
    const size_t n = strlen(tail);
    return s.size() >= n && strcasecmp(s.c_str() + s.size() - n, tail) == 0;
}

}  // namespace

// Finds the installed file for a standard font name through fontconfig. Successes are kept for the
// life of the process; failures are not, so they are looked up again. On failure out is left
// unchanged.
bool spdfGetDisplayFont(const std::string& name, SPDFDisplayFont* out)
{
    static std::map<std::string, SPDFDisplayFont> found;
    auto hit = found.find(name);
    if (hit != found.end()) {
        *out = hit->second;
        return true;
    }
    const BaseFont* base = nullptr;
    for (const BaseFont& b : kBaseFonts)
        if (name == b.name)
            base = &b;
    if (!base)
        return false;
    static bool fcReady = false;
    if (!fcReady) {
        if (!FcInit())
            return false;
        // Set once, which also keeps the exit handler from being registered twice.
        fcReady = true;
        // fontconfig keeps its configuration until told to let it go.
        atexit([] { FcFini(); });
    }
    FcPattern* p = FcPatternCreate();
    FcPatternAddString(p, FC_FAMILY, (const FcChar8*)base->family);
    FcPatternAddInteger(p, FC_WEIGHT, base->bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(p, FC_SLANT, base->italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Outlines are asked for because the rasteriser loads glyphs without embedded bitmaps.
    FcPatternAddBool(p, FC_OUTLINE, FcTrue);
    // Both substitutions must come before FcFontMatch, which expects a completed pattern. The
    // match is the nearest installed font, so its family may differ from the one asked for; the
    // family found is what gets recorded.
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult res;
    FcPattern* m = FcFontMatch(nullptr, p, &res);
    FcPatternDestroy(p);
    if (!m)
        return false;
    // These pointers refer to strings inside the matched pattern, so they are copied into d before
    // the pattern is destroyed.
    FcChar8 *file = nullptr, *family = nullptr, *style = nullptr;
    SPDFDisplayFont d{SPDFDisplayFont::TRUETYPE, "", "", ""};
    if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch)
        d.file = (const char*)file;
    if (FcPatternGetString(m, FC_FAMILY, 0, &family) == FcResultMatch)
        d.family = (const char*)family;
    if (FcPatternGetString(m, FC_STYLE, 0, &style) == FcResultMatch)
        d.style = (const char*)style;
    FcPatternDestroy(m);
    if (d.file.empty())
        return false;
    // Files with other endings stay TRUETYPE, .otf included; tryGetFont loads both kinds in the
    // same way.
    if (endsWith(d.file, ".t1") || endsWith(d.file, ".pfb") || endsWith(d.file, ".pfa"))
        d.kind = SPDFDisplayFont::TYPE1;
    found[name] = d;
    *out = d;
    return true;
}

// ------------------------------------------------------------------ the cache

SPDFOutputFontCache::SPDFOutputFontCache(void* displayA, SPDFOutputDev* o, int, int ftControl)
    : out(o), display(displayA), freetypeControl(ftControl)
{
    clear();
}

SPDFOutputFontCache::~SPDFOutputFontCache() { delFonts(); }

// Forgets the fonts without deleting them, so outside the constructor delFonts has to run first.
void SPDFOutputFontCache::clear()
{
    for (auto& f : fonts)
        f = nullptr;
    nFonts = 0;
    fontFiles.clear();
}

// The order matters: a font's size object belongs to a face, and a face belongs to the library, so
// fonts go first, then files, then the engine.
void SPDFOutputFontCache::delFonts()
{
    for (int i = 0; i < nFonts; ++i)
        delete fonts[i];
    nFonts = 0;
    for (SPDFOutputFTFontFile* f : fontFiles)
        delete f;
    fontFiles.clear();
    delete ftEngine;
    ftEngine = nullptr;
}

// Drops everything from the previous document, because object numbers identify fonts only within
// one document. A control value of 0 leaves FreeType off, 1 renders in mono and 2 or more with
// anti-aliasing.
void SPDFOutputFontCache::startDoc(int)
{
    delFonts();
    clear();
    if (freetypeControl != 0) {
        ftEngine = new FTFontEngine(freetypeControl >= 2);
        if (!ftEngine->isOk()) {
            delete ftEngine;
            ftEngine = nullptr;
        }
    }
}

namespace {

bool ftKind(VFontType t)
{
    switch (t) {
    case VFONT_TYPE1:
    case VFONT_TYPE1C:
    case VFONT_TYPE1COT:
    case VFONT_TRUETYPE:
    case VFONT_TRUETYPEOT:
    case VFONT_CIDTYPE0:
    case VFONT_CIDTYPE0C:
    case VFONT_CIDTYPE0COT:
    case VFONT_CIDTRUETYPE:
    case VFONT_CIDTRUETYPEOT:
        return true;
    default:
        return false;
    }
}

bool trueTypeKind(VFontType t)
{
    return t == VFONT_TRUETYPE || t == VFONT_TRUETYPEOT || t == VFONT_CIDTRUETYPE ||
           t == VFONT_CIDTRUETYPEOT;
}

}  // namespace

// Looks in the cache, then tries the embedded or external file, then an installed font of the same
// standard name, then a substitute chosen by the font's flags. The cache keeps ownership: the
// pointer holds until the font is pushed out or the next startDoc.
SPDFOutputFont* SPDFOutputFontCache::getFont(const VFont* gfxFont, Fix fm11, Fix fm12, Fix fm21, Fix fm22)
{
    if (!gfxFont)
        return nullptr;
    // Fix values have 10 fraction bits, so 12288 is 12.0.
    double m11 = fm11 / 1024.0, m12 = fm12 / 1024.0, m21 = fm21 / 1024.0, m22 = fm22 / 1024.0;
    const VRef id = gfxFont->id;
    if (nFonts > 0 && fonts[0]->matches(id, m11, m12, m21, m22))
        return fonts[0];
    for (int i = 1; i < nFonts; ++i) {
        if (fonts[i]->matches(id, m11, m12, m21, m22)) {
            SPDFOutputFont* f = fonts[i];
            // The array is kept with the most recently used font first. A hit at index 2 turns A B
            // C into C A B.
            memmove(&fonts[1], &fonts[0], sizeof(fonts[0]) * i);
            fonts[0] = f;
            return f;
        }
    }

    SPDFOutputFont* font = nullptr;
    if (ftKind(gfxFont->type) && freetypeControl != 0)
        font = tryGetFTFont(gfxFont, m11, m12, m21, m22);

    SPDFDisplayFont dfp;
    if (!font) {
        bool have = false;
        // CID fonts get neither a display font nor a substitute, so without a usable file of their
        // own they end in null.
        if (gfxFont->cid) {
            if (!gfxFont->hasCollection)
                return nullptr;
            // No display fonts are configured for character collections.
        } else if (gfxFont->hasName) {
            have = spdfGetDisplayFont(gfxFont->name, &dfp);
        }
        if (have) {
            font = tryGetFont(dfp, gfxFont, m11, m12, m21, m22, m11, m12, m21, m22, false);
            if (font)
                font->substName = gfxFont->name;
        }
    }

    if (!font && !gfxFont->cid) {
        int index = (gfxFont->flags & VFONT_FIXEDWIDTH) ? 8 : (gfxFont->flags & VFONT_SERIF) ? 4 : 0;
        if (gfxFont->flags & VFONT_BOLD)
            index += 2;
        if (gfxFont->flags & VFONT_ITALIC)
            index += 1;
        double n11 = m11, n21 = m21;
        int mCode = -1;
        for (int c = 0; c < 256 && mCode < 0; ++c)
            if (gfxFont->names[c] == "m")
                mCode = c;
        // Compares the widths of "m" in 1024ths. Symbolic fonts are left out, and a width of 10 or
        // less is taken as no useful measure.
        if (mCode >= 0 && !(gfxFont->flags & VFONT_SYMBOLIC)) {
            const int w1 = (int)std::lround(gfxFont->widths[mCode] * 1024);
            const int w2 = (int)std::lround(spdfOutSubstFonts[index].mWidth * 1024);
            // A font clearly narrower than its substitute: the substitute is narrowed.
            if (w1 > 10 && w1 < ((w2 * 921) >> 10)) {
                // With an "m" of 0.6 against Helvetica's 0.833, w1 is 614 and w2 is 853. The limit
                // is 853 * 921 / 1024 = 767, so the font is narrowed: an fm11 of 12288 becomes
                // 8845, about 8.64. The product is formed in 64 bits so that it cannot overflow.
                n11 = (double)(((int64_t)fm11 * w1 / w2)) / 1024.0;
                n21 = (double)(((int64_t)fm21 * w1 / w2)) / 1024.0;
            }
        }
        if (!spdfGetDisplayFont(spdfOutSubstFonts[index].name, &dfp))
            return nullptr;
        // The requested matrix goes along with the narrowed one, so that the next request for the
        // same font and matrix finds this entry in the cache.
        font = tryGetFont(dfp, gfxFont, m11, m12, m21, m22, n11, m12, n21, m22, true);
        if (font)
            font->substName = spdfOutSubstFonts[index].name;
    }

    if (!font) {
        if (gfxFont->cid)
            vlib::error(-1, "Couldn't find a font for the '{0:s}' character collection",
                        gfxFont->collection.c_str());
        else
            vlib::error(-1, "Couldn't find a font for '{0:s}'",
                        gfxFont->hasName ? gfxFont->name.c_str() : "[unnamed]");
        return nullptr;
    }
    // A full cache gives up its last entry, the one unused for longest. Its font file stays open
    // in fontFiles.
    if (nFonts == SPDF_FONT_CACHE_SIZE) {
        delete fonts[nFonts - 1];
        --nFonts;
    }
    memmove(&fonts[1], &fonts[0], sizeof(fonts[0]) * nFonts);
    fonts[0] = font;
    ++nFonts;
    return font;
}

SPDFOutputFont* SPDFOutputFontCache::tryGetFont(const SPDFDisplayFont& dfp, const VFont* gfxFont,
                                                double a1, double a2, double a3, double a4,
                                                double b1, double b2, double b3, double b4, bool subst)
{
    SPDFOutputFont* font = nullptr;
    switch (dfp.kind) {
    case SPDFDisplayFont::X:
        // No display fonts of the server kind are configured.
        break;
    case SPDFDisplayFont::TYPE1:
    case SPDFDisplayFont::TRUETYPE:
        if (freetypeControl != 0)
            font = tryGetFTFontFromFile(dfp.file, false, nullptr, gfxFont, a1, a2, a3, a4, b1, b2,
                                        b3, b4, false, subst);
        break;
    }
    if (font)
        font->family = dfp.family;
    return font;
}

// Reuses a file already opened for this font in another size, which also covers fonts pushed out
// of the cache. Substitutes are skipped, as they may need a narrowed matrix and this path draws
// with the requested one.
SPDFOutputFont* SPDFOutputFontCache::tryGetFTFont(const VFont* gfxFont, double m11, double m12,
                                                  double m21, double m22)
{
    const VRef id = gfxFont->id;
    for (SPDFOutputFTFontFile* f : fontFiles) {
        if (f->num == id.num && f->gen == id.gen && !f->substituted) {
            SPDFOutputFont* font = new SPDFOutputFTFont(id, f->fontFile, m11, m12, m21, m22, m11,
                                                        m12, m21, m22, out);
            if (font->isOk())
                return font;
            // Opening the same file again would not help when the matrix is unusable, so the
            // search ends here.
            delete font;
            return nullptr;
        }
    }
    if (gfxFont->embRefNum < 0) {
        if (!gfxFont->extFile.empty())
            return tryGetFTFontFromFile(gfxFont->extFile, false, nullptr, gfxFont, m11, m12, m21,
                                        m22, m11, m12, m21, m22, false, false);
        return nullptr;
    }
    // The embedded file goes to FreeType from memory: no temporary file is written.
    std::vector<unsigned char> bytes;
    if (gfxFont->readEmbedded)
        bytes = gfxFont->readEmbedded();
    if (bytes.empty())
        return nullptr;
    return tryGetFTFontFromFile("", false, &bytes, gfxFont, m11, m12, m21, m22, m11, m12, m21,
                                m22, true, false);
}

// Opens a font from bytes if given, else from the named file, and registers the file for reuse.
// Null when there is no engine, the data is no usable font, or the matrix is out of range.
SPDFOutputFont* SPDFOutputFontCache::tryGetFTFontFromFile(
    const std::string& fileName, bool temporary, std::vector<unsigned char>* bytes,
    const VFont* gfxFont, double a1, double a2, double a3, double a4, double b1, double b2,
    double b3, double b4, bool embedded, bool subst)
{
    (void)embedded;
    if (!ftEngine)
        return nullptr;
    std::vector<unsigned char> data;
    if (bytes) {
        // Empties the caller's vector and avoids a copy. The pointer stays non-null and still
        // marks embedded data further down.
        data.swap(*bytes);
    } else {
        // An installed font, which the system's own folders may reach through a link: the link
        // is resolved, and the file read as a plain file only (nothing else can hold the read).
        char resolved[PATH_MAX];
        std::string bytes;
        // A file that cannot be resolved or read leaves data empty; the face then fails to open
        // and the error below is reported.
        if (realpath(fileName.c_str(), resolved) && board_read_file(resolved, &bytes) == 0)
            data.assign(bytes.begin(), bytes.end());
    }
    const std::string shown = fileName.empty() ? (gfxFont->hasName ? gfxFont->name : "[embedded]") : fileName;
    FTFontFile* file;
    if (gfxFont->cid) {
        // CID fonts that are not TrueType get an empty table, so their codes serve directly as
        // glyph indices.
        file = new FTFontFile(ftEngine, std::move(data),
                              trueTypeKind(gfxFont->type) ? gfxFont->cidToGID : std::vector<int>());
    } else {
        std::vector<int> ttMap;
        // For embedded data the document's font type decides; for an installed file only the file
        // name does, because a substitute may be of another kind than the font it replaces.
        const bool ttFile = bytes ? trueTypeKind(gfxFont->type) : (!fileName.empty() && (endsWith(fileName, ".ttf") || endsWith(fileName, ".ttc")));
        // The table must be computed before data is moved into the font file.
        if (ttFile && gfxFont->codeToGID)
            ttMap = gfxFont->codeToGID(data);
        file = new FTFontFile(ftEngine, std::move(data), *gfxFont, ttMap);
    }
    if (!file->isOk()) {
        vlib::error(-1, "Couldn't create FreeType font from '{0:s}'", shown.c_str());
        delete file;
        if (temporary)
            board_remove(fileName);
        return nullptr;
    }
    // From here the record owns the file. If the font below fails, only the font is deleted, and
    // the file remains available for another size.
    fontFiles.push_back(new SPDFOutputFTFontFile(gfxFont->id.num, gfxFont->id.gen, subst ? 1 : 0,
                                                 file, temporary ? &fileName : nullptr));
    SPDFOutputFont* font = new SPDFOutputFTFont(gfxFont->id, file, a1, a2, a3, a4, b1, b2, b3, b4, out);
    if (!font->isOk()) {
        delete font;
        return nullptr;
    }
    return font;
}

// ------------------------------------------------------------------ Type 3 glyph caches

T3FontCache::T3FontCache(VRef idA, double a, double b, double c, double d, int gx, int gy, int gw, int gh)
    : id(idA), m11(a), m12(b), m21(c), m22(d), glyphX(gx), glyphY(gy), glyphW(gw), glyphH(gh)
{
    // Computed in 64 bits so that a huge box cannot overflow. An empty or oversized box gives size
    // 0, which switches the cache off: lookup and enter then return null.
    const int64_t size = (int64_t)glyphW * glyphH;
    glyphSize = glyphW > 0 && glyphH > 0 && size <= T3_GLYPH_MAX_SIZE ? (int)size : 0;
    cacheAssoc = 8;
    // Larger glyphs get fewer sets, which keeps the first three steps within 16384 bytes. A 20 by
    // 30 glyph takes 600 bytes, so there are 2 sets of 8 slots, 9600 bytes in all. The counts are
    // powers of two because sets are chosen by masking.
    cacheSets = glyphSize <= 256 ? 8 : glyphSize <= 512 ? 4 : glyphSize <= 1024 ? 2 : 1;
    if (glyphSize == 0) {
        cacheData = nullptr;
        cacheTags = nullptr;
        return;
    }
    cacheData = new uint8_t[(size_t)cacheSets * cacheAssoc * glyphSize]();
    cacheTags = new T3FontCacheTag[(size_t)cacheSets * cacheAssoc];
    for (int i = 0; i < cacheSets * cacheAssoc; ++i) {
        cacheTags[i].code = 0;
        // The low 15 bits hold a slot's rank and the top bit marks it as filled. Each set starts
        // with the ranks 0 to 7, one per slot, all empty.
        cacheTags[i].mru = (uint16_t)(i & (cacheAssoc - 1));
        cacheTags[i].wx = cacheTags[i].wy = 0;
    }
}

T3FontCache::~T3FontCache()
{
    delete[] cacheData;
    delete[] cacheTags;
}

// Searches the one set the code can be in. A hit does not change the ranks, so slots are replaced
// in order of entry.
T3FontCacheTag* T3FontCache::lookup(uint16_t code)
{
    if (!cacheTags)
        return nullptr;
    const int set = code & (cacheSets - 1);
    for (int j = 0; j < cacheAssoc; ++j) {
        T3FontCacheTag& t = cacheTags[set * cacheAssoc + j];
        if ((t.mru & 0x8000) && t.code == code)
            return &t;
    }
    return nullptr;
}

// Claims the slot of rank 7, gives it rank 0 and raises the others by one, so the ranks remain a
// permutation of 0 to 7. The returned bytes are not cleared and may still show the previous glyph.
// Look the code up first: entering it twice uses two slots.
uint8_t* T3FontCache::enter(uint16_t code, double wx, double wy)
{
    if (!cacheTags)
        return nullptr;
    const int set = code & (cacheSets - 1);
    uint8_t* data = nullptr;
    for (int j = 0; j < cacheAssoc; ++j) {
        T3FontCacheTag& t = cacheTags[set * cacheAssoc + j];
        if ((t.mru & 0x7fff) == (uint16_t)(cacheAssoc - 1) && !data) {
            t.mru = 0x8000;
            t.code = code;
            t.wx = wx;
            t.wy = wy;
            data = cacheData + (size_t)(set * cacheAssoc + j) * glyphSize;
        } else {
            t.mru = (uint16_t)((t.mru & 0x8000) | ((t.mru & 0x7fff) + 1));
        }
    }
    return data;
}

// Refuses a glyph that reaches outside the font's cache box, as its pixels would not fit the slot;
// touching the edge is allowed. The error is reported only when boxGiven is set.
uint8_t* T3FontCache::enterGlyph(uint16_t code, double wx, double wy, double x1, double y1, double x2, double y2)
{
    if (x1 < glyphX || y1 < glyphY || x2 > glyphX + glyphW || y2 > glyphY + glyphH) {
        if (boxGiven)
            vlib::error(-1, "Bad bounding box in Type 3 glyph");
        return nullptr;
    }
    return enter(code, wx, wy);
}

// Higher values give lower levels: up to 204 is 4, 205 to 409 is 3, 410 to 614 is 2, 615 to 819 is
// 1, and 820 or more is 0.
int T3GlyphLevel(int g)
{
    return g <= 204 ? 4 : g < 410 ? 3 : g <= 614 ? 2 : g < 820 ? 1 : 0;
}
