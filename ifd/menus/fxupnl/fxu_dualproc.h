#pragma once
// The effects units run as dual processors (the system operation mode is Dual Proc or Single
// Proc 3G), and the commands that in that mode belong to one unit of a pair.
#include <cstdint>

// 1 while the effects units run as dual processors, else 0.
int is_fxu_dualprocmode();
// 1 in Single Proc 3G mode, else 0.
int is_fxu_singleproc3g();
// msg: an effects-unit message from its host byte, at least 7 bytes (cmd1 at byte 4, cmd2
// big-endian at bytes 5 and 6). 0 when (cmd1 without the write bit, cmd2) is one of the
// dual-processor commands, -1 for any other.
int fxu_protcol_gui_change_check(const uint8_t* msg);
