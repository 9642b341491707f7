// Stand-in for the file-access helper, for tests and the demo. Started by Tessind as
// "qumo <shmid> -1" (installed below PANEL_ROOT at /usr/local/sbin/qumo), it plays the helper's
// side of the link: it finds its ends of the two socket pairs in the Common Area, makes its
// main and panel FIFOs and the server FIFO, announces both processes, registers the daemon's
// index FIFO pair when the daemon writes its pid, and carries out the File menu's jobs on real
// files below PANEL_ROOT: copies, moves, listings, finds, folders, removals, the stills'
// compressed staging copies, the register conversion tools (run as argument vectors), and the
// pictures' stand-in conversions into stills and back and the field inversion. Paths on this
// host are checked again (links may have been planted after the daemon looked); another host's
// files live in <root>/.hosts/<host>/, each file a job lands there is announced to the
// processors through the daemon (see announce_put; a register file the processor refuses ends
// the job in a transfer error), and a register file a job copies from there
// is asked of its processor first, which writes what it holds (see fetch_from). Messages on the
// main and panel FIFOs are written to <root>/qumo.log as hex lines. It ends when the daemon's
// end of the notify channel closes.
// A test can plant failures in <root>/qumo-fail, one line "<kind in hex> <file name> <result
// code> <times>": the first <times> jobs of that kind whose first place has that file name end
// with the code and are not carried out. <root>/qumo-space, when present, holds the bytes its jobs
// may still write, as on a nearly full disk: a write beyond them fails, and what is left is
// written back after each job.
//
// Every file a job writes goes to a private name beside it and takes its real name only once it
// is complete (common/savefile), so a failed write never leaves a half file under a register's
// name; finds and listings pass over such private (hidden) names. Every file and folder a job
// touches is reached through common/boardfs: a source is a plain file opened non-blocking (a
// FIFO planted in a data folder must not hold every later job), and no link is followed.
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <poll.h>
#include <signal.h>
#include <strings.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "common/boardfs.h"
#include "common/savefile.h"
#include "core/bytes.h"
#include "core/commonarea.h"
#include "core/datapath.h"
#include "core/filemenu.h"
#include "core/qumo_link.h"
#include "core/syspath.h"

namespace {
std::string g_root;
volatile sig_atomic_t g_stop = 0;

// Result codes of the helper (the daemon's result table).
enum {
    RES_OK = 0, RES_NOT_SUPPORTED = 6, RES_COPY = 10, RES_REMOVE = 11, RES_MOVE = 12, RES_MKDIR = 13,
    RES_PATH = 14, RES_DIR = 15, RES_COMMAND = 16, RES_TRANSFER = 17, RES_SRC_OPEN = 19, RES_DST_OPEN = 22, RES_DST_WRITE = 24, RES_FORMAT = 25,
    RES_NO_REQUEST_FILE = 4, RES_PACKET = 2
};
const int kToolSeconds = 30;

void note(const std::string& line)
{
    if (FILE* f = append_file_fopen(g_root + "/qumo.log")) {
        fprintf(f, "%s\n", line.c_str());
        fclose(f);
    }
}

std::string hex(const uint8_t* p, int n)
{
    std::string s;
    char b[4];
    for (int i = 0; i < n; ++i) {
        snprintf(b, sizeof b, i ? " %02X" : "%02X", p[i]);
        s += b;
    }
    return s;
}

uint32_t be32(const uint8_t* p) { return (uint32_t)be16(p) << 16 | be16(p + 2); }

long long mono_ms()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

bool write_all(int fd, const uint8_t* p, size_t n)
{
    while (n > 0) {
        ssize_t w = write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0 && errno == EAGAIN) {
            poll(nullptr, 0, 5);
            continue;
        }
        if (w <= 0)
            return false;
        p += w;
        n -= (size_t)w;
    }
    return true;
}

// One place of a job: its board path and where it is on this machine.
struct Place {
    std::string host, path, at;
    bool mine() const { return host == DATAPATH_MYHOST; }
};

// Confines a place: this host's data folders, or the folder of the other host.
bool locate(Place* p)
{
    if (datapath_check_host(p->host.c_str()) != 0)
        return false;
    if (p->mine()) {
        if (datapath_check_local(p->path.c_str()) != 0)
            return false;
        p->at = ifd_path(p->path);
        return true;
    }
    if (datapath_check_remote(p->path.c_str()) != 0)
        return false;
    std::string dir = g_root + "/.hosts/" + p->host;
    p->at = dir + (p->path[0] == '/' ? "" : "/") + p->path;
    return datapath_resolves_inside(p->at, dir) == 0;
}

bool split_place(const std::string& text, Place* p)
{
    size_t colon = text.find(':');
    if (colon == std::string::npos)
        return false;
    p->host = text.substr(0, colon);
    p->path = text.substr(colon + 1);
    return !p->path.empty();
}

int mkdirs(const std::string& dir)
{
    std::string cur;
    // The levels down to the root are the machine's, whatever they are (a link among them too).
    size_t pos = dir.compare(0, g_root.size() + 1, g_root + "/") == 0 ? g_root.size() : 0;
    while (pos != std::string::npos) {
        pos = dir.find('/', pos + 1);
        cur = dir.substr(0, pos);
        if (!cur.empty() && board_mkdir(cur) != 0)
            return -1;
    }
    return 0;
}

