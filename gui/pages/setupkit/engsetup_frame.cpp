// The engineering set-up frame (left tabs, the System and Panel bottom tabs) and the shared steps of
// the set-up pages: edited and tally copies, marks, LOCAL buttons, confirmation, progress
// waits and the setup lock.
#include "pages/setupkit/engsetup_frame.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/hooks.h"
#include "base/netlink.h"
#include "base/page.h"
#include "base/setupmenu.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"

// Defines the start-up hooks and tab tables, then the steps set-up pages share. A page owns its
// table memory and describes it with an EngSetupTable; daemon values enter through the tally
// functions, which keep the operator's edits, and the mark functions compare the two copies to
// colour the list cells. Button, confirmation and progress helpers pass the page's texts and
// callbacks on to the widgets. The lock step comes last on a page, because it only ever disables
// buttons.
KW4_HOOK(EngSetup_InitialCommand0Hook, int (*)());
KW4_HOOK(EngSetup_InitialCommand1Hook, int (*)());
KW4_HOOK(EngSetup_DeviceTypeHook, int (*)());
KW4_HOOK(EngSetup_InitialProgressHook, int (*)(int));
KW4_HOOK(EngSetup_DeathCommand0Hook, int (*)());
KW4_HOOK(EngSetup_DeathCommand1Hook, int (*)());

// ================================================================ frame

VFDef vf_engsetup[] = {
    VF_ROW(1, "System", 0x73110000, nullptr),
    VF_ROW(2, "Panel", 0x73210000, nullptr),
    VF_ROW(3, "Switcher", 0x73310000, nullptr),
    VF_ROW(4, "FXU", 0x73410000, nullptr),
    VF_ROW(5, "DCU", 0x73510000, nullptr),
    VF_ROW(6, "Router\n /Tally", 0x73610000, nullptr),
    VF_END,
};

HFDef hf_engsetup_system[] = {
    HF_ROW(1, "Network\nConfig", 0x73110000),
    HF_ROW(2, "System\nConfig", 0x73120000),
    HF_ROW(3, "Format", 0x73130000),
    HF_ROW(4, "Start Up", 0x73140000),
    HF_ROW(5, "Initialize", 0x73150000),
    HF_ROW(6, "Install/\nUnit Config", 0x73160000),
    HF_ROW(7, "Mainte-\n nance", 0x73170000),
    HF_END,
};

HFDef hf_engsetup_panel[] = {
    HF_ROW(1, "Config", 0x73210000),
    HF_ROW(2, "Xpt Assign", 0x73220000),
    HF_ROW(3, "Aux Assign", 0x73230000),
    HF_ROW(4, "Prefs/\nUtility", 0x73240000),
    HF_ROW(5, "Device\nInterface", 0x73250000),
    HF_ROW(6, "Operation", 0x73260000),
    HF_ROW(7, "Mainte-\n nance", 0x73270000),
    HF_END,
};

// ================================================================ edited and tally copies

namespace {
// Plain address arithmetic without a range check: callers test row and field first, or loop within
// the limits.
char* field(char* copy, const EngSetupTable& t, int row, int f)
{
    return copy + (size_t)row * (size_t)t.rowSize + (size_t)t.offset[f];
}
bool rowOk(const EngSetupTable& t, int row) { return row >= 0 && row < t.capacity; }
bool fieldOk(const EngSetupTable& t, int f) { return f >= 0 && f < t.fields; }
// Row r of both copies: name in the first field, the unset mark in every other.
void freshRow(const EngSetupTable& t, int r, const char* name)
{
    for (char* copy : {t.edit, t.tly}) {
        memset(copy + (size_t)r * (size_t)t.rowSize, 0, (size_t)t.rowSize);
        qlx_strncpy(field(copy, t, r, 0), name, t.size[0]);
        // Both copies get the same one-character text, so a new row counts as unedited and shows
        // no yellow mark.
        const char unset[2] = {t.unset, 0};
        for (int f = 1; f < t.fields; ++f)
            qlx_strncpy(field(copy, t, r, f), unset, t.size[f]);
    }
}
}  // namespace

