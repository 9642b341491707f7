#pragma once
// The 800x600 screen the drawing targets draw on, in memory, with the drawing layer's buffers
// made for it (no font in the working folder: only the buffers).
#include <SDL.h>

#include "draw/tdl.h"
#include "fuzz_check.h"

inline SDL_Surface* kw4_fuzz_screen()
{
    SDL_Surface* screen =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    check(screen != nullptr);
    TDL_Init(screen);
    return screen;
}
