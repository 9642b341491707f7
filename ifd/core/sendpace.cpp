#include "core/sendpace.h"

#include <sys/socket.h>
#include <sys/uio.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/daemon.h"
#include "core/ini.h"
#include "core/log.h"
#include "core/menu_hooks.h"
#include "core/net.h"
#include "core/util.h"

VD_Info_t VD_Info = {0, 256, 0};
int PanelSendInfo = SENDINFO_NONE;
int ProcSendInfo = SENDINFO_NONE;
char* Procsendcmd_top = nullptr;
char* InitProcsendcmd_top = nullptr;
uint8_t procstatus_qlx[2];
uint8_t procstatus_fxu[4];
uint32_t gPnl_VdCount = 0;

namespace {
enum { kAddModule = 41, kPanelSendModule = 77, kProcSendModule = 78, kRewriteModule = 84 };

long gPanelBytes = 0;
long gProcBytes = 0;
bool gBudgetSet = false;
int gOverflowLogged = 0;

long long (*gNow)() = ifd_monotonic_ms;

// Re-reads written on one link since its last count line.
enum { kRereadCountMs = 60000 };
struct RereadCount {
    long count;
    long long since_ms;  // 0: no count line yet
};
RereadCount gPanelRereads, gProcRereads;

// Counts re-reads written on the link and writes the count once a minute has passed.
void count_reread(RereadCount* c, const char* fn, int module, int rereads)
{
    long long now = gNow();
    if (c->since_ms == 0)
        c->since_ms = now;
    c->count += rereads;
    if (now - c->since_ms < kRereadCountMs)
        return;
    Log_Output(2, module, "%s: [%ld] periodic re-reads written in [%lld] s (not dumped).", fn,
               c->count, (now - c->since_ms) / 1000);
    c->count = 0;
    c->since_ms = now;
}

int budget_per_vd()
{
    if (!gBudgetSet) {
        VD_Info.vd_sendsize = InitInfo.VSendByteCount > 0 ? InitInfo.VSendByteCount : 256;
        gBudgetSet = true;
    }
    return VD_Info.vd_sendsize;
}

SendQueueNode* append(SendQueue* q, char* data, int len)
{
    SendQueueNode* n = sendq_append(q);
    n->data = data;
    n->length = len;
    return n;
}

// A processor host's link status: bit 0 of the matching status byte(s). In dual-processor mode
// effects units 1 and 2 take a message outside the dual-processor commands whatever their
// status says (size: the message's bytes from the host byte).
bool proc_open(int host, const uint8_t* msg, int size)
{
    if ((host == 3 || host == 4) && size >= 7 && gMenuHooks.fxu_passes_closed(msg))
        return true;
    auto q = [](int i) { return (procstatus_qlx[i] & 1) != 0; };
    auto f = [](int i) { return (procstatus_fxu[i] & 1) != 0; };
    switch (host) {
    case 1: return q(0);
    case 2: return q(1);
    case 3: case 4: case 5: case 6: return f(host - 3);
    case 128: return q(0) || q(1);
    case 129: return f(0) || f(2);
    case 130: return f(1) || f(3);
    default: return false;
    }
}

void refresh_tops()
{
    auto top = [](SendQueue* q, bool half) -> char* {
        SendQueueNode* n = q->head;
        if (n && half)
            n = n->next;
        return n ? n->data : nullptr;
    };
    Procsendcmd_top = top(&Procsendqueue, ProcSendInfo == SENDINFO_NORMAL);
    InitProcsendcmd_top = top(&InitProcsendqueue, ProcSendInfo == SENDINFO_INIT);
}

struct LinkNames {
    const char* fn;          // "send_panel_command"
    const char* init_fn;     // "send_panel_command(initial)"
    const char* link;        // "panel"
    const char* err_gap;     // the initial queue's error text has its own spacing
    int module;
    int short_level;         // level of the normal queue's short-write line
};

// What one write of a link queue gathers: the nodes from the head on that the budget reaches
// (the last one perhaps cut by it), at most this many.
enum { kLinkGather = 64 };

// Writes one queue within *budget; state_mine is the send state a short write leaves.
// The head nodes the budget reaches leave in one gathered write: the peer reads the same bytes
// in the same order as from a write a node, and every node's outcome (dump, count, short write,
// error) is that of its own write. A write that ends on a node boundary goes on from the next
// node as a write of its own would.
void write_queue(int fd, SendQueue* q, int* budget, int* state, int state_mine, long* bytes,
                 const char* fn, const char* link, const char* err_gap, int module,
                 int short_level)
{
    while (SendQueueNode* n = q->head) {
        if (*budget <= 0)
            return;
        if (!n->data || n->length <= 0) {
            sendq_unlink_free(q, n);
            continue;
        }
        if (fd <= 0) {
            Log_Output(3, module, "%s: no socket available for %s, cannot send.", fn, link);
            return;
        }
        struct iovec iov[kLinkGather];
        int count = 0, asked = 0;
        for (SendQueueNode* g = n; g && count < kLinkGather && asked < *budget; g = g->next) {
            if (!g->data || g->length <= 0)
                break;  // freed when the loop reaches it
            const int ask = g->length < *budget - asked ? g->length : *budget - asked;
            iov[count].iov_base = g->data;
            iov[count].iov_len = (size_t)ask;
            ++count;
            asked += ask;
        }
        struct msghdr m;
        memset(&m, 0, sizeof m);
        m.msg_iov = iov;
        m.msg_iovlen = (size_t)count;
        ssize_t sent = sendmsg(fd, &m, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0) {
            Log_Output(5, module, "%s: ERROR on send()%sreturns [%d], errno [%d].", fn, err_gap,
                       (int)sent, errno);
            *state = state_mine;
            return;
        }
        for (int i = 0; i < count; ++i) {
            n = q->head;
            const int got = sent < n->length ? (int)sent : n->length;
            if (got == 0 && i > 0)
                break;  // the next node's own write finds the socket full
            sent -= got;
            // Each write is dumped at the trace level only (one line an item); above it the
            // poll's re-reads leave a count a minute.
            if (log_get_loglevel() <= LOG_TRACE) {
                char prefix[64];
                snprintf(prefix, sizeof prefix, "%s: data == ", fn);
                ifd_log_dump(LOG_TRACE, module, prefix, (const uint8_t*)n->data, got);
            } else if (n->reread && got == n->length) {
                count_reread(module == kProcSendModule ? &gProcRereads : &gPanelRereads, fn,
                             module, n->lines);
            }
            *budget -= got;
            *bytes -= got;
            if (got < n->length) {
                // Every pass that meets a full socket or the budget's end has one: the first of
                // a period are logged, the rest counted.
                const std::string key = std::string(fn) + ": nsend != length";
                Log_Repeat(key.c_str(), kShortWritesLogged, short_level, module,
                           "%s: nsend [%d] != length [%d] on send().", fn, got, n->length);
                const int left = n->length - got;
                memmove(n->data, n->data + got, (size_t)left);
                n->length = left;
                *state = state_mine;
                return;
            }
            sendq_unlink_free(q, n);
            *state = SENDINFO_NONE;
        }
    }
}

int write_link(int fd, SendQueue* nq, SendQueue* iq, int* state, long* bytes, bool proc)
{
    if (!nq->head && !iq->head) {
        *state = SENDINFO_NONE;
        return 0;
    }
    if (Pnl2ndboot == 0 && VD_Info.now_vd == VD_Info.last_vd)
        return 0;
    int size = budget_per_vd();
    int nbudget, ibudget;
    if (nq->head && iq->head) {
        int per = InitInfo.InitReadSendCmdPer;
        if (per < 0)
            per = 0;
        if (per > 100)
            per = 100;
        ibudget = size * per / 100;
        nbudget = size - ibudget;
    } else if (nq->head) {
        nbudget = size;
        ibudget = 0;
    } else {
        nbudget = 0;
        ibudget = size;
    }
    const int module = proc ? kProcSendModule : kPanelSendModule;
    const char* fn = proc ? "send_proc_command" : "send_panel_command";
    const char* ifn = proc ? "send_proc_command(init)" : "send_panel_command(initial)";
    const char* link = proc ? "proc" : "panel";
    if (*state != SENDINFO_INIT)
        write_queue(fd, nq, &nbudget, state, SENDINFO_NORMAL, bytes, fn, link, " ", module,
                    proc ? 5 : 3);
    if (nbudget > 0)
        ibudget += nbudget;
    if (*state != SENDINFO_NORMAL)
        write_queue(fd, iq, &ibudget, state, SENDINFO_INIT, bytes, ifn, link,
                    proc ? " " : "  ", module, 3);
    if (!nq->head && !iq->head)
        *state = SENDINFO_NONE;
    return 0;
}

// Drops host messages of `host` from one framed item of len bytes in place; its new length (2 or
// less: nothing left), its count set.
int strip_item(uint8_t* d, int len, int host)
{
    int out = 2;
    for (int pos = 2; pos + 3 <= len;) {
        int size = 3 + d[pos + 2];
        if (pos + size > len)
            break;
        if (d[pos] != host) {
            memmove(d + out, d + pos, (size_t)size);
            out += size;
        }
        pos += size;
    }
    if (out > 2) {
        d[0] = (uint8_t)((out - 2) >> 8);
        d[1] = (uint8_t)(out - 2);
    }
    return out;
}

// The same over a link's own re-read node, item by item (each framed by its count); an item left
// with nothing goes, as a node of its own would. The node's new length.
int strip_own(SendQueue* q, SendQueueNode* n, int host, long* bytes)
{
    uint8_t* d = (uint8_t*)n->data;
    int out = 0;
    for (int pos = 0; pos + 2 <= n->length;) {
        int size = 2 + (d[pos] << 8 | d[pos + 1]);
        if (size > n->length - pos)
            size = n->length - pos;
        memmove(d + out, d + pos, (size_t)size);
        pos += size;
        const int kept = strip_item(d + out, size, host);
        if (kept <= 2) {
            *bytes -= size;
            --n->lines;
            --q->nodes;
        } else {
            *bytes -= size - kept;
            out += kept;
        }
    }
    return out;
}

// Drops host messages of `host` from nodes after `from` (a half-written head is never passed).
void strip_host(SendQueue* q, SendQueueNode* from, int host, long* bytes, bool init)
{
    for (SendQueueNode* n = from; n;) {
        SendQueueNode* next = n->next;
        int len = n->length;
        int out;
        if (n->reread == SENDQ_OWN_REREAD) {
            out = strip_own(q, n, host, bytes);
            n->length = out;
        } else {
            out = strip_item((uint8_t*)n->data, len, host);
            *bytes -= len - out;
        }
        if (out <= 2) {
            *bytes -= out;
            bool wasTop = (init ? InitProcsendcmd_top : Procsendcmd_top) == n->data;
            sendq_unlink_free(q, n);
            if (wasTop) {
                char*& top = init ? InitProcsendcmd_top : Procsendcmd_top;
                top = next ? next->data : nullptr;
            }
        } else {
            n->length = out;
        }
        n = next;
    }
}
}  // namespace

