#pragma once
// The staged start-up: subscription sets and the initialize progress.

extern int GL_MainCounter;
extern int GL_InitProgress;
extern int GL_InitProgress_PaneID;

int InitialCommand0();
int InitialCommand1();
int InitialCommand2();
// Opens the start-up progress pane and restarts the staged sequence of the main loop.
int InitialProgress(int arg);
