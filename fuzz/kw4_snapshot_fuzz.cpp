// Snapshot register list lines as the Snapshot menu's pages decode them: a hostile line of any
// region kind into a display row (the hold string of every kind, the attributes), the wipe, FXU
// and key snapshot lines into theirs, and tally paths read for their region word. Every text of
// a row stays terminated inside its field and within the length its column shows.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cmdtext.h"
#include "base/device.h"
#include "pages/macros/snapshot.h"
#include "pages/macros/sspages.h"
#include "fuzz_check.h"
#include "kw4_fuzz_start.h"

namespace {
void checkRow(const SnapshotRow& r)
{
    terminated(r.name), terminated(r.le), terminated(r.summary), terminated(r.hold), terminated(r.diss);
    terminated(r.at), terminated(r.gpi), terminated(r.attr), terminated(r.clip);
    for (auto& g : r.group)
        terminated(g);
    check(strlen(r.summary) <= 23 && strlen(r.attr) <= 11 && strlen(r.name) <= 11);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool started = kw4_fuzz_start("kw4_snapshot_fuzz");
    (void)started;
    if (size < 2)
        return 0;
    const int region = data[0] % SNAPSHOT_REGIONS;
    SYS_RefSwrType = data[1] & 1 ? 256 : 0;
    GL_MEConfigType[(region + 1) % 4] = data[1] & 2 ? 3 : 0;
    SnapshotList.Region1 = data[1] >> 2 & 1 ? region : 0;
    std::string line((const char*)data + 2, size - 2);
    line.erase(std::remove(line.begin(), line.end(), '\0'), line.end());

    static uint8_t flags[1024];
    check(snapshot_xpthold_me(line.c_str(), flags) >= 8);
    check(snapshot_xpthold_me_mp2(line.c_str(), flags) == 7);
    check(snapshot_xpthold_user(line.c_str(), flags) == 60);
    check(snapshot_xpthold_fxu(line.c_str(), flags) == 4);
    check(snapshot_xpthold_router(line.c_str(), flags) == 1024);

    static SnapshotRow rows[SS_REGS];
    char copy[CMD_LINE_SIZE];
    snprintf(copy, sizeof copy, "%s", line.c_str());
    char* v[7];
    if (SplitVars(copy, v, 7) == 7) {
        const int j = snapshot_setdata(region, v, rows);
        check(j >= -1 && j < SS_REGS);
        if (j >= 0) {
            checkRow(rows[j]);
            snapshot_conv_emptychar(j, rows);
            check(strlen(rows[j].le) <= 1);
        }
    }
    for (SsFamily* f : {&sspages_wipess(), &sspages_keyss(), &sspages_snapshot()}) {
        char small[CMD_LINE_SIZE];
        char* w[8];
        const int j = ss_split(*f, line.c_str(), small, w);
        check(j >= -1 && j < f->regs);
        if (j >= 0 && f != &sspages_snapshot()) {
            SsSmallRow smallRows[10] = {};
            check(ss_small_setdata(*f, w, smallRows) == j);
            terminated(smallRows[j].name);
            terminated(smallRows[j].le);
        }
        char word[64];
        if (ss_list_word(*f, line.c_str(), word, sizeof word))
            check(strlen(word) < sizeof word);
    }
    return 0;
}