uint8_t LinkB_Mask = 0;

char* EngSetup_Edit(const EngSetupTable& t, int row, int f) { return field(t.edit, t, row, f); }
char* EngSetup_Tly(const EngSetupTable& t, int row, int f) { return field(t.tly, t, row, f); }

// Looks in the tally copy, so editing a first field doesn't hide its row. With a width of 5 only
// four characters are compared; the length test then keeps "ABCDE" from matching a stored "ABCD".
int EngSetup_FindRow(const EngSetupTable& t, const char* name)
{
    if (!name)
        return -1;
    const int n = *t.count < t.capacity ? *t.count : t.capacity;
    for (int r = 0; r < n; ++r)
        if (strncmp(EngSetup_Tly(t, r, 0), name, (size_t)t.size[0] - 1) == 0 &&
            strlen(name) < (size_t)t.size[0])
            return r;
    return -1;
}

int EngSetup_TallyRow(const EngSetupTable& t, const char* name, bool* created)
{
    if (created)
        *created = false;
    if (!name || !*name)
        return -1;
    const int found = EngSetup_FindRow(t, name);
    if (found >= 0)
        return found;
    // The new row goes right behind the last one in use. A full table fails the range check, and
    // its count stays as it is.
    const int r = *t.count;
    if (!rowOk(t, r))
        return -1;
    freshRow(t, r, name);
    *t.count = r + 1;
    if (created)
        *created = true;
    return r;
}

void EngSetup_TallyField(const EngSetupTable& t, int row, int f, const char* value)
{
    if (!rowOk(t, row) || !fieldOk(t, f) || !value)
        return;
    char* e = EngSetup_Edit(t, row, f);
    char* y = EngSetup_Tly(t, row, f);
    // This must run before the tally field is overwritten, since equality with the old tally is
    // what shows that the operator left the field alone. Edit "3", tally "2", new value "4": the
    // edit stays "3" and the cell stays marked. With a new value of "3" both copies agree and the
    // mark goes.
    if (strcmp(e, y) == 0 || e[0] == t.unset)
        qlx_strncpy(e, value, t.size[f]);
    qlx_strncpy(y, value, t.size[f]);
}

void EngSetup_Clear(const EngSetupTable& t)
{
    // Overwrites the edited text in place over the full capacity, so list cells that point into
    // this copy stay valid and show the restored values.
    memcpy(t.edit, t.tly, (size_t)t.rowSize * (size_t)t.capacity);
}

void EngSetup_Rebuild(const EngSetupTable& t, const char* const* names, int n)
{
    const size_t row = (size_t)t.rowSize, bytes = row * (size_t)t.capacity;
    // Rows can move up or down, so the old contents are set aside first: with rows A, B and names
    // B, A, writing in place would destroy A before it was copied. The names must not point into
    // the table itself, because both copies are zeroed before the names are read.
    std::vector<char> edit(t.edit, t.edit + bytes), tly(t.tly, t.tly + bytes);
    int before = *t.count;
    EngSetupTable saved = t;
    saved.edit = edit.data();
    saved.tly = tly.data();
    // The lookup table gets its own count and buffers, so searches see the old rows throughout
    // while the real table is being filled.
    saved.count = &before;
    const int rows = n < 0 ? 0 : n < t.capacity ? n : t.capacity;
    memset(t.edit, 0, bytes);
    memset(t.tly, 0, bytes);
    for (int r = 0; r < rows; ++r) {
        const char* name = names[r] ? names[r] : "";
        // An empty name is never looked up and always gives a fresh row. A name listed twice gets
        // a copy of the same old row each time.
        const int old = *name ? EngSetup_FindRow(saved, name) : -1;
        if (old < 0) {
            freshRow(t, r, name);
        } else {
            memcpy(t.edit + (size_t)r * row, edit.data() + (size_t)old * row, row);
            memcpy(t.tly + (size_t)r * row, tly.data() + (size_t)old * row, row);
        }
    }
    *t.count = rows;
}

