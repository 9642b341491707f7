// Page rendering speed of the manual viewer: page 1 (text in five fonts), the path page and
// the image page of the sample manual at 72 dpi, each drawn by the viewer's own device into
// its page buffer and by the PDF library's Splash device (XBGR8, white paper) from the same
// file. Each is warmed once, then both are timed in 20 alternating rounds; it prints the
// medians and the ratio viewer / Splash (goal: 1.0 or less on every page).
#include <poppler/GlobalParams.h>
#include <poppler/PDFDoc.h>
#include <poppler/SplashOutputDev.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "viewer/outputdev.h"
#include "viewer/page.h"
#include "viewer/pdflib.h"
#include "viewer/prims.h"

namespace {

double nowUs()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main()
{
    const char* path = PANEL_RESOURCE_DIR "/doc/UsersGuide_E.pdf";
    sdlpdfdlg_Init();  // the page buffer and scratch surfaces (no screen)
    vlib::initGlobals();
    vlib::Doc* doc = vlib::openDoc(path);
    if (!doc) {
        fprintf(stderr, "viewer_bench: cannot open %s\n", path);
        return 1;
    }
    SPDFOutputDev dev;
    dev.startDoc();

    PDFDoc splashDoc(std::make_unique<GooString>(path));
    SplashColor paper = {0xff, 0xff, 0xff, 0xff};
    SplashOutputDev splash(splashModeXBGR8, 4, false, paper);
    splash.startDoc(&splashDoc);

    // As the dialog renders: the device paints the paper and its grey surround itself.
    auto viewer = [&](int page) { vlib::displayPage(doc, &dev, page, 72 << 10, 0, true); };
    auto library = [&](int page) { splashDoc.displayPage(&splash, page, 72, 72, 0, false, true, false); };

    const struct {
        int page;
        const char* what;
    } pages[] = {{1, "page 1 (text)"}, {3, "path page"}, {4, "image page"}};
    int over = 0;
    for (const auto& p : pages) {
        viewer(p.page);
        library(p.page);
        std::vector<double> a, b;
        for (int round = 0; round < 20; ++round) {
            double t = nowUs();
            viewer(p.page);
            a.push_back(nowUs() - t);
            t = nowUs();
            library(p.page);
            b.push_back(nowUs() - t);
        }
        const double va = median(a), vb = median(b);
        over += va > vb;
        printf("viewer %-16s viewer %9.1f us  Splash %9.1f us  ratio %.2f\n", p.what, va, vb, va / vb);
    }
    printf("viewer: %s\n", over ? "goal missed (ratio above 1.0)" : "goal met on every page");
    vlib::closeDoc(doc);
    sdlpdfdlg_quit();
    return 0;
}
