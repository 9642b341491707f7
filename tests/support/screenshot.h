#pragma once
// Screen rectangles as PNG files, and their pixel-by-pixel comparison with a stored reference
// image (a PNG checked by eye, kept beside the test).
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../../tools/gen/png_write.h"
#include "draw/tdl.h"

namespace shot {

// A pixel of a surface as 0xRRGGBB (0xFFFFFFFF outside it).
inline uint32_t at(SDL_Surface* s, int x, int y)
{
    if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h)
        return 0xFFFFFFFFu;
    SDL_LockSurface(s);
    const uint8_t* row = (const uint8_t*)s->pixels + y * s->pitch;
    uint32_t v = 0;
    switch (s->format->BytesPerPixel) {
    case 1: v = row[x]; break;
    case 2: v = ((const uint16_t*)row)[x]; break;
    case 3: v = row[x * 3] | (row[x * 3 + 1] << 8) | (row[x * 3 + 2] << 16); break;
    default: v = ((const uint32_t*)row)[x]; break;
    }
    SDL_UnlockSurface(s);
    uint8_t r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return (r << 16) | (g << 8) | b;
}

// The screen's rectangle (x, y, w, h), row by row.
inline std::vector<uint32_t> grab(int x, int y, int w, int h)
{
    std::vector<uint32_t> px((size_t)w * h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            px[(size_t)j * w + i] = at(Screen, x + i, y + j);
    return px;
}

// The pixels of a PNG; empty when it cannot be read.
inline std::vector<uint32_t> load(const std::string& path, int* w, int* h)
{
    std::vector<uint32_t> px;
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s)
        return px;
    *w = s->w;
    *h = s->h;
    px.resize((size_t)s->w * s->h);
    for (int j = 0; j < s->h; ++j)
        for (int i = 0; i < s->w; ++i)
            px[(size_t)j * s->w + i] = at(s, i, j);
    SDL_FreeSurface(s);
    return px;
}

// Compares the screen's rectangle with tests/<reference>; the number of differing pixels, or
// -1 when the reference cannot be read or has another size. With KW4_TEST_SCREENSHOT_DIR set
// the rectangle is also written there under the reference's file name; with writeEnv set in
// the environment it replaces the reference (after a deliberate change, to be checked by eye).
inline long compareWithReference(const std::string& reference, int x, int y, int w, int h,
                                 const char* writeEnv)
{
    const std::vector<uint32_t> px = grab(x, y, w, h);
    const std::string name = reference.substr(reference.find_last_of('/') + 1);
    if (const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR"))
        gen::writePng(std::string(dir) + "/" + name, w, h, px);
    const std::string path = std::string(PANEL_SOURCE_DIR) + "/tests/" + reference;
    if (getenv(writeEnv))
        gen::writePng(path, w, h, px);
    int rw = 0, rh = 0;
    const std::vector<uint32_t> want = load(path, &rw, &rh);
    if (want.empty() || rw != w || rh != h)
        return -1;
    long differ = 0;
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (size_t i = 0; i < px.size(); ++i) {
        if (want[i] == px[i])
            continue;
        ++differ;
        const int i_x = (int)(i % w), i_y = (int)(i / w);
        x0 = i_x < x0 ? i_x : x0;
        x1 = i_x > x1 ? i_x : x1;
        y0 = i_y < y0 ? i_y : y0;
        y1 = i_y > y1 ? i_y : y1;
    }
    if (differ)
        fprintf(stderr, "%s: %ld pixels differ within (%d,%d)-(%d,%d)\n", name.c_str(), differ,
                x + x0, y + y0, x + x1, y + y1);
    return differ;
}

}  // namespace shot

namespace shot {

// For its lifetime the program draws on a 16-bit screen like the board's: the test display
// is 8-bit, where translucent veils do not blend and near colours share a palette entry.
class BoardDepthScreen {
public:
    BoardDepthScreen() : old_(Screen)
    {
        deep_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 16, 0xF800, 0x07E0, 0x001F, 0);
        if (deep_)
            TDL_Init(deep_);
    }
    ~BoardDepthScreen()
    {
        if (deep_) {
            TDL_Init(old_);
            SDL_FreeSurface(deep_);
        }
    }
    BoardDepthScreen(const BoardDepthScreen&) = delete;
    BoardDepthScreen& operator=(const BoardDepthScreen&) = delete;

private:
    SDL_Surface* old_;
    SDL_Surface* deep_;
};

}  // namespace shot
