#pragma once
// The hosts the daemon knows: the list NetConf built from the work hosts file, the default
// host plan from the panel's own address, the automatic network configuration by the data-LAN
// tool, and the rows of "Engineering Setup@System@Network Config". The work file is only ever
// replaced whole (a private file renamed into place).
#include <cstdint>
#include <functional>

#include "core/subscribe.h"
#include "core/tree.h"
#include "menus/syspnl/setupcache.h"

struct HostInfo_t {
    int32_t pid;          // 4 panel, 3 switcher, 8 effects unit
    int32_t hostid;       // the unit number
    char deviceid[16];    // for example PNL001D001
    char hostname[16];    // for example SWR1
    char cip[16];         // control address
    char dip[16];         // data address (second number with bit 7 set)
    char extra[16];       // empty, or why the panel's table does not hold the host
};
static_assert(sizeof(HostInfo_t) == 88, "host record layout");

enum { HOSTFILE_LINE_MAX = 16367 };

extern ConfQueue_t* NetConf;
// Seconds the daemon waits for the data-LAN tool before it kills it.
extern int gRintavTimeoutSec;
// The data-LAN tool's board path.
extern const char* const kRintavPath;
// The factory hosts file's board path.
extern const char* const kFactoryHostsPath;

// Frees the host list and forgets its subscribers (the start of the menu tables).
void netconf_clear();
// Moves with every change of NetConf or of its nodes' heads (never back): the list rows are
// decoded only after it moved.
uint64_t netconf_changes();
// Parses one hosts-file line for the control LAN ctrllanid (0: any); 1 with *out filled (and
// the four numbers in numbers, when given) for a host line, 0 for a comment or a line that
// breaks a rule (printed with the failing field, after who).
int hostfile_parse_line(const char* line, int ctrllanid, HostInfo_t* out,
                        const char* who = "load_hostfile", uint8_t* numbers = nullptr);
// The panel's host table as it is filled from the work hosts file, one host at a time (the
// table sent to the panel, and the list rows that say which hosts it does not hold).
struct PanelHostTable {
    int lan = 0;    // the panel's control LAN, 0 any
    int count = 0;  // entries taken so far
    // Why the table cannot take the host of these four numbers as its next entry, or null (it
    // is taken and count grows). *mark, when given, gets the reason's mark for the list row's
    // last field (at most 15 characters).
    const char* take(const uint8_t* numbers, const char** mark = nullptr);
};

// Hands every line of the work hosts file to fn, an over-long line dropped whole (logged after
// who); false when the file cannot be opened.
bool hostfile_each_line(const char* who, const std::function<void(const char* line)>& fn);
// Rebuilds NetConf from the work hosts file; every new node is marked for the paths that showed
// the old list.
void load_hostfile();
// Rebuilds NetConf with the default plan (panels 1 to 4, switchers 1 and 2, effects units 1 to
// 4 on the panel's network and control LAN) and writes it to the work hosts file. 0, or -1
// (logged) for an address or control-LAN id out of range or a file that cannot be written.
int set_defaulthostinfo();
// Runs the data-LAN tool once, its output becoming the work hosts file when it succeeds.
void exec_rintav();
// "WARNING@No Switcher#true" to the status clients, at most once in 15 seconds. 0.
int noswitcher_statusreport(int a, int b, const void* c);
// Tests: the clock of the warning (seconds) and its memory.
void noswitcher_set_clock(long (*now)());

// Replaces the work hosts file by content through a private file renamed into place; 0 or -1.
int hostfile_replace_work(const char* content, long len);

int sys_enc_netconf_list(ClientReqData_t* req, CmdData_t** out);
int sys_dec_netconf_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_netconf_exec(ClientReqData_t* req, CmdData_t** out);
int sys_dec_netconf_exec(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_netconf_define(ClientReqData_t* req, CmdData_t** out);
int sys_enc_netconf_clear(ClientReqData_t* req, CmdData_t** out);
int sys_enc_netconf_default(ClientReqData_t* req, CmdData_t** out);
