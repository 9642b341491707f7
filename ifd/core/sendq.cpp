#include "core/sendq.h"

#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <atomic>
#include <cstddef>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "core/log.h"
#include "core/net.h"
#include "core/pie_link.h"
#include "core/sendpace.h"
#include "core/util.h"

SendQueue Clientsendqueue[SENDQ_CLIENTS];
SendQueue BinClientsendqueue[SENDQ_CLIENTS];
SendQueue PIEsendqueue[SENDQ_CLIENTS];
SendQueue Panelsendqueue, InitPanelsendqueue, Procsendqueue, InitProcsendqueue;

struct SendQueueSlab {
    SendQueueSlab* next;
    int32_t cap;  // nodes it holds
    SendQueueNode node[1];
};

namespace {
SendQueueNode* pool_take(SendQueue* q)
{
    SendQueueNode* n = q->spare;
    if (n) {
        q->spare = n->next;
    } else {
        if (!q->fill || q->fill_at == q->fill->cap) {
            SendQueueSlab* next = q->fill ? q->fill->next : q->slabs;
            if (!next) {
                const int32_t cap = q->slabs ? SENDQ_SLAB_NODES : SENDQ_FIRST_SLAB_NODES;
                next = (SendQueueSlab*)ifd_pool_alloc(offsetof(SendQueueSlab, node) +
                                                      (size_t)cap * sizeof(SendQueueNode));
                next->next = nullptr;
                next->cap = cap;
                if (q->fill)
                    q->fill->next = next;
                else
                    q->slabs = next;
                ++q->nslabs;
            }
            q->fill = next;
            q->fill_at = 0;
        }
        n = &q->fill->node[q->fill_at++];
    }
    ++gIfd_alloc_count;  // a node counts as a block, as it did when it was one
    ++gIfd_alloc_made;
    return n;
}

// Every node of an empty queue is free: fresh nodes start again at the first slab, and slabs
// beyond what is kept go back to the heap.
void pool_rewind(SendQueue* q)
{
    q->spare = nullptr;
    q->fill = nullptr;
    q->fill_at = 0;
    if (q->nslabs <= SENDQ_KEEP_SLABS)
        return;
    SendQueueSlab* keep = q->slabs;
    for (int i = 1; i < SENDQ_KEEP_SLABS; ++i)
        keep = keep->next;
    for (SendQueueSlab* s = keep->next; s;) {
        SendQueueSlab* next = s->next;
        ifd_pool_free(s);
        s = next;
    }
    keep->next = nullptr;
    q->nslabs = SENDQ_KEEP_SLABS;
}

void pool_give(SendQueue* q, SendQueueNode* n)
{
    --gIfd_alloc_count;
    if (q->nodes == 0) {
        pool_rewind(q);
        return;
    }
    n->next = q->spare;
    q->spare = n;
}
}  // namespace

namespace {
// The client queues of each kind that may hold nodes, a bit a client: a queue gets its bit with
// its first node, and loses it at the write pass that finds it empty.
uint32_t gFilled[3];

void note_filled(SendQueue* q)
{
    const SendQueue* const kinds[3] = {Clientsendqueue, BinClientsendqueue, PIEsendqueue};
    for (int k = 0; k < 3; ++k)
        if (q >= kinds[k] && q < kinds[k] + SENDQ_CLIENTS) {
            gFilled[k] |= 1u << (q - kinds[k]);
            return;
        }
}

// Links n at q's tail: every field but its length and data set (lines: the ones it holds).
void link_tail(SendQueue* q, SendQueueNode* n, int32_t reread, int32_t lines)
{
    n->prev = q->tail;
    n->next = nullptr;
    n->counted = 0;
    n->shared = nullptr;
    n->reread = reread;
    n->lines = lines;
    if (q->tail)
        q->tail->next = n;
    else
        q->head = n;
    q->tail = n;
    q->nodes += lines;
    ++q->linked;
}
}  // namespace