int create_real_senddata(int* len, uint8_t* item)
{
    if (*len < 4)
        return 0;
    if (item[3] == 8) {
        // An effects-unit message addressed by channel: without a channel it goes nowhere.
        if (*len < 6 || item[5] == 0)
            return -1;
        return 0;
    }
    if (item[3] == 4 && *len >= 9 && (item[6] << 8 | item[7]) == 4) {
        int out = 9, pos = 9, removed = 0;
        while (pos < *len) {
            uint8_t* m = item + pos;
            int left = *len - pos;
            int size = -1;
            bool keep = true;
            if (left >= 3 && m[1] == 3) {
                size = m[2] + 3;
            } else if (left >= 4 && m[1] == 4) {
                size = (m[2] << 8 | m[3]) + 4;
            } else if (left >= 4 && m[1] == 8) {
                size = m[2] + 3;
                keep = m[3] != 0;
            } else {
                Log_Output(3, kRewriteModule, "create_real_senddata: illegal pid included [%d].",
                           left >= 2 ? m[1] : -1);
            }
            if (size < 0 || size > left) {
                removed += left;
                break;
            }
            if (keep) {
                memmove(item + out, m, (size_t)size);
                out += size;
            } else {
                removed += size;
            }
            pos += size;
        }
        if (removed > 0) {
            Log_Output(3, kRewriteModule, "create_real_senddata: fxu ch. might have no information.\n");
            int c0 = (item[0] << 8 | item[1]) - removed;
            int c4 = (item[4] << 8 | item[5]) - removed;
            item[0] = (uint8_t)(c0 >> 8);
            item[1] = (uint8_t)c0;
            item[4] = (uint8_t)(c4 >> 8);
            item[5] = (uint8_t)c4;
            *len = out;
        }
    }
    return 0;
}

