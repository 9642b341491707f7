// Frame Memory / Clip: Recall (the same page serves the eight M/E Misc Clip Transition clip
// pages), Play with the trim, Record and Ancillary Enable. Also the page rows of these pages.
#include "pages/fmem/fm2_clip.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/files.h"
#include "draw/tdl.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "base/globals.h"
#include "base/timecode.h"
#include "draw/pane.h"
#include "draw/window.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_files.h"
#include "pages/fmem/fm2_freeze.h"
#include "pages/fmem/fm2_pages.h"
#include "pages/fmem/fmem_frame.h"
#include "pages/groupcalls/fmem_hooks.h"
#include "pages/opkit/me_frame.h"
#include "services/fmmodel.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt_special.h"
#include "widgets/fm2.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs the clip pages of the frame memory: recall, transport and trim, recording, and the
// ancillary playback flag. A page is built from a button, knob or list table, a create function
// called with 0 on leaving, and a proc that takes the messages. Button presses become text
// commands to the switcher, and tallies coming back update the local state and the lamps. Trimming
// takes a snapshot of the eight outputs first, derives a plan from it, asks, and then plans again
// before sending. Play and Record keep their own state structures, while the folder and file areas
// are shared through Fm2Page and the record selection through Fm2Freeze. The page rows at the end
// tie these parts to page ids.
Fm2ClipPlayState Fm2ClipPlay;
// State of the Record page: name, duration, lamps and one record per processor. The selected
// output and the mask link are not in here but in Fm2Freeze.
Fm2ClipRecState Fm2ClipRec;

// ================================================================ tables

ButtonDef bt_fmem2_clip_recall[] = {
    BT_BUTTON(10, "Find", nullptr, BTT_FIND, BT_RECT(602, 323, 686, 371), "LOCAL@Frame Mem@Recall@Find#*"),
    BT_BUTTON(11, "Direct\nRecall", nullptr, BTT_TOGGLE, BT_RECT(602, 377, 686, 442),
              "LOCAL@Frame Mem@Recall@Direct Recall#*"),
    BT_BUTTON(12, "Recall", nullptr, BTT_EXECUTE, BT_RECT(602, 448, 686, 513), "LOCAL@Frame Mem@Recall@Recall#*"),
    BT_END,
};

// Knob 1 has the range 1 to 1 until the file list sets the real one; there is no knob 2 on this
// page.
KnobDef nb_fmem2_clip_recall[] = {
    NB_ROW(0x01, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(0x03, "Viewer", NBF_TIMECODE, 0, 1, "Panel@Common@Knob2", 10),
    NB_END,
};

// The four transport buttons share the normal select and tally handlers and differ from a plain
// button in their draw handler alone, which is why they use BT_ROW.
#define PLAYREC bt_sel_normal, bt_drw_clip_playrec, bt_tly_normal
ButtonDef bt_fmem2_clip_play[] = {
    BT_BUTTON(33, "Set", "@Start TC", BTT_EXECUTE, BT_RECT(112, 360, 196, 425), "LOCAL@Clip@Start TC@Set#*"),
    BT_BUTTON(34, "Clear", "@Start TC", BTT_EXECUTE, BT_RECT(210, 360, 294, 425), "LOCAL@Clip@Start TC@Clear#*"),
    BT_BUTTON(35, "Set", "@Stop TC", BTT_EXECUTE, BT_RECT(308, 360, 392, 425), "LOCAL@Clip@Stop TC@Set#*"),
    BT_BUTTON(36, "Clear", "@Stop TC", BTT_EXECUTE, BT_RECT(406, 360, 490, 425), "LOCAL@Clip@Stop TC@Clear#*"),
    BT_BUTTON(37, "Trim", nullptr, BTT_EXECUTE, BT_RECT(504, 360, 588, 425), "LOCAL@Clip@Trim#*"),
    BT_BUTTON(38, "Loop", nullptr, BTT_TOGGLE, BT_RECT(602, 360, 686, 425), "LOCAL@Clip@Loop#*"),
    BT_BUTTON(50, "Cue", nullptr, BTT_EXECUTE, BT_RECT(210, 448, 294, 513), "LOCAL@Clip@Cue Up#*"),
    BT_ROW(51, "Rewind", nullptr, BTT_EXECUTE, BT_RECT(308, 448, 392, 513), PLAYREC, 0, 0, "LOCAL@Clip@Rewind#*"),
    BT_ROW(52, "Play", nullptr, BTT_EXECUTE, BT_RECT(406, 448, 490, 513), PLAYREC, 0, 0, "LOCAL@Clip@Play#*"),
    BT_ROW(53, "FF", nullptr, BTT_EXECUTE, BT_RECT(504, 448, 588, 513), PLAYREC, 0, 0, "LOCAL@Clip@FF#*"),
    BT_ROW(54, "Stop", nullptr, BTT_EXECUTE, BT_RECT(602, 448, 686, 513), PLAYREC, 0, 0, "LOCAL@Clip@Stop#*"),
    BT_END,
};
#undef PLAYREC

// The captions FM1 and FM2 are starting values; setKnobCaptions replaces them with the two outputs
// of the selected pair.
KnobDef nb_fmem2_clip_play[] = {
    NB_ROW(0x01, "FM1", NBF_TIMECODE, 0, 1, "Panel@Common@Knob0", 10),
    NB_ROW(0x02, "FM2", NBF_TIMECODE, 0, 1, "Panel@Common@Knob1", 10),
    NB_END,
};

// Same pattern as PLAYREC, with the record draw handler for Start and Stop.
#define RECDRAW bt_sel_normal, bt_drw_clip_record, bt_tly_normal
// The code addresses buttons of this table by number: 33 and 34 in the create function, 34 in
// clip_record_button_status, 49 and 50 where the free frames are checked. Renumbering a row means
// changing those calls too.
ButtonDef bt_fmem2_clip_record[] = {
    BT_BUTTON(33, "Clip", "Record Enable", BTT_TOGGLE, BT_RECT(112, 360, 196, 425), "LOCAL@Clip@RecEnable@Clip#*"),
    BT_BUTTON(34, "Ext Clip", "Record Enable", BTT_TOGGLE, BT_RECT(210, 360, 294, 425),
              "LOCAL@Clip@RecEnable@ExtClip#*"),
    BT_BUTTON(35, "V/K Mode", nullptr, BTT_TOGGLE, BT_RECT(308, 360, 392, 425), "Frame Mem@Edit@Freeze@V/K Mode#*"),
    BT_BUTTON(36, "Name", nullptr, BTT_KEYBOARD, BT_RECT(406, 360, 490, 425), "LOCAL@Clip@Record@Name#*"),
    BT_BUTTON(37, "Clip\nDuration", nullptr, BTT_TENKEY, BT_RECT(504, 360, 588, 425), "LOCAL@Clip@Record@Duration#*"),
    BT_ROW(49, "Record\nStart", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), RECDRAW, 0, 0,
           "LOCAL@Clip@Record@Start#*"),
    BT_ROW(50, "Record\nStop", nullptr, BTT_EXECUTE, BT_RECT(210, 448, 294, 513), RECDRAW, 0, 0,
           "LOCAL@Clip@Record@Stop#*"),
    BT_END,
};
#undef RECDRAW

