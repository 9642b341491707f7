// Snapshot > Snapshot > Attribute: the attributes of the reference region's snapshot registers
// (cross-point hold summary, effect dissolve with its duration, auto transition, GPI output
// with its port, clip events) and the region's temporary duration. A single list page of the
// snapshot registers with its own column layout, knob sets and operations.
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "pages/macros/sspages.h"
#include "services/regcache.h"
#include "util/runner.h"
#include "widgets/rows.h"

// Index into kSets of the knob set on the page, 0 to 4. The value -1 matches no set and so forces
// ssattri_buttons to create one.
int SSAttri_Knob = -1;
// Last temporary duration tallied for the reference region, or -1 while none is known, in which
// case knob 5 is left unset.
int SSAttri_TempDur = -1;

ListDef ls_snapshot_snapshot_attribute[] = {
    LS_ROW(1, 8, 11, 100, 150, LS_COLS("No", "Name", "L/E", "Xpt Hold", "Diss", "AT", "GPI", "Clip"),
           LS_COLS(30, 115, 30, 201, 53, 40, 40, 43), LS_COLS(1, 1, 1, 1, 1, 1, 1, 999), 0, 0, 1, 150, 418, 1),
    LS_END,
};

// Buttons are 84 wide with a gap of 14, so the next x is 98 further on: 210, 308, 406, then 504
// for Clip Event.
#define ATTR(id, x, caption, button) \
    BT_BUTTON(id, caption, "@Attribute", BTT_TOGGLE, BT_RECT(x, 448, x + 84, 513), "LOCAL@Snapshot@Attribute@" button "#*")
ButtonDef bt_snapshot_snapshot_attribute[] = {
    BT_BUTTON(1, "", nullptr, BTT_TAB, BT_RECT(100, 85, 200, 130), "LOCAL@Snapshot@Attribute@Region#*"),
    BT_BUTTON(49, "Xpt Hold", "@Attribute", BTT_JUMP, BT_RECT(112, 448, 196, 513),
              "LOCAL@Snapshot@Attribute@Xpt Hold#*"),
    ATTR(50, 210, "Effect\nDissolve", "Effect Dissolve"),
    ATTR(51, 308, "Auto\nTransition", "Auto Transition"),
    ATTR(52, 406, "GPI\nOutput", "GPI Output"),
    BT_JUMPTO(53, "Clip Event", "@Attribute", BT_RECT(504, 448, 588, 513), "63210002"),
    BT_END,
};
#undef ATTR

#define K(n) "Panel@Common@Knob" #n
#define REG NB_ROW(1, "Register", NBF_INT, 1, 99, K(0), 7), NB_ROW(2, "Num", NBF_INT, 1, 99, K(1), 7)
#define DUR NB_ROW(3, "Eff Diss\nDuration", NBF_INT, 0, 999, K(2), 5)
#define GPI NB_ROW(4, "GPI Out Port", NBF_INT, 1, 8, K(3), 15)
#define TEMP NB_ROW(5, "Temp Dur", NBF_INT, 0, 999, K(4), 5)
// Knob ids stay fixed over the five sets (3 duration, 4 port, 5 temporary duration), so knob() can
// act on the id without asking which set is shown.
KnobDef nb_snapshot_snapshot_attribute_normal[] = {REG, TEMP, NB_END};
KnobDef nb_snapshot_snapshot_attribute_dur[] = {REG, DUR, TEMP, NB_END};
KnobDef nb_snapshot_snapshot_attribute_gpi[] = {REG, GPI, TEMP, NB_END};
KnobDef nb_snapshot_snapshot_attribute_durgpi[] = {REG, DUR, GPI, TEMP, NB_END};
KnobDef nb_snapshot_snapshot_attribute_router[] = {REG, NB_END};
#undef K
#undef REG
#undef DUR
#undef GPI
#undef TEMP

