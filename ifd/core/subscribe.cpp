#include "core/subscribe.h"

#include <cstddef>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ini.h"
#include "core/log.h"
#include "core/mirror_hooks.h"
#include "core/parser.h"
#include "core/sendpace.h"
#include "core/sendq.h"
#include "core/util.h"

ClientReqDataQueue_t* Clientdmb = nullptr;
int Clientdmb_analogcnt = 0;
int TallyMode = 0;

namespace {
enum { kShowModule = 49, kRemoveModule = 50, kTallyModule = 59 };

ClientReqDataQueue_t* gTail = nullptr;
uint32_t gTallyLastVd = 0;
uint32_t gAnalogLastVd = 0;
// Where the analog poll goes on: after the block of this list place (0: from the start), at the
// first analog block after it.
uint64_t gAnalogAfter = 0;
// Moves of the nodes that say which analog blocks the poll re-reads (a node made or dropped, a
// one-shot request set or ended): the poll counts those blocks again only after one.
uint64_t gNodeMoves = 0;
char gValue[TALLY_VALUE_SIZE];

// The indexes over the block list, so that subscribing, unsubscribing and the pass cost what
// they touch rather than what is subscribed. The list itself stays the order of everything
// (creation order, seq); each set below is kept in that order.
using Block = ClientReqDataQueue_t;
struct BySeq {
    bool operator()(const Block* a, const Block* b) const { return a->seq < b->seq; }
};
uint64_t gSeq = 0;
// A set of blocks in list order, linked through the blocks themselves (the pass and the poll walk
// them every VD; a new block joins at the end).
struct BlockChain {
    Block* Block::*prev;
    Block* Block::*next;
    uint8_t Block::*on;
    Block* head = nullptr;
    Block* tail = nullptr;
    uint64_t changes = 0;  // blocks that joined or left

    void insert(Block* b)
    {
        if (b->*on)
            return;
        ++changes;
        Block* after = tail;
        while (after && after->seq > b->seq)
            after = after->*prev;
        b->*prev = after;
        b->*next = after ? after->*next : head;
        if (b->*next)
            (b->*next)->*prev = b;
        else
            tail = b;
        if (after)
            after->*next = b;
        else
            head = b;
        b->*on = 1;
    }
    void remove(Block* b)
    {
        if (!(b->*on))
            return;
        ++changes;
        if (b->*prev)
            (b->*prev)->*next = b->*next;
        else
            head = b->*next;
        if (b->*next)
            (b->*next)->*prev = b->*prev;
        else
            tail = b->*prev;
        b->*prev = b->*next = nullptr;
        b->*on = 0;
    }
};
// Blocks the pass looks at on every run: their reads are not known well enough to be passed
// over, a decoder of theirs answers whether or not an item is marked, or a one-shot request or
// a failed decoder waits on them.
BlockChain gLooked{&Block::lprev, &Block::lnext, &Block::looked};
// Blocks with a counted decoder: the pass takes them all once a source count moved.
BlockChain gCounted{&Block::cprev, &Block::cnext, &Block::counted_on};
// Blocks with a conversion index, for the analog poll.
BlockChain gAnalog{&Block::aprev, &Block::anext, &Block::analog};
// The poll's re-reads, made once for the blocks of that chain, and again when a block joins or
// leaves it (a block's read never changes: a new read is a new block): for each block, in chain
// order, where its items begin in the plan, the illegal host that ends its read (-1: none), and whether the
// poll re-reads it (kept by read_analogdata).
struct PollBlock {
    Block* b;
    uint32_t first;  // its items run to the next block's first
    int16_t illegal;
    bool pollable;
};
std::vector<PollBlock> gPollBlocks;
RereadPlan gPollPlan;
uint64_t gPollMadeAt = ~0ull;  // gAnalog.changes when they were made

// A vector that outgrew its contents by more than an eighth keeps only them.
// Room for `extra` more in a vector, made before the plan grows into it. It doubles: grown by
// small steps, the steps it leaves behind in the heap cost more than the room it keeps.
template <class T>
void room_for(std::vector<T>& v, size_t extra)
{
    const size_t need = v.size() + extra;
    if (v.capacity() < need)
        v.reserve(need * 2);
}

void plan_block(Block* b)
{
    room_for(gPollBlocks, 1);
    room_for(gPollPlan.bytes, b->length);
    room_for(gPollPlan.items, (size_t)b->length / 3 + 1);
    PollBlock p{b, (uint32_t)gPollPlan.items.size(), -1, false};
    p.illegal = (int16_t)sendpace_plan_reread(b->length, b->cmd_array, &gPollPlan);
    gPollBlocks.push_back(p);
}

void make_poll_rereads()
{
    if (gPollMadeAt == gAnalog.changes)
        return;
    // Blocks that only joined after the last planned one (subscribing, a block at a time) are
    // planned after it: the blocks behind the chain's tail, as many as it changed since, end
    // at that block exactly when no other change came.
    const uint64_t moved = gAnalog.changes - gPollMadeAt;
    Block* from = gAnalog.tail;
    for (uint64_t i = 1; from && i < moved && !gPollBlocks.empty(); ++i)
        from = from->aprev;
    if (gPollBlocks.empty() || gPollMadeAt == ~0ull || !from || from->aprev != gPollBlocks.back().b) {
        gPollBlocks.clear();
        gPollPlan.items.clear();
        gPollPlan.bytes.clear();
        from = gAnalog.head;
    }
    for (Block* b = from; b; b = b->anext)
        plan_block(b);
    if (!gAnalog.head) {
        // Nothing left to poll keeps no memory.
        std::vector<PollBlock>().swap(gPollBlocks);
        std::vector<RereadItem>().swap(gPollPlan.items);
        std::vector<uint8_t>().swap(gPollPlan.bytes);
    }
    gPollMadeAt = gAnalog.changes;
}
// The indexes are open-addressed tables of one or two pointers an entry, at most three quarters
// full (linear probing, deletion by shifting the entries after back): a subscribed item costs them a
// few words rather than a heap node, a bucket and a vector each. An entry's hash is made again
// from what it points to, which lives as long as the entry.
template <class E>
struct FlatTable {
    std::vector<E> slot;  // E::free() for an unused slot
    size_t count = 0;

