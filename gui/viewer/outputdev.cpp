// The viewer's output device: fixed-point paths, even-odd fills, one-pixel strokes, text
// through the font cache and box-filtered images, all into the page buffer.
#include "viewer/outputdev.h"

#include <SDL_gfxPrimitives.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "viewer/prims.h"

// Draws page content given in fixed-point units (1024 to a pixel) into PageBuf. Paths are
// flattened by convertPath into integer points, stroked or filled from there, and the buffers
// given back by releaseBuffers; text goes through the device font that updateFont chose; images
// are averaged down row by row into a scratch surface and copied. A Type 3 glyph with a declared
// box may redirect all of this: between type3D1 and endType3Char, target() yields a glyph bitmap
// instead of the page and local() shifts coordinates to match. startPage sets the page size and
// clip that the drawing relies on.
SDL_Surface* PageBuf = nullptr;
SDL_Surface* imageSurface = nullptr;
SDL_Surface* textSurface = nullptr;
// Current colours as opaque 0xAARRGGBB pixels. Path drawing and image masks read them directly, so
// Type 3 glyph handling has to save them before it changes them and put them back afterwards.
uint32_t SPDF_fill_color = 0xff000000u, SPDF_stroke_color = 0xff000000u;

// Components run from 0 to 1024 and are clamped first, so a value out of range cannot spill into
// the neighbouring byte. 1024 gives 255, 512 gives 512 * 255 >> 10 = 127. Alpha is set to 255.
uint32_t SPDF_ColorPixel(const VRGB& c)
{
    auto comp = [](int32_t v) { return (uint32_t)((std::clamp(v, 0, 1024) * 255) >> 10); };
    return 0xff000000u | comp(c.r) << 16 | comp(c.g) << 8 | comp(c.b);
}

namespace {

// Saturates instead of wrapping: a coordinate of 40000 becomes 32767 and stays on its own side of
// the page, where a plain cast would turn it negative.
int16_t clamp16(int64_t v) { return (int16_t)std::clamp<int64_t>(v, -32768, 32767); }

// Rounds a fixed-point device value to its pixel.
int16_t toPixel(int64_t v) { return clamp16((v + 512) >> 10); }

// Matrix terms and coordinates both carry 10 fractional bits, so a product carries 20 and is
// shifted back by 10 before the translation is added. With m[0] = 2048 (2.0) and x = 1536 (1.5)
// the term is 3072 (3.0). The sums are 64-bit because a product of two such values soon exceeds 32
// bits.
void transform(const Fix* m, Fix x, Fix y, int64_t& tx, int64_t& ty)
{
    tx = (((int64_t)m[0] * x + (int64_t)m[2] * y) >> 10) + m[4];
    ty = (((int64_t)m[1] * x + (int64_t)m[3] * y) >> 10) + m[5];
}

}  // namespace

SPDFOutputDev::SPDFOutputDev(const char* name, int flags)
{
    (void)name, (void)flags;
    // FreeType with anti-aliasing, as the library's default set-up gives it.
    cache = new SPDFOutputFontCache(nullptr, this, 0, 2);
}

SPDFOutputDev::~SPDFOutputDev()
{
    // Glyphs still open hold pointers into the Type 3 caches, so the stack is emptied before the
    // caches are deleted.
    releaseBuffers();
    while (!t3GlyphStack.empty())
        popType3Glyph();
    for (int i = 0; i < nT3Fonts; ++i)
        delete t3FontCache[i];
    delete cache;
}

void SPDFOutputDev::startDoc()
{
    while (!t3GlyphStack.empty())
        popType3Glyph();
    cache->startDoc();
    // These caches are matched by the font's object number, and numbers repeat from one document
    // to the next. A cache kept here could show the previous document's glyphs.
    for (int i = 0; i < nT3Fonts; ++i)
        delete t3FontCache[i];
    nT3Fonts = 0;
    // Both point to fonts chosen for the previous document. With font null, drawChar records
    // characters but draws none until updateFont picks a font.
    font = nullptr;
    gfxFont = nullptr;
}

// The page size whose surround the page buffer shows in grey, -1 when unknown.
static int greyW = -1, greyH = -1;

// startPage clamps its sizes to 0 or more, so -1 matches no page and the next startPage paints the
// grey surround again. Needed whenever PageBuf is replaced or its surround is overwritten.
void SPDF_PageBufChanged() { greyW = greyH = -1; }

void SPDFOutputDev::startPage(int pageNum, const VState& state)
{
    (void)pageNum;
    // The shift drops the fraction of a pixel, and a negative page size becomes an empty page
    // rather than a negative width further on.
    pixelW = std::max(state.pageW >> 10, 0);
    pixelH = std::max(state.pageH >> 10, 0);
    text.clear();
    if (!PageBuf)
        return;
    // The clip of the previous page may be smaller than what is painted now, so it is lifted
    // before the paper and the surround are filled.
    SDL_SetClipRect(PageBuf, nullptr);
    // The page is white paper and grey surrounds it. Nothing is ever drawn outside the page,
    // so the grey stays from one page to the next of the same size.
    SPDF_FillRectS(PageBuf, 0, 0, pixelW - 1, pixelH - 1, 0xffffff);
    // Two rectangles cover the surround: the strip to the right over the full height and the strip
    // below over the full width. They overlap in the lower right corner, which does no harm with a
    // single colour.
    if (pixelW != greyW || pixelH != greyH) {
        SPDF_FillRectS(PageBuf, pixelW, 0, PageBuf->w - 1, PageBuf->h - 1, 0x808080);
        SPDF_FillRectS(PageBuf, 0, pixelH, PageBuf->w - 1, PageBuf->h - 1, 0x808080);
        greyW = pixelW;
        greyH = pixelH;
    }
    // Content beyond the page's edge is not part of it.
    SDL_Rect page = {0, 0, (Uint16)std::min(pixelW, (int)PageBuf->w), (Uint16)std::min(pixelH, (int)PageBuf->h)};
    SDL_SetClipRect(PageBuf, &page);
}

void SPDFOutputDev::endPage()
{
    // A glyph procedure the library left unfinished ends with the page.
    while (!t3GlyphStack.empty())
        popType3Glyph();
    if (PageBuf)
        SDL_SetClipRect(PageBuf, nullptr);
}

void SPDFOutputDev::updateAll(const VState& state, const VFont* f, const Fix fontMat[4], Fix hs)
{
    updateFillColor(state.fill);
    updateStrokeColor(state.stroke);
    updateFont(f, fontMat, hs);
}

