// The two links to the daemon: connection handling, receive framing and the send queues.
#include "base/netlink.h"
#include "base/hooks.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/clock.h"
#include "base/ini.h"
#include "base/page.h"
#include "util/alloc.h"
#include "util/log.h"

KW4_HOOK(Net_LineQueuedHook, int (*)(const char*));
KW4_HOOK(Net_TextLinkLostHook, void (*)());

int SockFD1 = 0, SockFD2 = 0;
int GL_FreezeStore = 0;
int GL_FreezeStore_Exec = 0;

namespace {

const int LOGMOD = 15;
const int RBUF_CHARS = 1024;
const int BBUF_SIZE = 8192;
// A connect still in progress after this long is given up and tried afresh.
const uint32_t PENDING_MAX_MS = 5000;

// Receive buffers. RBuf is kept NUL-terminated; RBufLen saves scanning it.
char RBuf[RBUF_CHARS + 1];
int RBufLen = 0;
// The rest of a line that was too long is dropped up to its line end.
bool RBufDiscard = false;
char RCmd[RBUF_CHARS];
unsigned char BBuf[BBUF_SIZE];
int BBufPos = 0;
// Bytes still to come of a frame too long to take: dropped as they arrive, so that the frames
// after it are read from their own length fields.
int BBufSkip = 0;
unsigned char RBCmd[NET_BIN_LENGTH_MAX + 2];

// Build buffers of one line or frame.
char SCmd[1024];
char FCmd[1024];
unsigned char SBCmd[7 + NET_BIN_PAYLOAD_MAX + 2];

SendQueueNode* SendCommandQueue = nullptr;
SendQueueNode* SendCommandQueueLast = nullptr;
int Cnt_SendCommandQueue = 0;
SendQueueNode* BinSendCommandQueue = nullptr;
SendQueueNode* BinSendCommandQueueLast = nullptr;
int Cnt_BinSendCommandQueue = 0;

struct Queue {
    SendQueueNode** head;
    SendQueueNode** tail;
    int* count;
    // Nodes ever appended and ever taken off the head: node n of the queue's life is written
    // once `taken` passes n.
    long long appended;
    long long taken;
    // Where the last resend of the link began (a node number).
    long long resendAt;
};
Queue TextQueue = {&SendCommandQueue, &SendCommandQueueLast, &Cnt_SendCommandQueue, 0, 0, 0};
Queue BinQueue = {&BinSendCommandQueue, &BinSendCommandQueueLast, &Cnt_BinSendCommandQueue, 0, 0, 0};

struct Link {
    Link(int* f, int p, Queue* q) : fd(f), port(p), queue(q) {}
    int* fd;
    int port;
    Queue* queue;
    int pending = 0;            // socket of a connect still in progress
    uint32_t pendingSince = 0;
    uint32_t lastTry = 0;
    bool tried = false;
    // The head node went out in part: its whole text, to resend it whole on a new connection.
    bool headPartial = false;
    int headLength = 0;
    char headData[sizeof SBCmd] = {};
    std::string feed;           // test bytes taken before the socket
    int connections = 0;        // made since Net_Init
    // The queue's `taken` when the present connection came up, -1 while down or on the
    // link's first connection.
    long long since = -1;
};
// Bumped by everything that happens on the links (see Net_Activity), and by writes alone.
uint32_t Activity = 0;
uint32_t Writes = 0;

Link TextLink(&SockFD1, NET_TEXT_PORT, &TextQueue);
Link BinLink(&SockFD2, NET_BIN_PORT, &BinQueue);

bool AutoConnect = true;
NetWriteFn Writer = nullptr;

// Resolved address of the last name, so a retry does not ask the resolver every time.
char ResolvedName[sizeof GL_ServerAddress] = "";
in_addr ResolvedAddr;

Link* linkOf(int link) { return link == NET_BIN ? &BinLink : link == NET_TEXT ? &TextLink : nullptr; }

void sigpipeHandler(int) {}

// A daemon address that cannot be used is said once (until it changes or works), in the log
// and on standard output, since without "LogFileName" there is no log file: otherwise the
// program would sit on its first screen sending nothing, with no word why.
bool BadAddressSaid = false;
char BadAddress[sizeof GL_ServerAddress] = "";

void sayUnusableAddress(const char* address, const char* why)
{
    if (BadAddressSaid && strcmp(BadAddress, address) == 0)
        return;
    BadAddressSaid = true;
    snprintf(BadAddress, sizeof BadAddress, "%s", address);
    char line[256];
    if (!address[0])
        snprintf(line, sizeof line,
                 "Net: cannot connect to the daemon: no daemon address (kw4.ini \"I/FAddress\" is "
                 "empty and none was given on the command line).");
    else
        snprintf(line, sizeof line,
                 "Net: cannot connect to the daemon: the daemon address [%s] (kw4.ini "
                 "\"I/FAddress\" or the command line) is neither an IPv4 address nor a host name "
                 "that resolves (%s).",
                 address, why);
    Log_Output(9, LOGMOD, "%s", line);
    if (!GL_DebugMode)  // debug mode echoes the log line already
        printf("%s\n", line);
    fflush(stdout);
}

bool resolve(const char* address, in_addr* out)
{
    if (inet_pton(AF_INET, address, out) == 1) {
        BadAddressSaid = false;
        return true;
    }
    if (ResolvedName[0] && strcmp(ResolvedName, address) == 0) {
        *out = ResolvedAddr;
        return true;
    }
    addrinfo hints;
    memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    errno = 0;
    const int rc = address[0] ? getaddrinfo(address, nullptr, &hints, &res) : EAI_NONAME;
    if (rc != 0 || !res) {
        sayUnusableAddress(address, rc != 0 ? gai_strerror(rc) : "no address");
        return false;
    }
    BadAddressSaid = false;
    *out = ((sockaddr_in*)res->ai_addr)->sin_addr;
    freeaddrinfo(res);
    ResolvedAddr = *out;
    snprintf(ResolvedName, sizeof ResolvedName, "%s", address);
    return true;
}

// 0 marks a link that is down, so a socket must never get descriptor 0 (stdin closed).
int aboveStdio(int s)
{
    if (s >= 3)
        return s;
    int n = fcntl(s, F_DUPFD_CLOEXEC, 3);
    close(s);
    return n;
}

// Whether a connect in progress on s has ended, and how: 1 connected, -1 failed, 0 not yet.
int connectResult(int s, int waitMs)
{
    pollfd p = {s, POLLOUT, 0};
    int r = poll(&p, 1, waitMs);
    if (r == 0)
        return 0;
    if (r < 0)
        return errno == EINTR ? 0 : -1;
    int err = 0;
    socklen_t len = sizeof err;
    if (getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &len) != 0 || err != 0)
        return -1;
    return 1;
}

