// Register list mechanics shared by the Snapshot menu's families (see ssfamily.h).
#include "pages/macros/ssfamily.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/region.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/regops.h"

// The selection of a Snapshot menu family, where the register operations controller looks.
template <>
struct RegOpsFields<SsFamily> {
    static int& selA(SsFamily& f) { return f.st->ListSel1; }
    static int& selB(SsFamily& f) { return f.st->ListSel2; }
    // C gives out the same members as A, so a change through one is seen through the other. The
    // single pages and list 1 of the two list pages both start at ListSel1, and the selection
    // carries over between them.
    static int& selC(SsFamily& f) { return f.st->ListSel1; }
    static int& num(SsFamily& f) { return f.st->ListNum; }
    static int& paneA(SsFamily& f) { return f.st->PaneID1; }
    static int& paneB(SsFamily& f) { return f.st->PaneID2; }
    static int& paneC(SsFamily& f) { return f.st->PaneID1; }
};

// Finds the index of a region by its exact command word; a null or unknown word gives -1.
int ss_region_by_word(const SsFamily& f, const char* word)
{
    for (int i = 0; word && i < f.nregions; ++i)
        if (strcmp(f.regions[i].cmd, word) == 0)
            return i;
    return -1;
}

// Turns a pane's region id into the table index used everywhere else here; the two numbers need
// not be equal.
int ss_region_by_id(const SsFamily& f, int id)
{
    for (int i = 0; i < f.nregions; ++i)
        if (f.regions[i].id == id)
            return i;
    return -1;
}

// Passes on the pane's own state rather than a plain yes or no: ss_single_init depends on 2
// marking the reference region. An index outside the table counts as not selected.
int ss_selected(const SsFamily& f, int region)
{
    return region >= 0 && region < f.nregions ? PaneRegion_IsSelected(f.paneRow(), f.regions[region].id) : 0;
}

// Joins the masks of the selected regions for the command lines; 0 means that no region is
// selected.
uint32_t ss_bitmap(const SsFamily& f)
{
    uint32_t mask = 0;
    for (int i = 0; i < f.nregions; ++i)
        if (ss_selected(f, i))
            mask |= f.regions[i].mask;
    return mask;
}

// Tells whether register j exists in any region, or with selectedOnly in any selected one.
bool ss_stored(const SsFamily& f, int j, bool selectedOnly)
{
    for (int i = 0; i < f.nregions; ++i)
        if (f.exist(i, j) && (!selectedOnly || ss_selected(f, i)))
            return true;
    return false;
}

// An empty register is marked "E" when no region stores it and "e" when some other region does.
// Other marks, such as "L", stay as they are. The mark has to be worked out again whenever a
// register appears or disappears in any region.
void ss_conv_emptychar(const SsFamily& f, char* le, int j)
{
    const bool anywhere = ss_stored(f, j, false);
    if (strcmp(le, "E") == 0 && anywhere)
        strcpy(le, "e");
    else if (strcmp(le, "e") == 0 && !anywhere)
        strcpy(le, "E");
}

// Cuts the region word out of a path made of listPrefix, word and "@List". sizeof kEnd counts the
// terminator, 6 in all, so the length test also demands a word of at least one character. A word
// that would not fit in size with its terminator is refused, not shortened.
bool ss_list_word(const SsFamily& f, const char* path, char* word, int size)
{
    static const char kEnd[] = "@List";
    const size_t lp = strlen(f.listPrefix), n = path ? strlen(path) : 0;
    if (n < lp + sizeof kEnd || strncmp(path, f.listPrefix, lp) != 0 || strcmp(path + n - 5, kEnd) != 0)
        return false;
    const size_t len = n - lp - 5;
    if ((int)len >= size)
        return false;
    memcpy(word, path + lp, len);
    word[len] = 0;
    return true;
}

// Accepts digits only; null, empty text, signs and spaces give -1. The limit of 9 digits keeps the
// sum within an int, as 999999999 is below 2147483647.
int ss_number(const char* s)
{
    if (!s || !*s || strlen(s) > 9)
        return -1;
    int n = 0;
    for (const char* p = s; *p; ++p) {
        if (*p < '0' || *p > '9')
            return -1;
        n = n * 10 + (*p - '0');
    }
    return n;
}

