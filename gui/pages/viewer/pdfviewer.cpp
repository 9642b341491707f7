// The manual viewer's page: its row of the page table and the page procedure that hands
// ticks and touches to the viewer's dialog.
#include "pages/groupcalls/pdfviewer.h"

#include "base/globals.h"
#include "base/page.h"
#include "draw/graphics.h"
#include "draw/tdl.h"
#include "pages/pagegroups.h"
#include "viewer/page.h"
#include "viewer/prims.h"
#include "widgets/pc.h"
#include "widgets/rows.h"

int usersguide_pagenum = 1;

const char PdfViewer_ManualFile[] = "/mnt/data/doc/UsersGuide_E.pdf";

int pc_pdfviewer_create(int on)
{
    if (on) {
        SPDF_Screen = Screen;
        // The vertical bars' arrows are the program's own scroll-bar images.
        SPDF_SB_up_on = G_SB_up_on;
        SPDF_SB_up_off = G_SB_up_off;
        SPDF_SB_dw_on = G_SB_dw_on;
        SPDF_SB_dw_off = G_SB_dw_off;
        sdlpdfdlg_create(PdfViewer_ManualFile, usersguide_pagenum);
        return 0;
    }
    usersguide_pagenum = sdlpdfdlg_getpagenum();
    sdlpdfdlg_quit();
    return 1;
}

// The keyboard's Escape (its key code, as SDL gives it).
constexpr int kEscape = 27;

// The viewer fills the screen, so it has no Page button: Escape goes back to the page before,
// as a page jump leaves it; the change of page gives the viewer's memory back.
static void leave()
{
    GL_CreatePage = GL_PrevPage ? GL_PrevPage : GL_InitialPage;
}

int pc_pdfviewer_proc(int type, MsgArg a, MsgArg b, MsgArg, MsgArg)
{
    switch (type) {
    case MSG_KEY:
        if ((int)a == kEscape)
            leave();
        break;
    case MSG_TICK: sdlpdfdlg_buttoncheck(); break;
    case MSG_DOWN: sdlpdfdlg_buttondown((int)a, (int)b); break;
    case MSG_UP: sdlpdfdlg_buttonup((int)a, (int)b); break;
    case MSG_MOTION: sdlpdfdlg_mousemotion((int)a, (int)b); break;
    }
    return 0;
}

static ProcDef pc_pdfviewer = {pc_pdfviewer_proc, pc_pdfviewer_create};

const PageRecord PageRows_PdfViewer[] = {
    PAGE_ROW(PAGE_PDFVIEWER, PAGE_NAMES(), PAGE_SLOTS(PAGE_SLOT(OBJ_PC, &pc_pdfviewer, 0))),
    PAGE_ROWS_END,
};
