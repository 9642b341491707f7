// Frame-memory widget with folders: the object, the outputs' state from the tallies, the pair
// and clip state, and the operations the frame-memory pages call.
#include "widgets/fm2.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/routes.h"
#include "base/globals.h"
#include "base/tallyparse.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/fm2_anim.h"
#include "widgets/fm2_internal.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"


// Definition tables of the folder-generation pages, flags 0..7.
Fmem2Def fm_fmem2_still_recall = {{1, 1, 0, 1, 0, 1, 0, 0}};
Fmem2Def fm_fmem2_still_freeze = {{1, 1, 0, 0, 0, 0, 0, 0}};
Fmem2Def fm_fmem2_still_composite = {{1, 1, 0, 0, 0, 0, 0, 0}};
Fmem2Def fm_fmem2_still_composite_inputadj = {{1, 1, 0, 0, 0, 0, 0, 0}};
Fmem2Def fm_fmem2_still_animationrecord = {{1, 1, 1, 1, 0, 0, 0, 0}};
Fmem2Def fm_fmem2_still_createkeyframe = {{1, 1, 0, 0, 0, 0, 1, 0}};
Fmem2Def fm_fmem2_still_fieldinvert = {{0, 0, 0, 0, 0, 0, 0, 1}};
Fmem2Def fm_fmem2_clip_recall = {{1, 1, 1, 1, 0, 1, 0, 0}};
Fmem2Def fm_fmem2_clip_play = {{1, 0, 1, 0, 1, 0, 0, 0}};
Fmem2Def fm_fmem2_clip_record = {{1, 1, 1, 1, 0, 0, 0, 0}};
Fmem2Def fm_fmem2_clip_ancillaryenable = {{0, 1, 0, 0, 0, 1, 0, 0}};
Fmem2Def fm_fmem2_repositionlock_reposition = {{1, 0, 0, 0, 0, 0, 0, 0}};
Fmem2Def fm_fmem2_repositionlock_lock = {{1, 0, 0, 0, 0, 0, 0, 0}};
Fmem2Def fm_fmem2_file_pairrecombination = {{1, 0, 1, 0, 0, 0, 0, 0}};
Fmem2Def fm_fmem2_file_move = {{0, 0, 0, 0, 0, 1, 0, 0}};
Fmem2Def fm_fmem2_file_delete = {{0, 1, 1, 0, 0, 1, 0, 0}};
Fmem2Def fm_fmem2_file_rename = {{0, 1, 1, 0, 0, 1, 0, 0}};
Fmem2Def fm_fmem2_externaldev_ddr = {{1, 0, 1, 0, 0, 0, 0, 0}};
// With no flag set the flag-gated panes stay idle, but FM2_Create still subscribes and FM2_Proc
// still takes tallies and passes ticks and touches to the folders.
Fmem2Def fm_non = {{0, 0, 0, 0, 0, 0, 0, 0}};

// Entry p stands for outputs 2p and 2p+1 counted from 0. The texts are also protocol words: they
// end the Clip@Pair paths, go out as the value of Select and are matched by pairOfName, so they
// cannot be changed for display alone.
const char FMOutPrm[4][8] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};
const char FMOutStr[8][4] = {"1", "2", "3", "4", "5", "6", "7", "8"};
// The order 0 start, 1 current, 2 stop is shared with the button index of tc_btn_redraw and the
// "which" argument of clipSet.
const char FMTCStr[3][8] = {"Start", "Current", "Stop"};
const unsigned FMTCcol[3] = {0x00DDD4, 0xFF0000, 0xFFFF00};
const char FMOutCaption[8][4] = {"FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8"};
const char* const FM2_tc[3] = {"Start TC", "Current TC", "Stop TC"};

// Base of the next default still name, without the leading M or S. freezeEnableTally resets it
// from the selected output and FM2_GetDefaultFname counts up from it.
char DefaultFname[12] = "image000";

Fm2State Fm2;
// Module records: they outlive the widget object, so outputs carry over from page to page.
#define FM2_OUT_START {"", "Blk", 0, 0}
Fm2OutRecord Fm2Out[FM_OUTPUTS] = {FM2_OUT_START, FM2_OUT_START, FM2_OUT_START, FM2_OUT_START,
                                   FM2_OUT_START, FM2_OUT_START, FM2_OUT_START, FM2_OUT_START};
#undef FM2_OUT_START
#define FM2_CLIP_START {-1, 0, 1, 0, -1, -1, 0}
Fm2ClipStatus Fm2Clip[FM_OUTPUTS] = {FM2_CLIP_START, FM2_CLIP_START, FM2_CLIP_START, FM2_CLIP_START,
                                     FM2_CLIP_START, FM2_CLIP_START, FM2_CLIP_START, FM2_CLIP_START};
#undef FM2_CLIP_START

