#pragma once
// Number settings of the key=value settings files (Tessind.ini, kw4.ini), shared by both
// programs. A value is taken only when it is a whole decimal number within the key's range;
// anything else leaves the key at its default and is reported in one line, on standard output
// at once and in the program's log once that is open (the files are read before it).
// Only the C runtime is used: the daemon links nothing else.
#include <cstddef>
#include <cstdint>

enum IniNumberCheck { INI_NUMBER_OK = 0, INI_NUMBER_NOT_A_NUMBER, INI_NUMBER_OUT_OF_RANGE };

// Reads value as leading blanks, an optional sign, at least one digit and nothing after but
// blanks. INI_NUMBER_OK with *out set when it lies within lo to hi; otherwise *out is untouched.
IniNumberCheck ini_number(const char* value, int32_t lo, int32_t hi, int32_t* out);

// Reads a number setting for key into *out: true when ini_number takes the value; false when
// it does not, with *out = def and the refusal line "<file>: <key> = [<value>] <why>; the
// default <def> is used." printed and kept (ini_refusal).
bool ini_number_setting(const char* file, const char* key, const char* value, int32_t lo,
                        int32_t hi, int32_t def, int32_t* out);

// A line whose key (klen characters) is known only once the blanks around it are dropped: the
// line is still ignored (a blank is part of the key), but said in one kept line. True when so.
bool ini_blank_key(const char* file, const char* key, size_t klen, const char* value,
                   const char* known);

// A refusal of another kind of value (an address, say): the line is printed and kept as the
// number settings' are.
void ini_refusal_add(const char* line);

// The refusals kept since the last ini_refusals_clear: their count and line i (null outside).
// At most INI_REFUSALS_KEPT are kept; the count goes on past that.
enum { INI_REFUSALS_KEPT = 64, INI_REFUSAL_SIZE = 320 };
int ini_refusal_count();
const char* ini_refusal(int i);
void ini_refusals_clear();
// Hands every kept refusal line to write (the program's log), then a line with the number of
// those not kept, if any, and clears the list.
void ini_refusals_flush(void (*write)(const char* line));
