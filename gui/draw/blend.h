#pragma once
// Row blends for the drawing library's translucent fills and images; not for other modules.
//
// They give the pixels of SDL's own per-surface alpha blit between two surfaces of the same
// format: each channel becomes d + floor((s - d) * a / 256) on 8-bit channels, and
// d + floor((s - d) * (a >> 3) / 32) on the 5- and 6-bit channels of 16-bit pixels. The
// unused top byte of a 32-bit pixel becomes 0xFF, as SDL's blit leaves it.
#include <SDL.h>

namespace tdl {

// The pixel size of a format the row blends handle: 2 for 5-6-5 (either order), 4 for 8-bit
// channels in the low three bytes; 0 for any other format (palettes, 3-byte pixels, 5-5-5,
// alpha channels, other masks), which keeps SDL's blit.
int blendBytes(const SDL_PixelFormat* f);

// Blends n pixels of the row d towards the one pixel value s (already in the format).
void blendRowConst(int bytes, void* d, int n, Uint32 s, int alpha);
// Blends n pixels of the row d towards the n pixels of the row s.
void blendRow(int bytes, void* d, const void* s, int n, int alpha);

}  // namespace tdl
