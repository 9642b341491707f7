/*
 * Fakes a left mouse click by pushing two SDL events at the midpoint of the record's corners.
 */
#include "touch.h"

#include <SDL.h>

#include <initializer_list>

void Demo_QueueTouch(const ButtonRecord& b)
{
    const int x = (b.x1 + b.x2) / 2, y = (b.y1 + b.y2) / 2;
    for (Uint8 type : {(Uint8)SDL_MOUSEBUTTONDOWN, (Uint8)SDL_MOUSEBUTTONUP}) {
        // Fields not set below, such as windowID and clicks, stay 0.
        SDL_Event e{};
        e.type = type;
        e.button.type = type;
        e.button.button = 1;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = (Uint16)x;
        e.button.y = (Uint16)y;
        SDL_PushEvent(&e);
    }
}
