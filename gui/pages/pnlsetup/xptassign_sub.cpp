// The smaller Xpt Assign sub-pages: source names and button colours (one source or a run),
// copying a button table onto a sub table, exporting the names to a station, and the side flag
// buttons. Each change is sent at once; the lists show what the daemon reports.
#include "pages/pnlsetup/xptassign_sub.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/globals.h"
#include "base/netlink.h"
#include "draw/graphics.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "draw/window.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/xptmodel.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/pagegroups.h"
#include "util/runner.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

int XptSourceNum = 1;
int XptUPDNameColor = 0;
const SubTableRow SubTableSrc[15] = {
    {"1", "Table1"},   {"2", "Table2"},   {"3", "Table3"},   {"4", "Table4"},   {"5", "Table5"},
    {"6", "Table6"},   {"7", "Table7"},   {"8", "Table8"},   {"9", "Table9"},   {"10", "Table10"},
    {"11", "Table11"}, {"12", "Table12"}, {"13", "Table13"}, {"14", "Table14"}, {"15", "Main"},
};
const SubTableRow SubTableDst[14] = {
    {"1", "Table1"},   {"2", "Table2"},   {"3", "Table3"},   {"4", "Table4"},   {"5", "Table5"},
    {"6", "Table6"},   {"7", "Table7"},   {"8", "Table8"},   {"9", "Table9"},   {"10", "Table10"},
    {"11", "Table11"}, {"12", "Table12"}, {"13", "Table13"}, {"14", "Table14"},
};
int SubTableSrcSelect = 0, SubTableDstSelect = 0;
int SubTable_Copy_PaneID = 0;
const char XptTableCopyCmd[] = "Engineering Setup@Panel@Xpt Assign@Table Copy";
int StationID = 0;
char statidbuf[4];

namespace {
const char kSourceNameCmd[] = "Engineering Setup@Panel@Xpt Assign@Source@Name";
const char kLcdColour[] = "Engineering Setup@Panel@Xpt Assign@Source@LCD Color";
const char kLocalName[] = "LOCAL@Source Name";
const char kLocalColour[] = "LOCAL@LCD Color";
const char kLocalCopy[] = "LOCAL@Table Copy";
const char kExportSrc[] = "Engineering Setup@Panel@Xpt Assign@Name Export@Src";
const char kExportDest[] = "Engineering Setup@Panel@Xpt Assign@Name Export@Dest";
const char kLocalSideFlags[] =
    "LOCAL@Engineering Setup@Panel@Xpt Assing@Side Flags Button Assign@Side Flags Button Assign";
enum { NAME_LIMIT = 16 };
}  // namespace

void XptName_Run(const char* text, int count, char (*names)[17])
{
    const size_t len = strlen(text);
    const bool counts = len > 0 && text[len - 1] >= '0' && text[len - 1] <= '9';
    int d = counts ? text[len - 1] - '0' : 0;
    for (int i = 0; i < count; ++i) {
        if (counts) {
            snprintf(names[i], 17, "%.*s%d", (int)(len - 1), text, d);
            d = (d + 1) % 10;
        } else {
            snprintf(names[i], 17, "%s", text);
        }
    }
}

void XptNameColor_Typed(const char* typed)
{
    char text[NAME_LIMIT + 1];
    snprintf(text, sizeof text, "%s", typed ? typed : "");
    StrSourceName(text);
    if (XptSourceNum <= 1) {
        Net_SendCommandFormat("put %s#%d,%s", kSourceNameCmd, XptSourceSelect, text);
        return;
    }
    char names[128][17];
    const int count = XptSourceNum < 128 ? XptSourceNum : 128;
    XptName_Run(text, count, names);
    for (int i = 0; i < count && XptSourceSelect + i <= 128; ++i)
        Net_SendCommandFormat("put %s#%d,%s", kSourceNameCmd, XptSourceSelect + i, names[i]);
}

// ================================================================ tables

