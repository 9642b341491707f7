// Prefs/Utility, Utility Module Assign and Key2/4 Bus Button Assign: one controller over three
// page descriptions. No page keeps an edited copy: Action Set, Clear and Name send at once and
// the lists change when the daemon's tallies come back.
#include "pages/pnlsetup/prefsutility.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <array>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "services/regcache.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// ================================================================ shared tables

UtilityCmdRow UtilityCmd[UTILITY_CMD_ROWS + 1] = {
    {1, "SWR Remote1 Enbl", 0, 1}, {2, "SWR Remote2 Enbl", 0, 1}, {3, "SWR Remote3 Enbl", 0, 1},
    {4, "SWR Remote4 Enbl", 0, 1}, {5, "FXU1 Editor Port Enbl", 0, 1}, {6, "FXU2 Editor Port Enbl", 0, 1},
    {10, "FXU3 Editor Port Enbl", 0, 1}, {11, "FXU4 Editor Port Enbl", 0, 1}, {7, "2nd System Enbl", 0, 1},
    {256, "", 0, 1}, {257, "", 0, 1}, {258, "", 0, 1}, {259, "", 0, 1}, {260, "", 0, 1}, {261, "", 0, 1},
    {262, "", 0, 1}, {263, "", 0, 1}, {264, "", 0, 1}, {265, "", 0, 1}, {266, "", 0, 1}, {267, "", 0, 1},
    {268, "", 0, 1}, {269, "", 0, 1}, {270, "", 0, 1}, {271, "", 0, 1}, {272, "", 0, 1}, {273, "", 0, 1},
    {274, "", 0, 1}, {275, "", 0, 1}, {276, "", 0, 1}, {277, "", 0, 1}, {278, "", 0, 1}, {279, "", 0, 1},
    {280, "", 0, 1}, {281, "", 0, 1}, {282, "", 0, 1}, {283, "", 0, 1}, {284, "", 0, 1}, {285, "", 0, 1},
    {286, "", 0, 1}, {287, "", 0, 1}, {288, "", 0, 1}, {289, "", 0, 1}, {290, "", 0, 1}, {291, "", 0, 1},
    {292, "", 0, 1}, {293, "", 0, 1}, {294, "", 0, 1}, {295, "", 0, 1}, {296, "", 0, 1}, {297, "", 0, 1},
    {298, "", 0, 1}, {299, "", 0, 1}, {300, "", 0, 1}, {301, "", 0, 1}, {302, "", 0, 1}, {303, "", 0, 1},
    {512, "FM Src1 Frame Freeze", 0, 1}, {513, "FM Src1 Field Freeze", 0, 1},
    {514, "FM Src1 Freeze Off", 0, 1}, {515, "FM Src2 Frame Freeze", 0, 1},
    {516, "FM Src2 Field Freeze", 0, 1}, {517, "FM Src2 Freeze Off", 0, 1}, {768, "SWR GPI Enbl", 0, 1},
    {769, "FXU1 GPI Enbl", 0, 1}, {770, "FXU2 GPI Enbl", 0, 1}, {772, "FXU3 GPI Enbl", 0, 1},
    {773, "FXU4 GPI Enbl", 0, 1}, {771, "Panel GPI Enbl", 0, 1}, {1024, "SWR GPI ? Test Fire", 0, 1},
    {1032, "Panel GPI ? Test Fire", 0, 1}, {1040, "DCU GPI ? Test Fire", 0, 1},
    {1536, "Macro Attachment Enbl", 0, 1}, {1537, "Macro Only Set", 0, 1},
    {1538, "Macro AT with Rate", 0, 1}, {1539, "Macro AT with A/B Bus", 0, 1},
    {1540, "Macro TL with Region", 0, 1}, {1541, "Pre Macro", 0, 1}, {1542, "Post Macro", 0, 1},
    {1543, "Macro Take", 0, 1}, {1544, "Macro Auto Ins", 0, 1}, {1545, "Macro Cancel", 0, 1},
    {1792, "FXU Override", 0, 1}, {1793, "FXU Graphic", 0, 1}, {1794, "FXU Mon Key", 0, 1},
    {8, "System Manager Enbl", 0, 1}, {9, "Plug-In Editor Enbl", 0, 1}, {2307, "Inhibit Set", 0, 1},
    {2308, "Inhibit All Clear", 0, 1},
    {0, "", 0, 0},
};
// The table is separate from UtilityCmd because the daemon reports single codes that the command
// list folds into one "?" row, such as 1025 or 1090. The outputs 256 to 303 start with empty
// names, which nameST fills when sources and assignments arrive. Code 0 ends the table and stops
// the searches.
UtilityTallyRow UtilityTally[UTILITY_TALLY_ROWS + 1] = {
    {1, "SWR Remote1 Enbl"}, {2, "SWR Remote2 Enbl"}, {3, "SWR Remote3 Enbl"}, {4, "SWR Remote4 Enbl"},
    {5, "FXU1 Editor Port Enbl"}, {6, "FXU2 Editor Port Enbl"}, {10, "FXU3 Editor Port Enbl"},
    {11, "FXU4 Editor Port Enbl"}, {7, "2nd System Enbl"}, {256, ""}, {257, ""}, {258, ""}, {259, ""},
    {260, ""}, {261, ""}, {262, ""}, {263, ""}, {264, ""}, {265, ""}, {266, ""}, {267, ""}, {268, ""},
    {269, ""}, {270, ""}, {271, ""}, {272, ""}, {273, ""}, {274, ""}, {275, ""}, {276, ""}, {277, ""},
    {278, ""}, {279, ""}, {280, ""}, {281, ""}, {282, ""}, {283, ""}, {284, ""}, {285, ""}, {286, ""},
    {287, ""}, {288, ""}, {289, ""}, {290, ""}, {291, ""}, {292, ""}, {293, ""}, {294, ""}, {295, ""},
    {296, ""}, {297, ""}, {298, ""}, {299, ""}, {300, ""}, {301, ""}, {302, ""}, {303, ""},
    {512, "FM Src1 Frame Freeze"}, {513, "FM Src1 Field Freeze"}, {514, "FM Src1 Freeze Off"},
    {515, "FM Src2 Frame Freeze"}, {516, "FM Src2 Field Freeze"}, {517, "FM Src2 Freeze Off"},
    {518, "FM Store"}, {768, "SWR GPI Enbl"}, {769, "FXU1 GPI Enbl"}, {770, "FXU2 GPI Enbl"},
    {772, "FXU3 GPI Enbl"}, {773, "FXU4 GPI Enbl"}, {771, "Panel GPI Enbl"}, {1024, "SWR GPI1 Test Fire"},
    {1025, "SWR GPI2 Test Fire"}, {1026, "SWR GPI3 Test Fire"}, {1027, "SWR GPI4 Test Fire"},
    {1028, "SWR GPI5 Test Fire"}, {1029, "SWR GPI6 Test Fire"}, {1030, "SWR GPI7 Test Fire"},
    {1031, "SWR GPI8 Test Fire"}, {1032, "Panel GPI1 Test Fire"}, {1033, "Panel GPI2 Test Fire"},
    {1034, "Panel GPI3 Test Fire"}, {1035, "Panel GPI4 Test Fire"}, {1036, "Panel GPI5 Test Fire"},
    {1037, "Panel GPI6 Test Fire"}, {1038, "Panel GPI7 Test Fire"}, {1039, "Panel GPI8 Test Fire"},
    {1040, "DCU GPI1 Test Fire"}, {1041, "DCU GPI2 Test Fire"}, {1042, "DCU GPI3 Test Fire"},
    {1043, "DCU GPI4 Test Fire"}, {1044, "DCU GPI5 Test Fire"}, {1045, "DCU GPI6 Test Fire"},
    {1046, "DCU GPI7 Test Fire"}, {1047, "DCU GPI8 Test Fire"}, {1048, "DCU GPI9 Test Fire"},
    {1049, "DCU GPI10 Test Fire"}, {1050, "DCU GPI11 Test Fire"}, {1051, "DCU GPI12 Test Fire"},
    {1052, "DCU GPI13 Test Fire"}, {1053, "DCU GPI14 Test Fire"}, {1054, "DCU GPI15 Test Fire"},
    {1055, "DCU GPI16 Test Fire"}, {1056, "DCU GPI17 Test Fire"}, {1057, "DCU GPI18 Test Fire"},
    {1058, "DCU GPI19 Test Fire"}, {1059, "DCU GPI20 Test Fire"}, {1060, "DCU GPI21 Test Fire"},
    {1061, "DCU GPI22 Test Fire"}, {1062, "DCU GPI23 Test Fire"}, {1063, "DCU GPI24 Test Fire"},
    {1064, "DCU GPI25 Test Fire"}, {1065, "DCU GPI26 Test Fire"}, {1066, "DCU GPI27 Test Fire"},
    {1067, "DCU GPI28 Test Fire"}, {1068, "DCU GPI29 Test Fire"}, {1069, "DCU GPI30 Test Fire"},
    {1070, "DCU GPI31 Test Fire"}, {1071, "DCU GPI32 Test Fire"}, {1072, "DCU GPI33 Test Fire"},
    {1073, "DCU GPI34 Test Fire"}, {1074, "DCU GPI35 Test Fire"}, {1075, "DCU GPI36 Test Fire"},
    {1076, "DCU GPI37 Test Fire"}, {1077, "DCU GPI38 Test Fire"}, {1078, "DCU GPI39 Test Fire"},
    {1079, "DCU GPI40 Test Fire"}, {1080, "DCU GPI41 Test Fire"}, {1081, "DCU GPI42 Test Fire"},
    {1082, "DCU GPI43 Test Fire"}, {1083, "DCU GPI44 Test Fire"}, {1084, "DCU GPI45 Test Fire"},
    {1085, "DCU GPI46 Test Fire"}, {1086, "DCU GPI47 Test Fire"}, {1087, "DCU GPI48 Test Fire"},
    {1088, "DCU GPI49 Test Fire"}, {1089, "DCU GPI50 Test Fire"}, {1090, "P-Bus TL Test Fire"},
    {1091, "GPI TL Test Fire"}, {1092, "DDR/VTR TL Test Fire"}, {1280, "P-Bus Trigger 0"},
    {1281, "P-Bus Trigger 1"}, {1282, "P-Bus Trigger 2"}, {1283, "P-Bus Trigger 3"},
    {1284, "P-Bus Trigger 4"}, {1285, "P-Bus Trigger 5"}, {1286, "P-Bus Trigger 6"},
    {1287, "P-Bus Trigger 7"}, {1288, "P-Bus Trigger 8"}, {1289, "P-Bus Trigger 9"},
    {1290, "P-Bus Trigger 10"}, {1291, "P-Bus Trigger 11"}, {1292, "P-Bus Trigger 12"},
    {1293, "P-Bus Trigger 13"}, {1294, "P-Bus Trigger 14"}, {1295, "P-Bus Trigger 15"},
    {1536, "Macro Attachment Enbl"}, {1537, "Macro Only Set"}, {1538, "Macro AT with Rate"},
    {1539, "Macro AT with A/B Bus"}, {1540, "Macro TL with Region"}, {1541, "Pre Macro"},
    {1542, "Post Macro"}, {1543, "Macro Take"}, {1544, "Macro Auto Ins"}, {1545, "Macro Cancel"},
    {1792, "FXU Override"}, {1793, "FXU Graphic"}, {1794, "FXU Mon Key"}, {8, "System Manager Enbl"},
    {9, "Plug-In Editor Enbl"}, {2307, "Inhibit Set"}, {2308, "Inhibit All Clear"},
    {0, ""},
};

