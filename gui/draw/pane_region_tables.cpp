// The region grids and group tables: which regions each data category offers, their labels,
// the initial selection, and the names and extensions that the file pages build file names
// from. Switcher and effects-unit cells (id 0 here) are filled from the device model when a
// pane opens; the states persist between openings.
#include "draw/region.h"

#include <vector>

namespace {

// An empty cell still takes a place in the grid, so the cells after it keep their column. Its id 0
// keeps it from being selected.
#define EMPTY {0, nullptr, 0}
// A negative id ends a table. cellCount and the copy taken at start-up both rely on it, so each
// cell table needs one.
#define END {-1, nullptr, 0}
#define ALL12(s) s, s, s, s, s, s, s, s, s, s, s, s

// Laid out in lines of four. switcherCells writes cells 0 to 3 and fxuCells cells 4 to 7, so the
// fixed cells must start at index 8. The run-time cells carry their start states here, because
// filling them changes only id and label.
RegionCell RegionBtn_SETUP[] = {  // switcher and FC cells, effects units, panel, system
    {0, nullptr, 2}, {0, nullptr, 1}, {0, nullptr, 1}, {0, nullptr, 1},
    {0, nullptr, 1}, {0, nullptr, 1}, {0, nullptr, 1}, {0, nullptr, 1},
    {512, "PNL", 1}, {516, "GUI", 1}, EMPTY, EMPTY,
    {513, "TLY", 1}, {514, "RTR", 1}, {515, "XLN", 1}, EMPTY,
    END,
};
// The first two lines have the same layout as in the setup grid, since the same code fills both.
RegionCell RegionBtn_INITSTAT[] = {  // switchers, effects units, panel
    {0, nullptr, 2}, {0, nullptr, 1}, {0, nullptr, 1}, {0, nullptr, 1},
    {0, nullptr, 1}, {0, nullptr, 1}, {0, nullptr, 1}, {0, nullptr, 1},
    {512, "PNL", 1}, EMPTY, EMPTY, EMPTY,
    END,
};
// Rows 2, 3, 23 and 40 share this table, so a selection confirmed in one of them also shows in the
// others.
RegionCell RegionBtn_SWR[] = {  // the two switcher cells
    {0, nullptr, 2}, {0, nullptr, 1},
    END,
};
// Lines of eight. "FXU\n1ch" opens the third line at index 16; without a switcher the M/E, P/P and
// USR cells before it cannot be chosen, and it takes over as reference.
RegionCell RegionBtn_EFFECT[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, EMPTY, {320, "PBUS", 1}, {336, "GPI", 1}, {384, "MTR", 1},
    {272, "USR1", 1}, {273, "USR2", 1}, {274, "USR3", 1}, {275, "USR4", 1}, {276, "USR5", 1}, {277, "USR6", 1}, {278, "USR7", 1}, {279, "USR8", 1},
    {288, "FXU\n1ch", 1}, {289, "FXU\n2ch", 1}, {290, "FXU\n3ch", 1}, {291, "FXU\n4ch", 1}, {292, "FXU\n5ch", 1}, {293, "FXU\n6ch", 1}, {294, "FXU\n7ch", 1}, {295, "FXU\n8ch", 1},
    {304, "DEV1", 1}, {305, "DEV2", 1}, {306, "DEV3", 1}, {307, "DEV4", 1}, {308, "DEV5", 1}, {309, "DEV6", 1}, {310, "DEV7", 1}, {311, "DEV8", 1},
    {312, "DEV9", 1}, {313, "DEV10", 1}, {314, "DEV11", 1}, {315, "DEV12", 1}, EMPTY, EMPTY, {368, "MCRO", 1}, EMPTY,
    END,
};
// Like the grid above, but the MTR place is empty and MCRO stands one cell further left.
RegionCell RegionBtn_EFFECT2[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, EMPTY, {320, "PBUS", 1}, {336, "GPI", 1}, EMPTY,
    {272, "USR1", 1}, {273, "USR2", 1}, {274, "USR3", 1}, {275, "USR4", 1}, {276, "USR5", 1}, {277, "USR6", 1}, {278, "USR7", 1}, {279, "USR8", 1},
    {288, "FXU\n1ch", 1}, {289, "FXU\n2ch", 1}, {290, "FXU\n3ch", 1}, {291, "FXU\n4ch", 1}, {292, "FXU\n5ch", 1}, {293, "FXU\n6ch", 1}, {294, "FXU\n7ch", 1}, {295, "FXU\n8ch", 1},
    {304, "DEV1", 1}, {305, "DEV2", 1}, {306, "DEV3", 1}, {307, "DEV4", 1}, {308, "DEV5", 1}, {309, "DEV6", 1}, {310, "DEV7", 1}, {311, "DEV8", 1},
    {312, "DEV9", 1}, {313, "DEV10", 1}, {314, "DEV11", 1}, {315, "DEV12", 1}, EMPTY, {368, "MCRO", 1}, EMPTY, EMPTY,
    END,
};
// The places of channels 3 and 4 are empty, so channel 5 keeps index 20, as in the grids with all
// eight channels.
RegionCell RegionBtn_EFFECT_e[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, EMPTY, {320, "PBUS", 1}, {336, "GPI", 1}, EMPTY,
    {272, "USR1", 1}, {273, "USR2", 1}, {274, "USR3", 1}, {275, "USR4", 1}, {276, "USR5", 1}, {277, "USR6", 1}, {278, "USR7", 1}, {279, "USR8", 1},
    {288, "FXU\n1ch", 1}, {289, "FXU\n2ch", 1}, EMPTY, EMPTY, {292, "FXU\n5ch", 1}, {293, "FXU\n6ch", 1}, {294, "FXU\n7ch", 1}, {295, "FXU\n8ch", 1},
    {304, "DEV1", 1}, {305, "DEV2", 1}, {306, "DEV3", 1}, {307, "DEV4", 1}, {308, "DEV5", 1}, {309, "DEV6", 1}, {310, "DEV7", 1}, {311, "DEV8", 1},
    {312, "DEV9", 1}, {313, "DEV10", 1}, {314, "DEV11", 1}, {315, "DEV12", 1}, EMPTY, {368, "MCRO", 1}, EMPTY, EMPTY,
    END,
};
// Channels 3 and 4 are empty here too, while MTR is offered.
RegionCell RegionBtn_EFFECTF_e[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, EMPTY, {320, "PBUS", 1}, {336, "GPI", 1}, {384, "MTR", 1},
    {272, "USR1", 1}, {273, "USR2", 1}, {274, "USR3", 1}, {275, "USR4", 1}, {276, "USR5", 1}, {277, "USR6", 1}, {278, "USR7", 1}, {279, "USR8", 1},
    {288, "FXU\n1ch", 1}, {289, "FXU\n2ch", 1}, EMPTY, EMPTY, {292, "FXU\n5ch", 1}, {293, "FXU\n6ch", 1}, {294, "FXU\n7ch", 1}, {295, "FXU\n8ch", 1},
    {304, "DEV1", 1}, {305, "DEV2", 1}, {306, "DEV3", 1}, {307, "DEV4", 1}, {308, "DEV5", 1}, {309, "DEV6", 1}, {310, "DEV7", 1}, {311, "DEV8", 1},
    {312, "DEV9", 1}, {313, "DEV10", 1}, {314, "DEV11", 1}, {315, "DEV12", 1}, EMPTY, EMPTY, {368, "MCRO", 1}, EMPTY,
    END,
};
// Rows 8, 10 and 12 share these cells and so share one selection, although their group tables are
// separate.
RegionCell RegionBtn_FXU[] = {
    {1024, "FXU\n1-4ch", 2}, {1025, "FXU\n5-8ch", 1},
    END,
};
// The ids are those of the table above and only the first label differs, so both grids work with
// the same group columns. Rows 9 and 11 share it.
RegionCell RegionBtn_FXU_e[] = {
    {1024, "FXU\n1-2ch", 2}, {1025, "FXU\n5-8ch", 1},
    END,
};
// Three lines of eight with "FXU\n1ch" at index 16, as in the effect grid, so the no-switcher rule
// works the same way.
RegionCell RegionBtn_SNAPSHOT[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, EMPTY, EMPTY, {352, "RTR", 1}, {384, "MTR", 1},
    {272, "USR1", 1}, {273, "USR2", 1}, {274, "USR3", 1}, {275, "USR4", 1}, {276, "USR5", 1}, {277, "USR6", 1}, {278, "USR7", 1}, {279, "USR8", 1},
    {288, "FXU\n1ch", 1}, {289, "FXU\n2ch", 1}, {290, "FXU\n3ch", 1}, {291, "FXU\n4ch", 1}, {292, "FXU\n5ch", 1}, {293, "FXU\n6ch", 1}, {294, "FXU\n7ch", 1}, {295, "FXU\n8ch", 1},
    END,
};
// The same grid with the MTR place left empty.
RegionCell RegionBtn_SNAPSHOT2[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, EMPTY, EMPTY, {352, "RTR", 1}, EMPTY,
    {272, "USR1", 1}, {273, "USR2", 1}, {274, "USR3", 1}, {275, "USR4", 1}, {276, "USR5", 1}, {277, "USR6", 1}, {278, "USR7", 1}, {279, "USR8", 1},
    {288, "FXU\n1ch", 1}, {289, "FXU\n2ch", 1}, {290, "FXU\n3ch", 1}, {291, "FXU\n4ch", 1}, {292, "FXU\n5ch", 1}, {293, "FXU\n6ch", 1}, {294, "FXU\n7ch", 1}, {295, "FXU\n8ch", 1},
    END,
};
// Leaves the places of channels 3 and 4 and of MTR empty.
RegionCell RegionBtn_SNAPSHOT_e[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, EMPTY, EMPTY, {352, "RTR", 1}, EMPTY,
    {272, "USR1", 1}, {273, "USR2", 1}, {274, "USR3", 1}, {275, "USR4", 1}, {276, "USR5", 1}, {277, "USR6", 1}, {278, "USR7", 1}, {279, "USR8", 1},
    {288, "FXU\n1ch", 1}, {289, "FXU\n2ch", 1}, EMPTY, EMPTY, {292, "FXU\n5ch", 1}, {293, "FXU\n6ch", 1}, {294, "FXU\n7ch", 1}, {295, "FXU\n8ch", 1},
    END,
};
// Leaves the places of channels 3 and 4 empty but offers MTR.
RegionCell RegionBtn_SNAPSHOTF_e[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, EMPTY, EMPTY, {352, "RTR", 1}, {384, "MTR", 1},
    {272, "USR1", 1}, {273, "USR2", 1}, {274, "USR3", 1}, {275, "USR4", 1}, {276, "USR5", 1}, {277, "USR6", 1}, {278, "USR7", 1}, {279, "USR8", 1},
    {288, "FXU\n1ch", 1}, {289, "FXU\n2ch", 1}, EMPTY, EMPTY, {292, "FXU\n5ch", 1}, {293, "FXU\n6ch", 1}, {294, "FXU\n7ch", 1}, {295, "FXU\n8ch", 1},
    END,
};
// Rows 17 and 18 share these cells. There is no "FXU\n1ch" cell, so the banks stay choosable even
// without a switcher.
RegionCell RegionBtn_ME[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1},
    END,
};
// The ids are 16 times the bank plus the key: ME2 key 3 is 2 * 16 + 3 = 35, and P/P counts as bank
// 0. Only the first cell of each line names the bank; the other labels begin with a line break so
// that their key text stays on the second line.
RegionCell RegionBtn_KEY[] = {
    {17, "ME1\nKey1", 2}, {18, "\nKey2", 1}, {19, "\nKey3", 1}, {20, "\nKey4", 1},
    {33, "ME2\nKey1", 1}, {34, "\nKey2", 1}, {35, "\nKey3", 1}, {36, "\nKey4", 1},
    {49, "ME3\nKey1", 1}, {50, "\nKey2", 1}, {51, "\nKey3", 1}, {52, "\nKey4", 1},
    {1, "PP\nKey1", 1}, {2, "\nKey2", 1}, {3, "\nKey3", 1}, {4, "\nKey4", 1},
    END,
};
// Shared by rows 20, 21 and 22; their group tables give the one id 512 different extensions.
RegionCell RegionBtn_PANEL[] = {
    {512, "PNL", 2},
    END,
};
// Three lines of five for the switcher side, then one for the effects units. An effects-unit id is
// the matching switcher id plus 16: EFF is 1284 and 1300. SWR ALL and FXU ALL tell the sides apart
// by id, with 1295 as the last id of the switcher side.
RegionCell RegionBtn_UNITCP[] = {  // no reference
    {1280, "Setup", 1}, {1281, "InitStat", 1}, {1282, "Key\nMem", 1}, {1283, "VProc\nMem", 1}, EMPTY,
    {1284, "EFF", 1}, {1285, "SS", 1}, {1286, "WipeSS", 1}, {1287, "FxuSS", 1}, {1288, "KeySS", 1},
    {1289, "Frame\nMem", 1}, {1290, "FM\nName", 1}, EMPTY, EMPTY, EMPTY,
    {1296, "Setup", 1}, {1297, "InitStat", 1}, {1300, "EFF", 1}, {1301, "SS", 1}, EMPTY,
    END,
};
// The unit copy grid with 256 added to each id, so the sides part at 1551 instead of 1295.
RegionCell RegionBtn_GROUPCP[] = {  // no reference
    {1536, "Setup", 1}, {1537, "InitStat", 1}, {1538, "Key\nMem", 1}, {1539, "VProc\nMem", 1}, EMPTY,
    {1540, "EFF", 1}, {1541, "SS", 1}, {1542, "WipeSS", 1}, {1543, "FxuSS", 1}, {1544, "KeySS", 1},
    {1545, "Frame\nMem", 1}, {1546, "FM\nName", 1}, EMPTY, EMPTY, EMPTY,
    {1552, "Setup", 1}, {1553, "InitStat", 1}, {1556, "EFF", 1}, {1557, "SS", 1}, EMPTY,
    END,
};
// Has one more line for the Sub banks, whose ids are the main ids plus 4: ME1 is 257 and its Sub
// 261. That line moves "FXU\n1ch" to index 24, which is why the code looks it up by label. The Sub
// labels begin with the bank name and so count as switcher cells.
RegionCell RegionBtn_EFFECT_MP2[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, EMPTY, {320, "PBUS", 1}, {336, "GPI", 1}, EMPTY,
    {261, "ME1\nSub", 1}, {262, "ME2\nSub", 1}, {263, "ME3\nSub", 1}, {260, "PP\nSub", 1}, EMPTY, EMPTY, EMPTY, EMPTY,
    {272, "USR1", 1}, {273, "USR2", 1}, {274, "USR3", 1}, {275, "USR4", 1}, {276, "USR5", 1}, {277, "USR6", 1}, {278, "USR7", 1}, {279, "USR8", 1},
    {288, "FXU\n1ch", 1}, {289, "FXU\n2ch", 1}, {290, "FXU\n3ch", 1}, {291, "FXU\n4ch", 1}, {292, "FXU\n5ch", 1}, {293, "FXU\n6ch", 1}, {294, "FXU\n7ch", 1}, {295, "FXU\n8ch", 1},
    {304, "DEV1", 1}, {305, "DEV2", 1}, {306, "DEV3", 1}, {307, "DEV4", 1}, {308, "DEV5", 1}, {309, "DEV6", 1}, {310, "DEV7", 1}, {311, "DEV8", 1},
    {312, "DEV9", 1}, {313, "DEV10", 1}, {314, "DEV11", 1}, {315, "DEV12", 1}, EMPTY, {368, "MCRO", 1}, EMPTY, EMPTY,
    END,
};
// The snapshot grid with the line of Sub banks added, four lines in all.
RegionCell RegionBtn_SNAPSHOT_MP2[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, EMPTY, EMPTY, {352, "RTR", 1}, EMPTY,
    {261, "ME1\nSub", 1}, {262, "ME2\nSub", 1}, {263, "ME3\nSub", 1}, {260, "PP\nSub", 1}, EMPTY, EMPTY, EMPTY, EMPTY,
    {272, "USR1", 1}, {273, "USR2", 1}, {274, "USR3", 1}, {275, "USR4", 1}, {276, "USR5", 1}, {277, "USR6", 1}, {278, "USR7", 1}, {279, "USR8", 1},
    {288, "FXU\n1ch", 1}, {289, "FXU\n2ch", 1}, {290, "FXU\n3ch", 1}, {291, "FXU\n4ch", 1}, {292, "FXU\n5ch", 1}, {293, "FXU\n6ch", 1}, {294, "FXU\n7ch", 1}, {295, "FXU\n8ch", 1},
    END,
};
// The same six lines as the effect grid with Sub banks, with MTR offered at index 7.
RegionCell RegionBtn_EFFECTF_MP2[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, EMPTY, {320, "PBUS", 1}, {336, "GPI", 1}, {384, "MTR", 1},
    {261, "ME1\nSub", 1}, {262, "ME2\nSub", 1}, {263, "ME3\nSub", 1}, {260, "PP\nSub", 1}, EMPTY, EMPTY, EMPTY, EMPTY,
    {272, "USR1", 1}, {273, "USR2", 1}, {274, "USR3", 1}, {275, "USR4", 1}, {276, "USR5", 1}, {277, "USR6", 1}, {278, "USR7", 1}, {279, "USR8", 1},
    {288, "FXU\n1ch", 1}, {289, "FXU\n2ch", 1}, {290, "FXU\n3ch", 1}, {291, "FXU\n4ch", 1}, {292, "FXU\n5ch", 1}, {293, "FXU\n6ch", 1}, {294, "FXU\n7ch", 1}, {295, "FXU\n8ch", 1},
    {304, "DEV1", 1}, {305, "DEV2", 1}, {306, "DEV3", 1}, {307, "DEV4", 1}, {308, "DEV5", 1}, {309, "DEV6", 1}, {310, "DEV7", 1}, {311, "DEV8", 1},
    {312, "DEV9", 1}, {313, "DEV10", 1}, {314, "DEV11", 1}, {315, "DEV12", 1}, EMPTY, {368, "MCRO", 1}, EMPTY, EMPTY,
    END,
};
// The same four lines as the snapshot grid with Sub banks, with MTR offered at index 7.
RegionCell RegionBtn_SNAPSHOTF_MP2[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1}, EMPTY, EMPTY, {352, "RTR", 1}, {384, "MTR", 1},
    {261, "ME1\nSub", 1}, {262, "ME2\nSub", 1}, {263, "ME3\nSub", 1}, {260, "PP\nSub", 1}, EMPTY, EMPTY, EMPTY, EMPTY,
    {272, "USR1", 1}, {273, "USR2", 1}, {274, "USR3", 1}, {275, "USR4", 1}, {276, "USR5", 1}, {277, "USR6", 1}, {278, "USR7", 1}, {279, "USR8", 1},
    {288, "FXU\n1ch", 1}, {289, "FXU\n2ch", 1}, {290, "FXU\n3ch", 1}, {291, "FXU\n4ch", 1}, {292, "FXU\n5ch", 1}, {293, "FXU\n6ch", 1}, {294, "FXU\n7ch", 1}, {295, "FXU\n8ch", 1},
    END,
};
// Rows 30 and 31 share these cells and so share one selection.
RegionCell RegionBtn_ME_MP2[] = {
    {257, "ME1", 2}, {258, "ME2", 1}, {259, "ME3", 1}, {256, "PP", 1},
    {261, "ME1\nSub", 1}, {262, "ME2\nSub", 1}, {263, "ME3\nSub", 1}, {260, "PP\nSub", 1},
    END,
};
// Row 32 allows one choice only, so the table must not start with two selected cells.
RegionCell RegionBtn_EXTHDD[] = {  // the second switcher starts not selected
    {0, nullptr, 2}, {0, nullptr, 0},
    END,
};
// The id is 517, not the 516 that the GUI cell of the setup grid has; the group table of row 33
// uses the same 517.
RegionCell RegionBtn_GUI[] = {
    {517, "GUI", 2},
    END,
};
// The empty first line still holds eight places, which puts DEV1 at index 8. allTouch uses that
// index for its reference in rows 34 and 35, so DEV1 must not move.
RegionCell RegionBtn_EFFECT2_EX[] = {
    EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, {320, "PBUS", 1}, EMPTY, EMPTY,
    {304, "DEV1", 2}, {305, "DEV2", 1}, {306, "DEV3", 1}, {307, "DEV4", 1}, {308, "DEV5", 1}, {309, "DEV6", 1}, {310, "DEV7", 1}, {311, "DEV8", 1},
    {312, "DEV9", 1}, {313, "DEV10", 1}, {314, "DEV11", 1}, {315, "DEV12", 1}, EMPTY, EMPTY, EMPTY, EMPTY,
    END,
};
// The cells equal those of the table above, but the array is separate, so row 35 keeps a selection
// of its own.
RegionCell RegionBtn_EFFECT2_EXF[] = {
    EMPTY, EMPTY, EMPTY, EMPTY, EMPTY, {320, "PBUS", 1}, EMPTY, EMPTY,
    {304, "DEV1", 2}, {305, "DEV2", 1}, {306, "DEV3", 1}, {307, "DEV4", 1}, {308, "DEV5", 1}, {309, "DEV6", 1}, {310, "DEV7", 1}, {311, "DEV8", 1},
    {312, "DEV9", 1}, {313, "DEV10", 1}, {314, "DEV11", 1}, {315, "DEV12", 1}, EMPTY, EMPTY, EMPTY, EMPTY,
    END,
};
// Rows 36, 37 and 38 share these four pairs of channels and one selection.
RegionCell RegionBtn_FXU_DP_DL[] = {
    {1792, "FXU\n1-2ch", 2}, {1793, "FXU\n3-4ch", 1}, {1794, "FXU\n5-6ch", 1}, {1795, "FXU\n7-8ch", 1},
    END,
};
// Unlike row 32, both switchers start selected. In row 39 a touch on the reference cell leaves it
// as it is.
RegionCell RegionBtn_EXTHDD_DP_DL[] = {
    {0, nullptr, 2}, {0, nullptr, 1},
    END,
};
// Filled at run time by the aux monitor page.
RegionCell RegionBtn_ASSIGNED[] = {
    EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
    EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
    EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
    EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
    EMPTY, EMPTY, EMPTY, EMPTY, EMPTY,
    END,
};

