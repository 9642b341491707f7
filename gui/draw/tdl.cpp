// TDL drawing library: lines, rectangles, parallelograms, translucent fills, images, the
// display update and the one saved screen rectangle. Text lives in font.cpp.
#include "draw/tdl.h"

#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/message.h"
#include "draw/blend.h"
#include "draw/font.h"
#include "draw/tdl_private.h"
#include "util/log.h"

SDL_Surface* Screen = nullptr;

namespace tdl {
int ScreenX = 0;
int ScreenY = 0;
SDL_Surface* FontDrwBuf = nullptr;
}  // namespace tdl

using tdl::ScreenX;
using tdl::ScreenY;

static SDL_Surface* ScreenBuf = nullptr;
static SDL_Surface* AlphaBuf = nullptr;
static SDL_Rect PushedScreenXY = {0, 0, 0, 0};
static void (*g_updateHook)(int, int, int, int) = nullptr;
static uint32_t g_updates = 0;

// ------------------------------------------------------------------ helpers

void TDL_SetUpdateHook(void (*hook)(int, int, int, int)) { g_updateHook = hook; }

uint32_t TDL_UpdateCount() { return g_updates; }

// Only the display surface can be updated (SDL's update assumes a video mode is set); an
// off-screen surface handed to TDL_Init (tests, renders) is simply drawn into.
static bool isDisplay() { return Screen && Screen == SDL_GetVideoSurface(); }

// SDL ignores a rectangle that reaches past the right or bottom edge and takes a width or
// height of 0 as the whole screen, so every update is clipped here and empty ones dropped.
void tdl::update(int x, int y, int w, int h)
{
    if (!Screen)
        return;
    long x1 = std::max(x, 0), y1 = std::max(y, 0);
    long x2 = std::min((long)x + w, (long)ScreenX), y2 = std::min((long)y + h, (long)ScreenY);
    if (x2 <= x1 || y2 <= y1)
        return;
    g_updates++;
    if (g_updateHook)
        g_updateHook((int)x1, (int)y1, (int)(x2 - x1), (int)(y2 - y1));
    if (isDisplay())
        SDL_UpdateRect(Screen, (Sint32)x1, (Sint32)y1, (Uint32)(x2 - x1), (Uint32)(y2 - y1));
}