SendQueueNode* sendq_append(SendQueue* q)
{
    if (!q->head)
        note_filled(q);
    // Every field is set here: the node needs no zero fill.
    SendQueueNode* n = pool_take(q);
    n->length = 0;
    n->data = nullptr;
    link_tail(q, n, 0, 1);
    return n;
}

namespace {
// Room of the kept chunk (the lines of a pass of a few changed items) and of a larger one (the
// lines of a pass of a thousand changed items fit one).
enum { kKeptChunkBytes = 4096 - (int)offsetof(SendShared, text), kChunkBytes = 64 << 10 };
// The kept chunk, and the chunk new lines go to (the kept one or a larger one).
SendShared* gKeptChunk = nullptr;
SendShared* gChunk = nullptr;

// The run of lines made for the same clients and not yet in their queues: it holds a reference
// on its chunk, so that the chunk is not filled again under it.
struct PendingRun {
    uint32_t to = 0;
    SendShared* chunk = nullptr;
    char* text = nullptr;
    int32_t length = 0;
    int32_t lines = 0;
};
PendingRun gRun;

// A chunk of `size` bytes of text. Larger ones are pages of their own: freed, they leave the
// process at once rather than stay resident among the heap's free blocks.
SendShared* chunk_new(int size)
{
    SendShared* c = nullptr;
    if (size > kKeptChunkBytes) {
        const long page = sysconf(_SC_PAGESIZE);
        const size_t bytes = (offsetof(SendShared, text) + (size_t)size + (size_t)page - 1) /
                             (size_t)page * (size_t)page;
        void* m = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m != MAP_FAILED) {
            c = (SendShared*)m;
            c->mapped = 1;
            c->size = (int32_t)(bytes - offsetof(SendShared, text));
            ++gIfd_alloc_count;  // counts as a block, as a heap one does
            ++gIfd_alloc_made;
        }
    }
    if (!c) {
        c = (SendShared*)ifd_malloc_raw(offsetof(SendShared, text) + (size_t)size);
        c->mapped = 0;
        c->size = size;
    }
    c->refs = 0;
    c->used = 0;
    return c;
}

void chunk_free(SendShared* c)
{
    if (c == gKeptChunk)
        return;
    if (c == gChunk)
        gChunk = gKeptChunk;
    if (c->mapped) {
        munmap(c, offsetof(SendShared, text) + (size_t)c->size);
        --gIfd_alloc_count;
    } else {
        ifd_free(c);
    }
}

void chunk_release(SendShared* c)
{
    if (!c || --c->refs > 0)
        return;
    if (c == gKeptChunk) {
        if (c == gChunk)
            c->used = 0;  // held by no node: filled again from its start
        return;
    }
    chunk_free(c);
}
}  // namespace

char* sendq_line_room(int len)
{
    if (!gKeptChunk)
        gKeptChunk = chunk_new(kKeptChunkBytes);
    if (!gChunk)
        gChunk = gKeptChunk;
    if (gChunk->refs <= 0)
        gChunk->used = 0;
    if (gChunk->size - gChunk->used < len) {
        // A line made for no client leaves a chunk no node holds.
        if (gChunk->refs <= 0)
            chunk_free(gChunk);
        if (gKeptChunk->refs <= 0 && gKeptChunk->size >= len) {
            gChunk = gKeptChunk;
            gChunk->used = 0;
        } else {
            gChunk = chunk_new(len > kChunkBytes ? len : kChunkBytes);
        }
    }
    return gChunk->text + gChunk->used;
}

SendLine sendq_line_done(int len)
{
    SendLine line = {gChunk, gChunk->text + gChunk->used, len};
    gChunk->used += len;
    return line;
}

SendLine sendq_line_make(const char* text, int len)
{
    memcpy(sendq_line_room(len), text, (size_t)len);
    return sendq_line_done(len);
}

