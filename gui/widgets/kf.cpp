// The key-frame region store, its timeline order, the top-area status and the Time Line rows.
#include "widgets/kf.h"

#include <cstdio>
#include <cstring>

#include "base/banks.h"
#include "base/device.h"
#include "widgets/frameservices.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "base/timecode.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/nb.h"

namespace {
const int LOGMOD = 9;
// Marks a free place in RegionPriority; it lies outside the region indexes, so inRange rejects it.
const int kNoPlace = 255;
const uint32_t kTally02 = 0x000200AA, kTally10 = 0x001000AA, kTally11 = 0x001100AA;
// Payload bytes before the variable part: reference/selection, running status, effect.
const int kLen02 = 7, kLen10 = 12, kLen11 = 39;
const PageId kTimelinePage = 0x61110000;
// Press value that makes KF_DrawTopArea draw even when nothing has changed.
const int kForced = 777;
const unsigned kWhite = 0xFFFFFF, kNameBlock = 0x323049, kEdgeDark = 0x1E1C35,
               kEdgeLight = 0x645871, kGrey = 0xC8C8C8, kOrange = 0xE48B1B, kCyan = 0x00FFFF;

// The page handler bound by KF_Create, to which KF_Proc passes its messages.
ProcDef g_def = {nullptr, nullptr};
int pushed_before = 0;
int g_tickCount = 0;
// The window as last drawn at the foot of the page; -1 asks for drawing it whatever it holds.
int g_shownStart = -1, g_shownEnd = -1;
// Highest allowed RegionScroll, set by kf_tl_create and used to limit the knob.
int g_scrollRange = 0;

bool inRange(int i) { return i >= 0 && i < KF_REGIONS; }

// ---------------------------------------------------------------- tallied fields

void init_tlybuf(KFRegion& r)
{
    // Resets only what tallies deliver; name, code, selection, assignment and display mode are
    // left to KF_Init.
    r.effect_no = 0;
    qlx_strncpy(r.effect_name, "--------", sizeof r.effect_name);
    r.lock = 0;
    r.lead_start = r.lead = r.end_time = r.alt_time = 0;
    r.free_kf = r.kf_count = 0;
    r.loop_start = r.loop_end = r.loop_count = r.loop_on = r.loop_pass = 0;
    r.now_time = r.now_kf = r.direction = 0;
    memset(r.kf_dur, 0, sizeof r.kf_dur);
    memset(r.kf_mark, 0, sizeof r.kf_mark);
    r.row_redraw = r.tl_redraw = 1;
}

// Big-endian pair: 0x01 0x2C gives 300.
int be16(const uint8_t* p) { return p[0] << 8 | p[1]; }

// A BCD timecode hh mm ss ff (sign in bit 7 of hh) in frames, through its text.
int bcdFrames(const uint8_t* p)
{
    // Printing BCD bytes in hex yields their decimal digits: 81 02 03 04 becomes "-01:02:03:04".
    // The masks drop the flag bits above the digits.
    char text[24];
    snprintf(text, sizeof text, "%s%02X:%02X:%02X:%02X", (p[0] & 0x80) ? "-" : "", p[0] & 0x3F,
             p[1] & 0x7F, p[2] & 0x7F, p[3] & 0x3F);
    return TC2Frame(text);
}

// The region of a tally's code; unused codes (240 and above) name no region.
KFRegion* regionOfCode(int code)
{
    // Tested before the search, because several table entries share code 240 and the first of them
    // would match.
    if (code >= KF_CODE_UNUSED)
        return nullptr;
    for (KFRegion& r : Region)
        if (r.code == code)
            return &r;
    return nullptr;
}

// Region indexes of the selection bits: bytes 1 to 6, bit 0 first (-1: not used).
const int kSelectBits[6][8] = {
    {3, 0, 1, 2, 46, 43, 44, 45},
    {4, 5, 6, 7, 8, 9, 10, 11},
    {12, 13, 14, 15, 16, 17, 18, 19},
    {-1, -1, -1, -1, -1, -1, -1, -1},
    {28, 29, 30, 31, 32, 33, 34, 35},
    {36, 37, 38, 39, 40, 41, 42, 47},
};

void tally02(const uint8_t* p)
{
    // RefRegion holds a region code, not an index; regionOfCode turns it into a record.
    RefRegion = p[0];
    int before[KF_REGIONS];
    // The payload states the whole selection, so the old one is saved for comparison and cleared
    // first.
    for (int i = 0; i < KF_REGIONS; ++i) {
        before[i] = Region[i].selected;
        Region[i].selected = 0;
        Region[i].row_redraw = 1;
    }
    for (int b = 0; b < 6; ++b)
        for (int bit = 0; bit < 8; ++bit) {
            // Payload byte 1 with bit 0 set selects region 3, with bit 4 region 46. Byte 3 with
            // bit 0 set selects region 12 and, eight further on, region 20.
            const int i = kSelectBits[b][bit];
            if (i < 0 || !(p[b + 1] & (1 << bit)))
                continue;
            Region[i].selected = 1;
            if (b == 2)
                Region[i + 8].selected = 1;  // the unit's global region goes with it
        }
    bool changed = false;
    for (int i = 0; i < KF_REGIONS; ++i)
        changed |= before[i] != Region[i].selected;
    // Selection can decide the display order, so the order is rebuilt before listeners are told. A
    // tally that repeats the selection does neither.
    if (changed) {
        KF_InitPriority();
        SendMessage(LMSG_REGSELCHANGE, 0, 0, 0, 0);
    }
    // Counted after KF_InitPriority, which may have put other regions into the shown rows.
    int shownSelected = 0;
    for (KFRegion* r : tlDisp)
        shownSelected += r && r->selected ? 1 : 0;
    // More selected rows mean rarer drawing: three selected rows give 30, the tick sum that
    // kf_tl_proc must exceed.
    GL_TimelineDrawInterval = 10 * shownSelected;
    Log_Output(2, LOGMOD, "GL_TimelineDrawInterval = %d", GL_TimelineDrawInterval);
}

void tally10(const uint8_t* p)
{
    KFRegion* r = regionOfCode(p[0]);
    if (!r)
        return;
    const int kfBefore = r->now_kf;
    r->now_time = bcdFrames(p + 3);
    r->now_kf = be16(p + 7);
    // Bit 0 means running and bit 4 backwards: 0x01 gives 1, 0x11 gives -1, and 0x10 gives 0
    // because it is not running.
    r->direction = !(p[9] & 0x01) ? 0 : (p[9] & 0x10) ? -1 : 1;
    // One byte holds both loop fields: 0x83 is loop on, pass 3.
    r->loop_on = (p[11] & 0x80) ? 1 : 0;
    r->loop_pass = p[11] & 0x7F;
    r->tl_redraw = 1;
    // The time may change with each tally, so listeners hear only of a new key frame; the row is
    // redrawn either way.
    if (r->now_kf != kfBefore)
        SendMessage(LMSG_REGIONSTATUS, (MsgArg)r, 0, 0, 0);
}

void tally11(const uint8_t* p, int length)
{
    KFRegion* r = regionOfCode(p[0]);
    if (!r)
        return;
    const int effectBefore = r->effect_no, countBefore = r->kf_count;
    r->effect_no = be16(p + 1);
    // The payload's eight characters carry no terminator, so it is added here.
    memcpy(r->effect_name, p + 3, 8);
    r->effect_name[8] = 0;
    r->lock = (p[11] & 0x02) ? 1 : 0;
    r->free_kf = be16(p + 12);
    int count = be16(p + 16);
    // Key frames are numbered from 1 to KF_KEYFRAMES, and the clamp keeps count within the arrays
    // that use those numbers.
    if (count > KF_KEYFRAMES)
        count = KF_KEYFRAMES;
    r->kf_count = count;
    // a is where the lead ends and key frame 1 stands, b the length of the lead. With a = 100 and
    // b = 25 the lead starts at 75, and drawKeyFrames adds both again to reach 100.
    const int a = bcdFrames(p + 18), b = bcdFrames(p + 22);
    r->lead = b;
    r->lead_start = a - b;
    r->end_time = bcdFrames(p + 26);
    r->alt_time = bcdFrames(p + 30);
    r->loop_start = be16(p + 34);
    r->loop_end = be16(p + 36) & 0x7FFF;
    r->loop_count = p[38];
    // Only the key frames the payload holds; the rest of the count reads as empty.
    const int present = (length - kLen11) / 2;
    // A payload of 45 bytes holds (45 - 39) / 2 = 3 key frames, whatever its count says. All
    // remaining entries are cleared, so nothing of a longer earlier effect stays.
    for (int m = 1; m <= KF_KEYFRAMES; ++m) {
        if (m <= count && m <= present) {
            const uint8_t* k = p + kLen11 + 2 * (m - 1);
            r->kf_mark[m] = (k[0] & 0x80) ? 1 : 0;
            // The duration has 11 bits, three of them in the first byte: 0x81 0x2C gives mark 1
            // and 300 frames.
            r->kf_dur[m] = (int16_t)((k[0] & 0x07) << 8 | k[1]);
        } else {
            r->kf_mark[m] = 0;
            r->kf_dur[m] = 0;
        }
    }
    r->row_redraw = 1;
    // New lead and end times can move the window that all shown rows share.
    tlSETime_redraw = 1;
    if (r->effect_no != effectBefore || r->kf_count != countBefore)
        SendMessage(LMSG_REGIONSTATUS, (MsgArg)r, 0, 0, 0);
}

// ---------------------------------------------------------------- order

int placeOf(int region)
{
    // First place that holds the region, or -1 when it is not listed.
    for (int p = 0; p < KF_REGIONS; ++p)
        if (RegionPriority[p] == region)
            return p;
    return -1;
}

// The places behind `place` move up one; the last becomes free.
void takeOut(int place)
{
    for (int p = place; p < KF_REGIONS - 1; ++p)
        RegionPriority[p] = RegionPriority[p + 1];
    RegionPriority[KF_REGIONS - 1] = kNoPlace;
}

void init_priority()
{
    // New regions go in at place 0, so counting down leaves them in rising order: with 2 and 5
    // both new, 5 enters first and 2 then lands in front of it.
    for (int i = KF_REGIONS - 1; i >= 0; --i) {
        const KFRegion& r = Region[i];
        const int at = placeOf(i);
        // Unassigned regions and those with display mode 2 leave the order; the others keep their
        // place.
        if (!r.assigned || r.display == 2) {
            if (at >= 0)
                takeOut(at);
        } else if (at < 0) {
            // The shift drops the last place, which is free as long as no region is listed twice
            // and the list has no gaps.
            memmove(RegionPriority + 1, RegionPriority, sizeof(int) * (KF_REGIONS - 1));
            RegionPriority[0] = i;
        }
    }
    int n = 0;
    auto put = [&n](int i) { tlPriority[n++] = &Region[i]; };
    // With GL_TimelineDisplayPriority set, the first pass takes the selected regions and the
    // second the rest, each in RegionPriority order: 4, 0, 1 with 0 selected becomes 0, 4, 1.
    // Without it, only the first pass adds regions, those with display mode 0.
    for (int pass = 0; pass < 2; ++pass)
        for (int p = 0; p < KF_REGIONS; ++p) {
            const int i = RegionPriority[p];
            if (!inRange(i))
                continue;
            if (!GL_TimelineDisplayPriority) {
                if (pass == 0 && Region[i].display == 0)
                    put(i);
            } else if ((pass == 0) == (Region[i].selected != 0)) {
                put(i);
            }
        }
    // The places left over point to the shared empty region, so tlPriority has no null entries
    // after this.
    while (n < KF_REGIONS)
        tlPriority[n++] = &Region[KF_EMPTY_REGION];
}

// tlDisp from place RegionScroll on; the shown rows and the window are drawn again.
void tl_regionscroll()
{
    for (int k = 0; k < KF_TL_ROWS; ++k) {
        const int place = RegionScroll + k;
        // A place outside the list shows the empty region, so a row has a record even when
        // RegionScroll is off range.
        tlDisp[k] = place >= 0 && place < KF_REGIONS ? tlPriority[place] : &Region[KF_EMPTY_REGION];
        tlDisp[k]->row_redraw = 1;
    }
    tlSETime_redraw = 1;
}

// ---------------------------------------------------------------- timeline drawing

int tlPos(int t)
{
    // Maps a time to pixels, 0 at the window's start and 500 at its end: in a window from 0 to
    // 1000, time 250 gives 125. Times outside give results below 0 or above 500, which callers
    // clip. The test prevents a division by zero, and the product is formed in 64 bits so that
    // long times do not overflow.
    if (tlETime == tlSTime)
        return 0;
    return (int)(500LL * ((long long)t - tlSTime) / ((long long)tlETime - tlSTime));
}

int rowTop(int a) { return 76 + 45 * a; }

void drawWindowTime(int x, int frames)
{
    TDL_FillRectS(x, 535, x + 70, 546, kNameBlock);
    TDL_SymbolS(x, 535, Frame2TC(frames, 4), 3, kWhite);
    TDL_UpdateRect(x, 535, x + 70, 546);
}

void tl_draw_setime()
{
    const int latest = TC2Frame("23:59:59:00"), zero = TC2Frame("00:00:00:00");
    // The window runs from the earliest lead start to the latest end of the shown rows. Lead
    // starts of 0 or from 23:59:59:00 on are ignored, so a row still holding its reset values does
    // not pull the start to zero.
    int start = -1, end = zero;
    for (KFRegion* r : tlDisp) {
        if (!r)
            continue;
        if (r->lead_start > 0 && r->lead_start < latest && (start < 0 || r->lead_start < start))
            start = r->lead_start;
        if (r->end_time > end)
            end = r->end_time;
    }
    if (start < 0)
        start = zero;
    // Keeps the window from running backwards; equal ends are handled in tlPos.
    if (end < start)
        end = start;
    bool changed = false;
    // The negative mark forces the time onto a freshly drawn page even when the window has not
    // moved.
    if (start != tlSTime || g_shownStart < 0) {
        tlSTime = start;
        drawWindowTime(117, start);
        g_shownStart = 1;
        changed = true;
    }
    if (end != tlETime || g_shownEnd < 0) {
        tlETime = end;
        drawWindowTime(617, end);
        g_shownEnd = 1;
        changed = true;
    }
    // Each pixel position in a row depends on the window, so all shown rows need their timeline
    // again.
    if (changed)
        for (KFRegion* r : tlDisp)
            if (r)
                r->tl_redraw = 1;
    tlSETime_redraw = 0;
}

void drawShades(int x, int len, int y0, bool band)
{
    if (len <= 0)
        return;
    // Pairs of lines grow lighter from the middle outwards, from black to 0x606060, or to 0x006060
    // inside a loop band.
    for (int k = 0; k <= 6; ++k) {
        const unsigned c = (unsigned)k * (band ? 0x001010u : 0x101010u);
        TDL_LineHS(x, y0 + 21 - k, len, c);
        TDL_LineHS(x, y0 + 22 + k, len, c);
    }
}

void drawKeyFrames(const KFRegion& r, int y0)
{
    const int count = r.kf_count < KF_KEYFRAMES ? r.kf_count : KF_KEYFRAMES;
    // A loop whose start lies behind its end covers nothing.
    const bool loop = r.loop_on && r.loop_start < r.loop_end;
    bool band = false;
    int stack = 0;
    // Key frame 1 stands at the end of the lead; each duration then leads to the next key frame.
    // The 64-bit sum does not overflow over a long list.
    long long s = (long long)r.lead_start + r.lead;
    for (int m = 1; m <= count; ++m) {
        const int p0 = tlPos((int)s);
        s += r.kf_dur[m];
        // The last key frame has nothing behind it, so its bar gets length 0 and drawShades skips
        // it.
        const int p1 = m == count ? p0 : tlPos((int)s);
        // The band covers the bars from loop_start up to, but not including, that of loop_end.
        if (loop && m == r.loop_start)
            band = true;
        if (loop && m == r.loop_end)
            band = false;
        // Key frames with duration 0 share one position with the next. Durations 0, 0, 50 count up
        // to 3, and the number is printed once, at the third.
        ++stack;
        const bool endsStack = r.kf_dur[m] != 0 || m == count;
        const int stacked = stack;
        if (endsStack)
            stack = 0;
        // Band and stack are updated above this exit, so key frames left of the window still count
        // for those inside.
        if (p1 < 0 || p0 > 500)
            continue;
        const int a = p0 < 0 ? 0 : p0, b = p1 > 500 ? 500 : p1;
        drawShades(150 + a, b - a, y0, band);
        // A key frame left of the window may have a bar reaching into it, but its marker is not
        // drawn.
        if (p0 < 0)
            continue;
        const int x = 150 + p0;
        for (int k = 0; k <= 6; ++k) {
            const unsigned c = (unsigned)k * 0x101010u;
            TDL_LineHS(x, y0 + 15 + k, 1, c);
            TDL_LineHS(x, y0 + 28 - k, 1, c);
        }
        // Four lines of 1, 3, 5 and 7 pixels form a triangle pointing up at the key frame.
        for (int j = 0; j < 4; ++j)
            TDL_LineHS(x - j, y0 + 30 + j, 2 * j + 1, kWhite);
        if (r.kf_mark[m])
            TDL_SymbolS(147 + p0, y0 + 3, "P", 3, kOrange);
        if (band && m == r.loop_start) {
            char text[32];
            // A loop count of 0 shows as "inf"; otherwise pass 2 of 5 shows as "2/5".
            if (r.loop_count == 0)
                snprintf(text, sizeof text, "inf");
            else
                snprintf(text, sizeof text, "%d/%d", r.loop_pass, r.loop_count);
            TDL_SymbolS(153 + p0, y0 + 3, text, 3, 0x00DDD4);
        }
        if (endsStack && stacked > 1) {
            char text[16];
            snprintf(text, sizeof text, "%d", stacked);
            TDL_SymbolS(155 + p0, y0 + 33, text, 3, kWhite);
        }
    }
}

void drawNow(const KFRegion& r, int y0)
{
    const int p = tlPos(r.now_time);
    if (p < 0 || p > 500)
        return;
    // At a standstill a short yellow bar marks the time. When running, a red line over the whole
    // row is drawn, with an arrow head narrowing from 11 pixels to 1 in the running direction.
    if (r.direction == 0) {
        for (int x = 149; x <= 151; ++x)
            TDL_LineVS(x + p, y0 + 15, 15, 0xFFFF00);
        return;
    }
    TDL_LineVS(150 + p, y0, 45, 0xFF0000);
    TDL_LineVS(151 + p, y0, 45, 0xFF0000);
    for (int j = 0; j < 6; ++j) {
        const int x = r.direction > 0 ? 151 + p + j : 149 + p - j;
        TDL_LineVS(x, y0 + 17 + j, 11 - 2 * j, kCyan);
    }
}

void tl_drawtl(KFRegion& r, int a)
{
    const int y0 = rowTop(a);
    TDL_FillRectS(99, y0, 700, y0 + 44, a % 2 == 0 ? 0x100E18 : 0x000000);
    // Rows of the empty region get only the background and the two limits.
    if (r.code < KF_CODE_UNUSED) {
        TDL_SymbolPS(102, y0 + 8, 7, Frame2TC(r.lead, 2), 3, kGrey);
        char text[32];
        snprintf(text, sizeof text, "%-2d/%-2d", r.now_kf, r.kf_count);
        TDL_SymbolPS(102, y0 + 24, 7, text, 3, kGrey);
        TDL_SymbolS(656, y0 + 12, Frame2TC(r.end_time, 3), 1, kGrey);
        TDL_SymbolS(656, y0 + 25, Frame2TC(r.alt_time, 3), 1, kOrange);
        // The lead bar is clipped to 0 and 500; if it lies wholly outside, l1 ends up below l0 and
        // nothing is drawn.
        int l0 = tlPos(r.lead_start), l1 = tlPos((int)((long long)r.lead_start + r.lead));
        l0 = l0 < 0 ? 0 : l0;
        l1 = l1 > 500 ? 500 : l1;
        if (l1 >= l0)
            TDL_LineHS(150 + l0, y0 + 28, l1 - l0 + 1, 0x003296);
        drawKeyFrames(r, y0);
        drawNow(r, y0);
    }
    // The limits at positions 0 and 500 come last, so that bars and markers do not cover them.
    TDL_LineVS(150, y0, 45, 0xB4B4B4);
    TDL_LineVS(650, y0, 45, 0xB4B4B4);
    TDL_UpdateRect(99, y0, 700, y0 + 44);
    r.tl_redraw = 0;
}

void tl_draw(KFRegion& r, int a)
{
    const int y0 = rowTop(a);
    TDL_FillRectS(4, y0 + 2, 92, y0 + 43, kNameBlock);
    TDL_LineHS(4, y0 + 2, 89, kEdgeDark);
    TDL_LineVS(4, y0 + 2, 42, kEdgeDark);
    TDL_LineHS(4, y0 + 43, 89, kEdgeLight);
    TDL_LineVS(92, y0 + 2, 42, kEdgeLight);
    if (r.code < KF_CODE_UNUSED) {
        // The reference region's colour wins over the selected one. RefRegion is compared with the
        // code, not the index.
        const unsigned c = r.code == RefRegion ? kCyan : r.selected ? kWhite : 0x59566F;
        TDL_SymbolWS(10, y0 + 9, 78, r.name, 5, c);
        char text[16];
        snprintf(text, sizeof text, "# %d", r.effect_no);
        TDL_SymbolS(20, y0 + 25, text, 3, c);
        TDL_SymbolS(64, y0 + 25, r.lock ? " L" : " ", 3, c);
    }
    // Draws the timeline part too and clears tl_redraw, so a row drawn here is not drawn again in
    // the same tick.
    tl_drawtl(r, a);
    TDL_UpdateRect(0, y0 + 2, 98, y0 + 43);
    r.row_redraw = 0;
}

void drawRows(bool whole)
{
    for (int a = 0; a < KF_TL_ROWS; ++a) {
        KFRegion* r = tlDisp[a];
        if (!r)
            continue;
        if (whole)
            tl_draw(*r, a);
        else if (r->tl_redraw)
            tl_drawtl(*r, a);
    }
}

int kf_tl_create(int on)
{
    if (!on)
        return 1;
    TDL_FillRectS(97, 530, 702, 550, kNameBlock);
    TDL_UpdateRect(97, 530, 702, 550);
    KF_InitPriority();
    // Real regions stand before the fillers, so the first unused code ends the count.
    int n = 0;
    while (n < KF_REGIONS && tlPriority[n]->code < KF_CODE_UNUSED)
        ++n;
    // At the highest scroll the last region stands in the bottom row; when all regions fit, the
    // range is 0.
    g_scrollRange = n - KF_TL_ROWS > 0 ? n - KF_TL_ROWS : 0;
    NB_SetMinMax(1, 0, g_scrollRange);
    // RegionScroll survives leaving the page, but the list may have become shorter since.
    if (RegionScroll > g_scrollRange)
        RegionScroll = g_scrollRange;
    if (RegionScroll < 0)
        RegionScroll = 0;
    NB_SetVar(1, RegionScroll);
    tl_regionscroll();
    g_tickCount = 0;
    // Has to precede tl_draw_setime, which then writes both times anew and sets the window the
    // rows are drawn with.
    g_shownStart = g_shownEnd = -1;
    tl_draw_setime();
    drawRows(true);
    return 0;
}

int kf_tl_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == LMSG_KNOBVAR && ax == 1) {
        int v = (int)bx;
        // The knob may report values beyond the range; the limited value is written back to it.
        // The rows are only marked here and drawn on a later tick.
        v = v < 0 ? 0 : v > g_scrollRange ? g_scrollRange : v;
        RegionScroll = v;
        NB_SetVar(1, v);
        tl_regionscroll();
        return 0;
    }
    if (type != MSG_TICK)
        return 0;
    g_tickCount += (int)ax;
    // The tick amounts must exceed the interval, so with interval 0 any positive tick draws.
    if (g_tickCount <= GL_TimelineDrawInterval)
        return 0;
    g_tickCount = 0;
    // Full rows go first and clear both flags; drawRows(false) then handles those where only the
    // timeline changed.
    for (int a = 0; a < KF_TL_ROWS; ++a)
        if (tlDisp[a] && tlDisp[a]->row_redraw)
            tl_draw(*tlDisp[a], a);
    drawRows(false);
    // A moved window marks the rows again, and they take the new scale on the next drawing tick.
    if (tlSETime_redraw)
        tl_draw_setime();
    return 0;
}