// The connect never blocks longer than NET_CONNECT_WAIT_MS. A connect still in progress then
// is handed back through pending (when given) to be finished later, else given up.
int connectBounded(const char* address, int port, int* pending)
{
    int s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0)
        return 0;
    s = aboveStdio(s);
    if (s < 0)
        return 0;
    int one = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa;
    memset(&sa, 0, sizeof sa);
    sa.sin_family = AF_INET;
    sa.sin_port = htons((uint16_t)port);
    if (!resolve(address, &sa.sin_addr)) {
        close(s);
        return 0;
    }
    if (connect(s, (sockaddr*)&sa, sizeof sa) == 0)
        return s;
    if (errno != EINPROGRESS && errno != EINTR) {
        close(s);
        return 0;
    }
    int r = connectResult(s, NET_CONNECT_WAIT_MS);
    if (r > 0)
        return s;
    if (r == 0 && pending) {
        *pending = s;
        return 0;
    }
    close(s);
    return 0;
}

void linkUp(Link& l, int fd)
{
    Activity++;
    *l.fd = fd;
    l.since = ++l.connections > 1 ? l.queue->taken : -1;
}

// Connects a link that is down: finishes a connect in progress, else starts one unless the
// last try is younger than NET_RETRY_MS. True when the link is up.
bool linkConnect(Link& l)
{
    if (*l.fd > 0)
        return true;
    if (!AutoConnect)
        return false;
    uint32_t now = Kw4_GetTicks();
    if (l.pending) {
        int r = connectResult(l.pending, 0);
        if (r > 0) {
            linkUp(l, l.pending);
            l.pending = 0;
            return true;
        }
        if (r == 0 && now - l.pendingSince < PENDING_MAX_MS)
            return false;
        close(l.pending);
        l.pending = 0;
    }
    if (l.tried && now - l.lastTry < (uint32_t)NET_RETRY_MS)
        return false;
    l.tried = true;
    l.lastTry = now;
    int fd = connectBounded(GL_ServerAddress, l.port, &l.pending);
    if (fd > 0) {
        linkUp(l, fd);
        return true;
    }
    if (l.pending)
        l.pendingSince = now;
    return false;
}

