#pragma once
// Page graphics: every bitmap the pages show, loaded once at start-up from graphics/*.png
// (converted to the display format) and freed at exit. A surface is null when its file could
// not be loaded; TDL_Put draws nothing for it. The surfaces belong to this module: users
// never free them.
#include <SDL.h>

// One surface per named image: G_ and the file name without ".png", apart from the names and
// arrays listed in graphics_list.h.
#define GRAPHIC(surface, file) extern SDL_Surface* surface;
#define GRAPHIC_AT(array, index, file)
#include "draw/graphics_list.h"
#undef GRAPHIC
#undef GRAPHIC_AT

extern SDL_Surface* G_PATH_xpt[2];
extern SDL_Surface* G_PATH_hue[6];
extern SDL_Surface* G_PATH_curve[5];
extern SDL_Surface* G_PATHSEL_xpt_on[2];
extern SDL_Surface* G_PATHSEL_hue_on[6];
extern SDL_Surface* G_PATHSEL_curve_on[5];
extern SDL_Surface* G_PATHSEL_xpt_off[2];
extern SDL_Surface* G_PATHSEL_hue_off[6];
extern SDL_Surface* G_PATHSEL_curve_off[5];
extern SDL_Surface* G_Edge_Drop_border[8];
extern SDL_Surface* G_Edge_Shadow[4];
extern SDL_Surface* G_Edge_Emboss[8];

// Wipe pattern icons by pattern number: entry n holds graphics/ptn/n.png, null where none.
constexpr int WIPE_PTN_COUNT = 4000;
extern SDL_Surface* G_WipePtn[WIPE_PTN_COUNT];

// Loads graphics/<name>.png converted to the display format; null (and one log line) when it
// cannot be loaded. The caller owns the surface.
SDL_Surface* LoadGFile(const char* name);
// Loads every named image and the wipe pattern icons found in graphics/ptn/, and registers
// FreeGraphics as an exit handler. 0.
int LoadGraphics();
// Frees every surface LoadGraphics set (and the replaced wipe icons).
void FreeGraphics();
// Replaces 29 wipe pattern icons by their variants graphics/ptn/<n>e.png (null when
// missing), for the one switcher model that needs them. 0.
int LoadFxuWipePtn_QLX1444();
