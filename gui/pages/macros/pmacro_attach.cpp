// Macro > Attachment (0x54210000): the panel buttons that run a panel macro, as the daemon
// reports them, each button named in words from its block and button codes; stepping through
// them by block, and clearing them all. The attachments themselves are made on the panel.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/banks.h"
#include "base/cmdtext.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "pages/macros/macros_frame.h"
#include "pages/macros/pmacro.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/alloc.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/pc.h"
#include "widgets/rows.h"

// Shared prefix of the button paths: the button table, the tallies that light a block button and
// the comparisons in attachProc all build on it, so a change here reaches all three together.
#define LOCAL_ATT "LOCAL@Macro@Attach@Attach@"
// Buttons are 84 wide at a pitch of 98: column 1 runs from x 210 to 294.
#define BLOCK_RECT(col) BT_RECT(112 + 98 * (col), 360, 196 + 98 * (col), 425)
// Buttons 33 to 38 stand in group order, because blockButtons takes 33 plus the group as the
// button's id. The word at the end of each path must match the entry of kBlockWords for that
// group, or the press is not recognised and the button is not lit.
ButtonDef bt_macro_attach_attach[] = {
    BT_BUTTON(33, "P/P", "Block Select", BTT_TOGGLE, BLOCK_RECT(0), LOCAL_ATT "P/P#*"),
    BT_BUTTON(34, "M/E-1", "Block Select", BTT_TOGGLE, BLOCK_RECT(1), LOCAL_ATT "M/E-1#*"),
    BT_BUTTON(35, "M/E-2", "Block Select", BTT_TOGGLE, BLOCK_RECT(2), LOCAL_ATT "M/E-2#*"),
    BT_BUTTON(36, "M/E-3", "Block Select", BTT_TOGGLE, BLOCK_RECT(3), LOCAL_ATT "M/E-3#*"),
    BT_BUTTON(37, "Aux", "Block Select", BTT_TOGGLE, BLOCK_RECT(4), LOCAL_ATT "Aux#*"),
    BT_BUTTON(38, "Others", "Block Select", BTT_TOGGLE, BLOCK_RECT(5), LOCAL_ATT "Others#*"),
    BT_BUTTON(49, "All Clear", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513), LOCAL_ATT "All Clear#*"),
    BT_END,
};
#undef BLOCK_RECT

// The knob counts attachments from 1 while AttachListSel counts from 0. 999 equals ATTACH_RECORDS;
// rebuild narrows the range to the lines present.
KnobDef nb_macro_attach_attach[] = {
    NB_ROW(1, "No", NBF_INT, 1, 999, "Panel@Common@Knob0", 7),
    NB_END,
};

// The column order here is the column index, 0 to 5, that rebuild passes to LS_SetData.
ListDef ls_macro_attach_attach[] = {
    LS_ROW(1, 6, 10, 100, 96, LS_COLS("No", "Block", "Button", "Reg", "Name", "Mode"), LS_COLS(28, 132, 260, 26, 68, 36),
           LS_COLS(1, 1, 1, 1, 1, 999), 0, 1, 0, 96, 340, 0),
    LS_END,
};

HFDef hf_macro_attach[] = {
    HF_ROW(1, "Attachment", 0x54210000),
    HF_END,
};