std::string parent_of(const std::string& p)
{
    size_t s = p.find_last_of('/');
    return s == std::string::npos || s == 0 ? "/" : p.substr(0, s);
}

std::string base_of(const std::string& p)
{
    std::string q = p;
    while (q.size() > 1 && q.back() == '/')
        q.pop_back();
    size_t s = q.find_last_of('/');
    return s == std::string::npos ? q : q.substr(s + 1);
}

bool is_dir(const std::string& p)
{
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A destination that is a folder (or ends with "/") receives the source under its own name.
std::string target_of(const Place& src, const Place& dst)
{
    if (dst.path.back() == '/' || is_dir(dst.at))
        return dst.at + (dst.at.back() == '/' ? "" : "/") + base_of(src.at);
    return dst.at;
}

// Bytes the jobs may still write (the full-disk hook of the tests), -1 without a limit.
long long g_space = -1;

void load_space()
{
    g_space = -1;
    std::string text;
    long long v = -1;
    if (board_read_file(g_root + "/qumo-space", &text, 64) == 0 && sscanf(text.c_str(), "%lld", &v) == 1 && v >= 0)
        g_space = v;
}

void store_space()
{
    if (g_space < 0)
        return;
    const std::string text = std::to_string(g_space) + "\n";
    save_file_replace(g_root + "/qumo-space", text.data(), text.size(), SaveFile::kNoSync);
}

// Writes n bytes to the private file, as far as the disk has room.
bool put(SaveFile& out, const void* data, size_t n)
{
    if (g_space >= 0 && (long long)n > g_space) {
        out.write(data, (size_t)g_space);
        g_space = 0;
        return false;
    }
    if (!out.write(data, n))
        return false;
    if (g_space >= 0)
        g_space -= (long long)n;
    return true;
}

// The file written whole under its name, or nothing left of it: RES_OK, RES_DST_OPEN when the
// private file cannot be made, RES_DST_WRITE when a write or the rename fails.
int finish(SaveFile& out, bool written)
{
    if (!written) {
        out.abandon();
        return RES_DST_WRITE;
    }
    return out.commit() ? RES_OK : RES_DST_WRITE;
}

int copy_file(const std::string& from, const std::string& to)
{
    int in = board_open_read(from);
    if (in < 0)
        return RES_SRC_OPEN;
    if (mkdirs(parent_of(to)) != 0) {
        close(in);
        return RES_DST_OPEN;
    }
    SaveFile out(to, SaveFile::kNoSync);
    if (!out.ok()) {
        close(in);
        return RES_DST_OPEN;
    }
    char buf[65536];
    bool written = true;
    int r = RES_OK;
    for (;;) {
        ssize_t n = read(in, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            r = RES_COPY;
            break;
        }
        if (!put(out, buf, (size_t)n)) {
            written = false;
            break;
        }
    }
    close(in);
    if (r != RES_OK) {
        out.abandon();
        return r;
    }
    return finish(out, written);
}

int copy_tree(const std::string& from, const std::string& to)
{
    struct stat st;
    if (board_lstat(from, &st) != 0)
        return RES_SRC_OPEN;
    if (S_ISLNK(st.st_mode))
        return RES_OK;  // links are not carried along: they could lead out of the area
    if (!S_ISDIR(st.st_mode))
        return copy_file(from, to);
    if (mkdirs(to) != 0)
        return RES_MKDIR;
    DIR* d = board_opendir(from);
    if (!d)
        return RES_DIR;
    int r = RES_OK;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n != "." && n != ".." && r == RES_OK)
            r = copy_tree(from + "/" + n, to + "/" + n);
    }
    closedir(d);
    return r;
}

// Removes p and what it holds (a link as the link); -1 when nothing is there or it stays.
int remove_tree(const std::string& p)
{
    struct stat st;
    if (board_lstat(p, &st) != 0)
        return -1;
    return board_remove_tree(p) == 0 ? 0 : -1;
}

// A listed entry: "<board path>,<date>", the date in the C library's layout. The date holds no
// comma and is always there, so a name with a comma reads whole up to the entry's last comma;
// an entry gone before its date could be read is not listed ("").
std::string dated(const std::string& boardpath, const std::string& at)
{
    struct stat st;
    char when[64] = "";
    if (stat(at.c_str(), &st) != 0 || !ctime_r(&st.st_mtime, when))
        return "";
    when[strcspn(when, "\n")] = '\0';
    return boardpath + "," + when;
}

void add_entry(std::vector<std::string>* out, const std::string& entry)
{
    if (!entry.empty())
        out->push_back(entry);
}

// Entries of a folder: 0 all, 1 folders, 2 files; a folder's entry ends with "/".
int list_dir(const Place& p, int which, std::vector<std::string>* out)
{
    DIR* d = board_opendir(p.at);
    if (!d)
        return RES_DIR;
    std::string board = p.path.back() == '/' ? p.path : p.path + "/";
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n.empty() || n[0] == '.')
            continue;  // also a save in progress under its private name
        bool dir = is_dir(p.at + "/" + n);
        if ((which == 1 && !dir) || (which == 2 && dir))
            continue;
        // The menu program tells a sub-folder from a file by its trailing "/".
        add_entry(out, dated(board + n + (dir ? "/" : ""), p.at + "/" + n));
    }
    closedir(d);
    return RES_OK;
}

