// The FXU wipe channel editor and its crop half, shared by the key transition FXU Wipe Adjust
// pages, the FXU Wipe Edge/Direction page and the FXU Wipe Modify pages. Each caller hands in
// its own family (paths, LOCAL states, owners) and its own state, so the three copies never
// see each other's channels.
#include "pages/me/me_fxuedit.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/globals.h"
#include "pages/opkit/me_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"

// The crop fields and the edge fields are both filled here, so this family uses both halves of the
// editor. It has no channel select states: the null entries make local() send nothing for them.
const FxuEditFamily FxuEdit_KeyTrans = {
    FXE_KEYTRANS,
    "@Transition@FXU Wipe Adjust@",
    "@Transition@FXU Wipe Adjust@Pattern Select@Pattern",
    "Edge2@",
    "LOCAL@FXU Wipe Adjust@Crop Mode@Crop",
    "LOCAL@FXU Wipe Adjust@Crop Mode@4:3 Crop",
    "LOCAL@FXU Wipe Adjust@Edge",
    {nullptr, nullptr, nullptr},
    36, 37, 49, 50,
};
// A family without crop: its crop states are null and its crop button ids are 0, which
// FxuEdit_AssignOwner turns away before it compares any button.
const FxuEditFamily FxuEdit_EdgeDir = {
    FXE_EDGEDIR,
    "@FXU Wipe@Edge/Direction@",
    "@FXU Wipe@Pattern Select@Pattern",
    "Edge@",
    nullptr,
    nullptr,
    "LOCAL@Edge/Direction@Edge",
    {"LOCAL@Edge/Direction@Ch Select@1st Ch", "LOCAL@Edge/Direction@Ch Select@2nd Ch",
     "LOCAL@Edge/Direction@Ch Select@3rd Ch"},
    0, 0, 33, 34,
};
// A family without edges. The null edge prefix makes FxuEdit_AssignEdge return at once; the other
// edge functions format the prefix directly, so they need a family that has one.
const FxuEditFamily FxuEdit_Modify = {
    FXE_MODIFY,
    "@FXU Wipe@Modify@",
    "@FXU Wipe@Pattern Select@Pattern",
    nullptr,
    "LOCAL@Modify@Crop Mode@Crop",
    "LOCAL@Modify@Crop Mode@4:3 Crop",
    nullptr,
    {"LOCAL@Modify@Ch Select@1st Ch", "LOCAL@Modify@Ch Select@2nd Ch", "LOCAL@Modify@Ch Select@3rd Ch"},
    20, 21, 0, 0,
};

// Step size by number of knob detents turned in one message, growing faster than the count: 1
// detent gives 8, 3 give 76, 18 give 11536. FxuEdit_Step holds larger counts at the last entry.
const int knob_calc_tbl[19] = {0,    8,    32,   76,   155,  284,  478,  752,  1121, 1600,
                               2204, 2933, 3787, 4766, 5870, 7099, 8453, 9932, 11536};
// Snapshot of SYS_RefSwrScreenAspect, kept so that FxuEdit_ScreenAspectChanged can tell whether
// the setting moved since the page was entered.
int Old_SYS_RefSwrScreenAspect[5];

