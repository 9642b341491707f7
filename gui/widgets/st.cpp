// Status panes: building the set, subscriptions, tallies, ticks, touches, the effects-unit
// pane table chosen by the mode status, and the key-assign record.
#include "widgets/st.h"

#include <cstdlib>
#include <cstring>

#include "base/banks.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/tdl.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/pathlist.h"

StatusPane Status[ST_MAX + 1];
int32_t TrnModeStatus[2][3];
int StatusRefModule = -1;
const StatusDef* StatusNowTbl = nullptr;
char st_val_data_backup[16][6];
int bgc_red = 0, bgc_green = 0, bgc_blue = 0;
int gry_rat = 200;
int dbpost_x = 0, dbpost_y = 0;
int s_font = 0;
int GL_FillSourceAssignMode = 0;

namespace {

const char kModeStatus[] = "FXU@Status@3D Param@Mode Status@Reference";
const char kPgmConfig[] = "Engineering Setup@Switcher@Config@PGM Config@List";
const char* const (&me_data)[ME_BANKS] = MeBankWords;
const char* const pgm_data[4] = {"PGM1", "PGM2", "PGM3", "PGM4"};

StatusDrawerHooks g_hooks;

void resetKeyAssign()
{
    for (auto& e : st_val_data_backup)
        memcpy(e, "K1234", 6);
}

// Runs before main: the key-assign record starts filled, the set empty.
struct StatusInit {
    StatusInit()
    {
        resetKeyAssign();
        for (auto& p : Status)
            p.id = -1;
    }
} g_statusInit;

int count()
{
    int n = 0;
    while (n < ST_MAX && Status[n].id > 0)
        ++n;
    return n;
}

static_assert(ST_PATHS <= 64, "StatusPane::tallied holds one bit a slot");

// The slots whose path the live set sent "add" for (the slot that first names it), and the
// mode status: the removal sends exactly these, whatever the settings that chose them say by
// the time the set goes.
bool g_added[ST_MAX][ST_PATHS];
bool g_modeAdded = false;

// Calls fn(pane, slot) once a distinct path, at the slot that first names it, in pane and slot
// order.
template <class Fn>
void eachDistinctPath(Fn fn)
{
    PathList<ST_PATH_LIST> done;
    for (int i = 0, n = count(); i < n; ++i)
        for (int k = 0; k < ST_PATHS; ++k) {
            const char* p = Status[i].path[k];
            if (!p[0] || done.seen(p))
                continue;
            done.put(p);
            fn(i, k);
        }
}

}  // namespace

// Jumps are given for M/E-1 / Key1: a third digit of 5 or more names a page of the bank (the
// bank kept), a lower one a page of the key (bank and key kept).
uint32_t ST_JumpPage(uint32_t jump)
{
    if (!jump)
        return 0;
    if (((jump >> 20) & 0xF) >= 5)
        return (GL_NowPage & 0xFF000000u) | (jump & 0x00FFFFFFu);
    return (GL_NowPage & 0xFFF00000u) | (jump & 0x000FFFFFu);
}

