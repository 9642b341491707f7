// The Common Area as a real System V segment and semaphore: keyed from a file of the test's
// own root, removed again whatever the test's outcome.
#include "core/commonarea.h"

#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/shm.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/testroot.h"

namespace {

// Runs commonarea_create against real kernel objects and reads them back through the System V
// calls, so size, permissions, header words and semaphore value are compared with what the kernel
// holds. The fixture writes a key file into a temporary root, since ftok needs an existing file;
// project id 1 leads to the segment and 2 to the semaphore. Such objects outlive the process, so
// TearDown releases them while the root still exists.
class CommonAreaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.write("/bin/Tessind", "program");
        key_ = root_.at("/bin/Tessind");
    }
    void TearDown() override { commonarea_release(1); }
    TestRoot root_;
    std::string key_;
};

TEST_F(CommonAreaTest, StartUpImage)
{
    ASSERT_EQ(commonarea_create(key_.c_str(), "10.1.2.3"), 0);
    // Size 0 without IPC_CREAT makes this a pure lookup: it fails if no segment has this key,
    // instead of making one.
    int shmid = shmget(ftok(key_.c_str(), 1), 0, 0);
    ASSERT_GE(shmid, 0);
    EXPECT_EQ(shmid, gCommonAreaSet.shmid);
    struct shmid_ds ds;
    ASSERT_EQ(shmctl(shmid, IPC_STAT, &ds), 0);
    EXPECT_EQ(ds.shm_segsz, (size_t)COMMONAREA_SIZE);
    EXPECT_EQ(ds.shm_perm.mode & 0777, 0600u);

    // A second attachment sees what the daemon wrote.
    const uint8_t* b = static_cast<const uint8_t*>(shmat(shmid, nullptr, SHM_RDONLY));
    ASSERT_NE(b, (const uint8_t*)-1);
    int32_t w[5];
    memcpy(w, b, sizeof w);
    EXPECT_EQ(w[0], gCommonAreaSet.semid);
    EXPECT_EQ(w[1], shmid);
    EXPECT_EQ(w[2], 17204);
    EXPECT_EQ(w[3], IPC_CREAT | 0600);
    EXPECT_EQ(w[4], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(b + 20), "10.1.2.3");
    int nonzero = 0;
    // The address takes 8 characters from offset 20, so the scan starts at byte 28, its
    // terminator, and wants zeros up to the end of the segment.
    for (int i = 20 + 8; i < COMMONAREA_SIZE; ++i)
        nonzero += b[i] != 0;
    EXPECT_EQ(nonzero, 0);
    shmdt(b);

    int semid = semget(ftok(key_.c_str(), 2), 0, 0);
    EXPECT_EQ(semid, commonarea_semid());
    EXPECT_EQ(semctl(semid, 0, GETVAL), 1);
}

TEST_F(CommonAreaTest, LockCountsToOne)
{
    ASSERT_EQ(commonarea_create(key_.c_str(), "localhost"), 0);
    int semid = commonarea_semid();
    EXPECT_EQ(semaphore_lock(semid), 0);
    EXPECT_EQ(semctl(semid, 0, GETVAL), 0);
    EXPECT_EQ(semaphore_unlock(semid), 0);
    EXPECT_EQ(semctl(semid, 0, GETVAL), 1);
    EXPECT_EQ(semaphore_lock(-1), -1);  // checked, not assumed
    EXPECT_EQ(semaphore_unlock(-1), -1);
}

TEST_F(CommonAreaTest, OpenSegmentIsMadePrivateAgain)
{
    // Same key and size as the daemon's own segment but open to everyone, so creation meets an
    // existing segment and has to tighten its mode.
    int id = shmget(ftok(key_.c_str(), 1), COMMONAREA_SIZE, IPC_CREAT | 0666);
    ASSERT_GE(id, 0);
    gCommonAreaSet.shmid = id;  // removed by the fixture even if creation fails
    ASSERT_EQ(commonarea_create(key_.c_str(), "x"), 0);
    struct shmid_ds ds;
    ASSERT_EQ(shmctl(id, IPC_STAT, &ds), 0);
    EXPECT_EQ(ds.shm_perm.mode & 0777, 0600u);
}

TEST_F(CommonAreaTest, MissingKeyFileFails)
{
    EXPECT_EQ(commonarea_create(root_.at("/bin/none").c_str(), "x"), -1);
    EXPECT_EQ(CommonArea, nullptr);
}

}  // namespace