void EngSetup_ShowList(const EngSetupTable& t, int list, std::initializer_list<EngSetupColumn> columns)
{
    for (int r = 0; r < *t.count && r < t.capacity; ++r)
        for (const EngSetupColumn& c : columns)
            if (fieldOk(t, c.field))
                LS_SetData(list, c.column, r, EngSetup_Edit(t, r, c.field));
}

int EngSetup_CellStatus(const EngSetupTable& t, int row, int f, bool (*applies)(int row, int field))
{
    if (!rowOk(t, row) || !fieldOk(t, f))
        return LST_NORMAL;
    // Grey is decided before the copies are compared, so a cell that does not apply never shows as
    // changed, even if its texts differ.
    if (applies && !applies(row, f))
        return LST_GREY;
    return strcmp(EngSetup_Edit(t, row, f), EngSetup_Tly(t, row, f)) != 0 ? LST_YELLOW : LST_NORMAL;
}

int EngSetup_Mark(const EngSetupTable& t, int list, std::initializer_list<EngSetupColumn> columns,
                  bool (*applies)(int row, int field))
{
    int any = 0;
    for (int r = 0; r < *t.count && r < t.capacity; ++r)
        for (const EngSetupColumn& c : columns) {
            if (!fieldOk(t, c.field))
                continue;
            const int status = EngSetup_CellStatus(t, r, c.field, applies);
            // Only yellow counts towards the result; a grey cell leaves it alone.
            any |= status == LST_YELLOW;
            LS_SetStatus(list, c.column, r, status);
        }
    return any;
}

// A selection that fell off the end goes to the first row, not the nearest: with row 4 selected
// and the table shrunk to 3 rows, it becomes 0. An empty table passes -1 on to the list.
int EngSetup_ClampSelect(const EngSetupTable& t, int list)
{
    const int n = *t.count < t.capacity ? *t.count : t.capacity;
    if (n <= 0)
        *t.select = -1;
    else if (*t.select < 0 || *t.select >= n)
        *t.select = 0;
    if (list)
        LS_SetNowLine(list, *t.select);
    return *t.select;
}

// Compares all fields, including ones no list column shows or that do not apply, so it can return
// 1 where EngSetup_Mark returns 0.
int EngSetup_Differs(const EngSetupTable& t)
{
    for (int r = 0; r < *t.count && r < t.capacity; ++r)
        for (int f = 0; f < t.fields; ++f)
            if (strcmp(EngSetup_Edit(t, r, f), EngSetup_Tly(t, r, f)) != 0)
                return 1;
    return 0;
}

// ================================================================ LOCAL buttons

int EngSetup_Light(const char* path, const char* value)
{
    if (!path || !value)
        return -1;
    SendDummyTally(path, value);
    return 0;
}

int EngSetup_Undecided(const char* path, const char* value, bool differs)
{
    if (!path || !value)
        return -1;
    char line[CMD_LINE_SIZE];
    // Path and value are joined as "path#value"; snprintf cuts a line that would not fit the
    // buffer.
    snprintf(line, sizeof line, "%s#%s", path, value);
    return BT_UndecidedRequest(line, differs ? 1 : 0);
}

// ================================================================ confirmation

const char EngSetup_FlashText[] =
    "This operation will cause the data to be\noverwritten in the flash memory.\n\nContinue?";
const char EngSetup_SureText[] = "Are you sure?";
const char EngSetup_RebootText[] = "This operation will cause the system to\nreboot.\n\nContinue?";

int EngSetup_ConfirmWindow(const char* title, const char* message, int (*op)(MsgArg), MsgArg arg)
{
    return CreateWindow(WIN_MBOXYESNO, title, 1, (MsgArg)message, (MsgArg)op, arg) == 0 ? 0 : -1;
}

