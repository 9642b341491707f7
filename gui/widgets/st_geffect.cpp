// The Global Effect status panes: combiners and channel outputs with their pane tables.
#include "widgets/st_geffect.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/globals.h"
#include "util/runner.h"
#include "widgets/rows.h"
#include "widgets/st_draw.h"
#include "widgets/st_fxu.h"

namespace {

// SYS_CombineDP by entry 0 to 7: 2k the pair's first-channel flag, 2k + 1 the pair combined.
int D(int i) { return (&SYS_CombineDP[0][0])[i]; }

// A slot outside 0 to ST_PATHS - 1 reads as false, so a caller can pass -1 for a slot its layout
// lacks, as the two-channel output does for Depth. Only the exact lower-case text "true" counts.
bool S(const StatusPane* p, int k) { return k >= 0 && k < ST_PATHS && strcmp(p->value[k], "true") == 0; }
bool Pre(const StatusPane* p, int k) { return k >= 0 && k < ST_PATHS && strcmp(p->value[k], "Pre") == 0; }
// Unlike S and Pre this has no range check, so k must be a real slot of the pane.
int prio(const StatusPane* p, int k) { return GE_PriorityChannel(p->value[k]); }

// The remembered panes, one a drawer, shared by every page that uses it.
constexpr int kDrawers = 25;
// Indexed by the number each drawer gives REMEMBER. The assertion there checks the range only, so
// two drawers given the same number would compile and overwrite each other's pane.
StatusMemory g_memory[kDrawers];

// The remembering step of every drawer here; n is the drawer's own copy.
#define REMEMBER(pane, n)                               \
    static_assert((n) < kDrawers, "one copy a drawer"); \
    StatusPane* p = st_remember(pane, &g_memory[n]);    \
    if (!p)                                             \
        return -1

// ---------------------------------------------------------------- combiners

const char* caption(int group) { return group ? "Ch5-Ch8" : "Ch1-Ch4"; }

// Group 0 is channels 1 to 4 and group 1 channels 5 to 8. For group 1 the flags start at
// SYS_Combine[4], the link is SYS_CombineCh[6] and the text counts from Ch5.
int combiner4(StatusPane* p, int group)
{
    // With four channels the slots fall as Trail 0 to 7, KF Strobe 8 to 15 and Wind 16 to 23,
    // which is the order GE_COMBINER4 lists them in.
    const GELightMasks m = GE_LightMasks(p, 0, 4, 0);
    char text[64];
    const int code = GE_CombineCode4(SYS_Combine + 4 * group, SYS_CombineCh[2 + 4 * group], 1 + 4 * group, text,
                                     sizeof text);
    st_drw_background_areaname(p, 0, caption(group));
    return st_drw_center_image_globaleffect_combiner_trail(p, group, code, m.effect, m.kinds, m.pre, text);
}

int combiner2(StatusPane* p, int group, bool threeD)
{
    const GELightMasks m = GE_LightMasks(p, 0, 2, 0);
    char text[64];
    const int code = GE_CombineCode2(SYS_Combine[4 * group], SYS_Combine[4 * group + 1], 1 + 4 * group, text,
                                     sizeof text);
    st_drw_background_areaname(p, 0, caption(group));
    // The 3D image takes the group and supplies the return value. The other one takes no group,
    // and its result is dropped in favour of 0.
    if (threeD)
        return st_drw_center_image_globaleffect_combiner_trail_3D(p, group, code, m.effect, m.kinds, m.pre, text);
    st_drw_center_image_globaleffect_combiner_trail_e(p, code, m.effect, m.kinds, m.pre, text);
    return 0;
}

// A group here is two independent pairs, 2 * group and 2 * group + 1. Only the odd entries of D,
// the combined flags, are read: group 1 looks at D(5) for Ch5 + Ch6 and D(7) for Ch7 + Ch8.
int combinerDP(StatusPane* p, int group)
{
    const int first = 1 + 4 * group;
    const bool a = D(4 * group + 1) != 0, b = D(4 * group + 3) != 0;
    char text[64];
    if (a && b)
        snprintf(text, sizeof text, "Ch%d + Ch%d, Ch%d + Ch%d", first, first + 1, first + 2, first + 3);
    else if (a)
        snprintf(text, sizeof text, "Ch%d + Ch%d", first, first + 1);
    else if (b)
        snprintf(text, sizeof text, "Ch%d + Ch%d", first + 2, first + 3);
    else
        snprintf(text, sizeof text, "Off");
    const int codes[2] = {a ? 0x12 : 0, b ? 0x12 : 0};
    // Each pair owns twelve slots, so the second starts at base 12, matching the two blocks of
    // GE_COMBINER_DP. The last argument lets wind show together with a trail or strobe, which the
    // other combiners do not ask for.
    const GELightMasks m0 = GE_LightMasks(p, 0, 2, 1), m1 = GE_LightMasks(p, 12, 2, 1);
    const int effect[2] = {m0.effect, m1.effect}, kinds[2] = {m0.kinds, m1.kinds}, pre[2] = {m0.pre, m1.pre};
    st_drw_background_areaname(p, 0, caption(group));
    return st_drw_center_image_globaleffect_combiner_trail_st_dp(p, 2 * group, codes, effect, kinds, pre, text);
}

// ---------------------------------------------------------------- outputs

void outputFrame(StatusPane* p, int n)
{
    char name[16];
    snprintf(name, sizeof name, "Ch%d Out", n);
    st_drw_background_areaname(p, 0, name);
}

int off(StatusPane* p, int n) { return st_drw_center_image_ch_out_off(p, 1, n); }
int consumed(StatusPane* p, int n) { return st_drw_center_image_ch_combine(p, 1, n); }
// Takes up to four cards, each a channel number plus marks: callers add 0x80 to the first priority
// and 0x40 to a shadow. An unused place is 0.
int stack(StatusPane* p, int a, int b, int c, int d) { return st_drw_center_image_ch_out_priority(p, 1, a, b, c, d); }

// The channel list under the mode square: "1 2", "2 3 4" and so on.
std::string channels(int from, int to)
{
    // Both ends are included, so 5 and 7 give "5 6 7". The separator is added only once the string
    // has content, which keeps it free of a leading space.
    std::string s;
    for (int c = from; c <= to; ++c)
        s += (s.empty() ? "" : " ") + std::to_string(c);
    return s;
}

// The square of the group's mode (auto, mix, depth) with the channel list; false when none
// of the three slots is "true" (a slot below 0 does not exist in the layout).
bool modePane(StatusPane* p, int a, int m, int d, const std::string& list)
{
    // The earliest slot wins if several are "true": Auto before Mix before Depth. brickLabel
    // resolves the same clash the other way round.
    const char* mode = S(p, a) ? "Auto" : S(p, m) ? "Mix" : S(p, d) ? "Depth" : nullptr;
    if (!mode)
        return false;
    st_drw_center_image_square(p, mode, 0);
    st_drw_under_strings(p, list.c_str(), 0);
    return true;
}

// Two channels by priority: the second card marked as the first's shadow when its shadow is on.
int pairStack(StatusPane* p, int p1, int p2, bool shadow)
{
    // With priorities 1 and 2 the plain pair is drawn as 0x81, 2, 0, 0. With the shadow on it
    // moves one place along, to 0, 0x81, 0x42, 0.
    return shadow ? stack(p, 0, p1 + 0x80, p2 + 0x40, 0) : stack(p, p1 + 0x80, p2, 0, 0);
}

// Adds the shadow mark to each of the priorities that names channel v.
void shadowOn(int v, std::initializer_list<int*> priorities)
{
    // The match is on the bare channel number, so it must run before any other mark is added: 0x42
    // no longer equals 2. Callers pass a channel of 2 or higher, so a priority of 0, which names
    // no channel, is left alone.
    for (int* q : priorities)
        if (*q == v)
            *q += 0x40;
}

// The later tests overwrite the earlier ones, so Depth beats Mix and Mix beats Auto. With none set
// the label is empty rather than null.
const char* brickLabel(const StatusPane* p)
{
    const char* label = "";
    if (S(p, 1))
        label = "Auto";
    if (S(p, 2))
        label = "Mix";
    if (S(p, 3))
        label = "Depth";
    return label;
}

// Outputs 1 to 4 of a group (g 0) and 5 to 8 (g 4): channel numbers and codes are g higher.
int output1(StatusPane* p, int g)
{
    const int* c = SYS_Combine + g;
    // The link matters only when all four channels combine; it tells one group of four from two
    // pairs.
    const bool K = SYS_CombineCh[2 + g] != 0;
    const int n = 1 + g;
    outputFrame(p, n);
    if (!c[0])
        return off(p, n);
    // The brick forms are tried before the priority forms and need three or four channels in a row
    // from this output. The four-channel brick does not look at K, and with just two channels
    // combined the brick slot is ignored and the pair case below applies.
    if (S(p, 0) && c[1] && c[2] && c[3])
        return st_drw_center_image_ch_out_brick_4ch(p, 1, 0x81 + g, brickLabel(p));
    if (S(p, 0) && c[1] && c[2] && !c[3])
        return st_drw_center_image_ch_out_brick(p, 1, 0x81 + g, brickLabel(p));
    // True from modePane means the square is already drawn; the priority cards are the fallback
    // when no mode slot is "true".
    if (c[1] && !c[2] && !c[3]) {
        if (!modePane(p, 1, 2, 3, channels(n, n + 1)))
            pairStack(p, prio(p, 4), prio(p, 5), S(p, 12));
        return 0;
    }
    if (c[1] && c[2] && !c[3]) {
        if (modePane(p, 1, 2, 3, channels(n, n + 2)))
            return 0;
        int p1 = prio(p, 4), p2 = prio(p, 5), p3 = prio(p, 6);
        // The shadow slot of one channel marks the card of the next: slot 12, Ch1 Shadow, marks
        // channel 2. With priorities Ch1, Ch3, Ch2 and slot 12 on, the stack is 0x81, 3, 0x42, 0.
        // If slots 12 and 13 are both on, only 12 takes effect.
        if (S(p, 12))
            shadowOn(2 + g, {&p2, &p3});
        else if (S(p, 13))
            shadowOn(3 + g, {&p2, &p3});
        return stack(p, p1 + 0x80, p2, p3, 0);
    }
    if (c[1] && c[2] && c[3] && K) {
        if (modePane(p, 1, 2, 3, channels(n, n + 3)))
            return 0;
        // The fourth priority sits in slot 15, away from the first three, because slots 7 to 14
        // hold the per-combiner values and the shadows.
        int p1 = prio(p, 4), p2 = prio(p, 5), p3 = prio(p, 6), p4 = prio(p, 15);
        // Two shadows at once are marked by place in the stack, not by channel. The fourth card is
        // marked in either case, then slot 16 chooses the third card over the second. Priorities 1
        // to 4 become 0x81, 2, 0x43, 0x44 with slot 16 on and 0x81, 0x42, 3, 0x44 with it off.
        if (S(p, 12) && S(p, 14)) {
            p4 += 0x40;
            if (S(p, 16))
                p3 += 0x40;
            else
                p2 += 0x40;
        } else if (S(p, 12)) {
            shadowOn(2 + g, {&p2, &p3, &p4});
        } else if (S(p, 13)) {
            shadowOn(3 + g, {&p2, &p3, &p4});
        } else if (S(p, 14)) {
            shadowOn(4 + g, {&p2, &p3, &p4});
        }
        return stack(p, p1 + 0x80, p2, p3, p4);
    }
    if (c[1] && c[2] && c[3]) {  // two pairs: this output heads the first
        // Here K is 0, since the linked case has returned. Slots 7 to 11 hold the modes and
        // priorities of one combiner, and the table row decides which: Combiner1 for this output,
        // Combiner2 for output 3.
        if (!modePane(p, 7, 8, 9, channels(n, n + 1)))
            pairStack(p, prio(p, 10), prio(p, 11), S(p, 12));
        return 0;
    }
    // Reached when the next channel is not combined, or when the pattern has a gap, such as
    // channels 1, 2 and 4 without 3.
    return consumed(p, n);
}

// This output heads a group only while the first channel of the four is not combined; otherwise
// the group belongs to output 1.
int output2(StatusPane* p, int g)
{
    const int* c = SYS_Combine + g;
    const int n = 2 + g;
    outputFrame(p, n);
    if (!c[1])
        return off(p, n);
    if (S(p, 0) && !c[0] && c[2] && c[3])
        return st_drw_center_image_ch_out_brick(p, 1, 0x82 + g, brickLabel(p));
    // Past this point the first channel is known to be off and no brick is set, so the cases below
    // test only the third and fourth flags.
    if (S(p, 0) || c[0])
        return consumed(p, n);
    if (c[2] && !c[3]) {
        if (!modePane(p, 1, 2, 3, channels(n, n + 1)))
            pairStack(p, prio(p, 4), prio(p, 5), S(p, 13));
        return 0;
    }
    if (c[2] && c[3]) {
        if (modePane(p, 1, 2, 3, channels(n, n + 2)))
            return 0;
        int p1 = prio(p, 4), p2 = prio(p, 5), p3 = prio(p, 6);
        // Slots 13 and 14 mark channels 3 and 4 of the group, again the channel after the one the
        // slot names. Slot 13 wins if both are on.
        if (S(p, 13))
            shadowOn(3 + g, {&p2, &p3});
        else if (S(p, 14))
            shadowOn(4 + g, {&p2, &p3});
        return stack(p, p1 + 0x80, p2, p3, 0);
    }
    return consumed(p, n);
}

// This output heads a pair in two situations: channels 3 and 4 combine alone, or all four are on
// without the link. Otherwise an active channel 3 is drawn as consumed.
int output3(StatusPane* p, int g)
{
    const int* c = SYS_Combine + g;
    const bool K = SYS_CombineCh[2 + g] != 0;
    const int n = 3 + g;
    outputFrame(p, n);
    if (!c[2])
        return off(p, n);
    if (S(p, 0))
        return consumed(p, n);
    // Both earlier flags must be off. With channel 2 on as well, output 2 heads the group of
    // three.
    if (!c[0] && !c[1] && c[3]) {
        if (!modePane(p, 1, 2, 3, channels(n, n + 1)))
            pairStack(p, prio(p, 4), prio(p, 5), S(p, 14));
        return 0;
    }
    // The counterpart of the last priority case in output1. Both depend on the same flags and
    // link, so a change to one condition needs the same change in the other.
    if (c[0] && c[1] && c[3] && !K) {  // two pairs: this output heads the second
        if (!modePane(p, 7, 8, 9, channels(n, n + 1)))
            pairStack(p, prio(p, 10), prio(p, 11), S(p, 14));
        return 0;
    }
    return consumed(p, n);
}

// The last channel of a group has none after it to combine with, so it never heads a stack and
// reads no slots.
int output4(StatusPane* p, int g)
{
    outputFrame(p, 4 + g);
    return SYS_Combine[3 + g] ? consumed(p, 4 + g) : off(p, 4 + g);
}

// The first output of a dual-processor pair k (channels 2k + 1 and 2k + 2) and the second.
int pairFirst(StatusPane* p, int k)
{
    // Pair k runs from 0 to 3; k = 2 gives output 5, with D(4) as its own flag and D(5) as the
    // pair's combined flag.
    const int n = 2 * k + 1;
    outputFrame(p, n);
    if (!D(2 * k))
        return off(p, n);
    if (!D(2 * k + 1))
        return consumed(p, n);
    // The dual-processor layout has no brick slot, so the modes start at slot 0, followed by two
    // priorities and the shadow in slot 5.
    if (!modePane(p, 0, 1, 2, channels(n, n + 1)))
        pairStack(p, prio(p, 3), prio(p, 4), S(p, 5));
    return 0;
}

// Only the pair's combined flag decides: the second channel counts as in use exactly when the pair
// is combined, whatever the first channel's own flag says.
int pairSecond(StatusPane* p, int k)
{
    const int n = 2 * k + 2;
    outputFrame(p, n);
    return D(2 * k + 1) ? consumed(p, n) : off(p, n);
}

}  // namespace

