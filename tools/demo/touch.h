#pragma once
// A touch on a button's centre, queued as the board's touch panel reports it (press, then
// release), for the demo programs that touch their pages by themselves.
#include "widgets/bt.h"

void Demo_QueueTouch(const ButtonRecord& b);
