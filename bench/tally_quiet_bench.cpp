// The tally pass over the set-up rows a menu page keeps subscribed (the switchers' configuration
// lists, the devices' format, reference and aspect rows, the cross-point lists, the set-up
// target), for 4 clients each: a pass while nothing changed, and a pass after one list item was
// reported. Beside the time, the decoder calls a pass makes (a quiet pass should make none).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/parser.h"
#include "core/sendq.h"
#include "core/subscribe.h"
#include "ifd/menus/swr/swr_fixture.h"
#include "ifd/menus/syspnl/syspnl_support.h"
#include "menus/syspnl/setupcache.h"
#include "menus/syspnl/sysconf.h"

namespace {

constexpr int kTallyQuietClients = 4;

const char* const kTallyQuietRows[] = {
    "Engineering Setup@Switcher@Config@M/E Output Assign@List",
    "Engineering Setup@Switcher@Config@PGM Config@List",
    "Engineering Setup@Switcher@Config@K-PVW Config@List",
    "Engineering Setup@System@Format@Video Format@SWR1",
    "Engineering Setup@System@Format@Video Format@SWR2",
    "Engineering Setup@System@Format@Reference@SWR1",
    "Engineering Setup@System@Format@Switcher Aspect",
    "Engineering Setup@System@Format@FXU Aspect",
    "Engineering Setup@Panel@Xpt Assign@Assign",
    "Engineering Setup@Panel@Xpt Assign@Source@List",
    "Engineering Setup@System@System Config@Setup Target",
};

void drain_clients()
{
    for (int cid = 0; cid < kTallyQuietClients; ++cid)
        remove_all_client_sendqueue(cid);
}

// The rows subscribed by every client, the reads they sent dropped, one pass run.
bool subscribe_rows()
{
    if (swr_start_state() != 0)
        return false;
    // The connection records are dumped to stdout as they change: not among the figures.
    fflush(stdout);
    const int out = dup(1), null = open("/dev/null", O_WRONLY);
    if (null >= 0)
        dup2(null, 1);
    set_own_panel({1, 2, 1, 2, 3, 4}, 2);
    fflush(stdout);
    if (out >= 0)
        dup2(out, 1);
    for (int fd : {out, null})
        if (fd >= 0)
            close(fd);
    SetupTarget = 1;
    for (int cid = 0; cid < kTallyQuietClients; ++cid)
        for (const char* row : kTallyQuietRows)
            if (process_client_command((std::string("add ") + row).c_str(), cid) != 0)
                return false;
    swr_take_proc_messages();
    read_tallydata();
    drain_clients();
    return true;
}

void finish(benchmark::State& st, uint64_t calls)
{
    st.counters["decoder_calls_per_pass"] =
        benchmark::Counter((double)calls / (double)st.iterations());
    subscribe_clear_all();
    drain_clients();
}

void BM_TallyPassNothingChanged(benchmark::State& st)
{
    if (!subscribe_rows()) {
        st.SkipWithError("the rows could not be subscribed");
        return;
    }
    const uint64_t before = tally_decoder_calls();
    for (auto _ : st)
        read_tallydata();
    finish(st, tally_decoder_calls() - before);
}
BENCHMARK(BM_TallyPassNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_TallyPassOneListItemReported(benchmark::State& st)
{
    if (!subscribe_rows()) {
        st.SkipWithError("the rows could not be subscribed");
        return;
    }
    uint8_t v = 0;
    const uint64_t before = tally_decoder_calls();
    for (auto _ : st) {
        // M/E-1 Out2 changes (the switcher's notice with the write bit).
        uint8_t m[BRIDGE_MSG_MAX] = {1, 3, 6, 0x20, 0x92, 0x0B, 1, 1, (uint8_t)(v++ % 12)};
        qlx_bridgefunc_bufaccess(WR_DATA, m);
        read_tallydata();
        drain_clients();
    }
    finish(st, tally_decoder_calls() - before);
}
BENCHMARK(BM_TallyPassOneListItemReported)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
