// The Wiring page's list at full size: "KILL", the daemon's 8192 lines and one line that rewrites
// a row in place, as one pass receives them, and a Sort of the full table. Goal: well under one
// 16 ms pass.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "draw/tdl.h"
#include "pages/rttlysetup/tables.h"
#include "widgets/ls.h"

namespace {

ListDef ls_wiring[] = {
    {1, 5, 15, 100, 76, {"Wiring #", "Destination", "Level", "Source", "Level"}, {80, 150, 85, 150, 85}, {1, 999},
     0, 1, 0, 76, 428, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

struct BenchWiring {
    SDL_Surface* s;
    std::vector<std::string> lines;
    BenchWiring()
    {
        s = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        TDL_Init(s);
        LS_Create(ls_wiring, 0);
        char b[96];
        for (int a = 1; a <= 1024; ++a)
            for (int l = 1; l <= 8; ++l) {
                snprintf(b, sizeof b, "%d,IN%04d,%d,%d,OUT%04d,%d", a, a, l, 1025 - a, 1025 - a, 9 - l);
                lines.emplace_back(b);
            }
    }
    ~BenchWiring()
    {
        LS_Create(nullptr, 0);
        RtTly_Reset();
        TDL_Quit();
        SDL_FreeSurface(s);
        Screen = nullptr;
    }
};

void BM_WiringFullListAndRewrite(benchmark::State& st)
{
    BenchWiring b;
    for (auto _ : st) {
        RtTly_WiringLine("KILL");
        for (const std::string& l : b.lines)
            RtTly_WiringLine(l.c_str());
        RtTly_WiringLine("512,IN0512,4,3,OUT0003,2");
    }
    if (WiringMax != 8192)
        st.SkipWithError("the table did not fill");
    st.SetItemsProcessed(st.iterations() * 8194);
}
BENCHMARK(BM_WiringFullListAndRewrite)->Unit(benchmark::kMillisecond);

void BM_WiringSortFull(benchmark::State& st)
{
    BenchWiring b;
    RtTly_WiringLine("KILL");
    for (const std::string& l : b.lines)
        RtTly_WiringLine(l.c_str());
    for (auto _ : st)
        RtTly_WiringSort();
    st.SetItemsProcessed(st.iterations() * 8192);
}
BENCHMARK(BM_WiringSortFull)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
