#pragma once
// What the Misc page areas (me_misc_*.cpp) share: small helpers and each area's reset.
#include <cstddef>

#include "base/cmdtext.h"
#include "util/runner.h"
#include "widgets/bt.h"

namespace {

inline void keep(char* out, size_t size, const char* text) { qlx_strncpy(out, text ? text : "", (unsigned)size); }

// 1 while the panel uses the bank of the page on screen only as the other program.
inline bool otherProgramOnly()
{
    const int s = MainSubAssign_StatusCheck();
    return isNowPageME(0) == 2 ? s == 0 : s == 1;
}

inline void disableAll(const int* ids, int n, int disable)
{
    for (int i = 0; i < n; ++i)
        BT_SetDisable(ids[i], disable);
}

inline void decode(char* out, size_t size, const char* path) { DecodeCommand(out, path, (int)size); }

}  // namespace

// The Transition area's reads of the six next transition types below prefix, and the type
// (0 to 5, -1 none) a "Transition Type" path names; the Clip Transition page uses them too.
void sendNextTransitionReads(const char* prefix);
int typeOfPath(const char* path);

// Each area's state back to its start values (MeMisc_ResetState).
void MeMiscTrans_Reset();
void MeMiscClipTrans_Reset();
void MeMiscSnapshot_Reset();
