#pragma once
// Self-diagnosis notices and the LAN status table, as the status receivers hand them on.
//
// Interface only: the device status tables, the STATUS.DAT rules, the LAN status page and the
// error log belong to the self-diagnosis issue. Until then every entry point accepts its
// arguments, changes nothing, sends nothing and returns 0.

// (rest of the path after the notice prefix, value)
int SelfDiag_SWR_Tally(const char* item, const char* value);
int SelfDiag_FXU_Tally(const char* item, const char* value);
int SelfDiag_PNL_Tally(const char* item, const char* value);
// (value naming the device) fetch and evaluate "%s:STATUS.DAT".
int SelfDiag_GetStatusDat_SWR(const char* value);
int SelfDiag_GetStatusDat_FXU(const char* value);
// (0 panel, 1 DCU1, 2 DCU2)
int SelfDiag_GetStatusDat_PNL(int which);
int SelfDiag_Refresh_All();
// Ethernet status notices ("0000": no error).
int MAC_Swr_ethernet_status(const char* value);
int MAC_Fxu_ethernet_status(const char* value);
int MAC_Pnl_ethernet_status(const char* value);
