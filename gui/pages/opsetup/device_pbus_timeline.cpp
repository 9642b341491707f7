// Device > P-Bus Timeline and its Rewind Action page: list 1 the 24 devices with their names and
// actions, list 2 the action kinds (OFF, Store, Recall, Trigger) with the number chosen for each,
// list 3 the panel's P-Bus control mode; Set, All OFF, Direct Store and Test Fire as
// "Device@P-BUS Timeline" commands, the actions and names from the tallies. Device ID n is
// addressed as n + 1 everywhere. Both pages run on one controller over their own state.
#include "pages/opsetup/device_pbus_timeline.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/opsetup/device_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Each controller function takes a PbusPage that points at one page's globals, and the thin create
// and proc wrappers at the end choose which. Opening a page subscribes to its tallies, blanks the
// device rows and brings back the last selections. After that proc turns messages into changes:
// tallies fill the rows and the control mode, list and knob messages move the selections, and
// buttons send commands. Set and All OFF leave the device rows alone, so a row shows a new action
// once its tally has arrived. The mode gates the buttons, and the knob field must agree with the
// number table now pushed.
PbusTLDev PbusTL_Dev[24], RwAct_Dev[24];
PbusTLAct PbusTL_Act[4], RwAct_Act[4];
// Indexed by kind: OFF, Store, Recall, Trigger. Store and Recall start at 1 and Trigger at 0, the
// lowest values of their knobs; the entry for OFF is not sent.
int PbusTL_ActPort[4] = {1, 1, 1, 0}, RwAct_ActPort[4] = {1, 1, 1, 0};
int PbusTL_DevSel, RwAct_DevSel;
int PbusTL_ActSel, RwAct_ActSel;
// The kind whose number knob table is pushed at present, 0 for none. It differs from the chosen
// kind just until pbustl_actcomplete has swapped the tables.
int PbusTL_Knob, RwAct_Knob;
int PbusCTL_mode, RwActCTL_mode;
char PbusCTL_name[11], RwActCTL_name[11];

