// External Bus Link (0x73210003): the 64 links, each a master bus following a linked destination
// of a link matrix. Knob 2 chooses the current link's matrix (marked yellow until the tally comes
// back), Link Matrix Set sends the row with it, Clear clears the link.
#include "pages/pnlsetup/buslink.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/busnames.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/netlink.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/engsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/nb.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Keeps the link rows, matrix rows and bus-name tables shared by the External Bus Link pages, and
// runs the page that lists all 64 links. Tallies are stored as text fields by rowTally; the
// display functions then combine a link's matrix and position with that matrix's window start to
// find the number and name to show. The name tables and row numbers must be set by
// buslink_set_busname and buslink_init1 before rows are displayed. On this page knob 2 writes a
// chosen matrix straight into the stored row, and Dmatrix keeps the last reported one for
// comparison.
BuslinkName Buslink_MasterBusName[BUSLINK_MASTERS];
BuslinkName Buslink_SrcName[BUSLINK_ZBUS];
BuslinkName Buslink_DstName[BUSLINK_ZBUS];
char Buslink_LinkSt[BUSLINK_LINKS][BUSLINK_LINK_FIELDS][BUSLINK_TEXT];
char Buslink_Matrix[BUSLINK_MATRICES][BUSLINK_MATRIX_FIELDS][BUSLINK_TEXT];
char Dmatrix[BUSLINK_LINKS][BUSLINK_TEXT];
// Counted from 0 and kept when the page is left, so the page opens on the same link again.
int PanConExtNowline = 0;
const char PanConExtPagepath[] = "Engineering Setup@Panel@Config@External Bus Link";

namespace {
const char kUndefined[] = "Undefined";
const char kDash[] = "-";
const char kBlank[] = " ";
const char kLinkRow[] = "@Ext Link Bus Assign";
const char kMatrixRow[] = "@Ext Link Matrix Assign";

// The gate before each number(): null, empty, blank and signed texts all fail it, so a number read
// after it cannot be negative. The cast is needed because isdigit is undefined for negative char
// values.
bool digitFirst(const char* t) { return t && isdigit((unsigned char)t[0]); }
long number(const char* t) { return strtol(t, nullptr, 10); }
const char* orEmpty(const char* t) { return t ? t : ""; }

void copyName(BuslinkName& row, int no, const char* name)
{
    // A null name becomes an empty one, and a long name is cut to the 63 characters that fit.
    snprintf(row.no, sizeof row.no, "%d", no);
    snprintf(row.name, sizeof row.name, "%s", orEmpty(name));
}

// The window row of position pos of matrix matrix in a Z-Bus name table (start
// field 1 for the sources, 2 for the destinations); null when there is none.
const BuslinkName* windowRow(const BuslinkName* table, int startField, const char* pos, const char* matrix)
{
    if (!digitFirst(pos) || !digitFirst(matrix))
        return nullptr;
    // A position counts from 1 within the matrix's window, and the window's start counts from 1 in
    // the whole table. Both ranges are checked here because the fields come straight from tally
    // text.
    const long m = number(matrix), p = number(pos);
    if (m < 1 || m > BUSLINK_MATRICES || p < 1 || p > BUSLINK_WINDOW)
        return nullptr;
    // startField picks which side of the matrix row is read; the caller must pass the table of the
    // same side.
    const char* start = Buslink_Matrix[m - 1][startField];
    if (!digitFirst(start))
        return nullptr;
    const long s = number(start);
    if (s < 1 || s > BUSLINK_START_MAX)
        return nullptr;
    // Two is subtracted because both numbers count from 1. With start 101 and position 5 the index
    // is 104, the row numbered 105. The largest case, 897 and 128, gives 1023, the last row of the
    // table.
    return &table[s + p - 2];
}
const char* windowText(const BuslinkName* table, int startField, const char* pos, const char* matrix, bool name)
{
    const BuslinkName* r = windowRow(table, startField, pos, matrix);
    return r ? (name ? r->name : r->no) : nullptr;
}

// A row tally of the group: the fields of a value of exactly count fields after
// the item's whole path, its first field a number 1 to rows copied into table
// row n - 1. n, or 0.
int rowTally(const char* path, const char* value, const char* item, int count, int rows, char* table)
{
    // The path has to equal the item's path in full, so a longer path that merely begins with it
    // is not taken.
    char want[128];
    snprintf(want, sizeof want, "%s%s", PanConExtPagepath, item);
    if (!path || strcmp(path, want) != 0 || !value)
        return 0;
    // Sized for a link row, the longer of the two kinds: five fields of 64 characters. The pointer
    // array has one more place than the fields, so that a surplus field makes the count differ.
    char buf[BUSLINK_LINK_FIELDS * BUSLINK_TEXT];
    char* f[BUSLINK_LINK_FIELDS + 1];
    snprintf(buf, sizeof buf, "%s", value);
    if (SplitVars(buf, f, count + 1) != count || !digitFirst(f[0]))
        return 0;
    const long n = number(f[0]);
    if (n < 1 || n > rows)
        return 0;
    // The table is addressed as one flat run of 64-character cells. For a link row with n 3, field
    // 1 lies at cell 2 * 5 + 1 = 11, which is byte 704. Nothing is written before all checks have
    // passed, so a refused tally leaves the table as it was.
    for (int i = 0; i < count; ++i)
        snprintf(table + ((n - 1) * count + i) * BUSLINK_TEXT, BUSLINK_TEXT, "%s", f[i]);
    return (int)n;
}
}  // namespace

