// The window core: opening, the key images and their pressed look, routing of ticks, touches,
// tallies and keyboard keys, the deferred close and closing. The kinds' keys and results are
// in window_<kind>.cpp.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window_internal.h"
#include "util/log.h"
#include "util/runner.h"

WindowState W;

namespace {

WindowEnv g_env{};

SDL_Surface* keyImage(int type, int look)  // look: 0 off, 1 on, 2 disabled
{
    switch (type) {
    case 1: return look == 2 ? nullptr : look ? G_10K_enter_on : G_10K_enter_off;
    case 2: return look == 2 ? nullptr : look ? G_10K_close_on : G_10K_close_off;
    case 4: return look == 2 ? nullptr : look ? G_KYB_arrow_on : G_KYB_arrow_off;
    case 5: return look == 2 ? nullptr : look ? G_KYB_back_on : G_KYB_back_off;
    case 6: return look == 2 ? nullptr : look ? G_KYB_caps_on : G_KYB_caps_off;
    case 7: return look == 2 ? nullptr : look ? G_KYB_close_on : G_KYB_close_off;
    case 8: return look == 2 ? nullptr : look ? G_KYB_enter_on : G_KYB_enter_off;
    case 9: return look == 2 ? nullptr : look ? G_KYB_key_on : G_KYB_key_off;
    case 10: return look == 2 ? nullptr : look ? G_KYB_shift_on : G_KYB_shift_off;
    case 11: return look == 2 ? nullptr : look ? G_KYB_space_on : G_KYB_space_off;
    case 12: return look == 2 ? nullptr : look ? G_BOX_up_on : G_BOX_up_off;
    case 13: return look == 2 ? nullptr : look ? G_BOX_down_on : G_BOX_down_off;
    case 14: return look == 2 ? nullptr : look ? G_BOX_key_on : G_BOX_key_off;
    case 18: return look == 2 ? nullptr : look ? G_PD_p1o1 : G_PD_p0o0;
    default: break;
    }
    if (type >= 19 && type <= 20)
        return look == 2 ? nullptr : look ? G_PATHSEL_xpt_on[type - 19] : G_PATHSEL_xpt_off[type - 19];
    if (type >= 21 && type <= 26)
        return look == 2 ? nullptr : look ? G_PATHSEL_hue_on[type - 21] : G_PATHSEL_hue_off[type - 21];
    if (type >= 27 && type <= 31)
        return look == 2 ? nullptr
                         : look ? G_PATHSEL_curve_on[type - 27] : G_PATHSEL_curve_off[type - 27];
    return look == 2 ? G_10K_key_dis : look ? G_10K_key_on : G_10K_key_off;
}

// Size of the key's off image; any type without its own image counts as the plain key.
void keySize(int type, int* w, int* h)
{
    SDL_Surface* s = keyImage(type, 0);
    if (!s)
        s = G_10K_key_off;
    *w = s ? s->w : 52;
    *h = s ? s->h : 52;
}

// Routes a touch down to the first enabled key under it; 1 consumed.
int keyDown(int x, int y)
{
    for (WindowKey* k = W.keys; k && k->id > 0; ++k) {
        if (k->disabled)
            continue;
        if (x >= W.winX + k->x1 && x <= W.winX + k->x2 && y >= W.winY + k->y1 &&
            y <= W.winY + k->y2) {
            k->timer = 150;
            k->redraw = 1;
            if (W.select)
                W.select(k);
            return 1;
        }
    }
    if (color_select_button_check(x, y))
        return 1;
    // Beside the keys a pull-down or path selector closes without a result.
    if ((W.kind == WIN_SELECT || W.kind == WIN_KFSELECT) && W.quit) {
        W.quit(0);
        return 1;
    }
    return 0;
}

void tick()
{
    W.tickNow = WEnv().ticks ? WEnv().ticks() : SDL_GetTicks();
    if (W.tickNow < W.tickBefore)
        W.tickBefore = 0;
    const int elapsed = (int)(W.tickNow - W.tickBefore);
    const int kind = W.kind;
    for (WindowKey* k = W.keys; kind == W.kind && k && k->id > 0; ++k) {
        if (k->redraw) {
            win_draw_key(k);
            k->redraw = 0;
        }
        if (k->timer) {
            k->timer -= elapsed;
            if (k->timer <= 0) {
                k->timer = 0;
                k->redraw = 1;
                if (W.reserveQuit) {
                    WinQuitFunc q = W.reserveQuit;
                    W.reserveQuit = nullptr;
                    q(W.reserveQuitVar);
                    break;
                }
            }
        }
    }
    W.tickBefore = W.tickNow;
    if (W.kind == WIN_PAGEJUMP)
        fav_tick();
    knob_palette_tick();
}

}  // namespace

