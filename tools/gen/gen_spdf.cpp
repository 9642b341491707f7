// Draws the manual viewer's 30 button images into graphics/spdf/: page-turn, pending-offset,
// go and zoom buttons (45 x 30, their pressed faces darker) and the scroll arrows (46 x 40).
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "png_write.h"

namespace {

// A pixel grid, row by row from the top, one 0xRRGGBB value each, which is the layout
// gen::writePng takes. The shapes below paint through set(), and later ones cover earlier ones, so
// the order of calls decides what shows.
struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    Canvas(int w_, int h_, uint32_t bg) : w(w_), h(h_), px((size_t)w_ * h_, bg) {}
    void set(int x, int y, uint32_t c)
    {
        // Clips each pixel, so shapes may run past the edges. Without the x test, x == w would
        // land on the first pixel of the next row.
        if (x >= 0 && y >= 0 && x < w && y < h)
            px[(size_t)y * w + x] = c;
    }
    // Both corners are included: (12, 7) to (14, 22) paints 3 columns and 16 rows.
    void rect(int x1, int y1, int x2, int y2, uint32_t c)
    {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                set(x, y, c);
    }
    // Filled triangle by point-in-triangle tests over its box.
    void tri(double ax, double ay, double bx, double by, double cx, double cy, uint32_t c)
    {
        // Cross product whose sign tells on which side of the line from 1 to 2 the point lies; 0
        // means on it.
        auto side = [](double x1, double y1, double x2, double y2, double x, double y) {
            return (x2 - x1) * (y - y1) - (y2 - y1) * (x - x1);
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Tests the pixel's centre, so a tip at y = 15 treats rows 14 and 15 (centres 14.5
                // and 15.5) alike.
                const double px_ = x + 0.5, py_ = y + 0.5;
                const double d1 = side(ax, ay, bx, by, px_, py_), d2 = side(bx, by, cx, cy, px_, py_),
                             d3 = side(cx, cy, ax, ay, px_, py_);
                const bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
                // Only mixed signs mean outside, so the corners may be given in either turning
                // order; DOWN and UP below use opposite ones.
                if (!(neg && pos))
                    set(x, y, c);
            }
    }
    void ring(double cx, double cy, double r, double t, uint32_t c)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                // The thickness goes inwards from r: radius 9 with thickness 2.5 paints distances
                // 6.5 to 9.
                if (d <= r && d >= r - t)
                    set(x, y, c);
            }
    }
    void bevel(uint32_t light, uint32_t dark)
    {
        for (int x = 0; x < w; ++x)
            set(x, 0, light), set(x, h - 1, dark);
        // Runs after the rows and so settles two corners: top right ends up dark, bottom left
        // light.
        for (int y = 0; y < h; ++y)
            set(0, y, light), set(w - 1, y, dark);
    }
};

enum Glyph { FIRST, BACK10, BACK1, FWD1, FWD10, LAST, EXIT, DOWN, UP, GO, ZOOMIN, ZOOMOUT };

void drawGlyph(Canvas& c, Glyph g, uint32_t ink)
{
    // 15 on a 30-high button, midway between the 7 and 23 of the arrow glyphs. The other
    // coordinates are fixed for 45 x 30.
    const double cy = c.h / 2.0;
    switch (g) {
    // The bar's last row is 22 because rect includes it; its lower edge is then at 23, level with
    // the triangle.
    case FIRST: c.rect(12, 7, 14, 22, ink); c.tri(15, cy, 31, 7, 31, 23, ink); break;
    case BACK10: c.tri(7, cy, 22, 7, 22, 23, ink); c.tri(21, cy, 36, 7, 36, 23, ink); break;
    case BACK1: c.tri(14, cy, 30, 7, 30, 23, ink); break;
    case FWD1: c.tri(31, cy, 15, 7, 15, 23, ink); break;
    case FWD10: c.tri(24, cy, 9, 7, 9, 23, ink); c.tri(38, cy, 23, 7, 23, 23, ink); break;
    case LAST: c.tri(30, cy, 14, 7, 14, 23, ink); c.rect(31, 7, 33, 22, ink); break;
    case EXIT:
        // Two diagonals of 2 x 2 blocks. Each step moves one pixel, so neighbouring blocks overlap
        // and the strokes have no gaps.
        for (int i = 0; i < 16; ++i) {
            c.rect(14 + i, 7 + i, 15 + i, 8 + i, ink);
            c.rect(29 - i, 7 + i, 30 - i, 8 + i, ink);
        }
        break;
    case DOWN: c.tri(12, 9, 33, 9, 22.5, 22, ink); break;
    case UP: c.tri(12, 21, 33, 21, 22.5, 8, ink); break;
    case GO: c.rect(9, 13, 26, 17, ink); c.tri(25, 6, 25, 24, 37, 15, ink); break;
    case ZOOMIN:
    case ZOOMOUT:
        c.ring(19, 13, 9, 2.5, ink);
        for (int i = 0; i < 6; ++i)
            c.rect(25 + i, 19 + i, 27 + i, 21 + i, ink);
        // The minus bar serves both zoom glyphs; ZOOMIN adds the upright that makes it a plus.
        c.rect(14, 12, 24, 14, ink);
        if (g == ZOOMIN)
            c.rect(18, 8, 20, 18, ink);
        break;
    }
}