namespace {

constexpr int kDevices = 24;
// modeTally compares this path whole, while kNamePart is a beginning that the panel number, the
// device index and "Name Set" follow.
constexpr const char* kModePath = "Engineering Setup@Panel@Device Interface@P-Bus Control";
constexpr const char* kNamePart = "Engineering Setup@DCU@Serial Port Assign@P-Bus@";

// The ID knob counts from 0 like the rows of list 1, but the Action knob counts from 1, so its
// value 3 means row 2, Recall.
KnobDef nb_device_pbustl_pbustl[] = {
    NB_ROW(0x01, "ID", NBF_INT, 0, 23, "Panel@Common@Knob0", 10),
    NB_ROW(0x02, "Action", NBF_INT, 1, 4, "Panel@Common@Knob1", 20),
    NB_END,
};
KnobDef nb_device_pbustl_pbustl_rwact[] = {
    NB_ROW(0x01, "ID", NBF_INT, 0, 23, "Panel@Common@Knob0", 10),
    NB_ROW(0x02, "Action", NBF_INT, 1, 4, "Panel@Common@Knob1", 20),
    NB_END,
};
// All three number tables use knob id 0x03, so proc needs one case for them and files the value
// under the chosen kind. The ranges differ: a trigger may be 0, a store or recall may not.
#define PBUS_NUMBER_KNOBS(name)                                                                              \
    KnobDef name##_store[] = {NB_ROW(0x03, "Store No", NBF_INT, 1, 250, "Panel@Common@Knob2", 7), NB_END};   \
    KnobDef name##_recall[] = {NB_ROW(0x03, "Recall No", NBF_INT, 1, 250, "Panel@Common@Knob2", 7), NB_END}; \
    KnobDef name##_trigger[] = {NB_ROW(0x03, "Trigger No", NBF_INT, 0, 15, "Panel@Common@Knob2", 10), NB_END};
PBUS_NUMBER_KNOBS(nb_device_pbustl_pbustl)
PBUS_NUMBER_KNOBS(nb_device_pbustl_pbustl_rwact)
#undef PBUS_NUMBER_KNOBS

#define PBUS_LISTS(title)                                                                                          \
    LS_ROW(1, 3, 15, 100, 76, LS_COLS("ID", "Name", title), LS_COLS(50, 120, 120), LS_COLS(1, 1, 999), 0, 1, 0, 76, \
           428, 0),                                                                                                \
        LS_ROW(2, 2, 4, 480, 100, LS_COLS("No", "Action"), LS_COLS(50, 120), LS_COLS(1, 999), 0, 1, 0, 100, 210, 0), \
        LS_ROW(3, 1, 1, 480, 250, LS_COLS("P-Bus Control Mode"), LS_COLS(170), LS_COLS(999), 0, 1, 1, 0, 0, 0)
ListDef ls_device_pbustl_pbustl[] = {PBUS_LISTS("Action"), LS_END};
ListDef ls_device_pbustl_pbustl_rwact[] = {PBUS_LISTS("Rewind Action"), LS_END};
#undef PBUS_LISTS

// applyMode greys these buttons by id, so a new or renumbered button has to be entered there too.
// The words after the page's LOCAL prefix must match those tested in pressed.
ButtonDef bt_device_pbustl_pbustl[] = {
    BT_BUTTON(49, "Set", "", BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Set#*"),
    BT_BUTTON(50, "All OFF", "", BTT_EXECUTE, BT_RECT(210, 448, 294, 513), "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@All OFF#*"),
    BT_JUMPTO(52, "Rewind\nAction", "", BT_RECT(406, 448, 490, 513), "53210001"),
    BT_BUTTON(53, "Direct\nStore", "", BTT_TENKEY, BT_RECT(504, 448, 588, 513), "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Direct Store#*"),
    BT_BUTTON(54, "Test Fire", "", BTT_EXECUTE, BT_RECT(602, 448, 686, 513), "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Test Fire#*"),
    BT_END,
};
// Ids 52 and 53 do not exist on this page, which is why applyMode leaves them out when main is
// false.
ButtonDef bt_device_pbustl_pbustl_rwact[] = {
    BT_BUTTON(49, "Rewind\nAction Set", "", BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Set#*"),
    BT_BUTTON(50, "All OFF", "", BTT_EXECUTE, BT_RECT(210, 448, 294, 513), "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@All OFF#*"),
    BT_BUTTON(54, "Test Fire", "", BTT_EXECUTE, BT_RECT(602, 448, 686, 513), "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@Test Fire#*"),
    BT_END,
};

// What tells the two pages apart.
struct PbusPage {
    // The descriptor itself is const, but the state behind its pointers is not: the functions
    // below write through them. This array must hold kDevices entries.
    PbusTLDev* dev;
    PbusTLAct* act;
    // Remembers one number per kind, so going from Store to Trigger and back brings the store
    // number back.
    int* actPort;
    int* devSel;
    int* actSel;
    int* knob;
    int* mode;
    // Points at an 11 byte buffer. The size is lost through the pointer, so modeTally has to pass
    // 11 itself.
    char* modeName;
    const KnobDef* numberKnob[4];  // by kind; none for OFF
    const char* itemPath;          // the devices' action items, the device number follows
    const char* local;             // prefix of the page's LOCAL buttons
    const char* testFire;          // the whole Test Fire line
    bool main;                     // Tally Back, Direct Store and the jump button
};
// The initialisers follow the order of the fields in PbusPage. The device number is appended
// straight to itemPath, which must therefore end in "@": ID 0 gives "Device@P-BUS Timeline@Action
// Assign@0@1".
const PbusPage kMain = {PbusTL_Dev, PbusTL_Act, PbusTL_ActPort, &PbusTL_DevSel, &PbusTL_ActSel, &PbusTL_Knob,
                        &PbusCTL_mode, PbusCTL_name,
                        {nullptr, nb_device_pbustl_pbustl_store, nb_device_pbustl_pbustl_recall,
                         nb_device_pbustl_pbustl_trigger},
                        "Device@P-BUS Timeline@Action Assign@0@", "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@",
                        "put Device@P-BUS Timeline@Test Fire@P-BUS@0#true", true};
const PbusPage kRwact = {RwAct_Dev, RwAct_Act, RwAct_ActPort, &RwAct_DevSel, &RwAct_ActSel, &RwAct_Knob,
                         &RwActCTL_mode, RwActCTL_name,
                         {nullptr, nb_device_pbustl_pbustl_rwact_store, nb_device_pbustl_pbustl_rwact_recall,
                          nb_device_pbustl_pbustl_rwact_trigger},
                         "Device@P-BUS Timeline@Rewind Action@Set@0@0@",
                         "LOCAL@Device@P-Bus Timeline@P-Bus Timeline@Rewind Action@",
                         "put Device@P-BUS Timeline@Rewind Action@Test Fire@P-BUS@0#true", false};

// The index is the kind used by actSel, actPort and numberKnob. The words go out in the put
// commands as well as onto the screen, so changing one changes the command.
const char* const kKind[4] = {"OFF", "Store", "Recall", "Trigger"};

// The page whose Direct Store keypad is open (only the main page has one).
const PbusPage* gKeypadPage = nullptr;

// Opening and closing go through the same paths with "add" or "remove", so what was subscribed is
// also given back. The name path counts devices from 0 and the action path from 1: the first
// device is "@0@Name Set" in one and "1" in the other.
void subscribe(const PbusPage& p, const char* verb)
{
    Net_SendCommandFormat("%s %s", verb, kModePath);
    for (int a = 1; a <= kDevices; ++a) {
        Net_SendCommandFormat("%s %s%d@%d@Name Set", verb, kNamePart, SYS_MyPnl, a - 1);
        Net_SendCommandFormat("%s %s%d", verb, p.itemPath, a);
    }
}

// Writes all 24 rows again even when a tally changed a single one; list 1 takes its texts from
// here alone.
void showDevices(const PbusPage& p)
{
    for (int i = 0; i < kDevices; ++i) {
        LS_SetData(1, 0, i, p.dev[i].id);
        LS_SetData(1, 1, i, p.dev[i].name);
        LS_SetData(1, 2, i, p.dev[i].shown);
    }
    LS_SetNData(1, kDevices);
    LS_RedrawData(1);
}

void showMode(const PbusPage& p)
{
    LS_SetData(3, 0, 0, p.modeName);
    LS_SetNData(3, 1);
    LS_RedrawData(3);
}

// The kind texts with their numbers, and the number knob of the chosen kind.
void pbustl_actcomplete(const PbusPage& p)
{
    snprintf(p.act[0].shown, sizeof p.act[0].shown, "OFF");
    for (int k = 1; k < 4; ++k)
        snprintf(p.act[k].shown, sizeof p.act[k].shown, "%s-%d", kKind[k], p.actPort[k]);
    for (int k = 0; k < 4; ++k) {
        LS_SetData(2, 0, k, p.act[k].number);
        LS_SetData(2, 1, k, p.act[k].shown);
    }
    LS_SetNData(2, 4);
    LS_RedrawData(2);
    // At most one number table is pushed at a time. From Store (1) to Trigger (3) the Store table
    // is popped and the Trigger table pushed; from Store to OFF there is a pop alone, as OFF has
    // no table. Without the comparison, each turn of the number knob would push a further table.
    if (*p.actSel != *p.knob) {
        if (*p.knob)
            NB_PopTable();
        if (*p.actSel)
            NB_PushTable(p.numberKnob[*p.actSel]);
        *p.knob = *p.actSel;
    }
    // Knob 3 belongs to the table pushed above, so its value is set after the swap.
    if (*p.actSel)
        NB_SetVar(3, p.actPort[*p.actSel]);
}

// Keeps list 1 and knob 1 in step, whichever of them the choice came from. Row and knob value are
// the same number here, unlike in chooseKind.
void chooseDevice(const PbusPage& p, int row)
{
    *p.devSel = row;
    LS_SetNowLine(1, row);
    LS_RedrawData(1);
    NB_SetVar(1, row);
}

void chooseKind(const PbusPage& p, int row)
{
    *p.actSel = row;
    LS_SetNowLine(2, row);
    // The knob runs from 1 to 4 and the rows from 0 to 3.
    NB_SetVar(2, row + 1);
    pbustl_actcomplete(p);
}

// device is the number from 1 to 24, not the ID. ID 4 with Store 12 on the main page sends "put
// Device@P-BUS Timeline@Action Assign@0@5#Store,12". OFF goes out with 0 whatever number is
// passed.
void sendAction(const PbusPage& p, int device, int kind, int number)
{
    if (kind == 0)
        Net_SendCommandFormat("put %s%d#OFF,0", p.itemPath, device);
    else
        Net_SendCommandFormat("put %s%d#%s,%d", p.itemPath, device, kKind[kind], number);
}

// "Trigger" greys both lists and takes the commands away; "Timeline" gives them back.
void applyMode(const PbusPage& p)
{
    const int grey = *p.mode == 1;
    for (int i = 0; i < kDevices; ++i)
        LS_SetHStatus(1, i, grey);
    for (int k = 0; k < 4; ++k)
        LS_SetHStatus(2, k, grey);
    LS_RedrawData(1);
    LS_RedrawData(2);
    for (int id : {49, 50, 52, 53, 54})
        if (p.main || (id != 52 && id != 53))
            BT_SetDisable(id, grey);
}

// The page pointer is cleared before any test, so one opening of the keypad gives at most one
// command. The mode is tested again because a tally may have switched the panel to "Trigger" while
// the keypad was open.
void directStoreEntered(double* v)
{
    const PbusPage* p = gKeypadPage;
    gKeypadPage = nullptr;
    if (!p || !v || *p->mode == 1)
        return;
    // The device is the one selected when the number arrives: ID 7 and the number 30 send "Direct
    // Store@0@8#30".
    Net_SendCommandFormat("put Device@P-BUS Timeline@Direct Store@0@%d#%d", *p->devSel + 1, (int)*v);
}

int create(const PbusPage& p, int on)
{
    // Closing drops the keypad's page as well, so a number entered after that is ignored. The
    // selections and the numbers per kind stay for the next opening.
    if (!on) {
        if (p.main)
            Net_SendCommand("put Device@P-BUS Timeline@Tally Back#false");
        subscribe(p, "remove");
        gKeypadPage = nullptr;
        return 1;
    }
    if (p.main)
        Net_SendCommand("put Device@P-BUS Timeline@Tally Back#true");
    subscribe(p, "add");
    // Names and actions of the last visit are wiped; the rows show bare IDs until the tallies of
    // the new subscription fill them.
    for (int i = 0; i < kDevices; ++i) {
        memset(&p.dev[i], 0, sizeof p.dev[i]);
        snprintf(p.dev[i].id, sizeof p.dev[i].id, "%d", i);
    }
    for (int k = 0; k < 4; ++k)
        snprintf(p.act[k].number, sizeof p.act[k].number, "%d", k + 1);
    // Lifts the numbers to the lowest value of their knobs: 1 for kinds 0 to 2, and 0 for Trigger
    // below.
    for (int k = 0; k < 3; ++k)
        if (p.actPort[k] < 1)
            p.actPort[k] = 1;
    if (p.actPort[3] < 0)
        p.actPort[3] = 0;
    showDevices(p);
    *p.mode = 0;
    // The mode counts as "Timeline" with an empty name until its tally arrives, so the buttons
    // work in the meantime.
    p.modeName[0] = 0;
    showMode(p);
    if (*p.devSel < 0 || *p.devSel >= kDevices)
        *p.devSel = 0;
    chooseDevice(p, *p.devSel);
    if (*p.actSel < 0 || *p.actSel > 3)
        *p.actSel = 0;
    *p.knob = 0;
    // With knob just set to 0, this call pushes the number table again for a kind kept from the
    // last visit.
    pbustl_actcomplete(p);  // the kind rows first: a current row needs them
    LS_SetNowLine(2, *p.actSel);
    NB_SetVar(2, *p.actSel + 1);
    if (G_hidariya) {
        TDL_PutS(445, 150, G_hidariya);
        TDL_UpdateRect(445, 150, 445 + G_hidariya->w, 150 + G_hidariya->h);
    }
    return 0;
}

// A whole decimal number of the text, or -1.
long wholeNumber(const char* text)
{
    // "12" gives 12, while an empty text, "12x" and "-3" give -1. strtol itself accepts leading
    // spaces and a plus sign, so " 5" is 5.
    char* end = nullptr;
    const long n = strtol(text, &end, 10);
    return end == text || *end || n < 0 ? -1 : n;
}

// Returns true as soon as the path is one of the page's action items, even if the number or value
// is then dropped, so that proc does not offer the tally to the other handlers.
bool actionTally(const PbusPage& p, const char* path, const char* value)
{
    const size_t n = strlen(p.itemPath);
    if (strncmp(path, p.itemPath, n) != 0)
        return false;
    // What follows itemPath must be the device number alone: "5" fills row 4, which is ID 4.
    const long device = wholeNumber(path + n);
    if (device < 1 || device > kDevices)
        return true;
    char buf[64];
    qlx_strncpy(buf, value, sizeof buf);
    char* f[3] = {};
    // Two fields are wanted, as in "Store,12". The array has room for a third so that a longer
    // value shows up as a wrong count.
    if (SplitVars(buf, f, 3) != 2)
        return true;
    PbusTLDev& d = p.dev[device - 1];
    qlx_strncpy(d.kind, f[0], sizeof d.kind);
    d.number = atoi(f[1]);
    // The first letter decides whether a number is shown: "Store,12" becomes "Store-12" and
    // "OFF,0" becomes "OFF". shown has 12 bytes, just enough for seven letters, a dash and three
    // digits.
    if (f[0][0] == 'R' || f[0][0] == 'S' || f[0][0] == 'T')
        snprintf(d.shown, sizeof d.shown, "%s-%s", d.kind, f[1]);
    else
        snprintf(d.shown, sizeof d.shown, "%s", d.kind);
    showDevices(p);
    return true;
}

// "Engineering Setup@DCU@Serial Port Assign@P-Bus@<my panel>@<index>@Name Set": the name of a
// device as my panel's DCU set-up knows it.
bool nameTally(const PbusPage& p, const char* path, const char* value)
{
    if (!strstr(path, kNamePart))
        return false;
    char buf[160];
    qlx_strncpy(buf, path, sizeof buf);
    char* lv[8] = {};
    // The path has seven parts, so the panel is lv[4], the index lv[5] and the last word lv[6].
    // Names that other panels' settings give are taken off the chain here without being shown.
    if (SplitCmds(buf, lv, 8) != 7 || strcmp(lv[6], "Name Set") != 0 || wholeNumber(lv[4]) != SYS_MyPnl)
        return true;
    const long index = wholeNumber(lv[5]);
    if (index < 0 || index >= kDevices)
        return true;
    // Nine bytes limit the name to 8 characters, although the row's field could hold more.
    char name[9];
    qlx_strncpy(name, value, sizeof name);
    qlx_strncpy(p.dev[index].name, name, sizeof p.dev[index].name);
    showDevices(p);
    return true;
}

void modeTally(const PbusPage& p, const char* path, const char* value)
{
    if (strcmp(path, kModePath) != 0)
        return;
    // A value other than these two leaves the mode, its name and the greying as they were.
    if (!strcmp(value, "Trigger"))
        *p.mode = 1;
    else if (!strcmp(value, "Timeline"))
        *p.mode = 0;
    else
        return;
    qlx_strncpy(p.modeName, value, 11);
    showMode(p);
    applyMode(p);
}

// Builds the whole path from the page's prefix, so one test in pressed serves both pages: "Set" on
// the rewind page is compared as "...@Rewind Action@Set".
bool button(const PbusPage& p, MsgArg ax, const char* what)
{
    char want[112];
    snprintf(want, sizeof want, "%s%s", p.local, what);
    return IsPath(ax, want);
}

void pressed(const PbusPage& p, MsgArg ax)
{
    if (*p.mode == 1)
        return;  // the panel drives the devices by trigger: nothing goes out from here
    if (button(p, ax, "Set")) {
        // Sends the choice of the page, not the content of the selected row: the device row counts
        // from 0, hence the + 1.
        sendAction(p, *p.devSel + 1, *p.actSel, p.actPort[*p.actSel]);
    } else if (button(p, ax, "All OFF")) {
        for (int a = 1; a <= kDevices; ++a)
            sendAction(p, a, 0, 0);
    } else if (button(p, ax, "Test Fire")) {
        Net_SendCommand(p.testFire);
    } else if (p.main && button(p, ax, "Direct Store")) {
        // Set before the window opens, because directStoreEntered receives just the number and
        // learns the page from here.
        gKeypadPage = &p;
        CreateWindow(WIN_NUMINPUT, "Direct Store", (MsgArg) "1", (MsgArg) "250", 0, (MsgArg)&directStoreEntered);
    }
}

int proc(const PbusPage& p, int type, MsgArg ax, MsgArg bx)
{
    switch (type) {
    case MSG_TALLY:
        // The handlers are tried in turn until one claims the path; modeTally comes last and
        // ignores paths that are not its own.
        if (ax && bx && !actionTally(p, (const char*)ax, (const char*)bx) &&
            !nameTally(p, (const char*)ax, (const char*)bx))
            modeTally(p, (const char*)ax, (const char*)bx);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1 && (int)bx >= 0 && (int)bx < kDevices)
            chooseDevice(p, (int)bx);
        else if ((int)ax == 2 && (int)bx >= 0 && (int)bx <= 3)
            chooseKind(p, (int)bx);
        break;
    // Knob 1 gives the row itself and knob 2 the row plus 1. Knob 3 changes the number of the
    // chosen kind and is ignored for OFF, which has no number.
    case LMSG_KNOBVAR: {
        const int v = (int)bx;
        if ((int)ax == 1 && v >= 0 && v < kDevices) {
            chooseDevice(p, v);
        } else if ((int)ax == 2 && v >= 1 && v <= 4) {
            chooseKind(p, v - 1);
        } else if ((int)ax == 3 && *p.actSel > 0) {
            p.actPort[*p.actSel] = v;
            pbustl_actcomplete(p);
        }
        break;
    }
    case LMSG_BTNSEL: pressed(p, ax); break;
    default: break;
    }
    return 0;
}

// ProcDef holds plain function pointers with no place for a page, so each page needs its own pair
// of wrappers.
int pc_device_pbustl_pbustl_create(int on) { return create(kMain, on); }
int pc_device_pbustl_pbustl_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return proc(kMain, type, ax, bx); }
int pc_device_pbustl_pbustl_rwact_create(int on) { return create(kRwact, on); }
int pc_device_pbustl_pbustl_rwact_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return proc(kRwact, type, ax, bx); }