// " Sub" shows as "S" and " GLB" as "G" in the top area.
void shortName(const char* name, char* out, int size)
{
    // "FXU1 GLB" becomes "FXU1G": the letter replaces the space, and the rest of the name closes
    // up behind it.
    qlx_strncpy(out, name ? name : "", size);
    for (const char* from : {" Sub", " GLB"})
        if (char* at = strstr(out, from)) {
            at[0] = from[1];
            memmove(at + 1, at + 4, strlen(at + 4) + 1);
        }
}

bool topAreaHidden()
{
    if (Frame_MenuMacroEdit()) {
        // While the menu macro editor records, only page groups 0x61 and 0x71 keep the status,
        // apart from the pages listed. The group is the top byte, so the Time Line page 0x61110000
        // belongs to 0x61 and keeps it.
        const PageId page = GL_NowPage, group = page >> 24;
        if ((group != 0x61 && group != 0x71) || page == 0x71440002 || page == 0x61130000 ||
            page == 0x61140000 || page == 0x61150000 || page == 0x61170000)
            return true;
    }
    return GL_AllPageDisplayMode != 0;
}
}  // namespace

// ---------------------------------------------------------------- data

KFRegion Region[KF_REGIONS];
// Shares its index with RegionCodeTable and Region; the order of one cannot change without the
// others.
const char* const RegionNameTable[KF_REGIONS] = {
    ME_BANK_WORDS,
    "USER1", "USER2", "USER3", "USER4", "USER5", "USER6", "USER7", "USER8",
    "FXU1", "FXU2", "FXU3", "FXU4", "FXU5", "FXU6", "FXU7", "FXU8",
    "FXU1 GLB", "FXU2 GLB", "FXU3 GLB", "FXU4 GLB", "FXU5 GLB", "FXU6 GLB", "FXU7 GLB", "FXU8 GLB",
    "DEV1", "DEV2", "DEV3", "DEV4", "DEV5", "DEV6", "DEV7", "DEV8", "DEV9", "DEV10", "DEV11", "DEV12",
    "P-BUS", "GPI", "RTR", ME_BANK_WORDS_WITH(" Sub"), "MACRO",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
};
// Codes differ from indexes: region 3 has code 0 and region 43 code 5. Codes from KF_CODE_UNUSED
// on mark entries without a region.
const int RegionCodeTable[KF_REGIONS] = {
    1, 2, 3, 0, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
    32, 33, 34, 35, 36, 37, 38, 39, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59,
    64, 65, 66, 5, 6, 7, 4, 69,
    240, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240, 240, 254,
};
// Region index at each place of the timeline order, or kNoPlace; tlPriority is derived from it.
int RegionPriority[KF_REGIONS];
// Default order, which puts each bank directly before its " Sub" bank: 0, 43, 1, 44. Every region
// appears once, so the list fills RegionPriority at most exactly.
const int TlAssign_TBL_List[KF_REGIONS] = {
    0, 43, 1, 44, 2, 45, 3, 46,
    4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
    47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,
};
KFRegion* tlPriority[KF_REGIONS];
KFRegion* tlDisp[KF_TL_ROWS];
int tlSTime = 0, tlETime = 0, tlSETime_redraw = 0;
int RefRegion = 0;
int RegionScroll = 0;
int GL_TimelineDrawInterval = 0;
ProcDef kf_tl = {kf_tl_proc, kf_tl_create};

