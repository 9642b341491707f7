// Engineering Setup > Router/Tally > Parallel Tally and Serial Tally, each with its sub-page.
#include "pages/rttlysetup/tally.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "pages/rttlysetup/rttly_shared.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/rows.h"
#include "widgets/pagekit.h"

// Shows the daemon's parallel and serial tally tables on two pages, each with an editing sub-page,
// and sends the operator's changes back. A page's create function prepares its lists and knobs
// and, except on the Set page, subscribes to the daemon; its proc function then takes the tallies,
// list selections, buttons and knobs. Tally lines are parsed into global records that the list
// cells point at, so a redraw is enough to show them. Edits go out as "put" commands and leave the
// tables alone: a row changes when the daemon's own line for it arrives. The selections are
// globals too, and each sub-page opens on the row or port last chosen on its main page.
#define PARA "Engineering Setup@Router/Tally@Parallel Tally"
// The daemon takes Clear under this spelling.
#define PARA_CLEAR "Engineering Setup@Router/Tally@Paralell Tally@Clear"

// One table per DCU, rows ordered by slot and then port. Both are kept filled whichever DCU is
// shown, so switching needs no new request to the daemon.
ParallelTallyRecord ParaTly[RTTLY_PARA_DCUS][RTTLY_PARA_ROWS];
// The device is 0-based here and 1-based in the daemon's lines and commands. The selected row is
// shared by both DCUs and outlives a visit to the page.
int ParaTlyDevice = 0, ParaTlySelect = 0;
// Working copy edited by the Set page. It is separate from ParaTly, so leaving that page without
// Execute changes nothing in the table.
ParallelTallySetRecord ParaTlySet;

// ================================================================ tables

#define PARA_SHOW(id, rows, y, header) \
    LS_ROW(id, 2, rows, 100, y, LS_COLS(header, ""), LS_COLS(150, 150), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0)