#define GPI_ROW(base, k, kind) {(base) + (k), kind " GPI" #k " Test Fire"}
const UtilGpiRow UtilSwrGPICmd[9] = {
    {1024, "SWR GPI1 Test Fire"}, {1025, "SWR GPI2 Test Fire"}, {1026, "SWR GPI3 Test Fire"},
    {1027, "SWR GPI4 Test Fire"}, {1028, "SWR GPI5 Test Fire"}, {1029, "SWR GPI6 Test Fire"},
    {1030, "SWR GPI7 Test Fire"}, {1031, "SWR GPI8 Test Fire"}, {0, ""},
};
const UtilGpiRow UtilPnlGPICmd[9] = {
    {1032, "Panel GPI1 Test Fire"}, {1033, "Panel GPI2 Test Fire"}, {1034, "Panel GPI3 Test Fire"},
    {1035, "Panel GPI4 Test Fire"}, {1036, "Panel GPI5 Test Fire"}, {1037, "Panel GPI6 Test Fire"},
    {1038, "Panel GPI7 Test Fire"}, {1039, "Panel GPI8 Test Fire"}, {0, ""},
};
#undef GPI_ROW
namespace {
// The 50 DCU rows are built at compile time, with codes 1040 to 1089. For k = 9 the code is 1049
// and the name is written digit by digit as "DCU GPI10 Test Fire"; below ten the tens digit is
// left out. The value-initialised array supplies each closing zero byte and leaves row 50 with
// code 0 as the end row.
constexpr std::array<UtilGpiRow, 51> dcuRows()
{
    std::array<UtilGpiRow, 51> t{};
    for (int k = 0; k < 50; ++k) {
        t[k].code = 1040 + k;
        const char head[] = "DCU GPI";
        int n = 0;
        for (const char* p = head; *p; ++p) t[k].name[n++] = *p;
        if (k + 1 >= 10) t[k].name[n++] = (char)('0' + (k + 1) / 10);
        t[k].name[n++] = (char)('0' + (k + 1) % 10);
        const char tail[] = " Test Fire";
        for (const char* p = tail; *p; ++p) t[k].name[n++] = *p;
    }
    return t;
}
constexpr std::array<UtilGpiRow, 51> kDcuRows = dcuRows();
}  // namespace
// A plain array cannot be initialised from a std::array as a whole, so each row is copied by name.
// D(50) is the zero row that ends the table.
const UtilGpiRow UtilDcuGPICmd[51] = {
#define D(i) kDcuRows[i]
    D(0),  D(1),  D(2),  D(3),  D(4),  D(5),  D(6),  D(7),  D(8),  D(9),  D(10), D(11), D(12),
    D(13), D(14), D(15), D(16), D(17), D(18), D(19), D(20), D(21), D(22), D(23), D(24), D(25),
    D(26), D(27), D(28), D(29), D(30), D(31), D(32), D(33), D(34), D(35), D(36), D(37), D(38),
    D(39), D(40), D(41), D(42), D(43), D(44), D(45), D(46), D(47), D(48), D(49), D(50),
#undef D
};

// Each row pairs a source code with a mask bit. isLinkB_PrefsList reports a code when its bit is
// also set in LinkB_Mask, so with the mask at 1, which create sets, "114" counts and "89" does
// not.
const LinkBRow LinkB_PrefsTable[26] = {
    {"114", 1}, {"115", 1}, {"116", 1}, {"117", 1}, {"118", 1}, {"119", 1}, {"120", 1},
    {"121", 1}, {"123", 1}, {"125", 1}, {"89", 2},  {"90", 2},  {"91", 2},  {"92", 2},
    {"93", 2},  {"94", 2},  {"95", 2},  {"96", 2},  {"97", 1},  {"98", 1},  {"99", 1},
    {"100", 1}, {"101", 1}, {"102", 1}, {"103", 1}, {"104", 1},
};
// The first index is the source group: 1 when the daemon's third field is "9", otherwise 0. Only
// the first OutSourceCmdMax[group] rows hold live entries; "KILL" resets those counts and leaves
// the old rows in memory.
OutSourceRow OutSourceCmd[2][UTIL_SOURCES];
int OutSourceCmdMax[2];
// Indexed by output number less one. Entries are stored even when the source is not known yet, so
// a later source tally can still find the outputs that use it.
OutAssignRow OutAssignCmd[UTIL_OUTPUTS];
RegNameRow MacroCmd[250], ShotboxCmd[99];
// UtlGpiMode is 0 when no GPI knob is in use, 1 for SWR, 2 for Panel and 3 for DCU. UtlGpiNo
// counts from 0 while its knob counts from 1. SToffset is the number of offered commands before
// the first output, so a command list line less SToffset gives an output index.
int UtlGpiMode, UtlGpiNo, UtlGpiMax = 8, UtlOutputStartIdx, UtlOutputEndIdx, SToffset;

int PrefsAssignSelect, ActionMode, PrefsCmdMax, MenuShortCutSelect;
int UtlAssignSelect, UtlActionMode, UtlCmdMax, UtlMenuShortCutSelect;
int Key2BusAssignSelect, Key2BusActionMode, Key2BusCmdMax, Key2BusMenuShortCutSelect, KEY2BUSBUTTON = 24;
// The row arrays are sized as banks times buttons: 4 x 24 = 96 here, and 5 x 16, 5 x 24 and 5 x 32
// for the key bus arrays below. A change of banks in a UtilPage or of perBank needs a matching
// change here.
UtilAssignRow PrefsAssign[16], UtlAssign[96];
UtilAssignRow Key2BusAssign16[80], Key2BusAssign24[120], Key2BusAssign32[160];
UtilAssignRow* Key2BusAssign = Key2BusAssign24;

namespace {
const char kOutSource[] = "Engineering Setup@Switcher@Output@Source";
const char kOutAssign[] = "Engineering Setup@Switcher@Output@Assign";
const char kMacroList[] = "Macro@Register@List";
const char kShotboxList[] = "Shotbox@Register@Store/Recall@List";
const char kPanelKnob[] = "Panel@Common@Knob1";
const char kOperationRegName[] = "Info@Operation Setup Data@Reg Name Display";
const char kPanelSelect[] = "Engineering Setup@Panel@Prefs/Utility@Panel Select";

bool dualLink() { return SYS_RefPnlActiveLine == 6 && isSingleProc_DualLink(); }
bool mode3D() { return SYS_3DMode == 1; }
bool connectorPairs() { return mode3D() && SYS_ConnectorPair == 1; }
// While this holds, the command codes 280 to 303, that is outputs 25 to 48, are refused by
// prefsassign_utility_is_forbiddance.
bool restricted() { return dualLink() || mode3D() || SYS_TargetSwrType == 256; }

// A whole decimal (or with base 16 a hexadecimal, "0x" allowed) number.
bool number(const char* s, int base, long long* out)
{
    if (!s || !*s)
        return false;
    // The "0x" is skipped by hand so that the next test also sees what follows it: a bare "0x" or
    // a sign after the prefix is refused. A minus stays legal in base 10, because the panel knob
    // reports negative steps.
    if (base == 16 && (strncmp(s, "0x", 2) == 0 || strncmp(s, "0X", 2) == 0))
        s += 2;
    if (!*s || *s == '+' || (base == 16 && *s == '-'))
        return false;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would
    // otherwise reject a good number. The test of *end then refuses trailing text such as "12a".
    errno = 0;
    char* end = nullptr;
    const long long v = strtoll(s, &end, base);
    if (errno || *end)
        return false;
    *out = v;
    return true;
}
}  // namespace