void find_below(const std::string& board, const std::string& at, const std::string& pattern,
                std::vector<std::string>* out, int depth)
{
    DIR* d = depth < 16 ? board_opendir(at) : nullptr;
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..")
            continue;
        std::string b = board + (board.back() == '/' ? "" : "/") + n;
        std::string a = at + "/" + n;
        struct stat st;
        if (board_lstat(a, &st) != 0 || S_ISLNK(st.st_mode))
            continue;
        if (fnmatch(pattern.c_str(), n.c_str(), FNM_PERIOD) == 0)
            add_entry(out, dated(b, a));
        if (S_ISDIR(st.st_mode))
            find_below(b, a, pattern, out, depth + 1);
    }
    closedir(d);
}

enum { PICTURE_MAX = 64 << 20 };

// A plain source file whole (none beyond PICTURE_MAX): false for a FIFO, a device, a link or a
// file too large, which no job reads.
bool read_whole(const std::string& at, std::vector<uint8_t>* out)
{
    std::string data;
    if (board_read_file(at, &data, PICTURE_MAX) != 0)
        return false;
    out->assign(data.begin(), data.end());
    return true;
}

// A picture's texture file: the stand-in has no texture codec, so it checks the 24-bit BMP
// header as the unit's converter would and writes "ZSP1", width and height (32-bit big-endian)
// and the picture's pixel rows as they are. RES_FORMAT for anything that is no such picture.
int make_vector(const std::string& from, const std::string& to)
{
    std::vector<uint8_t> bmp;
    if (!read_whole(from, &bmp))
        return RES_SRC_OPEN;
    auto le32 = [&](size_t at) {
        return (uint32_t)bmp[at] | (uint32_t)bmp[at + 1] << 8 | (uint32_t)bmp[at + 2] << 16 |
               (uint32_t)bmp[at + 3] << 24;
    };
    if (bmp.size() < 54 || bmp[0] != 'B' || bmp[1] != 'M' || bmp[28] != 24)
        return RES_FORMAT;
    const uint32_t offset = le32(10), w = le32(18), h = le32(22);
    if (w == 0 || h == 0 || w > 1024 || h > 1024 || offset > bmp.size())
        return RES_FORMAT;
    if (mkdirs(parent_of(to)) != 0)
        return RES_DST_OPEN;
    SaveFile out(to, SaveFile::kNoSync);
    if (!out.ok())
        return RES_DST_OPEN;
    uint8_t head[12] = {'Z', 'S', 'P', '1'};
    for (int i = 0; i < 4; ++i) {
        head[4 + i] = (uint8_t)(w >> (24 - 8 * i));
        head[8 + i] = (uint8_t)(h >> (24 - 8 * i));
    }
    return finish(out, put(out, head, sizeof head) && put(out, bmp.data() + offset, bmp.size() - offset));
}

// Stand-in stills: "ZST1", the channel (0 main, 1 key), three zero bytes, then the picture's
// file as it came. The stand-in has no image codec: an import checks the picture's header for
// its kind and keeps its bytes, an export writes them back, so a round trip gives the file
// that was imported.
const char kStillMagic[4] = {'Z', 'S', 'T', '1'};
enum { STILL_HEAD = 8 };


int write_whole(const std::string& to, const uint8_t* head, size_t headSize, const std::vector<uint8_t>& body,
                size_t from)
{
    if (mkdirs(parent_of(to)) != 0)
        return RES_DST_OPEN;
    SaveFile out(to, SaveFile::kNoSync);
    if (!out.ok())
        return RES_DST_OPEN;
    return finish(out, (!headSize || put(out, head, headSize)) && put(out, body.data() + from, body.size() - from));
}

// Whether the bytes are a picture of the kind (0 TIF, 1 BMP, 2 TGA, 3 PNG), and whether it
// carries a second (key) channel.
bool picture_kind(const std::vector<uint8_t>& p, int kind, bool* keyed)
{
    *keyed = false;
    const size_t n = p.size();
    switch (kind) {
    case 0:
        return n >= 8 && ((p[0] == 'I' && p[1] == 'I' && p[2] == 42 && p[3] == 0) ||
                          (p[0] == 'M' && p[1] == 'M' && p[2] == 0 && p[3] == 42));
    case 1:
        if (n < 54 || p[0] != 'B' || p[1] != 'M')
            return false;
        *keyed = p[28] == 32;
        return true;
    case 2:
        if (n < 18 || !(p[2] == 1 || p[2] == 2 || p[2] == 3 || p[2] == 9 || p[2] == 10 || p[2] == 11))
            return false;
        *keyed = (p[17] & 0x0F) != 0;
        return true;
    case 3: {
        static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (n < 29 || memcmp(p.data(), sig, 8) != 0)
            return false;
        *keyed = p[25] == 4 || p[25] == 6;
        return true;
    }
    default:
        return false;
    }
}

int picture_kind_of(uint32_t kind)
{
    switch (kind) {
    case 0xF0000019: case 0xF0000028: case 0xF000001A: return 0;
    case 0xF000001B: case 0xF0000029: case 0xF000001C: return 1;
    case 0xF000001D: case 0xF000002A: case 0xF000001E: return 2;
    default: return 3;  // PNG
    }
}