namespace {

void fill(StatusPane& p, const StatusDef& d)
{
    p.id = d.id;
    p.x1 = d.x1, p.y1 = d.y1, p.x2 = d.x2, p.y2 = d.y2;
    p.draw = d.draw;
    for (int k = 0; k < ST_PATHS; ++k) {
        p.path[k][0] = 0;
        if (d.path[k])
            DecodeCommand(p.path[k], d.path[k], ST_TEXT_SIZE);
        p.hash[k] = p.path[k][0] ? Hash(p.path[k]) : -1;
        p.value[k][0] = 0;
    }
    p.dirty = 0;
    p.tallied = 0;
    p.jump = ST_JumpPage((uint32_t)d.jump);
    // With the switcher up, a pane that leads somewhere shows its remembered state at once.
    if (p.jump && GL_ProcStatus[1])
        p.dirty = 1;
}

bool keptRow(int id)
{
    if ((id == STID_MP2 || id == STID_MP2_READ) && !IsMP2Available())
        return false;
    if (id == STID_DUAL_LINK && isDualProc_DualLink_FXU())
        return false;
    if (id == STID_NOT_DUAL_LINK && !isDualProc_DualLink_FXU())
        return false;
    return true;
}

unsigned hexField(const char* s) { return s ? (unsigned)strtoul(s, nullptr, 16) : 0; }

int modeStatus(const char* value)
{
    char text[256];
    qlx_strncpy(text, value, sizeof text);
    char* f[3];
    if (SplitVars(text, f, 3) < 3)
        return -1;
    const int32_t mode = (int32_t)hexField(f[0]), group = (int32_t)hexField(f[1]);
    const int32_t third = (int32_t)hexField(f[2]);
    if (!mode || !group) {
        StatusRefModule = -1;
        return 0;
    }
    const int32_t oldMode = TrnModeStatus[0][0], oldGroup = TrnModeStatus[0][1];
    StatusRefModule = 0;
    TrnModeStatus[0][0] = mode, TrnModeStatus[0][1] = group, TrnModeStatus[0][2] = third;
    // Bits 7 and 5 mark modes whose pane tables do not depend on the higher mode bits.
    const bool sameLow = (mode & 0xF) == (oldMode & 0xF);
    const bool keep = group == oldGroup &&
                      (mode == oldMode || (sameLow && (mode & 0x80) && (oldMode & 0x80)) ||
                       (sameLow && (mode & 0x20) && (oldMode & 0x20)));
    if (!keep)
        status_get_currentInfo();
    return 0;
}

const StatusDef* fxuTable(int32_t m)
{
    const bool source = m & 0x02, target = !source && (m & 0x01);
    if (!source && !target)
        return nullptr;
    const bool b6 = m & 0x40, b4 = m & 0x10;
    bool local;
    if (b6 && !b4)
        local = true;
    else if (b6 && b4 && (m & 0x80))
        local = true;
    else if (b6 && b4 && (m & 0x20))
        local = false;
    else if (!b6 && b4)
        local = false;
    else
        return nullptr;
    if (source)
        return local ? g_hooks.fxu_localsrc : g_hooks.fxu_glbsrc;
    return local ? g_hooks.fxu_localtrgt : g_hooks.fxu_glbtrgt;
}

void tally(const char* path, const char* value, int hash)
{
    for (int i = 0, n = count(); i < n; ++i) {
        StatusPane& p = Status[i];
        for (int k = 0; k < ST_PATHS; ++k)
            if (p.hash[k] == hash && strcmp(p.path[k], path) == 0) {
                // The daemon sends values again (each answer to a read, a polled item): after
                // a slot's first tally, the pane is drawn again only when its text changed.
                char before[ST_TEXT_SIZE];
                memcpy(before, p.value[k], ST_TEXT_SIZE);
                qlx_strncpy(p.value[k], value, ST_TEXT_SIZE);
                const uint64_t bit = (uint64_t)1 << k;
                if (!(p.tallied & bit) || strcmp(before, p.value[k]) != 0)
                    p.dirty = 1;
                p.tallied |= bit;
            }
    }
}

void tick()
{
    for (int i = 0, n = count(); i < n; ++i) {
        StatusPane& p = Status[i];
        if (!p.dirty)
            continue;
        if (p.draw)
            p.draw(&p);
        TDL_UpdateRect(p.x1, p.y1, p.x2, p.y2);
        p.dirty = 0;
    }
}

// The clip-transition panes lead to the wipe, effects-unit wipe or clip page of the bank
// while a frame-memory pair plays the transition.
void clipTransitionTouch(const StatusPane& p)
{
    const PageId bank = GL_NowPage & 0xFF000000u;
    if (g_hooks.cliptrans_bkgd && p.draw == g_hooks.cliptrans_bkgd && p.value[9][0] == 'F') {
        if (p.value[4][0] == 't')
            GL_CreatePage = bank + 0x510000;
        else if (p.value[5][0] == 't')
            GL_CreatePage = bank + 0x610000;
    } else if (g_hooks.cliptrans_clip && p.draw == g_hooks.cliptrans_clip &&
               p.value[0][0] == 'F') {
        GL_CreatePage = bank + 0x760001;
    }
}

void touch(int x, int y)
{
    const int n = count();
    if (GL_CreatePage || !n)
        return;
    for (int i = 0; i < n; ++i) {
        const StatusPane& p = Status[i];
        if (!(p.x1 < x && x < p.x2 && p.y1 < y && y < p.y2))
            continue;
        if (p.jump >> 24) {
            // The key fill and source panes preselect the key signal select page's target.
            if ((p.jump & 0xF00F000Fu) == 0x10010003u) {
                if (i == 6)
                    GL_FillSourceAssignMode = 0;
                else if (i == 7)
                    GL_FillSourceAssignMode = 1;
            }
            GL_CreatePage = p.jump;
        } else if (!p.jump) {
            clipTransitionTouch(p);
        }
        return;
    }
}

}  // namespace

