// The on-screen keyboard (kind 3): a text line with a cursor, a maximum length, Caps Lock and
// a one-shot Shift; Enter hands the text to the caller unless a file page gets a reserved name.
#include <strings.h>

#include <cstdio>
#include <cstring>

#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window_internal.h"
#include "util/runner.h"

namespace {

// The six trailing zeros start with the disabled flag; keyboard_open leaves the key corners to be
// worked out after it returns.
#define KK(id, cap, type, x, y) {id, cap, type, x, y, 0, 0, 0, 0, 0, 0}

// Bits 8 to 11 of an id choose the action in kyb_sel. For character keys the low byte is an index
// into kChars: Q is 272 = 0x110, low byte 16, so its pair starts at kChars[32]. The -1 entry ends
// the loops over the table.
WindowKey KeyboardWnd[] = {
    KK(256, "~\n`", 9, 12, 91), KK(257, "!\n1", 9, 66, 91), KK(258, "@\n2", 9, 120, 91),
    KK(259, "#\n3", 9, 174, 91), KK(260, "$\n4", 9, 228, 91), KK(261, "%\n5", 9, 282, 91),
    KK(262, "^\n6", 9, 336, 91), KK(263, "&\n7", 9, 390, 91), KK(264, "*\n8", 9, 444, 91),
    KK(265, "(\n9", 9, 498, 91), KK(266, ")\n0", 9, 552, 91), KK(267, "_\n-", 9, 606, 91),
    KK(268, "+\n=", 9, 660, 91), KK(1792, "BS", 5, 714, 91),
    KK(272, "Q", 9, 78, 151), KK(273, "W", 9, 132, 151), KK(274, "E", 9, 186, 151),
    KK(275, "R", 9, 240, 151), KK(276, "T", 9, 294, 151), KK(277, "Y", 9, 348, 151),
    KK(278, "U", 9, 402, 151), KK(279, "I", 9, 456, 151), KK(280, "O", 9, 510, 151),
    KK(281, "P", 9, 564, 151), KK(282, "{\n[", 9, 618, 151), KK(283, "}\n]", 9, 672, 151),
    KK(284, "|\n\\", 9, 726, 151),
    KK(512, "Caps\nLock", 6, 11, 211), KK(288, "A", 9, 90, 211), KK(289, "S", 9, 144, 211),
    KK(290, "D", 9, 198, 211), KK(291, "F", 9, 252, 211), KK(292, "G", 9, 306, 211),
    KK(293, "H", 9, 360, 211), KK(294, "J", 9, 414, 211), KK(295, "K", 9, 468, 211),
    KK(296, "L", 9, 522, 211), KK(297, ":\n;", 9, 576, 211), KK(298, "\"\n'", 9, 630, 211),
    KK(3584, "Enter", 8, 684, 211),
    KK(768, "Shift", 10, 12, 271), KK(304, "Z", 9, 102, 271), KK(305, "X", 9, 156, 271),
    KK(306, "C", 9, 210, 271), KK(307, "V", 9, 264, 271), KK(308, "B", 9, 318, 271),
    KK(309, "N", 9, 372, 271), KK(310, "M", 9, 426, 271), KK(311, "<\n,", 9, 480, 271),
    KK(312, ">\n.", 9, 534, 271), KK(313, "?\n/", 9, 588, 271),
    KK(319, "Space", 11, 170, 331), KK(2048, "Clear", 9, 534, 331), KK(1024, "Del", 9, 588, 331),
    KK(1280, "Left", 4, 654, 331), KK(1536, "Right", 4, 717, 331),
    KK(3840, "Close", 7, 718, 15),
    KK(-1, nullptr, 0, 0, 0),
};

// (shifted, unshifted) for symbols, (lower, upper) for letters, by the low byte of the id.
const char kChars[129] =
    "~`!1@2#3$4%5^6&7*8(9)0_-+=      "
    "qQwWeErRtTyYuUiIoOpP{[}]|\\      "
    "aAsSdDfFgGhHjJkKlL:;\"'          "
    "zZxXcCvVbBnNmM<,>.?/            ";

// Tells the two pair orders apart by the first character: a letter pair starts with its lower
// case, a symbol pair with a symbol.
bool isLetter(int low) { return kChars[low * 2] >= 'a' && kChars[low * 2] <= 'z'; }

// Redraws the whole line from W.input and W.inputPos, so a key handler changes those two first and
// calls this last.
void drawLine(unsigned colour)
{
    const int x = W.winX, y = W.winY;
    TDL_PutS(x + 226, y + 30, G_KYB_input2);
    // A code is never drawn: the same number of stars stands for it.
    char shown[33];
    qlx_strncpy(shown, W.input, sizeof shown);
    if (W.masked)
        memset(shown, '*', strlen(shown));
    TDL_SymbolS(x + 230, y + 40, shown, 9, colour);
    char before[33];
    memcpy(before, shown, W.inputPos);
    before[W.inputPos] = 0;
    // The cursor is placed by the width of the text before it, measured on the shown string. In a
    // masked line that is the width of the stars, so the cursor stays in step with them.
    const int cx = x + 230 + (W.inputPos ? TDL_GetSymbolWidth(before, 9) : 0);
    TDL_LineVS(cx, y + 36, 24, 0xFF0000);
    if (G_KYB_input2)
        TDL_UpdateRect(x + 226, y + 30, x + 226 + G_KYB_input2->w - 1, y + 30 + G_KYB_input2->h - 1);
    // The colour doubles as the status: red marks the entry as refused, and the next drawing in
    // another colour takes the mark away.
    W.refused = colour == 0xFF0000;
}

// Tells whether a reserved file name matters on this page. Most groups are matched by the top
// byte, two by a range: 0x54150000 is inside the first range, 0x54200000 is in neither.
bool filePage(uint32_t id)
{
    const uint32_t top = id >> 24;
    return top == 0x21 || top == 0x25 || top == 0x62 || top == 0x63 || top == 0x64 ||
           top == 0x71 || (id >= 0x54100000 && id <= 0x541FFFFF) ||
           (id >= 0x54300000 && id <= 0x543FFFFF);
}

WindowKey* keyById(int id)
{
    for (WindowKey* k = KeyboardWnd; k->id > 0; ++k)
        if (k->id == id)
            return k;
    return nullptr;
}

// Closes with the text handed over for k 0 and dropped for other values. The callback runs after
// the close and gets a local copy, so it must copy the text itself if it needs it later.
int kyb_quit(int k)
{
    char text[33];
    qlx_strncpy(text, W.input, sizeof text);
    if (W.masked)
        memset(W.input, 0, sizeof W.input);  // a code does not stay behind in the window
    // Read before the close, so the call does not depend on what closing leaves in W.
    const MsgArg fn = W.okFunc;
    win_close_common();
    if (k == 0 && fn)
        ((void (*)(const char*))fn)(text);
    return 0;
}

// Runs one key, from the touch screen or from keyboard_key. Cases that break reach the common end,
// which releases Shift and redraws the line; the others return early.
int kyb_sel(WindowKey* key)
{
    const int op = key->id & 0xF00;
    const int len = (int)strlen(W.input);
    unsigned colour = 0xFFFFFF;
    switch (op) {
    case 0x100: {
        const int low = key->id & 0xFF;
        char c;
        // For letters Shift and Caps Lock cancel each other out: both on gives lower case. Symbols
        // follow Shift alone, so key 257 gives '1' from kChars[3], or '!' from kChars[2] with
        // Shift, whatever Caps Lock says.
        if (isLetter(low))
            c = kChars[low * 2 + ((W.shift != 0) != (W.capsLock != 0) ? 1 : 0)];
        else
            c = kChars[low * 2 + (W.shift ? 0 : 1)];
        // Inserts at the cursor. The count len - inputPos + 1 takes the end mark along: with "abd"
        // and the cursor at 2, two bytes move before 'c' goes in. A full line stays as it is and
        // only changes colour.
        if (W.inputPos < W.inputMax && len < W.inputMax) {
            memmove(W.input + W.inputPos + 1, W.input + W.inputPos, len - W.inputPos + 1);
            W.input[W.inputPos++] = c;
            W.input[W.inputMax] = 0;
        } else {
            colour = 0x00FFFF;
        }
        break;
    }
    case 0x200:
        W.capsLock = !W.capsLock;
        key->state = W.capsLock;
        break;
    case 0x300:
        W.shift = !W.shift;
        key->state = W.shift;
        // Returns before the common end, which would release Shift again at once.
        return 0;
    case 0x400:
        // Closes the gap with the end mark included: "abc" with the cursor at 1 moves two bytes
        // and becomes "ac". At the end of the text nothing happens.
        if (W.inputPos < len)
            memmove(W.input + W.inputPos, W.input + W.inputPos + 1, len - W.inputPos);
        break;
    case 0x500:
        if (W.inputPos > 0)
            --W.inputPos;
        break;
    case 0x600:
        if (W.input[W.inputPos] && W.inputPos < W.inputMax)
            ++W.inputPos;
        break;
    case 0x700:
        if (W.inputPos > 0) {
            --W.inputPos;
            // inputPos is already one lower here, so len - inputPos again counts the tail and its
            // end mark.
            memmove(W.input + W.inputPos, W.input + W.inputPos + 1, len - W.inputPos);
        }
        break;
    case 0x800:
        W.input[0] = 0;
        W.inputPos = 0;
        break;
    case 0xE00: {
        // Without the hook the page counts as 0, which is no file page, so reserved names pass.
        const uint32_t now = WEnv().nowPage ? WEnv().nowPage() : 0;
        if (InvalidFileNameCheck(W.input) && filePage(now)) {
            colour = 0xFF0000;
            break;
        }
        return W.quit(0);
    }
    case 0xF00: return W.quit(1);
    default: break;
    }
    // Shift lasts for one key, and Caps Lock or a cursor key uses it up too.
    if (W.shift) {
        W.shift = 0;
        if (WindowKey* s = keyById(768)) {
            s->state = 0;
            s->redraw = 1;
        }
    }
    drawLine(colour);
    return 0;
}

}  // namespace

