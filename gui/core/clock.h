#pragma once
// The program's clock: SDL's millisecond tick and sleep, replaceable by tests.
#include <cstdint>

uint32_t Kw4_GetTicks();
void Kw4_Delay(uint32_t ms);

typedef uint32_t (*Kw4TicksFn)();
typedef void (*Kw4DelayFn)(uint32_t);
// Null restores SDL's own.
void Kw4_SetClock(Kw4TicksFn ticks, Kw4DelayFn delay);