namespace {

// Rebuilt on each FM2_Create call, so the tally table compares against the path of the page that
// is current now.
char ClipTransTypeCmd[1024];
// What the create subscribed of the clip transition type; the destroy runs after the next page
// is already current, so it removes this rather than what that page would name.
char s_clipTransAdded[1024];

// Same values as FM2_CLIP_START, so a reset at run time and the program start agree.
const Fm2ClipStatus kClipReset = {-1, 0, 1, 0, -1, -1, 0};

// Puts the clip status of output o back to its start values except for the play state. That state
// comes from a tally of its own, so wiping it here would lose it until the next Play tally.
void resetClip(int o)
{
    const int play = Fm2Clip[o].play;
    Fm2Clip[o] = kClipReset;
    Fm2Clip[o].play = play;
}

void buildClipTransTypeCmd()
{
    DecodeCommand(ClipTransTypeCmd, "~1@Misc@Transition@Clip Transition Type", sizeof ClipTransTypeCmd);
}

// Exact, case-sensitive match: "FM3&4" gives 1. A text that names no pair, such as "Off", gives
// -1, and callers have to check for it before indexing.
int pairOfName(const char* v)
{
    for (int p = 0; p < 4; ++p)
        if (!strcmp(v, FMOutPrm[p]))
            return p;
    return -1;
}


// The create's subscriptions in their order; with "remove" the reads have no counterpart.
void subscriptions(const char* verb)
{
    // The verb goes straight into the commands, so "add" and "remove" walk the same list and stay
    // matched. A path put in this list is covered in both directions.
    const bool add = !strcmp(verb, "add");
    for (int p = 0; p < 4; ++p)
        Net_SendCommandFormat("%s Frame Mem@Clip@Pair@%s", verb, FMOutPrm[p]);
    if (add)
        Net_SendCommand("read Frame Mem@Recall@Recall Thumbnail@Pair");
    Net_SendCommandFormat("%s Frame Mem@Recall@Recall Thumbnail@Select", verb);
    for (int n = 1; n <= 8; ++n) {
        Net_SendCommandFormat("%s Frame Mem@Clip@Recall@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Recall@Recall Thumbnail@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Clip@Out Time@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Reposition/Lock@Lock@Lock@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Clip@Start TC@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Clip@Stop TC@FM%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Clip@Play@FM%d", verb, n);
    }
    Net_SendCommandFormat("%s Frame Mem@Edit@Freeze@Mask Link", verb);
    for (int n = 1; n <= 2; ++n)
        Net_SendCommandFormat("%s Frame Mem@Edit@Freeze@Box Mask@PROC%d", verb, n);
    for (int n = 1; n <= 2; ++n) {
        Net_SendCommandFormat("%s Frame Mem@Edit@Composite@Frgd Color@PROC%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Edit@Composite@Bkgd Black@PROC%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Edit@Composite@Edit Enable@PROC%d", verb, n);
        Net_SendCommandFormat("%s Frame Mem@Clip@Rec@PROC%d", verb, n);
    }
    if (add) {
        Net_SendCommand("read 16@Frame Mem@Status@Folder Name Sense");
        s_clipTransAdded[0] = 0;
        // The clip transition type matters on an M/E page alone. The exact string sent is
        // remembered, and the empty copy otherwise tells the later remove that there is nothing to
        // take back.
        if (fm2_onMePage() && ClipTransTypeCmd[0]) {
            Net_SendCommandFormat("add %s", ClipTransTypeCmd);
            qlx_strncpy(s_clipTransAdded, ClipTransTypeCmd, sizeof s_clipTransAdded);
        }
    } else if (s_clipTransAdded[0]) {
        Net_SendCommandFormat("remove %s", s_clipTransAdded);
        s_clipTransAdded[0] = 0;
    }
}

// Asks for the output and processor values again after the pair mode changed. Without thumbnails
// the Recall Thumbnail reads are left out; selectTally uses that form because it sends those reads
// itself when the selection moves.
void refreshReads(bool thumbnails)
{
    for (int n = 1; n <= 8; ++n) {
        if (thumbnails)
            Net_SendCommandFormat("read Frame Mem@Recall@Recall Thumbnail@FM%d", n);
        Net_SendCommandFormat("read Frame Mem@Clip@Recall@FM%d", n);
        Net_SendCommandFormat("read Frame Mem@Reposition/Lock@Reposition@Reposition@FM%d", n);
        Net_SendCommandFormat("read Frame Mem@Reposition/Lock@Lock@Lock@FM%d", n);
    }
    Net_SendCommand("read Frame Mem@Edit@Freeze@Mask Link");
    for (int n = 1; n <= 2; ++n)
        Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Box Mask@PROC%d", n);
    for (int n = 1; n <= 2; ++n) {
        Net_SendCommandFormat("read Frame Mem@Edit@Composite@Frgd Color@PROC%d", n);
        Net_SendCommandFormat("read Frame Mem@Edit@Composite@Bkgd Black@PROC%d", n);
        Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", n);
        Net_SendCommandFormat("read Frame Mem@Edit@Composite@Edit Enable@PROC%d", n);
    }
}

// Two outputs of a pair differ in bit 0 alone: with select 4, outputs 4 and 5 both reduce to 4 and
// match, while output 6 does not.
bool inSelectedPair(int o) { return (o & ~1) == (Fm2.select & ~1); }

// Marks the timeline and current button of a clip row whose output shows a clip.
void markClipOfRow(int o)
{
    if (fm2_flag(FM2F_CLIPPANE) && inSelectedPair(o) && fm2_isClip(o)) {
        Fm2.tl_redraw[o & 1] = 1;
        Fm2.tc_cur_redraw[o & 1] = 1;
    }
}

// With clip skip on, the frame count is halved and rounded up, so 5 frames become 3. Counts of 1
// or less pass unchanged, which keeps a one-frame clip from becoming empty.
int halved(int frames) { return isClipSkip() && frames > 1 ? (frames + 1) / 2 : frames; }

// ---- tallies.

void outputTally(int n, const char* v, int copy)
{
    // Takes the Recall Thumbnail value of output n (1 to 8): one of four state letters, or a
    // register name whose first byte carries bit 0x80 when it belongs to a clip. The copy argument
    // is 1 when the value really belongs to the first output of the pair and was handed on by the
    // recursion below.
    const int k = n - 1;
    const bool clip = (v[0] & 0x80) != 0;
    // An odd-numbered output passes its value to its partner when the matching pair mode, clip or
    // still, is on. The partner has an odd k and cannot enter this block, so the recursion ends
    // after one level.
    if (!(k & 1)) {
        if (clip && Fm2.clip_pair[k / 2]) {
            Log_Output(1, FM_LOG, "Copy from FM%d to FM%d (Clip)", n, n + 1);
            outputTally(n + 1, v, 1);
        } else if (!clip && Fm2.still_pair) {
            Log_Output(1, FM_LOG, "Copy from FM%d to FM%d (Still)", n, n + 1);
            outputTally(n + 1, v, 1);
        }
    }
    char buf[12];
    qlx_strncpy(buf, v, sizeof buf);
    Fm2OutRecord& out = Fm2Out[k];
    // A clip's first byte still has its high bit set here, so it matches none of these letters and
    // reaches the default branch together with the still names. The four letters change the state
    // and leave the name as it was.
    switch (buf[0]) {
    case 'B': qlx_strncpy(out.state, "Blk", sizeof out.state); break;
    case 'E': qlx_strncpy(out.state, "Com", sizeof out.state); break;
    case 'F': qlx_strncpy(out.state, "Frz", sizeof out.state); break;
    case 'T': qlx_strncpy(out.state, "Thr", sizeof out.state); break;
    default:
        if (clip) {
            qlx_strncpy(out.state, "Clp", sizeof out.state);
            // The mark has to be cleared before the test for 'S' and the model lookup below, since
            // both work on the plain name.
            buf[0] &= 0x7F;
            Fm2ClipStatus& c = Fm2Clip[k];
            // The sub side is meant when the name itself starts with S, or when a main clip was
            // copied onto the second output of a clip pair.
            const int sub = (copy && (k & 1) && Fm2.clip_pair[k / 2]) || buf[0] == 'S';
            c.clip = FMCtrl_GetClipIdx(buf);
            // An unknown clip or a count below 1 is treated as one frame, so that frames - 1, used
            // as the upper limit in the time tallies, does not drop below 0.
            int frames = c.clip >= 0 ? FMCtrl_GetClipFrameNum(c.clip, sub) : 1;
            if (frames < 1)
                frames = 1;
            c.sub = sub;
            if (c.clip >= 0) {
                // A clip is represented by the register in its middle: 9 frames give frame 4. The
                // lookup uses the full count, so the halving for clip skip comes afterwards.
                const char* mid = FMCtrl2_GetRegNameMulti(FMCtrl_GetClipRegId(c.clip, sub, frames / 2));
                if (mid && mid[0])
                    qlx_strncpy(out.name, mid, sizeof out.name);
            }
            c.frames = halved(frames);
        } else {
            qlx_strncpy(out.state, "Fil", sizeof out.state);
            // A copied still gets the sub name of the same register: "Mimage001" on FM1 becomes
            // "Simage001" on FM2.
            if (copy && (k & 1) && Fm2.still_pair)
                snprintf(out.name, sizeof out.name, "S%s", buf[0] ? buf + 1 : "");
            else
                qlx_strncpy(out.name, buf, sizeof out.name);
            resetClip(k);
        }
    }
    // Black, frozen, through and composite outputs have no clip, so frame counts and times of an
    // earlier one must not stay behind.
    if (!fm2_isStill(k) && !fm2_isClip(k))
        resetClip(k);
    SendMessage(LMSG_FMOUTCHANGE, k, (MsgArg)buf, 0, 0);
    if (inSelectedPair(k))
        Fm2.proc_redraw[k % 2] = 1;
    Fm2.out_redraw[k / 2] = 1;
}

void clipPairTally(int p, const char* v)
{
    // clip_pair is kept up to date on every page, but it sets the page's pair mode only where the
    // pair button is shown. Other pages take the mode from stillPairTally.
    const int old = Fm2.clip_pair[p];
    Fm2.clip_pair[p] = IsTrue(v);
    if (!fm2_flag(FM2F_PAIRBTN))
        return;
    if (p == Fm2.select / 2)
        Fm2.pair = Fm2.clip_pair[p];
    Fm2.pair_redraw = 1;
    // The test covers all four pairs, so a change in a pair that is not selected also sends the
    // message and the reads; Fm2.pair then carries the unchanged mode of the selected pair.
    if (Fm2.clip_pair[p] != old) {
        SendMessage(LMSG_FMPAIRCHANGE, Fm2.pair, 0, 0, 0);
        fm2_markProcs();
        fm2_markOutButtons();
        fm2_markClipRows();
        refreshReads(true);
    }
}

void stillPairTally(const char* v)
{
    // Remembered even when the page has a pair button, because outputTally uses it to copy stills
    // to the partner. The page's mode itself follows the clip pairs there.
    Fm2.still_pair = IsTrue(v);
    if (fm2_flag(FM2F_PAIRBTN))
        return;
    const int old = Fm2.pair;
    Fm2.pair = Fm2.still_pair;
    if (Fm2.pair != old) {
        // In pair mode an animation holds only stills with both sides: the list is built again.
        if (fm2_flag(FM2F_ANIMLIST) && Folder_area_num > 0)
            FM2_AnimationSetData(FMCtrl_GetFolderId(Folder_area[0]->selected));
        SendMessage(LMSG_FMPAIRCHANGE, Fm2.pair, 0, 0, 0);
        fm2_markProcs();
        // The selected pair's tabs show the partner too.
        fm2_markOutButtons();
        refreshReads(true);
    }
    // Called for each tally on an animation page, changed or not, and after the list was rebuilt
    // above, so it works on the new list.
    if (fm2_flag(FM2F_ANIMLIST))
        ani_set(old, Fm2.pair);
}

void selectTally(const char* v)
{
    const int old = Fm2.select;
    const int p = pairOfName(v);
    // Moves to the named pair but keeps the side: select 3 (FM4) with "FM5&6" becomes 1 + 4 = 5
    // (FM6). An unknown name leaves the selection alone.
    if (p >= 0)
        Fm2.select = (Fm2.select & 1) + 2 * p;
    // On an M/E page the clip transition type names the pair; a type that names none ("Off")
    // is no pair to send on.
    if (fm2_onMePage() && p >= 0)
        Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@Select#%s", v);
    if (Fm2.select != old) {
        for (int n = 1; n <= 8; ++n)
            Net_SendCommandFormat("read Frame Mem@Recall@Recall Thumbnail@FM%d", n);
        SendMessage(LMSG_FMSELCHANGE, Fm2.select, 0, 0, 0);
        fm2_markProcs();
        // Both the column that loses the selection and the one that gains it have to be drawn
        // again.
        Fm2.out_redraw[old / 2] = Fm2.out_redraw[Fm2.select / 2] = 1;
        fm2_markClipRows();
    }
    // Clip pair modes are held per pair, so moving to another pair can change the page's mode
    // without a pair tally. This brings Fm2.pair in line with the pair now selected.
    if (fm2_flag(FM2F_PAIRBTN) && Fm2.clip_pair[Fm2.select / 2] != Fm2.pair) {
        Fm2.pair = Fm2.clip_pair[Fm2.select / 2];
        Fm2.pair_redraw = 1;
        SendMessage(LMSG_FMPAIRCHANGE, Fm2.pair, 0, 0, 0);
        refreshReads(false);
    }
}

// Start or stop tally: pair, kind[, frame].
void markTcRow(int o, int button)
{
    // Rows on screen are the two outputs of the selected pair, with o & 1 as the row. An output
    // outside that pair, or one without a clip, has nothing to redraw.
    if (fm2_flag(FM2F_CLIPPANE) && inSelectedPair(o) && fm2_isClip(o)) {
        Fm2.tl_redraw[o & 1] = 1;
        Fm2.tc_btn_redraw[o & 1][button] = 1;
        Fm2.tc_redraw[o & 1] = 1;
    }
}

void startStopTally(int n, const char* value, bool stop)
{
    tallyparse::Fields f(value, 4);
    if (f.n < 2)
        return;
    int kind = 0, frame = 0;
    if (!tallyparse::number(f.f[1], 10, &kind))
        return;
    int set;
    // Kind 4 carries a frame number and kind 0 means no point is set, stored as -1. Other kinds
    // are dropped without touching the record.
    if (kind == 4) {
        if (f.n < 3 || !tallyparse::number(f.f[2], 10, &frame))
            return;
        set = frame;
    } else if (kind == 0) {
        set = -1;
    } else {
        return;
    }
    // With the pair field "1" an odd output also covers its partner: "1,4,12" for FM3 sets FM3 and
    // FM4.
    const int last = (!strcmp(f.f[0], "1") && (n & 1) && n < 8) ? n + 1 : n;
    for (int m = n; m <= last; ++m) {
        Fm2ClipStatus& c = Fm2Clip[m - 1];
        int v = set;
        // The limit is applied per output because the two sides may differ in length. Frame 12 on
        // a 10-frame clip becomes 9, while -1 for "not set" passes through.
        if (v >= c.frames)
            v = c.frames - 1;
        (stop ? c.stop : c.start) = v;
        markTcRow(m - 1, stop ? 2 : 0);
    }
}

// "Out Time": pair, kind (4 frame, 2 time code), frame.
void outTimeTally(int n, const char* value)
{
    // Unlike the start and stop tallies, the pair field is not used here: the value is stored for
    // output n alone.
    tallyparse::Fields f(value, 4);
    int kind = 0, frame = 0;
    if (f.n < 3 || !tallyparse::number(f.f[1], 10, &kind) || !tallyparse::number(f.f[2], 10, &frame))
        return;
    if (kind != 4 && kind != 2)
        return;
    Fm2ClipStatus& c = Fm2Clip[n - 1];
    c.out_time = frame >= c.frames ? c.frames - 1 : frame;
    if (fm2_flag(FM2F_CLIPPANE) && inSelectedPair(n - 1) && fm2_isClip(n - 1)) {
        markClipOfRow(n - 1);
        // Display 1 belongs to the odd output of the pair and 2 to the even one. It is written
        // only while that output's row is on screen.
        NB_SetDispVar((n & 1) ? 1 : 2, c.out_time);
    }
}

// A clip recalled: the times of both outputs of its pair are read again.
void clipRecallTally(int n, const char* value)
{
    tallyparse::Fields f(value, 4);
    if (f.n < 3)
        return;
    // First output of the pair, counted from 1: n = 6 gives 5, so FM5 and FM6 are read. The
    // tallied value is not stored, as the name shown comes with the Recall Thumbnail tally.
    const int lo = ((n - 1) & ~1) + 1;
    for (int m = lo; m <= lo + 1; ++m) {
        Net_SendCommandFormat("read Frame Mem@Clip@Out Time@FM%d", m);
        Net_SendCommandFormat("read Frame Mem@Clip@Start TC@FM%d", m);
        Net_SendCommandFormat("read Frame Mem@Clip@Stop TC@FM%d", m);
    }
}

// Reposition or lock of an output, mirrored onto the partner in pair mode.
void reposLockTally(int n, const char* value, bool lock)
{
    // Mirroring goes by the page's pair mode, not by a field of the message, and runs from the odd
    // output to the even one.
    const int last = Fm2.pair && (n & 1) ? n + 1 : n;
    for (int m = n; m <= last; ++m) {
        // Reposition counts as set unless the value starts with a lower-case n, so an empty value
        // sets it too. Lock goes through IsTrue instead.
        if (lock)
            Fm2Out[m - 1].lock = IsTrue(value);
        else
            Fm2Out[m - 1].reposition = value[0] != 'n';
        Fm2.proc_redraw[(m - 1) % 2] = 1;
    }
}

// The default still name follows what the selected output shows.
void freezeEnableTally()
{
    // The name is taken without its side letter: "Mimage004" gives "image004", from which the next
    // default is counted. A clip or black output returns to the start name; in other states, such
    // as frozen or composite, the last base is kept.
    const int o = Fm2.select;
    if (fm2_isStill(o))
        qlx_strncpy(DefaultFname, Fm2Out[o].name[0] ? Fm2Out[o].name + 1 : "", sizeof DefaultFname);
    else if (fm2_isClip(o) || Fm2Out[o].state[0] == 'B')
        qlx_strncpy(DefaultFname, "image000", sizeof DefaultFname);
}

void animationRecordTally(int n, const char* value)
{
    tallyparse::Fields f(value, 4);
    if (f.n < 3 || strcmp(f.f[1], "1"))
        return;
    // Processor n works on output n of the selected pair: with select 4, PROC2 records on index 5,
    // which is FM6.
    const int o = (Fm2.select & ~1) + n - 1;
    // The output stays "Rec" until another writer, such as outputTally with the next Recall
    // Thumbnail value, replaces the state.
    qlx_strncpy(Fm2Out[o].state, "Rec", sizeof Fm2Out[o].state);
    Fm2.proc_redraw[n - 1] = 1;
    Fm2.out_redraw[Fm2.select / 2] = 1;
}

void clipRecTally(int n, const char* value)
{
    tallyparse::Fields f(value, 5);
    if (f.n < 4 || strcmp(f.f[2], "2"))
        return;
    const int lo = Fm2.select & ~1;
    // In pair mode a recording occupies both outputs whichever processor reported it; otherwise
    // just the output of processor n.
    if (Fm2.pair) {
        qlx_strncpy(Fm2Out[lo].state, "Rec", sizeof Fm2Out[lo].state);
        qlx_strncpy(Fm2Out[lo + 1].state, "Rec", sizeof Fm2Out[lo + 1].state);
        fm2_markProcs();
    } else {
        qlx_strncpy(Fm2Out[lo + n - 1].state, "Rec", sizeof Fm2Out[lo + n - 1].state);
        Fm2.proc_redraw[n - 1] = 1;
    }
    Fm2.out_redraw[Fm2.select / 2] = 1;
}

void playTally(int n, const char* value)
{
    tallyparse::Fields f(value, 3);
    int state = 0;
    if (f.n < 2 || !tallyparse::number(f.f[1], 10, &state))
        return;
    Fm2Clip[n - 1].play = state;
    Fm2.proc_redraw[(n - 1) % 2] = 1;
    // Fm2Clip counts from 0, so index n is already the partner of output n. The partner is the
    // second output of its pair, hence processor pane 1.
    if (!strcmp(f.f[0], "1") && (n & 1)) {
        Fm2Clip[n].play = state;
        Fm2.proc_redraw[1] = 1;
    }
}

using routes::EXACT;
using routes::PREFIX;
using routes::numbered;
using Handler = bool (*)(const char* rest, const char* value);

// A row for the outputs (FM1 to FM8) or processors (PROC1, PROC2) numbered after the path.
// `Taken`: a number out of range ends the message there; otherwise the rows after it try.
template <int Max, bool Taken, void (*F)(int, const char*)>
bool numberedRow(const char* rest, const char* value)
{
    // 0 stands for no usable number, so the handlers are called with 1 to Max and can index with n
    // - 1 unchecked.
    const int n = numbered(rest, Max);
    if (n)
        F(n, value);
    return n || Taken;
}

// The value is not kept; the tally just causes the processor pane to be drawn again.
void frgdColorTally(int n, const char*) { Fm2.proc_redraw[n - 1] = 1; }

void bkgdBlackTally(int n, const char*)
{
    Fm2.proc_redraw[n - 1] = 1;
    // In pair mode a change on PROC1 shows in both processor panes.
    if (Fm2.pair && n == 1)
        Fm2.proc_redraw[1] = 1;
}

void recallThumbnailTally(int n, const char* value) { outputTally(n, value, 0); }
void startTally(int n, const char* value) { startStopTally(n, value, false); }
void stopTally(int n, const char* value) { startStopTally(n, value, true); }
void repositionTally(int n, const char* value) { reposLockTally(n, value, false); }
void lockTally(int n, const char* value) { reposLockTally(n, value, true); }
void freezeEnableRow(int, const char*) { freezeEnableTally(); }

// For subscribed tallies that need no action here. Returning true ends the search at that row, so
// the rows after it are not tried.
bool ends(const char*, const char*) { return true; }

// The frame-memory tallies, in the order they are tested.
const routes::Route<Handler> kTallies[] = {
    {"Frame Mem@Recall@Recall Thumbnail@FM", PREFIX, numberedRow<8, true, recallThumbnailTally>},
    {"Frame Mem@Clip@Out Time@FM", PREFIX, numberedRow<8, true, outTimeTally>},
    {"Frame Mem@Clip@Recall@FM", PREFIX, numberedRow<8, true, clipRecallTally>},
    {"Frame Mem@Clip@Pair@", PREFIX, [](const char* r, const char* v) {
         // A name outside FMOutPrm is ignored, yet the message still counts as handled because the
         // path prefix belongs to this row.
         const int pair = pairOfName(r);
         if (pair >= 0)
             clipPairTally(pair, v);
         return true;
     }},
    {"Frame Mem@Reposition/Lock@Reposition@Reposition@FM", PREFIX, numberedRow<8, true, repositionTally>},
    {"Frame Mem@Reposition/Lock@Lock@Lock@FM", PREFIX, numberedRow<8, true, lockTally>},
    {"Frame Mem@Edit@Composite@Frgd Color@PROC", PREFIX, numberedRow<2, false, frgdColorTally>},
    {"Frame Mem@Edit@Composite@Bkgd Black@PROC", PREFIX, numberedRow<2, false, bkgdBlackTally>},
    {"Frame Mem@Edit@Freeze@Box Mask@PROC", PREFIX, ends},
    {"Frame Mem@Edit@Freeze@Freeze Enable@PROC", PREFIX, numberedRow<2, false, freezeEnableRow>},
    {"Frame Mem@Edit@Composite@Edit Enable@PROC", PREFIX, ends},
    {"Frame Mem@Recall@Recall Thumbnail@Pair", EXACT, [](const char*, const char* v) {
         stillPairTally(v);
         return true;
     }},
    {"Frame Mem@Recall@Recall Thumbnail@Select", EXACT, [](const char*, const char* v) {
         // On an M/E page the clip transition type chooses the pair, and selectTally sends Select
         // out itself. Following Select there as well would put it out again on each tally.
         if (!fm2_onMePage())
             selectTally(v);
         return true;
     }},
    {"Frame Mem@Edit@Freeze@Mask Link", EXACT, ends},
    {"Frame Mem@Animation@Record@Record@PROC", PREFIX, numberedRow<2, false, animationRecordTally>},
    {"Frame Mem@Clip@Rec@PROC", PREFIX, numberedRow<2, false, clipRecTally>},
    {"Frame Mem@Clip@Start TC@FM", PREFIX, numberedRow<8, false, startTally>},
    {"Frame Mem@Clip@Stop TC@FM", PREFIX, numberedRow<8, false, stopTally>},
    // The M/E page's clip transition type, whose path names the bank.
    {"", PREFIX, [](const char* path, const char* v) {
         // The empty prefix matches every path, so whatever no row above has taken comes through
         // here. Returning false for a foreign path is what lets the Play row below it be reached.
         if (!fm2_onMePage() || !ClipTransTypeCmd[0] || strcmp(path, ClipTransTypeCmd))
             return false;
         selectTally(v);
         return true;
     }},
    {"Frame Mem@Clip@Play@FM", PREFIX, numberedRow<8, false, playTally>},
};

void tally(const char* path, const char* value) { routes::dispatch(kTallies, path, value); }

// A change in the stored material can affect what the panes show, so they are marked whole. The
// file areas update a single item: "what" is 1 when id is a register and 2 when it is a clip.
void modelChange(int id, int what)
{
    if (fm2_flag(FM2F_OUTPANE)) {
        fm2_markProcs();
        fm2_markOutButtons();
    }
    if (fm2_flag(FM2F_CLIPPANE)) {
        fm2_markClipRows();
        for (int k = 0; k < 2; ++k)
            markClipOfRow((Fm2.select & ~1) + k);
    }
    if (fm2_flag(FM2F_FILEAREA) || fm2_flag(FM2F_FIELDSEL))
        for (int a = 0; a < File_area_num; ++a) {
            if (what == 1)
                FM2_DispFileAreaRegId(File_area[a], id);
            else if (what == 2)
                FM2_DispFileAreaClip(File_area[a], id);
        }
}

// Sends a start (0), current (1) or stop (2) frame for row 0 or 1 of the selected pair. The local
// record is not changed here; it follows when the tally comes back. Returns -1 and sends nothing
// when the frame is refused.
int clipSet(int row, int frame, int which)
{
    // A pair is set through its first output with the pair field at 1. With select 2, row 1 and
    // frame 12 this sends "1,4,12" to FM3; unpaired it sends "0,4,12" to FM4.
    if (Fm2.pair && row == 1)
        row = 0;
    const int o = (Fm2.select & ~1) + row;
    const Fm2ClipStatus& r = Fm2Clip[o];
    // Frames run from 0 to frames - 1, and an output without a known clip takes none.
    if (r.clip < 0 || frame < 0 || frame >= r.frames)
        return -1;
    // Start may equal stop but not pass it, here and in the test for stop below. An unset point is
    // -1 and sets no limit.
    if (which == 0 && r.stop >= 0 && r.stop < frame)
        return -1;
    if (which == 2 && r.start >= 0 && frame < r.start)
        return -1;
    static const char* const kPath[3] = {"Start TC", "Out Time", "Stop TC"};
    Net_SendCommandFormat("put Frame Mem@Clip@%s@FM%d#%d,4,%d", kPath[which], o + 1, Fm2.pair ? 1 : 0, frame);
    // For a locked output the current frame is read back after the put, so the display settles on
    // the value in force and not on the one asked for. A pair needs the read for both outputs.
    if (which == 1 && Fm2Out[o].lock) {
        Net_SendCommandFormat("read Frame Mem@Clip@Out Time@FM%d", o + 1);
        if (Fm2.pair)
            Net_SendCommandFormat("read Frame Mem@Clip@Out Time@FM%d", o + 2);
    }
    return 0;
}

}  // namespace

