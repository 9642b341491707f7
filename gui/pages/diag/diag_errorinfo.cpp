// Diag > Error Info: the Error Status page (0x74110000), every status entry in error now, with
// Refresh Status; the Error Log page (0x74120000), the error log newest first, with Clear of the
// selected rows and the "No" knob. Both carry the Error Popup switch. What they show lives in
// the self-diagnosis module.
#include <cstring>

#include "base/cmdtext.h"
#include "base/message.h"
#include "base/netlink.h"
#include "base/globals.h"
#include "pages/diag/diag_frame.h"
#include "pages/diag/selfdiag.h"
#include "pages/pagegroups.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

namespace {

const char kPopup[] = "LOCAL@DIAG@Error Info@Error Popup";
const char kRefresh[] = "LOCAL@DIAG@Error Info@Refresh Error Status";
const char kClear[] = "LOCAL@DIAG@Error Info@Clear Error Log";

#define DIAG_LIST(single)                                                                            \
    LS_ROW(1, 4, 10, 100, 76, LS_COLS("No", "Date/Time", "Device", "Status"), LS_COLS(35, 140, 55, 320), \
           LS_COLS(1, 1, 1, 999), 0, single, 0, 76, 320, 0)

ListDef ls_diag_errorstatus[] = {DIAG_LIST(1), LS_END};
ListDef ls_diag_errorlog[] = {DIAG_LIST(0), LS_END};
#undef DIAG_LIST

ButtonDef bt_diag_errorstatus[] = {
    BT_BUTTON(49, "Refresh\nStatus", "", BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@DIAG@Error Info@Refresh Error Status#*"),
    BT_BUTTON(54, "Error\nPopup", "", BTT_TOGGLE, BT_RECT(602, 448, 686, 513), "LOCAL@DIAG@Error Info@Error Popup#*"),
    BT_END,
};
ButtonDef bt_diag_errorlog[] = {
    BT_BUTTON(49, "Clear", "", BTT_EXECUTE, BT_RECT(112, 448, 196, 513), "LOCAL@DIAG@Error Info@Clear Error Log#*"),
    BT_BUTTON(54, "Error\nPopup", "", BTT_TOGGLE, BT_RECT(602, 448, 686, 513), "LOCAL@DIAG@Error Info@Error Popup#*"),
    BT_END,
};

KnobDef nb_diag_non[] = {NB_END};
KnobDef nb_diag_errorlog[] = {
    NB_ROW(0x01, "No", NBF_INT, 1, 1, "Panel@Common@Knob0", 10),
    NB_END,
};

// The switch shows GL_ErrorPopup.
void showPopupSwitch()
{
    char line[80];
    snprintf(line, sizeof line, "%s#%s", kPopup, Bool(GL_ErrorPopup));
    SendDummyTally(line);
}

void togglePopup()
{
    GL_ErrorPopup = GL_ErrorPopup ? 0 : 1;
    Net_SendCommandFormat("put Info@Operation Setup Data@Error Status#%d", GL_ErrorPopup);
    showPopupSwitch();
}

// Opening an error page takes the popup down.
void popupSeen()
{
    GL_ErrorPopup_On = 0;
    BA_RedrawTitle();
}

// ---- Error Status

void errorstatus_list()
{
    LS_ClearData(1);
    int row = 0;
    auto add = [&](DeviceRecord* d, int entries) {
        if (!d)
            return;
        for (int i = 0; i < entries && row < LS_ROWS; ++i) {
            const DeviceStatusEntry& e = d->status[i];
            if (e.state < 128)
                continue;
            LS_SetData(1, 0, row, NumStr((unsigned)row + 1));
            LS_SetData(1, 1, row, e.time);
            LS_SetData(1, 2, row, d->name);
            LS_SetData(1, 3, row, e.message);
            ++row;
        }
    };
    for (int i = 0; i < SYS_MySwrMax && i < DEV_MAX; ++i)
        add(DEV_MySwr[i], DEV_STATUS_SWR);
    for (int i = 0; i < SYS_MyFxuMax && i < DEV_MAX; ++i)
        add(DEV_MyFxu[i], DEV_STATUS_FXU);
    add(DEV_MyPnl[0], DEV_STATUS_PNL);
    add(&DEV_Dcu[0], DEV_STATUS_PNL);
    add(&DEV_Dcu[1], DEV_STATUS_PNL);
    LS_SetNData(1, row);
    LS_RedrawData(1);
}

int pc_diag_errorstatus_create(int on)
{
    if (!on)
        return 1;
    popupSeen();
    showPopupSwitch();
    errorstatus_list();
    return 0;
}

int pc_diag_errorstatus_proc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_BTNSEL:
        if (IsPath(ax, kPopup))
            togglePopup();
        else if (IsPath(ax, kRefresh))
            SelfDiag_Refresh_All();
        break;
    case LMSG_ERRORSTATUS: errorstatus_list(); break;
    default: break;
    }
    return 0;
}

