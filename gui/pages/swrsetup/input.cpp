// Engineering Setup > Switcher > Input and Input > Video Process.
#include "pages/swrsetup/input.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs the Input and Video Process pages, which share the selected input in SwitcherInputNowline.
// On entry each page requests the values of the inputs, blanks its rows and subscribes to the
// value levels of the selected input; selecting another moves that subscription. Tallies are
// stored as row texts, then shown, and presses and knobs send puts without changing the stored
// values. Model type, fitted converter boards, page lock and re-entry together decide which
// columns, buttons and knobs of the Input page can be used.
#define SWIN "Engineering Setup@Switcher@Input"
#define SWVP SWIN "@Video Process"

const char SwitcherInputPagepath[] = SWIN;
// FC Mode levels below this path count inputs from 0, while the input levels themselves count from
// 1.
const char FCAdjustPath[] = SWIN "@FC Adjust";
const char SwitcherInputVideoprocessPagepath[] = SWVP;
// The order matters: the first five are the value levels and match the value columns, the value
// array and knobs 1 to 5. Loops over the values stop at 5, so the other two must stay last.
const char* const SwitcherInputVideoprocessParameter[7] = {"@Video Gain",  "@Y Gain",        "@C Gain", "@Hue Delay",
                                                           "@Black Level", "@Video Process", "@Unity"};

SwitcherInputRow SwitcherInputStatus[SWRIN_INPUTS];
SwitcherInputVideoprocessRow SwitcherInputVideoprocessStatus[SWRIN_INPUTS];
int SwitcherInputNowline = 0;
// The number of inputs with a converter level; input_create sets it to 8 on type 256 and 16
// otherwise.
int FcInputMax = 16;
// Nonzero while knob 2 adjusts the phase of the selected input.
int InputPhaseAdj = 0;
// For each re-entry output, the input number last reported, 0 for none. It is needed because a
// report of 0 does not say which input was released.
int OutPortStatus[SWRIN_REENTRY];

// ================================================================ tables

ListDef ls_engsetup_switcher_input[] = {
    LS_ROW(1, 4, 15, 100, 76, LS_COLS("Src No", "Source Name", "Phase", "Through"), LS_COLS(60, 140, 80, 120),
           LS_COLS(999), 0, 1, 0, 76, 420, 0),
    LS_END,
};
// Column 4 is filled only on converter models, and column 5 of the next table only where
// frameDelayPage holds; showInputRow tests both.
ListDef ls_engsetup_switcher_input2[] = {
    LS_ROW(1, 5, 15, 100, 76, LS_COLS("Src No", "Source Name", "Phase", "Through", "Format Converter"),
           LS_COLS(60, 140, 80, 120, 150), LS_COLS(999), 0, 1, 0, 76, 420, 0),
    LS_END,
};
ListDef ls_engsetup_switcher_input3[] = {
    LS_ROW(1, 6, 15, 100, 76, LS_COLS("Src No", "Source Name", "Phase", "Through", "Format Converter", "Frame Delay"),
           LS_COLS(60, 140, 60, 75, 125, 90), LS_COLS(999), 0, 1, 0, 76, 420, 0),
    LS_END,
};
ListDef ls_engsetup_switcher_input_videoprocess[] = {
    LS_ROW(1, 7, 15, 100, 76, LS_COLS("Src No", "Source Name", "V Gain", "Y Gain", "C Gain", "Hue", "Black"),
           LS_COLS(60, 140, 70, 70, 70, 70, 70), LS_COLS(999), 0, 1, 0, 76, 420, 0),
    LS_END,
};

KnobDef nb_engsetup_switcher_input1[] = {
    NB_ROW(1, "Src No", NBF_INT, 1, 80, "Panel@Common@Knob0", 7),
    NB_END,
};
KnobDef nb_engsetup_switcher_input2[] = {
    NB_ROW(1, "Src No", NBF_INT, 1, 80, "Panel@Common@Knob0", 7),
    NB_ROW(2, "Phase", NBF_INT, -16, 16, "Panel@Common@Knob1", 7),
    NB_END,
};
// Src No shares panel knob 0 with Video Gain. Its id 0x11 keeps it clear of 1 to 5, which vp_proc
// turns directly into value levels.
KnobDef nb_engsetup_switcher_input_videoprocess[] = {
    NB_ROW(1, "Video Gain", NBF_2DEC, -200, 200, "Panel@Common@Knob0", 5),
    NB_ROW(2, "Y Gain", NBF_2DEC, -200, 200, "Panel@Common@Knob1", 5),
    NB_ROW(3, "C Gain", NBF_2DEC, -200, 200, "Panel@Common@Knob2", 5),
    NB_ROW(4, "Hue Delay", NBF_2DEC, -180, 180, "Panel@Common@Knob3", 5),
    NB_ROW(5, "Black Level", NBF_2DEC, -7.31, 109.59, "Panel@Common@Knob4", 5),
    NB_ROW(0x11, "Src No", NBF_INT, 1, 80, "Panel@Common@Knob0", 10),
    NB_END,
};
// Used when the selected input's processing is off or the page is locked: only the input can be
// changed.
KnobDef nb_engsetup_switcher_input_videoprocess2[] = {
    NB_ROW(0x11, "Src No", NBF_INT, 1, 80, "Panel@Common@Knob0", 7),
    NB_END,
};

