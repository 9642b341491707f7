#pragma once
// Page 5555 "Auto Execute Menu": replays the raw daemon commands of autoexec.txt on the USB
// medium one after another, with a random wait between each, round and round until stopped;
// it also switches the menu macro recorder's unrestricted mode and sets the continuous-load
// interval in seconds.
#include "base/message.h"

#define PAGE_AUTOEXEC 0x55550000u

#define MENU5555_MAX 128
#define MENU5555_LINE 1024

// One entry: the command (the words after "raw "), the shortest and longest wait in ms.
struct Menu5555Entry {
    char line[MENU5555_LINE];
    int wait1, wait2;
    char wait1_s[8], wait2_s[8];
};
extern Menu5555Entry Menu5555[MENU5555_MAX];
extern int Menu5555_Max;          // entries loaded
extern int Menu5555_ExecLine;     // next entry to run; -1 stopped
extern int Menu5555_WaitCounter;  // ms until the next command
extern int Menu5555_ExecCounter;  // passes through the list

int pc_5555_create(int flag);
int pc_5555_proc(int type, MsgArg a, MsgArg b, MsgArg c, MsgArg d);

// Reloads "<import path>/autoexec.txt": skips lines that begin with "#", lines without two
// commas, lines of 1024 bytes or more, commands holding control characters and waits that are
// not decimal, negative, longer than seven digits or reversed; keeps at most 128 entries.
// Returns the number of entries.
int menu5555_listinit();
// Starts at entry 0: 0, or -1 with nothing loaded (nothing starts).
int menu5555_start();
int menu5555_stop();
// Sends the current entry as "raw <command>", draws a new wait between its two and moves on.
int menu5555_exec();
// The pass counter box.
int menu5555_counter_draw();

// Back to the start state: no entries, stopped, counter 0 (tests).
void AutoExec_Reset();