static Uint32 mapColour(unsigned colour)
{
    return SDL_MapRGB(Screen->format, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}

static bool onScreen(int x, int y) { return x >= 0 && x < ScreenX && y >= 0 && y < ScreenY; }

static bool depthSupported(const SDL_Surface* s)
{
    int b = s->format->BytesPerPixel;
    return b >= 1 && b <= 4;
}

static Uint8* pixelAt(SDL_Surface* s, int x, int y)
{
    return (Uint8*)s->pixels + (long)y * s->pitch + (long)x * s->format->BytesPerPixel;
}

static void storePixel(Uint8* p, int bpp, Uint32 c)
{
    switch (bpp) {
    case 1: *p = (Uint8)c; break;
    case 2: *(Uint16*)p = (Uint16)c; break;
    case 3:
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
        p[0] = (Uint8)(c >> 16); p[1] = (Uint8)(c >> 8); p[2] = (Uint8)c;
#else
        p[0] = (Uint8)c; p[1] = (Uint8)(c >> 8); p[2] = (Uint8)(c >> 16);
#endif
        break;
    default: *(Uint32*)p = c; break;
    }
}

static Uint32 loadPixel(const Uint8* p, int bpp)
{
    switch (bpp) {
    case 1: return *p;
    case 2: return *(const Uint16*)p;
    case 3:
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
        return (Uint32)p[0] << 16 | (Uint32)p[1] << 8 | p[2];
#else
        return (Uint32)p[0] | (Uint32)p[1] << 8 | (Uint32)p[2] << 16;
#endif
    default: return *(const Uint32*)p;
    }
}

// Holds a surface locked for direct access, where SDL asks for that, while it lives.
struct SurfaceLock {
    SDL_Surface* s;
    bool locked = false;
    explicit SurfaceLock(SDL_Surface* surface) : s(surface)
    {
        if (SDL_MUSTLOCK(s))
            locked = SDL_LockSurface(s) == 0;
    }
    ~SurfaceLock()
    {
        if (locked)
            SDL_UnlockSurface(s);
    }
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;
};

// Direct writes into the screen memory; every one is kept inside the screen.
struct PixelWriter {
    SDL_Surface* s;
    Uint32 c;
    int bpp;
    SurfaceLock lock;
    PixelWriter(SDL_Surface* surface, unsigned colour)
        : s(surface), c(mapColour(colour)), bpp(surface->format->BytesPerPixel), lock(surface)
    {
    }
    void set(int x, int y)
    {
        if (onScreen(x, y))
            storePixel(pixelAt(s, x, y), bpp, c);
    }
    void runH(int x, int y, int n)
    {
        for (int k = 0; k < n; ++k)
            set(x + k, y);
    }
    void runV(int x, int y, int n)
    {
        for (int k = 0; k < n; ++k)
            set(x, y + k);
    }
};

// Walks a slanted line row by row with the library's own rounding: first(x, y) for the
// pixel where each row starts, further(x, y) for the pixels a flat line adds on that row.
// The ratio and each quotient are rounded to the extended format before truncation, so a
// quotient can fall one short of the exact integer (a one-row line of 15 columns gets 14).
template <class First, class Further>
static void walkLine(int x1, int y1, int x2, int y2, First first, Further further)
{
    int sx = x1, sy = y1, ox = x2;
    if (y2 < y1) {
        sx = x2; sy = y2; ox = x1;
    }
    const long rows = std::labs((long)y2 - y1) + 1;
    const long cols = std::labs((long)x2 - x1) + 1;
    const int step = ox < sx ? -1 : 1;
    const long double ratio = (long double)rows / (long double)cols;
    int px = sx, py = sy;
    long i = 0, j = 0, k = 0;
    for (long r = 0; r < rows; ++r) {
        first(px, py);
        const long double q = (long double)(j + 1) / ratio;
        const long t = (long)q;
        ++i;
        ++j;
        if (rows > cols) {
            if (t - k > 0) {
                px += step;
                ++k;
            }
        } else {
            while (i < t) {
                px += step;
                further(px, py);
                ++i;
                if (i > cols)
                    break;
            }
            px += step;
        }
        ++py;
    }
}

// ------------------------------------------------------------------ init and quit

SDL_Surface* TDL_ConvertToScreen(SDL_Surface* s)
{
    if (!s || !Screen)
        return nullptr;
    return SDL_ConvertSurface(s, Screen->format, SDL_SWSURFACE | (s->flags & SDL_SRCCOLORKEY));
}

static SDL_Surface* screenSized(Uint32 amask)
{
    SDL_Surface* tmp = SDL_CreateRGBSurface(SDL_SWSURFACE, ScreenX, ScreenY, 32, 0x00FF0000,
                                            0x0000FF00, 0x000000FF, amask);
    if (!tmp)
        return nullptr;
    SDL_Surface* s = SDL_ConvertSurface(tmp, Screen->format, SDL_SWSURFACE);
    SDL_FreeSurface(tmp);
    return s;
}

void TDL_Quit()
{
    SDL_FreeSurface(tdl::FontDrwBuf);
    SDL_FreeSurface(AlphaBuf);
    SDL_FreeSurface(ScreenBuf);
    tdl::FontDrwBuf = AlphaBuf = ScreenBuf = nullptr;
}

int TDL_Init(SDL_Surface* screen)
{
    if (!screen)
        return -1;
    TDL_Quit();  // a second start (tests) must not leak the first buffers
    Screen = screen;
    ScreenX = screen->w;
    ScreenY = screen->h;
    PushedScreenXY = SDL_Rect{0, 0, 0, 0};
    printf("Screen Format = %d [bpp]\n", screen->format->BitsPerPixel);
    fflush(stdout);
    ScreenBuf = screenSized(0);
    AlphaBuf = screenSized(0xFF000000);
    tdl::FontDrwBuf = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, FONT_MAX_GLYPH,
                                           FONT_MAX_GLYPH, 32, 0x00FF0000, 0x0000FF00,
                                           0x000000FF, 0xFF000000);
    if (tdl::FontDrwBuf)
        SDL_SetAlpha(tdl::FontDrwBuf, SDL_SRCALPHA, SDL_ALPHA_OPAQUE);
    if (!ScreenBuf || !AlphaBuf || !tdl::FontDrwBuf)
        return -1;
    return TDL_LoadFont("font.dat", "font_ofs.dat");
}

