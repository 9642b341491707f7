// Engineering Setup > System > Format > Aspect, Switcher Aspect and FXU Aspect.
#include "pages/syssetup/aspect.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/message.h"
#include "base/netlink.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/sysconf_tables.h"
#include "util/runner.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Keeps the screen aspects of switcher sections and effects-unit channels, each in an edit copy
// and a tally copy, and serves three pages from them. Presses change the edit copy, the diff
// functions mark what differs from the tally copy, and Execute on the line page sends both tables.
// ALine holds one row per switcher with its units; its aspect is derived by aline_aspect_complete,
// which has to run after a change to either table and before the marks are drawn. g_page tells the
// shared controller which page is up.
AspectLineEntry ALine[ALINE_ROWS], ALine_tly[ALINE_ROWS];
SwitcherAspectEntry SwrAspect[SWRASPECT_ROWS], SwrAspect_tly[SWRASPECT_ROWS];
FxuAspectEntry FxuAspect[FXUASPECT_ROWS], FxuAspect_tly[FXUASPECT_ROWS];
// Max is the number of rows filled and Select the chosen row, -1 for none. Chg is nonzero while an
// edit differs from its tally; the Clear and Execute buttons depend on all three Chg flags.
int ALineMax = 0, ALineSelect = -1, ALine_Chg = 0;
int SwrAspectMax = 0, SwrAspectSelect = -1, SwrAspect_Chg = 0;
int FxuAspectMax = 0, FxuAspectSelect = -1, FxuAspect_Chg = 0;

#define FMT_PATH "Engineering Setup@System@Format@"

