// Engineering Setup > Switcher > Output > Video Clip.
#include "pages/swrsetup/outclip.h"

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

// Shows the clip levels of the outputs in a list and sends knob turns and the Default button to
// the selected rows. clip_create asks for the whole table once and then subscribes to the three
// levels of a single output. choose moves that subscription, and where some outputs have no levels
// of their own it also swaps the knob set. Tallies fill OutClip, then the list and the knobs; a
// knob turn sends a command and leaves OutClip to the tally. Button changes wait for the next tick
// through OutClipButtonsRedraw.
#define CLIP "Engineering Setup@Switcher@Output@Video Clip"
#define K(n) "Panel@Common@Knob" #n

OutClipRow OutClip[SWROUT_OUTPUTS];
int OutClip_Type = 0;
int OutClip_AddedPort = 1;
int OutClipButtonsRedraw = 0;

// The range test comes first because the name is read from OutClip[r].
bool isLinkB_OutClipList(int r)
{
    return r >= 0 && r < SWROUT_OUTPUTS && SwrOut_NameLinkB(r, OutClip[r].name, false);
}

// ================================================================ tables

ButtonDef bt_engsetup_switcher_output_videoclip[] = {
    BT_BUTTON(50, "Default", nullptr, BTT_EXECUTE, BT_RECT(210, 448, 294, 513), "LOCAL@" CLIP "@Default#*"),
    BT_END,
};
ListDef ls_engsetup_switcher_output_videoclip[] = {
    LS_ROW(1, 5, 15, 100, 76, LS_COLS("Out#", "Output", "White Clip", "Dark Clip", "Chroma Clip"),
           LS_COLS(60, 150, 110, 110, 120), LS_COLS(999), 0, 1, 0, 76, 430, 0),
    LS_END,
};
// Knobs 2 to 4 stand for kLeaf entries 0 to 2, so a knob's number less 2 is its clip index.
KnobDef nb_engsetup_switcher_output_videoclip[] = {
    NB_ROW(1, "Output No", NBF_INT, 1, 48, K(0), 10),
    NB_ROW(2, "White Clip", NBF_2DEC, 90, 109.02, K(1), 50),
    NB_ROW(3, "Dark Clip", NBF_2DEC, -6.85, 10, K(2), 50),
    NB_ROW(4, "Chroma Clip", NBF_2DEC, 90, 113.17, K(3), 50),
    NB_END,
};
KnobDef nb_engsetup_switcher_output_videoclip2[] = {
    NB_ROW(1, "Output No", NBF_INT, 1, 48, K(0), 10),
    NB_END,
};

