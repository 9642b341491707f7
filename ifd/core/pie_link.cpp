#include "core/pie_link.h"

#include <netinet/in.h>
#include <unistd.h>

#include <cstring>

#include "core/bytes.h"
#include "core/editor.h"
#include "core/ini.h"
#include "core/initread.h"
#include "core/log.h"
#include "core/mirror_hooks.h"
#include "core/net.h"
#include "core/parser.h"
#include "core/pie_items.h"
#include "core/sendq.h"
#include "core/util.h"

PieCommStatus_t pie_comm_status[PIE_SLOTS];

namespace {
enum { kAcceptModule = 26, kRecvModule = 28, kPieModule = 94 };

// A frame: the count, four head bytes, the message length and the message.
enum { kFrameHead = 10, kFrameMsgMax = 0xFFFF - 8 };
uint8_t gFrame[kFrameHead + kFrameMsgMax];

// The editor slots the loop's receive and notify steps have looked at since the start.
uint64_t gPieSlotsLooked = 0;

void slot_free(int pie) { pie_comm_status[pie] = PieCommStatus_t{-3, 0, 0}; }

bool connected(int pie) { return pie >= 0 && pie < PIE_SLOTS && (PIEbitmap & (1u << pie)); }

MirrorAccessFunc bridge_of(int protocol)
{
    switch (protocol) {
    case 3: return gMirrorHooks.swr;
    case 4: return gMirrorHooks.panel;
    case 8: return gMirrorHooks.fxu;
    default: return nullptr;
    }
}

// The row's chain for the request (null when the encoder is missing or built nothing).
CmdData_t* encode(const PieInquiryRow_t& row, ClientReqData_t* req)
{
    CmdEncFunc enc = row.encoder ? *row.encoder : nullptr;
    if (!enc)
        return nullptr;
    CmdData_t* chain = nullptr;
    if (enc(req, &chain) < 0) {
        cmddata_free(chain);
        return nullptr;
    }
    return chain;
}

// Copies a node into a mirror record (BRIDGE_MSG_MAX bytes); false for one that does not fit.
bool to_record(const CmdData_t* n, uint8_t* rec)
{
    if (n->length < 3 || n->length > BRIDGE_MSG_MAX)
        return false;
    memset(rec, 0, BRIDGE_MSG_MAX);
    memcpy(rec, n->data, n->length);
    return true;
}

// Walks every row and loop value of the set with f(row, request); f gives false to stop.
template <typename F>
void each_request(F f)
{
    static PieRequest r;
    for (int i = 0; i < PIE_ROWS && pie_inquity_data[i].type != PIE_TYPE_END; ++i) {
        const PieInquiryRow_t& row = pie_inquity_data[i];
        for (int v = pie_loop_first(row); v <= pie_loop_last(row); ++v) {
            pie_make_request(row, v, 0, &r);
            f(row, &r.req);
        }
    }
}

void close_editor(SOCK_SET* ss, int pie)
{
    itemslot_reset(&PIEbuf[pie]);
    if (ss->pie_fd[pie] > 0) {
        fd_set_max_set(1, ss->pie_fd[pie], &ss->maxfd, &ss->readfds);
        remove_socket(&ss->pie_fd[pie], &ss->readfds);
    }
    ss->pie_fd[pie] = 0;
    PIEbitmap &= ~(1u << pie);
    remove_all_pie_sendqueue(pie);
    slot_free(pie);
}

// After an editor left: with none left the marks go, so changes are no longer forwarded.
void after_close()
{
    if (PIEbitmap != 0)
        return;
    pie_data_set_inquiry(WR_PIEINQUIRY_OFF);
    Log_Output(2, kPieModule, "pie_data_set_inquiry: no editor left, the editor marks are cleared.");
}
}  // namespace

void pie_comm_initialize()
{
    for (int i = 0; i < PIE_SLOTS; ++i)
        slot_free(i);
}

int pie_panel_connection_opened(SOCK_SET* ss) { return pie_create_listen_socket(ss); }

int pie_create_listen_socket(SOCK_SET* ss)
{
    if (ss->pie_listen_fd > 0)
        return 0;
    // Every address, as the processor port: the editors run on other machines of the network.
    int fd = create_inet_listen_socket(INADDR_ANY, PORT_PIE);
    if (fd <= 0 || fd_set_max_set(0, fd, &ss->maxfd, &ss->readfds) != 0) {
        if (fd > 0)
            close(fd);
        Log_Output(4, kPieModule, "pie_create_listen_socket: Could not create pie_listen_fd.");
        return -1;
    }
    ss->pie_listen_fd = fd;
    Log_Output(0, kPieModule, "pie_create_listen_socket: pie_listen_fd == %d.", fd);
    return 0;
}