// Each entry: block code, block number, name kind (0 none, 1 crosspoint, 2 transition, 3 key
// frame, 4 joystick, 5 utility, 6 ten-key pad), block name.
const AttachBlock BlockTable[54] = {
    {0, 0x00, 1, "P/P XPT"},
    {1, 0x02, 2, "P/P Trans"},
    {2, 0x03, 2, "P/P Trans"},
    {3, 0x04, 2, "P/P Key Trans"},
    {4, 0x05, 0, "P/P WorkPad"},
    {5, 0x10, 1, "M/E-1 XPT"},
    {6, 0x12, 2, "M/E-1 Trans"},
    {7, 0x13, 2, "M/E-1 Trans"},
    {8, 0x14, 2, "M/E-1 Key Trans"},
    {9, 0x15, 0, "M/E-1 WorkPad"},
    {10, 0x20, 1, "M/E-2 XPT"},
    {11, 0x22, 2, "M/E-2 Trans"},
    {12, 0x23, 2, "M/E-2 Trans"},
    {13, 0x24, 2, "M/E-2 Key Trans"},
    {14, 0x25, 0, "M/E-2 WorkPad"},
    {15, 0x30, 1, "M/E-3 XPT"},
    {16, 0x32, 2, "M/E-3 Trans"},
    {17, 0x33, 2, "M/E-3 Trans"},
    {18, 0x34, 2, "M/E-3 Key Trans"},
    {19, 0x35, 0, "M/E-3 WorkPad"},
    {20, 0x40, 1, "AUX-1"},
    {21, 0x41, 1, "AUX-2"},
    {22, 0x50, 0, "Keyer1"},
    {23, 0x51, 0, "Keyer2"},
    {24, 0x52, 0, "Keyer3"},
    {25, 0x53, 0, "Keyer4"},
    {26, 0x54, 3, "Keyframe"},
    {27, 0x55, 6, "10KeyPad"},
    {28, 0x56, 4, "Joystick"},
    {29, 0x57, 4, "Trackball"},
    {30, 0x58, 5, "Utility Box 1"},
    {31, 0x59, 5, "Utility Box 2"},
    {32, 0x5A, 2, "DSK/FTB"},
    {33, 0x5B, 2, "FTB"},
    {34, 0x5C, 5, "Menu"},
    {35, 0x5D, 0, "Memory Card"},
    {36, 0x5E, 2, "DSK Fader 1"},
    {37, 0x5F, 2, "DSK Fader 2"},
    {38, 0x60, 2, "DSK Fader 3"},
    {39, 0x61, 2, "DSK Fader 4"},
    {40, 0x01, 1, "P/P XPT"},
    {41, 0x11, 1, "M/E-1 XPT"},
    {42, 0x21, 1, "M/E-2 XPT"},
    {43, 0x31, 1, "M/E-3 XPT"},
    {44, 0x42, 1, "AUX XPT"},
    {45, 0x62, 1, "KVT P/P XPT"},
    {46, 0x63, 1, "KVT M/E XPT"},
    {47, 0x64, 2, "KVT P/P Trans"},
    {48, 0x65, 2, "KVT M/E Trans"},
    {49, 0x66, 1, "KVT AUX XPT"},
    {50, 0x67, 0, "KVT Utility"},
    {51, 0x68, 0, "KVT Menu"},
    {52, 0x69, 0, "KVT Joystick"},
    {73, 0x6A, 4, "Device Control"},
};
// Bus part of a crosspoint name, matched on the low 12 bits. The upper bits of the table code are
// flags for crosspoint: 0x8000 marks a DSK bus, which is worded KEY outside P/P, and 0x4000 marks
// a bus whose buttons are counted in banks. The trailing blank separates the bus from what is
// appended.
const AttachName XptButton1Table[] = {
    {0x0000, "A Bus "},
    {0x0001, "B Bus "},
    {0x8002, "DSK1 Bus "},
    {0x8003, "DSK2 Bus "},
    {0x8004, "DSK3 Bus "},
    {0x8005, "DSK4 Bus "},
    {0x8006, "DSK1 Src Bus "},
    {0x8007, "DSK2 Src Bus "},
    {0x8008, "DSK3 Src Bus "},
    {0x8009, "DSK4 Src Bus "},
    {0x000A, "UTIL1 Bus "},
    {0x000B, "UTIL2 Bus "},
    {0x000C, "EXT FXU Bus "},
    {0x000D, "EDIT PVW "},
    {0x000E, "AUX 1 "},
    {0x000F, "AUX 2 "},
    {0x0010, "AUX 3 "},
    {0x0011, "AUX 4 "},
    {0x0012, "AUX 5 "},
    {0x0013, "AUX 6 "},
    {0x0014, "AUX 7 "},
    {0x0015, "AUX 8 "},
    {0x0016, "AUX 9 "},
    {0x0017, "AUX 10 "},
    {0x0018, "AUX 11 "},
    {0x0019, "AUX 12 "},
    {0x001A, "AUX 13 "},
    {0x001B, "AUX 14 "},
    {0x001C, "AUX 15 "},
    {0x001D, "AUX 16 "},
    {0x001E, "AUX 17 "},
    {0x001F, "AUX 18 "},
    {0x0020, "AUX 19 "},
    {0x0021, "AUX 20 "},
    {0x0022, "AUX 21 "},
    {0x0023, "AUX 22 "},
    {0x0024, "AUX 23 "},
    {0x0025, "AUX 24 "},
    {0x0026, "AUX 25 "},
    {0x0027, "AUX 26 "},
    {0x0028, "AUX 27 "},
    {0x0029, "AUX 28 "},
    {0x002A, "AUX 29 "},
    {0x002B, "AUX 30 "},
    {0x002C, "AUX 31 "},
    {0x002D, "AUX 32 "},
    {0x002E, "AUX 33 "},
    {0x002F, "AUX 34 "},
    {0x0030, "AUX 35 "},
    {0x0031, "AUX 36 "},
    {0x0032, "AUX 37 "},
    {0x0033, "AUX 38 "},
    {0x0034, "AUX 39 "},
    {0x0035, "AUX 40 "},
    {0x0036, "AUX 41 "},
    {0x0037, "AUX 42 "},
    {0x0038, "AUX 43 "},
    {0x0039, "AUX 44 "},
    {0x003A, "AUX 45 "},
    {0x003B, "AUX 46 "},
    {0x003C, "AUX 47 "},
    {0x003D, "AUX 48 "},
    {0x003E, "Mon1 "},
    {0x003F, "Mon2 "},
    {0x0040, "Mon3 "},
    {0x0041, "Mon4 "},
    {0x0042, "Mon5 "},
    {0x0043, "Mon6 "},
    {0x0044, "Mon7 "},
    {0x0045, "Mon8 "},
    {0x0046, "FM1 "},
    {0x0047, "FM2 "},
    {0x0048, "FXU1V "},
    {0x0049, "FXU2V "},
    {0x004A, "FXU3V "},
    {0x004B, "FXU4V "},
    {0x004C, "FXU5V "},
    {0x004D, "FXU6V "},
    {0x004E, "FXU7V "},
    {0x004F, "FXU8V "},
    {0x0050, "FXU1K "},
    {0x0051, "FXU2K "},
    {0x0052, "FXU3K "},
    {0x0053, "FXU4K "},
    {0x0054, "FXU5K "},
    {0x0055, "FXU6K "},
    {0x0056, "FXU7K "},
    {0x0057, "FXU8K "},
    {0x0058, "FXUUtility1 "},
    {0x0059, "FXUUtility2 "},
    {0x005A, "FXU1V2nd "},
    {0x005B, "FXU2V2nd "},
    {0x005C, "FXU3V2nd "},
    {0x005D, "FXU4V2nd "},
    {0x005E, "FXU5V2nd "},
    {0x005F, "FXU6V2nd "},
    {0x0060, "FXU7V2nd "},
    {0x0061, "FXU8V2nd "},
    {0x0062, "FXU1K2nd "},
    {0x0063, "FXU2K2nd "},
    {0x0064, "FXU3K2nd "},
    {0x0065, "FXU4K2nd "},
    {0x0066, "FXU5K2nd "},
    {0x0067, "FXU6K2nd "},
    {0x0068, "FXU7K2nd "},
    {0x0069, "FXU8K2nd "},
    {0x006A, "CCR1 "},
    {0x006B, "CCR2 "},
    {0x006C, "P/P UTIL1 "},
    {0x006D, "P/P UTIL2 "},
    {0x006E, "M/E-1 UTIL1 "},
    {0x006F, "M/E-1 UTIL2 "},
    {0x0070, "M/E-2 UTIL1 "},
    {0x0071, "M/E-2 UTIL2 "},
    {0x0072, "M/E-3 UTIL1 "},
    {0x0073, "M/E-3 UTIL2 "},
    {0x0074, "DSK1 "},
    {0x0075, "DSK1 Src "},
    {0x0076, "DSK2 "},
    {0x0077, "DSK2 Src "},
    {0x0078, "DSK3 "},
    {0x0079, "DSK3 Src "},
    {0x007A, "DSK4 "},
    {0x007B, "DSK4 Src "},
    {0x007C, "M/E-3 KEY1 "},
    {0x007D, "M/E-3 KEY1 Src "},
    {0x007E, "M/E-3 KEY2 "},
    {0x007F, "M/E-3 KEY2 Src "},
    {0x0080, "M/E-3 KEY3 "},
    {0x0081, "M/E-3 KEY3 Src "},
    {0x0082, "M/E-3 KEY4 "},
    {0x0083, "M/E-3 KEY4 Src "},
    {0x0084, "P/P EXT FXU "},
    {0x0085, "M/E-1 EXT FXU "},
    {0x0086, "M/E-2 EXT FXU "},
    {0x0087, "M/E-3 EXT FXU "},
    {0x0088, "RTR Dest 1 "},
    {0x0089, "RTR Dest 2 "},
    {0x008A, "RTR Dest 3 "},
    {0x008B, "RTR Dest 4 "},
    {0x008C, "RTR Dest 5 "},
    {0x008D, "RTR Dest 6 "},
    {0x008E, "RTR Dest 7 "},
    {0x008F, "RTR Dest 8 "},
    {0x0090, "RTR Dest 9 "},
    {0x0091, "RTR Dest 10 "},
    {0x0092, "RTR Dest 11 "},
    {0x0093, "RTR Dest 12 "},
    {0x0094, "RTR Dest 13 "},
    {0x0095, "RTR Dest 14 "},
    {0x0096, "RTR Dest 15 "},
    {0x0097, "RTR Dest 16 "},
    {0x0098, "RTR Dest 17 "},
    {0x0099, "RTR Dest 18 "},
    {0x009A, "RTR Dest 19 "},
    {0x009B, "RTR Dest 20 "},
    {0x009C, "RTR Dest 21 "},
    {0x009D, "RTR Dest 22 "},
    {0x009E, "RTR Dest 23 "},
    {0x009F, "RTR Dest 24 "},
    {0x00A0, "RTR Dest 25 "},
    {0x00A1, "RTR Dest 26 "},
    {0x00A2, "RTR Dest 27 "},
    {0x00A3, "RTR Dest 28 "},
    {0x00A4, "RTR Dest 29 "},
    {0x00A5, "RTR Dest 30 "},
    {0x00A6, "RTR Dest 31 "},
    {0x00A7, "RTR Dest 32 "},
    {0x00A8, "RTR Dest 33 "},
    {0x00A9, "RTR Dest 34 "},
    {0x00AA, "RTR Dest 35 "},
    {0x00AB, "RTR Dest 36 "},
    {0x00AC, "RTR Dest 37 "},
    {0x00AD, "RTR Dest 38 "},
    {0x00AE, "RTR Dest 39 "},
    {0x00AF, "RTR Dest 40 "},
    {0x00B0, "RTR Dest 41 "},
    {0x00B1, "RTR Dest 42 "},
    {0x00B2, "RTR Dest 43 "},
    {0x00B3, "RTR Dest 44 "},
    {0x00B4, "RTR Dest 45 "},
    {0x00B5, "RTR Dest 46 "},
    {0x00B6, "RTR Dest 47 "},
    {0x00B7, "RTR Dest 48 "},
    {0x00B8, "RTR Dest 49 "},
    {0x00B9, "RTR Dest 50 "},
    {0x00BA, "RTR Dest 51 "},
    {0x00BB, "RTR Dest 52 "},
    {0x00BC, "RTR Dest 53 "},
    {0x00BD, "RTR Dest 54 "},
    {0x00BE, "RTR Dest 55 "},
    {0x00BF, "RTR Dest 56 "},
    {0x00C0, "RTR Dest 57 "},
    {0x00C1, "RTR Dest 58 "},
    {0x00C2, "RTR Dest 59 "},
    {0x00C3, "RTR Dest 60 "},
    {0x00C4, "RTR Dest 61 "},
    {0x00C5, "RTR Dest 62 "},
    {0x00C6, "RTR Dest 63 "},
    {0x00C7, "RTR Dest 64 "},
    {0x00C8, "M/E-1 KEY1 "},
    {0x00C9, "M/E-1 KEY1 Src "},
    {0x00CA, "M/E-1 KEY2 "},
    {0x00CB, "M/E-1 KEY2 Src "},
    {0x00CC, "M/E-1 KEY3 "},
    {0x00CD, "M/E-1 KEY3 Src "},
    {0x00CE, "M/E-1 KEY4 "},
    {0x00CF, "M/E-1 KEY4 Src "},
    {0x00D0, "M/E-2 KEY1 "},
    {0x00D1, "M/E-2 KEY1 Src "},
    {0x00D2, "M/E-2 KEY2 "},
    {0x00D3, "M/E-2 KEY2 Src "},
    {0x00D4, "M/E-2 KEY3 "},
    {0x00D5, "M/E-2 KEY3 Src "},
    {0x00D6, "M/E-2 KEY4 "},
    {0x00D7, "M/E-2 KEY4 Src "},
    {0x00D8, "Sub A Bus "},
    {0x00D9, "Sub B Bus "},
    {0x80DA, "Sub DSK1 Bus "},
    {0x80DB, "Sub DSK2 Bus "},
    {0x80DC, "Sub DSK3 Bus "},
    {0x80DD, "Sub DSK4 Bus "},
    {0x80DE, "Sub DSK1 Src Bus "},
    {0x80DF, "Sub DSK2 Src Bus "},
    {0x80E0, "Sub DSK3 Src Bus "},
    {0x80E1, "Sub DSK4 Src Bus "},
    {0x00E2, "Sub UTIL1 Bus "},
    {0x00E3, "Sub UTIL2 Bus "},
    {0x00E4, "Sub EXT FXU Bus "},
    {0x00E5, "Main&Sub A Bus "},
    {0x00E6, "Main&Sub B Bus "},
    {0x80E7, "Main&Sub DSK1 Bus "},
    {0x80E8, "Main&Sub DSK2 Bus "},
    {0x80E9, "Main&Sub DSK3 Bus "},
    {0x80EA, "Main&Sub DSK4 Bus "},
    {0x80EB, "Main&Sub DSK1 Src Bus "},
    {0x80EC, "Main&Sub DSK2 Src Bus "},
    {0x80ED, "Main&Sub DSK3 Src Bus "},
    {0x80EE, "Main&Sub DSK4 Src Bus "},
    {0x00EF, "Main&Sub UTIL1 Bus "},
    {0x00F0, "Main&Sub UTIL2 Bus "},
    {0x00F1, "Main&Sub EXT FXU Bus "},
    {0x00F3, "Dual A Bus "},
    {0x00F4, "Dual B Bus "},
    {0x00F5, "Sub Dual A Bus "},
    {0x00F6, "Sub Dual B Bus "},
    {0x00F7, "Main&Sub Dual A Bus "},
    {0x00F8, "Main&Sub Dual B Bus "},
    {0x40F9, "Utility/Shotbox "},
    {0x40FA, "Sub Utility/Shotbox "},
    {0x40FB, "Main&Sub Utility/Shotbox "},
    {-1, nullptr},
};
// Looked up with the top four bits of button code 2. The first text serves buses flagged 0x8000 in
// XptButton1Table and the second the others, so 0x1000 gives "Shift " on a DSK bus and "V Shift "
// on the A bus.
const AttachName2 XptButton2Table[] = {
    {0x0000, "", "V "},
    {0x8000, "", "K "},
    {0x1000, "Shift ", "V Shift "},
    {0x2000, "Shift ", "V Shift "},
    {0x9000, "Shift ", "K Shift "},
    {0xA000, "Shift ", "K Shift "},
    {0x4000, "2nd Row ", "V 2nd Row "},
    {0xC000, "2nd Row ", "K 2nd Row "},
    {0x5000, "2nd Row Shift ", "V 2nd Row Shift "},
    {0x6000, "2nd Row Shift ", "V 2nd Row Shift "},
    {0xD000, "2nd Row Shift ", "K 2nd Row Shift "},
    {0xE000, "2nd Row Shift ", "K 2nd Row Shift "},
    {-1, nullptr, nullptr},
};
// Used for the DSK fader blocks, 36 to 39, which prefix the name with the side the fader works on.
// The key is code 1 with its low byte cleared.
const AttachName TransButton1Table[] = {
    {0x0000, "P/P "},
    {0x0100, "M/E1 "},
    {0x0200, "M/E2 "},
    {0x0300, "M/E3 "},
    {0x1000, "P/P Sub "},
    {0x1100, "M/E1 Sub "},
    {0x1200, "M/E2 Sub "},
    {0x1300, "M/E3 Sub "},
    {0x2000, "P/P Main&Sub "},
    {0x2100, "M/E1 Main&Sub "},
    {0x2200, "M/E2 Main&Sub "},
    {0x2300, "M/E3 Main&Sub "},
    {-1, nullptr},
};
// Looked up by code 1 without bits 0x0F00. The first text is for block numbers below 16, the
// second for the rest: 0x1002 reads "Sub DSK2 " on P/P and "Sub KEY2 " on M/E-1.
const AttachName2 TransButton2Table[] = {
    {0x0000, "", ""},
    {0x0001, "DSK1 ", "KEY1 "},
    {0x0002, "DSK2 ", "KEY2 "},
    {0x0003, "DSK3 ", "KEY3 "},
    {0x0004, "DSK4 ", "KEY4 "},
    {0x1000, "Sub ", "Sub "},
    {0x1001, "Sub DSK1 ", "Sub KEY1 "},
    {0x1002, "Sub DSK2 ", "Sub KEY2 "},
    {0x1003, "Sub DSK3 ", "Sub KEY3 "},
    {0x1004, "Sub DSK4 ", "Sub KEY4 "},
    {0x2000, "Main&Sub ", "Main&Sub "},
    {0x2001, "Main&Sub DSK1 ", "Main&Sub KEY1 "},
    {0x2002, "Main&Sub DSK2 ", "Main&Sub KEY2 "},
    {0x2003, "Main&Sub DSK3 ", "Main&Sub KEY3 "},
    {0x2004, "Main&Sub DSK4 ", "Main&Sub KEY4 "},
    {-1, nullptr, nullptr},
};
// Looked up by the low byte of code 2, after transition has dealt with the codes whose wording
// depends on the block or on code 1.
const AttachName TransButton3Table[] = {
    {0, "MIX"},
    {1, "NAM"},
    {2, "SUPER MIX"},
    {3, "PST COLOR MIX"},
    {4, "WIPE"},
    {5, "FXU"},
    {6, "CUT"},
    {7, "AUTO TRANS"},
    {8, "DSK_ON"},
    {9, "ALL"},
    {10, "KEY PPIOR"},
    {11, "BKGD"},
    {12, "DSK1"},
    {13, "DSK2"},
    {14, "DSK3"},
    {15, "DSK4"},
    {16, "NORM (PLAY)"},
    {17, "NORM/REV (STOP)"},
    {18, "REV (CUEUP)"},
    {19, "PTN LIMIT (PLAY)"},
    {20, "LIMIT SET (STOP)"},
    {21, "KF (CUEUP)"},
    {22, "FTB"},
    {23, "PTN LIMIT"},
    {24, "Fader"},
    {-1, nullptr},
};
// Key wording that replaces the DSK1 to DSK4 rows of TransButton3Table for codes 12 to 15 outside
// P/P.
const AttachName TransButton4Table[] = {{8, "KEY_ON"}, {12, "KEY1"}, {13, "KEY2"}, {14, "KEY3"}, {15, "KEY4"}, {-1, nullptr}};
// Transition type added in brackets, taken from bits 8 to 11 of code 2. Rows 12 to 15 are empty
// but needed: with all 16 values present the lookup cannot return null, and transition appends its
// result without a test.
const AttachName TransButton5Table[] = {
    {0, ""},
    {1, "(MIX)"},
    {2, "(NAM)"},
    {3, "(SUPER MIX)"},
    {4, "(PST COLOR MIX)"},
    {5, "(WIPE)"},
    {6, "(FXUWIPE)"},
    {7, "(CUT)"},
    {8, "(FM1&2 CLIP)"},
    {9, "(FM3&4 CLIP)"},
    {10, "(FM5&6 CLIP)"},
    {11, "(FM7&8 CLIP)"},
    {12, ""},
    {13, ""},
    {14, ""},
    {15, ""},
    {-1, nullptr},
};
const AttachName KeyframeButton2Table[] = {{0, "RUN"}, {1, "REWIND"}, {2, "FF"}, {3, "NORM"}, {4, "REV"}, {5, "NORM/REV"}, {-1, nullptr}};
const AttachName JoystickButton1Table[] = {{0, "DEV "}, {1, "MENU "}, {-1, nullptr}};
const AttachName JoystickButton2Table[] = {{0, "CLR WORK BUFR (CUEUP)"}, {1, "Y (PLAY)"}, {2, "TRGT (STOP)"}, {3, "AXIS LOC (START TC)"}, {4, "CUEUP"}, {5, "PLAY"}, {6, "STOP"}, {7, "START TC"}, {-1, nullptr}};
// The low digit is the key, the next byte's low digit the side and 0x1000 the Sub half: 0x1102 is
// "M/E-1 Sub Key 2 ". 0xFF00 stands apart and makes attach_set_name read the second part from
// KeyPadButton2Table instead of KeyPadButton3Table.
const AttachName KeyPadButton1Table[] = {
    {0x0001, "DSK 1 "},
    {0x0002, "DSK 2 "},
    {0x0003, "DSK 3 "},
    {0x0004, "DSK 4 "},
    {0x0101, "M/E-1 Key 1 "},
    {0x0102, "M/E-1 Key 2 "},
    {0x0103, "M/E-1 Key 3 "},
    {0x0104, "M/E-1 Key 4 "},
    {0x0201, "M/E-2 Key 1 "},
    {0x0202, "M/E-2 Key 2 "},
    {0x0203, "M/E-2 Key 3 "},
    {0x0204, "M/E-2 Key 4 "},
    {0x0301, "M/E-3 Key 1 "},
    {0x0302, "M/E-3 Key 2 "},
    {0x0303, "M/E-3 Key 3 "},
    {0x0304, "M/E-3 Key 4 "},
    {0x1001, "Sub DSK 1 "},
    {0x1002, "Sub DSK 2 "},
    {0x1003, "Sub DSK 3 "},
    {0x1004, "Sub DSK 4 "},
    {0x1101, "M/E-1 Sub Key 1 "},
    {0x1102, "M/E-1 Sub Key 2 "},
    {0x1103, "M/E-1 Sub Key 3 "},
    {0x1104, "M/E-1 Sub Key 4 "},
    {0x1201, "M/E-2 Sub Key 1 "},
    {0x1202, "M/E-2 Sub Key 2 "},
    {0x1203, "M/E-2 Sub Key 3 "},
    {0x1204, "M/E-2 Sub Key 4 "},
    {0x1301, "M/E-3 Sub Key 1 "},
    {0x1302, "M/E-3 Sub Key 2 "},
    {0x1303, "M/E-3 Sub Key 3 "},
    {0x1304, "M/E-3 Sub Key 4 "},
    {0xFF00, "EFF "},
    {-1, nullptr},
};
const AttachName KeyPadButton2Table[] = {{0, "RUN"}, {1, "REWIND"}, {2, "FF"}, {3, "NORM"}, {4, "REV"}, {5, "NORM/REV"}, {-1, nullptr}};
const AttachName KeyPadButton3Table[] = {{7, "AUTO TRANS"}, {8, "KEY_ON"}, {-1, nullptr}};

