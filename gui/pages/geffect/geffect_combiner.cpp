// Global Effect Combiner Priority pages: one variant a grouping of each half (two, three or four
// channels, two pairs), the two-channel unit, 3D mode and the dual-processor pair pages. The
// priority rows set the channels' order in the combiner; while Auto, Mix or Depth is on, the
// combiner orders them itself and its priority buttons are greyed.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "base/device.h"
#include "base/globals.h"
#include "pages/geffect/geffect_frame.h"

// Lays out the combiner pages and keeps their priority buttons in step with the combiner modes.
// Each mode tally goes from a generated proc to onTally, which finds the combiner and mode, stores
// the flag in this table and greys or enables that combiner's priority buttons. Rows 0 and 1 are
// the two combiners of Ch1-Ch4, rows 2 and 3 those of Ch5-Ch8, rows 4 to 7 the dual-processor
// pairs; the columns are Auto, Mix and Depth. Pages of one half share rows, and the create
// routines leave the flags as they are. Button ids in the tables, the priority lists and the
// create routines must agree.
int GE_CombinerModes[8][3];

// ================================================================ knob sets

namespace {
#define MIX "~@Mix@"
#define DEPTH "~@Depth@"
// A single combiner has one ratio fewer than it has channels: one for two channels, two for three,
// three for four. The Soft sets below follow the same count.
KnobDef nb_mix[] = {GE_KNOB(1, "Mix", MIX), NB_END};
KnobDef nb_mix12[] = {GE_KNOB(1, "Mix1", MIX), GE_KNOB(2, "Mix2", MIX), NB_END};
KnobDef nb_mix123[] = {GE_KNOB(1, "Mix1", MIX), GE_KNOB(2, "Mix2", MIX), GE_KNOB(3, "Mix3", MIX), NB_END};
// The Ch5-Ch8 four-channel page captions its third ratio "Soft3".
KnobDef nb_mix123_58[] = {GE_KNOB(1, "Mix1", MIX), GE_KNOB(2, "Mix2", MIX), GE_KNOBN(3, "Mix3", "Soft3", MIX), NB_END};
KnobDef nb_soft[] = {GE_KNOB(1, "Soft", DEPTH), NB_END};
KnobDef nb_soft12[] = {GE_KNOB(1, "Soft1", DEPTH), GE_KNOB(2, "Soft2", DEPTH), NB_END};
KnobDef nb_soft123[] = {GE_KNOB(1, "Soft1", DEPTH), GE_KNOB(2, "Soft2", DEPTH), GE_KNOB(3, "Soft3", DEPTH), NB_END};
// These sets each hold a single knob numbered 1, because each belongs to a button of its own; the
// path prefix says which combiner is meant.
KnobDef nb_c1mix[] = {GE_KNOB(1, "Mix1", "~@Combiner1 Mix@"), NB_END};
KnobDef nb_c2mix[] = {GE_KNOB(1, "Mix2", "~@Combiner2 Mix@"), NB_END};
KnobDef nb_c1depth[] = {GE_KNOB(1, "Soft1", "~@Combiner1 Depth@"), NB_END};
KnobDef nb_c2depth[] = {GE_KNOB(1, "Soft2", "~@Combiner2 Depth@"), NB_END};
#undef MIX
#undef DEPTH
// A dual-processor page holds two pairs under one half name, so its paths are written out in full
// with the name of the pair.
#define PAIRP(pair) "Global Effect@" pair "@Combiner Priority@"
KnobDef nb_mix_ch12[] = {GE_KNOB(1, "Mix", PAIRP("Ch1-Ch2") "Mix@"), NB_END};
KnobDef nb_mix_ch34[] = {GE_KNOB(1, "Mix", PAIRP("Ch3-Ch4") "Mix@"), NB_END};
KnobDef nb_mix_ch56[] = {GE_KNOB(1, "Mix", PAIRP("Ch5-Ch6") "Mix@"), NB_END};
KnobDef nb_mix_ch78[] = {GE_KNOB(1, "Mix", PAIRP("Ch7-Ch8") "Mix@"), NB_END};
KnobDef nb_soft_ch12[] = {GE_KNOB(1, "Soft", PAIRP("Ch1-Ch2") "Depth@"), NB_END};
KnobDef nb_soft_ch34[] = {GE_KNOB(1, "Soft", PAIRP("Ch3-Ch4") "Depth@"), NB_END};
KnobDef nb_soft_ch56[] = {GE_KNOB(1, "Soft", PAIRP("Ch5-Ch6") "Depth@"), NB_END};
KnobDef nb_soft_ch78[] = {GE_KNOB(1, "Soft", PAIRP("Ch7-Ch8") "Depth@"), NB_END};
}  // namespace

