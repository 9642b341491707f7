#pragma once
// The colour background rows: "Color Bkgd@Color Bkgd1" and "@Color Bkgd2" and their matte
// generator on the standard handlers (registered by rows_colbkgd.cpp).
#include "core/tree.h"

// The rows below "Color Bkgd" (for walks over this area's paths); ended by a null name.
const CmdArg_t* swr_colbkgd_rows();
