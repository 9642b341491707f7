// The Aux Bus page of the Aux menu: lists the aux buses with their process values, switches
// and resets the selected bus's process, and turns its five values with the knobs.
#include "pages/opsetup/aux.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "pages/opsetup/opsetup_frame.h"
#include "pages/opsetup/opsetup_text.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Keeps a text table of the aux buses that the list, the knobs and the process button are drawn
// from. Opening the page asks for the values of all buses but subscribes to the selected one; the
// answers arrive as tallies, which update the table and then the widgets. Buttons and knobs only
// send commands and leave the table alone, so a change shows once its tally comes back. One index
// ties the five values together: parameter i is text and list column 3 + i and knob i + 1.
const char AuxAuxPagepath[] = "Aux/Mon@Aux Bus";
// The order is fixed by that index: the five knob values first, then the process at 5 and Unity at
// 6. The leading "@" lets a name be appended straight after the bus number.
const char* const AuxAuxParameter[7] = {"@Video Gain",  "@Y Gain",        "@C Gain", "@Hue Delay",
                                        "@Black Level", "@Video Process", "@Unity"};
char AuxAuxStatus[AUX_BUS_MAX][AUX_TEXTS][AUX_TEXT];
int AuxAuxNowline = 0;
const int AuxAuxListID = 1;

// The column for a bus whose process is off. The AUX Bus row has the same id, 0x11, in both
// columns, so selecting a bus by knob works with either.
KnobDef nb_auxmon_auxbus2[] = {
    NB_ROW(0x11, "AUX Bus", NBF_INT, 1, 48, "Panel@Common@Knob0", 7),
    NB_END,
};
KnobDef nb_auxmon_auxbus[] = {
    NB_ROW(1, "Video Gain", NBF_2DEC, -200, 200, "Panel@Common@Knob0", 5),
    NB_ROW(2, "Y Gain", NBF_2DEC, -200, 200, "Panel@Common@Knob1", 5),
    NB_ROW(3, "C Gain", NBF_2DEC, -200, 200, "Panel@Common@Knob2", 5),
    NB_ROW(4, "Hue Delay", NBF_2DEC, -180, 180, "Panel@Common@Knob3", 5),
    NB_ROW(5, "Black Level", NBF_2DEC, -7.31, 109.59, "Panel@Common@Knob4", 5),
    NB_ROW(0x11, "AUX Bus", NBF_INT, 1, 48, "Panel@Common@Knob0", 10),
    NB_END,
};