// One row of two columns, the clip name and its duration; showCells fills both.
ListDef ls_fmem2_clip_record[] = {
    LS_ROW(1, 2, 1, 110, 290, LS_COLS("Name", "Duration"), LS_COLS(80, 100), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

ButtonDef bt_fmem2_clip_ancillaryenable[] = {
    BT_BUTTON(22, "Select\nAll", nullptr, BTT_TOGGLE, BT_RECT(602, 272, 686, 337),
              "LOCAL@Frame Mem@File@Delete@Select All#*"),
    BT_BUTTON(54, "Ancillary\nEnable", nullptr, BTT_TOGGLE, BT_RECT(602, 448, 686, 513),
              "LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable#*"),
    BT_END,
};

// The Num knob gets its real upper limit, the number of files in the list, when the page opens and
// again when the folder changes.
KnobDef nb_fmem2_clip_ancillaryenable[] = {
    NB_ROW(0x01, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(0x02, "Num", NBF_INT, 1, 1, "Panel@Common@Knob1", 10),
    NB_ROW(0x03, "Viewer", NBF_TIMECODE, 0, 1, "Panel@Common@Knob2", 10),
    NB_END,
};

namespace {

// Null as long as no file area is open, so callers test the result before they use it.
FmFileList* list() { return Fm2Page.File_area ? Fm2Page.File_area->list : nullptr; }
int pairFlag() { return FM2_IsPair() ? 1 : 0; }

// "1" or "2" behind prefix; 0 another number; -1 another path.
int procOf(const char* path, const char* prefix)
{
    // The rest of the path must be exactly the digit: behind a prefix ending in PROC, "PROC2"
    // gives 2, while "PROC12" or "PROC" gives 0. Callers test for a result above 0, which excludes
    // both failure values and makes result - 1 a valid index into the two processor records.
    const size_t n = strlen(prefix);
    if (strncmp(path, prefix, n) != 0)
        return -1;
    return !strcmp(path + n, "1") ? 1 : !strcmp(path + n, "2") ? 2 : 0;
}

// The file area of the recall and ancillary pages: scroll bar 1 at (545, y), rows x 5 cards.
FmFileArea* openFileArea(int y, int height, int rows)
{
    FmFileArea* a = fm2_new_file_area(1, y, height, rows);
    Fm2Page.File_area = a;
    // File_area has already been set to null here, so list() reports no list and later messages
    // leave the area alone.
    if (!a)
        return nullptr;
    // The folder id is settled before the list is filled, and the list is filled before the area
    // is displayed.
    Fm2Page.Folder_id = init_folder_id(Fm2Page.Folder_id);
    init_recall_file_list(FM2_KIND_CLIP);
    FM2_DispFileArea(a);
    return a;
}

}  // namespace

// ================================================================ Recall

namespace {

// The M/E clip page whose bank program is assigned to the other side: recall is not its own.
bool meSideBlocked()
{
    // Page ids from 0x20000000 up, such as the Frame Memory recall page 0x25210000, belong to no
    // M/E bank and are not blocked.
    if (GL_NowPage > 0x1FFFFFFF)
        return false;
    const int side = MainSubAssign_StatusCheck();
    // The clip rows with ids 0x11 to 0x14 in the top byte are the main pages, 0x15 to 0x18 the sub
    // pages. Page 0x15760001 is blocked when the status is 0 and page 0x11760001 when it is 1;
    // another status blocks neither. The test depends on the id ranges in PageRows_Fmem2Clip.
    const bool subPage = GL_NowPage > 0x14FFFFFF;
    return (subPage && side == 0) || (!subPage && side == 1);
}

// Drops the int result of clip_recall_find_exec, giving the find pane a callback without a return
// value.
void clipFindCallback(const char* text) { clip_recall_find_exec(text); }

// Repeats the list part of opening the page without creating new areas: folder id, folder
// selection, file list, pair display, then the selected index, which has to refer to the new list.
void recallRebuild()
{
    Fm2Page.Folder_id = init_folder_id(Fm2Page.Folder_id);
    FM2_SetFolderAreaSelect(Fm2Page.Folder_area, Fm2Page.Folder_id);
    init_recall_file_list(FM2_KIND_CLIP);
    FM2_ChangeFileListPairMode(list(), FM2_IsPair());
    init_selected_idx();
}

int pc_fmem2_clip_recall_create(int flag)
{
    // Leaving undoes what entering did: the pair button is released from a possible block, the
    // shared areas are given up and the Direct Recall subscription is removed.
    if (!flag) {
        FM2_PairBtDisable(0);
        fm2_leave_file_page();
        Net_SendCommand("remove Info@Operation Setup Data@Direct Recall");
        return 1;
    }
    // On a blocked bank the pair button, Direct Recall and Recall are disabled. Find and the file
    // list remain usable.
    if (meSideBlocked()) {
        FM2_PairBtDisable(1);
        BT_SetDisable(11, 1);
        BT_SetDisable(12, 1);
    }
    Net_SendCommand("add Info@Operation Setup Data@Direct Recall");
    if (FmFileArea* a = openFileArea(327, 190, 3)) {
        FM2_ChangeFileListPairMode(a->list, FM2_IsPair());
        init_selected_idx();
        Fm2Page.Exec_FM2_MoveFileAreaProc_flag = 0;
        set_direct_recall_button();
    }
    // Created after openFileArea, which has brought Folder_id up to date by then.
    Fm2Page.Folder_area = FM2_CreateFolderArea(80, Fm2Page.Folder_id);
    GL_FM_Find_Window = 0;
    GL_FM_Find_Indicator = 0;
    return 0;
}

// A case that returns has dealt with the message completely; a case that breaks passes it on to
// fm2_recall_proc as well. The Direct Recall tally is of the second kind, so the common handler
// sees it too.
int pc_fmem2_clip_recall_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    FmFileArea* area = Fm2Page.File_area;
    switch (type) {
    case MSG_TALLY:
        if (ax && bx && !strncmp((const char*)ax, "Info@Operation Setup Data@Direct Recall", 39))
            direct_recall_tly((const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@Frame Mem@Recall@Find")) {
            GL_FM_Find_PaneID = PaneFind_Create(600, 376, GL_FM_Find_Indicator);
        } else if (IsPath(ax, "LOCAL@Frame Mem@Recall@Direct Recall")) {
            direct_recall_btn_sel();
        } else if (IsPath(ax, "LOCAL@Frame Mem@Recall@Recall")) {
            // The Recall button has two uses. With Direct Recall on, a press on a file already
            // recalls it, so the button switches the sub display instead.
            if (Fm2Page.Direct_recall_onoff) {
                Fm2Page.Sub_display_onoff = !Fm2Page.Sub_display_onoff;
                set_sub_display_button();
            } else {
                clip_recall_btn_sel();
            }
        }
        return 0;
    case LMSG_FMREGSEL:
        // The message carries the area it comes from; one from another area is dropped. The
        // selection is moved first because clip_recall_btn_sel reads the current entry of the
        // list.
        if (area && (FmFileArea*)ax == area) {
            recall_sel((int)bx);
            if (Fm2Page.Direct_recall_onoff)
                clip_recall_btn_sel();
        }
        return 0;
    case LMSG_FMSELCHANGE:
        // The list depends on the output on these models (extended clips only on FM1 and FM2).
        if (area && RefSwrIs(SWR_QLX9444A | SWR_QLX9444ASF))
            recallRebuild();
        set_recall_data();
        return 0;
    case LMSG_FMCTRLCHANGE:
        // Value 2 is answered here by refreshing the status list; other values go on to the common
        // recall handler.
        if ((int)bx == 2) {
            disp_status_ls();
            return 0;
        }
        break;
    case LMSG_PANEQUIT:
        // A nonzero result means that the quitting pane was the find pane and its text has been
        // handed to clipFindCallback.
        if (fm2_find_pane_quit(ax, bx, &clipFindCallback))
            return 0;
        break;
    default:
        break;
    }
    fm2_recall_proc(FM2_KIND_CLIP, type, ax, bx, cx);
    return 0;
}

}  // namespace

// Recalls the current list entry to the selected output. Nothing is sent without a list, with a
// current index outside it, for an entry that is not a clip (kind 1) or for an empty name.
void clip_recall_btn_sel()
{
    FmFileList* l = list();
    if (!l || l->current < 0 || l->current >= l->count)
        return;
    const FmFileEntry* e = l->entries[l->current];
    if (e->kind != 1)
        return;
    const int o = FM2_GetSelect();
    const int pair = pairFlag();
    // A clip without a main part can be recalled as S only. Otherwise pair mode takes M, and
    // single mode takes the side the list entry stands for.
    const char letter = !FMCtrl_IsClipMain(e->id) ? 'S' : pair ? 'M' : (e->sub ? 'S' : 'M');
    // The selection is 0-based and the command 1-based. With FM4 selected (3), pair mode gives (3
    // & ~1) + 1 = 3, the first output of the pair, and single mode gives 4.
    const int out = pair ? (o & ~1) + 1 : o + 1;
    const char* name = FM2_GetFileListName(l, l->current);
    if (!name || !name[0])
        return;
    // For clip C001 paired on FM3 this sends "FM3#1,MC001". The macro line after it carries the
    // same output and pair flag but the name without its side letter.
    Net_SendCommandFormat("put Frame Mem@Clip@Recall@FM%d#%d,%c%s", out, pair, letter, name);
    Net_SendCommandFormat("put Macro@Clip Recall@FM%d#%d,%s", out, pair, name);
}

// Stores the text in the global find string, where a null counts as empty. A nonempty text starts
// the search and returns 0; an empty one sets GL_FM_Find_Window and returns -1.
int clip_recall_find_exec(const char* text)
{
    qlx_strncpy(GL_FM_Find_Str, text ? text : "", sizeof GL_FM_Find_Str);
    if (GL_FM_Find_Str[0]) {
        still_recall_find(0, FM2_KIND_CLIP, 1, 1);
        return 0;
    }
    GL_FM_Find_Window = 1;
    return -1;
}

ProcDef pc_fmem2_clip_recall = {pc_fmem2_clip_recall_proc, pc_fmem2_clip_recall_create};

// ================================================================ Play and trim

namespace {

// Short alias for the global play state, so Fm2Clip_Reset also resets what this section sees.
Fm2ClipPlayState& P = Fm2ClipPlay;
const char* const FMOutCaption[8] = {"FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8"};

// Clearing bit 0 gives the first output of the pair: 2 and 3 both become 2.
int pairBase() { return P.Select & ~1; }
// Pair mode takes precedence: a paired selection is not dual, so the functions below test the pair
// first and dual second.
bool dual() { return !FM2_IsPair() && FM2_IsProcDual(P.Select); }

// One transport line: pair mode once to the pair's first output with 1, dual mode to both
// outputs with 0, else to the selected output.
void transport(const char* item, const char* value)
{
    // With FM4 selected (3) the base is 2. Pair mode sends one line for FM3 with #1, dual mode one
    // line each for FM3 and FM4 with #0, and otherwise FM4 alone is told.
    const int k = pairBase();
    if (FM2_IsPair()) {
        Net_SendCommandFormat("put Frame Mem@Clip@%s@FM%d#1,%s", item, k + 1, value);
    } else if (dual()) {
        Net_SendCommandFormat("put Frame Mem@Clip@%s@FM%d#0,%s", item, k + 1, value);
        Net_SendCommandFormat("put Frame Mem@Clip@%s@FM%d#0,%s", item, k + 2, value);
    } else {
        Net_SendCommandFormat("put Frame Mem@Clip@%s@FM%d#0,%s", item, P.Select + 1, value);
    }
}

// Play and Stop name both outputs of a dual pair in one line.
void playLine(int on)
{
    // In dual mode with base 2 the line reads "FM3&4#0,1", so both outputs start or stop with the
    // same command instead of one after the other.
    const int k = pairBase();
    if (FM2_IsPair())
        Net_SendCommandFormat("put Frame Mem@Clip@Play@FM%d#1,%d", k + 1, on);
    else if (dual())
        Net_SendCommandFormat("put Frame Mem@Clip@Play@FM%d&%d#0,%d", k + 1, k + 2, on);
    else
        Net_SendCommandFormat("put Frame Mem@Clip@Play@FM%d#0,%d", P.Select + 1, on);
}

// In pair mode the first output carries the loop state of both, so the lamp has to show that one
// even when the second is selected.
int shownLoopOutput() { return FM2_IsPair() ? pairBase() : P.Select; }

void clip_button_status() { SendDummyTally("LOCAL@Clip@Loop", Bool(P.LoopEnable[shownLoopOutput()])); }

// Flips the local state first and sends the new value. No lamp is set here; clip_loop_tly does
// that when the tally for the shown output arrives.
void clip_loop_sel()
{
    const int k = pairBase();
    if (FM2_IsPair()) {
        P.LoopEnable[k] = !P.LoopEnable[k];
        Net_SendCommandFormat("put Frame Mem@Clip@Loop@FM%d#1,%d", k + 1, P.LoopEnable[k]);
    } else if (dual()) {
        // The new state comes from the selected output and is given to both. If FM1 loops and FM2
        // does not, a press with FM1 selected turns both off.
        const int on = !P.LoopEnable[P.Select];
        P.LoopEnable[k] = P.LoopEnable[k + 1] = on;
        Net_SendCommandFormat("put Frame Mem@Clip@Loop@FM%d#0,%d", k + 1, on);
        Net_SendCommandFormat("put Frame Mem@Clip@Loop@FM%d#0,%d", k + 2, on);
    } else {
        P.LoopEnable[P.Select] = !P.LoopEnable[P.Select];
        Net_SendCommandFormat("put Frame Mem@Clip@Loop@FM%d#0,%d", P.Select + 1, P.LoopEnable[P.Select]);
    }
}

void clip_loop_tly(const char* path, const char* value)
{
    const char* rest = path + strlen("Frame Mem@Clip@Loop@FM");
    // Exactly one digit from 1 to 8 may follow, which keeps n - 1 inside LoopEnable.
    if (rest[0] < '1' || rest[0] > '8' || rest[1])
        return;
    const int n = rest[0] - '0';
    // SplitVars works on a writable buffer, so the tally value is copied first. The value must
    // have two parts, and the second one is the loop state.
    char copy[CMD_LINE_SIZE];
    qlx_strncpy(copy, value, sizeof copy);
    char* parts[3];
    if (SplitVars(copy, parts, 3) != 2)
        return;
    P.LoopEnable[n - 1] = atoi(parts[1]) ? 1 : 0;
    // The state of another output is stored without touching the lamp; clip_button_status shows it
    // once that output is selected.
    if (n - 1 == shownLoopOutput())
        SendDummyTally("LOCAL@Clip@Loop", Bool(P.LoopEnable[n - 1]));
}

void setKnobCaptions()
{
    NB_SetCaption(1, FMOutCaption[pairBase()]);
    NB_SetCaption(2, FMOutCaption[pairBase() + 1]);
}

// Needs a snapshot from clip_trim_fmstatus: the clip flag comes from there, while the frame counts
// and trim points behind the pointer are read live.
const Fm2OutInfo* infoOf(int i)
{
    return P.FMPlayStatus[i].clip ? FM2_GetOutInfo(i) : nullptr;
}

// The clip of output i in the model, -1 when none.
int clipOf(int i)
{
    const Fm2OutInfo* in = infoOf(i);
    return in ? FMCtrl_GetClipIdx(in->name) : -1;
}

// Skips the leading side letter, so MC001 and SC001 count as the same clip. Two stills do not
// match, since both rows must be clips.
bool sameClipName(const FmPlayStatus& a, const FmPlayStatus& b)
{
    return a.clip && b.clip && !strcmp(a.name + 1, b.name + 1);
}

// Caption of output i in the question.
void clip_trim_get_clipname(int i)
{
    // The slot is the output's place in its pair, which puts the first output's line above the
    // second's in the question.
    char* out = P.Trim_Caption[i % 2];
    // An output that cannot be trimmed contributes an empty line instead of a name.
    if (clip_trim_invalid(i) != 0) {
        snprintf(out, 16, "\n");
        return;
    }
    const FmPlayStatus& s = P.FMPlayStatus[i];
    char name[10];
    // Clip SC001 on FM2 becomes "FM2 : C001(S)"; a main clip is shown without a suffix.
    if (s.name[0] == 'S')
        snprintf(name, sizeof name, "%.6s(S)", s.name + 1);
    else
        snprintf(name, sizeof name, "%s", s.name + 1);
    snprintf(out, 16, "FM%c : %.9s\n", '1' + (i & 7), name);
}

// Checks in a fixed order: no clip (-999), bad trim points (-1), playing (-2), locked (-3), then 0
// for a trim that may go ahead. Clip_trim_sel has a message for -1 to -3, whereas -999 ends there
// silently.
int clip_trim_get_result(int o)
{
    const int v = clip_trim_invalid(o);
    if (v == -1)
        return -999;
    if (v == 1)
        return -1;
    if (clip_trim_play_status(o))
        return -2;
    if (clip_trim_lock_status(o))
        return -3;
    return 0;
}

bool busy(int i) { return clip_trim_play_status(i) || clip_trim_lock_status(i); }

// The outputs the question names (bit 0 the pair's first, bit 1 its second; single: the output).
struct TrimPlan {
    int result;
    bool two;  // the two outputs of the pair show different clips
    int named[2];  // outputs named, -1 none
};

// Decides whether a trim is possible and which outputs the question names. It takes a fresh
// snapshot itself, so it can be called at any time, and it sends nothing.
TrimPlan clip_trim_plan()
{
    clip_trim_fmstatus();
    TrimPlan t{0, false, {-1, -1}};
    const int p = pairBase();
    // The names are compared with their side letter, so M and S of one clip on the two outputs
    // count as two and are trimmed separately. Equal names are handled once, through the selected
    // output.
    t.two = (FM2_IsPair() || FM2_IsProcDual(P.Select)) &&
            strcmp(P.FMPlayStatus[p].name, P.FMPlayStatus[p + 1].name) != 0;
    if (!t.two) {
        t.result = clip_trim_get_result(P.Select);
        t.named[0] = P.Select;
    } else {
        // A and B are -1 for no clip, 1 for unusable trim points and 0 for a trim that is
        // possible, for the first and second output of the pair.
        const int A = clip_trim_invalid(p), B = clip_trim_invalid(p + 1);
        if (A == 1 && B == 1) {
            t.result = -1;
        } else if (A == -1 || (A == 1 && B == 0)) {
            // The first output has nothing to trim, so the second one decides the result and is
            // the one named.
            t.result = clip_trim_get_result(p + 1);
            t.named[1] = p + 1;
            // The selected first output has a clip but no usable points. Its own playing or locked
            // state is reported first, and a busy partner leaves nothing to trim, hence -1.
            // Example: FM1 selected without points and FM2 free with valid points gives 0, and the
            // question names FM2.
            if (P.Proc == 0 && A == 1) {
                if (clip_trim_play_status(p))
                    t.result = -2;
                else if (clip_trim_lock_status(p))
                    t.result = -3;
                else if (busy(p + 1))
                    t.result = -1;
            }
        } else if (B == -1 || (A == 0 && B == 1)) {
            // Mirror image of the branch above: the first output decides, and the special case
            // applies when the second one is selected.
            t.result = clip_trim_get_result(p);
            t.named[0] = p;
            if (P.Proc == 1 && B == 1) {
                if (clip_trim_play_status(p + 1))
                    t.result = -2;
                else if (clip_trim_lock_status(p + 1))
                    t.result = -3;
                else if (busy(p))
                    t.result = -1;
            }
        } else {
            // Both outputs can be trimmed. The selected one comes first and refuses the trim when
            // it is busy; a busy partner is merely left out, so the question names one output
            // instead of two.
            const int first = P.Proc == 0 ? p : p + 1, second = P.Proc == 0 ? p + 1 : p;
            if (clip_trim_play_status(first))
                t.result = -2;
            else if (clip_trim_lock_status(first))
                t.result = -3;
            else if (busy(second))
                t.named[first & 1] = first;
            else
                t.named[0] = p, t.named[1] = p + 1;
        }
    }
    // The selected output itself busy refuses whatever the partner would allow.
    if (P.FMPlayStatus[P.Select].play)
        t.result = -2;
    else if (P.FMPlayStatus[P.Select].lock)
        t.result = -3;
    return t;
}

// A clip's frames are stills named after the clip with four digits behind: for C001 the name
// C0010007 fits, but C001007 and C001000A do not. The length test comes first and keeps the digit
// loop inside the string.
bool isFrameName(const char* still, const char* clip, size_t len)
{
    if (strlen(still) != len + 4 || strncmp(still, clip, len) != 0)
        return false;
    for (size_t i = len; i < len + 4; ++i)
        if (still[i] < '0' || still[i] > '9')
            return false;
    return true;
}

// Deletes the frames outside the trim points of one output's clip. Points and busy state are
// tested again here because the caller sends for both outputs of a pair even when the plan named
// one.
void clip_trim_send_delcmd(int i)
{
    if (clip_trim_invalid(i) != 0 || busy(i))
        return;
    const Fm2OutInfo* in = infoOf(i);
    const int clip = clipOf(i);
    if (!in || clip < 0)
        return;
    const char* cname = FMCtrl_GetClipName(clip);
    const size_t L = cname ? strlen(cname) : 0;
    // A frame name holds one to four characters of clip name before the digits; another length is
    // not searched for.
    if (L < 1 || L > 4)
        return;
    const int side = P.FMPlayStatus[i].name[0] == 'S' ? 1 : 0;
    const int T = FMCtrl_GetClipFrameNum(clip, side);
    const ClipTrimCounts c = clip_trim_counts(in->frames, in->start, in->stop, T, isClipSkip());
    int n = 0;
    // Walks the stills from the highest index down, so n numbers the clip's frames from its end,
    // starting at 1. Frames that stay are counted too, since the limits refer to positions in the
    // whole clip. The loop ends once all T stored frames have been seen.
    for (int s = FMCtrl_GetStillNum() - 1; s >= 0 && n < T; --s) {
        const char* still = FMCtrl_GetStillName(s);
        // Frames are counted and deleted on the clip's own side; a still that exists just on the
        // other side is skipped.
        const bool has = side ? FMCtrl_IsStillSub(s) : FMCtrl_IsStillMain(s);
        if (!still || !has || !isFrameName(still, cname, L))
            continue;
        ++n;
        // With 100 frames, start 10 and stop 80, tail is 20 and head is 90. Positions 1 to 19 and
        // 91 to 100 are deleted, and the 71 positions from 20 to 90 stay, with both trim points
        // among them.
        if (n < c.tail || n > c.head) {
            Net_SendCommandFormat("put Frame Mem@File@Delete Thumbnail@Single#%c%s", side ? 'S' : 'M', still);
            Net_SendCommand("KW4WAIT#1");
        }
    }
}

// Recalls the trimmed clip again on the outputs that show it, not just on output i.
void clip_trim_send_recallcmd(int i)
{
    if (clip_trim_invalid(i) != 0 || busy(i))
        return;
    const char* ni = P.FMPlayStatus[i].name;
    for (int j = 0; j < 8; ++j) {
        const FmPlayStatus& sj = P.FMPlayStatus[j];
        if (!sj.clip)
            continue;
        // A main clip goes to outputs showing that same main clip. For a sub clip the side letter
        // is ignored, so outputs with the main part are recalled as well. Each output gets the
        // name it showed in the snapshot, side letter included.
        const bool match = ni[0] == 'M' ? !strcmp(ni, sj.name) : !strcmp(ni + 1, sj.name + 1);
        if (!match)
            continue;
        // A pair is recalled with one line marked #1. When the match is its first output, the
        // extra step skips the second, which would otherwise recall the pair again.
        if (FM2_IsFMPair(j)) {
            Net_SendCommandFormat("put Frame Mem@Clip@Recall@FM%d#1,%s", j + 1, sj.name);
            if (!(j & 1))
                ++j;
        } else {
            Net_SendCommandFormat("put Frame Mem@Clip@Recall@FM%d#0,%s", j + 1, sj.name);
        }
    }
}

void trimYes(MsgArg) { clip_trim_sel_core(); }

int pc_fmem2_clip_play_create(int flag)
{
    // Loop tallies are subscribed for the eight outputs, not just the selected one, so changing
    // the selection can show the lamp from the stored state. Leaving removes the same eight.
    if (!flag) {
        for (int n = 1; n <= 8; ++n)
            Net_SendCommandFormat("remove Frame Mem@Clip@Loop@FM%d", n);
        return 1;
    }
    for (int n = 1; n <= 8; ++n)
        Net_SendCommandFormat("add Frame Mem@Clip@Loop@FM%d", n);
    // The selection has to be set before the lamp and the captions, which both derive their output
    // from it.
    P.Select = FM2_GetSelect();
    P.Proc = P.Select & 1;
    clip_button_status();
    // Drops the snapshot of an earlier visit; clip_trim_plan fills a new one when Trim is pressed.
    memset(P.FMPlayStatus, 0, sizeof P.FMPlayStatus);
    setKnobCaptions();
    return 0;
}

// The transport buttons: the item the output's clip is told and the code it is told.
constexpr char kStartTC[] = "Start TC", kStopTC[] = "Stop TC", kOutTime[] = "Out Time";
// Binds item and code at compile time, which gives the table rows one common function type. The
// item names are constexpr arrays because a string literal cannot be a template argument.
template <const char* Item, char Code>
bool move(const char*)
{
    const char code[2] = {Code, 0};
    transport(Item, code);
    return true;
}
using routes::EXACT;
using routes::call;
using routes::callWith;
// Start TC and Stop TC take code 6 to set and 0 to clear. Cue, Rewind and FF go to the same item,
// Out Time, and differ in their code alone.
const routes::Route<bool (*)(const char* rest)> kButtons[] = {
    {"LOCAL@Clip@Start TC@Set", EXACT, move<kStartTC, '6'>},
    {"LOCAL@Clip@Start TC@Clear", EXACT, move<kStartTC, '0'>},
    {"LOCAL@Clip@Stop TC@Set", EXACT, move<kStopTC, '6'>},
    {"LOCAL@Clip@Stop TC@Clear", EXACT, move<kStopTC, '0'>},
    {"LOCAL@Clip@Cue Up", EXACT, move<kOutTime, '2'>},
    {"LOCAL@Clip@Rewind", EXACT, move<kOutTime, '0'>},
    {"LOCAL@Clip@FF", EXACT, move<kOutTime, '1'>},
    {"LOCAL@Clip@Play", EXACT, callWith<playLine, 1>},
    {"LOCAL@Clip@Stop", EXACT, callWith<playLine, 0>},
    {"LOCAL@Clip@Loop", EXACT, call<clip_loop_sel>},
    {"LOCAL@Clip@Trim", EXACT, call<clip_trim_sel>},
};

int pc_fmem2_clip_play_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx && !strncmp((const char*)ax, "Frame Mem@Clip@Loop@FM", 22))
            clip_loop_tly((const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL: routes::dispatchArg(kButtons, ax); break;
    // Knob 1 moves the first output of the pair and knob 2 the second, matching the captions,
    // whichever of the two is selected.
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            FM2_ClipCurrentSet(0, (int)bx);
        else if ((int)ax == 2)
            FM2_ClipCurrentSet(1, (int)bx);
        break;
    case LMSG_FMSELCHANGE:
        // The mask keeps the selection within 0 to 7, the range of the arrays with one entry per
        // output.
        P.Select = (int)ax & 7;
        P.Proc = P.Select & 1;
        setKnobCaptions();
        clip_button_status();
        break;
    // Entering or leaving pair mode can change which output the loop lamp stands for, without the
    // selection changing.
    case LMSG_FMPAIRCHANGE: clip_button_status(); break;
    default: break;
    }
    return 0;
}

}  // namespace

// Turns trim points into positions counted from the end of the clip: positions below tail and
// above head are to go. Without a stop, tail is 0 or less and nothing at the end qualifies;
// without a start, head covers the full length.
ClipTrimCounts clip_trim_counts(int frames, int start, int stop, int stored, int skip)
{
    int t = stop < 0 ? 0 : frames - stop;
    int h = start < 0 ? frames : frames - start;
    // With skip, a displayed frame stands for two stored ones and the limits are doubled. For 50
    // displayed frames, start 10 and stop 40, the plain limits are 10 and 40; they become 19 and
    // 80 with 100 stored frames, and 18 and 79 with 99.
    if (skip) {
        if (stored & 1) {
            t = 2 * t - 2;
            h = 2 * h - 1;
        } else {
            t = 2 * t - 1;
            h = 2 * h;
        }
    }
    return {t, h};
}

// Returns 0 when the points cut something off and leave more than one frame, else 1. A negative
// point is unset, and a single set point is tested by its own position.
int clip_trim_points_invalid(int frames, int start, int stop)
{
    int d;
    if (start < 0 && stop < 0)
        d = -1;
    else if (start < 0)
        d = stop;
    else if (stop < 0)
        d = start;
    else
        d = stop - start;
    // Of 100 frames, start 10 and stop 80 give 70 and pass. Start 0 with stop 99 gives 99, which
    // is not below 99, since nothing would be cut. Equal or reversed points give 0 or less and
    // fail, as do two unset points.
    return d > 0 && d < frames - 1 ? 0 : 1;
}

// Takes the snapshot the other trim functions read. Rows are cleared first, so an output without
// information has an empty name and counts as neither clip, playing nor locked.
void clip_trim_fmstatus()
{
    for (int i = 0; i < 8; ++i) {
        FmPlayStatus& s = P.FMPlayStatus[i];
        memset(&s, 0, sizeof s);
        const Fm2OutInfo* in = FM2_GetOutInfo(i);
        if (!in)
            continue;
        if (in->clip) {
            const int clip = FMCtrl_GetClipIdx(in->name);
            const char* cname = clip >= 0 ? FMCtrl_GetClipName(clip) : nullptr;
            // A clip the model does not know leaves its row cleared, and trimming then treats the
            // output as having no clip.
            if (!cname)
                continue;
            snprintf(s.name, sizeof s.name, "%c%.4s", in->name[0] == 'S' ? 'S' : 'M', cname);
            s.clip = 1;
        } else {
            // Stills are kept as well, cut to the side letter and four characters, because
            // clip_trim_lock_status compares them with clip names.
            snprintf(s.name, sizeof s.name, "%.5s", in->name);
        }
        s.play = in->play;
        s.lock = in->lock;
    }
}

// Returns -1 for an output number out of range or without a clip, 1 for unusable points and 0 when
// a trim is possible. The clip flag is from the snapshot, the points are current.
int clip_trim_invalid(int i)
{
    if (i < 0 || i > 7 || !P.FMPlayStatus[i].clip)
        return -1;
    const Fm2OutInfo* in = FM2_GetOutInfo(i);
    if (!in)
        return -1;
    return clip_trim_points_invalid(in->frames, in->start, in->stop);
}

// A clip counts as playing when one of the eight outputs plays it, on either side, not just output
// i.
int clip_trim_play_status(int i)
{
    if (i < 0 || i > 7 || !P.FMPlayStatus[i].clip)
        return 0;
    for (int j = 0; j < 8; ++j)
        if (sameClipName(P.FMPlayStatus[i], P.FMPlayStatus[j]) && P.FMPlayStatus[j].play == 1)
            return 1;
    return 0;
}

int clip_trim_lock_status(int i)
{
    if (i < 0 || i > 7 || !P.FMPlayStatus[i].clip)
        return 0;
    for (int j = 0; j < 8; ++j) {
        const FmPlayStatus& s = P.FMPlayStatus[j];
        // Unlike the playing test, this one does not ask for a clip in the other row: a locked
        // still whose name begins with the same four characters, such as C0010007 for clip C001,
        // locks the clip too.
        if (s.lock == 1 && s.name[0] && !strncmp(s.name + 1, P.FMPlayStatus[i].name + 1, 4))
            return 1;
    }
    return 0;
}

// Handles the Trim button: plans, then asks or explains the refusal. Nothing is deleted before
// Yes, which runs clip_trim_sel_core through trimYes.
int clip_trim_sel()
{
    const TrimPlan t = clip_trim_plan();
    switch (t.result) {
    case 0: {
        // Both captions are emptied first, otherwise an output not named this time would still
        // show its line from an earlier question.
        P.Trim_Caption[0][0] = P.Trim_Caption[1][0] = 0;
        for (int k = 0; k < 2; ++k)
            if (t.named[k] >= 0)
                clip_trim_get_clipname(t.named[k]);
        // Static because the window receives the pointer and the question is still open after this
        // function has returned.
        static char text[256];
        snprintf(text, sizeof text,
                 "This operation will cause the data to be\ndeleted.\n\n%s%s\nAre you sure you want to trim the clip?",
                 P.Trim_Caption[0], P.Trim_Caption[1]);
        CreateWindow(WIN_MBOXYESNO, "Frame Memory Trim", 1, (MsgArg)text, (MsgArg)&trimYes, 0);
        break;
    }
    case -1: CreateWindow(WIN_MBOX, "Trim", 2, (MsgArg) "The Start TC or Stop TC is not properly set.", 0, 0); break;
    case -2: CreateWindow(WIN_MBOX, "Trim", 2, (MsgArg) "This file is using for playback.", 0, 0); break;
    case -3: CreateWindow(WIN_MBOX, "Trim", 2, (MsgArg) "This file is locked.", 0, 0); break;
    default: break;
    }
    return t.result;
}

void clip_trim_sel_core()
{
    // Planned anew because playback, locks or trim points may have changed while the question was
    // open. The result code is not consulted; the send functions check each output again and skip
    // one that has become busy.
    const TrimPlan t = clip_trim_plan();
    const int p = pairBase();
    if (t.two) {
        // Both deletions go out before the first recall, so an output is not recalled between them
        // when the pair shows the two sides of one clip.
        clip_trim_send_delcmd(p);
        clip_trim_send_delcmd(p + 1);
        clip_trim_send_recallcmd(p);
        clip_trim_send_recallcmd(p + 1);
    } else {
        clip_trim_send_delcmd(P.Select);
        clip_trim_send_recallcmd(P.Select);
    }
}

ProcDef pc_fmem2_clip_play = {pc_fmem2_clip_play_proc, pc_fmem2_clip_play_create};

// ================================================================ Record

namespace {

// Short alias for the global record state, as P is for the play state.
Fm2ClipRecState& R = Fm2ClipRec;
const char* const ClipFreezePath = "Frame Mem@Edit@Freeze@Freeze Enable";
const char* const ExtClipFreezePath = "Frame Mem@Edit@Freeze@Ext Clip Enable";

int recSelect() { return Fm2Freeze.Select; }
int recProc() { return Fm2Freeze.Proc; }
// The processor the page records with: 1 in pair mode, else the selected one's.
int pairProc() { return FM2_IsPair() ? 1 : recProc() + 1; }
// With the mask link on, the first processor's box mask counts for both. The result is 0-based,
// unlike pairProc.
int maskRec() { return Fm2Freeze.FreezeMaskLink ? 0 : recProc(); }

char s_nameCell[16], s_durationCell[32];

void showCells()
{
    qlx_strncpy(s_nameCell, R.FileName, sizeof s_nameCell);
    // A duration of 0 means that none has been entered. It is shown as "Undefined", and the
    // recording then gets the free room as its length.
    qlx_strncpy(s_durationCell, R.FrameNum ? Frame2TC(R.FrameNum, 4) : "Undefined", sizeof s_durationCell);
    LS_SetNData(1, 1);
    LS_SetData(1, 0, 0, s_nameCell);
    LS_SetData(1, 1, 0, s_durationCell);
    LS_RedrawData(1);
}

void clip_record_update_btn()
{
    SendDummyTally("LOCAL@Clip@RecEnable@Clip", Bool(R.Clip_onoff));
    SendDummyTally("LOCAL@Clip@RecEnable@ExtClip", Bool(R.Extclip_onoff));
}

void clip_record_button_status()
{
    // This model has no separate Ext Clip button: the create function cuts button 34 off, so its
    // state is left alone here.
    if (RefSwr_Qlx1444())
        return;
    // Ext Clip needs extended capacity and is not offered on single-processor dual link. On the
    // QLX9444A it is limited to FM1 and FM2, that is selections 0 and 1.
    const bool off = RefSwrIs(SWR_TRZ3444) || (RefSwrIs(SWR_QLX9444A) && recSelect() > 1) ||
                     FMCtrl2_IsExtendedCapacity() != 1 || isSingleProc_DualLink();
    BT_SetDisable(34, off);
}

void clip_record_start_stop_btn_status()
{
    // Free frames of the store the lit target records to, 0 with neither lit. Pair mode and skip
    // halve the number in turn: 5 free frames give 2 in pair mode, which leaves the buttons
    // enabled, and 1 with skip as well, which disables them.
    int n = R.Clip_onoff ? SYS_StoreFree : R.Extclip_onoff ? SYS_StoreFree2 : 0;
    if (FM2_IsPair())
        n /= 2;
    if (isClipSkip())
        n /= 2;
    BT_SetDisable(49, n <= 1);
    BT_SetDisable(50, n <= 1);
}

void clip_record_frzenable_tly(const char* path, int n, const char* value)
{
    // A tally for a processor the page is not recording with is ignored. In pair mode that is
    // processor 2.
    if (n != pairProc())
        return;
    Fm2ClipRecRecord& c = R.ClipRec[n - 1];
    if (!strncmp(path, ClipFreezePath, strlen(ClipFreezePath)))
        c.freeze = IsTrue(value);
    else if (!strncmp(path, ExtClipFreezePath, strlen(ExtClipFreezePath)))
        c.ext = IsTrue(value);
    else
        return;
    // Recording counts as enabled when one of the two targets is on and the box mask that applies
    // is off. A mask that is on takes the lamps and the Start and Stop buttons away even though
    // the target stays on in the record.
    const Fm2ClipRecRecord& k = R.ClipRec[maskRec()];
    if ((c.freeze || c.ext) && !k.boxmask) {
        R.RecordEnable = 1;
        R.Clip_onoff = c.freeze;
        R.Extclip_onoff = c.ext;
        clip_record_update_btn();
        clip_record_button_status();
        clip_record_start_stop_btn_status();
    } else {
        R.RecordEnable = R.Clip_onoff = R.Extclip_onoff = 0;
        BT_SetDisable(49, 1);
        BT_SetDisable(50, 1);
        clip_record_update_btn();
        clip_record_button_status();
        if (Fm2Page.Folder_area)
            FM2_SetFolderAreaAmber(Fm2Page.Folder_area, -1);
    }
}

void clip_record_name_tally(int n, const char* value)
{
    if (n != pairProc())
        return;
    // The value has the form clip_record_name_send uses, for example "0,MC001": pair flag, then
    // the side letter and the name. The letter is dropped before the name is stored.
    char copy[CMD_LINE_SIZE];
    qlx_strncpy(copy, value, sizeof copy);
    char* parts[3];
    if (SplitVars(copy, parts, 3) != 2)
        return;
    qlx_strncpy(R.FileName, parts[1][0] ? parts[1] + 1 : "", sizeof R.FileName);
    showCells();
}

// Clip (ext 0) or Ext Clip (ext 1): off when lit, else on with the other target cleared here.
void recEnableSel(bool ext)
{
    const int a = pairProc();
    const char* path = ext ? ExtClipFreezePath : ClipFreezePath;
    // Switching off sends the command and nothing more; the lamp goes out when the tally arrives
    // in clip_record_frzenable_tly.
    if (ext ? R.Extclip_onoff : R.Clip_onoff) {
        Net_SendCommandFormat("put %s@PROC%d#false", path, a);
        return;
    }
    // The box mask goes off before the target goes on, because clip_record_frzenable_tly refuses
    // to enable recording while the mask is set.
    if (R.ClipRec[maskRec()].boxmask)
        Net_SendCommandFormat("put Frame Mem@Edit@Freeze@Box Mask@PROC%d#false", maskRec() + 1);
    // Clears the other target's stored flag at once. The next tally evaluates both flags together,
    // and an old one would light both lamps.
    if (ext ? R.Clip_onoff : R.Extclip_onoff)
        (ext ? R.ClipRec[a - 1].freeze : R.ClipRec[a - 1].ext) = 0;
    Net_SendCommandFormat("put %s@PROC%d#true", path, a);
    freeze_folder_set();
}

void clip_record_name_sel() { clip_record_name_ask("Name", R.FileName, clip_record_name_core); }

void clip_record_duration_sel()
{
    clip_record_duration_ask("Clip Duration", clip_record_room(), clip_record_duration_core);
}

// Without an entered duration the recording may use the whole free room.
void clip_record_sel(int record) { clip_record_start(record, R.FrameNum ? R.FrameNum : clip_record_room()); }

void recSubscriptions(const char* verb)
{
    for (int n = 1; n <= 2; ++n) {
        Net_SendCommandFormat("%s Frame Mem@Clip@Rec Name@PROC%d", verb, n);
        Net_SendCommandFormat("%s %s@PROC%d", verb, ExtClipFreezePath, n);
    }
    Net_SendCommandFormat("%s Frame Mem@Folder@Freeze Folder Set", verb);
}

int pc_fmem2_clip_record_create(int flag)
{
    if (!flag) {
        FM2_DestoryFolderAreaALL();
        Fm2Page.Folder_area = nullptr;
        recSubscriptions("remove");
        return 1;
    }
    // The page works on the freeze page's selection, so the current output is copied there before
    // pairProc and the button states are derived from it.
    Fm2Freeze.Select = FM2_GetSelect();
    Fm2Freeze.Proc = Fm2Freeze.Select & 1;
    for (int n = 1; n <= 2; ++n) {
        Net_SendCommandFormat("add Frame Mem@Clip@Rec Name@PROC%d", n);
        Net_SendCommandFormat("add %s@PROC%d", ExtClipFreezePath, n);
    }
    // Starts with the targets shown as off and a default name of C000; tallies replace these
    // values with the switcher's state.
    R.Clip_onoff = R.Extclip_onoff = R.RecordEnable = 0;
    clip_record_update_btn();
    qlx_strncpy(R.FileName, "C000", sizeof R.FileName);
    showCells();
    clip_record_button_status();
    clip_record_start_stop_btn_status();
    Fm2Page.Folder_id = init_folder_id(Fm2Page.Folder_id);
    Fm2Page.Folder_area = FM2_CreateFolderArea(80, Fm2Page.Folder_id);
    Net_SendCommand("add Frame Mem@Folder@Freeze Folder Set");
    // Here button 33 is the single Record Enable button, and Ext Clip is removed.
    if (RefSwr_Qlx1444()) {
        BT_SetCaption(33, "Record\nEnable");
        BT_SetGroup(33, "");
        BT_SetCutoff(34, 1);
    }
    return 0;
}

void recTally(const char* path, const char* value)
{
    int n;
    if (!strcmp(path, "Frame Mem@Edit@Freeze@Mask Link")) {
        // Tests above 0 let a path with another processor number fall through to the remaining
        // branches without indexing ClipRec. The assignments inside the conditions leave n set for
        // the branch taken.
        Fm2Freeze.FreezeMaskLink = IsTrue(value);
    } else if ((n = procOf(path, "Frame Mem@Edit@Freeze@Freeze Enable@PROC")) > 0 ||
               (n = procOf(path, "Frame Mem@Edit@Freeze@Ext Clip Enable@PROC")) > 0) {
        clip_record_frzenable_tly(path, n, value);
    } else if ((n = procOf(path, "Frame Mem@Edit@Freeze@Box Mask@PROC")) > 0) {
        // Stored without a new evaluation: the mask has its effect when the next freeze or Ext
        // Clip tally arrives or a target button is pressed.
        R.ClipRec[n - 1].boxmask = IsTrue(value);
    } else if ((n = procOf(path, "Frame Mem@Clip@Rec Name@PROC")) > 0) {
        clip_record_name_tally(n, value);
    } else if (!strcmp(path, "Frame Mem@Folder@Freeze Folder Set")) {
        // The folder is marked while recording is enabled; at other times the tally is dropped.
        if (R.RecordEnable && Fm2Page.Folder_area)
            FM2_SetFolderAreaAmber(Fm2Page.Folder_area, atoi(value));
    }
}

const routes::Route<bool (*)(const char* rest)> kRecButtons[] = {
    {"LOCAL@Clip@RecEnable@Clip", EXACT, callWith<recEnableSel, false>},
    {"LOCAL@Clip@RecEnable@ExtClip", EXACT, callWith<recEnableSel, true>},
    {"LOCAL@Clip@Record@Name", EXACT, call<clip_record_name_sel>},
    {"LOCAL@Clip@Record@Duration", EXACT, call<clip_record_duration_sel>},
    {"LOCAL@Clip@Record@Start", EXACT, callWith<clip_record_sel, 1>},
    {"LOCAL@Clip@Record@Stop", EXACT, callWith<clip_record_sel, 0>},
};

int pc_fmem2_clip_record_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx)
            recTally((const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL: routes::dispatchArg(kRecButtons, ax); break;
    case LMSG_FMSELCHANGE:
        Fm2Freeze.Select = (int)ax & 7;
        Fm2Freeze.Proc = Fm2Freeze.Select & 1;
        // Box Mask is asked before Freeze Enable, because the tally of the latter decides about
        // the buttons by looking at the stored mask.
        Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Box Mask@PROC%d", Fm2Freeze.Proc + 1);
        Net_SendCommandFormat("read Frame Mem@Edit@Freeze@Freeze Enable@PROC%d", Fm2Freeze.Proc + 1);
        // Ext Clip is not available past FM2 on this model. As its lamp is lit, recEnableSel takes
        // the switch-off branch.
        if (RefSwrIs(SWR_QLX9444A) && R.Extclip_onoff && Fm2Freeze.Select > 1)
            recEnableSel(true);
        else
            clip_record_button_status();
        break;
    case LMSG_FMPAIRCHANGE: clip_record_start_stop_btn_status(); break;
    case LMSG_FMFOLDERCHANGE: freeze_folder_change(ax); break;
    default: break;
    }
    return 0;
}

}  // namespace

// Longest recording the page offers, from the larger of the two stores. With 1001 free frames pair
// mode gives 500, and skip after that (500 + 1) / 2 = 250; skip alone gives 501.
int clip_record_room()
{
    int m = std::max(SYS_StoreFree, SYS_StoreFree2);
    if (FM2_IsPair())
        m /= 2;
    if (isClipSkip())
        m = (m + 1) / 2;
    return m;
}

void clip_record_duration_core(const char* text)
{
    if (!text)
        return;
    const int m = clip_record_room();
    // A leading T makes the entry relative to the present duration; without it the entry replaces
    // the duration. With room for 500 frames, an entry worth 600 becomes 500.
    int frames = text[0] == 'T' ? R.FrameNum + TC2Frame(text + 1) : TC2Frame(text);
    if (frames >= m)
        frames = m;
    // A relative entry below zero leaves the duration undefined rather than negative.
    if (frames < 0)
        frames = 0;
    // A recording holds at least two frames.
    if (frames == 1)
        frames = 2;
    R.FrameNum = frames;
    showCells();
    // An undefined duration is sent as the full room, although the cell shows "Undefined" and
    // FrameNum stays 0.
    Net_SendCommandFormat("put Frame Mem@Clip@Rec Len@PROC%d#%d,%d", pairProc(), pairFlag(), R.FrameNum ? R.FrameNum : m);
}

// Takes the keyboard's text. A name that ends up empty changes nothing; otherwise the cell shows
// the new name before the tally confirms it.
void clip_record_name_core(const char* text)
{
    char name[8];
    if (!clip_record_name_take(text, name))
        return;
    qlx_strncpy(R.FileName, name, sizeof R.FileName);
    showCells();
    clip_record_name_send(name);
}

void clip_record_name_ask(const char* title, const char* name, void (*done)(const char*))
{
    // Static, so the pointer given to the keyboard window stays valid after this function has
    // returned.
    static char text[12];
    qlx_strncpy(text, name, sizeof text);
    CreateWindow(WIN_KEYBOARD, title, (MsgArg)text, (MsgArg)done, 4, 0);
}

bool clip_record_name_take(const char* text, char (&name)[8])
{
    // Cuts the entry to four characters, the longest clip name that clip_trim_send_delcmd handles:
    // "ABCDEF" becomes "ABCD". A null counts as empty. StrFileName then works on the name in
    // place, so the test for an empty name has to come after it.
    snprintf(name, 5, "%s", text ? text : "");
    StrFileName(name);
    if (name[0])
        return true;
    CreateWindow(WIN_MBOX, "Invalid Name", 2, (MsgArg) "Empty...", 0, 0);
    return false;
}

void clip_record_name_send(const char* name)
{
    // The name goes out with the side letter M, which clip_record_name_tally strips again on the
    // way back.
    Net_SendCommandFormat("put Frame Mem@Clip@Rec Name@PROC%d#%d,M%s", pairProc(), pairFlag(), name);
}

void clip_record_duration_ask(const char* title, int room, void (*done)(const char*))
{
    // The limit travels as decimal text, in a static buffer for the same reason as the name in
    // clip_record_name_ask.
    static char maxText[16];
    snprintf(maxText, sizeof maxText, "%d", room);
    RefreshScreen();
    CreateWindow(WIN_NUMINPUT, title, (MsgArg) "0", (MsgArg)maxText, 1, (MsgArg)done);
}

void clip_record_start(int record, int frames)
{
    // The limit applies to starting; a stop passes. With 99 clips present a single recording may
    // still start, but a paired one is refused.
    if (record && FMCtrl_GetClipNum2() >= (FM2_IsPair() ? 99 : 100)) {
        PaneMessage_Create("Record", 2, "Cannot be executed.\nMaximum number of clips are created.");
        return;
    }
    // The output is 0-based and the processor in the path 1-based. FM4 in pair mode gives output 2
    // on PROC1; alone it gives output 3 on PROC2.
    const int output = FM2_IsPair() ? (recSelect() & ~1) : recSelect();
    Net_SendCommandFormat("put Frame Mem@Clip@Rec@PROC%d#%d,%d,%d,%d", pairProc(), pairFlag(), output, record ? 1 : 0,
                          frames);
}

ProcDef pc_fmem2_clip_record = {pc_fmem2_clip_record_proc, pc_fmem2_clip_record_create};

// ================================================================ Ancillary Enable

namespace {

// Last lamp state sent, and also the value the next button press reverses.
int Ancillary_onoff = 0;

// The lamp follows the current clip's flag in the model.
void ancillaryLamp()
{
    FmFileList* l = list();
    const FmFileEntry* e = l && l->current >= 0 && l->current < l->count ? l->entries[l->current] : nullptr;
    const int on = e && e->kind == 1 && FMCtrl_GetClipAncillary(e->id) == 1 ? 1 : 0;
    // Runs after nearly every message of the page, so a tally is sent on a change only.
    if (on != Ancillary_onoff) {
        Ancillary_onoff = on;
        SendDummyTally("LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable", Bool(on));
    }
}

// Gives the selected clips one common state, the opposite of the lamp. If the current clip is
// enabled, the selected clips are all switched off, including those already off. The lamp follows
// once the model has changed.
void ancillary_enable_button()
{
    FmFileList* l = list();
    if (!l)
        return;
    const int state = Ancillary_onoff != 1 ? 1 : 0;
    for (int i = 0; i < l->count; ++i) {
        const FmFileEntry* e = l->entries[i];
        // Entries that are not clips and clips whose flag reads 255 get no command.
        if (!e->selected || e->kind != 1 || FMCtrl_GetClipAncillary(e->id) == 255)
            continue;
        Net_SendCommandFormat("put Frame Mem@Clip@Ancillary Playback Enable#%d,%c%s,%d", FM2_IsFileListPair(l, i),
                              FMCtrl_IsClipMain(e->id) ? 'M' : 'S', FM2_GetFileListName(l, i), state);
    }
}

int pc_fmem2_clip_ancillaryenable_create(int flag)
{
    if (!flag) {
        fm2_leave_file_page();
        return 1;
    }
    // The stored state and the lamp are reset together: ancillaryLamp compares against the stored
    // value and would send nothing for a clip that is off.
    Ancillary_onoff = 0;
    SendDummyTally("LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable", "false");
    if (openFileArea(198, 322, 5))
        init_selected_idx();
    Fm2FileSel.Nb_num_val = 1;
    const int n = list() ? list()->count : 0;
    // An empty or missing list still gives the valid range 1 to 1.
    NB_SetMinMax(2, 1, n > 0 ? n : 1);
    NB_SetVar(2, 1);
    Fm2FileSel.Select_all_onoff = 0;
    remember_current_file();
    remember_top_line();
    Fm2Page.Folder_area = FM2_CreateFolderArea(80, Fm2Page.Folder_id);
    if (!SYS_FmemAncillary)
        BT_SetDisable(54, 1);
    ancillaryLamp();
    return 0;
}

int pc_fmem2_clip_ancillaryenable_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    FmFileArea* area = Fm2Page.File_area;
    switch (type) {
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@Frame Mem@File@Delete@Select All"))
            select_all_button();
        else if (IsPath(ax, "LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable"))
            ancillary_enable_button();
        break;
    case LMSG_FMREGSEL:
        if (area && (FmFileArea*)ax == area)
            file_thumnail_sel((int)bx);
        break;
    case LMSG_KNOBVAR:
        if (!area)
            break;
        // The knob counts files from 1 and the list from 0, so a value below 1 is ignored and 1 is
        // subtracted.
        if ((int)ax == 1 && (int)bx >= 1) {
            file_thumnail_sel((int)bx - 1);
            FM2_MoveFileArea(area, (int)bx - 1);
            remember_top_line();
        } else if ((int)ax == 2 && (int)bx >= 1) {
            NB_SetVar(2, (int)bx);
            num_nb((int)bx);
            remember_current_file();
            remember_top_line();
        } else if ((int)ax == 3 && (int)bx >= 0) {
            NB_SetVar(3, (int)bx);
            FM2_MoveSelectedFileListFrame(area->list, (int)bx);
        }
        break;
    case LMSG_SBSEL: remember_top_line(); break;
    case LMSG_FMCTRLCHANGE:
        // Value 2 refreshes the status list and 0 rebuilds the file list; other values change
        // nothing here except through the lamp check at the end.
        if ((int)bx == 2)
            disp_status_ls();
        else if ((int)bx == 0 && area)
            file_rebuild_keep(FM2_KIND_CLIP);
        break;
    case LMSG_FMFOLDERCHANGE:
        // A message without an area makes the page ask again; one from a folder area other than
        // the page's own is ignored.
        if (ax == 0) {
            Page_AskAgain();
        } else if (area && (FmFolderArea*)ax == Fm2Page.Folder_area) {
            // The folder id must be updated before the list is refilled from it. The Num knob, the
            // selected index and Select All then start afresh, as their old values referred to the
            // previous folder's files.
            Fm2Page.Folder_id = FMCtrl_GetFolderId(Fm2Page.Folder_area->selected);
            init_recall_file_list(FM2_KIND_CLIP);
            Fm2FileSel.Nb_num_val = 1;
            const int n = list()->count;
            NB_SetMinMax(2, 1, n > 0 ? n : 1);
            NB_SetVar(2, 1);
            init_selected_idx();
            init_select_all_button();
        }
        break;
    default: break;
    }
    // The current entry or its flag may have changed with the message just handled, so the lamp is
    // checked last. Ticks are left out while no file area exists.
    if (type != MSG_TICK || area)
        ancillaryLamp();
    return 0;
}

}  // namespace

