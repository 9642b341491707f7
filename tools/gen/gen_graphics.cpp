// Draws the page graphics (graphics/<name>.png for every named image of the program, and the
// wipe pattern icons graphics/ptn/<n>.png and the non-linear effect pictures
// graphics/nonlinear/<name>.png) as plain, clean faces: bevelled button states, tabs, keys,
// arrows, icons and small pictures. Nothing is taken from anywhere: every image
// is drawn here from simple shapes.
//
// usage: gen_graphics <graphics folder>     (the folder, its ptn/ and nonlinear/ are created)
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "png_write.h"

namespace {

// ------------------------------------------------------------------ canvas

struct Canvas {
    int w, h;
    std::vector<uint32_t> px;
    Canvas(int width, int height, uint32_t bg) : w(width), h(height), px((size_t)width * height, bg) {}

    void set(int x, int y, uint32_t c)
    {
        if (x >= 0 && x < w && y >= 0 && y < h)
            px[(size_t)y * w + x] = c;
    }
    uint32_t get(int x, int y) const { return px[(size_t)y * w + x]; }
    // Mixes c over the pixel with coverage a (0 to 1).
    void blend(int x, int y, uint32_t c, double a)
    {
        if (x < 0 || x >= w || y < 0 || y >= h || a <= 0)
            return;
        a = std::min(a, 1.0);
        uint32_t d = get(x, y), out = 0;
        for (int s = 0; s < 24; s += 8) {
            double v = ((c >> s) & 0xFF) * a + ((d >> s) & 0xFF) * (1 - a);
            out |= (uint32_t)std::lround(v) << s;
        }
        set(x, y, out);
    }
    void fill(int x1, int y1, int x2, int y2, uint32_t c)
    {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                set(x, y, c);
    }
    void frame(int x1, int y1, int x2, int y2, uint32_t c)
    {
        for (int x = x1; x <= x2; ++x) {
            set(x, y1, c);
            set(x, y2, c);
        }
        for (int y = y1; y <= y2; ++y) {
            set(x1, y, c);
            set(x2, y, c);
        }
    }
    // Vertical gradient from top to bottom colour.
    void gradient(int x1, int y1, int x2, int y2, uint32_t top, uint32_t bottom)
    {
        for (int y = y1; y <= y2; ++y) {
            double t = (y2 > y1) ? (double)(y - y1) / (y2 - y1) : 0;
            uint32_t c = 0;
            for (int s = 0; s < 24; s += 8) {
                double v = ((top >> s) & 0xFF) * (1 - t) + ((bottom >> s) & 0xFF) * t;
                c |= (uint32_t)std::lround(v) << s;
            }
            for (int x = x1; x <= x2; ++x)
                set(x, y, c);
        }
    }
    // Anti-aliased convex or concave polygon, 4x4 samples a pixel.
    void polygon(const std::vector<std::pair<double, double>>& pts, uint32_t c)
    {
        double minY = 1e9, maxY = -1e9, minX = 1e9, maxX = -1e9;
        for (auto& p : pts) {
            minX = std::min(minX, p.first);
            maxX = std::max(maxX, p.first);
            minY = std::min(minY, p.second);
            maxY = std::max(maxY, p.second);
        }
        for (int y = (int)std::floor(minY); y <= (int)std::ceil(maxY); ++y)
            for (int x = (int)std::floor(minX); x <= (int)std::ceil(maxX); ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        hits += inside(pts, x + (sx + 0.5) / 4, y + (sy + 0.5) / 4);
                blend(x, y, c, hits / 16.0);
            }
    }
    static bool inside(const std::vector<std::pair<double, double>>& p, double x, double y)
    {
        bool in = false;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            if ((p[i].second > y) != (p[j].second > y) &&
                x < (p[j].first - p[i].first) * (y - p[i].second) / (p[j].second - p[i].second) + p[i].first)
                in = !in;
        return in;
    }
    // Anti-aliased ring or disc: radius r, line thickness t (t >= r fills it).
    void circle(double cx, double cy, double r, double t, uint32_t c)
    {
        for (int y = (int)(cy - r - 1); y <= (int)(cy + r + 1); ++y)
            for (int x = (int)(cx - r - 1); x <= (int)(cx + r + 1); ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx) {
                        double dx = x + (sx + 0.5) / 4 - cx, dy = y + (sy + 0.5) / 4 - cy;
                        double d = std::sqrt(dx * dx + dy * dy);
                        hits += d <= r && d >= r - t;
                    }
                blend(x, y, c, hits / 16.0);
            }
    }
    // Thick anti-aliased segment.
    void line(double x1, double y1, double x2, double y2, double t, uint32_t c)
    {
        double dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
        if (len == 0)
            return;
        double nx = -dy / len * t / 2, ny = dx / len * t / 2;
        polygon({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}}, c);
    }
};

// ------------------------------------------------------------------ palette

constexpr uint32_t kFrameBg = 0x45425B;   // page frame background
constexpr uint32_t kWorkBg = 0x100E18;    // work area
constexpr uint32_t kAmber = 0xE48B1B;     // lit elements (black text on them)
constexpr uint32_t kTeal = 0x00DDD4;
constexpr uint32_t kFace = 0x5E5A7C;    // released keys

struct Look {
    uint32_t top, bottom;  // face gradient
    bool sunken;           // pressed look
    bool flat;             // blank or disabled: no bevel
};

uint32_t shade(uint32_t c, double f)
{
    uint32_t out = 0;
    for (int s = 0; s < 24; s += 8)
        out |= (uint32_t)std::clamp<long>(std::lround(((c >> s) & 0xFF) * f), 0, 255) << s;
    return out;
}

bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
bool ends(const std::string& s, const char* tail)
{
    size_t n = strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// State of a face from its name: pressed (p1, _push, a card's _down), lit (o1, _on, on2),
// disabled (_dis), blank; the other faces are the normal released look. A disabled face keeps
// a dim tint of its state, so that a greyed lit key still differs from a greyed unlit one.
Look lookOf(const std::string& n)
{
    const bool dis = has(n, "_dis") || has(n, "_gry");
    const bool blank = has(n, "blank");
    const bool pressed = has(n, "p1") || has(n, "_push") || ends(n, "_down");
    const bool lit = has(n, "o1") || has(n, "o2") || ends(n, "_on") || has(n, "_on_") ||
                     has(n, "on2") || has(n, "_on_an");
    if (blank)
        return {kFrameBg, kFrameBg, false, true};
    if (dis) {
        const uint32_t grey = has(n, "o2") ? 0x4E6664 : (lit || has(n, "_an")) ? 0x6A5C4C : 0x5A5A5E;
        return {grey, shade(grey, 0.82), false, true};
    }
    uint32_t base = lit ? kAmber : kFace;
    bool sunk = pressed;
    if (n.rfind("PSELs_", 0) == 0 && !has(n, "_an") && !has(n, "_gr")) {
        // The region keys: "on" is the pressed or current key, captioned in white or teal, so
        // it sinks in; "org" marks a key, captioned in black on the lit face.
        base = has(n, "_org_") ? kAmber : kFace;
        sunk = ends(n, "_on");
        if (sunk && base == kFace)
            base = shade(kFace, 0.7);
    }
    if (n.rfind("NBA_", 0) == 0 && ends(n, "_rev")) {
        // Reversed, with a black caption: lit, and pushed for the "off" one.
        base = kAmber;
        sunk = has(n, "_off");
    }
    if (has(n, "_an") || has(n, "_amber"))
        base = lit ? 0xF0A040 : 0x7A5A2C;
    if (has(n, "_gr") || has(n, "_water"))
        base = lit ? 0x40C0B8 : 0x2E5C60;
    if (has(n, "o2"))
        base = kTeal;
    Look l{shade(base, 1.25), shade(base, 0.8), sunk, false};
    if (sunk)
        std::swap(l.top, l.bottom);
    return l;
}

// A bevelled face: rounded corners on the frame colour, light top-left, dark bottom-right.
void face(Canvas& c, const Look& l)
{
    c.fill(0, 0, c.w - 1, c.h - 1, l.flat ? l.top : kFrameBg);
    if (l.flat) {
        c.frame(0, 0, c.w - 1, c.h - 1, shade(l.top, 0.75));
        return;
    }
    c.gradient(1, 1, c.w - 2, c.h - 2, l.top, l.bottom);
    uint32_t light = shade(l.top, 1.35), dark = shade(l.bottom, 0.55);
    if (l.sunken)
        std::swap(light, dark);
    for (int k = 0; k < 2; ++k) {
        for (int x = 1 + k; x <= c.w - 2 - k; ++x) {
            c.set(x, 1 + k, light);
            c.set(x, c.h - 2 - k, dark);
        }
        for (int y = 1 + k; y <= c.h - 2 - k; ++y) {
            c.set(1 + k, y, light);
            c.set(c.w - 2 - k, y, dark);
        }
    }
    c.frame(0, 0, c.w - 1, c.h - 1, 0x1C1A26);
    for (int x : {0, c.w - 1})
        for (int y : {0, c.h - 1})
            c.set(x, y, kFrameBg);
}

// ------------------------------------------------------------------ symbols

enum Dir { Up, Down, Left, Right };

void arrow(Canvas& c, double cx, double cy, double s, Dir d, uint32_t col)
{
    std::vector<std::pair<double, double>> p;
    switch (d) {
    case Up: p = {{cx, cy - s}, {cx + s, cy + s * 0.6}, {cx - s, cy + s * 0.6}}; break;
    case Down: p = {{cx, cy + s}, {cx + s, cy - s * 0.6}, {cx - s, cy - s * 0.6}}; break;
    case Left: p = {{cx - s, cy}, {cx + s * 0.6, cy - s}, {cx + s * 0.6, cy + s}}; break;
    case Right: p = {{cx + s, cy}, {cx - s * 0.6, cy - s}, {cx - s * 0.6, cy + s}}; break;
    }
    c.polygon(p, col);
}

// A thick arrow with a shaft, for the arrows drawn between lists.
void bigArrow(Canvas& c, Dir d, bool both)
{
    const double cy = c.h / 2.0, m = c.h * 0.22;
    auto head = [&](double tip, double base) {
        c.polygon({{tip, cy}, {base, cy - c.h * 0.42}, {base, cy + c.h * 0.42}}, kAmber);
    };
    double l = 2, r = c.w - 2, hl = c.h * 0.45;
    if (d == Up || d == Down) {
        const double cx = c.w / 2.0, mm = c.w * 0.22, hh = c.w * 0.45;
        double t = 2, b = c.h - 2;
        if (d == Up) {
            c.polygon({{cx, t}, {cx - c.w * 0.42, t + hh}, {cx + c.w * 0.42, t + hh}}, kAmber);
            c.fill((int)(cx - mm / 2), (int)(t + hh - 1), (int)(cx + mm / 2), (int)b, kAmber);
        } else {
            c.polygon({{cx, b}, {cx - c.w * 0.42, b - hh}, {cx + c.w * 0.42, b - hh}}, kAmber);
            c.fill((int)(cx - mm / 2), (int)t, (int)(cx + mm / 2), (int)(b - hh + 1), kAmber);
        }
        return;
    }
    double sl = l, sr = r;
    if (d == Left || both) {
        head(l, l + hl);
        sl = l + hl - 1;
    }
    if (d == Right || both) {
        head(r, r - hl);
        sr = r - hl + 1;
    }
    c.fill((int)sl, (int)(cy - m / 2), (int)sr, (int)(cy + m / 2), kAmber);
}

void padlock(Canvas& c, bool closed, uint32_t col)
{
    const double w = c.w, h = c.h;
    c.fill((int)(w * 0.2), (int)(h * 0.45), (int)(w * 0.8), (int)(h * 0.9), col);
    double cx = closed ? w / 2 : w * 0.68;
    c.circle(cx, h * 0.42, w * 0.24, w * 0.1, col);
    c.fill((int)(w * 0.2), (int)(h * 0.45), (int)(w * 0.8), (int)(h * 0.55), col);
}

// A mark for a key-frame path setting (cross-point, hue, curve).
void pathMark(Canvas& c, const std::string& n, uint32_t col)
{
    const double w = c.w, h = c.h, x0 = w * 0.15, x1 = w * 0.85, y0 = h * 0.8, y1 = h * 0.2;
    if (has(n, "xpt")) {
        c.line(x0, y1, x1, y0, 2, col);
        c.line(x0, y0, x1, y1, 2, col);
        if (has(n, "disable"))
            c.circle(w / 2, h / 2, std::min(w, h) * 0.45, 1.5, 0xFF3030);
    } else if (has(n, "_off")) {
        c.line(x0, h / 2, x1, h / 2, 2, col);
    } else if (has(n, "step")) {
        c.line(x0, y0, w / 2, y0, 2, col);
        c.line(w / 2, y0, w / 2, y1, 2, col);
        c.line(w / 2, y1, x1, y1, 2, col);
    } else if (has(n, "linear")) {
        c.line(x0, y0, x1, y1, 2, col);
    } else if (has(n, "scurve") || has(n, "spline")) {
        double px = x0, py = y0;
        for (int k = 1; k <= 16; ++k) {
            double t = k / 16.0;
            double e = has(n, "scurve") ? t * t * (3 - 2 * t) : std::sin(t * M_PI * 0.75) / std::sin(M_PI * 0.75);
            double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * e;
            c.line(px, py, x, y, 2, col);
            px = x;
            py = y;
        }
    } else {  // hue rotations: cw, ccw, long, short
        double r = std::min(w, h) * 0.34, span = has(n, "long") ? 1.6 : has(n, "short") ? 0.6 : 1.2;
        double cx = w / 2, cy = h / 2, a0 = -M_PI / 2, px = cx, py = cy - r;
        bool ccw = has(n, "ccw");
        for (int k = 1; k <= 20; ++k) {
            double a = a0 + (ccw ? -1 : 1) * span * M_PI * k / 20;
            double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
            c.line(px, py, x, y, 2, col);
            px = x;
            py = y;
        }
        arrow(c, px, py, std::min(w, h) * 0.14, ccw ? Left : Right, col);
    }
}

// A key picture on black for the edge status panes: a white letter block with its edge.
void edgePicture(Canvas& c, const std::string& n)
{
    c.fill(0, 0, c.w - 1, c.h - 1, 0x000000);
    const int x1 = c.w / 4, y1 = c.h / 4, x2 = c.w * 3 / 4, y2 = c.h * 3 / 4;
    int num = 0;
    if (n.size() >= 2 && isdigit((unsigned char)n[n.size() - 1]))
        num = std::atoi(n.c_str() + n.size() - 2);
    static const int dx8[8] = {1, 1, 0, -1, -1, -1, 0, 1}, dy8[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    const int d = (num > 0 ? num - 1 : 1) % 8;
    if (has(n, "off")) {
        c.fill(x1, y1, x2, y2, 0xC0C0C0);
        return;
    }
    if (has(n, "drop") || has(n, "shadow")) {
        int sx = has(n, "shadow") ? dx8[(2 * d + 1) % 8] : dx8[d], sy = has(n, "shadow") ? dy8[(2 * d + 1) % 8] : dy8[d];
        c.fill(x1 + 4 * sx, y1 + 4 * sy, x2 + 4 * sx, y2 + 4 * sy, 0x606060);
    }
    if (has(n, "soft")) {
        for (int k = 4; k >= 1; --k)
            c.fill(x1 - k, y1 - k, x2 + k, y2 + k, shade(0xFFFFFF, 0.2 * (5 - k)));
    }
    if (has(n, "border") && !has(n, "drop"))
        c.fill(x1 - 3, y1 - 3, x2 + 3, y2 + 3, kAmber);
    if (has(n, "drop"))
        c.fill(x1 - 2, y1 - 2, x2 + 2, y2 + 2, kAmber);
    if (has(n, "outline")) {
        c.fill(x1 - 3, y1 - 3, x2 + 3, y2 + 3, kAmber);
        c.fill(x1, y1, x2, y2, 0x000000);
        return;
    }
    c.fill(x1, y1, x2, y2, 0xFFFFFF);
    if (has(n, "emboss")) {
        c.fill(x1, y1, x2, y2, 0x909090);
        for (int k = 0; k < 2; ++k) {
            c.frame(x1 + k, y1 + k, x2 - k, y2 - k, 0x404040);
        }
        // The lit edges face the light: one edge for the four straight directions, two for
        // the diagonals, so the eight directions all differ.
        int ex = dx8[d], ey = dy8[d];
        if (ey != 0)
            for (int x = x1; x <= x2; ++x)
                c.set(x, ey < 0 ? y1 : y2, 0xFFFFFF);
        if (ex != 0)
            for (int y = y1; y <= y2; ++y)
                c.set(ex < 0 ? x1 : x2, y, 0xFFFFFF);
    }
}

// A device as a small front panel: a dark case with rows of keys and a display, scaled to
// the symbol rectangle of the network status page.
void devicePicture(Canvas& c, const std::string& n)
{
    c.fill(0, 0, c.w - 1, c.h - 1, kWorkBg);
    c.gradient(1, 1, c.w - 2, c.h - 2, 0x6A6A78, 0x3A3A46);
    c.frame(1, 1, c.w - 2, c.h - 2, 0xB0B0C0);
    const bool panel = n == "wbt9k" || n == "wbt3k" || n == "jor_dcu";
    const int rows = n == "wbt9k" ? 4 : n == "wbt3k" ? 3 : 2;
    if (n == "menu") {
        c.fill(8, 8, c.w - 9, c.h - 9, 0x202838);
        c.frame(8, 8, c.w - 9, c.h - 9, 0x9090A0);
        c.fill(14, 14, c.w / 2, 20, kAmber);
        return;
    }
    const int cols = panel ? (c.w >= 120 ? 10 : 6) : 6;
    const int pitchY = std::max(3, (c.h - 8) / (rows + (panel ? 0 : 1)));
    const int key = std::max(2, std::min(pitchY - 2, (c.w - 8) / cols - 2));
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) {
            int x = 5 + k * (c.w - 10) / cols, y = 4 + r * pitchY;
            c.fill(x, y, x + key - 1, y + key - 1, (r + k) % 5 == 0 ? kAmber : 0xD0D0D8);
        }
    if (!panel)
        c.fill(5, c.h - 4 - pitchY / 2, c.w - 6, c.h - 5, 0x202028);
}

// ------------------------------------------------------------------ sizes

struct Size {
    const char* prefix;
    int w, h;
};

// Image sizes by name prefix (the longest matching prefix wins), taken from the places the
// pages draw them at: the top bar y 6 to 63 (page button x 3-88, title x 89-373 or 89-298,
// Main/Sub 299-370, Back and Fwd images from 389 and 446, the top-right area 508-797), the
// bottom-left button (4, 531)-(87, 595), Prev (710, 547)-(790, 599), bottom tabs in 86-pixel
// columns y 531 to 595, left tabs x 3 to 93 in 65-pixel rows, knob places (706, Y)-(799, Y + 79)
// under the column title from y 73, buttons of 84 x 65, the pad keys of 53 x 53 (Home key
// x 135-187, y 107-159), the keyboard rows of 54-pixel steps, the pane grids and the status
// pane centre (x1 + 20, y1 + 20) of a 100 x 90 pane.
const Size kSizes[] = {
    // page frame
    {"PG_", 86, 58}, {"TIT_", 285, 58}, {"TIT_sub", 285, 58}, {"TIT_off_short_l", 210, 58},
    {"TIT_on_short_l", 210, 58}, {"TIT_sub_off_short", 210, 58}, {"TIT_sub_on_short", 210, 58},
    {"TIT_off_short_r", 72, 58}, {"TIT_on_short_r", 72, 58},
    {"BACK_", 52, 58}, {"NEXT_", 52, 58}, {"PRV_", 81, 53}, {"MMCR_", 81, 53},
    {"KF_", 290, 58}, {"KF_off_short_l", 64, 58}, {"KF_on_short_l", 64, 58},
    {"KF_off_short_r", 226, 58}, {"KF_on_short_r", 226, 58},
    {"NBA_", 84, 65}, {"lock_on_button", 22, 17}, {"lock_off_button", 22, 17},
    // tabs and the knob column
    {"HF", 86, 65}, {"HFS_", 86, 40}, {"VF", 91, 65},
    {"NB", 94, 80}, {"NBS_", 94, 52},
    // buttons
    // The find key is as high as the pages give its touch area (a 49-row rectangle).
    {"EXE_", 84, 65}, {"JMP_", 84, 65}, {"JMP_Find", 84, 49}, {"TGA_", 84, 65}, {"TGL_", 84, 65}, {"TRR_", 84, 65},
    {"TRL_", 84, 65}, {"OKINI_", 84, 65}, {"KEYFRAME_RUN", 84, 65},
    {"TAB_", 100, 45}, {"PD_", 89, 40}, {"PDl_", 178, 40},
    {"icon_", 14, 16}, {"icon_rew", 24, 16}, {"icon_play", 8, 16}, {"icon_ff", 16, 16},
    {"icon_stop", 14, 14},
    // pads and keyboard
    {"10K_", 53, 53}, {"10K_close", 61, 53}, {"10K_input", 161, 53}, {"16K_input", 215, 53},
    {"KYB_", 53, 53}, {"KYB_input", 480, 40}, {"KYB_arrow", 62, 53}, {"KYB_close", 62, 53},
    {"KYB_back", 66, 53}, {"KYB_caps", 78, 53}, {"KYB_shift", 89, 53}, {"KYB_enter", 96, 53},
    {"KYB_space", 363, 53},
    // panes and boxes
    {"BOX_up", 34, 36}, {"BOX_down", 34, 36}, {"BOX_key", 90, 40}, {"BOX_key_off_L", 120, 40},
    {"BOX_alert", 40, 40}, {"BOX_fatal", 40, 40}, {"BOX_info", 40, 40},
    {"PDs_", 60, 40}, {"UP_sel", 76, 41}, {"pulldown_", 46, 40},
    // selectors
    {"PSEL_", 93, 53}, {"PSELm_", 62, 48}, {"PSELs_", 46, 46}, {"PSELs_workpad", 56, 56},
    {"FC_sel", 75, 41}, {"FC_input", 97, 41},
    {"wipe_back", 92, 89}, {"wipe_pattern_sel", 72, 75},
    // lists and scroll bars
    {"LST_", 48, 35}, {"LST_up", 46, 40}, {"LST_dw", 46, 40}, {"SB_", 46, 40},
    {"lock_", 16, 16}, {"round_list", 16, 16},
    // key-frame path cells and the path select keys
    {"PATH_", 48, 36}, {"PATHSEL_", 59, 59},
    // frame memory
    {"FM_", 130, 100}, {"FMs_", 128, 80}, {"FMOUT_", 92, 46}, {"FMTC_", 84, 62},
    {"FMCLIP_", 68, 56}, {"FMSTILL_", 68, 56},
    // status pane pictures
    {"Combiner_Base", 320, 133}, {"Combiner_Base_e", 320, 133}, {"Combiner_Trail", 98, 26},
    {"Combiner_x1", 105, 26}, {"Combiner_x2", 105, 54}, {"Combiner_x3", 105, 82},
    {"Combiner_x4", 105, 110}, {"edge_", 60, 47},
    // arrows between lists and the device pictures of the network status page
    {"ueya", 30, 30}, {"sitaya", 30, 30}, {"hidariya", 30, 30}, {"migiya", 30, 30}, {"ryouya", 48, 30},
    {"wbt9k", 171, 75}, {"wbt3k", 79, 75}, {"menu", 120, 80}, {"jor_dcu", 67, 26}, {"swr", 64, 49},
};

// The size of a named image; {nullptr, 0, 0} for a name no row covers.
Size sizeOf(const std::string& n)
{
    Size best = {nullptr, 0, 0};
    size_t bestLen = 0;
    for (const Size& s : kSizes) {
        size_t l = strlen(s.prefix);
        if (l > bestLen && n.compare(0, l, s.prefix) == 0) {
            best = s;
            bestLen = l;
        }
    }
    return best;
}

// ------------------------------------------------------------------ one image

// Faces that carry an arrow in their middle, by the family their name begins with. Words in
// the name are no guide: "pulldown_BACK" holds "down_", the frame-memory cards' _up and _down
// are their released and pressed looks, and the keyboard's Left and Right share KYB_arrow.
struct ArrowFace {
    const char* prefix;
    Dir dir;
};
const ArrowFace kArrowFaces[] = {
    {"BOX_up_", Up},   {"BOX_down_", Down}, {"LST_up_", Up},           {"LST_dw_", Down},
    {"SB_up_", Up},    {"SB_dw_", Down},    {"pulldown_BACK_", Left},  {"pulldown_NEXT_", Right},
};

bool arrowFace(const std::string& n, Dir* d)
{
    for (const ArrowFace& a : kArrowFaces)
        if (n.rfind(a.prefix, 0) == 0) {
            *d = a.dir;
            return true;
        }
    return false;
}

// The favourite colours 1 to 8: the 100 % colour bars, white to black.
const uint32_t kOkiniColours[8] = {0xFFFFFF, 0xFFFF00, 0x00FFFF, 0x00FF00,
                                   0xFF00FF, 0xFF0000, 0x0000FF, 0x000000};

// A colour key: its colour fills the face, bevelled, sunk in while pressed.
void colourFace(Canvas& c, uint32_t colour, bool pressed)
{
    const uint32_t top = colour ? colour : 0x303030, bottom = colour ? shade(colour, 0.82) : 0x000000;
    Look l{top, bottom, pressed, false};
    if (pressed)
        std::swap(l.top, l.bottom);
    face(c, l);
    if (colour == 0xFFFFFF)  // white on white shows no bevel: a grey rim instead
        c.frame(3, 3, c.w - 4, c.h - 4, 0xB8B8B8);
}

Canvas drawNamed(const std::string& n)
{
    const Size sz = sizeOf(n);
    Canvas c(sz.w, sz.h, kFrameBg);
    const Look look = lookOf(n);
    const uint32_t ink = (look.top == kFrameBg) ? 0xFFFFFF : (has(n, "_on") || has(n, "o1")) ? 0x000000 : 0xFFFFFF;

    if (n.rfind("edge_", 0) == 0) {
        edgePicture(c, n);
    } else if (n == "wbt9k" || n == "wbt3k" || n == "menu" || n == "jor_dcu" || n == "swr") {
        devicePicture(c, n);
    } else if (n == "ueya" || n == "sitaya" || n == "hidariya" || n == "migiya" || n == "ryouya") {
        c.fill(0, 0, c.w - 1, c.h - 1, kWorkBg);
        Dir d = n == "ueya" ? Up : n == "sitaya" ? Down : n == "hidariya" ? Left : Right;
        bigArrow(c, d, n == "ryouya");
    } else if (n.rfind("BOX_alert", 0) == 0 || n.rfind("BOX_fatal", 0) == 0 || n.rfind("BOX_info", 0) == 0) {
        c.fill(0, 0, c.w - 1, c.h - 1, 0xCFCFCF);  // the box colour of the panes
        const double m = c.w / 2.0;
        if (has(n, "alert")) {
            c.polygon({{m, 3}, {c.w - 3.0, c.h - 4.0}, {3, c.h - 4.0}}, 0xF0C000);
            c.fill((int)m - 2, 14, (int)m + 1, c.h - 15, 0x000000);
            c.fill((int)m - 2, c.h - 11, (int)m + 1, c.h - 8, 0x000000);
        } else if (has(n, "fatal")) {
            c.circle(m, m, m - 2, m, 0xD02020);
            c.line(m - 9, m - 9, m + 9, m + 9, 4, 0xFFFFFF);
            c.line(m - 9, m + 9, m + 9, m - 9, 4, 0xFFFFFF);
        } else {
            c.circle(m, m, m - 2, m, 0x2060C0);
            c.circle(m, 11, 2.5, 3, 0xFFFFFF);
            c.fill((int)m - 2, 16, (int)m + 1, c.h - 9, 0xFFFFFF);
        }
    } else if (n.rfind("icon_", 0) == 0) {
        c.fill(0, 0, c.w - 1, c.h - 1, kWorkBg);
        const double mx = c.w / 2.0, my = c.h / 2.0, r = std::min(c.w, c.h) / 2.0 - 1;
        if (n == "icon_play")
            arrow(c, mx, my, r, Right, 0x00FF50);
        else if (n == "icon_ff") {
            arrow(c, mx - c.w / 4.0 + 1, my, c.w / 4.0, Right, 0xFFFFFF);
            arrow(c, mx + c.w / 4.0 - 1, my, c.w / 4.0, Right, 0xFFFFFF);
        } else if (n == "icon_rew") {
            arrow(c, mx + c.w / 4.0 - 1, my, c.w / 4.0, Left, 0xFFFFFF);
            arrow(c, mx - c.w / 4.0 + 1, my, c.w / 4.0, Left, 0xFFFFFF);
        } else if (n == "icon_stop")
            c.fill(2, 2, c.w - 3, c.h - 3, 0xFFFFFF);
        else if (n == "icon_record")
            c.circle(mx, my, r, r, 0xFF2020);
        else
            c.circle(mx, my, r, 2, 0xFF2020);
    } else if (n.rfind("lock_", 0) == 0) {
        const bool rev = has(n, "_rev"), grey = has(n, "_gry"), black = has(n, "_bk");
        c.fill(0, 0, c.w - 1, c.h - 1, black ? 0x000000 : rev ? kAmber : kWorkBg);
        uint32_t col = grey ? 0x808080 : rev ? 0x000000 : 0xFFD040;
        padlock(c, has(n, "lock_on"), col);
    } else if (n.rfind("round_list", 0) == 0) {
        const bool rev = has(n, "_rev");
        c.fill(0, 0, c.w - 1, c.h - 1, rev ? kAmber : kWorkBg);
        c.circle(8, 8, 5, 2, rev ? 0x000000 : 0xFFFFFF);
    } else if (n.rfind("Combiner_", 0) == 0) {
        c.fill(0, 0, c.w - 1, c.h - 1, kWorkBg);
        if (n.rfind("Combiner_x", 0) == 0) {
            c.fill(2, 2, c.w - 3, c.h - 3, kAmber);
        } else if (has(n, "Trail")) {
            c.frame(4, 4, c.w - 5, c.h - 5, 0xC0C0C0);
            // The status pane centres the trail's kind in pixels 28 to 76 of the picture:
            // the arrow keeps to the margin beside it.
            if (has(n, "Post"))
                arrow(c, c.w - 16.0, c.h / 2.0, 8, Right, kTeal);
            else if (has(n, "Pre"))
                arrow(c, 16.0, c.h / 2.0, 8, Left, kTeal);
            else
                c.line(10, c.h / 2.0, c.w - 10, c.h / 2.0, 2, 0x808080);
        } else {
            // The channel rows of the diagram, 28 pixels apart (two for the short form).
            const int rows = has(n, "_e") ? 2 : 4;
            for (int r = 0; r < rows; ++r) {
                int y = 4 + r * 28;
                c.frame(4, y, c.w - 5, y + 25, has(n, "_e") ? kTeal : 0xC0C0C0);
                c.line(c.w - 30, y + 12, c.w - 8, y + 12, 2, 0xC0C0C0);
            }
        }
    } else if (n.rfind("PATH_", 0) == 0) {
        c.fill(0, 0, c.w - 1, c.h - 1, kWorkBg);
        pathMark(c, n, 0xFFFFFF);
    } else if (n.rfind("PATHSEL_", 0) == 0) {
        const bool on = ends(n, "_on");
        face(c, lookOf(on ? "x_on" : "x"));
        std::string base = n.substr(0, n.size() - (on ? 3 : 4));
        Canvas m(c.h - 12, c.h - 12, on ? kAmber : kFace);
        pathMark(m, base, on ? 0x000000 : 0xFFFFFF);
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x)
                c.blend((c.w - m.w) / 2 + x, 6 + y, m.get(x, y), 0.9);
    } else if (n.rfind("wipe_back", 0) == 0) {
        c.fill(0, 0, c.w - 1, c.h - 1, kWorkBg);
        c.gradient(2, 2, c.w - 3, c.h - 3, 0x3A3850, 0x22202E);
        c.frame(2, 2, c.w - 3, c.h - 3, 0x8080A0);
    } else if (n.rfind("10K_input", 0) == 0 || n.rfind("16K_input", 0) == 0 ||
               n.rfind("KYB_input", 0) == 0) {
        c.fill(0, 0, c.w - 1, c.h - 1, 0x000000);
        c.frame(0, 0, c.w - 1, c.h - 1, 0x606060);
        c.frame(1, 1, c.w - 2, c.h - 2, 0x303030);
    } else if (n.rfind("OKINI_", 0) == 0 && n[6] >= '1' && n[6] <= '8') {
        colourFace(c, kOkiniColours[n[6] - '1'], has(n, "_p1"));
    } else if (n.rfind("FC_input", 0) == 0) {
        face(c, look);
        const bool up = has(n, "_ue");
        // The half that holds the shown input is marked.
        c.fill(8, up ? 8 : c.h / 2 + 2, c.w - 30, up ? c.h / 2 - 2 : c.h - 9, shade(ink, 0.5));
        arrow(c, c.w - 16.0, c.h / 2.0, 5, up ? Up : Down, ink);
    } else {
        face(c, look);
        // Arrow keys carry their direction, told by the family the name begins with.
        const double cx = c.w / 2.0, cy = c.h / 2.0, s = std::min(c.w, c.h) * 0.22;
        Dir d;
        if (arrowFace(n, &d))
            arrow(c, cx, cy, s, d, ink);
        else if (n.rfind("BACK_", 0) == 0)  // the page number goes below the arrow
            arrow(c, cx, 22.0, 9, Left, ink);
        else if (n.rfind("NEXT_", 0) == 0)
            arrow(c, cx, 22.0, 9, Right, ink);
        else if (n.rfind("PRV_", 0) == 0)  // beside "Prev": the page number below runs to the edge
            arrow(c, c.w - 12.0, 14.0, 5, Left, ink);
        else if (n.rfind("TRR_", 0) == 0)
            arrow(c, c.w - 12.0, cy, 5, Right, ink);
        else if (n.rfind("TRL_", 0) == 0)
            arrow(c, 12.0, cy, 5, Left, ink);
        else if (n.rfind("MMCR_AutoIns", 0) == 0)
            c.circle(c.w - 12.0, 12.0, 5, 5, has(n, "_on") ? 0xFF2020 : 0x802020);
        else if (n.rfind("KEYFRAME_RUN", 0) == 0)
            arrow(c, c.w - 16.0, cy, 8, Right, has(n, "_on") ? 0x000000 : 0x00FF50);
        if (n.rfind("TGA_", 0) == 0 && has(n, "a1"))  // the knob column is this button's
            c.fill(10, c.h - 9, c.w - 11, c.h - 7, kTeal);
    }
    return c;
}

