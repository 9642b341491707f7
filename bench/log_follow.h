#pragma once
// Reading a program's text output as it grows: lines split off arriving bytes, and a log file
// followed across the writer's rotations (the file becomes .0, .0 becomes .1, and so on).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

// Splits arriving bytes into lines (CR LF or LF).
struct LineSplitter {
    std::string pending;
    template <class F>
    void take(const char* p, size_t n, F&& each)
    {
        pending.append(p, n);
        size_t at = 0;
        for (;;) {
            size_t e = pending.find('\n', at);
            if (e == std::string::npos)
                break;
            size_t end = e > at && pending[e - 1] == '\r' ? e - 1 : e;
            each(pending.substr(at, end - at));
            at = e + 1;
        }
        pending.erase(0, at);
    }
};

// A log read as it grows, across its rotations: the file stays open, so that what the writer put
// in it before renaming it is read to its end. A writer that rotated more than once between two
// polls (a burst of lines while the reader was away) left whole files between the one read and
// the new one: those are read from their start, oldest first, from the generations kept
// (`gens`, the file's .0 to .{gens-1}).
struct LogFollower {
    std::string path;
    int gens = 2;
    int fd = -1;
    ino_t ino = 0;
    LineSplitter lines;
    ~LogFollower()
    {
        if (fd >= 0)
            close(fd);
    }
    template <class F>
    void poll(F&& each)
    {
        for (;;) {
            if (fd < 0) {
                fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
                struct stat st;
                if (fd < 0 || fstat(fd, &st) != 0) {
                    if (fd >= 0)
                        close(fd);
                    fd = -1;
                    return;
                }
                ino = st.st_ino;
            }
            drain(fd, each);
            struct stat now;
            if (stat(path.c_str(), &now) != 0 || now.st_ino == ino)
                return;
            // Renamed away: what is left of it was read above (the writer writes whole lines).
            drain(fd, each);
            close(fd);
            fd = -1;
            // The generations newer than it, up to the file now at the path.
            int at = gens;  // where the file read lies among the generations (gens: gone)
            for (int g = 0; g < gens; ++g) {
                struct stat st;
                if (stat((path + "." + std::to_string(g)).c_str(), &st) == 0 && st.st_ino == ino) {
                    at = g;
                    break;
                }
            }
            for (int g = at - 1; g >= 0; --g) {
                const int old = open((path + "." + std::to_string(g)).c_str(), O_RDONLY | O_CLOEXEC);
                if (old >= 0) {
                    drain(old, each);
                    close(old);
                }
            }
        }
    }
    template <class F>
    void drain(int from, F&& each)
    {
        char buf[65536];
        ssize_t n;
        while ((n = read(from, buf, sizeof buf)) > 0)
            lines.take(buf, (size_t)n, each);
    }
};
