// The knob colour palette beside the knob input window: eight preset and four user colours
// that set the Luminance, Saturation and Hue knobs at once, with Set, Default, Copy, Swap and
// Cancel. The swatches are operation set-up items of the switcher, one value per signal
// format; they change here only through their tallies.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "draw/tdl.h"
#include "draw/window_internal.h"
#include "util/runner.h"

// Runs a colour palette tied to the knob input window. knob_entry_check opens it and requests the
// twelve swatches, whose values arrive through user_def_color_tally. Touches go to
// color_select_button_check, which sends commands and mostly just raises redraw flags;
// knob_palette_tick reads the knobs back and does the pending drawing. Edits are sent out and
// normally reach the swatch arrays only when their tally returns.
char NB_Entry_Mode[32] = "";

namespace {

// Luminance, saturation, hue: HD (BT.709) then SD (BT.601). Rows 0 to 7 are the eight colours
// of 100 % colour bars, 8 to 11 the user swatches' defaults.
const double color_data[12][6] = {
    {100.0, 0.0, 0.0, 100.0, 0.0, 0.0},      {92.7, 84.2, 174.7, 88.6, 94.9, 170.7},
    {78.7, 86.1, 282.9, 70.1, 98.8, 288.6},  {71.5, 100.0, 229.6, 58.7, 100.0, 231.6},
    {28.4, 100.0, 49.6, 41.3, 100.0, 51.6},  {21.2, 86.1, 102.9, 29.9, 98.8, 108.6},
    {7.2, 84.2, 354.7, 11.4, 94.9, 350.7},   {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},          {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},          {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
};
const char kColourPath[] = "Info@Operation Setup Data@Color Select@";
const char* const kKnobs[3] = {"Luminance", "Saturation", "Hue"};

double Priset_colorselect[8][3];      // L, S, H of the presets
double UserPriset_colorselect[4][3];  // and of the user swatches
// Elements 0 to 2 are what Cancel sends back; 3 to 5 follow the knobs and are what Set stores in a
// swatch.
double NowPriset_button[6];           // the knobs at opening, then their current values
int Color_Popup_Quit = 1;             // 1: no knob palette
int Color_Set_mode = 0;               // 0 none, 1 Set, 2 Default, 3 Copy, 4 Swap
int sel_square_pos = -1;              // the source of a Copy or Swap
// For Copy and Swap: 0 waits for the source swatch, 1 means the next swatch touched is the
// destination.
int Btn_sel_order = 0;
// Raised by touches and tallies, consumed by knob_palette_tick. A full redraw includes the
// buttons.
bool Color_Redrow = false, Btn_Redrow = false;
int Cancel_Set_mode = 0;              // ticks left of Cancel's pressed look

// Swatch and button columns (left inclusive, right exclusive).
const int kColX[4] = {127, 195, 263, 331};
const int kRowY[3] = {133, 201, 269};
const int kSwatch = 58;
// The mode buttons by column: Set, Copy, Swap, Default.
const int kModeOfColumn[4] = {1, 3, 4, 2};
const char* const kModeLabel[4] = {"Set", "Copy", "Swap", "Default"};

// 1 selects SD; other values, or no signalFormat hook, count as HD.
int format() { return WEnv().signalFormat && WEnv().signalFormat() == 1 ? 1 : 0; }
char formatLetter(int f) { return f == 1 ? 'S' : 'H'; }

// Returns live storage, not a copy: a write through it changes the swatch. s must be 0 to 11.
double* swatchColour(int s) { return s < 8 ? Priset_colorselect[s] : UserPriset_colorselect[s - 8]; }

// Screen colour of L, S, H; true when legal.
bool screenColour(const double* lsh, unsigned* rgb)
{
    int32_t c = 0;
    // The converter takes hue, saturation, luminance, the reverse of the stored order. Without a
    // converter the result is black and counts as legal.
    const int r = WEnv().hslToRgb ? WEnv().hslToRgb(format(), &c, lsh[2], lsh[1], lsh[0]) : 0;
    *rgb = (unsigned)c & 0xFFFFFF;
    return r == 0;
}

void sendSwatch(int index, const double* lsh)
{
    char line[160];
    // Item numbers start at 1: index 8 in HD with 50, 0, 0 ends in "@9#H,50.00,0.00,0.00".
    snprintf(line, sizeof line, "put %s%d#%c,%.2f,%.2f,%.2f", kColourPath, index + 1,
             formatLetter(format()), lsh[0], lsh[1], lsh[2]);
    if (WEnv().sendCommand)
        WEnv().sendCommand(line);
}

// The three knobs' ids, paths and values; false when one is missing.
bool knobs(int id[3], std::string path[3], double value[3])
{
    for (int i = 0; i < 3; ++i) {
        char p[256] = "";
        id[i] = WEnv().knobInfo ? WEnv().knobInfo(kKnobs[i], p, &value[i], sizeof p) : -1;
        // Entries filled before a missing knob stay set, so callers must drop all three on false.
        if (id[i] < 0)
            return false;
        path[i] = p;
    }
    return true;
}

void sendLine(const std::string& prefix, const char* name, const char* proc, double v)
{
    char line[512];
    snprintf(line, sizeof line, "put %s%s%s#%.2f", prefix.c_str(), name, proc, v);
    if (WEnv().sendCommand)
        WEnv().sendCommand(line);
}

void drawInput()
{
    win_draw_field(W.winX + 17, W.winY + 74, W.winX + 36, W.winY + 90, 12, false, 0xFFFFFF);
}

}  // namespace

const double* win_default_colour(int index)
{
    // An index out of range falls back to row 0. The offset picks the format's half of the row:
    // index 1 in SD gives 88.6, 94.9, 170.7.
    return color_data[index < 0 || index > 11 ? 0 : index] + 3 * format();
}

unsigned win_palette_colour(int index, unsigned fallback)
{
    // The favourites' "no colour" value 0xFF yields index 15 and so ends here with the caller's
    // fallback.
    if (index < 0 || index > 7 || !WEnv().hslToRgb)
        return fallback;
    unsigned rgb = fallback;
    screenColour(win_default_colour(index), &rgb);
    return rgb;
}

// Applies a colour to the three knobs: the processor's paths directly when the Hue knob's path
// shows them, else through the knob column.
int color_select_cmd_send(double l, double s, double h)
{
    int id[3];
    std::string path[3];
    double value[3];
    if (!knobs(id, path, value))
        return -1;
    const double v[3] = {l, s, h};
    // The field is blanked, then the value of the knob named in NB_Entry_Mode is right-aligned in
    // it: "92.70" fills the last five places. The terminator is not copied, and a text longer than
    // InputNum leaves the field blank.
    win_blank(InputNum);
    for (int i = 0; i < 3; ++i)
        if (strcmp(NB_Entry_Mode, kKnobs[i]) == 0) {
            char text[32];
            snprintf(text, sizeof text, "%.2f", v[i]);
            const size_t n = strlen(text);
            if (n <= (size_t)InputNum)
                memcpy(W.input + InputNum - n, text, n);
        }
    drawInput();
    const std::string& hue = path[2];
    size_t cut = std::string::npos;
    // Everything before the first of these words found in the Hue path becomes the prefix for all
    // three commands.
    for (const char* word : {"@Luminance", "@Saturation", "@Hue"})
        if ((cut = hue.find(word)) != std::string::npos)
            break;
    // The Hue path names no such item, so the values go out by knob id instead.
    if (cut == std::string::npos) {
        if (WEnv().knobSendValue2)
            for (int i = 0; i < 3; ++i)
                WEnv().knobSendValue2(id[i], v[i]);
        return 0;
    }
    const std::string prefix = hue.substr(0, cut);
    const std::string& lum = path[0];
    // The Luminance path decides the naming: the long form gets long names for all three, any
    // other path the short ones.
    if (lum.find("@Luminance") != std::string::npos) {
        sendLine(prefix, "@Luminance", "", l);
        sendLine(prefix, "@Saturation", "", s);
        sendLine(prefix, "@Hue", "", h);
        return 0;
    }
    // The short names carry the processor found in the Luminance path: "@PROC2" there gives
    // "@Lum@PROC2", "@Sat@PROC2" and "@Hue@PROC2".
    const char* proc = lum.find("@PROC1") != std::string::npos   ? "@PROC1"
                       : lum.find("@PROC2") != std::string::npos ? "@PROC2"
                                                                 : "";
    sendLine(prefix, "@Lum", proc, l);
    sendLine(prefix, "@Sat", proc, s);
    sendLine(prefix, "@Hue", proc, h);
    return 0;
}

namespace {

void drawSwatch(int s)
{
    // Four swatches to a row: number 9 is column 1, row 2, at 195, 269.
    const int x1 = kColX[s % 4], y1 = kRowY[s / 4];
    unsigned rgb = 0;
    const bool legal = screenColour(swatchColour(s), &rgb);
    win_swatch(x1, y1, kSwatch, rgb);
    // The colour stays visible above the label, which covers only the lower part.
    if (!legal) {
        TDL_FillRectS(x1 + 5, y1 + 40, x1 + kSwatch - 6, y1 + kSwatch - 6, 0x000000);
        TDL_SymbolS(x1 + 8, y1 + 40, "Illegal", 3, 0xFF0000);
    }
    // This frame lies outside the swatch, so redrawing the swatch alone cannot remove it; the
    // panel fill in drawWhole does.
    if (s == sel_square_pos)
        TDL_RectS(x1 - 5, y1 - 5, x1 + kSwatch + 4, y1 + kSwatch + 4, 0xFFFFFF);
}

void drawModeButtons()
{
    for (int c = 0; c < 4; ++c)
        win_plain_button(kColX[c], 345, kColX[c] + kSwatch - 1, 388, kModeLabel[c],
                         Color_Set_mode == kModeOfColumn[c]);
    TDL_UpdateRect(kColX[0], 345, kColX[3] + kSwatch - 1, 388);
}

void drawCancel()
{
    win_plain_button(331, 443, 388, 468, "Cancel", Cancel_Set_mode > 0);
    TDL_UpdateRect(331, 443, 388, 468);
}

void drawWhole()
{
    const int x = W.winX, y = W.winY;
    // The fill wipes the panel, so it must come first. The panel follows W.winX and W.winY while
    // swatches and buttons have fixed screen positions: moving the window means changing both.
    TDL_FillRectS(x - 280, y, x - 3, y + 377, 0x6E7E7B);
    win_bevel(x - 280, y, 277, 377, false);
    for (int s = 0; s < 12; ++s)
        drawSwatch(s);
    win_groove(x - 276, y + 224, 268);
    win_groove(x - 276, y + 285, 268);
    TDL_SymbolS(x - 270, y + 5, "Color  Palette", 3, 0xFFFFFF);
    drawModeButtons();
    win_bevel(x - 260, y + 305, 64, 64, true);  // the current colour's frame
    drawCancel();
    TDL_UpdateRect(x - 280, y, x - 3, y + 377);
}

void drawLive()
{
    const int x = W.winX, y = W.winY;
    TDL_FillRectS(x - 190, y + 297, x - 20, y + 327, 0x6E7E7B);
    TDL_FillRectS(x - 190, y + 340, x - 75, y + 354, 0x6E7E7B);
    unsigned rgb = 0;
    const bool legal = screenColour(NowPriset_button + 3, &rgb);
    TDL_FillRectS(x - 257, y + 308, x - 199, y + 366, rgb);
    TDL_SymbolS(x - 190, y + 300, "     LUM       SAT       HUE ", 3, 0xFFFFFF);
    // Numbers are right-aligned to the width of "000.00", so the digits do not wander as values
    // change length.
    const int right = TDL_GetSymbolWidth("000.00", 3);
    const int start[3] = {x - 170, x - 118, x - 64};
    for (int i = 0; i < 3; ++i) {
        char text[32];
        snprintf(text, sizeof text, "%.2f ", NowPriset_button[3 + i]);
        // Green marks a knob that has moved from its value at opening.
        const unsigned c = NowPriset_button[3 + i] != NowPriset_button[i] ? 0x00FF00 : 0xFFFFFF;
        TDL_SymbolS(start[i] + right - TDL_GetSymbolWidth(text, 3), y + 316, text, 3, c);
    }
    if (!legal)
        TDL_SymbolS(x - 190, y + 340, "** Illegal Color **", 3, 0xFF0000);
    TDL_UpdateRect(x - 260, y + 297, x - 20, y + 369);
}

// Forgets a half-done Copy or Swap but leaves the mode alone. The full redraw is needed to erase
// the selection frame.
void clearSelection()
{
    sel_square_pos = -1;
    Btn_sel_order = 0;
    Color_Redrow = true;
}

void swatchTouch(int s)
{
    double* c = swatchColour(s);
    switch (Color_Set_mode) {
    case 0: color_select_cmd_send(c[0], c[1], c[2]); break;
    case 1:
        // Set works for one swatch and then switches itself off.
        sendSwatch(s, NowPriset_button + 3);
        Color_Set_mode = 0;
        break;
    // Default stays on, so several swatches can be reset in a row.
    case 2: sendSwatch(s, win_default_colour(s)); break;
    case 3:
    case 4:
        if (!Btn_sel_order) {
            sel_square_pos = s;
            Btn_sel_order = 1;
            Color_Redrow = true;
            break;
        }
        {
            const int src = sel_square_pos;
            // c points into the swatch arrays, so the old colour must be saved before the memcpy
            // below. Swapping source 8 with destination 9 sends colour 8 to item 10, then the
            // saved colour 9 to item 9.
            double old[3] = {c[0], c[1], c[2]};
            const double* from = swatchColour(src);
            sendSwatch(s, from);
            if (Color_Set_mode == 4) {
                memcpy(c, from, sizeof old);  // the destination changes at once
                sendSwatch(src, old);
            }
        }
        Color_Set_mode = 0;
        clearSelection();
        break;
    default: break;
    }
    Btn_Redrow = true;
}

// A finite number with blanks around it at most.
bool plainNumber(const std::string& text, double* v)
{
    const char* s = text.c_str();
    char* end = nullptr;
    *v = strtod(s, &end);
    // The first test rejects empty text and words, the second "inf" and "nan". "50.0 " passes,
    // "50x" fails at the final check.
    if (end == s || !std::isfinite(*v))
        return false;
    while (*end == ' ')
        ++end;
    return *end == 0;
}

}  // namespace

// True means the palette is now open. Each refusal comes before the state is touched.
bool knob_entry_check(const char* caption)
{
    bool named = false;
    for (const char* k : kKnobs)
        named = named || (caption && strcmp(caption, k) == 0);
    if (!named)
        return false;
    int id[3];
    std::string path[3];
    double value[3];
    if (!knobs(id, path, value))
        return false;
    // The palette stays closed on these four pages; without a nowPage hook the page counts as 0
    // and passes.
    const uint32_t now = WEnv().nowPage ? WEnv().nowPage() : 0;
    if (now == 0x24150000 || now == 0x24160000 || now == 0x24250000 || now == 0x24260000)
        return false;
    Color_Popup_Quit = 0;
    qlx_strncpy(NB_Entry_Mode, caption, sizeof NB_Entry_Mode);
    for (int i = 1; i <= 12; ++i) {
        char line[96];
        snprintf(line, sizeof line, "read %s%d", kColourPath, i);
        if (WEnv().sendCommand)
            WEnv().sendCommand(line);
    }
    sel_square_pos = -1;
    Btn_sel_order = 0;
    Color_Set_mode = 0;
    Cancel_Set_mode = 0;
    // Both halves start equal, so no value shows green until a knob moves.
    for (int i = 0; i < 3; ++i)
        NowPriset_button[i] = NowPriset_button[3 + i] = value[i];
    Color_Redrow = true;
    return true;
}

void knob_palette_close()
{
    Color_Popup_Quit = 1;
    Color_Set_mode = 0;
    NB_Entry_Mode[0] = 0;
}

void user_def_color_tally(const char* path, const char* value)
{
    if (!path || !value || strncmp(path, kColourPath, sizeof kColourPath - 1) != 0)
        return;
    // The item number as it stands: "3x" or "03" name no swatch.
    const char* number = path + sizeof kColourPath - 1;
    // An empty number fails the first test too, as its first character is the terminator. "13"
    // passes here and is dropped by the index check below.
    if (number[0] < '1' || number[0] > '9' || strspn(number, "0123456789") != strlen(number) ||
        strlen(number) > 2)
        return;
    const int index = atoi(number) - 1;
    // Starting with one empty field and adding one per comma, "H,50,0,0" gives four; a trailing
    // comma makes a fifth and the tally is ignored.
    std::vector<std::string> f(1);
    for (const char* p = value; *p; ++p) {
        if (*p == ',')
            f.emplace_back();
        else
            f.back() += *p;
    }
    if (f.size() != 4 || index < 0 || index > 11)
        return;
    const char letter = f[0].empty() ? 0 : f[0][0];
    // A colour of either format is three plain numbers, or the tally is malformed: a word
    // must not become a colour of 0.
    double lsh[3] = {0, 0, 0};
    const bool colour = letter == formatLetter(0) || letter == formatLetter(1);
    for (int i = 0; colour && i < 3; ++i)
        if (!plainNumber(f[i + 1], &lsh[i]))
            return;
    // Only a tally in the current format is stored. The other two cases send a value with the
    // current letter, so its echo lands in this branch and the exchange ends.
    if (letter == formatLetter(format()))
        memcpy(swatchColour(index), lsh, sizeof lsh);
    else if (letter == formatLetter(1 - format()))
        sendSwatch(index, lsh);  // taken over into this format; the echo stores it
    else
        sendSwatch(index, win_default_colour(index));  // "D" and anything else: reset
    Color_Redrow = true;
}

int color_select_button_check(int x, int y)
{
    // 0 means the touch was not used here, 1 that it was.
    if (Color_Popup_Quit)
        return 0;
    auto in = [x, y](int x1, int y1, int w, int h) {
        return x >= x1 && x < x1 + w && y >= y1 && y < y1 + h;
    };
    for (int c = 0; c < 4; ++c)
        if (in(kColX[c], 345, kSwatch, 44)) {
            const int mode = kModeOfColumn[c];
            // Touching the active mode again turns it off. Any mode touch also drops a source
            // already picked.
            Color_Set_mode = Color_Set_mode == mode ? 0 : mode;
            clearSelection();
            Btn_Redrow = true;
            return 1;
        }
    if (in(331, 443, kSwatch, 26)) {
        // Restores the knobs to their opening values; the palette itself stays open.
        color_select_cmd_send(NowPriset_button[0], NowPriset_button[1], NowPriset_button[2]);
        Cancel_Set_mode = 20;
        drawCancel();
        return 1;
    }
    for (int s = 0; s < 12; ++s)
        if (in(kColX[s % 4], kRowY[s / 4], kSwatch, kSwatch)) {
            swatchTouch(s);
            return 1;
        }
    return 0;
}

void knob_palette_tick()
{
    // The redraw flags are kept while another kind of window is up, so the pending drawing happens
    // once the input window is back.
    if (Color_Popup_Quit || W.kind != WIN_NUMINPUT)
        return;
    int id[3];
    std::string path[3];
    double value[3];
    // If a knob cannot be read, the last known values stay on show.
    if (knobs(id, path, value))
        for (int i = 0; i < 3; ++i)
            NowPriset_button[3 + i] = value[i];
    if (Color_Redrow)
        drawWhole();
    else if (Btn_Redrow)
        drawModeButtons();
    Color_Redrow = Btn_Redrow = false;
    // Must follow drawWhole, whose fill erases the live colour and numbers.
    drawLive();
    // Cancel is redrawn only on the tick that reaches 0, which releases its pressed look after 20
    // ticks.
    if (Cancel_Set_mode > 0 && --Cancel_Set_mode == 0)
        drawCancel();
}

// Resets state only; neither call repaints what the palettes covered.
void win_palettes_off()
{
    fav_palette_off();
    knob_palette_close();
}