int add_to_sendqueue(int total, const uint8_t* items, int mode)
{
    if (!(procstatus_pnl & 1)) {
        Log_Output(0, kAddModule, "add_to_sendqueue: Panel Proc Status is CLOSE.");
        return 0;
    }
    if (mode == SENDQUE_MODE_FORCE)
        Log_Output(4, kAddModule, "add_to_sendqueue: SENDQUE_MODE_FORCE");
    for (int pos = 0; pos + 2 < total;) {
        int count = items[pos] << 8 | items[pos + 1];
        int size = count + 2;
        if (count == 0 || size > total - pos)
            break;  // a framing that claims more than was handed over ends the batch
        const uint8_t* item = items + pos;
        int host = item[2];
        SendQueue* q;
        long* bytes;
        if (host == 0) {
            q = mode == SENDQUE_MODE_INITREAD ? &InitPanelsendqueue : &Panelsendqueue;
            bytes = &gPanelBytes;
        } else if ((host >= 1 && host <= 6) || (host >= 128 && host <= 130)) {
            if (!proc_open(host, item + 2, count) && mode != SENDQUE_MODE_FORCE) {
                pos += size;
                continue;
            }
            q = mode == SENDQUE_MODE_INITREAD ? &InitProcsendqueue : &Procsendqueue;
            bytes = &gProcBytes;
        } else {
            Log_Output(0, kAddModule, "add_to_sendqueue: Illegal Host Id == [%d].", host);
            return -1;
        }
        pos += size;
        if (*bytes + size > LINK_SENDQ_MAX_BYTES) {
            if (gOverflowLogged++ % 1000 == 0)
                Log_Output(4, kAddModule,
                           "add_to_sendqueue: %s queue full ([%ld] bytes), item of host [%d] "
                           "dropped.",
                           host == 0 ? "panel" : "proc", *bytes, host);
            continue;
        }
        char* data = (char*)ifd_malloc((size_t)size + 1);
        memcpy(data, item, (size_t)size);
        int len = size;
        if (create_real_senddata(&len, (uint8_t*)data) != 0 || len <= 2) {
            ifd_free(data);
            continue;
        }
        SendQueueNode* n = append(q, data, len);
        *bytes += len;
        if (q == &Procsendqueue && q->head == n)
            Procsendcmd_top = data;
        if (q == &InitProcsendqueue && q->head == n)
            InitProcsendcmd_top = data;
    }
    return 0;
}

