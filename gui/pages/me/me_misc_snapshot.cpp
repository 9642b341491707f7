// The Snapshot pad of every bank and its Sub program: the recall plates, the cross-point hold
// buttons and the register operations.
#include "pages/me/me_misc.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/opkit/me_frame.h"
#include "pages/me/me_misc_area.h"
#include "pages/me/me_wipess.h"
#include "services/regcache.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/nb_tables.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"
#include "widgets/st_me.h"

// ================================================================ Snapshot pad

SnapshotRegEntry SnapshotRegInfo[10];
// The numbers of a row run top, left, right, bottom: plate 1 spans x 121 to 192 and y 267 to 341.
// The index is the place in the bank, so plate i shows register bank * 10 + i + 1. The last two
// places get a background but no register.
const SnapshotRect SnapshotRegPos[12] = {
    {267, 121, 192, 341}, {267, 216, 287, 341}, {267, 311, 382, 341},  // 1 2 3
    {177, 121, 192, 251}, {177, 216, 287, 251}, {177, 311, 382, 251},  // 4 5 6
    {87, 121, 192, 161},  {87, 216, 287, 161},  {87, 311, 382, 161},   // 7 8 9
    {357, 121, 192, 431}, {357, 216, 287, 431}, {357, 311, 382, 431},  // 10, two blank plates
};
// Indexed like kHold; the numbers used in holdClear() and holdLetters() rely on that order.
SnapshotHoldButton SnapshotXptHoldBtn[10];
// The region's name as it stands in the command paths, with " Sub" added for a Sub program.
char Snapshot_RegionName[16];
// Regions 0 to 2 are the M/E banks and 3 is PGM/PST; a Sub program adds 4. The bank is 0 to 9, and
// registers count from 1 to 99.
int32_t Snapshot_region = 0, Snapshot_bank = 0, Snapshot_current_regno = 0;
// An empty name means that there is no current register; haveCurrent() tests this and not the
// number.
char Snapshot_current_regname[16];
// -1 stands for effect dissolve off, because 0 is a valid duration.
int32_t Snapshot_effdiss = -1;
// 255 stands for no GPI port; valid ports are 1 to 8.
uint8_t Snapshot_autotrans = 0, Snapshot_gpi = 255;
// The knob set on display, 0 to 3. -1 matches none of them and so forces attributes() to create
// the knobs.
int32_t Snapshot_Knob = -1;
// At most one of the three modes is on. It decides what the next touch on a plate does; with none
// on, the touch recalls.
int32_t SnapshotStore_OnOff = 0, SnapshotDelete_OnOff = 0, SnapshotRename_OnOff = 0;
// The register number is kept here while the keyboard window is open, since its callback is not
// passed it.
int32_t Snapshot_rename_regno = 0, Snapshot_grayout = 0, Snapshot_Is_No_Display = 0;
int32_t SnapshotRecallBtn_Redraw = 0;

namespace {
const int kPressMs = 150;
const unsigned kPlate = 0x949294, kCurrent = 0x33FF66, kStored = 0xE48B1B, kShade = 0x100E18;
const char kCurrentPath[] = "Snapshot@Snapshot@Current Register";
const char kDisplayPath[] = "Engineering Setup@Panel@Operation@Work Pad Mode@Snapshot/Effect Display";
const char kBankPath[] = "Panel@Bank@Snapshot@";
#define SSLOCAL "LOCAL@M/E-X@Misc@Snapshot@"

struct HoldLetter
{
    const char* caption;
    const char* letters;
};
// A line break in a caption splits it into two centred lines. The letters are the codes by which
// the switcher's hold text names the buttons.
const HoldLetter kHold[10] = {{"BKGD A", "A"},
                              {"BKGD B", "B"},
                              {"Key 1", "1"},
                              {"Key 2", "2"},
                              {"Key 3", "3"},
                              {"Key 4", "4"},
                              {"FXU 2nd\n  Video", "D2"},
                              {"Util 1", "U1"},
                              {"Util 2", "U2"},
                              {"Util 3", "U3"}};
// The order the hold text is written in: A, B, 1 to 4, U1 to U3, D2.
const int kHoldOrder[10] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 6};

// The three knob tables are picked by attributes(). The first number of a row is the knob number
// that snapshot_knob() gets back.
KnobDef nb_me_misc_snapshot_effect_dur[] = {
    NB_ROW(0x03, "Eff Diss\nDuration", NBF_INT, 0, 999, "Panel@Common@Knob2", 5),
    NB_END,
};
KnobDef nb_me_misc_snapshot_gpi[] = {
    NB_ROW(0x04, "GPI Out Port", NBF_INT, 1, 8, "Panel@Common@Knob3", 15),
    NB_END,
};
KnobDef nb_me_misc_snapshot_effect_durgpi[] = {
    NB_ROW(0x03, "Eff Diss\nDuration", NBF_INT, 0, 999, "Panel@Common@Knob2", 5),
    NB_ROW(0x04, "GPI Out Port", NBF_INT, 1, 8, "Panel@Common@Knob3", 15),
    NB_END,
};

