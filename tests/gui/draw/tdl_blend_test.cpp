// Translucent fills and images drawn row by row give the pixels and display updates of the
// way the library drew them before: a scratch surface in the screen's format and SDL's
// per-surface alpha blit. That way is kept below as the reference.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "draw/tdl.h"
#include "draw_fixture.h"

using namespace drawtest;

namespace {

struct Format {
    const char* name;
    int bits;
    Uint32 r, g, b;
};

// Every screen format the library meets: the board's 5-6-5, the desktop's 8-8-8 in both
// orders, and the ones that keep SDL's blit (a palette, 5-5-5, 3-byte pixels).
const Format kFormats[] = {
    {"8-bit palette", 8, 0xE0, 0x1C, 0x03},     {"5-6-5", 16, 0xF800, 0x07E0, 0x001F},
    {"5-6-5 BGR", 16, 0x001F, 0x07E0, 0xF800},  {"5-5-5", 16, 0x7C00, 0x03E0, 0x001F},
    {"24-bit", 24, 0xFF0000, 0x00FF00, 0x0000FF}, {"8-8-8", 32, 0xFF0000, 0x00FF00, 0x0000FF},
    {"8-8-8 BGR", 32, 0x0000FF, 0x00FF00, 0xFF0000},
};

SDL_Surface* surfaceOf(const Format& f, int w, int h)
{
    return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f.bits, f.r, f.g, f.b, 0);
}

SDL_Surface* like(SDL_Surface* s, int w, int h)
{
    const SDL_PixelFormat* f = s->format;
    SDL_Surface* out =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, f->BitsPerPixel, f->Rmask, f->Gmask, f->Bmask, 0);
    if (f->palette)
        SDL_SetColors(out, f->palette->colors, 0, f->palette->ncolors);
    return out;
}

// Fills every byte of the surface from a simple generator, so that every pixel differs
// (padding bits and 32-bit top bytes included).
void scramble(SDL_Surface* s, unsigned seed)
{
    for (int y = 0; y < s->h; ++y) {
        Uint8* row = (Uint8*)s->pixels + y * s->pitch;
        for (int i = 0; i < s->w * s->format->BytesPerPixel; ++i) {
            seed = seed * 1103515245u + 12345u;
            row[i] = (Uint8)(seed >> 16);
        }
    }
}

void copyPixels(SDL_Surface* from, SDL_Surface* to)
{
    for (int y = 0; y < from->h; ++y)
        memcpy((Uint8*)to->pixels + y * to->pitch, (const Uint8*)from->pixels + y * from->pitch,
               (size_t)from->w * from->format->BytesPerPixel);
}

// "" when both surfaces hold the same bytes, else where they first differ.
std::string firstDifference(SDL_Surface* a, SDL_Surface* b)
{
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (rawPixel(a, x, y) != rawPixel(b, x, y)) {
                char text[96];
                snprintf(text, sizeof text, "(%d, %d): 0x%X, reference 0x%X", x, y,
                         rawPixel(a, x, y), rawPixel(b, x, y));
                return text;
            }
    return "";
}

// A pixel from channel values in the format's own units (each taken modulo its range).
Uint32 pack(const SDL_PixelFormat* f, unsigned r, unsigned g, unsigned b)
{
    auto field = [](unsigned v, Uint32 mask, int shift) {
        return ((Uint32)v << shift) & mask;
    };
    return field(r, f->Rmask, f->Rshift) | field(g, f->Gmask, f->Gshift) |
           field(b, f->Bmask, f->Bshift);
}

void putRaw(SDL_Surface* s, int x, int y, Uint32 v)
{
    Uint8* p = (Uint8*)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1: *p = (Uint8)v; break;
    case 2: *(Uint16*)p = (Uint16)v; break;
    case 3: p[0] = (Uint8)v, p[1] = (Uint8)(v >> 8), p[2] = (Uint8)(v >> 16); break;
    default: *(Uint32*)p = v; break;
    }
}

// The library's translucent fill and image as they were: SDL's blit through a screen-sized
// scratch surface. The scratch kept whatever an earlier draw left in it where an image has
// a colour key or its own alpha; here it holds the screen's own pixels there (primed), which
// is what the library now shows through such an image.
class Reference {
public:
    explicit Reference(SDL_Surface* screen) : screen_(screen)
    {
        SDL_Surface* tmp = SDL_CreateRGBSurface(SDL_SWSURFACE, screen->w, screen->h, 32,
                                                0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000);
        buf_ = SDL_ConvertSurface(tmp, screen->format, SDL_SWSURFACE);
        SDL_FreeSurface(tmp);
    }
    ~Reference() { SDL_FreeSurface(buf_); }
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    std::vector<Update> updates;