// A picture into the still of its first channel (the first output) and, when it has a key
// channel, the second output.
int import_picture(uint32_t kind, const Place& src, const Place& first, const std::string& second)
{
    std::vector<uint8_t> pic;
    if (!read_whole(src.at, &pic))
        return RES_SRC_OPEN;
    bool keyed = false;
    if (!picture_kind(pic, picture_kind_of(kind), &keyed))
        return RES_FORMAT;
    // The key's place is checked before anything is written.
    Place key;
    if (keyed && (!split_place(second, &key) || !locate(&key)))
        return RES_PATH;
    uint8_t head[STILL_HEAD] = {'Z', 'S', 'T', '1', 0, 0, 0, 0};
    if (int r = write_whole(first.at, head, sizeof head, pic, 0))
        return r;
    if (!keyed)
        return RES_OK;
    head[4] = 1;
    return write_whole(key.at, head, sizeof head, pic, 0);
}

int export_still(const Place& src, const Place& dst)
{
    std::vector<uint8_t> still;
    if (!read_whole(src.at, &still))
        return RES_SRC_OPEN;
    if (still.size() < STILL_HEAD || memcmp(still.data(), kStillMagic, 4) != 0)
        return RES_FORMAT;
    return write_whole(dst.at, nullptr, 0, still, STILL_HEAD);
}

// Field inversion as an inverting copy: every byte complemented into a private file beside the
// original, which then takes its place (twice gives the file back; write_whole).
int invert_fields(const Place& p)
{
    std::vector<uint8_t> data;
    if (!read_whole(p.at, &data))
        return RES_SRC_OPEN;
    for (uint8_t& b : data)
        b = (uint8_t)~b;
    return write_whole(p.at, nullptr, 0, data, 0);
}

// A register conversion tool, as an argument vector; its output is the job's status lines.
int run_convert(const Place& p, std::vector<std::string>* out)
{
    std::vector<std::string> words;
    if (!p.mine() || datapath_split_convert(p.path.c_str(), &words) != 0)
        return RES_PATH;
    std::string prog = ifd_path(words[0]);
    int pfd[2];
    if (pipe(pfd) != 0)
        return RES_COMMAND;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pfd[1], 1);
        close(pfd[0]);
        close(pfd[1]);
        std::vector<char*> argv;
        std::string name = base_of(words[0]);
        argv.push_back(&name[0]);
        for (size_t i = 1; i < words.size(); ++i)
            argv.push_back(&words[i][0]);
        argv.push_back(nullptr);
        execv(prog.c_str(), argv.data());
        _exit(127);
    }
    close(pfd[1]);
    if (pid < 0) {
        close(pfd[0]);
        return RES_COMMAND;
    }
    std::string text;
    time_t end = time(nullptr) + kToolSeconds;
    for (;;) {
        pollfd pf{pfd[0], POLLIN, 0};
        if (poll(&pf, 1, 200) > 0) {
            char buf[4096];
            ssize_t n = read(pfd[0], buf, sizeof buf);
            if (n <= 0)
                break;
            text.append(buf, (size_t)n);
        }
        if (time(nullptr) > end) {
            kill(pid, SIGKILL);
            break;
        }
    }
    close(pfd[0]);
    int st = 0;
    waitpid(pid, &st, 0);
    size_t pos = 0;
    while (pos < text.size()) {
        size_t e = text.find('\n', pos);
        out->push_back(text.substr(pos, e == std::string::npos ? std::string::npos : e - pos));
        pos = e == std::string::npos ? text.size() : e + 1;
    }
    return WIFEXITED(st) && WEXITSTATUS(st) == 0 ? RES_OK : RES_COMMAND;
}

int g_request = -1;    // the request channel to the daemon
int g_panelfifo = -1;  // the panel FIFO: the panel's answers the daemon relays

// The file of a place at the top of another host's folder ("" for any other place).
std::string host_file(const Place& p, const std::string& at)
{
    const std::string dir = g_root + "/.hosts/" + p.host + "/";
    if (p.mine() || at.compare(0, dir.size(), dir) != 0)
        return "";
    const std::string file = at.substr(dir.size());
    return file.find('/') == std::string::npos && p.host.size() + 1 + file.size() <= 256 ? file : "";
}

// A panel file-transfer message (aid 1, the action, status 0, then "<host>:<file>") to the
// processors: through the request channel (command 48) the daemon forwards it to the panel link.
void send_filexfer(uint8_t action, const std::string& text)
{
    std::vector<uint8_t> m(QUMO_HEAD_SIZE + 8 + text.size());
    put_be16(&m[0], (uint16_t)(m.size() - 2));
    m[2] = QUMO_ID_MAIN;
    m[3] = QUMO_ID_DAEMON_REQ;
    m[4] = QUMO_CMD_FWD_FILEXFER;
    uint8_t* p = &m[QUMO_HEAD_SIZE];
    p[0] = 0;
    p[1] = 4;
    put_be16(p + 2, (uint16_t)(4 + text.size()));
    put_be16(p + 4, 1);
    p[6] = action;
    p[7] = 0;
    memcpy(p + 8, text.data(), text.size());
    write_all(g_request, m.data(), m.size());
}

bool register_file_name(const std::string& file);
int panel_answer(uint8_t action, const std::string& text, int* status);

// A file put on a processor's side is announced to that processor as a real installation's
// transfer ends (action 0x10), where procsim, playing every processor, reads the file. Files in
// sub-folders are no processor's registers and are not announced. A register file is answered
// as the panel answers a download (action 1, download ready): a status other than 0 is the
// processor's refusal, and the job ends in a transfer error (false). Without an answer (no
// processor on the link) the put stands.
bool announce_put(const Place& dst, const std::string& at)
{
    const std::string file = host_file(dst, at);
    if (file.empty() || g_request < 0)
        return true;
    const std::string text = dst.host + ":" + file;
    note("announce " + text);
    send_filexfer(0x10, text);
    int status = 0;
    if (!register_file_name(file) || panel_answer(0x01, text, &status) != 0)
        return true;
    note("announced " + text + " status " + std::to_string(status));
    return status == 0;
}