namespace {
const char kSwrAspect[] = FMT_PATH "Switcher Aspect";
const char kFxuAspect[] = FMT_PATH "FXU Aspect";
// These three paths stay inside the page: aspect_proc acts on them, and what goes to the daemon
// are the two table paths above.
const char kLineBtn[] = "LOCAL@Aspect@Screen Aspect";
const char kClearBtn[] = "LOCAL@Aspect@Clear";
const char kExecuteBtn[] = "LOCAL@Aspect@Execute";
// The section and channel buttons' paths.
#define SA "LOCAL@" FMT_PATH "Switcher Aspect@"
#define FA "LOCAL@" FMT_PATH "FXU Aspect@"
// The position in this array is the index into aspect[] of the row, and that index plus 1 is the
// field number in kSwr.
const char* const kSwrBtn[5] = {SA "M/E-1", SA "M/E-2", SA "M/E-3", SA "P/P", SA "User"};
const char* const kFxuBtn[4] = {FA "CH1", FA "CH2", FA "CH3", FA "CH4"};

const char kIndepend[] = "Independ";
const char kNone[] = "--";
const char kExecText[] = "This operation will cause the screen aspect\nratio to be changed.\n\nContinue?";

// Field numbers of kLine, in the order of its offsets. A new field has to be added at the same
// place in both.
enum { L_SWR, L_FXU1, L_FXU2, L_FXU3, L_FXU4, L_ASPECT };

// Describes the table so that the EngSetup helpers can reach a field by number in either copy.
// Offsets and sizes must follow the struct; field 0 is the name rows are found by.
const EngSetupTable kLine = {
    (char*)ALine, (char*)ALine_tly, (int)sizeof(AspectLineEntry), ALINE_ROWS, &ALineMax, &ALineSelect, 6,
    {(int)offsetof(AspectLineEntry, swr), (int)offsetof(AspectLineEntry, fxu[0]),
     (int)offsetof(AspectLineEntry, fxu[1]), (int)offsetof(AspectLineEntry, fxu[2]),
     (int)offsetof(AspectLineEntry, fxu[3]), (int)offsetof(AspectLineEntry, aspect)},
    {16, 16, 16, 16, 16, 16},
    '-',
};
const EngSetupTable kSwr = {
    (char*)SwrAspect, (char*)SwrAspect_tly, (int)sizeof(SwitcherAspectEntry), SWRASPECT_ROWS, &SwrAspectMax,
    &SwrAspectSelect, 6,
    {(int)offsetof(SwitcherAspectEntry, name), (int)offsetof(SwitcherAspectEntry, aspect[0]),
     (int)offsetof(SwitcherAspectEntry, aspect[1]), (int)offsetof(SwitcherAspectEntry, aspect[2]),
     (int)offsetof(SwitcherAspectEntry, aspect[3]), (int)offsetof(SwitcherAspectEntry, aspect[4])},
    {16, 8, 8, 8, 8, 8},
    '-',
};
// Field 0 is the unit's name and fields 1 to 4 are its channels, the numbers used by the list
// columns and by differsFromFirst.
const EngSetupTable kFxu = {
    (char*)FxuAspect, (char*)FxuAspect_tly, (int)sizeof(FxuAspectEntry), FXUASPECT_ROWS, &FxuAspectMax,
    &FxuAspectSelect, 5,
    {(int)offsetof(FxuAspectEntry, name), (int)offsetof(FxuAspectEntry, ch[0]), (int)offsetof(FxuAspectEntry, ch[1]),
     (int)offsetof(FxuAspectEntry, ch[2]), (int)offsetof(FxuAspectEntry, ch[3])},
    {16, 8, 8, 8, 8},
    '-',
};

// The page on screen.
enum Which { W_LINE, W_SWR, W_FXU };
Which g_page = W_LINE;

// The row counts are cut to the capacity of the arrays, so a loop up to them stays inside the
// tables.
int lines() { return ALineMax < ALINE_ROWS ? ALineMax : ALINE_ROWS; }
int swrs() { return SwrAspectMax < SWRASPECT_ROWS ? SwrAspectMax : SWRASPECT_ROWS; }
int fxus() { return FxuAspectMax < FXUASPECT_ROWS ? FxuAspectMax : FXUASPECT_ROWS; }

void set(char* field, size_t size, const char* value) { qlx_strncpy(field, value ? value : "", (unsigned)size); }
// Takes the size from the field itself, so field must be an array or a reference to one; a char
// pointer would give the size of the pointer.
#define SET(field, value) set(field, sizeof(field), value)

// A null value is no aspect. "Independ" is not one either and is tested apart where it is allowed.
bool isAspect(const char* v) { return v && (strcmp(v, "16:9") == 0 || strcmp(v, "4:3") == 0); }

// CH3 and CH4 of the unit are not in use: two-channel units and dual-processor units.
bool twoShown(const char* name) { return aspect_two_channel(name) || isDualProc_DualLink_FXU2(name); }

// Four effects-unit columns in the lines' list.
int aspectColumn() { return SysConf9444X ? 5 : 3; }

// ---------------------------------------------------------------- lists

void showLists()
{
    // The third and fourth unit columns exist in the wide form of the list alone, which createPage
    // picks by the same flag.
    const int fxuCols = SysConf9444X ? 4 : 2;
    LS_SetNData(ASPECT_LIST_LINE, lines());
    for (int r = 0; r < lines(); ++r) {
        const AspectLineEntry& e = ALine[r];
        LS_SetData(ASPECT_LIST_LINE, 0, r, e.swr);
        // In the wide list the third and fourth units are shown for SWR1; other switchers get "--"
        // there.
        for (int k = 0; k < fxuCols; ++k)
            LS_SetData(ASPECT_LIST_LINE, 1 + k, r, k < 2 || strcmp(e.swr, "SWR1") == 0 ? e.fxu[k] : kNone);
        LS_SetData(ASPECT_LIST_LINE, aspectColumn(), r, e.aspect);
    }
    LS_SetNData(ASPECT_LIST_SWR, swrs());
    EngSetup_ShowList(kSwr, ASPECT_LIST_SWR, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    LS_SetNData(ASPECT_LIST_FXU, fxus());
    EngSetup_ShowList(kFxu, ASPECT_LIST_FXU, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}});
    // Runs after EngSetup_ShowList, which writes all four channels, and covers CH3 and CH4 where
    // the unit does not use them.
    for (int r = 0; r < fxus(); ++r)
        if (twoShown(FxuAspect[r].name))
            for (int c : {3, 4})
                LS_SetData(ASPECT_LIST_FXU, c, r, kNone);
    for (int id : {ASPECT_LIST_LINE, ASPECT_LIST_SWR, ASPECT_LIST_FXU})
        LS_RedrawData(id);
}

// ---------------------------------------------------------------- marks

void aline_diff()
{
    // The field is the same in both list forms but its column is 3 or 5. The switcher and unit
    // names are not compared, as they are not edited here.
    ALine_Chg = EngSetup_Mark(kLine, ASPECT_LIST_LINE, {{aspectColumn(), L_ASPECT}});
    LS_RedrawData(ASPECT_LIST_LINE);
}

