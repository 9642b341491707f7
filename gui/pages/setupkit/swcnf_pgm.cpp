// The PGM configuration copy the switcher set-up and the Key Assign pages share.
#include "pages/setupkit/swcnf_pgm.h"

#include <cstring>

#include "util/runner.h"

// 16 + 16 + 4 * 8 + 4 bytes, with no padding.
static_assert(sizeof(SwcnfPgmRecord) == 68, "PGM configuration record layout");

SwcnfPgmRecord SwcnfPgm[SWCNF_PGM_MAX];
int SwcnfPgmMax = 0;

int SwcnfPgm_SortKey(const char* name)
{
    if (!name)
        return -1;
    int base, at;
    if (strncmp(name, "P/P", 3) == 0 || strncmp(name, "DSK", 3) == 0)
        base = 0, at = 7;
    else if (strncmp(name, "M/E-1", 5) == 0)
        base = 10, at = 9;
    else if (strncmp(name, "M/E-2", 5) == 0)
        base = 20, at = 9;
    else if (strncmp(name, "M/E-3", 5) == 0)
        base = 30, at = 9;
    else
        return -1;
    // The length is tested before the digit is read. "M/E-2 PGM3" has its digit at index 9 and
    // gives 20 + 3 = 23; "P/P PGM2" has it at index 7 and gives 2.
    if ((int)strlen(name) <= at || name[at] < '1' || name[at] > '9')
        return -1;
    return base + (name[at] - '0');
}

void SwcnfPgm_Kill()
{
    for (SwcnfPgmRecord& r : SwcnfPgm) {
        memset(&r, 0, sizeof r);
        // Zero would not do as the free mark, since SwcnfPgm_SortKey gives -1 for "no key".
        r.key = -1;
    }
    SwcnfPgmMax = 0;
}

int SwcnfPgm_Store(const char* const* f, int* with)
{
    const int key = SwcnfPgm_SortKey(f[0]);
    if (key < 0)
        return -1;
    int i = 0;
    // Stops at the first key not below the new one: with 11 and 23 stored, key 12 lands in row 1
    // and 23 moves to row 2. An equal key is overwritten in place.
    while (i < SwcnfPgmMax && SwcnfPgm[i].key < key)
        ++i;
    if (i >= SwcnfPgmMax || SwcnfPgm[i].key != key) {
        // A new program: the copy holds 24 at most.
        if (SwcnfPgmMax >= SWCNF_PGM_MAX)
            return -1;
        memmove(&SwcnfPgm[i + 1], &SwcnfPgm[i], (size_t)(SwcnfPgmMax - i) * sizeof SwcnfPgm[0]);
        // with needs room for as many entries as the copy. Its entry i still holds the old value
        // afterwards, so the caller has to fill it.
        if (with)
            memmove(&with[i + 1], &with[i], (size_t)(SwcnfPgmMax - i) * sizeof with[0]);
        ++SwcnfPgmMax;
    }
    SwcnfPgmRecord& r = SwcnfPgm[i];
    qlx_strncpy(r.name, f[0], sizeof r.name);
    qlx_strncpy(r.background, f[1], sizeof r.background);
    for (int k = 0; k < 4; ++k)
        qlx_strncpy(r.keys[k], f[2 + k], sizeof r.keys[k]);
    r.key = key;
    return i;
}