bool sub() { return Snapshot_region >= 4; }
bool haveCurrent() { return Snapshot_current_regname[0] != 0; }
int bitmap() { return wipess_region_bitmap(Snapshot_RegionName); }

// "n" or empty: off.
bool fieldOff(const char* f) { return !f[0] || strcmp(f, "n") == 0; }

void holdClear()
{
    // Drops the hold state before a new line is applied, so buttons whose letters are missing from
    // it go dark. Which buttons are disabled is worked out anew from the region.
    for (SnapshotHoldButton& b : SnapshotXptHoldBtn) {
        b.press = b.on = b.disabled = 0;
        b.redraw = 1;
    }
    SnapshotHoldButton* h = SnapshotXptHoldBtn;
    if (sub()) {
        // A Sub program has no hold for BKGD A, BKGD B and Key 1.
        h[0].disabled = h[1].disabled = h[2].disabled = 1;
    } else {
        h[9].disabled = 1;
        // The configuration call numbers PGM/PST as 0 and the M/E banks as 1 to 3, so region 3
        // turns into (3 + 1) % 4 = 0. Type 3 takes away Util 2.
        if (isME_ConfigSelectType((Snapshot_region + 1) % 4) == 3)
            h[8].disabled = 1;
    }
    if (RefSwr_Qlx1444()) {
        // On this model one utility is left, so button 7 loses its number and the other two are
        // disabled.
        h[8].disabled = h[9].disabled = 1;
        keep(h[7].caption, sizeof h[7].caption, "Util");
    } else {
        keep(h[7].caption, sizeof h[7].caption, "Util 1");
    }
}

void holdLayout()
{
    // The button size follows the picture; 64 by 40 stands in when it is not loaded.
    const int w = G_PDs_p0o0 ? G_PDs_p0o0->w : 64, h = G_PDs_p0o0 ? G_PDs_p0o0->h : 40;
    // Column and row of each button. With the 64 by 40 size, Key 2 in cell {1, 1} starts at x 414
    // + 70 = 484 and y 206 + 44 = 250.
    static const int kCell[10][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}};
    for (int i = 0; i < 10; ++i) {
        SnapshotHoldButton& b = SnapshotXptHoldBtn[i];
        keep(b.caption, sizeof b.caption, kHold[i].caption);
        b.x1 = 414 + kCell[i][0] * (w + 6);
        b.y1 = 206 + kCell[i][1] * (h + 4);
        // The right and bottom edges belong to the button, which is why touchDown() compares them
        // with <=.
        b.x2 = b.x1 + w - 1;
        b.y2 = b.y1 + h - 1;
    }
    // Runs after the captions are copied, because it may change the caption of button 7.
    holdClear();
}

void holdDraw(SnapshotHoldButton& b)
{
    b.redraw = 0;
    // A disabled button is not painted, and a press still running on it is dropped.
    if (b.disabled) {
        b.press = 0;
        return;
    }
    SDL_Surface* img;
    unsigned colour = Snapshot_grayout ? 0x808080 : 0xFFFFFF;
    int shift = 0;
    // A running press takes priority over the on state and moves the caption by one pixel. The off
    // picture is also dimmed when there is no current register to hold anything for.
    if (b.press > 0) {
        img = b.on ? G_PDs_p1o1 : G_PDs_p1o0;
        shift = 1;
    } else if (b.on) {
        img = Snapshot_grayout ? G_PDs_p0o1_dis : G_PDs_p0o1;
    } else {
        img = Snapshot_grayout || !haveCurrent() ? G_PDs_p0o0_dis : G_PDs_p0o0;
    }
    if (b.on)
        colour = 0;
    TDL_FillRect(b.x1, b.y1, b.x2, b.y2, 0);
    TDL_Put(b.x1, b.y1, img);
    // A caption of two lines is centred line by line.
    char text[16];
    // The caption is split in a copy, as the line break is overwritten. "FXU 2nd\n  Video" fills
    // the 16 bytes exactly, including the end mark.
    keep(text, sizeof text, b.caption);
    char* second = strchr(text, '\n');
    if (second)
        *second++ = 0;
    const int x1 = b.x1 + shift, x2 = b.x2 + shift, y1 = b.y1 + shift, y2 = b.y2 + shift;
    if (!second) {
        TDL_SymbolC(x1, y1, x2, y2, text, 3, colour);
    } else {
        const int mid = (y1 + y2) / 2;
        TDL_SymbolC(x1, y1 + 2, x2, mid, text, 3, colour);
        TDL_SymbolC(x1, mid, x2, y2 - 2, second, 3, colour);
    }
    TDL_UpdateRect(b.x1, b.y1, b.x2 + 1, b.y2 + 1);
}

