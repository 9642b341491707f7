/*
 * Turns tally text into checked numbers and private copies. The functions that look for a number
 * inside a path or a list line leave the digit and range checks to OpSetup_Decimal, whose -1
 * stands for any refusal, so min has to be 0 or more.
 */
#include "pages/opsetup/opsetup_text.h"

#include <cctype>
#include <cstring>

#include "base/cmdtext.h"
#include "util/runner.h"

int OpSetup_Decimal(const char* begin, const char* end, int min, int max)
{
    if (!begin)
        return -1;
    if (!end)
        end = begin + strlen(begin);
    if (begin == end)
        return -1;
    long v = 0;
    for (const char* p = begin; p < end; ++p) {
        if (!isdigit((unsigned char)*p))
            return -1;
        v = v * 10 + (*p - '0');
        // Tested after each digit, so a long run of digits ends here before v can overflow.
        if (v > max)
            return -1;
    }
    return v < min ? -1 : (int)v;
}

int OpSetup_NumberBefore(const char* path, const char* at, int max)
{
    if (!path || !at)
        return -1;
    // In "A@12@Item" with `at` on the second "@", start stops on the 1 and the number is 12.
    const char* start = at;
    while (start > path && start[-1] != '@')
        --start;
    // The level must follow an "@": the first level is a root name, not a number.
    if (start == path)
        return -1;
    return OpSetup_Decimal(start, at, 1, max);
}

int OpSetup_ListLine(const char* value, char* copy, char** f, int max)
{
    qlx_strncpy(copy, value ? value : "", CMD_LINE_SIZE);
    // The ninth slot lets a line with too many fields be told from one with eight.
    char* parts[9];
    if (SplitVars(copy, parts, 9) != 8)
        return -1;
    for (int i = 0; i < 8; ++i)
        f[i] = parts[i];
    return OpSetup_Decimal(f[0], nullptr, 1, max);
}

bool OpSetup_TallyCopy(const void* path, const void* value, char* pathCopy, char* valueCopy)
{
    if (!path || !value || strstr((const char*)path, "LOCAL"))
        return false;
    qlx_strncpy(pathCopy, (const char*)path, CMD_LINE_SIZE);
    qlx_strncpy(valueCopy, (const char*)value, CMD_LINE_SIZE);
    return true;
}
