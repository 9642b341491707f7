#pragma once
// The engineering set-up frame and the pattern every set-up page under Engineering Setup >
// System and > Panel follows.
//
// Frame. Each set-up page row is the frame (base, the six left tabs vf_engsetup, the seven
// bottom tabs of its group) and then its own slots:
//   PAGE_GROUP_ROW(0x73110000, PAGE_NAMES("Engineering Setup", "System", "Network Config"),
//                  ENGSETUP_SYSTEM_MAIN(1), PAGE_LS(ls_x), PAGE_BT(bt_x), PAGE_PC(pc_x)),
//   PAGE_GROUP_ROW(0x73110098, ..., ENGSETUP_SYSTEM_SUB(0x73110000, 1), ...),
// The left tab lit on a page leads back to the page last shown in its group (VF_Create keeps
// the page id with its low 16 bits cleared).
//
// Pattern (what a page calls; nothing here keeps state of a page):
//   - Tables with an edited copy and a tally copy (`X` and `X_tly`): describe them once with an
//     EngSetupTable (fixed-width NUL-terminated fields, rows found by their first field) and
//     use EngSetup_TallyRow / EngSetup_TallyField for tallies (an edit survives tallies until
//     Execute or Clear; "?" = not reported yet), EngSetup_ShowList to point the list cells at
//     the edited copy, EngSetup_Mark for the yellow marks (status 3, or 1 where a cell does
//     not apply), EngSetup_Clear, EngSetup_ClampSelect.
//   - "LOCAL@" buttons: EngSetup_Light (a dummy tally lights the button) and
//     EngSetup_Undecided (lit and marked "Undecided" while the edit differs).
//   - Confirmation: EngSetup_ConfirmWindow (yes/no window, kind 5: Yes calls the operation) or
//     EngSetup_ConfirmPane + EngSetup_PaneYes on LMSG_PANEQUIT; texts EngSetup_FlashText and
//     EngSetup_SureText.
//   - Progress waits: EngSetup_ProgressWindow / EngSetup_ProgressPane run N steps of "write the
//     queued lines, Kw4_Delay(D), the page's pump, redraw"; they block the main loop, and the
//     clock seam (Kw4_SetClock) lets tests run them at once.
//   - Setup lock: EngSetup_Locked, and EngSetup_LockButtons as the last step of create(1)
//     and of every later setting of the buttons (it wins over configuration rules).
//   - Start-up requests and device model reads that a page starts again after a change:
//     EngSetup_InitialCommand0Hook, EngSetup_InitialCommand1Hook, EngSetup_DeviceTypeHook
//     (filled by the composition root).
#include <cstdint>
#include <initializer_list>

#include "base/message.h"
#include "base/page.h"
#include "widgets/ba.h"
#include "widgets/hf.h"
#include "widgets/rows.h"
#include "widgets/vf.h"

// ---------------------------------------------------------------- frame
extern VFDef vf_engsetup[];
extern HFDef hf_engsetup_system[];
extern HFDef hf_engsetup_panel[];

// Left tab rows: 1 on the System pages, 2 on the Panel pages.
enum { ENGSETUP_VF_SYSTEM = 1, ENGSETUP_VF_PANEL = 2 };

// The frame slots of a set-up page: main base (no parent) or sub-page base returning to
// parent, the left tabs and the group's bottom tabs with tab htab lit.
#define ENGSETUP_SYSTEM_MAIN(htab) PAGE_MAIN_FRAME(vf_engsetup, ENGSETUP_VF_SYSTEM, hf_engsetup_system, htab)
#define ENGSETUP_SYSTEM_SUB(parent, htab) \
    PAGE_FRAME(base_sub, parent, vf_engsetup, ENGSETUP_VF_SYSTEM, hf_engsetup_system, htab)
#define ENGSETUP_PANEL_MAIN(htab) PAGE_MAIN_FRAME(vf_engsetup, ENGSETUP_VF_PANEL, hf_engsetup_panel, htab)
#define ENGSETUP_PANEL_SUB(parent, htab) \
    PAGE_FRAME(base_sub, parent, vf_engsetup, ENGSETUP_VF_PANEL, hf_engsetup_panel, htab)

// The link-B signals a set-up page bars: the bits of its source tables' flags that count in the
// current mode, set by each page that uses it on entry (0 when no mode applies).
extern uint8_t LinkB_Mask;

// ---------------------------------------------------------------- edited and tally copies
enum { ENGSETUP_FIELDS = 8 };

// One table kept twice with the same layout. Row r, field f of a copy lies at
// copy + r * rowSize + offset[f] and holds at most size[f] - 1 characters.
struct EngSetupTable {
    char* edit;  // what the operator chose; the lists show it
    char* tly;   // what the daemon last reported
    int rowSize;
    int capacity;  // rows the copies hold
    int* count;    // rows in use (from row 0)
    int* select;   // selected row, -1 none
    int fields;
    int offset[ENGSETUP_FIELDS];
    int size[ENGSETUP_FIELDS];
    // What a field not reported yet begins with.
    char unset = '?';
};