void buslink_set_busname()
{
    // On switcher types 512 and 1024 the monitor buses are left out and the names after them move
    // up. If the third bus is a monitor, the fourth is stored in row 2 with number 3. The other
    // types keep each bus at its own number.
    const bool noMon = SYS_TargetSwrType == 512 || SYS_TargetSwrType == 1024;
    int k = 0;
    // BUS_ExtMaster is read from index 1 to 128, while the page's table starts at 0.
    for (int e = 1; e <= BUSLINK_MASTERS; ++e) {
        const char* name = orEmpty(BUS_ExtMaster[e]);
        if (!noMon)
            copyName(Buslink_MasterBusName[e - 1], e, name);
        else if (!strstr(name, "MON")) {
            copyName(Buslink_MasterBusName[k], k + 1, name);
            ++k;
        }
    }
    // The rows freed by the left-out names get a number and an empty name, so nothing from an
    // earlier fill remains at the end.
    if (noMon)
        for (; k < BUSLINK_MASTERS; ++k)
            copyName(Buslink_MasterBusName[k], k + 1, "");
    for (int i = 0; i < BUSLINK_ZBUS; ++i) {
        copyName(Buslink_SrcName[i], i + 1, BUS_ZBusSrc[i]);
        copyName(Buslink_DstName[i], i + 1, BUS_ZBusDst[i]);
    }
}

void buslink_init1()
{
    // Writing field 0 makes each row count as entered for rowEntered, even before its first tally;
    // the other fields stay as they were.
    for (int i = 0; i < BUSLINK_LINKS; ++i)
        snprintf(Buslink_LinkSt[i][0], BUSLINK_TEXT, "%d", i + 1);
}

const char* buslink_get_masterbusname(const char* text)
{
    if (!digitFirst(text))
        return nullptr;
    const long n = number(text);
    if (n == 0)
        return kUndefined;
    // The digit test has excluded negative numbers and 0 has returned above, so n - 1 is a valid
    // index here. The result points into the shared table and changes with the next
    // buslink_set_busname.
    return n <= BUSLINK_MASTERS ? Buslink_MasterBusName[n - 1].name : nullptr;
}

const char* buslink_get_srcno(const char* pos, const char* matrix)
{
    // The four lookups differ just in the table, the matching start field (1 for sources, 2 for
    // destinations) and whether the number or the name of the row is returned.
    return windowText(Buslink_SrcName, 1, pos, matrix, false);
}
const char* buslink_get_srcname(const char* pos, const char* matrix)
{
    return windowText(Buslink_SrcName, 1, pos, matrix, true);
}
const char* buslink_get_dstno(const char* pos, const char* matrix)
{
    return windowText(Buslink_DstName, 2, pos, matrix, false);
}
const char* buslink_get_dstname(const char* pos, const char* matrix)
{
    return windowText(Buslink_DstName, 2, pos, matrix, true);
}