void swraspect_diff()
{
    SwrAspect_Chg = EngSetup_Mark(kSwr, ASPECT_LIST_SWR, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    LS_RedrawData(ASPECT_LIST_SWR);
}

void fxuaspect_diff()
{
    int any = EngSetup_Mark(kFxu, ASPECT_LIST_FXU, {{1, 1}, {2, 2}});
    // CH3 and CH4 of a two-channel unit keep their marks.
    for (int r = 0; r < fxus(); ++r) {
        // Their CH3 and CH4 are left out of the comparison as well, so a difference there does not
        // raise the change flag.
        if (aspect_two_channel(FxuAspect[r].name))
            continue;
        for (int c : {3, 4}) {
            const int st = EngSetup_CellStatus(kFxu, r, c);
            // One changed cell is enough to set the flag for the whole table.
            any |= st == LST_YELLOW;
            LS_SetStatus(ASPECT_LIST_FXU, c, r, st);
        }
    }
    FxuAspect_Chg = any;
    LS_RedrawData(ASPECT_LIST_FXU);
}

// ---------------------------------------------------------------- buttons

void aline_buttons()
{
    const int sel = ALineSelect;
    if (sel < 0 || sel >= lines())
        return;
    // The last argument is 1 while the edit differs from what the daemon last reported.
    EngSetup_Undecided(kLineBtn, ALine[sel].aspect, strcmp(ALine[sel].aspect, ALine_tly[sel].aspect) != 0);
    // Clear and Execute act on all three tables, so an edit made on the switcher or FXU page
    // enables them too.
    if (!EngSetup_Locked())
        EngSetup_Disable({53, 54}, ALine_Chg || SwrAspect_Chg || FxuAspect_Chg ? 0 : 1);
    EngSetup_LockButtons({33, 34, 35, 53, 54});
}

void swraspect_buttons()
{
    const int sel = SwrAspectSelect;
    if (sel < 0 || sel >= swrs())
        return;
    // Each section has its own pair of buttons and is compared on its own, so a single pair can
    // show as undecided.
    for (int k = 0; k < 5; ++k)
        EngSetup_Undecided(kSwrBtn[k], SwrAspect[sel].aspect[k],
                           strcmp(SwrAspect[sel].aspect[k], SwrAspect_tly[sel].aspect[k]) != 0);
    EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50, 51, 52});
}

void fxuaspect_buttons()
{
    const int sel = FxuAspectSelect;
    if (sel < 0 || sel >= fxus())
        return;
    for (int k = 0; k < 4; ++k)
        EngSetup_Undecided(kFxuBtn[k], FxuAspect[sel].ch[k], strcmp(FxuAspect[sel].ch[k], FxuAspect_tly[sel].ch[k]) != 0);
    EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50});
}

// CH3 and CH4 hidden for a unit that does not run them.
void fxuaspect_buttons_e()
{
    const int sel = FxuAspectSelect;
    if (sel < 0 || sel >= fxus() || EngSetup_Locked())
        return;
    // The ids below are the button pairs of CH3 (37, 38) and CH4 (49, 50).
    const int hide = twoShown(FxuAspect[sel].name) ? 1 : 0;
    for (int id : {37, 38, 49, 50})
        BT_SetCutoff(id, hide);
}

void pageButtons()
{
    if (g_page == W_LINE)
        aline_buttons();
    else if (g_page == W_SWR)
        swraspect_buttons();
    else
        fxuaspect_buttons();
}

void allMarks()
{
    // All three run together because aline_buttons reads all three flags.
    aline_diff();
    swraspect_diff();
    fxuaspect_diff();
}

// ---------------------------------------------------------------- editing

// The line's aspect, and unless v is "Independ" its switcher's sections and the channels of its
// first units (units places 0 to units - 1).
void setLine(int line, const char* v, int units)
{
    AspectLineEntry& l = ALine[line];
    SET(l.aspect, v);
    // Independ changes the line's label and nothing under it: sections and channels keep their
    // values for editing one by one.
    if (strcmp(v, kIndepend) == 0)
        return;
    // Switchers and units are found by name, since their tables have a row order of their own. The
    // loop variables are references to the arrays, which SET needs for the size.
    for (int r = 0; r < swrs(); ++r)
        if (strcmp(SwrAspect[r].name, l.swr) == 0)
            for (auto& a : SwrAspect[r].aspect)
                SET(a, v);
    // Units from place units on keep their channels, even when the line names them.
    for (int k = 0; k < units; ++k)
        for (int r = 0; r < fxus(); ++r)
            if (strcmp(FxuAspect[r].name, l.fxu[k]) == 0)
                for (auto& c : FxuAspect[r].ch)
                    SET(c, v);
}

void aline_aspect_sel(const char* v)
{
    // v must not be null, as strcmp is reached when it is no aspect; aspect_proc turns a missing
    // value into an empty text.
    const int sel = ALineSelect;
    if (sel < 0 || sel >= lines() || !(isAspect(v) || strcmp(v, kIndepend) == 0))
        return;
    // One line is set on its own, with four units for a 9444X system in 1080P 3G and two
    // otherwise. In dual-processor dual-link operation without 9444X every line takes the value.
    if (!isDualProc_DualLink() || SysConf9444X) {
        setLine(sel, v, SysConf9444X && is1080P_3G() ? 4 : 2);
    } else {
        for (int r = 0; r < lines(); ++r)
            setLine(r, v, 2);
    }
    // The marks set the change flags that aline_buttons uses for Clear and Execute, so they come
    // first. The line aspect is not derived again here, which lets a chosen Independ stand.
    allMarks();
    showLists();
    aline_buttons();
}

