/*
 * Runs up to seven resumable reads, one for the panel and one per processor, each driven by a
 * counter that moves on in small steps. initial_load_data arms the counters; after that
 * initread_check_all looks for the answers the panel is waiting for and initread_step_all sends
 * the next requests. A panel step zeroes a word of PnlInitReadInfo when it asks, and the check
 * advances the counter once that word is positive, so checks must run before steps. After the
 * fixed steps a read walks the menu tree in small batches until no marked row is left.
 */
#include "core/initread.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

#include "common/boardfs.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/menu_hooks.h"
#include "core/net.h"
#include "core/notices.h"
#include "core/parser.h"
#include "core/qumo_link.h"
#include "core/runner.h"
#include "core/sendpace.h"
#include "core/syspath.h"
#include "core/util.h"

int32_t gInitReadCount_pnl = -2;
int32_t gInitReadCount_qlx[2] = {-2, -2};
int32_t gInitReadCount_fxu[4] = {-2, -2, -2, -2};
int32_t PnlInitReadInfo[18];
int32_t gInitReadLoop = 0;
int32_t gInitReadLoopSub = 0;
InitReadHooks gInitReadHooks;

namespace {
enum {
    kLoadModule = 18,
    kInitReadModule = 19,
    kPnlModule = 71,
    kSwrModule = 72,
    kFxuModule = 73,
    kCheckModule = 85,
    // Limits one wake-up of a walk to 10 plain rows or 10 loop values, so a long table is spread
    // over many passes of the loop.
    kRowsPerWake = 10,
    kWarnMs = 15000,
};
// Initial-read mask bits of loop rows.
enum { kMaskLoop = 0x80, kMaskOne = 0x100, kMaskTwo = 0x200, kMaskS1 = 0x400, kMaskS2 = 0x800 };
// Host bits of the row masks and the host information of the processors' requests.
const int kSwrBit[2] = {2, 4};
// Indexed by unit from 0. Bit 1 is the panel's, so host 4 (unit 1 of this array) walks with bit 16
// and sends host information 2.
const int kFxuBit[4] = {8, 16, 32, 64};
const uint16_t kSwrHostInfo[2] = {16, 32};
const uint16_t kFxuHostInfo[4] = {1, 2, 4, 8};

// Indexed by status number. Entry 0 is null because status 0 means there is nothing to report, and
// initread_statusreport refuses it.
const char* const kStatusText[] = {
    nullptr,
    "No Panel Assign Information (Page 7312)",
    "No System Operation Mode Information (Page 7312)",
    "Illegal Panel Assign Information for Dual Simul Operation (Page 7312)",
    "No Switcher Assign Information (Page 7312)",
    "No FXU Channel Information",
    "Illegal Network Config Information (Page 7311)",
};

// Read through a pointer so that initread_set_clock can replace the clock of the wait timer.
long long (*gNow)() = ifd_monotonic_ms;

// The panel's waiting step: what it waits for, its status text and the warning timer.
struct PanelWait {
    bool waiting;
    int statusmode;
    bool timer;
    long long since;
};
// Shared by both halves of a panel step: pnl_init_read starts the wait, and check_pnlinitreadtly
// ends it or sends the warning.
PanelWait gPnlWait;
// The panel answered its address in the read now running.
bool gAddrAnswered;

int32_t SwrInitReadWait[2];
int32_t FxuInitReadWait[4];

// Progress through one loop row. done counts the requests sent over both levels, first_count is
// the length of one run of the first value, and v1 and v2 are the values the next request will
// carry.
struct LoopState {
    bool active;
    bool two;       // two levels: the second value moves on after each run of the first
    bool text_two;  // the value text carries both values
    int total, first_count, done, v1, v2;
    // A copy of the row's complete request, host information included, so later wake-ups only have
    // to change the value text.
    ClientReqData_t req;
};
}  // namespace

// Position in a depth-first walk that can stop after any row and go on in a later wake-up.
struct InitReadWalk {
    struct Frame {
        const CmdArg_t* row;  // the row whose sub-table this frame walks (null: the root)
        // Common data gathered from the rows on the way down. A request for a row in this table
        // starts as a copy of it.
        ClientReqData_t req;
    };
    // The bottom frame stands for the root table and has no row. An empty stack means the walk is
    // over.
    std::vector<Frame> stack;
    const CmdArg_t* cur;
    bool fresh;    // cur has not been looked at yet
    bool pending;  // cur is a loop row held for the next wake-up
    LoopState loop;
};