// Register files a processor writes out of what it holds when it is asked for them.
bool register_file_name(const std::string& file)
{
    static const char* const kinds[] = {"SKF", "PTL", "PSB", "PMS", "PMT", "PMR",
                                        "SSS", "SWS", "SDS", "SKS", "DSS", "DKF"};
    const size_t dot = file.rfind('.');
    if (dot == std::string::npos || file.rfind('_', dot) == std::string::npos)
        return false;
    const std::string ext = file.substr(dot + 1);
    for (const char* k : kinds)
        if (strcasecmp(ext.c_str(), k) == 0)
            return true;
    return false;
}

// Before a register file on a processor's side is copied, the processor is asked for it
// (action 0x12) as a real processor is before it uploads a register: it writes what it holds
// as that file and answers as the panel answers an upload (aid 1, action 0x11, status, size,
// then the same text), relayed by the daemon to the panel FIFO (command 49). The copy waits
// for that answer; with none (no processor on the link) it takes what lies there.
void fetch_from(const Place& src)
{
    const std::string file = host_file(src, src.at);
    if (file.empty() || g_request < 0 || g_panelfifo < 0 || !register_file_name(file))
        return;
    const std::string text = src.host + ":" + file;
    note("fetch " + text);
    send_filexfer(0x12, text);
    int status = 0;
    if (panel_answer(0x11, text, &status) == 0)
        note("fetched " + text + " status " + std::to_string(status));
    else
        note("fetch " + text + " unanswered");
}

// Waits up to 3 s for the panel's answer of `action` (aid 1) naming `text`, relayed by the daemon
// to the panel FIFO (command 49): 0 with its status, -1 when none came. Other messages are
// passed over.
int panel_answer(uint8_t action, const std::string& text, int* status)
{
    if (g_panelfifo < 0)
        return -1;
    // The answer's text starts after the status (and, for an upload, the 16-bit size).
    const size_t head = action == 0x11 ? 6 : 4;
    const long long until = mono_ms() + 3000;
    for (long long left; (left = until - mono_ms()) > 0;) {
        pollfd p = {g_panelfifo, POLLIN, 0};
        if (poll(&p, 1, (int)left) <= 0)
            continue;
        uint8_t buf[QUMO_BUF_SIZE];
        const ssize_t n = read(g_panelfifo, buf, sizeof buf);
        if (n <= 0)
            continue;
        note("panel " + hex(buf, (int)n));
        for (ssize_t pos = 0; pos + 2 <= n;) {
            const ssize_t total = be16(buf + pos) + 2;
            const uint8_t* m = buf + pos;
            pos += total;
            if (pos > n || total < QUMO_HEAD_SIZE + 10 || m[4] != QUMO_CMD_PNL_FILEXFER)
                continue;
            const uint8_t* pm = m + QUMO_HEAD_SIZE;
            const size_t count = be16(pm + 2);
            if (be16(pm + 4) != 1 || pm[6] != action || count < head ||
                4 + count > (size_t)(total - QUMO_HEAD_SIZE))
                continue;
            if (std::string((const char*)pm + 4 + head, count - head) == text) {
                *status = pm[7];
                return 0;
            }
        }
    }
    return -1;
}

std::map<std::string, int> g_planted;  // failures given so far, by rule

// The result code of a planted failure for this job, or -1.
int planted_failure(uint32_t kind, const std::string& place)
{
    FILE* f = board_fopen_read(g_root + "/qumo-fail");
    if (!f)
        return -1;
    const std::string name = base_of(place);
    char line[512];
    int code = -1;
    while (code < 0 && fgets(line, sizeof line, f)) {
        unsigned long k = 0;
        char file[256];
        int c = 0, times = 0;
        if (sscanf(line, "%lx %255s %d %d", &k, file, &c, &times) != 4 || k != kind || name != file)
            continue;
        int& given = g_planted[std::to_string(k) + " " + file];
        if (given < times) {
            given++;
            code = c;
        }
    }
    fclose(f);
    return code;
}

// The USB media's mount folders of the board (/mnt/usb/usb0 to usb3) that are there, one status
// line each as the storage refresh reports them: index, device, size, used and free in KB, and
// the mount point. Whatever the job's place says, the refresh and reload concern the board's own
// media.
int list_usb_media(std::vector<std::string>* out)
{
    for (int i = 0; i < 4; ++i) {
        const std::string mount = "/mnt/usb/usb" + std::to_string(i);
        const std::string at = ifd_path(mount.c_str());
        struct statvfs fs;
        if (!is_dir(at) || statvfs(at.c_str(), &fs) != 0)
            continue;
        const unsigned long long unit = fs.f_frsize ? fs.f_frsize : fs.f_bsize;
        const unsigned long long size = fs.f_blocks * unit / 1024, avail = fs.f_bavail * unit / 1024;
        const unsigned long long used = (fs.f_blocks - fs.f_bfree) * unit / 1024;
        char line[160];
        snprintf(line, sizeof line, "%d,/dev/sd%c1,%llu,%llu,%llu,%s", i, 'a' + i, size, used, avail,
                 mount.c_str());
        out->push_back(line);
    }
    return RES_OK;
}

