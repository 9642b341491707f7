#pragma once
// Gives the window layer what it needs of the program (page table, tallies, knob column).
void Window_InstallEnv();