void holdLetters(const char* letters)
{
    char work[64];
    keep(work, sizeof work, letters);
    // The two-letter codes are looked up first and blanked out, or their digits would light Key 1
    // to Key 3. "A1U2D2" becomes "A1____" and then lights BKGD A and Key 1 besides Util 2 and FXU
    // 2nd.
    for (int i : {7, 8, 9, 6}) {
        char* at = strstr(work, kHold[i].letters);
        if (at) {
            SnapshotXptHoldBtn[i].on = 1;
            at[0] = at[1] = '_';
        }
    }
    for (int i = 0; i < 6; ++i)
        if (strchr(work, kHold[i].letters[0]))
            SnapshotXptHoldBtn[i].on = 1;
}

// A register list line of this region; bad lines are ignored.
void applyLine(const char* line)
{
    // Null is allowed: it is what the register cache gives when it has no line.
    if (!line)
        return;
    char copy[1024];
    keep(copy, sizeof copy, line);
    char* f[8];
    // The fields are number, name, state, hold letters, effect duration, auto transition and GPI
    // port. State "E" is empty and "L" locked.
    if (SplitVars(copy, f, 8) != 7)
        return;
    const int n = atoi(f[0]);
    if (n < 1 || n > 99)
        return;
    const bool empty = strcmp(f[2], "E") == 0;
    // One line can serve two purposes: the attributes of the current register here and a plate of
    // the shown bank below. Both tests are made because the current register may lie in another
    // bank.
    if (n == Snapshot_current_regno) {
        holdClear();
        if (empty) {
            // Clearing the name is what makes haveCurrent() false; the number stays, so a later
            // line for it is still recognised.
            Snapshot_current_regname[0] = 0;
            Snapshot_effdiss = -1;
            Snapshot_autotrans = 0;
            Snapshot_gpi = 255;
        } else {
            keep(Snapshot_current_regname, sizeof Snapshot_current_regname, f[1]);
            holdLetters(f[3]);
            Snapshot_effdiss = fieldOff(f[4]) ? -1 : atoi(f[4]);
            Snapshot_autotrans = fieldOff(f[5]) ? 0 : 1;
            const int port = fieldOff(f[6]) ? 255 : atoi(f[6]);
            // A port outside 1 to 8 counts as off.
            Snapshot_gpi = port >= 1 && port <= 8 ? (uint8_t)port : 255;
        }
    }
    // Bank 2 shows registers 21 to 30, and register 30 lands on plate (30 - 1) % 10 = 9.
    if (n > Snapshot_bank * 10 && n <= Snapshot_bank * 10 + 10) {
        SnapshotRegEntry& e = SnapshotRegInfo[(n - 1) % 10];
        keep(e.name, sizeof e.name, f[1]);
        e.locked = strcmp(f[2], "L") == 0;
        e.stored = !empty;
        SnapshotRecallBtn_Redraw = 1;
    }
}

void readBank()
{
    bool missing = false;
    for (int i = 0; i < 10; ++i) {
        SnapshotRegEntry& e = SnapshotRegInfo[i];
        // The entry is wiped before the cache is asked, so nothing of the previous bank remains if
        // its line is missing.
        e.regno = Snapshot_bank * 10 + i + 1;
        e.name[0] = 0;
        e.press = 0;
        e.locked = e.stored = 0;
        // Bank 9 would end in register 100, which does not exist; its plate keeps this number and
        // is drawn blank.
        if (e.regno > 99)
            continue;
        // The cache counts registers from 0.
        const char* line = Register_Tally_Snapshot(Snapshot_region, e.regno - 1);
        if (line)
            applyLine(line);
        else
            missing = true;
    }
    // A single read asks for the whole list, however many lines were missing.
    if (missing)
        Net_SendCommandFormat("read Snapshot@Snapshot@Attribute@%s@List", Snapshot_RegionName);
    SnapshotRecallBtn_Redraw = 1;
}

void modeButtons()
{
    if (Snapshot_grayout) {
        for (int id : {49, 50, 51})
            BT_SetDisable(id, 1);
        // Grey buttons cannot switch a mode off again, so the modes are ended here.
        SnapshotStore_OnOff = SnapshotDelete_OnOff = SnapshotRename_OnOff = 0;
    } else {
        bool any = false;
        // Delete and Rename need a stored register in the shown bank; when there is none, both
        // modes end as well.
        for (const SnapshotRegEntry& e : SnapshotRegInfo)
            any = any || e.stored;
        BT_SetDisable(50, any ? 0 : 1);
        BT_SetDisable(51, any ? 0 : 1);
        if (!any)
            SnapshotDelete_OnOff = SnapshotRename_OnOff = 0;
    }
    // The toggles show these tallies, so they have to be sent after the flags are settled.
    SendDummyTally(SSLOCAL "Store", Bool(SnapshotStore_OnOff));
    SendDummyTally(SSLOCAL "Delete", Bool(SnapshotDelete_OnOff));
    SendDummyTally(SSLOCAL "Rename", Bool(SnapshotRename_OnOff));
}

