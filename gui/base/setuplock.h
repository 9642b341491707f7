#pragma once
// The setup operation lock record, its file and its byte encoding.
#include <cstddef>
#include <cstdint>

// The setup operation lock file (/mnt/data/.setuplock): the operator's lock code, whether
// the lock is on, and the set-up pages it holds. 796 bytes, little-endian integers:
//   bytes   0..19   code, NUL-terminated text
//   bytes  20..23   enabled, i32
//   bytes  24..27   count, i32 (pages in use below, at most SETUPLOCK_PAGES)
//   bytes  28..795  locked, SETUPLOCK_PAGES u32 page ids with bits 15 to 8 cleared
// The set-up pages share this format, so the code is stored as the operator typed it (in the
// clear); the record in memory is decoded field by field and never depends on the host.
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

// The program's one lock record, read at start-up and written by the lock's savers.
extern SetupLockRecord SetupLock;

// Reads the board's lock file into record. A long file is read for its first 796 bytes only;
// count is held to 0..192. 0 when read; -1 when the file cannot be opened or holds fewer than
// 796 bytes (record untouched): a cut-off file is treated as a missing one.
int SetupLock_Read(SetupLockRecord* record);
// Writes the whole record to the board's lock file (mode 0600: it holds the code in the clear),
// replacing it whole or not at all. 0, or -1
// when it cannot be written (the old file left as it was).
int SetupLock_Write(const SetupLockRecord& record);
// The ids in use: count limited to 0..SETUPLOCK_PAGES.
int SetupLock_UsedCount(const SetupLockRecord& record);

// Writes the record's 796 bytes into out.
void SetupLock_Encode(const SetupLockRecord& record, uint8_t out[SETUPLOCK_FILE_SIZE]);
// Reads the record from 796 bytes; the code always comes back terminated, count held to 0..192.
void SetupLock_Decode(const uint8_t in[SETUPLOCK_FILE_SIZE], SetupLockRecord* record);
// Reads the record from the first n bytes of a file image (n may be below or above 796): the
// integers only where the image holds them whole, the rest 0; count held to the whole ids
// present. The code always comes back terminated.
void SetupLock_DecodeShort(const uint8_t* in, size_t n, SetupLockRecord* record);