int EngSetup_ConfirmPane(const char* title, const char* message) { return PaneYesNo_Create(title, 1, message); }

// An id of 0 means no pane is awaited, and the quit of some other pane leaves the id alone. The id
// is cleared before the answer is looked at, so No ends the wait too and a repeated message for
// the same pane gives false.
bool EngSetup_PaneYes(MsgArg ax, MsgArg bx, int* paneId)
{
    if (!paneId || !*paneId || (int)ax != *paneId)
        return false;
    *paneId = 0;
    return (int)bx == 1;
}

// ================================================================ progress waits

namespace {
int percentOf(const EngSetupProgress& p, int step)
{
    // Multiplying before dividing keeps the fraction until the end: 100 per step with divisor 3
    // gives 33, 66 and 100 for steps 1 to 3. A divisor of 0 or less counts as 1.
    const int v = step * p.percentPerStep / (p.percentDivisor > 0 ? p.percentDivisor : 1);
    return v < 0 ? 0 : v > 100 ? 100 : v;
}
}  // namespace

namespace {
// The steps of a wait: write the queued lines, sleep, the page's pump, then the display.
template <class Redraw>
void runSteps(const EngSetupProgress& p, Redraw redraw)
{
    for (int step = 1; step <= p.steps; ++step) {
        // Queued lines go out before the delay, which gives the daemon time to answer before the
        // pump reads. Lines the pump queues in one step are sent at the start of the next, so
        // those from the last step are not sent here.
        Net_SendCommandQueue();
        Kw4_Delay(p.delayMs);
        if (p.pump)
            p.pump(step, p.arg);
        redraw(percentOf(p, step));
    }
}
}  // namespace

int EngSetup_ProgressWindow(const EngSetupProgress& p)
{
    // A window that fails to open returns before the first step, so nothing is sent and the pump
    // is not called.
    if (CreateWindow(WIN_PROGBOX, p.title, (MsgArg)p.text, 0, 0, 0) != 0)
        return -1;
    runSteps(p, [&](int percent) { ProgBox_RedrawProgress(p.text, percent); });
    CloseWindow();
    return 0;
}

int EngSetup_ProgressPane(const EngSetupProgress& p)
{
    const int pane = PaneProgress_Create(p.title, p.text, 0);
    if (pane <= 0)
        return -1;
    runSteps(p, [&](int percent) {
        PaneProgress_SetProg(pane, percent, p.stepText ? p.stepText : p.text);
        // The main loop is held up during the wait, so each step has to refresh the screen itself.
        RefreshScreen();
    });
    Pane_Quit(pane);
    return 0;
}

void EngSetup_PumpReceive(int, void*) { ReceiveCommand_Management(); }

// ================================================================ setup lock

bool EngSetup_Locked()
{
    // The range check must precede the table access, as SetupLock_id can lie outside the menu.
    if (!SetupLock.enabled || SetupLock_id < 0 || SetupLock_id >= SetupMenu_Max)
        return false;
    // The mask in the comparison below clears bits 8 to 15 of the page id, so a page 0x73110298 is
    // matched against the entry 0x73110098.
    const SetupMenuEntry& e = SetupMenu[SetupLock_id];
    // The frame leaves SetupLock_id alone on a page without a lockable row: the entry must be
    // this page's, not one left from an earlier page.
    return e.locked && e.lockable && e.id == (GL_NowPage & 0xFFFF00FFu);
}

void EngSetup_LockButtons(std::initializer_list<int> ids)
{
    if (EngSetup_Locked())
        EngSetup_Disable(ids, 1);
}

void EngSetup_Disable(std::initializer_list<int> ids, int disable)
{
    // A button the page has cut off stays hidden.
    for (int id : ids)
        if (BT_GetVisible(id) != BTE_CUTOFF)
            BT_SetDisable(id, disable);
}