// The text of a field of the edited or the tally copy.
char* EngSetup_Edit(const EngSetupTable& t, int row, int field);
char* EngSetup_Tly(const EngSetupTable& t, int row, int field);
// The row whose first field (tally copy) is name; -1 when none.
int EngSetup_FindRow(const EngSetupTable& t, const char* name);
// The row of a tally for name: the row found, else a new row at *count (name in the first
// field of both copies, the unset mark in every other field of both); -1 when the table is full or the
// name is null or empty. *created says whether the row is new.
int EngSetup_TallyRow(const EngSetupTable& t, const char* name, bool* created = nullptr);
// A tally value for one field: the edited field takes it when it equals the old tally field
// (the operator has not changed it) or still begins with the unset mark, the tally field always does. Values
// are cut to the field's width.
void EngSetup_TallyField(const EngSetupTable& t, int row, int field, const char* value);
// Every field of every row from the tally copy into the edited copy.
void EngSetup_Clear(const EngSetupTable& t);
// The table made anew for names in their order (at most capacity rows, null names as ""): a
// name a row already had keeps that row whole in both copies, a new name gets the unset mark in
// every other field of both. *count becomes the rows made.
void EngSetup_Rebuild(const EngSetupTable& t, const char* const* names, int n);
// A cell of one list column: the table field it shows.
struct EngSetupColumn {
    int column;
    int field;
};
// Points the list's cells of every row in use at the edited copy's fields.
void EngSetup_ShowList(const EngSetupTable& t, int list, std::initializer_list<EngSetupColumn> columns);
// The mark of one cell: LST_GREY where applies(row, field) says the cell does not apply,
// LST_YELLOW where the edited field differs from the tally field, else LST_NORMAL.
int EngSetup_CellStatus(const EngSetupTable& t, int row, int field, bool (*applies)(int row, int field) = nullptr);
// Marks each shown cell with EngSetup_CellStatus: 1 where applies(row, field) says the cell does not apply, 3 where
// the edited field differs from the tally field, else 0. applies may be null. 1 when any shown
// cell differs (cells that do not apply never count).
int EngSetup_Mark(const EngSetupTable& t, int list, std::initializer_list<EngSetupColumn> columns,
                  bool (*applies)(int row, int field) = nullptr);
// The selection held to the rows: 0 when outside 0..count-1, -1 for an empty table; shown
// with LS_SetNowLine when list is not 0. The selection.
int EngSetup_ClampSelect(const EngSetupTable& t, int list);
// 1 when any field of the table differs between the copies.
int EngSetup_Differs(const EngSetupTable& t);

// ---------------------------------------------------------------- LOCAL buttons
// Lights the "LOCAL@" buttons of path as a tally of value would (SendDummyTally). 0.
int EngSetup_Light(const char* path, const char* value);
// The same through BT_UndecidedRequest: the lit value button shows "Undecided" when differs.
int EngSetup_Undecided(const char* path, const char* value, bool differs);

// ---------------------------------------------------------------- confirmation
extern const char EngSetup_FlashText[];  // writes to the processors' flash memory
extern const char EngSetup_SureText[];
extern const char EngSetup_RebootText[];  // the installation restarts   // "Are you sure?"
// The yes/no window (kind 5, alert icon): Yes closes it and then calls op(arg); No only
// closes it. 0, -1 when no window could open.
int EngSetup_ConfirmWindow(const char* title, const char* message, int (*op)(MsgArg), MsgArg arg = 0);
// The yes/no pane (alert icon); the page keeps the id.
int EngSetup_ConfirmPane(const char* title, const char* message);
// On LMSG_PANEQUIT (ax pane, bx button): true when the pane is *paneId and the answer is
// Yes. A quit of that pane (either answer) sets *paneId to 0.
bool EngSetup_PaneYes(MsgArg ax, MsgArg bx, int* paneId);

// ---------------------------------------------------------------- progress waits
struct EngSetupProgress {
    const char* title;
    const char* text;
    int steps;         // N
    uint32_t delayMs;  // D
    int percentPerStep;  // percent shown = step * percentPerStep (clamped by the display)
    // Called in each step (1 to N) after the delay, before the redraw: reads of the daemon's
    // answers, the page's own requests at given steps. May be null.
    void (*pump)(int step, void* arg);
    void* arg;
    // Percent shown = step * percentPerStep / percentDivisor, truncated (0 counts as 1), for
    // waits whose percentage is no whole multiple of the step.
    int percentDivisor = 1;
    // The pane's line under the bar; null shows text there.
    const char* stepText = nullptr;
};
// The progress window (kind 7, no keys), closed at the end. 0, -1 when it could not open
// (nothing runs then).
int EngSetup_ProgressWindow(const EngSetupProgress& p);
// The progress pane without Cancel, closed at the end (Pane_Quit). 0, -1 as above.
int EngSetup_ProgressPane(const EngSetupProgress& p);
// A pump that reads and dispatches the daemon's answers every step.
void EngSetup_PumpReceive(int step, void* arg);

// ---------------------------------------------------------------- setup lock
// True while the setup lock is on and the page on screen's lockable row is locked.
bool EngSetup_Locked();
// Greys the buttons while EngSetup_Locked; changes nothing otherwise. The last step of
// every setting of a page's buttons.
void EngSetup_LockButtons(std::initializer_list<int> ids);
// BT_SetDisable for each id that is not cut off.
void EngSetup_Disable(std::initializer_list<int> ids, int disable);

// ---------------------------------------------------------------- start-up requests
// Filled by the composition root; empty hooks do nothing.
extern int (*EngSetup_InitialCommand0Hook)();
extern int (*EngSetup_InitialCommand1Hook)();
extern int (*EngSetup_DeviceTypeHook)();
// The start-up progress pane with the staged start-up again (argument: with Cancel), and the
// start-up subscriptions stopped for a run that must not be disturbed.
extern int (*EngSetup_InitialProgressHook)(int);
extern int (*EngSetup_DeathCommand0Hook)();
extern int (*EngSetup_DeathCommand1Hook)();
