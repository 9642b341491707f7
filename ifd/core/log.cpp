/*
 * Writes the daemon's log lines to size-rotated files. Log_Output, Log_Report and Log_Repeat meet
 * in log_line, which filters by level, quiet scope and module, formats the text, then lets a hold
 * scope keep it back or a once-scope drop it before write_line appends it. The filters, scope
 * state and format buffer are globals used without a lock. Log_Init has to run first: it sets the
 * file name and size limit, switches the modules on and stores the path that Log_FatalLine needs.
 */
#include "core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <initializer_list>
#include <set>
#include <string>
#include <map>
#include <vector>

#include "common/boardfs.h"
#include "common/repeat_bound.h"
#include "common/savefile.h"
#include "core/ini.h"
#include "core/runner.h"
#include "core/syspath.h"
#include "core/util.h"

namespace {
char FileName[256] = "Tessind";
long FileSize = 1048576;
int Level = 0;
int ExtLevel = 10;
// One bit per module, 32 to a word: module 86 is bit 22 of word 2. The bits start at 0, so modules
// 0 to 1023 are off until they are switched on.
uint32_t ModuleSw[1024 / 32];
char MainPath[4096];  // kept for the fatal-signal line, which may not allocate

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const int kMsgBufSize = 16384;
// Bounds the format string, not the result; vsnprintf cuts the finished text to 16383 characters.
const size_t kMaxFormat = 16319;

// Log files found to be links, each said once.
std::set<std::string> RefusedLogs;

std::string main_log_path() { return ifd_path(std::string("/var/log2/") + FileName + ".log"); }

// Keeps the file plus ten old generations: file -> .0 -> .1 ... -> .9 (dropped). Renamed and
// removed in folders reached without following a link: a log folder that is a link moves or
// drops nothing outside it.
void rotate(const std::string& file)
{
    char from[4200], to[4200];
    // Works from the oldest name down, so each name is vacated before the next younger file moves
    // into it. Counting upwards would carry .0 along to .9 and lose the generations between.
    for (int n = 9; n >= 1; --n) {
        snprintf(to, sizeof to, "%s.%d", file.c_str(), n);
        snprintf(from, sizeof from, "%s.%d", file.c_str(), n - 1);
        board_remove(to);
        board_rename(from, to);
    }
    snprintf(to, sizeof to, "%s.0", file.c_str());
    board_remove(to);
    board_rename(file, to);
}

int write_line(int level, int module, const char* msg)
{
    std::string file;
    // With ExtLevel 4, a level 3 line goes to the main log and a level 5 line to
    // /mnt/data/log/<FileName>_5.log.
    if (level < ExtLevel) {
        file = main_log_path();
    } else {
        char name[320];
        snprintf(name, sizeof name, "/mnt/data/log/%s_%d.log", FileName, level);
        file = ifd_path(name);
    }
    struct stat st;
    // The size is checked before the append, so a file one byte short of the limit still takes a
    // whole line and is rotated at the next one.
    if (stat(file.c_str(), &st) == 0 && st.st_size >= FileSize)
        rotate(file);
    time_t now = time(nullptr);
    struct tm tm;
    // UTC, like the time Log_FatalLine works out by hand, so both kinds of line sort together.
    gmtime_r(&now, &tm);
    // Never through a link in the log's place (the data disk's log folder is the medium's own).
    FILE* f = append_file_fopen(file);
    if (!f) {
        // Reads errno as the failed open left it, so no other call may come between. The insert
        // succeeds once per file name, and the set is not cleared while the process runs.
        if (errno == ELOOP && RefusedLogs.insert(file).second) {
            // Said once a file: in the main log for a data-disk log, else on standard error.
            char line[4400];
            snprintf(line, sizeof line, "[%3s %02d %02d:%02d:%02d][%3d] log: [%s] is a link; nothing written through it",
                     kMonths[tm.tm_mon], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, module, file.c_str());
            FILE* main = file == main_log_path() ? nullptr : append_file_fopen(main_log_path());
            fprintf(main ? main : stderr, "%s\n", line);
            if (main)
                fclose(main);
        }
        return -1;
    }
    fprintf(f, "[%3s %02d %02d:%02d:%02d][%3d] %s\n", kMonths[tm.tm_mon], tm.tm_mday, tm.tm_hour,
            tm.tm_min, tm.tm_sec, module, msg);
    fclose(f);
    return 0;
}

char DumpBuf[LOG_DUMP_BUFSIZE];
}  // namespace