// ---------------------------------------------------------------- what the drawers work out

int GE_CombineCode4(const int c[4], int K, int first, char* text, int size)
{
    // The first channel is the highest bit, so a pattern reads left to right: flags 0, 1, 1, 0
    // give 0x6.
    const int bits = (c[0] ? 8 : 0) | (c[1] ? 4 : 0) | (c[2] ? 2 : 0) | (c[3] ? 1 : 0);
    // Combine groups by pattern: offset of the first channel in the group and the group size.
    struct Row {
        int bits, from, count;
    };
    // The rows cover unbroken runs of one to three channels. No flags at all, or a pattern with a
    // gap such as 0x5 or 0xB, matches no row and keeps the text "Off" and code 0.
    static const Row kRows[] = {{0x8, 0, 1}, {0xC, 0, 2}, {0xE, 0, 3}, {0x4, 1, 1}, {0x6, 1, 2},
                                {0x7, 1, 3}, {0x2, 2, 1}, {0x3, 2, 2}, {0x1, 3, 1}};
    char buf[64];
    int code = 0;
    if (bits == 0xF && !K) {
        snprintf(buf, sizeof buf, "Ch%d + Ch%d & Ch%d + Ch%d", first, first + 1, first + 2, first + 3);
        // High nibble 5 marks the first channels of both pairs, bits 1 and 4, and low nibble 2 is
        // the size of each pair.
        code = 0x52;
    } else if (bits == 0xF) {
        snprintf(buf, sizeof buf, "Ch%d + Ch%d + Ch%d + Ch%d", first, first + 1, first + 2, first + 3);
        code = 0x18;
    } else {
        snprintf(buf, sizeof buf, "Off");
        for (const Row& r : kRows)
            if (r.bits == bits) {
                std::string s;
                for (int i = 0; i < r.count; ++i)
                    s += (i ? " + Ch" : "Ch") + std::to_string(first + r.from + i);
                qlx_strncpy(buf, s.c_str(), sizeof buf);
                // The size is stored as a single bit, not a count: 1, 2 and 4 stand for one, two
                // and three channels, and the linked four above uses 8. Pattern 0x6 has from 1 and
                // count 2, giving 0x20 | 0x02 = 0x22, with the text "Ch6 + Ch7" when first is 5.
                code = (0x10 << r.from) | (1 << (r.count - 1));
                break;
            }
    }
    // A caller that wants only the code may pass a null text or a size of 0.
    if (text && size > 0)
        qlx_strncpy(text, buf, (unsigned)size);
    return code;
}

