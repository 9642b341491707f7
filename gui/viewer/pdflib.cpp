// The adapter between the PDF library and the viewer: the one file that includes the library's
// headers. Geometry leaves it in fixed point with 10 fraction bits, colours as 0..1024.
#include "viewer/pdflib.h"

#include <poppler/Error.h>
#include <poppler/GfxFont.h>
#include <poppler/GfxState.h>
#include <poppler/GlobalParams.h>
#include <poppler/OutputDev.h>
#include <poppler/PDFDoc.h>
#include <poppler/goo/gfile.h>
#include <poppler/Page.h>
#include <poppler/Stream.h>
#include <poppler/fofi/FoFiTrueType.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>

#include <unistd.h>
#include "common/boardfs.h"
#include "util/log.h"

// Rounds to the nearest 1/1024, with halves going up: 1.5 becomes 1536 and -0.5/1024 becomes 0.
// Values outside the int range stick at its ends.
Fix toFix(double v)
{
    // Only NaN differs from itself. It would pass both range checks below and reach the cast,
    // which is undefined for it.
    if (!(v == v))
        return 0;
    const double f = std::floor(v * 1024.0 + 0.5);
    // The limits are tested before the cast because converting an out-of-range double to an
    // integer is undefined. Inputs from 2097152.0 upwards, infinity included, end here.
    if (f >= 2147483647.0)
        return INT32_MAX;
    if (f <= -2147483648.0)
        return INT32_MIN;
    return (Fix)f;
}

// start holds the index of each subpath's first point, and closed gets one entry when a subpath
// ends. The last subpath therefore has no closed entry until close() or the next moveTo.
void VPath::moveTo(Fix px, Fix py)
{
    if (start.empty())
        start.assign(1, 0);
    // A subpath starts at its moveto: the one before it ends here.
    if ((int)x.size() > start.back()) {
        // After moveTo, lineTo, moveTo, start is {0, 2}, closed is {0} and three points are
        // stored. After close() the sizes already agree, so no empty subpath is added.
        start.push_back((int)x.size());
        closed.push_back(0);
    }
    x.push_back(px);
    y.push_back(py);
    curve.push_back(0);
}

void VPath::lineTo(Fix px, Fix py)
{
    x.push_back(px);
    y.push_back(py);
    curve.push_back(0);
}

// x, y and curve stay parallel: the two control points are flagged 1 and the end point 0, so a
// reader meeting a 1 takes three points together.
void VPath::curveTo(Fix x1, Fix y1, Fix x2, Fix y2, Fix x3, Fix y3)
{
    x.push_back(x1), y.push_back(y1), curve.push_back(1);
    x.push_back(x2), y.push_back(y2), curve.push_back(1);
    x.push_back(x3), y.push_back(y3), curve.push_back(0);
}

// Adds a line back to the first point unless the path already ends there. Points (0,0), (10,0),
// (0,10) become four points, with start {0, 4} and closed {1}.
void VPath::close()
{
    // With no points since the last boundary there is nothing to close, so a second close() in a
    // row changes nothing.
    if (start.empty() || (int)x.size() <= start.back())
        return;
    const int f = start.back();
    if (x.back() != x[f] || y.back() != y[f])
        lineTo(x[f], y[f]);
    start.push_back((int)x.size());
    closed.push_back(1);
}

// ------------------------------------------------------------------ messages

namespace {

std::vector<std::string>& recent()
{
    static std::vector<std::string> list;
    return list;
}

// Both message sources, the library's callback and vlib::error, end here. The list keeps the
// newest 64 texts, dropping the oldest first, and each text also goes to the log.
void keep(const std::string& text)
{
    auto& list = recent();
    if (list.size() >= 64)
        list.erase(list.begin());
    list.push_back(text);
    Log_Output(3, 0, "viewer: %s", text.c_str());
}

// Installed by initGlobals as the library's error callback. A negative position means none is
// known and is left out of the text.
void libraryError(ErrorCategory, Goffset pos, const char* msg)
{
    char where[32] = "";
    if (pos >= 0)
        snprintf(where, sizeof where, " (%lld)", (long long)pos);
    keep(std::string(msg ? msg : "") + where);
}

}  // namespace

