// The Misc pages of every bank and its Sub program: Transition (next transition type and the
// clip transitions), Video Process, Clip Transition (direction and timing of a clip over the
// background transition) and the Snapshot pad. Tables are written for M/E-1 ("~" paths, ids in
// their 0x11xxxxxx form); the controllers build their paths from the page on screen.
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
#include "pages/me/me_frame.h"
#include "pages/me/me_knobs.h"
#include "pages/me/me_wipess.h"
#include "pages/opsetup/opsetup_hooks.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/nb_tables.h"
#include "widgets/rows.h"
#include "widgets/st_me.h"

namespace {

void keep(char* out, size_t size, const char* text) { qlx_strncpy(out, text ? text : "", (unsigned)size); }

// 1 while the panel uses the bank of the page on screen only as the other program.
bool otherProgramOnly()
{
    const int s = MainSubAssign_StatusCheck();
    return isNowPageME(0) == 2 ? s == 0 : s == 1;
}

void disableAll(const int* ids, int n, int disable)
{
    for (int i = 0; i < n; ++i)
        BT_SetDisable(ids[i], disable);
}

void decode(char* out, size_t size, const char* path) { DecodeCommand(out, path, (int)size); }

}  // namespace

// ================================================================ Transition pages

char TransTypeCmdHeader[1024];
int32_t TransTypeBtn[6];
int32_t ClipTransTypeBtnId = 0;
const char* const TransTypeCmd[6] = {"Mix", "Nam", "Super Mix", "Preset Color Mix", "Wipe", "FXU Wipe"};
const char* const ClipTransTypeCmdVal[4] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};

namespace {
#define TTK "~@Transition Type@"
#define RATE(type) NB_ROW(0x01, "Transition\nRate", NBF_INT, 0, 999, TTK type "@Transition Rate", 0)
KnobDef nb_me_misc_trans_transtype_mix[] = {RATE("Mix"), NB_END};
KnobDef nb_me_misc_trans_transtype_nam[] = {RATE("Nam"), NB_END};
KnobDef nb_me_misc_trans_transtype_supermix[] = {
    RATE("Super Mix"),
    NB_ROW(0x02, "A Gain", NBF_2DEC, 0, 100, TTK "Super Mix@A Gain", 0),
    NB_ROW(0x03, "B Gain", NBF_2DEC, 0, 100, TTK "Super Mix@B Gain", 0),
    NB_END,
};
KnobDef nb_me_misc_trans_transtype_wipe[] = {RATE("Wipe"), NB_END};
KnobDef nb_me_misc_trans_transtype_fxuwipe[] = {RATE("FXU Wipe"), NB_END};
KnobDef nb_me_misc_trans_presetcolormixfill[] = ME_HSL_KNOBS(TTK "Preset Color Mix@");
#undef RATE
KnobDef nb_me_misc_trans_ftb[] = ME_ONE_KNOB("Transition\nRate", NBF_INT, 0, 999, "~@FTB@Transition Rate");
KnobDef nb_pp_misc_trans_ftb[] =
    ME_ONE_KNOB("Transition\nRate", NBF_INT, 0, 999, "PGM/PST@Misc@Transition@FTB@Transition Rate");
// The preset colour mix fill picks its knobs (rate alone on the utility bus).
const intptr_t kPresetColorMixKnob = 112;
}  // namespace

#define TYPEPATH "LOCAL@M/E@Misc@Transition@Transition Type@"
#define TROW(x) 112 + 98 * (x), 272, 196 + 98 * (x), 337
#define TYPE(id, caption, name, knob) \
    BT_ROW(id, caption, "Transition Type", BTT_TOGGLE, TROW(id - 17), BT_NORMAL, knob, 0, TYPEPATH name "#*")