// Compares the whole name without regard to case: "con" matches, "CONFIG" does not. COM and LPT
// need exactly one digit after them, so "com7" matches and "COM10" does not. Null and empty names
// give 0.
int InvalidFileNameCheck(const char* name)
{
    static const char* const kNames[] = {"CON", "PRN", "AUX", "CLOCK$", "NUL"};
    if (!name)
        return 0;
    for (const char* n : kNames)
        if (strcasecmp(name, n) == 0)
            return 1;
    if (strlen(name) == 4 && (strncasecmp(name, "COM", 3) == 0 || strncasecmp(name, "LPT", 3) == 0) &&
        name[3] >= '0' && name[3] <= '9')
        return 1;
    return 0;
}

int keyboard_open(MsgArg a1, MsgArg a2, MsgArg a3, MsgArg a4)
{
    W.masked = a4 == 1;
    int max = (int)a3;
    // The limit ends up between 1 and 31, so text and end mark fit the 33 bytes of W.input: 40
    // becomes 31, and 0 or less becomes 16.
    W.inputMax = max > 31 ? 31 : max < 1 ? 16 : max;
    W.input[0] = 0;
    if (a1)
        qlx_strncpy(W.input, (const char*)a1, W.inputMax + 1);
    W.inputPos = (int)strlen(W.input);
    W.okFunc = a2;
    // Only Shift is reset; Caps Lock keeps its setting from the last opening.
    W.shift = 0;
    W.winX = 4;
    W.winY = 90;
    W.keys = KeyboardWnd;
    W.select = kyb_sel;
    W.quit = kyb_quit;
    // The screen is saved before the panel is drawn, so that closing can bring back what was
    // underneath.
    TDL_PushScreen(0, 90, 800, 530);
    win_panel(W.winX, W.winY, 789, 423, 9);
    TDL_SymbolS(W.winX + 20, W.winY + 20, W.caption, 8, 0xFFFFFF);
    drawLine(0xFFFFFF);
    TDL_UpdateRect(0, 90, 799, 599);
    return 0;
}

