#pragma once
// The screen saver.

extern int GL_ScreenSaver_Now;

// One step of the saver with the elapsed time of the pass.
int ScreenSaver(int elapsed);
// Restarts the idle timer; 1 when it ended a running saver, else 0.
int EndScreenSaver();
