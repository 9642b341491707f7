#pragma once
// The system set-up reads the panel's initial read makes (panel assignment, switcher
// assignment, system operation mode), the date and time it writes to an effects unit, and the
// installation of every encoder and reader the initial read asks of the menu areas.
#include "core/tree.h"
#include "menus/syspnl/sysassign.h"

// Put or set: the time (value: eight hexadecimal digits) written to effects unit num_arg1 (3
// to 6) with the row's cmd1 and cmd2; -1 otherwise.
int sys_enc_setup_datetime_host(ClientReqData_t* req, CmdData_t** out);

// Fills gInitReadHooks and hands the bridge the set-up memory hooks.
void sys_initread_install();
