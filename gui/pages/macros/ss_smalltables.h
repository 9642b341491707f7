/*
 * Macros that stamp out the button, knob and list tables, the page rows and the page procedures of
 * a snapshot family with Lock, Copy, Move, Swap, Delete and Rename pages. The fam token ties them
 * together: SS_SMALL_ROWS refers by pasted name to the objects that SS_SMALL_TABLES and
 * SS_SMALL_PROCS define, so those have to be declared ahead of the rows. Both are plain global
 * definitions, so expand them once per family in a single source file, or the linker meets
 * duplicates.
 */
#pragma once
// The tables of the wipe and FXU snapshot pages, which differ only in their names and paths:
// SS_SMALL_TABLES(fxuss, "FXU Snapshot") defines bt_snapshot_fxuss_lock ... the knob tables
// and lists of that family.
#include "widgets/bt_special.h"
#include "widgets/rows.h"

// The operation button keeps this place on single and dual pages; W/o Name follows it at x 210, 14
// after its right edge.
#define SS_SMALL_OP BT_RECT(112, 448, 196, 513)
#define SS_SMALL_REGION BT_RECT(100, 85, 200, 130)
#define SS_SMALL_TAB_FNS bt_sel_tab, bt_drw_tab, bt_tly_tab
// The number becomes text and joins the literal: SS_SMALL_K(2) is "Panel@Common@Knob2". Paths
// count from 0 while knob ids count from 1, so knob id 3 sits on Knob2.
#define SS_SMALL_K(n) "Panel@Common@Knob" #n
// Both local and page must be string literals, since they are joined at compile time: "FXU
// Snapshot" and "Lock" give "LOCAL@FXU Snapshot@Lock@Lock#*". The same LOCAL@family@page@button
// order is built by ss_is from f.local, so the two spellings have to agree. Button 1 has no
// caption here because ss_single_init sets it from the selected regions.
#define SS_SMALL_SINGLE(local, page, type)                                                               \
    {                                                                                                    \
        BT_BUTTON(1, "", nullptr, BTT_TAB, SS_SMALL_REGION, "LOCAL@" local "@" page "@Region#*"),         \
            BT_BUTTON(49, page, nullptr, type, SS_SMALL_OP, "LOCAL@" local "@" page "@" page "#*"), BT_END \
    }
// Region buttons 1 and 2 carry the numbers of the lists they belong to; ss_dual_init sets their
// captions from Region1 and Region2 by these ids.
#define SS_SMALL_DUAL(local, page)                                                                             \
    {                                                                                                          \
        BT_ROW(1, "", nullptr, BTT_TAB, SS_SMALL_REGION, SS_SMALL_TAB_FNS, 0, 0,             \
               "LOCAL@" local "@" page "@Region 1#*"),                                                         \
            BT_ROW(2, "", nullptr, BTT_TAB, BT_RECT(420, 85, 520, 130), SS_SMALL_TAB_FNS, 0, \
                   0, "LOCAL@" local "@" page "@Region 2#*"),                                                  \
            BT_BUTTON(49, page, nullptr, BTT_EXECUTE, SS_SMALL_OP, "LOCAL@" local "@" page "@" page "#*"),    \
            BT_BUTTON(50, "W/o Name", nullptr, BTT_TOGGLE, BT_RECT(210, 448, 294, 513),                       \
                      "LOCAL@" local "@" page "@W/o Name#*"),                                                  \
            BT_END                                                                                             \
    }
// Knob ids 1 and 2 equal the list numbers and 3 is the shared count, as dualKnob and dualAll
// expect when they write values back. The family code ignores a value above f.regs, so a larger
// max would only add knob positions that do nothing.
#define SS_SMALL_KNOBS_DUAL(a, b, max)                                                                          \
    {                                                                                                           \
        NB_ROW(1, a, NBF_INT, 1, max, SS_SMALL_K(0), 7), NB_ROW(2, b, NBF_INT, 1, max, SS_SMALL_K(1), 7),       \
            NB_ROW(3, "Num", NBF_INT, 1, max, SS_SMALL_K(2), 7), NB_END                                         \
    }
// Num keeps id 3 although there is no knob 2, so the family's numKnob has to be 3 for
// ss_single_open and ss_single_list_all to reach it.
#define SS_SMALL_KNOBS_SINGLE(max)                                                                              \
    {                                                                                                           \
        NB_ROW(1, "Register", NBF_INT, 1, max, SS_SMALL_K(0), 7), NB_ROW(3, "Num", NBF_INT, 1, max, SS_SMALL_K(2), 7), \
            NB_END                                                                                              \
    }