namespace {

// The order is shared by clip(), list columns 2 to 4 and knobs 2 to 4; a change here must be made
// in all of them.
const char* const kLeaf[3] = {"White Clip", "Dark Clip", "Chroma Clip"};

bool validRow(int r) { return r >= 0 && r < SWROUT_OUTPUTS; }
bool locked() { return EngSetup_Locked(); }
char* clip(int r, int k) { return k == 0 ? OutClip[r].white : k == 1 ? OutClip[r].dark : OutClip[r].chroma; }
// Rows that get the output-number knob alone once choose() reaches them.
bool offRow(int r) { return isLinkB_OutClipList(r) || isOutputList_e(r); }

// Whether the clip paths of OutClip_AddedPort are subscribed now: every add has one remove,
// whichever knob set is up and whether the page is locked.
bool g_subscribed = false;

// Names the paths by OutClip_AddedPort, so it must run before that variable takes a new output.
void unsubscribe()
{
    if (!g_subscribed) return;
    for (const char* leaf : kLeaf) Net_SendCommandFormat("remove %s@%d@%s", CLIP, OutClip_AddedPort, leaf);
    g_subscribed = false;
}

void subscribe(int port)
{
    unsubscribe();
    OutClip_AddedPort = port;
    for (const char* leaf : kLeaf) Net_SendCommandFormat("add %s@%d@%s", CLIP, port, leaf);
    g_subscribed = true;
}

// Takes 0 for the output-number knob alone and nonzero for the four knobs. OutClip_Type must
// follow the set on screen, since showValues and clipTally write to knobs 2 to 4 on its word.
void buildKnobs(int type, int port)
{
    BT_SetKnobAssign(-1);
    NB_CreateBlank();
    NB_Create(type ? nb_engsetup_switcher_output_videoclip : nb_engsetup_switcher_output_videoclip2, "");
    NB_SetDispVar(1, port);
    OutClip_Type = type;
}

// The levels are kept as text, so a row still empty shows 0, which is what atof gives for "".
void showValues(int r)
{
    if (OutClip_Type != 1) return;
    for (int k = 0; k < 3; ++k) NB_SetDispVar(k + 2, atof(clip(r, k)));
}

void showRow(int r)
{
    OutClipRow& o = OutClip[r];
    LS_SetData(1, 0, r, o.number);
    LS_SetData(1, 1, r, o.name);
    LS_SetData(1, 2, r, o.white);
    LS_SetData(1, 3, r, o.dark);
    LS_SetData(1, 4, r, o.chroma);
}

// Takes one line of the list: output number, name, then the white, dark and chroma levels. Output
// 1 is row 0; a number outside 1 to 48 drops the whole line.
void listTally(const char* value)
{
    EngSetupFields f(value, 5);
    int n = 0;
    if (!f.ok || !tallyparse::number(f.at(0), 10, &n) || n < 1 || n > SWROUT_OUTPUTS) return;
    const int r = n - 1;
    OutClipRow& o = OutClip[r];
    // SwrOut_TakeName both stores the name, perhaps as "--", and says whether the row is grey, so
    // it has to run before showRow.
    const int status = SwrOut_TakeName(r, o.name, sizeof o.name, f.at(1), false) ? LST_GREY : LST_NORMAL;
    qlx_strncpy(o.white, f.at(2), sizeof o.white);
    qlx_strncpy(o.dark, f.at(3), sizeof o.dark);
    qlx_strncpy(o.chroma, f.at(4), sizeof o.chroma);
    showRow(r);
    LS_SetHStatus(1, r, status);
    LS_RedrawData(1);
    OutClipButtonsRedraw = 1;
}

// Tries the three leaves in turn and stops at the first that fits the path; false means the path
// was none of them.
bool clipTally(const char* path, const char* value)
{
    for (int k = 0; k < 3; ++k) {
        int r = -1;
        if (!EngSetup_IndexedPath(path, CLIP "@", SWROUT_OUTPUTS, kLeaf[k], &r)) continue;
        // The three level arrays have the same length, so the size of white serves for whichever
        // one clip() picks.
        qlx_strncpy(clip(r, k), value, sizeof OutClip[r].white);
        showRow(r);
        LS_RedrawData(1);
        if (LS_IsSelected(1, r) && OutClip_Type == 1) NB_SetDispVar(k + 2, atof(value));
        return true;
    }
    return false;
}

// Where the dual link, type 256 or 3D mode rules out some rows, the knob set follows the row. On
// type 256, going from row 23 to row 24 drops the subscription and leaves the output knob on 25;
// going back builds four knobs and subscribes to output 24.
void choose(int r)
{
    if (!validRow(r)) return;
    if (SwrOut_DualLinkState() || SYS_TargetSwrType == 256 || SYS_3DMode == 1) {
        // Has to come before OutClip_AddedPort changes below, or the removes would name the new
        // output.
        unsubscribe();
        if (offRow(r)) {
            if (OutClip_Type == 1) buildKnobs(0, r + 1);
            OutClip_Type = 0;
            OutClip_AddedPort = r + 1;
        } else {
            // Builds the four knobs only when coming from the single one; a locked page keeps the
            // single knob but still subscribes.
            if (OutClip_Type == 0 && !locked()) buildKnobs(1, r + 1);
            showValues(r);
            subscribe(r + 1);
        }
    } else {
        showValues(r);
        subscribe(r + 1);
    }
    OutClipButtonsRedraw = 1;
}

// Runs on each tick but works only after a list line or a choice raised the flag, so a burst of 48
// list lines costs one update per tick at most.
void buttons()
{
    if (!OutClipButtonsRedraw) return;
    OutClipButtonsRedraw = 0;
    if (locked()) return;
    const int r = LS_GetNowLine(1);
    if (SYS_TargetSwrType == 256)
        BT_SetDisable(50, isOutputList_e(r) ? 1 : 0);
    else if (SwrOut_DualLinkState())
        BT_SetDisable(50, isLinkB_OutClipList(r) ? 1 : 0);
}

// The format must take a path, an output number and a leaf, and a double after them exactly when
// withValue is set, because the arguments are passed unchecked.
void eachSelected(const char* format, const char* leaf, double value, bool withValue)
{
    for (int r = 0; r < SWROUT_OUTPUTS; ++r) {
        if (!LS_IsSelected(1, r)) continue;
        if (withValue)
            Net_SendCommandFormat(format, CLIP, r + 1, leaf, value);
        else
            Net_SendCommandFormat(format, CLIP, r + 1, leaf);
    }
}

int clip_create(int on)
{
    if (!on) {
        unsubscribe();
        return 1;
    }
    // One read brings the names and levels of the list; the loop below adds 3 reads for each of
    // the 48 outputs.
    Net_SendCommandFormat("read %s@List", CLIP);
    LS_SetNData(1, SWROUT_OUTPUTS);
    for (int r = 0; r < SWROUT_OUTPUTS; ++r) {
        OutClipRow& o = OutClip[r];
        snprintf(o.number, sizeof o.number, "%d", r + 1);
        o.name[0] = o.white[0] = o.dark[0] = o.chroma[0] = 0;
        showRow(r);
        for (const char* leaf : kLeaf) Net_SendCommandFormat("read %s@%d@%s", CLIP, r + 1, leaf);
    }
    const int now = validRow(SwitcherOutputNowline) ? SwitcherOutputNowline : 0;
    OutClip_AddedPort = now + 1;
    // OutClip_AddedPort already names the new output, so a flag left set would make subscribe()
    // remove paths that were not added.
    g_subscribed = false;
    if (locked()) {
        BT_SetDisable(50, 1);
        // A locked page gets the output knob alone and no subscription here; choose() subscribes
        // when a row is taken.
        buildKnobs(0, OutClip_AddedPort);
    } else if ((SYS_RefSwrActiveLine == 6 && isSingleProc_DualLink() && now > 23) || isOutputList_e(now) ||
               SYS_3DMode == 1) {
        buildKnobs(0, OutClip_AddedPort);
    } else {
        // The knobs come before the subscription so that its tallies find OutClip_Type at 1.
        buildKnobs(1, OutClip_AddedPort);
        subscribe(OutClip_AddedPort);
    }
    LinkB_Mask = 1;
    NB_SetMinMax(1, 1, SWROUT_OUTPUTS);
    NB_SetDispVar(1, OutClip_AddedPort);
    LS_SetNowLine(1, OutClip_AddedPort - 1);
    OutClipButtonsRedraw = 0;
    return 0;
}

int clip_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        const char* a = (const char*)ax;
        const char* b = (const char*)bx;
        // The page's own button paths start with "LOCAL" and carry no table data.
        if (!a || !b || strncmp(a, "LOCAL", 5) == 0) break;
        if (strcmp(a, CLIP "@List") == 0)
            listTally(b);
        else
            clipTally(a, b);
        break;
    }
    case MSG_TICK: buttons(); break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        if (const int row = ListKnob_Take({1, 1, SWROUT_OUTPUTS, true}, type, ax, bx); row >= 0)
            choose(row);
        break;
    case LMSG_KNOBFVAR: {
        const int id = (int)ax;
        // Knob 3, for example, gives kLeaf[1], "Dark Clip", sent with two decimals to each
        // selected output.
        if (id < 2 || id > 4 || !bx) break;
        eachSelected("put %s@%d@%s#%.2f", kLeaf[id - 2], *(const double*)bx, true);
        break;
    }
    case LMSG_BTNSEL:
        if (IsLocalPath(ax, CLIP "@Default"))
            eachSelected("put %s@%d@%s#true", "Default", 0, false);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_output_videoclip = {clip_proc, clip_create};

// The knob entry is nb_non because clip_create picks the set itself, by lock, model and row.
const PageRecord PageRows_SwrOutClip[] = {
    PAGE_GROUP_ROW(SWROUT_CLIP_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Output", "Video Clip"),
                   ENGSETUP_SWITCHER_SUB(SWROUT_PAGE, 3), PAGE_LS(ls_engsetup_switcher_output_videoclip),
                   PAGE_BT(bt_engsetup_switcher_output_videoclip), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_output_videoclip)),
    PAGE_ROWS_END,
};
