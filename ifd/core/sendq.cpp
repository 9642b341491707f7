#include "core/sendq.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/log.h"
#include "core/net.h"
#include "core/sendpace.h"
#include "core/util.h"

SendQueue Clientsendqueue[SENDQ_CLIENTS];
SendQueue BinClientsendqueue[SENDQ_CLIENTS];
SendQueue PIEsendqueue[SENDQ_CLIENTS];
SendQueue Panelsendqueue, InitPanelsendqueue, Procsendqueue, InitProcsendqueue;

SendQueueNode* sendq_append(SendQueue* q)
{
    SendQueueNode* n = (SendQueueNode*)ifd_malloc(sizeof(SendQueueNode));
    n->prev = q->tail;
    if (q->tail)
        q->tail->next = n;
    else
        q->head = n;
    q->tail = n;
    ++q->nodes;
    return n;
}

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
    --q->nodes;
    ifd_free(n->data);
    ifd_free(n);
}

namespace {
enum { kClientSendModule = 76, kBinSendModule = 75, kPieSendModule = 80 };

int queue_copy(SendQueueNode* n, const void* bytes, int len)
{
    n->data = (char*)ifd_malloc((size_t)len + 1);
    memcpy(n->data, bytes, (size_t)len);
    n->data[len] = '\0';
    n->length = len;
    return 0;
}

// Writes one client's queue; kind 0 text, 1 binary, 2 editor. The node stays on an error or a
// short write (the rest moved to its front) and the client's turn ends.
void write_client_queue(SendQueue* q, int fd, int cid, int kind)
{
    static const char* const fn[] = {"send_client_command", "send_bin_command", "send_pie_command"};
    static const int mod[] = {kClientSendModule, kBinSendModule, kPieSendModule};
    while (SendQueueNode* n = q->head) {
        if (fd == 0) {
            sendq_unlink_free(q, n);
            continue;
        }
        if (!n->data || n->length <= 0) {
            sendq_unlink_free(q, n);
            continue;
        }
        ssize_t sent = send(fd, n->data, (size_t)n->length, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (kind == 0) {
            Log_Output(1, mod[0], "send_client_command: client [%d] send data [%s].", fd, n->data);
            if (log_get_loglevel() <= 1)
                printf("send_client_command: client [%d] send data [%s].\n", fd, n->data);
        }
        if (sent <= 0) {
            if (kind == 0)
                Log_Output(5, mod[0], "send_client_command: ERROR on send() returns [%d].",
                           (int)sent);
            else
                Log_Output(5, mod[kind], "%s: ERROR on send() returns [%d], errno [%d].",
                           fn[kind], (int)sent, errno);
            return;
        }
        if (sent < n->length) {
            int left = n->length - (int)sent;
            memmove(n->data, n->data + sent, (size_t)left);
            n->data[left] = '\0';
            Log_Output(5, mod[kind], "%s: nsend [%d] != length [%d] on send().", fn[kind],
                       (int)sent, n->length);
            n->length = left;
            return;
        }
        sendq_unlink_free(q, n);
    }
    (void)cid;
}
}  // namespace

SendQueueNode* alloc_client_sendqueue(int cid)
{
    if (cid < 0 || cid >= SENDQ_CLIENTS)
        return nullptr;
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
    return queue_copy(n, text, len);
}

int ifd_queue_binclient_bytes(int cid, const uint8_t* bytes, int len)
{
    SendQueueNode* n = alloc_binclient_sendqueue(cid);
    if (!n)
        return -1;
    return queue_copy(n, bytes, len);
}

namespace {
// Writes every client queue of one kind; a client whose queue outgrows its bound is dropped.
int send_kind(SOCK_SET* ss, int kind, SendQueue* queues, const char* fn, int module)
{
    if (!ss) {
        Log_Output(5, module, "%s: Invalid pointer for SOCK_SET, p = %08X.", fn, 0u);
        return -1;
    }
    int* fds = kind == 0 ? ss->client_fd : kind == 1 ? ss->bin_client_fd : ss->pie_fd;
    for (int i = 0; i < MAX_CLIENTS; ++i) {
        write_client_queue(&queues[i], fds[i], i, kind);
        if (fds[i] == 0 || queues[i].nodes <= CLIENT_SENDQ_MAX_NODES)
            continue;
        static const char kWhy[] = "its send queue is full, the peer does not read";
        if (kind == 0)
            net_drop_client(ss, i, kWhy);
        else if (kind == 1)
            net_drop_bin_client(ss, i, kWhy);
    }
    return 0;
}
}  // namespace

int send_client_command(SOCK_SET* ss)
{
    return send_kind(ss, 0, Clientsendqueue, "send_client_command", kClientSendModule);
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
}

void remove_all_client_sendqueue(int cid)
{
    if (cid >= 0 && cid < SENDQ_CLIENTS)
        sendq_free_all(&Clientsendqueue[cid]);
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
