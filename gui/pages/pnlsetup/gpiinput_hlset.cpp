/*
 * Lets the user choose, for the port selected on the GPI Input page, what runs at high and at low
 * level. Opening a page points TrgtPnlGpiIn at that port's row in PnlGpiIn, fills list 4 with the
 * allowed items and then registers for the port's tallies. Messages pass through hlset_proc and
 * the callbacks in kHLPage: a touch or the knob moves the list 4 selection, and a set button turns
 * the selected item into a command. Tallies update PnlGpiIn or TrgtFC before lists 2 and 3 are
 * drawn from them. The three pages share this state, and g_fc tells which create function ran
 * last.
 */
#include "pages/pnlsetup/gpiinput_hlset.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "draw/tdl.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Code -1 ends the table. The last field is the allowed flag that list4Fill reads, so
// GpiHL_SetFormatFlags has to run before the list is filled. The 21 items fill GPIHL_ITEMS
// exactly; a further allowed row would be dropped from list 4 unless that constant grows too.
GpiFormatEntry IN_SCU_HL_Format[] = {
    {0x1080, "480i/59.94", 1},     {0x1081, "576i/50", 1},        {0x1082, "720P/50", 1},
    {0x1083, "720P/59.94", 1},     {0x1084, "720P/60", 0},        {0x1085, "1035i/59.94", 0},
    {0x1086, "1035i/60", 0},       {0x1087, "1080i/50", 1},       {0x1088, "1080i/59.94", 1},
    {0x1089, "1080i/60", 1},       {0x108A, "1080PsF/23.976", 1}, {0x108B, "1080PsF/24", 1},
    {0x108C, "1080PsF/50", 0},     {0x108D, "1080PsF/59.94", 0},  {0x108E, "1080PsF/60", 0},
    {0x108F, "1080PsF/25", 1},     {0x1090, "1080PsF/29.97", 1},  {0x1091, "1080PsF/30", 1},
    {0x1092, "1080P/50", 0},       {0x1093, "1080P/59.94", 0},    {GPIHL_FRAME_DELAY, "Frame Delay", 0},
    {-1, "", 0},
};
// The two codes must stay consecutive: systemSet derives the opposite item as the lower code plus
// one.
GpiFormatEntry IN_SCU_HL_Aspect[] = {{0x1003, "4:3", 1}, {0x1004, "16:9", 1}, {-1, "", 0}};
// Consecutive codes as in the aspect table, but listed with the higher one first, so row 0 is
// Disable (0x1006).
GpiFormatEntry IN_SCU_HL_Set[] = {{0x1006, "Disable", 1}, {0x1005, "Enable", 1}, {-1, "", 0}};

// Always null or an element of PnlGpiIn, since the code subtracts PnlGpiIn from it to get the
// port's index. The callbacks dereference it without a check and rely on g_live.
PanelGpiInRow* TrgtPnlGpiIn = nullptr;
GpiFormatEntry* PnlGpiInHLActList = nullptr;
PnlGpiInHLEntry PnlGpiInHLList4[GPIHL_ITEMS];
int PnlGpiInHLActNum = 0;
int32_t TrgtFC[GPIINPUT_PORTS][GPIHL_FC_GROUPS][2];

// systemSet and fcSet search the button path for "@H/L Set", and tally drops paths holding
// "LOCAL", so a change to this text has to be made there as well.
#define HL_LOCAL "LOCAL@Engineering Setup@Panel@Device Interface@GPI Input@H/L Set"

ButtonDef bt_engsetup_panel_devinterface_gpiinput_hlset[] = {GPIHL_SET_BUTTONS(49, nullptr, HL_LOCAL), BT_END};
// Button numbers run in pairs: 49 and 50 for the system item, 51 and 52 for FC1, 53 and 54 for
// FC2. enableButtons depends on this order.
#define HL_FC_BUTTONS GPIHL_SET_BUTTONS(49, "@Item", HL_LOCAL), GPIHL_SET_BUTTONS(51, "@FC Input1-8", HL_LOCAL "@FC1")
ButtonDef bt_engsetup_panel_devinterface_gpiinput_hlset_fc[] = {
    HL_FC_BUTTONS, GPIHL_SET_BUTTONS(53, "@FC Input9-16", HL_LOCAL "@FC2"), BT_END};
