#pragma once
// The text (TCP 10001) and binary (TCP 10000) links to the daemon.
//
// Sending is deferred: Net_SendCommand and Net_SendBinCommand only queue a heap copy; the main
// loop writes the queues once a pass (Net_SendCommandQueue, Net_SendBinCommandQueue). Reads
// never wait. A link that is down is connected again from the next receive or send call, but
// at most once every NET_RETRY_MS, and a connect never holds the pass longer than
// NET_CONNECT_WAIT_MS: a slow peer finishes connecting over later passes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum {
    NET_TEXT_PORT = 10001,
    NET_BIN_PORT = 10000,
    NET_LINE_MAX = 1023,    // characters of a text line, with its line end
    NET_BIN_PAYLOAD_MAX = 1024,
    NET_BIN_LENGTH_MAX = 1039,  // largest length field accepted from the daemon
    NET_BIN_DAEMON_LENGTH_MAX = 2053,  // largest the daemon sends (2048 data bytes)
    NET_TEXT_PER_PASS = 33,
    NET_RETRY_MS = 500,
    NET_CONNECT_WAIT_MS = 3,
};

// The links, as the seams below name them.
enum NetLink { NET_TEXT = 1, NET_BIN = 2 };

// One queued line or frame. `length` counts the bytes still to write; `data` holds them from
// its start, with one spare byte for a terminator.
struct SendQueueNode {
    SendQueueNode* prev;
    SendQueueNode* next;
    int16_t length;
    char* data;
};

// Descriptors of the links, 0 while down.
extern int SockFD1, SockFD2;
// Freeze & Store mode, and "a freeze was sent in that mode" (the info module acts on it).
extern int GL_FreezeStore;
extern int GL_FreezeStore_Exec;

// Ignores SIGPIPE, connects both links to GL_ServerAddress, empties the receive buffers.
// Returns 0; a link that cannot connect stays down.
int Net_Init();
// Queues one text line (cut at its first line break and to NET_LINE_MAX with the LF), hands
// it to the menu macro recorder. Returns 0 (also when the node cannot be had: nothing queued).
int Net_SendCommand(const char* text);
int Net_SendCommandFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Queues one frame: length n + 7, command, value (little-endian), payload, 0xFFFF.
// Returns -1 for n outside 0..1024 (nothing queued), else 0.
int Net_SendBinCommand(int command, uint32_t value, const void* payload, int n);
// One complete line without its line end (valid until the next call), or null.
char* Net_ReceiveCommand();
// One complete frame from its length field on (valid until the next call), or null.
unsigned char* Net_ReceiveBinCommand();
// Writes up to 33 queued lines ("KW4WAIT#n" sleeps n ms instead). -1 when the link is down or
// a write fails (the node stays for the next call), else 0.
int Net_SendCommandQueue();
// Writes all queued frames; -1 when the link is down or a write fails, else 0.
int Net_SendBinCommandQueue();
// Closes both links, gives back every queued node and drops pending received bytes.
void Net_Shutdown();

// Bumped by every read or write of link bytes, every line or frame handed out and every link
// that comes up or goes down: while it stays put, nothing happened on the links.
uint32_t Net_Activity();
// Bumped by every write to a link that took bytes.
uint32_t Net_Writes();
// True while a complete line or frame already read waits for a later pass (more came than a
// pass takes): no descriptor would wake a wait for it.
bool Net_Pending();
// What a wait for the daemon wakes on: each link that is up (readable) or still connecting
// (writable). How many were written, at most room.
int Net_WaitFds(struct pollfd* out, int room);

// A daemon that comes back (restarted, say) knows nothing of what this program wrote to the
// one before it. True while the link is up on a connection that is not its first since
// Net_Init and something was written on an earlier connection after the last resend began;
// a resend still waiting whole in the queue goes to this connection and is not due again.
bool Net_ResendDue(int link);
// A resend of the link begins at the present end of its queue.
void Net_ResendMark(int link);

// Internal steps, open for tests: a connected descriptor or 0 (see netlink.cpp for the
// bounded wait); bytes read, 0 when nothing is ready or the peer closed, -1 when down.
int create_inet_connection(const char* address, int port);
int data_receive1(char* buffer, int room);
int data_receive2(char* buffer, int room);

// ---- What tests and fuzz targets see of the links.

// The queued text lines (with their LF) and frames, head first; the queue counts.
std::vector<std::string> Net_PeekTextQueue();
std::vector<std::string> Net_PeekBinQueue();
int Net_TextQueueCount();
int Net_BinQueueCount();
// Bytes that the link's receiver takes before its socket, as if read from it (a read still
// takes at most the buffer's free room, so the rest waits for the next read).
void Net_TestFeed(int link, const void* data, size_t n);
// Makes fd (one end of a socketpair, say) the link's connected socket; the link owns it.
void Net_TestAttach(int link, int fd);
// Off: a link that is down stays down (receivers and queue writers act as with no daemon).
void Net_TestSetAutoConnect(bool on);
// Replaces send() for both links (short and failing writes); null restores it.
typedef long (*NetWriteFn)(int link, int fd, const void* data, size_t n);
void Net_TestSetWriter(NetWriteFn fn);
// Net_Shutdown, then the seams back to their defaults and the retry throttle cleared.
void Net_TestReset();

// Every line queued for the text link, once queued (the menu macro recorder keeps them).
extern int (*Net_LineQueuedHook)(const char* line);
// The text link closed: the daemon's jobs on it will never answer.
extern void (*Net_TextLinkLostHook)();
