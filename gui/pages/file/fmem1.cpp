// File > Frame Memory > Frame Memory of the first generation (0x71510100, 0x71510101) and File
// Name Data (0x71530000, 0x71530001). Neither has a File Load Lock item.
#include "pages/file/fmem1.h"

#include <cstring>

#include "base/device.h"
#include "base/netlink.h"
#include "base/page.h"
#include "draw/region.h"
#include "pages/file/category.h"
#include "pages/file/category_edit.h"
#include "pages/file/edit.h"
#include "pages/file/file_frame.h"
#include "pages/file/filelist.h"
#include "pages/file/transfer.h"
#include "services/fmmodel.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "util/runner.h"
#include "widgets/ba.h"
#include "widgets/fm.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

char Fnamedata_name[2][9];

namespace {

enum { LOG_MODULE = 20, FMEM_GROUP = 23, FNAMEDATA_GROUP = 40, SWITCHERS = 8 };
#define FNAMEDATA_PATH "@Frame Mem@External Device@File Name Data"
const char* const kFnamePaths[2] = {"16" FNAMEDATA_PATH, "32" FNAMEDATA_PATH};

int mySwitchers() { return SYS_MySwrMax < SWITCHERS ? SYS_MySwrMax : SWITCHERS; }

void enterGroup(int group, RegisterInitFn fill)
{
    RegionGrp = group;
    RegisterInitFunc = fill;
    BA_SetRegionGrp(group);
}

const FileDualOps kDual{dual_a2b_sel, dual_b2a_sel, nullptr};

// Both lists of a dual list page filled for the group; a running background transfer shows.
void dualEnter(int group, RegisterInitFn fill)
{
    enterGroup(group, fill);
    FileLoadLockItem = -1;
    list_init(0);
    list_init(1);
    dual_init();
    bkgdfiletransfer_progressbar_restore();
}

void editEnter(int group, RegisterInitFn fill)
{
    enterGroup(group, fill);
    list_init(2);
    single_init();
}

int dualLeave()
{
    cell_removeall(0);
    cell_removeall(1);
    return 1;
}

// ---------------------------------------------------------------- Frame Memory

int fmemCreate(int on)
{
    if (!on)
        return dualLeave();
    dualEnter(FMEM_GROUP, fmem_register_init);
    return 0;
}

int fmemProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    if (type == LMSG_FMCTRLCHANGE) {
        if (DevA == FDEV_REGISTER)
            fmem_register_init(0);
        if (DevB == FDEV_REGISTER)
            fmem_register_init(1);
        return 0;
    }
    return FileDual_Proc(kDual, type, ax, bx, cx, dx);
}

int fmemDetailCreate(int on)
{
    if (!on) {
        cell_removeall(2);
        return 1;
    }
    editEnter(FMEM_GROUP, fmem_register_init);
    return 0;
}

int fmemDetailProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    if (type == LMSG_FMCTRLCHANGE) {
        if (DevC == FDEV_REGISTER) {
            fmem_register_init(2);
            single_list_refresh();  // the header follows the refreshed list
        }
        return 0;
    }
    return FileSingle_Proc({fmem1file::fmemdetail_detail_draw, single_rename_sel, single_delete_sel}, type, ax, bx, cx, dx);
}

// ---------------------------------------------------------------- File Name Data

void fnameSubscribe(bool on)
{
    for (const char* p : kFnamePaths)
        Net_SendCommandFormat("%s %s", on ? "add" : "remove", p);
}

// The switcher of a File Name Data tally, -1 for another path.
int fnameSwitcher(MsgArg path)
{
    for (int k = 0; k < 2; k++)
        if (IsPath(path, kFnamePaths[k]))
            return k;
    return -1;
}

void fnameClear() { memset(Fnamedata_name, 0, sizeof Fnamedata_name); }

int fnameCreate(int on)
{
    if (!on) {
        fnameSubscribe(false);
        return dualLeave();
    }
    fnameClear();
    fnameSubscribe(true);
    FileDir_LeavePowerOn(DevA, DirA, DirA_HDD);
    FileDir_LeavePowerOn(DevB, DirB, DirB_HDD);
    dualEnter(FNAMEDATA_GROUP, fnamedata_register_init);
    return 0;
}

int fnameProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    if (type == MSG_TALLY) {
        const int k = fnameSwitcher(ax);
        if (k >= 0)
            fnamedata_fnamedata_tly(k, (const char*)bx);
        return 0;
    }
    return FileDual_Proc(kDual, type, ax, bx, cx, dx);
}

int fnameDetailCreate(int on)
{
    if (!on) {
        cell_removeall(2);
        fnameSubscribe(false);
        return 1;
    }
    fnameClear();
    fnameSubscribe(true);
    FileDir_LeavePowerOn(DevC, DirC, DirC_HDD);
    editEnter(FNAMEDATA_GROUP, fnamedata_register_init);
    return 0;
}

int fnameDetailProc(int type, MsgArg ax, MsgArg bx, MsgArg cx, MsgArg dx)
{
    if (type == MSG_TALLY) {
        const int k = fnameSwitcher(ax);
        if (k >= 0)
            fnamedatadetail_fnamedata_tly(k, (const char*)bx);
        return 0;
    }
    return FileSingle_Proc({fnamedatadetail_detail_draw, single_rename_sel, single_delete_sel}, type, ax, bx, cx,
                           dx);
}

