#pragma once
// The Common Area: one System V shared-memory segment shared with the file-access helper, and
// the System V semaphore that guards every write to it. Keys come from ftok() of the program's
// absolute path (1 the segment, 2 the semaphore); both are owner-only. The helper gets the
// segment id as its argument and finds everything else inside. Numbers in host byte order.
#include <cstddef>
#include <cstdint>

enum {
    COMMONAREA_SIZE = 17204,
    COMMONAREA_SRVADDR_SIZE = 512,
    COMMONAREA_CHANNEL_SIZE = 36,
    COMMONAREA_CONN_MAX = 4,
    COMMONAREA_CONN_SIZE = 140,
};

// Byte image of the area. The channel records belong to the helper link, the connection
// records to the system configuration; here they are bytes.
struct CommonArea_t {
    int32_t semid;        // 0
    int32_t shmid;        // 4
    int32_t size;         // 8: 17204
    int32_t flags;        // 12: the creation flags used
    int32_t addr;         // 16: 0 (the daemon's attach address is not shared)
    char srv_addr[COMMONAREA_SRVADDR_SIZE];  // 20
    uint8_t reserved1[1764];                 // 532
    uint8_t channel[4][COMMONAREA_CHANNEL_SIZE];  // 2296: notify, request, main, panel
    uint8_t reserved2[14196];                     // 2440
    int32_t conn_count;                           // 16636: 0 to 4
    uint8_t conn[COMMONAREA_CONN_MAX][COMMONAREA_CONN_SIZE];  // 16640
    uint8_t reserved3[4];                                     // 17200
};
static_assert(sizeof(CommonArea_t) == COMMONAREA_SIZE, "Common Area size");
static_assert(offsetof(CommonArea_t, srv_addr) == 20, "server address");
static_assert(offsetof(CommonArea_t, channel) == 2296, "channel records");
static_assert(offsetof(CommonArea_t, conn_count) == 16636, "connection count");
static_assert(offsetof(CommonArea_t, conn) == 16640, "connection records");

// What the daemon keeps of its Common Area beside the area itself.
struct CommonAreaSet_t {
    int32_t semid;   // -1 until created
    int32_t shmid;   // -1 until created
    int32_t size;
    int32_t flags;
    void* addr;      // attach address, null until attached
    char srv_addr[COMMONAREA_SRVADDR_SIZE];
};

extern CommonAreaSet_t gCommonAreaSet;
// The daemon's attachment of the area (null until sharemem_initialize).
extern CommonArea_t* CommonArea;

// The absolute path a key is made from: argv0 resolved (the running program when it cannot
// be). Empty when neither resolves.
int commonarea_key_path(const char* argv0, char* out, int size);
// Creates or opens the segment (key 1 of keypath), checks it is this user's and owner-only,
// attaches it; 0 or -1 (printed "Commo Area : errno == %d." and logged).
int sharemem_allocation(const char* keypath, CommonAreaSet_t* cs);
// Creates or opens the one-semaphore set (key 2 of keypath), owner-only, value 1; 0 or -1
// (printed "Common Area semid  : errno == %d." and logged).
int semaphore_initialize(const char* keypath, CommonAreaSet_t* cs);
// Under the semaphore: zeroes the area, writes ids, size, flags and the server address; sets
// CommonArea. 0 or -1.
int sharemem_initialize(CommonAreaSet_t* cs);
// The three above in order, with argv0 resolved to its absolute path and srv_addr stored; 0
// or -1 (logged).
int commonarea_create(const char* argv0, const char* srv_addr);
// Detaches the area; with remove set also removes segment and semaphore (tests; the daemon
// leaves both in the system).
void commonarea_release(int remove);

// Lower / raise the semaphore by one with undo on exit; the lock waits while another process
// holds it. 0, or -1 (logged) when the operation fails; an interrupted wait is repeated.
int semaphore_lock(int semid);
int semaphore_unlock(int semid);
// The semaphore id as the area's first word holds it (-1 without an area).
int commonarea_semid();
