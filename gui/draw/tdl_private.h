#pragma once
// State shared between the parts of the drawing library (tdl.cpp, font.cpp); not for other
// modules.
#include <SDL.h>

namespace tdl {
extern int ScreenX;
extern int ScreenY;
extern SDL_Surface* FontDrwBuf;
// Pushes (x, y, w, h) to the display after clipping it to the screen; nothing when empty.
void update(int x, int y, int w, int h);
}  // namespace tdl
