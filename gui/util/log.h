#pragma once
// The program log (kw4.log, rotated by size), the operator's error list (page 9900, written to
// kw4err.log) and the maintenance log. Lines carry a UTC time stamp:
// "[Mon DD hh:mm:ss][mod] text". A message is written when its level is at or above the
// current level and its module (0 to 1023) is switched on; other module numbers always pass.
// Outside text must reach these functions only as a "%s" argument, never as the format.
#include <cstdint>
#include <ctime>

// Kept here, below every module that reads them, so the log needs nothing above it:
// "DebugMode" of kw4.ini (set by LoadIniFile; the log also echoes to stdout and keeps 10
// generations), and 1 while the program runs from the RAM disk (set by init; no maintenance log).
extern int GL_DebugMode;
extern int GL_IsRamDisk;

// Below the lowest level a setting gives (0): lines that come with every message on a link are
// written only when KW4LOGLEVEL asks for them.
enum { LOG_LEVEL_TRACE = -1 };

enum {
    LOG_BUF_SIZE = 4096,
    LOG_FORMAT_MAX = 4032,  // a format text this long or longer is not formatted
    LOG_MODULE_MAX = 1024,
    ERR_MAX = 12000,
};

// Sets the log file (board path; null or "" = no file) and its size limit, switches every
// module on, takes the level from KW4LOGLEVEL when set, chooses 2 or 10 old generations, makes
// /mnt/data/log and writes the start banner. 0.
int Log_Init(const char* name, int size);
// 0 written; 1 level below the current one or no file; 2 module off; -1 file not opened.
int Log_Output(int level, int module, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
// The text as it stands, without stamp or module filter. 0 written or file not opened; 1 level
// below the current one.
int Log_Output2(int level, const char* text);
int Log_SetLevel(int level);
int Log_GetLevel();
// The current log file name (board path), "" when none.
const char* Log_GetFileName();

// 1 on, 0 off, -1 outside 0 to 1023.
int get_modulesw(int module);
// Switches one module on or off: 0; -1 outside 0 to 1023.
int set_modulesw(int module, int on);
// Size of a board file in bytes, -1 when it cannot be opened.
long get_filelength(const char* path);
// The first decimal number in /var/log2/.ramsize.tmp, -1 without that file.
int get_ramsize();

// Test seam: the clock of the time stamps (null = the system clock).
typedef time_t (*LogClockFn)();
void Log_SetClock(LogClockFn clock);

// The error list: one entry a failure of a batch operation, shown by page 9900.
// 0; -1 when the list is full (ERR_MAX entries) or memory runs out.
int Err_Add(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
int Err_Clear();
int Err_GetMax();
// Entry i (0 to Err_GetMax()-1): its text and its "hh:mm:ss" time; null outside the list.
// The list owns them until the next Err_Clear.
const char* Err_GetText(int i);
const char* Err_GetTime(int i);
// Object type 15: writes the list to /var/log2/kw4err.log ("[time] text" lines). 0.
int Err_Create();
// Object type 15 consumes nothing. 0. (The arguments are message arguments, MsgArg.)
int Err_Proc(int type, intptr_t ax, intptr_t bx, intptr_t cx, intptr_t dx);

// Appends "[Mon DD hh:mm:ss] [tag]text" to /mnt/data/log/maintenance.log (10 old generations).
// 0 written; 1 when running from the RAM disk; -1 when the file cannot be opened.
int SelfDiag_AddLog(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Repeats bounded: of the lines logged under one key (a kind of line, not its values), the first
// `first` of each period of LOG_REPEAT_PERIOD_S seconds are written and the rest counted. Once
// the period is over the count goes in one line "<key> ... repeated [K] times in [S] s, not
// logged." at the key's level, at the key's next line or the next line of the log. Only lines
// the level and module switches keep are counted. Log_Output's result, 3 for a counted line.
enum { LOG_REPEAT_PERIOD_S = 600 };
int Log_Repeat(const char* key, int first, int level, int module, const char* fmt, ...)
    __attribute__((format(printf, 5, 6)));
// The same bound for a caller that writes several lines as one: true when they are written.
bool Log_RepeatAdmit(const char* key, int first, int level, int module);
// Writes the counts whose period is over (the log does it by itself at most once a second).
void Log_FlushRepeats();
// Forgets every key (tests; Log_Init does it too).
void Log_ForgetRepeats();

// The lines logged while a block lives are one report (a routine that says what it found each
// time it runs): written at the block's end when they differ from the key's last report, and
// when they are the same as it, bounded as Log_Repeat bounds a line (`first` copies a period,
// then a count).
class LogRepeatBlock {
public:
    LogRepeatBlock(const char* key, int first);
    ~LogRepeatBlock();
    LogRepeatBlock(const LogRepeatBlock&) = delete;
    LogRepeatBlock& operator=(const LogRepeatBlock&) = delete;

private:
    const char* key_;
    int first_;
};
// The kinds of line bounded so, and how many copies a period keeps.
enum { kDeviceReportsLogged = 3, kTallyIgnoredLogged = 20 };
