#pragma once
// The frame-memory data port status of the switcher records, asked through the File menu.

// Frame-memory data port status of the first and second switcher record.
extern int GL_FMDataPortStatus[2];
// Asks the frame-memory data port status of every switcher record. 0.
int Get_FMDataPortStatus();
// (reply path, value, record number 1 or 2) stores a data port status reply. 0.
int get_fmdataportstatus_result(const char* path, const char* value, int argument);
