// Status drawers of the M/E key pages and the helpers the M/E drawer groups share.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/busnames.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/page.h"
#include "base/globals.h"
#include "draw/graphics.h"
#include "util/runner.h"
#include "widgets/pagekit.h"
#include "widgets/st_draw.h"
#include "widgets/st_me.h"

// ---------------------------------------------------------------- shared helpers

int st_me_number(const char* value)
{
    // A missing value reads as 0, the same as a text without a leading number.
    if (!value)
        return 0;
    const long n = strtol(value, nullptr, 10);
    // long can be wider than int, so the range is cut before the cast. The lower end stops at
    // -0x7FFFFFFF, which keeps the result safe to negate.
    if (n > 0x7FFFFFFFL)
        return 0x7FFFFFFF;
    if (n < -0x7FFFFFFFL)
        return -0x7FFFFFFF;
    return (int)n;
}

void st_me_rate_text(char* out, int size, const char* rate, int timecode)
{
    if (!rate)
        rate = "";
    // A frame rate of 0 (not known yet or a bad tally) is never divided by: plain form.
    if (timecode && SYS_FrameRate > 0) {
        // Whole frames split into seconds and frames: 75 at a frame rate of 30 gives "[02:15]".
        // Any decimals of the rate are dropped by st_me_number.
        const int r = st_me_number(rate);
        snprintf(out, (size_t)size, "[%02d:%02d]", r / SYS_FrameRate, r % SYS_FrameRate);
    } else {
        // Pads to three characters on the left, so "30" becomes "[ 30]".
        snprintf(out, (size_t)size, "[%3s]", rate);
    }
}

SDL_Surface* st_me_pattern_icon(const char* value)
{
    const int n = st_me_number(value);
    // The number is the table index itself, so the range test must come first. Numbers from 7001
    // on give null here; transition lowers them before it asks.
    return n >= 1 && n <= 3999 ? G_WipePtn[n] : nullptr;
}

const char* st_me_xpt_name(int n, int key)
{
    if (n < 1 || n > 128)
        return nullptr;
    // Buttons count from 1, the assignment tables from 0.
    const int src = key ? SYS_XptAssignK[n - 1] : SYS_XptAssignV[n - 1];
    // The assigned source is checked too, as it is used as an index into the name table.
    if (src < 0 || src >= BUS_XPTSRC_MAX)
        return nullptr;
    return BUS_XptSrc[src];
}

