// Global Effect Shadow pages: the shadow a channel casts on the next channel of its group, the
// shadow of two combined channels (one LOCAL toggle that stands for the pair the grouping
// offers), their pair forms in dual-link operation and the channel-1 page of the two-channel
// unit and of 3D mode.
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/globals.h"
#include "pages/geffect/geffect_frame.h"
#include "widgets/bt_special.h"
#include "widgets/pagekit.h"

// Builds the Shadow pages from button tables, controllers and page rows. On opening, a controller
// greys what the channel grouping does not allow; afterwards the tallies decide which source
// buttons can be pressed. The combined shadow takes a detour: button 20 works on a LOCAL item, its
// press is sent on to the real pair item, and the tally that comes back updates the kept flag and
// then the button. These two flags outlive the page, one for each half.
int shadow_combine_proc = 0, shadow_combine58_proc = 0;

namespace {
#define SRC(P) "~@" P " Shadow Source@Flat Color@"
KnobDef nb_ch1_flat[] = NB_HSL_KNOBS(SRC("Ch1"));
KnobDef nb_ch2_flat[] = NB_HSL_KNOBS(SRC("Ch2"));
KnobDef nb_ch3_flat[] = NB_HSL_KNOBS(SRC("Ch3"));
KnobDef nb_ch5_flat[] = NB_HSL_KNOBS(SRC("Ch5"));
KnobDef nb_ch6_flat[] = NB_HSL_KNOBS(SRC("Ch6"));
KnobDef nb_ch7_flat[] = NB_HSL_KNOBS(SRC("Ch7"));
#undef SRC
// Unlike SRC, this spells out the whole path, because one page can show two pairs and the pair has
// to be part of it. DPSRC("Ch3-Ch4") gives "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow Source@Flat
// Color@".
#define DPSRC(pair) "Global Effect@" pair "@Shadow@Ch1 Shadow Source@Flat Color@"
KnobDef nb_ch12_flat_dp[] = NB_HSL_KNOBS(DPSRC("Ch1-Ch2"));
KnobDef nb_ch34_flat_dp[] = NB_HSL_KNOBS(DPSRC("Ch3-Ch4"));
KnobDef nb_ch56_flat_dp[] = NB_HSL_KNOBS(DPSRC("Ch5-Ch6"));
KnobDef nb_ch78_flat_dp[] = NB_HSL_KNOBS(DPSRC("Ch7-Ch8"));
#undef DPSRC
}  // namespace