int pie_panel_connection_closed(SOCK_SET* ss)
{
    bool any = PIEbitmap != 0;
    for (int pie = 0; pie < PIE_SLOTS; ++pie) {
        if (connected(pie) || ss->pie_fd[pie] != 0)
            close_editor(ss, pie);
        else
            itemslot_reset(&PIEbuf[pie]);
    }
    // The port goes before the marks' walk: no editor may connect in between.
    if (ss->pie_listen_fd > 0) {
        fd_set_max_set(1, ss->pie_listen_fd, &ss->maxfd, &ss->readfds);
        remove_socket(&ss->pie_listen_fd, &ss->readfds);
    }
    ss->pie_listen_fd = 0;
    if (any)
        after_close();
    return 0;
}

int accept_inet_plug_in_editor(SOCK_SET* ss)
{
    int fd = 0;
    if (accept_inet_connection(&fd, ss->pie_listen_fd) <= 0)
        return 0;
    int pie = search_available_fd(ss->pie_fd, MAX_CLIENTS);
    if (pie < 0) {
        close(fd);
        Log_Output(0, kAcceptModule,
                   "accept_inet_plug_in_editor: cannot establish connection anymore on pie_fd.");
        return 0;
    }
    if (fd_set_nbio(fd, 1) != 0)
        Log_Output(4, kAcceptModule, "accept_inet_plug_in_editor: ERROR on fd_set_nbio [%d].", fd);
    if (fd_set_max_set(0, fd, &ss->maxfd, &ss->readfds) != 0) {
        close(fd);
        return 0;
    }
    ss->pie_fd[pie] = fd;
    PIEbitmap |= 1u << pie;
    itemslot_reset(&PIEbuf[pie]);
    remove_all_pie_sendqueue(pie);
    Log_Output(2, kAcceptModule, "accept_inet_plug_in_editor: pie_fd[%d] == %d.", pie, fd);
    slot_free(pie);
    pie_alldata_notify(pie);
    return 0;
}

void pie_recv_step(SOCK_SET* ss, fd_set* rd)
{
    // Only the slots of connected editors: every editor's socket is in one from its accept on.
    for (uint32_t left = PIEbitmap; left; left &= left - 1) {
        const int pie = __builtin_ctz(left);
        ++gPieSlotsLooked;
        int fd = ss->pie_fd[pie];
        if (fd <= 0 || fd >= FD_SETSIZE || !FD_ISSET(fd, rd))
            continue;
        if (recv_pie_command(fd, pie) != ERR_CONN_CLOSED)
            continue;
        close_editor(ss, pie);
        Log_Output(3, kRecvModule, "recv_command: ERR_CONN_CLOSED occured on pie_fd[%d] == [%d].",
                   pie, fd);
        after_close();
    }
}

uint64_t pie_slots_looked() { return gPieSlotsLooked; }

void net_drop_pie(SOCK_SET* ss, int pie, const char* why)
{
    if (pie < 0 || pie >= PIE_SLOTS || ss->pie_fd[pie] == 0)
        return;
    Log_Output(3, kRecvModule, "recv_command: pie_fd[%d] == [%d] closed: %s.", pie,
               ss->pie_fd[pie], why);
    close_editor(ss, pie);
    after_close();
}

int pie_alldata_notify(int pie)
{
    if (pie < 0 || pie >= PIE_SLOTS)
        return 0;
    PieCommStatus_t& st = pie_comm_status[pie];
    if (st.state == -2)
        return 0;
    if (st.state == -3)
        st.state = -1;
    if (st.state == -1) {
        if (gInitReadCount_pnl >= 0 || gInitReadCount_qlx[0] >= 0)
            return 0;
        st.state = 0;
    }
    const int most = InitInfo.PieProcDataCnt > 0 ? InitInfo.PieProcDataCnt : 1;
    int sent = 0;
    static PieRequest r;
    for (;;) {
        if (st.row >= PIE_ROWS)
            return 0;
        const PieInquiryRow_t& row = pie_inquity_data[st.row];
        if (row.type == PIE_TYPE_END) {
            st = PieCommStatus_t{-2, 0, 0};
            return 0;
        }
        int last = pie_loop_last(row);
        int v = st.state == 1 ? st.index : pie_loop_first(row);
        st.state = 0;
        for (; v <= last; ++v) {
            pie_make_request(row, v, pie, &r);
            sent += pie_create_piedata_notify(row, &r.req);
            st.index = (uint16_t)(v + 1);
            if (sent >= most && v < last) {
                st.state = 1;
                return 0;
            }
            if (sent >= most)
                break;
        }
        // The row is done: the next one begins with the next step or straight away.
        st.state = 0;
        st.index = 0;
        ++st.row;
        if (sent >= most)
            return 0;
    }
}

