// Snapshot > Snapshot > Attribute > Xpt Hold (0x63210001, and 0x63210101 for the router): every
// bus of the reference region with the cross-point hold of one snapshot register, and ON / OFF
// for the selected buses. The page sends the whole new hold string, encoded for the region's
// kind; the new list line redraws the states.
#include "pages/macros/xpthold.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "pages/macros/snapshot_frame.h"
#include "pages/macros/sspages.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Keeps a table of bus entries, each with a name and an ON state, for one snapshot register, and
// turns button presses into a new hold string. Page creation runs build first, because decoding,
// drawing, encoding and the knob range depend on the XptHoldLayout and entry count it sets.
// xpthold_xh_set decodes the register's stored string into the states on entry, on a register
// change and on a tally. A press encodes the shown states with the selected entries changed and
// sends them, but leaves the table alone. The title strip is drawn later, from the tick, through
// XptHold_Reg_redraw.
XptHoldEntry XptHold[XPTHOLD_MAX];
int XptHold_Max = 0, XptHold_Reg_redraw = 0;
// All eight levels start selected. An id of 0 means that no level pane is open; while one is open,
// its own selection counts before the stored mask.
int SnapshotRTRLvl = 0xFF, SnapshotRTRLvlID = 0;
int XptHoldLayout = XPT_ME;

namespace {

SsFamily& fam() { return sspages_snapshot(); }
int region() { return SnapshotList.Region1; }
bool router() { return XptHoldLayout == XPT_ROUTER; }
// Lines in list 1: a router line stands for eight entries, so 1024 entries make 128 lines.
int rows() { return router() ? 128 : XptHold_Max; }

void name(int i, const char* fmt, int n)
{
    snprintf(XptHold[i].name, sizeof XptHold[i].name, fmt, n);
}

// XptHold_Max is both the next free index and the entry count.
void add(const char* text) { snprintf(XptHold[XptHold_Max++].name, sizeof XptHold[0].name, "%s", text); }

// The bus entries of the reference region's kind.
void build()
{
    // Clearing the whole table also blanks the states, so nothing of a longer layout remains
    // behind the new entries.
    memset(XptHold, 0, sizeof XptHold);
    XptHold_Max = 0;
    uint8_t flags[1024];
    // The order of the names is binding: the decoded flags and xpthold_encode address entries by
    // position, so an entry moved here must move there too.
    switch (snapshot_region_kind(region())) {
    case 0:
        for (const char* b : {"BKGD A", "BKGD B", "Key 1", "Key 2", "Key 3", "Key 4"})
            add(b);
        if (RefSwr_Qlx1444()) {
            XptHoldLayout = XPT_ME256;
            add("Util");
            add("Util 2");
        } else if (snapshot_xpthold_me("", flags) == 8) {
            // The decoder's return value serves as an entry count: 8 means six common entries, one
            // Util and the FXU entry. The flags it writes are not used here.
            XptHoldLayout = XPT_ME3;
            add("Util 1");
        } else {
            XptHoldLayout = XPT_ME;
            add("Util 1");
            add("Util 2");
        }
        add("FXU 2nd Video");
        break;
    case 1:
        XptHoldLayout = XPT_SUB;
        for (const char* b : {"Key 2", "Key 3", "Key 4", "Util 1", "Util 2", "Util 3", "FXU 2nd Video"})
            add(b);
        break;
    case 2: {
        // Without monitors there are 2 + 48 + 2 = 52 entries, with them 60.
        const bool noMon = RefSwr_9444X();
        XptHoldLayout = noMon ? XPT_USER52 : XPT_USER60;
        add("FM 1");
        add("FM 2");
        if (!noMon)
            for (int n = 1; n <= 8; ++n)
                name(XptHold_Max++, "Mon %d", n);
        for (int n = 1; n <= 48; ++n)
            name(XptHold_Max++, "Aux %d", n);
        add("CCR 1");
        add("CCR 2");
        break;
    }
    case 3:
        XptHoldLayout = XPT_FXU;
        add("Fv Fk Bv Bk");
        break;
    default:
        XptHoldLayout = XPT_ROUTER;
        // 128 x 8 entries fill XPTHOLD_MAX exactly. Level l, from 0, of destination d, from 1,
        // sits at 8 * (d - 1) + l.
        for (int d = 1; d <= 128; ++d)
            for (int l = 0; l < 8; ++l)
                name(XptHold_Max++, "RTR %d", d);
        break;
    }
}

// The flag of entry i from the decoded vector.
int flagOf(int i)
{
    // The decoded vector has eight monitor places even where the page lists none, so entry 2, Aux
    // 1, reads flag 10. xpthold_encode takes the page's packed order and needs no such shift.
    if (XptHoldLayout == XPT_USER52 && i >= 2)
        return i + 8;
    return i;
}

void list_draw();

void xpthold_xh_set()
{
    uint8_t flags[1024];
    const char* hold = Snapshot1[SnapshotList.ListSel1].hold;
    switch (XptHoldLayout) {
    case XPT_SUB: snapshot_xpthold_me_mp2(hold, flags); break;
    case XPT_USER52:
    case XPT_USER60: snapshot_xpthold_user(hold, flags); break;
    case XPT_FXU: snapshot_xpthold_fxu(hold, flags); break;
    case XPT_ROUTER: snapshot_xpthold_router(hold, flags); break;
    default: snapshot_xpthold_me(hold, flags); break;
    }
    // The buttons and the next send test only the first character of state, so the empty string
    // has to remain the OFF value.
    for (int i = 0; i < XptHold_Max; ++i)
        snprintf(XptHold[i].state, sizeof XptHold[i].state, "%s", flags[flagOf(i)] ? "ON" : "");
    list_draw();
}

bool on(const uint8_t* f, int i) { return f[i] != 0; }

}  // namespace