// Drops what the closed connection left unfinished: a line without its end, a frame in part.
// Complete lines and frames stay to be handed out.
void trimPartial(Link& l)
{
    if (&l == &TextLink) {
        int keep = RBufLen;
        while (keep > 0 && RBuf[keep - 1] != '\r' && RBuf[keep - 1] != '\n')
            keep--;
        RBufLen = keep;
        RBuf[RBufLen] = 0;
        RBufDiscard = false;
        return;
    }
    BBufSkip = 0;
    int pos = 0;
    while (pos + 2 <= BBufPos) {
        int length = BBuf[pos] | (BBuf[pos + 1] << 8);
        if (length > NET_BIN_LENGTH_MAX)
            return;  // the receiver drops it all with its own message
        if (pos + length + 2 > BBufPos)
            break;
        pos += length + 2;
    }
    BBufPos = pos;
}

void linkClose(Link& l)
{
    Activity++;
    if (*l.fd > 0)
        close(*l.fd);
    *l.fd = 0;
    l.since = -1;
    trimPartial(l);
    // The old connection got the head in part; the new one gets it whole.
    SendQueueNode* head = *l.queue->head;
    if (l.headPartial && head) {
        memcpy(head->data, l.headData, l.headLength);
        head->data[l.headLength] = 0;
        head->length = (int16_t)l.headLength;
    }
    l.headPartial = false;
}