int buslink_cmdvar_rangechk(const char* text)
{
    if (!digitFirst(text))
        return 0;
    const long n = number(text);
    // long may be wider than int, so values above the int range become 0 instead of being cut. In
    // a put command an unset field thus goes out as 0.
    return n > 0 && n <= 0x7fffffff ? (int)n : 0;
}

void buslink_link_listdisp(int list, int link, int row)
{
    if (link < 0 || link >= BUSLINK_LINKS)
        return;
    // The columns are not in field order: the master bus is field 2 but column 1, and the matrix
    // is field 1 but column 2.
    char(&f)[BUSLINK_LINK_FIELDS][BUSLINK_TEXT] = Buslink_LinkSt[link];
    LS_SetData(list, 0, row, f[0]);
    const char* master = buslink_get_masterbusname(f[2]);
    LS_SetData(list, 1, row, master ? master : "");
    // A matrix of 0 shows "-", 1 to 8 shows the number and anything higher a blank. If the field
    // holds no number yet, the cell is left untouched.
    if (digitFirst(f[1])) {
        const long m = number(f[1]);
        LS_SetData(list, 2, row, m == 0 ? kDash : m <= BUSLINK_MATRICES ? f[1] : kBlank);
    }
    const char* no = kBlank;
    const char* name = kBlank;
    // Three outcomes for the destination. With position and matrix both in range it is looked up;
    // with either of them 0 it reads "Undefined"; otherwise both cells stay blank. For position 5
    // in matrix 2, whose destination start is 129, the cells show number 133 and its name.
    if (digitFirst(f[3]) && digitFirst(f[1])) {
        const long l = number(f[3]), m = number(f[1]);
        if (l >= 1 && l <= BUSLINK_WINDOW && m >= 1 && m <= BUSLINK_MATRICES) {
            no = buslink_get_dstno(f[3], f[1]);
            name = buslink_get_dstname(f[3], f[1]);
            // The lookup gives null while the matrix has no usable start, for example before its
            // first tally. The number cell is then blank and the name "Undefined".
            no = no ? no : kBlank;
            name = name ? name : kUndefined;
        } else if (l == 0 || m == 0) {
            name = kUndefined;
        }
    }
    LS_SetData(list, 3, row, no);
    LS_SetData(list, 4, row, name);
}

void buslink_matrix_listdisp(int list, int matrix)
{
    if (matrix < 0 || matrix >= BUSLINK_MATRICES)
        return;
    char(&f)[BUSLINK_MATRIX_FIELDS][BUSLINK_TEXT] = Buslink_Matrix[matrix];
    LS_SetData(list, 0, 0, f[0]);
    // Both sides are shown by the same loop: the source start is field 1 in columns 1 and 2, the
    // destination start is field 2 in columns 3 and 4.
    const BuslinkName* tables[] = {Buslink_SrcName, Buslink_DstName};
    for (int side = 0; side < 2; ++side) {
        const char* start = f[1 + side];
        if (!digitFirst(start))
            continue;
        const long s = number(start);
        const int column = 1 + 2 * side;
        // A start of 0 shows "Undefined". The upper limit here is the table size, 1024, not the
        // highest window start, because a single name is looked up and not a whole window.
        if (s == 0) {
            LS_SetData(list, column, 0, kBlank);
            LS_SetData(list, column + 1, 0, kUndefined);
        } else if (s <= BUSLINK_ZBUS) {
            LS_SetData(list, column, 0, start);
            LS_SetData(list, column + 1, 0, tables[side][s - 1].name);
        } else {
            LS_SetData(list, column, 0, kBlank);
            LS_SetData(list, column + 1, 0, kBlank);
        }
    }
    // The level follows the same rule as a matrix number: "-" for 0, the number for 1 to 8, blank
    // above that.
    if (digitFirst(f[3])) {
        const long l = number(f[3]);
        LS_SetData(list, 5, 0, l == 0 ? kDash : l <= BUSLINK_MATRICES ? f[3] : kBlank);
    }
}