    void fillRectA(int x1, int y1, int x2, int y2, unsigned colour, int alpha)
    {
        x1 = std::max(x1, 0);
        y1 = std::max(y1, 0);
        x2 = std::min(x2, screen_->w - 1);
        y2 = std::min(y2, screen_->h - 1);
        if (x1 > x2 || y1 > y2)
            return;
        SDL_Rect area = {0, 0, (Uint16)(x2 - x1 + 1), (Uint16)(y2 - y1 + 1)};
        SDL_FillRect(buf_, &area, SDL_MapRGB(buf_->format, (colour >> 16) & 0xFF,
                                             (colour >> 8) & 0xFF, colour & 0xFF));
        setAlpha(alpha);
        SDL_Rect dst = {(Sint16)x1, (Sint16)y1, 0, 0};
        SDL_Rect src = area;
        if (SDL_BlitSurface(buf_, &src, screen_, &dst) == 0)
            pushed(dst);
    }

    void putA(int x, int y, SDL_Surface* s, int alpha)
    {
        if (x >= screen_->w || y >= screen_->h || (long)x + s->w <= 0 || (long)y + s->h <= 0)
            return;
        SDL_Rect under = {(Sint16)std::max(x, 0), (Sint16)std::max(y, 0), (Uint16)screen_->w,
                          (Uint16)screen_->h};
        SDL_Rect primed = {(Sint16)(under.x - x), (Sint16)(under.y - y), 0, 0};
        SDL_BlitSurface(screen_, &under, buf_, &primed);
        SDL_Rect dst = {(Sint16)x, (Sint16)y, 0, 0};
        SDL_Rect at = {0, 0, 0, 0};
        SDL_BlitSurface(s, nullptr, buf_, &at);
        setAlpha(alpha);
        SDL_Rect src = {0, 0, (Uint16)std::min(s->w, screen_->w),
                        (Uint16)std::min(s->h, screen_->h)};
        if (SDL_BlitSurface(buf_, &src, screen_, &dst) == 0)
            pushed(dst);
    }

private:
    void setAlpha(int alpha)
    {
        Uint8 a = (Uint8)(alpha & 0xFF);
        SDL_SetAlpha(buf_, a == SDL_ALPHA_OPAQUE ? 0 : SDL_SRCALPHA, a);
    }
    void pushed(const SDL_Rect& r)
    {
        if (r.w > 0 && r.h > 0)
            updates.push_back({r.x, r.y, r.w, r.h});
    }
    SDL_Surface* screen_;
    SDL_Surface* buf_;
};

// A screen of one format handed to TDL, a second one for the reference, and the same
// scrambled picture on both before every case.
class BlendTest : public ::testing::Test {
protected:
    void use(const Format& f, int w, int h)
    {
        release();
        screen_ = surfaceOf(f, w, h);
        ASSERT_NE(screen_, nullptr);
        refScreen_ = like(screen_, w, h);
        start_ = like(screen_, w, h);
        scramble(start_, 99);
        TDL_Init(screen_);  // the font may be missing here; the buffers are what counts
        ref_ = new Reference(refScreen_);
        TDL_SetUpdateHook(recordUpdate);
        reset();
    }
    void reset()
    {
        copyPixels(start_, screen_);
        copyPixels(start_, refScreen_);
        updates().clear();
        ref_->updates.clear();
    }
    void TearDown() override { release(); }
    void release()
    {
        TDL_SetUpdateHook(nullptr);
        TDL_Quit();
        delete ref_;
        ref_ = nullptr;
        for (SDL_Surface* s : {screen_, refScreen_, start_})
            if (s)
                SDL_FreeSurface(s);
        screen_ = refScreen_ = start_ = nullptr;
        Screen = nullptr;
    }
    void expectSameAsReference()
    {
        EXPECT_EQ(firstDifference(screen_, refScreen_), "");
        EXPECT_EQ(updates(), ref_->updates);
    }
    SDL_Surface* screen_ = nullptr;
    SDL_Surface* refScreen_ = nullptr;
    SDL_Surface* start_ = nullptr;
    Reference* ref_ = nullptr;
};