// Columns that several group tables share.
#define COL_ME(ext) {"M/E", 0, {257, 258, 259, 256}, {"ME1", "ME2", "ME3", "PP"}, {ext, ext, ext, ext}}
// The three lists run in parallel: entry i gives the id, the region text and the extension of the
// same region. The Sub banks take entries 4 to 7, with an S added to the text of their main bank.
#define COL_ME_MP2(ext)                                                                      \
    {"M/E", 0, {257, 258, 259, 256, 261, 262, 263, 260},                                     \
     {"ME1", "ME2", "ME3", "PP", "ME1S", "ME2S", "ME3S", "PPS"},                              \
     {ext, ext, ext, ext, ext, ext, ext, ext}}
// The extension is a parameter because the effect and snapshot tables share the ids and names but
// not the file type.
#define COL_USR(ext)                                                                         \
    {"USR", 1, {272, 273, 274, 275, 276, 277, 278, 279},                                     \
     {"USR1", "USR2", "USR3", "USR4", "USR5", "USR6", "USR7", "USR8"},                        \
     {ext, ext, ext, ext, ext, ext, ext, ext}}
// The names start again after the fourth entry: channel 5 with id 292 at index 4 gives "CH1", like
// channel 1. The text alone therefore does not tell the two halves apart; the index or id does.
#define COL_FXU(ext)                                                                         \
    {"FXU", 2, {288, 289, 290, 291, 292, 293, 294, 295},                                     \
     {"CH1", "CH2", "CH3", "CH4", "CH1", "CH2", "CH3", "CH4"},                                \
     {ext, ext, ext, ext, ext, ext, ext, ext}}