namespace {

// Local button paths carry no bus number; the proc adds the selected bus when it sends the real
// command.
const char kLocalProcess[] = "LOCAL@Aux/Mon@Aux Bus@Video Process";
const char kLocalUnity[] = "LOCAL@Aux/Mon@Aux Bus@Unity";
// Index of the process state in a bus's texts, just past the seven fields that a list line fills.
enum { kProcess = 8 };
// The bus list and the AUX Bus knob, which names the bus.
const ListKnob kBusLink = {AuxAuxListID, 0x11, AUX_BUS_MAX, false};

// The list row counts from 0 and buses from 1: row 4 is bus 5, kept at index 4 of AuxAuxStatus.
int selectedBus() { return AuxAuxNowline + 1; }
bool processOn(int bus) { return SameText(AuxAuxStatus[bus - 1][kProcess], "true"); }

// Sends seven commands, one a parameter; "add" for bus 5 starts with "add Aux/Mon@Aux Bus@5@Video
// Gain".
void items(const char* verb, int bus)
{
    for (const char* item : AuxAuxParameter)
        Net_SendCommandFormat("%s %s@%d%s", verb, AuxAuxPagepath, bus, item);
}

void presetStatus()
{
    for (int b = 0; b < AUX_BUS_MAX; ++b) {
        snprintf(AuxAuxStatus[b][0], AUX_TEXT, "%d", b + 1);
        // A single space marks a value not yet received; the knob column tests for it and leaves
        // that knob unset.
        for (int t = 1; t <= 7; ++t)
            snprintf(AuxAuxStatus[b][t], AUX_TEXT, " ");
        // "Off" counts as not on, yet differs from both "true" and "false", so the first process
        // tally is never dropped as unchanged.
        snprintf(AuxAuxStatus[b][kProcess], AUX_TEXT, "Off");
    }
}

void showRow(int bus)
{
    const int r = bus - 1;
    LS_SetData(AuxAuxListID, 0, r, AuxAuxStatus[r][0]);
    // The Bus column takes text 2, not 1; from column 3 on, column and text numbers are equal.
    LS_SetData(AuxAuxListID, 1, r, AuxAuxStatus[r][2]);
    LS_SetData(AuxAuxListID, 2, r, "");
    for (int c = 3; c <= 7; ++c)
        LS_SetData(AuxAuxListID, c, r, AuxAuxStatus[r][c]);
    LS_SetHStatus(AuxAuxListID, r, processOn(bus) ? LST_NORMAL : LST_GREY);
}

// The knob column of the selected bus: only the bus knob while its process is off.
void auxmon_auxbus_status_knobgraydisp()
{
    const int bus = selectedBus();
    if (!processOn(bus)) {
        LS_SetHStatus(AuxAuxListID, bus - 1, LST_GREY);
        NB_Create(nb_auxmon_auxbus2, "");
    } else {
        LS_SetHStatus(AuxAuxListID, bus - 1, LST_NORMAL);
        // The column has to be created before its values are set, since they belong to the knobs
        // of the full column.
        NB_Create(nb_auxmon_auxbus, "");
        for (int i = 0; i < 5; ++i)
            if (!SameText(AuxAuxStatus[bus - 1][3 + i], " "))
                NB_SetDispVar(i + 1, atof(AuxAuxStatus[bus - 1][3 + i]));
    }
    NB_SetVar(0x11, bus);
    LS_RedrawData(AuxAuxListID);
}

void moveTo(int row)
{
    // The old bus must be removed before AuxAuxNowline changes, because selectedBus() reads it;
    // otherwise the old subscription would stay.
    items("remove", selectedBus());
    AuxAuxNowline = row;
    items("add", selectedBus());
}

// The bus number just before the item name in the path (the item's second occurrence when
// it is there twice); -1 when it is not a number of 1 to 48.
int busBefore(const char* path, const char* item)
{
    const char* at = strstr(path, item);
    if (!at)
        return -1;
    if (const char* again = strstr(at + 1, item))
        at = again;
    return OpSetup_NumberBefore(path, at, AUX_BUS_MAX);
}

void listLine(const char* value)
{
    char copy[CMD_LINE_SIZE];
    char* f[8];
    const int bus = OpSetup_ListLine(value, copy, f, AUX_BUS_MAX);
    if (bus < 0)
        return;
    // Text 0 keeps the bus number from presetStatus, and the process state is left as it was
    // because the line does not carry it.
    for (int t = 1; t <= 7; ++t)
        qlx_strncpy(AuxAuxStatus[bus - 1][t], f[t], AUX_TEXT);
    showRow(bus);
    LS_RedrawData(AuxAuxListID);
}

void tally(const char* path, const char* value)
{
    if (!strstr(path, AuxAuxPagepath))
        return;
    if (strstr(path, "@List")) {
        listLine(value);
        return;
    }
    for (int i = 0; i < 5; ++i) {
        if (!strstr(path, AuxAuxParameter[i]))
            continue;
        const int bus = busBefore(path, AuxAuxParameter[i]);
        if (bus < 0)
            return;
        qlx_strncpy(AuxAuxStatus[bus - 1][3 + i], value, AUX_TEXT);
        LS_SetData(AuxAuxListID, 3 + i, bus - 1, AuxAuxStatus[bus - 1][3 + i]);
        LS_RedrawData(AuxAuxListID);
        // Values of other buses go to the table and list only; the knobs show the selected bus.
        if (bus == selectedBus())
            NB_SetDispVar(i + 1, atof(value));
        return;
    }
    // A Unity path matches none of the names tested and ends here, as Unity has no state to show.
    if (!strstr(path, AuxAuxParameter[5]))
        return;
    const int bus = busBefore(path, AuxAuxParameter[5]);
    // An unchanged state stops here, so the knob column is not rebuilt under the operator's hand.
    if (bus < 0 || SameText(AuxAuxStatus[bus - 1][kProcess], value))
        return;
    qlx_strncpy(AuxAuxStatus[bus - 1][kProcess], value, AUX_TEXT);
    LS_SetHStatus(AuxAuxListID, bus - 1, processOn(bus) ? LST_NORMAL : LST_GREY);
    LS_RedrawData(AuxAuxListID);
    if (bus == selectedBus()) {
        auxmon_auxbus_status_knobgraydisp();
        auxmon_auxbus_status_buttondisp();
    }
}

int pc_auxmon_auxbus_create(int on)
{
    if (!on) {
        // The list was read, not subscribed: only the selected bus's items are removed.
        items("remove", selectedBus());
        return 1;
    }
    Net_SendCommandFormat("read %s@List", AuxAuxPagepath);
    for (int b = 1; b <= AUX_BUS_MAX; ++b)
        items("read", b);
    items("add", selectedBus());
    // This blanks the whole table, so the answers to the reads must be stored after it, through
    // MSG_TALLY.
    presetStatus();
    for (int b = 1; b <= AUX_BUS_MAX; ++b)
        showRow(b);
    LS_SetNData(AuxAuxListID, AUX_BUS_MAX);
    // The selected row survives leaving the page and is restored here.
    LS_SetNowLine(AuxAuxListID, AuxAuxNowline);
    auxmon_auxbus_status_buttondisp();
    auxmon_auxbus_status_knobgraydisp();
    return 0;
}

int pc_auxmon_auxbus_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    // Taken before any move, so it is the old bus once moveTo has run; the list case does not use
    // it afterwards.
    const int bus = selectedBus();
    switch (type) {
    case MSG_TALLY: {
        char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
        if (OpSetup_TallyCopy((const void*)ax, (const void*)bx, path, value))
            tally(path, value);
        break;
    }
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR: {
        const int row = ListKnob_Take(kBusLink, type, ax, bx);
        // A negative row means no new selection, so the subscriptions stay untouched.
        if (row < 0)
            break;
        moveTo(row);
        auxmon_auxbus_status_buttondisp();
        // A turned knob leaves the column as it is until the next row touch or process change.
        if (type == LMSG_LISTSEL)
            auxmon_auxbus_status_knobgraydisp();
        break;
    }
    case LMSG_BTNSEL:
        // Sends the opposite of the last known state: with bus 3 on, "put Aux/Mon@Aux Bus@3@Video
        // Process#false".
        if (IsPath(ax, kLocalProcess))
            Net_SendCommandFormat("put %s@%d@Video Process#%s", AuxAuxPagepath, bus, processOn(bus) ? "false" : "true");
        else if (IsPath(ax, kLocalUnity))
            Net_SendCommandFormat("put %s@%d@Unity#true", AuxAuxPagepath, bus);
        break;
    case LMSG_KNOBFVAR:
        // The range check keeps out the bus knob (0x11), which has no parameter, and bx must point
        // to a double. Knob 5 at 12.5 on bus 2 sends "put Aux/Mon@Aux Bus@2@Black Level#12.50".
        if (ax >= 1 && ax <= 5 && bx)
            Net_SendCommandFormat("put %s@%d%s#%.2f", AuxAuxPagepath, bus, AuxAuxParameter[ax - 1], *(double*)bx);
        break;
    case LMSG_KNOBDEFAULT:
        if (ax >= 1 && ax <= 5)
            Net_SendCommandFormat("default %s@%d%s", AuxAuxPagepath, bus, AuxAuxParameter[ax - 1]);
        break;
    default: break;
    }
    return 0;
}

