// The register-numbered Import / Export controller: exports numbered registers as image files
// of the memory card and imports image files from its top directory.
#include "pages/file/xport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/cmdtext.h"
#include "base/device.h"
#include "base/files.h"
#include "base/page.h"
#include "base/globals.h"
#include "services/fmdataport.h"
#include "draw/pane.h"
#include "draw/region.h"
#include "pages/file/external.h"
#include "pages/file/fm_names.h"
#include "pages/file/transfer.h"
#include "services/fmmodel.h"
#include "services/regname.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// Runs a page with registers in list A and the image files of one directory in list B. Export and
// import each build the shared FileXferList, set the background mark and hand the list to the
// transfer engine, whose callback later reports failures and clears the mark. While FileXferList
// is not null neither can start. List B fills asynchronously: a find is started, and its replies
// arrive in xnProc() as file-status messages matched by id. XportType and XportMode steer both
// directions, so a change to either has to refill the lists that depend on it.
#define XN_CMD "LOCAL@File@XPort@"

enum { BT_TYPE = 1, BT_EXPORT = 3, BT_IMPORT = 4, BT_MODE = 5, BT_CARD = 6 };

ListDef ls_file_xport[] = {
    LS_ROW(1, 2, 13, 100, 170, LS_COLS("No", "Name"), LS_COLS(35, 105), LS_COLS(1, 999), 0, 0, 0, 170, 478, 0),
    XPORT_LIST_B,
    LS_END,
};
ButtonDef bt_file_xport[] = {
    BT_BUTTON(BT_TYPE, "Frame Memory (.TIF)", nullptr, BTT_PULLDOWN_WIDE, BT_RECT(200, 80, 379, 119),
              XN_CMD "File Type#*"),
    XPORT_ARROWS(BT_EXPORT, BT_IMPORT, XN_CMD),
    BT_BUTTON(BT_MODE, "Still/Clip", nullptr, BTT_PULLDOWN, BT_RECT(100, 80, 188, 119), XN_CMD "Mode#*"),
    BT_BUTTON(BT_CARD, "Memory\nCard", nullptr, BTT_PULLDOWN, BT_RECT(390, 120, 478, 159), XN_CMD "Memory Card#*"),
    BT_END,
};
KnobDef nb_file_xport[] = {
    NB_ROW(1, "List L", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_ROW(2, "List R", NBF_INT, 1, 1, "Panel@Common@Knob1", 10),
    NB_END,
};

// A namespace of its own: the External File page has statics of the same names.
namespace numbered {

enum { LOG_MODULE = 20, REGION_SWR = 896, XP_GROUP = 23 };
// XportType indexes both this table and XportExt, so the two must keep the same order.
const char* const XportTypeStr[5] = {"Frame Memory (.TIF)", "Frame Memory (.BMP)", "Frame Memory (.TGA)",
                                     "Frame Memory (.PNG)", "Macro (.CSV)"};
const char* const XportModeStr[2] = {"Still/Clip", "Ext Clip"};
int XportType = 0, XportMode = 0;
int XportListMaxA = 0, XportListSelA = 0;
XportFileList XportFile = {nullptr, 0, 0, 2, 2};
// Ids of the two running finds for list B; 0 stands for none.
int XportFind_ExecID = 0, XportFind_ExecID2 = 0;
// Ids of the panes this page has open, 0 when closed. LMSG_PANEQUIT compares against them to learn
// which question was answered.
int XportType_PaneID = 0, XportMode_PaneID = 0, XportImport_PaneID = 0;
PaneItem ModeItems[] = {{1, "Still/Clip", 0}, {2, "Ext Clip", 0}, {-1, nullptr, 0}};

// XportMode picks which of the two register stores is asked, here and in regName(); both must
// follow the same mode or names and presence would disagree.
int stored(int i) { return XportMode ? FMCtrl2_IsRegStore(i) : FMCtrl_IsRegStore(i); }
const char* regName(int i)
{
    const char* n = XportMode ? FMCtrl2_GetRegName(i) : FMCtrl_GetRegName(i);
    return n ? n : "";
}

// The register fill of list A: row i the display name of register i, one cell a switcher
// holding it.
int xport_register_init(int n)
{
    // Bounded by the register count as well as by the maximum of the list being filled, so neither
    // the store nor the rows are overrun.
    const int rows = std::min(SYS_FmemRegMax, n == 0 ? ListMaxA : n == 1 ? ListMaxB : ListMaxC);
    FileListRow* list = FileList_Rows(n);
    for (int i = 0; list && i < rows; i++) {
        qlx_strncpy(list[i].name, fname2dispname(regName(i)), sizeof list[i].name);
        for (int s = 0; s < SYS_MySwrMax && s < DEV_MAX; s++) {
            RegisterFileInfo info{};
            info.index = i, info.main = 0, info.sub = s, info.device = s;
            qlx_strncpy(info.name, fname2dispname(regName(i)), sizeof info.name);
            // Removing the cell of an empty register lets this fill run again over an existing
            // list: a register deleted since the last run loses its cells without the list being
            // cleared first.
            if (stored(i))
                cell_add(n, &info, "");
            else
                cell_remove(n, &info);
        }
    }
    return 0;
}

// Rows count from 0 and the knob from 1: with 20 registers, row 4 shows as 5 in a range of 1 to
// 20. An empty list gets the range 0 to 0, and a selection beyond the end is shown as invalid, not
// moved.
void showCurrentA()
{
    NB_SetMinMax(1, XportListMaxA ? 1 : 0, XportListMaxA);
    if (XportListSelA >= 0 && XportListSelA < XportListMaxA)
        NB_SetVar(1, XportListSelA + 1);
    else
        NB_InvalidVar(1);
}

int xport_listA_init()
{
    BT_SetCaption(BT_TYPE, XportTypeStr[XportType]);
    const bool mode = FMCtrl2_IsExtendedCapacity() && SYS_FmemV6 && !isSingleProc_DualLink();
    // The mode has to be settled before list_init(), because stored() and regName() choose their
    // store by it. Without the extended capacity it falls back to Still/Clip.
    if (!mode)
        XportMode = 0;
    BT_SetCutoff(BT_MODE, mode ? 0 : 1);
    BT_SetCaption(BT_MODE, XportModeStr[XportMode]);
    list_init(0);
    XportListMaxA = std::min(register_num(XP_GROUP), (int)FILE_LIST_ROWS);
    showCurrentA();
    return 0;
}

// Starts the search and leaves list B empty with its knob invalid; the rows come later through
// LMSG_FILESTATUS. The second pattern finds the ".SUB" names that exportSel() gives to some
// registers.
int xport_listB_init()
{
    char dir[XFER_PATH];
    if (snprintf(dir, sizeof dir, "MYHOST:%s", GL_ImportDataPath) >= (int)sizeof dir)
        dir[0] = 0;  // a path the line could not carry: no find
    char pattern[16], sub[20];
    snprintf(pattern, sizeof pattern, "*.%s", XportExt[XportType]);
    snprintf(sub, sizeof sub, "*.%s.SUB", XportExt[XportType]);
    const int a = dir[0] ? File_ExecFind(dir, pattern, nullptr, 0) : -1;
    const int b = dir[0] ? File_ExecFind(dir, sub, nullptr, 0) : -1;
    // Overwriting the ids also drops the replies of an earlier search, since ours() no longer
    // knows them. A find that failed to start is kept as 0.
    XportFind_ExecID = a > 0 ? a : 0;
    XportFind_ExecID2 = b > 0 ? b : 0;
    xport_list_file_removeall(&XportFile);
    NB_SetMinMax(2, 0, 0);
    NB_InvalidVar(2);
    return 0;
}

// Turns the region reference of the frame memory group into a switcher index: 898 gives 898 - 896
// = 2 if at least three switchers exist. Any reference outside the switcher range gives -1, and
// the export is then refused.
int refSwitcher()
{
    const int ref = PaneRegion_GetRef(XP_GROUP);
    return ref >= REGION_SWR && ref < REGION_SWR + SYS_MySwrMax ? ref - REGION_SWR : -1;
}

int exportResult(int, int, const char*, const char*)
{
    xport_listB_init();
    // Must come before the background mark is cleared, because it reads that mark to decide
    // whether the page is asked for again.
    xferlist_result_display();
    BkgdFileTransfer_Set(0, 0);
    return 0;
}

int exportSel()
{
    const int swr = refSwitcher();
    if (swr < 0 || !DEV_MySwr[swr] || FileXferList)
        return -1;
    for (int i = 0; i < XportListMaxA && i < SYS_FmemRegMax; i++) {
        if (LS_IsSelected(1, i) <= 0 || !stored(i))
            continue;
        const char* area = XportMode ? "FMEX" : "FMEM";
        char source[XFER_PATH], name[16], dest[XFER_PATH];
        // Register files are numbered from 1. Row 4 becomes FMEM_005.ZFM; with SYS_FmemV6, row 999
        // becomes FMEM1000.ZFM, the fourth digit taking the place of the underscore.
        if (SYS_FmemV6 && i >= 999)
            snprintf(source, sizeof source, "%s:%s%04d.ZFM", DEV_MySwr[swr]->id, area, i + 1);
        else
            snprintf(source, sizeof source, "%s:%s_%03d.ZFM", DEV_MySwr[swr]->id, area, i + 1);
        qlx_strncpy(name, regName(i), sizeof name);
        StrFileName(name);
        // The first character is a type letter and not part of the file name, so a name needs at
        // least two characters to leave anything to write.
        if (!name[0] || !name[1])
            continue;
        // Path and name are joined without a separator, so GL_ImportDataPath has to bring its own
        // final slash. With the extension TIF, SLOGO gives LOGO.TIF.SUB, while another first
        // letter gives plain LOGO.TIF. A destination that would be cut short is skipped, not
        // written under a shortened name.
        if (snprintf(dest, sizeof dest, "MYHOST:%s%s.%s%s", GL_ImportDataPath, name + 1, XportExt[XportType],
                     name[0] == 'S' ? ".SUB" : "") >= (int)sizeof dest)
            continue;
        File_XferList_Add(&FileXferList, source, dest);
    }
    if (!FileXferList)
        return -1;
    BkgdFileTransfer_Set(GL_NowPage, 1);
    return File_ExecFmExportList(&FileXferList, exportResult, 0) < 0 ? -1 : 0;
}

// Lists the failed nodes itself instead of calling xferlist_result_display(), so no destination
// file is removed here.
int importResult(int, int, const char*, const char*)
{
    Err_Clear();
    for (const XferNode* n = FileXferList; n; n = n->next)
        if (n->state == XFER_NG)
            Err_Add("%s", n->result);
    // Errors take precedence over asking for the page again. The mark is tested here while it
    // still stands; the block below clears it.
    if (Err_GetMax() > 0)
        GL_CreatePage = 0x99000000;
    else if (BkgdFileTransfer_Check(0))
        Page_AskAgain();
    if (BkgdFileTransfer_Check(0)) {
        BkgdFileTransfer_Set(0, 0);
        PaneProgress_RestoreQuit();
    }
    return 0;
}

// Only opens the question. The answer comes back as LMSG_PANEQUIT with this pane id and goes to
// importExec().
int importSel() { return xport_import_ask(&XportFile, &XportImport_PaneID); }

int importExec(int answer)
{
    if (answer != 1 || SYS_MySwrMax < 1 || FileXferList)
        return -1;
    int dups = 0;
    const int queued = xport_import_build(&XportFile, XportMode, 0, &FileXferList, &dups, nullptr);
    // A duplicate refuses the whole import, including files already queued. The list is emptied
    // because a leftover one would block every later transfer.
    if (const char* message = xport_duplicate_text(dups)) {
        PaneMessage_Create("File Import/Export", 2, message);
        File_XferList_RemoveAll(&FileXferList);
        return -1;
    }
    if (queued == 0)
        return -1;
    // The engine is told the first register before the list starts; row 4 of list A means register
    // 5.
    File_ExecFmImportStartRegNoSet(XportListSelA + 1);
    BkgdFileTransfer_Set(GL_NowPage, 1);
    return File_ExecFmImportList(&FileXferList, importResult, 0) < 0 ? -1 : 0;
}

int xnCreate(int on)
{
    if (!on) {
        xport_list_file_removeall(&XportFile);
        return 1;
    }
    BT_SetDisable(BT_EXPORT, isDualProc_DualLink() ? 1 : 0);
    Get_FMDataPortStatus();
    // These globals are shared with the dual list page, so they are set on each entry and before
    // xport_listA_init(), which fills list A from them.
    if (XportType >= 0 && XportType <= 3) {
        RegionGrp = XP_GROUP;
        RegisterInitFunc = xport_register_init;
        DevA = FDEV_REGISTER;
        qlx_strncpy(DevStrA, "Register", sizeof DevStrA);
        // Side A is the registers here, so a side B left on the registers by another page is moved
        // to the HDD.
        if (DevB == FDEV_REGISTER) {
            DevB = FDEV_HDD;
            qlx_strncpy(DevStrB, "HDD", sizeof DevStrB);
            qlx_strncpy(DirB, DirB_HDD, sizeof DirB);
        }
    }
    BA_SetRegionGrp(RegionGrp);
    xport_listA_init();
    xport_listB_init();
    bkgdfiletransfer_progressbar_restore();
    return 0;
}

// A zero label is rejected first; otherwise it would match an idle find id.
bool ours(MsgArg label) { return label && ((int)label == XportFind_ExecID || (int)label == XportFind_ExecID2); }

int xnProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    switch (type) {
    case LMSG_KNOBVAR:
        // The knob counts from 1 and the list from 0, so knob 5 selects row 4. Values outside the
        // filled rows are ignored, and LMSG_LISTSEL does the same the other way round.
        if (ax == 1 && (int)bx >= 1 && (int)bx <= XportListMaxA) {
            XportListSelA = (int)bx - 1;
            LS_SetNowLine(1, XportListSelA);
        } else if (ax == 2 && (int)bx >= 1 && (int)bx <= XportFile.max) {
            XportFile.sel = (int)bx - 1;
            LS_SetNowLine(2, XportFile.sel);
        }
        break;
    case LMSG_LISTSEL:
        if (ax == 1 && (int)bx >= 0 && (int)bx < XportListMaxA) {
            XportListSelA = (int)bx;
            NB_SetVar(1, XportListSelA + 1);
        } else if (ax == 2 && (int)bx >= 0 && (int)bx < XportFile.max) {
            XportFile.sel = (int)bx;
            NB_SetVar(2, XportFile.sel + 1);
        }
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, XN_CMD "Export"))
            exportSel();
        else if (IsPath(ax, XN_CMD "Import"))
            importSel();
        else if (IsPath(ax, XN_CMD "File Type"))
            XportType_PaneID = PanePullDown_Create(XportTypeItems, 210, 130);
        else if (IsPath(ax, XN_CMD "Mode"))
            XportMode_PaneID = PanePullDown_Create(ModeItems, 110, 130);
        else if (IsPath(ax, XN_CMD "Memory Card")) {
            Usb_Auto_Scan();
            xport_listB_init();
        }
        break;
    case LMSG_PANEQUIT: {
        const int pane = (int)ax, answer = (int)bx;
        // Closed panes are held as 0, so a zero id would match one of them.
        if (!pane)
            break;
        if (pane == XportType_PaneID) {
            XportType_PaneID = 0;
            // Answers 1 to 4 become types 0 to 3; another answer keeps the present type. The new
            // extension needs a new search of the directory.
            if (answer >= 1 && answer <= 4) {
                XportType = answer - 1;
                Usb_Auto_Scan();
                xport_listA_init();
                xport_listB_init();
            }
        } else if (pane == XportMode_PaneID) {
            XportMode_PaneID = 0;
            if (answer == 1 || answer == 2) {
                // Only list A is filled again, as the search patterns of list B depend on the type
                // alone.
                XportMode = answer - 1;
                xport_listA_init();
            }
        } else if (pane == XportImport_PaneID) {
            XportImport_PaneID = 0;
            importExec(answer);
        }
        break;
    }
    // A change in the register store needs the cells rebuilt before the rows are set; a region
    // change below only sets the rows.
    case LMSG_FMCTRLCHANGE: xport_register_init(0); list_setalldata(0); break;
    case LMSG_PANEREGION: list_setalldata(0); break;
    case LMSG_FILESTATUS:
        if (ax == FREQ_FIND && ours(bx))
            xport_list_find_tly(&XportFile, (const char*)cx, (const char*)dx);
        break;
    default: break;
    }
    return 0;
}

}  // namespace numbered