// A Type 3 glyph that declared its box (d1) is a shape: its procedure's colours do not count.
void SPDFOutputDev::updateFillColor(const VRGB& c)
{
    // The whole stack is searched, not just its top: a glyph drawn inside a locked one is part of
    // that shape, so its colour changes are ignored as well.
    for (const T3GlyphStack& g : t3GlyphStack)
        if (g.colourLocked)
            return;
    SPDF_fill_color = SPDF_ColorPixel(c);
}

void SPDFOutputDev::updateStrokeColor(const VRGB& c)
{
    for (const T3GlyphStack& g : t3GlyphStack)
        if (g.colourLocked)
            return;
    SPDF_stroke_color = SPDF_ColorPixel(c);
}

void SPDFOutputDev::updateFont(const VFont* f, const Fix m[4], Fix hs)
{
    // font stays null for a Type 3 font, whose characters come through beginType3Char, and for no
    // font at all. drawChar tests for this.
    gfxFont = f;
    font = nullptr;
    if (!f || f->type == VFONT_TYPE3)
        return;
    // hs multiplies only the first two terms, the image of the text x axis, so glyphs stretch
    // along the line and keep their height. With m[0] = 12288 (12.0) and hs = 512 (0.5), m11 is
    // 6144 (6.0).
    const Fix m11 = (Fix)(((int64_t)m[0] * hs) >> 10), m12 = (Fix)(((int64_t)m[1] * hs) >> 10);
    font = cache->getFont(f, m11, m12, m[2], m[3]);
}

// ------------------------------------------------------------------ paths

void SPDFOutputDev::addPoint(int x, int y)
{
    // If memory runs out the new point is dropped, while nPoints and the points already stored
    // stay valid. The array may move here, so no pointer into points may be kept across a call.
    if (nPoints == pointsSize) {
        const int grown = pointsSize + SPDF_POINT_GROW;
        // tmpPoints is a member array and not heap memory, so realloc cannot take it: the first
        // growth copies it to a new block and later ones extend that block.
        if (points == tmpPoints) {
            SPDFPoint* heap = (SPDFPoint*)malloc(sizeof(SPDFPoint) * grown);
            if (!heap)
                return;
            memcpy(heap, tmpPoints, sizeof tmpPoints);
            points = heap;
        } else {
            // The result goes to a separate variable because a failed realloc leaves the old block
            // allocated, and points must still refer to it.
            SPDFPoint* heap = (SPDFPoint*)realloc(points, sizeof(SPDFPoint) * grown);
            if (!heap)
                return;
            points = heap;
        }
        pointsSize = grown;
    }
    points[nPoints].x = clamp16(x);
    points[nPoints].y = clamp16(y);
    ++nPoints;
}

// Splits the curve in halves until each piece is nearly flat and adds the end point of each piece,
// in order. The start point is left to the caller, which has it in the list already. The arrays
// are indexed by position along the curve, 0 to SPLITS: an entry holds a piece's start and its two
// control points, and next gives the index where the piece ends.
void SPDFOutputDev::doCurve(double x0, double y0, double x1, double y1, double x2, double y2,
                            double x3, double y3)
{
    enum { SPLITS = 64 };
    double cx[SPLITS + 1][3], cy[SPLITS + 1][3];
    int next[SPLITS + 1];
    const double tol = std::max((double)flatness * flatness, 1.0);
    int p1 = 0, p2 = SPLITS;
    cx[p1][0] = x0, cy[p1][0] = y0;
    cx[p1][1] = x1, cy[p1][1] = y1;
    cx[p1][2] = x2, cy[p1][2] = y2;
    cx[p2][0] = x3, cy[p2][0] = y3;
    next[p1] = p2;
    while (p1 < SPLITS) {
        const double xl0 = cx[p1][0], yl0 = cy[p1][0];
        const double xx1 = cx[p1][1], yy1 = cy[p1][1], xx2 = cx[p1][2], yy2 = cy[p1][2];
        p2 = next[p1];
        const double xr3 = cx[p2][0], yr3 = cy[p2][0];
        const double mx = (xl0 + xr3) * 0.5, my = (yl0 + yr3) * 0.5;
        const double d1 = (xx1 - mx) * (xx1 - mx) + (yy1 - my) * (yy1 - my);
        const double d2 = (xx2 - mx) * (xx2 - mx) + (yy2 - my) * (yy2 - my);
        // A piece is flat when both control points lie within tol pixels of the middle of its
        // chord. A straight curve 60 pixels long with controls at its thirds has them 10 pixels
        // off, so it is halved down to 16 pieces of 3.75 pixels (0.625 off). The index test stops
        // at 64 pieces, where no whole index is left between the ends.
        if (p2 - p1 < 2 || (d1 <= tol * tol && d2 <= tol * tol)) {
            addPoint((int)std::floor(xr3 + 0.5), (int)std::floor(yr3 + 0.5));
            p1 = p2;
        } else {
            // De Casteljau's construction: repeated midpoints give the control points of both
            // halves. The left half is stored back at p1 and the right one at p3. p1 does not
            // move, so the left half is examined next and the points come out in path order.
            const double xl1 = (xl0 + xx1) * 0.5, yl1 = (yl0 + yy1) * 0.5;
            const double xh = (xx1 + xx2) * 0.5, yh = (yy1 + yy2) * 0.5;
            const double xl2 = (xl1 + xh) * 0.5, yl2 = (yl1 + yh) * 0.5;
            const double xr2 = (xx2 + xr3) * 0.5, yr2 = (yy2 + yr3) * 0.5;
            const double xr1 = (xh + xr2) * 0.5, yr1 = (yh + yr2) * 0.5;
            const double xr0 = (xl2 + xr1) * 0.5, yr0 = (yl2 + yr1) * 0.5;
            const int p3 = (p1 + p2) / 2;
            cx[p1][1] = xl1, cy[p1][1] = yl1;
            cx[p1][2] = xl2, cy[p1][2] = yl2;
            next[p1] = p3;
            cx[p3][0] = xr0, cy[p3][0] = yr0;
            cx[p3][1] = xr1, cy[p3][1] = yr1;
            cx[p3][2] = xr2, cy[p3][2] = yr2;
            next[p3] = p2;
        }
    }
}