// ---- shared inside the widget.

int fm2_flag(int f) { return Fm2.def.flag[f]; }

// Decides which tally selects the output pair: the clip transition type on these pages, Recall
// Thumbnail Select on the others.
bool fm2_onMePage() { return GL_NowPage <= 0x1fffffff; }

// Starts the pressed look of a button: the counter runs down through fm2_countDown, which asks for
// the second redraw that shows the button released.
void fm2_press(int& counter, int& redraw)
{
    counter = FM2_PRESS_MS;
    redraw = 1;
}

void fm2_countDown(int& counter, int& redraw, int ms)
{
    if (counter <= 0)
        return;
    counter -= ms;
    // Marks the redraw once, on the step that reaches or passes 0: a counter of 30 with a step of
    // 50 ends at 0, and later calls return at the top.
    if (counter <= 0) {
        counter = 0;
        redraw = 1;
    }
}

void fm2_markProcs() { Fm2.proc_redraw[0] = Fm2.proc_redraw[1] = 1; }

void fm2_markOutButtons()
{
    for (int c = 0; c < 4; ++c)
        Fm2.out_redraw[c] = 1;
}

void fm2_markClipRows()
{
    if (fm2_flag(FM2F_CLIPPANE))
        Fm2.tc_redraw[0] = Fm2.tc_redraw[1] = 1;
}

