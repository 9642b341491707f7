// Status drawers of the M/E Misc pages and of the Clip Transition page.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/page.h"
#include "base/globals.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/pagekit.h"
#include "widgets/st_draw.h"
#include "widgets/st_me.h"

namespace {

// The two value tests differ in strictness: on() compares the whole word, while starts() looks at
// the first character alone, so an empty value fails it for any letter.
bool on(const char* value) { return SameText(value, "true"); }
bool starts(const char* value, char c) { return value[0] == c; }

const char* const (&me_data)[ME_BANKS] = MeBankWords;
const char* const pgm_data[4] = {"PGM1", "PGM2", "PGM3", "PGM4"};
const char* const kRowLabels[4] = {"1", "2", "3", "4"};
// The position in this list is the pair index pairOf() returns. It also picks the entry of
// kClipLabels and the thumbnail slot of the pair's first channel, so both lists must keep the same
// order.
const char* const kPairs[4] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
const char* const kClipLabels[4] = {"FM1&2 Clip", "FM3&4 Clip", "FM5&6 Clip", "FM7&8 Clip"};

// Page tests: the bank digit is masked out, so main and SUB pages of every bank match.
int onPage(uint32_t page) { return (GL_NowPage & 0xF0FF0000u) == page ? 1 : 0; }

// The pair index (0 to 3) a clip transition type names exactly, -1 for none.
int pairOf(const char* type)
{
    for (int i = 0; i < 4; ++i)
        if (SameText(type, kPairs[i]))
            return i;
    return -1;
}

// The clip a recall thumbnail value names: bit 7 of its first byte marks a recalled clip
// frame, the rest is the frame's register name. -1 for none.
int clipOf(const char* thumbnail)
{
    // An empty value has a zero first byte, so it ends here as "no clip".
    if (!((unsigned char)thumbnail[0] & 0x80))
        return -1;
    char name[32];
    qlx_strncpy(name, thumbnail, sizeof name);
    // The mark has to go before the lookup, because the register name is plain text: a first byte
    // of 0xC6 becomes 0x46, the letter F.
    name[0] = (char)((unsigned char)name[0] & 0x7F);
    return FMCtrl_GetClipIdx(name);
}

// The clip's main frame count, halved (an odd count first raised by one) in clip skip mode.
int clipFrames(int clip)
{
    // In skip mode 25 frames count as 13 and 24 as 12.
    int n = FMCtrl_GetClipFrameNum(clip, 0);
    if (isClipSkip())
        n = (n + 1) / 2;
    return n;
}

// The under text of a mix-like type: "[ss:ff]" with timecode, else "[%3s]".
void rateUnder(char* out, int size, const char* pattern, const char* rate, bool timecode)
{
    char r[32];
    st_me_rate_text(r, sizeof r, rate, timecode);
    if (pattern)
        snprintf(out, (size_t)size, "%.15s %s", pattern, r);
    else
        snprintf(out, (size_t)size, "%s", r);
    // The text is cut to 15 characters. The size test keeps this write inside a smaller buffer.
    if (size > 15)
        out[15] = 0;
}

// Coordinates are relative to the pane's top left corner, so a drawer that moves p->x1 or p->y1
// for a while moves these texts too.
void text(const StatusPane* p, int x, int y, const char* s, unsigned colour = ST_COL_TEXT)
{
    TDL_SymbolS(p->x1 + x, p->y1 + y, s, 3, colour);
}

int keyPriority(StatusPane* p, int hl, const char* caption)
{
    st_drw_background_areaname(p, hl, caption);
    return st_me_priority_rows(p, hl, p->value[0], 33, 0);
}

// Position p of 0 to T on the 189-pixel scale.
int scale(long long p, long long T) { return (int)std::clamp(p * 189 / T, 0LL, 189LL); }

// A marker is two pixels wide. With x from scale(), 0 to 189, it covers columns 93 to 283 of the
// pane at most, the same span as the green rate strip.
void marker(const StatusPane* p, int x, int y)
{
    TDL_LineVS(p->x1 + 93 + x, p->y1 + y, 53, 0xFF0000);
    TDL_LineVS(p->x1 + 94 + x, p->y1 + y, 53, 0xFF0000);
}

// T must be above zero, because scale() divides by it. With T 60, a bar from 15 to 45 runs from 47
// to 141 on the scale and is 96 pixels wide. The two added pixels match the marker's width and
// keep a bar visible when both ends are equal; a stop two or more pixels before the start draws
// nothing.
void bar(const StatusPane* p, int from, int to, long long T, int y)
{
    const int a = scale(from, T), b = scale(to, T);
    if (b - a + 2 > 0)
        st_drw_me_misc_cliptrans_bar(p->x1 + 93 + a, p->y1 + y, b - a + 2);
}

}  // namespace

