// Engineering Setup > Switcher > Key/Wipe/FM/CCR, Show Key and Key Auto Drop.
#include "pages/swrsetup/keywipe.h"

#include <cstdio>
#include <cstring>

#include "base/banks.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/message.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "pages/swrsetup/config.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/rows.h"

// Keeps a table of bank settings in step with the switcher and turns button presses into commands
// for the selected bank. Tallies pass through mainTally into KeywipeStatus, and showCells and
// lightButtons draw the list and the lamps from that copy; mainPress sends a put and leaves the
// copy alone until a tally answers. SwkwNowline ties list, bank knob, lamps and wipe edge knob
// together, and selectBank moves them as one. keywipe_create must reset the fields before it
// subscribes and draws. The two smaller pages need little code, as their buttons and knob carry
// full command paths themselves.
char KeywipeStatus[SWKW_BANKS][SWKW_FIELDS][64];
// Last tallied state of the CCR signal enable, 1 or 0. Only mainTally writes it, so it never runs
// ahead of the switcher; mainPress reads it to choose between switching off at once and asking
// first.
int Swkwfc_CCR_ReEntry = 0;
// Id of the confirmation pane opened by mainPress, kept so that LMSG_PANEQUIT can tell its answer
// from that of another pane.
int Swkwfc_PaneID = 0;
int SwkwNowline = 0;

// Common stem of the switcher paths. With LOCAL in front, a path belongs to the panel alone:
// mainPress translates it into a switcher command, and mainTally ignores it.
#define KW "Engineering Setup@Switcher@Key/Wipe"
#define LKW "LOCAL@" KW
#define CCR_PATH "Engineering Setup@Switcher@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl"
#define LCCR "LOCAL@Key/Wipe/FM/CCR@CCR Intrnl Signl Enbl"

// ================================================================ tables

ListDef ls_engsetup_switcher_keywipe[] = {
    LS_ROW(1, 7, 4, 100, 76, LS_COLS("Bank", "Key Mem", "Msk/Bdr", "Key Prior", "Xpt Hold", "P-Limit", "WipeEdge"),
           LS_COLS(50, 85, 85, 85, 95, 70, 80), LS_COLS(1, 999), 0, 1, 0, 76, 185, 0),
    LS_END,
};

// The range 1 to 4 matches the four list lines, with the knob one ahead of the line index.
KnobDef nb_engsetup_switcher_keywipe[] = {
    NB_ROW(1, "Bank", NBF_INT, 1, 4, "Panel@Common@Knob0", 15),
    NB_END,
};
// Knob 3 is bound to the now line's bank by the page. Its table scale of 0 would divide the
// detents by nothing: one detent a unit is used instead.
KnobDef nb_engsetup_switcher_keywipe_wipeedge[] = {
    NB_ROW(1, "Bank", NBF_INT, 1, 4, "Panel@Common@Knob0", 15),
    NB_ROW(3, "Soft", NBF_2DEC, -50, 50, "Panel@Common@Knob2", 1),
    NB_END,
};

// These buttons name no bank, since one set serves all four. Button 17 yields the local leaf "Key
// Memory" with value "Full", and mainPress adds the word of the selected bank before sending.
#define KWSEL(id, caption, group, leaf, value) \
    BT_BUTTON(id, caption, group, BTT_SELECT, BT_GRID(id), LKW "@" leaf "#" value)