// A wipe pattern icon: a black and white wipe shape chosen by the pattern number, on a thin
// grey frame. Numbers ending in "e" are the variant set of the effects unit.
Canvas drawPattern(int n, bool variant)
{
    Canvas c(62, 47, 0x000000);
    const int shape = n % 12;
    const double cx = 31, cy = 23.5;
    const uint32_t white = variant ? 0xE0F0FF : 0xFFFFFF;
    switch (shape) {
    case 0: c.fill(0, 0, 30, 46, white); break;                        // horizontal split
    case 1: c.fill(0, 0, 61, 22, white); break;                        // vertical split
    case 2: c.polygon({{0, 0}, {62, 0}, {0, 47}}, white); break;       // diagonal
    case 3: c.fill(16, 12, 45, 35, white); break;                      // box
    case 4: c.circle(cx, cy, 16, 16, white); break;                    // circle
    case 5: c.polygon({{cx, 4}, {56, cy}, {cx, 43}, {6, cy}}, white); break;  // diamond
    case 6: c.fill(0, 18, 61, 28, white); c.fill(24, 0, 37, 46, white); break;  // cross
    case 7: c.polygon({{cx, cy}, {cx, 0}, {62, 0}, {62, 47}}, white); break;    // clock
    case 8: for (int k = 0; k < 6; ++k) c.fill(k * 11, 0, k * 11 + 4, 46, white); break;  // blinds
    case 9: for (int y = 0; y < 47; y += 8) for (int x = (y / 8) % 2 * 8; x < 62; x += 16) c.fill(x, y, x + 7, y + 7, white); break;  // checker
    case 10: c.polygon({{cx, 3}, {38, 18}, {56, 18}, {42, 29}, {48, 45}, {cx, 35}, {14, 45}, {20, 29}, {6, 18}, {24, 18}}, white); break;  // star
    default: c.circle(cx, cy, 20, 6, white); c.circle(cx, cy, 9, 9, white); break;  // rings
    }
    // The layer shows as a stripe so that neighbouring numbers differ at a glance.
    const uint32_t stripe[4] = {0xE48B1B, 0x00DDD4, 0x00FF50, 0xB070FF};
    c.fill(0, 44, 61, 46, stripe[(n / 12) % 4]);
    c.frame(0, 0, 61, 46, 0x808080);
    return c;
}