// Pool of ATTACH_RECORDS records in no particular order; a record with reg 0 is free. It is
// allocated while the page is open and null otherwise, which attachProc and attach_list_tly use as
// their test for an open page.
AttachRecord* AttachCode = nullptr;
// Pointers into the pool in display order, sorted by before(). Entries from AttachListN on have no
// meaning.
AttachRecord** AttachPtr = nullptr;
// Attachments per group. After changing one, call recount, as the group starts and AttachListN are
// derived from these.
int N_PP, N_ME1, N_ME2, N_ME3, N_AUX, N_OTHERS;
// Index in AttachPtr where each group begins. For an empty group it equals the start of the next
// one.
int TOP_PP, TOP_ME1, TOP_ME2, TOP_ME3, TOP_AUX, TOP_OTHERS;
// AttachListSel is the selected line from 0, and AttachButton the id of the lit block button, 0
// for none. Attach_Redraw asks the next tick to paint the info line. Attach_RedrawOn is set once a
// line has been selected, and from then on the selection follows its record when lines are
// inserted or removed above it.
int AttachListN = 0, AttachListSel = 0, AttachButton = 0, Attach_Redraw = 0, Attach_RedrawOn = 0;
// Id of the open confirmation window, 0 when there is none.
static int Attach_AllClear_PaneID = 0;

