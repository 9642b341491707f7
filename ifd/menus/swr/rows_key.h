#pragma once
// The key rows of every switcher bank (registered below "Key1" to "Key4" of each bank and
// "DSK1" to "DSK4" of program/preset by rows_key.cpp).
#include "core/tree.h"

// The rows that hang below one key node ("Type", "Edge", "Main Mask", "Sub Mask",
// "Transition"); ended by a null name. For walks over this area's paths.
const CmdArg_t* swr_key_rows();