// Entries 10 to 12 are written with A, B and C, which keeps each name at three characters. The
// position is a parameter because DEV is the first column in rows 34 and 35 but not in the full
// effect tables.
#define COL_DEV(pos)                                                                         \
    {"DEV", pos, {304, 305, 306, 307, 308, 309, 310, 311, 312, 313, 314, 315},               \
     {"DV1", "DV2", "DV3", "DV4", "DV5", "DV6", "DV7", "DV8", "DV9", "DVA", "DVB", "DVC"},    \
     {ALL12("PTL")}}
// Takes its position from the caller for the same reason as the DEV column.
#define COL_PBUS(pos) {"PBUS", pos, {320}, {"PBS"}, {"PTL"}}
// Together with M/E, USR and FXU these five columns fill the eight of an effect table, so there is
// no room for another. The position is stored apart from the column order: MTR is the last column
// but has position 4.
#define COLS_EFFECT_REST COL_DEV(5), COL_PBUS(6), {"GPI", 7, {336}, {"GPI"}, {"PTL"}}, \
    {"MCRO", 8, {368}, {"MTL"}, {"PTL"}}, {"MTR", 4, {384}, {"PNL"}, {"PMT"}}
// Both columns give the region text "PNL"; the extension is what tells them apart.
#define COLS_SNAPSHOT_REST {"RTR", 5, {352}, {"PNL"}, {"PRS"}}, {"MTR", 4, {384}, {"PNL"}, {"PMS"}}
// Here each bank is a column of its own, unlike COL_ME, where the four banks are entries of one
// column.
#define COLS_BANKS(ext)                                                                      \
    {"ME1", 0, {257}, {"ME1"}, {ext}}, {"ME2", 1, {258}, {"ME2"}, {ext}},                     \
        {"ME3", 2, {259}, {"ME3"}, {ext}}, {"P/P", 3, {256}, {"PP"}, {ext}}
