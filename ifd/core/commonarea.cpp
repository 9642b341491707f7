#include "core/commonarea.h"

#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/log.h"
#include "core/util.h"

CommonAreaSet_t gCommonAreaSet = {-1, -1, 0, 0, nullptr, {0}};
CommonArea_t* CommonArea = nullptr;

namespace {
const int kAreaModule = 85;
// Owner-only: the area carries descriptors of the helper channels and the connection records.
const int kShmFlags = IPC_CREAT | 0600;
const int kSemFlags = IPC_CREAT | 0600;

union semun_t {
    int val;
    struct semid_ds* buf;
    unsigned short* array;
};

int semop_checked(int semid, int delta, const char* who)
{
    struct sembuf op;
    op.sem_num = 0;
    op.sem_op = (short)delta;
    op.sem_flg = SEM_UNDO;
    Log_Output(0, kAreaModule, "%s pid[%d], semid = %d.", who, (int)getpid(), semid);
    while (semop(semid, &op, 1) < 0) {
        if (errno == EINTR)
            continue;
        Log_Output(4, kAreaModule, "%s: semop failed, semid = %d, errno [%d].", who, semid, errno);
        return -1;
    }
    return 0;
}
}  // namespace

int commonarea_key_path(const char* argv0, char* out, int size)
{
    if (!out || size <= 0)
        return -1;
    out[0] = '\0';
    char buf[PATH_MAX];
    if (argv0 && strchr(argv0, '/')) {
        if (!realpath(argv0, buf))
            return -1;
        ifd_strncpy(out, buf, (size_t)size);
        return 0;
    }
    // Started through the search path: the running program itself.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return -1;
    buf[n] = '\0';
    ifd_strncpy(out, buf, (size_t)size);
    return 0;
}

int sharemem_allocation(const char* keypath, CommonAreaSet_t* cs)
{
    cs->size = COMMONAREA_SIZE;
    cs->flags = kShmFlags;
    key_t key = ftok(keypath, 1);
    int id = key == (key_t)-1 ? -1 : shmget(key, COMMONAREA_SIZE, kShmFlags);
    if (id < 0) {
        printf("Commo Area : errno == %d.\n", errno);
        Log_Output(4, kAreaModule, "sharemem_allocation: shmget failed, errno [%d].", errno);
        return -1;
    }
    // A segment that already existed under this key must be ours and private.
    struct shmid_ds ds;
    if (shmctl(id, IPC_STAT, &ds) < 0 || ds.shm_perm.uid != geteuid()) {
        Log_Output(4, kAreaModule, "sharemem_allocation: segment [%d] is not this user's.", id);
        return -1;
    }
    if (ds.shm_perm.mode & 077) {
        ds.shm_perm.mode = 0600;
        if (shmctl(id, IPC_SET, &ds) < 0) {
            Log_Output(4, kAreaModule, "sharemem_allocation: mode not set, errno [%d].", errno);
            return -1;
        }
    }
    void* addr = shmat(id, nullptr, 0);
    if (addr == (void*)-1) {
        printf("Commo Area : errno == %d.\n", errno);
        Log_Output(4, kAreaModule, "sharemem_allocation: shmat failed, errno [%d].", errno);
        return -1;
    }
    cs->shmid = id;
    cs->addr = addr;
    return 0;
}

int semaphore_initialize(const char* keypath, CommonAreaSet_t* cs)
{
    key_t key = ftok(keypath, 2);
    int id = key == (key_t)-1 ? -1 : semget(key, 1, kSemFlags);
    struct semid_ds ds;
    semun_t arg;
    arg.buf = &ds;
    if (id >= 0 && (semctl(id, 0, IPC_STAT, arg) < 0 || ds.sem_perm.uid != geteuid())) {
        Log_Output(4, kAreaModule, "semaphore_initialize: semaphore [%d] is not this user's.", id);
        return -1;
    }
    if (id >= 0 && (ds.sem_perm.mode & 077)) {
        ds.sem_perm.mode = 0600;
        if (semctl(id, 0, IPC_SET, arg) < 0)
            id = -1;
    }
    if (id >= 0) {
        arg.val = 1;
        if (semctl(id, 0, SETVAL, arg) < 0)
            id = -1;
    }
    if (id < 0) {
        printf("Common Area semid  : errno == %d.\n", errno);
        Log_Output(4, kAreaModule, "semaphore_initialize: failed, errno [%d].", errno);
        return -1;
    }
    cs->semid = id;
    return 0;
}

int sharemem_initialize(CommonAreaSet_t* cs)
{
    if (!cs->addr || cs->semid < 0)
        return -1;
    if (semaphore_lock(cs->semid) < 0)
        return -1;
    CommonArea = static_cast<CommonArea_t*>(cs->addr);
    memset(CommonArea, 0, sizeof *CommonArea);
    CommonArea->semid = cs->semid;
    CommonArea->shmid = cs->shmid;
    CommonArea->size = cs->size;
    CommonArea->flags = cs->flags;
    memcpy(CommonArea->srv_addr, cs->srv_addr, sizeof CommonArea->srv_addr);
    CommonArea->srv_addr[sizeof CommonArea->srv_addr - 1] = '\0';
    CommonArea->addr = 0;
    return semaphore_unlock(cs->semid);
}

int commonarea_create(const char* argv0, const char* srv_addr)
{
    char keypath[PATH_MAX];
    if (commonarea_key_path(argv0, keypath, sizeof keypath) < 0) {
        Log_Output(4, kAreaModule, "commonarea_create: no absolute path for [%s].",
                   argv0 ? argv0 : "");
        return -1;
    }
    memset(gCommonAreaSet.srv_addr, 0, sizeof gCommonAreaSet.srv_addr);
    ifd_strncpy(gCommonAreaSet.srv_addr, srv_addr ? srv_addr : "", sizeof gCommonAreaSet.srv_addr);
    if (sharemem_allocation(keypath, &gCommonAreaSet) < 0 ||
        semaphore_initialize(keypath, &gCommonAreaSet) < 0 ||
        sharemem_initialize(&gCommonAreaSet) < 0) {
        Log_Output(4, kAreaModule, "commonarea_create: no Common Area for [%s].", keypath);
        return -1;
    }
    return 0;
}

void commonarea_release(int remove)
{
    if (gCommonAreaSet.addr)
        shmdt(gCommonAreaSet.addr);
    if (remove) {
        if (gCommonAreaSet.shmid >= 0)
            shmctl(gCommonAreaSet.shmid, IPC_RMID, nullptr);
        if (gCommonAreaSet.semid >= 0)
            semctl(gCommonAreaSet.semid, 0, IPC_RMID);
    }
    gCommonAreaSet.addr = nullptr;
    gCommonAreaSet.shmid = -1;
    gCommonAreaSet.semid = -1;
    CommonArea = nullptr;
}

int semaphore_lock(int semid) { return semop_checked(semid, -1, "semaphore_lock"); }

int semaphore_unlock(int semid) { return semop_checked(semid, +1, "semaphore_unlock"); }

int commonarea_semid() { return CommonArea ? CommonArea->semid : -1; }
