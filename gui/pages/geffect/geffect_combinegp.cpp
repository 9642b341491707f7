// Global Effect Combine Gp Select pages: which channel groups the effects units combine. Six
// groups on a single processor, one a unit pair in dual-processor operation; the LOCAL toggles
// show the groups the units have set, a touch sets or resets one.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "util/log.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/globals.h"
#include "pages/geffect/geffect_frame.h"
#include "widgets/pagekit.h"

// Shows which channel groups can be combined and which are set, and turns touches into commands to
// the units. Opening a page copies its half name into geff_ch, greys what the unit can't offer and
// subscribes to the Available and Set tallies; closing reads geff_ch and geff_active again to
// unsubscribe. Available tallies enable or grey the toggles, Set tallies are passed on as LOCAL
// tallies for the toggles to show, and a touch only sends a command. Both halves share the
// handlers, so geff_ch must be filled before the half is asked for.
char geff_ch[8] = "";
// Nonzero once the open page has subscribed; closing sends remove only then, so a fully greyed
// page sends nothing.
int geff_active = 0;

// The index is both the bit number in a group mask and the button id less 17: Ch123 is index 3,
// mask value 8, button 20.
const char* const CombineGpSel[6] = {"Ch12", "Ch23", "Ch34", "Ch123", "Ch234", "Ch1234"};
const char* const CombineDevDP[4] = {"Ch1-Ch2", "Ch3-Ch4", "Ch5-Ch6", "Ch7-Ch8"};

// The caption carries the real channel numbers, while the path uses the names Ch12 to Ch1234 in
// either half, which lets one handler serve both.
#define GP(id, caption, name) \
    BT_BUTTON(id, caption, "Combine Gp Select", BTT_TOGGLE, GE_G(id), "LOCAL@Combine Gp Select@" name "#*")
ButtonDef bt_globaleffect_ch14_combinegpselect[] = {
    GP(17, "Ch1+Ch2", "Ch12"),          GP(18, "Ch2+Ch3", "Ch23"),          GP(19, "Ch3+Ch4", "Ch34"),
    GP(20, "Ch1+Ch2\n+Ch3", "Ch123"),   GP(21, "Ch2+Ch3\n+Ch4", "Ch234"),   GP(22, "Ch1+Ch2\n+Ch3+Ch4", "Ch1234"),
    BT_END,
};
// Button 18 is the second pair here, not Ch2+Ch3 as on the six-group page, so this layout needs
// its own handler.
ButtonDef bt_globaleffect_ch14_combinegpselect_dp[] = {
    GP(17, "Ch1+Ch2", "Ch12"),
    GP(18, "Ch3+Ch4", "Ch34"),
    BT_END,
};
ButtonDef bt_globaleffect_ch58_combinegpselect[] = {
    GP(17, "Ch5+Ch6", "Ch12"),          GP(18, "Ch6+Ch7", "Ch23"),          GP(19, "Ch7+Ch8", "Ch34"),
    GP(20, "Ch5+Ch6\n+Ch7", "Ch123"),   GP(21, "Ch6+Ch7\n+Ch8", "Ch234"),   GP(22, "Ch5+Ch6\n+Ch7+Ch8", "Ch1234"),
    BT_END,
};
ButtonDef bt_globaleffect_ch58_combinegpselect_dp[] = {
    GP(17, "Ch5+Ch6", "Ch12"),
    GP(18, "Ch7+Ch8", "Ch34"),
    BT_END,
};
#undef GP

