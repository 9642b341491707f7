#include "core/net.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "core/bytes.h"
#include "core/ini.h"
#include "core/initread.h"
#include "core/log.h"
#include "core/parser.h"
#include "core/menu_hooks.h"
#include "core/notices.h"
#include "core/pie_link.h"
#include "core/qumo_link.h"
#include "core/sendq.h"
#include "core/timeline.h"
#include "core/util.h"

SOCK_SET sock_set;
int gConnectStatus = 0;
uint8_t procstatus_pnl = 128;
int ClientNetConf[CLIENT_TABLE];

ClientRest Clientbuf[CLIENT_TABLE];
ItemSlot BinClientbuf[CLIENT_TABLE];
ItemSlot PIEbuf[CLIENT_TABLE];
ItemSlot Procbuf;
ItemSlot Panelbuf;

namespace {
enum {
    kSockInitModule = 14,
    kPanelConnModule = 16,
    kTreatModule = 20,
    kAcceptClientModule = 21,
    kAcceptBinModule = 22,
    kAcceptProcModule = 23,
    kEmergModule = 25,
    kCloseAllModule = 27,
    kRecvModule = 28,
    kClientRecvModule = 29,
    kBinRecvModule = 52,
    kPanelRecvModule = 86,
    kProcRecvModule = 87,
    kSplitModule = 88,
};

// Panel link connect: retried at this interval while the server is not there, a connect in
// progress given up after the bound, a failed name look-up retried less often.
const int kPanelRetryMs = 500;
const int kPanelConnectBoundMs = 3000;
const int kPanelLookupRetryMs = 5000;

struct PanelConnect {
    int fd;            // connect in progress, or 0
    long long started;  // when it began
    long long next_try;
};
PanelConnect gPanelConnect;

// Peer address (IPv4, host order) of a connection; 0 when not IPv4.
uint32_t peer_address(int fd)
{
    struct sockaddr_storage ss;
    socklen_t n = sizeof ss;
    if (getpeername(fd, (struct sockaddr*)&ss, &n) != 0 || ss.ss_family != AF_INET)
        return 0;
    return ntohl(((const struct sockaddr_in*)&ss)->sin_addr.s_addr);
}

long long (*gNow)() = ifd_monotonic_ms;
long long now_ms() { return gNow(); }

// Connections refused on 9800. A scanner or a misconfigured host, even many of them changing
// their addresses, must not roll the log history away: in a run of refusals (one with no quiet
// minute in it) the first few peers get a line each, and every other refusal, of any peer, goes
// into one count written at most once a minute.
enum { kNamedRefusalPeers = 8, kRefusalCountMs = 60000 };
enum { kRefusedOpen = 1, kRefusedDown = 2 };  // the link's states while a count grew
struct ProcRefusals {
    uint32_t named[kNamedRefusalPeers];  // the peers of this run that got their line
    int nnamed;                          // 0: no run
    long long last_ms;                   // the run's latest refusal
    long count;                          // refusals counted since count_since
    long long count_since;
    uint32_t count_peer;  // the first peer counted
    bool others;          // other peers counted too
    int link;
};
ProcRefusals gRefusals;

std::string address_text(uint32_t addr)
{
    struct in_addr a;
    a.s_addr = htonl(addr);
    char text[INET_ADDRSTRLEN] = "?";
    inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

const char* link_state_text(int link)
{
    if (link == kRefusedOpen)
        return ", the processor link is open.";
    return link == kRefusedDown ? ", the processor link is down." : ".";
}

void log_refusal_count(long long now)
{
    ProcRefusals& r = gRefusals;
    Log_Output(3, kAcceptProcModule,
               "accept_proc_connection: [%ld] more connections from [%s]%s refused in [%lld] s%s",
               r.count, address_text(r.count_peer).c_str(), r.others ? " and other peers" : "",
               (now - r.count_since) / 1000, link_state_text(r.link));
    r.count = 0;
    r.others = false;
    r.link = 0;
}

// A run quiet for a minute ends, its count written.
void end_quiet_refusal_run(long long now)
{
    if (gRefusals.nnamed == 0 || now - gRefusals.last_ms < kRefusalCountMs)
        return;
    if (gRefusals.count > 0)
        log_refusal_count(now);
    gRefusals = ProcRefusals{};
}

// A count that waited a minute is written, also when no refusal follows to bring it out.
void flush_proc_refusals()
{
    if (gRefusals.count == 0 && gRefusals.nnamed == 0)
        return;  // no run, nothing counted: nothing waits for the clock
    long long now = now_ms();
    if (gRefusals.count > 0 && now - gRefusals.count_since >= kRefusalCountMs)
        log_refusal_count(now);
    end_quiet_refusal_run(now);
}

void count_proc_refusal(uint32_t addr, bool link_open, long long now)
{
    ProcRefusals& r = gRefusals;
    if (r.count == 0) {
        r.count_since = now;
        r.count_peer = addr;
    } else if (addr != r.count_peer) {
        r.others = true;
    }
    r.link |= link_open ? kRefusedOpen : kRefusedDown;
    ++r.count;
    if (now - r.count_since >= kRefusalCountMs)
        log_refusal_count(now);
}

// Without a parser installed a line has nowhere to go: noted at trace level and dropped.
int default_client_line(int cid, char* line, int len)
{
    Log_Output(0, kClientRecvModule,
               "recv_client_command: (cid == [%d]): no parser, line dropped [%.*s].", cid, len,
               line);
    return 0;
}

int default_msg(const uint8_t*, int) { return 0; }

int default_bin_frame(const uint8_t*, int len, int cid)
{
    Log_Output(0, kBinRecvModule, "recv_bin_command: (cid == [%d]): frame of [%d] bytes dropped.",
               cid, len);
    return 0;
}

void default_client_closed(int) {}

void add_fd(SOCK_SET* ss, int fd) { fd_set_max_set(0, fd, &ss->maxfd, &ss->readfds); }

// Takes a descriptor out of the read set and closes it (*fd becomes 0).
void drop_fd(SOCK_SET* ss, int* fd)
{
    if (*fd <= 0)
        return;
    fd_set_max_set(1, *fd, &ss->maxfd, &ss->readfds);
    remove_socket(fd, &ss->readfds);
}

// Stores an accepted socket in the read set; a descriptor select() cannot watch is closed.
bool enter_fd(SOCK_SET* ss, int fd)
{
    if (fd_set_max_set(0, fd, &ss->maxfd, &ss->readfds) != 0) {
        close(fd);
        return false;
    }
    return true;
}

void abandon_panel_connect()
{
    if (gPanelConnect.fd > 0)
        close(gPanelConnect.fd);
    gPanelConnect.fd = 0;
}

void panel_link_established(SOCK_SET* ss, int fd)
{
    ss->panel_fd = fd;
    gConnectStatus |= CONNECT_PANEL;
    if (fd_set_nbio(fd, 1) != 0)
        Log_Output(4, kPanelConnModule, "restore_panel_connection: ERROR on fd_set_nbio [%d].", fd);
    add_fd(ss, fd);
    Log_Output(2, kPanelConnModule, "restore_panel_connection, panel_fd == %d.", fd);
    if (gConnectStatus & CONNECT_PROC)
        ifd_panel_connection_opened();
}

void panel_connect_failed(SOCK_SET* ss, int wait_ms)
{
    Log_Output(1, kPanelConnModule,
               "restore_panel_connection, Server [%s] was not ready on Panel socket.",
               ss->srv_addr);
    gPanelConnect.next_try = now_ms() + wait_ms;
}

// Closes the panel link and empties its slot (the panel's processor status becomes 128).
void close_panel_link(SOCK_SET* ss)
{
    procstatus_pnl = 128;
    // The file-access helper hears of the panel's status here once its link exists.
    pie_panel_connection_closed(ss);
    drop_fd(ss, &ss->panel_fd);
    gConnectStatus &= ~CONNECT_PANEL;
    itemslot_reset(&Panelbuf);
}

void close_proc_link(SOCK_SET* ss)
{
    drop_fd(ss, &ss->proc_fd);
    gConnectStatus &= ~CONNECT_PROC;
    itemslot_reset(&Procbuf);
}

// A receive slot is reset only when it holds something: a slot no connection has used is then
// never written, and its pages never become resident (64 slots of 16 KB, most never used).
void reset_if_used(ItemSlot* s)
{
    if (s->cur != 0 || s->skip != 0)
        itemslot_reset(s);
}

void reset_if_used(ClientRest* r) { client_rest_reset(r); }

void forget_text_client(SOCK_SET* ss, int cid)
{
    gIfdHooks.client_closed(cid);
    reset_if_used(&Clientbuf[cid]);
    ClientNetConf[cid] = 0;
    // Lines still queued belong to this peer only: a new client on the same id must not get them.
    remove_all_client_sendqueue(cid);
    drop_fd(ss, &ss->client_fd[cid]);
    notices_forget_client(cid);
}

void forget_bin_client(SOCK_SET* ss, int cid)
{
    reset_if_used(&BinClientbuf[cid]);
    remove_all_binclient_sendqueue(cid);
    // The next client in this slot must not get the timelines this one asked for.
    timeline_forget_client(cid);
    drop_fd(ss, &ss->bin_client_fd[cid]);
}

void close_text_client(SOCK_SET* ss, int cid)
{
    int fd = ss->client_fd[cid];
    forget_text_client(ss, cid);
    Log_Output(3, kRecvModule, "recv_command: ERR_CONN_CLOSED occured on client_fd[%d] == [%d].",
               cid, fd);
}

void close_bin_client(SOCK_SET* ss, int cid)
{
    int fd = ss->bin_client_fd[cid];
    forget_bin_client(ss, cid);
    Log_Output(3, kRecvModule,
               "recv_command: ERR_CONN_CLOSED occured on bin_client_fd[%d] == [%d].", cid, fd);
}

void report_link_ng()
{
    // The plug-in editor link hears of the loss here once it exists.
    send_statusreport(5, 1, nullptr);
}

int accept_client_common(SOCK_SET* ss, int listen_fd, int* table, bool initread_gate,
                         int module, const char* full_msg, const char* nbio_msg,
                         const char* ok_msg)
{
    int fd = 0;
    if (accept_inet_connection(&fd, listen_fd) <= 0)
        return 0;
    int slot = search_available_fd(table, MAX_CLIENTS);
    if (slot < 0 || (initread_gate && initread_refuses_clients())) {
        close(fd);
        Log_Output(0, module, "%s", full_msg);
        return 0;
    }
    if (fd_set_nbio(fd, 1) != 0)
        Log_Output(4, module, nbio_msg, fd);
    // A client's lines leave in one write a pass: without this the kernel would hold a pass's
    // write back until the client acknowledged the one before (up to its delayed-ack time,
    // one or two VDs), so lines of a notice would reach it passes after the notice.
    int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    if (!enter_fd(ss, fd))
        return 0;
    table[slot] = fd;
    Log_Output(2, module, ok_msg, slot, fd);
    return 0;
}

struct ClientCtx {
    int cid;
    int sock;
};

int client_line_sink(void* ctx, char* line, int len)
{
    ClientCtx* c = (ClientCtx*)ctx;
    gIfdHooks.client_line(c->cid, line, len);
    return sock_set.client_fd[c->cid] == c->sock ? 0 : -1;
}

int link_item_sink(void*, const uint8_t* item, int count)
{
    return process_proc_command(count, item + 2);
}

int bin_item_sink(void* ctx, const uint8_t* item, int count)
{
    return gIfdHooks.bin_frame(item, count + 2, *(int*)ctx);
}

// One receive for a read function: the byte count, 0 when nothing is there (EWOULDBLOCK,
// logged; EINTR), -1 when the peer has closed (logged). cid < 0 for the panel and processor links.
// `more`: a further receive after one that filled its room, which must not wait; nothing there
// is then the expected end and not logged.
ssize_t recv_some(int sock, void* at, int ask, const char* fn, int module, int cid, bool more = false)
{
    ssize_t n = recv(sock, at, (size_t)ask, more ? MSG_DONTWAIT : 0);
    char who[48] = "";
    if (cid >= 0)
        snprintf(who, sizeof who, " (cid == [%d]):", cid);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        if (!more)
            Log_Output(3, module, "%s:%s EWOULDBLOCK on socket [%d].", fn, who, sock);
        return 0;
    }
    if (n < 0 && errno == EINTR)
        return 0;
    if (n <= 0) {
        Log_Output(3, module, "%s:%s connection on socket [%d] might be closed.", fn, who, sock);
        return -1;
    }
    return n;
}

// Slot-fulls a link is read for in one wake-up at most.
constexpr int kLinkReadsAWakeUp = 16;

// Reads a panel or processor link into its slot; 0 or ERR_CONN_CLOSED. While a receive fills
// the slot's room the link is read again, up to kLinkReadsAWakeUp times: a burst of notices
// that came together (a switcher's changes written just before the VD) reaches this VD's pass
// whole, rather than one slot-full a pass. `linkfd` is the link's descriptor in the socket set:
// an item that closes the link ends the reading.
int recv_link(int sock, const int* linkfd, ItemSlot* slot, ItemLinkKind kind, const char* fn, int module)
{
    for (int i = 0; i < kLinkReadsAWakeUp; ++i) {
        int room = itemslot_room(slot);
        if (room <= 0) {
            Log_Output(4, module, "%s: recvbuf size == 0. recvbuf should be initialized", fn);
            itemslot_reset(slot);
            return 0;
        }
        ssize_t n = recv_some(sock, slot->buf + slot->cur, room, fn, module, -1, i > 0);
        if (n <= 0)
            return n < 0 ? ERR_CONN_CLOSED : 0;
        itemslot_take(slot, (int)n, kind, link_item_sink, nullptr);
        if (n < room || *linkfd != sock)
            return 0;
    }
    return 0;
}

bool ready(int fd, fd_set* set) { return fd > 0 && fd < FD_SETSIZE && FD_ISSET(fd, set); }
}  // namespace