int Log_Init(const char* name, long size)
{
    // Has to precede the MainPath copy below, which is built from FileName.
    ifd_strncpy(FileName, name ? name : "", sizeof FileName);
    FileSize = size;
    Log_ForgetRepeats();  // a new log starts with no counts
    Log_SetAllModule(1);
    const char* env = getenv("LOGLEVEL");
    Level = env ? atoi(env) : 0;
    ifd_strncpy(MainPath, main_log_path().c_str(), sizeof MainPath);
    // The start lines have level 2, so a LOGLEVEL of 3 or more drops them. Module -1 lies outside
    // the switch table and counts as on.
    Log_Output(2, -1, "%s", "");
    Log_Output(2, -1, "%s", "=== <<< START LOG >>> ==================================");
    Log_Output(2, -1, "%s", "");
    return 0;
}

namespace {
// These count the live scopes rather than flag them, so the end of an inner scope leaves the outer
// one in force.
int gQuiet = 0;
int gOnce = 0;
// The lines said inside the once-scopes, oldest first.
std::set<std::string> gSaid;
// Holds the same keys as gSaid in order of arrival, because the set alone cannot tell which is
// oldest. The two must change together.
std::deque<std::string> gSaidOrder;
const size_t kSaidMax = 4096;

bool quieted(int level) { return gQuiet > 0 && level < LOG_SERIOUS; }

// The held lines of the hold scopes that are on, innermost last.
struct HeldLine {
    int level;
    int module;
    std::string text;
    bool out;  // printed too (Log_Report to standard output)
};
struct HeldLines {
    std::vector<HeldLine> lines;
    long dropped = 0;
};
std::vector<HeldLines> gHolds;
bool gReportOut = false;  // the line being logged is a report to standard output too

// Inside a hold: the line is kept back (true), to be written on release.
bool held(int level, int module, const char* msg)
{
    // Serious lines are not held, so they can reach the file ahead of older lines that are still
    // waiting for release.
    if (gHolds.empty() || level >= LOG_SERIOUS)
        return false;
    HeldLines& h = gHolds.back();
    if (h.lines.size() < LogHoldScope::kHeldMax)
        h.lines.push_back({level, module, msg, gReportOut});
    else
        ++h.dropped;
    return true;
}

void flush_repeats_at_most_once_a_second();

// Inside a once-scope: false for a line said there before, else it is noted.
bool first_time(int module, const char* msg)
{
    if (gOnce == 0)
        return true;
    // The level is not part of the key: the same text from the same module at another level counts
    // as said.
    std::string key = std::to_string(module) + " " + msg;
    if (!gSaid.insert(key).second)
        return false;
    gSaidOrder.push_back(std::move(key));
    // The 4097th key pushes out the oldest. Saying a line again does not renew its age.
    if (gSaidOrder.size() > kSaidMax) {
        gSaid.erase(gSaidOrder.front());
        gSaidOrder.pop_front();
    }
    return true;
}

// Uses up ap, so a caller that needs the arguments twice must copy them first. Holding comes
// before printing and the once check, so a held line goes through both only when it is released.
int log_line(int level, int module, const char* fmt, va_list ap)
{
    if (level < Level || quieted(level))
        return 1;
    if (!get_modulesw(module))
        return 2;
    // One buffer serves every call. Nothing between formatting and write_line may log through
    // log_line again, or the pending text would be overwritten.
    static char msg[kMsgBufSize];
    if (strlen(fmt) > kMaxFormat)
        ifd_strncpy(msg, "<<< TOO LONG OUTPUT!!! >>>", sizeof msg);
    else
        vsnprintf(msg, sizeof msg, fmt, ap);
    if (held(level, module, msg))
        return 0;
    // Printing comes before the once check, so a repeat inside a once-scope still reaches standard
    // output and only its file copy is dropped.
    if (gReportOut) {
        fputs(msg, stdout);
        putchar('\n');
    }
    if (!first_time(module, msg))
        return 3;
    flush_repeats_at_most_once_a_second();
    return write_line(level, module, msg);
}
}  // namespace

bool Log_Keeps(int level) { return !(level < Level || quieted(level)); }

int Log_Output(int level, int module, const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = log_line(level, module, fmt, ap);
    va_end(ap);
    return r;
}

int Log_Report(ReportTo to, int level, int module, const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    const bool report = to == REPORT_STDOUT && !quieted(level);
    // Printed where the log takes the line (a held line is printed on release), else here.
    if (report && (level < Level || !get_modulesw(module))) {
        // vprintf uses up its argument list, and log_line below still needs ap.
        va_list out;
        va_copy(out, ap);
        vprintf(fmt, out);
        va_end(out);
        putchar('\n');
    }
    // The exact complement of the test above, so a report is printed in one place: with Level 3, a
    // level 2 report is printed above; with Level 1, log_line prints or holds it.
    gReportOut = report && !(level < Level || !get_modulesw(module));
    int r = log_line(level, module, fmt, ap);
    gReportOut = false;
    va_end(ap);
    return r;
}

