// Unit Config (0x73160108, 0x73160208, 0x73160908). The switcher page keeps the reported and
// the edited unit configuration; Execute sends the edited byte. The frame-memory data mode
// has no edited copy: its buttons send at once. A unit with nothing to configure gets the
// frame alone.
#include "pages/syssetup/unitconfig.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/clock.h"
#include "base/cmdtext.h"
#include "base/device.h"
#include "base/globals.h"
#include "base/hooks.h"
#include "base/netlink.h"
#include "base/routes.h"
#include "draw/pane.h"
#include "draw/tdl.h"
#include "pages/setupkit/engsetup_frame.h"
#include "pages/syssetup/install.h"
#include "util/runner.h"
#include "widgets/bt.h"
#include "widgets/ls.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

int unitType = -1;
const int UnitConfigType[2] = {16, 32};
int ccrAssign = 0, ccrAssignNow = 0, ancillaryAssign = 0, ancillaryAssignNow = 0, connectorAssign = 0,
    connectorAssignNow = 0;
const char* const CcrConfigTable[2] = {"Spot CCR", "Secondary CCR"};
const char* const FMDataTable[2] = {"Normal", "Reverse"};
const char* const AncillaryConfigTable[2] = {"Off", "On"};
const char* const ConnectorConfigTable[2] = {"1-18 Mode", "1-2 Mode"};
int UnitConfig_PaneID = 0;

namespace {
char UnitConfig[16], CcrConfig[16], AncillaryConfig[16], ConnectorConfig[16], FmDataConfig[16];

const char kCcrPath[] = "Engineering Setup@System@Install@Unit Config@CCR Config";
const char kFmPath[] = "Engineering Setup@System@Install@Unit Config@FM Data";
const char kFileConvPath[] = "Info@System Setup Data@File Auto Convert";
const char kLocalCcr[] = "LOCAL@Unit Config@CCR Config";
const char kLocalFm[] = "LOCAL@Unit Config@FM Data";
const char kLocalAnc[] = "LOCAL@Unit Config@FM Ancillary";
const char kLocal3D[] = "LOCAL@Unit Config@3D Connector Pair";
const char kLocalClear[] = "LOCAL@Unit Config@Clear";
const char kLocalExecute[] = "LOCAL@Unit Config@Execute";
const char kLocalFileConv[] = "LOCAL@Unit Config@File Conv";
const char kNonVolatile[] = "This change is stored in the non-volatile\nmemory, and it is not saved in the setup file.";

enum { COL_UNIT, COL_CCR, COL_FM, COL_ANC, COL_3D };
}  // namespace

// ================================================================ what a switcher offers

namespace {
const DeviceRecord* myswr(int index)
{
    return index >= 0 && index < SYS_MySwrMax && index < DEV_MAX ? DEV_MySwr[index] : nullptr;
}
bool isAny(int v, std::initializer_list<int> set)
{
    for (int s : set)
        if (v == s)
            return true;
    return false;
}
}  // namespace

bool unitconfig_swr_ccr(int index)
{
    const DeviceRecord* r = myswr(index);
    return r && !isAny(r->model_type, {64, 128, 256, 512, 1024});
}

bool unitconfig_swr_fmdata(int index)
{
    const DeviceRecord* r = myswr(index);
    if (!r)
        return false;
    if (SYS_3DMode == 1)
        return true;
    return isAny(r->model_type, {16, 32, 64, 128}) && r->active_line > 3 && r->active_line != 6;
}

bool unitconfig_swr_ancillary(int index)
{
    const DeviceRecord* r = myswr(index);
    return r && Is_ancillary_enable(r->model_type) && (r->active_line != 6 || SYS_DualProc);
}

int UnitConfig_SwitcherIndex(const char* name)
{
    for (int i = 0; name && *name && i < SYS_MySwrMax && i < DEV_MAX; ++i)
        if (DEV_MySwr[i] && strcmp(DEV_MySwr[i]->name, name) == 0)
            return i;
    return -1;
}

