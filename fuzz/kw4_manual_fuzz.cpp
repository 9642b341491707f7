// The manual as the viewer opens it, below a scratch PANEL_ROOT: the bytes become the manual's
// file, then either the viewer's dialog opens on it at a page (the document opened, the first
// page's box read, one page drawn into the page buffer at the dialog's 72 dpi and blitted to an
// 800x600 screen in memory, the scroll bars set) and closes, or the viewer's own open, page
// count, page boxes and one page display run on the dialog's device at a low resolution. The
// page buffer is a fixed 1800 x 2400, so a huge page costs no more than a small one.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include "util/syspath.h"
#include "viewer/outputdev.h"
#include "viewer/page.h"
#include "viewer/pdflib.h"
#include "viewer/prims.h"
#include "fuzz_check.h"
#include "kw4_fuzz_start.h"

namespace {
const char kManual[] = "/mnt/data/doc/UsersGuide_E.pdf";
SDL_Surface* gScreen = nullptr;

// The dialog as the viewer's page opens it (sdlpdfdlg_create) on page `page`, then closed.
void dialog(int page)
{
    SPDF_Screen = gScreen;
    check(sdlpdfdlg_create(kManual, page) == 0);
    check(SPDF_Dialog != nullptr);
    const SDLPdfDlg& d = *SPDF_Dialog;
    if (isOK == 1) {
        check(d.doc == nullptr);
    } else {
        check(d.doc != nullptr && d.pages >= 1);
        check(d.page >= 1 && d.page <= d.pages);
        check(sdlpdfdlg_getpagenum() == d.page);
    }
    sdlpdfdlg_quit();
    check(SPDF_Dialog == nullptr);
}

// The lower path: open, count, every page's box (at most 64), one page displayed at dpi.
void lower(int page, int dpi)
{
    SPDF_Screen = gScreen;
    sdlpdfdlg_Init();
    vlib::Doc* doc = vlib::openDoc(PanelPath(kManual).c_str());
    if (doc) {
        const int pages = vlib::pageCount(doc);
        check(pages >= 1);
        // A page the tree names but cannot give has no box.
        for (int p = 1; p <= pages && p <= 64; ++p) {
            Fix box[4];
            vlib::pageBox(doc, p, box);
        }
        Fix box[4];
        check(!vlib::pageBox(doc, 0, box) && !vlib::pageBox(doc, pages + 1, box));
        SPDFPEOutputDev dev;
        dev.startDocument();
        const int shown = (page - 1) % pages + 1;
        vlib::displayPage(doc, &dev, shown, (Fix)(dpi << 10), 0, true);
        check(dev.pageWidth() >= 0 && dev.pageHeight() >= 0);
        vlib::closeDoc(doc);
    }
    sdlpdfdlg_quit();
}
}  // namespace

// Input: [flags][the manual's bytes]. Flags: bit 0 the dialog (else the lower path), bits 1-3
// the page less one, bits 4-7 the lower path's resolution (18 to 78 dpi in steps of 4).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool ready = [] {
        const std::string& root = fuzz_scratch_root("kw4-manual-fuzz");
        PanelRoot_Reload();
        if (!freopen("/dev/null", "w", stdout))
            abort();
        for (const char* d : {"/mnt", "/mnt/data", "/mnt/data/doc"})
            mkdir((root + d).c_str(), 0755);
        gScreen = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, 0xff0000, 0xff00, 0xff, 0);
        check(gScreen != nullptr);
        return true;
    }();
    (void)ready;
    if (size < 1)
        return 0;
    const int flags = data[0];
    fuzz_write_file(PanelPath(kManual), data + 1, size - 1);
    vlib::clearRecentErrors();
    const int page = (flags >> 1 & 7) + 1;
    if (flags & 1)
        dialog(page);
    else
        lower(page, 18 + (flags >> 4) * 4);
    return 0;
}
