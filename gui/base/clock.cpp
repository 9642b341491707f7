/*
 * Sends time, sleep and descriptor waits through three replaceable pointers, which start on SDL
 * and poll. The setters turn null into the default, so the pointers are never null and the calls
 * need no check.
 */
#include "base/clock.h"

#include <SDL.h>
#include <poll.h>

static uint32_t sdlTicks() { return SDL_GetTicks(); }
static void sdlDelay(uint32_t ms) { SDL_Delay(ms); }
static void pollWait(pollfd* fds, int n, uint32_t ms) { poll(fds, (nfds_t)n, (int)ms); }

static Kw4TicksFn g_ticks = sdlTicks;
static Kw4DelayFn g_delay = sdlDelay;
static Kw4WaitFn g_wait = pollWait;

uint32_t Kw4_GetTicks() { return g_ticks(); }
void Kw4_Delay(uint32_t ms) { g_delay(ms); }
void Kw4_Wait(pollfd* fds, int n, uint32_t ms) { g_wait(fds, n, ms); }

void Kw4_SetClock(Kw4TicksFn ticks, Kw4DelayFn delay)
{
    g_ticks = ticks ? ticks : sdlTicks;
    g_delay = delay ? delay : sdlDelay;
}

void Kw4_SetWait(Kw4WaitFn wait) { g_wait = wait ? wait : pollWait; }