#define TYPES(pcmKnob, ...)                                                                      \
    TYPE(17, "Mix", "Mix", nb_me_misc_trans_transtype_mix),                                    \
        TYPE(18, "Nam", "Nam", nb_me_misc_trans_transtype_nam),                                \
        TYPE(19, "Super Mix", "Super Mix", nb_me_misc_trans_transtype_supermix),               \
        BT_ROW(20, "Preset\nColor Mix", "Transition Type", BTT_TOGGLE, TROW(3), BT_NORMAL, pcmKnob, 0, \
               TYPEPATH "Preset Color Mix#*", ##__VA_ARGS__),                                   \
        TYPE(21, "Wipe", "Wipe", nb_me_misc_trans_transtype_wipe),                             \
        TYPE(22, "FXU Wipe", "FXU Wipe", nb_me_misc_trans_transtype_fxuwipe)
#define CLIP(id, name)                                                                              \
    BT_ROW(id, name "\nClip", "Transition Type", BTT_TOGGLE,                                        \
           BT_RECT(112 + 98 * (id - 33), 360, 196 + 98 * (id - 33), 425), BT_NORMAL, 0, 0, TYPEPATH name "Clip#*")
#define CLIPS CLIP(33, "FM1&2"), CLIP(34, "FM3&4"), CLIP(35, "FM5&6"), CLIP(36, "FM7&8")
#define FILLS                                                                                        \
    BT_BUTTON(50, "Utility2\nBus", "Preset Color Mix Fill", BTT_SELECT, BT_RECT(210, 448, 294, 513),    \
              "~@Preset Color Mix Fill#Util2 Bus", "~@Transition Type@Preset Color Mix#false",          \
              "~@Clip Transition Type#!Off"),                                                        \
        BT_ROW(51, "Flat Color", "Preset Color Mix Fill", BTT_SELECT, BT_RECT(308, 448, 392, 513), BT_NORMAL, \
               nb_me_misc_trans_presetcolormixfill, 0, "~@Preset Color Mix Fill#Flat Color",          \
               "~@Transition Type@Preset Color Mix#false", "~@Clip Transition Type#!Off")
#define FTB(knob, y1, y2) \
    BT_ROW(49, "FTB", nullptr, BTT_KNOB_TARGET, BT_RECT(112, y1, 196, y2), BT_NORMAL, knob, 0, nullptr)
#define CLIPJUMP BT_JUMPTO(54, "Clip\nTransition", nullptr, BT_RECT(602, 448, 686, 513), "+11760000")

#define PCM_NB nb_me_misc_trans_transtype_presetcolormix
ButtonDef bt_me_misc_trans[] = {
    TYPES(kPresetColorMixKnob, "~@Preset Color Mix Fill#"), CLIPS, FILLS, CLIPJUMP, BT_END,
};
ButtonDef bt_me_misc_trans_noclip[] = {TYPES(PCM_NB), BT_END};
ButtonDef bt_pp_misc_trans[] = {
    TYPES(kPresetColorMixKnob, "~@Preset Color Mix Fill#"), CLIPS, FTB(nb_me_misc_trans_ftb, 448, 513), FILLS,
    CLIPJUMP, BT_END,
};
ButtonDef bt_pp_misc_trans_noclip[] = {TYPES(PCM_NB), FTB(nb_me_misc_trans_ftb, 360, 425), BT_END};
ButtonDef bt_pp_misc_trans_sub[] = {
    TYPES(PCM_NB), CLIPS, FTB(nb_pp_misc_trans_ftb, 448, 513), CLIPJUMP, BT_END,
};
ButtonDef bt_pp_misc_trans_sub_noclip[] = {TYPES(PCM_NB), FTB(nb_pp_misc_trans_ftb, 360, 425), BT_END};
#undef PCM_NB
#undef CLIPJUMP
#undef FTB
#undef FILLS
#undef CLIPS
#undef CLIP
#undef TYPES
#undef TYPE
#undef TROW
#undef TTK

namespace {

void trans_show_buttons()
{
    char line[256];
    for (int t = 0; t < 6; ++t) {
        snprintf(line, sizeof line, TYPEPATH "%s#%s", TransTypeCmd[t], Bool(!ClipTransTypeBtnId && TransTypeBtn[t]));
        SendDummyTally(line);
    }
    if (!Is_clip_transition_enable())
        return;
    for (int c = 0; c < 4; ++c) {
        snprintf(line, sizeof line, TYPEPATH "%sClip#%s", ClipTransTypeCmdVal[c], Bool(ClipTransTypeBtnId == 33 + c));
        SendDummyTally(line);
    }
}

void sendNextTransitionReads(const char* prefix)
{
    for (const char* type : TransTypeCmd)
        Net_SendCommandFormat("read %sTransition Type@%s", prefix, type);
}

// Type flag from a tally below the prefix: the type index, -1 for another path.
int typeOfPath(const char* path)
{
    static const char* const kTypes[6] = {"@Transition Type@Mix", "@Transition Type@Nam",
                                          "@Transition Type@Super Mix", "@Transition Type@Preset Color Mix",
                                          "@Transition Type@Wipe", "@Transition Type@FXU Wipe"};
    for (int t = 0; t < 6; ++t)
        if (strstr(path, kTypes[t]))
            return t;
    return -1;
}

void trans_clip_tally(const char* value)
{
    if (!Is_clip_transition_enable())
        return;
    if (strcmp(value, "Off") == 0) {
        ClipTransTypeBtnId = 0;
        trans_show_buttons();
        return;
    }
    for (int c = 0; c < 4; ++c)
        if (strcmp(value, ClipTransTypeCmdVal[c]) == 0) {
            ClipTransTypeBtnId = 33 + c;
            trans_show_buttons();
        }
    // A clip transition leaves no knob to any type.
    NB_CreateBlank();
    BT_SetKnobAssign(-1);
}

void trans_tally(const char* path, const char* value)
{
    if (!strstr(path, TransTypeCmdHeader))
        return;
    const int t = typeOfPath(path);
    if (t >= 0) {
        if (strcmp(value, "true") == 0 || strcmp(value, "false") == 0) {
            TransTypeBtn[t] = value[0] == 't';
            trans_show_buttons();
        }
    } else if (strstr(path, "@Clip Transition Type")) {
        trans_clip_tally(value);
    } else if (strstr(path, "@Preset Color Mix Fill")) {
        OpSetup_PstColMixFilTally(path, value);
    } else if (strstr(path, "@Next Transition")) {
        sendNextTransitionReads(TransTypeCmdHeader);
    }
}

void trans_select(const char* path)
{
    static const char kHead[] = TYPEPATH;
    if (strncmp(path, kHead, sizeof kHead - 1) != 0)
        return;
    const char* name = path + sizeof kHead - 1;
    for (const char* type : TransTypeCmd)
        if (strcmp(name, type) == 0) {
            // The clip transition goes off first, or the switcher keeps playing it.
            if (Is_clip_transition_enable())
                Net_SendCommandFormat("put %sClip Transition Type#Off", TransTypeCmdHeader);
            Net_SendCommandFormat("put %sTransition Type@%s#true", TransTypeCmdHeader, type);
            return;
        }
    if (!Is_clip_transition_enable())
        return;
    for (const char* clip : ClipTransTypeCmdVal) {
        char want[16];
        snprintf(want, sizeof want, "%sClip", clip);
        if (strcmp(name, want) == 0)
            Net_SendCommandFormat("put %sClip Transition Type#%s", TransTypeCmdHeader, clip);
    }
}

int transCreate(int on, bool sub)
{
    if (!on) {
        Net_SendCommandFormat("remove %sNext Transition", TransTypeCmdHeader);
        return 1;
    }
    // The page's row brings the table with clip transitions; without them the smaller table
    // replaces it, on a cleared button area (the first table's group frames are drawn).
    if (!Is_clip_transition_enable()) {
        TDL_FillRect(104, 252, 696, 520, 0x100E18);
        if (sub)
            BT_Create(bt_pp_misc_trans_sub_noclip, 0);
        else if ((GL_NowPage & 0xFF000000u) == 0x14000000u)
            BT_Create(bt_pp_misc_trans_noclip, 0);
        else
            BT_Create(bt_me_misc_trans_noclip, 0);
    }
    decode(TransTypeCmdHeader, sizeof TransTypeCmdHeader, "~3@");
    ClipTransTypeBtnId = 0;
    memset(TransTypeBtn, 0, sizeof TransTypeBtn);
    Net_SendCommandFormat("add %sNext Transition", TransTypeCmdHeader);
    if (otherProgramOnly()) {
        static const int kAll[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 49, 50, 51, 54};
        disableAll(kAll, sizeof kAll / sizeof kAll[0], 1);
    }
    if (isSingleProc_DualLink()) {
        BT_SetDisable(35, 1);
        BT_SetDisable(36, 1);
    }
    if (SYS_RefSwrType == 256)
        BT_SetCaption(50, "Utility\nBus");
    return 0;
}

int pc_me_misc_trans_create(int on) { return transCreate(on, false); }
int pc_me_misc_trans_sub_create(int on) { return transCreate(on, true); }

int pc_me_misc_trans_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY && ax && bx) {
        char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
        keep(path, sizeof path, (const char*)ax);
        keep(value, sizeof value, (const char*)bx);
        trans_tally(path, value);
    } else if (type == LMSG_BTNSEL && ax) {
        char path[CMD_LINE_SIZE];
        keep(path, sizeof path, (const char*)ax);
        trans_select(path);
    }
    return 0;
}

int pc_me_misc_videoproc_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

int pc_me_misc_videoproc_create(int on)
{
    if (!on)
        return 1;
    if (SYS_RefSwrType == 256) {
        BT_SetGroup(33, "@Utility");
        BT_SetGroup(34, "@Utility");
        for (int id = 35; id <= 38; ++id)
            BT_SetCutoff(id, 1);
        return 0;
    }
    // The M/E index of isMP2SettingME: PGM/PST 0, M/E-1 to M/E-3 1 to 3.
    const int bank = me_tree_bank();
    if (bank >= 0 && isMP2SettingME((bank + 1) % 4) != 1) {
        BT_SetCutoff(37, 1);
        BT_SetCutoff(38, 1);
    }
    return 0;
}
}  // namespace
#undef TYPEPATH

ProcDef pc_me_misc_trans = {pc_me_misc_trans_proc, pc_me_misc_trans_create};
ProcDef pc_me_misc_trans_sub = {pc_me_misc_trans_proc, pc_me_misc_trans_sub_create};
ProcDef pc_me_misc_videoproc = {pc_me_misc_videoproc_proc, pc_me_misc_videoproc_create};

// ---- Video Process buttons: a video process toggle and a unity button a bus.