ButtonDef bt_engsetup_switcher_keywipe[] = {
    KWSEL(17, "Full", "Key Memory", "Key Memory", "Full"),
    KWSEL(18, "Simple", "Key Memory", "Key Memory", "Simple"),
    KWSEL(19, "Off", "Key Memory", "Key Memory", "Off"),
    BT_BUTTON(20, "Video Proc\nMemory", nullptr, BTT_TOGGLE, BT_GRID(20), KW "@Video Proc Memory#*"),
    BT_JUMPTO(21, "Show Key", nullptr, BT_GRID(21), "73350001"),
    BT_JUMPTO(22, "Key\nAuto Drop", nullptr, BT_GRID(22), "73350002"),
    KWSEL(33, "Mask >\nBorder", "Mask/Border Process", "Mask/Border Process", "Mask>Border"),
    KWSEL(34, "Border >\nMask", "Mask/Border Process", "Mask/Border Process", "Border>Mask"),
    KWSEL(35, "Normal", "Key Priority", "Key Priority", "Normal"),
    KWSEL(36, "Fix", "Key Priority", "Key Priority", "Fix"),
    BT_ROW(37, "Wipe Edge\nDefault", nullptr, BTT_KNOB_TARGET, BT_GRID(37), BT_NORMAL,
           nb_engsetup_switcher_keywipe_wipeedge, 0, LKW "@Wipe Edge Default"),
    BT_BUTTON(38, "CCR Intrnl\nSignl Enbl", nullptr, BTT_TOGGLE, BT_GRID(38), LCCR "#*"),
    KWSEL(49, "Auto", "Pattern Limit Transtion", "Pattern Limit Transition", "Auto"),
    KWSEL(50, "Manual", "Pattern Limit Transtion", "Pattern Limit Transition", "Manual"),
    KWSEL(51, "Key\nDisable", "Xpt Hold Mode", "Xpt Hold Mode", "Key Disable"),
    KWSEL(52, "Key Dsbl\nwith Status", "Xpt Hold Mode", "Xpt Hold Mode", "Key Disable with Status"),
    KWSEL(53, "Xpt Hold", "Xpt Hold Mode", "Xpt Hold Mode", "Xpt Hold"),
    BT_BUTTON(54, "FM\nAuto Store", nullptr, BTT_TOGGLE, BT_GRID(54), LKW "@FM Auto Store#*"),
    BT_END,
};
#undef KWSEL

// The hold time's table scale of 0 is read as one detent a unit (see the wipe edge knob).
KnobDef nb_engsetup_switcher_keywipe_showkey_holdtime[] = {
    NB_ROW(1, "Hold Time", NBF_INT, 0, 999, KW "@Show Key@Hold Time@Hold Time", 1),
    NB_END,
};
#define SHOWKEY(id, caption, out) \
    BT_BUTTON(id, caption, "@Show Key Enable", BTT_TOGGLE, BT_GRID(id), KW "@Show Key@Show Key Enable@" out "#*")
ButtonDef bt_engsetup_switcher_keywipe_showkey[] = {
    SHOWKEY(33, "M/E1 PVW", "M/E1 PVW"),
    SHOWKEY(34, "M/E2 PVW", "M/E2 PVW"),
    SHOWKEY(35, "M/E3 PVW", "M/E3 PVW"),
    SHOWKEY(36, "P/P PVW", "P/P PVW"),
    SHOWKEY(37, "EDIT PVW", "EDIT PVW"),
    BT_ROW(49, "Hold Time", nullptr, BTT_KNOB_TARGET, BT_GRID(49), BT_NORMAL,
           nb_engsetup_switcher_keywipe_showkey_holdtime, 0, nullptr),
    BT_END,
};
#undef SHOWKEY

// Sixteen key buttons, 84 x 65, four rows of the auto drop table.
#define AD_X(col) 210 + 98 * (col)
// Button cell by column and top edge: column 1 at y 149 runs from x 308 to 392 and down to y 214.
// The tops 149, 229, 309 and 389 each lie 9 below a row top in drawAutoDropTable, so the two sets
// of numbers must move together.
#define AD_RECT(col, y) BT_RECT(AD_X(col), y, AD_X(col) + 84, (y) + 65)
#define AD_KEY(id, col, y, bank, key) \
    BT_BUTTON(id, key, nullptr, BTT_TOGGLE, AD_RECT(col, y), KW "@DSK Auto Drop@Key Auto Drop@" bank "@" key "#*")
// Four consecutive ids for one bank, Key1 to Key4 from left to right. autodrop_create relies on
// this run and on the step of 16 between banks.
#define AD_BANK(first, y, bank)                                                                       \
    AD_KEY(first, 0, y, bank, "Key1"), AD_KEY((first) + 1, 1, y, bank, "Key2"),                       \
        AD_KEY((first) + 2, 2, y, bank, "Key3"), AD_KEY((first) + 3, 3, y, bank, "Key4")
