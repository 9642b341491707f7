// Frame Memory / Still / Field Invert: the operator marks the main and sub pictures of stills
// and the switcher swaps their fields, one bank of 128 registers after the other, each bank
// followed by its progress tallies and guarded by a time-out. A touch also recalls the picture
// onto the selected output. The page works with pair mode off and switches it off when seen on.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/netlink.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_fieldinvert.h"
#include "pages/fmem/fm2_freeze.h"
#include "pages/fmem/fm2_pages.h"
#include "services/fmmodel.h"
#include "util/log.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Turns the marked stills into a bitmap of registers and has the switcher invert them bank by
// bank. A touch or Select All changes the marks in the file list. The Field Invert button then
// fills the bitmap, sets one bit in the bank mask for each bank that has registers, and sends the
// lowest bank. From there the tallies drive the run: they repeat a bank, count progress, or clear
// its bit and send the next one. The mask doubles as the busy flag that keeps the button disabled,
// so it must be back at zero before the buttons are refreshed.
uint8_t GL_InvertReg[FI_BANKS][FI_BANK_BYTES];
int GL_RegBankSel;
Fm2FieldInvertState Fm2FieldInvert;

ButtonDef bt_fmem2_still_fieldinvert[] = {
    BT_BUTTON(49, "Field\nInvert", nullptr, BTT_EXECUTE, BT_RECT(112, 448, 196, 513),
              "LOCAL@Frame Mem@Recall@Field Invert@Field Invert#*"),
    BT_BUTTON(54, "Select\nAll", nullptr, BTT_TOGGLE, BT_RECT(602, 448, 686, 513),
              "LOCAL@Frame Mem@Recall@Field Invert@Select All#*"),
    BT_END,
};

