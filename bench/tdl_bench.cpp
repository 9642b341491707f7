// Drawing speed: text in the bitmap font, opaque and translucent fills, on an 800x600 screen.
// After the benchmarks, TDL's fills and blits are timed against SDL doing the same work on the
// same surface, in alternating rounds so that the machine's load falls on both alike; it prints
// the ratio TDL / SDL (goal for the translucent ones: 1.05 or less).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "draw/font.h"
#include "draw/tdl.h"

namespace {

// Owns the surface for as long as one benchmark runs, with TDL attached to it. Pass it by
// reference: a copy's destructor would free the same surface a second time.
struct BenchScreen {
    SDL_Surface* s;
    bool font;
    explicit BenchScreen(int bits)
    {
        // 16 bits as 5-6-5, like the board's screen.
        if (bits == 16)
            s = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 16, 0xF800, 0x07E0, 0x001F, 0);
        else
            s = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, bits, 0xFF0000, 0xFF00, 0xFF, 0);
        TDL_Init(s);
        // True only when TDL_LoadFont returns 0; the benchmarks that draw text test it and skip
        // themselves otherwise.
        font = TDL_LoadFont(PANEL_RESOURCE_DIR "/font.dat", PANEL_RESOURCE_DIR "/font_ofs.dat") == 0;
    }
    ~BenchScreen()
    {
        // TDL is shut down while its surface still exists; Screen is reset so that it cannot refer
        // to freed memory when the next BenchScreen is built.
        TDL_Quit();
        SDL_FreeSurface(s);
        Screen = nullptr;
    }
};

void BM_TextLine(benchmark::State& st)
{
    BenchScreen b(32);
    if (!b.font) {
        st.SkipWithError("generated font missing");
        return;
    }
    const char* text = "M/E-1 Key1 Main Mask: Pattern 12 Position";
    for (auto _ : st)
        benchmark::DoNotOptimize(TDL_SymbolS(20, 20, text, (int)st.range(0), 0xFFFFFF));
    // 41 is the number of characters in the text, so the item rate reads as characters per second.
    // Change it together with the text.
    st.SetItemsProcessed(st.iterations() * 41);
}
BENCHMARK(BM_TextLine)->Arg(3)->Arg(9);

void BM_WrappedText(benchmark::State& st)
{
    BenchScreen b(32);
    if (!b.font) {
        st.SkipWithError("generated font missing");
        return;
    }
    const char* text =
        "The file could not be written to the USB medium. Check that the medium is inserted and "
        "not protected, then try again.";
    for (auto _ : st)
        benchmark::DoNotOptimize(TDL_SymbolBS(240, 215, 290, 160, text, 4, 0, 0));
}
BENCHMARK(BM_WrappedText);

void BM_TextMetrics(benchmark::State& st)
{
    BenchScreen b(32);
    for (auto _ : st)
        benchmark::DoNotOptimize(TDL_GetSymbolSize("Effect Register 99", 3));
}
BENCHMARK(BM_TextMetrics);

void BM_FillWorkArea(benchmark::State& st)
{
    BenchScreen b((int)st.range(0));
    for (auto _ : st)
        benchmark::DoNotOptimize(TDL_FillRectS(97, 73, 702, 526, 0x100E18));
}
BENCHMARK(BM_FillWorkArea)->Arg(16)->Arg(32);

void BM_ShadowFill(benchmark::State& st)
{
    BenchScreen b((int)st.range(0));
    for (auto _ : st)
        benchmark::DoNotOptimize(TDL_FillRectAS(209, 149, 609, 449, 0, 140));
}
BENCHMARK(BM_ShadowFill)->Arg(16)->Arg(32);

// ------------------------------------------------------------------ TDL against SDL

// A surface in the screen's format with something different in every pixel.
SDL_Surface* noise(SDL_Surface* like, int w, int h, unsigned seed)
{
    // Taking the depth and masks from the screen keeps pixel format conversion out of the timed
    // blits. The caller frees the result.
    SDL_Surface* out = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, like->format->BitsPerPixel,
                                            like->format->Rmask, like->format->Gmask,
                                            like->format->Bmask, 0);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by pitch, which may be larger than the width in bytes; padding is left
        // alone.
        Uint8* row = (Uint8*)out->pixels + y * out->pitch;
        for (int i = 0; i < w * out->format->BytesPerPixel; ++i) {
            // The unsigned arithmetic wraps by definition, so equal seeds and sizes give equal
            // pictures. The byte comes from bits 16 to 23 because the low bits of such a generator
            // repeat quickly.
            seed = seed * 1103515245u + 12345u;
            row[i] = (Uint8)(seed >> 16);
        }
    }
    return out;
}

// Counts only CPU time of the calling thread, so periods when it is scheduled out do not enter the
// figures.
double threadSeconds()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return (double)t.tv_sec + t.tv_nsec * 1e-9;
}

// CPU seconds of one call, the least of `rounds` batches.
struct Timing {
    double best = 1e9;
    void add(double batch, int calls) { best = std::min(best, batch / calls); }
};

