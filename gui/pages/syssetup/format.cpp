// Engineering Setup > System > Format (0x73130100).
#include "pages/syssetup/format.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "draw/pane.h"
#include "pages/syssetup/aspect.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "pages/syssetup/sysconf_tables.h"
#include "util/runner.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Keeps the format settings of a system's devices in two parallel tables, the edit in Format and
// the last reported value in Format_tly, and drives two page variants that differ by g_fc. Reports
// arrive at format_proc, are routed through kTallies into the tally copy, and carry the edit along
// while it still equals the old report. Popups and buttons change the edit copy alone. After a
// change diff() compares the copies, colours the cells and puts the kind of difference into
// Format_Chg, which decides what Execute sends. Entering a page rebuilds the rows by device name
// before anything is shown, so edits not yet executed survive a page change.
FormatEntry Format[FORMAT_ROWS], Format_tly[FORMAT_ROWS];
// FormatSelect is -1 while no row is chosen. Format_Chg is 0 for no difference, 1 for a signal
// change (or references and converters together), 2 for converters alone and 3 for references
// alone.
int FormatMax = 0, FormatSelect = -1, Format_Chg = 0;
// Filled on page entry with my panel's number. kTallies holds this buffer's address, so the route
// follows the text written here.
char VideoFormatPNLCmd[64];
// Id of the open signal format popup, 0 when none is open; the pane-quit message is matched
// against it.
int Popup_PaneID = 0;

// The position of a rate here is the row in kSignals, so the two must keep the same order.
const char* const RateInfo[5] = {"30/60", "29.97/59.94", "25/50", "24", "23.976"};
// The position of a line here is the column in kSignals.
const char* const AlineInfo[6] = {"1080PsF", "1080i", "720p", "576i", "480i", "1080p"};
// A position here is the mark handed to the popup, not the id of kChoices: 576i/50 is at 0 but has
// id 1, while 1080PsF/24 is 9 in both. The blanks hold places that no signal name can yield.
const char* const SignalInfo[16] = {
    "576i/50",    "480i/59.94", "720P/50",    "720P/59.94",    "1080i/50",   "1080i/59.94",
    "1080i/60",   "",           "1080PsF/23.976", "1080PsF/24", "1080PsF/25", "1080PsF/29.97",
    "1080PsF/30", "1080P/50",   "1080P/59.94", "",
};
// Marks for the popup used when the target switcher type is 512. 1080i/60, 1080PsF/24 and
// 1080PsF/30 have no place, so looking them up gives -1.
const char* const SignalInfo_9444X[16] = {
    "576i/50", "480i/59.94",     "720P/50",    "720P/59.94",    "1080i/50", "1080i/59.94", "", "",
    "1080PsF/23.976", "1080PsF/25", "1080PsF/29.97", "", "1080P/50", "1080P/59.94", "", "",
};

// FMT_PATH starts the lines exchanged over the network; FMT_LOCAL starts the commands of this
// page's own buttons, which kButtons handles.
#define FMT_PATH "Engineering Setup@System@Format@"
#define FMT_LOCAL "LOCAL@Format@"

