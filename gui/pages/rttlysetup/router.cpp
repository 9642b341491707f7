// Engineering Setup > Router/Tally > Router, External Box Assign and Group Tally.
#include "pages/rttlysetup/router.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "pages/setupkit/swrsetup_frame.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/rows.h"
#include "widgets/pagekit.h"

// Paths are built from adjacent string literals, so EXTBOX extends ROUTER and both change with it.
// In a full path "@" separates the levels and "#" comes before the value.
#define ROUTER "Engineering Setup@Router/Tally@Router"
#define EXTBOX ROUTER "@External Box Assign"
#define GROUP "Engineering Setup@Router/Tally@Group Tally"
// The # operator turns the argument into text, so K(0) gives "Panel@Common@Knob0".
#define K(n) "Panel@Common@Knob" #n

// Row 0 is SWR1 and row 1 is SWR2, as deviceRow maps them. The fields hold display text, so a
// source is a range such as "1-136" or the word "Undefined".
RouterMatrixRecord RouterMatrix[2];
// Index into RouterMatrix of the switcher that the knobs and size buttons write to;
// routermatrix_device keeps it at 0 or 1.
int RouterMatrixSelect = 0;
// Holds both the last group that came in by tally and the group being dialled on the knob. Turning
// the knob changes it without sending; the Set button sends it.
int RouterZbusNameGp = 0;
char RouRouExtStatus[RTTLY_EXT_ROWS][RTTLY_EXT_FIELDS][RTTLY_EXT_TEXT];
// Selected row of the External Box list. Rows 0 and 1 are the switchers and can't be selected, so
// it stays in 2 to 5, and the box number is the row minus 1.
int RouRouExtNowline = 2;
// Bit g-1 stands for tally group g: groups 1 to 3 give 0x07 and group 5 gives 0x10. The low four
// bits and the high four bits are two halves, each written as one range.
int wk_dsp_bit = 0;
// 1 while both halves may hold groups at once; 0 limits a press to the half it falls in.
int wk_GroupTall_Full = 0;

// ================================================================ tables

#define ROW_BTN(x, y) BT_RECT(x, y, (x) + 84, (y) + 65)

