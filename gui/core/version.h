#pragma once
// Version and device information of the menu program.
int GetMenuDetailInfo();
// Frame-memory data port status of the first and second switcher record.
extern int GL_FMDataPortStatus[2];
// Asks the daemon for the model code of the ten devices and the model of effects units 1
// and 2. 0.
int Get_DeviceType();
// Asks the frame-memory data port status of every switcher record. 0.
int Get_FMDataPortStatus();
// (reply path, value, record number 1 or 2) stores a data port status reply. 0.
int get_fmdataportstatus_result(const char* path, const char* value, int argument);
// Starts the fetch of the devices' version files: 0, -1 while one runs.
int Get_DeviceVersion();