namespace {
const char kSignalBtn[] = FMT_LOCAL "Signal Format";
const char k3DModeBtn[] = FMT_LOCAL "3D Mode";
const char kRefBtn[] = FMT_LOCAL "Ref Input Format";
const char kClearBtn[] = FMT_LOCAL "Clear";
const char kExecuteBtn[] = FMT_LOCAL "Execute";
const char kSwrAspect[] = FMT_PATH "Switcher Aspect";
const char kFxuAspect[] = FMT_PATH "FXU Aspect";

const char kRefText[] = "This operation will cause the reference input\nformat to be changed.\n\nContinue?";
const char k3DText[] = "This operation may cause the system to\nreboot.\n\nContinue?";

// The devices other than my panel, in the order of the page's reads and writes.
const char* const kDevices[6] = {"SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};

// Field numbers into kTable; their order must be that of the offsets and sizes listed there.
enum { F_DEVICE, F_RATE, F_LINE, F_ASPECT, F_REF, F_SIGNAL, F_FC1, F_FC2 };
// Column numbers of list 1. The converter page has two more, 4 and 5, which are addressed as 3
// plus the converter's number.
enum { COL_DEVICE, COL_SIGNAL, COL_ASPECT, COL_REF };

// Lets the shared set-up helpers reach a field by its F_ number. Offsets and sizes are parallel
// lists, so a new field needs an entry in both, a higher field count and an F_ name at the same
// position.
const EngSetupTable kTable = {
    (char*)Format, (char*)Format_tly, (int)sizeof(FormatEntry), FORMAT_ROWS, &FormatMax, &FormatSelect, 8,
    {(int)offsetof(FormatEntry, device), (int)offsetof(FormatEntry, rate), (int)offsetof(FormatEntry, line),
     (int)offsetof(FormatEntry, aspect), (int)offsetof(FormatEntry, reference), (int)offsetof(FormatEntry, signal),
     (int)offsetof(FormatEntry, fc1), (int)offsetof(FormatEntry, fc2)},
    {16, 16, 16, 16, 24, 16, 16, 16},
};

// The settings of a signal-format popup button (ids 1 to 14).
struct SignalChoice {
    const char* signal;
    const char* rate;
    const char* line;
    const char* reference;  // of every row but the panels; null: unchanged
};
// Indexed directly by popup id, hence the empty entry 0, which callers exclude. The forced
// references agree with setButtons: 720P/50 takes BB and has Tri Sync disabled, while the 30/60
// and 24 rates take Tri Sync and have BB disabled.
const SignalChoice kChoices[15] = {
    {nullptr, nullptr, nullptr, nullptr},
    {"576i/50", "25/50", "576i", nullptr},
    {"480i/59.94", "29.97/59.94", "480i", nullptr},
    {"720P/50", "25/50", "720p", "BB"},
    {"720P/59.94", "29.97/59.94", "720p", nullptr},
    {"1080i/50", "25/50", "1080i", nullptr},
    {"1080i/59.94", "29.97/59.94", "1080i", nullptr},
    {"1080i/60", "30/60", "1080i", "Tri Sync"},
    {"1080PsF/23.976", "23.976", "1080PsF", nullptr},
    {"1080PsF/24", "24", "1080PsF", "Tri Sync"},
    {"1080PsF/25", "25/50", "1080PsF", nullptr},
    {"1080PsF/29.97", "29.97/59.94", "1080PsF", nullptr},
    {"1080PsF/30", "30/60", "1080PsF", "Tri Sync"},
    {"1080P/50", "25/50", "1080p", nullptr},
    {"1080P/59.94", "29.97/59.94", "1080p", nullptr},
};

// Signal format by rate (row) and line (column, AlineInfo order); "" has no name.
const char* const kSignals[5][6] = {
    {"1080PsF/30", "1080i/60", "", "", "", ""},
    {"1080PsF/29.97", "1080i/59.94", "720P/59.94", "", "480i/59.94", "1080P/59.94"},
    {"1080PsF/25", "1080i/50", "720P/50", "576i/50", "", "1080P/50"},
    {"1080PsF/24", "", "", "", "", ""},
    {"1080PsF/23.976", "", "", "", "", ""},
};

// ---------------------------------------------------------------- format converters

// Converter format codes (line, frequency, scan) of the signal names.
struct FcCode {
    const char* name;
    int line, freq, scan;
};
const FcCode kFcCodes[] = {
    {"1080i/60", 0, 0, 0},      {"1080i/59.94", 0, 1, 0},    {"1080i/50", 0, 2, 0},
    {"1080PsF/30", 0, 3, 2},    {"1080PsF/29.97", 0, 4, 2},  {"1080PsF/25", 0, 5, 2},
    {"1080PsF/24", 0, 6, 2},    {"1080PsF/23.976", 0, 7, 2}, {"1080P/59.94", 0, 1, 1},
    {"1080P/50", 0, 2, 1},      {"720P/59.94", 2, 1, 1},     {"720P/50", 2, 2, 1},
    {"576i/50", 3, 2, 0},       {"480i/59.94", 4, 1, 0},
};

// The converter formats a new signal format allows (the first is the default); ids 7, 8, 9
// and 12 take the tally values back (no entry).
struct FcAllowed {
    int id;
    const char* names[3];
};
// The first name of an entry must not be null, because holdTo() copies it without a test; null in
// the later places means no further choice.
const FcAllowed kFcAllowed[] = {
    {1, {"1080i/50", "720P/50", "1080PsF/25"}},
    {2, {"1080i/59.94", "720P/59.94", "1080PsF/29.97"}},
    {3, {"576i/50", "1080i/50", nullptr}},
    {4, {"480i/59.94", "1080i/59.94", nullptr}},
    {5, {"576i/50", "720P/50", nullptr}},
    {6, {"480i/59.94", "720P/59.94", nullptr}},
    {10, {"576i/50", nullptr, nullptr}},
    {11, {"480i/59.94", nullptr, nullptr}},
    {13, {"576i/50", "720P/50", nullptr}},
    {14, {"480i/59.94", "720P/59.94", nullptr}},
};

// The converter 1 popup's choices by the row's signal format.
struct FcChoices {
    const char* signal;
    // Ids of kChoices; 0 fills unused places and matches no button, since enableOnly() tests ids
    // from 1.
    int ids[3];
};
// Offers the same formats that kFcAllowed permits for these signals: 720P/50 lists ids 1 and 5,
// which are 576i/50 and 1080i/50. A signal without an entry leaves the popup with no choice
// enabled.
const FcChoices kFcChoices[] = {
    {"480i/59.94", {4, 6, 11}}, {"576i/50", {3, 5, 10}}, {"720P/50", {1, 5, 0}},   {"720P/59.94", {2, 6, 0}},
    {"1080i/50", {1, 3, 0}},    {"1080i/59.94", {2, 4, 0}}, {"1080PsF/25", {1, 0, 0}}, {"1080PsF/29.97", {2, 0, 0}},
};

// Returns the first match, or -1 for an unknown or null string.
int indexOf(const char* const* names, int n, const char* s)
{
    for (int i = 0; i < n; ++i)
        if (s && strcmp(names[i], s) == 0)
            return i;
    return -1;
}

bool isPanel(const FormatEntry& e) { return strncmp(e.device, "PNL", 3) == 0; }

// A null value empties the field, so table entries that may be null can be passed straight in.
void set(char* field, int size, const char* value) { qlx_strncpy(field, value ? value : "", (unsigned)size); }
// Takes the size from the argument itself, so it needs a real array; for a char pointer it would
// give the size of the pointer. Functions that receive a pointer take the size as a parameter
// instead.
#define SET(field, value) set(field, (int)sizeof(field), value)

// FormatMax is a plain global, so loops and index tests go through this clamp and stay inside the
// table.
int rows() { return FormatMax < FORMAT_ROWS ? FormatMax : FORMAT_ROWS; }

// A tally into one field: the edit follows only while it equals the reported value.
void tallyField(int row, int field, const char* value) { EngSetup_TallyField(kTable, row, field, value); }

// The converter page is on screen (0x73130200).
bool g_fc = false;

// My switcher of the row's device, or null.
const DeviceRecord* switcherOf(const FormatEntry& e)
{
    // Matches by name because list rows and switcher slots are ordered separately. Panels and
    // effects units give null at once, and empty slots are passed over.
    if (strncmp(e.device, "SWR", 3) != 0)
        return nullptr;
    for (int i = 0; i < SYS_MySwrMax && i < DEV_MAX; ++i)
        if (DEV_MySwr[i] && strcmp(DEV_MySwr[i]->name, e.device) == 0)
            return DEV_MySwr[i];
    return nullptr;
}
bool modelIn(int model, std::initializer_list<int> models)
{
    for (int m : models)
        if (model == m)
            return true;
    return false;
}
// A switcher row whose switcher has format converters.
bool isFcRow(const FormatEntry& e)
{
    // Also false when the row names a switcher that is not among mine, since there is no record to
    // take the model from.
    const DeviceRecord* d = switcherOf(e);
    return d && modelIn(d->model_type, {64, 128, 256, 512, 1024});
}
bool is256(const FormatEntry& e)
{
    // Such a row has converter 1 only on this page: column 5 stays blank and converter 2 is not
    // compared.
    const DeviceRecord* d = switcherOf(e);
    return d && d->model_type == 256;
}
// Converter n (1 or 2) of an FC row can be set at all.
bool fcUsable(int n) { return isFCBoardExist(n) && !SYS_3DMode; }
// Frame delay is possible: board 2 and a target that has it.
bool frameDelayTarget() { return isFCBoardExist(2) && modelIn(SYS_TargetSwrType, {64, 128, 512, 1024}); }
// Conversion needs a reference starting with B, such as BB, and a signal outside the list below.
// BB with 1080i/50 qualifies; Tri Sync with 1080i/50 does not, nor does a reference still at "-".
bool canConvert(const FormatEntry& e)
{
    if (e.reference[0] != 'B')
        return false;
    for (const char* s : {"1080i/60", "1080PsF/23.976", "1080PsF/24", "1080PsF/30", "1080P/50", "1080P/59.94"})
        if (strcmp(e.signal, s) == 0)
            return false;
    return true;
}

const char kDisable[] = "Disable";

void showList()
{
    EngSetup_ShowList(kTable, 1, {{COL_DEVICE, F_DEVICE}, {COL_SIGNAL, F_SIGNAL}, {COL_REF, F_REF}});
    for (int r = 0; r < rows(); ++r) {
        // The aspect comes from the tally copy, as it cannot be edited on this page.
        LS_SetData(1, COL_ASPECT, r, Format_tly[r].aspect);
        if (!g_fc)
            continue;
        const FormatEntry& e = Format[r];
        const bool fc = isFcRow(e);
        // Three cases: blank for a row without converters, the word Disable when the board is
        // absent or 3D mode is on, else the edited format.
        LS_SetData(1, 4, r, !fc ? "" : fcUsable(1) ? e.fc1 : kDisable);
        LS_SetData(1, 5, r, !fc || is256(e) ? "" : fcUsable(2) ? e.fc2 : kDisable);
    }
    LS_RedrawData(1);
}

bool locked() { return EngSetup_Locked(); }
void lockButtons()
{
    // Buttons 34 and 35 exist on the converter page only, so they are named only there.
    if (g_fc)
        EngSetup_LockButtons({33, 34, 35, 37, 49, 50, 53, 54});
    else
        EngSetup_LockButtons({33, 37, 49, 50, 53, 54});
}

void converterButtons(const FormatEntry& e)
{
    // No converters on the row, or 3D mode on: both popups are out of reach whatever the signal
    // is.
    if (!isFcRow(e) || SYS_3DMode) {
        BT_SetDisable(34, 1);
        if (SYS_TargetSwrType != 256)  // there button 35 stays hidden
            BT_SetDisable(35, 1);
        return;
    }
    const bool t256 = is256(e);
    // These rates and the 1080p line cover the signals that canConvert() refuses: 30/60 gives
    // 1080i/60 and 1080PsF/30, and the 1080p line gives both 1080P signals.
    if (strcmp(e.rate, "30/60") == 0 || strcmp(e.rate, "23.976") == 0 || strcmp(e.rate, "24") == 0 ||
        strcmp(e.line, "1080p") == 0) {
        BT_SetDisable(34, 1);
        if (!t256)
            BT_SetDisable(35, 1);
        return;
    }
    // What remains depends on the hardware and the reference: the converter's own board must exist
    // and the reference must start with B.
    BT_SetDisable(34, isFCBoardExist(1) && e.reference[0] == 'B' ? 0 : 1);
    if (!t256)
        BT_SetDisable(35, isFCBoardExist(2) && e.reference[0] == 'B' ? 0 : 1);
}

void setButtons()
{
    const int sel = FormatSelect;
    // Without a valid selection the buttons that depend on a row keep their state; Clear, Execute
    // and the 3D lamp are still brought up to date.
    if (sel >= 0 && sel < rows()) {
        const FormatEntry& e = Format[sel];
        EngSetup_Undecided(kRefBtn, e.reference, strcmp(e.reference, Format_tly[sel].reference) != 0);
        // While the page is locked nothing is enabled here, so a tally or a new selection cannot
        // bring a locked button back.
        if (!locked()) {
            // A panel has no reference to set, so both Tri Sync (49) and BB (50) go off.
            if (isPanel(e)) {
                // Rows of my own and of other panels are treated alike here.
                EngSetup_Disable({49, 50}, 1);
            } else if (strcmp(e.rate, "30/60") == 0 || strcmp(e.rate, "24") == 0) {
                BT_SetDisable(49, 0);
                BT_SetDisable(50, 1);
            } else {
                // BB is possible at the remaining rates, and Tri Sync as well except at 720P/50.
                BT_SetDisable(50, 0);
                BT_SetDisable(49, strcmp(e.signal, "720P/50") == 0 ? 1 : 0);
            }
            if (g_fc)
                converterButtons(e);
        }
    }
    // Clear and Execute are usable only while diff() has found a difference, so Format_Chg must be
    // current before this runs.
    if (!locked())
        EngSetup_Disable({53, 54}, Format_Chg == 0);
    EngSetup_Light(k3DModeBtn, Bool(SYS_3DMode));
    lockButtons();
}

// Converter cells: 1 grey (not counted), 3 differing, 0 equal; the count of differences.
int markConverters()
{
    // Works on switcher rows with converters; the result tells diff() whether any converter format
    // awaits execution.
    int differ = 0;
    for (int r = 0; r < rows(); ++r) {
        const FormatEntry& e = Format[r];
        const FormatEntry& t = Format_tly[r];
        if (!isFcRow(e))
            continue;
        for (int n = 1; n <= 2; ++n) {
            if (n == 2 && is256(e))
                continue;
            int st;
            if (!fcUsable(n)) {
                st = LST_GREY;
            } else {
                const bool d = strcmp(n == 1 ? e.fc1 : e.fc2, n == 1 ? t.fc1 : t.fc2) != 0;
                // Counted before the colour is chosen, so a difference counts even in a cell that
                // canConvert() turns grey. Only converters that fcUsable() rules out are left
                // uncounted.
                differ += d;
                st = !canConvert(e) ? LST_GREY : d ? LST_YELLOW : LST_NORMAL;
            }
            // Converter 1 is in column 4 and converter 2 in column 5.
            LS_SetStatus(1, 3 + n, r, st);
        }
    }
    return differ;
}

// Must follow any change to either table, because the colours, the buttons and the meaning of
// Execute all hang on its result.
void diff()
{
    // Signals and references are marked in separate calls because Execute treats them differently.
    const int s = EngSetup_Mark(kTable, 1, {{COL_SIGNAL, F_SIGNAL}});
    const int r = EngSetup_Mark(kTable, 1, {{COL_REF, F_REF}});
    if (g_fc) {
        const int f = markConverters();
        const bool onlyFc = !s && !r && f;
        // The caption changes when converters alone would be sent and is set back to Execute in
        // every other case.
        BT_SetCaption(54, onlyFc ? "FC Format\nExecute" : "Execute");
        // A reference change together with a converter change becomes 1, the full execute, as
        // executeReferences() sends no converter formats. For example, one changed reference alone
        // gives 3, and with one changed converter as well gives 1.
        Format_Chg = onlyFc ? 2 : (s || (r && f)) ? 1 : r ? 3 : 0;
    } else {
        Format_Chg = s ? 1 : r ? 3 : 0;
    }
    LS_RedrawData(1);
    setButtons();
}

// ---------------------------------------------------------------- Execute

// The video format line of my panel: the rate and line of my first switcher's row, else of the
// first effects unit's row.
void panelFormatLine()
{
    // The effects units are looked at only when there is no first switcher. If that switcher
    // exists but has no row, j stays -1 and nothing is sent.
    int j = -1;
    if (SYS_MySwrMax > 0 && DEV_MySwr[0]) {
        for (int r = 0; r < rows() && j < 0; ++r)
            if (strcmp(Format[r].device, DEV_MySwr[0]->name) == 0)
                j = r;
    } else {
        for (int r = 0; r < rows() && j < 0; ++r)
            if (strncmp(Format[r].device, "FXU", 3) == 0)
                j = r;
    }
    if (j >= 0)
        Net_SendCommandFormat("put " FMT_PATH "Video Format@PNL%d#%s,%s", SYS_MyPnl, Format[j].rate, Format[j].line);
}

// The processor device of a row ("SWR1" ... "FXU4" on the first four characters), or null.
const char* deviceOf(const FormatEntry& e)
{
    // Panels match no entry and give null, which is how the execute loops leave them out.
    for (const char* d : kDevices)
        if (strncmp(e.device, d, 4) == 0)
            return d;
    return nullptr;
}

void referenceLine(const FormatEntry& e, const char* dev)
{
    Net_SendCommandFormat("put " FMT_PATH "Reference@%s#%s", dev, e.reference);
}

void videoFormatLine(const FormatEntry& e, const char* dev)
{
    Net_SendCommandFormat("put " FMT_PATH "Video Format@%s#%s,%s", dev, e.rate, e.line);
}

// The converter page's switcher: the nine codes to its converter adjust, and the operation
// mode its dual-processor flags call for; a switcher without converters gets its video format.
void fcSwitcherLines(const FormatEntry& e, const char* dev)
{
    // Finds the position among my switchers, not just the record, because the address of the
    // converter line depends on it.
    int j = -1;
    for (int i = 0; i < SYS_MySwrMax && i < DEV_MAX && j < 0; ++i)
        if (DEV_MySwr[i] && strcmp(DEV_MySwr[i]->name, dev) == 0)
            j = i;
    // The reference goes out first in both cases, with converters or without.
    referenceLine(e, dev);
    const DeviceRecord* d = j >= 0 ? DEV_MySwr[j] : nullptr;
    if (!d || !modelIn(d->model_type, {64, 128, 256, 512, 1024})) {
        videoFormatLine(e, dev);
        return;
    }
    // The address number follows the switcher's position: 16 for my first switcher, 32 for any
    // other.
    static const int kSwrDevType[2] = {16, 32};
    char codes[64];
    // The signal format travels inside these nine codes, so no separate video format line is sent
    // for this switcher.
    format2_set_fcsignalformat(e.fc1, e.fc2, e.signal, codes, sizeof codes);
    Net_SendCommandFormat("put %d@Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format#%s",
                          kSwrDevType[j < 2 ? j : 1], codes);
    // The slash matters: "1080P/" is found in 1080P/50 but not in 1080PsF/25. If the flag for the
    // case at hand is not set, no operation mode line is sent.
    const bool p1080 = strstr(e.signal, "1080P/") != nullptr;
    if (p1080 && d->function[25])
        Net_SendCommandFormat("put Engineering Setup@System@System Config@System Operation Mode@PNL%d#Dual Proc",
                              SYS_MyPnl);
    else if (!p1080 && d->function[26])
        Net_SendCommandFormat("put Engineering Setup@System@System Config@System Operation Mode@PNL%d#Dual Simul",
                              SYS_MyPnl);
}

// Runs before the first line of a signal or converter execute. Its delays add up to
// FORMAT_EXEC_STEPS times FORMAT_EXEC_DELAY_MS.
void waitQueue()
{
    KW4_CALL(EngSetup_InitialProgressHook, 0, 0);
    for (int s = 0; s < FORMAT_EXEC_STEPS; ++s) {
        Net_SendCommandQueue();
        Kw4_Delay(FORMAT_EXEC_DELAY_MS);
    }
}

// Sends every processor row, changed or not, so that all devices end on the format shown in the
// edit table.
void executeSignal()
{
    waitQueue();
    char mine[16];
    snprintf(mine, sizeof mine, "PNL%d", SYS_MyPnl);
    for (int r = 0; r < rows(); ++r) {
        const FormatEntry& e = Format[r];
        // My own panel has no reference line and takes its format from a processor's row. Other
        // panels fall through to deviceOf(), get null and are skipped.
        if (strncmp(e.device, mine, 4) == 0) {
            panelFormatLine();
            continue;
        }
        const char* dev = deviceOf(e);
        if (!dev)
            continue;
        // On the converter page a switcher's signal and converter formats go out together; effects
        // units take the ordinary two lines.
        if (g_fc && strncmp(dev, "SWR", 3) == 0) {
            fcSwitcherLines(e, dev);
            continue;
        }
        referenceLine(e, dev);
        videoFormatLine(e, dev);
        // On the plain page the operation mode follows the signal, once, with the SWR1 row:
        // 1080P/50 gives Single Proc 3G and 1080PsF/25 gives Single Proc.
        if (!g_fc && strcmp(dev, "SWR1") == 0 && sysconf_is_9444x())
            Net_SendCommandFormat("put Engineering Setup@System@System Config@System Operation Mode@PNL%d#%s",
                                  SYS_MyPnl, strstr(e.signal, "1080P/") ? "Single Proc 3G" : "Single Proc");
    }
}

// Sends the formats of every switcher row. A converter format still at " " has no code and goes
// out as three times 255.
void executeConverters()
{
    waitQueue();
    for (int r = 0; r < rows(); ++r) {
        const FormatEntry& e = Format[r];
        const char* dev = deviceOf(e);
        if (!dev || strncmp(dev, "SWR", 3) != 0)
            continue;
        int c[6];
        format2_set_fcformat(e.fc1, e.fc2, c);
        Net_SendCommandFormat("put " FMT_PATH "FC Format@%s#%d,%d,%d,%d,%d,%d", dev, c[0], c[1], c[2], c[3], c[4], c[5]);
    }
}

// Writes all references, waits, then asks for them again. The answers come in as ordinary tallies
// and update Format_tly, which clears the differences.
void executeReferences()
{
    for (int r = 0; r < rows(); ++r)
        if (const char* dev = deviceOf(Format[r]))
            referenceLine(Format[r], dev);
    Kw4_Delay(FORMAT_REF_DELAY_MS);
    for (int r = 0; r < rows(); ++r)
        if (const char* dev = deviceOf(Format[r]))
            Net_SendCommandFormat("read " FMT_PATH "Reference@%s", dev);
}

int executeYes(MsgArg)
{
    // Format_Chg is read when the question is answered, not when it was asked. If reports have
    // removed the differences meanwhile, it is 0 and nothing is sent.
    if (Format_Chg == 1)
        executeSignal();
    else if (Format_Chg == 2)
        executeConverters();
    else if (Format_Chg == 3)
        executeReferences();
    return 0;
}

int threeDYes(MsgArg)
{
    KW4_CALL(EngSetup_InitialProgressHook, 0, 0);
    // Each processor gets the opposite of the current mode: with SYS_3DMode on the value is 2D,
    // otherwise 3D.
    for (int r = 0; r < rows(); ++r)
        if (const char* dev = deviceOf(Format[r]))
            Net_SendCommandFormat("put " FMT_PATH "3D Mode@%s#%s", dev, SYS_3DMode ? "2D" : "3D");
    return 0;
}

// ---------------------------------------------------------------- popups

int Popup_PaneID2 = 0, Popup_PaneID3 = 0;

void disableIds(int pane, int from, int to)
{
    for (int id = from; id <= to; ++id)
        PanePopup_BtnDisable(pane, id);
}

// Opens one of several layouts and disables the formats the equipment cannot run. The pane id is
// kept so that format_proc can recognise the answer.
void openSignalPopup()
{
    const int sel = FormatSelect;
    const char* signal = sel >= 0 && sel < rows() ? Format[sel].signal : "";
    if (g_fc) {
        int count[15] = {};
        bool other = false;
        for (int i = 0; i < SYS_MySwrMax && i < DEV_MAX; ++i) {
            const DeviceRecord* d = DEV_MySwr[i];
            if (!d)
                continue;
            // One switcher of another type than 256 is enough to get the general layout instead of
            // the one for type 256.
            other = other || d->model_type != 256;
            for (int u = 0; u < SYS_MyFxuMax && u < DEV_MAX; ++u) {
                const int m = DEV_MyFxu[u] ? DEV_MyFxu[u]->model_type : 0;
                if ((d->model_type == 1 || d->model_type == 2) && m == 1)
                    ++count[3];
                if (d->model_type == 4 && m == 2)
                    for (int id = 3; id <= 12; ++id)
                        ++count[id];
            }
            // Counted once per switcher: with two switchers, both of type 128, the count reaches 2
            // and ids 13 and 14 are disabled; with only one of that type it stays at 1 and they
            // remain available.
            if (d->model_type == 128)
                ++count[13], ++count[14];
        }
        Popup_PaneID = PanePopup_Create(other ? 0 : 1, format_get_formatid(signal));
        // With no switcher at all every count equals SYS_MySwrMax at 0, so ids 3 to 14 are all
        // disabled.
        for (int id = 3; id <= 14; ++id)
            if (count[id] == SYS_MySwrMax)
                PanePopup_BtnDisable(Popup_PaneID, id);
        return;
    }
    // This target type has its own layout, so its mark must come from the matching name table.
    if (SYS_TargetSwrType == 512) {
        Popup_PaneID = PanePopup_Create(3, format_get_formatid_9444x(signal));
        for (int id : {1, 2, 10, 11})
            PanePopup_BtnDisable(Popup_PaneID, id);
        // The two 1080P formats need an assignment of 1 in the first place for my panel. The panel
        // number is checked first because it indexes the array.
        if (SYS_MyPnl < 0 || SYS_MyPnl >= DEV_NAMES || SYS_PnlAssign[SYS_MyPnl][0] != 1)
            disableIds(Popup_PaneID, 13, 14);
        return;
    }
    Popup_PaneID = PanePopup_Create(0, format_get_formatid(signal));
    // Choices by target and reference unit: types 1 and 2 with unit type 1 lose ids 3, 13 and 14;
    // type 4 with unit type 2 keeps only ids 1 and 2; any other pairing loses just 13 and 14.
    if ((SYS_TargetSwrType == 1 || SYS_TargetSwrType == 2) && SYS_RefFxuType == 1) {
        for (int id : {3, 13, 14})
            PanePopup_BtnDisable(Popup_PaneID, id);
    } else if (SYS_TargetSwrType == 4 && SYS_RefFxuType == 2) {
        disableIds(Popup_PaneID, 3, 14);
    } else {
        disableIds(Popup_PaneID, 13, 14);
    }
}

const FcChoices* choicesOf(const char* signal)
{
    for (const FcChoices& c : kFcChoices)
        if (strcmp(c.signal, signal) == 0)
            return &c;
    return nullptr;
}

// Only the choices of the row's signal stay enabled (and Frame Delay when asked for).
void enableOnly(int pane, const FcChoices* c, bool frameDelay)
{
    // Id 15 is Frame Delay, which is not in kFcChoices and so has its own flag. A null c leaves
    // every format disabled.
    for (int id = 1; id <= 15; ++id) {
        bool on = id == 15 && frameDelay;
        for (int k = 0; c && k < 3; ++k)
            on = on || c->ids[k] == id;
        if (!on)
            PanePopup_BtnDisable(pane, id);
    }
}

// Looks at the model of this row's own switcher, whereas frameDelayTarget() looks at the target
// type of the whole system.
bool isFDSelect(const FormatEntry& e)
{
    const DeviceRecord* d = switcherOf(e);
    return d && modelIn(d->model_type, {64, 128, 512, 1024}) && isFCBoardExist(2) &&
           (strcmp(e.signal, "1080i/50") == 0 || strcmp(e.signal, "1080i/59.94") == 0);
}

void openConverterPopup(int n)
{
    const int sel = FormatSelect;
    if (sel < 0 || sel >= rows())
        return;
    const FormatEntry& e = Format[sel];
    // Null for a signal that cannot be converted; enableOnly() accepts that.
    const FcChoices* c = choicesOf(e.signal);
    if (n == 1) {
        Popup_PaneID2 = PanePopup_Create(SYS_TargetSwrType == 256 ? 1 : 0, format_get_formatid(e.fc1));
        enableOnly(Popup_PaneID2, c, false);
        return;
    }
    const bool fd = isFDSelect(e);
    int mark = format_get_formatid(e.fc2);
    // Converter 2 set to the row's own 1080i signal means Frame Delay. With signal and converter
    // at 1080i/50 the mark is 7, a place SignalInfo leaves blank, instead of 4.
    if (fd && (strcmp(e.fc2, "1080i/50") == 0 || strcmp(e.fc2, "1080i/59.94") == 0) && strcmp(e.fc2, e.signal) == 0)
        mark = 7;
    Popup_PaneID3 = PanePopup_Create(2, mark);
    enableOnly(Popup_PaneID3, c, fd && c);
}

void selectRow(int row, bool fromKnob)
{
    // A row outside the table leaves the selection as it was.
    if (row < 0 || row >= rows())
        return;
    FormatSelect = row;
    // Only the other control is moved: the knob moves the list line, a touch on the list moves the
    // knob. The knob counts from 1 and the rows from 0.
    if (fromKnob)
        LS_SetNowLine(1, row);
    else
        NB_SetVar(1, row + 1);
    setButtons();
}

// Asks for all six possible processors, whether or not they have a row; an answer for a device
// without a row is dropped on arrival. The answers come later as tallies, so the page is first
// drawn with what the tables already hold.
void readEntry()
{
    Net_SendCommandFormat("read " FMT_PATH "Video Format@PNL%d", SYS_MyPnl);
    for (const char* d : kDevices)
        Net_SendCommandFormat("read " FMT_PATH "Video Format@%s", d);
    for (const char* d : kDevices)
        Net_SendCommandFormat("read " FMT_PATH "Reference@%s", d);
    Net_SendCommandFormat("read %s", kSwrAspect);
    Net_SendCommandFormat("read %s", kFxuAspect);
}

int createPage(int on, bool fc)
{
    // Leaving undoes the two FC Format lines added on entry. The tables and the selection are left
    // alone for the next visit.
    if (!on) {
        if (fc) {
            Net_SendCommand("remove " FMT_PATH "FC Format@SWR1");
            Net_SendCommand("remove " FMT_PATH "FC Format@SWR2");
        }
        return 1;
    }
    // Set before the list and buttons are built, as both read it to tell the variants apart.
    g_fc = fc;
    readEntry();
    if (fc) {
        Net_SendCommand("add " FMT_PATH "FC Format@SWR1");
        Net_SendCommand("add " FMT_PATH "FC Format@SWR2");
        // The second converter column and its button have no use for this target type, so the
        // heading is blanked and the button cut off.
        if (SYS_TargetSwrType == 256) {
            LS_SetHeadStr(1, 5, "");
            BT_SetCutoff(35, 1);
        }
    }
    // Must be ready before my panel's format report can be routed, since the first entry of
    // kTallies compares against this text.
    snprintf(VideoFormatPNLCmd, sizeof VideoFormatPNLCmd, FMT_PATH "Video Format@PNL%d", SYS_MyPnl);
    // The order matters: format_init() settles the rows, then the list is filled, the selection is
    // fitted to the new row count, and only then does diff() set the buttons for the selected row.
    format_init();
    showList();
    EngSetup_ClampSelect(kTable, 1);
    diff();
    // The upper limit is kept at 1 or more, so an empty table still gives the knob a valid range.
    NB_SetMinMax(1, 1, rows() > 0 ? rows() : 1);
    NB_SetVar(1, FormatSelect + 1);
    lockButtons();
    // 3D mode is offered only for active line values 3 and 4.
    if (SYS_RefSwrActiveLine != 3 && SYS_RefSwrActiveLine != 4)
        BT_SetDisable(37, 1);
    return 0;
}
int format_create(int on) { return createPage(on, false); }
int format2_create(int on) { return createPage(on, true); }


void referenceChosen(const char* value)
{
    // In this dual mode on the converter page the processors share one reference, so a choice goes
    // to every row but the panels; otherwise only the selected row changes.
    if (g_fc && isDualProc_DualLink()) {
        for (int r = 0; r < rows(); ++r)
            if (!isPanel(Format[r]))
                SET(Format[r].reference, value);
    } else if (FormatSelect >= 0 && FormatSelect < rows()) {
        SET(Format[FormatSelect].reference, value);
    }
    diff();
}

// Takes the reported values back into the edit table. The aspect is left out because this page
// does not edit it.
void clearEdits()
{
    for (int r = 0; r < rows(); ++r) {
        FormatEntry& e = Format[r];
        const FormatEntry& t = Format_tly[r];
        SET(e.rate, t.rate);
        SET(e.line, t.line);
        SET(e.signal, t.signal);
        SET(e.reference, t.reference);
        // Converter formats are shown on the converter page only, so only there are their edits
        // dropped.
        if (g_fc) {
            SET(e.fc1, t.fc1);
            SET(e.fc2, t.fc2);
        }
    }
    showList();
    diff();
}

// Each kind of change has its own warning, but all lead to executeYes(), which picks the action.
// With no difference no window opens.
void askExecute()
{
    static const char kFcText[] = "This operation will cause the format converter\nto reboot.\n\nContinue?";
    if (Format_Chg == 1)
        EngSetup_ConfirmWindow("Initialize", EngSetup_RebootText, executeYes);
    else if (Format_Chg == 2)
        EngSetup_ConfirmWindow("Initialize", kFcText, executeYes);
    else if (Format_Chg == 3)
        EngSetup_ConfirmWindow("Initialize", kRefText, executeYes);
}

void converterChosen(int n, int id)
{
    const int sel = FormatSelect;
    // Any id that is not a choice leaves the row untouched. Frame Delay (15) exists for converter
    // 2 only.
    if (sel < 0 || sel >= rows() || id < 1 || id > 15 || (id == 15 && n == 1))
        return;
    FormatEntry& e = Format[sel];
    // Frame Delay is stored as the row's own 1080i signal name, not as a value of its own;
    // openConverterPopup() recognises it by that equality.
    const char* name = id == 15 ? (strcmp(e.signal, "1080i/50") == 0 ? "1080i/50" : "1080i/59.94") : kChoices[id].signal;
    if (n == 1)
        SET(e.fc1, name);
    else
        SET(e.fc2, name);
}

void listAndDiff()
{
    showList();
    diff();
}

// A line of one of the rows' devices, the device's name the last word of its path.
template <void (*F)(const char* device, const char* value), void (*Then)()>
bool deviceLine(const char* device, const char* value)
{
    // Refusing names outside kDevices keeps the lines of panels out, although the prefix route
    // matches them too.
    if (indexOf(kDevices, 6, device) < 0)
        return false;
    F(device, value);
    Then();
    return true;
}

bool converterLine(const char* device, const char* value)
{
    // On the plain page the line is refused before its value is looked at, so the converter fields
    // stay unchanged there.
    return g_fc && deviceLine<format2_fcformat_tly, listAndDiff>(device, value);
}

// My panel's video format line, which names my panel by its number.
bool panelVideoFormat(const char*, const char* value)
{
    // Builds the row's name from my panel's number, as deviceLine() accepts only the six
    // processors.
    char mine[16];
    snprintf(mine, sizeof mine, "PNL%d", SYS_MyPnl);
    format_videoformat_tly(mine, value);
    diff();
    return true;
}

template <void (*F)(const char* value)>
bool aspectLine(const char*, const char* value)
{
    // Only the list is redrawn: the aspect takes no part in the comparison, so Format_Chg cannot
    // change.
    F(value);
    showList();
    return true;
}

template <int N>
bool converterButton(const char*, const char*)
{
    // Both pages share one button table, so the test for the converter page is made here.
    if (!g_fc)
        return false;
    openConverterPopup(N);
    return true;
}

void threeDPressed()
{
    EngSetup_ConfirmWindow("Initialize", k3DText, threeDYes);
    setButtons();  // the lamp follows the tally, not the touch
}

void referencePressed(const char* reference)
{
    // The value is the part of the button's command after the mark, Tri Sync or BB.
    if (reference)
        referenceChosen(reference);
}

using routes::EXACT;
using routes::PREFIX;
using routes::call;
using routes::withValue;

// My panel's exact line stands ahead of the general Video Format prefix, which would match it as
// well. The 3D Mode lines store nothing here; diff() redraws the lamp and the converter cells from
// SYS_3DMode.
const routes::Route<routes::ValueHandler> kTallies[] = {
    {VideoFormatPNLCmd, EXACT, panelVideoFormat},
    {FMT_PATH "Video Format@", PREFIX, deviceLine<format_videoformat_tly, diff>},
    {FMT_PATH "Reference@", PREFIX, deviceLine<format_reference_tly, diff>},
    {kSwrAspect, EXACT, aspectLine<format_swraspect_tly>},
    {kFxuAspect, EXACT, aspectLine<format_fxuaspect_tly>},
    {FMT_PATH "FC Format@", PREFIX, converterLine},
    {FMT_PATH "3D Mode@SWR1", EXACT, call<diff>},
    {FMT_PATH "3D Mode@SWR2", EXACT, call<diff>},
};
const routes::Route<routes::ValueHandler> kButtons[] = {
    {kSignalBtn, EXACT, call<openSignalPopup>},
    {FMT_LOCAL "FC Format1", EXACT, converterButton<1>},
    {FMT_LOCAL "FC Format2", EXACT, converterButton<2>},
    {k3DModeBtn, EXACT, call<threeDPressed>},
    {kRefBtn, EXACT, withValue<referencePressed>},
    {kClearBtn, EXACT, call<clearEdits>},
    {kExecuteBtn, EXACT, call<askExecute>},
};

// Serves both page variants. Messages for lists, knobs or panes other than its own change nothing.
int format_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        // A tally without a value is ignored, so the handlers are not reached with null from here.
        if (bx)
            routes::dispatchArg(kTallies, ax, (const char*)bx);
        return 0;
    case LMSG_BTNSEL: routes::dispatchArg(kButtons, ax, (const char*)bx); return 0;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            selectRow((int)bx, false);
        return 0;
    case LMSG_KNOBVAR:
        // The knob runs from 1, the rows from 0.
        if ((int)ax == 1)
            selectRow((int)bx - 1, true);
        return 0;
    case LMSG_PANEQUIT:
        // The id is tested for nonzero first, because 0 means no popup is open and must not match.
        // It is cleared before the choice is applied, so one popup is answered once.
        if (Popup_PaneID && (int)ax == Popup_PaneID) {
            Popup_PaneID = 0;
            if (g_fc)
                format2_signalformat_change((int)bx);
            else
                format_signalformat_change((int)bx);
        } else if (Popup_PaneID2 && (int)ax == Popup_PaneID2) {
            Popup_PaneID2 = 0;
            converterChosen(1, (int)bx);
        } else if (Popup_PaneID3 && (int)ax == Popup_PaneID3) {
            Popup_PaneID3 = 0;
            converterChosen(2, (int)bx);
        } else {
            // A pane that is not one of the three popups returns early, without a needless redraw.
            return 0;
        }
        showList();
        diff();
        return 0;
    default:
        return 0;
    }
}

}  // namespace

