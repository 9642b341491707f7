#pragma once
// Effect register handlers: the rows below "Effect@Effect" and "Macro@Register". The panel
// keeps the effect registers of every region; the daemon mirrors their status from the panel's
// timeline notices (EffectRegStatus, EffectTempDuration), serves the register lists and the
// temporary durations as text lines, and turns every register operation into one panel timeline
// command per region of the operation's region mask.
#include <cstdint>

#include "core/subscribe.h"
#include "core/tree.h"

struct ValEntry_t;

// Region names and ids, in table order (the list paths' names; "FXU1G".."FXU8G" for the
// channel groups).
extern const ValEntry_t val_effectregionstr[];
// Region id of each of the 64 bits of a region mask (bits 50 to 63: 0).
extern const uint8_t RegionBitmapTable[64];

// Id of the first row named so, -1 when none (or a null name).
int effect_search_regionid(const char* name);
// Name of the first row with the id, null when none.
const char* effect_search_regionstr(int id);
// 1 when the bit (0-63) is set in the mask text, else 0. The text's last 16 characters are
// read, left-padded with "0" when shorter; a text holding a character that is no hexadecimal
// digit, or more than 16 digits, is no mask at all (-1).
int is_regionbitmap_on(const char* text, int bit);
// Effects-unit channel (16-23) and channel group (32-39) regions.
int is_fxuregion(int id);
// Device timelines (48-59), the P-Bus (64) and the macro registers (68).
int is_dev_pbus_region(int id);
// Registers a region keeps: 400, 251 or 100.
int effect_region_registers(int id);

int effect_enc_regstat(ClientReqData_t* req, CmdData_t** out);
int effect_dec_regstat(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int effect_enc_tempduration(ClientReqData_t* req, CmdData_t** out);
int effect_dec_tempduration(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int effect_enc_effectdissolve(ClientReqData_t* req, CmdData_t** out);
int effect_enc_lock(ClientReqData_t* req, CmdData_t** out);
int effect_enc_copymove(ClientReqData_t* req, CmdData_t** out);
int effect_enc_merge(ClientReqData_t* req, CmdData_t** out);
int effect_enc_delete(ClientReqData_t* req, CmdData_t** out);
int effect_enc_rename(ClientReqData_t* req, CmdData_t** out);
int effect_enc_xpthold(ClientReqData_t* req, CmdData_t** out);

// A panel timeline notice (aid 0x1000) from its protocol byte: command 6 (temporary duration)
// or 32 (register status) stored in the caches; 0 stored, -1 ignored (other commands, a bad
// region or register, a message too short for its command).
int effect_dec_timelinecmd_tally(const uint8_t* msg);

// The register list line of a register as the list decoder sends it (regions 16-23 merged with
// their group region).
void effect_regstat_line(int region, int reg, char* out, int size);

// Fills the panel bridge's hook (start-up).
void effect_regs_install();
