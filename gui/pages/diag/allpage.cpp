// All-page display test: the walk and its status block.
#include "pages/diag/allpage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/boardfs.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "util/alloc.h"
#include "util/runner.h"
#include "util/syspath.h"
#include "widgets/ba.h"

const MemBtnRectRow MemBtnRect[5] = {
    {7, 700, 746, 31},   // RW
    {7, 751, 797, 31},   // FF
    {35, 649, 695, 59},  // SNAP
    {35, 700, 746, 59},  // STOP
    {35, 751, 797, 59},  // RUN
};

int GL_AllPageDisplayBtn = 0;
int GL_AllPageDisplayMsec = 30;
int GL_AllPageDisplayLoop = 1;
int GL_AllPageDisplaySelect = 15;
int ST_AllPageDisplayLoop = -1;
int ST_EndlessLoop = 0;
int ST_fxu_sel_info = 0;
const int ST_fxu_sel_tbl[4] = {1, 2, 4, 8};
int ST_ifd_used_memory = 0;

int allpagedisp_select(int x, int y)
{
    if (BA_IsDefaultButton())
        return 0;
    for (int i = 0; i < 5; ++i) {
        const MemBtnRectRow& r = MemBtnRect[i];
        if (x < r.x1 || x > r.x2 || y < r.y1 || y > r.y2)
            continue;
        const int bit = 1 << i;
        int& btn = GL_AllPageDisplayBtn;
        if (btn == ALLPAGE_STOP)
            btn = bit == ALLPAGE_STOP ? 0 : bit == ALLPAGE_RUN ? ALLPAGE_RUN : ALLPAGE_STOP | bit;
        else if (btn == ALLPAGE_RUN)
            btn = bit == ALLPAGE_STOP ? ALLPAGE_STOP : ALLPAGE_RUN | bit;
        else if (bit != ALLPAGE_SNAP)
            btn = ALLPAGE_STOP;
        return 0;
    }
    return 0;
}

namespace {
const char* const kModeName[4] = {"9444", "MP2", "3444", "MP2+3444"};

int s_index = 0;  // next page of the walk in the page table
int s_mode = 0;   // display mode it will be shown in
int s_savedPnl, s_savedSwr, s_savedFxu, s_savedFree;

bool selected(int mode) { return (GL_AllPageDisplaySelect >> mode) & 1; }

int selectedCount()
{
    int n = 0;
    for (int m = 0; m < 4; m++)
        n += selected(m);
    return n;
}

int lowestSelected()
{
    for (int m = 0; m < 4; m++)
        if (selected(m))
            return m;
    return 0;
}

// The selected mode before the given one, going round from mode 3.
int selectedBefore(int mode)
{
    for (int k = 1; k <= 4; k++) {
        int m = ((mode - k) % 4 + 4) % 4;
        if (selected(m))
            return m;
    }
    return mode;
}

void applyMode(int mode)
{
    SYS_RefFxuType = ST_fxu_sel_tbl[ST_fxu_sel_info & 3];
    SYS_RefPnlType = SYS_RefSwrType = mode < 2 ? 1 : 4;
    GL_MP_FREE_Mode = mode & 1;  // modes 1 and 3 show the second-program forms
}

void saveTypes()
{
    s_savedPnl = SYS_RefPnlType;
    s_savedSwr = SYS_RefSwrType;
    s_savedFxu = SYS_RefFxuType;
    s_savedFree = GL_MP_FREE_Mode;
}

void restoreTypes()
{
    SYS_RefPnlType = s_savedPnl;
    SYS_RefSwrType = s_savedSwr;
    SYS_RefFxuType = s_savedFxu;
    GL_MP_FREE_Mode = s_savedFree;
}

int tableIndexOf(PageId id)
{
    for (int i = 0; PageTableRows[i].id != PAGE_END; i++)
        if (PageTableRows[i].id == id)
            return i;
    return -1;
}

void snapshot()
{
    PageId id = PageTableRows[s_index].id;
    char log[64];
    snprintf(log, sizeof log, "/var/log2/%08x.log", id);
    qlx_system_and_redirect("/usr/bin/top -n1 -b", log);
}

std::string meminfoLine(const char* key)
{
    FILE* f = board_fopen_read(PanelPath("/proc/meminfo"));
    std::string found;
    if (f) {
        char line[256];
        while (fgets(line, sizeof line, f)) {
            if (strncmp(line, key, strlen(key)) == 0) {
                line[strcspn(line, "\r\n")] = '\0';
                found.assign(line, strnlen(line, 64));
                break;
            }
        }
        fclose(f);
    }
    if (found.empty())
        found = std::string(key) + " --- kB";
    return found;
}

// Font 3 is about 7 pixels a character; close enough to centre the short box labels.
int textWidth(const char* text) { return int(strlen(text)) * 7; }
}  // namespace

