// The manual viewer's dialog: opening, page turns, the pending offset, zoom, scrolling.
#include "viewer/page.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "util/log.h"
#include "util/syspath.h"
#include "viewer/prims.h"


// Opens a manual, renders one page at a time into PageBuf and copies the scrolled part of it to
// the screen, with a row of buttons below and two scroll bars. sdlpdfdlg_create prepares the
// surfaces and event filter, makes the dialog, opens the document and goes to the first page asked
// for; the mouse entry points then pass events on to the dialog while one exists. Page turns, zoom
// and scrolling end in renderPage, which calls the library again only when the page or the dpi
// changed. The dialog's methods and the entry points share the globals below, and sdlpdfdlg_quit
// undoes an opening.
SDLPdfDlg* SPDF_Dialog = nullptr;

// The page gotoPage last went to. It outlives the dialog, so sdlpdfdlg_getpagenum still answers
// after sdlpdfdlg_quit.
int lastpage = 0;
int PageButtonY = 570;
// The page and dpi that PageBuf holds now. Page 0 matches no real page, so resetting to it forces
// the next renderPage to draw.
int past_page = 0, past_dpi = 72;
// Size of page 1 at 72 dpi, in whole units without the fraction bits; it sets the first thumb
// lengths.
double page_w = 0, page_h = 0;
// Pending offset in pages, counted by the down and up buttons without turning the page. The
// relative jumps start from page + i_cnt and then clear it: on page 10 with an offset of 3, one
// forward goes to 14.
int i_cnt = 0;
// While jumppage is 1, sdlpdfdlg_buttoncheck repeats the press at (jump_x, jump_y).
int jumppage = 0, jump_x = 0, jump_y = 0;
// button_flag is 0 for no drag, 1 for the vertical bar and 2 for the horizontal one. button_x and
// button_y are the point from which the next drag step is measured.
int button_flag = 0, button_x = 0, button_y = 0;
// Despite its name, 1 means that openFile failed. Nothing sets it back on success, so
// sdlpdfdlg_create clears it before each opening.
int isOK = 0;

// Loaded by position but looked up by the IMG_ constants, so the order here must match theirs.
const char* const SPDF_ImageNames[SPDF_IMAGE_COUNT] = {
    "backArrow", "backArrowDis", "dblLeftArrow", "dblLeftArrowDis", "leftArrow",
    "leftArrowDis", "rightArrow", "rightArrowDis", "dblRightArrow", "dblRightArrowDis",
    "forwardArrow", "forwardArrowDis", "exit", "exitDis", "SB_up_on", "SB_up_off",
    "SB_dw_on", "SB_dw_off", "SB_lt_on", "SB_lt_off", "SB_rt_on", "SB_rt_off",
    "ZoomIn", "ZoomOut", "up", "upDis", "down", "downDis", "go", "goDis",
};
SDL_Surface* SPDF_Images[SPDF_IMAGE_COUNT] = {};

namespace {

// Screen size, read in sdlpdfdlg_Init. The view and the bars are placed from it, while the button
// row has a fixed y.
int W = 800, H = 600;
const uint32_t kGrey = 0x808080;

// The event types the viewer leaves on; the others are switched off while it is open and put
// back as they were when it closes.
const int kKeptEvents[] = {SDL_KEYDOWN, SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_QUIT};
Uint8 savedEventState[32];
bool eventsSaved = false;

// Stays true after the dialog closes: the images are shared by all openings and freed at program
// exit.
bool imagesLoaded = false;

void freeImages()
{
    for (SDL_Surface*& s : SPDF_Images) {
        if (s)
            SDL_FreeSurface(s);
        s = nullptr;
    }
}

// The flag is set before loading, so an image that fails is not tried again and its entry stays
// null. The four SPDF_SB_ pointers are aliases into SPDF_Images, which owns the surfaces; they
// must not be freed separately.
void loadImagesOnce()
{
    if (imagesLoaded)
        return;
    imagesLoaded = true;
    for (int i = 0; i < SPDF_IMAGE_COUNT; ++i)
        SPDF_Images[i] = load_bmpfile(SPDF_ImageNames[i]);
    SPDF_SB_lt_on = SPDF_Images[IMG_SB_lt_on];
    SPDF_SB_lt_off = SPDF_Images[IMG_SB_lt_off];
    SPDF_SB_rt_on = SPDF_Images[IMG_SB_rt_on];
    SPDF_SB_rt_off = SPDF_Images[IMG_SB_rt_off];
    atexit(freeImages);
}

int imageHeight(int i) { return SPDF_Images[i] ? SPDF_Images[i]->h : 0; }

// SDL turns blending on for a surface with an alpha mask, so it has to be switched off explicitly
// here. Returns null when SDL cannot make the surface.
SDL_Surface* makeSurface(int w, int h)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xff0000, 0xff00, 0xff, 0xff000000);
    // The device writes opaque pixels: copies between its surfaces need no blending.
    if (s)
        SDL_SetAlpha(s, 0, 255);
    return s;
}

