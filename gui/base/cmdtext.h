#pragma once
// Command text helpers used by every page: value texts, "~" paths relative to the page on
// screen, the path hash of the tally receivers, in-place splits of paths and value lists,
// disable conditions, bank and key page offsets, LOCAL tallies and shared number texts.
// None of them allocates.
#include <cstdint>

// The value texts of the command protocol; read only.
extern const char True[];   // "true"
extern const char False[];  // "false"

enum { CMD_LINE_SIZE = 1024 };

// "true" for a non-zero flag, else "false".
const char* Bool(int flag);
// The value that flips a switch: "false" for a non-zero flag, else "true".
const char* ToggleBool(int flag);

// Expands a leading "~" against the menu path of the page on screen ("~" all eight names,
// "~1" to "~6" that many; " SUB" after the first name on a SUB M/E page), the rest of the path
// following the last name. Other paths are copied. out holds at most size-1 characters. 0.
int DecodeCommand(char* out, const char* path, int size);
// As DecodeCommand, with each "$" of the rest replaced by text. 0.
int DecodeCommandWithVar(char* out, const char* path, const char* text, int size);

// Byte sum of the path, bytes taken as signed 8-bit values; 0 for an empty or null path.
int Hash(const char* path);
// The character after the first "#" of line, or its terminating NUL when there is none.
char* FindVarPointer(char* line);

// 1 when value meets the comma list of terms ("x": equals x; "!x": differs from x), else 0.
int IsDisableCondition(const char* list, const char* value);
// Shifts a page id named by its M/E-1 / Key1 variant to the bank and key of the page on
// screen. 0.
int AddPageOffset(uint32_t* page_id);

// Cut in place: parts[0..max-1] cleared, then filled; the last part keeps the rest. The count.
// SplitVars cuts at "," and drops one blank after it; SplitCmds cuts at "@".
int SplitVars(char* text, char** parts, int max);
int SplitCmds(char* path, char** parts, int max);

// Delivers a tally line (path, "#", value; no verb) to the receivers at once as MSG_TALLY,
// without sending it to the daemon. The texts handed on live in one static buffer until the
// next call. 0; -1 for a null line.
int SendDummyTally(const char* line);
// The same for a path and value given apart (joined with "#").
int SendDummyTally(const char* path, const char* value);
// 1 while a tally delivered by SendDummyTally is being handled, 0 for the daemon's.
int Tally_IsLocal();

// Shared decimal text of n (0 to 11334), "--" above. Read only.
const char* NumStr(unsigned n);

// Copies a caption replacing each "|" by a line feed (mode 0), a blank (mode 1) or nothing
// (other modes). dst holds strlen(src) + 1.
void conv_bar_to_ret(int mode, const char* src, char* dst);
