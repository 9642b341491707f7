// Engineering Setup > Switcher > Input > FC Adjust and Output > FC Adjust: one page piece, run
// for the input side or the output side.
#include "pages/swrsetup/fc_adjust.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/swrsetup/input.h"
#include "pages/swrsetup/outfcassign.h"
#include "pages/swrsetup/output.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Expands to a path such as "Panel@Common@Knob0". tally() drops paths that hold "Panel@Common", so
// these never get as far as the leaf handling.
#define K(n) "Panel@Common@Knob" #n
// The prefix joins the button tables, the lighting and the press handling: press() strips it and
// looks up the remainder in kButtons, while light() names the same paths. A button whose path
// lacks it does nothing in press().
#define LFC "LOCAL@FC Adjust@"

// The index is the FcLeaf_ number and the text is the leaf's name in network commands, so the
// order must match that enum. leafTally() finds the leaf by this text and then stores the value
// under the same index.
const char* const FCAdjustParameter[SWRFC_LEAVES] = {
    "FC Mode",       "Convert Mode", "Motion Sel", "Aspect Type", "EC Pos Mode", "EC Pos", "LB Pos Mode", "LB Pos",
    "Enhancer Mode", "Detail Gain",  "Limiter",    "Crisp",       "Level",       "Freq",   "H/V",
};

FcAdjustSide FcAdjustIn = {false};
FcAdjustSide FcAdjustOut = {true};
FCAdjustRow FCAdjustStatus[SWRFC_CHANNELS];
FCAdjustRow FCAdjustOutStatus[SWRFC_OUTPUTS];
// Number of output channels in use; output_create() lowers it to 2 for switcher types 128 and 256.
// It bounds the list, the source knob, the subscriptions and the indices taken from tallies.
int FCAdjustOutMax = 4;
int FCOutBoard[2];

// ================================================================ tables

// The buttons of both sides: the input side's sets begin with the FC on/off.
#define FC_HEAD_BUTTONS                                                                                  \
    BT_BUTTON(18, "Default", nullptr, BTT_EXECUTE, BT_GRID(18), LFC "Default#*")
// The text after '#' is the value that convertPressed() compares and sends on, so a changed
// spelling here must be changed there as well.
#define FC_CONVERT_BUTTONS                                                                                     \
    BT_BUTTON(19, "Frame", "Conversion", BTT_SELECT, BT_GRID(19), LFC "Convert Mode#Frame"),                   \
        BT_BUTTON(20, "Field", "Conversion", BTT_SELECT, BT_GRID(20), LFC "Convert Mode#Field"),               \
        BT_ROW(21, "Adaptive", "Conversion", BTT_SELECT, BT_GRID(21), BT_NORMAL, -1, 0, LFC "Convert Mode#Adaptive")
#define FC_EC_BUTTONS                                                                                             \
    BT_ROW(49, "Position", "Edge Crop Position", BTT_TOGGLE, BT_GRID(49), BT_NORMAL, -1, 0, LFC "EC Pos Mode#*"), \
        BT_BUTTON(50, "Center", "Edge Crop Position", BTT_EXECUTE, BT_GRID(50), LFC "EC Pos Center#*")
#define FC_LB_BUTTONS                                                                                               \
    BT_ROW(51, "Position", "Letter Box Position", BTT_TOGGLE, BT_GRID(51), BT_NORMAL, -1, 0, LFC "LB Pos Mode#*"), \
        BT_BUTTON(52, "Center", "Letter Box Position", BTT_EXECUTE, BT_GRID(52), LFC "LB Pos Center#*")
#define FC_TAIL_BUTTONS                                                                                     \
    BT_ROW(53, "Enhancer", nullptr, BTT_TOGGLE, BT_GRID(53), BT_NORMAL, -1, 0, LFC "Enhancer Mode#*"),      \
        BT_JUMPTO(54, "Copy", nullptr, BT_GRID(54), "31210000")
#define FC_UP_BUTTONS                                                                                     \
    FC_HEAD_BUTTONS, FC_CONVERT_BUTTONS,                                                                  \
        BT_BUTTON(33, "Edge Crop", "Aspect", BTT_SELECT, BT_GRID(33), LFC "Aspect Type#Edge Crop"),       \
        BT_BUTTON(34, "Letter Box", "Aspect", BTT_SELECT, BT_GRID(34), LFC "Aspect Type#LB 16:9"),        \
        BT_BUTTON(35, "Squeeze", "Aspect", BTT_SELECT, BT_GRID(35), LFC "Aspect Type#Squeeze"), FC_EC_BUTTONS, \
        FC_LB_BUTTONS, FC_TAIL_BUTTONS
// The set for mode 1. It has no conversion and no Letter Box position buttons, but offers three
// letter box ratios, so id 35 is "Letter Box 14:9" here and "Squeeze" in the up set. Code that
// works by button id must allow for both sets.
#define FC_DOWN_BUTTONS                                                                                       \
    FC_HEAD_BUTTONS, BT_BUTTON(33, "Edge Crop", "Aspect", BTT_SELECT, BT_GRID(33), LFC "Aspect Type#Edge Crop"), \
        BT_BUTTON(34, "Letter Box\n13:9", "Aspect", BTT_SELECT, BT_GRID(34), LFC "Aspect Type#LB 13:9"),      \
        BT_BUTTON(35, "Letter Box\n14:9", "Aspect", BTT_SELECT, BT_GRID(35), LFC "Aspect Type#LB 14:9"),      \
        BT_BUTTON(36, "Letter Box\n16:9", "Aspect", BTT_SELECT, BT_GRID(36), LFC "Aspect Type#LB 16:9"),      \
        BT_BUTTON(37, "Squeeze", "Aspect", BTT_SELECT, BT_GRID(37), LFC "Aspect Type#Squeeze"), FC_EC_BUTTONS, \
        FC_TAIL_BUTTONS
#define FC_MODE_BUTTON BT_BUTTON(17, "Format\nConverter", nullptr, BTT_TOGGLE, BT_GRID(17), LFC "FC Mode#*")

ButtonDef bt_engsetup_switcher_input_fcadjust[] = {FC_MODE_BUTTON, FC_UP_BUTTONS, BT_END};
ButtonDef bt_engsetup_switcher_input_fcadjust2[] = {FC_MODE_BUTTON, FC_DOWN_BUTTONS, BT_END};
ButtonDef bt_engsetup_switcher_output_fcadjust[] = {FC_UP_BUTTONS, BT_END};
ButtonDef bt_engsetup_switcher_output_fcadjust2[] = {FC_DOWN_BUTTONS, BT_END};

#define FC_LIST(headers, widths, groups) LS_ROW(1, 0, 5, 100, 119, headers, widths, groups, 0, 1, 0, 119, 252, 0)
// Shown in mode 0 of the Convert view. cells() addresses the columns by number: 2 conversion, 3
// motion, 4 aspect, 5 EC position, 6 LB position.
ListDef ls_engsetup_switcher_input_fcadjust[] = {
    LS_ROW(1, 7, 5, 100, 119, LS_COLS("Src No", "Source Name", "Conversion", "Motion Sel", "Aspect", "EC Pos", "LB Pos"),
           LS_COLS(60, 98, 86, 76, 90, 70, 70), LS_COLS(999), 0, 1, 0, 119, 252, 0),
    LS_END,
};
// Columns 2 to 7 follow the leaf order from Detail Gain to H/V, because cells() fills them with
// one loop over six consecutive leaves.
ListDef ls_engsetup_switcher_input_fcadjust2[] = {
    LS_ROW(1, 8, 5, 100, 119,
           LS_COLS("Src No", "Source Name", "Detail", "Limiter", "Crisp", "Level", "Freq", "H/V"),
           LS_COLS(60, 100, 65, 65, 65, 65, 65, 65), LS_COLS(999), 0, 1, 0, 119, 252, 0),
    LS_END,
};
// Shown in mode 1. Columns 2 and 3 have no header and stay unfilled, which keeps aspect and EC
// position in columns 4 and 5 as in the mode 0 list, so cells() can use the same column numbers
// for both.
ListDef ls_engsetup_switcher_input_fcadjust3[] = {
    LS_ROW(1, 6, 5, 100, 119, LS_COLS("Src No", "Source Name", "", "", "Aspect", "EC Pos"),
           LS_COLS(60, 110, 100, 100, 90, 90), LS_COLS(1, 3, 1), 0, 1, 0, 119, 252, 0),
    LS_END,
};
ListDef ls_engsetup_switcher_output_fcadjust[] = {
    LS_ROW(1, 7, 5, 100, 119, LS_COLS("FC Output", "Output", "Conversion", "Motion", "Aspect", "EC Pos", "LB Pos"),
           LS_COLS(80, 100, 90, 60, 90, 65, 65), LS_COLS(999), 0, 1, 0, 119, 252, 0),
    LS_END,
};
ListDef ls_engsetup_switcher_output_fcadjust2[] = {
    LS_ROW(1, 8, 5, 100, 119, LS_COLS("FC Output", "Output", "Detail", "Limiter", "Crisp", "Level", "Freq", "H/V"),
           LS_COLS(80, 100, 65, 65, 65, 65, 55, 55), LS_COLS(999), 0, 1, 0, 119, 252, 0),
    LS_END,
};
ListDef ls_engsetup_switcher_output_fcadjust3[] = {
    LS_ROW(1, 6, 5, 100, 119, LS_COLS("FC Output", "Output", "", "", "Aspect", "EC Pos"),
           LS_COLS(80, 110, 90, 90, 90, 90), LS_COLS(1, 3, 1), 0, 1, 0, 119, 252, 0),
    LS_END,
};
#undef FC_LIST

