/*
 * Supplies the rows that the GPI pages list, match and turn into text; it is data only, built by
 * macros that take a bank's number and bit and write out its rows. Rows appear in table order and
 * are numbered as they are listed, so moving one changes the number beside it but not its code.
 * Readers walk a table until code -1, so each table must close with END. A "?" in a name marks
 * where the number goes and belongs with a nonzero third word: SwrGpi_ActionName gives a blank
 * text for a row that has the word but no "?".
 */
#include "pages/setupkit/gpi_unit_tables.h"

// A row: code, name, the unit's three argument words; every row offered.
#define W(code, name, p1, p2, p3) {code, name, p1, p2, p3, 1}
// The code -1 is what stops the walks, so no real row may use it.
#define END {-1, "", 0, 0, 0, 0}
#define NOACT W(0, "No Action", 0, 0, 0)

// A bank's four keys (K) or downstream keys (DSK): cut, auto transition, key index 0 to 3.
#define KEY_CUTS(K, n)                                                                             \
    W(3, K "1 Cut", n, 0, 0), W(4, K "1 Auto Trans", n, 0, 0), W(3, K "2 Cut", n, 1, 0),           \
        W(4, K "2 Auto Trans", n, 1, 0), W(3, K "3 Cut", n, 2, 0), W(4, K "3 Auto Trans", n, 2, 0), \
        W(3, K "4 Cut", n, 3, 0), W(4, K "4 Auto Trans", n, 3, 0)
// K is a string literal joined to the rest: KEY_SS("DSK", 0) starts with "DSK1 SS ? Rcl". Kind 2
// limits the number to 4.
#define KEY_SS(K, n)                                                                                         \
    W(5, K "1 SS ? Rcl", n, 0, 2), W(5, K "2 SS ? Rcl", n, 1, 2), W(5, K "3 SS ? Rcl", n, 2, 2), \
        W(5, K "4 SS ? Rcl", n, 3, 2)
// The four rows have the same code and bank, so the key index alone tells them apart.
#define KEY_ON(K, n) W(8, K "1 On", n, 0, 0), W(8, K "2 On", n, 1, 0), W(8, K "3 On", n, 2, 0), W(8, K "4 On", n, 3, 0)
// The effect and keyframe rows of a bank and its sub (bank bit m, the sub's 16m).
#define EFFECT_KF(m)                                                                                       \
    W(14, "Effect ? Rcl", m, 0, 5), W(14, "Sub Effect ? Rcl", 16 * (m), 0, 5),                             \
        W(15, "Effect ? Rcl & Run", m, 0, 5), W(15, "Sub Effect ? Rcl & Run", 16 * (m), 0, 5),             \
        W(16, "KF Run", m, 0, 0), W(16, "Sub KF Run", 16 * (m), 0, 0), W(17, "KF Stop", m, 0, 0),          \
        W(17, "Sub KF Stop", 16 * (m), 0, 0), W(18, "KF Rewind", m, 0, 0), W(18, "Sub KF Rewind", 16 * (m), 0, 0), \
        W(25, "KF Rev Run", m, 0, 0), W(25, "Sub KF Rev Run", 16 * (m), 0, 0)

// n and m name the same bank in two forms and must agree, m being 2 to the power n. With (2, 4),
// "Cut" carries 2 and "Sub Cut" 6, while "SS ? Rcl" carries 4 and "Sub SS ? Rcl" 64: codes 1 to 5
// take the number, codes 13 to 18 and 25 the bit.
#define IN_ME_EDGE(n, m)                                                                                    \
    W(1, "Cut", n, 0, 0), W(1, "Sub Cut", (n) + 4, 0, 0), W(2, "Auto Trans", n, 0, 0),                      \
        W(2, "Sub Auto Trans", (n) + 4, 0, 0), KEY_CUTS("K", n), W(13, "SS ? Rcl", m, 0, 1),                \
        W(13, "Sub SS ? Rcl", 16 * (m), 0, 1), KEY_SS("K", n), EFFECT_KF(m), NOACT, END
