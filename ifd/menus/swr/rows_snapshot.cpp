// The snapshot menu tree: the register lists and register commands of the snapshot, key, wipe
// and effects-unit wipe snapshot kinds (num_arg2 the kind, num_arg1 the region number), the
// clip events of the user regions, and the switcher's one plain on/off item of the register
// address (0x21, command 9), which the copy, move and swap pages show as "MP2 Auto Correct".
#include "menus/swr/rows.h"
#include "menus/swr/snapshot.h"

namespace {

#define SS_ROW(name, common, cmd1, cmd2, enc, dec) SWR_ROW(name, common, cmd1, cmd2, enc, dec, -1)
#define SS_CMD(name, cmd1, cmd2, enc) SS_ROW(name, 0, cmd1, cmd2, enc, qlx_dec_ss_command)
#define SS_REGION(word, n, sub) SWR_NODE(word, CW(CW_NUMARG1, n), sub)
#define SS_LIST(cmd1) SS_ROW("List", 0, cmd1, 0x00, qlx_enc_ss_list, qlx_dec_ss_list)

// A key list: the key word sets the kind.
const CmdArg_t kKeyListRows[] = {SS_LIST(0x08), SWR_END};
const CmdArg_t kKeyWords[] = {
    SWR_NODE("Key1", CW(CW_NUMARG2, 2), kKeyListRows),
    SWR_NODE("Key2", CW(CW_NUMARG2, 3), kKeyListRows),
    SWR_NODE("Key3", CW(CW_NUMARG2, 4), kKeyListRows),
    SWR_NODE("Key4", CW(CW_NUMARG2, 5), kKeyListRows),
};

// Below a region word of the snapshot kind; the banks also hold their key lists.
#define SS_REGION_ROWS                                                          \
    SS_LIST(0x08), SS_CMD("Temporary Duration", 0x08, 0x08, qlx_enc_ss_attribute)
const CmdArg_t kRegionRows[] = {SS_REGION_ROWS, SWR_END};
const CmdArg_t kBankRows[] = {SS_REGION_ROWS, kKeyWords[0], kKeyWords[1], kKeyWords[2],
                              kKeyWords[3], SWR_END};
// Below a region word of the key kind: key 1's list, or a key word.
const CmdArg_t kKeyBankRows[] = {SS_LIST(0x08), kKeyWords[0], kKeyWords[1], kKeyWords[2],
                                 kKeyWords[3], SWR_END};

#define SS_BANK_WORDS(sub)                                                                 \
    SS_REGION("P/P", 1, sub), SS_REGION("M/E-1", 2, sub), SS_REGION("M/E-2", 3, sub),      \
        SS_REGION("M/E-3", 4, sub)
#define SS_SUB_WORDS(sub)                                                                  \
    SS_REGION("P/P Sub", 22, sub), SS_REGION("M/E-1 Sub", 23, sub),                        \
        SS_REGION("M/E-2 Sub", 24, sub), SS_REGION("M/E-3 Sub", 25, sub)
#define SS_USER_WORDS(sub)                                                                 \
    SS_REGION("User1", 5, sub), SS_REGION("User2", 6, sub), SS_REGION("User3", 7, sub),    \
        SS_REGION("User4", 8, sub), SS_REGION("User5", 9, sub), SS_REGION("User6", 10, sub), \
        SS_REGION("User7", 11, sub), SS_REGION("User8", 12, sub)
#define SS_FXU_WORDS(sub)                                                                  \
    SS_REGION("FXU1", 13, sub), SS_REGION("FXU2", 14, sub), SS_REGION("FXU3", 15, sub),    \
        SS_REGION("FXU4", 16, sub), SS_REGION("FXU5", 17, sub), SS_REGION("FXU6", 18, sub), \
        SS_REGION("FXU7", 19, sub), SS_REGION("FXU8", 20, sub)

// The seven register operations (cmd1 0x08 for the snapshot and key kinds, 0x53 for the wipe
// kinds).
#define SS_REGISTER_OPS(cmd1, enc)                                                         \
    SS_CMD("Lock", cmd1, 0x86, enc), SS_CMD("UnLock", cmd1, 0x87, enc),                    \
        SS_CMD("Copy", cmd1, 0x82, enc), SS_CMD("Move", cmd1, 0x83, enc),                  \
        SS_CMD("Swap", cmd1, 0x84, enc), SS_CMD("Rename", cmd1, 0x0D, enc),                \
        SS_CMD("Delete", cmd1, 0x81, enc)

#define SS_ATTRIBUTE_ROWS                                                                  \
    SS_CMD("Effect Dissolve", 0x08, 0x02, qlx_enc_ss_attribute),                           \
        SS_CMD("GPI", 0x08, 0x03, qlx_enc_ss_attribute),                                   \
        SS_CMD("Auto Transition", 0x08, 0x04, qlx_enc_ss_attribute),                       \
        SS_CMD("XPT Hold", 0x08, 0x06, qlx_enc_ss_attribute),                              \
        SS_CMD("Xpt Hold", 0x08, 0x06, qlx_enc_ss_attribute),                              \
        SS_CMD("Duration", 0x08, 0x08, qlx_enc_ss_attribute),                              \
        SS_ROW("Recall Mode", CW(CW_AID, 11), 0x04, 0xFF, qlx_enc_ss_attribute,            \
               qlx_dec_ss_command),                                                        \
        SS_CMD("Recall", 0x51, 0x00, qlx_enc_ss_keystorerecall)

const CmdArg_t kSnapshotAttribute[] = {
    SS_ATTRIBUTE_ROWS,   SS_BANK_WORDS(kBankRows), SS_USER_WORDS(kRegionRows),
    SS_FXU_WORDS(kRegionRows), SS_REGION("RTR", 21, kRegionRows), SS_SUB_WORDS(kRegionRows),
    SWR_END,
};

// Store and recall of the plain snapshots by region.
const CmdArg_t kMiscRows[] = {
    SS_ROW("Store", 0, 0x00, 0x00, qlx_enc_ss_storerecall, qlx_dec_ss_storerecall),
    SS_ROW("Recall", 0, 0x10, 0x00, qlx_enc_ss_storerecall, qlx_dec_ss_storerecall),
    SWR_END,
};
const CmdArg_t kMiscRegions[] = {
    SS_BANK_WORDS(kMiscRows), SS_USER_WORDS(kMiscRows), SS_SUB_WORDS(kMiscRows), SWR_END,
};

// Clip events: user, frame-memory output, field.
const CmdArg_t kClipFields[] = {
    SS_CMD("Event", 0x08, 0x10, qlx_enc_ss_clip_attribute),
    SS_CMD("AutoPlay", 0x08, 0x11, qlx_enc_ss_clip_attribute),
    SS_CMD("Loop", 0x08, 0x12, qlx_enc_ss_clip_attribute),
    SS_CMD("Name", 0x08, 0x13, qlx_enc_ss_clip_attribute),
    SS_CMD("StartTc", 0x08, 0x14, qlx_enc_ss_clip_attribute),
    SS_CMD("StopTc", 0x08, 0x15, qlx_enc_ss_clip_attribute),
    SWR_END,
};
const CmdArg_t kClipUser[] = {
    SS_ROW("List", 0, 0x08, 0x00, qlx_enc_ss_clip_event_list, qlx_dec_ss_clip_event_list),
    SWR_NODE("FM1", CW(CW_NUMARG2, 0x6E), kClipFields),
    SWR_NODE("FM2", CW(CW_NUMARG2, 0x6F), kClipFields),
    SWR_NODE("FM3", CW(CW_NUMARG2, 0x70), kClipFields),
    SWR_NODE("FM4", CW(CW_NUMARG2, 0x71), kClipFields),
    SWR_NODE("FM5", CW(CW_NUMARG2, 0x72), kClipFields),
    SWR_NODE("FM6", CW(CW_NUMARG2, 0x73), kClipFields),
    SWR_NODE("FM7", CW(CW_NUMARG2, 0x74), kClipFields),
    SWR_NODE("FM8", CW(CW_NUMARG2, 0x75), kClipFields),
    SWR_END,
};
const CmdArg_t kClipUsers[] = {SS_USER_WORDS(kClipUser), SWR_END};

const CmdArg_t kSnapshotRows[] = {
    SWR_BYTE("MP2 Auto Correct", 0, 0x09, 0x00),
    SWR_NODE("Attribute", 0, kSnapshotAttribute),
    SS_BANK_WORDS(kBankRows),
    SS_REGISTER_OPS(0x08, qlx_enc_ss_register),
    SS_CMD("Store", 0x50, 0x00, qlx_enc_ss_keystorerecall),
    SS_CMD("Recall", 0x51, 0x00, qlx_enc_ss_keystorerecall),
    SWR_NODE("Misc", 0, kMiscRegions),
    SS_ROW("Current Register", 0, 0x08, 0x0E, qlx_enc_ss_current_register,
           qlx_dec_ss_current_register),
    SWR_NODE("Clip Event", 0, kClipUsers),
    SWR_END,
};

// The key kind.
const CmdArg_t kKeyAttribute[] = {SS_ATTRIBUTE_ROWS, SS_BANK_WORDS(kKeyBankRows), SWR_END};
const CmdArg_t kKeySnapshotRows[] = {
    SWR_NODE("Attribute", 0, kKeyAttribute),
    SS_BANK_WORDS(kKeyBankRows),
    SS_REGISTER_OPS(0x08, qlx_enc_ss_register),
    SS_CMD("Store", 0x50, 0x00, qlx_enc_ss_keystorerecall),
    SS_CMD("Recall", 0x51, 0x00, qlx_enc_ss_keystorerecall),
    SWR_END,
};

// The wipe kinds: their eight regions with the list, the pattern attributes and the current
// register.
const CmdArg_t kWipeRegionRows[] = {
    SS_LIST(0x53),
    SS_ROW("Pattern Attribute", 0, 0x55, 0x00, qlx_enc_ss_wipe_patternattr,
           qlx_dec_ss_wipe_patternattr),
    SS_CMD("Current Register", 0x53, 0x0E, qlx_enc_sub_ss_currrentreg),
    SWR_END,
};
const CmdArg_t kWipeSnapshotRows[] = {
    SS_BANK_WORDS(kWipeRegionRows),
    SS_SUB_WORDS(kWipeRegionRows),
    SS_REGISTER_OPS(0x53, qlx_enc_sub_ss_register),
    SS_CMD("Store", 0x50, 0x00, qlx_enc_ss_wipestorerecall),
    SS_CMD("Recall", 0x51, 0x00, qlx_enc_ss_wipestorerecall),
    SWR_END,
};

const CmdArg_t kSnapshotKinds[] = {
    SWR_NODE("Snapshot", CW(CW_NUMARG2, 6), kSnapshotRows),
    SWR_NODE("Key Snapshot", CW(CW_NUMARG2, 2), kKeySnapshotRows),
    SWR_NODE("Wipe Snapshot", CW(CW_NUMARG2, 0), kWipeSnapshotRows),
    SWR_NODE("FXU Snapshot", CW(CW_NUMARG2, 1), kWipeSnapshotRows),
    SWR_END,
};

const CmdArg_t kRootRows[] = {
    SWR_NODE("Snapshot", CW(CW_EA, 0x21), kSnapshotKinds),
    SWR_END,
};

}  // namespace

TreeArea gSwrSnapshotArea("", kRootRows);