// Fills the table during static initialisation, so its texts are set before a page is opened.
struct AuxStart {
    AuxStart() { AuxBus_ResetState(); }
} gAuxStart;

}  // namespace

// Feeds the toggle button a local tally on its own path, so it follows the selected bus without a
// message to the other side.
void auxmon_auxbus_status_buttondisp()
{
    char line[CMD_LINE_SIZE];
    snprintf(line, sizeof line, "LOCAL@%s@Video Process#%s", AuxAuxPagepath, processOn(selectedBus()) ? "true" : "false");
    SendDummyTally(line);
}

// Resets the data only; nothing is redrawn, sent or unsubscribed.
void AuxBus_ResetState()
{
    presetStatus();
    AuxAuxNowline = 0;
}

// ================================================================ tables and rows

ButtonDef bt_auxmon_auxbus[] = {
    BT_BUTTON(50, "Video\nProcess", nullptr, BTT_TOGGLE, BT_RECT(210, 448, 294, 513), "LOCAL@Aux/Mon@Aux Bus@Video Process#*"),
    BT_BUTTON(51, "Unity", nullptr, BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL@Aux/Mon@Aux Bus@Unity#*"),
    BT_END,
};

ListDef ls_auxmon_auxbus[] = {
    LS_ROW(1, 8, 15, 100, 76, LS_COLS("No", "Bus", nullptr, "V Gain", "Y Gain", "C Gain", "Hue", "Black"),
           LS_COLS(50, 110, 65, 65, 65, 65, 65, 65), LS_COLS(999), 0, 1, 0, 76, 428, 0),
    LS_END,
};

ProcDef pc_auxmon_auxbus = {pc_auxmon_auxbus_proc, pc_auxmon_auxbus_create};

// The page is declared with the bus-only knob column; auxmon_auxbus_status_knobgraydisp puts in
// the full one when the selected bus's process is on.
const PageRecord PageRows_AuxBus[] = {
    PAGE_ROW(0x23110000, PAGE_NAMES("Aux", "Aux Bus"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_auxmon, 1),
                        PAGE_SLOT(OBJ_BT, bt_auxmon_auxbus, 0), PAGE_SLOT(OBJ_LS, ls_auxmon_auxbus, 0),
                        PAGE_SLOT(OBJ_NB, nb_auxmon_auxbus2, 0), PAGE_SLOT(OBJ_PC, &pc_auxmon_auxbus, 0))),
    PAGE_ROWS_END,
};
