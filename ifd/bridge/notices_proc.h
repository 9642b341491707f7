#pragma once
// Auto-load, error, file-process progress and self-diagnosis notices from the switchers and the
// effects units. They keep no mirror item: a processor write notifies the clients that asked
// (auto load), or becomes a status report or a self-diagnosis notice. Auto-load data of a unit
// this panel's connection record does not configure is answered by the daemon itself with a
// "no data" write to the processor.
#include <cstdint>

// Client bitmaps of the auto-load notices (bit n = text client n); the auto-load menu rows
// set a bit with "add" and clear it with "remove".
extern uint32_t AutoLoadExist_SWR1_cid, AutoLoadExist_SWR2_cid;
extern uint32_t AutoLoadStart_SWR1_cid, AutoLoadStart_SWR2_cid;
extern uint32_t AutoLoadExist_FXU1_cid, AutoLoadExist_FXU2_cid, AutoLoadExist_FXU3_cid,
    AutoLoadExist_FXU4_cid;
extern uint32_t AutoLoadStart_FXU1_cid, AutoLoadStart_FXU2_cid, AutoLoadStart_FXU3_cid,
    AutoLoadStart_FXU4_cid;

// What the notices ask of the menu areas: the processor modes, and the self-diagnosis notice
// service (type, host, value and its length). Empty entries answer "mode off" and drop the notice.
struct ProcNoticeHooks {
    int (*swr_dualproc)();
    int (*fxu_dualproc)();
    int (*fxu_singleproc3g)();
    int (*selfdiagnosis)(int type, int host, const uint8_t* value, int len);
};
extern ProcNoticeHooks gProcNoticeHooks;

// Queue "Info@Auto Load@Data Exist@<name>#" (or "Info@Auto Load@Start@<name>#<text>") and CR
// LF to every client in bitmap. 0.
int qlx_dec_autoload_exist_addqueue(uint32_t bitmap, const char* name);
int fxu_dec_autoload_exist_addqueue(uint32_t bitmap, const char* name);
int qlx_dec_autoload_start_addqueue(uint32_t bitmap, const char* name, const char* text);
int fxu_dec_autoload_start_addqueue(uint32_t bitmap, const char* name, const char* text);
// The no-data answer (forced send mode): switcher 1 or 2, effects-unit host 3 to 6. 0, or -1
// for another number.
int qlx_send_autoload_exist_force(int swr);
int fxu_send_autoload_exist_force(int host);

// Decoders (signatures of the switcher and effects-unit bridges). Auto load: 1, or -1 (no
// connection record; exist notices also while the panel link is down or its initial read is
// unfinished); other modes do nothing. The others act on WR_DATA only (0; other modes -1).
int qlx_dec_autoload_exist(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_autoload_start(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_autoload_exist(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_autoload_start(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_errorstatus(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_errorstatus(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int qlx_dec_fileprocessprogress(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_fileprocessprogress(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
int fxu_dec_selfdiagnosis(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag, int avail);