// Whether the place is a data folder itself or holds one (or the private job folder), or is
// another host's whole folder: such a place is never removed, moved or copied as a folder.
bool holds_data_folder(const Place& p)
{
    if (!p.mine())
        return datapath_resolves_inside(g_root + "/.hosts/" + p.host, p.at) == 0;
    for (int i = 0; i < kDataRootCount; ++i)
        if (datapath_resolves_inside(ifd_path(kDataRoots[i]), p.at) == 0)
            return true;
    return datapath_resolves_inside(ifd_path(DATAPATH_JOBDIR), p.at) == 0;
}

// Whether a folder's copy or move to "to" would land inside the folder itself (or on it): a copy
// would copy its own copy again at every level.
bool lands_inside(const Place& src, const std::string& to)
{
    return is_dir(src.at) && datapath_resolves_inside(to, src.at) == 0;
}

// Carries out one job; its result code, with the status lines in out.
int run_job(uint32_t kind, uint32_t id, std::vector<std::string>* out)
{
    std::string reqpath = datapath_reqfile(id);
    int fd = board_open_read(reqpath);
    if (fd < 0)
        return RES_NO_REQUEST_FILE;
    char buf[1024];
    ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    if (n <= 0)
        return RES_NO_REQUEST_FILE;
    buf[n] = '\0';
    std::string line(buf, strcspn(buf, "\n"));
    note("job " + line);
    std::vector<std::string> fields;
    size_t pos = 0;
    for (;;) {
        size_t c = line.find(',', pos);
        fields.push_back(line.substr(pos, c == std::string::npos ? std::string::npos : c - pos));
        if (c == std::string::npos)
            break;
        pos = c + 1;
    }
    char idtext[16];
    snprintf(idtext, sizeof idtext, "%08X", id | 1);
    if (fields.size() >= 1 && fields[0] == idtext && (kind == 0xF0000024 || kind == 0xF0000025))
        return kind == 0xF0000025 ? list_usb_media(out) : RES_OK;
    Place a, b;
    if (fields.size() < 2 || fields[0] != idtext || !split_place(fields[1], &a))
        return RES_PACKET;
    const int planted = planted_failure(kind, a.path);
    if (planted >= 0)
        return planted;
    bool two = kind == 0xF0000000 || kind == 0xF000000A || kind == 0xF000000B ||
               kind == 0xF000000C || kind == 0xF0000016 || kind == 0xF000000F ||
               kind == 0xF0000026 || kind == 0xF0000027 || kind == 0xF0000014 ||
               kind == 0xF0000019 || kind == 0xF000001B || kind == 0xF000001D || kind == 0xF000002F ||
               kind == 0xF0000028 || kind == 0xF0000029 || kind == 0xF000002A || kind == 0xF0000031 ||
               kind == 0xF000001A || kind == 0xF000001C || kind == 0xF000001E || kind == 0xF0000030;
    if (two && (fields.size() < 3 || !split_place(fields[2], &b)))
        return RES_PACKET;
    if (kind == 0xF000000D)
        return run_convert(a, out);
    if (!locate(&a) || (two && !locate(&b)))
        return RES_PATH;
    switch (kind) {
    case 0xF0000000:  // transfer
    case 0xF000000B:  // copy
    case 0xF000000F: {  // frame-memory put
        const std::string to = target_of(a, b);
        fetch_from(a);
        const int r = copy_file(a.at, to);
        return r == RES_OK && !announce_put(b, to) ? RES_TRANSFER : r;
    }
    case 0xF0000016:  // frame-memory get
    // A still's compressed staging copy and back: the stand-in has no still codec, so the
    // bytes travel unchanged and a test finds the still it stored at the far end.
    case 0xF0000026:  // compress
    case 0xF0000027:  // uncompress
        return copy_file(a.at, target_of(a, b));
    case 0xF0000019:  // a picture into stills (TIF, BMP, TGA, PNG; plain and compressed)
    case 0xF000001B:
    case 0xF000001D:
    case 0xF000002F:
    case 0xF0000028:
    case 0xF0000029:
    case 0xF000002A:
    case 0xF0000031:
        return import_picture(kind, a, b, fields.size() > 3 ? fields[3] : "");
    case 0xF000001A:  // a still into a picture
    case 0xF000001C:
    case 0xF000001E:
    case 0xF0000030:
        return export_still(a, b);
    case 0xF0000022:
        return invert_fields(a);
    case 0xF0000014:  // a picture's texture file
        return make_vector(a.at, target_of(a, b));
    case 0xF000000A: {  // copy a folder
        const std::string to = target_of(a, b);
        if (holds_data_folder(a) || lands_inside(a, to))
            return RES_DIR;
        return copy_tree(a.at, to);
    }
    case 0xF000000C: {  // move
        std::string to = target_of(a, b);
        if (holds_data_folder(a) || lands_inside(a, to))
            return RES_DIR;
        if (mkdirs(parent_of(to)) != 0)
            return RES_MOVE;
        const int err = board_rename(a.at, to);
        if (err != 0 && (err != EXDEV || copy_tree(a.at, to) != RES_OK || remove_tree(a.at) != 0))
            return RES_MOVE;
        return announce_put(b, to) ? RES_OK : RES_TRANSFER;
    }
    case 0xF0000009: {  // remove
        struct stat st;
        return board_lstat(a.at, &st) == 0 && board_remove(a.at) == 0 ? RES_OK : RES_REMOVE;
    }
    case 0xF0000007:  // make a folder
        return mkdirs(a.at) == 0 ? RES_OK : RES_MKDIR;
    case 0xF0000008:  // remove a folder with what it holds (never a data folder itself)
        if (holds_data_folder(a))
            return RES_DIR;
        return remove_tree(a.at) == 0 ? RES_OK : RES_DIR;
    case 0xF0000003:
        return list_dir(a, 0, out);
    case 0xF0000004:
        return list_dir(a, 1, out);
    case 0xF0000005:
        return list_dir(a, 2, out);
    case 0xF0000006:
    case 0xF0000021:
        if (fields.size() < 3 || fields[2].empty())
            return RES_PACKET;
        if (!is_dir(a.at))
            return RES_DIR;
        find_below(a.path, a.at, fields[2], out, 0);
        return RES_OK;
    case 0xF0000032:
        // "<number>,<pattern>": the stand-in takes number 1 as the folder's own files only.
        if (fields.size() < 4 || fields[3].empty())
            return RES_PACKET;
        if (!is_dir(a.at))
            return RES_DIR;
        find_below(a.path, a.at, fields[3], out, fields[2] == "1" ? 15 : 0);
        return RES_OK;
    default:
        return RES_NOT_SUPPORTED;
    }
}

