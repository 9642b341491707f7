/*
 * Lays out the File menu as static tables: the left tabs, the bottom tabs under them, and the two
 * lists, eight buttons and three knobs of the dual list page. The tables hold no logic;
 * filelist.cpp reaches the widgets by the row numbers given here and sets captions, ranges and row
 * texts at run time. A number changed here has to be changed there too.
 */
#include "pages/file/file_frame.h"

#include "widgets/rows.h"

// A left tab carries the page id of the first row in its bottom set, such as 0x71210000 here and
// in hf_file_effect.
VFDef vf_file[] = {
    VF_ROW(1, "Setup, Init,\nVKMem", 0x71110000, nullptr),
    VF_ROW(2, "Effect", 0x71210000, nullptr),
    VF_ROW(3, "Snapshot", 0x71310000, nullptr),
    VF_ROW(4, "Shotbox,\nMacro", 0x71410000, nullptr),
    VF_ROW(5, "Frame Mem", 0x71510000, nullptr),
    VF_ROW(6, "All,\nExternal File", 0x71610000, nullptr),
    VF_ROW(7, "Configure", 0x71710000, nullptr),
    VF_END,
};

HFDef hf_file_setup[] = {
    HF_ROW(1, "Setup", 0x71110000),
    HF_ROW(2, "Initial\nStatus", 0x71120000),
    HF_ROW(3, "Key\nMemory", 0x71130000),
    HF_ROW(4, "Video Proc\nMemory", 0x71140000),
    HF_END,
};
// list_init looks at these ids: 0x7122, 0x7123 and 0x7124 start their slot numbers at 101, 201 and
// 301, in step with the captions.
HFDef hf_file_effect[] = {
    HF_ROW(1, "Effect\n1-99", 0x71210000),
    HF_ROW(2, "User FXU\nWipe\n101-199", 0x71220000),
    HF_ROW(3, "User FXU\nWipe\n201-299", 0x71230000),
    HF_ROW(4, "User FXU\nWipe\n301-399", 0x71240000),
    HF_ROW(5, "DEV/PBUS\nEffect 1-250", 0x71250000),
    HF_END,
};
HFDef hf_file_snapshot[] = {
    HF_ROW(1, "Snapshot", 0x71310000),
    HF_ROW(2, "Wipe\nSnapshot", 0x71320000),
    HF_ROW(3, "FXU\nSnapshot", 0x71330000),
    HF_ROW(4, "Key\nSnapshot", 0x71340000),
    HF_END,
};
HFDef hf_file_shotbox[] = {
    HF_ROW(1, "Shotbox", 0x71410000),
    HF_ROW(2, "Macro", 0x71420000),
    HF_ROW(3, "Macro\nAttachment", 0x71430000),
    HF_ROW(4, "Menu Macro", 0x71440000),
    HF_END,
};
HFDef hf_file_fmem[] = {
    HF_ROW(1, "Frame\nMemory", 0x71510000),
    HF_ROW(2, "Frame\nMemory\nFolder", 0x71520000),
    HF_ROW(3, "File\nName\nData", 0x71530000),
    HF_END,
};

HFDef hf_file_all[] = {
    HF_ROW(1, "All", 0x71610000),
    HF_ROW(2, "Import /\nExport", 0x71620000),
    HF_END,
};
HFDef hf_file_config[] = {
    HF_ROW(1, "Directory", 0x71710000),
    HF_ROW(2, "Unit ID\nCopy", 0x71720000),
    HF_ROW(3, "Group ID\nCopy", 0x71730000),
    HF_END,
};

#define DUAL_COLS LS_COLS("No", "Name", "Item")
#define DUAL_WIDTHS LS_COLS(44, 124, 42)
// Columns count from 0: list_init fills 0 and 1, list_setdata fills 1 and 2.
ListDef ls_file_dual[] = {
    LS_ROW(1, 3, 12, 100, 146, DUAL_COLS, DUAL_WIDTHS, LS_COLS(1, 1, 999), 0, 0, 1, 146, 432, 1),
    LS_ROW(2, 3, 12, 440, 146, DUAL_COLS, DUAL_WIDTHS, LS_COLS(1, 1, 999), 0, 0, 1, 146, 432, 1),
    LS_END,
};
#undef DUAL_COLS
#undef DUAL_WIDTHS

// dual_init overwrites captions 1 to 6 from the chosen devices and directories, so these last only
// until it runs.
ButtonDef bt_file_dual[] = {
    BT_BUTTON(1, "Register", nullptr, BTT_PULLDOWN, BT_RECT(110, 80, 198, 122), FILE_CMD "Device A#*"),
    BT_BUTTON(2, "SYSTEM", nullptr, BTT_PULLDOWN, BT_RECT(204, 80, 330, 122), FILE_CMD "Dir A#*"),
    BT_BUTTON(3, "HDD", nullptr, BTT_PULLDOWN, BT_RECT(460, 80, 548, 122), FILE_CMD "Device B#*"),
    BT_BUTTON(4, "SYSTEM", nullptr, BTT_PULLDOWN, BT_RECT(554, 80, 680, 122), FILE_CMD "Dir B#*"),
    BT_BUTTON(5, "Save", nullptr, BTT_TRANSFER_RIGHT, BT_RECT(364, 200, 447, 264), FILE_CMD "L to R#*"),
    BT_BUTTON(6, "Load", nullptr, BTT_TRANSFER_LEFT, BT_RECT(364, 300, 447, 364), FILE_CMD "R to L#*"),
    BT_BUTTON(7, "File Edit", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 512), FILE_CMD "Detail A#*"),
    BT_BUTTON(8, "File Edit", nullptr, BTT_EXECUTE, BT_RECT(452, 448, 536, 512), FILE_CMD "Detail B#*"),
    BT_END,
};

// dual_init replaces these ranges with the real list sizes; knob n + 1 moves list n.
KnobDef nb_file_dual[] = {
    NB_ROW(1, "List L", NBF_INT, 1, 99, "Panel@Common@Knob0", 7),
    NB_ROW(2, "List R", NBF_INT, 1, 99, "Panel@Common@Knob1", 7),
    NB_ROW(3, "Num", NBF_INT, 1, 99, "Panel@Common@Knob2", 7),
    NB_END,
};