bool UnitConfig_FileConvOffered()
{
    static const char* const kVersions[] = {"5.42", "5.43", "5.44", "5.45", "5.46", "5.47", "5.48",
                                            "5.49", "5.5",  "5.6",  "5.7",  "5.8",  "5.9"};
    for (int i = 0; i < SYS_MySwrMax && i < DEV_MAX; ++i) {
        const DeviceRecord* r = DEV_MySwr[i];
        if (!r || r->model_type < 0 || r->model_type > 2)
            continue;
        for (const char* v : kVersions)
            if (strncmp(r->version, v, strlen(v)) == 0)
                return true;
    }
    return false;
}

// ================================================================ tables

ListDef ls_unitconfig_swr[] = {
    LS_ROW(1, 5, 1, 100, 76, LS_COLS("Unit", "CCR Config", "FM Data", "FM Ancillary", "3D Connector Pair"),
           LS_COLS(100, 120, 120, 120, 139), LS_COLS(1, 1, 1, 1, 999), 0, 1, 1, 0, 0, 0),
    LS_END,
};
ButtonDef bt_unitconfig_swr[] = {
    BT_BUTTON(33, "Spot CCR", "CCR Config", BTT_SELECT, BT_GRID(33), "LOCAL@Unit Config@CCR Config#0"),
    BT_BUTTON(34, "Secondary CCR", "CCR Config", BTT_SELECT, BT_GRID(34), "LOCAL@Unit Config@CCR Config#1"),
    BT_BUTTON(35, "Normal", "FM Data", BTT_SELECT, BT_GRID(35), "LOCAL@Unit Config@FM Data#0"),
    BT_BUTTON(36, "Reverse", "FM Data", BTT_SELECT, BT_GRID(36), "LOCAL@Unit Config@FM Data#2"),
    BT_BUTTON(37, "FM\nAncillary", nullptr, BTT_TOGGLE, BT_GRID(37), "LOCAL@Unit Config@FM Ancillary#*"),
    BT_BUTTON(49, "1-2 Mode", "3D Connector Pair", BTT_SELECT, BT_GRID(49), "LOCAL@Unit Config@3D Connector Pair#1"),
    BT_BUTTON(50, "1-18 Mode", "3D Connector Pair", BTT_SELECT, BT_GRID(50), "LOCAL@Unit Config@3D Connector Pair#0"),
    BT_BUTTON(53, "Clear", nullptr, BTT_EXECUTE, BT_GRID(53), "LOCAL@Unit Config@Clear#*"),
    BT_BUTTON(54, "Execute", nullptr, BTT_EXECUTE, BT_GRID(54), "LOCAL@Unit Config@Execute#*"),
    BT_END,
};
ListDef ls_unitconfig_menu[] = {
    LS_ROW(1, 3, 1, 100, 76, LS_COLS("Unit", "File Auto Convert", ""), LS_COLS(100, 150, 349), LS_COLS(1, 1, 999), 0,
           1, 1, 0, 0, 0),
    LS_END,
};
ButtonDef bt_unitconfig_menu[] = {
    BT_BUTTON(33, "File Auto\nConvert", nullptr, BTT_TOGGLE, BT_GRID(33), "LOCAL@Unit Config@File Conv#*"),
    BT_END,
};