namespace {
InitReadWalk* gWalkPnl;
InitReadWalk* gWalkSwr[2];
InitReadWalk* gWalkFxu[4];

// Clearing the pointer matters as much as freeing: the step functions take a null walk as
// finished, and a second drop then does nothing.
void drop_walk(InitReadWalk** w)
{
    initread_walk_free(*w);
    *w = nullptr;
}

// Whether a table holds a row marked for one of the bits, itself or below (the levels the
// tree builder made carry no traversal mask of their own). The root is never below a row.
uint16_t subtree_mask(const CmdArg_t* table)
{
    // Results are kept by table address for the life of the process, with the bits of all hosts in
    // one value, so the tables must keep their marks once they have been searched.
    static std::map<const CmdArg_t*, uint16_t> memo;
    // A sub-table that points back to the top menu counts as empty, which keeps the recursion from
    // going round the whole tree again.
    if (!table || table == Topmenu_tbl())
        return 0;
    auto it = memo.find(table);
    if (it != memo.end())
        return it->second;
    memo[table] = 0;  // a table met again on its own way down adds nothing
    uint16_t m = 0;
    for (const CmdArg_t* r = table; r->name; ++r) {
        // 0x7F keeps the seven host bits (1 to 64) and drops the loop bits from 0x80 up. A mask of
        // 0x181 adds just bit 1.
        m |= (uint16_t)((r->initread_mask & 0x7F) | (r->traverse_mask & 0x7F));
        if (r->sub)
            m |= subtree_mask(r->sub);
    }
    memo[table] = m;
    return m;
}

bool descends(const CmdArg_t* r, int bit)
{
    if (!r->sub || r->sub == Topmenu_tbl())
        return false;
    // The row's own traversal mask is enough. Without it, the marks found further down decide, so
    // whole branches without a row for this host are skipped.
    return (r->traverse_mask & bit) || (subtree_mask(r->sub) & bit);
}

void send_request(ClientReqData_t* req, int cmdid)
{
    req->cmdid = cmdid;
    encode_command(req);  // a failure is logged by the parser; the step goes on
}

// A request of a fixed step: a cleared request with a row of its own.
struct StepReq {
    CmdArg_t row;
    ClientReqData_t req;
};
// One buffer serves every fixed step. The pointer step_request returns is valid until the next
// call clears it, so a request has to be encoded before another is prepared.
StepReq gStep;

ClientReqData_t* step_request(CmdEncFunc enc, uint16_t cmd1, uint16_t cmd2 = 0)
{
    memset(&gStep, 0, sizeof gStep);
    gStep.row.name = "initread";
    gStep.row.cmd1 = cmd1;
    gStep.row.cmd2 = cmd2;
    gStep.row.enc = enc;
    gStep.row.scvindex = -1;
    gStep.req.cmdargp = &gStep.row;
    ifd_strncpy(gStep.req.arg, "initread#", sizeof gStep.req.arg);
    return &gStep.req;
}

// Builds and encodes a fixed panel request in one go. An encoder failure does not reach the
// caller; ask_assignment encodes its own request because it needs that result.
void panel_request(CmdEncFunc enc, uint16_t aid, uint16_t cmd1, int cmdid, uint16_t num_arg1 = 0,
                   const char* value = "")
{
    ClientReqData_t* r = step_request(enc, cmd1);
    r->pid = 4;
    r->aid = aid;
    r->num_arg1 = num_arg1;
    ifd_strncpy(r->value, value, sizeof r->value);
    send_request(r, cmdid);
}

bool any_running()
{
    if (gInitReadCount_pnl >= 0)
        return true;
    for (int32_t c : gInitReadCount_qlx)
        if (c >= 0)
            return true;
    for (int32_t c : gInitReadCount_fxu)
        if (c >= 0)
            return true;
    return false;
}

void budget_after_end()
{
    // Counters of -1 and -2 both count as not running, so a read must set its counter negative
    // before calling this, or its own count would keep the start-up budget of 256 in force.
    if (!any_running())
        sendpace_set_budget(InitInfo.VSendByteCount);
}

// Eight upper-case hex digits: a time of 1700000000 gives "6553F100".
void time_text(char* out, size_t n) { snprintf(out, n, "%08lX", (unsigned long)time(nullptr)); }

// ---- panel waits -----------------------------------------------------------------------------

const int kPnlAssignWords[] = {1, 2, 7, 8, 9};
// Steps 15 and 25 wait on separate words, so asking for one assignment does not clear the answers
// of the other.
const int kSwrAssignWords[] = {3, 4, 5, 6};

void set_words(const int* w, int n, int32_t v)
{
    for (int i = 0; i < n; ++i)
        PnlInitReadInfo[w[i]] = v;
}

bool any_word_negative(const int* w, int n)
{
    for (int i = 0; i < n; ++i)
        if (PnlInitReadInfo[w[i]] < 0)
            return true;
    return false;
}

// Called again on every wake-up of a waiting step. Status 0 leaves the recorded status as it is,
// and a running timer is not restarted, so repeated calls do not postpone the warning.
void wait_start(int status)
{
    gPnlWait.waiting = true;
    if (status)
        gPnlWait.statusmode = status;
    if (!gPnlWait.timer) {
        gPnlWait.timer = true;
        gPnlWait.since = gNow();
    }
}

void wait_stop()
{
    gPnlWait.waiting = false;
    gPnlWait.timer = false;
    gPnlWait.statusmode = 0;
}

// Clearing the wait before the counter moves lets the next step see waiting as false and know that
// it is being entered for the first time.
void pnl_advance()
{
    wait_stop();
    change_initreadnotify_status(0, 1);
    ++gInitReadCount_pnl;
}

// An assignment wait (steps 15 and 25): 1 advanced, 0 still waiting.
int check_assignment(const int* w, int n, int missing_status, const char* what)
{
    int32_t conn = 0, hosts[6];
    // A missing hook counts as no connection record. The result -2 has no branch of its own here;
    // conn staying 0 is what stops the step in that case.
    int c = gInitReadHooks.connection ? gInitReadHooks.connection(&conn, hosts) : -1;
    if (c == -1 || conn == 0) {
        if (c == -1)
            Log_Output(3, kCheckModule,
                       "check_pnlinitreadtly: sys_search_my_connection error.(System Config: %s)",
                       what);
        else
            Log_Output(3, kCheckModule,
                       "check_pnlinitreadtly: EXIT with error, cip->conn_id == 0.(System Config: %s)",
                       what);
        // Every word becomes negative, which makes ask_assignment send its request again on the
        // next step.
        pnl_initreadinfo_init(-1);
        wait_start(6);
        return 0;
    }
    // The step advances when all words are positive. A word still at 0 selects the "missing"
    // status, so 1,1,0,1,1 in step 15 records status 1; with negative words and no zero the
    // recorded status stays.
    bool all_positive = true, any_zero = false;
    for (int i = 0; i < n; ++i) {
        all_positive = all_positive && PnlInitReadInfo[w[i]] > 0;
        any_zero = any_zero || PnlInitReadInfo[w[i]] == 0;
    }
    if (all_positive) {
        pnl_advance();
        return 1;
    }
    wait_start(any_zero ? missing_status : 0);
    return 0;
}
}  // namespace