// ------------------------------------------------------------------ display update

int TDL_UpdateScreen()
{
    if (!Screen)
        return 0;
    g_updates++;
    if (g_updateHook)
        g_updateHook(0, 0, ScreenX, ScreenY);
    if (isDisplay())
        SDL_UpdateRect(Screen, 0, 0, 0, 0);
    return 0;
}

int TDL_UpdateRect(int x1, int y1, int x2, int y2)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, ScreenX - 1);
    y2 = std::min(y2, ScreenY - 1);
    if (x2 >= x1 && y2 >= y1)
        tdl::update(x1, y1, (Uint16)(x2 - x1 + 1), (Uint16)(y2 - y1 + 1));
    return 0;
}

// ------------------------------------------------------------------ lines

// A horizontal or vertical run from (x, y), cut at the screen edge it runs towards.
static int straightLine(int x, int y, int length, unsigned colour, bool vertical, bool update)
{
    if (!Screen || !onScreen(x, y))
        return 1;
    const long room = vertical ? (long)ScreenY - y : (long)ScreenX - x;
    length = (int)std::min((long)length, room);
    PixelWriter w(Screen, colour);
    if (vertical) {
        w.runV(x, y, length);
        if (update)
            tdl::update(x, y, 1, length);
    } else {
        w.runH(x, y, length);
        if (update)
            tdl::update(x, y, length, 1);
    }
    return 0;
}

int TDL_LineHS(int x, int y, int length, unsigned colour)
{
    return straightLine(x, y, length, colour, false, false);
}

int TDL_LineH(int x, int y, int length, unsigned colour)
{
    return straightLine(x, y, length, colour, false, true);
}

int TDL_LineVS(int x, int y, int length, unsigned colour)
{
    return straightLine(x, y, length, colour, true, false);
}

int TDL_LineV(int x, int y, int length, unsigned colour)
{
    return straightLine(x, y, length, colour, true, true);
}

// 1 unless both end points lie on the screen, -1 for a depth the direct writes lack, else 0.
static int checkEnds(int x1, int y1, int x2, int y2)
{
    if (!Screen || !onScreen(x1, y1) || !onScreen(x2, y2))
        return 1;
    return depthSupported(Screen) ? 0 : -1;
}

static void updateBox(int x1, int y1, int x2, int y2, int extraW, int extraH)
{
    tdl::update(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + extraW,
                std::abs(y2 - y1) + extraH);
}

int TDL_LineS(int x1, int y1, int x2, int y2, unsigned colour)
{
    int r = checkEnds(x1, y1, x2, y2);
    if (r != 0)
        return r;
    PixelWriter w(Screen, colour);
    auto set = [&w](int x, int y) { w.set(x, y); };
    walkLine(x1, y1, x2, y2, set, set);
    return 0;
}

int TDL_Line(int x1, int y1, int x2, int y2, unsigned colour)
{
    int r = TDL_LineS(x1, y1, x2, y2, colour);
    if (r == 0)
        updateBox(x1, y1, x2, y2, 1, 1);
    return r;
}

// ------------------------------------------------------------------ rectangles