namespace {
// The index is the edge number used throughout: 0 top, 1 left, 2 right, 3 bottom. croprect, the
// number box ids 0x11 to 0x14 and the default indexes 16 to 19 follow the same order, so
// reordering the names breaks all of them.
const char FxuCrop[4][7] = {"Top", "Left", "Right", "Bottom"};
const char FxuBorder[5][6] = {"Width", "Soft", "Lum", "Sat", "Hue"};
// Indexed by the "soft" argument. The same number picks the half of edgeactive: channel n
// (0-based) is at n for the border and at 4 + n for the soft border.
const char* const kEdgeName[2] = {"Border", "Soft Border"};

// One state per family kind, indexed by the kind number through FxuEdit_State.
FxuEditState g_state[3];

// The effects channel tables are set to -1 rather than left at zero, because bank 0 (PGM/PST) with
// function 0 is a real pair that FxuEdit_CropMask could otherwise match before a status has
// arrived.
void freshState(FxuEditState& s)
{
    s = FxuEditState{};
    for (int i = 0; i < 8; ++i)
        s.fxuMe[i] = s.fxuFunc[i] = -1;
}

// Puts the states in their reset form during static initialization. g_state is defined above it in
// the same file, so it is already constructed when this runs.
struct Init {
    Init() { FxuEdit_ResetAll(); }
} g_init;

int owner() { return BT_GetKnobAssign(); }

// Feeds a page state back as a tally line, such as "LOCAL@Modify@Crop Mode@Crop#true". A null
// state means the family has no such item, and nothing is sent.
void local(const char* state, const char* value)
{
    if (!state)
        return;
    char line[CMD_LINE_SIZE];
    snprintf(line, sizeof line, "%s#%s", state, value);
    SendDummyTally(line);
}

// Expands the tail first, then puts verb, register and family base before it. With register
// "M/E-1" and the Modify family, "add" and "Crop Mode@Crop@Top@1" become "add M/E-1@FXU
// Wipe@Modify@Crop Mode@Crop@Top@1". A tail longer than the buffer is cut.
void vsend(const FxuEditFamily& f, const FxuEditState& s, const char* verb, const char* tail, va_list ap)
{
    char below[CMD_LINE_SIZE];
    vsnprintf(below, sizeof below, tail, ap);
    Net_SendCommandFormat("%s %s%s%s", verb, s.reg, f.base, below);
}

// Declared apart from its body to carry the format attribute, which lets the compiler check the
// arguments after tail against the format.
void send(const FxuEditFamily& f, const FxuEditState& s, const char* verb, const char* tail, ...)
    __attribute__((format(printf, 4, 5)));
void send(const FxuEditFamily& f, const FxuEditState& s, const char* verb, const char* tail, ...)
{
    va_list ap;
    va_start(ap, tail);
    vsend(f, s, verb, tail, ap);
    va_end(ap);
}

// The edge on/off item of channel n (1-based) with a value.
void putEdge(const FxuEditFamily& f, const FxuEditState& s, int soft, int n, bool on)
{
    send(f, s, "put", "%s%s@%d#%s", f.edge, kEdgeName[soft], n, on ? "true" : "false");
}

// Works on the edited channel s.ch alone, not on every selected one. An "add" and its "remove"
// therefore have to run with the same s.ch; release the items before changing it.
void edgeItems(const FxuEditFamily& f, const FxuEditState& s, const char* verb, int soft)
{
    for (int i = 0; i < 5; ++i)
        if (soft || i != 1)  // the border has no inner soft
            send(f, s, verb, "%s%s@%s@%d", f.edge, kEdgeName[soft], FxuBorder[i], s.ch + 1);
}

// Like edgeItems, this names only channel s.ch, so the edges must be removed before s.ch moves.
void cropEdges(const FxuEditFamily& f, const FxuEditState& s, const char* verb)
{
    for (int e = 0; e < 4; ++e)
        send(f, s, verb, "Crop Mode@Crop@%s@%d", FxuCrop[e], s.ch + 1);
}

void positionItems(const FxuEditState& s, const char* verb)
{
    const FxuEditFamily& f = FxuEdit_Modify;
    for (int n = 1; n <= s.ptn; ++n) {
        if (!s.brick)
            send(f, s, verb, "Position@Position@H@%d", n);
        send(f, s, verb, "Position@Position@V@%d", n);
    }
}

// Sends a relative change: the word "diff" and the signed step form the value, so a step of -76
// goes out as "#diff-76.00".
void diff(const FxuEditFamily& f, const FxuEditState& s, const char* tail, int n, int step)
{
    send(f, s, "put", "%s@%d#%s%.2f", tail, n, "diff", (double)step);
}

// Accepts a decimal number only if it fills the text to its end: "12" passes, while "12x", empty
// and null text fail and leave *out untouched.
bool parseInt(const char* text, long* out)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    const long v = strtol(text, &end, 10);
    if (end == text || *end)
        return false;
    *out = v;
    return true;
}

bool isFourThree(const char* a) { return strcmp(a, "4:3") == 0; }
}  // namespace

// A kind outside 0 to 2 falls back to the first state, so the reference is valid for any argument.
FxuEditState& FxuEdit_State(int kind) { return g_state[kind >= 0 && kind < 3 ? kind : 0]; }

void FxuEdit_ResetAll()
{
    for (FxuEditState& s : g_state)
        freshState(s);
    memset(Old_SYS_RefSwrScreenAspect, 0, sizeof Old_SYS_RefSwrScreenAspect);
}

void FxuEdit_Send(const FxuEditFamily& f, const FxuEditState& s, const char* verb, const char* tail, ...)
{
    va_list ap;
    va_start(ap, tail);
    vsend(f, s, verb, tail, ap);
    va_end(ap);
}

// Only the two LOCAL paths are acted on; any other path sends nothing. The value is passed on
// unchanged to every selected channel.
void FxuEdit_RemoveFromBeginTouch(const FxuEditFamily& f, const FxuEditState& s, const char* path,
                                  const char* value)
{
    const char* item = strcmp(path, "LOCAL@Crop Trans") == 0         ? "Crop Trans"
                       : strcmp(path, "LOCAL@Crop After Trans") == 0 ? "Crop After Trans"
                                                                      : nullptr;
    if (item)
        for (int n = 0; n < 4; ++n)
            if (s.chsel[n])
                FxuEdit_Send(f, s, "put", "Remove From Begin@%s@%d#%s", item, n + 1, value);
}

void FxuEdit_RemoveFromBeginItems(const FxuEditFamily& f, const FxuEditState& s, const char* verb, int count)
{
    for (int n = 1; n <= count; ++n) {
        FxuEdit_Send(f, s, verb, "Remove From Begin@Crop Trans@%d", n);
        FxuEdit_Send(f, s, verb, "Remove From Begin@Crop After Trans@%d", n);
    }
}

