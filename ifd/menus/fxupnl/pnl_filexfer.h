#pragma once
// Control-panel file transfers: the rows under "File@Download@ControlPanel" and
// "File@Upload@ControlPanel" write a request file for the file-access helper, tell it to run it
// and keep the request pending, so that the helper's replies reach the client; the operate-device
// rows have the panel write or install a program, or reboot. The panel's own answers are relayed
// to the helper by the bridge, which runs every step: the handlers here only log.
#include <cstdint>

#include "core/tree.h"

// Bit 0: panel transfers allowed (1 at start and after each reconnection).
extern uint8_t transferstatus_pnl;

// num_arg1 0 download, 16 upload; -1 otherwise. No panel message.
int pnl_enc_filetransfer(ClientReqData_t* req, CmdData_t** out);
// Value "type(hex),index,path". put, set: 0 (the request started, or refused with its NG line to
// the client and -1); other ids -1.
int pnl_enc_filexfer_start(ClientReqData_t* req);
int pnl_enc_fileupload_start(ClientReqData_t* req);
// The MainCPU (cmd2 0) and CommCPU (cmd2 1) rows: the whole value is the path, index 0. An
// upload through them is refused with an NG line.
int pnl_enc_filexfer_start_old(ClientReqData_t* req, CmdData_t** out);
// Operate device (aid 6): [0 4][0 5][0 6][cmd1][cmd2 16]; nothing while the panel transfer is
// closed (0 all the same). put, set only.
int pnl_enc_operatedevice_control(ClientReqData_t* req, CmdData_t** out);
// 1 when panel transfers are allowed and the panel link is up.
int is_panel_transfer_open();

// Answers of the panel after the bridge relayed them: no transfer of the daemon's own is ever in
// hand, so each logs that and gives -1.
int pnl_process_filexfer_ready(int status);
int pnl_process_fileupload_ready(int status, int size);
int pnl_process_fileupload_block(int block, int length, const uint8_t* data);
int pnl_process_operatedevice_finished(int status);
int pnl_process_operatedevice_status(int done, int total);
int pnl_process_filexferviaftp_end(int status);

// Hands the bridge the answer handlers.
void pnl_filexfer_install();