// Section k (0 M/E-1 ... 4 User) of the selected switcher, of every switcher in dual-processor
// dual-link operation.
void swraspect_sel(int k, const char* v)
{
    const int sel = SwrAspectSelect;
    if (sel < 0 || sel >= swrs() || !isAspect(v))
        return;
    // Section k alone is written; the other sections of each switcher stay as they are.
    for (int r = 0; r < swrs(); ++r)
        if (r == sel || isDualProc_DualLink())
            SET(SwrAspect[r].aspect[k], v);
    // The edit may have made the line mixed or uniform again, so its aspect is derived before it
    // is marked.
    aline_aspect_complete();
    aline_diff();
    swraspect_diff();
    showLists();
    swraspect_buttons();
}

void fxuaspect_sel(int k, const char* v)
{
    const int sel = FxuAspectSelect;
    if (sel < 0 || sel >= fxus() || !isAspect(v))
        return;
    // Unlike the switcher sections, a channel is set on the selected unit alone, also in dual-link
    // operation.
    SET(FxuAspect[sel].ch[k], v);
    aline_aspect_complete();
    aline_diff();
    fxuaspect_diff();
    showLists();
    fxuaspect_buttons();
}

void aline_clear_sel()
{
    // The button is on the line page, but open edits can come from any of the three, so all the
    // tables are cleared.
    EngSetup_Clear(kLine);
    EngSetup_Clear(kSwr);
    EngSetup_Clear(kFxu);
    aline_aspect_complete();
    allMarks();
    showLists();
    aline_buttons();
}

int aline_execute_core(MsgArg)
{
    // Every row is sent, changed or not, from the edit copy. The line table is not sent, as its
    // aspect follows from these two. The tally copies are left alone, so marks go away when the
    // daemon reports the new values.
    for (int r = 0; r < swrs(); ++r) {
        const SwitcherAspectEntry& e = SwrAspect[r];
        // A row goes out as its name and five sections, for example SWR1,16:9,16:9,4:3,16:9,16:9,
        // the same six fields swraspect_list_tly takes in.
        Net_SendCommandFormat("put %s#%s,%s,%s,%s,%s,%s", kSwrAspect, e.name, e.aspect[0], e.aspect[1], e.aspect[2],
                              e.aspect[3], e.aspect[4]);
    }
    for (int r = 0; r < fxus(); ++r) {
        const FxuAspectEntry& e = FxuAspect[r];
        Net_SendCommandFormat("put %s#%s,%s,%s,%s,%s", kFxuAspect, e.name, e.ch[0], e.ch[1], e.ch[2], e.ch[3]);
    }
    return 0;
}

// ---------------------------------------------------------------- page

const EngSetupTable& ownTable()
{
    // These three helpers give the table, list and row count of the page on screen, so selection
    // and knob code needs no case for each page.
    return g_page == W_LINE ? kLine : g_page == W_SWR ? kSwr : kFxu;
}
int ownList() { return g_page == W_LINE ? ASPECT_LIST_LINE : g_page == W_SWR ? ASPECT_LIST_SWR : ASPECT_LIST_FXU; }
int ownRows() { return *ownTable().count < ownTable().capacity ? *ownTable().count : ownTable().capacity; }

void afterSelect()
{
    pageButtons();
    if (g_page == W_FXU)
        fxuaspect_buttons_e();
}

void selectRow(int row, bool fromKnob)
{
    // Rows outside the table are ignored and the old selection stays.
    if (row < 0 || row >= ownRows())
        return;
    *ownTable().select = row;
    // Just the other control is moved, since the one the user touched already shows the row.
    if (fromKnob)
        LS_SetNowLine(ownList(), row);
    else
        NB_SetVar(1, row + 1);
    afterSelect();
}