// Works from its arguments alone, so layout must be the one the flags were laid out for. An
// unknown layout gives an empty string.
std::string xpthold_encode(int layout, const uint8_t* f)
{
    std::string out;
    char b[16];
    switch (layout) {
    case XPT_ME:
    case XPT_ME3:
    case XPT_ME256: {
        // The words are joined in entry order without a separator: in XPT_ME, entries 0, 2 and 8
        // give "A1D2".
        static const char* const kWord[7] = {"A", "B", "1", "2", "3", "4", "U1"};
        for (int i = 0; i < 7; ++i)
            if (on(f, i))
                out += kWord[i];
        // Entry 7, Util 2, has no word in this layout, so its flag is dropped; entry 8 is FXU 2nd
        // Video.
        if (layout == XPT_ME256) {
            if (on(f, 8))
                out += "D2";
        } else if (layout == XPT_ME3) {
            // With a single Util entry, FXU 2nd Video moves up to index 7.
            if (on(f, 7))
                out += "D2";
        } else {
            if (on(f, 7))
                out += "U2";
            if (on(f, 8))
                out += "D2";
        }
        break;
    }
    case XPT_SUB: {
        // Entries 0 and 3, Key 2 and Util 1, give "2U1".
        static const char* const kWord[7] = {"2", "3", "4", "U1", "U2", "U3", "D2"};
        for (int i = 0; i < 7; ++i)
            if (on(f, i))
                out += kWord[i];
        break;
    }
    case XPT_USER52:
    case XPT_USER60: {
        // Entries: FM 1, FM 2, [Mon 1..8,] Aux 1..48, CCR 1, CCR 2.
        const int aux = layout == XPT_USER60 ? 10 : 2;
        // aux is the index of Aux 1. Aux 33 follows at aux + 32 and CCR 1 at aux + 48, which is 58
        // with monitors and 50 without.
        unsigned mon = 0, aux33 = 0, aux1 = 0;
        if (layout == XPT_USER60)
            for (int n = 0; n < 8; ++n)
                mon |= on(f, 2 + n) ? 1u << n : 0;
        for (int n = 0; n < 32; ++n)
            aux1 |= on(f, aux + n) ? 1u << n : 0;
        for (int n = 0; n < 16; ++n)
            aux33 |= on(f, aux + 32 + n) ? 1u << n : 0;
        // The result has 22 characters, higher numbers first: FM 2, FM 1, two hex digits of
        // monitors, eight for Aux 33 to 48, eight for Aux 1 to 32, CCR 2, CCR 1. FM 1, Aux 1 and
        // Aux 33 alone give "0100000000010000000100".
        out += on(f, 1) ? "1" : "0";
        out += on(f, 0) ? "1" : "0";
        if (layout == XPT_USER60) {
            snprintf(b, sizeof b, "%02X", mon);
            out += b;
        } else {
            // The monitor digits stay as zeros, which keeps the later fields at the same offsets
            // in both user layouts.
            out += "00";
        }
        snprintf(b, sizeof b, "%08X", aux33);
        out += b;
        snprintf(b, sizeof b, "%08X", aux1);
        out += b;
        out += on(f, aux + 49) ? "1" : "0";
        out += on(f, aux + 48) ? "1" : "0";
        break;
    }
    case XPT_FXU:
        if (on(f, 0))
            out = "FvFkBvBk";
        break;
    case XPT_ROUTER:
        // 256 hex digits with destination 128 first, so destination 1 ends the string. Levels 1
        // and 3 set bits 0 and 2, which gives "05" for that destination.
        for (int d = 128; d >= 1; --d) {
            unsigned levels = 0;
            for (int l = 0; l < 8; ++l)
                levels |= on(f, 8 * (d - 1) + l) ? 1u << l : 0;
            snprintf(b, sizeof b, "%02X", levels);
            out += b;
        }
        break;
    default: break;
    }
    return out;
}

