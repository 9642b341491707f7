// Engineering Setup > Switcher > Link > M/E Link and Key Transition Link.
#include "pages/swrsetup/linkset.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/tallyparse.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/swrsetup/link.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Serves both link pages with one set of functions, each given a Kind that holds the paths, tables
// and selections of its page. create subscribes to one path per link and shows the rows as last
// stored; tally checks an arriving line, stores it and redraws the list. press combines the
// selected link, side and source into a put command without changing the stored row, so the list
// follows the tallies.
SwrLinkSetRow MeLinkList[SWRLINKSET_ME_LINKS];
// The third value is the code used in commands and tallies, which does not follow the list order:
// "P/P" is fourth in the list but has code 0.
const SwrLinkSetSource MeSrcList[8] = {
    {"1", "M/E-1", 1},     {"2", "M/E-2", 2},     {"3", "M/E-3", 3},     {"4", "P/P", 0},
    {"5", "M/E-1 Sub", 5}, {"6", "M/E-2 Sub", 6}, {"7", "M/E-3 Sub", 7}, {"8", "P/P Sub", 4},
};
// The first two are zero-based rows of list 1 and list 2. MeSelect is the side that Set changes, 0
// for the master and 1 for the linked partner.
int MeLinkSelect = 0, MeSrcSelect = 0, MeSelect = 0;

SwrLinkSetRow KeyLinkList[SWRLINKSET_KEY_LINKS];
// The DSK keys have codes 0 to 3 and the M/E keys follow from 4, so "M/E-2 Key1" is fifth in the
// list with code 8.
const SwrLinkSetSource KeySrcList[16] = {
    {"1", "M/E-1 Key1", 4},  {"2", "M/E-1 Key2", 5},  {"3", "M/E-1 Key3", 6},  {"4", "M/E-1 Key4", 7},
    {"5", "M/E-2 Key1", 8},  {"6", "M/E-2 Key2", 9},  {"7", "M/E-2 Key3", 10}, {"8", "M/E-2 Key4", 11},
    {"9", "M/E-3 Key1", 12}, {"10", "M/E-3 Key2", 13}, {"11", "M/E-3 Key3", 14}, {"12", "M/E-3 Key4", 15},
    {"13", "DSK1", 0},       {"14", "DSK2", 1},       {"15", "DSK3", 2},       {"16", "DSK4", 3},
};
int KeyLinkSelect = 0, KeySrcSelect = 0, KeySelect = 0;

// ================================================================ tables

#define LME "LOCAL@M/E Link"
#define LKEY "LOCAL@Key Link"

ButtonDef bt_engsetup_switcher_link_melink[] = {
    BT_BUTTON(49, "Master M/E", "M/E Select", BTT_SELECT, BT_GRID(49), LME "@Select#Master"),
    BT_BUTTON(50, "Linked M/E", "M/E Select", BTT_SELECT, BT_GRID(50), LME "@Select#Linked"),
    BT_BUTTON(51, "M/E Set", nullptr, BTT_EXECUTE, BT_GRID(51), LME "@Set#*"),
    BT_BUTTON(52, "Transition\nOnly", nullptr, BTT_TOGGLE, BT_GRID(52), LME "@Only#*"),
    BT_BUTTON(54, "Clear", nullptr, BTT_EXECUTE, BT_GRID(54), LME "@Clear#*"),
    BT_END,
};
ListDef ls_engsetup_switcher_link_melink[] = {
    LS_ROW(1, 4, 8, 100, 76, LS_COLS("Link No", "Master M/E", "Linked M/E", "Trans Only"), LS_COLS(60, 95, 95, 80),
           LS_COLS(999), 0, 1, 0, 76, 274, 0),
    LS_ROW(2, 2, 8, 523, 76, LS_COLS("No", "M/E"), LS_COLS(30, 95), LS_COLS(999), 0, 1, 0, 76, 274, 0),
    LS_END,
};
// Put up by create through Kind::knobs, while the key page has its knobs in the page record.
KnobDef nb_engsetup_switcher_link_melink_mp2[] = {
    NB_ROW(1, "Link No", NBF_INT, 1, 8, "Panel@Common@Knob0", 10),
    NB_ROW(2, "No", NBF_INT, 1, 8, "Panel@Common@Knob1", 10),
    NB_END,
};