// Gives the row in UtilityCmd, which is not the code: code 7 stands in row 8, after codes 10 and
// 11. Callers must handle -1, the answer for codes that exist only in the tally table.
int prefsassign_utility_get_cmdindex(int code)
{
    for (int i = 0; i < UTILITY_CMD_ROWS && UtilityCmd[i].code; ++i)
        if (UtilityCmd[i].code == code)
            return i;
    return -1;
}

// The same search over UtilityTally. Rows of the two tables differ, for example code 768 is row 63
// of the commands but row 64 here, because 518 is listed only here; an index of one table must not
// be used in the other.
int prefsassign_utility_get_tallyindex(int code)
{
    for (int i = 0; i < UTILITY_TALLY_ROWS && UtilityTally[i].code; ++i)
        if (UtilityTally[i].code == code)
            return i;
    return -1;
}

// Says whether a command is withheld for the present switcher type, page and output mode. The
// answer for 8, 2307 and 2308 depends on the page in GL_NowPage, so the offered flags have to be
// worked out again on each entry to a page.
int prefsassign_utility_is_forbiddance(int code)
{
    const int t = SYS_TargetSwrType;
    const bool big = t == 512 || t == 1024;
    switch (code) {
    case 1: case 2: case 1794: return t == 256;
    case 7: return big;
    case 8: case 2307: case 2308: return GL_NowPage == 0x73240001 || GL_NowPage == 0x73240002;
    case 10: case 11: case 772: case 773: return !big;
    default: break;
    }
    // Code 280 is 256 + 24, the 25th output. Dropping the outputs from the tail keeps the
    // remaining ones consecutive in the list, which the SToffset arithmetic needs.
    return code >= 280 && code <= 303 && restricted();
}

// The table search comes first, so a code the tally table does not know also counts as forbidden.
int prefsassign_utility_is_tly_forbiddance(int code)
{
    return prefsassign_utility_get_tallyindex(code) < 0 || prefsassign_utility_is_forbiddance(code);
}

// Works out which commands fillCommands may list and where the outputs begin. With nothing
// withheld, nine rows precede code 256 and SToffset is 9; with switcher type 256 the codes 1, 2,
// 10 and 11 drop out and it is 5. It must run before list 2 is filled.
int prefsassign_utility_cmdlist_init()
{
    UtlOutputStartIdx = prefsassign_utility_get_cmdindex(256);
    UtlOutputEndIdx = prefsassign_utility_get_cmdindex(303);
    SToffset = 0;
    for (int i = 0; i < UTILITY_CMD_ROWS; ++i) {
        UtilityCmd[i].offered = prefsassign_utility_is_forbiddance(UtilityCmd[i].code) ? 0 : 1;
        if (i < UtlOutputStartIdx && UtilityCmd[i].offered)
            ++SToffset;
    }
    const bool t256 = SYS_TargetSwrType == 256;
    // With type 256 the first two remote rows are withheld, so rows 2 and 3 take the names Remote1
    // and Remote2; otherwise they are Remote3 and Remote4. The codes sent stay 3 and 4 in both
    // cases.
    for (UtilityCmdRow* t : {&UtilityCmd[2], &UtilityCmd[3]})
        snprintf(t->name, sizeof t->name, "SWR Remote%d Enbl", (t == &UtilityCmd[2] ? 1 : 2) + (t256 ? 0 : 2));
    // Copying by row number works because codes 3 and 4 stand in rows 2 and 3 of both tables.
    for (int i = 2; i <= 3; ++i)
        memcpy(UtilityTally[i].name, UtilityCmd[i].name, sizeof UtilityTally[i].name);
    return 0;
}

// Makes the recall text of a register, by its name or by its number as GL_RegNameDisplay says. The
// out buffer must hold 25 bytes. Registers are numbered from 1, and a kind or number out of range
// gives an empty text.
void prefsassign_regname_setdata(char* out, int kind, int reg)
{
    char buf[32];
    const bool names = GL_RegNameDisplay != 0;
    if (kind == 3 && reg >= 1 && reg <= 250)
        names ? snprintf(buf, sizeof buf, "Macro %s Rcl", MacroCmd[reg - 1].name)
              : snprintf(buf, sizeof buf, "Macro %d Recall", reg);
    else if (kind == 4 && reg >= 1 && reg <= 99)
        names ? snprintf(buf, sizeof buf, "Shtbx %s Rcl", ShotboxCmd[reg - 1].name)
              : snprintf(buf, sizeof buf, "Shotbox %d Recall", reg);
    else
        buf[0] = '\0';
    snprintf(out, 25, "%.24s", buf);
}

// Shows the upper two bytes of the page and, when it is not zero, the lowest byte: 0x73240001
// gives "Menu Page7324.1" and 0x73240000 gives "Menu Page7324". The third byte is not shown.
void prefsassign_menupage_text(char* out, int size, uint32_t page)
{
    if (page & 0xFF)
        snprintf(out, (size_t)size, "Menu Page%02X%02X.%X", page >> 24 & 0xFF, page >> 16 & 0xFF, page & 0xFF);
    else
        snprintf(out, (size_t)size, "Menu Page%02X%02X", page >> 24 & 0xFF, page >> 16 & 0xFF);
}

// Takes an output index from 0 and answers 1 when its source is a link-B one. Outside dual link
// and 3D the answer is 0. With connector pairs the odd indexes are passed over, otherwise those
// from 24 up: index 3 with code "114" gives 1 without pairs and 0 with them.
int isLinkB_PrefsList(int output)
{
    if (output < 0 || output >= UTIL_OUTPUTS || !(dualLink() || mode3D()))
        return 0;
    const OutAssignRow& o = OutAssignCmd[output];
    if (o.group != 0)
        return 0;
    if (connectorPairs() ? (output % 2) != 0 : output >= 24)
        return 0;
    for (const LinkBRow& r : LinkB_PrefsTable)
        if (strcmp(r.code, o.code) == 0)
            return (r.mask & LinkB_Mask) ? 1 : 0;
    return 0;
}

// ================================================================ widget tables

namespace {
#define K(n) "Panel@Common@Knob" #n
// The knob numbers are a contract with proc: 1 and 2 choose the row, 3 the line of list 2 and 4
// the GPI number. On the page without banks, knob 1 alone chooses the row.
#define UTL_KNOBS(bank, banks, button, buttons) \
    NB_ROW(1, bank, NBF_INT, 1, banks, K(0), 10), NB_ROW(2, button, NBF_INT, 1, buttons, K(1), 10)
#define UTL_ACTION_KNOBS(name, max) NB_ROW(3, name, NBF_INT, 1, max, K(2), 10)
// The range of 50 is only the widest case; actionKnobs and commandLineChanged narrow it to
// UtlGpiMax, which is 8 for the SWR and Panel groups.
#define UTL_GPI_KNOB NB_ROW(4, "GPI No", NBF_INT, 1, 50, K(3), 10)
// One page's five knob tables: base, commands, commands with the GPI knob, macros, shotboxes.
#define UTL_KNOB_SET(pre, BASE)                                                                            \
    KnobDef pre##_base[] = {BASE, NB_END};                                                                 \
    KnobDef pre##_cmd[] = {BASE, UTL_ACTION_KNOBS("Command", UTILITY_CMD_ROWS), NB_END};                 \
    KnobDef pre##_cmd2[] = {BASE, UTL_ACTION_KNOBS("Command", UTILITY_CMD_ROWS), UTL_GPI_KNOB, NB_END}; \
    KnobDef pre##_macro[] = {BASE, UTL_ACTION_KNOBS("Macro", 250), NB_END};                              \
    KnobDef pre##_shotbox[] = {BASE, UTL_ACTION_KNOBS("Shotbox", 99), NB_END};
#define PREFS_BASE NB_ROW(1, "No", NBF_INT, 1, 16, K(0), 10)
#define UTL_BASE UTL_KNOBS("Bank", 4, "Button No", 24)
#define KEY2_BASE16 UTL_KNOBS("Bank", 5, "Button No", 16)
#define KEY2_BASE24 UTL_KNOBS("Bank", 5, "Button No", 24)
#define KEY2_BASE32 UTL_KNOBS("Bank", 5, "Button No", 32)
}  // namespace
// Each use defines five tables whose names end in _base, _cmd, _cmd2, _macro and _shotbox. knobs()
// lists them in that order, which is also the order of the kBaseKnobs enum.
UTL_KNOB_SET(nb_prefs, PREFS_BASE)
UTL_KNOB_SET(nb_utl, UTL_BASE)
UTL_KNOB_SET(nb_key2bus16, KEY2_BASE16)
UTL_KNOB_SET(nb_key2bus24, KEY2_BASE24)
UTL_KNOB_SET(nb_key2bus32, KEY2_BASE32)
#undef UTL_KNOB_SET

#define UTL_ACTION_BUTTONS(pre)                                                                                \
    BT_BUTTON(33, "Menu\nShortcut", "Action", BTT_SELECT_CLEAR, BT_GRID(33), "LOCAL@" pre "Action#Menu Shortcut"), \
        BT_BUTTON(34, "Utility\nCommand", "Action", BTT_SELECT_CLEAR, BT_GRID(34),                             \
                  "LOCAL@" pre "Action#Utility Command"),                                                      \
        BT_BUTTON(35, "Macro\nRecall", "Action", BTT_SELECT_CLEAR, BT_GRID(35), "LOCAL@" pre "Action#Macro Recall"), \
        BT_BUTTON(36, "Shotbox\nRecall", "Action", BTT_SELECT_CLEAR, BT_GRID(36),                              \
                  "LOCAL@" pre "Action#Shotbox Recall"),                                                       \
        BT_BUTTON(37, "Action Set", nullptr, BTT_EXECUTE, BT_GRID(37), "LOCAL@" pre "Set#*"),                 \
        BT_BUTTON(38, "Clear", nullptr, BTT_EXECUTE, BT_GRID(38), "LOCAL@" pre "Clear#*")