namespace {

// ================================================================ switcher page

bool offersCcr() { return unitconfig_swr_ccr(unitType); }
bool offersAnc() { return unitconfig_swr_ancillary(unitType); }
bool fmHidden() { return BT_GetVisible(36) == BTE_CUTOFF; }

void showCell(int col, const char* text, bool mark)
{
    LS_SetData(1, col, 0, text);
    LS_SetStatus(1, col, 0, mark ? 3 : 0);
}

void showAncillary()
{
    if (!offersAnc())
        return;
    qlx_strncpy(AncillaryConfig, AncillaryConfigTable[ancillaryAssignNow ? 1 : 0], sizeof AncillaryConfig);
    showCell(COL_ANC, AncillaryConfig, ancillaryAssignNow != ancillaryAssign);
    EngSetup_Undecided(kLocalAnc, Bool(ancillaryAssignNow != 0), ancillaryAssignNow != ancillaryAssign);
}

void showConnector()
{
    qlx_strncpy(ConnectorConfig, ConnectorConfigTable[connectorAssignNow ? 1 : 0], sizeof ConnectorConfig);
    showCell(COL_3D, ConnectorConfig, connectorAssignNow != connectorAssign);
    EngSetup_Undecided(kLocal3D, connectorAssignNow ? "1" : "0", connectorAssignNow != connectorAssign);
}

void showCcr()
{
    // The CCR column applies while no valid switcher is selected, as the rule below.
    if (unitType >= 0 && !offersCcr())
        return;
    qlx_strncpy(CcrConfig, CcrConfigTable[ccrAssignNow ? 1 : 0], sizeof CcrConfig);
    showCell(COL_CCR, CcrConfig, ccrAssignNow != ccrAssign);
    EngSetup_Undecided(kLocalCcr, ccrAssignNow ? "1" : "0", ccrAssignNow != ccrAssign);
}

bool differs()
{
    return (offersAnc() && ancillaryAssignNow != ancillaryAssign) ||
           ((offersCcr() || unitType < 0) && ccrAssignNow != ccrAssign) || connectorAssignNow != connectorAssign;
}

void setClearExecute()
{
    if (BT_GetVisible(54) == BTE_CUTOFF)
        return;
    const int off = differs() ? 0 : 1;
    BT_SetDisable(53, off);
    // Without a switcher there is no host prefix to send to.
    BT_SetDisable(54, unitType < 0 ? 1 : off);
    EngSetup_LockButtons({33, 34, 35, 36, 37, 49, 50, 53, 54});
}

void setFmDataButtons()
{
    if (fmHidden())
        return;
    const int off = unitType < 0 || (offersAnc() && ancillaryAssign) ? 1 : 0;
    EngSetup_Disable({35, 36}, off);
    EngSetup_LockButtons({35, 36});
}

void showAll()
{
    showAncillary();
    showConnector();
    showCcr();
    LS_RedrawData(1);
    setFmDataButtons();
    setClearExecute();
}

bool prefixed(const char* path, const char* item, int* prefix)
{
    const char* at = path ? strchr(path, '@') : nullptr;
    if (!at || strcmp(at + 1, item) != 0)
        return false;
    char* end = nullptr;
    const long p = strtol(path, &end, 10);
    if (end != at)
        return false;
    *prefix = int(p);
    return true;
}

// A decimal value; false for anything else (never taken as 0).
bool decimal(const char* value, int* out)
{
    if (!value || !*value)
        return false;
    char* end = nullptr;
    const long v = strtol(value, &end, 10);
    if (*end)
        return false;
    *out = int(v);
    return true;
}

void ccrTally(int v)
{
    ancillaryAssign = ancillaryAssignNow = v & 4;
    connectorAssign = connectorAssignNow = v & 16;
    ccrAssign = ccrAssignNow = v & 1;
    showAll();
}

void fmTally(int v)
{
    if (fmHidden())
        return;
    qlx_strncpy(FmDataConfig, FMDataTable[(v & 2) ? 1 : 0], sizeof FmDataConfig);
    LS_SetData(1, COL_FM, 0, FmDataConfig);
    LS_RedrawData(1);
    EngSetup_Light(kLocalFm, (v & 2) ? "2" : "0");
}

void fmDataButton(const char* value)
{
    int v = 0;
    if (unitType < 0 || !decimal(value, &v))
        return;
    PaneMessage_Create("FM Data", 0, kNonVolatile);
    Net_SendCommandFormat("put %d@%s#%d", UnitConfigType[unitType], kFmPath, v ? 2 : 0);
}

void execute()
{
    KW4_CALL(EngSetup_InitialProgressHook, 0, 0);
    const int value = ccrAssignNow | ancillaryAssignNow | connectorAssignNow;
    if (SYS_DualProc) {
        for (int i = 0; i < SYS_MySwrMax && i < 2; ++i)
            Net_SendCommandFormat("put %d@%s#%d", UnitConfigType[i], kCcrPath, value);
    } else {
        Net_SendCommandFormat("put %d@%s#%d", UnitConfigType[unitType], kCcrPath, value);
    }
    for (int i = 0; i < 100; ++i) {
        Net_SendCommandQueue();
        Kw4_Delay(9);
    }
}

int swr_create(int on)
{
    if (!on)
        return 1;
    const char* name = Install_SelectedName();
    unitType = -1;
    UnitConfig[0] = 0;
    if (strcmp(name, "SWR1") == 0 || strcmp(name, "SWR2") == 0)
        qlx_strncpy(UnitConfig, name, sizeof UnitConfig);
    unitType = UnitConfig_SwitcherIndex(name);
    if (unitType > 1)
        unitType = -1;
    LS_SetData(1, COL_UNIT, 0, UnitConfig);
    // Entering shows the last reported values, unedited.
    ccrAssignNow = ccrAssign;
    ancillaryAssignNow = ancillaryAssign;
    connectorAssignNow = connectorAssign;
    FmDataConfig[0] = CcrConfig[0] = AncillaryConfig[0] = ConnectorConfig[0] = 0;
    if (unitType >= 0) {
        Net_SendCommandFormat("add %d@%s", UnitConfigType[unitType], kCcrPath);
        if (!offersCcr()) {
            LS_SetHeadStr(1, COL_CCR, " ");
            LS_SetData(1, COL_CCR, 0, "");
            BT_SetCutoff(33, 1);
            BT_SetCutoff(34, 1);
        }
        if (unitconfig_swr_fmdata(unitType)) {
            Net_SendCommandFormat("read %d@%s", UnitConfigType[unitType], kFmPath);
        } else {
            LS_SetHeadStr(1, COL_FM, " ");
            BT_SetCutoff(35, 1);
            BT_SetCutoff(36, 1);
        }
        if (!offersAnc()) {
            LS_SetHeadStr(1, COL_ANC, " ");
            BT_SetCutoff(37, 1);
        }
        if (!offersCcr() && !offersAnc()) {
            BT_SetCutoff(53, 1);
            BT_SetCutoff(54, 1);
        }
    }
    const DeviceRecord* r = myswr(unitType);
    if (SYS_3DMode == 1) {
        if (r && isAny(r->model_type, {32, 128}))
            BT_SetDisable(50, 1);
    } else {
        EngSetup_Disable({49, 50}, 1);
    }
    showAll();
    return 0;
}

// The buttons; a choice not in decimal, or the CCR one on a unit that does not offer it, is
// dropped.
void ccrButton(const char* v)
{
    int n = 0;
    if (!decimal(v, &n) || (unitType >= 0 && !offersCcr()))
        return;
    ccrAssignNow = n ? 1 : 0;
    showAll();
}
void ancillaryButton()
{
    ancillaryAssignNow = BT_GetOnOff(37) ? 0 : 4;
    showAll();
}
void connectorButton(const char* v)
{
    int n = 0;
    if (!decimal(v, &n))
        return;
    connectorAssignNow = n == 1 ? 16 : 0;
    showAll();
}
void clearButton()
{
    if (offersAnc())
        ancillaryAssignNow = ancillaryAssign;
    connectorAssignNow = connectorAssign;
    if (offersCcr())
        ccrAssignNow = ccrAssign;
    showAll();
}
void executeButton()
{
    if (unitType >= 0)
        UnitConfig_PaneID =
            EngSetup_ConfirmPane("Unit Config", "This operation will cause the system to\nreboot.\n\nContinue?");
}

using routes::call;
using routes::EXACT;
using routes::withValue;
const routes::Route<routes::ValueHandler> kButtons[] = {
    {kLocalFm, EXACT, withValue<fmDataButton>},     {kLocalCcr, EXACT, withValue<ccrButton>},
    {kLocalAnc, EXACT, call<ancillaryButton>},      {kLocal3D, EXACT, withValue<connectorButton>},
    {kLocalClear, EXACT, call<clearButton>},        {kLocalExecute, EXACT, call<executeButton>},
};

int swr_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY: {
        int prefix = 0, v = 0;
        const char* path = (const char*)ax;
        if (unitType < 0 || !decimal((const char*)bx, &v))
            break;
        if (prefixed(path, kCcrPath, &prefix) && prefix == UnitConfigType[unitType])
            ccrTally(v);
        else if (prefixed(path, kFmPath, &prefix) && prefix == UnitConfigType[unitType])
            fmTally(v);
        break;
    }
    case LMSG_BTNSEL:
        routes::dispatchArg(kButtons, ax, bx ? (const char*)bx : "");
        break;
    case LMSG_PANEQUIT:
        if (EngSetup_PaneYes(ax, bx, &UnitConfig_PaneID) && unitType >= 0)
            execute();
        break;
    default: break;
    }
    return 0;
}

