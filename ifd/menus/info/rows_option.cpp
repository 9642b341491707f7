// The rows that act on the daemon itself: log options, tally mode, the sleep timer and the
// connection record dump. They send nothing to a processor, so every encoder returns -1.
#include "menus/info/rows_option.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/log.h"
#include "core/parser.h"
#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/rows.h"
#include "menus/syspnl/sysconf.h"

namespace {

enum { kModule = 2044, kLogOption = 2, kMaxLevel = 10, kMaxModule = 1023 };
enum { kLevelSet = 3, kModuleAdd, kModuleAddAll, kModuleRemove, kModuleRemoveAll };

// A whole decimal number from lo to hi; a level or module number must not fall back to 0,
// which would switch the log to tracing.
bool whole_number(const char* t, long lo, long hi, long* v)
{
    if (!t || !*t)
        return false;
    errno = 0;
    char* end = nullptr;
    long n = strtol(t, &end, 10);
    if (errno || *end || n < lo || n > hi)
        return false;
    *v = n;
    return true;
}

// The row's value whatever the verb: for any verb but put and set the parser ends the path
// with a '#' of its own, so "get ...#2" arrives as "2#".
const char* option_value(const ClientReqData_t* req)
{
    static char v[REQ_VALUE_SIZE];
    snprintf(v, sizeof v, "%s", req->value);
    size_t n = strlen(v);
    if (req->cmdid != CMD_PUT && req->cmdid != CMD_SET && n > 0 && v[n - 1] == '#')
        v[n - 1] = '\0';
    return v;
}

int local_set_logoption(ClientReqData_t* req)
{
    long n = 0;
    const char* value = option_value(req);
    switch (req->cmdargp->cmd2) {
    case kLevelSet:
        if (whole_number(value, 0, kMaxLevel, &n))
            log_set_loglevel((int)n);
        else
            Log_Output(3, kModule, "local_set_logoption: illegal level [%s].", value);
        break;
    case kModuleAdd:
    case kModuleRemove:
        if (whole_number(value, 0, kMaxModule, &n))
            Log_SetModule((int)n, req->cmdargp->cmd2 == kModuleAdd ? 1 : 0);
        else
            Log_Output(3, kModule, "local_set_logoption: illegal module [%s].", value);
        break;
    case kModuleAddAll: Log_SetAllModule(1); break;
    case kModuleRemoveAll: Log_SetAllModule(0); break;
    default: break;
    }
    return -1;
}

int local_set_option(ClientReqData_t* req, CmdData_t**)
{
    if (req && req->cmdargp && req->cmdargp->cmd1 == kLogOption)
        local_set_logoption(req);
    return -1;
}

int local_set_tallymode(ClientReqData_t* req, CmdData_t**)
{
    // Anything that is not a number above 0 (also text) clears the mode.
    TallyMode = req && strtol(option_value(req), nullptr, 10) > 0 ? 1 : 0;
    return -1;
}

int local_set_sleeptimer(ClientReqData_t*, CmdData_t**) { return -1; }

}  // namespace

int debug_show_connectioninfo(ClientReqDataQueue_t*, CmdString_t*, char*, int)
{
    const ConnectionInfo_t* c = sys_search_my_connection();
    if (!c) {
        Log_Report(REPORT_STDOUT, 5, kModule,
                   "debug_show_connectioninfo: sys_search_my_connection error.");
        return -1;
    }
    static const char* const kHosts[6] = {"swr1", "swr2", "fxu1", "fxu2", "fxu3", "fxu4"};
    static const char* const kNames[7] = {"pnl", "swr1", "swr2", "fxu1", "fxu2", "fxu3", "fxu4"};
    Log_Report(REPORT_STDOUT, 5, kModule, "debug_show_connectioninfo: cip->connid        = [%d].",
               c->conn_id);
    for (int i = 0; i < 6; ++i)
        Log_Report(REPORT_STDOUT, 5, kModule, "debug_show_connectioninfo: cip->%s_hostid   = [%d].",
                   kHosts[i], c->host_id[i]);
    for (int i = 0; i < 7; ++i)
        Log_Report(REPORT_STDOUT, 5, kModule, "debug_show_connectioninfo: cip->%s_name     = [%.16s].",
                   kNames[i], c->name[i]);
    return -1;
}

namespace {

const CmdArg_t kLogLevelRows[] = {MENU_LEAF("Set", 0, 2, 3, local_set_option, nullptr), CMDARG_END};
const CmdArg_t kLogModuleRows[] = {
    MENU_LEAF("Add", 0, 2, 4, local_set_option, nullptr),
    MENU_LEAF("AddAll", 0, 2, 5, local_set_option, nullptr),
    MENU_LEAF("Remove", 0, 2, 6, local_set_option, nullptr),
    MENU_LEAF("RemoveAll", 0, 2, 7, local_set_option, nullptr),
    CMDARG_END,
};
const CmdArg_t kLogFileRows[] = {
    MENU_NODE("LogLevel", 0, kLogLevelRows),
    MENU_NODE("Module", 0, kLogModuleRows),
    CMDARG_END,
};
const CmdArg_t kTallyModeRows[] = {MENU_LEAF("Set", 0, 0, 0, local_set_tallymode, nullptr), CMDARG_END};
const CmdArg_t kTimerCountRows[] = {MENU_LEAF("Set", 0, 5, 12, local_set_sleeptimer, nullptr), CMDARG_END};
// The dump is the row's decoder: a read of the row logs the record and sends no line.
const CmdArg_t kDebugRows[] = {
    MENU_LEAF("ShowConnection", 0, 0, 0, nullptr, debug_show_connectioninfo),
    CMDARG_END,
};

TreeArea gOptionLogFileArea("Option@LogFile", kLogFileRows);
TreeArea gOptionTallyModeArea("Option@TallyMode", kTallyModeRows);
TreeArea gOptionTimerArea("Option@Timer@TimerCount", kTimerCountRows);
TreeArea gOptionDebugArea("Option@Debug", kDebugRows);
}  // namespace
