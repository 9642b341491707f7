#include "util/log.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/boardfs.h"
#include "common/repeat_bound.h"
#include "common/savefile.h"
#include "util/alloc.h"
#include "util/runner.h"
#include "util/syspath.h"

int GL_DebugMode = 0;
int GL_IsRamDisk = 0;

namespace {

char FileName[256] = "";
int FileSize = 1000000;
int Level = 0;
int filenum = 2;
unsigned char ModuleSw[LOG_MODULE_MAX / 8];
// One format buffer for the log, the error list and the maintenance log: no formatting call
// may be made from inside another.
char Buf[LOG_BUF_SIZE];
LogClockFn Clock = nullptr;

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char kMaintenanceLog[] = "/mnt/data/log/maintenance.log";
const char kErrorFile[] = "/var/log2/kw4err.log";

struct tm nowUtc()
{
    time_t t = Clock ? Clock() : time(nullptr);
    struct tm tm;
    gmtime_r(&t, &tm);
    return tm;
}

// The message into Buf, cut at 4095 characters; a format text of LOG_FORMAT_MAX characters or
// more is replaced by a fixed notice instead of being formatted.
void formatMessage(const char* fmt, va_list ap)
{
    if (!fmt)
        fmt = "";
    if (strlen(fmt) >= LOG_FORMAT_MAX)
        qlx_strncpy(Buf, "<<< TOO LONG OUTPUT!!! >>>", sizeof Buf);
    else
        vsnprintf(Buf, sizeof Buf, fmt, ap);
}

// When the file has reached limit bytes: .{gens-1} dropped, each .{g-1} becomes .{g}, the file
// becomes .0, and the next line starts a new file. A missing file never rotates.
void rotate(const char* boardName, int gens, long limit)
{
    const long length = get_filelength(boardName);
    if (length < 0 || length < limit)
        return;
    // The generations are moved in the log's folder reached without following a link: a link in
    // place of the folder moves nothing.
    const std::string host = PanelPath(boardName);
    auto gen = [&](int g) { return host + "." + std::to_string(g); };
    for (int g = gens - 1; g >= 1; --g) {
        board_remove(gen(g));
        board_rename(gen(g - 1), gen(g));
    }
    board_remove(gen(0));
    board_rename(host, gen(0));
}

}  // namespace

// ------------------------------------------------------------------ the log

int Log_Init(const char* name, int size)
{
    qlx_strncpy(FileName, name ? name : "", sizeof FileName);
    FileSize = size;
    memset(ModuleSw, 0xFF, sizeof ModuleSw);
    if (const char* env = getenv("KW4LOGLEVEL"))
        Level = (int)strtol(env, nullptr, 10);
    Log_ForgetRepeats();  // a new log starts with no counts
    filenum = (strncmp(FileName, "/mnt/data/", 10) == 0 || get_ramsize() > 32767 || GL_DebugMode)
                  ? 10
                  : 2;
    qlx_system("/bin/mkdir -p /mnt/data/log");
    Log_Output(0xFFFF, -1, "%s", "");
    Log_Output(0xFFFF, -1, "%s", "=== <<< START LOG >>> ==================================");
    Log_Output(0xFFFF, -1, "%s", "");
    return 0;
}

// A log file opened to append, never through a link in its place (the maintenance log and the
// log kept on the data disk lie in a folder of the disk's own). A refused link is said once a
// file, on standard error, as the log itself cannot take the line.
static FILE* openLog(const char* boardPath)
{
    static std::set<std::string> refused;
    const std::string path = PanelPath(boardPath);
    FILE* f = append_file_fopen(path);
    if (!f && errno == ELOOP && refused.insert(path).second)
        fprintf(stderr, "kw4: log [%s] is a link; nothing written through it\n", boardPath);
    return f;
}

namespace {
// Due counts are written before a line is formatted (they use the format buffer too).
void flushDueRepeats();
// Inside a report block: the line is kept for the block's end (true).
bool heldByBlock(int level, int module, const char* text);
}  // namespace

