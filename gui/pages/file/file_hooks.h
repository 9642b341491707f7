#pragma once
// What the application floor may reach of the File pages: the device choices of the lists A, B and C (0
// Register, 1 HDD, 2 Memory Card, 3 Network), their captions and directories, with the last
// directory chosen per device, which the NFS unmount puts back to their start values.
extern int DevA, DevB, DevC;
extern char DevStrA[16], DevStrB[16], DevStrC[16];
extern char DirA[16], DirB[16], DirC[16];
extern char DirA_HDD[16], DirA_MC[16], DirA_Net[16];
extern char DirB_HDD[16], DirB_MC[16], DirB_Net[16];
extern char DirC_HDD[16], DirC_MC[16], DirC_Net[16];
// The start values above: A and C on Register, B on HDD, every directory "SYSTEM". 0.
int FileDevices_Reset();
