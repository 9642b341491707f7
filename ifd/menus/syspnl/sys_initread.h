#pragma once
// The system set-up reads the panel's initial read makes (panel assignment, switcher
// assignment, system operation mode), the date and time it writes to an effects unit, and the
// installation of every encoder and reader the initial read asks of the menu areas.
#include "core/tree.h"

// Reads for command ids add, remove, get, read and initread: the own panel's command-8 items of
// devices 1 and 2 and (num_arg1 0) commands 9 to 11; -1 without the own connection (the hosts
// file is reloaded) or with connection id 0, and for other ids.
int sys_enc_panelassign(ClientReqData_t* req, CmdData_t** out);
// Reads of the own panel's command-8 items of devices 17 to 20; -1 as above.
int sys_enc_switcherassign(ClientReqData_t* req, CmdData_t** out);
// A read of the system operation mode (command 7); -1 without the own connection.
int sys_enc_sysopemode(ClientReqData_t* req, CmdData_t** out);
// Put or set: the time (value: eight hexadecimal digits) written to effects unit num_arg1 (3
// to 6) with the row's cmd1 and cmd2; -1 otherwise.
int sys_enc_setup_datetime_host(ClientReqData_t* req, CmdData_t** out);

// Fills gInitReadHooks and hands the bridge the set-up memory hooks.
void sys_initread_install();
