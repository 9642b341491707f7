#pragma once
// The daemon's state as the fuzz targets start it: default settings with a tally pass at every
// call, no sockets, every hook installed, and the trace off.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/datapath.h"
#include "core/filemenu.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/net.h"
#include "core/wiring.h"
#include "fuzz_scratch_root.h"

// Above the highest log level: Log_Output returns before it formats or opens anything, and the
// dumps are never built (the daemon's own setting when its data disk cannot be trusted).
enum { TESSIND_FUZZ_LOG_OFF = 6 };

// The trace off: no log line is written, and what the daemon prints on standard output goes to
// a null sink in large blocks. Without this a run spends most of its time writing trace, and a
// long run fills the disk with it. After the settings' defaults, which set the level again.
inline void tessind_fuzz_quiet()
{
    if (!freopen("/dev/null", "w", stdout))
        abort();
    setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    log_set_loglevel(TESSIND_FUZZ_LOG_OFF);
}

inline bool tessind_fuzz_start()
{
    inifile_set_defaults(&InitInfo);
    InitInfo.ReadTallyDataInterval = 0;
    tessind_fuzz_quiet();
    sockset_clear(&sock_set, "");
    ifd_install_hooks();
    return true;
}

// A scratch PANEL_ROOT with the board folders the File menu writes its job files into, so that
// a target's jobs never reach the host's own folders. Before tessind_fuzz_start.
inline void tessind_fuzz_scratch_root(const char* name)
{
    const std::string& root = fuzz_scratch_root(name);
    for (const char* d : {"/var", "/var/tmp", "/mnt", "/mnt/data", "/tmp"})
        mkdir((root + d).c_str(), 0755);
}

// No File menu job left from an input: the queue, the id counter and the job files.
inline void tessind_fuzz_forget_jobs()
{
    filexfer_reset();
    std::string dir = datapath_jobdir();
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                unlink((dir + "/" + e->d_name).c_str());
        closedir(d);
    }
}
