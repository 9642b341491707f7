#pragma once
// Handlers of the frame-memory outputs FM1..FM8 and processors PROC1/PROC2: output file names,
// enables, video process, box mask, freeze, store, composite edit, frame-to-field conversion,
// reposition, lock, thumbnails and animation; and the clip controls of the outputs, the FTP put
// requests and the external disk's read-only items.
//
// Processor 1 answers at ea 0x14, processor 2 at 0x15. In freeze pair mode the two work as one:
// the handlers keep 0x14 and mark the message with the pair bit (0x80) instead.
#include "core/tree.h"

struct ClientReqDataQueue_t;
struct CmdString_t;

// Freeze pair mode is on (the pair item's first byte is not 0); 1 or 0.
int is_fmem_frz_pairmode();
// Mask link of the freeze box mask is on; 1 or 0.
int is_fmem_masklink();

// The standard 16-bit encoder with the second processor at ea 0x15 (num_arg1 not 0, outside
// pair mode).
int qlx_enc_fmem_short_std(ClientReqData_t* req, CmdData_t** out);

int qlx_enc_fmem_out_filename(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_out_filename(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_enable(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_enable(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_videoprocess(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_videoprocess_default(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_videoprocess_an(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_boxmask(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_boxmask(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_boxmask_an(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_freeze(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_freeze(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_freezeundo(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_freezeundo(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_store(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_store(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_storev3(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_bkgdblack(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_bkgdblack(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_type(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_type(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_matte_an(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_matte_an(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_vkmode_an(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_pattern(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_pattern(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_multi(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_filedconv(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_byte_std(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_reposition(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_reposition(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_reposition_center(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_reposition_center(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                   int size);
int qlx_enc_fmem_reposition_an(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_reposition_an_h(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size);
int qlx_dec_fmem_reposition_an_v(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size);
int qlx_enc_fmem_lock(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_lock(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_delete(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_rename(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_anioperation(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_anioperation(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                              int size);
int qlx_enc_fmem_anifilename(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_anifilename(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_createclipdata(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_createclipdata(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                int size);

// Clip controls, FTP put and the external disk's items.
int qlx_enc_fmem_ftpputinfo(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_ftpputreserve(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_clippair(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_cliprecall(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_cliprecall(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_cliploop(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_clipplay(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_clipouttime(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_clipouttime(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_clipstarttc(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_clipstarttc(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_cliprec(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_cliprec(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_cliprecname(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_cliprecname(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_clipreclen(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_clipreclen(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_enc_fmem_freesefolderset(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_hddfilenum(ClientReqData_t* req, CmdData_t** out);
// Reads of the disk's model, partition names and the DDR/VTR file name through the standard
// byte encoder (num_arg1 as a third address byte for the partitions); nothing is written there.
int qlx_enc_fmem_hddinfo(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_hddinfo_n1(ClientReqData_t* req, CmdData_t** out);
int qlx_dec_fmem_hddmodelname(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_fmem_fmvtrfilename(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                               int size);