ListDef ls_fmem2_still_fieldinvert[] = {
    LS_ROW(1, 7, 1, 109, 90, LS_COLS("No", "Name", "Pair", "", "", "", "Duration"),
           LS_COLS(50, 220, 32, 32, 32, 130, 65), LS_COLS(1, 1, 1, 1, 1, 1, 9999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

KnobDef nb_fmem2_still_fieldinvert[] = {
    NB_ROW(0x01, "Scroll", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_END,
};

namespace {

// Seven minutes for one bank. sendBank starts it afresh, while a progress tally does not extend
// it.
constexpr int kTimeoutMs = 420000;
constexpr unsigned kGrid = 0x3C5096;

Fm2FieldInvertState& S = Fm2FieldInvert;

FmFileArea* area() { return Fm2Page.File_area; }
FmFileList* list() { return area() ? area()->list : nullptr; }
// A negative register id means the entry has no register, so it can be neither inverted nor
// counted by the select tests.
bool hasReg(const FmFileEntry* e) { return FMCtrl_GetStillRegId(e->id, e->sub) >= 0; }

// Entries without a register are passed over, so they cannot keep Select All from showing as on.
// An empty list counts as not all selected.
bool fieldinvert_is_select_all()
{
    FmFileList* l = list();
    if (!l || l->count <= 0)
        return false;
    for (int i = 0; i < l->count; ++i)
        if (hasReg(l->entries[i]) && !l->entries[i]->selected)
            return false;
    return true;
}

bool fieldinvert_is_select_one()
{
    FmFileList* l = list();
    for (int i = 0; l && i < l->count; ++i)
        if (l->entries[i]->selected && hasReg(l->entries[i]))
            return true;
    return false;
}

// Refreshes the Select All lamp through a local tally and the Field Invert button from the marks
// and the bank mask. Call it after either has changed, since neither is watched.
void fieldinvert_buttons()
{
    SendDummyTally("LOCAL@Frame Mem@Recall@Field Invert@Select All", fieldinvert_is_select_all() ? "true" : "false");
    BT_SetDisable(49, !fieldinvert_is_select_one() || GL_RegBankSel != 0);
}

void fieldinvert_disp_status_ls()
{
    disp_status_ls();
    FmFileList* l = list();
    // Two neighbouring entries share one number: indices 4 and 5 both show 3. Without a current
    // entry the cell is blanked.
    LS_SetData(1, 0, 0, l && l->current >= 0 ? NumStr((unsigned)(l->current / 2 + 1)) : " ");
}

void fieldinvert_init_scroll_nb()
{
    FmFileArea* a = area();
    if (!a || !a->list || a->columns <= 0)
        return;
    const int k = a->columns, n = a->list->count, cells = a->columns * a->rows;
    // Rows beyond the visible ones, rounded up. With 6 columns and 24 cells, 30 entries give 11 /
    // 6 = 1 and a knob range of 1 to 2. A short list can make this negative, and the range then
    // stays at 1.
    const int q = (n + k - cells - 1) / k;
    NB_SetMinMax(1, 1, q < 0 ? 1 : q + 1);
    NB_SetVar(1, a->top_index / k + 1);
}

// Frees the old list before making the new one and leaves no entry current. Status line and knob
// come last because they read the new list.
void rebuild()
{
    FmFileArea* a = area();
    if (!a)
        return;
    if (a->list)
        FM2_DestoryFileList(a->list);
    a->list = FM2_CreateFileList();
    FM2_FieldInitFileList(a->list);
    if (a->list)
        a->list->current = -1;
    FM2_DispFileArea(a);
    fieldinvert_disp_status_ls();
    fieldinvert_init_scroll_nb();
}

void fieldinvert_setrecall()
{
    if (!FM2_IsPair())
        fieldinvert_buttons();
}

// Toggles the mark of one entry. Marking makes it current, unmarking leaves no current entry. The
// former current entry is flagged for redraw too, as its highlight has to go. In pair mode nothing
// is marked.
void fieldinvert_setselect(int index)
{
    FmFileList* l = list();
    if (FM2_IsPair() || !l || index < 0 || index >= l->count)
        return;
    if (l->current >= 0 && l->current < l->count)
        l->entries[l->current]->redraw = 1;
    FmFileEntry* e = l->entries[index];
    if (e->selected) {
        e->selected = 0;
        l->current = -1;
    } else {
        e->selected = 1;
        l->current = index;
    }
    e->redraw = 1;
    fieldinvert_buttons();
}

void fieldinvert_reg_sel(int index, const char* name)
{
    if (name && name[0]) {
        // In pair mode the recall goes to the first output of the pair with M in place of the
        // first letter of the name: for select 3 that is FM3, whereas without pair mode it is FM4.
        if (FM2_IsPair())
            Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@FM%d#M%s", (S.select & ~1) + 1, name + 1);
        else
            Net_SendCommandFormat("put Frame Mem@Recall@Recall Thumbnail@FM%d#%s", S.select + 1, name);
    }
    fieldinvert_setselect(index);
    fieldinvert_disp_status_ls();
}

void fieldinvert_selall_sel()
{
    FmFileList* l = list();
    if (!l)
        return;
    // The press acts on the real state of the marks, not on a stored flag, so it unmarks when the
    // operator has marked the last still by hand.
    if (fieldinvert_is_select_all()) {
        FM2_SetFileListSelectAll(l, 0, 1);
        l->current = -1;
    } else {
        FM2_SetFileListSelectAll(l, 1, 1);
    }
    l->redraw_all = 1;
    fieldinvert_buttons();
    fieldinvert_disp_status_ls();
}

// The text is the bank number and its 16 bytes as 34 hex digits, plus the terminator. For bank 1
// with just register 130 marked it starts with 0104, followed by zeros. The same call serves for
// repeating a bank, since the bitmap stays unchanged during a run.
void sendBank(int bank)
{
    char text[2 * (FI_BANK_BYTES + 1) + 1];
    snprintf(text, sizeof text, "%02X", bank);
    for (int i = 0; i < FI_BANK_BYTES; ++i)
        snprintf(text + 2 * (i + 1), 3, "%02X", GL_InvertReg[bank][i]);
    Net_SendCommandFormat("put Frame Mem@Recall@Field Invert#%s", text);
    S.timeout = kTimeoutMs;
}

int lowestBank()
{
    for (int b = 0; b < FI_BANKS; ++b)
        if (GL_RegBankSel & (1 << b))
            return b;
    return -1;
}

// Percentage after counting this step: the first of 8 registers gives 100 / 8 = 12. The test of
// progressMax also prevents a division by zero.
void progressStep()
{
    const int old = S.progress++;
    if (S.progressMax > 0 && S.pane)
        PaneProgress_SetProg(S.pane, (old * 100 + 100) / S.progressMax, nullptr);
}

// Starts a run and returns 0, or returns -1 when one is already pending or no usable register is
// marked. The bitmap and counters are cleared first, so nothing of an earlier run is sent again.
int fieldinvert_fieldinvert_sel()
{
    if (GL_RegBankSel)
        return -1;
    FmFileList* l = list();
    S.progress = S.progressMax = 0;
    memset(GL_InvertReg, 0, sizeof GL_InvertReg);
    memset(S.bankCount, 0, sizeof S.bankCount);
    std::string skipped;
    for (int i = 0; l && i < l->count; ++i) {
        const FmFileEntry* e = l->entries[i];
        const int r = FMCtrl_GetStillRegId(e->id, e->sub);
        if (!e->selected || r < 0)
            continue;
        // The bitmap covers registers 0 to 511: a higher one is left out and said so.
        if (r >= FI_BANKS * 128) {
            const char* name = FMCtrl2_GetRegNameMulti(r);
            Log_Output(3, FM_LOG, "Field Invert: register %d (%s) beyond the bitmap, not inverted", r + 1,
                       name ? name : "");
            skipped += std::string(name ? name : "?") + " was not inverted.\n";
            continue;
        }
        S.bankCount[r / 128]++;
        // Register 130 lands in bank 1, byte 0, bit 2.
        GL_InvertReg[r / 128][(r % 128) / 8] |= uint8_t(1u << (r % 8));
    }
    for (int b = 0; b < FI_BANKS; ++b) {
        if (S.bankCount[b])
            GL_RegBankSel |= 1 << b;
        S.progressMax += S.bankCount[b];
    }
    if (!GL_RegBankSel) {
        if (!skipped.empty())
            PaneMessage_Create("Field Invert", 2, skipped.c_str());
        return -1;
    }
    BT_SetDisable(49, 1);
    S.pane = PaneProgress_Create("Field Invert", "", 0);
    PaneProgress_SetProg(S.pane, 0, nullptr);
    Pane_AppendMessage(S.pane, "Inverting now...");
    if (!skipped.empty())
        Pane_AppendMessage(S.pane, skipped.c_str());
    // Just one bank goes out here. The others wait in the mask until the tally for this one
    // arrives.
    sendBank(lowestBank());
    return 0;
}

// The value is hexadecimal with the bank in the second byte and the status in the lowest: 0116
// repeats bank 1, and 0101 counts one step for it. Any other status ends the bank. Empty text,
// trailing characters and negative numbers are refused.
void fieldinvert_fieldinvert_tly(const char* value)
{
    char* end = nullptr;
    const long v = strtol(value, &end, 16);
    if (!value[0] || !end || *end || v < 0) {
        Log_Output(5, FM_LOG, "Field Invert tally %s refused", value);
        return;
    }
    const int bank = int(v >> 8) & 0xFF, status = int(v) & 0xFF;
    // Only the banks of the run are answered: others (above 3, or never sent) are dropped.
    if (bank >= FI_BANKS || !(GL_RegBankSel & (1 << bank))) {
        Log_Output(5, FM_LOG, "Field Invert tally %s for no pending bank", value);
        return;
    }
    if (status == 0x16) {
        sendBank(bank);
    } else if (status == 0x01) {
        progressStep();
    } else {
        // The bit is cleared before the next bank is looked up, otherwise lowestBank would return
        // the same bank again.
        GL_RegBankSel &= ~(1 << bank);
        if (!GL_RegBankSel) {
            S.timeout = 0;
            if (S.pane)
                PaneProgress_SetProg(S.pane, 100, nullptr);
            fieldinvert_buttons();
            if (S.pane)
                Pane_Quit(S.pane);
            S.pane = 0;
        } else {
            progressStep();
            sendBank(lowestBank());
        }
    }
}

// Counts down the wait for the outstanding bank. When it runs out the whole run is dropped,
// including banks not yet sent, and a tally that arrives later is refused because its bit is gone.
void paneTick(int ms)
{
    if (S.timeout <= 0)
        return;
    S.timeout -= ms;
    if (S.timeout > 0)
        return;
    S.timeout = 0;
    GL_RegBankSel = 0;
    fieldinvert_buttons();
    if (S.pane)
        Pane_SetQuitFlag(S.pane);
    S.pane = 0;
    PaneMessage_Create("Field Invert", 2, "Time out.");
}

// Vertical lines stand after every second column, keeping the two entries of one number together:
// 6 columns give 2 lines, 4 rows give 3 horizontal ones. Each line runs in the middle of the gap
// between cards.
void drawGrid()
{
    FmFileArea* a = area();
    if (!a)
        return;
    const int gap = a->pitch_x - a->card_w, gapY = a->pitch_y - a->card_h;
    const int height = a->card_h + a->pitch_y * (a->rows - 1) + 9;
    const int width = a->card_w + a->pitch_x * (a->columns - 1) + 9;
    for (int i = 0; i <= a->columns / 2 - 2; ++i) {
        const int x = a->left + 2 * a->pitch_x * (i + 1) - gap / 2;
        TDL_Line(x, a->top - 4, x, a->top - 4 + height - 1, kGrid);
    }
    for (int i = 1; i <= a->rows - 1; ++i) {
        const int y = a->top + a->pitch_y * i - gapY / 2;
        TDL_Line(a->left - 4, y, a->left - 4 + width - 1, y, kGrid);
    }
}

// With flag 0 it unsubscribes, frees the area and returns 1, otherwise it builds the page. The
// pair state is read so that its tally can switch pair mode off.
int pc_fmem2_still_fieldinvert_create(int flag)
{
    if (!flag) {
        Net_SendCommand("remove Frame Mem@Recall@Field Invert");
        FM2_DestoryFileAreaALL();
        Fm2Page.File_area = nullptr;
        return 1;
    }
    Net_SendCommand("read Frame Mem@Recall@Recall Thumbnail@Pair");
    Net_SendCommand("add Frame Mem@Recall@Field Invert");
    S.select = FM2_GetSelect();
    S.proc = S.select & 1;
    FmFileArea* a = FM2_CreateFileArea();
    // Set before rebuild and drawGrid, which reach the area through Fm2Page.
    Fm2Page.File_area = a;
    if (a) {
        set_file_area_common(a);
        a->sb = 1;
        a->sb_x = 625;
        a->sb_y = 150;
        a->sb_h = 273;
        a->columns = 6;
        a->rows = 4;
        a->left = 114;
        a->top = 150;
        a->pitch_x = 84;
        a->pitch_y = 70;
        rebuild();
        drawGrid();
    }
    fieldinvert_buttons();
    return 0;
}

int pc_fmem2_still_fieldinvert_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (IsPath(ax, "Frame Mem@Recall@Field Invert") && bx)
            fieldinvert_fieldinvert_tly((const char*)bx);
        else if (IsPath(ax, "Frame Mem@Recall@Recall Thumbnail@Pair") && bx && ((const char*)bx)[0] == 't')
            Net_SendCommand("put Frame Mem@Recall@Recall Thumbnail@Pair#false");
        break;
    case MSG_PANETICK: paneTick((int)ax); break;
    case LMSG_BTNSEL:
        if (IsPath(ax, "LOCAL@Frame Mem@Recall@Field Invert@Field Invert"))
            fieldinvert_fieldinvert_sel();
        else if (IsPath(ax, "LOCAL@Frame Mem@Recall@Field Invert@Select All"))
            fieldinvert_selall_sel();
        break;
    case LMSG_FMREGSEL: fieldinvert_reg_sel((int)ax, (const char*)cx); break;
    case LMSG_KNOBVAR:
        if (area() && (int)ax == 1) {
            // The knob counts from 1, the area's rows from 0.
            FM2_MoveFileAreaPage(area(), (int)bx - 1);
            fieldinvert_init_scroll_nb();
        }
        break;
    case LMSG_SBSEL: fieldinvert_init_scroll_nb(); break;
    case LMSG_FMPAIRCHANGE:
    case LMSG_FMOUTCHANGE: fieldinvert_setrecall(); break;
    case LMSG_FMSELCHANGE:
        S.select = (int)ax;
        S.proc = (int)ax & 1;
        fieldinvert_setrecall();
        break;
    // A rebuild makes a new list, so the buttons are refreshed from its marks.
    case LMSG_FMCTRLCHANGE:
        if (bx == 0) {
            rebuild();
            fieldinvert_setrecall();
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace

void Fm2FieldInvert_Reset()
{
    memset(GL_InvertReg, 0, sizeof GL_InvertReg);
    GL_RegBankSel = 0;
    S = Fm2FieldInvertState{};
}

ProcDef pc_fmem2_still_fieldinvert = {pc_fmem2_still_fieldinvert_proc, pc_fmem2_still_fieldinvert_create};
