// Effect > Status, page 0x62000000: registers 1 to 99 over all 39 effect regions as a grid of
// cells (stored anywhere, locked somewhere, name). One register is selected by touch or knob 1
// and can be locked, deleted, renamed or copied to another number, in every region holding it.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/effect/effect_pages.h"
#include "pages/opkit/effect_region.h"
#include "services/regcache.h"
#include "util/runner.h"
#include "widgets/rows.h"

// Keeps one summary record per register, built from the Register_ lookups over the effect regions,
// and draws the grid from these records. Selecting a register moves EffectStatusSel and raises
// redraw flags that the next MSG_TICK serves. Lock, Delete, Rename and Copy send commands without
// changing the names or lock states held here. Those change when a register report arrives and
// effect_status_data_tly rebuilds the records.
ButtonDef bt_effect_status[] = {
    BT_BUTTON(49, "Lock", nullptr, BTT_TOGGLE, BT_RECT(112, 448, 196, 513), "LOCAL@Effect@Lock@Lock#*"),
    BT_BUTTON(50, "From", "Copy", BTT_EXECUTE, BT_RECT(210, 448, 294, 513), "LOCAL@Effect@Copy@From#*"),
    BT_BUTTON(51, "To", "Copy", BTT_EXECUTE, BT_RECT(308, 448, 392, 513), "LOCAL@Effect@Copy@To#*"),
    BT_BUTTON(52, "Delete", nullptr, BTT_EXECUTE, BT_RECT(406, 448, 490, 513), "LOCAL@Effect@Delete@Delete#*"),
    BT_BUTTON(53, "Rename", nullptr, BTT_KEYBOARD, BT_RECT(504, 448, 588, 513), "LOCAL@Effect@Rename@Rename#*"),
    BT_END,
};

KnobDef nb_effect_status[] = {
    NB_ROW(1, "Register", NBF_INT, 1, 99, "Panel@Common@Knob0", 7),
    NB_END,
};

