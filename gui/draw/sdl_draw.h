#pragma once
// The drawing-primitive layer over SDL and SDL_gfx that start-up and the manual viewer
// initialise, and the board's external display output.
#include <SDL.h>

void Draw_Init();
// Switches the board's external display output; a board without one has nothing to switch.
int SDL_OutputExtDisplay_krb045(int on);