ProcDef pc_file_xport = {numbered::xnProc, numbered::xnCreate};

XportNumberedState XportNumbered_State()
{
    using namespace numbered;
    return {numbered::XportType,      numbered::XportMode,         XportListMaxA, XportListSelA,
            numbered::XportFind_ExecID, numbered::XportFind_ExecID2, XportFile.max};
}
// Folds nonzero values to 1 to stay within XportModeStr. The lists are not refilled here.
void XportNumbered_SetMode(int mode) { numbered::XportMode = mode ? 1 : 0; }
int XportNumbered_Export() { return numbered::exportSel(); }
int XportNumbered_ImportExec(int answer) { return numbered::importExec(answer); }

// Zeroing the ids makes late find replies and pane answers go unmatched. FileXferList and the
// background mark are left alone, so a running transfer is not touched.
int XportNumbered_Reset()
{
    xport_list_file_removeall(&numbered::XportFile);
    numbered::XportType = numbered::XportMode = 0;
    numbered::XportListMaxA = numbered::XportListSelA = 0;
    numbered::XportFile.sel = 0;
    numbered::XportFind_ExecID = numbered::XportFind_ExecID2 = 0;
    numbered::XportType_PaneID = numbered::XportMode_PaneID = numbered::XportImport_PaneID = 0;
    return 0;
}