// Turns a detent count into a signed step from knob_calc_tbl: "-3" gives -76 and "40" gives 11536.
// Text that is not a number counts as 0. The count handed back is limited to a million either way
// so that it fits an int; callers use it for the direction and to drop a zero turn.
int FxuEdit_Step(const char* text, int* detents)
{
    long d = 0;
    if (!parseInt(text, &d))
        d = 0;
    if (detents)
        *detents = (int)(d > 1000000 ? 1000000 : d < -1000000 ? -1000000 : d);
    const long a = d < 0 ? -d : d;
    const int step = knob_calc_tbl[a >= 18 ? 18 : a];
    return d < 0 ? -step : step;
}

// Only the first character decides: a pattern "2005" has two channels, and "7003" has one. Null,
// empty or other text gives -1.
int FxuEdit_PatternChannels(const char* value)
{
    if (!value)
        return -1;
    switch (value[0]) {
    case '1':
    case '7': return 1;
    case '2': return 2;
    case '3': return 3;
    default: return -1;
    }
}

// Folds the 7001 to 7999 range onto 1001 to 1999, so 7003 becomes 1003. Every other number, 7000
// included, comes back as it is.
int FxuEdit_MapPattern(int n) { return n >= 7001 && n <= 7999 ? n - 6000 : n; }

// Returns the 1-based channel at the end of a path, or -1. The part count tells an on/off item
// from a deeper one: "M/E-1@FXU Wipe@Modify@Crop Mode@Crop@2" has 6 parts and gives 2, while the
// same path with "Top" before the 2 has 7 and is refused when 6 are asked for.
int FxuEdit_Channel(const char* path, int parts)
{
    if (!path)
        return -1;
    int count = 1;
    for (const char* p = path; *p; ++p)
        count += *p == '@';
    if (count != parts)
        return -1;
    long n;
    if (!parseInt(strrchr(path, '@') + 1, &n) || n < 1 || n > 4)
        return -1;
    return (int)n;
}

bool FxuEdit_Blocked()
{
    const int where = isNowPageME(0);
    const int assign = MainSubAssign_StatusCheck();
    return (where == 1 && assign == 1) || (where == 2 && assign == 0) || (where == 2 && !SYS_DWSubEnable);
}

// Selects every channel of the pattern and edits the first. It does not touch the live flags or
// send removes, so items added for another s.ch have to be released beforehand.
void FxuEdit_SetupChannels(FxuEditState& s, int count)
{
    s.ptn = count;
    for (int i = 0; i < 4; ++i)
        s.chsel[i] = i < count ? 1 : 0;
    s.ch = 0;
}

// Removes whatever the live flags say was added, then clears them. It has to run while s.ch still
// names the channel the items were added for. Position and size belong to the Modify family only.
void FxuEdit_Release(const FxuEditFamily& f, FxuEditState& s)
{
    if (s.liveCrop)
        cropEdges(f, s, "remove");
    if (s.liveEdge[0])
        edgeItems(f, s, "remove", 0);
    if (s.liveEdge[1])
        edgeItems(f, s, "remove", 1);
    if (f.kind == FXE_MODIFY) {
        if (s.livePos)
            positionItems(s, "remove");
        if (s.liveSize)
            send(f, s, "remove", "Size@Size@%d", s.ch + 1);
    }
    s.liveCrop = s.liveEdge[0] = s.liveEdge[1] = s.livePos = s.liveSize = 0;
}

// Keeps the items of the button that now owns the knobs and removes the other crop and edge sets.
// Position and size items are not handled here.
void FxuEdit_ReleaseOthers(const FxuEditFamily& f, FxuEditState& s, int newOwner)
{
    if (s.liveCrop && newOwner != f.btnCrop) {
        cropEdges(f, s, "remove");
        s.liveCrop = 0;
    }
    for (int soft = 0; soft < 2; ++soft)
        if (s.liveEdge[soft] && newOwner != (soft ? f.btnSoft : f.btnBorder)) {
            edgeItems(f, s, "remove", soft);
            s.liveEdge[soft] = 0;
        }
}

// Switches crop on for the selected channels that lack it before adding the edge items. cropactive
// is not written here: it follows the tally in FxuEdit_CropTally.
void FxuEdit_AssignCrop(const FxuEditFamily& f, FxuEditState& s)
{
    for (int n = 0; n < 4; ++n)
        if (s.chsel[n] && !s.cropactive[n])
            send(f, s, "put", "Crop Mode@Crop@%d#true", n + 1);
    cropEdges(f, s, "add");
    s.liveCrop = 1;
}

// Does nothing if this set is already live. A selected channel whose own flag is off gets both
// items: border on with soft off for the plain border, both on for the soft border. A channel
// already on is left alone.
void FxuEdit_AssignEdge(const FxuEditFamily& f, FxuEditState& s, int soft)
{
    if (!f.edge || s.liveEdge[soft])
        return;
    for (int n = 0; n < 4; ++n) {
        if (!s.chsel[n] || s.edgeactive[soft * 4 + n])
            continue;
        putEdge(f, s, 0, n + 1, true);
        putEdge(f, s, 1, n + 1, soft != 0);
    }
    edgeItems(f, s, "add", soft);
    s.liveEdge[soft] = 1;
}