// ---- resets --------------------------------------------------------------------------------

void ifd_reset_initread_hooks() { gInitReadHooks = InitReadHooks{}; }

void initread_set_clock(long long (*now_ms)()) { gNow = now_ms ? now_ms : ifd_monotonic_ms; }

// Sets all 18 words, the address word included. A negative value also makes steps 1, 2, 3 and 5
// send their request, since they ask whenever their word is not 0.
void pnl_initreadinfo_init(int32_t value)
{
    for (int32_t& w : PnlInitReadInfo)
        w = value;
    drop_walk(&gWalkPnl);
    if (value < 0)
        gPnlWait.timer = false;
}

// Hosts are numbered across both kinds of processor, switchers 1 and 2 and effects units 3 to 6.
// Other numbers are ignored here and in fxu_initreadinfo_init.
void swr_initreadinfo_init(int32_t value, int host)
{
    if (host >= 1 && host <= 2) {
        SwrInitReadWait[host - 1] = value;
        drop_walk(&gWalkSwr[host - 1]);
    }
}

void fxu_initreadinfo_init(int32_t value, int host)
{
    if (host >= 3 && host <= 6) {
        FxuInitReadWait[host - 3] = value;
        drop_walk(&gWalkFxu[host - 3]);
    }
}

void initread_reset_all_on_link_loss()
{
    gAddrAnswered = false;
    wait_stop();
    // With the option on, the counters go to -1, from which a processor's read starts again once
    // its status reports open. With it off they go to -2 and stay off.
    if (InitInfo.InitialRead) {
        gInitReadCount_pnl = -1;
        drop_walk(&gWalkPnl);
        PnlInitReadInfo[0] = 0;
        for (int h = 1; h <= 2; ++h) {
            gInitReadCount_qlx[h - 1] = -1;
            swr_initreadinfo_init(0, h);
        }
        for (int h = 3; h <= 6; ++h) {
            gInitReadCount_fxu[h - 3] = -1;
            fxu_initreadinfo_init(0, h);
        }
        // Unit 0 is the panel and 1 to 6 are the hosts.
        for (int unit = 0; unit <= 6; ++unit)
            change_initreadnotify_status(unit, 0);  // not running
    } else {
        gInitReadCount_pnl = -2;
        for (int32_t& c : gInitReadCount_qlx)
            c = -2;
        for (int32_t& c : gInitReadCount_fxu)
            c = -2;
    }
    budget_after_end();
}

// Touches the panel's state alone; the processors' counters and walks go on from where they are.
void initread_reset_panel_on_relink()
{
    gAddrAnswered = false;
    wait_stop();
    drop_walk(&gWalkPnl);
    if (InitInfo.InitialRead) {
        gInitReadCount_pnl = -1;
        PnlInitReadInfo[0] = 0;
        change_initreadnotify_status(0, 0);
    } else {
        gInitReadCount_pnl = -2;
    }
}

int32_t gInitReadClientPid = 0;

int initial_read(const char* path, int cmdnum, int delay)
{
    Log_Output(0, kInitReadModule, "initial_read: ENTER");
    // The file is tested under its translated path, but the helper is given the path as
    // configured.
    std::string host = ifd_path(path);
    // Non-blocking and plain files only: a FIFO named like the file on a medium would hold the
    // daemon's loop in the open.
    int fd = board_open_read(host);
    // Saved at once, because the log call below may change errno before it is tested.
    const int err = errno;
    Log_Output(0, kInitReadModule, "initial_read: open file, path == [%s], fd == [%d].", path, fd);
    if (fd < 0) {
        if (err == EINVAL || err == ELOOP)
            Log_Output(3, kInitReadModule, "initial_read: ERROR, [%s] is not a plain file, refused.", path);
        else
            Log_Output(3, kInitReadModule, "initial_read: ERROR, could not open file [%s].", path);
        return -1;
    }
    // The open was just a test that the file can be read; the helper opens it itself from the path
    // in argv.
    close(fd);
    char interval[16], num[16];
    snprintf(interval, sizeof interval, "%d", (int)InitInfo.InitialReadCmdInterval);
    snprintf(num, sizeof num, "%d", cmdnum);
    printf("initial_read: [%s] [%s] [%s], delay [%d].\n", path, interval, num, delay);
    const char* argv[] = {"/usr/local/sbin/dravik", path, interval, num, nullptr};
    // delay works as a yes or no: 1 and 60 both give 5 seconds.
    int pid = ifd_spawn_argv(argv, delay > 0 ? 5 : 0);
    if (pid < 0) {
        Log_Output(4, kInitReadModule, "initial_read: 1st fork error.");
        return -1;
    }
    // Holds one process id. When the tally and the aux file are both replayed, the later start
    // overwrites the earlier one.
    gInitReadClientPid = pid;
    Log_Output(1, kInitReadModule, "initial_read: returned from 1st fork, pid == %d.", pid);
    Log_Output(0, kInitReadModule, "initial_read: EXIT");
    return 0;
}