// Aspect takes the bank bit, the side flags the bank number. The four flag rows differ only in the
// second word, so those bits must stay distinct for SwrGpi_ActPosition to find the right one.
#define IN_LEVEL(n, m)                                                                                   \
    W(999, "Aspect", m, 0, 0), W(28, "Bkgd A Side Flags", n, 1, 0), W(28, "Bkgd B Side Flags", n, 2, 0), \
        W(28, "Sub Util 2 Side Flags", n, 4, 0), W(28, "Sub Util 3 Side Flags", n, 8, 0), NOACT, END

// One "No Action" row rather than none, so a list made from this table still has a line to select.
GpiInputAction IN_SWR_NoAct[] = {NOACT, END};
GpiInputAction IN_SWR_ME1_notLevel[] = {IN_ME_EDGE(1, 2)};
GpiInputAction IN_SWR_ME2_notLevel[] = {IN_ME_EDGE(2, 4)};
GpiInputAction IN_SWR_ME3_notLevel[] = {IN_ME_EDGE(3, 8)};
// Written out because the keys are named DSK and the FTB rows come in between. P/P is bank 0 with
// bit 1, which makes its sub 4 as a number and 16 as a bit.
GpiInputAction IN_SWR_PP_notLevel[] = {
    W(1, "Cut", 0, 0, 0), W(1, "Sub Cut", 4, 0, 0), W(2, "Auto Trans", 0, 0, 0), W(2, "Sub Auto Trans", 4, 0, 0),
    KEY_CUTS("DSK", 0), W(6, "FTB Cut", 0, 0, 0), W(7, "FTB Auto Trans", 0, 0, 0), W(13, "SS ? Rcl", 1, 0, 1),
    W(13, "Sub SS ? Rcl", 16, 0, 1), KEY_SS("DSK", 0), EFFECT_KF(1), NOACT, END,
};
GpiInputAction IN_SWR_ME1_Level[] = {IN_LEVEL(1, 2)};
GpiInputAction IN_SWR_ME2_Level[] = {IN_LEVEL(2, 4)};
GpiInputAction IN_SWR_ME3_Level[] = {IN_LEVEL(3, 8)};
GpiInputAction IN_SWR_PP_Level[] = {IN_LEVEL(0, 1)};