ListDef ls_engsetup_panel_xptassign_namecolor[] = {
    // 14 rows: a 15th would put the list's Block and ALL buttons on the button row.
    LS_ROW(1, 4, 14, 100, 76, LS_COLS("Src#", "Source", "Source Name", "Color"), LS_COLS(60, 200, 140, 80),
           LS_COLS(1, 1, 1, 999), 0, 0, 0, 76, 406, 1),
    LS_END,
};
ButtonDef bt_engsetup_panel_xptassign_namecolor[] = {
    BT_BUTTON(49, "Source\nName", nullptr, BTT_KEYBOARD, BT_GRID(49), "LOCAL@Source Name#*"),
    BT_BUTTON(50, "Orange", "LCD Color", BTT_SELECT, BT_GRID(50), "LOCAL@LCD Color#Orange"),
    BT_BUTTON(51, "Green", "LCD Color", BTT_SELECT, BT_GRID(51), "LOCAL@LCD Color#Green"),
    BT_BUTTON(52, "Yellow", "LCD Color", BTT_SELECT, BT_GRID(52), "LOCAL@LCD Color#Yellow"),
    BT_END,
};
KnobDef nb_engsetup_panel_xptassign_namecolor[] = {
    NB_ROW(1, "Source No", NBF_INT, 1, 128, "Panel@Common@Knob0", 10),
    NB_ROW(3, "Num", NBF_INT, 1, 128, "Panel@Common@Knob2", 10),
    NB_END,
};

ListDef ls_engsetup_panel_xptassign_copy[] = {
    LS_ROW(1, 2, 15, 100, 76, LS_COLS("No", "Name"), LS_COLS(40, 190), LS_COLS(1, 999), 0, 1, 0, 76, 428, 0),
    LS_ROW(2, 2, 15, 420, 76, LS_COLS("No", "Name"), LS_COLS(40, 190), LS_COLS(1, 999), 0, 1, 0, 76, 428, 0),
    LS_END,
};
ButtonDef bt_engsetup_panel_xptassign_copy[] = {
    BT_BUTTON(49, "Copy", nullptr, BTT_EXECUTE, BT_GRID(49), "LOCAL@Table Copy#*"),
    BT_END,
};
KnobDef nb_engsetup_panel_xptassign_copy[] = {
    NB_ROW(1, "Left No", NBF_INT, 1, 15, "Panel@Common@Knob0", 10),
    NB_ROW(2, "Right No", NBF_INT, 1, 14, "Panel@Common@Knob1", 10),
    NB_END,
};

ListDef ls_engsetup_panel_xptassign_nameexport[] = {
    LS_ROW(1, 2, 1, 100, 76, LS_COLS("Item", "Setting"), LS_COLS(160, 160), LS_COLS(1, 999), 0, 1, 1, 76, 118, 0),
    LS_END,
};
ButtonDef bt_engsetup_panel_xptassign_nameexport[] = {
    BT_BUTTON(49, "Src Name\nExport", nullptr, BTT_EXECUTE, BT_GRID(49),
              "LOCAL@Engineering Setup@Panel@Xpt Assign@Name Export@Src#*"),
    BT_BUTTON(50, "Dest Name\nExport", nullptr, BTT_EXECUTE, BT_GRID(50),
              "LOCAL@Engineering Setup@Panel@Xpt Assign@Name Export@Dest#*"),
    BT_END,
};
KnobDef nb_engsetup_panel_xptassign_nameexport[] = {
    NB_ROW(1, "Station ID", NBF_INT, 1, 255, "Panel@Common@Knob0", 10),
    NB_END,
};

ButtonDef bt_engsetup_panel_xptassign_sideflagsassign[] = {
    BT_BUTTON(17, "Side Flags\nBtn Assign", nullptr, BTT_TOGGLE, BT_GRID(17),
              "LOCAL@Engineering Setup@Panel@Xpt Assing@Side Flags Button Assign@Side Flags Button Assign#*"),
    BT_END,
};