// Takes the pointer by reference to null it, so a second call on the same global does nothing.
void freeSurface(SDL_Surface*& s)
{
    if (s)
        SDL_FreeSurface(s);
    s = nullptr;
}

enum Action { GO_FIRST, GO_BACK10, GO_BACK1, GO_FWD1, GO_FWD10, GO_LAST, PEND_DOWN, PEND_UP, GO_PENDING, ZOOM_OUT, ZOOM_IN };

struct RowButton {
    int imageX;
    int normal, pressed;  // pressed -1: the normal image is drawn again
    // Both ends count as inside. The ranges leave 317 to 410 free, where the page numbers are
    // drawn.
    int xFrom, xTo;
    Action action;
};

// In test order: the first range that holds the point wins.
const RowButton kRow[] = {
    {1, IMG_backArrow, IMG_backArrowDis, 1, 45, GO_FIRST},
    {46, IMG_dblLeftArrow, IMG_dblLeftArrowDis, 46, 90, GO_BACK10},
    {91, IMG_leftArrow, IMG_leftArrowDis, 91, 135, GO_BACK1},
    {136, IMG_rightArrow, IMG_rightArrowDis, 136, 180, GO_FWD1},
    {181, IMG_dblRightArrow, IMG_dblRightArrowDis, 181, 225, GO_FWD10},
    {226, IMG_forwardArrow, IMG_forwardArrowDis, 226, 271, GO_LAST},
    {271, IMG_down, IMG_downDis, 272, 316, PEND_DOWN},
    {411, IMG_up, IMG_upDis, 411, 456, PEND_UP},
    {456, IMG_go, IMG_goDis, 457, 501, GO_PENDING},
    {501, IMG_ZoomOut, -1, 502, 546, ZOOM_OUT},
    {546, IMG_ZoomIn, -1, 547, 591, ZOOM_IN},
};

// The height of the first image stands for the whole row. If that image is missing the height is
// 0, and only the line y == PageButtonY still hits a button.
const RowButton* rowButtonAt(int x, int y)
{
    if (y < PageButtonY || y > PageButtonY + imageHeight(IMG_backArrow))
        return nullptr;
    for (const RowButton& b : kRow)
        if (x >= b.xFrom && x <= b.xTo)
            return &b;
    return nullptr;
}

// At 800 x 600 the vertical bar takes x 750 to 794 and the horizontal one y 520 to 564, just above
// the button row.
bool inVBand(int x) { return x >= W - 50 && x < W - 5; }
bool inHBand(int y) { return y >= H - 80 && y < H - 35; }

}  // namespace

// May run again without a quit in between: each surface is freed before it is made anew. The
// result is that of loading the font, which sdlpdfdlg_create does not look at.
int sdlpdfdlg_Init()
{
    SDL_Surface* screen = SPDF_Screen;
    W = screen ? screen->w : 800;
    H = screen ? screen->h : 600;
    freeSurface(PageBuf);
    PageBuf = makeSurface(PAGEBUF_W, PAGEBUF_H);
    SPDF_PageBufChanged();
    if (screen)
        SPDF_FillRect(screen, 0, 0, W - 1, H - 1, kGrey);
    freeSurface(imageSurface);
    imageSurface = makeSurface(IMAGESURF_W, IMAGESURF_H);
    freeSurface(textSurface);
    textSurface = makeSurface(240, 240);
    freeSurface(SPDF_GlyphSurface);
    // Unlike the other surfaces this one keeps SDL_SRCALPHA, so copies from it blend by each
    // pixel's alpha.
    SPDF_GlyphSurface = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, 64, 64, 32, 0xff0000,
                                             0xff00, 0xff, 0xff000000);
    // Saved once per opening. A second run would otherwise record the types already switched off
    // below as their original state.
    if (!eventsSaved) {
        for (int t = 0; t < 32; ++t)
            savedEventState[t] = SDL_EventState((Uint8)t, SDL_QUERY);
        eventsSaved = true;
    }
    for (int t = 0; t < 32; ++t) {
        const bool kept = std::find(std::begin(kKeptEvents), std::end(kKeptEvents), t) != std::end(kKeptEvents);
        if (!kept)
            SDL_EventState((Uint8)t, SDL_IGNORE);
    }
    // PageBuf is new and empty, so nothing rendered earlier may count as current.
    past_dpi = 72;
    past_page = 0;
    return SPDF_LoadFont("font.dat", "font_ofs.dat");
}

