#include "core/clock.h"

#include <SDL.h>

static uint32_t sdlTicks() { return SDL_GetTicks(); }
static void sdlDelay(uint32_t ms) { SDL_Delay(ms); }

static Kw4TicksFn g_ticks = sdlTicks;
static Kw4DelayFn g_delay = sdlDelay;

uint32_t Kw4_GetTicks() { return g_ticks(); }
void Kw4_Delay(uint32_t ms) { g_delay(ms); }

void Kw4_SetClock(Kw4TicksFn ticks, Kw4DelayFn delay)
{
    g_ticks = ticks ? ticks : sdlTicks;
    g_delay = delay ? delay : sdlDelay;
}