    size_t mask() const { return slot.size() - 1; }
    // The first entry of hash h that `match` takes, or null.
    template <class F>
    E* find(size_t h, F&& match)
    {
        if (slot.empty())
            return nullptr;
        for (size_t i = h & mask();; i = (i + 1) & mask()) {
            E& e = slot[i];
            if (e.free())
                return nullptr;
            if (match(e))
                return &e;
        }
    }
    // Every entry of hash h that `match` takes, to `visit`.
    template <class F, class V>
    void each(size_t h, F&& match, V&& visit) const
    {
        if (slot.empty())
            return;
        for (size_t i = h & mask(); !slot[i].free(); i = (i + 1) & mask())
            if (match(slot[i]))
                visit(slot[i]);
    }
    void insert(const E& e)
    {
        if ((count + 1) * 4 > slot.size() * 3)
            rehash(slot.empty() ? 16 : slot.size() * 2);
        put(e);
        ++count;
    }
    void erase(E* at)
    {
        size_t i = (size_t)(at - slot.data());
        for (size_t j = (i + 1) & mask(); !slot[j].free(); j = (j + 1) & mask()) {
            // An entry stays where it is unless its home lies cyclically outside (i, j].
            size_t k = slot[j].hash() & mask();
            bool stays = i < j ? (k > i && k <= j) : (k > i || k <= j);
            if (!stays) {
                slot[i] = slot[j];
                i = j;
            }
        }
        slot[i] = E{};
        --count;
    }
    void clear()
    {
        std::vector<E>().swap(slot);
        count = 0;
    }

private:
    void put(const E& e)
    {
        size_t i = e.hash() & mask();
        while (!slot[i].free())
            i = (i + 1) & mask();
        slot[i] = e;
    }
    void rehash(size_t size)
    {
        std::vector<E> old(size);
        old.swap(slot);
        for (const E& e : old)
            if (!e.free())
                put(e);
    }
};

size_t hash_bytes(const void* p, size_t n)
{
    const uint8_t* b = (const uint8_t*)p;
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i)
        h = (h ^ b[i]) * 1099511628211ull;
    return (size_t)(h ^ (h >> 29));
}

size_t hash_pointer(const void* p)
{
    uint64_t h = (uint64_t)(uintptr_t)p * 0x9E3779B97F4A7C15ull;
    return (size_t)(h >> 20);
}

// A framed read to its block (the first block made with those bytes).
struct ReadEntry {
    Block* b = nullptr;
    bool free() const { return !b; }
    size_t hash() const { return hash_bytes(b->cmd_array, b->length); }
};
FlatTable<ReadEntry> gByRead;
// A path text to the first of its nodes in block order; the others follow through `same`.
struct PathEntry {
    CmdString_t* n = nullptr;
    bool free() const { return !n; }
    size_t hash() const { return hash_bytes(n->strp, strlen(n->strp)); }
};
FlatTable<PathEntry> gByPath;
// An item's head and a block whose read reaches it (an entry for each), for heads whose marks
// are reported.
struct HeadEntry {
    const BufHead_t* h = nullptr;
    Block* b = nullptr;
    bool free() const { return !h; }
    size_t hash() const { return hash_pointer(h); }
};
FlatTable<HeadEntry> gByHead;
// Heads marked since the last pass (and those still marked after it), each once (gQueued): the
// pass visits their blocks and, of the rest, only the looked-at ones.
struct QueuedEntry {
    const BufHead_t* h = nullptr;
    bool free() const { return !h; }
    size_t hash() const { return hash_pointer(h); }
};
std::vector<const BufHead_t*> gChanged;
FlatTable<QueuedEntry> gQueued;

Block* block_of_read(const uint8_t* framed, size_t len)
{
    ReadEntry* e = gByRead.find(hash_bytes(framed, len), [&](const ReadEntry& r) {
        return r.b->length == len && (len == 0 || memcmp(r.b->cmd_array, framed, len) == 0);
    });
    return e ? e->b : nullptr;
}

// Enters the block under its read unless another holds that read already.
void read_add(Block* b)
{
    if (!block_of_read(b->cmd_array, b->length))
        gByRead.insert(ReadEntry{b});
}

// A block that took another block's read on a channel change is not the one the index finds by
// it: only the block itself leaves.
void read_remove(Block* b)
{
    ReadEntry* e = gByRead.find(hash_bytes(b->cmd_array, b->length),
                                [&](const ReadEntry& r) { return r.b == b; });
    if (e)
        gByRead.erase(e);
}

PathEntry* path_first(std::string_view text)
{
    return gByPath.find(hash_bytes(text.data(), text.size()), [&](const PathEntry& p) {
        return strncmp(p.n->strp, text.data(), text.size()) == 0 && p.n->strp[text.size()] == 0;
    });
}

bool head_read(const BufHead_t* h)
{
    return gByHead.find(hash_pointer(h), [&](const HeadEntry& e) { return e.h == h; }) != nullptr;
}

// Every block indexed under the head.
template <class V>
void head_blocks(const BufHead_t* h, V&& visit)
{
    gByHead.each(hash_pointer(h), [&](const HeadEntry& e) { return e.h == h; },
                 [&](const HeadEntry& e) { visit(e.b); });
}
uint32_t gIndexEpoch = 0;
// The pass in progress: its blocks in list order; blocks that leave the list meanwhile are
// freed after it.
bool gInPass = false;
uint32_t gPassNo = 0;
std::vector<Block*> gTake;
std::vector<Block*> gGone;

BufHead_t* head_at(const Block* b, uint16_t i) { return b->nheads == 1 ? b->head1 : b->heads[i]; }

// The heap array of a block's heads, where it has one (a single head is kept in the block).
void free_heads(Block* b)
{
    if (b->nheads > 1)
        ifd_free(b->heads);
    b->heads = nullptr;
    b->nheads = 0;
}

std::vector<uint32_t*>& bitmaps()
{
    static std::vector<uint32_t*> b;
    return b;
}

// Heads reached by one counting walk: every host message must reach at least one, else the
// read is not known well enough to be passed over.
struct HeadCapture {
    std::vector<BufHead_t*> heads;
    size_t reached = 0;  // heads reported, each time (a message may reach only heads kept already)
    bool unresolved = false;
    bool unreported = false;  // a head came from a mirror of its own, whose marks are not reported
    bool other_host = false;  // a message of the read is not for the switchers' mirror
};
HeadCapture* gCapture = nullptr;

void capture_head(BufHead_t* h)
{
    if (!gCapture)
        return;
    if (!gBufHeadReported)
        gCapture->unreported = true;
    ++gCapture->reached;
    for (BufHead_t* k : gCapture->heads)
        if (k == h)
            return;
    gCapture->heads.push_back(h);
}

// Applies a counting mode to every host message of a framed read, each through its bridge.
// With a capture, the heads that the walk reaches are collected into it.
void walk_items(int len, const uint8_t* framed, int mode, HeadCapture* cap = nullptr)
{
    static uint8_t msg[CDMB_CMD_SIZE + BRIDGE_MSG_MAX];
    if (cap) {
        gCapture = cap;
        gBufHeadSink = capture_head;
    }
    for (int pos = 0; pos + 2 < len;) {
        int count = framed[pos] << 8 | framed[pos + 1];
        if (count <= 0 || pos + 2 + count > len)
            break;
        const uint8_t* m = framed + pos + 2;
        // A framed read may carry several host messages in one item.
        for (int at = 0; at + 3 <= count;) {
            int host = m[at];
            int size = host == 0 ? (at + 4 <= count ? (m[at + 2] << 8 | m[at + 3]) + 4 : count + 1)
                                 : m[at + 2] + 3;
            if (size > count - at)
                break;
            memcpy(msg, m + at, (size_t)size);
            size_t before = cap ? cap->reached : 0;
            if (cap && host != 1 && host != 2 && host != 128)
                cap->other_host = true;
            if (host == 0)
                gMirrorHooks.panel(mode, msg);
            else if (host == 1 || host == 2 || host == 128)
                gMirrorHooks.swr(mode, msg);
            else if ((host >= 3 && host <= 6) || host == 129 || host == 130)
                gMirrorHooks.fxu(mode, msg);
            if (cap && cap->reached == before)
                cap->unresolved = true;
            at += size;
        }
        pos += 2 + count;
    }
    if (cap) {
        gBufHeadSink = nullptr;
        gCapture = nullptr;
        if (cap->heads.empty())
            cap->unresolved = true;
    }
}