ButtonDef bt_engsetup_switcher_link_keylink[] = {
    BT_BUTTON(49, "Master Key", "Key Select", BTT_SELECT, BT_GRID(49), LKEY "@Select#Master"),
    BT_BUTTON(50, "Linked Key", "Key Select", BTT_SELECT, BT_GRID(50), LKEY "@Select#Linked"),
    BT_BUTTON(51, "Key Set", nullptr, BTT_EXECUTE, BT_GRID(51), LKEY "@Set#*"),
    BT_BUTTON(54, "Clear", nullptr, BTT_EXECUTE, BT_GRID(54), LKEY "@Clear#*"),
    BT_END,
};
ListDef ls_engsetup_switcher_link_keylink[] = {
    LS_ROW(1, 3, 15, 100, 76, LS_COLS("Link No", "Master Key", "Linked Key"), LS_COLS(60, 110, 110), LS_COLS(999), 0,
           1, 0, 76, 428, 0),
    LS_ROW(2, 2, 15, 498, 76, LS_COLS("No", "Key"), LS_COLS(40, 110), LS_COLS(999), 0, 1, 0, 76, 428, 0),
    LS_END,
};
KnobDef nb_engsetup_switcher_link_keylink[] = {
    NB_ROW(1, "Link No", NBF_INT, 1, 32, "Panel@Common@Knob0", 10),
    NB_ROW(2, "No", NBF_INT, 1, 16, "Panel@Common@Knob1", 10),
    NB_END,
};