// ---------------------------------------------------------------- object

int KF_Create(void* definition, int)
{
    if (definition) {
        // The two pointers are copied, so the caller's ProcDef need not stay alive.
        g_def = *static_cast<ProcDef*>(definition);
        if (g_def.create)
            g_def.create(1);
        return 0;
    }
    // The old handler is told with 0 before it is cleared; later messages other than tallies then
    // go nowhere.
    if (g_def.create)
        g_def.create(0);
    g_def = {nullptr, nullptr};
    return 1;
}

int KF_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    // Tallies update the store whether or not a page is bound, so a page opened later finds
    // current data.
    if (type == MSG_BINTALLY) {
        KF_TallyProc((uint32_t)ax, (const uint8_t*)bx, (int)cx);
        return 0;
    }
    if (g_def.proc)
        g_def.proc(type, ax, bx, cx, dx);
    return 0;
}

int KF_TallyProc(uint32_t value, const uint8_t* payload, int length)
{
    const int need = value == kTally02 ? kLen02 : value == kTally10 ? kLen10
                     : value == kTally11                           ? kLen11
                                                                   : -1;
    // 1 tells the caller that the tally is not one of the three handled here. A tally that is too
    // short is theirs but gets dropped with 0, before any byte is read.
    if (need < 0)
        return 1;
    if (!payload || length < need) {
        Log_Output(2, LOGMOD, "KF_TallyProc: %08X of [%d] bytes dropped, [%d] needed.", value,
                   length, need);
        return 0;
    }
    if (value == kTally02)
        tally02(payload);
    else if (value == kTally10)
        tally10(payload);
    else
        tally11(payload, length);
    return 0;
}

