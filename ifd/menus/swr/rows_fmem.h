#pragma once
// Frame-memory rows on the standard switcher handlers (registered below "Frame Mem" by
// rows_fmem.cpp).
#include "core/tree.h"

// The rows below the "Frame Mem" word; ended by a null name. For walks over this area's paths.
const CmdArg_t* swr_fmem_rows();