int buslink_link_tally(const char* path, const char* value)
{
    // The item texts, field counts and row counts passed here decide the layout that rowTally
    // writes, so they must agree with the dimensions of the target array.
    return rowTally(path, value, kLinkRow, BUSLINK_LINK_FIELDS, BUSLINK_LINKS, &Buslink_LinkSt[0][0][0]);
}
int buslink_matrix_tally(const char* path, const char* value)
{
    return rowTally(path, value, kMatrixRow, BUSLINK_MATRIX_FIELDS, BUSLINK_MATRICES, &Buslink_Matrix[0][0][0]);
}

// A null path is ignored as well, so callers can use the path afterwards without a test of their
// own.
bool buslink_ignored(const char* path) { return !path || strstr(path, "LOCAL") || strstr(path, "Panel@Common"); }

ListDef ls_engsetup_panel_config_extbuslink[] = {
    LS_ROW(1, 5, 15, 100, 76, LS_COLS("Link", "Master Bus", "Matrix", "Linked", "Destination"),
           LS_COLS(50, 180, 50, 50, 100), LS_COLS(1, 999, 999, 999, 999), 0, 1, 0, 76, 428, 0),
    LS_END,
};
// The two set buttons act on the current link through send(); the jumps lead to the sub-pages, and
// Link Bus Adjust opens on the link that is current here.
ButtonDef bt_engsetup_panel_config_extbuslink[] = {
    BT_BUTTON(49, "Link\nMatrix Set", nullptr, BTT_EXECUTE, BT_GRID(49),
              "LOCAL@Engineering Setup@Panel@Config@External Bus Link@Link Matrix Set#*"),
    BT_JUMPTO(50, "Link Matrix\nAdjust", nullptr, BT_GRID(50), "73210004"),
    BT_JUMPTO(52, "Link Bus\nAdjust", nullptr, BT_GRID(52), "73210006"),
    BT_BUTTON(54, "Clear", nullptr, BTT_EXECUTE, BT_GRID(54),
              "LOCAL@Engineering Setup@Panel@Config@External Bus Link@Clear#*"),
    BT_END,
};
// Both knobs are made by extbuslink_create when the page is not locked.
KnobDef nb_engsetup_panel_config_extbuslink[] = {
    NB_ROW(1, "Link No", NBF_INT, 1, 64, "Panel@Common@Knob0", 15),
    NB_ROW(2, "Link Matrix", NBF_INT, 1, 8, "Panel@Common@Knob1", 15),
    NB_END,
};
// The table for a locked page: links can still be looked through, but there is no knob to choose a
// matrix with.
KnobDef nb_engsetup_panel_config_extbuslink2[] = {
    NB_ROW(1, "Link No", NBF_INT, 1, 64, "Panel@Common@Knob0", 15),
    NB_END,
};
// The page's knob column stands empty until the page makes its own.
static KnobDef nb_engsetup_panel_config_extbuslink_none[] = {NB_END};