// The six columns match the order in which pointCells hands over the record's fields. The address
// is stored in the record but has no column.
ListDef ls_engsetup_rttly_paratly[] = {
    LS_ROW(1, 6, 15, 100, 76, LS_COLS("Slot #", "Port #", "Src/Dest", "Name", "Level", "Tally Type"),
           LS_COLS(60, 60, 100, 150, 80, 100), LS_COLS(1, 999), 0, 1, 0, 76, 428, 0),
    LS_END,
};
ButtonDef bt_engsetup_rttly_paratly[] = {
    BT_BUTTON(49, "DCU1", "Device", BTT_SELECT, BT_RECT(112, 448, 196, 513), "LOCAL@" PARA "@Device#DCU1"),
    BT_BUTTON(50, "DCU2", "Device", BTT_SELECT, BT_RECT(210, 448, 294, 513), "LOCAL@" PARA "@Device#DCU2"),
    BT_JUMPTO(51, "Set", nullptr, BT_RECT(308, 448, 392, 513), "73660001"),
    BT_BUTTON(52, "Clear", nullptr, BTT_EXECUTE, BT_RECT(406, 448, 490, 513), "LOCAL@" PARA "@Clear#*"),
    BT_END,
};
// These ranges mirror the row arithmetic: slots start at 2 and hold 54 ports each. Changing a
// range means changing RtTly_ParaRow, selectRow and writeSlotsAndPorts with it.
KnobDef nb_engsetup_rttly_paratly[] = {
    NB_ROW(1, "Slot No", NBF_INT, 2, 6, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Port No", NBF_INT, 1, 54, "Panel@Common@Knob1", 10),
    NB_END,
};

// Three small two-column lists, a caption and a value, filled by setShow. The row counts 3, 3 and
// 1 are repeated there and must agree.
ListDef ls_engsetup_rttly_paratly_set[] = {
    PARA_SHOW(1, 3, 76, "Port"),
    PARA_SHOW(2, 3, 174, "Src/Dest"),
    PARA_SHOW(3, 1, 272, "Tally Type"),
    LS_END,
};
ButtonDef bt_engsetup_rttly_paratly_set[] = {
    BT_BUTTON(33, "Src", "Source / Destination", BTT_SELECT, BT_RECT(112, 360, 196, 425),
              "LOCAL@" PARA "@Set@Src/Dest#Src"),
    BT_BUTTON(34, "Dest", "Source / Destination", BTT_SELECT, BT_RECT(210, 360, 294, 425),
              "LOCAL@" PARA "@Set@Src/Dest#Dest"),
    BT_BUTTON(54, "Execute", nullptr, BTT_EXECUTE, BT_RECT(602, 448, 686, 513), "LOCAL@" PARA "@Set@Execute#*"),
    BT_END,
};
// The level stops at 8, which lets the knob handler store it as a single digit. Type is an index
// that tlygroup_getname turns into the name shown and sent.
KnobDef nb_engsetup_rttly_paratly_set[] = {
    NB_ROW(1, "Address", NBF_INT, 1, 1024, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Level", NBF_INT, 1, 8, "Panel@Common@Knob1", 10),
    NB_ROW(3, "Type", NBF_INT, 1, 16, "Panel@Common@Knob2", 10),
    NB_END,
};
#undef PARA_SHOW

#define SERIAL "Engineering Setup@Router/Tally@Serial Tally"
#define SERIAL_TYPE SERIAL "@Tally Type@"
#define SRC SERIAL "@Source Assign"
// This path lies under Group Tally, not Serial Tally, so the SERIAL prefix tests in the procs do
// not match it.
#define TALLY_GROUP "Engineering Setup@Router/Tally@Group Tally@Tally Group"

#define SERIAL_TYPES_LIST(rows, single, report, sb_bottom) \
    LS_ROW(1, 5, rows, 100, 76, LS_COLS("Serial Tally Port", "Tally Type", "", "", ""), LS_COLS(150, 70, 70, 70, 70), \
           LS_COLS(1, 999), 0, single, report, sb_bottom ? 76 : 0, sb_bottom, 0)
#define SERIAL_PORT_BUTTONS(first, y1, y2, path)                                                              \
    BT_BUTTON(first, "DCU1\nPort1", "Serial Tally Port", BTT_SELECT, BT_RECT(112, y1, 196, y2), path "#DCU1 Port1"), \
    BT_BUTTON(first + 1, "DCU1\nPort2", "Serial Tally Port", BTT_SELECT, BT_RECT(210, y1, 294, y2),                  \
              path "#DCU1 Port2"),                                                                                   \
    BT_BUTTON(first + 2, "DCU2\nPort1", "Serial Tally Port", BTT_SELECT, BT_RECT(308, y1, 392, y2),                  \
              path "#DCU2 Port1"),                                                                                   \
    BT_BUTTON(first + 3, "DCU2\nPort2", "Serial Tally Port", BTT_SELECT, BT_RECT(406, y1, 490, y2),                  \
              path "#DCU2 Port2"),                                                                                   \
    BT_BUTTON(first + 4, "SCU Editor\nPanel Port", "Serial Tally Port", BTT_SELECT, BT_RECT(504, y1, 588, y2),       \
              path "#SCU Editor Panel Port")
#define SERIAL_TYPE_BUTTON(id, name, x, y) \
    BT_BUTTON(id, name, "Tally Type", BTT_TOGGLE, BT_RECT(x, y, x + 84, y + 65), "LOCAL@" SERIAL_TYPE name "#*")

ListDef ls_engsetup_rttly_serialtly[] = {
    SERIAL_TYPES_LIST(5, 1, 0, 207),
    LS_END,
};
// The type buttons' ids are repeated in kTypeButtonId and their path endings in kTypeButtonName;
// all three must change together. Captions follow the chosen group, while the paths keep the names
// R1 to G4.
ButtonDef bt_engsetup_rttly_serialtly[] = {
    SERIAL_PORT_BUTTONS(17, 272, 337, "LOCAL@" SERIAL "@Serial Tally Port"),
    BT_JUMPTO(22, "Source\nAssign", nullptr, BT_RECT(602, 272, 686, 337), "73670001"),
    BT_BUTTON(33, "Group1-4", "Tally Group", BTT_TOGGLE, BT_RECT(112, 360, 196, 425), "LOCAL@" TALLY_GROUP "#Gp1-4"),
    BT_BUTTON(34, "Group5-8", "Tally Group", BTT_TOGGLE, BT_RECT(210, 360, 294, 425), "LOCAL@" TALLY_GROUP "#Gp5-8"),
    SERIAL_TYPE_BUTTON(35, "R1", 308, 360),
    SERIAL_TYPE_BUTTON(36, "R2", 406, 360),
    SERIAL_TYPE_BUTTON(37, "R3", 504, 360),
    SERIAL_TYPE_BUTTON(38, "R4", 602, 360),
    SERIAL_TYPE_BUTTON(51, "G1", 308, 448),
    SERIAL_TYPE_BUTTON(52, "G2", 406, 448),
    SERIAL_TYPE_BUTTON(53, "G3", 504, 448),
    SERIAL_TYPE_BUTTON(54, "G4", 602, 448),
    BT_END,
};

// List 1 has a single row for the chosen port's types. List 2 holds that port's bits, and its id
// must stay equal to SerialTlySrcListID.
ListDef ls_engsetup_rttly_serialtly_srcassign[] = {
    SERIAL_TYPES_LIST(1, 1, 1, 0),
    LS_ROW(2, 3, 8, 100, 126, LS_COLS("Bit No", "Source", ""), LS_COLS(50, 60, 150), LS_COLS(1, 999), 0, 1, 0, 126,
           324, 0),
    LS_END,
};
ButtonDef bt_engsetup_rttly_serialtly_srcassign[] = {
    SERIAL_PORT_BUTTONS(33, 360, 425, "LOCAL@" SRC "@Serial Tally Port"),
    BT_BUTTON(49, "Source\nAddress\nSet", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513),
              "LOCAL@" SRC "@Source Address Set#*"),
    BT_BUTTON(50, "Clear", nullptr, BTT_EXECUTE, BT_RECT(210, 448, 294, 513), "LOCAL@" SRC "@Clear#*"),
    BT_BUTTON(51, "All Clear", nullptr, BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL@" SRC "@All Clear#*"),
    BT_END,
};
// Bit No is 1-based for the operator, while the daemon's lines and commands count bits from 0. The
// second row is also addressed by position when the page is locked.
KnobDef nb_engsetup_rttly_serialtly_srcassign[] = {
    NB_ROW(1, "Bit No", NBF_INT, 1, 128, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Source Address", NBF_INT, 1, 1024, "Panel@Common@Knob1", 10),
    NB_END,
};
#undef SERIAL_TYPES_LIST
#undef SERIAL_PORT_BUTTONS
#undef SERIAL_TYPE_BUTTON

// ================================================================ steps

namespace {

// Subscriptions made on entry to Parallel Tally and dropped together on leaving it. The Set page
// adds none.
EngSetupSubs g_paraSubs;

template <size_t N>
void put(char (&field)[N], const char* text)
{
    // The bound comes from the array type, so this works on real char arrays only, not on
    // pointers. Null text is stored as an empty string.
    qlx_strncpy(field, text ? text : "", N);
}
const char* dcuText() { return ParaTlyDevice == 1 ? "DCU2" : "DCU1"; }

void writeSlotsAndPorts()
{
    for (auto& dcu : ParaTly)
        for (int r = 0; r < RTTLY_PARA_ROWS; ++r) {
            // Row 60, for example, gets slot 60 / 54 + 2 = 3 and port 60 % 54 + 1 = 7, the inverse
            // of RtTly_ParaRow.
            snprintf(dcu[r].slot, sizeof dcu[r].slot, "%d", r / 54 + 2);
            snprintf(dcu[r].port, sizeof dcu[r].port, "%d", r % 54 + 1);
        }
}

void unassign(ParallelTallyRecord& p)
{
    // Slot and port stay, because they name the row itself; only what is assigned to it goes.
    p.src_dest[0] = p.address[0] = p.name[0] = p.level[0] = p.tally_type[0] = '\0';
}

// The list's cells pointed at the shown DCU's records.
void pointCells()
{
    for (int r = 0; r < RTTLY_PARA_ROWS; ++r) {
        const ParallelTallyRecord& p = ParaTly[ParaTlyDevice][r];
        int c = 0;
        // The cells get pointers into the global records, which is why later lines need only a
        // redraw. Only a change of DCU requires pointing them again.
        for (const char* f : {p.slot, p.port, p.src_dest, p.name, p.level, p.tally_type})
            LS_SetData(1, c++, r, f);
    }
    LS_SetNData(1, RTTLY_PARA_ROWS);
}

void selectRow(int row)
{
    // List line and both knobs are set from the one row number, so the three always agree after a
    // selection.
    ParaTlySelect = row;
    LS_SetNowLine(1, row);
    NB_SetVar(1, row / 54 + 2);
    NB_SetVar(2, row % 54 + 1);
}

void showDevice(const char* value)
{
    // Text other than DCU1 or DCU2 keeps the DCU now shown.
    const int dcu = strcmp(value, "DCU1") == 0 ? 0 : strcmp(value, "DCU2") == 0 ? 1 : ParaTlyDevice;
    if (dcu != ParaTlyDevice) {
        // Must be set before pointCells, which picks the table by it. The selected row number is
        // kept, so the same slot and port stay selected on the other DCU.
        ParaTlyDevice = dcu;
        pointCells();
        LS_RedrawData(1);
    }
    SendDummyTally("LOCAL@" PARA "@Device", value);
}

}  // namespace

int RtTly_ParaRow(int slot, int port)
{
    // 109 is 2 * 54 + 1, the sum for the first row. Slot 2 port 1 gives 108 + 1 - 109 = 0, and
    // slot 6 port 54 gives 324 + 54 - 109 = 269.
    const int r = slot * 54 + port - 109;
    // A result outside the table goes to the first or last row, so callers can index with it
    // unchecked.
    return r < 0 ? 0 : r >= RTTLY_PARA_ROWS ? RTTLY_PARA_ROWS - 1 : r;
}

int RtTly_ParaLine(const char* value)
{
    // "KILL" empties the assignments of both DCUs, not just the shown one, and leaves the row
    // selection as it was.
    if (value && strcmp(value, "KILL") == 0) {
        for (auto& dcu : ParaTly)
            for (auto& p : dcu)
                unassign(p);
        LS_RedrawData(1);
        return -1;
    }
    EngSetupFields f(value, 8);
    if (!value || f.n < 8)
        return -1;
    // Line order is DCU, slot, port, Src/Dest, address, name, level, type. "2,3,7,..." goes to
    // ParaTly[1][60]. A DCU other than 1 or 2 is refused, since it indexes the table directly.
    const int dcu = atoi(f.at(0));
    if (dcu != 1 && dcu != 2)
        return -1;
    const int r = RtTly_ParaRow(atoi(f.at(1)), atoi(f.at(2)));
    ParallelTallyRecord& p = ParaTly[dcu - 1][r];
    put(p.slot, f.at(1));
    put(p.port, f.at(2));
    put(p.src_dest, f.at(3));
    put(p.address, f.at(4));
    put(p.name, f.at(5));
    put(p.level, f.at(6));
    put(p.tally_type, f.at(7));
    // The cells already point at the record, so nothing is handed to the list again. A line for
    // the DCU not shown is stored too and appears on switching.
    LS_RedrawData(1);
    return r;
}

void RtTly_ParaReset()
{
    for (auto& dcu : ParaTly)
        for (auto& p : dcu)
            unassign(p);
    // Slot and port texts are rewritten as well, because a daemon line overwrites them with its
    // own.
    writeSlotsAndPorts();
    ParaTlyDevice = 0;
    ParaTlySelect = 0;
}

namespace {

// ---- Parallel Tally ----

int paratly_create(int on)
{
    if (!on)
        return g_paraSubs.removeAll();
    g_paraSubs.add("%s", PARA "@List");
    // Needed on each entry: on a first visit no line has come yet, and every row must still show
    // its slot and port.
    writeSlotsAndPorts();
    pointCells();
    // Returns to the row chosen on the last visit, also when coming back from Set, and puts the
    // knobs on it.
    selectRow(ParaTlySelect);
    SendDummyTally("LOCAL@" PARA "@Device", dcuText());
    // Set (51) is left out of this list, since it only jumps; the Set page passes its own buttons.
    EngSetup_LockButtons({49, 50, 52});
    return 0;
}

int paratly_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY && IsPath(ax, PARA "@List")) {
        RtTly_ParaLine((const char*)bx);
    } else if (type == LMSG_LISTSEL && (int)ax == 1) {
        const int r = (int)bx;
        // Rows outside the table are ignored, because the selection is later used as an index
        // without another check.
        if (r >= 0 && r < RTTLY_PARA_ROWS)
            selectRow(r);
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" PARA "@Device")) {
        showDevice(bx ? (const char*)bx : "");
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" PARA "@Clear")) {
        const ParallelTallyRecord& p = ParaTly[ParaTlyDevice][ParaTlySelect];
        // Names the row by DCU, slot and port, such as "#1,3,7". The row empties on screen only
        // once the daemon reports it.
        Net_SendCommandFormat("put " PARA_CLEAR "#%d,%s,%s", ParaTlyDevice + 1, p.slot, p.port);
    } else if (type == LMSG_KNOBVAR && ((int)ax == 1 || (int)ax == 2)) {
        // One knob gives one coordinate, and the other is taken from the selected row. From row 60
        // (slot 3, port 7), turning Slot to 4 gives 4 * 54 + 7 - 109 = 114.
        const int slot = ParaTlySelect / 54 + 2, port = ParaTlySelect % 54 + 1, v = (int)bx;
        const int r = (int)ax == 1 ? RtTly_ParaRow(v, port) : RtTly_ParaRow(slot, v);
        ParaTlySelect = r;
        LS_SetNowLine(1, r);
    }
    return 0;
}

// ---- Set ----

void setShow()
{
    // Indexed by list, row, then caption or value. The values are pointers into ParaTlySet, so
    // after an edit the proc only redraws.
    const char* const cells[3][3][2] = {
        {{"Device", ParaTlySet.dcu}, {"Slot", ParaTlySet.slot}, {"Output", ParaTlySet.port}},
        {{"Src/Dest", ParaTlySet.src_dest}, {"Address", ParaTlySet.address}, {"Level", ParaTlySet.level}},
        {{"Type", ParaTlySet.tally_type}, {nullptr, nullptr}, {nullptr, nullptr}},
    };
    for (int l = 0; l < 3; ++l) {
        // The third list has one row; stopping there keeps the null fillers of the table from
        // reaching the list.
        const int rows = l == 2 ? 1 : 3;
        for (int r = 0; r < rows; ++r) {
            LS_SetData(l + 1, 0, r, cells[l][r][0]);
            LS_SetData(l + 1, 1, r, cells[l][r][1]);
        }
        LS_SetNData(l + 1, rows);
        LS_RedrawData(l + 1);
    }
}

int paratlyset_create(int on)
{
    if (!on)
        return 0;
    // Relies on ParaTlyDevice and ParaTlySelect as Parallel Tally left them; both start at 0, so
    // the first row of DCU1 is the default.
    const ParallelTallyRecord& p = ParaTly[ParaTlyDevice][ParaTlySelect];
    put(ParaTlySet.dcu, dcuText());
    put(ParaTlySet.slot, p.slot);
    put(ParaTlySet.port, p.port);
    // An unassigned row opens with usable starting values: Src, address 1, level 1, type R1.
    // Execute therefore has every field filled even if no knob is touched.
    put(ParaTlySet.src_dest, *p.src_dest ? p.src_dest : "Src");
    put(ParaTlySet.address, *p.address ? p.address : "1");
    // A "-" counts as no level, like an empty text, because the knob needs a number.
    put(ParaTlySet.level, *p.level && strcmp(p.level, "-") != 0 ? p.level : "1");
    put(ParaTlySet.tally_type, *p.tally_type ? p.tally_type : "R1");
    setShow();
    // The knobs are set from the copy after the defaults are in, so they start on the values shown
    // in the lists.
    NB_SetVar(1, atoi(ParaTlySet.address));
    NB_SetVar(2, atoi(ParaTlySet.level));
    NB_SetVar(3, tlygroup_getnum(ParaTlySet.tally_type));
    SendDummyTally("LOCAL@" PARA "@Set@Src/Dest", ParaTlySet.src_dest);
    EngSetup_LockButtons({33, 34, 54});
    // One call for each of the page's three knob rows; a new knob here needs the count changed.
    if (EngSetup_Locked())
        for (int i = 0; i < 3; ++i)
            NB_PopTable();
    return 0;
}

int paratlyset_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" PARA "@Set@Src/Dest")) {
        put(ParaTlySet.src_dest, bx ? (const char*)bx : "");
        LS_RedrawData(2);
        SendDummyTally("LOCAL@" PARA "@Set@Src/Dest", ParaTlySet.src_dest);
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" PARA "@Set@Execute")) {
        // Sends DCU, slot, port, Src/Dest, address, level and type, the same order as a list line
        // but without the name. An example is "#1,3,7,Src,12,1,R1".
        Net_SendCommandFormat("put " PARA "@Set#%d,%s,%s,%s,%s,%s,%s", ParaTlyDevice + 1, ParaTlySet.slot,
                              ParaTlySet.port, ParaTlySet.src_dest, ParaTlySet.address, ParaTlySet.level,
                              ParaTlySet.tally_type);
        // Goes back to Parallel Tally, whose create function subscribes to the list again and so
        // gets the result from the daemon.
        GL_CreatePage = RTTLY_PARA_PAGE;
    } else if (type == LMSG_KNOBVAR) {
        const int v = (int)bx;
        switch ((int)ax) {
        case 1: snprintf(ParaTlySet.address, sizeof ParaTlySet.address, "%d", v); break;
        // Written as one digit: 3 becomes "3", and a negative value becomes "0".
        case 2: ParaTlySet.level[0] = (char)('0' + (v < 0 ? 0 : v % 10)), ParaTlySet.level[1] = '\0'; break;
        case 3: put(ParaTlySet.tally_type, tlygroup_getname(v)); break;
        default: return 0;
        }
        // Address and level are in list 2 and the type in list 3; both are redrawn whichever knob
        // moved.
        LS_RedrawData(2);
        LS_RedrawData(3);
    }
    return 0;
}

}  // namespace