namespace {

// A group mask from the units: decimal 0 to 255 with nothing after it; -1 otherwise (the tally
// is dropped, logged by the caller).
int mask(const char* v)
{
    // The length limit keeps atoi far from overflow: it sees 999 at most, and 256 to 999 are
    // turned down after the conversion.
    if (!v || !*v || strlen(v) > 3) return -1;
    for (const char* c = v; *c; ++c)
        if (*c < '0' || *c > '9') return -1;
    const int n = atoi(v);
    return n <= 255 ? n : -1;
}

int halfIndex() { return strcmp(geff_ch, "Ch5-Ch8") == 0 ? 1 : 0; }

void takeHalf()
{
    const char* name = Page && Page->names[1] ? Page->names[1] : "Ch1-Ch4";
    // "Ch1-Ch4" and its terminator fill the eight bytes exactly; snprintf would cut a longer name.
    snprintf(geff_ch, sizeof geff_ch, "%s", name);
    geff_active = 0;
}

void subscribe(const char* verb, const char* group)
{
    Net_SendCommandFormat("%s Global Effect@%s@Combine Gp Select@Available", verb, group);
    Net_SendCommandFormat("%s Global Effect@%s@Combine Gp Select@Set", verb, group);
}

void showGroup(const char* name, bool on)
{
    char line[64];
    snprintf(line, sizeof line, "LOCAL@Combine Gp Select@%s#%s", name, on ? "true" : "false");
    SendDummyTally(line);
}

// ---- single processor: six groups.
int single_create(int on)
{
    if (!on) {
        // The name stored at opening is still in geff_ch, so the remove matches the earlier add.
        if (geff_active) subscribe("remove", geff_ch);
        return 1;
    }
    takeHalf();
    const int g = halfIndex();
    const int M = GL_FxuModel[g];
    // A page greyed here returns before subscribing and leaves geff_active at 0.
    if (M < 2 || M == 3 || GL_FxuSdiIF[g] == 0) {
        static const int kAll[] = {17, 18, 19, 20, 21, 22, 0};
        ge_grey(kAll);
        return 0;
    }
    if (SYS_3DMode) {
        static const int kBeyondFirst[] = {18, 19, 20, 21, 22, 0};
        ge_grey(kBeyondFirst);
    }
    geff_active = 1;
    subscribe("add", geff_ch);
    return 0;
}

int single_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    static const char* const kLocal[6] = {
        "LOCAL@Combine Gp Select@Ch12",  "LOCAL@Combine Gp Select@Ch23",  "LOCAL@Combine Gp Select@Ch34",
        "LOCAL@Combine Gp Select@Ch123", "LOCAL@Combine Gp Select@Ch234", "LOCAL@Combine Gp Select@Ch1234"};
    if (type == LMSG_BTNSEL && ax) {
        // The command carries only the touched group's bit: Ch234 is i = 4 and sends 16. A toggle
        // that reads on sends Reset, any other sends Set.
        for (int i = 0; i < 6; ++i)
            if (IsPath(ax, kLocal[i]))
                Net_SendCommandFormat("put Global Effect@%s@Combine Gp Select@%s#%d", geff_ch,
                                      BT_GetOnOff(17 + i) ? "Reset" : "Set", 1 << i);
        return 0;
    }
    const char *path, *value;
    if (!ge_tally(type, ax, bx, &path, &value))
        return 0;
    const bool available = strstr(path, "Combine Gp Select@Available") != nullptr;
    const bool set = strstr(path, "Combine Gp Select@Set") != nullptr;
    if (!available && !set)
        return 0;
    const int n = mask(value);
    if (n < 0) {
        Log_Repeat("Tally ignored", kTallyIgnoredLogged, 3, 16, "Tally ignored: %s#%s", path, value);
        return 0;
    }
    // A clear bit greys its button. A value of 9 has bits 0 and 3 set, so buttons 17 and 20 are
    // enabled, but in 3D mode only 17.
    if (available) {
        // In 3D mode only the first group is offered.
        for (int i = 0; i < 6; ++i)
            BT_SetDisable(17 + i, (n >> i & 1) && (i == 0 || !SYS_3DMode) ? 0 : 1);
    } else {
        // Groups with a clear bit are sent as false too, so a group the units have reset goes off.
        for (int i = 0; i < 6; ++i)
            showGroup(CombineGpSel[i], n >> i & 1);
    }
    return 0;
}

// ---- dual processor: one toggle a unit pair.
int dp_create(int on)
{
    // This must come before first is worked out, because halfIndex reads geff_ch. On closing, the
    // stored name is used instead.
    if (on)
        takeHalf();
    const int first = halfIndex() * 2;
    if (!on) {
        if (geff_active)
            for (int k = 0; k < 2; ++k) subscribe("remove", CombineDevDP[first + k]);
        return 1;
    }
    for (int k = 0; k < 2; ++k) {
        const int M = GL_FxuModelDP[first + k];
        // The model is looked up by unit pair but the interface flag by half: Ch7-Ch8 uses
        // GL_FxuModelDP[3] and GL_FxuSdiIFDP[1].
        if (M > 1 && M != 3 && GL_FxuSdiIFDP[first / 2]) {
            geff_active = 1;
            subscribe("add", CombineDevDP[first + k]);
        } else {
            BT_SetDisable(17 + k, 1);
        }
    }
    return 0;
}