// The rectangle is that of CELL(2, 1) in the pane tables, where the same drawer has its row, so
// the two must move together. The row with the null drawer closes the table.
const StatusSelCheck st_tbl_sel_check[] = {
    {98, 300, 165, 399, 254, st_drw_me_key_prockey_dpdl},
    {-1, 0, 0, 0, 0, nullptr},
};

int ST_MeDrawers_Install()
{
    // Zero-initialised, so a hook that is not set here stays null.
    StatusDrawerHooks h{};
    h.cliptrans_bkgd = st_drw_me_misc_cliptrans_bkgd;
    h.cliptrans_clip = st_drw_me_misc_cliptrans_clip;
    h.sel_check = st_tbl_sel_check;
    return ST_SetDrawerHooks(&h);
}

int st_drw_me_misc_transition(StatusPane* pane)
{
    // The macro supplies p, which the rest of the drawer reads. The jump below is written to both
    // pane and p.
    ST_ME_REMEMBER(pane);
    // For example 0x12710003 masks to 0x10710000, so the pane is highlighted on bank 2's
    // Transition page.
    const int hl = onPage(0x10710000);
    st_drw_background_areaname(p, hl, "Transition");
    // The Transition page of the bank shown, main or SUB.
    pane->jump = p->jump = (GL_NowPage & 0xFF000000u) | 0x710000u;
    const char* clip = p->value[15];
    // A clip transition takes precedence: the pane shows the boxed pair name over "Clip" and
    // returns before the type flags are read. A value that contains "FM" but names no known pair
    // still gets the box and "Clip".
    if (strstr(clip, "FM")) {
        const int font = st_font();
        TDL_RectS(p->x1 + 26, p->y1 + 26, p->x1 + 73, p->y1 + 61, ST_COL_TEXT);
        const int pair = pairOf(clip);
        if (pair >= 0)
            TDL_SymbolCS(p->x1 + 26, p->y1 + 23, p->x1 + 73, p->y1 + 58, kPairs[pair], font, ST_COL_TEXT);
        TDL_SymbolCS(p->x1 + 26, p->y1 + 34, p->x1 + 73, p->y1 + 69, "Clip", font, ST_COL_TEXT);
        return 0;
    }
    static const char* const kSquares[4] = {"Mix", "Nam", "Super\nMix", "Pst Col\nMix"};
    int type = -1;
    // The lowest slot that is true wins. Types 0 to 3 are drawn as a text square, 4 (Wipe) and 5
    // (FXU Wipe) as a pattern icon.
    for (int k = 0; k < 6 && type < 0; ++k)
        if (on(p->value[k]))
            type = k;
    if (type < 0)
        return -1;
    const bool timecode = SameText(p->value[14], "Timecode");
    char under[64];
    // The rate slots follow the six flags in the same order, so the rate of type k is value 6 + k:
    // Wipe, type 4, reads value 10 and takes its pattern from value 12.
    if (type < 4) {
        st_drw_center_image_square(p, kSquares[type], 0);
        rateUnder(under, sizeof under, nullptr, p->value[6 + type], timecode);
    } else {
        const char* pattern = p->value[type == 4 ? 12 : 13];
        st_drw_bmpimage_strings(p, st_me_pattern_icon(pattern), nullptr);
        rateUnder(under, sizeof under, pattern, p->value[6 + type], timecode);
    }
    return st_drw_under_strings(p, under, 0);
}