// Button ids a family lacks are 0, so an owner of 0 or below must be dropped first or it would
// match one of them.
void FxuEdit_AssignOwner(const FxuEditFamily& f, FxuEditState& s, int who)
{
    if (who <= 0)
        return;
    if (who == f.btnCrop)
        FxuEdit_AssignCrop(f, s);
    else if (who == f.btnBorder)
        FxuEdit_AssignEdge(f, s, 0);
    else if (who == f.btnSoft)
        FxuEdit_AssignEdge(f, s, 1);
}

bool FxuEdit_ChannelSelect(const FxuEditFamily& f, FxuEditState& s, int c)
{
    // Only the channels of the pattern have buttons to press.
    if (s.ptn <= 1 || c < 0 || c >= s.ptn || c > 2)
        return false;
    // The items must go while s.ch is still the old channel. They are not added again here; the
    // live flags stay clear for whoever assigns the knobs next.
    FxuEdit_Release(f, s);
    if (s.chsel[c]) {
        s.chsel[c] = 0;
        local(f.localCh[c], "false");
        bool any = false;
        for (int n = 0; n < 3; ++n)
            any = any || s.chsel[n];
        // At least one channel stays selected: switching off the last one selects channel 1, or
        // channel 2 if channel 1 was the one pressed.
        if (!any) {
            const int other = c == 0 ? 1 : 0;
            s.chsel[other] = 1;
            local(f.localCh[other], "true");
        }
        // The edited channel becomes the lowest one still selected.
        for (int n = 0; n < 3; ++n)
            if (s.chsel[n]) {
                s.ch = n;
                break;
            }
    } else {
        s.chsel[c] = 1;
        local(f.localCh[c], "true");
        // Keeps s.ch on the lowest selected channel. Adding the third never moves it, because a
        // lower one is already selected.
        if (c == 0)
            s.ch = 0;
        else if (c == 1 && !s.chsel[0])
            s.ch = 1;
    }
    return true;
}

// ---------------------------------------------------------------- edges

void FxuEdit_EdgeTally(const FxuEditFamily& f, FxuEditState& s, const char* path, const char* value, int soft)
{
    // "<reg><base><edge><Border|Soft Border>@<n>": the parts of the prefix and the base.
    std::string want = std::string(s.reg) + f.base + f.edge + kEdgeName[soft] + "@";
    // What follows the prefix must be just a channel number. An item path such as "Border@Width@1"
    // leaves "Width@1", which fails the number test and is ignored.
    if (strncmp(path, want.c_str(), want.size()) != 0)
        return;
    long n;
    if (!parseInt(path + want.size(), &n) || n < 1 || n > 4)
        return;
    const bool on = value[0] == 't';
    s.edgeactive[soft * 4 + n - 1] = on ? 1 : 0;
    // The flag is stored for any channel, but only the edited channel drives the edge type and the
    // knob items.
    if (n - 1 != s.ch)
        return;
    // The border tally only records its flag and, when off, drops the live items. The type is
    // settled in the soft part below, which reads border[0]; this is why the border line is put
    // before the soft line wherever both are sent.
    if (!soft) {
        s.border[0] = on ? 1 : 0;
        if (!on && s.liveEdge[0])
            FxuEdit_Release(f, s);
        return;
    }
    if (on) {
        s.border[1] = 1;
        if (s.border[0]) {
            s.type = 2;
            local(f.localEdge, "Soft");
            // Items are added only if this family's soft button owns the knobs and they are not
            // live yet, so a tally caused elsewhere does not take the knobs over.
            if (!s.liveEdge[1] && owner() == f.btnSoft) {
                edgeItems(f, s, "add", 1);
                s.liveEdge[1] = 1;
            }
        }
        return;
    }
    s.border[1] = 0;
    // The soft items go first; if the border is still on and its button owns the knobs, the border
    // items are added below in their place.
    if (s.liveEdge[1])
        FxuEdit_Release(f, s);
    if (!s.border[0]) {
        s.type = 0;
        local(f.localEdge, "null");
    } else {
        s.type = 1;
        local(f.localEdge, "Border");
        if (!s.liveEdge[0] && owner() == f.btnBorder) {
            edgeItems(f, s, "add", 0);
            s.liveEdge[0] = 1;
        }
    }
}