namespace {

// Flags arrive as text; an empty value counts as off.
bool on(const char* value) { return SameText(value, "true"); }

// The first 15 characters of a value, for display texts.
struct Cut {
    // Room for 15 characters and the terminator, which bounds the fixed buffers that the text is
    // printed into.
    char s[16];
    // Null becomes an empty text. A temporary Cut lives until the end of the full expression, so
    // Cut(v).s can be passed to a call but must not be kept.
    explicit Cut(const char* v) { qlx_strncpy(s, v ? v : "", sizeof s); }
};

// The page number is read as eight hex digits from the left. On page 0x11230000 digits 0 to 3 are
// 1, 1, 2 and 3, so pageKey gives 2.
int digit(int n) { return (int)((GL_NowPage >> (28 - 4 * n)) & 0xF); }  // n 0 first digit
int pageKey() { return digit(2); }

// Key panes are highlighted on their own page of any key page group.
int keyHighlight(int fourth) { return digit(0) == 1 && digit(3) == fourth ? 1 : 0; }

// The leading number of the first digit run of a text ("KeySrc 12" reads 12).
int firstNumber(const char* v)
{
    // Stops at the terminator, so a text without digits reads 0. A minus sign is skipped like any
    // other character.
    while (*v && (*v < '0' || *v > '9'))
        ++v;
    return st_me_number(v);
}

// Crosspoint name of a key's fill or source slot: a slot naming a key source ("KeySrc") goes
// through the key assignment, any other through the video assignment.
const char* slotSourceName(const char* slot)
{
    // "KeySrc 12" looks up button 12 in the key assignment, while a slot without that word looks
    // up the same button in the video assignment.
    return st_me_xpt_name(firstNumber(slot), strstr(slot, "KeySrc") != nullptr);
}

// ---------------------------------------------------------------- type

int typeSquare(StatusPane* p, const char* text, bool inverted, const char* under)
{
    st_drw_center_image_square(p, text, inverted);
    st_drw_under_strings(p, under, 0);
    return 0;
}

// ---------------------------------------------------------------- edge

// Direction classes of an angle: 0 (22.5, 67.5] ... 6 (292.5, 337.5], 7 everything else.
int directionClass(const char* value)
{
    // Text that is not a number reads as 0 degrees and so falls into class 7.
    const double a = strtod(value, nullptr);
    static const double bounds[8] = {22.5, 67.5, 112.5, 157.5, 202.5, 247.5, 292.5, 337.5};
    // The lower bound is excluded and the upper one included: 67.5 is still class 0, and 90 is
    // class 1.
    for (int c = 0; c < 7; ++c)
        if (a > bounds[c] && a <= bounds[c + 1])
            return c;
    // The class around 0 degrees wraps past 360, so it is what remains: up to 22.5 or above 337.5.
    return 7;
}

SDL_Surface* edgeImage(const StatusPane* p)
{
    // Main directions 0 to 3, diagonals 4 to 7, by direction class.
    static const int kEightWay[8] = {4, 1, 5, 2, 6, 3, 7, 0};
    const char* type = p->value[0];
    if (SameText(type, "Border"))
        return G_Edge_Border;
    // Each edge type keeps its angle in a slot of its own. For a drop border at 45 degrees the
    // class is 0 and the picture 4; at 90 degrees it is class 1 and picture 1.
    if (SameText(type, "Drop Border"))
        return G_Edge_Drop_border[kEightWay[directionClass(p->value[3])]];
    if (SameText(type, "Emboss"))
        return G_Edge_Emboss[kEightWay[directionClass(p->value[5])]];
    if (SameText(type, "Shadow")) {
        const int c = directionClass(p->value[4]);
        // Entries of -1 stand at the even classes, which the line below sends to the shadow
        // pictures, so they are not used as an index. Odd classes borrow the straight drop-border
        // pictures.
        static const int kStraight[8] = {-1, 1, -1, 2, -1, 3, -1, 0};
        return c % 2 == 0 && c < 7 ? G_Edge_Shadow[c / 2] : G_Edge_Drop_border[kStraight[c]];
    }
    if (SameText(type, "Outline"))
        return G_Edge_Outline;
    // An unknown or empty type shows the normal edge.
    return G_Edge_Normal;
}

// ---------------------------------------------------------------- transitions

int transition(StatusPane* pane, StatusMemory* memory, const char* name, bool off)
{
    // The memory comes from the caller because the on and off drawers share this function; a
    // static in here would mix up their last panes.
    StatusPane* p = st_remember(pane, memory);
    if (!p)
        return -1;
    const int hl = keyHighlight(6);
    st_drw_background_areaname(p, hl, name);
    const char* type = p->value[0];
    const bool timecode = SameText(p->value[6], "Timecode");
    char under[64] = "";
    if (SameText(type, "Cut")) {
        st_drw_center_image_square(p, "Cut", 0);
    } else if (SameText(type, "Mix")) {
        st_drw_center_image_square(p, "Mix", 0);
        st_me_rate_text(under, sizeof under, p->value[3], timecode);
    } else if (SameText(type, "Wipe") || SameText(type, "FXU Wipe")) {
        // The two wipe kinds differ in their slots: an FXU wipe has its pattern in 2 and rate in
        // 5, a plain wipe in 1 and 4.
        const bool fxu = type[0] == 'F';
        const char* pattern = p->value[fxu ? 2 : 1];
        const char* rate = p->value[fxu ? 5 : 4];
        // Patterns from 7001 on are shown with the icons from 1001 on.
        int n = st_me_number(pattern);
        // 7001 becomes 1001. Just the icon uses the lowered number; the text under it keeps the
        // original.
        if (n > 7000)
            n -= 6000;
        char lowered[12];
        // Back to text, because the icon lookup takes the decimal value as a string.
        snprintf(lowered, sizeof lowered, "%d", n);
        st_drw_bmpimage_strings(p, st_me_pattern_icon(lowered), nullptr);
        const Cut pat(pattern);
        if (timecode && SYS_FrameRate > 0) {
            const int r = st_me_number(rate);
            snprintf(under, sizeof under, "%s [%02d:%02d]", pat.s, r / SYS_FrameRate, r % SYS_FrameRate);
        } else {
            // Unlike st_me_rate_text, this form does not pad the rate, and both parts are cut to
            // 15 characters so they fit.
            snprintf(under, sizeof under, "%s [%s]", pat.s, Cut(rate).s);
        }
    } else {
        // An unknown type gets an empty square rather than an error.
        st_drw_center_image_square(p, nullptr, 0);
    }
    st_drw_under_strings(p, under, 0);
    if (off) {
        bool keyTrans = false;
        // The top byte of the page names the bank. On a page outside these four the flag stays
        // false, so the pane is greyed.
        switch (GL_NowPage >> 24) {
        case 0x11: keyTrans = SYS_KeyTransitionME1; break;
        case 0x12: keyTrans = SYS_KeyTransitionME2; break;
        case 0x13: keyTrans = SYS_KeyTransitionME3; break;
        case 0x14: keyTrans = SYS_KeyTransitionPP; break;
        default: break;
        }
        if (!keyTrans)
            st_drw_recoats_grayout(p, hl);
    }
    return 0;
}

// ---------------------------------------------------------------- processed key

// The page's bank and key codes as the FXU status value writes them; 0 when the page names
// no bank or key.
void pageCodes(char& bank, char& key)
{
    // Both codes are digit characters, not numbers: the first bank or key is '0', which is
    // nonzero, so 0 can stand for none.
    bank = key = 0;
    if (!GL_NowTree || !GL_NowTree[0] || !GL_NowTree[1])
        return;
    static const char* const kBanks[4] = {"PGM/PST", "M/E-1", "M/E-2", "M/E-3"};
    for (int b = 0; b < 4; ++b)
        if (SameText(GL_NowTree[0], kBanks[b]))
            bank = (char)('0' + b);
    const char* k = GL_NowTree[1];
    // Requires the exact four-character name: "Key2" gives '1', while "Key5" or "Key12" gives
    // nothing.
    if ((!strncmp(k, "Key", 3) || !strncmp(k, "DSK", 3)) && k[3] >= '1' && k[3] <= '4' && !k[4])
        key = (char)('0' + k[3] - '1');
    // A half match is cleared, so the caller needs to test just one of the two codes.
    if (!bank || !key)
        bank = key = 0;
}

// Bit i - 1 set for each channel i (1 to 8) assigned to the page's key. A value shorter than
// 16 characters leaves the channels it does not reach unassigned.
int assignedChannels(const char* status)
{
    char bank, key;
    pageCodes(bank, key);
    if (!bank)
        return 0;
    const size_t len = strlen(status);
    int set = 0;
    for (int i = 0; i < 8; ++i)
        if (2u * i + 1 < len && status[2 * i] == bank && status[2 * i + 1] == key)
            set |= 1 << i;
    return set;
}

// Returns a channel number from 1, or 0 for an empty set: 0x0C gives 3.
int lowestChannel(int set)
{
    for (int i = 0; i < 8; ++i)
        if (set & (1 << i))
            return i + 1;
    return 0;
}

// A priority value names its channel after two characters ("Ch3"); anything that is not a
// channel 1 to 8 gives no card.
int priorityChannel(const char* v)
{
    // The length test must come first, since the number is read from the third character on.
    if (strlen(v) < 3)
        return 0;
    const int n = st_me_number(v + 2);
    return n >= 1 && n <= 8 ? n : 0;
}

// Slots of the combiner values of one group: the group's own, Combiner1 or Combiner2.
struct CombinerSlots {
    // Slot numbers as group one counts them; ProcKeyGroup::slot moves them for group two. prio
    // runs from the front card to the back.
    int autoS, mix, depth, prio[4];
};

struct ProcKeyGroup {
    StatusPane* p;
    int hl;
    int base;   // channel of c1 minus 1: 0 or 4
    bool two;   // group 2: slots of the second group
    // S[j] is the shadow flag between channels j and j + 1 of the group. Entry 0 stays unused so
    // the index matches the channel.
    bool S[4];  // S[1] to S[3]