ProcDef pc_fmem2_clip_ancillaryenable = {pc_fmem2_clip_ancillaryenable_proc, pc_fmem2_clip_ancillaryenable_create};

// Puts the state kept in this module back to its defaults. Fm2Page, Fm2FileSel and Fm2Freeze are
// shared with other pages and are not touched.
void Fm2Clip_Reset()
{
    Fm2ClipPlay = Fm2ClipPlayState{};
    Fm2ClipRec = Fm2ClipRecState{};
    Ancillary_onoff = 0;
}

// ================================================================ page rows

#define CLIP_RECALL_SLOTS(vf, vftab, hf, hftab)                                                              \
    PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf, vftab), PAGE_SLOT(OBJ_HF, hf, hftab),    \
               PAGE_SLOT(OBJ_BT, bt_fmem2_clip_recall, 0), PAGE_SLOT(OBJ_LS, ls_fmem2_clip_recall, 0),           \
               PAGE_SLOT(OBJ_NB, nb_fmem2_clip_recall, 0), PAGE_SLOT(OBJ_FM2, &fm_fmem2_clip_recall, 0),         \
               PAGE_SLOT(OBJ_PC, &pc_fmem2_clip_recall, 0))
// The M/E pages use the recall page's tables and proc unchanged; the row supplies the id, the bank
// name and the two frame menus.
#define ME_CLIP_ROW(id, bank, vf, hf) \
    PAGE_ROW(id, PAGE_NAMES(bank, "Misc", "Clip Transition", "Clip"), CLIP_RECALL_SLOTS(vf, 7, hf, 6))

