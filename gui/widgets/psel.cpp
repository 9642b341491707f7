// Shared parts of the wipe pattern selectors.
#include "widgets/psel.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "base/device.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "widgets/nb.h"

void PSel_DrawButton(int x, int y, bool on, const char* caption, int dy)
{
    SDL_Surface* face = on ? G_PSEL_on : G_PSEL_off;
    TDL_PutS(x, y, face);
    if (caption)
        TDL_SymbolS(x + 10, y + dy, caption, 3, on ? 0x000000 : 0xFFFFFF);
    // Without a face the updated area falls back to the touch size. The corners passed are the
    // last pixels, hence the - 1.
    const int w = face ? face->w : PSEL_BUTTON_W;
    const int h = face ? face->h : PSEL_BUTTON_H;
    TDL_UpdateRect(x, y, x + w - 1, y + h - 1);
}

bool PSel_OnButton(int px, int py, int x, int y)
{
    // The far edges are excluded: a button at x 120 takes 120 to 203.
    return px >= x && px < x + PSEL_BUTTON_W && py >= y && py < y + PSEL_BUTTON_H;
}

bool PSel_ParseNumber(const char* text, int* out)
{
    if (!text)
        return false;
    char* end = nullptr;
    // strtol sets errno only on failure, so an old ERANGE would otherwise reject a good number.
    errno = 0;
    const long v = strtol(text, &end, 10);
    if (end == text || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    // strtol skips leading blanks itself; trailing ones are skipped here, so "12 " gives 12 while
    // "12a" fails.
    while (*end && isspace((unsigned char)*end))
        ++end;
    if (*end)
        return false;
    *out = (int)v;
    return true;
}

bool PSel_MainSubForbidden()
{
    const int side = isNowPageME(0);
    if (side == 0)
        return false;
    const int assign = MainSubAssign_StatusCheck();
    return (side == 1 && assign == 1) || (side == 2 && assign == 0);
}

bool PSel_Is3GModes()
{
    return is1080P_3G() || isSingleProc_DualLink() || isDualProc_DualLink() || SYS_3DMode == 1;
}

bool PSel_CountDown(int32_t* pushed, int n, int elapsed)
{
    bool ended = false;
    for (int i = 0; i < n; ++i) {
        if (pushed[i] <= 0)
            continue;
        pushed[i] -= elapsed;
        // With ticks of 40, a look of 150 runs 110, 70, 30 and then ends, clamped to 0 so that it
        // is reported once.
        if (pushed[i] <= 0) {
            pushed[i] = 0;
            ended = true;
        }
    }
    return ended;
}

// The marks are only read here; each draw function must clear its own. Counting down comes after
// drawing, so a fresh press is shown at least once even when elapsed exceeds its whole time.
void PSel_Tick(const int32_t* buttonsMarked, void (*drawButtons)(), const int32_t* placesMarked,
               void (*drawPlaces)(), int32_t* pushed, int n, int elapsed)
{
    if (*buttonsMarked)
        drawButtons();
    if (*placesMarked)
        drawPlaces();
    if (PSel_CountDown(pushed, n, elapsed))
        drawPlaces();
}

void PSel_PatternKnobs(const KnobDef* table, int pattern)
{
    char title[16];
    snprintf(title, sizeof title, "%d", pattern);
    NB_Create((void*)table, title);
}
