#pragma once
// What the viewer takes from the PDF library, in the viewer's own terms: fixed-point numbers
// with 10 fraction bits (1.0 = 1024), colours with components 0..1024, paths, fonts and image
// rows. The adapter (pdflib.cpp) is the one file that includes the library's headers; it parses
// the document and calls the device interface below while a page is displayed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef int32_t Fix;  // 10 fraction bits
enum { FIX_ONE = 1024 };

struct VRGB {
    int32_t r, g, b;  // 0..1024
};

struct VRef {
    int num, gen;
};

// One path in user space: points of all subpaths one after another; a point marked curve is
// the first control point of a Bezier segment (it, the next point and the one after).
struct VPath {
    std::vector<Fix> x, y;
    std::vector<uint8_t> curve;
    std::vector<int> start;   // first point of each subpath; size() = subpaths + 1
    std::vector<uint8_t> closed;
    int subpaths() const { return start.empty() ? 0 : (int)start.size() - 1; }
    void clear()
    {
        x.clear();
        y.clear();
        curve.clear();
        start.assign(1, 0);
        closed.clear();
    }
    void moveTo(Fix px, Fix py);
    void lineTo(Fix px, Fix py);
    void curveTo(Fix x1, Fix y1, Fix x2, Fix y2, Fix x3, Fix y3);
    void close();
};

// The graphics state an operation needs.
struct VState {
    Fix ctm[6];
    Fix pageW, pageH;  // device pixels
    VRGB fill, stroke;
    int render;        // text render mode
    const VPath* path;
};

enum VFontType {
    VFONT_UNKNOWN,
    VFONT_TYPE1,
    VFONT_TYPE1C,
    VFONT_TYPE1COT,
    VFONT_TYPE3,
    VFONT_TRUETYPE,
    VFONT_TRUETYPEOT,
    VFONT_CIDTYPE0,
    VFONT_CIDTYPE0C,
    VFONT_CIDTYPE0COT,
    VFONT_CIDTRUETYPE,
    VFONT_CIDTRUETYPEOT,
};

// Font flags of the font descriptor.
enum {
    VFONT_FIXEDWIDTH = 1 << 0,
    VFONT_SERIF = 1 << 1,
    VFONT_SYMBOLIC = 1 << 2,
    VFONT_ITALIC = 1 << 6,
    VFONT_BOLD = 1 << 18,
};

// A PDF font as the font cache sees it. Built by the adapter (or a test) and kept alive while
// pages that use it are drawn.
struct VFont {
    VRef id{-1, -1};
    VFontType type = VFONT_UNKNOWN;
    bool cid = false;
    int flags = 0;
    bool hasName = false;
    std::string name;
    int embRefNum = -1;          // below 0: no embedded font file
    std::string extFile;         // external font file, "" for none
    // The font box in glyph space (Type 3 fonts: their FontBBox); all 0 when not given.
    double bbox[4] = {};
    // 8-bit fonts.
    std::string names[256];      // glyph names of the encoding, "" for none
    bool hasEncoding = false;
    double widths[256] = {};     // text-space widths
    uint32_t unicode[256] = {};  // first Unicode value of each code, 0 for none
    // CID fonts.
    bool hasCollection = false;
    std::string collection;
    std::vector<int> cidToGID;
    // The embedded font file's bytes; empty when they cannot be read.
    std::function<std::vector<unsigned char>()> readEmbedded;
    // For TrueType fonts: the glyph of each code in the given font file (256 entries for 8-bit
    // fonts); empty when the library cannot tell.
    std::function<std::vector<int>(const std::vector<unsigned char>&)> codeToGID;
};

// The image data of one drawImage / drawImageMask call, read row by row.
class VImage {
public:
    virtual ~VImage() {}
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The next row as colours (3 x width components 0..1024); false past the end.
    virtual bool nextRGBRow(int32_t* rgb) = 0;
    // The next row of mask bits (0 or 1), width bytes; false past the end.
    virtual bool nextMaskRow(uint8_t* bits) = 0;
    // Reads and drops the rest of the data (an inline image's stream position after it).
    virtual void skipRest() = 0;
};

// The operations the adapter calls while a page is displayed.
class VDevice {
public:
    virtual ~VDevice() {}
    virtual void startPage(int pageNum, const VState& state) = 0;
    virtual void endPage() = 0;
    virtual void updateAll(const VState& state, const VFont* font, const Fix fontMat[4], Fix horizScaling) = 0;
    virtual void updateFillColor(const VRGB& c) = 0;
    virtual void updateStrokeColor(const VRGB& c) = 0;
    virtual void updateFont(const VFont* font, const Fix fontMat[4], Fix horizScaling) = 0;
    virtual void stroke(const VState& state) = 0;
    virtual void fill(const VState& state) = 0;
    virtual void eoFill(const VState& state) = 0;
    virtual void beginString() = 0;
    virtual void endString() = 0;
    virtual void drawChar(const VState& state, Fix x, Fix y, Fix dx, Fix dy, Fix originX,
                          Fix originY, uint32_t code, const uint32_t* u, int uLen) = 0;
    virtual void drawImage(const VState& state, VImage& image, bool inlineImg) = 0;
    virtual void drawImageMask(const VState& state, VImage& image, bool invert, bool inlineImg) = 0;
    virtual void drawLink(const Fix rect[4], Fix borderWidth, const VState& state) = 0;
    // A character of a Type 3 font: the state's CTM maps glyph space to the device with the
    // glyph origin as its translation; (dx, dy) is the advance in device space. true when the
    // device has drawn it (from its glyph cache); false runs the glyph's procedure, whose
    // operations arrive between this call and endType3Char.
    virtual bool beginType3Char(const VState& state, const VFont* font, Fix x, Fix y, Fix dx,
                                Fix dy, uint32_t code, const uint32_t* u, int uLen) = 0;
    virtual void endType3Char(const VState& state) = 0;
    // The glyph procedure's d0 (width only: the glyph paints in its own colours) and d1
    // (width and glyph box in glyph space: the glyph is a shape painted in the text's colour).
    virtual void type3D0(const VState& state, Fix wx, Fix wy) = 0;
    virtual void type3D1(const VState& state, Fix wx, Fix wy, Fix llx, Fix lly, Fix urx, Fix ury) = 0;
};

// Double to fixed point, saturated at the 32-bit range.
Fix toFix(double v);

namespace vlib {

struct Doc;

// The library's global parameters (created once by the dialog, with the default set-up).
void initGlobals();
void freeGlobals();
bool hasGlobals();

// Opens a document: null when the file cannot be read, is not a PDF, is encrypted with a
// password, or has no page.
Doc* openDoc(const char* path);
void closeDoc(Doc* doc);
int pageCount(const Doc* doc);
// Crop box (the media box when the page has none) of page n: x1, y1, x2, y2.
bool pageBox(const Doc* doc, int page, Fix box[4]);
// Displays the page through the device at dpi << 10, upright; false when the page is missing.
bool displayPage(Doc* doc, VDevice* device, int page, Fix resolution, int rotate, bool links);

// The library's own error messages end up in the viewer's log through this; the viewer's
// messages use the same "{0:s}" / "{0:d}" / "{0:04x}" argument form.
void error(int pos, const char* fmt, ...);
// The last messages reported (tests look at them; 64 at most kept).
const std::vector<std::string>& recentErrors();
void clearRecentErrors();

}  // namespace vlib