// ------------------------------------------------------------------ the dialog

SDLPdfDlg::SDLPdfDlg() : output(new SPDFPEOutputDev(nullptr)) {}

SDLPdfDlg::~SDLPdfDlg()
{
    vlib::closeDoc(doc);
    delete output;
}

void SDLPdfDlg::updateCaption() { SDL_WM_SetCaption("SDLPdf", nullptr); }

void SDLPdfDlg::openFile(const char* name)
{
    vlib::closeDoc(doc);
    doc = vlib::openDoc(name ? PanelPath(name).c_str() : nullptr);
    if (!doc) {
        // doc is null from here on, which keeps renderPage and the scroll bars idle.
        isOK = 1;
        return;
    }
    Fix box[4] = {0, 0, 0, 0};
    vlib::pageBox(doc, 1, box);
    // A box that reaches the ends of the fixed-point range spans more than a Fix holds.
    page_w = (double)(((int64_t)box[2] - box[0]) >> 10);
    page_h = (double)(((int64_t)box[3] - box[1]) >> 10);
    pages = vlib::pageCount(doc);
    // No page is shown yet. gotoPage clamps to 1 or more, so its first call cannot be taken for a
    // move to the same page.
    page = 0;
    updateCaption();
    output->startDocument();
}

void SDLPdfDlg::drawButton()
{
    for (const RowButton& b : kRow)
        SPDF_Put(b.imageX, PageButtonY, SPDF_Images[b.normal], SPDF_Screen);
}

// Callers may pass sums outside the document, as they are clamped: ten back from page 3 goes to
// page 1. Going to the current page returns early and keeps the scroll position.
void SDLPdfDlg::gotoPage(int n)
{
    n = std::clamp(n, 1, std::max(pages, 1));
    if (n == page)
        return;
    scroll_x = scroll_y = 0;
    lastpage = n;
    page = n;
    setenv("SPDF_PAGE", std::to_string(n).c_str(), 1);
    renderPage();
}

// Scrolling only copies another part of PageBuf; the library draws again only for a new page or
// dpi. render_enabled guards against re-entry: a call made while another is running returns at
// once.
void SDLPdfDlg::renderPage()
{
    if (!render_enabled || !doc)
        return;
    render_enabled = false;
    if (page != past_page || dpi != past_dpi) {
        busy = true;
        // The device's start of page paints the paper white and the buffer around it grey.
        vlib::displayPage(doc, output, page, (Fix)(dpi << 10), 0, true);
        // Counts real renderings, not copies to the screen.
        ++renders;
        busy = false;
        past_page = page;
        past_dpi = dpi;
    }
    SDL_Surface* screen = SPDF_Screen;
    if (screen && PageBuf) {
        // Past the buffer's edge the view shows the background, not what was there before.
        if (scroll_x + W - 70 > PAGEBUF_W || scroll_y + H - 100 > PAGEBUF_H)
            SPDF_FillRectS(screen, 20, 20, 20 + W - 70 - 1, 20 + H - 100 - 1, kGrey);
        // The view is W - 70 by H - 100 pixels, 730 x 500 on an 800 x 600 screen, placed at (20,
        // 20). SDL clips the part of the source that lies outside PageBuf.
        SDL_Rect from = {(Sint16)scroll_x, (Sint16)scroll_y, (Uint16)(W - 70), (Uint16)(H - 100)};
        SDL_Rect to = {20, 20, 0, 0};
        SDL_BlitSurface(PageBuf, &from, screen, &to);
        SPDF_Update(screen, 0, 0, 0, 0);
    }
    SPDF_FillRect(screen, 316, PageButtonY, 406, PageButtonY + 50, kGrey);
    char text[32];
    snprintf(text, sizeof text, "%04d/%04d", page, pages);
    SPDF_Symbol(screen, 316, PageButtonY + 5, text, 8, 0xffffff);
    render_enabled = true;
}