namespace {

// ================================================================ Src Name/LCD Color

void lightColour() { EngSetup_Light(kLocalColour, XptSource[XptSourceSelect].colour); }

void showRun(int mode)
{
    LS_SetFromN(1, XptSourceSelect - 1, XptSourceNum, mode);
    LS_RedrawData(1);
}

void runChanged()
{
    lightColour();
    if (!EngSetup_Locked())
        EngSetup_Disable({49, 50, 51, 52}, 0);
}

void selectSource(int s, bool fromKnob)
{
    if (s < 1 || s > 128)
        return;
    XptSourceSelect = s + XptSourceNum > 129 ? 129 - XptSourceNum : s;
    NB_SetVar(1, XptSourceSelect);
    showRun(fromKnob ? 1 : 0);
    runChanged();
}

void numKnob(int n)
{
    if (n < 1 || n > 128)
        return;
    XptSourceNum = n;
    if (XptSourceSelect + n > 129) {
        XptSourceSelect = 129 - n;
        NB_SetVar(1, XptSourceSelect);
    }
    showRun(2);
    LS_SetALL(1, 0);
    runChanged();
}

void allToggled()
{
    if (LS_GetALL(1)) {
        XptSourceNum = 128;
        XptSourceSelect = 1;
        NB_SetVar(1, 1);
    } else {
        XptSourceNum = 1;
    }
    NB_SetVar(3, XptSourceNum);
    showRun(0);
    runChanged();
}

bool outputSource(int n)
{
    return (n >= 97 && n <= 102) || (n >= 105 && n <= 110) || (n >= 113 && n <= 118) || (n >= 121 && n <= 126);
}

void sourceLine(const char* value)
{
    // The output texts stay as the output-assign line made them once it has been seen here.
    XptSourceEntry kept{};
    char buf[256];
    snprintf(buf, sizeof buf, "%s", value ? value : "");
    char* comma = strchr(buf, ',');
    const int guess = comma ? (*comma = 0, Xpt_Number(buf, 1, 128)) : -1;
    if (guess > 0)
        kept = XptSource[guess];
    const int n = Xpt_SourceTally(value, 1, true);
    if (n < 0)
        return;
    XptSourceEntry& e = XptSource[n];
    if (XptUPDNameColor == 1 && outputSource(n)) {
        memcpy(e.number, kept.number, sizeof e.number);
        memcpy(e.source, kept.source, sizeof e.source);
    }
    for (int c = 0; c < 4; ++c)
        LS_SetData(1, c, n - 1, c == 0 ? e.number : c == 1 ? e.source : c == 2 ? e.name : e.colour);
    if (n == XptSourceSelect)
        lightColour();
    LS_RedrawData(1);
}

void outputLine(const char* value)
{
    if (Xpt_OutputAssignTally(value) < 0)
        return;
    LS_RedrawData(1);
    if (XptUPDNameColor == 1)
        LS_RedrawData(1);
    else
        XptUPDNameColor = 1;
}

int namecolor_create(int on)
{
    if (!on) {
        XptUPDNameColor = 0;
        return 1;
    }
    XptAssignMenu = 6;
    Net_SendCommandFormat("read %s", XptSourceCmd);
    Net_SendCommandFormat("read %s", XptOutputAssignCmd);
    if (XptSourceSelect < 1 || XptSourceSelect > 128)
        XptSourceSelect = 1;
    for (int n = 1; n <= 128; ++n) {
        XptSourceEntry& e = XptSource[n];
        snprintf(e.number, sizeof e.number, "%d", n);
        LS_SetData(1, 0, n - 1, e.number);
        LS_SetData(1, 1, n - 1, e.source);
        LS_SetData(1, 2, n - 1, e.name);
        LS_SetData(1, 3, n - 1, e.colour);
    }
    LS_SetNData(1, 128);
    XptSourceNum = 1;
    NB_SetVar(1, XptSourceSelect);
    NB_SetVar(3, 1);
    LS_SetALL(1, 0);
    showRun(3);
    lightColour();
    EngSetup_LockButtons({49, 50, 51, 52});
    return 0;
}

int namecolor_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* v = (const char*)bx;
    switch (type) {
    case MSG_TALLY:
        if (IsPath(ax, XptSourceCmd))
            sourceLine(v);
        else if (IsPath(ax, XptOutputAssignCmd))
            outputLine(v);
        break;
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            selectSource((int)bx + 1, false);
        break;
    case LMSG_LISTFLASH:
        if ((int)ax == 1)
            allToggled();
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1)
            selectSource((int)bx, true);
        else if ((int)ax == 3)
            numKnob((int)bx);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, kLocalName)) {
            static char start[NAME_LIMIT + 1];
            snprintf(start, sizeof start, "%s", XptSource[XptSourceSelect].name);
            CreateWindow(WIN_KEYBOARD, "Source Name", (MsgArg)start, (MsgArg)XptNameColor_Typed, NAME_LIMIT, 0);
        } else if (IsPath(ax, kLocalColour) && v) {
            for (int s = XptSourceSelect; s < XptSourceSelect + XptSourceNum && s <= 128; ++s)
                Net_SendCommandFormat("put %s#%d,%s", kLcdColour, s, v);
        }
        break;
    default: break;
    }
    return 0;
}