#define AD_DSK(id, col, dsk) \
    BT_BUTTON(id, dsk, nullptr, BTT_TOGGLE, AD_RECT(col, 389), KW "@DSK Auto Drop@DSK Auto Drop@" dsk "#*")
ButtonDef bt_engsetup_switcher_keywipe_dskautodrop[] = {
    AD_BANK(17, 149, "M/E-1"),
    AD_BANK(33, 229, "M/E-2"),
    AD_BANK(49, 309, "M/E-3"),
    AD_DSK(65, 0, "DSK1"), AD_DSK(66, 1, "DSK2"), AD_DSK(67, 2, "DSK3"), AD_DSK(68, 3, "DSK4"),
    BT_END,
};
#undef AD_DSK
#undef AD_BANK
#undef AD_KEY
#undef AD_RECT
#undef AD_X

namespace {

// ================================================================ main page

// The leaves in the order of the subscriptions, each with its field in KeywipeStatus.
const char* const kLeaves[] = {"@Key Memory", "@Mask/Border Process", "@Key Priority", "@Xpt Hold Mode",
                               "@Pattern Limit Transition", "@Wipe Edge Default@Soft"};
// A leaf's field is its index in kLeaves plus one, because field 0 holds the bank name. The wipe
// edge leaf, index 5, therefore lands in field 6.
enum { kLeafCount = 6, kWipeEdgeField = 6 };

// Model 256 has no wipe edge column here. The leaf stands last in kLeaves so that leafCount can
// drop it by shortening the loops, without shifting the other fields.
bool wipeEdgeShown() { return SYS_TargetSwrType != 256; }
int leafCount() { return wipeEdgeShown() ? kLeafCount : kLeafCount - 1; }

// Runs on entry and on leaving, so texts from an earlier visit are not shown as current. The
// single blank matches no button value, so lightButtons lights nothing for a field until its tally
// comes.
void resetFields()
{
    for (int r = 0; r < SWKW_BANKS; ++r) {
        qlx_strncpy(KeywipeStatus[r][0], MeBankWords[r], sizeof KeywipeStatus[r][0]);
        for (int f = 1; f < SWKW_FIELDS; ++f)
            qlx_strncpy(KeywipeStatus[r][f], " ", sizeof KeywipeStatus[r][f]);
    }
}

// "add" or "remove" of every leaf of every bank ("@M/E-<n>" for the M/E banks, "@P/P").
void leafLines(const char* verb)
{
    // Entry and exit go through the same loop, which keeps each add paired with a remove of the
    // same path. A new leaf needs only its place in kLeaves and a matching column.
    for (int l = 0; l < leafCount(); ++l) {
        for (int b = 1; b <= 3; ++b)
            Net_SendCommandFormat("%s %s%s@M/E-%d", verb, KW, kLeaves[l], b);
        Net_SendCommandFormat("%s %s%s@P/P", verb, KW, kLeaves[l]);
    }
}

// Column number and field number are the same, so the order of the list headings must follow the
// order of the fields. The cells are all set first and drawn once at the end.
void showCells()
{
    for (int r = 0; r < SWKW_BANKS; ++r)
        for (int c = 0; c < SWKW_FIELDS; ++c)
            if (c != kWipeEdgeField || wipeEdgeShown())
                LS_SetData(1, c, r, KeywipeStatus[r][c]);
    LS_RedrawData(1);
}

// The bank named in a tally path, -1 for none.
int pathBank(const char* path)
{
    for (int b = 0; b < SWKW_BANKS; ++b)
        if (strstr(path, MeBankWords[b]))
            return b;
    return -1;
}

// Lights the buttons of the now line's stored texts; a text that is no button value lights nothing.
void lightButtons()
{
    // The cells hold the short list texts, so some must be turned back into the full button value:
    // "Bdr>Mask" lights "Border>Mask", and "K-Dsbl w Sts" lights "Key Disable with Status". A
    // short form changed in storeLeaf must change here too.
    const int r = SwkwNowline;
    if (r < 0 || r >= SWKW_BANKS)
        return;
    const char* mem = KeywipeStatus[r][1];
    if (!strcmp(mem, "Full") || !strcmp(mem, "Simple") || !strcmp(mem, "Off"))
        EngSetup_Light(LKW "@Key Memory", mem);
    const char* mb = KeywipeStatus[r][2];
    if (!strcmp(mb, "Mask>Bdr"))
        EngSetup_Light(LKW "@Mask/Border Process", "Mask>Border");
    else if (!strcmp(mb, "Bdr>Mask"))
        EngSetup_Light(LKW "@Mask/Border Process", "Border>Mask");
    const char* pri = KeywipeStatus[r][3];
    if (!strcmp(pri, "Normal") || !strcmp(pri, "Fix"))
        EngSetup_Light(LKW "@Key Priority", pri);
    const char* hold = KeywipeStatus[r][4];
    if (!strcmp(hold, "Key Disable") || !strcmp(hold, "Xpt Hold"))
        EngSetup_Light(LKW "@Xpt Hold Mode", hold);
    else if (!strcmp(hold, "K-Dsbl w Sts"))
        EngSetup_Light(LKW "@Xpt Hold Mode", "Key Disable with Status");
    const char* lim = KeywipeStatus[r][5];
    if (!strcmp(lim, "Auto") || !strcmp(lim, "Manual"))
        EngSetup_Light(LKW "@Pattern Limit Transition", lim);
}

// Knob 3 of the wipe edge column bound to the now line's bank: it reads the bank's soft value
// and sends its turns there itself.
void bindWipeEdge()
{
    // Knob 3 exists only in the knob table of button 37, so nothing is bound while another
    // assignment is active. The call from LMSG_KNOBCREATE covers a newly made table, the one from
    // selectBank a change of bank.
    if (BT_GetKnobAssign() != 37 || SwkwNowline < 0 || SwkwNowline >= SWKW_BANKS)
        return;
    // The wipe edge table has a bank knob of its own, which must be set to the current line as
    // well.
    NB_SetVar(1, SwkwNowline + 1);
    char path[128];
    snprintf(path, sizeof path, "%s@Wipe Edge Default@Soft@%s", KW, MeBankWords[SwkwNowline]);
    NB_SetCommand_NoAdd(3, path);
}

// Shared by list touches and the bank knob, so either one updates the other. SwkwNowline must be
// set first, because lightButtons and bindWipeEdge read it.
void selectBank(int r)
{
    if (r < 0 || r >= SWKW_BANKS)
        return;
    SwkwNowline = r;
    LS_SetNowLine(1, r);
    NB_SetVar(1, r + 1);
    lightButtons();
    bindWipeEdge();
}

void storeLeaf(int bank, int field, const char* value)
{
    char* cell = KeywipeStatus[bank][field];
    const size_t size = sizeof KeywipeStatus[bank][field];
    // Mask/Border accepts just its two known values and shortens them for the list; another value
    // leaves the cell as it was.
    if (field == 2) {
        if (!strcmp(value, "Mask>Border"))
            qlx_strncpy(cell, "Mask>Bdr", size);
        else if (!strcmp(value, "Border>Mask"))
            qlx_strncpy(cell, "Bdr>Mask", size);
    } else if (field == 4 && !strcmp(value, "Key Disable with Status")) {
        qlx_strncpy(cell, "K-Dsbl w Sts", size);
    } else {
        qlx_strncpy(cell, value, size);
    }
}

void mainTally(const char* a, const char* b)
{
    // Local paths are the ones this page sends itself through SendDummyTally to set lamps; they
    // carry no switcher state to store.
    if (!a || !b || strstr(a, "LOCAL"))
        return;
    if (!strcmp(a, KW "@FM Auto Store")) {
        SendDummyTally(LKW "@FM Auto Store", b);
        return;
    }
    // Compared in full before the leaf search, as this setting has no bank. Any value but "true"
    // counts as off, and the local copy of the tally sets the lamp of button 38.
    if (!strcmp(a, CCR_PATH)) {
        Swkwfc_CCR_ReEntry = !strcmp(b, "true");
        SendDummyTally(LCCR, b);
        return;
    }
    if (!strstr(a, KW))
        return;
    // The leaf found gives the field and the bank word gives the row: "@Key Priority" has index 2
    // and so fills field 3. A path without a known bank is dropped, as there is no row for it.
    for (int l = 0; l < leafCount(); ++l) {
        if (!strstr(a, kLeaves[l]))
            continue;
        const int bank = pathBank(a);
        if (bank < 0)
            return;
        storeLeaf(bank, l + 1, b);
        showCells();
        // The lamps show the selected bank only, so a tally for another bank changes its list line
        // and nothing else. Wipe edge has no value buttons to light.
        if (!strstr(a, "@Wipe Edge Default") && bank == SwkwNowline)
            lightButtons();
        return;
    }
}

void mainPress(const char* a, const char* b)
{
    if (!a || !b || SwkwNowline < 0 || SwkwNowline >= SWKW_BANKS)
        return;
    static const char* const kPut[] = {"Key Memory", "Mask/Border Process", "Key Priority", "Xpt Hold Mode",
                                       "Pattern Limit Transition"};
    // The value goes out in its full form, as the button carries it, not in the short form of the
    // list. The cell changes when the tally returns through mainTally.
    for (const char* leaf : kPut) {
        char local[128];
        snprintf(local, sizeof local, "%s@%s", LKW, leaf);
        if (!strcmp(a, local)) {
            Net_SendCommandFormat("put %s@%s@%s#%s", KW, leaf, MeBankWords[SwkwNowline], b);
            return;
        }
    }
    if (!strcmp(a, LKW "@FM Auto Store")) {
        Net_SendCommandFormat("put %s@FM Auto Store#%s", KW, ToggleBool(BT_GetOnOff(54)));
    } else if (!strcmp(a, LCCR)) {
        // Switching off is sent at once. Switching on only opens the pane here; the put with
        // "true" follows from LMSG_PANEQUIT after a yes.
        if (Swkwfc_CCR_ReEntry == 1)
            Net_SendCommandFormat("put %s#false", CCR_PATH);
        else
            Swkwfc_PaneID = EngSetup_ConfirmPane(
                "CCR Internal Signal Enable",
                "When you turn this mode on, you can also\nselect signals generated within the switcher\non the "
                "CCR1 and CCR2 buses.\nPlease note that a picture will shift\ndownwards while selecting M/E "
                "output\nsignals.\n\nAre you sure you want to continue this\noperation?");
        // Sets the lamp back to the last tallied state in both cases, so the button does not show
        // a change that the switcher has not reported or the operator has not confirmed.
        SendDummyTally(LCCR, Bool(Swkwfc_CCR_ReEntry));
    }
}

int keywipe_create(int on)
{
    resetFields();
    if (!on) {
        Net_SendCommandFormat("remove %s@List", KW);
        leafLines("remove");
        return 1;
    }
    Net_SendCommandFormat("add %s@List", KW);
    Net_SendCommandFormat("read %s@FM Auto Store", KW);
    Net_SendCommandFormat("read %s", CCR_PATH);
    leafLines("add");
    const int t = SYS_TargetSwrType;
    if (t == 256) {
        // Goes with wipeEdgeShown: for model 256 the button is cut off and the heading blanked,
        // just as the subscription and the cells of that column are left out.
        BT_SetCutoff(37, 1);
        LS_SetHeadStr(1, kWipeEdgeField, "");
    }
    if (t != 64 && t != 128 && t != 256 && t != 512 && t != 1024)
        BT_SetCutoff(38, 1);
    showCells();
    BT_SetKnobAssign(-1);
    NB_Create(nb_engsetup_switcher_keywipe, "");
    SwkwNowline = 0;
    LS_SetNowLine(1, 0);
    NB_SetVar(1, 1);
    // Buttons 21 and 22 are not in this list; they jump to other pages and change no setting.
    EngSetup_LockButtons({17, 18, 19, 20, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
    return 0;
}

int keywipe_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: mainTally((const char*)ax, (const char*)bx); break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            selectBank((int)bx);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= SWKW_BANKS)
            selectBank((int)bx - 1);
        break;
    case LMSG_KNOBCREATE: bindWipeEdge(); break;
    case LMSG_BTNSEL: mainPress((const char*)ax, (const char*)bx); break;
    case LMSG_PANEQUIT:
        if (EngSetup_PaneYes(ax, bx, &Swkwfc_PaneID))
            Net_SendCommandFormat("put %s#true", CCR_PATH);
        break;
    default: break;
    }
    return 0;
}