// ================================================================ button tables

// A priority button: channel n for place p of the group G ("" or "Combiner1 " ...).
#define PRI(id, n, G, p) GE_SELECT(id, "Ch" #n, "@" G "Priority" #p, "~@" G "Priority" #p "#Ch" #n)
// G is empty on pages with one combiner and "Combiner1 " or "Combiner2 " otherwise. Its trailing
// space matters: it gives "~@Combiner1 Auto", the wording that recognise searches for.
#define AUTO(id, caption, G) GE_TOGGLE(id, caption, nullptr, "~@" G "Auto#*")
#define MIXB(id, caption, G, knob) GE_TOGGLE_K(id, caption, nullptr, knob, "~@" G "Mix#*")
#define DEPTHB(id, caption, G, knob) GE_TOGGLE_K(id, caption, nullptr, knob, "~@" G "Depth#*")

// Two channels a and b.
#define TWO_CH(a, b)                                                                             \
    {PRI(17, a, "", 1), PRI(18, b, "", 1), AUTO(19, "Auto", ""), MIXB(20, "Mix", "", nb_mix),    \
     DEPTHB(21, "Depth", "", nb_soft), PRI(33, a, "", 2), PRI(34, b, "", 2), BT_END}
// Three channels a, b and c.
#define THREE_CH(a, b, c)                                                                        \
    {PRI(17, a, "", 1), PRI(18, b, "", 1), PRI(19, c, "", 1), AUTO(20, "Auto", ""),              \
     MIXB(21, "Mix", "", nb_mix12), DEPTHB(22, "Depth", "", nb_soft12), PRI(33, a, "", 2),       \
     PRI(34, b, "", 2), PRI(35, c, "", 2), PRI(49, a, "", 3), PRI(50, b, "", 3),                  \
     PRI(51, c, "", 3), BT_END}
// Two pairs a+b and c+d.
#define TWO_PAIRS(a, b, c, d)                                                                    \
    {PRI(17, a, "Combiner1 ", 1), PRI(18, b, "Combiner1 ", 1), AUTO(19, "Combiner1\nAuto", "Combiner1 "), \
     PRI(20, c, "Combiner2 ", 1), PRI(21, d, "Combiner2 ", 1), AUTO(22, "Combiner2\nAuto", "Combiner2 "), \
     PRI(33, a, "Combiner1 ", 2), PRI(34, b, "Combiner1 ", 2),                                   \
     MIXB(35, "Combiner1\nMix", "Combiner1 ", nb_c1mix), PRI(36, c, "Combiner2 ", 2),            \
     PRI(37, d, "Combiner2 ", 2), MIXB(38, "Combiner2\nMix", "Combiner2 ", nb_c2mix),            \
     DEPTHB(51, "Combiner1\nDepth", "Combiner1 ", nb_c1depth),                                   \
     DEPTHB(54, "Combiner2\nDepth", "Combiner2 ", nb_c2depth), BT_END}
