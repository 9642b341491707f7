// Engineering Setup > Switcher > Config > 3D Config > Input Link and FM Output Link.
#include "pages/swrsetup/config_3d.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs two list pages that link inputs, and FM outputs, as left and right pairs for 3D. The input
// page keeps three pairings (link off, and link on for either connector arrangement) and a list
// row per input with its reported flags; rebuild combines them into what the row shows. Tallies
// change flags, names and FM states, while presses only send put commands for the selected block
// of rows. Both pages share the block code, driven by a LinkBlock. SwiTriDCnf_BuildTables must run
// before a row is rebuilt.
#define INLINK "Engineering Setup@Switcher@Config@3D Config@Input Link"
#define FMLINK "Engineering Setup@Switcher@Config@3D Config@FM Output Link@"
#define LFMLINK "LOCAL@Engineering Setup@Switcher@Config@3D Config@FM Link"

const char SwiTriDCnfInputLinkPath[] = INLINK;
const char FMOutputLinkPath[] = FMLINK;
// The order matters: entry i + 4 is the right-hand partner of entry i, so FM2 links with FM6.
const char SwTriDCfgFmOut[SW3D_FMOUTS][4] = {"FM1", "FM2", "FM3", "FM4", "FM5", "FM6", "FM7", "FM8"};

// Each table has one entry more than there are links. That last entry has link -1, which
// sourceName skips by testing for a positive link.
SwiTriDCnfPair SwiTriDCnf_InputLink_OffTBL[SW3D_LINKS + 1];
SwiTriDCnfPair SwiTriDCnf_InputLink_OnTBL[SW3D_LINKS + 1];
SwiTriDCnfPair SwiTriDCnf_InputLink_On_1_2Mode_TBL[SW3D_LINKS + 1];
SwiTriDCnfListRow SwiTriDCnf_InputLink_ListTBL[SW3D_LINKS + 1];
int SwiTriDCnf_InputLink_MAX = SW3D_LINKS, SwiTriDCnf_GrayOut = 1;
// The selected block is ListNum rows starting at the zero-based row ListSel. Knob 1 shows ListSel
// + 1, the link number.
int SwiTriDCnf_InputLink_ListSel = 0, SwiTriDCnf_InputLink_ListNum = 1;
SwiTriDCnfFmOutRow SwiTriDCnfFmOutLinkTbl[SW3D_FMOUTS];
int SwiTriDCnf_FmOutLink_ListSel = 0, SwiTriDCnf_FmOutLink_ListNum = 1;

ListDef ls_engsetup_switcher_config_3dconfig_inputlink[] = {
    LS_ROW(1, 7, 15, 100, 76, LS_COLS("Link No", "Left", "Src#", "Right", "Src#", "Link", "Exchange"),
           LS_COLS(60, 110, 50, 110, 50, 70, 70), LS_COLS(999), 0, 0, 0, 76, 428, 1),
    LS_END,
};
KnobDef nb_engsetup_switcher_config_3dconfig_inputlink[] = {
    NB_ROW(1, "Link No", NBF_INT, 1, 80, "Panel@Common@Knob0", 15),
    NB_ROW(3, "Num", NBF_INT, 1, 80, "Panel@Common@Knob2", 8),
    NB_END,
};
ButtonDef bt_engsetup_switcher_config_3dconfig_inputlink[] = {
    BT_BUTTON(49, "3D Input\nLink", nullptr, BTT_TOGGLE, BT_GRID(49), "LOCAL@" INLINK "@3D Input Link#*"),
    BT_BUTTON(50, "L/R Input\nExchange", nullptr, BTT_TOGGLE, BT_GRID(50), "LOCAL@" INLINK "@L/R Input Exchange#*"),
    BT_END,
};

