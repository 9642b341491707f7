#pragma once
// The eight user configurations of the switcher ("Engineering Setup@Switcher@Config@User1-8
// Config@User1" to "@User8"): each user's list of the regions it owns (colour backgrounds, aux
// buses, monitors, frame-memory outputs 110 to 117, colour correctors), one code byte an entry
// after the user byte (5 to 12, num_arg1 of the row).
#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

// put/set: the value's comma list, each code looked up in the user configuration table (an
// unknown one refuses the whole line, -1, logged); assign: the write bit; the reads: the bare
// read. Other verbs -1. The chain goes through the switcher host routing in every case.
int qlx_enc_setup_userconfig(ClientReqData_t* req, CmdData_t** out);
// The user's codes joined by ","; empty when the item carries none. A byte that is not a code
// empties the text and gives -1 (logged).
int qlx_dec_setup_userconfig(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