// The codes agree with those of GE_CombineCode4 for the same channels: 0x12 for the pair, 0x11 and
// 0x21 for the first or second channel alone, 0 for neither.
int GE_CombineCode2(int c1, int c2, int first, char* text, int size)
{
    char buf[32];
    int code = 0;
    if (c1 && c2)
        snprintf(buf, sizeof buf, "Ch%d + Ch%d", first, first + 1), code = 0x12;
    else if (c1)
        snprintf(buf, sizeof buf, "Ch%d", first), code = 0x11;
    else if (c2)
        snprintf(buf, sizeof buf, "Ch%d", first + 1), code = 0x21;
    else
        snprintf(buf, sizeof buf, "Off");
    if (text && size > 0)
        qlx_strncpy(text, buf, (unsigned)size);
    return code;
}

// In the result, effect has a bit for each channel with any effect. kinds keeps strobe in the low
// four bits and wind in the next four, and a trail sets neither, so effect without kinds means
// trail. More than four channels would make the two halves of kinds overlap. A null pane gives all
// zeros.
GELightMasks GE_LightMasks(const StatusPane* p, int base, int n, int windAlways)
{
    GELightMasks m{0, 0, 0};
    if (!p)
        return m;
    for (int i = 0; i < n; ++i) {
        // For channel i = 2 of four at base 0, b is 4 and the trail, strobe and wind slots are 4,
        // 12 and 20. Each value is followed by its Combine Process, hence the steps of two.
        const int b = 1 << i, trail = base + 2 * i, strobe = base + 2 * n + 2 * i, wind = base + 4 * n + 2 * i;
        bool done = false;
        if (S(p, trail)) {
            m.effect |= b;
            if (Pre(p, trail + 1))
                m.pre |= b;
            // A trail hides a strobe on the same channel because the strobe is tested only when
            // the trail slot is not "true".
            done = true;
        } else if (S(p, strobe)) {
            m.effect |= b;
            m.kinds |= b;
            if (Pre(p, strobe + 1))
                m.pre |= b;
            done = true;
        }
        // With windAlways a channel can show two kinds: strobe and wind on the second channel set
        // kinds to 0x22. The single pre bit is shared, so "Pre" on either effect sets it.
        if ((!done || windAlways) && S(p, wind)) {
            m.effect |= b;
            m.kinds |= b << 4;
            if (Pre(p, wind + 1))
                m.pre |= b;
        }
    }
    return m;
}

