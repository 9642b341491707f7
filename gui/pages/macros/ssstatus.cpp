// Snapshot > Status (0x63000000): every snapshot register number 1 to 99 on one 10 by 10 grid,
// across all regions, built from the register list cache alone; for the chosen number the
// regions that store it, and Lock, Copy (From, To), Delete and Rename of that number in every
// region that stores it. An operation makes the page busy until a tally of the snapshot lists
// answers or the page is entered again.
#include "pages/macros/ssstatus.h"

#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/macros/snapshot_frame.h"
#include "pages/macros/sspages.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Keeps a table of the register numbers, remade from the register list cache, and draws it as a
// touch grid with a detail area and five buttons. Grid touches and knob turns both end in choose,
// which moves the selection and raises redraw flags that the next tick serves. Button presses send
// one command, or for a copy one per region, and then set the busy flag, which stops further
// touches, buttons and knob turns. The table is not changed by the operation itself: a list tally
// coming back makes it again, and any tally under the attribute root ends the busy state.
SnapshotStatusRow Snapshot_Status[SS_REGS];
int SnapshotStatusSel = 0, SnapshotStatusProc = 0, SnapshotFromBuf = 0, SnapshotToBuf = 0;
char SnapshotFromStr[128], SnapshotToStr[128];
int Select_Redraw = 0, Bt_Redraw = 0;
int Status_Lock_Bt = 0, Status_From_Bt = 0, Status_To_Bt = 0, Status_Delete_Bt = 0, Status_Rename_Bt = 0;

