#pragma once
// Failures of a save, made without mounting anything: a disk that fills up after a number of
// bytes (the process's file-size limit, with SIGXFSZ ignored so the write fails with EFBIG),
// and a step of SaveFile that fails on purpose (a close or rename error a test cannot cause).
#include <dirent.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "common/savefile.h"

// While it lives, no file of this process grows past bytes.
class DiskFullAfter {
public:
    explicit DiskFullAfter(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit now = old_;
        now.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &now);
    }
    ~DiskFullAfter()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldHandler_);
    }
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

// While it lives, the given step of every save fails with err.
class SaveFailsAt {
public:
    SaveFailsAt(SaveFile::Step step, int err)
    {
        step_ = step;
        err_ = err;
        SaveFile::fault = [](SaveFile::Step s) { return s == step_ ? err_ : 0; };
    }
    ~SaveFailsAt() { SaveFile::fault = nullptr; }
    SaveFailsAt(const SaveFailsAt&) = delete;
    SaveFailsAt& operator=(const SaveFailsAt&) = delete;

private:
    static inline SaveFile::Step step_ = SaveFile::STEP_OPEN;
    static inline int err_ = 0;
};

// The names in a folder (hidden ones included, "." and ".." not).
inline std::set<std::string> FolderNames(const std::string& dir)
{
    std::set<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..")
                names.insert(n);
        }
        closedir(d);
    }
    return names;
}

// A file's bytes, "" when it cannot be read.
inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Everything below dir, links not followed: each path (relative to dir) with its bytes, "/" for
// a folder or "-> target" for a link. Two equal snapshots: nothing was written, made or left.
inline std::map<std::string, std::string> TreeSnapshot(const std::string& dir)
{
    namespace fs = std::filesystem;
    std::map<std::string, std::string> tree;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string rel = fs::relative(it->path(), dir).string();
        if (it->is_symlink())
            tree[rel] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory())
            tree[rel] = "/";
        else
            tree[rel] = FileBytes(it->path().string());
    }
    return tree;
}
