#pragma once
// The bank-level wipe, FXU wipe pattern-limit and misc transition rows of every switcher bank
// (registered below each bank by rows_wipe.cpp).
#include "core/tree.h"

// The rows that hang below one bank node ("Wipe", "FXU Wipe", "Misc"); ended by a null name.
// For walks over this area's paths.
const CmdArg_t* swr_wipe_bank_rows();
