#pragma once
// The seven initial reads (panel, switchers 1 and 2, effects units 1 to 4): once the panel and
// processor links are both open the daemon fills its mirrors, first with a fixed sequence of
// set-up steps with the panel, then with a walk of the menu tree for each unit that turns every
// row marked for the unit into an "initread" request. Each read is a state machine driven by
// its counter and advanced once a wake-up. Counters: -2 off, -1 waiting (panel: finished or
// stopped; a processor: waiting for its status to report open), 0 and up the step in progress.
// The tally and aux files are replayed into the text port by the helper program dravik.
#include <cstdint>

#include "core/tree.h"

struct SOCK_SET;

extern int32_t gInitReadCount_pnl;
extern int32_t gInitReadCount_qlx[2];
extern int32_t gInitReadCount_fxu[4];
// Panel wait flags; word 0 is the address flag (positive once the panel answered its address),
// words 1 to 14 the answers the panel's set-up steps wait for. 0 while awaited, positive when
// arrived, negative: unusable, the step repeats.
extern int32_t PnlInitReadInfo[18];
// Loop counts an encoder hands back when it reads a loop row with command id 12.
extern int32_t gInitReadLoop;
extern int32_t gInitReadLoopSub;

// What the initial read asks of the menu areas: the encoders of its fixed steps and a few
// readers of the panel's set-up. The areas fill it at start-up; an empty encoder is logged by
// the parser and its step goes on, an empty reader answers as a panel with nothing set up.
struct InitReadHooks {
    CmdEncFunc ipaddr, byte_std, byte_std_numarg1, sram_ope, sram_sys, panelassign, sysopemode,
        switcherassign, fxuselch, fxurefch, tl_statusreport, tl_refresh, swr_data4,
        fxu_datetime;
    // Resume mode (1 Resume, 0 Custom) and start-up mode (0 Factory, 1 User).
    int (*resumemode)();
    int (*startupmode)();
    // Set-up image 0 (operation) or 1 (system): arrived (its first block changed), and whether
    // it is still the panel's initial content (first 8 bytes, resp. the first byte, 0xFF).
    bool (*sram_arrived)(int image);
    bool (*sram_initial)(int image);
    // This panel's connection record: 0 with conn_id and the six host ids (SWR1, SWR2, FXU1 to
    // FXU4), -1 without a record, -2 without its system configuration.
    int (*connection)(int32_t* conn_id, int32_t hosts[6]);
    // Switcher 2, effects units 3 and 4 run (dual simul, or the units' dual-processor mode).
    bool (*swr2_runs)();
    bool (*fxu34_runs)();
    // Self-diagnosis reads of the panel (0), a switcher (1, 2) or an effects unit (3 to 6).
    void (*self_diagnosis)(int host);
};
extern InitReadHooks gInitReadHooks;
void ifd_reset_initread_hooks();

// Reset the wait flags (and walk state) to value.
void pnl_initreadinfo_init(int32_t value);
void swr_initreadinfo_init(int32_t value, int host);
void fxu_initreadinfo_init(int32_t value, int host);

// Every initial read back to its start after a link closed ("InitialRead" decides -1 or -2).
void initread_reset_all_on_link_loss();
// The panel's counter after a second processor connection forced the panel link down.
void initread_reset_panel_on_relink();

// The data load at link-up: panel processor status 129, the reads' start and the replay of
// the tally and aux files.
void initial_load_data();
// Starts dravik for the command file (after 5 s when delay is positive); 0, or -1 when the
// file cannot be opened or the program not started.
int initial_read(const char* path, int cmdnum, int delay);
// The process id of the client initial_read started last (0 before the first).
extern int32_t gInitReadClientPid;

// True while text clients must wait: "InitialRead" is on and the panel's initial read runs but
// the panel has not answered its address message yet.
bool initread_refuses_clients();

// The wait checks (1 while the panel's step waits, else 0) and the steps, once a wake-up each.
int check_pnlinitreadtly(SOCK_SET* ss);
int check_swrinitreadtly(SOCK_SET* ss, int host);
int check_fxuinitreadtly(SOCK_SET* ss, int host);
int pnl_init_read();
int qlx_init_read(int32_t* counter, int host);
int fxu_init_read(int32_t* counter, int host);
// All checks, then (after the tally pass) all steps, in the loop's order.
void initread_check_all(SOCK_SET* ss);
void initread_step_all();

// Status report 11 with the text of status 1 to 6; nothing for any other.
int initread_statusreport(int status);
// Tests: the clock of the wait timer (milliseconds).
void initread_set_clock(long long (*now_ms)());

// The next row of a walk with host bit hostbit, or null when the walk is over. walk is an
// opaque walk state made by initread_walk_new.
struct InitReadWalk;
InitReadWalk* initread_walk_new(const CmdArg_t* root);
void initread_walk_free(InitReadWalk* w);
const CmdArg_t* arg_table_search(InitReadWalk* w, int hostbit, ClientReqData_t* req);
// One wake-up of a walk (at most 10 rows or 10 loop values): 1 while it goes on, 0 when over.
// hostinfo (0 for the panel) is put into every request.
int initread_walk_step(InitReadWalk* w, int hostbit, uint16_t hostinfo);

// A processor's status as the panel reports it (host 1, 2: switchers; 3 to 6: effects units).
// Stores it for the send queues; a change of bit 0 (or a byte of 128 and more) starts or stops
// the host's initial read and, when closed, drops its queued messages. 0 when that happened,
// -1 for a host this panel does not control or a status that changed nothing.
int pnl_dec_procstatus_tally(int host, uint8_t status);
