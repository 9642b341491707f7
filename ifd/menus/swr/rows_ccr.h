#pragma once
// Colour-corrector rows on the standard switcher handlers (registered below "CCR@CCR1" and
// "CCR@CCR2" by rows_ccr.cpp).
#include "core/tree.h"

// The section rows below one corrector word; ended by a null name. For walks over this area's
// paths.
const CmdArg_t* swr_ccr_rows();