namespace {
#define VPKNOBS(bus)                                                                       \
    {                                                                                      \
        NB_ROW(0x01, "Video Gain", NBF_2DEC, -200, 200, "~@" bus "@Video Process@Video Gain", 0), \
            NB_ROW(0x02, "Y Gain", NBF_2DEC, -200, 200, "~@" bus "@Video Process@Y Gain", 0),     \
            NB_ROW(0x03, "C Gain", NBF_2DEC, -200, 200, "~@" bus "@Video Process@C Gain", 0),     \
            NB_ROW(0x04, "Hue Delay", NBF_2DEC, -180, 180, "~@" bus "@Video Process@Hue Delay", 0), \
            NB_ROW(0x05, "Black Level", NBF_2DEC, -7.31, 109.59, "~@" bus "@Video Process@Black Level", 0), \
            NB_END,                                                                        \
    }
KnobDef nb_me_misc_videoproc_bkgda_videoprocess[] = VPKNOBS("Bkgd-A");
KnobDef nb_me_misc_videoproc_bkgdb_videoprocess[] = VPKNOBS("Bkgd-B");
KnobDef nb_me_misc_videoproc_unity1_videoprocess[] = VPKNOBS("Utility1");
KnobDef nb_me_misc_videoproc_unity2_videoprocess[] = VPKNOBS("Utility2");
KnobDef nb_me_misc_videoproc_unity3_videoprocess[] = VPKNOBS("Utility3");
#undef VPKNOBS
}  // namespace

#define BUS(id, bus, knob, unity)                                                                    \
    BT_ROW(id, "Video\nProcess", "@" bus, BTT_TOGGLE, BT_GRID(id), BT_NORMAL, knob, 0,                  \
           "~@" bus "@Video Process#*"),                                                             \
        BT_BUTTON(id + 1, "Unity", "@" bus, BTT_EXECUTE, BT_GRID(id + 1), "~@" bus "@Unity#" unity)
ButtonDef bt_me_misc_videoproc[] = {
    BUS(17, "Bkgd-A", nb_me_misc_videoproc_bkgda_videoprocess, "true"),
    BUS(19, "Bkgd-B", nb_me_misc_videoproc_bkgdb_videoprocess, "true"),
    BUS(33, "Utility1", nb_me_misc_videoproc_unity1_videoprocess, "*"),
    BUS(35, "Utility2", nb_me_misc_videoproc_unity2_videoprocess, "*"),
    BUS(37, "Utility3", nb_me_misc_videoproc_unity3_videoprocess, "*"),
    BT_END,
};
#undef BUS

// ================================================================ Clip Transition page

char ClipTransCmdHeader[1024];
char CmdHeader[16];
char Clip_trans_type[10] = "Off";
int32_t Wipe_direction[3], FXUWipe_direction[3];
int32_t Mainsub_status_check = 1;
int32_t Select_btn_id[8] = {33, 33, 33, 33, 33, 33, 33, 33};
int32_t Select_btn_id_idx = 0;
const char* const Dir_str[3] = {"Normal", "Normal/Reverse", "Reverse"};

namespace {
#define CT2 "~2@Transition@Transition Type@"
KnobDef nb_me_misc_cliptrans_transtype_supermix[] = {
    NB_ROW(0x02, "A Gain", NBF_2DEC, 0, 100, CT2 "Super Mix@A Gain", 0),
    NB_ROW(0x03, "B Gain", NBF_2DEC, 0, 100, CT2 "Super Mix@B Gain", 0),
    NB_END,
};
KnobDef nb_me_misc_cliptrans_transtype_presetcolormix[] = {
    NB_ROW(0x02, "Luminance", NBF_2DEC, 0, 100, CT2 "Preset Color Mix@Luminance", 0),
    NB_ROW(0x03, "Saturation", NBF_2DEC, 0, 100, CT2 "Preset Color Mix@Saturation", 0),
    NB_ROW(0x04, "Hue", NBF_2DEC, 359.99, 0, CT2 "Preset Color Mix@Hue", 0),
    NB_END,
};
KnobDef nb_me_misc_cliptrans_bkgd_transition[] = {
    NB_ROW(0x01, "BKGD Trans\nStart", NBF_INT, 0, 999, "~@BKGD Start TC", 0),
    NB_ROW(0x02, "BKGD Trans\nStop", NBF_INT, 0, 999, "~@BKGD Stop TC", 0),
    NB_END,
};
KnobDef nb_me_misc_cliptrans_clip[] = ME_ONE_KNOB("Clip Start", NBF_INT, 0, 999, "~@Start TC");
}  // namespace

#define CTROW(i, y1, y2) 112 + 98 * (i), y1, 196 + 98 * (i), y2
#define BKGD(id, caption, name, knob) \
    BT_ROW(id, caption, "BKGD Transition Type", BTT_TOGGLE, CTROW(id - 17, 272, 337), BT_NORMAL, knob, 0, CT2 name "#*")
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
bool clipChosen() { return Clip_trans_type[0] == 'F'; }
bool bkgdMode() { return Select_btn_id[Select_btn_id_idx] == 33; }
// 1 once this visit subscribed the timing points (on the first knob column).
int TimingSubscribed = 0;
// 1 while every button of the page is greyed.
bool ClipGreyed = true;

void putDecoded(const char* path)
{
    char line[CMD_LINE_SIZE];
    decode(line, sizeof line, path);
    Net_SendCommandFormat("put %s", line);
}

void readDirections(const char* bus)
{
    for (const char* d : Dir_str)
        Net_SendCommandFormat("read %s@%s@Edge/Direction@Direction@%s", CmdHeader, bus, d);
}

void cliptrans_captions()
{
    static char caption[24];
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
    BT_SetGroup(52, timeGroup);
    BT_SetGroup(53, timeGroup);
}

void cliptrans_startstop()
{
    if (ClipGreyed)
        return;
    if (bkgdMode()) {
        BT_SetDisable(52, 0);
        BT_SetDisable(53, 0);
        return;
    }
    const bool reverse = BT_GetOnOff(51) != 0;
    BT_SetDisable(52, reverse ? 1 : 0);
    BT_SetDisable(53, reverse ? 0 : 1);
}

