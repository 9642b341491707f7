#pragma once
// Tessind: the panel interface daemon.

// The daemon's main: start-up and the loop; returns the exit code.
int Tessind_Main(int argc, char** argv);