void lists()
{
    // The lists keep the texts' pointers.
    static char bank[16], regno[16];
    snprintf(bank, sizeof bank, "%d", Snapshot_bank);
    LS_SetNData(1, 1);
    // The first list holds the bank number; the second has the current register's number and name,
    // or two empty texts.
    LS_SetData(1, 0, 0, bank);
    LS_RedrawData(1);
    LS_SetNData(2, 1);
    if (haveCurrent()) {
        snprintf(regno, sizeof regno, "%d", Snapshot_current_regno);
        LS_SetData(2, 0, 0, regno);
        LS_SetData(2, 1, 0, Snapshot_current_regname);
    } else {
        LS_SetData(2, 0, 0, "");
        LS_SetData(2, 1, 0, "");
    }
    LS_RedrawData(2);
}

void attributes()
{
    const bool have = haveCurrent();
    // An effect duration of 0 still counts as on, as the test is against -1.
    const bool eff = have && Snapshot_effdiss != -1, aut = have && Snapshot_autotrans,
               gpi = have && Snapshot_gpi != 255;
    for (int id : {36, 37, 38})
        BT_SetDisable(id, !have || Snapshot_grayout ? 1 : 0);
    SendDummyTally(SSLOCAL "Attribute@Effect Dissolve", Bool(eff));
    SendDummyTally(SSLOCAL "Attribute@Auto Transition", Bool(aut));
    SendDummyTally(SSLOCAL "Attribute@GPI Output", Bool(gpi));
    // The number picks the knob table: a duration with no GPI port gives 1, a port alone 2, both
    // 3.
    const int set = eff && gpi ? 3 : eff ? 1 : gpi ? 2 : 0;
    // The knobs are rebuilt only when the set changes; otherwise new values are just written into
    // the existing ones.
    if (set != Snapshot_Knob) {
        static KnobDef* const kSets[4] = {nb_non, nb_me_misc_snapshot_effect_dur, nb_me_misc_snapshot_gpi,
                                          nb_me_misc_snapshot_effect_durgpi};
        NB_Create(kSets[set], "");
        Snapshot_Knob = set;
    }
    if (set == 1 || set == 3)
        NB_SetDispVar(3, Snapshot_effdiss);
    if (set == 2 || set == 3)
        NB_SetDispVar(4, Snapshot_gpi);
}

void afterChange()
{
    // Brings buttons, knobs and lists in line with the data. The plates are left out because they
    // are drawn on the tick through SnapshotRecallBtn_Redraw.
    modeButtons();
    attributes();
    lists();
}

void snapshot_background()
{
    for (const SnapshotRect& p : SnapshotRegPos) {
        // The backgrounds reach beyond the plates and include the two blank places, so they are
        // drawn once on creation and before the recall plates.
        TDL_Put(p.left - 10, p.top - 7, G_wipe_back);
        if (Snapshot_grayout && G_wipe_back)
            TDL_FillRectA(p.left - 10, p.top - 7, p.left - 10 + G_wipe_back->w - 1, p.top - 7 + G_wipe_back->h - 1,
                          kShade, 200);
    }
    const unsigned frame = 0x555555;
    TDL_FillRect(404, 193, 684, 199, frame);
    TDL_LineV(404, 200, 136, frame);
    TDL_LineV(684, 200, 136, frame);
    TDL_LineH(404, 336, 281, frame);
    // The title box is as wide as its text and covers part of the frame's upper edge.
    const int tw = TDL_GetSymbolWidth("Attribute Xpt Hold", 3);
    TDL_FillRect(415, 185, 415 + tw + 6, 203, frame);
    TDL_FillRect(416, 186, 415 + tw + 5, 202, 0x231E28);
    TDL_Symbol(418, 187, "Attribute Xpt Hold", 3, 0xFFFFFF);
    TDL_UpdateRect(100, 70, 690, 450);
}

void recallDraw()
{
    SnapshotRecallBtn_Redraw = 0;
    for (int i = 0; i < 10; ++i) {
        const SnapshotRect& p = SnapshotRegPos[i];
        const SnapshotRegEntry& e = SnapshotRegInfo[i];
        // Clears four pixels more than the face to the right and below, since a pressed face is
        // drawn two pixels further that way.
        TDL_FillRect(p.left, p.top, p.right + 4, p.bottom + 4, kPlate);
        // Register 100 of the last bank fails this test and leaves an empty plate.
        if (e.regno >= 1 && e.regno <= 99) {
            const int s = e.press > 0 ? 2 : 0;
            const int l = p.left + s, t = p.top + s, r = p.right + s, b = p.bottom + s;
            const unsigned face = !e.stored ? 0 : e.regno == Snapshot_current_regno ? kCurrent : kStored;
            TDL_FillRect(l, t, r, b, face);
            char number[8];
            snprintf(number, sizeof number, "%d", e.regno);
            // The number replaces the name when there is none or when the panel is set to show
            // register numbers.
            const char* text = e.name[0] && !Snapshot_Is_No_Display ? e.name : number;
            char l1[16], l2[16];
            int large;
            Snapshot_Caption(text, l1, l2, sizeof l1, &large);
            // An empty register has a black face, so its number is written in the plate colour.
            const unsigned ink = e.stored ? 0 : kPlate;
            if (large) {
                TDL_SymbolC(l, t, r, b, l1, 9, ink);
            } else {
                const int mid = (t + b) / 2;
                TDL_SymbolC(l, t, r, mid, l1, 7, ink);
                TDL_SymbolC(l, mid, r, b, l2, 7, ink);
            }
        }
        if (Snapshot_grayout)
            TDL_FillRectA(p.left, p.top, p.right + 4, p.bottom + 4, kShade, 200);
        TDL_UpdateRect(p.left, p.top, p.right + 2, p.bottom + 2);
    }
}