void SPDFOutputDev::convertSubpath(const Fix* ctm, const VPath& path, int sp, bool forFill)
{
    // start holds one entry more than there are subpaths, so sp + 1 is valid for the last one too.
    const int first = path.start[sp], end = path.start[sp + 1];
    const int from = nPoints;
    int64_t px = 0, py = 0;  // the previous point, transformed, not rounded
    for (int i = first; i < end;) {
        // A curve takes three points, two controls and an end, and needs a point before it. One
        // that is cut short by the end of the subpath, or that opens it, is read as plain line
        // points, so the loop cannot run into the next subpath.
        if (path.curve[i] && i + 2 < end && i > first) {
            int64_t x1, y1, x2, y2, x3, y3;
            transform(ctm, path.x[i], path.y[i], x1, y1);
            transform(ctm, path.x[i + 1], path.y[i + 1], x2, y2);
            transform(ctm, path.x[i + 2], path.y[i + 2], x3, y3);
            // Far outside the int16 range the flattening would only add clamped points.
            auto d = [](int64_t v) { return std::clamp((double)v / 1024.0, -40000.0, 40000.0); };
            doCurve(d(px), d(py), d(x1), d(y1), d(x2), d(y2), d(x3), d(y3));
            // The exact end is carried on, so the next curve starts from it and not from its
            // rounded pixel.
            px = x3, py = y3;
            i += 3;
        } else {
            transform(ctm, path.x[i], path.y[i], px, py);
            addPoint(toPixel(px), toPixel(py));
            ++i;
        }
    }
    // The box is kept as left, right, top, bottom in whole pixels, measured on the rounded points.
    // convertPath uses it to decide which subpaths to join.
    if (forFill && nPoints > from) {
        int* r = rects[sp];
        r[0] = r[1] = points[from].x;
        r[2] = r[3] = points[from].y;
        for (int k = from + 1; k < nPoints; ++k) {
            r[0] = std::min(r[0], (int)points[k].x);
            r[1] = std::max(r[1], (int)points[k].x);
            r[2] = std::min(r[2], (int)points[k].y);
            r[3] = std::max(r[3], (int)points[k].y);
        }
        // An open subpath is closed here, and one more point is added for the joint. An open
        // triangle of 3 points becomes 5: the three corners, the first again, and the joint.
        // doFill relies on that last extra point being there.
        const SPDFPoint f = points[from], l = points[nPoints - 1];
        if (f.x != l.x || f.y != l.y)
            addPoint(f.x, f.y);
        addPoint(f.x, f.y);  // the joint, set when the polygons are joined
    } else if (forFill) {
        // tmpRects is reused from path to path, so an empty subpath must clear its row or it would
        // show an earlier path's box.
        int* r = rects[sp];
        r[0] = r[1] = r[2] = r[3] = 0;
    }
    lengths[sp] = nPoints - from;
}

// Fills points, lengths and rects, and for fills polyCounts, the number of points in each joined
// polygon. False means there is nothing to draw. The caller must use releaseBuffers after either
// result, as the arrays may be on the heap.
bool SPDFOutputDev::convertPath(const VState& state, const VPath& path, bool forFill)
{
    nPoints = 0;
    nSubpaths = path.subpaths();
    polyCounts.clear();
    if (nSubpaths <= 0)
        return false;
    if (nSubpaths < SPDF_SUBPATH_BUF) {
        lengths = tmpLengths;
        rects = tmpRects;
    } else {
        lengthHeap.assign(nSubpaths, 0);
        rectHeap.assign((size_t)nSubpaths * 4, 0);
        lengths = lengthHeap.data();
        rects = (int (*)[4])rectHeap.data();
    }
    // All subpaths are converted before any is joined, because joining looks ahead at the boxes of
    // later ones.
    for (int sp = 0; sp < nSubpaths; ++sp)
        convertSubpath(state.ctm, path, sp, forFill);
    if (!forFill)
        return nPoints > 0;

    // Subpaths joined into compound polygons, front to back; each joined subpath's joint
    // point goes back to the polygon's first point, so even-odd pairing sees the holes.
    int sp = 0, at = 0;
    while (sp < nSubpaths) {
        const int polyStart = at;
        const SPDFPoint first = points[at];
        int count = lengths[sp];
        if (count > 0)
            points[at + count - 1] = first;
        at += count;
        ++sp;
        while (sp < nSubpaths) {
            // A subpath whose box has both width and height joins at once. A flat one, such as a
            // horizontal line, joins only if it crosses the box of a later subpath, and then
            // everything up to that one joins too. With a line at y = 5 from x = 0 to 10 and a
            // later box of 0 to 10 both ways, the line, the box and all between them go in.
            const int* r = rects[sp];
            int joinTo = -1;
            if (r[1] > r[0] && r[3] > r[2]) {
                joinTo = sp;
            } else {
                for (int k = sp + 1; k < nSubpaths && joinTo < 0; ++k) {
                    const int* q = rects[k];
                    if (q[0] < r[1] && r[0] < q[1] && q[2] < r[3] && r[2] < q[3])
                        joinTo = k;
                }
            }
            if (joinTo < 0)
                break;
            // The edge from the polygon's first point out to a subpath and the edge back along the
            // joint are the same line run twice, so they cancel in the even-odd count and leave no
            // filled bridge.
            for (; sp <= joinTo; ++sp) {
                if (lengths[sp] > 0)
                    points[at + lengths[sp] - 1] = first;
                count += lengths[sp];
                at += lengths[sp];
            }
        }
        (void)polyStart;
        polyCounts.push_back(count);
    }
    return nPoints > 0;
}

void SPDFOutputDev::releaseBuffers()
{
    // Only a grown array came from malloc; tmpPoints must not be freed. All pointers go back to
    // the member arrays, since the heap ones are gone after this. Swapping with an empty vector
    // gives the memory back, which clear() would not do.
    if (points != tmpPoints)
        free(points);
    points = tmpPoints;
    pointsSize = SPDF_POINT_BUF;
    lengths = tmpLengths;
    rects = tmpRects;
    std::vector<int>().swap(lengthHeap);
    std::vector<int>().swap(rectHeap);
}

// One segment in the direction in which its longer axis grows.
void SPDFOutputDev::strokeLine(int x1, int y1, int x2, int y2, uint32_t colour)
{
    // A segment given from either end reaches Draw_Line with the same arguments, so an edge shared
    // by two shapes covers the same pixels. (5,9)-(2,1) is taller than wide and becomes
    // (2,1)-(5,9).
    if (std::abs(y2 - y1) >= std::abs(x2 - x1)) {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
    } else if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    Draw_Line(target(), x1, y1, x2, y2, colour);
}