namespace {
void uncount(SendQueue* q, SendQueueNode* n, int32_t bytes)
{
    if (bytes > n->counted)
        bytes = n->counted;
    n->counted -= bytes;
    q->bytes -= bytes;
}

void release_data(SendQueueNode* n)
{
    if (n->shared)
        chunk_release(n->shared);
    else
        ifd_free(n->data);
    n->shared = nullptr;
    n->data = nullptr;
}
}  // namespace

void sendq_unlink_free(SendQueue* q, SendQueueNode* n)
{
    if (n->prev)
        n->prev->next = n->next;
    else
        q->head = n->next;
    if (n->next)
        n->next->prev = n->prev;
    else
        q->tail = n->prev;
    q->nodes -= n->lines;
    --q->linked;
    if (n->shared)
        --q->shared_nodes;
    uncount(q, n, n->counted);
    if (n->reread == SENDQ_OWN_REREAD) {
        n->prev = n->next = nullptr;
        n->length = 0;
        n->lines = 0;
        if (q->nodes == 0)
            pool_rewind(q);
        return;
    }
    release_data(n);
    pool_give(q, n);
}

void sendq_link_own(SendQueue* q, SendQueueNode* n) { link_tail(q, n, SENDQ_OWN_REREAD, 0); }

namespace {
enum { kClientSendModule = 76, kBinSendModule = 75, kPieSendModule = 80 };

int queue_copy(SendQueue* q, SendQueueNode* n, const void* bytes, int len)
{
    n->data = (char*)ifd_malloc_raw((size_t)len + 1);
    memcpy(n->data, bytes, (size_t)len);
    n->data[len] = '\0';
    n->length = len;
    n->counted = len;
    q->bytes += len;
    return 0;
}

// The rest of a node after a short write stays at the front of its own data (a shared line is
// copied out first: the other holders still need all of it).
void keep_rest(SendQueue* q, SendQueueNode* n, int sent)
{
    int left = n->length - sent;
    // The whole lines of a run that went are no longer queued.
    if (n->lines > 1) {
        int whole = 0;
        for (const char* at = n->data; whole < n->lines - 1;) {
            at = (const char*)memchr(at, '\n', (size_t)(n->data + sent - at));
            if (!at)
                break;
            ++at;
            ++whole;
        }
        n->lines -= whole;
        q->nodes -= whole;
    }
    if (n->shared) {
        char* own = (char*)ifd_malloc_raw((size_t)left + 1);
        memcpy(own, n->data + sent, (size_t)left);
        own[left] = '\0';
        --q->shared_nodes;
        release_data(n);
        n->data = own;
    } else {
        memmove(n->data, n->data + sent, (size_t)left);
        n->data[left] = '\0';
    }
    n->length = left;
    uncount(q, n, sent);
}

// The send trace of a text node: a line each, as it was queued.
void log_lines(const SendQueueNode* n, int fd, bool printText, int module)
{
    const char* at = n->data;
    const char* end = n->data + n->length;
    while (at < end) {
        const char* nl = n->shared ? (const char*)memchr(at, '\n', (size_t)(end - at)) : nullptr;
        const char* stop = nl && n->lines > 1 ? nl + 1 : end;
        Log_Report(printText ? REPORT_STDOUT : REPORT_LOG, 1, module,
                   "send_client_command: client [%d] send data [%.*s].", fd, (int)(stop - at), at);
        at = stop;
    }
}

// A client that did not take all its lines: the shared ones it holds are copied out, so that a
// slow reader keeps no chunk (and the lines of every other client in it) alive. Only the nodes
// queued since the last time hold chunks: the walk goes back from the tail over them.
void detach_shared(SendQueue* q)
{
    for (SendQueueNode* n = q->tail; n && q->shared_nodes > 0; n = n->prev) {
        if (!n->shared)
            continue;
        char* own = (char*)ifd_malloc_raw((size_t)n->length + 1);
        memcpy(own, n->data, (size_t)n->length);
        own[n->length] = '\0';
        chunk_release(n->shared);
        n->shared = nullptr;
        n->data = own;
        --q->shared_nodes;
    }
}

// Nodes longer than this on average leave as segments of their own rather than copied together.
enum { kGatherAbove = 512 };

// Writes one client's queue; kind 0 text, 1 binary, 2 editor. The nodes at the head leave
// together in one gathering write (as many as fit one call); the rest of a node cut by a short
// write stays at its front, and the client's turn ends on an error or a short write.
uint64_t gQueuesWritten = 0;

void write_client_queue(SendQueue* q, int fd, int cid, int kind)
{
    ++gQueuesWritten;
    static const char* const fn[] = {"send_client_command", "send_bin_command", "send_pie_command"};
    static const int mod[] = {kClientSendModule, kBinSendModule, kPieSendModule};
    static struct iovec iov[CLIENT_WRITE_MAX_IOV];
    // The nodes of one write, when they are short, are copied together: one segment for the
    // kernel to take rather than a segment a line (a write holds at most CLIENT_WRITE_MAX_BYTES
    // unless it is a single node, which goes as it is).
    static char stage[CLIENT_WRITE_MAX_BYTES];
    const bool printText = kind == 0 && log_get_loglevel() <= 1;
    const bool logText = kind == 0 && (printText || Log_Keeps(1));
    while (q->head) {
        int cnt = 0;
        size_t total = 0;
        for (SendQueueNode* n = q->head; n && cnt < CLIENT_WRITE_MAX_IOV;) {
            SendQueueNode* next = n->next;
            if (fd == 0 || !n->data || n->length <= 0) {
                // A client that has gone, or a node without bytes: freed unsent.
                if (cnt == 0) {
                    sendq_unlink_free(q, n);
                    n = next;
                    continue;
                }
                break;
            }
            if (cnt > 0 && total + (size_t)n->length > CLIENT_WRITE_MAX_BYTES)
                break;
            if (logText)
                log_lines(n, fd, printText, mod[0]);
            iov[cnt].iov_base = n->data;
            iov[cnt].iov_len = (size_t)n->length;
            total += (size_t)n->length;
            ++cnt;
            n = next;
        }
        if (cnt == 0)
            return;
        // Runs of the tally pass's lines are long: they go as they lie in their chunks, and only
        // nodes of a few lines each (replies) are copied together.
        const bool gather = cnt > 1 && total < (size_t)cnt * kGatherAbove;
        if (gather) {
            size_t at = 0;
            for (int i = 0; i < cnt; ++i) {
                memcpy(stage + at, iov[i].iov_base, iov[i].iov_len);
                at += iov[i].iov_len;
            }
            iov[0].iov_base = stage;
            iov[0].iov_len = total;
        }
        struct msghdr mh;
        memset(&mh, 0, sizeof mh);
        mh.msg_iov = iov;
        mh.msg_iovlen = gather ? 1 : (size_t)cnt;
        ssize_t sent = sendmsg(fd, &mh, MSG_NOSIGNAL | MSG_DONTWAIT);
        // A full socket is said once until the client takes something again: a slow reader
        // meets it on every pass.
        static uint32_t fullSaid[3];
        const uint32_t bit = cid >= 0 && cid < 32 ? 1u << cid : 0;
        if (sent > 0)
            fullSaid[kind] &= ~bit;
        if (sent <= 0) {
            if (bit && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                if (fullSaid[kind] & bit)
                    return;
                fullSaid[kind] |= bit;
            }
            if (kind == 0)
                Log_Output(5, mod[0], "send_client_command: ERROR on send() returns [%d].",
                           (int)sent);
            else
                Log_Output(5, mod[kind], "%s: ERROR on send() returns [%d], errno [%d].",
                           fn[kind], (int)sent, errno);
            return;
        }
        size_t done = (size_t)sent;
        while (done > 0) {
            SendQueueNode* n = q->head;
            if (done < (size_t)n->length) {
                Log_Output(5, mod[kind], "%s: nsend [%d] != length [%d] on send().", fn[kind],
                           (int)done, n->length);
                keep_rest(q, n, (int)done);
                return;
            }
            done -= (size_t)n->length;
            sendq_unlink_free(q, n);
        }
        if ((size_t)sent < total)
            return;  // the write ended exactly between two nodes: the socket is full
    }
}
}  // namespace