void recallTouch(int i)
{
    SnapshotRegEntry& e = SnapshotRegInfo[i];
    const int n = Snapshot_bank * 10 + i + 1;
    // The tenth plate of bank 9 would be register 100 and does not react.
    if (n > 99)
        return;
    if (SnapshotStore_OnOff) {
        // A locked register is not overwritten, but the touch still ends the store mode.
        if (!e.locked) {
            // The old contents are deleted first and the store follows for the same number. Delete
            // takes a range, here from n to n.
            Net_SendCommandFormat("put Snapshot@Snapshot@Delete#%x,%d,%d", bitmap(), n, n);
            Net_SendCommandFormat("put Snapshot@Snapshot@Misc@%s@Store#%d", Snapshot_RegionName, n);
            e.press = kPressMs;
        }
        SnapshotStore_OnOff = 0;
        modeButtons();
    } else if (SnapshotDelete_OnOff) {
        // Touching an empty register leaves the delete mode on, so another plate can be chosen.
        if (!e.stored)
            return;
        if (!e.locked) {
            Net_SendCommandFormat("put Snapshot@Snapshot@Delete#%x,%d,%d", bitmap(), n, n);
            e.press = kPressMs;
        }
        SnapshotDelete_OnOff = 0;
        modeButtons();
    } else if (SnapshotRename_OnOff) {
        if (!e.stored)
            return;
        Snapshot_rename_regno = n;
        // Static because the window is handed the pointer and this function returns while the
        // window is open.
        static char preset[16];
        keep(preset, sizeof preset, e.name);
        SnapshotRename_OnOff = 0;
        modeButtons();
        // The callback is a lambda without captures: the plus sign turns it into a plain function
        // pointer that can be cast to MsgArg. It therefore reads the register number from
        // Snapshot_rename_regno.
        CreateWindow(
            WIN_KEYBOARD, "Name", (MsgArg)preset,
            (MsgArg) +
                [](const char* text) {
                    char name[32];
                    keep(name, sizeof name, text);
                    StrRegName(name);
                    // Nothing is sent if no name is left after StrRegName().
                    if (!name[0])
                        return;
                    const int n = Snapshot_rename_regno;
                    // The lock is tested when the name is entered, not on the touch. The bank may
                    // have changed meanwhile, and the entries tell about the register only if it
                    // lies in the bank now shown.
                    if (n > Snapshot_bank * 10 && n <= Snapshot_bank * 10 + 10 && SnapshotRegInfo[(n - 1) % 10].locked)
                        return;
                    Net_SendCommandFormat("put Snapshot@Snapshot@Rename#%X,%d,%s", bitmap(), n, name);
                },
            8, 0);
    } else if (e.stored) {
        // The lock is not asked here, as a recall does not change the register.
        Net_SendCommandFormat("put Snapshot@Snapshot@Misc@%s@Recall#%d", Snapshot_RegionName, n);
        e.press = kPressMs;
    }
    if (e.press > 0)
        SnapshotRecallBtn_Redraw = 1;
}

void holdTouch(int touched)
{
    SnapshotHoldButton& t = SnapshotXptHoldBtn[touched];
    // The button shows the press even without a current register, but then no command follows.
    t.press = kPressMs;
    t.redraw = 1;
    if (!haveCurrent())
        return;
    char letters[32] = "";
    // The command carries the complete hold text, so the other buttons' states go along with the
    // touched one inverted. With BKGD A and Key 1 on, a touch on Util 1 sends "A1U1". The on flag
    // itself changes when the register's line comes back.
    for (int i : kHoldOrder) {
        const SnapshotHoldButton& b = SnapshotXptHoldBtn[i];
        const bool on = i == touched ? !b.on : b.on != 0;
        // Disabled buttons are left out. The ten codes together are 14 characters, well within the
        // limit.
        if (!b.disabled && on && strlen(letters) + strlen(kHold[i].letters) < 30)
            strcat(letters, kHold[i].letters);
    }
    Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Xpt Hold#%X,%d,%d,%s", bitmap(), Snapshot_current_regno,
                          Snapshot_current_regno, letters);
}

