#pragma once
// The Frame Memory File pages of the second frame-memory generation: the dual page 0x71510200
// (lists A and B, L to R and R to L) and its File Edit page 0x71510201 (list C: Rename,
// Delete, Convert), with the file-type selector Still / Clip / Ext Clip / All.
#include "widgets/pc.h"
#include "widgets/rows.h"

extern ProcDef pc_file2_fmem, pc_file2_fmem_detail;
extern const PageRecord PageRows_FileFmem[];

// x of the first type button: 265 with the extended-capacity area, else 334; 69 apart.
extern int FileTypeX;
extern int FileType_Redraw[4];

// The page's register fill of list k (0 A, 1 B, 2 C) for a folder position. 0.
int fmem_register_init(int k, int folder);
int fmem_filetype_draw(int i);
// Selects type i on the dual page / the File Edit page; -1 when refused.
int fmem_filetype_sel(int i);
int fmem_edit_filetype_sel(int i);
// "Ext" column and type fallback by the extended-capacity state. 0.
int fmem_extended_capacity();
int fmemdetail_extended_capacity();
// 1 when type i is offered (Ext Clip and All need the extended area, not single-processor
// dual link).
int fmem_type_offered(int i);
// The File Edit page's head: the selected row and the switchers that hold it. 0.
int fmemdetail_detail_draw();
// Shows the rows of list k in its widget. 0.
int fmem_list_show(int k);