void initial_load_data()
{
    // 129 is 0x81, so bit 0, which the processors' status bytes use for "open", is set as well.
    procstatus_pnl = 129;
    if (InitInfo.InitialRead) {
        // The panel starts at step 0 directly, while the processors go to -1 and wait for bit 0 of
        // their own status.
        gInitReadCount_pnl = 0;
        gAddrAnswered = false;
        // Step 0 logs the start and sets the budget only when no wait is running, so a wait left
        // from an earlier read has to be cleared here.
        wait_stop();
        pnl_initreadinfo_init(-1);
        for (int h = 1; h <= 2; ++h) {
            gInitReadCount_qlx[h - 1] = -1;
            swr_initreadinfo_init(0, h);
            change_initreadnotify_status(h, 0);
        }
        for (int h = 3; h <= 6; ++h) {
            gInitReadCount_fxu[h - 3] = -1;
            fxu_initreadinfo_init(0, h);
            change_initreadnotify_status(h, 0);
        }
    }
    const struct {
        int32_t on;
        const char* path;
    } files[] = {{InitInfo.TallyInit, InitInfo.TallyInitFilePath},
                 {InitInfo.AuxInit, InitInfo.AuxInitFilePath}};
    // The replay does not depend on InitialRead, and a file that cannot be started does not keep
    // the other from being tried.
    for (const auto& f : files) {
        if (!f.on)
            continue;
        int r = initial_read(f.path, 1, 1);
        if (r != 0)
            Log_Output(3, kLoadModule, "initial_load_data: initial_read returns [%d].", r);
    }
}

bool initread_refuses_clients()
{
    // Opens as soon as check_pnlinitreadtly sees the address answer, long before the read itself
    // has finished.
    return InitInfo.InitialRead && gInitReadCount_pnl >= 0 && !gAddrAnswered;
}

int initread_statusreport(int status)
{
    if (status < 1 || status > 6)
        return 0;
    return send_statusreport(11, 0, kStatusText[status]);
}

// ---- the walk ------------------------------------------------------------------------------

InitReadWalk* initread_walk_new(const CmdArg_t* root)
{
    InitReadWalk* w = new InitReadWalk();
    InitReadWalk::Frame f;
    f.row = nullptr;
    memset(&f.req, 0, sizeof f.req);
    w->stack.push_back(f);
    w->cur = root;
    w->fresh = true;
    w->pending = false;
    memset(&w->loop, 0, sizeof w->loop);
    return w;
}

void initread_walk_free(InitReadWalk* w) { delete w; }

// Visits a row, then its sub-table, then the next row. With A holding A1 and A2 and followed by B,
// all marked, the calls return A, A1, A2, B and then null. The row returned last stays in cur, so
// the next call begins by trying to go below it.
const CmdArg_t* arg_table_search(InitReadWalk* w, int hostbit, ClientReqData_t* req)
{
    if (!w || w->stack.empty() || !w->cur)
        return nullptr;
    for (;;) {
        const CmdArg_t* cand;
        // The first row of the root has to be looked at itself; without this flag the walk would
        // begin below or after it.
        if (w->fresh) {
            w->fresh = false;
            cand = w->cur;
        } else if (descends(w->cur, hostbit)) {
            // The new frame inherits the parent's request and adds the common data of the row
            // being entered, so deeper rows carry the data of their whole path.
            InitReadWalk::Frame f;
            f.row = w->cur;
            f.req = w->stack.back().req;
            f.req.cmdargp = w->cur;
            abstract_commondata(w->cur->common, &f.req);
            w->stack.push_back(f);
            cand = w->cur->sub;
        } else {
            cand = w->cur + 1;
        }
        // A row without a name ends a table. Leaving it goes on at the row after the parent, which
        // may be the end of that table too, hence a loop. The end of the root clears the state, so
        // later calls return null at once.
        while (!cand->name) {
            if (w->stack.size() <= 1) {
                w->stack.clear();
                w->cur = nullptr;
                return nullptr;
            }
            cand = w->stack.back().row + 1;
            w->stack.pop_back();
        }
        w->cur = cand;
        // A marked row without an encoder is not returned, but the walk still goes below it on the
        // next turn.
        if ((cand->initread_mask & hostbit) && cand->enc) {
            if (req) {
                *req = w->stack.back().req;
                req->cmdargp = cand;
                abstract_commondata(cand->common, req);
                ifd_strncpy(req->arg, cand->name, sizeof req->arg);
            }
            return cand;
        }
    }
}