namespace {

const char kAttr[] = "Snapshot@Snapshot@Attribute@";

// SnapshotStatusSel is a zero-based row index, while commands, captions, the knob and the From and
// To buffers hold register numbers, one higher. Row 0 is register 1.
const SnapshotStatusRow& chosen() { return Snapshot_Status[SnapshotStatusSel]; }

// Reports the lock state on the path of the Lock button. It reads the table, so it has to follow
// each change of the selection or of the table, or the button would show the state of another
// register.
void echo() { SendDummyTally("LOCAL@Snapshot@Lock@Lock", Bool(chosen().locked)); }

void allRedraw()
{
    Detail_Redraw = Select_Redraw = Bt_Redraw = 1;
}

void busy() { SnapshotStatusProc = 1; }

// The cell of register n: (x, y) of its top left.
void cellOrigin(int n, int* x, int* y)
{
    *x = 120 + 58 * (n / 10);
    *y = 165 + 26 * (n % 10);
}

// Register 37 sits in column 3, row 7, at x 294 and y 347. Number 0 has no register, so the top
// left place of the grid stays blank.
void drawCell(int n)
{
    const SnapshotStatusRow& s = Snapshot_Status[n - 1];
    int x, y;
    cellOrigin(n, &x, &y);
    // Empty is tested before locked. The chosen cell is filled twice, the second time two pixels
    // further in, which leaves the first fill as a frame.
    const unsigned fill = s.empty ? 0x556571 : s.locked ? 0xFC5968 : 0xE48B1B;
    if (n - 1 == SnapshotStatusSel) {
        TDL_FillRect(x, y, x + 50, y + 20, 0x00DDD4);
        TDL_FillRect(x + 2, y + 2, x + 48, y + 18, fill);
    } else {
        TDL_FillRect(x, y, x + 50, y + 20, fill);
    }
    char name[10];
    qlx_strncpy(name, s.name, sizeof name);
    TDL_Symbol(x + 5, y + 5, name, 5, s.empty ? 0x828282 : 0x000000);
    TDL_UpdateRect(x, y, x + 50, y + 20);
}

// A column label plus a row label gives the register number: 30 above and 7 at the left is 37.
// Only statusCreate draws the labels, and the cells start right of and below them, so redrawing
// the grid leaves them alone.
void drawLabels()
{
    for (int r = 0; r < 10; ++r)
        TDL_Symbol(105, 171 + 26 * r, NumStr((unsigned)r), 3, 0xFFFFFF);
    for (int c = 0; c < 10; ++c)
        TDL_Symbol(140 + 58 * c, 150, NumStr((unsigned)(10 * c)), 3, 0xFFFFFF);
    TDL_UpdateRect(100, 145, 700, 430);
}

void drawGrid()
{
    for (int n = 1; n <= SS_REGS; ++n)
        drawCell(n);
    Select_Redraw = 0;
    Detail_Redraw = 0;
}

// The test for n >= 1 comes first because 0 stands for no register and would index the row before
// the table.
const char* nameOrDashes(int n)
{
    return n >= 1 && !Snapshot_Status[n - 1].empty ? Snapshot_Status[n - 1].name : "--------";
}

// Works out the disable flags and both copy captions from the chosen row. Delete and Rename need a
// register that is stored and not locked in any region, while Lock needs only a stored one.
void drawButtons()
{
    const SnapshotStatusRow& s = chosen();
    const int n = SnapshotStatusSel + 1;
    Status_Lock_Bt = s.empty;
    Status_Delete_Bt = Status_Rename_Bt = s.empty || s.locked;
    Status_From_Bt = s.empty;
    if (SnapshotFromBuf)
        snprintf(SnapshotFromStr, sizeof SnapshotFromStr, "From %d\n%s", SnapshotFromBuf, nameOrDashes(SnapshotFromBuf));
    else
        snprintf(SnapshotFromStr, sizeof SnapshotFromStr, "From %s\n%s", "--", "--------");
    if (!SnapshotFromBuf) {
        snprintf(SnapshotToStr, sizeof SnapshotToStr, "To %s\n%s", "--", "--------");
        Status_To_Bt = 1;
    } else {
        // The To caption follows the selection, not SnapshotToBuf: with From 5 and register 12
        // chosen it reads "To 12". An empty target is allowed, but the source itself or a locked
        // target disables the button.
        snprintf(SnapshotToStr, sizeof SnapshotToStr, "To %d\n%s", n, nameOrDashes(n));
        Status_To_Bt = n == SnapshotFromBuf || s.locked;
    }
    BT_SetCaption(50, SnapshotFromStr);
    BT_SetCaption(51, SnapshotToStr);
    // The order of the flags must match button numbers 49 to 53, since the loop adds the index to
    // 49.
    const int flags[5] = {Status_Lock_Bt, Status_From_Bt, Status_To_Bt, Status_Delete_Bt, Status_Rename_Bt};
    for (int i = 0; i < 5; ++i)
        BT_SetDisable(49 + i, flags[i]);
    Bt_Redraw = 0;
}

// Numbers outside the table are ignored. With touch set the knob is moved to the new number; a
// choice made by the knob passes false, as the knob already has it.
void choose(int n, bool touch)
{
    if (n < 1 || n > SS_REGS)
        return;
    SnapshotStatusSel = n - 1;
    allRedraw();
    echo();
    if (touch)
        NB_SetVar(1, n);
}

// Cells are 50 by 20 with a pitch of 58 by 26, so a touch in the gap between two cells hits none
// and changes nothing.
void touchGrid(int x, int y)
{
    for (int n = 1; n <= SS_REGS; ++n) {
        int cx, cy;
        cellOrigin(n, &cx, &cy);
        if (x >= cx && x <= cx + 50 && y >= cy && y <= cy + 20) {
            choose(n, true);
            return;
        }
    }
}

// A row counts as locked when one storing region has it locked, so a register locked in one region
// and open in another is sent UnLock for both.
void lockSel()
{
    const SnapshotStatusRow& s = chosen();
    const int n = SnapshotStatusSel + 1;
    Net_SendCommandFormat(s.locked ? "put Snapshot@Snapshot@UnLock#%X,%d,%d" : "put Snapshot@Snapshot@Lock#%X,%d,%d",
                          snapshot_status_bitmap(n), n, n);
    busy();
}

void copySel()
{
    SnapshotToBuf = SnapshotStatusSel + 1;
    if (!SnapshotFromBuf)
        return;
    // One command goes out for each region that stores the source, with the same mask on both
    // sides, so each copy stays within its region. A source stored in two regions gives two
    // commands.
    for (int i = 0; i < SNAPSHOT_REGIONS; ++i)
        if (Register_Exist_Snapshot(i, SnapshotFromBuf - 1))
            Net_SendCommandFormat("put Snapshot@Snapshot@Copy#%X,%d,%d,%X,%d,%s", SnapshotRegion[i].mask,
                                  SnapshotFromBuf, SnapshotFromBuf, SnapshotRegion[i].mask, SnapshotToBuf,
                                  Bool(SnapshotList.WOName));
    busy();
}

int deleteYes(MsgArg)
{
    const int n = SnapshotStatusSel + 1;
    Net_SendCommandFormat("put Snapshot@Snapshot@Delete#%X,%d,%d", snapshot_status_bitmap(n), n, n);
    busy();
    // Without its source a pending copy has no meaning, so deleting the From register clears both
    // numbers; deleting the To register clears only that one.
    if (n == SnapshotFromBuf)
        SnapshotFromBuf = SnapshotToBuf = 0;
    else if (n == SnapshotToBuf)
        SnapshotToBuf = 0;
    Bt_Redraw = 1;
    return 0;
}

// Kept outside buttonSel because the keyboard window is given its address, which must stay valid
// after buttonSel returns.
char gRenamePreset[12];

// A null text counts as an empty name. A name that is empty after StrRegName sends nothing and
// leaves the page free for input.
void renameOk(const char* text)
{
    char name[32];
    qlx_strncpy(name, text ? text : "", sizeof name);
    StrRegName(name);
    if (!name[0])
        return;
    const int n = SnapshotStatusSel + 1;
    Net_SendCommandFormat("put Snapshot@Snapshot@Rename#%X,%d,%s", snapshot_status_bitmap(n), n, name);
    busy();
}

void buttonSel(MsgArg ax)
{
    if (IsPath(ax, "LOCAL@Snapshot@Lock@Lock")) {
        lockSel();
    } else if (IsPath(ax, "LOCAL@Snapshot@Copy@From")) {
        SnapshotFromBuf = SnapshotStatusSel + 1;
        Bt_Redraw = 1;
    } else if (IsPath(ax, "LOCAL@Snapshot@Copy@To")) {
        copySel();
        Bt_Redraw = 1;
    } else if (IsPath(ax, "LOCAL@Snapshot@Delete@Delete")) {
        // A register that no region stores has a zero bitmap and does not open the question.
        if (snapshot_status_bitmap(SnapshotStatusSel + 1))
            CreateWindow(WIN_MBOXYESNO, "Snapshot Delete", 1,
                         (MsgArg) "This operation will cause the data to be\ndeleted.\n\nContinue?",
                         (MsgArg)&deleteYes, 0);
    } else if (IsPath(ax, "LOCAL@Snapshot@Rename@Rename")) {
        qlx_strncpy(gRenamePreset, chosen().name, 9);
        CreateWindow(WIN_KEYBOARD, "Name", (MsgArg)gRenamePreset, (MsgArg)&renameOk, 8, 0);
    }
}

// A list tally; its line makes the table again. Any tally under the attribute root answers.
void listTally(const char* path, const char* value)
{
    const size_t lp = sizeof kAttr - 1, n = strlen(path);
    if (strncmp(path, kAttr, lp) != 0)
        return;
    // The length test demands at least one character of region word between the root and "@List".
    if (n > lp + 5 && strcmp(path + n - 5, "@List") == 0 && value) {
        char copy[512];
        char* f[7];
        qlx_strncpy(copy, value, sizeof copy);
        const int v = ss_number(SplitVars(copy, f, 7) >= 7 ? f[0] : "");
        if (v >= 1 && v <= SS_REGS) {
            // The line only triggers this: its fields are not stored, and the table is read from
            // the cache, which must already hold the change by now.
            snapshot_status_data_init();
            allRedraw();
            echo();
        }
    }
    // Stands outside the list test on purpose, so a tally with a short line or a number out of
    // range also ends the busy state.
    if (SnapshotStatusProc) {
        SnapshotStatusProc = 0;
        Bt_Redraw = 1;
    }
}

void tick()
{
    // The detail area must come before the grid, because drawGrid clears Detail_Redraw too; in the
    // other order the request would be lost.
    if (Detail_Redraw)
        snapshot_detail_draw(SnapshotStatusSel, chosen().name, true);
    if (Select_Redraw)
        drawGrid();
    if (Bt_Redraw)
        drawButtons();
}

int statusCreate(int on)
{
    if (!on)
        return 0;
    // Also clears the busy flag, so entering the page again frees it when no answer came. The
    // table must be made before the drawing calls, which read it.
    SnapshotStatusSel = SnapshotStatusProc = SnapshotFromBuf = SnapshotToBuf = 0;
    snapshot_status_data_init();
    snapshot_detail_draw(SnapshotStatusSel, chosen().name, true);
    drawLabels();
    drawGrid();
    drawButtons();
    NB_SetVar(1, 1);
    echo();
    return 0;
}

int statusProc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TICK: tick(); break;
    case MSG_TALLY:
        if (ax)
            listTally((const char*)ax, (const char*)bx);
        break;
    case MSG_DOWN:
        if (!SnapshotStatusProc)
            touchGrid((int)ax, (int)bx);
        break;
    case LMSG_BTNSEL:
        if (!SnapshotStatusProc)
            buttonSel(ax);
        break;
    case LMSG_KNOBVAR:
        if (!SnapshotStatusProc && ax == 1)
            choose((int)bx, false);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

// The first storing region in table order supplies the name, mask, id and path word, but any
// storing region can set locked. If regions 2 and 4 store a register and only 4 has it locked, the
// row shows the name from 2 and is locked.
void snapshot_status_data_init()
{
    for (int n = 1; n <= SS_REGS; ++n) {
        SnapshotStatusRow& s = Snapshot_Status[n - 1];
        s = SnapshotStatusRow{};
        s.number = n;
        s.empty = 1;
        s.first = -1;
        snprintf(s.name, sizeof s.name, "%d", n);
        for (int i = 0; i < SNAPSHOT_REGIONS; ++i) {
            if (!Register_Exist_Snapshot(i, n - 1))
                continue;
            if (s.empty) {
                s.empty = 0;
                s.first = i;
                s.mask = SnapshotRegion[i].mask;
                s.region_id = SnapshotRegion[i].id;
                qlx_strncpy(s.path_word, SnapshotRegion[i].cmd, sizeof s.path_word);
                qlx_strncpy(s.name, Register_Name_Snapshot(i, n - 1), sizeof s.name);
            }
            if (Register_Lock_Snapshot(i, n - 1))
                s.locked = 1;
        }
    }
}

// Asks the cache afresh instead of using the mask in the row, which covers only the first storing
// region. Masks 0x2 and 0x8 combine to 0xA.
uint32_t snapshot_status_bitmap(int n)
{
    uint32_t mask = 0;
    if (n < 1 || n > SS_REGS)
        return 0;
    for (int i = 0; i < SNAPSHOT_REGIONS; ++i)
        if (Register_Exist_Snapshot(i, n - 1))
            mask |= SnapshotRegion[i].mask;
    return mask;
}

// The numbers must stay consecutive for drawButtons, and the paths must agree with those compared
// in buttonSel and sent by echo.
ButtonDef bt_snapshot_status[] = {
    BT_BUTTON(49, "Lock", nullptr, BTT_TOGGLE, BT_RECT(112, 448, 196, 513), "LOCAL@Snapshot@Lock@Lock#*"),
    BT_BUTTON(50, "From", "Copy", BTT_EXECUTE, BT_RECT(210, 448, 294, 513), "LOCAL@Snapshot@Copy@From#*"),
    BT_BUTTON(51, "To", "Copy", BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL@Snapshot@Copy@To#*"),
    BT_BUTTON(52, "Delete", nullptr, BTT_EXECUTE, BT_RECT(406, 448, 490, 513), "LOCAL@Snapshot@Delete@Delete#*"),
    BT_BUTTON(53, "Rename", nullptr, BTT_KEYBOARD, BT_RECT(504, 448, 588, 513), "LOCAL@Snapshot@Rename@Rename#*"),
    BT_END,
};
KnobDef nb_snapshot_status[] = {
    NB_ROW(1, "Register", NBF_INT, 1, 99, "Panel@Common@Knob0", 7),
    NB_END,
};
ProcDef pc_snapshot_status = {statusProc, statusCreate};

const PageRecord PageRows_SnapshotStatus[] = {
    PAGE_ROW(0x63000000, PAGE_NAMES("Snapshot", "Status"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_SLOT(OBJ_VF, vf_snapshot, 0),
                        PAGE_SLOT(OBJ_BT, bt_snapshot_status, 0), PAGE_SLOT(OBJ_NB, nb_snapshot_status, 0),
                        PAGE_SLOT(OBJ_PC, &pc_snapshot_status, 0))),
    PAGE_ROWS_END,
};
