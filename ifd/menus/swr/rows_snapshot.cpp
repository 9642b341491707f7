// Snapshot rows served by the standard encoders and decoders: the switcher's one plain on/off
// item of the register address (0x21, command 9), which the snapshot copy, move and swap
// pages show as "MP2 Auto Correct". The register lists and register operations have their own
// handlers.
#include "menus/swr/rows.h"

namespace {

const CmdArg_t kSnapshotRows[] = {
    SWR_BYTE("MP2 Auto Correct", 0, 0x09, 0x00),
    SWR_END,
};

const CmdArg_t kSnapshotKinds[] = {
    SWR_NODE("Snapshot", 0, kSnapshotRows),
    SWR_END,
};

const CmdArg_t kRootRows[] = {
    SWR_NODE("Snapshot", CW(CW_EA, 0x21), kSnapshotKinds),
    SWR_END,
};

}  // namespace

TreeArea gSwrSnapshotArea("", kRootRows);
