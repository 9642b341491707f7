#include "util/alloc.h"

#include <cstdlib>

int UsedMemPtr = 0;
bool GDL_FailAllocations = false;

// A failed allocation takes no block, so it is not counted.
void* GDL_Malloc(size_t size)
{
    void* p = GDL_FailAllocations ? nullptr : malloc(size);
    if (p)
        UsedMemPtr++;
    return p;
}

void* GDL_Calloc(size_t count, size_t size)
{
    void* p = GDL_FailAllocations ? nullptr : calloc(count, size);
    if (p)
        UsedMemPtr++;
    return p;
}

void* GDL_Realloc(void* block, size_t size)
{
    // A realloc of null takes a new block; resizing an existing one does not change the count.
    void* p = GDL_FailAllocations ? nullptr : realloc(block, size);
    if (!block && p)
        UsedMemPtr++;
    return p;
}

void GDL_Free(void* block)
{
    if (block)
        UsedMemPtr--;
    free(block);
}
