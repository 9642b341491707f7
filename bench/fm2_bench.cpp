// The Still Recall page's file list at the frame memory's largest size (16384 stills in one
// folder): a burst of one model change a register (a refresh of the whole model) followed by
// the page's tick, and a pair-mode round trip. Goal: each under 50 ms on the board.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "base/netlink.h"
#include "pages/fmem/fm2_common.h"
#include "pages/fmem/fm2_pages.h"
#include "services/fmmodel.h"
#include "util/alloc.h"

namespace {

constexpr int kStills = 16384;

struct BenchModel {
    BenchModel()
    {
        FMCtrl_InitClipStillList();
        SYS_FmemRegMax = kStills;
        FmemReg = (FmemRegRecord*)GDL_Calloc(kStills, sizeof(FmemRegRecord));
        FmemReg2 = (FmemRegRecord*)GDL_Calloc(kStills, sizeof(FmemRegRecord));
        Still_list = (FmStill*)GDL_Malloc(kStills * sizeof(FmStill));
        for (int i = 0; i < kStills; ++i) {
            FmemReg[i].stored = 1;
            snprintf(FmemReg[i].name, sizeof FmemReg[i].name, "M%c%05d", 'a' + i % 26, i);
            // Every second still is a pair, so the pair mode has work to do.
            Still_list[i] = {i, i % 2 ? i : -1, 0};
        }
        Still_num = kStills;
        pc_fmem2_still_recall.create(1);
    }
    ~BenchModel()
    {
        pc_fmem2_still_recall.create(0);
        FMCtrl_InitClipStillList();
        FMCtrl_Quit();
        Net_Shutdown();
    }
};

void BM_RecallRebuildAfterBurst(benchmark::State& st)
{
    BenchModel m;
    for (auto _ : st) {
        for (int id = 0; id < kStills; ++id)
            pc_fmem2_still_recall.proc(LMSG_FMCTRLCHANGE, id, 0, 0, 0);
        pc_fmem2_still_recall.proc(MSG_TICK, 10, 0, 0, 0);
    }
    st.SetItemsProcessed(st.iterations() * kStills);
}
BENCHMARK(BM_RecallRebuildAfterBurst)->Unit(benchmark::kMillisecond);

void BM_PairModeRoundTrip(benchmark::State& st)
{
    BenchModel m;
    for (auto _ : st) {
        FM2_ChangeFileListPairMode(Fm2Page.File_area->list, 1);
        FM2_ChangeFileListPairMode(Fm2Page.File_area->list, 0);
    }
}
BENCHMARK(BM_PairModeRoundTrip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