namespace {

void list_draw()
{
    if (router()) {
        LS_SetNData(1, 128);
        for (int d = 0; d < 128; ++d) {
            LS_SetData(1, 0, d, NumStr((unsigned)d + 1));
            // The eight entries of a destination carry the same name, so the first serves for the
            // line.
            LS_SetData(1, 1, d, XptHold[8 * d].name);
            for (int l = 0; l < 8; ++l)
                LS_SetData(1, 2 + l, d, XptHold[8 * d + l].state);
        }
    } else {
        LS_SetNData(1, XptHold_Max);
        for (int i = 0; i < XptHold_Max; ++i) {
            LS_SetData(1, 0, i, NumStr((unsigned)i + 1));
            LS_SetData(1, 1, i, XptHold[i].name);
            LS_SetData(1, 2, i, XptHold[i].state);
        }
        if (XptHoldLayout == XPT_ME256)
            LS_SetHStatus(1, 7, LST_GREY);
    }
    LS_RedrawData(1);
}

void rtrlvl_changed()
{
    // The shift is done before the mask, so bit l decides column 2 + l. A greyed level is one that
    // a press leaves unchanged.
    for (int l = 0; l < 8; ++l)
        LS_SetVStatus(1, 2 + l, SnapshotRTRLvl >> l & 1 ? LST_NORMAL : LST_GREY);
    LS_RedrawData(1);
}

void xpthold_buttons(int row)
{
    const int first = LS_GetSelected(1);
    if (first < 0 || first >= rows())
        return;
    if (router()) {
        // row matters only for the router, where a message about another line is ignored. No ON or
        // OFF state is reported there, as a destination has eight states.
        if (row == first) {
            if (SnapshotRTRLvlID)
                SnapshotRTRLvl = PaneRTRLvl_Selected();
            rtrlvl_changed();
        }
        return;
    }
    SendDummyTally("LOCAL@Snapshot@Attribute@Xpt Hold@Xpt Hold", XptHold[first].state[0] ? "ON" : "OFF");
    if (XptHoldLayout == XPT_ME256) {
        BT_SetDisable(50, first == 7);
        BT_SetDisable(51, first == 7);
    }
}

void xpthold_reg_draw()
{
    // The strip is filled first, so a shorter title leaves no rest of the previous one.
    TDL_FillRect(200, 80, 585, 110, 0x003241);
    char title[64];
    snprintf(title, sizeof title, "%s   #%d   %s", SnapshotRegion[region()].caption, SnapshotList.ListSel1 + 1,
             Snapshot1[SnapshotList.ListSel1].name);
    TDL_Symbol(205, 87, title, 8, 0xFFFFFF);
    TDL_UpdateRect(200, 80, 585, 110);
    XptHold_Reg_redraw = 0;
}

void xpthold_xpthold_sel(const char* value)
{
    const bool set = strcmp(value, "ON") == 0;
    if (!set && strcmp(value, "OFF") != 0)
        return;
    // Starts from the shown states: the command carries the complete string, so an entry left at 0
    // here would be switched off.
    uint8_t f[1024] = {};
    for (int i = 0; i < XptHold_Max; ++i)
        f[i] = XptHold[i].state[0] != 0;
    if (router()) {
        // An open pane has not handed over its selection yet, so it is read directly.
        if (SnapshotRTRLvlID)
            SnapshotRTRLvl = PaneRTRLvl_Selected();
        bool any = false;
        for (int d = 0; d < 128; ++d)
            if (LS_IsSelected(1, d) > 0)
                for (int l = 0; l < 8; ++l)
                    if (SnapshotRTRLvl >> l & 1) {
                        f[8 * d + l] = set;
                        any = true;
                    }
        // With no destination selected or no level chosen there is nothing to change, and no
        // command goes out.
        if (!any)
            return;
    } else {
        for (int i = 0; i < XptHold_Max; ++i)
            if (LS_IsSelected(1, i) > 0)
                f[i] = set;
    }
    const std::string hold = xpthold_encode(XptHoldLayout, f);
    // ListSel1 counts from 0 but the command from 1, and the number goes out twice: index 4 is
    // written as 5,5.
    Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Xpt Hold#%X,%d,%d,%s", SnapshotRegion[region()].mask,
                          SnapshotList.ListSel1 + 1, SnapshotList.ListSel1 + 1, hold.c_str());
}