    // Moves a group-one slot to its group-two place: 1 to 20 become 21 to 40, 41 becomes 42, 43
    // and 44 become 45 and 46. Other slots, such as 0, belong to both groups and stay.
    int slot(int s) const
    {
        if (!two)
            return s;
        if (s >= 1 && s <= 20)
            return s + 20;
        if (s == 41)
            return 42;
        if (s == 43 || s == 44)
            return s + 2;
        return s;
    }
    const char* v(int s) const { return p->value[slot(s)]; }
    int c(int j) const { return base + j; }
    const char* under(const char* groupOne) const
    {
        // The two tables run in parallel, so callers write the group-one text and group two gets
        // the entry at the same index: "2 3" becomes "6 7". A text not in the table is returned as
        // it is.
        static const char* const kOne[6] = {"1 2", "2 3", "3 4", "1 2 3", "2 3 4", "1 2 3 4"};
        static const char* const kTwo[6] = {"5 6", "6 7", "7 8", "5 6 7", "6 7 8", "5 6 7 8"};
        for (int i = 0; i < 6; ++i)
            if (SameText(groupOne, kOne[i]))
                return two ? kTwo[i] : kOne[i];
        return groupOne;
    }
    // Auto, Mix or Depth as a square with the under text; false when none is on.
    bool mode(const CombinerSlots& cs, const char* underText) const
    {
        // Auto wins over Mix and Mix over Depth. A true result means the picture is complete, so
        // callers return without drawing cards.
        const char* text = on(v(cs.autoS)) ? "Auto" : on(v(cs.mix)) ? "Mix" : on(v(cs.depth)) ? "Depth" : nullptr;
        if (!text)
            return false;
        st_drw_center_image_square(p, text, 0);
        st_drw_under_strings(p, under(underText), 0);
        return true;
    }
    int prio(const CombinerSlots& cs, int k) const { return priorityChannel(v(cs.prio[k])); }

