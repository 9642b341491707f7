#pragma once
// Shared by the drawing tests: a screen surface of a chosen depth handed to TDL, pixel reads,
// and a record of the rectangles pushed to the display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "draw/tdl.h"

namespace drawtest {

struct Update {
    int x, y, w, h;
    bool operator==(const Update& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

inline std::vector<Update>& updates()
{
    static std::vector<Update> u;
    return u;
}

inline void recordUpdate(int x, int y, int w, int h) { updates().push_back({x, y, w, h}); }

// A software screen of 1 to 4 bytes a pixel (8-bit with a 3-3-2 palette).
inline SDL_Surface* makeScreen(int bytes, int w = 800, int h = 600)
{
    switch (bytes) {
    case 1: return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0xE0, 0x1C, 0x03, 0);
    case 2: return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
    case 3: return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    default: return SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    }
}

inline Uint32 rawPixel(SDL_Surface* s, int x, int y)
{
    const Uint8* p = (const Uint8*)s->pixels + y * s->pitch + x * s->format->BytesPerPixel;
    switch (s->format->BytesPerPixel) {
    case 1: return *p;
    case 2: return *(const Uint16*)p;
    case 3: return (Uint32)p[0] | (Uint32)p[1] << 8 | (Uint32)p[2] << 16;
    default: return *(const Uint32*)p;
    }
}

// The pixel as 0xRRGGBB (exact on the 32-bit screen).
inline unsigned rgbAt(SDL_Surface* s, int x, int y)
{
    Uint8 r, g, b;
    SDL_GetRGB(rawPixel(s, x, y), s->format, &r, &g, &b);
    return (unsigned)r << 16 | (unsigned)g << 8 | b;
}

inline Uint32 mapped(SDL_Surface* s, unsigned c)
{
    return SDL_MapRGB(s->format, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

using Points = std::set<std::pair<int, int>>;

// Every pixel of the screen that is not black, as (x, y).
inline Points litPixels(SDL_Surface* s)
{
    Points p;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (rgbAt(s, x, y) != 0)
                p.insert({x, y});
    return p;
}

// A black screen of the given depth, made current for TDL, with updates recorded.
class ScreenTest : public ::testing::Test {
protected:
    void useScreen(int bytes)
    {
        release();
        screen_ = makeScreen(bytes);
        ASSERT_NE(screen_, nullptr);
        TDL_Init(screen_);  // the font may be missing here; the buffers are what counts
        SDL_FillRect(screen_, nullptr, 0);
        updates().clear();
        TDL_SetUpdateHook(recordUpdate);
    }
    void SetUp() override { useScreen(4); }
    void TearDown() override { release(); }
    void release()
    {
        TDL_SetUpdateHook(nullptr);
        TDL_Quit();
        if (screen_)
            SDL_FreeSurface(screen_);
        screen_ = nullptr;
        Screen = nullptr;
    }
    SDL_Surface* screen_ = nullptr;
};

}  // namespace drawtest
