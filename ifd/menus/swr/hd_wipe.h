#pragma once
// Wipe and transition handlers: BCD transition rates and pattern numbers, positions as one
// 32-bit item, wipe centre, pattern limit, the two-item wipe edge and its merged read, the
// direction bits, the two-item pattern mix, pairing and multi switches, the transition type and
// direction switches that weigh the common and the four local transitions of a bank, the next
// transition and the non-drop keys, with the mirror readers they use.
#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

// A bank's M/E configuration byte (item [0x20][0x12][0x0A][bank]).
int qlx_read_programoutputmode(int bank);
// Item [bank][0x10]: bit 0 background, bits 1 to 4 keys 1 to 4, bit 5 key priority.
int qlx_read_nexttransition(int bank);
// Item [bank][0x1E][0][key], key 1 to 4.
int qlx_read_keytransdirection(int bank, int key);
// Item [0x20][0x12][4][bank].
int qlx_read_is_independenttrans(int bank);
// Item [0x20][0x12][7][bank].
int qlx_read_nondropkey(int bank);

int qlx_enc_transition(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_transitionrate(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_transitionrate(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_wipepattern(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_wipepattern(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_position_an(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_position_an_abscmd1(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_position_an_h(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_position_an_v(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_wipecenter(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_patternlimit(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_wipeedge(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_wipeedge(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_direction(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_direction(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_normalreverse(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_normalreverse(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_dustmix(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_mainmod_pairing(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_submod_pairing(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_mainmod_multi(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_submod_multi(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_pairing(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_transition_phase2(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_transition_phase2(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_direction_phase2(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_direction_phase2(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_nexttransition(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_nexttransition(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_nondropkey(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_nondropkey(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);

// The value bytes of a phase-2 block's reads (the common one first; the others only in the
// multi-program modes, as many as the block holds up to max). The number read, or -1 when the
// first does not repack; *changed when one of them carries the need-send mark (TallyMode off).
int qlx_phase2_reads(ClientReqDataQueue_t* blk, CmdString_t* node, int* vals, int max, int* bank,
                     bool* multi, bool* changed);
// The phase-2 decision over the bank's reads: the common value and, in the multi-program
// modes, the ON and OFF values of the four local transitions (on[j], off[j] for j 1 to 4; off
// null where a local transition has one value only). match tells whether a value selects the
// row; key_direction lets a local transition take its OFF value when independent transitions
// are on and the key's direction is not 0. "true" or "false".
const char* qlx_phase2_decide(int bank, bool multi, int common, const int* on, const int* off,
                              bool (*match)(int value, int row), int row, bool key_direction);