    // Two channels; shadow: the pair's shadow flag; plain: the group's own values of a pair
    // of group 1, which show the top card unmarked under a shadow.
    void pair(const CombinerSlots& cs, const char* underText, bool shadow, bool plainTop) const
    {
        if (mode(cs, underText))
            return;
        // Channels 1 and 2 without shadow go out as 129 and 2 in the first two slots. With shadow
        // the first slot stays empty and they go out as 129 (or 1 with plainTop) and 66. An absent
        // channel stays 0, which draws no card.
        const int p1 = prio(cs, 0), p2 = prio(cs, 1);
        if (!shadow)
            st_drw_center_image_ch_out_priority(p, hl, p1 ? p1 + 128 : 0, p2, 0, 0);
        else
            st_drw_center_image_ch_out_priority(p, hl, 0, p1 ? p1 + (plainTop ? 0 : 128) : 0, p2 ? p2 + 64 : 0, 0);
    }
    // Marks the card holding channel ch as a shadow card.
    static void mark(int* cards, int n, int ch)
    {
        for (int i = 0; i < n; ++i)
            if (cards[i] && (cards[i] & 0x0F) == ch)
                cards[i] |= 64;
    }
    void three(const CombinerSlots& cs, const char* underText, int first) const
    {
        if (mode(cs, underText))
            return;
        int cards[3];
        for (int k = 0; k < 3; ++k)
            cards[k] = prio(cs, k);
        // The front card is the top one; the test keeps an empty slot at 0.
        if (cards[0])
            cards[0] += 128;
        // Of the two flags between the three channels the lower one wins, and the card of the
        // upper channel of that pair is marked, wherever it lies in the order.
        if (first == 1) {
            if (S[1])
                mark(cards, 3, c(2));
            else if (S[2])
                mark(cards, 3, c(3));
        } else {
            if (S[2])
                mark(cards, 3, c(3));
            else if (S[3])
                mark(cards, 3, c(4));
        }
        st_drw_center_image_ch_out_priority(p, hl, cards[0], cards[1], cards[2], 0);
    }
    void four(const CombinerSlots& cs) const
    {
        if (mode(cs, "1 2 3 4"))
            return;
        int cards[4];
        for (int k = 0; k < 4; ++k)
            cards[k] = prio(cs, k);
        if (cards[0])
            cards[0] += 128;
        auto markCard = [&](int i) {
            if (cards[i])
                cards[i] |= 64;
        };
        // With two shadow pairs the marks go by card position rather than channel: slot 43 picks
        // the last two cards, or else the second and the fourth. S[2] has no effect in this case.
        if (S[1] && S[3]) {
            if (on(v(43))) {
                markCard(2);
                markCard(3);
            } else {
                markCard(1);
                markCard(3);
            }
        } else if (S[1]) {
            // A single pair marks the card of its upper channel, as three does, with S[1] ahead of
            // S[2] and S[2] ahead of S[3].
            mark(cards, 4, c(2));
        } else if (S[2]) {
            mark(cards, 4, c(3));
        } else if (S[3]) {
            mark(cards, 4, c(4));
        }
        st_drw_center_image_ch_out_priority(p, hl, cards[0], cards[1], cards[2], cards[3]);
    }
};

// The fourth priority sits in slot 41, apart from the others, because slots 8 to 20 hold the
// combiner values and the shadow flags.
const CombinerSlots kGroupValues = {2, 3, 4, {5, 6, 7, 41}};
// A combiner joins two channels, so pair reads just the first two priorities; the zeros are
// fillers.
const CombinerSlots kCombiner1 = {8, 9, 10, {11, 12, 0, 0}};
const CombinerSlots kCombiner2 = {13, 14, 15, {16, 17, 0, 0}};

int procKeyGroup(StatusPane* p, int hl, int set, int F)
{
    ProcKeyGroup g{};
    g.p = p, g.hl = hl;
    // Must be set before the first g.v call below, as it decides which group's slots are read.
    g.two = F > 4;
    g.base = g.two ? 4 : 0;
    for (int s = 1; s <= 3; ++s)
        g.S[s] = on(g.v(17 + s));
    // Just the group of the lowest channel F is drawn. For set 0x30, F is 5, base 4 and mine 0x3;
    // channels of the other group are masked off.
    const int mine = (set >> g.base) & 0xF;  // A1 to A4 in bits 0 to 3
    bool K[5] = {};
    for (int j = 1; j <= 4; ++j)
        K[j] = SYS_Combine[g.base + j - 1] != 0;
    switch (mine) {
    case 0x1: case 0x2: case 0x4: case 0x8:
        st_drw_center_image_ch_out_off(p, hl, lowestChannel(set));
        return 0;
    case 0x3:  // c1 c2
        if (!K[1])
            return -1;
        // The first two channels have their own values in two places: in the group's slots when
        // they alone are combined, in Combiner1's when all four are. Any other combination draws
        // no picture.
        if (K[2] && !K[3] && !K[4])
            g.pair(kGroupValues, "1 2", g.S[1], !g.two);
        else if (K[2] && K[3] && K[4])
            g.pair(kCombiner1, "1 2", g.S[1], false);
        else
            return -1;
        return 0;
    case 0x6:  // c2 c3
        g.pair(kGroupValues, "2 3", g.S[2], !g.two);
        return 0;
    case 0xC:  // c3 c4
        if (!K[1]) {
            // Without the first channel combined, the last two must be a pair by themselves, and
            // their values are in the group's own slots.
            if (!(K[3] && K[4] && !K[2]))
                return -1;
            g.pair(kGroupValues, "3 4", g.S[3], !g.two);
        } else {
            // With all four combined, channels 3 and 4 count as a pair only while the third
            // channel's SYS_CombineCh entry is 0; their values are then Combiner2's.
            if (!(K[2] && K[3] && K[4] && SYS_CombineCh[g.base + 2] == 0))
                return -1;
            g.pair(kCombiner2, "3 4", g.S[3], false);
        }
        return 0;
    case 0x7:  // c1 c2 c3
    case 0xE:  // c2 c3 c4
    {
        const int first = mine == 0x7 ? 1 : 2;
        // Slot 1 switches from stacked cards to the brick. Three channels starting at 2 in group
        // two number the brick 6, 7 and 8.
        if (on(g.v(1)))
            st_drw_center_image_ch_out_brick(p, hl, g.c(first), nullptr);
        else
            g.three(kGroupValues, first == 1 ? "1 2 3" : "2 3 4", first);
        return 0;
    }
    case 0xF:
        if (on(g.v(1))) {
            const char* text = "";
            // Each later test overrides the one before, so Depth wins over Mix and Mix over Auto,
            // the reverse of mode().
            if (on(g.v(2)))
                text = "Auto";
            if (on(g.v(3)))
                text = "Mix";
            if (on(g.v(4)))
                text = "Depth";
            st_drw_center_image_ch_out_brick_4ch(p, hl, g.c(1), text);
        } else {
            g.four(kGroupValues);
        }
        return 0;
    default:
        // Sets with a gap, such as channels 1 and 3, have no picture; the caller's frame and name
        // stay.
        return -1;
    }
}

}  // namespace

