#pragma once
// Running system tools and the small string helpers every module uses.
//
// The runner never uses a shell: a command line is split into an argument vector (white space
// separates, double quotes group words and are dropped) and the program is executed directly.
// The program path is mapped below PANEL_ROOT (PanelPath); the argument vector the child sees
// keeps the command as written. There is no search of PATH: a relative program name is taken
// relative to the working folder. Lines of more than QLX_CMDLINE_MAX characters are refused.
#include <cstdio>

enum { QLX_CMDLINE_MAX = 255, QLX_ARGV_MAX = 256 };

// Splits a command line as qlx_exec does, into buf (QLX_CMDLINE_MAX+1 bytes) and argv
// (QLX_ARGV_MAX pointers, null-terminated). The argument count; -1 for a null or too long line.
int qlx_splitargs(const char* cmdline, char* buf, char** argv);
// Replaces the process image with the command. Returns only on failure: -1 for a null, empty or
// too long line, or when the program cannot be executed.
int qlx_exec(const char* cmdline);
// Replaces the process image with the argument vector (null-terminated, argv[0] the board
// path of the program, mapped like a line's first word). Each element reaches the program as
// one argument, whatever blanks or quotes it holds. Returns only on failure: -1.
int qlx_execv(const char* const* argv);
// Runs the command in a child and waits for it: the wait status (0 = exit code 0); -1 for a
// null line or when fork or waiting fails. A line that cannot run gives exit status 255.
// SIGINT and SIGQUIT are ignored and SIGCHLD blocked while it waits.
int qlx_system(const char* cmdline);
// The same for an argument vector (values from tallies go this way, never through a line).
int qlx_systemv(const char* const* argv);
// Runs the command and writes its standard output into the board file path (created or
// truncated). The qlx_pclose status; -1 for a null argument or when the file or pipe fails.
int qlx_system_and_redirect(const char* cmdline, const char* path);
// A stream on the child's standard output ("r") or standard input ("w"); null on failure
// (errno EINVAL for any other mode).
FILE* qlx_popen(const char* cmdline, const char* mode);
FILE* qlx_popenv(const char* const* argv, const char* mode);
// Closes a stream of qlx_popen and waits for its child: the wait status; -1 for a stream that
// qlx_popen did not open, a stream with an error, or a failed wait.
int qlx_pclose(FILE* stream);
// The process's limit of open files (256 when the system sets none); cached.
int open_max();

// Bounded copy: at most size-1 characters, dst[size-1] always written. Returns dst.
char* qlx_strncpy(char* dst, const char* src, unsigned size);
// Bounded append: dst is first cut to size-1 characters, then as much of src appended as
// keeps the text within size-1 characters. Returns dst.
char* qlx_strncat(char* dst, const char* src, unsigned size);
// Copies exactly len characters (NUL-padded) and writes NUL at dst[len]; dst holds len+1.
char* strncpy_close(char* dst, const char* src, int len);
// Copies len characters (len lowered to size-1 when not below size) and terminates at
// dst[len]; null for a null dst or src or a size of 0.
char* strncpy_secu(char* dst, const char* src, unsigned size, unsigned len);

// Case-insensitive compare, compare of n characters and substring search (ASCII).
int StrICmp(const char* a, const char* b);
int StrNICmp(const char* a, const char* b, int n);
char* StrIStr(const char* text, const char* find);

// Name sanitisers, in place: characters unfit for the kind of name become "_", the text ends
// at the first later control or non-ASCII character, and a text starting with one is emptied.
// 1 when the text is not empty afterwards, else 0.
int StrFileName(char* text);     // file names: blank " * , . / : ; < > ? \ |
int StrFatFileName(char* text);  // FAT file names: blank " * / : < > ? \ |
int StrRegName(char* text);      // register names: blank " * , . / : ; < > ? \ (bar stays)
int StrSourceName(char* text);   // source names: the comma
// ASCII letters to upper case in place; 0.
int StrUpr(char* text);
