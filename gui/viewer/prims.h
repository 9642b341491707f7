#pragma once
// The manual viewer's own drawing primitives on SDL surfaces: rectangle fills, spans, pixels,
// blits, the scan-line polygon filler, bitmap-font text, its button images and its scroll
// bars. Colours are 0xRRGGBB, mapped to the surface's format with SDL_MapRGB; "updates" means
// SDL_UpdateRect of that rectangle on the same surface. Every write stays inside its surface
// and its SDL clip rectangle.
#include <SDL.h>

#include <cstdint>

// Inclusive rectangle, corners raised to 0 and lowered to the surface's last pixel; updated.
// -1 when x2 < x1, -2 when y2 < y1 (nothing drawn), else 0.
int SPDF_FillRect(SDL_Surface* s, int x1, int y1, int x2, int y2, uint32_t colour);
// The same without the update.
int SPDF_FillRectS(SDL_Surface* s, int x1, int y1, int x2, int y2, uint32_t colour);
// The rectangle (x, y, w, h), clipped by SDL, updated. 0.
int SPDF_FillRect2(SDL_Surface* s, int x, int y, int w, int h, uint32_t colour);
// n pixels from (x, y) to the right / downwards, clipped at both ends. 1 when nothing of it is
// inside, -1 for a pixel size other than 1 to 4 bytes (vertical), else 0.
int SPDF_LineHS(SDL_Surface* s, int x, int y, int n, uint32_t colour);
int SPDF_LineVS(SDL_Surface* s, int x, int y, int n, uint32_t colour);
// The raw 32-bit pixel at (x, y) of a 32-bit surface; the caller keeps the point inside.
uint32_t SPDF_GetPixel(SDL_Surface* s, int x, int y);
// Writes the mapped colour at (x, y) of a 32-bit surface; the caller keeps the point inside. 0.
int SPDF_SetPixel(SDL_Surface* s, int x, int y, uint32_t colour);
// The whole image with its top-left at (x, y) of dst, the drawn part updated. 1 for a null
// image, else 0.
int SPDF_Put(int x, int y, SDL_Surface* image, SDL_Surface* dst);
// The source's (0, 0, w, h) to (x, y) of dst, (x, y, w, h) updated on dst. 0.
int SPDF_Blit(SDL_Surface* src, SDL_Surface* dst, int x, int y, int w, int h);
// SDL_UpdateRect when s is the display surface (w = h = 0: all of it); nothing otherwise.
void SPDF_Update(SDL_Surface* s, int x, int y, int w, int h);
// Updates the inclusive rectangle after the clipping of SPDF_FillRect. 0.
int SPDF_UpdateRect(SDL_Surface* s, int x1, int y1, int x2, int y2);
// Even-odd scan-line fill of n points (16-bit coordinates), the last scan line included.
// -1 when n <= 2, else 0.
int SPDF_filledPolygonColor(SDL_Surface* s, const int16_t* vx, const int16_t* vy, int n,
                            uint32_t colour);
int SPDF_gfxPrimitivesCompareInt(const void* a, const void* b);
// A one-pixel line with both ends included, clipped to the surface.
void Draw_Line(SDL_Surface* s, int x1, int y1, int x2, int y2, uint32_t colour);

// The viewer's copy of the bitmap font (font.dat glyph bytes, font_ofs.dat 10 tables of 128
// offsets) and the 64 x 64 glyph surface that SPDF_Symbol draws through.
enum { SPDF_FONT_IMG_SIZE = 120000, SPDF_FONT_OFS_SIZE = 5120, SPDF_FONT_COUNT = 10 };
// Reads both files: 0; -1 at the first that does not open (the font then stays empty). A short
// font.dat leaves its tail zero; a table that reaches past the glyph bytes draws nothing of
// those glyphs.
int SPDF_LoadFont(const char* imgPath, const char* ofsPath);
void SPDF_ClearFont();
int SPDF_FontHeight(int font);
extern SDL_Surface* SPDF_GlyphSurface;
// The surface the viewer draws on (the program's screen); set before the viewer opens.
extern SDL_Surface* SPDF_Screen;
// Bitmap text on s (the screen), line feeds start new lines; drawing stops at the first glyph
// that would leave the surface; bytes without a glyph (0, 128 and above) are skipped. The
// covered rectangle is updated. -1 for a null text, else 0.
int SPDF_Symbol(SDL_Surface* s, int x, int y, const char* text, int font, uint32_t colour);

// graphics/spdf/<name>.png in the format of SPDF_Screen (the display); null when it does not
// load.
SDL_Surface* load_bmpfile(const char* name);

// Scroll bars: four vertical (VSB) and four horizontal (HSB) records.
struct SBRect {
    int x1, y1, x2, y2;
};
struct ViewerScrollBar {
    int active;
    int x, y;
    int length;
    int position, size, total;
    SBRect arrow1;
    int arrow1_pressed, arrow1_redraw;
    SBRect arrow2;
    int arrow2_pressed, arrow2_redraw;
    SBRect track;
    int track_drag, track_redraw;
};
enum { SPDF_SB_MAX = 4 };
extern ViewerScrollBar VSB[SPDF_SB_MAX], HSB[SPDF_SB_MAX];
// Arrow images: the vertical bars use the program's SB_up/SB_dw, the horizontal ones the
// viewer's SB_lt/SB_rt. Set by the dialog; null draws nothing.
extern SDL_Surface *SPDF_SB_up_on, *SPDF_SB_up_off, *SPDF_SB_dw_on, *SPDF_SB_dw_off;
extern SDL_Surface *SPDF_SB_lt_on, *SPDF_SB_lt_off, *SPDF_SB_rt_on, *SPDF_SB_rt_off;

// All: -1 for an index above 3 (nothing changes), else 0.
int CreateVScrollBar(int index, int x, int y, int height);
int CreateHScrollBar(int index, int x, int y, int width);
int VSB_SetPosition(int index, int position, int size, int total);
int HSB_SetPosition(int index, int position, int size, int total);
int CloseVScrollBar(int index);
int CloseHScrollBar(int index);
void CloseVScrollBarAll();
void CloseHScrollBarAll();
// Message type 1 redraws what is marked on every active bar. 0.
int VScrollBarProc(SDL_Surface* s, int type);
int HScrollBarProc(SDL_Surface* s, int type);