// ================================================================ Show Key

int showkey_create(int on)
{
    if (!on)
        return 1;
    BT_SetKnobAssign(-1);
    NB_CreateBlank();
    EngSetup_LockButtons({33, 34, 35, 36, 37, 49});
    return 0;
}

// Nothing to handle: the toggles and the hold time knob name their switcher paths directly, with
// no LOCAL step to translate.
int showkey_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

// ================================================================ Key Auto Drop

const unsigned kWhite = 0xFFFFFF;

void drawAutoDropTable()
{
    TDL_RectS(112, 108, 592, 140, kWhite);
    // Title cell from x 196 to 502: the corners are taken in order, left before right.
    TDL_SymbolCS(196, 113, 502, 140, "Key Auto Drop", 5, kWhite);
    // Rows 80 high follow from y 140, the last ending at 460. The first 84 pixels hold the bank
    // name, and the rest leaves room for four buttons, the last ending at x 588.
    for (int r = 0; r < SWKW_BANKS; ++r) {
        const int y1 = 140 + 80 * r, y2 = y1 + 80;
        TDL_RectS(112, y1, 592, y2, kWhite);
        TDL_SymbolCS(112, y1, 196, y2, MeBankWords[r], 5, kWhite);
    }
}

int autodrop_create(int on)
{
    if (!on)
        return 1;
    drawAutoDropTable();
    if (SYS_TargetSwrType == 1 || SYS_TargetSwrType == 2)
        for (int b = 0; b < 3; ++b)
            if (strcmp(MEConfig[b], "Standard") != 0) {
                // First button of the bank's row: 17, 33 or 49 for banks 0, 1 and 2. On these two
                // models a bank not configured as "Standard" has its four key buttons disabled.
                const int first = 17 + 16 * b;
                EngSetup_Disable({first, first + 1, first + 2, first + 3}, 1);
            }
    if (strcmp(MEConfig[3], "DSK") == 0)
        EngSetup_Disable({65, 66, 67, 68}, 1);
    EngSetup_LockButtons({17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52, 65, 66, 67, 68});
    return 0;
}

