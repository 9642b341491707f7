#pragma once
// Send queues. Nothing is written to a socket where it is produced: producers append nodes and
// one write pass at the end of each wake-up (send_command) offers them to the sockets.
// This holds the client queues (text, binary, plug-in editor) and the heads of the panel and
// processor queues; the paced panel and processor writes join them with the send-queue layer.
#include <cstdint>

struct SOCK_SET;

// One line's bytes handed to several queues at once (the tally pass formats a line once for
// all the subscribers of a path); the last node that lets go of it frees it.
struct SendShared {
    int32_t refs;
    int32_t length;
    char text[1];  // length bytes and a terminator
};

struct SendQueueNode {
    SendQueueNode* prev;
    SendQueueNode* next;
    int32_t length;      // bytes still to write
    int32_t counted;     // bytes of this node in its queue's byte count
    char* data;          // heap bytes (ifd_malloc); text clients: a terminated text
    SendShared* shared;  // when set, data points into it and is not the node's own
    int32_t reread;      // 1: a periodic re-read, counted in the log rather than dumped
};

// Nodes come from slabs of their own queue, not one heap block each: the tally pass makes a node
// per line per client, and a client's nodes lying together keep the write pass's walk cheap.
// An empty queue keeps one small slab: 31 clients hold a few KB between bursts, not tens.
enum { SENDQ_SLAB_NODES = 64, SENDQ_KEEP_SLABS = 1 };
struct SendQueueSlab;

struct SendQueue {
    SendQueueNode* head;
    SendQueueNode* tail;
    int32_t nodes;
    int64_t bytes;  // bytes of the nodes queued through the queueing functions
    // Node memory: slabs (at most SENDQ_KEEP_SLABS kept once the queue is empty), the slab and
    // slot the next fresh node comes from, and nodes given back since the queue was last empty.
    SendQueueSlab* slabs;
    SendQueueSlab* fill;
    int32_t fill_at;
    int32_t nslabs;
    SendQueueNode* spare;
};

enum { SENDQ_CLIENTS = 32 };
// A client whose queue grows past this many nodes, or this many bytes, is not reading: it is
// dropped rather than letting its queue take the daemon's memory.
enum { CLIENT_SENDQ_MAX_NODES = 32768 };
enum { CLIENT_SENDQ_MAX_BYTES = 8 << 20 };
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

// Appends an empty node to the client's queue; the caller sets length and data. Null for a cid
// outside 0 to 31.
SendQueueNode* alloc_client_sendqueue(int cid);
SendQueueNode* alloc_binclient_sendqueue(int cid);
SendQueueNode* alloc_pie_sendqueue(int pie);
// Queues a copy of len bytes of text (terminated) to text client cid; 0 or -1.
int ifd_queue_client_text(int cid, const char* text, int len);
// A shared line of len bytes (terminated) with no holder yet; queue it with
// ifd_queue_client_shared and let go of it with sendq_shared_release.
SendShared* sendq_shared_make(const char* text, int len);
// Appends a node holding the shared line to text client cid; 0 or -1.
int ifd_queue_client_shared(int cid, SendShared* line);
void sendq_shared_release(SendShared* line);
// Queues a copy of len bytes to binary client cid; 0 or -1.
int ifd_queue_binclient_bytes(int cid, const uint8_t* bytes, int len);
// Queues a copy of len bytes to plug-in editor pie; 0 or -1.
int ifd_queue_pie_bytes(int pie, const uint8_t* bytes, int len);

// One write pass over every queue; 0.
int send_command(SOCK_SET* ss);
int send_client_command(SOCK_SET* ss);
int send_bin_command(SOCK_SET* ss);
int send_pie_command(SOCK_SET* ss);

void sendq_free_all(SendQueue* q);
void remove_all_client_sendqueue(int cid);
void remove_all_binclient_sendqueue(int cid);
void remove_all_pie_sendqueue(int pie);
void remove_all_panel_sendqueue();
void remove_all_proc_sendqueue();
// Drops every panel and processor send queue.
void initial_panel_sendqueue();
