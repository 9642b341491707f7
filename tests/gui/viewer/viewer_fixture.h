#pragma once
// The manual viewer's surfaces and documents for its tests: a working folder with the
// generated bitmap font and button images, a 32-bit screen, the page buffer, and sample PDFs
// written by the test with the generator's PDF writer.
#include <SDL.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../../../tools/gen/pdf_write.h"
#include "support/screenshot.h"
#include "support/testroot.h"
#include "viewer/outputdev.h"
#include "viewer/page.h"
#include "viewer/pdflib.h"
#include "viewer/prims.h"

namespace vfix {

inline std::string manualPath() { return std::string(PANEL_RESOURCE_DIR) + "/doc/UsersGuide_E.pdf"; }
inline std::string dejavuPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }

// The standard fonts of the sample pages, as resources of a test page.
inline std::string baseFontResources(gen::PdfWriter& pdf)
{
    const int f2 = pdf.add("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    return "<< /Font << /F2 " + std::to_string(f2) + " 0 R >> >>";
}

// Raw page-buffer pixel (0xAARRGGBB).
inline uint32_t pagePixel(int x, int y) { return SPDF_GetPixel(PageBuf, x, y); }

// A working folder below a temporary root with the viewer's resources, made the current folder
// for the fixture's life; a 32-bit screen as SPDF_Screen; the viewer's surfaces.
class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.reset(new TestRoot);
        work_ = root_->path() + "/work";
        ASSERT_EQ(mkdir(work_.c_str(), 0755), 0);
        for (const char* name : {"font.dat", "font_ofs.dat", "graphics"}) {
            const std::string src = std::string(PANEL_RESOURCE_DIR) + "/" + name;
            ASSERT_EQ(symlink(src.c_str(), (work_ + "/" + name).c_str()), 0) << src;
        }
        char cwd[PATH_MAX];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        oldCwd_ = cwd;
        ASSERT_EQ(chdir(work_.c_str()), 0);
        screen_ = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, 0xff0000, 0xff00, 0xff, 0);
        SPDF_Screen = screen_;
        // The vertical arrows as a lone dialog has them: the manual's page lends the program's
        // images, which a later start of the program in this process has freed.
        SPDF_SB_up_on = SPDF_SB_up_off = SPDF_SB_dw_on = SPDF_SB_dw_off = nullptr;
        sdlpdfdlg_Init();
        vlib::clearRecentErrors();
        SPDF_fill_color = SPDF_stroke_color = 0xff000000u;
    }
    void TearDown() override
    {
        sdlpdfdlg_quit();
        CloseVScrollBarAll();
        CloseHScrollBarAll();
        SDL_FreeSurface(screen_);
        if (chdir(oldCwd_.c_str()) != 0) {
        }
        root_.reset();
    }
    // The viewer closed and its surfaces made again on the test's screen.
    void reopenSurfaces()
    {
        sdlpdfdlg_quit();
        SPDF_Screen = screen_;
        sdlpdfdlg_Init();
    }
    // Writes a PDF into the root's data folder; its path.
    std::string writePdf(const std::string& name, const std::string& bytes)
    {
        const std::string path = root_->path() + "/" + name;
        EXPECT_TRUE(gen::writeFile(path, bytes));
        return path;
    }
    // One page with the content, 612 x 792 unless given.
    std::string onePage(const std::string& content, const std::string& mediaBox = "[0 0 612 792]")
    {
        gen::PdfWriter pdf;
        const std::string res = baseFontResources(pdf);
        pdf.addPage(content, res, mediaBox);
        return writePdf("one.pdf", pdf.build());
    }
    // Renders the page of the file into the page buffer as the dialog does; false when the
    // document does not open.
    bool render(const std::string& path, int page, int dpi, SPDFOutputDev* dev = nullptr)
    {
        vlib::Doc* doc = vlib::openDoc(path.c_str());
        if (!doc)
            return false;
        SPDFOutputDev own;
        SPDFOutputDev* d = dev ? dev : &own;
        d->startDoc();
        SPDF_FillRectS(PageBuf, 0, 0, PAGEBUF_W - 1, PAGEBUF_H - 1, 0xffffff);
        SPDF_PageBufChanged();
        const bool ok = vlib::displayPage(doc, d, page, dpi << 10, 0, true);
        vlib::closeDoc(doc);
        return ok;
    }
    // With KW4_TEST_SCREENSHOT_DIR set, the page buffer's top-left w x h as a PNG there.
    static void dumpPageBuf(const std::string& name, int w, int h)
    {
        const char* dir = getenv("KW4_TEST_SCREENSHOT_DIR");
        if (!dir)
            return;
        std::vector<uint32_t> px((size_t)w * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[(size_t)y * w + x] = pagePixel(x, y) & 0xFFFFFF;
        gen::writePng(std::string(dir) + "/" + name + ".png", w, h, px);
    }
    static bool hasError(const std::string& part)
    {
        for (const std::string& e : vlib::recentErrors())
            if (e.find(part) != std::string::npos)
                return true;
        return false;
    }

    std::unique_ptr<TestRoot> root_;
    std::string work_, oldCwd_;
    SDL_Surface* screen_ = nullptr;
};

}  // namespace vfix