// The positions go on at 5, so 4 stays unused between the main and the Sub banks.
#define COLS_SUB_BANKS(ext)                                                                  \
    {"ME1 Sub", 5, {261}, {"ME1S"}, {ext}}, {"ME2 Sub", 6, {262}, {"ME2S"}, {ext}},           \
        {"ME3 Sub", 7, {263}, {"ME3S"}, {ext}}, {"P/P Sub", 8, {260}, {"PPS"}, {ext}}
// The ids stay 0 until region_setid fills them. All twelve entries start with the same text and
// extension; in row 0 the extensions of the switcher column are rewritten as well.
#define COL_RUNTIME(name, pos, fi, ext) {name, pos, {}, {ALL12(fi)}, {ALL12(ext)}}
// Both halves have the same text and extension, so only the id or index tells them apart.
#define COL_FXU_PAIR {"FXU", 0, {1024, 1025}, {"CHF", "CHF"}, {"DKF", "DKF"}}
// With base 1280 the switcher ids are 1280 to 1290 and the effects-unit ids 1296, 1297, 1300 and
// 1301, matching the cells of the copy grids. The texts are the category names used in RegionBtn.
// The extension lists are empty, so PaneRegion_GetGrpFIExt gives "" for these columns.
#define COLS_COPY(base)                                                                      \
    {"SWR", 0, {base, base + 1, base + 2, base + 3, base + 4, base + 5, base + 6, base + 7,   \
                base + 8, base + 9, base + 10},                                              \
     {"SETUP", "INITSTAT", "KEYMEM", "VPROCMEM", "EFFECT", "SNAPSHOT", "WSNAP", "DSNAP",      \
      "KSNAP", "FRAMEMEM", "FMNAME"},                                                        \
     {}},                                                                                    \
        {"FXU", 1, {base + 16, base + 17, base + 20, base + 21},                             \
         {"SETUP", "INITSTAT", "EFFECT", "SNAPSHOT"}, {}}