void touchDown(int x, int y)
{
    if (BA_IsDefaultButton() || Snapshot_grayout)
        return;
    for (int i = 0; i < 10; ++i) {
        const SnapshotRect& p = SnapshotRegPos[i];
        if (x >= p.left && x < p.right && y >= p.top && y < p.bottom) {
            recallTouch(i);
            return;
        }
    }
    for (int i = 0; i < 10; ++i) {
        const SnapshotHoldButton& b = SnapshotXptHoldBtn[i];
        if (x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2) {
            // A touch on a disabled hold button ends here without effect.
            if (!b.disabled)
                holdTouch(i);
            return;
        }
    }
}

void currentTally(const char* value)
{
    char copy[1024];
    keep(copy, sizeof copy, value);
    char* f[17];
    // One slot more than needed lets a line longer than 16 fields be refused.
    if (SplitVars(copy, f, 17) != 16)
        return;
    // The field of each region, by region number: PGM/PST comes first in the line, then the three
    // M/E banks, and their Sub programs follow in the same order from field 12.
    static const int kField[8] = {1, 2, 3, 0, 13, 14, 15, 12};
    Snapshot_current_regno = atoi(f[kField[Snapshot_region]]);
    // The name is cleared before the cache is asked. If the cache has no line yet, the page shows
    // no current register until LMSG_REGISTER brings one.
    Snapshot_current_regname[0] = 0;
    holdClear();
    // applyLine() compares with Snapshot_current_regno, so the number has to be set by now.
    if (Snapshot_current_regno >= 1 && Snapshot_current_regno <= 99)
        applyLine(Register_Tally_Snapshot(Snapshot_region, Snapshot_current_regno - 1));
    attributes();
    lists();
    // The highlighted plate changes with the current register.
    SnapshotRecallBtn_Redraw = 1;
}

void snapshot_tally(const char* path, const char* value)
{
    if (strcmp(path, kCurrentPath) == 0) {
        currentTally(value);
    } else if (strncmp(path, kBankPath, sizeof kBankPath - 1) == 0) {
        // Bank tallies of other regions are ignored.
        if (strcmp(path + sizeof kBankPath - 1, Snapshot_RegionName) != 0)
            return;
        char* end;
        const long bank = strtol(value, &end, 10);
        // The whole value must be a number from 0 to 9; an empty text, "3x" or "12" leaves the
        // bank as it is.
        if (end == value || *end || bank < 0 || bank > 9)
            return;
        Snapshot_bank = (int)bank;
        readBank();
        // Follows readBank() because modeButtons() looks at the stored flags of the new bank.
        afterChange();
    } else if (strcmp(path, kDisplayPath) == 0) {
        Snapshot_Is_No_Display = strcmp(value, "Register No.") == 0;
        SnapshotRecallBtn_Redraw = 1;
    }
}

void bankChosen(int* value)
{
    // Just sends the choice. Snapshot_bank changes when the bank's tally arrives, which keeps the
    // page in step with the switcher.
    if (value && *value >= 0 && *value <= 9)
        Net_SendCommandFormat("put Panel@Bank@Snapshot@%s#%d", Snapshot_RegionName, *value);
}

void snapshot_btnsel(const char* path)
{
    int32_t* modes[3] = {&SnapshotStore_OnOff, &SnapshotDelete_OnOff, &SnapshotRename_OnOff};
    static const char* const kModes[3] = {"Store", "Delete", "Rename"};
    for (int m = 0; m < 3; ++m)
        if (strstr(path, kModes[m])) {
            // The wanted state is taken before the three flags are cleared, so a second touch on
            // the same button turns its mode off and a touch on another one moves the mode there.
            const int on = !*modes[m];
            for (int k = 0; k < 3; ++k)
                *modes[k] = 0;
            *modes[m] = on;
            modeButtons();
            return;
        }
    if (strstr(path, "Bank Sel")) {
        CreateWindow(WIN_BANKSELECT, "Bank Sel", (MsgArg) "0", (MsgArg) "9", 0, (MsgArg)&bankChosen);
        return;
    }
    // The attribute buttons below act on the current register and do nothing without one.
    if (!haveCurrent())
        return;
    const int n = Snapshot_current_regno;
    // Each attribute is sent as the opposite of what its button shows. GPI has no true or false:
    // "null" switches it off, and switching on starts with port 1, which knob 4 can then change.
    if (strstr(path, "Effect Dissolve"))
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Effect Dissolve#%X,%d,%d,%s", bitmap(), n, n,
                              ToggleBool(BT_GetOnOff(36)));
    else if (strstr(path, "Auto Transition"))
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Auto Transition#%X,%d,%d,%s", bitmap(), n, n,
                              ToggleBool(BT_GetOnOff(37)));
    else if (strstr(path, "GPI Output"))
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,%s", bitmap(), n, n,
                              BT_GetOnOff(38) ? "null" : "1");
}

void snapshot_knob(int knob, int value)
{
    const int n = Snapshot_current_regno;
    // Values outside the ranges of the knob tables are dropped.
    if (knob == 3 && haveCurrent() && value >= 0 && value <= 999)
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@Duration#%X,%d,%d,%d", bitmap(), n, n, value);
    else if (knob == 4 && value >= 1 && value <= 8)
        Net_SendCommandFormat("put Snapshot@Snapshot@Attribute@GPI#%X,%d,%d,%d", bitmap(), n, n, value);
}