// Acts on s.type as last reported: 0 no edge, 1 border, 2 soft border. Pressing the button of the
// type that is on and live turns both edges off; any other press switches to that type and makes
// its items live. The type itself changes with the tally, not here.
void FxuEdit_EdgeButton(const FxuEditFamily& f, FxuEditState& s, const char* value)
{
    // Seven characters include the terminating zero, so only exactly "Border" matches; any other
    // value is taken as the soft button.
    const bool border = strncmp(value, "Border", 7) == 0;
    auto each = [&](auto fn) {
        for (int n = 0; n < 4; ++n)
            if (s.chsel[n])
                fn(n);
    };
    if (border) {
        if (s.type == 1 && s.liveEdge[0]) {
            each([&](int n) { putEdge(f, s, 0, n + 1, false); putEdge(f, s, 1, n + 1, false); });
            FxuEdit_Release(f, s);
            return;
        }
        // Going from soft to plain keeps a border that is already on and only switches the soft
        // part off. The release then removes the soft items before the border items are added.
        if (s.type == 2) {
            each([&](int n) {
                if (!s.edgeactive[n])
                    putEdge(f, s, 0, n + 1, true);
                putEdge(f, s, 1, n + 1, false);
            });
            FxuEdit_Release(f, s);
        } else {
            each([&](int n) { putEdge(f, s, 0, n + 1, true); putEdge(f, s, 1, n + 1, false); });
        }
        if (!s.liveEdge[0])
            edgeItems(f, s, "add", 0);
        s.liveEdge[0] = 1;
        return;
    }
    if (s.type == 2 && s.liveEdge[1]) {
        each([&](int n) { putEdge(f, s, 0, n + 1, false); putEdge(f, s, 1, n + 1, false); });
        FxuEdit_Release(f, s);
        return;
    }
    // The soft border is on but its items are not live, for example after the knobs went to crop.
    // Only channels still without it are switched on.
    if (s.type == 2) {
        each([&](int n) {
            if (!s.edgeactive[4 + n]) {
                putEdge(f, s, 0, n + 1, true);
                putEdge(f, s, 1, n + 1, true);
            }
        });
    } else if (s.type == 1) {
        // Border items are removed before the soft ones are added, so that two sets are not live
        // at once.
        FxuEdit_Release(f, s);
        each([&](int n) {
            if (!s.edgeactive[4 + n])
                putEdge(f, s, 0, n + 1, true);
            putEdge(f, s, 1, n + 1, true);
        });
    } else {
        each([&](int n) { putEdge(f, s, 0, n + 1, true); putEdge(f, s, 1, n + 1, true); });
    }
    if (!s.liveEdge[1])
        edgeItems(f, s, "add", 1);
    s.liveEdge[1] = 1;
}

// Sends the same relative step to each selected channel: "2" on knob 0 of the border gives
// "...Border@Width@1#diff32.00" for channel 1. A zero or unreadable turn sends nothing.
void FxuEdit_EdgeKnob(const FxuEditFamily& f, const FxuEditState& s, int soft, int k, const char* detents)
{
    // The border set has no knob for the inner soft.
    if (k < 0 || k > 4 || (!soft && k == 1))
        return;
    int d;
    const int step = FxuEdit_Step(detents, &d);
    if (d == 0)
        return;
    char tail[96];
    snprintf(tail, sizeof tail, "%s%s@%s", f.edge, kEdgeName[soft], FxuBorder[k]);
    for (int n = 0; n < 4; ++n)
        if (s.chsel[n])
            diff(f, s, tail, n + 1, step);
}

// Sets an absolute value on each selected channel. The id counts from 1, while FxuEdit_EdgeDefault
// takes the item from 0.
void FxuEdit_EdgeInput(const FxuEditFamily& f, const FxuEditState& s, int soft, int id, double v)
{
    const int item = id - 1;
    if (item < 0 || item > 4)
        return;
    for (int n = 0; n < 4; ++n)
        if (s.chsel[n])
            send(f, s, "put", "%s%s@%s@%d#%.2f", f.edge, kEdgeName[soft], FxuBorder[item], n + 1, v);
}

void FxuEdit_EdgeDefault(const FxuEditFamily& f, const FxuEditState& s, int soft, int item)
{
    if (item < 0 || item > 4)
        return;
    for (int n = 0; n < 4; ++n)
        if (s.chsel[n])
            send(f, s, "default", "%s%s@%s@%d", f.edge, kEdgeName[soft], FxuBorder[item], n + 1);
}

// Finds the FxuBorder index named in a path of either edge type. The closing '@' in the search
// text means a channel must follow the name; an on/off path such as "Border@1" gives -1.
int FxuEdit_EdgeItemOf(const char* path)
{
    for (int i = 0; i < 5; ++i) {
        char b[32], sb[40];
        snprintf(b, sizeof b, "Border@%s@", FxuBorder[i]);
        snprintf(sb, sizeof sb, "Soft Border@%s@", FxuBorder[i]);
        if (strstr(path, b) || strstr(path, sb))
            return i;
    }
    return -1;
}

// ---------------------------------------------------------------- crop

int FxuEdit_CropEdgeOf(const char* path)
{
    // "Crop Mode@Crop@Right@2" gives 2, the index of Right; the on/off path "Crop Mode@Crop@2"
    // names no edge and gives -1.
    for (int e = 0; e < 4; ++e) {
        char c[32];
        snprintf(c, sizeof c, "Crop Mode@Crop@%s", FxuCrop[e]);
        if (strstr(path, c))
            return e;
    }
    return -1;
}