// ================================================================ menu panel page

void menuRule()
{
    if (UnitConfig_FileConvOffered()) {
        BT_SetDisable(33, 0);
        EngSetup_Light(kLocalFileConv, Bool(GL_Torvelin));
        LS_SetData(1, 1, 0, GL_Torvelin ? "On" : "Off");
    } else {
        BT_SetDisable(33, 1);
        EngSetup_Light(kLocalFileConv, "false");
        LS_SetData(1, 1, 0, "--");
    }
    LS_RedrawData(1);
    EngSetup_LockButtons({33});
}

int menu_create(int on)
{
    if (!on)
        return 1;
    LS_SetData(1, 0, 0, "Menu");
    menuRule();
    return 0;
}

int menu_proc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_TALLY:
        if (IsPath(ax, kFileConvPath))
            menuRule();
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, kLocalFileConv)) {
            Net_SendCommandFormat("put %s#%d", kFileConvPath, GL_Torvelin ? 0 : 1);
            Net_SendCommand("put Engineering Setup@System@Network Config@Define#true");
            RefreshScreen();
            PaneMessage_Create("File Auto Convert", 0, kNonVolatile);
        }
        break;
    default: break;
    }
    return 0;
}

}  // namespace

ProcDef pc_unitconfig_swr = {swr_proc, swr_create};
ProcDef pc_unitconfig_menu = {menu_proc, menu_create};

#define UNITCONFIG_NAMES PAGE_NAMES("Engineering Setup", "System", "Install/Unit Config", "Unit Config")
const PageRecord PageRows_UnitConfig[] = {
    PAGE_GROUP_ROW(0x73160108, UNITCONFIG_NAMES, ENGSETUP_SYSTEM_SUB(0x73160000, 6), PAGE_LS(ls_unitconfig_swr),
                   PAGE_BT(bt_unitconfig_swr), PAGE_PC(pc_unitconfig_swr)),
    PAGE_GROUP_ROW(0x73160208, UNITCONFIG_NAMES, ENGSETUP_SYSTEM_SUB(0x73160000, 6), PAGE_LS(ls_unitconfig_menu),
                   PAGE_BT(bt_unitconfig_menu), PAGE_PC(pc_unitconfig_menu)),
    // Nothing to configure for the selected unit: the frame and its tabs alone.
    PAGE_GROUP_ROW(0x73160908, UNITCONFIG_NAMES, ENGSETUP_SYSTEM_SUB(0x73160000, 6)),
    PAGE_ROWS_END,
};
