#pragma once
// TDL: the program's drawing library over the SDL screen surface (800x600 on the board).
//
// Coordinates are screen pixels from the top left; colours are 0xRRGGBB (bits 31 to 24 are
// ignored, so -1 draws white). Rectangles given as x1, y1, x2, y2 include both corners.
// Plain names draw and then push the touched rectangle to the display; names ending in "S"
// only draw, and the caller updates a whole area once with TDL_UpdateRect/TDL_UpdateScreen.
// Everything that writes into the screen stays inside it. Single thread, no locks.
#include <SDL.h>

#include <cstdint>
#include <string>

#include "util/picture.h"

// The display surface handed to TDL_Init; every drawing function draws on it.
extern SDL_Surface* Screen;

// Stores the screen, creates the saved-rectangle, translucency and glyph buffers and reads
// font.dat and font_ofs.dat from the working directory. 0; -1 when the font cannot be read
// or is refused (the buffers stay created; TDL_Quit frees them).
int TDL_Init(SDL_Surface* screen);
// Frees the buffers of TDL_Init (registered as an exit handler at start-up).
void TDL_Quit();

// ---------------------------------------------------------------- lines and rectangles
// Horizontal line from (x, y) rightwards, cut at the right edge. 1 (nothing drawn) when the
// start lies off the screen, else 0.
int TDL_LineH(int x, int y, int length, unsigned colour);
int TDL_LineHS(int x, int y, int length, unsigned colour);
// Vertical line from (x, y) downwards, cut at the bottom edge; results as TDL_LineH.
int TDL_LineV(int x, int y, int length, unsigned colour);
int TDL_LineVS(int x, int y, int length, unsigned colour);
// Slanted line between two points with the library's own rounding. 1 (nothing drawn) unless
// both end points lie on the screen; -1 for an unsupported pixel depth; else 0.
int TDL_Line(int x1, int y1, int x2, int y2, unsigned colour);
int TDL_LineS(int x1, int y1, int x2, int y2, unsigned colour);
// Outline from four lines; 0.
int TDL_Rect(int x1, int y1, int x2, int y2, unsigned colour);
int TDL_RectS(int x1, int y1, int x2, int y2, unsigned colour);
// Filled rectangle clipped to the screen: -1 when x2 < x1, -2 when y2 < y1, else 0.
int TDL_FillRect(int x1, int y1, int x2, int y2, unsigned colour);
int TDL_FillRectS(int x1, int y1, int x2, int y2, unsigned colour);
// Translucent rectangle, alpha 0 (transparent) to 255 (opaque); 0.
int TDL_FillRectA(int x1, int y1, int x2, int y2, unsigned colour, int alpha);
int TDL_FillRectAS(int x1, int y1, int x2, int y2, unsigned colour, int alpha);

// ---------------------------------------------------------------- parallelograms
// Outline with horizontal top and bottom edges, left edge (x1, y1)-(x2, y2); 0.
int TDL_Para(int x1, int y1, int x2, int y2, int width, unsigned colour);
int TDL_ParaS(int x1, int y1, int x2, int y2, int width, unsigned colour);
// Outline with vertical left and right edges, top edge (x1, y1)-(x2, y2); 0.
int TDL_ParaV(int x1, int y1, int x2, int y2, int height, unsigned colour);
int TDL_ParaVS(int x1, int y1, int x2, int y2, int height, unsigned colour);
// Filled forms; 1 when an end point lies off the screen, -1 unsupported depth, else 0.
int TDL_FillPara(int x1, int y1, int x2, int y2, int width, unsigned colour);
int TDL_FillParaS(int x1, int y1, int x2, int y2, int width, unsigned colour);
int TDL_FillParaV(int x1, int y1, int x2, int y2, int height, unsigned colour);
int TDL_FillParaVS(int x1, int y1, int x2, int y2, int height, unsigned colour);

// ---------------------------------------------------------------- images
// Blits the whole surface at (x, y), clipped to the screen. 1 for a null surface, else 0.
int TDL_Put(int x, int y, SDL_Surface* surface);
int TDL_PutS(int x, int y, SDL_Surface* surface);
// Blits the surface with a constant opacity (0 to 255). 1 for a null surface, else 0.
int TDL_PutA(int x, int y, SDL_Surface* surface, int alpha);
int TDL_PutAS(int x, int y, SDL_Surface* surface, int alpha);
// Draws every second pixel of every second row at (x, y); the surface must be in the
// screen's format. -1 for an unsupported depth or format, 1 for a null surface, else 0.
int TDL_PutSmall(int x, int y, SDL_Surface* surface);
int TDL_PutSmallS(int x, int y, SDL_Surface* surface);
// A new surface of half the width and height in the display format, or null (3-byte depth,
// a source not in the screen's format, or an empty result). The caller frees it.
SDL_Surface* TDL_CreateSmallSurface(SDL_Surface* surface);
// Pictures, each read as the one format where it comes from gives it (util/picture.h): the
// file through the board's plain-file read, its bytes checked to be that format whole, then
// that format's reader alone. Converted to the display format; the caller frees it.
// The bytes as a picture of that kind; null and *why (when given) the reason otherwise.
SDL_Surface* TDL_PictureFromBytes(const std::string& bytes, PictureKind kind, const char** why);
// The file as a picture of that kind. Null for a missing file with *why null (the caller
// decides), and for a file refused with *why its reason.
SDL_Surface* TDL_ReadPicture(const char* path, PictureKind kind, const char** why);
// The same, a refusal logged in one line under the caller's module.
SDL_Surface* TDL_LoadPicture(const char* path, PictureKind kind, int module);
// The kind the file's extension names (.bmp, .png, .jpg/.jpeg; a BMP for any other name), not
// logged; null as TDL_ReadPicture.
SDL_Surface* TDL_LoadBmp(const char* path);
SDL_Surface* TDL_ScreenSaverBMP(const char* path);
// Converts a surface to the screen's pixel format (a new surface; null on failure). Used by
// every image loader so that later draws are plain blits.
SDL_Surface* TDL_ConvertToScreen(SDL_Surface* surface);