int GE_PriorityChannel(const char* value)
{
    // "Ch" and shorter values name no channel.
    if (!value || strlen(value) < 3)
        return 0;
    // "Ch3" gives 3, while text without digits and numbers above 15 give 0. Staying within 0 to 15
    // keeps the channel clear of the 0x40 and 0x80 marks that the stacks add.
    const int n = atoi(value + 2);
    return n >= 0 && n <= 15 ? n : 0;
}

// ---------------------------------------------------------------- the drawers

int st_drw_globaleffect_combiner1(StatusPane* pane) { REMEMBER(pane, 0); return combiner4(p, 0); }
// The combiner and output drawers use the pointer p that REMEMBER declares, not the argument,
// since the values may come from the remembered copy. When there is nothing to show, REMEMBER
// returns -1 before anything is drawn here.
int st_drw_globaleffect_combiner2(StatusPane* pane) { REMEMBER(pane, 1); return combiner4(p, 1); }
int st_drw_globaleffect_combiner1_e(StatusPane* pane) { REMEMBER(pane, 2); return combiner2(p, 0, false); }
int st_drw_globaleffect_combiner1_3D(StatusPane* pane) { REMEMBER(pane, 3); return combiner2(p, 0, true); }
int st_drw_globaleffect_combiner2_3D(StatusPane* pane) { REMEMBER(pane, 4); return combiner2(p, 1, true); }
int st_drw_globaleffect_combiner1_dp(StatusPane* pane) { REMEMBER(pane, 5); return combinerDP(p, 0); }
int st_drw_globaleffect_combiner2_dp(StatusPane* pane) { REMEMBER(pane, 6); return combinerDP(p, 1); }