#define PREFS_PRE "Engineering Setup@Panel@Prefs/Utility@"
#define UTL_PRE PREFS_PRE "Utility Module Assign@"
#define KEY2_PRE PREFS_PRE "Key2 Bus Button Assign@"
#define UTL_MODULE_BUTTONS(pre)                                                                       \
    UTL_ACTION_BUTTONS(pre), BT_BUTTON(49, "Name", nullptr, BTT_KEYBOARD, BT_GRID(49), "LOCAL@" pre "Name#*"), \
        BT_BUTTON(51, "Reg Name\nDisplay", nullptr, BTT_TOGGLE, BT_GRID(51), "LOCAL@" pre "Reg Name Display#*")

ButtonDef bt_engsetup_panel_prefsutility[] = {
    UTL_ACTION_BUTTONS(PREFS_PRE),
    BT_JUMPTO(49, "Utility\nModule\nAssign", nullptr, BT_GRID(49), "73240001"),
    BT_BUTTON(51, "Reg Name\nDisplay", nullptr, BTT_TOGGLE, BT_GRID(51), "LOCAL@" PREFS_PRE "Reg Name Display#*"),
    BT_END,
};
// The page record names this table, with the jump to the key bus page. On the small panels
// prefs_create puts the table above in its place.
ButtonDef bt_engsetup_panel_prefsutility2[] = {
    UTL_ACTION_BUTTONS(PREFS_PRE),
    BT_JUMPTO(49, "Utility\nModule\nAssign", nullptr, BT_GRID(49), "73240001"),
    BT_JUMPTO(50, "Key2/4 Bus\nButton\nAssign", nullptr, BT_GRID(50), "73240002"),
    BT_BUTTON(51, "Reg Name\nDisplay", nullptr, BTT_TOGGLE, BT_GRID(51), "LOCAL@" PREFS_PRE "Reg Name Display#*"),
    BT_END,
};
// Both module pages get the same buttons and differ in the path prefix alone, so proc can cut off
// P->local and use one kButtons table for all pages.
ButtonDef bt_engsetup_panel_utilitymoduleassign[] = {UTL_MODULE_BUTTONS(UTL_PRE), BT_END};
ButtonDef bt_engsetup_panel_key2busbuttonassign[] = {UTL_MODULE_BUTTONS(KEY2_PRE), BT_END};

ListDef ls_engsetup_panel_prefsutility[] = {
    LS_ROW(1, 2, 11, 100, 76, LS_COLS("No", "Action"), LS_COLS(30, 185), LS_COLS(1, 999), 0, 1, 0, 76, 342, 0),
    LS_ROW(2, 2, 11, 428, 76, LS_COLS("No", ""), LS_COLS(35, 185), LS_COLS(1, 999), 0, 1, 0, 76, 342, 0),
    LS_END,
};
// Shared by the Utility Module and the key bus page. The extra Name column moves Action to column
// 2, which is why UtilPage carries actionColumn.
ListDef ls_engsetup_panel_utilitymoduleassign[] = {
    LS_ROW(1, 3, 11, 100, 76, LS_COLS("No", "Name", "Action"), LS_COLS(35, 90, 155), LS_COLS(1, 1, 999), 0, 1, 0,
           76, 342, 0),
    LS_ROW(2, 2, 11, 458, 76, LS_COLS("No", ""), LS_COLS(30, 165), LS_COLS(1, 999), 0, 1, 0, 76, 342, 0),
    LS_END,
};

// ================================================================ the controller