SendQueueNode* alloc_client_sendqueue(int cid)
{
    if (cid < 0 || cid >= SENDQ_CLIENTS)
        return nullptr;
    sendq_lines_flush();
    return sendq_append(&Clientsendqueue[cid]);
}

SendQueueNode* alloc_binclient_sendqueue(int cid)
{
    if (cid < 0 || cid >= SENDQ_CLIENTS)
        return nullptr;
    return sendq_append(&BinClientsendqueue[cid]);
}

SendQueueNode* alloc_pie_sendqueue(int pie)
{
    if (pie < 0 || pie >= SENDQ_CLIENTS)
        return nullptr;
    return sendq_append(&PIEsendqueue[pie]);
}

int ifd_queue_client_text(int cid, const char* text, int len)
{
    SendQueueNode* n = alloc_client_sendqueue(cid);
    if (!n)
        return -1;
    return queue_copy(&Clientsendqueue[cid], n, text, len);
}

namespace {
// `lines` lines of a chunk, `length` bytes at `text`, at the end of the queue: they join its last
// node when it ends where they begin.
void queue_shared(SendQueue* q, SendShared* chunk, char* text, int32_t length, int32_t lines)
{
    SendQueueNode* t = q->tail;
    if (t && t->shared == chunk && t->data + t->length == text) {
        t->length += length;
        t->counted += length;
        t->lines += lines;
        q->nodes += lines;
        q->bytes += length;
        return;
    }
    SendQueueNode* n = sendq_append(q);
    ++chunk->refs;
    ++q->shared_nodes;
    n->shared = chunk;
    n->data = text;
    n->length = length;
    n->counted = length;
    n->lines = lines;
    q->nodes += lines - 1;  // sendq_append counted one
    q->bytes += length;
}
}  // namespace

