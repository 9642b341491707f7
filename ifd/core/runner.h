#pragma once
// Running system tools without a shell: a command line split into an argument vector (or an
// argument vector given as it is), the program path mapped below PANEL_ROOT, the child waited
// for with SIGCHLD blocked so that the daemon's reaper cannot take its status. The time-out
// variants kill the child when their time is up, so the loop never stands still for ever.
#include <cstdio>

enum { IFD_CMDLINE_MAX = 255, IFD_DEFAULT_TIMEOUT = 5 };

// Runs the command line and waits; the child's raw wait status, or -1 (null line, signal
// call, fork or wait failure).
int ifd_system(const char* cmdline);
// As ifd_system, but gives up after seconds (5 when 0 or less): the child is killed and -1
// returned.
int ifd_system_with_timeout(const char* cmdline, int seconds);
// Replaces the calling process by the program of the command line; returns -1 on failure
// (null line, line of 256 characters or more, exec failure).
int ifd_exec(const char* cmdline);
// A stream on the child's standard output ("r") or standard input ("w"); null on failure
// (errno EINVAL for another mode). One stream at a time.
FILE* ifd_popen(const char* cmdline, const char* mode);
// Closes a stream of ifd_popen and waits for its child: the raw wait status, or -1 (a stream
// it did not open, a read error on the stream, a failed wait).
int ifd_pclose(FILE* fp);
// As ifd_popen / ifd_pclose with a time-out that runs from the open to the close.
FILE* ifd_popen_with_timeout(const char* cmdline, const char* mode, int seconds);
int ifd_pclose_with_timeout(FILE* fp);
// Runs the command line with its standard output written into outpath (created or
// truncated); the child's close status (0 when it succeeded), or -1 (null line or path, file
// or stream not opened).
int ifd_system_and_redirect(const char* cmdline, const char* outpath);
int ifd_system_and_redirect_with_timeout(const char* cmdline, const char* outpath, int seconds);
// Runs argv[0] (a board path, mapped below PANEL_ROOT; the program gets the part after the
// last "/" as its first argument) with the remaining arguments exactly as given, no shell and
// no splitting. Standard output goes to out_fd when it is 0 or more. seconds > 0 bounds the
// wait (the child is killed, -1); 0 or less waits without bound. The raw wait status, or -1.
int ifd_run_argv(const char* const* argv, int out_fd, int seconds);
// Starts argv[0] (mapped as for ifd_run_argv) in a child of its own and does not wait for it:
// the child closes every descriptor above standard error (the daemon's listeners must not
// outlive the daemon in it), ends with the daemon, sleeps delay_seconds when positive, then
// executes the program. The child's pid, or -1 when the fork fails.
int ifd_spawn_argv(const char* const* argv, int delay_seconds);
// The process's limit of open descriptors (256 when the system names none).
int ifd_open_max();
