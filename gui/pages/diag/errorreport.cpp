// Error and status reports of the devices' status dumps. Each dump line is recognised by its
// fixed prefix; a power supply's lines count only after the line that reports it present, the
// reference's status only after its exist line and its lock only after both.
#include "pages/diag/errorreport.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "common/boardfs.h"

namespace {

// What one kind of dump knows and how its lines are written.
struct ReaderKind {
    const char* name;     // "SWR", "FXU", "PNL", "DCU"
    const char* fanText;  // " : FAN-" or " : Fan-"
    const char* units;    // the power supplies' unit characters
    bool singleFan;       // "Mainframe:Fan:" of panels and DCUs
    bool temperature;     // "Board:Temp:" of panels
    bool referenceFull;   // the status and lock lines besides exist
    bool referenceOk;     // the status report writes " : Reference OK"
};

const ReaderKind kSwr = {"SWR", " : FAN-", "1234", false, false, true, true};
const ReaderKind kFxu = {"FXU", " : Fan-", "1234", false, false, true, true};
const ReaderKind kPnl = {"PNL", " : Fan-", "AB", true, true, false, false};
const ReaderKind kDcuError = {"DCU", " : Fan-", "AB", true, false, true, true};
const ReaderKind kDcuStatus = {"DCU", " : Fan-", "AB", true, false, false, true};

enum { ST_NONE = -1, ST_ERROR = 0, ST_OK = 1 };

// "ERROR" or "OK" as the whole rest of the line.
int stateOf(const char* s)
{
    if (std::strcmp(s, "ERROR") == 0) return ST_ERROR;
    if (std::strcmp(s, "OK") == 0) return ST_OK;
    return ST_NONE;
}

const char* after(const char* line, const char* prefix)
{
    const size_t n = std::strlen(prefix);
    return std::strncmp(line, prefix, n) == 0 ? line + n : nullptr;
}

// One line of at most 99 characters, without its line end; the rest of a longer line is
// passed over so that its tail is never taken for a line of its own. False at the end.
bool readLine(FILE* in, char (&buf)[100])
{
    size_t n = 0;
    int c;
    bool any = false;
    while ((c = std::fgetc(in)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (n < sizeof buf - 1) buf[n++] = static_cast<char>(c);
    }
    buf[n] = '\0';
    if (n > 0 && buf[n - 1] == '\r') buf[--n] = '\0';
    return any;
}

class Reader {
public:
    Reader(const ReaderKind& kind, int no, FILE* out, bool status)
        : kind_(kind), no_(no), out_(out), status_(status)
    {
    }

    int run(FILE* in)
    {
        if (!in || !out_) return 0;
        char line[100];
        while (readLine(in, line)) take(line);
        if (status_) finishReference();
        return errors_;
    }

private:
    void write(const std::string& text, bool error)
    {
        if (!error && !status_) return;
        std::fprintf(out_, "%s%d%s", kind_.name, no_, text.c_str());
        if (error) ++errors_;
    }
    void item(int st, const std::string& errorText, const std::string& okText)
    {
        if (st == ST_ERROR) write(errorText, true);
        if (st == ST_OK) write(okText, false);
    }

    void take(const char* line)
    {
        const char* p;
        if ((p = after(line, "Mainframe:Fan-"))) return fan(p);
        if (kind_.singleFan && (p = after(line, "Mainframe:Fan:")))
            return item(stateOf(p), " : Fan Stop Error\n", " : Fan OK\n");
        if ((p = after(line, "Power"))) return power(p);
        if ((p = after(line, "Board:Fuse:"))) return item(stateOf(p), " : Fuse Error\n", " : Fuse OK\n");
        if (kind_.temperature && (p = after(line, "Board:Temp:")))
            return item(stateOf(p), " : Thermo Error\n", " : Thermo OK\n");
        if ((p = after(line, "Reference:"))) return reference(p);
    }

    void fan(const char* p)
    {
        size_t n = 0;
        while (p[n] && p[n] != ':' && std::isalnum(static_cast<unsigned char>(p[n]))) ++n;
        if (n < 1 || n > 3 || p[n] != ':') return;
        const std::string suffix(p, n);
        item(stateOf(p + n + 1), kind_.fanText + suffix + " Stop Error\n", kind_.fanText + suffix + " OK\n");
    }

    void power(const char* p)
    {
        const char* unit = p[0] ? std::strchr(kind_.units, p[0]) : nullptr;
        if (!unit) return;
        const size_t u = static_cast<size_t>(unit - kind_.units);
        const std::string name = std::string(" : Power") + p[0];
        const char* v;
        if ((v = after(p + 1, ":Exist:"))) {
            present_[u] = stateOf(v) == ST_OK;
            return;
        }
        if (!present_[u]) return;
        if ((v = after(p + 1, ":AC:"))) return item(stateOf(v), name + " AC Error\n", name + " AC OK\n");
        if ((v = after(p + 1, ":DC:"))) return item(stateOf(v), name + " DC Error\n", name + " DC OK\n");
        if ((v = after(p + 1, ":Fan:"))) return item(stateOf(v), name + " FAN Error\n", name + " FAN OK\n");
    }

    void reference(const char* p)
    {
        const char* v;
        if ((v = after(p, "Exist:"))) {
            exist_ = stateOf(v);
            if (!status_ && exist_ == ST_ERROR) write(" : No Reference\n", true);
            return;
        }
        if (!kind_.referenceFull || exist_ != ST_OK) return;
        if ((v = after(p, "Status:"))) {
            refStatus_ = stateOf(v);
            if (!status_ && refStatus_ == ST_ERROR) write(" : Reference Error\n", true);
            return;
        }
        if (refStatus_ != ST_OK) return;
        if ((v = after(p, "Lock:"))) {
            lock_ = stateOf(v);
            if (!status_ && lock_ == ST_ERROR) write(" : Reference Unlocked\n", true);
        }
    }

    // The status report's one reference line, from what the file said of it.
    void finishReference()
    {
        if (exist_ == ST_NONE) return;
        if (exist_ == ST_ERROR) return write(" : No Reference\n", true);
        if (refStatus_ == ST_ERROR) return write(" : Reference Error\n", true);
        if (lock_ == ST_ERROR) return write(" : Reference Unlocked\n", true);
        if (kind_.referenceOk) write(" : Reference OK\n", false);
    }

    const ReaderKind& kind_;
    int no_;
    FILE* out_;
    bool status_;
    int errors_ = 0;
    bool present_[4] = {false, false, false, false};
    int exist_ = ST_NONE, refStatus_ = ST_NONE, lock_ = ST_NONE;
};

// The report file made new: whatever stands at the path (a file, a link) is removed first, and
// the open refuses anything that appears there meanwhile.
FILE* createReport(const char* path)
{
    if (!path || !*path) return nullptr;
    if (board_remove(path) != 0) return nullptr;
    return board_fopen_write(path);
}

typedef int (*DeviceReader)(int, FILE*, FILE*);

int readDevice(DeviceReader reader, int no, const char* path, FILE* out)
{
    if (!path) return 0;
    FILE* in = board_fopen_read(path);
    if (!in) return 0;
    const int n = reader(no, in, out);
    std::fclose(in);
    return n;
}

int buildReport(bool status, int panel, const char* const dumps[9], const char* report)
{
    FILE* out = createReport(report);
    if (!out) return 0;
    const DeviceReader swr = status ? detect_swer_status : detect_swer_error;
    const DeviceReader fxu = status ? detect_fxu_status : detect_fxu_error;
    const DeviceReader pnl = status ? detect_pnl_status : detect_pnl_error;
    const DeviceReader dcu = status ? detect_dcu_status : detect_dcu_error;
    int n = 0;
    n += readDevice(swr, 1, dumps[0], out);
    n += readDevice(swr, 2, dumps[1], out);
    for (int i = 0; i < 4; ++i) n += readDevice(fxu, i + 1, dumps[2 + i], out);
    if (panel >= 1 && panel <= 4) n += readDevice(pnl, panel, dumps[6], out);
    n += readDevice(dcu, 1, dumps[7], out);
    n += readDevice(dcu, 2, dumps[8], out);
    // A report that could not be written out whole is no report.
    if (std::fclose(out) != 0) return 0;
    return n;
}

}  // namespace

int detect_swer_error(int no, FILE* in, FILE* out) { return Reader(kSwr, no, out, false).run(in); }
int detect_fxu_error(int no, FILE* in, FILE* out) { return Reader(kFxu, no, out, false).run(in); }
int detect_pnl_error(int no, FILE* in, FILE* out) { return Reader(kPnl, no, out, false).run(in); }
int detect_dcu_error(int no, FILE* in, FILE* out) { return Reader(kDcuError, no, out, false).run(in); }
int detect_swer_status(int no, FILE* in, FILE* out) { return Reader(kSwr, no, out, true).run(in); }
int detect_fxu_status(int no, FILE* in, FILE* out) { return Reader(kFxu, no, out, true).run(in); }
int detect_pnl_status(int no, FILE* in, FILE* out) { return Reader(kPnl, no, out, true).run(in); }
int detect_dcu_status(int no, FILE* in, FILE* out) { return Reader(kDcuStatus, no, out, true).run(in); }

int detect_error(int panel, const char* swr1, const char* swr2, const char* fxu1, const char* fxu2,
                 const char* fxu3, const char* fxu4, const char* pnl, const char* dcu1, const char* dcu2,
                 const char* report)
{
    const char* const dumps[9] = {swr1, swr2, fxu1, fxu2, fxu3, fxu4, pnl, dcu1, dcu2};
    return buildReport(false, panel, dumps, report);
}

int detect_status(int panel, const char* swr1, const char* swr2, const char* fxu1, const char* fxu2,
                  const char* fxu3, const char* fxu4, const char* pnl, const char* dcu1, const char* dcu2,
                  const char* report)
{
    const char* const dumps[9] = {swr1, swr2, fxu1, fxu2, fxu3, fxu4, pnl, dcu1, dcu2};
    return buildReport(true, panel, dumps, report);
}