// ---- entry points.

void FM2_ResetState()
{
    // Clears the awake flag and the remembered transition path without sending any remove, so
    // subscriptions made earlier are not taken back. Unlike resetClip, the clip records lose their
    // play state here as well.
    memset(&Fm2, 0, sizeof Fm2);
    for (int o = 0; o < FM_OUTPUTS; ++o) {
        memset(&Fm2Out[o], 0, sizeof Fm2Out[o]);
        qlx_strncpy(Fm2Out[o].state, "Blk", sizeof Fm2Out[o].state);
        Fm2Clip[o] = kClipReset;
    }
    s_clipTransAdded[0] = 0;
    qlx_strncpy(DefaultFname, "image000", sizeof DefaultFname);
}

// Nothing to prepare: the module records get their start values where they are defined.
void FM2_Init() {}

int FM2_Create(void* definition, int)
{
    // Has to run before subscriptions("add"), which subscribes this path on an M/E page.
    buildClipTransTypeCmd();
    if (!definition) {
        // A destroy without a create before it, or a second one, sends nothing, so the removes
        // stay matched to the adds.
        if (!Fm2.wake_up)
            return 1;
        Fm2.wake_up = 0;
        subscriptions("remove");
        return 1;
    }
    memcpy(&Fm2.def, definition, sizeof Fm2.def);
    // GL_DeviceNo is a one-time request for an output and is set to -1 once used, so the next page
    // keeps the selection it finds. A value of 5 selects FM6, sends "FM5&6" and reads the clips of
    // FM5 and FM6.
    if (GL_DeviceNo >= 0 && GL_DeviceNo <= 7) {
        Fm2.select = GL_DeviceNo;
        GL_DeviceNo = -1;
        const int lo = Fm2.select & ~1;
        Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@Select#%s", FMOutPrm[Fm2.select / 2]);
        Net_SendCommandFormat("read Frame Mem@Clip@Recall@FM%d", lo + 1);
        Net_SendCommandFormat("read Frame Mem@Clip@Recall@FM%d", lo + 2);
    }
    // Needs the selection settled above, since that picks the entry. Pages without the button keep
    // the previous mode until the Pair read sent by subscriptions is answered through
    // stillPairTally.
    if (fm2_flag(FM2F_PAIRBTN))
        Fm2.pair = Fm2.clip_pair[Fm2.select / 2];
    subscriptions("add");
    Fm2.wake_up = 1;
    for (int i = 0; i < 2; ++i) {
        // Fm2 outlives the page, so press counters still running from the previous one are dropped
        // and each pane is drawn afresh.
        Fm2.proc_pushed[i] = 0;
        Fm2.proc_redraw[i] = 1;
    }
    for (int c = 0; c < 4; ++c) {
        Fm2.out_pushed[c] = 0;
        Fm2.out_redraw[c] = 1;
    }
    Fm2.pair_pushed = 0;
    if (fm2_flag(FM2F_PAIRBTN))
        Fm2.pair_redraw = 1;
    fm2_drawSeparators();
    if (fm2_flag(FM2F_CLIPPANE)) {
        Fm2.tc_redraw[0] = Fm2.tc_redraw[1] = 1;
        memset(Fm2.tc_btn_redraw, 0, sizeof Fm2.tc_btn_redraw);
        memset(Fm2.tc_btn_pushed, 0, sizeof Fm2.tc_btn_pushed);
    }
    return 0;
}

