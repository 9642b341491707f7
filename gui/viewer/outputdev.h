#pragma once
// The viewer's output device: the library's page display calls it with paths, text and
// images, and it draws them into the page buffer (1800 x 2400, 32 bits) in fixed point:
// paths through the CTM with 10 fraction bits, flattened curves, compound polygons filled
// even-odd, one-pixel strokes, characters through the font cache, images box-filtered.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/fonts.h"
#include "viewer/pdflib.h"

// The surfaces the device draws into (owned by the dialog).
extern SDL_Surface* PageBuf;
extern SDL_Surface* imageSurface;
extern SDL_Surface* textSurface;
enum { PAGEBUF_W = 1800, PAGEBUF_H = 2400, IMAGESURF_W = 730, IMAGESURF_H = 500 };

// Tells the device that the page buffer was drawn on or made anew outside its rendering:
// the next page paints its grey surround again.
void SPDF_PageBufChanged();

// The current fill and stroke colours, 0xAARRGGBB.
extern uint32_t SPDF_fill_color, SPDF_stroke_color;

// 0xff000000 | R << 16 | G << 8 | B with each component (c x 255) >> 10.
uint32_t SPDF_ColorPixel(const VRGB& c);

struct SPDFPoint {
    int16_t x, y;
};

// A character the text page holds.
struct SPDFTextChar {
    uint32_t code, unicode;
    int x, y;
    bool drawn;  // false when invisible or without a device font
};

enum { SPDF_POINT_BUF = 256, SPDF_SUBPATH_BUF = 16, SPDF_POINT_GROW = 32, SPDF_T3_CACHES = 8 };

class SPDFOutputDev : public VDevice {
public:
    SPDFOutputDev(const char* name = nullptr, int flags = 0);
    ~SPDFOutputDev() override;

    bool upsideDown() { return true; }
    bool useDrawChar() { return true; }
    // Type 3 glyphs are drawn by their procedures (and kept in the glyph caches): a document
    // set in bitmap fonts shows its text.
    bool interpretType3Chars() { return true; }
    bool needNonText() { return false; }

    void startDoc();
    void startPage(int pageNum, const VState& state) override;
    void endPage() override;
    void updateAll(const VState& state, const VFont* font, const Fix fontMat[4], Fix horizScaling) override;
    void updateFillColor(const VRGB& c) override;
    void updateStrokeColor(const VRGB& c) override;
    void updateFont(const VFont* font, const Fix fontMat[4], Fix horizScaling) override;
    void stroke(const VState& state) override;
    void fill(const VState& state) override;
    void eoFill(const VState& state) override;
    void beginString() override;
    void endString() override;
    void drawChar(const VState& state, Fix x, Fix y, Fix dx, Fix dy, Fix originX, Fix originY,
                  uint32_t code, const uint32_t* u, int uLen) override;
    void drawImage(const VState& state, VImage& image, bool inlineImg) override;
    void drawImageMask(const VState& state, VImage& image, bool invert, bool inlineImg) override;
    void drawLink(const Fix rect[4], Fix borderWidth, const VState& state) override;
    bool beginType3Char(const VState& state, const VFont* font, Fix x, Fix y, Fix dx, Fix dy,
                        uint32_t code, const uint32_t* u, int uLen) override;
    void endType3Char(const VState& state) override;
    void type3D0(const VState& state, Fix wx, Fix wy) override;
    void type3D1(const VState& state, Fix wx, Fix wy, Fix llx, Fix lly, Fix urx, Fix ury) override;
    // Copies the surface's top-left w by h pixels to the screen at (x, y), updates them.
    virtual void drawContents(SDL_Surface* surface, int x, int y, int w, int h, unsigned flags = 0);