int createPage(int on, Which which)
{
    if (!on)
        return 1;
    // Set before anything else, because ownTable, ownList and pageButtons all go by it.
    g_page = which;
    // Read before the list is created, as it decides the list form and the columns that showLists
    // fills.
    SysConf9444X = sysconf_is_9444x();
    // The first index follows the order of Which, the second is 1 for the form with four units.
    static ListDef* const kTables[3][2] = {
        {ls_engsetup_system_format_aline, ls_engsetup_system_format_aline_4fxu},
        {ls_engsetup_system_format_switcher, ls_engsetup_system_format_switcher_4fxu},
        {ls_engsetup_system_format_fxu, ls_engsetup_system_format_fxu_4fxu},
    };
    LS_Create(kTables[which][SysConf9444X ? 1 : 0], 0);
    Net_SendCommandFormat("read %s", kSwrAspect);
    Net_SendCommandFormat("read %s", kFxuAspect);
    // All three tables must exist before aline_aspect_complete, which looks up the switcher and
    // units of each line by name.
    aline_create();
    swraspect_create();
    fxuaspect_create();
    aline_aspect_complete();
    showLists();
    // Done after the rebuild, since the number of rows may have dropped below the old selection,
    // and before the buttons that use it.
    EngSetup_ClampSelect(ownTable(), ownList());
    allMarks();
    pageButtons();
    // An empty table still gives the knob the range 1 to 1, so its maximum does not fall below its
    // minimum.
    NB_SetMinMax(1, 1, ownRows() > 0 ? ownRows() : 1);
    NB_SetVar(1, *ownTable().select + 1);
    if (which == W_LINE)
        EngSetup_LockButtons({33, 34, 35, 53, 54});
    else if (which == W_SWR)
        EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50, 51, 52});
    else
        EngSetup_LockButtons({33, 34, 35, 36, 37, 38, 49, 50});
    // Hiding CH3 and CH4 depends on the selected unit, so it is repeated after each selection
    // through afterSelect.
    if (which == W_FXU)
        fxuaspect_buttons_e();
    return 0;
}

int aline_create_page(int on) { return createPage(on, W_LINE); }
int swraspect_create_page(int on) { return createPage(on, W_SWR); }
int fxuaspect_create_page(int on) { return createPage(on, W_FXU); }

// The section or channel of a LOCAL path, -1 when none.
int pathIndex(MsgArg ax, const char* const* paths, int n)
{
    for (int k = 0; k < n; ++k)
        if (IsPath(ax, paths[k]))
            return k;
    return -1;
}

// After a tally: the marks the page on screen shows and its buttons.
void afterTally(bool swr)
{
    // A tally changes the tally copy of the line aspect too, so the line is derived again before
    // lists and marks.
    aline_aspect_complete();
    showLists();
    if (g_page == W_LINE) {
        // The tallied table is marked before aline_buttons, which would otherwise use its old
        // change flag.
        swr ? swraspect_diff() : fxuaspect_diff();
        aline_diff();
        aline_buttons();
    } else if (g_page == W_SWR) {
        aline_diff();
        swr ? swraspect_diff() : fxuaspect_diff();
        // A tally of the other table cannot change this page's buttons, so they are refreshed for
        // its own table alone.
        if (swr)
            swraspect_buttons();
    } else {
        aline_diff();
        swr ? swraspect_diff() : fxuaspect_diff();
        if (!swr)
            fxuaspect_buttons();
    }
}

int aspect_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        const char* path = (const char*)ax;
        const char* value = (const char*)bx;
        // A tally without a path or a value is dropped whole.
        if (!path || !value)
            return 0;
        if (strcmp(path, kSwrAspect) == 0) {
            swraspect_list_tly(value);
            afterTally(true);
        } else if (strcmp(path, kFxuAspect) == 0) {
            fxuaspect_list_tly(value);
            afterTally(false);
        }
        return 0;
    }
    case LMSG_BTNSEL: {
        const char* v = bx ? (const char*)bx : "";
        int k;
        // A path is compared with those of the page on screen alone; on the other two pages k is
        // the section or channel the button belongs to.
        if (g_page == W_LINE) {
            if (IsPath(ax, kLineBtn))
                aline_aspect_sel(v);
            else if (IsPath(ax, kClearBtn))
                aline_clear_sel();
            else if (IsPath(ax, kExecuteBtn))
                EngSetup_ConfirmWindow("Initialize", kExecText, aline_execute_core);
        } else if (g_page == W_SWR && (k = pathIndex(ax, kSwrBtn, 5)) >= 0) {
            swraspect_sel(k, v);
        } else if (g_page == W_FXU && (k = pathIndex(ax, kFxuBtn, 4)) >= 0) {
            fxuaspect_sel(k, v);
        }
        return 0;
    }
    case LMSG_LISTSEL:
        // The other two lists are on view but do not select; touching them is handled below as a
        // change of page.
        if ((int)ax == ownList())
            selectRow((int)bx, false);
        return 0;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            selectRow((int)bx - 1, true);
        return 0;
    case LMSG_LISTAREASEL:
        // Touching a list that is not the page's own requests the page that edits it, by setting
        // GL_CreatePage.
        if ((int)ax != ownList()) {
            if ((int)ax == ASPECT_LIST_LINE)
                GL_CreatePage = ASPECT_PAGE;
            else if ((int)ax == ASPECT_LIST_SWR)
                GL_CreatePage = SWRASPECT_PAGE;
            else if ((int)ax == ASPECT_LIST_FXU)
                GL_CreatePage = FXUASPECT_PAGE;
        }
        return 0;
    default:
        return 0;
    }
}

