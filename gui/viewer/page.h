#pragma once
// The manual viewer's dialog: one document shown page by page in the page buffer, blitted to
// the screen with a row of page, pending-offset and zoom buttons and two scroll bars. The
// page procedure reaches it through the sdlpdfdlg_ entry points; one dialog at a time.
#include <SDL.h>

#include "viewer/outputdev.h"
#include "viewer/pdflib.h"


// The page that gotoPage showed last.
extern int lastpage;
extern int PageButtonY;
extern int past_page, past_dpi;
extern double page_w, page_h;
extern int i_cnt;
extern int jumppage, jump_x, jump_y;
extern int button_flag, button_x, button_y;
extern int isOK;

class SDLPdfDlg {
public:
    SDLPdfDlg();
    virtual ~SDLPdfDlg();
    SDLPdfDlg(const SDLPdfDlg&) = delete;
    SDLPdfDlg& operator=(const SDLPdfDlg&) = delete;

    void openFile(const char* name);
    void gotoPage(int n);
    void renderPage();
    void setZoom(int percent);
    void ButtonDownEvent(int x, int y);
    void ButtonUpEvent(int x, int y);
    void ButtonMoveEvent(int x, int y);
    void drawButton();
    void setBusy(bool b) { busy = b; }
    void updateCaption();

    SPDFPEOutputDev* output;
    bool busy = false;
    bool render_enabled = true;
    int page = 0;
    int pages = 0;
    int dpi = 72;
    int scroll_x = 0, scroll_y = 0;
    vlib::Doc* doc = nullptr;
    // Page buffer renders since the dialog was made (what tests count).
    int renders = 0;

private:
    void updateThumbs();
    void showPending();
    double scaledW() const { return dpi / 72.0 * page_w; }
    double scaledH() const { return dpi / 72.0 * page_h; }
};

// The dialog while the viewer is open, null otherwise.
extern SDLPdfDlg* SPDF_Dialog;

// Opens the viewer on the file (a board path) at the page. 0.
int sdlpdfdlg_create(const char* fileName, int page);
// Frees the surfaces, the dialog, its document and device, and the library's parameters.
void sdlpdfdlg_quit();
int sdlpdfdlg_getpagenum();
void sdlpdfdlg_buttondown(int x, int y);
void sdlpdfdlg_buttonup(int x, int y);
void sdlpdfdlg_mousemotion(int x, int y);
// The auto-repeat of a held pending-offset button, once a main-loop pass.
void sdlpdfdlg_buttoncheck();
// The surfaces, the grey screen, the event filter and the bitmap font: 0, or -1 when a font
// file does not open (the viewer opens regardless).
int sdlpdfdlg_Init();

// The 30 button images by name index (loaded on the first opening, kept until exit).
enum SPDFImage {
    IMG_backArrow, IMG_backArrowDis, IMG_dblLeftArrow, IMG_dblLeftArrowDis, IMG_leftArrow,
    IMG_leftArrowDis, IMG_rightArrow, IMG_rightArrowDis, IMG_dblRightArrow, IMG_dblRightArrowDis,
    IMG_forwardArrow, IMG_forwardArrowDis, IMG_exit, IMG_exitDis, IMG_SB_up_on, IMG_SB_up_off,
    IMG_SB_dw_on, IMG_SB_dw_off, IMG_SB_lt_on, IMG_SB_lt_off, IMG_SB_rt_on, IMG_SB_rt_off,
    IMG_ZoomIn, IMG_ZoomOut, IMG_up, IMG_upDis, IMG_down, IMG_downDis, IMG_go, IMG_goDis,
    SPDF_IMAGE_COUNT
};
extern const char* const SPDF_ImageNames[SPDF_IMAGE_COUNT];
extern SDL_Surface* SPDF_Images[SPDF_IMAGE_COUNT];