int dataReceive(Link& l, char* buffer, int room)
{
    if (room <= 0)
        return 0;
    if (!l.feed.empty()) {
        int n = (int)l.feed.size() < room ? (int)l.feed.size() : room;
        memcpy(buffer, l.feed.data(), n);
        l.feed.erase(0, n);
        Activity++;
        return n;
    }
    if (!linkConnect(l))
        return -1;
    pollfd p = {*l.fd, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0)
        return 0;
    ssize_t n = recv(*l.fd, buffer, room, MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return 0;
    if (n <= 0) {
        linkClose(l);
        // The daemon's jobs of this connection will never answer: their requests end now.
        if (&l == &TextLink)
            KW4_CALL(Net_TextLinkLostHook, (void)0);
        return 0;
    }
    Activity++;
    return (int)n;
}

bool queueAppend(Queue& q, const void* bytes, int length)
{
    SendQueueNode* node = (SendQueueNode*)GDL_Malloc(sizeof(SendQueueNode));
    char* data = (char*)GDL_Malloc(length + 1);
    if (!node || !data) {
        GDL_Free(node);
        GDL_Free(data);
        return false;
    }
    memcpy(data, bytes, length);
    data[length] = 0;
    node->data = data;
    node->length = (int16_t)length;
    node->next = nullptr;
    node->prev = *q.tail;
    if (*q.tail)
        (*q.tail)->next = node;
    else
        *q.head = node;
    *q.tail = node;
    ++*q.count;
    ++q.appended;
    return true;
}

void queuePop(Queue& q)
{
    SendQueueNode* node = *q.head;
    if (!node)
        return;
    *q.head = node->next;
    if (*q.head)
        (*q.head)->prev = nullptr;
    else
        *q.tail = nullptr;
    GDL_Free(node->data);
    GDL_Free(node);
    --*q.count;
    ++q.taken;
}

// A fresh start of the links: no connection made yet, the queue's node numbers from 0.
void resetLife()
{
    for (Link* l : {&TextLink, &BinLink}) {
        l->connections = 0;
        l->since = -1;
        Queue& q = *l->queue;
        q.appended = *q.count;
        q.taken = q.resendAt = 0;
    }
}

std::string hexDump(const unsigned char* bytes, int n, bool marks)
{
    std::string s;
    char b[8];
    for (int i = 0; i < n; ++i) {
        snprintf(b, sizeof b, " %02X", bytes[i]);
        s += b;
        if (marks && (i == 2 || i == 6))
            s += " /";
    }
    return s;
}

// Writes the head node of the link's queue: 1 all written (the node is given back), 0 a short
// write (the rest moved to the node's start), -1 the write failed (the node is unchanged).
int writeHead(Link& l, int linkId)
{
    SendQueueNode* node = *l.queue->head;
    int length = node->length;
    long n = Writer ? Writer(linkId, *l.fd, node->data, length)
                    : (long)send(*l.fd, node->data, length, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (linkId == NET_TEXT)
        Log_Output(1, LOGMOD, "%s", node->data);
    else
        Log_Output(1, LOGMOD, ">%s", hexDump((unsigned char*)node->data, length, true).c_str());
    if (n <= 0) {
        Log_Output(1, LOGMOD, "send_client_command: ERROR on send() returns [%d].", (int)n);
        return -1;
    }
    Activity++;
    Writes++;
    if (n < length) {
        Log_Output(1, LOGMOD, "send_client_command: nsend [%d] != length [%d] on send().", (int)n, length);
        if (!l.headPartial) {
            l.headPartial = true;
            l.headLength = length;
            memcpy(l.headData, node->data, length);
        }
        memmove(node->data, node->data + n, length - n);
        node->length = (int16_t)(length - n);
        node->data[node->length] = 0;
        return 0;
    }
    l.headPartial = false;
    queuePop(*l.queue);
    return 1;
}

bool isWaitLine(const Link& l, const SendQueueNode* node)
{
    return !l.headPartial && node->length >= 8 && strncmp(node->data, "KW4WAIT#", 8) == 0;
}

uint32_t waitMs(const char* data)
{
    long ms = strtol(data + 8, nullptr, 10);
    // A negative count would turn into a sleep of weeks.
    if (ms < 0)
        return 0;
    return ms > INT_MAX ? (uint32_t)INT_MAX : (uint32_t)ms;
}

std::vector<std::string> peek(const Queue& q)
{
    std::vector<std::string> out;
    for (SendQueueNode* n = *q.head; n; n = n->next)
        out.emplace_back(n->data, n->length);
    return out;
}

const char* const FreezeCommands[] = {
    "put Frame Mem@Edit@Freeze@Freeze@Frame@PROC",
    "put Frame Mem@Edit@Freeze@Freeze@Field@PROC",
};

}  // namespace

int create_inet_connection(const char* address, int port)
{
    return connectBounded(address, port, nullptr);
}

int data_receive1(char* buffer, int room) { return dataReceive(TextLink, buffer, room); }
int data_receive2(char* buffer, int room) { return dataReceive(BinLink, buffer, room); }

int Net_Init()
{
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = sigpipeHandler;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGPIPE, &sa, nullptr);
    for (Link* l : {&TextLink, &BinLink}) {
        linkClose(*l);
        if (l->pending)
            close(l->pending);
        l->pending = 0;
        l->tried = false;
    }
    resetLife();
    BadAddressSaid = false;
    linkConnect(TextLink);
    linkConnect(BinLink);
    RBufLen = 0;
    RBuf[0] = 0;
    RBufDiscard = false;
    BBufPos = 0;
    BBufSkip = 0;
    return 0;
}

int Net_SendCommand(const char* text)
{
    if (!text)
        text = "";
    // One command a line: a line break inside the text would make a second command.
    size_t n = strcspn(text, "\r\n");
    if (n > NET_LINE_MAX - 1)
        n = NET_LINE_MAX - 1;
    memcpy(SCmd, text, n);
    SCmd[n] = '\n';
    SCmd[n + 1] = 0;
    if (!queueAppend(TextQueue, SCmd, (int)n + 1)) {
        Log_Output(1, LOGMOD, "Net_SendCommand:alloc error !\n");
        return 0;
    }
    bool freeze = false;
    if (GL_FreezeStore)
        for (const char* f : FreezeCommands)
            freeze = freeze || strncmp(SCmd, f, 43) == 0;
    KW4_CALL(Net_LineQueuedHook, 0, SCmd);
    if (freeze)
        GL_FreezeStore_Exec = 1;
    return 0;
}

int Net_SendCommandFormat(const char* fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(FCmd, sizeof FCmd, fmt, ap);
    va_end(ap);
    return Net_SendCommand(FCmd);
}

