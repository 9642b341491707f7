// Diag > Online Manual (0x74210000): one button that opens the manual viewer when the manual
// is installed, and says so when it is not.
#include "base/files.h"
#include "base/page.h"
#include "draw/pane.h"
#include "pages/diag/diag_frame.h"
#include "pages/diag/diag_hooks.h"
#include "pages/groupcalls/pdfviewer.h"
#include "pages/pagegroups.h"
#include "util/log.h"
#include "widgets/ba.h"
#include "widgets/pagekit.h"
#include "widgets/rows.h"

// It looks at the file the viewer opens, so an installed manual always opens.
int Diag_FocusDiag()
{
    if (FileExist(PdfViewer_ManualFile)) {
        Log_Output(5, 24, "%s exist!!", PdfViewer_ManualFile);
        return 0;
    }
    Log_Output(5, 24, "%s not exist.", PdfViewer_ManualFile);
    return -1;
}

namespace {

const char kExecute[] = "LOCAL@DIAG@Online Manual@Online Manual@Execute Viewer";

ButtonDef bt_diag_online_manual[] = {
    BT_BUTTON(49, "Execute\nViewer", "", BTT_EXECUTE, BT_RECT(112, 448, 196, 513),
              "LOCAL@DIAG@Online Manual@Online Manual@Execute Viewer#*"),
    BT_END,
};

KnobDef nb_diag_online_manual[] = {NB_END};

void diag_online_manual_execute()
{
    if (Diag_FocusDiag() != 0) {
        PaneMessage_Create("Error", 2, "Please confirm Online Manual has been installed.");
        return;
    }
    GL_CreatePage = PAGE_PDFVIEWER;
}

int pc_diag_online_manual_create(int on) { return on ? 0 : 1; }

int pc_diag_online_manual_proc(int type, MsgArg ax, MsgArg, MsgArg, MsgArg)
{
    if (type == LMSG_BTNSEL && IsPath(ax, kExecute))
        diag_online_manual_execute();
    return 0;
}

ProcDef pc_diag_online_manual = {pc_diag_online_manual_proc, pc_diag_online_manual_create};

}  // namespace

const PageRecord PageRows_DiagOnlineManual[] = {
    PAGE_GROUP_ROW(0x74210000, PAGE_NAMES("Diag", "Online Manual", "Online Manual"),
                   PAGE_MAIN_FRAME(vf_diag, 2, hf_diag_online_manual, 1), PAGE_BT(bt_diag_online_manual),
                   PAGE_NB(nb_diag_online_manual), PAGE_PC(pc_diag_online_manual)),
    PAGE_ROWS_END,
};