void cliptrans_grayout()
{
    static const int kAll[] = {17, 18, 19, 20, 21, 22, 33, 34, 36, 37, 38, 49, 50, 51, 52, 53, 54};
    const int n = sizeof kAll / sizeof kAll[0];
    ClipGreyed = MainSubAssign_StatusCheck() == Mainsub_status_check || !clipChosen();
    if (ClipGreyed) {
        disableAll(kAll, n, 1);
        return;
    }
    disableAll(kAll, n, 0);
    if (bkgdMode()) {
        const bool wipe = TransTypeBtn[4] != 0, fxu = TransTypeBtn[5] != 0;
        if (wipe)
            readDirections("Wipe");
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
    if (!bkgdMode())
        return;
    const bool wipe = TransTypeBtn[4] != 0, fxu = TransTypeBtn[5] != 0;
    if (!wipe && !fxu)
        return;
    char line[64];
    for (int d = 0; d < 3; ++d) {
        const bool on = (wipe && Wipe_direction[d]) || (fxu && FXUWipe_direction[d]);
        snprintf(line, sizeof line, "LOCAL@%s#%s", Dir_str[d], Bool(on));
        SendDummyTally(line);
    }
}

void cliptrans_select(int id)
{
    Select_btn_id[Select_btn_id_idx] = id;
    SendDummyTally("LOCAL@BKGD Transition", Bool(id == 33));
    SendDummyTally("LOCAL@Clip", Bool(id == 34));
    cliptrans_captions();
    cliptrans_grayout();
}

void cliptrans_direction_touch(int d)
{
    const char* value = ToggleBool(BT_GetOnOff(49 + d));
    if (!bkgdMode()) {
        Net_SendCommandFormat("put %sClip Direction@%s#%s", ClipTransCmdHeader, Dir_str[d], value);
        return;
    }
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
        for (int d = 0; d < 3; ++d) {
            char want[32];
            snprintf(want, sizeof want, "LOCAL@%s", Dir_str[d]);
            if (strcmp(path, want) == 0)
                cliptrans_direction_touch(d);
        }
    }
}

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
        if (strstr(path, "@Transition Type@Mix@Transition Rate"))
            return;
        const int t = typeOfPath(path);
        if (t >= 0) {
            if (value[0] == 't' || value[0] == 'f') {
                TransTypeBtn[t] = value[0] == 't';
                cliptrans_grayout();
            }
        } else if (strstr(path, "@Clip Transition Type")) {
            keep(Clip_trans_type, sizeof Clip_trans_type, value);
            cliptrans_captions();
            cliptrans_grayout();
        } else if (strstr(path, "@Preset Color Mix Fill")) {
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
        static const char* const kOrder[3] = {"@Clip Direction@Normal/Reverse", "@Clip Direction@Normal",
                                              "@Clip Direction@Reverse"};
        static const int kIndex[3] = {1, 0, 2};
        for (int k = 0; k < 3; ++k)
            if (strstr(path, kOrder[k])) {
                if (!bkgdMode()) {
                    char local[32];
                    snprintf(local, sizeof local, "LOCAL@%s", Dir_str[kIndex[k]]);
                    SendDummyTally(local, value);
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
    Select_btn_id_idx = (bank >= 0 && bank < 3 ? bank : 3) + (sub ? 4 : 0);
    Mainsub_status_check = sub ? 0 : 1;
    keep(Clip_trans_type, sizeof Clip_trans_type, "Off");
    memset(TransTypeBtn, 0, sizeof TransTypeBtn);
    memset(Wipe_direction, 0, sizeof Wipe_direction);
    memset(FXUWipe_direction, 0, sizeof FXUWipe_direction);
    TimingSubscribed = 0;
    ClipGreyed = true;
    TDL_Rect(108, 77, 688, 250, 0xFFFFFF);
    TDL_UpdateRect(108, 77, 688, 250);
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
    default: break;
    }
    return 0;
}
}  // namespace

ProcDef pc_me_misc_cliptrans = {pc_me_misc_cliptrans_proc, pc_me_misc_cliptrans_create};

// ================================================================ Snapshot pad

SnapshotRegEntry SnapshotRegInfo[10];
const SnapshotRect SnapshotRegPos[12] = {
    {267, 121, 192, 341}, {267, 216, 287, 341}, {267, 311, 382, 341},  // 1 2 3
    {177, 121, 192, 251}, {177, 216, 287, 251}, {177, 311, 382, 251},  // 4 5 6
    {87, 121, 192, 161},  {87, 216, 287, 161},  {87, 311, 382, 161},   // 7 8 9
    {357, 121, 192, 431}, {357, 216, 287, 431}, {357, 311, 382, 431},  // 10, two blank plates
};
SnapshotHoldButton SnapshotXptHoldBtn[10];
char Snapshot_RegionName[16];
int32_t Snapshot_region = 0, Snapshot_bank = 0, Snapshot_current_regno = 0;
char Snapshot_current_regname[16];
int32_t Snapshot_effdiss = -1;
uint8_t Snapshot_autotrans = 0, Snapshot_gpi = 255;
int32_t Snapshot_Knob = -1;
int32_t SnapshotStore_OnOff = 0, SnapshotDelete_OnOff = 0, SnapshotRename_OnOff = 0;
int32_t Snapshot_rename_regno = 0, Snapshot_grayout = 0, Snapshot_Is_No_Display = 0;
int32_t SnapshotRecallBtn_Redraw = 0;

namespace {
const int kPressMs = 150;
const unsigned kPlate = 0x949294, kCurrent = 0x33FF66, kStored = 0xE48B1B, kShade = 0x100E18;
const char kCurrentPath[] = "Snapshot@Snapshot@Current Register";
const char kDisplayPath[] = "Engineering Setup@Panel@Operation@Work Pad Mode@Snapshot/Effect Display";
const char kBankPath[] = "Panel@Bank@Snapshot@";
#define SSLOCAL "LOCAL@M/E-X@Misc@Snapshot@"

struct HoldLetter {
    const char* caption;
    const char* letters;
};
const HoldLetter kHold[10] = {{"BKGD A", "A"}, {"BKGD B", "B"},  {"Key 1", "1"}, {"Key 2", "2"},
                              {"Key 3", "3"},  {"Key 4", "4"},   {"FXU 2nd\n  Video", "D2"},
                              {"Util 1", "U1"}, {"Util 2", "U2"}, {"Util 3", "U3"}};
// The order the hold text is written in: A, B, 1 to 4, U1 to U3, D2.
const int kHoldOrder[10] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 6};

KnobDef nb_me_misc_snapshot_effect_dur[] = {
    NB_ROW(0x03, "Eff Diss\nDuration", NBF_INT, 0, 999, "Panel@Common@Knob2", 5),
    NB_END,
};
KnobDef nb_me_misc_snapshot_gpi[] = {
    NB_ROW(0x04, "GPI Out Port", NBF_INT, 1, 8, "Panel@Common@Knob3", 15),
    NB_END,
};
KnobDef nb_me_misc_snapshot_effect_durgpi[] = {
    NB_ROW(0x03, "Eff Diss\nDuration", NBF_INT, 0, 999, "Panel@Common@Knob2", 5),
    NB_ROW(0x04, "GPI Out Port", NBF_INT, 1, 8, "Panel@Common@Knob3", 15),
    NB_END,
};

bool sub() { return Snapshot_region >= 4; }
bool haveCurrent() { return Snapshot_current_regname[0] != 0; }
int bitmap() { return wipess_region_bitmap(Snapshot_RegionName); }

// "n" or empty: off.
bool fieldOff(const char* f) { return !f[0] || strcmp(f, "n") == 0; }

void holdClear()
{
    for (SnapshotHoldButton& b : SnapshotXptHoldBtn) {
        b.press = b.on = b.disabled = 0;
        b.redraw = 1;
    }
    SnapshotHoldButton* h = SnapshotXptHoldBtn;
    if (sub()) {
        h[0].disabled = h[1].disabled = h[2].disabled = 1;
    } else {
        h[9].disabled = 1;
        if (isME_ConfigSelectType((Snapshot_region + 1) % 4) == 3)
            h[8].disabled = 1;
    }
    if (SYS_RefSwrType == 256) {
        h[8].disabled = h[9].disabled = 1;
        keep(h[7].caption, sizeof h[7].caption, "Util");
    } else {
        keep(h[7].caption, sizeof h[7].caption, "Util 1");
    }
}

void holdLayout()
{
    const int w = G_PDs_p0o0 ? G_PDs_p0o0->w : 64, h = G_PDs_p0o0 ? G_PDs_p0o0->h : 40;
    static const int kCell[10][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}};
    for (int i = 0; i < 10; ++i) {
        SnapshotHoldButton& b = SnapshotXptHoldBtn[i];
        keep(b.caption, sizeof b.caption, kHold[i].caption);
        b.x1 = 414 + kCell[i][0] * (w + 6);
        b.y1 = 206 + kCell[i][1] * (h + 4);
        b.x2 = b.x1 + w - 1;
        b.y2 = b.y1 + h - 1;
    }
    holdClear();
}