namespace {

// Indexed by group as groupOf returns it, and also the last part of each block button's path.
const char* const kBlockWords[6] = {"P/P", "M/E-1", "M/E-2", "M/E-3", "Aux", "Others"};

// Linear search up to the -1 row; null when the code has no row, which callers turn into a refused
// attachment line.
const char* nameOf(const AttachName* t, int code)
{
    for (; t->code != -1; ++t)
        if (t->code == code)
            return t->name;
    return nullptr;
}

// Like nameOf, but returns the row so that the caller can choose between its two texts.
const AttachName2* name2Of(const AttachName2* t, int code)
{
    for (; t->code != -1; ++t)
        if (t->code == code)
            return t;
    return nullptr;
}

// Searches instead of indexing, because the codes have a gap: the row after 52 is 73. Codes 53 to
// 72 and those above 73 give null.
const AttachBlock* blockOf(int code)
{
    for (const AttachBlock& b : BlockTable)
        if (b.code == code)
            return &b;
    return nullptr;
}

// The group of a block number: 0 P/P to 5 Others.
int groupOf(int number) { return number < 80 ? number / 16 : 5; }

// Builds bus, row and button into one name. With code 1 0x0002 and code 2 0x9005 on an M/E block,
// the bus "DSK1 Bus " becomes "KEY1 Bus ", the row adds "Shift " and the low bits give "XPT 6".
// out is written on success alone.
bool crosspoint(int code1, int code2, bool meSide, std::string* out)
{
    const AttachName* bus = nullptr;
    // Both sides are masked, so the flag bits in the table do not have to be present in the
    // received code. The loop runs to the end and would keep the last match; the low 12 bits are
    // distinct in the table.
    for (const AttachName* t = XptButton1Table; t->code != -1; ++t)
        if ((t->code & 0xFFF) == (code1 & 0xFFF))
            bus = t;
    if (!bus)
        return false;
    // The flags are read from the table row, not from code 1.
    const bool dsk = bus->code & 0x8000, bank = bus->code & 0x4000;
    std::string name = bus->name;
    // Replaces the first "DSK" alone, leaving a prefix such as "Main&Sub " and the bus number in
    // place.
    if (dsk && meSide) {
        const size_t at = name.find("DSK");
        if (at != std::string::npos)
            name.replace(at, 3, "KEY");
    }
    // The low 12 bits number the button; the top four bits pick the row and are not looked at for
    // bank buses.
    const int low = code2 & 0xFFF;
    char tail[32];
    if (bank) {
        // Bank n / 32 + 1, button n % 32 + 1.
        if (low >= 160)
            return false;
        // Code 33 gives "Bank 2-2"; the limit of 160 allows five banks of 32 buttons.
        snprintf(tail, sizeof tail, "Bank %d-%d", low / 32 + 1, low % 32 + 1);
    } else {
        const AttachName2* row = name2Of(XptButton2Table, code2 & 0xF000);
        if (!row)
            return false;
        name += dsk ? row->first : row->second;
        const char* const (&kBlocks)[ME_BANKS] = MeBankWords;
        // Codes 0 to 127 are numbered from 1, and 128 to 131 take entries 0 to 3 of the bank
        // words. Anything higher refuses the line.
        if (low < 128)
            snprintf(tail, sizeof tail, "XPT %d", low + 1);
        else if (low < 132)
            snprintf(tail, sizeof tail, "%s", kBlocks[low - 128]);
        else
            return false;
    }
    *out = name + tail;
    return true;
}

// Joins an optional side (faders), the key and the function. On fader block 36, code 1 0x0101 and
// code 2 7 give "M/E1 ", then "KEY1 ", then "TAKE". As in crosspoint, out stays untouched on
// failure.
bool transition(int block, int code1, int code2, bool meSide, std::string* out)
{
    std::string name;
    const bool fader = block >= 36 && block <= 39;
    // Bits 0x0F00 name the side here. The key lookup below masks them out, so for the other blocks
    // they have no influence on that lookup.
    if (fader) {
        const char* n = nameOf(TransButton1Table, code1 & ~0xFF);
        if (!n)
            return false;
        name = n;
    }
    const AttachName2* row = name2Of(TransButton2Table, code1 & ~0x0F00);
    if (!row)
        return false;
    name += meSide ? row->second : row->first;
    // t is the function, u the transition type that may qualify it.
    const int t = code2 & 0xFF, u = (code2 >> 8) & 0xF;
    // These are block codes, not block numbers: the three transition blocks each of P/P, M/E-1,
    // M/E-2 and M/E-3 in BlockTable.
    const bool transBlock = (block >= 1 && block <= 3) || (block >= 6 && block <= 8) || (block >= 11 && block <= 13) ||
                            (block >= 16 && block <= 18);
    // The special cases must come before the general table, which also has rows for 7, 8 and 12 to
    // 15 with other words. Function 7 is "TAKE" on blocks 2, 3 and the faders but "AUTO TRANS"
    // elsewhere.
    if (t == 7 && (block == 2 || block == 3 || fader)) {
        name += "TAKE";
    } else if (t == 8) {
        // Code 1 of exactly 0 means no key is addressed, so function 8 is then a cut on either
        // side.
        name += code1 == 0 ? "CUT" : meSide ? "KEY_ON" : "DSK_ON";
    } else if (t >= 12 && t <= 15 && meSide) {
        // Codes 12 to 15 all have a row in this table, so the result is not null.
        name += nameOf(TransButton4Table, t);
    } else {
        const char* n = nameOf(TransButton3Table, t);
        if (!n)
            return false;
        name += n;
        // The type is added for functions 0 to 6 on transition blocks: code 2 0x0104 on block 1
        // gives "WIPE(MIX)".
        if (t < 7 && u != 0 && transBlock)
            name += nameOf(TransButton5Table, u);
    }
    *out = name;
    return true;
}

// Joins the texts of two tables. A null first table means the name has no first part and code 1 is
// ignored, as for key frame buttons; a code absent from its table fails the whole name.
bool twoParts(const AttachName* first, int code1, const AttachName* second, int code2, std::string* out)
{
    const char* a = first ? nameOf(first, code1) : "";
    const char* b = nameOf(second, code2);
    if (!a || !b)
        return false;
    *out = std::string(a) + b;
    return true;
}

}  // namespace