int KF_Init()
{
    for (int i = 0; i < KF_REGIONS; ++i) {
        KFRegion& r = Region[i];
        r.name = RegionNameTable[i];
        r.code = RegionCodeTable[i];
        r.selected = r.assigned = r.display = 0;
        // With all places free and no region assigned, KF_InitPriority below fills tlPriority and
        // tlDisp with the empty region.
        RegionPriority[i] = kNoPlace;
        init_tlybuf(r);
    }
    RefRegion = 0;
    KF_InitPriority();
    // A ten-second window stands until the shown regions supply times.
    tlSTime = TC2Frame("01:00:00:00");
    tlETime = TC2Frame("01:00:10:00");
    return 0;
}

int KF_InitCommand()
{
    for (const KFRegion& r : Region) {
        // Codes 4 to 7, the " Sub" banks, are asked for by KF_InitCommand_MP2 instead.
        if (r.code >= KF_CODE_UNUSED || (r.code >= 4 && r.code <= 7))
            continue;
        const uint8_t request[4] = {1, (uint8_t)r.code, 1, 0};
        Net_SendBinCommand(4, 0x008200AA, request, 4);
    }
    Net_SendBinCommand(4, 0x008100AA, nullptr, 0);
    return 0;
}

int KF_InitCommand_MP2()
{
    for (const KFRegion& r : Region) {
        if (r.code < 4 || r.code > 7)
            continue;
        const uint8_t request[4] = {1, (uint8_t)r.code, 1, 0};
        Net_SendBinCommand(4, 0x008200AA, request, 4);
    }
    // Same order as these banks have in RegionCodeTable.
    for (uint8_t sub : {5, 6, 7, 4})
        Net_SendBinCommand(4, 0x008100AA, &sub, 1);
    return 0;
}