// 100 percent is 72 dpi, and the result is held between 18 dpi (25 percent) and 180 dpi (250
// percent). A 25 percent step is exactly 18 dpi, so the integer divisions lose nothing: 72 dpi
// gives 100 + 25 = 125 percent, then 90 dpi.
void SDLPdfDlg::setZoom(int percent)
{
    int d = percent * 72 / 100;
    if (d <= 17)
        d = 18;
    if (d > 180)
        d = 180;
    if (d == dpi)
        return;
    dpi = d;
    // A smaller page keeps no view beyond its edges (the thumbs and arrows then had nothing to
    // bring back): the view moves onto the page, as the drags hold it.
    scroll_y = std::clamp(scroll_y, 0, std::max(0, (int)scaledH() - H + 100));
    scroll_x = std::clamp(scroll_x, 0, std::max(0, (int)scaledW() - W + 110));
    renderPage();
}

// Clears and redraws only the left number, in another colour, so the page total beside it stays.
// The next renderPage puts the current page back.
void SDLPdfDlg::showPending()
{
    SPDF_FillRect(SPDF_Screen, 316, PageButtonY, 359, PageButtonY + 50, kGrey);
    char text[16];
    snprintf(text, sizeof text, "%04d", page + i_cnt);
    SPDF_Symbol(SPDF_Screen, 316, PageButtonY + 5, text, 8, 0x0000ff);
}

void SDLPdfDlg::updateThumbs()
{
    // Without a document no scroll bar was made for this opening: none is drawn.
    if (!doc)
        return;
    // The thumb is to the track as the view is to the page. With a view of 500, a page 1000 high
    // and scroll_y 250, it starts at 125 and is 250 long. A page that fits gets a thumb filling
    // the track.
    double view = H - 100, content = scaledH();
    if (view < content)
        VSB_SetPosition(0, (int)(view / content * scroll_y), (int)(view * view / content), (int)view);
    else
        VSB_SetPosition(0, 0, H - 101, (int)view);
    VScrollBarProc(SPDF_Screen, 1);
    view = W - 110;
    content = scaledW();
    // The same proportions, moved right by 40: at W 800 the view counts as 690, so a page 1380
    // wide with scroll_x 200 puts the thumb at 140 with length 345.
    if (view < content)
        HSB_SetPosition(0, (int)(view / content * scroll_x + 40), (int)(view * view / content), (int)view);
    else
        HSB_SetPosition(0, 40, W - 111, (int)view);
    HScrollBarProc(SPDF_Screen, 1);
}