void SPDFOutputDev::stroke(const VState& state) { doStroke(local(state)); }

// Expects a state that has already been through local(). doChar calls it directly for that reason:
// going through stroke() would shift the outline twice inside a Type 3 glyph bitmap.
void SPDFOutputDev::doStroke(const VState& state)
{
    if (!state.path || !convertPath(state, *state.path, false)) {
        releaseBuffers();
        return;
    }
    int at = 0;
    for (int sp = 0; sp < nSubpaths; ++sp) {
        // Starts at the second point of each subpath, so no line is drawn between subpaths, and a
        // subpath of a single point strokes nothing.
        for (int k = at + 1; k < at + lengths[sp]; ++k) {
            // White on the white paper would vanish: it strokes black.
            if (SPDF_stroke_color == 0xffffffffu)
                SPDF_stroke_color = 0xff000000u;
            strokeLine(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y, SPDF_stroke_color);
        }
        at += lengths[sp];
    }
    releaseBuffers();
}

void SPDFOutputDev::doFill(const VState& state)
{
    if (!state.path || !convertPath(state, *state.path, true)) {
        releaseBuffers();
        return;
    }
    std::vector<int16_t> vx, vy;
    int at = 0, sp = 0;
    for (int count : polyCounts) {
        // The outline of each subpath, its closing segment included; the joint segments
        // between subpaths only carry the even-odd pairing and are not drawn.
        int inPoly = 0;
        while (inPoly < count && sp < nSubpaths) {
            const int n = lengths[sp];
            // Stops one short of n to leave out the joint. For the triangle stored as 5 points it
            // draws 3 segments. Drawing the outline as well keeps shapes visible that are too thin
            // to enclose a pixel.
            for (int k = at + inPoly + 1; k < at + inPoly + n - 1; ++k)
                strokeLine(points[k - 1].x, points[k - 1].y, points[k].x, points[k].y,
                           SPDF_fill_color);
            inPoly += n;
            ++sp;
        }
        // A polygon needs three points. A lone one-point subpath is stored as 2, the point and its
        // joint, and leaves no mark.
        if (count > 2) {
            vx.resize(count);
            vy.resize(count);
            for (int k = 0; k < count; ++k) {
                vx[k] = points[at + k].x;
                vy[k] = points[at + k].y;
            }
            SPDF_filledPolygonColor(target(), vx.data(), vy.data(), count, SPDF_fill_color);
        }
        at += count;
    }
    releaseBuffers();
}

void SPDFOutputDev::fill(const VState& state) { doFill(local(state)); }

void SPDFOutputDev::eoFill(const VState& state) { doFill(local(state)); }

// ------------------------------------------------------------------ text

void SPDFOutputDev::beginString() {}

void SPDFOutputDev::endString() {}

void SPDFOutputDev::drawChar(const VState& state, Fix x, Fix y, Fix dx, Fix dy, Fix originX,
                             Fix originY, uint32_t code, const uint32_t* u, int uLen)
{
    int64_t tx, ty;
    // The position recorded in text is a page position, so it is taken from the state before
    // local() shifts it into a glyph bitmap.
    transform(state.ctm, x - originX, y - originY, tx, ty);
    // The low two bits are 3 for PDF render modes 3 and 7, which paint nothing. Such text is still
    // recorded, marked as not drawn.
    const bool visible = (state.render & 3) != 3;
    text.push_back({code, uLen > 0 && u ? u[0] : 0, (int)(tx >> 10), (int)(ty >> 10),
                    visible && font != nullptr});
    if (font && visible)
        doChar(local(state), x, y, dx, dy, originX, originY, code, u, uLen);
}

void SPDFOutputDev::doChar(const VState& state, Fix x, Fix y, Fix dx, Fix dy, Fix originX,
                           Fix originY, uint32_t code, const uint32_t* u, int uLen)
{
    const Fix* m = state.ctm;
    int64_t tx, ty;
    transform(m, x - originX, y - originY, tx, ty);
    const int64_t adx = ((int64_t)m[0] * dx + (int64_t)m[2] * dy) >> 10;
    const int64_t ady = ((int64_t)m[1] * dx + (int64_t)m[3] * dy) >> 10;
    const int mode = state.render & 3;
    // Inside a Type 3 glyph that declared its box, text takes the glyph's colour.
    VRGB fillRGB = state.fill, strokeRGB = state.stroke;
    // The innermost locked glyph decides. While its bitmap is being made its lockedFill is black,
    // so text inside it counts as full coverage.
    for (auto g = t3GlyphStack.rbegin(); g != t3GlyphStack.rend(); ++g)
        if (g->colourLocked) {
            fillRGB = strokeRGB = g->lockedFill;
            break;
        }
    SDL_Surface* dst = target();
    // An even mode fills, and low bits of 1 or 2 stroke. Mode 2 does both, the fill first so that
    // the outline lies on top of it.
    if ((state.render & 1) == 0)
        font->drawChar(state, 0, pixelW, pixelH, dst, textSurface, fillRGB, tx / 1024.0,
                       ty / 1024.0, adx / 1024.0, ady / 1024.0, code, u, uLen);
    if (mode == 1 || mode == 2) {
        if (font->hasGetCharPath()) {
            VPath glyph;
            glyph.clear();
            font->getCharPath(glyph, code, u, uLen);
            VState at = state;
            // The outline is already in pixels around the character's origin, so the matrix is
            // reduced to a move. Keeping the state's own terms would scale the glyph a second
            // time.
            at.ctm[0] = FIX_ONE, at.ctm[1] = 0, at.ctm[2] = 0, at.ctm[3] = FIX_ONE;
            at.ctm[4] = (Fix)std::clamp<int64_t>(tx, INT32_MIN, INT32_MAX);
            at.ctm[5] = (Fix)std::clamp<int64_t>(ty, INT32_MIN, INT32_MAX);
            at.path = &glyph;
            // doStroke takes its colour from SPDF_stroke_color, which type3D1 has fixed inside a
            // locked glyph; strokeRGB serves only the branch without an outline. at.path points to
            // the local glyph and is good only until this call returns.
            doStroke(at);
        } else {
            font->drawChar(state, 0, pixelW, pixelH, dst, textSurface, strokeRGB, tx / 1024.0,
                           ty / 1024.0, adx / 1024.0, ady / 1024.0, code, u, uLen);
        }
    }
}