const WindowEnv& WEnv() { return g_env; }
void Window_SetEnv(const WindowEnv& env) { g_env = env; }

void win_log(const char* fmt, const char* text) { Log_Output(9, 18, fmt, text); }

// The three-line bevel of the pads' panels and flat buttons.
void win_bevel(int x, int y, int w, int h, bool sunken)
{
    const unsigned top[3] = {0xBEBEBE, 0xAFB4B4, 0x879696};
    const unsigned left[3] = {0xAFB4B4, 0x91A0A0, 0x828C8C};
    const unsigned dark[3] = {0x1E1E1E, 0x373C3C, 0x5A5F5F};
    for (int i = 0; i < 3; ++i) {
        TDL_LineHS(x + i, y + i, w + 1 - 2 * i, sunken ? dark[i] : top[i]);
        TDL_LineVS(x + i, y + 1 + i, h - 1 - 2 * i, sunken ? dark[i] : left[i]);
        TDL_LineHS(x + i, y + h - i, w + 1 - 2 * i, sunken ? top[i] : dark[i]);
        TDL_LineVS(x + w - i, y + 1 + i, h - 1 - 2 * i, sunken ? left[i] : dark[i]);
    }
}

// Raised panel of the pads: shadow, fill and a three-line bevel on each side.
void win_panel(int x, int y, int w, int h, int shadow)
{
    TDL_FillRectAS(x + shadow, y + shadow, x + w + shadow, y + h + shadow, 0, 140);
    TDL_FillRectS(x, y, x + w, y + h, 0x6E7E7B);
    win_bevel(x, y, w, h, false);
    TDL_UpdateRect(x, y, x + w + shadow, y + h + shadow);
}

void win_flat_button(int x1, int y1, int x2, int y2, const char* label, bool sunken, unsigned fill,
                     unsigned colour)
{
    TDL_FillRectS(x1, y1, x2, y2, fill);
    win_bevel(x1, y1, x2 - x1, y2 - y1, sunken);
    TDL_SymbolCS(x1, y1, x2, y2, label, 3, colour);
}

void win_plain_button(int x1, int y1, int x2, int y2, const char* label, bool pressed)
{
    win_flat_button(x1, y1, x2, y2, label, pressed, pressed ? 0xB4B4B4 : 0x6E7E7B,
                    pressed ? 0x000000 : 0xFFFFFF);
}

// A colour swatch: black corner diagonals, a raised outer and a sunken inner bevel, and the
// colour inside by 5 pixels.
void win_swatch(int x1, int y1, int size, unsigned colour)
{
    const int x2 = x1 + size - 1, y2 = y1 + size - 1;
    win_bevel(x1, y1, x2 - x1, y2 - y1, false);
    win_bevel(x1 + 3, y1 + 3, x2 - x1 - 6, y2 - y1 - 6, true);
    TDL_FillRectS(x1 + 5, y1 + 5, x2 - 5, y2 - 5, colour);
    for (int i = 0; i < 5; ++i) {
        TDL_LineHS(x1 + i, y1 + i, 1, 0x000000);
        TDL_LineHS(x2 - i, y1 + i, 1, 0x000000);
        TDL_LineHS(x1 + i, y2 - i, 1, 0x000000);
        TDL_LineHS(x2 - i, y2 - i, 1, 0x000000);
    }
}

void win_groove(int x, int y, int length)
{
    static const unsigned kLines[5] = {0xAFB4B4, 0x91A0A0, 0x828C8C, 0x91A0A0, 0xAFB4B4};
    for (int i = 0; i < 5; ++i)
        TDL_LineHS(x, y + i, length, kLines[i]);
}

void win_post(int type, MsgArg a, MsgArg b) { SendMessage(type, a, b, 0, 0); }

void win_draw_key(WindowKey* k)
{
    // The page-jump window in its favourites mode draws its keys itself.
    if (W.kind == WIN_PAGEJUMP && GL_TOP_MENU_EXP) {
        fav_draw_key(k);
        return;
    }
    win_draw_key_text(k, 16);
}

void win_draw_key_text(WindowKey* k, int maxChars)
{
    if (k->caption && strcmp(k->caption, "   Add\nFavorite") == 0)
        k->disabled = !(WEnv().favouriteFree && WEnv().favouriteFree() > 0);
    const bool on = k->timer > 0 || k->state;
    SDL_Surface* img = keyImage(k->type, k->disabled ? 2 : on ? 1 : 0);
    const int font = k->type == 18 ? 4 : k->type == 3 ? 3 : 7;
    char text[19] = "";
    if (k->caption)
        qlx_strncpy(text, k->caption, (unsigned)(maxChars < 18 ? maxChars : 18) + 1);
    if (W.kind == WIN_NUMINPUT && W.timeCode && strcmp(text, ".") == 0)
        strcpy(text, "00");
    unsigned colour = k->disabled ? 0x8C9696 : 0xFFFFFF;
    if (img == G_BOX_key_off || img == G_BOX_key_on || img == G_PD_p1o1)
        colour = 0x000000;
    if (strcmp(text, "Shut\ndown") == 0)
        colour = 0xE48B1B;
    win_draw_key_look(k, img, text, font, colour, -1);
}