// Fills block_number, block_name and button_name from the three codes, choosing the naming rule by
// the block's kind. When the button codes fail, the block fields have already been written, so
// callers should work on a scratch record, as attach_list_tly does, and drop it on -1.
int attach_set_name(AttachRecord* r)
{
    const AttachBlock* b = blockOf(r->block_code);
    if (!b)
        return -1;
    // Sorting and grouping use this number rather than the block code: code 40 has number 1 and so
    // sorts between codes 0 and 1.
    r->block_number = uint8_t(b->number);
    qlx_strncpy(r->block_name, b->name, sizeof r->block_name);
    // Numbers from 16 up lie outside the P/P group and use the KEY wording.
    const bool meSide = b->number >= 16;
    std::string name;
    bool ok = true;
    switch (b->kind) {
    case 0: break;
    case 1: ok = crosspoint(r->code1, r->code2, meSide, &name); break;
    case 2: ok = transition(r->block_code, r->code1, r->code2, meSide, &name); break;
    case 3: ok = twoParts(nullptr, 0, KeyframeButton2Table, r->code2, &name); break;
    case 4: ok = twoParts(JoystickButton1Table, r->code1, JoystickButton2Table, r->code2, &name); break;
    case 5: {
        // Utility button n + 1 for code n.
        ok = r->code2 < 96;
        // The text is made before ok is checked; the largest, "Utility 65536", still fits.
        char t[16];
        snprintf(t, sizeof t, "Utility %d", r->code2 + 1);
        name = t;
        break;
    }
    case 6:
        // The first code decides which table explains the second: 0xFF00 with 0 is "EFF RUN",
        // 0x0101 with 7 is "M/E-1 Key 1 AUTO TRANS".
        ok = twoParts(KeyPadButton1Table, r->code1, r->code1 == 0xFF00 ? KeyPadButton2Table : KeyPadButton3Table,
                      r->code2, &name);
        break;
    default: ok = false;
    }
    if (!ok)
        return -1;
    // For kind 0 blocks name is still empty here, so the button name is blank and the attachment
    // is accepted.
    qlx_strncpy(r->button_name, name.c_str(), sizeof r->button_name);
    return 0;
}