// ---------------------------------------------------------------- the drawers

int st_drw_me_key_type1(StatusPane* pane)
{
    // Declares p and returns when there is nothing to show. From here on read p, not pane, since p
    // may be the remembered copy.
    ST_ME_REMEMBER(pane);
    st_drw_background_areaname(p, keyHighlight(1), "Type");
    const char* type = p->value[0];
    const bool inv = on(p->value[3]);
    // Each key type keeps its Clean flag in a slot of its own, while the inversion flag in slot 3
    // serves them all.
    if (SameText(type, "Luminance"))
        return typeSquare(p, "LUM", inv, on(p->value[1]) ? "Clean" : nullptr);
    if (SameText(type, "Linear"))
        return typeSquare(p, "LIN", inv, on(p->value[6]) ? "Clean" : nullptr);
    if (SameText(type, "Chroma"))
        return typeSquare(p, "CRK", inv, SameText(p->value[2], "Additive Mix") ? "Add Mix" : nullptr);
    if (SameText(type, "Color Vector"))
        return typeSquare(p, "CVK", inv, on(p->value[7]) ? "Clean" : nullptr);
    if (SameText(type, "Wipe Pattern")) {
        st_drw_bmpimage_strings(p, st_me_pattern_icon(p->value[4]), nullptr);
        return st_drw_under_strings(p, Cut(p->value[4]).s, inv);
    }
    if (SameText(type, "Key Wipe Pattern")) {
        st_drw_bmpimage_strings(p, st_me_pattern_icon(p->value[5]), nullptr);
        char text[20];
        // "K " and 13 characters make 15, the same length that Cut allows.
        snprintf(text, sizeof text, "K %.13s", p->value[5]);
        return st_drw_under_strings(p, text, inv);
    }
    return -1;
}

