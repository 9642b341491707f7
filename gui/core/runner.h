#pragma once
// Running system tools: argument vectors, fork and exec, no shell; board paths mapped below
// PANEL_ROOT.
#include <cstdio>

int qlx_exec(const char* cmdline);
int qlx_system(const char* cmdline);
int qlx_system_and_redirect(const char* cmdline, const char* path);
FILE* qlx_popen(const char* cmdline, const char* mode);
int qlx_pclose(FILE* stream);
int open_max();

char* qlx_strncpy(char* dst, const char* src, unsigned size);
char* qlx_strncat(char* dst, const char* src, unsigned size);