// The ids carry meaning for the code: meSideBlocked tells main from sub banks and M/E from Frame
// Memory pages by their numeric range, so a new M/E row has to stay within the matching range.
const PageRecord PageRows_Fmem2Clip[] = {
    PAGE_ROW(0x25210000, PAGE_NAMES("Frame Memory", "Clip", "Recall"),
             CLIP_RECALL_SLOTS(vf_fmem2, 2, hf_fmem2_clip, 1)),
    ME_CLIP_ROW(0x11760001, "M/E-1", vf_me1, hf_me_misc),
    ME_CLIP_ROW(0x12760001, "M/E-2", vf_me2, hf_me_misc),
    ME_CLIP_ROW(0x13760001, "M/E-3", vf_me3, hf_me_misc),
    ME_CLIP_ROW(0x14760001, "PGM/PST", vf_pp, hf_me_misc),
    ME_CLIP_ROW(0x15760001, "M/E-1", vf_me1, hf_me_misc_sub),
    ME_CLIP_ROW(0x16760001, "M/E-2", vf_me2, hf_me_misc_sub),
    ME_CLIP_ROW(0x17760001, "M/E-3", vf_me3, hf_me_misc_sub),
    ME_CLIP_ROW(0x18760001, "PGM/PST", vf_pp, hf_me_misc_sub),
    PAGE_GROUP_ROW(0x25220000, PAGE_NAMES("Frame Memory", "Clip", "Play"),
                   PAGE_MAIN_FRAME(vf_fmem2, 2, hf_fmem2_clip, 2), PAGE_BT(bt_fmem2_clip_play),
                   PAGE_NB(nb_fmem2_clip_play), PAGE_SLOT(OBJ_FM2, &fm_fmem2_clip_play, 0),
                   PAGE_PC(pc_fmem2_clip_play)),
    PAGE_GROUP_ROW(0x25230000, PAGE_NAMES("Frame Memory", "Clip", "Record"),
                   PAGE_MAIN_FRAME(vf_fmem2, 2, hf_fmem2_clip, 3), PAGE_BT(bt_fmem2_clip_record),
                   PAGE_LS(ls_fmem2_clip_record), PAGE_NB(nb_non), PAGE_SLOT(OBJ_FM2, &fm_fmem2_clip_record, 0),
                   PAGE_PC(pc_fmem2_clip_record)),
    PAGE_GROUP_ROW(0x25250000, PAGE_NAMES("Frame Memory", "Clip", "Ancillary Enable"),
                   PAGE_MAIN_FRAME(vf_fmem2, 2, hf_fmem2_clip, 5), PAGE_BT(bt_fmem2_clip_ancillaryenable),
                   PAGE_LS(ls_fmem2_file), PAGE_NB(nb_fmem2_clip_ancillaryenable),
                   PAGE_SLOT(OBJ_FM2, &fm_fmem2_clip_ancillaryenable, 0), PAGE_PC(pc_fmem2_clip_ancillaryenable)),
    PAGE_ROWS_END,
};
#undef ME_CLIP_ROW
#undef CLIP_RECALL_SLOTS