ListDef ls_engsetup_switcher_config_3dconfig_fmoutputlink[] = {
    LS_ROW(1, 4, 8, 100, 76, LS_COLS("Link No", "Left", "Right", "Link"), LS_COLS(80, 120, 120, 80), LS_COLS(999), 0,
           0, 0, 76, 274, 1),
    LS_END,
};
KnobDef nb_engsetup_switcher_config_3dconfig_fmoutputlink[] = {
    NB_ROW(1, "Link No", NBF_INT, 1, 8, "Panel@Common@Knob0", 15),
    NB_ROW(3, "Num", NBF_INT, 1, 8, "Panel@Common@Knob2", 15),
    NB_END,
};
ButtonDef bt_engsetup_switcher_config_3dconfig_fmoutputlink[] = {
    BT_BUTTON(49, "FM Link", nullptr, BTT_TOGGLE, BT_GRID(49), LFMLINK "#*"),
    BT_END,
};

namespace {

bool odd(int n) { return n % 2 != 0; }
bool in(int n, int lo, int hi) { return n >= lo && n <= hi; }

// The right input of link n with the link on.
int rightNormal(int n)
{
    // The first 17 inputs of a group of 34 pair with the next 17: input 5 goes with 22, and 40
    // with 57.
    if (in(n, 1, 17) || in(n, 35, 51))
        return n + 17;
    // From 69 up neighbours pair, so 71 goes with 72. An input that is itself a right half, such
    // as 22 or 72, falls through and is returned unchanged.
    if (odd(n) && in(n, 69, 79))
        return n + 1;
    return n;
}
// The right input of link n when SYS_ConnectorPair is 1. Neighbours pair here, 1 with 2 and 18
// with 19. The odd count of 17 leaves one input over in each half, so 17 pairs with 34, and 51
// with 68.
int rightPair(int n)
{
    if ((odd(n) && in(n, 1, 15)) || (!odd(n) && in(n, 18, 32)) || (odd(n) && in(n, 35, 49)) ||
        (!odd(n) && in(n, 52, 66)) || (odd(n) && in(n, 69, 79)))
        return n + 1;
    if (n == 17)
        return 34;
    if (n == 51)
        return 68;
    return n;
}
// Marks the inputs that are the right half of another link and so cannot be linked from their own
// row. Bit 1 is for the normal pairing, bit 2 for the neighbour pairing. Input 18 gets only bit 1,
// input 2 only bit 2, input 34 both and input 1 none. A change to rightNormal or rightPair has to
// be matched here.
uint8_t greyBits(int n)
{
    uint8_t g = 0;
    if (in(n, 18, 34) || in(n, 52, 68) || (!odd(n) && in(n, 70, 80)))
        g |= 1;
    if ((!odd(n) && in(n, 2, 16)) || (odd(n) && in(n, 19, 33)) || n == 34 || (!odd(n) && in(n, 36, 50)) ||
        (odd(n) && in(n, 53, 67)) || n == 68 || (!odd(n) && in(n, 70, 80)))
        g |= 2;
    return g;
}

// A null right function pairs each input with itself, which is the link-off table.
void fillTable(SwiTriDCnfPair* t, int (*right)(int))
{
    for (int n = 1; n <= SW3D_LINKS; ++n) {
        SwiTriDCnfPair& p = t[n - 1];
        p.link = n;
        p.lin = n;
        p.rin = right ? right(n) : n;
        snprintf(p.lname, sizeof p.lname, "IN%d", p.lin);
        snprintf(p.rname, sizeof p.rname, "IN%d", p.rin);
        p.partner = 0;
    }
    // This needs its own pass. A partner has a higher number than its left input, so a mark made
    // in the first loop would be cleared again when that loop reached the partner.
    for (int n = 1; n <= SW3D_LINKS; ++n)
        if (t[n - 1].rin != n && t[n - 1].rin <= SW3D_LINKS)
            t[t[n - 1].rin - 1].partner = 1;
    t[SW3D_LINKS] = {-1, "", 0, "", 0, 0};
}

}  // namespace

void SwiTriDCnf_BuildTables()
{
    fillTable(SwiTriDCnf_InputLink_OffTBL, nullptr);
    fillTable(SwiTriDCnf_InputLink_OnTBL, rightNormal);
    fillTable(SwiTriDCnf_InputLink_On_1_2Mode_TBL, rightPair);
    // The linked and exchange flags are not touched, so they keep their last reported values when
    // the tables are built again.
    for (int n = 1; n <= SW3D_LINKS; ++n) {
        SwiTriDCnfListRow& r = SwiTriDCnf_InputLink_ListTBL[n - 1];
        r.link = n;
        r.shown = 1;
        r.grey = greyBits(n);
    }
    SwiTriDCnf_InputLink_ListTBL[SW3D_LINKS].link = -1;
}