namespace {
void loop_value(LoopState* l, ClientReqData_t* req)
{
    // Two-level text puts the faster-moving value first: "3,1" is v1 3 and v2 1.
    if (l->text_two)
        snprintf(req->value, sizeof req->value, "%d,%d", l->v1, l->v2);
    else
        snprintf(req->value, sizeof req->value, "%d", l->v1);
}

// Sends values of the saved loop request until the values done reach limit (10 at most).
void loop_send(LoopState* l, int limit)
{
    for (int n = 0; n < kRowsPerWake && l->done < limit; ++n) {
        loop_value(l, &l->req);
        send_request(&l->req, CMD_INITREAD);
        ++l->done;
        ++l->v1;
    }
    uint16_t m = l->req.cmdargp ? l->req.cmdargp->initread_mask : 0;
    // The first value starts over only when a whole run is done. If the 10-per-wake-up cap stopped
    // the loop earlier, v1 carries on from where it is next time.
    if (l->two && l->done == limit && l->done % l->first_count == 0) {
        l->v1 = (m & kMaskS1) ? 1 : 0;
        ++l->v2;
    }
    if (l->done >= l->total)
        l->active = false;
}

// The first read of a loop row: the encoder says how many values it has.
void loop_start(InitReadWalk* w, const ClientReqData_t* req)
{
    LoopState* l = &w->loop;
    memset(l, 0, sizeof *l);
    l->req = *req;
    uint16_t m = req->cmdargp->initread_mask;
    l->two = (m & kMaskTwo) != 0;
    l->text_two = l->two;
    l->v1 = (m & kMaskS1) ? 1 : 0;
    l->v2 = l->two && (m & kMaskS2) ? 1 : 0;
    // The encoder reports its counts through these globals. Zeroing them first means an encoder
    // that sets nothing yields a total of 0, and the row ends after this one request.
    gInitReadLoop = 0;
    gInitReadLoopSub = 0;
    loop_value(l, &l->req);
    send_request(&l->req, CMD_INITREAD);
    l->done = 1;
    ++l->v1;
    l->total = gInitReadLoop;
    // A second level without a count of its values is read as one level.
    if (l->two && gInitReadLoopSub > 0 && gInitReadLoop / gInitReadLoopSub > 0) {
        // gInitReadLoop is the count over both levels: 36 with a sub-count of 3 gives runs of 12.
        // Multiplying back drops a remainder, so 37 would also give a total of 36.
        l->first_count = gInitReadLoop / gInitReadLoopSub;
        l->total = l->first_count * gInitReadLoopSub;
    } else {
        // text_two stays set, so the value text keeps its two-part form with v2 at its start
        // value.
        l->two = false;
        l->first_count = l->total;
    }
    if (l->done >= l->total) {
        l->active = false;
        return;
    }
    l->active = true;
    // The rest of the first run in this wake-up: with the first read at most 10.
    int limit = l->first_count < kRowsPerWake ? l->first_count : kRowsPerWake;
    // Starts at 1 because the read that fetched the counts was already the first value.
    for (int n = 1; n < limit; ++n) {
        loop_value(l, &l->req);
        send_request(&l->req, CMD_INITREAD);
        ++l->done;
        ++l->v1;
    }
    // A run of up to 10 values ends within this wake-up, so the move to the next second value has
    // to happen here as well as in loop_send.
    if (l->two && l->done == l->first_count) {
        l->v1 = (m & kMaskS1) ? 1 : 0;
        ++l->v2;
    }
    if (l->done >= l->total)
        l->active = false;
}
}  // namespace

int initread_walk_step(InitReadWalk* w, int hostbit, uint16_t hostinfo)
{
    if (!w)
        return 0;
    LoopState* l = &w->loop;
    if (l->active) {
        int limit = l->total;
        // Stops at the end of the current run. For 12 by 3 values the limits are 12, 24 and 36,
        // and the wake-ups send 10, 2, 10, 2, 10 and 2. With kMaskS2 v2 counts from 1 and already
        // is the run number; otherwise 1 is added.
        if (l->two) {
            uint16_t m = l->req.cmdargp->initread_mask;
            int level = (m & kMaskS2) ? l->v2 : l->v2 + 1;
            limit = l->first_count * level;
            if (limit > l->total)
                limit = l->total;
        }
        loop_send(l, limit);
        if (!l->active)
            w->pending = false;
        return 1;
    }
    static ClientReqData_t req;
    for (int i = 0; i < kRowsPerWake; ++i) {
        const CmdArg_t* row;
        // The search has already moved onto the held row and would go past it, so its request is
        // rebuilt here just as arg_table_search builds it.
        if (w->pending) {
            row = w->cur;
            req = w->stack.back().req;
            req.cmdargp = row;
            abstract_commondata(row->common, &req);
            ifd_strncpy(req.arg, row->name, sizeof req.arg);
        } else {
            row = arg_table_search(w, hostbit, &req);
            if (!row)
                return 0;
        }
        // Done before loop_start copies the request, so every value of a loop carries the host
        // information too.
        if (hostinfo) {
            req.hostinfo = hostinfo;
            req.sendhostinfo |= 0x8000;
        }
        req.cmdid = CMD_INITREAD;
        w->pending = false;
        if (row->initread_mask & kMaskLoop) {
            // A loop row starts only as the first item of a wake-up, which keeps its 10 values
            // from adding to rows already sent. With three plain rows before it, this wake-up
            // sends three requests and the next one starts the loop.
            if (i == 0) {
                loop_start(w, &req);
                return 1;
            }
            w->pending = true;
            return 1;
        }
        send_request(&req, CMD_INITREAD);
    }
    return 1;
}

// ---- the panel -----------------------------------------------------------------------------