// The key transition path has 7 parts and the others 6, because the register in front of it holds
// one more part. As with the edges, every channel's flag is stored but only the edited one changes
// the display and the live items.
void FxuEdit_CropTally(const FxuEditFamily& f, FxuEditState& s, const char* path, const char* value)
{
    const int n = FxuEdit_Channel(path, f.kind == FXE_KEYTRANS ? 7 : 6);
    if (n < 0)
        return;
    const bool on = value[0] == 't';
    s.cropactive[n - 1] = on ? 1 : 0;
    if (n - 1 != s.ch)
        return;
    local(f.localCrop, value);
    if (on && !s.liveCrop && owner() == f.btnCrop) {
        cropEdges(f, s, "add");
        s.liveCrop = 1;
    } else if (!on && s.liveCrop) {
        FxuEdit_Release(f, s);
    }
}

// Keeps the edge as an int for the comparisons in FxuEdit_CropKnob, limited to a billion either
// way so the conversion stays in range. The number boxes get the full value, and only while crop
// is live. Text that is not a finite number changes nothing.
void FxuEdit_CropRectTally(FxuEditState& s, int edge, const char* value)
{
    if (edge < 0 || edge > 3)
        return;
    char* end = nullptr;
    const double v = strtod(value, &end);
    if (end == value || !std::isfinite(v))
        return;
    s.croprect[edge] = (int)(v > 1e9 ? 1e9 : v < -1e9 ? -1e9 : v);
    if (!s.liveCrop)
        return;
    NB_SetVar(0x11 + edge, v);
    // The combined boxes show one edge for the group: box 2 (top and bottom) shows the top, boxes
    // 1 (left and right) and 3 (all four) show the left.
    if (edge == 0)
        NB_SetVar(2, v);
    if (edge == 1) {
        NB_SetVar(1, v);
        NB_SetVar(3, v);
    }
}

// While live, a press turns crop off on the selected channels and removes the items. Otherwise it
// releases any other set, turns crop on and makes the edges live.
void FxuEdit_CropButton(const FxuEditFamily& f, FxuEditState& s)
{
    if (s.liveCrop) {
        for (int n = 0; n < 4; ++n)
            if (s.chsel[n])
                send(f, s, "put", "Crop Mode@Crop@%d#false", n + 1);
        cropEdges(f, s, "remove");
        s.liveCrop = 0;
        return;
    }
    FxuEdit_Release(f, s);
    // If the edited channel has crop off, every selected channel is sent "true"; if it is on, only
    // the selected channels still off are.
    const bool currentOn = s.cropactive[s.ch] != 0;
    for (int n = 0; n < 4; ++n)
        if (s.chsel[n] && (!currentOn || !s.cropactive[n]))
            send(f, s, "put", "Crop Mode@Crop@%d#true", n + 1);
    cropEdges(f, s, "add");
    s.liveCrop = 1;
}

void FxuEdit_Crop43Button(const FxuEditFamily& f, const FxuEditState& s)
{
    for (int n = 0; n < 4; ++n)
        if (s.chsel[n])
            send(f, s, "put", "Crop Mode@4:3 Crop@%d#true", n + 1);
}

// Channels with crop off are skipped. On a layer other than 0, knobs 0 to 3 each move one edge. On
// layer 0, knob 0 moves left and right in opposite directions, knob 1 top and bottom, and knob 2
// all four: "2" on knob 0 sends left +32 and right -32.
void FxuEdit_CropKnob(const FxuEditFamily& f, const FxuEditState& s, int k, const char* detents)
{
    int d;
    const int step = FxuEdit_Step(detents, &d);
    if (d == 0 || k < 0 || k > 4)
        return;
    const int* r = s.croprect;
    for (int n = 0; n < 4; ++n) {
        if (!s.chsel[n] || !s.cropactive[n])
            continue;
        char edge[40];
        auto put = [&](int e, int by) {
            snprintf(edge, sizeof edge, "Crop Mode@Crop@%s", FxuCrop[e]);
            diff(f, s, edge, n + 1, by);
        };
        if (NB_GetLayer() != 0) {
            if (k < 4)
                put(k, step);
            continue;
        }
        if (k == 0 || k == 2) {
            put(1, step);
            // Turning inward, the second edge follows only while the two have not met; turning
            // outward it always follows. croprect holds a single rectangle, so the same test
            // serves all selected channels.
            if (r[1] < r[2] || d < 0)
                put(2, -step);
        }
        if (k == 1 || k == 2) {
            put(0, -step);
            if (r[3] < r[0] || d < 0)
                put(3, step);
        }
    }
}

// Ids 1 to 3 set edges symmetrically about zero from the size of v, ignoring its sign: 50 or -50
// on id 1 gives left -50 and right 50. Ids 0x11 to 0x14 set one edge to v as it is, so 0x13 is
// edge 2, right.
void FxuEdit_CropInput(const FxuEditFamily& f, const FxuEditState& s, int id, double v)
{
    const double x = std::fabs(v);
    for (int n = 0; n < 4; ++n) {
        if (!s.chsel[n])
            continue;
        auto put = [&](int e, double value) {
            send(f, s, "put", "Crop Mode@Crop@%s@%d#%.2f", FxuCrop[e], n + 1, value);
        };
        switch (id) {
        case 1: put(1, -x), put(2, x); break;
        case 2: put(0, x), put(3, -x); break;
        case 3: put(1, -x), put(2, x), put(0, x), put(3, -x); break;
        case 0x11:
        case 0x12:
        case 0x13:
        case 0x14: put((id & 15) - 1, v); break;
        default: break;
        }
    }
}

