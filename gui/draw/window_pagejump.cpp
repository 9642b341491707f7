// The page-jump window (kind 1) and the page-get pad (kind 11): the typed page number, the
// 28 top-menu keys, Home, Shut down and Add Favorite, the gate of the hidden service pages,
// and the shutdown sequence.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "base/banks.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window_internal.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"

namespace {

#define PAD(dx, dy)                                                                             \
    {16, "0", 0, 17 + dx, 310 + dy, 0, 0, 0, 0, 0, 0},                                        \
        {17, "1", 0, 17 + dx, 251 + dy, 0, 0, 0, 0, 0, 0},                                    \
        {18, "2", 0, 71 + dx, 251 + dy, 0, 0, 0, 0, 0, 0},                                    \
        {19, "3", 0, 125 + dx, 251 + dy, 0, 0, 0, 0, 0, 0},                                   \
        {20, "4", 0, 17 + dx, 192 + dy, 0, 0, 0, 0, 0, 0},                                    \
        {21, "5", 0, 71 + dx, 192 + dy, 0, 0, 0, 0, 0, 0},                                    \
        {22, "6", 0, 125 + dx, 192 + dy, 0, 0, 0, 0, 0, 0},                                   \
        {23, "7", 0, 17 + dx, 133 + dy, 0, 0, 0, 0, 0, 0},                                    \
        {24, "8", 0, 71 + dx, 133 + dy, 0, 0, 0, 0, 0, 0},                                    \
        {25, "9", 0, 125 + dx, 133 + dy, 0, 0, 0, 0, 0, 0},                                   \
        {26, ".", 0, 71 + dx, 310 + dy, 0, 0, 0, 0, 0, 0},                                    \
        {32, "Enter", 1, 125 + dx, 310 + dy, 0, 0, 0, 0, 0, 0},                               \
        {48, "Trim", 0, 179 + dx, 251 + dy, 1, 0, 0, 0, 0, 0},                                \
        {64, "Clear", 0, 179 + dx, 192 + dy, 0, 0, 0, 0, 0, 0},                               \
        {80, "-", 0, 179 + dx, 133 + dy, 1, 0, 0, 0, 0, 0},                                   \
        {96, "TC", 0, 179 + dx, 74 + dy, 1, 0, 0, 0, 0, 0}

#define TM(r, c, caption, dis) \
    {0x100 + 16 * r + c, caption, 3, 17 + 54 * (c - 1), 17 + 59 * (r - 1), dis, 0, 0, 0, 0, 0}

WindowKey PageJumpWnd[] = {
    PAD(250, 61),
    {240, "Close", 2, 425, 10, 0, 0, 0, 0, 0, 0},
    {112, "Shut\ndown", 3, 267, 17, 0, 0, 0, 0, 0, 0},
    {128, "   Add\nFavorite", 3, 350, 17, 0, 0, 0, 0, 0, 0},
    TM(1, 1, "M/E\n  1", 0), TM(1, 2, "M/E\n  2", 0), TM(1, 3, "M/E\n  3", 0), TM(1, 4, "P/P", 0),
    TM(2, 1, "FRAME\n  MEM", 0), TM(2, 2, "COLOR\n BKGD", 0), TM(2, 3, "AUX", 0), TM(2, 4, "CCR", 0),
    TM(3, 1, "COPY\nSWAP", 0), TM(3, 2, "MISC", 0), TM(3, 3, "STATS", 0), TM(3, 4, "", 1),
    TM(4, 1, "FXU", 0), TM(4, 2, "GLB\nEFF", 0), TM(4, 3, "", 1), TM(4, 4, "", 1),
    TM(5, 1, "RTR", 0), TM(5, 2, "", 1), TM(5, 3, "DEV", 0), TM(5, 4, "MCRO", 0),
    TM(6, 1, "  KEY\nFRAME", 0), TM(6, 2, "EFF", 0), TM(6, 3, "SNAP\nSHOT", 0), TM(6, 4, "SHOT\n BOX", 0),
    TM(7, 1, "FILE", 0), TM(7, 2, " USER\nSETUP", 1), TM(7, 3, "  ENG\nSETUP", 0), TM(7, 4, "DIAG", 0),
    {-1, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

WindowKey PageGetWnd[] = {
    PAD(250, 61),
    {240, "Close", 2, 425, 10, 0, 0, 0, 0, 0, 0},
    {-1, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

// The top menus the keys select, row by row.
const char* const TopMenuNames[28] = {
    ME_BANK_NAMES,
    "Frame Memory", "Color Bkgd", "Aux/Mon", "CCR",
    "Copy/Swap", "Misc", "Status", "",
    "FXU", "Global Effect", "", "",
    "Router", "", "Device", "Macro",
    "Key Frame", "Effect", "Snapshot", "Shotbox",
    "File", "User Setup", "Engineering Setup", "Diag",
};

namespace {

int BkgdSelect = 0;

void drawField(unsigned colour)
{
    win_draw_field(W.winX + 267, W.winY + 135, W.winX + 286, W.winY + 151, 12, false, colour);
}

}  // namespace

int pagejump_refuse()
{
    drawField(0xFF0000);
    win_blank(InputNum);
    W.minus = 0;
    return -1;
}

namespace {

bool fieldIs(const char* text)
{
    char want[InputNum + 1];
    snprintf(want, sizeof want, "%*s", InputNum, text);
    return strcmp(W.input, want) == 0;
}

// Counts and refuses an entry of the list while the gate is shut; true when refused.
template <size_t N>
bool gateShut(const char* const (&guarded)[N])
{
    if (BkgdSelect == 2)
        return false;
    const char* t = win_trimmed(W.input);
    for (const char* g : guarded)
        if (strcmp(t, g) == 0) {
            ++BkgdSelect;
            return true;
        }
    return false;
}

// The gate of the hidden service pages: true when the entry is refused (and counted).
bool gateRefuses()
{
    static const char* const kGuarded[] = {"5827", "5829", "2953", "6319", "6319.1", "6319.2",
                                           "6319.3", "6319.4", "6319.9", "7046.36"};
    if (strcmp(win_trimmed(W.input), "5829.1") == 0) {
        ++BkgdSelect;
        return true;
    }
    return gateShut(kGuarded);
}

}  // namespace

bool pagejump_slot_gate_refuses()
{
    static const char* const kGuarded[] = {"5827", "5829", "2953", "7046.36"};
    return gateShut(kGuarded);
}

void pagejump_close()
{
    win_close_common();
    BkgdSelect = 0;
    if (WEnv().setPagebtn)
        WEnv().setPagebtn(0);
}

namespace {

int pagejump_quit(int k)
{
    // A forced close (another window, a pane, a new page) is never refused.
    if (!W.forced && !win_blank_field(InputNum)) {
        if (!win_page_syntax_ok(W.input))
            return pagejump_refuse();
        const int swr = WEnv().refSwrType ? WEnv().refSwrType() : 0;
        if (swr == 512 || swr == 1024) {
            if (fieldIs("2414") || fieldIs("2424") || fieldIs("2431"))
                return pagejump_refuse();
        } else if (fieldIs("2451")) {
            return pagejump_refuse();
        }
        if (!(WEnv().pnlMFFP && WEnv().pnlMFFP()) &&
            (fieldIs("7321.20") || fieldIs("7321.21") || fieldIs("7321.22") || fieldIs("7321.23")))
            return pagejump_refuse();
        if (gateRefuses())
            return pagejump_refuse();
        if (k == 0) {
            const uint32_t id = win_field_page_id(W.input);
            if (!(WEnv().pageExists && WEnv().pageExists(id))) {
                // The page lookup found no page: logged as a refused change of page is.
                Log_Output(5, 16, "Can't find ID: %Xh", id);
                return pagejump_refuse();
            }
            if (WEnv().createPage)
                WEnv().createPage(id);
        }
    }
    pagejump_close();
    const int r = k >> 4, c = k & 15;
    if (k > 16 && r >= 1 && r <= 7 && c >= 1 && c <= 4) {
        const char* name = TopMenuNames[(r - 1) * 4 + (c - 1)];
        char line[64];
        snprintf(line, sizeof line, "TopMenu#%s", name);
        if (WEnv().sendDummyTally)
            WEnv().sendDummyTally(line);
    } else if (k == 2) {
        if (WEnv().transferBusy && WEnv().transferBusy())
            CreateWindow(WIN_MBOX, "Shutdown", 1,
                         (MsgArg) "Operation in this button is inhibited\nduring file transfer.",
                         0, 0);
        else
            CreateWindow(WIN_MBOXYESNO, "Shutdown", 1,
                         (MsgArg) "Are you sure you want to shutdown\nthe menu?",
                         (MsgArg)&logoff_exec, 0);
    } else if (k == 3) {
        const uint32_t now = WEnv().nowPage ? WEnv().nowPage() : 0;
        if (WEnv().isUserPages && WEnv().isUserPages(now) == 1 && WEnv().addFavourite)
            WEnv().addFavourite();
    } else if (k == 4) {
        if (WEnv().sendDummyTally)
            WEnv().sendDummyTally("TopMenu#Top");
    }
    return 0;
}

}  // namespace

int pagejump_sel(WindowKey* key)
{
    const int id = key->id;
    if (id >= 16 && id <= 26) {
        win_shift_in(InputNum, key->caption[0]);
        drawField(0xFFFFFF);
    } else if (id == 64) {
        win_blank(InputNum);
        W.minus = 0;
        drawField(0xFFFFFF);
    } else if (id == 32) {
        W.quit(0);
    } else if (id == 112) {
        W.quit(2);
    } else if (id == 128) {
        W.quit(3);
    } else if (id == 240) {
        win_blank(InputNum);
        W.quit(1);
    } else if (id > 0x110) {
        W.quit(id & 0xFF);
    }
    return 0;
}

namespace {

// The favourites set-up page's pad: a page that may be a favourite, or ".nn" for menu macro nn,
// goes into the selected favourites button.
int page_get_quit(int k)
{
    uint32_t page = 0, macro = 0;
    if (k == 0 && !W.forced && !win_blank_field(InputNum)) {
        const uint32_t id = win_field_page_id(W.input);
        if (WEnv().pageExists && WEnv().pageExists(id) && WEnv().isUserPages &&
            WEnv().isUserPages(id) == 1)
            page = id;
        else if ((id >> 16) == 0 && (id & 0xFFFF) >= 1 && (id & 0xFFFF) <= 0x99)
            macro = id & 0xFFFF;
        else
            return pagejump_refuse();
    }
    pagejump_close();
    if (page && WEnv().putShortcutPage)
        WEnv().putShortcutPage(page);
    else if (macro && WEnv().putShortcutMacro)
        WEnv().putShortcutMacro(macro);
    return 0;
}

int page_get_sel(WindowKey* key)
{
    if (key->id == 112 || key->id == 128 || key->id > 0x110)
        return 0;
    return pagejump_sel(key);
}

}  // namespace

void pagejump_draw_pad()
{
    const int x = W.winX, y = W.winY;
    win_panel(x + 250, y, 247, 438, 9);
    TDL_LineHS(x + 260, y + 80, 228, 0x000000);
    TDL_LineHS(x + 260, y + 81, 228, 0x5A5F5F);
    TDL_SymbolS(x + 270, y + 100, W.caption, 8, 0xFFFFFF);
    drawField(0xFFFFFF);
    TDL_UpdateRect(x + 250, y, x + 506, y + 447);
}

int pagejump_open(int kind)
{
    W.winX = 185;
    W.winY = 90;
    win_blank(InputNum);
    W.minus = 0;
    W.timeCode = 0;
    if (kind == WIN_PAGEJUMP) {
        W.keys = PageJumpWnd;
        W.select = pagejump_sel;
        W.quit = pagejump_quit;
        TDL_PushScreen(105, 90, 590, 450);
        if (GL_TOP_MENU_EXP) {
            fav_open();
        } else {
            fav_normal_open();
            win_panel(W.winX - 65, W.winY, 312, 438, 9);
            // Home strip left of the top-menu keys.
            TDL_PutS(W.winX - 50, W.winY + 17, G_10K_key_off);
            if (G_10K_key_off)
                TDL_SymbolCS(W.winX - 50, W.winY + 17, W.winX - 50 + G_10K_key_off->w - 1,
                             W.winY + 17 + G_10K_key_off->h - 1, "Home", 3, 0xFFFFFF);
            TDL_PutS(W.winX - 50, W.winY + 76, G_10K_key_dis);
            TDL_UpdateRect(W.winX - 65, W.winY, W.winX + 247, W.winY + 438);
        }
    } else {
        W.keys = PageGetWnd;
        W.select = page_get_sel;
        W.quit = page_get_quit;
        TDL_PushScreen(185, 90, 510, 450);
    }
    pagejump_draw_pad();
    return 0;
}

int pagejump_down(int x, int y)
{
    if (GL_TOP_MENU_EXP)
        return fav_down(x, y);
    if (x >= 135 && x <= 187 && y >= 107 && y <= 159) {
        W.quit(4);
        return 1;
    }
    return -1;
}

int logoff_exec()
{
    const char* text = "The menu is going down for system halt\nnow...";
    CreateWindow(WIN_PROGBOX, "Shutdown", (MsgArg)text, 0, 0, 0);
    for (int i = 0; i < 100; ++i) {
        ProgBox_RedrawProgress(text, i);
        if (WEnv().delay)
            WEnv().delay(10);
    }
    struct stat st;
    if (stat(PanelPath("/var/log/.datadiskerror").c_str(), &st) != 0) {
        if (WEnv().clockStamp)
            WEnv().clockStamp();
        Log_Output(5, 18, "system(\"tirvask2 /mnt/data/logs\" called.");
        // The backup script by its board path: the runner searches no PATH.
        const int ret = qlx_system("/usr/local/bin/tirvask2 /mnt/data/logs");
        Log_Output(5, 18, "ret = %d", ret);
    }
    qlx_system("/usr/sbin/oxlune");
    return 0;
}