void SDLPdfDlg::ButtonDownEvent(int x, int y)
{
    // Kept as the starting point in case this press begins a drag.
    button_x = x;
    button_y = y;
    if (const RowButton* b = rowButtonAt(x, y)) {
        SPDF_Put(b->imageX, PageButtonY, SPDF_Images[b->pressed >= 0 ? b->pressed : b->normal], SPDF_Screen);
        switch (b->action) {
        case GO_FIRST: gotoPage(1); i_cnt = 0; break;
        case GO_BACK10: gotoPage(page + i_cnt - 10); i_cnt = 0; break;
        case GO_BACK1: gotoPage(page + i_cnt - 1); i_cnt = 0; break;
        case GO_FWD1: gotoPage(page + i_cnt + 1); i_cnt = 0; break;
        case GO_FWD10: gotoPage(page + i_cnt + 10); i_cnt = 0; break;
        case GO_LAST: gotoPage(pages); i_cnt = 0; break;
        case GO_PENDING: gotoPage(page + i_cnt); i_cnt = 0; break;
        case PEND_DOWN:
        case PEND_UP: {
            const bool down = b->action == PEND_DOWN;
            // Keeps page + i_cnt between 1 and pages; at either end the press changes nothing.
            if (down ? page + i_cnt > 1 : page + i_cnt < pages) {
                i_cnt += down ? -1 : 1;
                showPending();
                jumppage = 1;
                jump_x = x;
                jump_y = y;
            }
            break;
        }
        case ZOOM_OUT: setZoom(dpi * 100 / 72 - 25); break;
        case ZOOM_IN: setZoom(dpi * 100 / 72 + 25); break;
        }
    }
    // Without a document this opening made no scroll bars: their arrows do nothing.
    const int maxY = 2500 - H, maxX = 1910 - W;
    if (doc && inVBand(x)) {
        // Between the two arrows a press anywhere on the track starts a drag, whether or not it is
        // on the thumb.
        if (y > 60 && y < H - 120) {
            button_flag = 1;
        } else if (y >= 20 && y <= 60) {
            if (scroll_y > 0) {
                scroll_y = std::max(0, scroll_y - 100);
                SPDF_Put(W - 50, 20, SPDF_SB_up_on, SPDF_Screen);
                renderPage();
            }
        } else if (y >= H - 120 && y <= H - 80) {
            if (scroll_y + H - 100 < scaledH() && scroll_y < maxY) {
                scroll_y = std::min(scroll_y + 100, maxY);
                SPDF_Put(W - 50, H - 120, SPDF_SB_dw_on, SPDF_Screen);
                renderPage();
            }
        }
    }
    if (doc && inHBand(y)) {
        if (x > 60 && x < W - 90) {
            button_flag = 2;
        } else if (x >= 20 && x <= 60) {
            if (scroll_x > 0) {
                scroll_x = std::max(0, scroll_x - 100);
                SPDF_Put(20, H - 80, SPDF_SB_lt_on, SPDF_Screen);
                renderPage();
            }
        } else if (x >= W - 90 && x <= W - 50) {
            if (scroll_x + W - 110 < scaledW() && scroll_x < maxX) {
                scroll_x = std::min(scroll_x + 100, maxX);
                SPDF_Put(W - 90, H - 80, SPDF_SB_rt_on, SPDF_Screen);
                renderPage();
            }
        }
    }
    updateThumbs();
}

void SDLPdfDlg::ButtonMoveEvent(int x, int y)
{
    const int maxY = 2500 - H, maxX = 1910 - W;
    if (button_flag == 1 && inVBand(x) && y > 60 && y < H - 120) {
        // An arrow step of 100 can leave the view past the page's bottom, so it is pulled back
        // before the drag is applied: at H 600 and a page 842 high, 400 becomes 342.
        if (scroll_y + H - 100 > scaledH())
            scroll_y = std::max(0, (int)scaledH() - H + 100);
        // Moves of 20 pixels or less wait, which saves redraws. button_y changes only when a step
        // is applied, so slow movement adds up: from 200, a move to 215 does nothing and 221
        // scrolls by 21. The page moves by the pointer's distance, not scaled to the thumb.
        if (scroll_y < maxY && std::abs(y - button_y) > 20) {
            // Nor past the page's bottom: a page shorter than the view stays at its top.
            const int bottom = std::max(0, (int)scaledH() - H + 100);
            scroll_y = std::clamp(scroll_y + (y - button_y), 0, std::min(maxY, bottom));
            renderPage();
            button_y = y;
        }
    }
    if (button_flag == 2 && inHBand(y) && x > 60 && x < W - 90) {
        if (scroll_x + W - 110 > scaledW())
            scroll_x = std::max(0, (int)scaledW() - W + 110);
        if (scroll_x < maxX && std::abs(x - button_x) > 20) {
            const int right = std::max(0, (int)scaledW() - W + 110);
            scroll_x = std::clamp(scroll_x + (x - button_x), 0, std::min(maxX, right));
            if (scroll_x + W - 110 < scaledW())
                renderPage();
            button_x = x;
        }
    }
    if (button_flag > 0)
        updateThumbs();
}

void SDLPdfDlg::ButtonUpEvent(int x, int y)
{
    // A release ends the drag wherever the pointer is.
    button_flag = 0;
    if (const RowButton* b = rowButtonAt(x, y)) {
        SPDF_Put(b->imageX, PageButtonY, SPDF_Images[b->normal], SPDF_Screen);
        if (b->action == PEND_DOWN || b->action == PEND_UP)
            jumppage = 0;
    }
    if (doc && inVBand(x)) {
        if (y >= 20 && y <= 60)
            SPDF_Put(W - 50, 20, SPDF_SB_up_off, SPDF_Screen);
        else if (y >= H - 120 && y <= H - 80)
            SPDF_Put(W - 50, H - 120, SPDF_SB_dw_off, SPDF_Screen);
    }
    if (doc && inHBand(y)) {
        if (x >= 20 && x <= 60)
            SPDF_Put(20, H - 80, SPDF_SB_lt_off, SPDF_Screen);
        else if (x >= W - 90 && x <= W - 50)
            SPDF_Put(W - 90, H - 80, SPDF_SB_rt_off, SPDF_Screen);
    }
}