namespace {

// What one page is: its paths, its rows, its statics and its differences.
struct UtilPage {
    PageId id;
    const char* pre;        // the rows' path, ending in "@"
    const char* local;      // "LOCAL@" + pre
    bool labels;            // a Label path and a Name button
    int nameChars;          // 8 or 4 (labels only)
    int banks;              // 1: no banks (Prefs/Utility)
    int shortCutMode;       // first number of the arming line
    // The page state is kept in globals and reached through pointers, so one set of functions
    // serves all three pages and each page keeps its own values while another is on screen.
    int* select;
    // The action is 0 for none, 1 Menu Shortcut, 2 Utility Command, 3 Macro Recall and 4 Shotbox
    // Recall. The same numbers appear as the first value of a "Set@n" line.
    int* action;
    int* cmdMax;
    int* armed;
    // The row and the menu page that a shortcut hands back. create sends them as an assignment
    // when the page is armed and the menu page is not zero. The row is a path number, so on the
    // key bus page it counts 32 a bank.
    int* handButton;
    int* handPage;
    int actionColumn;       // list 1's Action column
    int arrowX, arrowY;
};

const UtilPage kPrefs = {0x73240000, PREFS_PRE, "LOCAL@" PREFS_PRE, false, 0, 1, 1, &PrefsAssignSelect, &ActionMode,
                         &PrefsCmdMax, &MenuShortCutSelect, &GL_SelectButtonID, &GL_ShortCutMenu, 1, 384, 166};
const UtilPage kUtl = {0x73240001, UTL_PRE, "LOCAL@" UTL_PRE, true, 8, 4, 2, &UtlAssignSelect, &UtlActionMode,
                       &UtlCmdMax, &UtlMenuShortCutSelect, &GL_UtlAsgnSelectButtonID, &GL_UtlAsgnShortCutMenu, 2,
                       430, 200};
const UtilPage kKey2 = {0x73240002, KEY2_PRE, "LOCAL@" KEY2_PRE, true, 4, 5, 3, &Key2BusAssignSelect,
                        &Key2BusActionMode, &Key2BusCmdMax, &Key2BusMenuShortCutSelect, &GL_XptAsgnSelectButtonID,
                        &GL_XptAsgnShortCutMenu, 2, 430, 200};
const UtilPage* const kPages[3] = {&kPrefs, &kUtl, &kKey2};
// create and proc set this before doing anything else, and every helper below reads it. A function
// called from elsewhere without setting it would work on whichever page was used last.
const UtilPage* P = &kPrefs;  // the page on screen

bool isPrefs() { return P == &kPrefs; }
bool isKey2() { return P == &kKey2; }
// Buttons a bank: 16 preference buttons, 24 utility buttons, KEY2BUSBUTTON on the key bus rows.
int perBank() { return isPrefs() ? 16 : isKey2() ? KEY2BUSBUTTON : 24; }
int rows() { return P->banks * perBank(); }
UtilAssignRow* assignRows() { return isPrefs() ? PrefsAssign : isKey2() ? Key2BusAssign : UtlAssign; }
UtilAssignRow& row(int r) { return assignRows()[r]; }
// The number of a row in the Set and Label paths (the key bus rows count 32 a bank).
int pathNo(int r) { return isKey2() ? r / perBank() * 32 + r % perBank() : r; }
// The row of a path number, -1 when the page has none.
int rowOfPath(int n)
{
    if (n < 0)
        return -1;
    // With 24 buttons a bank, path number 33 is bank 1, button 1, which is row 25. Path number 30
    // names a button the panel does not have and gives -1, so its tally is dropped instead of
    // landing on a row of the next bank.
    if (isKey2()) {
        const int bank = n / 32, button = n % 32;
        return bank < P->banks && button < perBank() ? bank * perBank() + button : -1;
    }
    return n < rows() ? n : -1;
}

// Chooses the table by page, button count and kind of knobs. A count other than 16 or 32 falls to
// the 24-button set, in step with chooseButtonCount.
KnobDef* knobs(int which)
{
    KnobDef* const prefs[5] = {nb_prefs_base, nb_prefs_cmd, nb_prefs_cmd2, nb_prefs_macro, nb_prefs_shotbox};
    KnobDef* const utl[5] = {nb_utl_base, nb_utl_cmd, nb_utl_cmd2, nb_utl_macro, nb_utl_shotbox};
    KnobDef* const k16[5] = {nb_key2bus16_base, nb_key2bus16_cmd, nb_key2bus16_cmd2, nb_key2bus16_macro,
                             nb_key2bus16_shotbox};
    KnobDef* const k24[5] = {nb_key2bus24_base, nb_key2bus24_cmd, nb_key2bus24_cmd2, nb_key2bus24_macro,
                             nb_key2bus24_shotbox};
    KnobDef* const k32[5] = {nb_key2bus32_base, nb_key2bus32_cmd, nb_key2bus32_cmd2, nb_key2bus32_macro,
                             nb_key2bus32_shotbox};
    if (isPrefs())
        return prefs[which];
    if (!isKey2())
        return utl[which];
    return perBank() == 16 ? k16[which] : perBank() == 32 ? k32[which] : k24[which];
}
// These values index the arrays in knobs(), so their order must stay the same as the order there.
enum { kBaseKnobs, kCmdKnobs, kCmd2Knobs, kMacroKnobs, kShotboxKnobs };

void regNamePath(char* out, int size) { snprintf(out, (size_t)size, "%sReg Name Display", P->pre); }

// The toggle button is lit by a tally on its own LOCAL path. The dummy tally gives it the local
// flag at once, without waiting for the daemon.
void lightRegName()
{
    char path[128];
    regNamePath(path, sizeof path);
    char line[160];
    snprintf(line, sizeof line, "LOCAL@%s#%s", path, GL_RegNameDisplay ? "true" : "false");
    SendDummyTally(line);
}

void lightAction(const char* what)
{
    char path[128];
    snprintf(path, sizeof path, "%sAction", P->local);
    EngSetup_Light(path, what);
}

// The knob column that shows the chosen row.
void showRowKnobs()
{
    // Rows count from 0 and the knobs from 1. Row 25 with 24 buttons a bank shows as bank 2,
    // button 2.
    const int r = *P->select;
    if (P->banks == 1) {
        NB_SetVar(1, r + 1);
        return;
    }
    NB_SetVar(1, r / perBank() + 1);
    NB_SetVar(2, r % perBank() + 1);
}

// Name (button 49) is enabled just for rows holding a menu page or a utility command. A macro or
// shotbox row shows the register's own name, and an empty row shows "NO ASGN", so a typed label
// would have no place there. On Prefs/Utility button 49 is a jump and is left alone.
void nameState()
{
    if (!P->labels || EngSetup_Locked())
        return;
    const int k = row(*P->select).kind;
    EngSetup_Disable({49}, k == 1 || k == 2 ? 0 : 1);
}

// Fills the row's cells without redrawing, so that create can write all rows and redraw once at
// the end.
void showRow(int r)
{
    UtilAssignRow& a = row(r);
    LS_SetData(1, 0, r, a.label);
    if (P->labels)
        LS_SetData(1, 1, r, a.name);
    LS_SetData(1, P->actionColumn, r, a.action);
}

// The one place that changes the chosen row; a number outside the page is ignored. moveList is
// false when the choice came from the list itself, which already stands on the row. The knobs and
// the Name button then follow.
void chooseRow(int r, bool moveList)
{
    if (r < 0 || r >= rows())
        return;
    *P->select = r;
    if (moveList) {
        LS_SetNowLine(1, r);
        LS_RedrawData(1);
    }
    showRowKnobs();
    nameState();
}

// With cmdMax at 0, chooseLine refuses each line and no recall can be sent from a list that shows
// nothing.
void emptyList2()
{
    LS_SetNData(2, 0);
    LS_SetHeadStr(2, 1, "");
    LS_RedrawData(2);
    *P->cmdMax = 0;
}

// A new knob table has to be given its values again, so the row knobs are set after each creation.
void baseKnobs()
{
    NB_Create(knobs(kBaseKnobs), "");
    showRowKnobs();
}

// The Action Set grey-out of a link-B output line in the command list; the other actions
// leave Action Set enabled.
void prefsassign_buttons()
{
    if (EngSetup_Locked() || !(dualLink() || mode3D()))
        return;
    const int out = *P->action == 2 ? LS_GetNowLine(2) - SToffset : -1;
    EngSetup_Disable({37}, out >= 0 && out < 24 && isLinkB_PrefsList(out) ? 1 : 0);
}

// ---- list 2 ----

// The UtilityCmd row whose list number is n (1-based), or -1.
int cmdOfListNo(int n)
{
    // Withheld rows have list number 0 and are skipped, so the search inverts the numbering of the
    // last fillCommands. A line number cannot be used as a table row directly once a command has
    // been left out.
    for (int i = 0; i < UTILITY_CMD_ROWS; ++i)
        if (UtilityCmd[i].offered && UtilityCmd[i].listNo == n)
            return i;
    return -1;
}

// Numbers the offered commands without gaps: when rows 0 and 1 are withheld, row 2 becomes list
// number 1. The count goes to cmdMax, which bounds knob 3 and chooseLine. The caller sets the
// current line and redraws.
void fillCommands()
{
    int m = 0;
    for (int i = 0; i < UTILITY_CMD_ROWS; ++i) {
        UtilityCmdRow& c = UtilityCmd[i];
        c.listNo = 0;
        if (!c.offered)
            continue;
        c.listNo = ++m;
        LS_SetData(2, 0, m - 1, NumStr((unsigned)m));
        LS_SetData(2, 1, m - 1, c.name);
        int status = 0;
        // Works because the 48 output codes stand in consecutive rows of UtilityCmd, in output
        // order. Reordering them would mark and name the wrong outputs.
        const int out = i - UtlOutputStartIdx;
        if ((dualLink() || mode3D()) && out >= 0 && out < UTIL_OUTPUTS && isLinkB_PrefsList(out))
            status = 1;
        // The status is written for plain lines too, since a line may still carry the mark of an
        // earlier filling.
        LS_SetHStatus(2, m - 1, status);
    }
    LS_SetNData(2, m);
    LS_SetHeadStr(2, 1, "Utility Command");
    *P->cmdMax = m;
}

// Builds the texts again on each call, so they follow the present Reg Name Display setting. Line i
// stands for register i + 1, which is what actionSet sends.
void fillRegisters(int kind)
{
    RegNameRow* t = kind == 3 ? MacroCmd : ShotboxCmd;
    const int n = kind == 3 ? 250 : 99;
    for (int i = 0; i < n; ++i) {
        prefsassign_regname_setdata(t[i].text, kind, i + 1);
        LS_SetData(2, 0, i, t[i].number);
        LS_SetData(2, 1, i, t[i].text);
        LS_SetHStatus(2, i, 0);
    }
    LS_SetNData(2, n);
    LS_SetHeadStr(2, 1, kind == 3 ? "Macro Recall" : "Shotbox Recall");
    *P->cmdMax = n;
}

// The knob table of the action with knob 3 on line `line` of list 2.
void actionKnobs(int which, int max, int line)
{
    // The table is created first, because the ranges and values set afterwards belong to it. The
    // floor of 1 keeps knob 3's range valid when the list is empty.
    NB_Create(knobs(which), "");
    NB_SetMinMax(3, 1, max > 0 ? max : 1);
    NB_SetVar(3, line + 1);
    showRowKnobs();
    if (which == kCmd2Knobs) {
        NB_SetMinMax(4, 1, UtlGpiMax);
        NB_SetVar(4, UtlGpiNo + 1);
    }
}

// After a change of the current line of list 2 in action 2: the GPI knob follows a "?" command.
void commandLineChanged(int line)
{
    // Example: moving from "SWR GPI ?" to "DCU GPI ?" keeps the knob table and only widens knob 4
    // from 8 to 50. The table is created again just when the GPI knob appears or goes, and the GPI
    // number starts at 1 on each change of line to a "?" command.
    const int i = cmdOfListNo(line + 1);
    const char* name = i >= 0 ? UtilityCmd[i].name : "";
    if (strchr(name, '?')) {
        // The first letter of the three "?" names tells the group: S for SWR, P for Panel,
        // otherwise DCU. Renaming those commands would change which code table actionSet uses.
        const int mode = name[0] == 'S' ? 1 : name[0] == 'P' ? 2 : 3;
        const bool fresh = UtlGpiMode == 0;
        UtlGpiMode = mode;
        UtlGpiMax = mode == 3 ? 50 : 8;
        UtlGpiNo = 0;
        if (fresh)
            actionKnobs(kCmd2Knobs, *P->cmdMax, line);
        NB_SetMinMax(4, 1, UtlGpiMax);
        NB_SetVar(4, 1);
    } else if (UtlGpiMode != 0) {
        UtlGpiMode = 0;
        actionKnobs(kCmdKnobs, *P->cmdMax, line);
    }
    prefsassign_buttons();
}

// Moves whichever control did not start the change: the list when the knob turned, the knob when a
// line was pressed. Only the Utility Command list needs the further step for the GPI knob and the
// Action Set state.
void chooseLine(int line, bool fromKnob)
{
    if (line < 0 || line >= *P->cmdMax)
        return;
    if (fromKnob) {
        LS_SetNowLine(2, line);
        LS_RedrawData(2);
    } else {
        NB_SetVar(3, line + 1);
    }
    if (*P->action == 2)
        commandLineChanged(line);
}

// ---- the shortcut ----

void disarm()
{
    // Does nothing unless the page is armed, so the other action buttons can call it freely
    // without sending a needless line.
    if (!*P->armed)
        return;
    Net_SendCommandFormat("put %sShort Cut#0,0", P->pre);
    *P->armed = 0;
    if (isPrefs())
        UtlMenuShortCutSelect = 0;
    else
        MenuShortCutSelect = 0;
}

// Enters Menu Shortcut for the chosen row. The line sent holds the page's mode and bank: row 30 on
// the Utility Module page gives "2,2", while Prefs/Utility, which has no banks, sends "1,0". The
// other pages are taken out of action 1, so that one page at most is in it.
void arm()
{
    lightAction("Menu Shortcut");
    *P->action = 1;
    *P->armed = 1;
    if (isPrefs())
        Net_SendCommandFormat("put %sShort Cut#1,0", P->pre);
    else
        Net_SendCommandFormat("put %sShort Cut#%d,%d", P->pre, P->shortCutMode, *P->select / perBank() + 1);
    Net_SendCommandFormat("add %s", kPanelSelect);
    for (const UtilPage* o : kPages)
        if (o != P && *o->action == 1)
            *o->action = 0;
}

// ---- the action buttons ----

int actionOf(const char* v)
{
    // The position in this table is the action number, so the order must not change. An unknown
    // text or a null pointer gives -1 and the press is ignored.
    if (!v)
        return -1;
    static const char* const kNames[5] = {"null", "Menu Shortcut", "Utility Command", "Macro Recall",
                                          "Shotbox Recall"};
    for (int i = 0; i < 5; ++i)
        if (strcmp(v, kNames[i]) == 0)
            return i;
    return -1;
}

void switchAction(const char* value)
{
    const int want = actionOf(value);
    if (want < 0)
        return;
    // "null" comes from the lit button pressed again.
    const int a = want == 0 ? *P->action : want;
    // The same action chosen again counts as switching it off, just as "null" does. For "null" the
    // present action is put in a, so that leaving Menu Shortcut goes through its own branch below.
    const bool off = want == 0 || a == *P->action;
    if (a == 1) {
        emptyList2();
        baseKnobs();
        if (!off) {
            arm();
            return;
        }
        lightAction("null");
        *P->action = 0;
        disarm();
        return;
    }
    // Cleared before a new list is shown, because actionSet would otherwise take its code from a
    // GPI group left over from the previous list.
    UtlGpiMode = 0;
    if (off || a == 0) {
        lightAction("null");
        *P->action = 0;
        emptyList2();
        baseKnobs();
    } else if (a == 2) {
        // The list is filled before the knobs are made, since filling sets the cmdMax that becomes
        // the range of knob 3.
        fillCommands();
        actionKnobs(kCmdKnobs, *P->cmdMax, 0);
        LS_SetNowLine(2, 0);
        LS_RedrawData(2);
        *P->action = 2;
        lightAction("Utility Command");
    } else {
        fillRegisters(a);
        actionKnobs(a == 3 ? kMacroKnobs : kShotboxKnobs, *P->cmdMax, 0);
        LS_SetNowLine(2, 0);
        LS_RedrawData(2);
        *P->action = a;
        lightAction(a == 3 ? "Macro Recall" : "Shotbox Recall");
    }
    // Reached when another action replaces Menu Shortcut; the shortcut is then withdrawn at the
    // daemon as well.
    disarm();
}

// The grey-out depends on both the action and the line of list 2, so it is worked out after the
// switch has settled them.
void action(const char* value)
{
    switchAction(value);
    prefsassign_buttons();
}

void actionSet()
{
    const int a = *P->action, choice = LS_GetNowLine(2), n = pathNo(*P->select);
    if (a == 2) {
        int code = 0;
        // A "?" command stands for a whole group, so the code comes from the group's own table:
        // Panel with GPI number 3 has UtlGpiNo 2 and gives 1034. A code of 0 means no command was
        // found, and nothing is sent.
        if (UtlGpiMode) {
            const UtilGpiRow* t = UtlGpiMode == 1 ? UtilSwrGPICmd : UtlGpiMode == 2 ? UtilPnlGPICmd : UtilDcuGPICmd;
            if (UtlGpiNo >= 0 && UtlGpiNo < UtlGpiMax)
                code = t[UtlGpiNo].code;
        } else {
            const int i = cmdOfListNo(choice + 1);
            code = i >= 0 ? UtilityCmd[i].code : 0;
        }
        if (code)
            Net_SendCommandFormat("put %sSet@%d#2,%d", P->pre, n, code);
    } else if ((a == 3 || a == 4) && choice >= 0 && choice < *P->cmdMax) {
        Net_SendCommandFormat("put %sSet@%d#%d,%d", P->pre, n, a, choice + 1);
    }
}

// ---- Name ----

void nameDone(const char* typed)
{
    // Cuts the typed text to the page's 8 or 4 characters; a null result becomes an empty name.
    // The path number is taken when the window finishes, from the row chosen at that moment.
    char name[16];
    snprintf(name, sizeof name, "%.*s", P->nameChars, typed ? typed : "");
    StrRegName(name);
    Net_SendCommandFormat("put %sLabel@%d#%s", P->pre, pathNo(*P->select), name);
}

void nameSel()
{
    // Static because the keyboard window is given the address of the text and works on after this
    // function has returned.
    static char start[16];
    snprintf(start, sizeof start, "%s", row(*P->select).name);
    CreateWindow(WIN_KEYBOARD, "Name", (MsgArg)start, (MsgArg)nameDone, P->nameChars, 0);
}

// ---- Reg Name Display ----

void regNameToggle()
{
    // The flag changes here at once and goes to the daemon at the end. An open register list is
    // filled again with the other kind of text; its length does not change, so the current line
    // can be kept.
    GL_RegNameDisplay = GL_RegNameDisplay ? 0 : 1;
    lightRegName();
    const int a = *P->action;
    if (a == 3 || a == 4) {
        const int line = LS_GetNowLine(2);
        fillRegisters(a);
        LS_SetNowLine(2, line);
        LS_RedrawData(2);
        NB_SetVar(3, line + 1);
    }
    // Asking for the recall rows again makes their "Set@" tallies come back, and assignTally then
    // builds the action texts with the new setting.
    for (int r = 0; r < rows(); ++r)
        if (row(r).kind == 3 || row(r).kind == 4)
            Net_SendCommandFormat("read %sSet@%d", P->pre, pathNo(r));
    Net_SendCommandFormat("put %s#%d", kOperationRegName, GL_RegNameDisplay);
}

// ---- tallies ----

int outputOfCmd(int cmdIndex)
{
    // An index of -1, for a code outside the command table, also ends up as -1 here because the
    // subtraction leaves it negative.
    const int out = cmdIndex - UtlOutputStartIdx;
    return out >= 0 && out < UTIL_OUTPUTS ? out : -1;
}

// For kind 2 the page field holds the command code, not a menu page. The Action cell is marked
// when that command is an output with a link-B source; for every other row the mark is cleared.
void showAction(int r)
{
    UtilAssignRow& a = row(r);
    LS_SetData(1, P->actionColumn, r, a.action);
    int status = 0;
    if (a.kind == 2) {
        const int out = outputOfCmd(prefsassign_utility_get_cmdindex(a.page));
        status = out >= 0 && isLinkB_PrefsList(out) ? 1 : 0;
    }
    LS_SetStatus(1, P->actionColumn, r, status);
}

// Takes "kind,argument" for a row. The argument is a hexadecimal menu page for kind 1, a decimal
// command code for kind 2 and a register number for kinds 3 and 4. Anything malformed or out of
// range leaves the row as it was.
void assignTally(int r, const char* value)
{
    char buf[64];
    char* f[3];
    snprintf(buf, sizeof buf, "%s", value ? value : "");
    if (SplitVars(buf, f, 3) != 2)
        return;
    long long kind = 0, arg = 0;
    if (!number(f[0], 10, &kind) || kind < 0 || kind > 4)
        return;
    UtilAssignRow& a = row(r);
    // The new values are built in a copy and stored only after every check has passed, so a bad
    // argument cannot leave a row half changed.
    UtilAssignRow next = a;
    next.reg = 0;
    next.outCode[0] = '\0';
    switch (kind) {
    case 0:
        next.action[0] = '\0';
        snprintf(next.name, sizeof next.name, "NO ASGN");
        break;
    case 1:
        if (!number(f[1], 16, &arg) || arg < 0 || arg > 0xFFFFFFFFLL)
            return;
        next.page = (uint32_t)arg;
        prefsassign_menupage_text(next.action, sizeof next.action, next.page);
        break;
    case 2: {
        if (!number(f[1], 10, &arg) || prefsassign_utility_get_tallyindex((int)arg) < 0)
            return;
        const int code = (int)arg, t = prefsassign_utility_get_tallyindex(code);
        next.page = (uint32_t)code;
        const int out = outputOfCmd(prefsassign_utility_get_cmdindex(code));
        // The source code is kept with the row so that renameAssigned can find it when the source
        // is renamed. Codes that are not outputs leave it empty.
        if (out >= 0)
            snprintf(next.outCode, sizeof next.outCode, "%s", OutAssignCmd[out].code);
        // A command withheld on this system keeps its kind and code in the row but shows no text.
        if (prefsassign_utility_is_forbiddance(code))
            next.action[0] = '\0';
        else
            snprintf(next.action, sizeof next.action, "%.24s", UtilityTally[t].name);
        break;
    }
    default: {
        const long long max = kind == 3 ? 250 : 99;
        if (!number(f[1], 10, &arg) || arg < 1 || arg > max)
            return;
        next.reg = (int)arg;
        snprintf(next.name, sizeof next.name, "%s", kind == 3 ? MacroCmd[arg - 1].name : ShotboxCmd[arg - 1].name);
        prefsassign_regname_setdata(next.action, (int)kind, (int)arg);
        break;
    }
    }
    next.kind = (int)kind;
    a = next;
    // For kinds 0, 3 and 4 the name is known here. For kinds 1 and 2 it is a label held by the
    // daemon, so it is asked for below, after the kind is stored; labelTally ignores a label that
    // arrives while the row has another kind.
    if (P->labels && (kind == 0 || kind >= 3))
        LS_SetData(1, 1, r, a.name);
    showAction(r);
    LS_RedrawData(1);
    if ((kind == 1 || kind == 2) && P->labels)
        Net_SendCommandFormat("read %sLabel@%d", P->pre, pathNo(r));
    if (r == *P->select)
        nameState();
}

void labelTally(int r, const char* value)
{
    UtilAssignRow& a = row(r);
    if (a.kind != 1 && a.kind != 2)
        return;
    snprintf(a.name, sizeof a.name, "%.*s", P->nameChars, value ? value : "");
    LS_SetData(1, 1, r, a.name);
    LS_RedrawData(1);
}

// The names of an output's ST command in both tables.
void nameST(int out, const char* source)
{
    // Output index 3 belongs to code 259. The command table feeds list 2 and the tally table feeds
    // the assigned rows, so both must get the name. Cutting the source to 21 characters leaves
    // room for " ST" within 24.
    const int ci = UtlOutputStartIdx + out, ti = prefsassign_utility_get_tallyindex(256 + out);
    char st[28];
    snprintf(st, sizeof st, "%.21s ST", source);
    if (ci >= 0 && ci < UTILITY_CMD_ROWS)
        snprintf(UtilityCmd[ci].name, 25, "%.24s", st);
    if (ti >= 0)
        snprintf(UtilityTally[ti].name, 25, "%.24s", st);
}

// Outputs the output naming passes over in restricted output mode.
bool skippedOutput(int out)
{
    // With connector pairs the odd indexes are skipped, otherwise those from 24 up. The key bus
    // page uses the second rule even with pairs.
    if (!restricted())
        return false;
    if (!isKey2() && connectorPairs())
        return out % 2 == 1;
    return out >= 24;
}

// Updates the rows already showing an output of this source, found by the code kept in outCode.
// The list is redrawn once, after the loop.
void renameAssigned(const char* code, const char* name)
{
    for (int r = 0; r < rows(); ++r) {
        UtilAssignRow& a = row(r);
        if (a.kind == 2 && a.outCode[0] && strcmp(a.outCode, code) == 0) {
            snprintf(a.action, sizeof a.action, "%.21s ST", name);
            showAction(r);
        }
    }
    LS_RedrawData(1);
}

int findSource(int group, const char* code)
{
    for (int i = 0; i < OutSourceCmdMax[group]; ++i)
        if (strcmp(OutSourceCmd[group][i].code, code) == 0)
            return i;
    return -1;
}

// Takes "code,name,group". A known code is renamed in place, a new one is added, and a new one is
// dropped when its group is full. The name is then passed to the outputs and rows that use the
// source.
void outSourceTally(const char* value)
{
    if (value && strcmp(value, "KILL") == 0) {
        OutSourceCmdMax[0] = OutSourceCmdMax[1] = 0;
        return;
    }
    char buf[96];
    char* f[4];
    snprintf(buf, sizeof buf, "%s", value ? value : "");
    if (SplitVars(buf, f, 4) != 3)
        return;
    const int group = strcmp(f[2], "9") == 0 ? 1 : 0;
    int i = findSource(group, f[0]);
    if (i < 0) {
        if (OutSourceCmdMax[group] >= UTIL_SOURCES)
            return;
        i = OutSourceCmdMax[group]++;
    }
    OutSourceRow& s = OutSourceCmd[group][i];
    snprintf(s.code, sizeof s.code, "%.3s", f[0]);
    snprintf(s.name, sizeof s.name, "%.20s", f[1]);
    const int code = atoi(s.code);
    static const struct { int lo, hi, bank; const char* from; const char* to; } kMP2[4] = {
        {83, 88, 1, "M/E-1 PVW", "M/E-1 PVW1"}, {91, 96, 2, "M/E-2 PVW", "M/E-2 PVW1"},
        {99, 104, 3, "M/E-3 PVW", "M/E-3 PVW1"}, {108, 113, 0, "P/P PVW", "P/P PVW1"}};
    // Example: code 85 named exactly "M/E-1 PVW" becomes "M/E-1 PVW1" when isMP2SettingME(1)
    // holds. A source carrying any other name is left as it is.
    for (const auto& m : kMP2)
        if (code >= m.lo && code <= m.hi && isMP2SettingME(m.bank) && strcmp(s.name, m.from) == 0)
            snprintf(s.name, sizeof s.name, "%s", m.to);
    // Ends the text after "FXU Monitor", which is 11 characters long.
    if (group == 0 && (dualLink() || mode3D()) && strcmp(s.name, "FXU Monitor Video") == 0)
        s.name[11] = '\0';
    for (int out = 0; out < UTIL_OUTPUTS; ++out)
        if (OutAssignCmd[out].group == group && strcmp(OutAssignCmd[out].code, s.code) == 0 && !skippedOutput(out))
            nameST(out, s.name);
    renameAssigned(s.code, s.name);
}

// Takes "output,code,group" with outputs counted from 1. The assignment is stored before the
// checks that follow, so whichever of source and assignment comes second does the naming.
void outAssignTally(const char* value)
{
    char buf[64];
    char* f[4];
    snprintf(buf, sizeof buf, "%s", value ? value : "");
    if (SplitVars(buf, f, 4) != 3)
        return;
    long long out = 0;
    if (!number(f[0], 10, &out) || out < 1 || out > UTIL_OUTPUTS)
        return;
    OutAssignRow& o = OutAssignCmd[out - 1];
    snprintf(o.code, sizeof o.code, "%.3s", f[1]);
    o.group = strcmp(f[2], "9") == 0 ? 1 : 0;
    if (skippedOutput((int)out - 1))
        return;
    const int i = findSource(o.group, o.code);
    if (i < 0)
        return;
    nameST((int)out - 1, OutSourceCmd[o.group][i].name);
    renameAssigned(o.code, OutSourceCmd[o.group][i].name);
}

// A macro line needs at least 4 fields and has its name in the third; a shotbox line needs at
// least 43 and has it in the second. The name is stored first, because prefsassign_regname_setdata
// reads it from the table to build the row texts.
void registerTally(int kind, const char* value)
{
    char buf[512];
    char* f[48];
    snprintf(buf, sizeof buf, "%s", value ? value : "");
    const int n = SplitVars(buf, f, 48);
    long long reg = 0;
    if (n < (kind == 3 ? 4 : 43) || !number(f[0], 10, &reg) || reg < 1 || reg > (kind == 3 ? 250 : 99))
        return;
    RegNameRow& t = (kind == 3 ? MacroCmd : ShotboxCmd)[reg - 1];
    snprintf(t.name, sizeof t.name, "%.8s", f[kind == 3 ? 2 : 1]);
    for (int r = 0; r < rows(); ++r) {
        UtilAssignRow& a = row(r);
        if (a.kind != kind || a.reg != reg)
            continue;
        snprintf(a.name, sizeof a.name, "%s", t.name);
        prefsassign_regname_setdata(a.action, kind, (int)reg);
        if (P->labels)
            LS_SetData(1, 1, r, a.name);
        showAction(r);
    }
    LS_RedrawData(1);
    // List 2 needs a new text only when it shows this kind by name; the numbered texts do not
    // depend on the name.
    if (*P->action == kind && GL_RegNameDisplay) {
        prefsassign_regname_setdata(t.text, kind, (int)reg);
        LS_SetData(2, 1, (int)reg - 1, t.text);
        LS_RedrawData(2);
    }
}

// The panel knob moves the chosen row one button across the banks.
void panelKnob(const char* value)
{
    long long v = 0;
    if (P->banks == 1 || !number(value, 10, &v))
        return;
    // Only the sign of the step counts, and zero moves forward. The limits are those of the whole
    // page, so the choice stops at the first and last row instead of wrapping round.
    const int r = *P->select + (v >= 0 ? 1 : -1);
    if (r < 0 || r >= rows())
        return;
    chooseRow(r, true);
}

// The path number (0 to 999) text is, or -1.
int pathNumber(const char* text)
{
    long long v = 0;
    return number(text, 10, &v) && v >= 0 && v < 1000 ? (int)v : -1;
}

// ---- the lines and buttons: what follows the row's text and the message's value.
// A line of a row ("Label@n", "Set@n"), the label lines on the pages with labels only.
template <void (*F)(int row, const char* value), bool Labels>
bool rowLine(const char* text, const char* value)
{
    const int n = pathNumber(text);
    if ((Labels && !P->labels) || n < 0)
        return false;
    const int r = rowOfPath(n);
    // A valid number without a row is still reported as handled, and its value is dropped. This
    // happens on the key bus page for path numbers of buttons the panel lacks.
    if (r >= 0)
        F(r, value);
    return true;
}

// Binds the register kind at compile time, so the route table can use a function that takes the
// value alone.
template <int Kind>
void registerLine(const char* value)
{
    registerTally(Kind, value);
}

// Kind 0 with argument 0 is the empty assignment; assignTally shows it as "NO ASGN" when it comes
// back.
void clearPressed() { Net_SendCommandFormat("put %sSet@%d#0,0", P->pre, pathNo(*P->select)); }

bool namePressed(const char*, const char*)
{
    if (!P->labels)
        return false;
    nameSel();
    return true;
}

using routes::EXACT;
using routes::PREFIX;
using routes::call;
using routes::withValue;

// The lines of other menus the pages follow.
const routes::Route<routes::ValueHandler> kLines[] = {
    {kPanelKnob, EXACT, withValue<panelKnob>},
    {kOutAssign, EXACT, withValue<outAssignTally>},
    {kOutSource, EXACT, withValue<outSourceTally>},
    {kMacroList, EXACT, withValue<registerLine<3>>},
    {kShotboxList, EXACT, withValue<registerLine<4>>},
};
// The page's own rows, below its path.
const routes::Route<routes::ValueHandler> kRowLines[] = {
    {"Label@", PREFIX, rowLine<labelTally, true>},
    {"Set@", PREFIX, rowLine<assignTally, false>},
};
// The page's buttons, below its LOCAL path.
const routes::Route<routes::ValueHandler> kButtons[] = {
    {"Set", EXACT, call<actionSet>},
    {"Clear", EXACT, call<clearPressed>},
    {"Name", EXACT, namePressed},
    {"Reg Name Display", EXACT, call<regNameToggle>},
    {"Action", EXACT, withValue<action>},
};

// ---- entering and leaving ----

void subscribe(const char* verb)
{
    Net_SendCommandFormat("%s %s", verb, kOutSource);
    Net_SendCommandFormat("%s %s", verb, kOutAssign);
    // The key bus page subscribes to all 5 x 32 path numbers whatever the button count is. Leaving
    // therefore removes the same lines that entering added, and rowOfPath sorts out the numbers
    // without a row.
    const int count = isKey2() ? 160 : rows();
    for (int n = 0; n < count; ++n) {
        Net_SendCommandFormat("%s %sSet@%d", verb, P->pre, n);
        if (P->labels)
            Net_SendCommandFormat("%s %sLabel@%d", verb, P->pre, n);
    }
}

// Must run before rows(), row() or knobs() are used for the key bus page, since they take the bank
// size and the array from here.
void chooseButtonCount()
{
    if (!isKey2())
        return;
    // Counts other than 16 and 32 use the 24-button tables, which also hold the count.
    const int n = GL_XptButtonCount == 16 || GL_XptButtonCount == 32 ? GL_XptButtonCount : 24;
    KEY2BUSBUTTON = n;
    Key2BusAssign = n == 16 ? Key2BusAssign16 : n == 32 ? Key2BusAssign32 : Key2BusAssign24;
}

// Enters the page, or with on at 0 removes its subscriptions and returns 1. Entering sends any
// assignment waiting from a shortcut, clears the rows, loads the register names, restores or
// resets the choice, and last sets the buttons. The rows stay blank until their tallies are
// handled.
int create(const UtilPage& page, int on)
{
    P = &page;
    if (!on) {
        subscribe("remove");
        return 1;
    }
    chooseButtonCount();
    // Finishes a shortcut: the menu page chosen meanwhile becomes a kind 1 assignment, for example
    // "Set@5#1,0x73260002". handButton goes out unchanged because it is already a path number.
    if (*P->armed && *P->handPage)
        Net_SendCommandFormat("put %sSet@%d#1,0x%08X", P->pre, *P->handButton, (unsigned)*P->handPage);
    subscribe("add");
    lightRegName();
    for (int r = 0; r < rows(); ++r) {
        UtilAssignRow& a = row(r);
        // Old contents are wiped, so kind is 0 and no stale name or action shows before the daemon
        // answers. The label is then built again, such as "2-2" for row 25 with 24 buttons a bank.
        memset(&a, 0, sizeof a);
        char label[24];
        if (P->banks == 1)
            snprintf(label, sizeof label, "%d", r + 1);
        else
            snprintf(label, sizeof label, "%d-%d", r / perBank() + 1, r % perBank() + 1);
        qlx_strncpy(a.label, label, sizeof a.label);
        showRow(r);
    }
    LS_SetNData(1, rows());
    // Names come from the register cache at once, so an assigned macro or shotbox can be shown by
    // name before any register tally has come.
    for (int i = 0; i < 250; ++i) {
        snprintf(MacroCmd[i].number, sizeof MacroCmd[i].number, "%d", i + 1);
        snprintf(MacroCmd[i].name, sizeof MacroCmd[i].name, "%.8s", Register_Name_Macro(0, i));
    }
    for (int i = 0; i < 99; ++i) {
        snprintf(ShotboxCmd[i].number, sizeof ShotboxCmd[i].number, "%d", i + 1);
        snprintf(ShotboxCmd[i].name, sizeof ShotboxCmd[i].name, "%.8s", Register_Name_Shotbox(0, i));
    }
    // In Menu Shortcut the user returns to the row the shortcut was for; an unusable row number
    // falls back to 0. With any other action the page starts afresh, with row 0 and no action.
    if (*P->action == 1) {
        int r = *P->handButton;
        if (isKey2())
            r = rowOfPath(r);
        *P->select = r >= 0 && r < rows() ? r : 0;
    } else {
        *P->select = 0;
        *P->action = 0;
    }
    UtlGpiMode = 0;
    // The page record names the 32-button knobs, so the table for the real button count is put in
    // here, before showRowKnobs sets the values.
    if (isKey2())
        NB_Create(knobs(kBaseKnobs), "");
    if (G_hidariya)
        TDL_PutS(P->arrowX, P->arrowY, G_hidariya);
    LS_SetNowLine(1, *P->select);
    LS_RedrawData(1);
    showRowKnobs();
    // Set before the lists are worked out, because isLinkB_PrefsList compares its table with this
    // mask.
    LinkB_Mask = 1;
    prefsassign_utility_cmdlist_init();
    emptyList2();
    if (*P->action == 1)
        lightAction("Menu Shortcut");
    else
        lightAction("null");
    nameState();
    // Button 49 is left out here because on this page it is the jump to Utility Module Assign; on
    // the other two it is Name and changes data.
    if (isPrefs())
        EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 51});
    else
        EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 51});
    return 0;
}