// ------------------------------------------------------------------ images

void SPDFOutputDev::drawImage(const VState& state, VImage& image, bool inlineImg)
{
    doImage(local(state), image, false, false, inlineImg);
}

void SPDFOutputDev::drawImageMask(const VState& state, VImage& image, bool invert, bool inlineImg)
{
    doImage(local(state), image, true, invert, inlineImg);
}

namespace {

// The scratch surface, made larger when a clipped image box does not fit it.
SDL_Surface* scratchFor(int w, int h)
{
    // The new size depends on this request alone, so a surface widened for one image may come out
    // lower than the one it replaces. The pointer changes too: code that uses imageSurface must
    // read it again afterwards.
    if (imageSurface && imageSurface->w >= w && imageSurface->h >= h)
        return imageSurface;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, std::max(w, (int)IMAGESURF_W),
                                          std::max(h, (int)IMAGESURF_H), 32, 0xff0000, 0xff00, 0xff,
                                          0xff000000);
    if (!s)
        return nullptr;
    // Turns off alpha blending for blits from this surface, so its pixels are copied as they are.
    SDL_SetAlpha(s, 0, 255);
    if (imageSurface)
        SDL_FreeSurface(imageSurface);
    imageSurface = s;
    return s;
}

}  // namespace

void SPDFOutputDev::doImage(const VState& state, VImage& image, bool mask, bool invert, bool inlineImg)
{
    const Fix* m = state.ctm;
    const int64_t a = m[0], b = m[1], c = m[2], d = m[3], e = m[4], f = m[5];
    // An inline image's data lies in the content stream itself, so every early exit has to read
    // past it; otherwise parsing would resume among the pixel bytes.
    auto skip = [&] {
        if (inlineImg)
            image.skipRest();
    };
    if (a * d - b * c == 0) {
        vlib::error(-1, "Singular CTM in drawImage");
        skip();
        return;
    }
    const int W = image.width(), H = image.height();
    const bool turned = std::llabs(b) > std::llabs(a);
    const int64_t sx = turned ? b : a, sy = turned ? c : d;
    // Sizes are rounded up, so an image thinner than a pixel still shows: 300 (0.29 pixels) gives
    // 1. Only a true zero gives 0 and is skipped below.
    const int64_t scaledW = (std::llabs(sx) + 1023) >> 10, scaledH = (std::llabs(sy) + 1023) >> 10;
    // Device box of the unit square's corners.
    const int64_t cxs[4] = {e, a + e, c + e, a + c + e}, cys[4] = {f, b + f, d + f, b + d + f};
    const int64_t x0 = (*std::min_element(cxs, cxs + 4) + 512) >> 10;
    const int64_t y0 = (*std::min_element(cys, cys + 4) + 512) >> 10;
    SDL_Surface* const dst = target();
    const int64_t limW = std::min<int64_t>(pixelW, dst ? dst->w : 0);
    const int64_t limH = std::min<int64_t>(pixelH, dst ? dst->h : 0);
    // The scaled image is cut to the page and the surface. Only this box is built and copied, so a
    // huge image that is mostly off the page needs little scratch space.
    const int64_t bx1 = std::max<int64_t>(x0, 0), by1 = std::max<int64_t>(y0, 0);
    const int64_t bx2 = std::min<int64_t>(x0 + scaledW, limW), by2 = std::min<int64_t>(y0 + scaledH, limH);
    if (W <= 0 || H <= 0 || scaledW <= 0 || scaledH <= 0 || bx1 >= bx2 || by1 >= by2) {
        skip();
        return;
    }
    const int boxW = (int)(bx2 - bx1), boxH = (int)(by2 - by1);
    SDL_Surface* scratch = scratchFor(boxW, boxH);
    if (!scratch) {
        skip();
        return;
    }
    // Mirrored placement for images drawn right to left or bottom to top.
    const bool flipX = !turned && a < 0, flipY = !turned && d > 0;
    const int sW = (int)scaledW, sH = (int)scaledH;
    // Source columns of each destination column (a box of at least one).
    std::vector<int> colFrom(sW + 1);
    // Destination column x averages source columns colFrom[x] up to colFrom[x + 1]. With W = 10
    // and sW = 4 the bounds are 0, 2, 5, 7, 10. With W = 2 and sW = 4 they are 0, 0, 1, 1, 2, and
    // empty ranges are widened to one column when used.
    for (int x = 0; x <= sW; ++x)
        colFrom[x] = (int)((int64_t)x * W / sW);
    std::vector<int64_t> acc((size_t)W * 3, 0);
    std::vector<int32_t> row((size_t)W * 3);
    std::vector<uint8_t> bits(W);
    int rowsRead = 0, accFrom = -1, accRows = 0;
    const uint32_t fillPix = SPDF_fill_color;
    SDL_LockSurface(scratch);
    SDL_LockSurface(dst);
    for (int y = 0; y < sH; ++y) {
        // Image data starts with the top row, which lies at y = 1 of the unit square. With d
        // negative that is the upper device row; with d positive it is the lowest, so the rows are
        // placed from the bottom up.
        const int dy = flipY ? sH - 1 - y : y;  // destination row within the scaled image
        const int64_t py = y0 + dy;
        int from = (int)((int64_t)y * H / sH), to = (int)((int64_t)(y + 1) * H / sH);
        to = std::max(to, from + 1);
        // Source rows can be read only once and in order, so their sums are kept. In an enlarged
        // image several destination rows share one source row: H = 2 and sH = 4 give from = 0, 0,
        // 1, 1, and the repeats use the sums again.
        if (from != accFrom) {
            std::fill(acc.begin(), acc.end(), 0);
            accRows = 0;
            // Rows before the box are read and dropped.
            while (rowsRead < from) {
                if (mask ? !image.nextMaskRow(bits.data()) : !image.nextRGBRow(row.data()))
                    break;
                ++rowsRead;
            }
            while (rowsRead < to) {
                if (mask) {
                    if (!image.nextMaskRow(bits.data()))
                        break;
                    for (int i = 0; i < W; ++i)
                        acc[i] += (bits[i] ^ (invert ? 1 : 0)) & 1;
                } else {
                    if (!image.nextRGBRow(row.data()))
                        break;
                    for (int i = 0; i < W * 3; ++i)
                        acc[i] += row[i];
                }
                ++rowsRead;
                // Counts rows really read, so if the data ends within a box the average is still
                // taken over what arrived.
                ++accRows;
            }
            accFrom = from;
        }
        if (py < by1 || py >= by2 || accRows == 0)
            continue;
        uint32_t* out = (uint32_t*)((uint8_t*)scratch->pixels + (size_t)(py - by1) * scratch->pitch);
        const uint32_t* under = (const uint32_t*)((const uint8_t*)dst->pixels + (size_t)py * dst->pitch);
        for (int x = 0; x < sW; ++x) {
            const int dx = flipX ? sW - 1 - x : x;
            const int64_t px = x0 + dx;
            if (px < bx1 || px >= bx2)
                continue;
            const int c0 = colFrom[x], c1 = std::max(colFrom[x + 1], c0 + 1);
            const int64_t n = (int64_t)(c1 - c0) * accRows;
            uint32_t pix;
            if (mask) {
                int64_t sum = 0;
                for (int i = c0; i < c1 && i < W; ++i)
                    sum += acc[i];
                // sum / n of the box is unpainted: 0 fully painted.
                const int64_t cover = n - sum;
                // The mask colour is mixed with the destination here because the scratch surface
                // is copied without blending. With 4 of 6 samples painted, black over white gives
                // 255 * 2 / 6 = 85.
                const uint32_t u = under[px];
                auto mix = [&](int shift) {
                    const int64_t fc = (fillPix >> shift) & 0xFF, uc = (u >> shift) & 0xFF;
                    return (uint32_t)((fc * cover + uc * (n - cover)) / n) << shift;
                };
                pix = 0xff000000u | mix(16) | mix(8) | mix(0);
            } else {
                int64_t r = 0, g = 0, bl = 0;
                for (int i = c0; i < c1 && i < W; ++i) {
                    r += acc[i * 3];
                    g += acc[i * 3 + 1];
                    bl += acc[i * 3 + 2];
                }
                const VRGB avg = {(int32_t)(r / n), (int32_t)(g / n), (int32_t)(bl / n)};
                pix = SPDF_ColorPixel(avg);
            }
            out[px - bx1] = pix;
        }
    }
    // Both locks must be released first: SDL does not blit surfaces that are locked.
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(scratch);
    if (inlineImg)
        image.skipRest();
    SDL_Rect from = {0, 0, (Uint16)boxW, (Uint16)boxH}, to = {(Sint16)bx1, (Sint16)by1, 0, 0};
    SDL_BlitSurface(scratch, &from, dst, &to);
}