namespace vlib {

// Arguments are taken in the order of their placeholders: "{n:s}" a text, "{n:d}" an int,
// "{n:x}" / "{n:04x}" an int in hexadecimal.
void error(int pos, const char* fmt, ...)
{
    std::string out;
    va_list ap;
    va_start(ap, fmt);
    for (const char* p = fmt; p && *p; ++p) {
        if (*p != '{') {
            out += *p;
            continue;
        }
        const char* colon = strchr(p, ':');
        const char* close = strchr(p, '}');
        // A brace without a colon and a closing brace after it, in that order, is ordinary text:
        // it is copied as it is and takes no argument.
        if (!colon || !close || colon > close) {
            out += *p;
            continue;
        }
        const std::string spec(colon + 1, close);
        char buf[64];
        if (spec == "s") {
            const char* s = va_arg(ap, const char*);
            out += s ? s : "(null)";
        } else if (!spec.empty() && spec.back() == 'x') {
            // The spec becomes a printf format: "{0:04x}" gives "%04x", so 255 prints as 00ff. The
            // argument is fetched as an int, so callers must pass one.
            snprintf(buf, sizeof buf, ("%" + spec).c_str(), va_arg(ap, int));
            out += buf;
        } else {
            // Specs other than "s" and those ending in "x" print a decimal int.
            snprintf(buf, sizeof buf, "%d", va_arg(ap, int));
            out += buf;
        }
        // The loop's own increment then steps past the closing brace.
        p = close;
    }
    va_end(ap);
    if (pos >= 0)
        out += " (" + std::to_string(pos) + ")";
    keep(out);
}

// This is the live list, not a copy: the next message or a clear changes it under whoever holds
// the reference.
const std::vector<std::string>& recentErrors() { return recent(); }

void clearRecentErrors() { recent().clear(); }

// Can be called repeatedly: existing parameters are kept and only the callback is set again. After
// freeGlobals the next call builds new ones.
void initGlobals()
{
    if (!globalParams)
        globalParams = std::make_unique<GlobalParams>();
    setErrorCallback(libraryError);
}

void freeGlobals() { globalParams.reset(); }

bool hasGlobals() { return globalParams != nullptr; }

}  // namespace vlib

// ------------------------------------------------------------------ fonts

