#include "core/alloc.h"

#include <cstdlib>

int UsedMemPtr = 0;

void* GDL_Malloc(size_t size)
{
    UsedMemPtr++;
    return malloc(size);
}

void* GDL_Calloc(size_t count, size_t size)
{
    UsedMemPtr++;
    return calloc(count, size);
}

void* GDL_Realloc(void* block, size_t size)
{
    // A realloc of null takes a new block; resizing an existing one does not change the count.
    if (!block)
        UsedMemPtr++;
    return realloc(block, size);
}

void GDL_Free(void* block)
{
    if (block)
        UsedMemPtr--;
    free(block);
}
