// Lists at full size: filling 12000 rows of 12 cells, drawing a 12-column view of them and a
// wheel step (the wheel turned into an arrow touch, the step, the redraw). Goal: each under
// 10 ms on the board.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdio>

#include "draw/font.h"
#include "draw/scrollbar.h"
#include "draw/tdl.h"
#include "widgets/ls.h"

namespace {

ListDef ls_big[] = {
    {1, 12, 20, 10, 20, {"No", "Name", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"},
     {40, 120, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, {2, 5, 999}, 0, 1, 0, 20, 480, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

char g_texts[LS_ROWS][8];

struct BenchList {
    SDL_Surface* s;
    BenchList()
    {
        s = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, 0xFF0000, 0xFF00, 0xFF, 0);
        TDL_Init(s);
        TDL_LoadFont(PANEL_RESOURCE_DIR "/font.dat", PANEL_RESOURCE_DIR "/font_ofs.dat");
        for (int r = 0; r < LS_ROWS; ++r)
            snprintf(g_texts[r], sizeof g_texts[r], "%d", r);
        LS_Create(ls_big, 0);
    }
    ~BenchList()
    {
        LS_Create(nullptr, 0);
        TDL_Quit();
        SDL_FreeSurface(s);
        Screen = nullptr;
    }
    static void fill()
    {
        LS_ClearData(1);
        for (int r = 0; r < LS_ROWS; ++r)
            for (int c = 0; c < LS_COLUMNS; ++c)
                LS_SetData(1, c, r, g_texts[r]);
    }
};

void BM_ListFill(benchmark::State& st)
{
    BenchList b;
    for (auto _ : st)
        BenchList::fill();
    st.SetItemsProcessed(st.iterations() * LS_ROWS * LS_COLUMNS);
}
BENCHMARK(BM_ListFill)->Unit(benchmark::kMillisecond);

void BM_ListDraw(benchmark::State& st)
{
    BenchList b;
    BenchList::fill();
    LS_SetNowLine(1, 6000);
    for (auto _ : st) {
        LS_RedrawData(1);
        LS_Proc(MSG_TICK, 10, 0, 0, 0);
    }
}
BENCHMARK(BM_ListDraw)->Unit(benchmark::kMillisecond);

void BM_ListWheelStep(benchmark::State& st)
{
    BenchList b;
    BenchList::fill();
    LS_SetMS(1, 1);  // Plural: the wheel moves only the view, as a held arrow does
    int step = 0;
    for (auto _ : st) {
        int16_t x = 100, y = 100;
        LS_ConvPosForWheel(&x, &y, (step++ / 100) % 2 ? 4 : 5);
        LS_Proc(LMSG_SBSEL, y == SB[0].up_y1 ? 1 : 2, 0, 0, 0);
        LS_Proc(MSG_TICK, 10, 0, 0, 0);
    }
}
BENCHMARK(BM_ListWheelStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