// The row of a device tally whose value splits into exactly n fields (into text, f), its tally
// name set; -1 to ignore it.
int tallyRow(const EngSetupTable& t, const char* value, char* text, unsigned size, char** f, int n)
{
    qlx_strncpy(text, value ? value : "", size);
    // One field more than n is allowed for, so a line that is too long is noticed and not cut to
    // fit. f therefore needs n + 1 places: 7 for a switcher, 6 for a unit. Its pointers lead into
    // text, which the caller has to keep.
    if (SplitVars(text, f, n + 1) != n)
        return -1;
    // A name that is not among my devices has no row, and its tally is ignored.
    const int row = EngSetup_FindRow(t, f[0]);
    if (row < 0)
        return -1;
    qlx_strncpy(EngSetup_Tly(t, row, 0), f[0], (unsigned)t.size[0]);
    for (int i = 1; i < n; ++i)
        EngSetup_TallyField(t, row, i, f[i]);
    return row;
}

// The first row of the table named so, -1 when none.
int rowNamed(const EngSetupTable& t, const char* name) { return name && *name ? EngSetup_FindRow(t, name) : -1; }

// 1 when the first field of row r differs from any of the fields 2 to last (copy: edit or tally).
int differsFromFirst(const EngSetupTable& t, int r, int last, bool tly)
{
    // Fields 16:9, 16:9, 4:3 give 1 with last 3 and 0 with last 2. A two-channel unit is asked
    // with last 2, so CH3 and CH4 do not count.
    const char* first = tly ? EngSetup_Tly(t, r, 1) : EngSetup_Edit(t, r, 1);
    for (int f = 2; f <= last; ++f)
        if (strcmp(tly ? EngSetup_Tly(t, r, f) : EngSetup_Edit(t, r, f), first) != 0)
            return 1;
    return 0;
}

// My switchers' or units' names (at most n).
int myNames(DeviceRecord* const* devs, int count, const char** names, int n)
{
    int k = 0;
    // A missing device still takes a place with an empty name, so names and devices keep the same
    // numbering.
    for (int i = 0; i < count && i < DEV_MAX && k < n; ++i)
        names[k++] = devs[i] ? devs[i]->name : "";
    return k;
}

}  // namespace

namespace {
const DeviceRecord* myFxuNamed(const char* name)
{
    // A null name skips the loop and finds nothing, so the two model tests below answer 0 for it.
    for (int u = 0; name && u < SYS_MyFxuMax && u < DEV_MAX; ++u)
        if (DEV_MyFxu[u] && strcmp(DEV_MyFxu[u]->name, name) == 0)
            return DEV_MyFxu[u];
    return nullptr;
}
}  // namespace

int isHNQ9264E(const char* name)
{
    const DeviceRecord* d = myFxuNamed(name);
    return d && d->model_type == 32 ? 1 : 0;
}

int isDualProc_DualLink_FXU2(const char* name)
{
    const DeviceRecord* d = myFxuNamed(name);
    return d && d->function[129] ? 1 : 0;
}

// In 1080P 3G every unit counts as two-channel, whatever its model; otherwise it goes by the unit
// named.
bool aspect_two_channel(const char* name) { return isHNQ9264E(name) || is1080P_3G(); }

void aline_create()
{
    const char* names[ALINE_ROWS];
    const int n = myNames(DEV_MySwr, SYS_MySwrMax, names, ALINE_ROWS);
    // Clears all rows and not just the first n, so none of an earlier, longer table is left.
    memset(ALine_tly, 0, sizeof ALine_tly);
    for (int r = 0; r < n; ++r) {
        AspectLineEntry& l = ALine_tly[r];
        SET(l.swr, names[r]);
        const int id = GetSwrID_by_Name(names[r]);
        for (int k = 0; k < 4; ++k) {
            // An unknown switcher or a unit number out of range falls back to unit 0 and takes
            // that entry's name.
            const int unit = id >= 0 && id < DEV_NAMES ? SYS_SwrAssign[id][k] : 0;
            SET(l.fxu[k], SYS_FxuName[unit >= 0 && unit < DEV_NAMES ? unit : 0]);
        }
        // Holds the place until aline_aspect_complete finds the real value, which needs the other
        // two tables.
        SET(l.aspect, "-");
    }
    ALineMax = n;
    // Both copies start equal, so a newly built line shows no change.
    memcpy(ALine, ALine_tly, sizeof ALine);
}

void swraspect_create()
{
    const char* names[SWRASPECT_ROWS];
    // myNames fills names while the arguments are worked out, so the array is ready when
    // EngSetup_Rebuild starts.
    EngSetup_Rebuild(kSwr, names, myNames(DEV_MySwr, SYS_MySwrMax, names, SWRASPECT_ROWS));
}