// ------------------------------------------------------------------ links and the screen

void SPDFOutputDev::drawLink(const Fix rect[4], Fix borderWidth, const VState& state)
{
    SDL_Surface* screen = SPDF_Screen;
    if (borderWidth <= 0 || !screen)
        return;
    int64_t xs[4], ys[4];
    // The corners are transformed one by one, so the rectangle keeps its true shape under a
    // rotated or sheared matrix.
    transform(state.ctm, rect[0], rect[1], xs[0], ys[0]);
    transform(state.ctm, rect[2], rect[1], xs[1], ys[1]);
    transform(state.ctm, rect[2], rect[3], xs[2], ys[2]);
    transform(state.ctm, rect[0], rect[3], xs[3], ys[3]);
    // Fully transparent: a link's border never shows.
    for (int i = 0; i < 4; ++i)
        lineColor(screen, toPixel(xs[i]), toPixel(ys[i]), toPixel(xs[(i + 1) % 4]),
                  toPixel(ys[(i + 1) % 4]), 0x00000000u);
}

void SPDFOutputDev::drawContents(SDL_Surface* surface, int x, int y, int w, int h, unsigned flags)
{
    (void)flags;
    SDL_Surface* screen = SPDF_Screen;
    if (!surface || !screen || w <= 0 || h <= 0)
        return;
    SDL_Rect from = {0, 0, (Uint16)w, (Uint16)h}, to = {(Sint16)x, (Sint16)y, 0, 0};
    SDL_BlitSurface(surface, &from, screen, &to);
    // SDL writes the clipped destination back into to, so only the part really changed is updated,
    // and nothing when the surface lies wholly off the screen.
    if (to.w && to.h)
        SPDF_Update(screen, to.x, to.y, to.w, to.h);
}

// ------------------------------------------------------------------ Type 3 characters

SDL_Surface* SPDFOutputDev::target() const
{
    // The innermost glyph with a bitmap takes the drawing. Entries without one are glyphs that are
    // not being cached; they draw straight into whatever surrounds them.
    for (auto g = t3GlyphStack.rbegin(); g != t3GlyphStack.rend(); ++g)
        if (g->glyph)
            return g->glyph;
    return PageBuf;
}

VState SPDFOutputDev::local(const VState& state) const
{
    VState s = state;
    for (auto g = t3GlyphStack.rbegin(); g != t3GlyphStack.rend(); ++g)
        if (g->glyph) {
            // This must pick the same entry as target(), since the shift belongs to that bitmap.
            // Shifts are measured from the page, so one is enough however deep the nesting. With
            // an origin at 102400 (100 pixels) and glyphX = -2, shiftX is 100352 and the origin
            // lands at 2048, pixel 2 of the bitmap.
            s.ctm[4] = (Fix)std::clamp<int64_t>(s.ctm[4] - g->shiftX, INT32_MIN, INT32_MAX);
            s.ctm[5] = (Fix)std::clamp<int64_t>(s.ctm[5] - g->shiftY, INT32_MIN, INT32_MAX);
            break;
        }
    return s;
}