// Copies the line, splits it and returns the register index counted from 0, so a first field of
// "5" gives 4. It returns -1 for null, too few fields or a register outside 1 to f.regs. The
// buffer must hold f.lineSize bytes and the array f.fields pointers; callers here pass
// CMD_LINE_SIZE and 8, which bound what a family may declare.
int ss_split(const SsFamily& f, const char* line, char* copy, char** fields)
{
    if (!line)
        return -1;
    qlx_strncpy(copy, line, (unsigned)f.lineSize);
    const int count = SplitVars(copy, fields, f.fields);
    const int n = count < f.fields ? -1 : ss_number(fields[0]);
    if (n >= 1 && n <= f.regs)
        return n - 1;
    Log_Output(3, 11, "%s: register list line dropped (%d fields, register 1 to %d) [%.64s]", f.local, count,
               f.regs, line);
    return -1;
}

// Compares a button path with LOCAL@family@page@button, built from the family's local name.
bool ss_is(const SsFamily& f, MsgArg ax, const char* page, const char* button)
{
    char want[96];
    snprintf(want, sizeof want, "LOCAL@%s@%s@%s", f.local, page, button);
    return IsPath(ax, want);
}

// ================================================================ single list pages

namespace {

// Refreshes the family's extra cells for the selected block, using only the selected regions to
// decide whether a register is stored.
void selectedCells(SsFamily& f)
{
    const SsListState& s = *f.st;
    for (int j = s.ListSel1; j < s.ListSel1 + s.ListNum && j < f.regs; ++j)
        if (f.rowExtra)
            f.rowExtra(j, ss_stored(f, j, true));
}

// Moves a start back so that the whole block fits: with 10 registers, a count of 5 and start 8, 13
// exceeds 10 and the start becomes 5. ListNum must not exceed f.regs, or the result would be
// negative.
int clampStart(const SsFamily& f, int start)
{
    return start + f.st->ListNum > f.regs ? f.regs - f.st->ListNum : start;
}

}  // namespace

// Takes the reference region from the pane selection and captions the region button. State 2 marks
// the reference; if regions are selected but none has state 2, Region1 keeps its former value.
// With nothing selected it falls back to 0.
void ss_single_init(SsFamily& f, char* caption)
{
    SsListState& s = *f.st;
    const int row = f.paneRow();
    // Defaults go in first because the loop below counts the selection they produce.
    if (f.defaultSelected)
        PaneRegion_SetDefaultSelected(row);
    int count = 0;
    for (int i = 0; i < f.nregions; ++i) {
        const int state = ss_selected(f, i);
        if (state)
            ++count;
        if (state == 2)
            s.Region1 = i;
    }
    if (count == 0)
        s.Region1 = 0;
    // The caption holds 15 characters: a long reference caption loses the end of "etc...".
    if (count == 0)
        snprintf(caption, 16, "Not\nSelected");
    else if (count == 1)
        snprintf(caption, 16, "%s", f.regions[s.Region1].caption);
    else
        snprintf(caption, 16, "%s\netc...", f.regions[s.Region1].caption);
    BT_SetCaption(1, caption);
    f.bindSingle();
    Detail_Redraw = 1;
}

// Takes in one register line and returns 1 only if it belongs to the reference region and to the
// first selected register, so that the caller can refresh what depends on it. Lines of other
// regions are not decoded into the list, but they still count: they can change the empty mark and
// the grey state of the row.
int ss_single_tally(SsFamily& f, const char* word, const char* line)
{
    const int region = ss_region_by_word(f, word);
    if (region < 0)
        Log_Output(3, 11, "%s: list line of no region dropped [%.32s]", f.local, word);
    char copy[CMD_LINE_SIZE];
    char* v[8];
    const int j = region < 0 ? -1 : ss_split(f, line, copy, v);
    if (j < 0)
        return 0;
    int result = 0;
    if (region == f.st->Region1) {
        if (f.decode(1, region, v) < 0)
            return 0;
        result = j == f.st->ListSel1;
    }
    // A family in decode only mode skips the marks and row states but still gets the redraw.
    if (!f.decodeOnly || !f.decodeOnly()) {
        ss_conv_emptychar(f, f.le(1, j), j);
        const bool stored = ss_stored(f, j, true);
        // Grey means that none of the selected regions stores the register, even if another region
        // does.
        LS_SetHStatus(1, j, stored ? LST_NORMAL : LST_GREY);
        if (f.rowExtra)
            f.rowExtra(j, stored);
    }
    LS_RedrawData(1);
    Detail_Redraw = 1;
    return result;
}

