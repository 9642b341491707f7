// Snapshot > Key Snapshot: the four key snapshot registers of each of the 16 keys, listed with a
// cell for each bank whose keys store them, locked, copied, moved, swapped, deleted and renamed
// over one or several keys, and the recall mode of a key on the Attribute page.
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "pages/macros/snapshot_frame.h"
#include "pages/macros/sspages.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt_special.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Lists and edits the snapshot registers of 16 keys through the common ss_ snapshot code, which
// gets this family's tables, row buffers, selection state and callbacks from one descriptor, gKey.
// The Attribute page has its own procedure: it subscribes to the recall mode of the selected key,
// sends changes as commands and redraws its buttons from the tally that comes back. The
// subscription is addressed by the mask of the selected key, so it must be removed before the
// selection changes and added after. The page tables at the end tie each page to its list,
// buttons, knobs and procedure.
#define KEYS(me, bit, id)                                                                              \
    {bit, id, "M/E-" #me "@Key1", "M/E" #me " Key1"}, {bit << 1, id + 1, "M/E-" #me "@Key2", "M/E" #me " Key2"}, \
        {bit << 2, id + 2, "M/E-" #me "@Key3", "M/E" #me " Key3"},                                     \
        {bit << 3, id + 3, "M/E-" #me "@Key4", "M/E" #me " Key4"}
// The row index is the key number used everywhere else: four keys per bank, M/E 1 to 3 and then
// P/P, although P/P has the lowest mask bits. KEYS(2, 0x100u, 33) puts M/E 2 Key3 at index 6 with
// mask 0x400 and id 35. The 17th row ends the table.
const SsRegionRow KeySSRegion[17] = {
    KEYS(1, 0x10u, 17), KEYS(2, 0x100u, 33), KEYS(3, 0x1000u, 49),
    {0x1, 1, "P/P@Key1", "P/P Key1"}, {0x2, 2, "P/P@Key2", "P/P Key2"},
    {0x4, 3, "P/P@Key3", "P/P Key3"}, {0x8, 4, "P/P@Key4", "P/P Key4"},
    {0xFFFFFFFFu, -1, "", ""},
};
#undef KEYS

// KeySS1 backs the list of the single pages and the first list of the dual pages, KeySS2 the
// second list.
SsSmallRow KeySS1[4], KeySS2[4];
// One selection state for the whole family, so the chosen key and row carry over from page to
// page.
SsListState KeySSList;
// Recall mode of the selected key as last tallied; a button press leaves these alone.
int KeySSXpt = 0, KeySSModifier = 0, KeySSTransition = 0;

namespace {

// KeySSInfoTbl: the banks' words (headers of list columns 3 to 6, texts of the bank cells).
struct KeyBank {
    const char* word;
    int code;
};
// Same order as the key table, so an entry's index equals bankOf of its keys.
const KeyBank KeySSInfoTbl[4] = {{"ME1", 0x101}, {"ME2", 0x102}, {"ME3", 0x103}, {"P/P", 0x100}};
const char* const kBankWord[4] = {"ME1", "ME2", "ME3", "P/P"};
// Keys 0 to 3 give 0 and keys 12 to 15 give 3; a number outside 0 to 15 gives -1.
int bankOf(int key) { return key >= 0 && key < 16 ? key / 4 : -1; }

// gKey is defined further down and its initialiser names the functions here, so they reach it
// through the accessor.
SsFamily& fam() { return sspages_keyss(); }
SsSmallRow* rows(int list) { return list == 1 ? KeySS1 : KeySS2; }
int decode(int list, int, char** v) { return ss_small_setdata(fam(), v, rows(list)); }
char* leOf(int list, int row) { return rows(list)[row].le; }
const char* nameOf(int list, int row) { return rows(list)[row].name; }

void bindSingle()
{
    // The list table leaves the headers after L/E blank; columns 3 to 6 get their bank words here.
    for (int b = 0; b < 4; ++b)
        LS_SetHeadStr(1, 3 + b, KeySSInfoTbl[b].word);
    ss_small_bind(1, KeySS1, 4, 7);
}

void bindDual()
{
    // The dual lists end at the L/E column, hence no extra cells, unlike the 7 of the single list.
    ss_small_bind(1, KeySS1, 4, 0);
    ss_small_bind(2, KeySS2, 4, 0);
}

void keyss_region_Info_set(int row, bool) { ss_group_cells(fam(), row, KeySS1[row].cell, 7, bankOf, kBankWord, 4, 3, true); }

void keyss_detail_draw()
{
    const int j = KeySSList.ListSel1;
    ss_detail_base(j, KeySS1[j].name);
    static const struct {
        const char* label;
        int x, y;
    } kLine[4] = {{"ME1 Key", 330, 103}, {"ME2 Key", 500, 103}, {"ME3 Key", 330, 118}, {"P/P Key", 500, 118}};
    // One block per bank, starting at its first key: b = 2 passes key 8, the label at x 330 and
    // the numbers at x 400, on line y 118.
    for (int b = 0; b < 4; ++b)
        ss_detail_numbers(fam(), j, 4 * b, 4, kLine[b].x + 70, 15, kLine[b].y, kLine[b].label, kLine[b].x);
    TDL_UpdateRect(310, 80, 697, 146);
    // Clears the request that keyssattribute_list_init raises.
    Detail_Redraw = 0;
}

// The Attribute page opens the region pane itself with this same row number.
int paneRow() { return 19; }
char* cached(int key, int j) { return Register_Tally_KeySS(key, j); }

// Filled by position, so the order must follow the fields of SsFamily. The 16 and 4 are the keys
// and the registers per key, matching KeySSRegion and the row arrays.
SsFamily gKey = {
    "Key Snapshot", "Snapshot@Key Snapshot", "Snapshot@Key Snapshot@Attribute@",
    "read Snapshot@Key Snapshot@Attribute@%s@List", KeySSRegion, 16, 4, 3, 128, 3, "Key SS Delete", &KeySSList,
    paneRow, cached, Register_Exist_KeySS, Register_Lock_KeySS, decode, leOf, nameOf, bindSingle, bindDual,
    keyss_region_Info_set, keyss_detail_draw, false, nullptr, nullptr, nullptr,
};

// ---- the Attribute page: one key (single choice) and its recall mode.

const char kRecall[] = "Snapshot@Key Snapshot@Attribute@Recall Mode";
char gCaption[16];

// The mask is read from Region1 at the moment of the call, so a "remove" sent after Region1 has
// changed would name the wrong key.
void recallSubscription(const char* verb) { Net_SendCommandFormat("%s %s#%x", verb, kRecall, KeySSRegion[KeySSList.Region1].mask); }

void keyssattribute_list_init()
{
    snprintf(gCaption, sizeof gCaption, "%s", KeySSRegion[KeySSList.Region1].caption);
    BT_SetCaption(1, gCaption);
    bindSingle();
    Detail_Redraw = 1;
}

// The local paths must match those of the RECALL buttons, which take their state from these
// tallies.
void recallEcho()
{
    SendDummyTally("LOCAL@Key Snapshot@Attribute@Recall Mode@XPT", Bool(KeySSXpt));
    SendDummyTally("LOCAL@Key Snapshot@Attribute@Recall Mode@Modifier", Bool(KeySSModifier));
    SendDummyTally("LOCAL@Key Snapshot@Attribute@Recall Mode@Transition", Bool(KeySSTransition));
}

// A whole hexadecimal number of at most eight digits; false for anything else.
bool hexNumber(const char* s, uint32_t* v)
{
    // Eight digits fill 32 bits exactly, so the shift below cannot push out a significant digit.
    if (!s || !*s || strlen(s) > 8)
        return false;
    *v = 0;
    for (const char* p = s; *p; ++p) {
        const char c = *p;
        // Either letter case is accepted; a prefix such as 0x fails at the x. "1f" gives 1, then 1
        // << 4 | 15 = 31. On failure *v may hold a partial value, so callers must test the result.
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0)
            return false;
        *v = *v << 4 | (uint32_t)d;
    }
    return true;
}

// Takes four fields: the key mask in hexadecimal, then XPT, Modifier and Transition. With M/E 1
// Key1 selected, 10, true, false, true sets XPT and Transition and clears Modifier.
void keyssattribute_recallmode_tly(const char* value)
{
    char copy[CMD_LINE_SIZE];
    // SplitVars needs a writable buffer, while the tally text is const.
    qlx_strncpy(copy, value, sizeof copy);
    char* v[4];
    uint32_t mask;
    if (SplitVars(copy, v, 4) < 4 || !hexNumber(v[0], &mask)) {
        Log_Output(3, 11, "Key Snapshot: recall mode dropped [%.64s]", value);
        return;
    }
    if (mask != KeySSRegion[KeySSList.Region1].mask)
        return;  // another key's
    // Anything other than the exact word true counts as off.
    KeySSXpt = strcmp(v[1], "true") == 0;
    KeySSModifier = strcmp(v[2], "true") == 0;
    KeySSTransition = strcmp(v[3], "true") == 0;
    recallEcho();
}

// The page changes no flag: the buttons follow the tally.
void sendRecall(int xpt, int modifier, int transition)
{
    // One command carries all three flags, so the caller inverts the pressed one and repeats the
    // other two from the last tally.
    Net_SendCommandFormat("put %s#%x,%s,%s,%s", kRecall, KeySSRegion[KeySSList.Region1].mask, Bool(xpt),
                          Bool(modifier), Bool(transition));
}

int attributeCreate(int on)
{
    // Leaving the page only drops the subscription; the selection stays for the next page.
    if (!on) {
        recallSubscription("remove");
        return 0;
    }
    keyssattribute_list_init();
    ss_single_read(gKey);
    recallSubscription("add");
    // The knob counts registers from 1, the list rows from 0.
    NB_SetVar(1, KeySSList.ListSel1 + 1);
    // Pulls the start back so that the selected run ends within the four rows: row 3 with ListNum
    // 2 would reach 5, so it becomes 4 - 2 = 2.
    KeySSList.ListSel1 = KeySSList.ListSel1 + KeySSList.ListNum > 4 ? 4 - KeySSList.ListNum : KeySSList.ListSel1;
    LS_SetFromN(1, KeySSList.ListSel1, KeySSList.ListNum, 3);
    return 0;
}

bool is(MsgArg ax, const char* button) { return ss_is(gKey, ax, "Attribute", button); }

int attributeProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    SsListState& s = KeySSList;
    switch (type) {
    case MSG_TALLY:
        // Only recall mode tallies with a value end here; the others go on to the common
        // procedure.
        if (bx && IsPath(ax, kRecall)) {
            keyssattribute_recallmode_tly((const char*)bx);
            return 0;
        }
        break;
    case LMSG_BTNSEL:
        // Button presses are handled entirely here and never reach ss_single_proc, even when no
        // name matches.
        if (is(ax, "Region"))
            s.PaneID1 = PaneRegion_Create(19, 1);
        else if (is(ax, "Recall Mode@XPT"))
            sendRecall(!KeySSXpt, KeySSModifier, KeySSTransition);
        else if (is(ax, "Recall Mode@Modifier"))
            sendRecall(KeySSXpt, !KeySSModifier, KeySSTransition);
        else if (is(ax, "Recall Mode@Transition"))
            sendRecall(KeySSXpt, KeySSModifier, !KeySSTransition);
        return 0;
    case LMSG_PANEQUIT: {
        // Ignores the closing of a pane this page did not open.
        if (!s.PaneID1 || ax != s.PaneID1)
            return 0;
        s.PaneID1 = 0;
        // Must come before Region1 is changed, so that it names the key that was subscribed.
        recallSubscription("remove");
        // A negative result keeps the current key; the list is still read again and the
        // subscription added back, since it has just been removed.
        const int key = ss_region_by_id(gKey, (int)bx);
        if (key >= 0)
            s.Region1 = key;
        keyssattribute_list_init();
        ss_single_read(gKey);
        recallSubscription("add");
        return 0;
    }
    default: break;
    }
    ss_single_proc(gKey, SSOP_ATTRIBUTE, type, ax, bx);
    return 0;
}

}  // namespace

SsFamily& sspages_keyss() { return gKey; }

// Also empties the rows of the wipe and FXU snapshots, ten each, besides the four of the keys. The
// selection state and recall flags are not touched.
void sspages_reset_rows()
{
    for (SsSmallRow* rows : {WipeSS1, WipeSS2, FxuSS1, FxuSS2})
        for (int j = 0; j < 10; ++j)
            rows[j] = SsSmallRow{};
    for (int j = 0; j < 4; ++j)
        KeySS1[j] = KeySS2[j] = SsSmallRow{};
}

// ================================================================ tables

#define OP(x) BT_RECT(x, 448, x + 84, 513)
#define REGION1 BT_RECT(100, 85, 200, 130)
#define TAB_FNS bt_sel_tab, bt_drw_tab, bt_tly_tab
#define L(page, button) "LOCAL@Key Snapshot@" page "@" button "#*"
#define TAB_REGION(page) BT_ROW(1, "", nullptr, BTT_TAB, REGION1, TAB_FNS, 0, 0, L(page, "Region"))
// The caption is also the end of the path, so changing it means changing the names tested in
// attributeProc and sent by recallEcho.
#define RECALL(id, x, caption) BT_BUTTON(id, caption, "Recall Mode", BTT_TOGGLE, OP(x), L("Attribute", "Recall Mode@" caption))
ButtonDef bt_snapshot_keyss_attribute[] = {
    BT_BUTTON(1, "", nullptr, BTT_TAB, REGION1, L("Attribute", "Region")),
    RECALL(49, 112, "XPT"), RECALL(50, 210, "Modifier"), RECALL(51, 308, "Transition"),
    BT_END,
};
#undef RECALL
ButtonDef bt_snapshot_keyss_lock[] = {
    BT_BUTTON(1, "", nullptr, BTT_TAB, REGION1, L("Lock", "Region")),
    BT_BUTTON(49, "Lock", nullptr, BTT_TOGGLE, OP(112), L("Lock", "Lock")),
    BT_END,
};
ButtonDef bt_snapshot_keyss_delete[] = {
    TAB_REGION("Delete"), BT_BUTTON(49, "Delete", nullptr, BTT_EXECUTE, OP(112), L("Delete", "Delete")), BT_END};
ButtonDef bt_snapshot_keyss_rename[] = {
    TAB_REGION("Rename"), BT_BUTTON(49, "Rename", nullptr, BTT_KEYBOARD, OP(112), L("Rename", "Rename")), BT_END};
// The page name serves as the caption of button 49 and as part of every path, so one word sets up
// a whole dual page.
#define DUAL(page)                                                                                       \
    {                                                                                                    \
        BT_ROW(1, "", nullptr, BTT_TAB, REGION1, TAB_FNS, 0, 0, L(page, "Region 1")),                    \
            BT_ROW(2, "", nullptr, BTT_TAB, BT_RECT(420, 85, 520, 130), TAB_FNS, 0, 0, L(page, "Region 2")), \
            BT_BUTTON(49, page, nullptr, BTT_EXECUTE, OP(112), L(page, page)),                           \
            BT_BUTTON(50, "W/o Name", nullptr, BTT_TOGGLE, OP(210), L(page, "W/o Name")), BT_END          \
    }
ButtonDef bt_snapshot_keyss_copy[] = DUAL("Copy");
ButtonDef bt_snapshot_keyss_move[] = DUAL("Move");
ButtonDef bt_snapshot_keyss_swap[] = DUAL("Swap");
#undef DUAL
#undef OP
#undef REGION1
#undef TAB_FNS
#undef L
#undef TAB_REGION

#define K(n) "Panel@Common@Knob" #n
// Variable 1 is the one attributeCreate sets; its range 1 to 4 covers the four registers.
#define REG NB_ROW(1, "Register", NBF_INT, 1, 4, K(0), 7)
#define NUM NB_ROW(3, "Num", NBF_INT, 1, 4, K(2), 7)
KnobDef nb_snapshot_keyss_attribute[] = {REG, NB_END};
KnobDef nb_snapshot_keyss_lock[] = {REG, NUM, NB_END};
KnobDef nb_snapshot_keyss_delete[] = {REG, NUM, NB_END};
KnobDef nb_snapshot_keyss_rename[] = {REG, NB_END};
#define DUAL(a, b) {NB_ROW(1, a, NBF_INT, 1, 4, K(0), 7), NB_ROW(2, b, NBF_INT, 1, 4, K(1), 7), NUM, NB_END}
KnobDef nb_snapshot_keyss_copy[] = DUAL("From Reg", "To Reg");
KnobDef nb_snapshot_keyss_move[] = DUAL("From Reg", "To Reg");
KnobDef nb_snapshot_keyss_swap[] = DUAL("Left Reg", "Right Reg");
#undef DUAL
#undef REG
#undef NUM
#undef K

// Ten columns to suit bindSingle: number, name and L/E, then the seven 45-wide cells it binds.
#define SINGLE_LIST(single, report, block)                                                                  \
    LS_ROW(1, 10, 11, 100, 150, LS_COLS("No", "Name", "L/E", "", "", "", "", "", "", ""),                    \
           LS_COLS(35, 120, 80, 45, 45, 45, 45, 45, 45, 45), LS_COLS(1, 1, 1, 999), 0, single, report, 150, 418, \
           block)
ListDef ls_snapshot_keyss_single[] = {SINGLE_LIST(0, 1, 1), LS_END};
ListDef ls_snapshot_keyss_attribute[] = {SINGLE_LIST(1, 1, 0), LS_END};
ListDef ls_snapshot_keyss_rename[] = {SINGLE_LIST(1, 0, 0), LS_END};
#undef SINGLE_LIST
// Ids 1 and 2 are the lists that bindDual binds to KeySS1 and KeySS2.
#define DUAL_LIST(id, x) \
    LS_ROW(id, 3, 11, x, 130, LS_COLS("No", "Name", "L/E"), LS_COLS(35, 120, 75), LS_COLS(1, 1, 999), 0, 0, 1, 130, 396, 1)
ListDef ls_snapshot_keyss_dual[] = {DUAL_LIST(1, 100), DUAL_LIST(2, 420), LS_END};
#undef DUAL_LIST

// The only page with its own procedures, because of the recall mode; the others run the common
// ones with their operation code.
ProcDef pc_snapshot_keyss_attribute = {attributeProc, attributeCreate};
ProcDef pc_snapshot_keyss_lock = SS_PROC_SINGLE(sspages_keyss, SSOP_LOCK),
        pc_snapshot_keyss_delete = SS_PROC_SINGLE(sspages_keyss, SSOP_DELETE),
        pc_snapshot_keyss_rename = SS_PROC_SINGLE(sspages_keyss, SSOP_RENAME),
        pc_snapshot_keyss_copy = SS_PROC_DUAL(sspages_keyss, SSOP_COPY),
        pc_snapshot_keyss_move = SS_PROC_DUAL(sspages_keyss, SSOP_MOVE),
        pc_snapshot_keyss_swap = SS_PROC_DUAL(sspages_keyss, SSOP_SWAP);

// The list is named apart from the operation because pages share lists: Lock and Delete use
// single, while Copy, Move and Swap use dual.
#define KEY(id, tab, name, ls, op)                                                                    \
    PAGE_LIST_ROW(id, PAGE_NAMES("Snapshot", "Key Snapshot", name), \
        PAGE_MAIN_FRAME(vf_snapshot, 5, hf_snapshot_keyss, tab), \
        ls_snapshot_keyss_##ls, bt_snapshot_keyss_##op, nb_snapshot_keyss_##op, pc_snapshot_keyss_##op)
const PageRecord PageRows_SnapshotKeySS[] = {
    KEY(0x63510000, 1, "Attribute", attribute, attribute),
    KEY(0x63520000, 2, "Lock", single, lock),
    KEY(0x63530000, 3, "Copy", dual, copy),
    KEY(0x63540000, 4, "Move", dual, move),
    KEY(0x63550000, 5, "Swap", dual, swap),
    KEY(0x63560000, 6, "Delete", single, delete),
    KEY(0x63570000, 7, "Rename", rename, rename),
    PAGE_ROWS_END,
};
#undef KEY