int st_drw_me_misc_video_proc(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    const int hl = onPage(0x10720000);
    st_drw_background_areaname(p, hl, "Video Proc");
    // Banks 1 to 3 get their number; 0 stands for the fourth bank and also for a missing or
    // unmatched tree entry. st_drw_me_misc_key_assign numbers the banks the same way with (b + 1)
    // % 4.
    int bank = 0;
    if (GL_NowTree && GL_NowTree[0])
        for (int b = 0; b < 3; ++b)
            if (SameText(GL_NowTree[0], me_data[b]))
                bank = b + 1;
    const int slots = isMP2SettingME(bank) == 1 ? 5 : 4;
    // Each slot maps to a label group (0 Bkgd, 1 Utility) and a bit in it, and the sum indexes the
    // label lists. With slots 0, 2 and 4 true the sums are 1 and 5, which give "Bkgd A" and
    // "Utility 1,3". The fifth slot is skipped unless the bank has the MP2 setting.
    static const int kBits[5][2] = {{0, 1}, {0, 2}, {1, 1}, {1, 2}, {1, 4}};
    int bits[2] = {0, 0};
    for (int s = 0; s < slots; ++s)
        if (on(p->value[s]))
            bits[kBits[s][0]] |= kBits[s][1];
    static const char* const kBkgd[4] = {"Bkgd", "Bkgd A", "Bkgd B", "Bkgd A,B"};
    static const char* const kUtil[8] = {"Utility", "Utility 1", "Utility 2", "Utility 1,2",
                                         "Utility 3", "Utility 1,3", "Utility 2,3", "Utility 1,2,3"};
    StatusItemList l{};
    l.count = 2, l.highlighted = hl;
    l.label[0] = kBkgd[bits[0]], l.grey[0] = bits[0] == 0;
    // Here the numbers are dropped from the label, yet it is not greyed, because grey depends on
    // the bits and not on the text.
    l.label[1] = RefSwr_Qlx1444() && bits[1] ? "Utility" : kUtil[bits[1]];
    l.grey[1] = bits[1] == 0;
    return st_drw_status_strings(p, &l);
}

int st_drw_me_misc_key_priority(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    return keyPriority(p, onPage(0x10730000), "Priority");
}

int st_drw_me_misc_next_key_priority(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    return keyPriority(p, onPage(0x10740000), "Next Priority");
}

int st_drw_me_misc_key_assign(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    const int hl = onPage(0x10750000);
    st_drw_background_areaname(p, hl, "Key Assign");
    // The bank index comes from the top byte of the page; 0x11 and anything unlisted give 0.
    int b = 0;
    switch (GL_NowPage >> 24) {
    case 0x12: b = 1; break;
    case 0x13: b = 2; break;
    case 0x14: b = 3; break;
    default: break;
    }
    char value[257];
    qlx_strncpy(value, p->value[0], sizeof value);
    char* f[7];
    // The list is used when it has exactly six fields and the first names this bank. Fields 2 to 5
    // are the ones stored.
    if (SplitVars(value, f, 7) == 6 && strstr(f[0], me_data[b])) {
        // One list updates one output's entry in st_val_data_backup, at bank * 4 + output, so PGM3
        // of the third bank goes to entry 10. The pane draws all four entries of the bank, and
        // those not named in this list keep what earlier calls stored.
        for (int out = 0; out < 4; ++out) {
            char name[32];
            snprintf(name, sizeof name, "%s %s", me_data[b], pgm_data[out]);
            if (strstr(f[0], name)) {
                st_key_assign_entry_set(st_val_data_backup[b * 4 + out], f + 2);
                break;
            }
        }
    }
    const bool mp2 = isMP2SettingME((b + 1) % 4) == 1;
    StatusItemList l{};
    l.count = 4, l.highlighted = hl;
    for (int k = 0; k < 4; ++k) {
        l.label[k] = kRowLabels[k];
        l.value[k] = st_val_data_backup[b * 4 + k];
        l.grey[k] = !mp2;
    }
    return st_drw_status_values_keyAssign(p, &l);
}