int ifd_memcnt_info(const char* value)
{
    ST_ifd_used_memory = value ? atoi(value) : 0;
    return 0;
}

int GL_AllPageSet()
{
    if (GL_ScreenSaver_Now || GetWindow() || Pane_GetActiveID())
        return 0;
    Net_SendCommand("put Option@Debug@Memory count#");

    int step = 0;  // -1 one step back, +1 one step forward (only while stopped)
    if (GL_AllPageDisplayBtn & (ALLPAGE_RW | ALLPAGE_FF)) {
        if (GL_AllPageDisplayBtn & ALLPAGE_STOP) {
            step = (GL_AllPageDisplayBtn & ALLPAGE_RW) ? -1 : 1;
        } else {
            if ((GL_AllPageDisplayBtn & ALLPAGE_RW) && GL_AllPageDisplayMsec - 5 > 0)
                GL_AllPageDisplayMsec -= 5;
            if ((GL_AllPageDisplayBtn & ALLPAGE_FF) && GL_AllPageDisplayMsec + 5 < 999)
                GL_AllPageDisplayMsec += 5;
            GL_AllPageDisplayBtn &= ~(ALLPAGE_RW | ALLPAGE_FF);
        }
    } else if (GL_AllPageDisplayBtn & ALLPAGE_SNAP) {
        snapshot();
        GL_AllPageDisplayBtn &= ~ALLPAGE_SNAP;
    }

    if (s_index == 0 && ST_AllPageDisplayLoop < 0) {
        saveTypes();
        SYS_RefFxuType = ST_fxu_sel_tbl[ST_fxu_sel_info & 3];
        SYS_RefPnlType = SYS_RefSwrType = 1;
        ST_AllPageDisplayLoop = GL_AllPageDisplayLoop;
    }

    if (GL_AllPageDisplayBtn == 0) {
        restoreTypes();
        GL_CreatePage = ALLPAGE_PAGE;
        GL_AllPageDisplayMode = 0;
        ST_AllPageDisplayLoop = -1;
        s_index = 0;
        if (selected(0))
            s_mode = 0;
        AllPageSet_disp(s_mode);
        return 0;
    }

    bool stopped = GL_AllPageDisplayBtn & ALLPAGE_STOP;
    int interval = GL_AllPageDisplayMsec > 0 ? GL_AllPageDisplayMsec : 1;
    if (GL_MainCounter % interval != 0 && step == 0) {
        applyMode(selectedBefore(s_mode));
        // While stopped the operator may move by hand; the walk goes on from that page.
        if (stopped && (s_index == 0 || PageTableRows[s_index - 1].id != GL_NowPage)) {
            int i = tableIndexOf(GL_NowPage);
            if (i >= 0)
                s_index = i + 1;
        }
        AllPageSet_disp(s_mode);
        return 0;
    }

    if (step < 0) {
        if (selectedCount() == 1) {
            s_index -= 2;
            if (selected(0))
                s_mode = 0;
        } else {
            for (int k = 0; k < 2; k++) {
                do {
                    if (s_mode == 0) {
                        s_mode = 3;
                        s_index -= 1;
                    } else {
                        s_mode -= 1;
                    }
                } while (!selected(s_mode));
            }
        }
        if (s_index < 0)
            s_index = 0;
    }

    applyMode(s_mode);
    if (stopped && step == 0) {
        AllPageSet_disp(s_mode);
        return 0;
    }

    if (PageTableRows[s_index].id == PAGE_END) {
        s_index = 0;
        if (!ST_EndlessLoop) {
            ST_AllPageDisplayLoop -= 1;
            if (ST_AllPageDisplayLoop <= 0) {
                restoreTypes();
                GL_AllPageDisplayMode = 0;
                GL_CreatePage = ALLPAGE_PAGE;
                GL_AllPageDisplayBtn = 0;
                ST_AllPageDisplayLoop = -1;
            }
        }
        if (selected(0))
            s_mode = 0;
    } else {
        GL_CreatePage = PageTableRows[s_index].id;
        if (selectedCount() == 1) {
            s_index += 1;
        } else {
            int next = -1;
            for (int m = s_mode + 1; m < 4 && next < 0; m++)
                if (selected(m))
                    next = m;
            if (next >= 0) {
                s_mode = next;
            } else {
                s_index += 1;
                s_mode = lowestSelected();
            }
        }
    }
    GL_AllPageDisplayBtn &= ~(ALLPAGE_RW | ALLPAGE_FF);
    AllPageSet_disp(s_mode);
    return 0;
}

