#pragma once
// State of the seven initial reads (panel, switchers 1 and 2, effects units 1 to 4) that the
// links reset. Counters: -2 off, -1 waiting (panel: finished or stopped), 0 and up the step in
// progress. The steps themselves and the tree walk grow here.
#include <cstdint>

extern int32_t gInitReadCount_pnl;
extern int32_t gInitReadCount_qlx[2];
extern int32_t gInitReadCount_fxu[4];
// Panel wait flags; word 0 is the address flag (positive once the panel answered its address).
extern int32_t PnlInitReadInfo[18];

// Reset the wait flags (and walk state) to value.
void pnl_initreadinfo_init(int32_t value);
void swr_initreadinfo_init(int32_t value, int host);
void fxu_initreadinfo_init(int32_t value, int host);

// Every initial read back to its start after a link closed ("InitialRead" decides -1 or -2).
void initread_reset_all_on_link_loss();
// The panel's counter after a second processor connection forced the panel link down.
void initread_reset_panel_on_relink();

// The data load at link-up: panel processor status 129 and the reads' start.
void initial_load_data();

// True while text clients must wait: "InitialRead" is on and the panel's initial read runs but
// the panel has not answered its address message yet.
bool initread_refuses_clients();

// A processor's status as the panel reports it (host 1, 2: switchers; 3 to 6: effects units).
// Stores it for the send queues; a change of bit 0 (or a byte of 128 and more) starts or stops
// the host's initial read and, when closed, drops its queued messages. 0 when that happened,
// -1 for a host this panel does not control or a status that changed nothing.
int pnl_dec_procstatus_tally(int host, uint8_t status);