// The four buttons common to both Input button tables, kept in one place so that their numbers and
// paths agree.
#define SWIN_BUTTONS                                                                                           \
    BT_BUTTON(49, "Input\nPhase Adj", nullptr, BTT_KNOB_TARGET, BT_GRID(49), "LOCAL@Input@Input Phase Adjust#*"), \
        BT_BUTTON(50, "Through\nMode", nullptr, BTT_TOGGLE, BT_GRID(50), "LOCAL@" SWIN "@Through Mode#*"),          \
        BT_JUMPTO(51, "Video\nProcess", nullptr, BT_GRID(51), "73320001"),                                         \
        BT_BUTTON(52, "Matte Illeg\nCol Limit", nullptr, BTT_TOGGLE, BT_GRID(52), "~@Matte Illeg Color Limit#*")
ButtonDef bt_engsetup_switcher_input[] = {
    SWIN_BUTTONS,
    BT_END,
};
ButtonDef bt_engsetup_switcher_input2[] = {
    SWIN_BUTTONS,
    BT_BUTTON(53, "Format\nConverter", nullptr, BTT_TOGGLE, BT_GRID(53), "LOCAL@Input@FC Mode#*"),
    BT_JUMPTO(54, "FC Adjust", nullptr, BT_GRID(54), "73320002"),
    BT_END,
};
#undef SWIN_BUTTONS
ButtonDef bt_engsetup_switcher_input_videoprocess[] = {
    BT_BUTTON(49, "Video\nProcess", nullptr, BTT_TOGGLE, BT_GRID(49), "LOCAL@" SWVP "@Video Process"),
    BT_BUTTON(50, "Unity", nullptr, BTT_EXECUTE, BT_GRID(50), "LOCAL@" SWVP "@Unity"),
    BT_END,
};

// ================================================================ shared

namespace {

bool locked() { return EngSetup_Locked(); }
// Must hold before an index is used with in() or vp(), which do not check it themselves.
bool validInput(int i) { return i >= 0 && i < SWRIN_INPUTS; }
// List 1 names the input on both pages; its knob is 1 on Input, 0x11 on Video Process.
const ListKnob kInputLink = {1, 1, SWRIN_INPUTS, true};
const ListKnob kVpLink = {1, 0x11, SWRIN_INPUTS, true};
int tt() { return SYS_TargetSwrType; }
bool fcModel() { return tt() == 64 || tt() == 128 || tt() == 256; }
// On these types phaseText blanks the phase column and input_create cuts off the phase button.
bool noPhaseModel() { return tt() == 512 || tt() == 1024; }

// A whole decimal number 0 or above that ends the text or stops at "@"; -1 otherwise.
int indexAt(const char* p, const char** end = nullptr)
{
    // "12" and "12@x" give 12, while "", "x" and "12x" give -1. Since "@" is accepted as an end,
    // callers that want a final level also check that none follows.
    if (!p || *p < '0' || *p > '9') return -1;
    long n = 0;
    while (*p >= '0' && *p <= '9') {
        n = n * 10 + (*p++ - '0');
        // Stopping above 9999 keeps a long run of digits from overflowing n.
        if (n > 9999) return -1;
    }
    if (*p && *p != '@') return -1;
    if (end) *end = p;
    return (int)n;
}

}  // namespace

// ================================================================ Input