namespace {
// Gives the cached line of each register of the region to the tally; one list read for the
// region when any register has none yet.
void readRegion(SsFamily& f, int region, int (*tally)(SsFamily&, const char*, const char*))
{
    bool missing = false;
    for (int j = 0; j < f.regs; ++j) {
        if (const char* line = f.cached(region, j))
            tally(f, f.regions[region].cmd, line);
        else
            missing = true;
    }
    if (missing)
        Net_SendCommandFormat(f.readFormat, f.regions[region].cmd);
}
}  // namespace

// Only the reference region is read here, since only its lines are decoded into the list.
void ss_single_read(SsFamily& f) { readRegion(f, f.st->Region1, ss_single_tally); }

// Starts the block at the row picked in the list, counted from 0, and keeps its length. Near the
// end the start moves back: with 99 registers and a count of 10, row 95 gives start 89 and the
// knob shows 90.
void ss_single_list_sel(SsFamily& f, int row)
{
    SsListState& s = *f.st;
    if (row < 0 || row >= f.regs)
        return;
    s.ListSel1 = clampStart(f, row);
    // The last argument differs by cause throughout these functions: 0 for a list pick or ALL, 1
    // for a register knob, 2 for the count knob and 3 for opening the page.
    LS_SetFromN(1, s.ListSel1, s.ListNum, 0);
    NB_SetVar(1, s.ListSel1 + 1);
    selectedCells(f);
    Detail_Redraw = 1;
}

// Knob values count from 1. The knob is written back only if the block had to move: with 99
// registers and a count of 10, turning to 95 puts the start at 89 and the knob at 90.
void ss_single_knob_list(SsFamily& f, int v)
{
    SsListState& s = *f.st;
    if (v < 1 || v > f.regs)
        return;
    s.ListSel1 = v - 1;
    if (s.ListSel1 + s.ListNum > f.regs) {
        s.ListSel1 = f.regs - s.ListNum;
        NB_SetVar(1, f.regs + 1 - s.ListNum);
    }
    LS_SetFromN(1, s.ListSel1, s.ListNum, 1);
    selectedCells(f);
    Detail_Redraw = 1;
}

// A longer block that would pass the last register pulls the start down instead of being cut
// short, and the register knob follows.
void ss_single_knob_num(SsFamily& f, int v)
{
    SsListState& s = *f.st;
    if (v < 1 || v > f.regs)
        return;
    s.ListNum = v;
    if (s.ListSel1 + v > f.regs) {
        s.ListSel1 = f.regs - v;
        NB_SetVar(1, f.regs + 1 - v);
        Detail_Redraw = 1;
    }
    LS_SetFromN(1, s.ListSel1, s.ListNum, 2);
    selectedCells(f);
    // A count set by hand clears the ALL state.
    LS_SetALL(1, 0);
}

// ALL on takes every register from the first. ALL off shrinks the block to one register and leaves
// the start where it is.
void ss_single_list_all(SsFamily& f)
{
    SsListState& s = *f.st;
    if (LS_GetALL(1)) {
        s.ListNum = f.regs;
        s.ListSel1 = 0;
        NB_SetVar(1, 1);
    } else {
        s.ListNum = 1;
    }
    LS_SetFromN(1, s.ListSel1, s.ListNum, 0);
    NB_SetVar(f.numKnob, s.ListNum);
    selectedCells(f);
    Detail_Redraw = 1;
}

// Start and count outlive a page, so they are fitted to the list again and written to the knobs
// and the list. The knobs have to exist by then.
void ss_single_open(SsFamily& f)
{
    SsListState& s = *f.st;
    s.ListSel1 = clampStart(f, s.ListSel1);
    NB_SetVar(1, s.ListSel1 + 1);
    NB_SetVar(f.numKnob, s.ListNum);
    LS_SetFromN(1, s.ListSel1, s.ListNum, 3);
    // A block that covers the whole list is shown as ALL.
    if (s.ListNum >= f.regs)
        LS_SetALL(1, 1);
}