int autodrop_proc(int, MsgArg, MsgArg, MsgArg, MsgArg) { return 0; }

}  // namespace

ProcDef pc_engsetup_switcher_keywipe = {keywipe_proc, keywipe_create};
ProcDef pc_engsetup_switcher_keywipefm_showkey = {showkey_proc, showkey_create};
ProcDef pc_engsetup_switcher_keywipefm_dskautodrop = {autodrop_proc, autodrop_create};

// Binds each page number to its list, buttons, knobs and procedures. The two smaller pages have no
// list and start without knobs; the hold time knob table hangs on button 49 instead.
const PageRecord PageRows_SwrKeyWipe[] = {
    PAGE_GROUP_ROW(SWKW_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Key/Wipe/FM/CCR"), ENGSETUP_SWITCHER_MAIN(5),
                   PAGE_LS(ls_engsetup_switcher_keywipe), PAGE_BT(bt_engsetup_switcher_keywipe),
                   PAGE_NB(nb_engsetup_switcher_keywipe), PAGE_PC(pc_engsetup_switcher_keywipe)),
    PAGE_GROUP_ROW(SWKW_SHOWKEY_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Key/Wipe/FM/CCR", "Show Key"),
                   ENGSETUP_SWITCHER_MAIN(5), PAGE_LS(ls_non), PAGE_BT(bt_engsetup_switcher_keywipe_showkey),
                   PAGE_NB(nb_non), PAGE_PC(pc_engsetup_switcher_keywipefm_showkey)),
    PAGE_GROUP_ROW(SWKW_AUTODROP_PAGE, PAGE_NAMES("Engineering Setup", "Switcher", "Key/Wipe/FM/CCR", "Key Auto Drop"),
                   ENGSETUP_SWITCHER_MAIN(5), PAGE_LS(ls_non), PAGE_BT(bt_engsetup_switcher_keywipe_dskautodrop),
                   PAGE_NB(nb_non), PAGE_PC(pc_engsetup_switcher_keywipefm_dskautodrop)),
    PAGE_ROWS_END,
};
