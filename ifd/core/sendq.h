#pragma once
// Send queues. Nothing is written to a socket where it is produced: producers append nodes and
// one write pass at the end of each wake-up (send_command) offers them to the sockets.
// This holds the client queues (text, binary, plug-in editor) and the heads of the panel and
// processor queues; the paced panel and processor writes join them with the send-queue layer.
#include <sys/select.h>

#include <cstdint>

struct SOCK_SET;

// The lines of the tally pass, formatted once into chunks that every subscriber's queue shares:
// a client's node holds a run of its lines that lie together in one chunk (the lines of one pass
// for a client that gets them all are one node and leave in one write). A chunk lives while a node
// holds part of it. One small chunk is kept and filled again once no node holds it; the larger
// ones a pass of many lines needs are mapped pages of their own, handed back to the system as
// soon as no node holds them, so that an idle daemon keeps no pass's worth of text.
struct SendShared {
    int32_t refs;    // nodes holding part of it
    int32_t size;    // bytes of text
    int32_t used;
    int32_t mapped;  // 1: pages of its own (unmapped when freed), 0: a heap block
    char text[1];
};
// One line in a chunk: `length` bytes at `text`.
struct SendLine {
    SendShared* chunk;
    char* text;
    int32_t length;
};

struct SendQueueNode {
    SendQueueNode* prev;
    SendQueueNode* next;
    int32_t length;      // bytes still to write
    int32_t counted;     // bytes of this node in its queue's byte count
    char* data;          // heap bytes (ifd_malloc); text clients: a terminated text
    SendShared* shared;  // when set, data points into it (not terminated) and is not the node's own
    int32_t reread;      // 1: a periodic re-read, counted in the log rather than dumped;
                         // SENDQ_OWN_REREAD: besides, its link's own node for them (below)
    int32_t lines;       // the lines the node holds (a run of shared lines; 1 for any other)
};

// Nodes come from slabs of their own queue, not one heap block each: replies and the runs of the
// tally pass's lines make a node or two per client each pass, and a client's nodes lying together
// keep the write pass's walk cheap.
// A queue's first slab is small and the only one an empty queue keeps: a pass gives a client a
// node or two, so 31 clients hold a few KB between bursts; a burst takes full slabs, given back
// once the queue is empty again.
enum { SENDQ_FIRST_SLAB_NODES = 4, SENDQ_SLAB_NODES = 64, SENDQ_KEEP_SLABS = 1 };
struct SendQueueSlab;

struct SendQueue {
    SendQueueNode* head;
    SendQueueNode* tail;
    int32_t nodes;  // lines queued: a node of several shared lines counts each
    int32_t linked; // nodes in the list (a run of lines is one)
    int64_t bytes;  // bytes of the nodes queued through the queueing functions
    // Node memory: slabs (the first of SENDQ_FIRST_SLAB_NODES nodes, the others of
    // SENDQ_SLAB_NODES; at most SENDQ_KEEP_SLABS kept once the queue is empty), the slab and
    // slot the next fresh node comes from, and nodes given back since the queue was last empty.
    SendQueueSlab* slabs;
    SendQueueSlab* fill;
    int32_t fill_at;
    int32_t nslabs;
    SendQueueNode* spare;
    int32_t shared_nodes;  // nodes holding part of a chunk
};

enum { SENDQ_CLIENTS = 32 };
// The bounds of a client's queue. The soft bound is in lines (`nodes`) and bytes; the hard bound
// in the memory the queue holds: its bytes, and the nodes in its list (a run of lines from one
// pass is one node, so a reader behind by many passes holds a node a pass). A client over the
// hard bound is dropped at once. A client over the soft bound may stay over it for
// CLIENT_SENDQ_SOFT_MS while it keeps taking bytes (a reader that lags behind a burst catches up);
// it is dropped when it is still over at the end of that time, or when it takes nothing for
// CLIENT_SENDQ_STALL_MS while over (a reader that has stopped). Either way its queue never takes
// the daemon's memory.
enum { CLIENT_SENDQ_SOFT_NODES = 32768, CLIENT_SENDQ_HARD_NODES = 131072 };
enum { CLIENT_SENDQ_SOFT_BYTES = 8 << 20, CLIENT_SENDQ_HARD_BYTES = 32 << 20 };
enum { CLIENT_SENDQ_SOFT_MS = 10000, CLIENT_SENDQ_STALL_MS = 2000 };
// At most this many nodes and bytes leave in one write call to a client.
enum { CLIENT_WRITE_MAX_IOV = 1024, CLIENT_WRITE_MAX_BYTES = 256 << 10 };

