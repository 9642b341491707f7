// Frame-memory notices from the switchers (see notices_fmem.h). The bridge calls a decoder once
// a mirror copy: a message for both switchers (host 0x80) is turned into a line only on the
// first copy, so no client gets it twice. The decoders sit after the full address (ea, cmd1,
// cmd2): the header lies just before the value bytes.
#include "bridge/notices_fmem.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/access.h"
#include "core/log.h"
#include "core/notices.h"
#include "core/sendq.h"
#include "core/util.h"

namespace {

enum { kModule = 2038 };

// Points into the caller's message rather than holding a copy, so it is good only while the
// decoder call lasts.
struct Notice {
    int host;
    int cmd2;
    const uint8_t* d;  // value bytes
    int n;             // their count
};

// The notice behind a decoder call, or false when this call is not to make a line.
bool take(int mode, const uint8_t* base, const uint8_t* val, int avail, int need, Notice* out)
{
    // Runs before any header byte is read, as val may be null. avail counts value bytes only, so
    // each decoder passes as need the highest offset it reads plus one, or more.
    if (mode != WR_DATA || !val || avail < need)
        return false;
    // Counting back from the value: cmd2, cmd1, ea, byte count, protocol, host. This offset holds
    // only for decoders that sit after cmd2.
    int host = val[-6];
    if (host == 0x80 && base != QlxBuf[0])
        return false;
    *out = {host, val[-1], val, avail};
    return true;
}

// "16@" / "32@" for the two switchers; false for any other host.
bool host_prefix(int host, int* prefix)
{
    // Host 0x80 fails here too, so a decoder that insists on a prefix drops messages meant for
    // both switchers, even on the first copy.
    if (host != 1 && host != 2)
        return false;
    *prefix = host == 1 ? 16 : 32;
    return true;
}

// A register or clip name field: exactly its length when it carries no terminator; a list
// separator or a control character in it goes as "?" (logged), so the line keeps its fields.
std::string field(const uint8_t* p, int len, const char* who)
{
    // The longest field the decoders pass is 9 bytes, which fits with its terminator.
    char buf[16];
    return ifd_list_name(buf, sizeof buf, (const char*)p, (size_t)len, kModule, who);
}

// High byte first: 01 2C gives 300.
int word(const uint8_t* p) { return p[0] << 8 | p[1]; }

// Appends the line (ending CR LF) to the queue of every client in bitmap; the number queued.
int queue_direct(uint32_t bitmap, const std::string& line)
{
    int queued = 0;
    for (int cid = 0; cid < 32; ++cid)
        if (bitmap & (1u << cid)) {
            ifd_queue_client_text(cid, line.data(), (int)line.size());
            ++queued;
        }
    return queued;
}

// Declared apart from its body to carry the attribute, which lets the compiler check the arguments
// against the format string.
std::string fmt(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char* f, ...)
{
    char buf[512];
    va_list ap;
    va_start(ap, f);
    // Text beyond 511 characters is cut silently, and a cut would take the closing CR LF with it.
    vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

// Each path ends in '#', so callers append the first value directly. Null means the command makes
// no line, and must be tested before the path reaches a %s.
const char* hdd_event_path(int cmd2)
{
    switch (cmd2) {
    case 0x1A: return "Frame Mem@External HDD@Restore#";
    case 0x1B: return "Frame Mem@External HDD@Restore Cancel#";
    case 0x1C: return "Frame Mem@External HDD@Backup#";
    case 0x1D: return "Frame Mem@External HDD@Backup Cancel#";
    case 0x1E: return "Frame Mem@External HDD@Format#";
    case 0x2A: return "Frame Mem@External HDD@Restore Append#";
    case 0x2C: return "Frame Mem@External HDD@Backup Append#";
    case 0x2E: return "Frame Mem@External HDD@15 Partition Format#";
    default: return nullptr;
    }
}

const char* progress_path(int cmd2)
{
    switch (cmd2) {
    case 0x48: return "Frame Mem@External HDD@Progress Restore#";
    case 0x49: return "Frame Mem@External HDD@Progress Backup#";
    case 0x4A: return "Frame Mem@External HDD@Progress Format#";
    case 0x50: return "Frame Mem@Progress Post-Process#";
    case 0x51: return "Frame Mem@Clip@Progress AutoExtract#";
    case 0x52: return "Frame Mem@External Device@Progress Backup to DDR/VTR#";
    case 0x53: return "Frame Mem@External Device@Progress Restore from DDR/VTR#";
    default: return nullptr;
    }
}

const char* vtr_path(int cmd2)
{
    switch (cmd2) {
    case 0x40: return "Frame Mem@External Device@Backup to DDR/VTR#";
    case 0x41: return "Frame Mem@External Device@Backup to DDR/VTR Cancel#";
    case 0x42: return "Frame Mem@External Device@Restore from DDR/VTR#";
    case 0x43: return "Frame Mem@External Device@Restore from DDR/VTR Cancel#";
    default: return nullptr;
    }
}

// Progress lines of both families; lo to hi is the decoder's cmd2 range.
int progress(int mode, const uint8_t* base, const uint8_t* val, int avail, int lo, int hi,
             uint32_t bitmap)
{
    Notice m;
    int prefix;
    // take() must come first, because it fills m only when it succeeds. The range test also keeps
    // progress_path() from returning null: it has a case for each command in both ranges in use,
    // so a wider range needs new cases there.
    if (!take(mode, base, val, avail, 4, &m) || !host_prefix(m.host, &prefix) || m.cmd2 < lo ||
        m.cmd2 > hi)
        return -1;
    // Value bytes 00 07 80 00 under command 0x48 from host 1 give "16@Frame Mem@External
    // HDD@Progress Restore#7,50,0".
    queue_direct(bitmap, fmt("%d@%s%d,%d,0\r\n", prefix, progress_path(m.cmd2), word(m.d),
                             fmem_progress_percent((unsigned)word(m.d + 2))));
    return 0;
}

}  // namespace

int fmem_progress_percent(unsigned v)
{
    unsigned long x = (unsigned long)v * 100;
    // Covers v from 1 to 655, where the division would mostly give 0. A v of 0 falls through and
    // stays 0, 656 already divides to 1, and 100 is reached only at 65535.
    if (x >= 1 && x <= 65534)
        return 1;
    return (int)(x / 65535);
}

int qlx_dec_fmemfilenamesense(int mode, uint8_t* base, long, uint8_t* val, uint8_t*, int avail)
{
    Notice m;
    // Twelve bytes: a word, one byte shown in hex, and a 9-byte name.
    if (!take(mode, base, val, avail, 12, &m) || m.cmd2 != 0x81)
        return -1;
    int prefix = 0;
    // The prefix is optional here: a message to both switchers is still reported, just without
    // "16@" or "32@".
    std::string pre = host_prefix(m.host, &prefix) ? fmt("%d@", prefix) : std::string();
    std::string line = pre + "Frame Mem@Status@File Name Sense#" +
                       fmt("%d,%02X,%s", word(m.d), m.d[2],
                           field(m.d + 3, 9, "qlx_dec_fmemfilenamesense").c_str());
    send_statusreport(15, 0, line.c_str());
    return 12;
}

int qlx_dec_fmem_internaltable(int mode, uint8_t* base, long, uint8_t* val, uint8_t*, int avail)
{
    Notice m;
    // No host test follows, so the line does not tell which switcher sent the table.
    if (!take(mode, base, val, avail, 10, &m) || m.cmd2 != 0x08)
        return -1;
    // The line's order differs from the message's: the name lies last in the bytes but goes third.
    // 01 02 00 64 01 and "CLIP1" give "1,2,CLIP1,100,1".
    std::string line = "Frame Mem@Clip@Internal Table#" +
                       fmt("%d,%d,%s,%d,%d", m.d[0], m.d[1],
                           field(m.d + 5, 5, "qlx_dec_fmem_internaltable").c_str(),
                           word(m.d + 2), m.d[4] ? 1 : 0);
    send_statusreport(16, 0, line.c_str());
    return 10;
}

int qlx_dec_fmem_hddevent(int mode, uint8_t* base, long, uint8_t* val, uint8_t*, int avail)
{
    Notice m;
    int prefix;
    if (!take(mode, base, val, avail, 2, &m) || !host_prefix(m.host, &prefix))
        return -1;
    const char* path = hdd_event_path(m.cmd2);
    if (!path)
        return -1;
    bool format = m.cmd2 == 0x1E || m.cmd2 == 0x2E;
    // The second byte wins when it is non-zero, except for the two format commands, which report
    // the first. 03 05 gives 5 for a restore but 3 for a format, and 03 00 gives 3 for either.
    int value = (format || m.d[1] == 0) ? m.d[0] : m.d[1];
    std::string line = fmt("%d@%s%d", prefix, path, value);
    for (int cid = 0; cid < 32; ++cid) {
        if (!(FMemHDDEvent_cid & (1u << cid)))
            continue;
        // CR LF goes on a copy, so the log call below can print the bare line.
        std::string out = line + "\r\n";
        ifd_queue_client_text(cid, out.data(), (int)out.size());
        if (log_get_loglevel() < 3) {
            Log_Output(2, kModule, "qlx_dec_fmem_hddevent: send client cmd [%d] bytes , buf = [%s]",
                       (int)out.size(), line.c_str());
            // Starts at the host byte, so the dump shows the six header bytes and then the value.
            ifd_log_dump(2, kModule, "qlx_dec_fmem_hddevent: data == ", val - 6, 6 + m.n);
        }
    }
    return 0;
}

int qlx_dec_fmem_hddprogress(int mode, uint8_t* base, long, uint8_t* val, uint8_t*, int avail)
{
    return progress(mode, base, val, avail, 0x48, 0x4A, FMemHDDEvent_cid);
}

int qlx_dec_fmem_autoextractprogress(int mode, uint8_t* base, long, uint8_t* val, uint8_t*,
                                     int avail)
{
    // The range also takes in the DDR/VTR progress commands 0x52 and 0x53, so those reach the
    // auto-extract clients, as the events of qlx_dec_fmem_vtrevent do.
    return progress(mode, base, val, avail, 0x50, 0x53, FMemAutoExtract_cid);
}

int qlx_dec_fmem_autoextractevent(int mode, uint8_t* base, long, uint8_t* val, uint8_t*,
                                  int avail)
{
    Notice m;
    int prefix;
    if (!take(mode, base, val, avail, 6, &m) || !host_prefix(m.host, &prefix) || m.cmd2 != 0x30)
        return -1;
    // Five name bytes, then one signed byte: FF is sent as -1.
    queue_direct(FMemAutoExtract_cid,
                 fmt("%d@%s%s,%d\r\n", prefix, "Frame Mem@Clip@Auto Extract@Start#",
                     field(m.d, 5, "qlx_dec_fmem_autoextractevent").c_str(), (int)(int8_t)m.d[5]));
    return 0;
}

int qlx_dec_fmem_vtrevent(int mode, uint8_t* base, long, uint8_t* val, uint8_t*, int avail)
{
    Notice m;
    int prefix;
    const char* path = nullptr;
    // The command is needed before take() can run, since it decides how many value bytes to ask
    // for; hence mode and val are tested here first.
    if (mode == WR_DATA && val)
        path = vtr_path(val[-1]);
    // The backup and restore commands carry four signed values, their cancels a single unsigned
    // one: FF reads as -1 in the former and 255 in the latter.
    bool four = path && (val[-1] == 0x40 || val[-1] == 0x42);
    if (!path || !take(mode, base, val, avail, four ? 4 : 1, &m) || !host_prefix(m.host, &prefix))
        return -1;
    const int8_t* s = (const int8_t*)m.d;
    if (four)
        queue_direct(FMemAutoExtract_cid,
                     fmt("%d@%s%d,%d,%d,%d\r\n", prefix, path, s[0], s[1], s[2], s[3]));
    else
        queue_direct(FMemAutoExtract_cid, fmt("%d@%s%d\r\n", prefix, path, m.d[0]));
    return 0;
}

int qlx_dec_fmem_fieldinvert(int mode, uint8_t* base, long, uint8_t* val, uint8_t*, int avail)
{
    Notice m;
    if (!take(mode, base, val, avail, 4, &m) || m.cmd2 != 0x20)
        return -1;
    // The low byte comes first here, unlike in word(): value bytes 00 00 34 12 give 0x1234. The
    // first two bytes must be present but are not sent.
    queue_direct(FMemFieldInvert_cid,
                 fmt("Frame Mem@Recall@Field Invert#0x%04X\r\n", m.d[3] * 256 + m.d[2]));
    return 0;
}

int qlx_dec_fmemfoldermovestill(int mode, uint8_t* base, long, uint8_t* val, uint8_t*, int avail)
{
    Notice m;
    if (!take(mode, base, val, avail, 11, &m) || m.cmd2 != 0x22)
        return -1;
    // Any non-zero first byte is sent as 1. The 9-byte name follows, and the byte after it goes
    // out as a plain number.
    queue_direct(FMemFolderMoveStill_cid,
                 fmt("Frame Mem@Folder@Move Still#%d,%s,%d\r\n", m.d[0] ? 1 : 0,
                     field(m.d + 1, 9, "qlx_dec_fmemfoldermovestill").c_str(), m.d[10]));
    return 0;
}

int qlx_dec_fmemancillaryplaybackenable(int mode, uint8_t* base, long, uint8_t* val, uint8_t*,
                                        int avail)
{
    Notice m;
    if (!take(mode, base, val, avail, 7, &m) || m.cmd2 != 0x14)
        return -1;
    // Same layout as the still move, but with a 5-byte name, so the last value sits at offset 6.
    queue_direct(FMemAncillaryPlaybackEnable_cid,
                 fmt("Frame Mem@Clip@Ancillary Playback Enable#%d,%s,%d\r\n", m.d[0] ? 1 : 0,
                     field(m.d + 1, 5, "qlx_dec_fmemancillaryplaybackenable").c_str(), m.d[6]));
    return 0;
}