namespace {

// The first_* fields describe the lowest region index that holds the register. A rebuild leaves
// them untouched when the register is empty, and the copy to an empty target depends on that.
struct EffectStatusRecord {
    int32_t number, locked, empty;
    char name[12];
    uint8_t presence[8];
    uint8_t reserved[4];
    int32_t first_index;
    uint32_t first_hi, first_lo;
    int32_t first_id;
    char first_label[24];
};
// The fields add up to 12 + 12 + 8 + 4 + 4 + 8 + 4 + 24 = 76 bytes without padding.
static_assert(sizeof(EffectStatusRecord) == 76, "EffectStatusRecord layout");

EffectStatusRecord EffectStatus[99];
int EffectStatusSel = 0, EffectFromBuf = 0, EffectToBuf = 0;
int Status_Detail_Redraw = 0, Status_Select_Redraw = 0, Status_Bt_Redraw = 0;
char EffectFromStr[128], EffectToStr[128];
int Status_Lock_Bt, Status_From_Bt, Status_To_Bt, Status_Delete_Bt, Status_Rename_Bt;

struct Cell {
    int x1, y1, x2, y2;
};
Cell cellOf(int n)
{
    // The tens pick the column and the units the row: 37 gives column 3, row 7 and the box from
    // 294,347 to 344,367. The top left place would be number 0 and stays blank, as registers start
    // at 1.
    const int c = n / 10, r = n % 10;
    return {120 + 58 * c, 165 + 26 * r, 170 + 58 * c, 185 + 26 * r};
}

void effect_status_data_init()
{
    for (int n = 1; n <= 99; ++n) {
        EffectStatusRecord& s = EffectStatus[n - 1];
        s.number = n;
        snprintf(s.name, sizeof s.name, "%d", n);
        s.locked = 0;
        s.empty = 1;
        // The first region in table order that holds the register supplies the name and the
        // first_* fields. If regions 3 and 7 hold it under different names, the grid shows the one
        // from region 3.
        for (int i = 0; i < EFFECT_REGIONS; ++i)
            if (Register_Exist_Effect(i, n - 1)) {
                s.empty = 0;
                s.first_index = i;
                s.first_hi = EffectRegion[i].hi;
                s.first_lo = EffectRegion[i].lo;
                s.first_id = EffectRegion[i].id;
                qlx_strncpy(s.first_label, EffectRegion[i].label, sizeof s.first_label);
                break;
            }
        // Unlike the name, the lock state looks beyond the first holder: one locked copy in any
        // region marks the register as locked.
        for (int i = 0; i < EFFECT_REGIONS && !s.empty; ++i)
            if (Register_Exist_Effect(i, n - 1) && Register_Lock_Effect(i, n - 1))
                s.locked = 1;
        if (!s.empty)
            qlx_strncpy(s.name, Register_Name_Effect(s.first_index, n - 1), sizeof s.name);
    }
}

// The mask of every region that holds register n.
void effect_status_bitmap(int n, char* out)
{
    // The region bits are split over two 32-bit halves and written as 16 hex digits, high half
    // first, so out needs room for 17 characters. A register held nowhere gives 16 zeros.
    uint32_t hi = 0, lo = 0;
    for (int i = 0; i < EFFECT_REGIONS; ++i)
        if (Register_Exist_Effect(i, n - 1)) {
            hi |= EffectRegion[i].hi;
            lo |= EffectRegion[i].lo;
        }
    snprintf(out, 17, "%08X%08X", hi, lo);
}

void effect_status_sslock_buttons()
{
    SendDummyTally("LOCAL@Effect@Lock@Lock", EffectStatus[EffectStatusSel].locked ? "true" : "false");
}

void redrawAll()
{
    Status_Detail_Redraw = Status_Select_Redraw = Status_Bt_Redraw = 1;
}

void effect_status_select_sel(int n)
{
    EffectStatusSel = n - 1;
    redrawAll();
    effect_status_sslock_buttons();
    // Keeps the knob's value in step when the selection came from a touch.
    NB_SetVar(1, n);
}

unsigned cellColour(const EffectStatusRecord& s) { return s.empty ? 0x556571 : s.locked ? 0xFC5968 : 0xE48B1B; }

void drawCell(int n)
{
    const EffectStatusRecord& s = EffectStatus[n - 1];
    const Cell c = cellOf(n);
    const unsigned colour = cellColour(s);
    if (n - 1 == EffectStatusSel) {
        // The selected cell is filled with the frame colour first and its inside is painted over
        // with a 2-pixel inset, so the order of the two fills makes the frame.
        TDL_FillRect(c.x1, c.y1, c.x2, c.y2, 0x00DDD4);
        TDL_FillRect(c.x1 + 2, c.y1 + 2, c.x1 + 48, c.y1 + 18, colour);
    } else {
        TDL_FillRect(c.x1, c.y1, c.x2, c.y2, colour);
    }
    char name[10];
    qlx_strncpy(name, s.name, sizeof name);
    TDL_SymbolB(c.x1 + 5, c.y1 + 5, 45, 18, name, 5, s.empty ? 0x828282 : 0x000000, 0);
    TDL_UpdateRect(c.x1, c.y1, c.x2, c.y2);
}

void effect_status_selbase_draw()
{
    for (int r = 0; r < 10; ++r)
        TDL_Symbol(105, 171 + 26 * r, NumStr((unsigned)r), 3, 0xFFFFFF);
    for (int c = 0; c < 10; ++c)
        TDL_Symbol(140 + 58 * c, 150, NumStr((unsigned)(10 * c)), 3, 0xFFFFFF);
    TDL_UpdateRect(100, 145, 700, 440);
}

void effect_status_sel_draw()
{
    // The whole grid is redrawn because the previously selected cell must lose its frame and its
    // number is not kept.
    for (int n = 1; n <= 99; ++n)
        drawCell(n);
    Status_Select_Redraw = 0;
}

void effect_status_detail_draw()
{
    EffectStatusRecord& s = EffectStatus[EffectStatusSel];
    Register_Exist_Effect_AllRegion(EffectStatusSel, s.presence);
    // An empty record's name is its number, for its grid cell; the title names no register.
    effect_detail_regions_draw(0, EffectStatusSel, s.empty ? "" : s.name, 1);
    Status_Detail_Redraw = 0;
}

void effect_status_bt_draw()
{
    const EffectStatusRecord& s = EffectStatus[EffectStatusSel];
    // These flags go to BT_SetDisable, so nonzero means disabled. An empty register allows neither
    // Lock, Delete, Rename nor From. A locked one can still be unlocked or used as a copy source.
    Status_Lock_Bt = s.empty;
    Status_Delete_Bt = Status_Rename_Bt = s.empty || s.locked;
    Status_From_Bt = s.empty;
    if (!EffectFromBuf) {
        snprintf(EffectFromStr, sizeof EffectFromStr, "From %s\n%s", "--", "--------");
        snprintf(EffectToStr, sizeof EffectToStr, "To %s\n%s", "--", "--------");
        Status_To_Bt = 1;
    } else {
        snprintf(EffectFromStr, sizeof EffectFromStr, "From %d\n%s", EffectFromBuf, EffectStatus[EffectFromBuf - 1].name);
        // The caption previews the selected register, not EffectToBuf. An empty target is allowed;
        // the source itself and a locked register are not.
        snprintf(EffectToStr, sizeof EffectToStr, "To %d\n%s", s.number, s.empty ? "--------" : s.name);
        Status_To_Bt = s.number == EffectFromBuf || s.locked;
    }
    BT_SetCaption(50, EffectFromStr);
    BT_SetCaption(51, EffectToStr);
    BT_SetDisable(49, Status_Lock_Bt);
    BT_SetDisable(50, Status_From_Bt);
    BT_SetDisable(51, Status_To_Bt);
    BT_SetDisable(52, Status_Delete_Bt);
    BT_SetDisable(53, Status_Rename_Bt);
    Status_Bt_Redraw = 0;
}

int deleteYes(MsgArg)
{
    const int n = EffectStatusSel + 1;
    char mask[17];
    effect_status_bitmap(n, mask);
    Net_SendCommandFormat("put Effect@Effect@Delete@Delete#%s,%d,%d", mask, n, n);
    // Deleting the source ends the copy set-up, while deleting the target clears only the target.
    // The record itself stays as it is until the register report comes in.
    if (n == EffectFromBuf)
        EffectFromBuf = EffectToBuf = 0;
    else if (n == EffectToBuf)
        EffectToBuf = 0;
    Status_Bt_Redraw = 1;
    return 0;
}

char gRenamePreset[12];

void renameOk(const char* text)
{
    const int n = EffectStatusSel + 1;
    char mask[17];
    effect_status_bitmap(n, mask);
    effect_send_rename(mask, n, text);
}

void copyTo()
{
    EffectToBuf = EffectStatusSel + 1;
    EffectStatusRecord& to = EffectStatus[EffectStatusSel];
    const EffectStatusRecord& from = EffectStatus[EffectFromBuf - 1];
    // The target takes over the source's first region before a command goes out.
    // effect_status_data_tly looks for the target's report under first_index, and an empty target
    // would otherwise still point at region 0 or at an earlier holder.
    to.first_index = from.first_index;
    to.first_hi = from.first_hi;
    to.first_lo = from.first_lo;
    to.first_id = from.first_id;
    memcpy(to.first_label, from.first_label, sizeof to.first_label);
    // Sends one command for each region holding the source, copying within that region. From 5 to
    // 12 with EffectWOName at 0, the arguments are region,5,5,region,12,false.
    for (int i = 0; i < EFFECT_REGIONS; ++i)
        if (Register_Exist_Effect(i, EffectFromBuf - 1))
            Net_SendCommandFormat("put Effect@Effect@Copy/Merge@Copy#%s,%d,%d,%s,%d,%s", EffectRegion[i].cmd,
                                  EffectFromBuf, EffectFromBuf, EffectRegion[i].cmd, EffectToBuf,
                                  EffectWOName ? "true" : "false");
    Status_Bt_Redraw = 1;
}

void effect_status_data_tly(int j)
{
    if (j < 0 || j > 98)
        return;
    const char* line = Register_Tally_Effect(EffectStatus[j].first_index, j);
    if (!line)
        return;
    char copy[128];
    qlx_strncpy(copy, line, sizeof copy);
    char* v[6];
    // The line only serves as a trigger: it must have six fields and begin with the register's own
    // number, so index 11 expects 12. The contents then come from the lookups in
    // effect_status_data_init, not from these fields.
    if (SplitVars(copy, v, 6) < 6 || atoi(v[0]) != j + 1)
        return;
    effect_status_data_init();
    redrawAll();
    effect_status_sslock_buttons();
}

int pc_effect_status_create(int on)
{
    if (!on) {
        Register_StatusReport(0);
        return 0;
    }
    EffectStatusSel = 0;
    EffectFromBuf = EffectToBuf = 0;
    // Clearing matters because effect_status_data_init does not write the first_* fields of empty
    // registers; they start at region 0 instead of keeping values from the last visit.
    memset(EffectStatus, 0, sizeof EffectStatus);
    effect_status_data_init();
    Register_StatusReport(1);
    // The first picture is drawn directly instead of waiting for a tick, and must come after the
    // records are filled.
    effect_status_detail_draw();
    effect_status_selbase_draw();
    effect_status_sel_draw();
    effect_status_bt_draw();
    NB_SetVar(1, 1);
    effect_status_sslock_buttons();
    return 0;
}

int pc_effect_status_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TICK:
        if (Status_Detail_Redraw)
            effect_status_detail_draw();
        if (Status_Select_Redraw)
            effect_status_sel_draw();
        if (Status_Bt_Redraw)
            effect_status_bt_draw();
        return 0;
    case MSG_DOWN:
        if (const int n = effect_status_cell_at((int)ax, (int)bx))
            effect_status_select_sel(n);
        return 0;
    case LMSG_KNOBVAR:
        if (ax == 1 && bx >= 1 && bx <= 99)
            effect_status_select_sel((int)bx);
        return 0;
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        if (!path)
            return 0;
        const int n = EffectStatusSel + 1;
        if (strcmp(path, "LOCAL@Effect@Lock@Lock") == 0) {
            char mask[17];
            effect_status_bitmap(n, mask);
            // Sends the opposite of the shown state to the regions in the mask. A register locked
            // in one of three regions counts as locked, so the first press unlocks it in all
            // three.
            Net_SendCommandFormat("put Effect@Effect@Lock@Lock#%s,%d,%d,%s", mask, n, n,
                                  EffectStatus[EffectStatusSel].locked ? "false" : "true");
        } else if (strcmp(path, "LOCAL@Effect@Delete@Delete") == 0) {
            CreateWindow(WIN_MBOXYESNO, "Effect Delete", 1,
                         (MsgArg) "This operation will cause the data to be\ndeleted.\n\nContinue?",
                         (MsgArg)&deleteYes, 0);
        } else if (strcmp(path, "LOCAL@Effect@Rename@Rename") == 0) {
            // The keyboard window is given the address of this buffer, so it has static storage
            // and outlives this call.
            qlx_strncpy(gRenamePreset, EffectStatus[EffectStatusSel].name, 9);
            CreateWindow(WIN_KEYBOARD, "Name", (MsgArg)gRenamePreset, (MsgArg)&renameOk, 8, 0);
        } else if (strcmp(path, "LOCAL@Effect@Copy@From") == 0) {
            EffectFromBuf = n;
            Status_Bt_Redraw = 1;
        } else if (strcmp(path, "LOCAL@Effect@Copy@To") == 0 && EffectFromBuf) {
            // The test for a source matters because copyTo indexes the records with EffectFromBuf
            // - 1, which would be -1 for 0.
            copyTo();
        }
        return 0;
    }
    case LMSG_REGISTER:
        if (ax == 0)
            effect_status_data_tly((int)cx);
        return 0;
    default: (void)cx; return 0;
    }
}

}  // namespace

ProcDef pc_effect_status = {pc_effect_status_proc, pc_effect_status_create};

int effect_status_cell_at(int x, int y)
{
    for (int n = 1; n <= 99; ++n) {
        // The boxes do not overlap (column 0 ends at x 170, column 1 begins at 178), so the first
        // match is the only one. A point in a gap matches none.
        const Cell c = cellOf(n);
        if (x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2)
            return n;
    }
    return 0;
}

int effect_status_selected() { return EffectStatusSel; }
int effect_status_from() { return EffectFromBuf; }
int effect_status_to() { return EffectToBuf; }