int AllPageSet_disp(int mode)
{
    if (!Screen)
        return 0;
    TDL_FillRectS(399, 6, 797, 65, 0x000000);

    char text[128];
    if (mode < 0 || mode > 3) {
        snprintf(text, sizeof text, "All Page Disp: id: %08x / Mode : --- ", GL_NowPage);
    } else {
        int shown = -1;
        for (int m = mode - 1; m >= 0 && shown < 0; m--)
            if (selected(m))
                shown = m;
        for (int m = 3; m >= mode && shown < 0; m--)
            if (selected(m))
                shown = m;
        snprintf(text, sizeof text, "All Page Disp: id: %08x / Mode : %s", GL_NowPage,
                 shown >= 0 ? kModeName[shown] : "---");
    }
    TDL_SymbolS(400, 8, text, 3, 0xFFFFFF);

    if (ST_EndlessLoop)
        snprintf(text, sizeof text, "Loop: Endless / MC: %05d : %05d ", ST_ifd_used_memory,
                 UsedMemPtr);
    else
        snprintf(text, sizeof text, "Loop: %03d/%03d / MC: %05d : %05d ", ST_AllPageDisplayLoop,
                 GL_AllPageDisplayLoop, ST_ifd_used_memory, UsedMemPtr);
    TDL_SymbolS(400, 20, text, 3, 0xFFFFFF);
    snprintf(text, sizeof text, "/ msec: %d ", GL_AllPageDisplayMsec);
    TDL_SymbolS(620, 20, text, 3, 0xFFFFFF);

    std::string total = meminfoLine("MemTotal:");
    std::string lines[2] = {meminfoLine("Active:"), meminfoLine("MemFree:")};
    TDL_SymbolS(400, 32, total.c_str(), 3, 0xFFFFFF);
    for (int i = 0; i < 2; i++) {
        // Right-aligned with the first line: pad the front to its length.
        std::string& s = lines[i];
        if (s.size() < total.size())
            s.insert(0, total.size() - s.size(), ' ');
        TDL_SymbolS(400, 44 + 12 * i, s.c_str(), 3, 0xFFFFFF);
    }

    static const char* const kLabel[5] = {"RW", "FF", "SNAP", "STOP", "RUN"};
    for (int i = 0; i < 5; i++) {
        const MemBtnRectRow& r = MemBtnRect[i];
        TDL_FillRectS(r.x1, r.y1, r.x2, r.y2, 0xB4B4B4);
        unsigned colour = 0x000000;
        if (i == 3 && (GL_AllPageDisplayBtn & ALLPAGE_STOP))
            colour = 0xFF0000;
        if (i == 4 && (GL_AllPageDisplayBtn & ALLPAGE_RUN))
            colour = 0x00DDD4;
        int x = (r.x1 + r.x2) / 2 - textWidth(kLabel[i]) / 2;
        TDL_SymbolS(x, r.y1 + 6, kLabel[i], 3, colour);
    }
    TDL_UpdateRect(399, 6, 797, 65);
    return 0;
}

void AllPage_GetPosition(int* index, int* mode)
{
    *index = s_index;
    *mode = s_mode;
}

void AllPage_Reset()
{
    GL_AllPageDisplayBtn = 0;
    GL_AllPageDisplayMsec = 30;
    GL_AllPageDisplayLoop = 1;
    GL_AllPageDisplaySelect = 15;
    ST_AllPageDisplayLoop = -1;
    ST_EndlessLoop = 0;
    ST_fxu_sel_info = 0;
    GL_AllPageDisplayMode = 0;
    s_index = 0;
    s_mode = 0;
}