int sendpace_plan_reread(int total, const uint8_t* items, RereadPlan* plan)
{
    for (int pos = 0; pos + 2 < total;) {
        int count = items[pos] << 8 | items[pos + 1];
        int size = count + 2;
        if (count == 0 || size > total - pos)
            break;
        const int host = items[pos + 2];
        if (host != 0 && !((host >= 1 && host <= 6) || (host >= 128 && host <= 130)))
            return host;
        RereadItem it;
        it.at = (uint16_t)pos;
        it.size = (uint16_t)size;
        it.host = (uint8_t)host;
        it.out = (uint32_t)plan->bytes.size();
        plan->bytes.insert(plan->bytes.end(), items + pos, items + pos + size);
        int len = size;
        if (create_real_senddata(&len, plan->bytes.data() + it.out) != 0 || len <= 2)
            len = 0;
        // A rewrite that changed nothing keeps no copy: the read's own bytes are queued.
        it.own = len == size && memcmp(plan->bytes.data() + it.out, items + pos, (size_t)size) == 0;
        plan->bytes.resize(it.own ? it.out : it.out + (size_t)len);
        it.out_len = (uint16_t)len;
        plan->items.push_back(it);
        pos += size;
    }
    return -1;
}

namespace {
// The poll's re-reads of a VD go into the link's own node while it is the last of the queue:
// before, each was a heap copy and a node, queued and freed every VD a knob showed.
struct OwnReread {
    SendQueueNode node;
    int cap;
};
OwnReread gPanelOwn, gProcOwn;

void set_top_if_head(SendQueue* q, SendQueueNode* n)
{
    if (q->head != n)
        return;
    if (q == &Procsendqueue)
        Procsendcmd_top = n->data;
    if (q == &InitProcsendqueue)
        InitProcsendcmd_top = n->data;
}

void queue_reread_item(SendQueue* q, OwnReread* own, const uint8_t* item, int len)
{
    SendQueueNode* n = &own->node;
    const bool queued = q->head == n || n->prev;
    if (queued && q->tail != n) {
        // Something came after the last re-reads: these go behind it in a node of their own.
        char* data = (char*)ifd_malloc((size_t)len + 1);
        memcpy(data, item, (size_t)len);
        SendQueueNode* m = append(q, data, len);
        m->reread = 1;
        set_top_if_head(q, m);
        return;
    }
    const int held = queued ? n->length : 0;
    if (held + len > own->cap) {
        int cap = own->cap * 2 > held + len ? own->cap * 2 : held + len + 256;
        char* grown = (char*)ifd_pool_alloc((size_t)cap);
        if (held > 0)
            memcpy(grown, n->data, (size_t)held);
        if (Procsendcmd_top == n->data && queued)
            Procsendcmd_top = grown;
        ifd_pool_free(n->data);
        n->data = grown;
        own->cap = cap;
    }
    memcpy(n->data + held, item, (size_t)len);
    n->length = held + len;
    if (!queued) {
        sendq_link_own(q, n);
        set_top_if_head(q, n);
    }
    ++n->lines;
    ++q->nodes;
}
}  // namespace

