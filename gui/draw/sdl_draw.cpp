/*
 * Records initialisation in a private flag and answers every display switch with 0.
 */
#include "draw/sdl_draw.h"

static bool g_drawReady = false;

void Draw_Init() { g_drawReady = true; }

int SDL_OutputExtDisplay_krb045(int) { return 0; }