namespace {

VFontType typeOf(GfxFontType t)
{
    switch (t) {
    case fontType1: return VFONT_TYPE1;
    case fontType1C: return VFONT_TYPE1C;
    case fontType1COT: return VFONT_TYPE1COT;
    case fontType3: return VFONT_TYPE3;
    case fontTrueType: return VFONT_TRUETYPE;
    case fontTrueTypeOT: return VFONT_TRUETYPEOT;
    case fontCIDType0: return VFONT_CIDTYPE0;
    case fontCIDType0C: return VFONT_CIDTYPE0C;
    case fontCIDType0COT: return VFONT_CIDTYPE0COT;
    case fontCIDType2: return VFONT_CIDTRUETYPE;
    case fontCIDType2OT: return VFONT_CIDTRUETYPEOT;
    default: return VFONT_UNKNOWN;
    }
}

// Copies what the device needs into a VFont free of library types. Bridge::font calls it once per
// font and document. The xref is kept as a plain pointer in readEmbedded, so the description must
// not be used after the document is gone.
std::unique_ptr<VFont> describe(const std::shared_ptr<GfxFont>& f, XRef* xref)
{
    auto v = std::make_unique<VFont>();
    v->id = {f->getID()->num, f->getID()->gen};
    v->type = typeOf(f->getType());
    v->cid = f->isCIDFont();
    v->flags = f->getFlags();
    if (f->getName()) {
        v->hasName = true;
        v->name = *f->getName();
    }
    const double* box = f->getFontBBox();
    for (int i = 0; i < 4; ++i)
        v->bbox[i] = box[i];
    Ref emb;
    // -1 marks a font with no embedded file.
    v->embRefNum = f->getEmbeddedFontID(&emb) ? emb.num : -1;
    // The callbacks hold the font weakly, so a VFont does not prolong its life; once the font is
    // gone they return empty results.
    std::weak_ptr<GfxFont> weak = f;
    // The font file is read on each call, not while describing, so fonts whose bytes are not asked
    // for cost nothing here.
    v->readEmbedded = [weak, xref]() {
        std::vector<unsigned char> out;
        if (auto font = weak.lock())
            if (auto bytes = font->readEmbFontFile(xref))
                out = std::move(*bytes);
        return out;
    };
    // The CID flag decides which cast is valid: simple fonts get tables of 256 codes, CID fonts a
    // collection and a glyph map.
    if (!v->cid) {
        auto* f8 = static_cast<Gfx8BitFont*>(f.get());
        v->hasEncoding = f8->getHasEncoding();
        for (int c = 0; c < 256; ++c) {
            if (const char* n = f8->getCharName(c))
                v->names[c] = n;
            v->widths[c] = f8->getWidth((unsigned char)c);
            const char byte = (char)c;
            CharCode code;
            const Unicode* u = nullptr;
            int uLen = 0;
            double dx, dy, ox, oy;
            // Decodes the single byte to learn its Unicode value. Only the first character is
            // kept, so a ligature mapped to "f", "i" is stored as "f"; the advances and origins
            // are discarded.
            f8->getNextChar(&byte, 1, &code, &u, &uLen, &dx, &dy, &ox, &oy);
            if (uLen > 0 && u)
                v->unicode[c] = u[0];
        }
        // Parses the given bytes as a TrueType file and returns 256 glyph indexes, or an empty
        // list if the font is gone, the bytes do not parse or there is no map.
        v->codeToGID = [weak](const std::vector<unsigned char>& bytes) {
            std::vector<int> out;
            auto font = weak.lock();
            if (!font || bytes.empty())
                return out;
            auto ff = FoFiTrueType::make(bytes.data(), (int)bytes.size());
            if (!ff)
                return out;
            int* map = static_cast<Gfx8BitFont*>(font.get())->getCodeToGIDMap(ff.get());
            if (map) {
                out.assign(map, map + 256);
                // The library allocates this map with its own allocator and hands it over, so it
                // is copied first and then released with gfree.
                gfree(map);
            }
            return out;
        };
    } else {
        auto* fc = static_cast<GfxCIDFont*>(f.get());
        if (const GooString* coll = fc->getCollection()) {
            v->hasCollection = true;
            v->collection = coll->toStr();
        }
        // An empty cidToGID means that the font supplied no map.
        if (fc->getCIDToGID() && fc->getCIDToGIDLen() > 0)
            v->cidToGID.assign(fc->getCIDToGID(), fc->getCIDToGID() + fc->getCIDToGIDLen());
    }
    return v;
}

// A library font and its description. The entry holds the font, so that no other font can
// take its address while the description is looked up by it.
struct DescribedFont {
    std::shared_ptr<GfxFont> held;
    std::unique_ptr<VFont> font;
};

// ------------------------------------------------------------------ images

class StreamImage : public VImage {
public:
    // A null map means a stencil mask, read as one component of one bit. The stream is started
    // here and closed by the destructor, so an image lives only for the draw call it is passed to.
    StreamImage(Stream* str, int w, int h, GfxImageColorMap* map)
        : w_(w), h_(h), map_(map),
          img_(str, w, map ? map->getNumPixelComps() : 1, map ? map->getBits() : 1)
    {
        img_.reset();
    }
    ~StreamImage() override { img_.close(); }
    int width() const override { return w_; }
    int height() const override { return h_; }
    // Fills three values per pixel, so rgb needs room for 3 * width entries. False means no more
    // rows, no colour map or a stream that ended early.
    bool nextRGBRow(int32_t* rgb) override
    {
        if (row_ >= h_ || !map_)
            return false;
        unsigned char* line = img_.getLine();
        // Counted even when the line turns out null, so that skipRest does not go beyond the image
        // height.
        ++row_;
        if (!line)
            return false;
        const int nc = map_->getNumPixelComps();
        for (int i = 0; i < w_; ++i) {
            GfxRGB c;
            map_->getRGB(line + (size_t)i * nc, &c);
            // The library's components run from 0 to 65536; adding half of 64 before the shift
            // rounds them to 0..1024. 65536 gives 1024 and 32768 gives 512.
            rgb[i * 3] = (int32_t)((c.r + 32) >> 6);
            rgb[i * 3 + 1] = (int32_t)((c.g + 32) >> 6);
            rgb[i * 3 + 2] = (int32_t)((c.b + 32) >> 6);
        }
        return true;
    }
    // Writes one byte per pixel, 0 or 1, as stored in the stream. The invert flag is not applied
    // here; the device gets it separately in drawImageMask.
    bool nextMaskRow(uint8_t* bits) override
    {
        if (row_ >= h_)
            return false;
        unsigned char* line = img_.getLine();
        ++row_;
        if (!line)
            return false;
        for (int i = 0; i < w_; ++i)
            bits[i] = line[i] & 1;
        return true;
    }
    // Reads past the rows not yet taken. This matters for inline images, whose data lies in the
    // page's content stream ahead of the next operators.
    void skipRest() override
    {
        for (; row_ < h_; ++row_)
            img_.skipLine();
    }

private:
    int w_, h_;
    GfxImageColorMap* map_;
    ImageStream img_;
    int row_ = 0;
};

// ------------------------------------------------------------------ the library's device

class Bridge : public OutputDev {
public:
    // One bridge serves one displayPage call. The font map belongs to the document, so
    // descriptions made on one page are reused on the next.
    Bridge(VDevice* dev, std::map<const GfxFont*, DescribedFont>& fonts, XRef* xref)
        : dev_(dev), fonts_(fonts), xref_(xref)
    {
    }
    // Device y grows downwards, so the matrices that reach vstate are already flipped.
    bool upsideDown() override { return true; }
    // Text arrives as one drawChar call per character instead of whole strings.
    bool useDrawChar() override { return true; }
    // The library runs the glyph procedures of Type 3 fonts itself, bracketed by beginType3Char
    // and endType3Char.
    bool interpretType3Chars() override { return true; }
    bool needNonText() override { return true; }