IfdHooks gIfdHooks = {default_client_line, default_msg, default_msg, default_msg,
                      default_bin_frame,   default_client_closed};

void ifd_reset_hooks()
{
    gIfdHooks = IfdHooks{default_client_line, default_msg, default_msg, default_msg,
                         default_bin_frame,   default_client_closed};
}

void sockset_clear(SOCK_SET* ss, const char* srv_addr)
{
    memset(ss, 0, sizeof *ss);
    FD_ZERO(&ss->readfds);
    ifd_strncpy(ss->srv_addr, srv_addr ? srv_addr : "", sizeof ss->srv_addr);
    gConnectStatus = 0;
    procstatus_pnl = 128;
    abandon_panel_connect();
    gPanelConnect.next_try = 0;
}

int recvbuf_initialize()
{
    for (int i = 0; i < CLIENT_TABLE; ++i) {
        reset_if_used(&Clientbuf[i]);
        reset_if_used(&BinClientbuf[i]);
        reset_if_used(&PIEbuf[i]);
        remove_all_client_sendqueue(i);
        remove_all_binclient_sendqueue(i);
        remove_all_pie_sendqueue(i);
        ClientNetConf[i] = 0;
    }
    itemslot_reset(&Procbuf);
    itemslot_reset(&Panelbuf);
    return 0;
}