namespace {

// Returns the counter itself so that the caller can change it. group must be 0 to 5, which groupOf
// yields for any block number; it is not checked.
int* counterOf(int group)
{
    int* const c[6] = {&N_PP, &N_ME1, &N_ME2, &N_ME3, &N_AUX, &N_OTHERS};
    return c[group];
}

// Derives the group starts and the total as running sums: with 2 on P/P and 3 on M/E-1, M/E-2
// starts at index 5. It must run after a counter changes and before rebuild, which relies on
// AttachListN.
void recount()
{
    TOP_PP = 0;
    TOP_ME1 = N_PP;
    TOP_ME2 = TOP_ME1 + N_ME1;
    TOP_ME3 = TOP_ME2 + N_ME2;
    TOP_AUX = TOP_ME3 + N_ME3;
    TOP_OTHERS = TOP_AUX + N_AUX;
    AttachListN = TOP_OTHERS + N_OTHERS;
}

int topOf(int group)
{
    const int tops[6] = {TOP_PP, TOP_ME1, TOP_ME2, TOP_ME3, TOP_AUX, TOP_OTHERS};
    return tops[group];
}

// Strict order by block number, then code 1, then code 2. These are the same three fields that
// identify a button in attach_list_tly, so no two listed records compare equal, and each group
// forms one unbroken run, as topOf requires.
bool before(const AttachRecord* a, const AttachRecord* b)
{
    if (a->block_number != b->block_number)
        return a->block_number < b->block_number;
    if (a->code1 != b->code1)
        return a->code1 < b->code1;
    return a->code2 < b->code2;
}

// Text of the two numeric columns, one entry for each possible list line. rebuild rewrites it, and
// it lives as long as the page is open.
struct Cells {
    char no[12], reg[8];
};
Cells* gCells = nullptr;

// Lights the block button of the selected line's group and puts out the previous one if it
// differs. An empty list counts as group 0, so P/P is lit.
void blockButtons()
{
    const int group = AttachListSel < AttachListN ? groupOf(AttachPtr[AttachListSel]->block_number) : 0;
    const int id = 33 + group;
    if (AttachButton && AttachButton != id)
        SendDummyTally((std::string(LOCAL_ATT) + kBlockWords[AttachButton - 33]).c_str(), "false");
    SendDummyTally((std::string(LOCAL_ATT) + kBlockWords[group]).c_str(), "true");
    AttachButton = id;
}

// Refills the whole list widget from AttachPtr and brings the knob, the selection and the block
// button into line with it. Expects recount to have run.
void rebuild()
{
    LS_ClearData(1);
    for (int i = 0; i < AttachListN; i++) {
        const AttachRecord* r = AttachPtr[i];
        snprintf(gCells[i].no, sizeof gCells[i].no, "%d", i + 1);
        snprintf(gCells[i].reg, sizeof gCells[i].reg, "%d", r->reg);
        LS_SetData(1, 0, i, gCells[i].no);
        LS_SetData(1, 1, i, r->block_name);
        LS_SetData(1, 2, i, r->button_name);
        LS_SetData(1, 3, i, gCells[i].reg);
        LS_SetData(1, 4, i, r->name);
        LS_SetData(1, 5, i, r->mode);
    }
    LS_SetNData(1, AttachListN);
    if (AttachListN) {
        NB_SetMinMax(1, 1, AttachListN);
        // Removing the last line can leave the selection one past the end; it moves to the new
        // last line before any widget or blockButtons uses it.
        if (AttachListSel >= AttachListN)
            AttachListSel = AttachListN - 1;
        LS_SetNowLine(1, AttachListSel);
        LS_SetSelected(1, AttachListSel, 1);
        NB_SetVar(1, AttachListSel + 1);
    } else {
        NB_SetMinMax(1, 0, 0);
        NB_SetVar(1, 0);
    }
    LS_RedrawData(1);
    blockButtons();
    Attach_Redraw = 1;
}

// Paints the selected line's block and button names above the list. Both fields are filled first
// to erase the old text, so an empty list leaves them blank. Called from the tick when
// Attach_Redraw is set.
void infoLine()
{
    TDL_FillRectS(100, 75, 268, 94, 0x00323C);
    TDL_FillRectS(270, 75, 650, 94, 0x00323C);
    if (AttachListN && AttachListSel < AttachListN) {
        char t[96];
        snprintf(t, sizeof t, "Block : %s", AttachPtr[AttachListSel]->block_name);
        TDL_SymbolS(105, 80, t, 2, 0xFFFFFF);
        snprintf(t, sizeof t, "Button : %s", AttachPtr[AttachListSel]->button_name);
        TDL_SymbolS(275, 80, t, 2, 0xFFFFFF);
    }
    Attach_Redraw = 0;
}

// Zeroing the pool frees every record, since reg 0 means free. The counters must be zeroed before
// recount derives the empty list from them. The widgets are left to the caller.
void clearAll()
{
    if (AttachCode)
        memset(AttachCode, 0, sizeof(AttachRecord) * ATTACH_RECORDS);
    if (AttachPtr)
        memset(AttachPtr, 0, sizeof(AttachRecord*) * ATTACH_RECORDS);
    N_PP = N_ME1 = N_ME2 = N_ME3 = N_AUX = N_OTHERS = 0;
    recount();
    AttachListSel = 0;
    Attach_RedrawOn = 0;
}

// Accepts a whole decimal number from 0 to max. Empty text, trailing characters and negative
// values fail and leave out unchanged; a number too long for strtol comes back as the largest long
// and fails the max test.
bool number(const char* s, long max, long* out)
{
    char* e = nullptr;
    const long v = strtol(s, &e, 10);
    if (!*s || *e || v < 0 || v > max)
        return false;
    *out = v;
    return true;
}

// Selects line r, counted from 0, for the list, the knob and the block buttons alike. An index
// outside the list is ignored, so callers can pass widget values unchecked.
void select(int r)
{
    if (r < 0 || r >= AttachListN || r > 998)
        return;
    AttachListSel = r;
    Attach_RedrawOn = 1;
    LS_SetNowLine(1, r);
    NB_SetVar(1, r + 1);
    blockButtons();
    Attach_Redraw = 1;
}

}  // namespace