LogQuietScope::LogQuietScope(bool on) : on_(on)
{
    if (on_)
        ++gQuiet;
}

LogQuietScope::~LogQuietScope()
{
    if (on_)
        --gQuiet;
}

LogOnceScope::LogOnceScope() { ++gOnce; }

LogOnceScope::~LogOnceScope() { --gOnce; }

void Log_ForgetSaidOnce()
{
    gSaid.clear();
    gSaidOrder.clear();
}

int Log_SetLevel(int level, int extlevel)
{
    Level = level;
    ExtLevel = extlevel;
    return 0;
}

int Log_SetModule(int module, int on)
{
    if (module < 0 || module > 1023)
        return -1;
    if (on)
        ModuleSw[module / 32] |= 1u << (module % 32);
    else
        ModuleSw[module / 32] &= ~(1u << (module % 32));
    return 0;
}

int Log_SetAllModule(int on)
{
    memset(ModuleSw, on ? 0xFF : 0x00, sizeof ModuleSw);
    return 0;
}

int get_modulesw(int module)
{
    if (module < 0 || module > 1023)
        return 1;
    return (ModuleSw[module / 32] >> (module % 32)) & 1u;
}

int is_hdderror()
{
    // The first two markers signal an error by being present, the third by being absent. The disk
    // command runs only when all three look good.
    if (is_fileexist(ifd_path("/var/log/.tmpdiskerror").c_str()) ||
        is_fileexist(ifd_path("/var/log/.datadiskerror").c_str()) ||
        !is_fileexist(ifd_path("/mnt/data/.HARDDISK_IS_AVAILABLE_1.0.0").c_str()))
        return 1;
    return ifd_system("/sbin/sfdisk -l /dev/hdc") != 0 ? 1 : 0;
}

int log_initialize()
{
    Log_Init("Tessind", 1048576);
    // Level 6 silences levels 0 to 5, and the high extension level keeps lines below 65535 in the
    // main log, away from /mnt/data.
    if (is_hdderror())
        Log_SetLevel(6, 65535);
    else
        Log_SetLevel(InitInfo.LogInitLevel, InitInfo.LogExtLevel);
    // Sets or clears the whole table first; the single modules switched on below would otherwise
    // be wiped.
    Log_SetAllModule(InitInfo.LogAddAllModule ? 1 : 0);
    if (!InitInfo.LogAddAllModule)
        for (int m : {1, 14, 86, 87, 29, 77, 76, 75, 78})
            Log_SetModule(m, 1);
    return 0;
}

// Returns the stored setting, which differs from the level in force after log_initialize has found
// a disk error.
int log_get_loglevel() { return InitInfo.LogInitLevel; }

int log_set_loglevel(int level)
{
    Log_SetLevel(level, InitInfo.LogExtLevel);
    InitInfo.LogInitLevel = level;
    return level;
}

int set_LogCmdData(const char* prefix, char* dst, const uint8_t* bytes, int len, int dstsize)
{
    if (!dst || !bytes || len <= 0 || dstsize <= 0)
        return -1;
    static const char hex[] = "0123456789ABCDEF";
    int pos = 0;
    // Drops characters once only the terminator's place is left. Prefix "A" with bytes 1F 02 gives
    // "A[1F 02 ]."; with dstsize 8 it ends as "A[1F 02".
    auto put = [&](char c) {
        if (pos < dstsize - 1)
            dst[pos++] = c;
    };
    if (prefix)
        for (const char* p = prefix; *p; ++p)
            put(*p);
    put('[');
    for (int i = 0; i < len && pos < dstsize - 1; ++i) {
        put(hex[bytes[i] >> 4]);
        put(hex[bytes[i] & 15]);
        put(' ');
    }
    put(']');
    put('.');
    dst[pos] = '\0';
    return 0;
}

void ifd_log_dump(int level, int module, const char* prefix, const uint8_t* bytes, int len)
{
    int lv = log_get_loglevel();
    if (lv > 2)
        return;
    if (set_LogCmdData(prefix, DumpBuf, bytes, len, sizeof DumpBuf) != 0)
        return;
    Log_Report(lv <= 1 ? REPORT_STDOUT : REPORT_LOG, level, module, "%s", DumpBuf);
}