void holdDraw(SnapshotHoldButton& b)
{
    b.redraw = 0;
    if (b.disabled) {
        b.press = 0;
        return;
    }
    SDL_Surface* img;
    unsigned colour = Snapshot_grayout ? 0x808080 : 0xFFFFFF;
    int shift = 0;
    if (b.press > 0) {
        img = b.on ? G_PDs_p1o1 : G_PDs_p1o0;
        shift = 1;
    } else if (b.on) {
        img = Snapshot_grayout ? G_PDs_p0o1_dis : G_PDs_p0o1;
    } else {
        img = Snapshot_grayout || !haveCurrent() ? G_PDs_p0o0_dis : G_PDs_p0o0;
    }
    if (b.on)
        colour = 0;
    TDL_FillRect(b.x1, b.y1, b.x2, b.y2, 0);
    TDL_Put(b.x1, b.y1, img);
    // A caption of two lines is centred line by line.
    char text[16];
    keep(text, sizeof text, b.caption);
    char* second = strchr(text, '\n');
    if (second)
        *second++ = 0;
    const int x1 = b.x1 + shift, x2 = b.x2 + shift, y1 = b.y1 + shift, y2 = b.y2 + shift;
    if (!second) {
        TDL_SymbolC(x1, y1, x2, y2, text, 3, colour);
    } else {
        const int mid = (y1 + y2) / 2;
        TDL_SymbolC(x1, y1 + 2, x2, mid, text, 3, colour);
        TDL_SymbolC(x1, mid, x2, y2 - 2, second, 3, colour);
    }
    TDL_UpdateRect(b.x1, b.y1, b.x2 + 1, b.y2 + 1);
}

void holdLetters(const char* letters)
{
    char work[64];
    keep(work, sizeof work, letters);
    for (int i : {7, 8, 9, 6}) {
        char* at = strstr(work, kHold[i].letters);
        if (at) {
            SnapshotXptHoldBtn[i].on = 1;
            at[0] = at[1] = '_';
        }
    }
    for (int i = 0; i < 6; ++i)
        if (strchr(work, kHold[i].letters[0]))
            SnapshotXptHoldBtn[i].on = 1;
}

// A register list line of this region; bad lines are ignored.
void applyLine(const char* line)
{
    if (!line)
        return;
    char copy[1024];
    keep(copy, sizeof copy, line);
    char* f[8];
    if (SplitVars(copy, f, 8) != 7)
        return;
    const int n = atoi(f[0]);
    if (n < 1 || n > 99)
        return;
    const bool empty = strcmp(f[2], "E") == 0;
    if (n == Snapshot_current_regno) {
        holdClear();
        if (empty) {
            Snapshot_current_regname[0] = 0;
            Snapshot_effdiss = -1;
            Snapshot_autotrans = 0;
            Snapshot_gpi = 255;
        } else {
            keep(Snapshot_current_regname, sizeof Snapshot_current_regname, f[1]);
            holdLetters(f[3]);
            Snapshot_effdiss = fieldOff(f[4]) ? -1 : atoi(f[4]);
            Snapshot_autotrans = fieldOff(f[5]) ? 0 : 1;
            const int port = fieldOff(f[6]) ? 255 : atoi(f[6]);
            Snapshot_gpi = port >= 1 && port <= 8 ? (uint8_t)port : 255;
        }
    }
    if (n > Snapshot_bank * 10 && n <= Snapshot_bank * 10 + 10) {
        SnapshotRegEntry& e = SnapshotRegInfo[(n - 1) % 10];
        keep(e.name, sizeof e.name, f[1]);
        e.locked = strcmp(f[2], "L") == 0;
        e.stored = !empty;
        SnapshotRecallBtn_Redraw = 1;
    }
}

void readBank()
{
    bool missing = false;
    for (int i = 0; i < 10; ++i) {
        SnapshotRegEntry& e = SnapshotRegInfo[i];
        e.regno = Snapshot_bank * 10 + i + 1;
        e.name[0] = 0;
        e.press = 0;
        e.locked = e.stored = 0;
        if (e.regno > 99)
            continue;
        const char* line = Register_Tally_Snapshot(Snapshot_region, e.regno - 1);
        if (line)
            applyLine(line);
        else
            missing = true;
    }
    if (missing)
        Net_SendCommandFormat("read Snapshot@Snapshot@Attribute@%s@List", Snapshot_RegionName);
    SnapshotRecallBtn_Redraw = 1;
}

void modeButtons()
{
    if (Snapshot_grayout) {
        for (int id : {49, 50, 51})
            BT_SetDisable(id, 1);
        SnapshotStore_OnOff = SnapshotDelete_OnOff = SnapshotRename_OnOff = 0;
    } else {
        bool any = false;
        for (const SnapshotRegEntry& e : SnapshotRegInfo)
            any = any || e.stored;
        BT_SetDisable(50, any ? 0 : 1);
        BT_SetDisable(51, any ? 0 : 1);
        if (!any)
            SnapshotDelete_OnOff = SnapshotRename_OnOff = 0;
    }
    SendDummyTally(SSLOCAL "Store", Bool(SnapshotStore_OnOff));
    SendDummyTally(SSLOCAL "Delete", Bool(SnapshotDelete_OnOff));
    SendDummyTally(SSLOCAL "Rename", Bool(SnapshotRename_OnOff));
}

void lists()
{
    // The lists keep the texts' pointers.
    static char bank[16], regno[16];
    snprintf(bank, sizeof bank, "%d", Snapshot_bank);
    LS_SetNData(1, 1);
    LS_SetData(1, 0, 0, bank);
    LS_RedrawData(1);
    LS_SetNData(2, 1);
    if (haveCurrent()) {
        snprintf(regno, sizeof regno, "%d", Snapshot_current_regno);
        LS_SetData(2, 0, 0, regno);
        LS_SetData(2, 1, 0, Snapshot_current_regname);
    } else {
        LS_SetData(2, 0, 0, "");
        LS_SetData(2, 1, 0, "");
    }
    LS_RedrawData(2);
}

void attributes()
{
    const bool have = haveCurrent();
    const bool eff = have && Snapshot_effdiss != -1, aut = have && Snapshot_autotrans, gpi = have && Snapshot_gpi != 255;
    for (int id : {36, 37, 38})
        BT_SetDisable(id, !have || Snapshot_grayout ? 1 : 0);
    SendDummyTally(SSLOCAL "Attribute@Effect Dissolve", Bool(eff));
    SendDummyTally(SSLOCAL "Attribute@Auto Transition", Bool(aut));
    SendDummyTally(SSLOCAL "Attribute@GPI Output", Bool(gpi));
    const int set = eff && gpi ? 3 : eff ? 1 : gpi ? 2 : 0;
    if (set != Snapshot_Knob) {
        static KnobDef* const kSets[4] = {nb_non, nb_me_misc_snapshot_effect_dur, nb_me_misc_snapshot_gpi,
                                          nb_me_misc_snapshot_effect_durgpi};
        NB_Create(kSets[set], "");
        Snapshot_Knob = set;
    }
    if (set == 1 || set == 3)
        NB_SetDispVar(3, Snapshot_effdiss);
    if (set == 2 || set == 3)
        NB_SetDispVar(4, Snapshot_gpi);
}

