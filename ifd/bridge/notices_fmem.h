#pragma once
// Frame-memory notices from the switchers: file-name answers, the internal clip table, external
// disk and DDR/VTR events and progress, auto extract, field inversion, still moves and ancillary
// playback. They keep no mirror item: a processor write becomes one text line for the clients
// that asked (status report types 15 and 16, or the frame-memory notice bitmaps of
// core/notices.h). Decoder signature of the switcher bridge; WR_DATA only, -1 otherwise, for a
// host that takes no prefix, an address outside the decoder's list or a notice cut short.
#include <cstdint>

int qlx_dec_fmemfilenamesense(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                              int avail);
int qlx_dec_fmem_internaltable(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                               int avail);
int qlx_dec_fmem_hddevent(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                          int avail);
int qlx_dec_fmem_hddprogress(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                             int avail);
int qlx_dec_fmem_autoextractprogress(int mode, uint8_t* base, long off, uint8_t* val,
                                     uint8_t* flag, int avail);
int qlx_dec_fmem_autoextractevent(int mode, uint8_t* base, long off, uint8_t* val,
                                  uint8_t* flag, int avail);
int qlx_dec_fmem_vtrevent(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                          int avail);
int qlx_dec_fmem_fieldinvert(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                             int avail);
int qlx_dec_fmemfoldermovestill(int mode, uint8_t* base, long off, uint8_t* val, uint8_t* flag,
                                int avail);
int qlx_dec_fmemancillaryplaybackenable(int mode, uint8_t* base, long off, uint8_t* val,
                                        uint8_t* flag, int avail);

// Percentage of a 16-bit progress value: v * 100 / 65535 rounded down, but at least 1 once the
// progress has started.
int fmem_progress_percent(unsigned v);
