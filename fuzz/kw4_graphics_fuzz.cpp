// The bitmap font files and the page graphics as kw4 loads them: font.dat and font_ofs.dat
// through the font loader and then every font drawn at the screen's edges, and a PNG through
// the graphics loader (converted to the screen's format) and then put, translucent and small,
// at positions in and off the screen. Files below a scratch folder; an 800x600 screen in
// memory. Every loaded font must keep its glyphs inside its limits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include "draw/font.h"
#include "draw/tdl.h"
#include "fuzz_check.h"
#include "fuzz_scratch_root.h"
#include "kw4_fuzz_screen.h"

namespace {
std::string gImg, gOfs, gPng;

// Every code once, with line feeds, in each font at places that cut it at the screen's edges.
void draw_fonts()
{
    static char text[160];
    int k = 0;
    for (int c = 1; c < 127; ++c) {
        text[k++] = (char)c;
        if (c % 40 == 0)
            text[k++] = '\n';
    }
    text[k++] = (char)0xC8;  // codes without a glyph are skipped
    text[k] = 0;
    static const int kAt[][2] = {{0, 0}, {790, 10}, {10, 595}, {-20, -5}, {780, 590}};
    for (int font = 0; font < FONT_COUNT; ++font) {
        const int h = Font_Height(font);
        check(h >= 0 && h <= FONT_MAX_GLYPH);
        for (int c = 0; c < 256; ++c) {
            const int w = Font_GlyphWidth(font, (unsigned char)c);
            check(w >= 0 && w <= FONT_MAX_GLYPH);
        }
        for (const auto& at : kAt)
            TDL_SymbolS(at[0], at[1], text, font, 0xFFFFFF);
        TDL_SymbolWS(700, 300, 90, text, font, 0x00FF00);
        TDL_SymbolCS(100, 100, 140, 120, text, font, 0xFF0000);
    }
}

void font_files(const uint8_t* data, size_t size)
{
    // After the family byte: font_ofs.dat the first 5120 bytes (or, with bit 1 of the family
    // byte set, as many as the next two bytes say), font.dat the rest.
    size_t ofs = FONT_OFS_SIZE;
    if (size >= 3 && (data[0] & 2)) {
        ofs = data[1] | (size_t)data[2] << 8;
        data += 3;
        size -= 3;
    } else if (size >= 1) {
        ++data;
        --size;
    }
    if (ofs > size)
        ofs = size;
    fuzz_write_file(gOfs, data, ofs);
    fuzz_write_file(gImg, data + ofs, size - ofs);
    if (TDL_LoadFont(gImg.c_str(), gOfs.c_str()) == 0)
        draw_fonts();
    TDL_ClearFont();
}

void png_file(const uint8_t* data, size_t size)
{
    if (size < 4)
        return;
    const int x = (int8_t)data[0] * 8, y = (int8_t)data[1] * 6, alpha = data[2];
    data += 3;
    size -= 3;
    fuzz_write_file(gPng, data, size);
    SDL_Surface* s = TDL_LoadBmp(gPng.c_str());
    if (!s)
        return;
    TDL_PutS(x, y, s);
    TDL_PutAS(x + 400, y + 300, s, alpha);
    if (SDL_Surface* small = TDL_CreateSmallSurface(s)) {
        TDL_PutS(x, y + 300, small);
        SDL_FreeSurface(small);
    }
    TDL_PutSmallS(x + 400, y, s);
    SDL_FreeSurface(s);
}
}  // namespace

// Input: [family][bytes]; family even: the two font files, odd: a PNG with its place.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        const std::string& root = fuzz_scratch_root("kw4-graphics-fuzz");
        gImg = root + "/font.dat";
        gOfs = root + "/font_ofs.dat";
        gPng = root + "/image.png";
        // The screen's size and depth; the start-up line goes to a null sink.
        if (!freopen("/dev/null", "w", stdout))
            abort();
        kw4_fuzz_screen();
        return true;
    }();
    (void)ready;
    if (size < 1)
        return 0;
    if (data[0] & 1)
        png_file(data + 1, size - 1);
    else
        font_files(data, size);
    return 0;
}