void afterChange()
{
    modeButtons();
    attributes();
    lists();
}

void snapshot_background()
{
    for (const SnapshotRect& p : SnapshotRegPos) {
        TDL_Put(p.left - 10, p.top - 7, G_wipe_back);
        if (Snapshot_grayout && G_wipe_back)
            TDL_FillRectA(p.left - 10, p.top - 7, p.left - 10 + G_wipe_back->w - 1, p.top - 7 + G_wipe_back->h - 1,
                          kShade, 200);
    }
    const unsigned frame = 0x555555;
    TDL_FillRect(404, 193, 684, 199, frame);
    TDL_LineV(404, 200, 136, frame);
    TDL_LineV(684, 200, 136, frame);
    TDL_LineH(404, 336, 281, frame);
    const int tw = TDL_GetSymbolWidth("Attribute Xpt Hold", 3);
    TDL_FillRect(415, 185, 415 + tw + 6, 203, frame);
    TDL_FillRect(416, 186, 415 + tw + 5, 202, 0x231E28);
    TDL_Symbol(418, 187, "Attribute Xpt Hold", 3, 0xFFFFFF);
    TDL_UpdateRect(100, 70, 690, 450);
}

void recallDraw()
{
    SnapshotRecallBtn_Redraw = 0;
    for (int i = 0; i < 10; ++i) {
        const SnapshotRect& p = SnapshotRegPos[i];
        const SnapshotRegEntry& e = SnapshotRegInfo[i];
        TDL_FillRect(p.left, p.top, p.right + 4, p.bottom + 4, kPlate);
        if (e.regno >= 1 && e.regno <= 99) {
            const int s = e.press > 0 ? 2 : 0;
            const int l = p.left + s, t = p.top + s, r = p.right + s, b = p.bottom + s;
            const unsigned face = !e.stored ? 0 : e.regno == Snapshot_current_regno ? kCurrent : kStored;
            TDL_FillRect(l, t, r, b, face);
            char number[8];
            snprintf(number, sizeof number, "%d", e.regno);
            const char* text = e.name[0] && !Snapshot_Is_No_Display ? e.name : number;
            char l1[16], l2[16];
            int large;
            Snapshot_Caption(text, l1, l2, sizeof l1, &large);
            const unsigned ink = e.stored ? 0 : kPlate;
            if (large) {
                TDL_SymbolC(l, t, r, b, l1, 9, ink);
            } else {
                const int mid = (t + b) / 2;
                TDL_SymbolC(l, t, r, mid, l1, 7, ink);
                TDL_SymbolC(l, mid, r, b, l2, 7, ink);
            }
        }
        if (Snapshot_grayout)
            TDL_FillRectA(p.left, p.top, p.right + 4, p.bottom + 4, kShade, 200);
        TDL_UpdateRect(p.left, p.top, p.right + 2, p.bottom + 2);
    }
}

void recallTouch(int i)
{
    SnapshotRegEntry& e = SnapshotRegInfo[i];
    const int n = Snapshot_bank * 10 + i + 1;
    if (n > 99)
        return;
    if (SnapshotStore_OnOff) {
        if (!e.locked) {
            Net_SendCommandFormat("put Snapshot@Snapshot@Delete#%x,%d,%d", bitmap(), n, n);
            Net_SendCommandFormat("put Snapshot@Snapshot@Misc@%s@Store#%d", Snapshot_RegionName, n);
            e.press = kPressMs;
        }
        SnapshotStore_OnOff = 0;
        modeButtons();
    } else if (SnapshotDelete_OnOff) {
        if (!e.stored)
            return;
        if (!e.locked) {
            Net_SendCommandFormat("put Snapshot@Snapshot@Delete#%x,%d,%d", bitmap(), n, n);
            e.press = kPressMs;
        }
        SnapshotDelete_OnOff = 0;
        modeButtons();
    } else if (SnapshotRename_OnOff) {
        if (!e.stored)
            return;
        Snapshot_rename_regno = n;
        static char preset[16];
        keep(preset, sizeof preset, e.name);
        SnapshotRename_OnOff = 0;
        modeButtons();
        CreateWindow(WIN_KEYBOARD, "Name", (MsgArg)preset, (MsgArg) + [](const char* text) {
            char name[32];
            keep(name, sizeof name, text);
            StrRegName(name);
            if (!name[0])
                return;
            const int n = Snapshot_rename_regno;
            if (n > Snapshot_bank * 10 && n <= Snapshot_bank * 10 + 10 && SnapshotRegInfo[(n - 1) % 10].locked)
                return;
            Net_SendCommandFormat("put Snapshot@Snapshot@Rename#%X,%d,%s", bitmap(), n, name);
        }, 8, 0);
    } else if (e.stored) {
        Net_SendCommandFormat("put Snapshot@Snapshot@Misc@%s@Recall#%d", Snapshot_RegionName, n);
        e.press = kPressMs;
    }
    if (e.press > 0)
        SnapshotRecallBtn_Redraw = 1;
}

void holdTouch(int touched)
{
    SnapshotHoldButton& t = SnapshotXptHoldBtn[touched];
    t.press = kPressMs;
    t.redraw = 1;
    if (!haveCurrent())
        return;
    char letters[32] = "";
    for (int i : kHoldOrder) {
        const SnapshotHoldButton& b = SnapshotXptHoldBtn[i];
        const bool on = i == touched ? !b.on : b.on != 0;
        if (!b.disabled && on && strlen(letters) + strlen(kHold[i].letters) < 30)
            strcat(letters, kHold[i].letters);
    }
    Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Xpt Hold#%X,%d,%d,%s", bitmap(), Snapshot_current_regno,
                          Snapshot_current_regno, letters);
}

void touchDown(int x, int y)
{
    if (BA_IsDefaultButton() || Snapshot_grayout)
        return;
    for (int i = 0; i < 10; ++i) {
        const SnapshotRect& p = SnapshotRegPos[i];
        if (x >= p.left && x < p.right && y >= p.top && y < p.bottom) {
            recallTouch(i);
            return;
        }
    }
    for (int i = 0; i < 10; ++i) {
        const SnapshotHoldButton& b = SnapshotXptHoldBtn[i];
        if (x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2) {
            if (!b.disabled)
                holdTouch(i);
            return;
        }
    }
}

void currentTally(const char* value)
{
    char copy[1024];
    keep(copy, sizeof copy, value);
    char* f[17];
    if (SplitVars(copy, f, 17) != 16)
        return;
    static const int kField[8] = {1, 2, 3, 0, 13, 14, 15, 12};
    Snapshot_current_regno = atoi(f[kField[Snapshot_region]]);
    Snapshot_current_regname[0] = 0;
    holdClear();
    if (Snapshot_current_regno >= 1 && Snapshot_current_regno <= 99)
        applyLine(Register_Tally_Snapshot(Snapshot_region, Snapshot_current_regno - 1));
    attributes();
    lists();
    SnapshotRecallBtn_Redraw = 1;
}

void snapshot_tally(const char* path, const char* value)
{
    if (strcmp(path, kCurrentPath) == 0) {
        currentTally(value);
    } else if (strncmp(path, kBankPath, sizeof kBankPath - 1) == 0) {
        if (strcmp(path + sizeof kBankPath - 1, Snapshot_RegionName) != 0)
            return;
        char* end;
        const long bank = strtol(value, &end, 10);
        if (end == value || *end || bank < 0 || bank > 9)
            return;
        Snapshot_bank = (int)bank;
        readBank();
        afterChange();
    } else if (strcmp(path, kDisplayPath) == 0) {
        Snapshot_Is_No_Display = strcmp(value, "Register No.") == 0;
        SnapshotRecallBtn_Redraw = 1;
    }
}