// ---------------------------------------------------------------- display update
int TDL_UpdateScreen();
// Updates (x1, y1)-(x2, y2) clipped to the screen; an empty rectangle updates nothing. 0.
int TDL_UpdateRect(int x1, int y1, int x2, int y2);

// ---------------------------------------------------------------- saved rectangle
// One saved screen rectangle, no nesting: a second push replaces the first.
int TDL_PushScreen(int x, int y, int w, int h);
// Puts the saved rectangle back at its place and updates it; the save stays. 0.
int TDL_PopScreen();
// Puts the saved rectangle back at (x, y), which becomes its saved place. 0.
int TDL_PopScreenXY(int x, int y);

// ---------------------------------------------------------------- text (bitmap font, fonts 0-9)
// Text at (x, y); LF starts a new line at x. Drawing stops at the first glyph that does not
// fit whole on the screen. -1 for a null text, else 0.
int TDL_Symbol(int x, int y, const char* text, int font, unsigned colour);
int TDL_SymbolS(int x, int y, const char* text, int font, unsigned colour);
// As TDL_Symbol, stopping for good at the first glyph that makes its line width or wider.
int TDL_SymbolW(int x, int y, int width, const char* text, int font, unsigned colour);
int TDL_SymbolWS(int x, int y, int width, const char* text, int font, unsigned colour);
// Text cut at its end with the suffix appended so that it fits the width (no update);
// -1 when that cannot be done (null text or suffix, 32 characters or more together).
int TDL_SymbolWAddS(int x, int y, int width, const char* text, const char* suffix, int font,
                    unsigned colour);
// Text wrapped by character into a box, drawn from wrapped line firstLine on.
int TDL_SymbolB(int x, int y, int width, int height, const char* text, int font, unsigned colour,
                int firstLine);
int TDL_SymbolBS(int x, int y, int width, int height, const char* text, int font,
                 unsigned colour, int firstLine);
// Fixed pitch: TDL_SymbolP draws each glyph at its cell's left edge, TDL_SymbolPS centres it.
int TDL_SymbolP(int x, int y, int pitch, const char* text, int font, unsigned colour);
int TDL_SymbolPS(int x, int y, int pitch, const char* text, int font, unsigned colour);
// Text centred in the rectangle; 0.
int TDL_SymbolC(int x1, int y1, int x2, int y2, const char* text, int font, unsigned colour);
int TDL_SymbolCS(int x1, int y1, int x2, int y2, const char* text, int font, unsigned colour);
// Fixed-pitch text (pitch = width of "W") centred in the rectangle; 0.
int TDL_SymbolCS_PRO(int x1, int y1, int x2, int y2, const char* text, int font,
                     unsigned colour);

// Width of the widest line; 1 for a null text.
int TDL_GetSymbolWidth(const char* text, int font);
// Widest line in bits 15-0, line height x lines in bits 31-16; 1 for a null text.
uint32_t TDL_GetSymbolSize(const char* text, int font);
// As TDL_GetSymbolSize for fixed pitch: writes the width of "W" to *pitch; the width is
// pitch x most characters in a line. 1 for a null text (pitch not written).
uint32_t TDL_GetSymbolSize_PRO(const char* text, int font, int* pitch);
// Lines the text takes when wrapped to the width as TDL_SymbolB wraps it; 0 for a null text.
int TDL_GetSymbolLine(int width, const char* text, int font);

// ---------------------------------------------------------------- observation
// Called with every rectangle pushed to the display (already clipped, never empty); null
// switches it off. For dirty-area bookkeeping and tests.
void TDL_SetUpdateHook(void (*hook)(int x, int y, int w, int h));
// Rectangles pushed to the display so far (as the hook sees them): the main loop tells from it
// whether a pass showed anything.
uint32_t TDL_UpdateCount();

// A tick of 0 ms to every object, then an update of the whole screen.
int RefreshScreen();
