#pragma once
// The screen saver: after the idle time the screen goes black and shows the pulsing system
// name, or with the reference switcher of type 256 one of the display patterns (moving and
// blinking names, image slide shows from the data disk). Input ends it and the page is drawn
// again.

#include "base/globals.h"

// Its settings are kept by the set-up page.
#include "pages/diag/screensaver.h"

// The system name the saver shows.
extern const char S_SYS_Name[];

// One pass with its elapsed milliseconds: counts down, starts the saver, draws one frame.
// 0 normal operation; 1 no saver on this page, with this setting or while a menu macro runs;
// 2 a window or pane is open (the count holds); 3 during a continuous load.
int ScreenSaver(int elapsed);
// Re-arms the count to the interval; when the saver showed, ends it, recreates the page and
// returns 1 (the caller drops the input that woke it), else 0.
int EndScreenSaver();
// 1 while the saver shows.
int IsSaver();
// One frame of the display pattern GL_ScreenSaverPTN_Mode (any other number: pattern 17). 0.
int ScreenSaver_ptn(int elapsed);

// The program's start state: count 600000 ms, patterns at their first positions (tests).
void Saver_Reset();
// Seeds the random source of the blink patterns' places.
void Saver_SeedRandom(unsigned seed);
// Milliseconds left before the saver starts (tests).
int Saver_Count();
// The number of the image the image patterns show, -1 while none (tests).
int Saver_ImageShown();