namespace {

const char kReEntryPrefix[] = "Engineering Setup@Switcher@Output@ReEntryAssign@";
const char kPhaseLeaf[] = "Input Phase Adjust";
const char kThroughLeaf[] = "Through Mode";
const char kTen[] = "          ";

SwitcherInputRow& in(int i) { return SwitcherInputStatus[i]; }
bool frameDelayPage() { return (tt() == 64 || tt() == 128) && isFCBoardExist(2); }
// Boards serve eight inputs each and count from 1: index 7 asks for board 1, index 8 for board 2.
bool fcFitted(int i) { return isFCBoardExist(i / 8 + 1) != 0; }
// The converter of input i can be switched: below FcInputMax, the line not 6, its board fitted,
// not 3D.
bool fcUsable(int i) { return i < FcInputMax && SYS_RefSwrActiveLine != 6 && fcFitted(i) && SYS_3DMode != 1; }
// Indexes 8 to 15 are the eight inputs of board 2. In frame delay mode button 53 and the FC Mode
// tallies mean frame delay for them, not format conversion.
bool frameDelayInput(int i) { return SYS_FrameDelayMode && i >= 8 && i <= 15; }

// The input whose two levels are subscribed now (-1 none), so that every add has its remove.
int g_inSub = -1;

// The old pair is removed before the new one is added. An invalid index such as -1 only removes,
// which is how the page leaves.
void subscribeInput(int i)
{
    if (g_inSub >= 0) {
        Net_SendCommandFormat("remove %s@%d@%s", SwitcherInputPagepath, g_inSub + 1, kPhaseLeaf);
        Net_SendCommandFormat("remove %s@%d@%s", SwitcherInputPagepath, g_inSub + 1, kThroughLeaf);
        g_inSub = -1;
    }
    if (!validInput(i)) return;
    Net_SendCommandFormat("add %s@%d@%s", SwitcherInputPagepath, i + 1, kPhaseLeaf);
    Net_SendCommandFormat("add %s@%d@%s", SwitcherInputPagepath, i + 1, kThroughLeaf);
    g_inSub = i;
}

void showInputRow(int i)
{
    SwitcherInputRow& r = in(i);
    LS_SetData(1, 0, i, r.number);
    LS_SetData(1, 1, i, r.name);
    LS_SetData(1, 2, i, r.phase);
    LS_SetData(1, 3, i, r.through);
    if (fcModel()) {
        // Inputs at or above FcInputMax pass without a board check and show the "--" set at
        // creation, as fcTally stores no converter state for them. Lower inputs need a usable line
        // and board, and 3D mode disables the whole column.
        if ((i >= FcInputMax || (SYS_RefSwrActiveLine != 6 && fcFitted(i))) && SYS_3DMode != 1) {
            LS_SetData(1, 4, i, r.fc);
            LS_SetStatus(1, 4, i, LST_NORMAL);
        } else {
            // Only the cell changes; r.fc keeps the reported state, ready to be shown once the
            // converter is available.
            LS_SetData(1, 4, i, "Disable");
            LS_SetStatus(1, 4, i, LST_GREY);
        }
        if (frameDelayPage()) LS_SetData(1, 5, i, r.delay);
    }
}

void lightThrough()
{
    const int i = SwitcherInputNowline;
    // Tests the word throughText stores, so an input not yet reported counts as off.
    const bool on = validInput(i) && strcmp(in(i).through, "Enable") == 0;
    EngSetup_Light("LOCAL@" SWIN "@Through Mode", on ? "true" : "false");
}

// The converter button (53) and FC Adjust (54) for the now line.
void refreshConverter()
{
    const int t = tt();
    if (!(t == 64 || t == 128 || t == 256 || t == 512 || t == 1024)) return;
    const int i = SwitcherInputNowline;
    if (!validInput(i)) return;
    // Frame delay inputs are handled first because they reuse button 53 under another caption and
    // have no FC Adjust.
    if (frameDelayInput(i)) {
        BT_SetCaption(53, "Frame\nDelay");
        // Both states are told by the first letter of "Enable"; "Disable" and the initial "--"
        // leave the button unlit.
        EngSetup_Light("LOCAL@Input@FC Mode", in(i).delay[0] == 'E' ? "true" : "false");
        BT_SetDisable(54, 1);
        if (!locked()) BT_SetDisable(53, 0);
        return;
    }
    BT_SetCaption(53, "Format\nConverter");
    EngSetup_Light("LOCAL@Input@FC Mode", in(i).fc[0] == 'E' ? "true" : "false");
    // Past this point buttons may be enabled, which a locked page must not do. Caption and light
    // are already up to date by then.
    if (locked()) return;
    if (fcUsable(i)) {
        // On type 256 a re-entered input keeps its converter button disabled even though the
        // converter is usable.
        BT_SetDisable(53, t == 256 && in(i).reentered ? 1 : 0);
        BT_SetDisable(54, 0);
    } else {
        BT_SetDisable(53, 1);
        BT_SetDisable(54, 1);
    }
}

// The knob column follows the phase-adjust mode.
void inputKnobs()
{
    const int i = SwitcherInputNowline;
    // The knob set has to be created before its values are set. The phase comes from phaseValue,
    // not from the row text, which may read "Auto" or be blank.
    if (InputPhaseAdj) {
        BT_SetKnobAssign(49);
        NB_Create(nb_engsetup_switcher_input2, "");
        NB_SetDispVar(1, i + 1);
        if (validInput(i)) NB_SetDispVar(2, in(i).phaseValue);
    } else {
        BT_SetKnobAssign(-1);
        NB_Create(nb_engsetup_switcher_input1, "");
        NB_SetDispVar(1, i + 1);
    }
}

// Phase adjust ends (re-entered now line).
void leavePhaseAdjust()
{
    if (!InputPhaseAdj) return;
    InputPhaseAdj = 0;
    inputKnobs();
}

void reenteredButtons(bool reentered)
{
    // Disabling is done even on a locked page, but enabling stops at the lock. Button 53 also
    // needs a usable converter before it comes back.
    if (reentered) {
        EngSetup_Disable({49, 50, 53}, 1);
        return;
    }
    if (locked())
        return;
    EngSetup_Disable({49, 50}, 0);
    BT_SetDisable(53, fcUsable(SwitcherInputNowline) ? 0 : 1);
}

void selectInput(int i, bool fromList)
{
    if (!validInput(i)) return;
    subscribeInput(i);
    // Set before the calls below, since they read the selected input from here rather than from i.
    SwitcherInputNowline = i;
    if (tt() == 256 && !locked()) {
        if (in(i).reentered) leavePhaseAdjust();
        reenteredButtons(in(i).reentered != 0);
    }
    if (fromList) lightThrough();
    // Comes after reenteredButtons, so this call has the last word on buttons 53 and 54.
    refreshConverter();
    if (fromList && InputPhaseAdj) NB_SetDispVar(2, in(i).phaseValue);
}

void phaseText(int i, const char* value)
{
    qlx_strncpy(in(i).phase, noPhaseModel() ? kTen : value, sizeof in(i).phase);
}

void throughText(int i, const char* value)
{
    // Any other value leaves the previous text standing.
    if (strcmp(value, "true") == 0)
        qlx_strncpy(in(i).through, "Enable", sizeof in(i).through);
    else if (strcmp(value, "false") == 0)
        qlx_strncpy(in(i).through, "Disable", sizeof in(i).through);
}

void storePhase(int i, const char* value)
{
    int v = 0;
    // Text that is not a number keeps the last phase.
    if (tallyparse::number(value, 10, &v)) in(i).phaseValue = v;
}

// The fields are number, name, phase and through. "5,CAM,3,true" fills row index 4 with phase "3"
// and "Enable", except that models without phase get blanks. False means nothing was stored.
bool listTally(const char* value)
{
    EngSetupFields f(value, 4);
    int n = 0;
    if (!f.ok || !tallyparse::number(f.at(0), 10, &n) || n < 1 || n > SWRIN_INPUTS) return false;
    const int i = n - 1;
    qlx_strncpy(in(i).name, f.at(1), sizeof in(i).name);
    // On type 256 the number is kept apart from the text, because a re-entered row shows "Auto"
    // and needs its phase back when released.
    if (tt() == 256) storePhase(i, f.at(2));
    if (!(tt() == 256 && in(i).reentered)) phaseText(i, f.at(2));
    throughText(i, f.at(3));
    return true;
}

// a is an input number from 1, or 0 when output r no longer re-enters one. If output 2 reports 5,
// row index 4 becomes "Auto"; a later 0 finds 5 in OutPortStatus[2] and puts that row's phase
// number back.
void reEntryTally(int r, const char* value)
{
    int a = 0;
    if (!tallyparse::number(value, 10, &a) || a < 0 || a > SWRIN_INPUTS) return;
    if (a != 0) {
        SwitcherInputRow& row = in(a - 1);
        row.reentered = 1;
        qlx_strncpy(row.phase, "Auto", sizeof row.phase);
        showInputRow(a - 1);
        // The selected input loses phase adjust at once, so knob 2 cannot go on sending phases for
        // a re-entered input.
        if (a - 1 == SwitcherInputNowline) {
            leavePhaseAdjust();
            EngSetup_Disable({49, 50, 53}, 1);
        }
    } else if (const int b = OutPortStatus[r]; b > 0) {
        SwitcherInputRow& row = in(b - 1);
        row.reentered = 0;
        char text[16];
        snprintf(text, sizeof text, "%d", row.phaseValue);
        phaseText(b - 1, text);
        showInputRow(b - 1);
        if (b - 1 == SwitcherInputNowline && !locked()) reenteredButtons(false);
    }
    // Stored last, since the release above still needs the previous input.
    OutPortStatus[r] = a;
    LS_RedrawData(1);
}

void fcTally(int index, const char* value)
{
    // Only the first letter is tested, so anything not starting with "t" counts as disabled.
    const char* text = value[0] == 't' ? "Enable" : "Disable";
    if (frameDelayInput(index))
        qlx_strncpy(in(index).delay, text, sizeof in(index).delay);
    else if (index < FcInputMax)
        qlx_strncpy(in(index).fc, text, sizeof in(index).fc);
    else
        return;
    showInputRow(index);
    LS_RedrawData(1);
    if (index == SwitcherInputNowline) {
        char line[128];
        snprintf(line, sizeof line, "LOCAL@Input@FC Mode#%s", value);
        // Passes the state on to the local button path. inputTally ignores paths containing
        // "LOCAL", so this does not come round as a new report.
        SendDummyTally(line);
    }
}

void inputTally(const char* a, const char* b)
{
    // Local and knob paths are not reports from the switcher and must not reach the stored rows.
    if (!a || !b || strstr(a, "LOCAL") || strstr(a, "Panel@Common")) return;
    int i = -1;
    bool lineTally = false;
    if (SameText(a, SWIN "@List")) {
        if (!listTally(b)) return;
        lineTally = true;
    } else if (EngSetup_IndexedPath(a, SWIN "@", SWRIN_INPUTS, kPhaseLeaf, &i)) {
        storePhase(i, b);
        // A re-entered row on type 256 keeps "Auto"; storePhase has already saved the number for
        // its release.
        if (!(tt() == 256 && in(i).reentered)) phaseText(i, b);
        lineTally = true;
    } else if (EngSetup_IndexedPath(a, SWIN "@", SWRIN_INPUTS, kThroughLeaf, &i)) {
        throughText(i, b);
        lineTally = true;
    } else if (const char* p = tallyparse::after(a, SWIN "@FC Adjust@FC Mode@")) {
        const int index = indexAt(p);
        // indexAt accepts a number followed by "@", so strchr is needed to refuse deeper levels.
        // The index already counts from 0 here and is used without subtracting one.
        if (index >= 0 && index < 16 && !strchr(p, '@')) fcTally(index, b);
        return;
    } else if (const char* q = tallyparse::after(a, kReEntryPrefix)) {
        const int r = indexAt(q);
        if (r >= 0 && r < SWRIN_REENTRY && !strchr(q, '@')) reEntryTally(r, b);
        return;
    } else {
        return;
    }
    if (lineTally) {
        for (int k = 0; k < SWRIN_INPUTS; ++k) showInputRow(k);
        LS_RedrawData(1);
        lightThrough();
    }
}

void inputPress(const char* a)
{
    const int i = SwitcherInputNowline;
    // The set buttons are grey while the page is locked; a touch that reaches here changes
    // nothing.
    if (!a || !validInput(i) || locked()) return;
    if (IsLocalPath(a, "Input@Input Phase Adjust")) {
        InputPhaseAdj = !InputPhaseAdj;
    } else if (IsLocalPath(a, SWIN "@Through Mode")) {
        // Asks for the opposite of the state shown; the stored text waits for the tally. An input
        // still blank therefore sends "true".
        Net_SendCommandFormat("put %s@%d@Through Mode#%s", SwitcherInputPagepath, i + 1,
                              strcmp(in(i).through, "Enable") == 0 ? "false" : "true");
    } else if (IsLocalPath(a, "Input@FC Mode")) {
        // The index goes out as i, not i + 1, because FC Mode levels count from 0.
        if (frameDelayInput(i))
            Net_SendCommandFormat("put %s@FC Mode@%d#%s", FCAdjustPath, i, in(i).delay[0] == 'E' ? "false" : "true");
        else if (i < FcInputMax)
            Net_SendCommandFormat("put %s@FC Mode@%d#%s", FCAdjustPath, i, in(i).fc[0] == 'E' ? "false" : "true");
    } else {
        return;
    }
    // Reached only after a recognised press; it swaps the knob set when phase adjust was just
    // switched.
    inputKnobs();
}

// Mirrors the adds of input_create under the same model tests, so FcInputMax must still have the
// value it had at creation.
void inputRemoves()
{
    Net_SendCommandFormat("remove %s@List", SwitcherInputPagepath);
    subscribeInput(-1);
    if (fcModel())
        for (int k = 0; k < FcInputMax; ++k) Net_SendCommandFormat("remove %s@FC Mode@%d", FCAdjustPath, k);
    if (tt() == 256)
        for (int r = 0; r < SWRIN_REENTRY; ++r) Net_SendCommandFormat("remove %s%d", kReEntryPrefix, r);
}

int input_create(int on)
{
    if (!on) {
        inputRemoves();
        return 1;
    }
    // Has to be set before the FC Mode adds and the first rows, which both depend on it.
    FcInputMax = tt() == 256 ? 8 : 16;
    if (!validInput(SwitcherInputNowline)) SwitcherInputNowline = 0;
    Net_SendCommandFormat("read %s@List", SwitcherInputPagepath);
    for (int n = 1; n <= SWRIN_INPUTS; ++n) {
        Net_SendCommandFormat("read %s@%d@%s", SwitcherInputPagepath, n, kPhaseLeaf);
        Net_SendCommandFormat("read %s@%d@%s", SwitcherInputPagepath, n, kThroughLeaf);
    }
    if (fcModel())
        for (int k = 0; k < FcInputMax; ++k) Net_SendCommandFormat("add %s@FC Mode@%d", FCAdjustPath, k);
    // No input level is subscribed yet at this point, so subscribeInput sends only adds.
    g_inSub = -1;
    subscribeInput(SwitcherInputNowline);
    if (tt() == 256)
        for (int r = 0; r < SWRIN_REENTRY; ++r) Net_SendCommandFormat("add %s%d", kReEntryPrefix, r);

    for (int k = 0; k < SWRIN_INPUTS; ++k) {
        SwitcherInputRow& r = in(k);
        snprintf(r.number, sizeof r.number, "%d", k + 1);
        qlx_strncpy(r.name, " ", sizeof r.name);
        qlx_strncpy(r.phase, " ", sizeof r.phase);
        qlx_strncpy(r.through, " ", sizeof r.through);
        qlx_strncpy(r.fc, "--", sizeof r.fc);
        qlx_strncpy(r.delay, "--", sizeof r.delay);
        r.phaseValue = 0;
        r.reentered = 0;
    }
    // Cleared along with the reentered flags, or a later 0 would release an input remembered from
    // an earlier visit.
    if (tt() == 256) memset(OutPortStatus, 0, sizeof OutPortStatus);
    InputPhaseAdj = 0;

    LS_SetNData(1, SWRIN_INPUTS);
    for (int k = 0; k < SWRIN_INPUTS; ++k) showInputRow(k);
    ListKnob_Show(kInputLink, SwitcherInputNowline);
    refreshConverter();
    if (noPhaseModel()) BT_SetCutoff(49, 1);
    // 53 is on the converter models' variants only; the lock greys it wherever it is shown.
    EngSetup_LockButtons({49, 50, 52, 53});
    return 0;
}

int input_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: inputTally((const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        // A row from the list or from knob 1 selects an input. Knob 2 counts only during phase
        // adjust, which inputPress refuses to start on a locked page.
        if (const int i = ListKnob_Take(kInputLink, type, ax, bx); i >= 0) {
            selectInput(i, type == LMSG_LISTSEL);
        } else if (type == LMSG_KNOBVAR && (int)ax == 2 && InputPhaseAdj && validInput(SwitcherInputNowline)) {
            Net_SendCommandFormat("put %s@%d@%s#%d", SwitcherInputPagepath, SwitcherInputNowline + 1, kPhaseLeaf,
                                  (int)bx);
        }
        break;
    case LMSG_BTNSEL: inputPress((const char*)ax); break;
    default: break;
    }
    return 0;
}

}  // namespace

