#pragma once
// Master snapshots, master timelines (panel aid 15, told apart by the kind byte num_arg1: 0
// master snapshot, 1 master timeline) and shotbox registers (panel aid 13): their register
// commands, current registers and register lists. The registers are held by the control panel;
// the lists read the panel mirror and queue one line a changed register themselves.
#include <cstdint>
#include <string>

#include "core/subscribe.h"
#include "core/tree.h"

enum { MASTER_SLOTS = 45 };
// Slots of the 45 that a line and a store carry (1 = part of them).
extern const uint8_t isaddregion_sn[MASTER_SLOTS];  // master snapshot, 26 slots
extern const uint8_t isaddregion_ef[MASTER_SLOTS];  // master timeline, 39 slots
extern const uint8_t isaddregion[MASTER_SLOTS];     // shotbox, 40 slots

int pnl_enc_ms_snapshot_register_current(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_ms_snapshot_register_store(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_ms_snapshot_register_lock(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_ms_snapshot_register_copy(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_ms_snapshot_register_move(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_ms_snapshot_register_swap(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_ms_snapshot_register_delete(ClientReqData_t* req, CmdData_t** out);
int pnl_enc_ms_snapshot_register_rename(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_ms_snapshot_register_current(ClientReqDataQueue_t* blk, CmdString_t* node,
                                         char* value, int size);
int shotbox_enc_register_current(ClientReqData_t* req, CmdData_t** out);
int shotbox_enc_register_store(ClientReqData_t* req, CmdData_t** out);
int shotbox_enc_register_recall(ClientReqData_t* req, CmdData_t** out);
int shotbox_enc_register_lock(ClientReqData_t* req, CmdData_t** out);
int shotbox_enc_register_rename(ClientReqData_t* req, CmdData_t** out);
int shotbox_dec_register_current(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size);

// Register lists: the encoders build the reads of every register for 2, 3, 8 and 12 (-1
// otherwise); the decoders queue a line a changed register and return 1 (-1 for a master kind
// other than 0 or 1).
int pnl_enc_ms_snapshot_register_list(ClientReqData_t* req, CmdData_t** out);
int pnl_dec_ms_snapshot_register_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                      int size);
int shotbox_enc_register_list(ClientReqData_t* req, CmdData_t** out);
int shotbox_dec_register_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                              int size);

// The value of one list line (formats of the master kinds and of the shotbox): reg, the
// 8-character label, the attribute byte (bit 0 locked, bit 1 stored) and the contents (master:
// 45 big-endian 16-bit slots; shotbox: the auto-run byte and 45 slots [flag][number, 16-bit]).
std::string master_list_value(int kind, int reg, const char* label, uint8_t attr,
                              const uint8_t* contents);
std::string shotbox_list_value(int reg, const char* label, uint8_t attr,
                               const uint8_t* contents);

// The auto-load rows of the switchers and effects units (rows_autoload.cpp): "add" and
// "remove" set and clear the client's bit in the unit's notice bitmap (-1: nothing is
// subscribed or sent), "put" and "set" write the unit's auto-load item.
int qlx_enc_autoload_exist(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_autoload_start(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_autoload_exist(ClientReqData_t* req, CmdData_t** out);
int fxu_enc_autoload_start(ClientReqData_t* req, CmdData_t** out);