void win_draw_key_look(WindowKey* k, SDL_Surface* img, const char* text, int font, unsigned colour,
                       int square)
{
    if (!img)
        return;
    const bool on = k->timer > 0 || k->state;
    const int x = W.winX + k->x1, y = W.winY + k->y1;
    TDL_PutS(x, y, img);
    if (square >= 0)
        TDL_FillRectS(x + 3, y + 3, x + 45, y + 45, (unsigned)square);
    const uint32_t size = TDL_GetSymbolSize(text, font);
    const int tw = (int)(size & 0xFFFF), th = (int)(size >> 16);
    const int d = on && !k->disabled ? 1 : 0;
    TDL_SymbolS(x + (img->w - tw) / 2 + d, y + (img->h - th) / 2 + 1 + d, text, font, colour);
    TDL_UpdateRect(x, y, x + img->w - 1, y + img->h - 1);
}

void win_draw_field(int fx, int fy, int tx, int ty, int pitch, bool hex, unsigned colour)
{
    SDL_Surface* img = hex ? G_16K_input : G_10K_input;
    TDL_PutS(fx, fy, img);
    if (W.minus)
        TDL_SymbolS(tx - 14, ty - 2, "-", 9, 0xFFFFFF);
    TDL_SymbolPS(tx, ty, pitch, W.input, 9, colour);
    if (img)
        TDL_UpdateRect(fx, fy, fx + img->w - 1, fy + img->h - 1);
    W.refused = colour == 0xFF0000;
}

void win_close_common()
{
    TDL_PopScreen();
    W.kind = 0;
    W.reserveQuit = nullptr;
    UnHackMessage(0);
}

void win_blank(int n)
{
    memset(W.input, ' ', n);
    W.input[n] = 0;
}

bool win_blank_field(int n)
{
    for (int i = 0; i < n && W.input[i]; ++i)
        if (W.input[i] != ' ')
            return false;
    return true;
}

void win_shift_in(int n, char c)
{
    memmove(W.input, W.input + 1, n - 1);
    W.input[n - 1] = c;
    W.input[n] = 0;
}

const char* win_trimmed(const char* field)
{
    while (*field == ' ' || *field == '0')
        ++field;
    return field;
}

bool win_page_syntax_ok(const char* f)
{
    const int n = (int)strlen(f);
    const char* dot = strchr(f, '.');
    const int p = dot ? (int)(dot - f) : n;
    bool digitBefore = false;
    for (int i = 0; i < p; ++i)
        if (f[i] >= '1' && f[i] <= '9')
            digitBefore = true;
    if (!dot)
        return digitBefore;
    if (!digitBefore || f[n - 1] == '.')
        return false;
    return !(dot[1] == '0' || dot[1] == '.');
}

// Both parts are read in 64 bits, so a long entry cannot wrap into a small page number.
uint32_t win_field_page_id(const char* field)
{
    const char* s = field;
    while (*s == ' ')
        ++s;
    unsigned long long before = 0, after = 0;
    const char* dot = strchr(s, '.');
    for (const char* c = s; *c && c != dot; ++c)
        if (*c != ' ')
            before = before * 16 + (unsigned)(*c >= 'A' ? (*c & 0xDF) - 'A' + 10 : *c - '0');
    if (dot)
        for (const char* c = dot + 1; *c && *c != '.'; ++c)
            after = after * 16 + (unsigned)(*c >= 'A' ? (*c & 0xDF) - 'A' + 10 : *c - '0');
    if (before > 0xFFFF || after > 0xFFFF)
        return 0;
    return (uint32_t)((before << 16) | after);
}

void win_prepare_keys(WindowKey* keys)
{
    for (WindowKey* k = keys; k && k->id > 0; ++k) {
        int w, h;
        keySize(k->type, &w, &h);
        k->x2 = k->x1 + w - 1;
        k->y2 = k->y1 + h - 1;
        k->state = (W.timeCode && k->caption && strcmp(k->caption, "TC") == 0) ? 1 : 0;
        if (k->type == 6)
            k->state = W.capsLock;
        k->timer = 0;
        k->redraw = 1;
    }
}