void subscriptions(const char* verb)
{
    // Used for both adding and removing, so the two lists agree. The region name is part of the
    // path, so removal needs the name still set from the time of adding.
    Net_SendCommandFormat("%s %s%s", verb, kBankPath, Snapshot_RegionName);
    Net_SendCommandFormat("%s %s", verb, kCurrentPath);
    Net_SendCommandFormat("%s %s", verb, kDisplayPath);
}

int pc_me_misc_snapshot_create(int on)
{
    if (!on) {
        subscriptions("remove");
        Register_StatusReport(0);
        return 1;
    }
    Register_StatusReport(1);
    const char* bank = me_tree_name(0);
    // PGM/PST goes by the short name "P/P" in the snapshot paths.
    if (strcmp(bank, "PGM/PST") == 0) {
        keep(Snapshot_RegionName, sizeof Snapshot_RegionName, "P/P");
        Snapshot_region = 3;
    } else {
        keep(Snapshot_RegionName, sizeof Snapshot_RegionName, bank);
        Snapshot_region = strcmp(bank, "M/E-1") == 0 ? 0 : strcmp(bank, "M/E-2") == 0 ? 1 : 2;
    }
    // For a Sub program "M/E-2" becomes "M/E-2 Sub" and region 1 becomes 5.
    if (isNowPageME(0) == 2) {
        const size_t n = strlen(Snapshot_RegionName);
        keep(Snapshot_RegionName + n, sizeof Snapshot_RegionName - n, " Sub");
        Snapshot_region += 4;
    }
    // Comes after the region name is complete, as the bank path is built from it.
    subscriptions("add");
    Snapshot_grayout = otherProgramOnly() ? 1 : 0;
    if (Snapshot_grayout)
        for (int id : {36, 37, 38, 49, 50, 51, 52})
            BT_SetDisable(id, 1);
    // Forces the knobs to be created anew, even if the set is the same as on the last visit.
    Snapshot_Knob = -1;
    SnapshotStore_OnOff = SnapshotDelete_OnOff = SnapshotRename_OnOff = 0;
    // Bank 0 is shown until the bank tally tells the real one.
    Snapshot_bank = 0;
    Snapshot_current_regno = 0;
    Snapshot_current_regname[0] = 0;
    Snapshot_effdiss = -1;
    Snapshot_autotrans = 0;
    Snapshot_gpi = 255;
    // Needs the region set above, since holdClear() disables buttons by region.
    holdLayout();
    snapshot_background();
    readBank();
    afterChange();
    SnapshotRecallBtn_Redraw = 1;
    return 0;
}

int pc_me_misc_snapshot_proc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg)
{
    switch (type) {
        case MSG_TICK: {
            // The time since the last tick; a negative value counts as 0, so that a press is not
            // prolonged.
            const int elapsed = (int)(long)ax > 0 ? (int)(long)ax : 0;
            // Drawing comes before the countdown, so a press is seen at least once even if the
            // tick took longer than kPressMs. The release sets the flag again and is drawn on the
            // next tick.
            if (SnapshotRecallBtn_Redraw)
                recallDraw();
            for (SnapshotRegEntry& e : SnapshotRegInfo)
                if (e.press > 0) {
                    e.press -= elapsed;
                    if (e.press <= 0) {
                        e.press = 0;
                        SnapshotRecallBtn_Redraw = 1;
                    }
                }
            for (SnapshotHoldButton& b : SnapshotXptHoldBtn) {
                if (b.redraw)
                    holdDraw(b);
                if (b.press > 0) {
                    b.press -= elapsed;
                    if (b.press <= 0) {
                        b.press = 0;
                        b.redraw = 1;
                    }
                }
            }
            break;
        }
        case MSG_DOWN:
            touchDown((int)(long)ax, (int)(long)bx);
            break;
        case MSG_TALLY:
            if (ax && bx) {
                // Works on copies because the handlers send LOCAL tallies of their own while these
                // texts are still in use.
                char path[CMD_LINE_SIZE], value[CMD_LINE_SIZE];
                keep(path, sizeof path, (const char*)ax);
                keep(value, sizeof value, (const char*)bx);
                snapshot_tally(path, value);
            }
            break;
        case LMSG_BTNSEL:
            if (ax) {
                char path[CMD_LINE_SIZE];
                keep(path, sizeof path, (const char*)ax);
                snapshot_btnsel(path);
            }
            break;
        case LMSG_KNOBVAR:
            snapshot_knob((int)ax, (int)(long)bx);
            break;
        case LMSG_REGISTER:
            // The register index counts from 0, so 98 is register 99. Reports for other regions
            // are ignored.
            if ((int)ax == 4 && (int)bx == Snapshot_region && (int)(long)cx >= 0 && (int)(long)cx < 99) {
                applyLine(Register_Tally_Snapshot(Snapshot_region, (int)(long)cx));
                afterChange();
            }
            break;
        default:
            break;
    }
    return 0;
}
}  // namespace