int socket_initialize(SOCK_SET* ss)
{
    uint32_t local = inifile_client_listen_addr();
    struct {
        int* fd;
        uint32_t addr;
        int port;
        const char* ok;
        const char* fail;
    } listeners[] = {
        {&ss->proc_listen_fd, 0, PORT_PROC, "Tessind: proc_listen_fd == %d.",
         "Tessind: Could not create proc_listen_fd."},
        {&ss->client_listen_fd, local, PORT_TEXT, "Tessind: client_listen_fd == %d.",
         "Tessind: Could not create client_listen_fd for TCP Client."},
        {&ss->bin_client_listen_fd, local, PORT_BIN, "Tessind: bin_client_listen_fd == %d.",
         "Tessind: Could not create bin_client_listen_fd for TCP Client."},
        {&ss->emerg_listen_fd, local, PORT_EMERG, "Tessind: emerg_listen_fd == %d.",
         "Tessind: Could not create emerg_listen_fd for Emergency purpose."},
    };
    for (auto& l : listeners) {
        int fd = create_inet_listen_socket(l.addr, l.port);
        if (fd <= 0 || !enter_fd(ss, fd)) {
            Log_Report(REPORT_STDOUT, 4, kSockInitModule, "%s", l.fail);
            return -1;
        }
        *l.fd = fd;
        Log_Output(0, kSockInitModule, l.ok, fd);
    }
    restore_panel_connection(ss);
    return 0;
}