double timeBatch(const std::function<void()>& f, int calls)
{
    const double t0 = threadSeconds();
    for (int i = 0; i < calls; ++i)
        f();
    return threadSeconds() - t0;
}

// One job in both libraries. The callables may capture locals of compareWithSdl by reference, so a
// Pair must not outlive that call.
struct Pair {
    const char* what;
    std::function<void()> tdl, sdl;
};

void compareWithSdl(int bits)
{
    BenchScreen b(bits);
    SDL_Surface* screen = b.s;
    SDL_Surface* img = noise(screen, 400, 300, 7);
    // Same seed as img, so both sides blend identical pixels. SDL reads the opacity from the
    // surface, hence the separate copy; TDL_PutAS gets 140 as an argument.
    SDL_Surface* imgA = noise(screen, 400, 300, 7);
    SDL_SetAlpha(imgA, SDL_SRCALPHA, 140);
    SDL_Surface* full = noise(screen, 800, 600, 11);
    SDL_Surface* fullA = noise(screen, 800, 600, 11);
    SDL_SetAlpha(fullA, SDL_SRCALPHA, 140);
    // SDL's own translucent fill: a black surface blitted with the same opacity.
    SDL_Surface* shade = noise(screen, 401, 301, 1);
    SDL_FillRect(shade, nullptr, 0);
    SDL_SetAlpha(shade, SDL_SRCALPHA, 140);
    // The colour 0x100E18 split into its channels, mapped once outside the timed code.
    const Uint32 fillColour = SDL_MapRGB(screen->format, 0x10, 0x0E, 0x18);
    auto blit = [screen](SDL_Surface* s, int x, int y) {
        // Built anew for each blit, because SDL_BlitSurface writes the clipped rectangle back into
        // it.
        SDL_Rect at = {(Sint16)x, (Sint16)y, 0, 0};
        SDL_BlitSurface(s, nullptr, screen, &at);
    };
    const Pair pairs[] = {
        {"fill 606x454", [] { TDL_FillRectS(97, 73, 702, 526, 0x100E18); },
         [&] {
             // TDL's corners are inclusive: 97 to 702 is 606 pixels and 73 to 526 is 454.
             SDL_Rect r = {97, 73, 606, 454};
             SDL_FillRect(screen, &r, fillColour);
         }},
        {"opaque blit 400x300", [&] { TDL_PutS(209, 149, img); }, [&] { blit(img, 209, 149); }},
        {"alpha blit 400x300", [&] { TDL_PutAS(209, 149, img, 140); },
         [&] { blit(imgA, 209, 149); }},
        {"alpha blit 800x600", [&] { TDL_PutAS(0, 0, full, 140); }, [&] { blit(fullA, 0, 0); }},
        {"shadow fill 401x301", [] { TDL_FillRectAS(209, 149, 609, 449, 0, 140); },
         [&] { blit(shade, 209, 149); }},
    };
    const int rounds = 21;
    for (const Pair& p : pairs) {
        // Batches of about 5 ms, TDL and SDL taking turns at going first.
        int calls = 1;
        // Doubles the batch until SDL needs 5 ms, with a cap of 2^20 calls. At 400 us a call, 8
        // calls take 3.2 ms and 16 take 6.4 ms, so it stops at 16. TDL then runs the same count.
        while (timeBatch(p.sdl, calls) < 0.005 && calls < (1 << 20))
            calls *= 2;
        Timing t, s;
        std::vector<double> ratios;
        for (int r = 0; r < rounds; ++r) {
            double a, c;
            if (r % 2) {
                a = timeBatch(p.tdl, calls);
                c = timeBatch(p.sdl, calls);
            } else {
                c = timeBatch(p.sdl, calls);
                a = timeBatch(p.tdl, calls);
            }
            t.add(a, calls);
            s.add(c, calls);
            // Each ratio pairs two neighbouring batches, so a slow spell covering both largely
            // cancels out.
            ratios.push_back(a / c);
        }
        // Sorting puts the median of the 21 rounds at index 10 and the extremes at the ends.
        std::sort(ratios.begin(), ratios.end());
        // The first ratio divides the two best times, which may come from different rounds, so it
        // can differ from the median.
        printf("TDL/SDL %2d-bit %-20s TDL %8.1f us  SDL %8.1f us  ratio %.2f  "
               "(rounds: median %.2f, %.2f-%.2f)\n",
               bits, p.what, t.best * 1e6, s.best * 1e6, t.best / s.best,
               ratios[ratios.size() / 2], ratios.front(), ratios.back());
    }
    for (SDL_Surface* s : {img, imgA, full, fullA, shade})
        SDL_FreeSurface(s);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the flags it knows; anything left over ends the run before
    // any timing.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Runs after every benchmark selection, even a filtered one, and builds a fresh screen for
    // each depth.
    for (int bits : {16, 32})
        compareWithSdl(bits);
    fflush(stdout);
    return 0;
}
