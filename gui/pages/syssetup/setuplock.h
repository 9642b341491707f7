#pragma once
// The setup operation lock file: its byte encoding, beside the reader and writer declared in
// syssetup_hooks.h.
#include <cstddef>
#include <cstdint>

#include "pages/syssetup/syssetup_hooks.h"

// Writes the record's 796 bytes into out.
void SetupLock_Encode(const SetupLockRecord& record, uint8_t out[SETUPLOCK_FILE_SIZE]);
// Reads the record from 796 bytes; the code always comes back terminated, count held to 0..192.
void SetupLock_Decode(const uint8_t in[SETUPLOCK_FILE_SIZE], SetupLockRecord* record);
// Reads the record from the first n bytes of a file image (n may be below or above 796): the
// integers only where the image holds them whole, the rest 0; count held to the whole ids
// present. The code always comes back terminated.
void SetupLock_DecodeShort(const uint8_t* in, size_t n, SetupLockRecord* record);