int st_drw_globaleffect_ch1out(StatusPane* pane) { REMEMBER(pane, 7); return output1(p, 0); }
int st_drw_globaleffect_ch2out(StatusPane* pane) { REMEMBER(pane, 8); return output2(p, 0); }
int st_drw_globaleffect_ch3out(StatusPane* pane) { REMEMBER(pane, 9); return output3(p, 0); }
int st_drw_globaleffect_ch4out(StatusPane* pane) { REMEMBER(pane, 10); return output4(p, 0); }
// Outputs 5 to 8 run the code of 1 to 4 with g = 4, which shifts flags, link and channel numbers
// but not slots, so both groups' tables must keep the same slot order.
int st_drw_globaleffect_ch5out(StatusPane* pane) { REMEMBER(pane, 11); return output1(p, 4); }
int st_drw_globaleffect_ch6out(StatusPane* pane) { REMEMBER(pane, 12); return output2(p, 4); }
int st_drw_globaleffect_ch7out(StatusPane* pane) { REMEMBER(pane, 13); return output3(p, 4); }
int st_drw_globaleffect_ch8out(StatusPane* pane) { REMEMBER(pane, 14); return output4(p, 4); }

// Uses the short layout of GE_OUT_E: Auto, Mix, two priorities and the shadow in slots 0 to 4.
// There is no Depth slot, hence the -1 passed to modePane.
int st_drw_globaleffect_ch1out_e(StatusPane* pane)
{
    REMEMBER(pane, 15);
    outputFrame(p, 1);
    if (!SYS_Combine[0])
        return off(p, 1);
    if (!SYS_Combine[1])
        return consumed(p, 1);
    if (!modePane(p, 0, 1, -1, "1 2"))
        pairStack(p, prio(p, 2), prio(p, 3), S(p, 4));
    return 0;
}