int st_drw_me_misc_cliptrans_bar(int x, int y, int width)
{
    int r = 0;
    for (int i = 0; i < 13; ++i) {
        // The grey falls from 150 in row 0 to 90 in row 6, then climbs from 100 in row 7 back to
        // 150 in row 12, which gives the bar a rounded look.
        const unsigned level = (unsigned)(i <= 6 ? 150 - 10 * i : 30 + 10 * i);
        r = TDL_LineHS(x, y + i, width, (level << 16) | (level << 8) | level);
    }
    return r;
}

int st_drw_me_misc_cliptrans_bkgd(StatusPane* p)
{
    TDL_FillRectS(p->x1, p->y1, p->x2, p->y2, 0x000000);
    // The black fill comes first, so a pane without a clip transition is left blank instead of
    // showing its old drawing.
    if (!starts(p->value[9], 'F'))
        return -1;
    TDL_RectS(p->x1, p->y1, p->x2, p->y2, ST_COL_TEXT);
    text(p, 11, 8, "BKGD Transition", 0xE48B1B);
    // The corners are kept because the centre drawing below shifts and narrows the pane. They must
    // be put back before the rate text, which is placed from them, and before returning to the
    // caller.
    const int x1 = p->x1, y1 = p->y1, x2 = p->x2, y2 = p->y2;
    char rate[40];
    // The rate is stop minus start: stop 45 and start 15 show 30. The subtraction is done in 64
    // bits, so extreme values cannot overflow.
    snprintf(rate, sizeof rate, "Trans Rate [%lld]",
             (long long)st_me_number(p->value[14]) - st_me_number(p->value[6]));
    // The centre drawing sits 3 pixels higher than the pane's own texts.
    p->y1 -= 3, p->y2 -= 3;
    static const char* const kSquares[4] = {"Mix", "Nam", "Super\nMix", "Pst Col\nMix"};
    int type = -1;
    for (int k = 0; k < 6 && type < 0; ++k)
        if (starts(p->value[k], 't'))
            type = k;
    if (type >= 0 && type < 4) {
        st_drw_center_image_square(p, kSquares[type], 0);
    } else if (type >= 4) {
        // Wipe and FXU Wipe keep their pattern and direction flags in neighbouring slots, and fxu
        // picks the second of each two.
        const bool fxu = type == 5;
        char dir[24];
        snprintf(dir, sizeof dir, "%s%s", starts(p->value[fxu ? 11 : 10], 't') ? "Reverse" : "Normal",
                 starts(p->value[fxu ? 13 : 12], 't') ? " [N/R]" : "");
        TDL_SymbolS(x1 + 90, y1 + 44, "Direction", 3, ST_COL_TEXT);
        dir[19] = 0;
        TDL_SymbolS(x1 + 90, y1 + 58, dir, 3, ST_COL_TEXT);
        const char* pattern = p->value[fxu ? 8 : 7];
        // The icon uses the full pane width; x2 is narrowed after it, for the under text alone.
        st_drw_bmpimage_strings(p, st_me_pattern_icon(pattern), nullptr);
        p->x2 = x1 + 106;
        p->y1 -= 3, p->y2 -= 3;
        char under[20];
        qlx_strncpy(under, pattern, sizeof under);
        st_drw_under_strings(p, under, 0);
    }
    p->x1 = x1, p->y1 = y1, p->x2 = x2, p->y2 = y2;
    text(p, 90, 24, rate);
    return 0;
}

