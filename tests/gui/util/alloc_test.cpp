#include <gtest/gtest.h>

#include <cstdint>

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
    EXPECT_EQ(GDL_Malloc(SIZE_MAX / 2), nullptr);
    EXPECT_EQ(GDL_Calloc(SIZE_MAX / 4, 8), nullptr);
    EXPECT_EQ(GDL_Realloc(nullptr, SIZE_MAX / 2), nullptr);
    EXPECT_EQ(UsedMemPtr, start);
}