template <bool Update>
static int rectOutline(int x1, int y1, int x2, int y2, unsigned colour)
{
    auto h = Update ? TDL_LineH : TDL_LineHS;
    auto v = Update ? TDL_LineV : TDL_LineVS;
    h(x1, y1, x2 - x1 + 1, colour);
    h(x1, y2, x2 - x1 + 1, colour);
    v(x1, y1 + 1, y2 - y1 - 1, colour);
    v(x2, y1 + 1, y2 - y1 - 1, colour);
    return 0;
}

int TDL_Rect(int x1, int y1, int x2, int y2, unsigned colour)
{
    return rectOutline<true>(x1, y1, x2, y2, colour);
}

int TDL_RectS(int x1, int y1, int x2, int y2, unsigned colour)
{
    return rectOutline<false>(x1, y1, x2, y2, colour);
}

// Clips (x1, y1)-(x2, y2) to the screen; false when nothing of it is left.
static bool clipToScreen(int& x1, int& y1, int& x2, int& y2)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, ScreenX - 1);
    y2 = std::min(y2, ScreenY - 1);
    return x1 <= x2 && y1 <= y2;
}

static int fillRect(int x1, int y1, int x2, int y2, unsigned colour, bool update)
{
    if (x2 < x1)
        return -1;
    if (y2 < y1)
        return -2;
    if (!Screen || !clipToScreen(x1, y1, x2, y2))
        return 0;
    SDL_Rect r = {(Sint16)x1, (Sint16)y1, (Uint16)(x2 - x1 + 1), (Uint16)(y2 - y1 + 1)};
    SDL_FillRect(Screen, &r, mapColour(colour));
    if (update)
        tdl::update(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    return 0;
}

int TDL_FillRectS(int x1, int y1, int x2, int y2, unsigned colour)
{
    return fillRect(x1, y1, x2, y2, colour, false);
}

int TDL_FillRect(int x1, int y1, int x2, int y2, unsigned colour)
{
    return fillRect(x1, y1, x2, y2, colour, true);
}

// Gives the scratch surface its constant opacity. Full opacity blits without blending, so
// that it equals a plain fill (SDL's blend would leave 255 over 0 one step short).
static void setAlpha(SDL_Surface* s, int alpha)
{
    Uint8 a = (Uint8)(alpha & 0xFF);
    if (a == SDL_ALPHA_OPAQUE)
        SDL_SetAlpha(s, 0, a);
    else
        SDL_SetAlpha(s, SDL_SRCALPHA, a);
}

// Translucent fills and images on a 5-6-5 or 8-8-8 screen blend its rows in place
// (draw/blend.h): the pixels of SDL's blit through AlphaBuf at a fraction of its cost. Other
// screen formats keep that blit. Full opacity is a plain fill or copy.

// Blends h rows of the screen from (x, y) down; row(p, j) blends row j, which starts at p.
template <class Row>
static void blendScreen(int x, int y, int h, Row row)
{
    SurfaceLock lock(Screen);
    for (int j = 0; j < h; ++j)
        row(pixelAt(Screen, x, y + j), j);
}

static int fillRectA(int x1, int y1, int x2, int y2, unsigned colour, int alpha, bool update)
{
    // An inverted rectangle is empty (as a 16-bit size it would wrap to the whole buffer).
    if (!Screen || !AlphaBuf || !clipToScreen(x1, y1, x2, y2))
        return 0;
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    const int a = alpha & 0xFF;
    const int bytes = tdl::blendBytes(Screen->format);
    SDL_Rect area = {(Sint16)x1, (Sint16)y1, (Uint16)w, (Uint16)h};
    if (bytes == 0) {
        SDL_Rect src = {0, 0, area.w, area.h};
        SDL_FillRect(AlphaBuf, &src, SDL_MapRGB(AlphaBuf->format, (colour >> 16) & 0xFF,
                                                (colour >> 8) & 0xFF, colour & 0xFF));
        setAlpha(AlphaBuf, a);
        if (SDL_BlitSurface(AlphaBuf, &src, Screen, &area) != 0)
            return 0;  // a palette screen has no translucent blit
    } else if (a == SDL_ALPHA_OPAQUE) {
        SDL_FillRect(Screen, &area, mapColour(colour));
    } else {
        const Uint32 c = mapColour(colour);
        blendScreen(x1, y1, h, [&](Uint8* d, int) { tdl::blendRowConst(bytes, d, w, c, a); });
    }
    if (update)
        tdl::update(area.x, area.y, area.w, area.h);
    return 0;
}

int TDL_FillRectAS(int x1, int y1, int x2, int y2, unsigned colour, int alpha)
{
    return fillRectA(x1, y1, x2, y2, colour, alpha, false);
}

int TDL_FillRectA(int x1, int y1, int x2, int y2, unsigned colour, int alpha)
{
    return fillRectA(x1, y1, x2, y2, colour, alpha, true);
}

// ------------------------------------------------------------------ parallelograms

template <bool Update>
static int paraOutline(int x1, int y1, int x2, int y2, int width, unsigned colour)
{
    auto h = Update ? TDL_LineH : TDL_LineHS;
    auto l = Update ? TDL_Line : TDL_LineS;
    h(x1, y1, width - 1, colour);
    h(x2, y2, width - 1, colour);
    l(x1, y1, x2, y2, colour);
    l(x1 + width - 1, y1, x2 + width - 1, y2, colour);
    return 0;
}

template <bool Update>
static int paraVOutline(int x1, int y1, int x2, int y2, int height, unsigned colour)
{
    auto v = Update ? TDL_LineV : TDL_LineVS;
    auto l = Update ? TDL_Line : TDL_LineS;
    v(x1, y1, height - 1, colour);
    v(x2, y2, height - 1, colour);
    l(x1, y1, x2, y2, colour);
    l(x1, y1 + height - 1, x2, y2 + height - 1, colour);
    return 0;
}

int TDL_Para(int x1, int y1, int x2, int y2, int width, unsigned colour)
{
    return paraOutline<true>(x1, y1, x2, y2, width, colour);
}

int TDL_ParaS(int x1, int y1, int x2, int y2, int width, unsigned colour)
{
    return paraOutline<false>(x1, y1, x2, y2, width, colour);
}

int TDL_ParaV(int x1, int y1, int x2, int y2, int height, unsigned colour)
{
    return paraVOutline<true>(x1, y1, x2, y2, height, colour);
}

int TDL_ParaVS(int x1, int y1, int x2, int y2, int height, unsigned colour)
{
    return paraVOutline<false>(x1, y1, x2, y2, height, colour);
}

int TDL_FillParaS(int x1, int y1, int x2, int y2, int width, unsigned colour)
{
    int r = checkEnds(x1, y1, x2, y2);
    if (r != 0)
        return r;
    PixelWriter w(Screen, colour);
    const int run = std::max(width, 1);
    walkLine(
        x1, y1, x2, y2, [&](int x, int y) { w.runH(x, y, run); },
        [&](int x, int y) { w.set(x, y); });
    return 0;
}

int TDL_FillPara(int x1, int y1, int x2, int y2, int width, unsigned colour)
{
    int r = TDL_FillParaS(x1, y1, x2, y2, width, colour);
    if (r == 0)
        updateBox(x1, y1, x2, y2, width, 1);
    return r;
}

int TDL_FillParaVS(int x1, int y1, int x2, int y2, int height, unsigned colour)
{
    int r = checkEnds(x1, y1, x2, y2);
    if (r != 0)
        return r;
    PixelWriter w(Screen, colour);
    const int run = std::max(height, 1);
    // The edge visits each column in one stretch; its run hangs from the lowest pixel there.
    bool have = false;
    int lastX = 0, lastY = 0;
    auto visit = [&](int x, int y) {
        if (have && x != lastX)
            w.runV(lastX, lastY, run);
        w.set(x, y);
        have = true;
        lastX = x;
        lastY = y;
    };
    walkLine(x1, y1, x2, y2, visit, visit);
    if (have)
        w.runV(lastX, lastY, run);
    return 0;
}

int TDL_FillParaV(int x1, int y1, int x2, int y2, int height, unsigned colour)
{
    int r = TDL_FillParaVS(x1, y1, x2, y2, height, colour);
    if (r == 0)
        updateBox(x1, y1, x2, y2, 1, height);
    return r;
}

// ------------------------------------------------------------------ images

// SDL rectangles hold 16-bit positions: an image wholly off the screen is dropped before it
// could wrap around onto it.
static bool blitPosition(int x, int y, const SDL_Surface* s, SDL_Rect& dst)
{
    if (x >= ScreenX || y >= ScreenY || (long)x + s->w <= 0 || (long)y + s->h <= 0)
        return false;
    dst = SDL_Rect{(Sint16)x, (Sint16)y, 0, 0};
    return true;
}

static int put(int x, int y, SDL_Surface* s, bool update)
{
    if (!s)
        return 1;
    SDL_Rect dst;
    if (!Screen || !blitPosition(x, y, s, dst))
        return 0;
    if (SDL_BlitSurface(s, nullptr, Screen, &dst) == 0 && update)
        tdl::update(dst.x, dst.y, dst.w, dst.h);
    return 0;
}

int TDL_PutS(int x, int y, SDL_Surface* s) { return put(x, y, s, false); }
int TDL_Put(int x, int y, SDL_Surface* s) { return put(x, y, s, true); }

// An image in the screen's own format that blits as a plain copy: its rows can be blended
// straight onto the screen. The screen itself is not: its rows would be read after being
// written.
static bool plainLikeScreen(const SDL_Surface* s)
{
    if (s == Screen)
        return false;
    const SDL_PixelFormat* f = s->format;
    const SDL_PixelFormat* g = Screen->format;
    if (f->BytesPerPixel != g->BytesPerPixel || f->Rmask != g->Rmask || f->Gmask != g->Gmask ||
        f->Bmask != g->Bmask || f->Amask != g->Amask)
        return false;
    if (s->flags & (SDL_SRCCOLORKEY | SDL_RLEACCEL))
        return false;
    return !(s->flags & SDL_SRCALPHA) || f->alpha == SDL_ALPHA_OPAQUE;
}

static int putA(int x, int y, SDL_Surface* s, int alpha, bool update)
{
    if (!s)
        return 1;
    SDL_Rect dst;
    if (!Screen || !AlphaBuf || !blitPosition(x, y, s, dst))
        return 0;
    // Only the image's first screenful takes part, as AlphaBuf always held no more.
    const int w = std::min(s->w, ScreenX), h = std::min(s->h, ScreenY);
    const int a = alpha & 0xFF;
    const int bytes = tdl::blendBytes(Screen->format);
    const int dx = std::max(x, 0), dy = std::max(y, 0);
    const int cols = (int)(std::min((long)x + w, (long)ScreenX) - dx);
    const int rows = (int)(std::min((long)y + h, (long)ScreenY) - dy);
    if (cols <= 0 || rows <= 0)
        return 0;
    SDL_Rect visible = {(Sint16)dx, (Sint16)dy, (Uint16)cols, (Uint16)rows};
    if (bytes == 0 || !plainLikeScreen(s)) {
        // The image goes over a copy of what the screen shows there, so that its colour key or
        // its own alpha shows the screen, not an earlier draw left in AlphaBuf.
        SDL_Rect under = visible;
        SDL_Rect at = {(Sint16)(dx - x), (Sint16)(dy - y), 0, 0};
        SDL_BlitSurface(Screen, &under, AlphaBuf, &at);
        SDL_Rect origin = {0, 0, 0, 0};
        SDL_BlitSurface(s, nullptr, AlphaBuf, &origin);
        setAlpha(AlphaBuf, a);
        SDL_Rect src = {0, 0, (Uint16)w, (Uint16)h};
        if (SDL_BlitSurface(AlphaBuf, &src, Screen, &dst) == 0 && update)
            tdl::update(dst.x, dst.y, dst.w, dst.h);
        return 0;
    }
    const int sx = dx - x, sy = dy - y;
    if (a == SDL_ALPHA_OPAQUE) {
        SDL_Rect src = {(Sint16)sx, (Sint16)sy, (Uint16)cols, (Uint16)rows};
        SDL_BlitSurface(s, &src, Screen, &visible);
    } else {
        SurfaceLock lock(s);
        blendScreen(dx, dy, rows, [&](Uint8* d, int j) {
            tdl::blendRow(bytes, d, pixelAt(s, sx, sy + j), cols, a);
        });
    }
    if (update)
        tdl::update(dx, dy, cols, rows);
    return 0;
}

int TDL_PutAS(int x, int y, SDL_Surface* s, int alpha) { return putA(x, y, s, alpha, false); }
int TDL_PutA(int x, int y, SDL_Surface* s, int alpha) { return putA(x, y, s, alpha, true); }

static bool halfDepth(int bpp) { return bpp == 1 || bpp == 2 || bpp == 4; }

// Copies source pixels (2c, 2r) to (x + c, y + r) of dst, kept inside dst; both surfaces
// share one pixel size.
static void sampleHalf(SDL_Surface* src, SDL_Surface* dst, int x, int y)
{
    const int bpp = dst->format->BytesPerPixel;
    const int w2 = src->w / 2, h2 = src->h / 2;
    SurfaceLock ls(src), ld(dst);
    for (int r = 0; r < h2; ++r) {
        int dy = y + r;
        if (dy < 0 || dy >= dst->h)
            continue;
        for (int c = 0; c < w2; ++c) {
            int dx = x + c;
            if (dx < 0 || dx >= dst->w)
                continue;
            storePixel(pixelAt(dst, dx, dy), bpp, loadPixel(pixelAt(src, 2 * c, 2 * r), bpp));
        }
    }
}

int TDL_PutSmallS(int x, int y, SDL_Surface* s)
{
    if (!s)
        return 1;
    if (!Screen)
        return 0;
    const int bpp = Screen->format->BytesPerPixel;
    // Reading a source of another pixel size as screen pixels would run past its memory.
    if (!halfDepth(bpp) || s->format->BytesPerPixel != bpp)
        return -1;
    sampleHalf(s, Screen, x, y);
    return 0;
}

int TDL_PutSmall(int x, int y, SDL_Surface* s)
{
    if (!s)
        return 1;
    if (s->h / 2 == 0)
        return 0;
    int r = TDL_PutSmallS(x, y, s);
    if (r == 0)
        tdl::update(x, y, s->w / 2, s->h / 2);
    return r;
}

SDL_Surface* TDL_CreateSmallSurface(SDL_Surface* s)
{
    if (!s || !Screen)
        return nullptr;
    const int bpp = Screen->format->BytesPerPixel;
    if (!halfDepth(bpp) || s->format->BytesPerPixel != bpp || s->w / 2 == 0 || s->h / 2 == 0)
        return nullptr;
    SDL_Surface* tmp = SDL_CreateRGBSurface(SDL_SWSURFACE, s->w / 2, s->h / 2, 32, 0x00FF0000,
                                            0x0000FF00, 0x000000FF, 0);
    if (!tmp)
        return nullptr;
    SDL_Surface* small = TDL_ConvertToScreen(tmp);
    SDL_FreeSurface(tmp);
    if (small)
        sampleHalf(s, small, 0, 0);
    return small;
}

// A surface the conversion to the screen's format can read. The bitmap reader takes a header's
// bit count as it stands: 0, 33 or 64 bits a pixel give pixels of 0, 5 or 8 bytes, and 8200 an
// 8-bit surface without colours, which the conversion reads through a null palette.
static bool surfaceSound(const SDL_Surface* s)
{
    const SDL_PixelFormat* f = s->format;
    if (!f || f->BitsPerPixel < 1 || f->BytesPerPixel < 1 || f->BytesPerPixel > 4 ||
        f->BytesPerPixel != (f->BitsPerPixel + 7) / 8)
        return false;
    if (f->BitsPerPixel <= 8 && (!f->palette || !f->palette->colors || f->palette->ncolors < 1))
        return false;
    return s->pixels || s->w <= 0 || s->h <= 0;
}

SDL_Surface* TDL_PictureFromBytes(const std::string& bytes, PictureKind kind, const char** why)
{
    const char* refusal = Picture_Refusal(bytes, kind);
    SDL_Surface* loaded = nullptr;
    if (!refusal) {
        // The one reader of the kind: never the library's guess from the first bytes.
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), (int)bytes.size());
        if (rw) {
            loaded = kind == PICTURE_BMP ? IMG_LoadBMP_RW(rw) : kind == PICTURE_PNG ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
            SDL_FreeRW(rw);
        }
        if (!loaded)
            refusal = "the picture does not decode";
        else if (!surfaceSound(loaded))
            refusal = "the picture decodes to no drawable surface";
    }
    SDL_Surface* s = refusal ? nullptr : TDL_ConvertToScreen(loaded);
    if (loaded)
        SDL_FreeSurface(loaded);
    if (!refusal && !s)
        refusal = "the picture does not convert to the screen";
    if (why)
        *why = refusal;
    return s;
}