namespace {

// The operations' lines on the block of the selected regions.
void sendDelete(SsFamily& f)
{
    const SsListState& s = *f.st;
    // Sends mask, first and last register: ListSel1 4 and ListNum 3 go out as 5 and 7.
    Net_SendCommandFormat("put %s@Delete#%X,%d,%d", f.root, ss_bitmap(f), s.ListSel1 + 1, s.ListSel1 + s.ListNum);
}

// Renames just the first register of the block, in all selected regions. Null text counts as
// empty, and a name that is empty after StrRegName sends nothing.
void sendRename(SsFamily& f, const char* text)
{
    char name[32];
    qlx_strncpy(name, text ? text : "", sizeof name);
    StrRegName(name);
    if (!name[0])
        return;
    Net_SendCommandFormat("put %s@Rename#%X,%d,%s", f.root, ss_bitmap(f), f.st->ListSel1 + 1, name);
}

// Reads the mark in list 1, so it answers for the region shown there, not for every selected
// region.
bool lockedRow(const SsFamily& f, int j) { return strcmp(f.le(1, j), "L") == 0; }

// The first register decides for the whole block: if it is locked, all are unlocked, otherwise all
// are locked.
void sendLock(SsFamily& f)
{
    const SsListState& s = *f.st;
    Net_SendCommandFormat("put %s@%s#%X,%d,%d", f.root, lockedRow(f, s.ListSel1) ? "UnLock" : "Lock", ss_bitmap(f),
                          s.ListSel1 + 1, s.ListSel1 + s.ListNum);
}

void singleOpen(SsFamily& f, int op)
{
    // One caption buffer for each operation, indexed by op, which must lie within 0 to REGOP_SWAP.
    // Static storage keeps the text valid after the function returns.
    static char captions[REGOP_SWAP + 1][16];
    ss_single_init(f, captions[op]);
    ss_single_read(f);
}

void singleRegion(SsFamily& f, int)
{
    static char caption[16];
    ss_single_init(f, caption);
    ss_single_read(f);
}

// False covers both a path that is no list tally and a line that leaves the first selected
// register unchanged.
bool singleTally(SsFamily& f, int, MsgArg ax, MsgArg bx)
{
    char word[64];
    if (!bx || !ss_list_word(f, (const char*)ax, word, sizeof word))
        return false;
    char value[CMD_LINE_SIZE];
    qlx_strncpy(value, (const char*)bx, sizeof value);
    return ss_single_tally(f, word, value) != 0;
}

}  // namespace

// ================================================================ two list pages

void ss_dual_init(SsFamily& f, char captions[2][16])
{
    SsListState& s = *f.st;
    // The family may set its default regions here, so this comes before Region1 and Region2 are
    // used for the captions.
    if (f.dualDefault)
        f.dualDefault(f);
    snprintf(captions[0], 16, "%s", f.regions[s.Region1].caption);
    snprintf(captions[1], 16, "%s", f.regions[s.Region2].caption);
    BT_SetCaption(1, captions[0]);
    BT_SetCaption(2, captions[1]);
    f.bindDual();
}

// Gives one line to each list whose region it belongs to. If both lists show the same region, the
// same split fields are decoded twice, so decode must leave them intact. The result is 0 in every
// case; it exists to fit the signature that readRegion calls.
int ss_dual_tally(SsFamily& f, const char* word, const char* line)
{
    const int region = ss_region_by_word(f, word);
    char copy[CMD_LINE_SIZE];
    char* v[8];
    const int j = region < 0 ? -1 : ss_split(f, line, copy, v);
    if (j < 0)
        return 0;
    const int regions[2] = {f.st->Region1, f.st->Region2};
    for (int list = 1; list <= 2; ++list) {
        if (region != regions[list - 1] || f.decode(list, region, v) < 0)
            continue;
        char* le = f.le(list, j);
        ss_conv_emptychar(f, le, j);
        // Here the row's own mark decides on grey, not the pane selection as on the single pages,
        // because each list shows exactly one region.
        LS_SetHStatus(list, j, le[0] == 'E' || le[0] == 'e' ? LST_GREY : LST_NORMAL);
        LS_RedrawData(list);
    }
    return 0;
}

