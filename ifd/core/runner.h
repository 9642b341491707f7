#pragma once
// Running system tools without a shell: a command line split into an argument vector, the
// program path mapped below PANEL_ROOT, the child waited for with SIGCHLD blocked so that the
// daemon's reaper cannot take its status.

// Runs the command line and waits; the child's raw wait status, or -1 (null line, signal
// call, fork or wait failure).
int ifd_system(const char* cmdline);
// Replaces the calling process by the program of the command line; returns -1 on failure
// (null line, line of 256 characters or more, exec failure).
int ifd_exec(const char* cmdline);
// The process's limit of open descriptors (256 when the system names none).
int ifd_open_max();
