#pragma once
// System configuration: the connection record of every panel seen (which switchers and
// effects units it controls), the copy of the first four in the Common Area for the
// file-access helper, the search for this daemon's own panel, the set-up target, and the
// Panel, Switcher, DCU and Setup Target rows.
#include <cstdint>

#include "bridge/access.h"
#include "core/subscribe.h"
#include "core/tree.h"

// One connection record: 140 bytes, host order; the Common Area holds byte copies.
struct ConnectionInfo_t {
    int32_t conn_id;
    int32_t host_id[6];  // SWR1, SWR2, FXU1, FXU2, FXU3, FXU4; 0 = not assigned
    char name[7][16];    // panel, SWR1, SWR2, FXU1 to FXU4; empty when not assigned
};
static_assert(sizeof(ConnectionInfo_t) == 140, "connection record layout");
enum { CI_SWR1 = 0, CI_SWR2, CI_FXU1, CI_FXU2, CI_FXU3, CI_FXU4 };
enum { CIN_PANEL = 0, CIN_SWR1, CIN_SWR2, CIN_FXU1, CIN_FXU2, CIN_FXU3, CIN_FXU4 };

// The connection list: records in the order the panel ids first appeared, never removed.
// Panel ids are 8-bit, so one slot per possible id bounds the list without a heap. Each
// record has the head that counts the subscriptions of the three list paths.
enum { SYSCONF_MAX = 256 };
extern ConnectionInfo_t SysConf[SYSCONF_MAX];
extern BufHead_t SysConfHead[SYSCONF_MAX];
extern int SysConfCount;
// This panel's host id when a caller knows it ahead of the panel mirror (0: read the mirror).
extern int32_t gPnlOwnHostId;

// The set-up target value (1 switcher 1, 2 switcher 2, 3 both, 0 none) and its item head.
extern uint8_t SetupTarget;
extern BufHead_t SetupTargetHead;

// Clears and presets every set-up cache at start-up (setupcache.h).
void menu_encdec_init();
// Empties the connection list and the host list and sets the set-up target to 3.
void syspnl_sysconf_init();

// The own panel's host id, compared as an 8-bit value.
int sys_own_hostid();
// This panel's connection record (conn_id equal to the own host id), or null after the log
// line "sys_search_my_connection: Could not found connection info." at level 3.
const ConnectionInfo_t* sys_search_my_connection();
// Host (3-6) of effects unit n in record c: the first FXU entry equal to n, FXU1 to FXU4; 0
// when n is no unit of the record.
int sys_fxu_host_of_unit(const ConnectionInfo_t* c, int n);
// Its slot in SysConf, or -1.
int sys_search_my_connection_index();
// Makes sure a record exists for the panel id (created marked for every list path); 0, or -1
// for an id outside 0 to 255.
int create_syscon_tbl(int pnlid);
// Hook of the panel's system-config item: stores the unit of the device slot (1 SWR1, 2
// SWR2, 17 to 20 FXU1 to FXU4) and shares the record through the Common Area. 0; -1 for a
// panel id or unit outside 0 to 255.
int sys_dec_syscon_tally(int pnlid, int devid, int unit);
// Appends a copy of the record to the Common Area table under its semaphore; the slot, or
// null when 4 records are there (or there is no Common Area).
uint8_t* pnl_add_sysconf(const ConnectionInfo_t* rec);

// 1 when the switcher (host 1 or 2) runs single simul, else 0.
int is_singlesimulmode(int swrhost);
// Writes the set-up target to *out (when out is not null) and returns it.
int sys_read_setuptarget(int* out);
// Stores the set-up target without marking the item.
void sys_set_setuptarget(int value);

// The shared list answer over SysConf: when any record is pending, "KILL" and every record's
// lines (part 0, 1, ... until fmt answers false), so that a client always holds the whole list;
// the pending ones lowered. -1 without records, else 1.
typedef bool (*SysConfLineFunc)(const ConnectionInfo_t* r, int part, char* text, int size);
int sys_syscon_list(CmdString_t* node, char* text, int size, SysConfLineFunc fmt);
// "SWR<n>,FXU<a>,FXU<b>" of a record's switcher and its two units, "--" for each absent unit;
// "--,--,--" without the switcher.
void sys_switcher_units_text(int swr, int f1, int f2, char* text, int size);

// Rows of "Engineering Setup@System@System Config".
int sys_enc_syscon(ClientReqData_t* req, CmdData_t** out);
int sys_dec_syscon_panel(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_dec_syscon_switcher(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_dec_syscon_dcu(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
int sys_enc_setuptarget(ClientReqData_t* req, CmdData_t** out);
int sys_dec_setuptarget(ClientReqDataQueue_t* blk, CmdString_t* node, char* text, int size);
