/*
 * Holds constant tab tables for the folder-generation frame-memory pages; no code runs here. The
 * left table picks the area and a bottom table the page within it, each row tying a tab number and
 * caption to a page id. The tab number reappears in the id: bottom tab 4 of File is 0x25440000.
 * Numbers may have gaps, so the END row, not a count, closes a table.
 */
#include "pages/fmem/fmem_frame.h"

#include "widgets/rows.h"

VFDef vf_fmem2[] = {
    VF_ROW(1, "Still", 0x25110000, nullptr),
    VF_ROW(2, "Clip", 0x25210000, nullptr),
    VF_ROW(3, "Reposition\n/Lock", 0x25310000, nullptr),
    VF_ROW(4, "File", 0x25410000, nullptr),
    VF_ROW(5, "Folder", 0x25510000, nullptr),
    VF_ROW(6, "External\nDevice", 0x25610000, nullptr),
    VF_END,
};

HFDef hf_fmem2_still[] = {
    HF_ROW(1, "Recall", 0x25110000),
    HF_ROW(2, "Freeze/\nStore", 0x25120000),
    HF_ROW(3, "Composite", 0x25130000),
    HF_ROW(4, "Animation\nRecord", 0x25140000),
    HF_ROW(5, "Create\nKey Frame", 0x25150000),
    HF_ROW(7, "Field Invert", 0x25170000),
    HF_END,
};

HFDef hf_fmem2_repositionlock[] = {
    HF_ROW(2, "Lock", 0x25320000),
    HF_END,
};

HFDef hf_fmem2_clip[] = {
    HF_ROW(2, "Play", 0x25220000),
    HF_ROW(3, "Record", 0x25230000),
    HF_ROW(5, "Ancillary\nEnable", 0x25250000),
    HF_END,
};

// Fmem_PageRule turns the Backup/Restore id 0x25470000 into 0x25410000 for dual-link set-ups and
// type 0x100.
HFDef hf_fmem2_file[] = {
    HF_ROW(1, "Pair\nRecombi-\nnation", 0x25410000),
    HF_ROW(2, "Auto\nExtraction", 0x25420000),
    HF_ROW(4, "Move", 0x25440000),
    HF_ROW(5, "Delete", 0x25450000),
    HF_ROW(6, "Rename", 0x25460000),
    HF_ROW(7, "Backup/\nRestore", 0x25470000),
    HF_END,
};

HFDef hf_fmem2_externaldevice[] = {
    HF_ROW(1, "Ext HDD\nFormat", 0x25610000),
    HF_ROW(2, "Ext HDD\nBackup/\nRestore", 0x25620000),
    HF_ROW(4, "Backup\nto\nDDR/VTR", 0x25640000),
    HF_ROW(5, "Restore\nfrom\nDDR/VTR", 0x25650000),
    HF_END,
};
