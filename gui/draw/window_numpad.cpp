// The numeric pads: knob input (kinds 2 and 13), hexadecimal (10), initial page (12) and bank
// (14). Each keeps a right-aligned entry, refuses out-of-range values in red and hands the
// result to its callback or the knob column.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window_internal.h"

namespace {

#define KEY(id, cap, type, x, y, dis) {id, cap, type, x, y, dis, 0, 0, 0, 0, 0}
// The common layout of the decimal pads; an argument of 1 disables its key. The high four bits of
// an id choose the action in knobinput_sel, so digits and point (16 to 26) share 0x10.
#define TENKEY(dTrim, dDot, dEnter, dClear, dMinus, dTC)                                      \
    KEY(16, "0", 0, 17, 310, 0), KEY(17, "1", 0, 17, 251, 0), KEY(18, "2", 0, 71, 251, 0),    \
        KEY(19, "3", 0, 125, 251, 0), KEY(20, "4", 0, 17, 192, 0), KEY(21, "5", 0, 71, 192, 0), \
        KEY(22, "6", 0, 125, 192, 0), KEY(23, "7", 0, 17, 133, 0), KEY(24, "8", 0, 71, 133, 0), \
        KEY(25, "9", 0, 125, 133, 0), KEY(26, ".", 0, 71, 310, dDot),                          \
        KEY(32, "Enter", 1, 125, 310, dEnter), KEY(48, "Trim", 0, 179, 251, dTrim),            \
        KEY(64, "Clear", 0, 179, 192, dClear), KEY(80, "-", 0, 179, 133, dMinus),              \
        KEY(96, "TC", 0, 179, 74, dTC), KEY(240, "Close", 2, 175, 10, 0), KEY(-1, nullptr, 0, 0, 0, 0)

// The Trim flag in the two knob tables is only a start value: numpad_open writes it at each
// opening, and numpad_retarget when it changes tables.
WindowKey KnobInputWnd[] = {TENKEY(0, 0, 0, 0, 0, 1)};
WindowKey KnobInputWnd_TC[] = {TENKEY(0, 0, 0, 0, 0, 0)};
WindowKey PageIniWnd[] = {TENKEY(1, 0, 0, 0, 1, 1)};
// Only the digits and Close work here, since one digit already completes the choice.
WindowKey BankSelWnd[] = {TENKEY(1, 1, 1, 1, 1, 1)};

// The ids above 31 mean other things than in the decimal pads: 32 is "00", 48 Enter, 64 Trim and
// 80 Clear. This table therefore works only with hexkey_sel.
WindowKey HexKeyWnd[] = {
    KEY(16, "0", 0, 17, 430, 0), KEY(17, "1", 0, 17, 371, 0), KEY(18, "2", 0, 71, 371, 0),
    KEY(19, "3", 0, 125, 371, 0), KEY(20, "4", 0, 17, 312, 0), KEY(21, "5", 0, 71, 312, 0),
    KEY(22, "6", 0, 125, 312, 0), KEY(23, "7", 0, 17, 253, 0), KEY(24, "8", 0, 71, 253, 0),
    KEY(25, "9", 0, 125, 253, 0), KEY(26, "A", 0, 17, 194, 0), KEY(27, "B", 0, 71, 194, 0),
    KEY(28, "C", 0, 125, 194, 0), KEY(29, "D", 0, 17, 135, 0), KEY(30, "E", 0, 71, 135, 0),
    KEY(31, "F", 0, 125, 135, 0), KEY(32, "00", 0, 71, 430, 0), KEY(48, "Enter", 1, 125, 430, 0),
    KEY(64, "Trim", 0, 179, 371, 1), KEY(80, "Clear", 0, 179, 312, 0), KEY(96, "-", 0, 179, 253, 1),
    KEY(112, "TC", 0, 179, 135, 1), KEY(240, "Close", 2, 175, 10, 0), KEY(-1, nullptr, 0, 0, 0, 0),
};

constexpr int HexNum = 14;
int g_kind = 0;  // the kind as opened (13 stays 13 here)

// The length of the entry in W.input for the open kind. It depends on g_kind, which numpad_open
// sets before anything else.
int width() { return g_kind == WIN_HEXKEY ? HexNum : InputNum; }

void drawField(unsigned colour)
{
    const bool hex = g_kind == WIN_HEXKEY;
    win_draw_field(W.winX + 17, W.winY + 74, W.winX + 36, W.winY + 90, hex ? 13 : 12, hex, colour);
}

// Draws the entry in red before blanking it, so the refused value stays visible while the next
// digit starts a new entry. The -1 goes back through the quit handler to say that the pad stays
// open.
int refuse()
{
    drawField(0xFF0000);
    win_blank(width());
    W.minus = 0;
    return -1;
}

// Kept apart from deselectKnob because knobinput_quit has to send the value between the two.
void closePad()
{
    win_close_common();
    knob_palette_close();
}

void deselectKnob()
{
    if (WEnv().knobSetSelect)
        WEnv().knobSetSelect(0);
}

// The usual end of a pad: close, let go of the knob, and pass rc on as the handler's result.
int finish(int rc)
{
    closePad();
    deselectKnob();
    return rc;
}

// Timecode fields read HH:MM:SS:FF at 30 frames a second.
double tcFrames(const char* f)
{
    // Digits gather in the current group and a colon starts the next, up to four groups. Other
    // characters, such as the blanks in front, are skipped.
    int part[4] = {0, 0, 0, 0}, n = 0;
    for (const char* c = f; *c; ++c) {
        if (*c >= '0' && *c <= '9')
            part[n] = part[n] * 10 + (*c - '0');
        else if (*c == ':' && n < 3)
            ++n;
    }
    // Fewer groups typed: the last group is frames.
    int v[4] = {0, 0, 0, 0};
    // Moves the groups to the right end: "12:05" has n = 1, so 12 lands in seconds and 5 in
    // frames, which makes 12 * 30 + 5 = 365 frames.
    for (int i = 0; i <= n; ++i)
        v[3 - n + i] = part[i];
    return ((v[0] * 60.0 + v[1]) * 60.0 + v[2]) * 30.0 + v[3];
}

// The reverse of tcFrames for frame counts from zero up: 108365 gives "01:00:12:05", as an hour is
// 108000 frames. Hours start again at 00 after 99.
void frames2tc(long f, char* out, size_t size)
{
    snprintf(out, size, "%02ld:%02ld:%02ld:%02ld", f / 108000 % 100, f / 1800 % 60, f / 30 % 60,
             f % 30);
}

// Rebuilds the field from its digits instead of shifting it, because the colons must keep their
// places. "1:23" with '4' added becomes the digits 1234 and then "12:34" at the right edge.
void tcShiftIn(char c)
{
    // Digits move over the colon places 2, 5 and 8; a colon appears once a digit stands left.
    char digits[InputNum + 1];
    int n = 0;
    for (int i = 0; i < InputNum; ++i)
        if (W.input[i] >= '0' && W.input[i] <= '9')
            digits[n++] = W.input[i];
    // Eight digits fill the timecode; a further one is dropped and the entry stays.
    if (n < 8)
        digits[n++] = c;
    digits[n] = 0;
    win_blank(InputNum);
    int pos = InputNum - 1;
    // Writes from the right edge to the left and puts a colon in after each second digit, but only
    // when another digit follows.
    for (int i = n - 1, placed = 0; i >= 0; --i, ++placed) {
        if (placed && placed % 2 == 0 && pos >= 0)
            W.input[pos--] = ':';
        if (pos >= 0)
            W.input[pos--] = digits[i];
    }
}

// k is 0 for Enter, 1 for Close and 2 for Trim. A blank field closes without sending anything,
// whichever key was used.
int knobinput_quit(int k)
{
    if (win_blank_field(InputNum) || k == 1)
        return finish(0);
    // The limits are sorted here, so the caller may give them in either order.
    const double lo = W.minValue < W.maxValue ? W.minValue : W.maxValue;
    const double hi = W.minValue < W.maxValue ? W.maxValue : W.minValue;
    double v = W.timeCode ? tcFrames(W.input) : atof(W.input);
    typedef void (*NumCb)(double*);
    typedef void (*TextCb)(const char*);
    if (k == 0) {
        // The sign is kept in W.minus and applied before the range check: 12 with minus becomes
        // -12 and is refused when the lower limit is -10.
        if (W.minus)
            v = -v;
        if (v < lo || v > hi)
            return refuse();
        if (W.okFunc) {
            // returnTimeCode fixes the callback's signature: text for 1, a pointer to double
            // otherwise. A callback that does not match the mode given at opening would be called
            // with the wrong type. Both pointers lead to locals and end with the call.
            if (W.returnTimeCode == 1) {
                char tc[16];
                frames2tc((long)v, tc, sizeof tc);
                ((TextCb)W.okFunc)(tc);
            } else {
                ((NumCb)W.okFunc)(&v);
            }
            return finish(0);
        }
        // The value goes to the selected knob: the pad closes first, the knob is let go of
        // only once the value is on its way.
        closePad();
        if (WEnv().knobSendValue)
            WEnv().knobSendValue(v);
        deselectKnob();
        return 0;
    }
    // Trim.
    if (v > hi - lo)
        return refuse();
    if (W.minus)
        v = -v;
    if (!W.okFunc) {
        if (WEnv().knobSendTrim)
            WEnv().knobSendTrim(v);
        return 0;  // stays open for further trims
    }
    if (W.returnTimeCode == 1) {
        // A relative entry keeps its direction: "T-" steps back.
        char tc[16], t[18];
        // frames2tc gets the size alone, as a negative count would put signs into its groups. The
        // sign is written separately: -365 becomes "T-00:00:12:05".
        frames2tc((long)(v < 0 ? -v : v), tc, sizeof tc);
        snprintf(t, sizeof t, "T%s%s", v < 0 ? "-" : "", tc);
        ((TextCb)W.okFunc)(t);
    } else {
        ((NumCb)W.okFunc)(&v);
    }
    return finish(0);
}

int knobinput_sel(WindowKey* key)
{
    const int op = key->id & 0xF0;
    // The field opens with the knob's current value. The first key other than Enter or Trim clears
    // it, so typing replaces the value instead of adding digits to it.
    if (W.firstInput && op != 0x20 && op != 0x30) {
        win_blank(InputNum);
        W.firstInput = 0;
    }
    switch (op) {
    case 0x10:
        // In a timecode the point key stands for two zeros: '5' and then the point give "5:00".
        if (W.timeCode) {
            tcShiftIn(key->id == 26 ? '0' : key->caption[0]);
            if (key->id == 26)
                tcShiftIn('0');
        } else {
            win_shift_in(InputNum, key->caption[0]);
        }
        break;
    case 0x20: return W.quit(0);
    case 0x30: return W.quit(2);
    case 0x40: win_blank(InputNum); W.minus = 0; break;
    case 0x50: W.minus = !W.minus; break;
    case 0x60:
        // Switches how the entry is read, not returnTimeCode, so the callback still gets the form
        // its caller asked for. The entry is dropped because its digits would mean another value.
        W.timeCode = !W.timeCode;
        key->state = W.timeCode;
        key->timer = 0;
        win_blank(InputNum);
        W.minus = 0;
        // Key 26 enters a point in one reading and two zeros in the other, so it is drawn again.
        for (WindowKey* k = W.keys; k->id > 0; ++k)
            if (k->id == 26)
                k->redraw = 1;
        break;
    // The field is blanked first, so the quit handler has no entry to act on.
    case 0xF0: win_blank(InputNum); return W.quit(1);
    default: break;
    }
    drawField(0xFFFFFF);
    return 0;
}

int hexkey_quit(int k)
{
    if (k == 0 && !win_blank_field(HexNum)) {
        // Read in 64 bits: an entry past 32 bits is refused, never wrapped into range.
        long long v = strtoll(win_trimmed(W.input), nullptr, 16);
        // Leading zeros are already trimmed, so this counts significant digits: eight fill 32 bits
        // and a ninth is refused. Even a full field of 14 digits is 56 bits and fits the 64-bit
        // read above.
        if (strlen(win_trimmed(W.input)) > 8)
            return refuse();
        if (W.minus)
            v = -v;
        const long long a = (long long)W.minValue, b = (long long)W.maxValue;
        if (v < (a < b ? a : b) || v > (a < b ? b : a) || v > 0xFFFFFFFFLL)
            return refuse();
        // The callback takes an int, so an entry above 7FFFFFFF arrives as a negative number:
        // FFFFFFFF comes as -1.
        if (W.okFunc)
            ((void (*)(int))W.okFunc)((int)v);
    }
    return finish(0);
}

// Follows the numbering of HexKeyWnd, where 0x30 is Enter and 0x50 Clear. The "00" key shifts in
// two digits one after the other.
int hexkey_sel(WindowKey* key)
{
    switch (key->id & 0xF0) {
    case 0x10: win_shift_in(HexNum, key->caption[0]); break;
    case 0x20: win_shift_in(HexNum, '0'); win_shift_in(HexNum, '0'); break;
    case 0x30: return W.quit(0);
    case 0x50: win_blank(HexNum); W.minus = 0; break;
    case 0x60: W.minus = !W.minus; break;
    case 0xF0: win_blank(HexNum); return W.quit(1);
    default: break;
    }
    drawField(0xFFFFFF);
    return 0;
}

// Checks the entry before it looks at k, so a filled field can refuse other closes than Enter as
// well. A blank field or a forced close skips the checks, and nothing is sent.
int pageini_quit(int k)
{
    if (!win_blank_field(InputNum) && !W.forced) {
        static const char* const kNotInitial[] = {
            "5555", "7777", "2953", "9900", "5827", "9996", "9996.1", "9996.2", "9996.3",
            "9996.4", "9996.5", "5829", "9998", "9999", "6319", "6319.1", "6319.2", "6319.3",
            "6319.4", "6319.9", "7046.36", "7142.2", "9993", "9993.1", "7142.3", "7316"};
        if (!win_page_syntax_ok(W.input))
            return refuse();
        // Matches the whole trimmed text, so "7046.36" is refused here while "7046" goes on to the
        // next check.
        for (const char* n : kNotInitial)
            if (strcmp(win_trimmed(W.input), n) == 0)
                return refuse();
        if (k == 0) {
            const uint32_t id = win_field_page_id(W.input);
            // Without the pageExists hook no page can be confirmed, and each entry is refused.
            if (!(WEnv().pageExists && WEnv().pageExists(id)))
                return refuse();
            char line[96];
            // The id is written as eight hex digits, so "7321.20" ends the line as #73210020. The
            // tally line below carries the same id.
            snprintf(line, sizeof line, "put Info@Operation Setup Data@Initial Menu Set#%08x", id);
            if (WEnv().sendCommand)
                WEnv().sendCommand(line);
            snprintf(line, sizeof line,
                     "LOCAL@Engineering Setup@Panel@Maintenance@Initial_Menu_Set#%08x", id);
            if (WEnv().sendDummyTally)
                WEnv().sendDummyTally(line);
        }
    }
    // No knob or palette belongs to this kind, so it takes the common close and releases the page
    // button instead of calling finish.
    win_close_common();
    if (WEnv().setPagebtn)
        WEnv().setPagebtn(0);
    return 0;
}

int pageini_sel(WindowKey* key)
{
    if (key->id >= 16 && key->id <= 26)
        win_shift_in(InputNum, key->caption[0]);
    else if (key->id == 32)
        return W.quit(0);
    else if (key->id == 64)
        win_blank(InputNum);
    else if (key->id == 240) {
        win_blank(InputNum);
        return W.quit(1);
    }
    drawField(0xFFFFFF);
    return 0;
}

// The callback runs for k 0 only and gets the address of a local, which is gone after the call. It
// runs before the pad closes.
int banksel_quit(int k)
{
    int n = atoi(W.input);
    if (k == 0 && W.okFunc)
        ((void (*)(int*))W.okFunc)(&n);
    return finish(0);
}

int banksel_sel(WindowKey* key)
{
    if (key->id >= 16 && key->id <= 25) {
        // The first digit is the whole choice: it goes into the blank field and closes the pad at
        // once, without Enter.
        win_shift_in(InputNum, key->caption[0]);
        return W.quit(0);
    }
    if (key->id == 240) {
        win_blank(InputNum);
        return W.quit(1);
    }
    return 0;
}

void drawRange(const char* text)
{
    TDL_SymbolS(W.winX + 30, W.winY + 55, text, 4, 0xFFFFFF);
}

}  // namespace