// ================================================================ serial tally

const char SerialTlyPortlist[RTTLY_SERIAL_PORTS][23] = {"DCU1 Port1", "DCU1 Port2", "DCU2 Port1", "DCU2 Port2",
                                                         "SCU Editor Panel Port"};
// The same ports in the same order as SerialTlyPortlist, spelled as the source bit paths need
// them. A port number indexes both tables, so their order must match.
const char SerialTlySrcPortCmd[RTTLY_SERIAL_PORTS][64] = {"DCU1@Port1", "DCU1@Port2", "DCU2@Port1", "DCU2@Port2",
                                                          "SCU@Editor Panel Port"};
SerialTallyRecord SerialTly[RTTLY_SERIAL_PORTS];
SerialTallySrcRecord SerialTlySrc[RTTLY_SERIAL_PORTS][RTTLY_SERIAL_BITS];
// TallyGroup is 0 for groups 1-4 and 1 for groups 5-8. A SerialTlySrcAddress of 0 means no address
// is chosen.
int TallyGroup = 0, SerialTlySelect = 0, SerialTlySrcPort = 0, SerialTlySrcSelect = 0, SerialTlySrcAddress = 0;

namespace {

const int SerialTlySrcListID = 2;
// The type buttons in table order R1, G1, R2, G2 … G4 and their ids.
const char* const kTypeButtonName[8] = {"R1", "G1", "R2", "G2", "R3", "G3", "R4", "G4"};
// Parallel to kTypeButtonName. The position b gives the type index b + 1, or b + 9 with groups
// 5-8: "G2" is at 3 and stands for index 4 or 12.
const int kTypeButtonId[8] = {35, 51, 36, 52, 37, 53, 38, 54};

EngSetupSubs g_serialSubs, g_srcSubs;

// A whole decimal number in lo..hi, else -1.
int number(const char* text, int lo, int hi)
{
    if (!text || !*text)
        return -1;
    char* end = nullptr;
    const long v = strtol(text, &end, 10);
    // Trailing characters fail the whole text, so "12x" gives -1. Since -1 marks failure, lo must
    // not be negative.
    return *end || v < lo || v > hi ? -1 : (int)v;
}

int portByName(const char* name)
{
    // The name must match completely; a null name skips the loop and gives -1.
    for (int i = 0; name && i < RTTLY_SERIAL_PORTS; ++i)
        if (strcmp(SerialTlyPortlist[i], name) == 0)
            return i;
    return -1;
}

// The first port whose text in the table (names or commands) the path holds, -1 for none.
template <size_t N>
int portInPath(const char* path, const char (&texts)[RTTLY_SERIAL_PORTS][N])
{
    // A substring search, so no text in a table may be contained in another of the same table, or
    // the earlier one would win.
    for (int i = 0; path && i < RTTLY_SERIAL_PORTS; ++i)
        if (strstr(path, texts[i]))
            return i;
    return -1;
}

void freeSlots(SerialTallyRecord& t, int from)
{
    for (int s = from; s < RTTLY_SERIAL_SLOTS; ++s) {
        // A free slot is "-" with type 0. Both matter: RtTly_SerialToggle stops at the "-", and
        // holdsType compares the number.
        put(t.type_name[s], "-");
        t.type[s] = 0;
    }
}

void pointTypeCells(int row, int port)
{
    const SerialTallyRecord& t = SerialTly[port];
    // Row and port are separate because Serial Tally lists every port on its own row, while Source
    // Assign shows its chosen port in row 0.
    LS_SetData(1, 0, row, t.port);
    for (int s = 0; s < RTTLY_SERIAL_SLOTS; ++s)
        LS_SetData(1, s + 1, row, t.type_name[s]);
}

// An invalid port becomes port 0, not the nearest one.
int clampPort(int port) { return port >= 0 && port < RTTLY_SERIAL_PORTS ? port : 0; }

bool holdsType(const SerialTallyRecord& t, int index)
{
    // Callers pass an index of 1 or more, so the 0 of a free slot cannot match.
    for (int s = 0; s < RTTLY_SERIAL_SLOTS; ++s)
        if (t.type[s] == index)
            return true;
    return false;
}

}  // namespace

