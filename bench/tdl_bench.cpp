// Drawing speed: text in the bitmap font, opaque and translucent fills, on an 800x600 screen.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "draw/font.h"
#include "draw/tdl.h"

namespace {

struct BenchScreen {
    SDL_Surface* s;
    bool font;
    explicit BenchScreen(int bits)
    {
        s = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, bits, 0xFF0000, 0xFF00, 0xFF, 0);
        TDL_Init(s);
        font = TDL_LoadFont(PANEL_RESOURCE_DIR "/font.dat", PANEL_RESOURCE_DIR "/font_ofs.dat") == 0;
    }
    ~BenchScreen()
    {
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
    BenchScreen b(32);
    for (auto _ : st)
        benchmark::DoNotOptimize(TDL_FillRectAS(209, 149, 609, 449, 0, 140));
}
BENCHMARK(BM_ShadowFill);

}  // namespace

BENCHMARK_MAIN();