void bankChosen(int* value)
{
    if (value && *value >= 0 && *value <= 9)
        Net_SendCommandFormat("put Panel@Bank@Snapshot@%s#%d", Snapshot_RegionName, *value);
}

void snapshot_btnsel(const char* path)
{
    int32_t* modes[3] = {&SnapshotStore_OnOff, &SnapshotDelete_OnOff, &SnapshotRename_OnOff};
    static const char* const kModes[3] = {"Store", "Delete", "Rename"};
    for (int m = 0; m < 3; ++m)
        if (strstr(path, kModes[m])) {
            const int on = !*modes[m];
            for (int k = 0; k < 3; ++k)
                *modes[k] = 0;
            *modes[m] = on;
            modeButtons();
            return;
        }
    if (strstr(path, "Bank Sel")) {
        CreateWindow(WIN_BANKSELECT, "Bank Sel", (MsgArg) "0", (MsgArg) "9", 0, (MsgArg)&bankChosen);
        return;
    }
    if (!haveCurrent())
        return;
    const int n = Snapshot_current_regno;
    if (strstr(path, "Effect Dissolve"))
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Effect Dissolve#%X,%d,%d,%s", bitmap(), n, n,
                              ToggleBool(BT_GetOnOff(36)));
    else if (strstr(path, "Auto Transition"))
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Auto Transition#%X,%d,%d,%s", bitmap(), n, n,
                              ToggleBool(BT_GetOnOff(37)));
    else if (strstr(path, "GPI Output"))
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,%s", bitmap(), n, n,
                              BT_GetOnOff(38) ? "null" : "1");
}

void snapshot_knob(int knob, int value)
{
    const int n = Snapshot_current_regno;
    if (knob == 3 && haveCurrent() && value >= 0 && value <= 999)
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Duration#%X,%d,%d,%d", bitmap(), n, n, value);
    else if (knob == 4 && value >= 1 && value <= 8)
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,%d", bitmap(), n, n, value);
}

void subscriptions(const char* verb)
{
    Net_SendCommandFormat("%s %s%s", verb, kBankPath, Snapshot_RegionName);
    Net_SendCommandFormat("%s %s", verb, kCurrentPath);
    Net_SendCommandFormat("%s %s", verb, kDisplayPath);
}

int pc_me_misc_snapshot_create(int on)
{
    if (!on) {
        subscriptions("remove");
        Register_StatusReport(0);
        return 1;
    }
    Register_StatusReport(1);
    const char* bank = me_tree_name(0);
    if (strcmp(bank, "PGM/PST") == 0) {
        keep(Snapshot_RegionName, sizeof Snapshot_RegionName, "P/P");
        Snapshot_region = 3;
    } else {
        keep(Snapshot_RegionName, sizeof Snapshot_RegionName, bank);
        Snapshot_region = strcmp(bank, "M/E-1") == 0 ? 0 : strcmp(bank, "M/E-2") == 0 ? 1 : 2;
    }
    if (isNowPageME(0) == 2) {
        const size_t n = strlen(Snapshot_RegionName);
        keep(Snapshot_RegionName + n, sizeof Snapshot_RegionName - n, " Sub");
        Snapshot_region += 4;
    }
    subscriptions("add");
    Snapshot_grayout = otherProgramOnly() ? 1 : 0;
    if (Snapshot_grayout)
        for (int id : {36, 37, 38, 49, 50, 51, 52})
            BT_SetDisable(id, 1);
    Snapshot_Knob = -1;
    SnapshotStore_OnOff = SnapshotDelete_OnOff = SnapshotRename_OnOff = 0;
    Snapshot_bank = 0;
    Snapshot_current_regno = 0;
    Snapshot_current_regname[0] = 0;
    Snapshot_effdiss = -1;
    Snapshot_autotrans = 0;
    Snapshot_gpi = 255;
    holdLayout();
    snapshot_background();
    readBank();
    afterChange();
    SnapshotRecallBtn_Redraw = 1;
    return 0;
}

int pc_me_misc_snapshot_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TICK: {
        const int elapsed = (int)(long)ax > 0 ? (int)(long)ax : 0;
        if (SnapshotRecallBtn_Redraw)
            recallDraw();
        for (SnapshotRegEntry& e : SnapshotRegInfo)
            if (e.press > 0) {
                e.press -= elapsed;
                if (e.press <= 0) {
                    e.press = 0;
                    SnapshotRecallBtn_Redraw = 1;
                }
            }
        for (SnapshotHoldButton& b : SnapshotXptHoldBtn) {
            if (b.redraw)
                holdDraw(b);
            if (b.press > 0) {
                b.press -= elapsed;
                if (b.press <= 0) {
                    b.press = 0;
                    b.redraw = 1;
                }
            }
        }
        break;
    }
    case MSG_DOWN: touchDown((int)(long)ax, (int)(long)bx); break;
    case MSG_TALLY:
        if (ax && bx) {
            char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
            keep(path, sizeof path, (const char*)ax);
            keep(value, sizeof value, (const char*)bx);
            snapshot_tally(path, value);
        }
        break;
    case LMSG_BTNSEL:
        if (ax) {
            char path[CMD_LINE_SIZE];
            keep(path, sizeof path, (const char*)ax);
            snapshot_btnsel(path);
        }
        break;
    case LMSG_KNOBVAR: snapshot_knob((int)ax, (int)(long)bx); break;
    case LMSG_REGISTER:
        if ((int)ax == 4 && (int)bx == Snapshot_region && (int)(long)cx >= 0 && (int)(long)cx < 99) {
            applyLine(Register_Tally_Snapshot(Snapshot_region, (int)(long)cx));
            afterChange();
        }
        break;
    default: break;
    }
    return 0;
}
}  // namespace

void Snapshot_Caption(const char* text, char* line1, char* line2, int size, int* large)
{
    char t[32];
    keep(t, sizeof t, text);
    for (char* c = t; *c; ++c)
        if (*c >= 'a' && *c <= 'z')
            *c = (char)(*c - 'a' + 'A');
    line1[0] = line2[0] = 0;
    const int len = (int)strlen(t);
    *large = 0;
    if (len <= 2) {
        keep(line1, (size_t)size, t);
        *large = 1;
        return;
    }
    if (strncmp(t, "|||", 3) == 0) {
        keep(line2, (size_t)size, "|");
        return;
    }
    const char* bar = strchr(t, '|');
    int first;
    const char* rest;
    if (bar && bar - t < 4) {
        first = (int)(bar - t);
        rest = bar + 1;
    } else {
        first = len < 4 ? len : 4;
        rest = t + first;
        // The fifth character a bar: the name ends its first line there.
        if (*rest == '|')
            rest = "";
    }
    snprintf(line1, (size_t)size, "%.*s", first, t);
    const char* end = strchr(rest, '|');
    snprintf(line2, (size_t)size, "%.*s", end ? (int)(end - rest) : (int)strlen(rest), rest);
    *large = !bar && (len == 3 || len == 4);
}

