#pragma once
// The setup operation lock file (/mnt/data/.setuplock): the operator's lock code, whether the
// lock is on, and the set-up pages it holds. 796 bytes, little-endian integers:
//   bytes   0..19   code, NUL-terminated text
//   bytes  20..23   enabled, i32
//   bytes  24..27   count, i32 (pages in use below, at most SETUPLOCK_PAGES)
//   bytes  28..795  locked, SETUPLOCK_PAGES u32 page ids with bits 15 to 8 cleared
// The record in memory is decoded field by field, so its layout never depends on the host.
#include <cstddef>
#include <cstdint>

enum {
    SETUPLOCK_CODE_LEN = 20,
    SETUPLOCK_PAGES = 192,
    SETUPLOCK_FILE_SIZE = 796,
};

#define SETUPLOCK_FILE "/mnt/data/.setuplock"

struct SetupLockRecord {
    char code[SETUPLOCK_CODE_LEN];
    int32_t enabled;
    int32_t count;
    uint32_t locked[SETUPLOCK_PAGES];
};

// Writes the record's 796 bytes into out.
void SetupLock_Encode(const SetupLockRecord& record, uint8_t out[SETUPLOCK_FILE_SIZE]);
// Reads the record from 796 bytes; the code always comes back terminated.
void SetupLock_Decode(const uint8_t in[SETUPLOCK_FILE_SIZE], SetupLockRecord* record);

// Reads the board's lock file into record. 0 when the whole record was read; -1 when the file
// is missing or shorter than a record (record untouched).
int SetupLock_Read(SetupLockRecord* record);
// Writes the whole record to the board's lock file ("wb"). 0, or -1 when the file cannot be
// opened or written.
int SetupLock_Write(const SetupLockRecord& record);

// The ids in use: count limited to 0..SETUPLOCK_PAGES.
int SetupLock_UsedCount(const SetupLockRecord& record);