int st_drw_globaleffect_ch2out_e(StatusPane* pane)
{
    REMEMBER(pane, 16);
    outputFrame(p, 2);
    return SYS_Combine[1] ? consumed(p, 2) : off(p, 2);
}

// The last argument is the pair number, 0 to 3, so two neighbouring outputs share each pair.
int st_drw_globaleffect_ch1out_dp(StatusPane* pane) { REMEMBER(pane, 17); return pairFirst(p, 0); }
int st_drw_globaleffect_ch2out_dp(StatusPane* pane) { REMEMBER(pane, 18); return pairSecond(p, 0); }
int st_drw_globaleffect_ch3out_dp(StatusPane* pane) { REMEMBER(pane, 19); return pairFirst(p, 1); }
int st_drw_globaleffect_ch4out_dp(StatusPane* pane) { REMEMBER(pane, 20); return pairSecond(p, 1); }
int st_drw_globaleffect_ch5out_dp(StatusPane* pane) { REMEMBER(pane, 21); return pairFirst(p, 2); }
int st_drw_globaleffect_ch6out_dp(StatusPane* pane) { REMEMBER(pane, 22); return pairSecond(p, 2); }
int st_drw_globaleffect_ch7out_dp(StatusPane* pane) { REMEMBER(pane, 23); return pairFirst(p, 3); }
int st_drw_globaleffect_ch8out_dp(StatusPane* pane) { REMEMBER(pane, 24); return pairSecond(p, 3); }

// Clears only the flag of each copy; the stored values stay in place.
void GE_ForgetPanes()
{
    for (StatusMemory& m : g_memory)
        m.init_flag = 0;
}

// ---------------------------------------------------------------- pane tables