void sendq_lines_flush()
{
    if (!gRun.to)
        return;
    const PendingRun run = gRun;
    gRun = PendingRun();
    for (uint32_t to = run.to; to; to &= to - 1) {
        const int c = __builtin_ctz(to);
        queue_shared(&Clientsendqueue[c], run.chunk, run.text, run.length, run.lines);
    }
    chunk_release(run.chunk);
}

void ifd_queue_clients_line(uint32_t to, const SendLine& line)
{
    if (!to)
        return;
    if (gRun.to == to && gRun.chunk == line.chunk && gRun.text + gRun.length == line.text) {
        gRun.length += line.length;
        ++gRun.lines;
        return;
    }
    sendq_lines_flush();
    ++line.chunk->refs;
    gRun = {to, line.chunk, line.text, line.length, 1};
}

int ifd_queue_client_line(int cid, const SendLine& line)
{
    if (cid < 0 || cid >= SENDQ_CLIENTS)
        return -1;
    sendq_lines_flush();
    queue_shared(&Clientsendqueue[cid], line.chunk, line.text, line.length, 1);
    return 0;
}

int ifd_queue_binclient_bytes(int cid, const uint8_t* bytes, int len)
{
    SendQueueNode* n = alloc_binclient_sendqueue(cid);
    if (!n)
        return -1;
    return queue_copy(&BinClientsendqueue[cid], n, bytes, len);
}

int ifd_queue_pie_bytes(int pie, const uint8_t* bytes, int len)
{
    SendQueueNode* n = alloc_pie_sendqueue(pie);
    if (!n)
        return -1;
    return queue_copy(&PIEsendqueue[pie], n, bytes, len);
}