SDL_Surface* TDL_ReadPicture(const char* path, PictureKind kind, const char** why)
{
    if (why)
        *why = nullptr;
    std::string bytes;
    const int err = Picture_ReadFile(path, &bytes, PICTURE_FILE_MAX);
    if (err == ENOENT)
        return nullptr;  // no file: not a refusal, the caller decides
    if (err) {
        if (why)
            *why = err == ELOOP ? "a link, not a file" : err == EINVAL ? "not a plain file"
                   : err == EFBIG ? "larger than any picture drawn" : "unreadable";
        return nullptr;
    }
    return TDL_PictureFromBytes(bytes, kind, why);
}

SDL_Surface* TDL_LoadPicture(const char* path, PictureKind kind, int module)
{
    const char* why = nullptr;
    SDL_Surface* s = TDL_ReadPicture(path, kind, &why);
    if (why)
        Log_Output(3, module, "Picture refused: %s (%s wanted): %s", path, Picture_KindName(kind), why);
    return s;
}

// The format the file's name gives (the callers name .bmp, .png and .jpg files); a name of no
// picture kind is read as what the function's name says.
SDL_Surface* TDL_LoadBmp(const char* path)
{
    const PictureKind kind = Picture_KindOfName(path);
    return TDL_ReadPicture(path, kind == PICTURE_NONE ? PICTURE_BMP : kind, nullptr);
}