// Knob 1 is the source knob in the five sets, and knob 2 changes its meaning with the set. Set 5
// has a second layer whose ids start at 0x11, with a source knob of its own. The limits given for
// EC and LB Position are only starting values, which knobSet() replaces with those of the current
// signal format.
#define FC_KNOB_SETS(side, src)                                                                                   \
    KnobDef nb_engsetup_switcher_##side##_fcadjust[] = {NB_ROW(1, src, NBF_INT, 1, 8, K(0), 7), NB_END};          \
    KnobDef nb_engsetup_switcher_##side##_fcadjust2[] = {NB_ROW(1, src, NBF_INT, 1, 8, K(0), 7),                  \
                                                         NB_ROW(2, "Motion\nSelect", NBF_INT, 1, 3, K(1), 7), NB_END}; \
    KnobDef nb_engsetup_switcher_##side##_fcadjust3[] = {NB_ROW(1, src, NBF_INT, 1, 8, K(0), 7),                  \
                                                         NB_ROW(2, "EC Position", NBF_INT, -240, 240, K(1), 7), NB_END}; \
    KnobDef nb_engsetup_switcher_##side##_fcadjust4[] = {NB_ROW(1, src, NBF_INT, 1, 8, K(0), 7),                  \
                                                         NB_ROW(2, "LB Position", NBF_INT, -36, 36, K(1), 7), NB_END}; \
    KnobDef nb_engsetup_switcher_##side##_fcadjust5[] = {                                                        \
        NB_ROW(1, src, NBF_INT, 1, 8, K(0), 7),           NB_ROW(2, "Detail Gain", NBF_INT, 0, 127, K(1), 7),     \
        NB_ROW(3, "Limiter", NBF_INT, 0, 63, K(2), 7),    NB_ROW(4, "Crisp", NBF_INT, 0, 15, K(3), 7),            \
        NB_ROW(5, "Level\nDepend", NBF_INT, 0, 15, K(4), 7), NB_ROW(0x11, src, NBF_INT, 1, 8, K(0), 7),           \
        NB_ROW(0x12, "Frequency", NBF_INT, 0, 3, K(1), 7), NB_ROW(0x13, "H/V Ratio", NBF_INT, 0, 7, K(2), 7),     \
        NB_END}
FC_KNOB_SETS(input, "Source No");
FC_KNOB_SETS(output, "FC Output");
#undef FC_KNOB_SETS

// ================================================================ mode and ranges

bool target_signalformat(int line, int freq, int scan)
{
    // Each entry is a permitted combination of line, freq and scan. The three must match together:
    // 0, 1, 0 is accepted, while 0, 1, 1 is refused although each number occurs somewhere in the
    // table.
    static const uint8_t kFormats[][3] = {{0, 1, 0}, {0, 2, 0}, {0, 4, 2}, {0, 5, 2},
                                          {2, 1, 1}, {2, 2, 1}, {3, 2, 0}, {4, 1, 0}};
    for (const auto& f : kFormats)
        if (f[0] == line && f[1] == freq && f[2] == scan)
            return true;
    return false;
}

// Splits a value into nine numbers. When it returns false, f may already be partly written, so the
// caller must not use it.
bool FcAdjust_ParseFormat(const char* value, uint8_t f[9])
{
    EngSetupFields v(value, 9);
    if (!v.ok)
        return false;
    for (int i = 0; i < 9; ++i) {
        const char* t = v.at(i);
        // Only one to three digits are let through, which rules out signs and blanks and keeps
        // atoi far from overflow. "255" passes, "256" and an empty field make the whole value
        // fail.
        if (!*t || strspn(t, "0123456789") != strlen(t) || strlen(t) > 3 || atoi(t) > 255)
            return false;
        f[i] = (uint8_t)atoi(t);
    }
    return true;
}

// Gives the mode for one board from the line numbers of the board's format and the switcher's: 2
// when both are at most 2, otherwise 1 when the switcher's is equal or higher, otherwise 0. Board
// 3 with switcher 1 gives 0, and board 0 with switcher 3 gives 1.
int FcAdjust_BoardMode(uint8_t board, uint8_t swr)
{
    if (swr <= 2 && board <= 2)
        return 2;
    return swr >= board ? 1 : 0;
}

namespace {

// True when only the first eight inputs take part. input_create() sets FcInputMax from it, and
// FcAdjust_TakeFormat() then looks at board 1 alone.
bool narrowInput() { return SYS_FrameDelayMode || SYS_TargetSwrType == 256; }

// Sets the mode together with the view and the tabs that go with it, so that they can't disagree.
// Modes 0 and 1 leave both tabs usable and start in the Convert view, mode 2 permits only the
// Enhancer view, and mode 3 disables both tabs because nothing can be adjusted.
void setView(FcAdjustSide& s, int mode)
{
    s.upDownMode = mode;
    if (mode == 3) {
        s.view = FCVIEW_CONVERT;
        s.selDisable[0] = s.selDisable[1] = 1;
        return;
    }
    s.view = mode == 2 ? FCVIEW_ENHANCER : FCVIEW_CONVERT;
    s.selDisable[0] = mode == 2 ? 1 : 0;
    s.selDisable[1] = 0;
}

}  // namespace

// Derives the page's state from the signal format and only marks a redraw; the next tick does the
// rebuild. Several formats that arrive between two ticks therefore cost one rebuild. An unreadable
// value returns false before anything has changed.
bool FcAdjust_TakeFormat(FcAdjustSide& s, const char* value)
{
    uint8_t f[9];
    if (!FcAdjust_ParseFormat(value, f))
        return false;
    if (s.output) {
        // The output side compares in the opposite direction to the input side: the first triple
        // takes the place of the switcher's format in the FcAdjust_BoardMode() rule. With f[0] = 3
        // and f[6] = 1 the mode is 1, with the two swapped it is 0, and with both at most 2 it is
        // 2.
        s.line = f[0], s.freq = f[1], s.scan = f[2];
        if (!target_signalformat(f[6], f[7], f[8]))
            setView(s, 3);
        else if (f[0] > 2 || f[6] > 2)
            setView(s, f[0] >= f[6] ? 1 : 0);
        else
            setView(s, 2);
        s.initRedraw = 1;
        return true;
    }
    s.line = f[6], s.freq = f[7], s.scan = f[8];
    // Takes up the line left in SwitcherInputNowline. The value is checked because FcInputMax may
    // be 8 while the stored line lies beyond that; such a line becomes 0.
    s.nowline = SwitcherInputNowline >= 0 && SwitcherInputNowline < FcInputMax ? SwitcherInputNowline : 0;
    s.input = s.inputMulti = 0;
    s.initRedraw = 1;
    if (!isFCBoardExist(0) || !target_signalformat(f[6], f[7], f[8])) {
        setView(s, 3);
        return true;
    }
    // The first triple belongs to board 1, inputs 1 to 8, and the second to board 2, inputs 9 to
    // 16. Only the line number of each is needed for the mode.
    s.udMode[0] = FcAdjust_BoardMode(f[0], f[6]);
    s.udMode[1] = FcAdjust_BoardMode(f[3], f[6]);
    int mode;
    if (narrowInput()) {
        if (!isFCBoardExist(1)) {
            setView(s, 3);
            return true;
        }
        mode = s.udMode[0];
    } else if (isFCBoardExist(1) && isFCBoardExist(2)) {
        if (s.udMode[0] != s.udMode[1]) {
            s.inputMulti = 1;
            s.input = s.nowline / 8;
            s.nowline %= 8;
        }
        mode = s.udMode[s.input];
    } else {
        mode = isFCBoardExist(1) ? s.udMode[0] : s.udMode[1];
    }
    setView(s, mode);
    return true;
}