int check_pnlinitreadtly(SOCK_SET*)
{
    int32_t c = gInitReadCount_pnl;
    if (c < 0 || !(gConnectStatus & CONNECT_PANEL) || !(gConnectStatus & CONNECT_PROC)) {
        // With a link closed the time does not count as waiting; the next wait_start begins a new
        // 15 seconds.
        gPnlWait.timer = false;
        return 0;
    }
    int waits = 0;
    // waiting is set by the step itself, so nothing is checked before its request has gone out.
    if (gPnlWait.waiting) {
        waits = 1;
        switch (c) {
        case 0:
            if (PnlInitReadInfo[0] > 0) {
                // From here on initread_refuses_clients lets text clients in.
                gAddrAnswered = true;
                ifd_cal_datalan_hostinfo(&sock_set);
                pnl_advance();
                waits = 0;
            }
            break;
        case 1:
        case 2:
            if (PnlInitReadInfo[c == 1 ? 11 : 12] > 0) {
                pnl_advance();
                waits = 0;
            }
            break;
        case 3:
        case 5: {
            int word = c == 3 ? 13 : 14;
            // Looked at only while the word is 0, that is after the read was requested. The hook's
            // finding is stored in the word, so this step ends like the others.
            if (PnlInitReadInfo[word] == 0 && gInitReadHooks.sram_arrived &&
                gInitReadHooks.sram_arrived(c == 3 ? 0 : 1))
                PnlInitReadInfo[word] = 1;
            if (PnlInitReadInfo[word] > 0) {
                pnl_advance();
                waits = 0;
            }
            break;
        }
        case 15:
            waits = !check_assignment(kPnlAssignWords, 5, 1, "Panel Assign");
            break;
        case 21:
            if (PnlInitReadInfo[10] > 0) {
                pnl_advance();
                waits = 0;
            } else {
                // 0 means no answer yet and records status 2. A negative word keeps the recorded
                // status, and step 21 asks again.
                wait_start(PnlInitReadInfo[10] == 0 ? 2 : 0);
            }
            break;
        case 25:
            waits = !check_assignment(kSwrAssignWords, 4, 4, "Switcher Assign");
            break;
        default:
            break;
        }
    }
    if (!waits) {
        gPnlWait.timer = false;
        return 0;
    }
    long long now = gNow();
    // Restarting the time after a report repeats it about every 15 seconds for as long as the step
    // waits. A step that recorded no status sends nothing, because status 0 is refused.
    if (gPnlWait.timer && now - gPnlWait.since > kWarnMs) {
        initread_statusreport(gPnlWait.statusmode);
        gPnlWait.since = now;
    }
    return 1;
}

namespace {
void read_processor_status()
{
    printf("gInitReadCount_pnl = %d.: Processor Status.\n", (int)gInitReadCount_pnl);
    int32_t conn = 0, hosts[6];
    int c = gInitReadHooks.connection ? gInitReadHooks.connection(&conn, hosts) : -1;
    if (c == -1) {
        printf("pnl_init_read: cannot get my connection info.\n");
        return;
    }
    if (c == -2) {
        printf("pnl_init_read: cannot get system config info.\n");
        return;
    }
    // Without its hook an optional unit counts as not running and is skipped.
    bool swr2 = gInitReadHooks.swr2_runs && gInitReadHooks.swr2_runs();
    bool fxu34 = gInitReadHooks.fxu34_runs && gInitReadHooks.fxu34_runs();
    static const char* const kNames[6] = {"SWR1", "SWR2", "FXU1", "FXU2", "FXU3", "FXU4"};
    for (int i = 0; i < 6; ++i) {
        // A host id of 0 means no such processor. Index 1 is the second switcher, and 4 and 5 are
        // effects units 3 and 4.
        if (hosts[i] == 0 || (i == 1 && !swr2) || (i >= 4 && !fxu34))
            continue;
        printf("pnl_init_read: Processor Status: %s.\n", kNames[i]);
        // i + 1 is the host number from 1 to 6 used throughout for the processors.
        panel_request(gInitReadHooks.byte_std_numarg1, 11, 2, CMD_INITREAD, (uint16_t)(i + 1));
    }
}

// Steps 15 and 25: the assignment's reads, asked again when a reset left a word unusable; an
// encoder that cannot build them (no connection record) is reported as a network config fault.
void ask_assignment(CmdEncFunc enc, const int* words, int n)
{
    // Asks on first entry or when a reset left a word negative. Otherwise the request is still
    // unanswered and is not repeated on every wake-up.
    if (!gPnlWait.waiting || any_word_negative(words, n)) {
        ClientReqData_t* r = step_request(enc, 8);
        r->pid = 4;
        r->aid = 10;
        r->cmdid = CMD_INITREAD;
        if (encode_command(r) == -1)
            wait_start(6);
        // Also done when the encoder failed, so the step waits rather than encoding again on each
        // wake-up.
        set_words(words, n, 0);
    }
    wait_start(0);
}

void pnl_finish()
{
    // Must come before budget_after_end, which would otherwise still count the panel as running.
    gInitReadCount_pnl = -1;
    drop_walk(&gWalkPnl);
    for (int32_t& w : PnlInitReadInfo)
        w = -1;
    wait_stop();
    change_initreadnotify_status(0, 0);
    budget_after_end();
    Log_Report(REPORT_STDOUT, 2, kPnlModule, "pnl_init_read: Panel Initial Read Finished");
}
}  // namespace

