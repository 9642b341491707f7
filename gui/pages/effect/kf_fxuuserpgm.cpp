// Key Frame > FXU User PGM, page 0x61140000: the transition mode of the user effects-unit wipe
// program (register 101-199 single channel, 201-299 dual channel) that the first selected
// effects-unit key-frame region holds. P In P is 5 on the wire for a single-channel program
// and 4 for a dual-channel one; the page shows both on one button.
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "base/page.h"
#include "pages/effect/effect_frame.h"
#include "pages/effect/kf_pages.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/kf.h"
#include "widgets/rows.h"

// On opening, picks the program to edit from the selected effects-unit regions, enables the
// buttons that fit and subscribes to the program's mode. Incoming tallies become local button
// tallies, and button presses become put commands for the same program. The program stays fixed
// while the page is open: a change of region status or selection requests the page again, so that
// the old subscription is removed and the search repeated.
extern KnobDef nb_non[];

ButtonDef bt_keyframe_fxuuserpgm[] = {
    BT_BUTTON(17, "Single", "Transition Mode", BTT_SELECT, BT_RECT(112, 272, 196, 337),
              "LOCAL@Key Frame@FXU User PGM@Transition Mode#0"),
    BT_BUTTON(18, "Flip\nTumble", "Transition Mode", BTT_SELECT, BT_RECT(210, 272, 294, 337),
              "LOCAL@Key Frame@FXU User PGM@Transition Mode#8"),
    BT_BUTTON(19, "Dual", "Transition Mode", BTT_SELECT, BT_RECT(308, 272, 392, 337),
              "LOCAL@Key Frame@FXU User PGM@Transition Mode#1"),
    BT_BUTTON(20, "P In P", "Transition Mode", BTT_SELECT, BT_RECT(406, 272, 490, 337),
              "LOCAL@Key Frame@FXU User PGM@Transition Mode#4"),
    BT_BUTTON(33, "Compress", "Transition Mode", BTT_SELECT, BT_RECT(112, 360, 196, 425),
              "LOCAL@Key Frame@FXU User PGM@Transition Mode#3"),
    BT_BUTTON(34, "Frame I/O", "Transition Mode", BTT_SELECT, BT_RECT(210, 360, 294, 425),
              "LOCAL@Key Frame@FXU User PGM@Transition Mode#2"),
    BT_BUTTON(35, "Frame I/O\nH", "Transition Mode", BTT_SELECT, BT_RECT(308, 360, 392, 425),
              "LOCAL@Key Frame@FXU User PGM@Transition Mode#6"),
    BT_BUTTON(36, "Frame I/O\nV", "Transition Mode", BTT_SELECT, BT_RECT(406, 360, 490, 425),
              "LOCAL@Key Frame@FXU User PGM@Transition Mode#7"),
    BT_END,
};