ButtonDef bt_engsetup_panel_devinterface_gpiinput_hlset_fc_e[] = {HL_FC_BUTTONS, BT_END};
#undef HL_FC_BUTTONS

#define HL_PORT_LIST \
    LS_ROW(1, 2, 1, 100, 76, LS_COLS("Port", "Action"), LS_COLS(80, 215), LS_COLS(999), 0, 1, 1, 0, 0, 0)
ListDef ls_engsetup_panel_devinterface_gpiinput_hlset[] = {
    HL_PORT_LIST, GPIHL_SIDE_LIST(2, 150), GPIHL_SIDE_LIST(3, 224), GPIHL_VALUE_LIST, LS_END};
ListDef ls_engsetup_panel_devinterface_gpiinput_hlset_fc[] = {
    HL_PORT_LIST, GPIHL_FC_LIST(2, 3, 150), GPIHL_FC_LIST(3, 3, 250), GPIHL_VALUE_LIST, LS_END};
// Two rows per side list instead of three, matching the 1 + fcGroups() rows that rowNames writes
// when only FC1 exists.
ListDef ls_engsetup_panel_devinterface_gpiinput_hlset_fc_e[] = {
    HL_PORT_LIST, GPIHL_FC_LIST(2, 2, 150), GPIHL_FC_LIST(3, 2, 250), GPIHL_VALUE_LIST, LS_END};
#undef HL_PORT_LIST

// The range 1 to 2 is just a start value; knobCreate replaces it with the number of rows in list
// 4.
KnobDef nb_engsetup_panel_devinterface_gpiinput_hlset[] = {
    NB_ROW(1, "No", NBF_INT, 1, 2, "Panel@Common@Knob0", 10),
    NB_END,
};