// Every source and destination value of every channel at every alpha, on the formats that
// blend their rows: the arithmetic is SDL's to the bit.
TEST_F(BlendTest, EveryChannelValueAtEveryAlphaMatchesTheReference)
{
    for (const Format& f : kFormats) {
        if (f.bits != 16 && f.bits != 32)
            continue;
        SCOPED_TRACE(f.name);
        use(f, 256, 256);
        const SDL_PixelFormat* pf = screen_->format;
        // The screen's row y runs through every channel value from left to right; image and
        // fill colour go through them from top to bottom.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                putRaw(start_, x, y, pack(pf, x, y, x ^ y) | (f.bits == 32 ? (Uint32)x << 24 : 0));
        SDL_Surface* img = like(screen_, 256, 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                putRaw(img, x, y, pack(pf, y, x, 255 - y));
        for (int a = 0; a < 256; ++a) {
            SCOPED_TRACE(a);
            reset();
            EXPECT_EQ(TDL_PutA(0, 0, img, a), 0);
            ref_->putA(0, 0, img, a);
            expectSameAsReference();
            reset();
            for (int y = 0; y < 256; ++y) {
                const unsigned c = (unsigned)y << 16 | (unsigned)(255 - y) << 8 | (unsigned)(y ^ 0x5A);
                EXPECT_EQ(TDL_FillRectA(0, y, 255, y, c, a), 0);
                ref_->fillRectA(0, y, 255, y, c, a);
            }
            expectSameAsReference();
            if (HasFailure())
                break;
        }
        SDL_FreeSurface(img);
    }
}

struct Box {
    const char* name;
    int x1, y1, x2, y2;
};

// On a 67 x 41 screen: odd widths around the four- and eight-pixel steps, single pixels,
// each edge and corner crossed, wholly outside on each side, inverted, more than the screen.
const Box kBoxes[] = {
    {"inside", 5, 4, 40, 30},        {"one pixel", 9, 9, 9, 9},       {"1 wide", 3, 2, 3, 20},
    {"3 wide", 3, 2, 5, 7},          {"7 wide", 10, 1, 16, 3},        {"9 wide", 10, 1, 18, 3},
    {"15 wide", 1, 1, 15, 1},        {"17 wide", 20, 30, 36, 40},     {"left edge", -6, 5, 12, 9},
    {"right edge", 50, 5, 80, 9},    {"top edge", 8, -9, 20, 6},      {"bottom edge", 8, 30, 20, 90},
    {"top left", -3, -3, 4, 4},      {"bottom right", 60, 35, 70, 45}, {"whole and more", -5, -5, 99, 99},
    {"left of", -20, 5, -1, 9},      {"right of", 67, 5, 90, 9},      {"above", 5, -20, 9, -1},
    {"below", 5, 41, 9, 60},         {"inverted", 20, 20, 10, 30},    {"last pixel", 66, 40, 66, 40},
};

// Zero and full opacity, the steps of the 5-bit alpha of 16-bit screens, SDL's halfway case,
// the values the program uses, and values out of range (only the low byte counts).
const int kAlphas[] = {0, 1, 7, 8, 100, 127, 128, 140, 180, 200, 254, 255, 256, 383, -1};

TEST_F(BlendTest, FillsMatchTheReferenceOnEveryFormatAndEdge)
{
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.name);
        use(f, 67, 41);
        for (const Box& b : kBoxes)
            for (int a : kAlphas) {
                SCOPED_TRACE(std::string(b.name) + " alpha " + std::to_string(a));
                reset();
                EXPECT_EQ(TDL_FillRectA(b.x1, b.y1, b.x2, b.y2, 0x8040C0, a), 0);
                ref_->fillRectA(b.x1, b.y1, b.x2, b.y2, 0x8040C0, a);
                expectSameAsReference();
            }
    }
}

// Images: plain in the screen's format, with the opaque alpha flag of a converted PNG, with a
// colour key, with their own translucency, and in another format.
enum class Kind { Plain, OpaqueFlag, ColourKey, OwnAlpha, OtherFormat };