void pie_notify_pass()
{
    for (uint32_t left = PIEbitmap; left; left &= left - 1) {
        const int pie = __builtin_ctz(left);
        ++gPieSlotsLooked;
        int s = pie_comm_status[pie].state;
        if (s == -1 || s == 0 || s == 1)
            pie_alldata_notify(pie);
    }
}

int pie_data_set_inquiry(int mode)
{
    each_request([mode](const PieInquiryRow_t& row, ClientReqData_t* req) {
        if (row.pattern >= 2)
            pie_set_inquiry_onoff(mode, row, req);
    });
    return 0;
}

int pie_set_inquiry_onoff(int mode, const PieInquiryRow_t& row, ClientReqData_t* req)
{
    CmdData_t* chain = encode(row, req);
    if (!chain)
        return 0;
    int result = 1;
    static uint8_t rec[BRIDGE_MSG_MAX];
    for (CmdData_t* n = chain; n; n = n->next) {
        MirrorAccessFunc bridge = n->length >= 2 ? bridge_of(n->data[1]) : nullptr;
        if (!bridge || !to_record(n, rec)) {
            result = 0;
            break;
        }
        bridge(mode, rec);
    }
    cmddata_free(chain);
    return result;
}

int pie_create_piedata_notify(const PieInquiryRow_t& row, ClientReqData_t* req)
{
    CmdData_t* chain = encode(row, req);
    int frames = 0;
    static uint8_t rec[BRIDGE_MSG_MAX];
    for (CmdData_t* n = chain; n; n = n->next) {
        if (n->length < 3 || !to_record(n, rec))
            continue;
        int protocol = rec[1];
        MirrorAccessFunc bridge = bridge_of(protocol);
        if (!bridge)
            continue;
        bridge(WR_PIEINQUIRY_ON, rec);
        if (bridge(RD_DATA, rec) < 0) {
            Log_Output(0, kPieModule, "pie_create_piedata_notify: no item for row cmd [0x%04X].",
                       row.command);
            continue;
        }
        int len;
        if (protocol == 4) {
            if (row.pattern >= 2)
                rec[6] |= 0x80;
            len = (rec[2] << 8 | rec[3]) + 4;
            // The GPI output assignment's five words travel low byte first to the editors.
            if (row.aid == 12 && row.command == 0x2500 && len >= 21)
                for (int i = 11; i + 1 <= 20; i += 2) {
                    uint8_t t = rec[i];
                    rec[i] = rec[i + 1];
                    rec[i + 1] = t;
                }
        } else {
            rec[4] |= 0x80;
            len = rec[2] + 3;
        }
        if (len > BRIDGE_MSG_MAX)
            continue;
        if (pie_send_piedata_one(req->cid, rec, len) == 0)
            ++frames;
    }
    cmddata_free(chain);
    return frames;
}

int pie_create_piedata(const uint8_t* msg, int len, uint8_t* out, int* outlen)
{
    if (len < 0 || len > kFrameMsgMax)
        return -1;
    put_be16(out, (uint16_t)(len + 8));
    out[2] = 0;
    out[3] = 4;
    put_be16(out + 4, (uint16_t)(len + 4));
    put_be16(out + 6, 0xF001);
    put_be16(out + 8, (uint16_t)len);
    memcpy(out + kFrameHead, msg, (size_t)len);
    *outlen = len + kFrameHead;
    return 0;
}

int pie_send_piedata_one(int pie, const uint8_t* msg, int len)
{
    if (!connected(pie))
        return -1;
    int n = 0;
    if (pie_create_piedata(msg, len, gFrame, &n) != 0)
        return -1;
    return ifd_queue_pie_bytes(pie, gFrame, n);
}

int pie_send_piedata_all(const uint8_t* msg, int len)
{
    if (PIEbitmap == 0)
        return 0;
    int n = 0;
    if (pie_create_piedata(msg, len, gFrame, &n) != 0)
        return -1;
    for (int pie = 0; pie < PIE_SLOTS; ++pie)
        if (connected(pie))
            ifd_queue_pie_bytes(pie, gFrame, n);
    return 0;
}