bool RtTly_SerialTypes(int port, const char* value)
{
    EngSetupFields f(value, RTTLY_SERIAL_SLOTS);
    if (port < 0 || port >= RTTLY_SERIAL_PORTS || !f.ok)
        return false;
    SerialTallyRecord& t = SerialTly[port];
    int slot = 0;
    for (int i = 0; i < RTTLY_SERIAL_SLOTS; ++i) {
        // Accepted values are 0 to 16, where 0 is an empty slot.
        const int index = number(f.at(i), 0, 16);
        if (index < 0)
            return false;
        // Taken slots are packed to the front: "3,0,5,0" stores 3 and 5 and frees the rest. slot
        // cannot pass i, so the writes stay inside the record.
        if (index) {
            put(t.type_name[slot], SerialTlyTypetbl[index]);
            t.type[slot++] = index;
        }
    }
    freeSlots(t, slot);
    return true;
}

int RtTly_SerialBitLine(const char* path, const char* value)
{
    // The port is in the path, while the value holds only bit, source address and name.
    const int port = portInPath(path, SerialTlySrcPortCmd);
    EngSetupFields f(value, 3);
    if (port < 0 || !f.ok)
        return -1;
    // Counted from 0 on the wire: bit 0 is the row shown as "1".
    const int bit = number(f.at(0), 0, RTTLY_SERIAL_BITS - 1);
    if (bit < 0)
        return -1;
    SerialTallySrcRecord& b = SerialTlySrc[port][bit];
    // A source that is not a valid address, such as 0, clears the bit's source and name together,
    // so no name is left without its address.
    if (number(f.at(1), 1, RTTLY_ADDRS) > 0) {
        qlx_strncpy(b.source, f.at(1), 5);
        qlx_strncpy(b.name, f.at(2), 17);
    } else {
        b.source[0] = b.name[0] = '\0';
    }
    return bit;
}

