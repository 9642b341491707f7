#pragma once
// The switcher's configuration below "Engineering Setup@Switcher@Config": the M/E
// configuration of each bank, what each of a bank's six outputs carries, and the program and
// key preview outputs' background bus, key enables and key preview mode. Set-up items of the
// switcher (effect address 0x20, command 0x12), sent to the set-up target switcher(s).
//
// Every encoder here builds one message: the header, the item's address bytes, then by verb:
// put and set the value's byte by the item's value table (a text it does not hold: -1, nothing
// sent), assign the write bit alone, the reads the bare read; the other verbs -1. The message
// goes through the switcher host routing.
#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

// Address: the bank (low byte of num_arg1).
int qlx_enc_setup_meconfig(ClientReqData_t* req, CmdData_t** out);
// Address: the bank (low byte of num_arg1), the output 0 to 5 (low byte of num_arg2).
int qlx_enc_setup_meoutputassign(ClientReqData_t* req, CmdData_t** out);
// Address: the bank (high byte of num_arg1), the bus (its low byte).
int qlx_enc_setup_bkgdbusassign(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_setup_keypvwmode(ClientReqData_t* req, CmdData_t** out);
// Address: bank and bus as above, then the key 1 to 4 (low byte of num_arg2).
int qlx_enc_setup_pgm_keysetup(ClientReqData_t* req, CmdData_t** out);

// The standard byte decoder on an emptied text.
int qlx_dec_setup_bkgdbusassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_setup_keypvwmode(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_setup_pgm_keysetup(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_setup_dskbussigassign(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// Side Flags: the aspect of each source 1 to 128 (put and set "<source>,16:9" or any other text
// for 4:3; the reads read all 128; the decoder sends "<source>,4:3|16:9" for each source due),
// and the left, right or both side widths of a bank (address: bank in num_arg1, side 1, 2 or 4
// in num_arg2; a 16-bit value, read and written with the absolute mark).
int qlx_enc_sideflags_aspect(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_sideflags_aspect(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_sideflags_width(ClientReqData_t* req, CmdData_t** out);

// The lists "M/E Output Assign@List" (a line a bank: the bank and its six outputs), "PGM
// Config@List" (a line a bank's program output: "<bank> PGMn", background, four keys) and
// "K-PVW Config@List" (a line a key preview output: "<bank> K-PVWn", mode, background, four
// keys); the P/P bank is named "DSK" in DSK mode. The encoders read every item of the list
// (add, remove, read, initread only); the decoders send a line for each bank or output of which
// an item is due, "--" for an item not read. Both need this panel's connection record (-1,
// logged, without it).
// The bank names by the bank index of the switcher's set-up items.
extern const char* const val_mestring[4];
// The M/E output assignment texts the block's framed reads carry, by bank and output 0 to 5
// ("" for one not read), and per bank whether one of them is due to be sent. 0.
int swrconfig_meoutputs(ClientReqDataQueue_t* blk, CmdString_t* node, char text[4][6][16], bool marked[4]);
int qlx_enc_setup_meoutputassign_list(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_setup_pgmconfig_list(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_setup_kpvwconfig_list(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_setup_meoutputassign_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_setup_pgmconfig_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_setup_kpvwconfig_list(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