int st_drw_me_key_type2(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    const int hl = keyHighlight(1);
    st_drw_background_areaname(p, hl, nullptr);
    // One row set per key type: count limits how many labels and slots are used, and slot[k] is
    // the pane value shown beside label[k].
    struct Rows {
        const char* type;
        int count;
        const char* label[4];
        int slot[4];
    };
    static const Rows kRows[] = {
        {"Luminance", 3, {" C", " G", " D"}, {1, 2, 3}},
        {"Linear", 3, {" C", " G", " D"}, {4, 5, 6}},
        {"Chroma", 4, {" C", " G", " D", " H"}, {7, 8, 9, 10}},
        {"Color Vector", 4, {"YC", "YG", "CC", "CG"}, {11, 12, 13, 14}},
        {"Wipe Pattern", 3, {"Si", "So", " D"}, {15, 16, 17}},
        {"Key Wipe Pattern", 3, {"Si", "So", " D"}, {18, 19, 20}},
    };
    for (const Rows& r : kRows) {
        if (!SameText(p->value[0], r.type))
            continue;
        StatusItemList l{};
        // The list starts zeroed, so no row is inverted and unused rows stay null.
        l.count = r.count, l.highlighted = hl;
        for (int k = 0; k < r.count; ++k)
            l.label[k] = r.label[k], l.value[k] = p->value[r.slot[k]];
        return st_drw_status_values(p, &l);
    }
    return -1;
}

int st_drw_me_key_edge(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    // Tested before the background, so for keys 3 and 4 not even the frame is drawn.
    if (RefSwr_Qlx1444() && (pageKey() == 3 || pageKey() == 4))
        return -1;
    st_drw_background_areaname(p, keyHighlight(2), "Edge");
    const char* fill = p->value[1];
    // A fill other than these two leaves the middle of the edge picture without text.
    const char* centre = SameText(fill, "Matte") ? "Matte" : SameText(fill, "Utility1 Bus") ? "Util 1" : nullptr;
    st_drw_bmpimage_strings(p, edgeImage(p), centre);
    const char* under = nullptr;
    // On these models Key Drop wins over Frame Delay, and slot 2 adds the 8H prefix, with "8H
    // Mode" when neither is on. Elsewhere slot 2 alone gives "8H Drop".
    if (RefSwrIs(SWR_9444G_X | SWR_QLX1444)) {
        if (on(p->value[2]))
            under = on(p->value[6]) ? "8H Key Drop" : on(p->value[7]) ? "8H Frame Delay" : "8H Mode";
        else
            under = on(p->value[6]) ? "Key Drop" : on(p->value[7]) ? "Frame Delay" : nullptr;
    } else if (on(p->value[2])) {
        under = "8H Drop";
    }
    return st_drw_under_strings(p, under, 0);
}

