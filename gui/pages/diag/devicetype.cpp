// Page 9998, Device Type Setting.
#include "pages/diag/devicetype.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/hooks.h"
#include "pages/pagegroups.h"
#include "pages/setupkit/engsetup_frame.h"
#include "widgets/bt.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

namespace {

const char kPnl[] = "LOCAL@Device Type Setting@PNL";
const char kFxu[] = "LOCAL@Device Type Setting@FXU";
const char kSwr[] = "LOCAL@Device Type Setting@SWR";
const char kRefresh[] = "LOCAL@Device Type Setting@Refresh";

// Seven buttons a row, 94 pixels apart; the groups' rows 80 pixels apart.
// Six buttons a row inside the work area, each wide enough for the longest model name on one
// line.
#define DT_RECT(col, row) BT_RECT(112 + 98 * (col), 100 + 80 * (row), 204 + 98 * (col), 165 + 80 * (row))
#define DT_TYPE(id, caption, group, col, row, path) BT_BUTTON(id, caption, group, BTT_SELECT, DT_RECT(col, row), path)

ButtonDef bt_devicetypesetting[] = {
    DT_TYPE(17, "HNQ-9474", "Reference PNL Type", 0, 0, "LOCAL@Device Type Setting@PNL#1"),
    DT_TYPE(18, "HNQ-9474A", "Reference PNL Type", 1, 0, "LOCAL@Device Type Setting@PNL#2"),
    DT_TYPE(19, "HNQ-3477", "Reference PNL Type", 2, 0, "LOCAL@Device Type Setting@PNL#4"),
    DT_TYPE(20, "HNQ-3475", "Reference PNL Type", 3, 0, "LOCAL@Device Type Setting@PNL#8"),
    DT_TYPE(21, "HNQ-3477A", "Reference PNL Type", 4, 0, "LOCAL@Device Type Setting@PNL#16"),
    DT_TYPE(22, "HNQ-3475A", "Reference PNL Type", 5, 0, "LOCAL@Device Type Setting@PNL#32"),
    DT_TYPE(23, "HNQ-9474B", "Reference PNL Type", 0, 1, "LOCAL@Device Type Setting@PNL#512"),
    DT_TYPE(33, "JOR-9444", "Reference FXU Type", 0, 2, "LOCAL@Device Type Setting@FXU#1"),
    DT_TYPE(34, "YPHG-3264", "Reference FXU Type", 1, 2, "LOCAL@Device Type Setting@FXU#2"),
    DT_TYPE(35, "JOR-3444", "Reference FXU Type", 2, 2, "LOCAL@Device Type Setting@FXU#4"),
    DT_TYPE(36, "JOR-9444A", "Reference FXU Type", 3, 2, "LOCAL@Device Type Setting@FXU#8"),
    DT_TYPE(37, "HNQ-1264", "Reference FXU Type", 4, 2, "LOCAL@Device Type Setting@FXU#32"),
    DT_TYPE(49, "QLX-9444", "Reference SWR Type", 0, 3, "LOCAL@Device Type Setting@SWR#1"),
    DT_TYPE(50, "QLX-9444SF", "Reference SWR Type", 1, 3, "LOCAL@Device Type Setting@SWR#2"),
    DT_TYPE(51, "TRZ-3444", "Reference SWR Type", 2, 3, "LOCAL@Device Type Setting@SWR#4"),
    DT_TYPE(52, "TRZ-3444SF", "Reference SWR Type", 3, 3, "LOCAL@Device Type Setting@SWR#8"),
    DT_TYPE(53, "QLX-9444A", "Reference SWR Type", 4, 3, "LOCAL@Device Type Setting@SWR#16"),
    DT_TYPE(54, "QLX-9444ASF", "Reference SWR Type", 5, 3, "LOCAL@Device Type Setting@SWR#32"),
    DT_TYPE(55, "QLX-9444G", "Reference SWR Type", 0, 4, "LOCAL@Device Type Setting@SWR#64"),
    DT_TYPE(56, "QLX-9444GSF", "Reference SWR Type", 1, 4, "LOCAL@Device Type Setting@SWR#128"),
    DT_TYPE(57, "QLX-1444", "Reference SWR Type", 2, 4, "LOCAL@Device Type Setting@SWR#256"),
    DT_TYPE(64, "QLX-9444X", "Reference SWR Type", 3, 4, "LOCAL@Device Type Setting@SWR#512"),
    DT_TYPE(65, "QLX-9444XSF", "Reference SWR Type", 4, 4, "LOCAL@Device Type Setting@SWR#1024"),
    BT_BUTTON(1, "Device\nRefresh", nullptr, BTT_EXECUTE, DT_RECT(5, 4), "LOCAL@Device Type Setting@Refresh#*"),
    BT_END,
};

const int kTypeButtons[] = {17, 18, 19, 20, 21, 22, 23, 33, 34, 35, 36, 37,
                            49, 50, 51, 52, 53, 54, 55, 56, 57, 64, 65};

ProcDef pc_devicetypesetting = {pc_devicetypesetting_proc, pc_devicetypesetting_create};

int g_openings = 0;
// The types last shown as tallies; -1 before the first.
int g_shownPnl = -1, g_shownFxu = -1, g_shownSwr = -1;

void show(const char* path, int type, int& shown)
{
    // Noted first: the tally reaches this page's procedure at once.
    shown = type;
    char line[80];
    snprintf(line, sizeof line, "%s#%d", path, type);
    SendDummyTally(line);
}

// A change made elsewhere (the daemon's model codes, a refresh) shows at the next message.
void showChanged()
{
    if (SYS_RefPnlType != g_shownPnl)
        show(kPnl, SYS_RefPnlType, g_shownPnl);
    if (SYS_RefFxuType != g_shownFxu)
        show(kFxu, SYS_RefFxuType, g_shownFxu);
    if (SYS_RefSwrType != g_shownSwr)
        show(kSwr, SYS_RefSwrType, g_shownSwr);
}

void setAll(DeviceRecord* records, int count, int type)
{
    for (int i = 0; i < count && i < DEV_MAX; ++i)
        records[i].model_type = type;
}

// The selected value: the decimal text the button hands back; -1 when it is not one.
int valueOf(MsgArg bx)
{
    const char* v = (const char*)bx;
    if (!v || !*v)
        return -1;
    char* end = nullptr;
    const long n = strtol(v, &end, 10);
    return (*end || n < 0 || n > 0xFFFF) ? -1 : (int)n;
}

}  // namespace

