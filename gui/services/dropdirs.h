#pragma once
// Drop folders: image and frame-memory files put into /tmp/FMLoad are loaded into the
// reference switcher's frame memory (into the Graphics folder, or recalled on an output), and
// command files in /tmp/FTPIF/Command start an All Save, All Load, All Clear or log export.
// Polled from the frame-memory hook's tick.
//
// The folders are made world-writable for the outside writer, so each one is checked first: a
// symbolic link, a non-folder or a folder of another owner is refused and never polled, and a
// dropped file that is a link or lies outside its folder is skipped and never removed.

enum { FMAUTO_FOLDERS = 9 };

// One tick (elapsed milliseconds): folders made on the first tick, the 1000 ms checks, the
// 2000 ms delay before a load and the all-clear timer.
void DropDirs_Tick(int ms);
// The start-up state: the folders are made and their times recorded again on the next tick
// (tests).
void DropDirs_Reset();
// 1 while a drop folder search, delay or load is under way (tests, the log).
int DropDirs_Busy();

// Writes a result file of the command folder whole, never through a link planted in its
// place. 0.
int DropDirs_WriteResult(const char* name, const char* text);
// All Save and All Load of the File menu's FTP area (the All page's AllSave, AllLoad): 0
// started, -1 not started (the command file then stays and is tried again a second later);
// and the menu macro registers emptied by the clear command (MM_Register_Data_All_Delete).
extern int (*DropDirs_AllSaveHook)();
extern int (*DropDirs_AllLoadHook)();
extern void (*DropDirs_MacrosClearedHook)();