// Handles one line of the daemon's list. The codes are checked and named in a local record first,
// so a bad line changes nothing; then the button is looked up and its attachment overwritten,
// inserted in order or removed.
int attach_list_tly(const char* value)
{
    if (!value || !AttachCode)
        return -1;
    // Splitting works on a copy, so value stays whole for the log messages.
    char copy[128];
    qlx_strncpy(copy, value, sizeof copy);
    char* f[6];
    const int n = SplitVars(copy, f, 6);  // a sixth part: more fields than an attachment has
    long block, code1, code2, reg;
    if (n != 5 || !number(f[0], 255, &block) || !number(f[1], 65535, &code1) || !number(f[2], 65535, &code2) ||
        !number(f[3], 250, &reg)) {
        Log_Output(3, 0, "attachment line \"%s\" dropped: a field out of range", value);
        return -1;
    }
    AttachRecord r{};
    r.block_code = uint8_t(block);
    r.code1 = uint16_t(code1);
    r.code2 = uint16_t(code2);
    r.reg = uint8_t(reg);
    // Register 0 is a removal and has no row; the others are counted from 1, hence the index reg -
    // 1. attachCreate fills these rows before it asks for the list.
    if (reg > 0)
        qlx_strncpy(r.name, MacroC[reg - 1].name, sizeof r.name);
    qlx_strncpy(r.mode, f[4], sizeof r.mode);
    // Needed for removals too: it sets block_number, by which the existing entry is found.
    if (attach_set_name(&r) != 0) {
        Log_Output(3, 0, "attachment line \"%s\" dropped: no name for its codes", value);
        return -1;
    }
    // A button is identified by block number and both codes. Register and mode are its contents
    // and may differ.
    int at = -1;
    for (int i = 0; i < AttachListN; i++)
        if (AttachPtr[i]->block_number == r.block_number && AttachPtr[i]->code1 == r.code1 &&
            AttachPtr[i]->code2 == r.code2)
            at = i;
    const int group = groupOf(r.block_number);
    if (reg > 0) {
        // The sort fields are equal, so the record keeps its place and the counters stay as they
        // are.
        if (at >= 0) {
            *AttachPtr[at] = r;
        } else {
            AttachRecord* free = nullptr;
            for (int i = 0; i < ATTACH_RECORDS && !free; i++)
                if (AttachCode[i].reg == 0)
                    free = &AttachCode[i];
            // Also protects the pointer array: with all records in use the function leaves here,
            // so the shift below has room for one more pointer.
            if (!free) {
                Log_Output(3, 0, "attachment line \"%s\" not kept: all %d records in use", value, ATTACH_RECORDS);
                return -1;
            }
            *free = r;
            // Finds the first entry that sorts after the new one; at the end of the list pos
            // equals AttachListN and nothing is shifted.
            int pos = 0;
            while (pos < AttachListN && !before(free, AttachPtr[pos]))
                pos++;
            memmove(&AttachPtr[pos + 1], &AttachPtr[pos], sizeof(AttachRecord*) * size_t(AttachListN - pos));
            AttachPtr[pos] = free;
            ++*counterOf(group);
            if (Attach_RedrawOn && AttachListSel >= pos)
                AttachListSel++;
        }
    } else if (at >= 0) {
        // Frees the pool record; the pointers behind it then close the gap.
        AttachPtr[at]->reg = 0;
        memmove(&AttachPtr[at], &AttachPtr[at + 1], sizeof(AttachRecord*) * size_t(AttachListN - at - 1));
        int* c = counterOf(group);
        *c = *c > 0 ? *c - 1 : 0;
        // If the selected line itself was removed the index stays and falls on the next
        // attachment; rebuild corrects it when there is none.
        if (Attach_RedrawOn && AttachListSel > at)
            AttachListSel--;
    } else {
        // A removal for a button that is not listed is accepted without redrawing.
        return 0;
    }
    // The counters have changed by now in the insert and remove cases, and rebuild needs the new
    // total.
    recount();
    rebuild();
    return 0;
}