// ---- Error Log

ListRecord* list1()
{
    for (int i = 0; i < LS_MAX; ++i)
        if (List[i].id == 1)
            return &List[i];
    return nullptr;
}

void errorlog_list()
{
    const int count = SelfDiag_GetLogMax();
    LS_SetNData(1, count);
    int row = LS_GetSelected(1);
    if (row < 0) {
        row = 0;
        const ListRecord* l = list1();
        if (!(l && l->plural)) {
            row = LS_GetNowLine(1);
            if (row < 0 || row >= count)
                row = 0;
            LS_SetNowLine(1, row);
        }
    }
    NB_SetMinMax(1, 1, count);
    NB_SetVar(1, row + 1);
    LS_RedrawData(1);
}

int pc_diag_errorlog_create(int on)
{
    if (!on)
        return 1;
    popupSeen();
    showPopupSwitch();
    for (int i = 0; i < SELFDIAG_LOG_ROWS; ++i) {
        const char* r = SelfDiag_GetLog(i);
        LS_SetData(1, 0, i, NumStr((unsigned)i + 1));
        LS_SetData(1, 1, i, r);
        LS_SetData(1, 2, i, r + 24);
        LS_SetData(1, 3, i, r + 32);
    }
    LS_SetSelected(1, 0, 1);
    errorlog_list();
    return 0;
}

void clearSelected()
{
    for (int row = SelfDiag_GetLogMax() - 1; row >= 0; --row)
        if (LS_IsSelected(1, row)) {
            SelfDiag_LogDelete(row);
            LS_SetSelected(1, row, 0);
        }
    errorlog_list();
}

int pc_diag_errorlog_proc(int type, MsgArg ax, MsgArg bx, MsgArg, MsgArg)
{
    switch (type) {
    case LMSG_LISTSEL:
        if ((int)ax == 1)
            NB_SetVar(1, (int)bx + 1);
        break;
    case LMSG_BTNSEL:
        if (IsPath(ax, kPopup))
            togglePopup();
        else if (IsPath(ax, kClear))
            clearSelected();
        break;
    case LMSG_KNOBVAR:
        if ((int)ax == 1) {
            const int v = (int)bx;
            if (v >= 1 && v <= SelfDiag_GetLogMax()) {
                LS_SetNowLine(1, v - 1);
                LS_RedrawData(1);
            }
        }
        break;
    case LMSG_ERRORSTATUS: errorlog_list(); break;
    default: break;
    }
    return 0;
}

ProcDef pc_diag_errorstatus = {pc_diag_errorstatus_proc, pc_diag_errorstatus_create};
ProcDef pc_diag_errorlog = {pc_diag_errorlog_proc, pc_diag_errorlog_create};

}  // namespace

const PageRecord PageRows_DiagErrorInfo[] = {
    PAGE_LIST_ROW(0x74110000, PAGE_NAMES("Diag", "Error Info", "Error Status"),
                  PAGE_MAIN_FRAME(vf_diag, 1, hf_diag_errorinfo, 1), ls_diag_errorstatus, bt_diag_errorstatus,
                  nb_diag_non, pc_diag_errorstatus),
    PAGE_LIST_ROW(0x74120000, PAGE_NAMES("Diag", "Error Info", "Error Log"),
                  PAGE_MAIN_FRAME(vf_diag, 1, hf_diag_errorinfo, 2), ls_diag_errorlog, bt_diag_errorlog,
                  nb_diag_errorlog, pc_diag_errorlog),
    PAGE_ROWS_END,
};