int Log_Output(int level, int module, const char* fmt, ...)
{
    if (level < Level)
        return 1;
    if (get_modulesw(module) == 0)
        return 2;
    flushDueRepeats();
    if (FileName[0])
        rotate(FileName, filenum, FileSize);
    va_list ap;
    va_start(ap, fmt);
    formatMessage(fmt, ap);
    va_end(ap);
    if (heldByBlock(level, module, Buf))
        return 0;
    const struct tm tm = nowUtc();
    if (GL_DebugMode)
        printf("%s\n", Buf);
    if (!FileName[0])
        return 1;
    FILE* f = openLog(FileName);
    if (!f)
        return -1;
    fprintf(f, "[%3s %02d %02d:%02d:%02d][%3d] %s\n", kMonths[tm.tm_mon], tm.tm_mday, tm.tm_hour,
            tm.tm_min, tm.tm_sec, module, Buf);
    fclose(f);
    return 0;
}

int Log_Output2(int level, const char* text)
{
    if (level < Level)
        return 1;
    if (!text)
        text = "";
    if (FileName[0])
        rotate(FileName, filenum, FileSize);
    if (GL_DebugMode)
        printf("%s\n", text);
    if (!FileName[0])
        return 0;
    if (FILE* f = openLog(FileName)) {
        fprintf(f, "%s\n", text);
        fclose(f);
    }
    return 0;
}

int Log_SetLevel(int level)
{
    Level = level;
    return 0;
}

int Log_GetLevel() { return Level; }

const char* Log_GetFileName() { return FileName; }

void Log_SetClock(LogClockFn clock) { Clock = clock; }

int get_modulesw(int module)
{
    if (module < 0 || module >= LOG_MODULE_MAX)
        return -1;
    return (ModuleSw[module / 8] >> (module % 8)) & 1;
}

int set_modulesw(int module, int on)
{
    if (module < 0 || module >= LOG_MODULE_MAX)
        return -1;
    const unsigned char bit = (unsigned char)(1u << (module % 8));
    if (on)
        ModuleSw[module / 8] |= bit;
    else
        ModuleSw[module / 8] &= (unsigned char)~bit;
    return 0;
}