// A set of decoders registered by the menus at start (a few each): the gated ones and the
// state ones.
bool in_set(const std::vector<CmdDecFunc>& set, CmdDecFunc dec)
{
    if (!dec)
        return false;
    for (CmdDecFunc g : set)
        if (g == dec)
            return true;
    return false;
}

void add_to_set(std::vector<CmdDecFunc>& set, CmdDecFunc dec)
{
    if (dec && !in_set(set, dec))
        set.push_back(dec);
}

std::vector<CmdDecFunc>& gated_decoders()
{
    static std::vector<CmdDecFunc> d;
    return d;
}

std::vector<CmdDecFunc>& state_decoders()
{
    static std::vector<CmdDecFunc> d;
    return d;
}

// Gated decoders that answer without a mark while a setting of theirs says so (a debug setting
// that stands in values for a missing unit): while it does, their nodes are ungated ones.
struct GatedUnless {
    CmdDecFunc dec;
    bool (*answers_unmarked)();
};
std::vector<GatedUnless>& gated_unless()
{
    static std::vector<GatedUnless> d;
    return d;
}

bool is_gated(CmdDecFunc dec)
{
    if (!in_set(gated_decoders(), dec))
        return false;
    for (const GatedUnless& g : gated_unless())
        if (g.dec == dec)
            return !g.answers_unmarked();
    return true;
}

// The counted decoders and their sources' counts (a few sources, each once; a decoder knows its
// source by its place).
struct CountedDecoder {
    CmdDecFunc dec;
    uint8_t source;
};
std::vector<CountedDecoder>& counted_decoders()
{
    static std::vector<CountedDecoder> d;
    return d;
}

std::vector<TallySourceCount>& source_counts()
{
    static std::vector<TallySourceCount> c;
    return c;
}

const CountedDecoder* counted_entry(CmdDecFunc dec)
{
    if (!dec)
        return nullptr;
    for (const CountedDecoder& c : counted_decoders())
        if (c.dec == dec)
            return &c;
    return nullptr;
}

bool is_counted(CmdDecFunc dec) { return counted_entry(dec) != nullptr; }

// Each source's count as the last pass saw it; a pass's sources that moved, a bit each (each
// count only grows).
std::vector<uint64_t> gSourcesSeen;
uint64_t sources_moved_since()
{
    std::vector<TallySourceCount>& counts = source_counts();
    gSourcesSeen.resize(counts.size());
    uint64_t moved = 0;
    for (size_t i = 0; i < counts.size(); ++i) {
        const uint64_t now = counts[i]();
        if (now != gSourcesSeen[i])
            moved |= 1ull << i;
        gSourcesSeen[i] = now;
    }
    return moved;
}

// Whether a counted node of the block has a source among `moved`, or joined since its block was
// last decoded.
bool counted_due(const ClientReqDataQueue_t* b, uint64_t moved)
{
    if (b->count_due)
        return true;
    if (!moved)
        return false;
    for (const CmdString_t* n = b->strp; n; n = n->next) {
        const CountedDecoder* c = counted_entry(n->dec);
        if (c && (moved >> c->source & 1))
            return true;
    }
    return false;
}
// A counted node joined since the last pass: its block is taken with the counted ones.
bool gCountedJoined = false;

// Counts a node in its block's classes.
void count_node(Block* b, CmdDecFunc dec, int by)
{
    b->nodes = (uint16_t)(b->nodes + by);
    if (is_counted(dec)) {
        b->counted = (uint16_t)(b->counted + by);
        if (by > 0) {
            gCountedJoined = true;
            b->count_due = 1;
        }
    }
    else if (!is_gated(dec))
        // A setting that changed under a node (tests) must not wrap the count round.
        b->ungated = (uint16_t)(by < 0 && b->ungated == 0 ? 0 : b->ungated + by);
}

// The value a node's clients hold, if any.
bool holds(const CmdString_t* n, const char* value, size_t lv)
{
    if (n->sent_len == 0 || n->sent_len != lv)
        return false;
    return memcmp(lv <= sizeof n->sent_in ? n->sent_in : n->sent_heap, value, lv) == 0;
}

void forget_sent(CmdString_t* n)
{
    if (n->sent_len > sizeof n->sent_in)
        ifd_free(n->sent_heap);
    n->sent_len = 0;
}

bool is_state(CmdDecFunc dec) { return in_set(state_decoders(), dec); }

// `reported` of a block whose send counts the pass takes down on its kept heads.
constexpr uint8_t kHeadsTakenDirect = 2;

// Heads a block keeps at most: a list's read of every item of its banks on both switchers
// (160 for the program buses' configuration) is known too; beyond, the block is looked at.
constexpr size_t kMaxBlockHeads = 512;

// Keeps the heads of a new block's read (from the walk that added its first reference).
void keep_heads(ClientReqDataQueue_t* b, const HeadCapture& cap)
{
    if (cap.unresolved || cap.heads.empty() || cap.heads.size() > kMaxBlockHeads)
        return;
    if (cap.heads.size() == 1) {
        b->head1 = cap.heads[0];
    } else {
        b->heads = (BufHead_t**)ifd_malloc_raw(cap.heads.size() * sizeof(BufHead_t*));
        memcpy(b->heads, cap.heads.data(), cap.heads.size() * sizeof(BufHead_t*));
    }
    b->nheads = (uint16_t)cap.heads.size();
    b->heads_epoch = gMirrorEpoch;
    // Every report reached a head of its own: a counting walk reaches each kept head once.
    const bool once_each = cap.reached == cap.heads.size();
    b->reported = cap.unreported ? 0 : !cap.other_host && once_each ? kHeadsTakenDirect : 1;
}

bool any_marked(const ClientReqDataQueue_t* b)
{
    for (uint16_t i = 0; i < b->nheads; ++i)
        if (b->heads[i]->flag & BUFHEAD_NEEDSEND)
            return true;
    return false;
}

void reclass(ClientReqDataQueue_t* b);

void set_oneshot(CmdString_t* n, uint32_t clients)
{
    n->oneshot = clients;
    ++gNodeMoves;
}

// A one-shot request joined the node. On a counted node it is answered as the node's first
// decode is (once, whatever the sources did), then it waits on the sources with the node: its
// decoder can give nothing new before they move. On any other node the pass looks at the block
// until the request is answered.
void wait_oneshot(ClientReqDataQueue_t* b, const CmdString_t* n)
{
    if (is_counted(n->dec)) {
        b->count_due = 1;
        gCountedJoined = true;
    } else {
        b->oneshot_maybe = 1;
    }
}