const char* Format_SignalOf(const char* rate, const char* line)
{
    const int r = indexOf(RateInfo, 5, rate), l = indexOf(AlineInfo, 6, line);
    if (r < 0 || l < 0 || !kSignals[r][l][0])
        return "-";
    return kSignals[r][l];
}

// The empty string is refused first; otherwise it would match the blank at position 7. 1080i/50
// gives 4, and "-" gives -1.
int format_get_formatid(const char* signal)
{
    return signal && signal[0] ? indexOf(SignalInfo, 16, signal) : -1;
}

int format_get_formatid_9444x(const char* signal)
{
    return signal && signal[0] ? indexOf(SignalInfo_9444X, 16, signal) : -1;
}

int format_init()
{
    // Rows may move when the device list changes, so both tables are copied first; filling them in
    // place could overwrite a row that is still to be looked up.
    static FormatEntry savedEdit[FORMAT_ROWS], savedTly[FORMAT_ROWS];
    memcpy(savedEdit, Format, sizeof Format);
    memcpy(savedTly, Format_tly, sizeof Format_tly);
    // The old row count, taken before FormatMax is replaced below.
    const int before = rows();
    // More devices than the table holds: the rest are not shown.
    const int n = SYS_MyAllMax < FORMAT_ROWS ? (SYS_MyAllMax > 0 ? SYS_MyAllMax : 0) : FORMAT_ROWS;
    for (int a = 0; a < n; ++a) {
        const char* name = DEV_MyAll[a] ? DEV_MyAll[a]->name : "";
        int found = -1;
        // Found by device name, so a device that moves from row 2 to row 0 keeps both its reported
        // values and its edits.
        for (int r = 0; r < before && found < 0; ++r)
            if (strcmp(savedTly[r].device, name) == 0)
                found = r;
        if (found >= 0) {
            Format[a] = savedEdit[found];
            Format_tly[a] = savedTly[found];
            continue;
        }
        FormatEntry e = {};
        // A new device starts with equal copies and therefore shows no difference. The blank
        // converter name is the one format2_get_fcformat() gives for unknown codes, and a panel's
        // aspect stays empty because it has none.
        SET(e.device, name);
        SET(e.rate, "-");
        SET(e.line, "-");
        SET(e.signal, "-");
        SET(e.reference, "-");
        SET(e.aspect, strncmp(name, "PNL", 3) == 0 ? "" : "-");
        SET(e.fc1, " ");
        SET(e.fc2, " ");
        Format[a] = e;
        Format_tly[a] = e;
    }
    // Rows past the new count are emptied, so no removed device is left behind in the table.
    for (int a = n; a < FORMAT_ROWS; ++a)
        Format[a] = Format_tly[a] = FormatEntry{};
    FormatMax = n;
    return 0;
}

