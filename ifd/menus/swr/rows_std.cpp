// Switcher set-up rows served by the standard encoders and decoders: the items of the switcher
// configuration page whose values are plain table words. (The key rows of the banks are in
// rows_key.cpp.)
#include "menus/swr/rows.h"

namespace {

// The switcher configuration page: system set-up items (effect address 0x20).
const CmdArg_t kSwrConfigRows[] = {
    SWR_BYTE("Editor IF", CW(CW_EA, 0x20), 0x12, 27),
    SWR_BYTE("Logical M/E Assign", CW(CW_EA, 0x20), 0x11, 1),
    SWR_BYTE("Switching Timing", CW(CW_EA, 0x20), 0x11, 0),
    SWR_END,
};

}  // namespace

TreeArea gSwrConfigArea("Engineering Setup@Switcher@Config", kSwrConfigRows);