void ss_dual_read(SsFamily& f)
{
    readRegion(f, f.st->Region1, ss_dual_tally);
    readRegion(f, f.st->Region2, ss_dual_tally);
}

namespace {

// Moves the start of one list. The lists have separate starts but share ListNum, so both blocks
// are the same length.
void dualKnob(SsFamily& f, int list, int v)
{
    SsListState& s = *f.st;
    if (v < 1 || v > f.regs)
        return;
    int& sel = list == 1 ? s.ListSel1 : s.ListSel2;
    sel = v - 1;
    if (sel + s.ListNum > f.regs) {
        sel = f.regs - s.ListNum;
        NB_SetVar(list, f.regs + 1 - s.ListNum);
    }
    LS_SetFromN(list, sel, s.ListNum, 1);
}

// Same fitting as ss_single_list_sel, for the list that was picked; the other list stays put.
void dualListSel(SsFamily& f, int list, int row)
{
    SsListState& s = *f.st;
    if (row < 0 || row >= f.regs)
        return;
    int& sel = list == 1 ? s.ListSel1 : s.ListSel2;
    sel = clampStart(f, row);
    LS_SetFromN(list, sel, s.ListNum, 0);
    NB_SetVar(list, sel + 1);
}

// The shared count changes both lists, and each start is pulled back separately if its block would
// pass the end.
void dualNum(SsFamily& f, int v)
{
    SsListState& s = *f.st;
    if (v < 1 || v > f.regs)
        return;
    s.ListNum = v;
    for (int list = 1; list <= 2; ++list) {
        int& sel = list == 1 ? s.ListSel1 : s.ListSel2;
        if (sel + v > f.regs) {
            sel = f.regs - v;
            NB_SetVar(list, f.regs + 1 - v);
        }
        LS_SetFromN(list, sel, s.ListNum, 2);
        LS_SetALL(list, 0);
    }
}

void dualAll(SsFamily& f, int list)
{
    SsListState& s = *f.st;
    // Read before the LS_SetALL calls below, which copy this state to both lists so that ALL on
    // one side means ALL on both.
    const int on = LS_GetALL(list) ? 1 : 0;
    if (on) {
        s.ListNum = f.regs;
        s.ListSel1 = s.ListSel2 = 0;
        NB_SetVar(1, 1);
        NB_SetVar(2, 1);
    } else {
        s.ListNum = 1;
    }
    LS_SetALL(1, on);
    LS_SetALL(2, on);
    LS_SetFromN(1, s.ListSel1, s.ListNum, 0);
    LS_SetFromN(2, s.ListSel2, s.ListNum, 0);
    NB_SetVar(3, s.ListNum);
}

// Sends source mask, first and last, then destination mask and first only, as the length follows
// from the source. ListSel1 0, ListNum 3 and ListSel2 5 give 1, 3 and 6. The masks are those of
// the two shown regions, not the pane selection.
void sendDual(SsFamily& f, int op, bool)
{
    const SsListState& s = *f.st;
    Net_SendCommandFormat("put %s@%s#%X,%d,%d,%X,%d,%s", f.root, RegOp_Word(op), f.regions[s.Region1].mask,
                          s.ListSel1 + 1, s.ListSel1 + s.ListNum, f.regions[s.Region2].mask, s.ListSel2 + 1,
                          Bool(s.WOName));
}

char gDualCaptions[2][16];

// Up to the knobs: the regions' compatibility, captions, lists and the starts clamped.
void dualOpen(SsFamily& f, int)
{
    SsListState& s = *f.st;
    // Runs before the captions and reads, so that they use whatever regions it leaves in place.
    if (f.compat)
        f.compat(f, 1);
    ss_dual_init(f, gDualCaptions);
    ss_dual_read(f);
    s.ListSel1 = clampStart(f, s.ListSel1);
    s.ListSel2 = clampStart(f, s.ListSel2);
}

// Marks the blocks in both lists from the starts that dualOpen has already clamped.
void dualShown(SsFamily& f, int)
{
    SsListState& s = *f.st;
    LS_SetFromN(1, s.ListSel1, s.ListNum, 3);
    LS_SetFromN(2, s.ListSel2, s.ListNum, 3);
    if (s.ListNum >= f.regs) {
        LS_SetALL(1, 1);
        LS_SetALL(2, 1);
    }
}

// An unknown id leaves the region as it was, but the captions and lists are still refreshed. The
// list number tells compat which side was just chosen.
void dualRegion(SsFamily& f, int list, MsgArg id)
{
    SsListState& s = *f.st;
    const int region = ss_region_by_id(f, (int)id);
    if (region >= 0)
        (list == 1 ? s.Region1 : s.Region2) = region;
    if (f.compat)
        f.compat(f, list);
    ss_dual_init(f, gDualCaptions);
    ss_dual_read(f);
}

// Updates the lists from a list tally; other paths and null values are dropped.
void dualTally(SsFamily& f, int, MsgArg ax, MsgArg bx)
{
    char word[64];
    if (!bx || !ss_list_word(f, (const char*)ax, word, sizeof word))
        return;
    char value[CMD_LINE_SIZE];
    qlx_strncpy(value, (const char*)bx, sizeof value);
    ss_dual_tally(f, word, value);
}

const char* localOf(SsFamily& f)
{
    // Shared buffer: the text lasts only until the next call, which overwrites it, even for
    // another family.
    static char path[48];
    snprintf(path, sizeof path, "LOCAL@%s", f.local);
    return path;
}

// The families of the Snapshot menu on the register operations controller.
const RegOpsFamily<SsFamily> kSsOps = {
    nullptr, &Detail_Redraw, [](const SsFamily& f) { return f.regs; }, [](const SsFamily&) { return 1; },
    [](const SsFamily& f) { return f.paneRow(); }, 1, [](SsFamily& f) { return &f.st->WOName; },
    [](const SsFamily& f) { return f.deleteTitle; },
    [](const SsFamily& f, int j) { return f.name(1, j); }, lockedRow, nullptr, nullptr,
    sendLock, nullptr, sendDelete, sendRename, sendDual,
    nullptr, singleOpen, [](SsFamily& f, int) { ss_single_open(f); }, ss_single_list_sel, ss_single_knob_list,
    ss_single_knob_num, ss_single_list_all, nullptr, singleRegion, nullptr, nullptr, singleTally,
    [](SsFamily& f) { f.detail(); },
    nullptr, dualOpen, dualShown, {[](SsFamily& f, int row) { dualListSel(f, 1, row); },
                                   [](SsFamily& f, int row) { dualListSel(f, 2, row); }},
    {[](SsFamily& f, int v) { dualKnob(f, 1, v); }, [](SsFamily& f, int v) { dualKnob(f, 2, v); }}, dualNum,
    dualAll, nullptr, dualRegion, nullptr, nullptr, dualTally,
    [](const SsFamily& f) { return f.numKnob; }, true, [](SsFamily& f) { return ss_bitmap(f) != 0; }, localOf, 0, nullptr, 0, 0,
    nullptr,
};

}  // namespace

