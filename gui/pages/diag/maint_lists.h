#pragma once
// The Circuit Board (0x63190002), PSU (0x63190003) and Fan (0x63190004) maintenance lists and
// the reset of one power supply's or fan's operation hours.
#include <cstdint>

// The reset in progress: -1 none, 0 a power supply, 1 a fan; the hours entered; the id of the
// confirmation pane.
extern int32_t SetOperationHour;
extern int32_t Send_Hour;
extern int32_t SelfDiag_PaneID;

// The device whose rows the PSU and fan lists show for a device (a unit paired with a switcher
// in the switcher-and-unit layouts: that switcher), and which the reset addresses; -1 for none.
int Maint_ListDevice(int device);

// The reset state back to none (tests).
void MaintLists_Reset();