void FxuEdit_CropWheel(const FxuEditFamily& f, const FxuEditState& s, int id, double v)
{
    if (id > 3) {
        FxuEdit_CropInput(f, s, id, v);
        return;
    }
    // Boxes 1 and 3 show the left edge, which lies at or below zero, and box 2 shows the top, at
    // or above zero. Stopping v at zero keeps the pair from crossing over. With id 3, -40 gives
    // right 40, left -40, bottom -40 and top 40.
    if (id == 1 || id == 3)
        v = v > 0 ? 0 : v;
    else if (id == 2)
        v = v < 0 ? 0 : v;
    for (int n = 0; n < 4; ++n) {
        if (!s.chsel[n])
            continue;
        auto put = [&](int e, double value) {
            send(f, s, "put", "Crop Mode@Crop@%s@%d#%.2f", FxuCrop[e], n + 1, value);
        };
        switch (id) {
        case 1: put(2, -v), put(1, v); break;
        case 2: put(3, -v), put(0, v); break;
        case 3: put(2, -v), put(1, v), put(3, v), put(0, -v); break;
        default: break;
        }
    }
}

namespace {
// One default line, for a channel of the pattern that is selected and has its crop on.
void defaultrecall_mex_crop_sendcmd(const FxuEditFamily& f, const FxuEditState& s, int edge, int n)
{
    if (n < s.ptn && n < 4 && s.chsel[n] && s.cropactive[n])
        send(f, s, "default", "Crop Mode@Crop@%s@%d", FxuCrop[edge], n + 1);
}
}  // namespace

// Index 0 covers left and right, 1 top and bottom, 2 all four, the same grouping as the knobs; 16
// to 19 mean one edge, so 17 is left. Any other index leaves the count at 0 and sends nothing.
void FxuEdit_CropDefault(const FxuEditFamily& f, const FxuEditState& s, int index)
{
    static const int kLeftRight[] = {1, 2}, kTopBottom[] = {0, 3}, kAll[] = {0, 1, 2, 3};
    const int* edges = nullptr;
    int count = 0, single = -1;
    switch (index) {
    case 0: edges = kLeftRight, count = 2; break;
    case 1: edges = kTopBottom, count = 2; break;
    case 2: edges = kAll, count = 4; break;
    default:
        if (index >= 16 && index <= 19) {
            single = index - 16;
            edges = &single, count = 1;
        }
        break;
    }
    for (int n = 0; n < 4; ++n)
        for (int e = 0; e < count; ++e)
            defaultrecall_mex_crop_sendcmd(f, s, edges[e], n);
}

// ---------------------------------------------------------------- FXU status, aspect, 4:3

void FxuEdit_StatusTally(FxuEditState& s, const char* value)
{
    // Eight pairs of hex digits, "_" and the rest; anything else is not a status.
    if (!value || strlen(value) < 17 || value[16] != '_')
        return;
    // All 16 digits are checked before anything is stored, so a bad line leaves the previous table
    // whole.
    for (int i = 0; i < 16; ++i)
        if (!isxdigit((unsigned char)value[i]))
            return;
    for (int i = 0; i < 8; ++i) {
        // Each pair is the bank, then the function, of one effects channel: "18" stores bank 1,
        // function 8, which FxuEdit_CropMask reads as the main wipe of M/E-1. An F in the first
        // place marks the channel as unassigned.
        const char b = value[2 * i], fn = value[2 * i + 1];
        if (b == 'F' || b == 'f') {
            s.fxuMe[i] = s.fxuFunc[i] = -1;
        } else {
            s.fxuMe[i] = b - '0';
            s.fxuFunc[i] = fn - '0';
        }
    }
}

// Expects five parts: a unit name of three letters and a number from 1 to 4, then four aspects.
// Anything else leaves the stored aspects as they were.
void FxuEdit_AspectTally(FxuEditState& s, const char* value)
{
    if (!value)
        return;
    char copy[CMD_LINE_SIZE];
    qlx_strncpy(copy, value, sizeof copy);
    char* parts[6];
    if (SplitVars(copy, parts, 6) != 5)
        return;
    const char* unit = parts[0];
    if (strlen(unit) < 4 || !isalpha((unsigned char)unit[0]) || !isalpha((unsigned char)unit[1]) ||
        !isalpha((unsigned char)unit[2]))
        return;
    long u;
    // Four effects units: any other number names none of them.
    if (!parseInt(unit + 3, &u) || u < 1 || u > 4)
        return;
    // In this format each unit has two channels, and both take the first aspect: unit 3 fills
    // channels 4 and 5.
    if (is1080P_3G()) {
        for (int c = 2 * (int)u - 2; c <= 2 * (int)u - 1; ++c)
            qlx_strncpy(s.fxuAsp[c], parts[1], sizeof s.fxuAsp[c]);
        return;
    }
    // Otherwise odd units fill channels 0 to 3 and even units 4 to 7, one aspect each.
    const int first = (u % 2) ? 0 : 4;
    for (int i = 0; i < 4; ++i)
        qlx_strncpy(s.fxuAsp[first + i], parts[1 + i], sizeof s.fxuAsp[first + i]);
}