int Net_SendBinCommand(int command, uint32_t value, const void* payload, int n)
{
    if (n < 0 || n > NET_BIN_PAYLOAD_MAX || (n > 0 && !payload))
        return -1;
    int length = n + 7;
    SBCmd[0] = length & 0xFF;
    SBCmd[1] = (length >> 8) & 0xFF;
    SBCmd[2] = (unsigned char)command;
    for (int i = 0; i < 4; ++i)
        SBCmd[3 + i] = (value >> (8 * i)) & 0xFF;
    if (n > 0)
        memcpy(SBCmd + 7, payload, n);
    SBCmd[7 + n] = 0xFF;
    SBCmd[8 + n] = 0xFF;
    if (!queueAppend(BinQueue, SBCmd, n + 9))
        Log_Output(1, LOGMOD, "Net_SendBinCommand:alloc error !\n");
    return 0;
}

char* Net_ReceiveCommand()
{
    int room = RBUF_CHARS - RBufLen;
    if (room > 0) {
        int n = data_receive1(RBuf + RBufLen, room);
        // A NUL cannot be part of a line and would hide the text behind it.
        char* p = RBuf + RBufLen;
        for (int i = 0; i < n; ++i)
            if (p[i] != 0)
                RBuf[RBufLen++] = p[i];
        RBuf[RBufLen] = 0;
    } else {
        Log_Output(5, LOGMOD, "Net_ReceiveCommand() Buffer Full!!");
    }

    int start = 0;
    if (RBufDiscard) {
        while (start < RBufLen && RBuf[start] != '\r' && RBuf[start] != '\n')
            start++;
        if (start == RBufLen) {
            RBufLen = 0;
            RBuf[0] = 0;
            return nullptr;
        }
        RBufDiscard = false;
    }
    // Line ends left from the last line (a CR LF split over two reads) make no empty line.
    while (start < RBufLen && (RBuf[start] == '\r' || RBuf[start] == '\n'))
        start++;
    int end = start;
    while (end < RBufLen && RBuf[end] != '\r' && RBuf[end] != '\n')
        end++;
    if (end == RBufLen) {
        if (end - start >= RBUF_CHARS) {
            Log_Output(9, LOGMOD, "Command is too long!!  Received data is lost.");
            RBufLen = 0;
            RBufDiscard = true;
        } else {
            RBufLen -= start;
            memmove(RBuf, RBuf + start, RBufLen);
        }
        RBuf[RBufLen] = 0;
        return nullptr;
    }
    memcpy(RCmd, RBuf + start, end - start);
    RCmd[end - start] = 0;
    while (end < RBufLen && (RBuf[end] == '\r' || RBuf[end] == '\n'))
        end++;
    RBufLen -= end;
    memmove(RBuf, RBuf + end, RBufLen);
    RBuf[RBufLen] = 0;

    if (GL_DebugMode)
        Log_Output(1, LOGMOD, "<--[%s]", RCmd);
    else
        Log_Output2(LOG_LEVEL_TRACE, RCmd);  // a line for every value: a trace
    Activity++;
    return RCmd;
}

unsigned char* Net_ReceiveBinCommand()
{
    if (BBufPos > BBUF_SIZE - 1) {
        Log_Output(5, LOGMOD, "Net_ReceiveBinCommand() Buffer Full!!");
    } else {
        int n = data_receive2((char*)BBuf + BBufPos, BBUF_SIZE - BBufPos);
        if (n > 0 && BBufSkip > 0) {
            const int drop = n < BBufSkip ? n : BBufSkip;
            memmove(BBuf + BBufPos, BBuf + BBufPos + drop, (size_t)(n - drop));
            BBufSkip -= drop;
            n -= drop;
        }
        if (n > 0)
            BBufPos += n;
    }
    for (;;) {
        // The length field itself may still be split over two reads.
        if (BBufPos < 2)
            return nullptr;
        int length = BBuf[0] | (BBuf[1] << 8);
        if (length > NET_BIN_LENGTH_MAX) {
            Log_Output(9, LOGMOD, "ERROR: Wrong BC");
            // The daemon passes at most 2048 data bytes a frame: the rest of such a frame is
            // dropped as it arrives, while a longer length is noise and skips nothing.
            if (length <= NET_BIN_DAEMON_LENGTH_MAX && length + 2 > BBufPos)
                BBufSkip = length + 2 - BBufPos;
            BBufPos = 0;
            return nullptr;
        }
        if (BBufPos < length + 2)
            return nullptr;
        int total = length + 2;
        // Without its command and value a frame cannot be read: it is dropped, the next kept.
        bool whole = length >= 5;
        if (whole)
            memcpy(RBCmd, BBuf, total);
        else
            Log_Output(9, LOGMOD, "ERROR: Wrong BC [%d]", length);
        BBufPos -= total;
        memmove(BBuf, BBuf + total, BBufPos);
        if (!whole)
            continue;
        if (GL_DebugMode)
            Log_Output(0, LOGMOD, "<--(%s)", hexDump(RBCmd, total, false).c_str());
        Activity++;
        return RBCmd;
    }
}