// The source selectors of a shadow that show the source as the units report it.
#define GE_SRCFNS bt_sel_normal, bt_drw_normal, bt_tly_globaleffect_shadow_source
#define SHADOW(id, n, set) GE_TOGGLE_K(id, "Ch" #n "\nShadow", nullptr, set, "~@Ch" #n " Shadow#*")
// The _T forms serve the first channel of a page, on buttons 18 and 19; the other channels use the
// plain VIDEO and FLAT below.
#define VIDEO_T(id, n) \
    BT_ROW(id, "Video", "Ch" #n " Shadow Source", BTT_SELECT, GE_G(id), GE_SRCFNS, 0, 0, "~@Ch" #n " Shadow Source#Video")
#define FLAT_T(id, n, knob)                                                                         \
    BT_ROW(id, "Flat Color", "Ch" #n " Shadow Source", BTT_SELECT, GE_G(id), GE_SRCFNS, knob, 0, \
           "~@Ch" #n " Shadow Source#Flat Color")
// The ## drops the comma before an empty argument list, so the macro works with or without an
// extra item. Only channels 3 and 7 pass one.
#define VIDEO(id, n, ...) GE_SELECT(id, "Video", "Ch" #n " Shadow Source", "~@Ch" #n " Shadow Source#Video", ##__VA_ARGS__)
#define FLAT(id, n, knob, ...) \
    GE_SELECT_K(id, "Flat Color", "Ch" #n " Shadow Source", knob, "~@Ch" #n " Shadow Source#Flat Color", ##__VA_ARGS__)
// The path built here must stay equal to the local member of the matching ShadowHalf, since
// shadowProc recognises the press by it.
#define COMBINED(caption, half, set) \
    GE_TOGGLE_K(20, caption, nullptr, set, "LOCAL@Global Effect@" half " Shadow@Shadow Combine Proc#*")

// The ids are fixed by the controllers: 17 to 19 belong to the first channel, 33 to 35 to the
// second, 49 to 51 to the third, and 20 to the combined shadow. The fourth channel has no row
// because no channel of the group follows it. shadowProc never touches 50 and 51; their rows name
// the Ch3 Shadow item themselves.
ButtonDef bt_globaleffect_ch14_shadow[] = {
    SHADOW(17, 1, 68), VIDEO_T(18, 1), FLAT_T(19, 1, nb_ch1_flat), COMBINED("Ch1+Ch2\nShadow", "Ch1-4", 101),
    SHADOW(33, 2, 69), VIDEO(34, 2), FLAT(35, 2, nb_ch2_flat),
    SHADOW(49, 3, 70), VIDEO(50, 3, "~@Ch3 Shadow#false"), FLAT(51, 3, nb_ch3_flat, "~@Ch3 Shadow#false"),
    BT_END,
};
// Shared by the two-channel page and the 3D page of the first half.
ButtonDef bt_globaleffect_ch12_shadow[] = {
    SHADOW(17, 1, 68), VIDEO_T(18, 1), FLAT_T(19, 1, nb_ch1_flat),
    BT_END,
};
ButtonDef bt_globaleffect_ch58_shadow[] = {
    SHADOW(17, 5, 72), VIDEO_T(18, 5), FLAT_T(19, 5, nb_ch5_flat), COMBINED("Ch5+Ch6\nShadow", "Ch5-8", 102),
    SHADOW(33, 6, 73), VIDEO(34, 6), FLAT(35, 6, nb_ch6_flat),
    SHADOW(49, 7, 74), VIDEO(50, 7, "~@Ch7 Shadow#false"), FLAT(51, 7, nb_ch7_flat, "~@Ch7 Shadow#false"),
    BT_END,
};
ButtonDef bt_globaleffect_ch56_shadow_3d[] = {
    SHADOW(17, 5, 72), VIDEO_T(18, 5), FLAT_T(19, 5, nb_ch5_flat),
    BT_END,
};

// The pair pages: each pair's unit names its first channel "Ch1".
#define DP "@Shadow@Ch1 Shadow"
#define DPSHADOW(id, n, pair, set) GE_TOGGLE_K(id, "Ch" #n "\nShadow", nullptr, set, "Global Effect@" pair DP "#*")
#define DPVIDEO(id, n, pair) \
    GE_SELECT(id, "Video", "Ch" #n " Shadow Source", "Global Effect@" pair DP " Source#Video")
#define DPFLAT(id, n, pair, knob) \
    GE_SELECT_K(id, "Flat Color", "Ch" #n " Shadow Source", knob, "Global Effect@" pair DP " Source#Flat Color")
ButtonDef bt_globaleffect_ch14_shadow_dp[] = {
    DPSHADOW(17, 1, "Ch1-Ch2", 115), DPVIDEO(18, 1, "Ch1-Ch2"), DPFLAT(19, 1, "Ch1-Ch2", nb_ch12_flat_dp),
    DPSHADOW(49, 3, "Ch3-Ch4", 116), DPVIDEO(50, 3, "Ch3-Ch4"), DPFLAT(51, 3, "Ch3-Ch4", nb_ch34_flat_dp),
    BT_END,
};
ButtonDef bt_globaleffect_ch58_shadow_dp[] = {
    DPSHADOW(17, 5, "Ch5-Ch6", 117), DPVIDEO(18, 5, "Ch5-Ch6"), DPFLAT(19, 5, "Ch5-Ch6", nb_ch56_flat_dp),
    DPSHADOW(49, 7, "Ch7-Ch8", 118), DPVIDEO(50, 7, "Ch7-Ch8"), DPFLAT(51, 7, "Ch7-Ch8", nb_ch78_flat_dp),
    BT_END,
};
ButtonDef bt_globaleffect_ch56_shadow_dp[] = {
    DPSHADOW(17, 5, "Ch5-Ch6", 117), DPVIDEO(18, 5, "Ch5-Ch6"), DPFLAT(19, 5, "Ch5-Ch6", nb_ch56_flat_dp),
    BT_END,
};
#undef DPFLAT
#undef DPVIDEO
#undef DPSHADOW
#undef DP
#undef COMBINED
#undef FLAT
#undef VIDEO
#undef FLAT_T
#undef VIDEO_T
#undef SHADOW
#undef GE_SRCFNS

namespace {

// The names one Shadow controller works with, for channels 1-4 or 5-8.
struct ShadowHalf {
    // Passed to ge_half to pick the flags.
    int half;
    const char* first;     // "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow"
    const char* second;    // "...@Ch2 Shadow"
    const char* pair12;    // "...@Ch1+Ch2 Shadow"
    const char* pair23;    // "...@Ch2+Ch3 Shadow"
    const char* local;     // the LOCAL path of button 20
    const char* caption12;
    const char* caption23;
    int* proc;             // shadow_combine_proc or shadow_combine58_proc
};

// The paths are compared with strcmp against incoming tallies, so they must match the item names
// to the letter.
const ShadowHalf kCh14 = {0,
                          "Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow",
                          "Global Effect@Ch1-Ch4@Shadow@Ch2 Shadow",
                          "Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow",
                          "Global Effect@Ch1-Ch4@Shadow@Ch2+Ch3 Shadow",
                          "LOCAL@Global Effect@Ch1-4 Shadow@Shadow Combine Proc",
                          "Ch1+Ch2\nShadow",
                          "Ch2+Ch3\nShadow",
                          &shadow_combine_proc};
const ShadowHalf kCh58 = {1,
                          "Global Effect@Ch5-Ch8@Shadow@Ch5 Shadow",
                          "Global Effect@Ch5-Ch8@Shadow@Ch6 Shadow",
                          "Global Effect@Ch5-Ch8@Shadow@Ch5+Ch6 Shadow",
                          "Global Effect@Ch5-Ch8@Shadow@Ch6+Ch7 Shadow",
                          "LOCAL@Global Effect@Ch5-8 Shadow@Shadow Combine Proc",
                          "Ch5+Ch6\nShadow",
                          "Ch6+Ch7\nShadow",
                          &shadow_combine58_proc};

// Which pair the two-channel shadow stands for: 1 the first two channels (c2 and c3), 2 the
// second and third (c2 clear, c3 and c4), 0 none.
int pairOf(const GeHalf& g)
{
    // A combined shadow needs a third channel to fall on, so two neighbouring flags must be set.
    // Flags {1,1,1} give 1 because this test comes first, {0,1,1} give 2, and {1,0,1} give 0:
    // those are two separate pairs with no third channel.
    if (g.c2 && g.c3) return 1;
    if (!g.c2 && g.c3 && g.c4) return 2;
    return 0;
}

void showLocal(const ShadowHalf& s)
{
    // The longest line, the LOCAL path with "#false", takes 58 characters and the terminator, well
    // within 96.
    char line[96];
    snprintf(line, sizeof line, "%s#%s", s.local, *s.proc ? "true" : "false");
    SendDummyTally(line);
}

void enablePair(int a, int b, bool on)
{
    BT_SetDisable(a, on ? 0 : 1);
    BT_SetDisable(b, on ? 0 : 1);
}

int shadowCreate(const ShadowHalf& s, int on)
{
    // No button row names the two pair items, so the controller adds them itself on opening and
    // has to remove both on leaving.
    if (!on) {
        Net_SendCommandFormat("remove %s", s.pair12);
        Net_SendCommandFormat("remove %s", s.pair23);
        return 1;
    }
    // Both pairs are added whatever the grouping is now, because shadowProc works out the valid
    // pair afresh for each message.
    Net_SendCommandFormat("add %s", s.pair12);
    Net_SendCommandFormat("add %s", s.pair23);
    const GeHalf g = ge_half(s.half);
    // A channel's shadow needs the next channel combined with it: c2 decides for button 17, c3 for
    // 33 and c4 for 49. With flags {1,0,0} only button 17 stays usable, as button 20 is greyed
    // below too. The caption choice there must follow the same rule as pairOf, or the button would
    // name one pair and switch the other.
    if (!g.c2) BT_SetDisable(17, 1);
    if (!g.c3) BT_SetDisable(33, 1);
    if (!g.c4) BT_SetDisable(49, 1);
    // Button 20 stands for the pair of the first two channels when the group has it, else for
    // the pair of the second and third.
    if (g.c2 && g.c3) BT_SetCaption(20, s.caption12);
    else if (g.c3 && g.c4) BT_SetCaption(20, s.caption23);
    else BT_SetDisable(20, 1);
    // Shows the kept flag at once; a later tally of the pair corrects it.
    showLocal(s);
    return 0;
}

int shadowProc(const ShadowHalf& s, int type, MsgArg ax, MsgArg bx, MsgArg cx)
{
    // Read again for every message, so a change of grouping takes effect with the next one.
    const GeHalf g = ge_half(s.half);
    const int pair = pairOf(g);
    if (type == LMSG_BTNSEL) {
        // Only a press on this half's own LOCAL toggle with cx zero goes further.
        if (!IsPath(ax, s.local) || cx)
            return 0;
        // Sends the opposite of the kept flag but leaves the flag alone; it changes only when the
        // pair's tally arrives. With pair 2 and the flag at 0 the line is "put Global
        // Effect@Ch1-Ch4@Shadow@Ch2+Ch3 Shadow#true". Without a pair nothing is sent.
        if (pair)
            Net_SendCommandFormat("put %s#%s", pair == 1 ? s.pair12 : s.pair23, *s.proc ? "false" : "true");
        return 0;
    }
    const char *path, *value;
    if (!ge_tally(type, ax, bx, &path, &value))
        return 0;
    const bool v = ge_true(value);
    if (strcmp(path, s.first) == 0) {
        // The combined shadow of the first two channels shares source buttons 18 and 19 with the
        // first channel's own shadow. While that pair is offered they stay enabled if either
        // shadow is on, so "Ch1 Shadow#false" does not grey them while button 20 is on.
        enablePair(18, 19, pair == 1 ? (v || BT_GetOnOff(20)) : v);
    } else if (strcmp(path, s.second) == 0) {
        // The same sharing for the second pair, which uses the second channel's source buttons.
        enablePair(34, 35, pair == 2 ? (v || BT_GetOnOff(20)) : v);
    } else if (strcmp(path, s.pair12) == 0) {
        // A tally for the pair that is not offered is dropped, otherwise it would overwrite the
        // flag that button 20 shows for the other pair.
        if (pair == 1) {
            *s.proc = v;
            showLocal(s);
            // Uses the new value v rather than the state of button 20, so the result does not
            // depend on when the toggle takes over the local tally.
            enablePair(18, 19, v || BT_GetOnOff(17));
        }
    } else if (strcmp(path, s.pair23) == 0) {
        if (pair == 2) {
            *s.proc = v;
            showLocal(s);
            enablePair(34, 35, v || BT_GetOnOff(33));
        }
    }
    return 0;
}

// ProcDef holds plain functions without a context argument, so each half gets thin wrappers that
// bind its ShadowHalf.
int ch14_create(int on) { return shadowCreate(kCh14, on); }
int ch58_create(int on) { return shadowCreate(kCh58, on); }
int ch14_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg) { return shadowProc(kCh14, type, ax, bx, cx); }
int ch58_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg) { return shadowProc(kCh58, type, ax, bx, cx); }

// Channel 1 alone (the two-channel unit, 3D mode).
int ch12_create(int on)
{
    // This page has no combined shadow, so there are no pair items to add or remove; only the flag
    // between channels 1 and 2 matters.
    if (on && !ge_half(0).c2)
        BT_SetDisable(17, 1);
    return on ? 0 : 1;
}
int ch12_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char *path, *value;
    // The path is that of the four-channel page, since the two-channel and 3D pages also carry the
    // "Ch1-Ch4" name.
    if (ge_tally(type, ax, bx, &path, &value) && strcmp(path, kCh14.first) == 0)
        enablePair(18, 19, ge_true(value));
    return 0;
}

// The pair pages: a pair's shadow is offered while its pair is combined, its source follows
// its shadow. pairs: the pair indexes (0 to 3) of buttons 17 and 49, -1 for none.
int dpCreate(int on, int first, int second)
{
    if (!on) return 1;
    if (!SYS_CombineDP[first][0]) BT_SetDisable(17, 1);
    // The test for -1 must come before the index is used, here and in dpProc.
    if (second >= 0 && !SYS_CombineDP[second][0]) BT_SetDisable(49, 1);
    return 0;
}
int dpProc(int type, MsgArg ax, MsgArg bx, int first, int second)
{
    // Indexed by the same pair numbers as SYS_CombineDP. All four end in "Ch1 Shadow", so only the
    // pair name tells them apart.
    static const char* const kPaths[4] = {
        "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow", "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow",
        "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow", "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow"};
    const char *path, *value;
    if (!ge_tally(type, ax, bx, &path, &value))
        return 0;
    if (strcmp(path, kPaths[first]) == 0)
        enablePair(18, 19, ge_true(value));
    else if (second >= 0 && strcmp(path, kPaths[second]) == 0)
        enablePair(50, 51, ge_true(value));
    return 0;
}
int ch14dp_create(int on) { return dpCreate(on, 0, 1); }
int ch14dp_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return dpProc(type, ax, bx, 0, 1); }
int ch58dp_create(int on)
{
    const int r = dpCreate(on, 2, 3);
    // With three units or fewer the whole Ch7-Ch8 column is greyed, sources included, even if its
    // pair is flagged as combined. With four or more, what dpCreate set stands.
    if (on && SYS_MyFxuMax <= 3) {
        static const int kSecond[] = {49, 50, 51, 0};
        ge_grey(kSecond);
    }
    return r;
}
int ch58dp_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return dpProc(type, ax, bx, 2, 3); }
int ch56dp_create(int on) { return dpCreate(on, 2, -1); }
int ch56dp_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return dpProc(type, ax, bx, 2, -1); }
}  // namespace