int restore_panel_connection(SOCK_SET* ss)
{
    Log_Output(0, kPanelConnModule, "restore_panel_connection: ENTER");
    if (ss->panel_fd == 0) {
        long long now = now_ms();
        if (gPanelConnect.fd > 0) {
            struct pollfd p = {gPanelConnect.fd, POLLOUT, 0};
            int r = poll(&p, 1, 0);
            if (r > 0) {
                int fd = gPanelConnect.fd;
                gPanelConnect.fd = 0;
                if (ifd_connect_result(fd) == 0) {
                    panel_link_established(ss, fd);
                } else {
                    close(fd);
                    panel_connect_failed(ss, kPanelRetryMs);
                }
            } else if (now - gPanelConnect.started >= kPanelConnectBoundMs) {
                abandon_panel_connect();
                panel_connect_failed(ss, kPanelRetryMs);
            }
        } else if (now >= gPanelConnect.next_try) {
            int fd = 0;
            int rc = ifd_connect_start(ss->srv_addr, PORT_PANEL, &fd);
            if (rc == 1) {
                panel_link_established(ss, fd);
            } else if (rc == 2) {
                gPanelConnect.fd = fd;
                gPanelConnect.started = now;
            } else {
                // A name that does not resolve is asked again less often: each look-up may
                // wait on the name server.
                panel_connect_failed(ss, rc < 0 ? kPanelLookupRetryMs : kPanelRetryMs);
            }
        }
    }
    Log_Output(0, kPanelConnModule, "restore_panel_connection: EXIT");
    return 0;
}

