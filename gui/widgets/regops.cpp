/*
 * Maps a register operation to its page word and matches button paths built from it.
 */
#include "widgets/regops.h"

#include <cstdio>

#include "widgets/pagekit.h"

const char* RegOp_Word(int op)
{
    static const char* const kWord[] = {"Attribute", "Lock", "Delete", "Rename", "Copy", "Move", "Swap"};
    // An op outside 0 to 6 yields an empty word.
    return op >= 0 && op <= REGOP_SWAP ? kWord[op] : "";
}

bool RegOp_IsButton(MsgArg ax, const char* local, int op, const char* button)
{
    char want[64];
    snprintf(want, sizeof want, "%s@%s@%s", local, RegOp_Word(op), button);
    return IsPath(ax, want);
}
