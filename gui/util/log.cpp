#include "util/log.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "common/boardfs.h"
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

int Log_Output(int level, int module, const char* fmt, ...)
{
    if (level < Level)
        return 1;
    if (get_modulesw(module) == 0)
        return 2;
    if (FileName[0])
        rotate(FileName, filenum, FileSize);
    va_list ap;
    va_start(ap, fmt);
    formatMessage(fmt, ap);
    va_end(ap);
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