// Only write(), open() and arithmetic: this runs inside a fault handler.
void Log_FatalLine(const char* text)
{
    // An empty MainPath means Log_Init has not run. The line counts as level 4, so a higher Level
    // suppresses it.
    if (Level > 4 || !MainPath[0])
        return;
    int fd = open(MainPath, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    long t = (long)time(nullptr);
    long days = t / 86400, secs = t % 86400;
    // Civil date from days since 1970-01-01.
    long z = days + 719468, era = z / 146097, doe = z - era * 146097;
    // Counts years from 1 March, which puts the leap day last; mp 0 is March. For day 0, doe is
    // 135080, yoe 369, doy 306 and mp 10, giving day 1 of month 1.
    long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
    int day = (int)(doy - (153 * mp + 2) / 5 + 1), mon = (int)(mp < 10 ? mp + 3 : mp - 9);
    int hh = (int)(secs / 3600), mm = (int)(secs / 60 % 60), ss = (int)(secs % 60);
    char line[256];
    int n = 0;
    auto put2 = [&](int v) {
        line[n++] = (char)('0' + v / 10);
        line[n++] = (char)('0' + v % 10);
    };
    line[n++] = '[';
    memcpy(line + n, kMonths[mon - 1], 3);
    n += 3;
    line[n++] = ' ';
    put2(day);
    line[n++] = ' ';
    put2(hh);
    line[n++] = ':';
    put2(mm);
    line[n++] = ':';
    put2(ss);
    memcpy(line + n, "][ -1] ", 7);
    n += 7;
    // Stops early enough for the line feed to fit: after the 23-byte head, at most 231 characters
    // of text are kept.
    for (const char* p = text; *p && n < (int)sizeof line - 2; ++p)
        line[n++] = *p;
    line[n++] = '\n';
    ssize_t w = write(fd, line, (size_t)n);
    (void)w;
    close(fd);
}

// ------------------------------------------------------------------ held lines

LogHoldScope::LogHoldScope(bool on) : on_(on)
{
    if (on_)
        gHolds.emplace_back();
}

LogHoldScope::~LogHoldScope()
{
    // Pops the innermost hold, so scopes must end in reverse order of their start. After release()
    // on_ is false and nothing is popped twice.
    if (on_)
        gHolds.pop_back();
}

bool Log_Holding() { return !gHolds.empty(); }

void LogHoldScope::release()
{
    if (!on_)
        return;
    // Taken off the stack before the replay; otherwise Log_Output would hold the lines again in
    // this same scope.
    HeldLines h = std::move(gHolds.back());
    gHolds.pop_back();
    on_ = false;
    for (const HeldLine& l : h.lines) {
        gReportOut = l.out;
        // Passes through log_line again, so the level, module and once filters apply as they stand
        // at release. The "%s" keeps percent signs in the finished text from being read as
        // formats.
        Log_Output(l.level, l.module, "%s", l.text.c_str());
        gReportOut = false;
    }
    if (h.dropped > 0 && !h.lines.empty())
        Log_Output(h.lines.back().level, h.lines.back().module, "log: [%ld] more lines of this work not kept.",
                   h.dropped);
}

// ------------------------------------------------------------------ bounded repeats

namespace {
// Goes straight to write_line, because log_line would overwrite its shared buffer while the line
// that triggered the flush is still in it.
void write_repeat_line(int level, int module, const std::string& line) { write_line(level, module, line.c_str()); }

RepeatBound gRepeats(LOG_REPEAT_PERIOD_S, 1024, write_repeat_line);
long long repeat_clock_time() { return (long long)time(nullptr); }
long long (*gRepeatNow)() = repeat_clock_time;

void flush_repeats_at_most_once_a_second()
{
    const long long now = gRepeatNow();
    if (gRepeats.due(now))
        gRepeats.flush(now);
}
}  // namespace

bool Log_RepeatAdmit(const char* key, int first, int level, int module)
{
    // Nothing the log would not keep is counted (a dump still goes to standard output).
    if (!Log_Keeps(level) || !get_modulesw(module) || !key)
        return true;
    // A held line may never be written: it is not counted (its release writes it as it is).
    if (!gHolds.empty() && level < LOG_SERIOUS)
        return true;
    return gRepeats.admit(key, first, level, module, gRepeatNow());
}

int Log_Repeat(const char* key, int first, int level, int module, const char* fmt, ...)
{
    // An admitted line may still be filtered out or held: Log_RepeatAdmit also returns true for
    // lines it does not count, and log_line then decides.
    if (!Log_RepeatAdmit(key, first, level, module))
        return 3;
    va_list ap;
    va_start(ap, fmt);
    int r = log_line(level, module, fmt, ap);
    va_end(ap);
    return r;
}

void Log_FlushRepeats()
{
    if (!gRepeats.empty())
        gRepeats.flush(gRepeatNow());
}

void Log_SetRepeatClock(long long (*now_s)()) { gRepeatNow = now_s ? now_s : repeat_clock_time; }

void Log_ForgetRepeats()
{
    gRepeats.clear();
}
