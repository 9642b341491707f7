#pragma once
// The error and status report of the devices' status dumps: one plain text file listing, per
// device, its fan, power-supply, fuse, temperature and reference faults (and, in the status
// report, the items that are fine).
#include <cstdio>

// The report of the dumps of SWR1, SWR2, FXU1 to FXU4, my panel (panel number 1 to 4; any other
// number skips it), DCU1 and DCU2. A null path or a missing file is skipped. The report file is
// created fresh at the path as given (an existing file or link there is replaced, never written
// through). Return the number of error lines written, 0 when the report cannot be created.
int detect_error(int panel, const char* swr1, const char* swr2, const char* fxu1, const char* fxu2,
                 const char* fxu3, const char* fxu4, const char* pnl, const char* dcu1, const char* dcu2,
                 const char* report);
int detect_status(int panel, const char* swr1, const char* swr2, const char* fxu1, const char* fxu2,
                  const char* fxu3, const char* fxu4, const char* pnl, const char* dcu1, const char* dcu2,
                  const char* report);

// One device's dump (no: the device number written after its name) appended to the report;
// the number of error lines written.
int detect_swer_error(int no, FILE* in, FILE* out);
int detect_fxu_error(int no, FILE* in, FILE* out);
int detect_pnl_error(int no, FILE* in, FILE* out);
int detect_dcu_error(int no, FILE* in, FILE* out);
int detect_swer_status(int no, FILE* in, FILE* out);
int detect_fxu_status(int no, FILE* in, FILE* out);
int detect_pnl_status(int no, FILE* in, FILE* out);
int detect_dcu_status(int no, FILE* in, FILE* out);
