#pragma once
// Rename, Delete and Convert of the frame-memory File Edit page (list C): file moves and
// removals for the engine on a file device, frame-memory commands on the registers.
#include <string>
#include <vector>

#include "pages/file/fm_lists.h"
#include "services/filexfer.h"

extern char FMDefaultName[16];
extern int DetailDelete_PaneID;

// Rename: opens the name window (-1 empty list, mixed areas). The window's callback: 0 done,
// -1 refused, -2 unchanged.
int fm_single_rename_sel();
int single_rename_exec(char* name);
// Delete: collects and asks (-1 nothing to delete); the answer of the question (1 deletes).
int fm_single_delete_sel();
int fm_single_delete_exec(int answer);
// Convert between the normal and the extended area (file devices, Clip and Ext Clip). 0; -1.
int single_convert_sel();

// The builders behind them: file moves/removals into *list, register commands into *cmds.
// 0 built; -1 nothing to do or refused; -3 no free number (the list is emptied); -4 mixed
// areas; -6 a register name already in use.
int fm_rename_build(const char* name, XferNode** list, std::vector<std::string>* cmds);
int fm_delete_build(XferNode** list, std::vector<std::string>* cmds);
int fm_convert_build(XferNode** list);

// The folder of the model's still called name / whose clip name is name; null when none.
const char* is_stillfile_exist(const char* name);
const char* is_clipfile_exist(const char* name);
// 1 when the convert button has a place: a file list under Clip, or Ext Clip, with the
// extended area (Clip needs it; Ext Clip may always go back).
int fm_convert_shown(int* extToNormal);
