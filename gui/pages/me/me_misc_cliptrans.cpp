// The Clip Transition page of every bank and its Sub program: direction and timing of a clip
// over the background transition.
#include "pages/me/me_misc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/opkit/me_frame.h"
#include "pages/me/me_misc_area.h"
#include "pages/me/me_wipess.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/nb_tables.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"
#include "widgets/st_me.h"

// ================================================================ Clip Transition page

char ClipTransCmdHeader[1024];
// Ends without an "@", unlike ClipTransCmdHeader and TransTypeCmdHeader, so each format that uses
// it writes the "@" itself.
char CmdHeader[16];
char Clip_trans_type[10] = "Off";
int32_t Wipe_direction[3], FXUWipe_direction[3];
int32_t Mainsub_status_check = 1;
int32_t Select_btn_id[8] = {33, 33, 33, 33, 33, 33, 33, 33};
int32_t Select_btn_id_idx = 0;
// The order is a contract: entry d belongs to button 49 + d and to index d of Wipe_direction and
// FXUWipe_direction. The texts are also the last part of the command paths, so they are not free
// captions.
const char* const Dir_str[3] = {"Normal", "Normal/Reverse", "Reverse"};

namespace {
// "~2" stands for the first two levels of the page path (bank and "Misc"), "~1" for the bank alone
// and "~" for the whole page path. These items therefore belong to the Transition page, not to
// this one.
#define CT2 "~2@Transition@Transition Type@"
KnobDef nb_me_misc_cliptrans_transtype_supermix[] = {
    NB_ROW(0x02, "A Gain", NBF_2DEC, 0, 100, CT2 "Super Mix@A Gain", 0),
    NB_ROW(0x03, "B Gain", NBF_2DEC, 0, 100, CT2 "Super Mix@B Gain", 0),
    NB_END,
};
KnobDef nb_me_misc_cliptrans_transtype_presetcolormix[] = {
    NB_HSL_ROWS(0x02, CT2 "Preset Color Mix@"),
    NB_END,
};
// The knob numbers 1 and 2 are matched again in LMSG_KNOBDEFAULT, where they pick the start or the
// stop point to reset. Renumber both places together.
KnobDef nb_me_misc_cliptrans_bkgd_transition[] = {
    NB_ROW(0x01, "BKGD Trans\nStart", NBF_INT, 0, 999, "~@BKGD Start TC", 0),
    NB_ROW(0x02, "BKGD Trans\nStop", NBF_INT, 0, 999, "~@BKGD Stop TC", 0),
    NB_END,
};
KnobDef nb_me_misc_cliptrans_clip[] = NB_ONE_KNOB("Clip Start", NBF_INT, 0, 999, "~@Start TC");
}  // namespace

// Expands to left, top, right, bottom. Columns are 98 apart and 84 wide: column 3 runs from x =
// 112 + 294 = 406 to 196 + 294 = 490.
#define CTROW(i, y1, y2) 112 + 98 * (i), y1, 196 + 98 * (i), y2
// The id gives the column, so ids must run on from 17: id 20 lands in column 3. A knob of 0 means
// the button brings no knob column.
#define BKGD(id, caption, name, knob) \
    BT_ROW(id, caption, "BKGD Transition Type", BTT_TOGGLE, CTROW(id - 17, 272, 337), BT_NORMAL, knob, 0, CT2 name "#*")