long get_filelength(const char* path)
{
    if (!path)
        return -1;
    struct stat st;
    if (stat(PanelPath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return (long)st.st_size;
}

int get_ramsize()
{
    // A plain file only, never through a link, and no FIFO holds the start.
    FILE* f = board_fopen_read(PanelPath("/var/log2/.ramsize.tmp"));
    if (!f)
        return -1;
    int c;
    while ((c = fgetc(f)) != EOF && !(c >= '0' && c <= '9')) {
    }
    long v = 0;
    for (; c >= '0' && c <= '9'; c = fgetc(f))
        if (v < 1000000000L)
            v = v * 10 + (c - '0');
    fclose(f);
    return (int)v;
}

// ------------------------------------------------------------------ the error list

namespace {
char* Err[ERR_MAX];
char* ErrT[ERR_MAX];
int ErrMax = 0;
}  // namespace

int Err_Add(const char* fmt, ...)
{
    if (ErrMax >= ERR_MAX)
        return -1;
    va_list ap;
    va_start(ap, fmt);
    formatMessage(fmt, ap);
    va_end(ap);
    const struct tm tm = nowUtc();
    char* text = (char*)GDL_Malloc(strlen(Buf) + 1);
    if (!text)
        return -1;
    char* stamp = (char*)GDL_Malloc(12);
    if (!stamp) {
        GDL_Free(text);
        return -1;
    }
    strcpy(text, Buf);
    snprintf(stamp, 12, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    Err[ErrMax] = text;
    ErrT[ErrMax] = stamp;
    ErrMax++;
    return 0;
}

int Err_Clear()
{
    for (int i = 0; i < ErrMax; ++i) {
        GDL_Free(Err[i]);
        GDL_Free(ErrT[i]);
        Err[i] = ErrT[i] = nullptr;
    }
    ErrMax = 0;
    return 0;
}

int Err_GetMax() { return ErrMax; }

const char* Err_GetText(int i) { return i >= 0 && i < ErrMax ? Err[i] : nullptr; }

const char* Err_GetTime(int i) { return i >= 0 && i < ErrMax ? ErrT[i] : nullptr; }

int Err_Create()
{
    // The rows of the page's list are taken from Err_GetText / Err_GetTime by the list; the
    // file is the copy the operator can take away.
    // Replaced whole, never through a link in its place.
    SaveFile out(PanelPath(kErrorFile), SaveFile::kNoSync);
    FILE* f = out.stream();
    if (!f) {
        Log_Output(5, -1, "%s: not written, errno [%d]", kErrorFile, out.error());
        return 0;
    }
    for (int i = 0; i < ErrMax; ++i)
        fprintf(f, "[%s] %s\n", ErrT[i], Err[i]);
    out.commit();
    return 0;
}

int Err_Proc(int, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

// ------------------------------------------------------------------ maintenance records

int SelfDiag_AddLog(const char* tag, const char* fmt, ...)
{
    if (GL_IsRamDisk == 1)
        return 1;
    rotate(kMaintenanceLog, 10, FileSize);
    va_list ap;
    va_start(ap, fmt);
    formatMessage(fmt, ap);
    va_end(ap);
    const struct tm tm = nowUtc();
    FILE* f = openLog(kMaintenanceLog);
    if (!f)
        return -1;
    fprintf(f, "[%3s %02d %02d:%02d:%02d] [%s]%s\n", kMonths[tm.tm_mon], tm.tm_mday, tm.tm_hour,
            tm.tm_min, tm.tm_sec, tag ? tag : "", Buf);
    fclose(f);
    return 0;
}

// ------------------------------------------------------------------ bounded repeats

namespace {
bool InRepeat = false;  // writing a count or a block: no flush, no capture

void writeRepeatLine(int level, int module, const std::string& line)
{
    const bool was = InRepeat;
    InRepeat = true;
    Log_Output(level, module, "%s", line.c_str());
    InRepeat = was;
}

RepeatBound Repeats(LOG_REPEAT_PERIOD_S, 1024, writeRepeatLine);

struct BlockLine {
    int level;
    int module;
    std::string text;
};
std::vector<BlockLine>* Block = nullptr;

time_t repeatNow() { return Clock ? Clock() : time(nullptr); }

void flushDueRepeats()
{
    if (!InRepeat && Repeats.due(repeatNow()))
        Log_FlushRepeats();
}

bool heldByBlock(int level, int module, const char* text)
{
    if (!Block || InRepeat)
        return false;
    Block->push_back({level, module, text});
    return true;
}
}  // namespace

bool Log_RepeatAdmit(const char* key, int first, int level, int module)
{
    if (!key || level < Level || get_modulesw(module) == 0)
        return true;
    return Repeats.admit(key, first, level, module, repeatNow());
}

int Log_Repeat(const char* key, int first, int level, int module, const char* fmt, ...)
{
    if (!Log_RepeatAdmit(key, first, level, module))
        return 3;
    if (level < Level)
        return 1;
    if (get_modulesw(module) == 0)
        return 2;
    flushDueRepeats();
    va_list ap;
    va_start(ap, fmt);
    formatMessage(fmt, ap);
    va_end(ap);
    const std::string text = Buf;
    return Log_Output(level, module, "%s", text.c_str());
}

void Log_FlushRepeats() { Repeats.flush(repeatNow()); }

void Log_ForgetRepeats() { Repeats.clear(); }

LogRepeatBlock::LogRepeatBlock(const char* key, int first) : key_(nullptr), first_(first)
{
    // A block inside a block is part of the outer one.
    if (!Block && key) {
        key_ = key;
        Block = new std::vector<BlockLine>();
    }
}

LogRepeatBlock::~LogRepeatBlock()
{
    if (!key_)
        return;
    std::vector<BlockLine> lines;
    lines.swap(*Block);
    delete Block;
    Block = nullptr;
    if (lines.empty())
        return;
    std::string report;
    for (const BlockLine& l : lines)
        report += std::to_string(l.module) + " " + l.text + "\n";
    const time_t now = repeatNow();
    RepeatEntry* r = Repeats.entry(key_, lines.front().level, lines.front().module, now);
    if (r && r->last == report) {
        if (r->written >= first_) {
            ++r->counted;
            return;
        }
        ++r->written;
    } else if (r) {
        // A changed report is news: written whatever the period holds, and a new period begins.
        if (r->counted > 0)
            Repeats.writeCount(key_, *r, now);
        *r = RepeatEntry{r->level, r->module, 1, 0, now, report};
    }
    InRepeat = true;
    for (const BlockLine& l : lines)
        Log_Output(l.level, l.module, "%s", l.text.c_str());
    InRepeat = false;
}
