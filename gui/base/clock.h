#pragma once
// The program's clock: SDL's millisecond tick and sleep, replaceable by tests.
#include <cstdint>

struct pollfd;

uint32_t Kw4_GetTicks();
void Kw4_Delay(uint32_t ms);
// Sleeps up to ms, waking early when one of the descriptors is ready (or a signal came).
void Kw4_Wait(pollfd* fds, int n, uint32_t ms);

typedef uint32_t (*Kw4TicksFn)();
typedef void (*Kw4DelayFn)(uint32_t);
typedef void (*Kw4WaitFn)(pollfd* fds, int n, uint32_t ms);
// Null restores SDL's own.
void Kw4_SetClock(Kw4TicksFn ticks, Kw4DelayFn delay);
// Null restores poll.
void Kw4_SetWait(Kw4WaitFn wait);
