/*
 * Lets the operator choose what the buttons of each bank's transition module do, and shows the
 * state as the daemon reports it. Tallies fill TransMod, TransModAssign and TransKeyUnitConfig;
 * the last two decide, through transmod_is_region, which kind of module a bank has and so which
 * buttons exist. Touches, list and knob move the selection, while Set, Clear and Default just send
 * put lines, so a new value appears when its tally comes back. Handlers raise two redraw flags and
 * the tick message does the drawing. After a change of kind, transmod_adjust_param must bring the
 * selection back to a button that exists.
 */
#include "pages/pnlsetup/transmodule.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/setupkit/tenkey_layout.h"
#include "pages/pnlsetup/progmodule.h"
#include "pages/setupkit/engsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

uint8_t TransMod[4][8];
// 4 is the position of "No Assign" in AssignStr. It equals no bank number, so a row holding it
// gives its key unit to no bank.
int TransModAssign[4] = {4, 4, 4, 4};
int TransKeyUnitConfig[7];
// A bank in page order, an item button 0 to 11, that button's group (0 type, 1 direction, 2 limit)
// and a list row counted from 0. The four must agree; nb_selct_dataset and transmod_adjust_param
// keep them so.
int region_select = 0, mode_btn_select = 0, mode_type_select = 0, NowList_sel_point = 0;
// The first asks for the frame, titles and button numbers, the second for the buttons and the
// list. Each draw function clears its own flag.
int Trans_NormRedraw = 0, Trans_BtnRedraw = 0;
char tr_bt_name[12][24];

// The daemon's words. A word's position is the value kept in bytes 0 to 5 of TransMod, so the
// order must stay the same as in TrTypeBtnName and the first row of TrTypeListName.
const char* const TransModTranstype[12] = {"MIX",        "NAM",        "SUPER MIX",  "PRESET COLOR MIX",
                                           "WIPE",       "FXU",        "FM1&2 CLIP", "FM3&4 CLIP",
                                           "FM5&6 CLIP", "FM7&8 CLIP", "KF",         "No Assign"};
// Positions in this table and the next are the values of bytes 7 and 6 of TransMod. The list
// offers the first three; the fourth, Inhibit, is what Clear sends.
const char* const TransModNorm[4] = {"Normal/Reverse", "Play/Stop/Cue", "Main/Sub", "Inhibit"};
const char* const TransModLimit[4] = {"Ptn Limit/KF", "Play/Stop/Cue", "Main/Sub", "Inhibit"};

