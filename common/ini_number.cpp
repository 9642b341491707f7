/*
 * Parses decimal settings values and keeps a bounded list of the lines that report refused ones.
 * ini_number only judges a value; ini_number_setting and ini_blank_key word the refusal and pass
 * it to ini_refusal_add, which prints and stores it until ini_refusals_flush hands the list on.
 * The list and its count are plain statics without a lock.
 */
#include "common/ini_number.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
char Refusals[INI_REFUSALS_KEPT][INI_REFUSAL_SIZE];
int RefusalCount = 0;

bool blank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

void ini_refusal_add(const char* line)
{
    printf("%s\n", line);
    if (RefusalCount < INI_REFUSALS_KEPT)
        snprintf(Refusals[RefusalCount], INI_REFUSAL_SIZE, "%s", line);
    // The count goes on past the array so that the flush can tell how many were dropped, and it
    // stops at INT_MAX instead of overflowing.
    if (RefusalCount < INT_MAX)
        ++RefusalCount;
}

IniNumberCheck ini_number(const char* value, int32_t lo, int32_t hi, int32_t* out)
{
    const char* p = value;
    while (blank(*p))
        ++p;
    // The digit test comes before strtoll, which would itself skip a newline or other white space;
    // "- 5" fails here because a blank follows the sign.
    const char* digits = p + (*p == '+' || *p == '-');
    if (*digits < '0' || *digits > '9')
        return INI_NUMBER_NOT_A_NUMBER;
    char* end = nullptr;
    errno = 0;
    const long long v = strtoll(p, &end, 10);
    const bool overflow = errno == ERANGE;
    while (blank(*end))
        ++end;
    // Comes before the range test, so digits with text after them are not a number whatever their
    // size. "0x10" stops at the x and is refused, while "010" is ten.
    if (*end)
        return INI_NUMBER_NOT_A_NUMBER;
    if (overflow || v < lo || v > hi)
        return INI_NUMBER_OUT_OF_RANGE;
    *out = (int32_t)v;
    return INI_NUMBER_OK;
}

bool ini_number_setting(const char* file, const char* key, const char* value, int32_t lo,
                        int32_t hi, int32_t def, int32_t* out)
{
    const IniNumberCheck r = ini_number(value, lo, hi, out);
    if (r == INI_NUMBER_OK)
        return true;
    *out = def;
    char why[64];
    if (r == INI_NUMBER_NOT_A_NUMBER)
        snprintf(why, sizeof why, "is not a number");
    else
        snprintf(why, sizeof why, "is outside %d to %d", (int)lo, (int)hi);
    char line[INI_REFUSAL_SIZE];
    snprintf(line, sizeof line, "%s: %s = [%s] %s; the default %d is used.", file, key, value,
             why, (int)def);
    ini_refusal_add(line);
    return false;
}

bool ini_blank_key(const char* file, const char* key, size_t klen, const char* value,
                   const char* known)
{
    size_t a = 0, b = klen;
    while (a < b && blank(key[a]))
        ++a;
    while (b > a && blank(key[b - 1]))
        --b;
    // For key " Port " with klen 6, a is 1 and b is 5, which matches a known "Port" of length 4. A
    // key with no blanks around it gives false. Lengths are compared because key need not end at
    // klen.
    if ((a == 0 && b == klen) || strlen(known) != b - a || strncmp(key + a, known, b - a) != 0)
        return false;
    char line[INI_REFUSAL_SIZE];
    snprintf(line, sizeof line,
             "%s: [%.*s] = [%s] is ignored: a blank around a key is part of its name, so the line "
             "sets nothing.",
             file, (int)klen, key, value);
    ini_refusal_add(line);
    return true;
}

int ini_refusal_count() { return RefusalCount; }

const char* ini_refusal(int i)
{
    // Both bounds are needed, as the count can exceed the lines stored. The pointer leads into the
    // static list, whose text is overwritten by refusals added after a clear.
    return i >= 0 && i < RefusalCount && i < INI_REFUSALS_KEPT ? Refusals[i] : nullptr;
}

void ini_refusals_clear() { RefusalCount = 0; }

void ini_refusals_flush(void (*write)(const char* line))
{
    for (int i = 0; i < RefusalCount && i < INI_REFUSALS_KEPT; ++i)
        write(Refusals[i]);
    // After 70 refusals, 64 lines are written and then one saying that 6 more are not listed.
    if (RefusalCount > INI_REFUSALS_KEPT) {
        char line[96];
        snprintf(line, sizeof line, "%d more refused settings values not listed.",
                 RefusalCount - INI_REFUSALS_KEPT);
        write(line);
    }
    ini_refusals_clear();
}
