// The setup operation lock file: encoding and the file itself.
#include "base/setuplock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "common/boardfs.h"
#include "common/savefile.h"
#include "util/log.h"
#include "util/syspath.h"

SetupLockRecord SetupLock;

namespace {
enum { OFS_ENABLED = 20, OFS_COUNT = 24, OFS_LOCKED = 28 };

void putLE32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

uint32_t getLE32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The word at ofs when the image holds it whole, else 0.
uint32_t wordAt(const uint8_t* in, size_t n, size_t ofs) { return ofs + 4 <= n ? getLE32(in + ofs) : 0; }

struct FileCloser {
    void operator()(FILE* f) const { fclose(f); }
};
typedef std::unique_ptr<FILE, FileCloser> FilePtr;
}  // namespace

void SetupLock_Encode(const SetupLockRecord& record, uint8_t out[SETUPLOCK_FILE_SIZE])
{
    memcpy(out, record.code, SETUPLOCK_CODE_LEN);
    putLE32(out + OFS_ENABLED, uint32_t(record.enabled));
    putLE32(out + OFS_COUNT, uint32_t(record.count));
    for (int i = 0; i < SETUPLOCK_PAGES; i++)
        putLE32(out + OFS_LOCKED + 4 * i, record.locked[i]);
}

void SetupLock_Decode(const uint8_t in[SETUPLOCK_FILE_SIZE], SetupLockRecord* record)
{
    SetupLock_DecodeShort(in, SETUPLOCK_FILE_SIZE, record);
}

void SetupLock_DecodeShort(const uint8_t* in, size_t n, SetupLockRecord* record)
{
    if (n > SETUPLOCK_FILE_SIZE)
        n = SETUPLOCK_FILE_SIZE;
    memset(record, 0, sizeof *record);
    memcpy(record->code, in, n < size_t(SETUPLOCK_CODE_LEN) ? n : size_t(SETUPLOCK_CODE_LEN));
    record->code[SETUPLOCK_CODE_LEN - 1] = '\0';  // a damaged file must not leave it open
    record->enabled = int32_t(wordAt(in, n, OFS_ENABLED));
    record->count = int32_t(wordAt(in, n, OFS_COUNT));
    const int whole = n > OFS_LOCKED ? int((n - OFS_LOCKED) / 4) : 0;
    for (int i = 0; i < whole && i < SETUPLOCK_PAGES; i++)
        record->locked[i] = getLE32(in + OFS_LOCKED + 4 * i);
    // The ids the file did not hold are not there to be used.
    int count = SetupLock_UsedCount(*record);
    record->count = count < whole ? count : whole;
}

int SetupLock_Read(SetupLockRecord* record)
{
    // A plain file only, opened without following a link or waiting on a FIFO planted there.
    FilePtr f(board_fopen_read(PanelPath(SETUPLOCK_FILE)));
    if (!f) {
        if (errno != ENOENT)
            Log_Output(5, 16, ".setuplock: not read, errno [%d]; the locked defaults are used.", errno);
        return -1;
    }
    uint8_t buf[SETUPLOCK_FILE_SIZE];
    const size_t n = fread(buf, 1, sizeof buf, f.get());
    // A cut-off file would read as "lock off" (enabled 0): it counts as no file at all, so the
    // caller falls back to the locked defaults.
    if (n < sizeof buf)
        return -1;
    SetupLock_Decode(buf, record);
    return 0;
}

int SetupLock_Write(const SetupLockRecord& record)
{
    uint8_t buf[SETUPLOCK_FILE_SIZE];
    SetupLock_Encode(record, buf);
    // Whole or not at all: a failed save keeps the lock state saved before.
    if (const int err = save_file_replace(PanelPath(SETUPLOCK_FILE), buf, sizeof buf, SaveFile::kOwnerOnly)) {
        Log_Output(5, 16, ".setuplock: not saved, errno [%d]; the old file is kept.", err);
        return -1;
    }
    return 0;
}

int SetupLock_UsedCount(const SetupLockRecord& record)
{
    if (record.count < 0)
        return 0;
    return record.count > SETUPLOCK_PAGES ? SETUPLOCK_PAGES : record.count;
}