// True when the tally pass may pass over the block: every node's decoder answers only for a
// marked item or is a counted one whose sources did not move, none of the block's items is
// marked, no one-shot request waits on a node of it that is not counted, and its decoders did
// not fail the last time.
bool block_unchanged(ClientReqDataQueue_t* b, uint64_t sources_moved)
{
    if ((b->counted && counted_due(b, sources_moved)) || b->ungated || b->dec_failed || !b->strp)
        return false;
    // The items' marks matter only to the gated nodes: a block of counted nodes alone reads no
    // item, and a mark that no decoder of it takes down must not have it decoded pass after pass.
    if (b->nodes > b->counted) {
        const bool heads = b->nheads && b->heads_epoch == gMirrorEpoch;
        if (!heads || (b->nheads == 1 ? (b->head1->flag & BUFHEAD_NEEDSEND) != 0 : any_marked(b)))
            return false;
    }
    if (b->oneshot_maybe) {
        for (const CmdString_t* n = b->strp; n; n = n->next)
            if (n->oneshot && !is_counted(n->dec))
                return false;
        b->oneshot_maybe = 0;
        reclass(b);
    }
    return true;
}

// The items' marks matter only to blocks with a gated node; a block of counted nodes alone waits
// on its sources' counts, and so does a one-shot request on a counted node (`oneshot_maybe` is
// raised only by one on another node).
bool needs_look(const Block* b)
{
    const bool gated = b->nodes > b->ungated + b->counted;
    return b->ungated || b->dec_failed || !b->strp || b->oneshot_maybe ||
           (gated && (!b->nheads || !b->reported || b->heads_epoch != gMirrorEpoch));
}

// Puts the block on the looked-at set or takes it off, after anything needs_look reads changed.
void reclass(Block* b)
{
    if (!b->gone && needs_look(b))
        gLooked.insert(b);
    else
        gLooked.remove(b);
    if (!b->gone && b->counted)
        gCounted.insert(b);
    else
        gCounted.remove(b);
}

bool is_queued(const BufHead_t* h)
{
    return gQueued.find(hash_pointer(h), [&](const QueuedEntry& q) { return q.h == h; }) != nullptr;
}

void queue_head(const BufHead_t* h)
{
    if (is_queued(h) || !head_read(h))
        return;
    gQueued.insert(QueuedEntry{h});
    gChanged.push_back(h);
}

bool indexed(const Block* b) { return b->reported && b->nheads && b->heads_epoch == gIndexEpoch; }

// A new block's heads: a head that is marked already (while no one held it, or by another
// block's read) is on the changed list at once.
void index_heads(Block* b)
{
    if (!indexed(b))
        return;
    for (uint16_t i = 0; i < b->nheads; ++i) {
        BufHead_t* h = head_at(b, i);
        gByHead.insert(HeadEntry{h, b});
        if (h->flag & BUFHEAD_NEEDSEND)
            queue_head(h);
    }
}

void unindex_heads(Block* b)
{
    if (!indexed(b))
        return;
    for (uint16_t i = 0; i < b->nheads; ++i) {
        const BufHead_t* h = head_at(b, i);
        HeadEntry* e = gByHead.find(hash_pointer(h),
                                    [&](const HeadEntry& x) { return x.h == h && x.b == b; });
        if (e)
            gByHead.erase(e);
    }
}

// Cleared mirrors: every kept head is void, so the index goes and every block older than the
// clear is looked at (and decoded) on every pass, as block_unchanged says.
void sync_epoch()
{
    if (gIndexEpoch == gMirrorEpoch)
        return;
    gByHead.clear();
    gChanged.clear();
    gQueued.clear();
    gIndexEpoch = gMirrorEpoch;
    for (Block* b = Clientdmb; b; b = b->next)
        reclass(b);
}

// The node joins the nodes of its text after those of blocks made before or with its own.
void path_add(Block* b, CmdString_t* n)
{
    n->blk = b;
    n->same = nullptr;
    PathEntry* first = path_first(n->strp);
    if (!first) {
        gByPath.insert(PathEntry{n});
        return;
    }
    if (first->n->blk->seq > b->seq) {
        n->same = first->n;
        first->n = n;
        return;
    }
    CmdString_t* at = first->n;
    while (at->same && at->same->blk->seq <= b->seq)
        at = at->same;
    n->same = at->same;
    at->same = n;
}

void path_remove(Block*, CmdString_t* n)
{
    PathEntry* first = path_first(n->strp);
    if (!first)
        return;
    if (first->n == n) {
        if (n->same)
            first->n = n->same;
        else
            gByPath.erase(first);
    } else {
        for (CmdString_t* at = first->n; at->same; at = at->same)
            if (at->same == n) {
                at->same = n->same;
                break;
            }
    }
    n->same = nullptr;
}

CmdString_t* find_node(Block* b, std::string_view text)
{
    PathEntry* first = path_first(text);
    for (CmdString_t* n = first ? first->n : nullptr; n; n = n->same)
        if (n->blk == b)
            return n;
    return nullptr;
}

void analog_count(int16_t before, int16_t after)
{
    if (before == -1 && after != -1)
        ++Clientdmb_analogcnt;
    if (before != -1 && after == -1 && Clientdmb_analogcnt > 0)
        --Clientdmb_analogcnt;
}

void take_scvindex(ClientReqDataQueue_t* b, const CmdArg_t* row)
{
    if (b->scvindex == -1 && row && row->scvindex != 0) {
        int16_t before = b->scvindex;
        b->scvindex = row->scvindex;
        analog_count(before, b->scvindex);
        if (b->scvindex != -1)
            gAnalog.insert(b);
    }
}

CmdString_t* new_node(ClientReqDataQueue_t* b, const ClientReqData_t* req)
{
    // The path text follows the node in its block.
    size_t l = strnlen(req->arg, sizeof req->arg);
    CmdString_t* n = (CmdString_t*)ifd_malloc(sizeof(CmdString_t) + l + 1);
    n->strp = (char*)(n + 1);
    memcpy(n->strp, req->arg, l);
    const CmdArg_t* row = req->cmdargp;
    if (row) {
        n->enc = row->enc;
        n->dec = row->dec;
        n->cmd1 = row->cmd1;
        n->cmd2 = row->cmd2;
    }
    n->ea = req->ea;
    n->num_arg1 = req->num_arg1;
    n->num_arg2 = req->num_arg2;
    n->fxu_chinfo = req->fxu_chinfo;
    n->fxu_sendcm = req->fxu_sendcm;
    n->sendhostinfo = req->sendhostinfo;
    n->hostinfo = req->hostinfo;
    n->keyid = req->keyid;
    count_node(b, n->dec, 1);
    ++gNodeMoves;
    CmdString_t** at = &b->strp;
    while (*at)
        at = &(*at)->next;
    *at = n;
    path_add(b, n);
    return n;
}

void free_block(ClientReqDataQueue_t* b)
{
    if (b->prev)
        b->prev->next = b->next;
    else
        Clientdmb = b->next;
    if (b->next)
        b->next->prev = b->prev;
    else
        gTail = b->prev;
    if (b->scvindex != -1 && Clientdmb_analogcnt > 0)
        --Clientdmb_analogcnt;
    read_remove(b);
    gAnalog.remove(b);
    gLooked.remove(b);
    gCounted.remove(b);
    unindex_heads(b);
    b->gone = 1;
    if (gInPass) {
        gGone.push_back(b);
        return;
    }
    free_heads(b);
    ifd_free(b);
}

void call_encoder(ClientReqData_t* req)
{
    CmdData_t* chain = nullptr;
    if (req->cmdargp && req->cmdargp->enc)
        req->cmdargp->enc(req, &chain);
    cmddata_free(chain);
}