int sendpace_queue_planned(const uint8_t* read, const RereadPlan& plan, size_t first, size_t n,
                           int illegal_host)
{
    if (!(procstatus_pnl & 1)) {
        Log_Output(0, kAddModule, "add_to_sendqueue: Panel Proc Status is CLOSE.");
        return 0;
    }
    for (size_t i = first; i < first + n; ++i) {
        const RereadItem& it = plan.items[i];
        const bool panel = it.host == 0;
        if (!panel && !proc_open(it.host, read + it.at + 2, it.size - 2))
            continue;
        long* bytes = panel ? &gPanelBytes : &gProcBytes;
        if (*bytes + it.size > LINK_SENDQ_MAX_BYTES) {
            if (gOverflowLogged++ % 1000 == 0)
                Log_Output(4, kAddModule,
                           "add_to_sendqueue: %s queue full ([%ld] bytes), item of host [%d] "
                           "dropped.",
                           panel ? "panel" : "proc", *bytes, it.host);
            continue;
        }
        if (it.out_len <= 2)
            continue;
        queue_reread_item(panel ? &Panelsendqueue : &Procsendqueue, panel ? &gPanelOwn : &gProcOwn,
                          it.own ? read + it.at : plan.bytes.data() + it.out, it.out_len);
        *bytes += it.out_len;
    }
    if (illegal_host >= 0) {
        Log_Output(0, kAddModule, "add_to_sendqueue: Illegal Host Id == [%d].", illegal_host);
        return -1;
    }
    return 0;
}