int KF_DrawTopArea(int press)
{
    if (topAreaHidden())
        return 1;
    if (GL_NowPage == 0x58290000) {
        // On this page only a forced call draws, and it hands over to the all-page display test's
        // status block.
        if (press != kForced)
            return 1;
        Frame_AllPageDisp(-1);
        return 0;
    }
    KFRegion* r = &Region[0];
    // Region 0 stands in when the reference code is 66 or belongs to no region.
    if (RefRegion != 66)
        if (KFRegion* ref = regionOfCode(RefRegion))
            r = ref;
    const bool forced = press == kForced;
    // kForced is positive itself, so it must not be taken for a pressed button.
    const int pressed = forced ? 0 : press > 0;
    // Redraws only for a changed button state or new data in the shown region.
    if (!forced && pressed == pushed_before && !r->row_redraw && !r->tl_redraw)
        return 1;
    pushed_before = pressed;

    TDL_PutS(508, 6, pressed ? G_KF_on : G_KF_off);
    char text[64];
    snprintf(text, sizeof text, "Effect#: %d (%s)", r->effect_no, r->effect_name);
    TDL_SymbolS(515, 16, text, 4, kWhite);
    snprintf(text, sizeof text, "Free KF: %d", r->free_kf);
    TDL_SymbolS(700, 16, text, 4, kWhite);
    if (strcmp(r->name, "MACRO") == 0) {
        TDL_SymbolS(518, 40, r->name, 7, kCyan);
    } else {
        char name[32];
        shortName(r->name, name, sizeof name);
        TDL_SymbolS(515, 36, name, 8, kCyan);
    }
    snprintf(text, sizeof text, "KF# %d / %d", r->now_kf, r->kf_count);
    TDL_SymbolS(590, 41, text, 4, kWhite);
    TDL_SymbolPS(680, 36, 10, Frame2TC(r->now_time, 4), 8, kWhite);
    TDL_UpdateRect(508, 6, 797, 65);
    // The Time Line page draws its rows from the same flags; clearing them there would make
    // kf_tl_proc miss the change.
    if (GL_NowPage != kTimelinePage)
        r->row_redraw = r->tl_redraw = 0;
    return 0;
}