namespace {

const char kPortPath[] = "Engineering Setup@Panel@Device Interface@GPI Input";
const char kFcPath[] = "Engineering Setup@Panel@Device Interface@FC Format Assign";
// Indexed by list row: row 0 is the system item and converter group g sits in row g + 1.
const char* const wk_listname_tbl[3] = {"System", "FC Input1-8", "FC Input9-16"};
const char kUnset[] = " ----- ";

// False while the selected port does not name one of the eight: the page is inert then.
bool g_live = false;
// True on the format-converter pages.
bool g_fc = false;
// The selected list 4 row (-1 none).
int g_list4Row = -1;

bool locked() { return EngSetup_Locked(); }
// Must name the same actions as tableOf, otherwise portChanged would accept an action that has no
// item table.
bool levelAction(int a) { return a == GPI_ACT_FORMAT || a == GPI_ACT_ASPECT || a == GPI_ACT_LEVELENABLE; }
bool type256() { return SYS_TargetSwrType == 256; }
bool fcDelayType() { return GpiHL_FrameDelayType(); }
int fcGroups() { return type256() ? 1 : 2; }

GpiFormatEntry* tableOf(int action)
{
    switch (action) {
    case GPI_ACT_FORMAT: return IN_SCU_HL_Format;
    case GPI_ACT_ASPECT: return IN_SCU_HL_Aspect;
    case GPI_ACT_LEVELENABLE: return IN_SCU_HL_Set;
    default: return nullptr;
    }
}

// Null when nothing is selected or the row lies beyond the current list, so callers test the
// result before using it.
const GpiFormatEntry* selectedItem()
{
    return g_list4Row >= 0 && g_list4Row < PnlGpiInHLActNum ? PnlGpiInHLList4[g_list4Row].item : nullptr;
}

// ---- lists

void list1Disp()
{
    LS_SetData(1, 0, 0, TrgtPnlGpiIn->port);
    // A trigger above 4, such as 255 for a port not reported yet, shows a blank action.
    LS_SetData(1, 1, 0, TrgtPnlGpiIn->trigger <= 4 ? TrgtPnlGpiIn->display : " ");
    LS_SetNData(1, 1);
    LS_RedrawData(1);
}

// List 4 from the allowed rows of the table in use.
void list4Fill()
{
    PnlGpiInHLActNum = 0;
    for (auto& e : PnlGpiInHLList4)
        e.item = nullptr;
    // Rows that are not allowed are skipped, so a list row is not a table index. With the flags as
    // initialised above, 1080i/50 is the eighth table row but lands in list row 4 with the number
    // 5. A null table gives an empty list.
    for (GpiFormatEntry* r = PnlGpiInHLActList; r && r->code != -1 && PnlGpiInHLActNum < GPIHL_ITEMS; ++r)
        if (r->allowed) {
            PnlGpiInHLEntry& e = PnlGpiInHLList4[PnlGpiInHLActNum];
            snprintf(e.number, sizeof e.number, "%d", PnlGpiInHLActNum + 1);
            e.item = r;
            LS_SetData(4, 0, PnlGpiInHLActNum, e.number);
            LS_SetData(4, 1, PnlGpiInHLActNum, r->name);
            ++PnlGpiInHLActNum;
        }
    LS_SetNData(4, PnlGpiInHLActNum);
}

void selectList4(int row)
{
    g_list4Row = row >= 0 && row < PnlGpiInHLActNum ? row : -1;
    GpiPage_SelectRow(4, g_list4Row);
}

void knobCreate()
{
    NB_Create(nb_engsetup_panel_devinterface_gpiinput_hlset, "");
    // An empty list still gets the valid range 1 to 1.
    NB_SetMinMax(1, 1, PnlGpiInHLActNum < 1 ? 1 : PnlGpiInHLActNum);
}

void knobShow() { g_list4Row >= 0 ? NB_SetVar(1, g_list4Row + 1) : NB_InvalidVar(1); }

void pairStatus(int row, bool equal)
{
    LS_SetStatus(2, 1, row, equal ? LST_RED : LST_NORMAL);
    LS_SetStatus(3, 1, row, equal ? LST_RED : LST_NORMAL);
}

// The names of the system item's high and low codes.
void list23Disp()
{
    // Needs a selected item, so selectList4 has to run before this. A code of 0, or one not found
    // in the table, leaves its cell as it was.
    if (!selectedItem() || !PnlGpiInHLActList)
        return;
    const PanelGpiInRow& p = *TrgtPnlGpiIn;
    const int codes[2] = {(int)p.high, (int)p.low};
    for (int l = 0; l < 2; ++l)
        if (codes[l] != 0)
            if (const GpiFormatEntry* e = GpiHL_Find(PnlGpiInHLActList, codes[l])) {
                LS_SetData(2 + l, 1, 0, e->name);
                pairStatus(0, p.high == p.low);
            }
    LS_RedrawData(2);
    LS_RedrawData(3);
}

// The format-converter rows of the edited port.
void fcDisp()
{
    const int port = (int)(TrgtPnlGpiIn - PnlGpiIn);
    for (int g = 0; g < fcGroups(); ++g) {
        const int row = g + 1;
        const int32_t high = TrgtFC[port][g][0], low = TrgtFC[port][g][1];
        const int32_t codes[2] = {high, low};
        for (int l = 0; l < 2; ++l) {
            if (codes[l] == 0) {
                LS_SetData(2 + l, 1, row, kUnset);
                // An unset level is red only when the other is unset too. With high 0x1087 and low
                // 0, the low cell shows dashes and both cells are normal; with 0x1087 on both,
                // both are red.
                LS_SetStatus(2 + l, 1, row, codes[1 - l] == 0 ? LST_RED : LST_NORMAL);
            } else if (const GpiFormatEntry* e = GpiHL_Find(IN_SCU_HL_Format, codes[l])) {
                LS_SetData(2 + l, 1, row, e->name);
                pairStatus(row, high == low);
            }
        }
    }
    LS_RedrawData(2);
    LS_RedrawData(3);
}

void rowNames()
{
    const int rows = 1 + fcGroups();
    for (int l = 2; l <= 3; ++l) {
        for (int r = 0; r < rows; ++r)
            LS_SetData(l, 0, r, wk_listname_tbl[r]);
        LS_SetNData(l, rows);
    }
}

// ---- buttons

void enableButtons(bool on)
{
    const int last = g_fc ? (type256() ? 52 : 54) : 50;
    for (int id = 49; id <= last; ++id)
        BT_SetDisable(id, on && !locked() ? 0 : 1);
}

// The lock grey-out, else the red marks of the format-converter groups set to one code.
void equalPairs()
{
    if (locked()) {
        enableButtons(false);
        return;
    }
    const int port = (int)(TrgtPnlGpiIn - PnlGpiIn);
    // Two unset levels (0 and 0) count as equal and turn red, in agreement with fcDisp.
    for (int g = 0; g < fcGroups(); ++g)
        pairStatus(g + 1, TrgtFC[port][g][0] == TrgtFC[port][g][1]);
    LS_RedrawData(2);
    LS_RedrawData(3);
}

// Frame Delay is set on the second converter only, and only while the system code is near it.
void itemButtons()
{
    const GpiFormatEntry* e = selectedItem();
    if (!fcDelayType() || !e || locked())
        return;
    GpiHL_FrameDelayButtons(e->code == GPIHL_FRAME_DELAY, 54, (int)TrgtPnlGpiIn->high, (int)TrgtPnlGpiIn->low);
}

// H Set or L Set of the system item.
void systemSet(const char* path)
{
    const GpiFormatEntry* e = selectedItem();
    PanelGpiInRow& p = *TrgtPnlGpiIn;
    if (!strstr(path, "@H/L Set") || !e || !levelAction(p.action))
        return;
    const bool high = strstr(path, "@H Set") != nullptr;
    const unsigned code = (unsigned)e->code;
    unsigned other = 0;
    // The command carries both levels, so the one not being set is sent with its kept code, or
    // with 0x1088 (1080i/59.94) when it has none.
    if (p.action == GPI_ACT_FORMAT) {
        other = high ? p.low : p.high;
        if (other == 0)
            other = 0x1088;
    } else {
        // Aspect and level enable have just two items, so the other level gets the opposite one: H
        // Set on 4:3 (0x1003) sends 0x1004 for low, and L Set on Disable (0x1006) sends 0x1005 for
        // high.
        const unsigned a = p.action == GPI_ACT_ASPECT ? 0x1003 : 0x1005;
        if (code != a && code != a + 1)
            return;
        other = code == a ? a + 1 : a;
    }
    (high ? p.high : p.low) = code;
    // The fields are trigger, high, low and target. H Set of 1080i/50 on port 3 with trigger 1,
    // low unset and target 0 sends "@3#0x01,0x1087,0x1088,0x0000". Only the chosen level is stored
    // in the row here, and the lists are not redrawn.
    Net_SendCommandFormat("put %s@%s#0x%02X,0x%04X,0x%04X,0x%04X", kPortPath, p.port, p.trigger,
                          high ? code : other, high ? other : code, (unsigned)p.target);
}

// H Set or L Set of a format converter.
void fcSet(const char* path)
{
    const GpiFormatEntry* e = selectedItem();
    if (!strstr(path, "@H/L Set@FC") || !e)
        return;
    const int g = strstr(path, "@FC2") && !strstr(path, "@FC1") ? 1 : 0;
    if (g >= fcGroups())
        return;
    const bool high = strstr(path, "@H Set") != nullptr;
    const int port = (int)(TrgtPnlGpiIn - PnlGpiIn);
    // The system code of the same level goes along with the converter's code.
    const int32_t system = (int32_t)(high ? TrgtPnlGpiIn->high : TrgtPnlGpiIn->low);
    GpiHL_FcSet(kFcPath, g, port, high, e->code, system, TrgtFC[port][g], nullptr);
}

// ---- tallies

// A format-converter tally stored in TrgtFC: the port's index, else -1.
int fcTally(const char* path, const char* value)
{
    // Accepts only the exact form "@FC<group>@<port>" after the prefix: "@FC2@5" fills
    // TrgtFC[4][1] and returns 4. Trailing text or a number out of range is refused.
    const size_t n = strlen(kFcPath);
    if (strncmp(path, kFcPath, n) != 0 || strncmp(path + n, "@FC", 3) != 0)
        return -1;
    char* end = nullptr;
    const long g = strtol(path + n + 3, &end, 10);
    if (end == path + n + 3 || *end != '@' || (g != 1 && g != 2))
        return -1;
    const char* ps = end + 1;
    const long port = strtol(ps, &end, 10);
    if (end == ps || *end || port < 1 || port > GPIINPUT_PORTS)
        return -1;
    long v[2];
    // Read into a local array first, so a value that does not parse leaves the stored codes
    // untouched.
    if (!GpiPage_ParseValue(value, 2, v, nullptr))
        return -1;
    TrgtFC[port - 1][g - 1][0] = (int32_t)v[0];
    TrgtFC[port - 1][g - 1][1] = (int32_t)v[1];
    return (int)port - 1;
}

// The page after a tally of the edited port: false when its action has no high and low items
// (the lists emptied then).
bool portChanged(int keptRow, int actionBefore)
{
    list1Disp();
    const int action = TrgtPnlGpiIn->action;
    if (!levelAction(action)) {
        PnlGpiInHLActList = nullptr;
        PnlGpiInHLActNum = 0;
        for (int l = 2; l <= 4; ++l) {
            LS_ClearData(l);
            LS_SetNData(l, 0);
        }
        g_list4Row = -1;
        enableButtons(false);
        if (g_fc)
            equalPairs();
        NB_CreateBlank();
        return false;
    }
    PnlGpiInHLActList = g_fc ? IN_SCU_HL_Format : tableOf(action);
    // The list is refilled before a row is selected, because selectList4 checks the row against
    // the new count.
    list4Fill();
    if (g_fc) {
        rowNames();
        HLDraw = 1;
    } else {
        for (int l = 0; l < 2; ++l) {
            LS_SetData(2 + l, 0, 0, wk_HighLow[l]);
            LS_SetNData(2 + l, 1);
        }
    }
    enableButtons(true);
    if (g_fc)
        equalPairs();
    knobCreate();
    // The selection survives a tally that leaves the action unchanged; a different action has a
    // different table, so it starts at the first row.
    selectList4(action == actionBefore && keptRow >= 0 ? keptRow : 0);
    knobShow();
    return true;
}

void tally(const char* path, const char* value)
{
    if (!path || strstr(path, "LOCAL") || strstr(path, "Panel@Common"))
        return;
    // Both are saved before the tally is stored, since storing overwrites the action and
    // portChanged may clear the selection.
    const int keptRow = g_list4Row;
    const int actionBefore = TrgtPnlGpiIn->action;
    GpiInput_FormatTally(path, value);
    const int port = GpiInput_StorePortTally(path, value);
    // Tallies of other ports are stored too, but only the edited port rebuilds the page. When its
    // action no longer has levels, the lists are already empty and nothing more is drawn.
    if (port >= 0 && &PnlGpiIn[port] == TrgtPnlGpiIn && !portChanged(keptRow, actionBefore))
        return;
    list23Disp();
    // On the converter pages fcTally stores the codes of whichever port is named; the redraw
    // happens only for the edited one.
    if (g_fc && fcTally(path, value) == (int)(TrgtPnlGpiIn - PnlGpiIn))
        fcDisp();
}

// ---- create and messages

// The port the GPI Input page has selected, or null when it names none of the eight.
PanelGpiInRow* editedPort()
{
    // PnlGpiInNowLine1 counts from 0, while the port text must read completely as a number from 1
    // to 8, so a row with empty text is refused.
    if (PnlGpiInNowLine1 < 0 || PnlGpiInNowLine1 >= GPIINPUT_PORTS)
        return nullptr;
    PanelGpiInRow* p = &PnlGpiIn[PnlGpiInNowLine1];
    char* end = nullptr;
    const long n = strtol(p->port, &end, 10);
    return end != p->port && !*end && n >= 1 && n <= GPIINPUT_PORTS ? p : nullptr;
}

void sendPort(const char* verb) { Net_SendCommandFormat("%s %s@%s", verb, kPortPath, TrgtPnlGpiIn->port); }

void sendFc(const char* verb)
{
    // Sends 16 commands, eight ports by two groups, on type 256 as well, where only the first
    // group is shown.
    for (int n = 1; n <= GPIINPUT_PORTS; ++n)
        for (int g = 1; g <= GPIHL_FC_GROUPS; ++g)
            Net_SendCommandFormat("%s %s@FC%d@%d", verb, kFcPath, g, n);
}

int hlset_create(int on)
{
    // "remove" is sent only if the page went live, which pairs it with the "add" sent at opening.
    if (!on) {
        if (g_live)
            sendPort("remove");
        g_live = false;
        return 1;
    }
    g_fc = false;
    BT_SetDisable(49, 1);
    BT_SetDisable(50, 1);
    TrgtPnlGpiIn = editedPort();
    g_live = TrgtPnlGpiIn != nullptr;
    if (!g_live)
        return -1;
    g_list4Row = -1;
    list1Disp();
    const int action = TrgtPnlGpiIn->action;
    // A port whose action has no levels gets no table, so the lists stay unfilled and the buttons
    // grey. The "add" below is still sent, and a later tally with a level action fills the page
    // through portChanged.
    PnlGpiInHLActList = tableOf(action);
    PnlGpiInHLActNum = 0;
    if (PnlGpiInHLActList) {
        for (int l = 0; l < 2; ++l) {
            LS_SetData(2 + l, 0, 0, wk_HighLow[l]);
            LS_SetNData(2 + l, 1);
        }
        if (PnlGpiInHLActList == IN_SCU_HL_Format)
            GpiHL_SetFormatFlags(SYS_TargetSwrType, false);
        list4Fill();
        selectList4(0);
        list23Disp();
        enableButtons(true);
        knobCreate();
        knobShow();
    }
    sendPort("add");
    return 0;
}

int hlset_fc_create(int on)
{
    if (!on) {
        if (g_live) {
            sendPort("remove");
            sendFc("remove");
        }
        g_live = false;
        return 1;
    }
    g_fc = true;
    for (int id = 49; id <= (type256() ? 52 : 54); ++id)
        BT_SetDisable(id, 1);
    TrgtPnlGpiIn = editedPort();
    g_live = TrgtPnlGpiIn != nullptr;
    if (!g_live)
        return -1;
    GpiHL_SetLabelGeometry(type256());
    list1Disp();
    sendFc("add");
    GpiHL_DrawLabels();
    rowNames();
    HLDraw = 1;
    // Clears codes kept from an earlier opening, so fcDisp shows dashes for the groups until their
    // tallies are stored.
    memset(TrgtFC, 0, sizeof TrgtFC);
    PnlGpiInHLActList = IN_SCU_HL_Format;
    GpiHL_SetFormatFlags(SYS_TargetSwrType, true);
    list4Fill();
    selectList4(0);
    list23Disp();
    fcDisp();
    enableButtons(true);  // grey while locked
    if (!locked())
        equalPairs();
    knobCreate();
    knobShow();
    sendPort("add");
    return 0;
}

bool live() { return g_live; }

void tick() { GpiHL_LabelsTick(g_fc); }

void listTouched(int list, int row)
{
    if (g_fc && list != 4)
        return;
    // A touch outside the filled rows keeps the previous selection.
    if (list == 4)
        g_list4Row = row >= 0 && row < PnlGpiInHLActNum ? row : g_list4Row;
    NB_SetVar(1, row + 1);
    if (g_fc)
        itemButtons();
}

void knobTurned(int v)
{
    // The knob counts from 1 and rows from 0; a value beyond the list deselects.
    selectList4(v - 1);
    if (g_fc)
        itemButtons();
}

// A format converter's button on its page; the plain page hands it to the system's set.
void fcButton(const char* path) { g_fc ? fcSet(path) : systemSet(path); }

// A locked page's set buttons are grey; a touch that reaches here changes nothing.
const GpiHLKind kHLPage = {HL_LOCAL, live, tick, tally, listTouched, knobTurned, nullptr, locked,
                           {{"@FC1@", GPI_MATCH_BEGINS, fcButton},
                            {"@FC2@", GPI_MATCH_BEGINS, fcButton},
                            {"", GPI_MATCH_HOLDS, systemSet}}};

// One handler serves the three pages; the callbacks branch on g_fc, which the create functions
// set.
int hlset_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg) { return GpiHL_Proc(kHLPage, type, ax, bx); }

}  // namespace