int ss_single_create(SsFamily& f, int op, int on) { return RegOps_SingleCreate(kSsOps, f, op, on); }

// Returns the controller's answer, which the attribute page uses to decide whether to refresh its
// buttons and knobs.
bool ss_single_proc(SsFamily& f, int op, int type, MsgArg ax, MsgArg bx)
{
    return RegOps_SingleProc(kSsOps, f, op, type, ax, bx, 0);
}

int ss_dual_create(SsFamily& f, int op, int on) { return RegOps_DualCreate(kSsOps, f, op, on); }

void ss_dual_proc(SsFamily& f, int op, int type, MsgArg ax, MsgArg bx) { RegOps_DualProc(kSsOps, f, op, type, ax, bx, 0); }

// ================================================================ detail area

void ss_detail_base(int j, const char* name)
{
    // The two fills wipe the title strip and the body down to y 146, so this must come before the
    // marker functions, which draw over them at positions such as y 103.
    TDL_FillRect(310, 80, 697, 96, 0x003241);
    TDL_FillRect(310, 97, 697, 146, 0x081928);
    char title[48];
    snprintf(title, sizeof title, "%d:  %s", j + 1, name ? name : "");
    TDL_Symbol(320, 84, title, 3, 0xB4FFC8);
}

// Nonzero makes ss_marker_colour treat stored registers of unselected regions like those of
// selected ones.
int SsDetailAllRegions = 0;

