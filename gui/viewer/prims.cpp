// The viewer's SDL primitives, its bitmap text and its scroll bars.
#include "viewer/prims.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "util/log.h"
#include "util/picture.h"

namespace {

// Splits an 0xRRGGBB value into its three bytes and lets SDL turn them into a raw pixel for this
// surface: 0x366372 goes in as 0x36, 0x63, 0x72. The result is valid only for surfaces of the same
// format, so it is mapped again for every target.
uint32_t mapColour(SDL_Surface* s, uint32_t c)
{
    return SDL_MapRGB(s->format, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// Writes n pixels of one mapped value from p on; the caller has clipped.
void storeRun(SDL_Surface* s, uint8_t* p, int n, uint32_t v, int stride)
{
    // The stride is in bytes: the pixel size gives a horizontal run, the surface's pitch a
    // vertical one. A pixel size other than 1 to 4 matches no case and writes nothing.
    switch (s->format->BytesPerPixel) {
    case 1:
        for (int i = 0; i < n; ++i, p += stride)
            *p = (uint8_t)v;
        break;
    case 2:
        for (int i = 0; i < n; ++i, p += stride)
            *(uint16_t*)p = (uint16_t)v;
        break;
    case 3:
        // There is no 24-bit integer type to store through, so the mapped value goes out byte by
        // byte, lowest byte first.
        for (int i = 0; i < n; ++i, p += stride) {
            p[0] = v & 0xFF;
            p[1] = (v >> 8) & 0xFF;
            p[2] = (v >> 16) & 0xFF;
        }
        break;
    case 4:
        for (int i = 0; i < n; ++i, p += stride)
            *(uint32_t*)p = v;
        break;
    }
}

}  // namespace

void SPDF_Update(SDL_Surface* s, int x, int y, int w, int h)
{
    // Only the display surface has anything to show; other surfaces need no update.
    if (s && s == SDL_GetVideoSurface())
        SDL_UpdateRect(s, x, y, w, h);
}

namespace {

// The address is plain arithmetic without any check. Both coordinates must be inside the surface
// already; a negative one would turn into a huge size_t.
uint8_t* pixelAt(SDL_Surface* s, int x, int y)
{
    return (uint8_t*)s->pixels + (size_t)y * s->pitch + (size_t)x * s->format->BytesPerPixel;
}

// The surface's clip rectangle (the whole surface unless narrowed), right and bottom exclusive.
struct Box {
    int x1, y1, x2, y2;
};
// Intersects SDL's clip rectangle with the surface itself. A clip of (10, 20, 100, 50) on a 640 x
// 480 surface gives 10, 20, 110, 70, so the last drawable pixel is (109, 69).
Box clipOf(const SDL_Surface* s)
{
    const SDL_Rect& c = s->clip_rect;
    return {std::max((int)c.x, 0), std::max((int)c.y, 0), std::min(c.x + (int)c.w, s->w),
            std::min(c.y + (int)c.h, s->h)};
}

// Clips the inclusive rectangle to the surface: false when nothing is left.
bool clipRect(SDL_Surface* s, int& x1, int& y1, int& x2, int& y2)
{
    const Box b = clipOf(s);
    x1 = std::max(x1, b.x1);
    y1 = std::max(y1, b.y1);
    // The box ends are exclusive while the rectangle is inclusive, hence the - 1. The caller's
    // variables are changed even when the result is false.
    x2 = std::min(x2, b.x2 - 1);
    y2 = std::min(y2, b.y2 - 1);
    return x1 <= x2 && y1 <= y2;
}

// Shared body of the three fill functions. Reversed corners are tested before the surface and the
// clipping, so they give -1 or -2 even for a null surface, while a rectangle wholly outside counts
// as success.
int fillRect(SDL_Surface* s, int x1, int y1, int x2, int y2, uint32_t colour, bool update)
{
    if (x2 < x1)
        return -1;
    if (y2 < y1)
        return -2;
    if (!s || !clipRect(s, x1, y1, x2, y2))
        return 0;
    // Must come after the clipping: SDL_Rect holds 16-bit fields, and unclipped corners could be
    // cut off by the casts.
    SDL_Rect r = {(Sint16)x1, (Sint16)y1, (Uint16)(x2 - x1 + 1), (Uint16)(y2 - y1 + 1)};
    SDL_FillRect(s, &r, mapColour(s, colour));
    if (update)
        SPDF_Update(s, r.x, r.y, r.w, r.h);
    return 0;
}

}  // namespace

int SPDF_FillRect(SDL_Surface* s, int x1, int y1, int x2, int y2, uint32_t colour)
{
    return fillRect(s, x1, y1, x2, y2, colour, true);
}

int SPDF_FillRectS(SDL_Surface* s, int x1, int y1, int x2, int y2, uint32_t colour)
{
    return fillRect(s, x1, y1, x2, y2, colour, false);
}

int SPDF_FillRect2(SDL_Surface* s, int x, int y, int w, int h, uint32_t colour)
{
    if (!s || w <= 0 || h <= 0)
        return 0;
    // Turns a size into inclusive corners: x = 10 and w = 5 fill columns 10 to 14. Sizes of 0 or
    // less have already returned, so the corners cannot be reversed.
    return fillRect(s, x, y, x + w - 1, y + h - 1, colour, true);
}

int SPDF_LineHS(SDL_Surface* s, int x, int y, int n, uint32_t colour)
{
    if (!s || n <= 0)
        return 1;
    const Box b = clipOf(s);
    if (y < b.y1 || y >= b.y2)
        return 1;
    // Clips the half-open range [x, x + n). With x = -3, n = 10 and a clip that starts at 0 it
    // becomes [0, 7), and 7 pixels are written from column 0.
    long x1 = x, x2 = (long)x + n;  // x2 exclusive
    x1 = std::max(x1, (long)b.x1);
    x2 = std::min(x2, (long)b.x2);
    if (x1 >= x2)
        return 1;
    storeRun(s, pixelAt(s, (int)x1, y), (int)(x2 - x1), mapColour(s, colour),
             s->format->BytesPerPixel);
    return 0;
}

int SPDF_LineVS(SDL_Surface* s, int x, int y, int n, uint32_t colour)
{
    if (!s || n <= 0)
        return 1;
    const Box b = clipOf(s);
    if (x < b.x1 || x >= b.x2)
        return 1;
    const int bpp = s->format->BytesPerPixel;
    if (bpp < 1 || bpp > 4)
        return -1;
    long y1 = std::max((long)y, (long)b.y1), y2 = std::min((long)y + n, (long)b.y2);
    if (y1 >= y2)
        return 1;
    // Stepping by the pitch moves one row down per pixel and stays in the same column.
    storeRun(s, pixelAt(s, x, (int)y1), (int)(y2 - y1), mapColour(s, colour), s->pitch);
    return 0;
}

uint32_t SPDF_GetPixel(SDL_Surface* s, int x, int y)
{
    return *(const uint32_t*)pixelAt(s, x, y);
}

int SPDF_SetPixel(SDL_Surface* s, int x, int y, uint32_t colour)
{
    *(uint32_t*)pixelAt(s, x, y) = mapColour(s, colour);
    return 0;
}

int SPDF_Put(int x, int y, SDL_Surface* image, SDL_Surface* dst)
{
    if (!image)
        return 1;
    if (!dst)
        return 0;
    SDL_Rect d = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(image, nullptr, dst, &d);  // d becomes the drawn part
    // A blit that was clipped away entirely leaves the size at 0, and SDL_UpdateRect takes zero
    // sizes as a request for the whole display. The test keeps that from happening.
    if (d.w && d.h)
        SPDF_Update(dst, d.x, d.y, d.w, d.h);
    return 0;
}

int SPDF_Blit(SDL_Surface* src, SDL_Surface* dst, int x, int y, int w, int h)
{
    if (!src || !dst || w <= 0 || h <= 0)
        return 0;
    // The limit matters because the fields are 16 bits wide: a width of 65536 would otherwise
    // become 0 and nothing would be copied.
    SDL_Rect from = {0, 0, (Uint16)std::min(w, 65535), (Uint16)std::min(h, 65535)};
    SDL_Rect to = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(src, &from, dst, &to);
    // The update covers what SDL really drew, which is less than w x h when the source is smaller
    // or the clip cuts the blit.
    if (to.w && to.h)
        SPDF_Update(dst, to.x, to.y, to.w, to.h);
    return 0;
}

int SPDF_UpdateRect(SDL_Surface* s, int x1, int y1, int x2, int y2)
{
    // clipRect narrows the four corners in place, so the update below uses the clipped values.
    // SDL_UpdateRect does no clipping itself and needs a rectangle inside the display.
    if (s && clipRect(s, x1, y1, x2, y2))
        SPDF_Update(s, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    return 0;
}

// ------------------------------------------------------------------ polygons

static int* gfxPrimitivesPolyInts = nullptr;
// Number of ints the crossing buffer above can hold. The buffer is kept between calls and only
// grows, and as every polygon fill shares it, two fills must not run at the same time.
static int gfxPrimitivesPolyAllocated = 0;

// Ordering for qsort. Comparing instead of subtracting avoids overflow: the 16.16 forms of 30000
// and -30000 are further apart than an int can express.
int SPDF_gfxPrimitivesCompareInt(const void* a, const void* b)
{
    const int x = *(const int*)a, y = *(const int*)b;
    return (x > y) - (x < y);
}

// Half-up rounding of a 16.16 value to whole pixels.
static int roundFixed(int v) { return (v >> 16) + ((v & 32768) >> 15); }

// For each scan line, collects where the edges cross it, sorts the crossings and fills between
// them in pairs, which gives the even-odd rule. The outline closes itself, because the first point
// is joined to the last one.
int SPDF_filledPolygonColor(SDL_Surface* s, const int16_t* vx, const int16_t* vy, int n,
                            uint32_t colour)
{
    if (n <= 2 || !vx || !vy)
        return -1;
    if (n > gfxPrimitivesPolyAllocated) {
        // The result goes to a separate pointer first, so that a failed realloc leaves the old
        // buffer and its recorded size valid. One int per point is enough, as an edge adds at most
        // one crossing to a scan line.
        int* grown = (int*)realloc(gfxPrimitivesPolyInts, sizeof(int) * (size_t)n);
        if (!grown)
            return -1;
        gfxPrimitivesPolyInts = grown;
        gfxPrimitivesPolyAllocated = n;
    }
    if (!s)
        return 0;
    int miny = vy[0], maxy = vy[0];
    for (int i = 1; i < n; ++i) {
        miny = std::min(miny, (int)vy[i]);
        maxy = std::max(maxy, (int)vy[i]);
    }
    // Scan lines outside the surface would draw nothing: they are not walked.
    const Box b = clipOf(s);
    // miny and maxy themselves stay unclipped, because the tests against maxy below mean the
    // polygon's real last line and not the last visible one.
    const int from = std::max(miny, b.y1), to = std::min(maxy, b.y2 - 1);
    int* ints = gfxPrimitivesPolyInts;
    for (int y = from; y <= to; ++y) {
        int k = 0;
        for (int i = 0; i < n; ++i) {
            const int a = i ? i - 1 : n - 1, b = i;
            int y1 = vy[a], y2 = vy[b], x1 = vx[a], x2 = vx[b];
            // Orients every edge from top to bottom, moving x along with y. Horizontal edges are
            // dropped: they have no single crossing, and the division below would be by zero.
            if (y1 > y2) {
                std::swap(y1, y2);
                std::swap(x1, x2);
            } else if (y1 == y2) {
                continue;
            }
            if ((y >= y1 && y < y2) || (y == maxy && y > y1 && y <= y2)) {
                const int64_t t = ((int64_t)(y - y1) << 16) / (y2 - y1);
                ints[k++] = (int)(t * (x2 - x1) + (int64_t)x1 * 65536);
            }
        }
        // Edges are visited in point order, not from left to right. Without the sort the pairs
        // below would not enclose the inside.
        qsort(ints, (size_t)k, sizeof(int), SPDF_gfxPrimitivesCompareInt);
        for (int i = 0; i + 1 < k; i += 2) {
            // Two equal crossings are an edge walked there and back (the joint between the
            // subpaths of a compound polygon): nothing lies between them. Only the last scan
            // line keeps its single pixel, where the two sides of a corner meet.
            if (ints[i] == ints[i + 1] && y != maxy)
                continue;
            // Moving each end inwards by 1/65536 before rounding decides the ties: crossings at
            // 2.5 and 7.5 fill pixels 3 to 7, while whole values such as 2.0 and 8.0 keep both end
            // pixels. A span narrower than that can come out with xb below xa and is skipped.
            const int xa = roundFixed(ints[i] + 1), xb = roundFixed(ints[i + 1] - 1);
            // Both ends belong to the span, as they do to the outline drawn around it.
            if (xb >= xa)
                SPDF_LineHS(s, xa, y, xb - xa + 1, colour);
        }
    }
    return 0;
}

// Bresenham's algorithm for all directions: dy is held negative, and err combines both axes. The
// line is walked in full and each pixel is tested against the clip, so a partly visible line keeps
// exactly the pixels it would have unclipped.
void Draw_Line(SDL_Surface* s, int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (!s)
        return;
    const uint32_t v = mapColour(s, colour);
    const int bpp = s->format->BytesPerPixel;
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    // A line wholly to one side of the surface draws nothing.
    const Box b = clipOf(s);
    if (std::max(x1, x2) < b.x1 || std::min(x1, x2) >= b.x2 || std::max(y1, y2) < b.y1 ||
        std::min(y1, y2) >= b.y2)
        return;
    int err = dx + dy;
    for (;;) {
        if (x1 >= b.x1 && y1 >= b.y1 && x1 < b.x2 && y1 < b.y2)
            storeRun(s, pixelAt(s, x1, y1), 1, v, bpp);
        // Tested after the pixel is written, so the end point is included and a line of length
        // zero draws one pixel.
        if (x1 == x2 && y1 == y2)
            break;
        // Taken once per step, so both tests see the error as it was before either axis moved.
        // From (0, 0) to (4, 2) the pixels are (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

// ------------------------------------------------------------------ bitmap text

static uint8_t FontImg[SPDF_FONT_IMG_SIZE];
// In each table of 128, entry 0 holds the font's height. Entry c, from 1 on, is where glyph c
// starts in FontImg, and entry c + 1 is where it ends.
static uint32_t FontOfs[SPDF_FONT_COUNT * 128];
// Scratch surface, created by the first SPDF_Symbol call that needs it and then reused for every
// glyph.
SDL_Surface* SPDF_GlyphSurface = nullptr;
SDL_Surface* SPDF_Screen = nullptr;

// At most size bytes of the plain file (util/picture.h) into buf: the count, or -1 when it cannot be read.
static long readInto(const char* path, void* buf, size_t size)
{
    std::string bytes;
    const int err = Picture_ReadFile(path, &bytes, size);
    // EFBIG is not a failure here: whatever bytes were delivered are used, cut to size below.
    if (err && err != EFBIG)
        return -1;
    const size_t n = std::min(bytes.size(), size);
    memcpy(buf, bytes.data(), n);
    return (long)n;
}

int SPDF_LoadFont(const char* imgPath, const char* ofsPath)
{
    SPDF_ClearFont();
    if (readInto(imgPath, FontImg, sizeof FontImg) < 0)
        return -1;
    uint8_t raw[SPDF_FONT_OFS_SIZE] = {};
    // If this fails, the glyph bytes are already loaded but the offsets are still zero from the
    // clearing. Every height then reads as 0, so no text is drawn.
    if (readInto(ofsPath, raw, sizeof raw) < 0)
        return -1;
    // The offsets are stored lowest byte first and are put together by shifts, independent of the
    // machine's byte order: 10 27 00 00 in hex gives 10000.
    for (int k = 0; k < SPDF_FONT_COUNT * 128; ++k)
        FontOfs[k] = (uint32_t)raw[k * 4] | (uint32_t)raw[k * 4 + 1] << 8 |
                     (uint32_t)raw[k * 4 + 2] << 16 | (uint32_t)raw[k * 4 + 3] << 24;
    return 0;
}

void SPDF_ClearFont()
{
    memset(FontImg, 0, sizeof FontImg);
    memset(FontOfs, 0, sizeof FontOfs);
}

int SPDF_FontHeight(int font)
{
    if (font < 0 || font >= SPDF_FONT_COUNT)
        return 0;
    const uint32_t h = FontOfs[font * 128];
    // Glyphs are drawn through a surface 64 pixels high, so a larger height counts as no font at
    // all. Callers take 0 as "draw nothing", which also keeps glyphOf from dividing by zero.
    return h <= 64 ? (int)h : 0;
}

// Start and width of the glyph of c; false when the font has none that fits the glyph
// surface and the glyph bytes (codes 1 to 126: the table's last offset ends glyph 126).
static bool glyphOf(int font, unsigned char c, uint32_t& start, int& width)
{
    const int h = SPDF_FontHeight(font);
    if (h == 0 || c == 0 || c >= 127)
        return false;
    const uint32_t* t = &FontOfs[font * 128];
    if (t[c + 1] < t[c])
        return false;
    // The table has no widths; they follow from the glyph's byte count, one byte per pixel.
    // Offsets 1200 and 1320 at height 12 give 120 bytes and a width of 10. The range check uses 64
    // bits so that a huge offset cannot wrap round and pass.
    const uint64_t w = (t[c + 1] - t[c]) / (uint32_t)h;
    if (w > 64 || (uint64_t)t[c] + w * (uint64_t)h > SPDF_FONT_IMG_SIZE)
        return false;
    start = t[c];
    width = (int)w;
    return true;
}

int SPDF_Symbol(SDL_Surface* s, int x, int y, const char* text, int font, uint32_t colour)
{
    if (!text)
        return -1;
    const int h = SPDF_FontHeight(font);
    if (!s || h == 0)
        return 0;
    // The surface has 8 bits of alpha and is created with SDL_SRCALPHA, so the blit below blends
    // each pixel by its own alpha value.
    if (!SPDF_GlyphSurface)
        SPDF_GlyphSurface = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, 64, 64, 32,
                                                 0xff0000, 0xff00, 0xff, 0xff000000);
    SDL_Surface* g = SPDF_GlyphSurface;
    if (!g)
        return 0;
    const uint32_t rgb = colour & 0xFFFFFF;
    int px = x, py = y, lineW = 0, widest = 0, lines = 1;
    for (const unsigned char* p = (const unsigned char*)text; *p; ++p) {
        if (*p == '\n') {
            widest = std::max(widest, lineW);
            lineW = 0;
            px = x;
            py += h;
            ++lines;
            continue;
        }
        uint32_t start;
        int w;
        if (!glyphOf(font, *p, start, w))
            continue;
        // Ends the whole text, not just this line: text after a later line feed is not drawn
        // either. The test uses the surface's size, not its clip rectangle.
        if (px < 0 || px + w > s->w || py < 0 || py + h > s->h)
            break;
        SDL_LockSurface(g);
        for (int j = 0; j < h; ++j) {
            uint32_t* row = (uint32_t*)((uint8_t*)g->pixels + j * g->pitch);
            // The font byte becomes the pixel's alpha and the text colour fills the rest, so the
            // glyph's shape comes from blending. Only the w x h corner is rewritten; remains of a
            // wider glyph stay outside the copied rectangle.
            for (int i = 0; i < w; ++i)
                row[i] = rgb | (uint32_t)FontImg[start + (size_t)j * w + i] << 24;
        }
        SDL_UnlockSurface(g);
        SDL_Rect from = {0, 0, (Uint16)w, (Uint16)h}, to = {(Sint16)px, (Sint16)py, 0, 0};
        SDL_BlitSurface(g, &from, s, &to);
        px += w;
        lineW += w;
    }
    widest = std::max(widest, lineW);
    // One update for the whole text. Two lines of widths 20 and 10 at (5, 5) with height 12 update
    // columns 5 to 24 and rows 5 to 28. Rows of text that were not drawn because of the early stop
    // do no harm, as the rectangle is clipped.
    if (widest > 0)
        SPDF_UpdateRect(s, x, y, x + widest - 1, y + lines * h - 1);
    return 0;
}

// Reads the file into memory, checks it, decodes it and converts it to the screen's format. The
// caller owns the returned surface.
SDL_Surface* load_bmpfile(const char* name)
{
    if (!name)
        return nullptr;
    const std::string path = std::string("graphics/spdf/") + name + ".png";
    // A PNG file read as one (util/picture.h), never by the image library's guess.
    std::string bytes;
    const int err = Picture_ReadFile(path.c_str(), &bytes, PICTURE_FILE_MAX);
    // A file that does not exist gives null without a log entry; the other refusals below are
    // logged with their reason.
    if (err == ENOENT)
        return nullptr;
    const char* why = err ? "unreadable or not a plain file" : Picture_Refusal(bytes, PICTURE_PNG);
    SDL_Surface* raw = nullptr;
    if (!why) {
        // The stream reads straight from the string's memory, so bytes must stay alive and
        // unchanged until the decoding is done.
        if (SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), (int)bytes.size())) {
            raw = IMG_LoadPNG_RW(rw);
            SDL_FreeRW(rw);
        }
        if (!raw)
            why = "the picture does not decode";
    }
    if (why) {
        Log_Output(3, 12, "Picture refused: %s (PNG wanted): %s", path.c_str(), why);
        return nullptr;
    }
    // The format of the surface the viewer draws on (the display on the board); without one
    // the image stays as loaded.
    if (!SPDF_Screen)
        return raw;
    // The conversion makes a new surface, so the loaded one is freed only once that has worked. On
    // failure the unconverted image is still returned.
    SDL_Surface* shown = SDL_ConvertSurface(raw, SPDF_Screen->format, SDL_SWSURFACE);
    if (!shown)
        return raw;
    SDL_FreeSurface(raw);
    return shown;
}

// ------------------------------------------------------------------ scroll bars

ViewerScrollBar VSB[SPDF_SB_MAX], HSB[SPDF_SB_MAX];
SDL_Surface *SPDF_SB_up_on = nullptr, *SPDF_SB_up_off = nullptr, *SPDF_SB_dw_on = nullptr,
            *SPDF_SB_dw_off = nullptr;
SDL_Surface *SPDF_SB_lt_on = nullptr, *SPDF_SB_lt_off = nullptr, *SPDF_SB_rt_on = nullptr,
            *SPDF_SB_rt_off = nullptr;

namespace {

bool badIndex(int index) { return index < 0 || index >= SPDF_SB_MAX; }

// Resets the whole record first, so reusing an index leaves no old position, press or drag behind.
// All three parts are marked, and the next redraw paints the complete bar.
void makeBar(ViewerScrollBar& b, int x, int y, int length, SBRect a1, SBRect a2, SBRect t)
{
    b = ViewerScrollBar();
    b.active = 1;
    b.x = x;
    b.y = y;
    b.length = length;
    b.arrow1 = a1;
    b.arrow2 = a2;
    b.track = t;
    b.arrow1_redraw = b.arrow2_redraw = b.track_redraw = 1;
}

// The thumb's start and end on a 0..256 scale of the total.
void thumbScale(const ViewerScrollBar& b, int& f, int& g)
{
    // With total 400, position 100 and size 200 the thumb runs from 64 to 192. The clamps keep it
    // on the track when the position is out of range. Without a total it covers everything.
    if (b.total >= 1) {
        f = std::clamp((int)((long long)b.position * 256 / b.total), 0, 256);
        g = std::clamp((int)((long long)(b.position + b.size) * 256 / b.total), 0, 256);
    } else {
        f = 0;
        g = 256;
    }
}

void drawVTrack(SDL_Surface* s, ViewerScrollBar& b)
{
    const SBRect& t = b.track;
    SPDF_FillRectS(s, t.x1, t.y1, t.x2, t.y2, 0x003241);
    int f, g;
    thumbScale(b, f, g);
    // A range of 0 to 256 means that all of the content is visible, and then the track stays empty
    // without a thumb.
    if (f != 0 || g != 256) {
        const int ty1 = t.y1 + ((t.y2 - t.y1) * f >> 8), ty2 = t.y1 + ((t.y2 - t.y1) * g >> 8);
        // The start works out to ty1 + 1, which leaves row ty1 for the light edge, and the fill
        // stops one row above the dark edge at ty2. On a track from 40 to 360 with f = 64 and g =
        // 192, the edges are at 120 and 280 and the fill covers 121 to 279.
        SPDF_FillRectS(s, t.x1, t.y1 - ((f * (t.y1 - t.y2) - 1) >> 8), t.x2 - 1, ty2 - 1,
                       0x366372);
        SPDF_LineHS(s, t.x1, ty1, t.x2 - t.x1, 0x648ca0);
        SPDF_LineHS(s, t.x1, ty2, t.x2 - t.x1, 0x001428);
    }
    // The fills and lines above do not update the display. This single update shows the finished
    // track at once, without the empty background in between.
    SPDF_UpdateRect(s, t.x1, t.y1, t.x2, t.y2);
    b.track_redraw = 0;
}

void drawHTrack(SDL_Surface* s, ViewerScrollBar& b)
{
    const SBRect& t = b.track;
    // A horizontal bar's track rectangle also spans its two arrows, so 40 pixels at each end are
    // left out of the background and of the update.
    SPDF_FillRectS(s, t.x1 + 40, t.y1, t.x2 - 40, t.y2, 0x003241);
    int f, g;
    thumbScale(b, f, g);
    if (f != 0 || g != 256) {
        const int tx1 = t.x1 + ((t.x2 - t.x1) * f >> 8), tx2 = t.x1 + ((t.x2 - t.x1) * g >> 8);
        SPDF_FillRectS(s, t.x1 - ((f * (t.x1 - t.x2) - 1) >> 8), t.y1, tx2 - 41, t.y2 - 1,
                       0x366372);
        SPDF_LineVS(s, tx1, t.y1, t.y2 - t.y1, 0x648ca0);
        SPDF_LineVS(s, tx2 - 40, t.y1, t.y2 - t.y1, 0x001428);
    }
    SPDF_UpdateRect(s, t.x1 + 40, t.y1, t.x2 - 40, t.y2);
    b.track_redraw = 0;
}

// Paints the image for the current state and clears the mark. Code that changes the pressed state
// must set the redraw flag too, or the old image stays.
void drawArrow(SDL_Surface* s, const SBRect& r, int pressed, int& redraw, SDL_Surface* on,
               SDL_Surface* off)
{
    if (!redraw)
        return;
    SPDF_Put(r.x1, r.y1, pressed ? on : off, s);
    redraw = 0;
}

}  // namespace

// The height includes both arrows. With y = 100 and height = 300 the arrows take rows 100 to 139
// and 360 to 399, and the track rows 140 to 359.
int CreateVScrollBar(int index, int x, int y, int height)
{
    if (badIndex(index))
        return -1;
    makeBar(VSB[index], x, y, height, {x, y, x + 40, y + 39},
            {x, y + height - 40, x + 45, y + height - 1}, {x, y + 40, x + 45, y + height - 41});
    return 0;
}

// Unlike the vertical bar's height, the width does not include the second arrow, which starts at x
// + width. With x = 10 and width = 300 it covers columns 310 to 350, and the track rectangle runs
// from 10 to 350.
int CreateHScrollBar(int index, int x, int y, int width)
{
    if (badIndex(index))
        return -1;
    makeBar(HSB[index], x, y, width, {x, y, x + 40, y + 39}, {x + width, y, x + width + 40, y + 39},
            {x, y, x + width + 40, y + 45});
    return 0;
}

// Stores the values as given and marks the track; nothing is drawn until the bar's next redraw
// message. Out-of-range values are dealt with only when the thumb is computed.
static int setPosition(ViewerScrollBar* bars, int index, int position, int size, int total)
{
    if (badIndex(index))
        return -1;
    bars[index].position = position;
    bars[index].size = size;
    bars[index].total = total;
    bars[index].track_redraw = 1;
    return 0;
}

int VSB_SetPosition(int index, int position, int size, int total)
{
    return setPosition(VSB, index, position, size, total);
}

int HSB_SetPosition(int index, int position, int size, int total)
{
    return setPosition(HSB, index, position, size, total);
}

// Only stops the bar from being redrawn. What is on the screen stays there, and the record keeps
// its values until the index is created again.
int CloseVScrollBar(int index)
{
    if (badIndex(index))
        return -1;
    VSB[index].active = 0;
    return 0;
}

int CloseHScrollBar(int index)
{
    if (badIndex(index))
        return -1;
    HSB[index].active = 0;
    return 0;
}

void CloseVScrollBarAll()
{
    for (auto& b : VSB)
        b.active = 0;
}

void CloseHScrollBarAll()
{
    for (auto& b : HSB)
        b.active = 0;
}

// Every active bar of the set redraws its marked track and arrows.
static int barsProc(ViewerScrollBar* bars, SDL_Surface* s, int type, void (*drawTrack)(SDL_Surface*, ViewerScrollBar&),
                    SDL_Surface* on1, SDL_Surface* off1, SDL_Surface* on2, SDL_Surface* off2)
{
    if (type != 1 || !s)
        return 0;
    for (int i = 0; i < SPDF_SB_MAX; ++i) {
        ViewerScrollBar& b = bars[i];
        if (!b.active)
            continue;
        // The track goes first, so that arrows marked in the same pass are painted on top of it.
        // Each drawing function clears its own mark, so a second call without changes draws
        // nothing.
        if (b.track_redraw)
            drawTrack(s, b);
        drawArrow(s, b.arrow1, b.arrow1_pressed, b.arrow1_redraw, on1, off1);
        drawArrow(s, b.arrow2, b.arrow2_pressed, b.arrow2_redraw, on2, off2);
    }
    return 0;
}

int VScrollBarProc(SDL_Surface* s, int type)
{
    return barsProc(VSB, s, type, drawVTrack, SPDF_SB_up_on, SPDF_SB_up_off, SPDF_SB_dw_on, SPDF_SB_dw_off);
}

int HScrollBarProc(SDL_Surface* s, int type)
{
    return barsProc(HSB, s, type, drawHTrack, SPDF_SB_lt_on, SPDF_SB_lt_off, SPDF_SB_rt_on, SPDF_SB_rt_off);
}
