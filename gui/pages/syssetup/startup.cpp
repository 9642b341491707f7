// Start Up (0x73140000) and Initialize (0x73150000). Start Up keeps an edited and a tally copy
// of every device's start-up settings and sends only what changed; Initialize keeps the
// operator's Reset / All Clear choices for one visit and sends the processors' before the
// panels'.
#include "pages/syssetup/startup.h"

#include <cstdio>
#include <cstring>

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "base/netlink.h"
#include "pages/setupkit/engsetup_frame.h"
#include "services/mmregs.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs two page controllers over one shared set of network paths. Each create function subscribes
// the paths and builds one row per device, and unsubscribes when called with 0. Tallies then reach
// the proc functions, where Startup_PathKind turns a path into a setting and a device, and the
// matching row is refilled and redrawn. Value buttons change local rows only; Execute and the two
// Define buttons send their put commands after a confirmation, while the auto load toggle sends at
// once. Rows have to exist before a tally can land, since a report for a device without a row is
// dropped.
StartupRow Startup[STARTUP_ROWS], Startup_tly[STARTUP_ROWS];
// -1 means no row is selected yet, so code that indexes Startup by StartupSelect checks it against
// 0 and StartupMax first. Rows at or beyond StartupMax are zeroed by rebuild.
int StartupMax = 0, StartupSelect = -1;
// There is no tally twin here: the three settings are display only on this page, and the choice
// column is the one thing the operator edits.
InitializeRow Initialize[STARTUP_ROWS];
int InitializeMax = 0, InitializeSelect = 0;

// A macro rather than a constant, so that the compiler can join it to the literals after it.
// kPathHead below is the same path without the LOCAL@ level: buttons use this form, network
// commands and tallies the other.
#define SU "LOCAL@Engineering Setup@System@Start Up@"
#define IN "LOCAL@Engineering Setup@System@Initialize@"

// ================================================================ tables