// With a null value and an unchanged mode the entry stays and is only drawn again.
void numpad_retarget(int mode, const char* value)
{
    // A knob column knob of the other kind (number or timecode) reads its entry the other way:
    // the pad follows it, keeping its Trim key; the entry of the other reading is dropped. A
    // window with a callback keeps the mode its caller asked for.
    if (!W.okFunc && mode != W.returnTimeCode && (mode == 0 || mode == 2)) {
        WindowKey* table = mode ? KnobInputWnd_TC : KnobInputWnd;
        int trimDisabled = 1;
        for (WindowKey* k = W.keys; k && k->id > 0; ++k)
            if (k->id == 48)
                trimDisabled = k->disabled;
        // The Trim setting moves to the new table before win_prepare_keys, so that the key is
        // prepared with the right state.
        for (WindowKey* k = table; k->id > 0; ++k)
            if (k->id == 48)
                k->disabled = trimDisabled;
        W.timeCode = W.returnTimeCode = mode;
        W.keys = table;
        win_prepare_keys(W.keys);
        win_blank(InputNum);
        W.minus = 0;
    }
    if (value) {
        // The new knob's value, right-aligned, taken by Enter or Trim as it stands.
        win_blank(InputNum);
        const size_t n = strlen(value);
        // "12.5" fills the last four of the 11 places. A value longer than the field is left out,
        // and the field stays blank.
        if (n <= (size_t)InputNum)
            memcpy(W.input + InputNum - n, value, n);
        W.firstInput = 1;
        W.minus = 0;
    }
    drawField(0xFFFFFF);
}