// The node has no client left: the items lose its reference, its encoder hears of it, and the
// node (and an empty block) go. Returns true when the block was freed too.
bool drop_node(ClientReqDataQueue_t* b, CmdString_t* n, const ClientReqData_t* who, int len,
               const uint8_t* framed)
{
    if (len > 0)
        sub_refcount_from_tallybuf(len, framed);
    if (n->enc) {
        static ClientReqData_t req;
        static CmdArg_t row;
        memset(&req, 0, sizeof req);
        memset(&row, 0, sizeof row);
        row.cmd1 = n->cmd1;
        row.cmd2 = n->cmd2;
        row.enc = n->enc;
        row.scvindex = -1;
        req.cmdargp = &row;
        req.cmdid = CMD_UNSUBSCRIBED;
        req.cid = who ? who->cid : 0;
        req.ea = who ? who->ea : n->ea;
        req.fxu_chinfo = who ? who->fxu_chinfo : n->fxu_chinfo;
        req.fxu_sendcm = who ? who->fxu_sendcm : n->fxu_sendcm;
        req.sendhostinfo = who ? who->sendhostinfo : n->sendhostinfo;
        req.hostinfo = who ? who->hostinfo : n->hostinfo;
        req.num_arg1 = n->num_arg1;
        req.num_arg2 = n->num_arg2;
        ifd_strncpy(req.arg, n->strp, sizeof req.arg);
        call_encoder(&req);
    }
    CmdString_t** at = &b->strp;
    while (*at && *at != n)
        at = &(*at)->next;
    if (*at)
        *at = n->next;
    count_node(b, n->dec, -1);
    ++gNodeMoves;
    path_remove(b, n);
    forget_sent(n);
    ifd_free(n);
    if (!b->strp) {
        free_block(b);
        return true;
    }
    reclass(b);
    return false;
}

// One-shot countdown of a node; true when the block went with it.
bool oneshot_countdown(ClientReqDataQueue_t* b, CmdString_t* n, bool* node_gone)
{
    *node_gone = false;
    for (int c = 0; c < 32 && n->oneshot; ++c) {
        uint32_t bit = 1u << c;
        if (!(n->oneshot & bit))
            continue;
        set_oneshot(n, n->oneshot & ~bit);
        n->cid &= ~bit;
        if (n->cid == 0) {
            ClientReqData_t who;
            memset(&who, 0, sizeof who);
            who.cid = c;
            who.ea = n->ea;
            who.fxu_chinfo = n->fxu_chinfo;
            who.fxu_sendcm = n->fxu_sendcm;
            who.sendhostinfo = n->sendhostinfo;
            who.hostinfo = n->hostinfo;
            *node_gone = true;
            return drop_node(b, n, &who, b->length, b->cmd_array);
        }
    }
    return false;
}

// Decoder calls of every pass so far.
uint64_t gDecoderCalls = 0;

// Client writes so far, and each client's count at its last write.
uint64_t gWrites = 0;
uint64_t gWroteAt[32];

// The clients of the node that a value is for: all of them when it is not the value of the
// node's last line; else those the node owes a line (new subscribers, "get" and "read", one-shot
// requests) and those that wrote since that line. Every value while TallyMode asks for all, and
// every value of a node whose values may be events (`quiet` false).
uint32_t recipients(const CmdString_t* n, bool quiet, const char* value, size_t lv)
{
    if (!quiet || TallyMode || !holds(n, value, lv))
        return n->cid;
    uint32_t to = (n->due | n->oneshot) & n->cid;
    if (gWrites != n->sent_writes)
        for (int c = 0; c < 32; ++c)
            if ((n->cid & (1u << c)) && gWroteAt[c] > n->sent_writes)
                to |= 1u << c;
    return to;
}

// Keeps the value of the line that went to `to` (only where later repeats are held back).
void note_sent(CmdString_t* n, bool quiet, const char* value, size_t lv, uint32_t to)
{
    n->due &= ~to;
    n->sent_writes = gWrites;
    if (!quiet || holds(n, value, lv))
        return;
    forget_sent(n);
    char* at = n->sent_in;
    if (lv > sizeof n->sent_in)
        at = n->sent_heap = (char*)ifd_malloc_raw(lv);
    memcpy(at, value, lv);
    n->sent_len = (uint16_t)lv;
}

// Queues "path" "value" CR LF to the node's clients that the value is for: the line is written
// once, in place in the pass's chunk, and its bytes are shared by every client's queue (the lines
// of the pass for the same clients go into their queues together).
void queue_line(const Block* b, CmdString_t* n, const char* value)
{
    size_t lp = strnlen(n->strp, REQ_ARG_SIZE), lv = strnlen(value, TALLY_VALUE_SIZE - 1);
    const bool quiet = b->analog || is_state(n->dec);
    const uint32_t to = recipients(n, quiet, value, lv);
    if (!to)
        return;
    note_sent(n, quiet, value, lv, to);
    const int len = (int)(lp + lv + 2);
    char* line = sendq_line_room(len);
    memcpy(line, n->strp, lp);
    memcpy(line + lp, value, lv);
    line[lp + lv] = '\r';
    line[lp + lv + 1] = '\n';
    ifd_queue_clients_line(to, sendq_line_done(len));
}
}  // namespace

int calculate_cs(int len, const uint8_t* bytes, uint32_t* sum)
{
    uint32_t s = 0;
    for (int i = 0; i < len; ++i)
        s += bytes[i];
    *sum = s;
    return 0;
}

int add_refcount_to_tallybuf(int len, const uint8_t* framed)
{
    walk_items(len, framed, ADD_REFCOUNT);
    return 0;
}

int sub_refcount_from_tallybuf(int len, const uint8_t* framed)
{
    walk_items(len, framed, SUB_REFCOUNT);
    return 0;
}

int sub_sendcount_from_tallybuf(int len, const uint8_t* framed)
{
    walk_items(len, framed, SUB_SENDCOUNT);
    return 0;
}