int st_drw_me_key_mainmask(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    const int hl = keyHighlight(3);
    st_drw_background_areaname(p, hl, "Main Mask");
    const bool inv = on(p->value[2]);
    const char* source = p->value[1];
    if (SameText(source, "Box")) {
        // The square comes first because the box is drawn over it, in a colour that depends on the
        // same inversion flag.
        st_drw_center_image_square(p, nullptr, inv);
        st_drw_center_image_effect_mainmask_box(p, inv, strtod(p->value[4], nullptr), strtod(p->value[5], nullptr),
                                                strtod(p->value[6], nullptr), strtod(p->value[7], nullptr));
        st_drw_under_strings(p, "Box", 0);
    } else if (SameText(source, "Pattern")) {
        st_drw_bmpimage_strings(p, st_me_pattern_icon(p->value[3]), nullptr);
        st_drw_under_strings(p, Cut(p->value[3]).s, inv);
    } else {
        st_drw_center_image_square(p, nullptr, inv);
    }
    // The word "null" in the value, not a null pointer, greys the pane. It has to follow the
    // drawing, as it covers it.
    if (SameText(p->value[0], "null"))
        st_drw_recoats_grayout(p, hl);
    return 0;
}

int st_drw_me_key_submask(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    if (RefSwr_Qlx1444())
        return -1;
    const int hl = keyHighlight(4);
    st_drw_background_areaname(p, hl, "Sub Mask");
    const bool inv = on(p->value[2]);
    const char* source = p->value[1];
    if (SameText(source, "Wipe")) {
        st_drw_bmpimage_strings(p, st_me_pattern_icon(p->value[3]), nullptr);
        st_drw_under_strings(p, Cut(p->value[3]).s, inv);
    } else if (SameText(source, "Utility1 Bus")) {
        const int n = st_me_number(p->value[4]);
        // No name can be looked up for such a button, so the drawer ends here with just the frame,
        // before the greying step.
        if (n < 1 || n > 128)
            return -1;
        st_drw_status_strings_wide(p, st_me_xpt_name(n, 0), inv);
        st_drw_under_strings(p, "Util 1", 0);
    }
    if (SameText(p->value[0], "null"))
        st_drw_recoats_grayout(p, hl);
    return 0;
}

int st_drw_me_key_videoproc(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    const int hl = keyHighlight(7);
    st_drw_background_areaname(p, hl, "Video Proc");
    st_drw_status_strings_wide(p, "Key Fill Bus", 0);
    // Grey needs an explicit "false"; an empty value leaves the pane as drawn.
    if (SameText(p->value[0], "false"))
        st_drw_recoats_grayout(p, hl);
    return 0;
}

int st_drw_me_key_type_keyfill(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    st_drw_background_areaname(p, keyHighlight(1), "Fill");
    const char* fill = p->value[0];
    if (SameText(fill, "Key Bus")) {
        const int key = pageKey();
        if (key < 1 || key > 4)
            return -1;
        // Slot 0 is the fill type and slot 1 the matte kind, so keys 1 to 4 have slots 2 to 5.
        const char* slot = p->value[1 + key];
        const int n = firstNumber(slot);
        if (n < 1 || n > 128)
            return -1;
        st_drw_status_strings_wide(p, slotSourceName(slot), 0);
        return st_drw_under_strings(p, "Key Bus", 0);
    }
    if (SameText(fill, "Matte")) {
        const char* m = p->value[1];
        st_drw_status_strings_wide(p, SameText(m, "Flat Color") ? "Flat Color" : SameText(m, "Mix Color") ? "Mix Color" : nullptr, 0);
        return st_drw_under_strings(p, "Matte", 0);
    }
    return 0;
}

int st_drw_me_key_type_source(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    st_drw_background_areaname(p, keyHighlight(1), "Source");
    const int key = pageKey();
    if (key < 1 || key > 4)
        return -1;
    const char* slot = p->value[key];
    const int n = firstNumber(slot);
    // A button out of range just leaves out the name; the mode below is still drawn, unlike in the
    // fill drawer, which returns.
    if (n >= 1 && n <= 128)
        st_drw_status_strings_wide(p, slotSourceName(slot), 0);
    const char* mode = p->value[0];
    if (SameText(mode, "Self") || SameText(mode, "Auto Select") || SameText(mode, "Split"))
        st_drw_under_strings(p, mode, 0);
    return 0;
}

int st_drw_me_key_prockey(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    const int hl = keyHighlight(5);
    st_drw_background_areaname(p, hl, "Proc Key");
    const int set = assignedChannels(p->value[0]);
    const int F = lowestChannel(set);
    // Resizer takes precedence over any assigned channels here; the dual-link drawer shows it only
    // when there are none.
    if (on(p->value[47]))
        return st_drw_status_strings_wide(p, "Resizer", 0);
    if (!F)
        return st_drw_status_strings_wide(p, "Off", 0);
    return procKeyGroup(p, hl, set, F);
}