ButtonDef bt_me_misc_snapshot[] = {
    BT_BUTTON(36, "Effect\nDissolve", "@Attribute", BTT_TOGGLE, BT_RECT(406, 360, 490, 425),
              SSLOCAL "Attribute@Effect Dissolve"),
    BT_BUTTON(37, "Auto\nTransition", "@Attribute", BTT_TOGGLE, BT_RECT(504, 360, 588, 425),
              SSLOCAL "Attribute@Auto Transition"),
    BT_BUTTON(38, "GPI\nOutput", "@Attribute", BTT_TOGGLE, BT_RECT(602, 360, 686, 425), SSLOCAL "Attribute@GPI Output"),
    BT_BUTTON(49, "Store", nullptr, BTT_TOGGLE, BT_RECT(112, 448, 196, 513), SSLOCAL "Store"),
    BT_BUTTON(50, "Delete", nullptr, BTT_TOGGLE, BT_RECT(210, 448, 294, 513), SSLOCAL "Delete"),
    BT_BUTTON(51, "Rename", nullptr, BTT_TOGGLE, BT_RECT(308, 448, 392, 513), SSLOCAL "Rename"),
    BT_BUTTON(52, "Bank Sel", nullptr, BTT_TENKEY, BT_RECT(406, 448, 490, 513), SSLOCAL "Bank Sel"),
    BT_END,
};
#undef SSLOCAL

ListDef ls_me_misc_snapshot[] = {
    LS_ROW(1, 1, 1, 400, 82, LS_COLS("Bank"), LS_COLS(90), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 2, 1, 400, 132, LS_COLS("Register No", "Name"), LS_COLS(90, 195), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

ProcDef pc_me_misc_snapshot = {pc_me_misc_snapshot_proc, pc_me_misc_snapshot_create};

void MeMisc_ResetState()
{
    memset(TransTypeCmdHeader, 0, sizeof TransTypeCmdHeader);
    memset(TransTypeBtn, 0, sizeof TransTypeBtn);
    ClipTransTypeBtnId = 0;
    memset(ClipTransCmdHeader, 0, sizeof ClipTransCmdHeader);
    memset(CmdHeader, 0, sizeof CmdHeader);
    keep(Clip_trans_type, sizeof Clip_trans_type, "Off");
    memset(Wipe_direction, 0, sizeof Wipe_direction);
    memset(FXUWipe_direction, 0, sizeof FXUWipe_direction);
    Mainsub_status_check = 1;
    for (int32_t& id : Select_btn_id)
        id = 33;
    Select_btn_id_idx = 0;
    TimingSubscribed = 0;
    ClipGreyed = true;
    memset(SnapshotRegInfo, 0, sizeof SnapshotRegInfo);
    memset(SnapshotXptHoldBtn, 0, sizeof SnapshotXptHoldBtn);
    Snapshot_RegionName[0] = 0;
    Snapshot_region = Snapshot_bank = Snapshot_current_regno = 0;
    Snapshot_current_regname[0] = 0;
    Snapshot_effdiss = -1;
    Snapshot_autotrans = 0;
    Snapshot_gpi = 255;
    Snapshot_Knob = -1;
    SnapshotStore_OnOff = SnapshotDelete_OnOff = SnapshotRename_OnOff = 0;
    Snapshot_rename_regno = Snapshot_grayout = Snapshot_Is_No_Display = SnapshotRecallBtn_Redraw = 0;
}

// ================================================================ page rows

namespace {
struct MiscBank {
    const char* name;
    VFDef* tabs;
};
const MiscBank kMiscBanks[4] = {{"M/E-1", vf_me1}, {"M/E-2", vf_me2}, {"M/E-3", vf_me3}, {"PGM/PST", vf_pp}};

// The Misc pages of one bank program, in their M/E-1 form.
struct MiscFamily {
    PageId id;          // the M/E-1 main page
    const char* name;   // below "Misc"
    int tab;            // lit bottom tab
    bool sub;           // built for the Sub programs too
    void* buttons;      // null: the Transition tables of the bank kind
    void* lists;
    const StatusDef* status;
    const StatusDef* subStatus;
    ProcDef* proc;
    ProcDef* subProc;
};
const MiscFamily kMiscFamilies[] = {
    {0x11710000, "Transition", 1, true, nullptr, nullptr, st_me_misc, st_me_misc_sub, &pc_me_misc_trans,
     &pc_me_misc_trans_sub},
    {0x11720000, "Video Process", 2, false, bt_me_misc_videoproc, nullptr, st_me_misc, nullptr, &pc_me_misc_videoproc,
     nullptr},
    {0x11760000, "Clip Transition", 6, true, bt_me_misc_cliptrans, nullptr, st_me_misc_cliptrans,
     st_me_misc_cliptrans, &pc_me_misc_cliptrans, &pc_me_misc_cliptrans},
    {0x11770000, "Snapshot", 7, true, bt_me_misc_snapshot, ls_me_misc_snapshot, nullptr, nullptr,
     &pc_me_misc_snapshot, &pc_me_misc_snapshot},
};
constexpr int kMiscFamilyCount = sizeof kMiscFamilies / sizeof kMiscFamilies[0];
// Per family: 4 main pages, and 4 Sub pages where built.
constexpr int kMiscRowCount = 4 * 8 - 4;

// Row n in family order, main banks first, then the Sub banks.
PageRecord miscPageRow(int n)
{
    int f = 0;
    for (; f < kMiscFamilyCount; ++f) {
        const int rows = kMiscFamilies[f].sub ? 8 : 4;
        if (n < rows)
            break;
        n -= rows;
    }
    if (f >= kMiscFamilyCount)
        return PAGE_ROWS_END;
    const MiscFamily& m = kMiscFamilies[f];
    const bool sub = n >= 4;
    const int bank = n % 4;
    PageRecord r{};
    r.id = m.id + (PageId)(bank + (sub ? 4 : 0)) * 0x1000000;
    r.names[0] = kMiscBanks[bank].name;
    r.names[1] = "Misc";
    r.names[2] = m.name;
    int s = 0;
    r.slots[s++] = {OBJ_BA, &base_main, 0};
    r.slots[s++] = {OBJ_VF, kMiscBanks[bank].tabs, 7};
    r.slots[s++] = {OBJ_HF, sub ? hf_me_misc_sub : hf_me_misc, m.tab};
    void* buttons = m.buttons;
    if (!buttons)
        buttons = sub ? bt_pp_misc_trans_sub : bank == 3 ? bt_pp_misc_trans : bt_me_misc_trans;
    r.slots[s++] = {OBJ_BT, buttons, 0};
    if (m.lists)
        r.slots[s++] = {OBJ_LS, m.lists, 0};
    r.slots[s++] = {OBJ_NB, nb_non, 0};
    if (const StatusDef* st = sub ? m.subStatus : m.status)
        r.slots[s++] = {OBJ_ST, const_cast<StatusDef*>(st), 0};
    r.slots[s++] = {OBJ_PC, sub ? m.subProc : m.proc, 0};
    r.slots[s] = {0, nullptr, 0};
    return r;
}
}  // namespace

#define ROW4(n) miscPageRow(n), miscPageRow(n + 1), miscPageRow(n + 2), miscPageRow(n + 3)
// 28 rows and the end mark.
const PageRecord PageRows_MeMisc[] = {ROW4(0),  ROW4(4),  ROW4(8),  ROW4(12),
                                      ROW4(16), ROW4(20), ROW4(24), miscPageRow(kMiscRowCount)};
#undef ROW4