namespace {
std::atomic<uint64_t> gHeldWaited{0}, gHeldDropped{0};
// Lines each text client's queue kept after the last write pass.
int32_t gKeptAfterPass[SENDQ_CLIENTS];

// A text client's write pass took its queue from `before` lines to `after`: the lines that were
// not there at the last pass's end and are still queued wait for the first time. Lines leave from
// the head, so the ones kept last time go first.
void note_kept(int cid, int32_t before, int32_t after)
{
    const int32_t old = std::max(0, gKeptAfterPass[cid] - (before - after));
    if (after > old)
        gHeldWaited.fetch_add((uint64_t)(after - old), std::memory_order_relaxed);
    gKeptAfterPass[cid] = after;
}

long long (*gClock)() = nullptr;
long long now_ms() { return gClock ? gClock() : ifd_monotonic_ms(); }

// A client's time over its soft bound: when it went over (0: it is not over), and when it last
// took bytes while over.
struct Lag {
    long long over_since;
    long long took_at;
};
Lag gLag[3][SENDQ_CLIENTS];

// Why a queue's client must go, written into why; false while it may stay.
bool over_bound(const SendQueue& q, Lag& lag, bool took, char* why, size_t size)
{
    const bool hard = q.linked > CLIENT_SENDQ_HARD_NODES || q.bytes > CLIENT_SENDQ_HARD_BYTES;
    const bool soft = q.nodes > CLIENT_SENDQ_SOFT_NODES || q.bytes > CLIENT_SENDQ_SOFT_BYTES;
    if (!soft) {
        lag.over_since = 0;
        return false;
    }
    const long long now = now_ms();
    if (lag.over_since == 0)
        lag.over_since = lag.took_at = now;
    if (took)
        lag.took_at = now;
    const char* what = nullptr;
    long long ms = 0;
    if (hard) {
        what = "its send queue is over the hard bound";
    } else if (now - lag.took_at >= CLIENT_SENDQ_STALL_MS) {
        what = "the peer takes nothing, its send queue over the soft bound";
        ms = now - lag.took_at;
    } else if (now - lag.over_since >= CLIENT_SENDQ_SOFT_MS) {
        what = "its send queue stayed over the soft bound";
        ms = now - lag.over_since;
    }
    if (!what)
        return false;
    int n = snprintf(why, size, "%s", what);
    if (ms && n > 0 && (size_t)n < size)
        n += snprintf(why + n, size - (size_t)n, " for %lld ms", ms);
    if (n > 0 && (size_t)n < size)
        snprintf(why + n, size - (size_t)n, ", [%d] lines and [%lld] bytes behind", (int)q.nodes,
                 (long long)q.bytes);
    lag.over_since = 0;
    return true;
}

// Writes every client queue of one kind; a client whose queue outgrows its bounds is dropped.
int send_kind(SOCK_SET* ss, int kind, SendQueue* queues, const char* fn, int module)
{
    if (!ss) {
        Log_Output(5, module, "%s: Invalid pointer for SOCK_SET, p = %08X.", fn, 0u);
        return -1;
    }
    int* fds = kind == 0 ? ss->client_fd : kind == 1 ? ss->bin_client_fd : ss->pie_fd;
    // Only the queues that may hold nodes: an empty one has nothing to write, hold or give back,
    // and is within its bound.
    for (uint32_t left = gFilled[kind] & ((1u << MAX_CLIENTS) - 1); left; left &= left - 1) {
        const int i = __builtin_ctz(left);
        if (!queues[i].head && queues[i].nodes == 0) {
            gFilled[kind] &= ~(1u << i);
            gLag[kind][i].over_since = 0;
            if (kind == 0)
                gKeptAfterPass[i] = 0;
            continue;
        }
        const int32_t before = queues[i].nodes;
        const int64_t beforeBytes = queues[i].bytes;
        write_client_queue(&queues[i], fds[i], i, kind);
        if (kind == 0)
            note_kept(i, before, queues[i].nodes);
        if (queues[i].head && queues[i].shared_nodes)
            detach_shared(&queues[i]);
        const bool took = queues[i].nodes < before || queues[i].bytes < beforeBytes;
        char why[160];
        if (fds[i] == 0 || !over_bound(queues[i], gLag[kind][i], took, why, sizeof why))
            continue;
        if (kind == 0) {
            gHeldDropped.fetch_add((uint64_t)queues[i].nodes, std::memory_order_relaxed);
            net_drop_client(ss, i, why);
        }
        else if (kind == 1)
            net_drop_bin_client(ss, i, why);
        else
            net_drop_pie(ss, i, why);
    }
    return 0;
}
}  // namespace

