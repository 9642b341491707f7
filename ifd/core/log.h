#pragma once
// The daemon log: Log_Output(level, module, format, ...) into size-rotated files. A line is kept
// when its level reaches the current level and its module is switched on. Lines below the
// extension level go to /var/log2/<name>.log, the others to /mnt/data/log/<name>_<level>.log.
// Levels: 0 trace, 1 details, 2 data, 3 survivable errors, 4 serious errors, 5 send errors.
#include <cstdint>

enum { LOG_TRACE = 0, LOG_DETAIL = 1, LOG_DATA = 2, LOG_ERROR = 3, LOG_SERIOUS = 4,
       LOG_SENDERR = 5 };

// Size of the shared hex-dump buffer the daemon's callers format into.
enum { LOG_DUMP_BUFSIZE = 130944 };

// Sets the base name (cut to 255 characters) and size limit, switches every module on, takes the
// level from LOGLEVEL (or 0) and writes the start lines. 0.
int Log_Init(const char* name, long size);
// 1 level below the current level, 2 module off, -1 file not opened, 0 written.
int Log_Output(int level, int module, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
// Whether Log_Output would keep a line of this level at all (before its module's switch): a
// caller that logs once for each of many items asks first.
bool Log_Keeps(int level);
// One report: the line Log_Output writes and, with REPORT_STDOUT, the same text and a line feed
// on standard output, whatever the log's level and module switches keep. Log_Output's result.
enum ReportTo { REPORT_LOG = 0, REPORT_STDOUT = 1 };
int Log_Report(ReportTo to, int level, int module, const char* fmt, ...)
    __attribute__((format(printf, 4, 5)));
int Log_SetLevel(int level, int extlevel);

// While a scope made with `on` lives, lines below LOG_SERIOUS are neither written nor printed:
// for work that repeats what was already reported in full (a line refused before).
class LogQuietScope {
public:
    explicit LogQuietScope(bool on);
    ~LogQuietScope();
    LogQuietScope(const LogQuietScope&) = delete;
    LogQuietScope& operator=(const LogQuietScope&) = delete;

private:
    bool on_;
};
// While a scope lives, a line (module and text) that was written inside such a scope before is
// not written again: for work that runs once a VD, where a decoder that cannot decode a value
// would otherwise say so every pass. The lines kept are bounded; past the bound, the oldest are
// forgotten.
class LogOnceScope {
public:
    LogOnceScope();
    ~LogOnceScope();
    LogOnceScope(const LogOnceScope&) = delete;
    LogOnceScope& operator=(const LogOnceScope&) = delete;
};
// Forgets the lines said inside the scopes (tests).
void Log_ForgetSaidOnce();
// -1 for a module outside 0 to 1023, else 0.
int Log_SetModule(int module, int on);
int Log_SetAllModule(int on);
// 1 or 0 for modules 0 to 1023; any other module counts as on.
int get_modulesw(int module);

// The daemon's set-up from Tessind.ini (after load_inifile).
int log_initialize();
// The settings' log level; dumps are built at 2 or lower and printed too at 1 or lower.
int log_get_loglevel();
// Sets the log level (with the settings' extension level) and stores it; returns it.
int log_set_loglevel(int level);
// 1 when the data disk cannot be trusted (marker files, disk check), else 0.
int is_hdderror();

// "prefix[XX XX ... ]." into dst within dstsize; -1 for null dst or bytes or a length of 0.
int set_LogCmdData(const char* prefix, char* dst, const uint8_t* bytes, int len, int dstsize);
// Logs (and at log level 1 or lower prints) a hex dump of bytes, built only when the log level
// is 2 or lower.
void ifd_log_dump(int level, int module, const char* prefix, const uint8_t* bytes, int len);

// For fatal signal handlers: appends one fixed line to the main log with only
// async-signal-safe calls.
void Log_FatalLine(const char* text);

// While a scope made with `on` lives, lines below LOG_SERIOUS are held back instead of written:
// for work whose lines are news only if it succeeds (a line refused before may be served now).
// release() writes what was held (into an enclosing scope's hold, if one is on); a scope that
// ends without it drops its lines. At most kHeldMax lines are kept; the rest are counted.
class LogHoldScope {
public:
    explicit LogHoldScope(bool on);
    ~LogHoldScope();
    void release();
    LogHoldScope(const LogHoldScope&) = delete;
    LogHoldScope& operator=(const LogHoldScope&) = delete;
    enum { kHeldMax = 64 };

private:
    bool on_;
};

// Whether a hold scope is on (a line below LOG_SERIOUS would be held).
bool Log_Holding();

// Repeats bounded: of the lines logged under one key (a kind of line, not its values), the first
// `first` of each period of LOG_REPEAT_PERIOD_S seconds are written and the rest counted. Once
// the period is over the count goes in one line "<key> ... repeated [K] times in [S] s, not
// logged." at the key's level, at the key's next line or the next line of the log. Only lines
// the level and module switches keep are counted. Log_Output's result, 3 for a counted line.
enum { LOG_REPEAT_PERIOD_S = 600 };
int Log_Repeat(const char* key, int first, int level, int module, const char* fmt, ...)
    __attribute__((format(printf, 5, 6)));
// The same bound for a caller that writes several lines as one (a dump): true when they are
// to be written, false when they are counted.
bool Log_RepeatAdmit(const char* key, int first, int level, int module);
// Writes the counts whose period is over (each line the log writes does it at most once a
// second; the daemon's loop calls it every wake-up).
void Log_FlushRepeats();
// Tests: the clock of the periods (null: time()) and forgetting every key.
void Log_SetRepeatClock(long long (*now_s)());
void Log_ForgetRepeats();
// The kinds of line bounded so, and how many lines of a kind a period keeps.
enum { kShortWritesLogged = 10, kIllegalNamesLogged = 5, kIllegalOffsetsLogged = 5 };
