#pragma once
// The viewer's device fonts: a PDF font at one text matrix, drawn with the viewer's own
// FreeType rasteriser into the 32-bit page buffer (0xAARRGGBB); the cache that finds or
// builds them (embedded file, configured display font, one of 16 substitutes) and keeps the
// 64 most recently used; and the layout of the Type 3 glyph caches.
#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "viewer/pdflib.h"

class SPDFOutputDev;

// ------------------------------------------------------------------ the rasteriser

class FTFontEngine {
public:
    explicit FTFontEngine(bool aa);
    ~FTFontEngine();
    bool isOk() const { return ok; }
    bool aa;
    FT_Library lib = nullptr;
    bool ok = false;
};

// One font file loaded into FreeType from memory (the buffer lives as long as the face).
class FTFontFile {
public:
    // An 8-bit font: codes map through the encoding's glyph names, the given TrueType map,
    // or the Unicode of each code.
    FTFontFile(FTFontEngine* engine, std::vector<unsigned char> bytes, const VFont& font,
               const std::vector<int>& trueTypeMap);
    // A CID font: codes are CIDs, mapped through cidToGID when given.
    FTFontFile(FTFontEngine* engine, std::vector<unsigned char> bytes, const std::vector<int>& cidToGID);
    ~FTFontFile();
    bool isOk() const { return face != nullptr; }
    FT_UInt glyphOf(uint32_t code, uint32_t u) const;

    FTFontEngine* engine;
    std::vector<unsigned char> data;
    FT_Face face = nullptr;
    bool cidFont = false;
    std::vector<int> codeMap;  // code (or CID) -> glyph; empty = the code itself
    bool useUnicode = false;
};

// A font file at one text matrix.
class FTFont {
public:
    FTFont(FTFontFile* file, const double* mat);  // mat: {m11, m12, m21, m22} in pixels
    ~FTFont();
    bool isOk() const { return ok; }
    // Draws one glyph with its origin at (x, y) of the page surface (w by h pixels used) in the
    // colour (16-bit components). false when the glyph has no picture.
    bool drawChar(int w, int h, SDL_Surface* page, int x, int y, int r, int g, int b,
                  uint32_t code, uint32_t u);
    // The glyph outline in pixels relative to the origin, appended to path. false for none.
    bool getGlyphPath(uint32_t code, uint32_t u, VPath& path);

private:
    struct Glyph {
        int left = 0, top = 0, w = 0, h = 0;
        std::vector<uint8_t> cover;
    };
    bool activate();
    const Glyph* glyph(uint32_t code, uint32_t u);

    FTFontFile* file;
    FT_Size size = nullptr;
    FT_Matrix matrix{};
    double pixelSize = 0;
    bool ok = false;
    std::unordered_map<FT_UInt, Glyph> glyphs;
};

// ------------------------------------------------------------------ device fonts

class SPDFOutputFont {
public:
    SPDFOutputFont(VRef id, double m11Orig, double m12Orig, double m21Orig, double m22Orig,
                   double m11, double m12, double m21, double m22, SPDFOutputDev* out);
    virtual ~SPDFOutputFont() {}
    virtual bool isOk() = 0;
    virtual void drawChar(const VState& state, unsigned long pixel, int w, int h, SDL_Surface* page,
                          SDL_Surface* text, VRGB colour, double x, double y, double dx,
                          double dy, uint32_t code, const uint32_t* u, int uLen) = 0;
    virtual bool hasGetCharPath() { return false; }
    virtual void getCharPath(VPath& path, uint32_t code, const uint32_t* u, int uLen)
    {
        (void)path, (void)code, (void)u, (void)uLen;
    }
    bool matches(VRef ref, double m11, double m12, double m21, double m22) const;

    VRef id;
    double m11Orig, m12Orig, m21Orig, m22Orig;
    double m11, m12, m21, m22;
    SPDFOutputDev* out;
    // Which display font or substitute served this font ("" for the embedded file), and the
    // font family of the file used: what the viewer logs and tests look at.
    std::string substName, family;
};