std::string RtTly_SerialToggle(int port, int index)
{
    const SerialTallyRecord& t = SerialTly[clampPort(port)];
    std::string v;
    int n = 0;
    bool held = false;
    // Copies the held types except the toggled one. The stop at the first "-" is right because
    // taken slots come first.
    for (int s = 0; s < RTTLY_SERIAL_SLOTS && strcmp(t.type_name[s], "-") != 0; ++s) {
        if (t.type[s] == index) {
            held = true;
            continue;
        }
        v += (n++ ? "," : "") + std::to_string(t.type[s]);
    }
    // All slots hold other types, so there is no room to add one; the empty result tells the
    // caller to send nothing.
    if (n == RTTLY_SERIAL_SLOTS)
        return "";
    // A type not held is appended. With four slots holding 1, 3, 5, toggling 7 gives "1,3,5,7" and
    // toggling 3 gives "1,5,0,0".
    if (!held)
        v += (n++ ? "," : "") + std::to_string(index);
    // Padded with zeros because the command carries a value for each slot; dropping the last type
    // gives all zeros.
    for (; n < RTTLY_SERIAL_SLOTS; ++n)
        v += n ? ",0" : "0";
    return v;
}

void RtTly_SerialReset()
{
    for (int p = 0; p < RTTLY_SERIAL_PORTS; ++p) {
        put(SerialTly[p].port, SerialTlyPortlist[p]);
        freeSlots(SerialTly[p], 0);
        for (int b = 0; b < RTTLY_SERIAL_BITS; ++b) {
            SerialTallySrcRecord& r = SerialTlySrc[p][b];
            snprintf(r.bit, sizeof r.bit, "%d", b + 1);
            r.source[0] = r.name[0] = '\0';
        }
    }
    TallyGroup = SerialTlySelect = SerialTlySrcPort = SerialTlySrcSelect = SerialTlySrcAddress = 0;
}