SDL_Surface* imageOf(Kind kind, SDL_Surface* screen, int w, int h)
{
    SDL_Surface* s = kind == Kind::OtherFormat
                         ? SDL_CreateRGBSurface(SDL_SWSURFACE, w, h,
                                                screen->format->BitsPerPixel == 32 ? 16 : 32,
                                                screen->format->BitsPerPixel == 32 ? 0xF800 : 0xFF0000,
                                                screen->format->BitsPerPixel == 32 ? 0x07E0 : 0xFF00,
                                                screen->format->BitsPerPixel == 32 ? 0x001F : 0xFF, 0)
                         : like(screen, w, h);
    scramble(s, (unsigned)(w * 31 + h));
    switch (kind) {
    case Kind::OpaqueFlag: SDL_SetAlpha(s, SDL_SRCALPHA, SDL_ALPHA_OPAQUE); break;
    case Kind::OwnAlpha: SDL_SetAlpha(s, SDL_SRCALPHA, 90); break;
    case Kind::ColourKey: {
        // A keyed stripe through the image.
        const Uint32 key = rawPixel(s, 0, 0);
        for (int y = 0; y < h; ++y)
            putRaw(s, std::min(w - 1, y % 3), y, key);
        SDL_SetColorKey(s, SDL_SRCCOLORKEY, key);
        break;
    }
    default: break;
    }
    return s;
}

TEST_F(BlendTest, ImagesMatchTheReferenceOnEveryFormatAndEdge)
{
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {3, 5}, {17, 9}, {40, 30}, {90, 70}};
    struct At {
        const char* name;
        int x, y;
    };
    const At places[] = {{"inside", 6, 5},       {"left edge", -2, 3},  {"right edge", 60, 3},
                         {"top edge", 4, -4},    {"bottom edge", 4, 38}, {"top left", -7, -6},
                         {"left of", -90, 3},    {"right of", 67, 3},    {"above", 4, -70},
                         {"below", 4, 41},       {"far left", -70000, 3}};
    const Kind kinds[] = {Kind::Plain, Kind::OpaqueFlag, Kind::ColourKey, Kind::OwnAlpha,
                          Kind::OtherFormat};
    const int alphas[] = {0, 7, 8, 128, 140, 255, 300};
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.name);
        use(f, 67, 41);
        for (Kind kind : kinds)
            for (const Size& sz : sizes) {
                SDL_Surface* img = imageOf(kind, screen_, sz.w, sz.h);
                for (const At& at : places)
                    for (int a : alphas) {
                        SCOPED_TRACE("kind " + std::to_string((int)kind) + " " +
                                     std::to_string(sz.w) + "x" + std::to_string(sz.h) + " " +
                                     at.name + " alpha " + std::to_string(a));
                        reset();
                        EXPECT_EQ(TDL_PutA(at.x, at.y, img, a), 0);
                        ref_->putA(at.x, at.y, img, a);
                        expectSameAsReference();
                    }
                SDL_FreeSurface(img);
            }
    }
}

// The screen drawn onto itself, shifted: every pixel blends with the screen as it was before
// the call, not with rows the call has already changed.
TEST_F(BlendTest, TheScreenAsItsOwnImageBlendsItsFormerPixels)
{
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.name);
        use(f, 67, 41);
        for (int shift : {3, -3})
            for (int a : {140, 255}) {
                SCOPED_TRACE(std::to_string(shift) + " alpha " + std::to_string(a));
                reset();
                EXPECT_EQ(TDL_PutA(shift, shift, screen_, a), 0);
                ref_->putA(shift, shift, refScreen_, a);
                expectSameAsReference();
            }
    }
}

// The pixels a colour key leaves out show the screen as it is, whatever was drawn before.
TEST_F(BlendTest, KeyedPixelsKeepTheScreenAfterEarlierDraws)
{
    for (const Format& f : kFormats) {
        if (f.bits == 8)
            continue;  // a palette screen draws no translucent image
        SCOPED_TRACE(f.name);
        use(f, 67, 41);
        SDL_Surface* img = imageOf(Kind::ColourKey, screen_, 20, 12);
        const Uint32 key = img->format->colorkey;
        TDL_FillRectAS(0, 0, 66, 40, 0xFFFFFF, 200);  // leaves white wherever it kept a copy
        SDL_Surface* other = imageOf(Kind::Plain, screen_, 20, 12);
        TDL_PutAS(10, 10, other, 100);
        SDL_FreeSurface(other);
        copyPixels(screen_, refScreen_);
        TDL_PutAS(10, 10, img, 150);
        int keyed = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 20; ++x)
                if (rawPixel(img, x, y) == key) {
                    ++keyed;
                    EXPECT_EQ(rawPixel(screen_, 10 + x, 10 + y), rawPixel(refScreen_, 10 + x, 10 + y))
                        << x << ", " << y;
                }
        EXPECT_GE(keyed, 12);
        SDL_FreeSurface(img);
    }
}

}  // namespace