int pnl_init_read()
{
    int32_t c = gInitReadCount_pnl;
    // Both links have to be open. If one is missing the counter keeps its place and nothing is
    // sent.
    if (c < 0 || (gConnectStatus & (CONNECT_PANEL | CONNECT_PROC)) != (CONNECT_PANEL | CONNECT_PROC))
        return 0;
    const InitReadHooks& h = gInitReadHooks;
    switch (c) {
    case 0:
        if (!gPnlWait.waiting) {
            Log_Report(REPORT_STDOUT, 2, kPnlModule, "pnl_init_read: Panel Initial Read Start");
            sendpace_set_budget(256);
        }
        // Asked again every wake-up until the panel answers.
        panel_request(h.ipaddr, 9, 0, CMD_INITREAD);
        // Cleared after every request, so an answer has to be noticed by the check before this
        // step runs again, or it would be lost.
        PnlInitReadInfo[0] = 0;
        wait_start(0);
        return 0;
    case 1:
    case 2: {
        int word = c == 1 ? 11 : 12;
        // Not 0 means not asked yet or unusable. Setting it to 0 after sending keeps later
        // wake-ups from repeating the request.
        if (PnlInitReadInfo[word] != 0) {
            panel_request(h.byte_std, 10, (uint16_t)c, CMD_INITREAD);
            PnlInitReadInfo[word] = 0;
        }
        wait_start(0);
        return 0;
    }
    case 3: {
        int resume = h.resumemode ? h.resumemode() : 1;
        int startup = h.startupmode ? h.startupmode() : 1;
        // Custom resume with factory start-up writes the defaults instead of reading, so there is
        // no answer to wait for. A missing hook counts as 1, which leads to the normal read.
        if (resume == 0 && startup == 0) {
            printf("write Setup Operation Default Data.  Start up Mode is Factory.\n");
            panel_request(h.sram_ope, 18, 0, CMD_PUT);
            pnl_advance();
            return 0;
        }
        if (PnlInitReadInfo[13] != 0) {
            printf("read Setup Operation Data.\n");
            panel_request(h.sram_ope, 18, 0, CMD_INITREAD);
            PnlInitReadInfo[13] = 0;
        }
        wait_start(0);
        return 0;
    }
    case 4:
        // Runs after the image has arrived in step 3: a panel still holding its initial content
        // gets the defaults written to it.
        if (h.sram_initial && h.sram_initial(0)) {
            printf("write Setup Operation Default Data.  SRAM data is initial.\n");
            panel_request(h.sram_ope, 18, 0, CMD_PUT);
        }
        pnl_advance();
        return 0;
    case 5:
        if (PnlInitReadInfo[14] != 0) {
            printf("read Setup System Data.\n");
            panel_request(h.sram_sys, 18, 0, CMD_INITREAD);
            PnlInitReadInfo[14] = 0;
        }
        wait_start(0);
        return 0;
    case 6:
        if (h.sram_initial && h.sram_initial(1)) {
            printf("write Setup System Default Data.  SRAM data is initial.\n");
            panel_request(h.sram_sys, 18, 0, CMD_PUT);
        }
        pnl_advance();
        return 0;
    case 15:
        ask_assignment(h.panelassign, kPnlAssignWords, 5);
        return 0;
    case 21:
        if (!gPnlWait.waiting || PnlInitReadInfo[10] < 0) {
            panel_request(h.sysopemode, 10, 7, CMD_INITREAD);
            PnlInitReadInfo[10] = 0;
        }
        wait_start(0);
        return 0;
    case 24:
        // This step and 26 to 30 move on without waiting for an answer.
        panel_request(h.fxuselch, 8, 0, CMD_INITREAD);
        pnl_advance();
        return 0;
    case 25:
        ask_assignment(h.switcherassign, kSwrAssignWords, 4);
        return 0;
    case 26:
        panel_request(h.fxurefch, 8, 1, CMD_INITREAD);
        pnl_advance();
        return 0;
    case 27:
        read_processor_status();
        pnl_advance();
        return 0;
    case 28:
        panel_request(h.tl_statusreport, 0x1000, 0, CMD_PUT, 0, "68");
        pnl_advance();
        return 0;
    case 29:
        panel_request(h.tl_refresh, 0x1000, 0, CMD_PUT);
        pnl_advance();
        return 0;
    case 30:
        panel_request(h.byte_std, 17, 1, CMD_INITREAD);
        pnl_advance();
        return 0;
    case 31:
        if (h.self_diagnosis)
            h.self_diagnosis(0);
        pnl_advance();
        return 0;
    case 32:
        printf("table search begin\n");
        // Frees a walk left by an interrupted read. The new one is only built here; its first rows
        // go out on the next wake-up.
        drop_walk(&gWalkPnl);
        gWalkPnl = initread_walk_new(Topmenu_tbl());
        pnl_advance();
        return 0;
    default:
        if (c < 32) {
            pnl_advance();  // 7 to 14, 16 to 20, 22, 23
            return 0;
        }
        // The counter stays at 33 during the whole walk. A walk that was dropped meanwhile ends
        // the read instead of being used.
        if (!gWalkPnl || initread_walk_step(gWalkPnl, 1, 0) == 0)
            pnl_finish();
        return 0;
    }
}

// ---- switchers and effects units -------------------------------------------------------------

int check_swrinitreadtly(SOCK_SET*, int) { return 0; }
// The processors' steps send without waiting for answers, so both checks report no wait.
int check_fxuinitreadtly(SOCK_SET*, int) { return 0; }