int st_drw_me_misc_cliptrans_clip(StatusPane* p)
{
    TDL_FillRectS(p->x1, p->y1, p->x2, p->y2, 0x000000);
    if (!starts(p->value[0], 'F'))
        return -1;
    TDL_RectS(p->x1, p->y1, p->x2, p->y2, ST_COL_TEXT);
    const int pair = pairOf(p->value[0]);
    int clip = -1;
    if (pair >= 0) {
        text(p, 11, 6, kClipLabels[pair], 0x78FFFF);
        // The eight thumbnails start at value 1, so a pair's first channel is at 1 + 2 * pair:
        // "FM5&6", pair 2, reads value 5.
        clip = clipOf(p->value[1 + 2 * pair]);
    }
    // Without a clip the picture, name and duration are left out, but the direction is still
    // drawn.
    if (clip >= 0) {
        const int frames = clipFrames(clip);
        if (FMCtrl_IsClipPair(clip))
            TDL_FillRectS(p->x1 + 13, p->y1 + 23, p->x1 + 80, p->y1 + 78, 0x899A57);
        TDL_PutS(p->x1 + 7, p->y1 + 19, G_FMCLIP_up);
        // The same side must be used for the frame index and for the register, or the thumbnail
        // would come from the other half of the clip.
        const int side = FMCtrl_IsClipMain(clip) ? 0 : 1;
        const int reg = FMCtrl_GetClipRegId(clip, side, FMCtrl_GetClipFrameIdx(clip, side));
        SDL_Surface* thumb = reg >= 0 ? FMCtrl2_GetThumbnailMulti(reg, 1) : nullptr;
        // The thumbnail is centred in a 56 by 32 box: one of 48 by 28 is moved in by 4 and 2
        // pixels. Without one, the box is filled black.
        if (thumb)
            TDL_PutS(p->x1 + 12 + (56 - thumb->w) / 2, p->y1 + 22 + (32 - thumb->h) / 2, thumb);
        else
            TDL_FillRectS(p->x1 + 12, p->y1 + 22, p->x1 + 67, p->y1 + 53, 0x000000);
        char name[32];
        qlx_strncpy(name, FMCtrl_GetClipName(clip), sizeof name);
        TDL_SymbolWAddS(p->x1 + 12, p->y1 + 59, 62, name, "..", 3, ST_COL_TEXT);
        if (FMCtrl_IsClipExtended(clip)) {
            TDL_FillRectA(p->x1 + 61, p->y1 + 23, p->x1 + 70, p->y1 + 34, 0x000000, 128);
            text(p, 62, 24, "E", 0x00FF00);
        }
        if (FMCtrl_GetClipAncillary(clip) == 1) {
            TDL_FillRectA(p->x1 + 61, p->y1 + 38, p->x1 + 70, p->y1 + 49, 0x000000, 128);
            text(p, 62, 39, "A", 0xE48B1B);
        }
        text(p, 90, 19, "Duration");
        char duration[48];
        // At 30 frames per second, 95 frames read "00:03:05 [95]". Without a positive frame rate
        // the division is avoided and the bare count is shown.
        if (SYS_FrameRate > 0)
            snprintf(duration, sizeof duration, "00:%02d:%02d [%d]", frames / SYS_FrameRate,
                     frames % SYS_FrameRate, frames);
        else
            snprintf(duration, sizeof duration, "[%3d]", frames);
        text(p, 90, 33, duration);
    }
    text(p, 90, 51, "Direction");
    char dir[24];
    snprintf(dir, sizeof dir, "%s%s", starts(p->value[9], 't') ? "Reverse" : "Normal",
             starts(p->value[10], 't') ? " [N/R]" : "");
    text(p, 90, 65, dir);
    return 0;
}