// The knobs stop at 10 registers. Rename has no Num knob because sendRename names just the first
// register of the block, and it has a list of its own whose closing flags differ from the single
// list. Lock and Delete share the single list; Copy, Move and Swap share the dual one. The last
// definition lacks its semicolon so that the line using the macro can supply it.
#define SS_SMALL_TABLES(fam, local)                                                                          \
    ButtonDef bt_snapshot_##fam##_lock[] = SS_SMALL_SINGLE(local, "Lock", BTT_TOGGLE);                      \
    ButtonDef bt_snapshot_##fam##_delete[] = SS_SMALL_SINGLE(local, "Delete", BTT_EXECUTE);                 \
    ButtonDef bt_snapshot_##fam##_rename[] = SS_SMALL_SINGLE(local, "Rename", BTT_KEYBOARD);                \
    ButtonDef bt_snapshot_##fam##_copy[] = SS_SMALL_DUAL(local, "Copy");                                    \
    ButtonDef bt_snapshot_##fam##_move[] = SS_SMALL_DUAL(local, "Move");                                    \
    ButtonDef bt_snapshot_##fam##_swap[] = SS_SMALL_DUAL(local, "Swap");                                    \
    KnobDef nb_snapshot_##fam##_lock[] = SS_SMALL_KNOBS_SINGLE(10);                                         \
    KnobDef nb_snapshot_##fam##_delete[] = SS_SMALL_KNOBS_SINGLE(10);                                       \
    KnobDef nb_snapshot_##fam##_rename[] = {NB_ROW(1, "Register", NBF_INT, 1, 10, SS_SMALL_K(0), 7), NB_END}; \
    KnobDef nb_snapshot_##fam##_copy[] = SS_SMALL_KNOBS_DUAL("From Reg", "To Reg", 10);                     \
    KnobDef nb_snapshot_##fam##_move[] = SS_SMALL_KNOBS_DUAL("From Reg", "To Reg", 10);                     \
    KnobDef nb_snapshot_##fam##_swap[] = SS_SMALL_KNOBS_DUAL("Left Reg", "Right Reg", 10);                  \
    ListDef ls_snapshot_##fam##_single[] = {                                                                 \
        LS_ROW(1, 11, 11, 100, 150, LS_COLS("No", "Name", "L/E", "", "", "", "", "", "", "", ""),             \
               LS_COLS(35, 120, 80, 40, 40, 40, 40, 40, 40, 40, 40), LS_COLS(1, 1, 1, 999), 0, 0, 1, 150, 416, 1), \
        LS_END};                                                                                             \
    ListDef ls_snapshot_##fam##_rename[] = {                                                                 \
        LS_ROW(1, 11, 11, 100, 150, LS_COLS("No", "Name", "L/E", "", "", "", "", "", "", "", ""),             \
               LS_COLS(35, 120, 80, 40, 40, 40, 40, 40, 40, 40, 40), LS_COLS(1, 1, 1, 999), 0, 1, 0, 150, 416, 0), \
        LS_END};                                                                                             \
    ListDef ls_snapshot_##fam##_dual[] = {                                                                   \
        LS_ROW(1, 3, 11, 100, 130, LS_COLS("No", "Name", "L/E"), LS_COLS(35, 120, 75), LS_COLS(1, 1, 999), 0, 0, 1, \
               130, 396, 1),                                                                                 \
        LS_ROW(2, 3, 11, 420, 130, LS_COLS("No", "Name", "L/E"), LS_COLS(35, 120, 75), LS_COLS(1, 1, 999), 0, 0, 1, \
               130, 396, 1),                                                                                 \
        LS_END}

// The six page rows of a family: g is the id's third hexadecimal digit, vf its left tab.
#define SS_SMALL_ROW(id, fam, menu, vf, hf, tab, name, ls, op)                                              \
    PAGE_LIST_ROW(id, PAGE_NAMES("Snapshot", menu, name), \
        PAGE_MAIN_FRAME(vf_snapshot, vf, hf, tab), \
        ls_snapshot_##fam##_##ls, bt_snapshot_##fam##_##op, nb_snapshot_##fam##_##op, pc_snapshot_##fam##_##op)
// Here g has to be one bare hexadecimal digit, since it is pasted into the number: g 4 with Copy
// gives 0x63430000. The tab number in each row repeats the id's fourth digit and must match the
// bottom tab table passed as hf. The word delete is a C++ keyword, but it is only pasted into
// longer names such as bt_snapshot_fxuss_delete.
#define SS_SMALL_ROWS(g, fam, menu, vf, hf)                                                                   \
    SS_SMALL_ROW(0x63##g##20000, fam, menu, vf, hf, 2, "Lock", single, lock),                                 \
        SS_SMALL_ROW(0x63##g##30000, fam, menu, vf, hf, 3, "Copy", dual, copy),                               \
        SS_SMALL_ROW(0x63##g##40000, fam, menu, vf, hf, 4, "Move", dual, move),                               \
        SS_SMALL_ROW(0x63##g##50000, fam, menu, vf, hf, 5, "Swap", dual, swap),                               \
        SS_SMALL_ROW(0x63##g##60000, fam, menu, vf, hf, 6, "Delete", single, delete),                         \
        SS_SMALL_ROW(0x63##g##70000, fam, menu, vf, hf, 7, "Rename", rename, rename)

// The six page procedures of a family on its SsFamily.
#define SS_SMALL_PROCS(fam, family)                                                                          \
    ProcDef pc_snapshot_##fam##_lock = SS_PROC_SINGLE(family, SSOP_LOCK),                                    \
            pc_snapshot_##fam##_delete = SS_PROC_SINGLE(family, SSOP_DELETE),                                \
            pc_snapshot_##fam##_rename = SS_PROC_SINGLE(family, SSOP_RENAME),                                \
            pc_snapshot_##fam##_copy = SS_PROC_DUAL(family, SSOP_COPY),                                      \
            pc_snapshot_##fam##_move = SS_PROC_DUAL(family, SSOP_MOVE),                                      \
            pc_snapshot_##fam##_swap = SS_PROC_DUAL(family, SSOP_SWAP)