void Snapshot_Caption(const char* text, char* line1, char* line2, int size, int* large)
{
    char t[32];
    keep(t, sizeof t, text);
    // Captions are shown in capitals; only a to z are changed.
    for (char* c = t; *c; ++c)
        if (*c >= 'a' && *c <= 'z')
            *c = (char)(*c - 'a' + 'A');
    line1[0] = line2[0] = 0;
    const int len = (int)strlen(t);
    *large = 0;
    // One or two characters fit in large type on a single line, and a bar among them is kept as
    // text.
    if (len <= 2) {
        keep(line1, (size_t)size, t);
        *large = 1;
        return;
    }
    // Three bars at the start give a single bar on the second line.
    if (strncmp(t, "|||", 3) == 0) {
        keep(line2, (size_t)size, "|");
        return;
    }
    const char* bar = strchr(t, '|');
    int first;
    const char* rest;
    // A bar within the first four characters sets the break: "CAM|WIDE" gives "CAM" and "WIDE".
    if (bar && bar - t < 4) {
        first = (int)(bar - t);
        rest = bar + 1;
    } else {
        // Without an early bar the first line takes four characters: "CAMERA1" gives "CAME" and
        // "RA1".
        first = len < 4 ? len : 4;
        rest = t + first;
        // The fifth character a bar: the name ends its first line there.
        if (*rest == '|')
            rest = "";
    }
    snprintf(line1, (size_t)size, "%.*s", first, t);
    // A further bar ends the second line, so "AB|CD|EF" shows "AB" and "CD". Three or four
    // characters without a bar, such as "CAM4", stay on one line in large type.
    const char* end = strchr(rest, '|');
    snprintf(line2, (size_t)size, "%.*s", end ? (int)(end - rest) : (int)strlen(rest), rest);
    *large = !bar && (len == 3 || len == 4);
}

// The numbers are used directly in modeButtons(), attributes() and the create step, and
// snapshot_btnsel() recognises a button by words in its path, so a change here has to be made
// there too.
ButtonDef bt_me_misc_snapshot[] = {
    BT_BUTTON(36, "Effect\nDissolve", "@Attribute", BTT_TOGGLE, BT_RECT(406, 360, 490, 425),
              SSLOCAL "Attribute@Effect Dissolve"),
    BT_BUTTON(37, "Auto\nTransition", "@Attribute", BTT_TOGGLE, BT_RECT(504, 360, 588, 425),
              SSLOCAL "Attribute@Auto Transition"),
    BT_BUTTON(38, "GPI\nOutput", "@Attribute", BTT_TOGGLE, BT_RECT(602, 360, 686, 425), SSLOCAL "Attribute@GPI Output"),
    BT_BUTTON(49, "Store", nullptr, BTT_TOGGLE, BT_RECT(112, 448, 196, 513), SSLOCAL "Store"),
    BT_BUTTON(50, "Delete", nullptr, BTT_TOGGLE, BT_RECT(210, 448, 294, 513), SSLOCAL "Delete"),
    BT_BUTTON(51, "Rename", nullptr, BTT_TOGGLE, BT_RECT(308, 448, 392, 513), SSLOCAL "Rename"),
    BT_BUTTON(52, "Bank Sel", nullptr, BTT_TENKEY, BT_RECT(406, 448, 490, 513), SSLOCAL "Bank Sel"),
    BT_END,
};
#undef SSLOCAL

// Lists 1 and 2 are filled by lists(), whose column numbers follow the order given here.
ListDef ls_me_misc_snapshot[] = {
    LS_ROW(1, 1, 1, 400, 82, LS_COLS("Bank"), LS_COLS(90), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_ROW(2, 2, 1, 400, 132, LS_COLS("Register No", "Name"), LS_COLS(90, 195), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};

ProcDef pc_me_misc_snapshot = {pc_me_misc_snapshot_proc, pc_me_misc_snapshot_create};

void MeMiscSnapshot_Reset()
{
    // Puts the state back to its start values; the off marks -1 and 255 are set separately, as 0
    // would not mean off for them.
    memset(SnapshotRegInfo, 0, sizeof SnapshotRegInfo);
    memset(SnapshotXptHoldBtn, 0, sizeof SnapshotXptHoldBtn);
    Snapshot_RegionName[0] = 0;
    Snapshot_region = Snapshot_bank = Snapshot_current_regno = 0;
    Snapshot_current_regname[0] = 0;
    Snapshot_effdiss = -1;
    Snapshot_autotrans = 0;
    Snapshot_gpi = 255;
    Snapshot_Knob = -1;
    SnapshotStore_OnOff = SnapshotDelete_OnOff = SnapshotRename_OnOff = 0;
    Snapshot_rename_regno = Snapshot_grayout = Snapshot_Is_No_Display = SnapshotRecallBtn_Redraw = 0;
}