ProcDef pc_globaleffect_ch14_shadow = {ch14_proc, ch14_create};
ProcDef pc_globaleffect_ch12_shadow = {ch12_proc, ch12_create};
ProcDef pc_globaleffect_ch14_shadow_dp = {ch14dp_proc, ch14dp_create};
ProcDef pc_globaleffect_ch58_shadow = {ch58_proc, ch58_create};
ProcDef pc_globaleffect_ch58_shadow_dp = {ch58dp_proc, ch58dp_create};
ProcDef pc_globaleffect_ch56_shadow_dp = {ch56dp_proc, ch56dp_create};

// The bottom tab is fixed at 3, the number of the Shadow row in each of the hf tables.
#define SH(id, half, vtab, hf, bt, st, pc)                                                                         \
    PAGE_GROUP_ROW(id, GE_NAMES(half, "Shadow"), GE_FRAME(vtab, hf, 3), PAGE_BT(bt), PAGE_NB(nb_non), PAGE_ST(st), \
                   PAGE_PC(pc))
// The extra level lets S14 and S58 expand into their three arguments before SH counts its seven;
// calling SH directly with S14 would leave it two short.
#define SHX(...) SH(__VA_ARGS__)
#define S14 "Ch1-Ch4", 1, hf_globaleffect_ch14
#define S58 "Ch5-Ch8", 2, hf_globaleffect_ch58
// The 0x4213 rows belong to the first half and the 0x4223 rows to the second.
// GlobalEffect_PageRule turns requests for the latter into 0x42110000 on a lone unit of model 5.
const PageRecord PageRows_GeffectShadow[] = {
    SHX(0x42130000, S14, bt_globaleffect_ch14_shadow, st_globaleffect_ch14, pc_globaleffect_ch14_shadow),
    SHX(0x42130100, "Ch1-Ch4", 1, hf_globaleffect_ch12, bt_globaleffect_ch12_shadow, st_globaleffect_ch12,
        pc_globaleffect_ch12_shadow),
    SHX(0x42130200, S14, bt_globaleffect_ch14_shadow_dp, st_globaleffect_ch14_dp, pc_globaleffect_ch14_shadow_dp),
    SHX(0x42130300, S14, bt_globaleffect_ch12_shadow, st_globaleffect_status_ch12_3d, pc_globaleffect_ch12_shadow),
    SHX(0x42230000, S58, bt_globaleffect_ch58_shadow, st_globaleffect_ch58, pc_globaleffect_ch58_shadow),
    SHX(0x42230100, S58, bt_globaleffect_ch58_shadow_dp, st_globaleffect_ch58_dp, pc_globaleffect_ch58_shadow_dp),
    SHX(0x42230200, S58, bt_globaleffect_ch56_shadow_dp, st_globaleffect_ch56_dp, pc_globaleffect_ch56_shadow_dp),
    SHX(0x42230300, S58, bt_globaleffect_ch56_shadow_3d, st_globaleffect_status_ch56_3d, pc_globaleffect_ch58_shadow),
    PAGE_ROWS_END,
};
#undef S58
#undef S14
#undef SHX
#undef SH