    void startPage(int pageNum, GfxState* state, XRef*) override
    {
        dev_->startPage(pageNum, vstate(state));
    }
    void endPage() override { dev_->endPage(); }
    void updateAll(GfxState* state) override
    {
        Fix m[4];
        Fix hs;
        // Has to run before the device call, since it also fills m and hs. The result is null
        // while no font is set.
        const VFont* f = font(state, m, hs);
        dev_->updateAll(vstate(state), f, m, hs);
    }
    void updateFillColor(GfxState* state) override { dev_->updateFillColor(fillOf(state)); }
    void updateStrokeColor(GfxState* state) override { dev_->updateStrokeColor(strokeOf(state)); }
    void updateFont(GfxState* state) override
    {
        Fix m[4];
        Fix hs;
        const VFont* f = font(state, m, hs);
        dev_->updateFont(f, m, hs);
    }
    // Stroke and the two fills are the calls that carry a path; in the other states the path
    // pointer is null.
    void stroke(GfxState* state) override { dev_->stroke(withPath(state)); }
    void fill(GfxState* state) override { dev_->fill(withPath(state)); }
    void eoFill(GfxState* state) override { dev_->eoFill(withPath(state)); }
    void beginString(GfxState*, const GooString*) override { dev_->beginString(); }
    void endString(GfxState*) override { dev_->endString(); }
    void drawChar(GfxState* state, double x, double y, double dx, double dy, double originX,
                  double originY, CharCode code, int, const Unicode* u, int uLen) override
    {
        VState s = vstate(state);
        dev_->drawChar(s, toFix(x), toFix(y), toFix(dx), toFix(dy), toFix(originX),
                       toFix(originY), (uint32_t)code, (const uint32_t*)u, uLen);
    }
    void drawImageMask(GfxState* state, Object*, Stream* str, int width, int height, bool invert,
                       bool, bool inlineImg) override
    {
        // The image lives on the stack, so the device must take its rows before returning and must
        // not keep the reference.
        StreamImage img(str, width, height, nullptr);
        dev_->drawImageMask(vstate(state), img, invert, inlineImg);
    }
    void drawImage(GfxState* state, Object*, Stream* str, int width, int height,
                   GfxImageColorMap* colorMap, bool, const int*, bool inlineImg) override
    {
        StreamImage img(str, width, height, colorMap);
        dev_->drawImage(vstate(state), img, inlineImg);
    }
    bool beginType3Char(GfxState* state, double x, double y, double dx, double dy, CharCode code,
                        const Unicode* u, int uLen) override
    {
        Fix m[4];
        Fix hs;
        const VFont* f = font(state, m, hs);
        // True from the device tells the library that the glyph is already drawn: it then skips
        // the glyph procedure and the matching endType3Char.
        return dev_->beginType3Char(vstate(state), f, toFix(x), toFix(y), toFix(dx), toFix(dy),
                                    (uint32_t)code, (const uint32_t*)u, uLen);
    }
    void endType3Char(GfxState* state) override { dev_->endType3Char(vstate(state)); }
    void type3D0(GfxState* state, double wx, double wy) override
    {
        dev_->type3D0(vstate(state), toFix(wx), toFix(wy));
    }
    void type3D1(GfxState* state, double wx, double wy, double llx, double lly, double urx,
                 double ury) override
    {
        dev_->type3D1(vstate(state), toFix(wx), toFix(wy), toFix(llx), toFix(lly), toFix(urx), toFix(ury));
    }

private:
    static VRGB rgb(const GfxRGB& c)
    {
        return {(int32_t)((c.r + 32) >> 6), (int32_t)((c.g + 32) >> 6), (int32_t)((c.b + 32) >> 6)};
    }
    static VRGB fillOf(GfxState* s)
    {
        GfxRGB c;
        s->getFillRGB(&c);
        return rgb(c);
    }
    static VRGB strokeOf(GfxState* s)
    {
        GfxRGB c;
        s->getStrokeRGB(&c);
        return rgb(c);
    }
    VState vstate(GfxState* s)
    {
        VState v;
        const double* m = s->getCTM();
        for (int i = 0; i < 6; ++i)
            v.ctm[i] = toFix(m[i]);
        v.pageW = toFix(s->getPageWidth());
        v.pageH = toFix(s->getPageHeight());
        v.fill = fillOf(s);
        v.stroke = strokeOf(s);
        v.render = s->getRender();
        v.path = nullptr;
        return v;
    }
    // Copies the library's path into path_ and points the state at it. The buffer is reused, so
    // the pointer holds only until the next stroke or fill.
    VState withPath(GfxState* s)
    {
        path_.clear();
        if (const GfxPath* p = s->getPath()) {
            for (int i = 0; i < p->getNumSubpaths(); ++i) {
                const GfxSubpath* sp = p->getSubpath(i);
                if (sp->getNumPoints() == 0)
                    continue;
                path_.moveTo(toFix(sp->getX(0)), toFix(sp->getY(0)));
                for (int j = 1; j < sp->getNumPoints(); ++j) {
                    path_.x.push_back(toFix(sp->getX(j)));
                    path_.y.push_back(toFix(sp->getY(j)));
                    // The library flags control points the way curveTo does, so the flags carry
                    // over one for one.
                    path_.curve.push_back(sp->getCurve(j) ? 1 : 0);
                }
                // The end is recorded directly instead of through close(), because the library's
                // closed subpaths already contain the closing point. The next moveTo then finds
                // the boundary in place and adds none.
                path_.start.push_back((int)path_.x.size());
                path_.closed.push_back(sp->isClosed() ? 1 : 0);
            }
        }
        VState v = vstate(s);
        v.path = &path_;
        return v;
    }
    // Returns the description and fills the text matrix and horizontal scaling, where 100 percent
    // is 1024. Without a font the matrix is all zero.
    const VFont* font(GfxState* s, Fix m[4], Fix& hs)
    {
        const std::shared_ptr<GfxFont>& f = s->getFont();
        double a = 0, b = 0, c = 0, d = 0;
        if (f)
            s->getFontTransMat(&a, &b, &c, &d);
        m[0] = toFix(a), m[1] = toFix(b), m[2] = toFix(c), m[3] = toFix(d);
        hs = toFix(s->getHorizScaling());
        if (!f)
            return nullptr;
        // Looked up by address, which identifies a font only because each entry shares ownership
        // of it. The first use on any page pays for describe().
        auto it = fonts_.find(f.get());
        if (it == fonts_.end())
            it = fonts_.emplace(f.get(), DescribedFont{f, describe(f, xref_)}).first;
        return it->second.font.get();
    }