T3FontCache* SPDFOutputDev::t3CacheFor(const VFont* f, const Fix* ctm)
{
    if (!f)
        return nullptr;
    const double a = ctm[0] / 1024.0, b = ctm[1] / 1024.0, c = ctm[2] / 1024.0, d = ctm[3] / 1024.0;
    // The list is kept with the most recently used cache first. Comparing doubles for equality
    // works because each is a fixed-point term divided by 1024, which is exact.
    for (int i = 0; i < nT3Fonts; ++i) {
        if (!t3FontCache[i]->matches(f->id, a, b, c, d))
            continue;
        T3FontCache* hit = t3FontCache[i];
        for (int j = i; j > 0; --j)
            t3FontCache[j] = t3FontCache[j - 1];
        t3FontCache[0] = hit;
        return hit;
    }
    // A new cache: the glyph box is the font box through the CTM, relative to the origin.
    const bool given = f->bbox[0] != 0 || f->bbox[1] != 0 || f->bbox[2] != 0 || f->bbox[3] != 0;
    double xMin = -5, xMax = 25, yMin = -30, yMax = 15;
    if (given) {
        // All four corners are transformed, as a rotated or mirrored matrix can put the extremes
        // at any of them.
        const double xs[2] = {f->bbox[0], f->bbox[2]}, ys[2] = {f->bbox[1], f->bbox[3]};
        xMin = yMin = 1e300;
        xMax = yMax = -1e300;
        for (double x : xs)
            for (double y : ys) {
                const double dx = a * x + c * y, dy = b * x + d * y;
                xMin = std::min(xMin, dx), xMax = std::max(xMax, dx);
                yMin = std::min(yMin, dy), yMax = std::max(yMax, dy);
            }
    }
    // A broken box still gives a box (too large to cache, drawn every time).
    auto lim = [](double v) { return v == v ? std::clamp(v, -1e6, 1e6) : 0.0; };
    // NaN becomes 0 and huge values are limited, so the conversions to int are defined. Edges are
    // rounded outwards with a margin of 3: -1.2 to 9.5 gives x0 = -2 and w = 10 + 2 + 3 = 15.
    const int x0 = (int)std::floor(lim(xMin)), y0 = (int)std::floor(lim(yMin));
    const int w = (int)std::ceil(lim(xMax)) - x0 + 3, h = (int)std::ceil(lim(yMax)) - y0 + 3;
    if (nT3Fonts == SPDF_T3_CACHES) {
        // The least recently used cache that no glyph being drawn holds goes.
        int drop = -1;
        for (int i = nT3Fonts - 1; i >= 0 && drop < 0; --i) {
            bool held = false;
            for (const T3GlyphStack& g : t3GlyphStack)
                held = held || g.cache == t3FontCache[i];
            if (!held)
                drop = i;
        }
        // All caches belong to glyphs still being drawn. The null result makes the new glyph draw
        // directly, without caching.
        if (drop < 0)
            return nullptr;
        delete t3FontCache[drop];
        for (int j = drop; j < nT3Fonts - 1; ++j)
            t3FontCache[j] = t3FontCache[j + 1];
        --nT3Fonts;
    }
    for (int j = nT3Fonts; j > 0; --j)
        t3FontCache[j] = t3FontCache[j - 1];
    t3FontCache[0] = new T3FontCache(f->id, a, b, c, d, x0, y0, w, h);
    t3FontCache[0]->boxGiven = given;
    ++nT3Fonts;
    return t3FontCache[0];
}

void SPDFOutputDev::drawType3Glyph(T3FontCache* c, const uint8_t* data, int64_t ox, int64_t oy,
                                   uint32_t colour)
{
    SDL_Surface* dst = target();
    if (!dst || !data)
        return;
    const int64_t x0 = (ox >> 10) + c->glyphX, y0 = (oy >> 10) + c->glyphY;
    // Pixels are written directly into the surface, where SDL does not apply the clip rectangle,
    // so it is applied by hand here.
    const SDL_Rect& clip = dst->clip_rect;
    const int64_t cx1 = std::max<int64_t>(clip.x, 0), cy1 = std::max<int64_t>(clip.y, 0);
    const int64_t cx2 = std::min<int64_t>(clip.x + clip.w, dst->w), cy2 = std::min<int64_t>(clip.y + clip.h, dst->h);
    if (x0 >= cx2 || y0 >= cy2 || x0 + c->glyphW <= cx1 || y0 + c->glyphH <= cy1)
        return;
    SDL_LockSurface(dst);
    for (int j = 0; j < c->glyphH; ++j) {
        const int64_t py = y0 + j;
        if (py < cy1 || py >= cy2)
            continue;
        uint32_t* row = (uint32_t*)((uint8_t*)dst->pixels + (size_t)py * dst->pitch);
        const uint8_t* levels = data + (size_t)j * c->glyphW;
        for (int i = 0; i < c->glyphW; ++i) {
            // A level counts quarters of coverage: 0 leaves the pixel alone and 4 replaces it.
            // Level 1 in black over white gives 255 * 3 / 4 = 191.
            const int l = levels[i];
            const int64_t px = x0 + i;
            if (!l || px < cx1 || px >= cx2)
                continue;
            const uint32_t under = row[px];
            auto mix = [&](int shift) {
                const uint32_t fc = (colour >> shift) & 0xFF, uc = (under >> shift) & 0xFF;
                return ((fc * l + uc * (4 - l)) / 4) << shift;
            };
            row[px] = 0xff000000u | mix(16) | mix(8) | mix(0);
        }
    }
    SDL_UnlockSurface(dst);
}

// True means the character is finished, either invisible or drawn from the cache. False asks the
// caller to run the glyph procedure and then call endType3Char. Only a false result pushes a stack
// entry, so an endType3Char after a true one would pop the enclosing glyph.
bool SPDFOutputDev::beginType3Char(const VState& state, const VFont* f, Fix x, Fix y, Fix dx,
                                   Fix dy, uint32_t code, const uint32_t* u, int uLen)
{
    (void)x, (void)y, (void)dx, (void)dy;
    const Fix* m = state.ctm;
    const bool visible = (state.render & 3) != 3;
    text.push_back({code, uLen > 0 && u ? u[0] : 0, m[4] >> 10, m[5] >> 10, visible});
    if (!visible)
        return true;  // nothing to draw: the procedure need not run
    // The character's colour; inside a glyph that declared its box, that glyph's.
    VRGB fill = state.fill;
    for (auto g = t3GlyphStack.rbegin(); g != t3GlyphStack.rend(); ++g)
        if (g->colourLocked) {
            fill = g->lockedFill;
            break;
        }
    T3FontCache* c = t3CacheFor(f, m);
    if (c) {
        if (T3FontCacheTag* tag = c->lookup((uint16_t)code)) {
            const VState s = local(state);
            drawType3Glyph(c, c->dataOf(tag), s.ctm[4], s.ctm[5], SPDF_ColorPixel(fill));
            return true;
        }
    }
    T3GlyphStack g;
    g.code = (uint16_t)code;
    g.cache = c;
    g.textFill = fill;
    // The procedure may change both colours, so popType3Glyph restores them from here for the
    // content that follows.
    g.origFill = SPDF_fill_color;
    g.origStroke = SPDF_stroke_color;
    g.originX = m[4];
    g.originY = m[5];
    t3GlyphStack.push_back(g);
    return false;
}