// Four channels a to d.
#define FOUR_ROW(id, p, a, b, c, d) PRI(id, a, "", p), PRI(id + 1, b, "", p), PRI(id + 2, c, "", p), PRI(id + 3, d, "", p)
// Each row is one place in the order and starts 16 ids after the row above: 1, 17, 33 and 49. The
// mode buttons sit in the fifth column at 5, 21 and 37, and the place 4 row has none.
#define FOUR_CH(a, b, c, d, mixknob)                                                             \
    {FOUR_ROW(1, 1, a, b, c, d),   AUTO(5, "Auto", ""),                                          \
     FOUR_ROW(17, 2, a, b, c, d),  MIXB(21, "Mix", "", mixknob),                                 \
     FOUR_ROW(33, 3, a, b, c, d),  DEPTHB(37, "Depth", "", nb_soft123),                          \
     FOUR_ROW(49, 4, a, b, c, d),  BT_END}

// Button 18 of this table, for example, is captioned "Ch2" and carries "~@Priority1#Ch2", which
// puts channel 2 in first place.
ButtonDef bt_globaleffect_ch14_combinerch12[] = TWO_CH(1, 2);
ButtonDef bt_globaleffect_ch14_combinerch23[] = TWO_CH(2, 3);
ButtonDef bt_globaleffect_ch14_combinerch34[] = TWO_CH(3, 4);
ButtonDef bt_globaleffect_ch14_combinerch123[] = THREE_CH(1, 2, 3);
ButtonDef bt_globaleffect_ch14_combinerch234[] = THREE_CH(2, 3, 4);
// Combiner 1 has priority buttons 17, 18, 33 and 34 and modes 19, 35 and 51. Combiner 2 has 20,
// 21, 36 and 37 with modes 22, 38 and 54.
ButtonDef bt_globaleffect_ch14_combinerch1234[] = TWO_PAIRS(1, 2, 3, 4);
ButtonDef bt_globaleffect_ch14_combinerch4ch[] = FOUR_CH(1, 2, 3, 4, nb_mix123);
ButtonDef bt_globaleffect_ch58_combinerch56[] = TWO_CH(5, 6);
ButtonDef bt_globaleffect_ch58_combinerch67[] = TWO_CH(6, 7);
ButtonDef bt_globaleffect_ch58_combinerch78[] = TWO_CH(7, 8);
ButtonDef bt_globaleffect_ch58_combinerch567[] = THREE_CH(5, 6, 7);
ButtonDef bt_globaleffect_ch58_combinerch678[] = THREE_CH(6, 7, 8);
ButtonDef bt_globaleffect_ch58_combinerch5678[] = TWO_PAIRS(5, 6, 7, 8);
ButtonDef bt_globaleffect_ch58_combinerch4ch[] = FOUR_CH(5, 6, 7, 8, nb_mix123_58);