namespace {

SsFamily& fam() { return sspages_snapshot(); }
const SnapshotRow& now() { return Snapshot1[SnapshotList.ListSel1]; }
bool router() { return SnapshotList.Region1 == SS_ROUTER; }


// The path names Region1, so "remove" must be sent before Region1 changes and "add" after it. The
// router has no temporary duration and sends nothing.
void tempDurSubscription(const char* verb)
{
    if (!router())
        Net_SendCommandFormat("%s Snapshot@Snapshot@Attribute@%s@Temporary Duration", verb,
                              SnapshotRegion[SnapshotList.Region1].cmd);
}

// Brings the three toggle buttons and the knob set into line with the first selected register. An
// empty attribute string means that the attribute is off.
void ssattri_buttons()
{
    const SnapshotRow& r = now();
    SendDummyTally("LOCAL@Snapshot@Attribute@Effect Dissolve", Bool(r.diss[0] != 0));
    SendDummyTally("LOCAL@Snapshot@Attribute@Auto Transition", Bool(r.at[0] != 0));
    SendDummyTally("LOCAL@Snapshot@Attribute@GPI Output", Bool(r.gpi[0] != 0));
    // The router comes first whatever the register holds. Otherwise a register with diss "30" and
    // gpi "2" takes set 3, diss alone set 1, gpi alone set 2 and neither set 0.
    const int set = router() ? 4 : r.diss[0] && r.gpi[0] ? 3 : r.diss[0] ? 1 : r.gpi[0] ? 2 : 0;
    if (set == SSAttri_Knob)
        return;
    static KnobDef* const kSets[5] = {nb_snapshot_snapshot_attribute_normal, nb_snapshot_snapshot_attribute_dur,
                                      nb_snapshot_snapshot_attribute_gpi, nb_snapshot_snapshot_attribute_durgpi,
                                      nb_snapshot_snapshot_attribute_router};
    // The new knobs have to be given their values again, the register and count included.
    NB_Create(kSets[set], "");
    NB_SetVar(1, SnapshotList.ListSel1 + 1);
    NB_SetVar(2, SnapshotList.ListNum);
    // Text that is not a plain number falls back to the lowest value of the knob: 0 for the
    // duration, 1 for the port.
    if (set == 1 || set == 3)
        NB_SetVar(3, ss_number(r.diss) < 0 ? 0 : ss_number(r.diss));
    if (set == 2 || set == 3)
        NB_SetVar(4, ss_number(r.gpi) < 0 ? 1 : ss_number(r.gpi));
    if (set != 4 && SSAttri_TempDur >= 0)
        NB_SetVar(5, SSAttri_TempDur);
    SSAttri_Knob = set;
}

// Disables what the reference region cannot have. List columns count from 0, so 4 is Diss, 5 AT, 6
// GPI and 7 Clip. Call it after ss_single_init, which settles Region1.
void ssattri_init()
{
    const int region = SnapshotList.Region1;
    BT_SetDisable(50, router() ? 1 : 0);
    LS_HeaderDisable(1, 4, router() ? 1 : 0);
    const int noMe = region > 7 ? 1 : 0;
    BT_SetDisable(51, noMe);
    BT_SetDisable(52, noMe);
    LS_HeaderDisable(1, 5, noMe);
    LS_HeaderDisable(1, 6, noMe);
    // Clip stays enabled only when SYS_FmemV6 is set and the region is of kind 2.
    LS_HeaderDisable(1, 7, SYS_FmemV6 && snapshot_region_kind(region) == 2 ? 0 : 1);
}

// Mask, first and last of the selected block.
void block(char* out, size_t size)
{
    // Registers go out counted from 1 with the last one included: mask 5, ListSel1 4 and ListNum 3
    // give "5,5,7".
    snprintf(out, size, "%X,%d,%d", snapshot_bitmap(), SnapshotList.ListSel1 + 1,
             SnapshotList.ListSel1 + SnapshotList.ListNum);
}

// The new state comes from the first register of the block and is sent for the whole block, so a
// mixed block ends up uniform. GPI has no boolean form: a set port is cleared with "null" and an
// empty one starts at port 1.
void button(const char* path)
{
    char b[64];
    block(b, sizeof b);
    const SnapshotRow& r = now();
    if (ss_is(fam(), (MsgArg)path, "Attribute", "Effect Dissolve"))
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Effect Dissolve#%s,%s", b, ToggleBool(r.diss[0] != 0));
    else if (ss_is(fam(), (MsgArg)path, "Attribute", "Auto Transition"))
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Auto Transition#%s,%s", b, ToggleBool(r.at[0] != 0));
    else if (ss_is(fam(), (MsgArg)path, "Attribute", "GPI Output"))
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@GPI#%s,%s", b, r.gpi[0] ? "null" : "1");
    else if (ss_is(fam(), (MsgArg)path, "Attribute", "Xpt Hold"))
        GL_CreatePage = router() ? 0x63210101 : 0x63210001;
}

// Duration and port go out as one line with the region mask. The temporary duration belongs to a
// region, not to registers, so it takes one line for each selected region, the router left out.
void knob(int id, int v)
{
    char b[64];
    block(b, sizeof b);
    if (id == 3 && v >= 0 && v < 1000) {
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Duration#%s,%d", b, v);
    } else if (id == 4 && v >= 1 && v <= 8) {
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@GPI#%s,%d", b, v);
    } else if (id == 5 && v >= 0 && v < 1000) {
        for (int i = 0; i < SNAPSHOT_REGIONS; ++i)
            if (i != SS_ROUTER && ss_selected(fam(), i))
                Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@%s@Temporary Duration#%d", SnapshotRegion[i].cmd, v);
    }
}

// The temporary duration tally of the reference region; false for another path.
bool tempDurTally(const char* path, const char* value)
{
    static const char kPrefix[] = "Snapshot@Snapshot@Attribute@", kEnd[] = "@Temporary Duration";
    const size_t lp = sizeof kPrefix - 1, le = sizeof kEnd - 1, n = strlen(path);
    // At least one character must remain between prefix and ending, which also keeps the
    // subtraction below from wrapping around.
    if (n <= lp + le || strncmp(path, kPrefix, lp) != 0 || strcmp(path + n - le, kEnd) != 0)
        return false;
    const char* word = SnapshotRegion[SnapshotList.Region1].cmd;
    // The path is of the right form but for another region: it is used up here without touching
    // the knob.
    if (router() || strlen(word) != n - lp - le || strncmp(path + lp, word, n - lp - le) != 0)
        return true;
    const int v = ss_number(value);
    if (v < 0)
        return true;
    SSAttri_TempDur = v;
    NB_SetDispVar(5, v);
    return true;
}

// ss_single_init formats up to 16 bytes into this, the terminator included.
char gCaption[16];

int attributeCreate(int on)
{
    if (!on) {
        // Undoes the subscription and the status report that opening the page set up.
        tempDurSubscription("remove");
        Register_StatusReport(0);
        return 0;
    }
    Register_StatusReport(1);
    SnapshotSingleListType = 0;
    ss_single_init(fam(), gCaption);
    ssattri_init();
    ss_single_read(fam());
    tempDurSubscription("add");
    ss_single_open(fam());
    // Both are reset before ssattri_buttons so that this opening creates its own knob set and
    // shows no duration left from an earlier one.
    SSAttri_Knob = -1;
    SSAttri_TempDur = -1;
    ssattri_buttons();
    if (!SYS_FmemV6) {
        BT_SetDisable(53, 1);
        LS_SetHeadStr(1, 7, "");
    }
    return 0;
}

// Handles what is special to this page, then hands the rest to the shared single list code. A
// break passes the message on; a return ends it here. Knobs 1 and 2, register and count, are
// therefore left to the shared code.
int attributeProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    SsListState& s = SnapshotList;
    switch (type) {
    case MSG_TALLY:
        if (ax && bx && tempDurTally((const char*)ax, (const char*)bx))
            return 0;
        break;
    case LMSG_BTNSEL:
        if (ax)
            button((const char*)ax);
        break;
    case LMSG_KNOBVAR:
        if (ax >= 3)
            knob((int)ax, (int)bx);
        break;
    case LMSG_PANEQUIT:
        // Another pane's closing is ignored, and so is one that arrives when no pane is open
        // (PaneID1 0).
        if (!s.PaneID1 || ax != s.PaneID1)
            return 0;
        s.PaneID1 = 0;
        // This has to come before ss_single_init, which may move Region1; the old region would
        // otherwise stay subscribed.
        tempDurSubscription("remove");
        ss_single_init(fam(), gCaption);
        ssattri_init();
        ss_single_read(fam());
        tempDurSubscription("add");
        // The shown duration belonged to the former region and is void until the new subscription
        // delivers one.
        NB_InvalidVar(5);
        SSAttri_TempDur = -1;
        ssattri_buttons();
        return 0;
    case LMSG_REGISTER:
        if (ax == 10)
            ss_single_read(fam());
        return 0;
    default: break;
    }
    // A true result means that the buttons and knobs have to follow the selected register again.
    if (ss_single_proc(fam(), SSOP_ATTRIBUTE, type, ax, bx))
        ssattri_buttons();
    return 0;
}

}  // namespace

ProcDef pc_snapshot_snapshot_attribute = {attributeProc, attributeCreate};