int dp_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const int first = halfIndex() * 2;
    if (type == LMSG_BTNSEL && ax) {
        static const char* const kLocal[2] = {"LOCAL@Combine Gp Select@Ch12", "LOCAL@Combine Gp Select@Ch34"};
        // The pair is named in the path, so the value is 1 for either toggle, even for the one
        // whose local name is Ch34.
        for (int k = 0; k < 2; ++k)
            if (IsPath(ax, kLocal[k]))
                Net_SendCommandFormat("put Global Effect@%s@Combine Gp Select@%s#%d", CombineDevDP[first + k],
                                      BT_GetOnOff(17 + k) ? "Reset" : "Set", 1);
        return 0;
    }
    const char *path, *value;
    if (!ge_tally(type, ax, bx, &path, &value))
        return 0;
    for (int k = 0; k < 2; ++k) {
        char available[64], set[64];
        snprintf(available, sizeof available, "Global Effect@%s@Combine Gp Select@Available", CombineDevDP[first + k]);
        snprintf(set, sizeof set, "Global Effect@%s@Combine Gp Select@Set", CombineDevDP[first + k]);
        // Whole paths are compared because both pairs can be subscribed at once and their tallies
        // end alike; only the pair name tells them apart.
        const bool isAvailable = strcmp(path, available) == 0, isSet = strcmp(path, set) == 0;
        if (!isAvailable && !isSet)
            continue;
        const int n = mask(value);
        if (n < 0) {
            Log_Repeat("Tally ignored", kTallyIgnoredLogged, 3, 16, "Tally ignored: %s#%s", path, value);
            return 0;
        }
        if (isAvailable) BT_SetDisable(17 + k, n & 1 ? 0 : 1);
        else showGroup(k == 0 ? "Ch12" : "Ch34", n & 1);
    }
    return 0;
}
}  // namespace

// The records of both halves use these two ProcDefs; the half comes from the page name at
// creation.
ProcDef pc_globaleffect_ch14_combinegpselect = {single_proc, single_create};
ProcDef pc_globaleffect_ch14_combinegpselect_dp = {dp_proc, dp_create};

#define GS(id, half, vtab, hf, bt, st, pc)                                                                       \
    PAGE_GROUP_ROW(id, GE_NAMES(half, "Combine Gp Select"), GE_FRAME(vtab, hf, 7), PAGE_BT(bt), PAGE_NB(nb_non), \
                   PAGE_ST(st), PAGE_PC(pc))
#define GSX(...) GS(__VA_ARGS__)
#define G14 "Ch1-Ch4", 1, hf_globaleffect_ch14
#define G58 "Ch5-Ch8", 2, hf_globaleffect_ch58
const PageRecord PageRows_GeffectCombineGp[] = {
    GSX(0x42170000, G14, bt_globaleffect_ch14_combinegpselect, st_globaleffect_ch14, pc_globaleffect_ch14_combinegpselect),
    GSX(0x42170100, G14, bt_globaleffect_ch14_combinegpselect_dp, st_globaleffect_ch14_dp,
        pc_globaleffect_ch14_combinegpselect_dp),
    GSX(0x42170200, G14, bt_globaleffect_ch14_combinegpselect, st_globaleffect_status_ch12_3d,
        pc_globaleffect_ch14_combinegpselect),
    GSX(0x42270000, G58, bt_globaleffect_ch58_combinegpselect, st_globaleffect_ch58, pc_globaleffect_ch14_combinegpselect),
    GSX(0x42270100, G58, bt_globaleffect_ch58_combinegpselect_dp, st_globaleffect_ch58_dp,
        pc_globaleffect_ch14_combinegpselect_dp),
    GSX(0x42270200, G58, bt_globaleffect_ch58_combinegpselect_dp, st_globaleffect_ch56_dp,
        pc_globaleffect_ch14_combinegpselect_dp),
    GSX(0x42270300, G58, bt_globaleffect_ch58_combinegpselect, st_globaleffect_status_ch56_3d,
        pc_globaleffect_ch14_combinegpselect),
    PAGE_ROWS_END,
};
#undef G58
#undef G14
#undef GSX
#undef GS