// Handles the messages of all three pages. Tallies are first matched against the fixed lines of
// other menus, then against the page's own path. List presses, knobs and buttons end in the same
// choosing functions, which keep list, knobs and button states together.
int proc(const UtilPage& page, int type, MsgArg ax, MsgArg bx, MsgArg cx)
{
    P = &page;
    const char* v = (const char*)bx;
    switch (type) {
    case MSG_TALLY:
        if (routes::dispatchArg(kLines, ax, v))
            break;
        if (const char* row = ax ? tallyparse::after((const char*)ax, P->pre) : nullptr)
            routes::dispatch(kRowLines, row, v);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            chooseRow((int)bx, false);
        else if ((int)ax == 2)
            chooseLine((int)bx, false);
        break;
    case LMSG_KNOBVAR: {
        const int id = (int)ax, val = (int)bx;
        if (id == 1 && P->banks == 1) {
            chooseRow(val - 1, true);
        } else if (id == 1) {
            if (val >= 1 && val <= P->banks) {
                // A new bank starts at its first button: bank 2 with 24 buttons gives row 24. Knob
                // 2 is set to 1 to match.
                chooseRow((val - 1) * perBank(), true);
                NB_SetVar(2, 1);
            }
        } else if (id == 2 && P->banks > 1) {
            // Dividing and multiplying by the bank size gives the first row of the present bank,
            // to which the button is added. With cx at 0 the row is left alone and only the Name
            // state is refreshed.
            if (cx && val >= 1 && val <= perBank())
                chooseRow(*P->select / perBank() * perBank() + val - 1, true);
            else
                nameState();
        } else if (id == 3) {
            chooseLine(val - 1, true);
        } else if (id == 4 && UtlGpiMode && val >= 1 && val <= UtlGpiMax) {
            // Only remembered here; actionSet turns it into a code when Action Set is pressed.
            UtlGpiNo = val - 1;
        }
        break;
    }
    case LMSG_BTNSEL:
        if (const char* button = ax ? tallyparse::after((const char*)ax, P->local) : nullptr)
            routes::dispatch(kButtons, button, v);
        break;
    default: break;
    }
    return 0;
}

