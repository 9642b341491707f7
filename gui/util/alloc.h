#pragma once
// Counting allocator: every heap block of the program is taken and given back here, so that
// UsedMemPtr tells at exit whether anything was left behind.
#include <cstddef>

extern int UsedMemPtr;
// While set, every allocation here fails as the C library's does when memory runs out (tests:
// a checked build's allocator ends the program on an impossible size instead of failing it).
extern bool GDL_FailAllocations;

void* GDL_Malloc(size_t size);
void* GDL_Calloc(size_t count, size_t size);
void* GDL_Realloc(void* block, size_t size);
void GDL_Free(void* block);