// Stores the File Name Data of switcher k. -1 for another k; -2 when the value cannot name a file.
int storeName(int k, const char* value)
{
    if (k < 0 || k > 1)
        return -1;
    char name[9] = "";
    // The value's first character is not part of the name.
    if (value && value[0])
        qlx_strncpy(name, value + 1, sizeof name);
    if (!FileName_ComponentOk(name, 1)) {
        Log_Output(2, LOG_MODULE, "File Name Data of switcher %d dropped: \"%.40s\"", k + 1, value);
        Fnamedata_name[k][0] = 0;
        return -2;
    }
    memcpy(Fnamedata_name[k], name, sizeof name);
    return 0;
}

}  // namespace

int fmem_register_init(int n)
{
    for (int b = 0; b < SYS_FmemRegMax; b++) {
        RegisterFileInfo info{};
        info.index = b;
        qlx_strncpy(info.name, fname2dispname(FMCtrl_GetRegName(b)), sizeof info.name);
        const bool stored = FMCtrl_IsRegStore(b) == 1;
        for (int d = 0; d < mySwitchers(); d++) {
            info.sub = d;
            info.device = d;
            if (stored)
                cell_add(n, &info, "");
            else
                cell_remove(n, &info);
        }
    }
    return 0;
}

// The switcher line, as the key memory's header.
int fmem1file::fmemdetail_detail_draw() { return keymemdetail_detail_draw(); }
int fnamedatadetail_detail_draw() { return keymemdetail_detail_draw(); }

int fnamedata_register_init(int n)
{
    for (int d = 0; d < mySwitchers(); d++) {
        RegisterFileInfo info{};
        info.sub = d;
        info.device = d;
        // Only the first two switchers report File Name Data; the others' cells stay nameless.
        if (d < 2)
            qlx_strncpy(info.name, Fnamedata_name[d], sizeof info.name);
        cell_add(n, &info, "");
    }
    return 0;
}

int fnamedata_fnamedata_tly(int k, const char* value)
{
    const int rc = storeName(k, value);
    if (rc == -1)
        return -1;
    if (DevA == FDEV_REGISTER) {
        list_init(0);
        dual_init();
    }
    if (DevB == FDEV_REGISTER) {
        list_init(1);
        dual_init();
    }
    return rc < 0 ? -1 : 0;
}

int fnamedatadetail_fnamedata_tly(int k, const char* value)
{
    const int rc = storeName(k, value);
    if (rc == -1)
        return -1;
    if (DevC == FDEV_REGISTER) {
        list_init(2);
        single_init();
    }
    return rc < 0 ? -1 : 0;
}

ProcDef pc_file_fmem = {fmemProc, fmemCreate};
ProcDef pc_file_fmem_detail = {fmemDetailProc, fmemDetailCreate};
ProcDef pc_file_fnamedata = {fnameProc, fnameCreate};
ProcDef pc_file_fnamedata_detail = {fnameDetailProc, fnameDetailCreate};

#define FM1_NAMES(name, ...) PAGE_NAMES("File", "Frame Memory", name, ##__VA_ARGS__)
const PageRecord PageRows_FileFmem1[] = {
    PAGE_ROW(0x71510100, FM1_NAMES("Frame Memory"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_file_main, 0), PAGE_SLOT(OBJ_VF, vf_file, 5),
                        PAGE_SLOT(OBJ_HF, hf_file_fmem, 1), PAGE_SLOT(OBJ_LS, ls_file_dual, 0),
                        PAGE_SLOT(OBJ_BT, bt_file_dual, 0), PAGE_SLOT(OBJ_NB, nb_file_dual, 0),
                        PAGE_SLOT(OBJ_FM, &fm_file, 0), PAGE_SLOT(OBJ_PC, &pc_file_fmem, 0))),
    PAGE_ROW(0x71510101, FM1_NAMES("Frame Memory", "File Edit"),
             PAGE_SLOTS(PAGE_SLOT(OBJ_BA, &base_file_sub, 0x71510000), PAGE_SLOT(OBJ_VF, vf_file, 5),
                        PAGE_SLOT(OBJ_HF, hf_file_fmem, 1), PAGE_SLOT(OBJ_LS, ls_file_single, 0),
                        PAGE_SLOT(OBJ_BT, bt_file_single, 0), PAGE_SLOT(OBJ_NB, nb_file_single, 0),
                        PAGE_SLOT(OBJ_FM, &fm_file, 0), PAGE_SLOT(OBJ_PC, &pc_file_fmem_detail, 0))),
    PAGE_LIST_ROW(0x71530000, FM1_NAMES("File Name Data"),
        PAGE_FRAME(base_file_main, 0, vf_file, 5, hf_file_fmem, 3),
        ls_file_dual, bt_file_dual, nb_file_dual, pc_file_fnamedata),
    // The File Name Data File Edit page stands on its own: the main frame, no parent.
    PAGE_LIST_ROW(0x71530001, FM1_NAMES("File Name Data", "File Edit"),
        PAGE_FRAME(base_file_main, 0, vf_file, 5, hf_file_fmem, 3),
        ls_file_single, bt_file_single, nb_file_single, pc_file_fnamedata_detail),
    PAGE_ROWS_END,
};
#undef FM1_NAMES
