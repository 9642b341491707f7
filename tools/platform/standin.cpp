// Stand-in for the board's system tools and sibling programs, for tests and the demo.
// Installed under a PANEL_ROOT at the board path of the tool it plays (a link named like the
// tool). Every call appends its argument vector as one line to <root>/platform-calls.log.
// The answer is the file <root>/.standin/<name>: first line the exit code (optionally followed
// by a blank and a delay in seconds), the rest printed on standard output. Without one, the
// file tools (rm, touch, mkdir, grep, cat, cmp) act on the files below the root (cat without
// operands copies its standard input; cmp exits 0 for equal files, 1 for different ones), and
// every other tool succeeds silently. Nothing
// outside the root is touched. Without an answer file, "hwclock --show" prints the time in the
// tool's own form, and "sh fennrow PROGRAM SCRATCH" (the maker's date script) writes the
// program file's modification date as "Mon DD YYYY HH:MM:SS" (or the first line of
// <root>/.standin/fennrow) into SCRATCH (exit 1, nothing written, when the program is missing).
// Beside the joined line, platform-argv.log gets each call with every argument in brackets, so
// that one argument holding blanks stays one.
#include <time.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/boardfs.h"
#include "common/savefile.h"

static std::string g_root;

// A write refused because a link stands in the target's place: the target is left as it is.
static int refusedWrite(const std::string& tool, const std::string& path, int err)
{
    fprintf(stderr, "%s: %s: %s\n", tool.c_str(), path.c_str(),
            err == ELOOP ? "a link in its place is not followed, nothing written" : strerror(err));
    return 1;
}

static std::string mapped(const std::string& p)
{
    return (!p.empty() && p[0] == '/') ? g_root + p : p;
}

// Makes the folder and its parents below the root (the levels down to the root are the
// machine's, whatever they are).
static int mkdirs(const std::string& path)
{
    const bool below = path.compare(0, g_root.size() + 1, g_root + "/") == 0;
    std::string cur = below ? g_root : !path.empty() && path[0] == '/' ? "" : ".";
    std::stringstream ss(below ? path.substr(g_root.size()) : path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        if (part.empty())
            continue;
        cur += "/" + part;
        if (board_mkdir(cur) != 0)
            return 1;
    }
    return 0;
}