    // What tests and the dialog read back.
    int pageWidth() const { return pixelW; }
    int pageHeight() const { return pixelH; }
    const std::vector<SPDFTextChar>& textPage() const { return text; }
    SPDFOutputFontCache* fontCache() { return cache; }
    SPDFOutputFont* deviceFont() const { return font; }
    // Compound polygons of the last fill: their point counts; and the points.
    const std::vector<int>& lastPolygons() const { return polyCounts; }
    int lastPathPoints() const { return nPoints; }
    // The Type 3 glyph caches, most recently used first.
    int t3CacheCount() const { return nT3Fonts; }
    T3FontCache* t3Cache(int i) const { return i >= 0 && i < nT3Fonts ? t3FontCache[i] : nullptr; }

protected:
    // One Type 3 character whose procedure runs. While its glyph is being cached, drawing goes
    // into `glyph` (white paper, the glyph in black) with the glyph origin at (-glyphX,
    // -glyphY); after d1 the procedure's colour changes are ignored.
    struct T3GlyphStack {
        uint16_t code;
        T3FontCache* cache;
        T3FontCacheTag* cacheTag = nullptr;
        uint8_t* cacheData = nullptr;
        bool haveDx = false;
        bool colourLocked = false;
        VRGB lockedFill{0, 0, 0};
        VRGB textFill;               // the fill colour the character was shown in
        uint32_t origFill, origStroke;
        SDL_Surface* glyph = nullptr;
        int origW = 0, origH = 0;
        int64_t originX = 0, originY = 0;  // the glyph origin on the device (fixed point)
        int64_t shiftX = 0, shiftY = 0;    // taken off every CTM's translation while caching
    };
    // The surface drawing goes to: the page buffer, or the glyph being cached.
    SDL_Surface* target() const;
    // The state in the coordinates of the target.
    VState local(const VState& state) const;
    T3FontCache* t3CacheFor(const VFont* font, const Fix* ctm);
    // Paints a cached glyph with its origin at the device point (ox, oy) (fixed point, target
    // coordinates) in the colour: coverage level l of 4 mixes l quarters of it with the paper.
    void drawType3Glyph(T3FontCache* cache, const uint8_t* data, int64_t ox, int64_t oy, uint32_t colour);
    void popType3Glyph();
    void doStroke(const VState& state);
    void doChar(const VState& state, Fix x, Fix y, Fix dx, Fix dy, Fix originX, Fix originY,
                uint32_t code, const uint32_t* u, int uLen);
    // Converts the path (fill: closed, bounded, joined) into points; false when empty.
    bool convertPath(const VState& state, const VPath& path, bool forFill);
    void convertSubpath(const Fix* ctm, const VPath& path, int sp, bool forFill);
    void doCurve(double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3);
    void addPoint(int x, int y);
    void doFill(const VState& state);
    void strokeLine(int x1, int y1, int x2, int y2, uint32_t colour);
    void releaseBuffers();
    void doImage(const VState& state, VImage& image, bool mask, bool invert, bool inlineImg);

    int pixelW = 0, pixelH = 0;
    int flatness = 0;
    std::vector<SPDFTextChar> text;
    const VFont* gfxFont = nullptr;
    SPDFOutputFont* font = nullptr;
    SPDFOutputFontCache* cache = nullptr;
    T3FontCache* t3FontCache[SPDF_T3_CACHES] = {};
    int nT3Fonts = 0;

    SPDFPoint tmpPoints[SPDF_POINT_BUF];
    int tmpLengths[SPDF_SUBPATH_BUF];
    int tmpRects[SPDF_SUBPATH_BUF][4];
    SPDFPoint* points = tmpPoints;
    int pointsSize = SPDF_POINT_BUF;
    int nPoints = 0;
    int* lengths = tmpLengths;
    int (*rects)[4] = tmpRects;
    int nSubpaths = 0;
    std::vector<int> lengthHeap;
    std::vector<int> rectHeap;
    std::vector<int> polyCounts;
    bool strokeWhiteReplaced = false;
    std::vector<T3GlyphStack> t3GlyphStack;
};

// The dialog's device: placeholders for a busy flag and input hooks, which nothing calls.
class SPDFPEOutputDev : public SPDFOutputDev {
public:
    explicit SPDFPEOutputDev(const char* name = nullptr) : SPDFOutputDev(name, 0) {}
    ~SPDFPEOutputDev() override {}
    void startPage(int pageNum, const VState& state) override { SPDFOutputDev::startPage(pageNum, state); }
    virtual void setBusy(bool) {}
    virtual bool isBusy() { return false; }
    virtual void startDocument() { SPDFOutputDev::startDoc(); }
    virtual void keyPressEvent(const SDL_Event*) {}
    virtual void viewportMousePressEvent(const SDL_Event*) {}
    virtual void viewportMouseMoveEvent(const SDL_Event*) {}
    virtual void viewportMouseReleaseEvent(const SDL_Event*) {}
    void setPageCount(int, int) {}
};