// Ids 49 to 51 must stay consecutive and in the order of Dir_str, since the code reaches them as
// 49 + d. The caption of 34 and the groups of 49 to 53 are only start values; cliptrans_captions
// replaces them.
ButtonDef bt_me_misc_cliptrans[] = {
    BKGD(17, "Mix", "Mix", 0),
    BKGD(18, "Nam", "Nam", 0),
    BKGD(19, "Super Mix", "Super Mix", nb_me_misc_cliptrans_transtype_supermix),
    BKGD(20, "Preset\nColor Mix", "Preset Color Mix", nb_me_misc_cliptrans_transtype_presetcolormix),
    BKGD(21, "Wipe", "Wipe", 0),
    BKGD(22, "FXU Wipe", "FXU Wipe", 0),
    BT_ROW(33, "BKGD\nTransition", "Select", BTT_TOGGLE, CTROW(0, 360, 425), BT_NORMAL,
           nb_me_misc_cliptrans_bkgd_transition, 0, "LOCAL@BKGD Transition#*"),
    BT_ROW(34, "FM1&2\nClip", "Select", BTT_TOGGLE, CTROW(1, 360, 425), BT_NORMAL, nb_me_misc_cliptrans_clip, 0,
           "LOCAL@Clip#*"),
    BT_JUMPTO(36, "Transition", nullptr, CTROW(3, 360, 425), "+11710000"),
    BT_JUMPTO(37, "Clip", nullptr, CTROW(4, 360, 425), "+11760001"),
    BT_JUMPTO(38, "Snapshot", nullptr, CTROW(5, 360, 425), "+11770000"),
    BT_BUTTON(49, "Normal", nullptr, BTT_TOGGLE, CTROW(0, 448, 513), "LOCAL@Normal"),
    BT_BUTTON(50, "Normal/\nReverse", nullptr, BTT_TOGGLE, CTROW(1, 448, 513), "LOCAL@Normal/Reverse"),
    BT_BUTTON(51, "Reverse", nullptr, BTT_TOGGLE, CTROW(2, 448, 513), "LOCAL@Reverse"),
    BT_BUTTON(52, "Start", nullptr, BTT_EXECUTE, CTROW(3, 448, 513), "LOCAL@Start#*"),
    BT_BUTTON(53, "Stop", nullptr, BTT_EXECUTE, CTROW(4, 448, 513), "LOCAL@Stop#*"),
    BT_BUTTON(54, "Timing\nReset", nullptr, BTT_EXECUTE, CTROW(5, 448, 513), "LOCAL@Timing Reset#*"),
    BT_END,
};
#undef BKGD
#undef CTROW
#undef CT2