namespace {
// The row of a tally for device (the value's first field when device is null) whose value
// splits into exactly n fields (into text, f); its tally device field set. -1 to ignore it.
int tallyRow(const char* device, const char* value, char* text, unsigned size, char** f, int n)
{
    // The split works on the caller's buffer and the fields are used after the return, so text and
    // f belong to the caller.
    qlx_strncpy(text, value ? value : "", size);
    // One field more than expected is allowed for, so that a value that is too long is noticed and
    // refused. f must therefore have room for n + 1 pointers.
    if (SplitVars(text, f, n + 1) != n)
        return -1;
    if (!device)
        device = f[0];
    const int row = EngSetup_FindRow(kTable, device);
    if (row < 0 || row >= rows())
        return -1;
    SET(Format_tly[row].device, device);
    return row;
}
}  // namespace

void format_videoformat_tly(const char* device, const char* value)
{
    char text[64];
    char* f[3];
    const int row = tallyRow(device, value, text, sizeof text, f, 2);
    if (row < 0)
        return;
    // Each field is followed separately, so an edited field stays while the others take the
    // report. "25/50,1080i" gives the signal 1080i/50.
    tallyField(row, F_RATE, f[0]);
    tallyField(row, F_LINE, f[1]);
    tallyField(row, F_SIGNAL, Format_SignalOf(f[0], f[1]));
}