// ---------------------------------------------------------------- accessors

int KF_IsRegionSelected(int index) { return inRange(index) ? Region[index].selected : 0; }

int KF_SetRegionAssigned(int index, int flag)
{
    // Only stores the flag; the order follows at the next KF_InitPriority.
    if (!inRange(index))
        return -1;
    Region[index].assigned = flag;
    return 0;
}

int KF_IsRegionAssigned(int index) { return inRange(index) ? Region[index].assigned : 0; }

int KF_SetRegionDisplay(int index, int mode)
{
    if (!inRange(index))
        return -1;
    Region[index].display = mode;
    return 0;
}

// An index out of range reads as 2, the mode that keeps a region out of the order.
int KF_GetRegionDisplay(int index) { return inRange(index) ? Region[index].display : 2; }

int KF_SetRegionPriority(int place, int region)
{
    if (!inRange(place))
        return -1;
    // The region is not checked, so kNoPlace can free a place. Duplicates are not removed, and the
    // display order stays as it was until KF_InitPriority.
    RegionPriority[place] = region;
    return 0;
}

int KF_GetRegionPriority(int place) { return inRange(place) ? RegionPriority[place] : kNoPlace; }
const char* KF_GetRegionName(int index) { return inRange(index) ? Region[index].name : nullptr; }
KFRegion* KF_GetRegionStatus(int index) { return inRange(index) ? &Region[index] : nullptr; }