void FcAdjust_ECRange(const FcAdjustSide& s, int* lo, int* hi)
{
    const int r = s.upDownMode != 0 ? 30 : s.line == 0 ? 120 : 80;
    *lo = -r;
    *hi = r;
}

// Only mode 0 has an LB position. In other modes the function returns false and leaves lo and hi
// untouched, so a caller must test the result before using them.
bool FcAdjust_LBRange(const FcAdjustSide& s, int* lo, int* hi)
{
    if (s.upDownMode != 0)
        return false;
    if (s.line != 0)
        *lo = -30, *hi = 30;
    else if ((s.freq == 2 && s.scan == 0) || (s.freq == 5 && s.scan == 2))
        *lo = -36, *hi = 36;
    else
        *lo = -31, *hi = 32;
    return true;
}

// ================================================================ the page

namespace {

const char kDash[] = "--";
const char* const kSelectStr[2] = {"Convert", "Enhancer"};
// Indexed by the eight inputs now shown, but the text names the other eight, which a press would
// bring up: while inputs 1 to 8 are shown the button reads "9-16".
const char* const kInputStr[2] = {"FC Input\n9-16", "FC Input\n1-8"};
const char kInputList[] = "Engineering Setup@Switcher@Input@List";
const char kFormatPath[] = "Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format";
const char kReEntryPrefix[] = "Engineering Setup@Switcher@Output@ReEntryAssign@";
const char kOutAssignPrefix[] = "Engineering Setup@Switcher@Output@FC Adjust@Output Assign@";
const char kOutSource[] = "Engineering Setup@Switcher@Output@Source";
const char kOutAssign[] = "Engineering Setup@Switcher@Output@Assign";
// Holds the ids of both button sets, so it also names 36 and 37, which only the down set has. The
// Copy button, 54, is left out: it jumps to another page and stays usable while the adjusting
// buttons are disabled.
const int kAllButtons[] = {17, 18, 19, 20, 21, 33, 34, 35, 36, 37, 49, 50, 51, 52, 53};

// Bundles what differs between the input and output side, so that the functions below serve both.
// The FcAdjustSide is held by reference, which means changes through a const Side still reach the
// shared state.
struct Side {
    FcAdjustSide& s;
    FCAdjustRow* rows;
    const char* path;
    ButtonDef* up;
    ButtonDef* down;
    ListDef* lists[3];  // Convert mode 0, Enhancer, Convert mode 1
    KnobDef* knobs[5];
    int firstLeaf;      // the output side has no FC Mode
};

// The order inside the braces matters: listFor() picks a list by position, and knobSet() takes set
// number n from knobs[n - 1].
Side g_in = {FcAdjustIn,
             FCAdjustStatus,
             FCAdjustPath,
             bt_engsetup_switcher_input_fcadjust,
             bt_engsetup_switcher_input_fcadjust2,
             {ls_engsetup_switcher_input_fcadjust, ls_engsetup_switcher_input_fcadjust2,
              ls_engsetup_switcher_input_fcadjust3},
             {nb_engsetup_switcher_input_fcadjust, nb_engsetup_switcher_input_fcadjust2,
              nb_engsetup_switcher_input_fcadjust3, nb_engsetup_switcher_input_fcadjust4,
              nb_engsetup_switcher_input_fcadjust5},
             FcLeaf_FcMode};
Side g_out = {FcAdjustOut,
              FCAdjustOutStatus,
              FCAdjustOutPath,
              bt_engsetup_switcher_output_fcadjust,
              bt_engsetup_switcher_output_fcadjust2,
              {ls_engsetup_switcher_output_fcadjust, ls_engsetup_switcher_output_fcadjust2,
               ls_engsetup_switcher_output_fcadjust3},
              {nb_engsetup_switcher_output_fcadjust, nb_engsetup_switcher_output_fcadjust2,
               nb_engsetup_switcher_output_fcadjust3, nb_engsetup_switcher_output_fcadjust4,
               nb_engsetup_switcher_output_fcadjust5},
              FcLeaf_Convert};

// ---------------------------------------------------------------- rows

int count(const Side& p) { return p.s.output ? FCAdjustOutMax : FcInputMax; }
// First channel of the shown rows. With input 1 in the split display it is 8, so nowline 3 is
// channel 11 and the source knob reads 12. Rows, channels and the numbers shown to the operator
// are three different counts.
int first(const Side& p) { return !p.s.output && p.s.inputMulti ? p.s.input * 8 : 0; }
int shown(const Side& p) { return !p.s.output && p.s.inputMulti ? 8 : count(p); }
int chan(const Side& p) { return first(p) + p.s.nowline; }
const char* val(const Side& p, int c, int leaf) { return p.rows[c].value[leaf]; }
// Compares only the first letter of "true". A row that has not been read yet holds a blank and so
// counts as off.
bool on(const Side& p, int c, int leaf) { return val(p, c, leaf)[0] == 't'; }
// The input side tests for 'E' because leafTally() stores "Enable" or "Disable" for this leaf
// instead of the received text. The output side has no FC Mode leaf and counts as on.
bool fcOn(const Side& p, int c) { return p.s.output || val(p, c, FcLeaf_FcMode)[0] == 'E'; }
bool adaptive(const Side& p, int c) { return val(p, c, FcLeaf_Convert)[0] == 'A'; }
bool edgeCrop(const Side& p, int c) { return val(p, c, FcLeaf_Aspect)[0] == 'E'; }
bool letterBox(const Side& p, int c)
{
    // Matches the 16:9 letter box in both spellings: "LB 16:9" has '6' at index 4, and "Letter
    // Box", the text leafTally() stores in mode 0, has 't' at index 2. "LB 13:9" and "LB 14:9"
    // match neither test, so they offer no LB position.
    const char* a = val(p, c, FcLeaf_Aspect);
    return (strlen(a) > 4 && a[4] == '6') || (strlen(a) > 2 && a[2] == 't');
}
// An output board carries two channels and an input board eight. Input boards are numbered from 1,
// so channel 9 asks for board 2.
bool boardOk(const Side& p, int c) { return p.s.output ? FCOutBoard[c / 2] != 0 : isFCBoardExist(c / 8 + 1) != 0; }
bool reentry(const Side& p, int c)
{
    // Only switcher type 256 reports re-entry, and reentryTally() keeps the flag. An input fed
    // this way can't be adjusted.
    return !p.s.output && SYS_TargetSwrType == 256 && SwitcherInputStatus[c].reentered;
}
bool adjustable(const Side& p, int c) { return boardOk(p, c) && !reentry(p, c); }
bool locked() { return EngSetup_Locked() || SYS_3DMode == 1; }

void resetRows(const Side& p, int n, const char* name)
{
    for (int c = 0; c < n; ++c) {
        FCAdjustRow& r = p.rows[c];
        snprintf(r.number, sizeof r.number, "%d", c + 1);
        qlx_strncpy(r.name, name, sizeof r.name);
        // The single blank makes the first-letter tests above false and atoi give 0 until the real
        // values arrive.
        for (auto& v : r.value)
            qlx_strncpy(v, " ", sizeof v);
    }
}

// ---------------------------------------------------------------- knobs

// The source knob of the shown layer: 1, or 17 on the Enhancer set's second layer.
int sourceKnobId() { return NB_GetLayer() * 16 + 1; }

// The list and a source knob: the knob names the channel, so row 0 reads first(p) + 1.
ListKnob sourceLink(const Side& p, int knob) { return {1, knob, shown(p), false, first(p) + 1}; }

void sourceKnob(const Side& p)
{
    // Sets range and position together, since both change with the eight inputs shown: for inputs
    // 9 to 16 the range is 9 to 16 and nowline 0 reads 9. It must run again after NB_Create() and
    // after a layer change, because the set or the knob's id is then a different one.
    int lo = 1, hi = count(p);
    if (!p.s.output && p.s.inputMulti)
        lo = p.s.input * 8 + 1, hi = p.s.input * 8 + 8;
    else if (!p.s.output && narrowInput())
        hi = 8;
    const int id = sourceKnobId();
    NB_SetMinMax(id, lo, hi);
    NB_SetVar(id, chan(p) + 1);
}

void knobValue(int id, const char* v)
{
    NB_SetVar(id, atoi(v));
    NB_SetDispVar(id, atoi(v));
}

void knobValues(const Side& p)
{
    const int c = chan(p);
    // Set 2 has no case here. Its value comes from the reply to the read in addKnobs(), or from
    // the stored row in rechooseKnobs().
    switch (p.s.knobSel) {
    case 3: knobValue(2, val(p, c, FcLeaf_ECPos)); break;
    case 4: knobValue(2, val(p, c, FcLeaf_LBPos)); break;
    case 5:
        // Detail Gain, Limiter, Crisp and Level are consecutive leaves and sit on knobs 2 to 5.
        // Freq and H/V continue on the second layer as 0x12 and 0x13.
        for (int k = 0; k < 4; ++k)
            knobValue(2 + k, val(p, c, FcLeaf_Detail + k));
        knobValue(0x12, val(p, c, FcLeaf_Freq));
        knobValue(0x13, val(p, c, FcLeaf_HV));
        break;
    default: break;
    }
}

// Shows knob set sel (1 to 5) with its ranges.
void knobSet(const Side& p, int sel)
{
    p.s.knobSel = sel;
    NB_Create(p.knobs[sel - 1], kSelectStr[p.s.view]);
    // The EC and LB limits depend on the signal format and can't stand in the table. If
    // FcAdjust_LBRange() returns false, the table's limits stay in force.
    int lo = 0, hi = 0;
    if (sel == 3) {
        FcAdjust_ECRange(p.s, &lo, &hi);
        NB_SetMinMax(2, lo, hi);
    } else if (sel == 4 && FcAdjust_LBRange(p.s, &lo, &hi)) {
        NB_SetMinMax(2, lo, hi);
    }
}

// Turns the active function into its knob set number; with no function active it gives the base
// set, 1.
int setOf(int fn) { return fn == FCFN_CONVERT ? 2 : fn == FCFN_ECPOS ? 3 : fn == FCFN_LBPOS ? 4 : fn == FCFN_ENHANCER ? 5 : 1; }

// Releases the knobs and shows the source knob alone. The active function is kept, so that
// rechooseKnobs() can bring its set back when the operator moves on to a row that allows it.
void baseKnobs(const Side& p)
{
    BT_SetKnobAssign(-1);
    knobSet(p, 1);
    sourceKnob(p);
}

// The set of the active function, built anew.
void addKnobs(const Side& p)
{
    BT_SetKnobAssign(-1);
    knobSet(p, setOf(p.s.active));
    if (p.s.active == FCFN_CONVERT)
        Net_SendCommandFormat("read %s@%s@%d", p.path, "Motion Sel", chan(p));
    knobValues(p);
    sourceKnob(p);
}

// 0 and 1 forget the active function; 1 and 2 go back to the base set.
void removeKnobs(const Side& p, int how)
{
    if (how <= 1)
        p.s.active = FCFN_NONE;
    if (how >= 1)
        baseKnobs(p);
}

// The knobs that the now line's row allows.
void rechooseKnobs(const Side& p)
{
    const int c = chan(p);
    const int holder = BT_GetKnobAssign();
    // The board is tested here for the output side only; on the input side the cases below look at
    // FC Mode, the row's own modes and re-entry.
    const bool ok = fcOn(p, c) && (p.s.output ? boardOk(p, c) : true);
    bool allowed = false;
    int button = -1;
    switch (p.s.active) {
    case FCFN_CONVERT:
        // The Motion Select knob needs a row in Adaptive. When no button holds the knobs, Adaptive
        // must also have been the last conversion chosen, which convertSelect 2 records.
        allowed = ok && !reentry(p, c) && adaptive(p, c) &&
                  (holder == 21 || (holder == -1 && p.s.convertSelect == 2));
        button = 21;
        break;
    case FCFN_ECPOS:
        allowed = ok && on(p, c, FcLeaf_ECMode) && edgeCrop(p, c) && (holder == -1 || !reentry(p, c));
        button = 49;
        break;
    case FCFN_LBPOS:
        allowed = ok && on(p, c, FcLeaf_LBMode) && letterBox(p, c) && (holder == -1 || !reentry(p, c));
        button = 51;
        break;
    case FCFN_ENHANCER:
        allowed = ok && on(p, c, FcLeaf_Enhancer) && (holder == -1 || !reentry(p, c));
        button = 53;
        break;
    default: break;
    }
    if (allowed) {
        const int sel = setOf(p.s.active);
        // A set that is already up is left alone, except for EC and LB Position, which are built
        // again so that their limits follow the current format.
        if (sel != p.s.knobSel || sel == 3 || sel == 4)
            knobSet(p, sel);
        BT_SetKnobAssign(button);
        if (sel == 2)
            NB_SetDispVar(2, atoi(val(p, c, FcLeaf_Motion)));
        knobValues(p);
    } else if (p.s.knobSel != 1) {
        baseKnobs(p);
    }
    sourceKnob(p);
}

// ---------------------------------------------------------------- list

void availability(const Side& p, int c)
{
    const int row = c - first(p);
    if (row < 0 || row >= shown(p))
        return;
    // An input row is normal only with its board present, FC on and no re-entry. An output row
    // depends on its board alone.
    bool normal = p.s.output ? boardOk(p, c) : boardOk(p, c) && fcOn(p, c) && !reentry(p, c);
    LS_SetHStatus(1, row, normal ? LST_NORMAL : LST_GREY);
}

// The cells of channel c that depend on its modes.
void cells(const Side& p, int c)
{
    const int row = c - first(p);
    if (row < 0 || row >= shown(p))
        return;
    FCAdjustRow& r = p.rows[c];
    if (p.s.view == FCVIEW_ENHANCER) {
        // Enhancer values are shown only for a row whose enhancer is on; in mode 2 the six cells
        // are dashes whatever the row holds.
        const bool off = p.s.upDownMode == 2 || !on(p, c, FcLeaf_Enhancer);
        for (int k = 0; k < 6; ++k)
            LS_SetData(1, 2 + k, row, off ? kDash : r.value[FcLeaf_Detail + k]);
        return;
    }
    // The mode 1 list has no use for columns 2, 3 and 6, so these are filled in mode 0 alone. A
    // motion value without Adaptive, or a position whose mode is off, appears as a dash although
    // the row keeps the number.
    if (p.s.upDownMode == 0) {
        LS_SetData(1, 2, row, r.value[FcLeaf_Convert]);
        LS_SetData(1, 3, row, adaptive(p, c) ? r.value[FcLeaf_Motion] : kDash);
        LS_SetData(1, 6, row, on(p, c, FcLeaf_LBMode) ? r.value[FcLeaf_LBPos] : kDash);
    }
    if (p.s.upDownMode <= 1) {
        LS_SetData(1, 4, row, r.value[FcLeaf_Aspect]);
        LS_SetData(1, 5, row, on(p, c, FcLeaf_ECMode) ? r.value[FcLeaf_ECPos] : kDash);
    }
}

void fillList(const Side& p)
{
    LS_ClearData(1);
    for (int i = 0; i < shown(p); ++i) {
        const int c = first(p) + i;
        LS_SetData(1, 0, i, p.rows[c].number);
        LS_SetData(1, 1, i, p.rows[c].name);
        // Rows start grey. On the output side the loop below settles them at once, while input
        // rows wait for their FC Mode tally, which calls availability().
        LS_SetHStatus(1, i, LST_GREY);
        cells(p, c);
    }
    LS_SetNData(1, shown(p));
    if (p.s.output)
        for (int i = 0; i < shown(p); ++i)
            availability(p, i);
    // No row counts as taken now, so the next selection is acted on even if it is the same row
    // number as before.
    p.s.old = -1;
}

ListDef* listFor(const Side& p)
{
    if (p.s.view == FCVIEW_ENHANCER)
        return p.lists[1];
    return p.s.upDownMode == 1 ? p.lists[2] : p.lists[0];
}

void nowLine(const Side& p)
{
    LS_SetNowLine(1, p.s.nowline);
    LS_RedrawData(1);
}

// ---------------------------------------------------------------- buttons

void light(const Side& p)
{
    const int c = chan(p);
    const FCAdjustRow& r = p.rows[c];
    if (!p.s.output)
        EngSetup_Light(LFC "FC Mode", fcOn(p, c) ? "true" : "false");
    if (p.s.upDownMode != 2) {
        if (p.s.upDownMode == 0 || p.s.output)
            EngSetup_Light(LFC "Convert Mode", r.value[FcLeaf_Convert]);
        // The mode 0 text "Letter Box" is turned back into "LB 16:9", because that is the value in
        // the button's path.
        EngSetup_Light(LFC "Aspect Type",
                       SameText(r.value[FcLeaf_Aspect], "Letter Box") ? "LB 16:9" : r.value[FcLeaf_Aspect]);
        EngSetup_Light(LFC "EC Pos Mode", r.value[FcLeaf_ECMode]);
        if (p.s.upDownMode == 0)
            EngSetup_Light(LFC "LB Pos Mode", r.value[FcLeaf_LBMode]);
    }
    EngSetup_Light(LFC "Enhancer Mode", r.value[FcLeaf_Enhancer]);
}

void disableAll(bool withMode)
{
    for (int id : kAllButtons)
        if (id != 17 || withMode)
            BT_SetDisable(id, 1);
}

// Brings lighting, disabled buttons and knobs into line with the now line's row. Lighting comes
// before the lock test, so a locked page still shows the current settings while its buttons stay
// as they are.
void buttonStates(const Side& p)
{
    light(p);
    if (locked())
        return;
    const int c = chan(p);
    const bool ok = adjustable(p, c);
    const int holder = BT_GetKnobAssign();
    if (p.s.upDownMode == 2) {
        if (!p.s.output)
            BT_SetDisable(17, ok ? 0 : 1);
    } else if (!ok) {
        disableAll(true);
    } else if (!fcOn(p, c)) {
        // With FC off the mode button must stay usable, otherwise the operator could not turn it
        // on again.
        disableAll(false);
        BT_SetDisable(17, 0);
    } else {
        for (int id : {17, 18, 19, 20, 21, 33, 34, 35, 36, 37})
            BT_SetDisable(id, 0);
        const bool lb = letterBox(p, c);
        // The position buttons follow the aspect: "Edge Crop" frees 49 and 50, a 16:9 letter box
        // frees 51 and 52, and "Squeeze" frees neither pair.
        BT_SetDisable(49, lb || !edgeCrop(p, c));
        BT_SetDisable(50, lb || !edgeCrop(p, c));
        BT_SetDisable(51, !lb);
        BT_SetDisable(52, !lb);
        BT_SetDisable(53, 0);
    }
    // On a usable row the knob holder and the knob set must agree: a holder with only the base
    // set, or a special set without a holder, falls back to the base set. On an unusable row the
    // knobs are taken away only from a button whose function is on.
    if (fcOn(p, c) && ok) {
        if ((holder != -1 && p.s.knobSel == 1) || (holder == -1 && p.s.knobSel != 1))
            baseKnobs(p);
    } else if ((p.s.upDownMode != 2 && ((holder == 21 && adaptive(p, c)) || (holder == 49 && on(p, c, FcLeaf_ECMode)) ||
                                         (holder == 51 && on(p, c, FcLeaf_LBMode)))) ||
               (holder == 53 && on(p, c, FcLeaf_Enhancer))) {
        baseKnobs(p);
    }
    sourceKnob(p);
}

void lockGrey()
{
    if (!locked())
        return;
    for (int id : kAllButtons)
        BT_SetDisable(id, 1);
}

// ---------------------------------------------------------------- tabs

void drawTab(const Side& p, int i)
{
    // Tabs are 76 pixels apart, at x 100 and 176. press() uses the same figures for its hit test,
    // so both must be changed together. While a tab is pushed, its label moves by one pixel
    // through d.
    const int x = 100 + 76 * i, y = 76;
    SDL_Surface* img;
    int d = 0;
    if (p.s.selDisable[i])
        img = G_FC_sel_dis;
    else if (p.s.selPushed[i] > 0)
        img = p.s.view == i ? G_FC_sel_on_water : G_FC_sel_on, d = 1;
    else
        img = p.s.view == i ? G_FC_sel_off_water : G_FC_sel_off;
    if (img)
        TDL_PutS(x, y, img);
    const unsigned colour = p.s.selDisable[i] ? 0x313a41 : p.s.view == i ? 0x000000 : 0xffffff;
    TDL_SymbolC(x + 5 + d, y + 5 + d, x + 69 + d, y + 35 + d, kSelectStr[i], 3, colour);
    TDL_UpdateRect(x - 1, y - 1, x + 75, y + 41);
    p.s.selRedraw[i] = 0;
}

void drawSelector(const Side& p)
{
    if (p.s.output)
        return;
    const int x = 600, y = 76;
    if (p.s.inputMulti) {
        SDL_Surface* img;
        int d = 0;
        if (p.s.inPushed > 0)
            img = p.s.input == 0 ? G_FC_input_on_sita : G_FC_input_on_ue, d = 1;
        else
            img = p.s.input == 0 ? G_FC_input_off_ue : G_FC_input_off_sita;
        if (img)
            TDL_PutS(x, y, img);
        TDL_SymbolC(x + 5 + d, y + 5 + d, x + 69 + d, y + 35 + d, kInputStr[p.s.input], 3, 0xffffff);
    } else {
        // Without the split display there is no selector, and the area is painted over so that an
        // earlier one disappears.
        TDL_FillRect(600, 76, 696, 116, 0x100e18);
    }
    TDL_UpdateRect(x - 1, y - 1, x + 97, y + 41);
    p.s.inRedraw = 0;
}

void markTabs(const Side& p)
{
    p.s.selRedraw[0] = p.s.selRedraw[1] = 1;
    p.s.inRedraw = 1;
}

void drawMarked(const Side& p)
{
    for (int i = 0; i < 2; ++i)
        if (p.s.selRedraw[i])
            drawTab(p, i);
    if (p.s.inRedraw)
        drawSelector(p);
}

// ---------------------------------------------------------------- rebuild

void subscribeOrRead(const Side& p, bool add)
{
    // Subscribing covers the side's full channel count and is done once per visit. Reading covers
    // only the rows on show: with the second eight inputs that is channels 8 to 15.
    const int from = add ? 0 : first(p), to = add ? count(p) : first(p) + shown(p);
    for (int c = from; c < to; ++c)
        for (int l = p.firstLeaf; l < SWRFC_LEAVES; ++l)
            Net_SendCommandFormat("%s %s@%s@%d", add ? "add" : "read", p.path, FCAdjustParameter[l], c);
}

// The button set of the mode: the down set in mode 1, else the up set.
void buttonSet(const Side& p, int want)
{
    // Keeps the present buttons when the wanted set is already up. The create functions set
    // btnSelectMode to 0 because the page records start with the up set.
    if (p.s.btnSelectMode == want)
        return;
    TDL_FillRect(100, 255, 700, 520, 0x100e18);
    BT_Create(want ? p.down : p.up, 0);
    TDL_UpdateRect(100, 255, 700, 520);
    p.s.btnSelectMode = want;
}

void listAndKnobs(const Side& p)
{
    removeKnobs(p, 1);
    fillList(p);
}

// Builds the list, buttons and knobs for the current mode and then asks for the values. The rows
// are filled from stored data first, and the tallies that come back update them one at a time.
void rebuild(const Side& p)
{
    FcAdjustSide& s = p.s;
    LS_Create(listFor(p), 0);
    buttonSet(p, s.upDownMode == 1 ? 1 : 0);
    // Nothing can be adjusted in mode 3, so the list is emptied and no leaf is requested. The
    // return comes before entry is set, so a usable format that arrives later still makes the
    // subscriptions.
    if (s.upDownMode == 3) {
        LS_SetNData(1, 0);
        LS_RedrawData(1);
        for (int id : {17, 18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53, 54})
            BT_SetDisable(id, 1);
        NB_Create(p.knobs[0], kSelectStr[s.view]);
        s.knobSel = 1;
        markTabs(p);
        return;
    }
    // The buttons stay disabled until a tally for the now line calls buttonStates(), so they can't
    // act on values that are not known yet. FC Mode is left out of this.
    for (int id : kAllButtons)
        if (id != 17)
            BT_SetDisable(id, 1);
    if (s.output) {
        s.nowline = 0;
    }
    listAndKnobs(p);
    // Subscriptions are added only on the first build. A later format change or a switch between
    // the eights just reads the shown rows again, so nothing is subscribed twice.
    if (!s.entry) {
        if (s.output) {
            Net_SendCommandFormat("add %s", kOutSource);
            Net_SendCommandFormat("add %s", kOutAssign);
            for (int n = 0; n < 2; ++n)
                Net_SendCommandFormat("add %s@Output Assign@%d", p.path, n);
        } else {
            Net_SendCommandFormat("read %s", kInputList);
        }
        subscribeOrRead(p, true);
        s.entry = 1;
    } else {
        subscribeOrRead(p, false);
    }
    nowLine(p);
    sourceKnob(p);
    markTabs(p);
    // Comes last because buttonSet() may have created new buttons, and buttonStates() leaves the
    // buttons alone on a locked page.
    lockGrey();
}

// After a tab press that changes the view, and after buttons that leave the Enhancer view.
void viewChange(const Side& p)
{
    FcAdjustSide& s = p.s;
    // Modes 2 and 3 have only one view, so there is nothing to change over.
    if (s.upDownMode >= 2)
        return;
    LS_Create(listFor(p), 0);
    buttonSet(p, s.upDownMode);
    listAndKnobs(p);
    subscribeOrRead(p, false);
    nowLine(p);
    sourceKnob(p);
    lockGrey();
}

// A button's own view change before it builds its knobs.
void dispChange(const Side& p, int view)
{
    // Unlike viewChange(), this leaves the active function alone and reads nothing: row states
    // come from the stored values, since the calling button is about to build its own knobs.
    p.s.view = view;
    LS_Create(listFor(p), 0);
    markTabs(p);
    fillList(p);
    for (int i = 0; i < shown(p); ++i)
        availability(p, first(p) + i);
    nowLine(p);
    sourceKnob(p);
}

void leaveEnhancer(const Side& p)
{
    if (p.s.view == FCVIEW_ENHANCER) {
        p.s.view = FCVIEW_CONVERT;
        markTabs(p);
        viewChange(p);
    }
}

// ---------------------------------------------------------------- operator

void modeButton(const Side& p, int leaf, int fn, int button, int view)
{
    const int c = chan(p);
    const char* leafName = FCAdjustParameter[leaf];
    if (on(p, c, leaf) && BT_GetKnobAssign() == button && p.s.active == fn) {
        Net_SendCommandFormat("put %s@%s@%d#false", p.path, leafName, c);
        baseKnobs(p);
        return;
    }
    if (p.s.view != view)
        dispChange(p, view);
    Net_SendCommandFormat("put %s@%s@%d#true", p.path, leafName, c);
    removeKnobs(p, 0);
    p.s.active = fn;
    addKnobs(p);
}

// ---- the buttons: what follows LFC in the button's path, the page's side and the button's value;
// every one acts on the now line's channel.
using ButtonHandler = bool (*)(const char* rest, const Side& p, const char* value);

bool fcModePressed(const char*, const Side& p, const char*)
{
    if (p.s.output)
        return false;
    const int c = chan(p);
    // Toggles by the stored row, not by the button's look. Before the first tally the row counts
    // as off, so a press sends "true".
    Net_SendCommandFormat("put %s@FC Mode@%d#%s", p.path, c, fcOn(p, c) ? "false" : "true");
    return true;
}

bool defaultPressed(const char*, const Side& p, const char*)
{
    const int c = chan(p);
    // Default takes the channel as its value, and outputs come after the sixteen inputs: output
    // channel 1 is sent as 17.
    Net_SendCommandFormat("put %s@Default#%d", p.path, p.s.output ? c + 16 : c);
    return true;
}

// Frame and Field leave the Adaptive function; Adaptive takes its knob.
bool convertPressed(const char*, const Side& p, const char* value)
{
    if (!value)
        return false;
    const int c = chan(p);
    if (SameText(value, "Frame") || SameText(value, "Field")) {
        // The second letter tells Frame from Field. The put goes out before leaveEnhancer(), which
        // may read the leaves again, so the read follows the change.
        p.s.convertSelect = value[1] == 'r' ? 0 : 1;
        Net_SendCommandFormat("put %s@Convert Mode@%d#%s", p.path, c, value);
        leaveEnhancer(p);
    } else if (SameText(value, "Adaptive")) {
        removeKnobs(p, 0);
        Net_SendCommandFormat("put %s@Convert Mode@%d#%s", p.path, c, value);
        if (p.s.view == FCVIEW_ENHANCER)
            dispChange(p, FCVIEW_CONVERT);
        p.s.convertSelect = 2;
        p.s.active = FCFN_CONVERT;
        addKnobs(p);
    }
    return true;
}

bool aspectPressed(const char*, const Side& p, const char* value)
{
    if (!value)
        return false;
    Net_SendCommandFormat("put %s@Aspect Type@%d#%s", p.path, chan(p), value);
    leaveEnhancer(p);
    return true;
}

// The Center buttons put the position leaf to 0.
template <const char* Leaf>
bool centerPressed(const char*, const Side& p, const char*)
{
    Net_SendCommandFormat("put %s@%s@%d#0", p.path, Leaf, chan(p));
    leaveEnhancer(p);
    return true;
}

// The parameters bind leaf, function, button and view at compile time, which gives each mode
// button a plain function pointer for the route table.
template <int Leaf, int Function, int Button, int View>
bool modePressed(const char*, const Side& p, const char*)
{
    modeButton(p, Leaf, Function, Button, View);
    return true;
}

// These names need arrays of their own, because a string literal can't be a template argument.
constexpr char kEcPos[] = "EC Pos";
constexpr char kLbPos[] = "LB Pos";

const routes::Route<ButtonHandler> kButtons[] = {
    {"FC Mode", routes::EXACT, fcModePressed},
    {"Default", routes::EXACT, defaultPressed},
    {"Convert Mode", routes::EXACT, convertPressed},
    {"Aspect Type", routes::EXACT, aspectPressed},
    {"EC Pos Mode", routes::EXACT, modePressed<FcLeaf_ECMode, FCFN_ECPOS, 49, FCVIEW_CONVERT>},
    {"EC Pos Center", routes::EXACT, centerPressed<kEcPos>},
    {"LB Pos Mode", routes::EXACT, modePressed<FcLeaf_LBMode, FCFN_LBPOS, 51, FCVIEW_CONVERT>},
    {"LB Pos Center", routes::EXACT, centerPressed<kLbPos>},
    {"Enhancer Mode", routes::EXACT, modePressed<FcLeaf_Enhancer, FCFN_ENHANCER, 53, FCVIEW_ENHANCER>},
};

void press(const Side& p, const char* path, const char* value)
{
    const int c = chan(p);
    // Mode 3 has no adjustable channel. The bounds test protects the row access in the handlers,
    // which use chan() without a check of their own.
    if (p.s.upDownMode == 3 || c < 0 || c >= count(p))
        return;
    if (const char* leaf = tallyparse::after(path, LFC))
        routes::dispatch(kButtons, leaf, p, value);
}

// The leaf each knob of the active function sets; the knobs of another function send nothing.
struct KnobLeaf {
    int function, knob;
    const char* leaf;
};
// Knob 2 stands for four different leaves, so the function has to be part of the key. With no
// function active nothing matches, and a stray knob turn sends nothing.
const KnobLeaf kKnobLeaves[] = {
    {FCFN_ENHANCER, 2, "Detail Gain"}, {FCFN_CONVERT, 2, "Motion Sel"}, {FCFN_ECPOS, 2, "EC Pos"},
    {FCFN_LBPOS, 2, "LB Pos"},         {FCFN_ENHANCER, 3, "Limiter"},   {FCFN_ENHANCER, 4, "Crisp"},
    {FCFN_ENHANCER, 5, "Level"},       {FCFN_ENHANCER, 0x12, "Freq"},   {FCFN_ENHANCER, 0x13, "H/V"},
};

const char* knobLeaf(int function, int knob)
{
    for (const KnobLeaf& k : kKnobLeaves)
        if (k.function == function && k.knob == knob)
            return k.leaf;
    return nullptr;
}

void takeRow(const Side& p, int row)
{
    p.s.old = row;
    p.s.nowline = row;
    // Knobs come before buttons: buttonStates() compares the knob holder with the knob set and
    // would otherwise judge by the previous row's.
    rechooseKnobs(p);
    buttonStates(p);
}

// A touched row or a turned source knob moves to a channel; the other knobs set the leaves of
// the active function.
void choose(const Side& p, int type, MsgArg ax, MsgArg bx)
{
    if (p.s.upDownMode == 3)
        return;
    const int id = (int)ax;
    // Ids 1 and 17 are the source knob on the two layers and move the now line. Other knobs send
    // their value to the current channel, and the list changes when the tally comes back.
    if (type == LMSG_KNOBVAR && id != 1 && id != 17) {
        if (const char* leaf = knobLeaf(p.s.active, id))
            Net_SendCommandFormat("put %s@%s@%d#%d", p.path, leaf, chan(p), (int)bx);
        return;
    }
    const int row = ListKnob_Take(sourceLink(p, type == LMSG_KNOBVAR ? id : sourceKnobId()), type, ax, bx);
    if (row >= 0 && row != p.s.old)
        takeRow(p, row);
}

void press(const Side& p, int x, int y)
{
    if (y < 76 || y > 116 || p.s.upDownMode == 3)
        return;
    for (int i = 0; i < 2; ++i) {
        // The hit areas are x 100 to 173 and 176 to 249, so x 180 is the Enhancer tab and 174
        // falls in the gap. A disabled tab is passed over.
        if (x < 100 + 76 * i || x > 173 + 76 * i || p.s.selDisable[i])
            continue;
        const bool changed = p.s.view != i;
        p.s.view = i;
        p.s.selPushed[i] = 150;
        markTabs(p);
        if (changed)
            viewChange(p);
        drawMarked(p);
        return;
    }
    if (p.s.output || x < 600 || x > 696 || !p.s.inputMulti)
        return;
    // Goes to the other eight inputs, which have their own mode in udMode. The view is set before
    // rebuild(), because the choice of list and buttons depends on it, and the line starts again
    // at 0.
    p.s.input ^= 1;
    p.s.inPushed = 150;
    setView(p.s, p.s.udMode[p.s.input]);
    p.s.nowline = 0;
    rebuild(p);
    drawMarked(p);
}

void tick(const Side& p, int elapsed)
{
    if (p.s.initRedraw) {
        // The mark is cleared first, then the page is built for the latest format taken.
        p.s.initRedraw = 0;
        rebuild(p);
    }
    for (int i = 0; i < 2; ++i)
        if (p.s.selPushed[i] > 0 && (p.s.selPushed[i] -= elapsed) <= 0)
            p.s.selPushed[i] = 0, p.s.selRedraw[i] = 1;
    if (p.s.inPushed > 0 && (p.s.inPushed -= elapsed) <= 0)
        p.s.inPushed = 0, p.s.inRedraw = 1;
    drawMarked(p);
}

// ---------------------------------------------------------------- tallies

// "prefix" + a decimal index below limit and nothing after; -1 otherwise.
int indexAfter(const char* path, const char* prefix, int limit)
{
    const char* p = tallyparse::after(path, prefix);
    int n = -1;
    // Only a complete index of one to three digits counts. With limit 16, "12" gives 12, while
    // "16", "1@2" and an empty rest give -1.
    if (!p || !*p || strspn(p, "0123456789") != strlen(p) || strlen(p) > 3 || !tallyparse::number(p, 10, &n))
        return -1;
    return n < limit ? n : -1;
}

void leafTally(const Side& p, const char* path, const char* value)
{
    const size_t n = strlen(p.path);
    if (strncmp(path, p.path, n) != 0 || path[n] != '@')
        return;
    const char* rest = path + n + 1;
    for (int l = p.firstLeaf; l < SWRFC_LEAVES; ++l) {
        const size_t ln = strlen(FCAdjustParameter[l]);
        // The '@' test keeps names apart that begin alike: "EC Pos" is also the start of "EC Pos
        // Mode@3", but there a blank follows instead of '@'.
        if (strncmp(rest, FCAdjustParameter[l], ln) != 0 || rest[ln] != '@')
            continue;
        char prefix[96];
        snprintf(prefix, sizeof prefix, "%s@%s@", p.path, FCAdjustParameter[l]);
        const int c = indexAfter(path, prefix, count(p));
        if (c < 0)
            return;
        // The value is stored even when its row is not on show or the page is in mode 3, so the
        // stored rows stay current. Only the drawing below is skipped.
        char* field = p.rows[c].value[l];
        if (l == FcLeaf_FcMode)
            qlx_strncpy(field, value[0] == 't' ? "Enable" : "Disable", sizeof p.rows[c].value[l]);
        else if (l == FcLeaf_Aspect && p.s.upDownMode == 0 && strlen(value) > 4 && value[4] == '6')
            qlx_strncpy(field, "Letter Box", sizeof p.rows[c].value[l]);
        else
            qlx_strncpy(field, value, sizeof p.rows[c].value[l]);
        const int row = c - first(p);
        if (row < 0 || row >= shown(p) || p.s.upDownMode == 3)
            return;
        if (l == FcLeaf_FcMode)
            availability(p, c);
        cells(p, c);
        LS_RedrawData(1);
        // Buttons and knobs describe only the now line, so a change on another row ends with its
        // list cells.
        if (row != p.s.nowline)
            return;
        switch (l) {
        case FcLeaf_FcMode:
        case FcLeaf_Convert:
        case FcLeaf_Aspect:
        case FcLeaf_ECMode:
        case FcLeaf_LBMode:
        case FcLeaf_Enhancer:
            if (l != FcLeaf_ECMode && l != FcLeaf_LBMode)
                rechooseKnobs(p);
            buttonStates(p);
            break;
        case FcLeaf_Motion:
            // This also takes the reply to the read that addKnobs() sends for Motion Sel. It is
            // ignored if another knob set has come up in the meantime.
            if (p.s.active == FCFN_CONVERT && p.s.knobSel == 2)
                NB_SetDispVar(2, atoi(value));
            break;
        case FcLeaf_ECPos:
        case FcLeaf_LBPos:
            if ((l == FcLeaf_ECPos ? p.s.knobSel == 3 : p.s.knobSel == 4))
                NB_SetDispVar(2, atoi(value));
            break;
        default:
            if (p.s.active == FCFN_ENHANCER && p.s.knobSel == 5) {
                // Turns the leaf back into its knob: Detail Gain, k 0, is knob 2, Level, k 3, is
                // knob 5, Freq, k 4, is 0x12 and H/V is 0x13.
                const int k = l - FcLeaf_Detail;
                NB_SetDispVar(k < 4 ? 2 + k : 0x12 + (k - 4), atoi(value));
            }
            break;
        }
        return;
    }
}

void inputListTally(const Side& p, const char* value)
{
    EngSetupFields v(value, 4);
    int n = 0;
    // The first field is the input number counted from 1 and the second its name. Inputs above
    // FcInputMax are dropped, so with 8 inputs a record for number 9 changes nothing.
    if (!v.ok || !tallyparse::number(v.at(0), 10, &n) || n < 1 || n > FcInputMax)
        return;
    qlx_strncpy(p.rows[n - 1].name, v.at(1), sizeof p.rows[0].name);
    LS_RedrawData(1);
}

// The value is the number, counted from 1, of the input that port n feeds, or 0 for none. A 0 does
// not say which input was released, so OutPortStatus remembers the last one: after 5 and then 0,
// input 5 loses its flag.
void reentryTally(const Side& p, int n, const char* value)
{
    int v = 0;
    if (!value || !tallyparse::number(value, 10, &v) || v < 0 || v > SWRIN_INPUTS)
        return;
    const int now = chan(p) + 1;
    if (v != 0) {
        SwitcherInputStatus[v - 1].reentered = 1;
        if (v == now && p.s.upDownMode != 3) {
            LS_SetHStatus(1, p.s.nowline, LST_GREY);
            LS_RedrawData(1);
            buttonStates(p);
        }
    } else if (OutPortStatus[n] > 0) {
        const int was = OutPortStatus[n];
        SwitcherInputStatus[was - 1].reentered = 0;
        if (was == now && p.s.upDownMode != 3) {
            LS_SetHStatus(1, p.s.nowline, LST_NORMAL);
            LS_RedrawData(1);
            buttonStates(p);
        }
    }
    OutPortStatus[n] = v;
}

// The name of the signal on switcher output row r, null when not known.
const char* outputName(int r)
{
    const OutAssignRow& o = OutAssign[r];
    // Goes in two steps, from the output row to its assigned class and number, and from there to
    // the matching source. A negative index means that no such source is stored.
    const int s = SwrOut_SourceOf(o.cls, o.number);
    return s >= 0 ? OutSource[o.cls][s].name : nullptr;
}

void outName(const Side& p, int fc, int outputRow)
{
    // If the name is not known, the row keeps the text it had, which is "Undefined" after the page
    // is opened.
    if (const char* name = outputName(outputRow)) {
        qlx_strncpy(p.rows[fc].name, name, sizeof p.rows[0].name);
        LS_RedrawData(1);
    }
}

void tally(const Side& p, const char* path, const char* value)
{
    // The page's own button paths and the panel knobs are no switcher state and are dropped before
    // the comparisons.
    if (!path || !value || strncmp(path, "LOCAL", 5) == 0 || strstr(path, "Panel@Common"))
        return;
    if (SameText(path, kFormatPath)) {
        FcAdjust_TakeFormat(p.s, value);
        return;
    }
    if (p.s.output) {
        if (SameText(path, kOutAssign)) {
            SwrOut_StoreAssign(value, SWROUT_OUTPUTS);
        } else if (SameText(path, kOutSource)) {
            // The value is first offered to SwrOut_KillSources(), and only when that returns false
            // is it stored as a source.
            if (!SwrOut_KillSources(value)) {
                int cls = 0;
                SwrOut_StoreSource(value, true, &cls);
            }
        } else if (const int n = indexAfter(path, kOutAssignPrefix, FCAdjustOutMax); n >= 0) {
            int b = -1;
            if (tallyparse::number(value, 10, &b) && b >= 0 && b <= 7)
                outName(p, n, b + 14);
        } else {
            leafTally(p, path, value);
        }
        return;
    }
    if (SameText(path, kInputList)) {
        inputListTally(p, value);
    } else if (SYS_TargetSwrType == 256 && strncmp(path, kReEntryPrefix, strlen(kReEntryPrefix)) == 0) {
        const int n = indexAfter(path, kReEntryPrefix, SWRIN_REENTRY);
        if (n >= 0)
            reentryTally(p, n, value);
    } else {
        leafTally(p, path, value);
    }
}

int proc(const Side& p, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TICK: tick(p, (int)ax); break;
    case MSG_DOWN: press(p, (int)ax, (int)bx); break;
    case MSG_TALLY: tally(p, (const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR: choose(p, type, ax, bx); break;
    case LMSG_BTNSEL:
        if (ax)
            press(p, (const char*)ax, (const char*)bx);
        break;
    case LMSG_KNOBLAYER:
        // The source knob has a different id on each layer, so its range and position must be set
        // for the layer now shown.
        if (p.s.upDownMode != 3)
            sourceKnob(p);
        break;
    default: break;
    }
    return 0;
}

void removeRows(const Side& p)
{
    // Mirrors the subscriptions made by subscribeOrRead(): the same channel count and the same
    // first leaf, so each added path is removed again.
    for (int c = 0; c < count(p); ++c)
        for (int l = p.firstLeaf; l < SWRFC_LEAVES; ++l)
            Net_SendCommandFormat("remove %s@%s@%d", p.path, FCAdjustParameter[l], c);
}

int input_create(int on)
{
    Side& p = g_in;
    FcAdjustSide& s = p.s;
    if (!on) {
        removeRows(p);
        if (SYS_TargetSwrType == 256)
            for (int n = 0; n < SWRIN_REENTRY; ++n)
                Net_SendCommandFormat("remove %sReEntryAssign@%d", "Engineering Setup@Switcher@Output@", n);
        // Stored as a line over the full input range: input 1 with nowline 3 gives 11.
        // FcAdjust_TakeFormat() splits it again on the next visit.
        SwitcherInputNowline = s.input * 8 + s.nowline;
        return 1;
    }
    // The answer to this read drives the rest: its tally sets the mode and marks the redraw, and
    // the next tick builds the page. Until then the values below are only starting points.
    Net_SendCommandFormat("read %s", kFormatPath);
    FcInputMax = narrowInput() ? 8 : 16;
    resetRows(p, SWRFC_CHANNELS, " ");
    s.input = 0;
    s.inputMulti = 0;
    s.view = FCVIEW_CONVERT;
    s.btnSelectMode = 0;
    s.upDownMode = 0;
    s.entry = 0;
    s.active = FCFN_NONE;
    s.knobSel = 0;
    s.initRedraw = 0;
    for (SwitcherInputRow& r : SwitcherInputStatus)
        r.reentered = 0;
    if (SYS_TargetSwrType == 256) {
        for (int n = 0; n < SWRIN_REENTRY; ++n)
            Net_SendCommandFormat("add %sReEntryAssign@%d", "Engineering Setup@Switcher@Output@", n);
        // Starts without remembered ports, in step with the cleared re-entry flags, so a first 0
        // from a port releases nothing.
        memset(OutPortStatus, 0, sizeof OutPortStatus);
    }
    markTabs(p);
    return 0;
}

int output_create(int on)
{
    Side& p = g_out;
    FcAdjustSide& s = p.s;
    if (!on) {
        Net_SendCommandFormat("remove %s", kOutSource);
        Net_SendCommandFormat("remove %s", kOutAssign);
        for (int n = 0; n < 2; ++n)
            Net_SendCommandFormat("remove %s@Output Assign@%d", p.path, n);
        removeRows(p);
        return 1;
    }
    Net_SendCommandFormat("read %s", kFormatPath);
    FCAdjustOutMax = SYS_TargetSwrType == 128 || SYS_TargetSwrType == 256 ? 2 : 4;
    // Stored here once so that boardOk() can find the board of an output by c / 2.
    FCOutBoard[0] = isOutBoardExist(1);
    FCOutBoard[1] = isOutBoardExist(2);
    resetRows(p, SWRFC_OUTPUTS, "Undefined");
    // Channels 2 and 3 take their names from the fixed output rows 38 and 39, while 0 and 1
    // receive theirs through Output Assign tallies. With only two channels in use these two rows
    // are not shown.
    outName(p, 2, 38);
    outName(p, 3, 39);
    s.view = FCVIEW_CONVERT;
    s.btnSelectMode = 0;
    s.entry = 0;
    s.active = FCFN_NONE;
    s.knobSel = 0;
    s.initRedraw = 0;
    markTabs(p);
    return 0;
}

int input_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return proc(g_in, type, ax, bx); }
int output_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return proc(g_out, type, ax, bx); }

}  // namespace

ProcDef pc_engsetup_switcher_input_fcadjust = {input_proc, input_create};
ProcDef pc_engsetup_switcher_output_fcadjust = {output_proc, output_create};

// Both pages start with the mode 0 list and the up button set, and with nb_non for the knobs.
// rebuild() then puts up what the signal format calls for.
const PageRecord PageRows_SwrFcAdjust[] = {
    PAGE_GROUP_ROW(SWRFC_INPUT_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Input", "FC Adjust"),
                   ENGSETUP_SWITCHER_SUB(0x73320000, 2), PAGE_LS(ls_engsetup_switcher_input_fcadjust),
                   PAGE_BT(bt_engsetup_switcher_input_fcadjust), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_input_fcadjust)),
    PAGE_GROUP_ROW(SWRFC_OUTPUT_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Output", "FC Adjust"),
                   ENGSETUP_SWITCHER_SUB(SWROUT_PAGE, 3), PAGE_LS(ls_engsetup_switcher_output_fcadjust),
                   PAGE_BT(bt_engsetup_switcher_output_fcadjust), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_output_fcadjust)),
    PAGE_ROWS_END,
};