namespace {

// Opens the page when on is nonzero, otherwise closes it and releases its memory.
int attachCreate(int on)
{
    if (!on) {
        Net_SendCommand("remove Macro@Attachment@List");
        Register_StatusReport(0);
        GDL_Free(AttachCode);
        GDL_Free(AttachPtr);
        GDL_Free(gCells);
        // Null pointers make attachProc ignore messages that still arrive after closing.
        AttachCode = nullptr;
        AttachPtr = nullptr;
        gCells = nullptr;
        return 0;
    }
    AttachCode = (AttachRecord*)GDL_Calloc(ATTACH_RECORDS, sizeof(AttachRecord));
    AttachPtr = (AttachRecord**)GDL_Calloc(ATTACH_RECORDS, sizeof(AttachRecord*));
    gCells = (Cells*)GDL_Calloc(ATTACH_RECORDS, sizeof(Cells));
    // The counters and the selection are globals that outlive the page, so those of an earlier
    // visit are reset along with the fresh arrays.
    clearAll();
    AttachButton = 0;
    // The register names must be in place before the list is requested below, because
    // attach_list_tly copies them into each record.
    macro_rows_fill();
    Register_StatusReport(1);
    Net_SendCommand("add Macro@Attachment@List");
    NB_SetMinMax(1, 0, 0);
    NB_SetVar(1, 0);
    Attach_Redraw = 1;
    return 0;
}

// Sends the request and leaves the list alone; the page empties when the daemon's All Clear tally
// arrives in attachProc.
int allClearYes()
{
    Net_SendCommand("put Macro@Attachment@All Clear#true");
    return 0;
}

// Message handler of the page. Tallies change the records, list, knob and block buttons all end in
// select, and the tick does the pending info line painting.
int attachProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    if (!AttachCode)
        return 0;
    switch (type) {
    case MSG_TICK:
        if (Attach_Redraw)
            infoLine();
        return 0;
    case MSG_TALLY:
        if (IsPath(ax, "Macro@Attachment@List")) {
            attach_list_tly((const char*)bx);
        } else if (IsPath(ax, "Macro@Attachment@All Clear") && SameText((const char*)bx, "true")) {
            // The daemon reports the clear, so the widgets are emptied, all six block buttons put
            // out and the records dropped. AttachButton goes back to 0 to match the unlit buttons.
            LS_ClearData(1);
            LS_SetNData(1, 0);
            LS_RedrawData(1);
            for (const char* w : kBlockWords)
                SendDummyTally((std::string(LOCAL_ATT) + w).c_str(), "false");
            clearAll();
            AttachButton = 0;
            NB_SetMinMax(1, 0, 0);
            NB_SetVar(1, 0);
            Attach_Redraw = 1;
        }
        return 0;
    case LMSG_REGISTER:
        // Refreshes the row of a changed register, from which later attachment lines take their
        // name.
        if (ax == 9 && cx >= 0 && cx < PMACRO_REGISTERS)
            macro_rows_update((int)cx);
        return 0;
    case LMSG_LISTSEL:
        if (ax == 1)
            select((int)bx);
        return 0;
    case LMSG_KNOBVAR:
        // The knob shows the line number from 1, select counts from 0.
        if (ax == 1 && bx >= 1 && bx <= 999)
            select((int)bx - 1);
        return 0;
    case LMSG_PANEQUIT:
        // The id is forgotten before the answer is acted on, so one window is answered once. The
        // value 1 is the answer that sends the clear.
        if (Attach_AllClear_PaneID && ax == Attach_AllClear_PaneID) {
            Attach_AllClear_PaneID = 0;
            if (bx == 1)
                allClearYes();
        }
        return 0;
    case LMSG_BTNSEL: {
        if (!ax)
            return 0;
        const std::string p = (const char*)ax;
        if (p == LOCAL_ATT "All Clear") {
            Attach_AllClear_PaneID = PaneYesNo_Create(
                "All Clear", 1, "This operation will cause all macro attach-\nment data to be cleared.\n\nContinue?");
            return 0;
        }
        for (int g = 0; g < 6; g++)
            if (p == std::string(LOCAL_ATT) + kBlockWords[g]) {
                // The count has to be checked before jumping: an empty group's start is the start
                // of the next. With 2 on P/P, none on M/E-1 and 1 on M/E-2, topOf(1) is 2, an
                // M/E-2 line.
                const int counts[6] = {N_PP, N_ME1, N_ME2, N_ME3, N_AUX, N_OTHERS};
                if (counts[g])
                    select(topOf(g));
                else
                    blockButtons();  // the lit button stays the selection's
            }
        return 0;
    }
    default: return 0;
    }
}

}  // namespace

ProcDef pc_macro_attach_attach = {attachProc, attachCreate};

const PageRecord PageRows_MacroAttach[] = {
    PAGE_GROUP_ROW(0x54210000, PAGE_NAMES("Macro", "Attachment", "Attachment"),
                   PAGE_MAIN_FRAME(vf_macro, 2, hf_macro_attach, 1), PAGE_BT(bt_macro_attach_attach),
                   PAGE_LS(ls_macro_attach_attach), PAGE_NB(nb_macro_attach_attach), PAGE_PC(pc_macro_attach_attach)),
    PAGE_ROWS_END,
};