int FM2_Proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    // Between a destroy and the next create messages are ignored, as the widget has no page to
    // draw on.
    if (!Fm2.wake_up)
        return 0;
    switch (type) {
    case MSG_TICK:
        if (fm2_flag(FM2F_OUTPANE))
            fm2_panes_tick((int)ax);
        if (fm2_flag(FM2F_CLIPPANE))
            fm2_clip_tick((int)ax);
        if (fm2_flag(FM2F_FILEAREA))
            fm2_files_tick((int)ax);
        if (fm2_flag(FM2F_ANIMLIST))
            fm2_anim_tick((int)ax);
        if (fm2_flag(FM2F_FIELDSEL))
            fm2_field_tick((int)ax);
        // Folders have no flag of their own and get ticks and touches on every page that uses this
        // widget.
        fm2_folders_tick((int)ax);
        break;
    case MSG_DOWN:
        if (fm2_flag(FM2F_OUTPANE))
            fm2_panes_down((int)ax, (int)bx);
        if (fm2_flag(FM2F_FILEAREA))
            fm2_files_down((int)ax, (int)bx);
        if (fm2_flag(FM2F_ANIMLIST))
            fm2_anim_down((int)ax, (int)bx);
        if (fm2_flag(FM2F_FIELDSEL))
            fm2_field_down((int)ax, (int)bx);
        if (fm2_flag(FM2F_CLIPPANE))
            fm2_clip_down((int)ax, (int)bx);
        fm2_folders_down((int)ax, (int)bx);
        break;
    case MSG_TALLY:
        // The routing compares both texts as strings, so a tally lacking its path or value is
        // dropped here.
        if (ax && bx)
            tally((const char*)ax, (const char*)bx);
        break;
    case LMSG_SBSEL:
        if (fm2_flag(FM2F_FILEAREA))
            fm2_files_sbsel((int)ax, (int)bx, (int)cx);
        if (fm2_flag(FM2F_ANIMLIST))
            fm2_anim_sbsel((int)ax, (int)bx, (int)cx);
        if (fm2_flag(FM2F_FIELDSEL))
            fm2_field_sbsel((int)ax, (int)cx);
        break;
    case LMSG_KNOBVAR:
        if (fm2_flag(FM2F_ANIMLIST))
            fm2_anim_knob((int)ax, (int)bx);
        break;
    case LMSG_FMCTRLCHANGE:
        modelChange((int)ax, (int)bx);
        // The animation list is told about register changes only (bx is 1), after the panes were
        // marked; clip changes do not reach it.
        if (fm2_flag(FM2F_ANIMLIST) && bx == 1)
            fm2_anim_modelchange((int)ax);
        break;
    default:
        break;
    }
    return 0;
}