// Shared by the SWR1 and SWR2 buttons. The maximum of 897 suits a 128-wide matrix (897 + 127 =
// 1024); routermatrix_device sets the limits again for the size held.
KnobDef nb_engsetup_rttly_router_device[] = {
    NB_ROW(1, "Source", NBF_INT, 1, 897, K(0), 10),
    NB_ROW(2, "Destination", NBF_INT, 1, 897, K(1), 10),
    NB_ROW(3, "Level", NBF_INT, 1, 8, K(2), 10),
    NB_END,
};
KnobDef nb_engsetup_rttly_router_namegroup[] = {
    NB_ROW(1, "Gp No", NBF_INT, 0, 7, K(0), 20),
    NB_END,
};
ListDef ls_engsetup_rttly_router[] = {
    LS_ROW(1, 2, 5, 100, 76, LS_COLS("Unit #", "Device"), LS_COLS(80, 150), LS_COLS(999), 0, 1, 0, 76, 210, 0),
    LS_ROW(2, 5, 4, 100, 218, LS_COLS("Device", "Matrix Size", "Source", "Destination", "Level"),
           LS_COLS(90, 120, 120, 120, 100), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_ROW(3, 2, 1, 390, 76, LS_COLS("Item", "Setting"), LS_COLS(160, 150), LS_COLS(999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
// The numbers 33, 34 and 51 also appear in router_create and router_proc, which tell the knob
// owner by them. The text after "#" is what the handlers compare, so "136x138" here must match the
// size tests in routermatrix_device and RtTly_MatrixRange.
ButtonDef bt_engsetup_rttly_router[] = {
    BT_ROW(33, "SWR1", "Device", BTT_SELECT, ROW_BTN(112, 360), BT_NORMAL, nb_engsetup_rttly_router_device, 0,
           "LOCAL@" ROUTER "@Device#SWR1"),
    BT_ROW(34, "SWR2", "Device", BTT_SELECT, ROW_BTN(210, 360), BT_NORMAL, nb_engsetup_rttly_router_device, 0,
           "LOCAL@" ROUTER "@Device#SWR2"),
    BT_JUMPTO(35, "External\nBox Assign", nullptr, ROW_BTN(308, 360), "73610001"),
    BT_BUTTON(38, "Tally Load", nullptr, BTT_EXECUTE, ROW_BTN(602, 360), "LOCAL@" ROUTER "@Tally Load"),
    BT_BUTTON(49, "Standard\n(136x138)", "Matrix Size", BTT_SELECT, ROW_BTN(112, 448),
              "LOCAL@" ROUTER "@Matrix Size#136x138"),
    BT_BUTTON(50, "Compact\n(128x128)", "Matrix Size", BTT_SELECT, ROW_BTN(210, 448),
              "LOCAL@" ROUTER "@Matrix Size#128x128"),
    BT_ROW(51, "Gp No", "Alias Name Gp", BTT_KNOB_TARGET, ROW_BTN(308, 448), BT_NORMAL,
           nb_engsetup_rttly_router_namegroup, 0, "LOCAL@" ROUTER "@Alias Name Gp@Gp No#*"),
    BT_BUTTON(52, "Set", "Alias Name Gp", BTT_EXECUTE, ROW_BTN(406, 448), "LOCAL@" ROUTER "@Alias Name Gp@Set#*"),
    BT_END,
};

// Starts at the full 1 to 1024 range; extKnobs lowers the source maximum to fit the width of the
// assigned box.
KnobDef nb_engsetup_rttly_router_externalboxassign[] = {
    NB_ROW(1, "Source", NBF_INT, 1, 1024, K(0), 10),
    NB_ROW(2, "Destination", NBF_INT, 1, 1024, K(1), 10),
    NB_ROW(3, "Level", NBF_INT, 1, 8, K(2), 10),
    NB_END,
};
// The six columns of list 2 follow the order of kShown in extShowRow.
ListDef ls_engsetup_rttly_router_externalboxassign[] = {
    LS_ROW(1, 2, 5, 100, 76, LS_COLS("Unit #", "Device"), LS_COLS(80, 150), LS_COLS(999), 0, 1, 0, 76, 210, 0),
    LS_ROW(2, 6, 4, 100, 218, LS_COLS("No", "Device", "Matrix Size", "Source", "Destination", "Level"),
           LS_COLS(40, 105, 120, 120, 120, 45), LS_COLS(999), 0, 1, 0, 218, 328, 0),
    LS_END,
};
// The box buttons take the knob column and leave its contents to the page; as select buttons
// the now line's dummy tally lights them.
#define EXT_DEVICE(id, n, x)                                                                                  \
    BT_ROW(id, "External\nBox" #n, "Device", BTT_SELECT, ROW_BTN(x, 360), BT_NORMAL, -1, 0,              \
           "LOCAL@" EXTBOX "@Device#External Box" #n)
// The caption is also the value sent to the handler, so it must be a string literal and must equal
// an entry of kExtSizes.
#define EXT_SIZE(id, caption, x) \
    BT_BUTTON(id, caption, "Matrix Size", BTT_SELECT, ROW_BTN(x, 448), "LOCAL@" EXTBOX "@Matrix Size#" caption)
ButtonDef bt_engsetup_rttly_router_externalboxassign[] = {
    EXT_DEVICE(33, 1, 112), EXT_DEVICE(34, 2, 210), EXT_DEVICE(35, 3, 308), EXT_DEVICE(36, 4, 406),
    EXT_SIZE(49, "No Assign", 112), EXT_SIZE(50, "8x1", 210), EXT_SIZE(51, "16x1", 308), EXT_SIZE(52, "32x1", 406),
    BT_END,
};
#undef EXT_DEVICE
#undef EXT_SIZE

// The group number becomes both caption and value: group 3 gives "Group3" and "Gp3". group_proc
// accepts exactly "Gp" and one digit from 1 to 8.
#define GROUP_BTN(id, n, x, y) \
    BT_BUTTON(id, "Group" #n, "Tally Group", BTT_SELECT, ROW_BTN(x, y), "LOCAL@" GROUP "@Tally Group#Gp" #n)
// The group buttons run 33 to 36 for groups 1 to 4 and 49 to 52 for groups 5 to 8. kGroupButton
// repeats these numbers in group order, so the two must change together.
ButtonDef bt_engsetup_rttly_grptly[] = {
    GROUP_BTN(33, 1, 112, 360), GROUP_BTN(34, 2, 210, 360), GROUP_BTN(35, 3, 308, 360), GROUP_BTN(36, 4, 406, 360),
    BT_BUTTON(37, "ZBus Tally\nEnable", nullptr, BTT_TOGGLE, ROW_BTN(504, 360), "~@Z-Bus Tally#*"),
    GROUP_BTN(49, 5, 112, 448), GROUP_BTN(50, 6, 210, 448), GROUP_BTN(51, 7, 308, 448), GROUP_BTN(52, 8, 406, 448),
    BT_BUTTON(53, "All Group\nEnable", nullptr, BTT_TOGGLE, ROW_BTN(504, 448), "LOCAL@" GROUP "@Group Select#*"),
    BT_END,
};
#undef GROUP_BTN
#undef ROW_BTN

// ================================================================ shared steps

namespace {

// Takes the field by reference to an array, so the limit is the field's own size; a plain pointer
// does not compile here. Null text is copied as empty.
template <size_t N>
void put(char (&field)[N], const char* text)
{
    qlx_strncpy(field, text ? text : "", N);
}
// Message arguments arrive as integers that may hold a pointer; zero becomes an empty string so
// that handlers can compare the result without a null test.
const char* text(MsgArg a) { return a ? (const char*)a : ""; }

// A switcher address as shown: "Undefined" for none.
const char* shownAddress(const char* v) { return SameText(v, "65535") || SameText(v, "0") ? "Undefined" : v; }

// The leading decimal digits of a text; false when it starts with none.
bool leadingNumber(const char* t, long* v)
{
    // The result is left untouched on failure, so callers use it only after a true return.
    // "Undefined" and blank cells end here.
    if (!t || *t < '0' || *t > '9')
        return false;
    long n = 0;
    // Reading stops at the first non-digit, so the range "889-1024" gives 889. The bound on n lets
    // through six digits at most, which keeps the multiplication within a long.
    for (; *t >= '0' && *t <= '9' && n < 100000; ++t)
        n = n * 10 + (*t - '0');
    *v = n;
    return true;
}
long held(long v, long lo, long hi) { return v < lo ? lo : v > hi ? hi : v; }
// The row of switcher "SWR1" or "SWR2"; -1 for any other text.
int deviceRow(const char* name) { return SameText(name, "SWR1") ? 0 : SameText(name, "SWR2") ? 1 : -1; }

}  // namespace

// ================================================================ Router

namespace {

// The Router page's subscriptions: router_create adds them when the page opens and removes them
// all when it closes.
EngSetupSubs g_routerSubs;
// Text of the one Alias Name Gp cell. It follows the tally and not the knob, so it differs from
// the dialled number until a Set is answered.
char g_nameGpText[3];

// A matrix is written whole: until the switcher's matrix has come in (its size, source,
// destination and level), a knob or a size touch has nothing to write with it.
void sendMatrix(const RouterMatrixRecord& r, const char* size, const char* src, const char* dst, const char* lvl)
{
    // One empty field is enough to hold back the command, since the write carries all five values
    // and would overwrite the others with blanks.
    if (!size[0] || !src[0] || !dst[0] || !lvl[0]) {
        Log_Output(2, 10, "Router Matrix: %s's matrix has not come in; nothing written", r.name);
        return;
    }
    Net_SendCommandFormat("put " ROUTER "@Matrix#%s,%s,%s,%s,%s", r.name, size, src, dst, lvl);
}

// Makes a switcher the target of the page: moves the list line, lights the device and size
// buttons, and loads the knobs from the record held. Runs on a button touch and also from
// router_create when a device button still owns the knobs.
void routermatrix_device(const char* value)
{
    const int sel = deviceRow(value);
    if (sel < 0)
        return;
    RouterMatrixSelect = sel;
    LS_SetNowLine(2, sel);
    const RouterMatrixRecord& r = RouterMatrix[sel];
    SendDummyTally("LOCAL@" ROUTER "@Device", value);
    SendDummyTally("LOCAL@" ROUTER "@Matrix Size", r.matrix_size);
    // The limits are the last start that still fits in 1024: 1025 - 136 = 889 for sources and 1025
    // - 138 = 887 for destinations. With a size not yet known the limits stay as they were.
    if (SameText(r.matrix_size, "136x138")) {
        NB_SetMinMax(1, 1, 889);
        NB_SetMinMax(2, 1, 887);
    } else if (SameText(r.matrix_size, "128x128")) {
        NB_SetMinMax(1, 1, 897);
        NB_SetMinMax(2, 1, 897);
    }
    long v;
    // The knob shows the start of the range. A source or destination without a number leaves its
    // knob as it is.
    if (leadingNumber(r.source, &v))
        NB_SetVar(1, (double)held(v, 1, 1024));
    if (leadingNumber(r.destination, &v))
        NB_SetVar(2, (double)held(v, 1, 1024));
    if (r.level[0])
        NB_SetVar(3, (double)held(atol(r.level), 1, 8));
}

// Fills one record from a tally with the same field order that sendMatrix writes: name, size,
// source, destination, level. A tally with fewer than five fields or another device name changes
// nothing.
void routermatrix_tly(const char* value)
{
    EngSetupFields f(value, 5);
    if (f.n < 5)
        return;
    const int rec = deviceRow(f.at(0));
    if (rec < 0)
        return;
    RouterMatrixRecord& r = RouterMatrix[rec];
    put(r.matrix_size, f.at(1));
    put(r.source, shownAddress(f.at(2)));
    put(r.destination, shownAddress(f.at(3)));
    put(r.level, f.at(4));
    // The size buttons belong to the selected switcher, so a tally for the other one updates its
    // list row without relighting them.
    if (rec == RouterMatrixSelect)
        SendDummyTally("LOCAL@" ROUTER "@Matrix Size", r.matrix_size);
    LS_RedrawData(2);
}

// Turns a knob move into a write of the whole matrix, with the moved field new and the rest as
// held. The record itself is not changed here; routermatrix_tly does that when the switcher
// reports.
void routermatrix_knobvar(int knob, int v)
{
    const RouterMatrixRecord& r = RouterMatrix[RouterMatrixSelect];
    if (knob == 1 || knob == 2) {
        const std::string range = RtTly_MatrixRange(r.matrix_size, knob, v);
        sendMatrix(r, r.matrix_size, knob == 1 ? range.c_str() : r.source, knob == 2 ? range.c_str() : r.destination,
                   r.level);
    } else if (knob == 3) {
        char level[12];
        snprintf(level, sizeof level, "%ld", held(v, 1, 8));
        sendMatrix(r, r.matrix_size, r.source, r.destination, level);
    }
}

void routermatrix_namegp_tly(const char* value)
{
    char* end = nullptr;
    const long v = strtol(value, &end, 10);
    // The whole text must be a number from 0 to 7; an empty text, trailing characters or a value
    // out of range leaves the group held as it was.
    if (end == value || *end || v < 0 || v > 7)
        return;
    RouterZbusNameGp = (int)v;
    snprintf(g_nameGpText, sizeof g_nameGpText, "%d", (int)v);
    LS_RedrawData(3);
}

int router_create(int on)
{
    if (!on)
        return g_routerSubs.removeAll();
    g_routerSubs.add("%s", ROUTER "@Matrix");
    g_routerSubs.add("%s", ROUTER "@Name Grop Assign");
    // The names are written on each opening because RtTly_RouterReset clears them, and sendMatrix
    // puts them in its command.
    put(RouterMatrix[0].name, "SWR1");
    put(RouterMatrix[1].name, "SWR2");
    for (int r = 0; r < 2; ++r) {
        const RouterMatrixRecord& m = RouterMatrix[r];
        int c = 0;
        // The order of the fields must follow the columns of list 2: Device, Matrix Size, Source,
        // Destination, Level.
        for (const char* cell : {m.name, m.matrix_size, m.source, m.destination, m.level})
            LS_SetData(2, c++, r, cell);
    }
    LS_SetNData(2, 2);
    LS_SetNowLine(2, RouterMatrixSelect);
    SendDummyTally("LOCAL@" ROUTER "@Device", RouterMatrix[RouterMatrixSelect].name);
    g_nameGpText[0] = '\0';
    LS_SetData(3, 0, 0, "Alias Name Gp No");
    LS_SetData(3, 1, 0, g_nameGpText);
    LS_SetNData(3, 1);
    LS_RedrawData(2);
    LS_RedrawData(3);
    // When the page opens with a knob owner already set, its knobs need the held values at once,
    // since no button touch will follow to load them.
    const int owner = Page_GetKnobAssign();
    if (owner == 33 || owner == 34)
        routermatrix_device(owner == 33 ? "SWR1" : "SWR2");
    else if (owner == 51)
        NB_SetVar(1, RouterZbusNameGp);
    EngSetup_LockButtons({33, 34, 38, 49, 50, 51, 52});
    return 0;
}

// Writes the touched size together with the source, destination and level held; the held size
// changes when the tally comes.
void matrixSize(const char* value)
{
    const RouterMatrixRecord& r = RouterMatrix[RouterMatrixSelect];
    sendMatrix(r, value, r.source, r.destination, r.level);
}
void tallyLoad() { Net_SendCommandFormat("put " ROUTER "@Tally Load#%s", GL_ImportDataPath); }
void nameGpShow() { NB_SetVar(1, RouterZbusNameGp); }
void nameGpSet() { Net_SendCommandFormat("put " ROUTER "@Name Grop Assign#%d", RouterZbusNameGp); }

using routes::call;
using routes::EXACT;
using routes::withValue;
const routes::Route<routes::ValueHandler> kTallies[] = {
    {ROUTER "@Matrix", EXACT, withValue<routermatrix_tly>},
    {ROUTER "@Name Grop Assign", EXACT, withValue<routermatrix_namegp_tly>},
};
// A handler wrapped in withValue gets the text after the path, one wrapped in call gets none.
// EXACT keeps "@Alias Name Gp@Gp No" and "@Alias Name Gp@Set" apart from longer paths.
const routes::Route<routes::ValueHandler> kButtons[] = {
    {"LOCAL@" ROUTER "@Device", EXACT, withValue<routermatrix_device>},
    {"LOCAL@" ROUTER "@Matrix Size", EXACT, withValue<matrixSize>},
    {"LOCAL@" ROUTER "@Tally Load", EXACT, call<tallyLoad>},
    {"LOCAL@" ROUTER "@Alias Name Gp@Gp No", EXACT, call<nameGpShow>},
    {"LOCAL@" ROUTER "@Alias Name Gp@Set", EXACT, call<nameGpSet>},
};

int router_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY) {
        routes::dispatchArg(kTallies, ax, text(bx));
    } else if (type == LMSG_BTNSEL) {
        // Must be tested before the plain knob case: with button 51 as owner, knob 1 dials the
        // name group, and the general branch would send it as a matrix source.
        routes::dispatchArg(kButtons, ax, text(bx));
    } else if (type == LMSG_KNOBVAR && BT_GetKnobAssign() == 51) {
        if ((int)ax == 1)
            RouterZbusNameGp = (int)held((long)bx, 0, 7);
    } else if (type == LMSG_KNOBVAR) {
        routermatrix_knobvar((int)ax, (int)bx);
    }
    return 0;
}

}  // namespace

// Turns a start number into the range text for a matrix side: knob 1 takes the source width, any
// other the destination width. Sizes other than "136x138", an empty one included, count as 128
// wide.
std::string RtTly_MatrixRange(const char* size, int knob, int v)
{
    const bool standard = SameText(size, "136x138");
    const int width = standard ? (knob == 1 ? 136 : 138) : 128;
    int start = v < 1 ? 1 : v;
    // Slides the start back so that the range ends at 1024. For 136 sources a start of 1000
    // becomes 889 and gives "889-1024", while 888 stays and gives "888-1023".
    if (start + width > 1024)
        start = 1025 - width;
    char t[24];
    snprintf(t, sizeof t, "%d-%d", start, start + width - 1);
    return t;
}

// ================================================================ External Box Assign

namespace {

// The order is fixed by two users: the switch in extTally takes the index as its case, and
// extbox_proc adds the knob number to 2, so knobs 1 to 3 reach "@Src Addr", "@Dst Addr" and
// "@Level".
const char* const kExtWord[6] = {"@Src Width", "@Dst Width", "@Enable", "@Src Addr", "@Dst Addr", "@Level"};
// Entry 0 means no box; entries 1 to 3 are the real sizes, so loops that look for an assigned box
// start at 1.
const char* const kExtSizes[4] = {"No Assign", "8x1", "16x1", "32x1"};
EngSetupSubs g_extSubs;
int g_extKnobRow = -1;  // the row the knob column was built for
// Kept at file scope so that the title outlives the extKnobs call that hands it to NB_Create.
char g_extKnobTitle[24];

char* cell(int row, int field) { return RouRouExtStatus[row][field]; }
void putCell(int row, int field, const char* v) { qlx_strncpy(cell(row, field), v ? v : "", RTTLY_EXT_TEXT); }
// True for the three real sizes. Both "No Assign" and the blank shown before the status is
// complete count as not assigned.
bool assigned(int row)
{
    for (int s = 1; s < 4; ++s)
        if (SameText(cell(row, RTTLY_EXT_SIZE), kExtSizes[s]))
            return true;
    return false;
}
// Stores a level of 1 to 8 as it came and anything else as "Undefined"; "9", "2x" and an empty
// text all fail the test.
void putLevel(int row, const char* v)
{
    char* end = nullptr;
    const long n = strtol(v, &end, 10);
    putCell(row, RTTLY_EXT_LEVEL, end != v && !*end && n >= 1 && n <= 8 ? v : "Undefined");
}

// Works out the size cell from the enable state and the two widths, which arrive as separate
// tallies. With enable "true", destination width "1" and source width "16" it gives "16x1"; any
// incomplete or other combination gives a blank.
void deriveSize(int row)
{
    const char* enable = cell(row, RTTLY_EXT_ENABLE);
    const char* size = " ";
    if (SameText(enable, "false")) {
        size = "No Assign";
    } else if (SameText(enable, "true") && SameText(cell(row, RTTLY_EXT_DSTW), "1")) {
        for (const char* w : {"8", "16", "32"})
            if (SameText(cell(row, RTTLY_EXT_SRCW), w))
                size = w[0] == '8' ? "8x1" : w[0] == '1' ? "16x1" : "32x1";
    }
    putCell(row, RTTLY_EXT_SIZE, size);
}

// Blanks all rows but their number and device name, so values from an earlier visit are gone and
// the cells fill again from tallies.
void extPreset()
{
    static const char* const kDevice[RTTLY_EXT_ROWS] = {"SWR1",          "SWR2",          "External Box1",
                                                        "External Box2", "External Box3", "External Box4"};
    for (int r = 0; r < RTTLY_EXT_ROWS; ++r)
        for (int f = 0; f < RTTLY_EXT_FIELDS; ++f) {
            char no[4];
            snprintf(no, sizeof no, "%d", r + 1);
            putCell(r, f, f == RTTLY_EXT_NO ? no : f == RTTLY_EXT_DEVICE ? kDevice[r] : " ");
        }
}

void extShowRow(int row)
{
    static const int kShown[6] = {RTTLY_EXT_NO,     RTTLY_EXT_DEVICE, RTTLY_EXT_SIZE,
                                  RTTLY_EXT_SOURCE, RTTLY_EXT_DEST,   RTTLY_EXT_LEVEL};
    for (int c = 0; c < 6; ++c)
        LS_SetData(2, c, row, cell(row, kShown[c]));
    // The switcher rows have no assignment, so the status of the source, destination and level
    // cells is set for box rows alone.
    if (row >= 2)
        for (int c = 3; c < 6; ++c)
            LS_SetStatus(2, c, row, assigned(row) ? 0 : 1);
    LS_RedrawData(2);
}

// Lights the device and size buttons for the selected row. extbox_proc also calls it after a
// touch, which puts the buttons back to the held state until the switcher's tally arrives.
void extButtons()
{
    const int row = RouRouExtNowline;
    if (row < 2 || row >= RTTLY_EXT_ROWS)
        return;
    char device[24];
    snprintf(device, sizeof device, "External Box%d", row - 1);
    SendDummyTally("LOCAL@" EXTBOX "@Device", device);
    SendDummyTally("LOCAL@" EXTBOX "@Matrix Size", cell(row, RTTLY_EXT_SIZE));
}

// Brings the knob column in line with the selected row. While the setup is locked it leaves both
// the knobs and g_extKnobRow alone, so a later call still sees that the column must be built.
void extKnobs()
{
    if (EngSetup_Locked())
        return;
    const int row = RouRouExtNowline;
    // The column is built once per selected row. Tallies for the same row then skip this part and
    // refresh just the values and limits.
    if (row != g_extKnobRow) {
        BT_SetKnobAssign(-1);
        snprintf(g_extKnobTitle, sizeof g_extKnobTitle, "External\nBox%d", row - 1);
        NB_Create(nb_engsetup_rttly_router_externalboxassign, g_extKnobTitle);
        // Box buttons are numbered 33 to 36 for rows 2 to 5, hence 31 plus the row.
        BT_SetKnobAssign(31 + row);
        g_extKnobRow = row;
    }
    const int fields[3] = {RTTLY_EXT_SOURCE, RTTLY_EXT_DEST, RTTLY_EXT_LEVEL};
    for (int k = 0; k < 3; ++k) {
        long v;
        if (leadingNumber(cell(row, fields[k]), &v))
            NB_SetDispVar(k + 1, (double)(v < 1 ? 1 : v));
    }
    const char* size = cell(row, RTTLY_EXT_SIZE);
    // Comes after the values are shown, so an unassigned box ends up with its three knobs invalid
    // whatever its cells hold.
    if (SameText(size, "No Assign"))
        for (int k = 1; k <= 3; ++k)
            NB_InvalidVar(k);
    const int widths[4] = {0, 8, 16, 32};
    for (int s = 1; s < 4; ++s)
        if (SameText(size, kExtSizes[s]))
            NB_SetMinMax(1, 1, 1025 - widths[s]);
}

// Writes one property of the selected box. The path has a space before the number ("External Box
// 1"), unlike the device names on the buttons and in the list.
void extSend(const char* word, const char* value)
{
    Net_SendCommandFormat("put %s@External Box %d%s#%s", EXTBOX, RouRouExtNowline - 1, word, value);
}

// The row a status tally fills, -1 for none.
int extTally(const char* path, const char* value)
{
    int row = -1;
    if (strstr(path, EXTBOX)) {
        // Box n sits in row n + 1, below the two switcher rows.
        for (int n = 1; n <= 4 && row < 0; ++n) {
            char box[20];
            snprintf(box, sizeof box, "External Box %d", n);
            if (strstr(path, box))
                row = n + 1;
        }
    }
    if (row >= 0) {
        int w = 0;
        while (w < 6 && !strstr(path, kExtWord[w]))
            ++w;
        switch (w) {
        case 0: putCell(row, RTTLY_EXT_SRCW, value); break;
        case 1: putCell(row, RTTLY_EXT_DSTW, value); break;
        case 2: putCell(row, RTTLY_EXT_ENABLE, value); break;
        case 3: putCell(row, RTTLY_EXT_SOURCE, shownAddress(value)); break;
        case 4: putCell(row, RTTLY_EXT_DEST, shownAddress(value)); break;
        case 5: putLevel(row, value); break;
        default: break;
        }
        // Derived again after each property, because the widths and the enable state may come in
        // any order.
        deriveSize(row);
        return row;
    }
    // What is left can be the switchers' own matrix tally, which fills rows 0 and 1. Their size
    // arrives as text and needs no deriving.
    if (!SameText(path, ROUTER "@Matrix"))
        return -1;
    EngSetupFields f(value, 5);
    if (!f.ok)
        return -1;
    row = deviceRow(f.at(0));
    if (row < 0)
        return -1;
    putCell(row, RTTLY_EXT_SIZE, f.at(1));
    putCell(row, RTTLY_EXT_SOURCE, shownAddress(f.at(2)));
    putCell(row, RTTLY_EXT_DEST, shownAddress(f.at(3)));
    putLevel(row, f.at(4));
    return row;
}

int extbox_create(int on)
{
    // Closing the page drops the subscriptions; the cells stay as they are until extPreset clears
    // them on the next opening.
    if (!on)
        return g_extSubs.removeAll();
    extPreset();
    g_extSubs.add("%s", ROUTER "@Matrix");
    for (int n = 1; n <= 4; ++n)
        for (const char* w : kExtWord)
            g_extSubs.add("%s@External Box %d%s", EXTBOX, n, w);
    for (int r = 0; r < RTTLY_EXT_ROWS; ++r)
        extShowRow(r);
    LS_SetNData(2, RTTLY_EXT_ROWS);
    for (int r = 0; r < 2; ++r)
        LS_SetHStatus(2, r, 1);
    // Each opening starts on External Box1. Setting g_extKnobRow to -1 makes extKnobs build the
    // column even if the same row was selected before.
    RouRouExtNowline = 2;
    LS_SetNowLine(2, 2);
    extButtons();
    g_extKnobRow = -1;
    extKnobs();
    EngSetup_LockButtons({33, 34, 35, 36, 49, 50, 51, 52});
    return 0;
}

int extbox_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY) {
        const char* path = text(ax);
        // Paths of the panel itself are left out first, among them the dummy tallies that
        // extButtons sends, which also contain the EXTBOX text.
        if (strstr(path, "LOCAL") || strstr(path, "Panel@Common"))
            return 0;
        const int row = extTally(path, text(bx));
        if (row < 0)
            return 0;
        extShowRow(row);
        // A tally for another row updates its list cells without disturbing the buttons and knobs
        // of the selected one.
        if (row == RouRouExtNowline) {
            extButtons();
            extKnobs();
        }
    } else if (type == LMSG_LISTSEL && (int)ax == 2) {
        const int row = (int)bx;
        if (row >= 2 && row < RTTLY_EXT_ROWS) {
            RouRouExtNowline = row;
            extButtons();
            extKnobs();
        } else {
            // A touch on a switcher row moves the line back to the box that was selected.
            LS_SetNowLine(2, RouRouExtNowline);
        }
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" EXTBOX "@Device")) {
        const char* v = text(bx);
        // Accepts exactly one digit from 1 to 4 after the name; "External Box3" selects row 4.
        if (strncmp(v, "External Box", 12) == 0 && v[12] >= '1' && v[12] <= '4' && !v[13]) {
            RouRouExtNowline = v[12] - '0' + 1;
            LS_SetNowLine(2, RouRouExtNowline);
            extKnobs();
        }
        extButtons();
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" EXTBOX "@Matrix Size")) {
        const char* v = text(bx);
        if (SameText(v, "No Assign")) {
            extSend("@Enable", "false");
        } else {
            for (int s = 1; s < 4; ++s)
                if (SameText(v, kExtSizes[s])) {
                    // The widths go out ahead of the enable, so the box is switched on with its
                    // new size already sent.
                    extSend("@Src Width", s == 1 ? "8" : s == 2 ? "16" : "32");
                    extSend("@Dst Width", "1");
                    extSend("@Enable", "true");
                }
        }
        extButtons();
    } else if (type == LMSG_KNOBVAR && (int)ax >= 1 && (int)ax <= 3) {
        char v[16];
        snprintf(v, sizeof v, "%d", (int)bx);
        extSend(kExtWord[3 + (int)ax - 1], v);
    }
    return 0;
}

}  // namespace

// ================================================================ Group Tally

namespace {

EngSetupSubs g_groupSubs;
// Button number by group, index 0 being group 1; groupShow pairs it with the bits of wk_dsp_bit.
const int kGroupButton[8] = {33, 34, 35, 36, 49, 50, 51, 52};

void groupShow()
{
    for (int g = 0; g < 8; ++g)
        BT_SetStatus(kGroupButton[g], wk_dsp_bit & (1 << g) ? BTS_ON : BTS_OFF);
}

// Toggles between one half and both halves. Switching on sends no command; switching off may have
// to drop groups.
void grouptally_sel_mode()
{
    if (!wk_GroupTall_Full) {
        wk_GroupTall_Full = 1;
        SendDummyTally("LOCAL@" GROUP "@Group Select", "true");
        return;
    }
    wk_GroupTall_Full = 0;
    SendDummyTally("LOCAL@" GROUP "@Group Select", "false");
    // With groups in both halves, leaving the mode keeps groups 1 to 4 and sends just those. If
    // one half is empty, the selection already fits and nothing is sent.
    if ((wk_dsp_bit & 0x0F) && (wk_dsp_bit & 0xF0))
        Net_SendCommandFormat("put " GROUP "@Tally Group#%s", RtTly_GroupValue(wk_dsp_bit & 0x0F).c_str());
}

// A group digit ('1' to '8') to its bit; 0 for any other.
int groupBit(char c) { return c >= '1' && c <= '8' ? 1 << (c - '1') : 0; }

// Reads a group value back into wk_dsp_bit. The text has no separator between the halves, so its
// length, and for six characters the place of the "-", tells how to split it.
void grouptally_disp(const char* v)
{
    wk_dsp_bit = 0;
    const size_t len = strlen(v);
    // Each part: a single group (second digit 0) or a range, as offsets into the value.
    struct Part {
        size_t first, last;
    } parts[2];
    int n = 0;
    // Examples by length: 3 "Gp3", 4 "Gp15", 5 "Gp1-3", 6 "Gp1-35" or "Gp15-7", 8 "Gp1-35-7".
    // Other lengths yield no part and clear the selection.
    switch (len) {
    case 3: parts[n++] = {2, 0}; break;
    case 5: parts[n++] = {2, 4}; break;
    case 4: parts[n++] = {2, 0}, parts[n++] = {3, 0}; break;
    case 6:
        if (v[3] == '-')
            parts[n++] = {2, 4}, parts[n++] = {5, 0};
        else
            parts[n++] = {2, 0}, parts[n++] = {3, 5};
        break;
    case 8: parts[n++] = {2, 4}, parts[n++] = {5, 7}; break;
    default: break;
    }
    // Two parts mean that both halves are in use, so the page follows into that mode. The flag is
    // 0 here, so the call takes the switching-on path and sends nothing.
    if (n == 2 && !wk_GroupTall_Full)
        grouptally_sel_mode();
    for (int i = 0; i < n; ++i) {
        const char a = v[parts[i].first];
        if (!parts[i].last) {
            // "Gp0" stands for no group and adds no bit.
            if (a == '0')
                continue;
            if (!groupBit(a))
                return;
            wk_dsp_bit |= groupBit(a);
            continue;
        }
        const char b = v[parts[i].last];
        if (!groupBit(a) || !groupBit(b))
            return;
        for (char c = a; c <= b; ++c)
            wk_dsp_bit |= groupBit(c);
    }
    groupShow();
}

// Opens with one-half mode off and the buttons showing the bits still held from earlier; the
// subscription's tally then brings them up to date.
int group_create(int on)
{
    if (!on)
        return g_groupSubs.removeAll();
    g_groupSubs.add("%s", GROUP "@Tally Group");
    wk_GroupTall_Full = 0;
    SendDummyTally("LOCAL@" GROUP "@Group Select#false");
    groupShow();
    EngSetup_LockButtons({33, 34, 35, 36, 37, 49, 50, 51, 52, 53});
    return 0;
}

int group_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == MSG_TALLY && ax && strstr((const char*)ax, GROUP "@Tally Group")) {
        grouptally_disp(text(bx));
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" GROUP "@Tally Group")) {
        const char* v = text(bx);
        if (strncmp(v, "Gp", 2) == 0 && groupBit(v[2]) && !v[3]) {
            const int g = v[2] - '0';
            // With nothing selected the pressed "Gp" text is already a complete value. Otherwise
            // the press is worked into the held bits, which change only when the tally comes back.
            const std::string value = wk_dsp_bit ? RtTly_GroupValue(RtTly_GroupPress(wk_dsp_bit, g, wk_GroupTall_Full))
                                                 : std::string(v);
            Net_SendCommandFormat("put " GROUP "@Tally Group#%s", value.c_str());
        }
        // Returns the buttons to the held bits after a touch, so a press does not show as a
        // selection before it is reported.
        groupShow();
    } else if (type == LMSG_BTNSEL && IsPath(ax, "LOCAL@" GROUP "@Group Select")) {
        grouptally_sel_mode();
    }
    return 0;
}

}  // namespace