// ================================================================ Video Process

namespace {

SwitcherInputVideoprocessRow& vp(int i) { return SwitcherInputVideoprocessStatus[i]; }
const char* vpLevel(int k) { return SwitcherInputVideoprocessParameter[k]; }
bool isOn(int i) { return strcmp(vp(i).state, "true") == 0; }

// The input whose six levels are subscribed now (-1 none).
int g_vpSub = -1;
// 1 while the full knob set is up.
int g_vpFull = 0;

// The input's five value levels, each with the verb. "@Unity" is a reset the daemon only
// writes: a read or an add of it is refused, so none is sent.
void vpLevels(const char* verb, int i)
{
    // The level names already begin with "@". For "add", i = 2 and k = 1 the command ends in "@3@Y
    // Gain".
    for (int k = 0; k < 5; ++k) Net_SendCommandFormat("%s %s@%d%s", verb, SwitcherInputVideoprocessPagepath, i + 1, vpLevel(k));
}

void subscribeVp(int i)
{
    if (g_vpSub >= 0) {
        vpLevels("remove", g_vpSub);
        g_vpSub = -1;
    }
    if (!validInput(i)) return;
    vpLevels("add", i);
    g_vpSub = i;
}

void showVpRow(int i)
{
    LS_SetData(1, 0, i, vp(i).number);
    LS_SetData(1, 1, i, vp(i).name);
    for (int k = 0; k < 5; ++k) LS_SetData(1, 2 + k, i, vp(i).value[k]);
    // An input with processing off has its whole row greyed, but its values stay visible.
    LS_SetHStatus(1, i, isOn(i) ? LST_NORMAL : LST_GREY);
}

void lightVp()
{
    const int i = SwitcherInputNowline;
    EngSetup_Light("LOCAL@" SWVP "@Video Process", validInput(i) && isOn(i) ? "true" : "false");
}

// The knob values of the now line, blanks left out.
void showVpValues()
{
    const int i = SwitcherInputNowline;
    if (!validInput(i) || !g_vpFull) return;
    for (int k = 0; k < 5; ++k)
        if (vp(i).value[k][0] && strcmp(vp(i).value[k], " ") != 0) NB_SetDispVar(k + 1, atof(vp(i).value[k]));
}

void vpKnobs()
{
    const int i = SwitcherInputNowline;
    if (!validInput(i)) return;
    // Off and locked inputs get only the Src No knob, and g_vpFull records which set is up, so
    // that no value is set on a knob that is not there.
    if (!isOn(i) || locked()) {
        LS_SetHStatus(1, i, LST_GREY);
        NB_Create(nb_engsetup_switcher_input_videoprocess2, "");
        g_vpFull = 0;
    } else {
        LS_SetHStatus(1, i, LST_NORMAL);
        NB_Create(nb_engsetup_switcher_input_videoprocess, "");
        g_vpFull = 1;
        showVpValues();
    }
    NB_SetDispVar(0x11, i + 1);
    LS_RedrawData(1);
}

void selectVp(int i, bool chooseKnobs)
{
    if (!validInput(i)) return;
    subscribeVp(i);
    SwitcherInputNowline = i;
    lightVp();
    // A choice from the list rebuilds the knob set for the new input; a turn of the Src No knob
    // keeps the present set and only refreshes its values.
    if (chooseKnobs)
        vpKnobs();
    else
        showVpValues();
}

void rereadVp(int i) { vpLevels("read", i); }

void vpTally(const char* a, const char* b)
{
    if (!a || !b || strstr(a, "LOCAL") || strstr(a, "Panel@Common")) return;
    if (SameText(a, SWVP "@List")) {
        // The seven fields are the number, the name and the five values in column order.
        EngSetupFields f(b, 7);
        int n = 0;
        if (!f.ok || !tallyparse::number(f.at(0), 10, &n) || n < 1 || n > SWRIN_INPUTS) return;
        const int i = n - 1;
        qlx_strncpy(vp(i).name, f.at(1), sizeof vp(i).name);
        for (int k = 0; k < 5; ++k) qlx_strncpy(vp(i).value[k], f.at(2 + k), sizeof vp(i).value[k]);
        showVpRow(i);
        LS_RedrawData(1);
        return;
    }
    int i = -1;
    // The + 1 skips the "@" that starts each level name, as EngSetup_IndexedPath is given names
    // without it.
    for (int k = 0; k < 5; ++k)
        if (EngSetup_IndexedPath(a, SWVP "@", SWRIN_INPUTS, vpLevel(k) + 1, &i)) {
            qlx_strncpy(vp(i).value[k], b, sizeof vp(i).value[k]);
            showVpRow(i);
            LS_RedrawData(1);
            if (i == SwitcherInputNowline && g_vpFull) NB_SetDispVar(k + 1, atof(b));
            return;
        }
    if (EngSetup_IndexedPath(a, SWVP "@", SWRIN_INPUTS, "Video Process", &i)) {
        // The values are read again before the test for an unchanged state. After a Unity or a
        // knob put the state is requested, and its answer usually repeats the old state; this line
        // is what then refreshes the five values.
        rereadVp(i);
        if (strcmp(vp(i).state, b) == 0) return;
        qlx_strncpy(vp(i).state, b, sizeof vp(i).state);
        showVpRow(i);
        LS_RedrawData(1);
        if (i == SwitcherInputNowline) {
            // A changed state can require the other knob set, so it is chosen again for the
            // selected input.
            vpKnobs();
            lightVp();
        }
    }
}

void vpPress(const char* a)
{
    const int i = SwitcherInputNowline;
    if (!a || !validInput(i)) return;
    if (IsLocalPath(a, SWVP "@Video Process")) {
        Net_SendCommandFormat("put %s@%d@Video Process#%s", SwitcherInputVideoprocessPagepath, i + 1,
                              isOn(i) ? "false" : "true");
    } else if (IsLocalPath(a, SWVP "@Unity")) {
        Net_SendCommandFormat("put %s@%d@Unity#true", SwitcherInputVideoprocessPagepath, i + 1);
        // Unity changes values that are not in its own command; the answer to this read makes
        // vpTally fetch them.
        Net_SendCommandFormat("read %s@%d@Video Process", SwitcherInputVideoprocessPagepath, i + 1);
    }
}

int vp_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s@List", SwitcherInputVideoprocessPagepath);
        subscribeVp(-1);
        for (int n = 1; n <= SWRIN_INPUTS; ++n)
            Net_SendCommandFormat("remove %s@%d@Video Process", SwitcherInputVideoprocessPagepath, n);
        return 1;
    }
    if (!validInput(SwitcherInputNowline)) SwitcherInputNowline = 0;
    Net_SendCommandFormat("read %s@List", SwitcherInputVideoprocessPagepath);
    for (int n = 1; n <= SWRIN_INPUTS; ++n) {
        vpLevels("read", n - 1);
        // The on or off state is subscribed for each input because it greys the rows; the five
        // values are read once here and followed only for the selected input.
        Net_SendCommandFormat("add %s@%d@Video Process", SwitcherInputVideoprocessPagepath, n);
    }
    g_vpSub = -1;
    subscribeVp(SwitcherInputNowline);
    for (int k = 0; k < SWRIN_INPUTS; ++k) {
        snprintf(vp(k).number, sizeof vp(k).number, "%d", k + 1);
        qlx_strncpy(vp(k).name, " ", sizeof vp(k).name);
        for (auto& v : vp(k).value) qlx_strncpy(v, " ", sizeof v);
        // "Off" is neither "true" nor "false", so the first reported state always counts as a
        // change and updates the row.
        qlx_strncpy(vp(k).state, "Off", sizeof vp(k).state);
    }
    LS_SetNData(1, SWRIN_INPUTS);
    for (int k = 0; k < SWRIN_INPUTS; ++k) showVpRow(k);
    LS_SetNowLine(1, SwitcherInputNowline);
    lightVp();
    // Needs the blanked rows and the selected line in place. As no state is known yet, it starts
    // with the Src No knob alone.
    vpKnobs();
    EngSetup_LockButtons({49, 50});
    return 0;
}