int st_drw_me_key_prockey_dpdl(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    const int hl = keyHighlight(5);
    st_drw_background_areaname(p, hl, "Proc Key");
    const int F = lowestChannel(assignedChannels(p->value[0]));
    if (!F)
        return st_drw_status_strings_wide(p, on(p->value[1]) ? "Resizer" : "Off", 0);
    // Channels work in pairs: F 5 or 6 gives pair 2.
    const int pr = (F - 1) / 2;
    // The two entries decide in turn: the first at 0 shows the single channel, the second at 0 the
    // combined card, and both set go on to the combiner's mode or priority cards.
    if (!SYS_CombineDP[pr][0])
        return st_drw_center_image_ch_out_off(p, hl, F);
    if (!SYS_CombineDP[pr][1])
        return st_drw_center_image_ch_combine(p, hl, F);
    static const char* const kUnder[4] = {"1 2", "3 4", "5 6", "7 8"};
    // Six slots for each pair, from 2 on: three modes, two priorities and the shadow flag. Pair 2
    // has s 12, so its Auto flag is slot 14 and its shadow flag slot 19.
    const int s = 6 * pr;
    const char* text = on(p->value[2 + s]) ? "Auto" : on(p->value[3 + s]) ? "Mix" : on(p->value[4 + s]) ? "Depth" : nullptr;
    if (text) {
        st_drw_center_image_square(p, text, 0);
        return st_drw_under_strings(p, kUnder[pr], 0);
    }
    const int p1 = priorityChannel(p->value[5 + s]), p2 = priorityChannel(p->value[6 + s]);
    if (!on(p->value[7 + s]))
        return st_drw_center_image_ch_out_priority(p, hl, p1 ? p1 + 128 : 0, p2, 0, 0);
    // Shadow leaves the first slot empty, as ProcKeyGroup::pair does: channels 5 and 6 go out as
    // 0, 133 and 70.
    return st_drw_center_image_ch_out_priority(p, hl, 0, p1 ? p1 + 128 : 0, p2 ? p2 + 64 : 0, 0);
}

int st_drw_me_key_ontrans(StatusPane* pane)
{
    // One memory for this drawer alone, passed in because the drawing itself is shared with the
    // off transition.
    static StatusMemory memory;
    return transition(pane, &memory, "On Trans", false);
}

int st_drw_me_key_offtrans(StatusPane* pane)
{
    static StatusMemory memory;
    return transition(pane, &memory, "Off Trans", true);
}

int st_drw_me_key_priority(StatusPane* pane)
{
    ST_ME_REMEMBER(pane);
    st_drw_background_areaname(p, 0, "Priority");
    const int group = (int)(GL_NowPage >> 24);
    // Off the four bank pages the third digit need not be a key, so 0 is passed and no row is
    // inverted.
    return st_me_priority_rows(p, 0, p->value[0], 256, group >= 0x11 && group <= 0x14 ? pageKey() : 0);
}

int st_me_priority_rows(StatusPane* p, int hl, const char* value, int size, int shownKey)
{
    char text[256];
    // Works on a copy, so the pane's value stays whole, and size is cut to the buffer.
    qlx_strncpy(text, value, (unsigned)std::min(size, (int)sizeof text));
    // Room for a fifth field, so a value with too many is refused rather than taken as four.
    char* f[5];
    if (SplitVars(text, f, 5) != 4)
        return -1;
    static const char* const kLabels[4] = {"1", "2", "3", "4"};
    static const char* const kKeys[4] = {"Key1", "Key2", "Key3", "Key4"};
    StatusItemList l{};
    l.count = 4, l.highlighted = hl;
    for (int k = 0; k < 4; ++k)
        l.label[k] = kLabels[k];
    for (int k = 0; k < 4; ++k) {
        // Field k holds the row of key k + 1, not the key of row k + 1: positions 2, 3, 1, 4 list
        // Key3, Key1, Key2, Key4 from the top. If two keys name one row the later one stays, and a
        // position outside 1 to 4 is skipped.
        const int pos = st_me_number(f[k]);
        if (pos < 1 || pos > 4)
            continue;
        l.value[pos - 1] = kKeys[k];
        if (shownKey == k + 1)
            l.inverted[pos - 1] = 1;
    }
    return st_drw_status_values(p, &l);
}