void format_reference_tly(const char* device, const char* value)
{
    const int row = EngSetup_FindRow(kTable, device);
    if (row < 0 || row >= rows() || !value)
        return;
    // The value is taken whole, without splitting.
    SET(Format_tly[row].device, device);
    tallyField(row, F_REF, value);
}

namespace {
// The summary of an aspect tally into the named row: both copies, or on the converter page the
// tally copy and an unchanged edit.
void aspectSummary(int row, char** f, int first, int last, bool keepEdit)
{
    // Comes before any use of f, which may hold nothing usable when the tally was refused.
    if (row < 0)
        return;
    bool same = true;
    // Everything is compared with the first value, f[1]; a single different one makes the row
    // Independ.
    for (int i = first; i <= last; ++i)
        same = same && strcmp(f[i], f[1]) == 0;
    const char* aspect = same ? f[1] : "Independ";
    // Must be tested before the tally copy is overwritten, because it asks whether the edit still
    // equalled the previous report.
    if (!keepEdit || strcmp(Format[row].aspect, Format_tly[row].aspect) == 0)
        SET(Format[row].aspect, aspect);
    SET(Format_tly[row].aspect, aspect);
}
}  // namespace

void format_swraspect_tly(const char* value)
{
    char text[128];
    char* f[7];
    // The name is field 0 and the five sections are 1 to 5. With 16:9 in four sections and 4:3 in
    // the last the result is Independ.
    aspectSummary(tallyRow(nullptr, value, text, sizeof text, f, 6), f, 2, 5, g_fc);
}

