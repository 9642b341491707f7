// Screen saver image patterns 13 to 16 at full size: one frame of a running transition
// between two 800 x 600 images on a 16-bit screen like the board's. Goal: a frame within the
// 10 ms pass of the main loop.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include "base/device.h"
#include "app/page.h"
#include "app/saver.h"
#include "app/status.h"
#include "draw/font.h"
#include "draw/tdl.h"
#include "support/testroot.h"
#include "util/runner.h"

namespace {

void writeImage(const TestRoot& root, const char* name, int seed)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 24, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_LockSurface(s);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            Uint8* p = (Uint8*)s->pixels + y * s->pitch + x * 3;
            p[0] = (Uint8)(x + seed), p[1] = (Uint8)(y * seed), p[2] = (Uint8)(x ^ y);
        }
    SDL_UnlockSurface(s);
    SDL_SaveBMP(s, root.at(std::string("/mnt/data/SSrc/") + name).c_str());
    SDL_FreeSurface(s);
}

void BM_SaverTransition(benchmark::State& st)
{
    TestRoot root;
    root.mkdir("/mnt/data/SSrc");
    writeImage(root, "SSrc_0.bmp", 1);
    writeImage(root, "SSrc_1.bmp", 3);
    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 16, 0xF800, 0x07E0, 0x001F, 0);
    TDL_Init(screen);
    TDL_LoadFont(PANEL_RESOURCE_DIR "/font.dat", PANEL_RESOURCE_DIR "/font_ofs.dat");

    const int savedType = SYS_RefSwrType;
    SYS_RefSwrType = 256;
    GL_NowPage = 0;
    GL_ScreenSaverInterval = 1200;
    Saver_Reset();
    GL_ScreenSaverPTN_Mode = (int)st.range(0);
    GL_ScreenSaverPath_Time = 0;       // transition after transition
    GL_ScreenSaverVariable_speed = 0;  // the slowest fade: 5 a pass
    ScreenSaver(1200001);
    for (auto _ : st)
        ScreenSaver(10);
    EndScreenSaver();
    Saver_Reset();
    SYS_RefSwrType = savedType;
    TDL_Quit();
    Screen = nullptr;
    SDL_FreeSurface(screen);
}
BENCHMARK(BM_SaverTransition)->DenseRange(13, 16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