static int fileTool(const std::string& name, const std::vector<std::string>& args)
{
    std::vector<std::string> operands;
    for (auto& a : args)
        if (a.empty() || a[0] != '-')
            operands.push_back(a);
    if (name == "rm") {
        for (auto& p : operands)
            board_remove(mapped(p));
        return 0;
    }
    if (name == "touch") {
        for (auto& p : operands) {
            int fd = append_file_open(mapped(p));
            if (fd < 0)
                return refusedWrite(name, p, errno);
            close(fd);
        }
        return 0;
    }
    if (name == "mkdir") {
        for (auto& p : operands)
            if (mkdirs(mapped(p)) != 0)
                return 1;
        return 0;
    }
    if (name == "find") {
        // find DIR -fprintf FILE FORMAT, with %P (the path below DIR) and \n in FORMAT.
        std::string dir, out, fmt;
        for (size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "-fprintf" && i + 2 < args.size()) {
                out = args[i + 1];
                fmt = args[i + 2];
                i += 2;
            } else if (dir.empty()) {
                dir = args[i];
            }
        }
        if (dir.empty() || out.empty())
            return 1;
        // The list replaces the file whole: a link planted in its place is replaced, not
        // followed.
        SaveFile save(mapped(out), SaveFile::kNoSync | SaveFile::kReplaceLink);
        FILE* f = save.stream();
        if (!f)
            return refusedWrite(name, out, save.error());
        std::vector<std::string> pending = {""};
        while (!pending.empty()) {
            std::string rel = pending.back();
            pending.pop_back();
            std::string full = mapped(dir) + "/" + rel;
            DIR* d = board_opendir(full);
            if (!d)
                continue;
            while (dirent* e = readdir(d)) {
                std::string n = e->d_name;
                if (n == "." || n == "..")
                    continue;
                std::string r = rel.empty() ? n : rel + "/" + n;
                std::string text;
                for (size_t k = 0; k < fmt.size(); ++k) {
                    if (fmt[k] == '%' && k + 1 < fmt.size() && fmt[k + 1] == 'P') {
                        text += r;
                        ++k;
                    } else if (fmt[k] == '\\' && k + 1 < fmt.size() && fmt[k + 1] == 'n') {
                        text += '\n';
                        ++k;
                    } else {
                        text += fmt[k];
                    }
                }
                fputs(text.c_str(), f);
                if (e->d_type == DT_DIR)
                    pending.push_back(r);
            }
            closedir(d);
        }
        return save.commit() ? 0 : refusedWrite(name, out, save.error());
    }
    // Only reading the clock prints it (hwclock without a function reads); --systohc and the
    // other functions are silent, as the tool is.
    if (name == "hwclock" && (args.empty() || args[0] == "--show" || args[0] == "-r")) {
        time_t now = time(nullptr);
        char text[64];
        strftime(text, sizeof text, "%a %d %b %Y %I:%M:%S %p UTC", gmtime(&now));
        printf("%s  -0.000000 seconds\n", text);
        return 0;
    }
    if (name == "sh" && args.size() == 3 && args[0] == "fennrow") {
        struct stat st;
        if (stat(mapped(args[1]).c_str(), &st) != 0)
            return 1;
        char text[64];
        strftime(text, sizeof text, "%b %d %Y %H:%M:%S", gmtime(&st.st_mtime));
        std::string fixed;
        if (board_read_file(g_root + "/.standin/fennrow", &fixed) == 0 && !fixed.empty())
            snprintf(text, sizeof text, "%s", fixed.substr(0, fixed.find('\n')).c_str());
        const std::string body = std::string(text) + "\n";
        int err = save_file_replace(mapped(args[2]), body.data(), body.size(),
                                    SaveFile::kNoSync | SaveFile::kReplaceLink);
        return err ? refusedWrite(name, args[2], err) : 0;
    }
    if (name == "cat") {
        if (operands.empty()) {
            int c;
            while ((c = getchar()) != EOF)
                putchar(c);
            return 0;
        }
        for (auto& p : operands) {
            std::string all;
            if (board_read_file(mapped(p), &all) != 0)
                return 1;
            fputs(all.c_str(), stdout);
        }
        return 0;
    }
    if (name == "cmp") {
        if (operands.size() < 2)
            return 2;
        std::string da, db;
        if (board_read_file(mapped(operands[0]), &da) != 0 || board_read_file(mapped(operands[1]), &db) != 0)
            return 2;
        return da == db ? 0 : 1;
    }
    if (name == "grep") {
        if (operands.size() < 2)
            return 2;
        std::string all;
        if (board_read_file(mapped(operands[1]), &all) != 0)
            return 2;
        std::istringstream in(all);
        std::string line;
        int found = 1;
        while (std::getline(in, line))
            if (line.find(operands[0]) != std::string::npos) {
                printf("%s\n", line.c_str());
                found = 0;
            }
        return found;
    }
    return -1;
}

int main(int argc, char** argv)
{
    const char* r = getenv("PANEL_ROOT");
    if (!r || !*r || strcmp(r, "/") == 0) {
        fprintf(stderr, "standin: PANEL_ROOT is not set; refusing to act on the host\n");
        return 126;
    }
    g_root = r;
    std::string name = argv[0];
    size_t slash = name.rfind('/');
    if (slash != std::string::npos)
        name = name.substr(slash + 1);

    std::string line;
    for (int i = 0; i < argc; ++i) {
        if (i)
            line += ' ';
        line += argv[i];
    }
    // The call records never follow a link planted at their names.
    if (FILE* log = append_file_fopen(g_root + "/platform-calls.log")) {
        fprintf(log, "%s\n", line.c_str());
        fclose(log);
    }
    if (FILE* log = append_file_fopen(g_root + "/platform-argv.log")) {
        for (int i = 0; i < argc; ++i)
            fprintf(log, "%s[%s]", i ? " " : "", argv[i]);
        fprintf(log, "\n");
        fclose(log);
    }

    std::string answerText;
    if (board_read_file(g_root + "/.standin/" + name, &answerText) == 0) {
        std::istringstream answer(answerText);
        int code = 0;
        std::string first;
        std::getline(answer, first);
        code = atoi(first.c_str());
        // "<code> <seconds>": answer only after that many seconds (a tool that hangs).
        size_t blank = first.find(' ');
        if (blank != std::string::npos)
            sleep((unsigned)atoi(first.c_str() + blank + 1));
        std::stringstream rest;
        rest << answer.rdbuf();
        fputs(rest.str().c_str(), stdout);
        return code;
    }

    std::vector<std::string> args(argv + 1, argv + argc);
    int rc = fileTool(name, args);
    return rc < 0 ? 0 : rc;
}
