// The setup menu table: one entry a set-up page of PageTable, its lock marks from the lock file.
#include "base/setupmenu.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/page.h"
#include "util/log.h"

SetupMenuEntry SetupMenu[SETUPMENU_MAX];
int SetupMenu_Max = 0;
SetupMenuGroup SetupMenuTbl[SETUPMENU_GROUPS];
int SetupLock_id = 0;
int SetupMenu_SideFlagsBtnID = 0, SetupMenu_MP2MainSubAssignID = 0, SetupMenu_MP2XptModuleID = 0,
    SetupMenu_ExtensionPanelID = 0, SetupMenu_SideFlagsID = 0, SetupMenu_ReEntryAssignID = 0,
    SetupMenu_FxuTypeSettingID = 0, SetupMenu_EditIFID = 0, SetupMenu_MonitorOutID = 0,
    SetupMenu_FxuGpiID = 0;

namespace {
// Ranges of the six groups.
const uint32_t kGroupFirst[SETUPMENU_GROUPS] = {0x73100001, 0x73200000, 0x73300000,
                                                0x73400000, 0x73500000, 0x73600000};
const uint32_t kGroupLast[SETUPMENU_GROUPS] = {0x731FFFFF, 0x732FFFFF, 0x733FFFFF,
                                               0x734FFFFF, 0x735FFFFF, 0x736FFFFF};

}  // namespace

const uint32_t SetupMenu_NeverLockable[] = {
    0x73110099, 0x73160000, 0x73160001, 0x73160005, 0x73160006, 0x73170001,              // System
    0x73210008, 0x73210011, 0x73210012, 0x73210024, 0x73220010,                          // Panel
    0x73310007, 0x73330008, 0x73360000, 0x73360004, 0x73370000, 0x73370006, 0x73370008,  // Switcher
    0x73430001, 0x73440007, 0x73440008, 0x73440009, 0x73440010, 0x73440011, 0x73440012,  // FXU
    0,
};

namespace {

// The position globals by SetupMenuPos, with their pages.
struct Position {
    uint32_t page;
    int* index;
    int entries;  // consecutive entries switched together
};
const Position kPositions[SETUP_POS_COUNT] = {
    {0x73220010, &SetupMenu_SideFlagsBtnID, 1},     {0x73210011, &SetupMenu_MP2MainSubAssignID, 1},
    {0x73210012, &SetupMenu_MP2XptModuleID, 1},     {0x73210024, &SetupMenu_ExtensionPanelID, 1},
    {0x73310007, &SetupMenu_SideFlagsID, 1},        {0x73330008, &SetupMenu_ReEntryAssignID, 1},
    {0x73370006, &SetupMenu_FxuTypeSettingID, 1},   {0x73370008, &SetupMenu_EditIFID, 1},
    {0x73430001, &SetupMenu_MonitorOutID, 1},       {0x73440007, &SetupMenu_FxuGpiID, 6},
};
// Whether the position's page has an entry: its index reads 0 both for entry 0 and for no
// entry, and an absent page must not switch entry 0.
bool g_present[SETUP_POS_COUNT];
int g_offer[SETUP_POS_COUNT];

bool lockable(uint32_t id)
{
    for (const uint32_t* n = SetupMenu_NeverLockable; *n; ++n)
        if (*n == id)
            return false;
    return true;
}

int groupOf(uint32_t id)
{
    for (int g = 0; g < SETUPMENU_GROUPS; ++g)
        if (id >= kGroupFirst[g] && id <= kGroupLast[g])
            return g;
    return -1;
}

const char* lastName(const PageRecord& r)
{
    const char* name = "";
    for (int i = 0; i < 8 && r.names[i]; ++i)
        name = r.names[i];
    return name;
}

void addEntry(const PageRecord& r)
{
    if (SetupMenu_Max >= SETUPMENU_MAX) {
        Log_Output(9, 16, "Buffer overflow for SetupMenu: %Xh", r.id);
        return;
    }
    SetupMenuEntry& e = SetupMenu[SetupMenu_Max];
    e.id = r.id & 0xFFFF00FFu;
    if (e.id & 0xFF)
        snprintf(e.number, sizeof e.number, "%04X.%X", e.id >> 16, e.id & 0xFF);
    else
        snprintf(e.number, sizeof e.number, "%04X", e.id >> 16);
    snprintf(e.name, sizeof e.name, "%s", lastName(r));
    e.locked = 0;
    e.lockable = lockable(e.id) ? 1 : 0;
    for (int p = 0; p < SETUP_POS_COUNT; ++p)
        if (kPositions[p].page == e.id && !g_present[p]) {
            *kPositions[p].index = SetupMenu_Max;
            g_present[p] = true;
        }
    const int g = groupOf(e.id);
    if (g >= 0)
        SetupMenuTbl[g].count += 1;
    ++SetupMenu_Max;
}

void applyLockFile()
{
    if (SetupLock_Read(&SetupLock) != 0) {
        memset(&SetupLock, 0, sizeof SetupLock);
        SetupLock.enabled = 1;
        return;
    }
    const int count = SetupLock_UsedCount(SetupLock);
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < SetupMenu_Max; ++k)
            if (SetupMenu[k].id == SetupLock.locked[i]) {
                SetupMenu[k].locked = 1;
                break;
            }
}
}  // namespace

