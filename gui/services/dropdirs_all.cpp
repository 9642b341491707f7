// All Save and All Load for the FTP command files. They belong to the File menu's All page;
// until that page can run them they refuse, so the command file stays and no result is faked.
#include "services/dropdirs.h"
#include "services/fmmodel.h"
#include "util/log.h"

namespace {
int refuse(const char* what, bool* logged)
{
    if (!*logged)
        Log_Output(5, FM_LOG, "FTPIF: %s is not available", what);
    *logged = true;
    return -1;
}
}  // namespace

int AllSave()
{
    static bool logged = false;
    return refuse("All Save", &logged);
}

int AllLoad()
{
    static bool logged = false;
    return refuse("All Load", &logged);
}
