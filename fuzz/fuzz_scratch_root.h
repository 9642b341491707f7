#pragma once
// A private PANEL_ROOT for a fuzz target, made once and removed with everything in it when the
// process ends, so the board paths a target touches never reach the host's own.
#include <ftw.h>
#include <stdio.h>
#include <stdint.h>
#include <stdlib.h>

#include <string>

inline std::string& fuzz_scratch_root_path()
{
    static std::string root;
    return root;
}

inline void fuzz_scratch_root_remove()
{
    const std::string& root = fuzz_scratch_root_path();
    if (root.empty())
        return;
    nftw(root.c_str(),
         [](const char* p, const struct stat*, int, struct FTW*) { remove(p); return 0; },
         16, FTW_DEPTH | FTW_PHYS);
}

// Makes the root (name: /tmp/<name>.XXXXXX), sets PANEL_ROOT to it and returns it.
inline const std::string& fuzz_scratch_root(const char* name)
{
    std::string tmpl = std::string("/tmp/") + name + ".XXXXXX";
    if (!mkdtemp(&tmpl[0]))
        abort();
    fuzz_scratch_root_path() = tmpl;
    atexit(fuzz_scratch_root_remove);
    setenv("PANEL_ROOT", tmpl.c_str(), 1);
    return fuzz_scratch_root_path();
}

// Writes a target's file (a host path, already mapped); a file that cannot be written stops
// the run, since the target would test nothing.
inline void fuzz_write_file(const std::string& path, const uint8_t* data, size_t n)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        abort();
    if (n && fwrite(data, 1, n, f) != n)
        abort();
    fclose(f);
}