int st_drw_me_misc_cliptrans_indicator(StatusPane* p)
{
    TDL_FillRectS(p->x1, p->y1, p->x2, p->y2, 0x000000);
    if (!starts(p->value[0], 'F'))
        return -1;
    TDL_RectS(p->x1, p->y1, p->x2, p->y2, ST_COL_TEXT);
    // The pair names the clip label and the recall thumbnail of its first channel.
    const int pair = pairOf(p->value[0]);
    if (pair < 0)
        return -1;
    // The thumbnails start at value 5 in this pane's row, not at 1 as in the clip pane.
    const int clip = clipOf(p->value[5 + 2 * pair]);
    if (clip < 0)
        return -1;
    auto n = [&](int slot) { return st_me_number(p->value[slot]); };
    auto t = [&](int slot) { return starts(p->value[slot], 't'); };
    // The background direction follows the wipe in use: the Wipe flag if Wipe is on, else the FXU
    // Wipe flag if that is on. The mix types never count as reversed.
    const bool bkgdReverse = (t(13) && t(16)) || (!t(13) && t(14) && t(17));
    const bool clipReverse = t(15), alternate = t(21);
    const int start = n(1), bStart = n(2), bStop = n(3), C = n(4), T = n(18);
    // The clip's stop is its start plus its length, held to 999; the sum is made in 64 bits before
    // the limit applies.
    const int S = (int)std::min((long long)start + clipFrames(clip), 999LL);
    char s[48];
    snprintf(s, sizeof s, "Current [%d]", C);
    text(p, 155, 20, s);
    text(p, 12, 67, "BKGD Trans", 0xE48B1B);
    snprintf(s, sizeof s, "Start [%d]", bStart);
    text(p, 12, 81, s);
    snprintf(s, sizeof s, "Stop [%d]", bStop);
    text(p, 306, 81, s);
    text(p, 12, 110, kClipLabels[pair], 0x78FFFF);
    snprintf(s, sizeof s, "Start [%d]", start);
    text(p, 12, 124, s);
    text(p, 81, 28, "[0]");
    text(p, 281, 15, "Trans Rate", 0x49E69E);
    snprintf(s, sizeof s, "[%d]", T);
    text(p, 281, 28, s);
    snprintf(s, sizeof s, "Stop [%d]", S);
    text(p, 306, 124, s);
    TDL_FillRectS(p->x1 + 93, p->y1 + 45, p->x1 + 283, p->y1 + 49, 0x49E69E);
    TDL_LineHS(p->x1 + 93, p->y1 + 50, 191, 0x8A8A8A);
    // Everything below divides by the rate, so a rate of zero or less leaves the scale without
    // bars and markers.
    if (T > 0) {
        bar(p, bStart, bStop, T, 75);
        bar(p, start, S, T, 115);
        long long q;
        // The background marker runs from 0 to T, or from T to 0 in reverse, and jumps back to its
        // starting end once C reaches T. With T 60 and C 20 it stands at pixel 63 forward and 126
        // in reverse; with C 60 at 0 and 189.
        if (!bkgdReverse)
            q = C == T ? 0 : C;
        else
            q = C == T ? T : (long long)T - C;
        marker(p, scale(q, T), 44);
        // The clip marker returns to its starting end in the same way when Normal/Reverse is on.
        // Otherwise it stays at the far end when C equals T.
        if (alternate) {
            if (!clipReverse)
                q = C == T ? 0 : C;
            else
                q = C == T ? T : (long long)T - C;
        } else {
            q = clipReverse ? (long long)T - C : C;
        }
        marker(p, scale(q, T), 97);
    }
    // The side lines stand just outside columns 93 to 283, so neither bars nor markers touch them.
    for (int x : {91, 92, 284, 285})
        TDL_LineVS(p->x1 + x, p->y1 + 44, 106, ST_COL_TEXT);
    return 0;
}