namespace {

// ---- Serial Tally ----

void serialtly_buttondisp()
{
    // The list's current line decides the port, so callers move the line before calling this.
    SerialTlySelect = clampPort(LS_GetNowLine(1));
    const SerialTallyRecord& t = SerialTly[SerialTlySelect];
    SendDummyTally("LOCAL@" SERIAL "@Serial Tally Port", SerialTlyPortlist[SerialTlySelect]);
    // Groups 5-8 use the type indices 9 to 16, groups 1-4 the indices 1 to 8.
    const int shift = TallyGroup == 1 ? 8 : 0;
    for (int b = 0; b < 8; ++b) {
        const int index = b + 1 + shift;
        BT_SetCaption(kTypeButtonId[b], SerialTlyTypetbl[index]);
        // Lights the button when the selected port holds that type. The path uses the fixed button
        // name, not the new caption.
        SendDummyTally((std::string("LOCAL@" SERIAL_TYPE) + kTypeButtonName[b]).c_str(),
                       Bool(holdsType(t, index)));
    }
}

void serialtly_group()
{
    // The two group buttons are set as a pair, so exactly one is on; the captions and lamps of the
    // type buttons then follow the group.
    BT_SetStatus(33, TallyGroup == 1 ? BTS_OFF : BTS_ON);
    BT_SetStatus(34, TallyGroup == 1 ? BTS_ON : BTS_OFF);
    serialtly_buttondisp();
}

int serialtly_create(int on)
{
    if (!on)
        return g_serialSubs.removeAll();
    for (const char* name : SerialTlyPortlist)
        g_serialSubs.add(SERIAL_TYPE "%s", name);
    g_serialSubs.add("%s", TALLY_GROUP);
    for (int p = 0; p < RTTLY_SERIAL_PORTS; ++p) {
        put(SerialTly[p].port, SerialTlyPortlist[p]);
        // Old types are dropped on entry, and the rows show "-" until the subscribed tallies
        // refill them.
        freeSlots(SerialTly[p], 0);
        pointTypeCells(p, p);
    }
    LS_SetNData(1, RTTLY_SERIAL_PORTS);
    LS_SetNowLine(1, 0);
    SerialTlySelect = 0;
    // The group chosen on the last visit is kept.
    if (TallyGroup != 1)
        TallyGroup = 0;
    serialtly_group();
    EngSetup_LockButtons({17, 18, 19, 20, 21, 33, 34, 35, 36, 37, 38, 51, 52, 53, 54});
    return 0;
}

void serialtly_tallytypeput(const char* path)
{
    // The button is known by the text after the last "@", looked up in kTypeButtonName; an unknown
    // ending sends nothing.
    const char* tail = strrchr(path, '@');
    int b = 0;
    while (tail && b < 8 && strcmp(tail + 1, kTypeButtonName[b]) != 0)
        ++b;
    if (!tail || b == 8)
        return;
    const int port = clampPort(LS_GetNowLine(1));
    // Sends the port's complete new type list, not just the one change. The lamps move when the
    // daemon's tally comes back.
    const std::string v = RtTly_SerialToggle(port, b + 1 + (TallyGroup == 1 ? 8 : 0));
    if (!v.empty())
        Net_SendCommandFormat("put " SERIAL_TYPE "%s#%s", SerialTlyPortlist[port], v.c_str());
}

int serialtly_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* path = (const char*)ax;
    if (type == MSG_TALLY && path && strncmp(path, SERIAL_TYPE, strlen(SERIAL_TYPE)) == 0) {
        // What follows the prefix is the port name, so the path must end with it.
        const int port = portByName(path + strlen(SERIAL_TYPE));
        if (port >= 0 && RtTly_SerialTypes(port, (const char*)bx)) {
            LS_RedrawData(1);
            // Other ports only need their list row redrawn; the buttons show the selected port
            // alone.
            if (port == LS_GetNowLine(1))
                serialtly_buttondisp();
        }
    } else if (type == LMSG_LISTSEL && (int)ax == 1) {
        if ((int)bx >= 0 && (int)bx < RTTLY_SERIAL_PORTS)
            LS_SetNowLine(1, (int)bx);
        serialtly_buttondisp();
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" SERIAL "@Serial Tally Port")) {
        const int port = portByName((const char*)bx);
        // An unknown or missing port name leaves the selection alone.
        if (port >= 0) {
            LS_SetNowLine(1, port);
            serialtly_buttondisp();
        }
    } else if (type == LMSG_BTNSEL && path && strstr(path, "LOCAL@" SERIAL "@Tally Type")) {
        serialtly_tallytypeput(path);
    } else if (type == LMSG_BTNSEL && path && strstr(path, "LOCAL@" TALLY_GROUP)) {
        TallyGroup = SameText((const char*)bx, "Gp5-8") ? 1 : 0;
        serialtly_group();
    }
    return 0;
}

