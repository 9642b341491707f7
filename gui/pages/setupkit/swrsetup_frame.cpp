// The bottom tabs of the switcher, effects-unit, DCU and router/tally set-up groups, the empty
// button table, the indexed tally paths and the subscription record of their pages.
#include "pages/setupkit/swrsetup_frame.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "widgets/rows.h"

// ================================================================ frame

HFDef hf_engsetup_switcher[] = {
    HF_ROW(1, "Config", 0x73310000),
    HF_ROW(2, "Input", 0x73320000),
    HF_ROW(3, "Output", 0x73330000),
    HF_ROW(4, "Transition", 0x73340000),
    HF_ROW(5, "Key/Wipe/\nFM/CCR", 0x73350000),
    HF_ROW(6, "Link", 0x73360000),
    HF_ROW(7, "Device\nInterface", 0x73370000),
    HF_END,
};

// The second place stays empty.
HFDef hf_engsetup_fxu[] = {
    HF_ROW(1, "Input", 0x73410000),
    HF_ROW(3, "Output", 0x73430000),
    HF_ROW(4, "Device\nInterface", 0x73440000),
    HF_END,
};

HFDef hf_engsetup_dcu[] = {
    HF_ROW(1, "Input\nConfig", 0x73510000),
    HF_ROW(2, "GPI Input\nAssign", 0x73520000),
    HF_ROW(3, "Output\nConfig", 0x73530000),
    HF_ROW(4, "GPI Output\nAssign", 0x73540000),
    HF_ROW(5, "Serial Port\nAssign", 0x73550000),
    HF_END,
};

HFDef hf_engsetup_rttly[] = {
    HF_ROW(1, "Router", 0x73610000),
    HF_ROW(2, "Group\nTally", 0x73620000),
    HF_ROW(3, "Wiring", 0x73630000),
    HF_ROW(4, "Tally\nEnable", 0x73640000),
    HF_ROW(5, "Tally\nCopy", 0x73650000),
    HF_ROW(6, "Parallel\nTally", 0x73660000),
    HF_ROW(7, "Serial\nTally", 0x73670000),
    HF_END,
};

ButtonDef bt_non[] = {
    BT_END,
};

// ================================================================ tally paths

bool EngSetup_IndexedPath(const char* path, const char* prefix, int count, const char* leaf, int* index)
{
    // With count 8 and leaf "Name", what follows the prefix must read like "3@Name", which gives
    // index 2.
    const char* p = path && prefix ? tallyparse::after(path, prefix) : nullptr;
    if (!p || *p < '0' || *p > '9')
        return false;
    long n = 0;
    while (*p >= '0' && *p <= '9') {
        n = n * 10 + (*p++ - '0');
        // Checked at each digit, so a long run of digits is turned away before n can overflow.
        if (n > count)
            return false;
    }
    if (n < 1)
        return false;
    // Without a leaf the path must end right after the number.
    if (leaf ? (*p != '@' || strcmp(p + 1, leaf) != 0) : *p != 0)
        return false;
    // Written only on success; a rejected path leaves the caller's value alone.
    if (index)
        *index = (int)n - 1;
    return true;
}

// ================================================================ row blocks

void EngSetup_ClampBlock(int* sel, int* num, int max)
{
    // The size is settled first because the start depends on it: max 8, num 3 and sel 7 give sel
    // 5.
    if (*num > max)
        *num = max;
    if (*num < 1)
        *num = 1;
    if (*sel + *num > max)
        *sel = max - *num;
    // Comes last because the step above can go negative: max 0 forces num to 1 and sel to -1,
    // which ends as 0.
    if (*sel < 0)
        *sel = 0;
}

// ================================================================ subscriptions

int EngSetupSubs::add(const char* format, ...)
{
    char path[CMD_LINE_SIZE];
    va_list ap;
    va_start(ap, format);
    vsnprintf(path, sizeof path, format, ap);
    va_end(ap);
    // Keeps the formatted text, so that removeAll names exactly the path sent here. It is kept
    // whatever the send returns.
    paths.emplace_back(path);
    return Net_SendCommandFormat("add %s", path);
}

int EngSetupSubs::removeAll()
{
    // Last added, first removed. Clearing the list afterwards means a second call sends nothing.
    for (auto p = paths.rbegin(); p != paths.rend(); ++p)
        Net_SendCommandFormat("remove %s", p->c_str());
    paths.clear();
    return 0;
}