// Finds the single run of groups in one half (0 for groups 1 to 4, 1 for 5 to 8). Returns its
// length, 0 for an empty half or -1 for a half with a gap; first and last are set only for a
// positive result. Bits 0x0E in half 0 give first 2, last 4 and return 3.
int grouptally_assign_info(int bits, int half, int* first, int* last)
{
    const int nib = (bits >> (4 * half)) & 0x0F;
    if (!nib)
        return 0;
    int a = 0;
    while (!(nib & (1 << a)))
        ++a;
    int b = a;
    while (b + 1 < 4 && (nib & (1 << (b + 1))))
        ++b;
    // Bits left above the run mean a second run: groups 1, 2 and 4 (0x0B) leave 0x0B >> 2 = 2,
    // which can't be written as one range.
    if (nib >> (b + 1))
        return -1;
    *first = a + 1 + 4 * half;
    *last = b + 1 + 4 * half;
    return b - a + 1;
}

// The inverse of grouptally_disp: bits 0x71 give "Gp" then "1" then "5-7", so "Gp15-7". An empty
// or gapped half adds nothing, and if neither half adds text the result is "Gp0".
std::string RtTly_GroupValue(int bits)
{
    std::string v = "Gp";
    for (int h = 0; h < 2; ++h) {
        int a, b;
        if (grouptally_assign_info(bits, h, &a, &b) <= 0)
            continue;
        v += std::to_string(a);
        if (b > a)
            v += "-" + std::to_string(b);
    }
    return v.size() == 2 ? "Gp0" : v;
}

