// The animation pages of both frame-memory generations: the Record page's information box,
// and the user regions and refusals of key-frame runs.
#include "pages/fmem/fmem_animation.h"

#include <utility>

#include "draw/tdl.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void FmKeyFrame_AssignUser(uint32_t regions[8], int user, const char* value)
{
    const char* p = value;
    // atoi stops at the comma, so each pass reads one code and then steps past that comma; p
    // becomes null after the last one.
    for (int i = 0; i < 69 && p && *p; ++i) {
        const int code = atoi(p);
        // Code 112, for example, sets regions[2], the entry of FM3. Other codes are skipped but
        // still count towards the 69.
        if (code >= 110 && code <= 117)
            regions[code - 110] = (uint32_t)user;
        p = strchr(p, ',');
        if (p)
            ++p;
    }
}

bool FmKeyFrame_Refusal(int code, const char* title, const uint32_t regions[8], int o, bool pair, char* out,
                        size_t size)
{
    static const struct {
        int code;
        const char* text;
    } kRefusals[] = {
        {160, "Key Frame Register is locked."},   {161, "Key Frame Register is being edited."},
        {162, "Key Frame Register is full."},     {163, "Key Frame Register is busy."},
        {168, "There are no empty Key Frame Registers."}, {175, "Key Frame Register is not active."},
    };
    // Checked before regions is indexed; out is left untouched here and for an unlisted code.
    if (o < 0 || o > 7)
        return false;
    for (const auto& r : kRefusals) {
        // The two ranges lie 16 apart: 162 and 178 give the same text, but in pair mode 178 names
        // the user of output o + 1.
        if (code != r.code && code != r.code + 16)
            continue;
        // Outside pair mode the second range concerns the one output there is.
        const int k = code == r.code + 16 && pair && o + 1 < 8 ? o + 1 : o;
        snprintf(out, size, "[%s] cannot be executed.\n%s (User%d)", title, r.text, (int)regions[k]);
        return true;
    }
    return false;
}

void FmAnimation_DrawInfoValue(int field, const char* text)
{
    // The fill wipes the previous text, so a shorter value leaves no remains, and it stays inside
    // the box's lines.
    const int y = field == 0 ? 274 : 306;
    TDL_FillRect(205, y, 390, y + 28, 0x5A6E);
    TDL_SymbolW(211, y + 10, 170, text ? text : "", 3, 0xFFFFFF);
    TDL_UpdateRect(205, y, 390, y + 28);
}

void FmAnimation_DrawInfoBox(const char* name, const char* duration)
{
    // The background goes first because it would cover the lines and texts. The values stand where
    // FmAnimation_DrawInfoValue later redraws them: 284 is 274 + 10.
    TDL_FillRect(112, 272, 392, 336, 0x5A6E);
    for (auto [x, colour] : {std::pair<int, unsigned>{112, 0x328CA0}, {203, 0x3246}, {204, 0x328CA0}, {392, 0x3246}})
        TDL_Line(x, 272, x, 272 + 64, colour);
    for (auto [y, colour] : {std::pair<int, unsigned>{272, 0x146E82}, {304, 0x465A}, {305, 0x146E82}, {336, 0x465A}})
        TDL_Line(113, y, 113 + 279, y, colour);
    TDL_SymbolW(118, 284, 80, "File Name", 3, 0xB4FFC8);
    TDL_SymbolW(118, 316, 80, "Duration", 3, 0xB4FFC8);
    TDL_SymbolW(211, 284, 170, name ? name : "", 3, 0xFFFFFF);
    TDL_SymbolW(211, 316, 170, duration ? duration : "", 3, 0xFFFFFF);
}