namespace {

// What tells the two pages apart.
struct Kind {
    const char* cmd;    // the rows' path before "@<row>"
    const char* local;  // the buttons' path before "@Select", "@Set", ...
    SwrLinkSetRow* rows;
    int links;
    const SwrLinkSetSource* src;
    int sources;
    // Highest source code, one less than sources because the codes start at 0. SWRLINKSET_NONE
    // lies outside and is allowed separately by codeOk.
    int maxCode;
    bool transOnly;  // the M/E links' Transition Only
    // Pointers to the page's global selections, so they can change although the Kind itself is
    // const.
    int *linkSel, *srcSel, *side;
    KnobDef* knobs;  // null: the page's slot holds them
    int arrowX, arrowY;
};

const Kind kMe = {"Engineering Setup@Switcher@Link@M/E Link@Set", LME, MeLinkList, SWRLINKSET_ME_LINKS, MeSrcList, 8, 7,
                  true, &MeLinkSelect, &MeSrcSelect, &MeSelect, nb_engsetup_switcher_link_melink_mp2, 487, 128};
const Kind kKey = {"Engineering Setup@Switcher@Link@Key Link@Set", LKEY, KeyLinkList, SWRLINKSET_KEY_LINKS, KeySrcList,
                   16, 15, false, &KeyLinkSelect, &KeySrcSelect, &KeySelect, nullptr, 450, 236};

// SWRLINKSET_NONE matches no source and gives the empty string, which leaves the list cell blank
// for an unset side.
const char* nameOf(const Kind& k, int code)
{
    for (int i = 0; i < k.sources; ++i)
        if (k.src[i].code == code) return k.src[i].name;
    return "";
}

std::string localPath(const Kind& k, const char* leaf) { return std::string(k.local) + leaf; }

// The Transition Only button of the chosen link: lit by its value, off limits without a partner.
void onlyButton(const Kind& k, int r)
{
    // The key page has no button 52, so there is nothing to update.
    if (!k.transOnly) return;
    const SwrLinkSetRow& row = k.rows[r];
    EngSetup_Light(localPath(k, "@Only").c_str(), row.onlyValue ? "true" : "false");
    // While the page is locked the button state is left alone; setting it here could enable the
    // button again.
    if (!EngSetup_Locked())
        EngSetup_Disable({52}, row.masterCode == SWRLINKSET_NONE || row.linkedCode == SWRLINKSET_NONE ? 1 : 0);
}

bool codeOk(const Kind& k, long c) { return (c >= 0 && c <= k.maxCode) || c == SWRLINKSET_NONE; }

// Stores nothing until the path, row and fields have passed their checks, so a malformed line
// leaves the old row whole.
void tally(const Kind& k, const char* path, const char* value)
{
    const size_t n = strlen(k.cmd);
    // The prefix alone is not enough: the next character must be "@", or a longer name with the
    // same beginning would match.
    if (strncmp(path, k.cmd, n) != 0 || path[n] != '@') return;
    int r = 0;
    // Rows are zero-based in the path, so "@0" is the link shown as number 1.
    if (!tallyparse::number(path + n + 1, 10, &r) || r < 0 || r >= k.links) return;
    EngSetupFields f(value, 3);
    int m = 0, l = 0, o = 0;
    // On the M/E page the fields 1, 5 and 0 give master "M/E-1", partner "M/E-1 Sub" and
    // Transition Only off.
    if (!f.ok || !tallyparse::number(f.at(0), 10, &m) || !tallyparse::number(f.at(1), 10, &l) ||
        !tallyparse::number(f.at(2), 10, &o) || !codeOk(k, m) || !codeOk(k, l))
        return;
    // The third field must be a number on both pages, but its value counts only for the M/E links.
    if (k.transOnly && (o < 0 || o > 1)) return;
    SwrLinkSetRow& row = k.rows[r];
    row.masterCode = m;
    row.linkedCode = l;
    qlx_strncpy(row.master, nameOf(k, m), sizeof row.master);
    qlx_strncpy(row.linked, nameOf(k, l), sizeof row.linked);
    LS_SetData(1, 1, r, row.master);
    LS_SetData(1, 2, r, row.linked);
    if (k.transOnly) {
        row.onlyValue = o;
        qlx_strncpy(row.only, o ? "On" : "", sizeof row.only);
        LS_SetData(1, 3, r, row.only);
        LS_SetStatus(1, 3, r, m == SWRLINKSET_NONE || l == SWRLINKSET_NONE ? 1 : 0);
        // The button belongs to the selected link, so tallies for other rows must not change it.
        if (r == *k.linkSel) onlyButton(k, r);
    }
    LS_RedrawData(1);
}

// A command carries the whole link. The caller has to fill in the parts that stay the same from
// the stored row, or they would be overwritten.
void put(const Kind& k, int r, int master, int linked, int only)
{
    Net_SendCommandFormat("put %s@%d#%d,%d,%d", k.cmd, r, master, linked, only);
}

void press(const Kind& k, const char* path, const char* value)
{
    const int r = *k.linkSel;
    const SwrLinkSetRow& row = k.rows[r];
    // Choosing a side is purely local: it is remembered for the next Set and no command goes out.
    if (path == localPath(k, "@Select")) {
        *k.side = SameText(value, "Master") ? 0 : 1;
        EngSetup_Light(path, value);
    } else if (path == localPath(k, "@Set")) {
        const int s = k.src[*k.srcSel].code;
        // The key links always send 1 third.
        const int only = k.transOnly ? row.onlyValue : 1;
        // Replaces one side and repeats the other. With link 1 holding master code 1, the linked
        // side chosen and "M/E-2 Sub" as source, the M/E page sends "@0#1,6," followed by the
        // stored Transition Only value.
        if (*k.side == 1)
            put(k, r, row.masterCode, s, only);
        else
            put(k, r, s, row.linkedCode, only);
    } else if (k.transOnly && path == localPath(k, "@Only")) {
        // Toggles from the last tallied value, so the button's light is not consulted.
        put(k, r, row.masterCode, row.linkedCode, row.onlyValue == 0 ? 1 : 0);
    } else if (path == localPath(k, "@Clear")) {
        // Sends 255,255,1 on both pages, which clears master and partner together.
        put(k, r, SWRLINKSET_NONE, SWRLINKSET_NONE, 1);
    }
}

// List 1 and knob 1 name the link, list 2 and knob 2 the source.
struct Links {
    ListKnobRow rows[2];
};
// Built for each use. It carries the selection pointers, so list, knob and global describe the
// same row.
Links links(const Kind& k) { return {{{{1, 1, k.links, true}, k.linkSel}, {{2, 2, k.sources, true}, k.srcSel}}}; }

int create(const Kind& k, int on)
{
    if (!on) {
        // Mirrors the add loop below path for path, so that no subscription is left behind on
        // leaving.
        for (int i = 0; i < k.links; ++i) Net_SendCommandFormat("remove %s@%d", k.cmd, i);
        return 1;
    }
    for (int i = 0; i < k.links; ++i) Net_SendCommandFormat("add %s@%d", k.cmd, i);
    LS_SetNData(1, k.links);
    // Fills the list from the stored rows, so the links of an earlier visit are visible before new
    // tallies come.
    for (int i = 0; i < k.links; ++i) {
        SwrLinkSetRow& row = k.rows[i];
        snprintf(row.number, sizeof row.number, "%d", i + 1);
        LS_SetData(1, 0, i, row.number);
        LS_SetData(1, 1, i, row.master);
        LS_SetData(1, 2, i, row.linked);
        if (k.transOnly) LS_SetData(1, 3, i, row.only);
    }
    LS_SetNData(2, k.sources);
    for (int i = 0; i < k.sources; ++i) {
        LS_SetData(2, 0, i, k.src[i].number);
        LS_SetData(2, 1, i, k.src[i].name);
    }
    if (k.knobs) NB_Create(k.knobs, "");
    // The image is drawn between the two lists' setup and only if it is loaded; the update
    // rectangle is exactly its size.
    if (G_hidariya) {
        TDL_PutS(k.arrowX, k.arrowY, G_hidariya);
        TDL_UpdateRect(k.arrowX, k.arrowY, k.arrowX + G_hidariya->w, k.arrowY + G_hidariya->h);
    }
    ListKnob_ShowRows(links(k).rows);
    EngSetup_Light(localPath(k, "@Select").c_str(), *k.side == 1 ? "Linked" : "Master");
    // Button 52 exists only on the M/E page, so the two lists of ids differ.
    if (k.transOnly)
        EngSetup_LockButtons({49, 50, 51, 52, 54});
    else
        EngSetup_LockButtons({49, 50, 51, 54});
    return 0;
}

int proc(const Kind& k, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY:
        // A missing value becomes an empty string, since tally hands it on to the field parser.
        if (ax) tally(k, (const char*)ax, bx ? (const char*)bx : "");
        break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
        // Only a change of link, result 0, affects the Transition Only button; picking another
        // source does not.
        if (ListKnob_TakeRow(links(k).rows, type, ax, bx) == 0) onlyButton(k, *k.linkSel);
        break;
    case LMSG_BTNSEL:
        if (ax) press(k, (const char*)ax, bx ? (const char*)bx : "");
        break;
    default: break;
    }
    return 0;
}