// ---- Source Assign ----

void srcShowPort()
{
    pointTypeCells(0, SerialTlySrcPort);
    LS_SetNData(1, 1);
    LS_RedrawData(1);
    SendDummyTally("LOCAL@" SRC "@Serial Tally Port", SerialTlyPortlist[SerialTlySrcPort]);
}

void srcPointBits()
{
    // All the bit cells are pointed again because they refer to one port's records and the port
    // may have changed.
    for (int b = 0; b < RTTLY_SERIAL_BITS; ++b) {
        const SerialTallySrcRecord& r = SerialTlySrc[SerialTlySrcPort][b];
        LS_SetData(SerialTlySrcListID, 0, b, r.bit);
        LS_SetData(SerialTlySrcListID, 1, b, r.source);
        LS_SetData(SerialTlySrcListID, 2, b, r.name);
    }
    LS_SetNData(SerialTlySrcListID, RTTLY_SERIAL_BITS);
    LS_RedrawData(SerialTlySrcListID);
}

// Knob 2 from the current bit: its source when it has one, else no value.
void srcKnobFromBit()
{
    const int now = LS_GetNowLine(SerialTlySrcListID);
    // Takes the selection from the list line, so the line must be moved before this is called.
    SerialTlySrcSelect = now >= 0 && now < RTTLY_SERIAL_BITS ? now : 0;
    const int a = number(SerialTlySrc[SerialTlySrcPort][SerialTlySrcSelect].source, 1, RTTLY_ADDRS);
    // A bit without a source leaves 0 here, and Source Address Set then sends nothing until knob 2
    // is turned.
    SerialTlySrcAddress = a > 0 ? a : 0;
    if (SerialTlySrcAddress)
        NB_SetVar(2, SerialTlySrcAddress);
    else
        NB_InvalidVar(2);
}

void srcSendBit(int address)
{
    if (SerialTlySrcSelect < 0 || SerialTlySrcSelect >= RTTLY_SERIAL_BITS)
        return;
    // The bit goes out 0-based: address 12 on the row shown as "5" sends "#4,12". Address 0 is
    // what the Clear button sends.
    Net_SendCommandFormat("put " SRC "@%s@Bit#%d,%d", SerialTlySrcPortCmd[SerialTlySrcPort], SerialTlySrcSelect,
                          address);
}

int srcAllClearYes(MsgArg port)
{
    // The port arrives as the argument given when the window was opened, so the answer applies to
    // the port shown at that moment.
    Net_SendCommandFormat("put " SRC "@%s@All Clear#", SerialTlySrcPortCmd[clampPort((int)port)]);
    return 0;
}

int srcassign_create(int on)
{
    if (!on)
        return g_srcSubs.removeAll();
    // Starts on the port selected on Serial Tally; the port buttons here change only
    // SerialTlySrcPort and leave that selection alone.
    SerialTlySrcPort = clampPort(SerialTlySelect);
    // Reached by page number, the port rows may not have been written yet.
    for (int p = 0; p < RTTLY_SERIAL_PORTS; ++p) {
        put(SerialTly[p].port, SerialTlyPortlist[p]);
        // An empty first type name means the record has not been filled at all. Filled records are
        // kept, so the types show at once.
        if (!SerialTly[p].type_name[0][0])
            freeSlots(SerialTly[p], 0);
    }
    // All ports are subscribed, not only the shown one, so a port button can switch the display
    // from records already held.
    for (const char* name : SerialTlyPortlist)
        g_srcSubs.add(SERIAL_TYPE "%s", name);
    g_srcSubs.add("%s", TALLY_GROUP);
    for (const char* cmd : SerialTlySrcPortCmd)
        g_srcSubs.add(SRC "@%s@List", cmd);
    srcShowPort();
    for (auto& port : SerialTlySrc)
        for (int b = 0; b < RTTLY_SERIAL_BITS; ++b)
            snprintf(port[b].bit, sizeof port[b].bit, "%d", b + 1);
    srcPointBits();
    // The line goes to the first bit before srcKnobFromBit reads it.
    LS_SetNowLine(SerialTlySrcListID, 0);
    SerialTlySrcSelect = 0;
    NB_SetVar(1, 1);
    srcKnobFromBit();
    EngSetup_LockButtons({33, 34, 35, 36, 37, 49, 50, 51});
    // Only the Source Address row is passed. Bit No just chooses a row, so it is not included.
    if (EngSetup_Locked())
        NB_PopTable2(&nb_engsetup_rttly_serialtly_srcassign[1]);
    return 0;
}

bool srcTypeTally(const char*, const char* path, const char* value)
{
    const int port = portInPath(path, SerialTlyPortlist);
    // Types are stored for whichever port they belong to, but only the shown port is redrawn.
    if (port >= 0 && RtTly_SerialTypes(port, value) && port == SerialTlySrcPort)
        srcShowPort();
    return true;
}

bool srcBitTally(const char*, const char* path, const char* value)
{
    const int bit = RtTly_SerialBitLine(path, value);
    // A refused line still returns true, like an accepted one.
    if (bit < 0)
        return true;
    srcPointBits();
    const int now = LS_GetNowLine(SerialTlySrcListID);
    // A line for another bit does not move the selection; knob 1 is put on the selected row.
    if (bit != now)
        NB_SetVar(1, now + 1);
    srcKnobFromBit();
    return true;
}

