#include "core/editor.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "core/frame.h"
#include "core/log.h"
#include "core/net.h"
#include "core/sendpace.h"
#include "core/sendq.h"

uint32_t PIEbitmap = 0;

namespace {
enum { kRecvModule = 92, kPassModule = 93 };

uint8_t g_cmdarray[PIE_CMDARRAY_SIZE];

int pie_item_sink(void*, const uint8_t* item, int count)
{
    process_pie_command(count, item + 2);
    return 0;
}

// [count BE][msg] into g_cmdarray; the framed size, or -1 when it does not fit.
int frame_of(const uint8_t* msg, int count)
{
    if (count > PIE_MSG_MAX)
        return -1;
    g_cmdarray[0] = (uint8_t)(count >> 8);
    g_cmdarray[1] = (uint8_t)count;
    memcpy(g_cmdarray + 2, msg, (size_t)count);
    return count + 2;
}
}  // namespace

int recv_pie_command(int sock, int pie)
{
    if (pie < 0 || pie >= CLIENT_TABLE)
        return 0;
    ItemSlot* s = &PIEbuf[pie];
    int room = itemslot_room(s);
    if (room <= 0) {
        Log_Output(4, kRecvModule, "recv_pie_command: recvbuf size == 0. recvbuf should be initialized");
        itemslot_reset(s);
        return 0;
    }
    ssize_t n = recv(sock, s->buf + s->cur, (size_t)room, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        Log_Output(3, kRecvModule, "recv_pie_command: EWOULDBLOCK on socket [%d].", sock);
        return 0;
    }
    if (n < 0 && errno == EINTR)
        return 0;
    if (n <= 0) {
        Log_Output(3, kRecvModule, "recv_pie_command: connection on socket [%d] might be closed.",
                   sock);
        return ERR_CONN_CLOSED;
    }
    itemslot_take(s, (int)n, LINK_PIE, pie_item_sink, nullptr);
    return 0;
}

int process_pie_command(int count, const uint8_t* msg)
{
    if (count <= 0 || !msg)
        return 0;
    int size = frame_of(msg, count);
    if (size < 0) {
        Log_Output(3, kPassModule, "process_pie_command: message of [%d] bytes too long, dropped.",
                   count);
        return -1;
    }
    sendpace_queue_panel_raw(g_cmdarray, size);
    return 0;
}

int read_pie_command(const uint8_t* msg)
{
    if (!msg)
        return -1;
    int len = (msg[2] << 8 | msg[3]) + 4;
    int size = frame_of(msg, len);
    if (size < 0) {
        Log_Output(3, kPassModule, "read_pie_command: message of [%d] bytes too long, dropped.", len);
        return -1;
    }
    for (int pie = 0; pie < 32; ++pie)
        if (PIEbitmap & (1u << pie))
            ifd_queue_pie_bytes(pie, g_cmdarray, size);
    return 0;
}