int DeviceType_FxuCode(int type)
{
    switch (type) {
    case 1: return 0;
    case 2: return 1;
    case 4: return 2;
    case 8: return 4;
    case 32: return 5;
    default: return -1;
    }
}

int devicetypesetting_pnl_sel(int type)
{
    if (type < 0)
        return -1;
    SYS_RefPnlType = type;
    setAll(DEV_Pnl, SYS_PnlMax, type);
    show(kPnl, type, g_shownPnl);
    return 0;
}

int devicetypesetting_swr_sel(int type)
{
    if (type < 0)
        return -1;
    SYS_RefSwrType = SYS_TargetSwrType = type;
    setAll(DEV_Swr, SYS_SwrMax, type);
    show(kSwr, type, g_shownSwr);
    return 0;
}

int devicetypesetting_fxu_sel(int type)
{
    if (type < 0)
        return -1;
    SYS_RefFxuType = type;
    setAll(DEV_Fxu, SYS_FxuMax, type);
    const int code = DeviceType_FxuCode(type);
    if (code >= 0) {
        GL_FxuModel[0] = GL_FxuModel[1] = code;
        // The second unit of a pair of this model is the other half of the pair.
        if (code == 5 && SYS_MyFxuMax > 1) {
            GL_FxuModel[1] = 2;
            if (DEV_MyFxu[1])
                DEV_MyFxu[1]->model_type = 4;
        }
    }
    show(kFxu, type, g_shownFxu);
    return 0;
}

int devicetypesetting_refresh()
{
    KW4_CALL(EngSetup_DeviceTypeHook, 0);
    SYS_RefPnlType = SYS_RefSwrType = SYS_RefFxuType = 0;
    showChanged();
    return 0;
}

int pc_devicetypesetting_create(int on)
{
    if (!on) {
        if (GL_NowPage != DEVICETYPE_PAGE)
            g_openings = 0;
        return 1;
    }
    if (g_openings < DEVICETYPE_OPENINGS)
        ++g_openings;
    show(kPnl, SYS_RefPnlType, g_shownPnl);
    show(kFxu, SYS_RefFxuType, g_shownFxu);
    show(kSwr, SYS_RefSwrType, g_shownSwr);
    if (g_openings < DEVICETYPE_OPENINGS)
        for (int id : kTypeButtons)
            BT_SetDisable(id, 1);
    return 0;
}

int pc_devicetypesetting_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    if (type == LMSG_BTNSEL) {
        if (IsPath(ax, kPnl))
            devicetypesetting_pnl_sel(valueOf(bx));
        else if (IsPath(ax, kSwr))
            devicetypesetting_swr_sel(valueOf(bx));
        else if (IsPath(ax, kFxu))
            devicetypesetting_fxu_sel(valueOf(bx));
        else if (IsPath(ax, kRefresh))
            devicetypesetting_refresh();
    }
    showChanged();
    return 0;
}

void DeviceType_Reset()
{
    g_openings = 0;
    g_shownPnl = g_shownFxu = g_shownSwr = -1;
}

// Out of the menus and the histories: reached by page jump or the service list.
const PageRecord PageRows_DiagDeviceType[] = {
    PAGE_ROW(DEVICETYPE_PAGE, PAGE_NAMES("Device Type Setting"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_main, 0), PAGE_BT(bt_devicetypesetting),
                        PAGE_PC(pc_devicetypesetting))),
    PAGE_ROWS_END,
};