int numpad_open(int kind, MsgArg a1, MsgArg a2, MsgArg a3, MsgArg a4)
{
    g_kind = kind;
    W.minus = 0;
    W.timeCode = 0;
    W.okFunc = 0;
    char range[80] = "";
    // Text only for the kinds other than the hexadecimal pad, where a1 and a2 are the limits
    // themselves and these pointers must not be read.
    const char* lo = a1 ? (const char*)a1 : "";
    const char* hi = a2 ? (const char*)a2 : "";
    if (kind == WIN_HEXKEY) {
        W.winX = 400;
        W.winY = 50;
        W.keys = HexKeyWnd;
        W.select = hexkey_sel;
        W.quit = hexkey_quit;
        W.minValue = (double)(long long)a1;
        W.maxValue = (double)(long long)a2;
        W.okFunc = a3;
        win_blank(HexNum);
        snprintf(range, sizeof range, "%X ... %X", (unsigned)(long long)a1, (unsigned)(long long)a2);
        // The area saved is larger than the panel, 270 by 520 against 247 by 497, to take in its
        // shadow.
        TDL_PushScreen(400, 50, 270, 520);
        win_panel(W.winX, W.winY, 247, 497, 9);
    } else {
        W.winX = 400;
        W.winY = 110;
        win_blank(InputNum);
        snprintf(range, sizeof range, "%s ... %s", lo, hi);
        if (kind == WIN_PAGEINI) {
            W.keys = PageIniWnd;
            W.select = pageini_sel;
            W.quit = pageini_quit;
            range[0] = 0;
        } else if (kind == WIN_BANKSELECT) {
            W.keys = BankSelWnd;
            W.select = banksel_sel;
            W.quit = banksel_quit;
            W.okFunc = a4;
        } else {
            const int mode = (int)a3;
            W.minValue = atof(lo);
            W.maxValue = atof(hi);
            // Mode 0 reads numbers, and other values start in timecode. Mode 1 hands timecode text
            // to the callback; mode 2 drops the callback, so the frame count goes to the selected
            // knob.
            W.timeCode = W.returnTimeCode = mode;
            W.keys = mode ? KnobInputWnd_TC : KnobInputWnd;
            W.select = knobinput_sel;
            W.quit = knobinput_quit;
            W.okFunc = mode == 2 ? 0 : a4;
            bool trim = kind == WIN_NUMINPUT2 && !(mode == 0 && W.caption[0] &&
                                                   (strcmp(W.caption, "No (PGM)") == 0 ||
                                                    strcmp(W.caption, "No (K-PVW)") == 0));
            // The tables outlive the window, so the flag is written both ways; otherwise the
            // setting of the last opening would remain.
            for (WindowKey* k = W.keys; k->id > 0; ++k)
                if (k->id == 48)
                    k->disabled = !trim;
            // The knob's current value, right-aligned; Enter or Trim take it as it stands.
            const char* cur = WEnv().knobSetVar ? WEnv().knobSetVar() : "";
            const size_t n = strlen(cur);
            if (n <= (size_t)InputNum)
                memcpy(W.input + InputNum - n, cur, n);
            // Marks the value as pre-filled even when the field stayed blank; the first typed key
            // then clears it.
            W.firstInput = 1;
            if (mode)
                range[0] = 0;
        }
        // Beside a colour knob the palette opens on the left, under the pad's shadow side.
        const bool palette =
            (kind == WIN_NUMINPUT || kind == WIN_NUMINPUT2) && knob_entry_check(W.caption);
        if (palette) {
            // One save covers both panels, from x 120 to 670, before either is drawn. Without the
            // palette the pad's own area from x 400 is enough.
            TDL_PushScreen(120, 110, 550, 400);
            win_panel(W.winX - 280, W.winY, 277, 377, 9);
        } else {
            TDL_PushScreen(400, 110, 270, 400);
        }
        win_panel(W.winX, W.winY, 247, 377, 9);
    }
    TDL_SymbolS(W.winX + 20, W.winY + 15, W.caption, 8, 0xFFFFFF);
    if (range[0])
        drawRange(range);
    drawField(0xFFFFFF);
    TDL_UpdateRect(W.winX, W.winY, W.winX + 256, W.winY + 506);
    return 0;
}