void GpiHL_SetFormatFlags(int swrType, bool fcPage) { GpiHL_SetFormatFlagsOf(IN_SCU_HL_Format, swrType, fcPage); }

ProcDef pc_engsetup_panel_devinterface_gpiinput_hlset = {hlset_proc, hlset_create};
ProcDef pc_engsetup_panel_devinterface_gpiinput_hlset_fc = {hlset_proc, hlset_fc_create};

#define HL_NAMES PAGE_NAMES("Engineering Setup", "Panel", "Device Interface", "GPI Input", "H/L Set")
// The 128 and 256 records share create function, handler and knob and differ only in lists and
// buttons. The code sizes its loops by type256(), so the record opened has to agree with the
// switcher type.
const PageRecord PageRows_PnlGpiInputHL[] = {
    PAGE_GROUP_ROW(GPIINPUT_HL_PAGE, HL_NAMES, ENGSETUP_PANEL_SUB(GPIINPUT_PAGE, 5),
                   PAGE_LS(ls_engsetup_panel_devinterface_gpiinput_hlset),
                   PAGE_BT(bt_engsetup_panel_devinterface_gpiinput_hlset),
                   PAGE_NB(nb_engsetup_panel_devinterface_gpiinput_hlset),
                   PAGE_PC(pc_engsetup_panel_devinterface_gpiinput_hlset)),
    PAGE_GROUP_ROW(GPIINPUT_HL_PAGE_128, HL_NAMES, ENGSETUP_PANEL_SUB(GPIINPUT_PAGE, 5),
                   PAGE_LS(ls_engsetup_panel_devinterface_gpiinput_hlset_fc),
                   PAGE_BT(bt_engsetup_panel_devinterface_gpiinput_hlset_fc),
                   PAGE_NB(nb_engsetup_panel_devinterface_gpiinput_hlset),
                   PAGE_PC(pc_engsetup_panel_devinterface_gpiinput_hlset_fc)),
    PAGE_GROUP_ROW(GPIINPUT_HL_PAGE_256, HL_NAMES, ENGSETUP_PANEL_SUB(GPIINPUT_PAGE, 5),
                   PAGE_LS(ls_engsetup_panel_devinterface_gpiinput_hlset_fc_e),
                   PAGE_BT(bt_engsetup_panel_devinterface_gpiinput_hlset_fc_e),
                   PAGE_NB(nb_engsetup_panel_devinterface_gpiinput_hlset),
                   PAGE_PC(pc_engsetup_panel_devinterface_gpiinput_hlset_fc)),
    PAGE_ROWS_END,
};
#undef HL_NAMES
