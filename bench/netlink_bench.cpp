// Time the daemon links take out of one main-loop pass while no daemon listens: the receive
// step (ReceiveCommand_Management) and both queue writers, with lines and frames waiting.
// The pass itself lasts 10 ms; the links should take a small part of it, retries included.
// Figures: time per pass (mean) and max_ms, the slowest pass seen (a connect attempt).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "base/clock.h"
#include "base/ini.h"
#include "base/message.h"
#include "base/netlink.h"

namespace {

void linkPasses(benchmark::State& state, const char* address)
{
    static bool sdl = SDL_Init(SDL_INIT_TIMER) == 0;
    (void)sdl;
    char saved[sizeof GL_ServerAddress];
    strcpy(saved, GL_ServerAddress);
    strcpy(GL_ServerAddress, address);
    Net_TestReset();
    Net_Init();
    for (int i = 0; i < 40; ++i)
        Net_SendCommandFormat("add Switcher@ME%d", i);
    Net_SendBinCommand(1, 0x200AA, nullptr, 0);
    double maxMs = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        ReceiveCommand_Management();
        Net_SendCommandQueue();
        Net_SendBinCommandQueue();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        maxMs = std::max(maxMs, ms);
    }
    state.counters["max_ms"] = maxMs;
    state.counters["queued"] = Net_TextQueueCount();
    Net_TestReset();
    strcpy(GL_ServerAddress, saved);
}

// Nothing listens on this loopback address: every connect is refused at once.
void BM_PassNoDaemonRefused(benchmark::State& state) { linkPasses(state, "127.0.0.2"); }
// A documentation address: no answer, or no route, depending on the machine.
void BM_PassNoDaemonSilentHost(benchmark::State& state) { linkPasses(state, "192.0.2.1"); }

}  // namespace

BENCHMARK(BM_PassNoDaemonRefused)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PassNoDaemonSilentHost)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK_MAIN();