int setupmenu_init()
{
    memset(SetupMenuTbl, 0, sizeof SetupMenuTbl);
    memset(SetupMenu, 0, sizeof SetupMenu);
    SetupMenu_Max = 0;
    SetupLock_id = 0;
    for (int p = 0; p < SETUP_POS_COUNT; ++p) {
        *kPositions[p].index = 0;
        g_present[p] = false;
        g_offer[p] = 0;
    }
    // The set-up rows in page order, a page's variants right after it: the page table lists
    // its page groups in registration order, and each group's entries must lie together.
    std::vector<const PageRecord*> rows;
    for (const PageRecord* r = PageTableRows; r->id != PAGE_END; ++r)
        if (r->id > 0x73100000u && r->id <= 0x736FFFFFu)
            rows.push_back(r);
    std::stable_sort(rows.begin(), rows.end(), [](const PageRecord* a, const PageRecord* b) {
        const uint32_t pa = a->id & 0xFFFF00FFu, pb = b->id & 0xFFFF00FFu;
        return pa != pb ? pa < pb : a->id < b->id;
    });
    for (const PageRecord* r : rows) {
        // Variant rows of one page give one entry.
        if ((r->id & 0xFFFF) > 0x99 && SetupMenu_Max > 0 &&
            SetupMenu[SetupMenu_Max - 1].id == (r->id & 0xFFFF00FFu))
            continue;
        addEntry(*r);
    }
    for (int g = 1; g < SETUPMENU_GROUPS; ++g)
        SetupMenuTbl[g].first = SetupMenuTbl[g - 1].first + SetupMenuTbl[g - 1].count;
    applyLockFile();
    return 0;
}

int SetupMenu_EntryOf(uint32_t page)
{
    const uint32_t id = page & 0xFFFF00FFu;
    for (int k = 0; k < SetupMenu_Max; ++k)
        if (SetupMenu[k].id == id)
            return k;
    return -1;
}

int IsSetupLock(uint32_t id)
{
    for (int k = 0; k < SetupMenu_Max; ++k) {
        if (SetupMenu[k].id != id)
            continue;
        if (SetupMenu[k].locked && SetupLock.enabled) {
            SetupLock_id = k;
            return 1;
        }
        return 0;
    }
    return 0;
}

int SetupMenu_SaveLock()
{
    int n = 0;
    for (int k = 0; k < SetupMenu_Max && n < SETUPLOCK_PAGES; ++k)
        if (SetupMenu[k].locked)
            SetupLock.locked[n++] = SetupMenu[k].id;
    SetupLock.count = n;
    return SetupLock_Write(SetupLock);
}

int SetupMenu_SetLockable(int pos, int on)
{
    if (pos < 0 || pos >= SETUP_POS_COUNT)
        return -1;
    g_offer[pos] = on ? 1 : 0;
    if (!g_present[pos])
        return 0;
    const int first = *kPositions[pos].index;
    for (int k = first; k < first + kPositions[pos].entries && k < SetupMenu_Max; ++k)
        SetupMenu[k].lockable = g_offer[pos];
    return 0;
}

int SetupMenu_GetLockable(int pos)
{
    if (pos < 0 || pos >= SETUP_POS_COUNT)
        return -1;
    return g_present[pos] ? SetupMenu[*kPositions[pos].index].lockable : g_offer[pos];
}