namespace {

// Light/trail slots: an effect and its Combine Process, by channel bit b of group G.
#define GE_LT(G, b, eff) G b "@Light/Trail@" eff "@" eff, G b "@Light/Trail@" eff "@Combine Process"
#define GE_LT_BITS(G, eff, b1, b2) GE_LT(G, b1, eff), GE_LT(G, b2, eff)
// The order is a contract with GE_LightMasks for n = 4: all trails, then all strobes, then all
// winds, each by channel bit 1, 2, 4, 8. Reordering the strings would light the wrong channel or
// effect without a compile error.
#define GE_COMBINER4(G)                                                                        \
    GE_LT_BITS(G, "Trail", "1", "2"), GE_LT_BITS(G, "Trail", "4", "8"),                        \
        GE_LT_BITS(G, "KF Strobe", "1", "2"), GE_LT_BITS(G, "KF Strobe", "4", "8"),            \
        GE_LT_BITS(G, "Wind", "1", "2"), GE_LT_BITS(G, "Wind", "4", "8")
#define GE_COMBINER2(G, b1, b2)                                                                \
    GE_LT_BITS(G, "Trail", b1, b2), GE_LT_BITS(G, "KF Strobe", b1, b2), GE_LT_BITS(G, "Wind", b1, b2)
// Two complete two-channel blocks one after the other, not one four-channel block; combinerDP
// reads the second at slot 12.
#define GE_COMBINER_DP(G) GE_COMBINER2(G, "1", "2"), GE_COMBINER2(G, "4", "8")

// Output slots.
#define GO(grp) "Global Effect@" grp "@"
// Eighteen slots read by number in output1 to output3: 0 brick, 1 to 3 modes, 4 to 6 priorities, 7
// to 11 the named combiner's modes and priorities, 12 to 14 shadows, 15 the fourth priority, 16
// and 17 the pair shadows. A new path belongs at the end, or the numbers shift.
#define GE_OUT4(grp, comb, sh12, sh23)                                                        \
    GO(grp) "Brick@Brick", GO(grp) "Combiner Priority@Auto", GO(grp) "Combiner Priority@Mix", \
        GO(grp) "Combiner Priority@Depth", GO(grp) "Combiner Priority@Priority1",             \
        GO(grp) "Combiner Priority@Priority2", GO(grp) "Combiner Priority@Priority3",         \
        GO(grp) "Combiner Priority@" comb " Auto", GO(grp) "Combiner Priority@" comb " Mix",  \
        GO(grp) "Combiner Priority@" comb " Depth", GO(grp) "Combiner Priority@" comb " Priority1", \
        GO(grp) "Combiner Priority@" comb " Priority2", GO(grp) "Shadow@Ch1 Shadow",          \
        GO(grp) "Shadow@Ch2 Shadow", GO(grp) "Shadow@Ch3 Shadow",                             \
        GO(grp) "Combiner Priority@Priority4", GO(grp) "Shadow@" sh12 " Shadow",              \
        GO(grp) "Shadow@" sh23 " Shadow"
#define GE_OUT_LOW(comb) GE_OUT4("Ch1-Ch4", comb, "Ch1+Ch2", "Ch2+Ch3")
// Only the pair shadows take the names of the upper channels; the single shadows keep Ch1 to Ch3
// in this group too.
#define GE_OUT_HIGH(comb) GE_OUT4("Ch5-Ch8", comb, "Ch5+Ch6", "Ch6+Ch7")
#define GE_OUT_E                                                                               \
    GO("Ch1-Ch4") "Combiner Priority@Auto", GO("Ch1-Ch4") "Combiner Priority@Mix",             \
        GO("Ch1-Ch4") "Combiner Priority@Priority1", GO("Ch1-Ch4") "Combiner Priority@Priority2", \
        GO("Ch1-Ch4") "Shadow@Ch1 Shadow"
#define GE_OUT_DP(grp)                                                                         \
    GO(grp) "Combiner Priority@Auto", GO(grp) "Combiner Priority@Mix", GO(grp) "Combiner Priority@Depth", \
        GO(grp) "Combiner Priority@Priority1", GO(grp) "Combiner Priority@Priority2", GO(grp) "Shadow@Ch1 Shadow"

// The parentheses let a whole rectangle pass through the pane macros as one argument, which
// ST_RECT then takes as its argument list. Neighbours meet without overlapping: this one ends at
// 499 and 254, and the next start at 500 and 255.
#define COMB_A (100, 75, 499, 254)
#define COMB_B (100, 255, 499, 434)
#define OUT1 (500, 75, 599, 164)
#define OUT2 (600, 75, 699, 164)
#define OUT3 (500, 165, 599, 254)
#define OUT4 (600, 165, 699, 254)
#define OUT5 (500, 255, 599, 344)
#define OUT6 (600, 255, 699, 344)
#define OUT7 (500, 345, 599, 434)
#define OUT8 (600, 345, 699, 434)
#define BLANK(rect) ST_ROW(STID_DUMMY, ST_RECT rect, st_drw_status_dummy, 0, nullptr)
// The name is pasted onto the drawer prefix, and the remaining arguments are the paths, whose
// order gives the slot numbers.
#define GE(rect, name, ...) ST_ROW(1, ST_RECT rect, st_drw_globaleffect_##name, 0, __VA_ARGS__)

// The panes of the full pages and the sub-pages, by drawer and place.
#define C1(rect) GE(rect, combiner1, GE_COMBINER4("1@FXU@"))
#define C2(rect) GE(rect, combiner2, GE_COMBINER4("2@FXU@"))
#define C1E(rect) GE(rect, combiner1_e, GE_COMBINER2("1@FXU@", "1", "2"))
#define C1DP(rect) GE(rect, combiner1_dp, GE_COMBINER_DP("1@FXU@"))
#define C2DP(rect) GE(rect, combiner2_dp, GE_COMBINER_DP("2@FXU@"))
// The same drawer as C2DP with only slots 0 to 11 listed, for pages where the second group has
// just Ch5 and Ch6.
#define C2DP_ONEPAIR(rect) GE(rect, combiner2_dp, GE_COMBINER2("2@FXU@", "1", "2"))
#define C1_3D(rect) GE(rect, combiner1_3D, GE_COMBINER2("1@FXU@", "1", "2"))
#define C2_3D(rect) GE(rect, combiner2_3D, GE_COMBINER2("2@FXU@", "1", "2"))
#define O1(r) GE(r, ch1out, GE_OUT_LOW("Combiner1"))
#define O2(r) GE(r, ch2out, GE_OUT_LOW("Combiner1"))
// Outputs 3 and 4 name Combiner2 where 1 and 2 name Combiner1, so with two pairs each head reads
// its own combiner's mode and priorities.
#define O3(r) GE(r, ch3out, GE_OUT_LOW("Combiner2"))
#define O4(r) GE(r, ch4out, GE_OUT_LOW("Combiner2"))
#define O5(r) GE(r, ch5out, GE_OUT_HIGH("Combiner1"))
#define O6(r) GE(r, ch6out, GE_OUT_HIGH("Combiner1"))
#define O7(r) GE(r, ch7out, GE_OUT_HIGH("Combiner2"))
#define O8(r) GE(r, ch8out, GE_OUT_HIGH("Combiner2"))
#define O1E(r) GE(r, ch1out_e, GE_OUT_E)
#define O2E(r) GE(r, ch2out_e, GE_OUT_E)
#define ODP(n, r, grp) GE(r, ch##n##out_dp, GE_OUT_DP(grp))
// The pair outputs: channels 1 to 4 at the places of outputs 1 to 4, channels 5 and 6, and 5 to 8.
#define ODP_LOW                                                                               \
    ODP(1, OUT1, "Ch1-Ch2"), ODP(2, OUT2, "Ch1-Ch2"), ODP(3, OUT3, "Ch3-Ch4"), ODP(4, OUT4, "Ch3-Ch4")
#define ODP_56(r5, r6) ODP(5, r5, "Ch5-Ch6"), ODP(6, r6, "Ch5-Ch6")
#define ODP_HIGH(r5, r6, r7, r8) ODP_56(r5, r6), ODP(7, r7, "Ch7-Ch8"), ODP(8, r8, "Ch7-Ch8")

}  // namespace