// ---- operations.

int FM2_GetSelect() { return Fm2.select; }
// Pair mode of the page, from clips or stills depending on the pair button. FM2_IsFMPair below
// gives the clip pairing of one output whatever the page.
int FM2_IsPair() { return Fm2.pair; }
int FM2_IsFMPair(int output) { return output >= 0 && output < FM_OUTPUTS ? Fm2.clip_pair[output / 2] : 0; }
int FM2_IsProcDual(int output) { return output >= 0 && output < FM_OUTPUTS ? Fm2.out_dual[output / 2] : 0; }

const Fm2ClipStatus* FM2_GetClipStatus(int output)
{
    return output >= 0 && output < FM_OUTPUTS ? &Fm2Clip[output] : nullptr;
}

// Despite its name this returns the whole record, and only while the output shows a still; a clip,
// another state or an index out of range gives null.
Fm2OutRecord* FM2_GetOutFilename(int output)
{
    return output >= 0 && output < FM_OUTPUTS && fm2_isStill(output) ? &Fm2Out[output] : nullptr;
}

// Works on names and states; Fm2Clip keeps its values and nothing is marked for redraw.
void FM2_ClearOutSelect() { FmOut_Clear(Fm2Out); }

FmOutRecord* FM2_GetOutRecord(int output) { return output >= 0 && output < FM_OUTPUTS ? &Fm2Out[output] : nullptr; }