void srcPortButton(const char* value)
{
    const int port = portByName(value);
    if (port < 0)
        return;
    // Set first, since the three calls below all read it. The list line stays, so the same bit
    // number is shown for the new port.
    SerialTlySrcPort = port;
    srcShowPort();
    srcPointBits();
    srcKnobFromBit();
}

void srcAddressSet()
{
    // Guards against the 0 that stands for no address, which would otherwise be sent as a clear.
    if (SerialTlySrcAddress >= 1 && SerialTlySrcAddress <= RTTLY_ADDRS)
        srcSendBit(SerialTlySrcAddress);
}

void srcAllClear()
{
    EngSetup_ConfirmWindow("Source Assign Table",
                           "This operation will cause Source Assign\nTable to be cleared.\n\nContinue?",
                           srcAllClearYes, SerialTlySrcPort);
}

// The serial tally tallies, tried in this order: the port types, then the source bits.
const routes::Route<routes::PathHandler> kSrcTallies[] = {
    {SERIAL_TYPE, routes::CONTAINS, srcTypeTally},
    {SRC, routes::CONTAINS, srcBitTally},
};
// Clear shares srcSendBit with the address button, with a fixed 0 as address. It acts on the
// selected bit, while All Clear asks for confirmation first.
const routes::Route<routes::ValueHandler> kSrcButtons[] = {
    {"LOCAL@" SRC "@Serial Tally Port", routes::EXACT, routes::withValue<srcPortButton>},
    {"LOCAL@" SRC "@Source Address Set", routes::EXACT, routes::call<srcAddressSet>},
    {"LOCAL@" SRC "@Clear", routes::EXACT, routes::callWith<srcSendBit, 0>},
    {"LOCAL@" SRC "@All Clear", routes::EXACT, routes::call<srcAllClear>},
};

int srcassign_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* path = (const char*)ax;
    if (type == MSG_TALLY && path) {
        routes::dispatch(kSrcTallies, path, path, (const char*)bx);
    } else if (type == LMSG_LISTSEL && (int)ax == SerialTlySrcListID) {
        const int r = (int)bx;
        if (r < 0 || r >= RTTLY_SERIAL_BITS)
            return 0;
        LS_SetNowLine(SerialTlySrcListID, r);
        // Picking a row sets both knobs: the number to the 1-based row and the address to that
        // bit's source.
        NB_SetVar(1, r + 1);
        srcKnobFromBit();
    } else if (type == LMSG_BTNSEL) {
        routes::dispatchArg(kSrcButtons, ax, (const char*)bx);
    } else if (type == LMSG_KNOBVAR && (int)ax == 1) {
        const int v = (int)bx;
        if (v >= 1 && v <= RTTLY_SERIAL_BITS) {
            // Unlike a pick in the list, this leaves knob 2 and its address unchanged, so one
            // address can be carried to another bit.
            SerialTlySrcSelect = v - 1;
            LS_SetNowLine(SerialTlySrcListID, SerialTlySrcSelect);
        }
    } else if (type == LMSG_KNOBVAR && (int)ax == 2) {
        const int v = (int)bx;
        // Only remembered here; nothing is sent until Source Address Set is pressed.
        if (v >= 1 && v <= RTTLY_ADDRS)
            SerialTlySrcAddress = v;
    }
    return 0;
}

}  // namespace

// ================================================================ pages

ProcDef pc_engsetup_rttly_paratly = {paratly_proc, paratly_create};
// Each pair holds the message handler first and the create function second.
ProcDef pc_engsetup_rttly_paratly_set = {paratlyset_proc, paratlyset_create};
ProcDef pc_engsetup_rttly_serialtly = {serialtly_proc, serialtly_create};
ProcDef pc_engsetup_rttly_serialtly_srcassign = {srcassign_proc, srcassign_create};

#define RTTLY_OUT_ROW(id, frame, name, ...)                                                                      \
    PAGE_GROUP_ROW(id, PAGE_NAMES("Engineering Setup", "Router/Tally", __VA_ARGS__), frame,                     \
                   PAGE_LS(ls_engsetup_rttly_##name), PAGE_BT(bt_engsetup_rttly_##name),                        \
                   PAGE_NB(nb_engsetup_rttly_##name), PAGE_PC(pc_engsetup_rttly_##name))

// Serial Tally is written out in full because it has no knob table of its own and uses nb_non; the
// macro would paste a name that does not exist.
const PageRecord PageRows_RtTlyOut[] = {
    RTTLY_OUT_ROW(RTTLY_PARA_PAGE, ENGSETUP_RTTLY_MAIN(6), paratly, "Parallel Tally"),
    RTTLY_OUT_ROW(RTTLY_PARA_SET_PAGE, ENGSETUP_RTTLY_SUB(RTTLY_PARA_PAGE, 6), paratly_set, "Parallel Tally", "Set"),
    PAGE_GROUP_ROW(RTTLY_SERIAL_PAGE, PAGE_NAMES("Engineering Setup", "Router/Tally", "Serial Tally"),
                   ENGSETUP_RTTLY_MAIN(7), PAGE_LS(ls_engsetup_rttly_serialtly), PAGE_BT(bt_engsetup_rttly_serialtly),
                   PAGE_NB(nb_non), PAGE_PC(pc_engsetup_rttly_serialtly)),
    RTTLY_OUT_ROW(RTTLY_SERIAL_SRC_PAGE, ENGSETUP_RTTLY_SUB(RTTLY_SERIAL_PAGE, 7), serialtly_srcassign, "Serial Tally",
                  "Source Assign"),
    PAGE_ROWS_END,
};
#undef RTTLY_OUT_ROW