int net_panel_wait_ms(const SOCK_SET* ss)
{
    if (ss->panel_fd != 0)
        return -1;
    long long now = now_ms();
    long long until = gPanelConnect.fd > 0 ? gPanelConnect.started + kPanelConnectBoundMs
                                           : gPanelConnect.next_try;
    long long wait = until - now;
    if (wait < 0)
        wait = 0;
    return (int)(wait < kPanelRetryMs ? wait : kPanelRetryMs);
}

int net_panel_connecting_fd() { return gPanelConnect.fd; }

void ifd_panel_connection_opened()
{
    initial_panel_transfer_queue();
    send_statusreport(5, 0, nullptr);
    Log_Output(1, kPanelConnModule,
               "ifd_panel_connection_opened, cross connection has been established.");
    initial_panel_sendqueue();
    initial_load_data();
    // The file-access helper follows the link state here once its link exists.
    pie_panel_connection_opened(&sock_set);
}

int initial_panel_transfer_queue()
{
    gMenuHooks.drop_panel_transfers();
    return 0;
}

bool net_proc_peer_allowed(uint32_t addr)
{
    if (addr == 0)
        return false;
    return addr == INADDR_LOOPBACK || gMenuHooks.processor_address(addr) ||
           inifile_processor_peer(addr);
}

void net_note_proc_refusal(uint32_t addr, bool link_open)
{
    long long now = now_ms();
    end_quiet_refusal_run(now);
    ProcRefusals& r = gRefusals;
    r.last_ms = now;
    for (int i = 0; i < r.nnamed; ++i)
        if (r.named[i] == addr) {
            count_proc_refusal(addr, link_open, now);
            return;
        }
    if (r.nnamed == kNamedRefusalPeers) {
        count_proc_refusal(addr, link_open, now);
        return;
    }
    r.named[r.nnamed++] = addr;
    Log_Output(3, kAcceptProcModule, "accept_proc_connection: connection from [%s] refused%s",
               address_text(addr).c_str(), link_state_text(link_open ? kRefusedOpen : kRefusedDown));
}

void net_set_clock(long long (*now)())
{
    gNow = now ? now : ifd_monotonic_ms;
    gRefusals = ProcRefusals{};
}

int treat_connect_request(SOCK_SET* ss, fd_set* rd)
{
    Log_Output(0, kTreatModule, "treat_connect_request: ENTER");
    flush_proc_refusals();
    parser_flush_client_refusals();
    Log_FlushRepeats();  // a bounded line's count, when its period is over
    if (ready(ss->client_listen_fd, rd))
        accept_inet_client(ss);
    if (ready(ss->bin_client_listen_fd, rd))
        accept_inet_bin_client(ss);
    if (ready(ss->proc_listen_fd, rd))
        accept_proc_connection(ss);
    if (ready(ss->pie_listen_fd, rd))
        accept_inet_plug_in_editor(ss);
    if (ready(ss->emerg_listen_fd, rd)) {
        accept_emerg_connection(ss);
        return -1;
    }
    Log_Output(0, kTreatModule, "treat_connect_request: EXIT");
    return 0;
}