namespace {
// The first letter is enough: the clip types all start with "FM", while "Off" starts with "O".
bool clipChosen() { return Clip_trans_type[0] == 'F'; }
// The page has two modes, chosen by buttons 33 and 34. The mode decides what the direction, Start
// and Stop buttons show and which paths they write.
bool bkgdMode() { return Select_btn_id[Select_btn_id_idx] == 33; }
// 1 once this visit subscribed the timing points (on the first knob column).
int TimingSubscribed = 0;
// 1 while every button of the page is greyed.
bool ClipGreyed = true;

// Expands the "~" before sending: on M/E-1, "~@Set Start TC#Current" goes out as "put
// M/E-1@Misc@Clip Transition@Set Start TC#Current".
void putDecoded(const char* path)
{
    char line[CMD_LINE_SIZE];
    decode(line, sizeof line, path);
    Net_SendCommandFormat("put %s", line);
}

// Only asks; the values come in as tallies, which busDirectionTally stores in the direction
// arrays.
void readDirections(const char* bus)
{
    for (const char* d : Dir_str)
        Net_SendCommandFormat("read %s@%s@Edge/Direction@Direction@%s", CmdHeader, bus, d);
}

void cliptrans_captions()
{
    // Static, so the strings outlive this call, however the button widget keeps them.
    static char caption[24];
    // With the clip transition off there is no type to name, so "FM1&2" stands in. With "FM3&4"
    // the button reads "FM3&4\nClip" and the group "@FM3&4 Clip Direction".
    const char* clip = clipChosen() ? Clip_trans_type : "FM1&2";
    snprintf(caption, sizeof caption, "%s\nClip", clip);
    BT_SetCaption(34, caption);
    static char dirGroup[40], timeGroup[40];
    if (bkgdMode()) {
        snprintf(dirGroup, sizeof dirGroup, "@BKGD Transition Direction");
        snprintf(timeGroup, sizeof timeGroup, "@BKGD Transition Set Timing");
    } else {
        snprintf(dirGroup, sizeof dirGroup, "@%s Clip Direction", clip);
        snprintf(timeGroup, sizeof timeGroup, "@%s Clip Set Timing", clip);
    }
    for (int id = 49; id <= 51; ++id)
        BT_SetGroup(id, dirGroup);
    // Timing Reset (54) keeps its group, as it clears the points of both modes.
    BT_SetGroup(52, timeGroup);
    BT_SetGroup(53, timeGroup);
}

void cliptrans_startstop()
{
    // A direction tally can come in while the page is greyed; without this test it would enable
    // Start or Stop again.
    if (ClipGreyed)
        return;
    if (bkgdMode()) {
        BT_SetDisable(52, 0);
        BT_SetDisable(53, 0);
        return;
    }
    // A clip has one timing point, "Start TC". Played forward it is set with Start, in reverse
    // with Stop, so just one of the two buttons is enabled. The background transition has a point
    // for each.
    const bool reverse = BT_GetOnOff(51) != 0;
    BT_SetDisable(52, reverse ? 1 : 0);
    BT_SetDisable(53, reverse ? 0 : 1);
}

void cliptrans_grayout()
{
    static const int kAll[] = {17, 18, 19, 20, 21, 22, 33, 34, 36, 37, 38, 49, 50, 51, 52, 53, 54};
    const int n = sizeof kAll / sizeof kAll[0];
    // Mainsub_status_check holds the status that means the bank is in use only as the other
    // program: 1 on a main page, 0 on a Sub page. The page is greyed then, and also while no clip
    // transition is chosen.
    ClipGreyed = MainSubAssign_StatusCheck() == Mainsub_status_check || !clipChosen();
    if (ClipGreyed) {
        disableAll(kAll, n, 1);
        return;
    }
    // Everything is enabled first and the exceptions are disabled afterwards. In the reverse order
    // this call would undo them.
    disableAll(kAll, n, 0);
    if (bkgdMode()) {
        const bool wipe = TransTypeBtn[4] != 0, fxu = TransTypeBtn[5] != 0;
        if (wipe)
            readDirections("Wipe");
        // Mix, Nam and the other types without a wipe have no direction, so the buttons are fixed
        // at Normal and disabled. Start and Stop stay usable, because the timing still applies.
        if (!wipe && !fxu) {
            SendDummyTally("LOCAL@Normal#true");
            SendDummyTally("LOCAL@Normal/Reverse#false");
            SendDummyTally("LOCAL@Reverse#false");
            for (int id = 49; id <= 51; ++id)
                BT_SetDisable(id, 1);
            cliptrans_startstop();
            return;
        }
        if (fxu)
            readDirections("FXU Wipe");
    } else {
        for (const char* d : Dir_str)
            Net_SendCommandFormat("read %sClip Direction@%s", ClipTransCmdHeader, d);
    }
    for (int id = 49; id <= 51; ++id)
        BT_SetDisable(id, 0);
    cliptrans_startstop();
}

void cliptrans_directions()
{
    // In clip mode the same three buttons show the direction of the clip, so wipe directions are
    // stored but not shown.
    if (!bkgdMode())
        return;
    const bool wipe = TransTypeBtn[4] != 0, fxu = TransTypeBtn[5] != 0;
    if (!wipe && !fxu)
        return;
    char line[64];
    for (int d = 0; d < 3; ++d) {
        // Wipe and FXU Wipe can both be on. A button lights when either one has that direction:
        // Wipe at Normal and FXU Wipe at Reverse light both Normal and Reverse.
        const bool on = (wipe && Wipe_direction[d]) || (fxu && FXUWipe_direction[d]);
        snprintf(line, sizeof line, "LOCAL@%s#%s", Dir_str[d], Bool(on));
        SendDummyTally(line);
    }
}

void cliptrans_select(int id)
{
    // Stored first, because the captions and the greying below ask bkgdMode. The entry belongs to
    // this bank and program, so the choice is found again on the next visit.
    Select_btn_id[Select_btn_id_idx] = id;
    SendDummyTally("LOCAL@BKGD Transition", Bool(id == 33));
    SendDummyTally("LOCAL@Clip", Bool(id == 34));
    cliptrans_captions();
    cliptrans_grayout();
}

void cliptrans_direction_touch(int d)
{
    // Sends the opposite of what the button shows and changes no button itself; the lamps follow
    // the tallies.
    const char* value = ToggleBool(BT_GetOnOff(49 + d));
    if (!bkgdMode()) {
        Net_SendCommandFormat("put %sClip Direction@%s#%s", ClipTransCmdHeader, Dir_str[d], value);
        return;
    }
    // Two separate tests, not either/or: with both wipe types on, both get the new direction.
    if (TransTypeBtn[4])
        Net_SendCommandFormat("put %s@Wipe@Edge/Direction@Direction@%s#%s", CmdHeader, Dir_str[d], value);
    if (TransTypeBtn[5])
        Net_SendCommandFormat("put %s@FXU Wipe@Edge/Direction@Direction@%s#%s", CmdHeader, Dir_str[d], value);
}

void cliptrans_btnsel(const char* path)
{
    if (strcmp(path, "LOCAL@BKGD Transition") == 0) {
        cliptrans_select(33);
    } else if (strcmp(path, "LOCAL@Clip") == 0) {
        cliptrans_select(34);
    } else if (strcmp(path, "LOCAL@Start") == 0) {
        putDecoded(bkgdMode() ? "~@Set BKGD Start TC#Current" : "~@Set Start TC#Current");
    } else if (strcmp(path, "LOCAL@Stop") == 0) {
        // In clip mode the clip runs in reverse: its start point is where it stops.
        putDecoded(bkgdMode() ? "~@Set BKGD Stop TC#Current" : "~@Set Start TC#Current");
    } else if (strcmp(path, "LOCAL@Timing Reset") == 0) {
        putDecoded("~@Set Start TC#Clear");
        putDecoded("~@Set BKGD Start TC#Clear");
        putDecoded("~@Set BKGD Stop TC#Clear");
    } else {
        // Whole paths are compared, since "LOCAL@Normal" is also the start of
        // "LOCAL@Normal/Reverse".
        for (int d = 0; d < 3; ++d) {
            char want[32];
            snprintf(want, sizeof want, "LOCAL@%s", Dir_str[d]);
            if (strcmp(path, want) == 0)
                cliptrans_direction_touch(d);
        }
    }
}

// The verb is "add" or "remove". One list for both keeps the subscriptions balanced.
void timingSubscriptions(const char* verb)
{
    for (const char* item : {"Start TC", "BKGD Start TC", "BKGD Stop TC"})
        Net_SendCommandFormat("%s %s%s", verb, ClipTransCmdHeader, item);
}

// The tally of a wipe direction below the bank: 1 when it was one.
bool busDirectionTally(const char* path, const char* value)
{
    const size_t n = strlen(CmdHeader);
    // Only this bank and program: "M/E-1" is also the start of "M/E-1 SUB".
    if (strncmp(path, CmdHeader, n) != 0 || path[n] != '@')
        return false;
    static const char* const kOrder[3] = {"Normal/Reverse", "Normal", "Reverse"};
    static const int kIndex[3] = {1, 0, 2};
    for (int bus = 0; bus < 2; ++bus) {
        const char* head = bus ? "@FXU Wipe@Edge/Direction@Direction@" : "@Wipe@Edge/Direction@Direction@";
        // The text must follow the bank name at once; a match further along the path does not
        // count.
        const char* at = strstr(path + n, head);
        if (!at || at != path + n)
            continue;
        const char* dir = at + strlen(head);
        for (int k = 0; k < 3; ++k)
            if (strcmp(dir, kOrder[k]) == 0) {
                (bus ? FXUWipe_direction : Wipe_direction)[kIndex[k]] = value[0] == 't';
                cliptrans_directions();
                return true;
            }
    }
    return false;
}

void cliptrans_tally(const char* path, const char* value)
{
    if (strstr(path, TransTypeCmdHeader)) {
        // The rate lies below the path of Mix but is no on/off state of the type, so it is dropped
        // before typeOfPath.
        if (strstr(path, "@Transition Type@Mix@Transition Rate"))
            return;
        const int t = typeOfPath(path);
        if (t >= 0) {
            // Other values leave the type as it was. A change of type can add or take away the
            // wipe direction, hence the new greying.
            if (value[0] == 't' || value[0] == 'f') {
                TransTypeBtn[t] = value[0] == 't';
                cliptrans_grayout();
            }
        } else if (strstr(path, "@Clip Transition Type")) {
            keep(Clip_trans_type, sizeof Clip_trans_type, value);
            cliptrans_captions();
            cliptrans_grayout();
        } else if (strstr(path, "@Preset Color Mix Fill")) {
            // The colour knobs belong to a flat colour fill only. A value other than these two
            // leaves the knob column as it is.
            if (strcmp(value, "Flat Color") == 0)
                BT_SetKnob(20, (intptr_t)nb_me_misc_cliptrans_transtype_presetcolormix);
            else if (strcmp(value, "Util2 Bus") == 0)
                BT_SetKnob(20, 0);
        } else if (strstr(path, "@Next Transition")) {
            sendNextTransitionReads(TransTypeCmdHeader);
            if (TransTypeBtn[4])
                readDirections("Wipe");
            if (TransTypeBtn[5])
                readDirections("FXU Wipe");
        }
        return;
    }
    if (strstr(path, ClipTransCmdHeader) && !strstr(path, "@Current")) {
        // The longer name comes first because strstr finds "@Clip Direction@Normal" in the
        // Normal/Reverse path too. kIndex leads back to Dir_str: k = 0 is entry 1,
        // "Normal/Reverse".
        static const char* const kOrder[3] = {"@Clip Direction@Normal/Reverse", "@Clip Direction@Normal",
                                              "@Clip Direction@Reverse"};
        static const int kIndex[3] = {1, 0, 2};
        for (int k = 0; k < 3; ++k)
            if (strstr(path, kOrder[k])) {
                // In background mode the buttons show the wipe direction, so a clip tally is
                // dropped. Nothing is lost: choosing Clip reads the clip directions again.
                if (!bkgdMode()) {
                    char local[32];
                    snprintf(local, sizeof local, "LOCAL@%s", Dir_str[kIndex[k]]);
                    SendDummyTally(local, value);
                    // Comes after the local tally, as it decides by the state of the Reverse
                    // button.
                    cliptrans_startstop();
                }
                return;
            }
        return;
    }
    busDirectionTally(path, value);
}

int pc_me_misc_cliptrans_create(int on)
{
    if (!on) {
        // The paths added on entry are the ones removed.
        Net_SendCommandFormat("remove %sPreset Color Mix Fill", TransTypeCmdHeader);
        Net_SendCommandFormat("remove %sNext Transition", TransTypeCmdHeader);
        Net_SendCommandFormat("remove %s@Wipe@Edge/Direction@Direction@Normal", CmdHeader);
        Net_SendCommandFormat("remove %s@FXU Wipe@Edge/Direction@Direction@Normal", CmdHeader);
        Net_SendCommandFormat("remove %sClip Direction@Normal", ClipTransCmdHeader);
        if (TimingSubscribed)
            timingSubscriptions("remove");
        TimingSubscribed = 0;
        return 1;
    }
    const bool sub = isNowPageME(0) == 2;
    const int bank = me_tree_bank();
    // Main programs use 0 to 3, Sub programs 4 to 7: bank 1 on its Sub page gives 5. A bank
    // outside 0 to 2 counts as PGM/PST, which keeps the index within the array.
    Select_btn_id_idx = (bank >= 0 && bank < 3 ? bank : 3) + (sub ? 4 : 0);
    Mainsub_status_check = sub ? 0 : 1;
    // Values of the bank shown before must not carry over. With "Off" the page starts greyed,
    // until a tally names a clip transition.
    keep(Clip_trans_type, sizeof Clip_trans_type, "Off");
    memset(TransTypeBtn, 0, sizeof TransTypeBtn);
    memset(Wipe_direction, 0, sizeof Wipe_direction);
    memset(FXUWipe_direction, 0, sizeof FXUWipe_direction);
    TimingSubscribed = 0;
    ClipGreyed = true;
    TDL_Rect(108, 77, 688, 250, 0xFFFFFF);
    TDL_UpdateRect(108, 77, 688, 250);
    // The three prefixes must be ready before the add commands and before cliptrans_select, which
    // may send reads. Leaving the page builds its remove commands from them too.
    decode(TransTypeCmdHeader, sizeof TransTypeCmdHeader, "~2@Transition@");
    decode(ClipTransCmdHeader, sizeof ClipTransCmdHeader, "~@");
    decode(CmdHeader, sizeof CmdHeader, "~1");
    Net_SendCommandFormat("add %sPreset Color Mix Fill", TransTypeCmdHeader);
    Net_SendCommandFormat("add %sNext Transition", TransTypeCmdHeader);
    Net_SendCommandFormat("add %s@Wipe@Edge/Direction@Direction@Normal", CmdHeader);
    Net_SendCommandFormat("add %s@FXU Wipe@Edge/Direction@Direction@Normal", CmdHeader);
    Net_SendCommandFormat("add %sClip Direction@Normal", ClipTransCmdHeader);
    cliptrans_select(Select_btn_id[Select_btn_id_idx]);
    return 0;
}

int pc_me_misc_cliptrans_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
        case MSG_TALLY:
            if (ax && bx) {
                char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
                // Works on copies, so commands and local tallies sent while handling this one
                // cannot change the text being read.
                keep(path, sizeof path, (const char*)ax);
                keep(value, sizeof value, (const char*)bx);
                cliptrans_tally(path, value);
            }
            break;
        case LMSG_BTNSEL:
            if (ax) {
                char path[CMD_LINE_SIZE];
                keep(path, sizeof path, (const char*)ax);
                cliptrans_btnsel(path);
            }
            break;
        case LMSG_KNOBCREATE:
            // Each knob column shows the timing points: subscribed once a visit, removed on leaving.
            if (!TimingSubscribed) {
                timingSubscriptions("add");
                TimingSubscribed = 1;
            }
            break;
        case LMSG_KNOBDEFAULT: {
            // The owner is the button whose knob column is showing. Knobs of other columns, such
            // as Super Mix, leave the line empty and nothing is sent.
            const int owner = BT_GetKnobAssign(), knob = (int)ax;
            char line[CMD_LINE_SIZE] = "";
            if (owner == 33 && knob == 1)
                decode(line, sizeof line, "~@Set BKGD Start TC");
            else if (owner == 33 && knob == 2)
                decode(line, sizeof line, "~@Set BKGD Stop TC");
            else if (owner == 34 && knob == 1)
                decode(line, sizeof line, "~@Set Start TC");
            if (line[0])
                Net_SendCommandFormat("default %s", line);
            break;
        }
        default:
            break;
    }
    return 0;
}
}  // namespace

ProcDef pc_me_misc_cliptrans = {pc_me_misc_cliptrans_proc, pc_me_misc_cliptrans_create};

// Sends no commands and leaves TransTypeBtn and TransTypeCmdHeader alone, although this page
// writes them as well.
void MeMiscClipTrans_Reset()
{
    memset(ClipTransCmdHeader, 0, sizeof ClipTransCmdHeader);
    memset(CmdHeader, 0, sizeof CmdHeader);
    keep(Clip_trans_type, sizeof Clip_trans_type, "Off");
    memset(Wipe_direction, 0, sizeof Wipe_direction);
    memset(FXUWipe_direction, 0, sizeof FXUWipe_direction);
    Mainsub_status_check = 1;
    // The choices per bank go back to BKGD Transition only here; entering or leaving the page
    // keeps them.
    for (int32_t& id : Select_btn_id)
        id = 33;
    Select_btn_id_idx = 0;
    TimingSubscribed = 0;
    ClipGreyed = true;
}