Fm2OutInfo* FM2_GetOutInfo(int output)
{
    // One shared record is filled for all outputs, so the next successful call overwrites it.
    // Callers comparing two outputs have to copy the first result.
    static Fm2OutInfo info;
    if (output < 0 || output >= FM_OUTPUTS)
        return nullptr;
    const Fm2OutRecord& o = Fm2Out[output];
    if (fm2_isClip(output)) {
        // Looked up by the name on the output, which for a clip is its middle register. A name the
        // model no longer knows gives null.
        const int clip = FMCtrl_GetClipIdx(o.name);
        if (clip < 0)
            return nullptr;
        memset(&info, 0, sizeof info);
        qlx_strncpy(info.name, o.name, sizeof info.name);
        info.pair = FMCtrl_IsClipPair(clip);
        info.clip = 1;
        info.frames = halved(FMCtrl_GetClipFrameNum(clip, o.name[0] == 'S'));
        info.extended = FMCtrl_IsClipExtended(clip);
        info.ancillary = FMCtrl_GetClipAncillary(clip);
        info.start = Fm2Clip[output].start;
        info.stop = Fm2Clip[output].stop;
        info.play = Fm2Clip[output].play;
        info.lock = o.lock;
        return &info;
    }
    if (fm2_isStill(output)) {
        const int still = FMCtrl_GetStillIdx(o.name);
        if (still < 0)
            return nullptr;
        // Clears what an earlier call for a clip left behind; clip, play and the ancillary fields
        // stay 0 for a still.
        memset(&info, 0, sizeof info);
        qlx_strncpy(info.name, o.name, sizeof info.name);
        info.pair = FMCtrl_IsStillPair(still);
        info.frames = 1;
        info.start = info.stop = -1;
        info.lock = o.lock;
        return &info;
    }
    return nullptr;
}