    VDevice* dev_;
    std::map<const GfxFont*, DescribedFont>& fonts_;
    XRef* xref_;
    VPath path_;
};

}  // namespace

namespace vlib {

struct Doc {
    // The file the document reads from, kept while the document lives (declared first, so it
    // goes last).
    std::unique_ptr<GooFile> file;
    // Described once per document; declared after the document so they go first.
    std::unique_ptr<PDFDoc> pdf;
    // The descriptions' callbacks keep a pointer to the document's cross-reference table, which is
    // why they must not outlive pdf.
    std::map<const GfxFont*, DescribedFont> fonts;
};

// Returns null if the file does not open, does not parse or has no pages. Otherwise the caller
// owns the result and gives it back through closeDoc.
Doc* openDoc(const char* path)
{
    if (!path)
        return nullptr;
    // Comes before any parsing because the library consults its global parameters while it reads a
    // document.
    initGlobals();
    // The manual lies on the data disk or a medium: opened as a plain file only, never through
    // a link and without waiting on a FIFO, and the document reads from that descriptor.
    const int fd = board_open_read(path);
    if (fd < 0)
        return nullptr;
    auto doc = std::make_unique<Doc>();
    doc->file = GooFile::open(fd);
    if (!doc->file) {
        // No GooFile took over the descriptor, so it is closed by hand here; later failures close
        // it through doc->file.
        close(fd);
        return nullptr;
    }
    // The stream borrows the file and PDFDoc takes over the stream, so only doc->file owns the
    // descriptor. The range is the whole file from offset 0.
    auto* stream = new FileStream(doc->file.get(), 0, false, doc->file->size(), Object(objNull));
    doc->pdf = std::make_unique<PDFDoc>(stream);
    if (!doc->pdf->isOk() || doc->pdf->getNumPages() <= 0)
        return nullptr;
    return doc.release();
}

void closeDoc(Doc* doc) { delete doc; }

int pageCount(const Doc* doc) { return doc ? doc->pdf->getNumPages() : 0; }

// Pages count from 1. Gives the crop box corners in points as fixed numbers, so a width of 612 is
// 626688; box is left untouched when the result is false.
bool pageBox(const Doc* doc, int page, Fix box[4])
{
    if (!doc || page < 1 || page > doc->pdf->getNumPages())
        return false;
    Page* p = doc->pdf->getPage(page);
    if (!p)
        return false;
    const PDFRectangle* r = p->getCropBox();
    box[0] = toFix(r->x1), box[1] = toFix(r->y1), box[2] = toFix(r->x2), box[3] = toFix(r->y2);
    return true;
}

// False means bad arguments or a missing page. Trouble while drawing does not change the result;
// it shows up in recentErrors.
bool displayPage(Doc* doc, VDevice* device, int page, Fix resolution, int rotate, bool links)
{
    (void)links;
    if (!doc || !device || page < 1 || page > doc->pdf->getNumPages() || !doc->pdf->getPage(page))
        return false;
    Bridge bridge(device, doc->fonts, doc->pdf->getXRef());
    // Back from fixed point: 73728 is 72 dpi.
    const double dpi = resolution / 1024.0;
    // The flags select the crop box instead of the media box, clip to it and draw for the screen,
    // not for print. The page area therefore matches pageBox.
    doc->pdf->displayPage(&bridge, page, dpi, dpi, rotate, false, true, false);
    return true;
}

}  // namespace vlib
