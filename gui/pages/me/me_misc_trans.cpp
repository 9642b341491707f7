// The Transition pages of every bank and its Sub program: the next transition type and the
// clip transitions. Tables are written for M/E-1 ("~" paths); the controller builds its paths
// from the page on screen.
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
#include "pages/me/me_hooks.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/nb_tables.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"
#include "widgets/st_me.h"

// ================================================================ Transition pages

char TransTypeCmdHeader[1024];
// One flag for each type, in the order of TransTypeCmd, kept from the switcher's tallies. The
// flags stay as they are while a clip transition is on, so the right types light again when it
// goes off.
int32_t TransTypeBtn[6];
// 0 while no clip transition is on, else the id of the lit clip button, 33 to 36. The id less 33
// is the index in ClipTransTypeCmdVal.
int32_t ClipTransTypeBtnId = 0;
const char* const TransTypeCmd[6] = {"Mix", "Nam", "Super Mix", "Preset Color Mix", "Wipe", "FXU Wipe"};
const char* const ClipTransTypeCmdVal[4] = {"FM1&2", "FM3&4", "FM5&6", "FM7&8"};

// The prefix goes straight before "Transition Type", so it must already end in "@". The answers
// are not waited for here; trans_tally takes each type's state as it comes.
void sendNextTransitionReads(const char* prefix)
{
    for (const char* type : TransTypeCmd)
        Net_SendCommandFormat("read %sTransition Type@%s", prefix, type);
}

// Type flag from a tally below the prefix: the type index, -1 for another path.

int typeOfPath(const char* path)
{
    // The order must be that of TransTypeCmd, since the index returned is used for both. The "@"
    // before the type name keeps short names apart from longer ones: "@Transition Type@Mix" does
    // not occur in "@Transition Type@Super Mix", nor "@Transition Type@Wipe" in the FXU one.
    static const char* const kTypes[6] = {"@Transition Type@Mix",       "@Transition Type@Nam",
                                          "@Transition Type@Super Mix", "@Transition Type@Preset Color Mix",
                                          "@Transition Type@Wipe",      "@Transition Type@FXU Wipe"};
    for (int t = 0; t < 6; ++t)
        if (strstr(path, kTypes[t]))
            return t;
    return -1;
}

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
// These knobs belong to the Flat Color fill button. The mix type itself has another knob choice,
// by table or by number, given to TYPES as pcmKnob.
KnobDef nb_me_misc_trans_presetcolormixfill[] = NB_HSL_KNOBS(TTK "Preset Color Mix@");
#undef RATE
KnobDef nb_me_misc_trans_ftb[] = NB_ONE_KNOB("Transition\nRate", NBF_INT, 0, 999, "~@FTB@Transition Rate");
KnobDef nb_pp_misc_trans_ftb[] =
    NB_ONE_KNOB("Transition\nRate", NBF_INT, 0, 999, "PGM/PST@Misc@Transition@FTB@Transition Rate");
// The preset colour mix fill picks its knobs (rate alone on the utility bus).
const intptr_t kPresetColorMixKnob = 112;
}  // namespace

// The type and clip buttons carry this fixed LOCAL text in place of a "~" path. A press therefore
// reaches trans_select, and the lights come from trans_show_buttons. Both compare or build the
// text with this same macro, so it serves PGM/PST pages unchanged although it says M/E.
#define TYPEPATH "LOCAL@M/E@Misc@Transition@Transition Type@"
// Left and right edges of place x in the type row, 98 pixels apart: place 0 runs from 112 to 196,
// place 3 from 406 to 490.
#define TROW(x) 112 + 98 * (x), 272, 196 + 98 * (x), 337
#define TYPE(id, caption, name, knob) \
    BT_ROW(id, caption, "Transition Type", BTT_TOGGLE, TROW(id - 17), BT_NORMAL, knob, 0, TYPEPATH name "#*")