class SPDFOutputFTFont : public SPDFOutputFont {
public:
    SPDFOutputFTFont(VRef id, FTFontFile* file, double m11Orig, double m12Orig, double m21Orig,
                     double m22Orig, double m11, double m12, double m21, double m22,
                     SPDFOutputDev* out);
    ~SPDFOutputFTFont() override;
    bool isOk() override { return font != nullptr && font->isOk(); }
    void drawChar(const VState& state, unsigned long pixel, int w, int h, SDL_Surface* page,
                  SDL_Surface* text, VRGB colour, double x, double y, double dx, double dy,
                  uint32_t code, const uint32_t* u, int uLen) override;
    bool hasGetCharPath() override { return true; }
    void getCharPath(VPath& path, uint32_t code, const uint32_t* u, int uLen) override;

    FTFontFile* fontFile;  // shared, not owned
    FTFont* font = nullptr;
};

// The display font size text: "%d" of the size for an upright, unsheared matrix, else the
// bracketed four terms; substituted into every "%s" of the pattern, cut to 499 characters.
std::string spdfServerFontName(const char* pattern, double m11, double m12, double m21, double m22);

// Display fonts of the server kind draw nothing: they only stand for a configured name.
class SPDFOutputServer8BitFont : public SPDFOutputFont {
public:
    SPDFOutputServer8BitFont(VRef id, const char* pattern, const VFont& font,
                             const std::function<int(uint32_t)>& unicodeToByte, double m11Orig,
                             double m12Orig, double m21Orig, double m22Orig, double m11,
                             double m12, double m21, double m22, SPDFOutputDev* out);
    bool isOk() override { return true; }
    void drawChar(const VState&, unsigned long, int, int, SDL_Surface*, SDL_Surface*, VRGB, double,
                  double, double, double, uint32_t, const uint32_t*, int) override
    {
    }
    uint16_t map[256];
    std::string xlfd;
};

class SPDFOutputServer16BitFont : public SPDFOutputFont {
public:
    SPDFOutputServer16BitFont(VRef id, const char* pattern,
                              std::function<int(uint32_t)> unicodeToBytes, double m11Orig,
                              double m12Orig, double m21Orig, double m22Orig, double m11,
                              double m12, double m21, double m22, SPDFOutputDev* out);
    bool isOk() override { return true; }
    void drawChar(const VState& state, unsigned long pixel, int w, int h, SDL_Surface* page,
                  SDL_Surface* text, VRGB colour, double x, double y, double dx, double dy,
                  uint32_t code, const uint32_t* u, int uLen) override;
    std::function<int(uint32_t)> unicodeToBytes;
    std::string xlfd;
};

// ------------------------------------------------------------------ font files and the cache

class SPDFOutputFTFontFile {
public:
    SPDFOutputFTFontFile(int num, int gen, int substituted, FTFontFile* file, const std::string* tmpName);
    ~SPDFOutputFTFontFile();
    int num, gen;
    int substituted;
    FTFontFile* fontFile;
    std::string* tmpFileName;
};

struct SPDFSubstFont {
    const char* name;
    double mWidth;
};
extern const SPDFSubstFont spdfOutSubstFonts[16];

// A configured display font: the file that serves a name, and its family.
struct SPDFDisplayFont {
    enum Kind { X, TYPE1, TRUETYPE } kind;
    std::string file, family, style;
};
// The display font configured for a PDF base font name (the 14 standard names and their
// usual aliases), found through fontconfig among the installed fonts; false for other names.
bool spdfGetDisplayFont(const std::string& name, SPDFDisplayFont* out);

enum { SPDF_FONT_CACHE_SIZE = 64 };