ListDef ls_engsetup_panel_config_programbutton_transitionmodule[] = {
    LS_ROW(1, 2, 11, 438, 180, LS_COLS("No", "Button Assign"), LS_COLS(40, 170), LS_COLS(1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
// 1 to 11 fits the type group; nb_selct_dataset narrows the range to 1 to 3 for the other two
// groups.
KnobDef nb_engsetup_panel_config_programbutton_transitionmodule[] = {
    NB_ROW(1, "Button\nAssign", NBF_INT, 1, 11, "Panel@Common@Knob0", 1),
    NB_END,
};
#define TM "LOCAL@Engineering Setup@Panel@Config@Program Button@Transition Module@"
ButtonDef bt_engsetup_panel_config_programbutton_transitionmodule[] = {
    BT_BUTTON(49, "Set", nullptr, BTT_EXECUTE, BT_GRID(49), TM "Set#*"),
    BT_BUTTON(50, "Clear", nullptr, BTT_EXECUTE, BT_GRID(50), TM "Clear#*"),
    BT_BUTTON(51, "Default", nullptr, BTT_EXECUTE, BT_GRID(51), TM "Default#*"),
    BT_END,
};
#undef TM

namespace {

const char TransModPath[] = "Engineering Setup@Panel@Config@Program Button@Transition Module";
const char PanelConf_Command[] = "Engineering Setup@Panel@Config@Compact Key Module Assign";
const char PanelConf_MeCommand[] = "Engineering Setup@Panel@Config@M/E Assign";
const char kUnitPrefix[] = "Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@";

const char* const TrTypeBtnName[12] = {"MIX",           "NAM",           "SUPER\n  MIX", "   PST\nCOLOR\n   MIX",
                                       "WIPE",          "FXU",           "FM1&2\n CLIP", "FM3&4\n CLIP",
                                       "FM5&6\n CLIP",  "FM7&8\n CLIP",  "KF",           ""};
// One row for each value of the group and one column for each of its three buttons: value 1
// captions them PLAY, STOP and CUE, and value 3 (Inhibit) leaves them blank.
const char* const DirBtnName[4][3] = {
    {"NORM", "NORM\n /REV", "REV"}, {"PLAY", "STOP", "CUE"}, {"MAIN", "SUB", ""}, {"", "", ""}};
const char* const PtnLimitBtnName[4][3] = {
    {" PTN\nLIMIT", "LIMIT\n SET", "KF"}, {"PLAY", "STOP", "CUE"}, {"MAIN", "SUB", ""}, {"", "", ""}};
// List texts per selection mode (type, direction, limit).
const char* const TrTypeListName[3][11] = {
    {"MIX", "NAM", "SUPER MIX", "PRESET COLOR MIX", "WIPE", "FXU", "FM1&2 CLIP", "FM3&4 CLIP", "FM5&6 CLIP",
     "FM7&8 CLIP", "KF"},
    {"Normal/Reverse", "Play/Stop/Cue", "Main/Sub", "", "", "", "", "", "", "", ""},
    {"Pattern Limit/KF", "Play/Stop/Cue", "Main/Sub", "", "", "", "", "", "", "", ""},
};
const char* const BankStr[4] = {"1st Row", "2nd Row", "3rd Row", "4th Row"};
const char* const AssignStr[5] = {ME_BANK_WORDS, "No Assign"};
// A reference to an array of exactly ME_BANKS words, so a table of another length would not
// compile.
const char* const (&RegionBtnName)[ME_BANKS] = MeBankWords;
const char* const group_title[3] = {"Transition Type Button", "NORM / NORM/REV / REV Button",
                                    "PTN LIMIT / LIMIT SET / KF Button"};
const char RegionTitleName[] = "Bank Select";
const char* const std_id[12] = {"08", "09", "20", "21", "22", "23", "2C", "2D", "2E", "2F", "30", "31"};
const char* const cpt_id[8] = {"1B", "1C", "1D", "1E", "3C", "3D", "3E", "3F"};
const char* const spl_id[6] = {"10", "11", "36", "37", "40", "41"};

struct TransListRow {
    char number[4];
    char text[24];
};
TransListRow TransList[11];

// The numbers run top, left, right, bottom, as the IB macro below spells out: the first button is
// 64 wide (400 to 464) and 46 high (115 to 161).
const BtnRect RegionBtnAssign[4] = {{115, 400, 464, 161}, {115, 470, 534, 161}, {115, 540, 604, 161},
                                    {115, 610, 674, 161}};
#define IB(t, l) {t, l, l + 46, t + 46}
// Buttons 0 to 5 are the type group, 6 to 8 direction and 9 to 11 limit. The borders at 6 and 9
// are written out again in shown, nb_selct_dataset and the draw functions, so they must change
// together.
const BtnRect TransBtnAssign[12] = {
    IB(125, 132), IB(125, 196), IB(125, 260), IB(198, 132), IB(198, 196), IB(198, 260),
    IB(294, 132), IB(294, 196), IB(294, 260), IB(390, 132), IB(390, 196), IB(390, 260),
};
#undef IB
const char* const bt_info_no[12] = {"1", "2", "3", "4", "5", "6", "1", "2", "3", "1", "2", "3"};

const unsigned kWhite = 0xFFFFFF, kBlack = 0x000000, kGreyText = 0x808080, kCyan = 0x00DDD4,
               kBackground = 0x100E18;

bool anyModule()
{
    for (int b = 0; b < 4; ++b)
        if (transmod_is_region(b))
            return true;
    return false;
}
int kind() { return transmod_is_region(region_select); }
bool hasDirection() { return kind() == 1 || kind() == 2; }
bool hasLimit() { return kind() == 1; }
bool simple() { return kind() == 3; }
// Counted from 0: eleven functions for a type button, three choices for the other groups.
int lastRow() { return mode_type_select == 0 ? 10 : 2; }
// The type slot a button stands for: on a simple bank buttons 2 and 3 are slots 4 and 5.
int slotOf(int button) { return simple() && (button == 2 || button == 3) ? button + 2 : button; }
// A standard bank shows all twelve buttons, a compact one 0 to 8, and a simple one 0 to 3.
bool shown(int b)
{
    if (!anyModule() || kind() == 0)
        return false;
    if (b < 6)
        return !simple() || b < 4;
    return b < 9 ? hasDirection() : hasLimit();
}

// Builds the captions of the selected bank from its TransMod bytes, so it must run again after a
// change of either. Values beyond a table fall back to its blank last entry. On a simple bank
// button 2 takes its caption from slot 4, as slotOf maps it.
void transmod_tly_data_nameset()
{
    const uint8_t* m = TransMod[region_select];
    for (int b = 0; b < 6; ++b) {
        const int s = slotOf(b);
        snprintf(tr_bt_name[b], sizeof tr_bt_name[b], "%s", TrTypeBtnName[m[s] <= 11 ? m[s] : 11]);
    }
    for (int k = 0; k < 3; ++k) {
        snprintf(tr_bt_name[6 + k], sizeof tr_bt_name[0], "%s", DirBtnName[m[7] <= 3 ? m[7] : 3][k]);
        snprintf(tr_bt_name[9 + k], sizeof tr_bt_name[0], "%s", PtnLimitBtnName[m[6] <= 3 ? m[6] : 3][k]);
    }
}

// A locked page keeps its Set button as the lock left it.
void enableSet()
{
    if (!EngSetup_Locked())
        BT_SetDisable(49, 0);
}

// Brings list, knob and NowList_sel_point to one row, limited to the rows of the current group.
// Going from type row 7 to the direction group gives row 2, which the knob shows as 3.
void trans_listsel(int row)
{
    if (row < 0)
        row = 0;
    if (row > lastRow())
        row = lastRow();
    NowList_sel_point = row;
    LS_SetNowLine(1, row);
    NB_SetVar(1, row + 1);
}

// Selecting item button b; false (nothing changes) when the bank has no such button.
bool nb_selct_dataset(int b)
{
    if (b < 0 || b > 11)
        return false;
    if ((simple() && (b == 4 || b == 5)) || (b >= 6 && b <= 8 && !hasDirection()) || (b >= 9 && !hasLimit()))
        return false;
    // The group has to be set before trans_listsel runs, because lastRow reads it to limit the
    // row.
    mode_type_select = b < 6 ? 0 : b < 9 ? 1 : 2;
    NB_SetMinMax(1, 1, mode_type_select == 0 ? 11 : 3);
    mode_btn_select = b;
    trans_listsel(NowList_sel_point);
    enableSet();
    return true;
}

void resetToFirstButton()
{
    mode_btn_select = mode_type_select = 0;
    transmod_tly_data_nameset();
    nb_selct_dataset(0);
}

// Repairs the selection after the assignments or key units have changed. If the selected bank has
// lost its module, the first bank that has one is taken; if none has, the selection stays and
// anyModule keeps the item buttons from being drawn or used.
void transmod_adjust_param()
{
    if (kind() == 0) {
        for (int b = 0; b < 4; ++b)
            if (transmod_is_region(b)) {
                region_select = b;
                resetToFirstButton();
                return;
            }
        return;
    }
    // Slots 4 and 5 of a simple bank are reached through buttons 2 and 3, so a selection left on
    // button 4 or 5 goes back to button 0.
    if (simple() && (mode_btn_select == 4 || mode_btn_select == 5))
        mode_btn_select = 0;
    else if ((mode_type_select == 1 && !hasDirection()) || (mode_type_select == 2 && !hasLimit()))
        resetToFirstButton();
}

void putImage(SDL_Surface* s, int x, int y)
{
    if (s)
        TDL_PutS(x, y, s);
}

void drawItem(int b, bool on)
{
    const BtnRect& r = TransBtnAssign[b];
    putImage(on ? G_PSELs_on : G_PSELs_off, r.x1, r.y1);
    TDL_SymbolCS(r.x1, r.y1, r.x2, r.y2, tr_bt_name[b], 3, on ? kCyan : kWhite);
}

// Writes all eleven rows each time, blanks included, so that texts of a longer group don't remain
// when a shorter one is shown.
void showList()
{
    const bool any = anyModule();
    for (int r = 0; r < 11; ++r) {
        const char* text = any ? TrTypeListName[mode_type_select][r] : "";
        if (text[0]) {
            snprintf(TransList[r].number, sizeof TransList[r].number, "%d", r + 1);
            snprintf(TransList[r].text, sizeof TransList[r].text, "%s", text);
        } else {
            snprintf(TransList[r].number, sizeof TransList[r].number, "%s", "  ");
            // 23 blanks and the terminator fill the 24 bytes of text exactly.
            snprintf(TransList[r].text, sizeof TransList[r].text, "%23s", "");
        }
        LS_SetData(1, 0, r, TransList[r].number);
        LS_SetData(1, 1, r, TransList[r].text);
    }
    LS_SetNData(1, 11);
    LS_RedrawData(1);
}

// Draws buttons but erases none: when buttons disappear, transmod_norm_btn_disp has to clear the
// area first.
void transmod_btn_draw()
{
    transmod_adjust_param();
    for (int b = 0; b < 4; ++b) {
        const BtnRect& r = RegionBtnAssign[b];
        const bool none = transmod_is_region(b) == 0;
        const bool sel = !none && b == region_select;
        putImage(none ? G_PSELm_dis : sel ? G_PSELm_on : G_PSELm_off, r.x1, r.y1);
        TDL_SymbolCS(r.x1, r.y1, r.x2, r.y2, RegionBtnName[b], 3, none ? kGreyText : sel ? kBlack : kWhite);
    }
    TDL_UpdateRect(RegionBtnAssign[0].x1, RegionBtnAssign[0].y1, RegionBtnAssign[3].x2, RegionBtnAssign[3].y2);
    if (anyModule()) {
        for (int b = 0; b < 12; ++b) {
            if (!shown(b))
                continue;
            const int group = b < 6 ? 0 : b < 9 ? 1 : 2;
            // A type button has a value of its own and lights alone. The three buttons of the
            // direction or limit group share one value, so they light together.
            drawItem(b, group == 0 ? (mode_type_select == 0 && b == mode_btn_select) : mode_type_select == group);
        }
        TDL_UpdateRect(TransBtnAssign[0].x1, TransBtnAssign[0].y1, TransBtnAssign[11].x2, TransBtnAssign[11].y2);
    }
    showList();
    Trans_BtnRedraw = 0;
}

void transmod_norm_btn_disp()
{
    transmod_adjust_param();
    ProgModule_TitledFrame(RegionBtnAssign[0], RegionBtnAssign[3], RegionTitleName);
    // Wipes the whole item area, buttons included, and therefore has to run before
    // transmod_btn_draw on the same tick.
    TDL_FillRectS(132, 95, 373, 439, kBackground);
    if (anyModule()) {
        TDL_SymbolS(132, 95, group_title[0], 5, kWhite);
        if (hasDirection())
            TDL_SymbolS(TransBtnAssign[6].x1, TransBtnAssign[6].y1 - 30, group_title[1], 5, kWhite);
        if (hasLimit())
            TDL_SymbolS(TransBtnAssign[9].x1, TransBtnAssign[9].y1 - 30, group_title[2], 5, kWhite);
        for (int i = 0; i < 12; ++i)
            if (shown(i))
                TDL_SymbolCS(TransBtnAssign[i].x1, TransBtnAssign[i].y1 - 14, TransBtnAssign[i].x2,
                             TransBtnAssign[i].y1, bt_info_no[i], 3, kWhite);
    }
    TDL_UpdateRect(132, 95, 380, 440);
    if (anyModule())
        putImage(G_hidariya, 400, 310);
    Trans_NormRedraw = 0;
}

// For changes that can alter which buttons exist; a changed value alone needs only
// Trans_BtnRedraw.
void refreshAll()
{
    transmod_adjust_param();
    transmod_tly_data_nameset();
    Trans_NormRedraw = Trans_BtnRedraw = 1;
}

// The decimal number right after prefix in path, the rest after it in *rest; -1 when none.
long numberAfter(const char* path, const char* prefix, const char** rest)
{
    const size_t n = strlen(prefix);
    // Asking for a digit first keeps strtol from accepting a sign or blanks, so -1 can only mean
    // no match. In that case *rest is not written.
    if (strncmp(path, prefix, n) != 0 || path[n] < '0' || path[n] > '9')
        return -1;
    char* end = nullptr;
    const long v = strtol(path + n, &end, 10);
    *rest = end;
    return v;
}

int lookup(const char* const* values, int count, const char* value)
{
    for (int i = 0; i < count; ++i)
        if (strcmp(values[i], value) == 0)
            return i;
    return -1;
}

// Sorts a report by its path. Group values and type values go on to the common end; M/E
// assignments and key unit kinds can change the layout, so they call refreshAll and return. Paths
// or numbers that don't fit are ignored.
void tally(const char* path, const char* value)
{
    if (!path || !value)
        return;
    const std::string t = std::string(TransModPath) + "@";
    const char* rest = nullptr;
    long n;
    if ((n = numberAfter(path, (t + "Limit@").c_str(), &rest)) >= 0 || (n = numberAfter(path, (t + "Norm@").c_str(), &rest)) >= 0) {
        const bool limit = strncmp(path + t.size(), "Limit@", 6) == 0;
        if (*rest || n > 3)
            return;
        const int v = lookup(limit ? TransModLimit : TransModNorm, 4, value);
        // An unknown word leaves the group's old value. (n + 3) % 4 undoes transmod_daemon_bank:
        // daemon bank 0 is page bank 3 (P/P), and 1 is page bank 0.
        if (v >= 0)
            TransMod[(n + 3) % 4][limit ? 6 : 7] = (uint8_t)v;
    } else if ((n = numberAfter(path, (t + "Transtype@").c_str(), &rest)) >= 0) {
        if (n > 3 || *rest != '@')
            return;
        char* end = nullptr;
        // The slot must be the last thing in the path: "Transtype@1@4" sets byte 4 of page bank 0,
        // and text after the slot number rejects the report.
        const long s = strtol(rest + 1, &end, 10);
        if (end == rest + 1 || *end || s < 0 || s > 5)
            return;
        // Only the first eleven words are searched, so "No Assign" is not found and becomes 11, as
        // does an unknown word.
        const int v = lookup(TransModTranstype, 11, value);
        TransMod[(n + 3) % 4][s] = (uint8_t)(v >= 0 ? v : 11);
    } else if (strncmp(path, PanelConf_MeCommand, sizeof PanelConf_MeCommand - 1) == 0) {
        // The row is found in the path and the bank in the value, both by substring; the first
        // word that matches wins.
        int row = -1, bank = -1;
        for (int r = 0; r < 4 && row < 0; ++r)
            if (strstr(path, BankStr[r]))
                row = r;
        for (int k = 0; k < 5 && bank < 0; ++k)
            if (strstr(value, AssignStr[k]))
                bank = k;
        if (row < 0 || bank < 0)
            return;
        TransModAssign[row] = bank;
        refreshAll();
        return;
    } else if ((n = numberAfter(path, kUnitPrefix, &rest)) >= 0) {
        if (*rest || n > 6)
            return;
        TransKeyUnitConfig[n] = transmod_key_unit_kind(value);
        refreshAll();
        return;
    } else {
        return;
    }
    transmod_adjust_param();
    transmod_tly_data_nameset();
    Trans_BtnRedraw = 1;
}

// A slot below 0 leaves out the slot level: Transtype gives "...@Transtype@1@4#WIPE", Norm gives
// "...@Norm@1#Inhibit".
void sendLine(const char* group, int n, int slot, const char* value)
{
    if (slot >= 0)
        Net_SendCommandFormat("put %s@%s@%d@%d#%s", TransModPath, group, n, slot, value);
    else
        Net_SendCommandFormat("put %s@%s@%d#%s", TransModPath, group, n, value);
}

// Sends the word of the selected list row, or the group's empty word for Clear. trans_listsel has
// kept the row within the group, so the index stays inside the word tables.
void setOrClear(bool set)
{
    if (!anyModule())
        return;
    const int n = transmod_daemon_bank(region_select);
    const int row = NowList_sel_point;
    switch (mode_type_select) {
    case 0: sendLine("Transtype", n, slotOf(mode_btn_select), set ? TransModTranstype[row] : "No Assign"); break;
    case 1: sendLine("Norm", n, -1, set ? TransModNorm[row] : "Inhibit"); break;
    default: sendLine("Limit", n, -1, set ? TransModLimit[row] : "Inhibit"); break;
    }
}

// For a type button this resets a set of slots, not just the selected one; for the other groups it
// sends the single group value.
void defaults()
{
    if (!anyModule())
        return;
    const int n = transmod_daemon_bank(region_select);
    if (mode_type_select == 1) {
        sendLine("Norm", n, -1, "Normal/Reverse");
    } else if (mode_type_select == 2) {
        sendLine("Limit", n, -1, "Ptn Limit/KF");
    } else if (simple() && (mode_btn_select == 2 || mode_btn_select == 3)) {
        // The slots behind the four buttons of a simple bank, numbered as slotOf gives them.
        const struct {
            int slot;
            const char* value;
        } four[] = {{0, "MIX"}, {1, "NAM"}, {4, "WIPE"}, {5, "FXU"}};
        for (const auto& f : four)
            sendLine("Transtype", n, f.slot, f.value);
    } else {
        // Slot 3 is the only one whose default depends on the panel, through SYS_PnlMFFP.
        const char* six[6] = {"MIX", "NAM", "SUPER MIX", SYS_PnlMFFP ? "KF" : "PRESET COLOR MIX", "WIPE", "FXU"};
        for (int s = 0; s < 6; ++s)
            sendLine("Transtype", n, s, six[s]);
    }
}

// Entering sends 43 lines: nine for each of the four banks and seven for the key units. Leaving
// sends 39, because the M/E assignments are only read, not subscribed to, and need no removal.
void subscribe(const char* verb, bool reads)
{
    for (int n = 0; n < 4; ++n) {
        Net_SendCommandFormat("%s %s@Limit@%d", verb, TransModPath, n);
        Net_SendCommandFormat("%s %s@Norm@%d", verb, TransModPath, n);
        if (reads)
            Net_SendCommandFormat("read %s@%s", PanelConf_MeCommand, BankStr[n]);
        for (int s = 0; s < 6; ++s)
            Net_SendCommandFormat("%s %s@Transtype@%d@%d", verb, TransModPath, n, s);
    }
    for (int u = 0; u < 7; ++u)
        Net_SendCommandFormat("%s %s@KY Unit Config@%d", verb, PanelConf_Command, u);
}

void typeSlotsNone()
{
    for (auto& bank : TransMod)
        for (int s = 0; s < 6; ++s)
            bank[s] = 10;
}

int transmodule_create(int on)
{
    typeSlotsNone();
    if (!on) {
        subscribe("remove", false);
        return 1;
    }
    subscribe("add", true);
    // With all rows at 4 and all units at 0 no bank has a module, so the page starts without item
    // buttons until tallies have named a fitted unit.
    for (int& a : TransModAssign)
        a = 4;
    memset(TransKeyUnitConfig, 0, sizeof TransKeyUnitConfig);
    region_select = mode_btn_select = mode_type_select = NowList_sel_point = 0;
    transmod_adjust_param();
    showList();
    transmod_tly_data_nameset();
    nb_selct_dataset(0);
    trans_listsel(NowList_sel_point);
    EngSetup_LockButtons({49, 50, 51});
    Trans_NormRedraw = Trans_BtnRedraw = 1;
    return 0;
}

// The edges of a rectangle don't count as hits. A touch on a bank without a module, or on a button
// the bank's kind lacks, changes nothing.
void touch(int x, int y)
{
    for (int b = 0; b < 4; ++b) {
        const BtnRect& r = RegionBtnAssign[b];
        if (x > r.x1 && x < r.x2 && y > r.y1 && y < r.y2) {
            if (transmod_is_region(b) == 0)
                return;
            region_select = b;
            refreshAll();
            return;
        }
    }
    for (int b = 0; b < 12; ++b) {
        const BtnRect& r = TransBtnAssign[b];
        if (x > r.x1 && x < r.x2 && y > r.y1 && y < r.y2) {
            if (anyModule() && nb_selct_dataset(b))
                Trans_BtnRedraw = 1;
            return;
        }
    }
}

int transmodule_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    // The frame goes first because it clears the area that the buttons are then drawn into.
    case MSG_TICK:
        if (Trans_NormRedraw)
            transmod_norm_btn_disp();
        if (Trans_BtnRedraw)
            transmod_btn_draw();
        return 0;
    case MSG_DOWN: touch((int)ax, (int)bx); return 0;
    case MSG_TALLY: tally((const char*)ax, (const char*)bx); return 0;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            trans_listsel((int)bx);
        return 0;
    case LMSG_KNOBVAR:
        // The row is read back from the list after it is set, so the selection follows the line
        // the list really took.
        if ((int)ax == 1) {
            LS_SetNowLine(1, (int)bx - 1);
            trans_listsel(LS_GetNowLine(1));
        }
        return 0;
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        if (!path)
            return 0;
        if (strstr(path, "@Transition Module@Set"))
            setOrClear(true);
        else if (strstr(path, "@Transition Module@Clear"))
            setOrClear(false);
        else if (strstr(path, "@Transition Module@Default"))
            defaults();
        return 0;
    }
    default: return 0;
    }
}

}  // namespace

