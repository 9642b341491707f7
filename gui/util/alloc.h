#pragma once
// Counting allocator: every heap block of the program is taken and given back here, so that
// UsedMemPtr tells at exit whether anything was left behind.
#include <cstddef>

extern int UsedMemPtr;

void* GDL_Malloc(size_t size);
void* GDL_Calloc(size_t count, size_t size);
void* GDL_Realloc(void* block, size_t size);
void GDL_Free(void* block);
