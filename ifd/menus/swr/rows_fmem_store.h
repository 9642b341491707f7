#pragma once
// Frame-memory status, clip, folder and external storage rows and their handlers.
#include <string>

#include "core/tree.h"

int qlx_enc_fmem_storemaxsense(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_filenamesense(ClientReqData_t* req, CmdData_t** out);
// Reads of a register or folder status bank (num_arg1); every write verb gives -1.
int qlx_enc_fmem_statusbank(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_foldernamesense(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_fieldinvert(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_clipdelete(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_cliprename(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_ancillaryplaybackenable(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_internaltable(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_autoextract(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_folderrename(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_folderdelete(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_foldermovestill(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_foldermoveclip(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_hddevent(ClientReqData_t* req, CmdData_t** out);
int qlx_enc_fmem_vtrevent(ClientReqData_t* req, CmdData_t** out);

// Directory names of the external disk: partition num_arg1, directory num_arg2; the value
// travels as 8 characters padded with blanks.
int qlx_enc_fmem_hdddirectoryname(ClientReqData_t* req, CmdData_t** out);
// A partition or directory name: "0,<name>", or "<code>," for an error code (bit 7 set).
int qlx_dec_fmem_hddname(ClientReqDataQueue_t* blk, CmdString_t* node, char* value, int size);
int qlx_dec_fmem_registerstatus(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                int size);
int qlx_dec_fmem_folderstatus(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                              int size);
int qlx_dec_fmem_foldernamesense(ClientReqDataQueue_t* blk, CmdString_t* node, char* value,
                                 int size);

// Splits a value into fields: at "," or blank with runs skipped (comma_only false), or at each
// "," (comma_only true). At most max fields; the last takes the rest up to CR or LF.
int fmem_fields(const char* value, bool comma_only, int max, std::string* out);