bool save(const std::string& path, const Canvas& c)
{
    if (!gen::writePng(path, c.w, c.h, c.px)) {
        fprintf(stderr, "gen_spdf: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

// A button face: raised when normal, sunk and darker when pressed.
Canvas button(Glyph g, bool pressed)
{
    Canvas c(45, 30, pressed ? 0x6E7C86 : 0xC9D2D8);
    if (pressed)
        c.bevel(0x404A52, 0xA0ACB4);
    else
        c.bevel(0xF4F8FA, 0x5A666E);
    drawGlyph(c, g, pressed ? 0xFFFFFF : 0x1E2A32);
    return c;
}

enum Dir { DUP, DDOWN, DLEFT, DRIGHT };

Canvas arrow(Dir d, bool on)
{
    Canvas c(46, 40, on ? 0x366372 : 0x003241);
    // Switched on, the two edge colours trade places, so the arrow looks pressed in.
    c.bevel(on ? 0x001428 : 0x648CA0, on ? 0x648CA0 : 0x001428);
    const uint32_t ink = on ? 0xFFFFFF : 0xB4C8D2;
    switch (d) {
    case DUP: c.tri(12, 27, 34, 27, 23, 12, ink); break;
    case DDOWN: c.tri(12, 13, 34, 13, 23, 28, ink); break;
    case DLEFT: c.tri(15, 20, 30, 9, 30, 31, ink); break;
    case DRIGHT: c.tri(31, 20, 16, 9, 16, 31, ink); break;
    }
    return c;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <spdf folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    // An existing folder is fine, so the result is not checked; a folder that could not be made
    // shows up as the first failed save. Missing parent folders are not created.
    mkdir(dir.c_str(), 0755);
    struct {
        const char* name;
        Glyph g;
    } buttons[] = {
        {"backArrow", FIRST}, {"dblLeftArrow", BACK10}, {"leftArrow", BACK1}, {"rightArrow", FWD1},
        {"dblRightArrow", FWD10}, {"forwardArrow", LAST}, {"exit", EXIT}, {"up", UP},
        {"down", DOWN}, {"go", GO},
    };
    int n = 0;
    // Two files a button: the plain name for the normal face, "Dis" for the pressed one. The first
    // failed save ends the run with 1, leaving the images already written.
    for (const auto& b : buttons) {
        if (!save(dir + "/" + b.name + ".png", button(b.g, false)) ||
            !save(dir + "/" + b.name + "Dis.png", button(b.g, true)))
            return 1;
        n += 2;
    }
    // The zoom buttons get a normal face only.
    if (!save(dir + "/ZoomIn.png", button(ZOOMIN, false)) || !save(dir + "/ZoomOut.png", button(ZOOMOUT, false)))
        return 1;
    n += 2;
    struct {
        const char* name;
        Dir d;
    } arrows[] = {{"SB_up", DUP}, {"SB_dw", DDOWN}, {"SB_lt", DLEFT}, {"SB_rt", DRIGHT}};
    for (const auto& a : arrows) {
        if (!save(dir + "/" + a.name + "_on.png", arrow(a.d, true)) ||
            !save(dir + "/" + a.name + "_off.png", arrow(a.d, false)))
            return 1;
        n += 2;
    }
    // Reached only when every save succeeded: 10 x 2 buttons, 2 zoom and 4 x 2 arrows give 30.
    printf("gen_spdf: %d images in %s\n", n, dir.c_str());
    return 0;
}