int FM2_ClipStartSet(int row, int frame) { return clipSet(row, frame, 0); }
int FM2_ClipCurrentSet(int row, int frame) { return clipSet(row, frame, 1); }
int FM2_ClipStopSet(int row, int frame) { return clipSet(row, frame, 2); }

int FM2_PairBtDisable(int flag)
{
    // Disabling also drops the page and the four clip pairs to unpaired. Enabling again restores
    // nothing by itself: the modes come back with the next Clip Pair tallies. No pair change
    // message is sent.
    Fm2.pair_disable = flag;
    Fm2.pair_redraw = 1;
    if (flag) {
        Fm2.pair = 0;
        memset(Fm2.clip_pair, 0, sizeof Fm2.clip_pair);
    }
    return 0;
}

int FM2_IsPlay()
{
    // Looks at all eight outputs, not just the selected pair. The clip test is needed because
    // resetClip keeps the play state of an output that no longer shows a clip.
    for (int o = 0; o < FM_OUTPUTS; ++o)
        if (fm2_isClip(o) && Fm2Clip[o].play == 1)
            return 1;
    return 0;
}

// ---- default still name.

namespace {
// A name counts as used when any of its sides is stored. For "imag001" in dual link these are
// "Mimag001A", "Simag001A", "Mimag001B" and "Simag001B".
bool taken(const std::string& name, bool dualLink)
{
    static const char* const kDual[] = {"M%sA", "S%sA", "M%sB", "S%sB"};
    static const char* const kPlain[] = {"M%s", "S%s"};
    const char* const* forms = dualLink ? kDual : kPlain;
    int n = dualLink ? 4 : 2;
    for (int i = 0; i < n; i++) {
        char reg[32];
        snprintf(reg, sizeof reg, forms[i], name.c_str());
        if (FMCtrl_ExistRegName(reg))
            return true;
    }
    return false;
}
}  // namespace

// Finds the next unused name after DefaultFname by raising its trailing number. DefaultFname is
// not advanced, so repeated calls give the same answer until a register takes that name. The
// result sits in a static buffer that the next call overwrites.
const char* FM2_GetDefaultFname()
{
    static char result[12];
    bool dual = isDualProc_DualLink() || isSingleProc_DualLink();
    if (dual && strcmp(DefaultFname, "image000") == 0)
        qlx_strncpy(DefaultFname, "imag000", sizeof DefaultFname);
    // Dual link adds a link letter at the end as well as the side letter in front, so the base is
    // one character shorter: 7 + 2 and 8 + 1 both make 9.
    const int width = dual ? 7 : 8;

    std::string base = DefaultFname;
    size_t P = base.size();
    // Splits off the trailing digits: "image004" gives P = 5, d = 3 and n = 4. Without digits d
    // and n are 0, so "logo" continues with "logo1".
    while (P > 0 && isdigit((unsigned char)base[P - 1]))
        P--;
    int d = int(base.size() - P);
    unsigned long n = d ? strtoul(base.c_str() + P, nullptr, 10) : 0;

    // Each stored register blocks at most one candidate, so when as many candidates as the
    // normal area has registers are all taken, the area is full and no still can be stored
    // under any name: the base is as good an answer as any.
    const long tries = SYS_FmemRegMax > 0 ? SYS_FmemRegMax : 1;
    for (long i = 0; i < tries; ++i) {
        n = n >= 99999999ul ? 0 : n + 1;
        // The digit field keeps its width and grows only when the number needs it: 4 becomes "005"
        // in a field of 3, while "shot9" goes on to "shot10".
        std::string t = std::to_string(n);
        if (int(t.size()) > d)
            d = int(t.size());
        // When text and digits exceed the width, the text is cut and the number kept whole:
        // "image999" leads to 1000, p drops from 5 to 4 and the name is "imag1000".
        int p = int(P);
        if (p + d > width)
            p = width - d;
        std::string name = base.substr(0, size_t(p > 0 ? p : 0));
        name += std::string(size_t(d) - t.size(), '0') + t;
        if (!taken(name, dual)) {
            qlx_strncpy(result, name.c_str(), sizeof result);
            return result;
        }
    }
    Log_Output(9, FM_LOG, "No free default still name after %s", DefaultFname);
    // The base is returned although it may be taken, so callers get a name in every case and
    // cannot tell from it that the search failed.
    qlx_strncpy(result, DefaultFname, sizeof result);
    return result;
}