// Switcher and effects-unit columns: the ids are written at run time.
RegionGrpColumn RegionGrp_SETUP[8] = {
    COL_RUNTIME("SWR", 0, "DEV", "SST"),
    COL_RUNTIME("FXU", 1, "DEV", "DST"),
    {"PNL", 5, {512, 516}, {"PNL", "GUI"}, {"PST", "PST"}},
    {"SYS", 6, {513, 514, 515}, {"TLY", "RTR", "XLN"}, {"PST", "PST", "PST"}},
};
// The run-time columns must stay in this order, because the switcher ids go to column 0 and the
// effects-unit ids to column 1. Only row 0 has its extensions rewritten, so these stay as set
// here.
RegionGrpColumn RegionGrp_INITSTAT[8] = {
    COL_RUNTIME("SWR", 0, "DEV", "SIS"),
    COL_RUNTIME("FXU", 1, "CHF", "DIS"),
    {"PNL", 5, {512}, {"PNL"}, {"PIS"}},
};
// Columns that are not listed are zero: their ids are 0 and their null names are returned as "".
RegionGrpColumn RegionGrp_KEYMEM[8] = {COL_RUNTIME("SWR", 0, "DEV", "SKM")};
RegionGrpColumn RegionGrp_VPROCMEM[8] = {COL_RUNTIME("SWR", 0, "DEV", "SVM")};
// Rows 23, 32 and 39 share this table, so filling the ids for one of them fills them for all
// three.
RegionGrpColumn RegionGrp_FRAMEMEM[8] = {COL_RUNTIME("SWR", 0, "FMEM", "ZFM")};
RegionGrpColumn RegionGrp_FMNAME[8] = {COL_RUNTIME("SWR", 0, "DEV", "ZFR")};

