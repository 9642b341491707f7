#pragma once
// The daemon's state as the fuzz targets start it: default settings with a tally pass at every
// call, no sockets, every hook installed, nothing written to the log.
#include "core/ini.h"
#include "core/log.h"
#include "core/net.h"
#include "core/wiring.h"

inline bool tessind_fuzz_start()
{
    log_set_loglevel(5);
    inifile_set_defaults(&InitInfo);
    InitInfo.ReadTallyDataInterval = 0;
    sockset_clear(&sock_set, "");
    ifd_install_hooks();
    return true;
}