namespace {
// The steps both kinds of processor share. unit 0-based, swr true for a switcher.
int proc_init_read(int32_t* counter, int host, bool swr)
{
    if (*counter == -2)
        return 0;
    if ((gConnectStatus & (CONNECT_PANEL | CONNECT_PROC)) != (CONNECT_PANEL | CONNECT_PROC))
        return 0;
    int unit = swr ? host - 1 : host - 3;
    uint8_t status = swr ? procstatus_qlx[unit] : procstatus_fxu[unit];
    // Only -1 gets here. Once bit 0 of the status is set, step 0 runs in the same call.
    if (*counter < 0) {
        if (!(status & 1))
            return 0;
        *counter = 0;
    }
    int module = swr ? kSwrModule : kFxuModule;
    InitReadWalk** walk = swr ? &gWalkSwr[unit] : &gWalkFxu[unit];
    int n = swr ? host : host - 2;
    const InitReadHooks& h = gInitReadHooks;
    switch (*counter) {
    case 0: {
        if (swr)
            Log_Report(REPORT_STDOUT, 2, module, "qlx_init_read: Switcher[%d] Initial Read Start", n);
        else
            Log_Report(REPORT_STDOUT, 2, module, "fxu_init_read: FXU[%d] Initial Read Start", n);
        // Raised for the processor's own read too, since the panel's read may have ended already
        // and restored the normal budget.
        sendpace_set_budget(256);
        char now[16];
        time_text(now, sizeof now);
        ClientReqData_t* r;
        if (swr) {
            r = step_request(h.swr_data4, 72, 144);
            r->pid = 3;
            r->ea = 0x20;
        } else {
            r = step_request(h.fxu_datetime, 0, 144);
            r->pid = 8;
            r->fxu_sendcm |= 0x100;
            r->sendhostinfo |= 0x2000 | 0x4000;
        }
        r->num_arg1 = (uint16_t)host;
        ifd_strncpy(r->value, now, sizeof r->value);
        send_request(r, CMD_PUT);
        change_initreadnotify_status(host, 1);
        ++*counter;
        return 0;
    }
    case 4:
        if (h.self_diagnosis)
            h.self_diagnosis(host);
        ++*counter;
        return 0;
    case 5:
        drop_walk(walk);
        *walk = initread_walk_new(Topmenu_tbl());
        ++*counter;
        return 0;
    default:
        // Steps 1 to 3 have no work and take one wake-up each.
        if (*counter < 5) {
            ++*counter;
            return 0;
        }
        // The end sets the counter to -2, not -1 as for the panel: the status still reports open,
        // so -1 would start the read over on the next call.
        if (!*walk || initread_walk_step(*walk, swr ? kSwrBit[unit] : kFxuBit[unit],
                                         swr ? kSwrHostInfo[unit] : kFxuHostInfo[unit]) == 0) {
            *counter = -2;
            if (swr)
                swr_initreadinfo_init(0, host);
            else
                fxu_initreadinfo_init(0, host);
            change_initreadnotify_status(host, 0);
            budget_after_end();
            if (swr)
                Log_Report(REPORT_STDOUT, 2, module, "qlx_init_read: Switcher[%d] Initial Read Finished", n);
            else
                Log_Report(REPORT_STDOUT, 2, module, "fxu_init_read: FXU[%d] Initial Read Finished", n);
        }
        return 0;
    }
}
}  // namespace

int qlx_init_read(int32_t* counter, int host) { return proc_init_read(counter, host, true); }
int fxu_init_read(int32_t* counter, int host) { return proc_init_read(counter, host, false); }

// Has to run before initread_step_all in a wake-up, so that answers are taken in before the steps
// ask again.
void initread_check_all(SOCK_SET* ss)
{
    check_pnlinitreadtly(ss);
    for (int h = 1; h <= 2; ++h)
        check_swrinitreadtly(ss, h);
    for (int h = 3; h <= 6; ++h)
        check_fxuinitreadtly(ss, h);
}

// Every unit moves on by at most one step, or one batch of its walk, per call, so the reads
// proceed side by side.
void initread_step_all()
{
    pnl_init_read();
    for (int h = 1; h <= 2; ++h)
        qlx_init_read(&gInitReadCount_qlx[h - 1], h);
    for (int h = 3; h <= 6; ++h)
        fxu_init_read(&gInitReadCount_fxu[h - 3], h);
}

int pnl_dec_procstatus_tally(int host, uint8_t status)
{
    // The hook is called without a test, so it must be set before statuses arrive. The index
    // arithmetic below relies on host being 1 to 6.
    if (!gMenuHooks.host_assigned(host))
        return -1;
    uint8_t* slot = host <= 2 ? &procstatus_qlx[host - 1] : &procstatus_fxu[host - 3];
    uint8_t before = *slot;
    *slot = status;
    // The byte is stored either way. From 0x01 to 0x03 bit 0 is unchanged and nothing else
    // happens; from 0x01 to 0x81 it is unchanged too, but a value of 128 or more still starts the
    // read from step 0.
    if (((before ^ status) & 1) == 0 && status < 128)
        return -1;
    Log_Output(1, kInitReadModule, "pnl_dec_procstatus_tally: host [%d], status [0x%02X] -> [0x%02X].",
               host, before, status);
    int32_t* counter = host <= 2 ? &gInitReadCount_qlx[host - 1] : &gInitReadCount_fxu[host - 3];
    // Messages queued for a closed processor are removed from both queues, and its walk is
    // dropped. When the status is open a restarted read keeps an old walk until step 5 replaces
    // it.
    if (!(status & 1)) {
        remove_proc_sendqueue_hostspcfy(host);
        remove_proc_initsendqueue_hostspcfy(host);
        *counter = InitInfo.InitialRead ? -1 : -2;
        if (host <= 2)
            swr_initreadinfo_init(0, host);
        else
            fxu_initreadinfo_init(0, host);
        if (InitInfo.InitialRead)
            change_initreadnotify_status(host, 0);
    } else {
        *counter = InitInfo.InitialRead ? 0 : -2;
    }
    return 0;
}