void SPDFOutputDev::type3D0(const VState& state, Fix wx, Fix wy)
{
    (void)state, (void)wx, (void)wy;
    // Once this is set, a later type3D1 for the same glyph is ignored. The glyph keeps its own
    // colours and is not cached.
    if (!t3GlyphStack.empty())
        t3GlyphStack.back().haveDx = true;
}

void SPDFOutputDev::type3D1(const VState& state, Fix wx, Fix wy, Fix llx, Fix lly, Fix urx, Fix ury)
{
    // Only the first width declaration of a glyph counts.
    if (t3GlyphStack.empty() || t3GlyphStack.back().haveDx)
        return;
    T3GlyphStack& g = t3GlyphStack.back();
    g.haveDx = true;
    g.colourLocked = true;
    g.lockedFill = g.textFill;
    // From here the glyph is drawn in the text colour. If any step below gives up on caching, this
    // already suffices to draw it directly.
    SPDF_fill_color = SPDF_stroke_color = SPDF_ColorPixel(g.textFill);
    T3FontCache* c = g.cache;
    // Glyphs inside glyphs are drawn, not cached, past a few levels.
    if (!c || !c->caches() || t3GlyphStack.size() > SPDF_T3_CACHES)
        return;
    // The declared box in pixels from the origin.
    const Fix* m = state.ctm;
    const Fix xs[2] = {llx, urx}, ys[2] = {lly, ury};
    double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
    for (Fix x : xs)
        for (Fix y : ys) {
            // Matrix and box values each carry a factor of 1024, hence the double division. The
            // translation is left out because the box is measured from the glyph origin.
            const double dx = ((double)m[0] * x + (double)m[2] * y) / (1024.0 * 1024.0);
            const double dy = ((double)m[1] * x + (double)m[3] * y) / (1024.0 * 1024.0);
            xMin = std::min(xMin, dx), xMax = std::max(xMax, dx);
            yMin = std::min(yMin, dy), yMax = std::max(yMax, dy);
        }
    uint8_t* data = c->enterGlyph(g.code, wx / 1024.0, wy / 1024.0, xMin, yMin, xMax, yMax);
    if (!data)
        return;
    // enterGlyph returns just the bitmap, so the tag it filled in is fetched separately.
    T3FontCacheTag* tag = c->lookup(g.code);
    SDL_Surface* glyph = SDL_CreateRGBSurface(SDL_SWSURFACE, c->glyphW, c->glyphH, 32, 0xff0000,
                                              0xff00, 0xff, 0xff000000);
    if (!glyph || !tag) {
        if (glyph)
            SDL_FreeSurface(glyph);
        // The entry was made but its bitmap will not be filled, so a later lookup must not find
        // it.
        if (tag)
            tag->mru = 0;  // not valid; the ages of the set stay a permutation
        return;
    }
    SDL_SetAlpha(glyph, 0, 255);
    // The bitmap starts white and is drawn on in black, so the darkness of a pixel at the end is
    // its coverage.
    SDL_FillRect(glyph, nullptr, 0xffffffffu);
    g.cacheTag = tag;
    g.cacheData = data;
    // Setting glyph is what redirects target() and local() to the bitmap. The page size is swapped
    // too, since text and images are cut to pixelW and pixelH.
    g.glyph = glyph;
    g.origW = pixelW;
    g.origH = pixelH;
    pixelW = c->glyphW;
    pixelH = c->glyphH;
    // The glyph is drawn in black with its origin at (-glyphX, -glyphY) of the bitmap.
    g.shiftX = g.originX + (int64_t)c->glyphX * FIX_ONE;
    g.shiftY = g.originY + (int64_t)c->glyphY * FIX_ONE;
    // The real colour stays in textFill and is applied when the bitmap is placed, so one cached
    // glyph serves text of any colour.
    g.lockedFill = {0, 0, 0};
    SPDF_fill_color = SPDF_stroke_color = 0xff000000u;
}

void SPDFOutputDev::popType3Glyph()
{
    // The stack must not be empty; callers check. The entry is read in full before pop_back, which
    // ends the life of this reference.
    T3GlyphStack& g = t3GlyphStack.back();
    if (g.glyph) {
        SDL_FreeSurface(g.glyph);
        pixelW = g.origW;
        pixelH = g.origH;
    }
    SPDF_fill_color = g.origFill;
    SPDF_stroke_color = g.origStroke;
    t3GlyphStack.pop_back();
}

void SPDFOutputDev::endType3Char(const VState& state)
{
    (void)state;
    if (t3GlyphStack.empty())
        return;
    // A copy, because the entry is popped before the glyph is placed. After the pop its surface is
    // freed and g.glyph serves only as a flag, while cacheData still points into the cache.
    const T3GlyphStack g = t3GlyphStack.back();
    if (g.glyph) {
        // Grey of each pixel to its coverage level.
        SDL_LockSurface(g.glyph);
        for (int j = 0; j < g.glyph->h; ++j) {
            const uint32_t* row = (const uint32_t*)((const uint8_t*)g.glyph->pixels + (size_t)j * g.glyph->pitch);
            uint8_t* out = g.cacheData + (size_t)j * g.glyph->w;
            for (int i = 0; i < g.glyph->w; ++i) {
                const uint32_t p = row[i];
                const int sum = (int)((p >> 16) & 0xFF) + (int)((p >> 8) & 0xFF) + (int)(p & 0xFF);
                // The three channels add up to at most 765, scaled to 0..1024 with rounding: white
                // gives 1024, and a grey of 128 (sum 384) gives 514.
                out[i] = (uint8_t)T3GlyphLevel((sum * 1024 + 382) / 765);
            }
        }
        SDL_UnlockSurface(g.glyph);
    }
    // Popping first makes target() and local() refer to the surroundings again; otherwise the
    // glyph would be drawn into its own bitmap.
    popType3Glyph();
    if (g.glyph) {
        // Placed where the target now is: the page, or the glyph around this one.
        VState at{};
        at.ctm[4] = (Fix)g.originX;
        at.ctm[5] = (Fix)g.originY;
        at = local(at);
        drawType3Glyph(g.cache, g.cacheData, at.ctm[4], at.ctm[5], SPDF_ColorPixel(g.textFill));
    }
}