// The page callbacks have no parameter for a Kind, so these thin wrappers bind one to each page.
int melink_create(int on) { return create(kMe, on); }
int melink_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return proc(kMe, type, ax, bx); }
int keylink_create(int on) { return create(kKey, on); }
int keylink_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return proc(kKey, type, ax, bx); }

}  // namespace

ProcDef pc_engsetup_switcher_link_melink = {melink_proc, melink_create};
ProcDef pc_engsetup_switcher_link_keylink = {keylink_proc, keylink_create};

const PageRecord PageRows_SwrLinkSet[] = {
    PAGE_GROUP_ROW(SWRLINKSET_ME_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Link", "M/E Link"),
                   ENGSETUP_SWITCHER_SUB(SWRLINK_PAGE, 6), PAGE_LS(ls_engsetup_switcher_link_melink),
                   PAGE_BT(bt_engsetup_switcher_link_melink), PAGE_NB(nb_non),
                   PAGE_PC(pc_engsetup_switcher_link_melink)),
    PAGE_GROUP_ROW(SWRLINKSET_KEY_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Link", "Key Transition Link"),
                   ENGSETUP_SWITCHER_SUB(SWRLINK_PAGE, 6), PAGE_LS(ls_engsetup_switcher_link_keylink),
                   PAGE_BT(bt_engsetup_switcher_link_keylink), PAGE_NB(nb_engsetup_switcher_link_keylink),
                   PAGE_PC(pc_engsetup_switcher_link_keylink)),
    PAGE_ROWS_END,
};