int CreateWindow(int kind, const char* caption, MsgArg a1, MsgArg a2, MsgArg a3, MsgArg a4)
{
    CloseWindow();
    HackMessage(0, MSG_TICK | MSG_DOWN | MSG_UP);
    W.reserveQuit = nullptr;
    win_palettes_off();
    if (kind < 1 || kind > 14) {
        Log_Output(9, 18, "Can't create window...");
        UnHackMessage(0);
        return -1;
    }
    qlx_strncpy(W.caption, caption ? caption : "", sizeof W.caption);
    W.refused = 0;
    W.progress = -1;
    W.kind = kind;  // set early: the kinds' drawers look at it
    int rc = 0;
    switch (kind) {
    case WIN_PAGEJUMP:
    case WIN_PAGEGET: rc = pagejump_open(kind); break;
    case WIN_KEYBOARD: rc = keyboard_open(a1, a2, a3, a4); break;
    case WIN_MBOX:
    case WIN_MBOXYESNO:
    case WIN_PROGBOX: rc = box_open(kind, a1, a2, a3, a4); break;
    case WIN_NUMINPUT:
    case WIN_NUMINPUT2:
    case WIN_HEXKEY:
    case WIN_PAGEINI:
    case WIN_BANKSELECT: rc = numpad_open(kind, a1, a2, a3, a4); break;
    case WIN_SELECT:
    case WIN_MULTISELECT:
    case WIN_KFSELECT: rc = list_open(kind, a1, a2, a3, a4); break;
    default: rc = -1; break;
    }
    if (rc < 0) {
        W.kind = 0;
        Log_Output(9, 18, "Can't create window...");
        UnHackMessage(0);
        return -1;
    }
    // Beside the numeric pads the knob column keeps its ticks (its values stay live).
    if (kind == 1 || kind == 2 || kind == 10 || kind == 12 || kind == 13 || kind == 14) {
        UnHackMessage(5);
        HackMessage(5, MSG_DOWN | MSG_UP);
    }
    // The pull-down and select builders have placed and lit their keys themselves.
    if (kind != WIN_SELECT && kind != WIN_MULTISELECT)
        win_prepare_keys(W.keys);
    if (kind == WIN_KFSELECT)
        pathsel_light((int)a4);
    W.kind = kind == WIN_NUMINPUT2 ? WIN_NUMINPUT : kind;
    W.tickBefore = WEnv().ticks ? WEnv().ticks() : SDL_GetTicks();
    return 0;
}

int CloseWindow()
{
    if (!W.kind || !W.quit)
        return -1;
    W.forced = 1;
    W.quit(1);
    W.forced = 0;
    // A handler that still refused would leave two windows on one saved screen.
    if (W.kind)
        win_close_common();
    return 0;
}

int GetWindow() { return W.kind; }

int ChangeWindow(const char* caption, const char* minText, const char* maxText, int mode,
                 const char* value)
{
    if (!W.kind)
        return -1;
    if (W.kind != WIN_NUMINPUT)
        return 0;
    qlx_strncpy(W.caption, caption ? caption : "", sizeof W.caption);
    W.minValue = minText ? atof(minText) : 0;
    W.maxValue = maxText ? atof(maxText) : 0;
    TDL_FillRectS(W.winX + 3, W.winY + 3, W.winX + 172, W.winY + 70, 0x6E7E7B);
    TDL_SymbolS(W.winX + 20, W.winY + 15, W.caption, 8, 0xFFFFFF);
    char range[80];
    snprintf(range, sizeof range, "%s ... %s", minText ? minText : "", maxText ? maxText : "");
    TDL_SymbolS(W.winX + 30, W.winY + 55, range, 4, 0xFFFFFF);
    TDL_UpdateRect(W.winX + 3, W.winY + 3, W.winX + 172, W.winY + 70);
    numpad_retarget(mode, value);
    return 0;
}

int WindowProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (!W.kind)
        return 0;
    switch (type) {
    case MSG_TICK: tick(); return 0;
    case MSG_DOWN:
        if (W.kind == WIN_PAGEJUMP) {
            const int r = pagejump_down((int)ax, (int)bx);
            if (r >= 0)
                return r;
        }
        return keyDown((int)ax, (int)bx);
    case MSG_TALLY: user_def_color_tally((const char*)ax, (const char*)bx); return 0;
    case MSG_KEY:
        if (W.kind == WIN_KEYBOARD)
            keyboard_key((int)ax);
        return 0;
    default: return 0;
    }
}

int ProgBox_GetProgress() { return W.kind == WIN_PROGBOX ? W.progress : -1; }

const char* Window_Input() { return W.input; }
const char* Window_Caption() { return W.caption; }
WindowKey* Window_Keys() { return W.keys; }
int Window_Origin(int* x, int* y)
{
    *x = W.winX;
    *y = W.winY;
    return W.kind;
}
int Window_Refused() { return W.refused; }