// Gives the bits after pressing group g, keeping each half a single run. The press shrinks,
// extends or replaces the run in its own half; the other half survives only in full mode and only
// if it is itself one run.
int RtTly_GroupPress(int bits, int g, bool full)
{
    const int half = (g - 1) / 4;
    int a = 0, b = 0;
    const int count = grouptally_assign_info(bits, half, &a, &b);
    int lo = g, hi = g;  // the own half's new range; lo 0 for none
    // From groups 1 to 3: pressing 1 leaves 2 to 3, pressing 3 leaves 1 to 2, pressing 4 extends
    // to 1 to 4, and pressing 2, inside the run, cuts it to 1. A group not next to the run
    // replaces it: from 1 to 2, pressing 4 leaves 4 alone.
    if (count > 0) {
        if (a == g && b == g)
            lo = hi = 0;
        else if (g == a && a < b)
            lo = a + 1, hi = b;
        else if (g == b && b > a)
            lo = a, hi = b - 1;
        else if (g == a - 1)
            lo = g, hi = b;
        else if (g == b + 1)
            lo = a, hi = g;
        else if (a < g && g < b)
            lo = a, hi = g - 1;
    }
    int own = 0;
    // A lo of 0 skips the loop, so pressing the only group of a half clears that half.
    for (int i = lo; lo && i <= hi; ++i)
        own |= 1 << (i - 1);
    const int otherMask = half ? 0x0F : 0xF0;
    int other = 0;
    int oa, ob;
    if (full && grouptally_assign_info(bits, 1 - half, &oa, &ob) > 0)
        other = bits & otherMask;
    return own | other;
}