void fxuaspect_create()
{
    const char* names[FXUASPECT_ROWS];
    EngSetup_Rebuild(kFxu, names, myNames(DEV_MyFxu, SYS_MyFxuMax, names, FXUASPECT_ROWS));
}

void swraspect_list_tly(const char* value)
{
    char text[128];
    char* f[7];
    tallyRow(kSwr, value, text, sizeof text, f, 6);
}

void fxuaspect_list_tly(const char* value)
{
    char text[128];
    char* f[6];
    tallyRow(kFxu, value, text, sizeof text, f, 5);
}

void aline_aspect_complete()
{
    for (int r = 0; r < lines(); ++r) {
        // e counts the mixed devices of the line in the edit copy and t those in the tally copy,
        // so each copy gets a label of its own and the two can be compared for marks.
        int e = 0, t = 0;
        const int s = rowNamed(kSwr, ALine[r].swr);
        if (s >= 0) {
            e = differsFromFirst(kSwr, s, 5, false);
            t = differsFromFirst(kSwr, s, 5, true);
        }
        // All four unit places are looked at, also when the list shows two. A place whose name has
        // no row is passed over.
        for (int k = 0; k < 4; ++k) {
            const int u = rowNamed(kFxu, ALine[r].fxu[k]);
            if (u < 0)
                continue;
            const int last = aspect_two_channel(ALine[r].fxu[k]) ? 2 : 4;
            e += differsFromFirst(kFxu, u, last, false);
            t += differsFromFirst(kFxu, u, last, true);
        }
        // Sections 16:9, 16:9, 4:3, 16:9, 16:9 make e 1 and the line Independ. With nothing mixed
        // the first section stands for the line, and "-" is used when the switcher has no row.
        SET(ALine[r].aspect, e ? kIndepend : s >= 0 ? SwrAspect[s].aspect[0] : "-");
        SET(ALine_tly[r].aspect, t ? kIndepend : s >= 0 ? SwrAspect_tly[s].aspect[0] : "-");
    }
}

void Aspect_Reset()
{
    // Both copies are cleared together with the counts, so nothing is left that could show as a
    // change.
    memset(ALine, 0, sizeof ALine);
    memset(ALine_tly, 0, sizeof ALine_tly);
    memset(SwrAspect, 0, sizeof SwrAspect);
    memset(SwrAspect_tly, 0, sizeof SwrAspect_tly);
    memset(FxuAspect, 0, sizeof FxuAspect);
    memset(FxuAspect_tly, 0, sizeof FxuAspect_tly);
    ALineMax = SwrAspectMax = FxuAspectMax = 0;
    ALineSelect = SwrAspectSelect = FxuAspectSelect = -1;
    ALine_Chg = SwrAspect_Chg = FxuAspect_Chg = 0;
    g_page = W_LINE;
}

// ================================================================ tables

// The three lists of every page; report is 0 for the page's own list, 1 for the others.
#define ASPECT_LINE_LIST(report)                                                                              \
    LS_ROW(ASPECT_LIST_LINE, 4, 2, 100, 76, LS_COLS("Switcher", "1st FXU", "2nd FXU", "Screen Aspect"),        \
           LS_COLS(100, 100, 100, 250), LS_COLS(999), 0, 1, report, 0, 0, 0)
// Screen Aspect is column 5 here and column 3 in the narrow form, the two numbers aspectColumn
// returns.
#define ASPECT_LINE_LIST_4FXU(report)                                                                          \
    LS_ROW(ASPECT_LIST_LINE, 6, 2, 100, 76,                                                                    \
           LS_COLS("Switcher", "1st FXU", "2nd FXU", "3rd FXU", "4th FXU", "Screen Aspect"),                   \
           LS_COLS(100, 88, 88, 88, 88, 98), LS_COLS(999), 0, 1, report, 0, 0, 0)
#define ASPECT_SWR_LIST(report)                                                                               \
    LS_ROW(ASPECT_LIST_SWR, 6, 2, 100, 145, LS_COLS("Switcher", ME_BANK_WORDS, "User"),                        \
           LS_COLS(100, 90, 90, 90, 90, 90), LS_COLS(999), 0, 1, report, 0, 0, 0)
#define ASPECT_FXU_LIST(report)                                                                               \
    LS_ROW(ASPECT_LIST_FXU, 5, 4, 100, 214, LS_COLS("FXU", "CH1", "CH2", "CH3", "CH4"),                      \
           LS_COLS(100, 110, 110, 110, 120), LS_COLS(999), 0, 1, report, 0, 0, 0)

