// Self-diagnosis entry points; the status tables land with the self-diagnosis pages.
#include "pages/diag/diag_hooks.h"

int SelfDiag_SWR_Tally(const char*, const char*) { return 0; }
int SelfDiag_FXU_Tally(const char*, const char*) { return 0; }
int SelfDiag_PNL_Tally(const char*, const char*) { return 0; }
int SelfDiag_GetStatusDat_SWR(const char*) { return 0; }
int SelfDiag_GetStatusDat_FXU(const char*) { return 0; }
int SelfDiag_GetStatusDat_PNL(int) { return 0; }
int SelfDiag_Refresh_All() { return 0; }
int MAC_Swr_ethernet_status(const char*) { return 0; }
int MAC_Fxu_ethernet_status(const char*) { return 0; }
int MAC_Pnl_ethernet_status(const char*) { return 0; }