void cmd_add()
{
    if (Status[0].id == STID_FXU_MODE) {
        Net_SendCommandFormat("add %s", kModeStatus);
        g_modeAdded = true;
    }
    eachDistinctPath([](int i, int k) {
        const char* p = Status[i].path[k];
        // Resizer items exist only on the new frame-memory generation.
        if (strstr(p, "Resizer") && !SYS_FmemV6)
            return;
        if (Status[i].id == STID_MP2_READ) {
            Net_SendCommandFormat("read %s", p);
            return;
        }
        Net_SendCommandFormat("add %s", p);
        g_added[i][k] = true;
    });
}

void cmd_remove()
{
    if (g_modeAdded)
        Net_SendCommandFormat("remove %s", kModeStatus);
    g_modeAdded = false;
    for (int i = 0; i < ST_MAX; ++i)
        for (int k = 0; k < ST_PATHS; ++k)
            if (g_added[i][k]) {
                Net_SendCommandFormat("remove %s", Status[i].path[k]);
                g_added[i][k] = false;
            }
}

int ST_Create(void* definition, int)
{
    cmd_remove();
    for (auto& p : Status)
        p.id = -1;
    if (!definition) {
        memset(TrnModeStatus, 0, sizeof TrnModeStatus);
        return 1;
    }
    const StatusDef* rows = (const StatusDef*)definition;
    int kept = 0, read = 0;
    for (int r = 0; rows[r].id > 0; ++r) {
        if (read == ST_MAX) {
            Log_Output(9, 4, "Buffer overflow for ST Objects!!\n");
            break;
        }
        ++read;
        if (keptRow(rows[r].id))
            fill(Status[kept++], rows[r]);
    }
    cmd_add();
    return 0;
}

int ST_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        tick();
        break;
    case MSG_DOWN:
        touch((int)ax, (int)bx);
        break;
    case MSG_TALLY: {
        const char* path = (const char*)ax;
        const char* value = bx ? (const char*)bx : "";
        if (!path)
            break;
        if (strcmp(path, kModeStatus) == 0)
            return modeStatus(value);
        if (strcmp(path, kPgmConfig) == 0)
            st_drw_me_misc_key_assign_tally_set(value);
        tally(path, value, (int)cx);
        break;
    }
    default:
        break;
    }
    return 0;
}

int status_get_currentInfo()
{
    const int n = count();
    if (StatusRefModule != 0) {
        for (int i = 0; i < n; ++i)
            Status[i].dirty = 0;
        return 0;
    }
    // The FXU Status page (0x41000000) keeps its own two large panes: a late mode status must
    // not put the parameter pages' view table over them.
    if ((GL_NowPage >> 24) != 0x41 || GL_NowPage == 0x41410000u || GL_NowPage == 0x41000000u)
        return 0;
    const StatusDef* table = fxuTable(TrnModeStatus[0][0]);
    if (table) {
        StatusNowTbl = table;
        int32_t saved[3];
        memcpy(saved, TrnModeStatus[0], sizeof saved);
        ST_Create(nullptr, 0);
        ST_Create((void*)table, 0);
        memcpy(TrnModeStatus[0], saved, sizeof saved);
    }
    for (int i = 0, m = count(); i < m; ++i)
        Status[i].dirty = table ? 1 : 0;
    return 0;
}

int is_tally(const StatusPane* pane)
{
    if (!pane)
        return 0;
    for (int k = 0; k < ST_PATHS; ++k)
        if (pane->value[k][0])
            return 1;
    return 0;
}

