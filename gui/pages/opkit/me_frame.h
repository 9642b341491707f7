#pragma once
// The frame every M/E page shares (pages/me/), and with it the colour corrector pages (the
// menu names of the page on screen) and the frame-memory clip pages (the banks' Misc tabs): the
// left tabs of the four banks, the bottom tabs of the key menu and (from the widget set) the key
// pages' status panes.
#include "widgets/hf.h"
#include "widgets/st_me.h"  // st_me_key
#include "widgets/vf.h"

// Left tabs of M/E-1, M/E-2, M/E-3 ("Key1" to "Key4") and PGM/PST ("DSK1" to "DSK4"), then
// "Wipe", "FXU Wipe" and "Misc". Each tab's page word remembers the page last shown under it.
extern VFDef vf_me1[], vf_me2[], vf_me3[], vf_pp[];
// The left tabs of a bank (0 M/E-1 to 3 PGM/PST); null outside.
VFDef* me_frame_vf(int bank);
// Bottom tabs of the key pages: Type, Edge, Main Mask, Sub Mask, Processed Key, Transition,
// Video Process (written for M/E-1 Key1; the tab folder adds the bank and key offsets).
extern HFDef hf_me_key[];
// Bottom tabs of the Misc menu of a bank's main program (Transition, Video Process, Key
// Priority, Next Key Priority, Key Assign, Clip Transition, Snapshot) and of its Sub program
// (Transition, Clip Transition, Snapshot), written for M/E-1.
extern HFDef hf_me_misc[], hf_me_misc_sub[];
// Bottom tabs of the wipe pages: Main Pattern to Wipe Snapshot, and the SUB bank's four.
extern HFDef hf_me_wipe[], hf_me_wipe_sub[];
// Bottom tabs of a bank's FXU Wipe menu: 1ch, 2ch, 3ch, Edge/Direction, Modify and FXU Wipe
// Snapshot (written for M/E-1; SUB pages get the SUB offset).
extern HFDef hf_me_fxuwipe[];

#include "widgets/nb.h"  // nb_non, the empty knob column of pages whose buttons bring their own knobs

// Bank (0 M/E-1, 1 M/E-2, 2 M/E-3, 3 PGM/PST) and key (0 to 3; "KeyN" and "DSKN" alike) named
// by the first two names of the page on screen, compared as whole texts; -1 outside the tables.
int me_tree_bank();
int me_tree_key();
// The first two names of the page on screen, "" where it has none.
const char* me_tree_name(int level);