int add_to_cdmb(const ClientReqData_t* req, int len, const uint8_t* framed)
{
    if (len < 0 || len > CDMB_CMD_SIZE || req->cid < 0 || req->cid > 31)
        return -1;
    sync_epoch();
    uint32_t cs;
    calculate_cs(len, framed, &cs);
    const uint32_t bit = 1u << req->cid;
    const bool once = req->cmdid == CMD_GET || req->cmdid == CMD_READ;
    // One block a distinct read: the index finds it by its bytes.
    Block* b = block_of_read(framed, (size_t)len);
    CmdString_t* n = nullptr;
    bool fresh = false;
    if (b) {
        n = find_node(b, std::string_view(req->arg, strnlen(req->arg, sizeof req->arg)));
        if (n) {
            if (once && !(n->cid & bit)) {
                set_oneshot(n, n->oneshot | bit);
                wait_oneshot(b, n);
                reclass(b);
            }
            if (req->cmdid == CMD_ADD)
                set_oneshot(n, n->oneshot & ~bit);
            n->cid |= bit;
            n->due |= bit;  // the answer to the read the caller queues is the client's
            take_scvindex(b, req->cmdargp);
            return 0;
        }
    } else {
        // Only the read's own bytes (a little more, so that a reader of the length word of an
        // empty read stays inside the block).
        size_t room = (size_t)len < 4 ? 4 : (size_t)len;
        b = (ClientReqDataQueue_t*)ifd_malloc(offsetof(ClientReqDataQueue_t, cmd_array) + room);
        fresh = true;
        if (len > 0)  // an empty read may come without bytes
            memcpy(b->cmd_array, framed, (size_t)len);
        b->cmd_cs = cs;
        b->length = (uint16_t)len;
        b->needrefresh = req->needrefresh;
        b->scvindex = req->cmdargp ? req->cmdargp->scvindex : -1;
        b->seq = ++gSeq;
        if (b->scvindex != -1) {
            ++Clientdmb_analogcnt;
            gAnalog.insert(b);
        }
        b->prev = gTail;
        if (gTail)
            gTail->next = b;
        else
            Clientdmb = b;
        gTail = b;
        read_add(b);
    }
    n = new_node(b, req);
    n->cid = bit;
    n->due = bit;
    if (once) {
        set_oneshot(n, bit);
        wait_oneshot(b, n);
    }
    take_scvindex(b, req->cmdargp);
    if (len > 0) {
        if (fresh) {
            HeadCapture cap;
            walk_items(len, framed, ADD_REFCOUNT, &cap);
            keep_heads(b, cap);
            index_heads(b);
        } else {
            add_refcount_to_tallybuf(len, framed);
        }
    }
    reclass(b);
    if (req->cmdargp && req->cmdargp->enc) {
        static ClientReqData_t copy;
        static CmdArg_t row;
        copy = *req;
        row = *req->cmdargp;
        copy.cmdargp = &row;
        copy.cmdid = CMD_SUBSCRIBED;
        call_encoder(&copy);
    }
    show_cdmb_info();
    return 0;
}

int remove_from_cdmb(const ClientReqData_t* req, int len, const uint8_t* framed)
{
    if (!Clientdmb)
        return -1;
    if (req->cid < 0 || req->cid > 31)
        return -1;
    sync_epoch();
    const uint32_t bit = 1u << req->cid;
    if (!req->cmdargp) {
        for (ClientReqDataQueue_t* b = Clientdmb; b;) {
            ClientReqDataQueue_t* nb = b->next;
            for (CmdString_t* n = b->strp; n;) {
                CmdString_t* nn = n->next;
                n->cid &= ~bit;
                set_oneshot(n, n->oneshot & ~bit);
                if (n->cid == 0 && drop_node(b, n, req, b->length, b->cmd_array))
                    break;
                n = nn;
            }
            b = nb;
        }
        return 0;
    }
    // The nodes of the path text, in block order: the first one left without a client goes.
    PathEntry* first = path_first(std::string_view(req->arg, strnlen(req->arg, sizeof req->arg)));
    for (CmdString_t* n = first ? first->n : nullptr; n; n = n->same) {
        Block* b = n->blk;
        n->cid &= ~bit;
        set_oneshot(n, n->oneshot & ~bit);
        if (n->cid == 0) {
            drop_node(b, n, req, len, framed);
            return 0;
        }
    }
    Log_Output(0, kRemoveModule, "remove_from_cdmb: could not found same queue.");
    return -1;
}

namespace {
void take(Block* b)
{
    if (b->stamp == gPassNo)
        return;
    b->stamp = gPassNo;
    gTake.push_back(b);
}

// gTake from `first` on in list order, when the part before `added` already is.
void merge_taken(size_t first, size_t added)
{
    if (gTake.size() == added)
        return;
    // The blocks of marks that came in list order (a run of notices of one list, mostly) are
    // in order already: neither the sort nor the merge (and its buffer) is needed.
    const auto from = gTake.begin() + (long)added;
    if (!std::is_sorted(from, gTake.end(), BySeq()))
        std::sort(from, gTake.end(), BySeq());
    if ((long)added > (long)first && BySeq()(*from, *(from - 1)))
        std::inplace_merge(gTake.begin() + (long)first, from, gTake.end(), BySeq());
}

// Heads marked by the decoders of this pass from `from` on: their blocks after the one being
// visited are visited in this pass too, in list order (the ones before it at the next pass,
// their heads staying marked).
void take_late(size_t at, size_t from)
{
    const uint64_t after = gTake[at]->seq;
    const size_t old = gTake.size();
    for (size_t k = from; k < gChanged.size(); ++k)
        head_blocks(gChanged[k], [&](Block* b) {
            if (b->seq > after)
                take(b);
        });
    merge_taken(at + 1, old);
}

// After a pass the changed list keeps the heads that are still marked (a node that did not send
// leaves its count up, and the read is decoded again next time, as a walk of every block would).
void keep_marked()
{
    sync_epoch();
    gQueued.clear();
    size_t kept = 0;
    for (const BufHead_t* h : gChanged) {
        // A head no block reads any more may be gone too: it is not looked at.
        if (!head_read(h) || !(h->flag & BUFHEAD_NEEDSEND) || is_queued(h))
            continue;
        gQueued.insert(QueuedEntry{h});
        gChanged[kept++] = h;
    }
    gChanged.resize(kept);
}


// How the pass in progress may pass over nodes: whether it may at all, and the sources that moved.
bool gPassOver = false;
uint64_t gPassMoved = 0;

// A block decoded for some of its nodes passes over the others that cannot give anything new, as
// a block of them alone would be: a gated node while none of the block's items is marked, a
// counted node while its sources stood still. A node with a one-shot request is decoded unless
// it is a counted one (the request waits on its sources).
// Only a block of mixed classes, or one a one-shot request waits on, can hold such nodes (the
// others are decoded or passed over whole).
struct QuietNodes {
    const Block* b;
    bool mixed = gPassOver && b->nodes > b->ungated &&
                 (b->ungated || b->dec_failed || b->oneshot_maybe ||
                  (b->counted && b->counted < b->nodes));
    int marked = -1;  // whether an item of the block is marked, once asked (-1 not yet)
    bool quiet(const CmdString_t* n)
    {
        if (!mixed)
            return false;
        if (const CountedDecoder* c = counted_entry(n->dec))
            return !b->count_due && !(gPassMoved >> c->source & 1);
        if (n->oneshot)
            return false;
        if (!is_gated(n->dec))
            return false;
        if (marked < 0) {
            const bool heads = b->nheads && b->reported && b->heads_epoch == gMirrorEpoch;
            marked = !heads || (b->nheads == 1 ? (b->head1->flag & BUFHEAD_NEEDSEND) != 0 : any_marked(b));
        }
        return !marked;
    }
};

// A node of the block gave a value: every item of its read has one subscriber fewer to send to.
// A read of switcher items whose kept heads are still valid takes them down here, each once, as
// the walk through the switchers' mirror would (whose only other work, at trace level, is its
// trace lines); any other read goes through the mirrors.
void sendcount_down(Block* b)
{
    if (b->reported == kHeadsTakenDirect && b->heads_epoch == gMirrorEpoch &&
        log_get_loglevel() > 0 && !Log_Keeps(0)) {
        for (uint16_t i = 0; i < b->nheads; ++i)
            bufhead_sent(head_at(b, i));
        return;
    }
    sub_sendcount_from_tallybuf(b->length, b->cmd_array);
}

// One block of the pass: every node's decoder in order, its line to the node's clients.
void decode_block(Block* b)
{
    if (!b->strp) {
        Log_Output(3, kTallyModule,
                   "read_tallydata: No strp available, Invalid ClientReqDataQueue_t must be refered.");
        return;
    }
    bool block_gone = false, failed = false;
    QuietNodes quiet{b};
    for (CmdString_t* n = b->strp; n && !block_gone;) {
        CmdString_t* nn = n->next;
        if (n->dec && quiet.quiet(n)) {
            n = nn;
            continue;
        }
        if (!n->dec) {
            Log_Output(3, kTallyModule,
                       "read_tallydata: No [decfunc] available, Invalid CmdString_t must be refered.");
            n = nn;
            continue;
        }
        gValue[0] = '\0';
        ++gDecoderCalls;
        int r = n->dec(b, n, gValue, sizeof gValue);
        gValue[sizeof gValue - 1] = '\0';
        bool countdown = false;
        if (r == 1 && gValue[0]) {
            countdown = true;
        } else if (r == -1) {
            Log_Output(0, kTallyModule, "read_tallydata: Sorry, Not supported yet.");
            countdown = true;
            // A counted decoder fails on its source's state: it is tried again once that moves.
            failed = failed || !is_counted(n->dec);
        } else if (gValue[0]) {
            sendcount_down(b);
            queue_line(b, n, gValue);
            countdown = true;
        }
        if (countdown && n->oneshot) {
            bool node_gone;
            block_gone = oneshot_countdown(b, n, &node_gone);
        }
        n = nn;
    }
    if (!block_gone)
        b->count_due = 0;
    if (!block_gone && b->dec_failed != (uint8_t)failed) {
        b->dec_failed = failed;
        reclass(b);
    }
}
}  // namespace