// ================================================================ Table Copy

void selectCopy(int list, int row, bool fromList)
{
    const int rows = list == 1 ? 15 : 14;
    if (row < 0 || row >= rows)
        return;
    (list == 1 ? SubTableSrcSelect : SubTableDstSelect) = row;
    if (fromList) {
        NB_SetVar(list, row + 1);
    } else {
        LS_SetNowLine(list, row);
        LS_RedrawData(list);
    }
}

int copy_create(int on)
{
    if (!on)
        return 1;
    XptAssignMenu = 8;
    for (int i = 0; i < 15; ++i) {
        LS_SetData(1, 0, i, SubTableSrc[i].number);
        LS_SetData(1, 1, i, SubTableSrc[i].name);
    }
    for (int i = 0; i < 14; ++i) {
        LS_SetData(2, 0, i, SubTableDst[i].number);
        LS_SetData(2, 1, i, SubTableDst[i].name);
    }
    LS_SetNData(1, 15);
    LS_SetNData(2, 14);
    if (G_migiya)
        TDL_PutS(386, 250, G_migiya);
    selectCopy(1, SubTableSrcSelect, false);
    selectCopy(2, SubTableDstSelect, false);
    NB_SetVar(1, SubTableSrcSelect + 1);
    NB_SetVar(2, SubTableDstSelect + 1);
    EngSetup_LockButtons({49});
    return 0;
}

int copy_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_LISTSEL:
        if ((int)ax == 1 || (int)ax == 2)
            selectCopy((int)ax, (int)bx, true);
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1 || (int)ax == 2)
            selectCopy((int)ax, (int)bx - 1, false);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, kLocalCopy) && SubTableSrcSelect != SubTableDstSelect)
            SubTable_Copy_PaneID = PaneYesNo_Create("Copy", 1, "Are you sure you want to copy the Button\nAssign?");
        break;
    case LMSG_PANEQUIT:
        if (EngSetup_PaneYes(ax, bx, &SubTable_Copy_PaneID))
            Net_SendCommandFormat("put %s#%d,%d", XptTableCopyCmd, SubTableSrcSelect == 14 ? 0 : SubTableSrcSelect + 1,
                                  SubTableDstSelect + 1);
        break;
    default: break;
    }
    return 0;
}

// ================================================================ Name Export

void showStation()
{
    if (StationID == 255)
        snprintf(statidbuf, sizeof statidbuf, "All");
    else
        snprintf(statidbuf, sizeof statidbuf, "%d", StationID);
    LS_SetData(1, 1, 0, statidbuf);
    LS_RedrawData(1);
}

int nameexport_create(int on)
{
    if (!on)
        return 1;
    XptAssignMenu = 9;
    if (StationID == 0)
        StationID = 1;
    LS_SetData(1, 0, 0, "Target Station ID");
    LS_SetNData(1, 1);
    showStation();
    // The knob column of the page's slot stands only while the set-up lock is off.
    if (EngSetup_Locked()) {
        EngSetup_LockButtons({49, 50});
        NB_CreateBlank();
    } else {
        NB_SetVar(1, StationID);
    }
    return 0;
}

int nameexport_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_KNOBVAR:
        if ((int)ax == 1 && (int)bx >= 1 && (int)bx <= 255) {
            StationID = (int)bx;
            showStation();
        }
        break;
    case LMSG_BTNSEL:
        if (ax && strstr((const char*)ax, "Name Export@Src"))
            Net_SendCommandFormat("put %s#%d", kExportSrc, StationID);
        else if (ax && strstr((const char*)ax, "Name Export@Dest"))
            Net_SendCommandFormat("put %s#%d", kExportDest, StationID);
        break;
    default: break;
    }
    return 0;
}