// PC keyboard keys: by the unshifted character of a key, without the pressed look.
void keyboard_key(int sym)
{
    int id = 0;
    switch (sym) {
    case 8: id = 1792; break;
    case 12: id = 2048; break;
    case 13: id = 3584; break;
    case 27: id = 3840; break;
    case 127: id = 1024; break;
    case 275: id = 1536; break;
    case 276: id = 1280; break;
    case 303:
    case 304: id = 768; break;
    case 32: id = 319; break;
    // These two only move the cursor and return, so a pending Shift survives them.
    case 278: W.inputPos = 0; drawLine(0xFFFFFF); return;
    case 279: W.inputPos = (int)strlen(W.input); drawLine(0xFFFFFF); return;
    default:
        // Letters are found by either case, symbols by their unshifted half: 97 ('a') matches pair
        // 32 and gives id 288. Starting above 32 keeps the blank filler pairs of kChars from
        // matching.
        if (sym > 32 && sym <= 122)
            for (int low = 0; low < 64; ++low)
                if (kChars[low * 2 + 1] == sym ||
                    (isLetter(low) && kChars[low * 2] == sym)) {
                    id = 0x100 + low;
                    break;
                }
        break;
    }
    // Codes without a key leave id at 0 and do nothing.
    if (WindowKey* k = id ? keyById(id) : nullptr) {
        k->redraw = 1;
        kyb_sel(k);
    }
}