int accept_inet_client(SOCK_SET* ss)
{
    return accept_client_common(
        ss, ss->client_listen_fd, ss->client_fd, true, kAcceptClientModule,
        "accept_inet_client: cannot establish connection anymore on client_listen_fd.",
        "accept_inet_client: ERROR on fd_set_nbio [%d].", "accept_inet_client: client_fd[%d] == %d.");
}

int accept_inet_bin_client(SOCK_SET* ss)
{
    return accept_client_common(
        ss, ss->bin_client_listen_fd, ss->bin_client_fd, false, kAcceptBinModule,
        "accept_bin_inet_bin_client: cannot establish connection anymore on bin_client_listen_fd.",
        "accept_inet_bin_client: ERROR on fd_set_nbio [%d].",
        "accept_inet_bin_client: bin_client_fd[%d] == %d.");
}

int accept_proc_connection(SOCK_SET* ss)
{
    int fd = 0;
    if (accept_inet_connection(&fd, ss->proc_listen_fd) <= 0)
        return 0;
    // Refused before anything is read or sent: only the processors may hold the link, and
    // while it is down the first comer would otherwise get it.
    uint32_t addr = peer_address(fd);
    if (!net_proc_peer_allowed(addr)) {
        close(fd);
        net_note_proc_refusal(addr, ss->proc_fd != 0);
        return 0;
    }
    if (ss->proc_fd != 0) {
        Log_Output(3, kAcceptProcModule,
                   "accept_proc_connection: Connection request arrived to proc_listen_fd == [%d].",
                   ss->proc_listen_fd);
        Log_Output(3, kAcceptProcModule,
                   "accept_proc_connection: proc_fd == [%d] must be the invalid socket, should be "
                   "closed.",
                   ss->proc_fd);
        struct linger lg = {1, 0};
        setsockopt(ss->proc_fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
        drop_fd(ss, &ss->proc_fd);
        itemslot_reset(&Procbuf);
        if ((gConnectStatus & (CONNECT_PANEL | CONNECT_PROC)) == (CONNECT_PANEL | CONNECT_PROC)) {
            // Both were up: the panel link restarts too, so that the link-up actions rerun.
            pie_panel_connection_closed(ss);
            drop_fd(ss, &ss->panel_fd);
            sync();
            sync();
            gConnectStatus &= ~(CONNECT_PANEL | CONNECT_PROC);
            procstatus_pnl = 128;
            itemslot_reset(&Panelbuf);
            initread_reset_panel_on_relink();
            initial_panel_transfer_queue();
            initial_panel_sendqueue();
            gPanelConnect.next_try = 0;
        } else {
            gConnectStatus &= ~CONNECT_PROC;
        }
    }
    if (fd_set_nbio(fd, 1) != 0)
        Log_Output(4, kAcceptProcModule, "accept_proc_connection: ERROR on fd_set_nbio [%d].", fd);
    if (!enter_fd(ss, fd))
        return 0;
    ss->proc_fd = fd;
    gConnectStatus |= CONNECT_PROC;
    Log_Output(2, kAcceptProcModule, "accept_proc_connection: proc_fd == %d.", fd);
    if (gConnectStatus & CONNECT_PANEL)
        ifd_panel_connection_opened();
    else
        restore_panel_connection(ss);
    return 0;
}

int accept_emerg_connection(SOCK_SET* ss)
{
    Log_Output(2, kEmergModule, "accept_emerg_connection: ENTER");
    Log_Output(2, kEmergModule,
               "accept_emerg_connection: Emergency request arrived to emerg_listen_fd == [%d].",
               ss->emerg_listen_fd);
    printf("Tessind: Emergency request arrived to emerg_listen_fd == [%d].\n", ss->emerg_listen_fd);
    fflush(stdout);
    int fd = 0;
    if (accept_inet_connection(&fd, ss->emerg_listen_fd) > 0)
        close(fd);
    close_all_socket(ss);
    Log_Output(2, kEmergModule, "accept_emerg_connection: EXIT");
    return 0;
}

int close_all_socket(SOCK_SET* ss)
{
    Log_Output(0, kCloseAllModule, "close_all_socket: ENTER");
    drop_fd(ss, &ss->emerg_listen_fd);
    for (int cid = 0; cid < CLIENT_TABLE; ++cid) {
        forget_text_client(ss, cid);
        forget_bin_client(ss, cid);
    }
    pie_panel_connection_closed(ss);
    abandon_panel_connect();
    close_panel_link(ss);
    close_proc_link(ss);
    drop_fd(ss, &ss->proc_listen_fd);
    drop_fd(ss, &ss->client_listen_fd);
    drop_fd(ss, &ss->bin_client_listen_fd);
    drop_fd(ss, &ss->pie_listen_fd);
    initial_panel_sendqueue();
    Log_Output(0, kCloseAllModule, "close_all_socket: EXIT");
    return 0;
}

int recv_command(SOCK_SET* ss, fd_set* rd)
{
    for (int cid = 0; cid < CLIENT_TABLE; ++cid) {
        if (ready(ss->client_fd[cid], rd) &&
            recv_client_command(ss->client_fd[cid], cid) == ERR_CONN_CLOSED)
            close_text_client(ss, cid);
        if (ready(ss->bin_client_fd[cid], rd) &&
            recv_bin_command(ss->bin_client_fd[cid], cid) == ERR_CONN_CLOSED)
            close_bin_client(ss, cid);
    }
    pie_recv_step(ss, rd);
    bool lost = false;
    if (ready(ss->panel_fd, rd) && recv_panel_command(ss->panel_fd) == ERR_CONN_CLOSED) {
        report_link_ng();
        int pfd = ss->panel_fd;
        close_panel_link(ss);
        Log_Output(3, kRecvModule, "recv_command: ERR_CONN_CLOSED occured on panel_fd == [%d].",
                   pfd);
        int qfd = ss->proc_fd;
        close_proc_link(ss);
        Log_Output(3, kRecvModule, "recv_command: ERR_CONN_CLOSED occured on proc_fd == [%d].",
                   qfd);
        lost = true;
    }
    if (ready(ss->proc_fd, rd) && recv_proc_command(ss->proc_fd) == ERR_CONN_CLOSED) {
        report_link_ng();
        int qfd = ss->proc_fd;
        close_proc_link(ss);
        Log_Output(3, kRecvModule, "recv_command: ERR_CONN_CLOSED occured on proc_fd == [%d].",
                   qfd);
        if (ss->panel_fd != 0)
            close_panel_link(ss);
        lost = true;
    }
    if (lost)
        initread_reset_all_on_link_loss();
    if (ss->panel_fd == 0) {
        initial_panel_transfer_queue();
        initial_panel_sendqueue();
    }
    if (ss->proc_fd == 0)
        remove_all_proc_sendqueue();
    ifd_qumo_recv_step(ss, rd);
    return 0;
}

void client_rest_reset(ClientRest* r)
{
    ifd_free(r->text);
    r->text = nullptr;
    r->cur = 0;
}

int recv_client_command(int sock, int cid)
{
    // The shared slot takes the client's rest, then the receive after it; what is left
    // unfinished goes back to the client's rest.
    static LineSlot shared;
    LineSlot* s = &shared;
    ClientRest* r = &Clientbuf[cid];
    if (r->cur > 0)
        memcpy(s->buf, r->text, (size_t)r->cur);
    s->cur = r->cur;
    int ask = lineslot_ask(s, InitInfo.ClientRecvSize);
    if (ask == 0) {
        // The slot is full of one line without CR or LF: the client is treated as closed.
        Log_Output(3, kClientRecvModule,
                   "recv_client_command: (cid == [%d]): line of [%d] bytes without CR or LF.", cid,
                   s->cur);
        return ERR_CONN_CLOSED;
    }
    ssize_t n = recv_some(sock, s->buf + s->cur, ask, "recv_client_command", kClientRecvModule, cid);
    if (n <= 0)
        return n < 0 ? ERR_CONN_CLOSED : 0;
    s->buf[s->cur + n] = '\0';
    Log_Output(LOG_TRACE, kClientRecvModule,
               "recv_client_command: (cid == [%d]): recv [%d] bytes, buf = [%s]", cid, (int)n,
               s->buf + s->cur);
    ClientCtx ctx = {cid, sock};
    lineslot_take(s, (int)n, client_line_sink, &ctx);
    if (sock_set.client_fd[cid] != sock)
        return 0;  // the client went away on one of its lines: its rest has been emptied
    if (s->cur != r->cur) {
        client_rest_reset(r);
        if (s->cur > 0) {
            r->text = (char*)ifd_malloc_raw((size_t)s->cur);
            memcpy(r->text, s->buf, (size_t)s->cur);
            r->cur = s->cur;
        }
    } else if (s->cur > 0) {
        memcpy(r->text, s->buf, (size_t)s->cur);
    }
    return 0;
}

int recv_bin_command(int sock, int cid)
{
    ItemSlot* s = &BinClientbuf[cid];
    int room = itemslot_room(s);
    if (room <= 0) {
        itemslot_reset(s);
        return 0;
    }
    ssize_t n = recv_some(sock, s->buf + s->cur, room, "recv_bin_command", kBinRecvModule, cid);
    if (n <= 0)
        return n < 0 ? ERR_CONN_CLOSED : 0;
    itemslot_take(s, (int)n, LINK_BIN, bin_item_sink, &cid);
    return 0;
}

int recv_panel_command(int sock)
{
    return recv_link(sock, &sock_set.panel_fd, &Panelbuf, LINK_PANEL, "recv_panel_command", kPanelRecvModule);
}

int recv_proc_command(int sock)
{
    return recv_link(sock, &sock_set.proc_fd, &Procbuf, LINK_PROC, "recv_proc_command", kProcRecvModule);
}

int process_proc_command(int len, const uint8_t* msg)
{
    int pos = 0;
    while (pos < len) {
        int left = len - pos;
        const uint8_t* m = msg + pos;
        if (left < 3) {
            uint8_t b[3] = {0, 0, 0};
            memcpy(b, m, (size_t)left);  // only the bytes that are there
            Log_Output(4, kSplitModule,
                       "process_proc_command: Illega packet [%02X %02X %02X], length == [%d].",
                       b[0], b[1], b[2], left);
            printf("process_proc_command: Illegal packet [%02X %02X %02X], length == [%d].\n", b[0],
                   b[1], b[2], left);
            return 0;
        }
        int host = m[0];
        int (*writer)(const uint8_t*, int) = nullptr;
        int bc, size;
        if (host == 0) {
            bc = left >= 4 ? be16(m + 2) : 0;
            size = bc + 4;
            writer = gIfdHooks.panel_msg;
        } else if (host == 1 || host == 2 || host == 128) {
            bc = m[2];
            size = bc + 3;
            writer = gIfdHooks.swr_msg;
        } else if ((host >= 3 && host <= 6) || host == 129 || host == 130) {
            bc = m[2];
            size = bc + 3;
            writer = gIfdHooks.fxu_msg;
        } else {
            Log_Report(REPORT_STDOUT, 4, kSplitModule, "process_proc_command: Illegal HOST [%d].",
                       host);
            return -1;
        }
        if (bc == 0) {
            Log_Output(4, kSplitModule,
                       "process_proc_command: Illega Packet Data [%02X %02X %02X], bc == [%d].",
                       m[0], m[1], m[2], bc);
            printf("process_proc_command: Illegal Packet Data [%02X %02X %02X], bc == [%d].\n",
                   m[0], m[1], m[2], bc);
            return -1;
        }
        if (size > left) {
            // A host message claiming more bytes than the item holds is not passed on: the
            // mirrors would read past the message.
            Log_Output(4, kSplitModule,
                       "process_proc_command: host [%d] message of [%d] bytes, only [%d] left.",
                       host, size, left);
            return -1;
        }
        writer(m, size);
        pos += size;
    }
    return 0;
}

void net_drop_client(SOCK_SET* ss, int cid, const char* why)
{
    if (cid < 0 || cid >= CLIENT_TABLE || ss->client_fd[cid] == 0)
        return;
    Log_Output(3, kRecvModule, "recv_command: client_fd[%d] == [%d] closed: %s.", cid,
               ss->client_fd[cid], why);
    close_text_client(ss, cid);
}

void net_drop_bin_client(SOCK_SET* ss, int cid, const char* why)
{
    if (cid < 0 || cid >= CLIENT_TABLE || ss->bin_client_fd[cid] == 0)
        return;
    Log_Output(3, kRecvModule, "recv_command: bin_client_fd[%d] == [%d] closed: %s.", cid,
               ss->bin_client_fd[cid], why);
    close_bin_client(ss, cid);
}