int read_tallydata()
{
    uint32_t vd = gPnl_VdCount;
    int interval = InitInfo.ReadTallyDataInterval;
    if (interval >= 1) {
        if (vd == gTallyLastVd)
            return 0;
        if (vd > gTallyLastVd && vd - gTallyLastVd < (uint32_t)interval)
            return 0;
    }
    gTallyLastVd = vd;
    sync_epoch();
    // Every decoder runs while TallyMode asks for every value, and at trace level, where the
    // decoders' reads are logged.
    const bool may_pass_over = !TallyMode && log_get_loglevel() > 0;
    // What the pass visits, in list order: every block, or the looked-at ones and those of the
    // heads marked since the last pass. The blocks of neither are exactly those that
    // block_unchanged passes over.
    // The blocks of counted decoders join while any source's count moved since the last pass
    // (a change during the pass moves it again for the next one).
    ++gPassNo;
    gTake.clear();
    const uint64_t sources_moved = sources_moved_since();
    const bool take_counted = sources_moved || gCountedJoined;
    gPassOver = may_pass_over;
    gPassMoved = sources_moved;
    gCountedJoined = false;
    if (!may_pass_over) {
        for (Block* b = Clientdmb; b; b = b->next)
            take(b);
    } else {
        for (Block* b = gLooked.head; b; b = b->lnext)
            take(b);
        size_t sorted = gTake.size();
        if (take_counted) {
            for (Block* b = gCounted.head; b; b = b->cnext)
                take(b);
            merge_taken(0, sorted);
            sorted = gTake.size();
        }
        for (const BufHead_t* h : gChanged)
            head_blocks(h, take);
        merge_taken(0, sorted);
    }
    // A decoder may end a one-shot request and with it the block: blocks that leave the list
    // are freed after the pass, and passed over until then. A decoder that cannot decode what a
    // block reads says so once, not once a VD.
    LogOnceScope once;
    gInPass = true;
    size_t seen = gChanged.size();
    for (size_t i = 0; i < gTake.size(); ++i) {
        Block* b = gTake[i];
        if (b->gone || (may_pass_over && block_unchanged(b, sources_moved)))
            continue;
        decode_block(b);
        if (may_pass_over && gChanged.size() > seen) {
            take_late(i, seen);
            seen = gChanged.size();
        }
    }
    gInPass = false;
    sendq_lines_flush();
    for (Block* b : gGone) {
        free_heads(b);
        ifd_free(b);
    }
    gGone.clear();
    keep_marked();
    return 0;
}

namespace {
// The blocks the poll re-reads: those whose first node waits for no one-shot answer. Each
// block's mark and their count are taken again only after the chain or a node moved, so that
// an idle VD's poll reads the plan alone, not the blocks and nodes it passes.
int gPollable = 0;
uint64_t gPollableMoves = ~0ull, gPollableMade = ~0ull;

int pollable_blocks()
{
    if (gPollableMoves != gNodeMoves || gPollableMade != gPollMadeAt) {
        gPollable = 0;
        for (PollBlock& p : gPollBlocks) {
            p.pollable = p.b->strp && p.b->strp->oneshot == 0;
            gPollable += p.pollable ? 1 : 0;
        }
        gPollableMoves = gNodeMoves;
        gPollableMade = gPollMadeAt;
    }
    return gPollable;
}
}  // namespace

int read_analogdata()
{
    if (!InitInfo.AnalogDataPolling || !Clientdmb || Clientdmb_analogcnt == 0)
        return 0;
    uint32_t vd = gPnl_VdCount;
    if (vd == gAnalogLastVd)
        return 0;
    // The pace follows the blocks a poll can re-read: a block whose read still waits for its
    // one-shot answer is passed over, and counted it would have the few others re-read every VD
    // (hundreds of a page's reads outstanding, or never answered, left one item read 59 times
    // a second).
    make_poll_rereads();
    const int count = pollable_blocks();
    if (count == 0)
        return 0;
    int step = InitInfo.AnalogDataPollingAdjustCmd;
    int waitmax = InitInfo.AnalogDataPollingWaitVdMax;
    int blocks;
    if (step > 0 && count < step) {
        int wait = count < waitmax ? step / count : 1;
        if (wait > waitmax)
            wait = waitmax;
        if (vd > gAnalogLastVd && vd - gAnalogLastVd < (uint32_t)wait)
            return 0;
        blocks = 1;
    } else {
        blocks = step > 0 ? count / step + 1 : InitInfo.AnalogDataPollingCmdNum;
    }
    gAnalogLastVd = vd;
    // From the first analog block after the last one taken on (the others are passed over), or
    // from the chain's head after the list's end; the plan's blocks are in list order.
    size_t at = (size_t)(std::upper_bound(gPollBlocks.begin(), gPollBlocks.end(), gAnalogAfter,
                                          [](uint64_t seq, const PollBlock& p) { return seq < p.b->seq; }) -
                         gPollBlocks.begin());
    int taken = 0;
    Block* last = nullptr;
    for (; at < gPollBlocks.size() && taken < blocks; ++at) {
        const PollBlock& p = gPollBlocks[at];
        if (p.pollable) {
            const size_t end = at + 1 < gPollBlocks.size() ? gPollBlocks[at + 1].first
                                                           : gPollPlan.items.size();
            sendpace_queue_planned(p.b->cmd_array, gPollPlan, p.first, end - p.first, p.illegal);
            ++taken;
            last = p.b;
        }
    }
    if (taken < blocks)
        gAnalogAfter = 0;
    else if (last)
        // After the list's last block the next poll starts at its head.
        gAnalogAfter = last->next ? last->seq : 0;
    return 0;
}