// Looks up which effects channel serves this bank and function, notes for the pattern's channels
// whether their aspect is other than 4:3, and enables or disables the 4:3 button. It relies on the
// status and aspect tallies having filled the tables.
void FxuEdit_CropMask(const FxuEditFamily& f, FxuEditState& s)
{
    int bank = -1, function = -1;
    if (f.kind == FXE_KEYTRANS) {
        static const char* const kNames[4] = {"PGM/PST", "M/E-1", "M/E-2", "M/E-3"};
        for (int b = 0; b < 4 && bank < 0; ++b)
            if (strstr(s.reg, kNames[b]))
                bank = b;
        function = me_tree_key();
    } else {
        if (FxuEdit_Blocked())
            return;
        static const char* const kNames[8] = {"PGM/PST",     "M/E-1",     "M/E-2",     "M/E-3",
                                              "PGM/PST SUB", "M/E-1 SUB", "M/E-2 SUB", "M/E-3 SUB"};
        // The whole name must match here, since "M/E-1" is also the start of "M/E-1 SUB". The main
        // banks use function 8 and the sub banks 9.
        for (int b = 0; b < 8 && bank < 0; ++b)
            if (strcmp(s.reg, kNames[b]) == 0) {
                bank = b % 4;
                function = b < 4 ? 8 : 9;
            }
    }
    if (bank < 0 || function < 0)
        return;
    int c = -1;
    for (int i = 0; i < 8 && c < 0; ++i)
        if (s.fxuMe[i] == bank && s.fxuFunc[i] == function)
            c = i;
    // If no channel is found, nextcrop keeps its earlier values.
    if (c >= 0) {
        s.nextcrop[0] = !isFourThree(s.fxuAsp[c]);
        // The next channels count only if they lie in the same group of four and serve the same
        // bank: a two-channel pattern cannot start at channel 3 or 7, nor a three-channel one past
        // the second of a group.
        if (s.ptn == 2 && c % 4 != 3 && s.fxuMe[c + 1] == bank)
            s.nextcrop[1] = !isFourThree(s.fxuAsp[c + 1]);
        if (s.ptn == 3 && c % 4 <= 1 && s.fxuMe[c + 1] == bank && s.fxuMe[c + 2] == bank)
            s.nextcrop[1] = s.nextcrop[2] = !isFourThree(s.fxuAsp[c + 1]);
    }
    bool enable;
    // These cases go by the screen aspect setting instead of the effects channel. That table holds
    // M/E-1 to M/E-3 at 0 to 2 and PGM/PST at 3, hence the index shift.
    if (s.pattern > 7000 || (RefSwr_Qlx1444() && bank == 0))
        enable = SYS_RefSwrScreenAspect[bank == 0 ? 3 : bank - 1] != 0;
    else
        enable = s.ch >= 0 && s.ch < 4 && s.nextcrop[s.ch];
    BT_SetDisable(f.btn43, enable ? 0 : 1);
}

void FxuEdit_TakeScreenAspect()
{
    memcpy(Old_SYS_RefSwrScreenAspect, SYS_RefSwrScreenAspect, sizeof Old_SYS_RefSwrScreenAspect);
}

// Asks the page to query again when the setting differs from the snapshot. The snapshot is not
// renewed here, so the result stays true until FxuEdit_TakeScreenAspect runs.
bool FxuEdit_ScreenAspectChanged()
{
    if (memcmp(Old_SYS_RefSwrScreenAspect, SYS_RefSwrScreenAspect, sizeof Old_SYS_RefSwrScreenAspect) == 0)
        return false;
    Page_AskAgain();
    return true;
}

// The status is requested on the Key1 path of M/E-1 whatever the register is, since one status
// line describes all eight effects channels. The aspect is only read once, so it has no
// counterpart in FxuEdit_LeaveCommon.
void FxuEdit_EnterCommon(const FxuEditFamily& f, const FxuEditState& s)
{
    Net_SendCommand("read Engineering Setup@System@Format@FXU Aspect");
    Net_SendCommand("add M/E-1@Key1@Processed Key@FXU Status");
    Net_SendCommandFormat("add %s%s", s.reg, f.pattern);
    FxuEdit_TakeScreenAspect();
}

// Undoes the two "add" lines of FxuEdit_EnterCommon. It must run with the same s.reg, or the
// pattern item of the earlier register stays added.
void FxuEdit_LeaveCommon(const FxuEditFamily& f, const FxuEditState& s)
{
    Net_SendCommandFormat("remove %s%s", s.reg, f.pattern);
    Net_SendCommand("remove M/E-1@Key1@Processed Key@FXU Status");
}