// Forgets all the values held for these pages without touching lists, buttons or subscriptions.
// With the records blank, sendMatrix writes nothing until a new matrix tally arrives.
void RtTly_RouterReset()
{
    memset(RouterMatrix, 0, sizeof RouterMatrix);
    RouterMatrixSelect = 0;
    RouterZbusNameGp = 0;
    memset(RouRouExtStatus, 0, sizeof RouRouExtStatus);
    // 2 and not 0, as the first two rows are switchers and box rows start here.
    RouRouExtNowline = 2;
    wk_dsp_bit = 0;
    wk_GroupTall_Full = 0;
}

// ================================================================ pages

ProcDef pc_engsetup_rttly_router = {router_proc, router_create};
ProcDef pc_engsetup_rttly_router_externalboxassign = {extbox_proc, extbox_create};
ProcDef pc_engsetup_rttly_grouptally = {group_proc, group_create};

// The knob slot comes before the buttons: a remembered knob owner builds its knobs with the
// buttons, which the empty knob table would take down again.
const PageRecord PageRows_RtTlyRouter[] = {
    PAGE_GROUP_ROW(RTTLY_ROUTER_PAGE, PAGE_NAMES("Engineering Setup", "Router/Tally", "Router"), ENGSETUP_RTTLY_MAIN(1),
                   PAGE_LS(ls_engsetup_rttly_router), PAGE_NB(nb_non), PAGE_BT(bt_engsetup_rttly_router),
                   PAGE_PC(pc_engsetup_rttly_router)),
    PAGE_GROUP_ROW(RTTLY_EXTBOX_PAGE,
                   PAGE_NAMES("Engineering Setup", "Router/Tally", "Router", "External Box Assign"),
                   ENGSETUP_RTTLY_SUB(RTTLY_ROUTER_PAGE, 1), PAGE_LS(ls_engsetup_rttly_router_externalboxassign),
                   PAGE_NB(nb_non), PAGE_BT(bt_engsetup_rttly_router_externalboxassign),
                   PAGE_PC(pc_engsetup_rttly_router_externalboxassign)),
    PAGE_GROUP_ROW(RTTLY_GROUP_PAGE, PAGE_NAMES("Engineering Setup", "Router/Tally", "Group Tally"),
                   ENGSETUP_RTTLY_MAIN(2), PAGE_LS(ls_non), PAGE_NB(nb_non), PAGE_BT(bt_engsetup_rttly_grptly),
                   PAGE_PC(pc_engsetup_rttly_grouptally)),
    PAGE_ROWS_END,
};