ListDef ls_engsetup_system_startup[] = {
    LS_ROW(1, 4, 11, 100, 76, LS_COLS("Device", "Start Up Mode", "Setup", "Initial Status"),
           LS_COLS(100, 150, 150, 150), LS_COLS(1, 1, 1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
// The knob counts devices from 1 while rows count from 0, so handlers convert by one in each
// direction. startup_create sets the real upper limit once the number of rows is known.
KnobDef nb_engsetup_system_startup[] = {
    NB_ROW(1, "Device", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_END,
};
// The part of a path before # is what startup_proc compares, and the part after it is the value a
// select button stands for. The button numbers are repeated in setButtons, so a renumbered button
// must be changed there too. Button 35 carries an Info path and not an SU one, because auto load
// belongs to the operation set-up data and not to a device row.
ButtonDef bt_engsetup_system_startup[] = {
    BT_BUTTON(33, "Resume", "Start Up Mode", BTT_SELECT, BT_GRID(33), SU "Start Up Mode#Resume"),
    BT_BUTTON(34, "Custom", "Start Up Mode", BTT_SELECT, BT_GRID(34), SU "Start Up Mode#Custom"),
    BT_BUTTON(35, "Power On\nFile Load", nullptr, BTT_TOGGLE, BT_GRID(35), "LOCAL@Info@Operation Setup Data@Auto Load#*"),
    BT_BUTTON(49, "User", "Setup", BTT_SELECT, BT_GRID(49), SU "Setup#User"),
    BT_BUTTON(50, "Factory", "Setup", BTT_SELECT, BT_GRID(50), SU "Setup#Factory"),
    BT_BUTTON(51, "User", "Initial Status", BTT_SELECT, BT_GRID(51), SU "Initial Status#User"),
    BT_BUTTON(52, "Factory", "Initial Status", BTT_SELECT, BT_GRID(52), SU "Initial Status#Factory"),
    BT_BUTTON(37, "Setup\nDefine", nullptr, BTT_EXECUTE, BT_GRID(37), SU "Setup Define#*"),
    BT_BUTTON(38, "Init Status\nDefine", nullptr, BTT_EXECUTE, BT_GRID(38), SU "Initial Status Define#*"),
    BT_BUTTON(53, "Clear", nullptr, BTT_EXECUTE, BT_GRID(53), SU "Clear#*"),
    BT_BUTTON(54, "Execute", nullptr, BTT_EXECUTE, BT_GRID(54), SU "Execute#*"),
    BT_END,
};

// The fifth column shows the pending choice; showInitRow fills it as cell 4 and colours it.
ListDef ls_engsetup_system_init[] = {
    LS_ROW(1, 5, 11, 100, 76, LS_COLS("Device", "Start Up Mode", "Setup", "Initial Status", "Initialize"),
           LS_COLS(100, 120, 120, 120, 90), LS_COLS(1, 1, 1, 1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
KnobDef nb_engsetup_system_init[] = {
    NB_ROW(1, "Device", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_END,
};
ButtonDef bt_engsetup_system_init[] = {
    BT_BUTTON(33, "Reset", "Initialize", BTT_SELECT, BT_GRID(33), IN "Initialize#Reset"),
    BT_BUTTON(34, "All Clear", "Initialize", BTT_SELECT, BT_GRID(34), IN "Initialize#All Clear"),
    BT_BUTTON(54, "Execute", nullptr, BTT_EXECUTE, BT_GRID(54), IN "Execute#*"),
    BT_END,
};

// ================================================================ the 21 paths

namespace {
// The order is relied on in three ways: Startup_PathKind returns an index into it, a tally's field
// is that index plus 1, and execute reads it back with the field minus 1. Init Status, for
// example, is kind 2 and field 3, F_INIT.
const char* const kKinds[3] = {"Resume", "Setup", "Init Status"};
const char kPathHead[] = "Engineering Setup@System@Start Up@";
const char kAutoLoad[] = "Info@Operation Setup Data@Auto Load";

// A case-sensitive prefix test: with head "SWR" both SWR1 and SWR2 match, which is how the code
// below recognises a device class from its name.
bool begins(const char* a, const char* head) { return strncmp(a, head, strlen(head)) == 0; }

// Adding and removing build the list the same way, so leaving a page names the same kinds and
// devices that entering it did. Devices absent from this installation are subscribed too; their
// tallies find no row.
void subscribe(const char* verb)
{
    char paths[STARTUP_PATHS][STARTUP_PATH_SIZE];
    Startup_Paths(paths);
    for (const auto& p : paths)
        Net_SendCommandFormat("%s %s", verb, p);
}

// The devices of this installation, in their order, at most 16.
int myDevices(const char* names[STARTUP_ROWS])
{
    // Null entries of DEV_MyAll are skipped without leaving a gap, so n may be smaller than
    // SYS_MyAllMax. The array receives pointers into the device records, not copies, and callers
    // copy the names into their own rows at once.
    int n = 0;
    for (int i = 0; i < SYS_MyAllMax && i < 3 * DEV_MAX && n < STARTUP_ROWS; ++i)
        if (DEV_MyAll[i])
            names[n++] = DEV_MyAll[i]->name;
    return n;
}
}  // namespace

void Startup_Paths(char out[STARTUP_PATHS][STARTUP_PATH_SIZE])
{
    // Seven devices times three kinds fill the 21 slots exactly. A further device or kind needs a
    // larger STARTUP_PATHS, or the loop below writes past the end of out.
    char devices[7][16];
    snprintf(devices[0], sizeof devices[0], "PNL%d", SYS_MyPnl);
    const char* const others[6] = {"SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};
    for (int d = 0; d < 6; ++d)
        qlx_strncpy(devices[d + 1], others[d], sizeof devices[d + 1]);
    int n = 0;
    for (const auto& d : devices)
        for (const char* k : kKinds)
            snprintf(out[n++], STARTUP_PATH_SIZE, "%s%s@%s", kPathHead, k, d);
}

int Startup_PathKind(const char* path, char* device, int size)
{
    if (!path)
        return -1;
    char paths[STARTUP_PATHS][STARTUP_PATH_SIZE];
    Startup_Paths(paths);
    for (int i = 0; i < STARTUP_PATHS; ++i)
        if (SameText(path, paths[i])) {
            // The paths lie in groups of three per device, so the remainder is the kind. Index 7,
            // for example, is the Setup path of SWR2: 7 / 3 = 2 picks the third device and 7 % 3 =
            // 1 is Setup. The device name is taken from behind the last @, which each built path
            // contains, so strrchr cannot return null here.
            qlx_strncpy(device, strrchr(path, '@') + 1, (unsigned)size);
            return i % 3;
        }
    return -1;
}

// ================================================================ Start Up

namespace {
// Describes StartupRow to the shared set-up helpers by byte offset and width: name at 0 for 16,
// mode at 16, setup at 26 and init at 36 for 10 each, 46 bytes together. A change to the struct
// has to be repeated here, because the helpers reach the fields through these numbers.
const EngSetupTable kTable = {
    (char*)Startup, (char*)Startup_tly, (int)sizeof(StartupRow), STARTUP_ROWS, &StartupMax, &StartupSelect, 4,
    {0, 16, 26, 36}, {16, 10, 10, 10}, '-',
};
// Field numbers index the offsets and widths in kTable and equal the list columns. kValuePaths and
// kKinds leave out the name, so they are indexed with the field minus 1.
enum { F_NAME, F_MODE, F_SETUP, F_INIT };
const std::initializer_list<EngSetupColumn> kCells = {{1, F_MODE}, {2, F_SETUP}, {3, F_INIT}};
const char* const kValuePaths[3] = {SU "Start Up Mode", SU "Setup", SU "Initial Status"};

// Setup and Initial Status do not apply while a row resumes.
bool applies(int row, int field) { return field == F_MODE || !SameText(Startup[row].mode, "Resume"); }

void mark()
{
    EngSetup_Mark(kTable, 1, kCells, applies);
    LS_RedrawData(1);
}

void showAll()
{
    EngSetup_ShowList(kTable, 1, {{0, F_NAME}, {1, F_MODE}, {2, F_SETUP}, {3, F_INIT}});
    LS_SetNData(1, StartupMax);
    mark();
}

// Effects units, recognised by name, and devices of model 512 or 1024 may not be set to Resume;
// setButtons greys button 33 for them.
bool resumeRefused(const char* name)
{
    const int m = getModel(name);
    return strstr(name, "FXU") != nullptr || m == 512 || m == 1024;
}

void setButtons()
{
    const int r = StartupSelect;
    if (r >= 0 && r < StartupMax) {
        // Each button group gets the edited value together with a flag telling whether it still
        // differs from the reported one.
        for (int f = F_MODE; f <= F_INIT; ++f)
            EngSetup_Undecided(kValuePaths[f - 1], EngSetup_Edit(kTable, r, f),
                               !SameText(EngSetup_Edit(kTable, r, f), EngSetup_Tly(kTable, r, f)));
        // Greying by row applies only while the page is not locked. The four user and factory
        // buttons are disabled when the edited mode is Resume, the same condition that applies
        // uses for the list cells.
        if (!EngSetup_Locked()) {
            EngSetup_Disable({49, 50, 51, 52}, SameText(Startup[r].mode, "Resume"));
            BT_SetDisable(33, resumeRefused(Startup[r].name) ? 1 : 0);
        }
    }
    EngSetup_LockButtons({33, 34, 35, 37, 38, 49, 50, 51, 52, 53, 54});
}

void select(int row)
{
    if (row < 0 || row >= StartupMax)
        return;
    StartupSelect = row;
    LS_SetNowLine(1, row);
    setButtons();
    NB_SetVar(1, row + 1);
}

// Rows in the order of this installation's devices; a device seen before keeps both copies.
void rebuild()
{
    // Both copies are assembled in local arrays first, because a device may change its position.
    // If SWR1 moves from row 1 to row 0, writing in place would destroy the old row 0 before its
    // own device had been looked up.
    StartupRow edit[STARTUP_ROWS], tly[STARTUP_ROWS];
    memset(edit, 0, sizeof edit);
    memset(tly, 0, sizeof tly);
    const char* names[STARTUP_ROWS];
    const int n = myDevices(names);
    for (int i = 0; i < n; ++i) {
        int old = -1;
        for (int r = 0; r < StartupMax && old < 0; ++r)
            if (SameText(Startup[r].name, names[i]))
                old = r;
        if (old >= 0) {
            edit[i] = Startup[old];
            tly[i] = Startup_tly[old];
        } else {
            // A new device starts with "-" in both copies, so edit and tally are equal and execute
            // sends nothing for it until one of them changes.
            for (StartupRow* row : {&edit[i], &tly[i]}) {
                qlx_strncpy(row->name, names[i], sizeof row->name);
                strcpy(row->mode, "-");
                strcpy(row->setup, "-");
                strcpy(row->init, "-");
            }
        }
    }
    memcpy(Startup, edit, sizeof edit);
    memcpy(Startup_tly, tly, sizeof tly);
    StartupMax = n;
}

void chooseValue(int field, const char* v)
{
    const int r = StartupSelect;
    if (r < 0 || r >= StartupMax || !v)
        return;
    // On a dual-processor link the switchers share their settings: choosing Custom on SWR1 writes
    // Custom into the SWR2 row as well. A panel or effects unit selected on the same system still
    // changes alone.
    const bool pair = isDualProc_DualLink() && begins(Startup[r].name, "SWR");
    for (int i = 0; i < StartupMax; ++i)
        if (i == r || (pair && begins(Startup[i].name, "SWR")))
            qlx_strncpy(EngSetup_Edit(kTable, i, field), v, (unsigned)kTable.size[field]);
    showAll();
    setButtons();
}

int execute(MsgArg)
{
    // Sends one command per differing field, such as "put Engineering Setup@System@Start
    // Up@Setup@SWR1#Factory". The tally copy is left alone here, so a field goes on counting as
    // changed until the device reports the new value.
    for (int r = 0; r < StartupMax; ++r)
        for (int f = F_MODE; f <= F_INIT; ++f)
            if (!SameText(EngSetup_Edit(kTable, r, f), EngSetup_Tly(kTable, r, f)))
                Net_SendCommandFormat("put %s%s@%s#%s", kPathHead, kKinds[f - 1], Startup[r].name,
                                      EngSetup_Edit(kTable, r, f));
    return 0;
}

// Setup Define (arg 0) or Initial Status Define (arg 1) of the selected device, both
// switchers of a dual-processor pair together.
int define(MsgArg arg)
{
    // The row is looked up when the function runs, not when the question was put, and the check
    // covers a list that is empty.
    const int r = StartupSelect;
    if (r < 0 || r >= StartupMax)
        return 0;
    const char* item = arg ? "Initial Status Define" : "Setup Define";
    const bool pair = isDualProc_DualLink() && begins(Startup[r].name, "SWR");
    for (int i = 0; i < StartupMax; ++i)
        if (pair ? begins(Startup[i].name, "SWR") : i == r)
            Net_SendCommandFormat("put %s%s#%s", kPathHead, item, Startup[i].name);
    if (arg)
        EngSetup_ProgressWindow({"Initial Status Define", "Wait a moment, please.", 50, 98, 2, nullptr, nullptr});
    else
        EngSetup_ProgressWindow({"Setup Define", "Wait a moment, please.", 100, 98, 1, nullptr, nullptr});
    return 0;
}

// Serves both entering and leaving: 0 only unsubscribes and keeps the rows, which lets unsent
// edits survive until the next visit. On entry rebuild must precede the other steps, since the
// list, the selection clamp and the knob range all depend on StartupMax. The range keeps an upper
// limit of 1 even with no devices.
int startup_create(int on)
{
    if (!on) {
        subscribe("remove");
        return 1;
    }
    subscribe("add");
    Net_SendCommandFormat("read %s", kAutoLoad);
    rebuild();
    showAll();
    EngSetup_ClampSelect(kTable, 1);
    setButtons();
    NB_SetMinMax(1, 1, StartupMax > 0 ? StartupMax : 1);
    NB_SetVar(1, StartupSelect + 1);
    return 0;
}

void tally(const char* path, const char* value)
{
    // Auto load belongs to no device, so it is handled before the path is matched against the 21
    // and goes straight to the lamp.
    if (SameText(path, kAutoLoad)) {
        EngSetup_Light("LOCAL@Info@Operation Setup Data@Auto Load", value);
        return;
    }
    char device[16];
    const int kind = Startup_PathKind(path, device, sizeof device);
    if (kind < 0)
        return;
    const int r = EngSetup_FindRow(kTable, device);
    if (r < 0)
        return;
    // The buffer has the width of the mode, setup and init fields. Adding 1 to the kind skips the
    // name field.
    char v[10];
    qlx_strncpy(v, value, sizeof v);
    EngSetup_TallyField(kTable, r, kind + 1, v);
    showAll();
    setButtons();
}

int startup_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx)
            tally((const char*)ax, (const char*)bx);
        return 0;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            select((int)bx);
        return 0;
    case LMSG_KNOBVAR:
        if ((int)ax == 1) {
            select((int)bx - 1);
        }
        return 0;
    case LMSG_BTNSEL: {
        const char* v = bx ? (const char*)bx : "";
        for (int f = F_MODE; f <= F_INIT; ++f)
            if (IsPath(ax, kValuePaths[f - 1]))
                chooseValue(f, v);
        if (IsPath(ax, SU "Clear")) {
            EngSetup_Clear(kTable);
            showAll();
            setButtons();
        } else if (IsPath(ax, SU "Execute")) {
            EngSetup_ConfirmWindow("Execute", EngSetup_FlashText, execute);
        } else if (IsPath(ax, SU "Setup Define")) {
            // The last argument reaches define as its arg: 0 selects Setup Define and 1 selects
            // Initial Status Define.
            EngSetup_ConfirmWindow("Setup Define", EngSetup_FlashText, define, 0);
        } else if (IsPath(ax, SU "Initial Status Define")) {
            EngSetup_ConfirmWindow("Initial Status Define", EngSetup_FlashText, define, 1);
        } else if (IsPath(ax, "LOCAL@Info@Operation Setup Data@Auto Load")) {
            // The lamp follows the tally that comes back.
            Net_SendCommandFormat("put %s#%s", kAutoLoad, ToggleBool(BT_GetOnOff(35)));
        }
        return 0;
    }
    default:
        return 0;
    }
}
}  // namespace

// ================================================================ Initialize

namespace {
const char kChoicePath[] = IN "Initialize";

int rowOfName(const char* name)
{
    for (int r = 0; r < InitializeMax; ++r)
        if (SameText(Initialize[r].name, name))
            return r;
    return -1;
}

// The record of my switcher or effects unit with this name, null when none.
DeviceRecord* mine(DeviceRecord* const* list, int max, const char* name)
{
    for (int i = 0; i < max && i < DEV_MAX; ++i)
        if (list[i] && SameText(list[i]->name, name))
            return list[i];
    return nullptr;
}

// Both lookups answer 0 for a number outside the assignment table. Device numbers are taken as
// starting at 1, so callers treat 0 as nothing assigned and test for a number above 0. Only the
// first index is checked; k has to be valid already.
int assigned(int swr, int k) { return swr > 0 && swr < DEV_NAMES ? SYS_SwrAssign[swr][k] : 0; }
int pnlSwitcher(int k) { return SYS_MyPnl > 0 && SYS_MyPnl < DEV_NAMES ? SYS_PnlAssign[SYS_MyPnl][k] : 0; }

// The row of my switcher with this number when it is of model type 256.
int switcherRow256(int number)
{
    for (int i = 0; i < SYS_MySwrMax && i < DEV_MAX; ++i)
        if (DEV_MySwr[i] && Device_Number(DEV_MySwr[i]) == number && number > 0 && DEV_MySwr[i]->model_type == 256)
            return rowOfName(DEV_MySwr[i]->name);
    return -1;
}

void showInitRow(int r)
{
    const InitializeRow& i = Initialize[r];
    const char* cells[5] = {i.name, i.mode, i.setup, i.init, i.choice};
    for (int c = 0; c < 5; ++c)
        LS_SetData(1, c, r, cells[c]);
    LS_SetStatus(1, 4, r, i.choice[0] ? LST_YELLOW : LST_NORMAL);
}

void lightChoice(int r)
{
    const char* c = r >= 0 && r < InitializeMax ? Initialize[r].choice : "";
    EngSetup_Light(kChoicePath, c[0] ? c : "null");
}

void selectInit(int row)
{
    if (row < 0 || row >= InitializeMax)
        return;
    InitializeSelect = row;
    LS_SetNowLine(1, row);
    NB_SetVar(1, row + 1);
    lightChoice(row);
}

// Updates the row and its cells but does not redraw, so a caller can change several rows and then
// call LS_RedrawData once.
void setChoice(int r, const char* v)
{
    qlx_strncpy(Initialize[r].choice, v, sizeof Initialize[r].choice);
    showInitRow(r);
}

void choose(const char* v)
{
    const int r = LS_GetNowLine(1);
    if (r < 0 || r >= InitializeMax)
        return;
    // Pressing the choice a row already has takes it back: Reset on a row showing Reset gives an
    // empty choice, while All Clear on it replaces Reset. The result points to v or to a literal,
    // not into the row, so it stays valid while the rows are overwritten.
    const char* now = SameText(Initialize[r].choice, v) ? "" : v;
    setChoice(r, now);
    // Linked devices take the same result, whatever they had before: all switchers on a
    // dual-processor link, otherwise the row named by Initialize_Partner. Clearing the choice on
    // one clears it on the other as well.
    if (isDualProc_DualLink()) {
        if (begins(Initialize[r].name, "SWR"))
            for (int i = 0; i < InitializeMax; ++i)
                if (i != r && begins(Initialize[i].name, "SWR"))
                    setChoice(i, now);
    } else if (const int p = Initialize_Partner(r); p >= 0) {
        setChoice(p, now);
    }
    LS_RedrawData(1);
    EngSetup_Light(kChoicePath, now[0] ? now : "null");
}

void sendChoices(bool panels)
{
    for (int r = 0; r < InitializeMax; ++r) {
        InitializeRow& i = Initialize[r];
        // The comparison picks one class per pass: with panels false the PNL rows are skipped,
        // with true all the others are.
        if (begins(i.name, "PNL") != panels || !i.choice[0])
            continue;
        Net_SendCommandFormat("put Engineering Setup@System@Initialize@Initialize#%s,%s", i.choice, i.name);
        // The choice is noted before setChoice empties it, as it is needed once more below.
        // Emptying it after sending keeps the same request from going out again at the next
        // Execute.
        const bool clear = SameText(i.choice, "All Clear");
        setChoice(r, "");
        LS_RedrawData(1);
        if (panels && clear)
            MM_Register_Data_All_Clear();
    }
}

int runInitialize(MsgArg)
{
    KW4_CALL(EngSetup_InitialProgressHook, 0, 0);
    sendChoices(false);
    // The processors' lines are written out before any panel line is queued.
    for (int n = 0; n < 100; ++n) {
        // A hundred rounds of 9 ms keep flushing the queue for about 0.9 seconds. The panel
        // commands come last because they may concern the panel this program runs on.
        Net_SendCommandQueue();
        Kw4_Delay(9);
    }
    sendChoices(true);
    EngSetup_Light(kChoicePath, "null");
    return 0;
}

void executeInit()
{
    bool clear = false, reset = false;
    for (int r = 0; r < InitializeMax; ++r) {
        clear |= SameText(Initialize[r].choice, "All Clear");
        reset |= SameText(Initialize[r].choice, "Reset");
    }
    // With nothing chosen no question appears. If both kinds are chosen, the text about losing all
    // data is used, as that is the graver result.
    if (!clear && !reset)
        return;
    EngSetup_ConfirmWindow("Initialize",
                           clear ? "This operation will cause all data to be\ninitialized.\n\nContinue?"
                                 : "This operation will cause the system to\nreboot.\n\nContinue?",
                           runInitialize);
}

int init_create(int on)
{
    if (!on) {
        subscribe("remove");
        return 1;
    }
    subscribe("add");
    // Pending choices are wiped at each entry, so one left over from an earlier visit cannot be
    // executed by accident. The selected row is kept, and falls back to 0 if the list has become
    // shorter.
    memset(Initialize, 0, sizeof Initialize);
    const char* names[STARTUP_ROWS];
    InitializeMax = myDevices(names);
    for (int r = 0; r < InitializeMax; ++r) {
        qlx_strncpy(Initialize[r].name, names[r], sizeof Initialize[r].name);
        showInitRow(r);
    }
    LS_SetNData(1, InitializeMax);
    NB_SetMinMax(1, 1, InitializeMax > 0 ? InitializeMax : 1);
    if (InitializeSelect < 0 || InitializeSelect >= InitializeMax)
        InitializeSelect = 0;
    NB_SetVar(1, InitializeSelect + 1);
    LS_SetNowLine(1, InitializeSelect);
    EngSetup_LockButtons({33, 34, 54});
    return 0;
}

void initTally(const char* path, const char* value)
{
    char device[17];
    const int kind = Startup_PathKind(path, device, sizeof device);
    if (kind < 0)
        return;
    const int r = rowOfName(device);
    if (r < 0)
        return;
    InitializeRow& i = Initialize[r];
    // The kind indexes these cells directly, without the plus 1 of the Start Up page. The width of
    // mode serves for all three because they are 12 bytes each.
    char* cells[3] = {i.mode, i.setup, i.init};
    qlx_strncpy(i.name, device, sizeof i.name);
    qlx_strncpy(cells[kind], value, sizeof i.mode);
    showInitRow(r);
    LS_RedrawData(1);
}

int init_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (ax && bx)
            initTally((const char*)ax, (const char*)bx);
        return 0;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            selectInit((int)bx);
        return 0;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            selectInit((int)bx - 1);
        return 0;
    case LMSG_BTNSEL:
        if (IsPath(ax, kChoicePath))
            choose(bx ? (const char*)bx : "");
        else if (IsPath(ax, IN "Execute"))
            executeInit();
        return 0;
    default:
        return 0;
    }
}
}  // namespace

// Follows the assignment tables from either side. Suppose my panel's first switcher is number 1,
// of type 256, with effects unit 2 as its first: the switcher's row finds unit 2 through
// assigned(1, 0), and the row of unit 2 finds its way back because 2 equals assigned(1, 0). Other
// switcher types have no partner, and a partner missing from the list also gives -1.
int Initialize_Partner(int row)
{
    if (row < 0 || row >= InitializeMax)
        return -1;
    const char* name = Initialize[row].name;
    const int sw1 = pnlSwitcher(0), sw2 = pnlSwitcher(1);
    if (begins(name, "SWR")) {
        DeviceRecord* s = mine(DEV_MySwr, SYS_MySwrMax, name);
        if (!s || s->model_type != 256)
            return -1;
        const int unit = assigned(Device_Number(s) == sw1 ? sw1 : sw2, 0);
        for (int i = 0; i < SYS_MyFxuMax && i < DEV_MAX; ++i)
            if (unit > 0 && DEV_MyFxu[i] && Device_Number(DEV_MyFxu[i]) == unit)
                return rowOfName(DEV_MyFxu[i]->name);
        return -1;
    }
    if (begins(name, "FXU")) {
        DeviceRecord* f = mine(DEV_MyFxu, SYS_MyFxuMax, name);
        if (!f)
            return -1;
        const int unit = Device_Number(f);
        if (unit > 0 && unit == assigned(sw1, 0))
            return switcherRow256(sw1);
        if (unit > 0 && unit == assigned(sw2, 0))
            return switcherRow256(sw2);
    }
    return -1;
}

ProcDef pc_engsetup_system_startup = {startup_proc, startup_create};
ProcDef pc_engsetup_system_init = {init_proc, init_create};

// Binds each page number to its tables and its controller; PAGE_ROWS_END closes the array, so new
// pages go above it.
const PageRecord PageRows_Startup[] = {
    PAGE_GROUP_ROW(0x73140000, PAGE_NAMES("Engineering Setup", "System", "Start Up"), ENGSETUP_SYSTEM_MAIN(4),
                   PAGE_LS(ls_engsetup_system_startup), PAGE_BT(bt_engsetup_system_startup),
                   PAGE_NB(nb_engsetup_system_startup), PAGE_PC(pc_engsetup_system_startup)),
    PAGE_GROUP_ROW(0x73150000, PAGE_NAMES("Engineering Setup", "System", "Initialize"), ENGSETUP_SYSTEM_MAIN(5),
                   PAGE_LS(ls_engsetup_system_init), PAGE_BT(bt_engsetup_system_init),
                   PAGE_NB(nb_engsetup_system_init), PAGE_PC(pc_engsetup_system_init)),
    PAGE_ROWS_END,
};