int send_client_command(SOCK_SET* ss)
{
    sendq_lines_flush();
    return send_kind(ss, 0, Clientsendqueue, "send_client_command", kClientSendModule);
}

uint64_t sendq_queues_written() { return gQueuesWritten; }

void sendq_set_clock(long long (*now)()) { gClock = now; }

int sendq_watch_full_sockets(const SOCK_SET* ss, fd_set* wr, int maxfd)
{
    const SendQueue* const kinds[3] = {Clientsendqueue, BinClientsendqueue, PIEsendqueue};
    const int* const fds[3] = {ss->client_fd, ss->bin_client_fd, ss->pie_fd};
    for (int k = 0; k < 3; ++k)
        for (uint32_t left = gFilled[k] & ((1u << MAX_CLIENTS) - 1); left; left &= left - 1) {
            const int i = __builtin_ctz(left);
            const int fd = fds[k][i];
            if (kinds[k][i].head && fd > 0 && fd < FD_SETSIZE) {
                FD_SET(fd, wr);
                if (fd > maxfd)
                    maxfd = fd;
            }
        }
    return maxfd;
}

int send_bin_command(SOCK_SET* ss)
{
    return send_kind(ss, 1, BinClientsendqueue, "send_bin_command", kBinSendModule);
}

int send_pie_command(SOCK_SET* ss)
{
    return send_kind(ss, 2, PIEsendqueue, "send_pie_command", kPieSendModule);
}

int send_command(SOCK_SET* ss)
{
    send_paced_links(ss);
    send_bin_command(ss);
    send_client_command(ss);
    send_pie_command(ss);
    return 0;
}

void sendq_free_all(SendQueue* q)
{
    while (q->head)
        sendq_unlink_free(q, q->head);
    q->nodes = 0;
    q->linked = 0;
    q->bytes = 0;
    q->shared_nodes = 0;
    // A dropped queue keeps no node memory: its peer has gone or its link is down.
    while (SendQueueSlab* s = q->slabs) {
        q->slabs = s->next;
        ifd_pool_free(s);
    }
    q->nslabs = 0;
    q->fill = nullptr;
    q->fill_at = 0;
    q->spare = nullptr;
}

void remove_all_client_sendqueue(int cid)
{
    if (cid >= 0 && cid < SENDQ_CLIENTS) {
        sendq_lines_flush();
        sendq_free_all(&Clientsendqueue[cid]);
        gKeptAfterPass[cid] = 0;
    }
}

SendHeldLines sendq_held_lines()
{
    return {gHeldWaited.load(std::memory_order_relaxed), gHeldDropped.load(std::memory_order_relaxed)};
}

void remove_all_binclient_sendqueue(int cid)
{
    if (cid >= 0 && cid < SENDQ_CLIENTS)
        sendq_free_all(&BinClientsendqueue[cid]);
}

void remove_all_pie_sendqueue(int pie)
{
    if (pie >= 0 && pie < SENDQ_CLIENTS)
        sendq_free_all(&PIEsendqueue[pie]);
}

void remove_all_panel_sendqueue()
{
    sendq_free_all(&Panelsendqueue);
    sendq_free_all(&InitPanelsendqueue);
}

void remove_all_proc_sendqueue()
{
    sendq_free_all(&Procsendqueue);
    sendq_free_all(&InitProcsendqueue);
}

void initial_panel_sendqueue()
{
    remove_all_panel_sendqueue();
    remove_all_proc_sendqueue();
}
