#pragma once
// Switcher set-up rows below "Engineering Setup@Switcher" on the standard handlers: safe title
// of every output, video process and format converters of the inputs and outputs, remote
// assign, aux control and GPI enable of the device interface, the key/wipe mask-border order
// and the frame memory's auto store.
#include "core/tree.h"

// The table registered below "Engineering Setup@Switcher" (for the table walks of the tests).
const CmdArg_t* swr_setup2_rows();