// Frame memory FMi (first word i - 1) and user region u (second word its bit).
#define FM_CLIP(i)                                                                                 \
    W(29, "FM" #i " Clip Cueup", (i) - 1, 0, 0), W(30, "FM" #i " Clip Play", (i) - 1, 0, 0),       \
        W(31, "FM" #i " Clip Stop", (i) - 1, 0, 0)
// The codes are those of the bank rows, but the first word is 0 and the region's bit is in the
// second: USER(4, 8) gives "User4 SS ? Rcl" as code 13 with words 0 and 8. A bank row has a
// nonzero bit in the first word, so the two do not collide.
#define USER(u, bit)                                                                                        \
    W(13, "User" #u " SS ? Rcl", 0, bit, 1), W(14, "User" #u " Effect ? Rcl", 0, bit, 5),                   \
        W(15, "User" #u " Effect ? Rcl & Run", 0, bit, 5), W(16, "User" #u " KF Run", 0, bit, 0),           \
        W(17, "User" #u " KF Stop", 0, bit, 0), W(18, "User" #u " KF Rewind", 0, bit, 0),                   \
        W(25, "User" #u " KF Rev Run", 0, bit, 0)
// Makes 91 rows before END: 10 for the sources, 24 for clips, 56 for user regions and "No Action".
// SwrGpi_ActList stops at its max, so a cell array with fewer places loses rows from the end, "No
// Action" first.
GpiInputAction IN_SWR_CMN_notLevel[] = {
    W(10, "FM Src1 Field Freeze", 0, 0, 0), W(11, "FM Src1 Frame Freeze", 0, 0, 0),
    W(10, "FM Src2 Field Freeze", 1, 0, 0), W(11, "FM Src2 Frame Freeze", 1, 0, 0),
    W(12, "FM Src1 Freeze Off", 0, 0, 0),   W(12, "FM Src2 Freeze Off", 1, 0, 0),
    W(32, "FM Src1 Clip Record", 0, 0, 0),  W(33, "FM Src1 Clip Stop", 0, 0, 0),
    W(32, "FM Src2 Clip Record", 1, 0, 0),  W(33, "FM Src2 Clip Stop", 1, 0, 0),
    FM_CLIP(1), FM_CLIP(2), FM_CLIP(3), FM_CLIP(4), FM_CLIP(5), FM_CLIP(6), FM_CLIP(7), FM_CLIP(8),
    USER(1, 1), USER(2, 2), USER(3, 4), USER(4, 8), USER(5, 16), USER(6, 32), USER(7, 64), USER(8, 128),
    NOACT, END,
};
// The words 255, 255 keep this Aspect apart from a bank's, which has the same code 999 but the
// bank bit and 0.
GpiInputAction IN_SWR_CMN_Level[] = {
    W(21, "Format", 0, 0, 0), W(999, "Aspect", 255, 255, 0), W(24, "Level Enable", 255, 255, 0), NOACT, END};

// Shorter than the input rows: no sub rows, no bank snapshot recall and no reverse run. n and m
// must agree here too.
#define OUT_ME_EDGE(n, m)                                                                                      \
    W(1, "Cut", n, 0, 0), W(2, "Auto Trans", n, 0, 0), KEY_CUTS("K", n), KEY_SS("K", n),                       \
        W(14, "Effect ? Rcl", m, 0, 5), W(15, "Effect ? Rcl & Run", m, 0, 5), W(16, "KF Run", m, 0, 0),        \
        W(17, "KF Stop", m, 0, 0), W(18, "KF Rewind", m, 0, 0), NOACT, END
GpiInputAction OUT_SWR_NoAct[] = {NOACT, END};
GpiInputAction OUT_SWR_ME1_notStatus[] = {OUT_ME_EDGE(1, 2)};
GpiInputAction OUT_SWR_ME2_notStatus[] = {OUT_ME_EDGE(2, 4)};
GpiInputAction OUT_SWR_ME3_notStatus[] = {OUT_ME_EDGE(3, 8)};
GpiInputAction OUT_SWR_PP_notStatus[] = {
    W(1, "Cut", 0, 0, 0), W(2, "Auto Trans", 0, 0, 0), KEY_CUTS("DSK", 0), W(6, "FTB Cut", 0, 0, 0),
    W(7, "FTB Auto Trans", 0, 0, 0), KEY_SS("DSK", 0), W(14, "Effect ? Rcl", 1, 0, 5),
    W(15, "Effect ? Rcl & Run", 1, 0, 5), W(16, "KF Run", 1, 0, 0), W(17, "KF Stop", 1, 0, 0),
    W(18, "KF Rewind", 1, 0, 0), NOACT, END,
};
// Status rows use the bank number, not the bit, as the key cuts do.
GpiInputAction OUT_SWR_ME1_Status[] = {KEY_ON("K", 1), NOACT, END};
GpiInputAction OUT_SWR_ME2_Status[] = {KEY_ON("K", 2), NOACT, END};
GpiInputAction OUT_SWR_ME3_Status[] = {KEY_ON("K", 3), NOACT, END};
GpiInputAction OUT_SWR_PP_Status[] = {KEY_ON("DSK", 0), NOACT, END};
GpiInputAction OUT_SWR_CMN_Status[] = {W(19, "Error Make", 0, 0, 0), W(20, "Error Break", 0, 0, 0), NOACT, END};

// The code, not the position, identifies an item: "720P/50" is third in the list with code 11. The
// last three items start hidden and show only once SwrGpiHL_Table has set their flag through a
// rule.
GpiFormatEntry IN_SWR_HL_Format[] = {
    {0, "480i/59.94", 1},       {1, "576i/50", 1},     {11, "720P/50", 1},       {2, "720P/59.94", 1},
    {3, "1080i/50", 1},         {4, "1080i/59.94", 1}, {5, "1080i/60", 1},       {6, "1080PsF/23.976", 1},
    {7, "1080PsF/24", 1},       {8, "1080PsF/25", 1},  {9, "1080PsF/29.97", 1},  {10, "1080PsF/30", 1},
    {12, "1080P/50", 0},        {13, "1080P/59.94", 0}, {20, "Frame Delay", 0},  {-1, "", 0},
};
GpiFormatEntry IN_SWR_HL_Aspect[] = {{23, "4:3", 1}, {22, "16:9", 1}, {-1, "", 0}};
GpiFormatEntry IN_SWR_HL_Set[] = {{102, "Disable", 1}, {101, "Enable", 1}, {-1, "", 0}};

GpiInputAction IN_FXU_NoAct[] = {NOACT, END};
// The codes are numbered separately from the switcher's: 7 is "Freeze" here and "FTB Auto Trans"
// there, so a code means something only together with its table. Effect numbers are kind 6 and run
// to 399, against 99 for the switcher's kind 5.
GpiInputAction IN_FXU_CH_notLevel[] = {
    W(7, "Freeze", 0, 0, 0),  W(1, "SS ? Rcl", 0, 0, 1),  W(2, "Effect ? Rcl", 0, 0, 6),
    W(3, "Effect ? Rcl & Run", 0, 0, 6), W(4, "KF Run", 0, 0, 0), W(5, "KF Stop", 0, 0, 0),
    W(6, "KF Rewind", 0, 0, 0), W(12, "KF Rev Run", 0, 0, 0), NOACT, END,
};
GpiInputAction IN_FXU_CH_Level[] = {W(16, "Aspect", 0, 0, 0), NOACT, END};
GpiInputAction IN_FXU_PROC_Level[] = {
    W(8, "Format", 0, 0, 0), W(16, "Aspect", 0, 0, 0), W(11, "Level Enable", 0, 0, 0), NOACT, END};
GpiInputAction OUT_FXU_NoAct[] = {NOACT, END};
GpiInputAction OUT_FXU_PROC_Status[] = {W(1, "Error Make", 0, 0, 0), W(2, "Error Break", 0, 0, 0), NOACT, END};

// Same code, other format: 0 is "1080i/59.94" here but "480i/59.94" in the switcher's table, so an
// item must be looked up in its own unit's table. The two 1080P items start hidden.
GpiFormatEntry IN_FXU_HL_Format[] = {
    {1, "480i/59.94", 1},      {2, "576i/50", 1},    {11, "720p/50", 1},      {10, "720p/59.94", 1},
    {4, "1080i/50", 1},        {0, "1080i/59.94", 1}, {5, "1080i/60", 1},     {6, "1080sF/23.976", 1},
    {3, "1080sF/24", 1},       {7, "1080sF/25", 1},  {8, "1080sF/29.97", 1},  {9, "1080sF/30", 1},
    {12, "1080P/50", 0},       {13, "1080P/59.94", 0}, {-1, "", 0},
};
GpiFormatEntry IN_FXU_HL_Aspect[] = {{10, "4:3", 1}, {9, "16:9", 1}, {-1, "", 0}};
// Plays the part IN_SWR_HL_Set has for the switcher, with codes of its own.
GpiFormatEntry IN_FXU_HL_GPILevel[] = {{240, "Disable", 1}, {241, "Enable", 1}, {-1, "", 0}};

#undef USER
#undef FM_CLIP
#undef OUT_ME_EDGE
#undef IN_LEVEL
#undef IN_ME_EDGE
#undef EFFECT_KF
#undef KEY_ON
#undef KEY_SS
#undef KEY_CUTS
#undef NOACT
#undef END
#undef W