// Returns 0 for a register that is not stored, which callers take as "draw nothing". The
// unselected test comes before the lock test, so a locked register in an unselected region shows
// 0x464646, not the lock colour.
unsigned ss_marker_colour(const SsFamily& f, int region, int j)
{
    if (!f.exist(region, j))
        return 0;
    if (!SsDetailAllRegions && !ss_selected(f, region))
        return 0x464646;
    return f.lock(region, j) ? 0xFF0000 : 0xFFFFFF;
}

// The first eight slots form pairs of a main slot and its Sub. If the main slot is empty but the
// Sub is stored, the main word with an "S" is drawn at the xs0 position and both slots are done:
// with slot 2 empty and slot 3 stored, words[2] plus "S" appears and the loop goes on at 4. If
// both are stored, each is drawn with its own word.
void ss_detail_me_line(const SsFamily& f, int j, const char* const* words, const int* regions, int slots, int x0,
                       int dx, int xs0)
{
    for (int k = 0; k < slots; ++k) {
        const unsigned c = ss_marker_colour(f, regions[k], j);
        if (k % 2 == 0 && k + 1 < slots && k < 8 && !c) {
            if (const unsigned sub = ss_marker_colour(f, regions[k + 1], j)) {
                char s[8];
                snprintf(s, sizeof s, "%sS", words[k]);
                TDL_Symbol(xs0 + dx * k, 103, s, 2, sub);
                ++k;  // the Sub slot is drawn
            }
            continue;
        }
        // Slot 8 stands outside the even spacing at a fixed x of 638.
        if (c)
            TDL_Symbol(k == 8 ? 638 : x0 + dx * k, 103, words[k], 2, c);
    }
}

// Draws the numbers 1 to count for consecutive regions starting at index first, so number n stands
// for region first + n - 1. Numbers that are not stored leave a gap, and the label and suffix
// appear only if at least one number was drawn.
void ss_detail_numbers(const SsFamily& f, int j, int first, int count, int x0, int dx, int y, const char* label,
                       int labelX, const char* suffix, int suffixX)
{
    bool any = false;
    for (int n = 1; n <= count; ++n)
        if (const unsigned c = ss_marker_colour(f, first + n - 1, j)) {
            TDL_Symbol(x0 + dx * (n - 1), y, NumStr((unsigned)n), 2, c);
            any = true;
        }
    if (!any)
        return;
    TDL_Symbol(labelX, y, label, 2, 0xE48B1B);
    if (suffix)
        TDL_Symbol(suffixX, y, suffix, 2, 0xE48B1B);
}

// Fills one cell for each group of regions with the group's word if any region in it stores
// register j. Cells hold 3 characters and the terminator. ngroups must exceed neither ncells nor
// the 8 entries of active. A region whose group number is out of range is left out.
void ss_group_cells(const SsFamily& f, int j, char (*cells)[4], int ncells, int (*groupOf)(int region),
                    const char* const* words, int ngroups, int firstColumn, bool statuses)
{
    bool active[8] = {};
    for (int c = 0; c < ncells; ++c)
        cells[c][0] = 0;
    for (int i = 0; i < f.nregions; ++i) {
        const int g = groupOf(i);
        if (g < 0 || g >= ngroups || !f.exist(i, j))
            continue;
        snprintf(cells[g], 4, "%s", words[g]);
        // A single selected region that stores the register is enough to make the group active.
        active[g] = active[g] || ss_selected(f, i);
    }
    if (!statuses)
        return;
    // Cells beyond the last group stay empty and are set grey.
    for (int c = 0; c < ncells; ++c)
        LS_SetStatus(1, firstColumn + c, j, c < ngroups && active[c] ? LST_NORMAL : LST_GREY);
}