// Serves rows 4 to 7, although some of their grids lack MTR or channels 3 and 4. An id that is
// missing from a grid counts as not selected in PaneRegion_GetGrpState.
RegionGrpColumn RegionGrp_EFFECT[8] = {COL_ME("SKF"), COL_USR("SKF"), COL_FXU("DKF"), COLS_EFFECT_REST};
RegionGrpColumn RegionGrp_EFFECT_MP2[8] = {COL_ME_MP2("SKF"), COL_USR("SKF"), COL_FXU("DKF"), COLS_EFFECT_REST};
// Holds just the two groups that the grids of rows 34 and 35 offer, numbered from 0.
RegionGrpColumn RegionGrp_EFFECT_EX[8] = {COL_DEV(0), COL_PBUS(1)};
// Rows 8 and 9 use this table; the two that follow have the same contents for rows 10 and 11 and
// for row 12.
RegionGrpColumn RegionGrp_EFF100[8] = {COL_FXU_PAIR};
RegionGrpColumn RegionGrp_EFF200[8] = {COL_FXU_PAIR};
RegionGrpColumn RegionGrp_EFF300[8] = {COL_FXU_PAIR};
// Four pairs with the same text and extension; the ids match the cells of rows 36 to 38.
RegionGrpColumn RegionGrp_EFF_DP_DL[8] = {
    {"FXU", 0, {1792, 1793, 1794, 1795}, {"CHF", "CHF", "CHF", "CHF"}, {"DKF", "DKF", "DKF", "DKF"}},
};

// Serves rows 13 to 16, with or without MTR in their grid. Five of the eight columns are used.
RegionGrpColumn RegionGrp_SNAPSHOT[8] = {COL_ME("SSS"), COL_USR("SSS"), COL_FXU("DSS"), COLS_SNAPSHOT_REST};
RegionGrpColumn RegionGrp_SNAPSHOT_MP2[8] = {COL_ME_MP2("SSS"), COL_USR("SSS"), COL_FXU("DSS"),
                                             COLS_SNAPSHOT_REST};
