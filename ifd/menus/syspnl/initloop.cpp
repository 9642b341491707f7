#include "menus/syspnl/initloop.h"

#include <cstdio>

#include "core/initread.h"
#include "core/log.h"
#include "core/parser.h"


namespace {
enum { kInitLoopModule = 1131 };

struct LoopState {
    bool active;
    bool two;
    int s1, s2;
    int total;  // reads of the table
    int run;    // values of the first index (two-index rows)
    int next;   // the read to issue next, 0-based
    ClientReqData_t req;
};
LoopState gLoop;

void set_values(ClientReqData_t* req, int k)
{
    if (gLoop.two)
        snprintf(req->value, sizeof req->value, "%d,%d", gLoop.s1 + k % gLoop.run,
                 gLoop.s2 + k / gLoop.run);
    else
        snprintf(req->value, sizeof req->value, "%d", gLoop.s1 + k);
}
}  // namespace

int initloop_start(const ClientReqData_t* req)
{
    gLoop.active = false;
    const CmdArg_t* row = req->cmdargp;
    if (!row || !(row->initread_mask & INITLOOP_MASK_LOOP) ||
        !(row->initread_mask & (INITLOOP_MASK_ONE | INITLOOP_MASK_TWO)))
        return -1;
    gLoop.req = *req;
    gLoop.req.cmdid = CMD_INITREAD;
    gLoop.two = (row->initread_mask & INITLOOP_MASK_TWO) != 0;
    gLoop.s1 = (row->initread_mask & INITLOOP_MASK_S1) ? 1 : 0;
    gLoop.s2 = (row->initread_mask & INITLOOP_MASK_S2) ? 1 : 0;
    gInitReadLoop = 0;
    gInitReadLoopSub = 0;
    gLoop.run = 1;
    set_values(&gLoop.req, 0);
    if (encode_command(&gLoop.req) == -1)
        return -1;
    gLoop.total = gInitReadLoop;
    if (gLoop.two) {
        // A second index without a count of values cannot be walked: the first read stands.
        if (gInitReadLoopSub <= 0 || gInitReadLoop / gInitReadLoopSub <= 0) {
            Log_Output(3, kInitLoopModule,
                       "initloop_start: [%s] loop of [%d] reads with [%d] sub values, not run.",
                       req->arg, (int)gInitReadLoop, (int)gInitReadLoopSub);
            return 0;
        }
        gLoop.run = gInitReadLoop / gInitReadLoopSub;
        gLoop.total = gLoop.run * gInitReadLoopSub;
    }
    gLoop.next = 1;
    gLoop.active = gLoop.next < gLoop.total;
    return 0;
}

int initloop_pass()
{
    int issued = 0;
    while (gLoop.active && issued < INITLOOP_READS_PER_PASS) {
        set_values(&gLoop.req, gLoop.next);
        encode_command(&gLoop.req);  // a failed read is logged by the core; the walk goes on
        ++issued;
        if (++gLoop.next >= gLoop.total)
            gLoop.active = false;
    }
    return issued;
}

bool initloop_busy() { return gLoop.active; }

void initloop_stop() { gLoop.active = false; }