SDL_Surface* TDL_ScreenSaverBMP(const char* path) { return TDL_LoadBmp(path); }

// ------------------------------------------------------------------ saved rectangle

int TDL_PushScreen(int x, int y, int w, int h)
{
    PushedScreenXY = SDL_Rect{(Sint16)x, (Sint16)y, (Uint16)w, (Uint16)h};
    if (!Screen || !ScreenBuf)
        return 0;
    SDL_Rect src = PushedScreenXY;
    SDL_Rect dst = {0, 0, 0, 0};
    SDL_BlitSurface(Screen, &src, ScreenBuf, &dst);
    return 0;
}

int TDL_PopScreen()
{
    if (!Screen || !ScreenBuf)
        return 0;
    SDL_Rect src = {0, 0, PushedScreenXY.w, PushedScreenXY.h};
    // SDL writes the clipped rectangle back into the saved one.
    if (SDL_BlitSurface(ScreenBuf, &src, Screen, &PushedScreenXY) == 0)
        tdl::update(PushedScreenXY.x, PushedScreenXY.y, PushedScreenXY.w, PushedScreenXY.h);
    return 0;
}

int TDL_PopScreenXY(int x, int y)
{
    PushedScreenXY.x = (Sint16)x;
    PushedScreenXY.y = (Sint16)y;
    return TDL_PopScreen();
}

int RefreshScreen()
{
    SendMessage(MSG_TICK, 0, 0, 0, 0);
    TDL_UpdateScreen();
    return 0;
}