namespace {

void subscribe(const char* verb)
{
    // Links and matrices are subscribed together because a link row cannot show its destination
    // without the window start of its matrix.
    Net_SendCommandFormat("%s %s%s", verb, PanConExtPagepath, kLinkRow);
    Net_SendCommandFormat("%s %s%s", verb, PanConExtPagepath, kMatrixRow);
}

// Whether link row r has been entered (field 0 holds r + 1), and its matrix 1
// to 8 or 0.
bool rowEntered(int r) { return digitFirst(Buslink_LinkSt[r][0]) && number(Buslink_LinkSt[r][0]) == r + 1; }
int rowMatrix(int r)
{
    // Gives 0 for a field without a number as well as for one out of range, so callers can treat 0
    // as "no matrix to show".
    if (!digitFirst(Buslink_LinkSt[r][1]))
        return 0;
    const long m = number(Buslink_LinkSt[r][1]);
    return m >= 1 && m <= BUSLINK_MATRICES ? (int)m : 0;
}

void markMatrixCells(int r, int status)
{
    // Columns 2 to 4 are the matrix, the linked number and the destination name. The last two are
    // derived from the matrix, so they are marked along with it.
    for (int c = 2; c <= 4; ++c)
        LS_SetStatus(1, c, r, status);
}

// Knob 2 from row r: its matrix, or no value.
void showMatrixKnob(int r)
{
    // Reads the stored row, so a matrix chosen but not yet sent is shown on the knob again when
    // the operator returns to that link.
    if (rowEntered(r) && rowMatrix(r))
        NB_SetVar(2, rowMatrix(r));
    else
        NB_InvalidVar(2);
}

void selectRow(int r, bool fromList)
{
    if (r < 0 || r >= BUSLINK_LINKS)
        return;
    // The current link is set first and then the control that was not moved is brought into step,
    // followed by knob 2 for the new row.
    PanConExtNowline = r;
    if (fromList) {
        NB_SetVar(1, r + 1);
    } else {
        LS_SetNowLine(1, r);
    }
    showMatrixKnob(r);
}

void chooseMatrix(int v)
{
    // The change goes straight into the stored link row; that is where the display and send() pick
    // it up. It stays until a tally for this link overwrites it.
    const int r = PanConExtNowline;
    if (v < 1 || v > BUSLINK_MATRICES || !rowEntered(r))
        return;
    snprintf(Buslink_LinkSt[r][1], BUSLINK_TEXT, "%d", v);
    // Compared with the last reported matrix, so turning the knob from 2 to 3 marks the cells and
    // turning it back to 2 clears them without anything being sent.
    markMatrixCells(r, strcmp(Buslink_LinkSt[r][1], Dmatrix[r]) != 0 ? LST_YELLOW : LST_NORMAL);
}

void linkTally(int n)
{
    const int r = n - 1;
    // The tally has already replaced the stored row, including any matrix chosen but not sent.
    buslink_link_listdisp(1, r, r);
    // The reported matrix is the row's own again: its marks go.
    markMatrixCells(r, LST_NORMAL);
    // The reported matrix becomes the new reference for chooseMatrix. It is copied for each link,
    // not just the current one, since the operator can move to any row later.
    snprintf(Dmatrix[r], BUSLINK_TEXT, "%s", Buslink_LinkSt[r][1]);
    if (r == PanConExtNowline && digitFirst(Buslink_LinkSt[r][1])) {
        // Knob 2 follows just for the current link. A matrix of 0 leaves it without a value, and a
        // number above 8 does not change it.
        if (rowMatrix(r))
            NB_SetVar(2, rowMatrix(r));
        else if (number(Buslink_LinkSt[r][1]) == 0)
            NB_InvalidVar(2);
    }
}

void matrixTally(int m)
{
    // A matrix's window start decides the destination of each link that uses it, so those rows are
    // built again. Rows with a matrix chosen but not sent are included, because the stored field
    // is compared.
    for (int r = 0; r < BUSLINK_LINKS; ++r)
        if (digitFirst(Buslink_LinkSt[r][1]) && number(Buslink_LinkSt[r][1]) == m)
            buslink_link_listdisp(1, r, r);
}

void send(bool clear)
{
    // The row is taken from the list cursor and then made the current link, so the command
    // concerns the line the operator sees marked.
    const int now = LS_GetNowLine(1);
    if (now < 0 || now >= BUSLINK_LINKS)
        return;
    PanConExtNowline = now;
    if (!rowEntered(now))
        return;
    char(&f)[BUSLINK_LINK_FIELDS][BUSLINK_TEXT] = Buslink_LinkSt[now];
    // Clear needs just the link number; the cleared row is shown when its tally arrives.
    if (clear) {
        Net_SendCommandFormat("put %s@Clear#%s", PanConExtPagepath, f[0]);
        return;
    }
    // The whole row is sent, with the matrix repeated as fifth field. Link 3 with matrix 2, master
    // bus 10 and destination 5 goes out as "3,2,10,5,2"; a field without a number is sent as 0.
    Net_SendCommandFormat("put %s%s#%d,%d,%d,%d,%d", PanConExtPagepath, kLinkRow, buslink_cmdvar_rangechk(f[0]),
                          buslink_cmdvar_rangechk(f[1]), buslink_cmdvar_rangechk(f[2]), buslink_cmdvar_rangechk(f[3]),
                          buslink_cmdvar_rangechk(f[1]));
}

int extbuslink_create(int on)
{
    if (!on) {
        subscribe("remove");
        return 1;
    }
    // Names and row numbers come before the display loop, which reads both. Link and matrix rows
    // stored earlier are shown at once and refreshed by the tallies that follow.
    buslink_set_busname();
    buslink_init1();
    subscribe("add");
    for (int r = 0; r < BUSLINK_LINKS; ++r)
        buslink_link_listdisp(1, r, r);
    LS_SetNData(1, BUSLINK_LINKS);
    LS_SetNowLine(1, PanConExtNowline);
    // The cursor is read back after it was set, and if the list reports a valid row, that row is
    // the one the knobs are set from.
    const int now = LS_GetNowLine(1);
    if (now >= 0 && now < BUSLINK_LINKS)
        PanConExtNowline = now;
    // The page record holds an empty knob table, so the knobs are made here, where the lock state
    // is known. They must exist before NB_SetVar gives them their values.
    if (EngSetup_Locked()) {
        NB_Create(nb_engsetup_panel_config_extbuslink2, "");
        EngSetup_LockButtons({49, 54});
    } else {
        NB_Create(nb_engsetup_panel_config_extbuslink, "");
    }
    NB_SetVar(1, PanConExtNowline + 1);
    if (rowMatrix(PanConExtNowline))
        NB_SetVar(2, rowMatrix(PanConExtNowline));
    return 0;
}

int extbuslink_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        const char* path = (const char*)ax;
        const char* value = (const char*)bx;
        if (buslink_ignored(path))
            break;
        // Each parser returns 0 for a path that is not its own, so the value is offered to both in
        // turn. A tally that neither takes causes no redraw.
        if (const int n = buslink_link_tally(path, value))
            linkTally(n);
        else if (const int m = buslink_matrix_tally(path, value))
            matrixTally(m);
        else
            break;
        LS_RedrawData(1);
        break;
    }
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            selectRow((int)bx, true);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            selectRow((int)bx - 1, false);
        else if ((int)ax == 2)
            chooseMatrix((int)bx);
        else
            break;
        // Redisplays the current row after either knob: a newly chosen matrix changes its number,
        // the linked number and the destination name.
        buslink_link_listdisp(1, PanConExtNowline, PanConExtNowline);
        LS_RedrawData(1);
        break;
    case LMSG_BTNSEL: {
        const char* path = (const char*)ax;
        if (!path || !strstr(path, "LOCAL"))
            break;
        // Matched by part of the path, because the button paths carry the page's prefix and a
        // tail.
        if (strstr(path, "@Link Matrix Set"))
            send(false);
        else if (strstr(path, "@Clear"))
            send(true);
        break;
    }
    default: break;
    }
    return 0;
}

}  // namespace

// The page record below refers to this pair: the message handler first, then the function for
// entry and exit.
ProcDef pc_engsetup_panel_config_extbuslink = {extbuslink_proc, extbuslink_create};

const PageRecord PageRows_PnlBusLink[] = {
    PAGE_GROUP_ROW(BUSLINK_PAGE,
                   PAGE_NAMES("Engineering Setup", "Panel", "Config", "Link/Program Button", "External Bus Link"),
                   ENGSETUP_PANEL_SUB(0x73210000, 1), PAGE_LS(ls_engsetup_panel_config_extbuslink),
                   PAGE_BT(bt_engsetup_panel_config_extbuslink), PAGE_NB(nb_engsetup_panel_config_extbuslink_none),
                   PAGE_PC(pc_engsetup_panel_config_extbuslink)),
    PAGE_ROWS_END,
};