struct Link {
    int notify = -1, request = -1;
    int mainfifo = -1, panelfifo = -1, server = -1;
    int idx_in = -1, idx_out = -1;  // ".1" read, ".0" write
    long daemon_pid = 0;
    std::string main_path, panel_path, server_path;
    std::vector<uint8_t> in_buf, out_buf;
};

std::string index_path(long pid, int end)
{
    return ifd_path(QUMO_INDEX_FIFO_BASE) + "." + std::to_string(pid) + "." + std::to_string(end);
}

void close_index(Link& l)
{
    if (l.idx_in >= 0)
        close(l.idx_in);
    if (l.idx_out >= 0)
        close(l.idx_out);
    l.idx_in = l.idx_out = -1;
    l.in_buf.clear();
    l.out_buf.clear();
}

void reply(Link& l, uint32_t code, uint32_t idfield, int b13, int result)
{
    uint8_t m[QUMO_INDEXREPLY_SIZE];
    qumo_index_head(m, sizeof m, QUMO_ID_MAIN, QUMO_ID_DAEMON, code, idfield);
    m[13] = (uint8_t)b13;
    m[14] = (uint8_t)result;
    l.out_buf.insert(l.out_buf.end(), m, m + sizeof m);
}

// Whether a status line reaches the daemon as the one line it is: no control character (a line
// break would make a second, false entry) and no longer than the daemon reads as one line.
bool whole_line(const std::string& line)
{
    if (line.size() > QUMO_STATUS_LINE_MAX)
        return false;
    for (char c : line)
        if ((unsigned char)c < 0x20 || c == 0x7F)
            return false;
    return true;
}

// Writes the job's status file, one line each; a line that cannot travel whole is left out and
// noted. 1 when a file was written.
int write_status(uint32_t idfield, const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& s : lines) {
        if (whole_line(s))
            text += s + "\n";
        else
            note("status line left out (cannot be listed whole): " + filexfer_printable(s, 512));
    }
    if (text.empty())
        return 0;
    return save_file_replace(datapath_statusfile(idfield), text.data(), text.size(),
                             SaveFile::kNoSync | SaveFile::kOwnerOnly) == 0;
}

void index_command(Link& l, const uint8_t* m, int total)
{
    if (total < QUMO_INDEXCMD_SIZE || m[4] != QUMO_CMD_INDEX)
        return;
    uint32_t kind = be32(m + 5), id = be32(m + 9);
    int flag = m[13];
    note("index " + hex(m, total));
    if (kind == QUMO_KIND_CANCEL)
        return;  // jobs run to their end before the next command is read
    if (kind == QUMO_KIND_PORTSTATUS) {
        reply(l, kind, id | 1, flag, RES_OK);
        return;
    }
    std::vector<std::string> lines;
    load_space();
    int r = run_job(kind, id & ~1u, &lines);
    store_space();
    reply(l, kind, id | 1, write_status(id | 1, lines), r);
}

void read_index(Link& l)
{
    uint8_t buf[4096];
    ssize_t n = read(l.idx_in, buf, sizeof buf);
    if (n == 0) {
        note("index channel closed");
        close_index(l);
        return;
    }
    if (n < 0)
        return;
    l.in_buf.insert(l.in_buf.end(), buf, buf + n);
    size_t pos = 0;
    while (l.in_buf.size() - pos > 2) {
        int total = be16(&l.in_buf[pos]) + 2;
        if (l.in_buf.size() - pos < (size_t)total)
            break;
        index_command(l, &l.in_buf[pos], total);
        pos += (size_t)total;
    }
    l.in_buf.erase(l.in_buf.begin(), l.in_buf.begin() + (long)pos);
}