// ------------------------------------------------------------------ entry points

int sdlpdfdlg_create(const char* fileName, int pageNum)
{
    printf("filename = %s\n", fileName ? fileName : "");
    printf("pagenum = %d\n", pageNum);
    fflush(stdout);
    if (SPDF_Dialog)
        sdlpdfdlg_quit();
    sdlpdfdlg_Init();
    vlib::initGlobals();
    SPDF_Dialog = new SDLPdfDlg;
    PageButtonY = 570;
    // Must come before drawButton, which draws from SPDF_Images.
    loadImagesOnce();
    SPDF_Dialog->drawButton();
    isOK = 0;
    SPDF_Dialog->openFile(fileName);
    if (isOK == 1) {
        // The grey page and its buttons stay, with a word on what is missing.
        Log_Output(5, 16, "sdlpdfdlg_create: the manual [%s] does not open", fileName ? fileName : "");
        SPDF_Symbol(SPDF_Screen, 40, 40, "Please confirm Online Manual has been installed.", 0, 0xFFFFFF);
        SPDF_Symbol(SPDF_Screen, 40, 70, fileName ? fileName : "", 0, 0xFFFFFF);
        // The dialog stays alive without a document, so this returns 0 as a successful opening
        // does, and sdlpdfdlg_quit is still needed to close it.
        return 0;
    }
    SPDF_Dialog->gotoPage(pageNum);
    CreateVScrollBar(0, W - 50, 20, H - 100);
    // The first thumb length, for 72 dpi: at H 600 a page 842 high gives 500 * 500 / 842 = 296.
    // The lower bound of 1.0 avoids dividing by zero for an empty page box.
    VSB_SetPosition(0, 0, (int)((H - 100.0) * (H - 100) / std::max(page_h, 1.0)), H - 100);
    VScrollBarProc(SPDF_Screen, 1);
    CreateHScrollBar(0, 20, H - 80, W - 110);
    HSB_SetPosition(0, 40, (int)((W - 110.0) * (W - 110) / std::max(page_w, 1.0)), W - 110);
    HScrollBarProc(SPDF_Screen, 1);
    return 0;
}

void sdlpdfdlg_quit()
{
    freeSurface(SPDF_GlyphSurface);
    freeSurface(textSurface);
    freeSurface(imageSurface);
    freeSurface(PageBuf);
    // Goes before freeGlobals, the reverse of the order in sdlpdfdlg_create, because the
    // destructor still closes the document through the library.
    delete SPDF_Dialog;
    SPDF_Dialog = nullptr;
    vlib::freeGlobals();
    // The screen is the program's: the next opening names it again.
    SPDF_Screen = nullptr;
    // Ends any repeat or drag, so that neither carries over into the next opening.
    jumppage = 0;
    button_flag = 0;
    // The rest of the program gets back every event type it had.
    if (eventsSaved) {
        for (int t = 0; t < 32; ++t)
            SDL_EventState((Uint8)t, savedEventState[t] == SDL_IGNORE ? SDL_IGNORE : SDL_ENABLE);
        eventsSaved = false;
    }
}

int sdlpdfdlg_getpagenum() { return lastpage; }

void sdlpdfdlg_buttondown(int x, int y)
{
    if (SPDF_Dialog)
        SPDF_Dialog->ButtonDownEvent(x, y);
}

void sdlpdfdlg_buttonup(int x, int y)
{
    if (SPDF_Dialog)
        SPDF_Dialog->ButtonUpEvent(x, y);
}

void sdlpdfdlg_mousemotion(int x, int y)
{
    if (SPDF_Dialog)
        SPDF_Dialog->ButtonMoveEvent(x, y);
}

// Each call while a repeat is active acts as one more press and moves the pending number by one
// page, so the rate of calls sets the counting speed.
void sdlpdfdlg_buttoncheck()
{
    if (jumppage == 1 && SPDF_Dialog)
        SPDF_Dialog->ButtonDownEvent(jump_x, jump_y);
}
