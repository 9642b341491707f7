#pragma once
// Switcher set-up rows on the standard switcher handlers (registered below
// "Engineering Setup@Switcher" by rows_setup.cpp).
#include "core/tree.h"

// The area rows below "Engineering Setup@Switcher"; ended by a null name. For walks over this
// area's paths.
const CmdArg_t* swr_setup_rows();
