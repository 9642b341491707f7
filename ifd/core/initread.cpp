#include "core/initread.h"

#include <cstring>

#include "core/ini.h"
#include "core/net.h"

int32_t gInitReadCount_pnl = -2;
int32_t gInitReadCount_qlx[2] = {-2, -2};
int32_t gInitReadCount_fxu[4] = {-2, -2, -2, -2};
int32_t PnlInitReadInfo[18];

namespace {
int32_t SwrInitReadWait[2];
int32_t FxuInitReadWait[4];
}  // namespace

void pnl_initreadinfo_init(int32_t value)
{
    for (int32_t& w : PnlInitReadInfo)
        w = value;
}

void swr_initreadinfo_init(int32_t value, int host)
{
    if (host >= 1 && host <= 2)
        SwrInitReadWait[host - 1] = value;
}

void fxu_initreadinfo_init(int32_t value, int host)
{
    if (host >= 3 && host <= 6)
        FxuInitReadWait[host - 3] = value;
}

void initread_reset_all_on_link_loss()
{
    if (InitInfo.InitialRead) {
        gInitReadCount_pnl = -1;
        PnlInitReadInfo[0] = 0;
        for (int h = 1; h <= 2; ++h) {
            gInitReadCount_qlx[h - 1] = -1;
            swr_initreadinfo_init(0, h);
        }
        for (int h = 3; h <= 6; ++h) {
            gInitReadCount_fxu[h - 3] = -1;
            fxu_initreadinfo_init(0, h);
        }
    } else {
        gInitReadCount_pnl = -2;
        for (int32_t& c : gInitReadCount_qlx)
            c = -2;
        for (int32_t& c : gInitReadCount_fxu)
            c = -2;
    }
}

void initread_reset_panel_on_relink()
{
    if (InitInfo.InitialRead) {
        gInitReadCount_pnl = -1;
        PnlInitReadInfo[0] = 0;
    } else {
        gInitReadCount_pnl = -2;
    }
}

void initial_load_data()
{
    procstatus_pnl = 129;
    // The panel and processor steps, and the replay of the tally and aux files, start here
    // once the initial read is in place; until then every counter stays where it is.
}

bool initread_refuses_clients()
{
    return InitInfo.InitialRead && gInitReadCount_pnl >= 0 && PnlInitReadInfo[0] <= 0;
}