// Rows 17 and 18 share their cells, so the extension from the group table is what separates wipe
// files from those of the table for row 18.
RegionGrpColumn RegionGrp_WIPESS[8] = {COLS_BANKS("SWS")};
RegionGrpColumn RegionGrp_WIPESS_MP2[8] = {COLS_BANKS("SWS"), COLS_SUB_BANKS("SWS")};
RegionGrpColumn RegionGrp_FXUSS[8] = {COLS_BANKS("SDS")};
RegionGrpColumn RegionGrp_FXUSS_MP2[8] = {COLS_BANKS("SDS"), COLS_SUB_BANKS("SDS")};
// One column per bank and one entry per key, with the ids of the key grid. The index within a
// column is the key number minus 1.
RegionGrpColumn RegionGrp_KEYSS[8] = {
    {"ME1", 0, {17, 18, 19, 20}, {"ME1_1", "ME1_2", "ME1_3", "ME1_4"}, {"SKS", "SKS", "SKS", "SKS"}},
    {"ME2", 1, {33, 34, 35, 36}, {"ME2_1", "ME2_2", "ME2_3", "ME2_4"}, {"SKS", "SKS", "SKS", "SKS"}},
    {"ME3", 2, {49, 50, 51, 52}, {"ME3_1", "ME3_2", "ME3_3", "ME3_4"}, {"SKS", "SKS", "SKS", "SKS"}},
    {"P/P", 3, {1, 2, 3, 4}, {"PP_1", "PP_2", "PP_3", "PP_4"}, {"SKS", "SKS", "SKS", "SKS"}},
};

// This table and the next two describe the same panel id 512 and differ in the extension.
RegionGrpColumn RegionGrp_SHOTBOX[8] = {{"PNL", 0, {512}, {"PNL"}, {"PSB"}}};
RegionGrpColumn RegionGrp_MACRO[8] = {{"PNL", 0, {512}, {"PNL"}, {"PMR"}}};
RegionGrpColumn RegionGrp_MACROATC[8] = {{"PNL", 0, {512}, {"PNL"}, {"PMA"}}};
RegionGrpColumn RegionGrp_MENUMACRO[8] = {{"GUI", 0, {517}, {"GUI"}, {"MMR"}}};
// The base must agree with the ids in the matching copy grid and with the limit in copyLimit.
RegionGrpColumn RegionGrp_UNITCOPY[8] = {COLS_COPY(1280)};
RegionGrpColumn RegionGrp_GROUPCOPY[8] = {COLS_COPY(1536)};
// Starts with zero columns, so lookups give id 0 and empty texts until something is written to it.
RegionGrpColumn RegionGrp_ASSIGNED[8] = {};

}  // namespace

// The row number is the index here and the argument of the PaneRegion functions. The pane code
// tests numbers such as 0, 24, 32, 34 and 39 directly, so rows must not be moved or inserted in
// between. Columns times rows bounds the visible grid; a larger table is cut there and a shorter
// one ends at its end record.
RegionGroup RegionBtn[REGION_ROWS] = {
    {RegionBtn_SETUP, RegionGrp_SETUP, "SETUP", 4, 4},  // 0
    {RegionBtn_INITSTAT, RegionGrp_INITSTAT, "INITSTAT", 4, 3},  // 1
    {RegionBtn_SWR, RegionGrp_KEYMEM, "KEYMEM", 2, 1},  // 2
    {RegionBtn_SWR, RegionGrp_VPROCMEM, "VPROCMEM", 2, 1},  // 3
    {RegionBtn_EFFECT, RegionGrp_EFFECT, "EFFECT", 8, 5},  // 4
    {RegionBtn_EFFECT2, RegionGrp_EFFECT, "EFFECT", 8, 5},  // 5
    {RegionBtn_EFFECT_e, RegionGrp_EFFECT, "EFFECT", 8, 5},  // 6
    {RegionBtn_EFFECTF_e, RegionGrp_EFFECT, "EFFECT", 8, 5},  // 7
    {RegionBtn_FXU, RegionGrp_EFF100, "EFFECT", 2, 1},  // 8
    {RegionBtn_FXU_e, RegionGrp_EFF100, "EFFECT", 2, 1},  // 9
    {RegionBtn_FXU, RegionGrp_EFF200, "EFFECT", 2, 1},  // 10
    {RegionBtn_FXU_e, RegionGrp_EFF200, "EFFECT", 2, 1},  // 11
    {RegionBtn_FXU, RegionGrp_EFF300, "EFFECT", 2, 1},  // 12
    {RegionBtn_SNAPSHOT, RegionGrp_SNAPSHOT, "SNAPSHOT", 8, 3},  // 13
    {RegionBtn_SNAPSHOT2, RegionGrp_SNAPSHOT, "SNAPSHOT", 8, 3},  // 14
    {RegionBtn_SNAPSHOT_e, RegionGrp_SNAPSHOT, "SNAPSHOT", 8, 3},  // 15
    {RegionBtn_SNAPSHOTF_e, RegionGrp_SNAPSHOT, "SNAPSHOT", 8, 3},  // 16
    {RegionBtn_ME, RegionGrp_WIPESS, "WSNAP", 4, 1},  // 17
    {RegionBtn_ME, RegionGrp_FXUSS, "DSNAP", 4, 1},  // 18
    {RegionBtn_KEY, RegionGrp_KEYSS, "KSNAP", 4, 4},  // 19
    {RegionBtn_PANEL, RegionGrp_SHOTBOX, "SHOTBOX", 1, 1},  // 20
    {RegionBtn_PANEL, RegionGrp_MACRO, "MACRO", 1, 1},  // 21
    {RegionBtn_PANEL, RegionGrp_MACROATC, "MACROATC", 1, 1},  // 22
    {RegionBtn_SWR, RegionGrp_FRAMEMEM, "FRAMEMEM", 2, 1},  // 23
    {RegionBtn_UNITCP, RegionGrp_UNITCOPY, "UNITIDCP", 5, 4},  // 24
    {RegionBtn_GROUPCP, RegionGrp_GROUPCOPY, "GROUPIDCP", 5, 4},  // 25
    {RegionBtn_EFFECT_MP2, RegionGrp_EFFECT_MP2, "EFFECT", 8, 6},  // 26
    {RegionBtn_SNAPSHOT_MP2, RegionGrp_SNAPSHOT_MP2, "SNAPSHOT", 8, 4},  // 27
    {RegionBtn_EFFECTF_MP2, RegionGrp_EFFECT_MP2, "EFFECT", 8, 6},  // 28
    {RegionBtn_SNAPSHOTF_MP2, RegionGrp_SNAPSHOT_MP2, "SNAPSHOT", 8, 4},  // 29
    {RegionBtn_ME_MP2, RegionGrp_WIPESS_MP2, "WSNAP", 4, 2},  // 30
    {RegionBtn_ME_MP2, RegionGrp_FXUSS_MP2, "DSNAP", 4, 2},  // 31
    {RegionBtn_EXTHDD, RegionGrp_FRAMEMEM, "FRAMEMEM", 2, 1},  // 32
    {RegionBtn_GUI, RegionGrp_MENUMACRO, "MENUMACRO", 1, 1},  // 33
    {RegionBtn_EFFECT2_EX, RegionGrp_EFFECT_EX, "EFFECT", 8, 3},  // 34
    {RegionBtn_EFFECT2_EXF, RegionGrp_EFFECT_EX, "EFFECT", 8, 3},  // 35
    {RegionBtn_FXU_DP_DL, RegionGrp_EFF_DP_DL, "EFFECT", 4, 1},  // 36
    {RegionBtn_FXU_DP_DL, RegionGrp_EFF_DP_DL, "EFFECT", 4, 1},  // 37
    {RegionBtn_FXU_DP_DL, RegionGrp_EFF_DP_DL, "EFFECT", 4, 1},  // 38
    {RegionBtn_EXTHDD_DP_DL, RegionGrp_FRAMEMEM, "FRAMEMEM", 2, 1},  // 39
    {RegionBtn_SWR, RegionGrp_FMNAME, "FMNAME", 2, 1},  // 40
    {RegionBtn_ASSIGNED, RegionGrp_ASSIGNED, "ASSIGNED", 1, 1},  // 41
};