int KF_InitPriority()
{
    // The order comes first, because the shown rows are taken from tlPriority.
    init_priority();
    tl_regionscroll();
    return 0;
}

int KF_InsertRegionPriority(int place, int region)
{
    if (!inRange(place) || !inRange(region))
        return -1;
    // Opens a gap at place and drops the last entry. The old copy goes afterwards: in 4, 5, 6,
    // putting 6 at place 0 gives 6, 4, 5, 6 and then 6, 4, 5. A region moved down ends one place
    // higher up: 4 at place 2 gives 5, 4, 6.
    memmove(RegionPriority + place + 1, RegionPriority + place,
            sizeof(int) * (KF_REGIONS - 1 - place));
    RegionPriority[place] = region;
    for (int p = 0; p < KF_REGIONS; ++p)
        if (p != place && RegionPriority[p] == region) {
            takeOut(p);
            break;
        }
    // A region with display mode 2 would otherwise be taken out again by the rebuild that follows.
    Region[region].display = 0;
    return KF_InitPriority();
}

int KF_DefaultRegionPriority()
{
    int n = 0;
    // Regions hidden earlier return as well, provided they are assigned.
    for (KFRegion& r : Region)
        r.display = 0;
    for (int i : TlAssign_TBL_List)
        if (Region[i].assigned)
            RegionPriority[n++] = i;
    while (n < KF_REGIONS)
        RegionPriority[n++] = kNoPlace;
    return KF_InitPriority();
}