// The pair pages of dual-processor operation address each pair's unit, whose channels are 1
// and 2: caption n, value "Ch1" or "Ch2".
#define PPRI(id, n, pair, G, p, c) \
    GE_SELECT(id, "Ch" #n, "@" G "Priority" #p, PAIRP(pair) "Priority" #p "#Ch" #c)
// Unlike the priority buttons, the mode buttons need no G: the pair in the path already tells the
// two combiners apart.
#define PAUTO(id, caption, pair) GE_TOGGLE(id, caption, nullptr, PAIRP(pair) "Auto#*")
#define PMIX(id, caption, pair, knob) GE_TOGGLE_K(id, caption, nullptr, knob, PAIRP(pair) "Mix#*")
#define PDEPTH(id, caption, pair, knob) GE_TOGGLE_K(id, caption, nullptr, knob, PAIRP(pair) "Depth#*")
// The ids are those of TWO_PAIRS, so both layouts can share the same priority lists. Button 20 on
// the Ch1-Ch4 page is captioned "Ch3" but sends "Ch1" to the unit of Ch3-Ch4.
#define PAIRS_DP(a, b, c, d, P1, P2, mix1, mix2, soft1, soft2)                                   \
    {PPRI(17, a, P1, "Combiner1 ", 1, 1), PPRI(18, b, P1, "Combiner1 ", 1, 2),                   \
     PAUTO(19, "Combiner1\nAuto", P1),    PPRI(20, c, P2, "Combiner2 ", 1, 1),                   \
     PPRI(21, d, P2, "Combiner2 ", 1, 2), PAUTO(22, "Combiner2\nAuto", P2),                      \
     PPRI(33, a, P1, "Combiner1 ", 2, 1), PPRI(34, b, P1, "Combiner1 ", 2, 2),                   \
     PMIX(35, "Combiner1\nMix", P1, mix1), PPRI(36, c, P2, "Combiner2 ", 2, 1),                  \
     PPRI(37, d, P2, "Combiner2 ", 2, 2), PMIX(38, "Combiner2\nMix", P2, mix2),                  \
     PDEPTH(51, "Combiner1\nDepth", P1, soft1), PDEPTH(54, "Combiner2\nDepth", P2, soft2), BT_END}

ButtonDef bt_globaleffect_ch14_combiner_dp[] =
    PAIRS_DP(1, 2, 3, 4, "Ch1-Ch2", "Ch3-Ch4", nb_mix_ch12, nb_mix_ch34, nb_soft_ch12, nb_soft_ch34);
ButtonDef bt_globaleffect_ch58_combiner_dp[] =
    PAIRS_DP(5, 6, 7, 8, "Ch5-Ch6", "Ch7-Ch8", nb_mix_ch56, nb_mix_ch78, nb_soft_ch56, nb_soft_ch78);
// With a single pair the two-channel layout is used, so Depth is button 21 here and not 51.
ButtonDef bt_globaleffect_ch56_combiner_dp[] = {
    PPRI(17, 5, "Ch5-Ch6", "", 1, 1), PPRI(18, 6, "Ch5-Ch6", "", 1, 2), PAUTO(19, "Auto", "Ch5-Ch6"),
    PMIX(20, "Mix", "Ch5-Ch6", nb_mix_ch56), PDEPTH(21, "Depth", "Ch5-Ch6", nb_soft_ch56),
    PPRI(33, 5, "Ch5-Ch6", "", 2, 1), PPRI(34, 6, "Ch5-Ch6", "", 2, 2), BT_END,
};
#undef PAIRS_DP
#undef PDEPTH
#undef PMIX
#undef PAUTO
#undef PPRI
#undef FOUR_CH
#undef FOUR_ROW
#undef TWO_PAIRS
#undef THREE_CH
#undef TWO_CH
#undef DEPTHB
#undef MIXB
#undef AUTO
#undef PRI

// ================================================================ controllers

namespace {

// The kind decides how recognise reads a path: one combiner, two numbered combiners, the
// four-channel combiner, or pairs told apart by their full path.
enum Kind { ONE, TWO, FOUR, PAIR };
const char* const kPairs[4] = {"Ch1-Ch2", "Ch3-Ch4", "Ch5-Ch6", "Ch7-Ch8"};

// What a controller keeps and switches. sets: the flag sets of combiner 1 and 2 (-1 none); a
// pair page's set 4 + p is pair p. buttons: each combiner's priority buttons.
struct Combiner {
    Kind kind;
    int half;
    int sets[2];
    // Each list ends with 0. The longest is the four-channel one, whose 16 ids and closing 0 fill
    // all 17 places.
    int buttons[2][17];
    bool depthIgnoredOnModel5;  // the Ch1-Ch4 two-channel pages, shown also for the model-5 unit
};

// Both sets of a half belong to the same unit, while each pair set has its own: set 3 reads
// GL_FxuModel[1] and set 6 reads GL_FxuModelDP[2]. Callers must rule out -1 first.
int modelOfSet(int set)
{
    if (set < 2) return GL_FxuModel[0];
    if (set < 4) return GL_FxuModel[1];
    return GL_FxuModelDP[set - 4];
}

// The combiner a tally speaks of and its mode (0 Auto, 1 Mix, 2 Depth); false when none.
bool recognise(const Combiner& c, const char* path, int* which, int* mode)
{
    // The order gives the column numbers of GE_CombinerModes, and onTally relies on Mix being 1
    // and Depth being 2.
    static const char* const kModes[3] = {"Auto", "Mix", "Depth"};
    *which = 0;
    switch (c.kind) {
    case ONE:
        for (int m = 0; m < 3; ++m) {
            // The leading @ ties the word to the start of a path element, so "@Mix" is not found
            // in "Combiner1 Mix". The longest word, "@Depth", takes seven of the eight bytes.
            char word[8];
            snprintf(word, sizeof word, "@%s", kModes[m]);
            if (strstr(path, word)) {
                // The tally is dropped before its flag is stored, so it can't grey the priority
                // buttons on a page where Depth is cut off.
                if (m == 2 && c.depthIgnoredOnModel5 && GL_FxuModel[0] == 5)
                    return false;
                *mode = m;
                return true;
            }
        }
        return false;
    case TWO:
        // The number in the path picks the combiner: "Combiner2 Mix" gives which = 1 and mode = 1.
        for (int k = 0; k < 2; ++k)
            for (int m = 0; m < 3; ++m) {
                char word[24];
                snprintf(word, sizeof word, "Combiner%d %s", k + 1, kModes[m]);
                if (strstr(path, word)) {
                    *which = k;
                    *mode = m;
                    return true;
                }
            }
        return false;
    case FOUR:
        // The search also finds paths below a mode, such as those of the Mix ratios; onTally then
        // drops them unless their value is "true" or "false".
        for (int m = 0; m < 3; ++m)
            if (strstr(path, kModes[m])) {
                *mode = m;
                return true;
            }
        return false;
    case PAIR:
        for (int k = 0; k < 2; ++k) {
            // A page with one pair has -1 as its second set. Without this test the index into
            // kPairs would be negative.
            if (c.sets[k] < 0) continue;
            for (int m = 0; m < 3; ++m) {
                char full[64];
                // Set 6 gives kPairs[2], so the Auto tally looked for is "Global
                // Effect@Ch5-Ch6@Combiner Priority@Auto". An exact match leaves out longer paths,
                // such as those of the ratio knobs.
                snprintf(full, sizeof full, "Global Effect@%s@Combiner Priority@%s", kPairs[c.sets[k] - 4], kModes[m]);
                if (strcmp(path, full) == 0) {
                    *which = k;
                    *mode = m;
                    return true;
                }
            }
        }
        return false;
    }
    return false;
}

// A mode tally: the flag follows "true" and "false" (nothing else); the buttons are worked out
// again on the last tally of the set only (Depth on the wide models, else Mix).
void onTally(const Combiner& c, const char* path, const char* value)
{
    int which, mode;
    if (!recognise(c, path, &which, &mode)) return;
    const int set = c.sets[which];
    // This must stay ahead of the table access and of modelOfSet, neither of which can take a
    // negative set.
    if (set < 0) return;
    int v;
    if (strcmp(value, "true") == 0) v = 1;
    else if (strcmp(value, "false") == 0) v = 0;
    else return;
    int* f = GE_CombinerModes[set];
    // The flag is stored even when the buttons are not worked out this time, so that the closing
    // tally of the set finds it.
    f[mode] = v;
    const bool wide = ge_wide(modelOfSet(set));
    // Working the buttons out on each tally would judge a half-updated set. On a wide model, Auto
    // false and Mix true are only stored; Depth false then finds {0, 1, 0} and greys the buttons.
    if (mode != (wide ? 2 : 1)) return;
    // On a model that is not wide the Depth flag is left out, so a value still stored there can't
    // keep the buttons greyed.
    const bool greyed = f[0] || f[1] || (wide && f[2]);
    ge_enable(c.buttons[which], !greyed);
}

// The settings are variadic because their braces hold commas that would otherwise split them into
// separate macro arguments. Each use makes a constant and a proc bound to it, since a proc gets no
// other sign of which page it serves.
#define COMBINER(name, ...)                                                       \
    const Combiner k_##name = __VA_ARGS__;                                        \
    int pc_##name##_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)          \
    {                                                                             \
        const char *path, *value;                                                 \
        if (ge_tally(type, ax, bx, &path, &value)) onTally(k_##name, path, value); \
        return 0;                                                                 \
    }

// These lists hold the priority buttons only. The mode buttons must stay out, or turning Auto on
// would grey the very button that turns it off.
#define P2 {17, 18, 33, 34, 0}
#define P3 {17, 18, 19, 33, 34, 35, 49, 50, 51, 0}
#define P4 {1, 2, 3, 4, 17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52, 0}
#define P2B {20, 21, 36, 37, 0}
// After the kind and half come the flag sets, the priority buttons of each combiner and the model
// 5 rule. A combiner that a page lacks has set -1 and an empty list. The entry ch58_5678, for
// example, keeps combiner 1 in set 2 and combiner 2 in set 3.
COMBINER(ch14_12, {ONE, 0, {0, -1}, {P2, {0}}, true})
COMBINER(ch14_23, {ONE, 0, {0, -1}, {P2, {0}}, false})
COMBINER(ch14_34, {ONE, 0, {0, -1}, {P2, {0}}, false})
COMBINER(ch14_123, {ONE, 0, {0, -1}, {P3, {0}}, false})
COMBINER(ch14_234, {ONE, 0, {0, -1}, {P3, {0}}, false})
COMBINER(ch14_1234, {TWO, 0, {0, 1}, {P2, P2B}, false})
COMBINER(ch14_4ch, {FOUR, 0, {0, -1}, {P4, {0}}, false})
COMBINER(ch14_dp, {PAIR, 0, {4, 5}, {P2, P2B}, false})
COMBINER(ch58_56, {ONE, 1, {2, -1}, {P2, {0}}, false})
COMBINER(ch58_67, {ONE, 1, {2, -1}, {P2, {0}}, false})
COMBINER(ch58_78, {ONE, 1, {2, -1}, {P2, {0}}, false})
COMBINER(ch58_567, {ONE, 1, {2, -1}, {P3, {0}}, false})
COMBINER(ch58_678, {ONE, 1, {2, -1}, {P3, {0}}, false})
COMBINER(ch58_5678, {TWO, 1, {2, 3}, {P2, P2B}, false})
COMBINER(ch58_4ch, {FOUR, 1, {2, -1}, {P4, {0}}, false})
COMBINER(ch58_dp, {PAIR, 1, {6, 7}, {P2, P2B}, false})
COMBINER(ch56_dp, {PAIR, 1, {6, -1}, {P2, {0}}, false})
#undef P2
#undef P3
#undef P4
#undef P2B
#undef COMBINER

// Create: the Depth buttons of a half's model that has no Depth mode are greyed.
int greyDepth(int on, int half, std::initializer_list<int> depth, bool hideOnModel5 = false)
{
    if (!on) return 1;
    const int m = GL_FxuModel[half];
    // This is the same ge_wide test as in onTally, so a greyed Depth button and an ignored Depth
    // flag go together.
    if (!ge_wide(m))
        for (int id : depth) BT_SetDisable(id, 1);
    // The cutoff comes on top of any greying and applies only where the caller asks for it.
    if (hideOnModel5 && m == 5)
        for (int id : depth) BT_SetCutoff(id, 1);
    return 0;
}
// The true here goes with the true in the ch14_12 settings: one cuts off the Depth button, the
// other drops its tally, and the two should change together.
int pc_ch14_12_create(int on) { return greyDepth(on, 0, {21}, true); }
int pc_ch14_23_create(int on) { return greyDepth(on, 0, {21}); }
int pc_ch14_34_create(int on) { return greyDepth(on, 0, {21}); }
int pc_ch14_123_create(int on) { return greyDepth(on, 0, {22}); }
int pc_ch14_234_create(int on) { return greyDepth(on, 0, {22}); }
// Both combiners of the half run on one unit, so their Depth buttons are greyed together, unlike
// on the pair pages.
int pc_ch14_1234_create(int on) { return greyDepth(on, 0, {51, 54}); }
int pc_ch14_4ch_create(int on) { return greyDepth(on, 0, {37}); }
int pc_ch58_56_create(int on) { return greyDepth(on, 1, {21}); }
int pc_ch58_67_create(int on) { return greyDepth(on, 1, {21}); }
int pc_ch58_78_create(int on) { return greyDepth(on, 1, {21}); }
int pc_ch58_567_create(int on) { return greyDepth(on, 1, {22}); }
int pc_ch58_678_create(int on) { return greyDepth(on, 1, {22}); }
int pc_ch58_5678_create(int on) { return greyDepth(on, 1, {51, 54}); }
int pc_ch58_4ch_create(int on) { return greyDepth(on, 1, {37}); }

// The pair pages: each pair follows its own unit; the pairs of units the installation lacks
// are greyed whole. first: the first unit of the page (0 or 2).
int greyPairs(int on, int first)
{
    if (!on) return 1;
    // These lists hold all seven buttons of a pair, modes included, while the priority lists used
    // for tallies hold four.
    static const int kHalf1[] = {17, 18, 19, 33, 34, 35, 51, 0};
    static const int kHalf2[] = {20, 21, 22, 36, 37, 38, 54, 0};
    if (!ge_wide(GL_FxuModelDP[first])) BT_SetDisable(51, 1);
    if (!ge_wide(GL_FxuModelDP[first + 1])) BT_SetDisable(54, 1);
    // Units count from 0, so a pair is missing when the unit count does not exceed its index. With
    // three units on the Ch5-Ch8 page, 3 <= 2 fails and 3 <= 3 holds: Ch5-Ch6 stays and Ch7-Ch8 is
    // greyed.
    if (SYS_MyFxuMax <= first) ge_grey(kHalf1);
    if (SYS_MyFxuMax <= first + 1) ge_grey(kHalf2);
    return 0;
}
int pc_ch14_dp_create(int on) { return greyPairs(on, 0); }
int pc_ch58_dp_create(int on) { return greyPairs(on, 2); }
int pc_ch56_dp_create(int on)
{
    if (!on) return 1;
    // Index 2 is the unit of Ch5-Ch6, the one pair on this page.
    if (!ge_wide(GL_FxuModelDP[2])) BT_SetDisable(21, 1);
    return 0;
}
}  // namespace

// The proc comes first and the create routine second. The first argument makes the public name,
// the second picks the generated proc and its create routine, so both always belong to the same
// layout.
#define PC(name, pc) ProcDef pc_globaleffect_##name = {pc_##pc##_proc, pc_##pc##_create};
PC(ch14_combinerch12, ch14_12)
PC(ch14_combinerch123, ch14_123)
PC(ch14_combinerch23, ch14_23)
PC(ch14_combinerch234, ch14_234)
PC(ch14_combinerch34, ch14_34)
PC(ch14_combinerch1234, ch14_1234)
PC(ch14_combinerch4ch, ch14_4ch)
PC(ch14_combiner_dp, ch14_dp)
PC(ch58_combinerch56, ch58_56)
PC(ch58_combinerch567, ch58_567)
PC(ch58_combinerch67, ch58_67)
PC(ch58_combinerch678, ch58_678)
PC(ch58_combinerch78, ch58_78)
PC(ch58_combinerch5678, ch58_5678)
PC(ch58_combinerch4ch, ch58_4ch)
PC(ch58_combiner_dp, ch58_dp)
PC(ch56_combiner_dp, ch56_dp)
#undef PC

// ================================================================ page rows

#define CP(...) CP_(__VA_ARGS__)
#define CP_NOST(...) CP_NOST_(__VA_ARGS__)
#define CP_(id, half, vtab, hf, bt, st, pc)                                                                      \
    PAGE_GROUP_ROW(id, GE_NAMES(half, "Combiner Priority"), GE_FRAME(vtab, hf, 1), PAGE_BT(bt), PAGE_NB(nb_non), \
                   PAGE_ST(st), PAGE_PC(pc))
#define CP_NOST_(id, half, vtab, hf, bt, pc)                                                                     \
    PAGE_GROUP_ROW(id, GE_NAMES(half, "Combiner Priority"), GE_FRAME(vtab, hf, 1), PAGE_BT(bt), PAGE_NB(nb_non), \
                   PAGE_PC(pc))
#define C14 "Ch1-Ch4", 1, hf_globaleffect_ch14
#define C58 "Ch5-Ch8", 2, hf_globaleffect_ch58
const PageRecord PageRows_GeffectCombiner[] = {
    CP(0x42110100, C14, bt_globaleffect_ch14_combinerch12, st_globaleffect_ch14, pc_globaleffect_ch14_combinerch12),
    CP(0x42110200, C14, bt_globaleffect_ch14_combinerch123, st_globaleffect_ch14, pc_globaleffect_ch14_combinerch123),
    CP(0x42110300, C14, bt_globaleffect_ch14_combinerch23, st_globaleffect_ch14, pc_globaleffect_ch14_combinerch23),
    CP(0x42110400, C14, bt_globaleffect_ch14_combinerch234, st_globaleffect_ch14, pc_globaleffect_ch14_combinerch234),
    CP(0x42110500, C14, bt_globaleffect_ch14_combinerch34, st_globaleffect_ch14, pc_globaleffect_ch14_combinerch34),
    CP(0x42110600, C14, bt_globaleffect_ch14_combinerch1234, st_globaleffect_ch14, pc_globaleffect_ch14_combinerch1234),
    CP_NOST(0x42110700, C14, bt_globaleffect_ch14_combinerch4ch, pc_globaleffect_ch14_combinerch4ch),
    CP(0x42110800, "Ch1-Ch4", 1, hf_globaleffect_ch12, bt_globaleffect_ch14_combinerch12, st_globaleffect_ch12,
       pc_globaleffect_ch14_combinerch12),
    CP(0x42110900, C14, bt_globaleffect_ch14_combiner_dp, st_globaleffect_ch14_dp, pc_globaleffect_ch14_combiner_dp),
    CP(0x42111000, C14, bt_globaleffect_ch14_combinerch12, st_globaleffect_status_ch12_3d, pc_globaleffect_ch14_combinerch12),
    CP(0x42210100, C58, bt_globaleffect_ch58_combinerch56, st_globaleffect_ch58, pc_globaleffect_ch58_combinerch56),
    CP(0x42210200, C58, bt_globaleffect_ch58_combinerch567, st_globaleffect_ch58, pc_globaleffect_ch58_combinerch567),
    CP(0x42210300, C58, bt_globaleffect_ch58_combinerch67, st_globaleffect_ch58, pc_globaleffect_ch58_combinerch67),
    CP(0x42210400, C58, bt_globaleffect_ch58_combinerch678, st_globaleffect_ch58, pc_globaleffect_ch58_combinerch678),
    CP(0x42210500, C58, bt_globaleffect_ch58_combinerch78, st_globaleffect_ch58, pc_globaleffect_ch58_combinerch78),
    CP(0x42210600, C58, bt_globaleffect_ch58_combinerch5678, st_globaleffect_ch58, pc_globaleffect_ch58_combinerch5678),
    CP_NOST(0x42210700, C58, bt_globaleffect_ch58_combinerch4ch, pc_globaleffect_ch58_combinerch4ch),
    CP(0x42210800, C58, bt_globaleffect_ch58_combiner_dp, st_globaleffect_ch58_dp, pc_globaleffect_ch58_combiner_dp),
    CP(0x42210900, C58, bt_globaleffect_ch56_combiner_dp, st_globaleffect_ch56_dp, pc_globaleffect_ch56_combiner_dp),
    CP(0x42211000, C58, bt_globaleffect_ch58_combinerch56, st_globaleffect_status_ch56_3d, pc_globaleffect_ch58_combinerch56),
    PAGE_ROWS_END,
};
#undef C58
#undef C14
#undef CP_NOST_
#undef CP_NOST
#undef CP_
#undef CP
#undef PAIRP
