#pragma once
// The switcher's output ports: which signal each of the 48 ports carries. The select row
// "Setup@Switcher@Output@Select" reads and writes one port by signal name (and reads all 48 at
// the initial read); the lists below "Engineering Setup@Switcher@Output" show the cache
// SwrOutAssign (port, signal, class), the inhibit state of every port and the signal names with
// the current meaning of every M/E output, and write a port.
#include "core/tree.h"
#include "menus/syspnl/xptassign.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

enum { SWROUT_SIGNAL_ROWS = 69, SWROUT_SIGNAL_NEW_ROWS = 96, SWROUT_PORTS = 48 };
// The names the select row takes, then the end row.
extern const InputSignal_t val_outputsignal[SWROUT_SIGNAL_ROWS + 1];
// The names the Source list shows (the edit preview and the preset bus as class 9 signals 70
// and 71), then the end row.
extern const InputSignal_t val_outputsignal_new[SWROUT_SIGNAL_NEW_ROWS + 1];

// Select: put and set "(Output:<port>,<name>)" write the port; add, remove, get and read read
// the port the value names; the initial read reads it and asks for the 48 ports.
int qlx_enc_setupoutassign(ClientReqData_t* req, CmdData_t** out);

// Assign and Inhibit: the reads mark and count the cache; put and set "port,signal,class" resp.
// "port,true|false" (commas or blanks) write a port 1 to 48. The decoders send a line for each
// port of the set-up target's switcher that is due.
int sys_enc_swroutassign(ClientReqData_t* req, CmdData_t** out);
int sys_dec_swroutassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int sys_enc_swroutinhibit(ClientReqData_t* req, CmdData_t** out);
int sys_dec_swroutinhibit(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Source: the reads mark the name list and read the 24 M/E output assignments; the decoder sends
// every name when the list is due, then a line for each output of a bank whose assignment is.
int sys_enc_swroutsource(ClientReqData_t* req, CmdData_t** out);
int sys_dec_swroutsource(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
