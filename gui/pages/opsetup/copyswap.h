#pragma once
// What the Copy/Swap pages share: the item rows, the selection state that outlives the pages,
// the list builds, the grey-out rules and the widgets of the list pages. The colour page and
// the format converter page build on it; nothing outside this group includes it.
#include <cstdint>

#include "base/message.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"

// One row of an item table; a table ends with a row of kind COPY_END (at most 256 rows read).
struct CopyItem {
    uint8_t kind;        // class of settings, the first number of the Copy and Swap commands
    uint8_t address[3];  // switcher address; kind COPY_FXU uses the first value (channel 1-8)
    const char* name;    // base, one blank, rest
    uint32_t flags;      // CPF_* grey-out conditions
};

enum CopyKind {
    COPY_ME = 0, COPY_KEY = 2, COPY_WIPE = 4, COPY_FXUWIPE = 6, COPY_MATTE = 8, COPY_CCR = 12,
    COPY_FXU = 128, COPY_COLOR = 240, COPY_END = 255,
};

// Grey-out conditions of a row.
enum CopyFlag : uint32_t {
    CPF_DUAL = 0x01,      // single-processor dual link, or 3D without CPF_NO3D
    CPF_ME2 = 0x02,       // carried, greys nothing
    CPF_FXU1DUAL = 0x04,  // first FXU group single-processor dual link, or 3D
    CPF_FXU2DUAL = 0x08,  // second FXU group likewise
    CPF_M256 = 0x10,      // reference switcher of model type 256 (also grey in the lists)
    CPF_M512 = 0x20,      // set-up target of model type 512 or 1024 (also grey in the lists)
    CPF_NO3D = 0x40,      // exempt from the 3D part of CPF_DUAL and CPF_ME1
    CPF_ME1 = 0x80,       // as CPF_DUAL, with the reference switcher of model type 32 or 128
};

#define COPY_ROWS 256

extern const CopyItem CopyME[], CopyKey[], CopyWipe[], CopyWipe_MP2[], CopyKeyWipe[], CopyFXUWipe[],
    CopyKeyFXUWipe[], CopyMatte[], CopyFXU1[], CopyFXU1_Ch12[], CopyFXU2[], CopyCcr[], CopyColor[];

// The table shown and its row count; the rows chosen in list A and B (0-based), kept across
// pages; the last action (0 none, 1 Copy, 2 Swap).
extern const CopyItem* Copy;
extern int CopyMax, SelectA, SelectB, Undo;
extern int WipeWhich, FXUWipeWhich, FXUWhich;

// Rows of a table before its end row (at most COPY_ROWS).
int Copy_Rows(const CopyItem* table);
// 1 when the row cannot be copied now (its flags meet the configuration).
int Copy_RowUnavailable(const CopyItem& row);
// 1 when the row is shown grey in both lists (model flags).
int Copy_RowGreyInList(const CopyItem& row);

// The list builds: the table's rows in both lists, the knob ranges, the remembered rows, Undo
// cleared, then the button rule and the pair check.
void create_list(const CopyItem* table);
void create_list_with_basename(const CopyItem* table);
// Lays out the Name column of one list again (group labels and the top row's label).
void copy_layout_basename(int list);
// Undo enabled while there is something to undo; Copy and Swap enabled.
void copy_buttons();
// Copy and Swap disabled while the A or B row is unavailable or the FXU pair rule fails.
void copyswap_grayout();
// The multi program 2 Sub rows greyed and checked, then the pair check.
void copy_subrow_check();
// A list touch (list 1 or 2, row) or knob turn (knob 1 or 2, value) of the list pages:
// the side's row, its knob and its list follow. 1 or 2 for the side that changed, 0 when the
// message was none of these or out of range. basename: lay the side's Name column out again.
int copy_select(int type, MsgArg ax, MsgArg bx, bool basename);
// The arrow between the lists.
void copy_draw_arrow();

extern ButtonDef bt_copy_xxx[];
extern ListDef ls_copy_xxx[], ls_copy_rcm_xxx[];
extern KnobDef nb_copy_xxx[];

// The Format Converter page's mode and blocks outlive the page; back to a start's Input mode,
// rows 1 and 1, length 1 (tests).
void FcCopy_ResetState();

extern ProcDef pc_copy_me, pc_copy_key, pc_copy_wipe, pc_copy_fxuwipe, pc_copy_matte, pc_copy_fxu,
    pc_copy_ccr, pc_copy_ccr_9444x, pc_copy_color, pc_copy_fc;
