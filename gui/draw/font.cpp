// The bitmap font: loading font.dat/font_ofs.dat, glyph drawing through the 64x64 stencil,
// every text function of TDL and the text metrics.
#include "draw/font.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "util/picture.h"
#include "draw/tdl.h"
#include "draw/tdl_private.h"

unsigned char FontImg[FONT_IMG_SIZE];
uint32_t FontOfs[FONT_COUNT * FONT_TABLE_WORDS];

// ------------------------------------------------------------------ loading

// Reads at most cap bytes of the plain file (util/picture.h: kw4's own, or a board file) into buf; the byte count (cap for a longer file),
// or -1 when it cannot be read. One byte more than the caller accepts is asked for, so an
// over-long file shows.
static long readFile(const char* path, std::vector<unsigned char>& buf, size_t cap)
{
    std::string bytes;
    const int err = Picture_ReadFile(path, &bytes, cap);
    if (err && err != EFBIG)
        return -1;
    buf.assign(cap, 0);
    const size_t n = err == EFBIG ? cap : bytes.size();
    memcpy(buf.data(), bytes.data(), std::min(n, bytes.size()));
    return (long)n;
}

static uint32_t le32(const unsigned char* p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

// Checks one font's table against the glyph file: a reason, or null when it is sound.
static const char* checkTable(const uint32_t* t, long imgSize)
{
    const uint32_t h = t[0];
    if (h == 0 || h > (uint32_t)FONT_MAX_GLYPH)
        return "bad glyph height";
    for (int c = 1; c < FONT_TABLE_WORDS - 1; ++c) {
        const uint32_t s = t[c], e = t[c + 1];
        if (e < s)
            return "offsets go backwards";
        if ((e - s) % h != 0)
            return "glyph size is not whole rows";
        if ((e - s) / h > (uint32_t)FONT_MAX_GLYPH)
            return "glyph wider than 64";
        if (e > (uint32_t)imgSize)
            return "glyph ends past the end of font.dat";
    }
    return nullptr;
}

int TDL_LoadFont(const char* imgPath, const char* ofsPath)
{
    std::vector<unsigned char> ofs, img;
    long ofsSize = readFile(ofsPath, ofs, FONT_OFS_SIZE + 1);
    long imgSize = readFile(imgPath, img, FONT_IMG_SIZE + 1);
    if (ofsSize < 0 || imgSize < 0)
        return -1;
    // A short table would leave heights of 0 (a division by zero in every width) and
    // offsets past font.dat would read outside the glyph image, so both are refused.
    const char* why = nullptr;
    if (ofsSize != (long)FONT_OFS_SIZE)
        why = "font_ofs.dat is not 5120 bytes";
    else if (imgSize > (long)FONT_IMG_SIZE)
        why = "font.dat is over 120000 bytes";
    uint32_t table[FONT_COUNT * FONT_TABLE_WORDS];
    if (!why) {
        for (int k = 0; k < FONT_COUNT * FONT_TABLE_WORDS; ++k)
            table[k] = le32(&ofs[k * 4]);
        for (int f = 0; f < FONT_COUNT && !why; ++f)
            why = checkTable(&table[f * FONT_TABLE_WORDS], imgSize);
    }
    if (why) {
        printf("Font refused: %s\n", why);
        fflush(stdout);
        return -1;
    }
    memcpy(FontOfs, table, sizeof FontOfs);
    memset(FontImg, 0, sizeof FontImg);
    memcpy(FontImg, img.data(), (size_t)imgSize);
    return 0;
}

void TDL_ClearFont()
{
    memset(FontOfs, 0, sizeof FontOfs);
    memset(FontImg, 0, sizeof FontImg);
}

// ------------------------------------------------------------------ glyphs

int Font_Height(int font)
{
    if (font < 0 || font >= FONT_COUNT)
        return 0;
    uint32_t h = FontOfs[font * FONT_TABLE_WORDS];
    return h <= (uint32_t)FONT_MAX_GLYPH ? (int)h : 0;
}

static bool hasGlyph(unsigned char c) { return c >= 1 && c <= 126 && c != '\n'; }

// Start offset and width of a glyph; false for a code without one. The checks keep a table
// changed after loading from reaching outside the glyph image or the stencil.
static bool glyph(int font, unsigned char c, uint32_t& start, int& w)
{
    const int h = Font_Height(font);
    if (h == 0 || !hasGlyph(c))
        return false;
    const uint32_t* t = &FontOfs[font * FONT_TABLE_WORDS];
    const long long width = ((long long)t[c + 1] - (long long)t[c]) / h;
    if (width < 0 || width > FONT_MAX_GLYPH || (long long)t[c] + width * h > (long long)FONT_IMG_SIZE)
        return false;
    start = t[c];
    w = (int)width;
    return true;
}

int Font_GlyphWidth(int font, unsigned char c)
{
    uint32_t s;
    int w;
    return glyph(font, c, s, w) ? w : 0;
}

// Draws one glyph with its top left at (px, py), blended by its coverage. false when it does
// not fit whole on the screen: the caller then stops drawing the whole text.
static bool drawGlyph(int px, int py, uint32_t start, int w, int h, unsigned colour)
{
    const Sint16 x = (Sint16)px, y = (Sint16)py;
    if (x < 0 || x + w > tdl::ScreenX || y < 0 || y + h > tdl::ScreenY)
        return false;
    SDL_Surface* st = tdl::FontDrwBuf;
    if (w == 0 || h == 0 || !st || !Screen)
        return true;
    const Uint32 rgb = colour & 0xFFFFFF;
    bool locked = SDL_MUSTLOCK(st) && SDL_LockSurface(st) == 0;
    const unsigned char* cov = &FontImg[start];
    for (int r = 0; r < h; ++r) {
        Uint32* row = (Uint32*)((Uint8*)st->pixels + (long)r * st->pitch);
        for (int k = 0; k < w; ++k)
            row[k] = rgb | (Uint32)cov[r * w + k] << 24;
    }
    if (locked)
        SDL_UnlockSurface(st);
    SDL_Rect src = {0, 0, (Uint16)w, (Uint16)h};
    SDL_Rect dst = {x, y, 0, 0};
    SDL_BlitSurface(st, &src, Screen, &dst);
    return true;
}

static void updateText(int x, int y, int w, int h)
{
    tdl::update(x, y, std::min(w, tdl::ScreenX - x), std::min(h, tdl::ScreenY - y));
}

// ------------------------------------------------------------------ plain and limited text

// Text at (x, y), line by line. Proportional (pitch 0): stops for good at the first glyph that
// would make its line limit wide or wider. Fixed pitch: each glyph gets a cell pitch wide,
// at its left edge or, with centre, centred when narrower. Either way drawing stops at the
// first glyph that does not fit on the screen.
static int symbolLines(int x, int y, int limit, int pitch, bool centre, const char* text,
                       int font, unsigned colour, bool update)
{
    if (!text)
        return -1;
    const int h = Font_Height(font);
    int px = x, py = y, lineW = 0, widest = 0, count = 0, most = 0, textH = h;
    for (const unsigned char* p = (const unsigned char*)text; *p; ++p) {
        if (*p == '\n') {
            px = x;
            py += h;
            textH += h;
            widest = std::max(widest, lineW);
            most = std::max(most, count);
            lineW = count = 0;
            continue;
        }
        uint32_t s;
        int w;
        if (!glyph(font, *p, s, w))
            continue;
        if (lineW + w >= limit)
            break;
        const int gx = (centre && w < pitch) ? px + pitch / 2 - w / 2 : px;
        if (!drawGlyph(gx, py, s, w, h, colour))
            break;
        px += pitch ? pitch : w;
        lineW += w;
        ++count;
    }
    widest = std::max(widest, lineW);
    most = std::max(most, count);
    if (update)
        updateText(x, y, pitch ? pitch * most : widest, textH);
    return 0;
}

static int symbol(int x, int y, int limit, const char* text, int font, unsigned colour, bool update)
{
    return symbolLines(x, y, limit, 0, false, text, font, colour, update);
}

int TDL_Symbol(int x, int y, const char* text, int font, unsigned colour)
{
    return symbol(x, y, INT_MAX, text, font, colour, true);
}

int TDL_SymbolS(int x, int y, const char* text, int font, unsigned colour)
{
    return symbol(x, y, INT_MAX, text, font, colour, false);
}

int TDL_SymbolW(int x, int y, int width, const char* text, int font, unsigned colour)
{
    return symbol(x, y, width, text, font, colour, true);
}

int TDL_SymbolWS(int x, int y, int width, const char* text, int font, unsigned colour)
{
    return symbol(x, y, width, text, font, colour, false);
}

int TDL_SymbolWAddS(int x, int y, int width, const char* text, const char* suffix, int font,
                    unsigned colour)
{
    if (!text)
        return -1;
    const int tw = TDL_GetSymbolWidth(text, font);
    if (tw <= width)
        return TDL_SymbolS(x, y, text, font, colour);
    if (!suffix)
        return -1;
    const size_t len = strlen(text), slen = strlen(suffix);
    char buf[32];
    if (len + slen >= sizeof buf)
        return -1;
    const int sw = TDL_GetSymbolWidth(suffix, font);
    // The shortest tail whose removal makes room for the suffix.
    long cut = -1;
    for (long i = (long)len - 1; i >= 0; --i)
        if (tw + sw - TDL_GetSymbolWidth(text + i, font) <= width) {
            cut = i;
            break;
        }
    if (cut < 0)
        return -1;
    memcpy(buf, text, (size_t)cut);
    memcpy(buf + cut, suffix, slen + 1);
    TDL_SymbolS(x, y, buf, font, colour);
    return 0;
}

// ------------------------------------------------------------------ wrapped text

static int symbolBox(int x, int y, int width, int height, const char* text, int font,
                     unsigned colour, int firstLine, bool update)
{
    if (!text)
        return -1;
    const int h = Font_Height(font);
    int px = x, py = y, line = 0, lineW = 0, widest = 0, drawnH = h;
    auto endLine = [&]() {
        if (line >= firstLine) {
            widest = std::max(widest, lineW);
            py += h;
            drawnH += h;
        }
        px = x;
        ++line;
        lineW = 0;
    };
    for (const unsigned char* p = (const unsigned char*)text; *p; ++p) {
        if (*p == '\n') {
            endLine();
            continue;
        }
        uint32_t s;
        int w;
        if (!glyph(font, *p, s, w))
            continue;
        if (lineW + w >= width)
            endLine();
        lineW += w;
        if (drawnH >= height)
            break;
        if (line >= firstLine) {
            if (!drawGlyph(px, py, s, w, h, colour))
                break;
            px += w;
        }
    }
    if (line >= firstLine)
        widest = std::max(widest, lineW);
    if (update)
        updateText(x, y, widest, drawnH);
    return 0;
}

int TDL_SymbolB(int x, int y, int width, int height, const char* text, int font, unsigned colour,
                int firstLine)
{
    return symbolBox(x, y, width, height, text, font, colour, firstLine, true);
}

int TDL_SymbolBS(int x, int y, int width, int height, const char* text, int font,
                 unsigned colour, int firstLine)
{
    return symbolBox(x, y, width, height, text, font, colour, firstLine, false);
}

int TDL_GetSymbolLine(int width, const char* text, int font)
{
    if (!text)
        return 0;
    int count = 0, lineW = 0;
    for (const unsigned char* p = (const unsigned char*)text; *p; ++p) {
        if (*p == '\n') {
            ++count;
            lineW = 0;
            continue;
        }
        uint32_t s;
        int w;
        if (!glyph(font, *p, s, w))
            continue;
        if (lineW + w >= width) {
            ++count;
            lineW = w;
        } else {
            lineW += w;
        }
    }
    return count + 1;
}

// ------------------------------------------------------------------ fixed pitch

int TDL_SymbolP(int x, int y, int pitch, const char* text, int font, unsigned colour)
{
    return symbolLines(x, y, INT_MAX, pitch, false, text, font, colour, true);
}

int TDL_SymbolPS(int x, int y, int pitch, const char* text, int font, unsigned colour)
{
    return symbolLines(x, y, INT_MAX, pitch, true, text, font, colour, false);
}

// ------------------------------------------------------------------ centred text

int TDL_SymbolC(int x1, int y1, int x2, int y2, const char* text, int font, unsigned colour)
{
    uint32_t size = TDL_GetSymbolSize(text, font);
    int w = (int)(size & 0xFFFF), h = (int)(size >> 16);
    TDL_Symbol(x1 + (x2 - x1 - w) / 2, y1 + (y2 - y1 - h) / 2, text, font, colour);
    return 0;
}

int TDL_SymbolCS(int x1, int y1, int x2, int y2, const char* text, int font, unsigned colour)
{
    uint32_t size = TDL_GetSymbolSize(text, font);
    int w = (int)(size & 0xFFFF), h = (int)(size >> 16);
    TDL_SymbolS(x1 + (x2 - x1 - w) / 2, y1 + (y2 - y1 - h) / 2, text, font, colour);
    return 0;
}

int TDL_SymbolCS_PRO(int x1, int y1, int x2, int y2, const char* text, int font,
                     unsigned colour)
{
    int pitch = 0;
    uint32_t size = TDL_GetSymbolSize_PRO(text, font, &pitch);
    int w = (int)(size & 0xFFFF), h = (int)(size >> 16);
    TDL_SymbolPS(x1 + (x2 - x1 - w) / 2, y1 + (y2 - y1 - h) / 2, pitch, text, font, colour);
    return 0;
}

// ------------------------------------------------------------------ metrics

// Walks the text as TDL_Symbol does, without any clipping.
struct TextExtent {
    int widest = 0;   // pixels of the widest line
    int most = 0;     // glyphs of the fullest line
    int lines = 1;
};

static TextExtent measure(const char* text, int font)
{
    TextExtent e;
    int lineW = 0, count = 0;
    for (const unsigned char* p = (const unsigned char*)text; *p; ++p) {
        if (*p == '\n') {
            e.widest = std::max(e.widest, lineW);
            e.most = std::max(e.most, count);
            lineW = count = 0;
            ++e.lines;
            continue;
        }
        uint32_t s;
        int w;
        if (!glyph(font, *p, s, w))
            continue;
        lineW += w;
        ++count;
    }
    e.widest = std::max(e.widest, lineW);
    e.most = std::max(e.most, count);
    return e;
}

int TDL_GetSymbolWidth(const char* text, int font)
{
    return text ? measure(text, font).widest : 1;
}

uint32_t TDL_GetSymbolSize(const char* text, int font)
{
    if (!text)
        return 1;
    TextExtent e = measure(text, font);
    return (uint32_t)(Font_Height(font) * e.lines) << 16 | ((uint32_t)e.widest & 0xFFFF);
}

uint32_t TDL_GetSymbolSize_PRO(const char* text, int font, int* pitch)
{
    if (!text)
        return 1;
    const int p = Font_GlyphWidth(font, 'W');
    if (pitch)
        *pitch = p;
    TextExtent e = measure(text, font);
    return (uint32_t)(Font_Height(font) * e.lines) << 16 | ((uint32_t)(p * e.most) & 0xFFFF);
}
