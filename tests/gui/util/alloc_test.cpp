/*
 * Checks that UsedMemPtr counts live blocks: it rises by one for each successful GDL_Malloc,
 * GDL_Calloc or first GDL_Realloc, and falls by one for each GDL_Free of a real block. Both tests
 * compare against a starting value, so blocks held elsewhere do not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "util/alloc.h"

TEST(Alloc, CountsBlocksTakenAndGivenBack)
{
    int start = UsedMemPtr;
    void* a = GDL_Malloc(10);
    void* b = GDL_Calloc(2, 8);
    void* c = GDL_Realloc(nullptr, 4);
    EXPECT_EQ(UsedMemPtr, start + 3);
    c = GDL_Realloc(c, 400);  // a resize is the same block
    EXPECT_EQ(UsedMemPtr, start + 3);
    GDL_Free(nullptr);
    EXPECT_EQ(UsedMemPtr, start + 3);
    GDL_Free(a);
    GDL_Free(b);
    GDL_Free(c);
    EXPECT_EQ(UsedMemPtr, start);
}

TEST(Alloc, FailedAllocationTakesNoBlock)
{
    int start = UsedMemPtr;
#ifndef __SANITIZE_ADDRESS__
    // The C library refuses sizes no machine has (the checked build's allocator aborts instead).
    EXPECT_EQ(GDL_Malloc(SIZE_MAX / 2), nullptr);
    // The product of count and size does not fit in size_t, so the request must be refused rather
    // than wrapped.
    EXPECT_EQ(GDL_Calloc(SIZE_MAX / 4, 8), nullptr);
    EXPECT_EQ(GDL_Realloc(nullptr, SIZE_MAX / 2), nullptr);
    EXPECT_EQ(UsedMemPtr, start);
#endif
    // Memory run out, in every build.
    void* kept = GDL_Malloc(16);
    ASSERT_NE(kept, nullptr);
    memset(kept, 0x5A, 16);
    GDL_FailAllocations = true;
    EXPECT_EQ(GDL_Malloc(10), nullptr);
    EXPECT_EQ(GDL_Calloc(2, 8), nullptr);
    EXPECT_EQ(GDL_Realloc(nullptr, 4), nullptr);
    EXPECT_EQ(GDL_Realloc(kept, 4000), nullptr);
    GDL_FailAllocations = false;
    // Only kept is counted; the four refused requests add nothing.
    EXPECT_EQ(UsedMemPtr, start + 1) << "a failed resize keeps the block it had";
    EXPECT_EQ(((unsigned char*)kept)[15], 0x5A);
    GDL_Free(kept);
    EXPECT_EQ(UsedMemPtr, start);
}
