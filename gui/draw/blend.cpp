// Row blends of the drawing library: whole rows at a time, four (32-bit) or eight (16-bit)
// pixels a step where SSE2 is there, the same arithmetic one pixel at a time for the rest.
#include "draw/blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tdl {
namespace {

// ---------------------------------------------------------------- one pixel

// 8-bit channels in the low three bytes; the unused top byte becomes 0xFF, as SDL's blit
// leaves it. Red and blue share one multiply: the borrows between them never reach a bit
// that is kept.
inline Uint32 blend32(Uint32 s, Uint32 d, Uint32 a)
{
    Uint32 rb = d & 0xFF00FF, g = d & 0xFF00;
    rb = (rb + (((s & 0xFF00FF) - rb) * a >> 8)) & 0xFF00FF;
    g = (g + (((s & 0xFF00) - g) * a >> 8)) & 0xFF00;
    return 0xFF000000 | rb | g;
}

inline int channel16(int s, int d, int a5) { return d + ((s - d) * a5 >> 5); }

// 5-6-5 channels.
inline Uint16 blend16(unsigned s, unsigned d, int a5)
{
    const int h = channel16(s >> 11, d >> 11, a5);
    const int m = channel16((s >> 5) & 63, (d >> 5) & 63, a5);
    const int l = channel16(s & 31, d & 31, a5);
    return (Uint16)(h << 11 | m << 5 | l);
}

// ---------------------------------------------------------------- sources

template <class T>
struct Solid {
    T v;
    explicit Solid(T value) : v(value)
    {
#if defined(__SSE2__)
        vec = sizeof(T) == 4 ? _mm_set1_epi32((int)value) : _mm_set1_epi16((short)value);
#endif
    }
    T at(int) const { return v; }
#if defined(__SSE2__)
    __m128i vec;
    __m128i load(int) const { return vec; }
#endif
};

template <class T>
struct Row {
    const T* p;
    T at(int i) const { return p[i]; }
#if defined(__SSE2__)
    __m128i load(int i) const { return _mm_loadu_si128((const __m128i*)(p + i)); }
#endif
};

#if defined(__SSE2__)
// Four 32-bit pixels. The products are kept to 16 bits: their high byte is
// floor((s - d) * a / 256) modulo 256, and the sum is wanted modulo 256 only.
inline __m128i blend32x4(__m128i s, __m128i d, __m128i a)
{
    const __m128i zero = _mm_setzero_si128(), low = _mm_set1_epi16(0xFF);
    const __m128i top = _mm_set1_epi32((int)0xFF000000);
    const __m128i dl = _mm_unpacklo_epi8(d, zero), dh = _mm_unpackhi_epi8(d, zero);
    const __m128i sl = _mm_unpacklo_epi8(s, zero), sh = _mm_unpackhi_epi8(s, zero);
    const __m128i tl = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(sl, dl), a), 8);
    const __m128i th = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(sh, dh), a), 8);
    return _mm_or_si128(_mm_packus_epi16(_mm_and_si128(_mm_add_epi16(dl, tl), low),
                                         _mm_and_si128(_mm_add_epi16(dh, th), low)),
                        top);
}

inline __m128i channel16x8(__m128i s, __m128i d, __m128i a5)
{
    return _mm_add_epi16(d, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(s, d), a5), 5));
}

// Eight 5-6-5 pixels; the products fit 16 bits (63 x 31).
inline __m128i blend16x8(__m128i s, __m128i d, __m128i a5)
{
    const __m128i five = _mm_set1_epi16(31), six = _mm_set1_epi16(63);
    const __m128i h = channel16x8(_mm_srli_epi16(s, 11), _mm_srli_epi16(d, 11), a5);
    const __m128i m = channel16x8(_mm_and_si128(_mm_srli_epi16(s, 5), six),
                                  _mm_and_si128(_mm_srli_epi16(d, 5), six), a5);
    const __m128i l = channel16x8(_mm_and_si128(s, five), _mm_and_si128(d, five), a5);
    return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(h, 11), _mm_slli_epi16(m, 5)), l);
}
#endif

// ---------------------------------------------------------------- rows

// The two pixel sizes: one pixel, and a vector of 16 bytes of them, blended with weight a
// (the alpha, or its 5-bit form for 16-bit pixels).
struct Pixel32 {
    using T = Uint32;
    static T one(T s, T d, int a) { return blend32(s, d, (Uint32)a); }
#if defined(__SSE2__)
    static __m128i many(__m128i s, __m128i d, __m128i a) { return blend32x4(s, d, a); }
#endif
};

struct Pixel16 {
    using T = Uint16;
    static T one(T s, T d, int a) { return blend16(s, d, a); }
#if defined(__SSE2__)
    static __m128i many(__m128i s, __m128i d, __m128i a) { return blend16x8(s, d, a); }
#endif
};

template <class Pixel, class Src>
void blendRowOf(typename Pixel::T* d, int n, int a, const Src& s)
{
    int i = 0;
#if defined(__SSE2__)
    const int step = 16 / (int)sizeof(typename Pixel::T);
    const __m128i av = _mm_set1_epi16((short)a);
    for (; i + step <= n; i += step) {
        __m128i* p = (__m128i*)(d + i);
        _mm_storeu_si128(p, Pixel::many(s.load(i), _mm_loadu_si128(p), av));
    }
#endif
    for (; i < n; ++i)
        d[i] = Pixel::one(s.at(i), d[i], a);
}

}  // namespace

int blendBytes(const SDL_PixelFormat* f)
{
    if (!f || f->Amask || f->palette)
        return 0;
    const Uint32 r = f->Rmask, g = f->Gmask, b = f->Bmask;
    if (f->BytesPerPixel == 2)
        return g == 0x07E0 && ((r == 0xF800 && b == 0x1F) || (r == 0x1F && b == 0xF800)) ? 2 : 0;
    auto whole = [](Uint32 m) { return m == 0xFF || m == 0xFF00 || m == 0xFF0000; };
    if (f->BytesPerPixel == 4 && whole(r) && whole(g) && whole(b) && (r | g | b) == 0xFFFFFF)
        return 4;
    return 0;
}

void blendRowConst(int bytes, void* d, int n, Uint32 s, int alpha)
{
    if (bytes == 4)
        blendRowOf<Pixel32>((Uint32*)d, n, alpha, Solid<Uint32>(s));
    else if (bytes == 2)
        blendRowOf<Pixel16>((Uint16*)d, n, alpha >> 3, Solid<Uint16>((Uint16)s));
}

void blendRow(int bytes, void* d, const void* s, int n, int alpha)
{
    if (bytes == 4)
        blendRowOf<Pixel32>((Uint32*)d, n, alpha, Row<Uint32>{(const Uint32*)s});
    else if (bytes == 2)
        blendRowOf<Pixel16>((Uint16*)d, n, alpha >> 3, Row<Uint16>{(const Uint16*)s});
}

}  // namespace tdl