// Preset Color Mix is written out because its knob differs by table and because the trailing
// arguments add paths after its own. The other five are the same in each table.
#define TYPES(pcmKnob, ...)                                                                                         \
    TYPE(17, "Mix", "Mix", nb_me_misc_trans_transtype_mix), TYPE(18, "Nam", "Nam", nb_me_misc_trans_transtype_nam), \
        TYPE(19, "Super Mix", "Super Mix", nb_me_misc_trans_transtype_supermix),                                    \
        BT_ROW(20, "Preset\nColor Mix", "Transition Type", BTT_TOGGLE, TROW(3), BT_NORMAL, pcmKnob, 0,              \
               TYPEPATH "Preset Color Mix#*", ##__VA_ARGS__),                                                       \
        TYPE(21, "Wipe", "Wipe", nb_me_misc_trans_transtype_wipe),                                                  \
        TYPE(22, "FXU Wipe", "FXU Wipe", nb_me_misc_trans_transtype_fxuwipe)
// The path's last name is the clip pair with "Clip" joined on, as in "FM1&2Clip". trans_select and
// trans_show_buttons build the same text, so a change here must be made in all three.
#define CLIP(id, name)                                       \
    BT_ROW(id, name "\nClip", "Transition Type", BTT_TOGGLE, \
           BT_RECT(112 + 98 * (id - 33), 360, 196 + 98 * (id - 33), 425), BT_NORMAL, 0, 0, TYPEPATH name "Clip#*")
#define CLIPS CLIP(33, "FM1&2"), CLIP(34, "FM3&4"), CLIP(35, "FM5&6"), CLIP(36, "FM7&8")
#define FILLS                                                                                                 \
    BT_BUTTON(50, "Utility2\nBus", "Preset Color Mix Fill", BTT_SELECT, BT_RECT(210, 448, 294, 513),          \
              "~@Preset Color Mix Fill#Util2 Bus", "~@Transition Type@Preset Color Mix#false",                \
              "~@Clip Transition Type#!Off"),                                                                 \
        BT_ROW(51, "Flat Color", "Preset Color Mix Fill", BTT_SELECT, BT_RECT(308, 448, 392, 513), BT_NORMAL, \
               nb_me_misc_trans_presetcolormixfill, 0, "~@Preset Color Mix Fill#Flat Color",                  \
               "~@Transition Type@Preset Color Mix#false", "~@Clip Transition Type#!Off")
// The rows differ because the tables without clip transitions move FTB up to y 360, where the clip
// buttons would be; the full tables keep it at 448.
#define FTB(knob, y1, y2) \
    BT_ROW(49, "FTB", nullptr, BTT_KNOB_TARGET, BT_RECT(112, y1, 196, y2), BT_NORMAL, knob, 0, nullptr)
#define CLIPJUMP BT_JUMPTO(54, "Clip\nTransition", nullptr, BT_RECT(602, 448, 686, 513), "+11760000")

#define PCM_NB nb_me_misc_trans_transtype_presetcolormix
// Ids must agree across these tables, as transCreate disables and renames buttons by id whichever
// table is up. The noclip tables drop the clip, fill and jump buttons and give Preset Color Mix a
// plain knob set, since there is no fill to choose by.
ButtonDef bt_me_misc_trans[] = {
    TYPES(kPresetColorMixKnob, "~@Preset Color Mix Fill#"), CLIPS, FILLS, CLIPJUMP, BT_END,
};
ButtonDef bt_me_misc_trans_noclip[] = {TYPES(PCM_NB), BT_END};
ButtonDef bt_pp_misc_trans[] = {
    TYPES(kPresetColorMixKnob, "~@Preset Color Mix Fill#"),
    CLIPS,
    FTB(nb_me_misc_trans_ftb, 448, 513),
    FILLS,
    CLIPJUMP,
    BT_END,
};
ButtonDef bt_pp_misc_trans_noclip[] = {TYPES(PCM_NB), FTB(nb_me_misc_trans_ftb, 360, 425), BT_END};
// The Sub program tables have no fill buttons, and their FTB knob writes the PGM/PST path outright
// in place of a "~" one.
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

// Sends the light of each button as a local tally, from the stored flags alone. Call it after any
// change to TransTypeBtn or ClipTransTypeBtnId.
void trans_show_buttons()
{
    char line[256];
    for (int t = 0; t < 6; ++t) {
        // A clip transition hides the types: with ClipTransTypeBtnId at 34, all six types go out
        // as false even if the Mix flag is set, and only "FM3&4Clip" goes out as true.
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

void trans_clip_tally(const char* value)
{
    if (!Is_clip_transition_enable())
        return;
    // Off returns before the knobs are blanked, so the knobs on show are left alone. With the id
    // back at 0 the stored type flags light again.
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
    // Tallies that do not hold this page's prefix belong to another bank or page and must not
    // touch the flags.
    if (!strstr(path, TransTypeCmdHeader))
        return;
    const int t = typeOfPath(path);
    if (t >= 0) {
        // Paths below a type, such as its Transition Rate, also give a type index. Their values
        // are numbers, so asking for exactly "true" or "false" keeps a rate of 25 from clearing
        // the flag.
        if (strcmp(value, "true") == 0 || strcmp(value, "false") == 0) {
            TransTypeBtn[t] = value[0] == 't';
            trans_show_buttons();
        }
    } else if (strstr(path, "@Clip Transition Type")) {
        trans_clip_tally(value);
    } else if (strstr(path, "@Preset Color Mix Fill")) {
        Me_PstColMixFilTally(path, value);
    } else if (strstr(path, "@Next Transition")) {
        // The value is not read. The tally serves as a signal to ask for all six type states
        // again.
        sendNextTransitionReads(TransTypeCmdHeader);
    }
}

void trans_select(const char* path)
{
    // One is taken off sizeof for the closing null, so the comparison covers the text alone and
    // the name starts right behind the last "@".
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
    // Reached only for names that are no type. The command carries the pair without "Clip":
    // "FM5&6Clip" sends "Clip Transition Type#FM5&6". No light changes here; that waits for the
    // tally.
    for (const char* clip : ClipTransTypeCmdVal) {
        char want[16];
        snprintf(want, sizeof want, "%sClip", clip);
        if (strcmp(name, want) == 0)
            Net_SendCommandFormat("put %sClip Transition Type#%s", TransTypeCmdHeader, clip);
    }
}

// Returns 1 on leaving and 0 on entry. Leaving uses the prefix stored at entry, so the same path
// that was added is removed.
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
        // Sub is asked first because the group byte is tested only for the main pages, where 0x14
        // is PGM/PST and the rest use the M/E table.
        if (sub)
            BT_Create(bt_pp_misc_trans_sub_noclip, 0);
        else if ((GL_NowPage & 0xFF000000u) == 0x14000000u)
            BT_Create(bt_pp_misc_trans_noclip, 0);
        else
            BT_Create(bt_me_misc_trans_noclip, 0);
    }
    // The prefix must be in place before the add below, and before any tally or press, as all of
    // them build on it. The flags are cleared next so that another bank's state does not show.
    decode(TransTypeCmdHeader, sizeof TransTypeCmdHeader, "~3@");
    ClipTransTypeBtnId = 0;
    memset(TransTypeBtn, 0, sizeof TransTypeBtn);
    Net_SendCommandFormat("add %sNext Transition", TransTypeCmdHeader);
    if (otherProgramOnly()) {
        static const int kAll[] = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 49, 50, 51, 54};
        disableAll(kAll, sizeof kAll / sizeof kAll[0], 1);
    }
    // Buttons 35 and 36 are the FM5&6 and FM7&8 clips. This comes after BT_Create, which would
    // otherwise put up a fresh table over the change.
    if (isSingleProc_DualLink()) {
        BT_SetDisable(35, 1);
        BT_SetDisable(36, 1);
    }
    if (RefSwr_Qlx1444())
        BT_SetCaption(50, "Utility\nBus");
    return 0;
}

int pc_me_misc_trans_create(int on) { return transCreate(on, false); }
int pc_me_misc_trans_sub_create(int on) { return transCreate(on, true); }

int pc_me_misc_trans_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // The texts are copied first because trans_clip_tally sends local tallies and then goes on
    // comparing the value it was given.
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

}  // namespace
#undef TYPEPATH

// Main and Sub share the message handler, which works from the stored prefix; only the table
// chosen at creation differs.
ProcDef pc_me_misc_trans = {pc_me_misc_trans_proc, pc_me_misc_trans_create};
ProcDef pc_me_misc_trans_sub = {pc_me_misc_trans_proc, pc_me_misc_trans_sub_create};

// Puts the page state back to that before any entry. The prefix is empty afterwards and is filled
// again by transCreate.
void MeMiscTrans_Reset()
{
    memset(TransTypeCmdHeader, 0, sizeof TransTypeCmdHeader);
    memset(TransTypeBtn, 0, sizeof TransTypeBtn);
    ClipTransTypeBtnId = 0;
}
