#pragma once
// The File pages of the first frame-memory generation (0x71510100, File Edit 0x71510101), whose
// Register lists come from the frame-memory model, and the File Name Data pages (0x71530000,
// File Edit 0x71530001), one data set a switcher named by its external device's file name data.
#include "widgets/pc.h"

// The File Name Data of my first and my second switcher (at most 8 characters).
extern char Fnamedata_name[2][9];
extern ProcDef pc_file_fmem, pc_file_fmem_detail, pc_file_fnamedata, pc_file_fnamedata_detail;

// Register fill of list n from the frame-memory model: every stored still under every switcher.
// 0.
int fmem_register_init(int n);
// The head of the first generation's File Edit page (the second generation's, of the same
// name, is in fm_pages.h).
namespace fmem1file {
int fmemdetail_detail_draw();
}
// Register fill of list n: one cell a switcher named by its File Name Data (switchers past the
// second have none). 0.
int fnamedata_register_init(int n);
// The File Name Data tally of switcher k (0 or 1): the value from its second character on, at
// most 8 characters; the Register lists of the page refilled. 0; -1 for another k (nothing
// changes) or a value that cannot name a file (logged; the name is emptied).
int fnamedata_fnamedata_tly(int k, const char* value);
int fnamedatadetail_fnamedata_tly(int k, const char* value);
int fnamedatadetail_detail_draw();