int add_reread_to_sendqueue(int total, const uint8_t* items)
{
    // Made again each call, in memory kept from the last one.
    static RereadPlan plan;
    plan.items.clear();
    plan.bytes.clear();
    const int illegal = sendpace_plan_reread(total, items, &plan);
    return sendpace_queue_planned(items, plan, 0, plan.items.size(), illegal);
}

void sendpace_set_clock(long long (*now)())
{
    gNow = now ? now : ifd_monotonic_ms;
    gPanelRereads = gProcRereads = RereadCount{};
}

int sendpace_queue_panel_raw(const uint8_t* item, int size)
{
    if (!item || size <= 2)
        return -1;
    if (gPanelBytes + size > LINK_SENDQ_MAX_BYTES) {
        if (gOverflowLogged++ % 1000 == 0)
            Log_Output(4, kAddModule,
                       "add_to_sendqueue: panel queue full ([%ld] bytes), item dropped.",
                       gPanelBytes);
        return -1;
    }
    char* data = (char*)ifd_malloc((size_t)size + 1);
    memcpy(data, item, (size_t)size);
    append(&Panelsendqueue, data, size);
    gPanelBytes += size;
    return 0;
}

int send_panel_command(SOCK_SET* ss)
{
    if (!ss) {
        Log_Output(5, kPanelSendModule, "send_panel_command: Invalid pointer for SOCK_SET, p = %08X.", 0u);
        return -1;
    }
    return write_link(ss->panel_fd, &Panelsendqueue, &InitPanelsendqueue, &PanelSendInfo,
                      &gPanelBytes, false);
}

int send_proc_command(SOCK_SET* ss)
{
    if (!ss) {
        Log_Output(5, kProcSendModule, "send_proc_command: Invalid pointer for SOCK_SET, p = %08X.", 0u);
        return -1;
    }
    int r = write_link(ss->proc_fd, &Procsendqueue, &InitProcsendqueue, &ProcSendInfo,
                       &gProcBytes, true);
    refresh_tops();
    return r;
}

int send_paced_links(SOCK_SET* ss)
{
    VD_Info.now_vd = gPnl_VdCount;
    // Queues dropped elsewhere leave no half-written message behind.
    if (!Panelsendqueue.head && !InitPanelsendqueue.head) {
        PanelSendInfo = SENDINFO_NONE;
        gPanelBytes = 0;
    }
    if (!Procsendqueue.head && !InitProcsendqueue.head) {
        ProcSendInfo = SENDINFO_NONE;
        gProcBytes = 0;
        Procsendcmd_top = InitProcsendcmd_top = nullptr;
    }
    send_panel_command(ss);
    send_proc_command(ss);
    VD_Info.last_vd = VD_Info.now_vd;
    return 0;
}

void sendpace_set_budget(int bytes)
{
    VD_Info.vd_sendsize = bytes;
    gBudgetSet = true;
}

long sendpace_panel_bytes() { return gPanelBytes; }
long sendpace_proc_bytes() { return gProcBytes; }

void remove_proc_sendqueue_hostspcfy(int host)
{
    SendQueueNode* from = Procsendqueue.head;
    if (from && ProcSendInfo == SENDINFO_NORMAL)
        from = from->next;
    strip_host(&Procsendqueue, from, host, &gProcBytes, false);
    refresh_tops();
}

void remove_proc_initsendqueue_hostspcfy(int host)
{
    SendQueueNode* from = InitProcsendqueue.head;
    if (from && ProcSendInfo == SENDINFO_INIT)
        from = from->next;
    strip_host(&InitProcsendqueue, from, host, &gProcBytes, true);
    refresh_tops();
}

void sendpace_reset()
{
    PanelSendInfo = ProcSendInfo = SENDINFO_NONE;
    Procsendcmd_top = InitProcsendcmd_top = nullptr;
    gPanelBytes = gProcBytes = 0;
    gBudgetSet = false;
    VD_Info.now_vd = VD_Info.last_vd = gPnl_VdCount;  // the count as it stands is seen
}
