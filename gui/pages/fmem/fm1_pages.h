#pragma once
// Definition tables of the first-generation frame-memory pages (no folders), for the group's
// page rows, and what those pages share.
#include <cstdint>

#include "base/page.h"
#include "widgets/bt.h"
#include "widgets/hf.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pc.h"
#include "widgets/rows.h"
#include "widgets/vf.h"

// Left tabs of every first-generation page: Recall, Edit, Reposition/Lock, File, Animation.
extern VFDef vf_fmem[];
extern HFDef hf_fmem_recall[];

// The five output-pair buttons of the recall, edit and animation pages: Pair (read once) and
// the four LOCAL pair selections, which the widget puts to the switcher.
#define FM1_PAIR_BUTTONS                                                                                   \
    BT_ROW(1, "Pair", nullptr, BTT_TOGGLE, BT_RECT(602, 96, 686, 161), BT_NORMAL, 0, 1,                    \
           "Frame Mem@Recall@Recall Thumbnail@Pair#*"),                                                    \
        BT_BUTTON(2, "FM1&\nFM2", "Select", BTT_SELECT, BT_RECT(308, 184, 392, 249),                       \
                  "LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#FM1&2"),                                 \
        BT_BUTTON(3, "FM3&\nFM4", "Select", BTT_SELECT, BT_RECT(406, 184, 490, 249),                       \
                  "LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#FM3&4"),                                 \
        BT_BUTTON(4, "FM5&\nFM6", "Select", BTT_SELECT, BT_RECT(504, 184, 588, 249),                       \
                  "LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#FM5&6"),                                 \
        BT_BUTTON(5, "FM7&\nFM8", "Select", BTT_SELECT, BT_RECT(602, 184, 686, 249),                       \
                  "LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#FM7&8")

extern ButtonDef bt_fmem_recall_thumbnail[], bt_fmem_recall_list[], bt_fmem_recall_fieldinvert[];
extern KnobDef nb_fmem_regsel[], nb_fmem_listsel[];
extern ListDef ls_fmem_recall_list[];
extern ProcDef pc_fmem_recall_thumbnail, pc_fmem_recall_list, pc_fmem_recall_fieldinvert;

extern HFDef hf_fmem_file[];
extern ButtonDef bt_fmem_file_delthumb[], bt_fmem_file_dellist[], bt_fmem_file_renamethumb[], bt_fmem_file_renamelist[];
extern ListDef ls_fmem_file_dellist[], ls_fmem_file_renamelist[];
extern ProcDef pc_fmem_file_delthumb, pc_fmem_file_dellist, pc_fmem_file_renamethumb, pc_fmem_file_renamelist;

extern HFDef hf_fmem_edit[];
extern ButtonDef bt_fmem_edit_freeze[], bt_fmem_edit_composite[], bt_fmem_edit_composite_inputadj[],
    bt_fmem_edit_composite_ptrnadj[];
// The first generation's own knob sets (the second generation has its own of the same names).
namespace fm1 {
extern KnobDef nb_fmem_edit_freeze_vproc_vproc[], nb_fmem_edit_freeze_boxmask[], nb_fmem_edit_composite_type_frgdcolor[],
    nb_fmem_edit_composite_type_ptrnkey[], nb_fmem_edit_composite_type_extkey[], nb_fmem_edit_composite_type_mix[];
}
extern ProcDef pc_fmem_edit_freeze, pc_fmem_edit_composite, pc_fmem_edit_composite_inputadj;

extern HFDef hf_fmem_reposlock[];
extern ButtonDef bt_fmem_reposlock_repos[], bt_fmem_reposlock_lock[];
namespace fm1 {
extern KnobDef nb_fmem_reposlock_repos_repos_normal[], nb_fmem_reposlock_repos_repos_blackwhite[];
}
extern ProcDef pc_fmem_reposlock_repos, pc_fmem_reposlock_lock;

// The field-invert bank table: one bit per register 0..511, bank = index / 128, byte =
// (index mod 128) / 8, bit = index mod 8; and the banks still to invert (bit b = bank b).
namespace fm1 {
// List 1 as rows of main/sub pairs of the widget's register list: row number, the names after
// their letter, placeholder cells grey (with their name when asked). The knob's range follows,
// the current row is clamped into the rows and shown. The row count.
int FillPairList(int& listSel, bool placeholderNames);
enum { INVERT_BANKS = 4, INVERT_BANK_BYTES = 16, INVERT_REGS = INVERT_BANKS * 128 };
extern uint8_t InvertReg[INVERT_BANKS][INVERT_BANK_BYTES];
extern int RegBankSel;
// The field-invert command of one bank: bank number and its 16 bytes in upper-case hex.
void InvertCommand(int bank, char* out, int size);
}  // namespace fm1

extern ButtonDef bt_fmem_file_restore[];
extern ProcDef pc_fmem_file_restore;

extern HFDef hf_fmem_animation[];
extern ButtonDef bt_fmem_animation_record[], bt_fmem_animation_createkeyframe[];
extern KnobDef nb_fmem_animation[];
extern ProcDef pc_fmem_animation_record, pc_fmem_animation_createkeyframe;

extern HFDef hf_fmem_externalhdd[];
extern ButtonDef bt_fmem_externalhdd_format[], bt_fmem_externalhdd_backuprestore[];
extern ListDef ls_fmem_externalhdd_backuprestore[];
extern KnobDef nb_fmem_externalhdd_backuprestore[];
extern ProcDef pc_fmem_externalhdd, pc_fmem_externalhdd_format, pc_fmem_externalhdd_backuprestore;

// The control table a switcher of this generation writes (restore.DEV_0000.ZFC): a 48-byte
// header, a word, then one 13-byte record per register.
namespace fm1 {
enum { CTRL_RECORDS = 1024, CTRL_HEADER = 48, CTRL_IMAGE = 4 + 13 * CTRL_RECORDS };
struct FmCtrlRecord1 {
    char name[12];  // "M"/"S" and at most 8 more characters
    uint8_t stored; // 1: the register holds a picture
};
// Reads the table from a board path into CTRL_RECORDS records; a short file leaves the
// missing records empty, every name ends within its field. 0, or -1 when it cannot be opened.
int ReadControlTable(const char* boardPath, FmCtrlRecord1* table);
// A table name that may become part of a local file name: a register name as the cleaning
// leaves it, 2 to 9 printable characters, "M" or "S" first.
bool RestorableName(const char* name);
// The register each backed-up file goes back to (entries of files not restored untouched): one
// switcher keeps its numbers; two restore only the names both hold, the second's under the
// first's number.
void BuildTransSingle(const FmCtrlRecord1* t1, uint32_t* db1);
void BuildTransDual(const FmCtrlRecord1* t1, const FmCtrlRecord1* t2, uint32_t* db1, uint32_t* db2);
}  // namespace fm1

// The state these pages keep between visits, back to its start (tests).
void Fm1Animation_Reset();
void Fm1ExternalHDD_Reset();
void Fm1Backup_Reset();

// The page rows of the group.
extern const PageRecord PageRows_Fmem1[];