int st_drw_me_misc_key_assign_tally_set(const char* value)
{
    int bank = 0;
    switch (GL_NowPage >> 24) {
    case 0x12: bank = 1; break;
    case 0x13: bank = 2; break;
    case 0x14: bank = 3; break;
    default: break;
    }
    char text[256];
    qlx_strncpy(text, value ? value : "", sizeof text);
    char* f[7];
    if (SplitVars(text, f, 7) != 6)
        return -1;
    if (!strstr(f[0], me_data[bank]))
        return 0;
    for (int out = 0; out < 4; ++out) {
        if (!strstr(f[0], pgm_data[out]))
            continue;
        st_key_assign_entry_set(st_val_data_backup[bank * 4 + out], f + 2);
        break;
    }
    return 0;
}

void st_key_assign_entry_set(char* e, char* const* keys)
{
    for (int j = 1; j <= 4; ++j) {
        if (strcmp(keys[j - 1], "Enable") == 0) {
            e[j] = (char)('0' + j);
            e[0] = 'K';
        } else {
            e[j] = ' ';
            if (e[1] == ' ' && e[2] == ' ' && e[3] == ' ' && e[4] == ' ')
                e[0] = ' ';
        }
    }
    e[5] = 0;
}

int GL_ST_area_update_draw(int row)
{
    const StatusSelCheck* rows = g_hooks.sel_check;
    if (!rows || row < 0)
        return 0;
    for (int r = 0; r < row; ++r)
        if (rows[r].id == -1)
            return 0;
    const StatusSelCheck& c = rows[row];
    if (c.id == -1)
        return 0;
    for (int i = 0, n = count(); i < n; ++i)
        if (Status[i].id == c.id && Status[i].draw == c.draw) {
            Status[i].dirty = 1;
            break;
        }
    return 0;
}

int ST_SetDrawerHooks(const StatusDrawerHooks* hooks)
{
    if (!hooks)
        return -1;
    auto take = [](auto& into, auto from) {
        if (from)
            into = from;
    };
    take(g_hooks.fxu_localsrc, hooks->fxu_localsrc);
    take(g_hooks.fxu_glbsrc, hooks->fxu_glbsrc);
    take(g_hooks.fxu_localtrgt, hooks->fxu_localtrgt);
    take(g_hooks.fxu_glbtrgt, hooks->fxu_glbtrgt);
    take(g_hooks.cliptrans_bkgd, hooks->cliptrans_bkgd);
    take(g_hooks.cliptrans_clip, hooks->cliptrans_clip);
    take(g_hooks.sel_check, hooks->sel_check);
    return 0;
}

const StatusDrawerHooks* ST_GetDrawerHooks() { return &g_hooks; }

void ST_ResetDrawerHooks() { g_hooks = StatusDrawerHooks{}; }

namespace {
// The copy stands in only for a pane of the same items: another bank's or key's pane shows its
// own values or nothing, never the last key's.
bool sameItems(const StatusPane& a, const StatusPane& b)
{
    for (int k = 0; k < ST_PATHS; ++k)
        if (strcmp(a.path[k], b.path[k]) != 0)
            return false;
    return true;
}
}  // namespace

static int g_memoryGeneration = 0;

void ST_ForgetRemembered() { ++g_memoryGeneration; }

StatusPane* st_remember(StatusPane* pane, StatusMemory* memory)
{
    if (!pane || !memory)
        return pane;
    if (memory->generation != g_memoryGeneration) {
        memory->init_flag = 0;
        memory->generation = g_memoryGeneration;
    }
    if (!is_tally(pane))
        return memory->init_flag && sameItems(memory->st_back, *pane) ? &memory->st_back : nullptr;
    memory->init_flag = 1;
    if (&memory->st_back != pane)
        memcpy(&memory->st_back, pane, sizeof *pane);
    return pane;
}

void ST_ResetState()
{
    for (auto& p : Status)
        p.id = -1;
    memset(g_added, 0, sizeof g_added);
    g_modeAdded = false;
    memset(TrnModeStatus, 0, sizeof TrnModeStatus);
    StatusRefModule = -1;
    StatusNowTbl = nullptr;
    resetKeyAssign();
    bgc_red = bgc_green = bgc_blue = 0;
    gry_rat = 200;
    dbpost_x = dbpost_y = 0;
    s_font = 0;
    GL_FillSourceAssignMode = 0;
}