int vp_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: vpTally((const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        if (const int i = ListKnob_Take(kVpLink, type, ax, bx); i >= 0) selectVp(i, type == LMSG_LISTSEL);
        break;
    case LMSG_KNOBFVAR: {
        const int id = (int)ax, i = SwitcherInputNowline;
        // bx points to a double for this message, so it must be checked before it is read. Ids
        // outside 1 to 5 have no value level.
        if (id < 1 || id > 5 || !bx || !validInput(i) || !g_vpFull) break;
        // Sent with two decimals: knob 2 at 12.5 on input 3 ends in "@3@Y Gain#12.50".
        Net_SendCommandFormat("put %s@%d%s#%.2f", SwitcherInputVideoprocessPagepath, i + 1, vpLevel(id - 1),
                              *(const double*)bx);
        Net_SendCommandFormat("read %s@%d@Video Process", SwitcherInputVideoprocessPagepath, i + 1);
        break;
    }
    case LMSG_BTNSEL: vpPress((const char*)ax); break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_input = {input_proc, input_create};
ProcDef pc_engsetup_switcher_input_videoprocess = {vp_proc, vp_create};

#define SWIN_NAMES PAGE_NAMES("Engineering Setup", "Switcher", "Input")
// The three Input rows share proc and create functions and differ in their lists and buttons, so
// that code has to test the model before touching columns 4 and 5. Video Process names nb_non
// because vpKnobs picks its set.
const PageRecord PageRows_SwrInput[] = {
    PAGE_GROUP_ROW(SWRIN_PAGE1, SWIN_NAMES, ENGSETUP_SWITCHER_MAIN(2), PAGE_LS(ls_engsetup_switcher_input),
                   PAGE_BT(bt_engsetup_switcher_input), PAGE_NB(nb_engsetup_switcher_input1),
                   PAGE_PC(pc_engsetup_switcher_input)),
    PAGE_GROUP_ROW(SWRIN_PAGE2, SWIN_NAMES, ENGSETUP_SWITCHER_MAIN(2), PAGE_LS(ls_engsetup_switcher_input2),
                   PAGE_BT(bt_engsetup_switcher_input2), PAGE_NB(nb_engsetup_switcher_input1),
                   PAGE_PC(pc_engsetup_switcher_input)),
    PAGE_GROUP_ROW(SWRIN_PAGE3, SWIN_NAMES, ENGSETUP_SWITCHER_MAIN(2), PAGE_LS(ls_engsetup_switcher_input3),
                   PAGE_BT(bt_engsetup_switcher_input2), PAGE_NB(nb_engsetup_switcher_input1),
                   PAGE_PC(pc_engsetup_switcher_input)),
    PAGE_GROUP_ROW(SWRIN_VP_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Input", "Video Process"),
                   ENGSETUP_SWITCHER_MAIN(2), PAGE_LS(ls_engsetup_switcher_input_videoprocess),
                   PAGE_BT(bt_engsetup_switcher_input_videoprocess), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_input_videoprocess)),
    PAGE_ROWS_END,
};
#undef SWIN_NAMES