extern SendQueue Clientsendqueue[SENDQ_CLIENTS];
extern SendQueue BinClientsendqueue[SENDQ_CLIENTS];
extern SendQueue PIEsendqueue[SENDQ_CLIENTS];
extern SendQueue Panelsendqueue, InitPanelsendqueue, Procsendqueue, InitProcsendqueue;

// Appends an empty node at the tail of q (zero-filled); unlinks a node and frees it with its
// data.
SendQueueNode* sendq_append(SendQueue* q);
void sendq_unlink_free(SendQueue* q, SendQueueNode* n);
// A paced link's own node for the poll's periodic re-reads: not the pool's, its data the link's
// and kept for the next time. It joins the queue's tail holding no line (its `lines` are what
// its holder adds, each counted in `nodes` too); sendq_unlink_free takes it out, empty.
enum { SENDQ_OWN_REREAD = 2 };
void sendq_link_own(SendQueue* q, SendQueueNode* n);

// Appends an empty node to the client's queue; the caller sets length and data. Null for a cid
// outside 0 to 31.
SendQueueNode* alloc_client_sendqueue(int cid);
SendQueueNode* alloc_binclient_sendqueue(int cid);
SendQueueNode* alloc_pie_sendqueue(int pie);
// Queues a copy of len bytes of text (terminated) to text client cid; 0 or -1.
int ifd_queue_client_text(int cid, const char* text, int len);
// Copies a line of len bytes into the current chunk; queue it with ifd_queue_client_line to any
// number of clients, right after (the next line made may take the chunk's place).
SendLine sendq_line_make(const char* text, int len);
// The same without the copy: room for a line of at most len bytes in the current chunk, which
// the caller writes in place and then takes with sendq_line_done (with its own length, at most
// len). Nothing else may make a line in between.
char* sendq_line_room(int len);
SendLine sendq_line_done(int len);
// The line at the end of text client cid's queue: joins the last node when it ends where the line
// begins, else a new node holds it; 0 or -1.
int ifd_queue_client_line(int cid, const SendLine& line);
// The line to every text client of `to` (bit c: client c). Lines made one after the other for the
// same clients lie together in their chunk: they gather into one run, and each client's queue
// takes the run at once (one node, or the growth of its last) when anything else is queued to a
// text client, at a write pass, or at sendq_lines_flush. A client's lines keep their order.
void ifd_queue_clients_line(uint32_t to, const SendLine& line);
// Every client's queue takes the run gathered so far (the tally pass ends with it, so that its
// lines are in the queues once it returns).
void sendq_lines_flush();
// Queues a copy of len bytes to binary client cid; 0 or -1.
int ifd_queue_binclient_bytes(int cid, const uint8_t* bytes, int len);
// Queues a copy of len bytes to plug-in editor pie; 0 or -1.
int ifd_queue_pie_bytes(int pie, const uint8_t* bytes, int len);

// One write pass over every queue; 0.
int send_command(SOCK_SET* ss);
int send_client_command(SOCK_SET* ss);
int send_bin_command(SOCK_SET* ss);
int send_pie_command(SOCK_SET* ss);
// The client queues (of every kind) the write passes have written from since the start: a queue
// with nothing in it is passed over.
uint64_t sendq_queues_written();

// Text client lines that a write pass could not hand to the client's socket (it was full: the
// client reads slower than its lines come), each counted the first pass it waited; and lines that
// went unsent with a client dropped over its queue bound. Since the start; readable from another
// thread (the fan-out bench).
struct SendHeldLines {
    uint64_t waited;
    uint64_t dropped;
};
SendHeldLines sendq_held_lines();

// Adds to wr every client socket whose queue kept lines at its last write pass (its socket was
// full), so that the loop wakes as soon as one can take more; returns the highest descriptor
// added, or maxfd when none was.
int sendq_watch_full_sockets(const SOCK_SET* ss, fd_set* wr, int maxfd);
// Tests only: the clock of the queue bounds' times (milliseconds); null is the monotonic clock.
void sendq_set_clock(long long (*now_ms)());

void sendq_free_all(SendQueue* q);
void remove_all_client_sendqueue(int cid);
void remove_all_binclient_sendqueue(int cid);
void remove_all_pie_sendqueue(int pie);
void remove_all_panel_sendqueue();
void remove_all_proc_sendqueue();
// Drops every panel and processor send queue.
void initial_panel_sendqueue();