int show_cdmb_info()
{
    // Every block's sum and length go to the log at level 0; its bytes, its nodes and its
    // counters only when the daemon's log level is 0 or lower.
    const bool all = log_get_loglevel() <= 0;
    int i = 0;
    for (ClientReqDataQueue_t* b = Clientdmb; b; b = b->next, ++i) {
        // A log that keeps none of these lines ends the dump: it runs on every subscription.
        if (Log_Output(0, kShowModule, "show_cdmb_info: Clientdmb[%d]->cmd_cs         = 0x%08lX",
                       i, (unsigned long)b->cmd_cs) != 0)
            return 0;
        Log_Output(0, kShowModule, "show_cdmb_info: Clientdmb[%d]->length         = %u", i,
                   b->length);
        if (!all)
            continue;
        ifd_log_dump(0, kShowModule, "show_cdmb_info: cmd_array = ", b->cmd_array, b->length);
        for (CmdString_t* n = b->strp; n; n = n->next)
            Log_Output(0, kShowModule, "show_cdmb_info: strp = [%s], cid = 0x%08lX", n->strp,
                       (unsigned long)n->cid);
        Log_Output(0, kShowModule, "show_cdmb_info: needrefresh = %u, needread = %u, scvindex = %d",
                   b->needrefresh, b->needread, b->scvindex);
    }
    return 0;
}

void bufhead_marked(BufHead_t* h)
{
    if (gByHead.count == 0)
        return;
    sync_epoch();
    queue_head(h);
}

void tally_register_gated_decoder(CmdDecFunc dec, bool (*answers_unmarked)())
{
    if (!dec || in_set(gated_decoders(), dec))
        return;
    gated_decoders().push_back(dec);
    if (answers_unmarked)
        gated_unless().push_back(GatedUnless{dec, answers_unmarked});
}

TallyGatedDecoders::TallyGatedDecoders(std::initializer_list<CmdDecFunc> decs,
                                       bool (*answers_unmarked)())
{
    for (CmdDecFunc d : decs)
        tally_register_gated_decoder(d, answers_unmarked);
}

void tally_register_state_decoder(CmdDecFunc dec) { add_to_set(state_decoders(), dec); }

void tally_register_counted_decoder(CmdDecFunc dec, TallySourceCount count)
{
    if (!dec || !count || is_counted(dec))
        return;
    std::vector<TallySourceCount>& counts = source_counts();
    size_t i = 0;
    while (i < counts.size() && counts[i] != count)
        ++i;
    if (i == 64)
        return;  // the pass keeps a bit a source; a decoder beyond is never passed over
    if (i == counts.size())
        counts.push_back(count);
    counted_decoders().push_back(CountedDecoder{dec, (uint8_t)i});
}

TallyCountedDecoders::TallyCountedDecoders(TallySourceCount count,
                                           std::initializer_list<CmdDecFunc> decs)
{
    for (CmdDecFunc d : decs)
        tally_register_counted_decoder(d, count);
}

TallyStateDecoders::TallyStateDecoders(std::initializer_list<CmdDecFunc> decs)
{
    for (CmdDecFunc d : decs)
        tally_register_state_decoder(d);
}

void ifd_register_client_bitmap(uint32_t* bitmap)
{
    for (uint32_t* b : bitmaps())
        if (b == bitmap)
            return;
    bitmaps().push_back(bitmap);
}

void subscribe_forget_client(int cid)
{
    if (cid < 0 || cid > 31)
        return;
    ClientReqData_t req;
    memset(&req, 0, sizeof req);
    req.cid = cid;
    remove_from_cdmb(&req, 0, nullptr);
    for (uint32_t* b : bitmaps())
        *b &= ~(1u << cid);
    gWroteAt[cid] = 0;
}

void subscribe_client_wrote(int cid)
{
    if (cid < 0 || cid > 31)
        return;
    gWroteAt[cid] = ++gWrites;
}

void subscribe_clear_all()
{
    gByPath.clear();
    while (Clientdmb) {
        ClientReqDataQueue_t* b = Clientdmb;
        while (b->strp) {
            CmdString_t* n = b->strp;
            b->strp = n->next;
            ++gNodeMoves;
            forget_sent(n);
            ifd_free(n);
        }
        free_block(b);
    }
    Clientdmb_analogcnt = 0;
    gTallyLastVd = gAnalogLastVd = 0;
    gAnalogAfter = 0;
    gByHead.clear();
    gChanged.clear();
    gQueued.clear();
}

uint64_t tally_decoder_calls() { return gDecoderCalls; }

int subscribe_block_count()
{
    int n = 0;
    for (ClientReqDataQueue_t* b = Clientdmb; b; b = b->next)
        ++n;
    return n;
}

int subscribe_replace_read(ClientReqDataQueue_t* b, int len, const uint8_t* framed)
{
    if (!b || b->gone || gInPass || len < 0 || len > CDMB_CMD_SIZE)
        return -1;
    if (len == b->length && (len == 0 || memcmp(b->cmd_array, framed, (size_t)len) == 0))
        return 0;
    sync_epoch();
    // The block leaves every index under its old read, and its items lose its nodes' references.
    read_remove(b);
    unindex_heads(b);
    gLooked.remove(b);
    gCounted.remove(b);
    gAnalog.remove(b);
    int nodes = 0;
    for (CmdString_t* n = b->strp; n; n = n->next, ++nodes) {
        path_remove(b, n);
        if (b->length > 0)
            sub_refcount_from_tallybuf(b->length, b->cmd_array);
    }
    // A block holds only its read's bytes: the new read takes a new block in the old one's place.
    size_t room = (size_t)len < 4 ? 4 : (size_t)len;
    Block* nb = (Block*)ifd_malloc(offsetof(ClientReqDataQueue_t, cmd_array) + room);
    memcpy(nb, b, offsetof(ClientReqDataQueue_t, cmd_array));
    if (len > 0)
        memcpy(nb->cmd_array, framed, (size_t)len);
    nb->length = (uint16_t)len;
    calculate_cs(len, framed, &nb->cmd_cs);
    nb->heads = nullptr;
    nb->nheads = 0;
    nb->heads_epoch = 0;
    nb->reported = 0;
    if (nb->prev)
        nb->prev->next = nb;
    else
        Clientdmb = nb;
    if (nb->next)
        nb->next->prev = nb;
    else
        gTail = nb;
    free_heads(b);
    ifd_free(b);
    read_add(nb);
    for (int i = 0; i < nodes && len > 0; ++i) {
        if (i == 0) {
            HeadCapture cap;
            walk_items(len, framed, ADD_REFCOUNT, &cap);
            keep_heads(nb, cap);
            index_heads(nb);
        } else {
            add_refcount_to_tallybuf(len, framed);
        }
    }
    for (CmdString_t* n = nb->strp; n; n = n->next)
        path_add(nb, n);
    if (nb->scvindex != -1)
        gAnalog.insert(nb);
    reclass(nb);
    return 0;
}