namespace {

// Key-frame regions 12 to 19 are the effects units FXU1 to FXU8.
enum { kFirstFxuRegion = 12, kLastFxuRegion = 19 };
const char kModePath[] = "Key Frame@FXU User PGM@Transition Mode@";

// kf_ptn is 0 when no program was found. kf_ch has a meaning only while kf_ptn is not 0, because a
// search without a result leaves it unchanged.
int kf_ptn = 0, kf_ch = 0, RegSingle = 0, RegDual = 0;

void kf_fxuuserpgm_find()
{
    kf_ptn = RegSingle = RegDual = 0;
    for (int r = kFirstFxuRegion; r <= kLastFxuRegion; ++r) {
        const KFRegion* s = KF_GetRegionStatus(r);
        if (!s || !s->selected)
            continue;
        // The two Reg flags gather over all selected regions, while the number stays with the
        // first match. Regions holding 205 and then 110 give kf_ptn 205, kf_ch 2 and both flags
        // set. Numbers outside the two ranges are passed over.
        const int n = s->effect_no;
        if (n >= 101 && n <= 199) {
            RegSingle = 1;
            if (!kf_ptn) {
                kf_ch = 1;
                kf_ptn = n;
            }
        } else if (n >= 201 && n <= 299) {
            RegDual = 1;
            if (!kf_ptn) {
                kf_ch = 2;
                kf_ptn = n;
            }
        }
    }
}

void kf_fxuuserpgm_buttons()
{
    // The value is a disable flag: 1 when no selected region holds a program from 101 to 199.
    const int singleOnly = !RegSingle;
    static const int kSingleIds[] = {17, 18, 33, 35, 36};
    for (int id : kSingleIds)
        BT_SetDisable(id, singleOnly);
    BT_SetDisable(19, !RegDual);
    // P In P and Frame I/O fit either kind of program, so they are disabled only when neither kind
    // is selected.
    const int none = !RegSingle && !RegDual;
    BT_SetDisable(20, none);
    BT_SetDisable(34, none);
}

int pc_keyframe_fxuuserpgm_create(int on)
{
    if (!on) {
        // kf_ptn still holds the number subscribed on opening, so this remove matches its add.
        // Searching again before this point would lose that number.
        if (kf_ptn)
            Net_SendCommandFormat("remove %s%d", kModePath, kf_ptn);
        return 0;
    }
    kf_fxuuserpgm_find();
    kf_fxuuserpgm_buttons();
    if (kf_ptn)
        Net_SendCommandFormat("add %s%d", kModePath, kf_ptn);
    return 0;
}

// A mode tally for the page's register lights its button (5 shows as P In P).
void kf_transmode_tly(const char* path, const char* value)
{
    const char* at = strstr(path, kModePath);
    if (!at || !value)
        return;
    char* end = nullptr;
    // sizeof counts the terminating zero, hence the minus 1 to reach the first digit. The rest of
    // the path must be a number and nothing else: "150" passes for program 150, while "150x", an
    // empty rest or another program's number is dropped.
    const long reg = strtol(at + sizeof kModePath - 1, &end, 10);
    if (end == at + sizeof kModePath - 1 || *end || reg != kf_ptn || !kf_ptn)
        return;
    const long v = strtol(value, &end, 10);
    if (end == value || *end || v < 0 || v > 8)
        return;
    char line[80];
    // The button table has an entry ending in #4 but none in #5, so a reported 5 must be mapped to
    // light a button.
    snprintf(line, sizeof line, "LOCAL@Key Frame@FXU User PGM@Transition Mode#%ld", v == 5 ? 4L : v);
    SendDummyTally(line);
}

void kf_transmode_sel(const char* value)
{
    if (!value || !kf_ptn)
        return;
    char* end = nullptr;
    long v = strtol(value, &end, 10);
    if (end == value || *end || v < 0 || v > 8)
        return;
    // The button carries 4 for both kinds of program. For program 150 a press therefore sends 5,
    // for 250 it sends 4.
    if (kf_ch == 1 && v == 4)
        v = 5;
    Net_SendCommandFormat("put %s%d#%ld", kModePath, kf_ptn, v);
}

int pc_keyframe_fxuuserpgm_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        const char* path = (const char*)ax;
        // The tallies that kf_transmode_tly sends contain the same text behind LOCAL, so that word
        // is excluded here to keep the page from taking its own output as a device report.
        if (path && strstr(path, "FXU User PGM@Transition Mode") && !strstr(path, "LOCAL"))
            kf_transmode_tly(path, (const char*)bx);
        return 0;
    }
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        if (path && strstr(path, "FXU User PGM@Transition Mode"))
            kf_transmode_sel((const char*)bx);
        return 0;
    }
    case LMSG_REGIONSTATUS:
    case LMSG_REGSELCHANGE:
        // Closing and opening again follows the new program.
        GL_CreatePage = 0x61140000;
        return 0;
    default: return 0;
    }
}

}  // namespace

ProcDef pc_keyframe_fxuuserpgm = {pc_keyframe_fxuuserpgm_proc, pc_keyframe_fxuuserpgm_create};

int kf_fxuuserpgm_register() { return kf_ptn; }
int kf_fxuuserpgm_channels() { return kf_ch; }

const PageRecord PageRows_KeyFrameFxuUserPgm[] = {
    PAGE_ROW(0x61140000, PAGE_NAMES("Key Frame", "FXU User PGM"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_HF, hf_kf, 4),
                        PAGE_SLOT(OBJ_BT, bt_keyframe_fxuuserpgm, 0), PAGE_SLOT(OBJ_NB, nb_non, 0),
                        PAGE_SLOT(OBJ_PC, &pc_keyframe_fxuuserpgm, 0))),
    PAGE_ROWS_END,
};