// ================================================================ Side Flags Button Assign

void sideFlagsButton()
{
    EngSetup_Light(kLocalSideFlags, SideFlagsAssign_SideFlagsAssign == 255 ? "true" : "false");
}

int sideflags_create(int on)
{
    if (!on) {
        Net_SendCommandFormat("remove %s", XptSideFlagsCmd);
        return 1;
    }
    Net_SendCommandFormat("add %s", XptSideFlagsCmd);
    SideFlagsAssign_SideFlagsAssign = -1;
    sideFlagsButton();
    EngSetup_LockButtons({17});
    return 0;
}

int sideflags_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    const char* v = (const char*)bx;
    switch (type) {
    case MSG_TALLY:
        if (IsPath(ax, XptSideFlagsCmd)) {
            const int n = Xpt_Number(v, -1, 1 << 30);
            if (n < 0 && !(v && strcmp(v, "-1") == 0))
                break;
            if (SideFlagsAssign_SideFlagsAssign >= 0 && SideFlagsAssign_SideFlagsAssign != n)
                Net_SendCommand("read Macro@Attachment@List");
            SideFlagsAssign_SideFlagsAssign = n;
            sideFlagsButton();
        }
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, kLocalSideFlags))
            Net_SendCommandFormat("put %s#%d", XptSideFlagsCmd, SideFlagsAssign_SideFlagsAssign == 255 ? 0 : 255);
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_engsetup_panel_xptassign_namecolor = {namecolor_proc, namecolor_create};
ProcDef pc_engsetup_panel_xptassign_copy = {copy_proc, copy_create};
ProcDef pc_engsetup_panel_xptassign_nameexport = {nameexport_proc, nameexport_create};
ProcDef pc_engsetup_panel_xptassign_sideflagsassign = {sideflags_proc, sideflags_create};

const PageRecord PageRows_XptAssignSub[] = {
    PAGE_GROUP_ROW(0x73220006, PAGE_NAMES("Engineering Setup", "Panel", "Xpt Assign", "Src Name/LCD Color"),
                   ENGSETUP_PANEL_SUB(0x73220000, 2), PAGE_LS(ls_engsetup_panel_xptassign_namecolor),
                   PAGE_BT(bt_engsetup_panel_xptassign_namecolor), PAGE_NB(nb_engsetup_panel_xptassign_namecolor),
                   PAGE_PC(pc_engsetup_panel_xptassign_namecolor)),
    PAGE_GROUP_ROW(0x73220008, PAGE_NAMES("Engineering Setup", "Panel", "Xpt Assign", "Table Copy"),
                   ENGSETUP_PANEL_SUB(0x73220000, 2), PAGE_LS(ls_engsetup_panel_xptassign_copy),
                   PAGE_BT(bt_engsetup_panel_xptassign_copy), PAGE_NB(nb_engsetup_panel_xptassign_copy),
                   PAGE_PC(pc_engsetup_panel_xptassign_copy)),
    PAGE_GROUP_ROW(0x73220009, PAGE_NAMES("Engineering Setup", "Panel", "Xpt Assign", "Name Export"),
                   ENGSETUP_PANEL_SUB(0x73220000, 2), PAGE_LS(ls_engsetup_panel_xptassign_nameexport),
                   PAGE_BT(bt_engsetup_panel_xptassign_nameexport), PAGE_NB(nb_engsetup_panel_xptassign_nameexport),
                   PAGE_PC(pc_engsetup_panel_xptassign_nameexport)),
    PAGE_GROUP_ROW(0x73220010, PAGE_NAMES("Engineering Setup", "Panel", "Xpt Assign", "Side Flags Button Assign"),
                   ENGSETUP_PANEL_SUB(0x73220000, 2), PAGE_BT(bt_engsetup_panel_xptassign_sideflagsassign),
                   PAGE_PC(pc_engsetup_panel_xptassign_sideflagsassign)),
    PAGE_ROWS_END,
};