void read_server(Link& l)
{
    char buf[64];
    ssize_t n = read(l.server, buf, sizeof buf - 1);
    if (n <= 0)
        return;
    buf[n] = '\0';
    long pid = strtol(buf, nullptr, 10);
    if (pid <= 0)
        return;
    close_index(l);
    l.daemon_pid = pid;
    // The daemon's index FIFOs: raw opens of FIFOs, non-blocking, never through a link.
    l.idx_in = open(index_path(pid, 1).c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    note("registered daemon " + std::to_string(pid));
}

void read_fifo(int fd, const char* who)
{
    uint8_t buf[QUMO_BUF_SIZE];
    ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0)
        note(std::string(who) + " " + hex(buf, (int)n));
}

// The link's own FIFOs, made here owner-only: opened raw (they are no plain files), non-blocking
// and never through a link.
int make_fifo(const std::string& path)
{
    board_remove(path);
    if (mkfifo(path.c_str(), 0600) != 0)
        return -1;
    return open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
}

void on_term(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv)
{
    const char* r = getenv("PANEL_ROOT");
    if (!r || !*r || strcmp(r, "/") == 0) {
        fprintf(stderr, "qumo: PANEL_ROOT is not set; refusing to act on the host\n");
        return 126;
    }
    g_root = r;
    // Test equipment: it never outlives the daemon that started it.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    signal(SIGTERM, on_term);
    signal(SIGPIPE, SIG_IGN);
    std::string call;
    for (int i = 0; i < argc; ++i)
        call += (i ? " " : "") + std::string(argv[i]);
    if (FILE* log = append_file_fopen(g_root + "/platform-calls.log")) {
        fprintf(log, "%s\n", call.c_str());
        fclose(log);
    }
    if (argc < 2)
        return 2;
    void* at = shmat(atoi(argv[1]), nullptr, SHM_RDONLY);
    if (at == (void*)-1) {
        fprintf(stderr, "qumo: no Common Area [%s]\n", argv[1]);
        return 1;
    }
    const CommonArea_t* area = static_cast<const CommonArea_t*>(at);
    QumoChannel_t ch[2];
    memcpy(&ch[0], area->channel[QUMO_CH_NOTIFY], sizeof ch[0]);
    memcpy(&ch[1], area->channel[QUMO_CH_REQUEST], sizeof ch[1]);
    shmdt(at);

    Link l;
    l.notify = ch[0].fd[0];
    l.request = ch[1].fd[0];
    g_request = l.request;
    mkdirs(ifd_path("/tmp"));
    int number = (int)(getpid() & 0x3FFF) * 2;
    char tail[32];
    snprintf(tail, sizeof tail, ".1.%d.0", number);
    l.main_path = ifd_path(QUMO_MAIN_FIFO_BASE) + tail;
    snprintf(tail, sizeof tail, ".1.%d.0", number + 1);
    l.panel_path = ifd_path(QUMO_MAIN_FIFO_BASE) + tail;
    l.server_path = ifd_path(QUMO_INDEX_FIFO_BASE);
    l.mainfifo = make_fifo(l.main_path);
    l.panelfifo = make_fifo(l.panel_path);
    l.server = make_fifo(l.server_path);
    g_panelfifo = l.panelfifo;
    if (l.notify <= 0 || l.mainfifo < 0 || l.panelfifo < 0 || l.server < 0) {
        fprintf(stderr, "qumo: link not made\n");
        return 1;
    }
    uint8_t hello[7];
    put_be16(hello, 5);
    hello[2] = QUMO_ID_MAIN;
    hello[3] = QUMO_ID_DAEMON;
    hello[4] = QUMO_CMD_MAINREADY;
    put_be16(hello + 5, (uint16_t)number);
    write_all(l.notify, hello, sizeof hello);
    hello[2] = QUMO_ID_PANEL;
    hello[4] = QUMO_CMD_PANELREADY;
    put_be16(hello + 5, (uint16_t)(number + 1));
    write_all(l.notify, hello, sizeof hello);

    while (!g_stop) {
        // The daemon's end of ".0" opens only after it has slept on the registration.
        if (l.idx_in >= 0 && l.idx_out < 0)
            l.idx_out = open(index_path(l.daemon_pid, 0).c_str(),
                             O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (l.idx_out >= 0 && !l.out_buf.empty()) {
            ssize_t w = write(l.idx_out, l.out_buf.data(), l.out_buf.size());
            if (w > 0)
                l.out_buf.erase(l.out_buf.begin(), l.out_buf.begin() + w);
            else if (w < 0 && errno == EPIPE)
                close_index(l);
        }
        pollfd p[6] = {{l.notify, POLLIN, 0},    {l.request, POLLIN, 0},
                       {l.mainfifo, POLLIN, 0},  {l.panelfifo, POLLIN, 0},
                       {l.server, POLLIN, 0},    {l.idx_in, POLLIN, 0}};
        if (poll(p, 6, 50) <= 0)
            continue;
        if (p[0].revents) {
            char b[256];
            if (read(l.notify, b, sizeof b) <= 0)
                break;  // the daemon is gone
        }
        if (p[1].revents & (POLLHUP | POLLERR))
            break;
        if (p[2].revents & POLLIN)
            read_fifo(l.mainfifo, "main");
        if (p[3].revents & POLLIN)
            read_fifo(l.panelfifo, "panel");
        if (p[4].revents & POLLIN)
            read_server(l);
        if (l.idx_in >= 0 && (p[5].revents & POLLIN))
            read_index(l);
        else if (l.idx_in >= 0 && (p[5].revents & POLLHUP))
            close_index(l);
    }
    close_index(l);
    board_remove(l.main_path);
    board_remove(l.panel_path);
    board_remove(l.server_path);
    return 0;
}