void format_fxuaspect_tly(const char* value)
{
    char text[128];
    char* f[6];
    const int row = tallyRow(nullptr, value, text, sizeof text, f, 5);
    // f[0] is read below, so a refused tally has to leave here.
    if (row < 0)
        return;
    // Units that run channels 1 and 2 only: in 1080p 3G, or (converter page) model type 32.
    const bool two = g_fc ? isHNQ9264E(f[0]) != 0 : is1080P_3G() != 0;
    // For a two-channel unit only channel 2 is compared with channel 1: "16:9,16:9,4:3,4:3" after
    // the name still gives 16:9.
    aspectSummary(row, f, 2, two ? 2 : 4, false);
}

void format_signalformat_change(int id)
{
    if (id < 1 || id > 14)
        return;
    const SignalChoice& c = kChoices[id];
    // The format is common to the system, so every row takes it, panels included; references
    // change only where the choice names one. The tally copy is untouched, which is what makes the
    // change show as a difference.
    for (int r = 0; r < rows(); ++r) {
        FormatEntry& e = Format[r];
        SET(e.rate, c.rate);
        SET(e.line, c.line);
        SET(e.signal, c.signal);
        if (c.reference && !isPanel(e))
            SET(e.reference, c.reference);
    }
}

void format2_set_param(const char* name, int codes[3])
{
    for (const FcCode& c : kFcCodes)
        if (name && strcmp(c.name, name) == 0) {
            codes[0] = c.line, codes[1] = c.freq, codes[2] = c.scan;
            return;
        }
    // An unknown, blank or null name becomes 255 three times, which matches no entry when read
    // back.
    codes[0] = codes[1] = codes[2] = 255;
}