// Looks through the units on the panel rows assigned to the bank and, for M/E-1 to M/E-3, the
// bank's own unit 4 to 6. With row 0 assigned to bank 0, unit 0 compact (2) and unit 4 standard
// (1), the result is 1. P/P depends on the rows alone.
int transmod_is_region(int bank)
{
    if (bank < 0 || bank > 3)
        return 0;
    int best = 0;
    auto take = [&best](int k) {
        if (k > 0 && (best == 0 || k < best))
            best = k;
    };
    for (int r = 0; r < 4; ++r)
        if (TransModAssign[r] == bank)
            take(TransKeyUnitConfig[r]);
    if (bank < 3)
        take(TransKeyUnitConfig[bank + 4]);
    return best;
}

// A standard code anywhere in the value wins over a compact one, and that over a simple one:
// "1B10" gives 2. A null value gives 0.
int transmod_key_unit_kind(const char* value)
{
    if (!value)
        return 0;
    const size_t len = strnlen(value, 16);
    auto any = [&](const char* const* ids, int count) {
        // Steps by whole codes, so "0081" is read as "00" and "81" and the "08" across them is not
        // a match. An odd last character is skipped.
        for (size_t p = 0; p + 1 < len; p += 2)
            for (int i = 0; i < count; ++i)
                if (value[p] == ids[i][0] && value[p + 1] == ids[i][1])
                    return true;
        return false;
    };
    if (any(std_id, 12))
        return 1;
    if (any(cpt_id, 8))
        return 2;
    return any(spl_id, 6) ? 3 : 0;
}

// Page banks 0, 1, 2, 3 become 1, 2, 3, 0.
int transmod_daemon_bank(int bank) { return (bank + 1) % 4; }

ProcDef pc_engsetup_panel_config_programbutton_transitionmodule = {transmodule_proc, transmodule_create};

const PageRecord PageRows_PnlTransModule[] = {
    PAGE_GROUP_ROW(0x73210009,
                   PAGE_NAMES("Engineering Setup", "Panel", "Config", "Link/Program Button", "Transition Module"),
                   ENGSETUP_PANEL_SUB(0x73210008, 1), PAGE_LS(ls_engsetup_panel_config_programbutton_transitionmodule),
                   PAGE_BT(bt_engsetup_panel_config_programbutton_transitionmodule),
                   PAGE_NB(nb_engsetup_panel_config_programbutton_transitionmodule),
                   PAGE_PC(pc_engsetup_panel_config_programbutton_transitionmodule)),
    PAGE_ROWS_END,
};
