#pragma once
// Numbers read from the paths and values of the operation set-up pages' tallies.

// The decimal number of the text from begin to end (end null: to the text's end): digits only,
// within [min, max]; else -1.
int OpSetup_Decimal(const char* begin, const char* end, int min, int max);
// The number of the path level that ends at `at` (the "@" of the item after it), 1 to max;
// -1 when that level is not such a number.
int OpSetup_NumberBefore(const char* path, const char* at, int max);
// A list line of the switcher's output and aux lists: a copy of the value split into its
// eight fields f[0] to f[7] (copy holds CMD_LINE_SIZE). The number of field 0, 1 to max; -1 for
// a line of other than eight fields or another number.
int OpSetup_ListLine(const char* value, char* copy, char** f, int max);
// A daemon tally handed to a page: copies of its path and value (each CMD_LINE_SIZE), since the
// LOCAL tallies a page sends while it works reuse the tally buffers. False for a missing text and
// for a LOCAL path (the page's own look, not the daemon's state).
bool OpSetup_TallyCopy(const void* path, const void* value, char* pathCopy, char* valueCopy);