const char* format2_get_fcformat(int line, int freq, int scan)
{
    // The result lives in a static buffer that the next call overwrites, so use or copy it first.
    // Codes 2, 2, 1 give 720P/50; unknown codes give " ".
    static char name[16];
    qlx_strncpy(name, " ", sizeof name);
    for (const FcCode& c : kFcCodes)
        if (c.line == line && c.freq == freq && c.scan == scan)
            qlx_strncpy(name, c.name, sizeof name);
    return name;
}

// Converter 1 fills codes 0 to 2 and converter 2 fills 3 to 5.
void format2_set_fcformat(const char* fc1, const char* fc2, int codes[6])
{
    format2_set_param(fc1, codes);
    format2_set_param(fc2, codes + 3);
}

// Converters at 576i/50 and 720P/50 with the signal 1080i/50 give "3,2,0,2,2,1,0,2,0".
void format2_set_fcsignalformat(const char* fc1, const char* fc2, const char* signal, char* out, int size)
{
    int c[9];
    format2_set_fcformat(fc1, fc2, c);
    format2_set_param(signal, c + 6);
    snprintf(out, (size_t)size, "%d,%d,%d,%d,%d,%d,%d,%d,%d", c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
}

void format2_fcformat_tly(const char* device, const char* value)
{
    char text[128];
    char* f[7];
    const int row = tallyRow(device, value, text, sizeof text, f, 6);
    if (row < 0)
        return;
    int c[6];
    // Masked to one byte, so -1 and 255 both mean no format. "3,2,0,255,255,255" gives 576i/50 for
    // converter 1 and " " for converter 2.
    for (int i = 0; i < 6; ++i)
        c[i] = (int)(strtol(f[i], nullptr, 10) & 0xFF);
    EngSetup_TallyField(kTable, row, F_FC1, format2_get_fcformat(c[0], c[1], c[2]));
    EngSetup_TallyField(kTable, row, F_FC2, format2_get_fcformat(c[3], c[4], c[5]));
    // Asked for under the same condition as frameDelayTarget(): the second board is present and
    // the target type can delay frames.
    if (isFCBoardExist(2) && modelIn(SYS_TargetSwrType, {64, 128, 512, 1024}))
        Net_SendCommand("read Engineering Setup@Switcher@Input@FC Adjust@FC Signal Format");
}

namespace {
// A converter format held to the allowed set of the new signal format (the first its default).
void holdTo(char* fc, int size, const char* const allowed[3])
{
    // A format that is still allowed is kept, so the user's choice survives where it can;
    // otherwise the first allowed one replaces it.
    for (int k = 0; k < 3; ++k)
        if (allowed[k] && strcmp(fc, allowed[k]) == 0)
            return;
    qlx_strncpy(fc, allowed[0], (unsigned)size);
}
const FcAllowed* allowedFor(int id)
{
    for (const FcAllowed& a : kFcAllowed)
        if (a.id == id)
            return &a;
    return nullptr;
}
}  // namespace

// Adjusts the converters of the switcher rows first, then hands over to the plain page's change
// for rate, line, signal and reference.
void format2_signalformat_change(int id)
{
    if (id < 1 || id > 14)
        return;
    const FcAllowed* allowed = allowedFor(id);
    for (int r = 0; r < rows(); ++r) {
        FormatEntry& e = Format[r];
        if (strncmp(e.device, "SWR", 3) != 0)
            continue;
        // No conversion is offered for the new format, so the reported converter values are put
        // back and no converter difference remains.
        if (!allowed) {
            SET(e.fc1, Format_tly[r].fc1);
            SET(e.fc2, Format_tly[r].fc2);
            continue;
        }
        holdTo(e.fc1, (int)sizeof e.fc1, allowed->names);
        // Frame delay: converter 2 follows a 1080i change between the two rates.
        if ((id == 5 || id == 6) && frameDelayTarget()) {
            const char* mine = id == 5 ? "1080i/50" : "1080i/59.94";
            const char* other = id == 5 ? "1080i/59.94" : "1080i/50";
            // Going from 1080i/59.94 to 1080i/50 with converter 2 also at 1080i/59.94 sets it to
            // 1080i/50, so Frame Delay goes on at the new rate. holdTo() would have turned it into
            // 576i/50.
            if (strcmp(e.fc2, other) == 0 && strcmp(e.signal, other) == 0)
                SET(e.fc2, mine);
            else if (!(strcmp(e.fc2, mine) == 0 && strcmp(e.signal, mine) == 0))
                holdTo(e.fc2, (int)sizeof e.fc2, allowed->names);
        } else {
            holdTo(e.fc2, (int)sizeof e.fc2, allowed->names);
        }
    }
    // Must come last: the frame delay test above compares against the signal the row had before
    // this change.
    format_signalformat_change(id);
}

void Format_Reset()
{
    memset(Format, 0, sizeof Format);
    memset(Format_tly, 0, sizeof Format_tly);
    FormatMax = 0;
    FormatSelect = -1;
    Format_Chg = 0;
    Popup_PaneID = 0;
    VideoFormatPNLCmd[0] = 0;
}

// ================================================================ tables

ListDef ls_engsetup_system_format[] = {
    LS_ROW(1, 4, 11, 100, 76, LS_COLS("Device", "Signal Format", "Screen Aspect", "Ref Input Format"),
           LS_COLS(80, 120, 120, 230), LS_COLS(999), 0, 1, 1, 76, 340, 0),
    LS_END,
};
// The range of 1 to 1 is a start value; createPage() sets the real upper limit from the row count.
KnobDef nb_engsetup_system_format[] = {
    NB_ROW(1, "Device", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_END,
};
// The first four columns match the plain list, so the COL_ numbers serve both; the converters
// follow as columns 4 and 5.
ListDef ls_engsetup_system_format2[] = {
    LS_ROW(1, 6, 11, 100, 76,
           LS_COLS("Device", "Signal Format", "Screen Aspect", "Ref Input Format", "FC Input1-8", "FC Input9-16"),
           LS_COLS(55, 100, 95, 110, 95, 95), LS_COLS(999), 0, 1, 1, 76, 340, 0),
    LS_END,
};
// The buttons of both variants; the converter variant adds its two popups after the first.
#define FORMAT_BUTTONS(...)                                                                                 \
    {BT_BUTTON(33, "Signal\nFormat", nullptr, BTT_POPUP, BT_GRID(33), FMT_LOCAL "Signal Format#*"),           \
     __VA_ARGS__ BT_BUTTON(37, "3D Mode", nullptr, BTT_TOGGLE, BT_GRID(37), FMT_LOCAL "3D Mode#*"),           \
     BT_JUMPTO(38, "Aspect", nullptr, BT_GRID(38), "73130001"),                                              \
     BT_BUTTON(49, "Tri Sync", "Ref Input Format", BTT_SELECT, BT_GRID(49), FMT_LOCAL "Ref Input Format#Tri Sync"), \
     BT_BUTTON(50, "BB", "Ref Input Format", BTT_SELECT, BT_GRID(50), FMT_LOCAL "Ref Input Format#BB"),       \
     BT_BUTTON(53, "Clear", nullptr, BTT_EXECUTE, BT_GRID(53), FMT_LOCAL "Clear#*"),                         \
     BT_BUTTON(54, "Execute", nullptr, BTT_EXECUTE, BT_GRID(54), FMT_LOCAL "Execute#*"), BT_END}
ButtonDef bt_engsetup_system_format[] = FORMAT_BUTTONS();
// The argument ends with a comma on purpose: it separates button 35 from button 37, which follows
// it in the macro.
ButtonDef bt_engsetup_system_format2[] = FORMAT_BUTTONS(
    BT_BUTTON(34, "FC Input\n1-8\nFormat", nullptr, BTT_POPUP, BT_GRID(34), FMT_LOCAL "FC Format1#*"),
    BT_BUTTON(35, "FC Input\n9-16\nFormat", nullptr, BTT_POPUP, BT_GRID(35), FMT_LOCAL "FC Format2#*"), );
#undef FORMAT_BUTTONS

ProcDef pc_engsetup_system_format = {format_proc, format_create};
// The same message procedure as the plain page; the create function sets the flag that makes it
// act as the converter page.
ProcDef pc_engsetup_system_format2 = {format_proc, format2_create};

// Both format pages carry the same names and share one knob table; they differ in list, buttons
// and procedure record.
const PageRecord PageRows_Format[] = {
    PAGE_GROUP_ROW(FORMAT_PAGE, PAGE_NAMES("Engineering Setup", "System", "Format"), ENGSETUP_SYSTEM_MAIN(3),
                   PAGE_LS(ls_engsetup_system_format), PAGE_BT(bt_engsetup_system_format),
                   PAGE_NB(nb_engsetup_system_format), PAGE_PC(pc_engsetup_system_format)),
    PAGE_GROUP_ROW(FORMAT2_PAGE, PAGE_NAMES("Engineering Setup", "System", "Format"), ENGSETUP_SYSTEM_MAIN(3),
                   PAGE_LS(ls_engsetup_system_format2), PAGE_BT(bt_engsetup_system_format2),
                   PAGE_NB(nb_engsetup_system_format), PAGE_PC(pc_engsetup_system_format2)),
    // The Aspect page and its two sub-pages.
    PAGE_GROUP_ROW(ASPECT_PAGE, PAGE_NAMES("Engineering Setup", "System", "Format", "Aspect"),
                   ENGSETUP_SYSTEM_SUB(0x73130000, 3), PAGE_LS(ls_non), PAGE_BT(bt_engsetup_system_format_aline),
                   PAGE_NB(nb_engsetup_system_format_aline), PAGE_PC(pc_engsetup_system_format_aline)),
    PAGE_GROUP_ROW(SWRASPECT_PAGE, PAGE_NAMES("Engineering Setup", "System", "Format", "Switcher Aspect"),
                   ENGSETUP_SYSTEM_SUB(ASPECT_PAGE, 3), PAGE_LS(ls_non), PAGE_BT(bt_engsetup_system_format_switcher),
                   PAGE_NB(nb_engsetup_system_format_switcher), PAGE_PC(pc_engsetup_system_format_switcher)),
    PAGE_GROUP_ROW(FXUASPECT_PAGE, PAGE_NAMES("Engineering Setup", "System", "Format", "FXU Aspect"),
                   ENGSETUP_SYSTEM_SUB(ASPECT_PAGE, 3), PAGE_LS(ls_non), PAGE_BT(bt_engsetup_system_format_fxu),
                   PAGE_NB(nb_engsetup_system_format_fxu), PAGE_PC(pc_engsetup_system_format_fxu)),
    PAGE_ROWS_END,
};