int xptCreate(int on)
{
    if (!on)
        return 0;
    // Must come first: router(), the knob range and xpthold_xh_set rely on the layout and count it
    // sets.
    build();
    ss_single_read(fam());
    if (router()) {
        NB_SetVar(2, 1);
        BT_SetDisable(52, 0);
    } else {
        // The bus knob's range is the region's entry count.
        NB_SetMinMax(3, 1, XptHold_Max);
        NB_SetVar(3, 1);
        BT_SetDisable(52, 1);
    }
    // Shows what is stored for the register now; a later tally repeats this step with its new
    // string.
    xpthold_xh_set();
    NB_SetVar(1, SnapshotList.ListSel1 + 1);
    // xpthold_buttons works on the selected line, so the line is set before that call.
    LS_SetNowLine(1, 0);
    XptHold_Reg_redraw = 1;
    SnapshotRTRLvlID = 0;
    PaneRTRLvl_SetSelect(SnapshotRTRLvl);
    xpthold_buttons(0);
    if (router())
        rtrlvl_changed();
    return 0;
}

int xptProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        // Waiting for the tick lets several changes in between cost one draw.
        if (XptHold_Reg_redraw)
            xpthold_reg_draw();
        break;
    case MSG_TALLY: {
        char word[32];
        // Both helpers must accept the line before anything is redrawn. The states are then
        // decoded again for the register on show.
        if (ax && bx && ss_list_word(fam(), (const char*)ax, word, sizeof word) &&
            ss_single_tally(fam(), word, (const char*)bx)) {
            xpthold_xh_set();
            xpthold_buttons(LS_GetSelected(1));
            XptHold_Reg_redraw = 1;
        }
        break;
    }
    case LMSG_LISTSEL:
        if (ax != 1)
            break;
        if (LS_GetSelected(1) >= 0 && LS_GetSelected(1) < rows() && !LS_GetMS(1))
            NB_SetVar(router() ? 2 : 3, LS_GetSelected(1) + 1);
        xpthold_buttons((int)bx);
        break;
    case LMSG_BTNSEL:
        if (IsLocalPath(ax, "Snapshot@Attribute@Xpt Hold@Xpt Hold") && bx)
            xpthold_xpthold_sel((const char*)bx);
        else if (IsLocalPath(ax, "Snapshot@Attribute@Xpt Hold@RTR Level Select") && router())
            SnapshotRTRLvlID = PaneRTRLvl_Create(0);
        break;
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 1 && bx <= SS_REGS) {
            // The states are decoded before the buttons are set, because the ON / OFF display
            // reads them.
            SnapshotList.ListSel1 = (int)bx - 1;
            xpthold_xh_set();
            xpthold_buttons(LS_GetSelected(1));
            XptHold_Reg_redraw = 1;
        } else if (((ax == 2 && router()) || (ax == 3 && !router())) && bx >= 1 && bx <= rows()) {
            LS_SetNowLine(1, (int)bx - 1);
            xpthold_buttons((int)bx - 1);
        }
        break;
    case LMSG_PANEQUIT:
        // The test for a nonzero id keeps a message with id 0 from matching when no pane is open.
        if (SnapshotRTRLvlID && ax == SnapshotRTRLvlID) {
            SnapshotRTRLvl = PaneRTRLvl_Selected();
            SnapshotRTRLvlID = 0;
            rtrlvl_changed();
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ListDef ls_snapshot_snapshot_attribute_xpthold[] = {
    LS_ROW(1, 3, 12, 200, 115, LS_COLS("No", "Bus", "Xpt Hold"), LS_COLS(40, 150, 150), LS_COLS(1, 1, 999), 0, 0, 1,
           120, 402, 0),
    LS_END,
};
// Columns 2 to 9 are levels 1 to 8, the positions that list_draw and rtrlvl_changed address.
ListDef ls_snapshot_snapshot_attribute_xpthold_router[] = {
    LS_ROW(1, 10, 12, 120, 115, LS_COLS("No", "Destination", "1", "2", "3", "4", "5", "6", "7", "8"),
           LS_COLS(40, 150, 40, 40, 40, 40, 40, 40, 40, 40), LS_COLS(1, 1, 999), 0, 0, 1, 120, 402, 0),
    LS_END,
};
// The text after # is the value, ON or OFF; the part before it is the path that xptProc compares.
#define XPT "LOCAL@Snapshot@Attribute@Xpt Hold@"
#define XPT_BUTTONS(type)                                                                                     \
    {                                                                                                         \
        BT_BUTTON(50, "ON", "Xpt Hold", type, BT_RECT(210, 448, 294, 513), XPT "Xpt Hold#ON"),                \
            BT_BUTTON(51, "OFF", "Xpt Hold", type, BT_RECT(308, 448, 392, 513), XPT "Xpt Hold#OFF"),          \
            BT_BUTTON(52, "RTR Level\nSelect", nullptr, BTT_JUMP, BT_RECT(406, 448, 490, 513), XPT "RTR Level Select"), \
            BT_END                                                                                            \
    }
ButtonDef bt_snapshot_snapshot_attribute_xpthold[] = XPT_BUTTONS(BTT_SELECT);
ButtonDef bt_snapshot_snapshot_attribute_xpthold_router[] = XPT_BUTTONS(BTT_EXECUTE);
#undef XPT_BUTTONS
#undef XPT
// xptCreate replaces the Bus range with the real entry count.
KnobDef nb_snapshot_snapshot_attribute_xpthold[] = {
    NB_ROW(1, "Register", NBF_INT, 1, 99, "Panel@Common@Knob0", 7),
    NB_ROW(3, "Bus", NBF_INT, 1, 1, "Panel@Common@Knob2", 7),
    NB_END,
};
KnobDef nb_snapshot_snapshot_attribute_xpthold_router[] = {
    NB_ROW(1, "Register", NBF_INT, 1, 99, "Panel@Common@Knob0", 7),
    NB_ROW(2, "Destination", NBF_INT, 1, 128, "Panel@Common@Knob2", 7),
    NB_END,
};
// Both pages share these handlers; XptHoldLayout, not the page id, decides how they behave.
ProcDef pc_snapshot_snapshot_attribute_xpthold = {xptProc, xptCreate};

#define XPT_ROW(id, suffix)                                                                                       \
    PAGE_LIST_ROW(id, PAGE_NAMES("Snapshot", "Snapshot", "Attribute", "Xpt Hold"),                                \
                  PAGE_FRAME(base_sub, 0x63210000, vf_snapshot, 2, hf_snapshot_snapshot, 1),                      \
                  ls_snapshot_snapshot_attribute_xpthold##suffix, bt_snapshot_snapshot_attribute_xpthold##suffix, \
                  nb_snapshot_snapshot_attribute_xpthold##suffix, pc_snapshot_snapshot_attribute_xpthold)
const PageRecord PageRows_SnapshotXptHold[] = {
    XPT_ROW(0x63210001, ),
    XPT_ROW(0x63210101, _router),
    PAGE_ROWS_END,
};
#undef XPT_ROW
