#pragma once
// The register list mechanics that the four families of the Snapshot menu share (snapshot,
// wipe snapshot, FXU snapshot and key snapshot registers): region counting and captions, the
// list reads through the register list cache, the list tallies, the block rules of the lists
// and knobs, the region panes, and the Lock, Delete, Rename, Copy, Move and Swap operations
// with their echoes. A family gives its tables, its rows and its decoding as an SsFamily.
#include <cstdint>

#include "base/message.h"
#include "pages/macros/snapshot.h"
#include "widgets/regops.h"

struct SsFamily {
    const char* local;       // "LOCAL@<local>@<page>@<button>" paths
    const char* root;        // "put <root>@Lock#..." and the other operations
    const char* listPrefix;  // tally paths "<listPrefix><word>@List"
    const char* readFormat;  // the list read, %s the region word
    const SsRegionRow* regions;
    int nregions, regs, fields, lineSize;
    int numKnob;  // the Num knob of the single list pages
    const char* deleteTitle;
    SsListState* st;
    int (*paneRow)();
    char* (*cached)(int region, int index);
    int (*exist)(int region, int index);
    int (*lock)(int region, int index);
    // Decodes a split line of the region into the rows of list 1 or 2: the row, -1 for none.
    int (*decode)(int list, int region, char** fields);
    char* (*le)(int list, int row);
    const char* (*name)(int list, int row);
    // Headers and cells of the lists, on every initialisation.
    void (*bindSingle)();
    void (*bindDual)();
    // After a single list line of any region: the family's cells of the row.
    void (*rowExtra)(int row, bool storedSelected);
    void (*detail)();
    // Snapshot registers only: the pane's default for a system without a switcher, the
    // region default of the two lists, the compatibility of the two regions (list chosen).
    bool defaultSelected;
    void (*dualDefault)(SsFamily&);
    void (*compat)(SsFamily&, int chosen);
    // Snapshot registers only: single list lines that only decode (the Xpt Hold pages).
    bool (*decodeOnly)();
};

// The operations are the register operations controller's (widgets/regops.h); the page word of
// one is RegOp_Word(op).
enum SsOp {
    SSOP_LOCK = REGOP_LOCK, SSOP_DELETE = REGOP_DELETE, SSOP_RENAME = REGOP_RENAME, SSOP_COPY = REGOP_COPY,
    SSOP_MOVE = REGOP_MOVE, SSOP_SWAP = REGOP_SWAP, SSOP_ATTRIBUTE = REGOP_ATTRIBUTE
};

// A whole decimal number of at most nine digits; -1 for anything else ("3x" is not 3).
int ss_number(const char* s);
// Index of the region whose word or pane id this is; -1 for none.
int ss_region_by_word(const SsFamily& f, const char* word);
int ss_region_by_id(const SsFamily& f, int id);
int ss_selected(const SsFamily& f, int region);
uint32_t ss_bitmap(const SsFamily& f);
// 1 when a region of the family stores register index j (selectedOnly: a selected region).
bool ss_stored(const SsFamily& f, int j, bool selectedOnly);
// "E" becomes "e" when any region stores the register, "e" becomes "E" when none does.
void ss_conv_emptychar(const SsFamily& f, char* le, int j);
// The region word of a list tally path, false for another path.
bool ss_list_word(const SsFamily& f, const char* path, char* word, int size);
// Splits a copy of the line; the register index (number - 1) or -1 when the line is short or
// its number is outside the family's registers.
int ss_split(const SsFamily& f, const char* line, char* copy, char** fields);
// "LOCAL@<local>@<page>@<button>" equals the button path.
bool ss_is(const SsFamily& f, MsgArg ax, const char* page, const char* button);

// Single list pages.
void ss_single_init(SsFamily& f, char* caption);
int ss_single_tally(SsFamily& f, const char* word, const char* line);
void ss_single_read(SsFamily& f);
void ss_single_list_sel(SsFamily& f, int row);
void ss_single_knob_list(SsFamily& f, int v);
void ss_single_knob_num(SsFamily& f, int v);
void ss_single_list_all(SsFamily& f);
void ss_single_open(SsFamily& f);  // start clamped, rows selected centred, ALL
// Lock, Delete and Rename pages (and what the Attribute pages share with them).
int ss_single_create(SsFamily& f, int op, int on);
// The message of a single list page; true when it may have changed the selected row's state.
bool ss_single_proc(SsFamily& f, int op, int type, MsgArg ax, MsgArg bx);

// Two list pages.
void ss_dual_init(SsFamily& f, char captions[2][16]);
void ss_dual_read(SsFamily& f);
int ss_dual_tally(SsFamily& f, const char* word, const char* line);
int ss_dual_create(SsFamily& f, int op, int on);
void ss_dual_proc(SsFamily& f, int op, int type, MsgArg ax, MsgArg bx);

// The base of the detail area: "%d:  %s" of register index j and its name.
void ss_detail_base(int j, const char* name);
// While set, the detail markers count every region as selected (the status page).
extern int SsDetailAllRegions;
// Marker colour of a region for register index j (0 when the region does not store it).
unsigned ss_marker_colour(const SsFamily& f, int region, int j);
// The M/E line of the detail area at y 103: slot k of the word table (region indexes in
// regions) at x0 + dx k; a main slot (k even) without the register while its Sub slot has it
// shows "%sS" at xs0 + dx k. A ninth slot (the router) sits at x 638.
void ss_detail_me_line(const SsFamily& f, int j, const char* const* words, const int* regions, int slots, int x0,
                       int dx, int xs0);
// A numbered line of the detail area: the numbers 1 to count of the regions from first at x0
// + dx (n - 1); when any is drawn, the label at labelX (and the suffix at suffixX) in orange.
void ss_detail_numbers(const SsFamily& f, int j, int first, int count, int x0, int dx, int y, const char* label,
                       int labelX, const char* suffix = nullptr, int suffixX = 0);
// The group cells of row j: each region that stores the register puts its group's word into
// the group's cell (groupOf: -1 for none); with statuses, the group columns from firstColumn
// show 0 when a selected region stores it there and 1 otherwise, the cells after them 1.
void ss_group_cells(const SsFamily& f, int j, char (*cells)[4], int ncells, int (*groupOf)(int region),
                    const char* const* words, int ngroups, int firstColumn, bool statuses);

// Page procedures of the plain Lock, Delete, Rename, Copy, Move and Swap pages of a family.
template <SsFamily& (*Fam)(), int Op>
int ss_single_proc_t(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    ss_single_proc(Fam(), Op, type, ax, bx);
    return 0;
}
template <SsFamily& (*Fam)(), int Op>
int ss_single_create_t(int on)
{
    return ss_single_create(Fam(), Op, on);
}
template <SsFamily& (*Fam)(), int Op>
int ss_dual_proc_t(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    ss_dual_proc(Fam(), Op, type, ax, bx);
    return 0;
}
template <SsFamily& (*Fam)(), int Op>
int ss_dual_create_t(int on)
{
    return ss_dual_create(Fam(), Op, on);
}
#define SS_PROC_SINGLE(family, op) ProcDef{ss_single_proc_t<family, op>, ss_single_create_t<family, op>}
#define SS_PROC_DUAL(family, op) ProcDef{ss_dual_proc_t<family, op>, ss_dual_create_t<family, op>}
