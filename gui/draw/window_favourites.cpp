// The page-jump window's favourites mode: five user sets of 28 page shortcuts in place of the
// top-menu keys, a mode column to choose a set or an edit command (Set, ReName, Delete,
// COLOR), the colour palette for the slots and the user files that hold the sets.
#include <cstdio>
#include <cstring>

#include "common/boardfs.h"
#include "common/savefile.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window_internal.h"
#include "util/log.h"
#include "util/runner.h"
#include "util/syspath.h"

int GL_TOP_MENU_EXP = 0;

namespace {

uint8_t key_set_data[5 * TOPMENU_SET_SIZE];
int Shortcut_sel_mode = 0;            // 0 normal, 1 edit
int Shortcut_Select[2] = {0, 0};      // normal: 0 Top, 1 to 5 User n; edit: the command
int Shortcut_last_editmode = 1;       // the user set shown and edited
int Shortcut_last_button = 0;         // slot of the last ReName
int Shortcut_sel_color = 0;           // the palette shows
uint8_t user_button_color = 0xFF;     // button colour << 4 | character colour; 0xFF none
int DefaultPressed = 0;               // ticks left of the Default button's pressed look
bool PaletteDirty = false;            // a key redraw asked for the palette

enum { CMD_SET = 0, CMD_RENAME = 1, CMD_DELETE = 4, CMD_COLOR = 5 };

// Mode column buttons (screen rows; x 115 to 172).
const int kColumnY[7][2] = {{113, 156}, {168, 211}, {223, 266}, {278, 321},
                            {333, 376}, {388, 431}, {458, 501}};
const int kColumnX1 = 115, kColumnX2 = 172;
// Palette swatches (left and top inclusive, right and bottom exclusive).
const int kSwatchX[4] = {198, 256, 314, 372};
const int kButtonY[2] = {133, 191}, kCharY[2] = {281, 339};
const int kSwatchSize = 44;

bool isTopMenuKey(const WindowKey* k) { return k->id >= 0x111 && k->id <= 0x174; }
int slotIndex(const WindowKey* k) { return (((k->id >> 4) & 15) - 1) * 4 + ((k->id & 15) - 1); }

uint8_t* slotBytes(int set, int index)
{
    return key_set_data + (set - 1) * TOPMENU_SET_SIZE + index * TOPMENU_SLOT_SIZE;
}
uint32_t slotPage(int set, int index)
{
    const uint8_t* b = slotBytes(set, index);
    return (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24;
}
void setSlot(int set, int index, uint32_t page, int button, int character, const char* label)
{
    uint8_t* b = slotBytes(set, index);
    for (int i = 0; i < 4; ++i)
        b[i] = (uint8_t)(page >> (8 * i));
    b[4] = button >= 0 && button <= 7 ? (uint8_t)button : 0xFF;
    b[5] = character >= 0 && character <= 7 ? (uint8_t)character : 0xFF;
    memset(b + 6, 0, 18);
    qlx_strncpy((char*)b + 6, label ? label : "", 18);
}
void saveSet(int set) { top_menu_file_save(set, key_set_data + (set - 1) * TOPMENU_SET_SIZE); }

bool slotMode() { return Shortcut_sel_mode == 1 || Shortcut_Select[0] > 0; }

int buttonColourIndex() { return user_button_color >> 4; }
int charColourIndex() { return user_button_color & 15; }

void drawColumn()
{
    static const char* const kNormal[7] = {"Top", "User 1", "User 2", "User 3",
                                           "User 4", "User 5", "Edit"};
    static const char* const kEdit[7] = {"Set", "ReName", "", "", "Delete", "COLOR", "Exit"};
    const int x = W.winX, y = W.winY;
    TDL_FillRectS(x - 75, y + 3, x - 6, y + 22, 0x6E7E7B);
    if (Shortcut_sel_mode) {
        char title[16];
        snprintf(title, sizeof title, "User %d", Shortcut_last_editmode);
        TDL_SymbolS(x - 66, y + 6, title, 3, 0xFFFFFF);
    }
    for (int i = 0; i < 7; ++i) {
        const int y1 = kColumnY[i][0], y2 = kColumnY[i][1];
        const bool chosen = i < 6 && Shortcut_Select[Shortcut_sel_mode] == i;
        if (Shortcut_sel_mode && i == CMD_COLOR)
            win_flat_button(kColumnX1, y1, kColumnX2, y2, "COLOR", chosen,
                       win_palette_colour(buttonColourIndex(), 0x5E6D75),
                       win_palette_colour(charColourIndex(), 0xFFFFFF));
        else
            win_plain_button(kColumnX1, y1, kColumnX2, y2, (Shortcut_sel_mode ? kEdit : kNormal)[i],
                        chosen);
    }
    TDL_UpdateRect(x - 78, y, x - 3, y + 438);
}

void drawDefault()
{
    win_plain_button(331, 473, 389, 499, "Color\nDefault", DefaultPressed > 0);
    TDL_UpdateRect(331, 473, 389, 499);
}

// The palette over the left panel: button and character colours, the sample, Default.
void drawPalette()
{
    const int x = W.winX, y = W.winY;
    TDL_FillRectS(x + 3, y + 3, x + 244, y + 435, 0x6E7E7B);
    TDL_SymbolS(195, 112, "Button Color  Palette", 3, 0xFFFFFF);
    TDL_SymbolS(195, 260, "Character Color  Palette", 3, 0xFFFFFF);
    for (int n = 0; n < 8; ++n) {
        const unsigned c = win_palette_colour(n, 0xFFFFFF);
        win_swatch(kSwatchX[n % 4], kButtonY[n / 4], kSwatchSize, c);
        win_swatch(kSwatchX[n % 4], kCharY[n / 4], kSwatchSize, c);
    }
    win_groove(195, 245, 225);
    win_groove(195, 393, 225);
    TDL_PutS(x + 20, y + 350, G_10K_key_off);
    if (buttonColourIndex() <= 7)
        TDL_FillRectS(x + 23, y + 353, x + 65, y + 395, win_palette_colour(buttonColourIndex(), 0));
    if (G_10K_key_off)
        TDL_SymbolCS(x + 20, y + 350, x + 20 + G_10K_key_off->w - 1, y + 350 + G_10K_key_off->h - 1,
                     "COLOR", 3, win_palette_colour(charColourIndex(), 0xFFFFFF));
    drawDefault();
    TDL_UpdateRect(x, y, x + 247, y + 438);
}

// The left panel without its shadow, so that a hidden palette leaves nothing behind the keys.
void clearLeftPanel()
{
    TDL_FillRectS(W.winX, W.winY, W.winX + 247, W.winY + 438, 0x6E7E7B);
    win_bevel(W.winX, W.winY, 247, 438, false);
    TDL_UpdateRect(W.winX, W.winY, W.winX + 247, W.winY + 438);
}

void redrawAllKeys()
{
    for (WindowKey* k = W.keys; k->id > 0; ++k)
        k->redraw = 1;
}

void showPalette(bool on)
{
    const bool was = Shortcut_sel_color != 0;
    Shortcut_sel_color = on ? 1 : 0;
    if (was && !on)
        clearLeftPanel();
}

void columnTouch(int button)
{
    if (button == 6) {
        Shortcut_sel_mode = !Shortcut_sel_mode;
        if (Shortcut_sel_mode)
            Shortcut_Select[1] = CMD_SET;
        showPalette(false);
    } else {
        const bool again = Shortcut_sel_mode && button == CMD_COLOR && Shortcut_Select[1] == CMD_COLOR;
        Shortcut_Select[Shortcut_sel_mode] = button;
        if (!Shortcut_sel_mode && button > 0)
            Shortcut_last_editmode = button;
        showPalette(again);
    }
    drawColumn();
    redrawAllKeys();
}

int columnAt(int x, int y)
{
    if (x < kColumnX1 || x > kColumnX2)
        return -1;
    for (int i = 0; i < 7; ++i)
        if (y >= kColumnY[i][0] && y <= kColumnY[i][1])
            return i;
    return -1;
}

bool inside(int x, int y, int x1, int y1, int w, int h)
{
    return x >= x1 && x < x1 + w && y >= y1 && y < y1 + h;
}

WindowKey* keyAt(int x, int y, bool slotsToo)
{
    for (WindowKey* k = W.keys; k->id > 0; ++k) {
        if (k->disabled && !(slotsToo && isTopMenuKey(k)))
            continue;
        if (x >= W.winX + k->x1 && x <= W.winX + k->x2 && y >= W.winY + k->y1 &&
            y <= W.winY + k->y2)
            return k;
    }
    return nullptr;
}

void pressKey(WindowKey* k)
{
    k->timer = 150;
    k->redraw = 1;
    pagejump_sel(k);
}

// While the palette shows: the pad's keys, then the swatches and Default. A swatch only
// records its colour; it runs no key.
int paletteTouch(int x, int y)
{
    WindowKey* k = keyAt(x, y, false);
    if (k && !isTopMenuKey(k)) {
        pressKey(k);
        return 1;
    }
    for (int n = 0; n < 8; ++n) {
        const int sx = kSwatchX[n % 4];
        if (inside(x, y, sx, kButtonY[n / 4], kSwatchSize, kSwatchSize))
            user_button_color = (uint8_t)((user_button_color & 0x0F) | n << 4);
        else if (inside(x, y, sx, kCharY[n / 4], kSwatchSize, kSwatchSize))
            user_button_color = (uint8_t)((user_button_color & 0xF0) | n);
        else
            continue;
        PaletteDirty = true;
        drawColumn();
        return 1;
    }
    if (inside(x, y, 331, 473, 58, 26)) {
        user_button_color = 0xFF;
        DefaultPressed = 20;
        PaletteDirty = true;
        drawColumn();
        return 1;
    }
    return 0;
}

int SC_rename_set_exec(const char* text)
{
    const int set = Shortcut_last_editmode, index = Shortcut_last_button;
    uint8_t* b = slotBytes(set, index);
    char label[18];
    qlx_strncpy(label, text ? text : "", sizeof label);
    setSlot(set, index, slotPage(set, index), b[4], b[5], label);
    saveSet(set);
    CreateWindow(WIN_PAGEJUMP, "Page", 0, 0, 0, 0);
    return 0;
}

// Acts on the slot of the touched key in the chosen user set; -1 when the gate refuses.
int pagejump_user_quit(int index)
{
    if (pagejump_slot_gate_refuses())
        return pagejump_refuse();
    const int set = Shortcut_last_editmode;
    const uint32_t page = slotPage(set, index);
    if (!Shortcut_sel_mode) {
        pagejump_close();
        if (WEnv().pageExists && WEnv().pageExists(page) && WEnv().createPage)
            WEnv().createPage(page);
        return 0;
    }
    switch (Shortcut_Select[1]) {
    case CMD_SET: {
        const uint32_t now = WEnv().nowPage ? WEnv().nowPage() : 0;
        char label[18];
        if (now & 0xFF)
            snprintf(label, sizeof label, "%4X.%X", now >> 16, now & 0xFF);
        else
            snprintf(label, sizeof label, "%04X", now >> 16);
        setSlot(set, index, now, buttonColourIndex(), charColourIndex(), label);
        saveSet(set);
        break;
    }
    case CMD_RENAME: {
        Shortcut_last_button = index;
        char label[19];
        qlx_strncpy(label, (const char*)slotBytes(set, index) + 6, sizeof label);
        int (*done)(const char*) = SC_rename_set_exec;
        CreateWindow(WIN_KEYBOARD, "Name", (MsgArg)label, (MsgArg)done, 18, 0);
        break;
    }
    case CMD_DELETE:
        setSlot(set, index, 0, -1, -1, "");
        saveSet(set);
        break;
    case CMD_COLOR: {
        char label[18];
        qlx_strncpy(label, (const char*)slotBytes(set, index) + 6, sizeof label);
        setSlot(set, index, page, buttonColourIndex(), charColourIndex(), label);
        saveSet(set);
        break;
    }
    default: break;
    }
    return 0;
}

void slotTouch(WindowKey* k)
{
    const int index = slotIndex(k);
    const bool filled = slotPage(Shortcut_last_editmode, index) != 0;
    if (!Shortcut_sel_mode) {
        if (filled)
            pagejump_user_quit(index);
        return;
    }
    switch (Shortcut_Select[1]) {
    case CMD_SET:
        if (!filled)
            pagejump_user_quit(index);
        break;
    case CMD_RENAME:
    case CMD_DELETE:
    case CMD_COLOR:
        if (filled)
            pagejump_user_quit(index);
        break;
    default: break;  // the blank commands
    }
}

void drawSlotKey(WindowKey* k)
{
    const uint8_t* b = slotBytes(Shortcut_last_editmode, slotIndex(k));
    const bool filled = slotPage(Shortcut_last_editmode, slotIndex(k)) != 0;
    char label[19] = "", text[19] = "";
    if (filled) {
        qlx_strncpy(label, (const char*)b + 6, sizeof label);
        if (WEnv().convBarToRet)
            WEnv().convBarToRet(0, label, text);
        else
            qlx_strncpy(text, label, sizeof text);
    }
    SDL_Surface* img = !filled ? G_10K_key_dis : k->timer > 0 ? G_10K_key_on : G_10K_key_off;
    // An empty slot is only the blank key, whatever colours its record still holds.
    const int square = filled && b[4] <= 7 ? (int)win_palette_colour(b[4], 0) : -1;
    win_draw_key_look(k, img, text, 3, win_palette_colour(b[5], 0xFFFFFF), square);
}

}  // namespace

int top_menu_file_save(int n, const uint8_t* set)
{
    if (GL_IsRamDisk == 1 || n < 1 || n > 5)
        return -1;
    char path[64];
    snprintf(path, sizeof path, "/mnt/data/TopMenu/user_date%d.usa", n);
    // Whole or not at all: a full disk keeps the set saved before. The caller hears of no
    // failure; the log does.
    if (const int err = save_file_replace(PanelPath(path), set, TOPMENU_SET_SIZE))
        Log_Output(5, 18, "user_date%d.usa: not saved, errno [%d]; the old file is kept.", n, err);
    return 0;
}

int top_menu_file_load(int n, uint8_t* set)
{
    if (GL_IsRamDisk == 1 || n < 1 || n > 5)
        return -1;
    char path[64];
    snprintf(path, sizeof path, "/mnt/data/TopMenu/user_date%d.usa", n);
    // A plain file of the data disk only: never through a link, never waiting on a FIFO.
    FILE* f = board_fopen_read(PanelPath(path));
    if (!f)
        return 0;
    uint8_t buf[TOPMENU_SET_SIZE];
    const size_t got = fread(buf, 1, sizeof buf, f);
    fclose(f);
    // Only the whole records the file holds; a label without its end is cut, never overrun.
    for (size_t r = 0; r < got / TOPMENU_SLOT_SIZE; ++r) {
        memcpy(set + r * TOPMENU_SLOT_SIZE, buf + r * TOPMENU_SLOT_SIZE, TOPMENU_SLOT_SIZE);
        set[r * TOPMENU_SLOT_SIZE + TOPMENU_SLOT_SIZE - 1] = 0;
    }
    return 0;
}

uint8_t* TopMenu_UserSets() { return key_set_data; }

void TopMenu_ResetFavourites()
{
    memset(key_set_data, 0, sizeof key_set_data);
    Shortcut_sel_mode = 0;
    Shortcut_Select[0] = Shortcut_Select[1] = 0;
    Shortcut_last_editmode = 1;
    Shortcut_last_button = 0;
    user_button_color = 0xFF;
    fav_palette_off();
}

void fav_normal_open()
{
    Shortcut_sel_mode = 0;
    Shortcut_Select[0] = Shortcut_Select[1] = 0;
}

void fav_open()
{
    Shortcut_sel_mode = 0;
    for (int n = 1; n <= 5; ++n)
        top_menu_file_load(n, key_set_data + (n - 1) * TOPMENU_SET_SIZE);
    win_panel(W.winX - 78, W.winY, 75, 438, 9);
    win_panel(W.winX, W.winY, 247, 438, 9);
    drawColumn();
}

void fav_palette_off()
{
    Shortcut_sel_color = 0;
    DefaultPressed = 0;
    PaletteDirty = false;
}

int fav_down(int x, int y)
{
    const int button = columnAt(x, y);
    if (button >= 0) {
        columnTouch(button);
        return 0;  // never consumed by itself
    }
    if (Shortcut_sel_color)
        return paletteTouch(x, y);
    if (!slotMode())
        return -1;  // "Top": the keys as in the normal mode
    WindowKey* k = keyAt(x, y, true);
    if (!k)
        return 0;
    if (isTopMenuKey(k)) {
        k->timer = 150;
        k->redraw = 1;
        slotTouch(k);
    } else {
        pressKey(k);
    }
    return 1;
}

void fav_draw_key(WindowKey* k)
{
    if (isTopMenuKey(k) && Shortcut_sel_color) {
        PaletteDirty = true;  // the palette covers the top-menu keys: drawn once this tick
        return;
    }
    if (isTopMenuKey(k) && slotMode()) {
        drawSlotKey(k);
        return;
    }
    win_draw_key_text(k, 18);
}

void fav_tick()
{
    if (!GL_TOP_MENU_EXP)
        return;
    if (DefaultPressed > 0 && --DefaultPressed == 0 && Shortcut_sel_color)
        drawDefault();
    if (PaletteDirty && Shortcut_sel_color)
        drawPalette();
    PaletteDirty = false;
}