int Net_SendCommandQueue()
{
    for (int i = 0; i < NET_TEXT_PER_PASS && SendCommandQueue; ++i) {
        if (!linkConnect(TextLink))
            return -1;
        SendQueueNode* node = SendCommandQueue;
        if (isWaitLine(TextLink, node)) {
            Log_Output(1, LOGMOD, "%s", node->data);
            Kw4_Delay(waitMs(node->data));
            queuePop(TextQueue);
            continue;
        }
        int r = writeHead(TextLink, NET_TEXT);
        if (r <= 0)
            return r;
    }
    return 0;
}

int Net_SendBinCommandQueue()
{
    while (BinSendCommandQueue) {
        if (!linkConnect(BinLink))
            return -1;
        int r = writeHead(BinLink, NET_BIN);
        if (r <= 0)
            return r;
    }
    return 0;
}

void Net_Shutdown()
{
    for (Link* l : {&TextLink, &BinLink}) {
        linkClose(*l);
        if (l->pending)
            close(l->pending);
        l->pending = 0;
        l->feed.clear();
    }
    while (SendCommandQueue)
        queuePop(TextQueue);
    while (BinSendCommandQueue)
        queuePop(BinQueue);
    resetLife();
    RBufLen = 0;
    RBuf[0] = 0;
    RBufDiscard = false;
    BBufPos = 0;
    BBufSkip = 0;
}

uint32_t Net_Activity() { return Activity; }
uint32_t Net_Writes() { return Writes; }

bool Net_Pending()
{
    if (memchr(RBuf, '\n', (size_t)RBufLen) || memchr(RBuf, '\r', (size_t)RBufLen))
        return true;
    return BBufPos >= 2 && BBufPos >= (BBuf[0] | (BBuf[1] << 8)) + 2;
}

int Net_WaitFds(pollfd* out, int room)
{
    int n = 0;
    for (const Link* l : {&TextLink, &BinLink}) {
        if (n < room && *l->fd > 0)
            out[n++] = {*l->fd, POLLIN, 0};
        else if (n < room && l->pending)
            out[n++] = {l->pending, POLLOUT, 0};
    }
    return n;
}

bool Net_ResendDue(int link)
{
    const Link* l = linkOf(link);
    return l && *l->fd > 0 && l->since > l->queue->resendAt;
}

void Net_ResendMark(int link)
{
    if (Link* l = linkOf(link))
        l->queue->resendAt = l->queue->appended;
}

std::vector<std::string> Net_PeekTextQueue() { return peek(TextQueue); }
std::vector<std::string> Net_PeekBinQueue() { return peek(BinQueue); }
int Net_TextQueueCount() { return Cnt_SendCommandQueue; }
int Net_BinQueueCount() { return Cnt_BinSendCommandQueue; }

void Net_TestFeed(int link, const void* data, size_t n)
{
    if (Link* l = linkOf(link))
        l->feed.append((const char*)data, n);
}

void Net_TestAttach(int link, int fd)
{
    if (Link* l = linkOf(link)) {
        linkClose(*l);
        *l->fd = fd;
    }
}

void Net_TestSetAutoConnect(bool on) { AutoConnect = on; }
void Net_TestSetWriter(NetWriteFn fn) { Writer = fn; }

void Net_TestReset()
{
    Net_Shutdown();
    AutoConnect = true;
    Writer = nullptr;
    for (Link* l : {&TextLink, &BinLink})
        l->tried = false;
    ResolvedName[0] = 0;
    BadAddressSaid = false;
}