class SPDFOutputFontCache {
public:
    SPDFOutputFontCache(void* display, SPDFOutputDev* out, int t1libControl, int freetypeControl);
    ~SPDFOutputFontCache();
    void startDoc(int screenNum = 0);
    SPDFOutputFont* getFont(const VFont* font, Fix m11, Fix m12, Fix m21, Fix m22);
    void delFonts();
    void clear();
    int fontCount() const { return nFonts; }
    SPDFOutputFont* fontAt(int i) const { return i >= 0 && i < nFonts ? fonts[i] : nullptr; }
    int fileCount() const { return (int)fontFiles.size(); }
    bool hasEngine() const { return ftEngine != nullptr; }

private:
    SPDFOutputFont* tryGetFont(const SPDFDisplayFont& dfp, const VFont* font, double m11Orig,
                               double m12Orig, double m21Orig, double m22Orig, double m11,
                               double m12, double m21, double m22, bool subst);
    SPDFOutputFont* tryGetFTFont(const VFont* font, double m11, double m12, double m21, double m22);
    SPDFOutputFont* tryGetFTFontFromFile(const std::string& fileName, bool temporary,
                                         std::vector<unsigned char>* bytes, const VFont* font,
                                         double m11Orig, double m12Orig, double m21Orig,
                                         double m22Orig, double m11, double m12, double m21,
                                         double m22, bool embedded, bool subst);

    SPDFOutputDev* out;
    void* display;
    SPDFOutputFont* fonts[SPDF_FONT_CACHE_SIZE];
    int nFonts = 0;
    int freetypeControl;
    FTFontEngine* ftEngine = nullptr;
    std::vector<SPDFOutputFTFontFile*> fontFiles;
};

// ------------------------------------------------------------------ Type 3 glyph caches

struct T3FontCacheTag {
    uint16_t code;
    uint16_t mru;  // bit 15 valid, bits 14-0 age
    double wx, wy;
};

// Glyph boxes above this many pixels are not cached: such glyphs are drawn by their procedure
// every time (a huge or broken font box would otherwise take megabytes per cache).
enum { T3_GLYPH_MAX_SIZE = 256 * 256 };

class T3FontCache {
public:
    T3FontCache(VRef id, double m11, double m12, double m21, double m22, int glyphX, int glyphY,
                int glyphW, int glyphH);
    ~T3FontCache();
    T3FontCache(const T3FontCache&) = delete;
    T3FontCache& operator=(const T3FontCache&) = delete;
    bool matches(VRef idA, double m11A, double m12A, double m21A, double m22A) const
    {
        return id.num == idA.num && id.gen == idA.gen && m11 == m11A && m12 == m12A &&
               m21 == m21A && m22 == m22A;
    }
    // Whether glyphs can be cached at all (a glyph box of 1 to T3_GLYPH_MAX_SIZE pixels).
    bool caches() const { return cacheTags != nullptr; }
    // The cached glyph of code: its tag, or null.
    T3FontCacheTag* lookup(uint16_t code);
    // The bitmap of a tag of this cache.
    uint8_t* dataOf(const T3FontCacheTag* tag) { return cacheData + (size_t)(tag - cacheTags) * glyphSize; }
    // Enters a glyph in its set (the oldest tag of the set takes it): its bitmap (glyphSize
    // bytes).
    uint8_t* enter(uint16_t code, double wx, double wy);
    // Enters a glyph whose declared box (pixels from the glyph origin, y down) lies inside the
    // cache's glyph box; null, with "Bad bounding box in Type 3 glyph" when the font gave its
    // box (boxGiven), when it does not: a font without one is within its rights.
    uint8_t* enterGlyph(uint16_t code, double wx, double wy, double x1, double y1, double x2, double y2);

    VRef id;
    double m11, m12, m21, m22;
    int glyphX, glyphY;
    int glyphW, glyphH;
    int glyphSize;
    int cacheSets;
    int cacheAssoc;
    uint8_t* cacheData;
    T3FontCacheTag* cacheTags;  // null when the glyph box is too large to cache
    bool boxGiven = true;       // false: the glyph box is the default one
};

// The coverage level of a Type 3 glyph pixel from its gray value (0..1024): 4 darkest.
int T3GlyphLevel(int gray);