// The levels are all selected at the start and there is no reference among them.
RegionCell RTRLVLBtn_RTRLEVEL[] = {
    {1, "Level 1", 1}, {2, "Level 2", 1}, {3, "Level 3", 1}, {4, "Level 4", 1},
    {5, "Level 5", 1}, {6, "Level 6", 1}, {7, "Level 7", 1}, {8, "Level 8", 1},
    END,
};

RTRLvlGroup RTRLvlBtn = {RTRLVLBtn_RTRLEVEL, "RTRLVL", 8, 1};

namespace {
// The tables as the program starts with them; several rows share a cell table.
struct StartTables {
    // The whole group records are kept, table pointers and grid size included, so a row changed at
    // run time can be put back.
    RegionGroup rows[REGION_ROWS];
    // One copy per row, even where rows share a table. The copies are equal, so restoring a shared
    // table more than once does no harm.
    std::vector<std::vector<RegionCell>> cells;
    std::vector<std::vector<RegionGrpColumn>> groups;
    std::vector<RegionCell> levels;
    // Runs when kStart is initialised. kStart is defined after the tables in the same source file,
    // so they already hold their start values by then.
    StartTables()
    {
        for (int r = 0; r < REGION_ROWS; ++r) {
            rows[r] = RegionBtn[r];
            cells.push_back(copyOf(RegionBtn[r].btn));
            // Copies a fixed number of columns, as group tables have no end record; each of them
            // must therefore be a full array.
            groups.emplace_back(RegionBtn[r].grp, RegionBtn[r].grp + REGION_GRP_COLUMNS);
        }
        levels = copyOf(RTRLVLBtn_RTRLEVEL);
    }
    // A cell table with its end record.
    static std::vector<RegionCell> copyOf(const RegionCell* t)
    {
        std::vector<RegionCell> v;
        // The record is copied before its id is tested, so the end record goes into the copy too.
        // The two-cell switcher table gives three records.
        do
            v.push_back(*t);
        while ((t++)->id >= 0);
        return v;
    }
};
// Constant, so a reset can be repeated and gives the same result each time.
const StartTables kStart;
}  // namespace

// Puts back the selections, cells and group tables of the program start. Run-time cells return to
// id 0 without a label, so region_setid has to fill them again, which happens when a pane opens or
// through PaneRegion_InitID.
void PaneRegion_ResetState()
{
    for (int r = 0; r < REGION_ROWS; ++r) {
        // Must come first: it restores the table pointers through which the next two copies write,
        // so they reach the original arrays, whose size fits the kept copies.
        RegionBtn[r] = kStart.rows[r];
        // The copy includes the end record, so the table gets its original length back as well.
        std::copy(kStart.cells[r].begin(), kStart.cells[r].end(), RegionBtn[r].btn);
        std::copy(kStart.groups[r].begin(), kStart.groups[r].end(), RegionBtn[r].grp);
    }
    // The router levels are not part of RegionBtn and so need a copy of their own.
    std::copy(kStart.levels.begin(), kStart.levels.end(), RTRLVLBtn_RTRLEVEL);
}