const StatusDef st_globaleffect_status[] = {
    C1(COMB_A), C2(COMB_B), O1(OUT1), O2(OUT2), O3(OUT3), O4(OUT4),
    O5(OUT5),   O6(OUT6),   O7(OUT7), O8(OUT8), ST_END,
};
// Only the first group is reduced to two channels; the second keeps its four-channel combiner and
// outputs. Blank panes fill the places of outputs 3 and 4.
const StatusDef st_globaleffect_status_e[] = {
    C1E(COMB_A), C2(COMB_B), O1E(OUT1), O2E(OUT2), BLANK(OUT3), BLANK(OUT4),
    O5(OUT5),    O6(OUT6),   O7(OUT7),  O8(OUT8),  ST_END,
};
const StatusDef st_globaleffect_status_dp[] = {
    C1DP(COMB_A), C2DP(COMB_B), ODP_LOW, ODP_HIGH(OUT5, OUT6, OUT7, OUT8), ST_END,
};
const StatusDef st_globaleffect_status_dp2[] = {
    C1DP(COMB_A), C2DP_ONEPAIR(COMB_B), ODP_LOW, ODP_56(OUT5, OUT6), BLANK(OUT7), BLANK(OUT8), ST_END,
};
// Only the combiners have 3D drawers; the outputs are the ordinary ones with the full eighteen
// slots.
const StatusDef st_globaleffect_status_3d[] = {
    C1_3D(COMB_A), C2_3D(COMB_B), O1(OUT1), O2(OUT2), BLANK(OUT3), BLANK(OUT4),
    O5(OUT5),      O6(OUT6),      BLANK(OUT7), BLANK(OUT8), ST_END,
};
const StatusDef st_globaleffect_ch14[] = {
    C1(COMB_A), O1(OUT1), O2(OUT2), O3(OUT3), O4(OUT4), ST_END,
};
const StatusDef st_globaleffect_ch12[] = {
    C1E(COMB_A), O1E(OUT1), O2E(OUT2), BLANK(OUT3), BLANK(OUT4), ST_END,
};
const StatusDef st_globaleffect_ch14_dp[] = {
    C1DP(COMB_A), ODP_LOW, ST_END,
};
const StatusDef st_globaleffect_status_ch12_3d[] = {
    C1_3D(COMB_A), O1(OUT1), O2(OUT2), BLANK(OUT3), BLANK(OUT4), ST_END,
};
// The Ch5-Ch8 sub-pages put the second group in the first group's places.
const StatusDef st_globaleffect_ch58[] = {
    C2(COMB_A), O5(OUT1), O6(OUT2), O7(OUT3), O8(OUT4), ST_END,
};
// Shares its drawers, and so their remembered panes, with the full dual-processor page; only the
// rectangles differ.
const StatusDef st_globaleffect_ch58_dp[] = {
    C2DP(COMB_A), ODP_HIGH(OUT1, OUT2, OUT3, OUT4), ST_END,
};
const StatusDef st_globaleffect_ch56_dp[] = {
    C2DP_ONEPAIR(COMB_A), ODP_56(OUT1, OUT2), BLANK(OUT3), BLANK(OUT4), ST_END,
};
const StatusDef st_globaleffect_status_ch56_3d[] = {
    C2_3D(COMB_A), O5(OUT1), O6(OUT2), BLANK(OUT3), BLANK(OUT4), ST_END,
};
