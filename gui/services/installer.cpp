// Software installer: install.cfg, the menu-panel passes, processor puts and control-panel
// downloads.
#include "services/installer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/boardfs.h"
#include "common/savefile.h"
#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/ini.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/window.h"
#include "services/regcache.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"

const char* const target_str[5] = {"MENU CPU", "SWR", "FXU", "CTRL CPU", "DCU"};

int install_filelist_array = 0;
int install_filelist_label[INSTALL_PARALLEL_MAX];
char install_filelist_src[INSTALL_PARALLEL_MAX][128];

namespace {

enum { LOG_MODULE = 19, LOG_LEVEL = 3, TRIES = 3, TRY_GAP_SEC = 5, REBOOT_SEC = 40,
       POLL_MS = 10, EXEC_LINE_MAX = 255 };

// The boxes keep a pointer to their text, so it lives here.
char g_progText[1024];
char g_msgText[1024];

std::string fmt(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char* f, ...)
{
    char buf[2048];
    va_list ap;
    va_start(ap, f);
    vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

void display_progress(const char* title, const std::string& text)
{
    qlx_strncpy(g_progText, text.c_str(), sizeof g_progText);
    CreateWindow(WIN_PROGBOX, title, (MsgArg)g_progText, 0, 0, 0);
}

void redraw_progress(const std::string& text, int percent)
{
    qlx_strncpy(g_progText, text.c_str(), sizeof g_progText);
    ProgBox_RedrawProgress(g_progText, percent);
}

// The run's failure box replaces its progress box; the operator closes it.
void display_error(const std::string& text)
{
    qlx_strncpy(g_msgText, text.c_str(), sizeof g_msgText);
    Log_Output(LOG_LEVEL, LOG_MODULE, "Install error: %s", g_msgText);
    CreateWindow(WIN_MBOX, "Install error", 0, (MsgArg)g_msgText, 0, 0);
}

void display_code_error(int target, const char* word, const std::string& file)
{
    display_error(fmt("Target: %s\n\nError code:\n%s\n\nProgram file:\n%s", target_str[target], word,
                      file.c_str()));
}

int percent(int cur, int total) { return total > 0 ? cur * 100 / total : 0; }

// The text after the n-th "/" (the whole text when it has fewer).
const char* dropParts(const char* path, int n)
{
    const char* p = path;
    for (int i = 0; i < n; ++i) {
        const char* s = strchr(p, '/');
        if (!s)
            return path;
        p = s + 1;
    }
    return p;
}

bool isKey(const std::string& key, const char* word) { return StrICmp(key.c_str(), word) == 0; }

// First word of a step argument, and the rest with its blanks removed.
void splitWords(const std::string& arg, std::string& first, std::string& rest)
{
    const size_t sp = arg.find(' ');
    first = arg.substr(0, sp);
    rest.clear();
    if (sp == std::string::npos)
        return;
    const size_t b = arg.find_first_not_of(' ', sp);
    if (b != std::string::npos)
        rest = arg.substr(b, arg.find_last_not_of(' ') + 1 - b);
}

std::string packageFile(const InstallCfg* cfg, const std::string& file) { return cfg->dir + "/" + file; }

// The uncompressed copy of a package file: made exclusively, removed on every way out.
struct Uncompressed {
    char path[256] = "";
    bool made = false;
    ~Uncompressed() { drop(); }
    void drop()
    {
        if (made)
            board_remove(PanelPath(path));
        made = false;
    }
    // under: "" for /tmp, or "/var" for a copy the daemon's File menu must read (it serves
    // /var/tmp but not /tmp).
    int make(const std::string& source, const std::string& file, const char* under = "")
    {
        char name[200];
        bool ok = get_uncompressed_filename(file.c_str(), name, sizeof name) == 0;
        ok = ok && snprintf(path, sizeof path, "%s%s", under, name) < (int)sizeof path;
        if (!ok || gzip(source.c_str(), path) != 0) {
            Log_Output(LOG_LEVEL, LOG_MODULE, "get_uncompressed_filename:: gzip error.");
            return -1;
        }
        made = true;
        return 0;
    }
};

void addErrorEntries(const std::string& first, const std::string& path, const char* last)
{
    Err_Add("%s", first.c_str());
    Err_Add("    %s", path.c_str());
    Err_Add("%s", last);
}

// ------------------------------------------------------------------ menu panel

struct Kind {
    const char* name;   // in RETRY lines
    const char* word;   // error word
    const char* entry;  // first error entry, with the code
};
const Kind kRpm = {"RPM", "INSTALL_RPM_ERROR", "[Error] Install failure (RPM) : code = [%d]"};
const Kind kUga = {"UGA", "INSTALL_UGA_ERROR", "[Error] Install failure (UGA) : code = [%d]"};
const Kind kRpmRcv = {"RPM/RCV", "INSTALL_RPMRCV_ERROR", "[Error] Install failure (RPM/RCV) : code = [%d]"};
const Kind kRcvda = {"RCVDA", "INSTALL_RCVDA_ERROR", "[Error] Install failure (RCVDA) : code = [%d]"};

int run(std::initializer_list<const char*> words)
{
    std::vector<const char*> argv(words);
    argv.push_back(nullptr);
    return qlx_systemv(argv.data());
}

// Three tries 5 s apart; after the third failure the box, the entries and -1.
int runTried(std::initializer_list<const char*> words, const Kind& kind, const char* prefix, int step,
             const std::string& file)
{
    int status = 0;
    for (int t = 1; t <= TRIES; ++t) {
        status = run(words);
        if (status == 0)
            return 0;
        Log_Output(LOG_LEVEL, LOG_MODULE, "install_menu:: %s[%d] RETRY: %s %s (%d)", prefix, step, kind.name,
                   file.c_str(), t);
        if (t < TRIES)
            wait_sec(TRY_GAP_SEC);
    }
    const std::string first = fmt(kind.entry, status);
    Log_Output(LOG_LEVEL, LOG_MODULE, "%s", first.c_str());
    display_code_error(INSTALL_TARGET_MENU, kind.word, file);
    addErrorEntries(first, file, "    Please check the file on your memory card, and try again.");
    return -1;
}

// The package directory as one shell word.
std::string shellQuote(const std::string& s)
{
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

void execa(const InstallCfg* cfg, size_t i)
{
    std::string line = cfg->args[i];
    const size_t at = line.find("$(config_dir)");
    if (at != std::string::npos)
        line.replace(at, strlen("$(config_dir)"), shellQuote(cfg->dir) + "/");
    int result = -1;
    // A cut command line could run something else than the package meant: not run.
    if (line.size() <= EXEC_LINE_MAX)
        result = run({"/bin/sh", "-c", line.c_str()});
    Log_Output(LOG_LEVEL, LOG_MODULE, "install_menu:: EXEC %s (line %d) (result %d)", line.c_str(), cfg->lines[i],
               result);
}

void prepareDisks(bool& recoveryMounted)
{
    recoveryMounted = false;
    if (!GL_Krb045_OsMode) {
        run({"/bin/mount", "-o", "rw,remount", "/dev/hda3"});
    } else if (GL_Krb045_BootMode) {
        run({"/bin/mkdir", "-p", "/mnt/normal1"});
        run({"/bin/mkdir", "-p", "/mnt/normal2"});
        run({"/bin/mount", "/dev/hda2", "/mnt/normal1"});
        run({"/bin/mount", "/dev/hda3", "/mnt/normal2"});
    } else {
        run({"/bin/mount", "-o", "rw,remount", "/"});
        run({"/bin/mount", "-o", "rw,remount", "/dev/hda3"});
        run({"/bin/mkdir", "-p", "/mnt/recovery"});
        recoveryMounted = run({"/bin/mount", "/dev/hdc4", "/mnt/recovery"}) == 0;
    }
}

// A menu-panel step: its keyword, the file that check_cfg_info found and its package path.
struct Step {
    std::string key, file, path;
    int line;
};
Step stepAt(const InstallCfg* cfg, size_t i)
{
    Step st;
    std::string rest;
    st.key = cfg->keys[i];
    splitWords(cfg->args[i], st.file, rest);
    st.path = packageFile(cfg, st.file);
    st.line = cfg->lines[i];
    return st;
}

}  // namespace

// ------------------------------------------------------------------ helpers

const char* Install_LastBoxText() { return g_msgText; }
const char* Install_LastProgressText() { return g_progText; }

void wait_sec(int seconds) { Kw4_Delay((uint32_t)seconds * 1000u); }

int check_file(const char* path)
{
    struct stat st;
    if (!path || stat(PanelPath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return 0;
}

int strcasecmp_extension(const char* name, const char* ext)
{
    const char* dot = name ? strrchr(name, '.') : nullptr;
    return dot && ext && StrICmp(dot + 1, ext) == 0 ? 1 : 0;
}

int is_compressed(const char* file) { return strcasecmp_extension(file, "GZ"); }

int get_uncompressed_filename(const char* file, char* out, int size)
{
    if (!file || !out || size <= 0)
        return -1;
    const char* slash = strrchr(file, '/');
    const int n = slash ? snprintf(out, size, "/tmp%s.clf", slash) : snprintf(out, size, "/tmp/%s.clf", file);
    return n >= 0 && n < size ? 0 : -1;
}

int gzip(const char* source, const char* destination)
{
    // The package file from its medium: a plain file only, never waiting on a FIFO.
    const int from = board_open_read(PanelPath(source));
    gzFile in = from >= 0 ? gzdopen(from, "rb") : nullptr;
    if (!in) {
        if (from >= 0)
            close(from);
        return -1;
    }
    const std::string out = PanelPath(destination);
    // A file or link already there is not ours to overwrite; the copy is made whole beside it
    // and never written through a link.
    struct stat st;
    if (board_lstat(out, &st) != ENOENT) {
        gzclose(in);
        return -1;
    }
    SaveFile copy(out, SaveFile::kOwnerOnly | SaveFile::kNoSync);
    char buf[4096];
    bool ok = copy.ok();
    while (ok) {
        const int n = gzread(in, buf, sizeof buf);
        if (n < 0 || gzdirect(in)) {  // not gzip data at all
            ok = false;
            break;
        }
        if (n == 0)
            break;
        ok = copy.write(buf, (size_t)n);
    }
    int err = Z_OK;
    gzerror(in, &err);
    if (err != Z_OK && err != Z_STREAM_END)
        ok = false;  // truncated or corrupt
    gzclose(in);
    if (!ok) {
        copy.abandon();
        return -1;
    }
    return copy.commit() ? 0 : -1;
}

int parse_packet(char* value, char** file, char** status)
{
    char* comma = value ? strchr(value, ',') : nullptr;
    if (!comma)
        return -1;
    *comma = 0;
    *file = value;
    *status = comma + 1;
    return 0;
}

// ------------------------------------------------------------------ install.cfg

InstallCfg* parse_cfgfile(const char* path, int target)
{
    if (!path)
        return nullptr;
    FILE* f = board_fopen_read(PanelPath(path));
    if (!f)
        return nullptr;
    InstallCfg* cfg = new InstallCfg;
    cfg->target = target;
    const char* slash = strrchr(path, '/');
    cfg->dir = slash ? std::string(path, slash - path) : std::string(".");
    std::string line;
    int lineNo = 0;
    bool bad = false;
    auto take = [&]() {
        ++lineNo;
        if (line.size() > INSTALL_LINE_MAX) {
            // A split line would turn its tail into a step of its own.
            Log_Output(LOG_LEVEL, LOG_MODULE, "parse_cfgfile:: line %d is too long.", lineNo);
            bad = true;
        } else if (line.find_first_not_of(' ') != std::string::npos) {
            const size_t sp = line.find(' ');
            std::string key = line.substr(0, sp), arg;
            if (sp != std::string::npos) {
                const size_t b = line.find_first_not_of(' ', sp);
                if (b != std::string::npos)
                    arg = line.substr(b, line.find_last_not_of(' ') + 1 - b);
            }
            if (isKey(key, "TITLE"))
                cfg->title = arg;
            else if (isKey(key, "VERSION"))
                cfg->version = arg;
            else {
                cfg->keys.push_back(key);
                cfg->args.push_back(arg);
                cfg->lines.push_back(lineNo);
            }
        }
        line.clear();
    };
    int c;
    bool pendingCR = false;
    while ((c = fgetc(f)) != EOF) {
        if (c == '\n' && pendingCR) {  // CR LF is one line end
            pendingCR = false;
            continue;
        }
        pendingCR = c == '\r';
        if (c == '\r' || c == '\n')
            take();
        else if (line.size() <= INSTALL_LINE_MAX)
            line += c == '\t' ? ' ' : char(c);
    }
    if (!line.empty())
        take();
    fclose(f);
    if (bad) {
        delete cfg;
        return nullptr;
    }
    return cfg;
}

void clear_cfg_info(InstallCfg* cfg) { delete cfg; }

int check_cfg_info(const InstallCfg* cfg)
{
    int rc = 0;
    for (size_t i = 0; i < cfg->keys.size(); ++i) {
        const std::string& k = cfg->keys[i];
        if (!isKey(k, "RPM") && !isKey(k, "RCVDA") && !isKey(k, "UGA") && !isKey(k, "PUT") && !isKey(k, "CPUT"))
            continue;
        std::string file, rest;
        splitWords(cfg->args[i], file, rest);
        const std::string path = packageFile(cfg, file);
        if (file.empty() || check_file(path.c_str()) != 0) {
            Err_Add("[Error] %s: The following package file is not found.", target_str[cfg->target]);
            Err_Add("    %s", path.c_str());
            Err_Add("    Please check your memory card. (Or, install.cfg has a mistake)");
            rc = -1;
        }
    }
    return rc;
}

int check_cfg_menu_info(const InstallCfg* cfg)
{
    if (cfg->title.find("HNQ9474A") != std::string::npos || cfg->title.find("HNQ9474B") != std::string::npos)
        return 0;
    Err_Add("[Error] The model of this panel is HNQ-9474A/B,");
    Err_Add("    but the selected package is for HNQ-9474.");
    Err_Add("    Please select the correct package.");
    return -1;
}

// ------------------------------------------------------------------ targets

int install_menu(const InstallCfg* cfg)
{
    const char* tname = target_str[INSTALL_TARGET_MENU];
    bool recoveryMounted = false;
    prepareDisks(recoveryMounted);
    const bool newKernel = GL_Krb045_OsMode != 0, recoveryBoot = GL_Krb045_BootMode != 0;
    int total = 1 + (int)cfg->keys.size();
    for (const std::string& k : cfg->keys)
        if (isKey(k, "RPM") || isKey(k, "EXECA"))
            ++total;
    display_progress("Install", fmt("Target: %s\n\nProgram file:\n\n\nInstalling\n", tname));
    int cur = 0;
    auto show = [&](const char* what, const std::string& file) {
        redraw_progress(fmt("Target: %s\n\n%s\n%s\n\nInstalling\n[%d/%d]", tname, what, file.c_str(), cur, total),
                        percent(cur, total));
    };
    auto showExec = [&]() {
        redraw_progress(fmt("Target: %s\n\nExecuting command\n\n[%d/%d]", tname, cur, total), percent(cur, total));
    };

    for (size_t i = 0; i < cfg->keys.size(); ++i) {
        const Step st = stepAt(cfg, i);
        const std::string &k = st.key, &file = st.file, &path = st.path;
        const int line = st.line;
        ++cur;
        if (isKey(k, "RPM")) {
            if (runTried({"/usr/bin/rpm", "-U", "--nodeps", "--force", path.c_str()}, kRpm, "", cur, file) != 0)
                return -1;
            Log_Output(LOG_LEVEL, LOG_MODULE, "install_menu:: [%d] OK: RPM %s", cur, file.c_str());
            show("Program file:", file);
        } else if (isKey(k, "UGA")) {
            run({"/bin/mkdir", "-p", "/mnt/data/doc"});
            if (runTried({"/usr/bin/install", "-m", "644", path.c_str(), "/mnt/data/doc"}, kUga, "", cur, file) != 0)
                return -1;
            Log_Output(LOG_LEVEL, LOG_MODULE, "install_menu:: [%d] OK: UGA %s", cur, file.c_str());
            show("User's Guide file:", file);
        } else if (isKey(k, "RCVDA")) {
            Log_Output(LOG_LEVEL, LOG_MODULE, "install_menu:: RCVDA (line %d)", line);
            show("Recovery Data file:", "---");
        } else if (isKey(k, "EXECA")) {
            showExec();
            execa(cfg, i);
        } else {
            Log_Output(LOG_LEVEL, LOG_MODULE, "install_menu:: Nothing done (line %d)", line);
        }
    }

    // Second pass: the recovery copies.
    const char* recPrefix = recoveryBoot ? "Recovery " : "";
    for (size_t i = 0; i < cfg->keys.size(); ++i) {
        const Step st = stepAt(cfg, i);
        const std::string &k = st.key, &file = st.file, &path = st.path;
        const int line = st.line;
        if (isKey(k, "RPM")) {
            ++cur;
            if (!newKernel) {
                Log_Output(LOG_LEVEL, LOG_MODULE, "install_menu:: RPM - Nothing done (line %d)", line);
                continue;
            }
            const char* prefix = recoveryBoot ? "/mnt/normal2/usr" : recoveryMounted ? "/mnt/recovery/usr" : nullptr;
            if (prefix) {
                if (runTried({"/usr/bin/rpm", "-U", "--nodeps", "--force", "--prefix", prefix, path.c_str()}, kRpmRcv,
                             recPrefix, cur, file) != 0)
                    return -1;
                Log_Output(LOG_LEVEL, LOG_MODULE, "install_menu:: %s[%d] OK: RPM/RCV %s", recPrefix, cur, file.c_str());
            }
            show("Program file:", file);
        } else if (isKey(k, "RCVDA")) {
            if (!newKernel) {
                Log_Output(LOG_LEVEL, LOG_MODULE, "install_menu:: RCVDA - Nothing done (line %d)", line);
                continue;
            }
            const char* to = recoveryBoot ? "/usr/local/zelk/recovery"
                             : recoveryMounted ? "/mnt/recovery/usr/local/zelk/recovery" : nullptr;
            if (to) {
                if (runTried({"/bin/cp", path.c_str(), to}, kRcvda, recPrefix, cur, file) != 0)
                    return -1;
                Log_Output(LOG_LEVEL, LOG_MODULE, "install_menu:: %s[%d] OK: RCVDA %s", recPrefix, cur, file.c_str());
            }
            show("Recovery Data file:", "---");
        } else if (isKey(k, "EXECA")) {
            ++cur;
            showExec();
            execa(cfg, i);
        } else {
            Log_Output(LOG_LEVEL, LOG_MODULE, "install_menu:: Nothing done (line %d)", line);
        }
    }

    redraw_progress(fmt("Target: %s\n\nSyncing file system.", tname), percent(cur, total));
    run({"/bin/sync"});
    run({"/bin/sync"});
    CloseWindow();
    return 0;
}

int install_proc(const InstallCfg* cfg, const char* device)
{
    const int target = cfg->target;
    const char* tname = target_str[target];
    const int total = (int)cfg->keys.size();
    display_progress("Install", fmt("Target: %s\n\nProgram file:\n\n\nInstalling\n", tname));
    for (size_t i = 0; i < cfg->keys.size(); ++i) {
        const int cur = (int)i + 1;
        if (!isKey(cfg->keys[i], "PUT"))
            continue;
        std::string file, dest;
        splitWords(cfg->args[i], file, dest);
        const std::string shown = dropParts(dest.c_str(), target == INSTALL_TARGET_FXU ? 2 : 3);
        const std::string source = packageFile(cfg, file);
        Uncompressed copy;
        if (is_compressed(file.c_str())) {
            redraw_progress(fmt("Target: %s\n\nProgram file:\n%s\n\nUncompressing\n[%d/%d]", tname, shown.c_str(), cur,
                                total),
                            percent(cur, total));
            if (copy.make(source, file, "/var") != 0) {
                display_code_error(target, "INSTALL_UNCOMPRESS_ERROR", file);
                return -1;
            }
        }
        const std::string local = copy.made ? copy.path : source;
        redraw_progress(fmt("Target: %s\n\nProgram file:\n%s\n\nInstalling\n[%d/%d]", tname, shown.c_str(), cur, total),
                        percent(cur, total));
        Log_Output(LOG_LEVEL, LOG_MODULE, "install_proc:: infile = %s, outfile = %s", local.c_str(), dest.c_str());
        const int ret = dest.empty() ? -1 : File_InstallPut(local.c_str(), dest.c_str(), device ? device : "");
        Log_Output(LOG_LEVEL, LOG_MODULE, "install_proc:: ret = %d", ret);
        copy.drop();
        if (ret < 0) {
            Log_Output(LOG_LEVEL, LOG_MODULE, "install_proc:: target = %s, file = %s, file is skipped.", tname,
                       file.c_str());
            redraw_progress(fmt("Target: %s\n\nProgram file:\n%s\n\nFile is skipped.\n[%d/%d]", tname, shown.c_str(),
                                cur, total),
                            percent(cur, total));
            Err_Add("Install, %s(%s), %s, %s", tname, device ? device : "", shown.c_str(), "File is skipped.");
        }
    }
    CloseWindow();
    return 0;
}

namespace {

// Waits for the control panel's result line on the file; pages keep taking the lines. 0 OK or
// skipped, -1 NG, no answer within the limit, or the daemon link lost (box shown).
int waitResult(const InstallCfg* cfg, const std::string& path, bool mainStep, const std::string& file, int cur,
               int total)
{
    const int target = cfg->target;
    const char* tname = target_str[target];
    const uint32_t limitMs = (uint32_t)(GL_InstallWaitLimit > 0 ? GL_InstallWaitLimit : 1) * 1000u;
    const uint32_t start = Kw4_GetTicks();
    const char* why = nullptr;
    bool timedOut = false;
    for (;;) {
        Net_SendCommandQueue();
        Net_SendBinCommandQueue();
        if (!SockFD1) {
            why = "INSTALL_LINK_ERROR";
            break;
        }
        char* got = Net_ReceiveCommand();
        if (!got) {
            if (!SockFD1) {
                why = "INSTALL_LINK_ERROR";
                break;
            }
            if (Kw4_GetTicks() - start >= limitMs) {
                why = "INSTALL_TIMEOUT_ERROR";
                timedOut = true;
                break;
            }
            Kw4_Delay(POLL_MS);
            continue;
        }
        std::string line = got;
        {
            std::string tpath = line, tvalue;
            const size_t h = tpath.find('#');
            if (h != std::string::npos) {
                tvalue = tpath.substr(h + 1);
                tpath.resize(h);
            }
            SendMessage(MSG_TALLY, (MsgArg)tpath.c_str(), (MsgArg)tvalue.c_str(), Hash(tpath.c_str()), 0);
        }
        Log_Output(LOG_LEVEL, LOG_MODULE, "install_ctrl:: packet = %s", line.c_str());
        const bool progress = StrNICmp(line.c_str(), "FILEXFER@Progress#", 18) == 0;
        const bool result = StrNICmp(line.c_str(), "FILEXFER@Result#", 16) == 0;
        if (!progress && !result)
            continue;
        std::string value = line.substr(line.find('#') + 1);
        char *pfile = nullptr, *status = nullptr;
        if (parse_packet(&value[0], &pfile, &status) != 0) {
            Log_Output(LOG_LEVEL, LOG_MODULE, "install_ctrl:: illegal packet = %s", line.c_str());
            continue;
        }
        if (path != pfile)
            continue;
        if (progress) {
            if (status[0] == 'T' || status[0] == 'W')
                redraw_progress(fmt("Target: %s\n\nProgram file:\n%s\n\n%s %s\n[%d/%d]", tname, file.c_str(),
                                    status[0] == 'T' ? "Transferring" : "Writing", status + 1, cur, total),
                                percent(cur, total));
            continue;
        }
        if (strncmp(status, "OK", 2) == 0) {
            Log_Output(LOG_LEVEL, LOG_MODULE, "install_ctrl:: result = OK");
            return 0;
        }
        if (mainStep && strstr(status, "Packet Format")) {
            Log_Output(LOG_LEVEL, LOG_MODULE, "install_ctrl:: result = Skip");
            return 0;
        }
        if (strncmp(status, "NG", 2) == 0) {
            Log_Output(LOG_LEVEL, LOG_MODULE, "install_ctrl:: result = NG");
            const size_t n = strlen(status);
            const std::string word = n > 4 ? std::string(status + 3, n - 4) : std::string();
            display_code_error(target, word.c_str(), file);
            return -1;
        }
    }
    Log_Output(LOG_LEVEL, LOG_MODULE, "install_ctrl:: no result for %s (%s)", path.c_str(), why);
    display_code_error(target, why, file);
    Err_Add("[Error] Install failure (CPUT) : %s",
            timedOut ? "the control panel did not answer." : "the link to the daemon was lost.");
    Err_Add("    %s", file.c_str());
    Err_Add("    Please check the control panel, and try again.");
    return -1;
}

}  // namespace

int install_ctrl(const InstallCfg* cfg)
{
    static const struct { const char* word; const char* prefix; } kPrefixes[] = {
        {"MAIN", "put File@Download@ControlPanel#0000,0,"},
        {"COMM", "put File@Download@ControlPanel#0001,0,"},
        {"DCUMAIN", "put File@Download@ControlPanel#0002,0,"},
        {"DCUIF", "put File@Download@ControlPanel#0003,0,"},
    };
    const char* tname = target_str[cfg->target];
    const int total = (int)cfg->keys.size();
    display_progress("Install", fmt("Target: %s\n\nProgram file:\n\n\nInstalling\n", tname));
    std::string lastPath, lastFile;
    bool lastMain = false;
    for (size_t i = 0; i < cfg->keys.size(); ++i) {
        const int cur = (int)i + 1;
        const std::string& k = cfg->keys[i];
        if (isKey(k, "REBOOT")) {
            const char* packet = "put File@Download@ControlPanel@Reboot#true";
            Log_Output(LOG_LEVEL, LOG_MODULE, "install_ctrl:: command = RESET, packet = %s", packet);
            redraw_progress(fmt("Target: %s\n\nRebooting %s\n\n[%d/%d]", tname, tname, cur, total), percent(cur, total));
            Net_SendCommand(packet);
            Net_SendCommandQueue();
            wait_sec(REBOOT_SEC);
            // Nothing sent yet: no result to wait for.
            if (!lastPath.empty() && waitResult(cfg, lastPath, lastMain, lastFile, cur, total) != 0)
                return -1;
            continue;
        }
        if (!isKey(k, "CPUT"))
            continue;
        std::string file, word;
        splitWords(cfg->args[i], file, word);
        if (word.empty()) {
            Log_Output(LOG_LEVEL, LOG_MODULE, "install_ctrl:: CPUT rest is too small.(%s)", cfg->args[i].c_str());
            continue;
        }
        const char* prefix = nullptr;
        for (const auto& p : kPrefixes)
            if (word == p.word)
                prefix = p.prefix;
        if (!prefix)
            continue;
        const std::string source = packageFile(cfg, file);
        Uncompressed copy;
        if (is_compressed(file.c_str())) {
            redraw_progress(fmt("Target: %s\n\nProgram file:\n%s\n\nUncompressing\n[%d/%d]", tname, file.c_str(), cur,
                                total),
                            percent(cur, total));
            // Under /var: the daemon hands the panel only files of the folders its File menu serves.
            if (copy.make(source, file, "/var") != 0) {
                display_code_error(cfg->target, "INSTALL_UNCOMPRESS_ERROR", file);
                return -1;
            }
        }
        const std::string path = copy.made ? copy.path : source;
        const std::string packet = std::string(prefix) + path;
        Net_SendCommand(packet.c_str());
        Log_Output(LOG_LEVEL, LOG_MODULE, "install_ctrl:: command = CPUT, target =%s, packet = %s", tname,
                   packet.c_str());
        lastPath = path;
        lastFile = file;
        lastMain = word == "MAIN";
        const int rc = waitResult(cfg, path, lastMain, file, cur, total);
        if (copy.made)
            Log_Output(LOG_LEVEL, LOG_MODULE, "install_ctrl:: unlink %s", copy.path);
        copy.drop();
        if (rc != 0)
            return -1;
    }
    CloseWindow();
    return 0;
}

int install_proc_for_parallel(const InstallCfg* cfg, const char* device, FileCallback cb, int arg, int* counter)
{
    static const struct { const char* word; const char* file; } kNames[] = {
        {"MAIN", "SMA_0000.CLF"}, {"COMM", "SCA_0000.CLF"}, {"DCUMAIN", "DMA_0000.CLF"}, {"DCUIF", "DCA_0000.CLF"},
    };
    const char* dev = device ? device : "";
    int started = 0;
    for (size_t i = 0; i < cfg->keys.size(); ++i) {
        if (!isKey(cfg->keys[i], "PUT"))
            continue;
        std::string file, dest;
        splitWords(cfg->args[i], file, dest);
        std::string remote = dest;
        for (const auto& n : kNames)
            if (dest == n.word)
                remote = n.file;
        const std::string src = "MYHOST:" + packageFile(cfg, file);
        const std::string dst = std::string(dev) + ":" + remote;
        const int label = File_ExecTransfer(src.c_str(), dst.c_str(), cb, arg);
        Log_Output(LOG_LEVEL, LOG_MODULE, "install_proc_for_parallel:: %s [%d]: %s, %s, %s", target_str[cfg->target],
                   label, dev, src.c_str(), dst.c_str());
        if (label < 0)
            continue;
        ++started;
        if (counter)
            ++*counter;
        if (install_filelist_array < INSTALL_PARALLEL_MAX) {
            install_filelist_label[install_filelist_array] = label;
            qlx_strncpy(install_filelist_src[install_filelist_array], src.c_str(), 128);
            ++install_filelist_array;
        }
    }
    return started;
}

// ------------------------------------------------------------------ entry points

namespace {

// Steps 1 to 5; the parsed package, or null (with *rc) when a check fails.
InstallCfg* prepare(const char* path, int target, bool box, int* rc)
{
    *rc = -1;
    const char* p = path ? path : "";
    if (check_file(p) != 0) {
        Err_Add("[Error] \"install.cfg\" is not found.");
        Err_Add("    %s", p);
        Err_Add("    Please check your memory card, and try again.");
        Log_Output(LOG_LEVEL, LOG_MODULE, "[Error] \"install.cfg\" is not found.    %s    Please check your memory "
                   "card, and try again.", p);
        if (box)
            display_error(fmt("Target: %s\n\nError code: \nINSTALL_ERR_NOCONFIG\n\nConfig file: \n%s\n\nNo config "
                              "file is found.",
                              target >= 0 && target <= 4 ? target_str[target] : "", dropParts(p, 4)));
        return nullptr;
    }
    if (target < 0 || target > 4) {
        Err_Add("[Error] The install device [%d] is invalid.", target);
        Err_Add("    %s", p);
        Err_Add("    Please check \"TARGET\" on install.cfg, and try again.");
        return nullptr;
    }
    InstallCfg* cfg = parse_cfgfile(p, target);
    if (!cfg) {
        Err_Add("[Error] Can't open \"install.cfg\".");
        Err_Add("    %s", p);
        Err_Add("    Please check your memory card, and try again.");
        return nullptr;
    }
    if (check_cfg_info(cfg) != 0) {
        clear_cfg_info(cfg);
        return nullptr;
    }
    if ((target == INSTALL_TARGET_MENU || target == INSTALL_TARGET_CTRL) && check_cfg_menu_info(cfg) != 0) {
        clear_cfg_info(cfg);
        *rc = -2;
        return nullptr;
    }
    return cfg;
}

}  // namespace

int SystemInstall(const char* path, int target, const char* device)
{
    // The pages' register list subscriptions would only load the link during the run.
    Register_DeathCommand();
    int rc = -1;
    InstallCfg* cfg = prepare(path, target, true, &rc);
    if (!cfg)
        return rc;
    if (target == INSTALL_TARGET_MENU)
        rc = install_menu(cfg);
    else if (target == INSTALL_TARGET_SWR || target == INSTALL_TARGET_FXU)
        rc = install_proc(cfg, device);
    else
        rc = install_ctrl(cfg);
    clear_cfg_info(cfg);
    return rc;
}

int SystemInstall_for_parallel(const char* path, int target, const char* device, FileCallback cb, int arg,
                               int* counter)
{
    Register_DeathCommand();
    int rc = -1;
    InstallCfg* cfg = prepare(path, target, false, &rc);
    if (!cfg)
        return -1;
    rc = target == INSTALL_TARGET_MENU ? install_menu(cfg) : install_proc_for_parallel(cfg, device, cb, arg, counter);
    clear_cfg_info(cfg);
    return rc;
}