namespace {

// ================================================================ 3D Input Link

bool pairMode() { return SYS_ConnectorPair == 1; }
// Chosen at each call from the current connector setting, so the pairing used always agrees with
// the grey bit tested in linkGreyed.
SwiTriDCnfPair* onTable() { return pairMode() ? SwiTriDCnf_InputLink_On_1_2Mode_TBL : SwiTriDCnf_InputLink_OnTBL; }

bool linkGreyed(int i)
{
    // Rows outside the list count as greyed, and outside 3D mode every row does. Callers can
    // therefore use this one test before sending or enabling.
    if (i < 0 || i >= SwiTriDCnf_InputLink_MAX || !SYS_3DMode)
        return true;
    return SwiTriDCnf_InputLink_ListTBL[i].grey & (pairMode() ? 2 : 1);
}

// An input number as decimal text of at most two digits (inputs run 1 to 80).
void twoDigits(char* out, int input)
{
    // The remainder keeps the text to two digits and a terminator, which fits a three-byte buffer:
    // 7 gives "7" and 80 gives "80".
    const unsigned n = (unsigned)input % 100u;
    int i = 0;
    if (n >= 10)
        out[i++] = (char)('0' + n / 10);
    out[i++] = (char)('0' + n % 10);
    out[i] = 0;
}

// Name and number are written together because sourceName finds the rows to refresh by their
// number text.
void setSide(char* name, size_t nameSize, char* num, const char* from, int input)
{
    qlx_strncpy(name, from, (unsigned)nameSize);
    twoDigits(num, input);
}

// The pair shown for list row i after its flags or names changed.
void rebuild(int i)
{
    // For row 0 in normal pairing the off pair is 1 and 1 and the on pair is 1 and 18. No flags
    // show 1 and 1, exchange alone 18 and 18, link alone 1 and 18, and both flags 18 and 1.
    SwiTriDCnfListRow& r = SwiTriDCnf_InputLink_ListTBL[i];
    const SwiTriDCnfPair& off = SwiTriDCnf_InputLink_OffTBL[i];
    const SwiTriDCnfPair& on = onTable()[i];
    const char *ln, *rn;
    int li, ri;
    if (r.linked == 0 && r.exchange == 0) {
        ln = off.lname, li = off.lin, rn = off.rname, ri = off.rin;
    } else if (r.linked == 0 && r.exchange == 1) {
        // Without a link both eyes carry the same input, and exchange replaces it on both sides
        // with the partner.
        ln = rn = on.rname, li = ri = on.rin;
    } else if (r.linked == 1 && r.exchange == 0) {
        ln = on.lname, li = on.lin, rn = on.rname, ri = on.rin;
    } else if (r.linked == 1 && r.exchange == 1) {
        ln = on.rname, li = on.rin, rn = on.lname, ri = on.lin;
    } else {
        return;
    }
    setSide(r.lname, sizeof r.lname, r.lnum, ln, li);
    setSide(r.rname, sizeof r.rname, r.rnum, rn, ri);
}

void showLink(int i)
{
    SwiTriDCnfListRow& r = SwiTriDCnf_InputLink_ListTBL[i];
    LS_SetData(1, 0, i, NumStr(r.link));
    LS_SetData(1, 1, i, r.lname);
    LS_SetData(1, 2, i, r.lnum);
    LS_SetData(1, 3, i, r.rname);
    LS_SetData(1, 4, i, r.rnum);
    LS_SetData(1, 5, i, r.linked ? "On" : "");
    LS_SetData(1, 6, i, r.exchange ? "On" : "");
    // The grey state is set together with the data, because it depends on the mode and pairing as
    // well as on the row.
    LS_SetHStatus(1, i, linkGreyed(i) ? LST_GREY : LST_NORMAL);
}

void inputButtons()
{
    const int i = SwiTriDCnf_InputLink_ListSel;
    if (i < 0 || i >= SwiTriDCnf_InputLink_MAX)
        return;
    const SwiTriDCnfListRow& r = SwiTriDCnf_InputLink_ListTBL[i];
    // The buttons show the first row of the block. These tallies carry LOCAL paths, which
    // inputlink_proc filters out before inputTally.
    SendDummyTally("LOCAL@" INLINK "@3D Input Link", Bool(r.linked == 1));
    SendDummyTally("LOCAL@" INLINK "@L/R Input Exchange", Bool(r.exchange == 1));
    EngSetup_Disable({49, 50}, EngSetup_Locked() || linkGreyed(i));
}

// The block of either page: kept within the rows, selected, shown on knobs 1 and 3, and the
// page's buttons refreshed.
struct LinkBlock {
    // sel and num point at the page's own variables, so changes made through the block remain
    // after the message and between visits.
    int* sel;
    int* num;
    int max;
    void (*buttons)();
};

void showBlock(const LinkBlock& b)
{
    // Clamping comes first, since the list, the knobs and the button function all use the
    // corrected values.
    EngSetup_ClampBlock(b.sel, b.num, b.max);
    LS_SetFromN(1, *b.sel, *b.num, 0);
    LS_SetNowLine(1, *b.sel);
    NB_SetVar(1, *b.sel + 1);
    NB_SetVar(3, *b.num);
    b.buttons();
}

// A list selection (3D mode only), knob 1 (the first row) or knob 3 (the count); true when
// the message was one of them.
bool blockMessage(const LinkBlock& b, int type, MsgArg ax, MsgArg bx)
{
    const int v = (int)bx;
    if (type == LMSG_LISTSEL) {
        // A row clicked outside 3D mode is ignored, yet the message still counts as handled.
        if ((int)ax == 1 && SYS_3DMode && v >= 0 && v < b.max) {
            *b.sel = v;
            showBlock(b);
        }
        return true;
    }
    // Ends both for messages that are neither kind, returning false, and for knob values outside 1
    // to max, returning true without a change. Outside 3D mode the variables therefore stay at
    // what the create function set.
    if (type != LMSG_KNOBVAR || v < 1 || v > b.max)
        return type == LMSG_KNOBVAR;
    // Knob 1 counts from 1 and the row from 0, so turning it to 5 selects row 4.
    if ((int)ax == 1)
        *b.sel = v - 1;
    else if ((int)ax == 3)
        *b.num = v;
    else
        return true;
    showBlock(b);
    return true;
}

LinkBlock inputBlockOf()
{
    return {&SwiTriDCnf_InputLink_ListSel, &SwiTriDCnf_InputLink_ListNum, SwiTriDCnf_InputLink_MAX, inputButtons};
}
void inputBlock() { showBlock(inputBlockOf()); }

// Entering and leaving both go through here with a different verb, so the paths removed are the
// same ones that were added, two for each link.
void inputSubs(const char* verb)
{
    for (int n = 1; n <= SW3D_LINKS; ++n) {
        Net_SendCommandFormat("%s %s@3D Input Link@%d", verb, INLINK, n);
        Net_SendCommandFormat("%s %s@L/R Input Exchange@%d", verb, INLINK, n);
    }
}

void sourceName(const char* value)
{
    // Field 0 is the source number and field 2 the name. Lines with another field count or a
    // number outside the links are ignored.
    EngSetupFields f(value, 4);
    int src;
    if (!f.ok || !tallyparse::number(f.at(0), 10, &src) || src < 1 || src > SW3D_LINKS)
        return;
    const char* name = f.at(2);
    // With the link off both sides are the same input, so both names change.
    for (SwiTriDCnfPair& p : SwiTriDCnf_InputLink_OffTBL)
        if (p.link > 0 && p.lin == src) {
            qlx_strncpy(p.lname, name, sizeof p.lname);
            qlx_strncpy(p.rname, name, sizeof p.rname);
        }
    // In an on table an input can be the left of one link and the right of another entry, so the
    // two sides are tested separately.
    for (SwiTriDCnfPair& p : pairMode() ? SwiTriDCnf_InputLink_On_1_2Mode_TBL : SwiTriDCnf_InputLink_OnTBL) {
        if (p.link <= 0)
            continue;
        if (p.lin == src)
            qlx_strncpy(p.lname, name, sizeof p.lname);
        if (p.rin == src)
            qlx_strncpy(p.rname, name, sizeof p.rname);
    }
    // Only rows now showing this input are redrawn. The others take the new name from the tables
    // the next time they are rebuilt.
    char num[3];
    twoDigits(num, src);
    for (int i = 0; i < SwiTriDCnf_InputLink_MAX; ++i) {
        const SwiTriDCnfListRow& r = SwiTriDCnf_InputLink_ListTBL[i];
        if (strcmp(r.lnum, num) == 0 || strcmp(r.rnum, num) == 0) {
            rebuild(i);
            showLink(i);
        }
    }
    LS_RedrawData(1);
}

void inputTally(const char* a, const char* b)
{
    if (strcmp(a, "Engineering Setup@Panel@Xpt Assign@Source@List") == 0) {
        sourceName(b);
        return;
    }
    int i;
    SwiTriDCnfListRow* r = nullptr;
    // i is the zero-based row, one less than the number in the path; inputPress adds the 1 back
    // when it sends.
    if (EngSetup_IndexedPath(a, INLINK "@3D Input Link@", SW3D_LINKS, nullptr, &i)) {
        r = &SwiTriDCnf_InputLink_ListTBL[i];
        r->linked = strcmp(b, "true") == 0;
    } else if (EngSetup_IndexedPath(a, INLINK "@L/R Input Exchange@", SW3D_LINKS, nullptr, &i)) {
        r = &SwiTriDCnf_InputLink_ListTBL[i];
        r->exchange = strcmp(b, "true") == 0;
    }
    if (!r)
        return;
    // The flags decide which inputs appear, so the row has to be rebuilt before it is shown. The
    // buttons change only if the row is the selected one.
    rebuild(i);
    showLink(i);
    LS_RedrawData(1);
    if (i == SwiTriDCnf_InputLink_ListSel)
        inputButtons();
}

void inputPress(const char* a)
{
    const char* level = nullptr;
    int id = 0;
    if (strcmp(a, "LOCAL@" INLINK "@3D Input Link") == 0)
        level = "3D Input Link", id = 49;
    else if (strcmp(a, "LOCAL@" INLINK "@L/R Input Exchange") == 0)
        level = "L/R Input Exchange", id = 50;
    if (!level)
        return;
    // The whole block gets one value, the opposite of the button's present light, which follows
    // the first row. Rows that differ from the first are thereby brought into line.
    const char* value = BT_GetOnOff(id) ? "false" : "true";
    const int end = SwiTriDCnf_InputLink_ListSel + SwiTriDCnf_InputLink_ListNum;
    // With row 2 selected and a count of 4 the block is links 3 to 6. In neighbour pairing 4 and 6
    // are greyed right halves, so puts go out for 3 and 5 only.
    for (int i = SwiTriDCnf_InputLink_ListSel; i < end && i < SwiTriDCnf_InputLink_MAX; ++i)
        if (!linkGreyed(i))
            Net_SendCommandFormat("put %s@%s@%d#%s", INLINK, level, i + 1, value);
}

int inputlink_create(int on)
{
    if (!on) {
        inputSubs("remove");
        return 1;
    }
    inputSubs("add");
    Net_SendCommandFormat("read %s", "Engineering Setup@Panel@Xpt Assign@Source@List");
    SwiTriDCnf_GrayOut = 1;
    // Building has to come before the names are blanked below, because it writes default names
    // such as IN1 into the tables.
    SwiTriDCnf_BuildTables();
    // The names come from the source list that follows.
    for (auto* t : {SwiTriDCnf_InputLink_OffTBL, SwiTriDCnf_InputLink_OnTBL, SwiTriDCnf_InputLink_On_1_2Mode_TBL})
        for (int n = 0; n < SW3D_LINKS; ++n)
            t[n].lname[0] = t[n].rname[0] = 0;
    for (int n = 0; n < SW3D_LINKS; ++n) {
        SwiTriDCnfListRow& r = SwiTriDCnf_InputLink_ListTBL[n];
        r.lname[0] = r.rname[0] = 0;
        if (!SYS_RefSwrType) {
            r.linked = r.exchange = 0;
            r.grey = 1;
        }
    }
    SwiTriDCnf_InputLink_MAX = SW3D_LINKS;
    if (SYS_3DMode) {
        NB_SetMinMax(1, 1, SwiTriDCnf_InputLink_MAX);
        NB_SetMinMax(3, 1, SwiTriDCnf_InputLink_MAX);
    } else {
        // Outside 3D mode the block falls back to the first row alone, and the knobs get a maximum
        // below their minimum.
        SwiTriDCnf_InputLink_ListSel = 0;
        SwiTriDCnf_InputLink_ListNum = 1;
        NB_SetMinMax(1, 1, 0);
        NB_SetMinMax(3, 1, 0);
    }
    // The names are still blank at this point but the input numbers are already right, and
    // sourceName needs those numbers to find its rows.
    for (int i = 0; i < SwiTriDCnf_InputLink_MAX; ++i) {
        rebuild(i);
        showLink(i);
    }
    inputBlock();
    return 0;
}

int inputlink_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // Selection and knob messages end here, so the switch below sees just the remaining kinds.
    if (blockMessage(inputBlockOf(), type, ax, bx))
        return 0;
    switch (type) {
    case MSG_TALLY:
        // LOCAL paths are the page's own button tallies and would not match a device path. Tallies
        // are also passed over while the screen saver is on.
        if (ax && bx && !strstr((const char*)ax, "LOCAL") && !GL_ScreenSaver_Now)
            inputTally((const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (ax)
            inputPress((const char*)ax);
        break;
    default: break;
    }
    return 0;
}

// ================================================================ 3D FM Output Link

const char* fmStateText(int state) { return state == 1 ? "On" : state == 2 ? "--" : ""; }

void fmShow(int r)
{
    const SwiTriDCnfFmOutRow& f = SwiTriDCnfFmOutLinkTbl[r];
    LS_SetData(1, 0, r, NumStr(f.link));
    LS_SetData(1, 1, r, f.left);
    LS_SetData(1, 2, r, f.right);
    LS_SetData(1, 3, r, fmStateText(f.state));
    LS_SetHStatus(1, r, f.greyed ? LST_GREY : LST_NORMAL);
}

void fmButton()
{
    const int r = SwiTriDCnf_FmOutLink_ListSel;
    if (r < 0 || r >= SW3D_FMOUTS)
        return;
    // State 1 is linked, 0 is not linked, and 2 marks the rows for FM5 to FM8, which show "--" and
    // have no link path of their own.
    SendDummyTally(LFMLINK, Bool(SwiTriDCnfFmOutLinkTbl[r].state == 1));
    EngSetup_Disable({49}, !SYS_3DMode || SwiTriDCnfFmOutLinkTbl[r].greyed || EngSetup_Locked());
}

const LinkBlock kFmBlock = {&SwiTriDCnf_FmOutLink_ListSel, &SwiTriDCnf_FmOutLink_ListNum, SW3D_FMOUTS, fmButton};
void fmBlock() { showBlock(kFmBlock); }

void fmTally(const char* a, const char* b)
{
    int i;
    // Only four links exist, so i is 0 to 3 and i + 4 stays within the eight rows.
    if (!EngSetup_IndexedPath(a, FMLINK, 4, nullptr, &i))
        return;
    SwiTriDCnfFmOutRow& f = SwiTriDCnfFmOutLinkTbl[i];
    const bool on = strcmp(b, "true") == 0;
    // For link 2 reported true, row 1 shows FM2 and FM6 and row 5, which is FM6, turns grey. On
    // false the right side returns to FM2 and row 5 is released, if 3D mode is on.
    qlx_strncpy(f.right, on ? SwTriDCfgFmOut[i + 4] : SwTriDCfgFmOut[i], sizeof f.right);
    f.state = on ? 1 : 0;
    fmShow(i);
    SwiTriDCnfFmOutLinkTbl[i + 4].greyed = !SYS_3DMode || on;
    fmShow(i + 4);
    LS_RedrawData(1);
    // Refreshed whichever row was reported, because the selected row may be the partner whose grey
    // state has just changed.
    fmButton();
}

int fmoutlink_create(int on)
{
    if (!on) {
        for (int n = 1; n <= 4; ++n)
            Net_SendCommandFormat("remove %s%d", FMLINK, n);
        return 1;
    }
    for (int n = 1; n <= 4; ++n)
        Net_SendCommandFormat("add %s%d", FMLINK, n);
    if (SYS_3DMode) {
        NB_SetMinMax(1, 1, SW3D_FMOUTS);
        NB_SetMinMax(3, 1, SW3D_FMOUTS);
    } else {
        NB_SetMinMax(1, 1, 0);
        NB_SetMinMax(3, 1, 0);
        SwiTriDCnf_FmOutLink_ListSel = 0;
        SwiTriDCnf_FmOutLink_ListNum = 1;
    }
    for (int r = 0; r < SW3D_FMOUTS; ++r) {
        SwiTriDCnfFmOutRow& f = SwiTriDCnfFmOutLinkTbl[r];
        f.link = r + 1;
        qlx_strncpy(f.left, SwTriDCfgFmOut[r], sizeof f.left);
        qlx_strncpy(f.right, SwTriDCfgFmOut[r], sizeof f.right);
        // Rows start as unlinked on each visit, and the tallies for the four added paths then set
        // the real state.
        f.state = r < 4 ? 0 : 2;
        f.greyed = !SYS_3DMode;
        fmShow(r);
    }
    fmBlock();
    return 0;
}

int fmoutlink_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (blockMessage(kFmBlock, type, ax, bx))
        return 0;
    switch (type) {
    case MSG_TALLY:
        if (ax && bx && !strstr((const char*)ax, "LOCAL") && !GL_ScreenSaver_Now)
            fmTally((const char*)ax, (const char*)bx);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, LFMLINK)) {
            const char* value = BT_GetOnOff(49) ? "false" : "true";
            const int end = SwiTriDCnf_FmOutLink_ListSel + SwiTriDCnf_FmOutLink_ListNum;
            // The block may reach into the last four rows, but only the first four have a path. A
            // start at row 2 with a count of 4 sends puts for links 3 and 4.
            for (int r = SwiTriDCnf_FmOutLink_ListSel; r < end && r < 4; ++r)
                Net_SendCommandFormat("put %s%d#%s", FMLINK, r + 1, value);
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_switcher_config_3dconfig_inputlink = {inputlink_proc, inputlink_create};
ProcDef pc_engsetup_switcher_config_3dconfig_fmoutputlink = {fmoutlink_proc, fmoutlink_create};

// Both pages name page 0x73310000, the Config page, as the one they belong to, although their
// titles include a 3D Config level.
const PageRecord PageRows_Swr3DLink[] = {
    PAGE_GROUP_ROW(SW3D_INPUT_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Config", "3D Config", "Input Link"),
                   ENGSETUP_SWITCHER_SUB(0x73310000, 1), PAGE_LS(ls_engsetup_switcher_config_3dconfig_inputlink),
                   PAGE_BT(bt_engsetup_switcher_config_3dconfig_inputlink),
                   PAGE_NB(nb_engsetup_switcher_config_3dconfig_inputlink),
                   PAGE_PC(pc_engsetup_switcher_config_3dconfig_inputlink)),
    PAGE_GROUP_ROW(SW3D_FMOUT_PAGE,
                   PAGE_NAMES("Engineering Setup", "Switcher", "Config", "3D Config", "FM Output Link"),
                   ENGSETUP_SWITCHER_SUB(0x73310000, 1), PAGE_LS(ls_engsetup_switcher_config_3dconfig_fmoutputlink),
                   PAGE_BT(bt_engsetup_switcher_config_3dconfig_fmoutputlink),
                   PAGE_NB(nb_engsetup_switcher_config_3dconfig_fmoutputlink),
                   PAGE_PC(pc_engsetup_switcher_config_3dconfig_fmoutputlink)),
    PAGE_ROWS_END,
};