// Pattern numbers that get an icon: the switcher's layers and the effects unit's groups.
std::vector<int> patternNumbers()
{
    std::vector<int> v;
    auto range = [&v](int a, int b) {
        for (int k = a; k <= b; ++k)
            v.push_back(k);
    };
    range(1, 49);
    range(100, 107);
    for (int k : {150, 151, 156, 158, 160, 162, 516, 518, 604, 606, 624, 661})
        v.push_back(k);
    range(200, 274);
    range(300, 304);
    // Effects-unit groups: one hundred block per group, the first 64 numbers of each.
    for (int block = 10; block <= 36; ++block)
        if (block != 29)
            range(block * 100 + 1, block * 100 + 64);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

const int kVariants[] = {1101, 1102, 1103, 1104, 1109, 1110, 1121, 1122, 1124, 1131,
                         1132, 1133, 1135, 2605, 2606, 2607, 2608, 2625, 2626, 2627,
                         2628, 2631, 2632, 2633, 2634, 2642, 2644, 2651, 2652};

const char* const kNames[] = {
#define GRAPHIC(surface, file) file,
#define GRAPHIC_AT(array, index, file) file,
#include "draw/graphics_list.h"
#undef GRAPHIC
#undef GRAPHIC_AT
};

// The display test page's picture: the colour bars over a grey ramp, in the place of a status
// pane's icon.
Canvas drawTestImage()
{
    Canvas c(60, 47, 0x000000);
    const uint32_t bars[7] = {0xC0C0C0, 0xC0C000, 0x00C0C0, 0x00C000, 0xC000C0, 0xC00000, 0x0000C0};
    for (int k = 0; k < 7; ++k)
        c.fill(k * 60 / 7, 0, (k + 1) * 60 / 7 - 1, 31, bars[k]);
    for (int x = 0; x < 60; ++x) {
        const uint32_t v = (uint32_t)(x * 255 / 59);
        c.fill(x, 32, x, 46, (v << 16) | (v << 8) | v);
    }
    c.frame(0, 0, 59, 46, 0x808080);
    return c;
}

// The non-linear effect pictures of the picker (graphics/nonlinear/<name>.png): placeholders,
// each a test grid bent the way its effect bends the picture, with an amber corner mark that
// says the picture stands in for a real one.
const char* const kNonLinear[] = {"wave", "mosaicglass", "flag", "twist", "ripple", "rings", "brokenglass",
                                  "flyingbars", "blind", "split", "splitslide", "mirror", "multimirror",
                                  "kaleidoscope", "lens", "circle", "panorama", "pageturn", "roll",
                                  "cylinder", "sphere", "explosion", "swirl", "melt", "charactertrail"};

// Where the picture point (u, v), both -1 to 1, takes its grid colour from under effect k.
void bend(int k, double u, double v, double* su, double* sv)
{
    const double r = std::sqrt(u * u + v * v), a = std::atan2(v, u);
    *su = u;
    *sv = v;
    switch (k % 12) {
    case 0: *sv = v + 0.25 * std::sin(u * 6 + k); break;                  // waves
    case 1: *su = u * (1 + 0.3 * std::sin(r * 12)); *sv = v * (1 + 0.3 * std::sin(r * 12)); break;
    case 2: *su = std::floor(u * 4) / 4; *sv = std::floor(v * 3) / 3; break;  // blocks
    case 3: *su = r * std::cos(a + r * 2.5); *sv = r * std::sin(a + r * 2.5); break;  // twist
    case 4: *su = u / (0.4 + 0.6 * r); *sv = v / (0.4 + 0.6 * r); break;  // bulge
    case 5: *su = std::fabs(u); break;                                    // mirror
    case 6: *su = u + (v > 0 ? 0.3 : -0.3); break;                        // split
    case 7: *su = std::sin(u * 1.5); break;                               // roll
    case 8: *sv = v + 0.4 * std::fabs(std::sin(u * 3 + k)); break;        // melt
    case 9: *su = u * u * (u < 0 ? -1 : 1) * 1.2; break;                  // lens
    case 10: *su = std::fmod(std::fabs(u) * 3, 1.0); *sv = std::fmod(std::fabs(v) * 3, 1.0); break;
    default: *su = u + 0.2 * std::cos(v * 9); *sv = v + 0.2 * std::sin(u * 9); break;
    }
}

Canvas drawNonLinear(int k)
{
    const int w = 48, h = 36;
    Canvas c(w, h, 0x000000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double su, sv;
            bend(k, (x - w / 2.0) / (w / 2.0), (y - h / 2.0) / (h / 2.0), &su, &sv);
            const int gx = (int)std::floor((su + 2) * 4), gy = (int)std::floor((sv + 2) * 4);
            const bool lit = ((gx + gy) & 1) != 0;
            const uint32_t base = lit ? 0x3C78C8 : 0xC8C8D8;
            c.set(x, y, shade(base, 0.75 + 0.25 * ((k * 7 + gx) % 3) / 2.0));
        }
    c.polygon({{w - 10.0, 0}, {(double)w, 0}, {(double)w, 10.0}}, 0xE48B1B);
    c.frame(0, 0, w - 1, h - 1, 0x808080);
    return c;
}

bool save(const std::string& path, const Canvas& c)
{
    if (gen::writePng(path, c.w, c.h, c.px))
        return true;
    fprintf(stderr, "gen_graphics: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <graphics folder>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    mkdir(dir.c_str(), 0755);
    mkdir((dir + "/ptn").c_str(), 0755);
    mkdir((dir + "/nonlinear").c_str(), 0755);
    int count = 0;
    for (const char* n : kNames) {
        if (!sizeOf(n).prefix) {
            fprintf(stderr, "gen_graphics: no size for %s\n", n);
            return 1;
        }
        if (!save(dir + "/" + n + ".png", drawNamed(n)))
            return 1;
        ++count;
    }
    int icons = 0;
    for (int n : patternNumbers()) {
        if (!save(dir + "/ptn/" + std::to_string(n) + ".png", drawPattern(n, false)))
            return 1;
        ++icons;
    }
    for (int n : kVariants)
        if (!save(dir + "/ptn/" + std::to_string(n) + "e.png", drawPattern(n, true)))
            return 1;
    if (!save(dir + "/tst_image.png", drawTestImage()))
        return 1;
    int k = 0;
    for (const char* n : kNonLinear)
        if (!save(dir + "/nonlinear/" + n + ".png", drawNonLinear(k++)))
            return 1;
    printf("gen_graphics: %d images, %d pattern icons and %zu variants in %s\n", count, icons,
           sizeof kVariants / sizeof kVariants[0], dir.c_str());
    return 0;
}