int prefs_create(int on)
{
    // The panel type chooses the buttons: the small panels have no key bus rows to jump to.
    const bool small = SYS_RefPnlType == 4 || SYS_RefPnlType == 8 || SYS_RefPnlType == 16 || SYS_RefPnlType == 32;
    // The buttons are replaced before create runs, because create lights, disables and locks them.
    if (on && small)
        BT_Create(bt_engsetup_panel_prefsutility, 0);
    return create(kPrefs, on);
}
int prefs_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg) { return proc(kPrefs, type, ax, bx, cx); }
int utl_create(int on) { return create(kUtl, on); }
int utl_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg) { return proc(kUtl, type, ax, bx, cx); }
int key2_create(int on) { return create(kKey2, on); }
int key2_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg) { return proc(kKey2, type, ax, bx, cx); }
}  // namespace

ProcDef pc_engsetup_panel_prefsutility = {prefs_proc, prefs_create};
ProcDef pc_engsetup_panel_utilitymoduleassign = {utl_proc, utl_create};
ProcDef pc_engsetup_panel_key2busbuttonassign = {key2_proc, key2_create};

// The two sub-pages name 0x73240000 as their parent and share one list table. The knob tables
// given here are the base sets, without an action, and are replaced as actions are chosen.
const PageRecord PageRows_PnlPrefsUtility[] = {
    PAGE_GROUP_ROW(0x73240000, PAGE_NAMES("Engineering Setup", "Panel", "Prefs/Utility"), ENGSETUP_PANEL_MAIN(4),
                   PAGE_LS(ls_engsetup_panel_prefsutility), PAGE_BT(bt_engsetup_panel_prefsutility2),
                   PAGE_NB(nb_prefs_base),
                   PAGE_PC(pc_engsetup_panel_prefsutility)),
    PAGE_GROUP_ROW(0x73240001, PAGE_NAMES("Engineering Setup", "Panel", "Prefs/Utility", "Utility Module Assign"),
                   ENGSETUP_PANEL_SUB(0x73240000, 4), PAGE_LS(ls_engsetup_panel_utilitymoduleassign),
                   PAGE_BT(bt_engsetup_panel_utilitymoduleassign), PAGE_NB(nb_utl_base),
                   PAGE_PC(pc_engsetup_panel_utilitymoduleassign)),
    PAGE_GROUP_ROW(0x73240002,
                   PAGE_NAMES("Engineering Setup", "Panel", "Prefs/Utility", "Key2/4 Bus Button Assign"),
                   ENGSETUP_PANEL_SUB(0x73240000, 4), PAGE_LS(ls_engsetup_panel_utilitymoduleassign),
                   PAGE_BT(bt_engsetup_panel_key2busbuttonassign), PAGE_NB(nb_key2bus32_base),
                   PAGE_PC(pc_engsetup_panel_key2busbuttonassign)),
    PAGE_ROWS_END,
};