// Each page carries all three lists, so the effect of an edit on the others is seen at once. The
// arrays differ in which list has report 0 and in the form of the line list.
ListDef ls_engsetup_system_format_aline[] = {ASPECT_LINE_LIST(0), ASPECT_SWR_LIST(1), ASPECT_FXU_LIST(1), LS_END};
ListDef ls_engsetup_system_format_aline_4fxu[] = {ASPECT_LINE_LIST_4FXU(0), ASPECT_SWR_LIST(1), ASPECT_FXU_LIST(1),
                                                  LS_END};
ListDef ls_engsetup_system_format_switcher[] = {ASPECT_LINE_LIST(1), ASPECT_SWR_LIST(0), ASPECT_FXU_LIST(1), LS_END};
ListDef ls_engsetup_system_format_switcher_4fxu[] = {ASPECT_LINE_LIST_4FXU(1), ASPECT_SWR_LIST(0),
                                                     ASPECT_FXU_LIST(1), LS_END};
ListDef ls_engsetup_system_format_fxu[] = {ASPECT_LINE_LIST(1), ASPECT_SWR_LIST(1), ASPECT_FXU_LIST(0), LS_END};
ListDef ls_engsetup_system_format_fxu_4fxu[] = {ASPECT_LINE_LIST_4FXU(1), ASPECT_SWR_LIST(1), ASPECT_FXU_LIST(0),
                                                LS_END};

// a is the id of the 16:9 button and b that of 4:3. The value after # must stay one that isAspect
// accepts, or the press is ignored.
#define ASPECT_PAIR(a, b, group, path)                                                   \
    BT_BUTTON(a, "16:9", group, BTT_SELECT, BT_GRID(a), path "#16:9"),                  \
        BT_BUTTON(b, "4:3", group, BTT_SELECT, BT_GRID(b), path "#4:3")

// The paths before # have to match kLineBtn, kClearBtn and kExecuteBtn, which aspect_proc compares
// them with.
ButtonDef bt_engsetup_system_format_aline[] = {
    ASPECT_PAIR(33, 34, "Screen Aspect", "LOCAL@Aspect@Screen Aspect"),
    BT_BUTTON(35, "Independ", "Screen Aspect", BTT_SELECT, BT_GRID(35), "LOCAL@Aspect@Screen Aspect#Independ"),
    BT_JUMPTO(36, "Switcher\nAspect", nullptr, BT_GRID(36), "73130002"),
    BT_JUMPTO(37, "FXU\nAspect", nullptr, BT_GRID(37), "73130003"),
    BT_BUTTON(53, "Clear", nullptr, BTT_EXECUTE, BT_GRID(53), "LOCAL@Aspect@Clear#*"),
    BT_BUTTON(54, "Aspect\nExecute", nullptr, BTT_EXECUTE, BT_GRID(54), "LOCAL@Aspect@Execute#*"),
    BT_END,
};
ButtonDef bt_engsetup_system_format_switcher[] = {
    ASPECT_PAIR(33, 34, "M/E-1", SA "M/E-1"), ASPECT_PAIR(35, 36, "M/E-2", SA "M/E-2"),
    ASPECT_PAIR(37, 38, "M/E-3", SA "M/E-3"), ASPECT_PAIR(49, 50, "P/P", SA "P/P"),
    ASPECT_PAIR(51, 52, "User", SA "User"),   BT_END,
};
// Moving CH3 or CH4 to other ids means changing the list in fxuaspect_buttons_e and the lock lists
// as well.
ButtonDef bt_engsetup_system_format_fxu[] = {
    ASPECT_PAIR(33, 34, "CH1", FA "CH1"), ASPECT_PAIR(35, 36, "CH2", FA "CH2"), ASPECT_PAIR(37, 38, "CH3", FA "CH3"),
    ASPECT_PAIR(49, 50, "CH4", FA "CH4"), BT_END,
};
#undef ASPECT_PAIR
#undef SA
#undef FA

// The range 1 to 1 is a start value; createPage sets the real number of rows.
KnobDef nb_engsetup_system_format_aline[] = {NB_ROW(1, "Switcher", NBF_INT, 1, 1, "Panel@Common@Knob0", 10), NB_END};
KnobDef nb_engsetup_system_format_switcher[] = {NB_ROW(1, "Switcher", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
                                                NB_END};
KnobDef nb_engsetup_system_format_fxu[] = {NB_ROW(1, "FXU", NBF_INT, 1, 1, "Panel@Common@Knob0", 10), NB_END};

// One controller serves the three pages, and their create functions differ just in the value they
// give g_page.
ProcDef pc_engsetup_system_format_aline = {aspect_proc, aline_create_page};
ProcDef pc_engsetup_system_format_switcher = {aspect_proc, swraspect_create_page};
ProcDef pc_engsetup_system_format_fxu = {aspect_proc, fxuaspect_create_page};