ProcDef pc_device_pbustl_pbustl = {pc_device_pbustl_pbustl_proc, pc_device_pbustl_pbustl_create};
ProcDef pc_device_pbustl_pbustl_rwact = {pc_device_pbustl_pbustl_rwact_proc, pc_device_pbustl_pbustl_rwact_create};

}  // namespace

void PbusTL_ResetState()
{
    for (const PbusPage* p : {&kMain, &kRwact}) {
        // The sizes are spelled out because sizeof on these pointers would give the size of a
        // pointer, not of the array.
        memset(p->dev, 0, sizeof(PbusTLDev) * kDevices);
        memset(p->act, 0, sizeof(PbusTLAct) * 4);
        p->actPort[0] = p->actPort[1] = p->actPort[2] = 1;
        p->actPort[3] = 0;
        *p->devSel = *p->actSel = *p->knob = *p->mode = 0;
        p->modeName[0] = 0;
    }
    gKeypadPage = nullptr;
}

// The second page's number must stay equal to the "53210001" in the main page's jump button, and
// its frame names 0x53210000 as the page it belongs to.
const PageRecord PageRows_DevicePbusTimeline[] = {
    PAGE_LIST_ROW(0x53210000, PAGE_NAMES("Device", "P-Bus Timeline", "P-Bus Timeline"),
                  PAGE_MAIN_FRAME(vf_device, 2, hf_device_pbustl, 1), ls_device_pbustl_pbustl, bt_device_pbustl_pbustl,
                  nb_device_pbustl_pbustl, pc_device_pbustl_pbustl),
    PAGE_LIST_ROW(0x53210001, PAGE_NAMES("Device", "P-Bus Timeline", "P-Bus Timeline", "Rewind Action"),
                  PAGE_FRAME(base_sub, 0x53210000, vf_device, 2, hf_device_pbustl, 1), ls_device_pbustl_pbustl_rwact,
                  bt_device_pbustl_pbustl_rwact, nb_device_pbustl_pbustl_rwact, pc_device_pbustl_pbustl_rwact),
    PAGE_ROWS_END,
};
