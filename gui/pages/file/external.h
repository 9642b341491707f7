#pragma once
// The External File page 0x71620000: the switchers' frame memory (list A on Register, one
// folder, the shared file type) beside the image files of one directory of the memory card or
// the network share. Export writes stills and clip frames as images; Import turns images into
// stills of the selected switchers at reserved register numbers and files them into the
// folder. The image-file list, its finds and the import rules serve the register-numbered
// Import / Export controller too (its own copy of the state).
#include <cstdint>

#include "draw/pane.h"
#include "pages/file/filelist.h"
#include "services/filexfer.h"
#include "widgets/pc.h"
#include "widgets/rows.h"

extern ProcDef pc_file2_xport;
extern const PageRecord PageRows_FileXport[];

enum { XPORT_TYPES = 4, XPORT_NAME = 20, XPORT_DATE = 20, XPORT_PATH = 128, XPORT_NOREG = 9998 };

// One found image file, kept in ascending byte order of its name.
struct XportFileRecord {
    char name[XPORT_NAME];  // the last path component
    char date[XPORT_DATE];
    char path[XPORT_PATH];
    XportFileRecord* next;
};

// The right list of an import page: its records, rows and current row, the list widget and
// knob that show it.
struct XportFileList {
    XportFileRecord* head;
    int max, sel;
    int ls, knob;
};

// The image list of both import pages (list 2) and the kinds' pull-down items.
#define XPORT_LIST_B                                                                                        \
    LS_ROW(2, 2, 13, 390, 170, LS_COLS("File Name", "Date/Time"), LS_COLS(140, 120), LS_COLS(1, 999), 0, 0, 0, \
           170, 478, 0)

extern const PaneItem XportTypeItems[XPORT_TYPES + 1];
// The Export and Import arrows of both pages (ids given, paths under prefix).
#define XPORT_ARROWS(exportId, importId, prefix)                                                                   \
    BT_BUTTON(exportId, "Export", nullptr, BTT_TRANSFER_RIGHT, BT_RECT(297, 250, 384, 315), prefix "Export#*"), \
        BT_BUTTON(importId, "Import", nullptr, BTT_TRANSFER_LEFT, BT_RECT(297, 350, 381, 415), prefix "Import#*")

extern const char* const XportExt[XPORT_TYPES];      // "TIF", "BMP", "TGA", "PNG"
extern const char* const XportTypeStr[XPORT_TYPES];  // "Frame Memory (.TIF)" ...
extern int XportType, XportDevB;
extern char XportDevStrB[16], XportDirB[16], XportDirB_MC[16], XportDirB_Net[16];
extern const char XportNetworkPath[];
extern XportFileList XportFiles;  // XportFile, XportListMaxB, XportListSelB of the page
extern int XportFind_ExecID, XportFind_ExecID2, XportFinedEndCounter;
extern int XportType_PaneID, XportImport_PaneID;

// ---- image-file list (shared with the register-numbered page)
// One find result: -1 null path, -2 a path without "/", else 0 (the record is listed).
int xport_list_find_tly(XportFileList* l, const char* path, const char* date);
// Inserts the record in byte order (a name equal to a listed one goes after it) and sets the
// rows from there on. 0.
int xport_list_file_add(XportFileList* l, XportFileRecord* r);
// Frees every record and empties the widget's rows. 0.
int xport_list_file_removeall(XportFileList* l);
// Record of row i, null outside.
const XportFileRecord* xport_list_record(const XportFileList* l, int row);

// ---- import rules (shared)
// Removes the import work folder "XPORT" under /var/tmp (RAM disk) or /mnt/data without
// following links and runs "/bin/sync" twice. 0; -1 when the folder could not be removed.
int xport_remove_workdir();
// 1 when an image file name may travel into a command line: no ",", no control character,
// no ".." and not empty.
int xport_name_ok(const char* name);
// The import list of the selected rows of l: each row's register name (xport_importfname),
// the duplicate test against earlier rows and the stored registers, one node for each
// selected switcher (destination its device id, the area flag), and with reserve set a pair of
// register numbers for the file. Names that cannot travel are counted in *refused and listed
// in the error list. The queued imports; duplicates in *dups.
int xport_import_build(const XportFileList* l, int area, int reserve, XferNode** list, int* dups, int* refused);

// Import pressed: with images listed, the work folder is removed and the question opens (its
// pane id into *pane). 0; -1 for an empty list.
int xport_import_ask(const XportFileList* l, int* pane);
// The message of an import stopped by duplicates (one, or several), null for none.
const char* xport_duplicate_text(int dups);

// ---- the page
int xport_listA_sel(int row);
int xport_knobA_sel(int value);
int xport_knobANum_sel(int value);
int xport_list_allA();
int xport_filetype_sel(int type);
int xport_folA_sel();
int xport_folA_change(int id);
int xport_type_sel();
int xport_type_change(int id);
int xport_devB_sel();
int xport_devB_change(int id);
int xport_dirB_sel();
int xport_dirB_change(int id);
int xport_dirB_init();
int xport_get_dirlist_mc();
int xport_get_dirlist_net();
int xport_get_dirlist_mc_result(int label, int arg, const char* path, const char* date);
int xport_get_dirlist_net_result(int label, int arg, const char* path, const char* date);
int xport_listB_init();
int xport_find_tly(const char* path, const char* date);
int xport_find_end_tly();
// A failed find of the right list (answer "NG(...)", null none): one message a refill. 0; -1
// for no answer or one already told.
int xport_find_failed(const char* answer);
int xport_file_removeall();
int xport_listB_sel(int row);
int xport_knobB_sel(int value);
int xport_export_sel();
int xport_export_result3(int label, int arg, const char* text, const char* extra);
int xport_import_sel();
int xport_import_exec(int answer);
int xport_import_result3(int label, int arg, const char* text, const char* extra);
int xport_set_all_btn_caption();
// The destination directory of an export or the find directory ("MYHOST:" and the device's
// top directory, and the sub-directory with "/"). 0; -1 for another device or a directory that
// cannot stand in a path.
int xport_dir(char* out, int size);

// Every static of the page back to its start (tests). 0.
int Xport_Reset();
